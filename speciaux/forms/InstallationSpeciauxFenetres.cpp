#include "speciaux/forms/InstallationSpeciauxFenetres.h"
#include "core/forms/DialoguesCommuns.h"

#include "core/CatalogueCommandes.h"
#include "core/Commandes.h"
#include "shell/EtatDispatch.h"
#include "speciaux/ChainesPlanetes.h"
#include "speciaux/DonneesKarmiques.h"
#include "drawing/GestionCouleurs.h"
#include "platform/PeintreSurface.h"
#include "options/Options.h"
#include "tables/SortieListe.h"
#include "windows/FrmShowPopUp.h"
#include "speciaux/GraphiqueForces.h"
#include "windows/SourisCarte.h"
#include "speciaux/forms/BioW.h"
#include "speciaux/forms/Calculator.h"

#include <QApplication>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextFragment>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextOption>

#include <vector>

namespace SpeciauxFenetres {

namespace {

// The karmic data as text: a light yellow page, indents of 200 twips, tab stops at 0, 1400,
// 2600, 3400, 4200 and 7000 twips; the whole text at 10 points in the text font and the options'
// text colour (245), the section titles (written bold) in their colour (246).
void FormaterDonneesKarmiques()
{
    FrmShowPopUp* f = FrmShowPopUp::Courante();
    if (!f) return;
    QTextCursor c(f->rtfTexte->document());
    c.select(QTextCursor::Document);
    QTextBlockFormat b;
    b.setLeftMargin(f->TwipsEnPixels(200));
    b.setRightMargin(f->TwipsEnPixels(200));
    QList<QTextOption::Tab> taquets;
    for (int t : {0, 1400, 2600, 3400, 4200, 7000})
        taquets << QTextOption::Tab(f->TwipsEnPixels(t), QTextOption::LeftTab);
    b.setTabPositions(taquets);
    c.mergeBlockFormat(b);
    QTextCharFormat texte;
    texte.setFontPointSize(10);
    const QString police = PO::NomPolice(false);
    if (!police.isEmpty()) texte.setFontFamilies({police});
    c.mergeCharFormat(texte);
    // The pieces are listed first: colouring them may join neighbouring pieces.
    struct Morceau {
        int debut, fin;
        bool titre;
    };
    std::vector<Morceau> morceaux;
    for (QTextBlock bloc = f->rtfTexte->document()->begin(); bloc.isValid(); bloc = bloc.next())
        for (auto i = bloc.begin(); !i.atEnd(); ++i) {
            const QTextFragment m = i.fragment();
            morceaux.push_back({m.position(), m.position() + m.length(), m.charFormat().fontWeight() >= QFont::Bold});
        }
    for (const Morceau& m : morceaux) {
        QTextCursor curseur(f->rtfTexte->document());
        curseur.setPosition(m.debut);
        curseur.setPosition(m.fin, QTextCursor::KeepAnchor);
        QTextCharFormat couleur;
        couleur.setForeground(PeintreSurface::Couleur(OptCouleur[m.titre ? 246 : 245]));
        curseur.mergeCharFormat(couleur);
    }
    QPalette p = f->rtfTexte->palette();
    p.setColor(QPalette::Base, PeintreSurface::Couleur(GestionCouleurs::NuancerCouleur(0x00FFFF, 20)));
    f->rtfTexte->setPalette(p);
    f->Dimensionner(true, true, false);
}

}  // namespace

void Installer()
{
    // A point of the strength graph or of the chains figure released after a drag.
    Visual::ServicesSouris.DessinerFigureCirculaire = [suivant = Visual::ServicesSouris.DessinerFigureCirculaire] {
        if (AS::DansClasseCommande("graphique-forces", CommandeCarte)) MA::RedessinerGraphiqueForces();
        else if (AS::DansClasseCommande("figure-chaines", CommandeCarte)) MA::RedessinerFigureChaines();
        else if (suivant) suivant();
    };
    ServicesDispatch.AfficherFenetre = [suivant = ServicesDispatch.AfficherFenetre](const QString& nom,
                                                                                    const QString& parametre) {
        if (nom.compare(QStringLiteral("Calculator"), Qt::CaseInsensitive) == 0)
            Calculator::Ouvrir(FenetreParenteDialogue());
        else if (nom.compare(QStringLiteral("Biorythmes"), Qt::CaseInsensitive) == 0)
            BioW::Ouvrir(FenetreParenteDialogue());
        // The karmic data as text in the pop-up text window (the karmic data's key under its start
        // code).
        else if (nom.compare(QStringLiteral("DonneesKarmiques"), Qt::CaseInsensitive) == 0) {
            Karmique::TableauKarmique(16);
            FormaterDonneesKarmiques();
        }
        else if (suivant)
            suivant(nom, parametre);
    };
}

}  // namespace SpeciauxFenetres

#include "windows/ListeCommandes.h"

#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/SortieTableau.h"
#include "drawing/EtatDessin.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/Titres.h"
#include "options/ListesPoints.h"
#include "options/Options.h"
#include "platform/PeintreSurface.h"
#include "shell/Attente.h"
#include "shell/ClassesCommandes.h"
#include "shell/Clavier.h"
#include "shell/CopiesSlots.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"
#include "shell/NiveauxCarte.h"
#include "shell/SequenceDemarrage.h"
#include "tables/DestinationPopUp.h"
#include "techniques/CadreRapport.h"
#include "windows/FrmShowPopUp.h"

#include <QScreen>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextOption>

#include <algorithm>
#include <utility>
#include <vector>

namespace ListeCommandesFenetre {

namespace {

// The page of the list: light yellow, indented by 200 twips on both sides, one tab stop per
// column of the widest table at the sum of the widths of the columns before it (150 twips a
// character); the headings coloured and bold. Returns the width in twips that the columns need
// (their tab stops, the indents and a scroll bar).
double FormaterListe(FrmShowPopUp& f, int colonnes, const std::vector<std::pair<int, int>>& titres)
{
    QTextCursor c(f.rtfTexte->document());
    c.select(QTextCursor::Document);
    QTextBlockFormat b;
    b.setLeftMargin(f.TwipsEnPixels(200));
    b.setRightMargin(f.TwipsEnPixels(200));
    QList<QTextOption::Tab> taquets;
    // As many tab stops as the widest table has cells on a row (the measured columns).
    const int n = std::max<int>(std::min<int>(colonnes, int(LargeursColonnesPopUp.size())),
                                int(LargeursColonnesPopUp.size()));
    int somme = 0;
    for (int i = 0; i < n; ++i) {
        somme += LargeursColonnesPopUp[size_t(i)];
        taquets << QTextOption::Tab(f.TwipsEnPixels(double(somme) * 150.0), QTextOption::LeftTab);
    }
    b.setTabPositions(taquets);
    c.mergeBlockFormat(b);
    QPalette p = f.rtfTexte->palette();
    p.setColor(QPalette::Base, PeintreSurface::Couleur(GestionCouleurs::NuancerCouleur(0x00FFFF, 20)));
    f.rtfTexte->setPalette(p);
    for (const auto& [debut, fin] : titres) {
        if (fin <= 0) continue;
        QTextCursor t(f.rtfTexte->document());
        t.setPosition(debut);
        t.setPosition(fin, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setForeground(PeintreSurface::Couleur(OptCouleur[246]));
        format.setFontWeight(QFont::Bold);
        t.mergeCharFormat(format);
    }
    QTextCursor debut(f.rtfTexte->document());
    f.rtfTexte->setTextCursor(debut);
    return double(somme) * 150.0 + 2 * 200.0 + 600.0;
}

// The length of the pop-up window's text (0 when it is not shown).
int LongueurTexte()
{
    FrmShowPopUp* f = FrmShowPopUp::Courante();
    if (!f) return 0;
    QTextCursor c(f->rtfTexte->document());
    c.movePosition(QTextCursor::End);
    return c.position();
}

}  // namespace

void Afficher()
{
    // Everything the tables change comes back afterwards: the options, the charts, the commands.
    const Ancien::InstantaneTheme etat = Ancien::InstantaneTheme::Prendre();
    const InstantaneOptions options = InstantaneOptions::Prendre();
    const int16_t mode = ModeAffichage;
    const int16_t sortie = SortieRecherche;
    const int16_t technique = CommandeTechnique;

    // The natal chart with the planets, the nodes and the angles.
    CommandePrecedente = 594;
    CommandeCarte = 78;
    AS::InitNiveauxTexte(78);
    GestionOptions::PreparerChainePoints(10);
    QString& points = OptStr[10];
    if (points.size() < 47) points = points.leftJustified(47, u'0');
    for (int p = 0; p <= 9; ++p) points[p] = u'2';
    points[12] = points[16] = u'1';
    points[19] = points[20] = u'2';
    SlotCourant = 0;
    if (JourJulienSlot[0] != kSansDate) ASTHEME::CalculerThemeCommande(78, 0);

    ListeCommandesEnCours = true;
    LargeursColonnesPopUp.clear();
    MesureColonnesPopUp = false;
    ModeAffichage = 16;
    GestionGrille::OuvrirTableauSuivi(QStringLiteral("LISTE DE COMMANDES"));
    int colonnes = 0;
    std::vector<std::pair<int, int>> titres;
    bool premiere = true;
    for (const int commande : kCommandesListe) {
        const int16_t c = int16_t(commande);
        CommandeCourante = c;
        ModeAffichage = 16;
        MesureColonnesPopUp = false;
        const bool liste = AS::EstCommandeListe(c);
        QString titre;
        if (liste) {
            CommandeCarte = c;
            titre = TI::DescriptionTechnique(0, c);
        } else {
            CommandeCarte = 78;
            CommandeTechnique = c;
            titre = TI::GetNomTechnique(0);
        }
        // Every table starts from the same options.
        options.Remettre();
        if (!premiere) GestionGrille::FinLigneTableau();
        premiere = false;
        const int debut = LongueurTexte();
        GestionGrille::AjouterCellule(GestionGrille::FaireCelluleItalique(titre), true);
        titres.emplace_back(debut, LongueurTexte());
        MesureColonnesPopUp = c != 370;
        if (liste) {
            SortieRecherche = 0;
            if (ServicesDispatch.LancerRecherche) {
                FlagAbandon = false;
                ServicesDispatch.LancerRecherche(c);
                if (FC::TestInterruption() && ServicesDispatch.AfficherResultatsDates)
                    ServicesDispatch.AfficherResultatsDates();
            }
            FlagAbandon = false;
        } else {
            AS::AfficherTableau();
        }
        GestionGrille::FinLigneTableau();
        colonnes = std::max<int>(colonnes, int(CodesColonnesTableau.size()));
        MesureColonnesPopUp = false;
    }
    GestionGrille::TerminerTableauSuivi();
    ListeCommandesEnCours = false;

    FrmShowPopUp* f = FrmShowPopUp::Courante();
    if (f) {
        f->setWindowTitle(QStringLiteral("Liste de Commandes"));
        const double largeur = FormaterListe(*f, colonnes, titres);
        f->Dimensionner(true, true, false);
        // The text is sized by its lines; the window is widened to show the columns side by side
        // (at most nine tenths of the screen), and centred again.
        const int voulue = int(f->TwipsEnPixels(largeur));
        const QRect ecran = f->screen() ? f->screen()->availableGeometry() : QRect();
        const int plafond = ecran.isValid() ? ecran.width() * 9 / 10 : voulue;
        if (f->width() < std::min(voulue, plafond)) {
            f->resize(std::min(voulue, plafond), f->height());
            if (ecran.isValid()) f->move(ecran.center().x() - f->width() / 2, f->y());
        }
    }

    // The program as before: the output mode, the options, the charts; slot 1 at the present
    // moment; the windows enabled again.
    SortieRecherche = sortie;
    CommandeTechnique = technique;
    etat.Remettre();
    ModeAffichage = mode;
    int16_t cible = 1, source = 1;
    A2::CopierSaisie(0, cible, source);
    if (ServicesPalette.AfficherDonneesPalette) ServicesPalette.AfficherDonneesPalette(1, 1);
    AS::SauverChargerSession(0, true);
    AS::ActiverFenetres(true);
    if (f) {
        f->show();
        f->raise();
        f->activateWindow();
    }
}

void Installer()
{
    Clavier::Services.ListeCommandes = &Afficher;
}

}  // namespace ListeCommandesFenetre

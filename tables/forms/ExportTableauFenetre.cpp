/*
 * Gathers what a table window shows into one ExportTableau::Source, then hands it to the RTF, HTML
 * or tab-separated formatter for a file or the clipboard. SourceDeFenetre is the common first
 * step, so a change there reaches each format. The source points at the window's own grid, so it
 * has to be used up while that window and its grid still exist.
 */
#include "tables/forms/ExportTableauFenetre.h"
#include "tables/ChoixDestination.h"

#include "core/Commandes.h"
#include "core/PointeurOccupe.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "drawing/EtatTitres.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QSaveFile>

namespace ExportTableauFenetre {

ExportTableau::Source SourceDeFenetre(const FrmDonne& fenetre)
{
    ExportTableau::Source s;
    const GrilleTableau& g = fenetre.Modele().grille();
    s.grille = &g;
    const int pixel = TwipsParPixelX > 0 ? TwipsParPixelX : 15;
    // A width of 0 marks a column left out: hidden ones, and those the model does not have, keep
    // it. Others are in twips, so 80 pixels at 15 give 1200.
    s.largeurs.assign(static_cast<size_t>(std::max(g.nbColonnes(), 0)), 0);
    for (int c = 0; c < g.nbColonnes() && c < fenetre.Modele().columnCount(); ++c)
        if (!fenetre.Grid1->isColumnHidden(c))
            s.largeurs[static_cast<size_t>(c)] = fenetre.Grid1->columnWidth(c) * pixel;
    const QFont& police = fenetre.Modele().polices().texte;
    s.policeTexte = police.family();
    // Qt returns -1 for a font sized in pixels; the source then keeps its default size.
    if (police.pointSizeF() > 0) s.tailleTexte = police.pointSizeF();
    s.legendes = TitresTableau(fenetre);
    const int date = OptInt[67] == 1 ? 1 : 0;
    const bool noms = !fenetre.Modele().grille().enTete.noms.isEmpty();
    // Index of the names line within legendes, -1 without one. It relies on TitresTableau putting
    // the date first, then the names: with both, the bold line is 1 and legendesEnTete is 2.
    s.legendeGrasse = noms ? date : -1;
    s.legendesEnTete = date + (noms ? 1 : 0);
    // Below the rows: the question of a horary chart (the chart the table was made from), else
    // the options caption when asked for.
    if (FenetresTableau::CarteDeFenetre(fenetre) == 339) {
        if (ServicesDesTitres.TitreLibre) s.pied = ServicesDesTitres.TitreLibre().left(500);
        while (s.pied.endsWith(u' ')) s.pied.chop(1);
    } else if (OptInt[225] == 1) {
        s.pied = GestionCarte::GetLegendeOptions(CommandeFenetre);
    }
    return s;
}

QStringList TitresTableau(const FrmDonne& fenetre)
{
    QStringList lignes;
    if (OptInt[67] == 1) lignes << TT::GetTexteLeDate();
    const EnTeteTableau& e = fenetre.Modele().grille().enTete;
    for (const QString& t : {e.noms, e.nomTechnique})
        if (!t.isEmpty()) lignes << t;
    for (size_t i = 0; i < fenetre.LibData.size(); ++i) {
        // Without a label, the text comes from the grid's heading line of the same index.
        const QString t = fenetre.LibData[i] ? fenetre.LibData[i]->text() : e.lignes[i].texte;
        if (!t.isEmpty()) lignes << t;
    }
    return lignes;
}

QString VerifierNomFichier(const QString& chemin, const QString& extension, QString& message)
{
    // Without a slash barre is -1, so mid(0) takes the whole path as the name and left(0) adds no
    // folder.
    const qsizetype barre = chemin.lastIndexOf(u'/');
    const QString nom = ChoixDestination::Modele::VerifierNom(chemin.mid(barre + 1), extension, message);
    return nom.isEmpty() ? QString() : chemin.left(barre + 1) + nom;
}

bool EcrireFichier(const QString& chemin, const QByteArray& octets, QString& message)
{
    QSaveFile f(chemin);
    // The tests stop at the first failure, so a short write is never committed and the target
    // stays untouched.
    if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size() || !f.commit()) {
        message =
            Ressources::TexteParametres(8201, {QStringLiteral("|1"), chemin, QStringLiteral("|2"), f.errorString()});
        return false;
    }
    return true;
}

bool EnregistrerRtf(const FrmDonne& fenetre, const QString& chemin, QString& message)
{
    const QString verifie = VerifierNomFichier(chemin, QStringLiteral(".rtf"), message);
    if (verifie.isEmpty()) return false;
    // Created after the name check, so a refused name shows no busy pointer; it lasts until the
    // file is written.
    const FC::PointeurOccupe occupe;
    return EcrireFichier(verifie, ExportTableau::Rtf(SourceDeFenetre(fenetre)), message);
}

void Copier(const FrmDonne& fenetre)
{
    const FC::PointeurOccupe occupe;
    const ExportTableau::Source s = SourceDeFenetre(fenetre);
    auto* donnees = new QMimeData;
    donnees->setText(ExportTableau::Tsv(s, true));
    donnees->setHtml(ExportTableau::Html(s));
    const QByteArray rtf = ExportTableau::Rtf(s);
    donnees->setData(QStringLiteral("text/rtf"), rtf);
    donnees->setData(QStringLiteral("application/rtf"), rtf);
    donnees->setImageData(fenetre.ImageGrille());
    // The clipboard takes ownership of donnees, so it must not be deleted or used here afterwards.
    QGuiApplication::clipboard()->setMimeData(donnees);
}

void CopierTexte(const FrmDonne& fenetre)
{
    // Start code 400 copies the table's HTML as plain text (for a page editor).
    const FC::PointeurOccupe occupe;
    const ExportTableau::Source s = SourceDeFenetre(fenetre);
    QGuiApplication::clipboard()->setText(CodeDemarrage == 400 ? ExportTableau::Html(s) : ExportTableau::Tsv(s, true));
}

}  // namespace ExportTableauFenetre

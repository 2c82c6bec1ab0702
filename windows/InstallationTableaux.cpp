#include "options/GestionOptionsNomsVoisins.h"
#include "options/OptionsFichier.h"
#include "windows/InstallationTableaux.h"
#include "windows/ActionLigneTableau.h"
#include "windows/FrmImprimante.h"

#include "astro/CalculTheme.h"
#include "astro/TableauxAspects.h"
#include "core/CatalogueCommandes.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/DialoguesCommuns.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/MiseEnFormeServices.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "drawing/ImpressionCarte.h"
#include "drawing/MenusOptionsCarte.h"
#include "shell/ActionsMenus.h"
#include "shell/Attente.h"
#include "shell/Clavier.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"
#include "shell/OuvertureBureau.h"
#include "tables/DestinationsTexte.h"
#include "tables/GenresTableaux.h"
#include "tables/GrilleTableau.h"
#include "tables/TriGrille.h"
#include "shell/GeometrieFenetre.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include "tables/ProducteursTableaux.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/ExportXlsx.h"
#include "tables/forms/ExportTableauFenetre.h"
#include "tables/forms/FrmDonne.h"
#include "tables/forms/ImpressionTableauFenetre.h"

#include <QClipboard>
#include <QFileDialog>
#include "core/forms/DialoguesCommuns.h"
#include "drawing/Titres.h"
#include <QProcess>
#include <QGuiApplication>
#include <QApplication>
#include <QMainWindow>

namespace Tableaux {

// The file name proposed for a table's workbook: the table's title and the chart's name, without
// the characters a file name cannot hold, ".xlsx" at the end.
QString NomClasseur(const QString& titre, const QString& carte)
{
    QString nom = titre.simplified();
    const QString c = carte.simplified();
    if (!c.isEmpty() && !nom.contains(c)) nom += (nom.isEmpty() ? QString() : QStringLiteral(" - ")) + c;
    QString propre;
    for (QChar ch : nom)
        if (ch.unicode() >= 32 && !QStringLiteral("/\\:*?\"<>|").contains(ch)) propre += ch;
    propre = propre.simplified().left(120).trimmed();
    while (propre.startsWith(u'.')) propre.remove(0, 1);
    if (propre.isEmpty()) propre = Ressources::Texte(7345);
    return propre + QStringLiteral(".xlsx");
}


namespace {

// The grid destination of the table windows: each finished grid in a window of its own. A table
// opened from a chart window writes the options it is made with into that window's kept options
// (the choices the user made on the way to the table stay when the chart window comes back),
// except for the tables that set options of their own for the time of their computation.
class DestinationFenetres final : public DestinationGrille {
public:
    void Ouvrir(const QString& titre) override
    {
        if (!DossierTemp.isEmpty() && FenetreCarteCourante >= 0 &&
            !AS::DansClasseCommande("tableau-options-propres", CommandeCourante) &&
            !AS::DansClasseCommande("suite-tableau-options-propres", CommandePrecedente))
            OPNEW::LireEcrireFichierOptions(0, DossierTemp + EtatFenetres::NomFichierOptions(FenetreCarteCourante),
                                            true);
        DestinationGrille::Ouvrir(titre);
    }
    void Montrer(GrilleTableau&& grille) override
    {
        const bool bip = grille.sansDonnees;
        FenetresTableau::Montrer(std::move(grille));
        if (bip && ServicesDispatch.Bip) ServicesDispatch.Bip();
    }
};

DestinationFenetres& Grille()
{
    static DestinationFenetres d;
    return d;
}

DestinationTampon& Tampon()
{
    static DestinationTampon d;
    return d;
}

FrmDonne* Courante()
{
    return FenetresTableau::Fenetre(FenetresTableau::Courante());
}

// Inserts an empty row at the current row; in a table of text keys the user types the key of the
// new row, which goes into column 1 with its readable caption in column 0.
void InsererLigne(FrmDonne& f)
{
    const int ligne = f.LigneCourante();
    if (!f.InsererLigne(ligne)) return;
    const FenetresTableau::Descripteur& d = FenetresTableau::DescripteurSlot(FenetresTableau::Courante());
    if (d.genre != 618 && d.commandeOrigine != 618) return;
    ModeleSaisieTexte m;
    m.legende = Ressources::Texte(5354);
    m.aideVisible = false;
    DialogueAnnule = true;
    if (ServicesDialogues.AfficherSaisieTexte) ServicesDialogues.AfficherSaisieTexte(m);
    if (DialogueAnnule) {
        DialogueAnnule = false;
        return;
    }
    f.DefinirTexte(ligne, 1, m.texte);
    const QString libelle =
        ServicesActionsMenus.LibelleClefTexte ? ServicesActionsMenus.LibelleClefTexte(m.texte) : QString();
    f.DefinirTexte(ligne, 0, libelle);
}

} // namespace

void Installer()
{
    GestionGrille::InstallerDestinationMode(0, &Grille());
    GestionGrille::InstallerDestinationMode(1, &Grille());
    GestionGrille::InstallerDestinationMode(11, &Tampon());

    FC::services.FenetreTableauCourante = &FenetresTableau::Courante;
    FC::services.DefinirFenetreTableauCourante = &FenetresTableau::DefinirCourante;
    FC::services.RestaurerContexteFenetre = &FenetresTableau::RestaurerContexte;
    // The chart computations measure against the level-3 chart while the current table was made
    // with it.
    ASTHEME::ServicesCalculInstalles().FenetreAvecNiveau3 = &FenetresTableau::CouranteAvecNiveau3;
    ServicesDesTitres.IndexFenetreTableau = &FenetresTableau::Courante;

    // The aspect tables open the table window once: a generator that opens its aspect columns
    // inside a table already open keeps that table (its columns set again); the aspect columns
    // are those of table kind 3, with their glyph columns when glyphs are shown beside the names.
    ASP::ServicesTableaux.OuvrirFenetreTableau = [] {
        if (GestionGrille::TableauOuvert()) {
            GestionGrille::DefinirColonnes(CodesColonnesTableau);
            return;
        }
        GestionGrille::OuvrirTableau();
        if (ModeAffichage == 0) ModeAffichage = 1;
    };
    ASP::ServicesTableaux.ColonnesAspects = [] {
        const std::vector<int16_t> avant = CodesColonnesTableau;
        std::vector<int16_t> codes = GenresTableaux::DefinirColonnesTableau(3) ? CodesColonnesTableau
                                                                              : ASP::ColonnesAspectsParDefaut();
        CodesColonnesTableau = avant;
        return codes;
    };
    // A position written to a table window whose glyphs are in the second symbol font goes in two
    // cells, its text and its glyph.
    ASP::ServicesTableaux.PositionsScindees = [] { return Grille().FontesSeparees(); };
    // A cell of the table being written, read back to be written again: the next cell takes its
    // italic and bold (its underline is the record's own).
    ASP::ServicesTableaux.LireCellule = [](int32_t ligne, int16_t colonne) {
        StyleCellule style;
        const TypCelluleTableau c = GestionGrille::RelireCellule(ligne, colonne, &style);
        ItaliqueCellule = style.italique;
        GrasCellule = style.gras;
        return c;
    };
    // The time of a date cell ("14h30", "14:30:15", "2:30 PM"), as the table's sort reads it.
    MiseEnForme::services.LireHeureTexte = &GestionGrille::LireHeureTexte;
    // The heading of a table window: its descriptor (level-3 chart, command), its grid's size and
    // rows, and the room the main window leaves.
    ServicesDesTitres.DescripteurTableau = [](int16_t entier) -> int16_t {
        if (!Courante()) return 0;
        const FenetresTableau::Descripteur& d = FenetresTableau::DescripteurSlot(FenetresTableau::Courante());
        if (entier == 6) return d.niveauMemorise ? -1 : 0;
        if (entier == 2) return d.commande;
        return 0;
    };
    ServicesDesTitres.LargeurGrille = []() -> int32_t {
        const FrmDonne* f = Courante();
        return f && f->GrilleDisposee().largeur > 0 ? f->GrilleDisposee().largeur : 6000;
    };
    ServicesDesTitres.HauteurGrille = []() -> int32_t {
        const FrmDonne* f = Courante();
        return f && f->GrilleDisposee().hauteur > 0 ? f->GrilleDisposee().hauteur : 3000;
    };
    ServicesDesTitres.LignesGrille = []() -> int32_t {
        const FrmDonne* f = Courante();
        return f ? int32_t(f->Modele().grille().lignes.size()) : -1;
    };
    ServicesDesTitres.LargeurFenetrePrincipalePixels = []() -> int32_t {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMainWindow*>(w) && w->width() > 0) return w->width();
        return 1024;
    };
    ServicesDesTitres.LargeurLibreFenetre = []() -> int32_t {
        const int32_t twips = TwipsParPixelX > 0 ? TwipsParPixelX : 15;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMainWindow*>(w) && w->width() > 0)
                return int32_t(A2::LargeurLibreFenetre(float(w->width() * twips)));
        return 12000;
    };

    ProducteursTableaux::EnregistrerProducteursDeBase();
    ServicesDispatch.GenererTableau = [](int16_t commande) { ProducteursTableaux::Produire(commande); };
    ASP::ServicesTableaux.EcrireLigneUser = &ProducteursTableaux::EcrireLigneUser;
    ServicesActionsMenus.AfficherFenetreTableau = [] { GestionGrille::TerminerTableau(); };
    ServicesActionsMenus.DefinirColonnesTableau = [](int16_t genre) { GenresTableaux::DefinirColonnesTableau(genre); };

    // The grid menu and the readers of the current table window.
    ServicesActionsMenus.TableauExiste = [] { return Courante() != nullptr; };
    ServicesActionsMenus.ActionTableau = [](int16_t rang) {
        FrmDonne* f = Courante();
        if (!f) return;
        if (rang == 2) f->SupprimerLigne(f->LigneCourante());
        else if (rang == 3) InsererLigne(*f);
        // The picture of the whole grid, from its first row and column whatever the scrolling.
        else if (rang == 12) QGuiApplication::clipboard()->setImage(f->ImageGrille());
        // The text copy names the glyphs: a table shown with glyphs is computed again with names
        // (the window shows them afterwards). Start code 400 copies the table's HTML as it is.
        else if (rang == 13) {
            if (CodeDemarrage != 400) {
                f->RegenererSansSymboles();
                f = Courante();
                if (!f) return;
            }
            ExportTableauFenetre::CopierTexte(*f);
        }
        else if (rang == 14) ExportTableauFenetre::Copier(*f);
    };
    ServicesActionsMenus.TexteCellule = [](int16_t colonne, int32_t decalage) {
        const FrmDonne* f = Courante();
        if (!f || f->LigneCourante() < 0) return QString();
        return f->Modele().grille().texte(static_cast<size_t>(f->LigneCourante() + decalage),
                                          static_cast<size_t>(colonne));
    };
    ServicesActionsMenus.TexteLigneSelection = [](int32_t decalage) {
        const FrmDonne* f = Courante();
        return f ? f->DecrireSelection(0, decalage) : QString();
    };
    ServicesActionsMenus.LignesSuivantes = []() -> int32_t {
        const FrmDonne* f = Courante();
        if (!f || f->LigneCourante() < 0) return 0;
        return static_cast<int32_t>(f->Modele().grille().lignes.size()) - 1 - f->LigneCourante();
    };
    // The logo menu of a table window redraws the window's table with the window's own font.
    ServicesMenusCartes.CommandeTableauCourant = [] {
        return FenetresTableau::DescripteurSlot(FenetresTableau::Courante()).genre;
    };
    ServicesMenusCartes.DrapeauTableauCourant = []() -> int16_t {
        return FenetresTableau::DescripteurSlot(FenetresTableau::Courante()).fontesSeparees ? -1 : 0;
    };
    // The grid menu's rich-text item: the table written to a temporary RTF file, opened in the
    // word processor with an argument list (no shell).
    ServicesActionsMenus.EcrireTableauRtf = [](const QString& chemin) {
        const FrmDonne* f = Courante();
        QString message;
        if (!f) return false;
        if (ExportTableauFenetre::EnregistrerRtf(*f, chemin, message)) return true;
        Messages::Afficher(message);
        return false;
    };
    ServicesActionsMenus.Lancer = [](const QString& programme, const QStringList& arguments, const QString& dossier) {
        return QProcess::startDetached(programme, arguments, dossier);
    };
    // The spreadsheet command: the current table window as a workbook in the temporary folder,
    // opened with the desktop's program; the workbook is kept when no program takes it.
    ServicesDispatch.ExporterTableur = [] {
        const FrmDonne* f = Courante();
        if (!f) {
            Messages::Afficher(Ressources::Texte(8204));
            return;
        }
        const ExportTableau::Source source = ExportTableauFenetre::SourceDeFenetre(*f);
        // The table's title: its grid's, else the technique named over it, else its header's first
        // cell, else its window's caption.
        QString titre;
        if (const GrilleTableau* g = source.grille) {
            for (const QString& t : {g->titre, g->enTete.nomTechnique, g->enTete.titre, g->texte(0, 0)})
                if (titre.isEmpty()) titre = t.simplified();
        }
        if (titre.isEmpty()) titre = f->windowTitle().simplified();
        // The user says where the workbook goes; the name proposed is the table's and the chart's.
        const QString chemin = QFileDialog::getSaveFileName(
            FenetreParenteDialogue(), Ressources::Texte(7344),
            DossierDocuments + NomClasseur(titre, TI::GetNomCompletCarte(0)), QStringLiteral("*.xlsx"));
        if (chemin.isEmpty()) return;
        QString message;
        if (!ExportXlsx::Ecrire(source, chemin, message, titre)) {
            Messages::Afficher(message);
            return;
        }
        if (!(ServicesBureau::OuvrirFichier && ServicesBureau::OuvrirFichier(chemin)))
            Messages::Afficher(Ressources::TexteParametres(8203, {QStringLiteral("|1"), chemin}));
    };
    // The table of a printed chart page, below the chart; its window closed afterwards.
    ServicesImpression.ImprimerTableau = &ImpressionTableauFenetre::ImprimerSurPageCarte;
    ServicesImpression.FermerTableau = &FenetresTableau::FermerCourante;
    ServicesDuDessin.GenreColonne = [](int16_t colonne) -> int16_t {
        const std::vector<int16_t>& c = FenetresTableau::DescripteurSlot(FenetresTableau::Courante()).colonnes;
        return colonne >= 0 && static_cast<size_t>(colonne) < c.size() ? c[static_cast<size_t>(colonne)] : int16_t(0);
    };
    // An active table window is the window whose output Save, Copy, Print, e-mail and the
    // spreadsheet export act on (a chart window's activation says the contrary).
    FenetresTableau::SurActivation = [] {
        FenetreCarteActive = false;
        CommandeFenetreActive = CommandeTableau;
        AS::ActiverMenusFichier(1);
    };
    // The keys of a table window act as in a chart window (the typed commands, the modifier
    // combinations, the arrows and F2).
    FenetresTableau::SurTouche = [](int touche, Qt::KeyboardModifiers modifieurs, const QString& texte) {
        AS::PasserToucheFenetre(touche, modifieurs, texte);
    };
    // The last table window closed: the current chart window to the front.
    FenetresTableau::SurDerniereFermee = [] {
        if (FenetreCarteCourante < 0 || FenetreCarteCourante >= GestionCarte::NbMaxFenetresCarte) return;
        FrmCarte* f = GestionCarte::FenetresCarte[size_t(FenetreCarteCourante)];
        if (!f || !f->isVisible()) return;
        if (auto* sous = qobject_cast<QMdiSubWindow*>(f->parentWidget()); sous && sous->mdiArea())
            sous->mdiArea()->setActiveSubWindow(sous);
        else {
            f->raise();
            f->activateWindow();
        }
    };
    // The printer options dialog (the print command and the options loop's command 265) and the
    // output destination dialog of the interpretation texts.
    FrmImprimante::Installer();
    // The double-click on a table row: the chart of its event.
    ActionLigneTableau::Installer();
}

} // namespace Tableaux

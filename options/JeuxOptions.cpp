/*
 * Lists the options files of the sets folder as menu entries and switches the program from one
 * file to another. RemplirEntreesJeuxOptions lays the listed files out as entries
 * PremierJeuOptions to DernierJeuOptions. A choice puts an entry number in JeuOptionsCourant, and
 * ChargerJeuOptions then reads that entry's file. Which file is current is held apart from the
 * menu, as a name in file setting 16 and a folder in 17, so DevenirCourant has to run before
 * CocherJeuOptionsCourant looks for the matching entry. Windows, dialogs and redraws are reached
 * through the callbacks in services.
 */
#include "options/JeuxOptions.h"

#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "options/BoucleOptions.h"
#include "options/CycleOptions.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "options/OptionsChemins.h"
#include "options/OptionsFichier.h"
#include "options/OptionsVoisins.h"
#include "options/ValidationOptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using OptionsVoisins::services;

// File setting 17 wins; when it is empty the default options folder is used. The path ends with a
// separator, so callers append a file name directly.
QString DossierJeux() {
    QString d = OptionsVoisins::Fichiers(17);
    if (d.isEmpty()) d = OptionsChemins::DossierOptions();
    return Dossiers::TerminerParBarre(d);
}

// QDir matches name filters without regard to case, so "options07.OPT" is found too. The star
// accepts more than two digits: "OptionsOld.opt" is also listed and counted as a set.
QStringList FichiersJeux() {
    QDir dossier(DossierJeux());
    return dossier.entryList({QStringLiteral("Options*.Opt")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

// Relative paths are resolved against the working directory before the comparison, and case is
// ignored. Neither file has to exist.
bool MemeChemin(const QString& a, const QString& b) {
    return QFileInfo(a).absoluteFilePath().compare(QFileInfo(b).absoluteFilePath(), Qt::CaseInsensitive) == 0;
}

// The entry of a menu stands for the current file: the same path, or the factory file whose
// user copy is current.
bool EntreeDuFichier(const QString& entree, const QString& courant) {
    if (MemeChemin(entree, courant)) return true;
    return OptionsChemins::EstFichierOrigine(entree) &&
           MemeChemin(courant, OptionsChemins::DossierOptions() + QStringLiteral("Options.Bak"));
}

// Makes a file the current options file (lines 16 and 17 of the file settings). The factory
// file is replaced by the user's copy of it, made afresh from the factory file.
void DevenirCourant(const QString& chemin) {
    QString cible = chemin;
    if (OptionsChemins::EstFichierOrigine(chemin)) cible = OPNEW::CopieUtilisateurOrigine(true);
    QString dossier, nom;
    OptionsChemins::SeparerChemin(cible, dossier, nom);
    // Name and folder are stored separately; CheminCourant joins them again.
    OptionsVoisins::DefinirFichiers(16, nom);
    OptionsVoisins::DefinirFichiers(17, dossier);
}

QString CheminCourant() { return DossierJeux() + OptionsVoisins::Fichiers(16); }

// The list grows with unchecked entries up to i before the write, so a check list shorter than the
// menu is no problem. i must not be negative.
void MettreCoche(int i, bool coche) {
    while (CochesJeuxOptions.size() <= i) CochesJeuxOptions.append(false);
    CochesJeuxOptions[i] = coche;
}

// A DernierJeuOptions of 0 means there are no sets, whatever PremierJeuOptions holds, hence the
// first test. The last test protects the access to the path list when it is shorter than the
// range.
bool Dans(int i) {
    return DernierJeuOptions > 0 && i >= PremierJeuOptions && i <= DernierJeuOptions && i < CheminsJeuxOptions.size();
}

}  // namespace

namespace OPNEW {

// The split also leaves the file's name and folder in the shared NomFichierCourant and
// DossierCourant, which callers see changed. Three fixed names take their title from the
// resources; other files take it from their first line, without its quotes.
QString TitreFichierOptions(int16_t genre, const QString& chemin) {
    OptionsChemins::SeparerChemin(chemin, DossierCourant, NomFichierCourant);
    const QString nom = NomFichierCourant.toUpper();
    QString titre;
    if (nom.isEmpty()) return QString();
    if (nom == QLatin1String("OPTIONS.BAK")) titre = Ressources::Texte(3414);
    else if (nom == QLatin1String("OPTIONS.DAT")) titre = Ressources::Texte(3416);
    else if (nom == QLatin1String("OPTIONS.ALT")) titre = Ressources::Texte(3417);
    else {
        titre = chemin;
        QFile f(chemin);
        if (f.open(QIODevice::ReadOnly)) {
            const QString premiere = Cp1252::Decoder(f.readLine()).trimmed();
            // An empty first line, "-1" or "0" is not accepted as a title, and the path stays in
            // its place.
            if (!premiere.isEmpty() && premiere != QLatin1String("-1") && premiere != QLatin1String("0")) {
                titre = MiseEnForme::OterGuillemets(premiere);
            }
        }
    }
    // A title equal to the path means that no title was found; the path already contains the name,
    // so nothing is appended.
    if (titre != chemin && genre != 2) titre += MiseEnForme::EntreParentheses(NomFichierCourant);
    return titre;
}

// Marks by JeuOptionsCourant alone and looks at no file, unlike CocherJeuOptionsCourant, which
// starts from the current file. With no sets the loop does not run, but the window is still told
// to refresh its marks.
void MarquerJeuOptionsChoisi() {
    for (int i = PremierJeuOptions; i <= DernierJeuOptions && DernierJeuOptions > 0; ++i)
        MettreCoche(i, i == JeuOptionsCourant);
    OptionsVoisins::Appeler(services.MajCochesJeuxOptions);
}

void CocherJeuOptionsCourant() {
    if (DernierJeuOptions <= 0) return;
    const QString courant = CheminCourant();
    int trouve = -1;
    for (int i = PremierJeuOptions; i <= DernierJeuOptions; ++i) {
        MettreCoche(i, false);
        // The search goes on after a match because the remaining marks must still be cleared; if
        // two entries match, the later one is kept.
        if (i < CheminsJeuxOptions.size() && EntreeDuFichier(CheminsJeuxOptions[i], courant)) trouve = i;
    }
    // Reached, for example, when the current file is no longer among the entries. The settings,
    // the loaded options and the check mark then all move to the first entry together.
    if (trouve < 0 && PremierJeuOptions < CheminsJeuxOptions.size()) {
        trouve = PremierJeuOptions;
        DevenirCourant(CheminsJeuxOptions[trouve]);
        LireEcrireFichierOptions(0, CheminsJeuxOptions[trouve], false);
    }
    if (trouve >= 0) MettreCoche(trouve, true);
    OptionsVoisins::Appeler(services.MajCochesJeuxOptions);
}

// Needs JeuOptionsCourant set beforehand; an index outside the path list returns without any
// change. The file is read first, because the names, the palette and the checks that follow depend
// on the new options.
void ChargerJeuOptions(bool redessiner) {
    if (JeuOptionsCourant < 0 || JeuOptionsCourant >= CheminsJeuxOptions.size()) return;
    const QString chemin = CheminsJeuxOptions[JeuOptionsCourant];
    LireEcrireFichierOptions(0, chemin, false);
    // The set may exchange Mercury and Venus or not: their names follow it (their glyphs follow
    // every options file read).
    GestionOptions::InitNomsMercureVenus();
    OptionsVoisins::Appeler(services.InitNomsNiveaux23);
    OptionsVoisins::Appeler(services.RedessinerPalette);
    // Must come before SauverFichiers, so that the settings being saved already name the new file.
    DevenirCourant(chemin);
    OptionsVoisins::Appeler(services.SauverFichiers);
    ValiderOptions();
    if (redessiner) OptionsVoisins::Appeler(services.RechargerOptionsRafraichir);
    OptionsVoisins::Appeler(services.MajBarresCartes);
}

// The caller sets JeuOptionsCourant first, for instance through SetJeuOptionsPalette. Without
// redraw the chart and the menu are left for the caller to refresh.
void SelectionnerJeuOptions(bool redessiner) {
    MarquerJeuOptionsChoisi();
    ChargerJeuOptions(redessiner);
    if (redessiner) OptionsVoisins::Appeler(services.RemplirMenuJeuxOptions);
}

// The lowest free number is taken, so gaps are filled again: with 00, 01 and 03 present the result
// is "Options02.opt".
void NomNouveauJeuOptions() {
    const QString dossier = DossierJeux();
    for (int n = 0; n <= 99; ++n) {
        const QString nom = QStringLiteral("Options%1.opt").arg(n, 2, 10, QLatin1Char('0'));
        if (!QFileInfo::exists(Dossiers::CheminSansCasse(dossier, nom))) {
            NomFichierCourant = nom;
            return;
        }
    }
    NomFichierCourant.clear();   // every name is taken: no new set
}

int CompterJeuxOptions() { return static_cast<int>(FichiersJeux().size()); }

void MajMenuJeuxOptions() {
    const bool actif = CompterJeuxOptions() >= 1;
    OptionsVoisins::Appeler(services.EtatMenuCommande, int16_t{388}, actif, actif);
}

void MajMenuNouveauJeuOptions() {
    // With the limit of 10, nine files still allow a new set and ten do not. The count covers
    // every file matching the pattern, numbered or not.
    const int maximum = CodeDemarrage == 13 ? 99 : 10;
    OptionsVoisins::Appeler(services.EtatMenuCommande, int16_t{386}, CompterJeuxOptions() < maximum, true);
}

void NouveauFichierOptions() {
    // The options in use are written out before a dialog opens, which keeps their state at entry.
    LireEcrireFichierOptions(0, DossierTemp + QStringLiteral("Options.tmp"), true);
    QString titre;
    // A callback that is not installed counts as acceptance, here and for the title below, so the
    // function also runs without dialogs.
    if (services.ChoisirDebutNouveauJeu && !services.ChoisirDebutNouveauJeu(Ressources::Texte(3415), titre)) {
        DialogueAnnule = true;
        return;
    }
    NomNouveauJeuOptions();
    if (NomFichierCourant.isEmpty()) {
        DialogueAnnule = true;
        return;
    }
    // Kept in a local because NomFichierCourant is shared and other functions, such as
    // TitreFichierOptions, overwrite it.
    const QString nom = NomFichierCourant;
    const bool ok = !services.SaisirTexte ||
                    services.SaisirTexte(Ressources::Texte(3341), Ressources::Texte(3412), titre);
    if (!ok) {
        GestionOptions::AnnulerOptions();
    } else {
        const QString dossier = OptionsChemins::DossierOptions();
        OptionsChemins::CreerDossier(dossier);
        // Set before the menu is rebuilt: CocherJeuOptionsCourant finds the new entry by comparing
        // paths with these two settings.
        OptionsVoisins::DefinirFichiers(16, nom);
        OptionsVoisins::DefinirFichiers(17, dossier);
        QString t = titre;
        // The title is read back through OterGuillemets, so double quotes typed inside it become
        // single ones. An empty title is replaced by the file name.
        t.replace(u'"', u'\'');
        OptTitre = t.isEmpty() ? nom : t;
        // The file has to exist before the entries are rebuilt, since they come from a listing of
        // the folder.
        LireEcrireFichierOptions(0, dossier + nom, true);
        ValiderOptions();
        if (services.ConstruireMenus) services.ConstruireMenus();
        else GestionOptions::RemplirEntreesJeuxOptions(PremierJeuOptions > 0 ? PremierJeuOptions : 1);
        CocherJeuOptionsCourant();
        OptionsVoisins::Appeler(services.RemplirMenuJeuxOptions);
        MajMenuJeuxOptions();
        MajMenuNouveauJeuOptions();
        OptionsVoisins::Appeler(services.RedessinerPalette);
        OptionsVoisins::Appeler(services.MajBarresCartes);
    }
    DialogueAnnule = false;
}

void CopierFichierOptions() {
    const QString courant = CheminOptionsCourant(false);
    const QString legende = Ressources::Texte(3411) + QStringLiteral(" : ") + Ressources::Texte(3413) +
                            QStringLiteral(" ") + TitreFichierOptions(-1, courant);
    QString dossier;
    // The dialog opens with the current file's name in NomFichierCourant; deletion opens the same
    // dialog with that name cleared.
    OptionsChemins::SeparerChemin(courant, dossier, NomFichierCourant);
    OptionsVoisins::Appeler(services.DialogueFichierOptions, legende, Ressources::Texte(3398));
    MajMenuJeuxOptions();
    MajMenuNouveauJeuOptions();
}

void SupprimerFichierOptions() {
    NomFichierCourant.clear();
    OptionsVoisins::Appeler(services.DialogueFichierOptions, Ressources::Texte(4100), Ressources::Texte(2080));
    MajMenuJeuxOptions();
    MajMenuNouveauJeuOptions();
    // The entries are rebuilt after the dialog because files may have gone. If the current one is
    // missing, CocherJeuOptionsCourant then loads the first entry.
    if (services.ConstruireMenus) services.ConstruireMenus();
    else GestionOptions::RemplirEntreesJeuxOptions(PremierJeuOptions > 0 ? PremierJeuOptions : 1);
    CocherJeuOptionsCourant();
    OptionsVoisins::Appeler(services.RemplirMenuJeuxOptions);
}

}  // namespace OPNEW

namespace GestionOptions {

void ListerFichiersOptions(bool construire, bool avecOrigine, bool avecOptionsDat) {
    ListeFichiers.fill(QString());
    NombreListeFichiers = 0;
    if (!construire) return;
    auto ajouter = [](const QString& chemin) {
        // Entry 0 stays unused, so 100 files fill entries 1 to 100 and further ones are dropped.
        if (NombreListeFichiers >= 100) return;
        ListeFichiers[++NombreListeFichiers] = chemin;
    };
    if (avecOrigine && QFileInfo(OPNEW::CheminOptionsOrigine()).isFile()) ajouter(OPNEW::CheminOptionsOrigine());
    const QString dossier = DossierJeux();
    const QString dat = Dossiers::CheminSansCasse(dossier, QStringLiteral("Options.Dat"));
    if (avecOptionsDat && QFileInfo(dat).isFile()) ajouter(dat);
    for (const QString& nom : FichiersJeux()) ajouter(dossier + nom);
}

void RemplirEntreesJeuxOptions(int16_t premier) {
    ListerFichiersOptions(true, true, true);
    CheminsJeuxOptions.clear();
    CochesJeuxOptions.clear();
    // Empty entries fill the indexes below premier, so a menu index serves directly as a list
    // index. With premier 3 and four files, the paths lie at 3 to 6 and DernierJeuOptions is 3 + 4
    // - 1 = 6. All marks start cleared, so the caller has to set them again.
    for (int i = 0; i < premier; ++i) {
        CheminsJeuxOptions.append(QString());
        CochesJeuxOptions.append(false);
    }
    for (int i = 1; i <= NombreListeFichiers; ++i) {
        CheminsJeuxOptions.append(ListeFichiers[i]);
        CochesJeuxOptions.append(false);
    }
    PremierJeuOptions = premier;
    DernierJeuOptions = NombreListeFichiers > 0 ? static_cast<int16_t>(premier + NombreListeFichiers - 1) : int16_t{0};
}

void ChoisirFichierOptions(int16_t n) {
    if (!Dans(n)) {
        OptionsVoisins::Appeler(services.Bip);
        return;
    }
    JeuOptionsCourant = n;
    // Done before the marks are set; otherwise CocherJeuOptionsCourant would mark the entry of the
    // previous file, or load the first one if none matched.
    DevenirCourant(CheminsJeuxOptions[n]);
    OPNEW::CocherJeuOptionsCourant();
    OptionsVoisins::Appeler(services.RemplirMenuJeuxOptions);
    OPNEW::ChargerJeuOptions(true);
}

// Only records the selection; SelectionnerJeuOptions marks and loads it. With PremierJeuOptions at
// 3, command 902 selects entry 5. The range is not tested here but in ChargerJeuOptions.
void SetJeuOptionsPalette(int16_t commande) {
    if (commande == 269) JeuOptionsCourant = PremierJeuOptions;
    else JeuOptionsCourant = static_cast<int16_t>(commande - 900 + PremierJeuOptions);
}

}  // namespace GestionOptions

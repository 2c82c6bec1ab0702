#include "shell/Demarrage.h"
#include "shell/ThemeMoyenFichier.h"
#include "shell/InstallationCommandes.h"
#include "shell/ServicesFichiers.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/CalculTheme.h"
#include "astro/Lunaisons.h"
#include "astro/PointsConfigurables.h"
#include "astro/SlotsCalcules.h"
#include "astro/CodesAspects.h"
#include "astro/Etoiles.h"
#include "astro/FiguresAspects.h"
#include "astro/ThemesDerives.h"
#include "astro/TableauxAspects.h"
#include "astro/FichiersEphemerides.h"
#include "astro/Precession.h"
#include "astro/PositionsPlanetes.h"
#include "astro/MomentTheme.h"
#include "astro/SphereLocale.h"
#include "core/Blowfish.h"
#include "core/CleChiffre.h"
#include "core/DialoguesCommuns.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/MiseEnForme.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/Mapi.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "charts/DonneesCarte.h"
#include "charts/EtatCartes.h"
#include "charts/Saisie.h"
#include "shell/Attente.h"
#include "shell/InstallationMenusSaisie.h"
#include "shell/ClassesCommandes.h"
#include "shell/CopiesSlots.h"
#include "shell/EtatFenetres.h"
#include "drawing/InstallationDessin.h"
#include "drawing/PointsSupplementaires.h"
#include "drawing/Predicats.h"
#include "options/CataloguesPoints.h"
#include "options/CycleOptions.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/InitOptions.h"
#include "options/JeuxOptions.h"
#include "options/Options.h"
#include "options/OptionsChemins.h"
#include "options/OptionsFichier.h"
#include "options/OptionsVoisins.h"
#include "shell/InstallationDispatch.h"
#include "shell/InstallationFondations.h"
#include "shell/MenusPopup.h"
#include "shell/PostMenu.h"
#include "techniques/InstallationTechniques.h"
#include "techniques/InstallationUranien.h"
#include "texts/Abreviations.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <QLocale>
#include <QTime>

namespace Demarrage {

QString OrdreDateDeFormat(const QString& format) { return MiseEnForme::OrdreDateDeFormat(format); }

void InitialiserChiffre()
{
    Blowfish::InitCle(CleChiffre::TexteCle());
    if (CodeDemarrage == 969 || CodeDemarrage == 970) {
        ModeUnicodeChiffre = true;
        return;
    }
    // A fixed text with accented letters and symbols must come back unchanged through the
    // one-byte-per-character form; otherwise the Unicode form is used.
    ModeUnicodeChiffre = false;
    const QString essai = QString::fromUtf8("Éphémérides 1998 : Bélier ° ± « » ß ü ñ");
    const QString chiffre = Blowfish::ChiffrerTexteBinaire(true, essai);
    if (Blowfish::ChiffrerTexteBinaire(false, chiffre) != essai) ModeUnicodeChiffre = true;
}

QLocale ConventionsDates(const QLocale& systeme, int16_t langue)
{
    if (systeme.language() != QLocale::C) return systeme;
    return langue >= 1 && langue <= 4 ? MiseEnForme::ConventionsLangue(langue) : systeme;
}

void InitialiserDates()
{
    const QLocale conventions = ConventionsDates(QLocale::system(), LangueCourante);
    OrdreDate = OrdreDateDeFormat(conventions.dateFormat(QLocale::ShortFormat));
    Format12Heures = MiseEnForme::Horloge12Heures(conventions);
    GestionDate::InitNomsMois();
}

void InitialiserFondations()
{
    InitialiserChiffre();
    InitialiserDates();
    // The options folder must exist before the options are written there.
    QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Options"));
    // The file settings name the options file: chart files and file settings come first.
    InstallerServicesFichiers();
    // The symbol fonts: both installed, the one chosen in the file settings (line 110) in use.
    GestionFontes::ChargerFontesSymboles();
    // The answers of the main window, the dispatch, the drawing and the chart calculation that the
    // foundations ask for, and those that every options load uses (names of points, state words).
    Fondations::InstallerServices();
    // The rules library of traditional astrology answers the sign, house and ruler questions of
    // the layers below it; the options validation repairs damaged rulership tables through it.
    Techniques::Installer();
    // Uranian astrology: the elements of the hypothetical planets, the solar arcs, the dial arcs.
    Techniques::InstallerUranien();
    // The chart calculation lends its slot arrays and its configurable-point records to the
    // foundations and the options store before the options are read (reading them fills the
    // records of asteroid points).
    ASTHEME::PreterSlotsCalcules();
    ASTHEME::PreterTablePointsSupplementaires();
    // The options store names and orders the aspects through the aspect codes.
    ASP::InstallerServicesOptions();
    // The aspect tables write the rows of the aspect search; the orb dialogs use its orbs.
    ASP::InstallerServicesTableaux();
    // The drawing layer's point lines, colours, cursors and glyphs, which reading the options uses.
    Dessin::InstallerServices();
    // The text modules' abbreviations, which reading the options fills when they are empty.
    GestionShowTextes::InstallerServices();
    GestionOptions::InitialiserOptions();
    ChargerOptions();
    // The coordinate routines prepare a missing chart moment through the chart calculation and
    // take the technique date of direction and progression charts from the local sphere.
    AutresCalAstronomie::Services services;
    services.PreparerDateTheme = &CANEW::PreparerDateTheme;
    SphereLocale::CompleterServicesAstronomie(services);
    Techniques::CompleterServicesAstronomie(services);
    AutresCalAstronomie::InstallerServices(std::move(services));
    // The lunation search: the prenatal syzygy, the lunation points of another date, the syzygy
    // point and the heliacal Moon.
    NLPROG::InstallerServices();
    InstallerServicesCalcul();
    // The command table and classes answer the lower layers' questions about commands, and the
    // chart-window state files serve their snapshots.
    InstallationCommandes::InstallerServices();
    // The chart levels and the drawing preparation that the lower layers ask of the dispatch.
    Dispatch::InstallerServices();
    InstallerServicesSaisie();
}

void InstallerServicesSaisie()
{
    Saisie::Installer();
    InstallerServicesMenusSaisie();
    servicesEntree.TempDo0 = [](bool lecture, std::array<QString, 4>& lignes, std::array<QString, 4>& chemins) {
        if (!lecture) {
            LignesCartesCourantes = lignes;
            FichiersCartesCourants = chemins;
        }
        const bool ok = A2::LireEcrireTempDo0(lecture, QStringLiteral("Temp.Do0"));
        if (lecture && ok) {
            lignes = LignesCartesCourantes;
            chemins = FichiersCartesCourants;
        }
        return ok;
    };
    servicesEntree.ChargerCarteMemorisee = [](int16_t slot) {
        int16_t genre = 1;
        A2::SetFichierCartesActif(slot, genre);
    };
    servicesEntree.ChoixLieu = [](int16_t slot) {
        return slot >= 0 && slot < 4 ? ChoixLieuSlot[size_t(slot)] : int16_t(0);
    };
    servicesEntree.DefinirChoixLieu = [](int16_t slot, int16_t choix) {
        if (slot >= 0 && slot < 4) {
            ChoixLieuSlot[size_t(slot)] = choix;
            NiveauxSaisie.CommandeChoixLieu[size_t(slot)] = CommandeCarte;
        }
    };
    servicesEntree.SauverOptions = [] { OPNEW::LireEcrireOptions(false, true); };
    servicesEntree.CopierMomentActuel = [](int16_t slot) {
        int16_t cible = slot, source = slot;
        A2::CopierSaisie(0, cible, source);
    };
    servicesEntree.EstRevolution = [](int16_t commande) { return AS::EstRevolution(commande); };
    // "Recalculer" is offered while the current chart window holds a chart whose command is not
    // the entry's own (78) nor the horary chart (339).
    servicesEntree.RecalculPossible = [] {
        const int f = FenetreCarteCourante;
        return f >= 0 && f < EtatFenetresCarte.size() && EtatFenetresCarte[f] == u'1' && CommandeFenetre != 0 &&
               CommandeFenetre != 78 && CommandeFenetre != 339;
    };
    // The chart parameters dialog shows the entry levels of the chart command with the captions
    // and level records of the entry.
    ServicesParametres.LegendesNiveaux = [] { return S0A::GetLegendesNiveaux(true); };
    // The busy indicator stays away while the entry switches between its full and simple forms.
    Attente::Services.SaisieEnBascule = [] { return ChangementFormSaisie; };
    // The recent lists' pop-up menus and the palette's name menu act on the entry form.
    ServicesMenusPopup.ActionSaisie = [](MenuContextuel menu, int16_t rang) { Saisie::ActionMenu(menu, rang); };
    ServicesMenusPopup.SaisieVisible = [] { return FormulaireSaisie.Visible; };
}

QString OrdrePointsDemarrage()
{
    QString ordre;
    for (int p : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 19, 21, 22, 14, 15, 18, 12, 13, 16, 10, 11})
        ordre += QStringLiteral("%1").arg(p, 2, 10, QLatin1Char('0'));
    for (int p = 26; p <= 46; ++p) ordre += QString::number(p);
    return ordre;
}

bool OptionsChargees()
{
    return OptInt[0] != 0 && (OptCouleur[180] != 0 || OptCouleur[181] != 0 || OptCouleur[241] != 0);
}

void ChargerOptions()
{
    // The display order of the points, which every validation of the per-point strings offers.
    OrdrePointsListe = OrdrePointsDemarrage();
    // The option-set entries of the menu are made from this user's options folder when the menus
    // are built: until then no entry names the current options file. Entries kept from an earlier
    // run in this process named the files of another folder, where the first start's options
    // were then saved while this folder kept the factory ones.
    CheminsJeuxOptions.clear();
    CochesJeuxOptions.clear();
    PremierJeuOptions = DernierJeuOptions = JeuOptionsCourant = 0;
    // The user's options are read before anything validates or writes them: first the standard
    // file of the options folder, then the option set that the file settings make current.
    const QString dossierOptions = OptionsChemins::DossierOptions();
    const QString standard = Dossiers::CheminSansCasse(dossierOptions, QStringLiteral("Options.dat"));
    if (QFileInfo(standard).isFile()) {
        OPNEW::LireEcrireFichierOptions(0, standard, false);
    } else if (QFileInfo(OPNEW::CheminOptionsOrigine()).isFile()) {
        // A first start: the standard file does not exist yet and is made from the factory
        // options, which are read in its place.
        OPNEW::LireEcrireFichierOptions(0, OPNEW::CheminOptionsOrigine(), false);
    }
    const QString nom = OptionsVoisins::Fichiers(16);
    if (!nom.isEmpty() && !nom.toUpper().contains(QStringLiteral("OPTIONS.DAT"))) {
        const QString jeu = Dossiers::CheminSansCasse(Dossiers::TerminerParBarre(OptionsVoisins::Fichiers(17)), nom);
        if (QFileInfo(jeu).isFile()) OPNEW::LireEcrireFichierOptions(0, jeu, false);
    }

    // Options that are still not loaded come from the current options file, with its fall-back
    // to the factory options when it is damaged.
    if (!OptionsChargees()) {
        const QString ligne17 = Dossiers::TerminerParBarre(OptionsVoisins::Fichiers(17));
        if (!QFileInfo(Dossiers::CheminSansCasse(ligne17, QStringLiteral("Options.dat"))).isFile() &&
            QFileInfo(standard).isFile())
            OptionsVoisins::DefinirFichiers(17, dossierOptions);
        OPNEW::LireEcrireOptions(true, false);
    }
    // Without any colour the options file is missing or gave no options (a damaged file whose
    // lines are all there but unreadable): the factory options are put in its place and read, so
    // that the writes below keep them rather than the empty arrays. A damaged file is kept once
    // as Options.dat.old, as an incomplete one is, and is reported as damaged, not as missing.
    if (OptCouleur[180] == 0 && OptCouleur[181] == 0 && OptCouleur[241] == 0) {
        QString dossierCourant = OptionsVoisins::Fichiers(17);
        if (dossierCourant.isEmpty()) dossierCourant = dossierOptions;
        const QString courant =
            Dossiers::CheminSansCasse(Dossiers::TerminerParBarre(dossierCourant), QStringLiteral("Options.dat"));
        const bool abime = QFileInfo(courant).isFile();
        if (abime && !DossierAppData.isEmpty() &&
            !QFileInfo::exists(Dossiers::CheminSansCasse(DossierAppData, QStringLiteral("Options.dat.old")))) {
            OptionsChemins::CreerDossier(DossierAppData);
            OptionsChemins::CopierFichier(courant, DossierAppData + QStringLiteral("Options.dat.old"));
        }
        if (GestionOptions::RestaurerOptionsUsine()) {
            OPNEW::LireEcrireFichierOptions(0, OPNEW::CheminOptionsCourant(true), false);
            Messages::Afficher(abime ? Ressources::Texte(2989) + QStringLiteral("\n") + Ressources::Texte(2990) +
                                           Ressources::Texte(2991) + Ressources::Texte(2992)
                                     : Ressources::Texte(4701));
        } else {
            Messages::Afficher(Ressources::Texte(1558) + QStringLiteral("\r\n\r\n") +
                               MESSAGE::TexteMenuCommande(8, 2264) + QStringLiteral("."));
        }
    }

    // Names of the zodiac, the signs and the points in the language of the run.
    GestionOptions::InitNomsZodiaque();
    // The second copy and the current file: rewritten only where their content changes.
    OPNEW::ChargerOptionsDemarrage(false);
    // The current options file loaded and validated once more, as the program will use them.
    OPNEW::LireEcrireOptions(true, false);
}

void InstallerServicesCalcul()
{
    // The local sphere asks the chart calculation for configurable points, the level-3 slot and
    // the planets of a slot, the positions for the completion of a point into both zodiacs and
    // for the daily rate of a declination, and the chart drawing for the chart shown in a ring.
    SphereLocale::Services sphere;
    sphere.PreparerDateTheme = &CANEW::PreparerDateTheme;
    sphere.AppliquerNutationEtAyanamsa = [](int16_t point) { CANEW::AppliquerNutationEtAyanamsa(point); };
    sphere.TauxDeclinaison = &AutresCalAstronomie::ChercherDatePointLocal;
    sphere.CommandeAnneau = &GR::CommandeAnneau;
    ASTHEME::CompleterServicesSphereLocale(sphere);
    InstallationCommandes::CompleterServicesSphereLocale(sphere);
    Techniques::CompleterServicesSphereLocale(sphere);
    Techniques::CompleterServicesSphereLocaleUranien(sphere);
    SphereLocale::InstallerServices(std::move(sphere));
    // An asteroid point finds its entry of the asteroid files in its configurable-point record;
    // the point list tells which configurable points are hypothetical planets.
    CANEW::ServicesPositions positions;
    positions.CodePointSupplementaire = [](int16_t point) -> int {
        const PointSupplementaire* r = ASTHEME::PointSupplementaireDe(point);
        return r ? r->Code : -1;
    };
    positions.EstPlaneteHypothetique = &GestionListeCarte::EstPlaneteHypothetique;
    CANEW::InstallerServicesPositions(std::move(positions));
    // The slots of a command take the entered data and the place of the entry slots by the
    // entry's own copies (with the place choice of the chart parameters); the busy window shows
    // the calculation.
    auto& calcul = ASTHEME::ServicesCalculInstalles();
    calcul.CopierSaisie = [](int16_t source, int16_t cible) { A2::CopierSaisie(1, cible, source); };
    calcul.CopierLieuSaisie = [](int16_t source, int16_t cible) { A2::CopierLieuSaisie(cible, source); };
    // The mid-space mid-time chart of a chart file chosen in the chart parameters.
    calcul.CalculerThemeMoyenFichier = &ThemeMoyen::CalculerThemeMoyenFichier;
    // The current chart window is open and shows a chart of its own command on at least one level:
    // a script run that waits for drawn levels (option 105) computes the natal chart only then.
    calcul.NiveauxDessines = [] {
        const int f = FenetreCarteCourante;
        return f >= 0 && f < EtatFenetresCarte.size() && EtatFenetresCarte[f] == u'1' && CommandeFenetre != 0 &&
               CommandeFenetre != kAucuneCommande && NombreNiveauxFenetre >= 1;
    };
    calcul.Progression = [](const QString& libelle, const QString& titre, double fractionBarre) {
        if (ServicesDialogues.MettreAJourAttente) ServicesDialogues.MettreAJourAttente(titre, libelle, fractionBarre);
    };
    // The derived charts copy the computed data of a slot as the chart entry copies it (the
    // entered data of the target stay); the mean direction of the planets is the aspect figures'.
    ASTHEME::ServicesDerives derives = ASTHEME::ServicesDerivesInstalles();
    derives.CopierSlotCalcul = &S0A::CopierSlotCalcul;
    ASTHEME::InstallerServicesDerives(std::move(derives));
    ASTHEME::ServicesPointsInstalles().BarycentrePlanetes = &Blason::CalculerBarycentrePlanetes;
    // The fixed stars: the star point of the configurable points, the Spica zodiac of the
    // precession, the comment of the star in aspect kept as the current chart line, and the square
    // layouts that take no star marks.
    ASTHEME::ServicesPointsInstalles().CalculerPointEtoile = &Etoiles::CalculerPointEtoile;
    Etoiles::InstallerServicesPrecession();
    Etoiles::Services().DefinirLigneCarteCourante = [](const QString& ligne) { LigneCarteCourante = ligne; };
    Etoiles::Services().AfficherTableauAspects = &ASP::AfficherTableauAspects;
    Etoiles::Services().EstDessinCarre = &GR::EstDessinCarre;
    // Column 52 of the aspect tables: the names of the points whose codes that chart line holds.
    ASP::ServicesTableaux.GetNomsPointsCodes = [] { return Etoiles::GetNomsPointsCodes(LigneCarteCourante); };
    // The aspects of a list item: the orb option of its category. The categories whose orb is a
    // value of its own (the aspects 33 and 34) or that have no orb option (slot 0) name none.
    ASP::ServicesTableaux.OrbeCategoriePoint = [](int16_t categorie) -> int16_t {
        if (categorie == -27 || categorie == -26) return -1;
        const int16_t orbe = GestionListe::GetOptionsCategoriePoint(categorie).orbe;
        return orbe > 0 ? orbe : int16_t(-1);
    };
}

bool OuvrirFichiersEphemerides()
{
    if (!CANEW::OuvrirFichiersEphemerides()) return false;
    JourPrecessionSpicaMemo = -2451545.0;
    // The lists mark the planets that the series computed although the planet files are open.
    FC::services.EstPointSansFichier = &CANEW::EstPointSansFichier;
    return true;
}

}  // namespace Demarrage

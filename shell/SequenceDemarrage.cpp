#include "shell/SequenceDemarrage.h"
#include "shell/ClassesCommandes.h"

#include "atlas/Atlas.h"
#include "atlas/BaseEte.h"
#include "atlas/EtatSaisie.h"
#include "atlas/PaysEte.h"
#include "atlas/ZvTemps.h"
#include "charts/DonneesCarte.h"
#include "charts/GestFichiers.h"
#include "charts/LigneCarte.h"
#include "charts/SauvegardeDonnees.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/DialoguesCommuns.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "core/Vb.h"
#include "drawing/Curseurs.h"
#include "drawing/DessinSymboles.h"
#include "drawing/EtatDessin.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/PointsSupplementaires.h"
#include "drawing/SurfacesDessin.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/CycleOptions.h"
#include "options/DecoupageDate.h"
#include "options/MemoMenu.h"
#include "options/Onglets.h"
#include "options/OptionsVoisins.h"
#include "options/Options.h"
#include "options/LangueTextesDepart.h"
#include "core/RegKeys.h"
#include "platform/SurfaceImage.h"
#include "shell/Attente.h"
#include "shell/BarreMenus.h"
#include "shell/CopiesSlots.h"
#include "shell/Demarrage.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"
#include "shell/FichiersReglages.h"
#include "shell/LieuHabituelDepart.h"
#include "shell/ActionsMenus.h"
#include "shell/BarresLaterales.h"
#include "shell/MenusPopup.h"
#include "shell/NiveauxCarte.h"
#include "shell/PremierDemarrage.h"
#include "shell/TableCommandes.h"
#include "charts/EtatCartes.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QTime>
#include <cmath>
#include <memory>

namespace Demarrage {

namespace {

std::array<std::unique_ptr<SurfaceImage>, 3> g_surfaces;

void Controle(const FenetreDemarrage& f, bool actif, const QString& texte)
{
    if (actif && f.PointControle) f.PointControle(texte);
}

// The numeric value of a file-settings line as a start-chart kind: 0 when it is not a number or
// its absolute value is 32000 or more.
int16_t Genre(const QString& ligne)
{
    const double v = Vb::Val(ligne);
    return std::abs(v) < 32000 ? static_cast<int16_t>(v) : int16_t{0};
}

}  // namespace

TypesDepart TypesCartesDepart(const QString& ligne41, const QString& ligne42, bool tempLu, int32_t code)
{
    TypesDepart t;
    t.k0 = Genre(ligne41);
    t.k1 = Genre(ligne42);
    if (t.k0 == 0) t.k0 = 1;
    if (t.k1 == 0) t.k1 = 2;
    if (!tempLu && t.k0 == 1) t.k0 = 5;
    t.k3 = code == 819 && t.k1 == 1 ? 1 : 2;
    return t;
}

int16_t CommandeDepartDe(const QString& mode)
{
    if (mode == QLatin1String("nat")) return 78;
    if (mode == QLatin1String("niv2")) return 256;
    if (mode == QLatin1String("sphere")) return 490;
    if (mode == QLatin1String("trans")) return 74;
    return 0;
}

void InitDemarrage(const FenetreDemarrage& fenetre)
{
    Controle(fenetre, ModeTrace, QStringLiteral("A2"));
    HeureDemarrage = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    TwipsParPixelX = fenetre.twipsParPixelX;
    TwipsParPixelY = fenetre.twipsParPixelY;
    // The start code: the command line's leading number as a 16-bit value; a number outside
    // that range is no start code.
    const double v = Vb::Val(LigneCommande);
    CodeDemarrageInitial = CodeDemarrage = std::abs(v) <= 32767 ? static_cast<int32_t>(v) : 0;
    InitialiserChiffre();
    Controle(fenetre, ModeTrace, QStringLiteral("A3"));
    Controle(fenetre, ModeTrace, QStringLiteral("A4"));
    InitialiserDates();
    Controle(fenetre, ModeTrace, QStringLiteral("A4 Dat"));
    TexteTU = Ressources::Texte(1212);
    LettresUnites.Direct = Ressources::Texte(1077);
    LettresUnites.Retrograde = Ressources::Texte(1078);
    LettresUnites.Heure = Ressources::Texte(3024);
    LettresUnites.Minute = Ressources::Texte(3025);
    LettresUnites.Seconde = Ressources::Texte(3026);
    LettresUnites.Ouest = Ressources::Texte(2095);
    LettresUnites.Est = Ressources::Texte(3012);
    LettresUnites.Sud = Ressources::Texte(2096);
    LettresUnites.Nord = Ressources::Texte(3013);
    // The default country, France, by its name in the language (text 9076): the summer-time
    // look-ups, the chart lines and the town lists use it.
    NomFrance = Ressources::Texte(9076);
    // The frame of a sizable window, as a themed desktop draws it; start code 399 asks for the
    // larger frames of the older systems.
    LargeurBordFenetre = LargeurCadreFenetre = 120;
    HauteurBordFenetre = HauteurCadreFenetre = 190;
    if (CodeDemarrage == 399) {
        LargeurBordFenetre = LargeurCadreFenetre = 180;
        HauteurBordFenetre = HauteurCadreFenetre = 295;
    }
    Controle(fenetre, ModeTrace, QStringLiteral("A4 Bor"));
    Controle(fenetre, ModeTrace, QStringLiteral("A7"));
}

void ChargerCartesDepart()
{
    TypesDepart t = TypesCartesDepart(Fichiers[41], Fichiers[42], TempDo0Lu, CodeDemarrage);
    // A saved line that holds no chart (no chart was entered in that slot, or the file was
    // damaged) is read as none: the slot takes the present moment, as without Temp.Do0, rather
    // than an empty date and place (the first day of the day count, at 0° E 0° N).
    const auto sansCarte = [](size_t ligne) { return !SA::LigneCarteComplete(LignesCartesCourantes[ligne]); };
    if (t.k0 == 1 && sansCarte(0)) t.k0 = 5;
    if (t.k1 == 1 && sansCarte(1)) t.k1 = 5;
    if (t.k3 == 1 && sansCarte(2)) t.k3 = 5;
    A2::SetFichierCartesActif(0, t.k0);
    A2::SetFichierCartesActif(1, t.k1);
    A2::SetFichierCartesActif(3, t.k3);
    for (int i = 0; i < kNombreSlots; ++i) JourSaisiSlot[i] = JourJulienSlot[i];
    for (size_t s = 0; s < JoursJuliensSaisis.size(); ++s) JoursJuliensSaisis[s] = JourJulienSlot[s];
    JoursJuliensInitiaux = JoursJuliensSaisis;
    InfoBullesMasquees = OptionsVoisins::InfoContextuelleCoupee();
}

void EtatInitial()
{
    FenetreCarteCourante = 0;
    IndexFenetreCarteSauvee = -1;
    EtatFenetresCarte = QString(EtatFenetresCarte.size(), u'-');
    FamilleTextes = -2;
    TypeDisposition = 0;
    NiveauCourant = 0;
    NombreNiveauxFenetre = 1;
    SlotCourant = 0;
    AS::ChoisirSystemeMaisons(OptInt[1]);
    SystemeMaisonsDefaut = OptInt[1];
    CommandesPictures[0] = kAucuneCommande;
    ContexteAideCourant = 241;
    CommandeCarte = 0;
    CommandeApercu = 254;
    IndexPaysNiveau.fill(-1);
}

bool AppliquerModeDepart(const QString& modeDemande)
{
    // A start mode whose chart cannot be drawn by this build (the celestial sphere before the
    // sphere is built) starts on the natal chart instead of an empty window.
    const int16_t commandeDemandee = CommandeDepartDe(modeDemande);
    const QString mode = commandeDemandee != 0 && !AS::EstCommandeConstruite(commandeDemandee)
                             ? QStringLiteral("nat")
                             : modeDemande;
    CommandeDepart = CommandeDepartDe(mode);
    if (CommandeDepart != 0) {
        // The start chart is drawn with the parameters last chosen for its command, the graduated
        // strip shown on it included.
        GestionOptions::MemoParametresCommande(false, false, CommandeDepart);
        TypeReglette = ChoixReglette;
    }
    if (CommandeDepart == 0) {
        GestionOptions::AppliquerTypeAffichage(true, 78);
        return false;
    }
    AS::ReinitNiveaux();
    AS::AppliquerOptionsCommande(OptInt[29]);
    if (mode == QLatin1String("sphere")) {
        CommandePrecedente = CommandeCarte = 490;
        OptInt[118] = 1;
        TypeDisposition = -2;
        if (ServicesPalette.AvanceTempsSphere)
            ServicesPalette.AvanceTempsSphere(QStringLiteral(" 15"), QStringLiteral("°"));
        A2::CopierLieuSaisie(2, 1);
        if (Vb::Val(Fichiers[42]) == 1) {
            JourJulienSlot[2] = JourJulienSlot[0];
            JourJulienCalculSlot[0] = JourJulienSlot[0];
        } else {
            JourJulienSlot[2] = JourJulienSlot[1];
            JourJulienCalculSlot[1] = JourJulienSlot[1];
        }
    } else if (mode == QLatin1String("trans")) {
        CommandePrecedente = 74;
        TypeDisposition = 1;
        AS::AffecterCommandesNiveaux(74, kAucuneCommande);
    } else if (mode == QLatin1String("niv2")) {
        CommandePrecedente = 74;
        SaisiesNiveaux[0] = 2;
    } else {
        CommandePrecedente = 78;
        SaisiesNiveaux[0] = 0;
    }
    CommandeCourante = CommandePrecedente;
    GroupeMenu = 1;
    CommandesNiveaux[0] = CommandeCourante;
    CommandesNiveaux[static_cast<size_t>(std::clamp<int16_t>(NiveauCourant, 0, 3))] = CommandeCourante;
    AS::DisposerNiveaux();
    GestionOptions::AppliquerTypeAffichage(true, CommandeCourante);
    AS::ApresDispatch();
    return true;
}

void AssurerSurfacesDispatch()
{
    for (size_t i = 0; i < Surfaces.fenetre.size(); ++i) {
        if (Surfaces.fenetre[i]) continue;
        if (!g_surfaces[i]) g_surfaces[i] = std::make_unique<SurfaceImage>(QSize(800, 800));
        Surfaces.fenetre[i] = g_surfaces[i].get();
    }
}

int16_t PanneauDepart(const QString& metr1Idx)
{
    const double n = Vb::Val(metr1Idx);
    return n == 0 || std::abs(n) > 32767 ? int16_t{7} : static_cast<int16_t>(n);
}

void InstallerServicesPrincipaux()
{
    // The popup menus' actions, lists and crown.
    MenusPopup::InstallerServices();
    // The input box parses its text into the date components; its check box is an option.
    ServicesDialogues.FinInpBox = [](const QString& texte, bool caseVisible, bool caseCochee) {
        OPNEW::DecouperDateHeure(texte);
        if (caseVisible) {
            OptInt[260] = caseCochee ? 1 : 0;
            OPNEW::LireEcrireOptions(false, true);
        }
    };
    OptionsVoisins::services.ConstruireMenus = [] { A2::ConstruireMenus(); };
    CDNewReg::ServicesInstall.VerifierDossierCartes = &GestionOptions::VerifierDossierCartes;
    // The first-run installation shows its progress in the busy window, under the busy pointer.
    // The busy pointer counts its requests: it is asked once per installation.
    static bool pointeurInstallation = false;
    CDNewReg::ServicesInstall.Progression = [](const QString& legende, const QString& fichier, double fraction) {
        if (!pointeurInstallation) Visual::SetPointeurSouris(11);
        pointeurInstallation = true;
        if (ServicesDialogues.AfficherAttente) ServicesDialogues.AfficherAttente(legende, fichier, fraction);
    };
    CDNewReg::ServicesInstall.Fin = [] {
        if (ServicesDialogues.FermerAttente) ServicesDialogues.FermerAttente();
        if (pointeurInstallation) Visual::SetPointeurSouris(0);
        pointeurInstallation = false;
    };
}

bool Demarrer(FenetreDemarrage& f)
{
    InstallerServicesPrincipaux();
    // Traces of the command line.
    TraceStop2 = LigneCommande.toUpper().contains(QStringLiteral("STOP2"));
    if (TraceStop2) ModeTrace = false;
    NomFichierCourant = QStringLiteral(" ");
    InitDemarrage(f);
    HautOnglets = 8;
    BasOnglets = HautOnglets + 17;
    EvenementsBloques = true;
    if (f.Montrer) f.Montrer();
    EvenementsBloques = false;
    if (Metro::ServicesPanneaux.DessinerBandesLaterales) Metro::ServicesPanneaux.DessinerBandesLaterales();
    DossierCourant = DossierProgramme;
    PanneauFonctions = PanneauDepart(RegKeys::LireOption(QStringLiteral("Metr1Idx")));
    if (f.Tailler)
        f.Tailler(A2::TaillerFenetrePrincipale(LigneCommande, CodeDemarrage, f.ecranLargeur, f.ecranHauteur));
    if (CDNewReg::PremierLancementVersion()) CDNewReg::InstallerFichiersListe();
    DialogueAnnule = false;
    // File settings, user folders, options and Temp.Do0 (the foundations read them in this order).
    // A first start keeps the file settings' defaults in a new Fichiers.dat.
    const bool reglagesPresents = QFileInfo::exists(DossierDocuments + QStringLiteral("Velmor_Options/Fichiers.dat"));
    InitialiserFondations();
    if (!reglagesPresents) A2::LireEcrireFichiers(true);
    // The texts' language across interface languages: kept where the user chose one, else the
    // interface's; the user is told when it changes.
    LangueTextesDepart::Appliquer(!reglagesPresents);
    GestionOptions::MemoCommandeCliquee(false);
    GR1::LireRapportEcran();
    TempsEte().InitEte();
    DateFichierEte = -2451545.0;
    Ete::ChoisirFichiersAtlas();
    // The summer-time data checked and the country list of the entry forms built from them.
    S0A::VerifierBaseEte(false);
    // A new user's usual place: where the computer's time zone points to.
    LieuHabituelDepart::Appliquer(!reglagesPresents);
    ChargerCartesDepart();
    // The palette layout is chosen before the chart state takes its starting values.
    PaletteOnglets = ServicesPalette.ChoisirPalette && ServicesPalette.ChoisirPalette();
    // Inner sequence.
    if (!OuvrirFichiersEphemerides()) return false;
    // The options, their recovery and the name tables were made with the foundations.
    for (const char* point : {"A10c", "A10c1", "A10c2"}) Controle(f, ModeTrace, QString::fromLatin1(point));
    GestionListeCarte::ChargerListePoints(DossierProgramme + QStringLiteral("PosCarte.dat"));
    Controle(f, ModeTrace, QStringLiteral("A10c3"));
    EtatInitial();
    // The entry form is loaded by the entry windows when first opened.
    for (const char* point : {"A10c4", "A10c5", "A10c6", "A10c10"}) Controle(f, ModeTrace, QString::fromLatin1(point));
    if (f.CreerFenetreCarte) f.CreerFenetreCarte();
    AssurerSurfacesDispatch();
    Controle(f, ModeTrace, QStringLiteral("A10c11"));
    A2::AfficherAccueil(true);
    Controle(f, ModeTrace, QStringLiteral("A10c12"));
    // The options were loaded and checked once, with the foundations.
    for (const char* point : {"A11", "A12", "A13", "A14"}) Controle(f, ModeTrace, QString::fromLatin1(point));
    // The help of the language (its texts are loaded): a missing general or summer-time help is
    // told once here.
    if (ServicesDispatch.VerifierFichiersAide) ServicesDispatch.VerifierFichiersAide();
    A2::ConstruireMenus();
    if (f.MenusConstruits) f.MenusConstruits();
    Controle(f, ModeTrace, QStringLiteral("A15"));
    if (ServicesPalette.ConstruirePalette) ServicesPalette.ConstruirePalette(true);
    Controle(f, ModeTrace, QStringLiteral("A16"));
    // No document is shown yet: the File menu's save, copy and print items wait for one.
    AS::ActiverMenusFichier(-1);
    Controle(f, ModeTrace, QStringLiteral("A17a"));
    Controle(f, ModeTrace, QStringLiteral("A17b"));
    Controle(f, TraceStop2, QStringLiteral("2@ Après Bandes Latèrales"));
    if (ServicesPalette.MontrerPalette) ServicesPalette.MontrerPalette(PaletteOnglets);
    // Start codes 1 and 2: the chart files of an earlier version are brought into the chart folder.
    if (CodeDemarrageInitial == 1 || CodeDemarrageInitial == 2) GestionOptions::VerifierDossierCartes();
    Controle(f, TraceStop2, QStringLiteral("2@ Avant Sphère ou carte"));
    // The start chart is drawn at the size its window keeps: a layout left for later would shrink
    // the window while the chart is drawn, and cut the lines written along its lower edge.
    if (f.Disposer) f.Disposer();
    AppliquerModeDepart(Fichiers[43]);
    Controle(f, TraceStop2, QStringLiteral("2@ Après Sphère ou carte"));
    // The function screen and the tip of the day, when the user asked for them.
    if (CodeDemarrageInitial != 952 && RegKeys::LireOption(QStringLiteral("Metr1Activate")) == QLatin1String("Yes")) {
        Controle(f, TraceStop2, QStringLiteral("2@ Avant PelwickPicClick"));
        if (ServicesDispatch.AfficherFenetre) ServicesDispatch.AfficherFenetre(QStringLiteral("FrmMetro1"), QString());
        Controle(f, TraceStop2, QStringLiteral("2@ Après PelwickPicClick"));
    }
    if (AS1FO::TitreCommande(417) && RegKeys::LireOption(QStringLiteral("Tips at Startup")) == QLatin1String("Yes")) {
        LigneCarteCourante.clear();
        if (ServicesDispatch.AfficherFenetre) ServicesDispatch.AfficherFenetre(QStringLiteral("frmAstuce"), QString());
    }
    Controle(f, TraceStop2, QStringLiteral("2@ Après Astuces"));
    MenusPopup::PopUpMenusLoad();
    Controle(f, TraceStop2, QStringLiteral("2@ Après PopUpMenusLoad"));
    GestFichiers::DateFichier date = VERSION::DateFichier(DossierEte + QStringLiteral("Ete11.dat"));
    DateFichierEte = GestFichiers::JourJulienDeDate(date);
    Controle(f, TraceStop2, QStringLiteral("2@ fin MDI Form Load"));
    return true;
}

}  // namespace Demarrage

namespace A2 {

bool NettoyerFichiersTemporaires()
{
    if (DossierLocal.contains(QStringLiteral("Velmor11"))) {
        QDir d(DossierLocal);
        for (const QString& f : d.entryList({QStringLiteral("*.tmp")}, QDir::Files)) d.remove(f);
    }
    if (!DossierTemp.contains(QStringLiteral("Velmor11"))) return false;
    QDir d(DossierTemp);
    for (const QString& f : d.entryList(QDir::Files | QDir::Hidden | QDir::System)) d.remove(f);
    // The private temporary folder (made for this run only) goes with its contents.
    return d.removeRecursively();
}

void Quitter()
{
    // The plain pointers come back first, then the temporary files go and the help closes.
    Visual::ChargerCurseurs(0, 1);
    NettoyerFichiersTemporaires();
    if (FermerAide) FermerAide();
    Ressources::ChargerLangue(false);
    if (TerminerProgramme) TerminerProgramme();
}

void AfficherAccueil(bool premier)
{
    if (CommandePrecedente != 0 && CommandePrecedente != kAucuneCommande) return;
    if (CommandeCarte != 0) return;
    SurfaceDessin* s = Surfaces.fenetre[0];
    if (!s) return;
    const int16_t mode = ModeAffichage;
    ModeAffichage = 0;
    auto* hasard = QRandomGenerator::global();
    if (premier) {
        NombreNiveauxFenetre = 1;
        NiveauCourant = 0;
        EvenementsBloques = true;
        AS::ReinitNiveaux();
        if (ServicesDispatch.PreparerFenetreCarte) ServicesDispatch.PreparerFenetreCarte(false);
        else s->Cls();   // the dispatch's own picture: cleared as a chart window's would be
        EvenementsBloques = false;
        // Preparing the chart window points the surfaces at its pictures: the frame is measured
        // and the glyphs drawn on the picture now shown, not on the one read before.
        s = Surfaces.fenetre[0];
        if (!s) {
            ModeAffichage = mode;
            return;
        }
        CadreAccueil.Largeur = s->ScaleWidth();
        CadreAccueil.Hauteur = s->ScaleHeight();
        CadreAccueil.Gauche = static_cast<int16_t>(Vb::CInt(s->ScaleLeft() + 0.05 * CadreAccueil.Largeur));
        CadreAccueil.Haut = static_cast<int16_t>(Vb::CInt(s->ScaleTop() + 0.05 * CadreAccueil.Hauteur));
        CadreAccueil.Largeur *= 0.9f;
        CadreAccueil.Hauteur *= 0.9f;
    }
    if (++CadreAccueil.Compteur >= 15) {
        CadreAccueil.Compteur = 0;
        s->Cls();
    }
    s->SetDrawWidth(static_cast<int16_t>(2.5 * hasard->generateDouble()) + 1);
    const bool boutons = RegKeys::LireOption(QStringLiteral("Metr1Activate")) == QLatin1String("Yes");
    for (int k = 0; k < 2; ++k) {
        int32_t couleur = GestionCouleurs::CouleurAleatoire();
        if (boutons && Voisins.GetCouleurPalette) couleur = Voisins.GetCouleurPalette(-1);
        double r[5];
        for (double& x : r) x = hasard->generateDouble();
        const auto code = static_cast<int16_t>(static_cast<int>(31 * r[0]) - 12);
        GR1::DessinerSymbole(code, CadreAccueil.Gauche + static_cast<float>(r[1]) * CadreAccueil.Largeur,
                             CadreAccueil.Haut + static_cast<float>(r[2]) * CadreAccueil.Hauteur,
                             static_cast<float>(2 + 5 * r[3]), static_cast<float>(20 + 120 * r[4]), couleur);
    }
    s->Refresh();
    // The first drawing ends the start-up: the current options file is read again, so that the
    // session starts from what it holds, but for the texts' language that this start chose (and
    // told the user about), which the file does not hold yet.
    if (premier) {
        const Restaurer<int16_t> langueTextes(OptInt[180]);
        OPNEW::LireEcrireOptions(false, false);
    }
    ModeAffichage = mode;
}

QString TexteEtatTransfert(int16_t etat)
{
    switch (etat) {
    case 1: return Ressources::Texte(4052);
    case 9: return Ressources::Texte(4053);
    case 11: return Ressources::Texte(4054);
    default: return QString();
    }
}

}  // namespace A2

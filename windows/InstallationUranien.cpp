#include "windows/InstallationUranien.h"

#include "astro/CalculTheme.h"
#include "tables/ProducteursUraniens.h"
#include "core/LangueTextes.h"
#include "core/Messages.h"
#include "drawing/Titres.h"
#include "texts/Abreviations.h"
#include "texts/CreationTexte.h"
#include "texts/DocumentTexte.h"
#include "texts/ModulesTexte.h"
#include "texts/Significations.h"
#include "astro/ThemesDerives.h"
#include "charts/DonneesCarte.h"
#include "shell/NiveauxCarte.h"
#include "shell/PostMenu.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "shell/FichiersReglages.h"
#include "charts/LigneCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "drawing/DessinCarte.h"
#include "drawing/ServicesMemoPopup.h"
#include "drawing/EtatTitres.h"
#include "shell/RequetesDessin.h"
#include "drawing/CadranUranien.h"
#include "drawing/EtatDessin.h"
#include "core/Dossiers.h"
#include "core/RegKeys.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "core/Vb.h"
#include "core/MiseEnForme.h"
#include "texts/ChoixTextes.h"
#include "texts/forms/FrmShowTextes.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/MandalaUranien.h"
#include "drawing/MenusOptionsCarte.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/ZonesClic.h"
#include "shell/ActionsMenus.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/GestionLangue.h"
#include "options/Options.h"
#include "techniques/CadreRapport.h"
#include "techniques/MandalaUranien.h"
#include "techniques/PicturesUraniennes.h"
#include "techniques/Uranien.h"
#include "windows/FrmHarmo.h"
#include "windows/FrmIndex.h"
#include "windows/FrmMultiAxial.h"
#include "windows/SourisCarte.h"
#include "windows/TableauDirections.h"
#include "windows/RapportMiPoints.h"
#include "windows/TextesUraniens.h"
#include "tables/ListesMiPoints.h"
#include "tables/LegendesColonnes.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace UranienFenetres {

namespace {

constexpr int16_t kCadranNatal = 415;
constexpr int16_t kAnalyseMultiAxiale = 460;
constexpr int16_t kMandala = 409;
constexpr int16_t kTableauDirections = 598;
constexpr int16_t kSoleilsFichier = 564;
constexpr int16_t kDirections90 = 419;
constexpr int16_t kTexteMiPoints = 463;
constexpr int16_t kMesTextesUraniens = 449;
constexpr int16_t kMiPointsUraniens = 413;
constexpr int16_t kReaffichage = 127;

// The entered data of slot 3 as the slots of command 419 were prepared (the transits' date), put
// back after the level-3 chart was computed.
DonneesCarte g_saisieSlot3Directions;
bool g_saisieSlot3Gardee = false;

// The mandala in the chart window being prepared; the file's message becomes the pending tip.
void DessinerMandalaNatal()
{
    SurfaceDessin* surface = GR1::SurfaceCourante();
    if (!surface || JourJulienSlot[0] == kSansDate) return;
    const DonneesMandala d = PreparerMandala();
    Dessin::DessinerMandala(*surface, d);
    GR1::RafraichirSurface();
    // With its option the mandala shows the table of its pictures beside it.
    if (OptInt[156] == 1 && ModeAffichage == 0 && ServicesDispatch.GenererTableau) {
        const Restaurer<int16_t> mode(ModeAffichage);
        ServicesDispatch.GenererTableau(626);
    }
    if (!d.config.astuce.isEmpty() && ServicesDispatch.MettreAstuceEnAttente)
        ServicesDispatch.MettreAstuceEnAttente(QStringLiteral("Y001"), d.config.astuce);
}

// The multi-axial analysis: its dialog (skipped while the command is shown again), then the
// pictures table of the chosen combination; Cancel builds nothing.
void AnalyseMultiAxiale()
{
    DialogueAnnule = false;
    if (!SansDialogues && !ReaffichageEnCours && !FrmMultiAxial::Regler()) {
        DialogueAnnule = true;
        return;
    }
    if (ServicesDispatch.GenererTableau) ServicesDispatch.GenererTableau(kAnalyseMultiAxiale);
}

// The 90-degree dial of the natal chart in the chart window being prepared.
void DessinerCadranNatal()
{
    SurfaceDessin* surface = GR1::SurfaceCourante();
    if (!surface) return;
    SlotCourant = 0;
    if (JourJulienSlot[0] == kSansDate) return;
    // A new dial rests its pointer; the enlarged view, the printer and a redisplay keep it.
    if (ModeAffichage == 0 && CommandeCourante != kReaffichage) Visual::ReposerAiguillesCadran();
    {
        // The chart computed with the dial's own selection: the hypothetical planets are part of
        // the dial, its rings and its midpoints.
        const Uranian::ModeDial dial;
        TypeDessinCarte = 13;
        Uranian::FixerHarmoniqueDial();
        ASTHEME::CalculerThemeCommande(78, 0);
    }
    TypeDessinCarte = 13;
    ParametresDessinCarte p;
    p.typeDessin = 13;
    p.slotsNiveaux = {0, -1, -1};
    p.commandes = {kCadranNatal, kCadranNatal, kCadranNatal};
    p.aspects = false;
    PeintreRoue(*surface, p);
    GR1::RafraichirSurface();
}

// Command 564: the Sun positions of the charts of the current chart file on the 90-degree dial, in
// a chart window prepared here (`preparer`: the command's run) or by the caller (its figure drawn
// again, as in the enlarged view).
void DessinerSoleilsFichier(bool preparer)
{
    const QString chemin = (Fichiers[19] + Fichiers[18]).trimmed();
    if (chemin.isEmpty() || !QFileInfo(chemin).isFile()) return;   // no chart file: nothing is drawn
    if (LirePositionsSoleilFichier(chemin) == 0) return;
    TypeDisposition = 0;
    NombreImagesFenetre = 1;
    NiveauCourant = 0;
    NombreNiveauxFenetre = 1;
    if (preparer && ModeAffichage == 0) {
        CommandeFenetre = CommandeCarteFenetre = CommandeCarte;
        CommandeFenetreActive = CommandeCarte;
        FenetreCarteActive = true;
        CommandeTableau = kAucuneCommande;
    }
    if (preparer && ServicesDispatch.PreparerFenetreCarte) ServicesDispatch.PreparerFenetreCarte(true);
    SurfaceDessin* surface = GR1::SurfaceCourante();
    if (surface) {
        TypeDessinCarte = 13;
        ParametresDessinCarte p;
        p.typeDessin = 13;
        p.slotsNiveaux = {0, -1, -1};
        p.commandes = {kSoleilsFichier, kSoleilsFichier, kSoleilsFichier};
        p.aspects = false;
        PeintreRoue(*surface, p);
        GR1::RafraichirSurface();
    }
    if (preparer && ServicesDispatch.FinaliserFenetreCarte) ServicesDispatch.FinaliserFenetreCarte();
}

// Command 419: the natal chart, its solar-arc directions and its transits as rings round the
// 90-degree dial, the levels computed in dial mode (the hypothetical planets directed and transiting
// with the others). The enlarged view and the printer draw the charts already computed, the window
// prepared by their caller, the pointer where the user left it.
void AfficherCarte90()
{
    const Restaurer<int16_t> commandeCarte(CommandeCarte), commandeCourante(CommandeCourante);
    const bool redessin = ModeAffichage == -1 || ModeAffichage == 7;
    {
        const Uranian::ModeDial dial;
        TypeDessinCarte = 13;
        Uranian::FixerHarmoniqueDial();
        if (!redessin) {
            SlotCourant = 0;
            ASTHEME::CalculerThemeCommande(78, 0);
            CommandeCarte = kDirections90;
            AS::NombreNiveauxCommande(kDirections90);
            ASTHEME::LancerCalcul();
            // A new chart puts the pointers back at rest (a redisplay keeps them).
            if (CommandeCourante != kReaffichage) Visual::ReposerAiguillesCadran();
        }
        if (ModeAffichage == 0) {
            CommandeFenetre = CommandeCarteFenetre = kDirections90;
            CommandeFenetreActive = kDirections90;
            FenetreCarteActive = true;
            if (ServicesDispatch.PreparerFenetreCarte) ServicesDispatch.PreparerFenetreCarte(true);
        }
        int16_t anneaux = 0;
        for (int16_t c : CommandesNiveaux)
            if (c != kNiveauVide) ++anneaux;
        NombreAnneaux = std::clamp<int16_t>(anneaux, 1, 3);
        TypeDessinCarte = 13;
        CommandeCarte = CommandeCourante = kDirections90;
        AS::TracerCarte();
        GR1::RafraichirSurface();
    }
    if (ModeAffichage == 0) {
        if (ServicesDispatch.FinaliserFenetreCarte) ServicesDispatch.FinaliserFenetreCarte();
        CarteCalculee = true;
    }
}

// Commands 463 and 449: the interpretation of the natal chart's planetary pictures, from Halvek's
// Uranian module (463, family 3) or from the user's Uranian texts (449, family 5, the starting
// copy in Velmor_Rtf that the user rewrites), in the text language, shown in the family's text
// window with its panel. The module's choice line (shared by the two families) names the points C
// whose pictures are written; a line that ticks none yet ticks them all. Halvek's texts follow
// their author's method: their pictures are found with his orb of 1 degree on the 16th harmonic
// (start codes 163 and 164 leave the user's orb) and the title says so; the user's own orb of the
// dials is theirs again afterwards.
void TexteMiPointsNatal(int16_t commande)
{
    const int16_t famille = commande == kMesTextesUraniens ? 5 : 3;
    const bool auteur = famille == 3 && CodeDemarrage != 163 && CodeDemarrage != 164;
    const float orbeUtilisateur = Uranian::GetOrbeHarmonique(16);
    struct RemettreOrbe {
        bool actif;
        float orbe;
        ~RemettreOrbe()
        {
            if (actif) Uranian::SetOrbeHarmonique(16, orbe);
        }
    } remettre{auteur, orbeUtilisateur};
    if (auteur) Uranian::SetOrbeHarmonique(16, 1);
    CommandePrecedente = commande;
    FamilleTextes = famille;
    LangueTextes = OptInt[180] != 0 ? OptInt[180] : LangueCourante;
    GestionShowTextes::InitAbreviations(LangueTextes);
    GestionShowTextes::ChoisirModuleParFamille(FamilleTextes);
    GestionShowTextes::SetFichierModule(LangueTextes);
    if (FichierTexteCourant.isEmpty()) {
        Messages::Afficher(Ressources::Texte(1574), NomModuleTexte + GestionShowTextes::CodeLangueModule(LangueTextes));
        return;
    }
    QString& ligne = Fichiers[size_t(LigneChoixModule)];
    // A line never saved: what the panel ticks the first time (every box but the keys-only one).
    if (!ligne.contains(u'1')) ligne = ChoixTextes::LigneHlvChk(ChoixTextes::ChargerHlvChk(ligne));
    if (!ligne.mid(4, 22).contains(u'1')) {
        ligne = ligne.leftJustified(26, u'0');
        for (int i = 4; i < 26; ++i) ligne[i] = u'1';
    }
    const QString titre =
        famille == 5 ? TI::GetNomCompletCarte(0) + QStringLiteral(" - ") + Ressources::Texte(4348)
                     : Ressources::TexteParametres(4294, {QStringLiteral("|1"), TI::GetNomCompletCarte(0)}) +
                           (auteur ? MiseEnForme::EntreParentheses(Ressources::Texte(4046)) : QString());
    GestionRTF::InitDocument();
    GestionShowTextes::CreerTexte(FrmShowTextes::ClefsEnTableau(), false, 14, titre);
}

// The pointer of the current level at an angle, and the chart window drawn again.
void TournerCadran(float angle, bool apercu = false)
{
    const Restaurer<bool> apercuCadran(Dessin::ApercuCadran);
    Dessin::ApercuCadran = apercu;
    const size_t n = size_t(std::clamp<int16_t>(NiveauCourant, 0, 3));
    Visual::ZonesClic.angleCadran[n] = angle;
    AS::TracerCarte();
    GR1::RafraichirSurface();
}

}  // namespace

int16_t LirePositionsSoleilFichier(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QStringList lignes = QString::fromUtf8(f.readAll()).split(u'\n');
    f.close();
    // The chart of slot 0 and everything its loading changes come back whole.
    const Ancien::InstantaneTheme theme = Ancien::InstantaneTheme::Prendre();
    const Restaurer<int16_t> slot(SlotCourant), carte(CommandeCarte);
    std::vector<double> positions{0.0};
    std::vector<QString> libelles{GestionOptions::NomPoint(17)};
    for (const QString& brute : lignes) {
        if (positions.size() >= 16) break;
        const QString ligne = QString(brute).remove(u'\r');
        const qsizetype virgule = ligne.indexOf(u',');
        if (virgule < 0) continue;
        bool erreur = false;
        SlotCourant = 0;
        SA::ChargerLigneCarte(true, 0, ligne, erreur);
        if (JourJulienSlot[0] == kSansDate) continue;
        ASTHEME::CalculerThemeCommande(78, 0);
        const double soleil = LongitudePoint[0][0];
        if (!std::isfinite(soleil) || soleil == kSansValeur) continue;
        libelles.push_back(QString::number(positions.size()) + u'-' + ligne.left(virgule + 9));
        positions.push_back(soleil);
    }
    theme.Remettre();
    PositionsSoleilFichier = positions;
    // The points of the dial are the Sun of each chart, named after their charts.
    PointPositionsFichier = 0;
    for (size_t k = 0; k < NomsCartesPositions.size(); ++k)
        NomsCartesPositions[k] = k < libelles.size() ? libelles[k] : QString();
    NbPositionsSoleilFichier = int16_t(positions.size());
    return NbPositionsSoleilFichier;
}

// The record of the mandala of the natal chart: the chart computed with the dial's point selection
// (the hypothetical planets) on copies, so that the user's points, options and chart come back
// whole; the pictures of the three axes on the 22.5-degree dial with an orb of 1 degree.
DonneesMandala PreparerMandala()
{
    DonneesMandala d;
    const Ancien::InstantaneTheme theme = Ancien::InstantaneTheme::Prendre();
    {
        const Uranian::ModeDial dial;
        SlotCourant = 0;
        ASTHEME::CalculerThemeCommande(78, 0);
        const std::vector<int16_t> codes = Uranian::CodesListe(
            Uranian::ListePointsUraniens(false, QStringLiteral("00"), true, QStringLiteral("-1"), 1));
        if (AxesMandalaFixes == 0) PointsAxesMandala = {0, 4, 100};
        const Uranian::ResultatPictures r = Uranian::CalculerPictures(0, 1.0f, codes, {}, 16, true);
        d.axes = PointsAxesMandala;
        d.positionsAxes = PositionsAxesMandala;
        d.compteurs = r.compteurs;
    }
    theme.Remettre();
    const int16_t langue = OptInt[180] > 0 ? OptInt[180] : LangueCourante;
    d.config = Uranian::ChargerConfigMandala(DossierProgramme, GestionLangue::CodeLangue(langue));
    d.echelle = OptInt[194] > 0 ? float(OptInt[194]) / 100 : 1.0f;
    d.imprimante = ModeAffichage == 7;
    d.vueAgrandie = ModeAffichage == -1;
    // The size of the texts set in the advanced options (the drawing takes 100 outside 10..1000).
    const double taille = Vb::Val(RegKeys::LireOption(QStringLiteral("Mandala Size Font")));
    d.taillePolice = std::isfinite(taille) && taille >= 10 && taille <= 1000 ? float(taille) : 100.0f;
    return d;
}

void Installer()
{
    TextesUraniens::Installer();
    // The title block asks whether an ordinary chart is drawn as a dial, and the dial's size option.
    ServicesDesTitres.EstCadranNonUranien = [] { return AS::EstCadranNonUranien(); };
    ServicesDesTitres.OptionCadranCourant = [] { return AS::OptionCadranCourant(); };
    // The points of a dial point's formulas: the Uranian list (the Sun positions of a chart file
    // on command 564).
    Visual::ServicesMemoPopup.ListePointsFormule = [](bool depuisFichier, int16_t point) {
        return Uranian::ListePointsFormule(depuisFichier, point);
    };
    // The graduated rings and the 4-degree ticks of the wheels' dial rings are the dial's own.
    ServicesRoue.DessinerGraduationsDial = [](float harmonique, float taille, double rotation, float r1, float r2,
                                              int32_t clair, int32_t couleur) {
        SurfaceDessin* surface = GR1::SurfaceCourante();
        if (!surface) return;
        const Dessin::RepereRoue repere;
        Dessin::GraduationsAnneau g;
        g.harmonique = harmonique;
        g.taille = taille;
        g.angle = rotation;
        g.rayon = r1;
        g.rayonLibelles = r2;
        g.exterieur = r2 > r1;
        g.couleur = couleur;
        g.couleurLibelles = couleur;
        (void)clair;
        g.echelle = EchelleCarte;
        Dessin::GraduationsCadran(*surface, g);
    };
    ServicesRoue.DessinerTraitsDial = [](float taille, double rotation, float rayon, float longueur) {
        SurfaceDessin* surface = GR1::SurfaceCourante();
        if (!surface) return;
        const Dessin::RepereRoue repere;
        Dessin::TraitsCadran(*surface, rotation, rayon, double(longueur) * taille, CouleurTraitRoue);
    };
    RapportMiPoints::Installer();
    // Command 419 keeps the entered data of slot 3 while its slots are prepared, and puts them back
    // after the level-3 chart; every level-3 chart leaves its entered data for the chart window.
    ASTHEME::ServicesCalculInstalles().GarderDonneesSlot3 = [] {
        g_saisieSlot3Directions = S0A::GetDonneesCarte(3);
        g_saisieSlot3Gardee = true;
    };
    {
        ASTHEME::ServicesDerives derives = ASTHEME::ServicesDerivesInstalles();
        derives.ConserverSaisieNiveau3 = [] {
            DonneesNiveau3 = S0A::GetDonneesCarte(3);
            // Only the record kept for the directions of this run: another chart's slot 3 is its own.
            if (!GardeReaffichage && g_saisieSlot3Gardee && CommandePrecedente == kDirections90)
                S0A::SetDonneesCarte(3, g_saisieSlot3Directions);
        };
        ASTHEME::InstallerServicesDerives(std::move(derives));
    }
    ServicesDispatch.DessinerFigure = [suivant = ServicesDispatch.DessinerFigure](int16_t commande) {
        if (commande == kCadranNatal) DessinerCadranNatal();
        else if (commande == kMandala) DessinerMandalaNatal();
        else if (commande == kSoleilsFichier) DessinerSoleilsFichier(false);
        else if (commande == kDirections90) AfficherCarte90();
        else if (suivant) suivant(commande);
    };
    // The mandala's axis popup: the clicked axis takes the point of the row (rows of the Uranian code
    // list, three digits a code) and the mandala is drawn again; the axes are the user's from now on.
    ServicesActionsMenus.ChangerAxeMandala = [](int16_t axe, int16_t index) {
        const QString codes = Uranian::ListeCodesPoints(true);
        if (axe < 0 || axe > 2 || index < 0 || 3 * index + 3 > codes.size()) return;
        bool lu = false;
        const int code = codes.mid(3 * index, 3).toInt(&lu);
        if (!lu) return;
        AxesMandalaPrecedents[size_t(axe)] = PointsAxesMandala[size_t(axe)];
        PointsAxesMandala[size_t(axe)] = int16_t(code);
        AxesMandalaModifies = true;
        AxesMandalaFixes = 1;
        DessinerMandalaNatal();
    };
    // The rows of the chart background menu that need no list: on the mandala's window the axis
    // choice opened on its third axis (24), the initial axes taken back (25) or the axes before
    // the last choice exchanged with the present ones (26), each drawn again as the user's own;
    // and the chart's significations in detail in the pop-up window (3, shown while command 357
    // is available).
    ServicesActionsMenus.ActionSansListe = [](int16_t genre) {
        switch (genre) {
        case 3:
            if (ServicesActionsMenus.AfficherPopUpTexte)
                ServicesActionsMenus.AfficherPopUpTexte(false, Ressources::Texte(2543),
                                                        Significat::EvaluerSignifications(true));
            break;
        case 24: Visual::AfficherChoixAxe(2); break;
        case 25:
        case 26:
            if (genre == 25) {
                AxesMandalaPrecedents = PointsAxesMandala;
                PointsAxesMandala = AxesMandalaInitiaux;
            } else {
                std::swap(PointsAxesMandala, AxesMandalaPrecedents);
            }
            AxesMandalaFixes = 1;
            DessinerMandalaNatal();
            break;
        default: break;
        }
    };
    // The harmonic midpoint dialog before the tables of 91, 93 and 188; the index dialog before 295.
    ServicesDispatch.AfficherFormulaire = [suivant = ServicesDispatch.AfficherFormulaire](const QString& nom) {
        if (nom == QLatin1String("FrmHarmo")) return FrmHarmo::Regler();
        if (nom == QLatin1String("FrmIndex")) return FrmIndex::Regler();
        return suivant ? suivant(nom) : true;
    };
    // The interpretation of the natal chart's planetary pictures, from Halvek's module or the user's.
    ServicesDispatch.AfficherTexte = [suivant = ServicesDispatch.AfficherTexte](int16_t commande) {
        if (commande == kTexteMiPoints || commande == kMesTextesUraniens) TexteMiPointsNatal(commande);
        else if (suivant) suivant(commande);
    };
    // The multi-axial analysis and the batch table of directions, run by the dispatcher among the
    // commands of their own.
    ServicesDispatch.ExecuterAutre = [suivant = ServicesDispatch.ExecuterAutre](int16_t commande) {
        if (commande == kAnalyseMultiAxiale) AnalyseMultiAxiale();
        else if (commande == kTableauDirections) Korbel::TableauDirections();
        else if (commande == kSoleilsFichier) DessinerSoleilsFichier(true);
        else if (suivant) suivant(commande);
    };
    // Start code 261: the point clicked outside the dial's disc is looked up in the midpoint list
    // of the chart, its name between brackets, in place of turning the dial to it.
    Visual::ServicesSouris.AfficherTableauCadran = [] {
        const int16_t point = Visual::IndexZoneTrouvee;
        const Restaurer<bool> recalcul(RecalculDepuisCarte);
        const Restaurer<int16_t> survole(PointSurvole), courante(CommandeCourante);
        RecalculDepuisCarte = true;
        PointSurvole = point;
        CommandeCourante = kMiPointsUraniens;
        if (ServicesDispatch.GenererTableau) ServicesDispatch.GenererTableau(kMiPointsUraniens);
    };
    Visual::ServicesSouris.DessinerCadran = [](bool apercu, float angle) {
        TournerCadran(angle, apercu);
    };
    // The dial's item menu: the pointer set at typed degrees, folded onto the dial.
    ServicesActionsMenus.DessinerDial = [](bool montrer, bool drapeau, double angle) {
        (void)montrer;
        (void)drapeau;
        TournerCadran(float(angle));
    };
    ServicesActionsMenus.ReduireAuDial = [](double angle) { return double(Uranian::ReduireAuDial(float(angle))); };
    ServicesRoue.DecalageDial = &Uranian::DecalageDial;
    // The chords of the dial face (start code 306): the plain midpoints of the slot's Uranian
    // points on the dial's harmonic, each given by its two points.
    ServicesRoue.MiPointsCadran = [](int16_t slot, float harmonique) {
        std::vector<std::pair<double, double>> paires;
        const Restaurer<int16_t> a0(SlotsAspects[0]), a1(SlotsAspects[1]), c(SlotAspecte);
        SlotsAspects[0] = SlotsAspects[1] = SlotAspecte = slot;
        GestionListe::ListePoints liste;
        GestionListe::DemandeMiPoints d;
        d.genre = 93;
        d.harmonique = harmonique;
        GestionListe::AjouterMiPointsListe(liste, d);
        for (const GestionListe::PointListe& r : liste.Records()) {
            const int16_t a = int16_t(r.Codes[0]) - 48, b = int16_t(r.Codes[1]) - 48;
            if (a == b) continue;   // a point with itself is no chord
            paires.emplace_back(Uranian::LongitudePointUranien(a, slot), Uranian::LongitudePointUranien(b, slot));
        }
        return paires;
    };
    // The points of the wheels' dial rings are drawn as the dial draws its own.
    ServicesRoue.DessinerPointDial = &Dessin::PointDialRoue;
    Visual::ServicesSouris.HarmoniqueCadran = [] { return Uranian::HarmoniqueDial(TypeDessinCarte); };
    // The midpoint lines drawn on a clicked point of a dial: the Uranian points of the chart and
    // the orb of the harmonic.
    Visual::ServicesSouris.ListePointsUraniens = [] {
        std::vector<std::pair<int16_t, double>> points;
        const QString liste = Uranian::ListePointsUraniens(false, QStringLiteral("00"), true, QString(), 1);
        for (int i = 0; i + 1 < liste.size(); i += 2) {
            const int16_t code = int16_t(liste.mid(i, 2).toInt());
            const double l = Uranian::LongitudePointUranien(code, SlotCourant);
            if (l != kSansValeur) points.emplace_back(code, l);
        }
        return points;
    };
    Visual::ServicesSouris.OrbeHarmonique = &Uranian::GetOrbeHarmonique;
}

}  // namespace UranienFenetres

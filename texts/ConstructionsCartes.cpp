/*
 * Computes the charts a text needs and turns them into paragraph keys in section 0: comparisons of
 * two charts, return charts by house, degree texts and the summary of up to three charts. The
 * Ajouter functions of the first three compute first, then call the matching Clefs function, which
 * reads the longitudes and cusps left in the slots and can also run alone on charts already there.
 * In two-chart keys each code is followed by the mark of its slot, "°" for slot 0 and "^" for the
 * other. Everything works through shared state such as SlotCourant, SlotsAspects and the current
 * command, so the order of calls matters.
 */
#include "texts/ConstructionsCartes.h"

#include "astro/Aspects.h"
#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/ListesPoints.h"
#include "options/Options.h"
#include "techniques/DominantesTextes.h"
#include "techniques/Forces.h"
#include "techniques/ReglesTraditionnelles.h"
#include "texts/Abreviations.h"
#include "texts/ConstructionNatale.h"
#include "texts/EnteteTexte.h"
#include "texts/CreationTexte.h"
#include "texts/DocumentTexte.h"
#include "texts/ModulesTexte.h"
#include "texts/RecherchesModules.h"
#include "texts/Substitution.h"

#include <QDate>
#include <QLocale>
#include <QSet>
#include <cmath>

namespace GestionShowTextes {

namespace {

// One degree in radians; the longitudes of the slots are in radians and are divided by this to get
// degrees.
constexpr double kDegre = 3.14159265358979323846 / 180.0;

// Unlike the helper of the same name in the natal builder, this one gives points 15 and 18 their
// own entries.
QString A(int16_t p) { return TableAbreviations[p]; }
QString S(int16_t signe) { return TableAbreviations[signe - 12]; }
QChar Marque(int16_t slot) { return slot == 0 ? QChar(0x00b0) : QChar(u'^'); }
bool Choisi(int16_t groupe) { return ChoixGroupe(groupe) == QStringLiteral("1"); }

// The key after a title made of its caption.
void AjouterClefTitree(const QString& clef)
{
    const auto& l = GestionTextes::ServicesListes.LibelleClefTexte;
    const QString titre = l ? l(QStringLiteral(" - "), clef) : clef;
    GestionRTF::AjouterTitreParagraphe(0, titre, FichierTexteCourant);
    GestionRTF::AjouterParagraphe(true, 0, clef, FichierTexteCourant, titre);
}

int16_t Maison(int16_t slotMaisons, double longitude)
{
    // The current slot is switched to the chart that owns the houses for the call and then put
    // back, so callers can mix the houses of two charts freely.
    const int16_t garde = SlotCourant;
    SlotCourant = slotMaisons;
    const int16_t h = I8::MaisonDeLongitude(slotMaisons, true, 0, longitude);
    SlotCourant = garde;
    return h;
}

// The aspect class of the aspect found between two points, "" when none has a class.
QString AspectEntre(int16_t slotA, int16_t a, int16_t slotB, int16_t b, bool angles)
{
    QString vide1, vide2;
    if (!ASP::ChercherAspect(-26, slotA, a, LongitudePoint[size_t(slotA)][size_t(a)], vide1, slotB, b,
                             LongitudePoint[size_t(slotB)][size_t(b)], vide2))
        return {};
    // ChercherAspect leaves its result in AspectCourant and AngleAspectCourant, so both are read
    // before another search replaces them.
    CodeAspectTexte = AspectCourant;
    // Codes 4 and 7 become their rounded angle on three digits instead of "---", which tells them
    // apart in the key: an angle of -90.2 gives "090".
    if (angles && (AspectCourant == 4 || AspectCourant == 7))
        return QString::number(int(std::lround(std::fabs(AngleAspectCourant)))).rightJustified(3, u'0');
    return ClasseAspect(AspectCourant);
}

// Computes the chart of a command for a text.
void CalculerPourTexte(int16_t commande)
{
    // Both command variables are set before either way of computing and keep the new command
    // afterwards.
    CommandeCourante = commande;
    CommandeCarte = commande;
    if (ServicesCreation.CalculerCarteTexte) {
        ServicesCreation.CalculerCarteTexte(commande);
    } else {
        ASTHEME::PreparerSlotsCommande();
        ASTHEME::LancerCalcul();
    }
}

bool PlaneteNoeudLune(int16_t p) { return I8::EstPlanete(p) || p == 12 || p == 14; }

}  // namespace

void ClefsComparaison()
{
    const int16_t commande = CommandePrecedente;
    if (Choisi(1)) {
        SlotsAspects[0] = 2;
        SlotsAspects[1] = 0;
        for (int16_t a = 0; a <= 20; ++a) {
            if (!I8::EstPlaneteOuAngle(a) || !FC::PointSelectionne(false, 2, a, 2)) continue;
            // All ordered pairs are tried, a point with itself included, because the two come from
            // different charts: point 3 of slot 2 can aspect point 3 of slot 0.
            for (int16_t b = 0; b <= 20; ++b) {
                if (!I8::EstPlaneteOuAngle(b) || !FC::PointSelectionne(false, 0, b, 2)) continue;
                const QString fin = AspectEntre(2, a, 0, b, commande == 422);
                if (!fin.isEmpty()) AjouterClefTitree(A(a) + u'^' + A(b) + QChar(0x00b0) + fin);
            }
        }
    }
    if (commande != 442) return;
    // The house overlays: group 2 the natal points in the second chart's houses, group 3 the
    // reverse.
    for (const auto [groupe, place, maisons] : {std::tuple{2, 0, 2}, std::tuple{3, 2, 0}}) {
        // Each tuple holds the group, the slot of the points and the slot of the houses. Group 2
        // thus writes a slot 0 point marked "°" followed by a slot 2 house marked "^".
        if (!Choisi(int16_t(groupe))) continue;
        for (int16_t a = 0; a <= 20; ++a) {
            if (!I8::EstPlaneteOuAngle(a) || !FC::PointSelectionne(false, int16_t(place), a, 1)) continue;
            const int16_t h = Maison(int16_t(maisons), LongitudePoint[size_t(place)][size_t(a)]);
            if (h < 1 || h > 12) continue;
            AjouterClefTitree(A(a) + Marque(int16_t(place)) + CodeMaisonTexte(h) + Marque(int16_t(maisons)));
        }
    }
}

void AjouterClefsComparaison()
{
    CalculerPourTexte(85);
    ClefsComparaison();
}

void ClefsRevolution()
{
    // The loop below switches the second aspect slot between 0 and 2, so the caller's pair is kept
    // and restored at the end.
    const int16_t aspects[2] = {SlotsAspects[0], SlotsAspects[1]};
    SlotsAspects[0] = 2;
    const bool natal = Choisi(14), retour = Choisi(15);
    // A house is gone through twice when both partner charts are chosen. Points already seen keep
    // their placement keys from the first pass, and the second adds only aspects.
    QSet<int16_t> vus;
    for (int16_t i = 1; i <= 12; ++i) {
        // Groups 2 to 13 choose houses 1 to 12, hence the shift by one.
        if (!Choisi(int16_t(i + 1))) continue;
        const double cuspide = CuspesSlot[2][size_t(i - 1)];
        if (natal) {
            // The house of the slot 0 chart in which this slot 2 cusp falls.
            const int16_t n = Maison(0, cuspide);
            if (n >= 1 && n <= 12) AjouterClefTitree(CodeMaisonTexte(i) + u'^' + CodeMaisonTexte(n) + QChar(0x00b0));
        }
        AjouterClefTitree(CodeMaisonTexte(i) + u'^' + S(I8::SigneDeLongitude(cuspide)));
        for (const auto [actif, partenaire] : {std::pair{natal, 0}, std::pair{retour, 2}}) {
            if (!actif) continue;
            SlotsAspects[1] = int16_t(partenaire);
            // In the pass of slot 2 with itself the partner starts at t + 1, so point 20 would
            // have nothing left to pair with.
            const int16_t dernier = partenaire == 0 ? 20 : 19;
            for (int16_t t = 0; t <= dernier; ++t) {
                if (!PlaneteNoeudLune(t) || !FC::PointSelectionne(false, 2, t, 1)) continue;
                const double l = LongitudePoint[2][size_t(t)];
                if (Maison(2, l) != i) continue;
                if (!vus.contains(t)) {
                    vus.insert(t);
                    if (natal) {
                        const int16_t n = Maison(0, l);
                        if (n >= 1 && n <= 12) AjouterClefTitree(A(t) + u'^' + CodeMaisonTexte(n) + QChar(0x00b0));
                    }
                    if (retour) AjouterClefTitree(A(t) + u'^' + CodeMaisonTexte(i) + u'^');
                    AjouterClefTitree(A(t) + u'^' + S(I8::SigneDeLongitude(l)));
                }
                // Against slot 0 every partner is tried. Within slot 2 a pair is met once, from
                // its lower number: 2 with 5 but not 5 with 2, so the aspect stands under the
                // house of point 2.
                for (int16_t e = partenaire == 0 ? 0 : int16_t(t + 1); e <= 20; ++e) {
                    if (!PlaneteNoeudLune(e) || !FC::PointSelectionne(false, 0, e, 1)) continue;
                    const QString classe = AspectEntre(2, t, int16_t(partenaire), e, false);
                    if (!classe.isEmpty()) AjouterClefTitree(A(t) + u'^' + A(e) + Marque(int16_t(partenaire)) + classe);
                }
            }
        }
    }
    SlotsAspects[0] = aspects[0];
    SlotsAspects[1] = aspects[1];
}

void AjouterClefsRevolution()
{
    CalculerPourTexte(83);
    ClefsRevolution();
}

void ClefsMonomeres()
{
    static const char* const modules[] = {"Mono_Cha", "Mono_Leo", "Mono_The", "Mono_Vol"};
    const QString liste = GestionOptions::ListePointsTexte(SlotCourant, QStringLiteral(","));
    // Items are two digits and a comma. Testing i + 1 still accepts a last item without its comma:
    // "05,12" is read at 0 and at 3.
    for (qsizetype i = 0; i + 1 < liste.size(); i += 3) {
        bool ok = false;
        const int p = liste.mid(i, 2).toInt(&ok);
        if (!ok || p < 0 || p >= int(LongitudePoint[0].size())) continue;
        double degres = LongitudePoint[size_t(SlotCourant)][size_t(p)] / kDegre;
        // The double remainder also brings negative longitudes into the circle: -10 becomes 350.
        degres = std::fmod(std::fmod(degres, 360.0) + 360.0, 360.0);
        // Degrees are numbered from 1 to 360, or from 0 to 359 with start code 349: 15.4 gives
        // "016", or "015" with that code.
        const int d = int(std::floor(degres)) + (CodeDemarrage == 349 ? 0 : 1);
        const QString nom = GestionOptions::NomPoint(int16_t(p));
        for (int16_t m = 0; m < 4; ++m) {
            // The module name is set before the choice is tested, because ChoixGroupe answers for
            // the current module; modules 0 to 3 are its groups 1 to 4.
            NomModuleTexte = QString::fromLatin1(modules[m]);
            if (!Choisi(int16_t(m + 1))) continue;
            FichierTexteCourant = TrouverFichierModule(NomModuleTexte);
            GestionRTF::AjouterTitreParagraphe(0, nom, FichierTexteCourant);
            const QString clef = QString::number(d).rightJustified(3, u'0');
            GestionRTF::AjouterParagraphe(false, 0, clef, FichierTexteCourant, nom);
        }
    }
}

void AjouterClefsMonomeres()
{
    SlotCourant = 0;
    CommandeCourante = 78;
    ASTHEME::CalculerThemeNatal(0);
    ClefsMonomeres();
}

// Computes the charts only; no key is added here.
void CalculerTransitsTexte() { CalculerPourTexte(74); }

void CalculerProgressionsTexte() { CalculerPourTexte(71); }

namespace {

bool DansClasseCommande(const char* classe, int16_t commande)
{
    // Without the service no command belongs to a class, and NiveauDonnees falls back to its
    // general mapping.
    const auto& c = PO::ServicesSubstitution.DansClasse;
    return c && c(QString::fromLatin1(classe), commande);
}

// The chart level that choice g (2, 3 or 4: the first, second and third chart) of the summary
// reads, after the chart window's command.
int16_t NiveauDonnees(int16_t g)
{
    const int16_t fenetre = CommandeFenetre;
    // Command 637 reads level 2 for choice 3 and level 3 for the others. The composite class
    // simply shifts, so choices 2, 3 and 4 read levels 0, 1 and 2.
    if (fenetre == 637) return g == 3 ? 2 : 3;
    if (DansClasseCommande("composite-synastrie", fenetre)) return int16_t(g - 2);
    if (g == 2) return 0;
    if (g == 3) return CommandesNiveauxTexte[1] == 345 ? 2 : 1;
    return 3;
}

// The strengths of level l and the dominants' variables of its slot, for the "$$" codes of the
// strengths paragraph.
void ForcesDonnees(int16_t l)
{
    const int16_t commande = CommandeCourante, carte = CommandeCarte;
    // SlotCourant carries the level number while the strengths are computed, then the slot of that
    // level for the dominants. The two commands are restored, but SlotCourant stays on the level's
    // slot.
    SlotCourant = l;
    CommandeCourante = 70;
    CommandeCarte = CommandeFenetre;
    FORCES::CalculerForces();
    CommandeCourante = commande;
    CommandeCarte = carte;
    SlotCourant = SaisiesNiveaux[size_t(l & 3)];
    const std::vector<double> v = FORCES::DominantesPourTextes();
    for (size_t i = 0; i < v.size() && i < VariablesScript.size(); ++i) VariablesScript[i] = v[i];
}

}  // namespace

int16_t SlotSecondeCarteDonnees()
{
    const size_t l = size_t(NiveauDonnees(3) & 3);
    // Command 345 at this level, or a stored slot outside 0..3, falls back to slot 0.
    if (CommandesNiveaux[l] == 345) return 0;
    const int16_t slot = SaisiesNiveaux[l];
    return slot >= 0 && slot <= 3 ? slot : int16_t(0);
}

void AjouterSectionDonnees(int16_t a1, int16_t a2)
{
    // The module file is taken once on entry, so every paragraph of the summary carries the same
    // one.
    const QString module = FichierTexteCourant;
    if (Choisi(0)) {
        const QString date = GestionShowTextes::DateDuJourTexte();
        GestionRTF::AjouterParagraphe(false, 0, QStringLiteral("DATE|LE|") + date, module, {});
    }
    const QString recapitulatif = Ressources::TextePartie(4791, 1);
    for (int16_t g = 2; g <= 4; ++g) {
        if (!Choisi(g)) continue;
        const int16_t l = NiveauDonnees(g);
        SlotCourant = SaisiesNiveaux[size_t(l & 3)];
        SlotsAspects[0] = SlotsAspects[1] = 0;
        // The first chart has no level lines. For the others a1 and a2 reach the document through
        // these two keys alone, placed ahead of the chart's paragraphs.
        if (g >= 3) {
            GestionRTF::AjouterParagraphe(false, 0, QStringLiteral("~NIV1:") + QString::number(a1), module, {});
            GestionRTF::AjouterParagraphe(false, 0, QStringLiteral("~NIV2:") + QString::number(a2), module, {});
        }
        if (Choisi(5)) {
            const QString titre = Ressources::Texte(4182) + QStringLiteral("|TI|") + LibellesNiveauxDonnees[size_t(g)];
            GestionRTF::AjouterParagraphe(false, 0, titre, module, Ressources::Texte(4182));
        }
        static const char* const kMots[] = {"INFORMATIONS", "PLANETES", "MAISONS", "ASPECTS", "FORCES"};
        for (int16_t r = 6; r <= 10; ++r) {
            if (!Choisi(r)) continue;
            // The houses paragraph is left out for a level whose CentreSlot is not 0, even when
            // chosen.
            if (r == 8 && CentreSlot[size_t(l & 3)] != 0) continue;
            // The variables are filled just before the paragraph that needs them, since the
            // strengths of the next chart overwrite the same ones.
            if (r == 10) ForcesDonnees(l);
            // The level number ends the key, not the choice number: choice 3 reading level 2 gives
            // "PLANETES2".
            GestionRTF::AjouterParagraphe(false, 0, QString::fromLatin1(kMots[r - 6]) + QString::number(l), module,
                                          recapitulatif);
        }
    }
}

}  // namespace GestionShowTextes

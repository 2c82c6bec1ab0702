/*
 * Builds the dialog of a date search as a record of tabs and writes it back to the options.
 * Charger asks ReglerCommande for the tabs, then GererPanneaux fills one panel per technique; the
 * click and menu methods change the record. Verifier returns the first refusal, while
 * EnregistrerOptions refuses nothing and skips numbers that do not read, so Verifier belongs
 * before it. The option arrays are global: the estimates write the panels into them, compute, and
 * then restore a copy saved in a temporary file.
 */
#include "predictive/DialogueDates.h"
#include "predictive/CyclesGraphiques.h"
#include "astro/PointsConfigurables.h"
#include "atlas/EtatSaisie.h"
#include "charts/Saisie.h"

#include "core/CartesSlots.h"
#include "core/CatalogueCommandes.h"
#include "core/ChoixTableauRecherche.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "options/BoucleOptions.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/ListesPoints.h"
#include "options/MemoMenu.h"
#include "options/Options.h"
#include "options/OptionsFichier.h"
#include "options/Orbes.h"
#include "predictive/CyclesDeuxPlanetes.h"
#include "predictive/DatesPreparees.h"
#include "predictive/Recherche.h"
#include "predictive/TransitsProgramme.h"
#include "techniques/ReglesTraditionnelles.h"

#include <QFile>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

bool Parmi(int16_t c, std::initializer_list<int16_t> l) { return std::find(l.begin(), l.end(), c) != l.end(); }

// True as soon as one code of the second list is in the first; an empty second list gives false.
bool A(const std::vector<int16_t>& d, std::initializer_list<int16_t> l)
{
    for (const int16_t c : l)
        if (std::find(d.begin(), d.end(), c) != d.end()) return true;
    return false;
}

// Points of the date searches: the planets, the MC and the Ascendant.
bool EstPlaneteOuAngle(int16_t c) { return (c >= 0 && c <= 9) || c == 19 || c == 20; }

// The extra points 24 to 46 that a technique panel offers, by their kind. `ch` is the point's
// character in the technique's string `slotPoints`; where the technique takes such points, one it
// never chose ("9") is offered unticked ("0").
bool PointSupplementaireOffert(int16_t code, QChar lettre, int16_t slotPoints, int16_t commande, QChar& ch)
{
    // The result is true in each case, so callers can return it directly. When `oui` is false a
    // "9" stays, and ChargerPanneau then gives the point no box although it was offered here.
    const auto offrir = [&ch](bool oui) {
        if (oui && ch == u'9') ch = u'0';
        return true;
    };
    if (FC::services.EstPointSecondaire && FC::services.EstPointSecondaire(code)) {
        // When the first asteroid name is empty, all secondary points are refused.
        if (NomsAsteroides[0].isEmpty()) return false;
        return offrir(slotPoints == 19 || slotPoints == 15 || (slotPoints == 16 && CodeDemarrage == 140) ||
                      (slotPoints == 13 && CodeDemarrage == 211 && I8::EstAsteroidePrincipal(code)));
    }
    // The table starts at code 24, so the caller must pass 24 to 46; ChargerPanneau tests that
    // range before it calls.
    const PointSupplementaire& r = TablePointsSupplementaires[size_t(code - 24)];
    const bool hypothetique = (r.Type == -17 && r.Code >= 71 && r.Code <= 78) || (r.Type == -12 && code >= 39);
    if (hypothetique) {
        if ((lettre == u'B' || lettre == u'X') && commande != 408) return false;
        // Letters other than A get a true result here as well, but a point marked "9" then keeps
        // that mark and receives no box.
        return offrir(lettre == u'A' || commande == 408);
    }
    if (Voisin::EstPointLune(code)) {
        if (CodeDemarrage != 290 || (commande != 121 && commande != 621)) return false;
        return offrir(true);
    }
    if (r.Type == -1) {   // an Arabic part
        if (CodeDemarrage != 303 || commande != 121) return false;
        return offrir(true);
    }
    return false;
}

// The fixed width matters to ListeAspectsMenu, whose reader steps through the text by position: 7
// becomes "07".
QString Deux(int16_t c) { return QStringLiteral("%1").arg(c, 2, 10, QChar(u'0')); }

// The codes of a list written two or three digits a code.
std::vector<int16_t> Codes(const QString& liste, int largeur)
{
    std::vector<int16_t> r;
    // An incomplete group at the end is dropped. With a width of 3, "019120" gives 19 and 120.
    for (int i = 0; i + largeur <= liste.size(); i += largeur) r.push_back(int16_t(liste.mid(i, largeur).toInt()));
    return r;
}

// Multiplying before dividing keeps each step a whole number, since after step i the value is
// itself a number of combinations. For 5 points in groups of 3 it runs 3, 6, 10. Fewer points than
// the group needs give 0.
int64_t Combinaisons(int64_t n, int k)
{
    if (k < 0 || n < k) return 0;
    int64_t r = 1;
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
}

}  // namespace

namespace DialogueDates {

// A command with its own case gets a fixed letter, tabs and event flags. The default case leaves
// `lettre` null; LegendeTechnique reads that as the general mode, and Charger then takes the
// opening letter from OptInt[98].
ReglageCommande ReglerCommande(int16_t p, int32_t codeDemarrage, const std::function<bool(int16_t)>& disponible)
{
    ReglageCommande r;
    // In order: the tab opened first, the tabs from left to right, whether the column presentation
    // exists, whether the presentation choice is shown, and the searches whose captions and
    // options apply.
    auto regler = [&r](char16_t lettre, const char* onglets, bool colonnes, bool presentation,
                       std::vector<int16_t> drapeaux) {
        r.lettre = QChar(lettre);
        r.onglets = QString::fromLatin1(onglets);
        r.colonnes = colonnes;
        r.presentation = presentation;
        r.drapeaux = std::move(drapeaux);
    };
    switch (p) {
    case 35: regler(u'T', "TN", false, false, {}); break;
    case 98: regler(u'X', "XN", true, true, {98}); break;
    case 99: case 121: case 621: regler(u'X', "XN", true, true, {121}); break;
    case 103: regler(u'X', "XN", true, true, {103}); break;
    case 106: regler(u'T', "TN", true, true, {106}); break;
    case 112: case 524: regler(u'P', "PN", codeDemarrage == 2, codeDemarrage == 2, {112}); break;
    case 113: case 595: regler(u'A', "A", false, true, {113}); break;
    case 120: regler(u'N', "NTPX", false, false, {103, 384, 98, 121}); break;
    case 186: case 596: regler(u'A', "AN", true, true, {186}); break;
    case 187: regler(u'B', "B", false, true, {187}); break;
    case 310:
        regler(u'A', "A", false, false, {});
        // Command 310 carries no search flag, so this mark is what tells ChargerPanneau to strip
        // panel 1 of its duration, orbs, events and aspects.
        r.levers = true;
        break;
    case 359: regler(u'B', "B", false, false, {359}); break;
    case 384: regler(u'X', "XN", true, true, {384}); break;
    case 385: regler(u'B', "B", false, false, {385}); break;
    case 395: regler(u'B', "BN", true, true, {395}); break;
    case 396: regler(u'B', "BN", false, true, {396}); break;
    case 397: regler(u'B', "BN", true, true, {397}); break;
    case 400: regler(u'A', "AN", false, false, {400}); break;
    case 401: regler(u'B', "BN", true, false, {401}); break;
    case 405: regler(u'T', "TN", false, false, {}); break;
    case 408: regler(u'B', "BN", true, true, {121}); break;
    case 457: regler(u'A', "AN", false, false, {186}); break;
    case 601: regler(u'A', "A", false, true, {601}); break;
    case 602: regler(u'A', "AN", true, true, {602}); break;
    default: {
        // The general mode: every command that can run now.
        auto ok = [&disponible](int16_t c) { return disponible && disponible(c); };
        std::vector<int16_t> d;
        for (const int16_t c : {310, 113, 601, 187, 359, 385, 186, 602, 400, 395, 401, 396, 397, 103, 384, 98, 112})
            if (ok(c)) d.push_back(c);
        // One code stands for a group from here on: 106 also covers 405, and 121 also covers 621,
        // 99 and 408. The tests for tabs and captions below rely on that.
        if (ok(106) || ok(405)) d.push_back(106);
        if (ok(121) || ok(621) || ok(99) || ok(408)) d.push_back(121);
        if (p == 296) {
            const QString& choix = OptStr[8];
            // The places count from 1 in the string of OptStr[8], and one "1" among them is
            // enough. Search 113 is kept when place 1 or place 14 holds "1"; places past the end
            // count as not chosen.
            auto pris = [&choix](const std::vector<int>& positions) {
                for (const int i : positions)
                    if (i <= choix.size() && choix.at(i - 1) == u'1') return true;
                return false;
            };
            // Vectors, not initializer lists: the arrays behind a list stored in a container end
            // with the statement that builds it.
            const std::vector<std::pair<int16_t, std::vector<int>>> positions{
                {113, {1, 14}}, {187, {2}}, {186, {3, 13}}, {106, {4}}, {103, {5}}, {98, {6}}, {121, {7, 8}},
                {112, {9}}, {359, {10}}, {384, {11}}, {385, {12}}, {395, {15}}, {396, {16}}, {397, {17}}};
            std::vector<int16_t> gardes;
            for (const int16_t c : d) {
                if (c == 310) continue;
                // These two have no row in the table of places, so they are kept without asking
                // the string.
                if (c == 601 || c == 602) {
                    gardes.push_back(c);
                    continue;
                }
                // A search without a row in the table, such as 400 or 401, matches nothing here
                // and drops out of the multiple search.
                for (const auto& [commande, pos] : positions)
                    if (commande == c && pris(pos)) gardes.push_back(c);
            }
            d = gardes;
        }
        // True when 310 can run and none of the listed searches can; a single one of them brings
        // the full panel back.
        r.levers = A(d, {310}) && !A(d, {113, 601, 187, 359, 385, 186, 602, 395, 396, 397});
        // The order of these tests is the order of the tabs. With searches 187 and 106 alone the
        // result is "TBN": 106 brings T and N, 187 brings B.
        QString o;
        if (A(d, {112})) o += u'P';
        if (A(d, {113, 601, 186, 602})) o += u'A';
        if (A(d, {106})) o += u'T';
        if (A(d, {187, 359, 385, 395, 396, 397})) o += u'B';
        if (A(d, {103, 384, 98, 121})) o += u'X';
        if (A(d, {106, 112, 103, 384, 98, 121, 186, 602})) o += u'N';
        r.onglets = o;
        r.drapeaux = d;
        break;
    }
    }
    return r;
}

QChar Modele::LettreCourante() const
{
    // Tabs count from 1. A number outside the tabs gives a null character, which callers have to
    // expect.
    return ongletCourant >= 1 && ongletCourant <= lettres.size() ? lettres.at(ongletCourant - 1) : QChar();
}

bool Modele::CasesListesActives() const
{
    return presentation == kCodesPresentation[0] || presentation == kCodesPresentation[1];
}

QString Modele::LegendePointsNatal() const
{
    const int16_t p = commandePrecedente;
    // The three commands with a caption of their own are tested first, so the third level changes
    // the caption only for the others.
    const int32_t carte = p == 120 ? 1210 : p == 400 ? 3563 : p == 401 ? 1353 : niveau3 ? 4474 : 1346;
    return Ressources::Texte(carte) + QStringLiteral(", ") + Ressources::Texte(2544) + SuffixeLibelle;
}

QString Modele::LegendeTechnique(int16_t t) const
{
    // Captions that list the searches of a tab are made in the general mode only. With a fixed
    // command most tabs return an empty text, the exceptions being panel 1 in its `levers` form
    // and panel 4.
    const auto T = [](int32_t n) { return Ressources::Texte(n); };
    const bool general = reglage.lettre.isNull();
    const auto drapeau = [this](int16_t c) { return A(reglage.drapeaux, {c}); };
    // A prefix, then the searches of the tab between double quotes, joined by " &&".
    const auto joindre = [&T](int32_t prefixe, const QStringList& parts) {
        QString r = T(prefixe) + QStringLiteral(" :");
        for (int i = 0; i < parts.size(); ++i) r += (i > 0 ? QStringLiteral(" &&") : QString()) + parts[i];
        return r;
    };
    // The directions of tabs B and X: the pair of charts searched, with its kinds in parentheses.
    const auto directions = [&](int32_t prefixe, std::initializer_list<std::pair<int16_t, int32_t>> entreDirections,
                                std::initializer_list<std::pair<int16_t, int32_t>> versNatal) {
        // Each entry pairs a search with the text of its kind. With 187 and 385 flagged on tab B,
        // the first group shows texts 3547 and 3549 in its parentheses. A group without a flagged
        // search is left out whole, so no empty parentheses appear.
        QStringList parts;
        for (const auto& [groupe, nom] : {std::pair{entreDirections, 3361}, std::pair{versNatal, 3540}}) {
            QStringList genres;
            for (const auto& [commande, genre] : groupe)
                if (drapeau(commande)) genres << T(genre);
            if (!genres.isEmpty())
                parts << MiseEnForme::EntreGuillemets(T(nom)) + QStringLiteral(" (") +
                             genres.join(QStringLiteral(", ")) + u')';
        }
        return joindre(prefixe, parts);
    };
    switch (t) {
    case 1: {
        if (reglage.levers) return T(2562);
        if (!general) return {};
        QStringList parts;
        // 601 is tested before 113, so when both are flagged only the longer caption is used.
        if (drapeau(601)) parts << MiseEnForme::EntreGuillemets(T(1822) + u' ' + T(3104));
        else if (drapeau(113)) parts << MiseEnForme::EntreGuillemets(T(1822));
        if (drapeau(186) || drapeau(602)) parts << MiseEnForme::EntreGuillemets(T(1821));
        return joindre(1209, parts);
    }
    case 2:
        if (!general) return {};
        return directions(1209, {{187, 3547}, {359, 3548}, {385, 3549}},
                          {{395, 3547}, {396, 3548}, {397, 3549}, {121, 3550}});
    case 3:
        if (!general) return {};
        return joindre(3541, {MiseEnForme::EntreGuillemets(T(1821))});
    case 4:
        return commandeCarte == 524 ? legendeFenetre : T(2530) + SuffixeLibelle;
    case 5:
        if (!general) return {};
        return directions(3541, {}, {{103, 3547}, {98, 3548}, {384, 3549}, {121, 3550}});
    default: return {};
    }
}

bool Modele::MenuAspectsOffert() const
{
    // Panels 0 and 6, the natal points and the tab "1", hold no aspects, and command 310 has none
    // to choose.
    const int16_t t = PanneauCourant();
    return t != 0 && t != 6 && commandePrecedente != 310;
}

bool Modele::MenuPointsOffert() const { return PanneauCourant() != 6; }

bool Modele::NumeroMoisActif() const { return CasesListesActives() || presentation == kCodesPresentation[2]; }

// The natal tab N is panel 0 and the tab "1" is panel 6; the numbers between are the techniques
// that index `panneaux`.
int16_t Modele::PanneauCourant() const
{
    const QChar l = LettreCourante();
    if (l == u'N') return 0;
    if (l == u'1') return 6;
    return DAT1::NumeroTechnique(l);
}

// The order inside matters: the setting of the command decides the tabs, the tabs decide which
// natal points and panels exist, and the presentation has to be known before ChoisirSens or a
// panel changes it.
void Modele::Charger(int16_t precedente, int16_t carte, const DAT1::ContexteEvenements& evenements,
                     const std::function<bool(int16_t)>& disponible)
{
    *this = Modele{};
    commandePrecedente = precedente;
    commandeCarte = carte;
    m_evenements = evenements;
    reglage = ReglerCommande(precedente, CodeDemarrage, disponible);
    QChar lettre = reglage.lettre;
    titre = Ressources::Texte(2518);
    // The general mode opens on the tab that EnregistrerOptions stored last.
    if (lettre.isNull()) lettre = QChar(OptInt[98]);
    lettres = reglage.onglets;
    if (precedente != 405 && precedente != 120) lettres += u'1';
    const int position = lettres.indexOf(lettre);
    // When the wanted letter is not among the tabs, the first one is opened.
    ongletCourant = int16_t(position >= 0 ? position + 1 : 1);

    dureeMultiOfferte = precedente == 296 || carte == 457;
    texteDureeMulti = carte == 457 ? 4216 : 2552;
    dureeMulti = QString::number(DAT1::DureeAffichee(OptInt2[54]));
    // A search starts from the second level's moment unless another command left it there (a
    // partner's birth, a return's moment): the search then proposes today.
    momentLaisse = Saisie::MomentLaisse(1, carte);
    if (momentLaisse) {
        const double jour = JourJulienSlot[1];
        // Slot 1 holds today's date only while the text is made; the saved day goes back at once,
        // so opening the dialog does not move the chart.
        JourJulienSlot[1] = Saisie::JourPresentUT();
        dateDebut = GestionOptions::DateTexteCarte(1, true, QStringLiteral("."), QString());
        JourJulienSlot[1] = jour;
    } else {
        dateDebut = GestionOptions::DateTexteCarte(1, true, QStringLiteral("."), QString());
    }

    // Presentation.
    presentations = {true, carte != 408, reglage.colonnes, carte != 106,
                     carte == 106 && (CodeDemarrage == 212 || CodeDemarrage == 213)};
    // Under start code 285 only the first presentation survives, unless OptInt2[251] is 100.
    if (CodeDemarrage == 285 && OptInt2[251] != 100) std::fill(presentations.begin() + 1, presentations.end(), false);
    // The stored code is accepted only when it belongs to a presentation offered now; otherwise
    // the dialog falls back to 0.
    presentation = 0;
    for (size_t i = 0; i < kCodesPresentation.size(); ++i)
        if (presentations[i] && kCodesPresentation[i] == OptInt[91]) presentation = OptInt[91];
    presentationVisible = reglage.presentation;
    const bool avecN = lettres.contains(u'N');
    jourSemaine = OptInt[223] != 0;
    numeroMois = OptInt[224] != 0;
    gaucheDroite = OptInt[266] != 0;
    positionsOffertes = !AS::DansClasseCommande("dialogue-dates-sans-positions", carte);
    positions = OptInt[88] != 0;
    ageOffert = avecN;
    age = OptInt[233] != 0;
    aspectsNatalsOfferts = !AS::DansClasseCommande("dialogue-dates-sans-aspects-natals", precedente);
    aspectsNatals = OptInt[218] != 0;
    const bool avecTheme = AS::DansClasseCommande("recherche-avec-theme", carte)
                           || (CodeDemarrage == 295 && AS::DansClasseCommande("recherche-avec-theme-295", carte));
    maison2Offerte = avecTheme && avecN;
    maison2 = OptInt[234] != 0;
    // The box for house 1 depends on the one for house 2 and is further withheld from the
    // directions.
    maison1Offerte = maison2Offerte && !AS::DansClasseCommande("recherche-directions", carte);
    maison1 = OptInt[235] != 0;
    profectionsDiurnesOffertes = carte == 99;
    profectionsDiurnes = OptInt[221] != 0;
    natalGeocentriqueOffert = CodeDemarrage == 266 && carte == 602;
    natalGeocentrique = false;
    niveau3Offert = AS::DansClasseCommande("dialogue-dates-niveau3", precedente);
    // Like natalGeocentrique above, this choice begins unticked at each opening and is not read
    // from a stored option.
    niveau3 = false;
    legendeNiveau3 = DX::EstRechercheFenetreMemo(carte)
                         ? QStringLiteral("Calculer aspects avec thème de la dernière carte")
                         : Ressources::Texte(4804);
    converseOffert = AS::DansClasseCommande("dialogue-dates-converse", precedente);
    converse = ConverseTableauSuivant;
    saisieOfferte = precedente == 310;
    significateursOfferts = AS::DansClasseCommande("recherche-directions", carte);
    methodeTertiaireOfferte = carte != 120 && A(reglage.drapeaux, {384, 385, 397});
    // A stored value other than 0 and 1 ticks neither item and stays as it is unless one is chosen.
    methodeTertiaire = OptInt[49] == 0 || OptInt[49] == 1 ? OptInt[49] : int16_t(-1);

    // Tab P.
    if (lettres.contains(u'P')) {
        presetsOfferts = carte != 120;
        // Stored values out of range are pulled to the nearest limit, and saving then writes that
        // limit. The method is the exception: an unknown one shows as -1 and leaves its slot
        // untouched.
        mondZod = std::clamp<int16_t>(OptInt[46], 0, 1);
        methode = OptInt[45] >= 0 && OptInt[45] <= 2 ? OptInt[45] : int16_t(-1);
        latitude = std::clamp<int16_t>(OptInt[48], 0, 5);
        cle = std::clamp<int16_t>(OptInt[47], 0, 6);
        // Called after the presentation has been set, because sense 2 resets and hides it.
        ChoisirSens(std::clamp<int16_t>(OptInt[44], 0, 2));
    }

    // Tab N.
    if (avecN) {
        avecOrbeOffert = precedente == 120;
        // The slot holds the opposite of the box: 1 means without orb.
        avecOrbe = OptInt2[180] != 1;
        const QString offerts = GestionOptions::ListeCodesPointsOfferts(2, CodeDemarrage == 182, 1);
        const bool helio = AS::DansClasseCommande("aspectarian-helio", carte);
        for (const int16_t c : Codes(offerts, 2)) {
            CasePoint b;
            b.code = c;
            b.legende = GestionOptions::NomPoint(c);
            // A point of body code 186 is never a natal target; the heliocentric aspectarians
            // hide the points they cannot take.
            const int16_t corps = c >= 24 && c <= 46 ? TablePointsSupplementaires[size_t(c - 24)].Code : c;
            const bool refuseHelio = helio && !CyclesGraphiques::PointSelectionnableHelio(c);
            // Three conditions enable the box, and the tick needs an enabled box besides the mark
            // in OptStr[9]. Saving rebuilds that string from the ticks, so a disabled point is not
            // among those passed on.
            b.actif = DAT1::LirePoint(OptStr[10], c) == DAT1::EtatPoint::Choisi && corps != 186 && !refuseHelio;
            b.visible = !refuseHelio;
            b.coche = b.actif && DAT1::LirePoint(OptStr[9], c) == DAT1::EtatPoint::Choisi;
            natals.push_back(b);
        }
    }

    // While the flag is up, CliquerPoint stores a tick and stops there. The former value is put
    // back rather than false, so a load started inside another load does not end the outer one.
    const bool chargement = ChargementEnCours;
    ChargementEnCours = true;
    GererPanneaux(true);
    ChargementEnCours = chargement;

    // One point at a time for the transits over a chart file.
    if (carte == 457) {
        // The first ticked box stays and the later ones are cleared: ticks on boxes 2, 5 and 7
        // leave 2.
        bool vu = false;
        for (CasePoint& b : panneaux[1].points) {
            if (b.coche && vu) b.coche = false;
            vu = vu || b.coche;
        }
    }
    for (int16_t n : {int16_t(1), int16_t(2)})
        if (panneaux[size_t(n)].present && carte != 310 && carte != 296) EstimerCalculs(n);
}

// Sense 2 allows the plain list only. Since it also hides the choice, EnregistrerOptions leaves
// OptInt[91] alone. Going back to another sense shows the choice again, but the presentation
// remains 0 until one is chosen.
void Modele::ChoisirSens(int16_t s)
{
    sens = s;
    if (s == 2) {
        presentation = 0;
        presentationVisible = false;
    } else {
        presentationVisible = reglage.presentation;
    }
}

QString Modele::RegleOrbe(int16_t t) const
{
    if (t < 1 || t > 5) return {};
    const Panneau& p = panneaux[size_t(t)];
    // Only orb kind 0 works with a percentage, so the other kinds have no rule to show.
    if (!p.orbesOfferts || p.genreOrbe != 0) return {};
    bool lu = false;
    const double pourcent = p.coefficient.trimmed().toDouble(&lu);
    if (!lu) return {};
    const float trigone = GestionOptions::GetOrbeAspect(5);
    const auto angle = [](double degres) { return MiseEnForme::FormatAngleSimple(float(std::fabs(degres)), 41); };
    // The text gets the percentage, the full orb of aspect 5 and the reduced one. A full orb of 8°
    // with 50 per cent gives 4°.
    return Ressources::TexteParametres(8996, {QStringLiteral("|1"), QString::number(pourcent), QStringLiteral("|2"),
                                              angle(trigone), QStringLiteral("|3"), angle(trigone * pourcent / 100.0)});
}

void Modele::ChoisirGenreOrbe(int16_t t, int16_t genre)
{
    if (t < 1 || t > 5) return;
    panneaux[size_t(t)].genreOrbe = genre;
    // The flag belongs to the whole dialog, not to the panel, so the last call decides. A
    // presentation of 1 falls back to 0 when the list with two dates is no longer available.
    listeDeuxDatesActive = commandeCarte != 98 && genre != 2;
    if (!listeDeuxDatesActive && presentation == 1) presentation = 0;
}

bool Modele::DateDebutValide() const
{
    return !GestionOptions::DateTexteCarte(-1, false, QStringLiteral("."), dateDebut).isEmpty();
}

// One walk serves both directions: true fills the panels from the options, false writes the panels
// and the start date into them. The false direction is also used for estimates and presets, whose
// callers look after what must be restored or loaded again.
void Modele::GererPanneaux(bool charger)
{
    for (int16_t t = 1; t <= 5; ++t) {
        const DAT1::SlotsTechnique s = DAT1::CodesTechniqueDates(t, commandeCarte, commandePrecedente);
        // The point string of the primary directions is completed before the tab test, so this
        // happens even when tab P is not shown.
        if (t == 4) OptStr[13] = DAT1::CompleterPointsPrimaires(OptStr[13]);
        if (!lettres.contains(s.lettre)) continue;
        if (charger) ChargerPanneau(t);
        else LirePanneau(t);
    }
    if (!charger) {
        // The start date: a valid one becomes slot 1's date (checked by Verifier).
        if (DateDebutValide()) GestionOptions::DateTexteCarte(1, false, QStringLiteral("."), dateDebut);
    }
}

// Rebuilds one panel from nothing. CodesTechniqueDates supplies the option indexes for its points,
// duration, sort, orbs and aspects; LirePanneau later uses the same indexes to write back. Each
// `Offert` field set here also decides whether LirePanneau stores that part.
void Modele::ChargerPanneau(int16_t t)
{
    Panneau& p = panneaux[size_t(t)];
    p = Panneau{};
    p.present = true;
    p.codes = DAT1::CodesTechniqueDates(t, commandeCarte, commandePrecedente);
    const QChar lettre = p.codes.lettre;
    const int16_t c = commandeCarte;
    const bool levers = reglage.levers && t == 1;
    const bool sans457 = c != 457;

    // Declination box (A and B), hidden.
    p.declinaisonOfferte = t == 1 || t == 2;
    p.declinaison = OptInt[113] == 1;

    // Points.
    const QString& chaine = OptStr[p.codes.points];
    // The rows of one column; two columns make the room for points, so panel 1 holds 30 boxes,
    // panel 4 holds 24 and the others 28.
    p.lignes = t == 1 ? 15 : (t == 4 ? 12 : 14);
    // A copy of the string as loaded, in which each point that gets a box is overwritten with "x".
    // LirePanneau hands it over with the edited string, so points with and without a box can be
    // told apart.
    p.vus = chaine;
    std::vector<int16_t> liste =
        Codes(GestionOptions::ListeCodesPointsOfferts(t == 4 ? 3 : 2, false, 1), t == 4 ? 3 : 2);
    // The significator codes need three digits, hence the wider list for panel 4; these three are
    // added after the offered points.
    if (t == 4) liste.insert(liste.end(), {119, 120, 121});
    bool dejaCoche = false;
    for (const int16_t code : liste) {
        const int i = int(p.points.size());
        // A place beyond the end of the string counts as "9", never chosen, and "9" gets no box
        // unless something below changes it.
        QChar ch = code < chaine.size() ? chaine.at(code) : QChar(u'9');
        // Under start code 501 only the first chosen point keeps its tick here; the next ones are
        // offered unticked.
        if (CodeDemarrage == 501 && c == 457 && ch == u'2' && dejaCoche) ch = u'0';
        if (code < 24 || code > 46) {
            // Point 16 has a box on tabs P and X only.
            if (code == 16 && lettre != u'P' && lettre != u'X') continue;
        } else if (!PointSupplementaireOffert(code, lettre, p.codes.points, c, ch)) {
            continue;
        }
        if (c == 457 && (code == 19 || code == 20)) continue;
        if (c == 106 && !EstPlaneteOuAngle(code)) continue;
        if (c == 405 && (code < 4 || code > 9)) continue;
        // The heliocentric aspectarians offer no point that a heliocentric chart cannot take (the
        // Moon, the nodes, the points of the hour...).
        if ((c == 601 || c == 602) && !CyclesGraphiques::PointSelectionnableHelio(code)) ch = u'9';
        // Refuses what no longer fits into two columns: with 15 rows, the point that would become
        // box 31 is turned away.
        if (i >= 2 * p.lignes && i > 20) ch = u'9';
        if (ch != u'0' && ch != u'1' && ch != u'2') continue;
        if (code < p.vus.size()) p.vus[code] = u'x';
        CasePoint b;
        b.code = code;
        // Codes from 119 on have no name of their own here and take that of the point they stand
        // for; the addition below then tells the two boxes apart.
        b.legende = GestionOptions::NomPoint(int16_t(code >= 119 ? Voisin::CodePointVersIndex(code) : code));
        if (code >= 119) b.legende += QStringLiteral(" (") + Ressources::Texte(2543) + u')';
        // The transits of an angle are sought one day long: said in a smaller caption.
        if (t == 3 && Voisin::EstAngle(code) && commandePrecedente != 120) {
            b.legende += QStringLiteral(" (1 ") + Ressources::Texte(2199) + u')';
            b.taillePolice = 8;
        }
        // The box in the last free place, index 29 with 15 rows, carries dots because later points
        // are refused.
        if (i == 2 * p.lignes - 1) b.legende += QStringLiteral("...");
        b.coche = ch != u'0';
        dejaCoche = dejaCoche || b.coche;
        p.points.push_back(b);
    }

    // Duration.
    p.dureeOfferte = c != 120 && sans457 && !levers && !(commandePrecedente == 296 && t <= 2);
    p.duree = QString::number(DAT1::DureeAffichee(OptInt2[p.codes.duree]));
    // Only these two cases offer a choice of unit. A slotUnite of 0 means there is none, and
    // LirePanneau then writes no unit.
    if (t == 1 && CodeDemarrage == 218 && AS::DansClasseCommande("dialogue-dates-jours-218", c)) p.slotUnite = 288;
    if (t == 5 && CodeDemarrage == 295 && AS::DansClasseCommande("dialogue-dates-jours-295", c)) p.slotUnite = 287;
    p.jours = p.slotUnite != 0 && OptInt2[p.slotUnite] != 0;

    // Sort.
    p.triOffert = p.codes.tri > 0 && c != 120 && sans457;
    p.tri = DAT1::TriCoche(OptStr[30], p.codes.tri);

    // Orbs.
    // The multiple search keeps its own length for the aspectarians: their times frame is hidden.
    p.orbesOfferts = sans457 && !levers && !(commandePrecedente == 296 && t <= 2);
    p.datesExactesOffertes = c != 405;
    p.datesExactesActives = c != 35;
    // For 405 a coefficient of 0 is replaced by 15 in the slot itself, before the text of the box
    // is made from it.
    if (c == 405 && OptInt2[p.codes.coefOrbe] == 0) OptInt2[p.codes.coefOrbe] = 15;
    p.coefficient = QString::number(OptInt2[p.codes.coefOrbe]);
    // The setter is used only where the orbs are shown, so that a hidden orb kind does not switch
    // the list with two dates on or off.
    if (p.orbesOfferts) ChoisirGenreOrbe(t, DAT1::GenreOrbeAffiche(c, OptInt2[p.codes.genreOrbe]));
    else p.genreOrbe = DAT1::GenreOrbeAffiche(c, OptInt2[p.codes.genreOrbe]);

    // Stellium orbs.
    p.amasOfferts = t == 1 && !levers && c != 457 && c != 400;
    if (p.amasOfferts) {
        // The slots are normalized first and the texts made from them, so the boxes show the
        // values that the slots now hold.
        OptInt2[26] = DAT1::OrbeAmasLongitude(OptInt2[26]);
        OptInt2[25] = DAT1::OrbeAmasDeclinaison(OptInt2[25]);
        const QChar virgule = QLocale().decimalPoint().at(0);
        p.amasLongitude = DAT1::TexteDixiemes(OptInt2[26], virgule);
        p.amasDeclinaison = DAT1::TexteDixiemes(OptInt2[25], virgule);
    }

    // Events.
    p.evenementsOfferts = !levers;
    if (p.evenementsOfferts) {
        OptStr[30] = DAT1::CompleterDrapeaux(OptStr[30]);
        // A copy of the context is completed for this panel; the member stays as Charger received
        // it, ready for the next load.
        DAT1::ContexteEvenements ctx = m_evenements;
        ctx.commandeCarte = c;
        ctx.commandePrecedente = commandePrecedente;
        ctx.ongletNatal = lettres.contains(u'N');
        for (const DAT1::EvenementOffert& e : DAT1::EvenementsTechnique(t, ctx)) {
            if (!e.active) {
                // An event that is not active gets no box, so its flag is cleared at once: nothing
                // in LirePanneau would reach it later.
                DAT1::EcrireDrapeau(OptStr[30], e.position, false);
                continue;
            }
            CaseEvenement b;
            b.position = e.position;
            b.visible = !e.cache;
            // A hidden event still has an entry, but unticked. LirePanneau therefore writes it
            // back as off.
            b.coche = !e.cache && DAT1::EvenementCoche(OptStr[30], e.position);
            const int32_t texte = DAT1::TexteEvenement(e.ligne);
            if (e.ligne == 0) {
                b.legende =
                    Ressources::TexteParametres(texte, {QStringLiteral("|1"), GestionOptions::NomNiveauCarte(0)});
            } else if (e.ligne == 2) {
                b.legende = CodeDemarrage == 414 && c == 106 && t == 3
                                ? Ressources::TextePartie(1253, 3)
                                : GestionOptions::NomSystemeTermes(OptInt[64]) + u' ' + Ressources::Texte(texte);
            } else if (texte != 0) {
                b.legende = Ressources::Texte(texte);
            }
            p.evenements.push_back(b);
        }
    }

    // Aspects, through the aspect grid of the options.
    p.aspectsOfferts = !levers;
    if (p.aspectsOfferts) {
        int16_t colonne = 0, compte = -1;
        const std::vector<GestionOptions::CaseAspect> cases =
            GestionOptions::DisposerGrilleAspects(lettre, 0, 240, 1 << 20, colonne, compte);
        for (const GestionOptions::CaseAspect& g : cases)
            p.aspects.push_back({g.index, g.code, g.tag, g.legende, g.coche});
        // The count returned by the grid is kept for each panel, because reading the boxes back
        // goes through one global index.
        p.dernierAspect = compte;
    }
}

// Writes back only the parts that the panel offered, so hidden settings keep their stored values.
// A number that does not read is skipped and the old one stays; refusing it is the work of
// Verifier.
void Modele::LirePanneau(int16_t t)
{
    Panneau& p = panneaux[size_t(t)];
    if (!p.present) return;
    const int16_t c = commandeCarte;

    if (p.declinaisonOfferte) OptInt[113] = p.declinaison ? 1 : 0;

    QString& chaine = OptStr[p.codes.points];
    for (const CasePoint& b : p.points) DAT1::EcrirePoint(chaine, b.code, b.coche);
    // Comes after the ticks are written and receives the marks collected in ChargerPanneau.
    DAT1::OublierPointsNonVus(chaine, p.vus);

    if (p.dureeOfferte) {
        const DAT1::LectureNombre d = DAT1::LireDuree(p.duree);
        if (d.valide) OptInt2[p.codes.duree] = d.valeur;
        if (p.slotUnite != 0) OptInt2[p.slotUnite] = p.jours ? 1 : 0;
    }
    if (p.triOffert) DAT1::EcrireDrapeau(OptStr[30], p.codes.tri, p.tri);
    if (p.orbesOfferts) {
        if (p.datesExactesOffertes) OptInt2[p.codes.genreOrbe] = p.genreOrbe;
        const DAT1::LectureNombre o = DAT1::LireCoefficientOrbe(p.coefficient);
        if (o.valide) OptInt2[p.codes.coefOrbe] = o.valeur;
    }
    if (p.amasOfferts) {
        const DAT1::LectureNombre l = DAT1::LireOrbeAmas(p.amasLongitude, DAT1::kAmasLongitudeMaxi);
        if (l.valide) OptInt2[26] = l.valeur;
        const DAT1::LectureNombre d = DAT1::LireOrbeAmas(p.amasDeclinaison, DAT1::kAmasDeclinaisonMaxi);
        if (d.valide) OptInt2[25] = d.valeur;
    }
    if (p.evenementsOfferts)
        for (const CaseEvenement& e : p.evenements) DAT1::EcrireDrapeau(OptStr[30], e.position, e.coche);
    if (p.aspectsOfferts) {
        // The panels share this global index. It takes the count of this panel for the read and is
        // then put back; an index without a box answers false.
        const int16_t garde = DernierIndexGrille;
        DernierIndexGrille = p.dernierAspect;
        int16_t compte = 0;
        GestionOptions::LireGrilleAspects(p.codes.lettre, [&p](int16_t i) {
            for (const CaseAspect& a : p.aspects)
                if (a.index == i) return a.coche;
            return false;
        }, compte);
        DernierIndexGrille = garde;
    }
    (void)c;
}

// Returns the first refusal in a fixed order: start date, common length, then each panel from 1 to
// 5, and last the moving points. The field name lets the window go back to the box concerned.
std::optional<Refus> Modele::Verifier() const
{
    const QString titreForm = titre;
    // The tabs "NTPX" belong to command 120; its start date is not checked, and it is not written
    // to slot 1 further down either.
    if (lettres != QStringLiteral("NTPX") &&
        GestionOptions::DateTexteCarte(-1, false, QStringLiteral("."), dateDebut).isEmpty())
        return Refus{Ressources::Texte(1548), titreForm, QStringLiteral("TxtDat")};
    if (dureeMultiOfferte) {
        const DAT1::LectureNombre d = DAT1::LireDuree(dureeMulti);
        if (!d.valide) return Refus{d.message, titreForm, QStringLiteral("TxtDur(0)")};
    }
    for (int16_t t = 1; t <= 5; ++t) {
        const Panneau& p = panneaux[size_t(t)];
        if (!p.present) continue;
        if (p.dureeOfferte) {
            const DAT1::LectureNombre d = DAT1::LireDuree(p.duree);
            if (!d.valide) return Refus{d.message, titreForm, QStringLiteral("TxtDur(%1)").arg(t)};
        }
        if (p.orbesOfferts) {
            const DAT1::LectureNombre o = DAT1::LireCoefficientOrbe(p.coefficient);
            if (!o.valide) return Refus{o.message, titreForm, QStringLiteral("TxtOrb(%1)").arg(t)};
            // For command 35 an orb of 0 reads well as a number but is refused all the same on
            // panel 3.
            if (commandePrecedente == 35 && t == 3 && o.valeur == 0)
                return Refus{Ressources::Texte(2569), titreForm, QStringLiteral("TxtOrb(3)")};
        }
        if (p.amasOfferts) {
            const DAT1::LectureNombre l = DAT1::LireOrbeAmas(p.amasLongitude, DAT1::kAmasLongitudeMaxi);
            if (!l.valide) return Refus{l.message, titreForm, QStringLiteral("TxtOrbAmas(1)")};
            const DAT1::LectureNombre d = DAT1::LireOrbeAmas(p.amasDeclinaison, DAT1::kAmasDeclinaisonMaxi);
            if (!d.valide) return Refus{d.message, titreForm, QStringLiteral("TxtOrbAmasDecli(1)")};
        }
    }
    // The aspectarians need a moving point, but for 113 and 595; the ephemeris of a secondary body
    // ticked must cover the start date with two steps to spare.
    const int16_t c = commandeCarte;
    if (AS::DansClasseCommande("aspectarian-point-mobile", c) && commandePrecedente != 35) {
        // The class of the command tells whether the moving points are on panel 2 or on panel 1.
        const Panneau& p = panneaux[AS::DansClasseCommande("aspectarian-troisieme-panneau", c) ? 2 : 1];
        const QString champ = QString::fromLatin1(p.codes.lettre == u'B' ? "PP" : "P1");
        // Taken before the start date goes into slot 1 for the ephemeris check; it lives to the
        // end of this block, so it also covers the early returns.
        CyclesDeuxPlanetes::GardeDateSlot1 garde;
        if (lettres != QStringLiteral("NTPX")) GestionOptions::DateTexteCarte(1, false, QStringLiteral("."), dateDebut);
        for (const CasePoint& b : p.points) {
            if (!b.coche) continue;
            if (const auto r = CyclesDeuxPlanetes::VerifierEphemeride(b.code, JourJulienSlot[1]))
                return Refus{r->message, r->titre, champ};
        }
        // Commands 113 and 595 may run without a ticked point, but a point ticked there still had
        // to pass the ephemeris check above.
        const bool un = std::any_of(p.points.begin(), p.points.end(), [](const CasePoint& b) { return b.coche; });
        if (!un && c != 113 && c != 595) return Refus{Ressources::Texte(1554), titreForm, champ};
    }
    return std::nullopt;
}

// Stores the whole record in the option slots and sets the globals that the search reads. It
// reports no refusal: a length that does not read, or an invalid date, leaves the earlier value.
void Modele::EnregistrerOptions()
{
    if (methodeTertiaireOfferte && methodeTertiaire >= 0) OptInt[49] = methodeTertiaire;
    if (dureeMultiOfferte) {
        const DAT1::LectureNombre d = DAT1::LireDuree(dureeMulti);
        if (d.valide) OptInt2[54] = d.valeur;
    }
    const QChar l = LettreCourante();
    if (!l.isNull()) OptInt[98] = int16_t(l.unicode());
    // Over a partner's chart or a return's moment the second level becomes the search's own, at
    // the natal place as a forecast's entry form puts it, and no longer bears the partner's names
    // (the couple's features would read that partner "born" on the search's first day).
    const bool dateValide = DateDebutValide();
    if (dateValide && momentLaisse) {
        // The names are cleared while the flag still says that the slot holds a person; the flag
        // itself goes down only after the panels are stored.
        if (NiveauxSaisie.PersonneSlot[1]) {
            NomSlot[1].clear();
            PrenomSlot[1].clear();
        }
        Saisie::PrendreMomentPresent(1, true);
    }
    // Comes after PrendreMomentPresent, so that the typed start date has the last word in slot 1.
    // In the other order the present moment would replace it.
    GererPanneaux(false);
    if (dateValide) {
        NiveauxSaisie.PersonneSlot[1] = false;
        NiveauxSaisie.RetourSlot[1] = false;
    }
    if (lettres.contains(u'N')) {
        std::vector<int16_t> choisis;
        for (const CasePoint& b : natals)
            if (b.coche) choisis.push_back(b.code);
        // The string is rebuilt from the ticked boxes alone, and avecOrbe goes back inverted, as
        // it was read.
        OptStr[9] = DAT1::ChainePointsNatals(choisis);
        if (avecOrbeOffert) OptInt2[180] = avecOrbe ? 0 : 1;
    }
    if (lettres.contains(u'P')) {
        OptInt[46] = mondZod;
        OptInt[44] = sens;
        if (methode >= 0) OptInt[45] = methode;
        OptInt[48] = latitude;
        OptInt[47] = cle;
    }
    // These boxes belong to the tab "1". Without that tab, as for commands 405 and 120, their
    // options keep their values.
    if (lettres.contains(u'1')) {
        OptInt[223] = jourSemaine ? 1 : 0;
        OptInt[224] = numeroMois ? 1 : 0;
        if (positionsOffertes) OptInt[88] = positions ? 1 : 0;
        OptInt[266] = gaucheDroite ? 1 : 0;
        if (ageOffert) OptInt[233] = age ? 1 : 0;
        if (aspectsNatalsOfferts) OptInt[218] = aspectsNatals ? 1 : 0;
        if (maison2Offerte) OptInt[234] = maison2 ? 1 : 0;
        if (maison1Offerte) OptInt[235] = maison1 ? 1 : 0;
    }
    if (presentationVisible) OptInt[91] = presentation;
    if (profectionsDiurnesOffertes) OptInt[221] = profectionsDiurnes ? 1 : 0;
    // Set on every save, to false as well, so that the choice of an earlier search does not carry
    // over.
    NatalGeocentriqueForce = natalGeocentriqueOffert && natalGeocentrique;
    if (niveau3Offert) RechercheSurNiveau3 = niveau3;
    if (converseOffert) {
        ConverseTableauSuivant = converse;
        ChoixConverseEnAttente = true;
    }
    // The results of the search that follows are shown as the presentation says, whatever the
    // search before left (the transits calendar leaves the table of months). Without the choice (a
    // search that offers none, both senses of the primary directions) they are a list of dates,
    // the transits calendar a table of months: never the presentation another search saved.
    SortieRecherche = presentationVisible ? GestionOptions::SortieRechercheOptions(commandePrecedente)
                                          : int16_t(commandePrecedente == 405 ? 4 : 0);
}

void Modele::ChoisirTousPoints(int16_t panneau, bool coche)
{
    // Panel 0 stands for the natal points and 1 to 5 for the techniques; another number gives a
    // null pointer and nothing happens.
    std::vector<CasePoint>* boites = panneau == 0 ? &natals
                                     : panneau >= 1 && panneau <= 5 ? &panneaux[size_t(panneau)].points
                                                                    : nullptr;
    if (!boites) return;
    // Disabled boxes are passed over, which keeps the rule that a natal point not offered is never
    // ticked by this menu.
    for (CasePoint& b : *boites)
        if (b.actif) b.coche = coche;
    if (panneau == 1 || panneau == 2) EstimerCalculs(panneau);
}

void Modele::SignificateursHylegiaux()
{
    // Each box is set one way or the other, so ticks outside these five codes are lost.
    for (CasePoint& b : panneaux[4].points) b.coche = Parmi(b.code, {20, 19, 0, 1, 16});
}

QString Modele::ListeAspectsMenu(int16_t item) const
{
    static const std::array<std::vector<int16_t>, 6> kPerso{{{1, 2, 3, 4, 5, 6, 7},
                                                             {30, 18, 28, 29, 20, 42},
                                                             {25, 21, 26, 22, 27, 23},
                                                             {43, 10, 44, 11, 12, 49, 13, 45},
                                                             {46, 14, 15, 47, 48, 17},
                                                             {}}};
    static const std::array<std::vector<int16_t>, 6> kAutres{{{1, 3, 4, 5, 7},
                                                              {2, 6, 18, 20},
                                                              {10, 11, 13},
                                                              {21, 22, 12, 23, 14, 15, 17},
                                                              {25, 26, 27, 28, 29, 30},
                                                              {42, 43, 44, 45, 46, 47, 48, 49}}};
    if (item < 0 || item > 5) return {};
    QString r;
    // Each code takes exactly three characters, the comma included: item 0 of the second table
    // gives "01,03,04,05,07,". The last item of the first table is empty and gives an empty text.
    for (const int16_t c : (OptInt[92] == 23 ? kPerso : kAutres)[size_t(item)]) r += Deux(c) + u',';
    return r;
}

void Modele::ChoisirAspects(int16_t panneau, int16_t item)
{
    if (panneau < 1 || panneau > 5) return;
    Panneau& p = panneaux[size_t(panneau)];
    // Item 7 clears all the ticks. The other items only add to those already there, so several
    // groups can be combined; an item without a list changes nothing.
    if (item == 7) {
        for (CaseAspect& a : p.aspects) a.coche = false;
    } else {
        const QString liste = ListeAspectsMenu(item);
        // Steps over two digits and a comma at a time, as ListeAspectsMenu writes them.
        for (int i = 0; i + 2 <= liste.size(); i += 3) {
            const int16_t code = int16_t(liste.mid(i, 2).toInt());
            for (CaseAspect& a : p.aspects)
                if (a.code == code) a.coche = true;
        }
    }
    if (panneau == 1 || panneau == 2) EstimerCalculs(panneau);
}

// Applies a ready-made set-up for the primary directions. Only items 0, 1 and 3 exist; anything
// else returns before the options are touched.
void Modele::PresetPrimaires(int16_t item)
{
    if (item < 0 || item > 3 || item == 2) return;
    // The dialog's state goes into the options, the points are reset, the panels read them again.
    GererPanneaux(false);
    // Item 0 keeps the planets 2 to 9 as chosen points; items 1 and 3 clear them.
    const bool sansPlanetes = item != 0;
    QString& s = OptStr[13];
    s = DAT1::CompleterPointsPrimaires(s);
    // Codes 0, 1, 16, 19 and 20 are chosen in each preset. Outside the planets another code is
    // changed only when it was "2", so a "1" or a "9" stays as it is. The string was completed
    // just before, so index 46 can be written.
    for (int16_t c = 0; c <= 46; ++c) {
        if (Parmi(c, {0, 1, 16, 19, 20})) s[c] = u'2';
        else if (c >= 2 && c <= 9) s[c] = sansPlanetes ? u'0' : u'2';
        else if (s.at(c) == u'2') s[c] = u'0';
    }
    if (item == 3) OptInt[104] = 1;
    const int16_t courant = ongletCourant;
    const bool chargement = ChargementEnCours;
    ChargementEnCours = true;
    // Loads all panels again from the options, which is why the unsaved edits were written there
    // first; without that step they would be lost.
    GererPanneaux(true);
    ChargementEnCours = chargement;
    ongletCourant = courant;
    // Follows the reload, since loading a panel may touch the presentation; sense 2 then sets it
    // to 0 and hides it.
    ChoisirSens(2);
    // These values go into the record only. OptInt[45] to OptInt[48] receive them when
    // EnregistrerOptions runs.
    switch (item) {
    case 0: methode = 1; mondZod = 0; latitude = 4; cle = 1; break;
    case 1: methode = 2; mondZod = 0; latitude = 0; cle = 0; break;
    default: methode = 2; mondZod = 0; latitude = 1; cle = 5; break;
    }
}

void Modele::CliquerPoint(int16_t panneau, int16_t index, bool coche)
{
    if (panneau < 1 || panneau > 5) return;
    std::vector<CasePoint>& boites = panneaux[size_t(panneau)].points;
    if (index < 0 || index >= int(boites.size())) return;
    boites[size_t(index)].coche = coche;
    // The tick is already stored at this point; during a load the linked boxes and the estimate
    // are left alone.
    if (ChargementEnCours) return;
    if (panneau == 1) {
        // A click leaves at most one ticked box for 457: all the others are cleared, whichever way
        // the clicked one went.
        if (commandeCarte == 457)
            for (size_t i = 0; i < boites.size(); ++i)
                if (int(i) != index) boites[i].coche = false;
        if (commandeCarte != 310) AfficherPasParLigne(1);
    } else if (panneau == 2) {
        if (commandeCarte != 310) AfficherPasParLigne(2);
    } else if (panneau == 4) {
        // The Sun, the Moon and the Part of Fortune go with their significator codes 119 to 121.
        const int16_t code = boites[size_t(index)].code;
        int16_t cible = code;
        // The link runs one way for each action. Ticking a significator also ticks the point it
        // stands for, and unticking point 0 also unticks 119. Unticking 119 leaves point 0 as it
        // is, because the target is then the code itself.
        if (coche) cible = Voisin::CodePointVersIndex(code);
        else if (code == 0) cible = 119;
        else if (code == 1) cible = 120;
        else if (code == 16) cible = 121;
        if (cible != code)
            for (CasePoint& b : boites)
                if (b.code == cible) {
                    b.coche = coche;
                    break;
                }
    }
}

void Modele::CliquerAspect(int16_t panneau, int16_t index, bool coche)
{
    if (panneau < 1 || panneau > 5) return;
    Panneau& p = panneaux[size_t(panneau)];
    if (index < 0 || index >= int(p.aspects.size())) return;
    p.aspects[size_t(index)].coche = coche;
    // Panels 3 to 5 have neither stellium orbs nor an estimate, so the tick alone is enough.
    if (panneau > 2) return;
    const int16_t code = p.aspects[size_t(index)].code;
    // Code 8 governs the declination orb of the stelliums; codes 9, 16, 19 and 24 govern the
    // longitude orb.
    if (code == 8) {
        p.amasDeclinaisonActif = coche;
    } else if (Parmi(code, {9, 16, 19, 24})) {
        if (panneau == 1) {
            // In panel 1 the first three boxes are asked together, so unticking one leaves the orb
            // active while another of them is still ticked. The bound covers a grid with fewer
            // than three boxes.
            const size_t n = std::min<size_t>(3, p.aspects.size());
            p.amasLongitudeActif = std::any_of(p.aspects.begin(), p.aspects.begin() + std::ptrdiff_t(n),
                                               [](const CaseAspect& a) { return a.coche; });
        } else {
            p.amasLongitudeActif = coche;
        }
    }
    AfficherPasParLigne(panneau);
}

void Modele::CliquerNatal(int16_t index, bool coche, bool maj)
{
    if (index < 0 || index >= int(natals.size())) return;
    natals[size_t(index)].coche = coche;
    // With the extension key the state of the clicked box spreads to all enabled boxes from the
    // last one clicked, both ends included: last 2, now 5, sets boxes 2 to 5. The first click has
    // no earlier box and sets only itself.
    if (maj && m_derniereCase >= 0 && m_derniereCase != index) {
        const int16_t de = std::min(m_derniereCase, index), a = std::max(m_derniereCase, index);
        for (int16_t i = de; i <= a; ++i)
            if (natals[size_t(i)].actif) natals[size_t(i)].coche = coche;
    }
    m_derniereCase = index;
}

// Commands 310 and 296 show how many days one line covers; the others get the count of
// calculations from EstimerCalculs.
void Modele::AfficherPasParLigne(int16_t n)
{
    if (commandeCarte != 310 && commandeCarte != 296) {
        EstimerCalculs(n);
        return;
    }
    if ((n != 1 && n != 2) || !panneaux[size_t(n)].present) return;
    Panneau& p = panneaux[size_t(n)];
    const QString copie = DossierTemp + QStringLiteral("PasParLigne.tmp");
    // The options are saved before anything is changed. When the copy cannot be written the method
    // stops, since there would be nothing to restore from.
    if (!OPNEW::LireEcrireFichierOptions(0, copie, true)) return;
    const double jour = JourJulienSlot[1];
    const int16_t calendrier = CalendrierSlot[1];
    // The choices on screen into the slots, for the step of the search, which takes the moving
    // points of the panel: those of the command that reads the panel's point string.
    GererPanneaux(false);
    // The command is replaced below only for the step calculation, and this object holds the
    // former one until the method ends.
    const Restaurer<int16_t> carte(CommandeCarte);
    switch (p.codes.points) {
    case 16: CommandeCarte = 187; break;
    case 17: CommandeCarte = 310; break;
    case 19: CommandeCarte = 186; break;
    case 100: CommandeCarte = 601; break;
    default: CommandeCarte = 113; break;
    }
    double debut = 0, fin = 0, pas = 0;
    const bool periode = DX::CalculerPasRecherche(commandePrecedente, debut, fin, pas);
    // The height of a line is counted in steps: 4 steps of 2.5 days make 10 days a line.
    const double jours = hauteurLigne * pas;
    p.pasParLigne =
        Ressources::TexteParametres(2549, {QStringLiteral("|1"), QString::number(jours, 'f', 1)});
    // At 50 days a line, 42 lines cover 2100 days or about 5.75 years, shown as "6.0". Up to five
    // years no length is added.
    if (CodeDemarrage == 1) {
        // A page of 42 lines, in years, when it covers more than five.
        const double annees = jours * 42 / 365.24219647;
        const QString texte = annees > 5 ? QStringLiteral(" - ") + Ressources::Texte(2560) + u' ' +
                                               QString::number(std::nearbyint(annees), 'f', 1) + u' ' +
                                               Ressources::Texte(3246)
                                         : QString();
        p.commentaire = u'(' + texte + u')';
    }
    // Brings back the slots overwritten by GererPanneaux. The day and calendar of slot 1 are
    // restored separately from the two locals.
    OPNEW::LireEcrireFichierOptions(0, copie, false);
    QFile::remove(copie);
    JourJulienSlot[1] = jour;
    CalendrierSlot[1] = calendrier;
    // Slot 2 receives the start of the searched period, but only when a period could be
    // calculated.
    if (periode) JourJulienSlot[2] = debut;
}

// Estimates the work of a search from the choices on screen, for panels 1 and 2. The panels are
// written into the options so that the ordinary search functions can read them; the saved copy
// then undoes that.
void Modele::EstimerCalculs(int16_t n)
{
    if (n != 1 && n != 2) return;
    Panneau& p = panneaux[size_t(n)];
    if (!p.present) return;
    // The options and slot 1's date are put back after the pass.
    const QString copie = DossierTemp + QStringLiteral("Estimation.tmp");
    if (!OPNEW::LireEcrireFichierOptions(0, copie, true)) return;
    const double jour = JourJulienSlot[1];
    GererPanneaux(false);
    double debut = 0, fin = 0;
    // The step of the search from the moving points now ticked.
    double pas = 0, debutPas = 0, finPas = 0;
    DX::CalculerPasRecherche(commandePrecedente, debutPas, finPas, pas);
    const bool periode = DAT1::PeriodeRecherche(commandeCarte, commandePrecedente, false, debut, fin, false);
    // The number of steps in the period: 365 days at half a day make 730. Without a period, or
    // with a step of 0, it is 0, which also avoids the division.
    const int64_t pasTotal = periode && pas > 0 ? int64_t(std::llround((fin - debut) / pas)) : 0;
    int64_t mobiles = 0, natalsCompte = 0;
    const QString& points = OptStr[p.codes.points];
    // Moving points are counted from the string just written, natal points through the option
    // test; both cover codes 0 to 46.
    for (int16_t c = 0; c <= 46; ++c) {
        if (c < points.size() && points.at(c) == u'2') ++mobiles;
        if (FC::PointSelectionne(false, 0, c, 2)) ++natalsCompte;
    }
    int64_t aspects = 0, amas = 0;
    for (const int16_t code : DAT1::CodesAspects(OptStr[p.codes.aspects])) {
        // A stellium tests every group of its size among the moving points.
        switch (code) {
        case 16: amas += Combinaisons(mobiles, 2); break;
        case 9: case 8: amas += Combinaisons(mobiles, 3); break;
        case 19: amas += Combinaisons(mobiles, 4); break;
        case 24: amas += Combinaisons(mobiles, 5); break;
        default: ++aspects; break;
        }
    }
    // Among themselves, 5 moving points form 10 pairs. Command 181 always has a single pair, and
    // for searches against the natal chart it is natal times moving: 10 natal points and 5 moving
    // ones make 50.
    int64_t paires = mobiles * (mobiles - 1) / 2;
    if (commandeCarte == 181) paires = 1;
    else if (AS::DansClasseCommande("paires-natal-mobile", commandeCarte)) paires = natalsCompte * mobiles;
    // The restore waits until the points and aspects have been read, because both counts come from
    // the overwritten slots.
    OPNEW::LireEcrireFichierOptions(0, copie, false);
    QFile::remove(copie);
    JourJulienSlot[1] = jour;
    // Above 1002 groups the formula gives way to a message with that limit: 20 moving points with
    // code 9 make 1140 groups. Below it, 730 steps, 10 pairs, 4 aspects and 15 groups show 730 x [
    // 10 x 4 = 40 + 15 ] with the words between.
    if (amas <= 1002) {
        p.commentaire = QStringLiteral("%1 x [ %2 %3 x %4 %5 = %6 + %7 %8 ]")
                            .arg(pasTotal)
                            .arg(paires)
                            .arg(Ressources::Texte(3450))
                            .arg(aspects)
                            .arg(Ressources::Texte(1281))
                            .arg(paires * aspects)
                            .arg(amas)
                            .arg(Ressources::Texte(3431));
    } else {
        p.commentaire =
            QStringLiteral("%1 %2. %3 1002").arg(amas).arg(Ressources::Texte(3431), Ressources::Texte(3451));
    }
}

}  // namespace DialogueDates

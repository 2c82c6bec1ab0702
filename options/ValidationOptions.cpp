/*
 * Brings the global option arrays into a usable state after loading: flag strings get their full
 * width, out-of-range values are replaced, and settings from older format versions are converted.
 * ValiderOptions runs the numbered steps in order, and several rely on earlier ones, as the
 * conversions do on strings already padded by NormaliserChainePoints. Calls into other modules go
 * through the services table, parts of which may be unset, hence the fallbacks. The format version
 * is read at the start and stamped at the end, so the conversions it controls are not repeated.
 */
#include "options/ValidationOptions.h"

#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/Onglets.h"
#include "options/Options.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/ListesPoints.h"
#include "options/OptionsVoisins.h"

#include <QStringList>

#include <chrono>
#include <cmath>
#include <random>

namespace {

using OptionsVoisins::services;

// Red goes in the low byte: Rgb(255, 169, 55) is 0x37A9FF.
constexpr int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

bool EstPlanete(int p) { return p >= 0 && p <= 9; }
bool EstAngle(int p) { return p >= 19 && p <= 22; }

bool DependDeHeure(int16_t code) { return Voisin::TypeDependDeHeure(code, 0); }

bool PointOffert(int16_t code) { return GestionOptions::RangCodeListe(3, code) >= 0; }

// Whether point p applies to the string of slot k, and its default flag.
bool Applicable(int16_t k, int p) {
    // A false answer makes NormaliserChainePoints write 9 at that place. Codes 119 to 121 matter
    // for slot 13 alone, whose string is wide enough to hold them.
    switch (k) {
        case 7: return !DependDeHeure(static_cast<int16_t>(p));
        case 12: case 14: return EstPlanete(p) || EstAngle(p);
        case 13: return (p >= 0 && p <= 14) || p == 16 || EstAngle(p) || p == 119 || p == 120 || p == 121;
        case 15: case 100: return PointOffert(static_cast<int16_t>(p));
        case 16: return (p >= 0 && p <= 15) || p == 18 || EstAngle(p);
        case 17: return p >= 0 && p <= 14;
        case 18: return (p >= 0 && p <= 14) || p == 16 || EstAngle(p);
        case 19: return p != 16;
        case 22: return p != 21 && p != 22;
        default: return true;   // 9, 10, 11, 20, 21
    }
}

bool DefautDeux(int16_t k, int p) {
    // Consulted only where the string has no valid flag. A blank slot 17 thus gets 2 for points 0
    // and 1, 0 for points 2 to 14, and 9 beyond.
    switch (k) {
        case 9: case 10: case 11: case 20: return (p >= 0 && p <= 14) || EstAngle(p);
        case 7: case 12: case 19: case 21: return p >= 4 && p <= 9;
        case 13: case 18: case 22: return EstPlanete(p) || EstAngle(p);
        case 14: return (p >= 0 && p <= 4) || EstAngle(p);
        case 15: case 100: return EstPlanete(p) && p != 1;
        case 16: return p >= 0 && p <= 4;
        case 17: return p == 0 || p == 1;
        default: return false;
    }
}

void Borner(int16_t& v, int bas, int haut, int16_t remplace) {
    // Replaces instead of clamping: with limits 30 to 200 and a replacement of 100, a value of 210
    // becomes 100, not 200.
    if (v < bas || v > haut) v = remplace;
}

// Old drawing types (format versions below 80) as a drawing type and a ring layout.
constexpr int16_t kTypeDessinAncien[17] = {0, 0, 0, 0, 7, 3, 5, 5, 8, 11, 10, 6, 9, 3, 4, 0, 13};
// Read with the same index as the table above. Old type 4 becomes drawing type 7 with ring layout
// 3; old types 0 to 3 share drawing type 0 and differ only in their rings, 2, 3, 1 and 4.
constexpr int16_t kAnneauxAncien[17] = {2, 3, 1, 4, 3, 3, 1, 3, 3, 3, 3, 3, 3, 1, 1, 5, 4};

// Asteroid codes of the old file-asteroid numbers 1..23.
constexpr int16_t kAsteroidesAnciens[23] = {243, 238, 306, 285, 338, 321, 337, 316, 220, 284, 233, 303,
                                            221, 228, 314, 257, 312, 297, 265, 256, 290, 320, 275};

int16_t IndexCategorie(const QString& code) {
    if (services.IndexDeCategoriePoint) return services.IndexDeCategoriePoint(code);
    // Without the service the category is its own number as text, and CodeCategorie does the
    // reverse, so the two fallbacks agree.
    return Vb::CInt(Vb::Val(code));
}

QString CodeCategorie(int16_t index) {
    if (services.CodeDeCategoriePoint) return services.CodeDeCategoriePoint(index);
    return QString::number(index);
}

// The definition lines of the extra points written before the asteroids had codes of their own.
void MigrerAsteroides() {
    for (int i = 24; i <= 46; ++i) {
        const QStringList champs = OptPointsDef[i].split(u',');
        if (champs.size() < 2) continue;
        const int16_t categorie = IndexCategorie(champs[0]);
        int16_t c = 0;
        QString tete;
        // Two old forms are recognised: category -12 with a three-letter name, and category -5
        // with a number. Both end up in category -5.
        if (categorie == -12) {
            const QString nom = champs[1];
            if (nom == QLatin1String("PAL")) c = 306;
            else if (nom == QLatin1String("JUN")) c = 285;
            else if (nom == QLatin1String("VES")) c = 338;
            tete = CodeCategorie(-5);
        } else if (categorie == -5 && champs.size() >= 3) {
            const double n = Vb::Val(champs[2]);
            // Only whole numbers from 1 to 23 have a counterpart: 1 takes the first entry, 243.
            // Anything else leaves c at 0, and the definition is kept as it is.
            if (n >= 1 && n <= 23 && n == std::floor(n)) c = kAsteroidesAnciens[static_cast<int>(n) - 1];
            tete = champs[0];
        }
        if (c == 0) continue;
        // Three numberings meet here. For code 306 the name is at index 86 and the record also
        // holds 86, but the definition line below holds 87, as it counts from 1.
        const QString nom = NomsAsteroides[c - 220];
        const QString abrev = nom.left(3);
        OptionsVoisins::Appeler(services.RenommerPoint, static_cast<int16_t>(i), abrev, nom);
        const QString abrevTable =
            services.Abreviation ? services.Abreviation(static_cast<int16_t>(13 + i)) : QString();
        OptPointsDef[i] = QStringList{tete, abrevTable, QString::number(c - 219), abrev, nom}.join(u',') +
                          QStringLiteral(",%0");
        // The record in memory is brought into line with the new definition, with names cut to 15
        // and 40 characters.
        if (PointSupplementaire* record = Voisin::PointSupplementaireDe(static_cast<int16_t>(i))) {
            record->Code = static_cast<int16_t>(c - 220);
            record->NomCourt = abrev.left(15);
            record->NomLong = nom.left(40);
        }
    }
}

// Per-point strings of versions below 80 used the scripts' point numbering.
void MigrerNumerotationPoints() {
    for (int k = 9; k <= 22; ++k) {
        const QString ancien = OptStr[k];
        // Starts from zeros, not blanks: a point that no old number leads to is switched off, and
        // the later normalisation keeps that 0 where the point applies instead of giving it a
        // default.
        QString nouveau(ancien.size(), u'0');
        // Only the list numbers 0..46 name points (the conversion gives 0 for any other).
        for (int w = 0; w < ancien.size() && w <= 46; ++w) {
            const int16_t p = Voisin::ConvertirIndexPoint(static_cast<int16_t>(w));
            if (p < 0 || p >= ancien.size()) continue;
            nouveau[p] = ancien[w];
        }
        OptStr[k] = nouveau;
    }
    // Runs after the renumbering because positions 19 to 22 are those of the new numbering.
    for (int k : {10, 11}) {
        QString& s = OptStr[k];
        if (s.size() >= 23) {
            s[22] = s[20];   // the Descendant takes the Ascendant's flag
            s[21] = s[19];   // the IC takes the MC's flag
        }
    }
}

}  // namespace

namespace OPNEW {

int LargeurChainePoints(int16_t k) {
    // The width is the highest code plus one: 47 for codes 0 to 46, and 122 for slot 13, which
    // goes up to 121.
    switch (k) {
        case 13: return 122;
        case 23: return 24;
        case 24: return 72;
        default: return 47;
    }
}

void NormaliserChainePoints(int16_t k) {
    if (k < 0 || k > MaxOptStr) return;
    const int largeur = LargeurChainePoints(k);
    QString s = OptStr[k].left(largeur);
    // The blanks added here are not valid flags, so the loop below turns them into 9 or into the
    // point's default.
    s = s.leftJustified(largeur, u' ');
    // Slots 23 and above, except 100, only get their width; their characters are not point flags
    // for this function.
    if (k > 22 && k != 100) {
        OptStr[k] = s;
        return;
    }
    // These two slots depend on the points on offer, so the current list is rebuilt before
    // Applicable asks about it.
    if (k == 15 || k == 100) ListeCodesCourante = GestionOptions::ListeCodesPointsOfferts(3, CodeDemarrage == 182, 0);
    for (int i = 0; i < largeur; ++i) {
        // 9 replaces any earlier flag. If the point applies again later, its 9 is not a valid flag
        // and it gets its default, not the user's former choice.
        if (!Applicable(k, i)) {
            s[i] = u'9';
            continue;
        }
        const QChar c = s[i];
        if (c == u'0' || c == u'1' || c == u'2') continue;
        s[i] = DefautDeux(k, i) ? u'2' : u'0';
    }
    OptStr[k] = s;
}

void DefinirPointExterne(int16_t w, int16_t& p, int16_t& q, int16_t& r, int16_t& s) {
    // Outside 0 to 5 the four results keep the caller's values. For w = 4 they are p = 14, q = 25,
    // r = 1 and s = 11: the second point, at the second of its three levels.
    if (w < 0 || w > 5) return;
    p = static_cast<int16_t>(10 + w);
    q = w < 3 ? 24 : 25;
    static constexpr int16_t kSlots[3] = {0, 1, 3};
    static constexpr int16_t kChaines[3] = {10, 11, 20};
    r = kSlots[w % 3];
    s = kChaines[w % 3];
}

int16_t ChainePointsDuNiveau(int16_t niveau) {
    if (niveau == 1) return 11;
    if (niveau == 2) return 20;
    return 10;
}

void TirerCouleursAleatoires() {
    // Static, so the seed is taken once and later calls continue the same sequence.
    static std::mt19937 generateur(
        static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Shifts the background's value by 140 and wraps it by 255: 100 gives -40, then 215. All 13
    // colours share this second value; only the first is drawn for each.
    int h = (services.TeinteFond ? services.TeinteFond() : 0) - 140;
    if (h < 0) h += 255;
    std::uniform_int_distribution<int> teinte(0, 255);
    for (int i = 89; i <= 101; ++i) {
        const int16_t t = static_cast<int16_t>(teinte(generateur));
        OptCouleur[i] = services.CouleurDeTeinte ? services.CouleurDeTeinte(t, static_cast<int16_t>(h))
                                                 : OptionsVoisins::CouleurDeTeinteDefaut(t, static_cast<int16_t>(h));
    }
}

void ValiderOptions() {
    // Kept in a local because the steps below test it many times and the last one overwrites the
    // option.
    const int16_t version = OptInt[96];

    // 1. Per-point flag strings.
    NormaliserChainePoints(7);
    // Must come before step 13, which moves flags by position and expects strings of full width.
    for (int16_t k = 9; k <= 25; ++k) NormaliserChainePoints(k);
    NormaliserChainePoints(100);

    // 2.
    if (OptInt[28] < 70) OptInt[28] = 100;
    Borner(OptInt[8], 30, 200, 100);
    // A rulership table left blank by the padding above, cut or edited by hand would make every
    // ruler read "none": the rules library puts the default scheme back and says so. Arrays
    // without any colour hold no options read from a file (an unreadable one): the factory options
    // take their place afterwards, and their tables are neither repaired nor reported.
    if (OptCouleur[180] != 0 || OptCouleur[181] != 0 || OptCouleur[241] != 0)
        OptionsVoisins::Appeler(services.ReparerTablesMaitrises);
    if (OptStr[27].trimmed().isEmpty()) OptionsVoisins::Appeler(services.ChoisirMaitrisesExaltations0);

    // 3.
    OptInt[98] = 78;
    OptInt[99] = OptInt[102] = OptInt[105] = 0;
    if (OptSimple[9] == 0) OptSimple[9] = 1;
    if (OptInt[107] < 4000) OptInt[107] = 4000;

    // 4.
    if (OptInt[11] == -1) OptInt[11] = 1;
    if (OptInt[31] == -1) OptInt[31] = 1;
    if (OptInt[40] != 0) OptInt[40] = 1;
    if (OptInt[88] != 0 && OptInt[88] != 1) OptInt[88] = 1;
    for (int n : {75, 69, 82})
        if (OptInt[n] > 1) OptInt[n] = 0;

    // 5.
    TABS::MigrerMemoireOnglets();
    if (OptInt2[140] > 1) OptInt2[140] = 0;
    if (OptInt2[141] > 3) OptInt2[141] = 0;
    if (OptInt2[142] > 2) OptInt2[142] = 0;
    if (OptInt2[143] > 3) OptInt2[143] = 0;
    if (OptInt2[144] > 1) OptInt2[144] = 0;
    OptInt[72] = 1;
    OptInt[73] = 1;
    OptInt[74] = 7;

    // 6.
    if (OptInt[89] > 1) OptInt[89] = 0;
    if (OptInt[193] > 1) OptInt[193] = 0;
    if (OptInt[56] > 2) OptInt[56] = 0;

    // 7.
    ModePointsSelection = 0;

    // 8. Orbs of the older layout.
    if (OptInt2[17] != 2) {
        // Slot 17 doubles as the layout mark. Its old value is saved for slot 148 before 2 is
        // written to it, and that 2 keeps this block from running again.
        const int16_t ancien = OptInt2[17];
        // Fills the whole range first; the lines after it set the exceptions.
        for (int i = 148; i <= 179; ++i) OptInt2[i] = 2;
        OptInt2[148] = ancien;
        OptInt2[150] = 0;
        OptInt2[151] = 1;
        OptInt2[152] = 0;
        OptInt2[154] = 1;
        OptInt2[17] = 2;
        // Slots 110 to 120 are copied out before the first of them are overwritten below. The nine
        // from 110 are reversed: 110 goes to 278 and 118 to 270.
        OptInt2[279] = OptInt2[119];
        for (int j = 0; j <= 8; ++j) OptInt2[278 - j] = OptInt2[110 + j];
        OptInt2[269] = OptInt2[120];
        OptInt2[110] = OptInt2[111] = OptInt2[112] = OptInt2[114] = 50;
        OptInt2[113] = OptInt2[92];
        // Each zero in slots 72 to 76 sets a 1 in the slot 110 places further on: a zero in 74
        // sets 184.
        for (int n = 72; n <= 76; ++n)
            if (OptInt2[n] == 0) OptInt2[n + 110] = 1;
    }

    // 9.
    if (OptSimple[10] <= 1) OptSimple[10] = 1;
    OptCouleur[241] = OptCouleur[242];
    OptionsVoisins::Appeler(services.InitCouleurFond);
    if (OptInt[50] < 1) OptInt[50] = 5;
    ModeAffichage = 0;
    Borner(OptInt[185], 50, 150, 100);
    OptionsVoisins::Appeler(services.ReinitialiserObliquiteNutation);
    OptionsVoisins::Appeler(services.NomsSignesSelonOptions);

    // 10.
    for (int n : {267, 268, 3, 4, 5})
        if (OptInt2[n] < 1) OptInt2[n] = 10;
    if (OptInt[202] < 1) OptInt[202] = 300;
    if (OptInt[203] < 1) OptInt[203] = 100;
    if (OptInt[204] < 1) OptInt[204] = 50;
    if (OptInt[205] < 1) OptInt[205] = 15;
    if (OptInt2[103] < 10) OptInt2[103] = 20;

    // 11. Default point formulas.
    static const char* const kFormules[9] = {"019000001", "001003+12+04", "017+17+00+17+01000001+40+44",
                                             "007008+07+08", "000+02+05004", "019+19+04+02+05004+04+05",
                                             "+02+05+04+05005+05+43", "001+01+40+17+01040",
                                             "000+00+40+06+08040"};
    // Only empty slots are filled, so a formula the user has entered stays.
    for (int i = 0; i < 9; ++i)
        if (OptStr[55 + i].isEmpty()) OptStr[55 + i] = QString::fromLatin1(kFormules[i]);

    // 12.
    if (OptStr[30].size() < 42) OptStr[30] = OptStr[30].leftJustified(42, u' ');
    GestionOptions::ValiderChoixDisponibles();
    Borner(OptInt[194], 50, 150, 100);

    // 13. Versions below 80.
    if (version < 80) {
        MigrerNumerotationPoints();
        // Copied after the renumbering, so that slot 20 receives flags in the new order.
        OptStr[20] = OptStr[11];
        // The moved strings get their per-point rules again, so that a second validation
        // finds nothing more to change.
        for (int16_t k = 9; k <= 22; ++k) NormaliserChainePoints(k);
        OptCouleur[123] = 0;
        for (int i = 0; i <= 11; ++i) {
            OptCouleur[135 + i] = Voisin::NuancerCouleur(OptCouleur[181 + i], 3.0f);
        }
        const int16_t ancien = OptInt[29];
        // The test protects the two 17-entry tables; any other old type is left unconverted.
        if (ancien >= 0 && ancien <= 16) {
            OptInt[29] = kTypeDessinAncien[ancien];
            OptInt[188] = kAnneauxAncien[ancien];
        }
        if (OptInt[188] == 0) OptInt[188] = 2;
        // The old numbers overlap the new ones, so the conversion has to be a single switch.
        // Separate tests in a row could turn 3 into 5 and then 5 into 4.
        switch (OptInt[6]) {
            case 3: OptInt[6] = 5; break;
            case 4: OptInt[6] = 3; break;
            case 5: OptInt[6] = 4; break;
            case 9: OptInt[6] = 10; break;
            default: break;
        }
    }

    // 14.
    if (version < 90) OptReel[72] = OptSimple[0];
    // Zero counts as not set. The special pair of values for 23 applies only in that case, so a
    // value already chosen is respected; the second one is 360 / 14, about 25.714.
    if (OptReel[72] == 0) {
        OptReel[72] = OptSimple[0];
        if (OptInt[92] == 23) {
            OptReel[72] = 26.39919;
            OptReel[73] = 360.0 / 14.0;
        }
    }

    // 15. External points without a place.
    for (int16_t w = 0; w <= 5; ++w) {
        int16_t p = 0, q = 0, r = 0, s = 0;
        DefinirPointExterne(w, p, q, r, s);
        const PointSupplementaire* record = Voisin::PointSupplementaireDe(q);
        // A missing record counts as type 0, so only a point known to be of type -12 and with a
        // zero position has its flag cleared.
        const int16_t type = record ? record->Type : int16_t{0};
        if (type == -12 && OptReel[p + r] == 0 && OptStr[s].size() > q) OptStr[s][q] = u'0';
    }

    // 16. Per-point orbs from the orb rules of the conjunction.
    if (OptInt2[250] != 1 && OptInt2[250] != 2 && services.OrbeConjonctionPoint) {
        for (int16_t n = 0; n <= 48; ++n) {
            const double orbe = std::fabs(services.OrbeConjonctionPoint(n));
            // Stored in tenths of a degree: 6.5 becomes 65. Anything above 30° is replaced by 10,
            // that is 1°.
            OptInt2[201 + n] = orbe > 30 ? int16_t{10} : Vb::CInt(orbe * 10.0);
        }
        // Marks the orbs as computed. If the service is not set, the mark is not written, and a
        // later validation can still do the work.
        OptInt2[250] = 1;
    }

    // 17.
    if (OptStr[6].isEmpty()) OptStr[6] = OptStr[1];
    else if (OptStr[1].isEmpty()) OptStr[1] = OptStr[6];
    if (version < 90) {
        OptCouleur[114] = Rgb(255, 169, 55);
        // The exchange above has already run, so OptStr[1] is empty here only if both were.
        OptStr[6] = OptStr[1];
    }

    // 18.
    if (OptInt[231] < 1) OptInt[231] = 1;
    OptionsVoisins::Appeler(services.ChargerCurseurs);
    Borner(OptInt[116], 1, 4, 1);
    if (OptInt[48] > 10) OptInt[48] = 0;
    if (OptInt[180] == 0) OptInt[180] = LangueCourante;

    // 19.
    if (OptCouleur[105] == 0 && OptCouleur[106] == 0) {
        // Both must be zero to count as unset; black in just one of them is kept.
        OptCouleur[105] = Rgb(192, 192, 192);
        OptCouleur[106] = Rgb(128, 128, 128);
    }
    if (OptInt2[50] == 0 && OptInt2[51] == 0) OptInt2[50] = OptInt2[51] = 15;
    // Slots 78 and 77 are rows 1 and 2 of the orb table's coefficients. When zero, they take the
    // value of row 0, slot 70.
    if (OptInt2[78] == 0) OptInt2[78] = OptInt2[70];
    if (OptInt2[77] == 0) OptInt2[77] = OptInt2[70];
    if (OptStr[66].isEmpty()) OptStr[66] = OptStr[33];

    // 20.
    if (version < 100) {
        OptInt[257] = OptInt[259] = OptInt[233] = 1;
        // Takes over the older setting at ten times its value, 12 giving 120, but only if it is
        // below 20 and slot 229 is still unset.
        if (OptInt2[264] < 20 && OptInt[229] < 1) OptInt[229] = static_cast<int16_t>(10 * OptInt2[264]);
    }

    // 21.
    if (version <= 109) {
        OptCouleur[277] = Rgb(170, 170, 170);
        OptCouleur[110] = 0xFFFFFF;
        // Replaces colours 89 to 101, so it stays behind the version test; otherwise they would
        // change at each validation.
        TirerCouleursAleatoires();
        MigrerAsteroides();
    }

    // 22.
    if (version < 111) OptInt[278] = 18;
    if (CodeDemarrage == 406) OptInt[292] = 2;
    if (OptInt[52] < 0) OptInt[52] = 1;
    // Gives files from before version 112 a full 100% in row 3 of the orb table's coefficients.
    if (version < 112) OptInt2[251] = 100;

    // 23.
    OptInt[96] = kVersionOptions;
}

}  // namespace OPNEW

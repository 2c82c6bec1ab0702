/*
 * Fills the table of three-letter codes for signs and points in the language asked for, and turns
 * points and coded keys into short labels for the texts. InitAbreviations sets the key prefixes
 * first, then cuts the packed strings of one language into the shared TableAbreviations, where
 * signs stand at -12 to -1 and points from 0. The label functions read that table, so it must be
 * filled before they are called. InstallerServices hands the lookups to the options store, with a
 * hook that fills the table on first need.
 */
#include "texts/Abreviations.h"

#include "astro/PositionsPlanetes.h"
#include "core/Commandes.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/LangueTextes.h"
#include "core/Restaurer.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"

namespace GestionShowTextes {

namespace {

// Codes are packed without separators, each exactly three characters, short ones padded with a dot
// ("MC."). A string is thus 36 or 69 characters long, and one character too many or too few would
// shift every code after it.
struct Langue {
    const char* signes;   // 12 codes, Aries first
    const char* points;   // 23 codes
};

// French (1 and 6), English, Italian, Spanish, German.
const Langue kLangues[] = {
    {"BELTAUGEMCANLIOVIEBALSCOSAGCAPVERPOI",
     "SOLLUNMERVENMARJUPSATURANEPPLUNLNLILPFOCHICERPALJUNVESNLSMC.ASCFC.VPT"},
    {"ARITAUGEMCANLEOVIRLIBSCOSAGCAPAQUPIS",
     "SUNMOOMERVENMARJUPSATURANEPPLUNLNLILPFOCHICERPALJUNVESSLNMH.ASCFC.VPT"},
    {"ARITORGEMCANLEOVERBILSCOSAGCAPACQPES",
     "SOLLUNMERVENMARGIOSATURANETPLUNLNLILPFOCHICERPALGIUVESNLSMC.ASCFC.VPT"},
    {"ARITAUGEMCANLEOVIRLIBESCSAGCAPACUPIS",
     "SOLLUNMERVENMARJUPSATURANEPPLUNLNLILPFOQUICERPALJUNVESNLSMC.ASCFC.VPT"},
    {"WIDSTIZWIKRELOWJUNWAASKOSCHSTEWASFIS",
     "SONMONMERVENMARJUPSATURANEPPLUNMNLILPFOCHICERPALJUNVESNMSMC.ASZIC.WID"},
};

// Language 6 shares the French strings. An unknown language gives null, which InitAbreviations
// turns into empty codes.
const Langue* LangueDe(int16_t langue)
{
    switch (langue) {
    case 1:
    case 6: return &kLangues[0];
    case 2: return &kLangues[1];
    case 3: return &kLangues[2];
    case 4: return &kLangues[3];
    case 5: return &kLangues[4];
    default: return nullptr;
    }
}

}  // namespace

// The prefixes common to the languages are set first and the switch then replaces some of them:
// Italian changes both 1 and 3, German keeps "MAI".
void InitPrefixesClefs(int16_t langue)
{
    // InitAbreviations adds one more, so a full change of language moves the counter by two:
    // compare it for a difference, not for a count.
    ++GenerationAbreviations;
    PrefixesClefs[1] = QStringLiteral("ASP");
    PrefixesClefs[2] = QStringLiteral("SIG");
    PrefixesClefs[3] = QStringLiteral("MAI");
    PrefixesClefs[4] = QStringLiteral("R  ");
    PrefixesClefs[5] = QStringLiteral("D  ");
    switch (langue) {
    case 1:
    case 6: LettreMaison = QStringLiteral("M"); LettreMaitre = QStringLiteral("G"); break;
    case 2:
        LettreMaison = QStringLiteral("H");
        LettreMaitre = QStringLiteral("R");
        PrefixesClefs[3] = QStringLiteral("HOU");
        break;
    case 3:
        LettreMaison = QStringLiteral("C"); LettreMaitre = QStringLiteral("G");
        PrefixesClefs[3] = QStringLiteral("CAS"); PrefixesClefs[1] = QStringLiteral("SEG");
        break;
    case 4:
        LettreMaison = QStringLiteral("C");
        LettreMaitre = QStringLiteral("D");
        PrefixesClefs[3] = QStringLiteral("CAS");
        break;
    case 5: LettreMaison = QStringLiteral("H"); LettreMaitre = QStringLiteral("G"); break;
    default: break;   // letters as for the previous language
    }
    PrefixesClefs[6] = QStringLiteral("AAA");
    // Built after the switch because it needs the new house letter: "M00" in French, "H00" in
    // English.
    PrefixesClefs[7] = LettreMaison + QStringLiteral("00");
}

void InitAbreviations(int16_t langue, bool classiques)
{
    InitPrefixesClefs(langue);
    CodesPointsAnglais = false;
    ++GenerationAbreviations;
    const Langue* l = LangueDe(langue);
    const QString signes = l ? QString::fromLatin1(l->signes) : QString();
    const QString points = l ? QString::fromLatin1(l->points) : QString();
    // Positions count characters from 1, so code(31) takes characters 31 to 33, the eleventh code:
    // "NLN" in French. On an empty string it gives an empty code.
    auto code = [&points](int position) { return points.mid(position - 1, 3); };
    // Clearing first leaves no code of the previous language behind; entry 23, which is not set
    // below, stays empty.
    TableAbreviations = TableAbreviationsType{};
    for (int i = 0; i < 12; ++i)
        TableAbreviations[i - 12] = signes.mid(3 * i, 3);
    for (int i = 0; i < 10; ++i)
        TableAbreviations[i] = points.mid(3 * i, 3);
    // Must follow the loop that fills both entries. In French, entry 2 then reads "VEN" and entry
    // 3 "MER".
    if (OptInt[213] == 1)
        std::swap(TableAbreviations[2], TableAbreviations[3]);
    TableAbreviations[15] = QStringLiteral("LNM");
    TableAbreviations[12] = code(31);
    TableAbreviations[14] = code(34);
    TableAbreviations[16] = code(37);
    TableAbreviations[10] = code(40);
    TableAbreviations[11] = code(43);
    // Entries 26 to 29 hold one of two sets of bodies. Only the classic set takes codes from the
    // language string; the other is the same in each language.
    if (classiques) {
        TableAbreviations[26] = code(46);
        TableAbreviations[27] = code(49);
        TableAbreviations[28] = code(52);
        TableAbreviations[29] = QStringLiteral("BSU");
    } else {
        TableAbreviations[26] = QStringLiteral("HAU");
        TableAbreviations[27] = QStringLiteral("MAK");
        TableAbreviations[28] = QStringLiteral("ERI");
        TableAbreviations[29] = QStringLiteral("SED");
    }
    TableAbreviations[13] = code(55);
    TableAbreviations[19] = code(58);
    TableAbreviations[20] = code(61);
    TableAbreviations[21] = code(64);
    TableAbreviations[22] = QStringLiteral("DES");
    TableAbreviations[17] = code(67);
    TableAbreviations[18] = QStringLiteral("LNC");
    TableAbreviations[24] = QStringLiteral("**1");
    TableAbreviations[25] = QStringLiteral("**2");
    TableAbreviations[30] = QStringLiteral("NL!");
    TableAbreviations[31] = QStringLiteral("PL!");
    TableAbreviations[32] = QStringLiteral("EST");
    TableAbreviations[33] = QStringLiteral("VRT");
    TableAbreviations[34] = QStringLiteral("NON");
    TableAbreviations[38] = QStringLiteral("PV.");
    TableAbreviations[37] = QStringLiteral("PI.");
    TableAbreviations[35] = QStringLiteral("PLS");
    TableAbreviations[36] = QStringLiteral("PCS");
    static const char* const uraniens[] = {"CU.", "HA.", "ZE.", "KR.", "AP.", "AD.", "VU.", "PO."};
    // Fills 39 to 46, the last entry CodeDePoint reads from the table.
    for (int i = 0; i < 8; ++i)
        TableAbreviations[39 + i] = QString::fromLatin1(uraniens[i]);
}

void InitAbreviations(int16_t langue) { InitAbreviations(langue, CANEW::EstJeuAsteroidesClassique()); }

// Pads to two digits: house 7 gives "M07" in French, 12 gives "M12".
QString CodeMaisonTexte(int16_t maison)
{
    return LettreMaison + QString::number(maison).rightJustified(2, u'0');
}

// Points 48 to 55 all share the code of point 1. Others outside the table, 47 among them, go to
// the installed service, or give an empty text when there is none.
QString CodeDePoint(int16_t point)
{
    if (point >= -12 && point <= 46) return TableAbreviations[point];
    if (point >= 48 && point <= 55) return TableAbreviations[1];
    return ServicesCodes.CodeDePoint ? ServicesCodes.CodeDePoint(point) : QString();
}

QString AbrevPoint(int16_t point)
{
    // The options store is asked first, so its abbreviation for such a point wins over the fixed
    // ones below.
    if (point >= 24 && point <= 46 && FC::TypePointSupplementaire(point) != -12)
        return GestionOptions::AbreviationPoint(point);
    // Cutting "JUN" and "VES" to two letters would give "JU" and "VE", the same as "JUP" and
    // "VEN".
    if (point == 27) return QStringLiteral("JN");
    if (point == 28) return QStringLiteral("VS");
    if (LangueTextesChoisie == 2) {
        switch (point) {
        case 12: return QStringLiteral("NO");
        case 17: return QStringLiteral("AR");
        case 19: return QStringLiteral("MC");
        case 32: return QStringLiteral("EP");
        case 33: return QStringLiteral("VX");
        case 34: return QStringLiteral("90");
        default: break;
        }
    } else if (LangueTextesChoisie == 5) {
        switch (point) {
        case 0: return QStringLiteral("SO");
        case 12: return QStringLiteral("KN");
        case 17: return QStringLiteral("WI");
        case 19: return QStringLiteral("MC");
        default: break;
        }
    }
    // The usual case keeps the first two letters: "SOL" gives "SO".
    return CodeDePoint(point).left(2);
}

// Here -1 means no point and is tested before any lookup, since in the table it is the twelfth
// sign. The code forms then give three blanks, the full name an empty text.
QString LibellePointParType(int16_t genre, int16_t point)
{
    switch (genre) {
    case 0: return point == -1 ? QString() : GestionOptions::NomPoint(point);
    case 2: return point == -1 ? QStringLiteral("   ") : AbrevPoint(point);
    case 1:
    case 3: return point == -1 ? QStringLiteral("   ") : CodeDePoint(point);
    default: return {};
    }
}

QString TitreSymbolesDegres(QChar marque)
{
    int16_t commande = 0;
    if (marque == u'\u00B0') commande = CommandesNiveaux[0];
    else if (marque == u'^') commande = CommandesNiveaux[2];
    else return {};
    if (commande == 0 || commande == 345) return {};
    // The chart command is changed only while the description is made; the guard puts the old one
    // back on leaving.
    const Restaurer<int16_t> garde(CommandeCarte);
    CommandeCarte = commande;
    const QString description = Voisin::GetDescriptionTechnique(SlotCourant, commande, 0, 0, false);
    return description.isEmpty() ? QString() : QStringLiteral(" (") + description + u')';
}

// Reads the key in groups of four: a three-letter code and a mark. In French "SOL LUN" becomes "SO
// LU". A group with an unknown code is dropped with its mark, and a key with no known code comes
// back unchanged.
QString LibelleClefUranienne(const QString& clef)
{
    QString libelle;
    for (qsizetype g = 0; g < clef.size(); g += 4) {
        const QString code = clef.mid(g, 3);
        int trouve = 99;
        // 99 lies outside the table and means not found. The search stops at the first match, so
        // signs come before points; the size test skips empty entries.
        for (int c = -12; c <= 46 && trouve == 99; ++c)
            if (TableAbreviations[c].size() > 1 && TableAbreviations[c] == code) trouve = c;
        if (trouve == 99) continue;
        libelle += AbrevPoint(int16_t(trouve));
        // The last group may end without a mark.
        if (g + 3 >= clef.size()) continue;
        const QChar marque = clef[g + 3];
        // Blanks and control characters are copied as they are; a degree sign or "^" becomes a
        // description in brackets, and other marks vanish.
        libelle += marque.unicode() <= 32 ? QString(marque) : TitreSymbolesDegres(marque);
    }
    return libelle.isEmpty() ? clef : libelle;
}

void InstallerServices()
{
    // The glyph codes of the study engine's texts ask for the family being made.
    GestionFontes::services.FamilleTextes = [] { return FamilleTextes; };
    // The options store's key names of points.
    Voisins.AbrevPointTexte = &AbrevPoint;
    auto& s = OptionsVoisins::services;
    // Entry n of the options store: signs 1-12 (Aries first), points 13 + point.
    s.Abreviation = [](int16_t n) {
        // Entry 1 reads table index -12, entry 12 reads -1 and entry 13 reads point 0.
        const int code = n - 13;
        return (code >= -13 && code <= 55) ? TableAbreviations[code] : QString();
    };
    s.InitAbreviationsSiVides = [] {
        // Point 0 stands for the whole table, as each known language gives it a code. Text
        // language 0 means none is set, and the current language is used.
        if (TableAbreviations[0].isEmpty())
            InitAbreviations(LangueTextes != 0 ? LangueTextes : LangueCourante);
    };
}

}  // namespace GestionShowTextes

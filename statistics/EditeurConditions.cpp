/*
 * Builds the description of the condition editor from a short model string, in which most
 * characters stand for one frame of choices and "+" may add a level box to the frame before it.
 * PreparerEditeur chooses the string from the options, walks through it and fills the frames,
 * leaving those that list points or numbers to CadrePoints. The preselected entries come from
 * slots of OptInt2, and the start code and current command change what is offered. It is not a
 * pure reader: sign and house slots that are out of range are reset in the options themselves.
 */
#include "statistics/EditeurConditions.h"

#include "core/Commandes.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/ListesPoints.h"
#include "options/Options.h"
#include "statistics/EtatStatistiques.h"
#include "statistics/ModelesConditions.h"
#include "techniques/ReglesTraditionnelles.h"

namespace GENSTT {

namespace {

using Ressources::Texte;

// Reads two characters per code: "0117-2" gives 1, 17, -2. An odd last character is ignored, and a
// pair that is not a number gives 0.
std::vector<int16_t> Codes(const QString& texte)
{
    std::vector<int16_t> r;
    for (qsizetype i = 0; i + 1 < texte.size(); i += 2) r.push_back(static_cast<int16_t>(texte.mid(i, 2).toInt()));
    return r;
}

// The slot holds a position in the list, not a tag. A negative slot number, a negative value or a
// position past the end gives the default: 15 saved for a list of 12 is refused.
int16_t Initiale(int slot, size_t nombre, int16_t defaut)
{
    const int16_t v = slot >= 0 ? OptInt2[size_t(slot)] : int16_t(-1);
    return v >= 0 && size_t(v) < nombre ? v : defaut;
}

CadreEditeur CadrePoints(QChar c, const QString& modele)
{
    CadreEditeur f;
    f.caractere = c;
    std::vector<int16_t> codes;
    const bool amas = modele == QLatin1String("1+S");
    if (c == u'Q') {
        // Two characters per code, so 24 characters keep twelve points under start code 105 and 20
        // keep ten otherwise.
        codes = Codes(GestionOptions::ListeDixPremiersPoints().left(CodeDemarrage == 105 ? 24 : 20));
        for (const int16_t p : Codes(GestionOptions::ListeCodesPointsForces())) codes.push_back(p);
        f.legende = Texte(1850);
    } else if (c == u'1') {
        codes = {1, 2, 3, 4, 5, 6, 7};
        f.legende = Texte(4218);
    } else {
        if (modele == QLatin1String("P+p+q+")) codes.push_back(17);
        for (const int16_t p : Codes(GestionOptions::ListeCodesPointsOfferts(2, false, 0))) codes.push_back(p);
        if (c == u'P' || c == u'p') codes.push_back(-2);
        if (modele == QLatin1String("P+p+q+")) f.legende = Texte(c == u'P' ? 4132 : c == u'p' ? 4133 : 4134);
        else f.legende = Texte(2061);
    }
    const bool simple = modele == QLatin1String("P") || modele == QLatin1String("P+") || modele == QLatin1String("Q");
    for (const int16_t p : codes) {
        // For "1+S" and "1" the codes are shown as plain numbers, so the exclusions by point must
        // not apply to them.
        if (!amas && c != u'1') {
            if (p == 24 || p == 25) continue;
            if (p == 17 && modele != QLatin1String("P+p+q+")) continue;
            // The one-point models leave out the angles and the extra entry -2, except that "Q"
            // under start code 105 keeps points 19 and 20.
            if (simple && (p == -2 || (p >= 0 && I8::EstAngle(p)))
                && !(CodeDemarrage == 105 && modele == QLatin1String("Q") && (p == 19 || p == 20)))
                continue;
            if (modele == QLatin1String("P+p+") && p == -2) continue;
        }
        OptionEditeur o;
        o.tag = p;
        if (p == -2) o.legende = Texte(2062);
        else if (amas || c == u'1') o.legende = (p == 1 ? Texte(1630) : Texte(1850)) + u' ' + QString::number(p);
        else o.legende = GestionOptions::NomPoint(p);
        // A point not selected in the options is still listed but disabled, so positions in the
        // list do not shift with the selection.
        o.actif = p == -2 || p == 17 || amas || c == u'1' || FC::PointSelectionne(false, 0, p, 1);
        f.options.push_back(o);
    }
    // Two columns: the options after the half of the list go to the second one.
    const int16_t moitie = Vb::CInt(amas ? codes.size() / 2.0 : (double(codes.size()) - 2) / 2);
    // The half is taken from the codes before the exclusions: 12 codes give (12 - 2) / 2 = 5, so
    // entry 6 starts the second column. If the exclusions leave too few options, or the code list
    // is empty, the column start keeps its default.
    if (moitie >= 0 && size_t(moitie) + 1 < f.options.size()) f.colonne2 = int16_t(moitie + 1);
    if (c == u'P') f.initial = Initiale(276, f.options.size(), 0);
    else if (c == u'p') f.initial = Initiale(275, f.options.size(), 0);
    else if (c == u'q') f.initial = Initiale(261, f.options.size(), 0);
    else if (c == u'1') f.initial = Initiale(260, f.options.size(), 2);
    return f;
}

}  // namespace

ModeleEditeur PreparerEditeur()
{
    PreparerCodesScript();
    ModeleEditeur m;
    // 999 is a reserved value for the model "Q", which is not looked up in the table of models.
    if (OptInt2[278] == 999) m.modele = QStringLiteral("Q");
    else GetModeleCondition(OptInt2[278], m.modele);
    const QString& t = m.modele;
    // Highest zero-based house: option value 18 gives eight houses, any other twelve.
    const int16_t derniereMaison = OptInt[1] == 18 ? 7 : 11;
    const bool niveaux = (CodeDemarrage == 92 || CodeDemarrage == 179 || CodeDemarrage == 191) && t.contains(u'+')
                         && !t.contains(u'F') && !t.contains(u'a');
    int8_t boite = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'+') {
            // The box goes to the latest frame if it has none yet, and two boxes at most are given
            // out: in "P+p+q+", P gets box 0, p gets box 1 and q none.
            if (niveaux && boite < 2 && !m.cadres.empty() && m.cadres.back().boiteNiveau < 0)
                m.cadres.back().boiteNiveau = boite++;
            continue;
        }
        CadreEditeur f;
        f.caractere = c;
        switch (c.unicode()) {
        case u'P': case u'p': case u'q': case u'Q': case u'1':
            f = CadrePoints(c, t);
            break;
        case u'X': case u'S': {
            const int slot = c == u'X' ? 272 : 271;
            // Written back to the options, unlike Initiale, which leaves a bad value where it is.
            if (OptInt2[size_t(slot)] < 0 || OptInt2[size_t(slot)] > 11) OptInt2[size_t(slot)] = 0;
            f.legende = Texte(c == u'X' ? 2068 : 1723);
            for (int16_t s = 0; s < 12; ++s) f.options.push_back({s, NomsPoints[size_t(s + 1)], true});
            f.initial = OptInt2[size_t(slot)];
            break;
        }
        case u'm': case u'G': case u'M': {
            const int slot = c == u'M' ? 273 : 274;
            // "m" and "G" share slot 274. A house saved as 10 falls back to 0 once the list has
            // just eight houses.
            if (OptInt2[size_t(slot)] < 0 || OptInt2[size_t(slot)] > derniereMaison) OptInt2[size_t(slot)] = 0;
            f.legende = c == u'M' ? Texte(2069) : c == u'G' ? Texte(1775) + u' ' + Texte(1719) : Texte(1719);
            for (int16_t h = 0; h <= derniereMaison; ++h) {
                bool replier = false;
                int16_t maison = static_cast<int16_t>(h + 1);
                int16_t drapeaux = 4;
                const TypTexteCouleur nom = GestionOptions::NomMaison(replier, maison, drapeaux);
                // The house of the point ("m", "G") is written in the house's colour.
                f.options.push_back({h, nom.Texte, true, c == u'M' ? -1 : nom.Couleur});
            }
            f.initial = OptInt2[size_t(slot)];
            break;
        }
        case u'I': {
            // The second piece of the text between bars is the caption; a text without bars is
            // used whole.
            f.legende = Texte(1302).section(u'|', 1, 1);
            if (f.legende.isEmpty()) f.legende = Texte(1302);
            const int32_t textes[] = {2059, 3329, 1508, 1509, 1510, 1504, 1613, 1505, 1506, 1501, 1502, 1503};
            for (int16_t k = 0; k < 12; ++k)
                f.options.push_back({k, Texte(textes[k]), !(k <= 4 && t.startsWith(u'm'))});
            f.initial = Initiale(270, f.options.size(), -1);
            break;
        }
        case u'F': {
            f.legende = Texte(1681);
            f.options.push_back({0, Texte(8261), true});
            f.options.push_back({1, Texte(1713) + QStringLiteral(" 1"), true});
            f.options.push_back({2, Texte(1713) + QStringLiteral(" 1->2"), true});
            f.options.push_back({3, Texte(1713) + QStringLiteral(" 1->3"), true});
            if (CodeDemarrage == 92) f.options.push_back({4, Texte(8262), true});
            // The fifth entry exists under start code 92 alone; a saved 4 under another code gives
            // -1, no preselection.
            f.initial = Initiale(269, f.options.size(), -1);
            m.seuil = true;
            break;
        }
        case u'A': {
            f.legende = Texte(1281);
            // The aspect naming service names the aspect of AspectCourant (display flags 2: its name)
            // and gives its colour; the list stands on the window background of the options.
            const int32_t fond = OptCouleur[241];
            const auto aspect = [&f, fond](int16_t code) {
                // The naming service reads its aspect from a global, so the caller's value is
                // saved here and put back after the call.
                const int16_t garde = AspectCourant;
                AspectCourant = code;
                int16_t drapeaux = 2;
                const TypTexteCouleur nom = GestionOptions::TexteAspect(drapeaux);
                f.options.push_back({code, nom.Texte, true, nom.Couleur, fond});
                AspectCourant = garde;
            };
            if (CodeDemarrage == 322)
                for (int16_t g = -36; g <= -32; ++g) aspect(g);
            f.options.push_back({-16, Texte(2482), true, -1, fond});
            for (const int16_t g : {int16_t(-1), int16_t(-4), int16_t(-3), int16_t(-2)}) aspect(g);
            for (int16_t rang = 0; rang <= 31; ++rang) {
                int16_t code = 0;
                // Ranks without an aspect add no entry, so the list can be shorter than 32 ranks
                // suggest.
                if (Voisin::GetAspectOrdre(rang, code)) aspect(code);
            }
            f.initial = Initiale(277, f.options.size(), 0);
            // The entry of rank 16 (12 under start code 322) begins the second column.
            if (const size_t rang = CodeDemarrage == 322 ? 12 : 16; f.options.size() > rang)
                f.colonne2 = int16_t(rang);
            m.coteEtPhase = true;
            break;
        }
        default:
            // Skips the push below, so these characters leave no empty frame behind.
            continue;   // "a" and "R" add fixed pieces and have no frame
        }
        m.cadres.push_back(f);
    }
    // A further condition is offered when no operator is pending and the model has more than one
    // character; "P+p+q+" qualifies under start code 275 alone.
    m.autreCondition = !t.contains(u'1') && OperateurConditionStat.isEmpty() && CommandeCourante != 356 && t.size() > 1
                       && t != QLatin1String("P+") && t != QLatin1String("P+p+")
                       && (t != QLatin1String("P+p+q+") || CodeDemarrage == 275);
    m.valeur = CommandeCourante == 356;
    return m;
}

}  // namespace GENSTT

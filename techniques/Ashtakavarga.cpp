#include "techniques/Ashtakavarga.h"

#include <algorithm>

namespace HI {

namespace {

// Reasons of a refused file.
constexpr int32_t kManque = 8309;        // an item is missing
constexpr int32_t kPasNombre = 8310;     // a number was expected
constexpr int32_t kPasTexte = 8311;      // a quoted name was expected
constexpr int32_t kMaison = 8312;        // a house outside 1..12, or twice in a group
constexpr int32_t kCompte = 8313;        // the count does not match the houses
constexpr int32_t kSurplus = 8314;       // items after the seventh section

struct Element {
    QByteArray texte;
    bool guillemets = false;
    int ligne = 1;
};

// The items of the file: separated by commas and line ends, a quoted item read to its closing
// quote. False with the line when a quote is not closed.
bool Decouper(const QByteArray& contenu, std::vector<Element>& elements, int& ligneErreur)
{
    int ligne = 1;
    Element courant;
    bool ouvert = false;   // an item has begun on this line
    auto finir = [&] {
        if (ouvert) elements.push_back(courant);
        courant = Element{};
        ouvert = false;
    };
    for (qsizetype i = 0; i < contenu.size(); ++i) {
        const char c = contenu[i];
        if (c == '"' && !ouvert) {
            const qsizetype fin = contenu.indexOf('"', i + 1);
            const qsizetype finLigne = contenu.indexOf('\n', i + 1);
            if (fin < 0 || (finLigne >= 0 && finLigne < fin)) {
                ligneErreur = ligne;
                return false;
            }
            courant.texte = contenu.mid(i + 1, fin - i - 1);
            courant.guillemets = true;
            courant.ligne = ligne;
            ouvert = true;
            i = fin;
        } else if (c == ',' || c == '\n') {
            // An empty item between two commas counts as an item, as the sequential reading does.
            if (!ouvert && c == ',') {
                courant.ligne = ligne;
                ouvert = true;
            }
            finir();
            if (c == '\n') ++ligne;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            continue;
        } else {
            if (courant.guillemets) {   // text after a closing quote
                ligneErreur = ligne;
                return false;
            }
            if (!ouvert) courant.ligne = ligne;
            courant.texte += c;
            ouvert = true;
        }
    }
    finir();
    return true;
}

}  // namespace

LectureAshtakavarga LireAshtakavarga(const QByteArray& contenu)
{
    LectureAshtakavarga r;
    std::vector<Element> e;
    if (!Decouper(contenu, e, r.ligne)) {
        r.raison = kPasTexte;
        return r;
    }
    size_t k = 0;
    const auto refuser = [&](int32_t raison) {
        r.raison = raison;
        r.ligne = k < e.size() ? e[k].ligne : (e.empty() ? 1 : e.back().ligne);
        return r;
    };
    const auto texte = [&]() -> bool { return k < e.size() && e[k].guillemets; };
    const auto nombre = [&](int& v) -> int32_t {
        if (k >= e.size()) return kManque;
        bool ok = false;
        v = e[k].guillemets ? 0 : e[k].texte.toInt(&ok);
        return ok ? 0 : kPasNombre;
    };
    ReglesAshtakavarga regles;
    if (k >= e.size()) return refuser(kManque);
    if (!texte()) return refuser(kPasTexte);
    ++k;   // the heading
    for (size_t w = 0; w < 7; ++w) {
        if (k >= e.size()) return refuser(kManque);
        if (!texte()) return refuser(kPasTexte);
        ++k;   // the planet's name
        int n = 0;
        if (const int32_t m = nombre(n)) return refuser(m);
        if (n < 0 || n > 96) return refuser(kCompte);
        ++k;
        size_t reference = 0;
        int maisons = 0;
        for (int i = 0; i < n + 7; ++i) {
            int v = 0;
            if (const int32_t m = nombre(v)) return refuser(m);
            if (v == 0) {
                if (reference >= 7) return refuser(kCompte);   // an eighth 0: the count is wrong
                ++reference;
            } else {
                auto& groupe = regles.maisons[w][reference];
                if (v < 1 || v > 12 || std::find(groupe.begin(), groupe.end(), v) != groupe.end())
                    return refuser(kMaison);
                groupe.push_back(int16_t(v));
                ++maisons;
            }
            ++k;
        }
        // The seven zeros and the N houses make the section; a shorter or longer list is refused
        // here rather than shifting the next sections.
        if (reference != 7 || maisons != n) return refuser(kCompte);
    }
    if (k < e.size()) return refuser(kSurplus);
    r.regles = std::move(regles);
    return r;
}

Ashtakavarga CalculerAshtakavarga(const ReglesAshtakavarga& regles, const std::array<int16_t, 8>& signes)
{
    Ashtakavarga a;
    for (size_t w = 0; w < 7; ++w) {
        for (size_t j = 0; j < 8; ++j) {
            if (signes[j] < 0) continue;   // a reference without a place gives nothing
            for (int16_t v : regles.maisons[w][j]) ++a.points[w][size_t(((signes[j] + v - 1) % 12 + 12) % 12)];
        }
        for (size_t s = 0; s < 12; ++s) a.totaux[s] = int16_t(a.totaux[s] + a.points[w][s]);
    }
    return a;
}

}  // namespace HI

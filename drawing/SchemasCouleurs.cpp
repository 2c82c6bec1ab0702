// The colour table OptCouleur and the colour schemes of Config2.dat.
#include "drawing/GestionCouleurs.h"

#include "core/Dossiers.h"
#include "core/Vb.h"
#include "options/MemoMenu.h"
#include "options/Options.h"
#include "options/Orbes.h"

#include <QFileInfo>

namespace GestionCouleurs {

namespace {

// A scheme's position in kSchemas is the number GetSchemaCouleurs takes, so moving a row renumbers
// the schemes.
struct Schema {
    const char* clef;
    int32_t texte;
};
constexpr Schema kSchemas[12] = {
    {"ARCENCIEL", 2103}, {"BLANCARCENCIEL", 2099}, {"ELEMENT4", 2101}, {"FONDBCELEMENT4", 2104},
    {"NOIRBLANC", 2100}, {"BLANCNOIR", 2098},      {"FONDAZUR", 2105}, {"FONDGRIS", 2106},
    {"KARMIQUE2", 2107}, {"HALVEK", 4019},         {"SIMPLIFIE", 2102}, {"STRUCTURAL", 3305},
};

// Reads the sequential fields of the open section: a comma or a line end ends a field;
// surrounding double quotes are dropped. Stops at the end of the file.
class LecteurChamps {
public:
    bool Suivant(QString& champ)
    {
        // Refills from the next line once the current one is used up. An empty line splits into
        // one empty field, so it still takes up a table index in ChargerSchemaCouleurs.
        while (m_champs.isEmpty()) {
            QString ligne;
            if (!GestionOptions::LireLigneClef(ligne)) return false;
            m_champs = ligne.split(u',');
        }
        champ = m_champs.takeFirst().trimmed();
        // The length test keeps a lone quote, which both starts and ends the field, from being
        // cut.
        if (champ.size() >= 2 && champ.startsWith(u'"') && champ.endsWith(u'"')) champ = champ.mid(1, champ.size() - 2);
        return true;
    }

private:
    QStringList m_champs;
};

}  // namespace

const std::array<int16_t, 37>& OrdreAspects()
{
    static const std::array<int16_t, 37> ordre = [] {
        const QString texte =
            QStringLiteral("18242221201927313538283239293730234034424344454647596061626364656648495051");
        std::array<int16_t, 37> o{};
        // Two digits make one code, stored 17 higher: the leading "18" gives 1 and the next pair
        // "24" gives 7. The 74 digits fill the 37 entries exactly.
        for (int i = 0; i < 37; ++i) o[size_t(i)] = int16_t(texte.mid(2 * i, 2).toInt() - 17);
        return o;
    }();
    return ordre;
}

int16_t IndexCouleurAspect(int16_t code) { return GestionOptions::IndexCouleurPoint(code); }

QString CheminConfig2() { return DossierProgramme + QStringLiteral("Config2.dat"); }

bool GetSchemaCouleurs(int16_t numero, QString& clef, int32_t& texteLegende)
{
    if (numero < 0 || numero > 11) return false;
    clef = QString::fromLatin1(kSchemas[numero].clef);
    texteLegende = kSchemas[numero].texte;
    return true;
}

bool EstCouleurFixe(int16_t i)
{
    return i == 110 || i == 114 || (i >= 135 && i <= 146) || i == 241 || i == 242 || i == 244;
}

void ColorerAspects(int32_t a, int32_t b, int32_t c)
{
    for (int16_t code : OrdreAspects()) {
        const int16_t e = IndexCouleurAspect(code);
        if (e < 0 || e > MaxOptCouleur) continue;
        // Codes 2, 3, 5 and 6 take a, codes 4, 7, 18 and 20 take b, and the remaining codes of the
        // list take c.
        if (code == 2 || code == 3 || code == 5 || code == 6) OptCouleur[size_t(e)] = a;
        else if (code == 4 || code == 7 || code == 18 || code == 20) OptCouleur[size_t(e)] = b;
        else OptCouleur[size_t(e)] = c;
    }
}

// Reads the scheme's fields into the table from index 0, then completes it. The completion also
// runs when the key is not found, while a missing file returns before it. The contrast passes
// compare with OptCouleur[241], so the value read for that entry must be in place first.
void ChargerSchemaCouleurs(const QString& clef, const QString& cheminDonne)
{
    const QString chemin = cheminDonne.isEmpty() ? CheminConfig2() : cheminDonne;
    // A missing file: the box of text 1574, and the table stays as it is.
    if (!QFileInfo(chemin).isFile()) {
        GestionOptions::ChercherClefFichier(true, chemin, clef);
        return;
    }
    if (GestionOptions::ChercherClefFichier(true, chemin, clef)) {
        LecteurChamps lecteur;
        QString champ;
        for (int i = 0; i <= MaxOptCouleur && lecteur.Suivant(champ); ++i) {
            // A field with a colon is not a colour and ends the scheme; entries not reached keep
            // their earlier values until the completion.
            if (champ.contains(u':')) break;
            OptCouleur[size_t(i)] = Vb::CLng(Vb::Val(champ));
        }
    }
    // Completion: random colours of equal lightness, the aspect copies, the greys, contrast passes.
    int l = LuminositeFond - 140;
    // Wraps a negative lightness: a background of 240 gives 100, while one of 20 gives -120 and
    // then 135.
    if (l < 0) l += 255;
    for (int i = 89; i <= 101; ++i) OptCouleur[size_t(i)] = CouleurDeTeinte(EntierAleatoire(255), l);
    for (int16_t n = 42; n <= 49; ++n) OptCouleur[size_t(IndexCouleurAspect(n))] = OptCouleur[172];
    OptCouleur[105] = RGB(192, 192, 192);
    OptCouleur[106] = RGB(128, 128, 128);
    for (int16_t i = 193; i <= 276; ++i) {
        // Of the fixed entries only 241, 242 and 244 lie in this range; skipping 241 keeps the
        // reference colour unchanged while the others are compared with it.
        if (EstCouleurFixe(i)) continue;
        int32_t& c = OptCouleur[size_t(i)];
        if (c == -1 || SontCouleursSemblables(c, OptCouleur[241], 16)) c = CouleurInverseDistincte(c);
    }
    for (int16_t code : OrdreAspects()) {
        const int16_t e = IndexCouleurAspect(code);
        if (e < 0 || e > MaxOptCouleur) continue;
        int32_t& c = OptCouleur[size_t(e)];
        if (c == -1 || SontCouleursSemblables(c, OptCouleur[241], 8)) c = CouleurInverseDistincte(c);
    }
    GestionOptions::ChercherClefFichier(false, chemin, QString());
    // Set after the contrast passes, because the first one covers 203 and 212 and could replace
    // these zeros.
    if (clef == QLatin1String("HALVEK")) {
        OptCouleur[279] = 0;
        OptCouleur[278] = 1;
        OptCouleur[203] = 0;
        OptCouleur[212] = 0;
    }
    OptCouleur[110] = OptCouleur[241];
}

}  // namespace GestionCouleurs

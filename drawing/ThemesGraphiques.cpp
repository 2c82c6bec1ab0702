// The graphic themes (OptInt(212), 0..11) and the four sign palettes.
#include "drawing/GestionCouleurs.h"

#include "core/Dossiers.h"
#include "drawing/Curseurs.h"
#include "drawing/EtatDessin.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"

namespace GestionCouleurs {

namespace {

void Oui(int n) { OptInt[size_t(n)] = 1; }
void Non(int n) { OptInt[size_t(n)] = 0; }
// Without the hook, the angles are points 19 to 22.
bool EstAngle(int16_t p) { return ServicesDuDessin.EstAngle ? ServicesDuDessin.EstAngle(p) : (p >= 19 && p <= 22); }

// The entries of the chart points 0..46.
template <typename F>
void ColorerPoints(F couleurDe)
{
    // A point whose index falls outside the 280 colour entries is skipped, and couleurDe is not
    // called for it.
    for (int16_t p = 0; p <= 46; ++p) {
        const int16_t i = GetIndexCouleur(p);
        if (i >= 0 && i <= 279) OptCouleur[size_t(i)] = couleurDe(p);
    }
}

// The per-sign entries, for s from 0 to 11 and without a range check: glyphs at 181 to 192,
// sectors at 135 to 146, modes at 123 to 134. In the themes below, mode 1 goes with a sector
// colour and mode 0 with none.
void Glyphe(int s, int32_t c) { OptCouleur[size_t(181 + s)] = c; }
void Secteur(int s, int32_t c) { OptCouleur[size_t(135 + s)] = c; }
void Mode(int s, int32_t m) { OptCouleur[size_t(123 + s)] = m; }
// Filled sign sectors in three shades taken in turn (cardinal, fixed and mutable signs each take
// one), every glyph in one colour.
void SecteursTroisTons(int32_t glyphe, int32_t a, int32_t b, int32_t c)
{
    const int32_t k[3] = {a, b, c};
    for (int s = 0; s <= 11; ++s) {
        Glyphe(s, glyphe);
        Secteur(s, k[s % 3]);
        Mode(s, 1);
    }
}
QString Fond(const char* nom) { return DossierDocuments + QStringLiteral("Velmor_Symbols/") + QLatin1String(nom); }

}  // namespace

int16_t ThemeSuivant(int16_t theme, int16_t sens)
{
    // The remainder keeps the sign of the left side, so one step back from theme 0 gives -1, which
    // the next line turns into 11; one step on from 11 wraps to 0.
    int t = (theme + sens) % 12;
    if (t < 0) t += 12;
    return int16_t(t);
}

// For a sign outside 0 to 11 the sector colour stays as the caller had it, while the glyph colour
// is still set.
void PaletteSignePastel(int16_t s, int32_t& glyphe, int32_t& secteur)
{
    static constexpr int32_t kSecteurs[12] = {RGB(250, 124, 137), RGB(248, 171, 86), RGB(248, 205, 105),
                                              RGB(242, 247, 60),  RGB(189, 244, 62), RGB(77, 240, 21),
                                              RGB(11, 223, 106),  RGB(21, 240, 180), RGB(5, 226, 216),
                                              RGB(129, 116, 248), RGB(176, 69, 248), RGB(219, 75, 250)};
    glyphe = RGB(128, 0, 128);
    if (s >= 0 && s <= 11) secteur = kSecteurs[s];
}

void PaletteSigneElement(int16_t s, int32_t& glyphe, int32_t& secteur)
{
    static constexpr int32_t kElements[4] = {RGB(255, 0, 0), RGB(128, 128, 0), RGB(0, 0, 255), RGB(0, 119, 119)};
    // The second modulo folds negative signs into the table too: -1 stays -1 after the first and
    // becomes 3. Signs 1, 5 and 9 share index 1.
    glyphe = kElements[((s % 4) + 4) % 4];
    secteur = NuancerCouleur(glyphe, 6.0f);
}

void PaletteSigneArcEnCiel(int16_t s, int32_t& glyphe, int32_t& secteur)
{
    static constexpr int32_t kGlyphes[12] = {
        RGB(255, 0, 0), RGB(255, 128, 0), RGB(207, 207, 0), RGB(106, 213, 0), RGB(0, 234, 0), RGB(0, 213, 106),
        RGB(0, 175, 175), RGB(0, 128, 255), RGB(0, 0, 255), RGB(128, 0, 255), RGB(255, 0, 255), RGB(255, 0, 128)};
    // A sign out of range gets colour 0, and its sector shade is then computed from that 0.
    glyphe = s >= 0 && s <= 11 ? kGlyphes[s] : 0;
    secteur = NuancerCouleur(glyphe, 5.0f);
}

void PaletteSigneModalite(int16_t s, int32_t& glyphe, int32_t& secteur)
{
    glyphe = CouleurBordeaux;
    if (s < 0 || s > 11) return;
    static constexpr int32_t kModalites[3] = {CouleurOcre, RGB(204, 165, 120), CouleurSaumon};
    secteur = kModalites[s % 3];
}

// Also writes entries 245 and 279, so a theme that wants other values there must set them after
// this call.
void ColorerSignesParModalite()
{
    OptCouleur[245] = RGB(171, 122, 53);
    OptCouleur[279] = 1;
    for (int16_t s = 0; s <= 11; ++s) {
        int32_t g = 0, sec = 0;
        PaletteSigneModalite(s, g, sec);
        Glyphe(s, g);
        Secteur(s, sec);
        Mode(s, 1);
    }
}

// Works in three steps: common defaults, the settings of the theme chosen in OptInt[212], then the
// entries and drawing state derived from them. A default reaches every theme that does not write
// the same option itself. Options that the first step leaves out, such as 15, 63 and 69, keep
// their earlier value unless the theme writes them. A theme number outside 0 to 11 gets only the
// first and last steps.
void AppliquerSchemaCouleurs()
{
    const int16_t theme = OptInt[212];
    // Common start.
    OptCouleur[278] = 1;
    OptInt[210] = 0;
    OptInt[79] = 1;
    OptInt[80] = 1;
    Non(89); Non(78); Non(106);
    OptInt2[148] = 0;
    OptInt[35] = 0;
    OptInt[39] = 0;
    OptCouleur[279] = 0;
    Non(211);
    // OptInt[28] is a percentage of the base text size; themes 2, 7 and 10 raise it from this 100.
    OptInt[28] = OptInt[2] = OptInt[7] = OptInt[8] = 100;
    OptInt[5] = 1;
    OptInt2[141] = OptInt2[142] = OptInt2[143] = OptInt2[145] = 0;
    ColorerAspects(RGB(0, 0, 255), RGB(255, 0, 0), RGB(0, 255, 0));
    OptCouleur[122] = 0;
    OptCouleur[105] = RGB(192, 192, 192);
    OptCouleur[106] = RGB(128, 128, 128);
    OptCouleur[277] = RGB(170, 170, 170);
    Non(34); Non(13); Oui(75);
    // For a theme whose entry 110 must differ from entry 241; theme 9 is the one that uses it.
    bool avecC = false;
    int32_t c = 0;
    const int32_t blanc = RGB(255, 255, 255);

    switch (theme) {
    case 0:
        OptInt[41] = 2; OptInt[39] = 0; OptInt[35] = 0; OptInt[71] = 1; Oui(63);
        ChargerSchemaCouleurs(QStringLiteral("BLANCARCENCIEL"));
        break;
    case 1:
        OptInt[210] = 2; OptInt[41] = 1; OptInt[71] = 1; Oui(63);
        OptCouleur[241] = RGB(232, 175, 139);
        OptCouleur[122] = 1;
        SecteursTroisTons(RGB(64, 0, 0), RGB(189, 150, 96), RGB(204, 165, 120), RGB(171, 122, 53));
        for (int16_t p : {20, 19, 22, 21}) OptCouleur[size_t(GetIndexCouleur(p))] = RGB(0, 64, 0);
        OptCouleur[218] = RGB(0, 64, 0);
        OptCouleur[279] = 1;
        OptCouleur[245] = OptCouleur[246] = RGB(0, 64, 0);
        break;
    case 2:
        OptInt[210] = 2; OptInt2[141] = 3; OptInt2[143] = 3; OptInt[71] = 0;
        Oui(75); Non(63); Oui(15);
        OptInt[41] = 1; OptInt[28] = 122; OptInt[2] = 120; OptInt[8] = 140;
        OptInt2[142] = 1; OptInt2[143] = 1; Non(34);
        OptCouleur[241] = RGB(17, 19, 97);
        OptCouleur[122] = 1;
        OptCouleur[180] = blanc;
        // Works inward from both ends, so the shades mirror each other: signs 0 and 11 use 0,
        // signs 1 and 10 use 26, and so on up to 130 for signs 5 and 6.
        for (int s = 0; s <= 5; ++s) {
            const int32_t sec = ModifierCouleurHLS(RGB(4, 4, 102), -1, int16_t(26 * s));
            Glyphe(s, blanc); Glyphe(11 - s, blanc);
            Secteur(s, sec); Secteur(11 - s, sec);
            Mode(s, 1); Mode(11 - s, 1);
        }
        OptCouleur[245] = RGB(255, 239, 101);
        OptCouleur[246] = OptCouleur[218] = blanc;
        ColorerPoints([&](int16_t) { return blanc; });
        Oui(13);
        ColorerAspects(RGB(65, 65, 255), RGB(255, 65, 65), RGB(65, 255, 110));
        break;
    case 3:
        // Runs before the theme's own settings so that these win over whatever the hook writes; it
        // comes after the common defaults, so it may replace those.
        if (ServicesDuDessin.OptionsAffichageStandard) ServicesDuDessin.OptionsAffichageStandard();
        OptInt[210] = 1; OptInt[230] = 0;
        OptStr[65] = Fond("Fond1.jpg");
        OptInt[8] = 130; Oui(69); Oui(63); OptInt[5] = 0; OptInt[71] = 1; OptInt[79] = 2; OptInt[80] = 2;
        OptCouleur[241] = RGB(235, 209, 175);
        OptCouleur[246] = OptCouleur[218] = OptCouleur[180] = RGB(64, 0, 0);
        ColorerPoints([](int16_t) { return RGB(64, 0, 0); });
        // Brings its own values for 245 and 279, which is why this case does not set them itself.
        ColorerSignesParModalite();
        ColorerAspects(RGB(171, 122, 53), 0, RGB(189, 150, 96));
        OptCouleur[105] = 0;
        OptCouleur[106] = RGB(64, 64, 64);
        break;
    case 4:
        OptInt[210] = 2; OptInt[8] = 130; OptInt[79] = 3; OptInt[80] = 3;
        OptCouleur[241] = RGB(253, 224, 155);
        Oui(211);
        for (int s = 0; s <= 11; ++s) {
            Glyphe(s, RGB(32, 32, 32));
            Mode(s, 0);
            OptCouleur[size_t(180 + s)] = RGB(32, 32, 32);
        }
        OptCouleur[246] = 0;
        OptCouleur[245] = OptCouleur[218] = RGB(32, 32, 32);
        ColorerPoints([](int16_t) { return RGB(32, 32, 32); });
        break;
    case 5:
        Oui(106); OptInt2[148] = 2; Oui(63); Oui(15); Oui(82); Oui(69); OptInt[71] = 1; Oui(76); OptInt[41] = 2;
        Oui(211);
        // Loaded first, so that entry 241 and the twelve pastel signs set below have the last word
        // over the scheme.
        ChargerSchemaCouleurs(QStringLiteral("BLANCARCENCIEL"));
        OptCouleur[241] = RGB(253, 247, 193);
        for (int16_t s = 0; s <= 11; ++s) {
            int32_t g = 0, sec = 0;
            PaletteSignePastel(s, g, sec);
            Glyphe(s, g); Secteur(s, sec); Mode(s, 1);
        }
        break;
    case 6:
        if (ServicesDuDessin.OptionsAffichageStandard) ServicesDuDessin.OptionsAffichageStandard();
        Oui(75); OptInt[41] = 0;
        OptCouleur[279] = 2;
        OptCouleur[265] = RGB(141, 7, 20);
        OptCouleur[266] = RGB(136, 0, 80);
        OptCouleur[267] = RGB(29, 82, 0);
        OptCouleur[268] = RGB(108, 0, 128);
        OptCouleur[269] = RGB(0, 83, 88);
        OptCouleur[180] = RGB(64, 0, 0);
        for (int s = 0; s <= 11; ++s) {
            // Signs four apart share a colour: 0, 4 and 8 take the first.
            static constexpr int32_t k[4] = {RGB(64, 0, 0), RGB(32, 32, 32), RGB(0, 0, 128), RGB(0, 128, 0)};
            Glyphe(s, k[s % 4]);
            Mode(s, 0);
        }
        OptCouleur[241] = blanc;
        OptCouleur[246] = 0;
        OptCouleur[245] = RGB(15, 15, 15);
        break;
    case 7:
        OptInt[28] = 130; Oui(63); Oui(15); OptInt[71] = 1; Non(82); Non(76); OptInt[41] = 1; Non(69);
        OptInt[89] = 1; OptInt[78] = 1;
        ChargerSchemaCouleurs(QStringLiteral("BLANCNOIR"));
        OptCouleur[241] = blanc;
        break;
    case 8:
        OptInt[210] = 1; OptInt[230] = 0;
        OptStr[65] = Fond("Fond5.jpg");
        OptInt[41] = 1; OptInt[71] = 1; Oui(63);
        OptCouleur[241] = RGB(227, 181, 198);
        OptCouleur[122] = 1;
        SecteursTroisTons(RGB(255, 231, 254), RGB(189, 96, 122), RGB(204, 120, 150), RGB(171, 53, 103));
        OptCouleur[218] = RGB(0, 64, 0);
        OptCouleur[279] = 0;
        ColorerPoints([](int16_t p) { return EstAngle(p) ? RGB(0, 64, 0) : RGB(64, 0, 59); });
        OptCouleur[245] = OptCouleur[246] = RGB(0, 64, 0);
        ColorerAspects(RGB(0, 0, 128), RGB(128, 0, 0), RGB(0, 128, 0));
        break;
    case 9:
        OptInt[210] = 1; OptInt[230] = 1;
        OptStr[65] = Fond("Fond0-Hubble2010-13-2.jpg");
        OptInt[41] = 2; OptInt[71] = 0; Oui(63); OptInt[35] = 3; Non(69);
        MoyenneImageFond();
        OptCouleur[241] = RGB(255, 255, 220);
        // Makes the common end put c in entry 110 in place of the pale colour of entry 241.
        avecC = true;
        c = RGB(64, 0, 128);
        OptCouleur[122] = 1;
        OptCouleur[180] = blanc;
        for (int s = 0; s <= 11; ++s) {
            static constexpr int32_t k[6] = {RGB(128, 64, 0), RGB(64, 128, 0), RGB(64, 0, 128),
                                             RGB(128, 0, 64), RGB(0, 128, 64), RGB(0, 64, 128)};
            // Only even signs get a sector colour, each a different one, as s / 2 runs from 0 to
            // 5: sign 4 takes k[2]. Their glyph is a shade derived from that same colour, while
            // odd signs get a white glyph and mode 0.
            if (s % 2 == 0) {
                Secteur(s, k[s / 2]);
                Glyphe(s, NuancerCouleur(k[s / 2], 10.0f));
                Mode(s, 1);
            } else {
                Glyphe(s, blanc);
                Mode(s, 0);
            }
        }
        OptCouleur[218] = RGB(0, 240, 0);
        OptCouleur[279] = 0;
        ColorerPoints([&](int16_t p) { return EstAngle(p) ? RGB(0, 240, 0) : blanc; });
        OptCouleur[245] = RGB(11, 255, 11);
        OptCouleur[246] = RGB(246, 136, 110);
        ColorerAspects(RGB(0, 0, 192), RGB(192, 0, 0), RGB(0, 192, 0));
        break;
    case 10: {
        auto palette = [](int16_t i) { return Voisin::GetCouleurPalette(i); };
        OptInt[7] = 105; OptInt[28] = 120; OptInt[8] = 120; OptInt[210] = 2; OptInt[230] = 0; OptInt[41] = 2;
        OptInt[71] = 1; Non(63);
        OptCouleur[241] = RGB(252, 223, 134);
        OptCouleur[122] = 1;
        for (int s = 0; s <= 11; ++s) {
            Glyphe(s, blanc);
            // Palette colours 1 to 6 go round twice: sign 5 takes 6, sign 6 starts again at 1 and
            // sign 11 ends at 6.
            Secteur(s, palette(int16_t(s <= 5 ? s + 1 : s - 5)));
            Mode(s, 1);
        }
        OptCouleur[180] = blanc;
        OptCouleur[218] = palette(4);
        OptCouleur[279] = 0;
        // Points count from palette entry 0, unlike the signs: point 8 gives 8 % 6 = 2. Angles
        // take entry 4.
        ColorerPoints([&](int16_t p) { return EstAngle(p) ? palette(4) : palette(int16_t(p % 6)); });
        OptCouleur[245] = palette(4);
        OptCouleur[246] = palette(1);
        break;
    }
    case 11:
        OptCouleur[241] = CouleurDeTeinte(40, 230);
        OptInt[210] = 2;
        OptCouleur[180] = CouleurGrisFonce();
        OptCouleur[246] = 0;
        OptCouleur[245] = CouleurGrisFonce();
        OptInt[230] = 0;
        OptCouleur[277] = CouleurGrisFonce();
        for (int s = 0; s <= 11; ++s) {
            static constexpr int k[4] = {20, 60, 40, 210};
            Glyphe(s, 0);
            Secteur(s, CouleurDeTeinte(k[s % 4], 207));
            Mode(s, 1);
        }
        OptInt[41] = 2;
        OptCouleur[122] = 1;
        // Angles stay grey; the other points run through six hues by number, so point 7 takes
        // k[1], which is 60.
        ColorerPoints([](int16_t p) {
            static constexpr int k[6] = {20, 60, 40, 210, 140, 250};
            return EstAngle(p) ? RGB(80, 80, 80) : CouleurDeTeinte(k[p % 6], 100);
        });
        ColorerAspects(CouleurDeTeinte(140, 120), CouleurDeTeinte(210, 120), CouleurDeTeinte(60, 120));
        Oui(76);
        OptCouleur[218] = RGB(80, 80, 80);
        OptInt[80] = 4; OptInt[79] = 5; OptInt[39] = 0; OptInt[71] = 1; OptInt[262] = 1;
        break;
    default: break;
    }

    // Common end.
    OptCouleur[242] = OptCouleur[241];
    OptCouleur[110] = avecC ? c : OptCouleur[241];
    // Placed after the writes to 241, 242 and 110 so that it meets their final values.
    InitCouleurFond();
    // One value for entries 111 to 113: 0, 1 and -1 for themes 0, 9 and 10, and 2 for the others,
    // an unknown number included.
    const int32_t a = theme == 0 ? 0 : (theme == 9 ? 1 : (theme == 10 ? -1 : 2));
    // The style globals must follow the switch, because themes 3, 4 and 11 change the two options
    // from their default of 1; without these copies the globals would keep the former theme's
    // styles.
    StyleSymbolesSignes = OptInt[79];
    StyleSymbolesPoints = OptInt[80];
    OptCouleur[111] = OptCouleur[112] = OptCouleur[113] = a;
    // The refresh hooks come after the options, colours and styles have all been written, so they
    // see the new theme and not a mixture.
    OptionsVoisins::Appeler(OptionsVoisins::services.RedessinerPalette);
    OptionsVoisins::Appeler(OptionsVoisins::services.MajBarresCartes);
    Visual::ChargerCurseurs(0, 1);
    Visual::ChargerCurseurs(0, OptInt[231]);
}

}  // namespace GestionCouleurs

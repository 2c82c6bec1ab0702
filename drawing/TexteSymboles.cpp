/*
 * Measures and draws text in Arial, a symbol font or a mix of both within one string. A draw goes
 * from AfficherTexte to EcrireTexteSymboles, which sets font and size, has LargeurDessinee measure
 * the text and cut a mixed one into pieces, works out the top left corner and prints through
 * Imprimer. Two pieces of state are shared: the style flags, used up by one text, and the extent,
 * which collects ink between OuvrirEmprise and FermerEmprise, with or without printing.
 * LargeurTexte and HauteurTexte measure with the font already on the surface, so it must be set
 * beforehand.
 */
#include "drawing/TexteSymboles.h"
#include "drawing/EmpriseTexte.h"

#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/EtatCarte.h"
#include "core/GestionFontes.h"
#include "core/Vb.h"
#include "drawing/Predicats.h"
#include "drawing/SurfacesDessin.h"
#include "options/Options.h"

#include <QFontMetricsF>
#include <QStringList>

namespace {

const QString kArial = QStringLiteral("Arial");

QString NomSymbolePrincipal() { return FonteSymbolesA ? QStringLiteral("VelmorA") : QStringLiteral("Velmor11"); }

void PoliceSegment(PoliceSurface& police, bool symbole)
{
    // Charset 2 is the Windows symbol character set; VelmorA is selected with charset 0, like
    // Arial.
    police.Charset = symbole && !FonteSymbolesA ? 2 : 0;
    police.Name = symbole ? NomSymbolePrincipal() : kArial;
}

bool EstPoliceSymbole(const QString& nom)
{
    return nom == QLatin1String("Velmor11") || nom == QLatin1String("VelmorA") || nom == QLatin1String("VelmorSymb");
}

// The text as drawn in the font: symbol characters at U+F000 + byte.
QString TexteDessine(const QString& nomPolice, const QString& texte)
{
    return EstPoliceSymbole(nomPolice) ? GR::CaracteresSymboles(texte) : texte;
}

struct Segment {
    bool symbole = false;
    QString texte;
};

// The ink collected so far, in pixels. Only one extent exists at a time, so opening another
// discards the first. The rectangle stays invalid until some ink arrives, and FermerEmprise
// returns it that way if none did.
struct Emprise {
    bool ouverte = false;
    bool mesureSeule = false;
    QRectF encre;
};
Emprise g_emprise;

// Prints a one-line text at the surface's current point, adding its ink to the open extent; while
// only measuring, moves the current point as the print would.
void Imprimer(SurfaceDessin* surface, const QString& texte)
{
    if (g_emprise.ouverte && !texte.isEmpty()) {
        const QFontMetricsF fm(surface->PoliceQt());
        const QPointF coin = surface->VersPixels(QPointF(surface->CurrentX(), surface->CurrentY()));
        // tightBoundingRect is relative to the baseline, while the current point is the top of the
        // line, so the ascent is added: a top of 100 and an ascent of 12 put the baseline at 112.
        const QRectF encre = fm.tightBoundingRect(texte).translated(coin.x(), coin.y() + fm.ascent());
        g_emprise.encre = g_emprise.encre.isValid() ? g_emprise.encre.united(encre) : encre;
        if (g_emprise.mesureSeule) {
            surface->SetCurrentX(float(surface->CurrentX() + surface->TextWidth(texte)));
            return;
        }
    }
    surface->Print(texte);
}

}  // namespace

namespace GR {

void OuvrirEmprise(bool mesureSeule)
{
    g_emprise = Emprise{true, mesureSeule, QRectF()};
}

QRectF FermerEmprise()
{
    const QRectF encre = g_emprise.encre;
    g_emprise = Emprise{};
    return encre;
}

bool EmpriseMesureSeule() { return g_emprise.ouverte && g_emprise.mesureSeule; }

void AjouterEmprise(const QRectF& pixels)
{
    if (!g_emprise.ouverte || !pixels.isValid()) return;
    g_emprise.encre = g_emprise.encre.isValid() ? g_emprise.encre.united(pixels) : pixels;
}

QString NomPoliceTexte(const TypTexteCouleur& texte)
{
    if (texte.Symbole2) return QStringLiteral("VelmorSymb");
    if (texte.Symbole) return NomSymbolePrincipal();
    return kArial;
}

// Can be applied twice without harm: "A" becomes U+F041, and U+F041 stays as it is. Characters
// outside ASCII and U+00A0..U+00FF go through code page 1252, where the euro sign is byte 0x80 and
// so becomes U+F080. Line ends and characters without a byte are left unchanged.
QString CaracteresSymboles(const QString& texte)
{
    QString r;
    r.reserve(texte.size());
    for (QChar ch : texte) {
        const char16_t c = ch.unicode();
        int octet = -1;
        if (c >= 0xF000 && c <= 0xF0FF) octet = c - 0xF000;
        else if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) octet = c;
        else octet = Cp1252::OctetDe(c);
        if (octet < 0 || octet == u'\r' || octet == u'\n') r += ch;
        else r += QChar(char16_t(0xF000 + octet));
    }
    return r;
}

void SetNomPolice(PoliceSurface& police, const QString& nom)
{
    police.Charset = nom == QLatin1String("Velmor11") ? 2 : 0;
    police.Name = nom;
}

// Applies the pending style flags and clears them, so a second call in a row gives a plain style
// unless they are set again.
void SetPoliceSymbole(PoliceSurface& police, const TypTexteCouleur& texte)
{
    SetNomPolice(police, NomPoliceTexte(texte));
    police.Underline = StylePoliceSouligne != 0;
    police.Italic = StylePoliceItalique != 0;
    police.Bold = StylePoliceGras != 0;
    StylePoliceSouligne = StylePoliceItalique = StylePoliceGras = 0;
}

// The computed size is returned even when it is not applied, that is without a surface or outside
// 0 to 200. A Taille of 0 returns at once and leaves the font's size alone.
float SetTailleTexte(SurfaceDessin* surface, const TypTexteCouleur& texte)
{
    const float f = texte.Taille;
    if (f == 0) return 0;
    float b = 0;
    switch (ModeAffichage) {
    case 0: {
        // The base size of the picture being drawn: the painter works on level 0 of its own arrays
        // whichever picture of the window it draws.
        const int16_t image = GR::NiveauImage();
        b = TailleBasePolice[size_t(image >= 0 && image <= 2 ? image : 0)];
        break;
    }
    case -1: b = TailleBasePolice[3]; break;
    case 12: b = TailleBasePolice[4]; break;
    case 7: b = TailleBasePolice[5]; break;
    default: b = 0; break;   // no base size in this mode: the default below
    }
    if (b == 0) b = 12;
    float taille = 0;
    if (f < 0) {
        // A negative Taille is divided by the OptInt[28] percentage: -1 with base 12 and option
        // 200 gives 0.5 x 1 x 12 = 6.
        const float option = OptInt[28] != 0 ? float(OptInt[28]) : 100.0f;
        taille = (100.0f / option) * -f * b;
    } else if (NombreAnneaux == 1) {
        taille = f * b;
    } else {
        // With a ring count other than 1 the size drops by 15 percent: 1 with base 12 gives 10.2.
        taille = f * 0.85f * b;
    }
    if (surface && taille > 0 && taille < 200) surface->Font().Size = taille;
    return taille;
}

float SetTailleTexteSurface(const TypTexteCouleur& texte) { return SetTailleTexte(GR1::SurfaceCourante(), texte); }

// Shrinks texte.Taille in place, so the caller's object keeps the smaller value. Eight steps of
// 0.9 leave about 43 percent of it at the least; the loop ends sooner once the text fits or the
// font is under 7. The font must already be set, since its name decides how the text is mapped.
void AjusterTailleTexte(SurfaceDessin* surface, float gauche, float droite, TypTexteCouleur& texte)
{
    if (!surface) return;
    const float etendue = 0.95f * (droite - gauche);
    SetTailleTexte(surface, texte);
    const QString dessine = TexteDessine(surface->Font().Name, texte.Texte);
    for (int n = 0; n < 8 && surface->TextWidth(dessine) > etendue && surface->Font().Size >= 7; ++n) {
        texte.Taille *= 0.9f;
        SetTailleTexte(surface, texte);
    }
}

float LargeurTexte(const QString& texte)
{
    SurfaceDessin* s = GR1::SurfaceCourante();
    return s ? float(s->TextWidth(TexteDessine(s->Font().Name, texte))) : 0;
}

float HauteurTexte(const QString& texte)
{
    SurfaceDessin* s = GR1::SurfaceCourante();
    return s ? float(s->TextHeight(TexteDessine(s->Font().Name, texte))) : 0;
}

// CouleurPourImprimante alters colours in mode 7 only; in modes 2, 15 and 16 the colour passes as
// given.
void SetCouleurTexteImprimante(int32_t couleur)
{
    if (ModeAffichage != 2 && ModeAffichage != 7 && ModeAffichage != 15 && ModeAffichage != 16) return;
    if (Surfaces.imprimante) Surfaces.imprimante->SetForeColor(CouleurPourImprimante(false, couleur));
}

namespace {

// The width of a text in the font and size already set on the surface, and for a text that mixes
// the fonts ("@@") its pieces in the order they are drawn.
double LargeurDessinee(SurfaceDessin* surface, const TypTexteCouleur& texte, QList<Segment>& segments)
{
    if (!texte.Texte.startsWith(QStringLiteral("@@")))
        return surface->TextWidth(TexteDessine(surface->Font().Name, texte.Texte));
    double w = 0;
    QString corps = texte.Texte.mid(2);
    // A mixed text that does not open with a marker begins in Arial: "@@AB" is handled as "@@2AB".
    if (!corps.startsWith(QStringLiteral("@@1")) && !corps.startsWith(QStringLiteral("@@2")))
        corps = QStringLiteral("@@2") + corps;
    // @@1 opens a symbol piece and @@2 an Arial one, six pieces at most. For "@@1X@@2ab", p1 is 1
    // and p2 is 5, so the symbol piece is X, from 4 to 4. The rest, "@@2ab", has p2 = 1 and p1 =
    // 6, giving ab from 4 to 5.
    for (int i = 0; i <= 5 && (corps.contains(QStringLiteral("@@1")) || corps.contains(QStringLiteral("@@2"))); ++i) {
        // One-based positions; a missing marker counts as the length + 1.
        auto position = [&](const QString& m) {
            const qsizetype p = corps.indexOf(m);
            return p < 0 ? corps.size() + 1 : p + 1;
        };
        const qsizetype p1 = position(QStringLiteral("@@1")), p2 = position(QStringLiteral("@@2"));
        Segment seg;
        qsizetype debut = 0, fin = 0;   // one-based, inclusive
        if (p2 < p1) {
            seg.symbole = false;
            debut = p2 + 3;
            fin = p1 - 1;
        } else {
            seg.symbole = true;
            debut = p1 + 3;
            fin = p2 - 1;
        }
        seg.texte = fin >= debut ? corps.mid(debut - 1, fin - debut + 1) : QString();
        // The font is set before measuring because the width depends on it. The surface is left
        // with the font of the last piece.
        PoliceSegment(surface->Font(), seg.symbole);
        w += surface->TextWidth(TexteDessine(surface->Font().Name, seg.texte));
        segments << seg;
        corps = fin < corps.size() ? corps.mid(fin) : QString();
    }
    return w;
}

}  // namespace

float MesurerTexteSymboles(SurfaceDessin* surface, const TypTexteCouleur& texte)
{
    if (!surface) return 0;
    // Measuring leaves the style asked for the next text in place.
    const auto souligne = StylePoliceSouligne, italique = StylePoliceItalique, gras = StylePoliceGras;
    SetPoliceSymbole(surface->Font(), texte);
    SetTailleTexte(surface, texte);
    QList<Segment> segments;
    const double w = LargeurDessinee(surface, texte, segments);
    StylePoliceSouligne = souligne;
    StylePoliceItalique = italique;
    StylePoliceGras = gras;
    return float(w);
}

float EcrireTexteSymboles(SurfaceDessin* surface, bool sansDecalage, int16_t alignement, float espacement, float x,
                          float y, TypTexteCouleur& texte)
{
    if (!surface) return 0;
    const bool balise = texte.Texte.startsWith(QStringLiteral("@@"));
    SetPoliceSymbole(surface->Font(), texte);
    SetTailleTexte(surface, texte);

    QList<Segment> segments;
    const double w = LargeurDessinee(surface, texte, segments);
    const QString dessineEntier = TexteDessine(surface->Font().Name, texte.Texte);
    const double h = surface->TextHeight(dessineEntier);
    const double largeurX = surface->TextWidth(QStringLiteral("X"));
    const double k = espacement;

    double gauche = x, haut = y;
    // The codes place the text around the point, with k times the width of an X as the gap. Code
    // 10 with x = 100, w = 30, k = 1 and an X of 8 starts at 62; with y = 50 and h = 12 its top is
    // at 44.
    switch (alignement) {
    case 3: break;
    case 4:
    case 7: gauche = x - w - k * largeurX; break;
    case 5: gauche = x - w / 2; haut = y - h; break;
    case 6: gauche = x + k * largeurX; break;
    case 8: gauche = x - w / 2; break;
    case 9: gauche = x + k * largeurX; haut = y - h / 2; break;
    case 10: gauche = x - w - k * largeurX; haut = y - h / 2; break;
    case 11:
        if (SymboleCourant.Symbole && !SymboleCourant.Symbole2 && !FonteSymbolesA && texte.Texte.size() == 1) {
            gauche = x - 0.45 * w;
            haut = y - 0.55 * h;
        } else {
            gauche = x - w / 2;
            haut = y - h / 2;
        }
        break;
    case 12: gauche = x - w / 2; haut = y - 1.5 * h; break;
    default: break;   // other codes: the point is the top left corner
    }
    if (!sansDecalage) {
        const PaireSimple d = GR1::GetDecalageSurface();
        gauche += d.x;
        haut += d.y;
    }
    surface->SetCurrentX(float(gauche));
    surface->SetCurrentY(float(haut));
    surface->SetForeColor(surface == Surfaces.imprimante && ModeAffichage == 7
                              ? CouleurPourImprimante(false, texte.Couleur) : texte.Couleur);
    if (balise) {
        for (const Segment& seg : segments) {
            if (seg.texte.isEmpty()) break;
            // Measuring left the last piece's font on the surface, so the font is chosen again for
            // each piece. Only the first position is set; later pieces continue from the current
            // point.
            PoliceSegment(surface->Font(), seg.symbole);
            Imprimer(surface, TexteDessine(surface->Font().Name, seg.texte));
        }
    } else {
        Imprimer(surface, dessineEntier);
    }
    // Symbole2 is used up by one drawing, so a caller reusing the object must set it again. The
    // returned width includes one extra X.
    texte.Symbole2 = false;
    return float(w + largeurX);
}

void AfficherTexte(bool sansDecalage, int16_t alignement, float espacement, float x, float y, TypTexteCouleur& texte)
{
    if (ModeAffichage == 1) return;
    SurfaceDessin* s = GR1::SurfaceCourante();
    if (!s) return;
    if (ModeAffichage == 7) GRZ::SetTexteTransparentImprimante();
    // Only the anchor point is mirrored, before the surface offset is added; the alignment code is
    // passed on unchanged.
    if (GR1::EstCarteCielInversee()) x = -x;
    EcrireTexteSymboles(s, sansDecalage, alignement, espacement, x, y, texte);
}

}  // namespace GR

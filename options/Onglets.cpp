/*
 * Runs the tab strips of the dialogs numbered 0 to 8, where each tab is known by a letter.
 * DefinirOnglets comes first: it sets a dialog's letters and picks its current tab from the letter
 * remembered in OptInt2. A click goes through GererOnglets, which lays out the strip, finds the
 * tab under the point and remembers its letter. LettreCourante then gives the letter from which
 * LegendeOnglet and CadrePage derive a caption and a frame name. The tab rectangles are shared by
 * all dialogs and describe the strip laid out last.
 */
#include "options/Onglets.h"

#include "core/Commandes.h"
#include "core/Ressources.h"
#include "options/AideDialogues.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"

namespace TABS {

namespace {

bool DialogueValide(int16_t n) { return n >= 0 && n <= 8; }

}  // namespace

// Moves remembered letters from their old slots to the new ones. An old slot is touched only if it
// holds a letter code, 65 to 90 or 97 to 122, and a letter already in the new slot wins. Clearing
// the old slot makes a second run find nothing to move.
void MigrerMemoireOnglets()
{
    const auto lettre = [](int16_t v) { return (v >= 'A' && v <= 'Z') || (v >= 'a' && v <= 'z'); };
    for (int16_t n = 0; n <= 8; ++n) {
        int16_t& ancien = OptInt2[AncienSlotMemoireOnglet(n)];
        if (!lettre(ancien)) continue;
        int16_t& nouveau = OptInt2[SlotMemoireOnglet(n)];
        if (nouveau == 0) nouveau = ancien;
        ancien = 0;
    }
}

// The memory holds a letter and not a rank, so it stays right when the dialog offers other tabs:
// with "PZA" and a remembered 90, which is Z, tab 2 opens. A letter that is no longer offered
// leads to tab 1. Seven letters is the limit that OngletSous searches.
void DefinirOnglets(int16_t n, const QString& lettres)
{
    if (!DialogueValide(n)) return;
    LettresOnglets[n] = lettres.left(7);
    const int16_t memo = OptInt2[SlotMemoireOnglet(n)];
    const int p = memo > 0 ? static_cast<int>(LettresOnglets[n].indexOf(QChar(memo))) : -1;
    OngletCourant[n] = static_cast<int16_t>(p >= 0 ? p + 1 : 1);
}

Geometrie PlacerOnglets(int16_t n, int largeurTwips)
{
    Geometrie g;
    // Without letters or a twip scale the divisions below would be by zero; the rectangles then
    // keep their previous values.
    if (!DialogueValide(n) || LettresOnglets[n].isEmpty() || TwipsParPixelX == 0) return g;
    g.nombre = static_cast<int>(LettresOnglets[n].size());
    g.largeur = static_cast<int>(largeurTwips - 2 * LargeurCadreFenetre) / TwipsParPixelX;
    // Each tab gives up one pixel and the space left over is split between the two sides. A strip
    // of 300 pixels with 4 tabs gives a width of 74, a margin of 2 and a first tab at 1; the next
    // ones start at 75, 149 and 223.
    g.onglet = g.largeur / g.nombre - 1;
    const int marge = (g.largeur - g.nombre * g.onglet) / 2;
    g.premier = marge > 0 ? marge - 1 : 0;
    for (int k = 1; k <= g.nombre; ++k) {
        const int x = g.premier + (k - 1) * g.onglet;
        GaucheOnglet[k] = x;
        HautOnglet[k] = HautOnglets - 5;
        DroiteOnglet[k] = static_cast<int16_t>(x + g.onglet);
        BasOnglet[k] = BasOnglets;
    }
    return g;
}

// Left and top edges belong to the tab, right and bottom ones do not, so the pixel where two tabs
// meet counts for the second alone. The rectangles must come from a PlacerOnglets call for this
// same dialog.
int16_t OngletSous(int16_t n, int32_t x, int32_t y)
{
    if (!DialogueValide(n)) return 0;
    const int nombre = static_cast<int>(LettresOnglets[n].size());
    for (int k = 1; k <= nombre && k <= 7; ++k)
        if (GaucheOnglet[k] <= x && x < DroiteOnglet[k] && HautOnglet[k] <= y && y < BasOnglet[k])
            return static_cast<int16_t>(k);
    return 0;
}

// Returns the rank of the tab hit, from 1, or 0 with the current tab unchanged.
int16_t GererOnglets(int16_t n, int largeurTwips, int32_t x, int32_t y)
{
    if (!DialogueValide(n) || LettresOnglets[n].isEmpty()) return 0;
    PlacerOnglets(n, largeurTwips);
    const int16_t t = OngletSous(n, x, y);
    if (t == 0) return 0;
    OngletCourant[n] = t;
    // While a dialog is loading the tab changes but the remembered letter does not, so the user's
    // last choice is kept.
    if (!DialogueEnChargement) OptInt2[SlotMemoireOnglet(n)] = static_cast<int16_t>(LettresOnglets[n][t - 1].unicode());
    return t;
}

QChar LettreCourante(int16_t n)
{
    if (!DialogueValide(n)) return {};
    const int t = OngletCourant[n];
    return t >= 1 && t <= LettresOnglets[n].size() ? LettresOnglets[n][t - 1] : QChar();
}

// Letters are case-sensitive: in dialog 1, p and P are two different tabs. Some captions also
// depend on the command, the previous one for dialog 5 and the current one for dialog 7. A
// combination without a text number gives an empty caption.
QString LegendeOnglet(int16_t n, QChar lettre)
{
    int32_t t = 0;
    const char16_t l = lettre.unicode();
    const int16_t p = CommandePrecedente;
    switch (n) {
    case 0:
        t = l == u'T' ? 3027 : l == u'P' ? 3028 : l == u'A' ? 2476 : 0;
        break;
    case 1:
        switch (l) {
        case u'G': t = 4721; break;
        case u'Z': t = 1010; break;
        case u'p': t = 1304; break;
        case u'M': t = 1469; break;
        case u'P': t = 1850; break;
        case u'A': t = 1281; break;
        }
        break;
    case 4:
        t = l == u'P' ? 1850 : l == u'Z' ? 1010 : l == u'D' ? 2483 : l == u'A' ? 1281 : 0;
        break;
    case 5:
        switch (l) {
        case u'P': t = 3031; break;
        case u'T': t = 3545; break;
        case u'X': t = 3546; break;
        case u'1': t = 2347; break;
        case u'A':
            if (Voisin::EstCycleGraphique(p)) t = 1208;
            else if (p == 113 || p == 601) t = 1822;
            else if (p == 186 || p == 457 || p == 596 || p == 602) t = 1821;
            else if (p == 400) t = 3560;
            else t = 3543;
            break;
        case u'B':
            switch (p) {
            case 187: t = 1827; break;
            case 359: t = 3204; break;
            case 385: t = 3364; break;
            case 395: t = 3534; break;
            case 396: t = 3535; break;
            case 397: t = 3536; break;
            case 401: t = 3564; break;
            default: t = 3544; break;
            }
            break;
        case u'N':
            if (p == 120) t = 1210;
            else if (p == 400) t = 3562;
            else if (p == 401) t = 3566;
            else t = TransitsSurNiveau3 ? 5214 : 1211;
            break;
        }
        break;
    case 6:
        t = l == u'M' ? 1469 : l == u'L' ? 3029 : l == u'Z' ? 1010 : l == u'F' ? 1681 : 0;
        break;
    case 7:
        switch (CommandeCours) {
        case 392: case 469:
            t = l == u'A' ? 3061 : l == u'C' ? 3483 : l == u'F' ? 3525 : l == u'E' ? 3485 : l == u'K' ? 3486 : 0;
            break;
        case 398: case 455: case 570:
            t = l == u'A' ? 2347 : l == u'C' ? 3491 : 0;
            break;
        case 454:
            t = l == u'A' ? 4196 : l == u'C' ? 1850 : l == u'F' ? 3525 : 0;
            break;
        }
        break;
    case 8:
        t = l == u'P' ? 1850 : l == u'Z' ? 4423 : 0;
        break;
    }
    return t ? Ressources::Texte(t) : QString();
}

// Dialogs 0 and 4 have captions but no frame name here, so they return an empty text.
QString CadrePage(int16_t n, QChar lettre)
{
    const char16_t l = lettre.unicode();
    switch (n) {
    case 1:
        switch (l) {
        case u'Z': return QStringLiteral("CadZod");
        case u'p': return QStringLiteral("CadPos");
        case u'M': return QStringLiteral("CadMai");
        case u'P': return QStringLiteral("CadPla");
        case u'A': return QStringLiteral("CadAsp");
        case u'G': return QStringLiteral("CadGnl");
        }
        break;
    case 5:
        switch (l) {
        case u'A': return QStringLiteral("CadAspecta");
        case u'B': return QStringLiteral("CadAspectaProg");
        case u'T': return QStringLiteral("CadTrans");
        case u'P': return QStringLiteral("CadPrim");
        case u'X': return QStringLiteral("CadAutre");
        case u'N': return QStringLiteral("CadPlaNat");
        case u'1': return QStringLiteral("CadPresentation");
        }
        break;
    case 6:
        switch (l) {
        case u'M': return QStringLiteral("CadMaison");
        case u'L': return QStringLiteral("CadDiv");
        case u'Z': return QStringLiteral("CadZod");
        case u'F': return QStringLiteral("CadFor");
        }
        break;
    case 7: {
        // The rank in this string, plus one, is the frame's index: F is third and gives
        // CadCours(3). Reordering the letters would bring up other pages.
        const int i = QStringLiteral("ACFEK").indexOf(lettre);
        if (i >= 0) return QStringLiteral("CadCours(%1)").arg(i + 1);
        break;
    }
    case 8:
        if (l == u'P') return QStringLiteral("CadPla");
        if (l == u'Z') return QStringLiteral("CadZod");
        break;
    default: break;
    }
    return {};
}

// Red is in the low byte and blue in the third, hence 128 for dark red and the shift by 16 for
// dark blue.
int32_t CouleurLegende(int16_t n, bool choisi)
{
    const bool panneau = n == 5 && PanneauCommandeActif;
    if (choisi) return panneau ? 0xFFFFFF : 128;             // white, or dark red
    return panneau ? Voisin::GetCouleurPalette(7) : 128 << 16;   // palette colour 7, or dark blue
}

}  // namespace TABS

/*
 * Keeps window rectangles in fixed records of WinXY.dat and computes sizes, positions and credited
 * captions for the program's windows. Reading and writing share one record layout, so a change to
 * either must be made to both. The start-up sizing takes its rectangle from the stored record,
 * from a fixed screen format or from the start code, and the arranging code turns a menu command
 * into a list of top-left corners. Apart from the record access, the functions compute their
 * results from their arguments and a few shared globals.
 */
#include "shell/GeometrieFenetre.h"

#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNomsVoisins.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace A2 {

namespace {

// Four floats of 4 bytes each: left, top, width, height.
constexpr qint64 kTailleEnreg = 16;

// The credited authors' names (interpretation texts).
// The texts of every module the program ships were written for it: their credit names the
// program's texts, never a person.
QString CreditProgramme() { return QStringLiteral("- ") + CreditAuteurChiffre(); }

}  // namespace

QString CheminFenetreXY()
{
    return Dossiers::CheminSansCasse(DossierDocuments + QStringLiteral("Velmor_Dat/"), QStringLiteral("WinXY.dat"));
}

// Window numbers start at -1, which is record 0; window 3 is record 4, at byte 64. A number below
// -1, a file that cannot be opened, or a short or unreadable record gives a default RectTwips, so
// callers get no separate error signal.
RectTwips LireFenetreXY(int16_t fenetre)
{
    RectTwips r;
    if (fenetre < -1) return r;
    QFile f(CheminFenetreXY());
    if (!f.open(QIODevice::ReadOnly)) return r;
    const qint64 position = (fenetre + 1) * kTailleEnreg;
    if (f.size() < position + kTailleEnreg || !f.seek(position)) return r;
    QDataStream s(&f);
    s.setByteOrder(QDataStream::LittleEndian);
    // QDataStream stores a float as 8 bytes unless told otherwise, which would break the 16-byte
    // record.
    s.setFloatingPointPrecision(QDataStream::SinglePrecision);
    float v[4];
    for (float& x : v) s >> x;
    if (s.status() != QDataStream::Ok) return r;
    // A NaN would pass through the comparisons made on the rectangle later, so one bad value
    // rejects the whole record.
    for (float x : v)
        if (!std::isfinite(x)) return r;
    return {v[0], v[1], v[2], v[3]};
}

// Saves into an existing file only: without WinXY.dat nothing is created and the result is false.
bool EcrireFenetreXY(int16_t fenetre, const RectTwips& rect)
{
    if (fenetre < -1) return false;
    const QString chemin = CheminFenetreXY();
    if (!QFileInfo(chemin).isFile()) return false;
    // A record in place (the file is a random-access file of fixed records, not rewritten whole).
    QFile f(chemin);
    // ReadWrite keeps the other records; WriteOnly alone would truncate the file.
    if (!f.open(QIODevice::ReadWrite)) return false;
    const qint64 position = (fenetre + 1) * kTailleEnreg;
    if (f.size() < position) {
        // Records before this one are written as zeros, as a random-access write does.
        if (!f.resize(position)) return false;
    }
    if (!f.seek(position)) return false;
    QDataStream s(&f);
    s.setByteOrder(QDataStream::LittleEndian);
    s.setFloatingPointPrecision(QDataStream::SinglePrecision);
    s << rect.gauche << rect.haut << rect.largeur << rect.hauteur;
    // The flush pushes out buffered bytes, so a failed write shows in the result.
    return s.status() == QDataStream::Ok && f.flush();
}

// Limits a size to 0 at the bottom, then to the given maximum, then to 32000: 40000 with a maximum
// of 50000 gives 32000.
int32_t BornerDimension(int32_t valeur, int32_t maximum)
{
    int32_t v = valeur <= 0 ? 0 : valeur;
    if (maximum < v) v = maximum;
    if (v > 32000) v = 32000;
    return v;
}

// The first match decides: /SCR, then /800 or /1024, then code 184. With none of them the default
// TailleDemarrage is returned. The switches are matched with their case.
TailleDemarrage TaillerFenetrePrincipale(const QString& ligne, int32_t code, float ecranLargeur, float ecranHauteur)
{
    TailleDemarrage t;
    if (ligne.contains(QStringLiteral("/SCR"))) {
        RectTwips r = LireFenetreXY(-1);
        if (r.gauche <= 0) r.gauche = 0;
        if (r.haut <= 0) r.haut = 0;
        // A size of a third of the screen or less is replaced by nine tenths of it, which also
        // covers the zeros of an unused record. On a screen 15000 high, a stored 4000 becomes
        // 13500.
        if (ecranHauteur / 3 >= r.hauteur) r.hauteur = 0.9f * ecranHauteur;
        if (ecranLargeur / 3 >= r.largeur) r.largeur = 0.9f * ecranLargeur;
        t.maximisee = false;
        t.rect = r;
    } else if (ligne.contains(QStringLiteral("/800")) || ligne.contains(QStringLiteral("/1024"))) {
        // When both switches are present, /800 wins.
        const bool petit = ligne.contains(QStringLiteral("/800"));
        t.maximisee = false;
        t.tailleSeule = true;
        t.rect.largeur = static_cast<float>((petit ? 800 : 1024) * TwipsParPixelX);
        t.rect.hauteur = static_cast<float>((petit ? 600 : 768) * TwipsParPixelY);
    } else if (code == 184) {
        t.maximisee = false;
        t.rect.haut = 0.05f * ecranHauteur;
        // Nine tenths of 768 pixels, capped at nine tenths of the screen: at 15 twips a pixel that
        // is about 10368, but 8100 on a screen 9000 high.
        t.rect.hauteur = static_cast<float>(BornerDimension(static_cast<int32_t>(0.9 * 768 * TwipsParPixelY),
                                                            static_cast<int32_t>(0.9 * ecranHauteur)));
        t.rect.gauche = 0.05f * ecranLargeur;
        t.rect.largeur = static_cast<float>(BornerDimension(static_cast<int32_t>(0.9 * 1024 * TwipsParPixelX),
                                                            static_cast<int32_t>(0.9 * ecranLargeur)));
    }
    return t;
}

float LargeurLibreFenetre(float largeurPrincipale)
{
    float l = largeurPrincipale - kMargeGaucheFenetres - 140 - LargeurBordFenetre;
    // The side bars' width is left in for start codes 323 and 952.
    if (CodeDemarrageInitial != 323 && CodeDemarrageInitial != 952) l -= LargeurBarresLaterales;
    return l;
}

std::vector<std::array<float, 2>> CascaderFenetres(int n, float x, float y, float dx, float dy)
{
    std::vector<std::array<float, 2>> p;
    for (int i = 0; i < n; ++i) {
        p.push_back({x, y});
        x += dx;
        y += dy;
    }
    return p;
}

// Returns one corner per window, in order; an unknown command gives an empty list. The early
// return for n <= 0 also protects the divisions below.
std::vector<std::array<float, 2>> ArrangerFenetres(int16_t commande, int n, float largeur, float hauteur)
{
    if (n <= 0) return {};
    switch (commande) {
    case 315: return CascaderFenetres(n, kMargeGaucheFenetres, 0, kPasCascade, kPasCascade);
    case 316: {
        // Integer division drops the fraction: 10000 over 3 windows gives steps of 3333.
        const float dx = static_cast<float>(static_cast<int32_t>(largeur - kMargeGaucheFenetres) / n);
        // Starts n - 1 steps down and climbs, so the last window ends at the top edge.
        return CascaderFenetres(n, kMargeGaucheFenetres, static_cast<float>(n - 1) * kPasCascade, dx, -kPasCascade);
    }
    case 317: {
        const float dy = static_cast<float>(static_cast<int32_t>(hauteur - kMargeGaucheFenetres) / n);
        return CascaderFenetres(n, static_cast<float>(n - 1) * kPasCascade + kMargeGaucheFenetres, 0, -kPasCascade, dy);
    }
    default: return {};
    }
}

QString CreditAuteurChiffre()
{
    // The study modules are the program's own texts: their credit is the program's name, kept in
    // clear (there is nothing to hide in it, and no key to keep in the program).
    return QStringLiteral("Velmor");
}

// Picks the credit by command, then hands it to the requested text as its |1 parameter. A command
// outside the listed ones passes an empty credit.
QString CreditTexteCommande(int32_t commande, int32_t texte)
{
    QString credit;
    if (commande >= 421 && commande <= 425) credit = Ressources::Texte(4089);
    else if ((commande >= 441 && commande <= 446) || commande == 448 || commande == 590 || commande == 624)
        credit = Ressources::Texte(4088);
    // The author studies are all the program's own: each names its study beside the program's name,
    // so that the Interpretation menu does not show the same caption twice.
    else if (commande == 323)
        credit = Ressources::TexteParametres(7836, {QStringLiteral("|1"), CreditAuteurChiffre()});
    else if (commande == 468)
        credit = Ressources::TexteParametres(7837, {QStringLiteral("|1"), CreditAuteurChiffre()});
    else if (commande == 392 || commande == 437 || commande == 438 || commande == 466 || commande == 463 ||
             commande == 469 || commande == 542)
        credit = CreditProgramme();
    else if (commande == 558)
        credit = Ressources::TexteParametres(8102, {QStringLiteral("|1"), CreditAuteurChiffre()});
    return Ressources::TexteParametres(texte, {QStringLiteral("|1"), credit});
}

QString VersionProgramme(bool beta)
{
    QString v = QStringLiteral("11.0.0");
    if (beta) v += u'b';
    return v;
}

}  // namespace A2

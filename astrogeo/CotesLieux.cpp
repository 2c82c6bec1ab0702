/*
 * Turns a binary coastline file and a text list of places into lines and labelled crosses on the
 * current surface. Coast records are read whole, projected one by one and handed to TraceurCotes,
 * which gathers pixel corners of one colour and draws them when Finir runs. Places go from text
 * lines to coordinates in degrees, then through the same projection. Both drawing loops copy
 * CarteX and CarteY, the shared results of ProjeterPoint, and missing or unreadable files simply
 * draw nothing.
 */
#include "astrogeo/CotesLieux.h"

#include "astrogeo/ProjectionCarte.h"
#include "atlas/Atlas.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MiseEnFormeTypes.h"
#include "drawing/EtatDessin.h"
#include "platform/SurfaceDessin.h"
#include "drawing/Primitives.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/TexteSymboles.h"
#include "options/Options.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace ASTROGEO {

// The integer division drops an incomplete record at the end. The fields are read as little-endian
// 16-bit values at offsets 0, 2 and 4 whatever the machine, so the record size must be at least 6.
std::vector<EnregCote> LireEnregistrementsCotes(const QByteArray& octets)
{
    std::vector<EnregCote> r;
    const qsizetype n = octets.size() / kTailleEnregCote;
    r.reserve(size_t(n));
    const uchar* d = reinterpret_cast<const uchar*>(octets.constData());
    for (qsizetype i = 0; i < n; ++i, d += kTailleEnregCote)
        r.push_back({qFromLittleEndian<qint16>(d), qFromLittleEndian<qint16>(d + 2), qFromLittleEndian<qint16>(d + 4)});
    return r;
}

// An empty result covers an unset program folder, an empty name and a path that is not a regular
// file.
QString CheminCotes(const QString& nom)
{
    if (DossierProgramme.isEmpty() || nom.isEmpty()) return {};
    const QString chemin = Dossiers::CheminSansCasse(DossierProgramme, nom);
    return QFileInfo(chemin).isFile() ? chemin : QString();
}

// A missing or unreadable file gives the same empty list as an empty one, so callers test just for
// that.
std::vector<EnregCote> LireFichierCotes(const QString& nom)
{
    const QString chemin = CheminCotes(nom);
    if (chemin.isEmpty()) return {};
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return LireEnregistrementsCotes(f.readAll());
}

// The limits belong to the wider range: 49.9 gives mwdb3.all, 50 gives mwdb4.all and 300 gives
// mwdb5.all.
QString FichierCotesPourEtendue(double etendue)
{
    if (etendue < 50) return QStringLiteral("mwdb3.all");
    if (etendue < 300) return QStringLiteral("mwdb4.all");
    return QStringLiteral("mwdb5.all");
}

// Code 1 and the 2000, 4000 and 6000 ranges take OptCouleur[105]; the rest, such as 0, 5 or 3000,
// take OptCouleur[106].
int32_t GetCouleurLigne(int32_t code)
{
    const bool seconde = code == 1 || (code >= 2000 && code <= 2999) || (code >= 4000 && code <= 4999)
                         || (code >= 6000 && code <= 6999);
    return OptCouleur[seconde ? 105 : 106];
}

double LireCoordonneeLieu(const QString& texte, char16_t& lettre, bool& ok)
{
    const QString t = texte.trimmed().toUpper();
    lettre = 0;
    ok = false;
    int pos = -1;
    for (int i = 0; i < t.size() && pos < 0; ++i)
        if (t[i] == u'N' || t[i] == u'S' || t[i] == u'E' || t[i] == u'W' || t[i] == u'.' || t[i] == u'H') pos = i;
    // Refuses a text with no separator and one that starts with it, such as "N48", since no
    // degrees precede it.
    if (pos <= 0) return 0;
    const bool heures = t.contains(u'H');
    QString degres = t.left(pos);
    degres.remove(u'H');
    bool okDegres = false;
    const double d = degres.trimmed().toDouble(&okDegres);
    if (!okDegres || !std::isfinite(d)) return 0;
    QString suite = t.mid(pos + 1);
    suite.remove(u'H');
    // A letter after the minutes ("2h09E") gives the hemisphere too.
    char16_t finale = 0;
    for (const QChar c : suite)
        if (c == u'N' || c == u'S' || c == u'E' || c == u'W') finale = c.unicode();
    QString chiffres;
    for (const QChar c : suite)
        if (c.isDigit()) chiffres += c;
    // The digits go two by two: "5130" is 51 minutes 30 seconds, a single "5" is 5 minutes, and
    // none at all counts 0.
    const double m = chiffres.left(2).toDouble();
    const double s = chiffres.size() > 2 ? chiffres.mid(2, 2).toDouble() : 0;
    if (m >= 60 || s >= 60) return 0;
    // Built from the absolute value so that minutes add to the size of the angle; the sign comes
    // afterwards, once, so a minus together with W does not cancel out.
    double v = std::fabs(d) + m / 60 + s / 3600;
    lettre = t[pos] == u'.' || t[pos] == u'H' ? finale : t[pos].unicode();
    if (d < 0 || lettre == u'S' || lettre == u'W') v = -v;
    if (heures) v *= 15;
    ok = true;
    return v;
}

// Accepts "name - first,second,colour" or the same with a comma after the name. "Paris -
// 48N51,2E21,3" gives latitude 48.85, longitude 2.35 and colour 3. The place is filled in only
// after both coordinates have been accepted.
bool LireLigneLieuMonde(const QString& brute, LieuMonde& lieu)
{
    QString ligne = brute;
    ligne.replace(u'\t', u',');
    ligne.remove(u'\r');
    ligne.remove(u'\n');
    if (!ligne.contains(u',')) return false;
    // Looked for before the comma, so a name followed by " - " may contain commas itself.
    const int tiret = ligne.indexOf(QStringLiteral(" - "));
    QString nom, reste;
    if (tiret >= 0) {
        nom = ligne.left(tiret);
        reste = ligne.mid(tiret + 3);
    } else {
        const int v = ligne.indexOf(u',');
        nom = ligne.left(v);
        reste = ligne.mid(v + 1);
    }
    while (nom.endsWith(u' ')) nom.chop(1);
    // A leading number is removed with its separator by dropping three characters: "01 Paris"
    // becomes "Paris".
    if (!nom.isEmpty() && nom[0].isDigit()) nom = nom.mid(3);
    const QStringList champs = reste.split(u',');
    if (champs.size() < 2) return false;
    char16_t l1 = 0, l2 = 0;
    bool ok1 = false, ok2 = false;
    const double c1 = LireCoordonneeLieu(champs[0], l1, ok1);
    const double c2 = LireCoordonneeLieu(champs[1], l2, ok2);
    if (!ok1 || !ok2) return false;
    // The first coordinate is the latitude unless it carries E or W.
    const bool longitudePremiere = l1 == u'E' || l1 == u'W' || (l1 == 0 && (l2 == u'N' || l2 == u'S'));
    const double latitude = longitudePremiere ? c2 : c1, longitude = longitudePremiere ? c1 : c2;
    // Longitudes up to 360 are let through, so values counted round the full circle pass as well
    // as signed ones.
    if (std::fabs(latitude) > 90 || std::fabs(longitude) > 360) return false;
    lieu.nom = nom;
    lieu.latitude = float(latitude);
    lieu.longitude = float(longitude);
    lieu.couleur = 0;
    if (champs.size() >= 3) {
        bool ok = false;
        const int c = champs[2].trimmed().toInt(&ok);
        // The range is tested before narrowing to 16 bits; a missing, unreadable or oversized code
        // becomes 0.
        lieu.couleur = ok && c >= -32768 && c <= 32767 ? int16_t(c) : 0;
    }
    // The star drawing keeps its class in this same option, so reading places replaces that value.
    OptInt[99] = lieu.couleur;
    return true;
}

std::vector<LieuMonde> LireLieuxMonde(const QByteArray& octets)
{
    std::vector<LieuMonde> r;
    const QString texte = Cp1252::Decoder(octets);
    for (const QStringView ligne : QStringView(texte).split(u'\n')) {
        LieuMonde lieu;
        if (LireLigneLieuMonde(ligne.toString(), lieu)) r.push_back(std::move(lieu));
    }
    return r;
}

// The geo folder is tried before the program folder, so its World1.geo wins when both exist.
QString CheminLieuxMonde()
{
    const QString geo = DossierGeo.isEmpty() && !DossierDocuments.isEmpty()
                            ? DossierDocuments + QStringLiteral("Velmor_Geo/")
                            : DossierGeo;
    for (const QString& dossier : {geo, DossierProgramme}) {
        if (dossier.isEmpty()) continue;
        const QString chemin = Dossiers::CheminSansCasse(dossier, QStringLiteral("World1.geo"));
        if (QFileInfo(chemin).isFile()) return chemin;
    }
    return {};
}

// Colours hold red in the low byte: 255 is red, 65280 green and 16711680 blue. An unknown code
// repeats the colour passed in.
int32_t CouleurLieu(int16_t code, int32_t precedente)
{
    switch (code) {
    case 0: return CouleurTraitCarte;
    case 1: return 255;
    case 2: return 16711680;
    case 3: return 65280;
    case 4: return 0x00FFFF;
    case 5: return 0x000080;
    case 6: return 0xFF00FF;
    case 7: return 16777215;
    default: return precedente;
    }
}

// Placer and Prolonger convert through the surface at once, so it must not be null when they are
// called.
TraceurCotes::TraceurCotes(SurfaceDessin* surface) : m_surface(surface) {}

QPoint TraceurCotes::Pixel(float x, float y) const
{
    // The mirroring applies to x before the surface offset is added, so the offset itself is not
    // reversed.
    const PaireSimple d = GR1::GetDecalageSurface();
    const QPointF p = m_surface->VersPixels(QPointF((GR1::EstCarteCielInversee() ? -x : x) + d.x, y + d.y));
    // The bounds keep far-off points within what an int can hold.
    return QPoint(int(std::lround(std::clamp(p.x(), -1e6, 1e6))), int(std::lround(std::clamp(p.y(), -1e6, 1e6))));
}

void TraceurCotes::Placer(float x, float y, int32_t couleur)
{
    // Must precede the colour change, or the pending line would be drawn in the new colour.
    Finir();
    m_couleur = couleur;
    m_points << Pixel(x, y);
}

void TraceurCotes::Prolonger(float x, float y)
{
    const QPoint p = Pixel(x, y);
    // Corners falling on the same pixel as the last one are dropped, which shortens dense
    // coastlines.
    if (!m_points.isEmpty() && m_points.back() == p) return;
    m_points << p;
}

void TraceurCotes::Finir()
{
    if (!m_surface || m_points.isEmpty()) return;
    // A single corner has no segment to draw, so it is set as a dot, converted back because PSet
    // takes surface units.
    if (m_points.size() == 1) {
        const QPointF u = m_surface->DepuisPixels(m_points.front());
        m_surface->PSet(float(u.x()), float(u.y()), m_couleur);
    } else {
        m_surface->PolyligneDispositif(m_points,
                                       PlumeDessin{m_surface->DrawStyle(), m_surface->DrawWidth(), m_couleur});
    }
    // Once emptied, a second call draws nothing, so Finir can be repeated freely.
    m_points.clear();
}

void DessinerCotes()
{
    if (CodeDemarrage == 963) return;
    const std::vector<EnregCote> enregistrements = LireFichierCotes(FichierCotesCarte);
    SurfaceDessin* s = GR1::SurfaceCourante();
    if (enregistrements.empty() || !s) return;
    TraceurCotes traceur(s);
    bool nouveau = true, arret = false;
    float px = 0, py = 0;
    int16_t longitudePrecedente = 0;
    size_t dernierRafraichi = 0;
    int32_t couleur = GetCouleurLigne(0);
    for (size_t n = 0; n < enregistrements.size() && !arret; ++n) {
        const EnregCote& e = enregistrements[n];
        // Such a record is skipped without cutting the line, as nouveau is left alone.
        if (e.code < 1) continue;
        if ((n & 1023) == 0 && !FC::TestInterruption()) break;
        // Record coordinates are minutes of arc, 10800 being 180 * 60: 5400 gives pi / 2.
        ProjeterPoint(true, e.longitude * (M_PI / 10800), e.latitude * (M_PI / 10800));
        if (!CarteVisible && !CarteToutTracer) {
            // Cuts the line at a hidden point; the next visible one starts a new piece.
            nouveau = true;
            continue;
        }
        const float x = CarteX, y = CarteY;
        // Codes 1 to 5 continue the line; a higher code starts one and chooses its colour.
        if (e.code > 5 || nouveau) {
            couleur = GR::CouleurPourImprimante(false, GetCouleurLigne(e.code));
            if (n - dernierRafraichi > 200) {
                // The pending line has to reach the surface before the refresh for it to appear.
                traceur.Finir();
                GR1::RafraichirSurface();
                dernierRafraichi = n;
            }
            traceur.Placer(x, y, couleur);
            arret = e.code >= 7000 && e.code <= 7999;
            nouveau = false;
        } else {
            // A jump of more than 180 degrees marks the crossing: from 10790 to -10790 the
            // difference is 21580.
            if (CartePlane && std::abs(int(e.longitude) - int(longitudePrecedente)) > 10800) {
                // The coastline crosses longitude 180: on the whole map it is drawn to the edge at the
                // height where it crosses and resumed from the other edge; a zoomed map starts a new piece.
                std::array<MorceauSegment, 2> m;
                const float bord = EchelleCarteX * 180;
                if (!CarteZoomee && DecouperSegment(x, y, px, py, -bord, bord, m) == 2) {
                    traceur.Prolonger(m[0].xb, m[0].yb);
                    traceur.Placer(m[1].xa, m[1].ya, couleur);
                } else {
                    traceur.Placer(x, y, couleur);
                }
            }
            // Reaches the point from the far edge after a split; after a restart at this very
            // point it adds nothing, the pixel being the same.
            traceur.Prolonger(x, y);
        }
        px = x;
        py = y;
        longitudePrecedente = e.longitude;
    }
}

// Draws a small cross and a label for each visible place, in file order because a colour may
// depend on the place before.
void DessinerVillesMonde()
{
    const QString chemin = CheminLieuxMonde();
    SurfaceDessin* s = GR1::SurfaceCourante();
    if (chemin.isEmpty() || !s) return;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return;
    const std::vector<LieuMonde> lieux = LireLieuxMonde(f.read(4 * 1024 * 1024));
    int32_t couleur = 0;
    for (const LieuMonde& lieu : lieux) {
        ProjeterPoint(true, lieu.longitude * (M_PI / 180), lieu.latitude * (M_PI / 180));
        if (!CarteVisible && !CarteToutTracer) continue;
        // Hidden places are skipped before this, so an unknown code repeats the colour of the last
        // place drawn, or 0 at the start.
        couleur = CarteToutTracer ? GetCouleurLigne(0) : CouleurLieu(lieu.couleur, couleur);
        const float x = CarteX, y = CarteY;
        GR1::TracerSegment(s, x + 3, y, x - 3, y, couleur);
        GR1::TracerSegment(s, x, y + 3, x, y - 3, couleur);
        TypTexteCouleur t;
        // Two spaces in a row end the label: "Paris  France" is written as "Paris".
        const int double_ = lieu.nom.indexOf(QStringLiteral("  "));
        t.Texte = double_ >= 0 ? lieu.nom.left(double_) : lieu.nom;
        t.Taille = 0.7f;
        t.Couleur = couleur;
        GR::AfficherTexte(false, 11, 0, x, y - 8, t);
    }
}

}  // namespace ASTROGEO

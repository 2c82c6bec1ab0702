/*
 * Two wrappers, one for zodiac signs and one for chart points, turn the ring count, picture count,
 * output mode and size options into a text size and a radius, then hand over to DessinerSymbole.
 * That routine fills the shared SymboleCourant and tries a picture file, then lines and arcs, then
 * text; the first form that succeeds ends the call. Pictures and text follow the size, vector
 * drawings follow the radius through the cached GrilleSymbole. When only an extent is being
 * measured, pictures and vectors add their box to it without painting, and the wrappers register
 * no click zone.
 */
#include "drawing/DessinSymboles.h"
#include "drawing/Radians.h"

#include "astro/PointsConfigurables.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/CodesImages.h"
#include "core/EtatCarte.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/Vb.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/EmpriseTexte.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/Predicats.h"
#include "drawing/Primitives.h"
#include "drawing/Roue.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/TexteSymboles.h"
#include "drawing/ZonesClic.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <cmath>

namespace {


// Keeps FonteSymbolesA for the glyph being drawn only: a sign without a symbol-font text picks
// the font of its style, and the later texts get the font they had.
class GardeFonteSymboles {
public:
    GardeFonteSymboles() : m_valeur(FonteSymbolesA) {}
    ~GardeFonteSymboles() { FonteSymbolesA = m_valeur; }
    // A copy would write FonteSymbolesA back a second time, possibly after a later text had
    // changed it.
    GardeFonteSymboles(const GardeFonteSymboles&) = delete;
    GardeFonteSymboles& operator=(const GardeFonteSymboles&) = delete;

private:
    bool m_valeur;
};

// The test ignores case. The three extensions are all four characters long, which the chop(4) in
// DessinerSymbole relies on; a longer one such as .jpeg would leave its dot in the label.
bool EstPicture(const QString& t)
{
    const QString l = t.toLower();
    return l.endsWith(QLatin1String(".bmp")) || l.endsWith(QLatin1String(".jpg")) || l.endsWith(QLatin1String(".gif"));
}

// The path is plain concatenation, so DossierDocuments must already end with a separator.
QString DossierSymbolesUtilisateur() { return DossierDocuments + QStringLiteral("Velmor_Symbols/"); }

// The sign style 0 or below, the point style 0 or below.
bool StyleVecteur(bool signe) { return signe ? StyleSymbolesSignes <= 0 : StyleSymbolesPoints <= 0; }

// Replaces the whole SymboleCourant, so whatever was set on it before is lost: the caller has to
// set the colour after this call, as both places in DessinerSymbole do.
void EtiquetteTexte(int16_t code, float taille)
{
    SymboleCourant = GestionOptions::NomPointCouleur(0, code, 2);
    StylePoliceGras = -1;
    SymboleCourant.Taille = taille;
}

// Draws a picture glyph on the current surface; false when it cannot be loaded.
bool DessinerImage(const QString& chemin, bool signe, int16_t code, float x, float y, float taille)
{
    SurfaceDessin* s = GR1::SurfaceCourante();
    if (!s) return false;
    QImageReader lecteur(chemin);
    const QImage image = lecteur.read();
    // False lets DessinerSymbole go on to a vector or text glyph instead of leaving a gap.
    if (image.isNull()) return false;
    const QString ext = QFileInfo(chemin).suffix().toLower();
    const bool imprimante = ModeAffichage == 7;
    const bool paysage = imprimante && s->TaillePixels().width() > s->TaillePixels().height();
    // A fixed height for the output mode divided by the surface height: in mode 0 a surface 19210
    // high gives 0.5. Only the branch for extensions other than bmp and jpg uses it. A zero height
    // falls back to 1.
    double rapportHauteur = 1.0;
    const double hauteurSurface = s->Height();
    switch (ModeAffichage) {
    case 0: rapportHauteur = hauteurSurface > 0 ? 9605 / hauteurSurface : 1; break;
    case 12: rapportHauteur = hauteurSurface > 0 ? 10440 / hauteurSurface : 1; break;
    case -1: rapportHauteur = hauteurSurface > 0 ? 11190 / hauteurSurface : 1; break;
    case 7:
        rapportHauteur = paysage && hauteurSurface > 0 ? 11904 / hauteurSurface : 1.0;
        GRZ::SetTexteTransparentImprimante();
        break;
    default: break;
    }
    double n = 0;
    if (ext == QLatin1String("bmp") || ext == QLatin1String("jpg")) {
        // n is the side of the picture in twips. A sign with taille 1 and EchelleCarte 1 gets 500
        // with one ring and 450 with two; a point with OptInt[8] at 100 gets 625 with one ring.
        double t = taille * EchelleCarte;
        if (NombreAnneaux == 2) t *= 0.9;
        else if (NombreAnneaux == 3) t *= 0.8;
        if (!signe) {
            t = t * OptInt[8] / 100.0 * 1.25;
            if (CodeDemarrage == 140) t *= 1.3;
        }
        n = Vb::CInt(t * 500);
    } else {
        const float largeurFenetre =
            ServicesDuDessin.LargeurFenetrePrincipale ? ServicesDuDessin.LargeurFenetrePrincipale() : 15341.0f;
        // Makes up for narrow windows only: a width of 7670.5 gives 2, while 15341 or more stays
        // at 1. The inner max keeps a zero width out of the division.
        const double w = std::max(1.0, 15341.0 / std::max(1.0f, largeurFenetre));
        n = Vb::CInt(EchelleCarte * 495 * rapportHauteur * taille * w);
        if (imprimante) {
            if (GR::EstImageUnique()) n = Vb::CInt(n * 1.8);
            else if (GR::EstImagePrincipale() || GR::EstImageSecondaire()) {
                n = Vb::CInt(n * 1.5);
                if ((paysage && GR::EstImagePrincipale()) || NombreImagesFenetre == 3) n = Vb::CInt(n * 1.15);
            }
        } else {
            n = Vb::CInt(RapportVertical[0] * n / 1.83);
        }
        // Mode -1 has its own factors and skips the 0.62 reduction that the other modes apply when
        // the window holds more than a single picture.
        if (ModeAffichage == -1) n = Vb::CInt(n * (GenreImage != 0 ? 1.2 : 0.58));
        else if (!GR::EstImageUnique()) n = Vb::CInt(n * 0.62);
        // Only half of the option's distance from 100 counts here: OptInt[8] at 140 gives 0.9 x
        // 120 / 100 = 1.08. The bmp and jpg branch applies the option in full.
        if (!signe) n = Vb::CInt(n * 0.9 * ((OptInt[8] - 100) / 2.0 + 100) / 100.0);
    }
    if (code > 9 && !GR::EstDessinIndien(TypeDessinCarte) && OptInt[75] == 1) n = Vb::CInt(n * 0.85);

    const PaireSimple d = GR1::GetDecalageSurface();
    // Only a bmp can take the box path below, and not when printing with OptInt[210] at 2 or under
    // start code 981; jpg and gif go to the copy path.
    const bool copie = ext != QLatin1String("bmp") || (OptInt[210] == 2 && imprimante) || CodeDemarrage == 981;
    if (!copie) {
        if (ModeAffichage == -1 && signe) n *= 1.15;
        if (imprimante) n *= signe ? (paysage ? 0.85 : 0.71) : (paysage ? 0.9 : 0.88);
        // Here the size is in surface units, a twentieth of n: 500 gives a width of 25, and the
        // height is corrected by RapportVertical[0].
        const float w = float(n / 20.0), h = w * RapportVertical[0];
        // The picture's box goes to the extent being measured, drawn or not.
        const QPointF a = s->VersPixels(QPointF(x + d.x - w / 2, y + d.y - h / 2));
        const QPointF b = s->VersPixels(QPointF(x + d.x + w / 2, y + d.y + h / 2));
        // The two corners may come out swapped in pixels, depending on the direction of the
        // surface's axes; normalized gives the extent a box with positive sides.
        GR::AjouterEmprise(QRectF(a, b).normalized());
        if (!GR::EmpriseMesureSeule()) s->PeindreImage(image, x + d.x - w / 2, y + d.y - h / 2, w, h);
        return true;
    }
    // Copy drawing: the picture at n by n twips, its white pixels left out, centred on the glyph.
    const double p = n * s->ResolutionX() / 1440.0, q = n * s->ResolutionY() / 1440.0;
    // At 96 dots an inch, 500 twips make 33.3 pixels. Below one pixel nothing is painted or
    // measured, yet true is returned so that the caller does not write a text glyph instead.
    if (p < 1 || q < 1) return true;
    const QPointF centre = s->VersPixels(QPointF(x + d.x, y + d.y));
    GR::AjouterEmprise(QRectF(centre.x() - p / 2, centre.y() - q / 2, p, q));
    if (GR::EmpriseMesureSeule()) return true;
    // The box is computed in pixels to keep its physical size, then taken back to surface units,
    // which PeindreImage receives in the other path too. The width and height keep the sign of the
    // axes.
    const QPointF coin = s->DepuisPixels(QPointF(centre.x() - p / 2, centre.y() - q / 2));
    const QPointF fin = s->DepuisPixels(QPointF(centre.x() + p / 2, centre.y() + q / 2));
    s->PeindreImage(image, float(coin.x()), float(coin.y()), float(fin.x() - coin.x()), float(fin.y() - coin.y()));
    return true;
}

// While an extent is only measured: the box of a glyph drawn as lines or as a picture, the grid's
// square about its place, added to the extent.
void MesurerGlypheDessine(float x, float y, float rayon)
{
    SurfaceDessin* s = GR1::SurfaceCourante();
    if (!s) return;
    DessinSymboles::PreparerGrille(rayon);
    const PaireSimple d = GR1::GetDecalageSurface();
    // On a reversed sky chart x is mirrored before the surface offset is added, so the offset
    // itself is not mirrored.
    const QPointF c = s->VersPixels(QPointF((GR1::EstCarteCielInversee() ? -x : x) + d.x, y + d.y));
    // Index 28 is grid step 14, so the half-width is 14/12 of the radius. The absolute value
    // covers an axis whose pixels per unit are negative.
    const double rx = std::fabs(GrilleSymbole.x[28] * s->PixelsParUniteX());
    const double ry = std::fabs(GrilleSymbole.y[28] * s->PixelsParUniteY());
    GR::AjouterEmprise(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry));
}

void DessinerVecteur(int16_t code, float x, float y, float rayon, int32_t couleur)
{
    // An item without a definition draws nothing, and DessinerSymbole does not fall back to text
    // in that case.
    const QString definition = DessinSymboles::DefinitionDe(code);
    if (definition.isEmpty()) return;
    DessinSymboles::PreparerGrille(rayon);
    const auto& g = GrilleSymbole;
    // Grid steps run from -14 to 14 and are stored at index 0 to 28, hence the + 14 below. A
    // command with a step outside this range would read past the arrays, so it alone is skipped
    // and the rest of the glyph is still drawn.
    auto valide = [](int16_t v) { return v >= -14 && v <= 14; };
    for (const auto& c : DessinSymboles::LireDefinition(definition)) {
        const auto& f = c.champs;
        if (c.lettre == u'C') {
            // Fields are centre x, centre y, radius, then start and end angles in degrees. The
            // radius is read from the x grid: step 12 gives exactly the radius asked. The angles
            // are not grid steps, so they escape the range test.
            if (!valide(f[0]) || !valide(f[1]) || !valide(f[2])) continue;
            const float a1 = float(f[3] * Radians::kDegre), a2 = float(f[4] * Radians::kDegre);
            GR1::TracerCercle(x + g.x[size_t(f[0] + 14)], y + g.y[size_t(f[1] + 14)], g.x[size_t(f[2] + 14)], couleur,
                              a1, a2);
        } else if (c.lettre == u'D') {
            // A line goes from fields 0 and 1 to fields 3 and 4; field 2 plays no part, so it is
            // not tested.
            if (!valide(f[0]) || !valide(f[1]) || !valide(f[3]) || !valide(f[4])) continue;
            GR1::TracerLigne(x + g.x[size_t(f[0] + 14)], y + g.y[size_t(f[1] + 14)], false, x + g.x[size_t(f[3] + 14)],
                             y + g.y[size_t(f[4] + 14)], couleur, 0);
        }
    }
}

}  // namespace

namespace DessinSymboles {

std::vector<CommandeVecteur> LireDefinition(const QString& definition)
{
    std::vector<CommandeVecteur> commandes;
    // Each command takes 16 characters, a letter and five fields of three. A tail shorter than 16
    // is ignored.
    for (qsizetype i = 0; i + 16 <= definition.size(); i += 16) {
        const QChar l = definition[i];
        if (l != u'C' && l != u'D' && l != u'P') break;
        CommandeVecteur c;
        c.lettre = l;
        // Field k starts at i + 1 + 3k. The record "C  0  0 12  0360" reads as 0, 0, 12, 0, 360: a
        // full circle of the glyph's radius about its centre. Fields touch when a number fills its
        // three places, so they must be cut by position and not at spaces.
        for (int k = 0; k < 5; ++k) c.champs[size_t(k)] = Vb::CInt(Vb::Val(definition.mid(i + 1 + 3 * k, 3).trimmed()));
        commandes.push_back(c);
    }
    return commandes;
}

Definitions LireDefinitions(const QString& texte, QStringList* erreurs)
{
    Definitions d;
    int numero = 0;
    for (const QString& ligne : texte.split(u'\n')) {
        // Counted before the skip, so that an error message gives the real position in the text,
        // blank and comment lines included.
        ++numero;
        if (ligne.trimmed().isEmpty() || ligne.startsWith(u'#')) continue;
        const QStringList c = ligne.split(u'\t');
        bool ok = false;
        const int16_t n = c.size() >= 3 ? int16_t(c[1].toInt(&ok)) : 0;
        const QString def = c.size() >= 3 ? c[2] : QString();
        // The third column must be in quotes and hold whole commands: two commands make 34
        // characters with the quotes. An empty pair of quotes passes. The number must be valid
        // even on a T line, which does not use it, and a carriage return left at the end fails the
        // closing quote test.
        if (!ok || def.size() < 2 || !def.startsWith(u'"') || !def.endsWith(u'"') || (def.size() - 2) % 16 != 0) {
            if (erreurs) erreurs->append(QStringLiteral("line %1: %2").arg(numero).arg(ligne));
            continue;
        }
        const QString corps = def.mid(1, def.size() - 2);
        // A repeated number replaces the earlier definition. A sign outside 0 to 11 falls through
        // to the error list.
        if (c[0] == QLatin1String("S") && n >= 0 && n <= 11) d.signes[n] = corps;
        else if (c[0] == QLatin1String("P")) d.points[n] = corps;
        else if (c[0] == QLatin1String("T")) d.terre = corps;
        else if (erreurs) erreurs->append(QStringLiteral("line %1: %2").arg(numero).arg(ligne));
    }
    return d;
}

const Definitions& DefinitionsSymboles()
{
    // Read once, at the first call, and kept for the life of the program. If the resource cannot
    // be opened the empty set is kept as well, with no second try.
    static const Definitions d = [] {
        QFile f(QStringLiteral(":/dessin/VecteursSymboles.tsv"));
        if (!f.open(QIODevice::ReadOnly)) return Definitions{};
        return LireDefinitions(QString::fromUtf8(f.readAll()));
    }();
    return d;
}

QString DefinitionDe(int16_t code)
{
    const Definitions& d = DefinitionsSymboles();
    if (code >= -12 && code <= -1) {
        // Codes -12 to -1 map to signs 0 to 11.
        const auto it = d.signes.find(int16_t(code + 12));
        return it == d.signes.end() ? QString() : it->second;
    }
    if (code == 0) {
        // An out-of-range slot is read as slot 0 to keep the index inside CentreSlot. With centre
        // 1 or 3, code 0 takes the Earth's drawing instead of its own.
        const int s = SlotCourant >= 0 && SlotCourant < 4 ? SlotCourant : 0;
        if (CentreSlot[s] == 1 || CentreSlot[s] == 3) return d.terre;
    }
    const auto it = d.points.find(code);
    return it == d.points.end() ? QString() : it->second;
}

void PreparerGrille(float rayon)
{
    GrilleVecteurs& g = GrilleSymbole;
    // The glyphs of one ring often share a radius, so the grid is kept until the radius or the
    // output mode changes. The first step is -14/12 of the radius, so a zero there means that the
    // grid was never filled.
    if (g.x[0] != 0 && g.rayon == rayon && g.mode == ModeAffichage) return;
    g.rayon = rayon;
    g.mode = ModeAffichage;
    for (int i = -14; i <= 14; ++i) {
        // Step 12 falls on the radius and step 14 a sixth beyond it: a radius of 12 gives x from
        // -14 to 14. The y steps are stretched further by RapportVertical[0] x 1.35.
        g.x[size_t(i + 14)] = float(i) * rayon / 12;
        g.y[size_t(i + 14)] = float(i) * RapportVertical[0] * 1.35f * rayon / 12;
    }
}

}  // namespace DessinSymboles

namespace GR1 {

QString GetFichierSymbole(bool bitmap, int16_t code)
{
    // Picture files are named by the English point and sign codes, whatever the text language.
    CodesImagesPoints = true;
    QString nom = ServicesDuDessin.CodeDePoint ? ServicesDuDessin.CodeDePoint(code) : QStringLiteral("P%1").arg(code);
    CodesImagesPoints = false;
    // Backslash and asterisk may occur in a code but cannot stand in a Windows file name. Without
    // the naming service, code 5 gives P5.
    nom.replace(u'\\', u'-');
    nom.replace(u'*', u'-');
    if (bitmap) return DossierSymbolesUtilisateur() + nom + QStringLiteral(".bmp");
    return DossierProgramme + QStringLiteral("Symboles/") + nom + QStringLiteral(".gif");
}

// The numbered stages must keep their order, since each one reads what the earlier ones left in
// SymboleCourant. tailleUtilisee is written on the picture and text paths but not on the vector
// path, so the caller should give it a value beforehand.
void DessinerSymbole(int16_t code, float x, float y, float taille, float rayon, int32_t couleur, float* tailleUtilisee)
{
    GardeFonteSymboles garde;
    const bool signe = code < 0 && code >= -12;
    const int s = SlotCourant >= 0 && SlotCourant < 4 ? SlotCourant : 0;

    // 1. Name mode.
    const PointSupplementaire* record =
        code >= 24 && code <= 46 ? &TablePointsSupplementaires[size_t(code - 24)] : nullptr;
    const bool parNom = (record && record->Ecrit
                         && (record->Type == -21 || record->Type == -19 || record->Type == -17 || record->Type == -12
                             || record->Type == -5 || record->Type == 1 || record->Type == -1))
                        || (record && record->Type == -17 && CodeDemarrage == 287 && !FonteSymbolesA);
    // Command 564 names points but leaves signs as glyphs. Codes 47 to 55, 100 and 101 are outside
    // the ranges here and may still have a symbol.
    bool modeNom = parNom || (CommandeCarte == 564 && code >= 0) || (code >= 56 && code <= 99) || code >= 102;
    if (!modeNom) {
        SymboleCourant = signe ? GetSymboleSigne(int16_t(code + 12)) : GetSymbolePoint(code);
        if (!SymboleCourant.Symbole) modeNom = true;
    }
    if (modeNom) EtiquetteTexte(code, ModeAffichage == 0 ? 1.6f : 1.3f);

    // 2. Colour and style.
    SymboleCourant.Couleur = couleur;
    const int16_t style = signe ? StyleSymbolesSignes : StyleSymbolesPoints;
    if (signe && !SymboleCourant.Symbole) FonteSymbolesA = style == 4 || style == 5;

    // 3. Picture choice.
    QString chemin;
    // A text naming a picture is honoured in any style. Its extension is cut off so that, if the
    // file is missing or unreadable, the bare name is what gets written.
    if (EstPicture(SymboleCourant.Texte)) {
        chemin = DossierSymbolesUtilisateur() + SymboleCourant.Texte;
        SymboleCourant.Texte.chop(4);
        SymboleCourant.Symbole2 = false;
    } else if (record && (record->Type == -5 || record->Type == -17) && !record->Ecrit && (style == 2 || style == 3)) {
        const QString propre = DossierSymbolesUtilisateur() + record->NomLong.trimmed()
                               + (style == 2 ? QStringLiteral(".bmp") : QStringLiteral(".jpg"));
        if (QFileInfo::exists(propre)) chemin = propre;
    }
    if ((!chemin.isEmpty() || style == 2 || style == 3) && CommandeCarte != 564) {
        if (chemin.isEmpty()) {
            int16_t item = -1;
            if (signe) {
                const int16_t n = int16_t(code + 12);
                item = int16_t(
                    (ServicesDuDessin.InverserSigneHemisphere ? ServicesDuDessin.InverserSigneHemisphere(n) : n) - 12);
            } else if (!RoueServices::EstAngle(code)) {
                int16_t p = code;
                // 5 - p exchanges points 2 and 3. Point 0 then becomes 47 under the same centre
                // rule as DefinitionDe, or with OptInt[164] at 1 under command 403.
                if (OptInt[213] == 1 && (p == 2 || p == 3)) p = int16_t(5 - p);
                if (p == 0 &&
                    (CentreSlot[s] == 1 || CentreSlot[s] == 3 || (OptInt[164] == 1 && CommandeCarte == 403)))
                    p = 47;
                item = ServicesDuDessin.RemapIndexPoint ? ServicesDuDessin.RemapIndexPoint(p) : p;
            }
            // For a point, -1 means no picture, as for the angles, which never set item. For a
            // sign it is a real value, 11 - 12, hence the extra test; without it the last sign
            // would lose its picture.
            if (item != -1 || signe) chemin = GetFichierSymbole(style == 2, item);
        }
        if (!chemin.isEmpty() && QFileInfo::exists(chemin) && DessinerImage(chemin, signe, code, x, y, taille)) {
            if (tailleUtilisee) *tailleUtilisee = taille;
            return;
        }
    }

    // 5. Font preparation.
    if (SymboleCourant.Texte.size() > 4 && SymboleCourant.Texte.toLower().endsWith(QLatin1String(".bmp")))
        SymboleCourant.Texte.chop(4);
    // These factors reach only the font sizing below: pictures have already returned, and vector
    // glyphs are sized by rayon.
    if (ModeAffichage == 7 && Surfaces.imprimante) {
        const QSize t = Surfaces.imprimante->TaillePixels();
        const bool paysage = t.width() > t.height();
        if (paysage) {
            if (TypeDisposition == 3) taille *= signe ? 0.53f : (GR::NiveauImage() == 1 ? 0.85f : 0.56f);
            else if (TypeDisposition == 2) taille *= signe ? 0.75f : 0.85f;
            else taille *= signe ? 0.95f : 1.15f;
        } else if (NombreAnneaux < 2) {
            taille *= signe ? 0.85f * 0.95f : 0.85f * 1.35f;
        } else {
            taille *= signe ? 0.85f : 0.85f * 1.2f;
        }
    }

    // 6. Vector glyphs.
    if (StyleVecteur(signe)) {
        // Signs are drawn as vectors in every drawing type; points are not on dial drawings, nor
        // for the codes listed as jamais.
        bool vecteur = signe;
        if (!signe) {
            const bool jamais = (code >= 19 && code <= 22) || code == 24 || code == 25 || (code >= 30 && code <= 46)
                                || code == 17;
            vecteur = !jamais && !GR::EstDessinCadran(TypeDessinCarte);
        }
        if (vecteur) {
            if (GR::EmpriseMesureSeule()) MesurerGlypheDessine(x, y, rayon);
            else DessinerVecteur(code, x, y, rayon, couleur);
            return;
        }
        // A point kept out of the vectors is written by name at the size of OptInt[8] alone,
        // bypassing the font sizing. The label was just replaced, so its colour is set again.
        EtiquetteTexte(code, OptInt[8] / 100.0f);
        SymboleCourant.Couleur = couleur;
    } else {
        // 7. Font sizing.
        float t = 0;
        if (signe) {
            // The factors that follow exclude one another. With taille 1, FonteSymbolesA off and
            // Symbole2 off, a single ring in one picture gives 1.22 x 1.29 = 1.57, and two rings
            // give 1.22 x 1.2 = 1.46.
            t = taille * (FonteSymbolesA ? 1.18f : 1.22f);
            if (NombreAnneaux >= 2) t *= 1.2f;
            else if (NombreImagesFenetre == 3 && GR::NiveauImage() != 1) t *= 1.1f;
            else if (SymboleCourant.Symbole2) t *= 1.4f;
            else t *= FonteSymbolesA ? 1.23f : 1.29f;
            if (ModeAffichage == -1) {
                // A 4:3 screen changes nothing; a 16:9 one takes off (1.778 - 1.333) x 0.2, about
                // 0.09.
                const double r =
                    ServicesDuDessin.RapportEcranPhysique ? ServicesDuDessin.RapportEcranPhysique() : 4.0 / 3.0;
                t = float(t - (r - 4.0 / 3.0) * 0.2);
            }
        } else {
            // A zero Taille counts as 1. A name of five letters with Taille 1.3 ends at 0.65 for
            // taille 1 when FonteSymbolesA is off.
            t = taille * (FonteSymbolesA ? 1.05f : 1.0f) * (SymboleCourant.Taille != 0 ? SymboleCourant.Taille : 1.0f);
            if (SymboleCourant.Texte.size() > 4) t *= 0.5f;
            else if (!SymboleCourant.Symbole) t *= 0.6f;
        }
        // The size is divided by this percentage: 1.2 with the option at 150 becomes 0.8. Zero is
        // read as 100, which also avoids dividing by it.
        const float option = OptInt[28] != 0 ? float(OptInt[28]) : 100.0f;
        SymboleCourant.Taille = t * 100.0f / option;
    }
    // 8. Writing.
    GR::AfficherTexte(false, 11, 0, x, y, SymboleCourant);
    if (tailleUtilisee) *tailleUtilisee = SymboleCourant.Taille;
}

// n runs from 1 to 12, while DessinerSymbole expects -12 to -1, hence n - 13 below. taille is
// passed by reference but is not changed here.
void DessinerSymboleCouleur(float& taille, int16_t n, float x, float y)
{
    float facteur = 0;
    switch (NombreAnneaux) {
    case 1: facteur = 0.8f; break;
    case 2: facteur = ModeAffichage == 7 ? 1.1f : 1.0f; break;
    case 3: facteur = 1.1f; break;
    // A ring count outside 1 to 3 gives a size and radius of zero.
    default: facteur = 0; break;
    }
    if (NombreImagesFenetre == 2) facteur *= ModeAffichage == 7 ? 0.8f : 1.2f;
    else if (NombreImagesFenetre == 3) facteur *= 1.2f;
    float s = facteur * taille * EchelleCarte * 3;
    if (ModeAffichage == 0) s = RapportVertical[0] * s / 1.6f;
    // Taken after the mode 0 correction, so glyph, vector grid and click zone shrink or grow
    // together. One ring in one picture with taille and EchelleCarte at 1 gives s = 2.4 and a
    // radius of 24 outside mode 0.
    const float rayon = 10 * s;
    int32_t couleur = 0;
    if (n >= 1 && n <= 12 && OptCouleur[size_t(122 + n)] == 2) couleur = 0xFFFFFF;
    else if (OptInt[77] == 5 && TypeDessinCarte == 17) couleur = GestionCouleurs::NuancerCouleur(0xFF0000, 1.7f);
    else couleur = GestionCouleurs::CouleurElement(int16_t(180 + n));
    // Start code 260 shows the signs that hold no house cusp in the intercepted-sign colour.
    if (CodeDemarrage == 260 && n >= 1 && n <= 12 && RoueServices::EstSigneIntercepte(int16_t(n - 1), 0))
        couleur = OptCouleur[114];
    GR1::DessinerSymbole(int16_t(n - 13), x, y, s, rayon, couleur);
    // A glyph only measured is not on the picture: no zone.
    if (ServicesDuDessin.MemoriserZoneClic && !GR::EmpriseMesureSeule())
        ServicesDuDessin.MemoriserZoneClic(1, int16_t(n - 1), x, y, rayon);
}

void DessinerSymbolePoint(int32_t couleur, float tailleBase, float facteurRayon, int16_t point, int16_t itemClic,
                          float x, float y, float* tailleUtilisee)
{
    int16_t code = point;
    // The shift selects a second range of codes for these two slots: point 9 becomes 55 and may
    // keep a symbol, while point 10 becomes 56, which DessinerSymbole writes by name.
    if (AnneauValeursSpeciales && (SlotCourant == 1 || SlotCourant == 2) && CommandeTechnique == 0)
        code = int16_t(point + 46);
    float facteur = 1.4f;
    if (TypeDisposition == 1 || TypeDisposition == 4 || TypeDisposition == 8) facteur = 1.2f;
    else if (TypeDisposition == 5) facteur = 1.0f;
    if (ModeAffichage == 7) facteur = facteur * OptInt[10] / 100.0f;
    // With tailleBase 1, the default disposition and OptInt[8] at 100, this is 1.4 off the
    // printer, then 1.12 when there are several rings.
    float taille = facteur * tailleBase * OptInt[8] / 100.0f;
    // The radius ignores OptInt[8] and the ring count, so those settings resize text and pictures
    // but not vector glyphs or click zones.
    float rayon = tailleBase * facteurRayon;
    if (GR::EstDessinCercleZodiacal(TypeDessinCarte)) rayon *= 0.8f;
    if (NombreAnneaux > 1) taille *= 0.8f;
    GR1::DessinerSymbole(code, x, y, taille, rayon, couleur, tailleUtilisee);
    const bool valeursSpeciales = AnneauValeursSpeciales || AnneauCommande33;
    const int16_t genre = valeursSpeciales ? 7 : 2;
    // The radius is stored under the shifted code, whereas the click zone below carries itemClic,
    // the caller's own number.
    if (valeursSpeciales && !GR::EmpriseMesureSeule()) Visual::MemoriserRayonPoint(code, SlotCourant, rayon);
    // A glyph only measured is not on the picture: no zone.
    if (CompteurAnneaux == 0 && ServicesDuDessin.MemoriserZoneClic && !GR::EmpriseMesureSeule())
        ServicesDuDessin.MemoriserZoneClic(genre, itemClic, x, y, rayon * 0.9f);
}

}  // namespace GR1

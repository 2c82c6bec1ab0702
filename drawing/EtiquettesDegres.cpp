// Degree labels of the ring points and of the house cusps: the text by display toggle (with the
// rounding that keeps a position just below a sign's end in its own sign), where it goes (one
// radius, or degrees and minutes on two radii, or a fixed anchor in the square charts), and the
// sign glyph beside it; the labels of the crown rings; the look-up of a glyph near an angle.

#include "drawing/RoueInterne.h"

#include "astro/SphereLocale.h"
#include "core/CommandePalette.h"
#include "core/GestionDate.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/VbFormat.h"
#include "drawing/DessinSymboles.h"
#include "drawing/EmpriseTexte.h"
#include "drawing/GlyphesEtales.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/ListesPoints.h"

using namespace RoueInterne;

namespace {

QString MarqueRetrograde()
{
    // Text 1078; "R" while no string table is loaded.
    const QString t = Ressources::Texte(1078);
    return t.isEmpty() || t == QStringLiteral("1078") ? QStringLiteral("R") : t;
}

// The number at the start of a text (its leading digits).
int NombreEnTete(const QString& texte, int* longueur = nullptr)
{
    int i = 0;
    while (i < texte.size() && texte[i].isDigit()) ++i;
    if (longueur) *longueur = i;
    return i > 0 ? texte.left(i).toInt() : 0;
}

void Ecrire(float x, float y, const QString& texte, float taille, int32_t couleur)
{
    TexteCentre(x, y, texte, taille, couleur);
}

// A label part waiting for the ring's glyphs: where it was asked for, and the radius it may move
// along (dx, dy per unit of radius, `sens` +1 outwards, -1 inwards).
struct PartieEnAttente {
    float x = 0, y = 0;
    QString texte;
    float taille = 0;
    int32_t couleur = 0;
    float dx = 0, dy = 0, sens = 1;
    int groupe = 0;
    int16_t signe = 0;   // 1 to 12: the sign's glyph beside the label (its size in `taille`), not a text
};

struct AttenteAnneau {
    bool ouverte = false;
    int groupe = 0;
    std::vector<QRectF> glyphes;
    std::vector<PartieEnAttente> parties;
    // The sign glyphs standing beside labels already (the cusps' and those placed), by sign.
    std::vector<std::pair<int16_t, QRectF>> signes;
};

// Whether the glyph of `signe` inked at `encre` would stand within its own height of a glyph of the
// same sign beside a neighbouring label: that one names the sign for both.
bool SigneDejaVoisin(const AttenteAnneau& a, int16_t signe, const QRectF& encre)
{
    const double h = encre.height();
    const QRectF voisinage = encre.adjusted(-h, -h, h, h);
    return std::any_of(a.signes.begin(), a.signes.end(),
                       [&](const auto& s) { return s.first == signe && s.second.intersects(voisinage); });
}

AttenteAnneau& Attente()
{
    static AttenteAnneau a;
    return a;
}

// The inks of the frame's sign glyphs, with the surface and the drawing type they belong to.
struct GlyphesCadre {
    const SurfaceDessin* surface = nullptr;
    int16_t type = -1;
    std::vector<QRectF> encres;
};

GlyphesCadre& Cadre()
{
    static GlyphesCadre c;
    return c;
}

// Writes a label part at (x, y): its text, or its sign's glyph.
void EcrirePartie(const PartieEnAttente& p, float x, float y)
{
    if (p.signe == 0) {
        TexteCentre(x, y, p.texte, p.taille, p.couleur);
        return;
    }
    float taille = p.taille;
    GR1::DessinerSymboleCouleur(taille, p.signe, x, y);
}

// The ink of a label part at (x, y) on the surface, measured where TexteCentre would write it.
QRectF EncrePartie(const PartieEnAttente& p)
{
    GR::OuvrirEmprise(true);
    EcrirePartie(p, p.x, p.y);
    return GR::FermerEmprise();
}

// Moves a label part along its radius, its own way, until its ink leaves the given inks (at most
// 60 steps of a unit of the wheel's scale).
void EloignerPartie(PartieEnAttente& p, const std::vector<QRectF>& encres)
{
    const float pas = std::max(1.0f, EchelleCarte);
    for (int n = 0; n < 60; ++n) {
        const QRectF g = EncrePartie(p).adjusted(-1, -1, 1, 1);
        if (std::none_of(encres.begin(), encres.end(), [&](const QRectF& e) { return e.intersects(g); })) break;
        p.x += p.sens * pas * p.dx;
        p.y += p.sens * pas * p.dy;
    }
}

// How a label part is written: kept for the ring's placement, or written at its place; `Cuspe`: a
// cusp's label inside the zodiac band, which stays at its cusp, moved in along its radius only as
// far as it takes to leave the band's sign glyphs, and which the ring's labels then keep clear of.
enum class Ecriture { Anneau, Cuspe };

// A label part written along its radius: kept while the ring is open, else written at once. It
// may move outwards (`sens` +1) or inwards (-1); 0: away from the glyph circle RayonSymboles.
void EcrireRadial(float dx, float dy, float r, const QString& texte, float taille, int32_t couleur, float sens = 0,
                  Ecriture ecriture = Ecriture::Anneau)
{
    AttenteAnneau& a = Attente();
    PartieEnAttente p;
    p.x = dx * r;
    p.y = dy * r;
    p.texte = texte;
    p.taille = taille;
    p.couleur = couleur;
    p.dx = dx;
    p.dy = dy;
    p.sens = sens != 0 ? sens : r >= RayonSymboles ? 1.0f : -1.0f;
    p.groupe = a.groupe;
    if (ecriture == Ecriture::Cuspe && !texte.isEmpty()) {
        p.sens = -1;
        if (const GlyphesCadre& c = Cadre(); c.surface == GR1::SurfaceCourante() && c.type == TypeDessinCarte)
            EloignerPartie(p, c.encres);
        EcrirePartie(p, p.x, p.y);
        if (a.ouverte) a.glyphes.push_back(EncrePartie(p));
        return;
    }
    if (!a.ouverte || texte.isEmpty()) {
        Ecrire(dx * r, dy * r, texte, taille, couleur);
        return;
    }
    a.parties.push_back(p);
}

double Recouvrement(const QRectF& a, const QRectF& b)
{
    const QRectF c = a.intersected(b);
    return c.isValid() ? c.width() * c.height() + 1 : 0;
}

// The label of a progressed lunation falling `age` years after the birth: with OptInt(271) the
// month and year it falls in ("3/85"), numbered by phase when eight or twelve phases are shown;
// else the age as years and months.
QString TexteAgeLunaison(double age, int16_t point)
{
    if (Opt(271) == 1) {
        GestionDate::GetDat0(8, CalendrierSlot[0], JourJulienSlot[0] + age * GestionDate::AnneeTropique);
        QString t = QString::number(int(MoisDat)) + u'/' + Vb::Format(double(AnneeDat), QStringLiteral("00")).right(2);
        if (Opt(19) == 2 || Opt(19) == 3) t.prepend(QString::number(point - 1) + u'#');
        return t;
    }
    QString t = MiseEnForme::FormatAngleSimple(float(std::abs(age)), -44);
    if (t.startsWith(u'0')) t.remove(0, 1);
    if (age < 0) t.prepend(u'-');
    return t;
}

}  // namespace

namespace GR {

QString TexteDegres(double valeur, int16_t format, int16_t affichage, float vitesse)
{
    QString texte = MiseEnForme::FormatAngle(valeur, format);
    if (Opt(39) == 0 && format != 41 && affichage == 251 && !GestionOptions::ConstellationsInegalesActives()) {
        if (CodeDemarrage == 235) {
            texte = Vb::Format(Int(valeur - 30 * Int(valeur / 30)), QStringLiteral("00"));
        } else {
            int longueur = 0;
            const int nombre = NombreEnTete(texte, &longueur);
            const int16_t signe = int16_t(Int(Int(valeur) / 30) + 1);
            const double suivant = 30 * (Int(valeur / 30) + 1);
            if (longueur > 0 && nombre == 0 && signe != SigneDernierFormat && suivant - valeur > 0.00005) {
                texte = QStringLiteral("30") + texte.mid(longueur);
                --SigneDernierFormat;
                if (SigneDernierFormat < 1) SigneDernierFormat = 12;
            }
        }
    }
    if (affichage == 597) texte += MiseEnForme::SuffixeCoordonnees(Opt(279));
    else if (vitesse < 0) texte += MarqueRetrograde();
    else if (format == 1) texte += QStringLiteral("'");
    return texte;
}

float TrouverSymboleProche(float angle, float tolerance)
{
    if (CodeDemarrage == 153) return -9999;
    const int s = S(SlotCourant);
    const int16_t n = DernierIndexOrdre[size_t(s)];
    for (int16_t p = 0; p <= 46; ++p) {
        bool place = false;
        for (int16_t i = 0; i <= n; ++i)
            if (OrdrePointsSlot[size_t(s)][size_t(i)] == p) place = true;
        if (!place) continue;
        const float a = PositionsAffichees[size_t(s)][size_t(p)];
        if (std::abs(FC::NormaliserPiSimple(a - angle)) < tolerance) return a;
    }
    return -9999;
}

void EcrireEtiquetteDegre(EtiquetteDegre e)
{
    const int16_t type = TypeDessinCarte;
    if (CodeDemarrage == 394) e.couleur = GestionCouleurs::CouleurGrise(e.couleur);
    int16_t format = 0;
    float r = RayonEtiquettes;
    QString texte;
    bool texteDonne = false;
    if (type == -1) {
        StyleCarre = true;
        if (TypeReglette == 1) {
            if (Opt(257) == 1) {
                e.affichage = 39;
                format = 1;
            } else {
                format = 3;
            }
        } else {
            texte = MiseEnForme::FormatAngleSimple(float(std::abs(e.valeur)), Opt(257) == 1 ? 41 : 43);
            texte.replace(QStringLiteral("°"), MiseEnForme::LettreNordSud(e.valeur));
            texteDonne = true;
        }
    } else {
        if (e.affichage == 39 && GenreImage == 3) e.affichage = 251;
        if ((TypeDisposition == 5 || TypeDisposition == 8) && e.affichage != 119) {
            e.affichage = 251;
            e.taille *= 0.8f;
        }
        switch (e.affichage) {
        case 0:
        case 251:
        case 254:
            format = CodeDemarrage == 109 && Opt(39) == 0 ? 100 : 0;
            r = RayonEtiquettes;
            break;
        case 39:
            format = 1;
            r = RayonEtiquettes2;
            break;
        case 102:
            format = 10;
            r = RayonEtiquettes;
            break;
        case 119:
            if (e.point >= 0) {
                int16_t code = Opt(30);
                if (code == 0) code = Opt(63) == 1 && TypeDisposition != 5 && TypeDisposition != 8 ? 0 : 4;
                // The directions in house space write their sectors in the third form, unless the
                // sectors were asked from the palette.
                if (Opt(100) == 1 && CommandeCarteFenetre == 523 && CodeDemarrage != 280 && CommandePalette != 119)
                    code = 3;
                r = code != 0 ? RayonEtiquettes : RayonEtiquettes2;
                texte = SphereLocale::GetTexteSecteurGauquelin(
                    code, PositionMondainePoint[size_t(S(SlotCourant))][size_t(e.point)]);
                texteDonne = true;
            }
            break;
        case 597: {
            format = 1;
            r = RayonEtiquettes2;
            double dec = 0;
            GardeSlotCourant garde;
            e.valeur = SphereLocale::GetPositionMondaineCode(e.point, dec) / kDegre;
            break;
        }
        case 622:
            r = RayonEtiquettes2;
            if (e.point >= 0 && e.vitesse != float(kSansValeur)) {
                texte = MiseEnForme::FormatValeur(3, e.vitesse, false);
                texteDonne = true;
            }
            break;
        default: break;
        }
    }
    const bool estAngle = e.point >= 19 && e.point <= 22;
    if (AnneauValeursSpeciales) {
        r = RayonEtiquettes2;
    } else if (type != -1 && estAngle) {
        if ((e.point == 19 || e.point == 21) && !StyleCercleZodiacal) {
            switch (Opt(35)) {
            case 0: r = RayonSymboles; break;
            case 1:
                if (e.point == 19) r = RayonEtiquettes2;
                break;
            case 2: r = RayonEtiquettes2; break;
            case 3: r = e.point == 19 ? RayonEtiquettes2 : RayonSymboles; break;
            default: break;
            }
        }
        if (e.point == 20) r = RayonEtiquettes2 + (type == 9 ? 0.3f * TailleSymboles : 0);
        switch (type) {
        case 0:
        case 3:
        case 10:
            if (Opt(69) == 1) r = RayonEtiquettes2;
            break;
        case 4:
            if (!PremierAnneau()) r = RayonSymboles - LongueurFleche;
            else r = CodeDemarrage == 62 ? 0.5f * RayonCadreExterieur + 0.5f * RayonZodiaqueInterieur : RayonEtiquettes;
            break;
        case 5:
            if (AnneauCourant == 1) {
                if (NombreAnneaux == 2) r = RayonSymboles;
                else r = RayonEtiquettes2 + (Opt(63) == 1 ? 0.3f * LongueurFleche : 0);
            }
            break;
        case 9: r = RayonEtiquettes2; break;
        default: break;
        }
    }
    if (type != -1 && ((type == 9 && !PremierAnneau()) || (type != 9 && e.point == -1))) {
        r = RayonEtiquettesMaisons;
        const float L = LongueurFleche;
        const float g = Opt(82) == 1 && Voisin::NombreNiveaux() <= 2 ? 0.8f * L : 0.5f * L;
        if ((type == 4 || type == 5) && AnneauCourant == 2) {
            if (TrouverSymboleProche(float(e.valeur * kDegre), float(2 * kDegre)) != -9999)
                r = RayonZodiaqueExterieur - g;
            else if (type == 4 && Opt(5) == 0)
                r = RayonEtiquettes;
            else
                r = RayonZodiaqueExterieur + g + L / 2;
        } else if (type == 4 && AnneauCourant == 1) {
            r = RayonZodiaqueExterieur + g + L / 3;
        } else if (type == 4 || type == 5) {
            r = RayonZodiaqueInterieur + g;
        } else if (type == 9) {
            r = RayonEtiquettes2;
        } else if (type == 15) {
            r = AnneauCourant == 1 ? RayonZodiaqueInterieur - 15 * EchelleCarte : RayonMaisons + 20 * EchelleCarte;
        }
    }

    // The text.
    const bool degresSimples =
        !(AnneauValeursSpeciales || AnneauCommande33 || e.affichage == 102 || e.affichage == 119 || e.affichage == 622);
    if (!texteDonne) {
        if (degresSimples) {
            texte = TexteDegres(e.valeur, format, e.affichage, e.vitesse);
        } else if (AnneauValeursSpeciales && EstLunaisonProgressee()) {
            texte = TexteAgeLunaison(e.valeur, e.point);
        } else if (AnneauValeursSpeciales || AnneauCommande33) {
            texte = MiseEnForme::FormatDate(2, 7, 0, e.valeur);
        } else {
            const double a = std::abs(e.valeur);
            texte = a != Int(a) ? Vb::Format(a, QStringLiteral("#0.0")) : QString::number(qint64(a));
            if (e.valeur < 0) texte.prepend(u'-');
        }
    }

    // Writing it.
    if (e.affichage != 0) {
        if (StyleCarre) {
            Ecrire(e.dx, e.dy, texte, e.taille, e.couleur);
        } else {
            const float rv = RapportVertical[0];
            const bool coupe = !(Opt(42) == 2 && type == 0)
                               && ((degresSimples && format == 1) || e.affichage == 119 || e.affichage == 622)
                               && (GenreImage != 2 || std::abs(e.dy) >= 0.5f * rv)
                               && (std::abs(e.dy) >= 0.65f * rv || Opt(42) != 3);
            ++Attente().groupe;
            // The zodiac circles (the mandala aside, whose cusps stand in its crown) write their
            // cusps' labels inside the band, among the ring's labels.
            const Ecriture ecriture =
                e.point == -1 && StyleCercleZodiacal && type != 9 ? Ecriture::Cuspe : Ecriture::Anneau;
            if (!coupe) {
                EcrireRadial(e.dx, e.dy, r, texte, e.taille, e.couleur, 0, ecriture);
            } else {
                const bool raide = std::abs(e.dy) > 0.5f * rv;
                const bool minutesDedans = Opt(42) == 1 ? false : (raide ? e.dy < 0 : e.dx < 0);
                const int i = texte.indexOf(u'°');
                const QString degres = i >= 0 ? texte.left(i + 1) : texte;
                const QString minutes = i >= 0 ? texte.mid(i + 1) : QString();
                const QString interieur = minutesDedans ? minutes : degres;
                const QString exterieur = minutesDedans ? degres : minutes;
                const float tailleInterieure = minutesDedans && Opt(42) == 0 ? 0.85f * e.taille : e.taille;
                TypTexteCouleur mesure;
                mesure.Texte = interieur;
                mesure.Taille = tailleInterieure;
                float t = 0;
                if (SurfaceDessin* s = GR1::SurfaceCourante()) {
                    GR::SetTailleTexte(s, mesure);
                    StylePoliceGras = StylePoliceItalique = StylePoliceSouligne = 0;
                    t = float(s->TextHeight(interieur.isEmpty() ? QStringLiteral("X") : interieur))
                        * (ModeAffichage == 7 ? 2.3f : 1.0f);
                }
                const float x = e.dx;
                float o = NombreAnneaux == 3 ? t * (std::abs(x) / 3 + 0.6f)
                                             : t * ((x > 0 ? 0.33f : (type == 9 ? -0.4f : -0.8f)) * x + 1);
                o = Arrondi(o);
                if (type == 4) o = Arrondi(o * 0.85f);
                if (type == 17) o = Arrondi(o * 0.75f);
                // A landscape page is lower than it is wide: its labels keep their two parts closer.
                if (ModeAffichage == 7 && Surfaces.imprimante &&
                    Surfaces.imprimante->Width() > Surfaces.imprimante->Height())
                    o = Arrondi(o * 0.6f);
                float ri = r - 0.2f * o, re = r + 0.6f * o;
                if (CodeDemarrage != 62) {
                    if (raide) {
                        ri = r - 0.25f * o;
                        re = r + 0.45f * o;
                    } else {
                        ri = r - 0.2f * o;
                        re = r + 0.42f * o;
                    }
                }
                // The two parts move together, away from the glyph circle on the label's side of
                // it (each part judged on its own side would pull them apart when the label's
                // circle is the glyph circle, as on the triple zodiac).
                const float sens = r >= RayonSymboles ? 1.0f : -1.0f;
                EcrireRadial(e.dx, e.dy, ri, interieur, tailleInterieure, e.couleur, sens, ecriture);
                const float tailleExterieure =
                    (Opt(42) == 0 || Opt(42) == 1) && tailleInterieure == e.taille ? 0.85f * e.taille : e.taille;
                EcrireRadial(e.dx, e.dy, re, exterieur, tailleExterieure, e.couleur, sens, ecriture);
                // Close to the glyph circle's level (a label written across the radius, at the
                // sides of the wheel) the two parts may touch: the one farther out from the ring
                // moves on until they part.
                if (AttenteAnneau& a = Attente(); a.ouverte && a.parties.size() >= 2 &&
                                                  a.parties.back().groupe == a.parties[a.parties.size() - 2].groupe) {
                    PartieEnAttente& premiere = a.parties[a.parties.size() - 2];
                    PartieEnAttente& seconde = a.parties.back();
                    PartieEnAttente& mobile = sens > 0 ? seconde : premiere;
                    const PartieEnAttente& fixe = sens > 0 ? premiere : seconde;
                    EloignerPartie(mobile, {EncrePartie(fixe)});
                }
            }
        }
    }

    // The sign glyph beside the label.
    bool glyphe = false;
    if (type == 6 || type == 11 || type == 18 || type == 19) glyphe = e.demiLargeurCase != 0 || AnneauCourant > 1;
    else if (type == 8) glyphe = true;
    else if (type == 9) glyphe = e.vitesse == 9999 || Opt(39) == 0;
    glyphe = glyphe && degresSimples && (!StyleCarre || Opt(39) == 0);
    if (!glyphe) return;
    int16_t s = SigneDernierFormat;
    if (s == 0) {
        s = int16_t(NombreEnTete(texte) / 30 + 1);
        SigneDernierFormat = s;
    }
    SignesAvecSymbole[size_t(Mod(s - 1, 12))] = true;
    float taille = 0.7f, x = 0, y = 0;
    // The degree label waiting for its place on the ring (the last part queued is of this label).
    AttenteAnneau& attente = Attente();
    const bool enAttente =
        attente.ouverte && !attente.parties.empty() && attente.parties.back().groupe == attente.groupe;
    if (type == 9) {
        float rg = 0;
        if (e.vitesse == 9999 && PremierAnneau()) {
            taille = 0.8f;
            rg = 0.4f * LongueurFleche + RayonCouronneExterieur;
        } else {
            taille = 0.5f;
            if (e.point >= 0) {
                const float a = FC::NormaliserDeuxPiSimple(e.angleAffiche);
                SecteursSymboles[size_t(std::clamp(int(a / kDegre / 10), 0, 36))] = s;
            }
            rg = e.affichage == 39 ? 42 * EchelleCarte + RayonEtiquettes2 : 25 * EchelleCarte + RayonEtiquettes;
        }
        x = e.dx * rg;
        y = e.dy * rg;
    } else if (StyleCarre) {
        taille = 0.49f;
        x = e.dx + 0.45f * e.demiLargeurCase;
        y = e.dy;
    } else {
        float rg = 1.3f * LongueurFleche + r;
        if (e.affichage == 39 && GR::EstDessinIndien(type) && NombreAnneaux >= 2)
            rg = 65 * EchelleCarte + RayonEtiquettes2;
        x = e.dx * rg;
        y = e.dy * rg;
    }
    const bool cuspe = (type == 9 && e.vitesse == 9999 && PremierAnneau()) || (e.point == -1 && StyleCercleZodiacal);
    if ((type == 9 || type == 8) && enAttente && !cuspe) {
        // Beside its label wherever the label is moved to keep clear of the glyphs.
        PartieEnAttente p = attente.parties.back();
        p.x = x;
        p.y = y;
        p.texte.clear();
        p.taille = taille;
        p.signe = s;
        // Clear of its label's parts: moved along the radius, away from the ring, until its ink
        // leaves theirs.
        std::vector<QRectF> etiquette;
        for (const PartieEnAttente& q : attente.parties)
            if (q.groupe == p.groupe) etiquette.push_back(EncrePartie(q));
        EloignerPartie(p, etiquette);
        attente.parties.push_back(p);
        return;
    }
    // A cusp's glyph (in its bump of the mandala's crown, or beside its label on a zodiac circle)
    // stays there: the labels waiting keep clear of it.
    if (cuspe) GR::OuvrirEmprise();
    GR1::DessinerSymboleCouleur(taille, s, x, y);
    if (cuspe) {
        const QRectF encre = GR::FermerEmprise();
        GR::NoterSymboleAnneau(encre);
        if (attente.ouverte && encre.isValid()) attente.signes.emplace_back(s, encre);
    }
}

void OuvrirEtiquettesAnneau()
{
    AttenteAnneau& a = Attente();
    a = AttenteAnneau{};
    a.ouverte = true;
}

void NoterSymboleAnneau(const QRectF& emprise)
{
    AttenteAnneau& a = Attente();
    if (a.ouverte && emprise.isValid()) a.glyphes.push_back(emprise);
}

void OublierSymbolesCadre()
{
    Cadre() = GlyphesCadre{};
    // A new wheel: what the frame's drawers spread (the names of the stars of a zodiac band) keeps
    // clear of this picture's glyphs only.
    GR1::OuvrirPlacementGlyphes();
}

void NoterSymboleCadre(const QRectF& emprise)
{
    GlyphesCadre& c = Cadre();
    const SurfaceDessin* s = GR1::SurfaceCourante();
    if (c.surface != s || c.type != TypeDessinCarte) c = GlyphesCadre{s, TypeDessinCarte, {}};
    if (emprise.isValid()) c.encres.push_back(emprise);
    GR1::ReserverPlace(emprise);
}

void PlacerEtiquettesAnneau()
{
    AttenteAnneau a = std::move(Attente());
    Attente() = AttenteAnneau{};
    SurfaceDessin* s = GR1::SurfaceCourante();
    if (const GlyphesCadre& c = Cadre(); s && c.surface == s && c.type == TypeDessinCarte) {
        a.glyphes.insert(a.glyphes.end(), c.encres.begin(), c.encres.end());
        // And what the frame's drawers placed among its glyphs (stars and their names).
        const std::vector<QRectF> places = GR1::PlacesReservees();
        a.glyphes.insert(a.glyphes.end(), places.begin(), places.end());
    }
    const int16_t gras = StylePoliceGras, italique = StylePoliceItalique, souligne = StylePoliceSouligne;
    std::vector<QRectF> placees;
    for (size_t debut = 0; debut < a.parties.size();) {
        size_t fin = debut;
        while (fin < a.parties.size() && a.parties[fin].groupe == a.parties[debut].groupe) ++fin;
        std::vector<PartieEnAttente> groupe(a.parties.begin() + qsizetype(debut), a.parties.begin() + qsizetype(fin));
        debut = fin;
        // A label whose sign is named by the same glyph beside a neighbouring label goes without
        // its own: in a crowded arc the glyphs of one sign would pile on each other.
        if (s)
            std::erase_if(groupe, [&](const PartieEnAttente& p) {
                return p.signe != 0 && groupe.size() > 1 && SigneDejaVoisin(a, p.signe, EncrePartie(p));
            });
        float decalage = 0;   // along the radius, in user units
        float travers = 0;    // across the radius (along the arc), in user units
        // A label measured and moved; measured again without its sign glyph when that finds no place.
        for (bool encore = true; encore;) {
            encore = false;
            decalage = 0;
            travers = 0;
            std::vector<QRectF> encres;
            if (s) {
                StylePoliceGras = StylePoliceItalique = StylePoliceSouligne = 0;
                for (const PartieEnAttente& p : groupe) encres.push_back(EncrePartie(p));
            }
            double hauteur = 0;
            for (const QRectF& e : encres) hauteur = std::max(hauteur, e.height());
            if (s && hauteur > 0) {
                // The move on the device of one unit of radius, measured where the text goes (the
                // surface's offset and a mirrored sky are in the measure).
                PartieEnAttente p1 = groupe.front();
                const float essai = std::max(1.0f, TailleSymboles);
                p1.x += p1.sens * essai * p1.dx;
                p1.y += p1.sens * essai * p1.dy;
                const QPointF unite = (EncrePartie(p1).center() - encres.front().center()) / double(essai);
                const double longueur = std::hypot(unite.x(), unite.y());
                PartieEnAttente p2 = groupe.front();
                p2.x -= essai * p2.dy;
                p2.y += essai * p2.dx;
                const QPointF uniteTravers = (EncrePartie(p2).center() - encres.front().center()) / double(essai);
                const double longueurTravers = std::hypot(uniteTravers.x(), uniteTravers.y());
                const double marge = std::max(1.0, 0.15 * hauteur);
                const QRectF cadre = QRectF(QPointF(0, 0), QSizeF(s->TaillePixels())).adjusted(1, 1, -1, -1);
                // One step moves the label a tenth of its height on the device; it goes at most six
                // heights away, and at most two heights beyond the first place clear of the glyphs to
                // keep clear of the labels already placed. The first place clear of both wins; else
                // the one clear of the glyphs that covers least of the labels; else the least covered.
                // When no place clear of the glyphs lies that way (a crowded corner of the ring
                // against the glyphs beyond it), the label tries three heights the other way, back
                // towards its glyph, where the glyphs may leave a gap.
                double meilleur = -1;
                int premierLibre = -1;
                // A label written within a zodiac band stays within it: it would cross the band's
                // outer circle (its half extent on the device taken back to the wheel's units).
                const float rv = RapportVertical[0] != 0 ? RapportVertical[0] : 1;
                const auto rayon = [&](float x, float y) { return std::hypot(x, y / rv); };
                const bool dansBande = GR::EstDessinCercleZodiacal(TypeDessinCarte) && RayonZodiaqueExterieur > 0 &&
                                       rayon(groupe.front().x, groupe.front().y) < RayonZodiaqueExterieur;
                const auto essayer = [&](int pas, int cote = 0) {
                    const double d = pas * 0.1 * hauteur / longueur;
                    const double b = cote != 0 ? cote * 0.1 * hauteur / longueurTravers : 0.0;
                    const QPointF t = unite * d + uniteTravers * b;
                    double glyphes = 0, etiquettes = 0;
                    for (size_t i = 0; i < encres.size(); ++i) {
                        const QRectF ici = encres[i].translated(t);
                        const QRectF large = ici.adjusted(-marge, -marge, marge, marge);
                        for (const QRectF& g : a.glyphes) glyphes += Recouvrement(large, g);
                        // A label cut by the picture's edge does not read at all: any place inside
                        // it, even against a glyph, is better.
                        if (!cadre.contains(ici))
                            glyphes += 100.0 * (ici.width() * ici.height() - Recouvrement(ici, cadre) + 1);
                        for (const QRectF& l : placees) etiquettes += Recouvrement(large, l);
                        if (dansBande) {
                            const PartieEnAttente& q = groupe[i];
                            const PartieEnAttente& f = groupe.front();
                            const float x = q.x + q.sens * float(d) * q.dx - float(b) * f.dy;
                            const float y = q.y + q.sens * float(d) * q.dy + float(b) * f.dx;
                            const double demi = 0.5 * std::max(ici.width(), ici.height()) / longueur;
                            if (rayon(x, y) + demi > RayonZodiaqueExterieur) glyphes += ici.width() * ici.height();
                        }
                    }
                    if (glyphes == 0 && premierLibre < 0) premierLibre = std::abs(pas);
                    const double cout = glyphes * 1e6 + etiquettes;
                    if (meilleur < 0 || cout < meilleur) {
                        meilleur = cout;
                        decalage = float(d);
                        travers = float(b);
                    }
                    return cout;
                };
                for (int pas = 0; longueur > 0 && pas <= 60 && (premierLibre < 0 || pas <= premierLibre + 20); ++pas)
                    if (essayer(pas) == 0) break;
                for (int pas = -1; longueur > 0 && premierLibre < 0 && pas >= -30; --pas)
                    if (essayer(pas) == 0) break;
                // On a zodiac circle, squeezed between glyphs along its radius (the band's signs
                // just beyond the labels' circle, the ring's glyphs within), the label slides along
                // the arc, up to three heights either way, to the nearest place clear of both; so
                // does a label of a crown wheel, between the picture's edge and the crown's stars,
                // signs and names.
                const bool glisser =
                    (GR::EstDessinCercleZodiacal(TypeDessinCarte) || GR::EstDessinCouronne(TypeDessinCarte)) &&
                    longueur > 0 && longueurTravers > 0;
                bool place = !glisser || meilleur == 0;
                for (int cote = 1; !place && cote <= 30; ++cote)
                    for (const int sens : {cote, -cote})
                        for (int pas = -10; !place && pas <= 30; ++pas) place = essayer(pas, sens) == 0;
                // No place clear of the glyphs with the sign glyph beside the label: the label
                // goes without it rather than cover a glyph, where it stands when that is clear of
                // the glyphs, else where it finds a place on its own.
                const QPointF t = unite * double(decalage) + uniteTravers * double(travers);
                const auto estSigne = [](const PartieEnAttente& p) { return p.signe != 0; };
                if (premierLibre < 0 && groupe.size() > 1 && std::any_of(groupe.begin(), groupe.end(), estSigne)) {
                    bool libre = true;
                    for (size_t i = 0; i < encres.size(); ++i) {
                        const QRectF ici = encres[i].translated(t).adjusted(-marge, -marge, marge, marge);
                        if (!estSigne(groupe[i]))
                            libre = libre && std::none_of(a.glyphes.begin(), a.glyphes.end(),
                                                          [&](const QRectF& g) { return Recouvrement(ici, g) > 0; });
                    }
                    if (libre) {
                        for (size_t i = encres.size(); i-- > 0;)
                            if (estSigne(groupe[i])) {
                                groupe.erase(groupe.begin() + qsizetype(i));
                                encres.erase(encres.begin() + qsizetype(i));
                            }
                    } else {
                        std::erase_if(groupe, estSigne);
                        encore = true;
                        continue;
                    }
                }
                for (size_t i = 0; i < encres.size(); ++i) {
                    placees.push_back(encres[i].translated(t));
                    if (groupe[i].signe != 0) a.signes.emplace_back(groupe[i].signe, placees.back());
                }
            }
        }
        for (const PartieEnAttente& p : groupe) {
            StylePoliceGras = StylePoliceItalique = StylePoliceSouligne = 0;
            const PartieEnAttente& f = groupe.front();
            EcrirePartie(p, p.x + p.sens * decalage * p.dx - travers * f.dy,
                         p.y + p.sens * decalage * p.dy + travers * f.dx);
        }
    }
    StylePoliceGras = gras;
    StylePoliceItalique = italique;
    StylePoliceSouligne = souligne;
}

void EcrireDegreCouronne(bool uneLigne, float angle, float rayon, double longitude, bool retrograde, int32_t couleur,
                         float rayonSymboles)
{
    const double degres = FC::NormaliserDeuxPi(longitude) / kDegre;
    QString premier, second;
    float rayon2 = rayon;
    if (uneLigne || NombreAnneaux > 2 || TypeDessinCarte == 21) {
        premier = MiseEnForme::FormatAngle(degres, 3);
    } else {
        const QString texte = MiseEnForme::FormatAngle(degres, 4);
        if (Opt(42) == 2) {
            premier = texte;
        } else {
            const int i = texte.indexOf(u'°');
            premier = i >= 0 ? texte.left(i + 1) : texte;
            second = i >= 0 ? texte.mid(i + 1) : QString();
            rayon2 = rayon - (7 * std::abs(std::cos(angle)) + 13) * EchelleCarte;
            if (Opt(42) == 1) std::swap(rayon, rayon2);
        }
    }
    if (retrograde) premier += MarqueRetrograde();
    if (rayonSymboles >= 0) {
        // Both parts move together, on the side of the glyph circle the first one stands on.
        ++Attente().groupe;
        const float dx = Px(1, angle), dy = Py(1, angle);
        const float sens = rayon >= rayonSymboles ? 1.0f : -1.0f;
        EcrireRadial(dx, dy, rayon, premier, 0.8f, couleur, sens);
        if (!second.isEmpty()) EcrireRadial(dx, dy, rayon2, second, 0.8f, couleur, sens);
        return;
    }
    Ecrire(Px(rayon, angle), Py(rayon, angle), premier, 0.8f, couleur);
    if (!second.isEmpty()) Ecrire(Px(rayon2, angle), Py(rayon2, angle), second, 0.8f, couleur);
}

}  // namespace GR

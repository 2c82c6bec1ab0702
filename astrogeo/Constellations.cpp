#include "astrogeo/Constellations.h"

#include "astrogeo/CotesLieux.h"
#include "astrogeo/ProjectionCarte.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/Etoiles.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MiseEnFormeTypes.h"
#include "core/Vb.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/Primitives.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/TexteSymboles.h"
#include "options/CataloguesPoints.h"
#include "options/Options.h"

#include <QFile>
#include <algorithm>
#include <cmath>

namespace ASTROGEO {

namespace {

constexpr float kAucunCoin = 9999;

int32_t CouleurConstellation(bool zodiacale, const QString& abreviation)
{
    int32_t c = OptCouleur[105];
    if (zodiacale) {
        const int16_t i = GetIndexSigneAbrege(abreviation);
        c = GestionCouleurs::CouleurElement(int16_t(i >= 0 ? 181 + i : 180));
    }
    return GR::CouleurPourImprimante(false, c);
}

struct NomEnAttente {
    bool present = false, visible = false;
    QString abreviation;
    float x = 0, y = 0;
    int32_t couleur = 0;
};

void EcrireEnAttente(const NomEnAttente& n)
{
    if (n.present) EcrireNomConstellation(n.visible, n.abreviation, n.x, n.y, n.couleur);
}

}  // namespace

LigneConstellation LireLigneConstellation(const QString& ligne)
{
    LigneConstellation r;
    if (ligne.isEmpty()) {
        r.genre = LigneConstellation::Genre::Vide;
        return r;
    }
    const QChar c = ligne.at(0);
    auto champ = [&ligne](qsizetype debut, qsizetype longueur) { return Vb::Val(ligne.mid(debut - 1, longueur)); };
    if (c == u'#') {
        r.genre = LigneConstellation::Genre::Debut;
    } else if (c == u'X' || c == u'Y') {
        r.genre = c == u'X' ? LigneConstellation::Genre::Nom : LigneConstellation::Genre::NomZodiacal;
        r.heures = champ(3, 2) + champ(6, 2) / 60;
        r.declinaison = champ(8, 5);
        r.abreviation = ligne.mid(13).trimmed();
    } else if (c == u'N' || c == u' ') {
        r.genre = c == u'N' ? LigneConstellation::Genre::Premier : LigneConstellation::Genre::Suivant;
        r.heures = champ(3, 2) + champ(6, 2) / 60;
        r.declinaison = champ(8, 6);
    }
    if (!std::isfinite(r.heures) || !std::isfinite(r.declinaison)) r.heures = r.declinaison = 0;
    // A damaged record stays on the sky: hours taken round the day, declinations up to the poles.
    r.heures = std::fmod(r.heures, 24.0);
    if (r.heures < 0) r.heures += 24;
    r.declinaison = std::clamp(r.declinaison, -90.0, 90.0);
    return r;
}

void EcrireNomConstellation(bool visible, const QString& abreviation, float x, float y, int32_t couleur)
{
    if (!visible) return;
    TypTexteCouleur t;
    t.Texte = abreviation;
    t.Taille = 0.7f;
    t.Couleur = couleur;
    GR::AfficherTexte(false, 11, 0, x, y, t);
}

void DessinerConstellations(bool abreviations, bool frontieres)
{
    QFile f(DossierProgramme + QStringLiteral("Constel.000"));
    if (!f.open(QIODevice::ReadOnly)) return;
    SurfaceDessin* s = GR1::SurfaceCourante();
    if (!s) return;
    const QList<QByteArray> lignes = f.readAll().split('\n');
    f.close();
    int32_t couleur = GR::CouleurPourImprimante(false, OptCouleur[105]);
    GR::LierPolygoneSurface(true);
    NomEnAttente attente;
    float px = kAucunCoin, py = 0;
    double pHeures = 0, pDeclinaison = 0;
    const int32_t jaune = GR::CouleurPourImprimante(false, 0x00FFFF);   // RGB 255, 255, 0
    for (QByteArray brute : lignes) {
        if (!FC::TestInterruption()) break;
        if (brute.endsWith('\r')) brute.chop(1);
        const LigneConstellation l = LireLigneConstellation(QString::fromLatin1(brute));
        switch (l.genre) {
        case LigneConstellation::Genre::Vide: GR1::RafraichirSurface(); break;
        case LigneConstellation::Genre::Debut: EcrireEnAttente(attente); break;
        case LigneConstellation::Genre::Nom:
        case LigneConstellation::Genre::NomZodiacal:
            if (!abreviations) break;
            couleur = CouleurConstellation(l.genre == LigneConstellation::Genre::NomZodiacal, l.abreviation);
            ProjeterPoint(false, l.heures, l.declinaison);
            attente = {true, CarteVisible || CarteToutTracer, l.abreviation, float(std::lround(CarteX)),
                       float(std::lround(CarteY)), couleur};
            break;
        case LigneConstellation::Genre::Premier:
            if (!frontieres) break;
            if (CartePlane) {
                ProjeterPoint(false, l.heures, l.declinaison);
                px = CarteVisible || CarteToutTracer ? CarteX : kAucunCoin;
                py = CarteY;
            }
            pHeures = l.heures;
            pDeclinaison = l.declinaison;
            break;
        case LigneConstellation::Genre::Suivant:
            if (!frontieres) break;
            if (CartePlane) {
                ProjeterPoint(false, l.heures, l.declinaison);
                if (!(CarteVisible || CarteToutTracer)) {
                    px = kAucunCoin;
                    break;
                }
                const float x = CarteX, y = CarteY;
                if (px != kAucunCoin) {
                    // Along the previous corner's parallel, then along this corner's hour circle.
                    TracerSegment(x, py, px, py, -DemiLargeurCarte, DemiLargeurCarte, couleur);
                    GR1::TracerSegment(s, x, py, x, y, couleur);
                }
                px = x;
                py = y;
            } else {
                double dh = l.heures - pHeures;
                if (dh > 12) dh -= 24;
                if (dh < -12) dh += 24;
                const int n = int(std::ceil(std::fabs(dh) / 0.05));
                for (int i = 0; i <= n; ++i) {
                    ProjeterPoint(false, pHeures + (n ? dh * i / n : 0), pDeclinaison);
                    if (CarteVisible || CarteToutTracer) GR1::PlacerPoint(s, CarteX, CarteY, jaune);
                }
                const double dd = l.declinaison - pDeclinaison;
                const int m = int(std::ceil(std::fabs(dd) / 0.25));
                for (int i = 1; i <= m; ++i) {
                    ProjeterPoint(false, l.heures, pDeclinaison + dd * i / m);
                    if (CarteVisible || CarteToutTracer) GR1::PlacerPoint(s, CarteX, CarteY, jaune);
                }
            }
            pHeures = l.heures;
            pDeclinaison = l.declinaison;
            break;
        case LigneConstellation::Genre::Autre: break;
        }
    }
    EcrireEnAttente(attente);
}

void DessinerSymbolePoint(float x, float y, const QString& nom)
{
    const int16_t classe = int16_t(std::clamp<int16_t>(OptInt[99], 0, 3));
    const int32_t couleur = GR::CouleurPourImprimante(false, OptCouleur[size_t(273 + classe)]);
    TypTexteCouleur t;
    t.Texte = GR1::GetCaractereSymbole(327);
    t.Symbole = true;
    t.Taille = float(4 - classe) / 10 + 0.65f;
    t.Couleur = couleur;
    GR::AfficherTexte(false, 11, 0, x, y, t);
    if (nom.isEmpty()) return;
    TypTexteCouleur n;
    n.Texte = nom;
    n.Taille = 0.7f;
    n.Couleur = couleur;
    GR::AfficherTexte(false, 8, 0, x, y, n);
}

void DessinerEtoilesFixes(bool figures)
{
    Etoiles::FichierEtoiles fichier;
    const int16_t genre = Etoiles::OuvrirFichierEtoiles(figures, fichier);
    if (genre == Etoiles::kFichierAbsent) return;
    int32_t couleurFigure = GR::CouleurPourImprimante(false, GetCouleurLigne(0));
    Etoiles::EtatLecture etat;
    float px = 0, py = 0;
    bool nouvelle = false;
    const size_t slot = size_t(std::clamp<int16_t>(SlotCourant, 0, 3));
    const double soleil = LongitudeTropicalePoint[slot][0];
    const bool noms = OptInt[128] == 1;
    for (qsizetype i = 0; i < fichier.lignes.size(); ++i) {
        if (!FC::TestInterruption()) break;
        const QString ligne = Etoiles::LigneClaire(fichier, i);
        if (ligne.startsWith(u'#') || ligne.startsWith(u'=')) {
            nouvelle = true;
            if (ligne.startsWith(u'#')) {
                const int16_t k = GetIndexSigneAbrege(ligne.mid(1).trimmed());
                couleurFigure = GR::CouleurPourImprimante(
                    false, k >= 0 ? GestionCouleurs::CouleurElement(int16_t(181 + k)) : GetCouleurLigne(0));
            }
            continue;
        }
        if (Etoiles::EstLigneEtoile(ligne)) {
            Etoiles::Etoile e;
            if (!Etoiles::LireLigneEtoile(genre, etat, ligne, e)) continue;
            const int16_t classe = OptInt[99];
            const GestionListe::OptionsCategorie o = GestionListe::GetOptionsCategoriePoint(classe);
            const bool montree = o.affichage > 0 && OptInt[size_t(o.affichage)] == 1;
            if (montree || figures) {
                const Etoiles::PositionEtoile p = Etoiles::CalculerPositionEtoile(soleil, etat.precession, e.ascension, e.declinaison);
                double a = 0, d = 0;
                AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, p.latitude, p.tropicale, d, a);
                ProjeterPoint(true, a, d);
                if (CarteVisible || CarteToutTracer) {
                    if (figures) {
                        if (!ligne.startsWith(u'.') && !ligne.startsWith(u'=') && !nouvelle)
                            TracerSegment(CarteX, CarteY, px, py, -DemiLargeurCarte, DemiLargeurCarte, couleurFigure);
                    } else {
                        DessinerSymbolePoint(CarteX, CarteY, noms ? e.nom : QString());
                    }
                }
            }
            px = CarteX;
            py = CarteY;
            nouvelle = false;
            continue;
        }
        Etoiles::LireLigneEpoque(ligne, etat);
    }
    GR1::RafraichirSurface();
    Etoiles::RestaurerAyanamsa();
}

}  // namespace ASTROGEO

// The page of the angelic periods and horary rulers around a zodiac wheel (command 305).

#include "speciaux/PageAnges.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "drawing/EtatDessin.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/Primitives.h"
#include "drawing/Roue.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/TexteSymboles.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "shell/Dispatch.h"
#include "speciaux/Anges.h"

#include <QPointF>
#include <QSize>

#include <algorithm>
#include <cmath>

namespace MA {
namespace {

TypTexteCouleur Texte(const QString& t, float taille = 1.3f)
{
    TypTexteCouleur r;
    r.Texte = t;
    r.Couleur = OptCouleur[245];
    r.Taille = taille;
    return r;
}

// The part of the surface the page may write on, in drawing units (y grows downwards), a small
// margin in from its edges.
struct Bords {
    float gauche = -500, droite = 500, haut = -500, bas = 500;
};

Bords BordsSurface(const SurfaceDessin* s)
{
    const QSize t = s->TaillePixels();
    const QPointF a = s->DepuisPixels(QPointF(0, 0)), b = s->DepuisPixels(QPointF(t.width(), t.height()));
    const float mx = 0.02f * float(std::fabs(b.x() - a.x())), my = 0.01f * float(std::fabs(b.y() - a.y()));
    // The texts are written shifted by the surface's offset (the page centred in the picture).
    const PaireSimple d = GR1::GetDecalageSurface();
    return {float(std::min(a.x(), b.x())) + mx - d.x, float(std::max(a.x(), b.x())) - mx - d.x,
            float(std::min(a.y(), b.y())) + my - d.y, float(std::max(a.y(), b.y())) - my - d.y};
}

// Writes the pieces of one line one after the other from x = -400, each where the last ended. A line that would run
// past the right edge starts further left, one wider than the page is written smaller, and one below or above the page
// is brought onto it, so that the rulers and the angels are read whole on any window or sheet. Returns where the line
// ends downwards.
float EcrireLigne(SurfaceDessin* s, float y, std::vector<TypTexteCouleur> morceaux)
{
    const Bords b = BordsSurface(s);
    const auto largeurLigne = [&] {
        float l = 0;
        for (const TypTexteCouleur& m : morceaux) l += GR::MesurerTexteSymboles(s, m);
        return l;
    };
    float largeur = largeurLigne();
    const float place = b.droite - b.gauche;
    // Font sizes come in steps: shrink until the line fits.
    for (int n = 0; n < 12 && largeur > place; ++n) {
        const float f = std::max(0.5f, std::min(0.95f, place / largeur));
        for (TypTexteCouleur& m : morceaux) m.Taille *= f;
        largeur = largeurLigne();
    }
    float hauteur = 0;
    for (const TypTexteCouleur& m : morceaux) {
        GR::MesurerTexteSymboles(s, m);
        hauteur = std::max(hauteur, GR::HauteurTexte(m.Texte));
    }
    y = std::clamp(y, b.haut, std::max(b.haut, b.bas - hauteur));
    float x = std::max(b.gauche, std::min(-400.0f, b.droite - largeur));
    for (TypTexteCouleur& m : morceaux) {
        const float w = GR::MesurerTexteSymboles(s, m);
        GR::EcrireTexteSymboles(s, false, 6, 0, x, y, m);
        x += w;
    }
    return y + hauteur;
}

TypTexteCouleur Planete(int16_t genre, int16_t index)
{
    TypTexteCouleur r = GestionOptions::NomPointCouleur(genre, index, 0);
    r.Taille = 1.3f;
    return r;
}

}  // namespace

TextesPageAnges TextesPage(const Anges& a)
{
    TextesPageAnges t;
    t.angeNatal = LireAnge(a.angeNatal);
    t.angeServant = LireAnge(a.angeServant);
    t.angeDuJour = LireAnge(a.angeDuJour);
    if (CodeDemarrage == 185) t.angeDegre = LireAnge(a.angeDegre);
    return t;
}

QString LigneAngeNatal(const TextesPageAnges& t) { return QStringLiteral(" = ") + t.angeNatal; }

QString LigneAngeServant(const TextesPageAnges& t)
{
    QString ligne = Ressources::Texte(3063) + QStringLiteral(" = ") + t.angeServant;
    if (CodeDemarrage == 185) ligne += QStringLiteral("; Ange du jour = ") + t.angeDegre;
    return ligne;
}

void AfficherAngeDuJour()
{
    SurfaceDessin* s = GR1::SurfaceCourante();
    const double moment = JourJulienSlot[2];
    const int16_t calendrier = CalendrierSlot[2];
    const Anges a = CalculerAnges();
    const TextesPageAnges textes = TextesPage(a);
    const auto periodes = PeriodesAnge(a);

    AS::PreparerTraceCarte();
    SlotCourant = 2;
    const float E = EchelleCarte, v = RapportVertical[0];
    const float h = 25 * E * v;
    const float ro = RayonZodiaqueExterieur, ri = RayonZodiaqueInterieur;
    const float r1 = ro + 30 * E, r2 = r1 + 80 * E, r3 = r1 + 60 * E;
    const double A = FC::Pi / 2 + LongitudePoint[2][0];
    float rotation = float(A);
    RotationSlot[2] = rotation;
    GRZ::DessinerRoue(0, rotation);
    if (!s) return;
    const auto X = [&](float r, double l) { return float(r * std::cos(A - l)); };
    const auto Y = [&](float r, double l) { return float(r * GR::SinusEchelle(float(A - l))); };

    const float ligne = 1.3f * h;
    // Below the wheel: the rulers of the day and of the hour.
    EcrireLigne(s, (2 * h + r3) * v,
                {Texte(Ressources::Texte(2203) + QStringLiteral(": ") + Ressources::Texte(1640) + QStringLiteral("= ")),
                 Planete(2, a.maitreJour),
                 Texte(QStringLiteral(", ") + Ressources::Texte(1896) + QStringLiteral("= ")),
                 Planete(2, a.maitreHeure), Texte(QStringLiteral(" "))});
    // Above it: the natal angel, and the serving angel on the line below it (on one line the two
    // are wider than any window).
    if (!textes.angeNatal.isEmpty()) {
        const float fin =
            EcrireLigne(s, -(2.2f * h + r3) * v - ligne,
                        {Texte(Ressources::Texte(1641) + u' '), Planete(0, 0), Texte(LigneAngeNatal(textes))});
        EcrireLigne(s, fin, {Texte(LigneAngeServant(textes))});
    }
    // In the centre: the angel of the day, its name and under it what it rules, a part a line,
    // each kept inside the zodiac ring.
    if (!textes.angeDuJour.isEmpty()) {
        const QStringList parties = textes.angeDuJour.split(QStringLiteral(", "));
        float y = -h / 2;
        for (qsizetype i = 0; i < parties.size(); ++i) {
            TypTexteCouleur t = Texte(parties[i], i == 0 ? 1.3f : 1.0f);
            GR::MesurerTexteSymboles(s, t);
            // The chord of the ring's inner circle at the line's farthest edge from the centre.
            const float bord = std::max(std::fabs(y), std::fabs(y + GR::HauteurTexte(t.Texte))) / std::max(v, 0.01f);
            const float r = 0.85f * ri;
            const float demi = std::sqrt(std::max(r * r - bord * bord, 0.04f * r * r));
            GR::AjusterTailleTexte(s, -demi, demi, t);
            GR::EcrireTexteSymboles(s, false, 8, 0, 0, y, t);
            y += GR::HauteurTexte(t.Texte);
        }
    }
    // The five periods: ticks at their starts and ends, their dates around the wheel.
    for (int k = 0; k < 5; ++k) {
        QString debut;
        for (int i = 0; i < 2; ++i) {
            const double L = (a.ecart + a.soleilNatal + i + 72 * k) * FC::Degre;
            const double jour = periodes[size_t(k)][size_t(i)];
            GR1::TracerLigne(X(ro, L), Y(ro, L), false, X(r1, L), Y(r1, L), GestionCouleurs::CouleurPoint(0), 0);
            GestionDate::GetDat0(2, calendrier, jour);
            // The start on the 24-hour clock; the end, after its day of the month, on the clock of the
            // system (" am" or " pm" where it counts twelve hours).
            const double heure = GestionDate::HeureDuJour(jour);
            if (i == 0) {
                debut =
                    MiseEnForme::FormatDate(2, 2, calendrier, jour) + u' ' + MiseEnForme::FormatHeure(false, 2, heure);
                continue;
            }
            const QString fin = MiseEnForme::FormatJour() + u' ' + MiseEnForme::FormatHeure(true, 2, heure);
            const QString t = Ressources::TexteParametres(
                1274, {QStringLiteral("|1"), debut + u'|', QStringLiteral("|2"), fin + QStringLiteral(" tu")});
            const qsizetype barre = t.indexOf(u'|');
            float y = Y(r2, L) - h;
            if (k == 0) y += 2 * h;
            TypTexteCouleur avant = Texte(barre < 0 ? t : t.left(barre), 1);
            TypTexteCouleur apres = Texte(barre < 0 ? QString() : t.mid(barre + 1), 1);
            GR::EcrireTexteSymboles(s, false, 8, 0, X(r2, L), y - h / 2, avant);
            GR::EcrireTexteSymboles(s, false, 8, 0, X(r2, L), y + h - h / 2, apres);
        }
    }
    // The five-pointed star joining the middles of the periods.
    for (int j = 1; j <= 5; ++j) {
        const double l0 = (a.ecart + a.soleilNatal + 0.5 + 144 * (j - 1)) * FC::Degre;
        const double l1 = (a.ecart + a.soleilNatal + 0.5 + 144 * j) * FC::Degre;
        GR1::TracerLigne(X(ri, l0), Y(ri, l0), false, X(ri, l1), Y(ri, l1), OptCouleur[245], 0);
    }
    JourJulienSlot[2] = moment;
    CalendrierSlot[2] = calendrier;
    SlotCourant = 0;
}

}  // namespace MA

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

// Writes the pieces of one line one after the other from x = -400.
void EcrireLigne(SurfaceDessin* s, float y, std::vector<TypTexteCouleur> morceaux)
{
    const float ecart = GR::LargeurTexte(QStringLiteral("X")) / 2;
    float x = -400;
    for (TypTexteCouleur& m : morceaux) x += GR::EcrireTexteSymboles(s, false, 6, ecart, x, y, m) - ecart;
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

QString LigneAngesNatals(const TextesPageAnges& t)
{
    QString ligne = QStringLiteral(" = ") + t.angeNatal + QStringLiteral(" ; ") + Ressources::Texte(3063) +
                    QStringLiteral(" = ") + t.angeServant;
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

    // Below the wheel: the rulers of the day and of the hour.
    EcrireLigne(s, (2 * h + r3) * v,
                {Texte(Ressources::Texte(2203) + QStringLiteral(": ") + Ressources::Texte(1640) + QStringLiteral("= ")),
                 Planete(2, a.maitreJour),
                 Texte(QStringLiteral(", ") + Ressources::Texte(1896) + QStringLiteral("= ")),
                 Planete(2, a.maitreHeure), Texte(QStringLiteral(" "))});
    // Above it: the natal and the serving angels.
    if (!textes.angeNatal.isEmpty())
        EcrireLigne(s, -(2.2f * h + r3) * v,
                    {Texte(Ressources::Texte(1641) + u' '), Planete(0, 0), Texte(LigneAngesNatals(textes))});
    // In the centre: the angel of the day.
    if (!textes.angeDuJour.isEmpty()) {
        TypTexteCouleur centre = Texte(textes.angeDuJour);
        GR::EcrireTexteSymboles(s, false, 8, 0, 0, -h / 2, centre);
    }
    // The five periods: ticks at their starts and ends, their dates around the wheel.
    for (int k = 0; k < 5; ++k) {
        QString debut;
        for (int i = 0; i < 2; ++i) {
            const double L = (a.ecart + a.soleilNatal + i + 72 * k) * FC::Degre;
            const double jour = periodes[size_t(k)][size_t(i)];
            GR1::TracerLigne(X(ro, L), Y(ro, L), false, X(r1, L), Y(r1, L), GestionCouleurs::CouleurPoint(0), 0);
            GestionDate::GetDat0(2, calendrier, jour);
            const QString heure = MiseEnForme::FormatHeure(false, 2, GestionDate::HeureDuJour(jour));
            if (i == 0) {
                debut = MiseEnForme::FormatDate(2, 2, calendrier, jour) + u' ' + heure;
                continue;
            }
            const QString fin = MiseEnForme::FormatJour() + u' ' + heure;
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

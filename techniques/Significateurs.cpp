#include "techniques/Significateurs.h"

#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "techniques/CadreRapport.h"
#include "techniques/Indien.h"
#include "techniques/ReglesTraditionnelles.h"

#include <array>
#include <cmath>

namespace HI {

namespace {

// Table index of the lords of the nakshatras 0..8 (repeating): Ketu, Venus, Sun, Moon, Mars,
// Rahu, Jupiter, Saturn, Mercury.
constexpr std::array<int16_t, 9> kSeigneurs{8, 3, 0, 1, 4, 7, 5, 6, 2};
// Sign rulers as chart points: Mars, Venus, Mercury, Moon, Sun, Mercury, Venus, Mars, Jupiter,
// Saturn, Saturn, Jupiter.
constexpr std::array<int16_t, 12> kMaitresSignes{4, 3, 2, 1, 0, 2, 3, 4, 5, 6, 6, 5};

int16_t PointDeTable(int16_t b)
{
    return b == 7 ? int16_t(12) : b == 8 ? int16_t(13) : b;
}

// With the tables' glyphs a point is written by its glyph, and the points of one cell are separated
// by the separator glyph and a blank.
TypTexteCouleur Nom(int16_t b) { return Ancien::NomPointRapport(PointDeTable(b)); }

QString NomMaison(int16_t maison, int16_t flags)
{
    bool replier = false;
    int16_t m = maison, f = flags;
    return GestionOptions::NomMaison(replier, m, f).Texte;
}

// Appends a house's name to a cell, ", " between names.
void Ajouter(int16_t ligne, int16_t colonne, const QString& texte)
{
    const bool vide = Ancien::TexteCellule(ligne, colonne).isEmpty();
    Ancien::CompleterCellule(ligne, colonne, vide ? texte : QStringLiteral(", ") + texte);
}

// Appends a point to a cell, after the separator of the tables' names or of their glyphs.
void AjouterPoint(int16_t ligne, int16_t colonne, int16_t b)
{
    const TypTexteCouleur n = Nom(b);
    // A point the glyph font lacks falls back to its abbreviation, joined as names are.
    const QString separateur =
        Ancien::GlyphesTableaux() && n.Symbole ? QString(QChar(118)) + u' ' : QStringLiteral(", ");
    const bool vide = Ancien::TexteCellule(ligne, colonne).isEmpty();
    Ancien::CompleterCellule(ligne, colonne, vide ? n.Texte : separateur + n.Texte, -1, n.Symbole);
}

void Ecrire(int16_t ligne, int16_t colonne, const TypCelluleTableau& cellule)
{
    Ancien::LigneTableau = ligne;
    Ancien::ColonneTableau = colonne;
    Ancien::AjouterCellule(cellule);
}

void Ecrire(int16_t ligne, int16_t colonne, const QString& texte) {
    Ecrire(ligne, colonne, GestionGrille::FaireCellule(texte));
}

void EcrirePoint(int16_t ligne, int16_t colonne, int16_t b)
{
    TypCelluleTableau c;
    c.prendre(Nom(b));
    Ecrire(ligne, colonne, c);
}

}  // namespace

int16_t SeigneurNakshatraSignificateur(double longitude)
{
    return kSeigneurs[size_t(Nakshatra(longitude) % 9)];
}

int16_t MaitreSigneIndien(int16_t signe)
{
    return kMaitresSignes[size_t(((signe % 12) + 12) % 12)];
}

void TableauSignificateurs()
{
    Ancien::CadreRapport cadre(true, 11, true, true);
    if (!cadre.Ecrit()) return;
    const int16_t slot = cadre.Slot();
    const auto& L = LongitudePoint[size_t(slot)];
    // Without a birth time the chart has no houses.
    const bool maisons = L[20] < kSansValeur && LongitudeTropicalePoint[size_t(slot)][20] < kSansValeur;

    // Charts compared level by level: the houses' heading names the level of the chart.
    QString maisonsTitre = MiseEnForme::TitreColonnePlanetes(true);
    if (Ancien::services.EstModeComparaisonMultiple && Ancien::services.EstModeComparaisonMultiple())
        maisonsTitre += u' ' + GestionOptions::LibelleNiveau(slot);
    const QString points = MiseEnForme::TitreColonnePlanetes(false);
    const QString nak = Ressources::Texte(1642), gouv = Ressources::Texte(1775);
    int16_t c = 0;
    for (const QString& t : {maisonsTitre, nak, points, nak, gouv}) Ecrire(0, c++, t);
    c = 6;
    for (const QString& t : {points, nak, MiseEnForme::TitreColonnePlanetes(true), nak, gouv}) Ecrire(0, c++, t);

    std::array<int16_t, 9> maison{}, seigneur{};
    for (int16_t b = 0; b < 9; ++b) {
        const double l = L[size_t(PointDeTable(b))];
        seigneur[size_t(b)] = SeigneurNakshatraSignificateur(l / FC::Degre);
        maison[size_t(b)] = maisons ? I8::MaisonDeLongitude(slot, false, 0, l) : int16_t(0);
        if (maison[size_t(b)] < 1 || maison[size_t(b)] > 12) maison[size_t(b)] = 0;
        if (maison[size_t(b)] > 0) AjouterPoint(maison[size_t(b)], 2, b);
        EcrirePoint(int16_t(b + 1), 6, b);
    }
    // For each house row `ligne`, the planets whose nakshatra lord is `lord` into column
    // `colonne`, and the house into column `colonne` + 6 of their rows.
    const auto lister = [&](int16_t colonne, int16_t ligne, int16_t lord) {
        for (int16_t i = 0; i < 9; ++i) {
            if (seigneur[size_t(i)] != lord) continue;
            AjouterPoint(ligne, colonne, i);
            Ajouter(int16_t(i + 1), int16_t(colonne + 6), NomMaison(ligne, 1));
        }
    };
    for (int16_t b = 0; b < 9; ++b) {
        if (maison[size_t(b)] > 0) lister(1, maison[size_t(b)], b);
        Ecrire(int16_t(b + 1), 8, maison[size_t(b)] > 0 ? NomMaison(maison[size_t(b)], 1) : QStringLiteral("."));
    }
    const int16_t nombre = SystemeMaisonsSlot[size_t(slot)] == 18 ? 8 : 12;
    for (int16_t e = 1; e <= nombre; ++e) {
        Ecrire(e, 0, NomMaison(e, 0));
        if (!maisons) {
            Ecrire(e, 4, QStringLiteral("."));
            continue;
        }
        const double cuspe = SphereLocale::GetCuspe(false, int16_t(e - 1), slot) / FC::Degre;
        const int16_t r = MaitreSigneIndien(int16_t(std::floor(FC::Normaliser360(cuspe) / 30.0)));
        EcrirePoint(e, 4, r);
        lister(3, e, r);
        Ajouter(int16_t(r + 1), 10, NomMaison(e, 1));
    }
}

}  // namespace HI

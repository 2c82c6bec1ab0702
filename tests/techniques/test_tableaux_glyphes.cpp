// Report tables that list several points in one cell, on a chart set by hand, by name or by glyph:
// the nakshatra significators (command 314: each house's occupants, the planets in their
// nakshatras, its ruler and the planets in the ruler's nakshatras) and the Almuten table (378).

#include "FixtureRegles.h"
#include "common/LangueChargee.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/GestionFontes.h"
#include "core/MiseEnForme.h"
#include "core/Restaurer.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "techniques/CadreRapport.h"
#include "techniques/DignitesAlmuten.h"
#include "techniques/Significateurs.h"

namespace essai_tableaux_glyphes {

namespace {

class TableauxGlyphes : public FixtureRegles {
protected:
    void SetUp() override
    {
        FixtureRegles::SetUp();
        m_etat = Ancien::InstantaneTheme::Prendre();
        GestionOptions::InitNomsZodiaque();
        GestionGrille::InstallerDestination(nullptr);
        JourJulienSlot[0] = kSansDate;
        ModeAffichage = 1;
        CommandePrecedente = 0;
        // Equal houses from 15 Aries. The nakshatras are 13 deg 20' each from 0 Aries, ruled in turn
        // by Ketu, Venus, the Sun, the Moon, Mars, Rahu, Jupiter, Saturn and Mercury (Brihat Parashara
        // Hora Shastra, the Vimshottari lords); worked by hand:
        //   Sun 20 Aries      house 1, Bharani (Venus)       Moon 100       house 3, Pushya (Saturn)
        //   Mercury 25 Aries  house 1, Bharani (Venus)       Venus 50       house 2, Rohini (Moon)
        //   Mars 200          house 7, Swati (Rahu)          Jupiter 260    house 9, Purva Ashadha (Venus)
        //   Saturn 300        house 10, Dhanishta (Mars)     node 120       house 4, Magha (Ketu)
        //   south node 300    house 10, Dhanishta (Mars)
        Cuspes(15);
        const double places[14] = {20, 100, 25, 50, 200, 260, 300, 0, 0, 0, 0, 0, 120, 300};
        for (size_t p = 0; p < size_t(kNombrePoints); ++p) LongitudePoint[0][p] = kSansValeur;
        for (size_t p = 0; p < 14; ++p)
            if (p <= 6 || p >= 12) LongitudePoint[0][p] = places[p] * kDeg;
        LongitudePoint[0][20] = 15 * kDeg;
        LongitudeTropicalePoint[0][20] = 15 * kDeg;
    }
    void TearDown() override
    {
        m_etat.Remettre();
        FixtureRegles::TearDown();
    }
    static const Ancien::CelluleBloc* Cellule(size_t ligne, size_t colonne)
    {
        const auto& b = Ancien::BlocRapport();
        if (ligne >= b.size() || colonne >= b[ligne].size() || !b[ligne][colonne].presente) return nullptr;
        return &b[ligne][colonne];
    }
    static QString Texte(size_t ligne, size_t colonne)
    {
        const Ancien::CelluleBloc* c = Cellule(ligne, colonne);
        return c ? c->cellule.Texte : QString();
    }
    // A cell's text and whether it is written in the symbol font.
    static void VerifierCellule(size_t ligne, size_t colonne, const QString& texte, bool symbole)
    {
        EXPECT_EQ(Texte(ligne, colonne), texte);
        const Ancien::CelluleBloc* c = Cellule(ligne, colonne);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->cellule.Symbole, symbole);
    }
    static QString Maison(int16_t m)
    {
        bool replier = false;
        int16_t f = 1;
        return GestionOptions::NomMaison(replier, m, f).Texte;
    }

    // The drawing's glyph record for the points, standing in for the symbol font: characters 77 on.
    static void GlyphesPoints(bool police)
    {
        Voisins.GetSymbolePoint = nullptr;
        if (police)
            Voisins.GetSymbolePoint = [](int16_t p) {
                TypTexteCouleur t;
                t.Texte = QString(QChar(77 + p));
                t.Symbole = true;
                return t;
            };
    }

    // A report of its own, written with the tables' glyph flags and the glyph records set for its time.
    struct Rapport {
        Rapport(bool glyphes, bool police, int16_t colonnes)
            : a(FonteSymbolesA), b(AvecFonteSymboles), glyphe(Voisins.GetSymbolePoint),
              cadre((Regler(glyphes, police), true), colonnes)
        {
        }
        ~Rapport() { Voisins.GetSymbolePoint = glyphe; }
        static void Regler(bool glyphes, bool police)
        {
            FonteSymbolesA = AvecFonteSymboles = glyphes;
            GlyphesPoints(police);
        }
        Restaurer<bool> a, b;
        decltype(Voisins.GetSymbolePoint) glyphe;
        Ancien::CadreRapport cadre;
    };

    LangueChargee m_langue{1, QStringLiteral("FR")};
    Ancien::InstantaneTheme m_etat;
};

// In names: house 2 (Venus) lists in column 1 the three planets in Venus's nakshatras, the Sun,
// Mercury and Jupiter, joined by ", "; house 1 holds the Sun and Mercury; the Sun's row names in
// column 7 the house of its nakshatra lord (Venus, house 2) and in column 10 the houses it rules
// (Leo on the cusp of house 5). With the tables' glyphs the same cells hold the glyphs (here the
// drawing's glyph record stands in: characters 77, 79 and 82) joined by the separator glyph
// (symbol character 118) and a blank, in the symbol font; without glyphs for the points their
// abbreviations are joined by ", ". The house names stay joined by ", ".
TEST_F(TableauxGlyphes, TheCellsJoinTheirPlanetsByNameOrByGlyph)
{
    ASSERT_TRUE(m_langue.charge());
    const QString v = QString(QChar(118)) + u' ';
    struct Cas {
        const char* nom;
        bool glyphes, police;
        QString soleilMercureJupiter, soleilMercure;
        bool symbole;
    } cas[] = {
        {"names", false, false, QStringLiteral("Soleil, Mercure, Jupiter"), QStringLiteral("Soleil, Mercure"), false},
        {"glyphs", true, true, QString(QChar(77)) + v + QChar(79) + v + QChar(82), QString(QChar(77)) + v + QChar(79),
         true},
        {"glyphs without the font's records", true, false, QStringLiteral("Sol, Mer, Jup"), QStringLiteral("Sol, Mer"),
         false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Rapport rapport(c.glyphes, c.police, 11);
        HI::TableauSignificateurs();
        VerifierCellule(2, 1, c.soleilMercureJupiter, c.symbole);
        EXPECT_EQ(Texte(1, 2), c.soleilMercure);
        EXPECT_EQ(Texte(1, 7), Maison(2));
        EXPECT_EQ(Texte(1, 10), Maison(5));
        // Venus rules houses 2 (Taurus) and 7 (Libra): the house names after ", ".
        EXPECT_EQ(Texte(4, 10), Maison(2) + QStringLiteral(", ") + Maison(7));
    }
}

// The Almuten table, the Moon's row (10 Cancer, a water sign; day chart): in the domicile column the
// Moon itself in brackets; in the triplicity column (Dorothean rulers of water: Venus, Mars, the
// Moon) first Venus with the mark of a mutual reception (Venus in Taurus, whose earth triplicity the
// Moon co-rules), then Mars, then the Moon in brackets. By name: "<>" marks the reception, the
// rulers are joined by ", ". With the tables' glyphs: the marks of the symbol font ("+", the bracket
// glyphs 120 and 121), the rulers joined by a blank and the separator glyph (symbol character 118),
// the cell in the symbol font.
TEST_F(TableauxGlyphes, TheAlmutenTableJoinsTheRulersOfACellByNameOrByGlyph)
{
    ASSERT_TRUE(m_langue.charge());
    const QString v = QStringLiteral(" ") + QChar(118);
    const QString lune = QString(QChar(120)) + QChar(78) + QChar(121);
    struct Cas {
        const char* nom;
        bool glyphes;
        QString domicile, triplicite;
    } cas[] = {
        {"names", false, QStringLiteral("(Lune)"), QStringLiteral("<>Vénus, Mars, (Lune)")},
        {"glyphs", true, lune, QStringLiteral("+") + QChar(80) + v + QChar(81) + v + lune},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Rapport rapport(c.glyphes, c.glyphes, 7);
        Ancien::AlmutenFiguris();
        EXPECT_EQ(Texte(2, 1), c.domicile);
        VerifierCellule(2, 3, c.triplicite, c.glyphes);
    }
}

TEST_F(TableauxGlyphes, ComparedLevelByLevelTheHousesHeadingNamesTheLevel)
{
    ASSERT_TRUE(m_langue.charge());
    const auto avant = Ancien::services.EstModeComparaisonMultiple;
    Ancien::services.EstModeComparaisonMultiple = [] { return true; };
    {
        Ancien::CadreRapport cadre(true, 11);
        HI::TableauSignificateurs();
        EXPECT_EQ(Texte(0, 0), MiseEnForme::TitreColonnePlanetes(true) + u' ' + GestionOptions::LibelleNiveau(0));
        EXPECT_EQ(Texte(0, 8), MiseEnForme::TitreColonnePlanetes(true));
    }
    Ancien::services.EstModeComparaisonMultiple = avant;
}

}  // namespace

}  // namespace essai_tableaux_glyphes

// Technique descriptions and technique names of commands, with the texts of the string table.
#include "FixtureTitres.h"

#include "core/Restaurer.h"
#include "core/EtatCarte.h"
#include "drawing/EtatDessin.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/OptionsVoisins.h"

#include <gtest/gtest.h>

namespace essai_titres_techniques {

class TechniquesTitres : public FixtureTitres {
protected:
    static QString Description(int16_t slot, int16_t commande, bool date = false, int16_t variante = 0)
    {
        return TI::DescriptionTechnique(slot, commande, variante, date);
    }
};

TEST_F(TechniquesTitres, DescriptionsOfTheMainTechniques)
{
    JourJulienSlot[1] = GestionDate::JourJ2000(0, 1.5f, 6, 2030);
    GestionOptions::InitNomsZodiaque();   // as the start-up names the zodiac, the signs and the points
    struct Cas {
        const char* technique;
        int16_t slot;
        int16_t commande;
        bool date;
        const char* attendu;
    };
    for (const Cas& c :
         {Cas{"natal", 0, 78, false, "Thème Natal"}, Cas{"transits", 2, 74, false, "Thème de Transits"},
          Cas{"solar return", 2, 83, false, "Révolution Solaire"},
          Cas{"secondary progressions", 2, 71, true, "Dir.Secondaires+Prog.Angles  pour le 01.06.2030"},
          Cas{"progressions without their date", 2, 71, false, "Dir.Secondaires+Prog.Angles"},
          Cas{"symbolic directions", 2, 89, false, "x360 Directions Symboliques 1°/an"},
          Cas{"primary directions", 2, 112, false,
              "Directions Primaires Placidus Directes, Latitude=Aucune latitude, Zodiacales, 4 mn = 1 an"},
          Cas{"composite", 2, 117, false, "Thème Composite (mi-points)"},
          // The periods of the angels divide the zodiac: its name heads them (texts 1010 and 1339).
          Cas{"angel periods", 2, 305, false, "Zodiaque: Périodes des Anges"}}) {
        SCOPED_TRACE(c.technique);
        OptInt[45] = 2;   // Placidus
        EXPECT_EQ(S(Description(c.slot, c.commande, c.date)), S(QString::fromUtf8(c.attendu)));
    }
}

TEST_F(TechniquesTitres, MarksAndTailsOfDescriptions)
{
    // Command 410 is empty, the tail does not run.
    CentreSlot[2] = 1;
    EXPECT_EQ(S(Description(2, 410)), S(QString()));
    // A heliocentric slot is described as such whatever its row gives.
    EXPECT_EQ(S(Description(2, 74)), S(T(1090)));
    CommandeCarte = 107;
    EXPECT_EQ(S(Description(2, 74)), S(T(3034)));
    CentreSlot[2] = 0;
    // The sidereal mark follows command 49 but never 48.
    OptInt[6] = 1;
    EXPECT_EQ(S(Description(0, 49)), S(QStringLiteral("Thème d'Ingrès Solaire Sidérale")));
    EXPECT_EQ(S(Description(0, 48)), S(QStringLiteral("Thème de Nouvelle Lune")));
    OptInt[6] = 0;
    // The quarters of the lunation tools.
    QuartLunaisonActif = true;
    EXPECT_EQ(S(Description(0, 48)), S(Ressources::TexteMenu(1034, 0)));
    QuartLunaisonActif = false;
    // Rhythmic directions always show their date; a row without D never does.
    JourJulienSlot[1] = GestionDate::JourJ2000(0, 1.5f, 6, 2030);
    OptInt[135] = 0;
    EXPECT_EQ(S(Description(2, 390)), S(QStringLiteral("Directions Rythmiques Directes  pour le 01.06.2030")));
    EXPECT_EQ(S(Description(2, 74, true)), S(T(3034)));
    // Graphic cycles and cyclic indices by coordinate.
    ModeCycles = 3;
    EXPECT_EQ(S(Description(0, 81)), S(QStringLiteral("Cycles graphiques en distance")));
    ModeCycles = 0;
    EXPECT_EQ(S(Description(0, 81)), S(QStringLiteral("Cycles graphiques en longitude")));
    ModeCycles = 1;
    EXPECT_EQ(S(Description(0, 492)), S(QStringLiteral("Indices Cycliques en Déclinaison")));
    ModeCycles = 0;
    EXPECT_EQ(S(TI::GetLibelleSensDirection(QStringLiteral("x "), 2)), S(QString()));
    // The description of a slot heads the third piece of the data lines.
    EXPECT_TRUE(TI::GetLignesDonneesCarte(0, 78).endsWith(QStringLiteral("|Thème Natal")));
}

TEST_F(TechniquesTitres, HarmonicTexts)
{
    OptSimple[10] = 5;
    EXPECT_EQ(S(TI::GetTexteHarmonique(false)), S(QStringLiteral("5")));
    OptSimple[10] = 5.5f;
    EXPECT_EQ(S(TI::GetTexteHarmonique(false)), S(QStringLiteral("5.500")));
    FacteurHarmonique = 7;
    EXPECT_EQ(S(TI::GetSuffixeHarmonique()), S(T(4759) + QStringLiteral("7")));
    CommandeCarte = 40;
    EXPECT_EQ(S(TI::GetSuffixeHarmonique()), S(QString()));
}

// The title of a statistics run names its criterion; the expected texts are the French string
// table's (langlib/texts/FR.txt: 1317, 2311, 2304, 4981) and the method's short form.
TEST_F(TechniquesTitres, StatisticsTitleNamesItsCriterion)
{
    NomBaseFichier = QStringLiteral("Essai");
    OptInt[38] = 0;
    MethodeStatistique = 0;
    struct Cas {
        int16_t critere;
        const char* attendu;
    };
    for (const Cas& c : {Cas{0, "Statistiques - Répartitions : Planètes en Signe"},
                         Cas{17, "Statistiques - Répartitions : Planète en Terme"},
                         Cas{20, "Statistiques - Répartitions : Planète MiPoint en Signe"},
                         Cas{22, "Statistiques - Répartitions : Générer EssaiFo.Diruzuze.Txt"},
                         Cas{99, "Statistiques - Répartitions : @"}}) {
        SCOPED_TRACE(c.critere);
        OptInt2[279] = c.critere;
        EXPECT_EQ(S(Description(0, 36)), S(QString::fromUtf8(c.attendu)));
    }
    NomBaseFichier.clear();
}

TEST_F(TechniquesTitres, TechniqueNamesByForm)
{
    auto nom = [](int16_t c) {
        CommandeTechnique = c;
        return TI::GetNomTechnique(1);
    };
    EXPECT_EQ(S(nom(24)), S(QStringLiteral("Aspects en Longitude")));
    EXPECT_EQ(S(nom(9999)), S(QString()));
    EXPECT_EQ(S(nom(38)), S(QString()));
    EXPECT_EQ(S(nom(61)), S(QStringLiteral("Aspects (") + T(2203) + u'/' + T(2203) + u')'));
    EXPECT_EQ(S(nom(30)), S(Ressources::TextePartie(4448, 1)));
    // "^9" without a shown chart leaves no parentheses.
    CommandeCarteFenetre = 0;
    EXPECT_EQ(S(nom(288)), S(Ressources::TextePartie(2458, 1).replace(QStringLiteral("^9"), QString())));
    // The time steps are off: no name.
    EXPECT_EQ(S(nom(174)), S(QString()));
    ServicesDesTitres.TexteAvanceTemps = [] { return QStringLiteral("1 jour"); };
    EXPECT_EQ(S(nom(174)), S(T(3396).replace(u'|', QStringLiteral("1 jour"))));
    OptInt[36] = 5;
    SlotsAspects[0] = -1;   // no aspect pair: no level suffix
    EXPECT_EQ(S(nom(52)), S(u' ' + Ressources::TextePartie(4453, 1)));
    SlotsAspects[0] = 0;
    bool disponible = true;
    EXPECT_EQ(S(TI::GetLibelleTypeMaisons(7, 2, disponible)), S(Ressources::TextePartie(1981, 2)));
    EXPECT_FALSE(disponible);
    // The recent charts are named by their rank and their line of the file settings (lines 30 to 39).
    OptionsVoisins::DefinirFichiers(30, QStringLiteral("Raroza*Jean,12.12.2026,14:30,Paris"));
    OptionsVoisins::DefinirFichiers(39, QStringLiteral("Vidal*Anne,01.03.1990,08:05,Lyon"));
    EXPECT_EQ(S(nom(480)), S(QStringLiteral("#1 : Raroza*Jean,12.12.2026,14:30,Paris")));
    EXPECT_EQ(S(nom(489)), S(QStringLiteral("#10 : Vidal*Anne,01.03.1990,08:05,Lyon")));
    OptionsVoisins::DefinirFichiers(30, QString());
    OptionsVoisins::DefinirFichiers(39, QString());
    EXPECT_EQ(S(nom(481)), S(QStringLiteral("#2 : ")));
    // The ashtakavarga of the navamsa, the first table after a South Indian drawing without a division
    // of its own, is named so (texts 4113 and 1779); the chart's own is not.
    {
        const Restaurer<float> division(FacteurDivisionnel), harmonique(FacteurHarmonique);
        const Restaurer<int16_t> anneau(CompteurAnneaux);
        FacteurDivisionnel = 0;
        FacteurHarmonique = 1;
        for (const auto& [compteur, attendu] : {std::pair{int16_t(1), "Ashtakavargas (NAVAMSA)"},
                                                std::pair{int16_t(0), "Ashtakavargas"}}) {
            CompteurAnneaux = compteur;
            EXPECT_EQ(S(nom(429)), S(attendu));
        }
    }
    CommandeCarte = 299;
    EXPECT_EQ(TI::GetNumTexteCarteSphere(true), 4147);
    CommandeCarte = 78;
    EXPECT_EQ(TI::GetNumTexteCarteSphere(false), 2357);
}

// The redisplay commands name the chart they draw again; a dated technique keeps its date there.
// The expected texts are the French string table's (langlib/texts/FR.txt: 4120, 1355, 3034, 1398,
// 2353, 2352, 3410).
TEST_F(TechniquesTitres, TheRedisplayNameDescribesTheChartWithItsDate)
{
    JourJulienSlot[1] = GestionDate::JourJ2000(0, 1.5f, 6, 2030);
    SlotCourant = 2;
    struct Cas {
        int16_t carte;
        int16_t disposition;
        const char* attendu;
    };
    for (const Cas& c :
         {Cas{71, 0, "Calculer et réafficher (Dir.Secondaires+Prog.Angles  pour le 01.06.2030) Pleine Page"},
          Cas{74, 1, "Calculer et réafficher (Thème de Transits) Superposées sur 2 niveaux"},
          Cas{0, 0, "Calculer et réafficher : Afficher une carte du Ciel avant d'utiliser cette commande"}}) {
        SCOPED_TRACE(c.carte);
        CommandeCarte = c.carte;
        TypeDisposition = c.disposition;
        CommandeTechnique = 127;
        EXPECT_EQ(S(TI::GetNomTechnique(1)), S(c.attendu));
        EXPECT_EQ(TitreCommande, 4120);
    }
    TitreCommande = 0;
}

// The options store names the chart levels with these descriptions once the layer is installed.
TEST_F(TechniquesTitres, InstalledForTheLevelLabels)
{
    Voisins.GetDescriptionTechnique = [](int16_t slot, int16_t commande, int16_t variante, int16_t date, bool n2) {
        bool voulue = date != 0;
        return TI::GetDescriptionTechnique(slot, commande, variante, voulue, n2);
    };
    CommandesNiveaux = {78, 345, 345, 74};
    EXPECT_EQ(S(GestionOptions::LibelleCarte(0, 0, false, 3)), S(T(3034)));
    Voisins.GetDescriptionTechnique = nullptr;
}

}  // namespace essai_titres_techniques

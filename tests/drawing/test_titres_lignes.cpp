// Names and data lines of a chart slot, in the four languages, and the date line of a heading.
#include "FixtureTitres.h"

#include "atlas/EtatSaisie.h"

#include <gtest/gtest.h>

namespace essai_titres_lignes {

class LignesTitres : public FixtureTitres {};

TEST_F(LignesTitres, NamesOfASlotInTheirStoredAndShownForms)
{
    EXPECT_EQ(S(TI::GetNomCompletCarte(0)), S(QStringLiteral("Jean Raroza")));
    EXPECT_EQ(S(TI::GetNomSansPrenom(0)), S(QStringLiteral("Raroza")));
    EXPECT_EQ(S(TI::GetPrenomCarte(0)), S(QStringLiteral("Jean")));
    EXPECT_EQ(S(TI::GetNomFichierCarte()), S(QStringLiteral("Raroza")));
    EXPECT_EQ(S(TI::JoindreNomPrenom(QStringLiteral("Raroza"), QStringLiteral("Jean"))),
              S(QStringLiteral("Jean Raroza")));
    EXPECT_EQ(S(TI::ComposerNomEtoile(QStringLiteral("Raroza"), QString())), S(QStringLiteral("Raroza")));
    EXPECT_EQ(S(TI::ComposerNomEtoile(QStringLiteral("Raroza"), QStringLiteral("Jean"))),
              S(QStringLiteral("Raroza*Jean")));
    QString nom, prenom;
    TI::SeparerNomPrenom(QStringLiteral("Raroza*Jean"), nom, prenom);
    EXPECT_EQ(S(nom), S(QStringLiteral("Raroza")));
    EXPECT_EQ(S(prenom), S(QStringLiteral("Jean")));
    NomSlot[0] = QStringLiteral("Jean Paul*Marie");
    EXPECT_EQ(S(TI::GetNomFichierCarte()), S(QStringLiteral("Jean")));
    NomSlot[0] = QStringLiteral("Raroza");
    PrenomSlot[0] = QStringLiteral("Jean");
    EXPECT_EQ(S(TI::GetNomCompletCarte(0)), S(QStringLiteral("Jean Raroza")));
}

// The one-line data line of the chart in each language: weekday, local date and time, the UT
// time in parentheses, the coordinates with the language's letters and the town.
TEST_F(LignesTitres, DataLineOfAKnownChartInTheFourLanguages)
{
    struct Cas {
        int16_t langue;
        const char* code;
        const char* samedi;
    };
    for (const Cas& c :
         {Cas{1, "FR", "Samedi"}, Cas{2, "US", "Saturday"}, Cas{3, "IT", "Sabato"}, Cas{4, "SP", "Sábado"}}) {
        SCOPED_TRACE(c.code);
        Langue(c.langue, c.code);
        const QString ut = T(1212);
        const QString e = T(3012).left(1), n = T(3013).left(1);
        EXPECT_EQ(S(GestionDate::NomJourSemaine(1, 6)), S(QString::fromUtf8(c.samedi)));
        const QString date = TI::GetLigneDateHeureLieu(QString(), false, 0, 2, true, 1, true, false, false);
        EXPECT_EQ(S(date), S(QString::fromUtf8(c.samedi) + QStringLiteral(" 12.12.2026 14h 30 (13h 30 ") + ut + u')'));
        const QString lieu = TI::GetLigneDateHeureLieu(QString(), false, 0, -1, false, 0, false, true, true);
        EXPECT_EQ(S(lieu), S(QStringLiteral("2") + e + QStringLiteral("20 - 48") + n + QStringLiteral("52  Paris")));
        const QString uneLigne = TI::GetLigneDateHeureLieu(QString(), false, 0, 2, true, 1, true, true, true);
        EXPECT_EQ(S(uneLigne), S(date + QStringLiteral(", ") + lieu));
    }
}

// The town of the place line in its normal form, as the chart line stores it: the blanks of a
// name stay single, a double blank (the town and its county) stays double, the rest is trimmed.
TEST_F(LignesTitres, ThePlaceLineKeepsTheBlanksOfTheTownsName)
{
    struct Cas {
        const char* ville;
        const char* lieu;
    };
    for (const Cas c : {Cas{"New York City", "2E20 - 48N52  New York City"},
                        Cas{"  Saint Jean de Luz  ", "2E20 - 48N52  Saint Jean de Luz"},
                        Cas{"Paris     (75)", "2E20 - 48N52  Paris  (75)"},
                        Cas{"Le Havre  (76)  ", "2E20 - 48N52  Le Havre  (76)"}}) {
        SCOPED_TRACE(c.ville);
        VilleSlot[0] = QString::fromUtf8(c.ville);
        EXPECT_EQ(S(TI::GetLigneDateHeureLieu(QString(), false, 0, -1, false, 0, false, true, true)),
                  S(QString::fromUtf8(c.lieu)));
    }
    // The heading of a chart ends with the same town.
    const EnregNiveauSaisie niveau = NiveauxSaisie.Niveaux[0];
    NiveauxSaisie.Niveaux[0].Ville = -1;
    VilleSlot[0] = QStringLiteral("New York City");
    EXPECT_TRUE(TI::GetLigneDateTitre(0, 1, 2, 0).endsWith(QStringLiteral("N  New York City")))
        << qPrintable(TI::GetLigneDateTitre(0, 1, 2, 0));
    NiveauxSaisie.Niveaux[0] = niveau;
}

TEST_F(LignesTitres, OffsetKindAndCalendarChangeTheDataLine)
{
    struct Cas {
        const char* nom;
        float decalage;
        int16_t genre;
        int16_t calendrier;
        const char* attendu;
    };
    for (const Cas& c : {Cas{"local time", 1, 1, 0, "12.12.2026 14h 30 (13h 30 T.U.)"},
                         Cas{"offset kind UT", 1, 3, 0, "12.12.2026 13h 30 T.U."},
                         Cas{"offset not given", 99, 2, 0, "12.12.2026 13h 30 T.U."},
                         Cas{"west of UT", -5, 1, 0, "12.12.2026 08h 30 (13h 30 T.U.)"},
                         Cas{"Julian calendar", 1, 1, 1, "29.11.2026J 14h 30 (13h 30 T.U.) Julien"}}) {
        SCOPED_TRACE(c.nom);
        DecalageUTSlot[0] = c.decalage;
        TypeDecalageSlot[0] = c.genre;
        CalendrierSlot[0] = c.calendrier;
        EXPECT_EQ(S(TI::GetLigneDateHeureLieu(QString(), false, 0, 2, true, 0, true, false, false)),
                  S(QString::fromUtf8(c.attendu)));
    }
}

TEST_F(LignesTitres, SeparatorJoinsThePartsOfTheScriptForm)
{
    const QString l = TI::GetLigneDateHeureLieu(QStringLiteral("|"), false, 0, 2, true, 1, false, true, false);
    EXPECT_EQ(S(l), S(QStringLiteral("Samedi |12.12.2026 14h 30||2E20 - 48N52|")));
}

TEST_F(LignesTitres, CompactLineOfHeadingsByStyle)
{
    EXPECT_EQ(S(TI::GetLigneDateTitre(0, 1, 2, 2)), S(QStringLiteral("Samedi 12.12.2026 13h 30 T.U.")));
    EXPECT_EQ(S(TI::GetLigneDateTitre(0, 2, 2, 2)), S(QStringLiteral("12.12.2026 13h 30 T.U.")));
    EXPECT_EQ(S(TI::GetLigneDateTitre(0, 4, 2, 2)), S(QStringLiteral("12.12.2026")));
    EXPECT_EQ(S(TI::GetLigneDateTitre(0, 0, 2, 2)), S(QString()));
    CalendrierSlot[0] = 1;
    EXPECT_EQ(S(TI::GetLigneDateTitre(0, 4, 2, 2)), S(QStringLiteral("29.11.2026 Julien")));
}

// The date line of a heading follows the user's date format: the order of the day, month and
// year and the month names of the options.
TEST_F(LignesTitres, DateLineFollowsTheDateFormatOption)
{
    struct Cas {
        const char* ordre;
        int16_t mois;
        const char* attendu;
    };
    for (const Cas& c : {Cas{"JMA", 1, "Samedi 12.12.2026 13h 30 T.U."}, Cas{"MJA", 1, "Samedi 12.12.2026 13h 30 T.U."},
                         Cas{"AMJ", 1, "Samedi 2026.12.12 13h 30 T.U."}}) {
        SCOPED_TRACE(c.ordre);
        OrdreDate = QString::fromLatin1(c.ordre);
        OptInt[224] = c.mois;
        EXPECT_EQ(S(TI::GetLigneDateCommande(78, false, 2)), S(QString::fromUtf8(c.attendu)));
    }
    OrdreDate = QStringLiteral("JMA");
    OptInt[224] = 0;
    GestionDate::InitNomsMois();
    const QString l = TI::GetLigneDateCommande(78, false, 2);
    EXPECT_TRUE(l.contains(NomsMoisCourts[11])) << l.toStdString();
}

TEST_F(LignesTitres, DateLineOfCommandsAndLayouts)
{
    // In a three-picture layout the natal date has no weekday and carries the coordinates only.
    NiveauxSaisie.Niveaux[0].Ville = -1;
    TypeDisposition = 3;
    EXPECT_EQ(S(TI::GetLigneDateCommande(78, false, 2)), S(QStringLiteral("12.12.2026 13h 30 T.U. 002°20E 48°52'00N")));
    TypeDisposition = 0;
    EXPECT_EQ(S(TI::GetLigneDateCommande(78, false, 2)), S("Samedi 12.12.2026 13h 30 T.U. 002°20E 48°52'00N  Paris"));
    NiveauxSaisie.Niveaux[0].Ville = 0;
    EXPECT_EQ(S(TI::GetLigneDateCommande(627, false, 2)), S(QStringLiteral("Table de TS")));
    OptInt[146] = 1;
    EXPECT_EQ(S(TI::GetLigneDateCommande(96, false, 2)), S(QString()));
    // A composite shows both dates with "et" between two blanks on each side.
    JourJulienSlot[1] = JourJulienCalculSlot[1] = JourJulienSlot[0] + 1;
    const QString composite = TI::GetLigneDateCommande(117, false, 2);
    EXPECT_TRUE(composite.contains(QStringLiteral("  ") + T(1399) + QStringLiteral("  "))) << composite.toStdString();
    // The layouts of several levels list every level, joined by " && ".
    CommandesNiveaux = {78, 256, 345, 345};
    TypeDisposition = 8;
    EXPECT_TRUE(TI::GetLigneDateCommande(78, false, 2).contains(QStringLiteral(" && ")));
}

TEST_F(LignesTitres, DatedPlaceLineAlwaysHasItsComma)
{
    OptStr[2].clear();
    EXPECT_TRUE(TT::GetTexteLeDate().startsWith(QStringLiteral(", le ")));
    OptStr[2] = QStringLiteral("Paris");
    EXPECT_TRUE(TT::GetTexteLeDate().startsWith(QStringLiteral("Paris, le ")));
}

}  // namespace essai_titres_lignes

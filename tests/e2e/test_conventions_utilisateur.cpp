// A new user's own conventions, from the first start of a fresh user folder on a computer whose
// time zone and language settings are given: the usual place of the calculations is the main town
// of the computer's zone (the coordinates of zone.tab, Debian tzdata, within half a degree), named
// in the interface language and saved in the options file; the chart of the moment (level 2, the
// transits chart's houses) is computed there; on a computer in universal time the usual country is
// named in the interface language and the first chart entered will give the place. On a computer
// left without language settings, the dates and the clock follow the interface language (CLDR:
// month, day, year and a 12-hour clock in American English; day, month, year elsewhere): the hint
// beside a date box writes the date as the box does, and the biorhythm dialog asks the date in
// that order.

#include "MaisonEssai.h"
#include "RechercheEssai.h"
#include "charts/LieuHabituelAttendu.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/GestionDate.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "options/CycleOptions.h"
#include "options/MemoMenu.h"
#include "options/Options.h"
#include "predictive/forms/ChampDate.h"
#include "shell/CopiesSlots.h"
#include "shell/Demarrage.h"
#include "shell/SequenceDemarrage.h"
#include "speciaux/forms/BioW.h"
#include "windows/FrmPelwick.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <QLineEdit>

namespace essai_conventions_utilisateur {

namespace {

struct Poste {
    const char* langue;     // command-line switch
    const char* zone;       // TZ of the computer
    const char* ville;      // usual town expected (empty: the factory's, Paris)
    double latitude, longitude;   // zone.tab's main town of the zone
    float heures;           // standard offset of the zone (IANA)
    const char* ordre;      // date order expected
    bool douzeHeures;
};
void PrintTo(const Poste& p, std::ostream* os) { *os << p.langue << " " << p.zone; }

class ConventionsUtilisateur : public ::testing::TestWithParam<Poste> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_maison.isValid());
        m_environnement.Entrer(m_maison.path(), {"LC_ALL", "LC_TIME", "LC_MESSAGES", "LANG", "TZ"});
        for (const char* v : {"LC_ALL", "LC_TIME", "LC_MESSAGES", "LANG"}) qunsetenv(v);
        qputenv("TZ", GetParam().zone);
    }
    void TearDown() override { m_environnement.Restaurer(); }

    // The first start of the folder, then `pendant` with the main window up.
    void Demarrer(const std::function<void(FrmPelwick&)>& pendant)
    {
        QTemporaryDir temp(QDir::tempPath() + QStringLiteral("/Velmor11-XXXXXX"));
        PreparerProgramme(temp, {QStringLiteral("/") + QString::fromLatin1(GetParam().langue)});
        {
            FrmPelwick fenetre;
            FenetreDemarrage services = fenetre.ServicesDemarrage();
            ASSERT_TRUE(Demarrage::Demarrer(services));
            pendant(fenetre);
            fenetre.close();
        }
        FermerFenetresRestantes();
        Ressources::ChargerLangue(false);
    }

private:
    QTemporaryDir m_maison;
    MaisonEssai m_environnement;
};

}  // namespace

TEST_P(ConventionsUtilisateur, TheUsualPlaceIsTheComputersAndIsUsedForTheChartOfTheMoment)
{
    const Poste& p = GetParam();
    Demarrer([&p](FrmPelwick&) {
        if (*p.ville) {
            EXPECT_EQ(OptStr[2], QString::fromLatin1(p.ville));
            EXPECT_NEAR(OptSimple[2], p.latitude, 0.5);
            EXPECT_NEAR(OptSimple[1], p.longitude, 0.5);
            EXPECT_FLOAT_EQ(OptSimple[3], p.heures);
            EXPECT_FALSE(LieuHabituelAttendu::Attendu());
        } else {
            // The factory's place, its country in the interface language; the first chart will tell.
            EXPECT_EQ(OptStr[2], QStringLiteral("Paris"));
            EXPECT_EQ(OptStr[1], Ressources::Texte(9076));
            EXPECT_TRUE(LieuHabituelAttendu::Attendu());
        }
        const QString ville = OptStr[2], pays = OptStr[1];
        const float longitude = OptSimple[1], latitude = OptSimple[2];
        // The chart of the moment (level 2, the transits chart) takes the usual place.
        int16_t slot = 1;
        A2::CopierSaisie(0, slot, slot);
        EXPECT_EQ(VilleSlot[1], ville);
        EXPECT_EQ(PaysSlot[1], pays);
        EXPECT_FLOAT_EQ(LongitudeLieuSlot[1], longitude);
        EXPECT_FLOAT_EQ(float(LatitudeLieuSlot[1]), latitude);
        // The options file holds it: read again, the place is the same.
        OptStr[2].clear();
        OPNEW::LireEcrireOptions(false, false);
        EXPECT_EQ(OptStr[2], ville);
        EXPECT_EQ(OptStr[1], pays);
    });
}

TEST_P(ConventionsUtilisateur, DatesAndClockFollowTheLanguageWhereTheComputerSetsNone)
{
    const Poste& p = GetParam();
    Demarrer([&p](FrmPelwick& fenetre) {
        EXPECT_EQ(OrdreDate, QString::fromLatin1(p.ordre));
        EXPECT_EQ(Format12Heures, p.douzeHeures);
        // The hint of the search start date and the date its box shows (slot 1, today): the same
        // order, the month by name in both.
        JourJulienSlot[1] = GestionDate::JourJ2000(0, 17, 12, 2026);
        CalendrierSlot[1] = 0;
        const QString boite = GestionOptions::DateTexteCarte(1, true, QStringLiteral("."), QString());
        const QString legende = DialoguesDates::LegendeDateDebut();
        const QString mois = NomsMoisCourts[11];
        QString attendu;
        for (const QChar c : OrdreDate) {
            if (!attendu.isEmpty()) attendu += u'.';
            attendu += c == u'J' ? QStringLiteral("31") : c == u'M' ? mois : QStringLiteral("2003");
        }
        EXPECT_TRUE(legende.contains(attendu)) << legende.toStdString() << " / " << attendu.toStdString();
        QString jour;
        for (const QChar c : OrdreDate) {
            if (!jour.isEmpty()) jour += u'.';
            jour += c == u'J' ? QStringLiteral("17") : c == u'M' ? mois : QStringLiteral("2026");
        }
        EXPECT_EQ(boite, jour);
        // The mask: three letters of the month, as many as the box writes.
        const QString masque = legende.section(u'(', 1).section(u' ', 0, 0);
        EXPECT_EQ(masque.split(u'.').value(OrdreDate.indexOf(u'M')).size(), mois.size()) << masque.toStdString();

        // The biorhythm dialog from its menu item: day, month and year in the date order.
        QAction* action = ActionCommande(fenetre.menuBar(), 554);
        ASSERT_NE(action, nullptr);
        action->trigger();
        QApplication::processEvents();
        BioW* bio = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<BioW*>(w); b && b->isVisible()) bio = b;
        ASSERT_NE(bio, nullptr);
        for (int cadre = 0; cadre < 2; ++cadre) {
            const int premier = cadre == 0 ? 4 : 0;
            std::vector<std::pair<int, QChar>> places;
            for (int k = 0; k < 3; ++k)
                places.emplace_back(bio->Txts[size_t(premier + k)]->mapTo(bio, QPoint(0, 0)).x(),
                                    QStringLiteral("JMA").at(k));
            std::sort(places.begin(), places.end());
            QString ordre;
            for (const auto& [x, lettre] : places) ordre += lettre;
            EXPECT_EQ(ordre, OrdreDate) << "frame " << cadre;
            // The captions above the boxes say which is which.
            for (int k = 0; k < 3; ++k) {
                auto* l = bio->findChild<QLabel*>(QStringLiteral("EtiS(%1)").arg(premier + k));
                ASSERT_NE(l, nullptr);
                EXPECT_EQ(l->text(), Ressources::Texte(k == 0 ? 2199 : k == 1 ? 1820 : 2202));
                EXPECT_NEAR(l->mapTo(bio, QPoint(0, 0)).x(),
                            bio->Txts[size_t(premier + k)]->mapTo(bio, QPoint(0, 0)).x(), 20);
            }
        }
        bio->close();
    });
}

INSTANTIATE_TEST_SUITE_P(
    Postes, ConventionsUtilisateur,
    ::testing::Values(Poste{"US", "America/New_York", "New York City", 40.714, -74.006, -5, "MJA", true},
                      Poste{"US", "America/Los_Angeles", "Los Angeles", 34.052, -118.243, -8, "MJA", true},
                      Poste{"FR", "Europe/Paris", "Paris", 48.867, 2.333, 1, "JMA", false},
                      Poste{"IT", "Europe/Rome", "Rome", 41.9, 12.483, 1, "JMA", false},
                      Poste{"SP", "Europe/Madrid", "Madrid", 40.4, -3.683, 1, "JMA", false},
                      Poste{"SP", "UTC", "", 0, 0, 0, "JMA", false}, Poste{"US", "Etc/UTC", "", 0, 0, 0, "MJA", true}));

// The conventions of a computer that names its own are kept, whatever the interface language.
TEST(ConventionsDates, TheComputersOwnConventionsComeFirst)
{
    const struct {
        QLocale systeme;
        int16_t langue;
        const char* ordre;
        bool douze;
    } cas[] = {{QLocale::c(), 2, "MJA", true},
               {QLocale::c(), 1, "JMA", false},
               {QLocale::c(), 3, "JMA", false},
               {QLocale::c(), 4, "JMA", false},
               {QLocale(QLocale::English, QLocale::UnitedKingdom), 2, "JMA", false},
               {QLocale(QLocale::French, QLocale::France), 2, "JMA", false},
               {QLocale(QLocale::English, QLocale::UnitedStates), 1, "MJA", true},
               {QLocale(QLocale::Hungarian, QLocale::Hungary), 4, "AMJ", false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.systeme.name().toStdString() + " " + std::to_string(c.langue));
        const QLocale l = Demarrage::ConventionsDates(c.systeme, c.langue);
        EXPECT_EQ(Demarrage::OrdreDateDeFormat(l.dateFormat(QLocale::ShortFormat)), QString::fromLatin1(c.ordre));
        EXPECT_EQ(Demarrage::Horloge12Heures(l), c.douze);
    }
}

}  // namespace essai_conventions_utilisateur

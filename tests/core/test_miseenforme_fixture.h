/*
 * Builds a language table from number and text pairs, makes it the current one, and sets the
 * global state that the date and format routines read. The constructor works in a fixed order:
 * entries and characters first, then the table that points into them, then the month names and
 * unit letters that need its texts. Tests then change options, font flags or services, and the
 * destructor clears or restores the globals. Only one fixture may live at a time, because the
 * destructor removes the current table instead of giving back an earlier one.
 */
#pragma once
// Fixture of the date and format tests: a small string table in memory with the texts these
// routines ask for (French or English), the option arrays lent to core, the date order and
// the start-up letters. Everything is put back when the fixture ends.

#include "common/ImpressionQt.h"
#include "core/EtatCarte.h"
#include "test_fc_slots.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/MiseEnFormeServices.h"
#include "core/Ressources.h"
#include "core/TableLangue.h"

#include <map>
#include <ostream>
#include <vector>

// Texts in the failure messages of the tests.

class TextesDeTest {
public:
    explicit TextesDeTest(bool anglais = false, const QString& ordre = QStringLiteral("JMA"))
    {
        // A bar or a caret separates a long form from its short one, as in Janvier|Jan and
        // Dimanche^Di., while |1 and |2 mark the places of arguments. Text 4500 is in this map
        // only, so a test that needs it must use French.
        const std::map<int32_t, const char*> francais = {
            {1078, "R"}, {1274, "du |1 au |2"}, {1535, "Age"}, {1704, "S N"}, {1713, "Pla."}, {1850, "Planètes"},
            {1781, "Dimanche^Di."}, {1782, "Lundi^Lu."}, {1783, "Mardi^Ma."}, {1784, "Mercredi^Me."},
            {1785, "Jeudi^Je."}, {1786, "Vendredi^Ve."}, {1787, "Samedi^Sa."},
            {1820, "Mois"}, {2095, "O"}, {2096, "S"}, {2199, "Jour"}, {2202, "Année"}, {3012, "E"}, {3013, "N"},
            {3024, "h"}, {3025, "m"}, {3026, "s"}, {3059, "Rétrograde"}, {3246, "Ans"},
            {4318, "Janvier|Jan"}, {4319, "Février|Fév"}, {4320, "Mars|Mar"}, {4321, "Avril|Avr"},
            {4322, "Mai|Mai"}, {4323, "Juin|Jun"}, {4324, "Juillet|Jul"}, {4325, "Août|Aou"},
            {4326, "Septembre|Sep"}, {4327, "Octobre|Oct"}, {4328, "Novembre|Nov"}, {4329, "Décembre|Déc"},
            {4421, "à"}, {4500, "Tapez |1, par exemple |2"}, {5372, " occultation|occ."},
        };
        const std::map<int32_t, const char*> english = {
            {1078, "R"}, {1274, "from |1 to |2"}, {1535, "Age"}, {1704, "S N"}, {1713, "Pla."}, {1850, "Planets"},
            {1781, "Sunday^Sun."}, {1782, "Monday^Mon."}, {1783, "Tuesday^Tue."}, {1784, "Wednesday^Wed."},
            {1785, "Thursday^Thu."}, {1786, "Friday^Fri."}, {1787, "Saturday^Sat."},
            {1820, "Month"}, {2095, "W"}, {2096, "S"}, {2199, "Day"}, {2202, "Year"}, {3012, "E"}, {3013, "N"},
            {3024, "h"}, {3025, "m"}, {3026, "s"}, {3059, "Retrograde"}, {3246, "Years"},
            {4318, "January|Jan"}, {4319, "February|Feb"}, {4320, "March|Mar"}, {4321, "April|Apr"},
            {4322, "May|May"}, {4323, "June|Jun"}, {4324, "July|Jul"}, {4325, "August|Aug"},
            {4326, "September|Sep"}, {4327, "October|Oct"}, {4328, "November|Nov"}, {4329, "December|Dec"},
            {4421, "at"}, {5372, " occultation|occ."},
        };
        // The map gives ascending numbers whatever the order of the literals, so 1781 is entered
        // before 1850.
        for (const auto& [numero, texte] : anglais ? english : francais) {
            const QString t = QString::fromUtf8(texte);
            // Offset and length count UTF-16 units, not UTF-8 bytes, and the texts follow one
            // another without a separator. In French, 1078 gets offset 0 and length 1, 1274 gets 1
            // and 11, and 1535 gets 12 and 3.
            m_entrees.push_back({numero, static_cast<uint32_t>(m_textes.size()), static_cast<uint32_t>(t.size())});
            for (QChar c : t) m_textes.push_back(c.unicode());
        }
        // Raw pointers into both vectors are taken here, after the last push_back, since a growing
        // vector can move its storage.
        m_table = {kSignatureTableLangue, kVersionTableLangue, {'F', 'R', 0, 0},
                   static_cast<uint32_t>(m_entrees.size()), m_entrees.data(), m_textes.data()};
        m_langue = LangueCourante;
        LangueCourante = anglais ? 2 : 1;
        TextesLangue = std::make_unique<QorRes1>(&m_table);

        FC::InstallerTableauxOptions(m_optInt, 400, m_optStr, 40);
        m_ordre = OrdreDate;
        OrdreDate = ordre;
        GestionDate::InitNomsMois();
        LettresUnites.Heure = Ressources::Texte(3024);
        LettresUnites.Minute = Ressources::Texte(3025);
        LettresUnites.Seconde = Ressources::Texte(3026);
        LettresUnites.Est = Ressources::Texte(3012);
        LettresUnites.Ouest = Ressources::Texte(2095);
        LettresUnites.Nord = Ressources::Texte(3013);
        LettresUnites.Sud = Ressources::Texte(2096);
        LettresUnites.Retrograde = Ressources::Texte(1078);
        SeparateurDeuxPoints = anglais ? QStringLiteral(":") : QStringLiteral(" :");
    }

    ~TextesDeTest()
    {
        // The destructor body runs before the members are destroyed, so the text object goes while
        // the table and vectors behind it still exist.
        TextesLangue.reset();
        LangueCourante = m_langue;
        // Core must let go of both arrays before they die with the fixture.
        FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
        OrdreDate = m_ordre;
        NomsMoisLongs = {};
        NomsMoisCourts = {};
        LettresUnites = TypLettresUnites{};
        Format12Heures = false;
        SeparateurDeuxPoints = QStringLiteral(" :");
        MiseEnForme::services = MiseEnForme::Services{};
        FC::services = FC::Services{};
        AvecFonteSymboles = false;
        FonteSymbolesA = false;
        CodeDemarrage = 0;
        CommandeTrace = 0;
        for (auto& r : CentreSlot) r = 0;
        CelluleTableau = TypCelluleTableau{};
        SigneDernierFormat = 0;
    }

    // A copied table would still point into the vectors of the first object, and both destructors
    // would reset the globals.
    TextesDeTest(const TextesDeTest&) = delete;
    TextesDeTest& operator=(const TextesDeTest&) = delete;

    // Returns a reference into the lent array, so a test sets an option by plain assignment. n
    // must lie in 0 to 399 and is not checked.
    int16_t& optInt(int n) { return m_optInt[n]; }

    // Symbol-font state seen by the formatters.
    void symboles(bool avec, bool alternative)
    {
        AvecFonteSymboles = avec;
        FonteSymbolesA = alternative;
    }

    // The chart slots' arrays lent to the foundations.
    SlotsDeTest tableaux;

private:
    std::vector<Lexa11Entree> m_entrees;
    std::vector<char16_t> m_textes;
    Lexa11Table m_table{};
    int16_t m_langue = 0;
    QString m_ordre;
    int16_t m_optInt[400] = {};
    QString m_optStr[40];
};

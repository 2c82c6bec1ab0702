// Start-up wiring of the command table and classes: every hook through which the lower layers ask
// about commands is set, and answers from the table.
#include "astro/AspectsVoisins.h"
#include "astro/Eclipse.h"
#include "astro/ThemesDerives.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "drawing/Roue.h"
#include "core/Dossiers.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "shell/Demarrage.h"
#include "shell/InstallationCommandes.h"

#include <QTemporaryDir>
#include <functional>
#include <initializer_list>
#include <gtest/gtest.h>

namespace essai_demarrage_commandes {

TEST(DemarrageCommandes, EveryCommandHookIsSetAfterStartUp)
{
    QTemporaryDir documents;
    ASSERT_TRUE(documents.isValid());
    // The folders are globals shared with the other tests, so they are kept here and put back at
    // the end.
    const QString programme = DossierProgramme, docs = DossierDocuments, local = DossierLocal, appData = DossierAppData;
    DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
    // The start-up writes options files under these folders, hence the temporary directory. The
    // closing slash is needed because paths are made by plain concatenation.
    DossierDocuments = DossierLocal = DossierAppData = documents.path() + u'/';
    Demarrage::InitialiserFondations();
    // Joining the list makes a failure print its entries instead of a bare count.
    EXPECT_EQ(InstallationCommandes::ServicesManquants().join(u' '), QString());
    // A hook can be set and still answer wrongly, so known commands are asked too: 74 is refused
    // as natal but accepted as a wheel.
    EXPECT_TRUE(Voisins.EstCommandeNatale(78));
    EXPECT_FALSE(Voisins.EstCommandeNatale(74));
    EXPECT_TRUE(ASP::ServicesVoisinsAspects.EstCommandeRoue(74));
    EXPECT_TRUE(ASP::ServicesVoisinsAspects.EstTexteDatesTransits(590));
    DossierProgramme = programme;
    DossierDocuments = docs;
    DossierLocal = local;
    DossierAppData = appData;
}

namespace {

// The lists of command numbers that the lower layers kept before they asked the catalogue: the
// catalogue must answer every command as they did.
bool Parmi(int c, std::initializer_list<int> liste)
{
    for (int x : liste)
        if (x == c) return true;
    return false;
}
// Both bounds belong to the range: Entre(c, 409, 415) accepts 409 and 415.
bool Entre(int c, int a, int b) { return c >= a && c <= b; }

}  // namespace

TEST(DemarrageCommandes, TheLowerLayersGetFromTheCatalogueWhatTheirFormerListsSaid)
{
    QTemporaryDir documents;
    ASSERT_TRUE(documents.isValid());
    const QString programme = DossierProgramme, docs = DossierDocuments, local = DossierLocal, appData = DossierAppData;
    DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
    DossierDocuments = DossierLocal = DossierAppData = documents.path() + u'/';
    Demarrage::InitialiserFondations();
    // Some questions below overwrite these two globals to put their case, so their values are kept
    // first.
    const int32_t code = CodeDemarrage;
    const int16_t trace = CommandeTrace;
    // One row pairs the answer given now (demande) with the fixed list it must match (ancienne);
    // quoi names the row in a failure.
    struct Question {
        const char* quoi;
        std::function<bool(int16_t)> demande;
        std::function<bool(int)> ancienne;
    };
    // Built after the start-up because each row copies its hook as it stands at this moment.
    // Neighbouring questions differ by single commands: 96 counts as a chart from a composite and
    // as composite or combined, but not as a plain composite.
    const Question questions[] = {
        {"graphic cycle (options)", &Voisin::EstCycleGraphique, [](int c) { return Parmi(c, {81, 383, 492, 603}); }},
        {"graphic cycle (drawing)", ServicesDuDessin.EstCycleGraphique,
         [](int c) { return Parmi(c, {81, 383, 492, 603}); }},
        {"Uranian command", &Voisin::EstCommandeUranienne,
         [](int c) { return Entre(c, 409, 415) || Parmi(c, {419, 426, 451, 491, 505, 513}); }},
        {"chart from a composite",
         [](int16_t c) {
             // EstDepartComposite takes no argument, so the command under test is handed over
             // through CommandeTrace.
             CommandeTrace = c;
             return Voisin::EstDepartComposite();
         },
         [](int c) { return Parmi(c, {96, 117, 406, 636, 637}); }},
        {"composite (wheel)", &RoueServices::EstComposite, [](int c) { return Parmi(c, {117, 636, 637}); }},
        {"composite (eclipses)", Eclipse::ServicesInstalles().EstComposite,
         [](int c) { return Parmi(c, {117, 636, 637}); }},
        {"composite or combined (eclipses)", Eclipse::ServicesInstalles().EstCompositeSynastrie,
         [](int c) { return Parmi(c, {96, 117, 636, 637}); }},
        {"phase or nodal chart (eclipses)", Eclipse::ServicesInstalles().EstPhaseOuNodal,
         [](int c) { return Parmi(c, {33, 69, 148, 149, 150, 335}); }},
        {"direction or progression", ASTHEME::ServicesDerivesInstalles().EstDirectionProgression,
         [](int c) {
             return Parmi(c, {40, 41, 66, 69, 71, 80, 89, 145, 319, 369, 374, 383, 390, 407, 419, 523, 552, 574, 620});
         }},
        {"time step", ASTHEME::ServicesDerivesInstalles().EstPasTemps,
         [](int c) { return Parmi(c, {174, 175}) || Entre(c, 607, 612); }},
        {"own-date search under 317",
         [](int16_t c) {
             // The answer depends on the start code too. It is set at each call, so this row and
             // the next, which needs 0, do not rely on their order.
             CodeDemarrage = 317;
             return AS::EstRechercheSpeciale(c);
         },
         [](int c) { return Parmi(c, {66, 71, 98, 103, 383, 395, 396}); }},
        {"no own-date search under another start code",
         [](int16_t c) {
             CodeDemarrage = 0;
             return AS::EstRechercheSpeciale(c);
         },
         [](int) { return false; }},
    };
    for (const Question& q : questions) {
        // Calling an empty std::function would throw, so an unset hook stops the test here with
        // the name of its question.
        ASSERT_TRUE(bool(q.demande)) << q.quoi;
        int differences = 0;
        // The sweep runs well past 637, the highest number listed, so a command accepted in excess
        // shows up as surely as one left out. Five differences end a question, which keeps one
        // wrong hook from flooding the report; the count restarts for the next.
        for (int c = -1; c <= 1000 && differences < 5; ++c) {
            const bool attendu = q.ancienne(c), obtenu = q.demande(int16_t(c));
            if (attendu != obtenu) {
                ++differences;
                ADD_FAILURE() << q.quoi << ": command " << c << " expected " << attendu << ", got " << obtenu;
            }
        }
    }
    // After a full sweep CodeDemarrage is left at 0 and CommandeTrace at 1000, so both are put
    // back for the tests that follow.
    CodeDemarrage = code;
    CommandeTrace = trace;
    DossierProgramme = programme;
    DossierDocuments = docs;
    DossierLocal = local;
    DossierAppData = appData;
}

}  // namespace essai_demarrage_commandes

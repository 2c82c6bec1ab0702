/*
 * Gives the dispatch tests a repeatable starting state built from process-wide globals. The chart
 * is computed once per suite and the resulting arrays are copied aside; SetUp then copies them
 * back before each test, so a test may change options or positions freely. A test picks the
 * dialog's answer with DialogueParametres, sends a command through Dispatcher, then reads the
 * recorded drawings, the counters or the three surfaces. TearDown puts back the saved surfaces,
 * window state and painter while the fixture still exists.
 */
#pragma once
// The example chart computed into slots 0-2, the wheel options of the drawing tests, recording
// surfaces as the three pictures of the chart window, and the dispatch's services replaced by
// stand-ins that record what they were asked. Every global the dispatch writes is put back.
#include "drawing/ThemeExemple.h"

#include "core/GestionFontes.h"
#include "core/Messages.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/EtatDessin.h"
#include "drawing/GeometrieRoue.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "platform/SurfaceEnregistreuse.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"
#include "shell/NiveauxCarte.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class FixtureDispatch : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The raw static pointer takes over ownership of the temporary directory, and
        // TearDownTestSuite deletes it.
        s_dossier = theme_exemple::Calculer().release();
        DossierFontes = QStringLiteral(VELMOR_DATA_DIR "fonts/");
        GestionFontes::LireTableFonte();
        AvecFonteSymboles = true;
        CatalogueSymboles::InitNumerosSymboles();
        // These copies must follow the chart computation, because SetUp restores the positions and
        // Julian days from them.
        s_options = OptInt;
        s_positions = LongitudePoint;
        s_jours = JourJulienSlot;
    }
    static void TearDownTestSuite()
    {
        delete s_dossier;
        s_dossier = nullptr;
    }

    void SetUp() override
    {
        ASSERT_NE(s_dossier, nullptr) << "the example chart could not be computed";
        OptInt = s_options;
        OptInt[2] = OptInt[7] = OptInt[8] = OptInt[28] = 100;
        OptInt[41] = OptInt[71] = OptInt[83] = OptInt[188] = 1;
        OptCouleur[241] = 0xFFFFFF;
        LongitudePoint = s_positions;
        JourJulienSlot = s_jours;
        // Slot 3 gets a date and place of its own: the date of slot 2 at the place of slot 0.
        JourJulienSlot[3] = JourJulienSlot[2];
        LongitudeLieuSlot[3] = LongitudeLieuSlot[0];
        LatitudeLieuSlot[3] = LatitudeLieuSlot[0];
        m_surfacesGardees = Surfaces;
        for (auto& s : m_images) s = std::make_unique<SurfaceEnregistreuse>(QSize(600, 600));
        // Surfaces holds only raw pointers here; m_images owns the surfaces, so TearDown must put
        // the old pointers back before the fixture is destroyed.
        for (size_t i = 0; i < 3; ++i) Surfaces.fenetre[i] = m_images[i].get();
        ServicesDispatch = ServicesCommandes{};
        ServicesDispatch.Bip = [this] { ++m_bips; };
        m_peintre = PeintreRoue;
        // Records the parameters, then really draws, so a test can check both the request and the
        // resulting primitives.
        PeintreRoue = [this](SurfaceDessin& surface, const ParametresDessinCarte& p) {
            m_dessins.push_back(p);
            Dessin::DessinerCarte(surface, p);
        };
        // A chart window that shows nothing yet.
        CommandeCourante = CommandePrecedente = CommandeCarte = kAucuneCommande;
        CommandeFenetre = CommandeFenetreActive = CommandeTableau = kAucuneCommande;
        GroupeMenu = 0;
        ModeAffichage = 0;
        DialogueAnnule = false;
        CarteCalculee = false;
        FenetreCarteActive = true;
        m_etatFenetres = EtatFenetresCarte;
        EtatFenetresCarte = QStringLiteral("1---------");
        SortieRecherche = 0;
        TypeDessinCarte = 0;
        AS::ReinitNiveaux();
        TypeDispositionMemorise = 0;
        CommandesNiveauxMemo = {345, 345, 345, 345};
        NombreAnneaux = 1;
        NombreNiveauxFenetre = 1;
        MemoireCommande = MemoireCommandeType{};
        ThemeCalculeSlot.fill(false);
    }
    void TearDown() override
    {
        Surfaces = m_surfacesGardees;
        EtatFenetresCarte = m_etatFenetres;
        PeintreRoue = m_peintre;
        // The installed lambdas capture this fixture, so they are dropped before it dies.
        ServicesDispatch = ServicesCommandes{};
        TypeDisposition = 0;
    }

    // The chart parameters dialog closed with OK (the natal chart on one level) or Cancel.
    void DialogueParametres(bool ok)
    {
        // Call this after SetUp or anything else that replaces ServicesDispatch. Each request is
        // counted and starts out as cancelled; only type 501 with ok true clears that and lays out
        // the levels from CommandeCarte. Cancelling 501 also returns CommandeCourante to the
        // active window's command.
        ServicesDispatch.AfficherOptions = [this, ok](int16_t type, const QString&) {
            ++m_dialogues;
            DialogueAnnule = true;
            if (type != 501) return;
            if (!ok) {
                CommandeCourante = CommandeFenetreActive;
                return;
            }
            DialogueAnnule = false;
            AS::ReinitNiveaux();
            AS::AffecterCommandesNiveaux(CommandeCarte, 0);
            AS::NombreNiveauxCommande(CommandeCarte);
        };
    }

    void Dispatcher(int16_t commande, int16_t groupe = 1)
    {
        // The command and menu group travel through globals; the group goes back to 0 after the
        // call so that it does not carry over.
        CommandeCourante = commande;
        GroupeMenu = groupe;
        QString libelle = QStringLiteral("Natal");
        AS::DispatcherCommande(libelle);
        GroupeMenu = 0;
    }

    static inline QTemporaryDir* s_dossier = nullptr;
    static inline decltype(OptInt) s_options{};
    static inline decltype(LongitudePoint) s_positions{};
    static inline decltype(JourJulienSlot) s_jours{};

    std::array<std::unique_ptr<SurfaceEnregistreuse>, 3> m_images;
    SurfacesSortie m_surfacesGardees;
    QString m_etatFenetres;
    std::function<void(SurfaceDessin&, const ParametresDessinCarte&)> m_peintre;
    // One entry per painter call, in drawing order.
    std::vector<ParametresDessinCarte> m_dessins;
    Messages::Enregistreur m_messages;
    int m_bips = 0;
    // Counts option dialogs of every type, not just 501.
    int m_dialogues = 0;
};

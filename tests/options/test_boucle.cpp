// The options dialog loop, offscreen: dialogs are stand-ins registered by name that change
// options and close as the real dialogs do (CommandeOptions, DialogueAnnule, AnnulerOptions).

#include "options/AideDialogues.h"
#include "options/BoucleOptions.h"
#include "options/OptionsFichier.h"
#include "test_optionsfichier_outils.h"

#include "core/EtatCarte.h"
#include "core/FC.h"

#include <QFileInfo>
#include <functional>
#include <vector>

namespace essai_boucle {

using essai::DossiersEssai;

namespace {

class Boucle : public DossiersEssai {
protected:
    // The write comes last so that Options.dat and the arrays agree when a test starts. A
    // difference found later then comes from the loop and not from the setup.
    void SetUp() override {
        DossiersEssai::SetUp();
        essai::RemplirOptions(1);
        OptInt[62] = 0;
        OptInt[79] = 2;
        OptInt[80] = 2;
        OptInt[6] = OptInt[167] = 0;
        DialogueEnApercu = 254;
        CommandeOptions = 254;
        OPNEW::LireEcrireFichierOptions(0, Courant(), true);
    }
    void TearDown() override {
        for (const QString& n : m_noms) GestionOptions::EnregistrerDialogue(n, {});
        DossiersEssai::TearDown();
    }
    QString Courant() const { return Options() + QStringLiteral("Options.dat"); }

    // A dialog that sets OptInt(slot) to its value, then is accepted (or cancelled) and names
    // the next dialog.
    void Dialogue(const QString& nom, int slot, int16_t valeur, bool accepte, int16_t suivant,
                  std::function<void()> pendant = {}) {
        m_noms.push_back(nom);
        GestionOptions::EnregistrerDialogue(nom, [=, this](const GestionOptions::ContexteDialogue& c) {
            m_montres.push_back(c.numero);
            m_legendes.push_back(c.legende);
            // Runs before this dialog changes its slot, so it sees what the previous dialog and
            // the loop left behind.
            if (pendant) pendant();
            // The slot is changed even when the dialog is about to cancel, so that the cancel has
            // something to undo.
            OptInt[slot] = valeur;
            CommandeOptions = suivant;
            if (accepte) DialogueAnnule = false;
            else {
                DialogueAnnule = true;
                GestionOptions::AnnulerOptions();
            }
        });
    }
    // OptInt(slot) as the current options file holds it.
    int16_t SurDisque(int slot) {
        const auto memo = InstantaneOptions::Prendre();
        OPNEW::LireEcrireFichierOptions(0, Courant(), false);
        const int16_t v = OptInt[slot];
        memo.Remettre();
        return v;
    }

    // Must also hold names registered without Dialogue, since TearDown clears only what is listed
    // here.
    std::vector<QString> m_noms;
    std::vector<int16_t> m_montres;
    std::vector<QString> m_legendes;
};

// The chain is 259, then 262, then 254. The file is read while the second dialog is open and must
// already hold the 11 of the first; the starting -1 would remain if that read had not happened.
TEST_F(Boucle, UnDialogueMeneAuSuivantEtLesOptionsSontSauveesEntreLesDeux) {
    int16_t vuSurDisque = -1;
    Dialogue(QStringLiteral("frmOpt1"), 300, 11, true, 262);
    Dialogue(QStringLiteral("frmOpt4"), 301, 12, true, 254, [&] { vuSurDisque = SurDisque(300); });
    GestionOptions::AfficherOptions(259);
    EXPECT_EQ(m_montres, (std::vector<int16_t>{259, 262}));
    EXPECT_EQ(vuSurDisque, 11);
    EXPECT_EQ(SurDisque(301), 12);
}

// The chain is 259, 260, 264. The cancel in the third undoes its 13 only: slots 300 and 301 keep
// 11 and 12 in memory and on disk, so the point of return moves forward with each accepted dialog.
TEST_F(Boucle, AnnulerDansLeTroisiemeDialogueGardeCeQueLesDeuxPremiersOntAccepte) {
    Dialogue(QStringLiteral("frmOpt1"), 300, 11, true, 260);
    Dialogue(QStringLiteral("frmOpt2"), 301, 12, true, 264);
    Dialogue(QStringLiteral("frmOpt6"), 302, 13, false, 254);
    const int16_t avant302 = OptInt[302];
    GestionOptions::AfficherOptions(259);
    EXPECT_EQ(OptInt[300], 11);
    EXPECT_EQ(OptInt[301], 12);
    EXPECT_EQ(OptInt[302], avant302);
    EXPECT_EQ(SurDisque(300), 11);
    EXPECT_EQ(SurDisque(301), 12);
    EXPECT_EQ(SurDisque(302), avant302);
}

TEST_F(Boucle, UnDialogueAnnuleNeSauveRienMemeApresUnDialogueAccepte) {
    // The cancelled dialog does not reset the flag itself: it only closes.
    Dialogue(QStringLiteral("frmOpt1"), 300, 11, true, 260);
    // Listed by hand because this registration does not go through Dialogue.
    m_noms.push_back(QStringLiteral("frmOpt2"));
    GestionOptions::EnregistrerDialogue(QStringLiteral("frmOpt2"), [](const GestionOptions::ContexteDialogue&) {
        OptInt[301] = 99;
        CommandeOptions = 254;
    });
    GestionOptions::AfficherOptions(259);
    EXPECT_NE(SurDisque(301), 99);
}

// With 248 as the previous command, an accepted dialog that asks for 254 is still followed by 265,
// the printer settings. That dialog is accepted too but does not bring itself up again.
TEST_F(Boucle, ImpressionSuiviDesReglagesDImprimanteUneFois) {
    CommandePrecedente = 248;
    Dialogue(QStringLiteral("frmOpt1"), 300, 1, true, 254);
    Dialogue(QStringLiteral("FrmImprimante"), 301, 2, true, 254);
    GestionOptions::AfficherOptions(259);
    EXPECT_EQ(m_montres, (std::vector<int16_t>{259, 265}));
    EXPECT_TRUE(ImprimanteVue);
    // A cancelled dialog is not followed by the printer settings.
    m_montres.clear();
    Dialogue(QStringLiteral("frmOpt1"), 300, 1, false, 254);
    GestionOptions::AfficherOptions(259);
    EXPECT_EQ(m_montres, (std::vector<int16_t>{259}));
}

TEST_F(Boucle, DemarrerAvec254NeMontreRienEtNeSauveRien) {
    const QByteArray avant = [&] { QFile f(Courant()); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    // Removed first, so that finding the snapshot afterwards proves this call wrote it, even
    // though no dialog was shown.
    QFile::remove(GestionOptions::CheminInstantane());
    // Changed in memory only: a save would put 4321 in the file and the byte comparison would
    // fail.
    OptInt[300] = 4321;
    GestionOptions::AfficherOptions(254);
    EXPECT_TRUE(m_montres.empty());
    EXPECT_TRUE(QFileInfo::exists(GestionOptions::CheminInstantane()));
    const QByteArray apres = [&] { QFile f(Courant()); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    EXPECT_EQ(avant, apres);
}

TEST_F(Boucle, JeuxDeSymbolesChangesPassentAuDessin) {
    using OptionsVoisins::Etat;
    OptionsVoisins::Ecrire(Etat::JeuSymbolesPoints, 2);
    OptionsVoisins::Ecrire(Etat::JeuSymbolesSignes, 2);
    Dialogue(QStringLiteral("frmOptSymb"), 80, 3, true, 254);
    GestionOptions::AfficherOptions(547);
    EXPECT_EQ(OptionsVoisins::Lire(Etat::JeuSymbolesPoints), 3);
    EXPECT_EQ(OptionsVoisins::Lire(Etat::JeuSymbolesSignes), 2);
    // A remembered value of -1 leaves the glyph set in use alone.
    OptInt[80] = -1;
    Dialogue(QStringLiteral("frmOptSymb"), 80, 5, true, 254);
    GestionOptions::AfficherOptions(547);
    EXPECT_EQ(OptionsVoisins::Lire(Etat::JeuSymbolesPoints), 3);
}

TEST_F(Boucle, OrbesSelonLaMethodeEtSaisieToujoursAcceptee) {
    OptInt[62] = -1;
    Dialogue(QStringLiteral("OrbTab3"), 300, 7, true, 418);
    Dialogue(QStringLiteral("frmOpt3"), 300, 8, true, 254);
    Dialogue(QStringLiteral("FrmOptionsSaisie"), 301, 9, false, 254);
    GestionOptions::AfficherOptions(261);
    EXPECT_EQ(OptInt[62], 2);
    EXPECT_EQ(m_montres, (std::vector<int16_t>{261, 418}));
    // The entry options count as accepted: saved although the stand-in cancelled.
    EXPECT_EQ(SurDisque(301), OptInt[301]);
}

// The menu text loses its ampersand and dots and gains a separator: "&Carte du monde..." becomes
// "Carte du monde : ". Number 501 opens a different dialog depending on the current command, here
// 300 and then 78.
TEST_F(Boucle, ParametresDeCarteAvecLegendeNettoyeeEtRetourSiAnnule) {
    CommandeCourante = 300;   // a map command
    ApercuCarteActif = true;
    Dialogue(QStringLiteral("FrmAstroGeo"), 300, 1, true, 254);
    GestionOptions::AfficherOptions(501, QStringLiteral("&Carte du monde..."));
    ASSERT_EQ(m_legendes.size(), 1u);
    EXPECT_TRUE(m_legendes[0].startsWith(QStringLiteral("Carte du monde : ")));
    EXPECT_TRUE(RetourParametresCarte);
    EXPECT_FALSE(ApercuCarteActif);
    CommandeCourante = 78;
    // The command a cancel goes back to: CommandeCourante moves from 78 to this 112.
    OptionsVoisins::Ecrire(OptionsVoisins::Etat::CommandeCarteMemo, 112);
    PanneauCommandeActif = true;
    Dialogue(QStringLiteral("FrmPostMetro1"), 300, 1, false, 254);
    GestionOptions::AfficherOptions(501, QStringLiteral("Natal"));
    EXPECT_EQ(m_montres.back(), 501);
    EXPECT_EQ(CommandeCourante, 112);
    EXPECT_FALSE(PanneauCommandeActif);
}

TEST_F(Boucle, ApercuPuisAnnulation) {
    // Preview from frmOpt2: the options are edited and redrawn, nothing is written.
    m_noms.push_back(QStringLiteral("frmOpt2"));
    GestionOptions::EnregistrerDialogue(QStringLiteral("frmOpt2"), [](const GestionOptions::ContexteDialogue&) {
        OptInt[300] = 555;
        GestionOptions::ApercuOptions();
        CommandeOptions = 254;
        DialogueAnnule = false;
    });
    const int16_t avant = OptInt[300];
    GestionOptions::AfficherOptions(260);
    EXPECT_EQ(DialogueEnApercu, 260);
    EXPECT_EQ(CommandeCourante, 127);
    EXPECT_EQ(CommandeCarte, 78);
    EXPECT_EQ(CommandesNiveaux[0], 78);
    EXPECT_EQ(FacteurDivisionnel, 1.0f);
    EXPECT_EQ(OptInt[300], 555);
    EXPECT_EQ(SurDisque(300), avant);   // no file is written during a preview
    // Cancel from the chart window: the snapshot comes back, the window state is read back.
    QString etatLu;
    Voisins.LireEcrireEtatCarte = [&](const QString& f, bool lecture) { if (lecture) etatLu = f; };
    QFile etat(GestionOptions::CheminEtatApercu());
    // An empty file is enough: the replaced service only notes the path it is asked to read.
    ASSERT_TRUE(etat.open(QIODevice::WriteOnly));
    etat.close();
    OptInt[6] = 3;
    // Called outside the loop while a preview runs, this both restores the options and ends the
    // preview.
    GestionOptions::AnnulerOptions();
    EXPECT_EQ(DialogueEnApercu, 254);
    EXPECT_EQ(OptInt[300], avant);
    EXPECT_EQ(etatLu, GestionOptions::CheminEtatApercu());
    EXPECT_EQ(CommandeCourante, 519);
    EXPECT_EQ(CommandeCarte, 78);
    EXPECT_EQ(FacteurDivisionnel, 0.0f);
}

// No state file is created here, so the read service must not be called. The 4 in slot 6 is passed
// to the level 2 zodiac service and replaces the 1 in slot 167, and the traced command 40 becomes
// both the chart command and the previous one.
TEST_F(Boucle, FinDApercuSansFichierDEtatEtZodiaqueDuNiveau2) {
    int16_t zodiaque = -1;
    OptionsVoisins::services.DefinirZodiaqueNiveau2 = [&](int16_t z) { zodiaque = z; };
    bool lu = false;
    Voisins.LireEcrireEtatCarte = [&](const QString&, bool) { lu = true; };
    DialogueEnApercu = 262;
    CommandeTrace = 40;
    OptInt[6] = 4;
    OptInt[167] = 1;
    GestionOptions::TerminerApercu();
    EXPECT_FALSE(lu);
    EXPECT_EQ(zodiaque, 4);
    EXPECT_EQ(OptInt[167], 4);
    EXPECT_EQ(CommandeCarte, 40);
    EXPECT_EQ(CommandePrecedente, 40);
}

// Covers a known number whose dialog is not registered and a number the loop does not know. Both
// must leave 254, the value that ends the loop.
TEST_F(Boucle, DialogueInconnuTermineLaBoucle) {
    GestionOptions::AfficherOptions(259);   // no frmOpt1 registered
    EXPECT_EQ(CommandeOptions, 254);
    GestionOptions::AfficherOptions(777);   // not a dialog of the loop
    EXPECT_EQ(CommandeOptions, 254);
}

}  // namespace

}  // namespace essai_boucle

// The current options file: choice, load with fall-back to the factory options, second copy,
// start-up, reset, and the factory file that is never written.

#include "options/CycleOptions.h"
#include "options/InitOptions.h"
#include "options/OptionsFichier.h"
#include "options/ValidationOptions.h"
#include "test_optionsfichier_outils.h"

#include "core/FC.h"
#include "core/MemoOs.h"
#include "core/MiseEnFormeServices.h"
#include "core/Ressources.h"

#include <QFileInfo>

using essai::DossiersEssai;

namespace {

QByteArray Contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class CycleOptions : public DossiersEssai {
protected:
    // The factory file of these tests: the validated defaults, written by the program itself.
    void FabriquerOrigine() {
        essai::ViderOptions();
        OptReel[48] = 150;   // as after any pass over a file
        OPNEW::ValiderOptions();
        OptTitre.clear();
        const QString temp = DossierTemp + QStringLiteral("origine.dat");
        ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, temp, true));
        ASSERT_TRUE(QFile::copy(temp, DossierProgramme + QStringLiteral("Options.Bak")));
        m_origine = InstantaneOptions::Prendre();
        m_origine.Int[0] = -1;
    }
    // The options in memory equal the factory options (the title is not kept in these files).
    bool CommeOrigine() const {
        auto x = InstantaneOptions::Prendre();
        x.Titre = m_origine.Titre;
        for (int i = 130; i <= 139; ++i) x.Int2[i] = m_origine.Int2[i];   // never taken back from a file
        return x == m_origine;
    }
    InstantaneOptions m_origine;
};

TEST_F(CycleOptions, CheminCourantSelonLesLignesDuFichierDesReglages) {
    OptionsVoisins::DefinirFichiers(16, QString());
    EXPECT_EQ(OPNEW::CheminOptionsCourant(true), Options() + QStringLiteral("Options.dat"));
    EXPECT_EQ(OptionsVoisins::Fichiers(16), QStringLiteral("Options.dat"));
    // A set that was deleted falls back to Options.dat of the same folder.
    OptionsVoisins::DefinirFichiers(16, QStringLiteral("Options04.opt"));
    EXPECT_EQ(OPNEW::CheminOptionsCourant(true), Options() + QStringLiteral("Options.dat"));
    QFile f(Options() + QStringLiteral("Options04.opt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(OPNEW::CheminOptionsCourant(true), Options() + QStringLiteral("Options04.opt"));
}

TEST_F(CycleOptions, ChargementEtSauvegardeAvecLaDeuxiemeCopie) {
    essai::RemplirOptions(3);
    OPNEW::LireEcrireOptions(false, true);
    const QString courant = Options() + QStringLiteral("Options.dat");
    ASSERT_TRUE(QFileInfo::exists(courant));
    EXPECT_EQ(Contenu(courant), Contenu(OPNEW::CheminCopieOptions()));
    essai::RemplirOptions(4);
    OptInt[96] = 112;
    OPNEW::LireEcrireFichierOptions(0, courant, true);
    essai::ViderOptions();
    Messages::Enregistreur boites;
    OPNEW::LireEcrireOptions(false, false);
    EXPECT_TRUE(boites.textes.isEmpty());
    EXPECT_EQ(OptInt[96], 112);
    EXPECT_EQ(OptInt[98], 78);   // validated
}

TEST_F(CycleOptions, FichierEndommageRemplaceParLesOptionsDOrigineAvecMessage) {
    FabriquerOrigine();
    essai::RemplirOptions(5);
    const QString courant = Options() + QStringLiteral("Options.dat");
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, courant, true));
    Tronquer(courant, 300);
    Messages::Enregistreur boites;
    OPNEW::LireEcrireOptions(false, false);
    ASSERT_EQ(boites.textes.size(), 1);
    EXPECT_EQ(boites.textes[0], Ressources::Texte(2989) + QStringLiteral("\n") + Ressources::Texte(2990) +
                                    Ressources::Texte(2991) + Ressources::Texte(2992));
    EXPECT_TRUE(CommeOrigine());
    // The damaged file was kept once in the application-data folder.
    EXPECT_TRUE(QFileInfo::exists(DossierAppData + QStringLiteral("Options.dat.old")));
}

TEST_F(CycleOptions, FichierEndommageSansFichierDOrigine) {
    essai::RemplirOptions(5);
    const QString courant = Options() + QStringLiteral("Options.dat");
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, courant, true));
    Tronquer(courant, 300);
    Messages::Enregistreur boites;
    OPNEW::LireEcrireOptions(false, false);
    EXPECT_EQ(boites.textes, QStringList{Ressources::Texte(1561)});
}

TEST_F(CycleOptions, SauvegardePendantUnApercuNEcritRien) {
    DialogueEnApercu = 259;
    Messages::Enregistreur boites;
    OPNEW::LireEcrireOptions(false, true);
    EXPECT_FALSE(QFileInfo::exists(Options() + QStringLiteral("Options.dat")));
    EXPECT_FALSE(QFileInfo::exists(OPNEW::CheminCopieOptions()));
    EXPECT_TRUE(boites.textes.isEmpty());
}

TEST_F(CycleOptions, PremierDemarrageAppliqueLEcoleSansValider) {
    FabriquerOrigine();
    int ecoles = 0;
    OptionsVoisins::services.AppliquerEcoleOptions = [&] {
        ++ecoles;
        OptInt[92] = 7;
    };
    essai::ViderOptions();
    OptInt[8] = 5;   // validation would make it 100
    OPNEW::ChargerOptionsDemarrage(false);
    EXPECT_EQ(ecoles, 1);
    EXPECT_EQ(OptInt[8], 5);
    EXPECT_TRUE(QFileInfo::exists(OPNEW::CheminCopieOptions()));
    EXPECT_TRUE(QFileInfo::exists(Options() + QStringLiteral("Options.dat")));
    // With the flag the factory options are read first.
    OPNEW::ChargerOptionsDemarrage(true);
    EXPECT_EQ(ecoles, 2);
    EXPECT_EQ(OptInt[8], 100);
    EXPECT_EQ(OptInt[92], 7);
    // Later starts only validate.
    OptInt[8] = 5;
    OPNEW::ChargerOptionsDemarrage(false);
    EXPECT_EQ(ecoles, 2);
    EXPECT_EQ(OptInt[8], 100);
}

TEST_F(CycleOptions, ReinitialisationDuFichierDOptions) {
    FabriquerOrigine();
    essai::RemplirOptions(6);
    const QString courant = Options() + QStringLiteral("Options.dat");
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, courant, true));
    const QByteArray avant = Contenu(courant);
    {
        Messages::Enregistreur non(Messages::Reponse::Non);
        OPNEW::ReinitialiserFichierOptions();
        // Without the two lines on backups where the language has none (French: "!").
        const QString question = Ressources::Texte(4220).size() > 2
            ? Ressources::Texte(1207) + QStringLiteral("\n\n") + Ressources::Texte(4220) + QStringLiteral("\n") + Ressources::Texte(4221)
            : Ressources::Texte(1207);
        EXPECT_EQ(non.textes, QStringList{question});
        EXPECT_TRUE(DialogueAnnule);
        EXPECT_EQ(Contenu(courant), avant);
    }
    {
        Messages::Enregistreur oui(Messages::Reponse::Oui);
        OPNEW::ReinitialiserFichierOptions();
        EXPECT_FALSE(DialogueAnnule);
        EXPECT_EQ(Contenu(courant), Contenu(OPNEW::CheminOptionsOrigine()));
        EXPECT_TRUE(CommeOrigine());
    }
    // Without a factory file the reset deletes Options.dat and keeps the options in memory.
    QFile::remove(OPNEW::CheminOptionsOrigine());
    essai::RemplirOptions(7);
    const auto memoire = InstantaneOptions::Prendre();
    Messages::Enregistreur oui(Messages::Reponse::Oui);
    OPNEW::ReinitialiserFichierOptions();
    EXPECT_FALSE(QFileInfo::exists(courant));
    EXPECT_TRUE(InstantaneOptions::Prendre() == memoire);
}

TEST_F(CycleOptions, LeFichierDOrigineCourantEcritDansSaCopieUtilisateur) {
    FabriquerOrigine();
    const QByteArray origine = Contenu(OPNEW::CheminOptionsOrigine());
    // File settings that name the factory file itself as the current options file.
    OptionsVoisins::DefinirFichiers(16, QStringLiteral("Options.Bak"));
    OptionsVoisins::DefinirFichiers(17, DossierProgramme);
    essai::RemplirOptions(8);
    OPNEW::LireEcrireOptions(false, true);
    EXPECT_EQ(Contenu(OPNEW::CheminOptionsOrigine()), origine);
    EXPECT_EQ(OptionsVoisins::Fichiers(17), Options());
    EXPECT_EQ(OptionsVoisins::Fichiers(16), QStringLiteral("Options.Bak"));
    essai::ViderOptions();
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, Options() + QStringLiteral("Options.Bak"), false));
    EXPECT_EQ(OptInt[300], [] { essai::RemplirOptions(8); return OptInt[300]; }());
}

TEST_F(CycleOptions, InitialisationPreteLesTableauxAuxFondations) {
    GestionOptions::InitialiserOptions();
    OptInt[18] = 1;
    OptStr[10] = QStringLiteral("abc");
    EXPECT_EQ(FC::LireOptInt(18), 1);
    EXPECT_TRUE(FC::OptionOui(18));
    FC::EcrireOptStr(11, QStringLiteral("xyz"));
    EXPECT_EQ(OptStr[11], QStringLiteral("xyz"));
    MemoOs memo;
    memo.OsMemo();
    OptStr[10] = QStringLiteral("autre");
    memo.OsRestaure();
    EXPECT_EQ(OptStr[10], QStringLiteral("abc"));
    OptZod[3] = 91.5f;
    ASSERT_TRUE(MiseEnForme::services.OptZod);
    EXPECT_EQ(MiseEnForme::services.OptZod(3), 91.5);
    FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
    MiseEnForme::services = MiseEnForme::Services{};
}

}  // namespace

// The current options file: choice, load with fall-back to the factory options, second copy,
// start-up, reset, and the factory file that is never written.

#include "common/ImpressionQt.h"
#include "options/CycleOptions.h"
#include "options/InitOptions.h"
#include "options/OptionsFichier.h"
#include "options/ValidationOptions.h"
#include "test_optionsfichier_outils.h"

#include "core/FC.h"
#include "core/MemoOs.h"
#include "core/MiseEnFormeServices.h"
#include "core/Ressources.h"

#include <QDateTime>
#include <QFileInfo>

#include <functional>
#include <vector>

#include "common/DossiersEchec.h"
#include "common/LangueChargee.h"

namespace essai_optionsfichier_cycle {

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
    // Reads a file into empty arrays and compares them with the options `attendu` that were
    // saved there: a save that did not take place, or wrote other values, fails.
    static void RelireCommme(const QString& chemin, InstantaneOptions attendu) {
        SCOPED_TRACE(chemin.toStdString());
        essai::ViderOptions();
        ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, chemin, false));
        auto lu = InstantaneOptions::Prendre();
        attendu.Int[0] = -1;               // a complete read marks the file as going on
        attendu.Couleur[0] = 11111111;     // the format marker of every written file
        if (!chemin.toUpper().contains(QStringLiteral(".OPT")) && !chemin.toUpper().contains(QStringLiteral(".TMP")))
            attendu.Titre.clear();         // no title line in these files
        for (int i = 130; i <= 139; ++i) lu.Int2[i] = attendu.Int2[i];   // never taken back
        EXPECT_TRUE(lu == attendu);
        EXPECT_EQ(lu.Int[300], attendu.Int[300]);
        EXPECT_EQ(lu.Str[45], attendu.Str[45]);
        EXPECT_EQ(lu.Reel[120], attendu.Reel[120]);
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
    const auto sauvees = InstantaneOptions::Prendre();
    OPNEW::LireEcrireOptions(false, true);
    const QString courant = Options() + QStringLiteral("Options.dat");
    ASSERT_TRUE(QFileInfo::exists(courant));
    EXPECT_EQ(Contenu(courant), Contenu(OPNEW::CheminCopieOptions()));
    // Both files hold the options that were saved.
    RelireCommme(courant, sauvees);
    RelireCommme(OPNEW::CheminCopieOptions(), sauvees);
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
    // Both files hold the options with the school preset and without validation.
    const auto premiers = InstantaneOptions::Prendre();
    EXPECT_EQ(premiers.Int[92], 7);
    RelireCommme(OPNEW::CheminCopieOptions(), premiers);
    RelireCommme(Options() + QStringLiteral("Options.dat"), premiers);
    premiers.Remettre();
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
                                     ? Ressources::Texte(1207) + QStringLiteral("\n\n") + Ressources::Texte(4220) +
                                           QStringLiteral("\n") + Ressources::Texte(4221)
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
    const auto sauvees = InstantaneOptions::Prendre();
    OPNEW::LireEcrireOptions(false, true);
    EXPECT_EQ(Contenu(OPNEW::CheminOptionsOrigine()), origine);
    EXPECT_EQ(OptionsVoisins::Fichiers(17), Options());
    EXPECT_EQ(OptionsVoisins::Fichiers(16), QStringLiteral("Options.Bak"));
    // The user's copy holds the options saved, not the factory ones.
    RelireCommme(Options() + QStringLiteral("Options.Bak"), sauvees);
    EXPECT_NE(Contenu(Options() + QStringLiteral("Options.Bak")), origine);
}

TEST_F(CycleOptions, UneSauvegardeSansChangementNeReecritPasLeFichier) {
    essai::RemplirOptions(9);
    const QString courant = Options() + QStringLiteral("Options.dat");
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, courant, true));
    const QDateTime ancienne(QDate(2020, 5, 6), QTime(7, 8, 9), Qt::UTC);
    {
        QFile f(courant);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(ancienne, QFileDevice::FileModificationTime));
    }
    EXPECT_TRUE(OPNEW::LireEcrireFichierOptions(0, courant, true));
    EXPECT_EQ(QFileInfo(courant).lastModified().toUTC(), ancienne);
    OptInt[1] = 3;
    EXPECT_TRUE(OPNEW::LireEcrireFichierOptions(0, courant, true));
    EXPECT_NE(QFileInfo(courant).lastModified().toUTC(), ancienne);
    essai::ViderOptions();
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, courant, false));
    EXPECT_EQ(OptInt[1], 3);
}

// Every options file a save writes: the current file with its second copy, an option set, the
// snapshot of the dialogs and the file parked by batch runs.
struct Ecriture {
    const char* nom;
    std::function<QString(const QString& dossier)> preparer;   // points the save into the folder
    std::function<bool()> sauver;
};

class SauvegardeEchouee : public CycleOptions {
protected:
    std::vector<Ecriture> Ecritures() {
        return {
            {"current options file",
             [](const QString& d) {
                 OptionsVoisins::DefinirFichiers(17, d);
                 OptionsVoisins::DefinirFichiers(16, QStringLiteral("Options.dat"));
                 return d + QStringLiteral("Options.dat");
             },
             [] { OPNEW::LireEcrireOptions(false, true); return true; }},
            {"option set",
             [](const QString& d) { return d + QStringLiteral("Options03.opt"); },
             [] { return OPNEW::LireEcrireFichierOptions(0, m_cible, true); }},
            {"dialog snapshot Options.tmp",
             [](const QString& d) {
                 DossierTemp = d;
                 return d + QStringLiteral("Options.tmp");
             },
             [] { return OPNEW::LireEcrireFichierOptions(0, DossierTemp + QStringLiteral("Options.tmp"), true); }},
            {"batch snapshot Opt@.Tmp",
             [](const QString& d) {
                 DossierTemp = d;
                 return OPNEW::CheminOptionsTemporaire();
             },
             [] { return OPNEW::LireEcrireFichierOptions(0, OPNEW::CheminOptionsTemporaire(), true); }},
        };
    }
    static inline QString m_cible;
    LangueChargee m_langue{1, QStringLiteral("FR")};
};

TEST_F(SauvegardeEchouee, DansUnDossierEnLectureSeuleLAncienFichierResteEtLUtilisateurLeSait) {
    for (const Ecriture& e : Ecritures()) {
        SCOPED_TRACE(e.nom);
        essai_echec::DossierLectureSeule d;
        if (!d.ready()) GTEST_SKIP() << d.reason().toStdString();
        m_cible = e.preparer(d.path());
        essai::RemplirOptions(10);
        ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, m_cible, true));
        const QByteArray ancien = Contenu(m_cible);
        ASSERT_FALSE(ancien.isEmpty());
        ASSERT_TRUE(d.protect());
        essai::RemplirOptions(11);
        Messages::Enregistreur boites;
        EXPECT_FALSE(e.sauver() && boites.textes.isEmpty());
        const QString raison = d.erreurEcriture(m_cible);
        d.relacher();
        EXPECT_EQ(Contenu(m_cible), ancien);
        EXPECT_EQ(boites.textes, QStringList{QStringLiteral("Disque plein ?\n") + m_cible + u'\n' + raison});
        EXPECT_EQ(boites.titres, QStringList{QFileInfo(m_cible).fileName()});
    }
}

TEST_F(SauvegardeEchouee, SurUnDisquePleinLAncienFichierResteEntierEtLUtilisateurLeSait) {
    for (const Ecriture& e : Ecritures()) {
        SCOPED_TRACE(e.nom);
        essai_echec::DossierPlein d;
        if (!d.ready()) GTEST_SKIP() << d.reason().toStdString();
        m_cible = e.preparer(d.path());
        // A short file of an earlier version, then a complete save that cannot fit.
        essai::RemplirOptions(12);
        ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, m_cible, true));
        const qint64 complet = QFileInfo(m_cible).size();
        Tronquer(m_cible, 200);
        const QByteArray ancien = Contenu(m_cible);
        ASSERT_TRUE(d.fill(complet / 2));   // room for half of the new file
        essai::RemplirOptions(13);
        Messages::Enregistreur boites;
        const bool ok = e.sauver();
        d.relacher();
        EXPECT_FALSE(ok && boites.textes.isEmpty());
        EXPECT_EQ(Contenu(m_cible), ancien);
        EXPECT_EQ(boites.textes, QStringList{QStringLiteral("Disque plein ?\n") + m_cible + u'\n' + d.erreurSysteme()});
        EXPECT_EQ(boites.titres, QStringList{QFileInfo(m_cible).fileName()});
    }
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

}  // namespace essai_optionsfichier_cycle

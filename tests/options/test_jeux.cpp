// Option sets: names, titles, the menu entries and their check marks, new, copy and delete,
// the choice of a set, and the factory file that is never made the written file.

#include "options/CycleOptions.h"
#include "options/JeuxOptions.h"
#include "options/OptionsFichier.h"
#include "options/ValidationOptions.h"
#include "test_optionsfichier_outils.h"
#include "common/LangueChargee.h"
#include "options/GestionOptionsNoms.h"

#include "core/LigneCommande.h"
#include "core/Ressources.h"

#include <QFileInfo>
#include <map>

namespace essai_jeux {

using essai::DossiersEssai;

namespace {

// Drives the option-set functions on real files in the fixture's folders, while lambdas stand in
// for the menu, beep and dialog services and record calls or give fixed answers. The state under
// test is global: the option arrays, NomFichierCourant, and the list of menu entries with its
// check marks. A test writes its files first, then has RemplirEntreesJeuxOptions number them, then
// chooses an entry by that number. OptInt(300) serves as a mark that tells which file was loaded
// last.
class Jeux : public DossiersEssai {
protected:
    void SetUp() override {
        DossiersEssai::SetUp();
        // The entry list, its check marks and the entry numbers are globals that outlive a test,
        // so one test's entries would otherwise reach the next.
        CheminsJeuxOptions.clear();
        CochesJeuxOptions.clear();
        PremierJeuOptions = DernierJeuOptions = JeuOptionsCourant = 0;
        OptionsVoisins::services.EtatMenuCommande = [this](int16_t c, bool actif, bool) { m_menus[c] = actif; };
        OptionsVoisins::services.Bip = [this] { ++m_bips; };
        CodeDemarrage = 0;
    }
    // A set file with a title and OptInt(300) = marque.
    QString Jeu(int n, const QString& titre, int16_t marque) {
        // The fill comes before the title and the mark so that it cannot replace them. The values
        // stay in the global arrays after the write, which is why some tests set OptInt(300) to 0
        // before they expect a load.
        essai::RemplirOptions(n);
        OptTitre = titre;
        OptInt[300] = marque;
        // The number is padded to two digits: 3 gives Options03.opt.
        const QString chemin = Options() + QStringLiteral("Options%1.opt").arg(n, 2, 10, QLatin1Char('0'));
        // The last argument true writes and false reads. EXPECT is used because ASSERT needs a
        // function that returns void.
        EXPECT_TRUE(OPNEW::LireEcrireFichierOptions(0, chemin, true));
        return chemin;
    }
    // Writes the factory file under a temporary name and copies it into place, so the writer is
    // never given the factory path. QFile::copy does not overwrite, so a second call in the same
    // test would fail.
    void Origine(int16_t marque) {
        essai::RemplirOptions(40);
        OptInt[300] = marque;
        const QString temp = DossierTemp + QStringLiteral("o.dat");
        ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, temp, true));
        ASSERT_TRUE(QFile::copy(temp, DossierProgramme + QStringLiteral("Options.Bak")));
    }
    // Last enabled state reported for each command number. A command that was never reported reads
    // as false, because operator[] inserts the default.
    std::map<int16_t, bool> m_menus;
    int m_bips = 0;
};

// The name comes from the files present at each call and is left in NomFichierCourant: with 00 and
// 01 it is 02, and once 01 is removed it is 01.
TEST_F(Jeux, NomDuNouveauJeuReprendLePremierNumeroLibre) {
    Jeu(0, QStringLiteral("a"), 1);
    const QString un = Jeu(1, QStringLiteral("b"), 2);
    OPNEW::NomNouveauJeuOptions();
    EXPECT_EQ(NomFichierCourant, QStringLiteral("Options02.opt"));
    QFile::remove(un);
    OPNEW::NomNouveauJeuOptions();
    EXPECT_EQ(NomFichierCourant, QStringLiteral("Options01.opt"));
}

TEST_F(Jeux, TitresDesFichiersDOptions) {
    const QString jeu = Jeu(3, QStringLiteral("Mes options"), 1);
    // First argument 0 gives the title followed by the file name in brackets, and 2 gives the
    // title alone.
    EXPECT_EQ(OPNEW::TitreFichierOptions(0, jeu), QStringLiteral("Mes options (Options03.opt)"));
    EXPECT_EQ(OPNEW::TitreFichierOptions(2, jeu), QStringLiteral("Mes options"));
    // The title call also leaves the file's name and folder in these two globals.
    EXPECT_EQ(NomFichierCourant, QStringLiteral("Options03.opt"));
    EXPECT_EQ(DossierCourant, Options());
    // A file without title line (first line "0") is shown by its path.
    essai::RemplirOptions(1);
    const QString sansTitre = Options() + QStringLiteral("Ancien.alt2");
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, sansTitre, true));
    EXPECT_EQ(OPNEW::TitreFichierOptions(0, sansTitre), sansTitre);
    // Lower case here, where Origine writes Options.Bak: the fixed title still applies, and the
    // brackets keep the spelling that was passed.
    const QString bak = DossierProgramme + QStringLiteral("options.bak");
    EXPECT_EQ(OPNEW::TitreFichierOptions(0, bak), Ressources::Texte(3414) + QStringLiteral(" (options.bak)"));
    EXPECT_EQ(OPNEW::TitreFichierOptions(2, bak), Ressources::Texte(3414));
    EXPECT_EQ(OPNEW::TitreFichierOptions(1, Options() + QStringLiteral("Options.dat")),
              Ressources::Texte(3416) + QStringLiteral(" (Options.dat)"));
    // With no file to read a title from, the path itself comes back, and an empty path gives an
    // empty string.
    const QString absent = Options() + QStringLiteral("Options77.opt");
    EXPECT_EQ(OPNEW::TitreFichierOptions(-1, absent), absent);
    EXPECT_EQ(OPNEW::TitreFichierOptions(0, QString()), QString());
}

TEST_F(Jeux, ListeDesFichiersEtEntreesDuMenu) {
    Origine(1);
    essai::RemplirOptions(2);
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, Options() + QStringLiteral("Options.dat"), true));
    const QString j0 = Jeu(0, QStringLiteral("a"), 10);
    const QString j1 = Jeu(1, QStringLiteral("b"), 11);
    GestionOptions::ListerFichiersOptions(true, true, true);
    ASSERT_EQ(NombreListeFichiers, 4);
    // ListeFichiers counts from 1: the factory file, Options.dat, then the sets in number order.
    EXPECT_EQ(ListeFichiers[1], OPNEW::CheminOptionsOrigine());
    EXPECT_EQ(ListeFichiers[3], j0);
    EXPECT_EQ(ListeFichiers[4], j1);
    GestionOptions::ListerFichiersOptions(true, false, false);
    EXPECT_EQ(NombreListeFichiers, 2);
    GestionOptions::ListerFichiersOptions(false, true, true);
    EXPECT_EQ(NombreListeFichiers, 0);
    // Entries are numbered from the argument: four files from 5 give 5 to 8, so set 00, third in
    // the list, is entry 7. The list is built afresh here, although the call before left it empty.
    GestionOptions::RemplirEntreesJeuxOptions(5);
    EXPECT_EQ(PremierJeuOptions, 5);
    EXPECT_EQ(DernierJeuOptions, 8);
    EXPECT_EQ(CheminsJeuxOptions[7], j0);
    // The palette number is turned into an entry relative to PremierJeuOptions: 269 gives the
    // first, 5, and 902 the third, 5 + 2 = 7.
    GestionOptions::SetJeuOptionsPalette(269);
    EXPECT_EQ(JeuOptionsCourant, 5);
    GestionOptions::SetJeuOptionsPalette(902);
    EXPECT_EQ(JeuOptionsCourant, 7);
}

TEST_F(Jeux, ChoisirUnJeuLeChargeEtLeRendCourant) {
    essai::RemplirOptions(2);
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, Options() + QStringLiteral("Options.dat"), true));
    Jeu(0, QStringLiteral("a"), 10);
    const QString j1 = Jeu(1, QStringLiteral("b"), 11);
    GestionOptions::RemplirEntreesJeuxOptions(1);   // 1 Options.dat, 2 set 00, 3 set 01
    // Entry 9 lies outside 1 to 3, so the choice only beeps.
    GestionOptions::ChoisirFichierOptions(9);
    EXPECT_EQ(m_bips, 1);
    int redessins = 0;
    // Installed after the refused choice, so the count of 1 belongs to the valid choice alone.
    OptionsVoisins::services.RechargerOptionsRafraichir = [&] { ++redessins; };
    GestionOptions::ChoisirFichierOptions(3);
    EXPECT_EQ(OptInt[300], 11);
    EXPECT_EQ(OptInt[96], 112);   // validated
    // Slot 16 holds the name of the current file and slot 17 its folder.
    EXPECT_EQ(OptionsVoisins::Fichiers(16), QStringLiteral("Options01.opt"));
    EXPECT_EQ(OptionsVoisins::Fichiers(17), Options());
    EXPECT_EQ(CochesJeuxOptions.mid(1, 3), (QList<bool>{false, false, true}));
    EXPECT_EQ(redessins, 1);
    EXPECT_EQ(OPNEW::CheminOptionsCourant(false), j1);
}

// A set chosen from the menu that exchanges Mercury and Venus gives point 2 the names of Venus and
// point 3 those of Mercury, each marked "*"; choosing back a set without the exchange gives them
// their own names again.
TEST_F(Jeux, UnJeuQuiEchangeMercureEtVenusLeurDonneLeursNoms) {
    LangueChargee francais{1, QStringLiteral("FR")};
    // The names expected below are French, so the test stops if that language did not load.
    ASSERT_TRUE(francais.charge());
    essai::RemplirOptions(2);
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, Options() + QStringLiteral("Options.dat"), true));
    const QString sans = Jeu(0, QStringLiteral("sans"), 10);
    // The arrays still hold the set just written, so the second file differs from it only in its
    // title and in OptInt(213).
    OptInt[213] = 1;
    const QString chemin = Options() + QStringLiteral("Options01.opt");
    OptTitre = QStringLiteral("avec");
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, chemin, true));
    // Back to no exchange before the names are built, so that the starred names can only come from
    // choosing the set.
    OptInt[213] = 0;
    GestionOptions::InitNomsZodiaque();
    GestionOptions::RemplirEntreesJeuxOptions(1);
    // The entry number is looked up by path, so the test does not depend on the order of the list.
    GestionOptions::ChoisirFichierOptions(int16_t(CheminsJeuxOptions.indexOf(chemin)));
    ASSERT_EQ(OptInt[213], 1);
    EXPECT_EQ(GestionOptions::NomPoint(2), QString::fromUtf8("Vénus*"));
    EXPECT_EQ(GestionOptions::AbreviationPoint(3), QStringLiteral("Mer*"));
    GestionOptions::ChoisirFichierOptions(int16_t(CheminsJeuxOptions.indexOf(sans)));
    ASSERT_NE(OptInt[213], 1);
    EXPECT_EQ(GestionOptions::NomPoint(2), QStringLiteral("Mercure"));
    EXPECT_EQ(GestionOptions::AbreviationPoint(3), QString::fromUtf8("Vén"));
}

// When the current file name matches no entry, ticking falls back to the first one: set 00 is
// loaded, becomes the current file and gets the check mark.
TEST_F(Jeux, FichierCourantAbsentDeLaListe) {
    Jeu(0, QStringLiteral("a"), 10);
    Jeu(1, QStringLiteral("b"), 11);
    GestionOptions::RemplirEntreesJeuxOptions(1);
    OptionsVoisins::DefinirFichiers(16, QStringLiteral("Options55.opt"));
    // Jeu left 11 here; 0 makes sure that the 10 below was read from set 00.
    OptInt[300] = 0;
    OPNEW::CocherJeuOptionsCourant();
    EXPECT_EQ(OptInt[300], 10);
    EXPECT_EQ(OptionsVoisins::Fichiers(16), QStringLiteral("Options00.opt"));
    EXPECT_TRUE(CochesJeuxOptions[1]);
    EXPECT_FALSE(CochesJeuxOptions[2]);
}

TEST_F(Jeux, ChoisirLesOptionsDOrigineFaitDAbordUneCopieUtilisateur) {
    Origine(77);
    const QByteArray origine = [] {
        QFile f(OPNEW::CheminOptionsOrigine());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    Jeu(0, QStringLiteral("a"), 10);
    GestionOptions::RemplirEntreesJeuxOptions(1);   // 1 the factory file, 2 set 00
    GestionOptions::ChoisirFichierOptions(1);
    EXPECT_EQ(OptInt[300], 77);
    // The name stays Options.Bak but the folder is the user's, so the current file is the copy and
    // not the factory file.
    EXPECT_EQ(OptionsVoisins::Fichiers(17), Options());
    EXPECT_EQ(OptionsVoisins::Fichiers(16), QStringLiteral("Options.Bak"));
    EXPECT_TRUE(CochesJeuxOptions[1]);
    // A save goes to the user's copy; the factory file stays as it was.
    OptInt[300] = 78;
    OPNEW::LireEcrireOptions(false, true);
    const QByteArray apres = [] {
        QFile f(OPNEW::CheminOptionsOrigine());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    EXPECT_EQ(apres, origine);
    // Cleared so that 78 can only come from the copy on disk.
    OptInt[300] = 0;
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, Options() + QStringLiteral("Options.Bak"), false));
    EXPECT_EQ(OptInt[300], 78);
    // The entry of the factory file keeps its check mark for the user's copy.
    OPNEW::CocherJeuOptionsCourant();
    EXPECT_TRUE(CochesJeuxOptions[1]);
}

TEST_F(Jeux, NouveauJeuTitreAvecGuillemetsEtMenus) {
    essai::RemplirOptions(3);
    OptionsVoisins::services.ChoisirDebutNouveauJeu = [](const QString& legende, QString& titre) {
        titre = QStringLiteral("Proposé");
        // The result doubles as a check of the caption: with another text the dialog counts as
        // cancelled, no file is made and the test stops at the existence check.
        return legende == Ressources::Texte(3415);
    };
    OptionsVoisins::services.SaisirTexte = [](const QString&, const QString&, QString& texte) {
        texte = QStringLiteral("Mon \"beau\" jeu");
        return true;
    };
    OPNEW::NouveauFichierOptions();
    const QString chemin = Options() + QStringLiteral("Options00.opt");
    ASSERT_TRUE(QFileInfo::exists(chemin));
    // Double quotes typed in the title become single quotes, both in memory and in the file.
    EXPECT_EQ(OptTitre, QStringLiteral("Mon 'beau' jeu"));
    EXPECT_EQ(OPNEW::TitreFichierOptions(2, chemin), QStringLiteral("Mon 'beau' jeu"));
    EXPECT_EQ(OptionsVoisins::Fichiers(16), QStringLiteral("Options00.opt"));
    EXPECT_FALSE(DialogueAnnule);
    EXPECT_TRUE(m_menus[388]);
    EXPECT_TRUE(m_menus[386]);
    ASSERT_GE(CochesJeuxOptions.size(), 2);
    EXPECT_TRUE(CochesJeuxOptions[DernierJeuOptions]);
}

TEST_F(Jeux, NouveauJeuAnnule) {
    essai::RemplirOptions(3);
    const auto avant = InstantaneOptions::Prendre();
    // The school dialog is cancelled: nothing happens.
    OptionsVoisins::services.ChoisirDebutNouveauJeu = [](const QString&, QString&) { return false; };
    OPNEW::NouveauFichierOptions();
    EXPECT_TRUE(DialogueAnnule);
    EXPECT_FALSE(QFileInfo::exists(Options() + QStringLiteral("Options00.opt")));
    // The school dialog changed the options, then the title is cancelled: they come back.
    OptionsVoisins::services.ChoisirDebutNouveauJeu = [](const QString&, QString&) {
        // Changes an option as the dialog would, so the last check shows that cancelling the title
        // puts back the values held before.
        OptInt[300] = 1234;
        return true;
    };
    OptionsVoisins::services.SaisirTexte = [](const QString&, const QString&, QString&) { return false; };
    OPNEW::NouveauFichierOptions();
    EXPECT_FALSE(QFileInfo::exists(Options() + QStringLiteral("Options00.opt")));
    EXPECT_EQ(OptInt[300], avant.Int[300]);
}

// Ten sets disable command 386. Either start code 13 or a free place enables it again.
TEST_F(Jeux, DixJeuxDesactiventNouveauFichier) {
    for (int n = 0; n < 10; ++n) Jeu(n, QStringLiteral("j"), 1);
    EXPECT_EQ(OPNEW::CompterJeuxOptions(), 10);
    OPNEW::MajMenuNouveauJeuOptions();
    EXPECT_FALSE(m_menus[386]);
    CodeDemarrage = 13;
    OPNEW::MajMenuNouveauJeuOptions();
    EXPECT_TRUE(m_menus[386]);
    // Reset before a set is removed, so that the command is enabled by the nine remaining sets and
    // not by the start code.
    CodeDemarrage = 0;
    QFile::remove(Options() + QStringLiteral("Options04.opt"));
    OPNEW::MajMenuNouveauJeuOptions();
    EXPECT_TRUE(m_menus[386]);
    for (int n = 0; n < 10; ++n)
        QFile::remove(Options() + QStringLiteral("Options%1.opt").arg(n, 2, 10, QLatin1Char('0')));
    // With no set left, command 388 is disabled.
    OPNEW::MajMenuJeuxOptions();
    EXPECT_FALSE(m_menus[388]);
}

TEST_F(Jeux, CopierEtSupprimerPassentParLeDialogueDesFichiers) {
    QStringList appels;
    OptionsVoisins::services.DialogueFichierOptions = [&](const QString& legende, const QString& tag) {
        // NomFichierCourant is recorded at the moment of the call because the dialog gets its
        // starting file name through that global: Options.dat for a copy, empty for a deletion.
        appels << legende + QStringLiteral("|") + tag + QStringLiteral("|") + NomFichierCourant;
    };
    OPNEW::CopierFichierOptions();
    OPNEW::SupprimerFichierOptions();
    ASSERT_EQ(appels.size(), 2);
    // Only the start and the end of the copy caption are compared; what follows the space after
    // text 3413 is left open.
    EXPECT_TRUE(appels[0].startsWith(Ressources::Texte(3411) + QStringLiteral(" : ") + Ressources::Texte(3413) +
                                     QStringLiteral(" ")));
    EXPECT_TRUE(appels[0].endsWith(QStringLiteral("|") + Ressources::Texte(3398) + QStringLiteral("|Options.dat")));
    EXPECT_EQ(appels[1], Ressources::Texte(4100) + QStringLiteral("|") + Ressources::Texte(2080) + QStringLiteral("|"));
}

}  // namespace

}  // namespace essai_jeux

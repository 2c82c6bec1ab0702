// The options file: layout, round trip, partial reads, short and damaged files.

#include "options/OptionsFichier.h"
#include "test_optionsfichier_outils.h"

#include "core/Commandes.h"
#include "core/LigneCommande.h"

#include <QFileInfo>

namespace essai_optionsfichier {

using essai::DossiersEssai;

namespace {

// First line (0-based, file without title line) of each group of a complete file.
constexpr int kGroupe6 = 455, kGroupe7 = 602, kGroupe8 = 735, kGroupe9 = 745, kGroupe11 = 1173,
              kGroupe12 = 1273, kGroupe14 = 1384;

// Adds nothing to DossiersEssai; it only gives these tests their own suite name. googletest builds
// a new fixture object for each test, so any state that must not leak lives either there or in
// globals that a test puts back itself.
class FichierOptions : public DossiersEssai {};

TEST_F(FichierOptions, AllerRetourRendLesMemesTableaux) {
    essai::RemplirOptions(7);
    const QString chemin = Options() + QStringLiteral("Options03.opt");
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, chemin, true));
    // Taken after the write, not before, because writing also changes the arrays: it sets
    // OptCouleur[0], and it can fill an empty string option (see the level 3 test below).
    auto attendu = InstantaneOptions::Prendre();
    attendu.Int[0] = -1;                    // a complete read marks the file as going on
    EXPECT_EQ(attendu.Couleur[0], 11111111);  // set as the write's format marker
    EXPECT_EQ(Lignes(chemin).size(), OPNEW::kLignesFichierComplet + 1);

    // Without this second fill, values left in memory would pass for values read from the file.
    essai::RemplirOptions(3);   // other values everywhere
    const auto avant = InstantaneOptions::Prendre();
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, chemin, false));
    auto lu = InstantaneOptions::Prendre();
    // OptInt2(130..139) are written but never taken back.
    for (int i = 130; i <= 139; ++i) {
        EXPECT_EQ(lu.Int2[i], avant.Int2[i]);
        // Once a slot is known to have kept its value from before the read, it is aligned with the
        // expected snapshot, so that one comparison can cover all the rest.
        lu.Int2[i] = attendu.Int2[i];
    }
    EXPECT_TRUE(lu == attendu);
    EXPECT_EQ(OptReel[48], 150.0);
    EXPECT_EQ(OptStr[12], attendu.Str[12]);   // commas and quotes of a text survive
}

TEST_F(FichierOptions, TitreSelonLeNomDuFichierEnMajuscules) {
    essai::RemplirOptions(1);
    struct Cas { const char* nom; bool titre; };
    // The lower-case "jeu.opt" must get a title although the rule looks for upper-case text, and
    // ".bak2" must not get one. The title adds exactly one line in front, which shifts every group
    // start by one in such files.
    for (const Cas& c : {Cas{"jeu.opt", true}, Cas{"Options.tmp", true}, Cas{"Options.dat", false},
                         Cas{"Options.bak2", false}}) {
        const QString chemin = Options() + QString::fromLatin1(c.nom);
        ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, chemin, true)) << c.nom;
        const auto lignes = Lignes(chemin);
        EXPECT_EQ(lignes.size(), OPNEW::kLignesFichierComplet + (c.titre ? 1 : 0)) << c.nom;
        EXPECT_EQ(lignes[0].startsWith("\"Jeu 1\""), c.titre) << c.nom;
    }
}

TEST_F(FichierOptions, FichierArreteApresLePremierGroupe) {
    essai::RemplirOptions(2);
    const QString chemin = Options() + QStringLiteral("Options.dat");
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, chemin, true));
    Tronquer(chemin, 120);
    essai::RemplirOptions(5);
    OptInt2[150] = 12;   // an old colour code of the palette
    OptInt2[151] = 40;   // not a palette number: dark grey
    const auto avant = InstantaneOptions::Prendre();
    EXPECT_FALSE(OPNEW::LireEcrireFichierOptions(0, chemin, false));
    // 0 here, against -1 after a complete read: slot 0 tells the two outcomes apart.
    EXPECT_EQ(OptInt[0], 0);
    // A file that stops this early leaves the array at regular steps of 30, from 0 at index 0 to
    // 360 at index 12. These multiples are exact in float, so plain equality is enough.
    for (int i = 0; i <= 12; ++i) EXPECT_EQ(OptZod[i], 30.0f * i);
    // The colours missing from the file are derived from OptInt2 at the same index: code 12 in
    // slot 150 gives 0x0000FF, and 40 in slot 151 falls back to grey.
    EXPECT_EQ(OptCouleur[150], 0x0000FF);
    EXPECT_EQ(OptCouleur[151], 0x808080);
    EXPECT_EQ(OptSimple, avant.Simple);
    EXPECT_EQ(OptStr, avant.Str);
    EXPECT_EQ(OptReel, avant.Reel);
    // Slots past the cut keep what memory held. The loop starts at 121, so slot 120, right at the
    // cut, is not checked.
    for (int i = 121; i <= 500; ++i) ASSERT_EQ(OptInt[i], avant.Int[i]);
    EXPECT_TRUE(OPNEW::DerniereLectureIncomplete());
}

TEST_F(FichierOptions, FichierArreteApresLeGroupe8EstCompletEtGardeUneCopieUneFois) {
    essai::RemplirOptions(4);
    const QString chemin = Options() + QStringLiteral("Options.dat");
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, chemin, true));
    Tronquer(chemin, kGroupe9);
    EXPECT_TRUE(OPNEW::LireEcrireFichierOptions(0, chemin, false));
    const QString ancien = DossierAppData + QStringLiteral("Options.dat.old");
    ASSERT_TRUE(QFileInfo::exists(ancien));
    EXPECT_EQ(Lignes(ancien).size(), kGroupe9);
    // Only once: a later incomplete read leaves the first copy.
    Tronquer(chemin, 200);
    OPNEW::LireEcrireFichierOptions(0, chemin, false);
    // The copy still has 745 lines and not 200: an existing .old file is not replaced by a more
    // damaged one.
    EXPECT_EQ(Lignes(ancien).size(), kGroupe9);
}

TEST_F(FichierOptions, MarqueurDeCouleurFauxSauteLePremierBloc) {
    essai::RemplirOptions(6);
    const QString chemin = Options() + QStringLiteral("Options.dat");
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, chemin, true));
    const auto ecrit = InstantaneOptions::Prendre();
    // The marker becomes 0; the rest of the first block is left out: the second block follows.
    QList<QByteArray> l = Lignes(chemin);
    // The carriage return is given here because the loop below adds only the line feed.
    l[kGroupe6] = "0\r";
    l.erase(l.begin() + kGroupe6 + 1, l.begin() + kGroupe7);
    {
        // The inner block closes the file, and so flushes its buffer, before the read below opens
        // the same path.
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const QByteArray& x : l) f.write(x + "\n");
    }
    essai::RemplirOptions(9);
    const auto avant = InstantaneOptions::Prendre();
    OPNEW::LireEcrireFichierOptions(0, chemin, false);
    EXPECT_EQ(OptCouleur[0], 0);
    // With a marker other than 11111111, the reader must neither load the first block nor consume
    // lines for it. Skipping 146 lines anyway would put the second block and the strings after it
    // out of step.
    for (int i = 1; i <= 146; ++i) ASSERT_EQ(OptCouleur[i], avant.Couleur[i]) << i;
    for (int i = 147; i <= 279; ++i) ASSERT_EQ(OptCouleur[i], ecrit.Couleur[i]) << i;
    EXPECT_EQ(OptStr[35], ecrit.Str[35]);
}

TEST_F(FichierOptions, LectureDeLaPartieGraphiqueOuTechnique) {
    essai::RemplirOptions(11);
    const QString chemin = Options() + QStringLiteral("Options07.opt");
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, chemin, true));
    const auto fichier = InstantaneOptions::Prendre();
    for (int16_t mode : {1, 2}) {
        // Fill 20 differs from fill 11 in the file, so each check below can tell a loaded slot
        // from one left alone.
        essai::RemplirOptions(20);
        OptCouleur[0] = 0;   // a stale marker in memory does not stop a technical read
        const auto avant = InstantaneOptions::Prendre();
        EXPECT_TRUE(OPNEW::LireEcrireFichierOptions(mode, chemin, false));
        // Mode 1 reads the graphic part and mode 2 the technical part. A check written "g ?
        // fichier : avant" names a graphic slot, and the reverse order a technical one.
        const bool g = mode == 1;
        EXPECT_EQ(OptReel[47], g ? fichier.Reel[47] : avant.Reel[47]);
        EXPECT_EQ(OptReel[12], g ? avant.Reel[12] : fichier.Reel[12]);
        EXPECT_EQ(OptReel[130], g ? avant.Reel[130] : fichier.Reel[130]);
        EXPECT_EQ(OptCouleur[200], g ? fichier.Couleur[200] : avant.Couleur[200]);
        EXPECT_EQ(OptMiPoints[5], g ? fichier.MiPoints[5] : avant.MiPoints[5]);
        EXPECT_EQ(OptSimple, g ? avant.Simple : fichier.Simple);
        EXPECT_EQ(OptZod, g ? avant.Zod : fichier.Zod);
        EXPECT_EQ(OptPointsDef, g ? avant.PointsDef : fichier.PointsDef);
        EXPECT_EQ(OptTitre, fichier.Titre);   // the title is taken in every mode
        // Slots of each graphic set and of the technical part.
        EXPECT_EQ(OptInt[18], g ? fichier.Int[18] : avant.Int[18]);
        EXPECT_EQ(OptInt[276], g ? fichier.Int[276] : avant.Int[276]);
        // Slots 17 and 18 are neighbours in different parts, as are OptInt2 slots 200 and 201
        // below. The split goes slot by slot, so moving an index by one changes which read loads
        // it.
        EXPECT_EQ(OptInt[17], g ? avant.Int[17] : fichier.Int[17]);
        EXPECT_EQ(OptInt[300], g ? avant.Int[300] : fichier.Int[300]);
        EXPECT_EQ(OptStr[99], g ? fichier.Str[99] : avant.Str[99]);
        EXPECT_EQ(OptStr[8], g ? avant.Str[8] : fichier.Str[8]);
        EXPECT_EQ(OptInt2[200], g ? fichier.Int2[200] : avant.Int2[200]);
        EXPECT_EQ(OptInt2[201], g ? avant.Int2[201] : fichier.Int2[201]);
        // Belongs to neither part: it lies in the range 130 to 139, which a full read does not
        // take back either.
        EXPECT_EQ(OptInt2[135], avant.Int2[135]);
    }
}

TEST_F(FichierOptions, AppelsRefuses) {
    essai::RemplirOptions(1);
    const QString chemin = Options() + QStringLiteral("Options.dat");
    {
        Messages::Enregistreur boites;
        // Only mode 0 may write. A partial mode is refused with a message, and before any file is
        // created.
        EXPECT_FALSE(OPNEW::LireEcrireFichierOptions(1, chemin, true));
        EXPECT_FALSE(OPNEW::LireEcrireFichierOptions(2, chemin, true));
        EXPECT_EQ(boites.textes, QStringList({"incorrect Opt Graf/Tech", "incorrect Opt Graf/Tech"}));
        EXPECT_FALSE(QFileInfo::exists(chemin));
    }
    // A name needs a non-empty extension: both no dot at all and a final dot with nothing after it
    // are refused.
    EXPECT_FALSE(OPNEW::LireEcrireFichierOptions(0, Options() + QStringLiteral("Options"), true));
    EXPECT_FALSE(OPNEW::LireEcrireFichierOptions(0, Options() + QStringLiteral("Options."), true));
    AccesOptionsSuspendu = true;
    EXPECT_FALSE(OPNEW::LireEcrireFichierOptions(0, chemin, true));
    // Each blocking condition is lifted before the next one is tried; otherwise a later refusal
    // could come from the earlier cause.
    AccesOptionsSuspendu = false;
    DialogueEnApercu = 262;
    EXPECT_FALSE(OPNEW::LireEcrireFichierOptions(0, chemin, true));
    DialogueEnApercu = 254;
    CommandePrecedente = 106;
    CommandeCourante = 535;
    EXPECT_FALSE(OPNEW::LireEcrireFichierOptions(0, chemin, true));
    EXPECT_FALSE(QFileInfo::exists(chemin));
    // Only the current command changes, while CommandePrecedente stays at 106. The write now
    // passes, so it was the pair 106 then 535 that blocked it, not 106 alone.
    CommandeCourante = 127;
    EXPECT_TRUE(OPNEW::LireEcrireFichierOptions(0, chemin, true));
    // A suspended read leaves the arrays alone.
    const auto avant = InstantaneOptions::Prendre();
    essai::RemplirOptions(2);
    const auto autres = InstantaneOptions::Prendre();
    AccesOptionsSuspendu = true;
    EXPECT_FALSE(OPNEW::LireEcrireFichierOptions(0, chemin, false));
    EXPECT_TRUE(InstantaneOptions::Prendre() == autres);
    // Guards the check above: if both fills gave the same values, an unchanged array would prove
    // nothing.
    EXPECT_FALSE(InstantaneOptions::Prendre() == avant);
}

TEST_F(FichierOptions, LeFichierDOrigineNEstJamaisEcrit) {
    essai::RemplirOptions(1);
    // The name is in lower case, while the tests of the options cycle create the factory file as
    // Options.Bak.
    EXPECT_FALSE(OPNEW::LireEcrireFichierOptions(0, DossierProgramme + QStringLiteral("options.bak"), true));
    EXPECT_FALSE(QFileInfo::exists(DossierProgramme + QStringLiteral("options.bak")));
}

TEST_F(FichierOptions, ReelsTropGrandsEtNombresMalFormes) {
    essai::RemplirOptions(1);
    const QString chemin = Options() + QStringLiteral("Options.dat");
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, chemin, true));
    RemplacerLigne(chemin, kGroupe11 + 4, "12000");
    RemplacerLigne(chemin, kGroupe12 + 20, "12000");
    RemplacerLigne(chemin, kGroupe11 + 5, ".25");
    RemplacerLigne(chemin, kGroupe11 + 6, "-1.5E+2");
    RemplacerLigne(chemin, 10, "douze");      // a malformed integer: the slot keeps its value
    RemplacerLigne(chemin, 11, "40000");      // out of the 16-bit range
    OptInt[10] = 77;
    OptInt[11] = 78;
    // Bad numbers do not make the read fail; they only affect their own slots.
    EXPECT_TRUE(OPNEW::LireEcrireFichierOptions(0, chemin, false));
    EXPECT_EQ(OptReel[4], 0.0);
    EXPECT_EQ(OptReel[120], 12000.0);
    EXPECT_EQ(OptReel[5], 0.25);
    EXPECT_EQ(OptReel[6], -150.0);
    EXPECT_EQ(OptInt[10], 77);
    EXPECT_EQ(OptInt[11], 78);
}

TEST_F(FichierOptions, AncienBlocDeReelsSansGroupe12) {
    essai::RemplirOptions(1);
    const QString chemin = Options() + QStringLiteral("Options.dat");
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, chemin, true));
    // A file of a version that kept only OptReel(0..99): slot 48 below 100, no group 12.
    QList<QByteArray> l = Lignes(chemin);
    l[kGroupe11 + 48] = "90\r";
    l[kGroupe11 + 86] = "8.5\r";
    l[kGroupe11 + 98] = "9.5\r";
    // Group 12 is 51 lines, 1273 to 1323, for slots 100 to 150.
    l.erase(l.begin() + kGroupe12, l.begin() + kGroupe12 + 51);
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const QByteArray& x : l) f.write(x + "\n");
    }
    const auto ecrit = InstantaneOptions::Prendre();
    // A non-zero value, so that the 0 expected below shows that the read clears slots the old file
    // does not have.
    OptReel[103] = 55;
    EXPECT_TRUE(OPNEW::LireEcrireFichierOptions(0, chemin, false));
    EXPECT_EQ(OptReel[86], 0.0);
    EXPECT_EQ(OptReel[87], 8.5);
    EXPECT_EQ(OptReel[99], 9.5);
    EXPECT_EQ(OptReel[103], 0.0);
    // The 90 is not kept: slot 48 is brought back to 150, so the options are in the present layout
    // once read.
    EXPECT_EQ(OptReel[48], 150.0);
    EXPECT_EQ(OptStr[60], ecrit.Str[60]);            // group 13 still in place
    EXPECT_EQ(OptMiPoints[3], ecrit.MiPoints[3]);
}

TEST_F(FichierOptions, PartieGraphiqueDUnFichierSansGroupe12) {
    essai::RemplirOptions(1);
    const QString chemin = Options() + QStringLiteral("Options02.opt");
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, chemin, true));
    const auto ecrit = InstantaneOptions::Prendre();
    QList<QByteArray> l = Lignes(chemin);
    const int decalage = 1;   // title line
    // A graphic read must take the 90 into account as well, even though it leaves technical reals
    // alone. If it still skipped 51 lines for group 12, the strings and midpoints checked below
    // would come from the wrong lines.
    l[decalage + kGroupe11 + 48] = "90\r";
    l.erase(l.begin() + decalage + kGroupe12, l.begin() + decalage + kGroupe12 + 51);
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const QByteArray& x : l) f.write(x + "\n");
    }
    essai::RemplirOptions(2);
    OPNEW::LireEcrireFichierOptions(1, chemin, false);
    EXPECT_EQ(OptStr[45], ecrit.Str[45]);            // graphic strings after the real options
    EXPECT_EQ(OptMiPoints[9], ecrit.MiPoints[9]);
}

TEST_F(FichierOptions, LectureVbDesElements) {
    essai::RemplirOptions(1);
    const QString chemin = Options() + QStringLiteral("Options.dat");
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, chemin, true));
    // A quoted item is the text up to its closing quote; a string option is its whole line.
    RemplacerLigne(chemin, kGroupe14, "\"0101\" reste");
    RemplacerLigne(chemin, kGroupe8, "\"a, \"b\", c\"");
    // Lines from 1126 on hold OptPointsDef, so this is slot 2. Doubled quotes inside a quoted item
    // stand for one quote, which gives -12,"X",3 with its commas kept.
    RemplacerLigne(chemin, 1126 + 2, "\"-12,\"\"X\"\",3\"");
    QStringList champs;
    OptionsVoisins::services.LirePointListe = [&](const QStringList& c) { champs = c; };
    EXPECT_TRUE(OPNEW::LireEcrireFichierOptions(0, chemin, false));
    EXPECT_EQ(OptMiPoints[0], QStringLiteral("0101"));
    // Only the outer quotes are removed. Stopping at the first inner quote, as for OptMiPoints
    // above, would cut the text to "a, ".
    EXPECT_EQ(OptStr[31], QStringLiteral("a, \"b\", c"));
    EXPECT_EQ(OptPointsDef[2], QStringLiteral("-12,\"X\",3"));
    // A full read also sets the start code from slot 239; the last test of this suite shows what
    // takes precedence over it.
    EXPECT_EQ(CodeDemarrage, OptInt[239]);
}

TEST_F(FichierOptions, ChaineDuNiveau3VideePrendCelleDuNiveau2) {
    essai::RemplirOptions(1);
    OptStr[20].clear();
    const QString chemin = Options() + QStringLiteral("Options.dat");
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, chemin, true));
    // There is no read in between: the write itself fills the empty slot 20 from slot 11 in
    // memory, so saving is not free of effects on the arrays.
    EXPECT_EQ(OptStr[20], OptStr[11]);
}

TEST_F(FichierOptions, OptionsDatSemeDepuisLeDossierProgramme) {
    essai::RemplirOptions(8);
    const QString autre = DossierTemp + QStringLiteral("x.tmp");
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, autre, true));
    // The program folder's copy becomes the options folder's Options.dat on the next call.
    const QByteArray octets = [&] { QFile f(autre); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    {
        QFile f(DossierProgramme + QStringLiteral("Options.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    // The call names another file and only reads, yet it still creates Options.dat, because the
    // seeding happens on the way into any such access.
    OPNEW::LireEcrireFichierOptions(0, autre, false);
    EXPECT_TRUE(QFileInfo::exists(Options() + QStringLiteral("Options.dat")));
}

// The start code after a read: a code the user gave this run (typed in the advanced options, or
// on the command line) is kept; only without one does the code stored in the file hold.
TEST_F(FichierOptions, AReadKeepsTheStartCodeOfTheCommandLineAndOfTheSession) {
    // "Not given" is 0 for the command line but -1 for the session. With 360, 174 and 348 the
    // session's 174 wins; without it 360 wins, and 348 holds only when both are absent.
    struct Cas {
        const char* nom;
        int32_t ligne, session;
        int16_t stocke;
        int32_t attendu;
    } cas[] = {
        {"nothing given: the stored code", 0, -1, 348, 348},
        {"nothing given, nothing stored", 0, -1, 0, 0},
        {"command line over the stored code", 360, -1, 348, 360},
        {"command line, nothing stored", 227, -1, 0, 227},
        {"session over both", 360, 174, 348, 174},
        {"session over the stored code", 0, 174, 348, 174},
    };
    // These are globals that outlive the fixture, so they are saved here and put back after the
    // loop; a code left behind would override the stored one in later tests.
    const int32_t ligneAvant = CodeDemarrageInitial, sessionAvant = OPNEW::CodeDemarrageSession;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        essai::RemplirOptions(1);
        OptInt[239] = c.stocke;
        const QString chemin = Options() + QStringLiteral("Depart.opt");
        ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, chemin, true));
        CodeDemarrageInitial = c.ligne;
        OPNEW::CodeDemarrageSession = c.session;
        CodeDemarrage = c.ligne;   // the start-up sets it from the command line first
        OPNEW::LireEcrireFichierOptions(0, chemin, false);
        EXPECT_EQ(CodeDemarrage, c.attendu);
        // An override changes CodeDemarrage only. If it also reached slot 239, the next save would
        // make a code meant for one run permanent.
        EXPECT_EQ(OptInt[239], c.stocke) << "the stored code is read back unchanged";
    }
    CodeDemarrageInitial = ligneAvant;
    OPNEW::CodeDemarrageSession = sessionAvant;
    CodeDemarrage = 0;
}

}  // namespace

}  // namespace essai_optionsfichier

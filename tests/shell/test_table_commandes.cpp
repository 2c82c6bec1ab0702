// The command table: which commands can run now, with which title text and palette group.

#include "common/LangueChargee.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/GestionLangue.h"
#include "shell/TableCommandes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_table_commandes {

namespace {

// Puts back every global the command table reads.
class TableCommandesTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so the members hold the values found
    // just before that test. After saving them, SetUp gives a neutral start: start codes 0,
    // drawing type 0 and no palette group.
    void SetUp() override
    {
        m_code = CodeDemarrage;
        m_codeInitial = CodeDemarrageInitial;
        m_dessin = TypeDessinCarte;
        m_onglets = PaletteOnglets;
        m_opt92 = OptInt[92];
        m_tableur = CheminTableur;
        m_traitement = CheminTraitementTexte;
        m_fenetre = CommandeFenetre;
        m_hlv = LangueModuleHlv;
        m_textes = LangueTextes;
        m_documents = DossierDocuments;
        // Both start codes are cleared because some conditions accept either one; a leftover value
        // in one of them could make a command available by itself.
        CodeDemarrage = CodeDemarrageInitial = 0;
        TypeDessinCarte = 0;
        // -1 stands for "no group written": the table below expects it for commands that leave the
        // group alone.
        GroupePaletteCommande = -1;
    }
    void TearDown() override
    {
        CodeDemarrage = m_code;
        CodeDemarrageInitial = m_codeInitial;
        TypeDessinCarte = m_dessin;
        PaletteOnglets = m_onglets;
        OptInt[92] = m_opt92;
        CheminTableur = m_tableur;
        CheminTraitementTexte = m_traitement;
        CommandeFenetre = m_fenetre;
        LangueModuleHlv = m_hlv;
        LangueTextes = m_textes;
        DossierDocuments = m_documents;
        // The hooks are emptied rather than restored, so a test that needs one has to install it
        // itself.
        TableCommandes::Services = {};
        GroupePaletteCommande = -1;
        ::TitreCommande = 0;
    }

private:
    int32_t m_code = 0, m_codeInitial = 0;
    int16_t m_dessin = 0, m_opt92 = 0, m_fenetre = 0, m_hlv = 0, m_textes = 0;
    bool m_onglets = false;
    QString m_tableur, m_traitement, m_documents;
};

// One question to the table and the three answers expected: the returned availability, the title
// number and the palette group.
struct Cas {
    const char* quoi;
    int32_t commande;
    int32_t code;          // start code
    bool disponible;
    int32_t titre;
    int16_t groupe;        // GroupePaletteCommande after the call (-1 left unchanged)
};

// AS1FO::TitreCommande returns the availability and also writes two globals, ::TitreCommande and
// GroupePaletteCommande. The function and the title global share a name, hence the leading :: on
// the global.
TEST_F(TableCommandesTest, AnswersAvailabilityTitleAndGroupByCommand)
{
    // The French texts have to be loaded first, since a command whose title text is empty is
    // refused whatever its row says.
    LangueChargee fr(1, QStringLiteral("FR"));
    ASSERT_TRUE(fr.charge());
    // Several rows pair a refusal with a title: command 191 under start code 0 is unavailable yet
    // still gives title 2464 and group 13. Numbers without a row, such as 1, 1000 and -3, give
    // false and title 0.
    const Cas cas[] = {
        {"natal chart", 78, 0, true, 1087, -1},
        {"no command", 0, 0, true, 0, -1},
        {"always available without text", 126, 0, true, 0, -1},
        {"always available without text", 63, 0, true, 0, -1},
        {"number without a row", 1, 0, false, 0, -1},
        {"number past the table", 1000, 0, false, 0, -1},
        {"negative number", -3, 0, false, 0, -1},
        {"save of external positions, start code 0", 191, 0, false, 2464, 13},
        {"save of external positions, start code 44", 191, 44, true, 2464, 13},
        {"option-set item shares the row of 269", 950, 0, true, 1075, -1},
        {"option-set item 901", 901, 0, true, 1075, -1},
        {"the row 269 itself", 269, 0, true, 1075, -1},
        {"solar return in mundo", 494, 0, true, 4473, -1},
        {"solar return in mundo, start code 189", 494, 189, true, 4570, -1},
        {"previous chart", 214, 0, true, 0, -1},
        {"next chart", 244, 0, true, 0, -1},
        {"previous chart (palette)", 605, 0, true, 0, -1},
        {"next chart (palette)", 606, 0, true, 0, -1},
        {"recent chart", 480, 0, true, 0, -1},
        {"recent chart", 489, 0, true, 0, -1},
        {"never available", 271, 0, false, 2268, -1},
        {"never available", 587, 0, false, 1001, -1},
        {"start code -1 only", 350, 0, false, 1299, -1},
        {"start code -1 only", 350, -1, true, 1299, -1},
        {"every start code but -1", 351, 0, true, 1101, -1},
        {"every start code but -1", 351, -1, false, 1101, -1},
        {"start code 85 or 86", 492, 86, true, 4397, -1},
        {"start code 85 or 86", 492, 87, false, 4397, -1},
        {"palette group 23", 509, 0, true, 1001, 23},
        {"palette group 0", 174, 0, true, 4477, 0},
        {"text module placeholder", 323, 0, true, 1156, -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.quoi << ": command " << c.commande << ", start code " << c.code);
        CodeDemarrage = c.code;
        // Both outputs get a marker before each call. A group still at -1 shows that the call did
        // not touch it, while the title marker 777 is expected in no row, so the call has to write
        // the title every time, even as 0.
        GroupePaletteCommande = -1;
        ::TitreCommande = 777;
        EXPECT_EQ(AS1FO::TitreCommande(c.commande), c.disponible);
        EXPECT_EQ(::TitreCommande, c.titre);
        EXPECT_EQ(GroupePaletteCommande, c.groupe);
    }
    // The last row of the loop may leave another start code behind, so it goes back to 0 before
    // the title number is turned into its French text.
    CodeDemarrage = 0;
    AS1FO::TitreCommande(78);
    EXPECT_EQ(Ressources::TexteLong(::TitreCommande), QString::fromUtf8("Thème Natal"));
}

TEST_F(TableCommandesTest, ConditionsOnTheProgramState)
{
    LangueChargee fr(1, QStringLiteral("FR"));
    ASSERT_TRUE(fr.charge());
    // Not with a dial drawing type.
    TypeDessinCarte = 13;
    // Type 13 refuses both commands; type 1 below shows that 39 depends on the drawing type and
    // not on a missing text.
    EXPECT_FALSE(AS1FO::TitreCommande(39));
    EXPECT_FALSE(AS1FO::TitreCommande(251));
    TypeDessinCarte = 1;
    EXPECT_TRUE(AS1FO::TitreCommande(39));
    // The tabbed palette.
    PaletteOnglets = false;
    EXPECT_FALSE(AS1FO::TitreCommande(129));
    PaletteOnglets = true;
    EXPECT_TRUE(AS1FO::TitreCommande(343));
    // The school presets 897 to 899.
    OptInt[92] = 896;
    // 896 lies just under the accepted range and 899 is its upper end, so the two checks hold the
    // limits from both sides.
    EXPECT_FALSE(AS1FO::TitreCommande(561));
    OptInt[92] = 899;
    EXPECT_TRUE(AS1FO::TitreCommande(561));
    // Outside programs.
    CheminTableur.clear();
    // An empty path means that no program is set. Both paths are cleared first because the machine
    // running the test may have its own.
    CheminTraitementTexte.clear();
    EXPECT_FALSE(AS1FO::TitreCommande(467));
    EXPECT_FALSE(AS1FO::TitreCommande(381));
    CheminTableur = QStringLiteral("/usr/bin/localc");
    CheminTraitementTexte = QStringLiteral("/usr/bin/lowriter");
    EXPECT_TRUE(AS1FO::TitreCommande(467));
    EXPECT_TRUE(AS1FO::TitreCommande(381));
    // The special statistics follow the start code or the one of the command line.
    EXPECT_FALSE(AS1FO::TitreCommande(598));
    // Each start code is set to 819 while the other is 0, which proves that either one is enough.
    CodeDemarrageInitial = 819;
    EXPECT_TRUE(AS1FO::TitreCommande(598));
    CodeDemarrageInitial = 0;
    CodeDemarrage = 819;
    EXPECT_TRUE(AS1FO::TitreCommande(598));
    CodeDemarrage = 0;
    // School presets and PDF documents come from their owners.
    EXPECT_FALSE(AS1FO::TitreCommande(272));
    EXPECT_FALSE(AS1FO::TitreCommande(435));
    // Until these hooks are set, both commands are refused, as the two checks above show. TearDown
    // removes the hooks.
    TableCommandes::Services.EcolesDisponibles = [] { return true; };
    TableCommandes::Services.NombreDocumentsPdf = [] { return 2; };
    EXPECT_TRUE(AS1FO::TitreCommande(272));
    EXPECT_TRUE(AS1FO::TitreCommande(435));
}

// No LangueChargee is created here on purpose: the test needs title numbers whose texts are empty.
TEST_F(TableCommandesTest, AnEmptyTextSwitchesTheCommandOffUnlessStartCode33)
{
    // Without the texts of a language every title text is empty.
    EXPECT_FALSE(AS1FO::TitreCommande(78));
    // The title number is written even though the command is refused, so a caller cannot take a
    // nonzero title as a sign of availability.
    EXPECT_EQ(::TitreCommande, 1087);
    CodeDemarrage = 33;
    // Start code 33 lifts the demand for a title text; the number and the empty text are the same
    // as before.
    EXPECT_TRUE(AS1FO::TitreCommande(78));
    // Commands without a title text do not depend on the language.
    CodeDemarrage = 0;
    EXPECT_TRUE(AS1FO::TitreCommande(214));
}

// Makes an empty file together with its missing parent folders. ASSERT_TRUE leaves only this
// helper when it fails, not the test that called it, so that test goes on with a failure recorded.
void Creer(const QString& chemin)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << chemin.toStdString();
}

// A refresh round looks at the disk once per file condition; outside a round every question
// looks again, so a file added is seen at once.
TEST_F(TableCommandesTest, ARefreshRoundLooksForEachFileOnce)
{
    LangueChargee fr(1, QStringLiteral("FR"));
    ASSERT_TRUE(fr.charge());
    QTemporaryDir programme, documents;
    ASSERT_TRUE(programme.isValid() && documents.isValid());
    // The folder globals end with a slash because file names are appended to them directly.
    DossierProgramme = programme.path() + u'/';
    DossierDocuments = documents.path() + u'/';
    LangueTextes = 1;
    {
        // The round lasts as long as this object, so the inner block marks its limits. Moving the
        // object out of the block would make the last check of the test run inside the round.
        const TableCommandes::TourneeFichiers tournee;
        // This first question stores "absent" for the file, and the stored answer survives the
        // creation of the file just after it.
        EXPECT_FALSE(AS1FO::TitreCommande(417));
        Creer(DossierProgramme + QStringLiteral("TipFR.txt"));
        EXPECT_FALSE(AS1FO::TitreCommande(417)) << "the round keeps its first answer";
        // Forgetting the stored answers makes the next question look at the disk again without
        // ending the round.
        TableCommandes::OublierFichiers();
        EXPECT_TRUE(AS1FO::TitreCommande(417));
    }
    // The round has ended with its block, so the removal shows at once, with no call to
    // OublierFichiers.
    QFile::remove(DossierProgramme + QStringLiteral("TipFR.txt"));
    EXPECT_FALSE(AS1FO::TitreCommande(417)) << "no round: the disk is asked again";
}

// Each command is asked before and after its file is created. The files pile up in the two
// temporary folders as the test goes on, so the order of the steps matters: a file created earlier
// could make a later refusal fail.
TEST_F(TableCommandesTest, CommandsOfDocumentsNeedTheirFile)
{
    LangueChargee fr(1, QStringLiteral("FR"));
    ASSERT_TRUE(fr.charge());
    QTemporaryDir programme, documents;
    ASSERT_TRUE(programme.isValid() && documents.isValid());
    DossierProgramme = programme.path() + u'/';
    DossierDocuments = documents.path() + u'/';
    // Text language 1 goes with the FR ending of the file names below.
    LangueTextes = 1;
    EXPECT_FALSE(AS1FO::TitreCommande(417));
    Creer(DossierProgramme + QStringLiteral("tipfr.TXT"));
    EXPECT_TRUE(AS1FO::TitreCommande(417)) << "names compared without case";
    // Course of the texts' language.
    EXPECT_FALSE(AS1FO::TitreCommande(392));
    Creer(DossierProgramme + QStringLiteral("TlmLecFR.dat"));
    EXPECT_TRUE(AS1FO::TitreCommande(392));
    // Author texts; start code 294 does not look for them.
    EXPECT_FALSE(AS1FO::TitreCommande(421));
    // No author text exists yet, so only the start code can make 421 available.
    CodeDemarrage = 294;
    EXPECT_TRUE(AS1FO::TitreCommande(421));
    // Back to 0, or the checks of 421 below would pass without any file.
    CodeDemarrage = 0;
    // The natal module as the texts find it: the user's edited copy, or the program's own RTF.
    Creer(DossierDocuments + QStringLiteral("Velmor_Rtf/NatalVelmorFR.rtf"));
    EXPECT_TRUE(AS1FO::TitreCommande(421)) << "the user's copy in Velmor_Rtf counts";
    EXPECT_FALSE(AS1FO::TitreCommande(422));
    // This file serves 422 alone: 421 already has the natal module, and 423 stays refused with
    // both files present.
    Creer(DossierProgramme + QStringLiteral("ComparaisonVelmorFR.rtf"));
    EXPECT_TRUE(AS1FO::TitreCommande(422));
    EXPECT_FALSE(AS1FO::TitreCommande(423)) << "the module of another text does not count";
    // Monomer degrees: a MONO_ file and the French interface.
    Creer(DossierProgramme + QStringLiteral("MONO_Belier.rii"));
    EXPECT_TRUE(AS1FO::TitreCommande(425));
    // Midpoint texts of the language, or the English ones under start code 252.
    Creer(DossierProgramme + QStringLiteral("HlvTxAUS.dat"));
    // The file present is the AUS one, which does not count for French texts; only start code 252
    // accepts it. The BFR file then serves start code 0.
    EXPECT_FALSE(AS1FO::TitreCommande(463));
    CodeDemarrage = 252;
    EXPECT_TRUE(AS1FO::TitreCommande(463));
    CodeDemarrage = 0;
    Creer(DossierProgramme + QStringLiteral("HlvTxBFR.dat"));
    EXPECT_TRUE(AS1FO::TitreCommande(463));
    // Planetary figures: the module language takes the texts' language when not chosen; the
    // user's copy of the module in Velmor_Rtf is enough.
    LangueModuleHlv = 0;
    // Zero means that no module language is chosen. Asking the table can fill this global, as the
    // last check of this group shows, so it is set to 0 again before later questions to keep each
    // one independent.
    EXPECT_FALSE(AS1FO::TitreCommande(506));
    Creer(DossierDocuments + QStringLiteral("Velmor_Rtf/HlvTxtFR.rtf"));
    EXPECT_TRUE(AS1FO::TitreCommande(506));
    QFile::remove(DossierDocuments + QStringLiteral("Velmor_Rtf/HlvTxtFR.rtf"));
    LangueModuleHlv = 0;
    // With the user's copy removed the command is refused again, so the success that follows comes
    // from the .dat file in the program folder.
    EXPECT_FALSE(AS1FO::TitreCommande(506));
    LangueModuleHlv = 0;
    Creer(DossierProgramme + QStringLiteral("HlvTxtFR.dat"));
    EXPECT_TRUE(AS1FO::TitreCommande(506));
    // The question itself changed the global from 0 to 1, the texts' language.
    EXPECT_EQ(LangueModuleHlv, 1);
    // Help of a text module: its three-letter code comes from the text modules.
    TableCommandes::Services.CodeModule = [](int16_t m) {
        // Only module 21 answers AST. The file ASTHelpFR.rtf therefore switches on 536, while 537
        // gets no help file from it.
        return m == 21 ? QStringLiteral("AST") : QStringLiteral("DMO");
    };
    EXPECT_FALSE(AS1FO::TitreCommande(536));
    Creer(DossierProgramme + QStringLiteral("ASTHelpFR.rtf"));
    EXPECT_TRUE(AS1FO::TitreCommande(536));
    EXPECT_FALSE(AS1FO::TitreCommande(537));
    // Strengths texts of the documents folder: either of two files.
    EXPECT_FALSE(AS1FO::TitreCommande(624));
    // One of the two accepted files is created, and that is enough.
    Creer(DossierDocuments + QStringLiteral("Velmor_Rtf/ForcesVintorFR.rtf"));
    EXPECT_TRUE(AS1FO::TitreCommande(624));
    // The manual of the language.
    EXPECT_FALSE(AS1FO::TitreCommande(527));
    // The hook gives only the file name; the file itself is looked for in the program folder.
    TableCommandes::Services.NomManuelPdf = [] { return QStringLiteral("Manuel.pdf"); };
    Creer(DossierProgramme + QStringLiteral("Manuel.pdf"));
    EXPECT_TRUE(AS1FO::TitreCommande(527));
}

TEST_F(TableCommandesTest, MonomerDegreesNeedTheFrenchInterface)
{
    // The MONO_ file exists in this test, so the refusal can only come from the interface
    // language.
    LangueChargee us(2, QStringLiteral("US"));
    ASSERT_TRUE(us.charge());
    QTemporaryDir programme;
    DossierProgramme = programme.path() + u'/';
    Creer(DossierProgramme + QStringLiteral("MONO_Aries.rii"));
    EXPECT_FALSE(AS1FO::TitreCommande(425));
}

TEST_F(TableCommandesTest, AvailableOnTheNatalChartOnly)
{
    LangueChargee fr(1, QStringLiteral("FR"));
    ASSERT_TRUE(fr.charge());
    // Command 74 in the window stands for any chart other than the natal one, which is command 78.
    CommandeFenetre = 74;
    EXPECT_FALSE(AutresCalAstronomie::DispoSurNatal(436));
    // As with the plain table question, the title is set although the answer is false.
    EXPECT_EQ(::TitreCommande, 4135);
    CommandeFenetre = 78;
    EXPECT_TRUE(AutresCalAstronomie::DispoSurNatal(436));
    // The window holds the natal chart by now and the start code is still 0 from SetUp, so it is
    // the start code that refuses 496.
    EXPECT_FALSE(AutresCalAstronomie::DispoSurNatal(496)) << "start code 159 only";
}

TEST(TableCommandesDonnees, TheShippedTableHasEveryRowAndItsFrenchCaptions)
{
    // Every row of the table is read; the rows give 404 command numbers or ranges.
    EXPECT_EQ(TableCommandes::Table().size(), 404u);
    LangueChargee fr(1, QStringLiteral("FR"));
    ASSERT_TRUE(fr.charge());
    for (const TableCommandes::Ligne& l : TableCommandes::Table()) {
        // Rows without a text number have no caption to compare, and captions opening with a
        // parenthesis are left out of the comparison.
        if (l.texte <= 0 || l.libelle.startsWith(u'(')) continue;
        SCOPED_TRACE(testing::Message() << "command " << l.premiere << " text " << l.texte);
        const QString t = Ressources::Texte(l.texte);
        // A text can hold two parts split by a bar. For a text "A|B" the caption may be "A|B", "A"
        // or "B".
        EXPECT_TRUE(t == l.libelle || t.startsWith(l.libelle + u'|') || t.endsWith(u'|' + l.libelle))
            << t.toStdString() << " / " << l.libelle.toStdString();
    }
}

TEST(TableCommandesDonnees, TheReaderReportsBrokenLinesAndKeepsTheOthers)
{
    // Three lines are good: 10, 15 and 19. The eight reported are 11 (text not a number), 12 (code
    // without a value), 13 (bad file condition), the second 10, 14 (alias to a row that does not
    // exist), 16-14 (range reversed), 17 (unknown condition) and 18 (missing columns). The header
    // and the # line are not errors.
    const QString texte = QStringLiteral(
        "commande\ttexte\tgroupe\tcondition\n"
        "# a comment\n"
        "10\t100\t\t\n"
        "11\tabc\t\t\n"
        "12\t120\t3\tcode\n"
        "13\t130\t\tfichier X:a\n"
        "10\t101\t\t\n"
        "14\t=99\t\t\n"
        "15\t=10\t\t\n"
        "16-14\t1\t\t\n"
        "17\t170\t\tbizarre 1\n"
        "18\t180\n"
        "19\t190\t2\tcode 5 ou tableur et langue 1\t5 191\tcaption\n");
    QStringList erreurs;
    const auto t = TableCommandes::LireTable(texte, &erreurs);
    // ASSERT, not EXPECT: the lines below index into t and would read past its end if rows were
    // missing.
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].premiere, 10);
    // "=10" refers to the row of command 10 instead of giving a text number.
    EXPECT_EQ(t[1].alias, 10);
    EXPECT_EQ(t[2].texteVariante, 191);
    // "et" binds tighter than "ou": the condition is a list of alternatives, each a list of terms.
    // Here they are {code 5} and {tableur, langue 1}, hence two alternatives with two terms in the
    // second.
    ASSERT_EQ(t[2].condition.size(), 2u);
    EXPECT_EQ(t[2].condition[1].size(), 2u);
    EXPECT_EQ(erreurs.size(), 8) << erreurs.join(u'\n').toStdString();
}

TEST(TableCommandesDonnees, TheReaderOfClassesReportsBrokenLines)
{
    // Only the first line of class a is kept. The four errors are 1000 (out of range), the second
    // a, the empty list of c and the reversed range 9-7.
    QStringList erreurs;
    const auto c = TableCommandes::LireClasses(QStringLiteral("classe\tcommandes\n"
                                                              "a\t1 3-5\n"
                                                              "b\t1000\n"
                                                              "a\t2\n"
                                                              "c\t\n"
                                                              "d\t9-7\n"),
                                               &erreurs);
    ASSERT_EQ(c.ensembles.size(), 1u);
    const auto& a = c.ensembles.at(QStringLiteral("a"));
    EXPECT_TRUE(a.test(1) && a.test(3) && a.test(4) && a.test(5));
    // 2 comes from the repeated line of class a, so its absence shows that a duplicate is dropped
    // and not merged.
    EXPECT_FALSE(a.test(2) || a.test(6));
    EXPECT_EQ(erreurs.size(), 4);
}

}  // namespace

}  // namespace essai_table_commandes

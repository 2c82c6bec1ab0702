// Sign boundaries, remembered chart parameters and declination toggle, keyed sections,
// dialog date fields, code lists, style and school names, the text-option switch.
#include "common/ImpressionQt.h"
#include "common/LangueChargee.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/MemoMenu.h"
#include "options/Options.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_memo {

using namespace GestionOptions;

namespace {


// Checks what the options module remembers between commands and how it reads it back: a file of
// fixed-size records, one per command, a two-byte toggle file, and text files searched by key. It
// also covers the sign boundaries and the switch that saves the text options and restores them.
// The data path goes through globals, so the tests save, overwrite the globals, load again and
// compare. The fixture sends the files to a temporary folder, clears the hooks and restores the
// options afterwards; messages are caught by a recorder where a test expects them.
class Memo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dossier.isValid());
        m_ancien = DossierDocuments;
        // The closing slash is needed because paths are made by appending a name directly to this
        // folder.
        DossierDocuments = m_dossier.path() + u'/';
        Voisins = {};
        ChoixPresentation = ChoixAspectsNiveaux = ChoixTroisiemeNiveau = ChoixReglette = RegletteAffichee = 0;
        // The same default that a new record holds, so a load that changes nothing can look like a
        // load of defaults; tests that need the difference write another value first.
        CommandeTroisiemeNiveau = 254;
        ChoixLieuxNiveaux = {-1, -1, -1, -1};
        JeuOptionsChoisi = 0;
    }
    void TearDown() override
    {
        DossierDocuments = m_ancien;
        // Releases the key file before the temporary folder is deleted, which happens only when
        // the fixture itself is destroyed.
        FichierClef.reset();
        Voisins = {};
        m_options.Remettre();
        CodeDemarrage = 0;
    }
    static QByteArray Lire(const QString& chemin)
    {
        // A file that cannot be opened gives an empty array, the same result as an empty file.
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void Ecrire(const QString& chemin, const QByteArray& o)
    {
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        QFile f(chemin);
        // A failed ASSERT leaves only this helper, not the test that called it; it compiles here
        // because the helper returns void.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(o);
    }
    static std::array<int16_t, 10> Choix()
    {
        // Ten 16-bit values, which matches a record of 20 bytes; the first five are in the order
        // of the raw bytes checked in NewMemoMenuFile.
        return {ChoixPresentation, ChoixAspectsNiveaux, ChoixTroisiemeNiveau, CommandeTroisiemeNiveau,
                ChoixLieuxNiveaux[0], ChoixLieuxNiveaux[1], ChoixLieuxNiveaux[2], ChoixLieuxNiveaux[3],
                JeuOptionsChoisi, ChoixReglette};
    }
    // The damaged-file message of the two memo files.
    static QString Endommage(const QString& chemin)
    {
        return QString::fromUtf8("Le fichier %1 est endommagé\u00a0: il est recréé avec ses valeurs par défaut.\n")
                   .arg(QFileInfo(chemin).fileName()) +
               chemin;
    }
    // Loads the French strings, since the damaged-file message is compared in French.
    LangueChargee m_langue{1, QStringLiteral("FR")};
    QTemporaryDir m_dossier;
    QString m_ancien;
    // Taken while the fixture is being built, before SetUp and the test body change any option.
    InstantaneOptions m_options = InstantaneOptions::Prendre();
};

}  // namespace

TEST_F(Memo, SignBoundaries)
{
    QString table;
    // Kind 1 fills thirteen boundaries but writes only twelve into the text, each three characters
    // wide and padded with a space; the closing 360 is left out.
    SetDivisionZodiaque(1, table);
    const float attendu[13] = {0, 24, 60, 88, 109, 144, 190, 208, 239, 269, 297, 322, 360};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(OptZod[i], attendu[i]) << i;
    EXPECT_EQ(table, QStringLiteral(" 00 24 60 88109144190208239269297322"));
    table = QStringLiteral(" 10 40 70100130160190220250280310340");
    SetDivisionZodiaque(9, table);   // another kind keeps the text given
    EXPECT_EQ(OptZod[0], 10);
    // The last boundary is the first one plus a full circle, 10 + 360.
    EXPECT_EQ(OptZod[12], 370);
    SetDivisionZodiaque(5, table);
    EXPECT_EQ(OptZod[6], 178);
    CodeDemarrage = 61;
    table = QStringLiteral("unchanged");
    // Here kind 0 gives boundaries with fractions, such as 24.40889, and leaves the text as it
    // was.
    SetDivisionZodiaque(0, table);
    EXPECT_EQ(table, QStringLiteral("unchanged"));
    EXPECT_NEAR(OptZod[11], 321.62583, 1e-3);
    EXPECT_FLOAT_EQ(OptZod[1], 24.40889f);
}

TEST_F(Memo, NewMemoMenuFile)
{
    // The second argument chooses between saving (true) and loading (false). Loading without a
    // file creates it with defaults for every command, 600 records of 20 bytes.
    MemoParametresCommande(false, false, 96);
    const QByteArray o = Lire(CheminMemoMenu());
    ASSERT_EQ(o.size(), 12000);
    EXPECT_TRUE(CheminMemoMenu().endsWith(QStringLiteral("/Velmor_Dat/MemoMenu.dat")));
    const std::array<int16_t, 10> r96{5, 2, 0, 254, -1, -1, -1, -1, 0, 0};
    EXPECT_EQ(Choix(), r96);
    struct Cas { int16_t commande, presentation, aspects; };
    for (const Cas c : {Cas{33, 1, 0}, {419, 8, 0}, {117, 5, 2}, {574, 1, 1}, {40, 1, 1}, {1, 0, 0}, {600, 0, 0}}) {
        // Command numbers start at 1, so command 33 is read at byte 640 and command 600 at 11980,
        // the last record.
        const EnregistrementMemoMenu e = EnregistrementMemoMenu::Lire(Enregistrement(o.mid((c.commande - 1) * 20, 20)));
        EXPECT_EQ(e.Presentation, c.presentation) << c.commande;
        EXPECT_EQ(e.Aspects, c.aspects) << c.commande;
        EXPECT_EQ(e.CommandeNiveau3, 254);
        EXPECT_EQ(e.Lieux[2], -1);
    }
    // Little-endian 16-bit fields: record 96 starts 05 00 02 00 00 00 FE 00 FF FF.
    EXPECT_EQ(o.mid(95 * 20, 10), QByteArray::fromHex("050002000000fe00ffff"));
}

TEST_F(Memo, RememberedChoicesRoundTrip)
{
    // The hooks stand in for the options menu: set 3 is current and the sets run from 1 to 5.
    Voisins.JeuOptionsCourant = [] { return int16_t(3); };
    Voisins.PremierJeuOptions = [] { return int16_t(1); };
    Voisins.DernierJeuOptions = [] { return int16_t(5); };
    ChoixPresentation = 6;
    ChoixAspectsNiveaux = 2;
    ChoixTroisiemeNiveau = 1;
    CommandeTroisiemeNiveau = 616;
    ChoixLieuxNiveaux = {101, -1, 102, 100};
    RegletteAffichee = 3;
    MemoParametresCommande(false, true, 74);
    // The globals are overwritten so that the values compared below can only come from the file.
    ChoixPresentation = ChoixAspectsNiveaux = ChoixTroisiemeNiveau = 0;
    CommandeTroisiemeNiveau = 0;
    ChoixLieuxNiveaux = {};
    MemoParametresCommande(false, false, 74);
    // The third-level box is kept from the file outside a panel run (0 in a new file).
    const std::array<int16_t, 10> attendu{6, 2, 0, 616, 101, -1, 102, 100, 3, 3};
    EXPECT_EQ(Choix(), attendu);
    // A remembered option set outside the menu gives the current set.
    Voisins.DernierJeuOptions = [] { return int16_t(2); };
    MemoParametresCommande(false, false, 74);
    EXPECT_EQ(JeuOptionsChoisi, 3);
    // A panel run writes the third-level box and keeps aspects, option set and strip.
    CommandesNiveaux[3] = 400;
    CommandeTroisiemeNiveau = 254;
    ChoixTroisiemeNiveau = 1;
    ChoixAspectsNiveaux = 0;
    RegletteAffichee = 0;
    MemoParametresCommande(true, true, 74);
    MemoParametresCommande(false, false, 74);
    EXPECT_EQ(ChoixTroisiemeNiveau, 1);
    EXPECT_EQ(CommandeTroisiemeNiveau, 400);
    EXPECT_EQ(ChoixAspectsNiveaux, 2);
    EXPECT_EQ(ChoixReglette, 3);
    CommandesNiveaux[3] = 345;
    // Command numbers below 1 do nothing.
    ChoixPresentation = 42;
    MemoParametresCommande(false, false, 0);
    EXPECT_EQ(ChoixPresentation, 42);
}

TEST_F(Memo, CommandsBeyondTheFileAndDamagedFiles)
{
    ChoixPresentation = 4;
    // Saving command 603 makes the file grow to 12060 bytes. The skipped record 602 must still
    // read as defaults: zero bytes alone would give a third-level command of 0, not 254.
    MemoParametresCommande(false, true, 603);
    EXPECT_EQ(Lire(CheminMemoMenu()).size(), 603 * 20);
    MemoParametresCommande(false, false, 602);
    EXPECT_EQ(ChoixPresentation, 0);
    EXPECT_EQ(CommandeTroisiemeNiveau, 254);
    MemoParametresCommande(false, false, 603);
    EXPECT_EQ(ChoixPresentation, 4);
    MemoParametresCommande(false, false, 900);   // never written: the defaults, file unchanged
    EXPECT_EQ(ChoixPresentation, 0);
    EXPECT_EQ(Lire(CheminMemoMenu()).size(), 603 * 20);

    // 130 bytes are six records and a half, so the file counts as damaged. It is reported once and
    // rebuilt, and the load goes on with the default 5 of command 96.
    Ecrire(CheminMemoMenu(), QByteArray(130, '\x07'));
    Messages::Enregistreur enr;
    MemoParametresCommande(false, false, 96);
    EXPECT_EQ(enr.textes, QStringList{Endommage(CheminMemoMenu())});
    EXPECT_EQ(enr.titres, QStringList{QStringLiteral("MemoMenu.dat")});
    EXPECT_EQ(ChoixPresentation, 5);
    EXPECT_EQ(Lire(CheminMemoMenu()).size(), 12000);
}

TEST_F(Memo, UnwritableDataFolder)
{
    Ecrire(DossierDocuments + QStringLiteral("Velmor_Dat"), QByteArray("x"));   // a file where the folder goes
    Messages::Enregistreur enr;
    // The defaults still reach the globals when the new file cannot be saved.
    MemoParametresCommande(false, false, 96);
    EXPECT_EQ(ChoixPresentation, 5);
    MemoEchelleDeclinaisons = true;
    MemoCommandeCliquee(true);
    // Each file's save fails in turn, with the folder that cannot be made.
    const QString raison =
        QStringLiteral("\ncannot create the folder ") + m_dossier.path() + QStringLiteral("/Velmor_Dat");
    // The inner parentheses keep the macro from splitting the list at its comma. The messages must
    // come in the order of the calls, the menu file first.
    EXPECT_EQ(enr.textes, (QStringList{QStringLiteral("Disque plein ?\n") + CheminMemoMenu() + raison,
                                       QStringLiteral("Disque plein ?\n") + CheminMemoClick() + raison}));
    EXPECT_EQ(enr.titres, (QStringList{QStringLiteral("MemoMenu.dat"), QStringLiteral("MemoClick.dat")}));
}

TEST_F(Memo, DeclinationToggle)
{
    // Starts from true so that the false seen afterwards must come from the call.
    MemoEchelleDeclinaisons = true;
    MemoCommandeCliquee(false);   // no file: false
    EXPECT_FALSE(MemoEchelleDeclinaisons);
    MemoEchelleDeclinaisons = true;
    MemoCommandeCliquee(true);
    // True is stored as a 16-bit -1, two FF bytes, and false as two zero bytes.
    EXPECT_EQ(Lire(CheminMemoClick()), QByteArray("\xff\xff", 2));
    MemoEchelleDeclinaisons = false;
    MemoCommandeCliquee(false);
    EXPECT_TRUE(MemoEchelleDeclinaisons);
    // An empty file is reported and recreated with false.
    Ecrire(CheminMemoClick(), QByteArray());
    Messages::Enregistreur enr;
    MemoCommandeCliquee(false);
    EXPECT_FALSE(MemoEchelleDeclinaisons);
    EXPECT_EQ(enr.textes, QStringList{Endommage(CheminMemoClick())});
    // The length is given because a plain literal would end at its first zero byte.
    EXPECT_EQ(Lire(CheminMemoClick()), QByteArray("\0\0", 2));
}

TEST_F(Memo, KeyedSections)
{
    const QString sans = m_dossier.path() + QStringLiteral("/Sans.txt");
    // None of these lines is the key ABC: the first has nothing before its colon, the second
    // differs in case and the third has no colon.
    Ecrire(sans, QByteArray(":ABC\r\nabc:1\r\nABCD\r\n"));
    EXPECT_FALSE(ChercherClefFichier(false, sans, QStringLiteral("ABC")));
    const QString chemin = m_dossier.path() + QStringLiteral("/Schemas.txt");
    // The accented letter is a single byte, not UTF-8, so reading the line back also checks the
    // decoding.
    Ecrire(chemin, QByteArray(":ABC\r\nabc:1\r\nABCD\r\nABC:xyz\r\nligne apr\xe8s\r\n"));
    // With the flag true a match leaves the file open just after the key line, and LireLigneClef
    // goes on from there until the end, where it returns false.
    ASSERT_TRUE(ChercherClefFichier(true, chemin, QStringLiteral("ABC")));
    QString ligne;
    ASSERT_TRUE(LireLigneClef(ligne));
    EXPECT_EQ(ligne, QString::fromUtf8("ligne après"));
    EXPECT_FALSE(LireLigneClef(ligne));
    // An empty key closes the file.
    EXPECT_FALSE(ChercherClefFichier(true, chemin, QString()));
    EXPECT_FALSE(FichierClef);
    Messages::Enregistreur enr;
    EXPECT_TRUE(ChercherClefFichier(false, chemin, QStringLiteral("abc")));
    // With the flag false a key that is not found stays silent, while true reports it; an absent
    // file is reported even with false.
    EXPECT_FALSE(ChercherClefFichier(false, chemin, QStringLiteral("AB C")));
    EXPECT_TRUE(enr.textes.isEmpty());
    EXPECT_FALSE(ChercherClefFichier(true, chemin, QStringLiteral("XYZ")));
    ASSERT_EQ(enr.textes.size(), 1);
    EXPECT_EQ(enr.textes[0], QStringLiteral("Impossible de trouver cette clef dans le fichier"));
    EXPECT_EQ(enr.titres[0], chemin + QStringLiteral(" : XYZ"));
    EXPECT_FALSE(ChercherClefFichier(false, chemin + QStringLiteral(".absent"), QStringLiteral("ABC")));
    ASSERT_EQ(enr.textes.size(), 2);
    EXPECT_EQ(enr.textes[1], QStringLiteral("Ce fichier est absent"));
    EXPECT_EQ(enr.titres[1], chemin + QStringLiteral(".absent"));
}

TEST_F(Memo, CodeListsAndNames)
{
    // Codes have at least two digits and each ends with a bar. A code already listed is not added
    // again, so 3 leaves 03 alone while 12 is appended.
    struct Cas { const char* liste; int16_t code; const char* attendu; };
    for (const Cas c : {Cas{"03|", 3, "03|"}, {"03|", 12, "03|12|"}, {"03|", -5, "03|-5|"}, {"", 0, "00|"},
                        {"112|", 12, "112|"}, {"", 123, "123|"}})
        EXPECT_EQ(AjouterCodeListe(QString::fromLatin1(c.liste), c.code), QString::fromLatin1(c.attendu))
            << c.liste << c.code;

    // The code comes back through the last argument, and -2 means that nothing in the list
    // matched.
    int16_t code = 0;
    NomEcole(QStringLiteral("07 18 "), 18, code);
    EXPECT_EQ(code, 18);
    EXPECT_EQ(NomEcole(QStringLiteral("07 18 "), 1, code), Ressources::Texte(1055));
    EXPECT_EQ(code, 7);
    NomEcole(QStringLiteral("07 18 "), 2, code);
    EXPECT_EQ(code, -2);
    NomEcole(QStringLiteral("07 18"), 18, code);   // a partial field is not read
    EXPECT_EQ(code, -2);
    EXPECT_EQ(NomEcole(QString(), 99, code), Ressources::Texte(1001));

    // The theme name contains this short folder followed by the symbols folder, so it is set for
    // the comparison and cleared at the end.
    DossierDocumentsCourt = QStringLiteral("Documents/Velmor11/");
    EXPECT_EQ(NomThemeGraphique(3),
              Ressources::TexteParametres(
                  4854, {QStringLiteral("|1"), QStringLiteral("Documents/Velmor11/Velmor_Symbols/")}));
    EXPECT_EQ(NomThemeGraphique(11), Ressources::TexteParametres(5077, {QStringLiteral("|1"), QStringLiteral("v11")}));
    EXPECT_EQ(NomThemeGraphique(12), QStringLiteral("A1A"));
    DossierDocumentsCourt.clear();
}

TEST_F(Memo, TextOptionSwitch)
{
    CommandePrecedente = 0;
    OptStr[30] = QString(20, u'0');
    OptStr[34] = QStringLiteral("01 ");
    OptStr[12] = QString(47, u'1');
    OptInt2[72] = 0;
    OptInt2[182] = 1;
    // True saves the options and puts in the text values, false restores them. Kind 2 works on
    // integer 72 and strings 34 and 12, and raises flags 0 and 15 of string 30.
    TT::BasculerOptionsTexte(2, true);
    EXPECT_EQ(OptInt2[72], 10);
    EXPECT_EQ(OptInt2[182], 0);
    EXPECT_EQ(OptStr[12].mid(19, 4), QStringLiteral("9999"));
    EXPECT_EQ(OptStr[30][0], u'1');
    EXPECT_EQ(OptStr[30][15], u'1');
    // A second save is ignored until a restore.
    OptInt2[72] = 5;
    TT::BasculerOptionsTexte(2, true);
    TT::BasculerOptionsTexte(2, false);
    EXPECT_EQ(OptInt2[72], 0);
    EXPECT_EQ(OptInt2[182], 1);
    EXPECT_EQ(OptStr[12], QString(47, u'1'));
    EXPECT_EQ(OptStr[30], QString(20, u'0'));
    EXPECT_TRUE(SauvegardeOptionsTexte.Str30.isEmpty());
    // Both callers of a text run give the options back: the second give-back finds nothing saved
    // and leaves the user's options as they are (it used to empty them).
    OptInt2[72] = 7;
    // Nothing is saved any more, so the 7 set just before must survive this call.
    TT::BasculerOptionsTexte(2, false);
    EXPECT_EQ(OptInt2[72], 7);
    EXPECT_EQ(OptInt2[182], 1);
    EXPECT_EQ(OptStr[12], QString(47, u'1'));
    EXPECT_EQ(OptStr[30], QString(20, u'0'));
    // An empty flag string is saved and given back as well.
    OptStr[30].clear();
    TT::BasculerOptionsTexte(2, true);
    EXPECT_EQ(OptStr[30][0], u'1');
    TT::BasculerOptionsTexte(2, false);
    EXPECT_TRUE(OptStr[30].isEmpty());
    OptStr[30] = QString(20, u'0');
    // A give-back under another kind puts the values into the slots of the kind that saved them.
    OptStr[34] = QStringLiteral("01 04 ");
    OptStr[37] = QStringLiteral("07 ");
    OptInt2[75] = 4;
    TT::BasculerOptionsTexte(2, true);
    // Changed after the save, so that the restore has something to undo in the slot of kind 2,
    // although it is called with kind 5. The slots of kind 5, string 37 and integer 75, must not
    // move.
    OptStr[34] = QStringLiteral("05 ");
    TT::BasculerOptionsTexte(5, false);
    EXPECT_EQ(OptStr[34], QStringLiteral("01 04 "));
    EXPECT_EQ(OptStr[37], QStringLiteral("07 "));
    EXPECT_EQ(OptInt2[75], 4);
    EXPECT_EQ(OptInt2[72], 7);
    OptInt2[75] = 0;
    // Kind 4 under command 392 writes "0" first; kind 5 works on its own slots.
    CommandePrecedente = 392;
    TT::BasculerOptionsTexte(4, true);
    EXPECT_EQ(OptStr[30][2], u'0');
    EXPECT_EQ(OptStr[30][17], u'1');
    TT::BasculerOptionsTexte(4, false);
    // The empty string is filled with nineteen zeros so that the four 9s land at positions 19 to
    // 22, the same place as in string 12 for kind 2.
    OptStr[19] = QString();
    TT::BasculerOptionsTexte(5, true);
    EXPECT_EQ(OptInt2[75], 10);
    EXPECT_EQ(OptStr[19], QStringLiteral("0000000000000000000") + QStringLiteral("9999"));
    EXPECT_EQ(OptStr[30][18], u'1');
    TT::BasculerOptionsTexte(5, false);
    CommandePrecedente = 0;
}

}  // namespace essai_memo

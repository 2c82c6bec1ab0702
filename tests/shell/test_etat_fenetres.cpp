// The state files of the chart windows: each window's chart state and options kept in its own
// files of the temporary folder, read back whole or not at all.

#include "common/ImpressionQt.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/Messages.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/JeuxOptions.h"
#include "options/Options.h"
#include "shell/EtatFenetres.h"
#include "shell/GestionLangue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace essai_etat_fenetres {

namespace {

// The state under test is global, so the fixture sets the globals the session code works on before
// each test and puts most of them back afterwards. Tests follow one pattern: DonnerCarte fills the
// globals, a save writes them to files, other values overwrite them, and a load must bring the
// first ones back. A test that changes a global TearDown does not list has to restore it itself.
class EtatFenetresTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_temp = DossierTemp;
        // The trailing slash is required: file names are appended to DossierTemp directly, here
        // and in the helpers below.
        DossierTemp = m_dir.path() + u'/';
        FenetreCarteCourante = 0;
        SauvegardeSuspendue = false;
        EtatCarteModifie = false;
        ModeAffichage = 0;
        CommandeCourante = 78;
        CommandesNiveaux = {78, 345, 345, 345};
    }
    void TearDown() override
    {
        DossierTemp = m_temp;
        FenetreCarteCourante = 0;
        ModeAffichage = 0;
        CommandeCourante = CommandeCarte = CommandeFenetre = 254;
        CommandesNiveaux = {345, 345, 345, 345};
        NomSlot = {};
        JourJulienSlot.fill(kSansDate);
        // AFreeWindowIsChosenOrCreated installs a lambda that captures a local counter by
        // reference. Clearing the services here keeps a later test from calling it after that
        // counter is gone.
        EtatFenetres::Services = {};
    }
    // QFileInfo gives 0 for a file that does not exist, so comparing with the expected size also
    // proves that the file was written.
    static qint64 Taille(const QString& nom) { return QFileInfo(DossierTemp + nom).size(); }
    static QByteArray Octets(const QString& nom)
    {
        QFile f(DossierTemp + nom);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Opening with WriteOnly truncates, so shorter contents replace the old file completely. The
    // ASSERT needs a void function and leaves only this helper, not the calling test.
    static void Ecrire(const QString& nom, const QByteArray& o)
    {
        QFile f(DossierTemp + nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(o);
    }
    // Gives the current window a chart of its own.
    static void DonnerCarte(int16_t commande, double jour, const QString& nom, int16_t maisons, int16_t niveau2)
    {
        CommandeFenetre = commande;
        JourJulienSlot[0] = jour;
        NomSlot[0] = nom;
        OptInt[1] = maisons;
        // The house system the window's charts were computed with (chosen in its dialog).
        SystemeMaisonsChoisi = int16_t(maisons + 10);
        // 345 marks an unused level. With commande 74 and niveau2 74 the levels become 74, 74,
        // 345, 345, the current level is 1 and SlotsAspects[1] is 2; with niveau2 345 only the
        // first level is in use and both values are 0.
        CommandesNiveaux = {commande, niveau2, 345, 345};
        SaisiesNiveaux = {0, 1, 3, 3};
        NiveauCourant = niveau2 == 345 ? 0 : 1;
        SlotsAspects[0] = 0;
        SlotsAspects[1] = niveau2 == 345 ? 0 : 2;
    }

private:
    QTemporaryDir m_dir;
    QString m_temp;
};

TEST_F(EtatFenetresTest, TwoChartWindowsKeepTheirOwnSlotsLevelsAndOptions)
{
    // The day numbers end in .5 and .25, which a double holds exactly, so the checks after the
    // reload can compare with plain equality.
    DonnerCarte(78, 2451545.5, QStringLiteral("Alpha"), 0, 345);
    AS::SauverChargerSession(0, false);
    // The window number picks the file names: 3 gives Carte03.tmp and Opt03.tmp, so this second
    // save must leave the files of window 0 alone.
    FenetreCarteCourante = 3;
    DonnerCarte(74, 2460000.25, QStringLiteral("Béta"), 3, 74);
    AS::SauverChargerSession(0, false);
    EXPECT_EQ(FenetreCarteSauvee, 3);
    for (const char* nom : {"Carte00.tmp", "Carte03.tmp"})
        EXPECT_EQ(Taille(QString::fromLatin1(nom)), EtatFenetres::kTailleFichierEtat) << nom;
    EXPECT_TRUE(QFileInfo::exists(DossierTemp + QStringLiteral("Opt03.tmp")));

    // The globals still hold the chart of window 3 here, so the values of Alpha expected below can
    // only come from the files of window 0.
    FenetreCarteCourante = 0;
    AS::SauverChargerSession(0, true);
    EXPECT_EQ(NomFichierCourant, QStringLiteral("Carte00.tmp"));
    EXPECT_EQ(CommandeFenetre, 78);
    EXPECT_EQ(CommandeCourante, 78);
    // DonnerCarte sets CommandeFenetre but not CommandeCarte, so 78 here and 74 for window 3 show
    // that the session calls bring this copy into line too.
    EXPECT_EQ(CommandeCarte, 78);
    EXPECT_EQ(JourJulienSlot[0], 2451545.5);
    EXPECT_EQ(NomSlot[0], QStringLiteral("Alpha"));
    EXPECT_EQ(OptInt[1], 0);
    EXPECT_EQ(SystemeMaisonsChoisi, 10);
    EXPECT_EQ(CommandesNiveaux[1], 345);
    EXPECT_EQ(NiveauCourant, 0);

    FenetreCarteCourante = 3;
    AS::SauverChargerSession(0, true);
    EXPECT_EQ(CommandeCarte, 74);
    EXPECT_EQ(JourJulienSlot[0], 2460000.25);
    EXPECT_EQ(NomSlot[0], QString::fromUtf8("Béta"));
    EXPECT_EQ(OptInt[1], 3);
    EXPECT_EQ(SystemeMaisonsChoisi, 13);
    EXPECT_EQ(CommandesNiveaux[1], 74);
    EXPECT_EQ(SlotsAspects[1], 2);
}

TEST_F(EtatFenetresTest, TheBlocksAndMembersLieWhereTheFileFormatPutsThem)
{
    DonnerCarte(78, 2451545.5, QStringLiteral("Alpha"), 0, 345);
    // Slot 1 gets a day different from slot 0, so a value read from the neighbouring slot would
    // fail the check at offset 24.
    JourJulienSlot[1] = 2440000.5;
    RechercheArriere = true;
    TypeDisposition = 5;
    ZoomCarte = QByteArray(EtatFenetres::kTailleZoomCarte, '\x07');
    const QByteArray o = EtatFenetres::OctetsEtatCarte();
    // These two globals are reset before the ASSERT because a failing ASSERT leaves the test at
    // once and TearDown does not reset them.
    RechercheArriere = false;
    TypeDisposition = 0;
    // The size is the sum of three blocks: 12393 bytes, then the display record of 7614 bytes up
    // to 20007, then 4130 bytes that include the slot names.
    ASSERT_EQ(o.size(), 24137);
    EXPECT_EQ(qFromLittleEndian<int16_t>(o.constData() + 12126), 78) << "window command";
    EXPECT_EQ(qFromLittleEndian<int16_t>(o.constData() + 12144), 78) << "first level command";
    EXPECT_EQ(qFromLittleEndian<int16_t>(o.constData() + 12146), 345) << "second level command";
    EXPECT_EQ(qFromLittleEndian<int16_t>(o.constData() + 12246), 5) << "layout";
    // A flag takes 16 bits and true is stored as -1, not 1.
    EXPECT_EQ(qFromLittleEndian<int16_t>(o.constData() + 384), -1) << "backward search";
    EXPECT_EQ(qFromLittleEndian<int16_t>(o.constData() + 390), 10) << "house system of the charts";
    double jour = 0;
    // The eight bytes are read as a little-endian integer and copied into the double, which works
    // at any alignment and byte order of the machine.
    const quint64 bits = qFromLittleEndian<quint64>(o.constData() + 24);
    std::memcpy(&jour, &bits, 8);
    EXPECT_EQ(jour, 2440000.5) << "day number of slot 1";
    EXPECT_EQ(o[12393], '\x07') << "the display record is block 2";
    // Names are fixed fields of 70 bytes filled up with spaces, with no length or end mark; slot 0
    // starts at 20007 + 1040 = 21047.
    EXPECT_EQ(o.mid(20007 + 1040, 70), QByteArray("Alpha").leftJustified(70, ' ')) << "name of slot 0";
}

// The centre rule of the slots is written in both of the fields the layout gives it; a file written
// when the second field held a narrower rule reads the rule back from the first.
TEST_F(EtatFenetresTest, TheCentreRuleIsWrittenInBothItsFieldsAndReadFromTheFirst)
{
    DonnerCarte(313, 2451545.5, QStringLiteral("Alpha"), 0, 345);
    CentreSlot = {1, 3, 3, 0};
    QByteArray o = EtatFenetres::OctetsEtatCarte();
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(qFromLittleEndian<int16_t>(o.constData() + 232 + 2 * s), CentreSlot[size_t(s)]) << "slot " << s;
        EXPECT_EQ(qFromLittleEndian<int16_t>(o.constData() + 8144 + 2 * s), CentreSlot[size_t(s)]) << "slot " << s;
    }
    // The second field as the files of the heliocentric chart alone kept it.
    for (int s = 0; s < 4; ++s) qToLittleEndian<int16_t>(0, o.data() + 8144 + 2 * s);
    // With the global and the second field both zeroed, 1, 3, 3, 0 can only come back from the
    // first field at offset 232. The check in between shows that two differing fields are no
    // reason to refuse a file.
    CentreSlot = {0, 0, 0, 0};
    EXPECT_EQ(EtatFenetres::VerifierEtatCarte(o), QString());
    EtatFenetres::AppliquerEtatCarte(o);
    EXPECT_EQ(CentreSlot, (std::array<int16_t, 4>{1, 3, 3, 0}));
}

TEST_F(EtatFenetresTest, TheLessonWindowHasItsOwnFiles)
{
    FenetreCarteCourante = 3;
    // Display mode 12 takes precedence over the window number: with window 3 current, the save
    // goes to the AA files and Carte03.tmp is not made.
    ModeAffichage = 12;
    AS::SauverChargerSession(0, false);
    EXPECT_TRUE(QFileInfo::exists(DossierTemp + QStringLiteral("CarteAA.Tmp")));
    EXPECT_TRUE(QFileInfo::exists(DossierTemp + QStringLiteral("OptAA.Tmp")));
    EXPECT_FALSE(QFileInfo::exists(DossierTemp + QStringLiteral("Carte03.tmp")));
    EXPECT_TRUE(SauvegardeLecon[0]);
    EXPECT_FALSE(SauvegardeLecon[1]);
}

TEST_F(EtatFenetresTest, ATextOrDateSearchOnTheThirdLevelKeepsTheChartStateFile)
{
    for (int16_t commande : {323, 106, 113}) {
        SCOPED_TRACE(commande);
        // Each round starts with an empty folder, otherwise files left by the previous command
        // could decide the result. removeRecursively deletes the folder itself too, so it is made
        // again.
        QDir(DossierTemp).removeRecursively();
        QDir().mkpath(DossierTemp);
        CommandesNiveaux[2] = commande;
        AS::SauverChargerSession(0, false);
        EXPECT_TRUE(QFileInfo::exists(DossierTemp + QStringLiteral("Opt00.tmp")));
        EXPECT_FALSE(QFileInfo::exists(DossierTemp + QStringLiteral("Carte00.tmp")));
    }
}

TEST_F(EtatFenetresTest, ARestoreKeepsTheLanguageOfTheTexts)
{
    OptInt[180] = 2;
    AS::SauverChargerSession(0, false);
    // The file holds language 2 and the program has since moved to 4. A plain restore of all
    // options would bring back 2.
    OptInt[180] = 4;
    AS::SauverChargerSession(0, true);
    EXPECT_EQ(OptInt[180], 4);
    EXPECT_EQ(LangueTextes, 4);
}

TEST_F(EtatFenetresTest, NothingIsDoneWhenSkippedSuspendedOrDuringCommand337)
{
    // The three calls each meet one reason to do nothing: a nonzero first argument, the suspended
    // flag, and command 337. The single check for an empty folder covers them all.
    AS::SauverChargerSession(1, false);
    SauvegardeSuspendue = true;
    AS::SauverChargerSession(0, false);
    SauvegardeSuspendue = false;
    CommandeCourante = 337;
    AS::SauverChargerSession(0, false);
    EXPECT_TRUE(QDir(DossierTemp).isEmpty());
    // A write not asked for writes nothing.
    EtatCarteModifie = false;
    EXPECT_FALSE(AS::LireEcrireEtatCarte(QStringLiteral("Snap.Tmp"), false));
    EXPECT_FALSE(QFileInfo::exists(DossierTemp + QStringLiteral("Snap.Tmp")));
}

TEST_F(EtatFenetresTest, ACutOrForeignStateFileIsRefusedAndChangesNothing)
{
    DonnerCarte(78, 2451545.5, QStringLiteral("Alpha"), 0, 345);
    // A state file is written only while this flag is set, and a successful write clears it.
    EtatCarteModifie = true;
    ASSERT_TRUE(AS::LireEcrireEtatCarte(QStringLiteral("Carte05.tmp"), false));
    EXPECT_FALSE(EtatCarteModifie);
    const QByteArray bon = Octets(QStringLiteral("Carte05.tmp"));
    ASSERT_EQ(bon.size(), 24137);
    // Padding to the right size gets the text past the size check, so its contents must give it
    // away. The flag at offset 384 then reads two x characters, 0x7878 = 30840.
    QByteArray etranger = QByteArray("[Options]\r\nHouses=Placidus\r\n").leftJustified(24137, 'x');
    QByteArray retourne = bon;
    // The messages count bytes from 1, so offset 12260 is reported as byte 12261.
    qToLittleEndian<int16_t>(-7, retourne.data() + 12260);   // the current slot
    const struct {
        const char* quoi;
        QByteArray octets;
        const char* raison;   // why the file is refused
    } cas[] = {{"cut at the third block", bon.left(20007), "20007 bytes where a state file has 24137"},
               {"cut inside the first block", bon.left(100), "100 bytes where a state file has 24137"},
               {"empty", QByteArray(), "0 bytes where a state file has 24137"},
               {"one byte too many", bon + 'x', "24138 bytes where a state file has 24137"},
               {"a text file of the right size", etranger, "byte 385: a flag holds 30840"},
               {"a slot out of range", retourne, "byte 12261: -7 is outside 0..3"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        Ecrire(QStringLiteral("Carte05.tmp"), c.octets);
        // The globals are given a chart other than the one in the file, so even a partial load,
        // such as the first two blocks of the file cut at 20007, would show in the comparison with
        // avant.
        DonnerCarte(74, 2460000.25, QStringLiteral("Beta"), 3, 74);
        const QByteArray avant = EtatFenetres::OctetsEtatCarte();
        Messages::Enregistreur messages;
        EXPECT_FALSE(AS::LireEcrireEtatCarte(QStringLiteral("Carte05.tmp"), true));
        EXPECT_EQ(messages.textes,
                  QStringList{QStringLiteral("A10=CrtLoad Bad Carte05.tmp: ") + QString::fromLatin1(c.raison)});
        EXPECT_EQ(EtatFenetres::OctetsEtatCarte(), avant) << "the chart state is unchanged";
    }
    // The good file is read back.
    Ecrire(QStringLiteral("Carte05.tmp"), bon);
    EXPECT_TRUE(AS::LireEcrireEtatCarte(QStringLiteral("Carte05.tmp"), true));
    EXPECT_EQ(CommandeFenetre, 78);
}

TEST_F(EtatFenetresTest, TheSpecialLayoutsOfTheCommandsAreKeptAndReadBack)
{
    // The local sphere's start mode sets layout -2, the lists beside a wheel -1, the graphic
    // cycles -4: a window left with one of them reads its state back without a message.
    for (const int16_t disposition : {int16_t(-4), int16_t(-2), int16_t(-1), int16_t(0), int16_t(8)}) {
        SCOPED_TRACE(disposition);
        DonnerCarte(490, 2451545.5, QStringLiteral("Sphere"), 0, 345);
        TypeDisposition = TypeDispositionMemorise = disposition;
        // The write of the previous round cleared the flag, so it is set again each time.
        EtatCarteModifie = true;
        ASSERT_TRUE(AS::LireEcrireEtatCarte(QStringLiteral("Carte06.tmp"), false));
        // 3 is not among the tested layouts, so a load that left the globals untouched could not
        // pass.
        TypeDisposition = TypeDispositionMemorise = 3;
        Messages::Enregistreur messages;
        EXPECT_TRUE(AS::LireEcrireEtatCarte(QStringLiteral("Carte06.tmp"), true));
        EXPECT_TRUE(messages.textes.isEmpty()) << messages.textes.value(0).toStdString();
        EXPECT_EQ(TypeDisposition, disposition);
        EXPECT_EQ(TypeDispositionMemorise, disposition);
    }
    // Below the special ones the file is refused.
    QByteArray octets = Octets(QStringLiteral("Carte06.tmp"));
    // One below the lowest accepted layout, -4. The file is the one from the last round, valid
    // apart from this field.
    qToLittleEndian<int16_t>(-5, octets.data() + 12246);
    Ecrire(QStringLiteral("Carte06.tmp"), octets);
    Messages::Enregistreur messages;
    EXPECT_FALSE(AS::LireEcrireEtatCarte(QStringLiteral("Carte06.tmp"), true));
    EXPECT_EQ(messages.textes,
              QStringList{QStringLiteral("A10=CrtLoad Bad Carte06.tmp: byte 12247: -5 is outside -4..8")});
}

TEST_F(EtatFenetresTest, TheDisplayRecordGoesToZoomTmp)
{
    ZoomCarte = QByteArray(EtatFenetres::kTailleZoomCarte, '\x03');
    // Here 0 writes the record and 1 reads it.
    EXPECT_TRUE(AS::LireEcrireZoom(0));
    EXPECT_EQ(Taille(QStringLiteral("Zoom.Tmp")), 7614);
    ZoomCarte.fill('\0');
    EXPECT_TRUE(AS::LireEcrireZoom(1));
    EXPECT_EQ(ZoomCarte[100], '\x03');
    // The short file is filled with 9 while memory holds 3, so the last check would reveal a
    // record overwritten before its size was verified.
    Ecrire(QStringLiteral("Zoom.Tmp"), QByteArray(500, '\x09'));
    Messages::Enregistreur messages;
    EXPECT_FALSE(AS::LireEcrireZoom(1));
    EXPECT_EQ(messages.textes,
              QStringList{QStringLiteral("A10=CrtLoad Bad Zoom.Tmp: 500 bytes where a state file has 7614")});
    EXPECT_EQ(ZoomCarte[100], '\x03');
}

TEST_F(EtatFenetresTest, AFreeWindowIsChosenOrCreated)
{
    int creees = 0;
    EtatFenetres::Services.CreerFenetreCarte = [&] { ++creees; };
    EtatFenetresCarte = QStringLiteral("----------");
    FenetreCarteCourante = 4;
    AS::ChoisirFenetreLibre(true);
    EXPECT_EQ(creees, 1) << "no window open";
    // Position n of the string stands for window n, and a dash means it is not open. Windows 0 and
    // 1 are open here, so being current is enough for either to be kept and the counter stays at
    // 1.
    EtatFenetresCarte = QStringLiteral("+1--------");
    FenetreCarteCourante = 1;
    AS::ChoisirFenetreLibre(true);
    EXPECT_EQ(FenetreCarteCourante, 1) << "the current window is open";
    FenetreCarteCourante = 0;
    AS::ChoisirFenetreLibre(true);
    EXPECT_EQ(creees, 1);
    EXPECT_EQ(FenetreCarteCourante, 0);
    // TearDown does not reset this string, so the test closes the windows again itself.
    EtatFenetresCarte = QStringLiteral("----------");
}

}  // namespace

}  // namespace essai_etat_fenetres

// Exchange formats: QCK both ways, AAF records and their conversion.

#include "charts/Aaf.h"
#include "charts/FichiersCartes.h"
#include "charts/LigneCarte.h"
#include "charts/Qck.h"
#include "outils_cartes.h"

#include <QFileInfo>

namespace essai_echanges {

namespace {

// A QCK line of 'Doe, John' born 15 March 1950 at 2:30 PM, zone -01:00, Paris.
const QString kQck = QStringLiteral(
    "Doe, John              MAR 15, 195002:30:00 PM CET-01:00002E21'15 48N52'12 Paris,France");

// Shared start for the exchange tests. The country table and the import error list are
// program-wide, so SetUp gives both a known state before each test, after the base fixture has
// done its own setup.
class EchangesTest : public CartesTest {
protected:
    void SetUp() override
    {
        CartesTest::SetUp();
        // The list starts as 10000 empty names, so that positions 9076 and 9081 exist before they
        // are assigned. France and Germany are then the two countries the table can recognise,
        // which the tests on reported countries rely on.
        QStringList noms(10000);
        noms[9076] = QStringLiteral("France");
        noms[9081] = QStringLiteral("Germany");
        GAM::DefinirNomsPaysAnglais(noms);
        // One test looks for a message in this list and another requires it to be empty, so
        // nothing may remain from an earlier import.
        ListeErreursImport.clear();
    }
};

// VerifierLigneQck rewrites its argument into a chart line when it accepts it, hence the copies of
// kQck. The zone changes sign on the way: QCK's -01:00 becomes 01E00, and 2:30 PM becomes 14.3000,
// hours followed by minutes and seconds.
TEST_F(EchangesTest, QckLineConvertsToAChartLine)
{
    QString l = kQck;
    ASSERT_TRUE(GAM::VerifierLigneQck(l, true));
    EXPECT_EQ(l, "Doe*John,1950031514.3000,002E2115.,48N5212,France,Paris,01E00.");
    QString abime = kQck;
    // Index 26 is the blank between MAR and 15. The layout has fixed columns, so a letter there
    // makes the whole line unacceptable.
    abime[26] = u'x';
    EXPECT_FALSE(GAM::VerifierLigneQck(abime, true));
    QString point = kQck;
    // Index 53 is the colon of -01:00. A dot in that place is still accepted.
    point[53] = u'.';
    EXPECT_TRUE(GAM::VerifierLigneQck(point, false));
}

// A zero offset is not taken literally when the abbreviation names a zone: EST+00:00 gives 05W00,
// the same as EST+05:00. LMT takes its offset from the longitude, at four minutes of time per
// degree: 2E21'15 is about 2.354 degrees, so 9.4 minutes, written 00E09.
TEST_F(EchangesTest, QckZonesAndTheLocalMeanTime)
{
    struct Cas { const char* zone; const char* decalage; };
    const Cas cas[] = {{"CET-01:00", "01E00"}, {"EST+05:00", "05W00"}, {"EST+00:00", "05W00"}, {"LMT+00:00", "00E09"}};
    for (const Cas& c : cas) {
        QString l = kQck;
        // The replacement covers exactly the nine characters of the zone, because a shorter or
        // longer text would shift the coordinates behind it out of their columns.
        l.replace(47, 9, QString::fromLatin1(c.zone));
        SCOPED_TRACE(l.toStdString());
        EXPECT_EQ(GAM::LireChampsQck(l).Decalage, c.decalage);
    }
    QString une = kQck;
    // Only the hour digits change, to 01 with PM kept, so the result must start with hour 13.
    une.replace(35, 2, QStringLiteral("01"));
    EXPECT_TRUE(GAM::LireChampsQck(une).DateHeure.startsWith(QStringLiteral("1950031513.")));
}

// A QCK file of another program writes the half hour after noon "12:30:00 PM" (on the 12-hour
// clock 12 p.m. is noon, NIST Time and Frequency FAQ): read from the file it is 12:30, not the
// next day's half past midnight. The program's own lines write noon as "12:00:00 AM" and an hour
// after it as "00:..:.. PM": both still read as written.
TEST_F(EchangesTest, AQckFileOfAnotherProgramReadsTwelvePmAsNoon)
{
    struct Cas {
        const char* heure;
        const char* dateHeure;
    };
    const Cas cas[] = {{"12:30:00 PM", "1950031512.3000"}, {"12:00:00 AM", "1950031512.0000"},
                       {"00:30:00 PM", "1950031512.3000"}, {"11:59:00 PM", "1950031523.5900"},
                       {"00:30:00 AM", "1950031500.3000"}};
    // All the cases go into one file, one line each, and the loop after the opening reads them
    // back in the same order as the table.
    QByteArray octets;
    for (const Cas& c : cas) {
        QString l = kQck;
        l.replace(35, 11, QString::fromLatin1(c.heure));
        octets += Cp1252::Encoder(l + QStringLiteral("\r\n"));
    }
    GAM::LecteurCartes lecteur;
    ASSERT_TRUE(lecteur.ouvrir(Ecrire(QStringLiteral("Ailleurs.qck"), octets)));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.heure);
        ASSERT_TRUE(lecteur.lireSuivante());
        EXPECT_EQ(LigneCarte::Champ(LigneCarteCourante, 2), QString::fromLatin1(c.dateHeure));
    }
}

// The signs matter here: a positive offset and longitude are east, and a negative latitude is
// south, so the line reads back as 01E00., 002E2115. and 48S5212. The name has 23 columns and is
// cut there, which keeps the date at column 23 whatever its length.
TEST_F(EchangesTest, QckLineBuiltAndReadBack)
{
    GAM::MomentQck m;
    m.Annee = 1950;
    m.Mois = 3;
    m.Jour = 15;
    // Hours are decimal, so 14.5 is 14:30 and is written as 02:30:00 PM.
    m.Heure = 14.5;
    m.Decalage = 1.0f;
    m.Longitude = 2.0 + 21.0 / 60 + 15.0 / 3600;
    m.Latitude = -(48.0 + 52.0 / 60 + 12.0 / 3600);
    QString l = GAM::ConstruireLigneQck(QStringLiteral("A very long surname of thirty*X"), QStringLiteral("France"),
                                        QStringLiteral("Paris"), m);
    EXPECT_EQ(l.left(23), "A very long surname of ");
    EXPECT_EQ(l.mid(23, 23), "MAR 15, 195002:30:00 PM");
    ASSERT_TRUE(GAM::VerifierLigneQck(l, true)) << l.toStdString();
    EXPECT_EQ(LigneCarte::Champ(l, 2), "1950031514.3000");
    EXPECT_EQ(LigneCarte::Champ(l, 3), "002E2115.");
    EXPECT_EQ(LigneCarte::Champ(l, 4), "48S5212");
    EXPECT_EQ(LigneCarte::Champ(l, 7), "01E00.");
    m.Heure = 12.0;
    // Empty places and a one-letter name leave the time at column 35, since the name is padded to
    // its full width.
    EXPECT_EQ(GAM::ConstruireLigneQck(QStringLiteral("N"), QString(), QString(), m).mid(35, 11), "12:00:00 AM");
}

TEST_F(EchangesTest, QckFilesWithCrLfOrLfReadTheSameRecords)
{
    const QByteArray a = Cp1252::Encoder(kQck + QStringLiteral("\r\n") + kQck + QStringLiteral("\r\n"));
    const QByteArray b = Cp1252::Encoder(kQck + u'\n' + kQck + u'\n');
    QStringList lues[2];
    int i = 0;
    for (const QByteArray& octets : {a, b}) {
        GAM::LecteurCartes lecteur;
        // Each pass writes its own file, f0.qck then f1.qck, so the second cannot be mistaken for
        // the first.
        ASSERT_TRUE(lecteur.ouvrir(Ecrire(QStringLiteral("f%1.qck").arg(i), octets)));
        while (lecteur.lireSuivante()) lues[i] << LigneCarteCourante;
        ++i;
    }
    // Exactly two records: the line end after the last one must not produce a third, empty one.
    EXPECT_EQ(lues[0].size(), 2);
    EXPECT_EQ(lues[0], lues[1]);
    // A line of 150 characters is read as its first 111.
    QByteArray longue = Cp1252::Encoder(kQck.leftJustified(150, u'z') + u'\n');
    qsizetype position = 0;
    QString l;
    ASSERT_TRUE(GAM::LireLigneQck(longue, position, l));
    // The position stops right after the 111 characters taken, not after the line feed at index
    // 150.
    EXPECT_EQ(position, 111);
}

TEST_F(EchangesTest, QckExportWritesAndRefusesItsOwnSource)
{
    const QString source = Ecrire(QStringLiteral("Amis.gam"), GestFichiersOctets({kLigneReference}));
    const GAM::ResultatExportQck r = GAM::ExporterFichierQck(source);
    ASSERT_TRUE(r.ok) << r.erreur.toStdString();
    EXPECT_EQ(r.cible, DossierCartes + QStringLiteral("Amis.qck"));
    EXPECT_EQ(r.nombre, 1);
    // The line end is trimmed off, so that the check sees the bare record.
    QString l = Cp1252::Decoder(Lire(r.cible)).trimmed();
    ASSERT_TRUE(GAM::VerifierLigneQck(l, true));
    EXPECT_EQ(LigneCarte::Champ(l, 1), "Raroza*Jean");
    EXPECT_EQ(LigneCarte::Champ(l, 2), "1965031514.3000");
    // A source that would be its own target is refused and left alone.
    const QString qck = Ecrire(QStringLiteral("Seul.qck"), Cp1252::Encoder(kQck + u'\n'));
    // The target is the source's name with the extension .qck, so a .qck source would be
    // overwritten while it is being exported. The byte comparison below shows that the refusal
    // comes before any write.
    const GAM::ResultatExportQck refus = GAM::ExporterFichierQck(qck);
    EXPECT_FALSE(refus.ok);
    EXPECT_EQ(Lire(qck), Cp1252::Encoder(kQck + u'\n'));
}

TEST_F(EchangesTest, AafExampleGivesExactlyItsFields)
{
    // The #B93 line gives latitude before longitude, and the chart line has them the other way
    // round. The notes marker passed as last argument ends up as the twelfth field.
    const QString l = GAM::ConvertirEnregistrementAaf(true, QStringLiteral("#A93:Martin,Paul,m,14.3.1879g,11:30,Ulm,D"),
                                                      QStringLiteral("#B93:*,48n24,9e59,1hE00,0"), GAM::kMarqueNotes);
    EXPECT_EQ(l, QString::fromUtf8("Martin*Paul,1879031411.30,9E59.,48N24,D,Ulm,01E00.,M.,,,,££"));
    // D is not in the country table: it is kept in the line as written, but reported together with
    // the start of its record.
    EXPECT_TRUE(ListeErreursImport.contains(QStringLiteral("Pays D dans la ligne #A93:Martin")));
}

TEST_F(EchangesTest, AafFieldRules)
{
    // An empty marker is passed, so the notes field stays empty and each check can look at a
    // single field.
    auto ligne = [](const char* a, const char* b) {
        return GAM::ConvertirEnregistrementAaf(false, QString::fromLatin1(a), QString::fromLatin1(b), QString());
    };
    EXPECT_EQ(LigneCarte::Champ(ligne("#A93:Solo,*,w,1.1.1500,12:00,X,*", "#B93:*,1n0,1e0,*,0"), 1), "Solo");
    EXPECT_EQ(LigneCarte::Champ(ligne("#A93:Solo,*,w,1.1.1500,12:00,X,*", "#B93:*,1n0,1e0,*,0"), 8), "F.");
    EXPECT_EQ(LigneCarte::Champ(ligne("#A93:Solo,*,x,1.1.1500,12:00,X,*", "#B93:*,1n0,1e0,*,0"), 8), "");
    // Without the g suffix a date in 1500 is taken as Julian and gets a J; with the g it gets
    // none. The 1900 date below has no g either, yet ends without a J.
    EXPECT_EQ(LigneCarte::Champ(ligne("#A93:S,*,m,1.1.1500,12:00,X,*", "#B93:*,1n0,1e0,*,0"), 2), "1500010112.00J");
    EXPECT_EQ(LigneCarte::Champ(ligne("#A93:S,*,m,1.1.1500g,12:00,X,*", "#B93:*,1n0,1e0,*,0"), 2), "1500010112.00");
    const QString sansHeure = ligne("#A93:S,*,m,1.1.1900,,X,*", "#B93:*,1n0,1e0,*,0");
    // A missing time is replaced by noon, and NH in the offset field tells that the hour is not
    // known.
    EXPECT_TRUE(LigneCarte::Champ(sansHeure, 2).endsWith(QStringLiteral("12.00")));
    EXPECT_EQ(LigneCarte::Champ(sansHeure, 7), "NH");
    // The last #B93 field is added to the zone: five hours west plus 1 gives 04W00, and H adds
    // half an hour, so 1hE00 becomes 01E30. With L the offset comes from the longitude: 2E20 times
    // four minutes is 9.3 minutes, hence 00E09.
    EXPECT_EQ(LigneCarte::Champ(ligne("#A93:S,*,m,1.1.1900,1:00,X,*", "#B93:*,1n0,1e0,5hW00,1"), 7), "04W00.");
    EXPECT_EQ(LigneCarte::Champ(ligne("#A93:S,*,m,1.1.1900,1:00,X,*", "#B93:*,1n0,1e0,1hE00,H"), 7), "01E30.");
    EXPECT_EQ(LigneCarte::Champ(ligne("#A93:S,*,m,1.1.1900,1:00,X,*", "#B93:*,1n0,2E20,L,L"), 7), "00E09.");
    EXPECT_EQ(LigneCarte::Champ(ligne("#A93:S,*,m,1.1.1900,1:00,X,*", "#B93:*,48:24:5,2e20,L,L"), 4), "48N2405");
}

// An exchange file written by another program in UTF-8: the records read with their accents, and
// the chart file the conversion writes is the program's own (Windows-1252).
TEST_F(EchangesTest, AnAafFileInUtf8IsReadAndConvertedWithItsAccents)
{
    // The literals are split after the escapes because a hexadecimal escape takes every hex digit
    // that follows: the "a" of Lucía would otherwise become part of it.
    const QByteArray aaf = "#A93:G\xC3\xB3mez,Luc\xC3\xAD" "a,f,17.4.1978g,9:15,Madrid,Spain\r\n"
                           "#B93:*,40n24,3w41,1hE00,0\r\n";
    Ecrire(QStringLiteral("dehors.aaf"), aaf);
    const QString nom = QString::fromUtf8("G\u00f3mez*Luc\u00eda");
    GAM::LecteurCartes lecteur;
    ASSERT_TRUE(lecteur.ouvrir(DossierCartes + QStringLiteral("dehors.aaf")));
    ASSERT_TRUE(lecteur.lireSuivante());
    EXPECT_EQ(LigneCarte::Champ(LigneCarteCourante, 1), nom);
    int32_t n = 0;
    // Record numbers start at 0, so this reads the same record as the sequential reader above.
    GAM::LireCarteNumero(DossierCartes + QStringLiteral("dehors.aaf"), n);
    EXPECT_EQ(LigneCarte::Champ(LigneCarteCourante, 1), nom);
    // The conversion finds its source through these two globals, and returns the number of charts
    // converted.
    DossierCourant = DossierCartes;
    NomFichierCourant = QStringLiteral("dehors.aaf");
    ASSERT_EQ(GAM::ConvertirFichierVersGam(3, QString()), 1);
    EXPECT_TRUE(Lire(DossierCartes + QStringLiteral("dehors.gam")).startsWith("G\xF3mez*Luc\xED" "a,1978041709.15"));
}

TEST_F(EchangesTest, AafNotesAndRatingAndTheConversion)
{
    QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Dat"));
    QFile cote(DossierDocuments + QStringLiteral("Velmor_Dat/CoteRodden.txt"));
    ASSERT_TRUE(cote.open(QIODevice::WriteOnly));
    cote.write("' ratings\r\nbirth certificate|AA\r\n");
    cote.close();
    // The first record checks where notes begin and end: #SRC before #B93 is ignored, lines after
    // #BIO continue it, and #X closes the notes so that the line behind it is dropped. The last
    // record ends without a line feed and must still keep its note.
    const QByteArray aaf =
        "#A93:Martin,Paul,m,14.3.1879g,11:30,Ulm,Germany\n#SRC:ignored before B93\n#B93:*,48n24,9e59,1hE00,0\n"
        "#BIO:From Birth Certificate\nsecond line\nthird line\n#X\nnot a note\n"
        "#A93:Durand,*,f,2.1.1900,,Paris,France\n#B93:*,48n52,2e20,0hE00,0\n#VIA:last line note";
    Ecrire(QStringLiteral("lot.aaf"), aaf);
    DossierCourant = DossierCartes;
    NomFichierCourant = QStringLiteral("lot.aaf");
    ASSERT_EQ(GAM::ConvertirFichierVersGam(3, QStringLiteral("Conversion")), 2);
    // The conversion also makes the new chart file the current one.
    EXPECT_EQ(NomFichierCourant, "lot.gam");
    QStringList lignes;
    ASSERT_TRUE(GestFichiers::LireLignes(DossierCartes + QStringLiteral("lot.gam"), lignes));
    ASSERT_EQ(lignes.size(), 2);
    // The rating comes from matching the phrase of the rating file against the notes, without
    // regard to case: "From Birth Certificate" contains "birth certificate" and gives AA.
    EXPECT_EQ(LigneCarte::Champ(lignes[0], 9), "AA");
    EXPECT_EQ(LigneCarte::Champ(lignes[0], 12),
              QString::fromUtf8("Conversion ¤¤#BIO:From Birth Certificate¤¤second line¤¤third line"));
    EXPECT_EQ(LigneCarte::Champ(lignes[1], 12), QString::fromUtf8("Conversion ¤¤#VIA:last line note"));
    EXPECT_TRUE(ListeErreursImport.isEmpty()) << ListeErreursImport.toStdString();
    // The sequential reader gives each record without notes.
    GAM::LecteurCartes lecteur;
    ASSERT_TRUE(lecteur.ouvrir(DossierCartes + QStringLiteral("lot.aaf")));
    QStringList lues;
    while (lecteur.lireSuivante())
        if (!LigneCarteCourante.isEmpty()) lues << LigneCarteCourante;
    ASSERT_EQ(lues.size(), 2);
    EXPECT_EQ(LigneCarte::Champ(lues[1], 1), "Durand");
    EXPECT_EQ(LigneCarte::Champ(lues[1], 12), "");
    // The reader by number gives the record without its placeholder.
    int32_t n = 1;
    // Number 1 is the second record. Unlike the sequential reader, this one brings the notes
    // along, and without the "Conversion" text that the converter puts in front.
    GAM::LireCarteNumero(DossierCartes + QStringLiteral("lot.aaf"), n);
    EXPECT_EQ(LigneCarte::Champ(LigneCarteCourante, 12), QString::fromUtf8("#VIA:last line note"));
}

}  // namespace

}  // namespace essai_echanges

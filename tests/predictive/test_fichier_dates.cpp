// The results file of the date searches: the 81-byte record at its offsets, the end record, the
// reader that stops at it and never reads past the bytes, the messages of a damaged file, and
// the names and folders of the results files.
#include "common/LangueChargee.h"
#include "core/Dossiers.h"
#include "predictive/FichierDates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace essai_fichier_dates {

namespace {

// Builds a record whose numbers are all sums of powers of two (quarters and halves), so they
// survive the trip through double or float bytes unchanged and the tests can compare with exact
// equality instead of a tolerance.
EnregistrementDate Exemple(double jour)
{
    EnregistrementDate e;
    e.date1 = jour;
    e.date2 = jour + 0.5;
    // Point codes are stored with 48 added: 19 goes in as 67 and Cible() gives 19 back; the moving
    // point 6 is stored as 54 in the same way.
    e.cible[0] = 48 + 19;
    e.mobile[0] = 48 + 6;
    e.genre = 0;   // entering the orb (-1)
    e.commande = 106;
    e.evenement = 4;
    e.valeur = 270;
    e.second = 267.5f;
    e.DefinirLibelle(QStringLiteral("-Car"));
    e.position1 = 1.25;
    e.position2 = 2.5;
    return e;
}

// Copies the bytes out instead of casting the pointer, because fields from offset 49 on are not
// aligned for their type. Nothing checks the bounds: decalage plus the size of T must stay within
// the array. The value is read in the byte order of the machine running the test.
template <typename T>
T Lu(const QByteArray& o, int decalage)
{
    T v;
    std::memcpy(&v, o.constData() + decalage, sizeof v);
    return v;
}

// The fields follow one another without padding: the single byte at 48 pushes the rest to 49, 51,
// 53, 57, 61, 65 and 73, and the last double ends at 73 + 8 = 81. A change to one field's width
// moves those after it and makes older files unreadable.
TEST(FichierDates, EveryFieldLiesAtItsOffsetLittleEndian)
{
    const QByteArray o = DAT1::EncoderEnregistrement(Exemple(8800.25));
    ASSERT_EQ(o.size(), 81);
    EXPECT_EQ(Lu<double>(o, 0), 8800.25);
    EXPECT_EQ(Lu<double>(o, 8), 8800.75);
    EXPECT_EQ(Lu<int16_t>(o, 16), 67);
    EXPECT_EQ(Lu<int16_t>(o, 18), 0);
    EXPECT_EQ(Lu<int16_t>(o, 32), 54);
    EXPECT_EQ(uint8_t(o[48]), 0);
    EXPECT_EQ(Lu<int16_t>(o, 49), 106);
    EXPECT_EQ(Lu<int16_t>(o, 51), 4);
    EXPECT_EQ(Lu<float>(o, 53), 270.0f);
    EXPECT_EQ(Lu<float>(o, 57), 267.5f);
    EXPECT_EQ(o.mid(61, 4), QByteArray("-Car"));
    EXPECT_EQ(Lu<double>(o, 65), 1.25);
    EXPECT_EQ(Lu<double>(o, 73), 2.5);
    // Byte 0 of the first date is its lowest byte: 8800.25 = 0x40C1302000000000.
    EXPECT_EQ(uint8_t(o[7]), 0x40);
    EXPECT_EQ(uint8_t(o[0]), 0x00);
    // The decoder gets a bare pointer with no length, so the caller must have a whole 81-byte
    // record behind it. The accessors undo the stored offsets: 67 - 48 = 19, 54 - 48 = 6, and kind
    // 0 - 1 = -1.
    const EnregistrementDate r = DAT1::DecoderEnregistrement(o.constData());
    EXPECT_EQ(r.Cible(), 19);
    EXPECT_EQ(r.Mobile(), 6);
    EXPECT_EQ(r.Genre(), -1);
    EXPECT_EQ(r.Libelle(), QStringLiteral("-Car"));
}

TEST(FichierDates, LabelsAreRightAlignedKeepingTheirLastFourCharacters)
{
    // The literal "\xA4" "EAR" is cut in two because E and A are hexadecimal digits and would be
    // taken into the escape; P is not one, so "\xA4PHA" needs no cut.
    const struct {
        const char* donne;
        const char* garde;
    } cas[] = {{"R", "   R"}, {" R", "   R"}, {"...D", "...D"}, {"HOR+X", "OR+X"}, {"", "    "},
               // The natal distance and the terms keep their mark (byte 0xA4) when read back.
               {"\xA4PHA", "\xA4PHA"}, {"\xA4" "EAR", "\xA4" "EAR"}};
    for (const auto& c : cas) {
        EnregistrementDate e;
        // Latin-1 keeps one character per byte, so 0xA4 counts as one of the four places; in UTF-8
        // the same mark would take two bytes.
        e.DefinirLibelle(QString::fromLatin1(c.donne));
        EXPECT_EQ(e.Libelle(), QString::fromLatin1(c.garde)) << c.donne;
    }
}

// GoogleTest builds a new fixture for each test, so each has its own empty folder, removed with
// it. The French texts must be loaded because the expected error messages are in French; the tests
// therefore assert langue.charge() before anything else.
class FichierDatesDisque : public ::testing::Test {
protected:
    QString Chemin(const char* nom) const { return dossier.path() + u'/' + QString::fromLatin1(nom); }
    QTemporaryDir dossier;
    LangueChargee langue{1, QStringLiteral("FR")};
};

TEST_F(FichierDatesDisque, TheReaderStopsAtTheEndRecordAndNotAtTheEndOfTheFile)
{
    ASSERT_TRUE(langue.charge());
    const QString chemin = Chemin("Dat11007 .Tmp");
    // An earlier, longer search left five records; the new one writes two and its end record.
    QString erreur;
    std::vector<EnregistrementDate> anciens;
    for (int k = 0; k < 5; ++k) anciens.push_back(Exemple(9000 + k));
    ASSERT_TRUE(DAT1::EcrireFichierDates(chemin, anciens, erreur)) << erreur.toStdString();
    ASSERT_TRUE(DAT1::EcrireFichierDates(chemin, {Exemple(1), Exemple(2)}, erreur)) << erreur.toStdString();
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    // Two records and the end record make 243 bytes, where the first search left 6 * 81 = 486:
    // writing replaces the old file and does not merely overwrite its start.
    ASSERT_EQ(octets.size(), 3 * 81);
    EXPECT_EQ(octets.mid(2 * 81 + 61, 4), QByteArray("FIN "));
    // The end record keeps the other fields of the last record written.
    EXPECT_EQ(Lu<double>(octets, 2 * 81), 2.0);

    // Records left beyond the end record by a longer file are never read.
    const QByteArray avecReste = octets + DAT1::EncoderEnregistrement(Exemple(9004));
    // The stale record is added by hand, since a rewritten file no longer has one. The name passed
    // here does not open a file; it is the one quoted in the error messages.
    const auto l = DAT1::LireOctetsDates(avecReste, QStringLiteral("Dat11007 .Tmp"));
    EXPECT_TRUE(l.Reussie());
    ASSERT_EQ(l.enregistrements.size(), 2u);
    EXPECT_EQ(l.enregistrements[1].date1, 2.0);
    EXPECT_EQ(DAT1::LireFichierDates(chemin).enregistrements.size(), 2u);
}

TEST_F(FichierDatesDisque, ADamagedOrShortFileIsReportedWithWhatWasReadBeforeIt)
{
    ASSERT_TRUE(langue.charge());
    const QByteArray deux = DAT1::EncoderEnregistrement(Exemple(1)) + DAT1::EncoderEnregistrement(Exemple(2));
    EnregistrementDate fin = Exemple(2);
    // The end mark is set byte by byte with its trailing space; DefinirLibelle given "FIN" would
    // right-align it to " FIN".
    fin.libelle = {'F', 'I', 'N', ' '};
    EnregistrementDate abime = Exemple(3);
    // A date that is not a number marks the record as damaged. Reading ends there with an error,
    // yet the two records before it are still returned.
    abime.date1 = std::numeric_limits<double>::quiet_NaN();
    const struct {
        QByteArray octets;
        size_t lus;
        const char* message;
    } cas[] = {
        // Cut inside the third record: 2 whole records and 40 bytes.
        {deux + QByteArray(40, 'x'), 2, "Le fichier de résultats Dat11003 .Tmp est tronqué : il s'arrête au milieu de "
                                        "l'enregistrement 3."},
        {deux, 2, "Le fichier de résultats Dat11003 .Tmp n'a pas d'enregistrement de fin après ses 2 enregistrements."},
        {deux + DAT1::EncoderEnregistrement(abime) + DAT1::EncoderEnregistrement(fin), 2,
         "L'enregistrement 3 du fichier de résultats Dat11003 .Tmp est endommagé."},
        {QByteArray(), 0,
         "Le fichier de résultats Dat11003 .Tmp n'a pas d'enregistrement de fin après ses 0 enregistrements."},
        {deux + DAT1::EncoderEnregistrement(fin), 2, ""},
    };
    // Callers must look at erreur as well as the records: the first four cases fail, and three of
    // them still return 2 records. In the cut case, 202 bytes give 202 / 81 = 2 whole records and
    // 40 bytes over, hence "enregistrement 3".
    for (const auto& c : cas) {
        const auto l = DAT1::LireOctetsDates(c.octets, QStringLiteral("Dat11003 .Tmp"));
        EXPECT_EQ(l.enregistrements.size(), c.lus) << c.message;
        EXPECT_EQ(l.erreur, QString::fromUtf8(c.message));
    }
    EXPECT_EQ(DAT1::LireFichierDates(Chemin("absent.Tmp")).erreur,
              QStringLiteral("Le fichier de résultats absent.Tmp ne peut pas être lu."));
}

TEST_F(FichierDatesDisque, AFailedWriteIsReported)
{
    ASSERT_TRUE(langue.charge());
    // A folder stands where the file should go: nothing can be written there, even as root.
    const QString chemin = Chemin("Dat11001 .Tmp");
    ASSERT_TRUE(QDir().mkpath(chemin));
    QString erreur;
    EXPECT_FALSE(DAT1::EcrireFichierDates(chemin, {Exemple(5), Exemple(6)}, erreur));
    // Only the start of the message is compared, as the reason after the colon may vary with the
    // system.
    EXPECT_TRUE(erreur.startsWith(QStringLiteral("Le fichier de résultats Dat11001 .Tmp ne peut pas être écrit : ")))
        << erreur.toStdString();
    EXPECT_TRUE(QFileInfo(chemin).isDir());
}

// The folders are globals shared with other tests, so they are saved first and put back at the
// end. The checks must stay EXPECT: a failing ASSERT would return early and leave the made-up
// folders in place.
TEST(FichierDates, TheResultsFileIsNamedAfterItsWindowAndTheGenerationSwitches)
{
    const QString local = DossierLocal, documents = DossierDocuments, temp = DossierTemp;
    DossierLocal = QStringLiteral("/l/");
    DossierDocuments = QStringLiteral("/d/");
    DossierTemp = QStringLiteral("/t/");
    EXPECT_EQ(DAT1::NomFichierResultats(106, 0, 3, 7), QStringLiteral("Dat11007 .Tmp"));
    // The second argument decides which of the two window numbers ends the name: 0 takes the
    // fourth argument (7), 4 takes the third (3). Command 434 has a fixed name instead.
    EXPECT_EQ(DAT1::NomFichierResultats(106, 4, 3, 7), QStringLiteral("Dat11003 .Tmp"));
    EXPECT_EQ(DAT1::NomFichierResultats(434, 4, 3, 7), QStringLiteral("DatKar.Tmp"));
    const struct {
        bool nouvelle;
        const char* ligne;
        int16_t commande;
        const char* chemin;
    } cas[] = {
        {true, "", 106, "/l/Dat11007 .Tmp"},
        {true, "/DR /CONJ", 106, "/d/Conj.dat"},
        {true, "/CONJ /DR", 106, "/d/Conj.dat"},
        {true, "/FLASHDR", 106, "/d/DDDRRR.dat"},
        {true, "/DR /CONJ", 591, "/t/AspectaGen.tmp"},
        {false, "/DR", 591, "/l/Dat11007 .Tmp"},
    };
    // The cases show the precedence: with nouvelle false the switches and command 591 change
    // nothing; with it true, 591 wins over the switches, whose order does not matter.
    for (const auto& c : cas)
        EXPECT_EQ(DAT1::CheminFichierResultats(QStringLiteral("Dat11007 .Tmp"), c.nouvelle,
                                               QString::fromLatin1(c.ligne), c.commande),
                  QString::fromLatin1(c.chemin))
            << c.ligne << " " << c.commande;
    DossierLocal = local;
    DossierDocuments = documents;
    DossierTemp = temp;
}

}  // namespace

}  // namespace essai_fichier_dates

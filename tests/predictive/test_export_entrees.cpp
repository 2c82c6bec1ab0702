// The sign ingresses of a date search appended to one text file a planet: the search of command
// 106 run from its option slots over 2024 for the Sun, the Moon and Mercury, its ingresses
// written in the files, each line read back against astronomy-engine 2.1.19 (the Sun's 2024
// ingresses of data/references_recherche.tsv; the Moon's of January and Mercury's summer,
// retrograde return to Leo included, from data/references_entrees.mjs). The dates of the planets
// are rounded to the nearest day, the Moon's to the nearest hour (UT).
#include "Natal2024.h"
#include "options/GestionOptionsNoms.h"
#include "predictive/ExportEntreesSignes.h"
#include "predictive/Recherche.h"
#include "predictive/TransitsProgramme.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace essai_export_entrees {

namespace {

EnregistrementDate Entree(int16_t mobile, int16_t evenement, int16_t genre, double jour)
{
    EnregistrementDate e;
    e.date1 = jour;
    e.mobile[0] = int16_t(mobile + 48);
    e.cible[0] = int16_t(evenement + 48);
    e.evenement = evenement;
    e.genre = uint8_t(genre + 1);
    return e;
}

QStringList LignesFichier(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString texte = QString::fromUtf8(f.readAll());
    if (!texte.endsWith(QStringLiteral("\r\n"))) return {QStringLiteral("(no CR LF at the end)")};
    QStringList l = texte.split(QStringLiteral("\r\n"));
    l.removeLast();
    return l;
}

class ExportEntrees : public Natal2024 {
protected:
    ExportEntrees() : Natal2024(106) {}
    void SetUp() override
    {
        Natal2024::SetUp();
        GestionOptions::InitNomsZodiaque();   // as at start-up
    }
};

// The sign a record enters: sign n is the code n - 35; an ingress made while retrograde crosses
// the start of the sign it leaves, so it enters the sign before; any other event enters none.
TEST_F(ExportEntrees, EachIngressCodeNamesTheSignEntered)
{
    const struct {
        int16_t evenement, genre, signe;
    } cas[] = {{-34, 4, 0},  {-23, 4, 11}, {-29, 4, 5},  {-34, 3, 11}, {-33, 3, 0},
               {-23, 3, 10}, {-22, 4, -1}, {-35, 4, -1}, {4, 4, -1},   {98, 0, -1},
               // the sign a point stands in at the start of the search is no ingress
               {-34, 0, -1}};
    for (const auto& c : cas)
        EXPECT_EQ(DAT1::SigneEntree(Entree(0, c.evenement, c.genre, 0)), c.signe) << c.evenement << " " << c.genre;
}

// A search with no point of the chart to reach says so, the number of points asked for written
// out (langlib/texts/FR.txt, texts 1562 and 1554).
TEST_F(ExportEntrees, ASearchWithNoPointToReachAsksForOneAtLeast)
{
    OptStr[9] = QString(47, u'0');
    OptStr[12] = QStringLiteral("222") + QString(44, u'0');
    OptStr[30] = QString(42, u'0');
    OptStr[30][0] = u'1';
    OptInt2[55] = 12;
    JourJulienSlot[1] = 8765.5;
    Messages::Enregistreur boites(Messages::Reponse::Ok);
    DX::RechercherDates(106, QString());
    ASSERT_EQ(boites.textes.size(), 1) << boites.textes.join(u'\n').toStdString();
    EXPECT_EQ(boites.textes[0].toStdString(),
              "Nombre de Points Sensibles trop petit.\n\nSélectionner au moins 1 planète");
}

TEST_F(ExportEntrees, TheIngressesOfAYearSearchAreAppendedToOneFileAPlanet)
{
    OptStr[9] = QString(47, u'0');
    OptStr[12] = QStringLiteral("222") + QString(44, u'0');
    OptStr[30] = QString(42, u'0');
    OptStr[30][10] = u'1';   // sign ingresses of the transits
    OptInt2[55] = 12;
    OptInt[107] = 30000;
    JourJulienSlot[1] = 8765.5;
    Messages::Enregistreur boites(Messages::Reponse::Ok);
    const auto r = DX::RechercherDates(106, QString());
    ASSERT_TRUE(r.lancee);
    EXPECT_TRUE(boites.textes.isEmpty()) << boites.textes.join(u'\n').toStdString();

    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    // A file of the Sun already there keeps its lines, the new ones after them.
    {
        QFile f(dossier.filePath(DAT1::NomFichierEntrees(0)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ancienne ligne");
    }
    const DAT1::ResultatExportEntrees x = DAT1::ExporterEntreesSignes(r.enregistrements, 0, dossier.path());
    EXPECT_TRUE(x.cheminEchec.isEmpty()) << x.cheminEchec.toStdString() << ": " << x.raison.toStdString();
    EXPECT_EQ(x.ecrits.size(), 3);

    // The Sun's twelve ingresses of 2024, in order, under the line that was there; the files are
    // named by the points' abbreviations.
    EXPECT_EQ(DAT1::NomFichierEntrees(0).toStdString(), "Sol.txt");
    EXPECT_EQ(DAT1::NomFichierEntrees(1).toStdString(), "Lun.txt");
    const QStringList soleil = LignesFichier(dossier.filePath(DAT1::NomFichierEntrees(0)));
    const QStringList attenduSoleil = {
        QStringLiteral("ancienne ligne"),
        QStringLiteral("21.01.2024    Verseau"),      // 8785.088418 (2024-01-20 14:07 UT)
        QStringLiteral("19.02.2024    Poissons"),     // 8814.675734 (2024-02-19 04:13)
        QStringLiteral("20.03.2024    Bélier"),       // 8844.629445 (2024-03-20 03:06)
        QStringLiteral("20.04.2024    Taureau"),      // 8875.083276 (2024-04-19 14:00)
        QStringLiteral("21.05.2024    Gémeaux"),      // 8906.041414 (2024-05-20 12:59)
        QStringLiteral("21.06.2024    Cancer"),       // 8937.368731 (2024-06-20 20:51)
        QStringLiteral("22.07.2024    Lion"),         // 8968.822560 (2024-07-22 07:44)
        QStringLiteral("23.08.2024    Vierge"),       // 9000.121713 (2024-08-22 14:55)
        QStringLiteral("23.09.2024    Balance"),      // 9031.030503 (2024-09-22 12:44)
        QStringLiteral("23.10.2024    Scorpion"),     // 9061.426927 (2024-10-22 22:15)
        QStringLiteral("22.11.2024    Sagittaire"),   // 9091.330721 (2024-11-21 19:56)
        QStringLiteral("21.12.2024    Capricorne"),   // 9120.889105 (2024-12-21 09:20)
    };
    EXPECT_EQ(soleil, attenduSoleil) << soleil.join(u'\n').toStdString();

    // The Moon's ingresses to the hour: the first six of January.
    const QStringList lune = LignesFichier(dossier.filePath(DAT1::NomFichierEntrees(1)));
    ASSERT_GE(lune.size(), 6);
    const QStringList attenduLune = {
        QStringLiteral("03.01.2024 01h              Balance"),     // 00:46:44 UT
        QStringLiteral("05.01.2024 13h              Scorpion"),    // 12:39:24
        QStringLiteral("07.01.2024 21h              Sagittaire"),  // 21:08:21
        QStringLiteral("10.01.2024 02h              Capricorne"),  // 01:33:15
        QStringLiteral("12.01.2024 03h              Verseau"),     // 03:01:15
        QStringLiteral("14.01.2024 03h              Poissons"),    // 03:28:58
    };
    EXPECT_EQ(lune.mid(0, 6), attenduLune) << lune.join(u'\n').toStdString();

    // Mercury's summer: into Leo on 2 July 12:50 and Virgo on 25 July 22:42 (the 3rd and the 26th
    // to the nearest day), back into Leo while retrograde on 15 August 00:11, Virgo again on 9
    // September 06:51.
    const QStringList mercure = LignesFichier(dossier.filePath(DAT1::NomFichierEntrees(2)));
    for (const QString& l : {QStringLiteral("03.07.2024    Lion"), QStringLiteral("26.07.2024    Vierge"),
                             QStringLiteral("15.08.2024    Lion"), QStringLiteral("09.09.2024    Vierge")})
        EXPECT_TRUE(mercure.contains(l)) << l.toStdString() << "\n" << mercure.join(u'\n').toStdString();

    // A second run appends the same lines again.
    EXPECT_TRUE(DAT1::ExporterEntreesSignes(r.enregistrements, 0, dossier.path()).cheminEchec.isEmpty());
    EXPECT_EQ(LignesFichier(dossier.filePath(DAT1::NomFichierEntrees(0))).size(), 25);
}

// A folder that cannot be made (a file stands at its place) is reported with its path.
TEST_F(ExportEntrees, AFolderThatCannotBeMadeIsReportedWithItsPath)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString bouchon = dossier.filePath(QStringLiteral("bouchon"));
    {
        QFile f(bouchon);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    const std::vector<EnregistrementDate> e = {Entree(0, -34, 4, 8844.629445)};
    const DAT1::ResultatExportEntrees x = DAT1::ExporterEntreesSignes(e, 0, bouchon);
    EXPECT_TRUE(x.ecrits.isEmpty());
    EXPECT_TRUE(x.cheminEchec.startsWith(bouchon)) << x.cheminEchec.toStdString();
    EXPECT_FALSE(x.raison.isEmpty());
}

// An ingress file that cannot be read is reported and left as it was (not tried when the tests
// run as a user who reads every file).
TEST_F(ExportEntrees, AnIngressFileThatCannotBeReadIsLeftAsItWas)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const std::vector<EnregistrementDate> e = {Entree(0, -34, 4, 8844.629445)};
    const QString chemin = dossier.filePath(DAT1::NomFichierEntrees(0));
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("gardée\r\n");
    }
    QFile::setPermissions(chemin, QFileDevice::WriteOwner);
    const DAT1::ResultatExportEntrees x = DAT1::ExporterEntreesSignes(e, 0, dossier.path());
    QFile::setPermissions(chemin, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (QFile(chemin).open(QIODevice::ReadOnly) && x.cheminEchec.isEmpty())
        GTEST_SKIP() << "run as a user who reads every file";
    EXPECT_EQ(x.cheminEchec, chemin);
    EXPECT_EQ(LignesFichier(chemin), QStringList{QStringLiteral("gardée")});
}

// The general aspectarian file of the cycle starts: the conjunctions of the bodies Sun to Pluto
// over the year before 1 January 2024, written to "AspectaGen.tmp" of the temporary folder and
// read back whole. The Moon met the Sun twelve times in 2023, first on 21 January at 20:53 UT
// (the new moons of 2023 as published by NASA's phases tables and astronomy-engine 2.1.19).
TEST_F(ExportEntrees, TheGeneralAspectarianFileHoldsTheConjunctionsOfTheYear)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString ancien = DossierTemp;
    DossierTemp = dossier.path() + u'/';
    QString erreur;
    const std::vector<EnregistrementDate> r = DX::GenererAspectaGen(8765.5, erreur);
    DossierTemp = ancien;
    EXPECT_TRUE(erreur.isEmpty()) << erreur.toStdString();
    const DAT1::LectureDates l = DAT1::LireFichierDates(dossier.filePath(QStringLiteral("AspectaGen.tmp")));
    ASSERT_TRUE(l.Reussie()) << l.erreur.toStdString();
    ASSERT_EQ(l.enregistrements.size(), r.size());
    std::vector<double> nouvellesLunes;
    for (size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(l.enregistrements[i].date1, r[i].date1);
        EXPECT_EQ(r[i].evenement, 1);
        EXPECT_GE(r[i].date1, 8765.5 - 366.25);
        EXPECT_LE(r[i].date1, 8766.5);
        if (i > 0) { EXPECT_LE(r[i - 1].date1, r[i].date1); }
        const int a = r[i].Mobile(), b = r[i].Cible();
        if (std::min(a, b) == 0 && std::max(a, b) == 1 && r[i].date1 < 8765.5) nouvellesLunes.push_back(r[i].date1);
    }
    ASSERT_EQ(nouvellesLunes.size(), 12u);
    EXPECT_NEAR(nouvellesLunes[0], 8421.370139, 2.0 / 1440);   // 2023-01-21 20:53 UT
}

}  // namespace

}  // namespace essai_export_entrees

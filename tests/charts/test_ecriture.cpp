// Writing chart lines: the line of a level, the sorted insert with its backup, failures.

#include "common/ImpressionQt.h"
#include "atlas/Atlas.h"
#include "atlas/AtlasSaisie.h"
#include "atlas/ServicesSaisie.h"
#include "charts/EcritureCartes.h"
#include "charts/ServicesCartes.h"
#include "charts/LigneCarte.h"
#include "charts/Qck.h"
#include "charts/RechercheNomsSaisie.h"
#include "charts/Saisie.h"
#include "common/DossiersEchec.h"
#include "outils_cartes.h"

#include <QFileInfo>
#include <unistd.h>

namespace essai_ecriture {

namespace {

// The level whose chart line is kLigneReference. Tests change a copy of it, so a new value here
// also needs the matching change in that constant and in the checks on dates, names and places.
SaisieNiveau NiveauReference()
{
    SaisieNiveau n;
    n.Nom = QStringLiteral("Raroza");
    n.Prenom = QStringLiteral("Jean");
    n.Annee = QStringLiteral("1965");
    n.Mois = QStringLiteral("3");
    n.Jour = QStringLiteral("15");
    n.Heure = QStringLiteral("14");
    n.Minute = QStringLiteral("30");
    n.TagLongitude = QStringLiteral("002E2100");
    n.TagLatitude = QStringLiteral("48N5200");
    n.Pays = QStringLiteral("France");
    n.Zone = QStringLiteral("Ile-de-France");
    n.Ville = QStringLiteral("Paris");
    n.TagDecalage = QStringLiteral("01E00");
    n.Sexe = 0;
    n.Notes = QStringLiteral("Born at home");
    return n;
}

// Splitting on CR LF leaves an empty piece after the last terminator, and just that one is
// removed, so a surplus blank line in the file would still show up in a comparison. Empty content
// gives an empty list.
QStringList LignesDe(const QByteArray& octets)
{
    QStringList r = Cp1252::Decoder(octets).split(QStringLiteral("\r\n"));
    if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    return r;
}

// A complete twelve-field line in which only the name varies. Lines with the same name are
// therefore identical, which the sorting and duplicate tests depend on.
QString Ligne(const QString& nom)
{
    return nom + QStringLiteral(",1965031514.30,002E2100,48N5200,France,Paris,01E00,,,,,");
}

class EcritureTest : public CartesTest {};

TEST_F(EcritureTest, LevelWritesTheReferenceLine)
{
    EXPECT_EQ(S0A::ConstruireLigneCarte(NiveauReference()), kLigneReference);
}

TEST_F(EcritureTest, WriterFormsOfTheFields)
{
    // The changes to this level add up through the test: the later checks still see the Julian
    // date, the town and the notes set here.
    SaisieNiveau n = NiveauReference();
    // With no first name the separator * is left out as well, and the field is just "Raroza".
    n.Prenom.clear();
    // Without an hour the date field stops after the day, and the offset field gets NH behind its
    // zone: 01E00NH.
    n.Heure.clear();
    n.Julien = true;
    n.VilleAuto = false;
    // A run of blanks inside the town is reduced to two, so five blanks before (75) become two.
    n.Ville = QStringLiteral("Paris     (75)");
    n.Sexe = 1;
    // Both kinds of line break become ¤¤, since a chart must stay on one line of the file. The
    // comma is kept, which is possible because the notes are the last field and take the rest of
    // the line.
    n.Notes = QStringLiteral("line one\r\nline, two\nthree");
    const QString l = S0A::ConstruireLigneCarte(n);
    EXPECT_EQ(LigneCarte::Champ(l, 1), "Raroza");
    EXPECT_EQ(LigneCarte::Champ(l, 2), "19650315J");
    EXPECT_EQ(LigneCarte::Champ(l, 3), "002E2100.");
    EXPECT_EQ(LigneCarte::Champ(l, 6), "Paris  (75)");
    EXPECT_EQ(LigneCarte::Champ(l, 7), "01E00NH");
    EXPECT_EQ(LigneCarte::Champ(l, 8), "F.");
    EXPECT_EQ(LigneCarte::Champ(l, 12), QString::fromUtf8("line one¤¤line, two¤¤three"));
    EXPECT_FALSE(l.contains(u'\n'));
    // The simplified form leaves out the J although the level is still Julian.
    n.FormeSimplifiee = true;
    EXPECT_EQ(LigneCarte::Champ(S0A::ConstruireLigneCarte(n), 2), "19650315");
    n.TagTypeDecalage = QStringLiteral("%");
    n.HeuresEte = 1;
    // An hour is set again so that NH disappears from the offset field; the kind % then stands
    // between two offsets.
    n.Heure = QStringLiteral("9");
    EXPECT_EQ(LigneCarte::Champ(S0A::ConstruireLigneCarte(n), 7), "01E00%01E00");
}

// The fields are separated by commas, so a typed comma would push every later field one place
// along. Commas become semicolons and a line break becomes a blank: "Paris,\nFrance" is stored as
// "Paris; France". The notes, being last, show that nothing has shifted.
TEST_F(EcritureTest, CommasAndLineBreaksOfTypedFieldsCannotBreakTheLine)
{
    SaisieNiveau n = NiveauReference();
    n.Nom = QStringLiteral("Doe, John");
    n.Ville = QStringLiteral("Paris,\nFrance");
    n.Codes[0] = QStringLiteral("a,b");
    const QString l = S0A::ConstruireLigneCarte(n);
    EnregLigneCarte e;
    bool erreur = false;
    SA::DecouperLigneCarte(false, l, e, erreur);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(e.Nom, "Doe; John");
    EXPECT_EQ(e.Ville, "Paris; France");
    EXPECT_EQ(e.Libre1, "a;b");
    EXPECT_EQ(e.Notes, "Born at home");
}

TEST_F(EcritureTest, ShownLineComesBackIntoTheLevelFields)
{
    const SaisieNiveau n = S0A::LireLigneDansNiveau(kLigneReference);
    // The two levels are compared through the lines they produce, so the check covers what would
    // be written to a file and not how each field is held in memory.
    EXPECT_EQ(S0A::ConstruireLigneCarte(n), S0A::ConstruireLigneCarte(NiveauReference()));
    EXPECT_TRUE(S0A::DecalageAVerifier(QString(), false, 1.0f, 2.0f));
    // Half a minute, 0.5/60 of an hour, is within the tolerance, while the full hour above is not.
    // A level of kind UT, or one with the flag set, is not checked even when the offsets differ by
    // an hour.
    EXPECT_FALSE(S0A::DecalageAVerifier(QString(), false, 1.0f, 1.0f + 0.5f / 60.0f));
    EXPECT_FALSE(S0A::DecalageAVerifier(QStringLiteral("UT"), false, 1.0f, 2.0f));
    EXPECT_FALSE(S0A::DecalageAVerifier(QString(), true, 1.0f, 2.0f));
}

// The starting file has a blank line between two charts. It is gone from the expected result,
// because the rewrite keeps only the charts.
TEST_F(EcritureTest, InsertKeepsNameOrderAndBacksUpTheOldFile)
{
    const QString chemin = Ecrire(QStringLiteral("amis.gam"),
                                  GestFichiersOctets({Ligne("BRUNO"), QString(), Ligne("RAROZAEL"), Ligne("ZOE")}));
    const QByteArray avant = Lire(chemin);
    auto r = S0A::EnregistrerLigneCarte(true, false, DossierCartes, QStringLiteral("amis.gam"), Ligne("ALAIN"));
    EXPECT_TRUE(r.enregistre);
    // The new name has six characters, and the first six of RAROZAEL are equal to it, so the
    // search goes on to ZOE, the first greater name, and inserts there.
    r = S0A::EnregistrerLigneCarte(true, false, DossierCartes, QStringLiteral("amis.gam"), Ligne("RAROZA"));
    EXPECT_TRUE(r.enregistre);
    // Only as many characters as the new name has are compared: RAROZA goes after RAROZAEL.
    EXPECT_EQ(LignesDe(Lire(chemin)),
              (QStringList{Ligne("ALAIN"), Ligne("BRUNO"), Ligne("RAROZAEL"), Ligne("RAROZA"), Ligne("ZOE")}));
    // The backup holds the file as it was before the last change.
    const QStringList sauvegarde = LignesDe(Lire(S0A::CheminSauvegarde(QStringLiteral("amis.gam"))));
    // The backup is replaced at each save: it already holds ALAIN, from the first one, but not
    // RAROZA, from the second.
    EXPECT_EQ(sauvegarde, (QStringList{Ligne("ALAIN"), Ligne("BRUNO"), Ligne("RAROZAEL"), Ligne("ZOE")}));
    EXPECT_NE(avant, Lire(chemin));
}

// Names are compared without regard to case, so "Marc" meets "MARC". Answering yes replaces the
// old line, and answering no keeps both, with the new line after the old one.
TEST_F(EcritureTest, SameNameAsksAndIdenticalLineChangesNothing)
{
    const QString chemin = Ecrire(QStringLiteral("a.gam"), GestFichiersOctets({Ligne("MARC"), Ligne("PAUL")}));
    const QString autre = QStringLiteral("Marc,1970010112.00,002E2100,48N5200,France,Paris,01E00,,,,,");
    // The answer has to be set beforehand, since the question is put during the save itself.
    Repondre(Messages::Reponse::Oui);
    auto r = S0A::EnregistrerLigneCarte(true, false, DossierCartes, QStringLiteral("a.gam"), autre);
    EXPECT_TRUE(r.enregistre);
    EXPECT_EQ(LignesDe(Lire(chemin)), (QStringList{autre, Ligne("PAUL")}));
    EXPECT_EQ(boites->textes,
              QStringList{QString::fromUtf8("Marc :\r\n\r\nNom déjà enregistré dans ce fichier, voulez-vous "
                                            "le remplacer ?")});
    EXPECT_EQ(boites->titres, QStringList{chemin});
    Repondre(Messages::Reponse::Non);
    r = S0A::EnregistrerLigneCarte(true, false, DossierCartes, QStringLiteral("a.gam"), Ligne("MARC"));
    EXPECT_EQ(LignesDe(Lire(chemin)), (QStringList{autre, Ligne("MARC"), Ligne("PAUL")}));
    const QByteArray avant = Lire(chemin);
    // An identical line is recognised before anything is asked or written. The prepared answer is
    // still no, so a question here would have ended in a second PAUL line and changed the bytes.
    r = S0A::EnregistrerLigneCarte(true, false, DossierCartes, QStringLiteral("a.gam"), Ligne("PAUL"));
    EXPECT_TRUE(r.identique);
    EXPECT_FALSE(r.enregistre);
    EXPECT_EQ(Lire(chemin), avant);
}

TEST_F(EcritureTest, NewFileHoldsTheOneLineAndRemovalByName)
{
    auto r = S0A::EnregistrerLigneCarte(true, false, DossierCartes, QStringLiteral("neuf.gam"), Ligne("UN"));
    EXPECT_TRUE(r.enregistre);
    // There was no earlier file, so there is nothing to back up.
    EXPECT_FALSE(QFileInfo::exists(S0A::CheminSauvegarde(QStringLiteral("neuf.gam"))));
    S0A::EnregistrerLigneCarte(true, false, DossierCartes, QStringLiteral("neuf.gam"), Ligne("DEUX"));
    // With the two flags reversed the call removes a chart, and the last argument is then the name
    // alone, not a whole line.
    r = S0A::EnregistrerLigneCarte(false, true, DossierCartes, QStringLiteral("neuf.gam"), QStringLiteral("UN"));
    EXPECT_TRUE(r.enregistre);
    EXPECT_EQ(LignesDe(Lire(DossierCartes + QStringLiteral("neuf.gam"))), QStringList{Ligne("DEUX")});
}

TEST_F(EcritureTest, ReadOnlyFolderReportsFailureAndKeepsTheFile)
{
    essai_echec::DossierLectureSeule d;
    // Where the system cannot provide such a folder the test is skipped, as a failure would say
    // nothing about the writer.
    if (!d.ready()) GTEST_SKIP() << d.reason().toStdString();
    const QString chemin = d.path() + QStringLiteral("ro.gam");
    // The file has to be written before protect(), as the folder takes no new file afterwards.
    ASSERT_TRUE(GestFichiers::EcrireFichierSur(chemin, GestFichiersOctets({Ligne("MARC")})));
    const QByteArray avant = Lire(chemin);
    ASSERT_TRUE(d.protect());
    const auto r = S0A::EnregistrerLigneCarte(true, false, d.path(), QStringLiteral("ro.gam"), Ligne("ZED"));
    // The expected reason is taken while the folder is still protected, so that it describes the
    // same condition the save met.
    const QString raison = d.erreurEcriture(chemin);
    d.relacher();
    EXPECT_FALSE(r.enregistre);
    EXPECT_EQ(r.message, QStringLiteral("Disque plein ?\r\n") + raison + QStringLiteral(" : ") + chemin);
    EXPECT_EQ(boites->textes, QStringList{r.message});
    EXPECT_EQ(boites->titres, QStringList{chemin});
    EXPECT_EQ(Lire(chemin), avant);
}

TEST_F(EcritureTest, FullDiskReportsFailureAndKeepsTheFile)
{
    essai_echec::DossierPlein d;
    if (!d.ready()) GTEST_SKIP() << d.reason().toStdString();
    QStringList lignes;
    // Numbers padded to three digits, NOM000 to NOM399, keep the names in order, as the sorted
    // insert expects. Four hundred lines of 61 characters make a file of over 24 KB, large enough
    // for the space limit to matter.
    for (int i = 0; i < 400; ++i) lignes << Ligne(QStringLiteral("NOM%1").arg(i, 3, 10, QLatin1Char('0')));
    const QString chemin = d.path() + QStringLiteral("plein.gam");
    ASSERT_TRUE(GestFichiers::EcrireFichierSur(chemin, GestFichiersOctets(lignes)));
    const QByteArray avant = Lire(chemin);
    // Room for half of the file: the rewrite with one more chart cannot fit. With a limit of the
    // size of each file, the old file's size: its backup (in another folder) is still made.
    ASSERT_TRUE(d.fill(d.realDevice() ? avant.size() / 2 : avant.size()));
    // The ZED line adds 58 characters and its line end. Under a limit equal to the old size, the
    // backup just fits and the longer new file does not.
    const auto r = S0A::EnregistrerLigneCarte(true, false, d.path(), QStringLiteral("plein.gam"), Ligne("ZED"));
    d.relacher();
    EXPECT_FALSE(r.enregistre);
    EXPECT_EQ(r.message, QStringLiteral("Disque plein ?\r\n") + d.erreurSysteme() + QStringLiteral(" : ") + chemin);
    EXPECT_EQ(boites->textes, QStringList{r.message});
    // The old bytes are intact, so a write that stops halfway never touches the file already in
    // place.
    EXPECT_EQ(Lire(chemin), avant);
}

// A chart file rewritten (a chart removed, the file sorted, a chart saved over another) keeps the
// file it replaces beside it as ".Bak".
TEST_F(EcritureTest, ARewrittenChartFileKeepsTheReplacedFileAsItsBackup)
{
    const QString chemin = DossierCartes + QStringLiteral("amis.gam");
    ASSERT_TRUE(GestFichiers::EcrireFichierSur(chemin, GestFichiersOctets({Ligne("A"), Ligne("B")})));
    const QByteArray avant = Lire(chemin);
    // The second argument is the complete new content, not a change to it: B disappears because it
    // is not in the list.
    ASSERT_TRUE(S0A::RemplacerAvecSauvegarde(chemin, {Ligne("A")}));
    EXPECT_EQ(Lire(chemin + QStringLiteral(".Bak")), avant);
    EXPECT_EQ(Lire(chemin), GestFichiersOctets({Ligne("A")}));
    // A new file has no backup.
    const QString neuf = DossierCartes + QStringLiteral("neuf.gam");
    ASSERT_TRUE(S0A::RemplacerAvecSauvegarde(neuf, {Ligne("C")}));
    EXPECT_FALSE(QFileInfo::exists(neuf + QStringLiteral(".Bak")));
}

TEST_F(EcritureTest, FailedWriteIsReportedAndTheOldFileKept)
{
    // The target is a folder: the new file cannot take its place.
    QDir().mkpath(DossierCartes + QStringLiteral("dossier.gam"));
    // Unlike the missing folder or the full disk, the obstacle here is the target itself. The call
    // must return false, leave the folder standing and show the reason followed by the path.
    const auto r = S0A::RemplacerAvecSauvegarde(DossierCartes + QStringLiteral("dossier.gam"), {Ligne("A")});
    EXPECT_FALSE(r);
    EXPECT_TRUE(QFileInfo(DossierCartes + QStringLiteral("dossier.gam")).isDir());
    EXPECT_EQ(boites->textes, QStringList{QStringLiteral("file to open is a directory : ") + DossierCartes +
                                          QStringLiteral("dossier.gam")});
}

}  // namespace

namespace {

// Confirmations are handed back in the list for the caller to show, while write errors appear at
// once in a message box. The list is cleared before each save because messages are added to it.
TEST_F(EcritureTest, SavingALevelConfirmsOnlyWhatWasWritten)
{
    QList<S0A::MessageNiveau> messages;
    ASSERT_TRUE(S0A::EnregistrerCarteNiveau(NiveauReference(), DossierCartes + QStringLiteral("amis.gam"), messages));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].texte.startsWith(QStringLiteral("Données Enregistrées dans le fichier")));
    EXPECT_EQ(messages[1].texte, "(Raroza*Jean)");
    // The same chart again: nothing changes, the confirmation is still given.
    messages.clear();
    // Success here means that the file holds the chart, so saving an identical one returns true
    // even though nothing is written.
    EXPECT_TRUE(S0A::EnregistrerCarteNiveau(NiveauReference(), DossierCartes + QStringLiteral("amis.gam"), messages));
    EXPECT_EQ(messages.size(), 2);
    // A write that fails is no success and gives no confirmation.
    messages.clear();
    // Only bloque.gam is created. The target's direct parent, x.gam, does not exist, so the write
    // fails for lack of a folder.
    QDir().mkpath(DossierCartes + QStringLiteral("bloque.gam"));
    EXPECT_FALSE(S0A::EnregistrerCarteNiveau(NiveauReference(),
                                             DossierCartes + QStringLiteral("bloque.gam/x.gam/y.gam"), messages));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(boites->textes, QStringList{QStringLiteral("no folder ") + DossierCartes +
                                          QStringLiteral("bloque.gam/x.gam : ") + DossierCartes +
                                          QStringLiteral("bloque.gam/x.gam/y.gam")});
}

TEST_F(EcritureTest, SavingIntoProtectedOrBackupFilesOrWithoutANameIsRefused)
{
    QList<S0A::MessageNiveau> messages;
    // Two refusals depend on the path alone: the .gam_ extension, and the backup folder, where the
    // next save of amis.gam would overwrite the chart.
    EXPECT_FALSE(
        S0A::EnregistrerCarteNiveau(NiveauReference(), DossierCartes + QStringLiteral("Celebres.gam_"), messages));
    EXPECT_FALSE(
        S0A::EnregistrerCarteNiveau(NiveauReference(), S0A::CheminSauvegarde(QStringLiteral("amis.gam")), messages));
    EXPECT_EQ(boites->textes,
              (QStringList{QStringLiteral("Vous ne pouvez pas enregistrer ces données de thème dans ce fichier non "
                                          "modifiable (.gam_)"),
                           QStringLiteral("Vous ne pouvez utiliser le dossier \"Documents/Velmor11/Velmor_Gam/Back/\" "
                                          "pour sauvegarder vos données.\r\n\r\nVous devez utiliser le dossier "
                                          "\"Documents/Velmor11/Velmor_Gam/\" pour sauvegarder vos données")}));
    SaisieNiveau sansNom = NiveauReference();
    // A name made only of blanks counts as missing.
    sansNom.Nom = QStringLiteral("  ");
    EXPECT_FALSE(S0A::EnregistrerCarteNiveau(sansNom, DossierCartes + QStringLiteral("amis.gam"), messages));
    // One message only: the two refusals above went to boxes and added nothing to the list.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].texte, "Introduire le Nom de ce thème");
    EXPECT_FALSE(QFileInfo::exists(DossierCartes + QStringLiteral("amis.gam")));
}

// The extension .qck decides the format, so the same level is written with "Raroza,Jean" instead
// of the * form. Raroza is saved first and Albert second, which shows that the order comes from
// the names and not from the saves.
TEST_F(EcritureTest, QckFileTakesAQckLineInNameOrder)
{
    QList<S0A::MessageNiveau> messages;
    ASSERT_TRUE(S0A::EnregistrerCarteNiveau(NiveauReference(), DossierCartes + QStringLiteral("Amis.qck"), messages));
    SaisieNiveau autre = NiveauReference();
    autre.Nom = QStringLiteral("Albert");
    ASSERT_TRUE(S0A::EnregistrerCarteNiveau(autre, DossierCartes + QStringLiteral("Amis.qck"), messages));
    QStringList lignes;
    ASSERT_TRUE(GestFichiers::LireLignes(DossierCartes + QStringLiteral("Amis.qck"), lignes));
    ASSERT_EQ(lignes.size(), 2);
    EXPECT_TRUE(lignes[0].startsWith(QStringLiteral("Albert,Jean")));
    EXPECT_TRUE(lignes[1].startsWith(QStringLiteral("Raroza,Jean")));
    // A copy is checked, because VerifierLigneQck turns the QCK line it is given into a chart
    // line.
    QString l = lignes[1];
    ASSERT_TRUE(GAM::VerifierLigneQck(l, true));
    EXPECT_EQ(LigneCarte::Champ(l, 2), "1965031514.3000");
}

}  // namespace

namespace {

TEST_F(EcritureTest, TownTypedInTheChooserGoesToThePlaceFileOfItsCountry)
{
    // The place folder and the service tables are shared by the whole program, so the test works
    // in a folder of its own and puts everything back at the end.
    const QString ancienGeo = DossierGeo;
    DossierGeo = DossierDocuments + QStringLiteral("Velmor_Geo/");
    QDir().mkpath(DossierGeo);
    // The entry's own services save the town (the level's controls are then stood in for).
    Saisie::Installer();
    // Installer has to supply this function, which is the one called below to save the town.
    ASSERT_TRUE(servicesAtlas.ConstruireLigneCarteAvecVille);
    servicesSaisie.GetPays = [] { return QStringLiteral("BELGIQUE"); };
    // The blanks around the town are removed and the inner run is cut to two: the file must
    // contain "Hamoir  (Liège)".
    servicesSaisie.TexteVille = [] { return QStringLiteral("  Hamoir     (Liège) "); };
    servicesAtlas.TagLatitude = [] { return QStringLiteral("50N2530"); };
    servicesAtlas.TagLongitude = [] { return QStringLiteral("5E3200"); };
    Cartes::InstallerServices();
    ASSERT_TRUE(Cartes::ServicesInstalles());
    servicesAtlas.ConstruireLigneCarteAvecVille();
    const QString geo = Cp1252::Decoder(Lire(Geo::FichierGeoPays(QStringLiteral("BELGIQUE"))));
    EXPECT_TRUE(geo.contains(QStringLiteral("Hamoir  (Liège)"))) << geo.toStdString();
    EXPECT_TRUE(geo.contains(QStringLiteral("50N2530"))) << geo.toStdString();
    // The country selects the file to write to, so with an empty one the town cannot be saved and
    // the call returns false.
    servicesSaisie.GetPays = [] { return QString(); };
    EXPECT_FALSE(S0A::EnregistrerVilleNiveau());
    // Fresh tables drop the lambdas of this test, so that later tests do not get its town or its
    // country.
    servicesSaisie = ServicesSaisie{};
    servicesAtlas = ServicesAtlas{};
    ServicesRechercheSaisie.AfficherLigneCarteForm = nullptr;
    DossierGeo = ancienGeo;
}

}  // namespace

}  // namespace essai_ecriture

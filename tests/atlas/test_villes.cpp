// The user's own towns: one sorted ".geo" file per country, written safely.

#include "common/ImpressionQt.h"
#include "atlas/VillesUtilisateur.h"
#include "common/DossiersEchec.h"
#include "core/Messages.h"
#include "core/Cp1252.h"
#include "test_atlas_outils.h"

namespace essai_villes {

namespace {

// Tests write a country file byte for byte, call the Geo functions, then read the file back.
// Reports to the form are collected in form.messages, while questions and error boxes go to a
// Messages::Enregistreur.
class VillesUtilisateur : public AtlasTest {
protected:
    // Built from DossierGeo at each call, so a test that moves DossierGeo moves this path, and the
    // two helpers below, with it.
    QString Chemin() const { return DossierGeo + QStringLiteral("Suisse.geo"); }
    // An unreadable file gives an empty list, the same as an empty file. The split leaves an empty
    // piece after the final line break, which is dropped so that the count equals the number of
    // lines.
    QStringList Lignes() const
    {
        QFile f(Chemin());
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList l = Cp1252::Decoder(f.readAll()).split(QStringLiteral("\r\n"));
        if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
        return l;
    }
    // Replaces the whole file with the given bytes, without any encoding: accented text must be
    // passed through Cp1252::Encoder first. The file is closed on return, so the code under test
    // sees all of it.
    void Ecrire(const QByteArray& contenu)
    {
        QFile f(Chemin());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
};

TEST_F(VillesUtilisateur, FirstSaveCreatesTheFileAndReports)
{
    EXPECT_EQ(Geo::EnregistrerVille(QStringLiteral("Suisse"), QStringLiteral("Mon Chalet"),
                                    QStringLiteral("46N3000,007E1500")),
              0);
    EXPECT_EQ(Lignes(), QStringList{QStringLiteral("Mon Chalet,46N3000,007E1500")});
    ASSERT_EQ(form.messages.size(), 1);
    // The report spells the extension ".Geo" while the file on disk ends in ".geo"; both spellings
    // are part of what is checked.
    EXPECT_EQ(form.messages[0], QString::fromUtf8("Ville \"Mon Chalet\" enregistrée dans le fichier '") + DossierGeo +
                                    QStringLiteral("Suisse.Geo'"));
    EXPECT_EQ(form.couleurs[0], kCouleurMagenta);
    // No working file is left beside it.
    EXPECT_EQ(QDir(DossierGeo).entryList(QDir::Files), QStringList{QStringLiteral("Suisse.geo")});
}

TEST_F(VillesUtilisateur, LinesStaySortedByTheirKeys)
{
    // The third line has no comma and so is no town: the expected list shows that it disappears
    // when the file is rewritten.
    Ecrire("Bex,46N1500,007E0000\r\nMorges,46N3000,006E3000\r\nligne sans virgule\r\n");
    Geo::EnregistrerVille(QStringLiteral("Suisse"), QStringLiteral("Zermatt"), QStringLiteral("46N0100,007E4500"));
    Geo::EnregistrerVille(QStringLiteral("Suisse"), QStringLiteral("Aarau"), QStringLiteral("47N2300,008E0300"));
    // The accent does not count in the key, so this town belongs between Bex and Morges; by raw
    // character code it would come after Zermatt.
    Geo::EnregistrerVille(QStringLiteral("Suisse"), QStringLiteral("Écublens"), QStringLiteral("46N3200,006E3400"));
    EXPECT_EQ(Lignes(),
              (QStringList{QStringLiteral("Aarau,47N2300,008E0300"), QStringLiteral("Bex,46N1500,007E0000"),
                           QStringLiteral("Écublens,46N3200,006E3400"), QStringLiteral("Morges,46N3000,006E3000"),
                           QStringLiteral("Zermatt,46N0100,007E4500")}));
}

TEST_F(VillesUtilisateur, SameKeyAsksBeforeReplacing)
{
    Ecrire("Geneve,46N1200,006E0900\r\n");
    {
        // Another spelling of the same key; No keeps the file as it was and reports nothing.
        Messages::Enregistreur non(Messages::Reponse::Non);
        // Case and accent both differ from the stored "Geneve", yet the key is the same, so the
        // question is asked instead of a second line being added.
        Geo::EnregistrerVille(QStringLiteral("Suisse"), QStringLiteral("GENÈVE"), QStringLiteral("46N1300,006E0800"));
        EXPECT_EQ(non.textes, QStringList{QString::fromUtf8("Nom déjà enregistré dans le fichier '") + Chemin() +
                                          QString::fromUtf8("'. Voulez-vous remplacer 'Geneve,46N1200,006E0900' par "
                                                            "'GENÈVE,46N1300,006E0800'")});
        EXPECT_EQ(Lignes(), QStringList{QStringLiteral("Geneve,46N1200,006E0900")});
        EXPECT_TRUE(form.messages.isEmpty());
    }
    // Created after the block has ended the recorder that answers No, so the next question gets
    // Yes. The old line is then replaced, and the new spelling is the one kept.
    Messages::Enregistreur oui(Messages::Reponse::Oui);
    Geo::EnregistrerVille(QStringLiteral("Suisse"), QStringLiteral("Genève"), QStringLiteral("46N1300,006E0800"));
    EXPECT_EQ(Lignes(), QStringList{QStringLiteral("Genève,46N1300,006E0800")});
    // A single report is expected, as the refused save above added none.
    EXPECT_EQ(form.messages, QStringList{QString::fromUtf8("Ville \"Genève\" enregistrée dans le fichier '") +
                                         DossierGeo + QStringLiteral("Suisse.Geo'")});
}

TEST_F(VillesUtilisateur, AddedTownIsFoundThenDeleted)
{
    Geo::EnregistrerVille(QStringLiteral("Suisse"), QStringLiteral("Mon Chalet"), QStringLiteral("46N3000,007E1500"));
    Geo::EnregistrerVille(QStringLiteral("Suisse"), QStringLiteral("Autre"), QStringLiteral("46N0000,007E0000"));
    int32_t compte = 0;
    // The search result is read from this shared list, so towns left by an earlier search must go
    // before the size is checked.
    ListeVillesChoix.clear();
    Geo::ChercherVilleGeo(QString(), false, false, false, QStringLiteral("Suisse"), QStringLiteral("MON CHALET"),
                          compte);
    ASSERT_EQ(ListeVillesChoix.size(), 1);
    // Deletion takes the town as the search lists it, with " - " between name and coordinates as
    // in the literals of the later tests, not the comma form stored in the file.
    const QString ligne = ListeVillesChoix[0];
    // The line stands twice: both go.
    Ecrire(
        Cp1252::Encoder(Lignes().join(QStringLiteral("\r\n")) + QStringLiteral("\r\nMon Chalet,46N3000,007E1500\r\n")));
    // The two saves have reported already; clearing them makes the last message that of the
    // deletion.
    form.messages.clear();
    EXPECT_TRUE(Geo::SupprimerVille(QStringLiteral("Suisse"), ligne));
    EXPECT_EQ(Lignes(), QStringList{QStringLiteral("Autre,46N0000,007E0000")});
    ASSERT_FALSE(form.messages.isEmpty());
    EXPECT_EQ(form.messages.last(), QStringLiteral("Ok"));
}

TEST_F(VillesUtilisateur, AtlasTownCannotBeDeleted)
{
    Ecrire("Autre,46N0000,007E0000\r\n");
    // The refusal comes as a message box, not as a form message, so a recorder has to be in place
    // before the call.
    Messages::Enregistreur boites;
    EXPECT_FALSE(
        Geo::SupprimerVille(QStringLiteral("Suisse"), QStringLiteral("Bern - 46N5654,007E2651 \u00A7 SUISSE")));
    EXPECT_EQ(boites.textes, QStringList{QStringLiteral("Il n'est pas possible d'effacer cette ville\n"
                                                        "car elle appartient au fichier standard de ce programme.")});
    EXPECT_EQ(Lignes(), QStringList{QStringLiteral("Autre,46N0000,007E0000")});
}

TEST_F(VillesUtilisateur, UnwritableFolderLeavesTheFileAndSays)
{
    Ecrire("Autre,46N0000,007E0000\r\n");
    // The country's file is a folder's name: nothing can be written in its place.
    DossierGeo = dossierGeo.path() + QStringLiteral("/pas/");
    QDir().mkpath(DossierGeo + QStringLiteral("Suisse.geo"));
    Messages::Enregistreur boites;
    // A failed save also returns 0, like the first save above; the box and the absence of a form
    // message are what tell the two apart.
    EXPECT_EQ(Geo::EnregistrerVille(QStringLiteral("Suisse"), QStringLiteral("X"), QStringLiteral("1N0000,001E0000")),
              0);
    // The file cannot even be read: the reader's reason.
    EXPECT_EQ(boites.textes,
              QStringList{QStringLiteral("Geo : ") + Chemin() + QStringLiteral("\nfile to open is a directory")});
    EXPECT_TRUE(form.messages.isEmpty());
}

}  // namespace

namespace {

// The fixture's own folder is left aside for a folder where saves fail (it clears DossierGeo
// after each test).
using VillesUtilisateurEchec = VillesUtilisateur;

TEST_F(VillesUtilisateurEchec, ReadOnlyFolderKeepsTheTownsAndTellsTheUser)
{
    essai_echec::DossierLectureSeule d;
    if (!d.ready()) GTEST_SKIP() << d.reason().toStdString();
    DossierGeo = d.path();
    // The towns have to be written before protect, as this helper needs a folder that still
    // accepts writing.
    Ecrire("Aarau,47N2300,008E0300\r\nZermatt,46N0100,007E4500\r\n");
    ASSERT_TRUE(d.protect());
    Messages::Enregistreur boites;
    EXPECT_EQ(Geo::EnregistrerVille(QStringLiteral("Suisse"), QStringLiteral("Bern"),
                                    QStringLiteral("46N5700,007E2700")), 0);
    EXPECT_EQ(Lignes(), (QStringList{QStringLiteral("Aarau,47N2300,008E0300"),
                                     QStringLiteral("Zermatt,46N0100,007E4500")}));
    // The same text is expected for the save and for the deletion: path first, then the reason for
    // the refused write.
    const QString refus = QStringLiteral("Geo : ") + Chemin() + u'\n' + d.erreurEcriture(Chemin());
    EXPECT_EQ(boites.textes, QStringList{refus});
    EXPECT_TRUE(form.messages.isEmpty());   // no "saved" report
    // Aarau is in the user's file, so false here comes from the failed write and not from the rule
    // about standard towns.
    EXPECT_FALSE(Geo::SupprimerVille(QStringLiteral("Suisse"), QStringLiteral("Aarau - 47N2300,008E0300")));
    d.relacher();
    // Neither attempt may have shortened the file: both towns are still there.
    EXPECT_EQ(Lignes().size(), 2);
    EXPECT_EQ(boites.textes, (QStringList{refus, refus}));
}

TEST_F(VillesUtilisateurEchec, FullDeviceKeepsTheTownsAndTellsTheUser)
{
    essai_echec::DossierPlein d;
    if (!d.ready()) GTEST_SKIP() << d.reason().toStdString();
    DossierGeo = d.path();
    QByteArray contenu;
    // Each line has 29 bytes, so the file holds 11600; fill is then given half of that, 5800. The
    // content must be on the disk before the space is taken.
    for (int i = 0; i < 400; ++i) contenu += "Ville " + QByteArray::number(1000 + i) + ",46N0100,007E4500\r\n";
    Ecrire(contenu);
    ASSERT_TRUE(d.fill(contenu.size() / 2));
    Messages::Enregistreur boites;
    Geo::EnregistrerVille(QStringLiteral("Suisse"), QStringLiteral("Bern"), QStringLiteral("46N5700,007E2700"));
    d.relacher();
    QFile f(Chemin());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compared as raw bytes and in full, so a cut or partly rewritten file would show even if its
    // first lines were intact.
    EXPECT_EQ(f.readAll(), contenu);
    EXPECT_EQ(boites.textes, QStringList{QStringLiteral("Geo : ") + Chemin() + u'\n' + d.erreurSysteme()});
}

}  // namespace

}  // namespace essai_villes

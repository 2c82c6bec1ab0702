// Damaged data files of the core layer: a symbol mapping file that is cut short or overwritten is
// reported and the built-in mapping kept (never the question that ends the program), and a
// language library that is cut short or whose headers point outside it is refused with a message
// before it is loaded (loading it would kill the program inside the system's loader).

#include "common/LangueChargee.h"
#include "core/BibliothequeElf.h"
#include "core/Dossiers.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_fichiers_abimes {

namespace {

QStringList g_ajoutees;
int g_questions = 0;
int g_fins = 0;

// A mapping of the alternative font in the shipped layout (under a font name of its own: fonts
// are registered once a process, and the real VelmorA must stay free for the other tests).
const QByteArray kFontA = "\"EssaiA\",\"EssaiA.ttf\"\r\n"
                          "' Symbol codes and the characters of the font VelmorA that draw them.\r\n"
                          "300,111  ' Sun\r\n"
                          "375,117\r\n"
                          "376,116\r\n";

class FontesAbimees : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dossier.isValid());
        m_programme = DossierProgramme;
        g_ajoutees.clear();
        g_questions = g_fins = 0;
        GestionFontes::services = GestionFontes::Services{};
        GestionFontes::services.AjouterFonte = [](const QString& chemin) {
            g_ajoutees.append(QFileInfo(chemin).fileName());
            return true;
        };
        // The system never offers the font: a font that does get installed asks to end the program.
        GestionFontes::services.PoliceDisponible = [](const QString&) { return false; };
        GestionFontes::services.TerminerProgramme = [] { ++g_fins; };
        CodeDemarrage = 0;
        FonteSymbolesA = true;
    }
    void TearDown() override
    {
        GestionFontes::services = GestionFontes::Services{};
        DossierProgramme = m_programme;
        DossierFontes.clear();
        FonteSymbolesA = false;
        LigneCodesSymboles = 0;
        CodesSymboles.Identite(0);
        CodesSymboles.Identite(1);
    }
    // A program folder of its own for each case (a damaged file is reported once a session).
    QString Preparer(const QString& cas, const QByteArray& fontA)
    {
        const QString d = m_dossier.path() + u'/' + cas + u'/';
        QDir().mkpath(d + QStringLiteral("fonts"));
        QFile ttf(d + QStringLiteral("fonts/EssaiA.ttf"));
        EXPECT_TRUE(ttf.open(QIODevice::WriteOnly));
        ttf.write("x");
        QFile f(d + QStringLiteral("FontA.dat"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(fontA);
        DossierProgramme = d;
        DossierFontes = d + QStringLiteral("fonts/");
        CodesSymboles.T1[1][300] = 5;   // left from an earlier read
        return d + QStringLiteral("FontA.dat");
    }
    QTemporaryDir m_dossier;
    QString m_programme;
};

TEST_F(FontesAbimees, ASoundFileIsReadAndItsFontInstalled)
{
    Preparer(QStringLiteral("sain"), kFontA);
    Messages::Enregistreur messages(Messages::Reponse::Non);
    GestionFontes::LireTableFonte();
    EXPECT_EQ(CodesSymboles.T1[1][300], 111);
    EXPECT_EQ(g_ajoutees, QStringList{QStringLiteral("EssaiA.ttf")});
    // The font was installed, so the question about it comes: this is what a damaged file must not
    // bring about.
    ASSERT_EQ(messages.textes.size(), 1);
    EXPECT_EQ(messages.textes[0], Ressources::Texte(4067) + QStringLiteral("\n\n") + Ressources::Texte(4068));
}

TEST_F(FontesAbimees, ADamagedFileIsReportedAndTheBuiltInMappingKept)
{
    QByteArray binaire;
    for (int i = 0; i < 600; ++i) binaire.append(char((i * 37 + 11) % 256));
    QByteArray entetePerdue = kFontA;
    entetePerdue.replace("\"EssaiA\",\"EssaiA.ttf\"", "\x01\x02\xff\xfe,\x90\x91");
    // Each damage with the reason the message gives, in the French texts of the library.
    const LangueChargee francais(1, QStringLiteral("FR"));
    struct Cas {
        const char* nom;
        QByteArray contenu;
        const char* raison;
    };
    const Cas cas[] = {
        {"coupe_en_ligne", kFontA.left(kFontA.size() - 5), "dernière ligne coupée"},
        {"coupe_dans_l_entete", kFontA.left(12), "nom de fichier de fonte incorrect"},
        {"octets_quelconques", binaire, "nom de fonte illisible"},
        {"entete_ecrasee", entetePerdue, "nom de fonte illisible"},
        {"fichier_de_police_dans_un_dossier", QByteArray(kFontA).replace("\"EssaiA.ttf\"", "\"../../x.ttf\""),
         "nom de fichier de fonte incorrect"},
        {"octets_nuls_au_milieu", QByteArray(kFontA).replace("375,117", QByteArray("375,\0\0\0", 7)),
         "caractères de contrôle"},
        {"aucune_entree", "\"EssaiA\",\"EssaiA.ttf\"\r\n' nothing\r\n", "aucune ligne de symbole"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString chemin = Preparer(QString::fromLatin1(c.nom), c.contenu);
        g_ajoutees.clear();
        Messages::Enregistreur messages(Messages::Reponse::Oui);   // "Yes" would end the program
        GestionFontes::LireTableFonte();
        ASSERT_EQ(messages.textes.size(), 1);
        const QString attendu = QString::fromUtf8("Le fichier des symboles FontA.dat est endommagé (%1)\u00a0: la "
                                                  "correspondance intégrée des symboles est utilisée.\n%2");
        EXPECT_EQ(messages.textes[0], attendu.arg(QString::fromUtf8(c.raison), chemin));
        EXPECT_EQ(messages.titres[0], QStringLiteral("FontA.dat"));
        EXPECT_EQ(g_fins, 0);
        EXPECT_TRUE(g_ajoutees.isEmpty());
        // The built-in mapping: every code is its own character.
        for (int code : {32, 300, 375, 473}) EXPECT_EQ(CodesSymboles.T1[1][code], code);
        EXPECT_EQ(LigneCodesSymboles, 1);
        EXPECT_EQ(GestionFontes::CaractereSymbole(false, 300), 300);
        // Read again (the options dialog does): no second message for the same file.
        Messages::Enregistreur encore;
        GestionFontes::LireTableFonte();
        EXPECT_TRUE(encore.textes.isEmpty());
    }
}

TEST_F(FontesAbimees, TheDamageIsToldInTheLanguageOfTheProgram)
{
    // An English program says it in English: the message is the library's text, not a fixed one.
    const LangueChargee anglais(2, QStringLiteral("US"));
    const QString chemin = Preparer(QStringLiteral("anglais"), kFontA.left(kFontA.size() - 5));
    Messages::Enregistreur messages(Messages::Reponse::Oui);
    GestionFontes::LireTableFonte();
    ASSERT_EQ(messages.textes.size(), 1);
    EXPECT_EQ(messages.textes[0], QStringLiteral("The symbol file FontA.dat is damaged (last line cut short): the "
                                                 "built-in symbol mapping is used.\n") + chemin);
    EXPECT_EQ(messages.titres, QStringList{QStringLiteral("FontA.dat")});
    EXPECT_EQ(CodesSymboles.T1[1][300], 300);
}

// ---- Language libraries ------------------------------------------------------------------------

class BibliothequeAbimee : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dossier.isValid());
        m_programme = DossierProgramme;
        m_langue = LangueCourante;
        m_code = CodeLangueTexte;
        QFile f(QStringLiteral(VELMOR_DATA_DIR) + Ressources::NomBibliotheque(QStringLiteral("US")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        m_entiere = f.readAll();
        ASSERT_GT(m_entiere.size(), 1024);
        Ressources::ChargerLangue(false);
        Ressources::DefinirDossiersBibliotheques({});
        LangueCourante = 2;
        CodeLangueTexte = QStringLiteral("US");
    }
    void TearDown() override
    {
        Ressources::ChargerLangue(false);
        DossierProgramme = m_programme;
        LangueCourante = m_langue;
        CodeLangueTexte = m_code;
    }
    QString Installer(const QString& cas, const QByteArray& octets)
    {
        const QString d = m_dossier.path() + u'/' + cas + u'/';
        QDir().mkpath(d);
        QFile f(d + Ressources::NomBibliotheque(QStringLiteral("US")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
        DossierProgramme = d;
        return f.fileName();
    }
    QTemporaryDir m_dossier;
    QByteArray m_entiere;
    QString m_programme, m_code;
    int16_t m_langue = 0;
};

TEST_F(BibliothequeAbimee, AWholeLibraryPassesTheCheckAndLoads)
{
    EXPECT_EQ(BibliothequeElf::Verifier(m_entiere), QString());
    Installer(QStringLiteral("entiere"), m_entiere);
    Messages::Enregistreur messages;
    ASSERT_TRUE(Ressources::ChargerLangue(true));
    EXPECT_TRUE(messages.textes.isEmpty());
    EXPECT_EQ(Ressources::Texte(4067), QStringLiteral("The installation of the astrological font is finished."));
}

TEST_F(BibliothequeAbimee, ACutOrDamagedLibraryIsRefusedWithAMessage)
{
    const qsizetype n = m_entiere.size();
    QByteArray sectionsAilleurs = m_entiere;
    sectionsAilleurs[40 + 5] = char(0x7f);   // e_shoff (64-bit little-endian) now far beyond the end
    QByteArray segmentTropLong = m_entiere;
    {
        // The first program header's file size made larger than the file.
        const qsizetype ph = qsizetype(uint8_t(m_entiere[32])) | (qsizetype(uint8_t(m_entiere[33])) << 8);
        segmentTropLong[ph + 32 + 4] = char(0x10);
    }
    // The table's count of entries made immense: the headers are sound, the table points outside
    // the library (caught once it is loaded, before any text is looked up).
    QByteArray compteImmense = m_entiere;
    const qsizetype table = m_entiere.indexOf(QByteArray("LX11\x01\0\0\0US\0\0", 12));
    ASSERT_GE(table, 0);
    compteImmense[table + 15] = char(0x7f);
    // Each damage with the reason the message gives. The layout is that of a 64-bit ELF shared
    // object (System V ABI, ELF-64 Object File Format): a 64-byte header, the program headers right
    // after it, the section header table at the end of the file (the linker puts it last).
    struct Cas {
        const char* nom;
        QByteArray octets;
        bool entetesSains;
        const char* raison;
    };
    const Cas cas[] = {
        {"vide", QByteArray(), false, "not an ELF file"},
        {"entete_seul", m_entiere.left(64), false, "program headers outside the file"},
        {"moitie", m_entiere.left(n / 2), false, "section table outside the file (file cut short?)"},
        {"un_octet_de_moins", m_entiere.left(n - 1), false, "section table outside the file (file cut short?)"},
        {"table_des_sections_ailleurs", sectionsAilleurs, false, "section table outside the file (file cut short?)"},
        {"segment_trop_long", segmentTropLong, false, "segment 0 outside the file (file cut short?)"},
        {"texte", QByteArray("Lexa11US: not a library\n").repeated(100), false, "not an ELF file"},
        {"compte_de_textes_immense", compteImmense, true, "damaged string table"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(BibliothequeElf::Verifier(c.octets).isEmpty(), c.entetesSains);
        const QString chemin = Installer(QString::fromLatin1(c.nom), c.octets);
        Messages::Enregistreur messages;
        EXPECT_FALSE(Ressources::ChargerLangue(true));
        ASSERT_EQ(messages.textes.size(), 1);
        EXPECT_EQ(messages.textes[0],
                  QStringLiteral("Ressource File is damaged %1\n%2").arg(chemin, QString::fromLatin1(c.raison)));
        EXPECT_EQ(messages.titres[0], QString()) << "the program's own title";
        EXPECT_EQ(Ressources::Texte(4067), QStringLiteral("4067"));   // no texts object came from it
    }
}

}  // namespace

}  // namespace essai_fichiers_abimes

// Reading paragraphs of a module by key, through its index and by scanning it.

#include "outils_textes.h"

#include "core/DialoguesCommuns.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "texts/Abreviations.h"
#include "texts/DocumentTexte.h"
#include "texts/EtatScript.h"
#include "texts/LecteurScript.h"

#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>

namespace essai_lecture {

namespace {

// A small natal module: header, comment key, three paragraphs, a title paragraph, a line with a
// doubled underscore, the end marker.
const QString kModule = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n"
    "\\pard\\plain\\f0\\fs24\n"
    "_COMMENTAIRE\n"
    "Module d'essai.\\par\n"
    "_SOL BEL\n"
    "Le Soleil en B\\'e9lier ouvre la marche.\\par\n"
    "_LUN TAU\n"
    "La Lune en Taureau savoure le calme.\\par\n"
    "Elle aime |NOM et |LIEU.\\par\n"
    "_TITRE PARAGRAPHE\n"
    "\\par\\b |TI\\b0\\par\n"
    "_MAR GEM\n"
    "Mars en G\\'e9meaux d\\'e9bat __ sans fin.\\par\n"
    "__NOTE technique\n"
    "_END\n"
    "}\n");

class LectureModule : public DossiersTextes {
protected:
    QString module;
    QString index;
    void SetUp() override
    {
        DossiersTextes::SetUp();
        module = Ecrire(DossierProgramme + QStringLiteral("NatalVelmorFR.rtf"), kModule);
        NomModuleTexte = QStringLiteral("NatalVelmor");
        index = GestionShowTextes::PreparerIndexModule(QStringLiteral("NatalVelmorFR"));
    }
    QString Lire(const QString& clef, bool* trouve = nullptr)
    {
        bool t = false;
        const QString r = GestionRTF::LireTexteParClef(index, FichierTexteCourant, clef, t);
        if (trouve)
            *trouve = t;
        return r;
    }
};

TEST_F(LectureModule, IndexedReadingGivesTheParagraphsOfTheKeys)
{
    ASSERT_EQ(index, DossierLocal + QStringLiteral("NatalVelmorFR.idy"));
    struct Cas {
        const char* clef;
        QString attendu;
        bool trouve;
    } cas[] = {
        {"SOL BEL", QStringLiteral("Le Soleil en B\\'e9lier ouvre la marche.\\par\r\n"), true},
        {"sol bel", QStringLiteral("Le Soleil en B\\'e9lier ouvre la marche.\\par\r\n"), true},
        {"LUN TAU|NOM|Anne|LIEU|Lyon",
         QStringLiteral("La Lune en Taureau savoure le calme.\\par\r\nElle aime Anne et Lyon.\\par\r\n"), true},
        // The paragraph ends before the line whose underscore is doubled: the index has an entry there.
        {"MAR GEM", QStringLiteral("Mars en G\\'e9meaux d\\'e9bat _"), true},
        {"TITRE PARAGRAPHE|TI|Le Soleil", QStringLiteral("\\par\\b Le Soleil\\b0\\par\r\n"), true},
        {"TITRE PARAGRAPHE|TI|", QStringLiteral("\\par\\b \\b0\\par\r\n"), true},
        // The comment key closing the header is never found, the end marker gives no text.
        {"COMMENTAIRE", QString(), false},
        {"END", QString(), false},
        {"VEN CAN", QString(), false},
        {"<CR><CR>SOL BEL<CR>", QStringLiteral("\r\n\r\nLe Soleil en B\\'e9lier ouvre la marche.\\par\r\n\r\n"), true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.clef);
        bool trouve = !c.trouve;
        EXPECT_EQ(Lire(QString::fromUtf8(c.clef), &trouve), c.attendu);
        EXPECT_EQ(trouve, c.trouve);
    }
    EXPECT_FALSE(FlagAbandon);
}

TEST_F(LectureModule, IndexedAndSequentialReadingsAgreeForEveryKey)
{
    ModeAffichage = 13;   // the sequential reading keeps body lines in the lessons' output mode
    for (const char* clef : {"SOL BEL", "LUN TAU", "TITRE PARAGRAPHE"}) {
        SCOPED_TRACE(clef);
        bool t1 = false, t2 = false;
        const QString indexe = GestionRTF::LireTexteParClef(index, FichierTexteCourant, QString::fromLatin1(clef), t1);
        const QString sequentiel = GestionRTF::LireTexteParClef(QString(), FichierTexteCourant,
                                                                QString::fromLatin1(clef), t2);
        EXPECT_TRUE(t1);
        EXPECT_TRUE(t2);
        EXPECT_EQ(indexe, sequentiel + QStringLiteral("\r\n"));
    }
}

TEST_F(LectureModule, SequentialReadingInTheTextModeKeepsOnlyTheKeyLine)
{
    ModeAffichage = 14;
    bool trouve = false;
    EXPECT_EQ(GestionRTF::LireTexteParClef(QString(), FichierTexteCourant, QStringLiteral("SOL BEL"), trouve),
              QString());
    EXPECT_TRUE(trouve);
}

TEST_F(LectureModule, TagPairsStopAtTwentyAndALoneBarEndsTheKey)
{
    // Twenty-one pairs: the first twenty are taken out, the twenty-first stays in the key.
    QString clef = QStringLiteral("LUN TAU");
    for (int i = 1; i <= 21; ++i)
        clef += QStringLiteral("|T%1|v%1").arg(i);
    const GestionRTF::ClefPreparee p = GestionRTF::PreparerClef(clef);
    EXPECT_EQ(p.balises.size(), 20);
    EXPECT_EQ(p.clef, QStringLiteral("LUN TAU|T21|v21"));
    EXPECT_EQ(p.balises.first(), (QPair<QString, QString>(QStringLiteral("|T1"), QStringLiteral("v1"))));
    // A lone "|" with no pair after it: the key ends there, and the reading finds its paragraph.
    EXPECT_EQ(GestionRTF::PreparerClef(QStringLiteral("SOL BEL|TI")).clef, QStringLiteral("SOL BEL"));
    bool trouve = false;
    EXPECT_EQ(Lire(QStringLiteral("SOL BEL|TI"), &trouve),
              QStringLiteral("Le Soleil en B\\'e9lier ouvre la marche.\\par\r\n"));
    EXPECT_TRUE(trouve);
    // A key that starts with "|" keeps its bars and gets no pairs.
    EXPECT_EQ(GestionRTF::PreparerClef(QStringLiteral("|A|b")).clef, QStringLiteral("|A|b"));
    EXPECT_TRUE(GestionRTF::PreparerClef(QStringLiteral("|A|b")).balises.isEmpty());
    EXPECT_EQ(GestionRTF::PreparerClef(QStringLiteral("K|A|b|C|d")).debug,
              QStringLiteral("  [A] -> b   [C] -> d "));
}

TEST(BalisesEtImages, ReplacementsThatHoldTheirTagOrLackTheirPointEnd)
{
    // A value holding its own tag is put in once per occurrence of the tag.
    EXPECT_EQ(
        GestionRTF::RemplacerBalises(QStringLiteral("a |X b |X"), {{QStringLiteral("|X"), QStringLiteral("<|X>")}}),
        QStringLiteral("a <|X> b <|X>"));
    // A picture marker without a "." stays; a complete reference goes with its extension.
    EXPECT_EQ(GestionRTF::OterReferencesImages(QStringLiteral("ab<$soleil.png cd <$lune")),
              QStringLiteral("ab cd <$lune"));
}

TEST_F(LectureModule, FamilyZeroComparesOnElevenCharacters)
{
    FamilleTextes = 0;
    const QString m = Ecrire(DossierProgramme + QStringLiteral("TlmTxtFR.rtf"),
                             QStringLiteral("{\\rtf1 _COMMENTAIRE\n_SOL BEL M01\nPremier.\\par\n_SOL BEL M02\n"
                                            "Second.\\par\n_END\n}\n"));
    const QString idx = GestionShowTextes::PreparerIndexModule(QStringLiteral("TlmTxtFR"));
    bool trouve = false;
    // "SOL BEL M01" and "SOL BEL M0123" share their first 11 characters.
    EXPECT_EQ(GestionRTF::LireTexteParClef(idx, m, QStringLiteral("SOL BEL M0123"), trouve),
              QStringLiteral("Premier.\\par\r\n"));
    EXPECT_EQ(GestionRTF::LireTexteParClef(idx, m, QStringLiteral("SOL BEL M02"), trouve),
              QStringLiteral("Second.\\par\r\n"));
}

TEST_F(LectureModule, KeysOnlyDisplayShowsKeysAndAbsentKeys)
{
    AfficherClefsTextes = true;
    bool trouve = false;
    EXPECT_EQ(Lire(QStringLiteral("VEN CAN"), &trouve),
              QStringLiteral(" ") + QStringLiteral("VEN CAN").leftJustified(20) +
                  QStringLiteral(" clef absente dans le fichier\\par "));
    EXPECT_TRUE(trouve);
    EXPECT_EQ(Lire(QStringLiteral("SOL BEL|NOM|Anne")),
              QStringLiteral("SOL BEL").leftJustified(20) + QStringLiteral("  [NOM] -> Anne \\par "));
    EXPECT_EQ(Lire(QStringLiteral("ESPACEPARAGRAPHE")), QString());
    EXPECT_EQ(Lire(QStringLiteral("TITRE PARAGRAPHE")), QStringLiteral("|TI\\par "));
    // A value naming a file of the user's documents folder shows the folder in its short form, its
    // own name and the product's folder under it, with "/" between the folders.
    const QDir documents(DossierDocuments);
    const QString court = QFileInfo(documents.absolutePath()).dir().dirName() + u'/' + documents.dirName() + u'/';
    EXPECT_EQ(Lire(QStringLiteral("SOL BEL|FI|") + DossierDocuments + QStringLiteral("Velmor_Rtf\\Soleil.png")),
              QStringLiteral("SOL BEL").leftJustified(20) + QStringLiteral("  [FI] -> ") + court +
                  QStringLiteral("Velmor_Rtf/Soleil.png \\par "));
}

TEST_F(LectureModule, TheIndexIsRebuiltWhenTheModuleChangesWithinTheSameMinute)
{
    bool trouve = false;
    ASSERT_EQ(Lire(QStringLiteral("SOL BEL")), QStringLiteral("Le Soleil en B\\'e9lier ouvre la marche.\\par\r\n"));
    const QDateTime avant = QFileInfo(module).lastModified();
    // Same size, other words, a time one second later: a date cut to the minute would not see it.
    QString autre = kModule;
    autre.replace(QStringLiteral("Module d'essai."), QStringLiteral("Module essai."));   // the keys move
    autre.replace(QStringLiteral("ouvre la marche"), QStringLiteral("mene la danse!!!!"));
    ASSERT_EQ(autre.size(), kModule.size());
    Ecrire(module, autre);
    QFile f(module);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(avant.addSecs(1), QFileDevice::FileModificationTime));
    f.close();
    index = GestionShowTextes::PreparerIndexModule(QStringLiteral("NatalVelmorFR"));
    EXPECT_EQ(Lire(QStringLiteral("SOL BEL"), &trouve),
              QStringLiteral("Le Soleil en B\\'e9lier mene la danse!!!!.\\par\r\n"));
    EXPECT_TRUE(trouve);
}

TEST_F(LectureModule, WrongOffsetsInTheIndexAreRepairedByRebuildingIt)
{
    // Keep the first line (the module's state) and shift every offset by three.
    QFile f(index);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList lignes = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    f.close();
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        const qsizetype tab = lignes[i].lastIndexOf(u'\t');
        lignes[i] = lignes[i].left(tab + 1) + QString::number(lignes[i].mid(tab + 1).toLongLong() + 3);
    }
    Ecrire(index, lignes.join(u'\n') + u'\n');
    Messages::Enregistreur messages;
    EXPECT_EQ(Lire(QStringLiteral("LUN TAU")),
              QStringLiteral("La Lune en Taureau savoure le calme.\\par\r\nElle aime |NOM et |LIEU.\\par\r\n"));
    EXPECT_TRUE(messages.textes.isEmpty());
    EXPECT_FALSE(FlagAbandon);
}

TEST_F(LectureModule, ACutModuleGivesNoTextForTheLostKeys)
{
    const QString coupe = kModule.left(kModule.indexOf(QStringLiteral("_LUN TAU")) + 5);
    Ecrire(module, coupe);
    index = GestionShowTextes::PreparerIndexModule(QStringLiteral("NatalVelmorFR"));
    bool trouve = true;
    // SOL BEL's paragraph still ends at an underscore; LUN TAU is the last entry now: no text.
    EXPECT_EQ(Lire(QStringLiteral("SOL BEL"), &trouve),
              QStringLiteral("Le Soleil en B\\'e9lier ouvre la marche.\\par\r\n"));
    EXPECT_EQ(Lire(QStringLiteral("LUN TAU"), &trouve), QString());
    EXPECT_FALSE(trouve);
    EXPECT_EQ(Lire(QStringLiteral("MAR GEM"), &trouve), QString());
    EXPECT_FALSE(trouve);
}

TEST_F(LectureModule, AnIndexThatCannotBeRepairedGivesAMessageAndNoText)
{
    // An index whose entries point past the end, and no room to write another one: the file size
    // limit of the process (which binds root too) stops the rebuild.
    Ecrire(index, GestionRTF::EmpreinteModule(module) +
                      QStringLiteral("\n_COMMENTAIRE\t5\n_SOL BEL\t999999\n_END\t1000000\n"));
    GestionRTF::ViderCacheIndex();
    Messages::Enregistreur messages;
    bool trouve = true;
    QString texte;
    {
        struct rlimit ancienne {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &ancienne), 0);
        const auto signal = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limite = ancienne;
        limite.rlim_cur = 16;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
        texte = Lire(QStringLiteral("SOL BEL"), &trouve);
        ::setrlimit(RLIMIT_FSIZE, &ancienne);
        std::signal(SIGXFSZ, signal);
    }
    EXPECT_EQ(texte, QString());
    EXPECT_FALSE(trouve);
    ASSERT_EQ(messages.textes.size(), 1) << texte.toStdString();
    EXPECT_EQ(messages.textes[0],
              QStringLiteral("ErLireFicheAvecIdx offsets 999999 and 1000000 in a module of %1 bytes")
                  .arg(QFileInfo(module).size()));
    EXPECT_EQ(messages.titres[0], module);
    EXPECT_TRUE(FlagAbandon);
}

TEST_F(LectureModule, RandomBytesInTheModuleGiveNoTextAndNoFailure)
{
    QByteArray octets;
    uint32_t x = 12345;
    for (int i = 0; i < 4000; ++i) {
        x = x * 1103515245u + 12345u;
        octets += static_cast<char>((x >> 16) & 0xFF);
    }
    QFile f(module);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("{\\rtf1 " + octets);
    f.close();
    index = GestionShowTextes::PreparerIndexModule(QStringLiteral("NatalVelmorFR"));
    bool trouve = true;
    EXPECT_EQ(Lire(QStringLiteral("SOL BEL"), &trouve), QString());
    EXPECT_FALSE(trouve);
    ModeAffichage = 13;
    EXPECT_EQ(GestionRTF::LireTexteParClef(QString(), module, QStringLiteral("SOL BEL"), trouve), QString());
}

TEST_F(LectureModule, TheUsersCopyWinsAndGetsAnIndexOfItsOwn)
{
    const QString copie = GestionShowTextes::CopierModuleUtilisateur(module);
    ASSERT_EQ(copie, DossierDocuments + QStringLiteral("Velmor_Rtf/NatalVelmorFR.rtf"));
    QString edite = kModule;
    edite.replace(QStringLiteral("ouvre la marche"), QStringLiteral("se montre fier de lui"));
    Ecrire(copie, edite);
    EXPECT_EQ(GestionShowTextes::TrouverFichierModule(QStringLiteral("NatalVelmorFR")), copie);
    index = GestionShowTextes::PreparerIndexModule(QStringLiteral("NatalVelmorFR"));
    EXPECT_EQ(FichierTexteCourant, copie);
    EXPECT_EQ(Lire(QStringLiteral("SOL BEL")),
              QStringLiteral("Le Soleil en B\\'e9lier se montre fier de lui.\\par\r\n"));
    // A second copy keeps the user's edits.
    EXPECT_EQ(GestionShowTextes::CopierModuleUtilisateur(module), copie);
    EXPECT_TRUE(Lire(QStringLiteral("SOL BEL")).contains(QStringLiteral("fier de lui")));
}

TEST_F(LectureModule, TheHeaderOfTheModuleWithAndWithoutIndex)
{
    const QString attendu = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n\\pard\\plain\\f0\\fs24\r\n\r\n");
    EXPECT_EQ(GestionRTF::LireEnteteRtf(index, module), attendu);
    EXPECT_EQ(GestionRTF::LireEnteteRtf(QString(), module), attendu);
    EXPECT_EQ(GestionRTF::FinRtf(), QStringLiteral("\\par}"));
}

// The Uranian module's paragraphs: the plain tail after the last paragraph break ends at its
// "§" mark; in keys-only display the keys naming the dark points or the lights are marked.
TEST_F(LectureModule, TheUranianFamilyCutsItsParagraphsAtTheMarkAndMarksItsKeys)
{
    GestionShowTextes::InitAbreviations(1, true);
    const QString soleil = TableAbreviations[0], lune = TableAbreviations[1], mars = TableAbreviations[4];
    const QString cupido = TableAbreviations[17], noeud = TableAbreviations[12];
    ASSERT_FALSE(soleil.isEmpty());
    ASSERT_FALSE(cupido.isEmpty());
    ASSERT_FALSE(noeud.isEmpty());
    const QString k1 = soleil + u'/' + lune + u'=' + mars;
    const QString k2 = cupido + u'/' + noeud + u'=' + mars;
    const QString m = Ecrire(DossierProgramme + QStringLiteral("HlvTxtFR.rtf"),
                             QStringLiteral("{\\rtf1\\ansi\n_COMMENTAIRE\nUranien.\\par\n_") + k1 +
                                 QStringLiteral("\nUn couple actif.\\par\nNote \\'a7 suite cachee\n_") + k2 +
                                 QStringLiteral("\nSans marque.\\par\nfin {\\b libre}\n_END\n}\n"));
    const QString idx = GestionShowTextes::PreparerIndexModule(QStringLiteral("HlvTxtFR"));
    struct Cas {
        int16_t famille;
        QString clef;
        QString attendu;
    } cas[] = {
        {3, k1, QStringLiteral("Un couple actif.\\par\r\nNote ")},
        {3, k2, QStringLiteral("Sans marque.\\par\r\nfin {libre}\r\n")},
        // Other families keep the paragraph as the module has it.
        {5, k1, QStringLiteral("Un couple actif.\\par\r\nNote \\'a7 suite cachee\r\n")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.clef.toStdString() + " family " + std::to_string(c.famille));
        FamilleTextes = c.famille;
        bool trouve = false;
        EXPECT_EQ(GestionRTF::LireTexteParClef(idx, m, c.clef, trouve), c.attendu);
        EXPECT_TRUE(trouve);
    }
    // Outside an interpretation text the paragraph is not cut.
    FamilleTextes = 3;
    ModeAffichage = 11;
    bool trouve = false;
    EXPECT_EQ(GestionRTF::LireTexteParClef(idx, m, k1, trouve),
              QStringLiteral("Un couple actif.\\par\r\nNote \\'a7 suite cachee\r\n"));

    ModeAffichage = 14;
    AfficherClefsTextes = true;
    const QString k3 = soleil + u'/' + mars + u'=' + TableAbreviations[5];
    struct Marque {
        QString clef;
        QString attendu;
    } marques[] = {
        {k1, k1.leftJustified(20) + QStringLiteral(" (red)\\par ")},
        {k2, k2.leftJustified(20) + QStringLiteral(" (black)\\par ")},
        {cupido + u'/' + soleil, QStringLiteral(" ") + (cupido + u'/' + soleil).leftJustified(20) +
                                     QStringLiteral(" (black) (red) clef absente dans le fichier\\par ")},
        {k3, QStringLiteral(" ") + k3.leftJustified(20) + QStringLiteral(" (red) clef absente dans le fichier\\par ")},
        {mars + u'/' + TableAbreviations[5], QStringLiteral(" ") +
                                                 (mars + u'/' + TableAbreviations[5]).leftJustified(20) +
                                                 QStringLiteral(" clef absente dans le fichier\\par ")},
    };
    for (const Marque& c : marques) {
        SCOPED_TRACE(c.clef.toStdString());
        EXPECT_EQ(GestionRTF::LireTexteParClef(idx, m, c.clef, trouve), c.attendu);
    }
    FamilleTextes = 1;
    EXPECT_EQ(GestionRTF::LireTexteParClef(idx, m, k2, trouve), k2.leftJustified(20) + QStringLiteral("\\par "));
}

TEST(ConvertisseursRtf, TextToRtfAndBack)
{
    EXPECT_EQ(GestionRTF::TexteVersRtf(QStringLiteral("\u00e9t\u00e9 \u20ac A~")),
              QStringLiteral("\\'e9t\\'e9 \u20ac A~"));
    EXPECT_EQ(GestionRTF::TexteVersRtf(QStringLiteral("\u0100")), QStringLiteral("\\u256?"));
    struct Cas {
        bool garder;
        const char* rtf;
        const char* texte;
    } cas[] = {
        {true, "\\'abamour \\'bb fin", "\u00ABamour \u00BB fin"},
        {true, "avant \\line apres", "avant "},
        {false, "avant \\line apres", "avant apres"},
        {true, "\\b _SOL BEL\\b0 ", "_SOL BEL"},
        {true, "{\\b}{\\i x}", "{x}"},
        {true, "{x}\\b _CLE", "_CLE"},
        {true, "caf\\'e9 noir", "cafnoir"},
        {true, "20\\'b0 ", "20\u00B0 "},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.rtf);
        EXPECT_EQ(GestionRTF::RtfVersTexte(c.garder, QString::fromUtf8(c.rtf)), QString::fromUtf8(c.texte));
    }
}

}  // namespace

namespace conditions_lecture {

void FixerCritere(QChar lettre, int rangee, int16_t valeur)
{
    SC2::TableCriteres.Ecrire(static_cast<int>(SC2::LettresTable.indexOf(lettre)), rangee, valeur);
}

// The conditions of a paragraph keep the parts whose queries hold (criteria A true, B false).
TEST(ConditionsParagraphe, GuardedPartsFollowTheirQueries)
{
    SC2::ReinitialiserEtat();
    FixerCritere(u'A', 1, 1);
    FixerCritere(u'B', 1, 0);
    const QString crlf = QStringLiteral("\r\n");
    struct Cas {
        QString texte, fin;
        int marques;
        QString attendu;
    } cas[] = {
        {QStringLiteral(
             "Avant.\\par\r\n\u00ab\u00ab@A=01:\\par\r\nSi A.\\par\r\n\u00ab\u00ab@B=01:\\par\r\nSi B.\\par\r\n"),
         crlf, 2, QStringLiteral("Avant.\\par\r\nSi A.\\par\r\n")},
        // The marks as the compiled modules write them (RTF escapes), a query with its connectives.
        {QStringLiteral("\\'ab\\'ab@B=01:\\par\r\nSi B.\\par\r\n\\'ab\\'ab(@B=01+@A=01):\\par\r\nSi A.\\par\r\n"), crlf,
         2, QStringLiteral("Si A.\\par\r\n")},
        // Family 0: one mark; the break token of a protected module.
        {QStringLiteral("x \u00ab@A=01:\r\ny"), crlf, 1, QStringLiteral("x y")},
        {QStringLiteral("\\'ab\\'ab@A=01:\\par Si A.\\par "), QStringLiteral("\\par"), 2,
         QStringLiteral(" Si A.\\par ")},
        // Not a query: the part is dropped; a condition at the very end guards nothing.
        {QStringLiteral("a\u00ab\u00abSOL BEL\r\nb"), crlf, 2, QStringLiteral("a")},
        {QStringLiteral("a\u00ab\u00ab@A=01:"), crlf, 2, QStringLiteral("a")},
        // A quotation is no condition when two marks open one; no mark leaves the text as it is.
        {QStringLiteral("\u00ab Oui \u00bb\r\n"), crlf, 2, QStringLiteral("\u00ab Oui \u00bb\r\n")},
        {QStringLiteral("Rien."), crlf, 2, QStringLiteral("Rien.")},
    };
    Messages::Enregistreur boites;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte.toStdString());
        EXPECT_EQ(SC::EvaluerConditionsTexte(c.texte, c.fin, c.marques).toStdString(), c.attendu.toStdString());
    }
    EXPECT_TRUE(boites.textes.isEmpty()) << boites.textes.join(u'\n').toStdString();
    SC2::ReinitialiserEtat();
}

// Read for a shown text (output mode 14), a paragraph of a module keeps only its parts whose
// conditions hold; read for the lessons (mode 13), the reading does not resolve them.
TEST_F(LectureModule, AShownTextResolvesTheConditionsOfItsParagraphs)
{
    const QString m =
        Ecrire(DossierProgramme + QStringLiteral("CondFR.rtf"),
               QStringLiteral("{\\rtf1\\ansi\n_COMMENTAIRE\n_SOL BEL\nToujours.\\par\n"
                              "\\'ab\\'ab@A=01:\\par\nSi A.\\par\n\\'ab\\'ab@B=01:\\par\nSi B.\\par\n_END\n}\n"));
    const QString idx = GestionShowTextes::PreparerIndexModule(QStringLiteral("CondFR"));
    SC2::ReinitialiserEtat();
    FixerCritere(u'A', 1, 1);
    FixerCritere(u'B', 1, 0);
    const int16_t mode = ModeAffichage, famille = FamilleTextes;
    FamilleTextes = 1;
    bool t = false;
    ModeAffichage = 14;
    EXPECT_EQ(GestionRTF::LireTexteParClef(idx, m, QStringLiteral("SOL BEL"), t).toStdString(),
              "Toujours.\\par\r\nSi A.\\par\r\n");
    ModeAffichage = 13;
    EXPECT_TRUE(GestionRTF::LireTexteParClef(idx, m, QStringLiteral("SOL BEL"), t).contains(QStringLiteral("Si B.")));
    ModeAffichage = mode;
    FamilleTextes = famille;
    SC2::ReinitialiserEtat();
}

}  // namespace conditions_lecture
}  // namespace essai_lecture

namespace essai_lecture::choix_module {

// The module of each family and command (the text windows, the driver and the date-search texts
// ask for it before reading).
TEST_F(DossiersTextes, EachFamilyAndCommandReadsItsModule)
{
    struct Cas {
        int16_t famille, commande;
        int32_t codeDemarrage;
        const char* module;
        int16_t ligne;
    } cas[] = {
        {0, 421, 0, "TlmTxt", 44},         {1, 422, 0, "ComparaisonVelmor", 67}, {1, 425, 0, "MonoVelmor", 78},
        {1, 421, 0, "NatalVelmor", 45},    {1, 421, 2002, "QorPop", 45},          {1, 421, 333, "Enfants", 45},
        {2, 445, 0, "Transits2", 74},      {2, 557, 0, "Donnees", 69},            {2, 590, 0, "Progressions1", 85},
        {2, 421, 0, "Natal1", 46},         {3, 0, 0, "HlvTxt", 53},               {4, 437, 0, "VzoDat", 56},
        {4, 438, 0, "VzoNat", 55},         {4, 466, 0, "VzoCmp", 57},             {5, 0, 0, "UranianTxt", 53},
        {6, 0, 0, "PldTxt", 58},           {7, 0, 0, "EnfTxt", 81},               {9, 0, 0, "QrnTxt", 62},
        // Family 4 with another command, and families 8 and -1, keep the module chosen before.
        {4, 500, 0, "QrnTxt", 62},         {8, 0, 0, "QrnTxt", 62},               {-1, 0, 0, "QrnTxt", 62},
    };
    const QString optionEnfants = OptStr[67];
    OptStr[67].clear();
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.famille << " " << c.commande << " " << c.codeDemarrage);
        CommandePrecedente = c.commande;
        CodeDemarrage = c.codeDemarrage;
        GestionShowTextes::ChoisirModuleParFamille(c.famille);
        EXPECT_EQ(NomModuleTexte.toStdString(), c.module);
        EXPECT_EQ(LigneChoixModule, c.ligne);
    }
    // The children's edition reads the module named in the options, once set.
    EXPECT_EQ(OptStr[67], QStringLiteral("Enfants"));
    OptStr[67] = QStringLiteral("Petits");
    CodeDemarrage = 333;
    GestionShowTextes::ChoisirModuleParFamille(1);
    EXPECT_EQ(NomModuleTexte, QStringLiteral("Petits"));
    // A second natal module in the program folder replaces the study's own.
    Ecrire(DossierProgramme + QStringLiteral("VzoNa2FR.rtf"), QStringLiteral("{\\rtf1\n_COMMENTAIRE\n_END\n}\n"));
    CommandePrecedente = 438;
    GestionShowTextes::ChoisirModuleParFamille(4);
    EXPECT_EQ(NomModuleTexte, QStringLiteral("VzoNa2"));
    CodeDemarrage = 0;
    OptStr[67] = optionEnfants;
}

// Without any file of the module, the children's edition names the user's own copy and says it is missing.
TEST_F(DossiersTextes, TheChildrensEditionNamesTheUsersCopyOfAMissingModule)
{
    Messages::Enregistreur boites;
    EXPECT_EQ(GestionShowTextes::TrouverFichierModule(QStringLiteral("EnfantsFR")), QString());
    EXPECT_TRUE(boites.textes.isEmpty());
    CodeDemarrage = 333;
    const QString copie = DossierDocuments + QStringLiteral("Velmor_Rtf/EnfantsFR.rtf");
    EXPECT_EQ(GestionShowTextes::TrouverFichierModule(QStringLiteral("EnfantsFR")), copie);
    ASSERT_EQ(boites.textes.size(), 1);
    EXPECT_EQ(boites.textes[0], Ressources::Texte(1574) + QStringLiteral(" : ") + copie);
    // Present, it is the module, without a word.
    Ecrire(copie, QStringLiteral("{\\rtf1\n_COMMENTAIRE\n_END\n}\n"));
    EXPECT_EQ(GestionShowTextes::TrouverFichierModule(QStringLiteral("EnfantsFR")), copie);
    EXPECT_EQ(boites.textes.size(), 1);
    CodeDemarrage = 0;
}

// Building a module's index shows the busy window named after the module, closed at the end.
TEST_F(DossiersTextes, BuildingAnIndexShowsTheBusyWindowNamedAfterTheModule)
{
    const QString module = Ecrire(DossierProgramme + QStringLiteral("Natal1FR.rtf"),
                                  QStringLiteral("{\\rtf1\n_COMMENTAIRE\n_SOL BEL\nTexte.\\par\n_END\n}\n"));
    const ServicesDialoguesCommuns garde = ServicesDialogues;
    QStringList vu;
    ServicesDialogues.AfficherAttente = [&](const QString& legende, const QString&, double) { vu << legende; };
    ServicesDialogues.FermerAttente = [&] { vu << QStringLiteral("fermee"); };
    EXPECT_FALSE(GestionShowTextes::PreparerIndexModule(QStringLiteral("Natal1FR")).isEmpty());
    EXPECT_EQ(vu, QStringList({module + QStringLiteral("..."), QStringLiteral("fermee")}));
    // An index up to date is not built again.
    vu.clear();
    GestionShowTextes::PreparerIndexModule(QStringLiteral("Natal1FR"));
    EXPECT_TRUE(vu.isEmpty());
    ServicesDialogues = garde;
}

}  // namespace essai_lecture::choix_module

// The script reader, its commands and the direct route of text keys: scripts held as test strings
// (with the Windows code page's marks), the lines they write through the listing service, the
// cells of the criteria table, the .DOC files' signature refusal, ligatures and page marks, and the
// bounds that end a hostile script with a message naming its line.

#include "outils_textes.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/DialoguesCommuns.h"
#include "core/Messages.h"
#include "core/FC.h"
#include "core/Restaurer.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "texts/Abreviations.h"
#include "texts/EtatScript.h"
#include "texts/CreationTexte.h"
#include "texts/GenerationScript.h"
#include "texts/LecteurScript.h"
#include "texts/RequetesScript.h"

#include <QFile>
#include <vector>

namespace essai_lecteur_script {

namespace {

class LecteurScript : public DossiersTextes {
protected:
    void SetUp() override
    {
        DossiersTextes::SetUp();
        OptInt[213] = 0;
        OptInt[14] = 0;
        GestionShowTextes::InitAbreviations(1, true);
        GestionShowTextes::InitPrefixesClefs(1);
        SC2::ReinitialiserEtat();
        ModeAffichage = 14;
        m_services = ServicesSortieScript;
        ServicesSortieScript = {};
        ServicesSortieScript.ImprimerLigne = [this](const QString& t, int16_t style) {
            lignes << t;
            styles << style;
        };
        ServicesSortieScript.LignesPage = [this] { return lignesPage; };
        ServicesSortieScript.NouvellePage = [this] {
            ++pages;
            lignesPage = 0;
        };
    }
    void TearDown() override
    {
        ServicesSortieScript = m_services;
        SC2::ReinitialiserEtat();
        DossiersTextes::TearDown();
    }
    // Runs a script given as UTF-8 text (its "\n" become CR LF as in the files).
    void Lancer(const char* texte, int16_t mode = 0)
    {
        QString t = QString::fromUtf8(texte);
        t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        SC::LireScriptTexte(mode, t, QStringLiteral("essai.INT"));
    }
    static int16_t Cellule(char lettre, int rangee)
    {
        return SC2::TableCriteres.Lire(static_cast<int>(SC2::LettresTable.indexOf(QLatin1Char(lettre))), rangee);
    }
    static void Fixer(char lettre, int rangee, int16_t v)
    {
        SC2::TableCriteres.Ecrire(static_cast<int>(SC2::LettresTable.indexOf(QLatin1Char(lettre))), rangee, v);
    }
    QStringList lignes;
    QList<int16_t> styles;
    int32_t lignesPage = 0;
    int pages = 0;

private:
    ServicesSortieScriptType m_services;
};

TEST_F(LecteurScript, ConditionsCommandsCommentsAndMacros)
{
    Fixer('A', 1, 1);
    Lancer("[0^]Essai\n"
           "' a comment line\n"
           "\xC2\xAB@A=01: ' a caption after the colon\n"
           "# IMP\n"
           "first line\n"
           "#\n"
           "\xC2\xAB@B=01:\n"
           "# IMP\n"
           "not written\n"
           "#\n"
           "MACRO F 05\n"
           "\xC2\xBB\n"
           "MACRO G 06\n"
           "# IMP\n"
           "last line\n"
           "#\n");
    EXPECT_EQ(lignes, (QStringList{QString(), QStringLiteral("first line"), QString(), QStringLiteral("last line")}));
    EXPECT_EQ(Cellule('F', 5), 0);    // written after a false condition
    EXPECT_EQ(Cellule('G', 6), -1);   // after "»" the condition holds again
}

TEST_F(LecteurScript, UnknownTokensBadMacrosAndTheEndCommand)
{
    Messages::Enregistreur boites;
    Lancer("#END\n"
           "# XYZ\n"
           "MACRO Z 05\n"
           "MACRO A 13\n"
           "MACRO A 05\n");
    EXPECT_EQ(boites.textes, (QStringList{Ressources::Texte(1609), Ressources::Texte(1609), Ressources::Texte(1601),
                                          Ressources::Texte(1601)}));
    EXPECT_EQ(boites.titres.value(0), QStringLiteral("#END"));
    EXPECT_EQ(Cellule('A', 5), -1);
    // "þFF." skips the command lines until "# END" clears it, but a failed condition skips that
    // "# END" too.
    boites.textes.clear();
    Fixer('A', 1, 1);
    Lancer("\xC2\xAB@A=01&@\xC3\xBE" "FF.:\n"
           "# IMP\nskipped\n#\n"
           "# END\n"
           "# IMP\nwritten\n#\n");
    EXPECT_EQ(lignes.filter(QStringLiteral("skipped")).size(), 0);
    EXPECT_EQ(lignes.filter(QStringLiteral("written")).size(), 1);
    EXPECT_TRUE(boites.textes.isEmpty());
}

// Under start code 3 (trace mode) each condition line is shown with "TRUE:" or "FALSE:" in front;
// the busy window names each command run ("Commande LAA : IMP"), skipped or not.
TEST_F(LecteurScript, TheTraceModeShowsEachConditionAndTheBusyWindowEachCommand)
{
    const Restaurer<int32_t> code(CodeDemarrage);
    const auto attente = ServicesDialogues.MettreAJourAttente;
    QStringList libelles;
    ServicesDialogues.MettreAJourAttente = [&](const QString&, const QString& libelle, double) { libelles << libelle; };
    Fixer('A', 1, 1);
    const char* script = "\xC2\xAB@A=01:\n"
                         "# IMP\nwritten\n#\n"
                         "\xC2\xAB@B=01:\n";
    const struct {
        int32_t code;
        QStringList boites;
    } cas[] = {
        {3, {QString::fromUtf8("TRUE:\xC2\xAB@A=01:"), QString::fromUtf8("FALSE:\xC2\xAB@B=01:")}},
        {0, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.code);
        CodeDemarrage = c.code;
        libelles.clear();
        Messages::Enregistreur boites;
        Lancer(script);
        EXPECT_EQ(boites.textes, c.boites);
        EXPECT_EQ(libelles, QStringList{Ressources::Texte(1427) + QStringLiteral(" : IMP")});
    }
    EXPECT_EQ(Ressources::Texte(1427), QStringLiteral("Commande LAA"));
    ServicesDialogues.MettreAJourAttente = attente;
}

TEST_F(LecteurScript, ParameterReadsOptionsAndVariables)
{
    // The point mask of LIS would leave the next tests' listings short of points.
    const Restaurer<QString> masque(SC::MasquePointsScript);
    Lancer("# OPT\n 38 , 6\n"
           "# ORB\n18,80\n"
           "# OP!\n10,\"4\"\n"
           "# $XX\n12\n"
           "# LIS\n110100\n"
           "# OP$\n20,0,\"0000\"\n"
           "# OP$\n20,2,\"9\"\n"
           "# OP$\n20,7,\"9\"\n");
    EXPECT_EQ(OptStr[20], QStringLiteral("0900"));   // a position beyond the text changes nothing
    EXPECT_EQ(OptInt[38], 6);
    EXPECT_EQ(OptInt2[18], 80);
    EXPECT_FLOAT_EQ(OptSimple[10], 4.0f);
    EXPECT_EQ(SC2::VariablesScript.size(), 13u);
    EXPECT_EQ(SC::MasquePointsScript, QStringLiteral("110100"));
    OptInt[38] = 0;
    OptInt2[18] = 0;
    OptSimple[10] = 0;
    OptStr[20].clear();
    SC2::VariablesScript.assign(401, 0.0f);
}

TEST_F(LecteurScript, TextKeysFromDocFiles)
{
    Ecrire(DossierDocuments + QStringLiteral("NATAL.DOC"),
           QString::fromUtf8("before the first key\n"
                             "_SOL BEL\n"
                             "Le c\u0153ur du B\u00E9lier. \u0152uvre.\n"
                             "\u00AB@A=01:only when A\u00BB and always\n"
                             "_SOL TAU\n"
                             "Taureau\n"));
    Fixer('A', 1, 0);
    VitessePoint[0][2] = 1;
    Lancer("# FIC\nNATAL\nsol bel\n"
           "# RET\n0,NATAL,2\n");
    ASSERT_GE(lignes.size(), 3);
    EXPECT_EQ(lignes[0], QString());   // the paragraph opens with an empty line
    EXPECT_EQ(lignes[1], QStringLiteral("Le coeur du B\u00E9lier. OEuvre."));
    EXPECT_EQ(lignes[2], QStringLiteral(" and always"));
    EXPECT_EQ(lignes.size(), 3);       // Mercury is direct: no "R" key
    // A word processor's file is refused with a message; a missing file names its path.
    QFile f(DossierDocuments + QStringLiteral("WORD.DOC"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("\xD0\xCF\x11\xE0_SOL BEL\r\ntext\r\n"));
    f.close();
    Messages::Enregistreur boites;
    lignes.clear();
    EXPECT_FALSE(SC::EcrireTexteClef(QStringLiteral("WORD"), QStringLiteral("SOL BEL"), QString()));
    EXPECT_TRUE(lignes.isEmpty());
    ASSERT_EQ(boites.textes.size(), 1);
    EXPECT_TRUE(boites.textes[0].contains(Ressources::Texte(3279)));
    EXPECT_FALSE(SC::EcrireTexteClef(QStringLiteral("ABSENT"), QStringLiteral("SOL BEL"), QString()));
    EXPECT_EQ(boites.textes.value(1), Ressources::Texte(1575));
    EXPECT_TRUE(boites.titres.value(1).endsWith(QStringLiteral("ABSENT.DOC")));
}

// While a script writes its texts, the busy window's label names the command run, then each key
// whose text is written, as the files hold it (upper case, accents folded, 11 characters).
TEST_F(LecteurScript, TheBusyWindowNamesEachKeyWhoseTextIsWritten)
{
    Ecrire(DossierDocuments + QStringLiteral("NATAL.DOC"),
           QStringLiteral("_SOL BEL\nB\u00e9lier\n_LUN TAU\nTaureau\n"));
    const auto dialogues = ServicesDialogues;
    QStringList libelles;
    ServicesDialogues.MettreAJourAttente = [&](const QString&, const QString& libelle, double) {
        libelles << libelle;
    };
    Lancer("# FIC\nNATAL\nsol b\u00e9l\n# FIC\nNATAL\nLun Tau\n");
    ServicesDialogues = dialogues;
    EXPECT_EQ(libelles,
              (QStringList{Ressources::Texte(1427) + QStringLiteral(" : FIC"), QStringLiteral("SOL BEL    "),
                           Ressources::Texte(1427) + QStringLiteral(" : FIC"), QStringLiteral("LUN TAU    ")}));
    EXPECT_EQ(lignes, (QStringList{QString(), QStringLiteral("B\u00e9lier"), QString(), QStringLiteral("Taureau")}));
}

// The check of the templates on the keys of a .DOC file (a strengths text run inside the check): no
// text is written; each key gives its row in the table (the file, the key, its caption), followed by
// a "not found" row when the file lacks it, and a missing file lists its key as not found.
TEST_F(LecteurScript, TheTemplateCheckListsTheKeysOfADocFile)
{
    Ecrire(DossierDocuments + QStringLiteral("FORCES.DOC"), QStringLiteral("_SOL BEL\nLe Soleil en B\u00E9lier.\n"));
    const auto noms = NomsPoints;
    NomsPoints[13] = QStringLiteral("Soleil");
    NomsPoints[1] = QStringLiteral("B\u00E9lier");
    NomsPoints[2] = QStringLiteral("Taureau");
    const Restaurer<bool> verification(SC::MiseAuPoint);
    const Restaurer<bool> route(SC::ClefsVersDocument);
    SC::MiseAuPoint = true;
    SC::ClefsVersDocument = false;
    ModeAffichage = 1;
    GestionGrille::InitColonnesTableau(3, 1, 0);
    GestionGrille::OuvrirTableau(QStringLiteral("Forces"));
    Messages::Enregistreur boites;
    SC::EcrireTexteClef(QStringLiteral("FORCES"), QStringLiteral("SOL BEL"), QString());
    SC::EcrireTexteClef(QStringLiteral("FORCES"), QStringLiteral("SOL TAU"), QString());
    SC::EcrireTexteClef(QStringLiteral("ABSENT"), QStringLiteral("SOL BEL"), QString());
    const TableauMemoire& t = GestionGrille::Memoire();
    QStringList rangees;
    for (size_t l = 0; l < t.lignes.size(); ++l) {
        QStringList cellules;
        for (size_t c = 0; c < t.lignes[l].cellules.size(); ++c) cellules << t.Texte(l, c);
        rangees << cellules.join(u'|');
    }
    GestionGrille::TerminerTableau();
    NomsPoints = noms;
    ModeAffichage = 14;
    EXPECT_TRUE(lignes.isEmpty()) << lignes.join(u'|').toStdString();
    const QString doc = (DossierDocuments + QStringLiteral("FORCES.DOC")).toLower();
    const QString absent = (DossierDocuments + QStringLiteral("ABSENT.DOC")).toLower();
    const QString nonTrouve = QStringLiteral("***|") + Ressources::Texte(1438) + QStringLiteral("|***");
    EXPECT_EQ(rangees, (QStringList{doc + QStringLiteral("|SOL BEL    |Soleil - B\u00E9lier"),
                                    doc + QStringLiteral("|SOL TAU    |Soleil - Taureau"), nonTrouve,
                                    absent + QStringLiteral("|SOL BEL    |Soleil - B\u00E9lier"), nonTrouve}));
    // The missing file is told as on any run.
    EXPECT_EQ(boites.textes, QStringList{Ressources::Texte(1575)});
}

// Printed, a key's caption stands out in bold and its text follows in the text's own weight; a
// dated text's caption is written first, and its dates, in bold, under it. On a listing file
// nothing is made bold.
TEST_F(LecteurScript, APrintedCaptionIsWrittenInBold)
{
    Ecrire(DossierDocuments + QStringLiteral("FORCES.DOC"), QStringLiteral("_SOL BEL\nLe Soleil en B\u00E9lier.\n"));
    const auto noms = NomsPoints;
    NomsPoints[13] = QStringLiteral("Soleil");
    NomsPoints[1] = QStringLiteral("B\u00E9lier");
    const Restaurer<bool> route(SC::ClefsVersDocument);
    SC::ClefsVersDocument = false;
    OptInt[14] = 1;
    bool gras = false;
    int appels = 0;
    ServicesSortieScript.GrasImprimante = [&](bool g) {
        ++appels;
        const bool avant = gras;
        gras = g;
        return avant;
    };
    ServicesSortieScript.ImprimerLigne = [&](const QString& t, int16_t) {
        if (!t.isEmpty()) lignes << (gras ? QStringLiteral("**") + t + QStringLiteral("**") : t);
    };
    struct Cas {
        const char* nom;
        int16_t mode;
        const char* dates;
        QStringList attendues;
    } cas[] = {
        {"printed", 2, "", {"**Soleil - B\u00E9lier**", "Le Soleil en B\u00E9lier."}},
        {"printed, dated", 7, "le 25 01 2024\\par du 05 02 2024 au 06 03 2024|DA|",
         {"Soleil - B\u00E9lier", "**le 25 01 2024**", "**du 05 02 2024 au 06 03 2024**", "Le Soleil en B\u00E9lier."}},
        {"listing file", 3, "", {"Soleil - B\u00E9lier", "Le Soleil en B\u00E9lier."}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        lignes.clear();
        appels = 0;
        ModeAffichage = c.mode;
        SC::EcrireTexteClef(QStringLiteral("FORCES"), QStringLiteral("SOL BEL"), QString(), QString::fromUtf8(c.dates));
        QStringList attendues;
        for (const QString& a : c.attendues) attendues << a;
        EXPECT_EQ(lignes, attendues);
        EXPECT_FALSE(gras) << "the printer's weight given back";
        EXPECT_EQ(appels, c.mode == 3 ? 0 : 2);
    }
    ModeAffichage = 14;
    NomsPoints = noms;
}

// A date search's events written line by line (not into the document): each key's caption names the
// event and its dates follow under it, without the paragraph titles asked for.
TEST_F(LecteurScript, ADateSearchsTextWrittenLineByLineShowsEachEventsDates)
{
    Ecrire(DossierDocuments + QStringLiteral("FORCES.DOC"), QStringLiteral("_SOL BEL\nLe Soleil en B\u00E9lier.\n"));
    const auto noms = NomsPoints;
    NomsPoints[13] = QStringLiteral("Soleil");
    NomsPoints[1] = QStringLiteral("B\u00E9lier");
    const Restaurer<bool> route(SC::ClefsVersDocument), titres(SC::TitresParagraphes), datee(RechercheDatesActive);
    SC::ClefsVersDocument = false;
    SC::TitresParagraphes = false;
    ServicesSortieScript.ImprimerLigne = [&](const QString& t, int16_t) {
        if (!t.isEmpty()) lignes << t;
    };
    for (const bool recherche : {true, false}) {
        SCOPED_TRACE(recherche ? "a date search" : "no date search");
        lignes.clear();
        RechercheDatesActive = recherche;
        SC::EcrireTexteClef(QStringLiteral("FORCES"), QStringLiteral("SOL BEL"), QString(),
                            recherche ? QStringLiteral("le 25 01 2024|DA|") : QString());
        const QStringList attendues = recherche ? QStringList{QStringLiteral("Soleil - B\u00E9lier"),
                                                              QStringLiteral("le 25 01 2024"),
                                                              QStringLiteral("Le Soleil en B\u00E9lier.")}
                                                : QStringList{QStringLiteral("Le Soleil en B\u00E9lier.")};
        EXPECT_EQ(lignes, attendues);
    }
    NomsPoints = noms;
}

TEST_F(LecteurScript, GuardedPartsOfTextLinesOverSeveralLines)
{
    struct Cas {
        int16_t a;
        QStringList attendues;
    } cas[] = {
        {1, {QString(), QStringLiteral("before inside "), QStringLiteral("still inside"), QStringLiteral(" after")}},
        {0, {QString(), QStringLiteral("before "), QStringLiteral(" after")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.a);
        lignes.clear();
        Fixer('A', 1, c.a);
        Lancer("# IMP\n"
               "before \xC2\xAB@A=01:inside ' a comment\n"
               "still inside\n"
               "\xC2\xBB after\n"
               "#\n");
        EXPECT_EQ(lignes, c.attendues);
    }
}

TEST_F(LecteurScript, PageMarksOnThePrinterAndOnAFile)
{
    struct Cas {
        const char* ligne;
        int16_t mode;
        int32_t utilisees;
        int pagesAttendues;
        int16_t avance;
    } cas[] = {
        {"~10Heading", 2, 50, 1, 1},   // 50 + 10 + 1 > 55: a new page first
        {"~10Heading", 2, 40, 0, 1},
        {"[05Heading", 2, 3, 0, 1},    // fewer than 8 lines used: stays, advance 1
        {"[05Heading", 2, 20, 1, 1},   // 20 > 5: a new page
        {"[30Heading", 2, 10, 0, 7},   // stays, followed by six empty lines
        {"[30Heading", 3, 10, 0, 1},   // a listing file: the mark goes, the advance is 1
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        lignes.clear();
        styles.clear();
        pages = 0;
        lignesPage = c.utilisees;
        ModeAffichage = c.mode;
        int16_t p = 0;
        SC::EcrireLigneTexte(p, QString::fromUtf8(c.ligne), 1);
        EXPECT_EQ(pages, c.pagesAttendues);
        ASSERT_EQ(lignes.size(), 1);
        EXPECT_EQ(lignes[0], QStringLiteral("Heading"));
        EXPECT_EQ(styles[0], c.avance);
    }
}

TEST_F(LecteurScript, FilesNamedByScriptsStayInTheDocumentsFolder)
{
    QString chemin;
    ServicesSortieScript.OuvrirListe = [&chemin](const QString& c, int16_t) { chemin = c; };
    Lancer("# OPE\nliste,1\n");
    EXPECT_EQ(chemin, QDir::cleanPath(DossierDocuments + QStringLiteral("liste.RTF")));
    for (const char* nom : {"../liste.rtf", "/tmp/liste.rtf", "C:\\liste.rtf", "a\\..\\..\\liste.rtf"}) {
        SCOPED_TRACE(nom);
        chemin.clear();
        Messages::Enregistreur boites;
        Lancer(QStringLiteral("# OPE\n\"%1\",1\n").arg(QString::fromUtf8(nom)).toUtf8().constData());
        EXPECT_TRUE(chemin.isEmpty());
        ASSERT_EQ(boites.textes.size(), 1);
        EXPECT_EQ(boites.textes[0], Ressources::TexteParametres(8850, {QStringLiteral("|1"), QString::fromUtf8(nom)}));
        EXPECT_FALSE(SC::EcrireTexteClef(QString::fromUtf8(nom), QStringLiteral("SOL BEL"), QString()));
    }
}

// A listing file of a script is an .rtf or .sta file: a script received from someone cannot
// empty a chart, options or module file of the documents folder through OPE.
TEST_F(LecteurScript, ScriptsWriteOnlyListingFiles)
{
    QString chemin;
    ServicesSortieScript.OuvrirListe = [&chemin](const QString& c, int16_t) { chemin = c; };
    for (const char* nom : {"Liste.sta", "Liste.STA", "sous/liste.Rtf"}) {
        SCOPED_TRACE(nom);
        chemin.clear();
        Messages::Enregistreur boites;
        Lancer(QStringLiteral("# OPE\n\"%1\",1\n").arg(QString::fromUtf8(nom)).toUtf8().constData());
        EXPECT_EQ(chemin, QDir::cleanPath(DossierDocuments + QString::fromUtf8(nom)));
        EXPECT_TRUE(boites.textes.isEmpty());
    }
    // A name without a dot becomes an .RTF listing.
    Lancer("# OPE\nVelmor_Gam/Famille,1\n");
    EXPECT_EQ(chemin, QDir::cleanPath(DossierDocuments + QStringLiteral("Velmor_Gam/Famille.RTF")));
    for (const char* nom : {"Velmor_Gam/Famille.gam", "Options.opt", "Liste.rtf.gam", "Natal1FR.idy", "liste.rtf."}) {
        SCOPED_TRACE(nom);
        chemin.clear();
        Messages::Enregistreur boites;
        Lancer(QStringLiteral("# OPE\n\"%1\",1\n").arg(QString::fromUtf8(nom)).toUtf8().constData());
        EXPECT_TRUE(chemin.isEmpty());
        EXPECT_EQ(boites.textes,
                  QStringList{Ressources::TexteParametres(7871, {QStringLiteral("|1"), QString::fromUtf8(nom)})});
    }
}

TEST_F(LecteurScript, HostileScriptsEndWithAMessageNamingTheLine)
{
    // A line longer than the bound.
    {
        Messages::Enregistreur boites;
        const QByteArray longue = "# IMP\n" + QByteArray(SC::kLongueurLigneMax + 10, 'x') + "\n#\n";
        Lancer(longue.constData());
        ASSERT_EQ(boites.textes.size(), 1);
        EXPECT_EQ(boites.textes[0], Ressources::TexteParametres(8853, {QStringLiteral("|1"), QStringLiteral("2")}));
        EXPECT_TRUE(FlagAbandon);
    }
    // A block that never ends reads to the end of the script and stops there.
    {
        FlagAbandon = false;
        Messages::Enregistreur boites;
        QByteArray texte = "# IMP\n";
        for (int i = 0; i < 1000; ++i) texte += "line\n";
        Lancer(texte.constData());
        EXPECT_EQ(lignes.size(), 1001);
        EXPECT_TRUE(boites.textes.isEmpty());
    }
    // A script whose command runs the script again (a program command that runs an interpretation
    // script), twice on each level: the ninth level is refused with one message naming the line of
    // the eighth, and every enclosing script ends there.
    {
        FlagAbandon = false;
        const QString script = QStringLiteral("# COM\r\n329\r\n# COM\r\n329\r\n");
        int appels = 0;
        const auto avant = ServicesInterpretation.ExecuterCommande;
        ServicesInterpretation.ExecuterCommande = [&](int16_t commande) {
            EXPECT_EQ(commande, 329);
            ++appels;
            SC::LireScriptTexte(0, script, QStringLiteral("essai.INT"));
        };
        Messages::Enregistreur boites;
        SC::LireScriptTexte(0, script, QStringLiteral("essai.INT"));
        ServicesInterpretation.ExecuterCommande = avant;
        EXPECT_EQ(appels, SC::kNiveauxMax) << "one call a level, the last one refused";
        ASSERT_EQ(boites.textes.size(), 1);
        EXPECT_EQ(boites.textes[0], Ressources::TexteParametres(8852, {QStringLiteral("|1"), QStringLiteral("2")}));
        EXPECT_TRUE(FlagAbandon);
    }
    // A script that runs another a hundred times, which runs it a hundred times, four levels deep
    // (10^8 runs, never reaching the nesting bound): the lines of the whole run are bounded, one
    // message, every script ended.
    {
        FlagAbandon = false;
        QString script;
        for (int i = 0; i < 100; ++i) script += QStringLiteral("# COM\r\n329\r\n");
        int niveau = 0;
        int64_t appels = 0;
        const auto avant = ServicesInterpretation.ExecuterCommande;
        ServicesInterpretation.ExecuterCommande = [&](int16_t) {
            ++appels;
            if (niveau >= 3) return;
            ++niveau;
            SC::LireScriptTexte(0, script, QStringLiteral("essai.INT"));
            --niveau;
        };
        Messages::Enregistreur boites;
        SC::LireScriptTexte(0, script, QStringLiteral("essai.INT"));
        ServicesInterpretation.ExecuterCommande = avant;
        // Each COM reads two lines: the run ends after kPasMax lines, about kPasMax / 2 commands.
        EXPECT_LE(appels, SC::kPasMax / 2 + 1);
        EXPECT_GE(appels, SC::kPasMax / 2 - 4);
        ASSERT_EQ(boites.textes.size(), 1);
        EXPECT_TRUE(
            boites.textes[0].startsWith(Ressources::TexteParametres(8851, {QStringLiteral("|1"), QString()}).left(10)));
        EXPECT_TRUE(FlagAbandon);
        // The next run starts with its own count.
        FlagAbandon = false;
        Messages::Enregistreur suivantes;
        Lancer("# IMP\nline\n#\n");
        EXPECT_TRUE(suivantes.textes.isEmpty());
        EXPECT_FALSE(FlagAbandon);
    }
    // A missing script.
    {
        Messages::Enregistreur boites;
        SC::LireScript(0, DossierDocuments + QStringLiteral("absent.INT"));
        EXPECT_EQ(boites.textes, QStringList{Ressources::Texte(1574)});
        EXPECT_TRUE(FlagAbandon);
    }
}

// A script run by a command of another script (COM) is read to its end, then the enclosing script
// goes on from the line after the command, with its own parameter lines.
TEST_F(LecteurScript, AScriptRunByACommandReturnsToTheLineAfterIt)
{
    const auto avant = ServicesInterpretation.ExecuterCommande;
    ServicesInterpretation.ExecuterCommande = [](int16_t) {
        SC::LireScriptTexte(0, QStringLiteral("# IMP\r\ninside\r\n#\r\n"), QStringLiteral("dedans.INT"));
    };
    Lancer("# IMP\nbefore\n#\n# COM\n329\n# COM\n329\n# IMP\nafter\n#\n");
    ServicesInterpretation.ExecuterCommande = avant;
    EXPECT_EQ(lignes, (QStringList{QString(), QStringLiteral("before"), QString(), QStringLiteral("inside"), QString(),
                                   QStringLiteral("inside"), QString(), QStringLiteral("after")}));
    EXPECT_FALSE(FlagAbandon);
}

// The summaries of strengths run by a script (448, 557) take the user's strengths scripts
// ("Forces*.int", kind 9) and end as a listing on the current output: the script's lines are
// printed between the start and the end of the listing, and no document is written or shown.
TEST_F(LecteurScript, AStrengthsSummaryOfAScriptIsAListingOnTheCurrentOutput)
{
    const QString chemin = DossierDocuments + QStringLiteral("ForcesEssai.int");
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Forces VELMOR\r\n# IMP\r\nForces du th\xE8me\r\n#\r\n");
    }
    const auto choisir = ServicesInterpretation.ChoisirScript;
    const auto liste = ServicesInterpretation.ListeTexteForces;
    const auto afficher = GestionShowTextes::ServicesCreation.AfficherTexteGenere;
    int16_t genre = -1;
    QString motif;
    QList<bool> etapes;
    int documents = 0;
    ServicesInterpretation.ChoisirScript = [&](int16_t g, const QString& m, const QString&) {
        genre = g;
        motif = m;
        return chemin;
    };
    ServicesInterpretation.ListeTexteForces = [&](bool debut) {
        etapes << debut;
        if (!debut) lignes << QStringLiteral("<fin>");
    };
    GestionShowTextes::ServicesCreation.AfficherTexteGenere = [&](int16_t, const QString&, const QString&) {
        ++documents;
    };
    for (int16_t commande : {448, 557}) {
        SCOPED_TRACE(commande);
        lignes.clear();
        etapes.clear();
        CommandeCourante = commande;
        ModeAffichage = 0;
        SC::GenererInterpretation();
        EXPECT_EQ(genre, 9);
        EXPECT_EQ(motif, QStringLiteral("Forces*.int"));
        EXPECT_EQ(etapes, (QList<bool>{true, false}));
        // "# IMP" opens its block with a blank line.
        EXPECT_EQ(lignes, (QStringList{QString(), QStringLiteral("Forces du th\u00E8me"), QStringLiteral("<fin>")}));
        EXPECT_EQ(documents, 0);
        EXPECT_FALSE(DialogueAnnule);
        EXPECT_FALSE(SC::ClefsVersDocument);
    }
    ServicesInterpretation.ChoisirScript = choisir;
    ServicesInterpretation.ListeTexteForces = liste;
    GestionShowTextes::ServicesCreation.AfficherTexteGenere = afficher;
}

// While an interpretation's script runs, the busy window is captioned with the text's title (the
// title of the script dialog), its label names each command as it runs ("Commande : IMP"), and
// the busy pointer shows; both go when the run ends.
std::vector<int16_t> g_pointeurs;

TEST_F(LecteurScript, TheBusyWindowNamesTheTextAndItsCommandsWhileTheScriptRuns)
{
    const QString chemin = DossierDocuments + QStringLiteral("ForcesAttente.int");
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Forces VELMOR\r\n# IMP\r\nForces\r\n#\r\n");
    }
    const auto choisir = ServicesInterpretation.ChoisirScript;
    const auto dialogues = ServicesDialogues;
    const auto pointeur = FC::services.SetPointeurSouris;
    QString titreDialogue;
    QStringList vus;
    bool ouverte = false;
    ServicesInterpretation.ChoisirScript = [&](int16_t, const QString&, const QString& titre) {
        titreDialogue = titre;
        return chemin;
    };
    ServicesDialogues.AfficherAttente = [&](const QString& legende, const QString&, double) {
        vus << QStringLiteral("caption ") + legende;
        ouverte = true;
    };
    ServicesDialogues.MettreAJourAttente = [&](const QString&, const QString& libelle, double) {
        if (ouverte) vus << QStringLiteral("label ") + libelle;
    };
    ServicesDialogues.FermerAttente = [&] {
        vus << QStringLiteral("closed");
        ouverte = false;
    };
    g_pointeurs.clear();
    FC::services.SetPointeurSouris = [](int16_t p) { g_pointeurs.push_back(p); };
    CommandeCourante = 448;
    ModeAffichage = 0;
    SC::GenererInterpretation();
    ServicesInterpretation.ChoisirScript = choisir;
    ServicesDialogues = dialogues;
    FC::services.SetPointeurSouris = pointeur;
    ASSERT_FALSE(titreDialogue.isEmpty());
    EXPECT_EQ(vus, (QStringList{QStringLiteral("caption ") + titreDialogue,
                                QStringLiteral("label ") + Ressources::Texte(1427) + QStringLiteral(" : IMP"),
                                QStringLiteral("closed")}));
    EXPECT_EQ(g_pointeurs, (std::vector<int16_t>{11, 0}));
}

}  // namespace

}  // namespace essai_lecteur_script

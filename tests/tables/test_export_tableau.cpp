// Export of a table as tab-separated text, RTF and HTML: the escapes (RTF's \'hh and \uN, HTML's
// entities), every colour in the RTF colour table, glyphs as Unicode astrological symbols, the
// same cells read back from each form; a table window copied whole to the clipboard without being
// changed; files written safely and names checked.
#include "LangueTableaux.h"

#include "core/Commandes.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/GestionFontes.h"
#include "drawing/EtatTitres.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "tables/ExportTableau.h"
#include "tables/ExportXlsx.h"
#include "tables/forms/ExportTableauFenetre.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"
#include "texts/Rtf.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <functional>

#include "core/LigneCommande.h"

#include <gtest/gtest.h>

namespace essai_export_tableau {

namespace {

CelluleGrille Cellule(const QString& texte, int32_t couleur = 0)
{
    CelluleGrille c;
    c.texte = texte;
    c.couleur = couleur;
    return c;
}

// Three columns; row 1 holds the names a user types, with the characters the formats escape.
GrilleTableau Grille()
{
    GrilleTableau g;
    g.titre = QStringLiteral("Export");
    g.commande = 61;
    g.codes = {59, 4, 4};
    g.alignements = {0, 1, 2};
    g.lignes.push_back(
        {Cellule(QStringLiteral("Nom")), Cellule(QStringLiteral("Orbe")), Cellule(QStringLiteral("Note"))});
    g.lignes.push_back({Cellule(QStringLiteral("<Jean & \"Marie\">")), Cellule(QStringLiteral("{a}\\b")),
                        Cellule(QStringLiteral("Éric 12°30'"), 0x0000FF)});
    g.lignes.push_back(
        {Cellule(QStringLiteral("Zoë")), Cellule(QStringLiteral(".")), Cellule(QStringLiteral("1–2 €"))});
    return g;
}

// A table of `n` ranked rows under the heading "Rang", "Valeur": row i holds "Li" and i.
GrilleTableau GrilleRangs(const QString& titre, int n)
{
    GrilleTableau g;
    g.titre = titre;
    g.commande = 61;
    g.codes = {59, 4};
    g.lignes.push_back({Cellule(QStringLiteral("Rang")), Cellule(QStringLiteral("Valeur"))});
    for (int i = 1; i <= n; ++i)
        g.lignes.push_back({Cellule(QStringLiteral("L%1").arg(i)), Cellule(QString::number(i))});
    return g;
}

ExportTableau::Source Source(const GrilleTableau& g)
{
    ExportTableau::Source s;
    s.grille = &g;
    s.largeurs.assign(static_cast<size_t>(g.nbColonnes()), 1500);
    return s;
}

// The cells of the table, "." read as empty: what every export must give back.
std::vector<QStringList> Attendu(const GrilleTableau& g)
{
    std::vector<QStringList> r;
    for (size_t l = 0; l < g.lignes.size(); ++l) {
        QStringList ligne;
        for (int c = 0; c < g.nbColonnes(); ++c) {
            const QString t = g.texte(l, static_cast<size_t>(c));
            ligne << (t == QLatin1String(".") ? QString() : t);
        }
        r.push_back(ligne);
    }
    return r;
}

std::vector<QStringList> Lignes(const QString& texte)
{
    std::vector<QStringList> r;
    for (const QString& l : texte.split(QStringLiteral("\n"), Qt::SkipEmptyParts)) {
        QString t = l;
        if (t.endsWith(u'\r')) t.chop(1);
        if (!t.isEmpty()) r.push_back(t.split(u'\t'));
    }
    return r;
}

}  // namespace

// RTF: "{a}\b" is \'7ba\'7d\'5cb (a \'hh symbol takes two hex digits: a space after it would be
// text, read back as "{ a} \ b"); Windows-1252 letters as \'hh (é = E9, € = 80, – = 96, the
// no-break space A0 in Unicode's CP1252.TXT); beyond it \uN? with the signed UTF-16 unit:
// U+2609 = 9737, U+1D504 = D835 DD04 = -10187 -8956.
TEST(ExportTableau, RtfEscapes)
{
    struct Cas {
        QString texte;
        QByteArray rtf;
    };
    const std::vector<Cas> cas = {
        {QStringLiteral("{a}\\b"), "\\'7ba\\'7d\\'5cb"},
        {QStringLiteral("Éé°"), "\\'c9\\'e9\\'b0"},
        {QStringLiteral("1–2 €"), "1\\'962 \\'80"},
        // A no-break space stays one, not a glyph of a font the document does not name.
        {QStringLiteral("12\u00a030"), "12\\'a030"},
        {QString(QChar(0x2609)), "\\u9737?"},
        {QString::fromUcs4(U"\U0001D504"), "\\u-10187?\\u-8956?"},
    };
    for (const Cas& c : cas) EXPECT_EQ(ExportTableau::EchapperRtf(c.texte), c.rtf) << c.texte.toStdString();
}

TEST(ExportTableau, HtmlEscapesNamesTypedByUsers)
{
    const GrilleTableau g = Grille();
    const QString html = ExportTableau::Html(Source(g));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;Jean &amp; &quot;Marie&quot;&gt;"))) << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("<Jean")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td ALIGN=\"right\"><font color=\"#000000\">{a}\\b</font></td>")));
    // Red in the low byte: 0x0000FF is red.
    EXPECT_TRUE(html.contains(QStringLiteral("<font color=\"#FF0000\">Éric 12°30'</font>")));
}

// Every colour of every visible cell is in the colour table, however many (60 here), and a cell
// outside row 0 and column 0 selects its own colour.
TEST(ExportTableau, RtfColourTableHoldsEveryColour)
{
    GrilleTableau g;
    g.codes = {4, 4};
    g.lignes.push_back({Cellule(QStringLiteral("a")), Cellule(QStringLiteral("b"))});
    for (int i = 1; i <= 60; ++i)
        g.lignes.push_back({Cellule(QStringLiteral("x")), Cellule(QStringLiteral("y"), i * 0x010203)});
    const QByteArray rtf = ExportTableau::Rtf(Source(g));
    const QList<QByteArray> lignes = rtf.split('\n');
    ASSERT_GE(lignes.size(), 5);
    EXPECT_EQ(lignes[0], "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033\\deflangfe1033\r");
    EXPECT_EQ(lignes[2].count("\\red"), 61);  // black, then the 60 colours
    EXPECT_TRUE(lignes[2].contains("\\red60\\green40\\blue20;"));   // 20 x 0x010203 = 0x14283C, red in the low byte
    EXPECT_TRUE(rtf.contains("\\cf61 y\\par"));
    EXPECT_TRUE(rtf.endsWith("\\pard\\cf0\\b0\\par}\r\n"));
}

// The same cells come back from the text, the RTF (read by the text modules' RTF reader) and the
// HTML (read by Qt's HTML reader).
TEST(ExportTableau, EachFormGivesBackTheSameCells)
{
    const GrilleTableau g = Grille();
    const ExportTableau::Source s = Source(g);
    const std::vector<QStringList> attendu = Attendu(g);
    EXPECT_EQ(Lignes(ExportTableau::Tsv(s, false)), attendu);

    const QString rtf = QString::fromLatin1(ExportTableau::Rtf(s));
    std::vector<QStringList> lu = Lignes(GestionRTF::RtfVersTextePlain(rtf));
    EXPECT_EQ(lu, attendu);

    QTextDocument d;
    d.setHtml(ExportTableau::Html(s));
    QTextTable* table = nullptr;
    for (QTextFrame* f : d.rootFrame()->childFrames())
        if ((table = qobject_cast<QTextTable*>(f))) break;
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows(), static_cast<int>(attendu.size()));
    for (int l = 0; l < table->rows(); ++l)
        for (int c = 0; c < table->columns(); ++c) {
            QTextCursor debut = table->cellAt(l, c).firstCursorPosition();
            debut.setPosition(table->cellAt(l, c).lastCursorPosition().position(), QTextCursor::KeepAnchor);
            EXPECT_EQ(debut.selectedText(), attendu[static_cast<size_t>(l)][c]) << l << "," << c;
        }
}

// A hidden last column: each text row ends with TAB CR LF, each RTF row with \par. Glyph cells:
// the Sun (character M) and Aries (A) of the symbol font as U+2609 and U+2648.
TEST(ExportTableau, HiddenLastColumnAndGlyphCells)
{
    GrilleTableau g;
    g.codes = {4, 4, -1};
    CelluleGrille glyphes = Cellule(QStringLiteral("MA"));
    glyphes.symbole = true;
    g.lignes.push_back({Cellule(QStringLiteral("P")), Cellule(QStringLiteral("S")), Cellule(QStringLiteral("cache"))});
    g.lignes.push_back({glyphes, Cellule(QStringLiteral("1")), Cellule(QStringLiteral("cache"))});
    const ExportTableau::Source s = Source(g);
    EXPECT_EQ(ExportTableau::Tsv(s, false), QStringLiteral("P\tS\t\r\n\u2609\u2648\t1\t\r\n"));
    const QByteArray rtf = ExportTableau::Rtf(s);
    EXPECT_TRUE(rtf.contains("S\\tab\\par \r\n")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("\\u9737?\\u9800?")) << rtf.toStdString();
    EXPECT_FALSE(rtf.contains("cache"));
}

// A table window copied to the clipboard: every row (200, whatever is scrolled into view), as text
// with its caption, HTML, RTF and the grid's picture; the window shows the same table afterwards.
TEST(ExportTableauFenetreTest, CopyPutsTheWholeGridOnTheClipboardAndLeavesTheWindow)
{
    GrilleTableau g = GrilleRangs(QStringLiteral("Deux cents"), 200);
    // The caption lines: the names, the technique, then the data lines above the grid (an empty
    // one is left out).
    g.enTete.legende = QStringLiteral("Deux cents  Anne Martin");
    g.enTete.noms = QStringLiteral("Anne Martin");
    g.enTete.nomTechnique = QStringLiteral("Deux cents");
    g.enTete.lignes[0].texte = QStringLiteral("N\u00e9e le 12 mai 1975 \u00e0 Lyon");
    g.enTete.lignes[2].texte = QStringLiteral("Orbes r\u00e9duits");
    // A window of its own, outside the ten slots (whose marks other tests read).
    FrmDonne fenetre;
    fenetre.Afficher(std::move(g), FenetresTableau::Polices(), QSize(800, 300));
    FrmDonne* f = &fenetre;
    const GrilleTableau avant = f->Modele().grille();
    const auto date = OptInt[67];
    OptInt[67] = 0;   // no date line
    ExportTableauFenetre::Copier(*f);
    OptInt[67] = date;
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(m, nullptr);
    const QStringList lignes = m->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lignes.size(), 205);
    EXPECT_EQ(lignes.mid(0, 4), (QStringList{QStringLiteral("Anne Martin"), QStringLiteral("Deux cents"),
                                             QStringLiteral("N\u00e9e le 12 mai 1975 \u00e0 Lyon"),
                                             QStringLiteral("Orbes r\u00e9duits")}));
    EXPECT_EQ(lignes[4], QStringLiteral("Rang\tValeur"));
    EXPECT_EQ(lignes[204], QStringLiteral("L200\t200"));
    EXPECT_TRUE(m->html().contains(QStringLiteral(">L200</font>")));
    EXPECT_TRUE(m->data(QStringLiteral("text/rtf")).contains("L200\\tab 200\\par"));
    EXPECT_TRUE(m->hasImage());
    EXPECT_EQ(f->Modele().grille().lignes.size(), avant.lignes.size());
    EXPECT_EQ(f->Modele().grille().texte(200, 0), QStringLiteral("L200"));
}

// The grid menu's text copy: the tab-separated rows with their caption, or under start code 400
// the table's HTML as plain text.
TEST(ExportTableauFenetreTest, TheTextCopyIsTabSeparatedOrUnderStartCode400TheHtml)
{
    FrmDonne fenetre;
    fenetre.Afficher(GrilleRangs(QStringLiteral("Copie"), 1), FenetresTableau::Polices(), QSize(800, 300));
    const auto date = OptInt[67];
    OptInt[67] = 0;
    const int32_t code = CodeDemarrage;
    struct Cas {
        int32_t code;
        const char* debut;
        const char* contient;
    };
    for (const Cas& c : {Cas{0, "Rang\tValeur\r\n", "L1\t1\r\n"}, Cas{400, "<font face=", "<th ALIGN=\"left\">"}}) {
        SCOPED_TRACE(c.code);
        CodeDemarrage = c.code;
        ExportTableauFenetre::CopierTexte(fenetre);
        const QString texte = QGuiApplication::clipboard()->text();
        EXPECT_TRUE(texte.startsWith(QString::fromUtf8(c.debut))) << texte.toStdString();
        EXPECT_TRUE(texte.contains(QString::fromUtf8(c.contient))) << texte.toStdString();
    }
    CodeDemarrage = code;
    OptInt[67] = date;
}

TEST(ExportTableauFenetreTest, FileNamesAreCheckedAndFilesWrittenSafely)
{
    LangueTableaux langue(2);
    ASSERT_TRUE(langue.charge);
    struct Cas {
        QString chemin;
        QString resultat;
        QString message;
    };
    const std::vector<Cas> cas = {
        {QStringLiteral("/d/table"), QStringLiteral("/d/table.rtf"), {}},
        {QStringLiteral("/d/table.RTF"), QStringLiteral("/d/table.RTF"), {}},
        {QStringLiteral("/d/"),
         {},
         QStringLiteral("File name refused: \"\". Give a name without a folder separator or \"..\".")},
        {QStringLiteral("/d/.."),
         {},
         QStringLiteral("File name refused: \"..\". Give a name without a folder separator or \"..\".")},
        {QStringLiteral("/d/a\\b"),
         {},
         QStringLiteral("File name refused: \"a\\b\". Give a name without a folder separator or \"..\".")},
    };
    for (const Cas& c : cas) {
        QString message;
        EXPECT_EQ(ExportTableauFenetre::VerifierNomFichier(c.chemin, QStringLiteral(".rtf"), message), c.resultat);
        EXPECT_EQ(message, c.message);
    }
    // A file that cannot be written leaves the old file as it was and says why.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("ancien.rtf"));
    QFile ancien(chemin);
    ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
    ancien.write("ancien");
    ancien.close();
    QString message;
    const QString absent = dossier.filePath(QStringLiteral("absent/t.rtf"));
    EXPECT_FALSE(ExportTableauFenetre::EcrireFichier(absent, "x", message));
    EXPECT_TRUE(message.startsWith(QStringLiteral("The file ") + absent + QStringLiteral(" could not be written: ")))
        << message.toStdString();
    EXPECT_TRUE(ExportTableauFenetre::EcrireFichier(chemin, "nouveau", message));
    ASSERT_TRUE(ancien.open(QIODevice::ReadOnly));
    EXPECT_EQ(ancien.readAll(), "nouveau");
}

// What a table window's exports write around its rows: the text copy ends with the horary
// question of a horary chart (right-trimmed), else with the options caption when OptInt(225) = 1;
// a leading "+" becomes "'" with the separate symbol font so that a spreadsheet reads no formula;
// the saved RTF writes the date line plain, the names bold, then a plain reset before the others.
TEST(ExportTableauFenetreTest, TheTextEndsWithTheQuestionOrTheOptionsAndTheRtfBoldsTheNames)
{
    GrilleTableau g;
    g.titre = QStringLiteral("Pied");
    g.commande = 61;
    g.codes = {59, 4};
    g.enTete.noms = QStringLiteral("Anne Martin");
    g.enTete.nomTechnique = QStringLiteral("Positions");
    g.lignes.push_back({Cellule(QStringLiteral("Rang")), Cellule(QStringLiteral("Valeur"))});
    g.lignes.push_back({Cellule(QStringLiteral("L1")), Cellule(QStringLiteral("+3"))});
    FrmDonne fenetre;
    fenetre.Afficher(std::move(g), FenetresTableau::Polices(), QSize(800, 300));
    const auto options = OptInt;
    const int16_t carte = CommandeCarte;
    const bool fonteA = FonteSymbolesA;
    const auto titreLibre = ServicesDesTitres.TitreLibre;
    ServicesDesTitres.TitreLibre = [] { return QStringLiteral("Partirai-je ?   "); };
    OptInt[67] = 0;
    struct Cas {
        int16_t carte;
        int16_t options;
        bool fonteA;
        QString avantDerniere;
        bool legendeOptions;   // the last line is the options caption of the window's command
        QString derniere;
    };
    const Cas cas[] = {
        {339, 1, false, QStringLiteral("L1\t+3"), false, QStringLiteral("Partirai-je ?")},
        {254, 0, false, QStringLiteral("Rang\tValeur"), false, QStringLiteral("L1\t+3")},
        {254, 0, true, QStringLiteral("Rang\tValeur"), false, QStringLiteral("L1\t'3")},
        {254, 1, false, QStringLiteral("L1\t+3"), true, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.carte * 10 + c.options);
        CommandeCarte = c.carte;
        OptInt[225] = c.options;
        FonteSymbolesA = c.fonteA;
        ExportTableauFenetre::CopierTexte(fenetre);
        const QString texte = QGuiApplication::clipboard()->text();
        EXPECT_TRUE(texte.endsWith(QStringLiteral("\r\n"))) << texte.toStdString();
        const QStringList lignes = texte.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_GE(lignes.size(), 4);
        EXPECT_EQ(lignes.mid(0, 2), (QStringList{QStringLiteral("Anne Martin"), QStringLiteral("Positions")}));
        EXPECT_EQ(lignes[lignes.size() - 2], c.avantDerniere);
        const QString options = GestionCarte::GetLegendeOptions(CommandeFenetre);
        if (c.legendeOptions) {
            EXPECT_FALSE(options.isEmpty());
            EXPECT_EQ(lignes.last(), options);
        } else {
            EXPECT_EQ(lignes.last(), c.derniere);
        }
    }
    // The RTF file: the date line plain, the names bold, "\plain", the technique plain; no footer.
    CommandeCarte = 339;
    OptInt[67] = 1;
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("pied.rtf"));
    QString message;
    ASSERT_TRUE(ExportTableauFenetre::EnregistrerRtf(fenetre, chemin, message)) << message.toStdString();
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> rtf = f.readAll().split('\n');
    ASSERT_GE(rtf.size(), 10);
    EXPECT_TRUE(rtf[5].startsWith("\\f0 ")) << rtf[5].toStdString();
    EXPECT_FALSE(rtf[5].startsWith("\\f0\\b")) << rtf[5].toStdString();
    EXPECT_EQ(rtf[6], "\\f0\\b Anne Martin\\par \r");
    EXPECT_EQ(rtf[7], "\\plain \r");
    EXPECT_EQ(rtf[8], "\\f0 Positions\\par \r");
    EXPECT_FALSE(rtf.join().contains("Partirai"));
    ServicesDesTitres.TitreLibre = titreLibre;
    FonteSymbolesA = fonteA;
    CommandeCarte = carte;
    OptInt = options;
}

// The busy pointer while a table is written: each copy and the RTF file ask for it once before
// writing and give it back after; the clipboard receives the table while it shows. A name the
// file check refuses writes nothing and leaves the pointer alone.
namespace {
std::vector<int16_t> PointeursDemandes;
int PointeurOccupe = 0;
void NoterPointeur(int16_t p)
{
    PointeursDemandes.push_back(p);
    PointeurOccupe += p == 11 ? 1 : -1;
}
}  // namespace

TEST(ExportTableauFenetreTest, TheExportsShowTheBusyPointerWhileTheyWrite)
{
    FrmDonne fenetre;
    fenetre.Afficher(GrilleRangs(QStringLiteral("Occupe"), 50), FenetresTableau::Polices(), QSize(800, 300));
    const auto pointeur = FC::services.SetPointeurSouris;
    FC::services.SetPointeurSouris = &NoterPointeur;
    PointeurOccupe = 0;
    std::vector<int> occupeALaCopie;
    QObject contexte;
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &contexte,
                     [&occupeALaCopie] { occupeALaCopie.push_back(PointeurOccupe); });
    QTemporaryDir dossier;
    QString message;
    struct Cas {
        const char* commande;
        std::function<void()> executer;
        bool pressePapiers;
        std::vector<int16_t> pointeurs;
    };
    const std::vector<Cas> cas = {
        {"copy", [&] { ExportTableauFenetre::Copier(fenetre); }, true, {11, 0}},
        {"text copy", [&] { ExportTableauFenetre::CopierTexte(fenetre); }, true, {11, 0}},
        {"RTF file",
         [&] {
             EXPECT_TRUE(ExportTableauFenetre::EnregistrerRtf(fenetre, dossier.filePath(QStringLiteral("t")), message));
         },
         false,
         {11, 0}},
        {"refused name",
         [&] {
             EXPECT_FALSE(
                 ExportTableauFenetre::EnregistrerRtf(fenetre, dossier.filePath(QStringLiteral("..")), message));
         },
         false,
         {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.commande);
        PointeursDemandes.clear();
        occupeALaCopie.clear();
        c.executer();
        EXPECT_EQ(PointeursDemandes, c.pointeurs);
        EXPECT_EQ(PointeurOccupe, 0);
        if (c.pressePapiers) {
            ASSERT_FALSE(occupeALaCopie.empty());
            for (int o : occupeALaCopie) EXPECT_EQ(o, 1);
        }
    }
    EXPECT_TRUE(QFile::exists(dossier.filePath(QStringLiteral("t.rtf"))));
    FC::services.SetPointeurSouris = pointeur;
}

// A workbook read back by openpyxl (python3-openpyxl): the same cells, glyphs as Unicode symbols,
// the column widths (twips / 100) and the alignments of the columns.
TEST(ExportTableau, AWorkbookReadBackHoldsTheSameCells)
{
    // Debian's python3, which python3-openpyxl serves, before any other on the PATH.
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty()) python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) GTEST_SKIP() << "python3 is not installed";
    QProcess essai;
    essai.start(python, {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
    if (!essai.waitForFinished(60000) || essai.exitCode() != 0) GTEST_SKIP() << "python3-openpyxl is not installed";

    GrilleTableau g = Grille();
    g.codes.push_back(-1);
    CelluleGrille glyphes = Cellule(QStringLiteral("MA"));
    glyphes.symbole = true;
    g.lignes[2].push_back(Cellule(QStringLiteral("cache")));
    g.lignes[2][0] = glyphes;
    ExportTableau::Source s = Source(g);
    s.largeurs = {1500, 2000, 1000, 1000};
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("t.xlsx"));
    QString message;
    ASSERT_TRUE(ExportXlsx::Ecrire(s, chemin, message)) << message.toStdString();
    EXPECT_TRUE(message.isEmpty());

    const QString script = QStringLiteral(
        "import sys, openpyxl\n"
        "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
        "for row in ws.iter_rows(min_row=1, max_row=ws.max_row, max_col=ws.max_column):\n"
        "    print('\\t'.join('' if c.value is None else str(c.value) for c in row))\n"
        "print('|'.join('%s:%.2f' % (k, ws.column_dimensions[k].width) for k in 'ABC'))\n"
        "print('|'.join(str(ws.cell(row=2, column=k).alignment.horizontal) for k in (1, 2, 3)))\n"
        "print(ws.cell(row=3, column=1).font.name)\n");
    QProcess lecture;
    lecture.start(python, {QStringLiteral("-c"), script, chemin});
    ASSERT_TRUE(lecture.waitForFinished(60000));
    ASSERT_EQ(lecture.exitCode(), 0) << lecture.readAllStandardError().toStdString();
    const QStringList lignes = QString::fromUtf8(lecture.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lignes.size(), 6) << lignes.join(u'\n').toStdString();
    EXPECT_EQ(lignes[0], QStringLiteral("Nom\tOrbe\tNote"));
    EXPECT_EQ(lignes[1], QStringLiteral("<Jean & \"Marie\">\t{a}\\b\tÉric 12°30'"));
    EXPECT_EQ(lignes[2], QStringLiteral("\u2609\u2648\t\t1–2 €"));
    // openpyxl gives the width as written; the workbook stores libxlsxwriter's padded width (+0.71).
    EXPECT_EQ(lignes[3], QStringLiteral("A:15.71|B:20.71|C:10.71"));
    EXPECT_EQ(lignes[4], QStringLiteral("left|right|center"));
    EXPECT_EQ(lignes[5], ExportXlsx::kPoliceSymboles);
}

}  // namespace essai_export_tableau

namespace essai_export_tableau {

// The kinds of cells a spreadsheet reads, each from the text the table shows.
TEST(ExportXlsxTypes, NumbersDatesAndAnglesAreReadFromTheirTexts)
{
    const QString ordre = OrdreDate;
    OrdreDate = QStringLiteral("JMA");
    EXPECT_EQ(ExportXlsx::Nombre(QStringLiteral(" 12 ")), 12.0);
    EXPECT_EQ(ExportXlsx::Nombre(QStringLiteral("-2,75")), -2.75);
    EXPECT_FALSE(ExportXlsx::Nombre(QStringLiteral("12°30'")));
    EXPECT_FALSE(ExportXlsx::Nombre(QStringLiteral("V")));
    struct Angle { const char* texte; double degres; };
    for (const Angle& a : {Angle{"15°03'", 15.05}, Angle{"0°30'36\"", 0.51}, Angle{"-2°15'", -2.25},
                           Angle{"15°03' \u264b", 105.05}, Angle{"\u2653 29°59'", 359.0 + 59.0 / 60.0}}) {
        SCOPED_TRACE(a.texte);
        const auto v = ExportXlsx::Degres(QString::fromUtf8(a.texte));
        ASSERT_TRUE(v);
        EXPECT_NEAR(*v, a.degres, 1e-9);
    }
    EXPECT_FALSE(ExportXlsx::Degres(QStringLiteral("Soleil")));
    // Spreadsheet days: 1 January 2000 is day 36526 (1900 counted as a leap year by spreadsheets,
    // the serial numbers of the OOXML standard); 4 July 1990 is 33058.
    bool heure = true;
    EXPECT_EQ(ExportXlsx::JourSerie(QStringLiteral("01.01.2000"), heure), 36526.0);
    EXPECT_FALSE(heure);
    EXPECT_EQ(ExportXlsx::JourSerie(QStringLiteral("04.07.1990"), heure), 33058.0);
    EXPECT_FALSE(ExportXlsx::JourSerie(QStringLiteral("01.01.1850"), heure)) << "before the spreadsheets' days";
    EXPECT_FALSE(ExportXlsx::JourSerie(QStringLiteral("Soleil"), heure));
    EXPECT_EQ(ExportXlsx::NomFeuille(QStringLiteral("Positions [Anne/Martin]: *transits?*")),
              QStringLiteral("Positions AnneMartin transits"));
    EXPECT_EQ(ExportXlsx::NomFeuille(QStringLiteral("'Quoted'")), QStringLiteral("Quoted"));
    EXPECT_EQ(ExportXlsx::NomFeuille(QString(40, u'x')).size(), 31);
    OrdreDate = ordre;
}

// A workbook of typed cells read back by openpyxl (python3-openpyxl): the sheet named after the
// table, dates as dates, numbers as numbers, an angle as its degrees with its text beside, the
// header row as text.
TEST(ExportXlsxTypes, AWorkbookReadBackHoldsDatesNumbersAndAngles)
{
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty()) GTEST_SKIP() << "python3 is not installed";
    QProcess essai;
    essai.start(python, {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
    if (!essai.waitForFinished(60000) || essai.exitCode() != 0) GTEST_SKIP() << "python3-openpyxl is not installed";
    const QString ordre = OrdreDate;
    OrdreDate = QStringLiteral("JMA");

    GrilleTableau g;
    g.titre = QStringLiteral("Transits: Anne Martin");
    g.codes = {38, 4, 59, 73, 59};
    g.alignements = {0, 1, 1, 0, 0};
    CelluleGrille cancer = Cellule(QStringLiteral("D"));
    cancer.symbole = true;
    g.lignes.push_back({Cellule(QStringLiteral("Date")), Cellule(QStringLiteral("Orbe")),
                        Cellule(QStringLiteral("Position")), Cellule(QStringLiteral("")),
                        Cellule(QStringLiteral("Note"))});
    g.lignes.push_back({Cellule(QStringLiteral("04.07.1990")), Cellule(QStringLiteral("2,5")),
                        Cellule(QStringLiteral("15°03'")), cancer, Cellule(QStringLiteral("12"))});
    g.lignes.push_back({Cellule(QStringLiteral("01.01.2000")), Cellule(QStringLiteral("-1")),
                        Cellule(QStringLiteral("0°30'")), cancer, Cellule(QStringLiteral("mot"))});
    ExportTableau::Source s = Source(g);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("t.xlsx"));
    QString message;
    ASSERT_TRUE(ExportXlsx::Ecrire(s, chemin, message, g.titre)) << message.toStdString();
    OrdreDate = ordre;

    const QString script = QStringLiteral(
        "import sys, openpyxl\n"
        "wb = openpyxl.load_workbook(sys.argv[1])\n"
        "ws = wb.active\n"
        "print(ws.title)\n"
        "for row in ws.iter_rows(min_row=1, max_row=ws.max_row, max_col=ws.max_column):\n"
        "    print('\\t'.join('' if c.value is None else '%s:%s' % (type(c.value).__name__, c.value) for c in row))\n"
        "print(ws.cell(row=2, column=1).number_format)\n");
    QProcess lecture;
    lecture.start(python, {QStringLiteral("-c"), script, chemin});
    ASSERT_TRUE(lecture.waitForFinished(60000));
    ASSERT_EQ(lecture.exitCode(), 0) << lecture.readAllStandardError().toStdString();
    const QStringList lignes = QString::fromUtf8(lecture.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lignes.size(), 5) << lignes.join(u'\n').toStdString();
    EXPECT_EQ(lignes[0], QStringLiteral("Transits Anne Martin"));
    EXPECT_EQ(lignes[1], QStringLiteral("str:Date\tstr:Orbe\tstr:Position\tstr:Position\t\tstr:Note"));
    // Cancer (the fourth sign, 90 degrees) beside 15°03': the longitude 105.05.
    EXPECT_EQ(lignes[2],
              QStringLiteral("datetime:1990-07-04 00:00:00\tfloat:2.5\tfloat:105.05\tstr:15°03'\tstr:\u264b\tstr:12"));
    EXPECT_EQ(lignes[3],
              QStringLiteral("datetime:2000-01-01 00:00:00\tint:-1\tfloat:90.5\tstr:0°30'\tstr:\u264b\tstr:mot"));
    EXPECT_EQ(lignes[4], QStringLiteral("dd/mm/yyyy"));
}

}  // namespace essai_export_tableau

// The census of the hooks at start-up. The program starts as main() starts it (the declarations of
// every layer, the message boxes, the language, the window services, the folders, the main window
// and the start-up sequence), with no hook installed by the test; then each hook of the register
// (core/Crochets.h) is read while the main window is up. Each one must be either installed or
// listed in the waiting list shell/donnees/CrochetsEnAttente.tsv with the subsystem it waits for,
// never both, and every listed hook must be declared. The log gets a one-line summary.
//
// A second test reads the headers of the source tree and finds every struct that holds
// std::function or function-pointer members, and every such variable at namespace scope: each must
// be a declared table with as many hooks, or one of the few records of callbacks named below, so
// that a new hook table cannot stay out of the register.
#include "MaisonEssai.h"
#include "core/Crochets.h"
#include "core/Ressources.h"
#include "shell/SequenceDemarrage.h"
#include "app/InstallationProgramme.h"
#include "windows/FrmPelwick.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <map>
#include <set>

namespace essai_recensement_crochets {

namespace {

// VELMOR_SOURCE_DIR must be a string literal, as it is joined to the path at compile time. The
// list is therefore read from the source tree, and an edit to it counts without a rebuild.
const QString kListe = QStringLiteral(VELMOR_SOURCE_DIR "/shell/donnees/CrochetsEnAttente.tsv");
// The rows of hooks whose owner is built (subsystems 1 to 13) but does not install them yet.
const QString kConstruits = QStringLiteral("1-13");
// The reason column of every 1-13 row is compared with this text character for character, so
// changing it here means changing those rows too.
const QString kAInstaller = QStringLiteral("owner built; to install");

// One row of the waiting list.
struct Attente {
    // The four columns in file order. LireListe fills the struct by position, so reordering these
    // fields would silently swap columns.
    QString table, nom, sousSysteme, raison;
    // Line number in the file counted from 1, comments and blank lines included, so that a message
    // points at the row an editor shows.
    int ligne = 0;
};

// Reads the waiting list; the faults of its form go to `fautes`.
std::vector<Attente> LireListe(QStringList& fautes)
{
    // A fault in one row does not stop the reading: the row is reported and left out, and the
    // following ones are still read. Only a file that cannot be opened ends it early, with one
    // fault and no rows.
    std::vector<Attente> rows;
    QFile f(kListe);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fautes << QStringLiteral("cannot read %1").arg(kListe);
        return rows;
    }
    QTextStream in(&f);
    int n = 0;
    bool entete = false;
    while (!in.atEnd()) {
        const QString l = in.readLine();
        ++n;
        // The line is counted before this skip, which keeps the reported numbers equal to those of
        // the file.
        if (l.startsWith(u'#') || l.trimmed().isEmpty()) continue;
        const QStringList c = l.split(u'\t');
        // The first line that is neither comment nor blank is taken as the header even when its
        // titles are wrong, so a bad header gives one fault and is never read as a hook.
        if (!entete) {
            entete = true;
            if (c != QStringList{QStringLiteral("table"), QStringLiteral("hook"), QStringLiteral("subsystem"),
                                 QStringLiteral("reason")})
                fautes << QStringLiteral("line %1: the header is not table, hook, subsystem, reason").arg(n);
            continue;
        }
        // The split keeps empty columns: a row ending in a tab with nothing after it still has 4
        // columns and passes here, and its missing reason is caught by
        // RowsAreWellFormedSortedAndUnique.
        if (c.size() != 4) {
            fautes << QStringLiteral("line %1: %2 columns, 4 expected").arg(n).arg(c.size());
            continue;
        }
        rows.push_back({c[0], c[1], c[2], c[3], n});
    }
    return rows;
}

// Accepts "1-13" or a plain number from 14 to 34. Turning the number back into text refuses other
// spellings that toInt takes: "014" reads as 14, but "14" differs from "014".
bool SousSystemeValide(const QString& s)
{
    if (s == kConstruits) return true;
    bool ok = false;
    const int n = s.toInt(&ok);
    return ok && n >= 14 && n <= 34 && QString::number(n) == s;
}

// Label of a hook in the failure messages: where it is reached and what answers while it is empty,
// so that the reader need not look it up in the register.
QString Nom(const Crochets::Crochet& c)
{
    return QStringLiteral("%1.%2 (%3; while empty: %4)").arg(c.table, c.nom, c.acces, c.reponseMinimale);
}

// The program as main() starts it, in a home of its own; `pendant` runs while its window is up.
class RecensementCrochets : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test's body, so no program is started without
    // a home folder of its own.
    void SetUp() override
    {
        ASSERT_TRUE(m_maison.isValid());
        m_environnement.Entrer(m_maison.path());
    }
    void TearDown() override
    {
        m_environnement.Restaurer();
    }
    // The ASSERT leaves only this method, not the test that called it. When the start-up fails,
    // `pendant` has not run and the caller goes on, so it must check for itself that it got its
    // results.
    void Demarrer(const std::function<void()>& pendant)
    {
        // The trailing XXXXXX is replaced by Qt with a unique suffix. With automatic removal off,
        // the folder stays on disk after `temp` is destroyed at the end of this method.
        QTemporaryDir temp(QDir::tempPath() + QStringLiteral("/Velmor11-XXXXXX"));
        temp.setAutoRemove(false);
        PreparerProgramme(temp);
        {
            // The inner block destroys the window and its services before the language is loaded
            // again below. The program must already be prepared when the window is built.
            FrmPelwick fenetre;
            FenetreDemarrage services = fenetre.ServicesDemarrage();
            ASSERT_TRUE(Demarrage::Demarrer(services));
            pendant();
            fenetre.close();
        }
        Ressources::ChargerLangue(false);
    }

private:
    // Declared before m_environnement, hence destroyed after it: the folder is deleted only once
    // TearDown has run and the environment object is gone.
    QTemporaryDir m_maison;
    MaisonEssai m_environnement;
};

}  // namespace

// Two passes: the state of each hook is noted while the window is up, then, with the program
// closed, it is compared with the waiting list in both directions. The faults are gathered in
// lists, so one run shows them all.
TEST_F(RecensementCrochets, EveryHookIsInstalledAtStartUpOrWaitsForItsSubsystem)
{
    // A tab joins the two names because it separates the columns of the waiting list: no table or
    // hook name read from there can contain one, so two different rows cannot give the same key.
    std::map<QString, bool> installes;  // "table\thook" -> installed
    Demarrer([&] {
        for (const Crochets::Crochet& c : Crochets::Tous()) installes[c.table + u'\t' + c.nom] = c.Installe();
    });
    // Also stops the test when Demarrer failed before calling the lambda; otherwise every hook
    // would be reported as not installed.
    ASSERT_FALSE(installes.empty()) << "the start-up declared no hook";
    EXPECT_TRUE(Crochets::Anomalies().isEmpty()) << qPrintable(Crochets::Anomalies().join(u'\n'));

    // The faults of form are asserted by RowsAreWellFormedSortedAndUnique, not here. A malformed
    // row is absent from `liste`, so its hook, if not installed, appears below as missing from the
    // list.
    QStringList fautes;
    const std::vector<Attente> liste = LireListe(fautes);
    std::map<QString, const Attente*> listes;
    // The pointers stay valid because `liste` is const and never grows. A hook listed twice keeps
    // one entry here; the duplicate is reported by the other test.
    for (const Attente& a : liste) listes[a.table + u'\t' + a.nom] = &a;

    QStringList installesEtListes, niInstallesNiListes, inconnus, essais;
    for (const Crochets::Crochet& c : Crochets::Tous()) {
        // Uses the state noted during the run, not a new call to Installe(), since the window is
        // closed by now. A hook absent from the snapshot would read as false, that is, not
        // installed.
        const bool installe = installes[c.table + u'\t' + c.nom];
        const bool liste = listes.count(c.table + u'\t' + c.nom) > 0;
        // A seam of the tests stays empty in the program and waits for nothing.
        if (c.pourEssais) {
            if (installe || liste) essais << Nom(c);
            continue;
        }
        if (installe && liste) installesEtListes << Nom(c);
        if (!installe && !liste) niInstallesNiListes << Nom(c);
    }
    // The opposite direction: starting from the rows finds those whose hook was renamed or
    // removed, which the loop over the register cannot meet.
    for (const Attente& a : liste)
        if (!Crochets::Trouver(a.table, a.nom))
            inconnus << QStringLiteral("line %1: %2.%3").arg(a.ligne).arg(a.table, a.nom);
    EXPECT_TRUE(installesEtListes.isEmpty())
        << "installed at start-up, yet still in the waiting list (remove their rows):\n  "
        << qPrintable(installesEtListes.join(QStringLiteral("\n  ")));
    EXPECT_TRUE(niInstallesNiListes.isEmpty())
        << "not installed at start-up and not in the waiting list (install them, or list them with their "
           "subsystem):\n  "
        << qPrintable(niInstallesNiListes.join(QStringLiteral("\n  ")));
    EXPECT_TRUE(essais.isEmpty()) << "seams of the tests installed by the program or listed as waiting:\n  "
                                  << qPrintable(essais.join(QStringLiteral("\n  ")));
    EXPECT_TRUE(inconnus.isEmpty()) << "in the waiting list but not declared:\n  "
                                    << qPrintable(inconnus.join(QStringLiteral("\n  ")));

    // The summary of the census.
    int installesN = 0, aInstaller = 0, coutures = 0;
    for (const auto& [cle, i] : installes) installesN += i ? 1 : 0;
    for (const Crochets::Crochet& c : Crochets::Tous()) coutures += c.pourEssais ? 1 : 0;
    // Keyed by number so that the summary comes out in numeric order. Rows of 1-13 are counted
    // apart: with 10 rows of which 3 are 1-13, the line says 7 waiting and 3 to install.
    std::map<int, int> parSousSysteme;
    for (const Attente& a : liste) {
        if (a.sousSysteme == kConstruits)
            ++aInstaller;
        else
            ++parSousSysteme[a.sousSysteme.toInt()];
    }
    QStringList detail;
    for (const auto& [s, n] : parSousSysteme) detail << QStringLiteral("%1: %2").arg(s).arg(n);
    // The expectations above do not stop the test, so this line is printed even when they fail.
    std::printf("hooks %d, installed %d, seams %d, waiting %d (by subsystem: %s); owner built, to install: %d\n",
                static_cast<int>(Crochets::Tous().size()), installesN, coutures,
                static_cast<int>(liste.size()) - aInstaller, qPrintable(detail.join(QStringLiteral(", "))), aInstaller);
}

TEST(ListeAttenteCrochets, RowsAreWellFormedSortedAndUnique)
{
    QStringList fautes;
    const std::vector<Attente> liste = LireListe(fautes);
    // Fatal, because rows left out by LireListe would make the checks of order and duplicates
    // below run on an incomplete list.
    ASSERT_TRUE(fautes.isEmpty()) << qPrintable(fautes.join(u'\n'));
    std::set<QString> vus;
    for (size_t i = 0; i < liste.size(); ++i) {
        const Attente& a = liste[i];
        const QString ou = QStringLiteral("line %1: %2.%3").arg(a.ligne).arg(a.table, a.nom);
        if (a.table.isEmpty() || a.nom.isEmpty()) fautes << ou + QStringLiteral(": table or hook empty");
        if (!SousSystemeValide(a.sousSysteme))
            fautes
                << ou + QStringLiteral(": subsystem \"%1\" is neither 14 to 34 nor %2").arg(a.sousSysteme, kConstruits);
        if (a.raison.trimmed().isEmpty()) fautes << ou + QStringLiteral(": no reason");
        // The hooks of a built owner are there to be installed, and say so.
        if (a.sousSysteme == kConstruits && a.raison != kAInstaller)
            fautes << ou + QStringLiteral(": a row of %1 gives the reason \"%2\"").arg(kConstruits, kAInstaller);
        if (!vus.insert(a.table + u'\t' + a.nom).second) fautes << ou + QStringLiteral(": listed twice");
        // Names compare by character code, so capitals come before small letters: "Z" sorts before
        // "a". Equal neighbours pass here, as they are already reported as listed twice.
        if (i > 0) {
            const Attente& p = liste[i - 1];
            if (std::make_pair(p.table, p.nom) > std::make_pair(a.table, a.nom))
                fautes << ou + QStringLiteral(": not sorted by table then hook");
        }
    }
    EXPECT_TRUE(fautes.isEmpty()) << qPrintable(fautes.join(u'\n'));
}

namespace {

// The comments and the texts of string and character literals blanked, lines kept.
QString Nettoyer(const QString& s)
{
    // Characters are overwritten in place and never removed, so every position in the result
    // matches the source. The quotes themselves stay; only what they enclose is blanked, so that a
    // brace or semicolon in a text cannot upset the scan in Lire.
    QString r = s;
    const int n = r.size();
    for (int i = 0; i < n;) {
        if (r.mid(i, 2) == QStringLiteral("//")) {
            while (i < n && r[i] != u'\n') r[i++] = u' ';
        } else if (r.mid(i, 2) == QStringLiteral("/*")) {
            const int fin = r.indexOf(QStringLiteral("*/"), i + 2);
            const int j = fin < 0 ? n : fin + 2;
            for (; i < j; ++i)
                if (r[i] != u'\n') r[i] = u' ';
        } else if (r[i] == u'"' && i > 0 && r[i - 1] == u'R') {
            // A raw string ends only at its own closing mark, so it must be tried before ordinary
            // strings, which would stop at the first inner quote. For R"x(a)x" the mark sought is
            // )x" and everything between the outer quotes is blanked.
            const int p = r.indexOf(u'(', i);
            const QString fin = u')' + r.mid(i + 1, p - i - 1) + u'"';
            const int f = r.indexOf(fin, p);
            const int j = f < 0 ? n : f + fin.size();
            for (++i; i < j - 1; ++i)
                if (r[i] != u'\n') r[i] = u' ';
            ++i;
        } else if (r[i] == u'"' || (r[i] == u'\'' && !(i > 0 && r[i - 1].isLetterOrNumber()))) {
            // An apostrophe just after a letter or digit does not get here: in 1'000 it separates
            // digits, and taking it for an opening quote would blank code up to the next
            // apostrophe.
            const QChar q = r[i++];
            while (i < n && r[i] != q) {
                // Blanks the backslash, and the next line blanks the character after it, so an
                // escaped quote does not end the literal. The bound check keeps that second write
                // inside the text.
                if (r[i] == u'\\' && i + 1 < n) r[i++] = u' ';
                r[i++] = u' ';
            }
            ++i;
        } else {
            ++i;
        }
    }
    return r;
}

// After the '<' at i, the index past its matching '>'.
int FinChevrons(const QString& s, int i)
{
    // Expects i on the '<' itself, which brings the depth to 1. In <QList<int>(int)> it goes 1, 2,
    // 1, 0 and only the last '>' returns. Gives -1 when the list is never closed.
    int profondeur = 0;
    for (; i < s.size(); ++i) {
        if (s[i] == u'<')
            ++profondeur;
        else if (s[i] == u'>' && --profondeur == 0)
            return i + 1;
    }
    return -1;
}

// The hooks a header holds: member counts of each struct (by qualified name) and the standalone
// ones (namespace, variable) at namespace scope.
struct Trouves {
    // Counts add up over all the headers read into the same Trouves, while `seuls` is a set: a
    // variable declared in several headers is kept once.
    std::map<QString, int> tables;
    std::map<QString, QString> fichiers;
    std::set<std::pair<QString, QString>> seuls;
};

// Walks the cleaned header from token to token, keeping a stack of the open braces. Each callback
// found is credited to the innermost frame: to its table in a struct, to the standalone ones at
// namespace scope, to nothing in a block or enum.
void Lire(const QString& chemin, const QString& relatif, Trouves& t)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QString s = Nettoyer(QString::fromUtf8(f.readAll()));
    struct Cadre {
        QString genre, nom;
    };
    // Every opening brace pushes one frame and every closing one pops one, including braces of
    // functions and initialisers, kept as "bloc". Without those, the first function body in a
    // struct would seem to close the struct.
    std::vector<Cadre> pile;
    // Capture 1 is set only for a keyword that may open a frame, and capture 2 only for the name
    // in a function pointer such as void (*Nom)(int). The branches below tell the tokens apart by
    // these.
    static const QRegularExpression jeton(QStringLiteral(
        R"(\b(struct|class|namespace|union|enum)\b|[{};]|std::function\s*<|\(\s*\*\s*([A-Za-z_]\w*)\s*\)\s*\()"));
    static const QRegularExpression suivant(QStringLiteral(R"([{;()])"));
    static const QRegularExpression nomCadre(QStringLiteral(R"(^\s*(?:alignas\([^)]*\)\s*)?([A-Za-z_][\w:]*)?)"));
    // Recognises a template parameter: in "template <class T> struct S {" the text after "class"
    // begins with "T>", so no frame is opened for T and the scan goes on to "struct".
    static const QRegularExpression parametre(QStringLiteral(R"(^\s*\w+\s*[,>=])"));
    // Applied to what follows the closing '>' of std::function. A member's name is followed by ; =
    // { or [, whereas a function returning a std::function has a parenthesis there and is left
    // out.
    static const QRegularExpression membre(QStringLiteral(R"(^\s*([A-Za-z_]\w*)\s*[;={\[])"));
    // Where the current statement begins, moved past each brace and semicolon. The text from here
    // to a callback shows whether it is a parameter, an alias or a static.
    int debutInstruction = 0;
    // Joins the names of the open frames, as in FC::Services, the form in which the register and
    // kEnregistrements name their tables. Blocks and unnamed frames add nothing.
    auto qualifie = [&](bool avecStructs) {
        QStringList l;
        for (const Cadre& c : pile)
            if ((c.genre == QStringLiteral("namespace") || (avecStructs && c.genre != QStringLiteral("bloc"))) &&
                !c.nom.isEmpty())
                l << c.nom;
        return l.join(QStringLiteral("::"));
    };
    for (int i = 0;;) {
        const QRegularExpressionMatch m = jeton.match(s, i);
        if (!m.hasMatch()) break;
        const QString j = m.captured(0);
        if (!m.captured(1).isEmpty()) {
            // The keyword opens a frame only if a brace comes before any semicolon or parenthesis:
            // "struct S;" stops at the semicolon and a struct named in a parameter list at a
            // parenthesis.
            const QRegularExpressionMatch k = suivant.match(s, m.capturedEnd());
            const QString tete = s.mid(m.capturedEnd(), k.hasMatch() ? k.capturedStart() - m.capturedEnd() : 0);
            const bool gabarit = parametre.match(tete).hasMatch();
            if (k.hasMatch() && k.captured(0) == QStringLiteral("{") && !gabarit) {
                // Classes and unions are treated as structs, so their callback members count as
                // hooks too. An enum keeps its kind and gets no name.
                const QString g = m.captured(1) == QStringLiteral("union") ? QStringLiteral("struct") : m.captured(1);
                pile.push_back({g == QStringLiteral("class") ? QStringLiteral("struct") : g,
                                g == QStringLiteral("enum") ? QString() : nomCadre.match(tete).captured(1)});
                // The opening brace is consumed here together with the keyword; met again by the
                // loop, it would push a second frame that nothing closes.
                i = debutInstruction = k.capturedEnd();
            } else {
                i = m.capturedEnd();
            }
            continue;
        }
        if (j == QStringLiteral("{")) {
            pile.push_back({QStringLiteral("bloc"), QString()});
            i = debutInstruction = m.capturedEnd();
            continue;
        }
        if (j == QStringLiteral("}") || j == QStringLiteral(";")) {
            // The check on an empty stack lets a header with one closing brace too many go on
            // being read at namespace scope.
            if (j == QStringLiteral("}") && !pile.empty()) pile.pop_back();
            i = debutInstruction = m.capturedEnd();
            continue;
        }
        const QString avant = s.mid(debutInstruction, m.capturedStart() - debutInstruction);
        QString nom;
        int fin = m.capturedEnd();
        if (j.startsWith(QStringLiteral("std::function"))) {
            // Jumps over the whole argument list, so a std::function among the arguments of
            // another is not counted as a hook of its own.
            fin = FinChevrons(s, s.indexOf(u'<', m.capturedStart()));
            if (fin < 0) break;
            const QRegularExpressionMatch mm = membre.match(s.mid(fin, 200));
            if (mm.hasMatch()) nom = mm.captured(1);
        } else {
            nom = m.captured(2);
        }
        // In "void Poser(std::function<void()> f = {});" the name f looks like a member's, but the
        // parenthesis earlier in the statement shows it is a parameter. Aliases hold no callback,
        // and statics are not counted.
        const bool declaration = !nom.isEmpty() && !avant.contains(u'(') && !avant.contains(QStringLiteral("using")) &&
                                 !avant.contains(QStringLiteral("typedef")) &&
                                 !avant.contains(QStringLiteral("static"));
        // An empty stack means the global scope, handled as a namespace without a name.
        const QString genre = pile.empty() ? QStringLiteral("namespace") : pile.back().genre;
        if (declaration && genre == QStringLiteral("struct")) {
            const QString table = qualifie(true);
            ++t.tables[table];
            t.fichiers[table] = relatif;
        } else if (declaration && genre == QStringLiteral("namespace")) {
            // "(global)" is the table name under which the register is asked for a variable
            // outside any namespace, so its declaration must use the same text.
            const QString espace = qualifie(false);
            t.seuls.insert({espace.isEmpty() ? QStringLiteral("(global)") : espace, nom});
        }
        i = fin;
    }
}

// Structs that hold callbacks but are records handed to a call, not hook tables of the program.
const std::map<QString, QString> kEnregistrements = {
    {QStringLiteral("EchangeCartes::Echange"), QStringLiteral("one exchange of charts, with its progress callback")},
    {QStringLiteral("S0A::DemandeChoix"), QStringLiteral("one request to the list chooser, with its callbacks")},
    {QStringLiteral("SurfaceImage"), QStringLiteral("a picture surface's own repaint notice")},
    {QStringLiteral("BarreMenus::Sources"), QStringLiteral("the sources one build of the menu bar reads")},
    {QStringLiteral("AS::MesuresPopUp"), QStringLiteral("the text measures handed to the pop-up layout")},
    {QStringLiteral("FenetreDemarrage"), QStringLiteral("the main window's services handed to the start-up")},
    {QStringLiteral("Crochets::Crochet"), QStringLiteral("an entry of the register itself, with its probe")},
    {QStringLiteral("DX::Chasse"), QStringLiteral("one date search's chase, with its recorder and stop request")},
    {QStringLiteral("Ancien::CielTrutine"), QStringLiteral("the Moon and Ascendant one Trutine search reads")},
    {QStringLiteral("DAT1::ContexteAppariement"),
     QStringLiteral("the period and positions one pairing of results reads")},
    {QStringLiteral("FichierParts::Dictionnaire"),
     QStringLiteral("how one read of a parts file names points and houses")},
    {QStringLiteral("DestinationPopUp"),
     QStringLiteral("the pop-up destination's window, set on it by the windows' installer of output mode 16")},
    {QStringLiteral("DispositionTableau::EntreeEnTete"),
     QStringLiteral("the text measures one layout of a table window's head reads")},
    {QStringLiteral("ImpressionTableau::OptionsImpression"),
     QStringLiteral("the new page and stop request of one table print, given by its caller")},
    {QStringLiteral("ImpressionTableau::TableImprimee"),
     QStringLiteral("the grid of one table print with the cells its window shows highlighted")},
    {QStringLiteral("ImpressionTexteRiche::Demande"),
     QStringLiteral("the chart drawing of one rich-text print, given by its caller")},
    {QStringLiteral("EvenementLigne::Ligne"), QStringLiteral("the cells of the one table row a double-click acts on")},
    {QStringLiteral("OptionsImprimante::Contexte"),
     QStringLiteral("the command table's answers one opening of the printer options dialog reads")},
    {QStringLiteral("TT::OptionsGraphiqueDates"),
     QStringLiteral("the new page and stop request of one drawing of the graph of dates, given by its caller")},
    {QStringLiteral("FrmPageSuiv"),
     QStringLiteral("the page chooser's action on OK, given by the graph that opens it")},
    {QStringLiteral("DAT1::OptionsTexteTransits"),
     QStringLiteral(
         "the point, sign and house codes of the text language one transits text reads, given by its caller")},
    {QStringLiteral("DAT1::OptionsListe"),
     QStringLiteral("the technique and chart-line cells one results list reads, given by its caller")},
    {QStringLiteral("Calculatrice::Modele"),
     QStringLiteral("the calculator's division-by-zero message, set by its window")},
    {QStringLiteral("Metro::SourcesPanneau"), QStringLiteral("the program's answers one panel model reads")},
    {QStringLiteral("FrmRevaru"),
     QStringLiteral("the tools program's browser, boxes and desktop opener, set on its window (tests answer them)")},
};

}  // namespace

// Compares the register with the headers themselves, without starting the program: the tables and
// hook counts declared on one side, those found by Lire on the other.
TEST(DeclarationsCrochets, EveryHookTableOfTheSourcesIsDeclaredWithAllItsHooks)
{
    Programme::DeclarerCrochets();
    ASSERT_TRUE(Crochets::Anomalies().isEmpty()) << qPrintable(Crochets::Anomalies().join(u'\n'));
    std::map<QString, int> declarees;
    for (const Crochets::Table& t : Crochets::Tables()) declarees[t.nom] = t.attendus;

    Trouves trouves;
    const QDir racine(QStringLiteral(VELMOR_SOURCE_DIR));
    // The exclusions apply to the top folders only, and build folders go by prefix, so
    // "build-debug" is skipped as well. Leaving them in could count copies of headers twice.
    for (const QString& d : racine.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (d == QStringLiteral("tests") || d.startsWith(QStringLiteral("build"))) continue;
        QDirIterator it(racine.filePath(d), {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            Lire(p, racine.relativeFilePath(p), trouves);
        }
    }
    // The scan itself sees the tables it must see.
    ASSERT_EQ(trouves.tables.count(QStringLiteral("ServicesCommandes")), 1u);
    // These three names cover a struct, a struct in a namespace and a standalone variable. If the
    // scan stopped recognising one kind, the loops below would have nothing to compare and would
    // pass for the wrong reason.
    ASSERT_EQ(trouves.tables.count(QStringLiteral("FC::Services")), 1u);
    ASSERT_EQ(trouves.seuls.count({QStringLiteral("MESSAGE"), QStringLiteral("LegendeMenu")}), 1u);

    QStringList fautes;
    for (const auto& [table, n] : trouves.tables) {
        if (kEnregistrements.count(table)) continue;
        // The count is compared as well as the name: a struct with 5 callbacks declared with 4 is
        // a fault, which is how a hook added to an existing table gets noticed.
        const auto d = declarees.find(table);
        if (d == declarees.end())
            fautes << QStringLiteral("%1 (%2) holds %3 hooks and is not declared")
                          .arg(table, trouves.fichiers[table])
                          .arg(n);
        else if (d->second != n)
            fautes << QStringLiteral("%1 (%2) holds %3 hooks, %4 declared")
                          .arg(table, trouves.fichiers[table])
                          .arg(n)
                          .arg(d->second);
    }
    // Standalone hooks have no list of exceptions: each must be found in the register under its
    // namespace and name.
    for (const auto& [espace, nom] : trouves.seuls)
        if (!Crochets::Trouver(espace, nom)) fautes << QStringLiteral("%1::%2 is not declared").arg(espace, nom);
    // Keeps the exceptions current: a record that was renamed, or that lost its last callback, is
    // no longer among the tables found and must leave the list, or it would later excuse a new
    // struct of that name.
    for (const auto& [table, raison] : kEnregistrements)
        if (!trouves.tables.count(table))
            fautes << QStringLiteral("record %1 is gone: drop it from the list").arg(table);
    EXPECT_TRUE(fautes.isEmpty()) << "hooks of the sources missing from the register (declare them in their layer's "
                                     "Crochets*.cpp):\n  "
                                  << qPrintable(fautes.join(QStringLiteral("\n  ")));
}

}  // namespace essai_recensement_crochets

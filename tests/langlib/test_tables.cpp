// Checks of the four string tables as built into the language libraries: every text the
// program's code asks for exists in each language, the tables hold the same numbers with the
// same forms, parts and placeholders, and the operations on forms and parts give the matching
// piece in every language.

#include "common/LangueChargee.h"
#include "core/Dossiers.h"
#include "core/Ressources.h"
#include "core/TableLangue.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLibrary>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace essai_tables {

namespace {

const QStringList kCodes{QStringLiteral("FR"), QStringLiteral("US"), QStringLiteral("IT"), QStringLiteral("SP")};

// The numbers a library lacks on purpose (the other libraries carry them, some as "!").
const std::map<QString, std::set<int32_t>>& AbsencesPrevues()
{
    static const std::map<QString, std::set<int32_t>> absences{
        {QStringLiteral("FR"), {3209, 5549}},
        {QStringLiteral("US"), {1526, 1977, 3435, 3437, 5758, 9856}},
        {QStringLiteral("IT"), {5758}},
        {QStringLiteral("SP"), {5758}},
    };
    return absences;
}

bool AbsencePrevue(const QString& code, int32_t n)
{
    return AbsencesPrevues().at(code).count(n) > 0;
}

// A whole string table read out of a built library.
struct Table {
    QString code;       // the code in the table header
    std::map<int32_t, QString> textes;
};

Table LireTable(const QString& code)
{
    Table t;
    QLibrary lib(QStringLiteral(VELMOR_DATA_DIR) + Ressources::NomBibliotheque(code));
    if (!lib.load()) {
        ADD_FAILURE() << "cannot load " << code.toStdString() << ": " << lib.errorString().toStdString();
        return t;
    }
    const auto* table = reinterpret_cast<const Lexa11Table*>(lib.resolve(kSymboleTableLangue));
    if (!table || table->signature != kSignatureTableLangue || table->version != kVersionTableLangue) {
        ADD_FAILURE() << "no string table in " << code.toStdString();
        return t;
    }
    t.code = QString::fromLatin1(table->code);
    for (uint32_t i = 0; i < table->nombre; ++i) {
        const Lexa11Entree& e = table->entrees[i];
        t.textes[e.numero] = QString::fromUtf16(table->textes + e.debut, e.longueur);
    }
    return t;   // the copies outlive the unload
}

const std::map<QString, Table>& Tables()
{
    static const std::map<QString, Table> tables = [] {
        std::map<QString, Table> m;
        for (const QString& c : kCodes) m[c] = LireTable(c);
        return m;
    }();
    return tables;
}

// The shape of a text that must be the same in every language: forms, parts, placeholders.
struct Forme {
    qsizetype formes = 0;
    qsizetype parties = 0;
    QStringList marques;
    bool operator==(const Forme&) const = default;
};

Forme FormeDe(const QString& t)
{
    static const QRegularExpression marque(QStringLiteral("\\|[1-5]"));
    static const QRegularExpression partie(QStringLiteral("\\|(?![1-5])"));
    Forme f;
    f.formes = t.count(u'^');
    f.parties = t.count(partie);
    for (auto it = marque.globalMatch(t); it.hasNext();) f.marques << it.next().captured();
    f.marques.sort();
    return f;
}

std::string Decrire(const Forme& f)
{
    return std::to_string(f.formes) + " ^, " + std::to_string(f.parties) + " |, placeholders ["
        + f.marques.join(QLatin1Char(' ')).toStdString() + "]";
}

// Every text number asked for by the program's sources, with the first place that asks it.
std::map<int32_t, QString> NumerosDemandes()
{
    static const QRegularExpression appel(QStringLiteral(
        "\\b(?:Texte|TexteLong|TexteCourt|TexteMenu|TextePartie|TexteParametres|Aff)\\s*\\(\\s*(\\d{4})\\b"));
    std::map<int32_t, QString> numeros;
    const QDir racine(QStringLiteral(VELMOR_SOURCE_DIR));
    for (const QString& dossier : racine.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // The tests ask for missing numbers on purpose; build trees hold generated sources.
        if (dossier == QLatin1String("tests") || dossier.startsWith(u'.')
            || QFile::exists(racine.filePath(dossier + QStringLiteral("/CMakeCache.txt"))))
            continue;
        QDirIterator it(racine.filePath(dossier), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString chemin = it.next();
            if (chemin.contains(QStringLiteral("/CMakeFiles/")) || chemin.contains(QStringLiteral("_autogen/")))
                continue;
            QFile f(chemin);
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QString source = QString::fromUtf8(f.readAll());
            for (auto m = appel.globalMatch(source); m.hasNext();) {
                const auto r = m.next();
                numeros.emplace(r.captured(1).toInt(), racine.relativeFilePath(chemin));
            }
        }
    }
    return numeros;
}


}  // namespace

TEST(TablesDeTextes, EachLibraryCarriesItsOwnCode)
{
    for (const QString& c : kCodes) {
        const Table& t = Tables().at(c);
        EXPECT_EQ(t.code, c);
        ASSERT_TRUE(t.textes.count(1000)) << c.toStdString();
        EXPECT_EQ(t.textes.at(1000), c);
    }
}

TEST(TablesDeTextes, NoTextIsEmptyOrHoldsALineBreak)
{
    for (const QString& c : kCodes) {
        for (const auto& [n, t] : Tables().at(c).textes) {
            EXPECT_FALSE(t.isEmpty()) << c.toStdString() << " " << n;
            EXPECT_FALSE(t.contains(u'\n') || t.contains(u'\r')) << c.toStdString() << " " << n;
            EXPECT_GE(n, 1000);
            EXPECT_LE(n, 9871);
        }
    }
}

TEST(TablesDeTextes, EveryTextTheProgramAsksForExistsInEachLanguage)
{
    const auto demandes = NumerosDemandes();
    // The scan must see the program's own requests (the main window asks for text 1004).
    ASSERT_TRUE(demandes.count(1004)) << "source scan found no request";
    for (const auto& [n, ou] : demandes) {
        for (const QString& c : kCodes) {
            if (AbsencePrevue(c, n)) continue;
            EXPECT_TRUE(Tables().at(c).textes.count(n))
                << "text " << n << " asked for in " << ou.toStdString() << " is missing from " << c.toStdString();
        }
    }
}

TEST(TablesDeTextes, TheFourTablesHoldTheSameNumbers)
{
    std::set<int32_t> tous;
    for (const QString& c : kCodes)
        for (const auto& [n, t] : Tables().at(c).textes) tous.insert(n);
    for (int32_t n : tous) {
        for (const QString& c : kCodes) {
            const bool present = Tables().at(c).textes.count(n) > 0;
            EXPECT_EQ(present, !AbsencePrevue(c, n)) << "text " << n << " in " << c.toStdString();
        }
    }
    // The documented differences of "!" numbers.
    for (const QString& c : {QStringLiteral("FR"), QStringLiteral("IT"), QStringLiteral("SP")}) {
        EXPECT_EQ(Tables().at(c).textes.at(1526), QStringLiteral("!")) << c.toStdString();
        EXPECT_EQ(Tables().at(c).textes.at(1977), QStringLiteral("!")) << c.toStdString();
    }
    for (const QString& c : {QStringLiteral("US"), QStringLiteral("IT"), QStringLiteral("SP")})
        EXPECT_EQ(Tables().at(c).textes.at(3209), QStringLiteral("!")) << c.toStdString();
}

TEST(TablesDeTextes, TranslationsKeepFormsPartsAndPlaceholders)
{
    const Table& fr = Tables().at(QStringLiteral("FR"));
    for (const QString& c : {QStringLiteral("US"), QStringLiteral("IT"), QStringLiteral("SP")}) {
        for (const auto& [n, t] : Tables().at(c).textes) {
            const auto it = fr.textes.find(n);
            // A number without a text in one library ("!") has nothing to compare.
            if (it == fr.textes.end() || it->second == QLatin1String("!") || t == QLatin1String("!")) continue;
            const Forme attendue = FormeDe(it->second), vue = FormeDe(t);
            EXPECT_TRUE(vue == attendue) << c.toStdString() << " " << n << ": " << Decrire(vue) << " / FR "
                                         << Decrire(attendue) << " \"" << t.toStdString() << "\"";
        }
    }
}

TEST(TablesDeTextes, FormsAndPartsGiveTheMatchingPieceInEveryLanguage)
{
    struct Attendu {
        const char* code;
        const char* menu2;      // TexteMenu(1359, 2): the third form
        const char* mois;       // TextePartie(4325, 1): August
        const char* moisCourt;  // TextePartie(4325, 2)
        const char* jour;       // TexteLong(1784): Wednesday
        const char* jourCourt;  // TexteCourt(1784)
        const char* partie3;    // TextePartie(1253, 3)
    };
    const Attendu cas[] = {
        {"FR", "Ing.Sol.", "Août", "Aou", "Mercredi", "Me.", "28 Demeures Lunaires"},
        {"US", "Sol.Ing.", "August", "Aug", "Wednesday", "Wed.", "28 Lunar Mansions"},
        {"IT", "Ing.Sol.", "Agosto", "Ago", "Mercoledì", "Mer.", "28 Dimore Lunari"},
        {"SP", "Ing.Sol.", "Agosto", "Ago", "Miércoles", "Mié.", "28 Moradas Lunares"},
    };
    int16_t langue = 1;
    for (const Attendu& a : cas) {
        LangueChargee l(langue++, QString::fromLatin1(a.code));
        ASSERT_TRUE(l.charge()) << a.code;
        EXPECT_EQ(Ressources::TexteMenu(1359, 2), QString::fromUtf8(a.menu2)) << a.code;
        EXPECT_EQ(Ressources::TextePartie(4325, 1), QString::fromUtf8(a.mois)) << a.code;
        EXPECT_EQ(Ressources::TextePartie(4325, 2), QString::fromUtf8(a.moisCourt)) << a.code;
        EXPECT_EQ(Ressources::TexteLong(1784), QString::fromUtf8(a.jour)) << a.code;
        EXPECT_EQ(Ressources::TexteCourt(1784), QString::fromUtf8(a.jourCourt)) << a.code;
        EXPECT_EQ(Ressources::TextePartie(1253, 3), QString::fromUtf8(a.partie3)) << a.code;

        // Texts of several forms and parts: each piece is a plain, non-empty text, and the
        // pieces put back together give the whole text.
        for (int32_t n : {1112, 1139, 1302, 1307, 1355, 1356, 1359, 1371, 1379, 1382, 1981, 2339}) {
            const QString t = Ressources::Texte(n);
            const QString longue = Ressources::TexteLong(n), courte = Ressources::TexteCourt(n);
            ASSERT_FALSE(longue.isEmpty()) << a.code << " " << n;
            if (t.contains(u'^')) {
                EXPECT_EQ(longue + u'^' + courte, t) << a.code << " " << n;
                EXPECT_FALSE(courte.isEmpty()) << a.code << " " << n;
            }
            for (int16_t k = 1; k <= t.count(u'|') + 1; ++k) {
                const QString p = Ressources::TextePartie(n, k);
                EXPECT_FALSE(p.isEmpty()) << a.code << " " << n << " part " << k;
                EXPECT_FALSE(p.contains(u'|')) << a.code << " " << n << " part " << k;
            }
        }
        // Every month has a long and a short name; every weekday a long and a short form.
        for (int32_t n = 4318; n <= 4329; ++n) {
            EXPECT_EQ(Ressources::Texte(n).count(u'|'), 1) << a.code << " " << n;
            EXPECT_FALSE(Ressources::TextePartie(n, 2).isEmpty()) << a.code << " " << n;
        }
        for (int32_t n = 1781; n <= 1787; ++n) {
            EXPECT_EQ(Ressources::Texte(n).count(u'^'), 1) << a.code << " " << n;
            EXPECT_TRUE(Ressources::TexteCourt(n).endsWith(u'.')) << a.code << " " << n;
        }
        // Placeholders come out filled in every language.
        const QString s = Ressources::TexteParametres(1274, {QStringLiteral("|1"), QStringLiteral("A"),
                                                             QStringLiteral("|2"), QStringLiteral("B")});
        EXPECT_TRUE(s.contains(u'A') && s.contains(u'B') && !s.contains(u'|')) << a.code << " " << s.toStdString();
        // The dialog buttons keep an accelerator, which the cleaning removes.
        for (int32_t n : {1074, 1076, 1201}) {
            EXPECT_TRUE(Ressources::Texte(n).contains(u'&')) << a.code << " " << n;
            EXPECT_FALSE(Ressources::NettoyerLibelle(Ressources::Texte(n)).contains(u'&')) << a.code << " " << n;
        }
    }
}

}  // namespace essai_tables

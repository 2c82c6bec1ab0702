// The table of country and region numbers (datagen/pays/Pays.tsv) and their texts in the
// four language libraries.

#include "common/LangueChargee.h"
#include "core/Dossiers.h"
#include "core/Ressources.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace essai_pays {

namespace {

// The subdivision field selects how a row is treated. Empty means a whole country, "US-AL" an ISO
// region, "@lon:w:e" a band of longitudes, "=9161" an alias of row 9161, and "@tz" an area marked
// by its zone. The tests below branch on these prefixes, so a new form needs a branch in
// CodesAreWellFormed and a look at EstRegionIso.
struct LignePays {
    int numero = 0;
    QString iso, subdivision, zone, note;
};

// Rows are held twice: lignes keeps the order of the file and any repeated number, while parNumero
// is for lookup and holds one row per number. Checks on order or duplicates have to walk lignes.
struct TablePays {
    std::vector<LignePays> lignes;
    QStringList erreurs;
    std::map<int, LignePays> parNumero;

    // The pointer leads into parNumero and lives as long as the table, which for Table() is the
    // rest of the run. An unknown number gives nullptr, so test it before use.
    const LignePays* trouver(int n) const
    {
        const auto it = parNumero.find(n);
        return it == parNumero.end() ? nullptr : &it->second;
    }
};

// Problems are gathered in erreurs instead of stopping the read, so one run can report several bad
// rows. TableParses is the test that turns them into a failure.
TablePays LireTable(const QString& chemin)
{
    TablePays t;
    QFile f(chemin);
    // The file is opened without QIODevice::Text, so a carriage return stays in the line. A table
    // saved with CRLF endings fails the header comparison below.
    if (!f.open(QIODevice::ReadOnly)) {
        t.erreurs << QStringLiteral("cannot open ") + chemin;
        return t;
    }
    const QStringList lignes = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // Splitting an empty text still gives one empty element, so an empty file is reported here as
    // a bad header. The rows are read even when the header is wrong.
    if (lignes.isEmpty() || lignes[0] != QStringLiteral("numero\tiso\tsubdivision\tzone\tnote"))
        t.erreurs << QStringLiteral("bad header");
    for (int i = 1; i < lignes.size(); ++i) {
        // The newline that ends the last row leaves an empty element after the split, which is not
        // an error.
        if (lignes[i].isEmpty()) continue;
        const QStringList c = lignes[i].split(QLatin1Char('\t'));
        bool ok = false;
        const int n = c.value(0).toInt(&ok);
        // Empty fields are kept by split, so a row without a note still needs its last tab:
        // "9076", "FR", "", "Europe/Paris", "" counts as five fields.
        if (c.size() != 5 || !ok) {
            t.erreurs << QStringLiteral("line %1: %2").arg(i + 1).arg(lignes[i]);
            continue;
        }
        LignePays l{n, c[1], c[2], c[3], c[4]};
        t.lignes.push_back(l);
        // emplace leaves an existing entry alone, so the first row of a repeated number wins here.
        // The repeat stays visible in lignes.
        t.parNumero.emplace(n, l);
    }
    return t;
}

// The file is read on the first call and shared by the tests, which treat it as read-only.
// VELMOR_PAYS_TSV must be defined as a string literal, since QStringLiteral is applied to it.
const TablePays& Table()
{
    static const TablePays t = LireTable(QStringLiteral(VELMOR_PAYS_TSV));
    return t;
}

// The test is on the number alone. The range runs past the last department row: 9397 has no row in
// the table.
bool EstDepartement(int n) { return n >= 9301 && n <= 9399; }

bool EstRegionIso(const LignePays& l)
{
    return !l.subdivision.isEmpty() && !l.subdivision.startsWith(QLatin1Char('@'))
        && !l.subdivision.startsWith(QLatin1Char('='));
}


// The order matters: a library's number is its index here plus one, so FR is 1, US 2, IT 3 and SP
// 4. The langue column in WordingsTheProgramFixes relies on it.
const QStringList kLangues{QStringLiteral("FR"), QStringLiteral("US"), QStringLiteral("IT"), QStringLiteral("SP")};

// The offset from UT, in minutes, of the zone of a number at a moment given in UT.
int DecalageMinutes(int numero, int annee, int mois, int jour)
{
    const LignePays* l = Table().trouver(numero);
    // No real offset comes near 9999 minutes, so a missing number shows up as a failed comparison
    // instead of a null dereference.
    if (!l) return 9999;
    const QTimeZone z(l->zone.toUtf8());
    // Noon keeps the moment well away from clock changes made around midnight UT. For Lord Howe
    // Island on 1 July 2020 the zone gives 37800 seconds, and 37800 / 60 = 630.
    const QDateTime ut(QDate(annee, mois, jour), QTime(12, 0), Qt::UTC);
    return z.offsetFromUtc(ut) / 60;
}

}  // namespace

TEST(Pays, TableParses)
{
    const TablePays& t = Table();
    EXPECT_TRUE(t.erreurs.isEmpty()) << t.erreurs.join(QLatin1Char('\n')).toStdString();
    // This floor catches a table that was truncated yet still parses without an error.
    EXPECT_GT(t.lignes.size(), 600u);
}

TEST(Pays, NumbersAscendUniqueWithinTheTextRange)
{
    // Starting from 9000 with a strict comparison makes 9001 the lowest number allowed. Strict
    // ascent also proves uniqueness: a second 9045 straight after the first would fail 9045 >
    // 9045.
    int precedent = 9000;
    for (const LignePays& l : Table().lignes) {
        EXPECT_GT(l.numero, precedent) << "not ascending or twice: " << l.numero;
        // NamesAreDistinctInEachLanguage scans up to this same number, so a row added beyond it
        // means raising both limits.
        EXPECT_LE(l.numero, 9871);
        precedent = l.numero;
    }
    EXPECT_EQ(Table().trouver(9000), nullptr);  // 9000 stands for no place
}

TEST(Pays, CodesAreWellFormed)
{
    const QRegularExpression iso(QStringLiteral("^[A-Z]{2}$"));
    const QRegularExpression bande(QStringLiteral("^@lon:(-?[0-9.]+):(-?[0-9.]+)$"));
    for (const LignePays& l : Table().lignes) {
        SCOPED_TRACE(l.numero);
        EXPECT_TRUE(iso.match(l.iso).hasMatch()) << l.iso.toStdString();
        const QString& s = l.subdivision;
        if (s.isEmpty() || s == QStringLiteral("@tz")) continue;
        if (s.startsWith(QStringLiteral("@lon:"))) {
            const auto m = bande.match(s);
            // The assertion ends the test at once, because the captures below mean nothing without
            // a match.
            ASSERT_TRUE(m.hasMatch()) << s.toStdString();
            const double w = m.captured(1).toDouble(), e = m.captured(2).toDouble();
            // West must be smaller than east, so a band that crosses the 180° meridian cannot be
            // written as one row.
            EXPECT_LT(w, e);
            EXPECT_GE(w, -180.0);
            EXPECT_LE(e, 180.0);
        } else if (s.startsWith(QLatin1Char('='))) {
            // "=9161" gives 9161. Text that is not a number gives 0, which finds no row in a table
            // whose numbers start above 9000, so the assertion below reports it.
            const LignePays* cible = Table().trouver(s.mid(1).toInt());
            ASSERT_NE(cible, nullptr) << s.toStdString();
            EXPECT_EQ(cible->iso, l.iso);
            // Requiring an empty subdivision in the target also rules out an alias of an alias, so
            // one lookup is enough to resolve it.
            EXPECT_TRUE(cible->subdivision.isEmpty()) << "an alias names a whole country";
            EXPECT_EQ(cible->zone, l.zone);
        } else {
            // The pattern is built from the row's own country code, so "US-AL" on a row marked CA
            // is refused.
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + l.iso + QStringLiteral("-[A-Z0-9]{1,3}$"))
                            .match(s).hasMatch())
                << s.toStdString();
        }
    }
}

TEST(Pays, NumbersTheProgramNamesKeepTheirPlace)
{
    struct Cas { int n; const char* iso; const char* subdivision; };
    // These pairs are fixed points: inserting or renumbering rows must leave them where they are.
    // Split regions appear with the same code twice, such as 9045 and 9046 for CA-ON.
    const Cas cas[] = {
        {9076, "FR", ""}, {9172, "CH", ""}, {9161, "GB", ""}, {9149, "NL", ""}, {9026, "MM", ""},
        {9162, "RU", ""}, {9007, "AR", ""}, {9052, "CL", ""}, {9107, "KZ", ""}, {9264, "GL", ""},
        {9004, "DE", ""}, {9021, "BE", ""}, {9072, "ES", ""}, {9103, "IT", ""}, {9154, "PT", ""},
        {9100, "IE", ""}, {9092, "HU", ""}, {9152, "PL", ""}, {9171, "SE", ""}, {9081, "GR", ""},
        {9160, "RO", ""}, {9033, "BG", ""}, {9184, "TR", ""}, {9105, "JP", ""}, {9093, "MU", ""},
        {9124, "ML", ""}, {9006, "SA", ""}, {9017, "AT", ""}, {9028, "BA", ""}, {9064, "HR", ""},
        {9102, "IL", ""}, {9106, "JO", ""}, {9114, "LB", ""}, {9118, "LT", ""}, {9157, "DO", ""},
        {9166, "SK", ""}, {9167, "SI", ""}, {9175, "SY", ""}, {9179, "CZ", ""}, {9254, "YU", ""},
        {9278, "RS", ""}, {9279, "ME", ""}, {9297, "XK", ""}, {9136, "NA", ""}, {9138, "NZ", ""},
        {9148, "PY", ""}, {9197, "UY", ""}, {9623, "FK", ""}, {9621, "DM", ""}, {9726, "AW", ""},
        {9630, "CW", ""}, {9287, "SX", ""}, {9025, "BY", ""}, {9185, "UA", ""}, {9122, "MY", ""},
        {9135, "PG", ""},
        {9009, "AU", "AU-ACT"}, {9011, "AU", "AU-NSW"}, {9013, "AU", "AU-SA"}, {9014, "AU", "AU-TAS"},
        {9015, "AU", "AU-VIC"}, {9016, "AU", "AU-WA"}, {9680, "AU", "AU-NSW"},
        {9038, "CA", "CA-AB"}, {9045, "CA", "CA-ON"}, {9046, "CA", "CA-ON"}, {9048, "CA", "CA-QC"},
        {9049, "CA", "CA-QC"}, {9050, "CA", "CA-SK"}, {9051, "CA", "CA-YT"},
        {9504, "BR", "BR-AM"}, {9505, "BR", "BR-AM"}, {9422, "AR", "AR-V"}, {9871, "PG", "PG-NSB"},
        {9615, "NZ", "NZ-CIT"}, {9280, "MY", "MY-13"}, {9281, "MY", "MY-12"}, {9776, "RU", "RU-CHU"},
        {9629, "BQ", "BQ-BO"}, {9631, "BQ", "BQ-SA"}, {9632, "BQ", "BQ-SE"}, {9870, "US", "US-AK"},
        {9301, "FR", "FR-01"}, {9320, "FR", "FR-2A"}, {9375, "FR", "FR-75"}, {9396, "FR", "FR-2B"},
        {9276, "BY", "@tz"}, {9277, "UA", "@tz"}, {9737, "PS", "@tz"}, {9744, "PS", "@tz"},
        {9853, "GB", "=9161"}, {9854, "NL", "=9149"}, {9855, "GB", "=9161"}, {9858, "MM", "=9026"},
    };
    for (const Cas& c : cas) {
        const LignePays* l = Table().trouver(c.n);
        ASSERT_NE(l, nullptr) << c.n;
        EXPECT_EQ(l->iso, QString::fromLatin1(c.iso)) << c.n;
        EXPECT_EQ(l->subdivision, QString::fromLatin1(c.subdivision)) << c.n;
    }
    // Both gaps are deliberate expectations. The text libraries are checked for 9856 in
    // WordingsTheProgramFixes although it has no row, and 9397 lies inside the range of
    // EstDepartement.
    EXPECT_EQ(Table().trouver(9856), nullptr);
    EXPECT_EQ(Table().trouver(9397), nullptr);
}

TEST(Pays, StatesOfTheUnitedStatesFollowTheirTwoLetterCodes)
{
    // The position of a code is its number minus 9198, so the order must not be sorted: NC and SC
    // follow CA. HI is at index 15, which gives 9213.
    const QStringList codes = QStringLiteral(
        "AL AK AZ AR CA NC SC CO DC CT ND SD DE FL GA HI ID IL IN IA KS KY LA ME MD MA MI MN MS MO MT NE NV NH NJ "
        "NM NY OH OK OR PA PR RI TN TX UT VT VA WV WA WI WY").split(QLatin1Char(' '));
    // With 52 codes the last index is 51, so WY falls on 9249, the upper bound used below.
    ASSERT_EQ(codes.size(), 52);
    for (int i = 0; i < codes.size(); ++i) {
        const LignePays* l = Table().trouver(9198 + i);
        ASSERT_NE(l, nullptr) << 9198 + i;
        EXPECT_EQ(l->subdivision, QStringLiteral("US-") + codes[i]) << 9198 + i;
    }
    // The United States zones are 9198 to 9249 and 9870; the neighbours are other countries.
    for (const LignePays& l : Table().lignes) {
        // The loop above proves that each code has its number; this one proves the reverse, that
        // no other row is marked US.
        if (l.iso == QStringLiteral("US")) {
            EXPECT_TRUE((l.numero >= 9198 && l.numero <= 9249) || l.numero == 9870) << l.numero;
        }
    }
    EXPECT_EQ(Table().trouver(9197)->iso, QStringLiteral("UY"));
    EXPECT_EQ(Table().trouver(9250)->iso, QStringLiteral("VE"));
}

TEST(Pays, CanadianProvinceCodes)
{
    // The numbers skip 9046 and 9048, which are the second halves of Ontario and Quebec and are
    // checked with the fixed numbers above.
    const std::pair<const char*, int> cas[] = {{"AB", 9038}, {"BC", 9039}, {"MB", 9040}, {"NB", 9041},
                                              {"NL", 9042}, {"NT", 9043}, {"NS", 9044}, {"ON", 9045},
                                              {"PE", 9047}, {"QC", 9049}, {"SK", 9050}, {"YT", 9051}};
    for (const auto& [code, n] : cas)
        EXPECT_EQ(Table().trouver(n)->subdivision, QStringLiteral("CA-") + QString::fromLatin1(code)) << n;
}

TEST(Pays, GroupsOfRegions)
{
    // The regions field counts distinct ISO subdivisions, not rows. Brazil has 32 numbers from
    // 9500 to 9531 but 27 regions, and Greenland expects 0 because its rows must have a
    // subdivision that is not an ISO region.
    struct Groupe { int debut, fin; const char* iso; int regions; };
    // Each range holds regions of one country only, each a distinct subdivision except the
    // halves of a split region.
    const Groupe groupes[] = {{9400, 9423, "AR", 24}, {9500, 9531, "BR", 27}, {9550, 9581, "MX", 32},
                              {9582, 9584, "CL", 3},  {9696, 9725, "CN", 30}, {9747, 9761, "KZ", 14},
                              {9762, 9849, "RU", 83}, {9850, 9852, "GL", 0},  {9301, 9399, "FR", 96}};
    for (const Groupe& g : groupes) {
        QSet<QString> subdivisions;
        for (int n = g.debut; n <= g.fin; ++n) {
            const LignePays* l = Table().trouver(n);
            // A gap in a range is allowed here. If the missing row was the sole holder of a
            // region, the count after the loop comes out short.
            if (!l) continue;
            EXPECT_EQ(l->iso, QString::fromLatin1(g.iso)) << n;
            EXPECT_FALSE(l->subdivision.isEmpty()) << n;
            // The set makes the halves of a split region count once: 9504 and 9505 both add
            // "BR-AM".
            if (EstRegionIso(*l)) subdivisions.insert(l->subdivision);
        }
        EXPECT_EQ(subdivisions.size(), g.regions) << g.debut;
    }
    for (int n = 9301; n <= 9396; ++n) EXPECT_EQ(Table().trouver(n)->zone, QStringLiteral("Europe/Paris")) << n;
}

TEST(Pays, EveryZoneIsKnownToTheSystem)
{
    // The answer depends on the time zone data of the machine that runs the test, so a valid but
    // recent zone name can fail on an old system.
    for (const LignePays& l : Table().lignes)
        EXPECT_TRUE(QTimeZone::isTimeZoneIdAvailable(l.zone.toUtf8())) << l.numero << " " << l.zone.toStdString();
}

TEST(Pays, ZonesMatchWhatTheNumbersStandFor)
{
    // Both halves of a split region keep distinct zones.
    for (const auto& [a, b] : {std::pair{9045, 9046}, {9048, 9049}, {9504, 9505}, {9135, 9871}, {9517, 9531}})
        EXPECT_NE(Table().trouver(a)->zone, Table().trouver(b)->zone) << a << " " << b;
    // Minutes are positive east of Greenwich and include summer time. New Mexico in July is -420 +
    // 60 = -360, while Arizona stays at -420. Chatham, in its winter in July, is at 12 h 45, or
    // 765.
    struct Cas { int n; int annee, mois, jour; int minutes; };
    const Cas cas[] = {
        {9213, 2020, 7, 1, -600},  // Hawaii keeps no summer time
        {9200, 2020, 7, 1, -420},  // nor does Arizona
        {9233, 2020, 7, 1, -360},  // New Mexico, beside it, does
        {9048, 2020, 1, 15, -240}, {9049, 2020, 1, 15, -300},  // Quebec east and west
        {9045, 2020, 1, 15, -300}, {9046, 2020, 1, 15, -360},  // Ontario east and west
        {9870, 2020, 1, 15, -600}, {9870, 2020, 7, 1, -540},   // Aleutian Islands
        {9680, 2020, 7, 1, 630},   // Lord Howe Island
        {9615, 2020, 7, 1, 765},   // Chatham Islands
        {9076, 2020, 7, 1, 120},  {9172, 2020, 1, 15, 60},
        {9130, 2020, 1, 15, 480}, {9131, 2020, 1, 15, 420},  // Mongolia: Choibalsan band, Hovd
    };
    for (const Cas& c : cas) EXPECT_EQ(DecalageMinutes(c.n, c.annee, c.mois, c.jour), c.minutes) << c.n;
}

TEST(PaysTextes, EveryNumberHasATextInEachLibrary)
{
    for (int i = 0; i < kLangues.size(); ++i) {
        // The number and the code passed here must belong to the same library. TextesLangue is
        // read after charge() has succeeded and while langue is in scope; keep that order.
        LangueChargee langue(int16_t(i + 1), kLangues[i]);
        ASSERT_TRUE(langue.charge()) << kLangues[i].toStdString();
        for (const LignePays& l : Table().lignes) {
            const QString t = TextesLangue->Aff(l.numero);
            SCOPED_TRACE(kLangues[i].toStdString() + " " + std::to_string(l.numero));
            // A number without a text comes back as its own digits, as 9856 does in the US
            // library, so this comparison detects a missing text.
            EXPECT_NE(t, QString::number(l.numero));
            if (EstDepartement(l.numero)) {
                EXPECT_EQ(t, QStringLiteral("!"));  // named from France and the department code
            } else {
                EXPECT_NE(t, QStringLiteral("!"));
                // A region is written country, " #" and region; a whole country or an alias
                // has no " #"; an area of a zone may be either.
                if (EstRegionIso(l) || l.subdivision.startsWith(QStringLiteral("@lon"))) {
                    EXPECT_TRUE(t.contains(QStringLiteral(" #"))) << t.toStdString();
                } else if (l.subdivision != QStringLiteral("@tz")) {
                    EXPECT_FALSE(t.contains(QLatin1Char('#'))) << t.toStdString();
                }
            }
        }
    }
}

TEST(PaysTextes, RegionsOfOneCountryShareTheCountrysName)
{
    for (int i = 0; i < kLangues.size(); ++i) {
        LangueChargee langue(int16_t(i + 1), kLangues[i]);
        ASSERT_TRUE(langue.charge());
        std::map<QString, QString> tetes;  // ISO code -> country part of its regions
        for (const LignePays& l : Table().lignes) {
            const QString t = TextesLangue->Aff(l.numero);
            const int p = t.indexOf(QStringLiteral(" #"));
            // Whole countries, aliases and departments carry no " #" and are passed over here.
            if (p < 0) continue;
            // The first region met sets the country part, and later ones are compared with it.
            // "Canada #Alberta" stores "Canada" under CA, so a "Canada" misspelt in another
            // province fails.
            const auto [it, nouveau] = tetes.emplace(l.iso, t.left(p));
            EXPECT_EQ(it->second, t.left(p)) << kLangues[i].toStdString() << " " << l.numero;
        }
        // A country that also has a number of its own is written the same way there.
        for (const LignePays& l : Table().lignes) {
            // This needs a second pass because a country's own number can precede its regions:
            // Argentina is 9007 and its regions start at 9400. Aliases have a subdivision and so
            // keep their different names.
            if (!l.subdivision.isEmpty() || !tetes.count(l.iso)) continue;
            EXPECT_EQ(TextesLangue->Aff(l.numero), tetes[l.iso]) << kLangues[i].toStdString() << " " << l.numero;
        }
        EXPECT_EQ(tetes[QStringLiteral("US")], QStringLiteral("USA"));
    }
}

TEST(PaysTextes, NamesAreDistinctInEachLanguage)
{
    for (int i = 0; i < kLangues.size(); ++i) {
        LangueChargee langue(int16_t(i + 1), kLangues[i]);
        ASSERT_TRUE(langue.charge());
        std::map<QString, int> vus;
        // The scan covers numbers rather than table rows, so a text whose number has no row is
        // compared too.
        for (int n = 9000; n <= 9871; ++n) {
            const QString t = TextesLangue->Aff(n);
            // "!" is shared by the departments, and digits mean that there is no text; neither is
            // a name.
            if (t == QStringLiteral("!") || t == QString::number(n)) continue;
            // Upper-casing makes two names that differ only in case count as the same. On a clash
            // the map keeps the earlier number, which the message then names.
            const auto [it, nouveau] = vus.emplace(t.toUpper(), n);
            EXPECT_TRUE(nouveau) << kLangues[i].toStdString() << ": " << n << " and " << it->second << " both read "
                                 << t.toStdString();
        }
    }
}

namespace {

// The key under which the entry forms compare a typed country with the country list: the
// display name (country, a blank, region; "__" shown as two blanks), upper-cased without
// accents, cut before a double blank, without its first ".", before "(" or at 30 characters.
QString ClePays(const QString& texte)
{
    QString complet = texte;
    complet.replace(QStringLiteral("__"), QStringLiteral("  "));
    QString affichage = complet;
    const int diese = complet.indexOf(QLatin1Char('#'));
    // Both parts are trimmed before one blank is put between them. Otherwise "Canada #Ontario Est"
    // would have two blanks after the country, and the cut below would reduce its key to "CANADA".
    if (diese >= 0)
        affichage = complet.left(diese).trimmed() + QLatin1Char(' ') + complet.mid(diese + 1).trimmed();
    QString cle;
    // Decomposition splits "é" into "e" and a combining accent, and the accent is then dropped:
    // "Canada #Québec Est" becomes "CANADA QUEBEC EST".
    for (const QChar c : affichage.trimmed().normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) cle += c.toUpper();
    const int double_ = cle.indexOf(QStringLiteral("  "));
    // "Mongolia #Choibalsan__(112E30-120E)" is cut here to "MONGOLIA CHOIBALSAN", so two places
    // that differ only after the "__" would share a key.
    if (double_ >= 0) cle = cle.left(double_);
    const int point = cle.indexOf(QLatin1Char('.'));
    if (point >= 0) cle.remove(point, 1);
    const int parenthese = cle.indexOf(QLatin1Char('('));
    // The limit of 30 characters applies when there is no parenthesis. "MYANMAR (BIRMANIE)" is cut
    // to "MYANMAR " and the loop below removes the blank left at the end.
    cle = parenthese >= 0 ? cle.left(parenthese) : cle.left(30);
    while (cle.endsWith(QLatin1Char(' '))) cle.chop(1);
    if (cle.endsWith(QStringLiteral("__"))) cle.chop(2);
    return cle;
}

}  // namespace

TEST(PaysTextes, KeysOfTheCountryListAreDistinct)
{
    EXPECT_EQ(ClePays(QString::fromUtf8("Myanmar (Birmanie)")), QStringLiteral("MYANMAR"));
    EXPECT_EQ(ClePays(QStringLiteral("Jordan__(Transjordan)")), QStringLiteral("JORDAN"));
    EXPECT_EQ(ClePays(QStringLiteral("Australie #Capitale")), QStringLiteral("AUSTRALIE CAPITALE"));
    // A typed name finds the first entry of the list whose key is its key: two places with
    // one key would leave the second out of reach.
    for (int i = 0; i < kLangues.size(); ++i) {
        LangueChargee langue(int16_t(i + 1), kLangues[i]);
        ASSERT_TRUE(langue.charge());
        std::map<QString, int> vus;
        for (const LignePays& l : Table().lignes) {
            // Departments all read "!" and would clash with one another. An alias stands for the
            // same place as its target.
            if (EstDepartement(l.numero) || l.subdivision.startsWith(QLatin1Char('='))) continue;
            const QString cle = ClePays(TextesLangue->Aff(l.numero));
            const auto [it, nouveau] = vus.emplace(cle, l.numero);
            EXPECT_TRUE(nouveau) << kLangues[i].toStdString() << ": " << l.numero << " and " << it->second
                                 << " share the key " << cle.toStdString();
        }
    }
}

TEST(PaysTextes, FitTheTablesOfTheCountryList)
{
    // The country list holds 800 entries (places, 96 departments, 4 aliases), 700 lines to
    // choose from (undivided countries and one line per divided country) and 40 groups.
    for (int i = 0; i < kLangues.size(); ++i) {
        LangueChargee langue(int16_t(i + 1), kLangues[i]);
        ASSERT_TRUE(langue.charge());
        // The departments and aliases are counted in advance, which is why the loop skips their
        // rows; counting them there as well would add them twice.
        int entrees = 96 + 4, lignes = 0;
        QSet<QString> groupes;
        for (const LignePays& l : Table().lignes) {
            if (EstDepartement(l.numero) || l.subdivision.startsWith(QLatin1Char('='))) continue;
            ++entrees;
            const QString t = TextesLangue->Aff(l.numero);
            const int p = t.indexOf(QLatin1Char('#'));
            // An undivided country takes a line of its own, while the regions of a divided one add
            // a single group: all the "Canada #..." texts together cost one line.
            if (p < 0) ++lignes;
            else groupes.insert(t.left(p).trimmed());
        }
        EXPECT_LE(entrees, 799) << kLangues[i].toStdString();
        EXPECT_LE(lignes + groupes.size(), 700) << kLangues[i].toStdString();
        EXPECT_LE(groupes.size(), 40) << kLangues[i].toStdString();
    }
}

TEST(PaysTextes, WordingsTheProgramFixes)
{
    struct Cas { int langue; int n; const char* texte; };
    const Cas cas[] = {
        {1, 9076, "France"}, {1, 9172, "Suisse"}, {1, 9007, "Argentine"}, {1, 9161, "Royaume-Uni"},
        {1, 9149, "Pays-Bas"}, {1, 9026, "Myanmar (Birmanie)"}, {1, 9009, "Australie #Capitale"},
        {1, 9015, "Australie #Victoria"}, {1, 9045, "Canada #Ontario Est"}, {1, 9048, "Canada #Québec Est"},
        {1, 9049, "Canada #Québec Ouest"}, {1, 9050, "Canada #Saskatchewan"}, {1, 9198, "USA #Alabama"},
        {1, 9200, "USA #Arizona"}, {1, 9213, "USA #Hawaii"}, {1, 9249, "USA #Wyoming"},
        {1, 9853, "Grande Bretagne"}, {1, 9854, "Hollande"}, {1, 9855, "Angleterre"}, {1, 9858, "Birmanie"},
        {1, 9856, "!"}, {3, 9856, "!"}, {4, 9856, "!"}, {2, 9856, "9856"},
        {2, 9076, "France"}, {2, 9038, "Canada #Alberta"}, {2, 9106, "Jordan__(Transjordan)"},
        {2, 9130, "Mongolia #Choibalsan__(112E30-120E)"}, {2, 9198, "USA #Alabama"},
    };
    for (int i = 0; i < kLangues.size(); ++i) {
        LangueChargee langue(int16_t(i + 1), kLangues[i]);
        ASSERT_TRUE(langue.charge());
        for (const Cas& c : cas) {
            if (c.langue == i + 1) {
                // fromUtf8 is needed because some wordings have accents, such as "Québec". The
                // comparison is exact, so the " #" and "__" marks are part of the fixed text.
                EXPECT_EQ(TextesLangue->Aff(c.n), QString::fromUtf8(c.texte)) << c.n;
            }
        }
    }
}

}  // namespace essai_pays

// The factory options file Options.Bak made at build time from the catalogue of option slots:
// it loads through the options reader complete, validation leaves it exactly as it is, it comes
// back byte for byte through the writer, and it holds the intended first chart. The catalogue
// itself has one row per slot and a row for every slot the options code reads.

#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/OptionsFichier.h"
#include "options/ValidationOptions.h"
#include "test_optionsfichier_outils.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <map>

namespace essai_factory {

namespace {

const QString kSource = QStringLiteral(VELMOR_TEST_DATA "../../../");

QString CheminUsine() { return QStringLiteral(VELMOR_DATA_DIR "Options.Bak"); }
QString CheminCatalogue() { return kSource + QStringLiteral("options/catalogue/Slots.tsv"); }

struct Ligne {
    QString tableau;
    int index = 0;
    QStringList champs;
};

QList<Ligne> LireCatalogue() {
    QList<Ligne> lignes;
    QFile f(CheminCatalogue());
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return lignes;
    QTextStream flux(&f);
    flux.setEncoding(QStringConverter::Utf8);
    bool entete = true;
    while (!flux.atEnd()) {
        const QString texte = flux.readLine();
        if (entete) { entete = false; continue; }
        Ligne l;
        l.champs = texte.split(u'\t');
        l.tableau = l.champs.value(0);
        l.index = l.champs.value(1).toInt();
        lignes.append(l);
    }
    return lignes;
}

int Borne(const QString& tableau) {
    static const std::map<QString, int> bornes = {
        {QStringLiteral("OptInt"), MaxOptInt},       {QStringLiteral("OptInt2"), MaxOptInt2},
        {QStringLiteral("OptStr"), MaxOptStr},       {QStringLiteral("OptCouleur"), MaxOptCouleur},
        {QStringLiteral("OptReel"), MaxOptReel},     {QStringLiteral("OptSimple"), MaxOptSimple},
        {QStringLiteral("OptZod"), MaxOptZod},       {QStringLiteral("OptPointsDef"), MaxOptPoints},
        {QStringLiteral("OptMiPoints"), MaxOptPoints}};
    const auto it = bornes.find(tableau);
    return it == bornes.end() ? -1 : it->second;
}

// The display order of the points that the main window builds at start-up, before the options
// are validated: 0 to 9, the angles, the Black Moons, the nodes, then 26 to 46.
QString OrdrePointsDemarrage() {
    QString ordre = QStringLiteral("00010203040506070809201921221415181213161011");
    for (int p = 26; p <= 46; ++p) ordre += QString::number(p);
    return ordre;
}

class OptionsUsine : public essai::DossiersEssai {
protected:
    void SetUp() override {
        essai::DossiersEssai::SetUp();
        m_ordre = OrdrePointsListe;
        OrdrePointsListe = OrdrePointsDemarrage();
        ASSERT_TRUE(QFile::exists(CheminUsine())) << "the build makes " << qPrintable(CheminUsine());
    }
    void TearDown() override {
        OrdrePointsListe = m_ordre;
        essai::DossiersEssai::TearDown();
    }
    QString m_ordre;
    // Every slot holds a value that no factory value has, so that a slot the reader skipped shows.
    static void Brouiller() {
        OptInt.fill(-32000);
        OptInt2.fill(-32000);
        OptStr.fill(QStringLiteral("?"));
        OptCouleur.fill(-5);
        OptReel.fill(-1e6);
        OptSimple.fill(-1e6f);
        OptZod.fill(-1e6f);
        OptPointsDef.fill(QStringLiteral("?"));
        OptMiPoints.fill(QStringLiteral("?"));
    }
};

TEST_F(OptionsUsine, SeLitEnEntierSansTitreEtLaValidationNeChangeRien) {
    const auto lignes = Lignes(CheminUsine());
    EXPECT_EQ(lignes.size(), OPNEW::kLignesFichierComplet);   // no title line in Options.Bak
    for (const QByteArray& l : lignes) ASSERT_TRUE(l.endsWith('\r')) << "every line ends with CR LF";

    Brouiller();
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, CheminUsine(), false));
    EXPECT_FALSE(OPNEW::DerniereLectureIncomplete());
    EXPECT_EQ(OptInt[0], -1);
    EXPECT_EQ(OptReel[48], 150);

    const InstantaneOptions lu = InstantaneOptions::Prendre();
    OPNEW::ValiderOptions();
    const InstantaneOptions valide = InstantaneOptions::Prendre();
    for (int i = 0; i <= MaxOptInt; ++i) EXPECT_EQ(lu.Int[i], valide.Int[i]) << "OptInt " << i;
    for (int i = 0; i <= MaxOptInt2; ++i) EXPECT_EQ(lu.Int2[i], valide.Int2[i]) << "OptInt2 " << i;
    for (int i = 0; i <= MaxOptStr; ++i) EXPECT_EQ(lu.Str[i], valide.Str[i]) << "OptStr " << i;
    for (int i = 0; i <= MaxOptCouleur; ++i) EXPECT_EQ(lu.Couleur[i], valide.Couleur[i]) << "OptCouleur " << i;
    EXPECT_TRUE(lu == valide);
}

TEST_F(OptionsUsine, ChaqueValeurEstCelleDuCatalogue) {
    Brouiller();
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, CheminUsine(), false));
    const QList<Ligne> catalogue = LireCatalogue();
    ASSERT_FALSE(catalogue.isEmpty());
    static const QRegularExpression rgb(QStringLiteral("^RGB\\((\\d+),(\\d+),(\\d+)\\)$"));
    for (const Ligne& l : catalogue) {
        const QString v = l.champs.value(4);
        const QString texte = v.mid(1, v.size() - 2);
        const auto m = rgb.match(v);
        const double n = m.hasMatch()
                             ? (m.captured(1).toInt() | (m.captured(2).toInt() << 8) | (m.captured(3).toInt() << 16))
                             : v.toDouble();
        const int i = l.index;
        SCOPED_TRACE(qPrintable(l.tableau + QStringLiteral("(%1)").arg(i)));
        if (l.tableau == u"OptInt") EXPECT_EQ(OptInt[i], i == 0 ? -1 : n);   // slot 0 is the reader's mark
        else if (l.tableau == u"OptInt2") EXPECT_EQ(OptInt2[i], i >= 130 && i <= 139 ? -32000 : n);   // never read back
        else if (l.tableau == u"OptStr") EXPECT_EQ(OptStr[i], texte);
        else if (l.tableau == u"OptCouleur") EXPECT_EQ(OptCouleur[i], n);
        else if (l.tableau == u"OptReel") EXPECT_DOUBLE_EQ(OptReel[i], n);
        else if (l.tableau == u"OptSimple") EXPECT_FLOAT_EQ(OptSimple[i], static_cast<float>(n));
        else if (l.tableau == u"OptZod") EXPECT_FLOAT_EQ(OptZod[i], static_cast<float>(n));
        else if (l.tableau == u"OptPointsDef") EXPECT_EQ(OptPointsDef[i], texte);
        else if (l.tableau == u"OptMiPoints") EXPECT_EQ(OptMiPoints[i], texte);
        else ADD_FAILURE() << "unknown array";
    }
}

TEST_F(OptionsUsine, RevientOctetPourOctetParLEcriture) {
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, CheminUsine(), false));
    const QString copie = DossierTemp + QStringLiteral("Options.Bak");
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, copie, true));
    QFile a(CheminUsine()), b(copie);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_TRUE(a.readAll() == b.readAll());
}

// The first chart the factory options give.
TEST_F(OptionsUsine, PremiereCarte) {
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, CheminUsine(), false));
    struct Cas { const char* nom; int valeur; int attendu; };
    const Cas cas[] = {
        {"format version OptInt(96)", OptInt[96], OPNEW::kVersionOptions},
        {"tropical zodiac OptInt(6)", OptInt[6], 0},
        {"no zodiac of its own for the derived charts OptInt(167)", OptInt[167], -2},
        {"Placidus houses OptInt(1)", OptInt[1], 0},
        {"classic wheel OptInt(29)", OptInt[29], 0},
        {"one ring layout OptInt(188)", OptInt[188], 1},
        {"default school OptInt(92)", OptInt[92], 1},
        {"orbs by aspect OptInt(62)", OptInt[62], 0},
        {"true node OptInt(54)", OptInt[54], 0},
        {"delta T applied OptInt(31)", OptInt[31], 1},
        {"no start code kept OptInt(239)", OptInt[239], 0},
        {"orb layout marker OptInt2(17)", OptInt2[17], 2},
        {"conjunction orb 8 degrees", OptInt2[17 + 1], 80},
        {"opposition orb 8 degrees", OptInt2[17 + 7], 80},
        {"trine orb 7 degrees", OptInt2[17 + 5], 70},
        {"square orb 7 degrees", OptInt2[17 + 4], 70},
        {"sextile orb 5 degrees", OptInt2[17 + 3], 50},
        {"quincunx orb 3 degrees", OptInt2[17 + 6], 30},
        {"semi-square orb 2 degrees", OptInt2[17 + 18], 20},
        {"natal orb coefficient 100 %", OptInt2[70], 100},
        {"per-point orbs computed OptInt2(250)", OptInt2[250], 1},
        {"window background white", OptCouleur[241], 0xFFFFFF},
        {"edited background the same", OptCouleur[242], OptCouleur[241]},
        {"colour block marker", OptCouleur[0], 11111111},
        {"trine drawn blue", OptCouleur[147 + 5], 0xFF6700},
        {"square drawn red", OptCouleur[147 + 4], 0x0000FF},
        {"planets in their own colours OptCouleur(279)", OptCouleur[279], 0},
        // The glyphs of the standard display: the astrological font for signs and points.
        {"signs in the astrological font OptInt(79)", OptInt[79], 1},
        {"points in the astrological font OptInt(80)", OptInt[80], 1},
    };
    for (const Cas& c : cas) EXPECT_EQ(c.valeur, c.attendu) << c.nom;

    // Equal signs of 30 degrees.
    for (int i = 0; i <= 12; ++i) EXPECT_FLOAT_EQ(OptZod[i], 30.0f * i) << "boundary " << i;

    // The three chart levels show the ten planets and the MC and Ascendant with aspects, the IC,
    // the Descendant and the mean node without, and nothing else.
    for (int niveau = 0; niveau <= 2; ++niveau) {
        const QString& s = OptStr[OPNEW::ChainePointsDuNiveau(static_cast<int16_t>(niveau))];
        ASSERT_EQ(s.size(), 47) << "level " << niveau;
        for (int p = 0; p <= 46; ++p) {
            const QChar attendu = (p <= 9 || p == 19 || p == 20) ? u'2' : (p == 12 || p == 21 || p == 22) ? u'1' : u'0';
            EXPECT_EQ(s[p], attendu) << "level " << niveau << " point " << p;
        }
    }
    // Signs coloured by element: the three signs of one element share their colour, the four
    // elements differ.
    for (int s = 0; s < 12; ++s) EXPECT_EQ(OptCouleur[181 + s], OptCouleur[181 + s % 4]) << "sign " << s;
    const QSet<int32_t> elements{OptCouleur[181], OptCouleur[182], OptCouleur[183], OptCouleur[184]};
    EXPECT_EQ(elements.size(), 4);
    // No midpoint pair chosen, no point definition of the user's, no programmable aspect.
    for (int i = 0; i <= 46; ++i) {
        EXPECT_EQ(OptMiPoints[i], QString(47, u'0'));
        EXPECT_TRUE(OptPointsDef[i].isEmpty());
    }
    for (int n = 73; n <= 100; ++n) EXPECT_EQ(OptReel[n], 0.0) << "OptReel " << n;
}

TEST(CatalogueOptions, UneLigneParCaseDansLesBornes) {
    const QList<Ligne> catalogue = LireCatalogue();
    ASSERT_GT(catalogue.size(), 500);
    QSet<QString> vues;
    for (const Ligne& l : catalogue) {
        const QString cle = l.tableau + QStringLiteral("(%1)").arg(l.index);
        EXPECT_EQ(l.champs.size(), 6) << qPrintable(cle);
        EXPECT_FALSE(vues.contains(cle)) << "row twice: " << qPrintable(cle);
        vues.insert(cle);
        const int borne = Borne(l.tableau);
        EXPECT_GE(borne, 0) << qPrintable(cle);
        EXPECT_TRUE(l.index >= 0 && l.index <= borne) << qPrintable(cle);
        for (int c = 2; c <= 5; ++c)
            EXPECT_FALSE(l.champs.value(c).trimmed().isEmpty()) << qPrintable(cle) << " column " << c;
    }
}

// Every slot that the options code reads by a fixed number has its row.
TEST(CatalogueOptions, CouvreLesCasesLuesParLeCodeDesOptions) {
    QSet<QString> vues;
    for (const Ligne& l : LireCatalogue()) vues.insert(l.tableau + QStringLiteral("(%1)").arg(l.index));
    static const QRegularExpression usage(
        QStringLiteral("\\b(Opt(?:Int2|Int|Str|Couleur|Reel|Simple|Zod|PointsDef|MiPoints))\\[(\\d+)\\]"));
    int fichiers = 0, usages = 0;
    QDirIterator it(kSource + QStringLiteral("options"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ++fichiers;
        const QString texte = QString::fromUtf8(f.readAll());
        for (auto m = usage.globalMatch(texte); m.hasNext();) {
            const auto u = m.next();
            ++usages;
            const QString cle = u.captured(1) + QStringLiteral("(%1)").arg(u.captured(2));
            EXPECT_TRUE(vues.contains(cle)) << qPrintable(cle) << " read in " << qPrintable(f.fileName())
                                            << " has no row in the catalogue";
        }
    }
    EXPECT_GT(fichiers, 5);
    EXPECT_GT(usages, 100);
}

}  // namespace

}  // namespace essai_factory

// The numbers and zones of the atlas towns (datagen/geo/villes.tsv) against the country table:
// each town under a row of its own country, the towns of a country whose rows name its divisions
// under their division's row (not the first row of their zone), Puerto Rico's towns present.

#include <QFile>
#include <QHash>
#include <QMap>
#include <QStringList>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace essai_villes_numeros {

namespace {

struct Ville {
    int numero;
    QString nom, iso, adm1, zone;
    int population;
};
struct Ligne {
    QString iso, subdivision, zone;
};

const std::vector<Ville>& Villes()
{
    static const std::vector<Ville> villes = [] {
        std::vector<Ville> v;
        QFile f(QStringLiteral(VELMOR_VILLES_TSV));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return v;
        const QStringList lignes = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        for (int i = 1; i < lignes.size(); ++i) {
            const QStringList c = lignes[i].split(u'\t');
            if (c.size() >= 10) v.push_back({c[0].toInt(), c[1], c[3], c[4], c[9], c[7].toInt()});
        }
        return v;
    }();
    return villes;
}

const QMap<int, Ligne>& Numeros()
{
    static const QMap<int, Ligne> numeros = [] {
        QMap<int, Ligne> n;
        QFile f(QStringLiteral(VELMOR_PAYS_TSV));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return n;
        const QStringList lignes = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        for (int i = 1; i < lignes.size(); ++i) {
            const QStringList c = lignes[i].split(u'\t');
            if (c.size() >= 4) n.insert(c[0].toInt(), {c[1], c[2], c[3]});
        }
        return n;
    }();
    return numeros;
}

// The number of the most populous town of that name in a country.
int NumeroDe(const QString& iso, const QString& nom)
{
    int numero = 0, population = -1;
    for (const Ville& v : Villes())
        if (v.iso == iso && v.nom == nom && v.population > population) {
            numero = v.numero;
            population = v.population;
        }
    return numero;
}

TEST(VillesNumeros, EveryTownIsUnderARowOfItsCountryWithAKnownZone)
{
    ASSERT_GT(Villes().size(), 100000u);
    for (const Ville& v : Villes()) {
        ASSERT_TRUE(Numeros().contains(v.numero)) << v.numero;
        const Ligne& l = Numeros()[v.numero];
        EXPECT_TRUE(l.iso == v.iso || l.subdivision == l.iso + u'-' + v.iso) << v.numero << ' ' << v.nom.toStdString();
        EXPECT_FALSE(l.subdivision.startsWith(u'=')) << v.numero;
        EXPECT_TRUE(QTimeZone(v.zone.toUtf8()).isValid()) << v.nom.toStdString() << ' ' << v.zone.toStdString();
    }
}

// Russia: every town under its federal subject, which keeps the town's zone for nearly all.
TEST(VillesNumeros, RussianTownsAreNumberedByTheirFederalSubject)
{
    int russes = 0, memeZone = 0;
    for (const Ville& v : Villes()) {
        if (v.iso != QStringLiteral("RU")) continue;
        ++russes;
        EXPECT_TRUE(v.numero >= 9762 && v.numero <= 9849) << v.nom.toStdString() << ' ' << v.numero;
        memeZone += QTimeZone(Numeros()[v.numero].zone.toUtf8()).id() == QTimeZone(v.zone.toUtf8()).id();
    }
    ASSERT_GT(russes, 3000);
    EXPECT_GT(memeZone, russes * 97 / 100);
    EXPECT_EQ(NumeroDe("RU", "Surgut"), 9780);        // Khanty-Mansi, Yekaterinburg time
    EXPECT_EQ(NumeroDe("RU", "Vladivostok"), 9818);   // Primorye
    EXPECT_EQ(NumeroDe("RU", "Yakutsk"), 9822);       // Sakha
    EXPECT_EQ(NumeroDe("RU", "Moscow"), 9807);
    EXPECT_EQ(NumeroDe("RU", "Kemerovo"), 9793);      // "Kuzbass" in GeoNames
    EXPECT_EQ(NumeroDe("RU", "Birobidzhan"), 9777);   // Jewish Autonomous Oblast
}

// Mexico and Brazil have no whole-country row: their towns go to their own state.
TEST(VillesNumeros, MexicanAndBrazilianTownsAreUnderTheirState)
{
    EXPECT_EQ(NumeroDe("MX", "Mexico City"), 9564);
    EXPECT_EQ(NumeroDe("MX", "Guadalajara"), 9562);   // Jalisco
    EXPECT_EQ(NumeroDe("MX", "Monterrey"), 9568);     // Nuevo León
    EXPECT_EQ(NumeroDe("MX", "Reynosa"), 9577);       // Tamaulipas
    EXPECT_EQ(NumeroDe("BR", "São Paulo"), 9528);
    EXPECT_EQ(NumeroDe("BR", "Rio de Janeiro"), 9522);
    EXPECT_EQ(NumeroDe("BR", "Brasília"), 9507);
    for (const char* iso : {"MX", "BR"}) {
        QHash<int, int> parNumero;
        int total = 0;
        for (const Ville& v : Villes())
            if (v.iso == QLatin1String(iso)) {
                ++parNumero[v.numero];
                ++total;
            }
        for (auto it = parNumero.cbegin(); it != parNumero.cend(); ++it)
            EXPECT_LT(it.value(), total / 5) << iso << ' ' << it.key();   // no state takes them all
        EXPECT_GE(parNumero.size(), 27) << iso;
    }
}

TEST(VillesNumeros, PuertoRicoHasItsTowns)
{
    int n = 0;
    for (const Ville& v : Villes())
        if (v.iso == QStringLiteral("PR")) {
            ++n;
            EXPECT_EQ(v.numero, 9239) << v.nom.toStdString();
            EXPECT_EQ(v.zone, QStringLiteral("America/Puerto_Rico"));
        }
    EXPECT_GT(n, 100);
    EXPECT_EQ(NumeroDe("PR", "San Juan"), 9239);
}

}  // namespace

}  // namespace essai_villes_numeros

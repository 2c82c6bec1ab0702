// The coverage of the modules of the texts of two charts, in French, English, Italian and Spanish:
// the comparison (command 422, module ComparaisonVelmor) and the solar return (command 423, module
// RSVelmor). Every key their texts ask has its paragraph in each language's module, or is listed in
// datagen/modules/couverture/EnAttente.<Module>.tsv, a list that may only shrink.
//
// The keys asked come from the program's own text creation (every group chosen, factory options)
// on seeded random pairs of births, and from the builders on chart states chosen to reach every
// key: for the comparison every point of the second chart at each of the four endings (000, the
// sextile and trine class +++, the square 090 and the opposition 180) from every natal point; for
// the return every return house cusp in every sign and natal house, every point in every sign,
// return house and natal house, and the three aspect classes between every pair of points.
#include "CarteAnne.h"
#include "ProgrammeEssai.h"
#include "common/CouvertureModules.h"
#include "astro/Aspects.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/LangueTextes.h"
#include "options/Options.h"
#include "texts/Abreviations.h"
#include "texts/ConstructionNatale.h"
#include "texts/ConstructionsCartes.h"
#include "texts/CreationTexte.h"
#include "texts/DocumentTexte.h"
#include "texts/ModulesTexte.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <cstdio>
#include <random>

namespace essai_couverture_cartes {

namespace {

using CouvertureCartes = ProgrammeEssai;

constexpr double kDegre = 3.14159265358979323846 / 180.0;
const QStringList& kLangues = essai::kLanguesModules;

// The creation in memory and no window: what the run changes is put back at its end.
class SansFenetre {
public:
    SansFenetre()
        : m_afficher(GestionShowTextes::ServicesCreation.AfficherTexteGenere), m_local(DossierLocal),
          m_langue(LangueTextes) {
        GestionShowTextes::ServicesCreation.AfficherTexteGenere = nullptr;
        if (m_memoire.isValid()) DossierLocal = m_memoire.path() + u'/';
    }
    ~SansFenetre()
    {
        DossierLocal = m_local;
        LangueTextes = m_langue;
        GestionShowTextes::InitAbreviations(LangueTextes);
        GestionShowTextes::ServicesCreation.AfficherTexteGenere = m_afficher;
    }

private:
    decltype(GestionShowTextes::ServicesCreation.AfficherTexteGenere) m_afficher;
    QString m_local;
    int16_t m_langue;
    QTemporaryDir m_memoire{QStringLiteral("/dev/shm/velmor-couverture-XXXXXX")};
};

// The module of a command chosen as the text window chooses it, every group of its line chosen.
void ChoisirModule(int16_t commande)
{
    FamilleTextes = 1;
    CommandePrecedente = commande;
    CommandeCourante = commande;
    GestionShowTextes::ChoisirModuleParFamille(1);
    Fichiers[size_t(LigneChoixModule)] = QString(40, u'1');
}

void Naissance(std::mt19937& alea, size_t s) { essai::NaissanceAleatoire(alea, s, false); }

// The text of `commande` through the creation for `n` random charts, the languages in turn.
std::set<QString> ClefsAleatoires(int16_t commande, int n, const std::function<void(std::mt19937&)>& cartes)
{
    std::array<std::map<QString, QString>, 5> tables;
    for (int16_t l = 1; l <= 4; ++l) tables[size_t(l)] = essai::TableJetonsCouverture(l);
    std::mt19937 alea(uint32_t(20261216 + commande));
    std::set<QString> clefs;
    EssaiCartes::CarteAnne();
    for (int i = 0; i < n; ++i) {
        cartes(alea);
        LangueTextes = int16_t(1 + i % 4);
        ChoisirModule(commande);
        GestionShowTextes::InitAbreviations(LangueTextes);
        GestionRTF::InitDocument();
        GestionShowTextes::CreerTexte(14, QStringLiteral("Couverture"));
        essai::NoterClefsDocument(clefs, tables[size_t(LangueTextes)]);
    }
    return clefs;
}

void EquiMaisons(size_t slot, double ascendant)
{
    SystemeMaisonsSlot[slot] = 0;
    for (size_t h = 0; h < 12; ++h)
        CuspesSlot[slot][h] = std::fmod(ascendant + 30.0 * double(h) + 720.0, 360.0) * kDegre;
}

QString BlocComparaison(const QString& k)
{
    if (!k.contains(QChar(0x00b0))) return QStringLiteral("1 framework");
    if (k.endsWith(QStringLiteral("000"))) return QStringLiteral("2 conjunctions (000)");
    if (k.endsWith(QStringLiteral("+++"))) return QStringLiteral("3 sextiles and trines (+++)");
    if (k.endsWith(QStringLiteral("090"))) return QStringLiteral("4 squares (090)");
    if (k.endsWith(QStringLiteral("180"))) return QStringLiteral("5 oppositions (180)");
    return QStringLiteral("6 other");
}

QString BlocRevolution(const QString& k)
{
    static const QRegularExpression maisonNatale(QStringLiteral("^\\{M\\d+\\}\\^\\{M\\d+\\}°$")),
        maisonSigne(QStringLiteral("^\\{M\\d+\\}\\^\\{S\\d+\\}$")),
        pointNatal(QStringLiteral("^\\{P\\d+\\}\\^\\{M\\d+\\}°$")),
        pointRetour(QStringLiteral("^\\{P\\d+\\}\\^\\{M\\d+\\}\\^$")),
        pointSigne(QStringLiteral("^\\{P\\d+\\}\\^\\{S\\d+\\}$")),
        aspectNatal(QStringLiteral("^\\{P\\d+\\}\\^\\{P\\d+\\}°")),
        aspectRetour(QStringLiteral("^\\{P\\d+\\}\\^\\{P\\d+\\}\\^"));
    if (maisonNatale.match(k).hasMatch()) return QStringLiteral("2 return house cusp in a natal house");
    if (maisonSigne.match(k).hasMatch()) return QStringLiteral("3 return house cusp in a sign");
    if (pointNatal.match(k).hasMatch()) return QStringLiteral("4 return point in a natal house");
    if (pointRetour.match(k).hasMatch()) return QStringLiteral("5 return point in a return house");
    if (pointSigne.match(k).hasMatch()) return QStringLiteral("6 return point in a sign");
    if (aspectNatal.match(k).hasMatch()) return QStringLiteral("7 return point in aspect to a natal point");
    if (aspectRetour.match(k).hasMatch()) return QStringLiteral("8 two return points in aspect");
    return QStringLiteral("1 framework");
}

void Rapporter(const QString& module, const essai::BilanCouverture& b, size_t demandees)
{
    QString ligne = module + QStringLiteral(": %1 keys asked").arg(demandees);
    for (const QString& l : kLangues)
        ligne += QStringLiteral(", %1 %2 present %3 missing")
                     .arg(l)
                     .arg(b.presentes.count(l) ? b.presentes.at(l) : 0)
                     .arg(b.manquantes.count(l) ? b.manquantes.at(l) : 0);
    ligne += QStringLiteral(", %1 listed as pending").arg(b.listees);
    std::printf("%s\n", qPrintable(ligne));
}

}  // namespace

TEST_F(CouvertureCartes, EveryKeyOfTheComparisonHasItsParagraphOrIsListedAsPending)
{
    std::set<QString> aleatoires, etats;
    Executer([&](FrmPelwick&) {
        SansFenetre garde;
        // 200 pairs of births, the second chart entered in slot 1.
        aleatoires = ClefsAleatoires(422, 200, [](std::mt19937& a) {
            Naissance(a, 0);
            Naissance(a, 1);
        });
        // Every point of the second chart (slot 2) at one angle from every natal point (slot 0).
        LangueTextes = 1;
        const auto table = essai::TableJetonsCouverture(1);
        for (double angle : {0.0, 60.0, 90.0, 120.0, 180.0}) {
            ChoisirModule(422);
            CommandeCarte = 85;
            LongitudePoint[0].fill(10.0 * kDegre);
            LongitudePoint[2].fill((10.0 + angle) * kDegre);
            GestionRTF::InitDocument();
            GestionShowTextes::ClefsComparaison();
            essai::NoterClefsDocument(etats, table);
        }
    });
    QStringList manques;
    for (const QString& k : aleatoires)
        if (!etats.count(k) && k.contains(QChar(0x00b0))) manques << k;
    EXPECT_TRUE(manques.isEmpty()) << "aspect keys of the random births the chart states miss: "
                                   << qPrintable(manques.join(u'|'));
    // Reference: the Sun and the Moon of the two charts, the four endings of the comparison.
    for (const char* k : {"{P0}^{P0}°000", "{P0}^{P1}°+++", "{P1}^{P0}°090", "{P1}^{P1}°180"})
        EXPECT_TRUE(etats.count(QString::fromUtf8(k))) << k;
    // The ten planets of one chart against the ten of the other, each ending: 4 x 100 keys at least.
    std::map<QString, int> parFin;
    for (const QString& k : etats) ++parFin[BlocComparaison(k)];
    for (const auto& [bloc, n] : parFin)
        if (!bloc.startsWith(u'1')) { EXPECT_GE(n, 100) << qPrintable(bloc); }
    EXPECT_EQ(parFin.size(), 5u) << "the framework and the four endings, and no other kind of key";

    std::set<QString> demandees = etats;
    demandees.insert(aleatoires.begin(), aleatoires.end());
    const auto b = essai::VerifierCouverture(QStringLiteral("ComparaisonVelmor"), kLangues, demandees, BlocComparaison);
    Rapporter(QStringLiteral("ComparaisonVelmor"), b, demandees.size());
    EXPECT_TRUE(b.fautes.isEmpty()) << b.fautes.size() << " faults:\n" << qPrintable(b.fautes.mid(0, 40).join(u'\n'));
}

TEST_F(CouvertureCartes, EveryKeyOfTheSolarReturnHasItsParagraphOrIsListedAsPending)
{
    std::set<QString> aleatoires, etats;
    Executer([&](FrmPelwick&) {
        SansFenetre garde;
        // 200 births, each with a return between one and eighty years later (the year in slot 1).
        aleatoires = ClefsAleatoires(423, 200, [](std::mt19937& a) {
            Naissance(a, 0);
            std::uniform_real_distribution<double> annees(1.0, 80.0);
            JourJulienSlot[1] = JourJulienSlot[0] + 365.25 * annees(a);
            LatitudeLieuSlot[1] = LatitudeLieuSlot[0];
            LongitudeLieuSlot[1] = LongitudeLieuSlot[0];
        });
        LangueTextes = 1;
        const auto table = essai::TableJetonsCouverture(1);
        auto construire = [&] {
            ChoisirModule(423);
            CommandeCarte = 83;
            GestionRTF::InitDocument();
            GestionShowTextes::ClefsRevolution();
            essai::NoterClefsDocument(etats, table);
        };
        // Houses and signs: the return's houses from 0 degrees of sign a, the natal houses from 10
        // degrees of sign b, every return point at 15 degrees of sign a + b (return house b + 1,
        // natal house a + 1); no aspect between the charts.
        for (int a = 0; a < 12; ++a) {
            for (int b = 0; b < 12; ++b) {
                EquiMaisons(2, 30.0 * a);
                EquiMaisons(0, 30.0 * b + 10.0);
                LongitudePoint[2].fill(std::fmod(30.0 * (a + b) + 15.0, 360.0) * kDegre);
                LongitudePoint[0].fill(std::fmod(30.0 * (a + b) + 15.0 + 45.0, 360.0) * kDegre);
                construire();
            }
        }
        // The aspect classes: the return points at an angle from the natal points, then two
        // groups of return points at an angle from each other (a group by one bit of the point's
        // number, so that every pair is split by one of the five bits).
        EquiMaisons(2, 0.0);
        EquiMaisons(0, 0.0);
        for (double angle : {0.0, 90.0, 120.0}) {
            LongitudePoint[0].fill(10.0 * kDegre);
            LongitudePoint[2].fill((10.0 + angle) * kDegre);
            construire();
            for (int bit = 0; bit < 5; ++bit) {
                LongitudePoint[0].fill(200.0 * kDegre);
                for (size_t p = 0; p < LongitudePoint[2].size(); ++p)
                    LongitudePoint[2][p] = (((p >> bit) & 1) ? 10.0 + angle : 10.0) * kDegre;
                construire();
            }
        }
    });
    QStringList manques;
    for (const QString& k : aleatoires)
        if (!etats.count(k) && BlocRevolution(k) != QStringLiteral("1 framework")) manques << k;
    EXPECT_TRUE(manques.isEmpty()) << "keys of the random returns the chart states miss: "
                                   << qPrintable(manques.join(u'|'));
    std::map<QString, int> parBloc;
    for (const QString& k : etats) ++parBloc[BlocRevolution(k)];
    // 12 cusps x 12 natal houses, 12 cusps x 12 signs; for every point 12 natal houses, 12 return
    // houses and 12 signs.
    EXPECT_EQ(parBloc[QStringLiteral("2 return house cusp in a natal house")], 144);
    EXPECT_EQ(parBloc[QStringLiteral("3 return house cusp in a sign")], 144);
    const int points = parBloc[QStringLiteral("6 return point in a sign")] / 12;
    EXPECT_GE(points, 12) << "the planets, the node and the Moon's apogee at least";
    EXPECT_EQ(parBloc[QStringLiteral("4 return point in a natal house")], 12 * points);
    EXPECT_EQ(parBloc[QStringLiteral("5 return point in a return house")] % 12, 0);
    for (const char* k : {"{M1}^{M4}°", "{M1}^{S1}", "{P0}^{M4}°", "{P0}^{M1}^", "{P0}^{S1}", "{P0}^{P0}°000",
                          "{P0}^{P1}°+++", "{P0}^{P4}°---", "{P0}^{P4}^---", "{P0}^{P1}^000", "{P1}^{P2}^+++"})
        EXPECT_TRUE(etats.count(QString::fromUtf8(k))) << k;

    std::set<QString> demandees = etats;
    demandees.insert(aleatoires.begin(), aleatoires.end());
    const auto b = essai::VerifierCouverture(QStringLiteral("RSVelmor"), kLangues, demandees, BlocRevolution);
    Rapporter(QStringLiteral("RSVelmor"), b, demandees.size());
    EXPECT_TRUE(b.fautes.isEmpty()) << b.fautes.size() << " faults:\n" << qPrintable(b.fautes.mid(0, 40).join(u'\n'));
}

}  // namespace essai_couverture_cartes

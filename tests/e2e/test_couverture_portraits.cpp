// The coverage of the portraits' modules, in French, English, Italian and Spanish: the author
// portrait TlmTxt (family 0: the natal sections, the three forecast sections, the couple and the
// solar return) and the children's portrait EnfTxt (family 7, its fourteen parts). Every key
// their texts ask has its paragraph in each language's module, or is listed in
// datagen/modules/couverture/EnAttente.<Module>.tsv, a list that may only shrink.
//
// The keys asked come from the program's own text creation (every group or part chosen, factory
// options) on seeded random births of both sexes, the second chart (the forecast's day and the
// partner of the couple) between one and eighty years after the birth, and, for the author
// portrait, the frame keys its rich text reads: the header of each kind of text, shown and
// printed, and the line of a forecast without transits.
#include "ProgrammeEssai.h"
#include "common/CouvertureModules.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/LangueTextes.h"
#include "texts/Abreviations.h"
#include "texts/CreationTexte.h"
#include "texts/DocumentTexte.h"
#include "texts/ModulesTexte.h"
#include "texts/PortraitTelmane.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <cstdio>
#include <random>

namespace essai_couverture_portraits {

namespace {

using CouverturePortraits = ProgrammeEssai;

const QStringList& kLangues = essai::kLanguesModules;

void Naissance(std::mt19937& alea, size_t s) { essai::NaissanceAleatoire(alea, s, true); }

// The text of family `famille` through the creation on `n` random births, each in the four
// languages; the keys of every section of the document, by language. (The children's portrait
// writes some codes in French whatever the language, "SOL " + the sign's code: the keys of each
// language are checked against that language's module.)
std::map<QString, std::set<QString>> ClefsPortraits(int16_t famille, int n)
{
    const auto afficher = GestionShowTextes::ServicesCreation.AfficherTexteGenere;
    GestionShowTextes::ServicesCreation.AfficherTexteGenere = nullptr;
    const QString local = DossierLocal;
    const int16_t langue = LangueTextes;
    QTemporaryDir memoire(QStringLiteral("/dev/shm/velmor-couverture-XXXXXX"));
    if (memoire.isValid()) DossierLocal = memoire.path() + u'/';
    std::array<std::map<QString, QString>, 5> tables;
    for (int16_t l = 1; l <= 4; ++l) tables[size_t(l)] = essai::TableJetonsCouverture(l);
    std::mt19937 alea(uint32_t(20261216 + famille));
    std::uniform_real_distribution<double> annees(1.0, 80.0);
    std::map<QString, std::set<QString>> clefs;
    for (int i = 0; i < n; ++i) {
        Naissance(alea, 0);
        Naissance(alea, 1);
        JourJulienSlot[1] = JourJulienSlot[0] + 365.25 * annees(alea);
        const double jour1 = JourJulienSlot[1];
        for (int16_t l = 1; l <= 4; ++l) {
            JourJulienSlot[1] = jour1;
            LangueTextes = l;
            FamilleTextes = famille;
            CommandePrecedente = 421;
            CommandeCourante = 421;
            GestionShowTextes::ChoisirModuleParFamille(famille);
            Fichiers[size_t(LigneChoixModule)] = QString(famille == 0 ? 11 : 14, u'1');
            GestionShowTextes::InitAbreviations(LangueTextes);
            GestionRTF::InitDocument();
            GestionShowTextes::CreerTexte(14, QStringLiteral("Couverture"));
            essai::NoterClefsDocument(clefs[kLangues[l - 1]], tables[size_t(l)], true);
        }
    }
    DossierLocal = local;
    LangueTextes = langue;
    GestionShowTextes::InitAbreviations(LangueTextes);
    GestionShowTextes::ServicesCreation.AfficherTexteGenere = afficher;
    return clefs;
}

constexpr double kDegre = 3.14159265358979323846 / 180.0;

void Placer(size_t slot, int16_t premier, int16_t dernier, double degres)
{
    for (int16_t p = premier; p <= dernier; ++p)
        LongitudePoint[slot][size_t(p)] = std::fmod(degres + 720.0, 360.0) * kDegre;
}

void EquiMaisons(size_t slot, double ascendant)
{
    SystemeMaisonsSlot[slot] = 0;
    for (size_t h = 0; h < 12; ++h)
        CuspesSlot[slot][h] = std::fmod(ascendant + 30.0 * double(h) + 720.0, 360.0) * kDegre;
}

// The author portrait's builders on chart states of the test, in French: for each natal section
// its planet in every sign with every other point at each aspect angle, the Ascendant in every
// sign and near both edges; every transiting planet at each angle from every natal point; the
// partners' planets at each angle, the natal Ascendant in every sign (its seventh house's ruler
// changes); the return's Ascendant and planets in every natal and return house and sign.
std::set<QString> EtatsPortraitAuteur()
{
    LangueTextes = 1;
    const auto table = essai::TableJetonsCouverture(1);
    std::set<QString> etats;
    FamilleTextes = 0;
    const double angles[] = {0.0, 60.0, 90.0, 120.0, 180.0};
    auto construire = [&](const std::function<void()>& faire) {
        GestionRTF::InitDocument();
        TelmaneForvic::DebuterPortrait();
        faire();
        TelmaneForvic::TerminerPortrait();
        essai::NoterClefsDocument(etats, table, true);
    };
    SlotCourant = 0;
    for (int16_t n = 0; n <= 5; ++n) {
        const int16_t planete = n <= 1 ? 0 : n == 5 ? 4 : int16_t(n - 1);
        for (int s = 0; s < 12; ++s) {
            for (double angle : angles) {
                for (double bord : {15.0, 0.5, 29.5}) {
                    if (bord != 15.0 && (n != 1 || angle != 0.0)) continue;
                    Placer(0, 0, 20, 30.0 * s + 15.0 + angle);
                    Placer(0, planete, planete, 30.0 * s + 15.0);
                    Placer(0, 20, 20, 30.0 * s + bord);
                    EquiMaisons(0, 30.0 * s + bord);
                    construire([n] { TelmaneForvic::SectionNatale(n); });
                }
            }
        }
    }
    // The dominant and prominent planets of sections 0 and 5, each planet in turn the strongest
    // (and the next one second), every planet in the house and sign of its own number.
    {
        const auto forces = TelmaneForvic::ServicesPortrait.ForcesSelonMethode;
        for (int16_t fort = 0; fort <= 9; ++fort) {
            TelmaneForvic::ServicesPortrait.ForcesSelonMethode = [fort](int16_t) {
                TelmaneForvic::ForcesPlanetes f;
                f.fill(TelmaneForvic::kSansForce);
                for (int16_t p = 0; p <= 9; ++p)
                    f[size_t(p)] = float((p - fort + 10) % 10 == 0 ? 30 : (p - fort + 10) % 10 == 1 ? 20 : 1);
                return f;
            };
            EquiMaisons(0, 0.0);
            Placer(0, 0, 20, 5.0);
            for (int16_t p = 0; p <= 9; ++p) Placer(0, p, p, 30.0 * p + 15.0);
            for (int16_t n : {0, 5}) construire([n] { TelmaneForvic::SectionNatale(n); });
        }
        TelmaneForvic::ServicesPortrait.ForcesSelonMethode = forces;
    }
    // One transiting or partner planet at a time, the others at 30 degrees (no aspect of the
    // portrait), so that a section never holds more keys than it has room for.
    for (int16_t t = 0; t <= 9; ++t) {
        for (double angle : angles) {
            Placer(0, 0, 20, 100.0);
            EquiMaisons(0, 100.0);
            Placer(1, 0, 20, 130.0);
            Placer(1, t, t, 100.0 + angle);
            VitessePoint[1].fill(1.0);
            construire([] { TelmaneForvic::SectionsPrevisions(1.2f); });
            for (int s = 0; s < 12; ++s) {
                Placer(0, 0, 20, 30.0 * s + 15.0);
                EquiMaisons(0, 30.0 * s + 15.0);
                Placer(1, 0, 20, 30.0 * s + 45.0);
                Placer(1, t, t, 30.0 * s + 15.0 + angle);
                construire([] { TelmaneForvic::SectionCouple(1.0f); });
            }
        }
    }
    for (int a = 0; a < 12; ++a) {
        for (int b = 0; b < 12; ++b) {
            EquiMaisons(0, 30.0 * b + 10.0);
            EquiMaisons(2, 30.0 * a);
            Placer(2, 0, 20, 30.0 * (a + b) + 15.0);
            construire([] { TelmaneForvic::SectionRevolutionSolaire(); });
        }
    }
    return etats;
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

void Verifier(const QString& module, const std::map<QString, std::set<QString>>& demandees)
{
    const auto b = essai::VerifierCouverture(module, kLangues, demandees, essai::FormeClef);
    std::set<QString> toutes;
    for (const auto& [l, c] : demandees) toutes.insert(c.begin(), c.end());
    Rapporter(module, b, toutes.size());
    EXPECT_TRUE(b.fautes.isEmpty()) << b.fautes.size() << " faults:\n" << qPrintable(b.fautes.mid(0, 40).join(u'\n'));
}

}  // namespace

TEST_F(CouverturePortraits, EveryKeyOfTheAuthorPortraitHasItsParagraphOrIsListedAsPending)
{
    std::map<QString, std::set<QString>> parLangue;
    std::set<QString> etats;
    Executer([&](FrmPelwick&) {
        parLangue = ClefsPortraits(0, 200);
        EXPECT_EQ(NomModuleTexte, QStringLiteral("TlmTxt"));
        etats = EtatsPortraitAuteur();
        GestionShowTextes::InitAbreviations(LangueTextes);
    });
    // The author portrait's keys are the language's codes: the same keys in tokens everywhere.
    ASSERT_EQ(parLangue.size(), 4u);
    for (const auto& [l, c] : parLangue) EXPECT_EQ(c, parLangue.at(QStringLiteral("FR"))) << qPrintable(l);
    // The chart states reach every key the random births reached (the separator excepted: the
    // creation writes it between two sections).
    QStringList manques;
    for (const QString& k : parLangue[QStringLiteral("FR")])
        if (!etats.count(k) && k != QStringLiteral("SEP<CR>")) manques << k;
    EXPECT_TRUE(manques.isEmpty()) << "keys of the random births the chart states miss: "
                                   << qPrintable(manques.join(u'|'));
    EXPECT_GT(etats.size(), parLangue[QStringLiteral("FR")].size());
    for (auto& [l, c] : parLangue) c.insert(etats.begin(), etats.end());
    std::set<QString>& clefs = parLangue[QStringLiteral("FR")];
    // Keys of every section (references: the portrait's sections as its builder writes them).
    for (const char* k : {"INT DOMIN1", "INT DOMIN2", "INTRO {P20}", "SEP<CR>", "INTRO {P0}", "INTRO {P1}", "INTRO PLA",
                          "INTRO MAI", "INTRO SIG", "INTRO ASP", "RS:INTRO", "RS:{P0}^{M10}^"})
        EXPECT_TRUE(clefs.count(QString::fromUtf8(k))) << k;
    int signesSoleil = 0, transits = 0, couple = 0;
    for (const QString& k : clefs) {
        if (QRegularExpression(QStringLiteral("^\\{P0\\} \\{S\\d+\\}$")).match(k).hasMatch()) ++signesSoleil;
        if (QRegularExpression(QStringLiteral("^\\{P\\d+\\}\\^\\{P\\d+\\}°")).match(k).hasMatch()) ++transits;
        if (QRegularExpression(QStringLiteral("^\\{P\\d+\\}°\\{P\\d+\\}\\^")).match(k).hasMatch()) ++couple;
    }
    EXPECT_EQ(signesSoleil, 12);
    EXPECT_GT(transits, 100) << "the forecast sections' transits";
    EXPECT_GT(couple, 50) << "the couple section's aspects";
    // The frame keys the rich text reads: the header of each kind, shown and printed, and the
    // forecast without transits.
    for (const char* k :
         {"NATAL", "PREVISION", "COMPAR", "REVSOL", "NATPRINT", "PREVPRINT", "COMPPRINT", "NOTEXTE", "INTRO"})
        for (auto& [l, c] : parLangue) c.insert(QLatin1String(k));
    Verifier(QStringLiteral("TlmTxt"), parLangue);
}

TEST_F(CouverturePortraits, EveryKeyOfTheChildrensPortraitHasItsParagraphOrIsListedAsPending)
{
    std::map<QString, std::set<QString>> parLangue;
    Executer([&](FrmPelwick&) {
        parLangue = ClefsPortraits(7, 200);
        EXPECT_EQ(NomModuleTexte, QStringLiteral("EnfTxt"));
    });
    ASSERT_EQ(parLangue.size(), 4u);
    const std::set<QString>& clefs = parLangue[QStringLiteral("FR")];
    // The Sun in each sign, for both sexes and the general form.
    int gen = 0, f = 0, m = 0;
    for (const QString& k : clefs) {
        if (!QRegularExpression(QStringLiteral("^\\{P0\\} \\{S\\d+\\} ")).match(k).hasMatch()) continue;
        gen += k.endsWith(QStringLiteral(" GEN"));
        f += k.endsWith(QStringLiteral(" F"));
        m += k.endsWith(QStringLiteral(" M"));
    }
    EXPECT_GE(gen, 12);
    EXPECT_GE(f, 10) << "no second Sun key in Taurus and Virgo";
    EXPECT_GE(m, 10);
    Verifier(QStringLiteral("EnfTxt"), parLangue);
}

}  // namespace essai_couverture_portraits

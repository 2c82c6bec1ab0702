// The coverage of the study engine's modules: VzoNat (the natal study, command 438), VzoCmp (the
// couple study, 466) and VzoDat (the dated forecasts, 437). Their keys are the study's fixed codes,
// the same in every language ("SOL TAU", "F LUN M04", "AMO ASC SOL +++ 01"); every key the study
// asks has its paragraph in each language's module, or is listed in
// datagen/modules/couverture/EnAttente.<Module>.tsv, a list that may only shrink.
//
// The keys asked come from the study engine as the text creation runs it (the module chosen for
// the command, the study's options line, every section chosen), on seeded random births of both
// sexes, for every kind of study of the command: shown and printed, the simple and the complete
// natal study, the three couple studies, the four forecast modes and the three domains.
#include "ProgrammeEssai.h"
#include "common/CouvertureModules.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/LangueTextes.h"
#include "texts/Abreviations.h"
#include "texts/DocumentTexte.h"
#include "texts/EtudeFiches.h"
#include "texts/EtudePilote.h"
#include "texts/ModulesTexte.h"

#include <QRegularExpression>

#include <cstdio>
#include <random>

namespace essai_couverture_etudes {

namespace {

using CouvertureEtudes = ProgrammeEssai;

const QStringList& kLangues = essai::kLanguesModules;

void Naissance(std::mt19937& alea, size_t s) { essai::NaissanceAleatoire(alea, s, true); }

// The keys of the study just written: the text cards ("_KEY", "_KEY|tags", and "_KEY~aabb" whose
// two sign numbers become the tags |S1| and |S2|), as the module is read.
void NoterCartes(std::set<QString>& clefs)
{
    if (!DocumentTexte.Dimensionne()) return;
    for (int i = 1; i <= DocumentTexte.NbClefs[0]; ++i) {
        const QString c = DocumentTexte.Clefs[0].value(i);
        if (c.startsWith(u'_')) clefs.insert(c.mid(1).section(u'|', 0, 0).section(u'~', 0, 0).trimmed());
    }
}

// The study of `commande` with the options line `ligne`, shown (14) or printed (15), on `n`
// random births.
void Etudes(std::set<QString>& clefs, int16_t commande, const QString& ligne, int16_t sortie, int n, std::mt19937& alea)
{
    for (int i = 0; i < n; ++i) {
        Naissance(alea, 0);
        Naissance(alea, 1);
        if (commande == 437) {
            // The forecast starts within 80 years of the birth.
            std::uniform_real_distribution<double> annees(1.0, 80.0);
            JourJulienSlot[1] = JourJulienSlot[0] + 365.25 * annees(alea);
        }
        FamilleTextes = 4;
        CommandePrecedente = commande;
        CommandeCourante = commande;
        GestionShowTextes::ChoisirModuleParFamille(4);
        Fichiers[size_t(LigneChoixModule)] = ligne;
        GestionRTF::InitDocument();
        ZV::GenererEtude(sortie);
        NoterCartes(clefs);
    }
}

// The block of a key in the writers' list: its shape, the French codes read as points, signs and
// houses ("SEX SOL LUN +++" is in the block "SEX P P +++").
QString Bloc(const QString& k)
{
    static const auto table = [] {
        const int16_t langue = LangueTextes;
        auto t = essai::TableJetonsCouverture(1);
        GestionShowTextes::InitAbreviations(langue, true);
        return t;
    }();
    return essai::FormeClef(essai::ClefEnJetons(k, table));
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

void Verifier(const QString& module, const std::set<QString>& demandees)
{
    const auto b = essai::VerifierCouverture(module, kLangues, demandees, Bloc, false);
    Rapporter(module, b, demandees.size());
    EXPECT_TRUE(b.fautes.isEmpty()) << b.fautes.size() << " faults:\n" << qPrintable(b.fautes.mid(0, 40).join(u'\n'));
}

}  // namespace

TEST_F(CouvertureEtudes, EveryKeyOfTheNatalStudyHasItsParagraphOrIsListedAsPending)
{
    std::set<QString> clefs;
    Executer([&](FrmPelwick&) {
        std::mt19937 alea(438);
        // The simple study and the complete one, shown and printed, every section chosen.
        for (const char* ligne : {"1011111111", "1111111111"})
            for (int16_t sortie : {14, 15}) Etudes(clefs, 438, QString::fromLatin1(ligne), sortie, 250, alea);
        EXPECT_EQ(NomModuleTexte, QStringLiteral("VzoNat"));
    });
    // Reference keys: a dominant, the Sun in a sign, the introductions of the study's sections.
    for (const char* k : {"INTRO DOM", "INTRO ASPECTS", "INTRO ASC", "INTRO MC."})
        EXPECT_TRUE(clefs.count(QLatin1String(k))) << k;
    int soleils = 0;
    for (const QString& k : clefs)
        if (QRegularExpression(QStringLiteral("^SOL [A-Z]{3}$")).match(k).hasMatch() &&
            !k.endsWith(QStringLiteral("DOM")))
            ++soleils;
    EXPECT_EQ(soleils, 12) << "the Sun in each of the twelve signs over the random births";
    // The complete study's titles: the Sun and rising signs, the Moon and Midheaven signs, given
    // to one paragraph each as tags.
    for (const char* k : {"TITID1", "TITID2"}) EXPECT_TRUE(clefs.count(QLatin1String(k))) << k;
    for (const QString& k : clefs) EXPECT_FALSE(k.contains(u'~')) << qPrintable(k);
    Verifier(QStringLiteral("VzoNat"), clefs);
}

TEST_F(CouvertureEtudes, EveryKeyOfTheCoupleStudyHasItsParagraphOrIsListedAsPending)
{
    std::set<QString> clefs;
    Executer([&](FrmPelwick&) {
        std::mt19937 alea(466);
        for (const char* ligne : {"00", "01", "02"})
            for (int16_t sortie : {14, 15}) Etudes(clefs, 466, QString::fromLatin1(ligne), sortie, 250, alea);
        EXPECT_EQ(NomModuleTexte, QStringLiteral("VzoCmp"));
    });
    for (const char* k : {"INTRO CAL", "FINAL"}) EXPECT_TRUE(clefs.count(QLatin1String(k))) << k;
    Verifier(QStringLiteral("VzoCmp"), clefs);
}

TEST_F(CouvertureEtudes, EveryKeyOfTheDatedForecastHasItsParagraphOrIsListedAsPending)
{
    std::set<QString> clefs;
    Executer([&](FrmPelwick&) {
        std::mt19937 alea(437);
        // The four modes (the month, one day, 31 days, the year), the three domains together.
        for (const char* ligne : {"00111", "01111", "02111", "03111"})
            Etudes(clefs, 437, QString::fromLatin1(ligne), 14, ligne[1] == '2' ? 30 : 150, alea);
        EXPECT_EQ(NomModuleTexte, QStringLiteral("VzoDat"));
    });
    for (const char* k : {"AMOUR", "PROFE", "SANTE"}) EXPECT_TRUE(clefs.count(QLatin1String(k))) << k;
    // Every variant of every transit of the three domains: the domain, the transiting and the
    // natal point in the study's codes, the grade, and the variant number from 01 to the number
    // of variants the study gives that transit (the "no transit" text has four). The random
    // forecasts ask no other transit key.
    static const char* const kPoints[] = {"SOL", "LUN", "MER", "VEN", "MAR", "JUP",
                                          "SAT", "URA", "NEP", "PLU", "ASC", "MC."};
    std::set<QString> variantes;
    for (const char* domaine : {"AMO", "SAN", "PRO"})
        for (const char* a : kPoints)
            for (const char* b : kPoints)
                for (const char* grade : {"+++", "---"}) {
                    const QString k =
                        QStringLiteral("%1 %2 %3 %4")
                            .arg(QLatin1String(domaine), QLatin1String(a), QLatin1String(b), QLatin1String(grade));
                    for (int v = 1; v <= ZvFiche::GetDatesVariantesMax(u'_' + k); ++v)
                        variantes.insert(k + u' ' + QString::number(v).rightJustified(2, u'0'));
                }
    for (int v = 1; v <= ZvFiche::GetDatesVariantesMax(QStringLiteral("_AUCUNTEXTE")); ++v)
        variantes.insert(QStringLiteral("AUCUNTEXTE ") + QString::number(v).rightJustified(2, u'0'));
    EXPECT_EQ(variantes.count(QStringLiteral("AUCUNTEXTE 04")), 1u);
    EXPECT_GT(variantes.size(), 1000u);
    QStringList horsTables;
    for (const QString& k : clefs)
        if ((k.startsWith(QStringLiteral("AMO ")) || k.startsWith(QStringLiteral("SAN ")) ||
             k.startsWith(QStringLiteral("PRO ")) || k.startsWith(QStringLiteral("AUCUNTEXTE"))) &&
            !variantes.count(k))
            horsTables << k;
    EXPECT_TRUE(horsTables.isEmpty()) << qPrintable(horsTables.join(u'|'));
    clefs.insert(variantes.begin(), variantes.end());
    Verifier(QStringLiteral("VzoDat"), clefs);
}

}  // namespace essai_couverture_etudes

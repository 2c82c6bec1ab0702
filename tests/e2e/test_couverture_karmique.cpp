// The coverage of the karmic study's module PldTxt (text family 6): every key the study asks has
// its paragraph in each language's module, or is listed in
// datagen/modules/couverture/EnAttente.PldTxt.tsv, a list that may only shrink.
//
// The keys asked: the natal part's keys (datagen/modules/couverture/ClefsPldTxt.txt, which the
// study's own test holds to what it can ask), the forecast's event keys as the program's date
// searches write them ("PRV " + the progressed point, the natal point and the angle; "DIR " for the
// directions), run by the study on seeded random births in each language, and the header that the
// text generation reads when a study is printed (text 4183 of the language). The forecast's searches
// (529, the slow planets' transits to the nodes, and 530, the directions to them) are the program's
// own, through its installers.
#include "ProgrammeEssai.h"
#include "common/CouvertureModules.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/LangueTextes.h"
#include "core/Ressources.h"
#include "texts/Abreviations.h"
#include "texts/DocumentTexte.h"
#include "texts/EtudeKarmique.h"
#include "texts/ModulesTexte.h"

#include <QRegularExpression>
#include <QSaveFile>

#include <cstdio>
#include <random>

namespace essai_couverture_karmique {

namespace {

using CouvertureKarmique = ProgrammeEssai;

const QStringList& kLangues = essai::kLanguesModules;

// The keys of the natal part, as listed for the writers.
std::set<QString> ClefsNatales()
{
    std::set<QString> r;
    const QByteArray f =
        essai::LireFichierCouverture(QStringLiteral(VELMOR_SOURCE_DIR "/datagen/modules/couverture/ClefsPldTxt.txt"));
    for (const QByteArray& l : f.split('\n')) {
        const QString k = QString::fromUtf8(l).trimmed();
        if (!k.isEmpty() && !k.startsWith(u'#') && !k.startsWith(QStringLiteral("PRV ")) &&
            !k.startsWith(QStringLiteral("DIR ")) && k != QStringLiteral("DONNEES"))
            r.insert(k);
    }
    return r;
}

// The forecast of the study (progressions and directions) printed for `n` random births whose
// forecast starts within 80 years of the birth, in the language `langue`: the event keys in tokens.
void Previsions(std::set<QString>& clefs, int16_t langue, int n, std::mt19937& alea)
{
    LangueTextes = langue;
    const auto table = essai::TableJetonsCouverture(langue);
    std::uniform_real_distribution<double> annees(1.0, 80.0);
    for (int i = 0; i < n; ++i) {
        essai::NaissanceAleatoire(alea, 0, true);
        essai::NaissanceAleatoire(alea, 1, true);
        JourJulienSlot[1] = JourJulienSlot[0] + 365.25 * annees(alea);
        LatitudeLieuSlot[1] = LatitudeLieuSlot[0];
        LongitudeLieuSlot[1] = LongitudeLieuSlot[0];
        FamilleTextes = 6;
        CommandePrecedente = CommandeCourante = 468;
        GestionShowTextes::ChoisirModuleParFamille(6);
        GestionShowTextes::InitAbreviations(langue);
        GestionRTF::InitDocument();
        Pellador::DebutEtude(1, Pellador::kCodeImprime, QString(16, u'1'));
        Pellador::GenererProgressions(Pellador::kCodeImprime);
        Pellador::GenererDirections(Pellador::kCodeImprime);
        Pellador::DebutEtude(0, 0, QString());
        std::set<QString> document;
        essai::NoterClefsDocument(document, table, true);
        for (const QString& k : document)
            if ((k.startsWith(QStringLiteral("PRV ")) || k.startsWith(QStringLiteral("DIR "))) &&
                !k.contains(QStringLiteral(" NLU INT")))
                clefs.insert(k);
    }
}

QString Bloc(const QString& k) { return essai::FormeClef(k); }

}  // namespace

TEST_F(CouvertureKarmique, EveryKeyOfTheKarmicStudyHasItsParagraphOrIsListedAsPending)
{
    const std::set<QString> natales = ClefsNatales();
    ASSERT_GT(natales.size(), 150u);
    std::map<QString, std::set<QString>> demandees;
    std::set<QString> evenements;
    Executer([&](FrmPelwick&) {
        std::mt19937 alea(468);
        for (int16_t l = 1; l <= 4; ++l) {
            std::set<QString>& d = demandees[kLangues[l - 1]];
            std::set<QString> prevision;
            Previsions(prevision, l, 200, alea);
            evenements.insert(prevision.begin(), prevision.end());
            // The natal keys' fixed words "NLN" and "NLS" are the node's codes in some languages: read
            // as the module's keys are read.
            const auto table = essai::TableJetonsCouverture(l);
            for (const QString& k : natales) d.insert(essai::ClefEnJetons(k, table));
            d.insert(prevision.begin(), prevision.end());
            // The header of a printed study, read by the text generation in the language's word.
            d.insert(Ressources::Texte(4183));
        }
        LangueTextes = LangueCourante;
        GestionShowTextes::InitAbreviations(LangueTextes);
    });
    // The progressions reach the nodes and the directions start from them: both kinds are met.
    const auto compter = [&](const char* debut) {
        return std::count_if(evenements.begin(), evenements.end(),
                             [&](const QString& k) { return k.startsWith(QLatin1String(debut)); });
    };
    EXPECT_GT(compter("PRV "), 10);
    EXPECT_GT(compter("DIR "), 5);
    // With VELMOR_COUVERTURE_MODULES=<folder> the run writes the forecast's keys there for the
    // writers (ClefsPldTxtPrevision.txt) beside the pending list; the natal list is the study's own.
    if (const QByteArray dossier = qgetenv("VELMOR_COUVERTURE_MODULES"); !dossier.isEmpty()) {
        QString liste = QStringLiteral(
            "# The forecast's event keys of the PldTxt texts met on the seeded births of the coverage test,\n"
            "# one a line, in the tokens of the sources; the kinds are explained in Clefs.md.\n\n");
        for (const QString& k : evenements) liste += k + u'\n';
        QSaveFile f(QString::fromLocal8Bit(dossier) + QStringLiteral("/ClefsPldTxtPrevision.txt"));
        if (f.open(QIODevice::WriteOnly)) {
            f.write(liste.toUtf8());
            f.commit();
        }
    }
    const auto b = essai::VerifierCouverture(QStringLiteral("PldTxt"), kLangues, demandees, Bloc, true, false);
    QString ligne = QStringLiteral("PldTxt: %1 forecast keys").arg(evenements.size());
    for (const QString& l : kLangues)
        ligne += QStringLiteral(", %1 %2 present %3 missing")
                     .arg(l)
                     .arg(b.presentes.count(l) ? b.presentes.at(l) : 0)
                     .arg(b.manquantes.count(l) ? b.manquantes.at(l) : 0);
    std::printf("%s, %d listed as pending\n", qPrintable(ligne), b.listees);
    EXPECT_TRUE(b.fautes.isEmpty()) << b.fautes.size() << " faults:\n" << qPrintable(b.fautes.mid(0, 40).join(u'\n'));
}

}  // namespace essai_couverture_karmique

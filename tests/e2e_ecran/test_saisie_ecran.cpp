// The chart entry form as a new user meets it on the smallest desktop the program supports
// (1366 x 768), in each interface language: opened from its menu item, every caption of the form
// is drawn whole (its text fits the room its label has), the line of the universal time stands
// clear of the zone's caption and shows its minutes, the sex title stands clear of its buttons,
// and the form opens without a notice that the usual country is unknown.
#include "ParcoursFenetres.h"

#include "charts/SaisieNiveaux.h"
#include "charts/forms/FrmSaisie9.h"
#include "core/Ressources.h"
#include "e2e/MenusEssai.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>
#include <QTest>

namespace essai_saisie_ecran {

namespace {

using namespace parcours;

// An interface language and the time zone of the user's computer.
struct Poste {
    const char* langue;
    const char* zone;
};
void PrintTo(const Poste& p, std::ostream* os) { *os << p.langue << " " << p.zone; }

class SaisieEcran : public ProgrammeEssai, public ::testing::WithParamInterface<Poste> {
protected:
    void SetUp() override
    {
        ProgrammeEssai::SetUp();
        m_tz = qgetenv("TZ");
        m_tzDefini = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", GetParam().zone);
    }
    void TearDown() override
    {
        if (m_tzDefini) qputenv("TZ", m_tz);
        else qunsetenv("TZ");
        ProgrammeEssai::TearDown();
    }
    QByteArray m_tz;
    bool m_tzDefini = false;

    // One run in the language of the parameter; `voir` is called on the entry form once it is up,
    // then the form is cancelled.
    void OuvrirSaisie(const std::function<void(FenetreSaisie&)>& voir, const QString& ligne = {})
    {
        bool vue = false;
        QTemporaryDir temp(QDir::tempPath() + QStringLiteral("/Velmor11-XXXXXX"));
        PreparerProgramme(temp, {QStringLiteral("/") + QString::fromLatin1(GetParam().langue)});
        if (!ligne.isEmpty()) ThemeDuDemarrage(ligne);
        {
            FrmPelwick fenetre;
            FenetreDemarrage services = fenetre.ServicesDemarrage();
            ASSERT_TRUE(Demarrage::Demarrer(services));
            fenetre.show();
            SaisieFenetres::AvantAffichage = [&](FenetreSaisie& f) {
                QTimer::singleShot(50, &f, [&] {
                    vue = true;
                    QApplication::processEvents();
                    if (!ligne.isEmpty()) {
                        // The chart of the previous run brought back into the natal level, as
                        // the user does with "Display the last entered chart again".
                        QLabel* ancien =
                            f.Colonne(0) ? f.Colonne(0)->findChild<QLabel*>(QStringLiteral("LibOld")) : nullptr;
                        ASSERT_NE(ancien, nullptr);
                        QTest::mouseClick(ancien, Qt::LeftButton);
                        QApplication::processEvents();
                    }
                    const QString galerie = qEnvironmentVariable("VELMOR_GALERIE");
                    if (!galerie.isEmpty())
                        f.grab().save(
                            QDir(galerie).filePath(QStringLiteral("saisie-%1-%2-%3.png")
                                                       .arg(f.objectName(), QString::fromLatin1(GetParam().langue))
                                                       .arg(ligne.isEmpty() ? 0 : 1)));
                    voir(f);
                    QTest::keyClick(&f, Qt::Key_Escape);
                });
            };
            QAction* a = essai::ActionMenu(fenetre, 249);
            ASSERT_NE(a, nullptr) << "no menu item enters a chart";
            a->trigger();
            QApplication::processEvents();
            SaisieFenetres::AvantAffichage = nullptr;
            fenetre.close();
        }
        FermerFenetresRestantes();
        Ressources::ChargerLangue(false);
        EXPECT_TRUE(vue) << "the menu item opened no entry form";
    }
};

// The visible labels of a form whose text the label's width cuts.
QStringList LegendesCoupees(QWidget& f)
{
    QStringList coupees;
    for (QLabel* l : f.findChildren<QLabel*>()) {
        if (!l->isVisibleTo(&f) || l->text().isEmpty() || l->wordWrap() || l->textFormat() == Qt::RichText) continue;
        const QFontMetrics m(l->font());
        const int largeur = m.horizontalAdvance(l->text()) + 2 * l->margin() + 2 * l->frameWidth();
        if (largeur > l->contentsRect().width() + 2 * l->frameWidth() + 1)
            coupees << QStringLiteral("%1 '%2' needs %3 px, has %4")
                           .arg(l->objectName(), l->text())
                           .arg(largeur)
                           .arg(l->width());
    }
    return coupees;
}

// The line of the moment in UT of each level: its text whole in its label, and drawn clear of
// every other caption of the form (the offset's, the zone's).
void VerifierLigneUT(FenetreSaisie& f, int& lignes)
{
    for (size_t l = 0; l < f.EtiUT.size(); ++l) {
        QLabel* ut = f.EtiUT[l];
        if (!ut || !ut->isVisibleTo(&f) || ut->text().isEmpty()) continue;
        SCOPED_TRACE(ut->text().toStdString());
        ++lignes;
        const QRect r(ut->mapTo(&f, QPoint(0, 0)), ut->size());
        const QFontMetrics m(ut->font());
        EXPECT_LE(m.horizontalAdvance(ut->text()), ut->contentsRect().width()) << "the line is cut";
        const QRect t = QStyle::alignedRect(Qt::LeftToRight, ut->alignment(),
                                            QSize(m.horizontalAdvance(ut->text()), m.height()), r);
        // Inside its level's column.
        QWidget* colonne = ut->parentWidget();
        EXPECT_TRUE(QRect(colonne->mapTo(&f, QPoint(0, 0)), colonne->size()).contains(t))
            << "the line runs out of its column";
        for (QLabel* autre : f.findChildren<QLabel*>()) {
            if (autre == ut || !autre->isVisibleTo(&f) || autre->text().isEmpty()) continue;
            // The text drawn by the other label where it stands in the form, or its whole box when
            // the label paints its background.
            const QRect a(autre->mapTo(&f, QPoint(0, 0)), autre->size());
            const QFontMetrics ma(autre->font());
            const QRect texte =
                autre->styleSheet().contains(QStringLiteral("background")) || autre->autoFillBackground()
                    ? a
                    : QStyle::alignedRect(Qt::LeftToRight, autre->alignment(),
                                          QSize(ma.horizontalAdvance(autre->text()), ma.height()), a);
            EXPECT_FALSE(t.intersects(texte))
                << "over " << autre->objectName().toStdString() << " '" << autre->text().toStdString() << "'";
        }
    }
}

}  // namespace

// The captions of the date and time boxes: each whole ("Month", not "Mont"), in the font of its
// column (not made smaller to fit), and clear of the boxes' scroll bars.
void VerifierLegendesDates(FenetreSaisie& f)
{
    QStringList legendes;
    for (int n : {2199, 1820, 2202, 2201, 2200, 2198}) legendes << Ressources::Texte(n);
    int vues = 0;
    for (QLabel* e : f.EtiS) {
        if (!e || !e->isVisibleTo(&f)) continue;
        ++vues;
        SCOPED_TRACE(e->text().toStdString());
        EXPECT_TRUE(legendes.contains(e->text())) << "a caption of a date box is cut";
        const QFontMetrics m(e->parentWidget()->font());
        EXPECT_LE(m.horizontalAdvance(e->text()), e->contentsRect().width())
            << "the caption only fits in a smaller font";
        const QRect r(e->mapTo(&f, QPoint(0, 0)), e->size());
        for (QScrollBar* b : f.BV1S)
            if (b && b->isVisibleTo(&f)) EXPECT_FALSE(r.intersects(QRect(b->mapTo(&f, QPoint(0, 0)), b->size())));
    }
    EXPECT_GE(vues, 10) << "the date boxes of two levels have their captions";
}

TEST_P(SaisieEcran, EveryCaptionOfTheEntryFormIsDrawnWhole)
{
    OuvrirSaisie([](FenetreSaisie& f) {
        const QStringList coupees = LegendesCoupees(f);
        EXPECT_TRUE(coupees.isEmpty()) << qPrintable(coupees.join(u'\n'));
        VerifierLegendesDates(f);
    });
}

// A chart of New York already entered: its level shows the zone's caption and the UT line.
const QString kNewYork =
    QStringLiteral("Client*NY,1990070421.15,074W0023,40N4251,USA #New York,New York City,04W00,F.,,,,");

// The "Sex:" title of each shown level reads whole above its option buttons: none of the buttons
// crosses the title's place in the frame.
void VerifierTitreSexe(FenetreSaisie& f)
{
    int vus = 0;
    for (int l = 0; l < 3; ++l) {
        QGroupBox* cadre = f.CadSx[size_t(l)];
        if (!cadre || !cadre->isVisibleTo(&f)) continue;
        ++vus;
        EXPECT_TRUE(cadre->title().startsWith(Ressources::Texte(1740))) << cadre->title().toStdString();
        const QRect titre = SaisieFenetres::RectTitreCadre(*cadre);
        EXPECT_FALSE(titre.isEmpty());
        for (int k = 0; k < 3; ++k) {
            const QRadioButton* b = f.Sx[size_t(l * 3 + k)];
            EXPECT_FALSE(titre.intersects(b->geometry()))
                << "level " << l << " button " << k << " " << b->text().toStdString() << " crosses the title";
        }
    }
    EXPECT_GE(vus, 2) << "the natal and level 2 columns show their sex";
}

TEST_P(SaisieEcran, TheSexTitleStandsClearOfItsButtons)
{
    // With VELMOR_GALERIE set, the two forms are pictured as they were checked.
    const QString langue = QString::fromLatin1(GetParam().langue);
    int rang = 0;
    auto voir = [&](FenetreSaisie& f) {
        VerifierTitreSexe(f);
        Photographier(&f, ++rang, QStringLiteral("Saisie_") + langue, QStringLiteral("sexe"));
    };
    OuvrirSaisie(voir);
    OuvrirSaisie(voir, kNewYork);
}

TEST_P(SaisieEcran, TheFormOpensWithoutANoticeThatTheUsualCountryIsUnknown)
{
    OuvrirSaisie([](FenetreSaisie& f) {
        const QString inconnu = Ressources::Texte(4700).section(QStringLiteral(":"), 0, 0);
        for (QTextEdit* n : f.Notes)
            if (n) EXPECT_FALSE(n->toPlainText().contains(inconnu)) << n->toPlainText().toStdString();
        for (int l = 0; l < 3; ++l)
            for (const auto& m : SaisieNiveaux::N(int16_t(l)).Messages)
                EXPECT_FALSE(m.texte.contains(inconnu)) << m.texte.toStdString();
    });
}

TEST_P(SaisieEcran, WithAChartOfNewYorkEveryCaptionIsWholeAndTheUniversalTimeLineIsClear)
{
    OuvrirSaisie(
        [](FenetreSaisie& f) {
            const QStringList coupees = LegendesCoupees(f);
            EXPECT_TRUE(coupees.isEmpty()) << qPrintable(coupees.join(u'\n'));
            int lignes = 0;
            VerifierLigneUT(f, lignes);
            EXPECT_GE(lignes, 1) << "the natal level shows its moment in UT";
            // The moment written whole: its minutes (21h 15 local is 01h 15 UT the next day).
            EXPECT_TRUE(f.EtiUT[0]->text().contains(QStringLiteral("01h 15"))) << f.EtiUT[0]->text().toStdString();
        },
        kNewYork);
}

INSTANTIATE_TEST_SUITE_P(Langues, SaisieEcran,
                         ::testing::Values(Poste{"US", "America/New_York"}, Poste{"FR", "Europe/Paris"},
                                           Poste{"IT", "Europe/Rome"}, Poste{"SP", "Europe/Madrid"},
                                           Poste{"SP", "UTC"}, Poste{"US", "America/Los_Angeles"}));

}  // namespace essai_saisie_ecran

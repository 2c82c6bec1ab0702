// The entry form offscreen: the chart parameters dialog's entry button of the natal chart (78)
// opens the full form through the dispatch's entry hook; a birth is typed with QTest, the town
// taken from the atlas, OK pressed; slot 0 holds the chart and Temp.Do0 its line.

#include "shell/dispatch/FixtureDispatch.h"

#include "atlas/Atlas.h"
#include "atlas/AtlasSaisie.h"
#include "atlas/EtatSaisie.h"
#include "atlas/Ete.h"
#include "atlas/PaysEte.h"
#include "atlas/ZvTemps.h"
#include "charts/DispositionSaisie.h"
#include "charts/GestFichiers.h"
#include "charts/MenusSaisie.h"
#include "charts/RechercheNomsSaisie.h"
#include "charts/LigneCarte.h"
#include "charts/Saisie.h"
#include "charts/forms/ChoixVillesAZ.h"
#include "charts/forms/FrmEchanger.h"
#include "charts/forms/FrmSaisie9.h"
#include "charts/forms/InstallationChoix.h"
#include "common/LangueChargee.h"
#include "core/test_application.h"
#include "core/Dossiers.h"
#include "core/GestionDate.h"
#include "shell/CopiesSlots.h"
#include "shell/Demarrage.h"
#include "shell/FichiersReglages.h"
#include "options/OptionsVoisins.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <functional>

namespace essai_saisie_fenetres {

namespace {

// To look at the forms: VELMOR_IMAGES_SAISIE names a folder where the form shown is saved as a
// picture before the test goes on.
void Pause()
{
    const QString dossier = qEnvironmentVariable("VELMOR_IMAGES_SAISIE");
    QWidget* f = QApplication::activeModalWidget();
    if (dossier.isEmpty() || !f) return;
    static int n = 0;
    f->grab().save(dossier + QStringLiteral("/%1-%2.png").arg(++n).arg(f->objectName()));
}

// The chooser windows' hooks, as the program installs them at start-up.
void InstallerFenetresChoix()
{
    std::function<QString(int16_t)> fichiers;
    std::function<void(int16_t)> autres;
    ChoixFenetres::Installer(fichiers, autres);
}

// A box's text replaced as the user types over it.
void Remplacer(QLineEdit* b, const QString& t)
{
    b->setFocus();
    b->selectAll();
    QTest::keyClicks(b, t);
}

class SaisieFenetresTest : public FixtureDispatch {
protected:
    void SetUp() override
    {
        ASSERT_NE(ApplicationDeTest(), nullptr);
        FixtureDispatch::SetUp();
        ASSERT_TRUE(langue.charge());
        ASSERT_TRUE(dossier.isValid());
        DossierEte = QStringLiteral(VELMOR_DATA_DIR);
        NomFrance = Ressources::Texte(9076);
        DossierAppData = dossier.path() + u'/';
        DossierDocuments = dossier.path() + u'/';
        DossierGeo = dossier.path() + QStringLiteral("/geo/");
        Ete::ChoisirFichiersAtlas();
        S0A::ConstruireListePaysEte();
        Geo::ConstruireGroupes();
        FormulaireSaisie = EtatFormulaireSaisie{};
        NiveauxSaisie = TypeNiveauxSaisie{};
        IndexPaysNiveau.fill(-1);
        for (int s = 0; s < 4; ++s) {
            DecalageUTSlot[size_t(s)] = 99;
            NomSlot[size_t(s)].clear();
        }
        Fichiers[63] = QStringLiteral("c");
        OptionsVoisins::services.LigneFichiers = [](int n) { return Fichiers[size_t(n)]; };
        OptionsVoisins::services.DefinirLigneFichiers = [](int n, const QString& v) { Fichiers[size_t(n)] = v; };
        OptionsVoisins::services.SauverFichiers = [] {};
        Demarrage::InstallerServicesSaisie();
        // The list chooser window is another window's: the user picks the town named as typed.
        servicesAtlas.ChoisirDansListe = [](const QString&, int selection) {
            DialogueAnnule = false;
            const QString tape = FormulaireSaisie.Niveaux[size_t(NiveauxSaisie.NiveauSaisieCourant)].Ville;
            for (const QString& l : ListeVillesChoix) {
                QString pays;
                if (S0A::GetNomVilleLigne(Geo::NettoyerNomVille(l, pays))
                        .trimmed()
                        .compare(tape, Qt::CaseInsensitive) == 0)
                    return l;
            }
            return ListeVillesChoix.value(selection);
        };
        ServicesDispatch.SaisirDonnees = [](int16_t c) { return SaisieFenetres::FinDispatch<FinSaisie>(c); };
        // The chart parameters dialog of the natal chart: its entry button runs the entry of the
        // natal level, then OK lays the levels out.
        ServicesDispatch.AfficherOptions = [this](int16_t type, const QString&) {
            DialogueAnnule = true;
            if (type != 501) return;
            NiveauxSaisie.TypeSaisie = 1;
            ++entrees;
            if (ServicesDispatch.SaisirDonnees(CommandeCarte) == FinSaisie::Annulee) return;
            DialogueAnnule = false;
            AS::ReinitNiveaux();
            AS::AffecterCommandesNiveaux(CommandeCarte, 0);
            AS::NombreNiveauxCommande(CommandeCarte);
        };
    }
    void TearDown() override
    {
        SaisieFenetres::AvantAffichage = nullptr;
        servicesEntree = ServicesEntree{};
        servicesSaisie = ServicesSaisie{};
        servicesAtlas = ServicesAtlas{};
        OptionsVoisins::services.LigneFichiers = nullptr;
        OptionsVoisins::services.DefinirLigneFichiers = nullptr;
        OptionsVoisins::services.SauverFichiers = nullptr;
        DossierGeo.clear();
        FixtureDispatch::TearDown();
    }

    LangueChargee langue{1, QStringLiteral("FR")};
    QTemporaryDir dossier;
    int entrees = 0;
};

TEST_F(SaisieFenetresTest, NatalChartTypedInTheFullFormIsComputedFromSlotZero)
{
    bool vu = false;
    QString legendeLatitude;
    SaisieFenetres::AvantAffichage = [&](FenetreSaisie& f) {
        QTimer::singleShot(0, &f, [&f, &vu, &legendeLatitude] {
            vu = f.isVisible() && !f.simplifiee();
            f.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&f, 2000));
            // The form opens on the chart of the slots: each box's text is replaced as typed.
            Remplacer(f.TxtNom[0], QStringLiteral("Dupont, Jean"));
            Remplacer(f.Txts[0], QStringLiteral("15"));
            Remplacer(f.Txts[1], QStringLiteral("3"));
            Remplacer(f.Txts[2], QStringLiteral("1965"));
            Remplacer(f.Txts[3], QStringLiteral("14"));
            Remplacer(f.Txts[4], QStringLiteral("30"));
            if (f.Txts[5]->isVisible()) Remplacer(f.Txts[5], QStringLiteral("0"));
            // A new place for the chart shown: its town looked up and its offset found.
            if (!f.CasVil[0]->isChecked()) f.CasVil[0]->click();
            if (!f.CasDutAuto[0]->isChecked()) f.CasDutAuto[0]->click();
            Remplacer(f.TxtZon[0], QStringLiteral("France"));
            Remplacer(f.TxtVil[0], QStringLiteral("Paris"));
            // The offscreen platform moves no focus between the boxes: leaving the town box is
            // signalled as the box itself does.
            emit f.TxtVil[0]->editingFinished();
            legendeLatitude = f.EtiLat[0]->text();
            Pause();
            QTest::mouseClick(f.CmdOk[0], Qt::LeftButton);
            // A check that stopped the OK leaves the form open: close it so that the test ends.
            if (f.isVisible()) f.reject();
        });
    };
    Messages::Enregistreur oui(Messages::Reponse::Oui);
    Dispatcher(78);
    EXPECT_EQ(entrees, 1);
    EXPECT_TRUE(vu);
    EXPECT_TRUE(legendeLatitude.startsWith(QStringLiteral("48° 51'"))) << legendeLatitude.toStdString();
    EXPECT_FALSE(DialogueAnnule);
    // The comma typed in the name became a blank.
    EXPECT_EQ(NomSlot[0], QStringLiteral("Dupont  Jean"));
    EXPECT_NEAR(DecalageUTSlot[0], 1.0, 1e-5);
    EXPECT_NEAR(JourJulienSlot[0], GestionDate::JourJ2000(0, 15, 3, 1965) + 13.5 / 24.0, 1e-6);
    EXPECT_TRUE(ThemeCalculeSlot[0]);
    // Temp.Do0: the natal line, "@@" and its chart file.
    QFile f(DossierAppData + QStringLiteral("Temp.Do0"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString premiere = QString::fromLatin1(f.readLine()).trimmed();
    EXPECT_EQ(premiere, LignesCartesNiveaux[0] + QStringLiteral("@@") + CheminsCartesNiveaux[0]);
    EXPECT_TRUE(premiere.startsWith(QStringLiteral("Dupont  Jean,1965031514.3000,"))) << premiere.toStdString();
}

// Two people born in two towns typed into the two levels of a new chart's entry, as an astrologer
// does for a couple: each level looks its own town up and finds its own legal time, and OK stores
// each level into its own slot. Coordinates (GeoNames): Lyon 45.75N 4.85E, Rome 41.89N 12.51E;
// offsets (IANA time zone database): Europe/Paris summer time UT+2 on 12 June 1978, Europe/Rome
// standard time UT+1 on 3 November 1985.
TEST_F(SaisieFenetresTest, TwoPeopleTypedInTwoTownsAreEachStoredWithTheirOwnPlaceAndOffset)
{
    struct Personne {
        const char* nom;
        const char* dates[5];
        const char* pays;
        const char* ville;
        double latitude, longitude;
        float decalage;
        double jourUT;
    };
    const Personne personnes[2] = {
        {"Lyonnais", {"12", "6", "1978", "8", "45"}, "France", "Lyon", 45.75, 4.85, 2.0f,
         GestionDate::JourJ2000(0, 12, 6, 1978) + 6.75 / 24.0},
        {"Romain", {"3", "11", "1985", "21", "10"}, "Italie", "Rome", 41.89, 12.51, 1.0f,
         GestionDate::JourJ2000(0, 3, 11, 1985) + (20.0 + 10.0 / 60.0) / 24.0},
    };
    QStringList villes;
    SaisieFenetres::AvantAffichage = [&](FenetreSaisie& f) {
        QTimer::singleShot(0, &f, [&] {
            f.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&f, 2000));
            for (size_t l = 0; l < 2; ++l) {
                const Personne& p = personnes[l];
                Remplacer(f.TxtNom[l], QString::fromLatin1(p.nom));
                for (size_t k = 0; k < 5; ++k) Remplacer(f.Txts[l * 6 + k], QString::fromLatin1(p.dates[k]));
                // The second box keeps what the level held before unless it is typed over.
                if (f.Txts[l * 6 + 5]->isVisible()) Remplacer(f.Txts[l * 6 + 5], QStringLiteral("0"));
                if (!f.CasVil[l]->isChecked()) f.CasVil[l]->click();
                if (!f.CasDutAuto[l]->isChecked()) f.CasDutAuto[l]->click();
                Remplacer(f.TxtZon[l], QString::fromLatin1(p.pays));
                Remplacer(f.TxtVil[l], QString::fromLatin1(p.ville));
                emit f.TxtVil[l]->editingFinished();
                villes << f.EtiDUT[l]->text();
                EXPECT_TRUE(f.EtiLat[l]->text().endsWith(QStringLiteral(" N"))) << f.EtiLat[l]->text().toStdString();
                EXPECT_TRUE(f.EtiLon[l]->text().endsWith(QStringLiteral(" E"))) << f.EtiLon[l]->text().toStdString();
            }
            Pause();
            QTest::mouseClick(f.CmdOk[0], Qt::LeftButton);
            if (f.isVisible()) {
                ADD_FAILURE() << "OK stopped: " << f.Notes[0]->toPlainText().toStdString() << " / "
                              << f.Notes[1]->toPlainText().toStdString();
                f.reject();
            }
        });
    };
    Messages::Enregistreur oui(Messages::Reponse::Oui);
    NiveauxSaisie.TypeSaisie = -1;
    EXPECT_EQ(ServicesDispatch.SaisirDonnees(249), FinSaisie::ChartEntree);
    ASSERT_EQ(villes.size(), 2);
    // The offset each level showed once its town was left.
    EXPECT_EQ(villes, (QStringList{QStringLiteral("2h 00m 00 E"), QStringLiteral("1h 00m 00 E")}));
    for (int l = 0; l < 2; ++l) {
        SCOPED_TRACE(l);
        const Personne& p = personnes[l];
        EXPECT_EQ(NomSlot[size_t(l)], QString::fromLatin1(p.nom));
        EXPECT_EQ(VilleSlot[size_t(l)], QString::fromLatin1(p.ville));
        EXPECT_NEAR(LatitudeLieuSlot[size_t(l)], p.latitude, 0.05);
        EXPECT_NEAR(LongitudeLieuSlot[size_t(l)], p.longitude, 0.05);
        EXPECT_NEAR(DecalageUTSlot[size_t(l)], p.decalage, 1e-4);
        EXPECT_NEAR(JourJulienSlot[size_t(l)], p.jourUT, 1e-6);
    }
}

// The progress bar in level 0's frame, or nullptr before any search drew it.
const QFrame* BarreNiveau0(FenetreSaisie& f)
{
    return f.NatalEtude[0]->parentWidget()->findChild<QFrame*>(QStringLiteral("Shape1"));
}

// What the bar in level 0's frame showed at each drawing while `servicesAtlas.Progression` is
// the one of SuivreBarre: the part asked, and the bar's width where it stands (-1 when it was not
// shown over the level's title).
struct SuiviBarre {
    std::vector<double> parts;
    std::vector<int> largeurs;
};
void SuivreBarre(FenetreSaisie& f, const std::function<void(int16_t, double)>& montrer, SuiviBarre& suivi)
{
    servicesAtlas.Progression = [&f, montrer, &suivi](int16_t niveau, double fraction) {
        montrer(niveau, fraction);
        suivi.parts.push_back(fraction);
        const auto* barre = BarreNiveau0(f);
        suivi.largeurs.push_back(barre && barre->isVisible() && barre->y() == f.NatalEtude[0]->y() ? barre->width()
                                                                                                   : -1);
    };
}

// Types a moment and a place into level 0 of the form (the town sought as the town box is left)
// and gives the latitude the level shows then; by then the progress bar is hidden.
QString ChercherVilleNiveau0(FenetreSaisie& f, const QString& zone, const QString& ville)
{
    f.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f, 2000));
    const char* date[5] = {"4", "7", "1990", "12", "00"};
    for (size_t k = 0; k < 5; ++k) Remplacer(f.Txts[k], QString::fromLatin1(date[k]));
    if (!f.CasVil[0]->isChecked()) f.CasVil[0]->click();
    Remplacer(f.TxtZon[0], zone);
    Remplacer(f.TxtVil[0], ville);
    emit f.TxtVil[0]->editingFinished();
    const auto* barre = BarreNiveau0(f);
    EXPECT_TRUE(barre && !barre->isVisible());
    return f.EtiLat[0]->text();
}

// A town typed under a country divided into regions is sought region after region; meanwhile the
// bar over the level's title shows how far the search has gone, and it is gone once the town is
// found.
TEST_F(SaisieFenetresTest, ARegionByRegionTownSearchShowsItsProgressOverTheLevelsTitle)
{
    InstallerFenetresChoix();
    ASSERT_TRUE(servicesAtlas.Progression);
    const auto montrer = servicesAtlas.Progression;
    SuiviBarre suivi;
    QString latitude;
    SaisieFenetres::AvantAffichage = [&](FenetreSaisie& f) {
        SuivreBarre(f, montrer, suivi);
        QTimer::singleShot(0, &f, [&] {
            latitude = ChercherVilleNiveau0(f, QStringLiteral("USA Illinois"), QStringLiteral("Chicago"));
            f.reject();
        });
    };
    ServicesDispatch.SaisirDonnees(249);
    SaisieFenetres::AvantAffichage = nullptr;
    servicesAtlas.Progression = montrer;
    // Chicago, Illinois: 41.88N (GeoNames).
    EXPECT_TRUE(latitude.startsWith(QString::fromUtf8("41° 5"))) << latitude.toStdString();
    const std::vector<double>& parts = suivi.parts;
    bool barreVue = false;
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i] > 0 && suivi.largeurs[i] >= 0) barreVue = true;
    ASSERT_GE(parts.size(), 3u);
    EXPECT_EQ(parts.front(), 0.0);
    EXPECT_EQ(parts.back(), -1.0);
    EXPECT_TRUE(std::is_sorted(parts.begin(), parts.end() - 1));
    EXPECT_LE(parts[parts.size() - 2], 1.0);
    EXPECT_TRUE(barreVue);
}

// A town sought in the city database (its box ticked) moves the bar in the level's frame: a
// hundredth of the frame while the base opens, then further as the records are read; the bar is
// gone once the town is in the level.
TEST_F(SaisieFenetresTest, ATownSoughtInTheCityDatabaseShowsItsProgressInTheLevelsFrame)
{
    InstallerFenetresChoix();
    ASSERT_TRUE(servicesAtlas.Progression);
    const auto montrer = servicesAtlas.Progression;
    SuiviBarre suivi;
    int largeurTitre = 0;
    bool baseOfferte = false;
    QString latitude;
    SaisieFenetres::AvantAffichage = [&](FenetreSaisie& f) {
        SuivreBarre(f, montrer, suivi);
        QTimer::singleShot(0, &f, [&] {
            largeurTitre = f.NatalEtude[0]->width();
            baseOfferte = f.ChkBD[0]->isVisible();
            if (baseOfferte && !f.ChkBD[0]->isChecked()) f.ChkBD[0]->click();
            latitude = ChercherVilleNiveau0(f, QStringLiteral("France"), QStringLiteral("Paris"));
            f.reject();
        });
    };
    ServicesDispatch.SaisirDonnees(249);
    SaisieFenetres::AvantAffichage = nullptr;
    servicesAtlas.Progression = montrer;
    ASSERT_TRUE(baseOfferte) << "the city database is not installed";
    // Paris: 48.86N (GeoNames).
    EXPECT_TRUE(latitude.startsWith(QString::fromUtf8("48° 5"))) << latitude.toStdString();
    const std::vector<double>& parts = suivi.parts;
    const std::vector<int>& largeurs = suivi.largeurs;
    ASSERT_GE(parts.size(), 3u);
    EXPECT_EQ(parts.front(), 0.01);
    EXPECT_EQ(largeurs.front(), std::max(1, int(largeurTitre * 0.01)));
    EXPECT_GT(parts[1], 0.07);
    EXPECT_EQ(largeurs[1], int(largeurTitre * parts[1]));
    EXPECT_EQ(parts.back(), -1.0);
}

// "Change chart data" of a chart's parameters dialog runs the entry of the chart's command: the
// form opens on the chart the slots hold, in either form, even with the natal data set to be
// erased automatically and before any Temp.Do0 was written. A new chart's entry (249) still
// starts on an empty natal level.
TEST_F(SaisieFenetresTest, ChangeChartDataOpensTheFormOnTheCurrentChart)
{
    NomSlot[0] = QStringLiteral("Raroza");
    PrenomSlot[0] = QStringLiteral("Jean");
    VilleSlot[0] = QStringLiteral("Paris");
    JourJulienSlot[0] = GestionDate::JourJ2000(0, 15, 3, 1965) + 13.5 / 24.0;
    DecalageUTSlot[0] = 1;
    TypeDecalageSlot[0] = 1;
    ASSERT_FALSE(QFile::exists(DossierAppData + QStringLiteral("Temp.Do0")));
    QString nom, jour, annee;
    SaisieFenetres::AvantAffichage = [&](FenetreSaisie& f) {
        QTimer::singleShot(0, &f, [&f, &nom, &jour, &annee] {
            nom = f.TxtNom[0]->text();
            jour = f.Txts[0]->text();
            annee = f.Txts[2]->text();
            f.reject();
        });
    };
    Messages::Enregistreur oui(Messages::Reponse::Oui);
    for (const char* forme : {"c", "s"}) {
        SCOPED_TRACE(forme);
        Fichiers[63] = QString::fromLatin1(forme);
        Fichiers[86] = Fichiers[87] = QStringLiteral("True");   // erase the natal data of a new chart
        // As the dialog's button does: the entry of the dialog's chart command.
        NiveauxSaisie.TypeSaisie = 1;
        CommandeCarte = 78;
        EXPECT_EQ(ServicesDispatch.SaisirDonnees(CommandeCarte), FinSaisie::Annulee);
        EXPECT_EQ(nom, QStringLiteral("Raroza"));
        EXPECT_EQ(jour, QStringLiteral("15"));
        EXPECT_EQ(annee, QStringLiteral("1965"));
        // A new chart.
        EXPECT_EQ(ServicesDispatch.SaisirDonnees(249), FinSaisie::Annulee);
        EXPECT_EQ(nom, QString());
        EXPECT_EQ(annee, QString());
    }
    Fichiers[86] = Fichiers[87] = QString();
}

TEST_F(SaisieFenetresTest, CancelComputesNothing)
{
    SaisieFenetres::AvantAffichage = [](FenetreSaisie& f) {
        QTimer::singleShot(0, &f, [&f] { QTest::keyClick(&f, Qt::Key_Escape); });
    };
    ThemeCalculeSlot.fill(false);
    Dispatcher(78);
    EXPECT_EQ(entrees, 1);
    EXPECT_TRUE(DialogueAnnule);
    EXPECT_FALSE(ThemeCalculeSlot[0]);
    EXPECT_TRUE(m_dessins.empty());
    EXPECT_FALSE(QFile::exists(DossierAppData + QStringLiteral("Temp.Do0")));
}

TEST_F(SaisieFenetresTest, ControlsStandWhereTheLayoutPutsThem)
{
    SaisieFenetres::AvantAffichage = [](FenetreSaisie& f) {
        QTimer::singleShot(0, &f, [&f] {
            const double dpi = f.screen()->logicalDotsPerInch();
            // Twips to pixels at the screen's DPI; the date boxes in the date order.
            const QRect nom = *DispositionSaisie::Position(QStringLiteral("TxtNom"), 0, false);
            EXPECT_EQ(f.TxtNom[0]->window(), &f);
            EXPECT_EQ(f.TxtNom[0]->x(), DispositionSaisie::Pixels(nom.left(), dpi));
            EXPECT_EQ(f.TxtNom[0]->width(), DispositionSaisie::Pixels(nom.width(), dpi));
            EXPECT_EQ(f.Txts[1]->x(), DispositionSaisie::Pixels(712, dpi));
            EXPECT_TRUE(f.Txts[6]->isVisible());
            EXPECT_FALSE(f.Txts[12]->isVisible());
            Pause();
            f.reject();
        });
    };
    ServicesDispatch.SaisirDonnees(249);
}

// The usual place is typed in the simplified form; its only level has no notes to swap with, so
// its message box stands in view from the start, before any notice was written.
TEST_F(SaisieFenetresTest, UsualPlaceOpensTheSimplifiedForm)
{
    bool simplifiee = false;
    SaisieFenetres::AvantAffichage = [&simplifiee](FenetreSaisie& f) {
        QTimer::singleShot(0, &f, [&f, &simplifiee] {
            simplifiee = f.simplifiee();
            EXPECT_FALSE(f.TxtNom[0]->isVisible());
            EXPECT_TRUE(f.TxtVil[0]->isVisible());
            EXPECT_FALSE(f.CmdSuite[0]->isVisible());
            EXPECT_TRUE(f.Notes[0]->isVisible());
            Pause();
            f.reject();
        });
    };
    EXPECT_EQ(ServicesDispatch.SaisirDonnees(258), FinSaisie::Annulee);
    EXPECT_TRUE(simplifiee);
}

}  // namespace

namespace {

// The local-true-time offset of a level is computed from the typed day without changing the
// moment or the positions of any chart slot.
TEST_F(SaisieFenetresTest, LocalTrueTimeOffsetLeavesEverySlotAsItWas)
{
    const auto jours = JourJulienSlot;
    const auto equations = EquationTempsSlot;
    const auto soleils = LongitudePoint;
    NiveauxSaisie.TypeSaisie = 1;
    NiveauxSaisie.NiveauSaisieCourant = 0;
    ChampsNiveau& c = FormulaireSaisie.Niveaux[0];
    c.Dates = {QStringLiteral("15"), QStringLiteral("3"), QStringLiteral("1965"), QStringLiteral("12"),
               QStringLiteral("00"), QString()};
    c.TagDecalageAuto = QStringLiteral("ALT");
    c.DecalageAuto = false;
    S0A::AfficherCoordonnee(1, 48.85341);
    S0A::AfficherCoordonnee(2, 2.3488);
    GestionSaisie::CalculerDecalageALT();
    // The offset differs from the mean time of the place by the equation of time, which never
    // exceeds about 16.5 minutes of time (4.1 degrees).
    EXPECT_NE(DecalageSaisie * 15.0, 2.3488);
    EXPECT_NEAR(DecalageSaisie * 15.0, 2.3488, 4.2);
    EXPECT_FLOAT_EQ(DecalageUTSlot[0], DecalageSaisie);
    EXPECT_EQ(JourJulienSlot, jours);
    EXPECT_EQ(EquationTempsSlot, equations);
    EXPECT_EQ(LongitudePoint, soleils);
}

}  // namespace

namespace {

TEST(ChoixVillesAZTest, LettersFiveToARowAndTheAnswerOfAButton)
{
    ASSERT_NE(ApplicationDeTest(), nullptr);
    // Rows of five from top 300, 500 twips apart, each button 200 twips right of the previous.
    EXPECT_EQ(ChoixVillesAZ::PlaceBouton(0).topLeft(), QPoint(120, 300));
    EXPECT_EQ(ChoixVillesAZ::PlaceBouton(4).topLeft(), QPoint(920, 300));
    EXPECT_EQ(ChoixVillesAZ::PlaceBouton(5).topLeft(), QPoint(120, 800));
    EXPECT_EQ(ChoixVillesAZ::PlaceBouton(25).topLeft(), QPoint(120, 2800));
    EXPECT_EQ(ChoixVillesAZ::HauteurCadre(), 3300);
    EXPECT_EQ(ChoixVillesAZ::HauteurForme(), 4000);
    ChoixVillesAZ f;
    EXPECT_EQ(f.Lettres[2]->text(), QStringLiteral("C"));
    EXPECT_FALSE(f.CmdNext->isVisibleTo(&f));
    QTimer::singleShot(0, &f, [&f] {
        Pause();
        f.Lettres[15]->click();
    });
    f.exec();
    EXPECT_EQ(f.reponse, QStringLiteral("P"));
    ChoixVillesAZ g;
    QTimer::singleShot(0, &g, [&g] { QTest::keyClick(&g, Qt::Key_Escape); });
    g.exec();
    EXPECT_TRUE(g.reponse.isEmpty());
}

}  // namespace

namespace {

TEST_F(SaisieFenetresTest, StartUpInstallsEveryHookOfTheEntry)
{
    servicesSaisie = ServicesSaisie{};
    servicesAtlas = ServicesAtlas{};
    servicesEntree = ServicesEntree{};
    Demarrage::InstallerServicesSaisie();
    SaisieFenetres::Installer();
    EXPECT_TRUE(Saisie::ServicesInstalles());
    EXPECT_TRUE(servicesEntree.TempDo0 && servicesEntree.ChargerCarteMemorisee && servicesEntree.ChoixLieu &&
                servicesEntree.DefinirChoixLieu && servicesEntree.SauverOptions);
    EXPECT_TRUE(servicesEntree.SaisirDecalage && servicesEntree.Bip && servicesAtlas.ChoisirLettres);
}


// An AAF file converted from the entry form's chart menu: the form's caption follows the
// conversion, each record reckoned at 200 bytes of the source's length, as a whole percentage that
// never passes 100. Expected captions worked out by hand from the file sizes written here.
TEST_F(SaisieFenetresTest, AnAafConversionShowsItsProgressInTheFormsCaption)
{
    InstallerFenetresChoix();
    ASSERT_TRUE(ServicesRechercheSaisie.LegendeFormulaire);
    const auto montrer = ServicesRechercheSaisie.LegendeFormulaire;
    const QString gardeCartes = DossierCartes;
    DossierCartes = dossier.path() + QStringLiteral("/Velmor_Gam/");
    ASSERT_TRUE(QDir().mkpath(DossierCartes));
    // One record of `taille` bytes (a comment line pads it out).
    auto enregistrement = [](int n, int taille) {
        QByteArray r = "#A93:Martin" + QByteArray::number(n) + ",Paul,m,14.3.1879g,11:30,Ulm,Germany\n" +
                       "#B93:*,48n24,9e59,1hE00,0\n#COM:";
        r += QByteArray(taille - r.size() - 1, 'x') + '\n';
        return r;
    };
    struct Cas {
        const char* fichier;
        int enregistrements, taille;   // records of `taille` bytes each
        QStringList legendes;
    };
    const Cas cas[] = {
        // 1000 bytes: 200, 400, 600, 800 of them reckoned read.
        {"quatre.aaf", 4, 250, {"20%", "40%", "60%", "80%"}},
        // 3 x 300 bytes: 200/900 = 22.2, 400/900 = 44.4, 600/900 = 66.7.
        {"trois.aaf", 3, 300, {"22%", "44%", "67%"}},
        // 120 bytes: 200 reckoned, the caption stops at 100.
        {"un.aaf", 1, 120, {"100%"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fichier);
        const QString source = dossier.path() + u'/' + QLatin1String(c.fichier);
        QByteArray contenu;
        for (int n = 0; n < c.enregistrements; ++n) contenu += enregistrement(n, c.taille);
        ASSERT_EQ(contenu.size(), c.enregistrements * c.taille);
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
        f.close();
        QStringList vues;
        SaisieFenetres::AvantAffichage = [&](FenetreSaisie& fenetre) {
            ServicesRechercheSaisie.LegendeFormulaire = [&](const QString& legende) {
                montrer(legende);
                vues << fenetre.windowTitle();
            };
            QTimer::singleShot(0, &fenetre, [&] {
                FormulaireSaisie.Niveaux[0].CheminFichier = source;
                S0A::ExecuterMenuSaisie(MenuSaisie::Themes, 16);
                fenetre.reject();
            });
        };
        ServicesDispatch.SaisirDonnees(249);
        SaisieFenetres::AvantAffichage = nullptr;
        ServicesRechercheSaisie.LegendeFormulaire = montrer;
        EXPECT_EQ(vues, c.legendes);
        QStringList lignes;
        ASSERT_TRUE(GestFichiers::LireLignes(DossierCartes + QString::fromLatin1(c.fichier).replace(
                                                                 QStringLiteral(".aaf"), QStringLiteral(".gam")),
                                             lignes));
        EXPECT_EQ(lignes.size(), c.enregistrements);
    }
    DossierCartes = gardeCartes;
}

// The exchange of the File menu of the form: its window names both files in its caption, a
// protected collection marked as read-only, and the two files become the levels' chart files of
// the file settings, saved before the window opens.
TEST_F(SaisieFenetresTest, TheChartExchangeWindowNamesBothFilesAndTheyBecomeTheLevelsFiles)
{
    const QString gam = dossier.path() + QStringLiteral("/gam/");
    QDir().mkpath(gam);
    for (const char* nom : {"Amis.gam", "Famille.gam", "Celebres.ga_"}) {
        QFile f(gam + QLatin1String(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Martin,1950031514.3000,002E2100,48N5200,France,Paris,01E00,M.,,,,\r\n");
    }
    struct Cas {
        const char* gauche;
        const char* droite;
        const char* legende;
    };
    const Cas cas[] = {
        {"Amis.gam", "Famille.gam", "Fichiers 'Amis.gam' & 'Famille.gam'"},
        {"Famille.gam", "Celebres.ga_", "Fichiers 'Famille.gam' & 'Celebres.ga_' (non modifiable)"},
    };
    // The exchange window as the program installs it at start-up.
    const ServicesMenusSaisieType gardeMenus = ServicesMenusSaisie;
    SaisieFenetres::Installer();
    int sauvegardes = 0;
    OptionsVoisins::services.SauverFichiers = [&sauvegardes] { ++sauvegardes; };
    Messages::Enregistreur boites(Messages::Reponse::Oui);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.legende);
        QString legende;
        int sauveesALOuverture = -1, avant = 0;
        SaisieFenetres::AvantAffichage = [&](FenetreSaisie& fenetre) {
            QTimer::singleShot(0, &fenetre, [&] {
                FormulaireSaisie.Niveaux[0].CheminFichier = gam + QLatin1String(c.gauche);
                FormulaireSaisie.Niveaux[1].CheminFichier = gam + QLatin1String(c.droite);
                QTimer::singleShot(0, [&] {
                    if (auto* w = dynamic_cast<FrmEchanger*>(QApplication::activeModalWidget())) {
                        legende = w->windowTitle();
                        sauveesALOuverture = sauvegardes - avant;
                        w->CmdCan->click();
                    }
                });
                avant = sauvegardes;
                S0A::ExecuterMenuSaisie(MenuSaisie::Themes, 15);
                fenetre.reject();
            });
        };
        ServicesDispatch.SaisirDonnees(249);
        SaisieFenetres::AvantAffichage = nullptr;
        EXPECT_EQ(legende, QString::fromUtf8(c.legende));
        EXPECT_EQ(sauveesALOuverture, 1);
        EXPECT_EQ(Fichiers[0], QLatin1String(c.gauche));
        EXPECT_EQ(Fichiers[1], QLatin1String(c.droite));
        EXPECT_EQ(QDir::cleanPath(Fichiers[10]), QDir::cleanPath(gam));
        EXPECT_EQ(QDir::cleanPath(Fichiers[13]), QDir::cleanPath(gam));
    }
    ServicesMenusSaisie = gardeMenus;
}

// What the desktop is asked to open (the web addresses), as its https handler receives them.
class RecepteurAdresses : public QObject {
    Q_OBJECT
public:
    QStringList adresses;
public slots:
    void Ouvrir(const QUrl& url) { adresses << url.toString(); }
};

// Under start code 245 a click on a level's latitude in the full form opens the web map of its
// place, centred at zoom 12; under any other start code the click opens nothing. The place:
// 48°51'30" N, 2°20'14" E, that is 48.8583333 and 2.3372222 degrees (worked by hand), read back
// from the level with the millionth of a degree that the coordinate reader adds before its
// limit test, the longitude in single precision: 48.8583343 and 2.3372233.
TEST_F(SaisieFenetresTest, UnderStartCode245AClickOnTheLatitudeOpensTheMapOfThePlace)
{
    RecepteurAdresses recepteur;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recepteur, "Ouvrir");
    const int32_t code = CodeDemarrage;
    for (int32_t c : {0, 245}) {
        SCOPED_TRACE(c);
        CodeDemarrage = c;
        SaisieFenetres::AvantAffichage = [&](FenetreSaisie& f) {
            QTimer::singleShot(0, &f, [&f] {
                EXPECT_FALSE(f.simplifiee());
                NiveauxSaisie.NiveauSaisieCourant = 0;
                S0A::AfficherCoordonnee(1, 48.8583333);
                S0A::AfficherCoordonnee(2, 2.3372222);
                f.Rafraichir();
                QTest::mouseClick(f.EtiLat[0], Qt::LeftButton);
                f.reject();
            });
        };
        ServicesDispatch.SaisirDonnees(249);
        SaisieFenetres::AvantAffichage = nullptr;
        EXPECT_EQ(recepteur.adresses, c == 245 ? QStringList{QStringLiteral(
                                                     "https://www.google.com/maps/@48.8583343,2.3372233,12z")}
                                               : QStringList{});
        recepteur.adresses.clear();
    }
    CodeDemarrage = code;
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

}  // namespace

}  // namespace essai_saisie_fenetres

#include "test_saisie_fenetres.moc"

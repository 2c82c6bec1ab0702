// The couple study of two people born in two towns, as an astrologer makes it: the client's chart
// (Lyon) is the natal chart, the menu item of the couple study opens the two-chart entry form, and
// the partner (Rome) is chosen by name from the chart file into the second level. The partner's
// chart must be cast at Rome, not at the usual place (Paris) that the second level held before.
//
// Charts (chart file written by the test, offsets as the charts carry them):
//   Claire Lyonnais, Lyon 004E51 45N45, 12 June 1978 08:45 (UT+2, 06:45 UT);
//   Ettore Romain, Rome 012E29 41N54, 3 November 1985 21:10 (UT+1, 20:10 UT).
// Reference values from npm astronomy-engine 2.1.19 (tests/e2e/references_couple.mjs: apparent
// sidereal time and true obliquity of date, the Ascendant and the MC from the RAMC; apparent
// geocentric longitudes of date of the planets):
//   Rome chart: Ascendant 108.02 (18 Cancer), MC 357.83 (27 Pisces);
//   the same moment at Paris 002E21 48N52: Ascendant 105.05 (15 Cancer), MC 346.82 (16 Pisces);
//   Lyon chart: Jupiter 101.542, Pluto 193.939; Rome chart: Jupiter 308.715, Pluto 214.951,
//   Mars 184.515.
#include "MenusEssai.h"
#include "TextesMenu.h"
#include "common/ParagraphesSources.h"
#include "core/Restaurer.h"
#include "options/Options.h"
#include "SaisiesDialogues.h"
#include "ProgrammeEssai.h"
#include "astro/CalculTheme.h"
#include "charts/LigneCarte.h"
#include "charts/forms/FrmFichiers.h"
#include "charts/forms/FrmSaisie9.h"
#include "predictive/forms/FrmOpt5.h"
#include "core/CartesSlots.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/GestionDate.h"
#include "shell/CopiesSlots.h"
#include "shell/FichiersReglages.h"
#include "shell/PostMenu.h"
#include "windows/FrmPostMenu.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"
#include "drawing/ZonesClic.h"
#include "texts/forms/FrmShowTextes.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

#include <cmath>
#include <functional>

namespace essai_couple_deux_villes {

namespace {

using CoupleDeuxVilles = ProgrammeEssai;

constexpr double kDegre = 0.017453292519943295;

const char* const kLyon = essai::kLigneLyon;
const char* const kRome = essai::kLigneRome;

QString EcrireFichierCartes()
{
    const QString dossier = DossierDocuments + QStringLiteral("Velmor_Gam/");
    QDir().mkpath(dossier);
    const QString chemin = dossier + QStringLiteral("couples.gam");
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(QByteArray(kLyon) + "\r\n" + QByteArray(kRome) + "\r\n");
    return chemin;
}

// Degrees of the zodiac of a longitude in radians.
double Degres(double radians)
{
    double d = radians / kDegre;
    while (d < 0) d += 360;
    while (d >= 360) d -= 360;
    return d;
}

// The longitude (degrees of the zodiac) of the line "libelle DD°MM Sign" after `depuis` in the
// study's text; -1 when there is none.
double LongitudeLue(const QString& texte, qsizetype depuis, const QString& libelle)
{
    static const QStringList signes{
        QStringLiteral("B\u00e9lier"), QStringLiteral("Taureau"),  QStringLiteral("G\u00e9meaux"),
        QStringLiteral("Cancer"),      QStringLiteral("Lion"),     QStringLiteral("Vierge"),
        QStringLiteral("Balance"),     QStringLiteral("Scorpion"), QStringLiteral("Sagittaire"),
        QStringLiteral("Capricorne"),  QStringLiteral("Verseau"),  QStringLiteral("Poissons")};
    const qsizetype i = texte.indexOf(libelle, depuis);
    if (i < 0) return -1;
    const QString ligne = texte.mid(i + libelle.size()).section(u'\n', 0, 0).trimmed();
    static const QRegularExpression forme(QStringLiteral("^(\\d+)\u00b0(\\d+) (\\S+)$"));
    const auto m = forme.match(ligne);
    if (!m.hasMatch() || !signes.contains(m.captured(3))) return -1;
    return 30.0 * signes.indexOf(m.captured(3)) + m.captured(1).toDouble() + m.captured(2).toDouble() / 60;
}

}  // namespace

// The couple study as the user makes it: the client's chart shown, a transit search run before at
// the usual place, the menu item of the couple study, the partner chosen by name from the chart file
// into the second level, OK. The legends of the second level's coordinates are given back.
void FaireEtudeCouple(FrmPelwick& fenetre, const std::function<void()>& montrerNatal, QString& legendeLongitude,
                      QString& legendeLatitude, QStringList& vus)
{
    const QString fichier = EcrireFichierCartes();
    ASSERT_FALSE(fichier.isEmpty());
    // The client's chart is the natal chart shown.
    bool mauvaise = false;
    SA::ChargerLigneCarte(true, 0, QString::fromLatin1(kLyon), mauvaise);
    ASSERT_FALSE(mauvaise);
    FichierCarteSlot[0] = fichier;
    montrerNatal();
    // The second level holds the present moment at the usual place, from the same chart file.
    {
        int16_t cible = 1, source = 1;
        A2::CopierSaisie(0, cible, source);
    }
    NomSlot[1] = QStringLiteral("Maintenant");
    FichierCarteSlot[1] = fichier;
    ASSERT_NEAR(LatitudeLieuSlot[1], 48.87, 0.1) << "the usual place is Paris";
    // A transit search run before, at the usual place: its parameters gave slot 1 the place
    // choice "usual place", as its dialog does when it closes.
    {
        const int16_t commande = CommandeCarte;
        CommandeCarte = 106;
        ModelePostMenu::DefinirChoixLieu(1, 2);
        CommandeCarte = commande;
    }

    Veilleur veilleur({{QStringLiteral("QDialog"), [](QWidget* w) {
                            auto* d = dynamic_cast<FrmFichiers*>(w);
                            ASSERT_NE(d, nullptr);
                            QString choisie;
                            for (QListWidget* l : d->LisFic) {
                                if (!l || !l->isVisible()) continue;
                                for (int i = 0; i < l->count(); ++i)
                                    if (l->item(i)->text().startsWith(QStringLiteral("Romain"))) {
                                        l->setCurrentRow(i);
                                        choisie = l->item(i)->text();
                                    }
                            }
                            EXPECT_FALSE(choisie.isEmpty());
                            d->CmdOK->click();
                        }},
                       // The entry forms are answered where they are shown (below).
                       {QStringLiteral("FrmSaisie9"), [](QWidget*) {}},
                       {QStringLiteral("FrmSaisieSimpl"), [](QWidget*) {}}});
    SaisieFenetres::AvantAffichage = [&](FenetreSaisie& f) {
        QTimer::singleShot(0, &f, [&f, &legendeLongitude, &legendeLatitude] {
            if (QString::fromLatin1(f.metaObject()->className()) == u"FrmSaisieSimpl") {
                f.CmdSimpl->click();
                return;
            }
            // The partner chosen by name from the level's chart file.
            f.CmdNom[1]->click();
            QApplication::processEvents();
            legendeLongitude = f.EtiLon[1]->text();
            legendeLatitude = f.EtiLat[1]->text();
            // OK without saving: both charts are in the file already.
            f.CmdOk[0]->click();
        });
    };
    Fichiers[57] = QStringLiteral("00");
    QAction* action = essai::ActionMenu(fenetre, 466);
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    QApplication::processEvents();
    SaisieFenetres::AvantAffichage = nullptr;
    vus = veilleur.vus;
}

TEST_F(CoupleDeuxVilles, ThePartnerChosenFromTheChartFileIsCastAtHisOwnTown)
{
    Executer([](FrmPelwick& fenetre) {
        QString legendeLongitude, legendeLatitude;
        QStringList vus;
        FaireEtudeCouple(fenetre, [] { MontrerThemeNatal(); }, legendeLongitude, legendeLatitude, vus);
        EXPECT_TRUE(legendeLongitude.startsWith(QStringLiteral("12\u00b0 29'"))) << qPrintable(legendeLongitude);
        EXPECT_TRUE(legendeLatitude.startsWith(QStringLiteral("41\u00b0 54'"))) << qPrintable(legendeLatitude);
        EXPECT_EQ(PrenomSlot[1], QStringLiteral("Ettore"));
        EXPECT_NEAR(LongitudeLieuSlot[1], 12 + 29 / 60.0, 1 / 60.0);
        EXPECT_NEAR(LatitudeLieuSlot[1], 41 + 54 / 60.0, 1 / 60.0);
        FrmShowTextes* t = FrmShowTextes::Fenetre(4, false);
        ASSERT_TRUE(t);
        const QString texte = t->TxtLib->toPlainText();
        // The partner's table of planets: his Ascendant and MC are Rome's, not Paris's.
        const qsizetype partenaire = texte.indexOf(QStringLiteral("Vos plan\u00e8tes, Ettore Romain"));
        ASSERT_GE(partenaire, 0) << qPrintable(texte);
        struct Angle {
            const char* libelle;
            double reference;   // astronomy-engine, degrees of the zodiac
            double paris;       // the same moment at Paris
        };
        for (const Angle& a : {Angle{"Ascendant : ", 108.018, 105.046}, Angle{"Milieu du Ciel : ", 357.829, 346.821}}) {
            const double lu = LongitudeLue(texte, partenaire, QString::fromUtf8(a.libelle));
            EXPECT_NEAR(lu, a.reference, 2.0 / 60) << a.libelle << qPrintable(texte.mid(partenaire, 200));
            EXPECT_GT(std::fabs(lu - a.paris), 1.0) << a.libelle;
        }
        // The planets of the tables are the chart's (the study's own short theory was a few arc
        // minutes off): apparent longitudes of date from astronomy-engine (references_couple.mjs).
        const qsizetype cliente = texte.indexOf(QStringLiteral("Vos plan\u00e8tes, Claire Lyonnais"));
        ASSERT_GE(cliente, 0);
        struct Planete {
            qsizetype depuis;
            const char* libelle;
            double reference;
        };
        for (const Planete& p : {Planete{cliente, "Jupiter : ", 101.542}, Planete{cliente, "Pluton : ", 193.939},
                                 Planete{partenaire, "Jupiter : ", 308.715}, Planete{partenaire, "Pluton : ", 214.951},
                                 Planete{partenaire, "Mars : ", 184.515}}) {
            const double lu = LongitudeLue(texte, p.depuis, QString::fromUtf8(p.libelle));
            EXPECT_NEAR(lu, p.reference, 1.5 / 60) << p.libelle << (p.depuis == partenaire ? "partner" : "client");
        }
        // The partner's name after "de" is elided before its vowel.
        EXPECT_TRUE(texte.contains(QStringLiteral("de vue de Claire Lyonnais et d'Ettore Romain")))
            << qPrintable(texte);
        EXPECT_FALSE(texte.contains(QStringLiteral("de Ettore"))) << qPrintable(texte);
        EXPECT_TRUE(vus.isEmpty()) << qPrintable(vus.join(u'\n'));
        t->close();
    });
}

// After the couple study the second level holds the partner's birth. The solar return asked next
// proposes this year at the client's birthplace, and its level says so; it does not propose the
// partner's birthday in Rome (a return "at age -7").
TEST_F(CoupleDeuxVilles, TheSolarReturnAfterTheCoupleStudyProposesTodayAtTheBirthplace)
{
    Executer([](FrmPelwick& fenetre) {
        QString legendeLongitude, legendeLatitude;
        QStringList vus;
        FaireEtudeCouple(fenetre, [] { MontrerThemeNatal(); }, legendeLongitude, legendeLatitude, vus);
        ASSERT_EQ(PrenomSlot[1], QStringLiteral("Ettore"));
        if (FrmShowTextes* t = FrmShowTextes::Fenetre(4, false)) t->close();
        QString annee, ville, note;
        bool formeVue = false;
        Veilleur veilleur({{QStringLiteral("FrmPostMenu"), [](QWidget* w) {
                                auto* d = static_cast<FrmPostMenu*>(w);
                                // The data of the return: the entry form, then the dialog left.
                                if (auto* b = qobject_cast<QAbstractButton*>(d->Widget(&d->Modele().CmdSaisie)))
                                    b->click();
                                if (auto* b = qobject_cast<QAbstractButton*>(d->Widget(&d->Modele().CmdOP[1])))
                                    b->click();
                            }},
                           {QStringLiteral("FrmSaisie9"), [&](QWidget* w) {
                                auto* f = static_cast<FenetreSaisie*>(w);
                                formeVue = true;
                                annee = f->Txts[8]->text();
                                ville = f->TxtVil[1]->text();
                                note = f->Notes[1]->toPlainText();
                                static_cast<QDialog*>(w)->reject();
                            }}});
        QAction* action = essai::ActionMenu(fenetre, 83);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        for (int i = 0; i < 200 && !formeVue; ++i) QTest::qWait(10);
        QTest::qWait(100);
        ASSERT_TRUE(formeVue) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_EQ(annee, QString::number(QDate::currentDate().year()));
        EXPECT_EQ(ville, QStringLiteral("Lyon"));
        EXPECT_TRUE(note.contains(
            QStringLiteral("Date propos\u00e9e : aujourd'hui ; lieu propos\u00e9 : le lieu de naissance (Lyon).")))
            << qPrintable(note);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
}

// After the couple study the second level holds the partner's birth (3 November 1985). The dated
// forecast of the client asked next starts today, not on the partner's birthday.
TEST_F(CoupleDeuxVilles, TheDatedForecastAfterTheCoupleStudyStartsToday)
{
    Executer([](FrmPelwick& fenetre) {
        QString legendeLongitude, legendeLatitude;
        QStringList vus;
        FaireEtudeCouple(fenetre, [] { MontrerThemeNatal(); }, legendeLongitude, legendeLatitude, vus);
        ASSERT_EQ(PrenomSlot[1], QStringLiteral("Ettore"));
        if (FrmShowTextes* t = FrmShowTextes::Fenetre(4, false)) t->close();
        // The forecast of 31 days, the love domain.
        Fichiers[56] = QStringLiteral("02100");
        Veilleur veilleur;
        QAction* action = essai::ActionMenu(fenetre, 437);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        QApplication::processEvents();
        FrmShowTextes* t = FrmShowTextes::Fenetre(4, false);
        ASSERT_TRUE(t);
        const QString texte = t->TxtLib->toPlainText();
        // Its first day is today (universal time, to the day), whatever the partner's birth.
        const double aujourdhui = double(QDateTime::currentSecsSinceEpoch()) / 86400.0 + 2440587.5 - 2451545.0;
        EXPECT_NEAR(JourJulienSlot[1], aujourdhui, 1.0);
        EXPECT_FALSE(texte.contains(QStringLiteral("1985"))) << qPrintable(texte.left(2000));
        EXPECT_TRUE(texte.contains(QString::number(QDate::currentDate().year()))) << qPrintable(texte.left(2000));
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
}

// A chart saved at 21h10m00s reads 21h10m00s at the next start: the partner's chart is the chart of
// the start (the current-charts file), and the natal chart's parameters dialog shows its moment
// in legal time and in universal time to the second.
TEST_F(CoupleDeuxVilles, AChartSavedAtAWholeSecondReadsThatSecondAtTheNextStart)
{
    QString donnees;
    Executer(
        [&](FrmPelwick& fenetre) {
            Veilleur veilleur({{QStringLiteral("FrmPostMenu"), [&](QWidget* w) {
                                    auto* d = static_cast<FrmPostMenu*>(w);
                                    donnees = d->Modele().LibDonnees[0].Caption;
                                    if (auto* b = qobject_cast<QAbstractButton*>(d->Widget(&d->Modele().CmdOP[1])))
                                        b->click();
                                }}});
            QAction* action = essai::ActionMenu(fenetre, 78);
            ASSERT_NE(action, nullptr);
            action->trigger();
            for (int i = 0; i < 200 && donnees.isEmpty(); ++i) QTest::qWait(10);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        },
        [] { ThemeDuDemarrage(QString::fromLatin1(kRome)); });
    EXPECT_TRUE(donnees.contains(QStringLiteral("03.Nov.1985 21h 10m 00s (20h 10m 00s T.U.)"))) << qPrintable(donnees);
}

}  // namespace essai_couple_deux_villes

namespace essai_couple_deux_villes {

namespace {

// The day, month and year the entry form of a forecast command proposes for its second level: the
// parameters dialog's entry button, the form read and cancelled. Empty when no form was shown.
QStringList DateProposee(FrmPelwick& fenetre, int commande, QStringList& vus)
{
    QStringList date;
    bool formeVue = false;
    Veilleur veilleur({{QStringLiteral("FrmPostMenu"), [](QWidget* w) {
                            auto* d = static_cast<FrmPostMenu*>(w);
                            if (auto* b = qobject_cast<QAbstractButton*>(d->Widget(&d->Modele().CmdSaisie))) b->click();
                            if (auto* b = qobject_cast<QAbstractButton*>(d->Widget(&d->Modele().CmdOP[1]))) b->click();
                        }},
                       {QStringLiteral("FrmSaisie9"), [&](QWidget* w) {
                            auto* f = static_cast<FenetreSaisie*>(w);
                            formeVue = true;
                            date = {f->Txts[6]->text(), f->Txts[7]->text(), f->Txts[8]->text()};
                            static_cast<QDialog*>(w)->reject();
                        }}});
    QAction* action = essai::ActionMenu(fenetre, commande);
    if (!action || !action->isEnabled()) return {};
    action->trigger();
    for (int i = 0; i < 200 && !formeVue; ++i) QTest::qWait(10);
    QTest::qWait(100);
    vus << veilleur.vus;
    return date;
}

}  // namespace

// A solar return made, then the progressions and the transit search asked: they propose today, not
// the moment of the return that the return left in the second level (Claire's birthday of this
// year, in June).
TEST_F(CoupleDeuxVilles, ProgressionsAndTransitsAfterASolarReturnProposeToday)
{
    Executer([](FrmPelwick& fenetre) {
        bool mauvaise = false;
        SA::ChargerLigneCarte(true, 0, QString::fromLatin1(kLyon), mauvaise);
        ASSERT_FALSE(mauvaise);
        MontrerThemeNatal();
        // The solar return of last year, as the user types it in the return's entry form.
        const int anneeRetour = QDate::currentDate().year() - 1;
        // The user works in the complete entry form.
        Fichiers[63] = QStringLiteral("c");
        {
            bool formeVue = false;
            Veilleur veilleur({{QStringLiteral("FrmPostMenu"), [](QWidget* w) {
                                    auto* d = static_cast<FrmPostMenu*>(w);
                                    if (auto* b = qobject_cast<QAbstractButton*>(d->Widget(&d->Modele().CmdSaisie)))
                                        b->click();
                                    if (auto* b = qobject_cast<QAbstractButton*>(d->Widget(&d->Modele().CmdOP[0])))
                                        b->click();
                                }},
                               {QStringLiteral("FrmSaisie9"), [&](QWidget* w) {
                                    auto* f = static_cast<FenetreSaisie*>(w);
                                    formeVue = true;
                                    Taper(f->Txts[8], QString::number(anneeRetour));
                                    f->CmdOk[0]->click();
                                }}});
            QAction* retour = essai::ActionMenu(fenetre, 83);
            ASSERT_NE(retour, nullptr);
            retour->trigger();
            for (int i = 0; i < 200 && !formeVue; ++i) QTest::qWait(10);
            QTest::qWait(200);
            ASSERT_TRUE(formeVue) << qPrintable(veilleur.vus.join(u'\n'));
        }
        // The second level holds the return of that year.
        GestionDate::GetDat0(0, CalendrierSlot[1], JourJulienSlot[1]);
        ASSERT_EQ(int(AnneeDat), anneeRetour);
        // Today at the natal place (Lyon keeps France's legal time): the moment proposed is the
        // present instant at that place, a day ahead of the universal date late in the evening.
        const QDate aujourdhui =
            QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone(QByteArrayLiteral("Europe/Paris"))).date();
        // The progressions' entry form proposes today for its second level.
        QStringList vus;
        const QStringList date = DateProposee(fenetre, 71, vus);
        ASSERT_EQ(date.size(), 3) << qPrintable(vus.join(u'\n'));
        EXPECT_EQ(date[2].toInt(), aujourdhui.year()) << qPrintable(date.join(u'.'));
        EXPECT_EQ(date[1].toInt(), aujourdhui.month()) << qPrintable(date.join(u'.'));
        EXPECT_EQ(date[0].toInt(), aujourdhui.day()) << qPrintable(date.join(u'.'));
        // The transit search's dialog proposes today as its start.
        QString debut;
        {
            Veilleur recherche({{QStringLiteral("frmOpt5"), [&](QWidget* w) {
                                     auto* d = static_cast<frmOpt5*>(w);
                                     debut = d->TxtDat->text();
                                     d->CmdOP[1]->click();
                                 }}});
            QAction* transits = essai::ActionMenu(fenetre, 106);
            ASSERT_NE(transits, nullptr);
            ASSERT_TRUE(transits->isEnabled());
            transits->trigger();
            for (int i = 0; i < 200 && debut.isEmpty(); ++i) QTest::qWait(10);
            EXPECT_TRUE(recherche.vus.isEmpty()) << qPrintable(recherche.vus.join(u'\n'));
        }
        // "17.Déc.2026": the day and the year of today, the present moment the progressions have
        // just put into the second level at the natal place. The field writes the slot's date in
        // universal time, which is the day before the date at Lyon in the last hour of a winter
        // day: either is today, the return's date in June is not.
        const QDate aujourdhuiTU = QDateTime::currentDateTimeUtc().date();
        EXPECT_TRUE(debut.startsWith(aujourdhui.toString(QStringLiteral("dd."))) ||
                    debut.startsWith(aujourdhuiTU.toString(QStringLiteral("dd."))))
            << qPrintable(debut);
        EXPECT_TRUE(debut.contains(QString::number(aujourdhui.year())) ||
                    debut.contains(QString::number(aujourdhuiTU.year())))
            << qPrintable(debut);
    });
}

}  // namespace essai_couple_deux_villes

namespace essai_couple_deux_villes {

// Runs the command of a menu item as the user gives it: its parameters dialog accepted, after a click
// on its presentation button `presentation` (-1: the one it proposes), and the entry form's OK. Gives
// back the title of the chart window then shown (empty when none), and in `vus` the other modal
// windows that came up.
QString TitreCommandeAcceptee(FrmPelwick& fenetre, int commande, int presentation, QStringList& vus)
{
    Veilleur veilleur({{QStringLiteral("FrmPostMenu"), [presentation](QWidget* w) {
                            auto* d = static_cast<FrmPostMenu*>(w);
                            if (presentation >= 0)
                                if (auto* b = qobject_cast<QAbstractButton*>(
                                        d->Widget(&d->Modele().ChxAff[size_t(presentation)])))
                                    b->click();
                            if (auto* b = qobject_cast<QAbstractButton*>(d->Widget(&d->Modele().CmdOP[0]))) b->click();
                        }},
                       {QStringLiteral("FrmSaisie9"), [](QWidget* w) {
                            QTimer::singleShot(0, w, [w] { static_cast<FenetreSaisie*>(w)->CmdOk[0]->click(); });
                        }}});
    QAction* action = essai::ActionMenu(fenetre, commande);
    EXPECT_TRUE(action && action->isEnabled()) << commande;
    if (!action || !action->isEnabled()) return {};
    action->trigger();
    QTest::qWait(300);
    QApplication::processEvents();
    vus = veilleur.vus;
    FrmCarte* f = GestionCarte::FenetreCourante();
    return f ? f->windowTitle() : QString();
}

// The two-level wheels ("superimposed on 2 levels"): Claire's chart and Ettore's (read from their
// chart lines into the first two levels), a two-level command asked from its menu item with that
// presentation: both rings are drawn (each point of both charts leaves its click zone) and the
// window's title names the chart of each ring.
TEST_F(CoupleDeuxVilles, TheTwoLevelWheelsDrawBothRingsUnderBothNames)
{
    Executer([](FrmPelwick& fenetre) {
        Fichiers[63] = QStringLiteral("c");
        for (const int commande : {85, 74, 83, 71}) {
            SCOPED_TRACE(commande);
            bool mauvaise = false;
            SA::ChargerLigneCarte(true, 0, QString::fromLatin1(kLyon), mauvaise);
            ASSERT_FALSE(mauvaise);
            MontrerThemeNatal();
            SA::ChargerLigneCarte(true, 1, QString::fromLatin1(kRome), mauvaise);
            ASSERT_FALSE(mauvaise);
            Visual::ZonesClic = {};
            QStringList vus;
            const QString titre = TitreCommandeAcceptee(fenetre, commande, 1, vus);
            ASSERT_FALSE(titre.isEmpty());
            EXPECT_TRUE(vus.isEmpty()) << qPrintable(vus.join(u'\n'));
            EXPECT_TRUE(titre.contains(QStringLiteral("Claire Lyonnais"))) << qPrintable(titre);
            if (commande == 85) EXPECT_TRUE(titre.contains(QStringLiteral("Ettore Romain"))) << qPrintable(titre);
            // A forecast does not take the partner's birth left in the second level for its moment.
            else EXPECT_FALSE(titre.contains(QStringLiteral("1985"))) << qPrintable(titre);
            EXPECT_FALSE(titre.contains(QStringLiteral("Claire Lyonnais & Claire Lyonnais"))) << qPrintable(titre);
            // Every planet of both rings can be pointed at: the natal ring's (level 1) and the
            // other ring's, whatever level the command computes it in.
            const auto zones = [](int s) { return PlanetesPointables(s); };
            EXPECT_EQ(zones(0), 10) << "the natal ring";
            EXPECT_EQ(std::max({zones(1), zones(2), zones(3)}), 10)
                << "the second ring " << zones(1) << " " << zones(2) << " " << zones(3);
        }
    });
}

}  // namespace essai_couple_deux_villes

namespace essai_couple_deux_villes {

// The couple study in English, the language chosen for the texts in the French program: its
// paragraphs are those of the English couple module, none of the French one.
TEST_F(CoupleDeuxVilles, TheCoupleStudyReadsTheModuleOfTheTextLanguage)
{
    Executer([](FrmPelwick& fenetre) {
        const Restaurer<int16_t> langue(OptInt[180]);
        OptInt[180] = 2;
        QString legendeLongitude, legendeLatitude;
        QStringList vus;
        FaireEtudeCouple(fenetre, [] { MontrerThemeNatal(); }, legendeLongitude, legendeLatitude, vus);
        FrmShowTextes* t = FrmShowTextes::Fenetre(4, false);
        ASSERT_TRUE(t);
        const QString texte = t->TxtLib->toPlainText();
        const QString anglais = essai::PremiereLigneSource(QStringLiteral("VzoCmp"), QStringLiteral("US"),
                                                           QStringLiteral("INTRO CAL"));
        const QString francais = essai::PremiereLigneSource(QStringLiteral("VzoCmp"), QStringLiteral("FR"),
                                                            QStringLiteral("INTRO CAL"));
        ASSERT_FALSE(anglais.isEmpty());
        ASSERT_FALSE(francais.isEmpty());
        EXPECT_TRUE(texte.contains(anglais.left(60))) << qPrintable(texte.left(1500));
        EXPECT_FALSE(texte.contains(francais.left(60))) << qPrintable(texte.left(1500));
        t->close();
    });
}

}  // namespace essai_couple_deux_villes

namespace essai_couple_deux_villes {

// After the couple study the second level holds Ettore's birth in Rome. The transit search asked
// next proposes today; cancelled, it leaves Ettore there. Run, it makes the level the search's
// own: today at the client's birthplace, without Ettore's names (the couple's features would
// otherwise read "Ettore Romain, born" on the search's first day, in Rome or at Lyon).
TEST_F(CoupleDeuxVilles, ATransitSearchAfterTheCoupleStudyTakesTheSecondLevelWithoutThePartnersNames)
{
    Executer([](FrmPelwick& fenetre) {
        QString legendeLongitude, legendeLatitude;
        QStringList vus;
        FaireEtudeCouple(fenetre, [] { MontrerThemeNatal(); }, legendeLongitude, legendeLatitude, vus);
        ASSERT_EQ(PrenomSlot[1], QStringLiteral("Ettore"));
        if (FrmShowTextes* t = FrmShowTextes::Fenetre(4, false)) t->close();
        const double naissanceEttore = JourJulienSlot[1];
        for (const int bouton : {1, 0}) {
            SCOPED_TRACE(bouton == 0 ? "OK" : "Cancel");
            QString debut;
            Veilleur recherche({{QStringLiteral("frmOpt5"), [&](QWidget* w) {
                                     auto* d = static_cast<frmOpt5*>(w);
                                     debut = d->TxtDat->text();
                                     d->CmdOP[size_t(bouton)]->click();
                                 }}});
            QAction* transits = essai::ActionMenu(fenetre, 106);
            ASSERT_NE(transits, nullptr);
            ASSERT_TRUE(transits->isEnabled());
            transits->trigger();
            for (int i = 0; i < 500 && debut.isEmpty(); ++i) QTest::qWait(10);
            QTest::qWait(200);
            ASSERT_FALSE(debut.isEmpty());
            EXPECT_TRUE(debut.contains(QString::number(QDate::currentDate().year()))) << qPrintable(debut);
            if (bouton == 1) {
                EXPECT_EQ(PrenomSlot[1], QStringLiteral("Ettore"));
                EXPECT_EQ(NomSlot[1].trimmed(), QStringLiteral("Romain"));
                EXPECT_EQ(JourJulienSlot[1], naissanceEttore);
                EXPECT_NEAR(LatitudeLieuSlot[1], 41 + 54 / 60.0, 1 / 60.0);
                continue;
            }
            EXPECT_TRUE(PrenomSlot[1].trimmed().isEmpty()) << qPrintable(PrenomSlot[1]);
            EXPECT_TRUE(NomSlot[1].trimmed().isEmpty()) << qPrintable(NomSlot[1]);
            EXPECT_EQ(VilleSlot[1].trimmed(), QStringLiteral("Lyon"));
            EXPECT_NEAR(LatitudeLieuSlot[1], 45 + 45 / 60.0, 2 / 60.0);
            // The search's first day, today (universal time, to the day).
            const double aujourdhui = double(QDateTime::currentSecsSinceEpoch()) / 86400.0 + 2440587.5 - 2451545.0;
            EXPECT_NEAR(JourJulienSlot[1], aujourdhui, 1.5);
        }
        EXPECT_TRUE(vus.isEmpty()) << qPrintable(vus.join(u'\n'));
    });
}

}  // namespace essai_couple_deux_villes

namespace essai_couple_deux_villes {

// The chart directed in mundo (374) for 12 June 2020, Claire's chart in the first level and the
// date in the second, asked from its menu item with its parameters accepted, after a date search
// that left the end of its period in the derived slot: the window's title says the date the
// directions are for, "pour le 12.Jun.2020", not a date computed from the search's end (the title
// read "pour le 25.Oct.15777" after a search of 2027).
TEST_F(CoupleDeuxVilles, TheChartDirectedInMundoIsTitledWithTheDateOfTheDirections)
{
    Executer([](FrmPelwick& fenetre) {
        bool mauvaise = false;
        SA::ChargerLigneCarte(true, 0, QString::fromLatin1(kLyon), mauvaise);
        ASSERT_FALSE(mauvaise);
        MontrerThemeNatal();
        JourJulienSlot[1] = GestionDate::JourJ2000(0, 12, 6, 2020);
        JourJulienSlot[2] = JourJulienCalculSlot[2] = GestionDate::JourJ2000(0, 20, 12, 2027);
        QStringList vus;
        const QString titre = TitreCommandeAcceptee(fenetre, 374, -1, vus);
        ASSERT_FALSE(titre.isEmpty());
        EXPECT_TRUE(vus.isEmpty()) << qPrintable(vus.join(u'\n'));
        EXPECT_TRUE(titre.contains(QStringLiteral("pour le 12.Jun.2020"))) << qPrintable(titre);
        EXPECT_TRUE(titre.contains(QStringLiteral("Claire Lyonnais"))) << qPrintable(titre);
    });
}

// The dial positions of the two charts (491) from the Comparisons menu, Claire's chart in the
// first level and Ettore's in the second: the table's heading names the second chart by its own
// birth, 3 November 1985 at Rome, whose points its columns show; it named a chart nobody entered,
// the work slot's "Samedi 01.Jan.2000 12h 00 TU ... Paris".
TEST_F(CoupleDeuxVilles, TheTwoChartsDialTableNamesTheSecondChartsBirthInItsHeading)
{
    Executer([](FrmPelwick& fenetre) {
        bool mauvaise = false;
        SA::ChargerLigneCarte(true, 0, QString::fromLatin1(kLyon), mauvaise);
        SA::ChargerLigneCarte(true, 1, QString::fromLatin1(kRome), mauvaise);
        ASSERT_FALSE(mauvaise);
        MontrerThemeNatal();
        QAction* action = essai::ActionMenu(fenetre, 491);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        const int avant = FenetresTableau::NombreOuvertes();
        action->trigger();
        for (int i = 0; i < 300 && FenetresTableau::NombreOuvertes() == avant; ++i) QTest::qWait(10);
        const FrmDonne* table = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(table, nullptr);
        QStringList montres;
        for (const QLabel* l : table->LibData)
            if (l && l->isVisibleTo(table) && !l->text().isEmpty()) montres << l->text();
        const QString entete = montres.join(u'|');
        EXPECT_TRUE(entete.contains(QStringLiteral("1978"))) << qPrintable(entete);
        EXPECT_TRUE(entete.contains(QStringLiteral("Nov.1985"))) << qPrintable(entete);
        EXPECT_TRUE(entete.contains(QStringLiteral("Rome"))) << qPrintable(entete);
        EXPECT_FALSE(entete.contains(QStringLiteral("2000"))) << qPrintable(entete);
        EXPECT_FALSE(entete.contains(QStringLiteral("Paris"))) << qPrintable(entete);
        FenetresTableau::FermerTout();
    });
}

}  // namespace essai_couple_deux_villes

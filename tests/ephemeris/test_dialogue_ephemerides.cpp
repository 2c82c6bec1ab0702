// The ephemeris and table-of-houses dialog offscreen: a year to PDF, the viewer's months stopping
// at the ends of the files' years, a table of houses at 48°51' with its pages wrapping, Koch refused
// at 70° with its message, and the settings kept for the next time.

#include "EnvironnementEphemerides.h"
#include "common/PagesPdf.h"
#include "astro/FichiersEphemerides.h"
#include "core/CartesSlots.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "ephemeris/Aspectarian.h"
#include "ephemeris/EtatEphemerides.h"
#include "ephemeris/PositionsJour.h"
#include "ephemeris/ReglagesEphemerides.h"
#include "ephemeris/forms/EpGenererEph.h"
#include "ephemeris/forms/EpPageEph.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "options/forms/AideDialoguesForms.h"
#include "shell/GestionLangue.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_dialogue_ephemerides {

namespace {

class DialogueEphemerides : public ::testing::Test {
protected:
    void SetUp() override
    {
        env_ephemerides::Preparer();
        QSettings().remove(QStringLiteral("Options"));
    }
};

TEST_F(DialogueEphemerides, AYearOfEphemeridesToPdfAndTheViewerStopsAtTheEnds)
{
    EpGenererEph d(549);
    EXPECT_TRUE(d.CadEph->isVisibleTo(&d));
    EXPECT_FALSE(d.CadTables->isVisibleTo(&d));
    EXPECT_TRUE(d.ChxLaOuDe[1]->isChecked());
    d.TxtAnnee[0]->setText(QStringLiteral("2024"));
    // The delta T of the year in whole seconds: 69.2 s at the start of 2024 (IERS Bulletin A,
    // TT - UT1), within a second.
    EXPECT_NEAR(d.TxtDeltaT->text().toDouble(), 69.2, 1.0);
    d.TxtAnnee[0]->setText(QStringLiteral("1500"));
    EXPECT_FALSE(d.ChkCalend->isVisibleTo(&d));
    d.TxtAnnee[0]->setText(QStringLiteral("2024"));
    EXPECT_TRUE(d.ChkCalend->isVisibleTo(&d));
    d.ChxLaOuDe[0]->setChecked(true);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("annee.pdf"));
    {
        QPdfWriter pdf(chemin);
        ASSERT_TRUE(d.GenererSur(pdf));
    }
    EXPECT_EQ(PagesPdf(chemin), 12);
    EXPECT_EQ(ReglagesEph::LireReglages().laOuDe, 0);
    EXPECT_EQ(ChoixPageEph, 0);

    ASSERT_TRUE(d.GenererEcran());
    EpPageEph* v = d.Visionneuse();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), d.windowTitle());
    EXPECT_EQ(v->Mois(), 1);
    v->CmdNext->click();
    EXPECT_EQ(v->Mois(), 2);
    v->CmdBak->click();
    v->CmdBak->click();
    EXPECT_EQ(v->Annee(), 2023);
    EXPECT_EQ(v->Mois(), 12);
    // The monthly page is as wide as the window and scrolled downwards: "Début Page" and "Fin Page"
    // are offered. Printing from the viewer prints the month on show, alone, and leaves it on show.
    EXPECT_TRUE(v->CmdHome->isVisibleTo(v));
    EXPECT_TRUE(v->CmdEnd->isVisibleTo(v));
    EXPECT_GT(v->Image().height(), v->Image().width());
    {
        const QString page = dossier.filePath(QStringLiteral("page.pdf"));
        {
            QPdfWriter pdf(page);
            ASSERT_TRUE(v->ImprimerSur(pdf));
        }
        EXPECT_EQ(PagesPdf(page), 1);
        EXPECT_EQ(v->Annee(), 2023);
        EXPECT_EQ(v->Mois(), 12);
        EXPECT_DOUBLE_EQ(DebutMoisEph[0], 2460279.5);   // 1 December 2023
    }

    // The last month of the files' years is followed by nothing; the first is preceded by nothing.
    const int derniere = CANEW::GetAnneeFinEphemeride(0) - 1, premiere = CANEW::GetAnneeDebutEphemeride(0);
    v->MontrerMois(derniere, 12);
    v->CmdNext->click();
    EXPECT_EQ(v->Annee(), derniere);
    EXPECT_EQ(v->Mois(), 12);
    v->MontrerMois(premiere, 1);
    v->CmdBak->click();
    EXPECT_EQ(v->Annee(), premiere);
    EXPECT_EQ(v->Mois(), 1);
}

// The monthly pages on the screen keep the year's aspectarian while the viewer stays within it, and
// search again, from half a year (182.621 days) before the month to a year after it, once a month
// leaves it: going back across January, and December, whose last hours a year of 365.2422 days
// from 1 January leaves out. The Moon alone makes one of the page's eleven aspects with one of
// the nine others every few hours, so the afternoon of 31 December has events.
TEST_F(DialogueEphemerides, TheViewersMonthsSearchTheAspectarianAgainOnlyOutsideItsPeriod)
{
    EpGenererEph d(549);
    d.TxtAnnee[0]->setText(QStringLiteral("2024"));
    d.ChxLaOuDe[0]->setChecked(true);
    ASSERT_TRUE(d.GenererEcran());
    EpPageEph* v = d.Visionneuse();
    ASSERT_NE(v, nullptr);
    constexpr double kJanvier2024 = 2460310.5, kDecembre2023 = 2460279.5, kDecembre2024 = 2460645.5;
    constexpr double kAnnee = 365.24219647, kDemiAnnee = 182.621098235;
    struct Etape {
        const char* bouton;
        int annee, mois;
        double debut;   // the first day of the period searched
    } etapes[] = {
        {"", 2024, 1, kJanvier2024},
        {"next", 2024, 2, kJanvier2024},
        {"back", 2024, 1, kJanvier2024},
        {"back", 2023, 12, kDecembre2023 - kDemiAnnee},
        {"next", 2024, 1, kDecembre2023 - kDemiAnnee},
        {"end", 2024, 12, kDecembre2024 - kDemiAnnee},
    };
    for (const Etape& e : etapes) {
        SCOPED_TRACE(e.mois);
        if (QByteArray(e.bouton) == "next") v->CmdNext->click();
        if (QByteArray(e.bouton) == "back") v->CmdBak->click();
        if (QByteArray(e.bouton) == "end") v->MontrerMois(2024, 12);
        EXPECT_EQ(v->Annee(), e.annee);
        EXPECT_EQ(v->Mois(), e.mois);
        EXPECT_DOUBLE_EQ(EpGenEphUser::DebutAspectarian, e.debut);
        EXPECT_DOUBLE_EQ(EpGenEphUser::FinAspectarian,
                         e.debut + (e.debut == kJanvier2024 ? kAnnee : kDemiAnnee + kAnnee));
    }
    const auto decembre = EpGenEphUser::ChargerEvenementsMois(kDecembre2024, kDecembre2024 + 31);
    ASSERT_FALSE(decembre.evenements.empty());
    EXPECT_GE(decembre.evenements.back().date, kDecembre2024 + 30.5) << "no event after noon on 31 December";
}

TEST_F(DialogueEphemerides, TablesOfHousesAt48Degrees51AndKochRefusedAt70)
{
    Messages::Enregistreur boites(Messages::Reponse::Ok);
    EpGenererEph d(550);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("VELMOR Tables des Maisons"));
    EXPECT_EQ(d.TxtLat->text(), QStringLiteral("45"));
    EXPECT_TRUE(d.ChxSys[0]->font().bold());
    EXPECT_FALSE(d.ChxSys[1]->font().bold());
    d.TxtLat->setText(QStringLiteral("48.51"));
    d.ChxSys[0]->click();   // Placidus
    ASSERT_TRUE(d.GenererEcran());
    EpPageEph* v = d.Visionneuse();
    EXPECT_EQ(v->Page(), 1);
    v->CmdBak->click();
    EXPECT_EQ(v->Page(), 6);
    v->CmdNext->click();
    EXPECT_EQ(v->Page(), 1);
    const auto r = ReglagesEph::LireReglages();
    EXPECT_EQ(r.systeme, 0);
    EXPECT_EQ(r.derniereLatitude, QStringLiteral("48.51"));
    EXPECT_TRUE(boites.textes.isEmpty()) << qPrintable(boites.textes.join(u'|'));

    d.TxtLat->setText(QStringLiteral("70.00"));
    d.ChxSys[2]->click();   // Koch
    EXPECT_FALSE(d.Cad66->isVisibleTo(&d));
    ASSERT_EQ(boites.textes.size(), 1);
    EXPECT_EQ(boites.textes[0], QStringLiteral("Les latitudes doivent être comprises entre -66.33 et 66.33."));
    EXPECT_FALSE(d.GenererEcran());
    ASSERT_EQ(boites.textes.size(), 2);
    EXPECT_EQ(boites.textes[1], boites.textes[0]);
    // The table of the last good latitude stays on show; its settings are those of the last table.
    EXPECT_EQ(ReglagesEph::LireReglages().derniereLatitude, QStringLiteral("48.51"));

    d.ChxSys[3]->click();   // Regiomontanus accepts 70°
    EXPECT_TRUE(d.Cad66->isVisibleTo(&d));
    EXPECT_TRUE(d.GenererEcran());
}

// The hint line follows the focus: the delta T, zodiac, house-system and polar-MC buttons fill it,
// leaving them or taking a page-content button clears it; typing a latitude names the system's
// limit, typing a year the astronomical numbering of the years.
TEST_F(DialogueEphemerides, TheHintLineFollowsTheFocus)
{
    auto focus = [](QWidget* w, bool entree) {
        QFocusEvent e(entree ? QEvent::FocusIn : QEvent::FocusOut);
        QApplication::sendEvent(w, &e);
    };
    EpGenererEph d(549);
    EXPECT_TRUE(d.TxtComment->text().isEmpty());
    focus(d.ChxDeltaT[1], true);
    EXPECT_EQ(d.TxtComment->text(),
              QStringLiteral("Correction de temps 'Delta T' : Différence entre le Temps Dynamique "
                             "Terrestre et le Temps Universel\nDelta T = TDT - UT"));
    focus(d.ChxDeltaT[1], false);
    EXPECT_TRUE(d.TxtComment->text().isEmpty());
    focus(d.ChxSid[2], true);
    EXPECT_TRUE(d.TxtComment->text().startsWith(
        QStringLiteral("Ephémérides Tropicales ou Sidérales : Par défaut, utiliser le choix 'Ephémérides Tropicales")))
        << qPrintable(d.TxtComment->text());
    focus(d.ChxLaOuDe[2], true);
    EXPECT_TRUE(d.TxtComment->text().isEmpty());
    emit d.TxtAnnee[0]->textEdited(QStringLiteral("-999"));
    EXPECT_EQ(d.TxtComment->text(),
              QStringLiteral("Numérotation astronomique des années : 0 pour 1 av. J.-C., -999 pour 1000 av. J.-C."));
    // The strip of the twelve sign glyphs.
    EXPECT_EQ(d.LibSig->text().split(u'\n').size(), 12);
    EXPECT_EQ(d.LibSig->font().family(), QStringLiteral("VelmorA"));

    EpGenererEph t(550);
    t.ChxSys[2]->click();   // Koch
    emit t.TxtLat->textEdited(QStringLiteral("4"));
    EXPECT_EQ(t.TxtComment->text(),
              QStringLiteral("Latitude (degrés.Minutes) : en degrés (de la latitude Nord +66.33 à la "
                             "latitude Sud -66.33)"));
    focus(t.ChxSys[3], true);
    EXPECT_EQ(t.TxtComment->text(), QStringLiteral("Choisir le système de Maisons de la table"));
    focus(t.Chx66[0], true);
    EXPECT_EQ(t.TxtComment->text(),
              QStringLiteral("Aux latitudes polaires, choisir la définition du MC utilisée pour la table des Maisons"));
    EXPECT_EQ(t.LibSig->text().split(u'\n').last(), QStringLiteral("XII"));
}

// The user's own sidereal zodiac takes the offset typed in the dialog (degrees, a point, minutes and
// seconds), not the one kept in the options: the Sun of 1 January 2024 0h UT stands at the offset
// plus the precession since J2000 short of its tropical place. Reference: the apparent tropical
// longitude of the Sun then, 280.03902° (astronomy-engine 2.1.19, GeoVector with aberration,
// Ecliptic of date), and the general precession in longitude from J2000, 5028.796195" T +
// 1.1054348" T² (IAU 2006, T = 0.2399863 century): 0.335247°.
TEST_F(DialogueEphemerides, TheUsersOwnSiderealOffsetIsTheOneTyped)
{
    const double garde = OptReel[72];
    // The offset kept in the options, 24° 06' 50": the box shows it, and left as it is it stays.
    OptReel[72] = 24.0 + 6.0 / 60 + 50.0 / 3600;
    EpGenererEph d(549);
    d.TxtAnnee[0]->setText(QStringLiteral("2024"));
    d.ChxSid[4]->setChecked(true);
    EXPECT_TRUE(d.TxtSideral->isEnabled());
    struct Cas {
        const char* texte;   // nullptr: the box as it opened
        double decalage;
    } cas[] = {
        {nullptr, 24.0 + 6.0 / 60 + 50.0 / 3600}, {"21.3000", 21.5}, {"20.1530", 20.0 + 15.0 / 60 + 30.0 / 3600}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte ? c.texte : "as it opened");
        if (c.texte) d.TxtSideral->setText(QString::fromLatin1(c.texte));
        ASSERT_TRUE(d.GenererEcran());
        EXPECT_NEAR(OptReel[72], c.decalage, 0.5 / 3600) << d.TxtSideral->text().toStdString();
        const double soleil = PositionsJour[1][1][static_cast<size_t>(DemiPageEph)];
        EXPECT_NEAR(soleil, 280.03902 - 0.335247 - c.decalage, 0.005);
    }
    OptReel[72] = garde;
}

// Leaving the latitude box with a latitude beyond the limit of the chosen system beeps, says so and
// puts the focus back; the hint line is cleared.
TEST_F(DialogueEphemerides, LeavingTheLatitudeBoxBeyondTheSystemsLimitIsRefused)
{
    Messages::Enregistreur boites(Messages::Reponse::Ok);
    EpGenererEph d(550);
    d.ChxSys[2]->click();   // Koch, at 45°
    ASSERT_TRUE(boites.textes.isEmpty());
    emit d.TxtLat->textEdited(QStringLiteral("70.00"));
    d.TxtLat->setText(QStringLiteral("70.00"));
    EXPECT_FALSE(d.TxtComment->text().isEmpty());
    emit d.TxtLat->editingFinished();
    ASSERT_EQ(boites.textes.size(), 1);
    EXPECT_EQ(boites.textes[0], QStringLiteral("Les latitudes doivent être comprises entre -66.33 et 66.33."));
    EXPECT_TRUE(d.TxtComment->text().isEmpty());
    d.TxtLat->setText(QStringLiteral("66.30"));
    emit d.TxtLat->editingFinished();
    EXPECT_EQ(boites.textes.size(), 1);
}

// The labels of both frames end with the colon of the language: " :" in French, ":" in English.
TEST_F(DialogueEphemerides, TheLabelsTakeTheColonOfTheLanguage)
{
    const struct {
        int16_t langue;
        const char* code;
        QStringList libelles, cadres;
    } cas[] = {
        {2,
         "US",
         {QStringLiteral("Year:"), QStringLiteral("Sidereal Ephemerides:"),
          QStringLiteral("Latitude (degrees.Minutes):")},
         {QStringLiteral("House System:")}},
        {1,
         "FR",
         {QStringLiteral("Année :"), QStringLiteral("Ephémérides Sidérales :"),
          QStringLiteral("Latitude (degrés.Minutes) :")},
         {QStringLiteral("Système Maisons :")}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.code);
        LangueCourante = c.langue;
        CodeLangueTexte = QString::fromLatin1(c.code);
        ASSERT_TRUE(Ressources::ChargerLangue(true));
        GestionLangue::AppliquerSeparateurDeuxPoints();
        QStringList libelles, cadres;
        for (const int16_t commande : {549, 550}) {
            EpGenererEph d(commande);
            for (const QLabel* l : d.findChildren<QLabel*>()) libelles << l->text();
            for (const QGroupBox* g : d.findChildren<QGroupBox*>()) cadres << g->title();
        }
        for (const QString& l : c.libelles) EXPECT_TRUE(libelles.contains(l)) << qPrintable(libelles.join(u'|'));
        for (const QString& t : c.cadres) EXPECT_TRUE(cadres.contains(t)) << qPrintable(cadres.join(u'|'));
    }
}

// The dialog opens centred across the main window, a little above its middle (35 % of the height
// left free above it).
TEST_F(DialogueEphemerides, TheDialogOpensCentredOverTheMainWindow)
{
    QWidget principale;
    principale.resize(2000, 1600);
    QWidget* avant = FenetrePrincipaleOptions;
    FenetrePrincipaleOptions = &principale;
    EpGenererEph* d = EpGenererEph::Afficher(549);
    ASSERT_NE(d, nullptr);
    EXPECT_NEAR(d->pos().x(), (2000 - d->width()) / 2.0, 2);
    EXPECT_NEAR(d->pos().y(), (1600 - d->height()) * 0.35, 2);
    FenetrePrincipaleOptions = avant;
    delete d;
}

// The latitude box opens with the last latitude typed, unless it lies beyond the limit of the
// system kept: then with the latitude of the chart in slot 0, its sign kept.
TEST_F(DialogueEphemerides, TheLatitudeBoxOpensWithTheLastLatitudeOrTheChartsPlace)
{
    const float slot0 = LatitudeLieuSlot[0];
    LatitudeLieuSlot[0] = -(33.0f + 55.0f / 60.0f);
    ReglagesEph::EnregistrerTable(0, QStringLiteral("70.00"), 0);
    {
        EpGenererEph d(550);   // Placidus: 70° is within its limit
        EXPECT_EQ(d.TxtLat->text(), QStringLiteral("70.00"));
    }
    ReglagesEph::EnregistrerTable(2, QStringLiteral("70.00"), 0);
    {
        EpGenererEph d(550);   // Koch stops at 66°33'
        EXPECT_TRUE(d.ChxSys[2]->isChecked());
        EXPECT_EQ(d.TxtLat->text(), QStringLiteral("-33.55"));
        const auto l = ReglagesEph::LireLatitude(d.TxtLat->text(), 90);
        EXPECT_TRUE(l.valide);
        EXPECT_NEAR(l.valeur, LatitudeLieuSlot[0], 1e-5);
    }
    LatitudeLieuSlot[0] = slot0;
}

// The strip's colour steps through the file settings' line 64: purple, dark grey, then purple again.
TEST_F(DialogueEphemerides, TheStripColourStepsThroughTheFileSettings)
{
    OptionsVoisins::DefinirFichiers(64, QString());
    EpGenererEph d(549);
    EXPECT_EQ(d.LibSig->palette().color(QPalette::WindowText), QColor(128, 0, 128));
    EXPECT_EQ(OptionsVoisins::Fichiers(64), QStringLiteral("0"));
    d.CouleursEphemerides(1);
    EXPECT_EQ(OptionsVoisins::Fichiers(64), QStringLiteral("1"));
    EXPECT_NE(d.LibSig->palette().color(QPalette::WindowText), QColor(128, 0, 128));
    d.CouleursEphemerides(1);
    EXPECT_EQ(OptionsVoisins::Fichiers(64), QStringLiteral("0"));
    EXPECT_EQ(d.LibSig->palette().color(QPalette::WindowText), QColor(128, 0, 128));
}

}  // namespace

}  // namespace essai_dialogue_ephemerides

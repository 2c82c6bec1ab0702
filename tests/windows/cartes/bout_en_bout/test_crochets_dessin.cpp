// What the wheel drawing asks of the layers that own the answers, as the program started by main()
// installs them (no hook installed here), met where the user meets it: the natal chart drawn from
// the menu with the hatched half of the aspect disc, the aspect lines of a zodiacal-circle wheel
// ending at the glyphs, a star's round on the wheel, the glyphs of the asteroid points, the UT
// offset of the transit paths' ephemeris file, the chart window's state around the paths.
#include "ProgrammeDemarre.h"

#include "astro/Etoiles.h"
#include "astro/FichiersEphemerides.h"
#include "astro/PointsConfigurables.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/MenusContextuels.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/DessinAspects.h"
#include "drawing/EtatDessin.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/Roue.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/Transits.h"
#include "drawing/ZonesClic.h"
#include "options/BoucleOptions.h"
#include "options/CycleOptions.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/JeuxOptions.h"
#include "options/Options.h"
#include "options/OptionsFichier.h"
#include "windows/FrmNewPopUp.h"
#include "windows/FulCarte.h"
#include "windows/SourisCarte.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>

namespace essai_crochets_dessin {

namespace {

class CrochetsDessin : public ProgrammeDemarre {
protected:
    void SetUp() override
    {
        ProgrammeDemarre::SetUp();
        if (HasFatalFailure()) return;
        m_options = OptInt;
        Dessiner();
    }

    void TearDown() override
    {
        OptInt = m_options;
        TypeDessinCarte = 0;
        CodeDemarrage = 0;
        ModeAffichage = 0;
        DialogueEnApercu = 254;
        ProgrammeDemarre::TearDown();
    }

    // The natal chart drawn from the menu, its parameters accepted as they stand.
    void Dessiner()
    {
        DessinerTheme();
        if (HasFatalFailure()) return;
        ASSERT_EQ(CommandeFenetre, 78);
    }

    // An option set as the options dialogs set it: the chart window's state keeps it.
    static void Option(size_t i, int16_t valeur)
    {
        OptInt[i] = valeur;
        AS::SauverChargerSession(0, false);
    }

    // The pixel of a point of the wheel given in wheel units from its centre.
    static QPointF Pixel(float x, float y)
    {
        const PaireSimple d = GR1::GetDecalageSurface();
        return Fenetre0()->Pic[0]->Surface().VersPixels(QPointF(x + d.x, y + d.y));
    }

    decltype(OptInt) m_options{};
};

// With the horizon option, the half of the aspect disc below the horizon is hatched: the natal
// chart drawn again changes only pixels on the side of the horizon line (Ascendant-Descendant)
// where the IC lies, none on the side of the MC.
TEST_F(CrochetsDessin, TheHorizonOptionHatchesTheAspectDiscBelowTheHorizonOnly)
{
    Option(106, 0);
    Dessiner();
    const QImage avant = Image0().copy();
    Option(106, 1);
    Dessiner();
    const QImage apres = Image0().copy();
    ASSERT_EQ(avant.size(), apres.size());

    // The horizon and the meridian as the wheel draws longitudes: angle = rotation - longitude.
    const float rotation = RotationSlot[0];
    auto direction = [&](int point) {
        const float a = float(rotation - LongitudePoint[0][size_t(point)]);
        const float r = RayonFinAspects;
        return Pixel(r * std::cos(a), r * GR::SinusEchelle(a)) - Pixel(0, 0);
    };
    const QPointF centre = Pixel(0, 0), horizon = direction(20), ic = direction(21);
    auto cote = [&](QPointF v) { return horizon.x() * v.y() - horizon.y() * v.x(); };
    const double coteIC = cote(ic);
    ASSERT_GT(std::abs(coteIC), 10.0);
    const double longueur = std::hypot(horizon.x(), horizon.y());
    int dessous = 0, dessus = 0;
    for (int y = 0; y < apres.height(); ++y)
        for (int x = 0; x < apres.width(); ++x) {
            if (avant.pixel(x, y) == apres.pixel(x, y)) continue;
            const double c = cote(QPointF(x, y) - centre);
            if (std::abs(c) / longueur < 2.0) continue;   // on the horizon line itself
            (c * coteIC > 0 ? dessous : dessus) += 1;
        }
    EXPECT_GT(dessous, 500) << "nothing was hatched below the horizon";
    EXPECT_EQ(dessus, 0) << "pixels above the horizon changed";
}

// On a zodiacal-circle wheel (houses as equal sectors) an aspect line ends where the ring placed
// the point's glyph: its screen angle is that of the glyph's click zone, not of the longitude.
TEST_F(CrochetsDessin, OnAZodiacalCircleWheelTheAspectLinesEndAtTheGlyphs)
{
    Option(29, 7);
    TypeDessinCarte = 7;
    Dessiner();
    ASSERT_EQ(TypeDessinCarte, 7) << "the chart was not drawn with the zodiacal circle";
    int vus = 0;
    for (int16_t p = 0; p <= 9; ++p) {
        const float zx = Visual::ZonesClic.pointsX[size_t(p + 3)][0][0];
        const float zy = Visual::ZonesClic.pointsY[size_t(p + 3)][0][0];
        if (zx == 0 && zy == 0) continue;
        SCOPED_TRACE(p);
        ++vus;
        const PaireSimple d = GR1::GetDecalageSurface();
        const double glyphe = std::atan2((zy - d.y) / RapportVertical[0], zx - d.x);
        const float position = float(LongitudePoint[0][size_t(p)] / FC::Degre);
        const double ligne = ASP::GetAngleEcranPoint(0, p, RotationSlot[0], position);
        EXPECT_NEAR(std::remainder(ligne - glyphe, 2 * M_PI), 0.0, 0.02);
    }
    EXPECT_GE(vus, 5) << "the planets' glyphs left no click zone";
}

// A star's round on the wheel: a small circle at 0.97 of the zodiac's outer radius, at the angle
// of its longitude, in its colour.
TEST_F(CrochetsDessin, AStarIsMarkedOnTheWheelAtItsLongitude)
{
    const auto& marque = Etoiles::Services().DessinerMarqueEtoile;
    ASSERT_TRUE(marque) << "the wheel does not draw the star marks";
    const QImage avant = Image0().copy();
    const double longitude = LongitudePoint[0][0] + 0.5;
    const int32_t rouge = 0x0000FF;
    marque(longitude, rouge);
    const QImage& apres = Image0();
    const float a = float(RotationSlot[0] - longitude);
    const float r = 0.97f * RayonZodiaqueExterieur;
    const QPointF centre = Pixel(r * std::cos(a), r * GR::SinusEchelle(a));
    const double rayon = std::hypot(Pixel(TailleSymboles / 7, 0).x() - Pixel(0, 0).x(), 0.0);
    int rouges = 0, loin = 0;
    for (int y = 0; y < apres.height(); ++y)
        for (int x = 0; x < apres.width(); ++x) {
            const QRgb c = apres.pixel(x, y);
            if (avant.pixel(x, y) == c) continue;
            if (std::hypot(x - centre.x(), y - centre.y()) > rayon + 3) ++loin;
            else if (qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80) ++rouges;
        }
    EXPECT_GE(rouges, 3) << "no red round at the star's longitude";
    EXPECT_EQ(loin, 0) << "pixels changed away from the star's round";
}

// An asteroid point of the point list takes the glyph of its list entry's code (the entry of
// Pallas, code 306, glyph 406 of the catalogue); an entry without a code leaves the point's own
// record rather than the Sun's; points 26-29 follow the asteroid set of the start code.
TEST_F(CrochetsDessin, AnAsteroidPointTakesTheGlyphOfItsListEntry)
{
    int entreePallas = -1;
    for (size_t j = 0; j < CodesAsteroides.size(); ++j)
        if (NomsAsteroides[j] == QStringLiteral("Pallas")) entreePallas = int(j);
    ASSERT_GE(entreePallas, 0) << "the asteroid names file has no Pallas";
    EXPECT_EQ(CodesAsteroides[size_t(entreePallas)], 306);
    EXPECT_EQ(ServicesDuDessin.NomAsteroideListe(306 - 220), QStringLiteral("Pallas"));

    PointSupplementaire& r = TablePointsSupplementaires[30 - 24];
    const PointSupplementaire memo = r;
    r.Type = -5;
    r.Code = int16_t(entreePallas);
    const TypTexteCouleur pallas = GR1::GetSymbole(false, 306);
    const TypTexteCouleur point = GR1::GetSymbole(true, 30);
    EXPECT_EQ(point.Texte, pallas.Texte);
    EXPECT_EQ(point.Couleur, pallas.Couleur);

    const int16_t memoCode = CodesAsteroides[5];
    CodesAsteroides[5] = 0;   // a skipped name
    r.Code = 5;
    EXPECT_NE(GR1::GetSymbole(true, 30).Texte, GR1::GetSymbole(false, 0).Texte);
    CodesAsteroides[5] = memoCode;
    r = memo;

    // Points 26-29: Pallas's glyph under start code 354 only.
    CodeDemarrage = 0;
    const TypTexteCouleur usuel = GR1::GetSymbole(false, 26);
    CodeDemarrage = 354;
    const TypTexteCouleur classique = GR1::GetSymbole(false, 26);
    CodeDemarrage = 0;
    EXPECT_EQ(classique.Texte, pallas.Texte);
    EXPECT_NE(usuel.Texte, classique.Texte);
}

// The ephemeris file of the transit paths dates each day in universal time by the slot's offset
// from its country, town and moment: Paris in March 1965 was one hour east of UT without summer
// time (the tz database, Europe/Paris: CET 1945-1976 without DST).
TEST_F(CrochetsDessin, TheTransitFileTakesTheOffsetOfTheChartsPlace)
{
    const auto& decalage = GRP::ServicesTransits.DecalageUT;
    ASSERT_TRUE(decalage) << "the offset of the slot's place is not installed";
    EXPECT_FLOAT_EQ(decalage(0, JourJulienSlot[0]), 1.0f);
    // Paris in July 1990: summer time, two hours.
    const double juillet = JourJulienSlot[0] + (25 * 365.25 + 122);
    EXPECT_FLOAT_EQ(decalage(0, juillet), 2.0f);
}

// The transit paths save the chart window's state before they change the slots and options, and
// put it back after them: an option changed in between comes back.
TEST_F(CrochetsDessin, TheTransitPathsPutTheChartWindowsStateBack)
{
    const auto& session = GRP::ServicesTransits.SauverChargerSession;
    ASSERT_TRUE(session) << "the chart window's state is not saved around the transit paths";
    OptInt[106] = 0;
    session(false);
    OptInt[106] = 1;
    session(true);
    EXPECT_EQ(OptInt[106], 0);
    EXPECT_EQ(CommandeCarte, CommandeFenetre);
}

// The transit paths are drawn for a transit chart with their option, in the one-wheel layouts.
TEST_F(CrochetsDessin, TheTransitPathsFollowTheirOptionAndTheLayout)
{
    const auto& avecOption = ServicesRoue.EstTransitsAvecOption;
    ASSERT_TRUE(avecOption);
    const int16_t disposition = TypeDisposition;
    struct Cas {
        int16_t option, disposition, commande;
        bool attendu;
    };
    const Cas cas[] = {{1, 0, 74, true}, {0, 0, 74, false}, {1, 2, 74, false}, {1, 7, 74, true}, {1, 0, 78, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.option << "/" << c.disposition << "/" << c.commande);
        OptInt[190] = c.option;
        TypeDisposition = c.disposition;
        EXPECT_EQ(avecOption(c.commande), c.attendu);
    }
    TypeDisposition = disposition;
}

// Under start code 998 the transit paths write one line a day to Ephemerides.Txt instead of
// drawing: a span from the natal day to two days later gives three lines, dated in universal
// time (14:30 at Paris on 15 March 1965 is 13:30 UT the same day), each with the sign and the
// whole degree of every point shown, the degree within its sign.
TEST_F(CrochetsDessin, UnderStartCode998ThePathsWriteOneLineADayToTheEphemerisFile)
{
    QFile::remove(GRP::CheminEphemerides());
    const double jour2 = JourJulienSlot[2];
    CodeDemarrage = 998;
    JourJulienSlot[2] = JourJulienSlot[0] + 2;
    GRP::DessinerTrajectoires(100, 200);
    CodeDemarrage = 0;
    JourJulienSlot[2] = jour2;
    QFile f(GRP::CheminEphemerides());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "no ephemeris file";
    const QStringList lignes = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lignes.size(), 3);
    const char* jours[] = {"19650315", "19650316", "19650317"};
    qsizetype champsPremier = -1;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QStringList champs = lignes[i].split(u'\t');
        EXPECT_EQ(champs[0], QString::fromLatin1(jours[i]));
        ASSERT_GE(champs.size(), 3);
        EXPECT_EQ(champs.size() % 2, 1);
        if (champsPremier < 0) champsPremier = champs.size();
        EXPECT_EQ(champs.size(), champsPremier);
        for (qsizetype k = 1; k + 1 < champs.size(); k += 2) {
            const int signe = champs[k].toInt(), degre = champs[k + 1].toInt();
            EXPECT_EQ(champs[k + 1].size(), 3);
            EXPECT_TRUE(signe >= 0 && signe <= 11) << champs[k].toStdString();
            EXPECT_TRUE(degre / 30 == signe || degre == (signe + 1) * 30 % 360) << signe << " " << degre;
        }
    }
}

// While a point is held under the pressed button the aspect lines draw no conjunction ribbon;
// the release ends it.
TEST_F(CrochetsDessin, APointHeldUnderThePressedButtonIsPicked)
{
    const auto& pointe = ASP::ServicesAspectsRoue.ElementPointe;
    ASSERT_TRUE(pointe) << "the chart windows do not say when an item is picked";
    EXPECT_FALSE(pointe());
    const QPoint soleil = PixelDuPoint(0);
    QTest::mousePress(Fenetre0()->Pic[0], Qt::LeftButton, {}, soleil);
    QApplication::processEvents();
    EXPECT_TRUE(pointe()) << "the Sun's glyph pressed is not picked";
    QTest::mouseRelease(Fenetre0()->Pic[0], Qt::LeftButton, {}, soleil);
    QApplication::processEvents();
    EXPECT_FALSE(pointe());
}

// The tooltip goes to the picture under the mouse: the chart window's level picture, or the
// enlarged view's picture while the output mode is the enlarged view.
TEST_F(CrochetsDessin, TheTooltipGoesToThePictureOfTheOutputMode)
{
    QTest::mouseDClick(Fenetre0()->Pic[0], Qt::LeftButton, {}, QPoint(5, 5));
    QApplication::processEvents();
    FulCarte* vue = FulCarte::Existante();
    ASSERT_NE(vue, nullptr) << "no enlarged view";
    Fenetre0()->Pic[0]->setToolTip(QString());
    ModeAffichage = -1;
    NiveauCourant = 0;
    QString texte = QStringLiteral("Vue agrandie");
    Visual::AfficherInfoBulle(texte);
    EXPECT_EQ(vue->Pic->toolTip(), QStringLiteral("Vue agrandie"));
    EXPECT_TRUE(Fenetre0()->Pic[0]->toolTip().isEmpty()) << "the chart window took the enlarged view's tooltip";
    ModeAffichage = 0;
    texte = QStringLiteral("Fenêtre");
    Visual::AfficherInfoBulle(texte);
    EXPECT_EQ(Fenetre0()->Pic[0]->toolTip(), QStringLiteral("Fenêtre"));
    EXPECT_EQ(vue->Pic->toolTip(), QStringLiteral("Vue agrandie"));
    vue->Cacher();
}

// In the contextual mode (option 262) the description of the point found goes to the information
// window beside the palette, in full, with the point's name in capitals first.
TEST_F(CrochetsDessin, TheContextualModeShowsThePointsDescriptionInTheInformationWindow)
{
    OptInt[262] = 1;
    Visual::TypeZoneTrouvee = Visual::ZonePoint;
    Visual::IndexZoneTrouvee = 0;
    SlotCourant = 0;
    QString texte;
    Visual::AfficherInfoBulle(texte);
    ASSERT_TRUE(FrmNewPopUp::EstOuverte()) << "the information window did not open";
    const QString montre = FrmNewPopUp::Instance()->Text1->toPlainText();
    EXPECT_TRUE(montre.startsWith(GestionOptions::NomPoint(0).toUpper())) << montre.toStdString();
    Visual::TypeZoneTrouvee = Visual::ZoneAucune;
    FrmNewPopUp::Afficher(QString());
}

// The click-zone search takes no point of slot 0 while the current level picture is the second or
// the third, whichever level enters slot 0.
TEST_F(CrochetsDessin, TheSecondAndThirdPicturesFindNoPointOfTheNatalSlot)
{
    const auto& slot = Visual::ServicesZones.SlotSaisieNiveau;
    ASSERT_TRUE(slot);
    const auto saisies = SaisiesNiveaux;
    const int16_t niveau = NiveauCourant;
    SaisiesNiveaux = {0, 2, 0, 3};
    struct Cas {
        int16_t courant, niveau, attendu;
    };
    const Cas cas[] = {{0, 0, 0}, {0, 1, 2}, {1, 0, -1}, {1, 1, 2}, {2, 2, -1}, {2, 3, 3}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.courant << "/" << c.niveau);
        NiveauCourant = c.courant;
        EXPECT_EQ(slot(c.niveau), c.attendu);
    }
    SaisiesNiveaux = saisies;
    NiveauCourant = niveau;
}

// The preview of an options dialog shows the preview buttons on the chart; "validate" ends the
// preview and writes the options to the current options file, "cancel" puts the options back from
// the loop's snapshot.
TEST_F(CrochetsDessin, ThePreviewButtonsValidateOrCancelTheOptionsPreviewed)
{
    const QString courant = OPNEW::CheminOptionsCourant(false);
    const int16_t avant = OptInt[106];
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, GestionOptions::CheminInstantane(), true));

    auto apercu = [this] {
        CommandeOptions = 263;
        GestionOptions::ApercuOptions();
        CommandeOptions = 254;
        Dessiner();
    };
    apercu();
    ASSERT_FALSE(Fenetre0()->CmdApercu[0]->isHidden()) << "the preview buttons are not shown";
    OptInt[106] = int16_t(1 - avant);
    Fenetre0()->CmdApercu[0]->click();
    QApplication::processEvents();
    EXPECT_TRUE(Fenetre0()->CmdApercu[0]->isHidden());
    EXPECT_EQ(DialogueEnApercu, 254);
    OptInt[106] = avant;
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, courant, false));
    EXPECT_EQ(OptInt[106], 1 - avant) << "the validated options were not written to " << courant.toStdString();

    OptInt[106] = avant;
    apercu();
    ASSERT_FALSE(Fenetre0()->CmdApercu[2]->isHidden());
    OptInt[106] = int16_t(1 - avant);
    Fenetre0()->CmdApercu[2]->click();
    QApplication::processEvents();
    EXPECT_EQ(DialogueEnApercu, 254);
    EXPECT_EQ(OptInt[106], avant) << "cancel did not put the options back";
}

// The option set a chart window was drawn with becomes, when the window comes back, the current
// options file of the file settings (written), checked in the menus.
TEST_F(CrochetsDessin, TheOptionSetOfAWindowBecomesTheCurrentOptionsFile)
{
    const auto& choisir = GestionCarte::ServicesFenetres.ChoisirJeuOptions;
    ASSERT_TRUE(choisir) << "the chart windows do not choose their option set";
    const auto chemins = CheminsJeuxOptions;
    const auto coches = CochesJeuxOptions;
    const int16_t premier = PremierJeuOptions, dernier = DernierJeuOptions;
    const QString dossier = DossierDocuments + QStringLiteral("Velmor_Options/");
    CheminsJeuxOptions = {QString(), dossier + QStringLiteral("Options01.opt"),
                          dossier + QStringLiteral("Options02.opt")};
    CochesJeuxOptions = {false, false, false};
    PremierJeuOptions = 1;
    DernierJeuOptions = 2;
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, CheminsJeuxOptions[2], true));
    choisir(2);
    EXPECT_EQ(JeuOptionsCourant, 2);
    EXPECT_EQ(CochesJeuxOptions, (QList<bool>{false, false, true}));
    EXPECT_EQ(Fichiers[16], QStringLiteral("Options02.opt"));
    EXPECT_EQ(Fichiers[17], dossier);
    Fichiers[16].clear();
    ASSERT_TRUE(A2::LireEcrireFichiers(false));
    EXPECT_EQ(Fichiers[16], QStringLiteral("Options02.opt")) << "the file settings were not written";
    CheminsJeuxOptions = chemins;
    CochesJeuxOptions = coches;
    PremierJeuOptions = premier;
    DernierJeuOptions = dernier;
    Fichiers[16] = QStringLiteral("Options.dat");
    Fichiers[17] = dossier;
    A2::LireEcrireFichiers(true);
}

// The glyph pictures are sized by the main window's width in twips, which follows the window.
TEST_F(CrochetsDessin, TheGlyphPicturesFollowTheMainWindowsWidth)
{
    const auto& largeur = ServicesDuDessin.LargeurFenetrePrincipale;
    ASSERT_TRUE(largeur);
    m_principale->resize(1000, 800);
    QApplication::processEvents();
    const float petite = largeur();
    m_principale->resize(1500, 800);
    QApplication::processEvents();
    const float grande = largeur();
    EXPECT_NEAR(grande - petite, 500 * 1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInch(), 1.0);
}

// On the printer the wheel takes the printed size of the chart (option 10, a percentage, with
// fewer than three pictures), not the screen's scale (option 7 x 1.25).
TEST_F(CrochetsDessin, OnThePrinterTheWheelTakesThePrintedSize)
{
    OptInt[7] = 100;
    OptInt[10] = 80;
    const int16_t mode = ModeAffichage;
    ModeAffichage = 0;
    EXPECT_FLOAT_EQ(RoueServices::EchelleSurface(), 1.25f);
    ModeAffichage = 7;
    const float imprimee = RoueServices::EchelleSurface();
    ModeAffichage = mode;
    EXPECT_TRUE(std::abs(imprimee - 0.8f) < 1e-5f || std::abs(imprimee - 0.76f) < 1e-5f) << imprimee;
}

}  // namespace

}  // namespace essai_crochets_dessin

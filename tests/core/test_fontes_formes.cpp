// The windowed side of the fonts: the program's symbol fonts registered for the process, the
// fonts and colours of forms, the start modes for translations, the placing of forms and the
// filtered pumping of events.

#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/RegKeys.h"
#include "core/forms/FCFenetres.h"
#include "core/forms/FontesApplication.h"
#include "test_application.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace essai_fontes_formes {

namespace {

// Googletest builds a fresh fixture for each test, so each one gets two new temporary directories
// for its settings, start code 0 and the Arial flag set. An option written by one test is then not
// read by the next.
class FontesFormes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The skip returns from SetUp at once, so nothing below it runs. Googletest still calls
        // TearDown, whose resets need nothing from here.
        if (!ApplicationDeTest()) GTEST_SKIP() << "another application object exists";
        // setPath acts on QSettings objects created afterwards, not on existing ones, so the
        // redirection has to come before a test reads its first option.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_utilisateur.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_systeme.path());
        CodeDemarrage = 0;
        // AppliquerTailleEcran leaves a form as it is while this flag is false, so the scaling
        // tests need it on, whatever fonts the machine has.
        PoliceArialPresente = true;
    }
    void TearDown() override
    {
        CodeDemarrage = 0;
        PoliceArialPresente = false;
        // The hook is a process-wide pointer that a test fills with its own lambda; it must not
        // stay installed for later tests.
        GestionFontes::AjusterLegende = nullptr;
    }
    QTemporaryDir m_utilisateur, m_systeme;
};

TEST_F(FontesFormes, ProgramFontsAreRegisteredForTheProcess)
{
    const QString programme = DossierProgramme;
    // The data directory has to end with a slash, because "fonts/" is appended to it directly.
    DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
    DossierFontes = DossierProgramme + QStringLiteral("fonts/");
    GestionFontes::InstallerServicesFontes();
    // Created before the tables are read, so that a message raised by the reading lands in textes,
    // where the two emptiness checks can see it.
    Messages::Enregistreur messages(Messages::Reponse::Non);
    // The table is read once with the flag set and once with it cleared; both families checked
    // below are expected only after the pair.
    FonteSymbolesA = true;
    GestionFontes::LireTableFonte();
    FonteSymbolesA = false;
    GestionFontes::LireTableFonte();
    EXPECT_TRUE(messages.textes.isEmpty()) << messages.textes.join(u'|').toStdString();
    const QStringList familles = QFontDatabase::families();
    for (const char* nom : {"Velmor11", "VelmorA"}) {
        EXPECT_TRUE(familles.contains(QLatin1String(nom))) << nom;
        EXPECT_TRUE(GestionFontes::FonteEnregistree(QLatin1String(nom), QLatin1String(nom) + QStringLiteral(".ttf")));
    }
    // VelmorSymb has no mapping file: it is registered the same way by its file.
    GestionFontes::InstallerFonte(QStringLiteral("VelmorSymb"), QStringLiteral("VelmorSymb.ttf"));
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("VelmorSymb")));
    EXPECT_TRUE(messages.textes.isEmpty());

    // The characters of the chart glyphs are in the fonts, in both of their forms.
    QFont police(QStringLiteral("Velmor11"), 20);
    // Without this strategy Qt may take a character that the family lacks from another font, and
    // the checks would then say nothing about Velmor11 itself.
    police.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont brute = QRawFont::fromFont(police);
    ASSERT_TRUE(brute.isValid());
    for (int16_t code : {264, 275, 277, 286, 294, 335, 346, 357, 375}) {
        const int32_t c = GestionFontes::CaractereSymbole(false, code);
        EXPECT_TRUE(brute.supportsCharacter(QChar(c))) << code;
        // Symbol fonts may hold their characters in the private range from U+F000 as well: a
        // character 0x59 has its second form at 0xF059.
        EXPECT_TRUE(brute.supportsCharacter(QChar(0xF000 + c))) << code;
    }
    EXPECT_FALSE(brute.supportsCharacter(QChar(u'Y')));   // the separator glyph is VelmorA's only
    QFont alternative(QStringLiteral("VelmorA"), 20);
    alternative.setStyleStrategy(QFont::NoFontMerging);
    EXPECT_TRUE(QRawFont::fromFont(alternative).supportsCharacter(QChar(u'Y')));
    QFont troisieme(QStringLiteral("VelmorSymb"), 20);
    troisieme.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont bruteSymb = QRawFont::fromFont(troisieme);
    for (int16_t code : {256, 264, 277, 300, 320, 406, 473})
        EXPECT_TRUE(bruteSymb.supportsCharacter(QChar(GestionFontes::CaractereSymboleFixe(code)))) << code;

    // A glyph drawn with the font marks the picture (the Sun on a white picture).
    QImage image(60, 60, QImage::Format_RGB32);
    // QImage leaves its new pixels uninitialised, so the count of dark ones below means something
    // only after this fill.
    image.fill(Qt::white);
    {
        // The braces end the painter's life, and with it the painting, before the pixels are read.
        QPainter p(&image);
        p.setFont(police);
        p.setPen(Qt::black);
        p.drawText(QRect(0, 0, 60, 60), Qt::AlignCenter, QString(QChar(GestionFontes::CaractereSymbole(false, 277))));
    }
    int noirs = 0;
    // Each comparison adds 0 or 1. Only pixels darker than mid grey count, which leaves out faint
    // antialiased edges; more than 20 of the 3600 must be dark.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) noirs += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(noirs, 20);
    DossierProgramme = programme;
    DossierFontes.clear();
}

TEST_F(FontesFormes, ScreenFontPercentageScalesTheControls)
{
    QWidget form;
    auto* bouton = new QPushButton(QStringLiteral("OK"), &form);
    auto* barre = new QProgressBar(&form);
    QFont f = bouton->font();
    // A size set by hand gives the scaling a known base, whatever the default font of the platform
    // is.
    f.setPointSizeF(10);
    bouton->setFont(f);
    barre->setFont(f);
    // Without "Size Screen Font" the percentage is 100: it is stored and the sizes stay.
    GestionFontes::AppliquerTailleEcran(&form);
    EXPECT_EQ(RegKeys::LireOption(QStringLiteral("Size Screen Font")), QStringLiteral("100"));
    EXPECT_DOUBLE_EQ(bouton->font().pointSizeF(), 10);
    EXPECT_EQ(bouton->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(MargeLibelle, 300);
    RegKeys::EcrireOption(QStringLiteral("Size Screen Font"), QStringLiteral("120"));
    GestionFontes::AppliquerTailleEcran(&form);
    // 10 points times 120 / 100 gives 12.
    EXPECT_DOUBLE_EQ(bouton->font().pointSizeF(), 12);
    EXPECT_DOUBLE_EQ(barre->font().pointSizeF(), 10);   // progress bars are left alone
    // Out of bounds: 100, stored back.
    RegKeys::EcrireOption(QStringLiteral("Size Screen Font"), QStringLiteral("300"));
    GestionFontes::AppliquerTailleEcran(&form);
    // The factor applies to the present size, not to the first one: with the percentage back at
    // 100 the button stays at 12. It neither returns to 10 nor grows to 36, as 300 percent would
    // make it.
    EXPECT_DOUBLE_EQ(bouton->font().pointSizeF(), 12);
    EXPECT_EQ(RegKeys::LireOption(QStringLiteral("Size Screen Font")), QStringLiteral("100"));
}

TEST_F(FontesFormes, EachControlIsScaledOnceAndSomeFormsKeepTheirSizes)
{
    RegKeys::EcrireOption(QStringLiteral("Size Screen Font"), QStringLiteral("110"));
    QWidget form;
    QFont f = form.font();
    f.setPointSizeF(10);
    form.setFont(f);
    auto* cadre = new QGroupBox(&form);
    auto* case1 = new QCheckBox(cadre);   // follows its frame's font
    GestionFontes::AppliquerTailleEcran(&form);
    EXPECT_DOUBLE_EQ(cadre->font().pointSizeF(), 11);
    // The box has no font of its own, so the frame's 11 points reach it by inheritance. Scaling it
    // once more would give 12.1.
    EXPECT_DOUBLE_EQ(case1->font().pointSizeF(), 11);

    QWidget saisie;
    // Forms with special rules are recognised by their object name; a plain QWidget carrying that
    // name is enough here.
    saisie.setObjectName(QStringLiteral("FrmSaisie9"));
    saisie.setFont(f);
    auto* texte = new QLineEdit(&saisie);
    auto* etiquette = new QLabel(QStringLiteral("Date"), &saisie);
    auto* colonne = new QWidget(&saisie);
    // Its column does get 11 points, so the box keeps 10 only if the new size is kept from being
    // inherited.
    auto* texteColonne = new QLineEdit(colonne);   // follows the font of its column
    GestionFontes::AppliquerTailleEcran(&saisie);
    for (QLineEdit* t : {texte, texteColonne}) {
        EXPECT_DOUBLE_EQ(t->font().pointSizeF(), 10);   // its text boxes are not touched
        // A scaled control is given Arial, so another family shows that the box was passed over.
        // This holds where the default font of the application is not Arial.
        EXPECT_NE(t->font().family(), QStringLiteral("Arial"));
    }
    EXPECT_DOUBLE_EQ(colonne->font().pointSizeF(), 11);
    EXPECT_DOUBLE_EQ(etiquette->font().pointSizeF(), 11);

    QWidget textes;
    // Two separate rules leave this button alone: the name of the window keeps the size at 10 in
    // spite of the 110 percent, and the start code set below keeps the family.
    textes.setObjectName(QStringLiteral("FrmShowTextes"));
    textes.setFont(f);
    auto* b = new QPushButton(&textes);
    CodeDemarrage = -17;   // the forms keep their own font names
    GestionFontes::AppliquerTailleEcran(&textes);
    EXPECT_DOUBLE_EQ(b->font().pointSizeF(), 10);   // sizes kept on the text window
    EXPECT_NE(b->font().family(), QStringLiteral("Arial"));

    // Without Arial nothing changes.
    PoliceArialPresente = false;
    // The start code goes back to 0 so that the missing Arial alone explains the result: a further
    // pass at 110 percent would have turned 11 into 12.1.
    CodeDemarrage = 0;
    GestionFontes::AppliquerTailleEcran(&form);
    EXPECT_DOUBLE_EQ(cadre->font().pointSizeF(), 11);
}

TEST_F(FontesFormes, TextNumbersUnderStartCodeThirty)
{
    QWidget form;
    auto* bouton = new QPushButton(QStringLiteral("Options"), &form);
    // The text number travels with the control as a dynamic property. The label gets one too, so
    // its unchanged caption comes from its kind and not from a missing number.
    bouton->setProperty(GestionFontes::kProprieteNumeroTexte, 1076);
    auto* cadre = new QGroupBox(QStringLiteral("Cadre"), &form);
    cadre->setProperty(GestionFontes::kProprieteNumeroTexte, 2000);
    auto* texte = new QLineEdit(QStringLiteral("abc"), &form);
    texte->setProperty(GestionFontes::kProprieteNumeroTexte, 3000);
    auto* etiquette = new QLabel(QStringLiteral("Nom"), &form);
    etiquette->setProperty(GestionFontes::kProprieteNumeroTexte, 4000);
    GestionFontes::AfficherNumerosTextes(&form);
    EXPECT_EQ(bouton->text(), QStringLiteral("Options"));   // only under start code 30
    CodeDemarrage = 30;
    GestionFontes::AfficherNumerosTextes(&form);
    EXPECT_EQ(bouton->text(), QStringLiteral("1076"));
    EXPECT_EQ(cadre->title(), QStringLiteral("2000"));
    EXPECT_EQ(texte->text(), QStringLiteral("3000"));
    EXPECT_EQ(etiquette->text(), QStringLiteral("Nom"));    // labels keep their captions
}

TEST_F(FontesFormes, CaptionsFittedUnderTheTranslationStartCodes)
{
    // Static, so that the lambda can reach the list without a capture. It outlives the test body
    // and is therefore cleared first.
    static QStringList ajustes;
    ajustes.clear();
    GestionFontes::AjusterLegende = [](QWidget* w) { ajustes.append(w->objectName()); };
    QWidget form;
    auto* bas = new QPushButton(&form);
    bas->setObjectName(QStringLiteral("bas"));
    bas->setGeometry(0, 0, 80, 20);   // 300 twips at 96 dots an inch
    auto* haut = new QPushButton(&form);
    haut->setObjectName(QStringLiteral("haut"));
    // An inch has 1440 twips, so at 96 dots a pixel is 15 twips: 20 pixels make 300 and 60 make
    // 900. Only the lower button reaches the hook, so the limit lies between the two heights.
    haut->setGeometry(0, 30, 80, 60);   // 900 twips
    auto* texte = new QLineEdit(&form);
    texte->setObjectName(QStringLiteral("texte"));
    texte->setGeometry(0, 100, 80, 20);
    GestionFontes::AjusterLibelles(&form);
    EXPECT_TRUE(ajustes.isEmpty());
    CodeDemarrage = -20;
    GestionFontes::AjusterLibelles(&form);
    // The text box is as low as the first button and is still absent, so the kind of control
    // counts as well as its height.
    EXPECT_EQ(ajustes, QStringList{QStringLiteral("bas")});
}

TEST_F(FontesFormes, ColoursOfTheCaller)
{
    QWidget form;
    auto* bouton = new QPushButton(&form);
    auto* texte = new QLineEdit(&form);
    // A child normally takes up its parent's palette, so a button that is merely passed over could
    // still turn blue. The colour is read before the call for comparison.
    const QColor avant = bouton->palette().color(QPalette::Window);
    // These colours hold red in the low byte and blue in the high one, the reverse of QRgb:
    // 0x0000FF becomes QColor(255, 0, 0).
    GestionFontes::AppliquerCouleurs(&form, 0x0000FF, 0xFF0000);   // red text on blue
    EXPECT_EQ(form.palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(0, 0, 255));
    // Text boxes draw with the Text and Base roles, not with WindowText and Window, so both pairs
    // have to be set.
    EXPECT_EQ(texte->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(texte->palette().color(QPalette::Base), QColor(0, 0, 255));
    EXPECT_EQ(bouton->palette().color(QPalette::Window), avant);   // command buttons keep theirs
}

TEST_F(FontesFormes, FormsSitInTheUpperPartOfTheScreen)
{
    static int occupe = 0;
    static QList<int16_t> pointeurs;
    pointeurs.clear();
    FC::services.SetPointeurSouris = [](int16_t p) { pointeurs.append(p); };
    QWidget form;
    form.resize(200, 100);
    FC::CentrerFenetre(&form);
    const QRect ecran = form.screen()->geometry();
    EXPECT_EQ(form.frameGeometry().left(), ecran.x() + ecran.width() / 2 - form.frameGeometry().width() / 2);
    // The form is centred in the upper 85 percent of the height. On a screen 1000 pixels high the
    // middle is 425, so a frame of 100 starts at 375, where true centring would give 450.
    EXPECT_EQ(form.frameGeometry().top(),
              ecran.y() + qRound(ecran.height() * 0.85) / 2 - form.frameGeometry().height() / 2);
    // The pointer is changed to 11 first and put back to 0 last, with no other call between.
    EXPECT_EQ(pointeurs, (QList<int16_t>{11, 0}));
    FC::services = FC::Services{};
    (void)occupe;
}

TEST_F(FontesFormes, PumpingLetsOnlyTheStopWindowAndEscapeThrough)
{
    FC::InstallerPompeEvenements();
    QWidget principal;
    auto* saisie = new QLineEdit(&principal);
    QWidget arret;
    auto* boutonArret = new QPushButton(QStringLiteral("Stop"), &arret);
    // The pump keeps a pointer to this window, which lives on the stack, so it is withdrawn at the
    // end of the test.
    FC::DefinirFenetreArret(&arret);
    static int arrets = 0;
    arrets = 0;
    QObject::connect(boutonArret, &QPushButton::clicked, [] { ++arrets; });
    static int echappements = 0;
    echappements = 0;
    // Counts the Escape presses that get as far as the box. Returning false lets the event go on
    // to the box itself.
    class Echap : public QObject {
    public:
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) ++echappements;
            return false;
        }
    } echap;
    saisie->installEventFilter(&echap);

    // postEvent queues the event and takes ownership, hence the new. Nothing is delivered before
    // DoEventsProtege runs.
    QCoreApplication::postEvent(saisie,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
    QCoreApplication::postEvent(saisie, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    boutonArret->resize(80, 30);
    // The middle of the 80 by 30 button. The resize comes first because the press and the release
    // must both fall inside it.
    const QPointF centre(40, 15);
    QCoreApplication::postEvent(boutonArret,
                                new QMouseEvent(QEvent::MouseButtonPress, centre, boutonArret->mapToGlobal(centre),
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    // A button emits clicked on the release, not on the press, so both events are needed. By then
    // no button is held, hence NoButton in the state.
    QCoreApplication::postEvent(boutonArret,
                                new QMouseEvent(QEvent::MouseButtonRelease, centre, boutonArret->mapToGlobal(centre),
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    FC::DoEventsProtege();
    EXPECT_TRUE(saisie->text().isEmpty());   // the key went nowhere
    EXPECT_EQ(echappements, 1);              // Escape went through
    EXPECT_EQ(arrets, 1);                    // the stop window answers
    // Outside the pumping the same key reaches the box.
    // sendEvent does not take the event: it lives on the stack.
    QKeyEvent toucheB(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    QCoreApplication::sendEvent(saisie, &toucheB);
    EXPECT_EQ(saisie->text(), QStringLiteral("b"));
    FC::DefinirFenetreArret(nullptr);
    FC::services = FC::Services{};
}

}  // namespace

}  // namespace essai_fontes_formes

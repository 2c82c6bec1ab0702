/*
 * Builds and runs the tabbed palette window. The constructor creates the controls of three pages,
 * ConstruirePalette captions and places the buttons and sets the window's height, and Colorer
 * paints one page at a time. User input arrives either through clicked signals or through
 * eventFilter, which sees right clicks, Shift-clicks and presses on labels; most paths run a
 * command and end in Rafraichir, which updates the global Palette model and shows it again. Places
 * are reckoned in twips and converted to pixels when a geometry is set.
 */
#include "palette/forms/FrmRevaruNew.h"
#include "palette/forms/CommunPalettes.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/DialoguesCommuns.h"
#include "core/EtatCarte.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "drawing/GestionCouleurs.h"
#include "options/DecoupageDate.h"
#include "options/Options.h"
#include "palette/Animation.h"
#include "panels/Couleurs.h"
#include "panels/EtatPanneaux.h"
#include "palette/Disponibilite.h"
#include "palette/DispositionPalette.h"
#include "palette/EtatPalette.h"
#include "palette/GestionRevaru.h"
#include "palette/MenusPalette.h"
#include "core/LigneCommande.h"
#include "core/forms/FontesApplication.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNoms.h"
#include "shell/TableCommandes.h"
#include "core/Dossiers.h"
#include "core/GestionDate.h"
#include "options/BoucleOptions.h"
#include "options/CycleOptions.h"
#include "options/OptionsFichier.h"
#include "shell/Clavier.h"
#include "shell/EtatDispatch.h"
#include "shell/SequenceDemarrage.h"
#include "core/MenusContextuels.h"
#include "windows/FenetresCarte.h"
#include "windows/SourisCarte.h"
#include "shell/Dispatch.h"
#include "shell/FichiersReglages.h"
#include "shell/NiveauxCarte.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QButtonGroup>
#include <QTabBar>
#include <QToolButton>
#include <QTimer>

namespace {

// A twip is 1/1440 inch, so 15 of them make one pixel at 96 dots per inch.
constexpr int kTwipsParPixel = 15;
// The division drops the remainder: 250 twips give 16 pixels, and 500 give 33.
int Px(int twips) { return twips / kTwipsParPixel; }
QRect EnPixels(const GestionRevaruNew::Rect& r) {
    return QRect(Px(r.gauche), Px(r.haut), Px(r.largeur), Px(r.hauteur));
}

// The help topic of a control, which F1 opens while it has the focus.
constexpr const char* kAide = "HelpContextID";

QString Fond(int32_t bgr)
{
    // Colours are held as 0xBBGGRR, red in the low byte: 0xAA78FF becomes rgb(255,120,170).
    return QStringLiteral("background-color: rgb(%1,%2,%3);")
        .arg(bgr & 0xFF)
        .arg((bgr >> 8) & 0xFF)
        .arg((bgr >> 16) & 0xFF);
}

// The text colour of a style sheet; -1 leaves the system's.
QString Encre(int32_t bgr)
{
    if (bgr < 0) return QString();
    return QStringLiteral("color: rgb(%1,%2,%3);").arg(bgr & 0xFF).arg((bgr >> 8) & 0xFF).arg((bgr >> 16) & 0xFF);
}

// A background colour, or the system's for -1.
QString FondOuSysteme(int32_t bgr) { return bgr < 0 ? QString() : Fond(bgr); }

}  // namespace

// The order matters here. The pages must exist before buttons move into them, the commands must be
// stored before captions are asked for, and the fonts must be set before captions are fitted. The
// model's signals are connected only once the controls that AfficherModele writes to have been
// created.
FrmRevaruNew::FrmRevaruNew(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmRevaruNew"));
    PaletteOnglets = true;
    PaletteChargee = true;
    // SaisirChamp refuses to open the input box while this counter is not 0.
    DelaiSaisieChamp = 0;
    setWindowTitle(Ressources::Texte(2438));
    const int W = GestionRevaruNew::kLargeurPalette;
    setFixedWidth(Px(W));

    Tab1 = new QTabBar(this);
    Tab1->setObjectName(QStringLiteral("Tab1"));
    Tab1->setShape(QTabBar::RoundedNorth);
    Tab1->setExpanding(true);
    Tab1->setElideMode(Qt::ElideRight);
    Tab1->setUsesScrollButtons(false);
    for (int p = 1; p <= 3; ++p) {
        Tab1->addTab(QString::number(p) + QStringLiteral(") ") + Ressources::TextePartie(4358 + p, 1));
        Tab1->setTabToolTip(p - 1, Ressources::TextePartie(4358 + p, 3));
    }
    // The three tabs stand in three rows, one above the other, each as wide as the palette: in one
    // row their names were cut. The tab strip keeps the page chosen; the rows show and choose it.
    Tab1->setGeometry(0, 0, Px(W), 0);
    Tab1->hide();
    auto* groupe = new QButtonGroup(this);
    groupe->setExclusive(true);
    for (int p = 1; p <= 3; ++p) {
        auto* rang = new QToolButton(this);
        rang->setObjectName(QStringLiteral("RangOnglet%1").arg(p));
        rang->setCheckable(true);
        rang->setAutoRaise(false);
        rang->setToolButtonStyle(Qt::ToolButtonTextOnly);
        rang->setText(Tab1->tabText(p - 1));
        // Its tip names the page by its number, while tool tips are on (the tip event asks).
        rang->setToolTip(QString::number(p) + QStringLiteral(") ") + Tab1->tabToolTip(p - 1));
        rang->installEventFilter(this);
        rang->setGeometry(0, Px((p - 1) * 250), Px(W), Px(250));
        // The button ids are the tab indices 0 to 2, while the pages are numbered 1 to 3.
        groupe->addButton(rang, p - 1);
        RangsOnglets[size_t(p - 1)] = rang;
    }
    RangsOnglets[0]->setChecked(true);
    // The two connections keep the rows and the hidden tab strip in step without looping: a click
    // on a row sets the tab, the tab checks its row, and setChecked does not emit idClicked.
    connect(groupe, &QButtonGroup::idClicked, this, [this](int i) { Tab1->setCurrentIndex(i); });
    connect(Tab1, &QTabBar::currentChanged, this, [this](int i) {
        if (i >= 0 && i < 3) RangsOnglets[size_t(i)]->setChecked(true);
    });
    for (int p = 1; p <= 3; ++p) {
        // CadTab is indexed by page number, so element 0 is not filled here.
        CadTab[size_t(p)] = new QWidget(this);
        CadTab[size_t(p)]->setObjectName(QStringLiteral("CadTab%1").arg(p));
        CadTab[size_t(p)]->setAutoFillBackground(true);
    }
    // Connected only after the pages exist, because SelectionnerOnglet sets the visibility of all
    // three.
    connect(Tab1, &QTabBar::currentChanged, this, [this](int i) { SelectionnerOnglet(i + 1); });

    // Page 1: the chart lines.
    QWidget* p1 = CadTab[1];
    LabTU = new QLabel(Ressources::Texte(4656), p1);
    LabTU->setGeometry(Px(90), Px(320), Px(W - 180 - 300), Px(255));
    LibExplain = new QLabel(Ressources::Texte(4986), p1);
    LibExplain->setObjectName(QStringLiteral("LibExplain"));
    LibExplain->setWordWrap(true);
    LibExplain->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // DisposerChampsDate asks for the grid again with these same arguments; a change here must be
    // made there too, or the date fields will leave their line.
    const GestionRevaruNew::GrilleLignes g = GestionRevaruNew::DisposerLignesCartes(2, W, 300);
    for (int n = 0; n < 3; ++n) {
        LibDatTit[size_t(n)] = new QLabel(GestionOptions::TitreCarte(int16_t(n)) + QStringLiteral(" >"), p1);
        LibDatTit[size_t(n)]->setGeometry(EnPixels(g.titres[size_t(n)]));
        LibDatTit[size_t(n)]->setObjectName(QStringLiteral("LibDatTit%1").arg(n));
        LibDatTit[size_t(n)]->setToolTip(
            windowTitle() + QStringLiteral(" : ") +
            Ressources::TexteParametres(4488, {QStringLiteral("|1"), Ressources::Texte(4487)}));
        LibDatTit[size_t(n)]->installEventFilter(this);
    }
    for (int i = 0; i < 33; ++i) {
        auto* l = new QLabel(p1);
        l->setObjectName(QStringLiteral("LibDat%1").arg(i));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        l->setGeometry(EnPixels(g.champs[size_t(i)]));
        // Field 8 of each line (labels 8, 19 and 30) stays hidden whatever the grid says.
        l->setVisible(g.champs[size_t(i)].visible && i % 11 != 8);
        l->installEventFilter(this);
        l->setToolTip(GestionRevaru::NomChamp(int16_t(i % 11)));
        LibDat[size_t(i)] = l;
    }
    for (int i = 0; i < 6; ++i) {
        auto* l = new QLabel(p1);
        l->setObjectName(QStringLiteral("LibNSEW%1").arg(i));
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(EnPixels(g.lettres[size_t(i)]));
        l->installEventFilter(this);
        LibNSEW[size_t(i)] = l;
    }
    for (int i = 0; i < 12; ++i) {
        auto* l = new QLabel(p1);
        // Four unit labels to a line: the first two take their text from the resources, the last
        // two are a minute mark.
        const int u = i % 4;
        l->setText(u == 0 ? Ressources::Texte(3024) : u == 1 ? Ressources::Texte(3025) : QStringLiteral("'"));
        l->setGeometry(EnPixels(g.unites[size_t(i)]));
        LabO[size_t(i)] = l;
    }
    // The page's Tag carries, in twips, the top of the button flow; ConstruirePalette reads it
    // back as page 1's starting height.
    CadTab[1]->setProperty("Tag", QString::number(g.hautBoutons));

    // The buttons of the three pages.
    const std::vector<int16_t>& commandes = GestionRevaru::CommandesPaletteOnglets();
    // The index b links ButO, CommandeBouton and GroupeBouton all through the class. The command
    // table must hold at least 87 entries, since each index from 0 to 86 is read.
    for (int b = 0; b < 87; ++b) {
        CommandeBouton[size_t(b)] = commandes[size_t(b)];
        // The window is only a first parent: ConstruirePalette moves each placed button into a
        // page or a sub-frame, and uses this parent to recognise those left over.
        auto* bouton = new QPushButton(this);
        bouton->setObjectName(QStringLiteral("ButO%1").arg(b));
        bouton->setProperty(kAide, int(commandes[size_t(b)]));
        bouton->installEventFilter(this);
        // This runs for a click from the keyboard, or for a mouse press that eventFilter let
        // through. A press the filter has consumed never reaches the button, so its command does
        // not run twice.
        connect(bouton, &QPushButton::clicked, this, [this, b] {
            GestionRevaru::ExecuterCommandePalette(CommandeBouton[size_t(b)]);
            Rafraichir();
        });
        ButO[size_t(b)] = bouton;
    }

    // Page 2: the time advance.
    QWidget* p2 = CadTab[2];
    FramT0 = new QGroupBox(Ressources::Texte(4624) + SeparateurDeuxPoints, p2);
    FramT0->setObjectName(QStringLiteral("FramT0"));
    // Temporary captions: MajInfoBullesPalette replaces them with those of LegendeUnite.
    static const char* lettres[5] = {"m", "h", "J", "M", "A"};
    for (int i = 0; i < 5; ++i) {
        CmdJMA[size_t(i)] = new QPushButton(QString::fromLatin1(lettres[i]), FramT0);
        CmdJMA[size_t(i)]->setGeometry(Px(45 + i * 300), Px(800), Px(300), Px(255));
        // These buttons have no clicked connection; eventFilter handles their press, because the
        // right and left buttons are passed on as different values.
        CmdJMA[size_t(i)]->installEventFilter(this);
        CmdJMA[size_t(i)]->setObjectName(QStringLiteral("CmdJMA%1").arg(i));
        CmdJMA[size_t(i)]->setProperty(kAide, 7051);
    }
    ChkAvceTps = new QCheckBox(Ressources::Texte(2449), FramT0);
    ChkAvceTps->setObjectName(QStringLiteral("ChkAvceTps"));
    ChkAvceTps->setProperty(kAide, 3011);
    ChkAvceTps->setGeometry(Px(45), Px(220), Px(1200), Px(240));
    // The clicked signal comes from the user only. AfficherLignes also ticks this box from the
    // model, and with toggled that would restart the timer setting at each refresh.
    connect(ChkAvceTps, &QCheckBox::clicked, this, [](bool c) {
        GestionRevaru::CocherAvanceTemps(c);
        // The chart windows' timer ticks at the animation's interval while the box is ticked.
        if (QTimer* t = GestionCarte::MinuterieFenetres()) {
            // 1000 ms is the rest interval, the same one PasserTouche sets when Escape stops the
            // animation.
            t->setInterval(c ? HOR::IntervalleCourant() : 1000);
            if (!t->isActive()) t->start();
        }
    });
    TxtAvceTps = new QLineEdit(FramT0);
    TxtAvceTps->setObjectName(QStringLiteral("TxtAvceTps"));
    TxtAvceTps->setProperty(kAide, 3012);
    TxtAvceTps->setGeometry(Px((W - 180 - 600) / 2), Px(460), Px(600), Px(300));
    // textEdited is not emitted by setText, so a refresh that writes the model's text into the box
    // does not come back here.
    connect(TxtAvceTps, &QLineEdit::textEdited, this, [this](const QString& t) {
        Palette.TxtAvceTps = t;
        // The past and future buttons tell the new step.
        MajInfoBullesPalette(175);
        MajInfoBullesPalette(174);
    });
    LabAvceTps = new QLabel(FramT0);
    LabAvceTps->setObjectName(QStringLiteral("LabAvceTps"));
    LabAvceTps->setGeometry(Px(1300), Px(220), Px(W - 1400), Px(240));
    // The browsing frames of page 2.
    CadThemeSuiv = new QGroupBox(Ressources::Texte(4475) + SeparateurDeuxPoints, p2);
    CadThemeSuiv->setObjectName(QStringLiteral("CadThemeSuiv"));
    CadAspTous = new QGroupBox(Ressources::Texte(1281) + SeparateurDeuxPoints, p2);
    CadAspTous->setObjectName(QStringLiteral("CadAspTous"));
    LibAspTous = new QLabel(CadAspTous);
    LibAspTous->setObjectName(QStringLiteral("LibAspTous"));
    LibAspTous->setAlignment(Qt::AlignCenter);
    CadAspAsp = new QGroupBox(Ressources::Texte(4479) + SeparateurDeuxPoints, p2);
    CadAspAsp->setObjectName(QStringLiteral("CadAspAsp"));
    LibAspAsp = new QLabel(CadAspAsp);
    LibAspAsp->setObjectName(QStringLiteral("LibAspAsp"));
    LibAspAsp->setAlignment(Qt::AlignCenter);
    CadAspPla = new QGroupBox(Ressources::Texte(4478) + SeparateurDeuxPoints, p2);
    CadAspPla->setObjectName(QStringLiteral("CadAspPla"));
    LibAspPla = new QLabel(CadAspPla);
    LibAspPla->setObjectName(QStringLiteral("LibAspPla"));
    LibAspPla->setAlignment(Qt::AlignCenter);
    // The help of the browsing and time-advance frames, for what in them has no topic of its own.
    for (QWidget* cadre : std::initializer_list<QWidget*>{FramT0, CadThemeSuiv, CadAspTous, CadAspAsp, CadAspPla})
        cadre->setProperty(kAide, 3010);
    CadDC = new QGroupBox(p2);
    CadDC->setObjectName(QStringLiteral("CadDC"));
    for (int k = 0; k < 21; ++k) {
        auto* b = new QPushButton(CadDC);
        b->setObjectName(QStringLiteral("ButDC%1").arg(k));
        // Button 0 is 660 twips wide and covers the first two places of the top row, so buttons 1
        // to 4 take places 2 to 5. The next rows hold 5 to 10, 11 to 16 and 17 to 20. Button 7,
        // for example, is in row 1 at place 2: left 765, top 630.
        const int rang = k == 0 ? 0 : k <= 4 ? 0 : k <= 10 ? 1 : k <= 16 ? 2 : 3;
        const int place = k == 0 ? 0 : k <= 4 ? k + 1 : k <= 10 ? k - 5 : k <= 16 ? k - 11 : k - 17;
        static const int gauches[6] = {45, 405, 765, 1125, 1485, 1845};
        static const int hauts[4] = {225, 630, 1035, 1440};
        b->setGeometry(Px(gauches[place]), Px(hauts[rang]), Px(k == 0 ? 660 : 300), Px(315));
        connect(b, &QPushButton::clicked, this, [this, k] { CliquerBoutonDC(k); });
        ButDC[size_t(k)] = b;
    }
    // Page 3: the two aspect-slot selectors (start code 160 only).
    for (int i = 0; i < 2; ++i) {
        // The caption is the selector's state: the click reads the number back from it, and
        // ChoisirSlotAspects returns the next one to show.
        Cmd123[size_t(i)] = new QPushButton(QStringLiteral("1"), CadTab[3]);
        Cmd123[size_t(i)]->setObjectName(QStringLiteral("Cmd123%1").arg(i));
        Cmd123[size_t(i)]->setProperty(kAide, 7051);
        Cmd123[size_t(i)]->hide();
        connect(Cmd123[size_t(i)], &QPushButton::clicked, this, [this, i] {
            QPushButton* b = Cmd123[size_t(i)];
            const int16_t n =
                GestionRevaru::ChoisirSlotAspects(int16_t(i), int16_t(b->text().toInt()), NombreNiveauxFenetre);
            b->setText(QString::number(n));
        });
    }
    for (int p = 1; p <= 3; ++p) {
        ImgLogo[size_t(p)] = new QPushButton(QStringLiteral("*"), CadTab[size_t(p)]);
        ImgLogo[size_t(p)]->setObjectName(QStringLiteral("ImgLogo%1").arg(p));
        ImgLogo[size_t(p)]->setGeometry(Px(W - 300 - 30), Px(230), Px(300), Px(255));
        ImgLogo[size_t(p)]->setToolTip(Ressources::Texte(4486));
        connect(ImgLogo[size_t(p)], &QPushButton::clicked, this, [this, p] { ChangerStyle(p); });
    }

    // Below the pages.
    CmdOptions = new QPushButton(Ressources::Texte(3603), this);
    CmdOptions->setObjectName(QStringLiteral("CmdOptions"));
    CmdOptions->setProperty(kAide, 4300);
    CmdOptions->installEventFilter(this);
    connect(CmdOptions, &QPushButton::clicked, this, [] {
        CommandeAide = 4300;
        GestionOptions::AfficherOptions(500);
    });
    CmdChgeOutil =
        new QPushButton(Ressources::TexteParametres(4503, {QStringLiteral("|1"), QStringLiteral("1")}), this);
    CmdChgeOutil->setObjectName(QStringLiteral("CmdChgeOutil"));
    // The two buttons below the pages fit their captions as the pages' buttons do.
    for (QPushButton* b : {CmdOptions, CmdChgeOutil}) b->setProperty("legende", b->text());
    CmdChgeOutil->setProperty(kAide, 175);
    // The window does not replace itself; it only emits the request, and whoever is connected
    // makes the change.
    connect(CmdChgeOutil, &QPushButton::clicked, this, [this] { emit ChangementDemande(); });
    LibIndic = new QLabel(QStringLiteral("->"), this);
    LibIndic->setObjectName(QStringLiteral("LibIndic"));
    LibIndic->setWordWrap(true);
    // The refresh label stands under the Refresh button, its caption empty (a mouse-down on it
    // would open the chart's background menu).
    LibReaf = new QLabel(this);
    LibReaf->installEventFilter(this);
    CmdReaff = new QPushButton(Ressources::TextePartie(4120, 2), this);
    CmdReaff->setObjectName(QStringLiteral("CmdReaff"));
    CmdReaff->setProperty(kAide, 4300);
    connect(CmdReaff, &QPushButton::clicked, this, &FrmRevaruNew::Reafficher);
    // Its right button refreshes too, as a direct run (no dialog on the way).
    CmdReaff->installEventFilter(this);

    // A change in the model reaches the labels through these signals, without a full Rafraichir.
    connect(&ModelePalette::Instance(), &ModelePalette::ChampsChanges, this, &FrmRevaruNew::AfficherModele);
    connect(&ModelePalette::Instance(), &ModelePalette::AvanceChangee, this, &FrmRevaruNew::AfficherModele);

    // The palette's own tick: the input box held after a Shift-click, the lines of an animated chart.
    m_animation = new QTimer(this);
    m_animation->setObjectName(QStringLiteral("MinuterieAnimation"));
    connect(m_animation, &QTimer::timeout, this, [this] {
        // The timer ticks once a second, so the counter is in seconds: a value of 3 is back at 0
        // on the third tick.
        if (DelaiSaisieChamp > 0) --DelaiSaisieChamp;
        if (Palette.ChkAvceTpsCoche && HOR::EstCarteAnimee(CommandeCarte)) Rafraichir();
    });
    m_animation->start(1000);

    // The controls' fonts follow the user's screen-font size.
    GestionFontes::AppliquerTailleEcran(this);
    // A provisional height that gives the pages a size; ConstruirePalette works out the final one
    // from the contents.
    DisposerFenetre(9000);
    for (int p = 1; p <= 3; ++p) Colorer(p);
    ConstruirePalette();
    // Needs the "legende" and "legendeCoupee" properties that ConstruirePalette has just set.
    MajInfoBullesPalette();
    DisposerChampsDate();
    GestionRevaru::MajPaletteCartes();
    SelectionnerOnglet(1);
    AfficherModele();
}

namespace {

// The smallest size a palette caption is given: below it the captions are not read at ease.
constexpr double kTailleLegendeMin = 8.0;

}  // namespace

// Fits a button's caption to its width. It starts each time from the full caption in the "legende"
// property, never from the text shown, so it can be called again after a resize. The button must
// already have its geometry, and one without the property is left as it is.
void AjusterLegendePalette(QPushButton* bouton)
{
    const QString legende = bouton->property("legende").toString();
    if (legende.isEmpty()) return;
    QStyleOptionButton o;
    o.initFrom(bouton);
    // The style gives the room inside the button's border; 2 pixels are kept back as a margin.
    const int place = bouton->style()->subElementRect(QStyle::SE_PushButtonContents, &o, bouton).width() - 2;
    // From the page's font: the same size, in a condensed face, then smaller, half a point at a
    // time; what still does not fit is cut with an ellipsis, its whole caption in the tool tip.
    // (A button of a sub-frame of page 2 starts from the page's font too, not the frame title's.)
    QWidget* parent = bouton->parentWidget();
    if (qobject_cast<QGroupBox*>(parent) && parent->parentWidget()) parent = parent->parentWidget();
    QFont f = parent ? parent->font() : bouton->font();
    const auto tient = [&](const QFont& p) { return QFontMetrics(p).horizontalAdvance(legende) <= place; };
    if (!tient(f)) f.setStretch(QFont::Condensed);
    // Kept for the cut caption below. From 10 points the loop tries 9.5, 9, 8.5 and 8, then stops,
    // as 7.5 would be under the minimum.
    const double taille = f.pointSizeF();
    while (!tient(f) && f.pointSizeF() - 0.5 >= kTailleLegendeMin) f.setPointSizeF(f.pointSizeF() - 0.5);
    // A caption cut anyway is cut in the page's size, which reads better than a few more letters.
    if (!tient(f)) f.setPointSizeF(taille);
    bouton->setFont(f);
    // Set before the tool tip is built, because BulleLegendeCoupee reads it.
    bouton->setProperty("legendeCoupee", !tient(f));
    bouton->setText(tient(f) ? legende : QFontMetrics(f).elidedText(legende, Qt::ElideRight, place));
    bouton->setToolTip(BulleLegendeCoupee(bouton, bouton->toolTip()));
}

// Puts the whole caption above the tool tip when the button shows it cut. A tip that already
// begins with the caption is returned unchanged, so repeated calls do not stack the caption up.
QString BulleLegendeCoupee(const QPushButton* bouton, const QString& bulle)
{
    const QString legende = bouton->property("legende").toString();
    if (!bouton->property("legendeCoupee").toBool() || bulle.startsWith(legende)) return bulle;
    return bulle.isEmpty() ? legende : legende + u'\n' + bulle;
}

// The frames must have their final width first, since the titles are fitted to it.
void FrmRevaruNew::AjusterTitresCadres()
{
    for (QGroupBox* g : {CadAspTous, CadAspAsp, CadAspPla, CadThemeSuiv, FramT0, CadDC})
        CommunPalettes::AjusterTitreCadre(g);
}

// Captions and places the buttons in this order: captions and groups, the flow of each page, the
// sub-frames of page 2, then the window's height. Each stage needs the one before it: the
// sub-frames start where page 2's flow ends, and the height is measured from the controls as
// placed.
void FrmRevaruNew::ConstruirePalette()
{
    // While this is set AfficherModele returns at once, so a model signal during the captioning
    // does not redraw the lines.
    PaletteEnConstruction = true;
    GestionRevaru::MajAvanceTemps();
    std::vector<GestionRevaruNew::BoutonFlux> flux;
    std::array<bool, 87> offert{};
    for (int b = 0; b < 87; ++b) {
        QString legende, bulle;
        int16_t groupe = 0;
        QPushButton* bouton = ButO[size_t(b)];
        // A command without a caption is not offered: its button is hidden and stays out of flux,
        // so the others close up. The sub-frames check offert for the same reason.
        if (!GestionRevaru::LegendeBoutonPalette(CommandeBouton[size_t(b)], legende, bulle, groupe)) {
            bouton->hide();
            GroupeBouton[size_t(b)] = 0;
            continue;
        }
        offert[size_t(b)] = true;
        // A negative group is stored as 0, while the Tag set below keeps the number as it was
        // given.
        GroupeBouton[size_t(b)] = groupe < 0 ? 0 : groupe;
        bouton->setText(legende);
        bouton->setProperty("legende", legende);
        bouton->setToolTip(bulle);
        bouton->setProperty("Tag", QString::number(groupe));
        // The button's index travels with it, so that the places returned by DisposerBoutonsPage
        // can be matched to ButO again.
        flux.push_back({int16_t(b), CommandeBouton[size_t(b)], GroupeBouton[size_t(b)]});
    }
    PaletteEnConstruction = false;
    // The page flows: page 1 below the chart lines, pages 2 and 3 from 300.
    const int W = GestionRevaruNew::kLargeurPalette;
    int dernierRangPage1 = 0;
    for (int p = 1; p <= 3; ++p) {
        const int haut = p == 1 ? CadTab[1]->property("Tag").toString().toInt() : 300;
        const GestionRevaruNew::FluxPage f = GestionRevaruNew::DisposerBoutonsPage(int16_t(p), haut, flux, W);
        // Kept for the explanation text, which starts below page 1's last row.
        if (p == 1) dernierRangPage1 = f.hautFin;
        for (const auto& bp : f.boutons) {
            QPushButton* bouton = ButO[size_t(bp.index)];
            // setParent hides a widget, hence the show() below; the geometry is set afterwards
            // because it is relative to the new page.
            bouton->setParent(CadTab[size_t(p)]);
            bouton->setGeometry(EnPixels(bp.place));
            bouton->show();
            // The caption fitted to the button and kept legible, except in Arabic.
            if (LangueCourante != 6) AjusterLegendePalette(bouton);
        }
        if (p == 3) {
            // The section labels of page 3 ("--- Aspects ---" before the aspect grids); under start
            // code 160 the bare text with the two aspect-slot selectors on its row.
            for (QLabel* l : Lib) l->deleteLater();
            // deleteLater frees the old labels only once control is back in the event loop, so the
            // list is emptied now and nothing reaches them through it in the meantime.
            Lib.clear();
            for (const GestionRevaruNew::Rect& r : f.etiquettes) {
                auto* l = new QLabel(CadTab[3]);
                l->setObjectName(QStringLiteral("Lib%1").arg(Lib.size()));
                const QString texte = Ressources::Texte(1281);
                if (CodeDemarrage == 160) {
                    l->setText(texte);
                    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                    const int largeurSelecteur = 300;
                    // Selector 0 is the right-hand one, at W - 420; selector 1 stands 315 twips
                    // further left, at W - 735. There are only these two buttons, so with several
                    // labels they end on the row of the last.
                    const int gauche0 = W - 90 - largeurSelecteur - 30;
                    Cmd123[0]->setGeometry(Px(gauche0), Px(r.haut), Px(largeurSelecteur), Px(270));
                    Cmd123[1]->setGeometry(Px(gauche0 - largeurSelecteur - 15), Px(r.haut), Px(largeurSelecteur),
                                           Px(270));
                    // As wide as its text and one letter more, from the page's left margin.
                    l->setGeometry(Px(90), Px(r.haut), l->fontMetrics().horizontalAdvance(texte + u'X'), Px(r.hauteur));
                } else {
                    l->setText(QStringLiteral("--- ") + texte + QStringLiteral(" ---"));
                    l->setAlignment(Qt::AlignCenter);
                    l->setGeometry(EnPixels(r));
                }
                l->show();
                Lib.push_back(l);
            }
            // The selectors need all three: start code 160, more than one level to choose from,
            // and a label whose row they can share.
            const bool selecteurs = CodeDemarrage == 160 && NombreNiveauxFenetre > 1 && !f.etiquettes.empty();
            for (QPushButton* b : Cmd123) b->setVisible(selecteurs);
        }
        if (p == 2) {
            // The browsing and stepping buttons stand in the sub-frames of page 2, in pairs: the first
            // of a pair at the left, the second at the right, the pair's label between them.
            struct SousCadre {
                int16_t premier, second;
                double facteur;
                QWidget* cadre;
                QLabel* libelle;
                int haut;
            };
            // Each row gives the left and right commands, the button width as a multiple of
            // kLargeurBouton, the frame, the label between the buttons if there is one, and the
            // top inside the frame in twips. A sub-frame command missing from this table has its
            // button hidden below.
            const SousCadre sousCadres[] = {
                {76, 77, 0.4, CadAspTous, LibAspTous, 220},
                {321, 320, 1.0, CadAspAsp, LibAspAsp, 220},
                {45, 38, 1.0, CadAspPla, LibAspPla, 220},
                {213, 243, 1.45, CadThemeSuiv, nullptr, 220},
                {174, 175, 1.2, FramT0, nullptr, 460},
            };
            for (int b = 0; b < 87; ++b) {
                const int16_t c = CommandeBouton[size_t(b)];
                if (!GestionRevaruNew::EstCommandeSousCadre(c)) continue;
                QPushButton* bouton = ButO[size_t(b)];
                const SousCadre* sc = nullptr;
                for (const SousCadre& x : sousCadres)
                    if (c == x.premier || c == x.second) sc = &x;
                if (!sc || !offert[size_t(b)]) {
                    bouton->hide();
                    continue;
                }
                // The left button starts at 45. The right one ends at W - 225, and as the frame is
                // W - 180 wide, that leaves the same 45 twips on its right.
                const int largeur = int(sc->facteur * GestionRevaruNew::kLargeurBouton);
                const int gauche = c == sc->premier
                                       ? 45
                                       : int(std::nearbyint(W - 225 - sc->facteur * GestionRevaruNew::kLargeurBouton));
                bouton->setParent(sc->cadre);
                bouton->setGeometry(Px(gauche), Px(sc->haut), Px(largeur), Px(300));
                bouton->show();
                // The step and chart-file buttons fit their words as the pages' buttons do (the
                // point and aspect buttons show glyphs, sized by MajBoutonsAspectsPalette).
                if (LangueCourante != 6 && (sc->premier == 174 || sc->premier == 213)) AjusterLegendePalette(bouton);
                // The left button ends at 45 + largeur, so the label starts 45 twips after it.
                if (sc->libelle && c == sc->premier) sc->libelle->move(Px(largeur + 90), Px(sc->haut));
                // The label's width is what remains up to 45 twips before the right button, or 0
                // when the two buttons leave no room.
                if (sc->libelle && c == sc->second)
                    sc->libelle->setFixedSize(Px(std::max(0, (gauche - 90) - largeur - 45)), Px(300));
            }
            // The step box between the past and future buttons.
            TxtAvceTps->setGeometry(Px((W - 405) / 2 - 90), Px(460), Px(405), Px(300));
            // The sub-frames stacked below the flow.
            int t = f.hautFin + 300 + 300;
            auto empiler = [&](QWidget* cadre, int hauteur) {
                cadre->setGeometry(Px(90), Px(t), Px(W - 180), Px(hauteur));
                t += hauteur + 90;
            };
            const bool aspectsTous = AS1FO::TitreCommande(77);
            CadAspTous->setVisible(GestionRevaru::BarreAspectsTousOfferte());
            if (aspectsTous) empiler(CadAspTous, 600);
            // A frame that is not offered is not stacked either, so the frames after it move up.
            const bool aspects = AS1FO::TitreCommande(320), points = AS1FO::TitreCommande(38);
            CadAspAsp->setVisible(aspects);
            if (aspects) empiler(CadAspAsp, 600);
            CadAspPla->setVisible(points);
            if (points) empiler(CadAspPla, 600);
            // Unlike the aspect frames, this one takes its 690 twips of the stack even when
            // hidden, so the frames below it do not move.
            CadThemeSuiv->setVisible(AS1FO::TitreCommande(243));
            empiler(CadThemeSuiv, 600);
            empiler(FramT0, 1080);
            CadDC->setGeometry(Px(90), Px(t), Px(W - 180), Px(1830));
            // Done once the frames have their geometry, as the room for a title is the frame's
            // width less a margin.
            if (LangueCourante != 6) AjusterTitresCadres();
            // The unit stands after the time advance box's whole caption ("Automatique").
            ChkAvceTps->resize(std::max(Px(1200), ChkAvceTps->sizeHint().width()), ChkAvceTps->height());
            // QRect::right() is the last pixel inside the box, hence the + 1 before the gap.
            const int apres = ChkAvceTps->geometry().right() + 1 + Px(60);
            LabAvceTps->setGeometry(apres, LabAvceTps->y(), std::max(0, Px(W - 180 - 45) - apres),
                                    LabAvceTps->height());
        }
    }
    // The explanation 360 below the top of page 1's last row, down to the page's foot (placed
    // again when the window's height changes).
    LibExplain->setProperty("Tag", dernierRangPage1 + 360);
    // A button that no page took stays hidden: it would stand over the tabs, whatever the page.
    for (QPushButton* bouton : ButO)
        if (bouton && bouton->parentWidget() == this) bouton->hide();
    // Sets whether CadDC and its buttons are shown, so it must come before the pages are measured:
    // a hidden frame does not count in BasPage.
    InitCadreCartesDivisionnelles();
    // The window as tall as its fullest page needs (the palette scrolls in a short main window).
    int bas = 0;
    for (int p = 1; p <= 3; ++p) bas = std::max(bas, BasPage(p));
    // The sum is 1000 above the pages, the tallest page with a margin of 90, and 2080 below. With
    // bas = 9000 it gives 12170, and DisposerFenetre then makes the pages 12170 - 2080 - 1000 =
    // 9090 high. Shorter contents keep the minimum of 9000.
    DisposerFenetre(std::max(9000, 3 * 250 + 250 + bas + 90 + 2080));
    ActiverBoutonsPalette();
}

// Returns, in twips, the lower edge of the page's lowest shown child, or 0 for a page with none.
// It tests isHidden and not isVisible because the children of a page that is not in front are not
// visible, though nobody hid them. The + 1 makes up for bottom(), which is the last pixel inside.
int FrmRevaruNew::BasPage(int page) const
{
    int bas = 0;
    for (QObject* o : CadTab[size_t(page)]->children())
        // The explanation fills what the page leaves: it does not make the page taller.
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isHidden() && w != LibExplain)
            bas = std::max(bas, (w->geometry().bottom() + 1) * kTwipsParPixel);
    return bas;
}

// Places what stands under the pages by counting back from the height H, then gives the pages the
// room between the tab rows and H - 2080. With H = 9000 the pages run from 1000 to 6920, the
// indicator starts at 7270 and the two buttons at 8250.
void FrmRevaruNew::DisposerFenetre(int H)
{
    const int W = GestionRevaruNew::kLargeurPalette;
    setMinimumHeight(Px(H));
    const int b = 330;
    CmdOptions->setGeometry(Px(90), Px(H - 750), Px(1000), Px(b));
    CmdChgeOutil->setGeometry(Px(90 + 1000 + 90), Px(H - 750), Px(1000), Px(b));
    // After the geometry above, because the fit depends on the buttons' width.
    if (LangueCourante != 6)
        for (QPushButton* bouton : {CmdOptions, CmdChgeOutil}) AjusterLegendePalette(bouton);
    const int indicateur = H - 1200 - (b + 550) + 350;
    LibIndic->setGeometry(Px(90), Px(indicateur), Px(W - 180), Px(1000));
    LibReaf->setGeometry(Px(90), Px(indicateur - 350), Px(W - 180), Px(b));
    CmdReaff->setGeometry(Px(45), Px(indicateur - 350), Px(1200), Px(b));
    const int haut = 3 * 250 + 250;
    for (int p = 1; p <= 3; ++p) CadTab[size_t(p)]->setGeometry(0, Px(haut), Px(W), Px(indicateur - 350 - haut));
    // Without a Tag this is 0, as on the first call from the constructor; ConstruirePalette stores
    // the real value, in twips, before it calls again.
    const int hautExplication = LibExplain->property("Tag").toInt();
    LibExplain->setGeometry(Px(90), Px(hautExplication), Px(W - 180),
                            std::max(0, CadTab[1]->height() - Px(hautExplication)));
}

void FrmRevaruNew::ActiverBoutonsPalette()
{
    // Both arrays are in the same order: button b is enabled according to command b.
    CommunPalettes::ActiverBoutons(ButO, CommandeBouton);
}

// Shows the Palette model as it stands and computes nothing. A caller that changed the chart data
// must first run MajPaletteCartes, as Rafraichir does.
void FrmRevaruNew::AfficherModele()
{
    if (PaletteEnConstruction) return;
    CommunPalettes::AfficherLignes(LibDat, LibNSEW, {TxtAvceTps, LabAvceTps, ChkAvceTps});
    FramT0->setEnabled(Palette.FramTActif);
    // The five unit buttons are shown only for commands 74 and 604.
    const bool unites = CommandeCarte == 74 || CommandeCarte == 604;
    for (QPushButton* b : CmdJMA) b->setVisible(unites);
}

// Makes a page current; a number outside 1 to 3 is ignored.
void FrmRevaruNew::SelectionnerOnglet(int page)
{
    if (page < 1 || page > 3) return;
    PagePalette = int16_t(page);
    // A change of tab calls this method again through currentChanged. The index is then already
    // right, so the second call goes no deeper.
    if (Tab1->currentIndex() != page - 1) Tab1->setCurrentIndex(page - 1);
    for (int p = 1; p <= 3; ++p) CadTab[size_t(p)]->setVisible(p == page);
}

// Paints one page in its own style: s is -1 for the scheme, 0 for the coloured style, 2 for the
// tint, and other values take the plain branches. Two colours serve as the basis: base comes from
// the window background, and fond is what the page itself gets.
void FrmRevaruNew::Colorer(int page)
{
    const int16_t s =
        GestionRevaruNew::StyleBorne(int16_t(page), OptCouleur[size_t(GestionRevaruNew::IndexStyle(int16_t(page)))]);
    GestionCouleurs::InitCouleurFond();
    // The tint of the window background, brought to a middle lightness (a dark background
    // lightened, a light one darkened); the scheme style builds on a shade of the background.
    const int32_t teinte = GestionCouleurs::CouleurNuanceeFond();
    const int32_t base = s == -1 ? GestionCouleurs::NuancerCouleur(CouleurFond, 0.75f) : teinte;
    // The light colour of each page in the coloured and plain styles: yellow, red, green.
    static const int32_t kClaires[4] = {0, 0x00FFFF, 0x0000FF, 0x00FF00};
    const int32_t fond = s == -1 || s == 2 ? base : GestionCouleurs::NuancerCouleur(kClaires[page], 9);
    const GestionRevaruNew::CouleursTextesPage textes = GestionRevaruNew::CouleursTextes(
        int16_t(page), s, teinte, base, Metro::GetCouleurPalette(4), OptCouleur[245], OptCouleur[246],
        GestionCouleurs::CouleurGrisFonce());
    QWidget* cadre = CadTab[size_t(page)];
    // The selector names the page itself, so its background does not spread to the controls
    // standing on it.
    cadre->setStyleSheet(QStringLiteral("QWidget#CadTab%1 {%2%3}").arg(page).arg(Fond(fond), Encre(textes.legendes)));
    if (page == 1) {
        // The UT label, the line titles, the hemisphere letters and the unit labels.
        LabTU->setStyleSheet(Encre(textes.libelles));
        for (size_t n = 0; n < LibDatTit.size(); ++n)
            if (LibDatTit[n]) LibDatTit[n]->setStyleSheet(Encre(textes.titres[n]));
        for (QLabel* l : LibNSEW)
            if (l) l->setStyleSheet(FondOuSysteme(textes.lettres));
        for (QLabel* l : LabO)
            if (l) l->setStyleSheet(FondOuSysteme(textes.unites));
        // The fields of the chart lines: a run of colours along each line in the coloured style,
        // the tint in the tint style, the system colour otherwise.
        for (int16_t n = 0; n < 3; ++n)
            for (int16_t f = 0; f < 11; ++f) {
                QLabel* l = LibDat[size_t(11 * n + f)];
                if (!l) continue;
                // The colour is not applied here but left in the "fond" property, which
                // AfficherLignes reads when AfficherModele runs below. An invalid QVariant removes
                // the property, and the field falls back to the system colour.
                if (s == 0) l->setProperty("fond", GestionRevaruNew::CouleurChampLigne(n, f));
                else if (s == 2) l->setProperty("fond", base);
                else l->setProperty("fond", QVariant());
            }
        AfficherModele();
    }
    if (page == 2) {
        // The sub-frames: the page's colour, the tint, or each its own colour in the coloured style.
        const std::array<std::pair<QWidget*, int32_t>, 7> sousCadres{{{CadAspTous, 0x94FF94},
                                                                      {CadAspAsp, 0x94FF94},
                                                                      {CadAspPla, 0xFFBE78},
                                                                      {CadThemeSuiv, 0xAA78FF},
                                                                      {FramT0, 0xFF78FF},
                                                                      {ChkAvceTps, 0xFF78FF},
                                                                      {CadDC, 0x80FFFF}}};
        for (const auto& [w, couleur] : sousCadres) {
            const int32_t c = s == 0 ? couleur : s == 2 ? base : fond;
            // A rule by class and object name, such as QGroupBox#FramT0, colours that one widget
            // and not the controls inside it.
            w->setStyleSheet(QStringLiteral("%1#%2 {%3%4}")
                                 .arg(QLatin1String(w->metaObject()->className()), w->objectName(), Fond(c),
                                      Encre(textes.legendes)));
        }
        for (QLabel* l : {LabAvceTps, LibAspPla, LibAspAsp}) l->setStyleSheet(Encre(textes.legendes));
        for (QPushButton* b : CmdJMA) b->setStyleSheet(Fond(s == 0 ? 0xFF78FF : s == 2 ? base : fond));
    }
    // The buttons of the page: their commands as the form numbers them until the palette is built.
    const std::vector<int16_t>& modele = GestionRevaru::CommandesPaletteOnglets();
    std::array<int16_t, 87> commandes{};
    for (size_t b = 0; b < commandes.size(); ++b) commandes[b] = CommandeBouton[b] != 0 ? CommandeBouton[b] : modele[b];
    // Four starting colours handed to CouleursBoutons: each different in the coloured style, all
    // equal to the page's colour otherwise.
    const std::array<int32_t, 4> departs{s == 0 ? 0xFFBE78 : fond, s == 0 ? 0xFF78FF : fond, s == 0 ? 0xAA78FF : fond,
                                         s == 0 ? 0x94FF94 : fond};
    const std::array<int32_t, 87> couleurs =
        GestionRevaruNew::CouleursBoutons(int16_t(page), s, commandes, teinte, departs);
    // Only the buttons that belong to this page are touched, so the others keep their own page's
    // style. A negative colour gives an empty sheet, that is the system's look.
    for (int16_t b = 0; b < 87; ++b)
        if (GestionRevaruNew::PageCouleurBouton(b) == page && ButO[size_t(b)])
            ButO[size_t(b)]->setStyleSheet(couleurs[size_t(b)] >= 0 ? Fond(couleurs[size_t(b)]) : QString());
    if (page == 3) {
        // The section labels in the frame caption colour; the aspect-slot selectors of start code
        // 160 in the colour of the button beside them.
        for (QLabel* l : Lib) l->setStyleSheet(Encre(textes.legendes));
        for (QPushButton* b : Cmd123) b->setStyleSheet(FondOuSysteme(couleurs[71]));
    }
}

// Colours only: captions and places are left as ConstruirePalette set them.
void FrmRevaruNew::RedessinerPalette()
{
    for (int p = 1; p <= 3; ++p) Colorer(p);
}

void FrmRevaruNew::ChangerStyle(int page)
{
    const size_t i = size_t(GestionRevaruNew::IndexStyle(int16_t(page)));
    // The style is saved as it stands in OptCouleur, so it has to be advanced before the file is
    // written below.
    OptCouleur[i] = GestionRevaruNew::StyleSuivant(int16_t(page), OptCouleur[i]);
    Colorer(page);
    // The style is kept: the options file is written at once.
    OPNEW::LireEcrireFichierOptions(0, OPNEW::CheminOptionsCourant(true), true);
}

// Sets up the derived-chart frame for the mode held in Fichiers[82]: "1" and "3" have their own
// titles, and any other value takes the remaining one. The buttons are reused from mode to mode,
// so each call sets their caption, tip and visibility afresh.
void FrmRevaruNew::InitCadreCartesDivisionnelles()
{
    const QString mode = Fichiers[82];
    CadDC->setVisible(GestionRevaruNew::CadreDivisionnelVisible(mode, TypeDessinCarte, CommandeCarte));
    if (mode == QLatin1String("3"))
        CadDC->setTitle(Ressources::Texte(5262) + MiseEnForme::EntreParentheses(Ressources::TexteMenu(1357, 1)));
    else if (mode == QLatin1String("1")) CadDC->setTitle(Ressources::Texte(4771) + SeparateurDeuxPoints);
    else
        CadDC->setTitle(Ressources::Texte(5049) + QStringLiteral(" (") + Ressources::Texte(2203) + QStringLiteral(")") +
                        SeparateurDeuxPoints);
    const bool indien = mode == QLatin1String("1");
    for (int k = 0; k < 21; ++k) {
        QPushButton* b = ButDC[size_t(k)];
        const QString valeur = GestionRevaruNew::ValeurBoutonDC(mode, int16_t(k), CommandeCarte);
        b->setProperty("Tag", valeur);
        // The caption is the value itself, except in mode 3 and on button 0, which take a caption
        // of their own.
        b->setText(mode == QLatin1String("3") || k == 0 ? GestionRevaruNew::LegendeBoutonDC(mode, int16_t(k)) : valeur);
        b->setToolTip(GestionRevaruNew::InfoBulleBoutonDC(mode, int16_t(k), CommandeCarte));
        // Mode "1" shows all 21 buttons, mode "3" buttons 1 to 13, and the rest 1 to 12. Button 0
        // is therefore seen in mode "1" only.
        const bool visible = indien ? true : (k >= 1 && k <= 12) || (k == 13 && mode == QLatin1String("3"));
        b->setVisible(visible);
        b->setEnabled(true);
    }
    ActiverBoutonsPalette();
}

// Splits the click in two: the function of the same name in GestionRevaruNew writes the settings
// and says what should follow, and this method does the part that needs a window. The cases that
// return leave the palette as it is; those that break have drawn a chart and go on to Rafraichir.
void FrmRevaruNew::CliquerBoutonDC(int k)
{
    const QString mode = Fichiers[82];
    switch (GestionRevaruNew::CliquerBoutonDC(mode, int16_t(k))) {
    case GestionRevaruNew::ActionDC::Rien: return;
    case GestionRevaruNew::ActionDC::Bip: ModelePalette::Instance().AnnoncerBip(); return;
    case GestionRevaruNew::ActionDC::Reafficher: AS::Reafficher(0, false); break;
    case GestionRevaruNew::ActionDC::MessageSystemeMaisons:
        QMessageBox::information(
            this, windowTitle(),
            Ressources::TexteParametres(5278, {QStringLiteral("|1"), GestionOptions::NomSystemeMaisons(21, false)}));
        return;
    case GestionRevaruNew::ActionDC::Dispatcher: AS::ApresDispatch(); break;
    case GestionRevaruNew::ActionDC::DirectionsSymboliques: AS::AfficherCommandeAvecNatal(89); break;
    }
    Rafraichir();
}

// Sets the tool tips again, for one command or, with 0, for all. Typing a new step in the
// time-advance box uses the short form, for 175 and then 174, to avoid going through the whole
// palette at each key.
void FrmRevaruNew::MajInfoBullesPalette(int16_t seulement)
{
    // GetInfoBulleSuivant takes no argument: the command is handed over in the global
    // CommandeTitre, so its value is saved here and put back after the loop.
    const int16_t titre = CommandeTitre;
    for (int b = 0; b < 87; ++b) {
        const int16_t c = CommandeBouton[size_t(b)];
        if (seulement != 0 && c != seulement) continue;
        QPushButton* bouton = ButO[size_t(b)];
        const QString legende = bouton->property("legende").toString();
        // A button that has never been captioned has no "legende" property, and its current text
        // serves instead.
        QString bulle = GestionRevaru::InfoBulleTechnique(c, legende.isEmpty() ? bouton->text() : legende);
        if (c == 213 || c == 243) {
            CommandeTitre = c;
            bulle = GestionRevaru::GetInfoBulleSuivant();
        }
        // The new tip knows nothing of a shortened caption, so the full one is added again here.
        bouton->setToolTip(BulleLegendeCoupee(bouton, bulle));
    }
    CommandeTitre = titre;
    for (int16_t u = 0; u < 5; ++u) {
        CmdJMA[size_t(u)]->setToolTip(GestionRevaru::InfoBulleUnite(u));
        CmdJMA[size_t(u)]->setText(GestionRevaru::LegendeUnite(u));
    }
    // This must follow the loop, which has just given the point and aspect buttons an ordinary
    // tip; their own tips and glyphs replace it.
    if (seulement == 0) MajBoutonsAspectsPalette();
}

// Gives the point and aspect buttons, and the labels between them, the glyphs of the current
// level. Their sizes are fixed at 12 or 14 points and do not go through AjusterLegendePalette.
void FrmRevaruNew::MajBoutonsAspectsPalette()
{
    auto appliquer = [](QWidget* w, const GestionRevaru::LegendeNavigation& l, int taille, bool bulle) {
        if (auto* b = qobject_cast<QPushButton*>(w)) b->setText(l.texte);
        else if (auto* e = qobject_cast<QLabel*>(w)) e->setText(l.texte);
        QFont f = w->font();
        // An empty family means the text is a plain name, so the widget keeps the family it has.
        if (!l.police.isEmpty()) f.setFamily(l.police);
        f.setPointSize(taille);
        w->setFont(f);
        if (bulle) w->setToolTip(l.bulle);
    };
    for (int b = 0; b < 87; ++b) {
        const int16_t c = CommandeBouton[size_t(b)];
        // 38 steps forward and 45 back; in the next test 320 steps forward and 321 back.
        if (c == 38 || c == 45)
            appliquer(ButO[size_t(b)], GestionRevaru::LegendePointVoisin(c == 38 ? 1 : -1), 12, true);
        if (c == 320 || c == 321)
            appliquer(ButO[size_t(b)], GestionRevaru::LegendeAspectVoisin(c == 320 ? 1 : -1), 12, true);
    }
    appliquer(LibAspPla, GestionRevaru::LegendePointCourant(), 14, false);
    appliquer(LibAspAsp, GestionRevaru::LegendeAspectCourant(), 12, false);
    // The names of the two levels whose aspects are shown, joined by a dash.
    LibAspTous->setText(GestionOptions::NomNiveauCarte(SlotsAspects[0]) + u'-' +
                        GestionOptions::NomNiveauCarte(SlotsAspects[1]));
}

// Puts the three date fields of each line in the order asked for by OrdreDate. position gives the
// rank of each field: {1, 0, 2} shows field 1 first, then 0, then 2.
void FrmRevaruNew::DisposerChampsDate()
{
    const std::array<int, 3> position = GestionRevaru::OrdreChampsDate(OrdreDate);
    for (int n = 0; n < 3; ++n) {
        // The three places of the date labels, left to right, as the grid gave them.
        std::array<QRect, 3> places;
        // The places come from a fresh grid and not from the labels, which may already have been
        // moved; the method can thus be called again after the order changes.
        const GestionRevaruNew::GrilleLignes g =
            GestionRevaruNew::DisposerLignesCartes(2, GestionRevaruNew::kLargeurPalette, 300);
        for (int f = 0; f < 3; ++f) places[size_t(f)] = EnPixels(g.champs[size_t(n * 11 + f)]);
        // Each field takes the place of its rank, its width its own.
        int x = places[0].left();
        for (int rang = 0; rang < 3; ++rang)
            for (int f = 0; f < 3; ++f)
                if (position[size_t(f)] == rang) {
                    QLabel* l = LibDat[size_t(n * 11 + f)];
                    l->setGeometry(x, places[size_t(f)].top(), places[size_t(f)].width(), places[size_t(f)].height());
                    // One pixel less than the width, so that neighbouring boxes share a border.
                    // From x = 10, widths of 25 and 20 put the second field at 34 and the third at
                    // 53.
                    x += places[size_t(f)].width() - 1;
                }
    }
}

// Asks first, then sets the settings file aside and ends the program.
void FrmRevaruNew::ReinitialiserReglages()
{
    QMessageBox boite(QMessageBox::Question, windowTitle(), Ressources::Texte(4790) + QStringLiteral(" 'fichiers.dat'"),
                      QMessageBox::Ok | QMessageBox::Cancel, this);
    if (boite.exec() != QMessageBox::Ok) return;
    QString erreur;
    // On failure the reason is shown and the program goes on running. On success it has to end
    // without saving, or the settings still in memory would recreate the file just removed.
    if (!GestionRevaru::ReinitialiserFichiersReglages(DossierDocuments, erreur)) {
        QMessageBox::warning(this, windowTitle(), Ressources::TexteParametres(8906, {QStringLiteral("|1"), erreur}));
        return;
    }
    // The program ends as the Quit command ends it, without writing the settings again.
    if (ServicesDispatch.Quitter) ServicesDispatch.Quitter();
    else A2::Quitter();
}

void FrmRevaruNew::keyPressEvent(QKeyEvent* e)
{
    // Escape on the palette stops the animation at once.
    if (CommunPalettes::PasserTouche(e)) return;
    // Reached for a key that has already gone to the program's key handler; the base class ignores
    // it, which lets it go on to the parent widget.
    QWidget::keyPressEvent(e);
}

void FrmRevaruNew::AfficherIndicateur(const QString& texte)
{
    CommunPalettes::AfficherIndicateur(LibIndic, texte);
}

// Draws the chart again as command 127. The globals have to be set before ApresDispatch, which is
// given no argument.
void FrmRevaruNew::Reafficher()
{
    GroupeMenu = 0;
    CommandeCourante = 127;
    GestionRevaru::AjouterBoutonBarreCarte(127);
    AS::ApresDispatch();
    Rafraichir();
}

// The model is brought up to date first, since the labels, the tips and the buttons' states are
// all to reflect the new data; showing it comes last. Most input paths of this class end here.
void FrmRevaruNew::Rafraichir()
{
    GestionRevaru::MajPaletteCartes();
    ActiverBoutonsPalette();
    MajInfoBullesPalette();
    AfficherModele();
}

// Opens the input box on a field and spreads what was entered over the line. Nothing changes when
// the box is held back by the delay, has no service to show it, or is cancelled.
void FrmRevaruNew::SaisirChamp(int index)
{
    if (DelaiSaisieChamp != 0) return;
    const QString texte = Palette.LibDat[size_t(index)];
    // A field whose value is beyond 16999 in either direction is not opened for input: the palette
    // only beeps.
    if (std::abs(GestionRevaru::ValeurLibelle(texte)) > 16999) {
        ModelePalette::Instance().AnnoncerBip();
        return;
    }
    const int16_t champ = int16_t(index % 11);
    ModeleInpBox m;
    m.legende = Ressources::Texte(2499);
    m.tag = TexteTU;
    m.label1 = GestionRevaru::NomChamp(champ);
    m.texte = texte;
    m.barreVisible = true;
    // The bar runs on negated values, with the two bounds swapped. A field from 1 to 12 holding 5
    // gets a bar from -12 to -1 set at -5, so the largest value is at the bar's minimum.
    m.barreMin = -GestionRevaru::GetMaxChampDate(champ);
    m.barreMax = -GestionRevaru::GetMinChampDate(champ);
    m.barreValeur = -GestionRevaru::ValeurLibelle(texte);
    // The check box is offered for fields 0, 1, 3, 4 and 5: neither for the year, field 2, nor for
    // the fields after 5.
    m.caseVisible = champ <= 5 && champ != 2;
    m.caseLegende = Ressources::Texte(5296);
    m.caseCochee = OptInt[260] == 1;
    if (!ServicesDialogues.AfficherInpBox) return;
    ServicesDialogues.AfficherInpBox(m);
    if (DialogueAnnule) return;
    // RepartirDateSaisie stands first so that it runs whatever the tag holds. The chart is drawn
    // again only if it also succeeds and the box left "Go" in the tag.
    if (GestionRevaru::RepartirDateSaisie() && m.tag == QLatin1String("Go")) {
        GroupeMenu = 0;
        CommandeCourante = 127;
        CommandeAide = 127;
        AS::ApresDispatch();
    }
    Rafraichir();
}

// Sorts a press on a field of the chart lines into three: a modified left click, the input box, or
// a menu of values.
void FrmRevaruNew::ClicChamp(int i, Qt::MouseButton bouton, Qt::KeyboardModifiers modifs)
{
    const bool shift = modifs & Qt::ShiftModifier, ctrl = modifs & Qt::ControlModifier;
    // True when exactly one of Shift and Ctrl is held; with both or neither the press is treated
    // as a plain one.
    if (bouton == Qt::LeftButton && (shift != ctrl)) {
        CommunPalettes::ChoisirChamp(this, int16_t(i));
        GestionRevaru::CliquerChampPalette(GestionRevaru::BoutonSouris::Gauche, shift, ctrl);
        return;
    }
    CommunPalettes::ChoisirChamp(this, int16_t(i));
    const int n = i / 11, f = i % 11;
    // Taken from the clicked line whatever the field, since the number of items in the menu below
    // is asked for with that month and year.
    MoisPalette = int16_t(GestionRevaru::ValeurLibelle(Palette.LibDat[size_t(n * 11 + 1)]));
    AnneePalette = GestionRevaru::ValeurLibelle(Palette.LibDat[size_t(n * 11 + 2)]);
    // The left button opens the input box for any field; fields 2, 6 and 9 open it with the other
    // buttons too and so never get a menu.
    if (f == 2 || f == 6 || f == 9 || bouton == Qt::LeftButton) {
        SaisirChamp(i);
        return;
    }
    // The right or middle button on another field: the menu of its values.
    const int16_t slot = AS::GetFeNivFromSaiNiv(int16_t(n));
    // A slot outside the table counts as calendar 0, which avoids reading past the end of
    // CalendrierSlot.
    const int16_t calendrier = slot >= 0 && slot < kNombreSlots ? CalendrierSlot[size_t(slot)] : 0;
    const int16_t nombre = GestionRevaru::NombreArticlesMenuOutil(calendrier, int16_t(f), MoisPalette, AnneePalette);
    if (nombre <= 0) return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("MnuOutil"));
    // Items are numbered from 1, and the data holds the number itself: the third item carries 3.
    for (int k = 0; k < nombre; ++k) menu.addAction(QString::number(k + 1))->setData(k + 1);
    const QAction* choix = menu.exec(LibDat[size_t(i)]->mapToGlobal(QPoint(0, LibDat[size_t(i)]->height())));
    if (!choix) return;
    // The menu ran its own event loop, so the current field is set again before the value is
    // spread.
    ChampPalette = int16_t(i);
    // Only component 0 carries the choice; the others are marked absent so that nothing left from
    // an earlier entry is taken with it.
    ComposantesSaisie.fill(kComposanteAbsente);
    ComposantesSaisie[0] = int16_t(choix->data().toInt());
    GestionRevaru::RepartirDateSaisie();
    Rafraichir();
}

// Catches presses on the controls watched by the constructor. Returning true consumes the press,
// so the control never sees it; returning false lets it through, and a button can then emit
// clicked. Apart from the tool tips handled first, anything that is not a press goes to the base
// class.
bool FrmRevaruNew::eventFilter(QObject* objet, QEvent* evenement)
{
    // The tabs' tips only while tool tips are on.
    if (evenement->type() == QEvent::ToolTip && InfoBullesMasquees)
        for (QToolButton* rang : RangsOnglets)
            if (objet == rang) return true;
    if (evenement->type() != QEvent::MouseButtonPress) return QWidget::eventFilter(objet, evenement);
    auto* souris = static_cast<QMouseEvent*>(evenement);
    if (objet == LibReaf) {
        // Any mouse button opens the background menu here, and the press is consumed even when the
        // menu has nothing to show.
        if (Visual::RemplirMenuFond(Visual::ContexteCourant()) && ServicesMenus.Afficher)
            ServicesMenus.Afficher(MenuContextuel::Fond);
        return true;
    }
    if (objet == CmdReaff && souris->button() == Qt::RightButton) {
        const Restaurer<bool> direct(Metro::ExecutionDirecte);
        Metro::ExecutionDirecte = true;
        Reafficher();
        return true;
    }
    // Only Shift with the left button is taken; a plain click goes on to the button and opens the
    // options.
    if (objet == CmdOptions && souris->button() == Qt::LeftButton && (souris->modifiers() & Qt::ShiftModifier)) {
        ReinitialiserReglages();
        return true;
    }
    for (int n = 0; n < 3; ++n)
        if (objet == LibDatTit[size_t(n)]) {
            // Shift alone with the left button: a chart searched by name for the line; otherwise
            // the line's menu (the left button then redisplays after the chosen command).
            if (souris->button() == Qt::LeftButton && souris->modifiers() == Qt::ShiftModifier) {
                if (GestionRevaru::ChercherNomLigne(int16_t(n))) Rafraichir();
            } else {
                // The last argument tells the menu whether the chosen command is to be followed by
                // the redisplay: yes for the left button, no for the others.
                GestionRevaru::AfficherMenuNiveau(true, int16_t(n), souris->button() == Qt::LeftButton);
                Rafraichir();
            }
            return true;
        }
    for (int i = 0; i < 33; ++i)
        if (objet == LibDat[size_t(i)]) {
            ClicChamp(i, souris->button(), souris->modifiers());
            return true;
        }
    for (int i = 0; i < 6; ++i)
        if (objet == LibNSEW[size_t(i)]) {
            GestionRevaru::InverserHemisphere(int16_t(i));
            return true;
        }
    for (int i = 0; i < 5; ++i)
        if (objet == CmdJMA[size_t(i)]) {
            // Only left and right are told apart: a middle click counts as left.
            const auto b = souris->button() == Qt::RightButton ? GestionRevaru::BoutonSouris::Droit
                                                               : GestionRevaru::BoutonSouris::Gauche;
            // The chart is drawn again only when the date really moved according to
            // PasserChampDate; the press is consumed in both cases.
            if (GestionRevaru::PasserChampDate(b, int16_t(i))) {
                GroupeMenu = 0;
                CommandeCourante = 127;
                CommandeAide = 127;
                AS::ApresDispatch();
                Rafraichir();
            }
            return true;
        }
    for (int b = 0; b < 87; ++b)
        if (objet == ButO[size_t(b)]) {
            // Ignore lets the press reach the button, whose clicked signal then runs the command.
            // Commande means it has already run, so only the refresh is left to do here.
            switch (CommunPalettes::AppuyerBouton(CommandeBouton[size_t(b)], souris)) {
            case CommunPalettes::ResultatBouton::Menu: return true;
            case CommunPalettes::ResultatBouton::Commande: Rafraichir(); return true;
            case CommunPalettes::ResultatBouton::Ignore: return false;
            }
            return false;
        }
    return QWidget::eventFilter(objet, evenement);
}

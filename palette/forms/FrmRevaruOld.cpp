/*
 * Builds and runs the palette in its one-column layout: two chart lines on top, a tab strip over
 * pages of button frames, then an indicator and two buttons. The constructor creates the widgets
 * once; ConstruirePalette then gives the buttons their captions, parents and places, and rebuilds
 * the tabs. User input comes in through button clicks, scroll bars and the event filter, and
 * leaves as command numbers for the shared palette logic. The labels come back from the shared
 * Palette model through AfficherModele. The flag DefilementChampActif is shared by the scroll bar
 * handlers, so that values set by code are not taken for a user's step.
 */
#include "palette/forms/FrmRevaruOld.h"
#include "palette/forms/CommunPalettes.h"
#include "palette/forms/FrmRevaruNew.h"

#include "core/Commandes.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "palette/Animation.h"
#include "palette/Disponibilite.h"
#include "palette/EtatPalette.h"
#include "palette/GestionRevaru.h"
#include "palette/PaletteAncienne.h"
#include "palette/MenusPalette.h"
#include "core/LigneCommande.h"
#include "charts/EtatCartes.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "core/EtatCarte.h"
#include "core/forms/FontesApplication.h"
#include "shell/TableCommandes.h"
#include "shell/NiveauxCarte.h"
#include "shell/Clavier.h"
#include "shell/Dispatch.h"
#include "core/MenusContextuels.h"
#include "windows/FenetresCarte.h"
#include "windows/SourisCarte.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Positions are written in twips, 15 to a pixel, and the division drops the remainder: the
// palette's 2440 twips become 162 pixels, and a 255-twip label becomes 17.
constexpr int kTwipsAncien = 15;
int PxAncien(int twips) { return twips / kTwipsAncien; }

// Where a group's frame stands: its page (0 T, 1 P, 2 A) and its caption text.
struct CadreGroupe {
    // The key of the frame in Cadres, and the group number that a button's command gives it.
    int16_t groupe;
    // Also the position of the page's letter in "TPA", which the tab handler and
    // SelectionnerOnglet rely on.
    int page;
    // A text number; 0 leaves the frame without a title, as for group 13.
    int32_t texte;
};
// Within a page the frames stack in the order of these rows. Groups 0, 11, 20 and 30 are reached
// elsewhere through Cadres without a test, so their rows must stay.
const CadreGroupe kCadres[] = {
    {0, 0, 1532}, {1, 0, 2457}, {2, 0, 2451}, {10, 1, 1532}, {11, 1, 2465}, {13, 1, 0}, {40, 1, 3217},
    {20, 2, 2473}, {21, 2, 2481}, {22, 2, 2477}, {23, 2, 2483}, {41, 2, 3217}, {30, 2, 2120},
};

// The level selector of the lists' aspect slot: under start code 160, with more than one level drawn.
bool Cmd123Visible() { return CodeDemarrage == 160 && NombreNiveauxFenetre > 1; }

// A button's width by the buttons a row of its group holds.
int LargeurBouton(int16_t groupe)
{
    // The widths fill a row of about 2200 twips: 4 x 550, 2 x 1100, 1 x 2200, and 3 x 730 = 2190
    // for the default. The default also serves the groups that answer 0 because they keep design
    // places.
    switch (GestionRevaruOld::BoutonsParRang(groupe)) {
    case 4: return 550;
    case 2: return 1100;
    case 1: return 2200;
    default: return 730;
    }
}

}  // namespace

// The order matters: the frames must exist before the bars and the time controls that are their
// children, and every control before ConstruirePalette, which places them without testing for
// null. The model's labels are filled last, once the construction flag is down again.
FrmRevaruOld::FrmRevaruOld(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmRevaruOld"));
    PaletteOnglets = false;
    PaletteChargee = true;
    DelaiSaisieChamp = 0;
    setWindowTitle(Ressources::Texte(2438));
    setFixedWidth(PxAncien(2440));
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(2, 2, 2, 2);

    // The two chart lines.
    PicTU = new QWidget(this);
    PicTU->setMinimumHeight(PxAncien(1850));
    // In English the titles end with a space and text 4616 instead of the usual separator.
    const bool anglais = LangueCourante == 2;
    auto* libNat =
        new QLabel(Ressources::Texte(2203) + (anglais ? u' ' + Ressources::Texte(4616) : SeparateurDeuxPoints), PicTU);
    auto* libEtu =
        new QLabel(Ressources::Texte(2204) + (anglais ? u' ' + Ressources::Texte(4616) : SeparateurDeuxPoints), PicTU);
    libNat->setGeometry(PxAncien(45), 0, PxAncien(2000), PxAncien(240));
    libEtu->setGeometry(PxAncien(45), PxAncien(720), PxAncien(2000), PxAncien(240));
    static const int gauches[11] = {45, 300, 555, 1100, 1355, 1610, 45, 450, 0, 1100, 1505};
    for (int i = 0; i < 22; ++i) {
        const int n = i / 11, f = i % 11;
        auto* l = new QLabel(PicTU);
        l->setObjectName(QStringLiteral("LibDat%1").arg(i));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        const int haut = n * 720 + 240 + (f >= 6 ? 255 : 0);
        l->setGeometry(PxAncien(gauches[f]), PxAncien(haut), PxAncien(f == 2 ? 540 : 255), PxAncien(240));
        l->setVisible(f != 8);
        l->installEventFilter(this);
        LibDat[size_t(i)] = l;
    }
    // Two labels per chart line, on the second row of fields: 495 is the 240 of the title plus the
    // 255 of the first row. Label 3 thus stands at left 1780, top 1215.
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(PicTU);
        l->setObjectName(QStringLiteral("LibNSEW%1").arg(i));
        const int n = i / 2;
        l->setGeometry(PxAncien(i % 2 == 0 ? 720 : 1780), PxAncien(n * 720 + 495), PxAncien(255), PxAncien(240));
        l->installEventFilter(this);
        LibNSEW[size_t(i)] = l;
    }
    ScrollLibDat = new QScrollBar(Qt::Vertical, PicTU);
    ScrollLibDat->setObjectName(QStringLiteral("ScrollLibDat"));
    // The bar carries the selected field's own value, which is kept as a 16-bit number, hence the
    // wide range.
    ScrollLibDat->setRange(-32767, 32767);
    ScrollLibDat->setGeometry(PxAncien(2100), PxAncien(240), PxAncien(255), PxAncien(1200));
    connect(ScrollLibDat, &QScrollBar::valueChanged, this, &FrmRevaruOld::DefilerChamp);
    LibThemeSuiv = new QLabel(Ressources::Texte(2444) + SeparateurDeuxPoints, PicTU);
    LibThemeSuiv->setObjectName(QStringLiteral("LibThemeSuiv"));
    LibThemeSuiv->setGeometry(PxAncien(45), PxAncien(1500 + 330), PxAncien(1400), PxAncien(240));
    ScrollThemeSuiv = new QScrollBar(Qt::Horizontal, PicTU);
    ScrollThemeSuiv->setObjectName(QStringLiteral("ScrollThemeSuiv"));
    // The bar only tells a direction: it rests at 0, an arrow moves it to -1 or 1, and the handler
    // brings it back. The resting value is set before the connection, so no step is triggered
    // here.
    ScrollThemeSuiv->setRange(-1, 1);
    ScrollThemeSuiv->setValue(0);
    ScrollThemeSuiv->setGeometry(PxAncien(1500), PxAncien(1500 + 330), PxAncien(800), PxAncien(240));
    connect(ScrollThemeSuiv, &QScrollBar::valueChanged, this, &FrmRevaruOld::DefilerThemeSuivant);
    // The next-chart bar ends at 1830 + 240 = 2070 twips. Children placed by setGeometry give the
    // layout no size, so the height must be reserved by hand.
    PicTU->setMinimumHeight(PxAncien(2150));
    colonne->addWidget(PicTU);

    // The tab strip over the pages of frames.
    PicTab = new QTabBar(this);
    PicTab->setObjectName(QStringLiteral("PicTab"));
    colonne->addWidget(PicTab);
    Pages = new QStackedWidget(this);
    for (int p = 0; p < 3; ++p) {
        auto* page = new QWidget(Pages);
        // The frames as wide as the page: a row of three buttons of 730 twips fits within them.
        (new QVBoxLayout(page))->setContentsMargins(0, 2, 0, 2);
        Pages->addWidget(page);
    }
    for (const CadreGroupe& c : kCadres) {
        auto* cadre = new QGroupBox(c.texte ? Ressources::Texte(c.texte) + SeparateurDeuxPoints : QString(),
                                    Pages->widget(c.page));
        cadre->setObjectName(QStringLiteral("Groupe%1").arg(c.groupe));
        static_cast<QVBoxLayout*>(Pages->widget(c.page)->layout())->addWidget(cadre);
        Cadres[c.groupe] = cadre;
    }
    // The stretch comes after the last frame of each page and keeps the frames packed at the top.
    for (int p = 0; p < 3; ++p) static_cast<QVBoxLayout*>(Pages->widget(p)->layout())->addStretch();
    // A tab's index is not its page, since only some letters may be shown: with the letters "TA",
    // tab 1 is 'A', which is page 2. The test on the index also covers the -1 that QTabBar sends
    // when its last tab is removed.
    connect(PicTab, &QTabBar::currentChanged, this, [this](int i) {
        if (i < 0 || i >= m_lettres.size()) return;
        Pages->setCurrentIndex(QStringLiteral("TPA").indexOf(m_lettres.at(i)));
    });
    colonne->addWidget(Pages, 1);

    // The buttons: group 3 in the lines' area, the others in their frames.
    const std::vector<int16_t>& commandes = GestionRevaru::CommandesPaletteAncienne();
    // The command list must hold at least 66 entries, as it is read without a bounds check. The
    // same index then joins ButO, CommandeBouton and the entries built in ConstruirePalette.
    for (int b = 0; b < 66; ++b) {
        CommandeBouton[size_t(b)] = commandes[size_t(b)];
        auto* bouton = new QPushButton(this);
        bouton->setObjectName(QStringLiteral("ButO%1").arg(b));
        bouton->installEventFilter(this);
        // The command is read from CommandeBouton at the time of the click, not captured. The
        // refresh and the availability rules follow because a command may change what can run
        // next.
        connect(bouton, &QPushButton::clicked, this, [this, b] {
            GestionRevaru::ExecuterCommandePalette(CommandeBouton[size_t(b)]);
            GestionRevaru::MajPaletteCartes();
            ActiverBoutonsPalette();
        });
        ButO[size_t(b)] = bouton;
    }

    // The aspect and point browsing bars of the lists and maps frame: the upper arrow the next,
    // the lower arrow the previous.
    for (int i = 0; i < 3; ++i) {
        LibScrollAsp[size_t(i)] = new QLabel(Ressources::Texte(i == 0 ? 2476 : i == 1 ? 1713 : 1281), Cadres[20]);
        LibScrollAsp[size_t(i)]->setObjectName(QStringLiteral("LibScrollAsp%1").arg(i));
        ScrollAsp[size_t(i)] = new QScrollBar(Qt::Vertical, Cadres[20]);
        ScrollAsp[size_t(i)]->setObjectName(QStringLiteral("ScrollAsp%1").arg(i));
        ScrollAsp[size_t(i)]->setRange(-1, 1);
        ScrollAsp[size_t(i)]->setValue(0);
        // The captured index tells DefilerAspects which pair of commands the bar drives: 0 the
        // aspects, 1 the points, 2 the aspect pairs of the levels.
        connect(ScrollAsp[size_t(i)], &QScrollBar::valueChanged, this, [this, i](int v) { DefilerAspects(i, v); });
    }

    // The aspect-slot level selector of the lists (start code 160).
    Cmd123 = new QPushButton(QStringLiteral("1"), Cadres[11]);
    Cmd123->setObjectName(QStringLiteral("Cmd123"));
    Cmd123->resize(PxAncien(300), PxAncien(300));
    Cmd123->hide();
    // The caption is the state: the number shown is read back, passed as the current slot, and
    // replaced by the slot that ChoisirSlotAspects returns.
    connect(Cmd123, &QPushButton::clicked, this, [this] {
        Cmd123->setText(QString::number(
            GestionRevaru::ChoisirSlotAspects(0, int16_t(Cmd123->text().toInt()), NombreNiveauxFenetre)));
    });

    // The time advance in its frame.
    QGroupBox* temps = Cadres[0];
    ChkAvceTps = new QCheckBox(Ressources::Texte(2449), temps);
    ChkAvceTps->setGeometry(PxAncien(45), PxAncien(560), PxAncien(1200), PxAncien(240));
    // The clicked signal answers the user only, so a box ticked by code does not come back here.
    // The windows' timer, when there is one, takes the current interval if the box is ticked and
    // one second otherwise, and is started if it was stopped.
    connect(ChkAvceTps, &QCheckBox::clicked, this, [](bool c) {
        GestionRevaru::CocherAvanceTemps(c);
        if (QTimer* t = GestionCarte::MinuterieFenetres()) {
            t->setInterval(c ? HOR::IntervalleCourant() : 1000);
            if (!t->isActive()) t->start();
        }
    });
    TxtAvceTps = new QLineEdit(temps);
    TxtAvceTps->setGeometry(PxAncien(1300), PxAncien(260), PxAncien(600), PxAncien(300));
    // The textEdited signal is sent for typing but not for setText, so a refresh from the model
    // does not write back into it. Only the tips of commands 175 and 174 are renewed.
    connect(TxtAvceTps, &QLineEdit::textEdited, this, [this](const QString& t) {
        Palette.TxtAvceTps = t;
        MajInfoBullesPalette(175);
        MajInfoBullesPalette(174);
    });
    LabAvceTps = new QLabel(temps);
    LabAvceTps->setGeometry(PxAncien(1300), PxAncien(560), PxAncien(900), PxAncien(240));
    // A first height only: ConstruirePalette measures the controls in the frame and sets it again.
    temps->setMinimumHeight(PxAncien(900));

    LibIndic = new QLabel(QStringLiteral("->"), this);
    LibIndic->setWordWrap(true);
    LibIndic->setMinimumHeight(PxAncien(1000));
    colonne->addWidget(LibIndic);
    auto* bas = new QWidget(this);
    CmdOptions = new QPushButton(Ressources::Texte(3603), bas);
    CmdOptions->setGeometry(PxAncien(90), 0, PxAncien(1000), PxAncien(330));
    CmdChgeOutil = new QPushButton(Ressources::TexteParametres(4503, {QStringLiteral("|1"), QStringLiteral("2")}), bas);
    CmdChgeOutil->setObjectName(QStringLiteral("CmdChgeOutil"));
    CmdChgeOutil->setGeometry(PxAncien(1180), 0, PxAncien(1000), PxAncien(330));
    connect(CmdChgeOutil, &QPushButton::clicked, this, [this] { emit ChangementDemande(); });
    bas->setMinimumHeight(PxAncien(400));
    colonne->addWidget(bas);

    connect(&ModelePalette::Instance(), &ModelePalette::ChampsChanges, this, &FrmRevaruOld::AfficherModele);
    connect(&ModelePalette::Instance(), &ModelePalette::AvanceChangee, this, &FrmRevaruOld::AfficherModele);
    ConstruirePalette();
    GestionRevaru::MajPaletteCartes();
    AfficherModele();
}

// Works in passes: captions and parents of the buttons, their places, the heights of the frames,
// then the tabs and the fitting of the titles. Later passes read the geometry and the hidden state
// left by earlier ones, so their order must be kept. It can run again on the same widgets, because
// it moves them and replaces the tabs rather than creating controls.
void FrmRevaruOld::ConstruirePalette()
{
    // While this flag is up AfficherModele returns at once, so a model signal cannot refresh a
    // half-built palette.
    PaletteEnConstruction = true;
    GestionRevaru::MajAvanceTemps();
    // One entry per button, pushed in index order even for a button not offered (its group is then
    // -1). A button's index is therefore also its position here, which the placing of Cmd123
    // depends on.
    std::vector<GestionRevaruOld::BoutonAncien> liste;
    for (int b = 0; b < 66; ++b) {
        QString legende, bulle;
        int16_t groupe = -1;
        QPushButton* bouton = ButO[size_t(b)];
        const bool offert = GestionRevaru::LegendeBoutonPalette(CommandeBouton[size_t(b)], legende, bulle, groupe);
        bouton->setText(legende);
        bouton->setToolTip(bulle);
        bouton->setVisible(offert);
        // Every button shown takes its place in its frame, the ones that cannot run now (greyed by
        // their availability) as well: left out of the layout, they lay piled on the frame's title.
        liste.push_back({int16_t(b), offert ? groupe : int16_t(-1), offert, LargeurBouton(groupe), 300});
        // A group with neither the lines' area nor a frame leaves its button directly on the
        // palette. The count test comes first because indexing the map with an unknown group would
        // add a null frame.
        QWidget* parent = groupe == 3 ? PicTU : (Cadres.count(groupe) ? static_cast<QWidget*>(Cadres[groupe]) : this);
        if (bouton->parentWidget() != parent) bouton->setParent(parent);
        bouton->resize(PxAncien(LargeurBouton(groupe)), PxAncien(300));
        // The caption fitted to the button (a narrower font, then cut), except in Arabic.
        if (offert && LangueCourante != 6 && GestionFontes::AjusterLegende) GestionFontes::AjusterLegende(bouton);
    }
    PaletteEnConstruction = false;
    // The result holds the places of the buttons laid out in rows, the letters of the tabs to show
    // and whether the tab strip is shown at all.
    const GestionRevaruOld::DispositionAncienne d =
        GestionRevaruOld::DisposerBoutonsPalette(liste, GestionRevaru::GetCommandeDisponible(false, 42));
    for (const GestionRevaruOld::PlaceAncienne& p : d.places)
        ButO[size_t(p.index)]->move(PxAncien(p.gauche), PxAncien(p.haut));
    // The groups that keep their design places: two a row.
    std::map<int16_t, int> rangs;
    // A counter for each group gives the place, two to a row. The fourth button of a group (k = 3)
    // goes to left 40 + 1100 = 1140, top 205 + 300 = 505 twips; group 3 has a single row at 1500
    // in the lines' area.
    for (const auto& b : liste) {
        if (GestionRevaruOld::BoutonsParRang(b.groupe) != 0 || b.groupe < 0) continue;
        if (b.groupe == 0) continue;
        const int k = rangs[b.groupe]++;
        if (b.groupe == 3) ButO[size_t(b.index)]->move(PxAncien(45 + (k % 2) * 1000), PxAncien(1500));
        else ButO[size_t(b.index)]->move(PxAncien(40 + (k % 2) * 1100), PxAncien(205 + (k / 2) * 300));
    }
    // The time buttons beside the step box.
    int t = 0;
    // The buttons stack at tops 205, 505, 805 and so on, and end at 1145 twips, short of the step
    // box that starts at 1300.
    for (const auto& b : liste)
        if (b.groupe == 0)
            ButO[size_t(b.index)]->setGeometry(PxAncien(45), PxAncien(205 + 300 * t++), PxAncien(1100), PxAncien(300));
    // Each frame as tall as its buttons, shown when its group has any.
    for (auto& [groupe, cadre] : Cadres) {
        // The test uses isHidden and not isVisible: before the palette is on screen isVisible is
        // false for every child, and all the frames would collapse to the 8-pixel margin.
        int basMax = 0;
        for (QObject* o : cadre->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isHidden())
                basMax = std::max(basMax, w->geometry().bottom());
        cadre->setMinimumHeight(basMax + 8);
    }
    // The browsing bars below the buttons of the lists and maps frame, when their commands can run.
    {
        // Worked out in twips from pixel geometry, with 1 added because QRect::bottom is the last
        // pixel inside. A button at 205 twips stands at pixel 13, is 20 high and has its bottom at
        // 32, which gives 33 x 15 = 495.
        int basBoutons = 205;
        for (const auto& b : liste)
            if (b.groupe == 20 && !ButO[size_t(b.index)]->isHidden())
                basBoutons = std::max(basBoutons, (ButO[size_t(b.index)]->geometry().bottom() + 1) * kTwipsAncien);
        // The third bar (the aspect pairs of the levels) below the first, under start code 301.
        const bool paires = GestionRevaru::BarreAspectsTousOfferte();
        for (int i = 0; i < 3; ++i) {
            const bool offert = i == 2 ? paires : AS1FO::TitreCommande(i == 0 ? 320 : 38);
            // Bars 0 and 1 share a row at lefts 40 and 1140; bar 2 falls under bar 0, 540 twips
            // lower.
            const int gauche = 40 + (i % 2) * 1100, haut = basBoutons + 45 + (i / 2) * 540;
            LibScrollAsp[size_t(i)]->setGeometry(PxAncien(gauche), PxAncien(haut), PxAncien(800), PxAncien(480));
            ScrollAsp[size_t(i)]->setGeometry(PxAncien(gauche + 820), PxAncien(haut), PxAncien(240), PxAncien(480));
            LibScrollAsp[size_t(i)]->setVisible(offert);
            ScrollAsp[size_t(i)]->setVisible(offert);
        }
        // Replaces the height measured above, which was taken before the bars had their new
        // places. With the buttons ending at 495 the frame needs 495 + 45 + 480 + 60 = 1080 twips,
        // or 1620 with the third bar.
        Cadres[20]->setMinimumHeight(PxAncien(basBoutons + 45 + 480 + (paires ? 540 : 0) + 60));
    }
    // The level-3 frame only in the layouts of three levels (5 and 8).
    Cadres[30]->setVisible(TypeDisposition == 5 || TypeDisposition == 8);
    // Under start code 160 the level selector stands at the right of the lists' last row.
    if (CodeDemarrage == 160) {
        // Looks for the lowest top among the placed buttons of group 11, starting from the first
        // row at 205, so an empty group still gives a usable place.
        int haut = 205;
        for (const auto& p : d.places)
            if (liste[size_t(p.index)].groupe == 11) haut = std::max(haut, p.haut);
        Cmd123->move(PxAncien(2200 - 300 - 30), PxAncien(haut));
    }
    Cmd123->setVisible(Cmd123Visible());
    // The next-chart bar when the next chart can be shown.
    const bool suivant = AS1FO::TitreCommande(243);
    ScrollThemeSuiv->setVisible(suivant);
    LibThemeSuiv->setVisible(suivant);
    // Set before the tabs are replaced: removing and adding tabs sends currentChanged, whose
    // handler reads these letters. The first tab added becomes current and so brings up its own
    // page.
    m_lettres = d.lettres;
    while (PicTab->count() > 0) PicTab->removeTab(0);
    for (QChar c : d.lettres) {
        PicTab->addTab(QString(c));
        // The tip of a tab names its own folder (time, positions, aspects), whichever tabs are shown.
        PicTab->setTabToolTip(PicTab->count() - 1, Ressources::Texte(5132 + int(QStringLiteral("TPA").indexOf(c))));
    }
    MajInfoBullesPalette();
    PicTab->setVisible(d.picTab);
    Pages->setVisible(d.picTab);
    // The frames' titles fitted to the page's width, and the two buttons below the pages their
    // captions ("Formato 2/2"), except in Arabic.
    if (LangueCourante != 6) {
        for (QPushButton* b : {CmdOptions, CmdChgeOutil}) {
            // The whole caption is stored once only. On a later rebuild the button may show a cut
            // caption, and storing that would lose the full text for good.
            if (!b->property("legende").isValid()) b->setProperty("legende", b->text());
            AjusterLegendePalette(b);
        }
        // Forces the pending layout now, so that the width read next is the real one and not the
        // size from before the first display.
        if (layout()) layout()->activate();
        const int largeur = Pages->contentsRect().width();
        for (auto& [groupe, cadre] : Cadres) {
            // A frame on a page not yet laid out may still have an old width; it takes the page's
            // width first, as its title is fitted to the width it has.
            if (largeur > 0 && cadre->width() != largeur) cadre->resize(largeur, cadre->height());
            CommunPalettes::AjusterTitreCadre(cadre);
        }
    }
    ActiverBoutonsPalette();
}

void FrmRevaruOld::ActiverBoutonsPalette()
{
    CommunPalettes::ActiverBoutons(ButO, CommandeBouton);
}

// A negative genre or no current chart command greys the seven listed frames; the other groups'
// frames are left as they are. The result is kept in m_cadresActifs so that AfficherModele can
// apply it again to the time frame when the model changes. The time frame's narrower rule must
// come after the loop, which would otherwise overwrite it.
void FrmRevaruOld::ActiverCadresPalette(int16_t genre)
{
    m_cadresActifs = genre >= 0 && CommandeCarte != 0;
    for (const int16_t groupe : {0, 10, 11, 20, 21, 22, 23})
        if (Cadres.count(groupe)) Cadres[groupe]->setEnabled(m_cadresActifs);
    // The time advance keeps its own rule on top of this one.
    Cadres[0]->setEnabled(m_cadresActifs && Palette.FramTActif);
    Cmd123->setVisible(Cmd123Visible());
    ActiverBoutonsPalette();
}

// Called directly and by both signals of the model. A call during the build is dropped, which is
// why the constructor calls it once more at the end.
void FrmRevaruOld::AfficherModele()
{
    if (PaletteEnConstruction) return;
    CommunPalettes::AfficherLignes(LibDat, LibNSEW, {TxtAvceTps, LabAvceTps, ChkAvceTps});
    Cadres[0]->setEnabled(m_cadresActifs && Palette.FramTActif);
}

void FrmRevaruOld::AfficherIndicateur(const QString& texte)
{
    CommunPalettes::AfficherIndicateur(LibIndic, texte);
}

// Goes from page to letter to tab: page 3 is 'A', which is tab 1 when the letters are "TA". A page
// out of range, or one whose tab is not shown, changes nothing.
void FrmRevaruOld::SelectionnerOnglet(int page)
{
    if (page < 1 || page > 3) return;
    const int i = m_lettres.indexOf(QStringLiteral("TPA").at(page - 1));
    if (i >= 0) PicTab->setCurrentIndex(i);
}

// With a command number only the buttons of that command are renewed, which keeps typing in the
// step box cheap; with 0 the tips of the browsing bars are renewed too.
void FrmRevaruOld::MajInfoBullesPalette(int16_t seulement)
{
    for (int b = 0; b < 66; ++b) {
        const int16_t c = CommandeBouton[size_t(b)];
        if (seulement != 0 && c != seulement) continue;
        ButO[size_t(b)]->setToolTip(GestionRevaru::InfoBulleTechnique(c, ButO[size_t(b)]->text()));
    }
    if (seulement == 0) {
        // The browsing bars tell the next (+) and the previous (-) aspect and point.
        auto nom = [](const QString& bulle, int32_t texte) {
            // Cuts the fixed beginning, the part of the text before '|', so that it appears once
            // in the joined tip. For a text "Aspect |" and the tips "Aspect X" and "Aspect Y", the
            // result reads "Aspect +X / -Y". A tip that does not begin that way is kept whole.
            const QString debut = Ressources::Texte(texte).section(u'|', 0, 0);
            return bulle.startsWith(debut) ? bulle.mid(debut.size()) : bulle;
        };
        LibScrollAsp[0]->setToolTip(Ressources::Texte(3406).replace(u'|', u'+') +
                                    nom(GestionRevaru::LegendeAspectVoisin(1).bulle, 3406) + QStringLiteral(" / -") +
                                    nom(GestionRevaru::LegendeAspectVoisin(-1).bulle, 3406));
        LibScrollAsp[1]->setToolTip(Ressources::Texte(3405).replace(u'|', u'+') +
                                    nom(GestionRevaru::LegendePointVoisin(1).bulle, 3405) + QStringLiteral(" / -") +
                                    nom(GestionRevaru::LegendePointVoisin(-1).bulle, 3405));
        // The aspect pairs' bar tells the two levels whose aspects are shown.
        LibScrollAsp[2]->setToolTip(GestionOptions::NomNiveauCarte(SlotsAspects[0]) + u'-' +
                                    GestionOptions::NomNiveauCarte(SlotsAspects[1]));
        // CommandeTitre is shared, so it is borrowed as 243 for this one call and put back right
        // after.
        const int16_t titre = CommandeTitre;
        CommandeTitre = 243;
        LibThemeSuiv->setToolTip(GestionRevaru::GetInfoBulleSuivant());
        CommandeTitre = titre;
    }
}

// The sign chooses the command: on bar 1, -1 gives 38 and 1 gives 45. The command is passed
// through the shared variables, which must be set before ApresDispatch since it takes no argument.
void FrmRevaruOld::DefilerAspects(int index, int valeur)
{
    if (!DefilementChampActif || valeur == 0) return;
    // The upper arrow (a value below 0) the next, the lower arrow the previous.
    const int16_t c = index == 0   ? (valeur < 0 ? 320 : 321)
                      : index == 1 ? (valeur < 0 ? 38 : 45)
                                   : (valeur < 0 ? 77 : 76);
    GroupeMenu = 0;
    CommandeCourante = c;
    CommandeAide = c;
    AS::ApresDispatch();
    // Back at 0 the bar can move again: left at its limit, a second press on the same arrow would
    // change no value and send no signal. The guard is down meanwhile because setValue calls the
    // handler at once.
    DefilementChampActif = false;
    ScrollAsp[size_t(index)]->setValue(0);
    DefilementChampActif = true;
    MajInfoBullesPalette();
}

// In statistics mode this runs the normal step only if no window of that name is found among the
// top-level ones.
void FrmRevaruOld::DefilerThemeSuivant(int valeur)
{
    if (!DefilementChampActif || valeur == 0) return;
    // While the window of the selected charts is open it browses them: the bar brings it to the
    // front and changes nothing else.
    if (ModeStatistique)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("FrmStatThemeSuivant")) {
                w->show();
                w->raise();
                w->activateWindow();
                return;
            }
    // The right arrow shows the next chart of the file, the left arrow the previous one.
    const int16_t c = valeur == 1 ? 243 : 213;
    GroupeMenu = 0;
    CommandeCourante = c;
    CommandeAide = c;
    AS::AfficherTableau();
    DefilementChampActif = false;
    ScrollThemeSuiv->setValue(0);
    DefilementChampActif = true;
    GestionRevaru::MajPaletteCartes();
    ActiverBoutonsPalette();
}

// Only the direction of the move counts, not its size. With 12 selected, the upper arrow gives 11,
// so d = -1; the bar is first set back to 12, a step of +1 is applied, and the bar then takes
// whatever value the field really holds, so a refused or wrapped step shows correctly.
void FrmRevaruOld::DefilerChamp(int valeur)
{
    if (!DefilementChampActif) return;
    const int d = valeur - ValeurChampSelection;
    DefilementChampActif = false;
    // The value is read from the model's label and not from the bar, and the field index is held
    // to 0..21, the labels this palette has.
    ValeurChampSelection =
        int16_t(GestionRevaru::ValeurLibelle(Palette.LibDat[size_t(std::clamp<int>(ChampPalette, 0, 21))]));
    ScrollLibDat->setValue(ValeurChampSelection);
    DefilementChampActif = true;
    // The upper arrow lowers the bar's value: a step up.
    GestionRevaru::AppliquerChampPalette(false, d < 0 ? 1 : -1);
    ValeurChampSelection =
        int16_t(GestionRevaru::ValeurLibelle(Palette.LibDat[size_t(std::clamp<int>(ChampPalette, 0, 21))]));
    DefilementChampActif = false;
    ScrollLibDat->setValue(ValeurChampSelection);
    DefilementChampActif = true;
}

// A key the program's handler does not take goes on to the normal widget handling.
void FrmRevaruOld::keyPressEvent(QKeyEvent* e)
{
    if (CommunPalettes::PasserTouche(e)) return;
    QWidget::keyPressEvent(e);
}

// Sees the mouse presses of the labels and buttons before they do. Returning true consumes the
// press; returning false lets the control handle it as usual.
bool FrmRevaruOld::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() != QEvent::MouseButtonPress) return QWidget::eventFilter(objet, evenement);
    auto* souris = static_cast<QMouseEvent*>(evenement);
    const bool shift = souris->modifiers() & Qt::ShiftModifier, ctrl = souris->modifiers() & Qt::ControlModifier;
    for (int i = 0; i < 22; ++i)
        if (objet == LibDat[size_t(i)]) {
            CommunPalettes::ChoisirChamp(this, int16_t(i));
            // The bar takes the value of the field just chosen; without the guard this would count
            // as a scroll and step the field.
            DefilementChampActif = false;
            ScrollLibDat->setValue(ValeurChampSelection);
            DefilementChampActif = true;
            // True when exactly one of Shift and Ctrl is held. A plain click, or one with both
            // keys, only selects the field.
            if (souris->button() == Qt::LeftButton && shift != ctrl)
                GestionRevaru::CliquerChampPalette(GestionRevaru::BoutonSouris::Gauche, shift, ctrl);
            return true;
        }
    for (int i = 0; i < 4; ++i)
        if (objet == LibNSEW[size_t(i)]) {
            GestionRevaru::InverserHemisphere(int16_t(i));
            return true;
        }
    for (int b = 0; b < 66; ++b)
        if (objet == ButO[size_t(b)]) {
            // For a menu or a command already run the press stops here, so the button sends no
            // clicked signal and the command is not run twice; that is also why the refresh is
            // done here. An ignored press goes on to the button and leads to its normal click.
            switch (CommunPalettes::AppuyerBouton(CommandeBouton[size_t(b)], souris)) {
            case CommunPalettes::ResultatBouton::Menu: return true;
            case CommunPalettes::ResultatBouton::Commande: GestionRevaru::MajPaletteCartes(); return true;
            case CommunPalettes::ResultatBouton::Ignore: return false;
            }
            return false;
        }
    return QWidget::eventFilter(objet, evenement);
}

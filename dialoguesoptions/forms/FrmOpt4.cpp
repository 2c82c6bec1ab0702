/*
 * Edits the colours of points, signs, miscellaneous items and aspects, with the aspects' line
 * styles, on a working record, m_etat. The constructor opens the record and builds the widgets
 * from it, then paints them and selects an item. Clicks go through Selectionner, which notes the
 * choice per page in m_choix and shows its colour; the picker, the bars and the colour dialog come
 * back through AppliquerCouleur, which writes to the item chosen on the page shown and repaints
 * what depends on it. The options receive the record only through PageCouleurs::Accepter, called
 * by Ecrire and by the colour presets.
 */
#include "dialoguesoptions/forms/FrmOpt4.h"

#include "dialoguesoptions/forms/Fabrique.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "dialoguesoptions/forms/SelecteurCouleur.h"
#include "drawing/GestionCouleurs.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "options/AideDialogues.h"
#include "options/GestionOptionsNoms.h"
#include "options/BoucleOptions.h"
#include "options/CycleOptions.h"
#include "options/OptionsFichier.h"
#include "options/Onglets.h"
#include "options/Options.h"
#include "options/forms/BarreOnglets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Ressources::Texte;

// Colours are held with red in the low byte, then green, then blue, while a style sheet wants red
// first. So 0xFF8000 has red 0x00, green 0x80 and blue 0xFF, and gives "#0080ff". Bits above the
// 24th are dropped.
QString Hexa(int32_t c) {
    return QStringLiteral("#%1%2%3")
        .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

using FabriqueOptions::Nomme;

}  // namespace

// The order matters: Construire reads m_etat, ColorerTout needs the buttons Construire makes, and
// the first Selectionner comes last, once the tab and m_choix are settled.
FrmOpt4::FrmOpt4(QWidget* parent) : PageOptions(262, 4, parent)
{
    setObjectName(QStringLiteral("frmOpt4"));
    setWindowTitle(Texte(3556));
    // The aspects page depends on the visibility of an entry in the Options menu. Without a menu
    // bar, or when no action bears that name, the page is left out.
    bool aspects = false;
    if (MenuBarre)
        if (auto* a = MenuBarre->findChild<QAction*>(QStringLiteral("MenOpt(%1)").arg(IndexMenuOptionsOrbes)))
            aspects = a->isVisible();
    // Three copies start equal: m_etat takes the edits, m_reference follows what was last
    // accepted, and m_ouverture keeps the colours of the opening for the presets.
    m_etat = m_reference = m_ouverture = PageCouleurs::Ouvrir(aspects);
    Construire();
    ConstruireMenus();
    ColorerTout();
    m_choix = {0, 0, 0, 0};
    // A jump label of another page asks for an item: 1 false aspects, 2 chart background, 3 aspect lines.
    QChar page;
    // The item is looked up by its options slot, so the request does not depend on the order of
    // the list. If no item has the slot, the choice stays at 0 and page D is still opened.
    if (ZoneCommandeOptions == 1 || ZoneCommandeOptions == 2) {
        const int16_t slot = ZoneCommandeOptions == 1 ? 238 : 242;
        for (size_t m = 0; m < m_etat.divers.size(); ++m)
            if (m_etat.divers[m].slot == slot) m_choix[2] = int(m);
        page = u'D';
    } else if (ZoneCommandeOptions == 3 && aspects) {
        m_choix[3] = 1;
        page = u'A';
    }
    // The remembered tab is replaced before DefinirOnglets and before Page() is read below, so the
    // page opens on the requested letter. Clearing the request makes it serve only once.
    if (!page.isNull()) {
        OptInt2[TABS::SlotMemoireOnglet(4)] = int16_t(page.unicode());
        ZoneCommandeOptions = 0;
    }
    DefinirOnglets(PageCouleurs::Lettres(m_etat));
    // Each page keeps its own choice in m_choix, so coming back to a tab selects the item left
    // there. The position of the letter in "PZDA" is the index into m_choix, here and throughout
    // the class.
    connect(PicTab, &BarreOnglets::ongletChoisi, this,
            [this](QChar l) { Selectionner(l, m_choix[size_t(QStringLiteral("PZDA").indexOf(l))]); });
    FinChargement();
    Selectionner(Page(), m_choix[size_t(std::max(0, int(QStringLiteral("PZDA").indexOf(Page()))))]);
}

QChar FrmOpt4::Page() const { return TABS::LettreCourante(4); }

// Builds every frame from m_etat, which must already be open. Pla, Div and Asp are filled in step
// with the lists points, divers and aspects, so one index serves both the button and its record;
// keep them aligned when adding an item.
void FrmOpt4::Construire()
{
    auto* pages = new QWidget(this);
    auto* lp = new QVBoxLayout(pages);
    lp->setContentsMargins(0, 0, 0, 0);
    Contenu()->addWidget(pages);
    const QString invite = Texte(4887);

    // Page P: the colouring mode and the points.
    auto* cadCoPl = Nomme(new QGroupBox(Texte(2006) + SuffixeLibelle, pages), QStringLiteral("CadCoPl"));
    auto* lco = new QVBoxLayout(cadCoPl);
    auto* gco = new QButtonGroup(cadCoPl);
    for (int i = 0; i < 3; ++i) {
        ChxCoPl[size_t(i)] = Nomme(new QRadioButton(Texte(4884 + i), cadCoPl), QStringLiteral("ChxCoPl(%1)").arg(i));
        gco->addButton(ChxCoPl[size_t(i)], i);
        lco->addWidget(ChxCoPl[size_t(i)]);
        // The mode decides which points can be coloured, so ColorerPoints runs again to enable or
        // disable their buttons. The signal is clicked, which Qt does not emit for setChecked, so
        // ticking a button from code changes nothing in the record.
        connect(ChxCoPl[size_t(i)], &QRadioButton::clicked, this, [this, i] {
            m_etat.modePlanetes = int16_t(i);
            ColorerPoints();
        });
    }
    // The mode is used directly as an index and must lie in 0..2.
    ChxCoPl[size_t(m_etat.modePlanetes)]->setChecked(true);
    lp->addWidget(cadCoPl);
    const auto cadreItems = [&](const char* nom) {
        auto* c = Nomme(new QGroupBox(invite, pages), QLatin1String(nom));
        lp->addWidget(c);
        return c;
    };
    QGroupBox* cadPla = cadreItems("CadPla");
    auto* gp = new QGridLayout(cadPla);
    auto* groupeP = new QButtonGroup(cadPla);
    const int lignes = PageCouleurs::LignesPoints(int(m_etat.points.size()));
    for (size_t n = 0; n < m_etat.points.size(); ++n) {
        auto* b = Nomme(new QRadioButton(m_etat.points[n].legende, cadPla), QStringLiteral("Pla(%1)").arg(n));
        // The points fill the grid column by column. With 10 rows, for example, point 23 goes to
        // row 3 of column 2.
        gp->addWidget(b, int(n) % lignes, int(n) / lignes);
        groupeP->addButton(b);
        Pla.push_back(b);
        connect(b, &QRadioButton::clicked, this, [this, n] { Selectionner(u'P', int(n)); });
    }

    // Page Z: the zodiac, the signs with their backgrounds, the sign options.
    QGroupBox* cadZod = cadreItems("CadZod");
    auto* gz = new QGridLayout(cadZod);
    // Thirteen rows as close as the points' rows, so that this page is no taller than the others
    // and the dialog keeps its size (within a 768-pixel screen) from page to page.
    gz->setVerticalSpacing(0);
    auto* groupeZ = new QButtonGroup(cadZod);
    gz->addWidget(Nomme(new QLabel(Texte(4125), cadZod), QStringLiteral("LibFond")), 0, 1, 1, 2);
    // Item 0 is the zodiac as a whole and has no background; items 1 to 12 are the signs. The
    // arrays about backgrounds hold the signs only, hence i = k - 1: sign 5 uses ChkZod[4],
    // CmdZod[4] and modeFond[4].
    for (int k = 0; k <= 12; ++k) {
        // NomsPoints holds the signs' names at -12..-1 (offset 13).
        const QString nom = k == 0 ? Texte(5206) : NomsPoints[size_t(k)];
        auto* b = Nomme(new QRadioButton(nom, cadZod), QStringLiteral("Zod(%1)").arg(k));
        gz->addWidget(b, k, 0);
        groupeZ->addButton(b);
        Zod.push_back(b);
        connect(b, &QRadioButton::clicked, this, [this, k] { Selectionner(u'Z', k); });
        if (k == 0) continue;
        const size_t i = size_t(k - 1);
        ChkZod[i] = Nomme(new QCheckBox(cadZod), QStringLiteral("ChkZod(%1)").arg(i));
        ChkZod[i]->setChecked(m_etat.modeFond[i] != 0);
        CmdZod[i] = Nomme(new QPushButton(cadZod), QStringLiteral("CmdZod(%1)").arg(i));
        CmdZod[i]->setAutoDefault(false);
        CmdZod[i]->setFixedSize(40, b->sizeHint().height());
        CmdZod[i]->setEnabled(m_etat.modeFond[i] != 0);
        gz->addWidget(ChkZod[i], k, 1);
        gz->addWidget(CmdZod[i], k, 2);
        // Listening to clicked rather than toggled keeps Remplir, which sets these ticks from the
        // record, from running the change a second time.
        connect(ChkZod[i], &QCheckBox::clicked, this, [this, i](bool v) {
            if (Chargement()) return;
            PageCouleurs::CocherFondSigne(m_etat, m_reference, int(i), v);
            CmdZod[i]->setEnabled(v);
            Selectionner(u'Z', int(i) + 1);
        });
        // A cancelled dialog returns before anything is written. Otherwise the colour goes into
        // the record first, because ColorerSigne repaints the sign and its button from there.
        connect(CmdZod[i], &QPushButton::clicked, this, [this, i] {
            int32_t c = 0;
            if (!ChoisirCouleurWindows(m_etat.fondSigne[i], c)) return;
            m_etat.fondSigne[i] = c;
            ColorerSigne(int(i) + 1);
            Selectionner(u'Z', int(i) + 1);
        });
    }
    auto* optionsZ = new QVBoxLayout;
    // The sign backgrounds on and off.
    ImgLogo = Nomme(new QPushButton(QString(QChar(0x2648)) + QChar(0x2649) + QChar(0x264A), cadZod),
                    QStringLiteral("ImgLogo"));
    ImgLogo->setAutoDefault(false);
    optionsZ->addWidget(ImgLogo);
    // The first sign alone decides the direction: if its background is off, preset 1 is applied,
    // otherwise preset 0, whatever the eleven other signs hold.
    connect(ImgLogo, &QPushButton::clicked, this, [this] { PresetSignes(m_etat.modeFond[0] == 0 ? 1 : 0); });
    ChkDegrade = Nomme(new QCheckBox(Texte(5030), cadZod), QStringLiteral("ChkDegrade"));
    ChkDegrade->setChecked(m_etat.degrade);
    ChkIntercepte = Nomme(new QCheckBox(Texte(4903), cadZod), QStringLiteral("ChkIntercepte"));
    ChkIntercepte->setChecked(m_etat.intercepte);
    CmdIntercepte = Nomme(new QPushButton(Texte(4904), cadZod), QStringLiteral("CmdIntercepte"));
    CmdIntercepte->setAutoDefault(false);
    CmdIntercepte->setEnabled(m_etat.intercepte);
    ChkPimbre = Nomme(new QCheckBox(Texte(4905), cadZod), QStringLiteral("ChkPimbre"));
    ChkPimbre->setChecked(m_etat.pimbre);
    ChkPimbre->setVisible(OptInt[92] == 23);
    ChkMedaillon = Nomme(new QCheckBox(Texte(5374), cadZod), QStringLiteral("ChkMedaillon"));
    ChkMedaillon->setChecked(m_etat.medaillon);
    ChkMedaillon->setVisible(false);
    // The casts give the braced list a single element type; a mix of QCheckBox* and QPushButton*
    // would not compile.
    for (QWidget* w :
         {static_cast<QWidget*>(ChkDegrade), static_cast<QWidget*>(ChkIntercepte), static_cast<QWidget*>(CmdIntercepte),
          static_cast<QWidget*>(ChkPimbre), static_cast<QWidget*>(ChkMedaillon)})
        optionsZ->addWidget(w);
    optionsZ->addStretch();
    gz->addLayout(optionsZ, 0, 3, 13, 1);
    // These boxes write back on toggled, which setChecked also emits. When Remplir sets ChkDegrade
    // from the record, the handler merely stores the same value again.
    connect(ChkDegrade, &QCheckBox::toggled, this, [this](bool v) { m_etat.degrade = v; });
    connect(ChkPimbre, &QCheckBox::toggled, this, [this](bool v) { m_etat.pimbre = v; });
    connect(ChkIntercepte, &QCheckBox::toggled, this, [this](bool v) {
        m_etat.intercepte = v;
        CmdIntercepte->setEnabled(v);
    });
    // This colour belongs to no selectable item. The picker shows it, but the next move of the
    // picker still edits the item chosen on the current page, not this colour.
    connect(CmdIntercepte, &QPushButton::clicked, this, [this] {
        int32_t c = 0;
        if (!ChoisirCouleurWindows(m_etat.couleurIntercepte, c)) return;
        m_etat.couleurIntercepte = c;
        CmdIntercepte->setStyleSheet(QStringLiteral("background-color:%1").arg(Hexa(c)));
        AfficherCouleurSelecteur(c);
    });

    // Page D.
    QGroupBox* cadDiv = cadreItems("CadDiv");
    auto* gd = new QGridLayout(cadDiv);
    auto* groupeD = new QButtonGroup(cadDiv);
    for (size_t m = 0; m < m_etat.divers.size(); ++m) {
        auto* b = Nomme(new QRadioButton(m_etat.divers[m].legende, cadDiv), QStringLiteral("Div(%1)").arg(m));
        // The window background stands alone on the first row, then columns of ten.
        const int ligne = m == 0 ? 0 : int((m - 1) % 10) + 1;
        const int colonne = m == 0 ? 0 : int((m - 1) / 10);
        gd->addWidget(b, ligne, colonne);
        groupeD->addButton(b);
        Div.push_back(b);
        connect(b, &QRadioButton::clicked, this, [this, m] { Selectionner(u'D', int(m)); });
    }

    // Page A.
    if (m_etat.pageAspects) {
        QGroupBox* cadAsp = cadreItems("CadAsp");
        auto* ga = new QGridLayout(cadAsp);
        auto* groupeA = new QButtonGroup(cadAsp);
        for (size_t r = 0; r < m_etat.aspects.size(); ++r) {
            const PageCouleurs::Place p = PageCouleurs::PlaceAspect(int(r), m_etat.aspects[r].code);
            auto* b = Nomme(new QRadioButton(m_etat.aspects[r].legende, cadAsp), QStringLiteral("Asp(%1)").arg(r));
            ga->addWidget(b, p.ligne, p.colonne);
            groupeA->addButton(b);
            Asp.push_back(b);
            connect(b, &QRadioButton::clicked, this, [this, r] { Selectionner(u'A', int(r)); });
        }
        CadAspTraits = Nomme(new QGroupBox(Texte(3421) + SuffixeLibelle, pages), QStringLiteral("CadAspTraits"));
        auto* lt = new QHBoxLayout(CadAspTraits);
        auto* gt = new QButtonGroup(CadAspTraits);
        for (int i = 0; i < 3; ++i) {
            ChxAspTraits[size_t(i)] = Nomme(new QRadioButton(CadAspTraits), QStringLiteral("ChxAspTraits(%1)").arg(i));
            gt->addButton(ChxAspTraits[size_t(i)], i);
            lt->addWidget(ChxAspTraits[size_t(i)]);
            ChxAspTraits[size_t(i)]->setEnabled(false);
            // The style goes to the aspect selected on page A, so it is refused while another page
            // is shown. The button's index is the value stored: 0, 1 or 2.
            connect(ChxAspTraits[size_t(i)], &QRadioButton::clicked, this, [this, i] {
                if (Chargement() || Page() != u'A') return;
                const size_t r = size_t(m_choix[3]);
                if (r < m_etat.aspects.size()) m_etat.aspects[r].style = int16_t(i);
            });
        }
        lp->addWidget(CadAspTraits);
    }

    // The picker, the name of the selected item and the Windows colours.
    auto* bas = new QHBoxLayout;
    Selecteur = new SelecteurCouleur(this);
    Selecteur->setObjectName(QStringLiteral("Selecteur"));
    bas->addWidget(Selecteur, 1);
    // Under start code 174 three red, green and blue bars take the picker's place.
    CadRGB = Nomme(new QGroupBox(this), QStringLiteral("CadRGB"));
    auto* gr = new QGridLayout(CadRGB);
    // The bars' names in the light red, green and blue of the 16-colour palette.
    const int32_t couleursLibelles[3] = {GestionCouleurs::Palette16[12], GestionCouleurs::Palette16[10],
                                         GestionCouleurs::Palette16[9]};
    // The handler is connected after the range is set, and it reads all three bars whichever one
    // moved. It applies the colour, then calls AfficherCurseursRVB to refresh the percentages;
    // that method blocks the bars' signals, so the handler does not call itself.
    for (int i = 0; i < 3; ++i) {
        Label1[size_t(i)] = Nomme(new QLabel(Texte(3552 + i), CadRGB), QStringLiteral("Label1(%1)").arg(i));
        Label1[size_t(i)]->setStyleSheet(QStringLiteral("color:%1").arg(Hexa(couleursLibelles[i])));
        SLIRGB[size_t(i)] = Nomme(new QScrollBar(Qt::Horizontal, CadRGB), QStringLiteral("SLIRGB(%1)").arg(i));
        SLIRGB[size_t(i)]->setRange(0, 255);
        SLIRGB[size_t(i)]->setMinimumWidth(255);
        lblRGB[size_t(i)] = Nomme(new QLabel(CadRGB), QStringLiteral("lblRGB(%1)").arg(i));
        gr->addWidget(Label1[size_t(i)], i, 0);
        gr->addWidget(SLIRGB[size_t(i)], i, 1);
        gr->addWidget(lblRGB[size_t(i)], i, 2);
        connect(SLIRGB[size_t(i)], &QScrollBar::valueChanged, this, [this] {
            const int32_t c = GestionCouleurs::RGB(SLIRGB[0]->value(), SLIRGB[1]->value(), SLIRGB[2]->value());
            AppliquerCouleur(c);
            AfficherCurseursRVB(c);
        });
    }
    bas->addWidget(CadRGB, 1);
    // Both the picker and the bars are built in every case and only one is shown, so code that
    // reaches either finds its widgets.
    const bool curseurs = CodeDemarrage == 174;
    CadRGB->setVisible(curseurs);
    Selecteur->setVisible(!curseurs);
    auto* droite = new QVBoxLayout;
    EtiFC = Nomme(new QLabel(this), QStringLiteral("EtiFC"));
    EtiFC->setAutoFillBackground(true);
    CmdCoul = Nomme(new QPushButton(Texte(3557), this), QStringLiteral("CmdCoul"));
    CmdCoul->setAutoDefault(false);
    droite->addWidget(EtiFC);
    droite->addWidget(CmdCoul);
    droite->addStretch();
    bas->addLayout(droite);
    Contenu()->addLayout(bas);
    connect(Selecteur, &SelecteurCouleur::couleurChoisie, this, [this](int32_t c) { AppliquerCouleur(c); });
    // AppliquerCouleur does not move the picker, since the picker is itself one of its callers. A
    // colour coming from the dialog therefore has to be shown there separately.
    connect(CmdCoul, &QPushButton::clicked, this, [this] {
        const QChar p = Page();
        const int i = m_choix[size_t(std::max(0, int(QStringLiteral("PZDA").indexOf(p))))];
        int32_t c = 0;
        if (!ChoisirCouleurWindows(PageCouleurs::Couleur(m_etat, p, i), c)) return;
        AppliquerCouleur(c);
        AfficherCouleurSelecteur(c);
    });
}

// A text number of 0 stands for a separator. Separators are also added to MenPre and MenIni, so
// the index of an action in these lists remains its preset number; skipping them would shift the
// following ones.
void FrmOpt4::ConstruireMenus()
{
    QMenu* pre = MenuBarre->addMenu(Texte(4456));
    pre->setObjectName(QStringLiteral("MenPrec"));
    for (int n = 0; n <= 15; ++n) {
        const int32_t t = PageCouleurs::TextePreconfiguration(n);
        QAction* a = t ? pre->addAction(Texte(t)) : pre->addSeparator();
        a->setObjectName(QStringLiteral("MenPre(%1)").arg(n));
        a->setVisible(PageCouleurs::PreconfigurationOfferte(n) || t == 0);
        if (t) connect(a, &QAction::triggered, this, [this, n] { Preconfiguration(n); });
        MenPre.push_back(a);
    }
    QMenu* ini = MenuBarre->addMenu(Texte(4423));
    ini->setObjectName(QStringLiteral("MenInit"));
    for (int n = 0; n <= 9; ++n) {
        const int32_t t = PageCouleurs::TextePresetSignes(n);
        QAction* a = t ? ini->addAction(Texte(t)) : ini->addSeparator();
        a->setObjectName(QStringLiteral("MenIni(%1)").arg(n));
        if (t) connect(a, &QAction::triggered, this, [this, n] {
            PresetSignes(n);
            PicTab->setCurrentIndex(1);
        });
        MenIni.push_back(a);
    }
}

// Runs only after the user confirms. The new state is worked out from the current one and from
// m_ouverture, which stays as it was so that a preset can still return to the opening colours.
// m_reference then moves to the preset, so the next Accepter starts from what has already been
// accepted.
void FrmOpt4::Preconfiguration(int n)
{
    if (Messages::Afficher(Texte(1541), windowTitle(), Messages::Boutons::OkAnnuler) != Messages::Reponse::Ok) return;
    m_etat = PageCouleurs::Preconfiguration(m_etat, m_ouverture, n);
    // A preset is the options' at once: the colours are applied and the options file written.
    PageCouleurs::Accepter(m_reference, m_etat);
    m_reference = m_etat;
    OPNEW::LireEcrireFichierOptions(0, OPNEW::CheminOptionsCourant(false), true);
    Remplir();
}

// Unlike a colour preset, this changes the working record alone: nothing reaches the options
// before Ecrire, or before a colour preset accepts the whole record.
void FrmOpt4::PresetSignes(int n)
{
    PageCouleurs::PresetSignes(m_etat, n);
    Remplir();
}

// Brings widgets back in line with m_etat after a preset has changed it in bulk. The last call
// selects the current item again because its colour may have changed, and the label and the picker
// must follow.
void FrmOpt4::Remplir()
{
    // The former value is kept and put back, instead of plain false, so that a call made during
    // loading does not end the loading state early.
    const bool chargement = DialogueEnChargement;
    DialogueEnChargement = true;   // the ticks select nothing
    for (size_t i = 0; i < 12; ++i) {
        ChkZod[i]->setChecked(m_etat.modeFond[i] != 0);
        CmdZod[i]->setEnabled(m_etat.modeFond[i] != 0);
    }
    ChkDegrade->setChecked(m_etat.degrade);
    ChxCoPl[size_t(m_etat.modePlanetes)]->setChecked(true);
    DialogueEnChargement = chargement;
    ColorerTout();
    const QChar page = Page();
    Selectionner(page, m_choix[size_t(std::max(0, int(QStringLiteral("PZDA").indexOf(page))))]);
}

// Besides painting, leaves the text colour in the property "Tag" and the background in "Fond", as
// decimal strings. ColorerStyles reads "Fond" back, so a button painted by some other way would
// give it a stale background. A null widget is ignored.
void FrmOpt4::Colorer(QWidget* w, int32_t fond, int32_t couleur)
{
    if (!w) return;
    w->setProperty("Tag", QString::number(couleur));
    w->setProperty("Fond", QString::number(fond));
    w->setStyleSheet(QStringLiteral("color:%1; background-color:%2").arg(Hexa(couleur), Hexa(fond)));
}

// A point the mode does not allow is disabled and loses its style sheet, so that it takes the
// ordinary disabled look. Its colour is still noted in "Tag", and the record keeps it for when the
// mode allows the point again.
void FrmOpt4::ColorerPoints()
{
    const int32_t w = PageCouleurs::FondFenetres(m_etat);
    for (size_t n = 0; n < Pla.size(); ++n) {
        const PageCouleurs::Element& el = m_etat.points[n];
        const bool actif = PageCouleurs::PointActif(m_etat.modePlanetes, el.code);
        Pla[n]->setEnabled(actif);
        if (actif) Colorer(Pla[n], PageCouleurs::FondAffiche(w, el.couleur, w), el.couleur);
        else {
            Pla[n]->setProperty("Tag", QString::number(el.couleur));
            Pla[n]->setStyleSheet(QString());
        }
    }
}

// Paints item k from the record: 0 is the zodiac, on the window background; 1 to 12 are signs,
// each on its own background. For k = 3 the ink is zodiaque[3] while the background colour is
// fondSigne[2].
void FrmOpt4::ColorerSigne(int k)
{
    const int32_t w = PageCouleurs::FondFenetres(m_etat);
    if (k == 0) {
        Colorer(Zod[0], PageCouleurs::FondAffiche(w, m_etat.zodiaque[0], w), m_etat.zodiaque[0]);
        return;
    }
    const size_t i = size_t(k - 1);
    const int32_t fond = PageCouleurs::FondSigne(m_etat, k);
    Colorer(Zod[size_t(k)], PageCouleurs::FondAffiche(fond, m_etat.zodiaque[size_t(k)], w), m_etat.zodiaque[size_t(k)]);
    // The small button shows the stored background colour itself, even when the sign's box is
    // unticked and the button disabled.
    CmdZod[i]->setProperty("Tag", QString::number(m_etat.fondSigne[i]));
    CmdZod[i]->setStyleSheet(QStringLiteral("background-color:%1").arg(Hexa(m_etat.fondSigne[i])));
}

void FrmOpt4::ColorerTout()
{
    const int32_t w = PageCouleurs::FondFenetres(m_etat);
    ColorerPoints();
    for (int k = 0; k <= 12; ++k) ColorerSigne(k);
    CmdIntercepte->setStyleSheet(QStringLiteral("background-color:%1").arg(Hexa(m_etat.couleurIntercepte)));
    for (size_t m = 0; m < Div.size(); ++m) {
        // Slot 110 is passed over here because its own colour is a background, not an ink;
        // ColorerFondTableaux paints it after the loop.
        const PageCouleurs::Element& el = m_etat.divers[m];
        if (m == 0) Colorer(Div[0], w, el.couleur);   // the background item shows itself
        else if (el.slot != 110) Colorer(Div[m], PageCouleurs::FondAffiche(w, el.couleur, w), el.couleur);
    }
    ColorerFondTableaux();
    for (size_t r = 0; r < Asp.size(); ++r)
        Colorer(Asp[r], PageCouleurs::FondAffiche(w, m_etat.aspects[r].couleur, w), m_etat.aspects[r].couleur);
}

void FrmOpt4::ColorerEtiquette(QChar page, int index, int32_t c)
{
    // The name of the selected item in its colour on the window background; the window
    // background itself is named in its contrasting colour, so that its name stays readable.
    const bool fond = page == u'D' && index == 0;
    const int32_t w = PageCouleurs::FondFenetres(m_etat);
    const int32_t encre = fond ? GestionCouleurs::CouleurQBContraste(c) : c;
    EtiFC->setStyleSheet(QStringLiteral("color:%1; background-color:%2").arg(Hexa(encre), Hexa(fond ? c : w)));
}

// Finds both items by slot: 110 gives the background, 245 the text. If the list has no item for
// slot 245, the ink comes from the current options. Nothing is done when slot 110 is not listed or
// its button is not built yet.
void FrmOpt4::ColorerFondTableaux()
{
    const auto& divers = m_etat.divers;
    const auto slot = [&](int16_t s) {
        return std::find_if(divers.begin(), divers.end(),
                            [s](const PageCouleurs::Element& el) { return el.slot == s; });
    };
    const auto fond = slot(110);
    if (fond == divers.end() || size_t(fond - divers.begin()) >= Div.size()) return;
    const auto texte = slot(245);
    const int32_t encre = texte != divers.end() ? texte->couleur : OptCouleur[245];
    QRadioButton* b = Div[size_t(fond - divers.begin())];
    Colorer(b, fond->couleur, encre);
    // Colorer has just put the ink in "Tag". This item's own colour is its background, so the
    // property is overwritten to hold the colour being edited, as on the other items.
    b->setProperty("Tag", QString::number(fond->couleur));
}

// Makes an item the current one of its page. An unknown letter or an index outside the list does
// nothing, which covers page A when it has no buttons. The tab itself is not changed:
// AppliquerCouleur acts on the page shown, so a choice made for another page waits in m_choix
// until that page comes up.
void FrmOpt4::Selectionner(QChar page, int index)
{
    const int np = int(QStringLiteral("PZDA").indexOf(page));
    if (np < 0) return;
    std::vector<QRadioButton*>& items = np == 0 ? Pla : np == 1 ? Zod : np == 2 ? Div : Asp;
    if (index < 0 || size_t(index) >= items.size()) return;
    m_choix[size_t(np)] = index;
    items[size_t(index)]->setChecked(true);
    EtiFC->setText(items[size_t(index)]->text());
    const int32_t c = PageCouleurs::Couleur(m_etat, page, index);
    ColorerEtiquette(page, index, c);
    // AfficherStyles takes the aspect from m_choix[3], so it has to come after the choice is
    // stored above.
    if (page == u'A') AfficherStyles();
    AfficherCouleurSelecteur(c);
}

void FrmOpt4::AfficherCouleurSelecteur(int32_t c)
{
    if (CodeDemarrage == 174) {
        AfficherCurseursRVB(c);
        return;
    }
    if (!Selecteur) return;
    // Showing a colour must not count as choosing one: with signals blocked, couleurChoisie cannot
    // come back into AppliquerCouleur and write to the record.
    Selecteur->blockSignals(true);
    Selecteur->AfficherCouleur(c);
    Selecteur->blockSignals(false);
}

// Sets the bars and their percentages without editing anything. Were the signals not blocked,
// moving from black to (200, 100, 50) would apply (200, 0, 0) as soon as the first bar was set. A
// negative colour is ignored.
void FrmOpt4::AfficherCurseursRVB(int32_t c)
{
    if (c < 0 || !SLIRGB[0]) return;
    const int v[3] = {GestionCouleurs::Rouge(c), GestionCouleurs::Vert(c), GestionCouleurs::Bleu(c)};
    for (size_t i = 0; i < 3; ++i) {
        SLIRGB[i]->blockSignals(true);
        SLIRGB[i]->setValue(v[i]);
        SLIRGB[i]->blockSignals(false);
        // The share of the byte, as a whole percentage ("##0%").
        lblRGB[i]->setText(QString::number(qRound(100.0 * v[i] / 255.0)) + u'%');
    }
}

// Offers the line styles of the selected aspect. A first text number of 0 means the aspect has no
// styles to choose: the frame and its buttons are disabled and keep their former texts. The stored
// style is used as an index and must lie in 0..2.
void FrmOpt4::AfficherStyles()
{
    const size_t r = size_t(m_choix[3]);
    if (!CadAspTraits || r >= m_etat.aspects.size()) return;
    const PageCouleurs::Element& a = m_etat.aspects[r];
    const auto textes = PageCouleurs::TextesStyles(a.code);
    const bool actif = textes[0] != 0;
    CadAspTraits->setEnabled(actif);
    for (size_t i = 0; i < 3; ++i) {
        if (actif) ChxAspTraits[i]->setText(Texte(textes[i]));
        ChxAspTraits[i]->setEnabled(actif);
    }
    ChxAspTraits[size_t(a.style)]->setChecked(true);
    ColorerStyles();
}

void FrmOpt4::ColorerStyles()
{
    // The line styles are written in the selected aspect's colour, on its item's background.
    const size_t r = size_t(m_choix[3]);
    if (!CadAspTraits || r >= m_etat.aspects.size() || r >= Asp.size()) return;
    const int32_t c = m_etat.aspects[r].couleur;
    // The background is read from the aspect's button, so that button must be painted before this
    // method runs.
    const int32_t fond = Asp[r]->property("Fond").toString().toInt();
    for (QRadioButton* b : ChxAspTraits)
        b->setStyleSheet(QStringLiteral("color:%1; background-color:%2").arg(Hexa(c), Hexa(fond)));
}

// The one path by which a new colour reaches the selected item. It writes to the record first,
// since the painting methods read from it, then repaints only what can have changed. Calls made
// during loading are ignored.
void FrmOpt4::AppliquerCouleur(int32_t c)
{
    if (Chargement()) return;
    const QChar page = Page();
    const int np = int(QStringLiteral("PZDA").indexOf(page));
    if (np < 0) return;
    const int i = m_choix[size_t(np)];
    PageCouleurs::DefinirCouleur(m_etat, page, i, c);
    ColorerEtiquette(page, i, c);
    if (page == u'D' && i == 0) ColorerTout();   // the window background repaints every item
    else if (page == u'P') ColorerPoints();
    else if (page == u'Z') ColorerSigne(i);
    else if (page == u'D') {
        const PageCouleurs::Element& el = m_etat.divers[size_t(i)];
        const int32_t w = PageCouleurs::FondFenetres(m_etat);
        if (el.slot != 110) Colorer(Div[size_t(i)], PageCouleurs::FondAffiche(w, c, w), c);
        // The tables' background item is written in the windows' text colour being edited.
        if (el.slot == 110 || el.slot == 245) ColorerFondTableaux();
    } else if (page == u'A') {
        const int32_t w = PageCouleurs::FondFenetres(m_etat);
        // Must precede ColorerStyles, which takes its background from the property this call
        // updates.
        Colorer(Asp[size_t(i)], PageCouleurs::FondAffiche(w, c, w), c);
        ColorerStyles();
    }
}

// Uses the function ChoisirCouleur when one is set, otherwise Qt's dialog. An invalid QColor means
// the dialog was cancelled; choisie is then left untouched, so callers must test the result before
// using it.
bool FrmOpt4::ChoisirCouleurWindows(int32_t depart, int32_t& choisie)
{
    // Cancel leaves every colour as it was and does not cancel the page.
    bool ok = false;
    if (ChoisirCouleur) ok = ChoisirCouleur(depart, choisie);
    else {
        const QColor q =
            QColorDialog::getColor(QColor(depart & 0xFF, (depart >> 8) & 0xFF, (depart >> 16) & 0xFF), this);
        ok = q.isValid();
        if (ok) choisie = GestionCouleurs::RGB(q.red(), q.green(), q.blue());
    }
    DialogueAnnule = false;
    return ok;
}

// Passes the last accepted state with the edited one, then makes them equal, so that a second call
// compares with what is already stored and not with the state at the opening.
void FrmOpt4::Ecrire()
{
    PageCouleurs::Accepter(m_reference, m_etat);
    m_reference = m_etat;
}

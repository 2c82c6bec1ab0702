/*
 * Shows a PostMetro::ModelePostMetro as a scrolling dialog and passes the user's actions back to
 * it. Each control is tied to a record of the model by Lier; its signal handler writes the new
 * value into the model, runs the model's own reaction and, where the display may change, calls
 * Rafraichir, which copies the model's state to the tied widgets. m_miseAJour marks a refresh in
 * progress, so that signals it raises are not taken for the user's. The row of painted buttons
 * ends in Cliquer, which closes the dialog once the model is no longer visible. The model is held
 * by reference and must outlive the dialog.
 */
#include "panels/forms/FrmPostMetro1.h"

#include "core/Ressources.h"
#include "panels/Couleurs.h"
#include "panels/FaceBouton.h"
#include "panels/Panneau.h"
#include "panels/forms/BoutonPanneau.h"
#include "panels/forms/InstallationPanneaux.h"
#include "shell/PostMenu.h"
#include "shell/SequenceDemarrage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTime>
#include "shell/BarresLaterales.h"
#include "panels/PostMetroOutils.h"
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A colour &H00BBGGRR of the palette as Qt's.
QColor CouleurPanneauPM(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The font `f` at the dialog's size `taille`, made smaller by half points (down to 8) until `texte`
// fits `place` pixels.
QFont AjusteeALaPlace(QFont f, qreal taille, const QString& texte, int place)
{
    // Starting at 12 points, the size goes 11.5, 11 and so on until the text fits or 8 is reached.
    // The result can therefore still be too wide, which the caller has to handle; a starting size
    // of 8 or less is returned as it is.
    f.setPointSizeF(taille);
    while (f.pointSizeF() > 8 && QFontMetrics(f).horizontalAdvance(texte) > place)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    return f;
}

}  // namespace

// ---- The row's buttons ----

BoutonPostMetro::BoutonPostMetro(const QString& tag, int32_t couleur, QWidget* parent)
    : QPushButton(tag.section(u'|', 0, 0), parent), m_tag(tag), m_couleur(couleur)
{
    // The base class receives the part of the tag before the first bar ("A|B" gives "A"), so it
    // still handles an accelerator in the caption, while paintEvent works from the whole tag.
    setMouseTracking(true);
    setAutoDefault(false);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    setFont(f);
}

void BoutonPostMetro::paintEvent(QPaintEvent*)
{
    // The base paintEvent is not called: the face is drawn entirely here. FaceTuile computes in
    // twips, so the button's size and the text measures are converted before the call and the
    // positions of the lines are converted back when drawn.
    QPainter p(this);
    const QFontMetricsF fm(font());
    // The captions come from the language library with their accelerator marks ("&Cancel"): the
    // face writes them as the system's text call does, the marked letter underlined and a doubled
    // "&&" as one, and measures them so.
    const Metro::LargeurTexte mesure = [&fm](const QString& t) {
        return Metro::EnTwips(static_cast<int>(std::ceil(fm.horizontalAdvance(Metro::SansAccelerateurs(t)))));
    };
    const float ligne = Metro::EnTwips(static_cast<int>(std::ceil(fm.height())));
    const Metro::FaceBouton face = Metro::FaceTuile(m_tag, m_couleur, 0xFFFFFF, Metro::GetCouleurPalette(10),
                                                    Metro::EnTwips(width()), Metro::EnTwips(height()), mesure, ligne);
    // The gradient runs at 132 degrees through the centre, and demi is half the length of the
    // rectangle projected on that direction, so the two end colours fall on opposite corners. For
    // 200 by 40 pixels demi is about (0.669 * 200 + 0.743 * 40) / 2 = 82, and the line goes from
    // about (45, -41) to (155, 81), from upper left to lower right.
    const double a = 132.0 * M_PI / 180.0;
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double demi = (std::abs(std::cos(a)) * width() + std::abs(std::sin(a)) * height()) / 2.0;
    QLinearGradient g(centre + QPointF(std::cos(a) * demi, -std::sin(a) * demi),
                      centre - QPointF(std::cos(a) * demi, -std::sin(a) * demi));
    g.setColorAt(0, CouleurPanneauPM(face.debut));
    g.setColorAt(1, CouleurPanneauPM(face.fin));
    p.fillRect(rect(), g);
    p.setPen(CouleurPanneauPM(face.bord));
    // One pixel is taken off because a one-pixel outline is drawn on the right and bottom edges of
    // the rectangle given; with the full size those two sides would fall outside the button.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(CouleurPanneauPM(face.couleurTexte));
    for (const Metro::LigneLegende& l : face.lignes)
        p.drawText(QRectF(Metro::EnPixels(l.gauche), Metro::EnPixels(l.haut), width(), fm.height()),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine, l.texte);
    // Drawn last so that the gradient and the caption do not cover the hover outline.
    if (m_survole) Metro::DessinerContoursSurvol(p, *this);
}

void BoutonPostMetro::enterEvent(QEnterEvent* e)
{
    // paintEvent reads this flag, so the change needs an update() here and in leaveEvent to become
    // visible.
    m_survole = true;
    update();
    QPushButton::enterEvent(e);
}

void BoutonPostMetro::leaveEvent(QEvent* e)
{
    m_survole = false;
    update();
    QPushButton::leaveEvent(e);
}

void BoutonPostMetro::mousePressEvent(QMouseEvent* e)
{
    // The right button only notes the time of the click.
    if (e->button() == Qt::RightButton) {
        // Seconds since midnight with their thousandths: 01:00:00.500 gives 3600.5. The count
        // starts again from 0 at midnight. Returning before the base class means that a right
        // press neither sinks the button nor leads to clicked.
        Metro::HeureDernierClicBouton = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
        return;
    }
    QPushButton::mousePressEvent(e);
}

// ---- The dialog ----

template <class W>
W* FrmPostMetro1::Lier(W* w, Controle& c, int hauteur)
{
    // The address of the record is kept, so the model must not move or resize its controls while
    // the dialog lives. hauteur is in twips and serves when the record has no positive height of
    // its own.
    m_liens.push_back({w, &c, hauteur});
    return w;
}

QGroupBox* FrmPostMetro1::Cadre(Controle& c, const char* nom, QWidget* parent)
{
    auto* g = new QGroupBox(c.Caption, parent);
    g->setObjectName(QLatin1String(nom));
    return Lier(g, c, 700);
}

std::vector<QRadioButton*> FrmPostMetro1::Options(Tableau& t, QGroupBox* cadre, const char* nom,
                                                  std::function<void(int)> clic)
{
    // Builds one radio button for each element of the model's array, in order, so the index given
    // to clic is the index in the model. The object name is the base name followed by that index:
    // "Fct3" and 0 give "Fct30".
    std::vector<QRadioButton*> r;
    for (size_t i = 0; i < t.size(); ++i) {
        auto* o = new QRadioButton(t[i].Caption, cadre);
        o->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(nom)).arg(i));
        Lier(o, t[i]);
        connect(o, &QRadioButton::toggled, this, [this, i, clic](bool coche) {
            // Choosing a button emits toggled twice, once for the button being left and once for
            // the new one; the test on coche lets just the new one reach the model. The test on
            // m_miseAJour is needed besides the signal blocker of Rafraichir, which covers the
            // button being set but not the neighbour that it unchecks.
            if (m_miseAJour || !coche) return;
            clic(int(i));
            Rafraichir();
        });
        r.push_back(o);
    }
    return r;
}

void FrmPostMetro1::Texte(QLineEdit* e, Controle& c, bool limiter)
{
    // textEdited is emitted for the user's input and not for setText, so no test of m_miseAJour is
    // needed here. When the model alters the text in LimiterLongueurTexte, Rafraichir puts the
    // altered text back into the box. c is captured by reference and must stay in place as long as
    // the box.
    connect(e, &QLineEdit::textEdited, this, [this, &c, limiter](const QString& t) {
        c.Texte = t;
        if (limiter) m_modele.LimiterLongueurTexte(c);
        Rafraichir();
    });
}

FrmPostMetro1::FrmPostMetro1(PostMetro::ModelePostMetro& modele, const QString& titre, QWidget* parent)
    : QDialog(parent), m_modele(modele)
{
    // The controls are created and tied first, without positions; the first Rafraichir at the end
    // gives them their places, captions and visibility from the model.
    setObjectName(QStringLiteral("FrmPostMetro1"));
    setWindowTitle(titre);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(12);
    setFont(police);
    {
        // The panel look: white text on the palette's dark blue.
        QPalette p = palette();
        p.setColor(QPalette::Window, CouleurPanneauPM(Metro::GetCouleurPalette(10)));
        p.setColor(QPalette::WindowText, Qt::white);
        setPalette(p);
        setAutoFillBackground(true);
    }
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 0);
    m_defilement = new QScrollArea(this);
    m_defilement->setFrameShape(QFrame::NoFrame);
    // The content keeps the size that Rafraichir gives it instead of following the window; this is
    // what makes the scroll bars appear when the window is smaller.
    m_defilement->setWidgetResizable(false);
    Contenu = new QWidget(m_defilement);
    Contenu->setObjectName(QStringLiteral("Contenu"));
    auto& m = m_modele;

    // The data lines and their buttons.
    CadDonnees = Cadre(m.CadDonnees, "CadDonnees", Contenu);
    for (size_t a = 0; a < 3; ++a) {
        LibDonnees[a] = Lier(new QLabel(CadDonnees), m.LibDonnees[a]);
        LibDonnees[a]->setObjectName(QStringLiteral("LibDonnees%1").arg(a));
        CmdIniH[a] = Lier(new QPushButton(CadDonnees), m.CmdIniH[a], 280);
        CmdIniH[a]->setObjectName(QStringLiteral("CmdIniH%1").arg(a));
        CmdCopier[a] = Lier(new QPushButton(CadDonnees), m.CmdCopier[a], 280);
        CmdCopier[a]->setObjectName(QStringLiteral("CmdCopier%1").arg(a));
        for (QPushButton* b : {CmdIniH[a], CmdCopier[a]}) {
            b->setAutoDefault(false);
            // The smaller size set here lasts, because Rafraichir leaves the size of a plain push
            // button alone unless its Echelle differs from 1.
            QFont f = b->font();
            f.setPointSize(8);
            b->setFont(f);
        }
        connect(CmdIniH[a], &QPushButton::clicked, this, [this, a] {
            m_modele.CmdIniH_Click(int(a));
            Rafraichir();
        });
        connect(CmdCopier[a], &QPushButton::clicked, this, [this, a] {
            m_modele.CmdCopier_Click(int(a));
            Rafraichir();
        });
    }
    CmdMoins1R = Lier(new QPushButton(CadDonnees), m.CmdMoins1R, 320);
    CmdPlus1R = Lier(new QPushButton(CadDonnees), m.CmdPlus1R, 320);
    CmdMoins1R->setObjectName(QStringLiteral("CmdMoins1R"));
    CmdPlus1R->setObjectName(QStringLiteral("CmdPlus1R"));
    // LibRetour is a second name for the middle data line and not a widget of its own; without a
    // return index this code does not set it.
    if (m.IndexRetour >= 0) LibRetour = LibDonnees[1];
    for (auto [b, sens] : {std::pair{CmdMoins1R, -1}, std::pair{CmdPlus1R, 1}}) {
        b->setAutoDefault(false);
        // sens is copied through an initialiser because C++17 does not let a lambda capture a
        // structured binding directly.
        connect(b, &QPushButton::clicked, this, [this, sens = sens] {
            m_modele.AvancerRetour(sens);
            Rafraichir();
        });
    }
    LibLieu2 = Lier(new QLabel(CadDonnees), m.LibLieu2);
    ChkLieu2 = Lier(new QCheckBox(CadDonnees), m.ChkLieu2);
    ChkLieu2->setObjectName(QStringLiteral("ChkLieu2"));
    connect(ChkLieu2, &QCheckBox::toggled, this, [this](bool coche) {
        // Setting the box from the model must not run the model's click reaction again; both
        // checking and unchecking by the user do.
        if (m_miseAJour) return;
        m_modele.ChkLieu2.Valeur = coche;
        m_modele.ChkLieu2_Click();
        Rafraichir();
    });
    ComLieu = Lier(new QComboBox(CadDonnees), m.ComLieu, 315);
    ComLieu->setObjectName(QStringLiteral("ComLieu"));
    connect(ComLieu, &QComboBox::currentIndexChanged, this, [this](int i) {
        // A change of index made by Rafraichir while it refills the list is not a choice of the
        // user and must not be written to the model.
        if (m_miseAJour) return;
        m_modele.ComLieu.ListIndex = i;
        // Under this command the second place and the initial values are handled first, and the
        // data lines are written after them.
        if (CommandeCarte == 494) {
            m_modele.GestionLieu2(false);
            m_modele.CmdIni();
        }
        m_modele.AfficherLignesDonnees();
        Rafraichir();
    });
    LibLieu3 = Lier(new QLabel(CadDonnees), m.LibLieu3);
    for (size_t i = 0; i < 2; ++i) {
        ChxLieu2[i] = Lier(new QRadioButton(CadDonnees), m.ChxLieu2[i]);
        ChxLieu3[i] = Lier(new QRadioButton(CadDonnees), m.ChxLieu3[i]);
        ChxLieu2[i]->setObjectName(QStringLiteral("ChxLieu2%1").arg(i));
        ChxLieu3[i]->setObjectName(QStringLiteral("ChxLieu3%1").arg(i));
        // t points to the model's own array, so one handler serves both groups: CocherOption marks
        // the chosen element there before the lines and the frames are worked out again.
        for (auto [o, t] : {std::pair{ChxLieu2[i], &m.ChxLieu2}, std::pair{ChxLieu3[i], &m.ChxLieu3}})
            connect(o, &QRadioButton::toggled, this, [this, i, t = t](bool coche) {
                if (m_miseAJour || !coche) return;
                PostMetro::Outils::CocherOption(*t, int(i));
                m_modele.AfficherLignesDonnees();
                m_modele.DisposerCadres();
                Rafraichir();
            });
    }
    // The choice frames.
    CadHor = Cadre(m.CadHor, "CadHor", Contenu);
    TxtHor = Lier(new QLineEdit(CadHor), m.TxtHor, 330);
    TxtHor->setObjectName(QStringLiteral("TxtHor"));
    TxtHor->installEventFilter(this);
    Texte(TxtHor, m.TxtHor, true);
    Chk3Niv = Lier(new QCheckBox(Contenu), m.Chk3Niv);
    Chk3Niv->setObjectName(QStringLiteral("Chk3Niv"));
    connect(Chk3Niv, &QCheckBox::toggled, this, [this](bool coche) {
        if (m_miseAJour) return;
        m_modele.Chk3Niv.Valeur = coche;
        m_modele.Chk3Niv_Click();
        Rafraichir();
    });
    Cad3niveaux = Cadre(m.Cad3niveaux, "Cad3niveaux", Contenu);
    Fct3 = Options(m.Fct3, Cad3niveaux, "Fct3", [this](int i) { m_modele.Fct3_Click(i); });
    CmdExt = Lier(new QPushButton(Cad3niveaux), m.CmdExt, 300);
    CmdExt->setObjectName(QStringLiteral("CmdExt"));
    // Enter is no shortcut of the dialog: no button of it is a default one.
    CmdExt->setAutoDefault(false);
    // This handler does not refresh the dialog, unlike most of the others: a display change made
    // in CmdExt_Click would have to be followed by Rafraichir.
    connect(CmdExt, &QPushButton::clicked, this, [this] { m_modele.CmdExt_Click(); });
    Chk1 = Lier(new QCheckBox(Contenu), m.Chk1);
    Chk1->setObjectName(QStringLiteral("Chk1"));
    Chk3 = Lier(new QCheckBox(Contenu), m.Chk3);
    Chk3->setObjectName(QStringLiteral("Chk3"));
    // These two values are just stored, with no reaction in the model, so neither a refresh nor a
    // test of m_miseAJour is needed: a refresh could only write back the value it has just read.
    for (auto [k, c] : {std::pair{Chk1, &m.Chk1}, std::pair{Chk3, &m.Chk3}})
        connect(k, &QCheckBox::toggled, this, [c = c](bool coche) { c->Valeur = coche; });
    CadFirst = Cadre(m.CadFirst, "CadFirst", Contenu);
    ChxFirst = Options(m.ChxFirst, CadFirst, "ChxFirst", [this](int i) { m_modele.ChxFirst_Click(i); });
    CadTxt = Cadre(m.CadTxt, "CadTxt", Contenu);
    TxtTxt = Lier(new QLineEdit(CadTxt), m.TxtTxt, 330);
    TxtTxt->setObjectName(QStringLiteral("TxtTxt"));
    Texte(TxtTxt, m.TxtTxt, true);
    // This label has no record in the model and is not tied, so the common loop of Rafraichir
    // passes it by. It is placed and filled separately, and stands in for TxtTxt while that box is
    // disabled.
    NoteTxt = new QLabel(CadTxt);
    NoteTxt->setObjectName(QStringLiteral("NoteTxt"));
    NoteTxt->setWordWrap(true);
    {
        QFont f = NoteTxt->font();
        f.setBold(false);
        NoteTxt->setFont(f);
    }
    CadCmd = Cadre(m.CadCmd, "CadCmd", Contenu);
    CmdCmd = Lier(new QPushButton(CadCmd), m.CmdCmd, 400);
    CmdCmd->setObjectName(QStringLiteral("CmdCmd"));
    CmdCmd->setAutoDefault(false);
    connect(CmdCmd, &QPushButton::clicked, this, [this] {
        m_modele.CmdCmd_Click();
        Rafraichir();
    });
    Cad3 = Cadre(m.Cad3, "Cad3", Contenu);
    Chx3 = Options(m.Chx3, Cad3, "Chx3", [this](int i) { m_modele.Chx3_Click(i); });
    CadDir1 = Cadre(m.CadDir1, "CadDir1", Contenu);
    // ChxDir1_Click takes no index, so the choice has to be marked in the model's array before it
    // is called.
    ChxDir1 = Options(m.ChxDir1, CadDir1, "ChxDir1", [this](int i) {
        PostMetro::Outils::CocherOption(m_modele.ChxDir1, i);
        m_modele.ChxDir1_Click();
    });
    {
        // No member keeps this box; its entry in m_liens is enough for Rafraichir to update it.
        auto* lati = Lier(new QCheckBox(CadDir1), m.ChkLati);
        lati->setObjectName(QStringLiteral("ChkLati"));
        connect(lati, &QCheckBox::toggled, this, [this](bool coche) { m_modele.ChkLati.Valeur = coche; });
    }
    Cad2 = Cadre(m.Cad2, "Cad2", Contenu);
    Chx2 = Options(m.Chx2, Cad2, "Chx2", [this](int i) { m_modele.Chx2_Click(i); });
    CadAge = Cadre(m.CadAge, "CadAge", Contenu);
    ChkAge = Lier(new QCheckBox(CadAge), m.ChkAge);
    ChkAge->setObjectName(QStringLiteral("ChkAge"));
    connect(ChkAge, &QCheckBox::toggled, this, [this](bool coche) {
        if (m_miseAJour) return;
        m_modele.ChkAge.Valeur = coche;
        m_modele.ChkAge_Click();
        Rafraichir();
    });
    Lier(new QLabel(CadAge), m.LibAge);
    TxtAge = Lier(new QLineEdit(CadAge), m.TxtAge, 330);
    TxtAge->setObjectName(QStringLiteral("TxtAge"));
    // The number is handled in two stages: each edit goes to TxtAge_Change, and the end of the
    // entry goes to TxtAge_LostFocus. editingFinished is also emitted on Enter, so the second
    // stage can run while the box still has the focus.
    connect(TxtAge, &QLineEdit::textEdited, this, [this](const QString& t) {
        m_modele.TxtAge.Texte = t;
        m_modele.TxtAge_Change();
        Rafraichir();
    });
    connect(TxtAge, &QLineEdit::editingFinished, this, [this] {
        m_modele.TxtAge_LostFocus();
        Rafraichir();
    });
    CadPla = Cadre(m.CadPla, "CadPla", Contenu);
    for (size_t i = 0; i < m.ChkPla.size(); ++i) {
        auto* k = Lier(new QCheckBox(CadPla), m.ChkPla[i]);
        k->setObjectName(QStringLiteral("ChkPla%1").arg(i));
        connect(k, &QCheckBox::toggled, this, [this, i](bool coche) { m_modele.ChkPla[i].Valeur = coche; });
        ChkPla.push_back(k);
    }
    CadDC = Cadre(m.CadDC, "CadDC", Contenu);
    ComDC = Lier(new QComboBox(CadDC), m.ComDC, 315);
    ComDC->setObjectName(QStringLiteral("ComDC"));
    // The index is stored before ComDC_Click is called, since that call takes no argument and can
    // learn of the choice just from the model.
    connect(ComDC, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (m_miseAJour) return;
        m_modele.ComDC.ListIndex = i;
        m_modele.ComDC_Click();
        Rafraichir();
    });
    // The row of buttons, painted as panel buttons of their palette colours.
    for (size_t i = 0; i < m.Boutons.size(); ++i) {
        // The position in Boutons is the identity of a button: Cliquer passes it to the model, and
        // BoutonVisible and PositionsBoutons are read with the same index.
        const PostMetro::BoutonDialogue& d = m.Boutons[i];
        auto* b = new BoutonPostMetro(d.tag, Metro::GetCouleurPalette(d.palette), Contenu);
        b->setObjectName(QStringLiteral("CmdMetro%1").arg(i));
        // Tool tips only when the user wants them.
        if (!InfoBullesMasquees) b->setToolTip(d.infobulle);
        b->setFixedSize(Metro::EnPixels(2300), Metro::EnPixels(650));
        connect(b, &QPushButton::clicked, this, [this, i] { Cliquer(i); });
        CmdMetro.push_back(b);
    }
    m_defilement->setWidget(Contenu);
    principal->addWidget(m_defilement, 1);
    // The order matters: Rafraichir sizes Contenu, from which AjusterTaille derives the window.
    // m_taillee is still false during both calls, so the first sizing is exact; once it is true,
    // later calls can enlarge the window but not reduce it.
    Rafraichir();
    AjusterTaille();
    m_taillee = true;
}

void FrmPostMetro1::AjusterTaille()
{
    // The window fits the screen (at most 1024 x 768 even on a larger one): the frames scroll. A
    // choice that shows more (the presentations of a wheel once the dial is left) makes it grow as
    // far; none makes it shrink.
    const QRect ecran = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    // On an available area of 1920 by 1040 the limits are 1024 - 40 = 984 and 768 - 60 = 708. A
    // content of 700 by 800 then asks for 724 by 708 and scrolls vertically; the 24 pixels added
    // leave room beside the content.
    const int largeurMax = std::min(ecran.width(), 1024) - 40;
    const int hauteurMax = std::min(ecran.height(), 768) - 60;
    const QSize voulue(std::min(largeurMax, Contenu->width() + 24), std::min(hauteurMax, Contenu->height() + 24));
    // After the first sizing each dimension grows separately: a window of 724 by 500 asked for 700
    // by 600 becomes 724 by 600. A window that the user has enlarged therefore keeps its size.
    if (!m_taillee) resize(voulue);
    else if (voulue.width() > width() || voulue.height() > height()) resize(size().expandedTo(voulue));
}

void FrmPostMetro1::Rafraichir()
{
    // A handler started by a signal of this same refresh may call back here; returning at once
    // prevents an endless loop and a half-copied state. The flag is lowered on the last line, so
    // no return may be added in between without lowering it.
    if (m_miseAJour) return;
    m_miseAJour = true;
    auto& m = m_modele;
    // Comes before the loop because it sets the positions and visibilities which the loop copies.
    m.DisposerCadres();
    // F1 (the program's help filter) reads the topic of the control or of its nearest parent that
    // has one: a control's own, else the dialog's.
    setProperty("HelpContextID", m.ContexteAide > 0 ? QVariant(m.ContexteAide) : QVariant());
    for (const Lien& l : m_liens) {
        Controle& c = *l.controle;
        QWidget* w = l.widget;
        // Silences this widget for the time of its update; signals of other widgets that react to
        // it are stopped by m_miseAJour in their handlers.
        const QSignalBlocker bloque(w);
        w->setProperty("HelpContextID", c.Aide > 0 ? QVariant(c.Aide) : QVariant());
        // Zero or negative measures mean that the model gives none: a frame with Height 0 gets the
        // 700 twips passed by Cadre, and a control with Width 0 gets 3600.
        const int hauteur = c.Height > 0 ? c.Height : l.hauteur;
        const int largeur = c.Width > 0 ? c.Width : 3600;
        w->setGeometry(Metro::EnPixels(float(c.Left)), Metro::EnPixels(float(c.Top)), Metro::EnPixels(float(largeur)),
                       Metro::EnPixels(float(hauteur)));
        w->setEnabled(c.Enabled);
        if (!c.Infobulle.isEmpty() && !InfoBullesMasquees) w->setToolTip(c.Infobulle);
        if (!qobject_cast<QGroupBox*>(w)) {
            // The bold title of a frame stays with it: its controls keep a plain font.
            QFont f = w->font();
            f.setBold(false);
            w->setFont(f);
        }
        if (auto* g = qobject_cast<QGroupBox*>(w)) {
            g->setTitle(c.Caption);
            // The fitting starts from the dialog's size on each pass, not from the size left by
            // the last one, so a title that becomes shorter gets its larger font back. The bold
            // flag is set first because it changes the measured width.
            QFont f = g->font();
            f.setBold(c.Gras);
            // A title wider than its frame is fitted by a smaller font too (down to 8 points).
            g->setFont(AjusteeALaPlace(f, font().pointSizeF(), c.Caption, g->width() - 16));
            // Only the title: the frame's controls keep the dialog's size.
            for (QWidget* enfant : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                QFont e = enfant->font();
                // A child whose font has a size of its own, such as the small buttons of the data
                // lines, keeps it; the others are given the dialog's size so that a reduced title
                // does not pass its size on to them.
                if (e.resolveMask() & QFont::SizeResolved) continue;
                e.setPointSizeF(font().pointSizeF());
                enfant->setFont(e);
            }
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            QString texte = c.Caption;
            // isCheckable separates check boxes and radio buttons, which hold a value, from plain
            // push buttons.
            if (b->isCheckable()) b->setChecked(c.Valeur);
            QFont f = b->font();
            f.setUnderline(c.Souligne);
            // A caption wider than its control is fitted by a smaller font (down to 8 points); one
            // still too wide (a long point name in Spanish) ends with an ellipsis rather than cut
            // in the middle of a word, and its tool tip gives it whole.
            if (b->isCheckable()) {
                // 24 pixels are kept for the mark and its gap: a control 200 pixels wide leaves
                // 176 for the caption. If the caption is still wider than that at 8 points, it is
                // elided to the same 176.
                const int place = b->width() - 24;
                f = AjusteeALaPlace(f, font().pointSizeF(), c.Caption, place);
                if (QFontMetrics(f).horizontalAdvance(c.Caption) > place) {
                    texte = QFontMetrics(f).elidedText(c.Caption, Qt::ElideRight, place);
                    if (c.Infobulle.isEmpty() && !InfoBullesMasquees) b->setToolTip(c.Caption);
                }
            } else if (c.Echelle != 1.0) {
                // The scale applies to the dialog's font and not to the current one, so repeated
                // refreshes do not compound it: 12 points at 0.8 give 9.6 each time.
                f.setPointSizeF(font().pointSizeF() * c.Echelle);
            }
            b->setText(texte);
            b->setFont(f);
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // Rewriting an identical text would send the cursor to the end of the box while the
            // user is typing in the middle.
            if (e->text() != c.Texte) e->setText(c.Texte);
        } else if (auto* lib = qobject_cast<QLabel*>(w)) {
            lib->setText(c.Caption);
            // A line wider than its label (a data line with a long place name) is fitted the same way.
            if (!lib->wordWrap())
                lib->setFont(AjusteeALaPlace(lib->font(), font().pointSizeF(), c.Caption, lib->width()));
        } else if (auto* liste = qobject_cast<QComboBox*>(w)) {
            // The list is rebuilt only when its entries differ from the model's. The index is set
            // afterwards in both cases, because clearing loses it; -1 leaves nothing selected.
            QStringList actuels;
            for (int k = 0; k < liste->count(); ++k) actuels << liste->itemText(k);
            if (actuels != c.Elements) {
                liste->clear();
                liste->addItems(c.Elements);
            }
            liste->setCurrentIndex(c.ListIndex);
        }
        // The chart-file frame of 96 and the transits' point frame show their state as the panels'
        // dialogs do: during a panel launch the frame stays enabled, its title bold or plain.
        if (&c == &m.CadCmd || &c == &m.CadPla) Panneaux::SetEtatControle(w, c.Enabled);
        // Comes after the fitting so that a control appears with its final caption and font.
        // Existe overrides Visible: a control that does not exist for this dialog stays hidden.
        w->setVisible(c.Visible && c.Existe);
    }
    // The text boxes inside their frames.
    for (auto [e, cadre] : {std::pair{TxtHor, &m.CadHor}, std::pair{TxtTxt, &m.CadTxt}}) {
        // Runs after the loop and replaces the geometry and visibility it gave. A box is 180 twips
        // narrower than its frame but at least 600 wide: a frame of 3600 gives 3420, one of 700
        // gives 600. TxtTxt is also hidden while disabled, when NoteTxt takes its place.
        const QSignalBlocker bloque(e);
        e->setGeometry(Metro::EnPixels(90), Metro::EnPixels(330),
                       Metro::EnPixels(float(std::max(600, cadre->Width - 180))), Metro::EnPixels(330));
        e->setVisible(cadre->Visible && !(cadre == &m.CadTxt && !m.TxtTxt.Enabled));
    }
    // Exactly the opposite condition to that of TxtTxt, so the box and the note do not show
    // together; both take their text from the same record.
    NoteTxt->setVisible(m.CadTxt.Visible && !m.TxtTxt.Enabled);
    NoteTxt->setText(m.TxtTxt.Texte);
    NoteTxt->setGeometry(Metro::EnPixels(90), Metro::EnPixels(300),
                         Metro::EnPixels(float(std::max(600, m.CadTxt.Width - 180))),
                         Metro::EnPixels(float(std::max(330, m.CadTxt.Height - 330))));
    // Replaces the state set by the loop: the button also needs its frame enabled and the model's
    // agreement.
    if (CmdCmd) CmdCmd->setEnabled(m.CmdCmd.Enabled && m.CadCmd.Enabled && m.CmdCmdDisponible());
    // The age frame's row: the box, the label and the number of days.
    if (CadAge && m.AgeUtilise) {
        // The label is not kept in a member, so it is found as the child that is neither the box
        // nor the field. Another control added to this frame would land on the same place as the
        // label.
        for (QWidget* w : CadAge->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w == ChkAge)
                w->setGeometry(Metro::EnPixels(90), Metro::EnPixels(300), Metro::EnPixels(3500), Metro::EnPixels(300));
            else if (w == TxtAge)
                w->setGeometry(Metro::EnPixels(2600), Metro::EnPixels(620), Metro::EnPixels(900), Metro::EnPixels(330));
            else w->setGeometry(Metro::EnPixels(90), Metro::EnPixels(640), Metro::EnPixels(2400), Metro::EnPixels(300));
        }
    }
    if (ComDC)
        ComDC->setGeometry(Metro::EnPixels(90), Metro::EnPixels(300), Metro::EnPixels(3400), Metro::EnPixels(315));
    // Only the width comes from the model, with 600 twips as the least; the place in the frame and
    // the height are fixed here.
    if (CmdCmd)
        CmdCmd->setGeometry(Metro::EnPixels(90), Metro::EnPixels(330),
                            Metro::EnPixels(float(std::max(600, m.CmdCmd.Width))), Metro::EnPixels(400));
    for (size_t i = 0; i < CmdMetro.size(); ++i) {
        // A button beyond the end of BoutonVisible counts as visible, and one beyond the end of
        // PositionsBoutons stays where it is, so either list may be shorter than the row.
        const bool visible = i >= m.BoutonVisible.size() || m.BoutonVisible[i];
        if (i < m.PositionsBoutons.size())
            CmdMetro[i]->move(Metro::EnPixels(float(m.PositionsBoutons[i][0])),
                              Metro::EnPixels(float(m.PositionsBoutons[i][1])));
        CmdMetro[i]->setVisible(visible);
        // Keeps the row above a frame that overlaps it; otherwise the frame could hide the buttons
        // and take their clicks.
        CmdMetro[i]->raise();
    }
    // Must precede AjusterTaille, which reads the size of Contenu to decide whether the window has
    // to grow.
    Contenu->resize(Metro::EnPixels(float(m.LargeurUtile)), Metro::EnPixels(float(m.HauteurUtile)));
    if (m_taillee) AjusterTaille();
    m_miseAJour = false;
}

bool FrmPostMetro1::eventFilter(QObject* objet, QEvent* evenement)
{
    // The hour box's key filter (the fixed Ascendant takes a number only). Escape and Tab are the
    // dialog's (Cancel, the next control) before any box sees them: the filter leaves them alone.
    if (objet == TxtHor && evenement->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(evenement);
        const bool duDialogue = k->key() == Qt::Key_Escape || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
        // Keys without text, such as the arrows, pass through. For the others the code of the
        // first character goes to the model ("5" is 53), and an answer of 0 swallows the key
        // before the box sees it. Backspace does carry a text, so the model is asked about it too.
        if (!duDialogue && !k->text().isEmpty() && m_modele.TxtHor_KeyPress(k->text().at(0).unicode()) == 0)
            return true;
    }
    return QDialog::eventFilter(objet, evenement);
}

void FrmPostMetro1::Cliquer(size_t i)
{
    m_modele.CliquerBouton(i);
    // The model decides whether the click ends the dialog. On a cancel the base reject is called
    // directly, because the model is already closed and the dialog's own reject would close it a
    // second time. While the model remains visible, the click may have changed anything, hence the
    // full refresh.
    if (!m_modele.Visible()) {
        if (DialogueAnnule) QDialog::reject();
        else accept();
        return;
    }
    Rafraichir();
}

void FrmPostMetro1::reject()
{
    // Escape and the window's close: Cancel.
    m_modele.Fermer(true);
    QDialog::reject();
}

/*
 * Shows a dialog described by a model of controls and keeps the two in step. The constructor pairs
 * model controls with Qt widgets through Creer; a user's action goes to the model's handler, then
 * Apres copies the whole model back onto the widgets with Synchroniser and closes the dialog once
 * the model is no longer visible. The flag m_synchro keeps those copies from being taken for user
 * input. Closing by OK or Cancel goes through accept and reject, which tell the model first.
 * Installer registers the dialog and fills ServicesParametres with Qt functions.
 */
#include "windows/FrmPostMenu.h"

#include "options/BoucleOptions.h"

#include "core/Ressources.h"
#include "core/forms/FontesApplication.h"
#include "core/forms/DialoguesCommuns.h"
#include "options/forms/AideDialoguesForms.h"
#include "shell/EtatDispatch.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMessageBox>
#include <QApplication>
#include <QFontMetricsF>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QFileDialog>
#include <QValidator>
#include <QPainter>
#include <QMouseEvent>
#include <QShortcut>
#include <cmath>

#include <algorithm>

namespace {

// Red is in the lowest byte, then green, then blue: 0x0000FF gives pure red and 0x800000 gives (0,
// 0, 128), a dark blue. The top byte is ignored.
QColor CouleurVb(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// Each typed or pasted character goes through the dialog's numeric key filter.
class FiltreNumerique : public QValidator {
public:
    using QValidator::QValidator;
    // The whole text is tested at each edit, so one refused character rejects the entire paste.
    // Only the characters are checked, not the form of the number; an empty text is Acceptable
    // because the loop never runs.
    State validate(QString& texte, int&) const override
    {
        for (const QChar c : texte)
            if (ModelePostMenu::FiltrerToucheNumerique(c.unicode()) == 0) return Invalid;
        return Acceptable;
    }
};

}  // namespace

// The logo: a small wheel drawn at the form's right, clickable.
class LogoPostMenu : public QLabel {
    Q_OBJECT
public:
    explicit LogoPostMenu(QWidget* parent) : QLabel(parent) { setCursor(Qt::PointingHandCursor); }
signals:
    void clique();

protected:
    // The signal leaves on the press, not on the release. Qt hands a double click's second press
    // to this method too, so a double click emits it twice.
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton) emit clique();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The inset of 4 pixels keeps the pen inside the label. A label of 100 by 80 leaves 92 by
        // 72, so the outer radius is 36 and the inner one about 28.
        const QRectF r = QRectF(rect()).adjusted(4, 4, -4, -4);
        const QPointF c = r.center();
        const double ra = std::min(r.width(), r.height()) / 2.0, ri = ra * 0.78;
        p.setPen(QPen(QColor(0, 0, 128), 2));
        p.setBrush(QColor(255, 255, 224));
        p.drawEllipse(c, ra, ra);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, ri, ri);
        // Twelve spokes, 30 degrees apart, join the inner circle to the outer one.
        for (int k = 0; k < 12; ++k) {
            const double a = k * 3.14159265358979 / 6.0;
            p.drawLine(c + QPointF(ri * std::cos(a), ri * std::sin(a)),
                       c + QPointF(ra * std::cos(a), ra * std::sin(a)));
        }
    }
};

FrmPostMenu::FrmPostMenu(ModelePostMenu& modele, QWidget* parent) : QDialog(parent), m_modele(modele)
{
    setObjectName(QStringLiteral("FrmPostMenu"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    // The lambdas below capture the model object itself through this reference, so it has to live
    // as long as the dialog's connections.
    ModelePostMenu& m = m_modele;
    // Wraps a model call so that Apres follows it. A handler connected without this wrapper, and
    // without a Creer branch that calls Apres itself, would change the model and leave the old
    // state on the screen.
    auto faire = [this](auto fonction) { return [this, fonction] { fonction(); Apres(); }; };

    m_menu = new QMenuBar(this);
    QMenu* ini = m_menu->addMenu(m.menIni1.Caption.isEmpty() ? Ressources::Texte(2378) : m.menIni1.Caption);
    m_revenir = ini->addAction(m.menIni0.Caption.isEmpty() ? Ressources::Texte(4924) : m.menIni0.Caption);
    // The window context, with the action added to the dialog itself, lets Delete work while the
    // menu is closed. An editable line edit that has the focus still takes the key for its own
    // text.
    m_revenir->setShortcut(QKeySequence(Qt::Key_Delete));
    m_revenir->setShortcutContext(Qt::WindowShortcut);
    addAction(m_revenir);
    connect(m_revenir, &QAction::triggered, this, faire([&m] { m.menIni_Click(); }));
    // The Options menu: an entry closes the dialog as OK does and names the options dialog the
    // options loop shows next.
    m_options = m_menu->addMenu(m.MenOpt1.Caption.isEmpty() ? Ressources::Texte(1172) : m.MenOpt1.Caption);
    m_options->setObjectName(QStringLiteral("MenOpt1"));
    for (int i = 0; i < int(m.MenOpt.size()); ++i) {
        QAction* a = m_options->addAction(m.MenOpt[size_t(i)].Caption);
        a->setObjectName(QStringLiteral("MenOpt(%1)").arg(i));
        connect(a, &QAction::triggered, this, faire([&m, i] { m.MenOpt_Click(i); }));
        m_actionsOptions.push_back(a);
    }

    QWidget* zone = new QWidget(this);
    auto* disposition = new QVBoxLayout(this);
    // Without margins the zone starts at the dialog's left edge, right under the menu bar, which
    // is what Synchroniser assumes when it sets the size to the form's height plus the menu's.
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setMenuBar(m_menu);
    disposition->addWidget(zone);

    // The data block.
    QWidget* donnees = Creer(&m.CadDonnees, Genre::Cadre, zone);
    // Creer returned the frame, and the controls made here become its children: their Left and Top
    // count from the frame's corner, and they hide with it.
    for (int b = 0; b < 3; ++b) {
        Creer(&m.LibDonnees[size_t(b)], Genre::Etiquette, donnees);
        Creer(&m.CmdIniH[size_t(b)], Genre::Bouton, donnees, faire([&m, b] { m.CmdIniH_Click(b); }));
    }
    for (int b = 0; b < 4; ++b)
        Creer(&m.CmdCopier[size_t(b)], Genre::Bouton, donnees, faire([&m, b] { m.CmdCopier_Click(b); }));
    Creer(&m.CmdIniHeure, Genre::Bouton, donnees, faire([&m] { m.CmdIniHeure_Click(); }));
    Creer(&m.CmdPlus1R, Genre::Bouton, donnees, faire([&m] { m.CmdPlus1R_Click(); }));
    Creer(&m.CmdMoins1R, Genre::Bouton, donnees, faire([&m] { m.CmdMoins1R_Click(); }));
    Creer(&m.CmdSaisie, Genre::Bouton, donnees, faire([&m] { m.CmdSaisie_Click(); }));
    Creer(&m.LibLieu2, Genre::Etiquette, donnees);
    Creer(&m.ChkLieu2, Genre::Case, donnees, faire([&m] { m.ChkLieu2_Click(); }));
    for (int i = 0; i < 2; ++i)
        Creer(&m.ChxLieu2[size_t(i)], Genre::Option, donnees, faire([&m, i] {
                  // Creer turns off Qt's own exclusivity, so the group is made exclusive in the
                  // model. With i = 1 the two values become false and true before the handler
                  // runs.
                  for (int k = 0; k < 2; ++k) m.ChxLieu2[size_t(k)].Valeur = k == i;
                  m.ChxLieu_Click();
              }));
    Creer(&m.ComLieu, Genre::Liste, donnees, faire([&m] { m.ComLieu_Click(); }));
    Creer(&m.LibLieu3, Genre::Etiquette, donnees);
    // Made as a label but used as a container: its two options move and hide with it, without the
    // border and bold title a frame would have.
    QWidget* lieu3 = Creer(&m.CadLieu3, Genre::Etiquette, donnees);
    for (int i = 0; i < 2; ++i)
        Creer(&m.ChxLieu3[size_t(i)], Genre::Option, lieu3, faire([&m, i] {
                  for (int k = 0; k < 2; ++k) m.ChxLieu3[size_t(k)].Valeur = k == i;
                  m.ChxLieu_Click();
              }));

    Creer(&m.NewFen, Genre::Case, zone);
    QWidget* pres = Creer(&m.CadPres, Genre::Cadre, zone);
    for (int i = 0; i < int(m.ChxAff.size()); ++i)
        Creer(&m.ChxAff[size_t(i)], Genre::Option, pres, faire([&m, i] { m.CocherChxAff(i); }));
    QWidget* n3 = Creer(&m.Cad3niveaux, Genre::Cadre, zone);
    for (int i = 0; i < int(m.Fct3.size()); ++i)
        Creer(&m.Fct3[size_t(i)], Genre::Option, n3, faire([&m, i] { m.CocherFct3(i); }));
    Creer(&m.CmdExt, Genre::Bouton, n3, faire([&m] { m.CmdExt_Click(); }));
    QWidget* premier = Creer(&m.CadFirst, Genre::Cadre, zone);
    for (int i = 0; i < int(m.ChxFirst.size()); ++i)
        Creer(&m.ChxFirst[size_t(i)], Genre::Option, premier, faire([&m, i] { m.CocherChxFirst(i); }));
    QWidget* second = Creer(&m.Cad2, Genre::Cadre, zone);
    for (int i = 0; i < int(m.Chx2.size()); ++i)
        Creer(&m.Chx2[size_t(i)], Genre::Option, second, faire([&m, i] { m.CocherChx2(i); }));
    QWidget* asp = Creer(&m.CadAsp, Genre::Cadre, zone);
    for (int i = 0; i < 7; ++i) Creer(&m.ChxAsp[size_t(i)], Genre::Option, asp, faire([&m, i] { m.CocherChxAsp(i); }));
    QWidget* harmo = Creer(&m.CadHarmo, Genre::Cadre, zone);
    for (int i = 0; i < 4; ++i)
        Creer(&m.ChxHarmo[size_t(i)], Genre::Option, harmo, faire([&m, i] {
                  for (int k = 0; k < 4; ++k) m.ChxHarmo[size_t(k)].Valeur = k == i;
                  m.ChxHarmo_Click(i);
              }));
    QWidget* txt = Creer(&m.CadTxt, Genre::Cadre, zone);
    // The action is passed without faire because the text branch of Creer calls Apres itself after
    // it.
    QWidget* valeur = Creer(&m.TxtTxt, Genre::Texte, txt, [&m] { m.LimiterLongueurTexte(m.TxtTxt); });
    // The typed value of the fixed Ascendant takes only the keys of a number (pasted text too).
    if (auto* e = qobject_cast<QLineEdit*>(valeur); e && m.TxtTxtNumerique()) e->setValidator(new FiltreNumerique(e));
    QWidget* cmd = Creer(&m.CadCmd, Genre::Cadre, zone);
    Creer(&m.CmdCmd, Genre::Bouton, cmd, faire([&m] { m.CmdCmd_Click(); }));
    QWidget* dir = Creer(&m.CadDir1, Genre::Cadre, zone);
    for (int i = 0; i < 6; ++i)
        Creer(&m.ChxDir1[size_t(i)], Genre::Option, dir, faire([&m, i] {
                  for (int k = 0; k < 6; ++k) m.ChxDir1[size_t(k)].Valeur = k == i;
                  m.ChxDir1_Click();
              }));
    // No action is needed for a plain check box: Creer still stores its value in the model and
    // calls Apres.
    Creer(&m.ChkLati, Genre::Case, dir);
    QWidget* hor = Creer(&m.CadHor, Genre::Cadre, zone);
    Creer(&m.TxtHor, Genre::Texte, hor, [&m] { m.LimiterLongueurTexte(m.TxtHor); });
    QWidget* age = Creer(&m.CadAge, Genre::Cadre, zone);
    Creer(&m.ChkMais2, Genre::Case, age);
    Creer(&m.ChkAge, Genre::Case, age, faire([&m] { m.ChkAge_Click(); }));
    Creer(&m.LibAge, Genre::Etiquette, age);
    QWidget* duree = Creer(&m.TxtAge, Genre::Texte, age, [&m] { m.TxtAge_Change(); });
    // TxtAge_Change runs at each edit, while this signal comes when Enter is pressed or the focus
    // leaves. The cast gives null if the control was tall enough to become a multi-line box, and
    // then there is no such connection.
    if (auto* e = qobject_cast<QLineEdit*>(duree))
        connect(e, &QLineEdit::editingFinished, this, faire([&m] { m.TxtAge_LostFocus(); }));
    QWidget* pla = Creer(&m.CadPla, Genre::Cadre, zone);
    for (auto& c : m.ChkPla) Creer(&c, Genre::Case, pla);
    Creer(&m.ChkHemSud, Genre::Case, zone);
    Creer(&m.ChkSysMais, Genre::Case, zone, faire([&m] { m.ChkSysMais_Click(); }));
    QWidget* witte = Creer(&m.CadWitte, Genre::Cadre, zone);
    Creer(&m.ComWitte, Genre::Liste, witte);
    Creer(&m.ChkRegresse, Genre::Case, zone, faire([&m] { m.ChkRegresse_Click(); }));
    Creer(&m.Chk1, Genre::Case, zone, faire([&m] { m.Chk1_Click(); }));
    Creer(&m.Chk3, Genre::Case, zone);
    Creer(&m.Chk4, Genre::Case, zone, faire([&m] { m.Chk4_Click(); }));
    Creer(&m.ChkTableau, Genre::Case, zone);
    Creer(&m.ChkFeDessin, Genre::Case, zone, faire([&m] { m.ChkFeDessin_Click(); }));
    QWidget* dessins = Creer(&m.CadFeDessin, Genre::Cadre, zone);
    for (int i = 0; i < int(m.ChxFeDessin.size()); ++i)
        Creer(&m.ChxFeDessin[size_t(i)], Genre::Option, dessins, faire([&m, i] {
                  for (size_t k = 0; k < m.ChxFeDessin.size(); ++k) m.ChxFeDessin[k].Valeur = int(k) == i;
                  m.ChxFeDessin_Click(i);
              }));
    Creer(&m.ChkAffReglette, Genre::Case, zone, faire([&m] { m.ChkAffReglette_Click(); }));
    QWidget* reglette = Creer(&m.CadReglette, Genre::Cadre, zone);
    for (int i = 0; i < 5; ++i)
        Creer(&m.ChxReglette[size_t(i)], Genre::Option, reglette, faire([&m, i] {
                  for (int k = 0; k < 5; ++k) m.ChxReglette[size_t(k)].Valeur = k == i;
                  m.ChxReglette_Click(i);
              }));
    Creer(&m.ChkRegletteMin, Genre::Case, reglette);
    QWidget* local = Creer(&m.CadLieuLocal, Genre::Cadre, zone);
    for (auto& c : m.ComLieuLocal) Creer(&c, Genre::Liste, local);
    QWidget* geo = Creer(&m.CadGeodesique, Genre::Cadre, zone);
    Creer(&m.ComGeodesique, Genre::Liste, geo);
    m_cadreLocal = local;
    m_cadreGeodesique = geo;
    local->installEventFilter(this);
    geo->installEventFilter(this);
    QWidget* dc = Creer(&m.CadDC, Genre::Cadre, zone);
    Creer(&m.ComDC, Genre::Liste, dc, faire([&m] { m.ComDC_Click(); }));
    QWidget* go = Creer(&m.CadOptGo, Genre::Cadre, zone);
    Creer(&m.ComOptGo, Genre::Liste, go, faire([&m] { m.ComOptGo_Click(); }));
    // The logo at the right: a click changes the dialog's colour scheme.
    auto* logo = new LogoPostMenu(zone);
    connect(logo, &LogoPostMenu::clique, this, faire([&m] { m.ImgLogo_Click(); }));
    // Creer would make a plain QLabel, so the logo's link is added by hand. Without it
    // Synchroniser would neither place the logo nor show or hide it.
    m_liens.push_back({&m.ImgLogo, Genre::Image, logo});
    // OK and Cancel skip faire: the overridden accept and reject tell the model and close the
    // dialog themselves.
    Creer(&m.CmdOP[0], Genre::Bouton, zone, [this] { accept(); });
    Creer(&m.CmdOP[1], Genre::Bouton, zone, [this] { reject(); });
    // Help answers the press of either mouse button (the right one asks for the other help
    // format), and the keyboard's click.
    m_aide = Creer(&m.CmdOP[2], Genre::Bouton, zone, [&m] { PostMenu::AfficherAide(m.SujetAide(), false); });
    m_aide->installEventFilter(this);
    // F1 opens the same help as the Help button.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            [this] { PostMenu::AfficherAide(m_modele.SujetAide(), false); });
    if (auto* ok = qobject_cast<QPushButton*>(Widget(&m.CmdOP[0]))) ok->setDefault(true);
    // The user's screen-font percentage, then the frames in bold (Synchroniser).
    GestionFontes::AppliquerTailleEcran(this);
    // A double click on one of these options chooses it and confirms the dialog. Its first click
    // has already passed through the option's normal handler, so the model holds the choice when
    // eventFilter calls accept.
    for (Tableau* t : {&m.ChxAff, &m.Fct3})
        for (Controle& c : *t)
            if (QWidget* w = Widget(&c)) {
                w->installEventFilter(this);
                m_doubleClicOk.push_back(w);
            }
    // This has to come after the font percentage is applied: the first pass records each widget's
    // font size as the base for all later scaling.
    Synchroniser();
    // The captions fitted to their controls in the caption-fitting start modes.
    GestionFontes::AjusterLibelles(this);
}

// There are 1440 twips in an inch, so at 96 dpi 15 twips make one pixel: 600 twips give 40 pixels,
// and 50 at 120 dpi. The result is rounded to the nearest pixel.
int FrmPostMenu::Px(int32_t twips) const
{
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96.0;
    return int(std::lround(twips * dpi / 1440.0));
}

// Makes the widget for one model control, connects its user signal and records the pair in
// m_liens, from which Widget and Synchroniser work. The control is kept by pointer, so it must not
// change address while the dialog lives; resizing a vector that holds it would break the link.
QWidget* FrmPostMenu::Creer(Controle* c, Genre genre, QWidget* parent, std::function<void()> action)
{
    QWidget* w = nullptr;
    switch (genre) {
    case Genre::Cadre: w = new QGroupBox(parent); break;
    case Genre::Etiquette:
    case Genre::Image: w = new QLabel(parent); break;
    case Genre::Case: {
        auto* b = new QCheckBox(parent);
        // The signal clicked comes from the user, not from setChecked, so refreshing does not loop
        // back here. The value is stored before the action, which then sees the new state; an
        // action given here has to call Apres itself.
        connect(b, &QCheckBox::clicked, this, [this, c, b, action] {
            if (m_synchro) return;
            c->Valeur = b->isChecked();
            if (action) action();
            else Apres();
        });
        w = b;
        break;
    }
    case Genre::Option: {
        auto* b = new QRadioButton(parent);
        // With automatic exclusivity Qt would group all options that share a parent, and would
        // refuse to uncheck the one that is on when Synchroniser asks for it.
        b->setAutoExclusive(false);
        // No value is stored here: the action sets the group in the model. Qt has already toggled
        // the widget, so a click on an option that was on turns it off until Synchroniser restores
        // it from the model.
        connect(b, &QRadioButton::clicked, this, [this, action] {
            if (m_synchro) return;
            if (action) action();
            else Apres();
        });
        w = b;
        break;
    }
    case Genre::Bouton: {
        auto* b = new QPushButton(parent);
        // Without this, Enter would press whichever button has the focus. Now it goes to the
        // default button, which the constructor sets to OK.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, action] {
            if (!m_synchro && action) action();
        });
        w = b;
        break;
    }
    case Genre::Texte: {
        // The choice is made once, from the height at creation: above 400 twips, about 27 pixels
        // at 96 dpi, the control becomes a multi-line box. A later change of Height does not swap
        // the widget.
        if (c->Height > 400) {
            // A notice of several lines (read-only in the model) or a long question.
            auto* e = new QPlainTextEdit(parent);
            // Unlike textEdited below, textChanged is also sent when the program sets the text, so
            // Synchroniser's blocking of signals and the m_synchro test matter here.
            connect(e, &QPlainTextEdit::textChanged, this, [this, c, e, action] {
                if (m_synchro) return;
                c->Texte = e->toPlainText();
                if (action) action();
                Apres();
            });
            w = e;
            break;
        }
        auto* e = new QLineEdit(parent);
        connect(e, &QLineEdit::textEdited, this, [this, c, e, action] {
            if (m_synchro) return;
            // The text enters the model before the action, so the action can correct it there, and
            // Apres then shows the corrected text.
            c->Texte = e->text();
            if (action) action();
            Apres();
        });
        w = e;
        break;
    }
    case Genre::Liste: {
        auto* l = new QComboBox(parent);
        // The signal activated comes only from a user's choice, even when the same row is chosen
        // again; setCurrentIndex in Synchroniser does not send it.
        connect(l, &QComboBox::activated, this, [this, c, action](int i) {
            if (m_synchro) return;
            c->ListIndex = i;
            if (action) action();
            Apres();
        });
        w = l;
        break;
    }
    }
    m_liens.push_back({c, genre, w});
    return w;
}

// Returns null for a control that was never given a widget, so callers must test the result.
QWidget* FrmPostMenu::Widget(const Controle* c) const
{
    for (const Lien& l : m_liens)
        if (l.controle == c) return l.widget;
    return nullptr;
}

// Ends each user action. The widgets are refreshed first; if the handler has closed the model, the
// dialog ends with a result taken from DialogueAnnule. Calling done directly passes by accept and
// reject, whose Fermer call is not needed any more.
void FrmPostMenu::Apres()
{
    Synchroniser();
    if (!m_modele.Visible()) done(DialogueAnnule ? QDialog::Rejected : QDialog::Accepted);
}

void FrmPostMenu::Synchroniser()
{
    // Stays on for the whole pass and is cleared on the last line. An early return added in
    // between would leave it on, and the handlers made by Creer would then ignore the user.
    m_synchro = true;
    ModelePostMenu& m = m_modele;
    setWindowTitle(m.Caption);
    for (Lien& l : m_liens) {
        QWidget* w = l.widget;
        const Controle& c = *l.controle;
        if (!w) continue;
        // Blocks this widget's signals until the end of its turn in the loop, so that setting its
        // text, rows or state does not look like an edit.
        const QSignalBlocker bloque(w);
        w->setGeometry(Px(c.Left), Px(c.Top), std::max(1, Px(c.Width)), std::max(1, Px(c.Height)));
        w->setEnabled(c.Enabled);
        w->setToolTip(c.Infobulle);
        // A Fond of 0 means no colour of its own, so black cannot be asked for. Three palette
        // roles are set because labels, buttons and text boxes paint their background from
        // different ones. When the colour goes back to 0, the empty palette lets the widget
        // inherit again.
        if (c.Fond != 0) {
            w->setAutoFillBackground(true);
            QPalette p = w->palette();
            p.setColor(QPalette::Window, CouleurVb(c.Fond));
            p.setColor(QPalette::Button, CouleurVb(c.Fond));
            p.setColor(QPalette::Base, CouleurVb(c.Fond));
            w->setPalette(p);
        } else if (w->autoFillBackground()) {
            w->setAutoFillBackground(false);
            w->setPalette(QPalette());
        }
        QFont f = w->font();
        f.setUnderline(c.Souligne);
        // A caption drawn smaller than the form's font: the size is taken from the size the
        // widget had first, so that the scale never compounds.
        if (!w->property("taillePolice").isValid()) w->setProperty("taillePolice", f.pointSizeF());
        const double taille = w->property("taillePolice").toDouble();
        // A font sized in pixels reports a point size of -1 and is left as it is. Otherwise a base
        // of 10 with an Echelle of 0.8 gives 8 on each pass.
        if (taille > 0) f.setPointSizeF(taille * c.Echelle);
        w->setFont(f);
        switch (l.genre) {
        case Genre::Cadre: {
            auto* g = static_cast<QGroupBox*>(w);
            // A frame's title reads its accelerator marks as the captions of the texts give them: a
            // doubled "&&" is one "&" on the screen (a lone "&" would underline the next character).
            g->setTitle(c.Caption);
            QFont gras = g->font();
            gras.setBold(true);
            g->setFont(gras);
            // Children inherit a frame's font, so the bold title would spread to the controls
            // inside; it is turned off again on each direct child.
            for (QWidget* enfant : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                QFont ef = enfant->font();
                ef.setBold(false);
                enfant->setFont(ef);
            }
            break;
        }
        case Genre::Etiquette:
            // A QLabel without a buddy shows its ampersands as they are, so a doubled one has to
            // be reduced here; buttons and frames do it themselves.
            static_cast<QLabel*>(w)->setText(QString(c.Caption).replace(QStringLiteral("&&"), QStringLiteral("&")));
            break;
        case Genre::Case:
        case Genre::Option:
        case Genre::Bouton: {
            auto* b = static_cast<QAbstractButton*>(w);
            QString texte = c.Caption;
            // A tall command button shows its caption on two lines when it is too wide.
            if (l.genre == Genre::Bouton && c.Height >= 600 &&
                b->fontMetrics().horizontalAdvance(texte) > w->width() - 8) {
                // The break goes to the last space at or before the middle. "Calcul des aspects"
                // has 18 characters, so the search goes back from 9 and finds the space at 6,
                // giving "Calcul" over "des aspects". The second half is searched only if the
                // first has no space; with no space at all the caption stays on one line.
                const int milieu = int(texte.size() / 2);
                int coupure = texte.lastIndexOf(u' ', milieu);
                if (coupure < 0) coupure = texte.indexOf(u' ', milieu);
                if (coupure > 0) texte[coupure] = u'\n';
            }
            b->setText(texte);
            if (l.genre != Genre::Bouton) b->setChecked(c.Valeur);
            // A caption given a smaller font to fit its button: the fonts of the screen round
            // their sizes, so the size is lowered further until the caption fits (to 0.75 at most).
            if (c.Echelle < 1.0 && taille > 0) {
                // The font was reset to its scaled size above, so each pass starts afresh. From a
                // base of 10 and an Echelle of 0.9, the size goes down from 9 by steps of 0.25 and
                // stops at 7.5 at the lowest, even if the caption is still too wide.
                QFont g = b->font();
                while (b->sizeHint().width() > b->width() && g.pointSizeF() - 0.25 >= 0.75 * taille) {
                    g.setPointSizeF(g.pointSizeF() - 0.25);
                    b->setFont(g);
                }
            }
            break;
        }
        case Genre::Texte: {
            if (auto* e = qobject_cast<QLineEdit*>(w)) {
                // After typing, the model already holds the same text. Setting it again would send
                // the cursor to the end and drop the undo history at each key.
                if (e->text() != c.Texte) e->setText(c.Texte);
            } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
                if (p->toPlainText() != c.Texte) p->setPlainText(c.Texte);
            }
            break;
        }
        case Genre::Image: break;
        case Genre::Liste: {
            auto* cb = static_cast<QComboBox*>(w);
            // The rows are rebuilt only when they differ from the model's. The index is set
            // afterwards in both cases, since filling an empty list selects its first row; an
            // index of -1 leaves nothing selected.
            QStringList actuels;
            for (int i = 0; i < cb->count(); ++i) actuels << cb->itemText(i);
            if (actuels != c.Elements) {
                cb->clear();
                cb->addItems(c.Elements);
            }
            cb->setCurrentIndex(c.ListIndex);
            break;
        }
        }
        w->setVisible(c.Visible && c.Existe);
    }
    // Items shown only inside their frames.
    setFixedSize(Px(m.LargeurForm), Px(m.HauteurForm) + m_menu->sizeHint().height());
    m_options->setTitle(m.MenOpt1.Caption.isEmpty() ? Ressources::Texte(1172) : m.MenOpt1.Caption);
    // Actions and model entries are paired by index, in the order the constructor added them. The
    // double bound keeps the loop inside both lists if the model's has changed size; an entry
    // added later gets no action.
    for (size_t i = 0; i < m_actionsOptions.size() && i < m.MenOpt.size(); ++i) {
        QAction* a = m_actionsOptions[i];
        a->setText(m.MenOpt[i].Caption);
        a->setVisible(m.MenOpt[i].Visible);
        a->setEnabled(m.MenOpt[i].Enabled);
        a->setData(m.MenOpt[i].Tag);
    }
    // Each layout pass asks for the form to be centred over the main window.
    if (m.Centrages != m_centrages) {
        // The count is compared with the last one seen, so an ordinary refresh leaves the dialog
        // where the user has moved it. The size is already set at this point, so the centring uses
        // the new one.
        m_centrages = m.Centrages;
        GestionOptionsFenetres::CentrerDialogue(this);
    }
    m_synchro = false;
}

// Handles mouse events that the widgets' own signals do not cover; returning true keeps the event
// from the widget, and whatever is not handled goes to QDialog.
bool FrmPostMenu::eventFilter(QObject* objet, QEvent* evenement)
{
    if (m_aide && objet == m_aide.data() && m_aide->isEnabled() &&
        (evenement->type() == QEvent::MouseButtonPress || evenement->type() == QEvent::MouseButtonRelease ||
         evenement->type() == QEvent::MouseButtonDblClick)) {
        const auto* souris = static_cast<QMouseEvent*>(evenement);
        // A middle click gives false and goes on to the button. For left and right, the release
        // and the double click are swallowed too, so the button never sees half a click, and a
        // quick double click shows the help once.
        const bool bouton = souris->button() == Qt::LeftButton || souris->button() == Qt::RightButton;
        if (evenement->type() == QEvent::MouseButtonPress && bouton)
            PostMenu::AfficherAide(m_modele.SujetAide(), souris->button() == Qt::RightButton);
        // The press shows the help; the button's own click would show it a second time.
        return bouton;
    }
    if (evenement->type() == QEvent::MouseButtonDblClick &&
        std::find(m_doubleClicOk.begin(), m_doubleClicOk.end(), objet) != m_doubleClicOk.end()) {
        accept();
        return true;
    }
    // A group box has no double-click signal, so the filter calls the model's handler and then
    // Apres, as faire does for the other controls.
    if (evenement->type() == QEvent::MouseButtonDblClick && (objet == m_cadreLocal || objet == m_cadreGeodesique)) {
        if (objet == m_cadreLocal) m_modele.CadLieuLocal_DblClick();
        else m_modele.CadGeodesique_DblClick();
        Apres();
        return true;
    }
    return QDialog::eventFilter(objet, evenement);
}

// The model is told only while it is still visible, so one that has already closed itself does not
// get a second Fermer.
void FrmPostMenu::accept()
{
    if (m_modele.Visible()) m_modele.Fermer(true);
    QDialog::accept();
}

// Escape and the closing of the window reach this method too, so they count as Cancel for the
// model.
void FrmPostMenu::reject()
{
    if (m_modele.Visible()) m_modele.Fermer(false);
    QDialog::reject();
}

// Runs the dialog modally on the caller's model. The result of exec is not used: the choices and
// the way of closing are passed on through the model.
void FrmPostMenu::Montrer(ModelePostMenu& modele)
{
    FrmPostMenu form(modele);
    form.exec();
}

// Registers Montrer as the function that shows the dialog and fills the shared ServicesParametres.
// The lambdas capture nothing, so they depend on no dialog instance and stay valid after each one
// is gone.
void FrmPostMenu::Installer()
{
    PostMenu::InstallerServices(&FrmPostMenu::Montrer);
    ServicesParametres.Message = [](const QString& texte) {
        QMessageBox::information(FenetreParenteDialogue(), QString(), texte);
    };
    // Measures with the application's font and answers in twips, the reverse of Px: 100 pixels at
    // 96 dpi give 1500. Without a screen, 96 dpi is assumed.
    ServicesParametres.LargeurTexte = [](const QString& texte) {
        const QScreen* ecran = QApplication::primaryScreen();
        const double dpi = ecran ? ecran->logicalDotsPerInchX() : 96.0;
        return QFontMetricsF(QApplication::font()).horizontalAdvance(texte) * 1440.0 / dpi;
    };
    // Qt returns an empty string when the user cancels the folder choice.
    ServicesParametres.ChoisirDossier = [](const QString& titre, const QString& dossier) {
        return QFileDialog::getExistingDirectory(FenetreParenteDialogue(), titre, dossier);
    };
    // The entries of the dialog's Options menu: those whose dialog the options loop can show.
    ServicesParametres.DialogueOptionsDisponible = [](int16_t dialogue) {
        return GestionOptions::DialogueDisponible(dialogue);
    };
    // The height is in twips: 1080 pixels at 96 dpi give 16200. Without a screen the answer is
    // 15360, that is 1024 pixels at 96 dpi.
    ServicesParametres.HauteurEcran = [] {
        const QScreen* ecran = QApplication::primaryScreen();
        return ecran ? ecran->size().height() * 1440.0 / ecran->logicalDotsPerInchY() : 15360.0;
    };
}

#include "FrmPostMenu.moc"

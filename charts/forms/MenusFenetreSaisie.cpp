/*
 * Adds the menu bar, the level buttons, the file command labels and the palette picture to an
 * entry form, and keeps them in step with the shared models. Construire makes the widgets once,
 * ties them to S0A commands and gives them their captions; Rafraichir then copies menu states,
 * button visibility, heights and colours from MenusFormSaisie, NiveauxSaisie, FormulaireSaisie and
 * StylesFormSaisie. User input passes through Commande, which runs the command on the models and
 * then refreshes the form. Clicks that need the mouse button or fall on plain labels go through
 * the event filter of ControlesMenusSaisie. Construire has to come first, since it measures
 * HautBarre, by which Rafraichir shifts the layout.
 */
#include "charts/forms/MenusFenetreSaisie.h"

#include "charts/forms/FrmEchanger.h"
#include "charts/forms/FrmSaisie9.h"

#include "atlas/EtatSaisie.h"
#include "charts/DispositionSaisie.h"
#include "charts/LibellesSaisie.h"
#include "charts/MenusSaisie.h"
#include "charts/RechercheNomsSaisie.h"
#include "charts/Saisie.h"
#include "charts/StylesSaisie.h"
#include "core/Ressources.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QScreen>
#include <QTextEdit>

#include <tuple>

namespace {

// Falls back to 96 dots per inch when the widget has no screen, so that the conversion below still
// has a factor.
double Dpi(const QWidget& w) { return w.screen() ? w.screen()->logicalDotsPerInch() : 96.0; }

// The models measure in twips, 1440 to the inch, so at 96 dpi 15 twips make one pixel.
int Px(int twips, const QWidget& w) { return DispositionSaisie::Pixels(twips, Dpi(w)); }

// What a watched control does with the mouse.
enum Role : int { kRoleNouveau = 1, kRoleAncien, kRoleOuvrir, kRoleSauverSous, kRoleFichier, kRoleDossier, kRoleImage };

// Keys of the dynamic properties that Surveiller writes and eventFilter reads back; a widget
// without the first one counts as not watched.
const char* kRole = "roleMenuSaisie";
const char* kNiveau = "niveauMenuSaisie";

// Keeps the role and the level on the widget itself, so one filter object can serve the three
// levels without a lookup table. The widget must not be null.
void Surveiller(ControlesMenusSaisie& c, QWidget* w, Role role, int niveau)
{
    w->setProperty(kRole, int(role));
    w->setProperty(kNiveau, niveau);
    w->installEventFilter(&c);
}

// A control of level l by its name in the models; nullptr when the form has none.
QWidget* Controle(FenetreSaisie& f, ControlesMenusSaisie& c, const QString& nom, int l)
{
    const size_t i = size_t(l);
    // Can be static because it maps names to indices only, which are the same for both forms.
    static const QHash<QString, int> kBoutons{{QStringLiteral("CmdIniH"), kIniH},
                                              {QStringLiteral("CmdIni1"), kIni1},
                                              {QStringLiteral("CmdIni2"), kIni2},
                                              {QStringLiteral("CmdIni3"), kIni3},
                                              {QStringLiteral("CmdIniDel"), kIniDel}};
    if (auto b = kBoutons.find(nom); b != kBoutons.end()) return c.CmdIni[i][size_t(*b)];
    // Rebuilt at each call, since the pointers belong to the form passed in. In the full form the
    // five Lib... command labels were not created, so their entries hold nullptr.
    const QHash<QString, QWidget*> simples{
        {QStringLiteral("LibNouveau"), c.LibNouveau[i]}, {QStringLiteral("LibOld"), c.LibOld[i]},
        {QStringLiteral("LibOuvrir"), c.LibOuvrir[i]},   {QStringLiteral("LibSauverSous"), c.LibSauverSous[i]},
        {QStringLiteral("LibFic"), c.LibFic[i]},         {QStringLiteral("CmdFichier"), f.CmdFichier[i]},
        {QStringLiteral("EtiRep"), f.EtiRep[i]},         {QStringLiteral("EtiFil"), f.EtiFil[i]},
        {QStringLiteral("CmdNom"), f.CmdNom[i]},         {QStringLiteral("LibPrenom"), f.LibPrenom[i]},
        {QStringLiteral("TxtNom"), f.TxtNom[i]},         {QStringLiteral("TxtPreNom"), f.TxtPreNom[i]},
        {QStringLiteral("CmdPay"), f.CmdPay[i]},         {QStringLiteral("CmdZon"), f.CmdZon[i]},
        {QStringLiteral("CmdVil"), f.CmdVil[i]},         {QStringLiteral("TxtPays"), f.TxtPays[i]},
        {QStringLiteral("TxtZon"), f.TxtZon[i]},         {QStringLiteral("TxtVil"), f.TxtVil[i]},
        {QStringLiteral("ChkBD"), f.ChkBD[i]},           {QStringLiteral("EtiLat"), f.EtiLat[i]},
        {QStringLiteral("EtiLon"), f.EtiLon[i]},         {QStringLiteral("CasVil"), f.CasVil[i]},
        {QStringLiteral("CasHM"), f.CasHM[i]},           {QStringLiteral("EtiUT"), f.EtiUT[i]},
        {QStringLiteral("CasDutAuto"), f.CasDutAuto[i]}, {QStringLiteral("EtiDUT"), f.EtiDUT[i]},
        {QStringLiteral("Notes"), f.Notes[i]},           {QStringLiteral("TxtSa3"), f.TxtSa3[i]},
        {QStringLiteral("CmdSuite"), f.CmdSuite[i]},     {QStringLiteral("CmdEte"), f.CmdEte[i]},
        {QStringLiteral("CadSx"), f.CadSx[i]},           {QStringLiteral("EtiSa3"), f.EtiSa3[i]},
    };
    // A name found here ends the search even if its pointer is null; Libeller and Appliquer both
    // accept a null widget.
    if (auto s = simples.find(nom); s != simples.end()) return *s;
    // Arrays of several controls a level: date boxes by field, sex buttons and free fields by k.
    auto indexe = [&](const QString& prefixe, int nombre) -> int {
        // The name must be the prefix plus exactly one character. "Txts4" gives 4, while "EtiSa1"
        // is one character too long for the prefix "EtiS" and so goes on to the "EtiSa" test
        // below.
        if (!nom.startsWith(prefixe) || nom.size() != prefixe.size() + 1) return -1;
        const int k = nom.back().digitValue();
        // digitValue gives -1 for a character that is no digit, which is rejected here together
        // with digits beyond the array, such as "Txts6" with 6 fields.
        return k >= 0 && k < nombre ? k : -1;
    };
    // The levels lie one after another in a flat array, six boxes to a level: field 4 of level 2
    // is at 2 * 6 + 4 = 16.
    if (int k = indexe(QStringLiteral("Txts"), 6); k >= 0) return f.Txts[i * 6 + size_t(k)];
    if (int k = indexe(QStringLiteral("EtiS"), 6); k >= 0) return f.EtiS[i * 6 + size_t(k)];
    if (int k = indexe(QStringLiteral("Sx"), 3); k >= 0) return f.Sx[i * 3 + size_t(k)];
    if (int k = indexe(QStringLiteral("EtiSa"), 3); k >= 0) return f.EtiSa[i * 3 + size_t(k)];
    if (int k = indexe(QStringLiteral("TxtSa"), 3); k >= 0) return f.TxtSa[i * 3 + size_t(k)];
    return nullptr;
}

// Finds the controls that exist once per form instead of once per level. An unknown name gives
// nullptr, which Libeller ignores.
QWidget* ControlePartage(FenetreSaisie& f, ControlesMenusSaisie& c, const QString& nom)
{
    if (nom == QLatin1String("NewFen")) return f.NewFen;
    if (nom == QLatin1String("CmdCan")) return f.CmdCan;
    if (nom == QLatin1String("CmdAid")) return f.CmdAid;
    if (nom == QLatin1String("Image1")) return c.Image1;
    for (int i = 0; i < 3; ++i)
        if (nom == QStringLiteral("CmdOk%1").arg(i)) return f.CmdOk[size_t(i)];
    return nullptr;
}

// Changes only the parts that the model marks as given: the two flags tell a text that is absent
// from one that is empty, and an absent one leaves the widget as it was.
void Libeller(QWidget* w, const LibelleControle& l)
{
    if (!w) return;
    if (l.aLegende) {
        // The widget kinds have no common way to set a caption, hence the casts: QAbstractButton
        // covers push buttons, check boxes and radio buttons, and a group box has a title. Another
        // kind can still receive the tool tip below.
        if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(l.legende);
        else if (auto* e = qobject_cast<QLabel*>(w)) e->setText(l.legende);
        else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(l.legende);
    }
    if (l.aInfoBulle) w->setToolTip(l.infoBulle);
}

// A colour of the models: &HBBGGRR, or a system colour.
QColor Couleur(int32_t v)
{
    const QPalette p = QApplication::palette();
    // Replaced before the switch, so that the form's background may itself be one of the system
    // colours.
    if (v == kFondForme) v = StylesFormSaisie.fondForme;
    switch (v) {
    case kSysFaceBouton: return p.color(QPalette::Button);
    case kSysTexteBouton: return p.color(QPalette::ButtonText);
    case kSysFondFenetre: return p.color(QPalette::Base);
    case kSysTexteFenetre: return p.color(QPalette::Text);
    // Red is in the lowest byte, the reverse of Qt's usual order: 0xFF8000 gives red 0, green 128,
    // blue 255.
    default: return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
    }
}

// Applies one setting of the colour style to one widget. The palette role depends on the widget's
// kind, because Qt paints text fields, buttons and labels from different roles.
void Appliquer(QWidget* w, const ReglageStyle& r)
{
    if (!w) return;
    QPalette p = w->palette();
    const bool boite = qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w);
    // Check boxes are left out so that their background is handled as a label's is, through the
    // Window role.
    const bool bouton = qobject_cast<QAbstractButton*>(w) && !qobject_cast<QCheckBox*>(w);
    switch (r.propriete) {
    case ProprieteStyle::Fond:
        if (boite) p.setColor(QPalette::Base, Couleur(r.valeur));
        else if (bouton) p.setColor(QPalette::Button, Couleur(r.valeur));
        else {
            // A child widget paints its Window colour only when it fills its own background, so
            // both calls are needed.
            p.setColor(QPalette::Window, Couleur(r.valeur));
            w->setAutoFillBackground(true);
        }
        w->setPalette(p);
        break;
    case ProprieteStyle::Texte:
        p.setColor(boite ? QPalette::Text : bouton ? QPalette::ButtonText : QPalette::WindowText, Couleur(r.valeur));
        // The WindowText role was set just above; setting ButtonText as well colours the caption
        // whichever of the two roles the widget style draws it with.
        if (qobject_cast<QCheckBox*>(w)) p.setColor(QPalette::ButtonText, Couleur(r.valeur));
        w->setPalette(p);
        break;
    case ProprieteStyle::Bordure:
        // Any value but zero means a border: a text box switches its own frame on or off, a label
        // takes a box shape.
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->setFrame(r.valeur != 0);
        else if (auto* l = qobject_cast<QLabel*>(w)) l->setFrameShape(r.valeur ? QFrame::Box : QFrame::NoFrame);
        break;
    case ProprieteStyle::Actif: w->setEnabled(r.valeur != 0); break;
    // Heights and tops come in twips. Only the one dimension changes; the width, or the horizontal
    // position, stays as laid out.
    case ProprieteStyle::Hauteur: w->resize(w->width(), Px(r.valeur, *w)); break;
    case ProprieteStyle::Haut: w->move(w->x(), Px(r.valeur, *w)); break;
    // Fond switches the filling on for labels and the like, so for one control the later of the
    // two settings decides whether its background shows.
    case ProprieteStyle::Transparent: w->setAutoFillBackground(r.valeur == 0); break;
    }
}

// The picture whose click passes to the next colour style: the three styles' swatches.
QPixmap ImagePalette(int cote)
{
    QPixmap image(cote, cote);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Four squares in two rows: with a side of 48, demi is 24 and square 3 starts at (24, 24).
    const int demi = cote / 2;
    const int32_t teintes[4] = {CouleurTeinteSaisie(20, 207), CouleurTeinteSaisie(60, 207),
                                CouleurTeinteSaisie(140, 207), CouleurTeinteSaisie(230, 230)};
    for (int i = 0; i < 4; ++i) {
        p.fillRect((i % 2) * demi, (i / 2) * demi, demi, demi, Couleur(teintes[i]));
    }
    p.setPen(Qt::darkGray);
    // A one-pixel outline covers one pixel more than the width given, so the side less one keeps
    // the right and bottom edges inside the picture.
    p.drawRect(0, 0, cote - 1, cote - 1);
    return image;
}

// Common path of the user's commands: the action changes the models first, then the refresh shows
// the result. Running them in the other order would leave the form one step behind.
void Commande(FenetreSaisie& f, const std::function<void()>& action)
{
    action();
    f.Rafraichir();
}

}  // namespace

// With the form as parent, Qt deletes this object along with it, so the reference m_f does not
// outlive the form.
ControlesMenusSaisie::ControlesMenusSaisie(FenetreSaisie& f) : QObject(&f), m_f(f) {}

// Turns mouse events on the watched widgets into commands. Returning true swallows the event;
// returning false lets the widget handle it as usual.
bool ControlesMenusSaisie::eventFilter(QObject* o, QEvent* e)
{
    const QVariant role = o->property(kRole);
    if (!role.isValid()) return false;
    const int16_t l = int16_t(o->property(kNiveau).toInt());
    // Tested before the filter on presses, because a double click arrives as an event type of its
    // own. The single press on the same label falls through to the default case and does nothing.
    if (e->type() == QEvent::MouseButtonDblClick && role.toInt() == kRoleDossier) {
        Commande(m_f, [l] { S0A::DoubleCliquerDossier(l); });
        return true;
    }
    if (e->type() != QEvent::MouseButtonPress) return false;
    const auto* souris = static_cast<QMouseEvent*>(e);
    const bool droit = souris->button() == Qt::RightButton;
    switch (role.toInt()) {
    case kRoleNouveau:
        // Any button but the right one runs the command; a right press is left to the label.
        if (!droit) Commande(m_f, [l] { S0A::CliquerNouveau(l); });
        return !droit;
    case kRoleAncien:
        if (!droit) Commande(m_f, [l] { S0A::CliquerAncien(l); });
        return !droit;
    case kRoleOuvrir:
        // The right button leads to ClicDroitFichier, whose flag tells the two labels apart: false
        // from the open label, true from the save label.
        Commande(m_f, [l, droit] {
            if (droit) S0A::ClicDroitFichier(l, false);
            else S0A::CliquerOuvrir(l);
        });
        return true;
    case kRoleSauverSous:
        Commande(m_f, [l, droit] {
            if (droit) S0A::ClicDroitFichier(l, true);
            else S0A::CliquerSauverSous(l);
        });
        return true;
    case kRoleFichier:
        if (!droit) return false;   // the click itself comes through the button's signal
        // A push button's clicked signal does not report the right button, so that press has to be
        // caught here. It shares the false flag with the open label.
        Commande(m_f, [l] { S0A::ClicDroitFichier(l, false); });
        return true;
    case kRoleImage:
        if (droit) return false;
        Commande(m_f, [] { S0A::AppliquerCouleursSaisie(1); });
        return true;
    default: return false;
    }
}

namespace MenusFenetreSaisie {

// The order of the steps matters: the widgets must exist before they receive captions, and the
// captions must be in place before labels and check boxes are sized to them.
ControlesMenusSaisie* Construire(FenetreSaisie& f)
{
    auto* c = new ControlesMenusSaisie(f);
    const bool simplifiee = f.simplifiee();
    // The menu bar.
    c->Barre = new QMenuBar(&f);
    // Keeps the bar inside the window on platforms that would move it to a system-wide one; the
    // layout below relies on its height.
    c->Barre->setNativeMenuBar(false);
    // Runs before the loop, which copies the captions out of the menu model.
    S0A::LibellerMenusSaisie();
    for (int m = 0; m < kNombreMenusSaisie; ++m) {
        // The simplified form goes without these two menus. Their entries in Menus stay null,
        // which Rafraichir tests.
        if (simplifiee && (m == int(MenuSaisie::Choix) || m == int(MenuSaisie::Conv))) continue;
        const EtatMenuSaisieBarre& etat = MenusFormSaisie.menus[size_t(m)];
        QMenu* menu = c->Barre->addMenu(etat.legende);
        c->Menus[size_t(m)] = menu;
        auto& actions = c->Elements[size_t(m)];
        // Separators take a slot too, so index i means the same entry in the model, in this list
        // and in the command.
        actions.assign(etat.elements.size(), nullptr);
        for (size_t i = 0; i < etat.elements.size(); ++i) {
            const EtatElementMenuSaisie& x = etat.elements[i];
            QAction* a = x.separateur ? menu->addSeparator() : menu->addAction(x.legende);
            actions[i] = a;
            if (x.separateur) continue;
            if (!x.raccourci.isEmpty()) a->setShortcut(QKeySequence(x.raccourci));
            const bool cochable = (m == int(MenuSaisie::Initialisation) && i == 0) || m == int(MenuSaisie::Choix);
            // Checkable are the first entry of Initialisation and the entries of Choix except
            // number 4. Rafraichir sets check marks on these alone.
            a->setCheckable(cochable && !(m == int(MenuSaisie::Choix) && i == 4));
            // triggered comes from the user's choice and not from setChecked, so the marks that
            // Rafraichir sets do not run the command again. Qt has already flipped the mark by
            // then; the refresh puts back what the model says.
            QObject::connect(a, &QAction::triggered, &f, [&f, m, i] {
                Commande(f, [m, i] { S0A::ExecuterMenuSaisie(MenuSaisie(m), int16_t(i)); });
            });
        }
    }
    // Measured once with the menus in place, then used by Rafraichir as the offset of the whole
    // layout.
    c->HautBarre = c->Barre->sizeHint().height();
    // The level buttons, the chart-file button and labels, the simplified form's command labels.
    static const char* kNoms[5] = {"CmdIniH", "CmdIni1", "CmdIni2", "CmdIni3", "CmdIniDel"};
    for (int l = 0; l < 3; ++l) {
        QWidget* col = f.Colonne(l);
        for (int b = 0; b < 5; ++b) {
            auto* bouton = new QPushButton(col);
            bouton->setObjectName(QLatin1String(kNoms[b]));
            // Keeps the keyboard focus in the box being filled in when the button is clicked.
            bouton->setFocusPolicy(Qt::NoFocus);
            // The position of level 0 serves the three levels, because the geometry is relative to
            // the column that owns the button. A name without a position keeps Qt's default
            // geometry.
            if (const auto r = DispositionSaisie::Position(QLatin1String(kNoms[b]), 0, simplifiee))
                bouton->setGeometry(Px(r->left(), f), Px(r->top(), f), Px(r->width(), f), Px(r->height(), f));
            // Hidden until Rafraichir decides from the model whether it belongs on screen.
            bouton->hide();
            c->CmdIni[size_t(l)][size_t(b)] = bouton;
            // The place b in kNoms is cast to BoutonNiveau, so the names must stay in the order of
            // that enumeration.
            QObject::connect(bouton, &QPushButton::clicked, &f, [&f, l, b] {
                Commande(f, [l, b] { S0A::CliquerBoutonNiveau(BoutonNiveau(b), int16_t(l)); });
            });
        }
        QObject::connect(f.CmdFichier[size_t(l)], &QPushButton::clicked, &f,
                         [&f, l] { Commande(f, [l] { S0A::CliquerFichier(int16_t(l)); }); });
        QObject::connect(f.CmdSuite[size_t(l)], &QPushButton::clicked, &f, [&f, l] {
            Commande(f, [l] {
                // BasculerMessagesNotes takes no argument, so the level and the mark of a manual
                // switch have to be in the shared state before the call.
                BasculeNotesManuelle = true;
                NiveauxSaisie.NiveauSaisieCourant = int16_t(l);
                S0A::BasculerMessagesNotes();
            });
        });
        // The filter adds the right click to the file button, whose ordinary click is connected
        // above, and the double click to the folder label.
        Surveiller(*c, f.CmdFichier[size_t(l)], kRoleFichier, l);
        Surveiller(*c, f.EtiRep[size_t(l)], kRoleDossier, l);
        if (simplifiee) {
            // Makes one label in the current column. Role(0) means plain text: it gets no hand
            // cursor and is not watched.
            auto etiquette = [&](const QString& nom, Role role) {
                auto* e = new QLabel(col);
                e->setObjectName(nom);
                e->setAlignment(nom == QLatin1String("LibFic") ? (Qt::AlignRight | Qt::AlignVCenter) : Qt::AlignCenter);
                if (const auto r = DispositionSaisie::Position(nom, 0, true))
                    e->setGeometry(Px(r->left(), f), Px(r->top(), f), Px(r->width(), f), Px(r->height(), f));
                if (role != Role(0)) {
                    e->setCursor(Qt::PointingHandCursor);
                    Surveiller(*c, e, role, l);
                }
                return e;
            };
            c->LibNouveau[size_t(l)] = etiquette(QStringLiteral("LibNouveau"), kRoleNouveau);
            c->LibOld[size_t(l)] = etiquette(QStringLiteral("LibOld"), kRoleAncien);
            c->LibOuvrir[size_t(l)] = etiquette(QStringLiteral("LibOuvrir"), kRoleOuvrir);
            c->LibSauverSous[size_t(l)] = etiquette(QStringLiteral("LibSauverSous"), kRoleSauverSous);
            c->LibFic[size_t(l)] = etiquette(QStringLiteral("LibFic"), Role(0));
            // A long text continues on further lines instead of being cut off at the label's
            // width.
            c->LibFic[size_t(l)]->setWordWrap(true);
        }
    }
    // The picture.
    c->Image1 = new QLabel(&f);
    c->Image1->setObjectName(QStringLiteral("Image1"));
    // 720 twips are 48 pixels at 96 dpi.
    const int cote = Px(720, f);
    c->Image1->setFixedSize(cote, cote);
    c->Image1->setPixmap(ImagePalette(cote));
    c->Image1->setCursor(Qt::PointingHandCursor);
    // The level 0 is only a filler here, as the filter's case for the picture does not use it.
    Surveiller(*c, c->Image1, kRoleImage, 0);
    // Captions and tool tips.
    const bool bulles = ServicesMenusSaisie.InfoBullesActives ? ServicesMenusSaisie.InfoBullesActives() : true;
    // Holds one text per control name, applied to the three levels in turn; names that the current
    // form does not have resolve to null and are skipped.
    const LibellesSaisie champs = S0A::LibellerChampsSaisie(simplifiee, bulles);
    for (int l = 0; l < 3; ++l)
        for (auto it = champs.begin(); it != champs.end(); ++it) Libeller(Controle(f, *c, it.key(), l), it.value());
    const LibellesSaisie forme = S0A::LibellerFormSaisie(simplifiee);
    for (auto it = forme.begin(); it != forme.end(); ++it) {
        // The keys are of three kinds: the window itself, the level buttons, whose text is
        // repeated in the three columns, and the controls shared by the levels.
        if (it.key() == QLatin1String("Form")) f.setWindowTitle(it.value().legende);
        else if (it.key().startsWith(QLatin1String("CmdIni")))
            for (int l = 0; l < 3; ++l) Libeller(Controle(f, *c, it.key(), l), it.value());
        else Libeller(ControlePartage(f, *c, it.key()), it.value());
    }
    if (!simplifiee && bulles) {
        // The full form's place boxes: country, time regime and town.
        for (int l = 0; l < 3; ++l) {
            f.TxtPays[size_t(l)]->setToolTip(Ressources::TexteMenu(2192, 0));
            f.TxtZon[size_t(l)]->setToolTip(Ressources::TexteMenu(4719, 0));
            f.TxtVil[size_t(l)]->setToolTip(Ressources::TexteMenu(2231, 0));
        }
    }
    if (simplifiee && bulles) {
        // The place labels and the boxes over them point at the button that chooses their place:
        // a label under its box shows no tool tip of its own, so the box carries it too.
        for (int l = 0; l < 3; ++l) {
            // The length of LblPays stands for the three label lists, so LblPays, LblZon and
            // lblVil have to be filled together.
            const bool etiquettes = l < int(f.LblPays.size());
            const std::tuple<QWidget*, QWidget*, QPushButton*> places[3] = {
                {f.TxtPays[size_t(l)], etiquettes ? f.LblPays[size_t(l)] : nullptr, f.CmdPay[size_t(l)]},
                {f.TxtZon[size_t(l)], etiquettes ? f.LblZon[size_t(l)] : nullptr, f.CmdZon[size_t(l)]},
                {f.TxtVil[size_t(l)], etiquettes ? f.lblVil[size_t(l)] : nullptr, f.CmdVil[size_t(l)]}};
            for (const auto& [boite, etiquette, bouton] : places) {
                // Reads the caption off the button, so this has to come after the captions were
                // set. The cleaned caption replaces the marker "|1" in the text.
                const QString bulle = Ressources::TexteParametres(
                    4802, QStringList{QStringLiteral("|1"), Ressources::NettoyerLibelle(bouton->text())});
                boite->setToolTip(bulle);
                if (etiquette) etiquette->setToolTip(bulle);
            }
        }
    }
    if (simplifiee) {
        // "Réafficher ..." is sized to its caption about its designed centre.
        for (QLabel* o : c->LibOld) {
            // Keeps the centre while the width changes: a label at 100 with width 80 has its
            // centre at 140, and a text of 56 pixels gives a width of 60 and a new left edge of
            // 110.
            const int largeur = o->fontMetrics().horizontalAdvance(o->text()) + 4;
            const int centre = o->x() + o->width() / 2;
            o->setGeometry(centre - largeur / 2, o->y(), largeur, o->height());
        }
    }
    if (!simplifiee) {
        // The check boxes as wide as their captions, plus 500 twips; CasVil under the town button.
        for (int l = 0; l < 3; ++l) {
            for (QCheckBox* k : {f.CasVil[size_t(l)], f.CasDutAuto[size_t(l)]}) {
                // The extra 500 twips, about 33 pixels at 96 dpi, leave room for the box drawn
                // beside the text.
                const int largeur = k->fontMetrics().horizontalAdvance(k->text()) + Px(500, f);
                k->resize(largeur, k->height());
            }
            f.CasVil[size_t(l)]->move(f.CmdVil[size_t(l)]->x(), f.CasVil[size_t(l)]->y());
        }
    }
    // Comes last so that it also clears tool tips set by the steps above. findChildren searches at
    // any depth, so the controls inside the columns are reached as well.
    if (!bulles) {
        // With tool tips off, the boxes, buttons and labels keep none (the picture keeps its own).
        for (QWidget* w : f.findChildren<QWidget*>()) {
            if (w == c->Image1) continue;
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) ||
                qobject_cast<QTextEdit*>(w))
                w->setToolTip(QString());
        }
    }
    return c;
}

// Expects the form to have just laid out its controls at their base positions: the buttons' tops
// and the form's height are increased by HautBarre at each call, so a second call without a new
// layout would shift them again.
void Rafraichir(FenetreSaisie& f, ControlesMenusSaisie& c)
{
    const bool simplifiee = f.simplifiee();
    // Menus.
    for (int m = 0; m < kNombreMenusSaisie; ++m) {
        QMenu* menu = c.Menus[size_t(m)];
        if (!menu) continue;
        const EtatMenuSaisieBarre& etat = MenusFormSaisie.menus[size_t(m)];
        menu->menuAction()->setVisible(etat.visible);
        // The actions are created once while the model may change afterwards, so the loop stops at
        // the shorter of the two lists.
        for (size_t i = 0; i < etat.elements.size() && i < c.Elements[size_t(m)].size(); ++i) {
            QAction* a = c.Elements[size_t(m)][i];
            const EtatElementMenuSaisie& x = etat.elements[i];
            a->setVisible(x.visible);
            // For the first three entries of Choix this mark is replaced just below by the
            // calendar flag of the level.
            if (a->isCheckable()) a->setChecked(x.coche);
        }
    }
    // Julian calendar marks of the levels.
    if (!simplifiee && c.Menus[size_t(MenuSaisie::Choix)])
        for (size_t l = 0; l < 3 && l < c.Elements[size_t(MenuSaisie::Choix)].size(); ++l)
            c.Elements[size_t(MenuSaisie::Choix)][l]->setChecked(FormulaireSaisie.Niveaux[l].Julien);
    // Every control stands below the menu bar.
    c.Barre->setGeometry(0, 0, f.width(), c.HautBarre);
    // isHidden tells whether the column itself was hidden; isVisible would also be false as long
    // as the form is not shown, and the columns would then stay under the bar.
    for (int l = 0; l < 3; ++l)
        if (QWidget* col = f.Colonne(l); !col->isHidden()) col->move(col->x(), c.HautBarre);
    // These controls are moved by an offset from where the layout put them, whereas the columns
    // above get a fixed top.
    for (QWidget* w : {static_cast<QWidget*>(f.CmdOk[0]), static_cast<QWidget*>(f.CmdOk[1]),
                       static_cast<QWidget*>(f.CmdOk[2]), static_cast<QWidget*>(f.CmdCan),
                       static_cast<QWidget*>(f.CmdAid), static_cast<QWidget*>(f.CmdSimpl),
                       static_cast<QWidget*>(f.Cmd3Niveaux), static_cast<QWidget*>(f.NewFen)})
        w->move(w->x(), w->y() + c.HautBarre);
    // Adds the bar's height so that the lowest controls, moved down by as much, still fit in the
    // window.
    f.setFixedSize(f.width(), f.height() + c.HautBarre);
    // Worked out anew from the designed place in twips, so repeated refreshes do not add up.
    c.Image1->move(Px(f.PlaceImage.left(), f), c.HautBarre + Px(f.PlaceImage.top(), f));
    // Level buttons, labels and the message box.
    for (int l = 0; l < 3; ++l) {
        const size_t i = size_t(l);
        const bool colonne = !f.Colonne(l)->isHidden();
        const EnregNiveauSaisie& e = NiveauxSaisie.Niveaux[i];
        // When only a place is being entered, level 0 shows neither its level buttons nor its file
        // commands.
        const bool lieuSeul = l == 0 && FormulaireSaisie.LieuSeul;
        for (int b = 0; b < 5; ++b) {
            QPushButton* bouton = c.CmdIni[i][size_t(b)];
            bouton->setVisible(colonne && !lieuSeul && MenusFormSaisie.boutons[i][size_t(b)]);
            // The model also gives the top of the button in twips; the horizontal position set by
            // Construire stays.
            bouton->move(bouton->x(), Px(MenusFormSaisie.hauts[i][size_t(b)], f));
        }
        if (simplifiee) {
            // The file commands need a visible column and a level tied to a file, that is, a
            // Fichier other than zero.
            const bool fichier = colonne && !lieuSeul && e.Fichier != 0;
            for (QLabel* x : {c.LibNouveau[i], c.LibOld[i], c.LibOuvrir[i], c.LibSauverSous[i], c.LibFic[i]})
                x->setVisible(fichier);
            // In the simplified form the labels take over the role of this button.
            f.CmdFichier[i]->setVisible(false);
        }
        if (!FormulaireSaisie.Niveaux[i].CheminFichier.isEmpty()) {
            const QString bulle = S0A::InfoBulleNomFichier(int16_t(l));
            if (!bulle.isEmpty()) f.CmdNom[i]->setToolTip(bulle);
        }
        f.CmdSuite[i]->setText(S0A::LegendeSuite(int16_t(l)));
        // The box lies over the notes while in view; a level without notes shows it always.
        const bool suite = !f.CmdSuite[i]->isHidden();
        // With the CmdSuite button shown, BoiteMessagesVisible decides; without it the notes show
        // whenever their column does.
        f.Notes[i]->setVisible(colonne && (!suite || BoiteMessagesVisible[i]));
        // Raising puts the notes above the sibling controls that they overlap.
        if (f.Notes[i]->isVisible()) f.Notes[i]->raise();
    }
    // The colour style.
    const QString fond =
        QStringLiteral("FenetreSaisie { background: %1; }").arg(Couleur(StylesFormSaisie.fondForme).name());
    // Setting a style sheet makes Qt restyle the whole widget tree, so it is done only when the
    // colour has changed. The selector names the form's class, which keeps the background from
    // spreading to the child controls.
    if (f.styleSheet() != fond) f.setStyleSheet(fond);
    for (int l = 0; l < 3; ++l) {
        if (f.Colonne(l)->isHidden()) continue;
        // The settings are applied in list order, so a later one wins over an earlier one for the
        // same property.
        for (const ReglageStyle& r : StylesFormSaisie.niveaux[size_t(l)]) {
            QWidget* w = Controle(f, c, r.controle, l);
            // A style sheet takes precedence over the palette, so it must be emptied before
            // Appliquer sets palette colours.
            if (r.controle == QLatin1String("EtiDUT") && w) {
                // The offset label's own look (by its offset kind) gives way to the style's.
                w->setStyleSheet(QString());
            }
            Appliquer(w, r);
        }
    }
}

// Gives the menu commands a way to the exchange window through a function object, so the model
// does not depend on the window's class. The function captures nothing and therefore is not bound
// to one form.
void Installer()
{
    ServicesMenusSaisie.EchangerFichiers = [](const QString& f0, const QString& f1) {
        return EchangeCartes::Echanger(f0, f1);
    };
}

}  // namespace MenusFenetreSaisie

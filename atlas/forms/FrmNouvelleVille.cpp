/*
 * Runs the modal dialog that takes a town's name, longitude and latitude, each coordinate being
 * held in three text fields paired with scroll bars. Saisir builds the dialog and runs it;
 * Form_Load fills it from the tags of the entry form, and from then on each field and its bar
 * mirror each other behind one shared guard flag. A field is checked when it loses the focus.
 * Every way out goes through Fermer, which on acceptance hands the values to the callbacks of
 * servicesAtlas and servicesSaisie and records the outcome in the global DialogueAnnule that
 * Saisir reads back.
 */
#include "atlas/forms/FrmNouvelleVille.h"

#include "atlas/Atlas.h"
#include "atlas/AtlasSaisie.h"
#include "atlas/Etendue.h"
#include "atlas/EtatSaisie.h"
#include "atlas/ServicesSaisie.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "core/forms/FCFenetres.h"
#include "options/AideDialogues.h"
#include "options/Options.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

namespace {

QString T(int32_t n) { return Ressources::Texte(n); }

// Degrees (or hours), minutes and seconds of a value, rounded to the second.
void Decomposer(double valeur, int& d, int& m, int& s)
{
    // Rounding happens once, on the total of seconds, so that carries come out right: 1.99999
    // gives 7200 s and thus 2, 0, 0, not 1, 59, 60. The sign is dropped here, as the E/W and N/S
    // buttons hold it.
    const long total = std::lround(std::fabs(valeur) * 3600.0);
    d = static_cast<int>(total / 3600);
    m = static_cast<int>((total / 60) % 60);
    s = static_cast<int>(total % 60);
}

constexpr int kHelpContext = 2078;

}  // namespace

NewVille::NewVille(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    setModal(true);
    EtiTit = new QLabel(this);
    Text1 = new QLineEdit(this);
    // The comma separates the name from the coordinates in the user's town files.
    Text1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^,]*")), Text1));
    ZimSai = new QFrame(this);
    CadLon = new QGroupBox(ZimSai);
    // Radio buttons exclude each other among those with the same parent. The hours/degrees pair
    // needs this frame of its own, or choosing a unit would clear the E/W choice in CadLon.
    CadHrDeg = new QFrame(CadLon);
    CadLat = new QGroupBox(ZimSai);
    QFont gras = font();
    gras.setBold(true);
    ZimSai->setFont(gras);
    for (int i = 0; i < 2; ++i) {
        ChxHM[i] = new QRadioButton(CadHrDeg);
        ChxLEW[i] = new QRadioButton(CadLon);
        ChxNS[i] = new QRadioButton(CadLat);
    }
    // Indexes 0 to 2 are degrees (or hours), minutes and seconds of longitude, 3 to 5 the same for
    // latitude. The other methods rely on this order.
    for (int i = 0; i < 6; ++i) {
        QWidget* cadre = i < 3 ? static_cast<QWidget*>(CadLon) : CadLat;
        Txts[i] = new QLineEdit(cadre);
        Txts[i]->setFont(gras);
        Txts[i]->installEventFilter(this);
        BV1S[i] = new QScrollBar(Qt::Vertical, cadre);
        // The bars hold the negated number, because a vertical bar's value falls towards the top:
        // moving up from -10 to -11 makes the field go from 10 to 11.
        BV1S[i]->setRange(i == 0 ? -180 : i == 3 ? -89 : -59, 0);
        EtiS[i] = new QLabel(cadre);
        connect(Txts[i], &QLineEdit::textChanged, this, [this, i] { ChangerTexte(i); });
        connect(BV1S[i], &QScrollBar::valueChanged, this, [this, i] { ChangerBarre(i); });
    }
    LibExplain = new QPlainTextEdit(this);
    LibExplain->setReadOnly(true);
    LibExplain->setStyleSheet(QStringLiteral("background-color: #FFFFC0;"));
    QFont note = font();
    note.setPointSizeF(9.75);
    LibExplain->setFont(note);
    CmdOK = new QPushButton(this);
    CmdOkEnr = new QPushButton(this);
    CmdCan = new QPushButton(this);
    CmdAid = new QPushButton(this);
    CmdEte = new QPushButton(this);
    CmdSearch = new QPushButton(this);
    CmdOK->setDefault(true);

    // Layout
    auto* grilleLon = new QGridLayout(CadLon);
    auto* hd = new QVBoxLayout(CadHrDeg);
    hd->addWidget(ChxHM[0]);
    hd->addWidget(ChxHM[1]);
    grilleLon->addWidget(CadHrDeg, 0, 0, 2, 1);
    auto* grilleLat = new QGridLayout(CadLat);
    for (int i = 0; i < 6; ++i) {
        QGridLayout* g = i < 3 ? grilleLon : grilleLat;
        // Each field takes two grid columns, text then bar, with its label across both: i = 4
        // gives column 3. Column 0 is left for the unit frame and column 7 for the direction
        // buttons.
        const int c = 1 + (i % 3) * 2;
        g->addWidget(EtiS[i], 0, c, 1, 2);
        g->addWidget(Txts[i], 1, c);
        g->addWidget(BV1S[i], 1, c + 1);
    }
    grilleLon->addWidget(ChxLEW[0], 0, 7);
    grilleLon->addWidget(ChxLEW[1], 1, 7);
    grilleLat->addWidget(ChxNS[0], 0, 7);
    grilleLat->addWidget(ChxNS[1], 1, 7);
    auto* zim = new QVBoxLayout(ZimSai);
    zim->addWidget(EtiTit);
    zim->addWidget(Text1);
    zim->addWidget(CadLon);
    zim->addWidget(CadLat);
    auto* boutons = new QVBoxLayout;
    for (QPushButton* b : {CmdOK, CmdOkEnr, CmdCan, CmdAid, CmdEte, CmdSearch}) boutons->addWidget(b);
    boutons->addStretch();
    auto* haut = new QHBoxLayout;
    haut->addWidget(ZimSai, 1);
    haut->addLayout(boutons);
    auto* tout = new QVBoxLayout(this);
    tout->addLayout(haut);
    tout->addWidget(LibExplain);
    resize(578, 252);   // 8670 x 3780 twips

    connect(ChxHM[0], &QRadioButton::clicked, this, [this] {
        if (!DialogueEnChargement) ChangerUnite();
    });
    connect(ChxHM[1], &QRadioButton::clicked, this, [this] {
        if (!DialogueEnChargement) ChangerUnite();
    });
    connect(CmdOK, &QPushButton::clicked, this, [this] {
        // Saisir compares this tag once the dialog has closed, to set sansEnregistrer.
        Tag = QStringLiteral("NotSave");
        Fermer(false);
    });
    connect(CmdOkEnr, &QPushButton::clicked, this, [this] { Fermer(false); });
    connect(CmdCan, &QPushButton::clicked, this, [this] { Fermer(true); });
    CmdAid->installEventFilter(this);
    connect(CmdEte, &QPushButton::clicked, this, [] {
        const QString pays = servicesSaisie.GetPays ? servicesSaisie.GetPays() : QString();
        if (!pays.isEmpty() && servicesAtlas.AideHeureEtePays) servicesAtlas.AideHeureEtePays(pays);
    });
    connect(CmdSearch, &QPushButton::clicked, this, [this] { Geo::ChercherVillesProches(getLongi(), GetLati()); });
    Form_Load();
}

void NewVille::Form_Load()
{
    // m_chargement holds back the checks on loss of focus and DialogueEnChargement the unit
    // conversion. ChangerTexte is not held back, so the bars follow the texts set below.
    m_chargement = true;
    DialogueEnChargement = true;
    setWindowTitle(T(2078));
    CmdOK->setText(T(1076));
    CmdCan->setText(T(1074));
    CmdAid->setText(T(1201));
    CmdOkEnr->setText(T(2381));
    CmdEte->setText(T(2188));
    CmdEte->setVisible(LangueCourante == 2);
    CmdSearch->setText(T(3501));
    CmdSearch->setVisible(CodeDemarrage == 164);
    EtiTit->setText(T(2385) + SeparateurDeuxPoints);
    CadLon->setTitle(T(1288) + SeparateurDeuxPoints);
    CadLat->setTitle(T(1683) + SeparateurDeuxPoints);
    const int unites[3] = {2383, 2200, 2198};
    for (int i = 0; i < 6; ++i) EtiS[i]->setText(T(unites[i % 3]));
    ChxHM[0]->setText(T(4684));
    ChxHM[1]->setText(T(2190));
    ChxLEW[0]->setText(T(2384));
    ChxLEW[1]->setText(T(1849));
    ChxNS[0]->setText(T(1848));
    ChxNS[1]->setText(T(2382));
    EtiS[5]->setVisible(true);
    Txts[5]->setVisible(true);
    BV1S[5]->setVisible(true);
    LibExplain->setPlainText(T(4610));
    FC::CentrerFenetre(this);

    const bool heures = servicesAtlas.HeuresCochees && servicesAtlas.HeuresCochees();
    // setChecked does not emit clicked, so choosing the unit here converts nothing.
    ChxHM[heures ? 1 : 0]->setChecked(true);
    Text1->setText(servicesSaisie.TexteVille ? servicesSaisie.TexteVille() : QString());

    // Latitude then longitude from the tags of the entry form.
    auto remplir = [this](const QString& tag, QChar plus, QChar moins, float defaut, int premier,
                          std::array<QRadioButton*, 2>& choix) {
        // A tag is the degrees, a direction letter, then two digits each of minutes and seconds:
        // "48N5130" gives pos = 2 and the fields 48, 51 and 30. With an empty tag the fields stay
        // empty and the sign of the default only picks the direction button.
        int pos = tag.indexOf(plus);
        bool negatif = false;
        if (pos < 0) {
            pos = tag.indexOf(moins);
            negatif = pos >= 0;
        }
        if (tag.isEmpty()) negatif = defaut < 0;
        choix[negatif ? 1 : 0]->setChecked(true);
        if (pos >= 0) {
            Txts[premier]->setText(tag.left(pos));
            Txts[premier + 1]->setText(tag.mid(pos + 1, 2));
            Txts[premier + 2]->setText(tag.mid(pos + 3, 2));
        }
    };
    remplir(servicesAtlas.TagLatitude ? servicesAtlas.TagLatitude() : QString(), u'N', u'S', OptSimple[2], 3, ChxNS);
    remplir(servicesAtlas.TagLongitude ? servicesAtlas.TagLongitude() : QString(), u'E', u'W', OptSimple[1], 0, ChxLEW);
    m_chargement = false;
    DialogueEnChargement = false;
}

// Returns degrees, east positive, whichever unit is shown; an empty field counts as 0. The small
// term is added before the factor and the sign, so it moves the result away from zero: 2 h 1 min W
// gives -30.250015. Each call also overwrites LongitudeSaisie, even when made only for a check.
double NewVille::getLongi()
{
    double v =
        Vb::Val(Txts[0]->text()) + Vb::Val(Txts[1]->text()) / 60.0 + Vb::Val(Txts[2]->text()) / 3600.0 + 0.000001;
    if (ChxHM[1]->isChecked()) v *= 15.0;
    if (ChxLEW[1]->isChecked()) v = -v;
    LongitudeSaisie = static_cast<float>(v);
    return v;
}

// Works like getLongi without the unit factor, south being negative, and overwrites LatitudeSaisie
// on each call.
double NewVille::GetLati()
{
    double v =
        Vb::Val(Txts[3]->text()) + Vb::Val(Txts[4]->text()) / 60.0 + Vb::Val(Txts[5]->text()) / 3600.0 + 0.000001;
    if (ChxNS[1]->isChecked()) v = -v;
    LatitudeSaisie = v;
    return v;
}

// Brings the bar to the number typed. A number outside the bar's range is replaced by the bar's
// last value: 200 in the longitude degrees needs -200, below the minimum of -180, so it is refused
// with a beep. The guard stops the signals raised by setText and setValue from re-entering this
// method or ChangerBarre.
void NewVille::ChangerTexte(int i)
{
    if (m_garde) return;
    const int n = Vb::CInt(Vb::Val(Txts[i]->text()));
    m_garde = true;
    if (-n < BV1S[i]->minimum() || -n > BV1S[i]->maximum()) {
        QApplication::beep();
        Txts[i]->setText(QString::number(-BV1S[i]->value()));
    } else {
        BV1S[i]->setValue(-n);
    }
    m_garde = false;
}

void NewVille::ChangerBarre(int i)
{
    if (m_garde) return;
    m_garde = true;
    Txts[i]->setText(QString::number(-BV1S[i]->value()));
    m_garde = false;
}

// Checks the one field by its own limit, then the whole coordinate, since good fields can add up
// to too much: 12 h 30 min E passes field by field but makes 187.5 degrees.
bool NewVille::ValiderTexte(int i)
{
    const int n = std::abs(Vb::CInt(Vb::Val(Txts[i]->text())));
    bool bon;
    if (i == 0) bon = n <= (ChxHM[1]->isChecked() ? 12 : 180);
    else if (i == 3) bon = n < 90;
    else bon = n >= 0 && n <= 59;
    if (!bon) {
        Messages::Afficher(T(1551), windowTitle());
        Txts[i]->setFocus();
        return false;
    }
    if (i < 3) {
        if (getLongi() > 180.5) {
            Messages::Afficher(T(1553), windowTitle());
            Txts[0]->setFocus();
            return false;
        }
    } else if (GetLati() > 66.5 && (OptInt[1] == 0 || OptInt[1] == 1)) {
        const QString q = T(1552) + T(3001) + u' ' + u'\n' + T(3002);
        // Yes changes OptInt[1] to 5, which makes the condition above false at later checks. No
        // only moves the focus back; the method still returns true.
        if (Messages::Afficher(q, windowTitle(), Messages::Boutons::OuiNon) == Messages::Reponse::Oui) OptInt[1] = 5;
        else Txts[3]->setFocus();
    }
    return true;
}

// Reads the fields as being in the unit just left and rewrites them in the one now checked: 30°
// 15' 0" is 30.25 / 15 = 2.016667 h, or 7260 s, shown as 2, 01, 00. Each setText also moves the
// matching bar through ChangerTexte.
void NewVille::ChangerUnite()
{
    const bool heures = ChxHM[1]->isChecked();
    const double v = Vb::Val(Txts[0]->text()) + Vb::Val(Txts[1]->text()) / 60.0 + Vb::Val(Txts[2]->text()) / 3600.0;
    const double converti = heures ? v / 15.0 : v * 15.0;
    int d, m, s;
    Decomposer(converti, d, m, s);
    Txts[0]->setText(QString::number(d));
    Txts[1]->setText(QStringLiteral("%1").arg(m, 2, 10, QChar(u'0')));
    Txts[2]->setText(QStringLiteral("%1").arg(s, 2, 10, QChar(u'0')));
    EtiS[0]->setText(T(heures ? 2201 : 2386));
}

bool NewVille::Fermer(bool annule)
{
    // Once the dialog is hidden, a further call must not send the values a second time.
    if (isHidden()) return true;
    DialogueAnnule = annule;
    if (!annule) {
        // An empty name keeps the dialog open, and nothing has been passed to the callbacks yet.
        if (Text1->text().trimmed().isEmpty()) {
            Messages::Afficher(T(1550), windowTitle());
            Text1->setFocus();
            return false;
        }
        if (servicesAtlas.SetHeuresCochees) servicesAtlas.SetHeuresCochees(ChxHM[1]->isChecked());
        if (servicesAtlas.SetTexteVille) servicesAtlas.SetTexteVille(Text1->text().trimmed());
        const double lat = GetLati();
        const double lon = getLongi();
        if (servicesSaisie.AfficherCoordonnee) {
            servicesSaisie.AfficherCoordonnee(1, lat);
            servicesSaisie.AfficherCoordonnee(2, lon);
        }
    }
    done(annule ? QDialog::Rejected : QDialog::Accepted);
    hide();
    return true;
}

// Qt calls this for Escape and for the window's close box; routing it through Fermer makes sure
// DialogueAnnule is set there too.
void NewVille::reject() { Fermer(true); }

// Blocks until the dialog closes. The dialog is only hidden by then, so its fields can still be
// read. ville is filled even after a cancel, so callers must test the result first.
bool NewVille::Saisir(QWidget* parent, QString& ville, bool& sansEnregistrer)
{
    NewVille dialogue(parent);
    dialogue.exec();
    ville = dialogue.Text1->text().trimmed();
    sansEnregistrer = dialogue.Tag == QLatin1String("NotSave");
    return !DialogueAnnule;
}

bool NewVille::eventFilter(QObject* objet, QEvent* evenement)
{
    for (int i = 0; i < 6; ++i) {
        if (objet != Txts[i]) continue;
        if (evenement->type() == QEvent::FocusIn) Txts[i]->setSelection(0, 4);
        else if (evenement->type() == QEvent::FocusOut && !m_chargement && isVisible()) ValiderTexte(i);
    }
    // The press is caught here because the clicked signal does not tell which mouse button was
    // used, and the help call needs to know whether it was the right one.
    if (objet == CmdAid && evenement->type() == QEvent::MouseButtonPress && servicesAtlas.AfficherAide) {
        const auto* souris = static_cast<QMouseEvent*>(evenement);
        servicesAtlas.AfficherAide(kHelpContext, souris->button() == Qt::RightButton);
    }
    return QDialog::eventFilter(objet, evenement);
}

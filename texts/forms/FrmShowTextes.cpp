#include "texts/forms/FrmShowTextes.h"

#include "core/CartesSlots.h"
#include "core/CatalogueCommandes.h"
#include "core/Commandes.h"
#include "core/FenetreTexteActive.h"
#include "core/LigneCommande.h"
#include "core/Restaurer.h"
#include "core/Ressources.h"
#include "core/MiseEnForme.h"
#include "charts/LibellesSaisie.h"
#include "core/forms/DialoguesCommuns.h"
#include "core/forms/FontesApplication.h"
#include "core/forms/ZoneMdi.h"
#include "texts/Abreviations.h"
#include "texts/Rtf.h"
#include "options/Options.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/LangueTextesDepart.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QHBoxLayout>
#include <QLabel>
#include "options/BoucleOptions.h"

#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// FenetresTextes: the window of each family, and whether it is open (loaded, not cancelled).
std::array<QPointer<FrmShowTextes>, FrmShowTextes::kFamilles> g_fenetres;
std::array<bool, FrmShowTextes::kFamilles> g_ouvertes{};
QPointer<FrmShowTextes> g_derniere;
// The text being made was asked by a right press of OK under start code 366.
bool g_clefsEnTableau = false;

bool FamilleValide(int16_t f) { return f >= 0 && f < FrmShowTextes::kFamilles; }

// The least width of the choice column (pixels).
constexpr int kLargeurColonne = 236;

}  // namespace

FrmShowTextes* FrmShowTextes::Fenetre(int16_t famille, bool creer)
{
    if (!FamilleValide(famille)) return nullptr;
    auto& f = g_fenetres[size_t(famille)];
    if (!f && creer) f = new FrmShowTextes(famille, FenetreParenteDialogue());
    return f;
}

void FrmShowTextes::Decharger(int16_t famille)
{
    if (!FamilleValide(famille)) return;
    if (FrmShowTextes* f = g_fenetres[size_t(famille)]) {
        g_fenetres[size_t(famille)] = nullptr;
        g_ouvertes[size_t(famille)] = false;
        f->hide();
        delete f;
    }
}

FrmShowTextes* FrmShowTextes::Derniere() { return g_derniere; }

bool FrmShowTextes::ClefsEnTableau() { return g_clefsEnTableau && CodeDemarrage == 366; }

bool FrmShowTextes::Ouverte(int16_t famille) { return FamilleValide(famille) && g_ouvertes[size_t(famille)]; }

FrmShowTextes::FrmShowTextes(int16_t famille, QWidget* parent) : QDialog(parent), m_famille(famille)
{
    setObjectName(QStringLiteral("FrmShowTextes%1").arg(famille));
    setProperty("famille", int(famille));
    setModal(false);
    setSizeGripEnabled(true);
    if (FamilleValide(famille)) g_ouvertes[size_t(famille)] = true;

    // The data line of the text's charts, on a yellow ground.
    LibDonnees1 = new QLabel(this);
    LibDonnees1->setObjectName(QStringLiteral("LibDonnees1"));
    LibDonnees1->setAutoFillBackground(true);
    LibDonnees1->setStyleSheet(QStringLiteral("QLabel { background-color: #ffff80; padding: 2px; }"));
    LibDonnees1->setWordWrap(true);

    CmdSaisie = new QPushButton(Ressources::Texte(2184), this);
    CmdSaisie->setObjectName(QStringLiteral("CmdSaisie"));
    connect(CmdSaisie, &QPushButton::clicked, this, &FrmShowTextes::SaisirDonnees);
    auto* entete = new QHBoxLayout;
    entete->addWidget(LibDonnees1, 1);
    entete->addWidget(CmdSaisie);

    TxtLib = new QTextBrowser(this);
    TxtLib->setObjectName(QStringLiteral("TxtLib"));
    TxtLib->setReadOnly(true);
    TxtLib->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TxtLib, &QWidget::customContextMenuRequested, this, [this] { emit ClicDroitTexte(); });

    CmdOk = new QPushButton(QStringLiteral("OK"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setDefault(true);
    connect(CmdOk, &QPushButton::clicked, this, [this] {
        if (ChoixVisible()) emit Generer();
        else Annuler();
    });
    // The right button on OK: the keys of the text in a table (start code 366, see eventFilter).
    CmdOk->installEventFilter(this);
    // "&Quitter": text 3499 carries its own mnemonic mark.
    const QString quitter = Ressources::Texte(3499);
    CmdCan = new QPushButton(quitter.startsWith(u'&') ? quitter : u'&' + quitter, this);
    CmdCan->setObjectName(QStringLiteral("CmdCan"));
    connect(CmdCan, &QPushButton::clicked, this, &FrmShowTextes::reject);
    CmdAid = new QPushButton(Ressources::Texte(1201), this);
    CmdAid->setObjectName(QStringLiteral("CmdAid"));
    CmdAid->setAutoDefault(false);
    // Enabled once the program shows help (see AideDemandee's receivers).
    CmdAid->setEnabled(false);
    connect(CmdAid, &QPushButton::clicked, this, [this] { emit AideDemandee(false); });
    CmdAid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(CmdAid, &QWidget::customContextMenuRequested, this, [this] { emit AideDemandee(true); });
    CmdPrint = new QPushButton(u'&' + Ressources::Texte(2042), this);
    CmdPrint->setObjectName(QStringLiteral("CmdPrint"));
    connect(CmdPrint, &QPushButton::clicked, this, &FrmShowTextes::Imprimer);
    CmdWordPad = new QPushButton(Ressources::Texte(8837), this);
    CmdWordPad->setObjectName(QStringLiteral("CmdWordPad"));
    connect(CmdWordPad, &QPushButton::clicked, this, &FrmShowTextes::Exporter);
    CmdeMail = new QPushButton(Ressources::Texte(8838), this);
    CmdeMail->setObjectName(QStringLiteral("CmdeMail"));
    connect(CmdeMail, &QPushButton::clicked, this, &FrmShowTextes::EnvoyerEmail);
    for (QPushButton* b : {CmdPrint, CmdWordPad, CmdeMail}) b->setEnabled(false);
    CliqSurOk = new QLabel(this);
    CliqSurOk->setObjectName(QStringLiteral("CliqSurOk"));
    CliqSurOk->setText(Ressources::Texte(2371));
    CliqSurOk->setStyleSheet(QStringLiteral("QLabel { background-color: #ffff80; }"));
    CliqSurOk->hide();
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(CmdOk);
    boutons->addWidget(CliqSurOk);
    boutons->addWidget(CmdCan);
    boutons->addWidget(CmdAid);
    boutons->addStretch();
    boutons->addWidget(CmdPrint);
    boutons->addWidget(CmdWordPad);
    boutons->addWidget(CmdeMail);

    // The menus: the module's source opened for editing (F7); the Init menu ticks (F2) or clears
    // (F3) the boxes of the panel.
    Menus = new QMenuBar(this);
    Menus->setObjectName(QStringLiteral("MenusTextes"));
    menEdi = Menus->addAction(Ressources::Texte(4956));
    menEdi->setObjectName(QStringLiteral("menEdi"));
    menEdi->setShortcut(QKeySequence(Qt::Key_F7));
    connect(menEdi, &QAction::triggered, this, &FrmShowTextes::ModifierModule);
    // The interpretation-text options (a page of the options dialogs, shown by its name).
    QMenu* options = Menus->addMenu(Ressources::Texte(3603));
    options->setObjectName(QStringLiteral("MenOptions"));
    menOptTextes = options->addAction(Ressources::Texte(4036));
    menOptTextes->setObjectName(QStringLiteral("menOptTextes"));
    menOptTextes->setEnabled(GestionOptions::DialogueNommeDisponible(QStringLiteral("FrmOptTextes")));
    // Accepted, the options may have chosen another Black Moon: its box takes that one's name.
    connect(menOptTextes, &QAction::triggered, this, [this] {
        const bool montre = GestionOptions::AfficherDialogueNomme(QStringLiteral("FrmOptTextes"));
        if (montre && !DialogueAnnule) RenommerLuneNoire();
    });
    QMenu* init = Menus->addMenu(Ressources::Texte(4456));
    init->setObjectName(QStringLiteral("MenIni1"));
    MenIni[0] = init->addAction(Ressources::Texte(4611));
    MenIni[0]->setShortcut(QKeySequence(Qt::Key_F2));
    MenIni[1] = init->addAction(Ressources::Texte(4612));
    MenIni[1]->setShortcut(QKeySequence(Qt::Key_F3));
    for (int i = 0; i < 2; ++i) {
        MenIni[i]->setObjectName(QStringLiteral("MenIni%1").arg(i));
        connect(MenIni[i], &QAction::triggered, this, [this, i] { InitialiserCases(i == 0); });
    }

    // The choice panel, in a scrolled column of 3240 twips (216 pixels).
    // The panel of the program's own texts and of the user's is captioned with whose texts they are.
    CadVelmor = new QGroupBox;
    CadVelmor->setObjectName(QStringLiteral("CadVelmor"));
    CadVelmor->installEventFilter(this);
    DefinirLegendeCadre(QString());
    auto* colonne = new QVBoxLayout(CadVelmor);
    // The language frame at the top of the panel, filled by DefinirLangues; then the caption of
    // the boxes.
    auto* langues = new QGroupBox(Ressources::Texte(4295) + S0A::DeuxPointsLangue(), CadVelmor);
    langues->setObjectName(QStringLiteral("CadLangue"));
    new QVBoxLayout(langues);
    langues->hide();
    CadLangue = langues;
    colonne->addWidget(CadLangue);
    LibQor = new QLabel(CadVelmor);
    LibQor->setObjectName(QStringLiteral("LibQor"));
    LibQor->setWordWrap(true);
    LibQor->setAlignment(Qt::AlignCenter);
    LibQor->setFrameShape(QFrame::Box);
    LibQor->installEventFilter(this);
    TxtLib->installEventFilter(this);
    colonne->addWidget(LibQor);
    CmdMoins1R = new QPushButton(Ressources::Texte(4767), CadVelmor);
    CmdMoins1R->setObjectName(QStringLiteral("CmdMoins1R"));
    CmdPlus1R = new QPushButton(Ressources::Texte(4766), CadVelmor);
    CmdPlus1R->setObjectName(QStringLiteral("CmdPlus1R"));
    for (QWidget* w : {static_cast<QWidget*>(CmdMoins1R), static_cast<QWidget*>(CmdPlus1R)}) {
        colonne->addWidget(w);
        w->hide();
    }
    connect(CmdMoins1R, &QPushButton::clicked, this, [this] {
        CliqSurOk->show();
        emit DeplacerRevolution(-1);
    });
    connect(CmdPlus1R, &QPushButton::clicked, this, [this] {
        CliqSurOk->show();
        emit DeplacerRevolution(1);
    });
    colonne->addStretch();
    auto* defilement = new QScrollArea(this);
    defilement->setObjectName(QStringLiteral("DefilementChoix"));
    defilement->setWidget(CadVelmor);
    defilement->setWidgetResizable(true);
    defilement->setFixedWidth(kLargeurColonne);
    defilement->hide();
    LibCopyright = new QLabel(this);
    LibCopyright->setObjectName(QStringLiteral("LibCopyright"));
    LibCopyright2 = new QLabel(this);
    LibCopyright2->setObjectName(QStringLiteral("LibCopyright2"));
    for (QLabel* c : {LibCopyright, LibCopyright2}) {
        c->setWordWrap(true);
        c->setFixedWidth(kLargeurColonne);
        c->hide();
    }
    // The dominant-method frame (text 1043) over the panel, for the dominants text.
    auto* forces = new QGroupBox(Ressources::Texte(1043), this);
    forces->setObjectName(QStringLiteral("CadForces"));
    CmbForces = new QComboBox(forces);
    CmbForces->setObjectName(QStringLiteral("CmbForces"));
    (new QVBoxLayout(forces))->addWidget(CmbForces);
    forces->setFixedWidth(kLargeurColonne);
    forces->hide();
    CadForces = forces;
    connect(CmbForces, &QComboBox::activated, this, [this](int i) {
        CliqSurOk->show();
        emit MethodeForcesChoisie(CmbForces->itemData(i).toInt());
    });
    auto* gauche = new QVBoxLayout;
    gauche->addWidget(CadForces);
    gauche->addWidget(defilement, 1);
    gauche->addWidget(LibCopyright);
    gauche->addWidget(LibCopyright2);
    auto* haut = new QHBoxLayout;
    haut->addLayout(gauche);
    haut->addWidget(TxtLib, 1);
    auto* l = new QVBoxLayout(this);
    l->setMenuBar(Menus);
    l->addLayout(entete);
    l->addLayout(haut, 1);
    l->addLayout(boutons);
    resize(640, 460);
    MajContexteAide();
}

FrmShowTextes::~FrmShowTextes()
{
    if (FenetreTexteActive == this) FenetreTexteActive = nullptr;
    if (FamilleValide(m_famille) && g_fenetres[size_t(m_famille)] == this) {
        g_fenetres[size_t(m_famille)] = nullptr;
        g_ouvertes[size_t(m_famille)] = false;
    }
}

void FrmShowTextes::MontrerTexte(const QString& titre, const QString& rtf)
{
    if (FamilleValide(m_famille)) g_ouvertes[size_t(m_famille)] = true;
    g_derniere = this;
    setWindowTitle(titre);
    GestionRTF::RtfVersDocument(rtf, *TxtLib->document());
    // The text is read from its beginning: the cursor and the view at its first line.
    TxtLib->moveCursor(QTextCursor::Start);
    TxtLib->ensureCursorVisible();
    CliqSurOk->hide();
    // The text matches the charts as they are now.
    JourTheme0Memo = JourJulienSlot[0];
    JourTheme1Memo = JourJulienSlot[1];
    for (QPushButton* b : {CmdPrint, CmdWordPad, CmdeMail}) b->setEnabled(true);
    MajContexteAide();
    show();
    raise();
    if (TxtLib->isVisible()) TxtLib->setFocus();
}

void FrmShowTextes::DefinirLangues(const std::vector<int16_t>& langues, int16_t choisie, int16_t courante)
{
    for (QRadioButton* b : CadLangue->findChildren<QRadioButton*>()) delete b;
    static const char* const kNoms[] = {"Fran\u00e7ais", "English", "Italiano", "Espa\u00f1ol", "German"};
    QRadioButton* aChoisir = nullptr;
    for (size_t k = 0; k < langues.size(); ++k) {
        const int16_t l = langues[k];
        if (l < 1 || l > 5) continue;
        auto* b = new QRadioButton(QString::fromUtf8(kNoms[l - 1]), CadLangue);
        b->setObjectName(QStringLiteral("ChxLng%1").arg(k));
        b->setProperty("langue", int(l));
        CadLangue->layout()->addWidget(b);
        // Another language waits for OK; the midpoint report has no OK: the language clicked is
        // kept at once for the next report.
        connect(b, &QRadioButton::toggled, CliqSurOk, [this](bool c) {
            if (c && !ModeMiPoints()) CliqSurOk->show();
        });
        connect(b, &QRadioButton::clicked, this, [this] {
            if (CommandeCarte == 413 || CommandeTexte == 413) MemoriserLangueTextes();
        });
        // The chosen language's button, else the first one.
        if (!aChoisir || l == choisie) aChoisir = b;
    }
    const bool visible = langues.size() > 1 || (langues.size() == 1 && langues.front() != courante);
    CadLangue->setVisible(visible);
    if (aChoisir) {
        const QSignalBlocker garde(aChoisir);
        aChoisir->setChecked(true);
    }
}

int16_t FrmShowTextes::LangueChoisie() const
{
    if (CadLangue->isHidden()) return 0;
    for (const QRadioButton* b : CadLangue->findChildren<QRadioButton*>())
        if (b->isChecked()) return int16_t(b->property("langue").toInt());
    return 0;
}

void FrmShowTextes::DefinirLegendeCadre(const QString& ligne)
{
    auto* cadre = static_cast<QGroupBox*>(CadVelmor);
    if (!ligne.isEmpty()) cadre->setTitle(ligne);
    else if (m_famille == 1 || m_famille == 2) cadre->setTitle(Ressources::Texte(m_famille == 1 ? 4089 : 4088));
    else cadre->setTitle(QString());
    // Only the caption is bold: a style sheet's font does not pass to the boxes inside.
    cadre->setStyleSheet(ligne.isEmpty() ? QString() : QStringLiteral("QGroupBox#CadVelmor { font-weight: bold; }"));
}

QString FrmShowTextes::LegendeCadre() const { return static_cast<const QGroupBox*>(CadVelmor)->title(); }

void FrmShowTextes::DefinirCredit(const QString& credit)
{
    LibCopyright->setVisible(!credit.isEmpty());
    LibCopyright->setText(
        Ressources::TexteParametres(4497, {QStringLiteral("|1"), credit, QStringLiteral("|2"), QStringLiteral("\n")}));
    LibCopyright2->setVisible(!credit.isEmpty() && m_famille == 6);
    LibCopyright2->setText(u'(' + Ressources::Texte(4808) + u')');
}

void FrmShowTextes::DefinirChoix(const QString& legende, const ChoixTextes::Liste& liste)
{
    auto* colonne = static_cast<QVBoxLayout*>(CadVelmor->layout());
    for (QCheckBox* c : QorChk) delete c;
    QorChk.clear();
    for (QHBoxLayout* r : m_rangees) {
        colonne->removeItem(r);
        delete r;
    }
    m_rangees.clear();
    for (QLabel* t : m_titres) delete t;
    m_titres.clear();
    m_liste = liste;
    LibQor->setText(legende);
    LibQor->setVisible(!legende.isEmpty());
    // The caption ticks or clears the points (SelectionRapide): its tip says so in the families
    // whose panels list points or parts to take or leave together.
    const bool bascule = m_famille == 1 || m_famille == 2 || m_famille == 3 || m_famille == 5 || m_famille == 6 ||
                         m_famille == 9;
    LibQor->setToolTip(bascule ? Ressources::Texte(4504) : QString());
    CliqSurOk->hide();
    int rang = colonne->indexOf(LibQor) + 1;
    for (const ChoixTextes::Case& c : liste.cases) {
        if (!c.titre.isEmpty() && !c.cachee) {
            auto* titre = new QLabel(c.titre, CadVelmor);
            titre->setObjectName(QStringLiteral("TitreQorChk%1").arg(c.position));
            titre->setStyleSheet(QStringLiteral("QLabel { margin-top: 6px; }"));
            colonne->insertWidget(rang++, titre);
            m_titres.push_back(titre);
        }
        auto* boite = new QCheckBox(c.libelle, CadVelmor);
        boite->setObjectName(QStringLiteral("QorChk%1").arg(c.position));
        boite->setChecked(c.cochee);
        boite->setEnabled(c.active);
        boite->setVisible(!c.cachee);
        // Indented boxes 300 twips (20 pixels) in; lowered and tall ones a little apart.
        const int gauche = c.retrait ? 20 : 0, marge = (c.abaissee || c.haute) ? 6 : 0;
        if (gauche || marge)
            boite->setStyleSheet(
                QStringLiteral("QCheckBox { margin-left: %1px; margin-top: %2px; }").arg(gauche).arg(marge));
        // A changed choice waits for OK.
        connect(boite, &QCheckBox::toggled, CliqSurOk, &QWidget::show);
        if (c.colonne == 1 && !QorChk.empty() && colonne->indexOf(QorChk.back()) >= 0) {
            // Beside the box before it: the two share a row.
            QCheckBox* avant = QorChk.back();
            const int i = colonne->indexOf(avant);
            colonne->removeWidget(avant);
            auto* rangee = new QHBoxLayout;
            rangee->setContentsMargins(0, 0, 0, 0);
            rangee->addWidget(avant, 1);
            rangee->addWidget(boite, 1);
            colonne->insertLayout(i, rangee);
            m_rangees.push_back(rangee);
        } else {
            colonne->insertWidget(rang++, boite);
        }
        QorChk.push_back(boite);
    }
    // The window's place on the screen the first time (the midpoint report's is placed by its
    // mode).
    if (!m_placee && !ModeMiPoints()) {
        m_placee = true;
        if (const QScreen* ecran = screen()) setGeometry(GeometrieTexte(ecran->availableGeometry()));
    }
    if (auto* d = findChild<QScrollArea*>(QStringLiteral("DefilementChoix"))) d->show();
    AjusterColonne();
}

void FrmShowTextes::AjusterColonne()
{
    auto* d = findChild<QScrollArea*>(QStringLiteral("DefilementChoix"));
    if (!d) return;
    // The column as wide as its widest box, so that every caption reads whole without a side
    // scroll (at least 3540 twips, at most half the window).
    const int cadre = 2 * d->frameWidth() + d->verticalScrollBar()->sizeHint().width();
    const int voulue = std::clamp(CadVelmor->minimumSizeHint().width() + cadre, kLargeurColonne,
                                  std::max(kLargeurColonne, width() / 2));
    if (d->width() == voulue) return;
    for (QWidget* w : {static_cast<QWidget*>(d), static_cast<QWidget*>(LibCopyright),
                       static_cast<QWidget*>(LibCopyright2), CadForces})
        if (w) w->setFixedWidth(voulue);
}

void FrmShowTextes::RenommerLuneNoire()
{
    ChoixTextes::RenommerLuneNoire(m_liste);
    for (size_t i = 0; i < m_liste.cases.size() && i < QorChk.size(); ++i)
        if (m_liste.cases[i].item == ChoixTextes::kItemLuneNoire) {
            if (!m_liste.cases[i].cachee) QorChk[i]->setText(m_liste.cases[i].libelle);
            break;
        }
}

void FrmShowTextes::CacherChoix()
{
    CmdMoins1R->hide();
    CmdPlus1R->hide();
    CliqSurOk->hide();
    if (auto* d = findChild<QScrollArea*>(QStringLiteral("DefilementChoix"))) d->hide();
}

bool FrmShowTextes::ChoixVisible() const
{
    const auto* d = findChild<QScrollArea*>(QStringLiteral("DefilementChoix"));
    return d && !d->isHidden();
}

ChoixTextes::Liste FrmShowTextes::Choix() const
{
    ChoixTextes::Liste l = m_liste;
    for (size_t i = 0; i < l.cases.size() && i < QorChk.size(); ++i)
        l.cases[i].cochee = !l.cases[i].cachee && QorChk[i]->isEnabled() && QorChk[i]->isChecked();
    return l;
}

void FrmShowTextes::InitialiserCases(bool cocher)
{
    // Ticking touches the enabled boxes only; clearing clears them all.
    const int premiere = std::max(m_liste.premiereCaseInit, 0);
    const int derniere = std::min(m_liste.derniereCaseInit, int(QorChk.size()) - 1);
    for (int i = premiere; i <= derniere; ++i) {
        if (!cocher) QorChk[size_t(i)]->setChecked(false);
        else if (QorChk[size_t(i)]->isEnabled()) QorChk[size_t(i)]->setChecked(true);
    }
}

void FrmShowTextes::SelectionRapide()
{
    const int n = int(QorChk.size()) - 1;
    if (m_famille == 1 || m_famille == 2) {
        NbClicsLibQor = NbClicsLibQor + 1 > 1 ? 0 : NbClicsLibQor + 1;
        for (int i = 2; i <= n; ++i)
            if (i < 25 || i > 28) QorChk[size_t(i)]->setChecked(NbClicsLibQor == 1);
    } else if (m_famille == 3 || m_famille == 5) {
        NbClicsLibQor = NbClicsLibQor + 1 > 3 ? 0 : NbClicsLibQor + 1;
        for (int i = 4; i <= n; ++i) {
            if (i == 26) continue;
            const bool cocher = i >= 18 && i <= 25 ? NbClicsLibQor >= 2 : NbClicsLibQor == 1 || NbClicsLibQor == 2;
            QorChk[size_t(i)]->setChecked(cocher);
        }
    }
}

bool FrmShowTextes::eventFilter(QObject* objet, QEvent* e)
{
    // Boxes and frames added to the panel after it was laid out widen the column too.
    if (objet == CadVelmor && e->type() == QEvent::LayoutRequest) AjusterColonne();
    if (objet == LibQor && e->type() == QEvent::MouseButtonPress) {
        SelectionRapide();
        return true;
    }
    if (objet == CmdOk && e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton && CodeDemarrage == 366 && ChoixVisible() &&
        CmdOk->isEnabled()) {
        const Restaurer<bool> clefs(g_clefsEnTableau);
        g_clefsEnTableau = true;
        emit Generer();
        return true;
    }
    // A text that may not leave the window (its export button hidden): the text box takes no key,
    // so that nothing is selected or copied from the keyboard.
    if (objet == TxtLib && e->type() == QEvent::KeyPress && CmdWordPad->isHidden()) return true;
    return QDialog::eventFilter(objet, e);
}

void FrmShowTextes::MemoriserLangueTextes()
{
    if (m_famille != 3 || !ChoixVisible() || !CadLangue->isVisibleTo(this)) return;
    if (const int16_t langue = LangueChoisie(); langue > 0) {
        LangueTextesDepart::Choisir(langue);
        LangueTextesChoisie = langue;
    }
}

QRect FrmShowTextes::GeometrieTexte(const QRect& ecran)
{
    const int l = int(std::lround(0.95 * ecran.width())), h = int(std::lround(0.9 * ecran.height()));
    return QRect(ecran.left() + (ecran.width() - l) / 2, ecran.top() + (ecran.height() - h) / 2, l, h);
}

QRect FrmShowTextes::GeometrieMiPoints(const QRect& ecran)
{
    return QRect(ecran.left() + int(std::lround(0.4 * ecran.width())),
                 ecran.top() + int(std::lround(0.05 * ecran.height())), int(std::lround(0.55 * ecran.width())),
                 int(std::lround(0.9 * ecran.height())));
}

void FrmShowTextes::DisposerModeMiPoints()
{
    const bool m = ModeMiPoints();
    CmdAid->setVisible(!m);
    if (!m && !m_modeMiPoints) return;
    // Placed when the window takes the mode; while it serves the report the user's size stays.
    const bool placer = m && !m_modeMiPoints;
    m_modeMiPoints = m;
    CmdSaisie->setVisible(!m);
    CmdOk->setVisible(!m);
    CmdOk->setDefault(!m);
    if (auto* init = findChild<QMenu*>(QStringLiteral("MenIni1"))) init->menuAction()->setVisible(!m);
    menEdi->setVisible(!m);
    if (!m) return;
    CliqSurOk->hide();
    // The report is there: it may be printed or exported at once (mail follows its service).
    CmdPrint->setEnabled(true);
    CmdWordPad->setEnabled(true);
    if (!placer) return;
    // The hidden buttons first leave the layout's least size.
    if (layout()) layout()->activate();
    if (const QScreen* ecran = screen()) {
        const QRect g = GeometrieMiPoints(ecran->geometry());
        resize(g.size());
        move(g.topLeft());
    }
}

int32_t FrmShowTextes::ContexteAide() const
{
    switch (m_famille) {
    case 0: return 323;
    case 1:
    case 2:
    case 4: return CommandeTexte;
    case 3: return 463;
    case 5: return 449;
    case 6: return 468;
    case 7: return 558;
    case 9: return 542;
    default: return 0;
    }
}

void FrmShowTextes::MajContexteAide() { setProperty("HelpContextID", qlonglong(ContexteAide())); }

void FrmShowTextes::Annuler()
{
    MemoriserLangueTextes();
    TxtLib->clear();
    hide();
    if (FamilleValide(m_famille)) g_ouvertes[size_t(m_famille)] = false;
    CommandeCourante = 0;
    // The main window comes to the front, its charts at hand again.
    if (ZoneMdiPrincipale) {
        QWidget* principale = ZoneMdiPrincipale->window();
        principale->raise();
        principale->activateWindow();
    }
}

void FrmShowTextes::reject() { Annuler(); }

void FrmShowTextes::closeEvent(QCloseEvent* e)
{
    Annuler();
    e->accept();
    // Closed from its title bar: the window is unloaded.
    deleteLater();
    if (FamilleValide(m_famille) && g_fenetres[size_t(m_famille)] == this) g_fenetres[size_t(m_famille)] = nullptr;
}

void FrmShowTextes::Activer()
{
    // The window's family, text command and chart command become the program's.
    FenetreTexteActive = this;
    FamilleTextes = m_famille;
    CommandePrecedente = CommandeTexte;
    CommandeCarte = CommandeCarteTexte;
    if (CommandePrecedente != 448 && CommandePrecedente != 557 &&
        (AS::DansClasseCommande("texte-utilisateur", CommandePrecedente) ||
         AS::DansClasseCommande("texte-standard", CommandePrecedente) ||
         AS::DansClasseCommande("texte-auteurs", CommandePrecedente)))
        CommandeCarte = CommandePrecedente;
    CommandeCourante = CommandeCarte;
    // The charts changed since the window was last left (or it is the first activation): the
    // text shown no longer matches them.
    if (ChoixVisible() && !ModeMiPoints() &&
        (JourTheme0Memo != JourJulienSlot[0] || JourTheme1Memo != JourJulienSlot[1]))
        CliqSurOk->show();
    // Over the solar-arc chart and the 90° directions with Uranian transits the mark stays away.
    if (AS::DansClasseCommande("texte-sans-rappel-ok", CommandeFenetre)) CliqSurOk->hide();
    // Under the translators' start codes the captions are fitted to their controls.
    GestionFontes::AjusterLibelles(this);
    emit Activee();
}

void FrmShowTextes::Desactiver()
{
    if (FenetreTexteActive == this) FenetreTexteActive = nullptr;
    JourTheme0Memo = JourJulienSlot[0];
    JourTheme1Memo = JourJulienSlot[1];
    emit Desactivee();
    CommandePrecedente = CommandeCarte;
}

bool FrmShowTextes::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) Activer();
    else if (e->type() == QEvent::WindowDeactivate) Desactiver();
    return QDialog::event(e);
}

#include "statistics/forms/FrmStatThemeSuivant.h"

#include "charts/EtatCartes.h"
#include "charts/FichiersCartes.h"
#include "charts/OrdreCartes.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "drawing/EtatTitres.h"
#include "options/GestionOptionsNoms.h"
#include "shell/Dispatch.h"
#include "shell/NiveauxCarte.h"
#include "statistics/EtatStatistiques.h"
#include "statistics/ExecutionStatistiques.h"
#include "statistics/SelectionCartes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using Ressources::Texte;

namespace {
QPointer<FrmStatThemeSuivant>& Fenetre()
{
    static QPointer<FrmStatThemeSuivant> f;
    return f;
}

// The program's main window (none in a program without it).
QWidget* FenetrePrincipale()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("FrmPelwick")) return w;
    return nullptr;
}
}  // namespace

FrmStatThemeSuivant::FrmStatThemeSuivant(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FrmStatThemeSuivant"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Texte(2276));
    auto* l = new QVBoxLayout(this);
    const auto etiquette = [this, l](const QString& nom) {
        auto* e = new QLabel(this);
        e->setObjectName(nom);
        e->setAlignment(Qt::AlignCenter);
        e->setWordWrap(true);
        l->addWidget(e);
        return e;
    };
    File = etiquette(QStringLiteral("File"));
    Num = etiquette(QStringLiteral("Num"));
    Theme = etiquette(QStringLiteral("Theme"));
    Sel = etiquette(QStringLiteral("Sel"));
    Nbr = etiquette(QStringLiteral("Nbr"));
    auto* boutons = new QGridLayout;
    CmdNxt[1] = new QPushButton(QStringLiteral("<< ") + Texte(2072), this);
    CmdNxt[0] = new QPushButton(Texte(2073) + QStringLiteral(" >>"), this);
    CmdCan = new QPushButton(Texte(1074), this);
    CmdStatGam = new QPushButton(Texte(5361), this);
    CmdNxt[1]->hide();
    boutons->addWidget(CmdNxt[1], 0, 0);
    boutons->addWidget(CmdNxt[0], 0, 1);
    boutons->addWidget(CmdCan, 1, 0);
    boutons->addWidget(CmdStatGam, 1, 1);
    l->addLayout(boutons);
    connect(CmdNxt[0], &QPushButton::clicked, this, [this] { Naviguer(0); });
    connect(CmdNxt[1], &QPushButton::clicked, this, [this] { Naviguer(1); });
    // Closing gives the chart entry slots their charts back (the browsing loaded Stat.gam's).
    connect(CmdCan, &QPushButton::clicked, this, [this] {
        GENSTT::RendreCartesSaisie();
        close();
    });
    connect(CmdStatGam, &QPushButton::clicked, this, [this] { ListerStatGam(); });
    // The menus' next and previous chart commands move the position too: the label follows it.
    m_suivi = new QTimer(this);
    m_suivi->setInterval(100);
    connect(m_suivi, &QTimer::timeout, this, [this] { SuivrePosition(); });
    ModeStatistique = true;
    PositionStatistique = 0;
}

FrmStatThemeSuivant::~FrmStatThemeSuivant()
{
    // The chart commands get their own chart files back.
    ModeStatistique = false;
    PositionStatistique = 0;
}

FrmStatThemeSuivant* FrmStatThemeSuivant::Instance(bool creer)
{
    if (!Fenetre() && creer) Fenetre() = new FrmStatThemeSuivant(QApplication::activeWindow());
    return Fenetre();
}

void FrmStatThemeSuivant::closeEvent(QCloseEvent* e)
{
    ModeStatistique = false;
    PositionStatistique = 0;
    QWidget::closeEvent(e);
}

void FrmStatThemeSuivant::SuivrePosition()
{
    if (PositionStatistique > 0 && Position() != PositionStatistique)
        Nbr->setText(Texte(1429) + u' ' + QString::number(PositionStatistique));
}

void FrmStatThemeSuivant::hideEvent(QHideEvent* e)
{
    m_suivi->stop();
    QWidget::hideEvent(e);
}

void FrmStatThemeSuivant::showEvent(QShowEvent* e)
{
    ModeStatistique = true;
    m_suivi->start();
    // Placed once, as it opens: 200 twips from the main window's left edge, a third of the way
    // down the room the main window leaves below it.
    if (QWidget* fenetre = FenetrePrincipale(); !m_place && fenetre) {
        m_place = true;
        adjustSize();
        const QRect principale = fenetre->geometry();
        const int marge = 200 * logicalDpiX() / 1440;
        move(principale.left() + marge, principale.top() + std::max(0, (principale.height() - height()) / 3));
    }
    QWidget::showEvent(e);
}

int FrmStatThemeSuivant::Position() const
{
    const QString t = Nbr->text();
    return t.size() > 3 ? t.mid(3).trimmed().toInt() : 0;
}

void FrmStatThemeSuivant::MontrerResultat(const QString& source, const GENSTT::ResultatSelection& r)
{
    File->setText(Texte(1807) + u' ' + source + QStringLiteral("  ->  Stat.gam"));
    QString examines = Texte(1808) + SuffixeLibelle + u' ' + QString::number(r.examines);
    if (r.sansHeure > 0)
        examines += QStringLiteral(" (") + Texte(5236).replace(u'|', QString::number(r.sansHeure)) + u')';
    Num->setText(examines);
    // The description of the selection moves up to the chart's place; its own line gives the count.
    Theme->setText(Sel->text().isEmpty() ? GENSTT::LibelleConditionStat : Sel->text());
    Sel->setText(Texte(1809) + SuffixeLibelle + u' ' + Texte(1429) + u' ' + QString::number(r.selectionnes));
    Nbr->clear();
    PositionStatistique = 0;
    CmdCan->show();
    CmdNxt[0]->show();
}

void FrmStatThemeSuivant::Naviguer(int sens)
{
    AS::ReinitNiveaux();
    SlotCourant = 0;
    if (CmdNxt[1]->isHidden()) CmdNxt[1]->show();
    ModeStatistique = true;
    // From the chart shown: the position the last step left, by these buttons or by the menus.
    // The chart of the next (or previous) rank of Stat.gam into slot 0, then computed and drawn in
    // the current chart window.
    if (!SA::ChargerCarteSuivante(sens == 0)) return;
    // The natal chart, or the heliocentric chart under start code 313 (the selection then computed
    // the charts heliocentric too), for the window's only level.
    const int16_t commande = CodeDemarrage == 313 ? int16_t(107) : int16_t(78);
    CommandeCourante = CommandeCarte = commande;
    CommandesNiveaux[0] = CommandesNiveauxMemo[0] = commande;
    AS::InitRegleNiveaux(commande);
    GroupeMenu = 0;
    ModeAffichage = 0;
    AS::CalculerAfficherType();
    Nbr->setText(Texte(1429) + u' ' + QString::number(RangCarteSuivante));
}

void FrmStatThemeSuivant::ListerStatGam()
{
    // Stat.gam removed from the disk while the window is open: said, and no empty table.
    GAM::LecteurCartes lecteur;
    const QString chemin = DossierCartes + QStringLiteral("Stat.gam");
    if (!lecteur.ouvrir(chemin)) {
        Messages::Afficher(Texte(1574), chemin);
        return;
    }
    ModeAffichage = 1;
    CommandeCourante = 617;
    CommandeTableau = 0;
    GestionGrille::InitColonnesTableau(-1, 0, 0);
    GestionGrille::OuvrirTableau(Texte(5361));
    while (FC::TestInterruption() && lecteur.lireSuivante())
        if (LigneCarteCourante.contains(u',')) GestionGrille::AjouterCelluleTexte(LigneCarteCourante, true);
    GestionGrille::TerminerTableau();
}

/*
 * Shows one month of the user ephemeris or one page of a table of houses as a picture in a
 * scrolled area, and prints it. MontrerMois and MontrerTable record what is on show, then
 * Redessiner draws it on a SurfaceImage and hands the picture to the label; a change of window
 * size and the two arrows lead back there. Printing does not reuse the picture: it draws the same
 * month or page anew on the printer's surface. The month's figures lie in state outside the
 * window, so they are computed just before a drawing.
 */
#include "ephemeris/forms/EpPageEph.h"

#include "astro/FichiersEphemerides.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "ephemeris/EtatEphemerides.h"
#include "ephemeris/OutilsPage.h"
#include "ephemeris/PositionsJour.h"
#include "ephemeris/ReglagesEphemerides.h"
#include "platform/SurfaceImage.h"
#include "platform/SurfaceImprimante.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

EpPageEph::EpPageEph(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("EpPageEph"));
    setWindowTitle(QStringLiteral("Page"));
    auto* colonne = new QVBoxLayout(this);
    m_defilement = new QScrollArea(this);
    m_defilement->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Pic = new QLabel(m_defilement);
    m_defilement->setWidget(Pic);
    colonne->addWidget(m_defilement, 1);
    auto* boutons = new QHBoxLayout;
    CmdBak = new QPushButton(QStringLiteral("<<"), this);
    CmdNext = new QPushButton(QStringLiteral(">>"), this);
    CmdImp = new QPushButton(u'&' + Ressources::Texte(2042), this);
    CmdFin = new QPushButton(Ressources::Texte(3499), this);
    CmdHome = new QPushButton(u'&' + Ressources::Texte(5226), this);
    CmdEnd = new QPushButton(u'&' + Ressources::Texte(5227), this);
    for (QPushButton* b : {CmdBak, CmdNext, CmdImp, CmdFin}) boutons->addWidget(b);
    boutons->addStretch(1);
    boutons->addWidget(CmdHome);
    boutons->addWidget(CmdEnd);
    colonne->addLayout(boutons);
    connect(CmdBak, &QPushButton::clicked, this, &EpPageEph::Precedent);
    connect(CmdNext, &QPushButton::clicked, this, &EpPageEph::Suivant);
    connect(CmdImp, &QPushButton::clicked, this, &EpPageEph::Imprimer);
    connect(CmdFin, &QPushButton::clicked, this, &QWidget::close);
    connect(CmdHome, &QPushButton::clicked, this, [this] {
        m_defilement->verticalScrollBar()->setValue(m_defilement->verticalScrollBar()->minimum());
    });
    connect(CmdEnd, &QPushButton::clicked, this, [this] {
        m_defilement->verticalScrollBar()->setValue(m_defilement->verticalScrollBar()->maximum());
    });
    // The window within the screen's free area (the title bar and the task bar left out), centred
    // across it, a third of the height left over above it.
    const QRect zone = ZoneEcran();
    // On a free area of 1920 by 1040 this gives 1728 by 884, placed 96 from the left edge and 52
    // from the top: 156 are left over in height, and a third of that goes above.
    Placer(QSize(zone.width() * 9 / 10, zone.height() * 17 / 20), 3);
    m_surface = std::make_unique<SurfaceImage>(TaillePage(), 96.0);
}

QRect EpPageEph::ZoneEcran() const
{
    const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    return ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
}

void EpPageEph::Placer(QSize taille, int partAuDessus)
{
    const QRect zone = ZoneEcran();
    // Without this bound a size larger than the area would make the remainders below negative and
    // push the window past the area's top left corner.
    taille = taille.boundedTo(zone.size());
    resize(taille);
    move(zone.left() + (zone.width() - taille.width()) / 2,
         zone.top() + (zone.height() - taille.height()) / partAuDessus);
}

void EpPageEph::DimensionnerPourTable()
{
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QRect zone = ZoneEcran();
    Placer(QSize(zone.height(), zone.height() * 9 / 10), 2);
}

void EpPageEph::DimensionnerPourEphemerides()
{
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        setWindowState(Qt::WindowNoState);
    // The frame (title bar and borders) within the area too: the window is placed once shown.
    const QRect zone = ZoneEcran();
    // resize sets the inside of the window while move places its frame, so the frame's share is
    // taken off the size. The floor of 165 by 250 keeps one pixel for a unit of the page.
    const QSize cadre = frameGeometry().size() - size();
    resize((zone.size() - cadre).expandedTo(QSize(165, 250)));
    move(zone.topLeft());
}

EpPageEph::~EpPageEph() = default;

const QImage& EpPageEph::Image() const { return m_surface->Image(); }

void EpPageEph::MontrerMois(int annee, int mois)
{
    m_ephemerides = true;
    m_annee = annee;
    m_mois = mois;
    AnneePageEph = static_cast<int16_t>(annee);
    MoisPageEph = static_cast<int16_t>(mois);
    Redessiner();
}

void EpPageEph::MontrerTable(const EpGenTable::Table& table, int page)
{
    m_ephemerides = false;
    m_table = table;
    m_page = page;
    Redessiner();
}

void EpPageEph::Redessiner()
{
    if (m_enDessin) return;
    const Restaurer<bool> enDessin(m_enDessin);
    // Set after the Restaurer has taken the old value, which it puts back on leaving; nothing else
    // here clears the flag.
    m_enDessin = true;
    if (const QSize taille = TaillePage(); taille != m_surface->Image().size())
        m_surface = std::make_unique<SurfaceImage>(taille, 96.0);
    const Restaurer<double> hauteurFenetre(EpObjAff::HauteurFenetrePage);
    EpObjAff::HauteurFenetrePage = frameGeometry().height();
    if (m_ephemerides) {
        DemiPageEph = 0;
        // DessinerPage is told neither year nor month: it draws what this call has just computed,
        // so the order matters.
        EpGenEphUser::CalculerMoisDe(m_annee, m_mois);
        EpGenEphUser::DessinerPage(*m_surface, false);
    } else {
        EpGenTable::DessinerPageTableMaisons(*m_surface, m_table, m_page);
    }
    Pic->setPixmap(QPixmap::fromImage(m_surface->Image()));
    // The scrolled area leaves its widget's size alone by default, so the label is resized by hand
    // for the scroll range to follow the picture.
    Pic->resize(m_surface->Image().size());
    const bool defilee = PageDefilee();
    CmdHome->setVisible(defilee);
    CmdEnd->setVisible(defilee);
}

bool EpPageEph::PageDefilee() const { return m_ephemerides && ChoixPageEph == 0; }

QSize EpPageEph::TaillePage() const
{
    // The page is 165 units across and 250 down, whatever the picture's size. The monthly page on
    // the screen is 1.4 times as high as it is wide, a little less than on paper.
    const QSize vue = m_defilement->maximumViewportSize();
    if (PageDefilee()) {
        // maximumViewportSize counts no scroll bar, whether one shows or not, so the bar's width
        // is taken off beforehand and the size does not flip once it appears. A view 1000 wide
        // with a bar of 16 gives 984 by 1377.
        const int largeur = std::max(200, vue.width() - m_defilement->verticalScrollBar()->sizeHint().width());
        return {largeur, largeur * 14 / 10};
    }
    // A table page or a page of a table of houses takes the whole window, its units wider than
    // high: the sixteen columns of the longitudes, or the two blocks of cusps, get the room of the
    // screen's width.
    return vue.expandedTo(QSize(165, 250));
}

void EpPageEph::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The surface is tested first: while it is missing the constructor is still running and Pic
    // may not exist. An empty label means that no page has been drawn yet.
    if (!m_surface || Pic->pixmap().isNull()) return;
    // The scrolled page's size hangs on the width alone, so a change of height does not compute
    // the month again.
    if (TaillePage() == m_surface->Image().size()) return;
    Redessiner();
}

void EpPageEph::Suivant()
{
    if (m_ephemerides) {
        const auto m = ReglagesEph::MoisVoisin(m_annee, m_mois, 1, CANEW::GetAnneeDebutEphemeride(0),
                                                CANEW::GetAnneeFinEphemeride(0) - 1);
        if (m.change) MontrerMois(m.annee, m.mois);
    } else {
        MontrerTable(m_table, ReglagesEph::PageVoisine(m_page, 1, m_table.nombrePages));
    }
}

void EpPageEph::Precedent()
{
    if (m_ephemerides) {
        const auto m = ReglagesEph::MoisVoisin(m_annee, m_mois, -1, CANEW::GetAnneeDebutEphemeride(0),
                                                CANEW::GetAnneeFinEphemeride(0) - 1);
        if (m.change) MontrerMois(m.annee, m.mois);
    } else {
        MontrerTable(m_table, ReglagesEph::PageVoisine(m_page, -1, m_table.nombrePages));
    }
}

bool EpPageEph::ImprimerSur(QPagedPaintDevice& peripherique)
{
    SurfaceImprimante surface(&peripherique);
    if (!surface.Actif()) return false;
    if (m_ephemerides) {
        // Exactly the month on show, alone on its sheet.
        DemiPageEph = 0;
        // Computed again, since the results are held outside this window and may have been
        // replaced since the page was shown.
        EpGenEphUser::CalculerMoisDe(m_annee, m_mois);
        EpGenEphUser::DessinerPage(surface, true);
    } else {
        EpGenTable::Table t = m_table;
        EpGenTable::DessinerPageTableMaisons(surface, t, m_page);
    }
    surface.FinDocument();
    return true;
}

void EpPageEph::Imprimer()
{
    QPrinter imprimante;
    QPrintDialog dialogue(&imprimante, this);
    if (dialogue.exec() != QDialog::Accepted) return;
    ImprimerSur(imprimante);
}

void EpPageEph::keyPressEvent(QKeyEvent* e)
{
    // click() acts on a hidden button too, so the keys also scroll a page drawn whole when it is
    // larger than the window.
    if (e->key() == Qt::Key_Home) CmdHome->click();
    else if (e->key() == Qt::Key_End) CmdEnd->click();
    else QWidget::keyPressEvent(e);
}

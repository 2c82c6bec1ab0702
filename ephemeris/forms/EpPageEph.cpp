#include "ephemeris/forms/EpPageEph.h"

#include "astro/FichiersEphemerides.h"
#include "core/Ressources.h"
#include "ephemeris/EtatEphemerides.h"
#include "ephemeris/PositionsJour.h"
#include "ephemeris/ReglagesEphemerides.h"
#include "platform/SurfaceImage.h"
#include "platform/SurfaceImprimante.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

EpPageEph::EpPageEph(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("EpPageEph"));
    setWindowTitle(QStringLiteral("Page"));
    auto* colonne = new QVBoxLayout(this);
    m_defilement = new QScrollArea(this);
    Pic = new QLabel(m_defilement);
    m_defilement->setWidget(Pic);
    colonne->addWidget(m_defilement, 1);
    auto* boutons = new QHBoxLayout;
    CmdBak = new QPushButton(QStringLiteral("<<"), this);
    CmdNext = new QPushButton(QStringLiteral(">>"), this);
    CmdImp = new QPushButton(u'&' + Ressources::Texte(2042), this);
    CmdFin = new QPushButton(Ressources::Texte(3499), this);
    for (QPushButton* b : {CmdBak, CmdNext, CmdImp, CmdFin}) boutons->addWidget(b);
    colonne->addLayout(boutons);
    connect(CmdBak, &QPushButton::clicked, this, &EpPageEph::Precedent);
    connect(CmdNext, &QPushButton::clicked, this, &EpPageEph::Suivant);
    connect(CmdImp, &QPushButton::clicked, this, &EpPageEph::Imprimer);
    connect(CmdFin, &QPushButton::clicked, this, &QWidget::close);
    // A page of 165 x 250 units, 4.5 pixels a unit.
    m_surface = std::make_unique<SurfaceImage>(QSize(743, 1125), 96.0);
    resize(800, 900);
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
    if (m_ephemerides) {
        DemiPageEph = 0;
        EpGenEphUser::PreparerAspectarian(m_annee);
        EpGenEphUser::CalculerMoisDe(m_annee, m_mois);
        EpGenEphUser::DessinerPageMois(*m_surface);
    } else {
        EpGenTable::DessinerPageTableMaisons(*m_surface, m_table, m_page);
    }
    Pic->setPixmap(QPixmap::fromImage(m_surface->Image()));
    Pic->resize(m_surface->Image().size());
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
        EpGenEphUser::ImprimerMois(surface, m_annee, m_mois, m_mois);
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
    QScrollBar* barre = m_defilement->verticalScrollBar();
    if (e->key() == Qt::Key_Home) barre->setValue(barre->minimum());
    else if (e->key() == Qt::Key_End) barre->setValue(barre->maximum());
    else QWidget::keyPressEvent(e);
}

/*
 * Shows a grid of points, six check boxes to a row: "show" and "with aspects" for each of three
 * levels. The boxes are only a view: a click changes the record m_etat through PagePoints, then
 * Afficher copies the record back to the boxes. Programmable points, 24 to 46, also have a button
 * over their caption; redefining one changes global tables at once, so the constructor copies
 * those tables first and Annule puts them back. The record and the redefined lines are handed over
 * only in Ecrire. Buttons, point numbers and redefined lines sit in parallel lists sharing one
 * index.
 */
#include "dialoguesoptions/forms/FrmOpt2.h"

#include "astro/PointsConfigurables.h"
#include "core/PostMenuGestion.h"
#include "core/forms/DialoguesCommuns.h"
#include "core/Ressources.h"
#include "options/BoucleOptions.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/forms/AideDialoguesForms.h"
#include "options/forms/DialoguesOrbesForms.h"
#include "dialoguesoptions/PointProgrammable.h"
#include "dialoguesoptions/forms/ChoixPoints.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/PointsSupplementaires.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <algorithm>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using Ressources::Texte;

namespace {

// The help topic of the points page.
constexpr int32_t kAidePoints = 2200;
// The room of a point's caption, twips; a programmable point's button is as wide, its caption
// cut shorter at the opening.
constexpr int kLargeurNom = 2100;
constexpr int kLegendeBouton = 1800;

// A colour of the options (red in the low byte) for a style sheet.
QString CouleurCss(int32_t c)
{
    // Takes the bytes from the lowest up: 33023 is 255 + 128 * 256, which gives rgb(255, 128, 0).
    return QStringLiteral("rgb(%1, %2, %3)").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF);
}

}  // namespace

// The order matters: the record and the copies come first, then the widgets built from them, then
// the first display, and only then the end of loading, which lets the click handlers and the axes
// button work.
FrmOpt2::FrmOpt2(QWidget* parent) : PageOptions(260, 0, parent, kAidePoints)
{
    setObjectName(QStringLiteral("frmOpt2"));
    setWindowTitle(Texte(1995));
    // Clicks change m_etat alone; m_reference stays as opened until Ecrire passes both to
    // Accepter.
    m_etat = m_reference = PagePoints::Ouvrir();
    // The programmable points as they are at the opening: Cancel puts them back.
    m_copie = TablePointsSupplementaires;
    // The name tables are shifted by 13 from the point number, so i = 0 is point 24 at index 37
    // and i = 22 is point 46 at index 59.
    for (size_t i = 0; i < 23; ++i) {
        m_copieNoms[i] = NomsPoints[13 + 24 + i];
        m_copieAbrevs[i] = AbrevsPoints[13 + 24 + i];
    }

    LibExplain = new QLabel(this);
    LibExplain->setObjectName(QStringLiteral("LibExplain"));
    Contenu()->addWidget(LibExplain);
    LibExplain->setVisible(false);
    Cad = new QGroupBox(Texte(4368) + SuffixeLibelle, this);
    Cad->setObjectName(QStringLiteral("Cad"));
    auto* grille = new QGridLayout(Cad);
    const int n = int(m_etat.lignes.size());
    const int parColonne = PagePoints::LignesParColonne(n);
    // Rounds up so that a partly filled last column counts: 50 rows at 20 per column give 69 / 20
    // = 3. The row loop below divides by parColonne too, so it must be positive as soon as there
    // is a row.
    const int colonnes = parColonne > 0 ? (n + parColonne - 1) / parColonne : 0;
    // Headings: the points, then level 1 to 3 "show" and "with aspects", each above its boxes: the
    // level-1 "show" heading at the right of the points' heading, over the box that ends each
    // caption; a blank column between two columns of rows.
    for (int c = 0; c < colonnes; ++c) {
        auto* tete = new QWidget(Cad);
        auto* lt = new QHBoxLayout(tete);
        lt->setContentsMargins(0, 0, 0, 0);
        auto* titre = new QLabel(Texte(4369) + SuffixeLibelle, tete);
        titre->setObjectName(QStringLiteral("LabPla(%1)").arg(c));
        lt->addWidget(titre);
        lt->addStretch();
        // Each block takes seven grid columns, six for the boxes and one blank: block 1 starts at
        // column 7, after the blank column 6.
        grille->addWidget(tete, 0, c * 7, Qt::AlignBottom);
        for (int k = 0; k < 6; ++k) {
            auto* l = new QLabel(k == 0 ? tete : static_cast<QWidget*>(Cad));
            // AfficherNiveaux reads the kind and the level back from these names, so their form
            // must not change alone. For k = 3 the name starts with LabAs2: odd means aspects, and
            // 3 / 2 + 1 is level 2.
            l->setObjectName(QStringLiteral("Lab%1%2(%3)")
                                 .arg(k % 2 ? QStringLiteral("As") : QStringLiteral("Pl"))
                                 .arg(k / 2 + 1)
                                 .arg(c));
            if (k == 0) lt->addWidget(l);
            else grille->addWidget(l, 0, c * 7 + k, Qt::AlignHCenter | Qt::AlignBottom);
        }
        if (c + 1 < colonnes) grille->setColumnMinimumWidth(c * 7 + 6, TwipsEnPixels(this, 200));
    }
    // This order gives k its meaning: k / 2 is the level counted from 0, and an odd k is the
    // aspects box. Boite relies on the same order.
    std::array<std::vector<QCheckBox*>*, 6> colonnesBoites{&ChkPl1, &ChkAs1, &ChkPl2, &ChkAs2, &ChkPl3, &ChkAs3};
    static const char* const noms[6] = {"ChkPl1", "ChkAs1", "ChkPl2", "ChkAs2", "ChkPl3", "ChkAs3"};
    for (int r = 0; r < n; ++r) {
        // Fills downwards, then across; the + 1 skips the heading row. With 20 rows per column, r
        // = 23 falls in block 1, grid row 4.
        const int c = r / parColonne, ligne = r % parColonne + 1;
        const PagePoints::Ligne& l = m_etat.lignes[size_t(r)];
        for (int k = 0; k < 6; ++k) {
            auto* b = new QCheckBox(Cad);
            b->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(noms[k])).arg(r));
            if (k == 0) {
                // The point's full name cut to the caption's room; in the point's own colour on
                // the chart background when each planet has its colour.
                QString nom;
                b->setText(GestionOptionsFenetres::TronquerTexteLargeur(b, kLargeurNom, l.point, nom));
                b->setProperty("Tag", QString::number(l.point));
                // Puts the box at the right of its caption, beside the other boxes of the row, so
                // that a button aligned left can cover the caption alone.
                b->setLayoutDirection(Qt::RightToLeft);
                // Room for the caption and its box beside it, which a programmable point's button
                // leaves visible.
                b->setMinimumWidth(TwipsEnPixels(this, 2400));
                if (OptCouleur[279] == 0)
                    b->setStyleSheet(QStringLiteral("QCheckBox { color: %1; background-color: %2; }")
                                         .arg(CouleurCss(GestionCouleurs::CouleurPoint(l.point)),
                                              CouleurCss(OptCouleur[241])));
            }
            grille->addWidget(b, ligne, c * 7 + k, 1, 1, k == 0 ? Qt::Alignment() : Qt::AlignCenter);
            colonnesBoites[size_t(k)]->push_back(b);
            // A programmable point's button lies over its caption, the box left visible.
            if (k == 0 && l.point >= 24 && l.point <= 46) {
                // The index of the new button, hiding the row count n of the constructor. It is
                // taken before the three push_back calls and captured by value, so it stays valid
                // for CmdPt, ListePointsProgrammables and m_lignes, which must grow together.
                const size_t n = CmdPt.size();
                auto* bouton = new QPushButton(Cad);
                bouton->setObjectName(QStringLiteral("CmdPt(%1)").arg(n));
                bouton->setAutoDefault(false);
                int32_t rouge = 0, vert = 0, bleu = 0;
                // The second argument climbs with the index, from 140 for the first button to
                // about 216.5 for the twenty-third, so neighbouring buttons differ slightly in
                // tint.
                GestionCouleurs::HLSVersRGB(40, 140 + 80.0 * double(n) / 23.0, 255, rouge, vert, bleu);
                bouton->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3); text-align: left;")
                                          .arg(std::clamp(rouge, 0, 255))
                                          .arg(std::clamp(vert, 0, 255))
                                          .arg(std::clamp(bleu, 0, 255)));
                bouton->setToolTip(Texte(4879));
                bouton->setFixedWidth(TwipsEnPixels(this, kLargeurNom));
                grille->addWidget(bouton, ligne, c * 7, 1, 1, Qt::AlignLeft);
                CmdPt.push_back(bouton);
                ListePointsProgrammables.push_back(l.point);
                // An empty line means the point has not been redefined; Ecrire skips it.
                m_lignes.emplace_back();
                connect(bouton, &QPushButton::clicked, this, [this, n] { ModifierPoint(n); });
            }
            const int niveau = k / 2;
            const bool aspects = k % 2 == 1;
            // Level 1: a click with Shift held makes a range (the press notes Shift).
            if (niveau == 0) b->installEventFilter(this);
            // Connected to clicked, which setChecked does not emit, so the refresh by Afficher
            // does not come back into this handler.
            connect(b, &QCheckBox::clicked, this, [this, r, niveau, aspects](bool v) {
                if (Chargement()) return;
                // Level 1 does not pass the new state v: the record and the range kept in m_plage
                // from click to click decide the result, which may touch other rows. Hence the
                // full refresh afterwards.
                if (niveau == 0) PagePoints::CliquerNiveau1(m_etat, m_plage, size_t(r), aspects, m_shift);
                else PagePoints::Cocher(m_etat, size_t(r), niveau, aspects, v);
                // Forgets Shift once used: a box toggled from the keyboard has no mouse press to
                // renew the flag and would otherwise inherit the old one.
                m_shift = false;
                Afficher();
            });
        }
    }
    Contenu()->addWidget(Cad);
    for (size_t k = 0; k < CmdPt.size(); ++k) {
        QString nom = GestionListeCarte::GetNomPoint(ListePointsProgrammables[k]).trimmed();
        CmdPt[k]->setText(GestionOptionsFenetres::TronquerTexteLargeur(CmdPt[k], kLegendeBouton, -1, nom));
        CmdPt[k]->setToolTip(Texte(4879));
    }
    // front() and back() need at least one button, and their captions must already be set, since
    // the explanation quotes the first and the last.
    if (!CmdPt.empty()) {
        LibExplain->setText(Ressources::TexteParametres(
            4405, {QStringLiteral("|1"), CmdPt.front()->text(), QStringLiteral("|2"), CmdPt.back()->text()}));
        LibExplain->setWordWrap(true);
        LibExplain->setVisible(true);
    }
    // The menu that brings the programmable points back to their defaults or to their state at
    // the opening.
    MenIni1 = MenuBarre->addMenu(Texte(4236));
    MenIni1->setObjectName(QStringLiteral("MenIni1"));
    MenIni1->setProperty("Tag", QStringLiteral("1"));
    for (int i = 0; i < 2; ++i) {
        MenIni[size_t(i)] = MenIni1->addAction(Texte(4237 + i));
        MenIni[size_t(i)]->setObjectName(QStringLiteral("MenIni(%1)").arg(i));
        // The first entry asks for the defaults, the second for the state copied at the opening.
        connect(MenIni[size_t(i)], &QAction::triggered, this, [this, i] { InitialiserPoints(i == 0); });
    }

    auto* boutons = new QHBoxLayout;
    CmdAxe = new QPushButton(this);
    CmdAxe->setObjectName(QStringLiteral("CmdAxe"));
    CmdDetails = new QPushButton(this);
    CmdDetails->setObjectName(QStringLiteral("CmdDetails"));
    CmdHarmo = new QPushButton(
        Ressources::TexteParametres(1676, {QStringLiteral("|1"), QStringLiteral("1")}) + QStringLiteral("->") +
            Ressources::TexteParametres(1676, {QStringLiteral("|1"), QStringLiteral("2")}) + u'+' +
            Ressources::TexteParametres(1676, {QStringLiteral("|1"), QStringLiteral("3")}),
        this);
    CmdHarmo->setObjectName(QStringLiteral("CmdHarmo"));
    CmdHarmo->setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(235, 235, 235); }"));
    for (QPushButton* b : {CmdAxe, CmdDetails, CmdHarmo}) {
        // In a dialog, push buttons are auto-default unless told otherwise, and Enter could then
        // press one of them.
        b->setAutoDefault(false);
        boutons->addWidget(b);
    }
    boutons->addStretch();
    Contenu()->addLayout(boutons);
    // Only the display changes: levels 2 and 3 keep their values in the record while hidden.
    connect(CmdDetails, &QPushButton::clicked, this, [this] {
        m_etat.etendu = !m_etat.etendu;
        AfficherNiveaux();
    });
    connect(CmdHarmo, &QPushButton::clicked, this, [this] {
        PagePoints::CopierNiveau1(m_etat);
        Afficher();
    });
    connect(CmdAxe, &QPushButton::clicked, this, [this] {
        const QString axes = PagePoints::AxesAvecAspects(m_etat);
        DialoguesOrbesFenetres::AfficherAxes(axes, this);
        // Clears the flag whatever the axes dialog left in it, so that its outcome does not carry
        // over to this page.
        DialogueAnnule = false;
    });

    Afficher();
    AfficherNiveaux();
    FinChargement();
    // The call made inside Afficher above returned at once because the page was still loading, so
    // the button gets its first caption here.
    MajBoutonAxes();
    // A link of the techniques page asks for a point's display box.
    if (ZoneCommandeOptions == 4) {
        // The point asked for may have no row here, in which case the focus is left alone. The
        // request is cleared either way, so that it is served once.
        const int r = Ligne(PointDemandePage);
        if (r >= 0) ChkPl1[size_t(r)]->setFocus();
        ZoneCommandeOptions = 0;
    }
}

// Gives the row of a point, or -1 when the page does not list it; callers test for this before
// indexing the boxes.
int FrmOpt2::Ligne(int16_t point) const
{
    for (size_t r = 0; r < m_etat.lignes.size(); ++r)
        if (m_etat.lignes[r].point == point) return int(r);
    return -1;
}

// The level runs from 0 to 2: level 2 with aspects gives 2 * 2 + 1 = 5, the ChkAs3 list. Neither
// the level nor the row is checked here.
QCheckBox* FrmOpt2::Boite(size_t ligne, int niveau, bool aspects) const
{
    const std::array<const std::vector<QCheckBox*>*, 6> c{&ChkPl1, &ChkAs1, &ChkPl2, &ChkAs2, &ChkPl3, &ChkAs3};
    return (*c[size_t(niveau * 2 + (aspects ? 1 : 0))])[ligne];
}

// Overwrites the boxes from the record, so a change must reach m_etat before this call or it is
// lost from view. The axes button follows because its caption depends on the aspects flags.
void FrmOpt2::Afficher()
{
    for (size_t r = 0; r < m_etat.lignes.size(); ++r)
        for (int n = 0; n < 3; ++n) {
            Boite(r, n, false)->setChecked(m_etat.lignes[r].montrer[size_t(n)]);
            Boite(r, n, true)->setChecked(m_etat.lignes[r].aspects[size_t(n)]);
        }
    MajBoutonAxes();
}

void FrmOpt2::AfficherNiveaux()
{
    const bool e = m_etat.etendu;
    CmdDetails->setText(Texte(e ? 4370 : 4371));
    CmdDetails->setProperty("Tag", e ? QStringLiteral("1") : QStringLiteral("0"));
    CmdHarmo->setVisible(e);
    for (QLabel* l : Cad->findChildren<QLabel*>()) {
        const QString nom = l->objectName();
        // The points' heading also starts with LabPl, so it must be passed over before the level
        // is read: its sixth character is a letter, which would give level 0 and hide it.
        if (nom.startsWith(QLatin1String("LabPla"))) continue;
        const bool aspects = nom.startsWith(QLatin1String("LabAs"));
        const int niveau = nom.mid(5, 1).toInt();
        if (!e) {
            l->setVisible(niveau == 1);
            l->setText(Texte(aspects ? 1997 : 1996) + SuffixeLibelle);
        } else {
            l->setVisible(true);
            l->setText(
                aspects ? Texte(2476) + QStringLiteral(" %1").arg(niveau)
                        : Ressources::TexteParametres(1676, {QStringLiteral("|1"), QStringLiteral(" %1").arg(niveau)}));
        }
    }
    // Starts at 1 because the level-1 boxes stay visible in both layouts.
    for (size_t r = 0; r < m_etat.lignes.size(); ++r)
        for (int n = 1; n < 3; ++n) {
            Boite(r, n, false)->setVisible(e);
            Boite(r, n, true)->setVisible(e);
        }
}

// Lists on the button the axes that have aspects, by the abbreviation of the first point of each,
// and hides it when there are none. The string from AxesAvecAspects is read as one character per
// axis, '1' for yes, and must hold at least five.
void FrmOpt2::MajBoutonAxes()
{
    if (Chargement()) return;
    const QString axes = PagePoints::AxesAvecAspects(m_etat);
    QString noms;
    for (int16_t axe = 0; axe < 5; ++axe) {
        if (axes[axe] != u'1') continue;
        int16_t option = 0, a = -1, b = -1;
        // a and b start at -1, so an axis adds no name when the service is not installed or leaves
        // either of them negative.
        if (GestionOptions::ServicesOrbes.GetPointsAxe) GestionOptions::ServicesOrbes.GetPointsAxe(axe, option, a, b);
        if (a >= 0 && b >= 0) noms += AbrevsPoints[size_t(a + 13)].trimmed() + u' ';
    }
    CmdAxe->setVisible(axes.contains(u'1'));
    CmdAxe->setText(Ressources::TexteParametres(4139, {QStringLiteral("|1"), noms.trimmed()}) + QStringLiteral("..."));
}

bool FrmOpt2::eventFilter(QObject* objet, QEvent* evenement)
{
    // The press comes before the clicked signal, whose handler reads m_shift. The test is for
    // Shift alone: Ctrl and Shift together do not make a range.
    if (evenement->type() == QEvent::MouseButtonPress)
        m_shift = static_cast<QMouseEvent*>(evenement)->modifiers() == Qt::ShiftModifier;
    // A programmable point's button covers its row's caption up to the box, whatever room the
    // column gives the caption.
    if (evenement->type() == QEvent::Resize)
        for (size_t k = 0; k < CmdPt.size(); ++k) {
            const int r = Ligne(ListePointsProgrammables[k]);
            // The filter also watches the level-1 aspects boxes and rows without a button; these
            // match nothing here.
            if (r < 0 || ChkPl1[size_t(r)] != objet) continue;
            QCheckBox* b = ChkPl1[size_t(r)];
            const int boite = b->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) +
                              b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
            // What remains left of the box: a width of 160 with a 13-pixel indicator and a spacing
            // of 6 gives 141. The lower limit of 1 covers a row narrower than its box.
            CmdPt[k]->setFixedWidth(std::max(1, b->width() - boite));
        }
    return PageOptions::eventFilter(objet, evenement);
}

// Opens the choice for button k and changes nothing here if it is cancelled or gives an empty
// line. The accepted line is kept in m_lignes, where Ecrire finds it.
void FrmOpt2::ModifierPoint(size_t k)
{
    if (k >= CmdPt.size()) return;
    const int16_t p = ListePointsProgrammables[k];
    ChoixPoints d(p, this);
    if (d.exec() != QDialog::Accepted || d.Ligne().isEmpty()) return;
    m_lignes[k] = d.Ligne();
    MajLibellePoint(k);
    // The point chosen is shown on the three levels.
    const int r = Ligne(p);
    if (r >= 0)
        for (int n = 0; n < 3; ++n) PagePoints::Cocher(m_etat, size_t(r), n, false, true);
    Afficher();
}

// Reads the name from the global table, where point 24 is entry 0, and not from the line in
// m_lignes; the table must therefore be up to date before the call.
void FrmOpt2::MajLibellePoint(size_t k)
{
    const int16_t p = ListePointsProgrammables[k];
    QString nom = TablePointsSupplementaires[size_t(p - 24)].NomLong.trimmed();
    const int r = Ligne(p);
    if (r >= 0) ChkPl1[size_t(r)]->setText(GestionOptionsFenetres::TronquerTexteLargeur(ChkPl1[size_t(r)], kLargeurNom,
                                                                                       -1, nom));
    CmdPt[k]->setText(GestionOptionsFenetres::TronquerTexteLargeur(CmdPt[k], kLargeurNom, -1, nom));
}

// Rebuilds each programmable point, either from its default line or from the copies. Both ways end
// in the same steps: keep the line for Ecrire, apply it, then refresh the caption, which reads the
// applied record. The check boxes are not touched.
void FrmOpt2::InitialiserPoints(bool defaut)
{
    for (size_t k = 0; k < CmdPt.size(); ++k) {
        const int16_t p = ListePointsProgrammables[k];
        QString ligne;
        if (defaut) {
            GestionListeCarte::LignePoint l;
            l.categorie = -12;
            l.slot = p;
            l.code = p;
            l.inutilise = -1;
            ligne = GestionListeCarte::ConstruireLignePoint(l);
        } else {
            // The copies must be back in the tables before the line is built below, since that
            // line describes the record as it then stands.
            TablePointsSupplementaires[size_t(p - 24)] = m_copie[size_t(p - 24)];
            NomsPoints[size_t(13 + p)] = m_copieNoms[size_t(p - 24)];
            AbrevsPoints[size_t(13 + p)] = m_copieAbrevs[size_t(p - 24)];
            GestionListeCarte::LignePoint l;
            l.categorie = -13;   // the line of the record as it stands
            l.slot = p;
            ligne = GestionListeCarte::ConstruireLignePoint(l);
        }
        m_lignes[k] = ligne;
        PointProgrammable::Appliquer(ligne);
        MajLibellePoint(k);
    }
}

// Reverses the copying done in the constructor, with the same shift of 13 in the name tables.
// Captions and m_lignes are left as they are.
void FrmOpt2::RestaurerPoints()
{
    TablePointsSupplementaires = m_copie;
    for (size_t i = 0; i < 23; ++i) {
        NomsPoints[13 + 24 + i] = m_copieNoms[i];
        AbrevsPoints[13 + 24 + i] = m_copieAbrevs[i];
    }
}

void FrmOpt2::Ecrire()
{
    PagePoints::Accepter(m_reference, m_etat);
    // A later write then compares with what has just been accepted, not with the state at the
    // opening.
    m_reference = m_etat;
    // The programmable points redefined during this opening.
    for (size_t k = 0; k < CmdPt.size(); ++k)
        if (!m_lignes[k].isEmpty()) OptPointsDef[size_t(ListePointsProgrammables[k])] = m_lignes[k];
}

// Only the global point tables need undoing: the clicks changed m_etat, which reaches Accepter
// only through Ecrire, and so do the redefined lines on their way to OptPointsDef.
void FrmOpt2::Annule() { RestaurerPoints(); }

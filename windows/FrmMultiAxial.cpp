/*
 * Edits a private copy of the multi-axial record, m_etat, through radio buttons, check boxes and
 * point lists. Picking a combination decodes its text into the nine rows; changing a row encodes
 * all nine again into the text of the current combination and refreshes its caption. The flag
 * m_chargement separates the two directions, so that filling the controls does not write back.
 * m_codes links list positions to point codes, and every list is filled in its order. Regler
 * passes the copy to the options only when the dialog was accepted.
 */
#include "windows/FrmMultiAxial.h"

#include "core/Ressources.h"
#include "core/forms/DialoguesCommuns.h"
#include "core/MiseEnForme.h"
#include "options/CycleOptions.h"
#include "options/GestionOptionsNoms.h"
#include "options/AideDialogues.h"
#include "options/forms/AideDialoguesForms.h"
#include "predictive/forms/BoutonsDialogue.h"
#include "core/Commandes.h"
#include "shell/EtatDispatch.h"
#include "techniques/PicturesUraniennes.h"
#include "techniques/Uranien.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FrmMultiAxial::FrmMultiAxial(const Uranian::EtatMultiAxial& etat, QWidget* parent) : QDialog(parent), m_etat(etat)
{
    // Raised until the controls are filled: setChecked emits toggled at once, and the row handlers
    // would otherwise store half-loaded rows in the current combination.
    m_chargement = true;
    setObjectName(QStringLiteral("MultiAxial"));
    setWindowTitle(Ressources::Texte(4254));

    // The codes offered: none first, then the Uranian points of the dial's selection.
    m_codes.push_back(-1);
    {
        // This object lives only for the block, so it is gone once the point codes have been
        // collected.
        const Uranian::ModeDial dial;
        for (const int16_t c : Uranian::CodesListe(
                 Uranian::ListePointsUraniens(false, QStringLiteral("00"), true, QString(), 1)))
            if (c >= 0) m_codes.push_back(c);
    }

    auto* principal = new QVBoxLayout(this);
    auto* haut = new QHBoxLayout;
    auto* cadreCombi = new QGroupBox(Ressources::Texte(4350), this);
    cadreCombi->setObjectName(QStringLiteral("CCombi"));
    auto* colCombi = new QVBoxLayout(cadreCombi);
    for (size_t k = 0; k < m_etat.combinaisons.size(); ++k) {
        auto* b = new QRadioButton(cadreCombi);
        b->setObjectName(QStringLiteral("ChxCombi(%1)").arg(k));
        colCombi->addWidget(b);
        ChxCombi.push_back(b);
        // The index becomes current before its rows are loaded, so later edits are stored under
        // the button just clicked. Checking a button from code does not emit clicked, which is why
        // the constructor calls ChargerCombinaison itself.
        connect(b, &QRadioButton::clicked, this, [this, k] {
            m_etat.courante = int16_t(k);
            ChargerCombinaison(int16_t(k));
        });
    }
    auto* cadreOrbe = new QGroupBox(Ressources::Texte(2054), this);
    cadreOrbe->setObjectName(QStringLiteral("COrbe"));
    auto* colOrbe = new QVBoxLayout(cadreOrbe);
    for (int16_t k = 0; k < 4; ++k) {
        ChxOrb[size_t(k)] = new QRadioButton(MiseEnForme::FormatAngle(Uranian::OrbeMultiAxial(k), 34), cadreOrbe);
        ChxOrb[size_t(k)]->setObjectName(QStringLiteral("ChxOrb(%1)").arg(k));
        colOrbe->addWidget(ChxOrb[size_t(k)]);
        // Only the index of the orb is kept, not the angle shown as the caption.
        connect(ChxOrb[size_t(k)], &QRadioButton::clicked, this, [this, k] { m_etat.indexOrbe = k; });
    }
    haut->addWidget(cadreCombi, 1);
    haut->addWidget(cadreOrbe);
    principal->addLayout(haut);

    auto* cadrePlanetes = new QGroupBox(Ressources::Texte(1850), this);
    cadrePlanetes->setObjectName(QStringLiteral("CPlanetes"));
    auto* grille = new QGridLayout(cadrePlanetes);
    for (int r = 0; r < 9; ++r) {
        ChkAxe[size_t(r)] = new QCheckBox(Ressources::Texte(4352) + QString::number(r + 1), cadrePlanetes);
        ChkAxe[size_t(r)]->setObjectName(QStringLiteral("ChkAxe(%1)").arg(r));
        Combo1[size_t(r)] = new QComboBox(cadrePlanetes);
        Combo1[size_t(r)]->setObjectName(QStringLiteral("Combo1(%1)").arg(r));
        Combo2[size_t(r)] = new QComboBox(cadrePlanetes);
        Combo2[size_t(r)]->setObjectName(QStringLiteral("Combo2(%1)").arg(r));
        // Both lists get one item for each entry of m_codes, in the same order. PositionCode and
        // EnregistrerCombinaison use a list index directly as an index into m_codes, so an item
        // added, sorted or left out here would shift the points.
        for (QComboBox* c : {Combo1[size_t(r)], Combo2[size_t(r)]})
            for (const int16_t code : m_codes)
                c->addItem(code < 0 ? Ressources::Texte(4296) : GestionOptions::NomPoint(code));
        grille->addWidget(ChkAxe[size_t(r)], r, 0);
        grille->addWidget(Combo1[size_t(r)], r, 1);
        grille->addWidget(Combo2[size_t(r)], r, 2);
        // This signal also fires when ChargerCombinaison ticks a row, so the lists follow in both
        // cases, but only a tick made by the user is stored.
        connect(ChkAxe[size_t(r)], &QCheckBox::toggled, this, [this, r](bool coche) {
            Combo1[size_t(r)]->setVisible(coche);
            Combo2[size_t(r)]->setVisible(coche);
            if (!m_chargement) EnregistrerCombinaison();
        });
        // The activated signal comes from a user's choice, not from setCurrentIndex.
        for (QComboBox* c : {Combo1[size_t(r)], Combo2[size_t(r)]})
            connect(c, &QComboBox::activated, this, [this] {
                if (!m_chargement) EnregistrerCombinaison();
            });
    }
    principal->addWidget(cadrePlanetes);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    for (int k = 0; k < 2; ++k) {
        CmdOP[size_t(k)] = new QPushButton(this);
        CmdOP[size_t(k)]->setObjectName(QStringLiteral("CmdOP(%1)").arg(k));
        boutons->addWidget(CmdOP[size_t(k)]);
    }
    // Help on the command the dispatcher kept (the right button: the other help format).
    CmdOP[2] = DialoguesDates::BoutonAide(this, CommandePrecedente, QStringLiteral("CmdOP(2)"));
    boutons->addWidget(CmdOP[2]);
    principal->addLayout(boutons);
    GestionOptionsFenetres::InitBoutonsDialogue(this, false);
    CmdOP[0]->setDefault(true);
    connect(CmdOP[0], &QPushButton::clicked, this, &QDialog::accept);
    connect(CmdOP[1], &QPushButton::clicked, this, &QDialog::reject);

    // Brought into range first, because the next line uses it as an index into the four orb
    // buttons.
    m_etat.indexOrbe = Uranian::IndexOrbeValable(m_etat.indexOrbe);
    ChxOrb[size_t(m_etat.indexOrbe)]->setChecked(true);
    for (size_t k = 0; k < ChxCombi.size(); ++k) ChxCombi[k]->setText(LegendeCombinaison(int16_t(k)));
    // A current index outside the combinations leaves every button unchecked and loads no row.
    if (m_etat.courante >= 0 && size_t(m_etat.courante) < ChxCombi.size()) {
        ChxCombi[size_t(m_etat.courante)]->setChecked(true);
        ChargerCombinaison(m_etat.courante);
    }
    m_chargement = false;
    DialogueEnChargement = false;   // the controls are filled: their handlers act again
}

// Gives the list position of a code by a linear search. With codes {-1, 4, 7}, code 7 gives 2 and
// code -1 gives 0, the "no point" item.
int FrmMultiAxial::PositionCode(int16_t code) const
{
    for (size_t i = 0; i < m_codes.size(); ++i)
        if (m_codes[i] == code) return int(i);
    return -1;   // a point no longer offered: no selection
}

// Decodes the text of combination k into the nine rows. The index k must be valid, since it is not
// checked here; both callers pass one that belongs to an existing button.
void FrmMultiAxial::ChargerCombinaison(int16_t k)
{
    // The earlier value is restored at the end: called from the constructor the flag stays raised,
    // called from a click it falls back to false.
    const bool avant = m_chargement;
    m_chargement = true;
    const Uranian::LignesAxes lignes = Uranian::LignesDeTexte(m_etat.combinaisons[size_t(k)]);
    for (size_t r = 0; r < 9; ++r) {
        ChkAxe[r]->setChecked(lignes[r].coche);
        // Set explicitly because toggled is not emitted when the tick does not change: a row
        // unticked from the start would otherwise keep its lists visible.
        Combo1[r]->setVisible(lignes[r].coche);
        Combo2[r]->setVisible(lignes[r].coche);
        // An unticked row goes back to the first item, so ticking it later starts with no point.
        // In a ticked row, a code that is not in m_codes gives -1 and leaves the list blank.
        Combo1[r]->setCurrentIndex(lignes[r].coche ? PositionCode(lignes[r].point1) : 0);
        Combo2[r]->setCurrentIndex(lignes[r].coche ? PositionCode(lignes[r].point2) : 0);
    }
    ChxCombi[size_t(k)]->setText(LegendeCombinaison(k));
    m_chargement = avant;
}

// Rebuilds the whole text from the nine rows rather than patching the row that changed. Unticked
// rows are passed on too, with their tick state, and TexteDeLignes decides how they are written.
void FrmMultiAxial::EnregistrerCombinaison()
{
    Uranian::LignesAxes lignes{};
    // A blank list, whose index is -1, is read as code -1, the same as the "no point" item.
    auto code = [this](const QComboBox* c) {
        const int i = c->currentIndex();
        return i >= 0 && size_t(i) < m_codes.size() ? m_codes[size_t(i)] : int16_t(-1);
    };
    for (size_t r = 0; r < 9; ++r) lignes[r] = {ChkAxe[r]->isChecked(), code(Combo1[r]), code(Combo2[r])};
    // The cast turns a negative index into a huge one, so the single test below rejects both -1
    // and an index past the end.
    const size_t k = size_t(m_etat.courante);
    if (k >= m_etat.combinaisons.size()) return;
    m_etat.combinaisons[k] = Uranian::TexteDeLignes(lignes);
    ChxCombi[k]->setText(LegendeCombinaison(int16_t(k)));
}

QString FrmMultiAxial::LegendeCombinaison(int16_t k) const
{
    // The axes by their abbreviations, a midpoint's two joined by "/", as the point lists name them.
    int16_t codesPoints = 1, largeur = 3;
    const QString noms = GestionOptions::NomsPointsListe(codesPoints, m_etat.combinaisons[size_t(k)], largeur);
    // Numbering starts at 1 for the user: k = 1 gives "2 : " followed by the axis names, or by the
    // stock text when the combination names no point.
    return QString::number(k + 1) + QStringLiteral(" : ") + (noms.isEmpty() ? Ressources::Texte(4351) : noms);
}

void FrmMultiAxial::closeEvent(QCloseEvent* e)
{
    // The title bar's close counts as OK: the combinations and the orb as edited are kept.
    e->ignore();
    // Accepting here makes exec return Accepted, so Regler goes on to apply and save.
    accept();
}

bool FrmMultiAxial::Regler()
{
    FrmMultiAxial f(Uranian::EtatMultiAxial::Lire(), FenetreParenteDialogue());
    if (f.exec() != QDialog::Accepted) return false;
    // The edited copy must be in the options before they are saved and before the session hook
    // runs; that hook is optional and is tested before the call.
    f.Etat().Appliquer();
    OPNEW::LireEcrireOptions(false, true);
    if (ServicesDispatch.SauverChargerSession) ServicesDispatch.SauverChargerSession(false, false);
    return true;
}

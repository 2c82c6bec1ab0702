/*
 * Builds the modal dialogs on orbs and aspects, each as a view over a record opened by
 * GestionOptions: constructors fill the controls from it, and Accepter copies the controls back
 * and hands the record over to be stored. DialogueOrbesBase supplies the buttons, the preview and
 * the jumps to other dialogs, which rely on the Accepter of the derived class. frmOpt3 and OrbTab3
 * belong to the options loop, so they leave the next command in CommandeOptions when they close,
 * and Installer registers them by name. The outcome also travels through the global
 * DialogueAnnule.
 */
#include "options/forms/DialoguesOrbesForms.h"

#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "core/forms/DialoguesCommuns.h"
#include "options/AideDialogues.h"
#include "options/BoucleOptions.h"
#include "options/forms/AideDialoguesForms.h"
#include "options/DecoupageDate.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "platform/SurfaceImprimante.h"

#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <array>

namespace DialoguesOrbesFenetres {

namespace {

using Ressources::Texte;

// The column headings of the aspect list, in the order majors, minors, parallels and antiscia.
constexpr const char* kNomsEntetes[3] = {"LibMAJ", "LibMin", "LibAut"};

// The low byte is red, the next one green and the third blue, so 255 is pure red and 16711680 pure
// blue.
QColor Couleur(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The style sheet replaces the label's previous one, so the function can be called again whenever
// the colours change.
void Colorer(QLabel* l, int32_t texte, int32_t fond)
{
    l->setAutoFillBackground(true);
    l->setStyleSheet(
        QStringLiteral("color: %1; background-color: %2;").arg(Couleur(texte).name(), Couleur(fond).name()));
}

// The loop's next dialog once this one closes.
void FinDialogueBoucle(bool annule)
{
    DialogueAnnule = annule;
    if (annule) GestionOptions::AnnulerOptions();
    // Command 501 follows only an accepted dialog with RetourParametresCarte set; a cancelled one
    // leads to 254 in either case.
    CommandeOptions = !annule && RetourParametresCarte ? 501 : 254;
}

}  // namespace

// ---------------------------------------------------------------------------- base

DialogueOrbesBase::DialogueOrbesBase(QWidget* parent) : QDialog(parent)
{
    setModal(true);
    auto* principal = new QVBoxLayout(this);
    m_zone = new QWidget(this);
    principal->addWidget(m_zone);
    auto* boutons = new QHBoxLayout;
    // Caption numbers in the order of the indexes: OK, Cancel, Help.
    const int32_t textes[3] = {1076, 1074, 1201};
    for (int i = 0; i < 3; ++i) {
        CmdOP[static_cast<size_t>(i)] = new QPushButton(Texte(textes[i]), this);
        CmdOP[static_cast<size_t>(i)]->setObjectName(QStringLiteral("CmdOP(%1)").arg(i));
        boutons->addWidget(CmdOP[static_cast<size_t>(i)]);
        if (i == 0) {
            // CmdGo is created in the first turn of the loop so that it sits just after the first
            // button. It stays hidden until ActiverApercu shows it.
            CmdGo = new QPushButton(Texte(1076), this);
            CmdGo->setObjectName(QStringLiteral("CmdGo"));
            CmdGo->setVisible(false);
            boutons->addWidget(CmdGo);
        }
    }
    principal->addLayout(boutons);
    CmdOP[0]->setDefault(true);
    // A false result leaves the dialog open, with the typed values still there to be corrected.
    const auto fermer = [this](bool stocke) {
        if (stocke) {
            DialogueAnnule = false;
            accept();
        }
    };
    // m_apercu is read at the click, not when connecting, because derived constructors call
    // ActiverApercu after this one has run. Accepter too is reached only from later events, once
    // the derived object is complete.
    connect(CmdOP[0], &QPushButton::clicked, this, [this, fermer] {
        if (m_apercu) fermer(GestionOptions::ApercuDialogue([this] { return Accepter(); }));
        else fermer(Accepter());
    });
    connect(CmdGo, &QPushButton::clicked, this,
            [this, fermer] { fermer(GestionOptions::OkApercu(m_etiquetteOk, [this] { return Accepter(); })); });
    connect(CmdOP[1], &QPushButton::clicked, this, &QDialog::reject);
    // Help: the dialog's own help context when it has one, else the command being run.
    BrancherAideDialogue(CmdOP[2], [this] {
        const int32_t contexte = property("HelpContextID").toInt();
        return contexte > 0 ? contexte : int32_t(CommandeCourante);
    });
}

// Meant for the constructor of a dialog with a preview: the first button becomes the preview
// button and CmdGo takes over the part of OK. The tag state is also kept in m_etiquetteOk, which
// is handed to OkApercu at the click.
void DialogueOrbesBase::ActiverApercu()
{
    const GestionOptions::BoutonsApercu b = GestionOptions::OuvrirBoutonsApercu();
    m_apercu = true;
    m_etiquetteOk = b.etiquetteOk;
    CmdOP[0]->setText(b.apercu);
    CmdGo->setText(b.ok);
    CmdGo->setProperty("Tag", b.etiquetteOk ? QStringLiteral("OK") : QString());
    CmdGo->setVisible(true);
}

// Escape and the window's close box come through here like the Cancel button, so Annuler runs for
// them too. The flag is set after Annuler, so that it ends true whatever Annuler did with it.
void DialogueOrbesBase::reject()
{
    Annuler();
    DialogueAnnule = true;
    QDialog::reject();
}

// An empty message only moves the focus, and a null box only shows the message. The text of an
// edit box is selected so that typing replaces it.
void DialogueOrbesBase::Refuser(QWidget* boite, const QString& message, const QString& titre)
{
    if (!message.isEmpty()) Messages::Afficher(message, titre);
    if (boite) boite->setFocus();
    if (auto* l = qobject_cast<QLineEdit*>(boite)) l->selectAll();
}

// Leaving for another dialog stores the values first, and a refusal keeps this one open. The
// command is written after Accepter on purpose: in the loop dialogs Accepter ends with
// FinDialogueBoucle, which puts 254 or 501 in CommandeOptions and would otherwise undo the jump.
void DialogueOrbesBase::AllerA(int16_t commande, int16_t zone)
{
    if (!Accepter()) return;
    CommandeOptions = commande;
    ZoneCommandeOptions = zone;
    DialogueAnnule = false;
    done(QDialog::Accepted);
}

// A flat button with underlined text stands for a link; a click goes through AllerA, so the
// dialog's values are stored before the jump.
QPushButton* DialogueOrbesBase::Lien(const QString& texte, int16_t commande, int16_t zone)
{
    auto* b = new QPushButton(texte, m_zone);
    b->setFlat(true);
    QFont f = b->font();
    f.setUnderline(true);
    b->setFont(f);
    connect(b, &QPushButton::clicked, this, [this, commande, zone] { AllerA(commande, zone); });
    return b;
}

// Call this once the window title is set. The title is saved because InitMenuMethodeOrbes may add
// a suffix to it, and the menu bar is created first because the menu helpers only look for one in
// a dialog.
void DialogueOrbesBase::MenusBoucle()
{
    const QString titre = windowTitle();
    if (!findChild<QMenuBar*>()) layout()->setMenuBar(new QMenuBar(this));
    GestionOptionsFenetres::InitMenuOptions(this);
    GestionOptionsFenetres::InitMenuMethodeOrbes(this);
    setWindowTitle(titre);
    const auto entrees = GestionOptions::EntreesMenuOptions();
    for (int i = 0; i < 12; ++i)
        if (auto* a = findChild<QAction*>(QStringLiteral("MenOpt(%1)").arg(i))) {
            // The helper's connection would close the form, which for a dialog means reject() and
            // the loss of the typed values. It is removed, and AllerA, which stores them first,
            // takes its place. The disconnect works because the helper made the connection with
            // this form as its context.
            disconnect(a, nullptr, this, nullptr);
            // The command comes from the entry's tag; a tag that is not a number gives 0.
            const int16_t commande = static_cast<int16_t>(entrees[static_cast<size_t>(i)].tag.toInt());
            connect(a, &QAction::triggered, this, [this, commande] { AllerA(commande, 0); });
        }
    for (int i = 0; i < 4; ++i)
        if (auto* a = findChild<QAction*>(QStringLiteral("MenMet(%1)").arg(i))) {
            disconnect(a, nullptr, this, nullptr);
            connect(a, &QAction::triggered, this, [this, i] {
                // The values typed in this opening are dropped; the loop opens the orb dialog
                // again in the form of the new method.
                DialogueAnnule = true;
                // done() is called rather than reject() so that Annuler does not run: in the loop
                // dialogs it would call AnnulerOptions and change CommandeOptions after the new
                // method has been set.
                GestionOptions::SetMethodeOrbes(static_cast<int16_t>(i));
                done(QDialog::Rejected);
            });
        }
}

// ---------------------------------------------------------------------------- FrmMin

FrmMin::FrmMin(int16_t mode, QWidget* parent) : DialogueOrbesBase(parent), record(GestionOptions::OuvrirMineurs(mode))
{
    setWindowTitle(record.legende);
    auto* grille = new QGridLayout(m_zone);
    auto* cadre = new QGroupBox(record.cadre, m_zone);
    auto* lignes = new QGridLayout(cadre);
    lignes->addWidget(new QLabel(record.suite, cadre), 0, 0, 1, 2);
    // OM is filled in the order of record.lignes. Accepter relies on the two sharing their
    // indexes, both to copy the texts back and to find the refused box.
    for (size_t i = 0; i < record.lignes.size(); ++i) {
        // Mode 1 puts the same unit beside every box, while other modes give each line its own
        // label.
        auto* l = new QLabel(mode == 1 ? record.unite : record.lignes[i].libelle, cadre);
        l->setObjectName(QStringLiteral("LibMin(%1)").arg(i));
        auto* e = new QLineEdit(record.lignes[i].valeur, cadre);
        e->setObjectName(QStringLiteral("OM(%1)").arg(i));
        e->selectAll();
        e->installEventFilter(this);
        lignes->addWidget(e, static_cast<int>(i) + 1, 0);
        lignes->addWidget(l, static_cast<int>(i) + 1, 1);
        OM.push_back(e);
    }
    grille->addWidget(cadre, 0, 0);
    if (mode == 1) {
        auto* explication = new QLabel(record.explication, m_zone);
        explication->setWordWrap(true);
        grille->addWidget(explication, 1, 0);
    }
}

// Handles two cases on the edit boxes: entering one whose values are locked, and leaving one whose
// text is not valid. The events are not consumed, so the boxes still behave as usual.
bool FrmMin::eventFilter(QObject* objet, QEvent* evenement)
{
    auto* e = qobject_cast<QLineEdit*>(objet);
    if (e && evenement->type() == QEvent::FocusIn && record.valeursBloquees) {
        // The message waits for the next turn of the event loop, because a modal box opened inside
        // a focus event would move the focus while it is still changing. The focus then goes to
        // the first button, so that the locked box does not keep it.
        QTimer::singleShot(0, this, [this] {
            Messages::Afficher(record.messageBloque);
            CmdOP[0]->setFocus();
        });
    } else if (e && evenement->type() == QEvent::FocusOut && isVisible() && !record.valeursBloquees) {
        // The visibility test above keeps the check from running when the focus is lost because
        // the dialog is hidden. A refused text brings the focus back to its own box, again after
        // the event has ended.
        const QString m = GestionOptions::VerifierMineur(record.mode, e->text());
        if (!m.isEmpty()) QTimer::singleShot(0, this, [e, m] { Refuser(e, m); });
    }
    return DialogueOrbesBase::eventFilter(objet, evenement);
}

bool FrmMin::Accepter()
{
    // The texts go into the record before they are checked; on a refusal the index returned by the
    // helper picks the box to correct.
    for (size_t i = 0; i < OM.size(); ++i) record.lignes[i].valeur = OM[i]->text();
    const GestionOptions::Refus r = GestionOptions::AccepterMineurs(record);
    if (r.refuse()) Refuser(OM[static_cast<size_t>(r.index)], r.message);
    return !r.refuse();
}

// ---------------------------------------------------------------------------- OrbAutre

OrbAutre::OrbAutre(const QString& orbeBase, const QString& exemple, QWidget* parent)
    : DialogueOrbesBase(parent), record(GestionOptions::OuvrirOrbAutre(orbeBase, exemple))
{
    setWindowTitle(record.legende);
    auto* v = new QVBoxLayout(m_zone);
    auto* cadre = new QGroupBox(record.cadre, m_zone);
    auto* g = new QGridLayout(cadre);
    g->addWidget(new QLabel(record.note, cadre), 0, 0, 1, 3);
    HScroll1 = new QScrollBar(Qt::Horizontal, cadre);
    // The value runs both ways from 0, from -100 to 100; an arrow moves it by 5 and a click in the
    // trough by 20.
    HScroll1->setRange(-100, 100);
    HScroll1->setSingleStep(5);
    HScroll1->setPageStep(20);
    HScroll1->setValue(record.valeur);
    LibApp = new QLabel(cadre);
    Label1 = new QLabel(cadre);
    Label2 = new QLabel(cadre);
    LabComp = new QLabel(cadre);
    g->addWidget(HScroll1, 1, 0, 1, 2);
    g->addWidget(LibApp, 1, 2);
    g->addWidget(Label1, 2, 0);
    g->addWidget(Label2, 2, 1);
    g->addWidget(LabComp, 3, 0, 1, 3);
    v->addWidget(cadre);
    // The Sun-Moon orb stays hidden as in the program's form.
    auto* cadreSolLun = new QGroupBox(record.cadreSoleilLune, m_zone);
    // Although hidden, this box takes part in the dialog: Accepter reads its text back into the
    // record together with the scroll value.
    TxtOrb = new QLineEdit(record.orbeSoleilLune, cadreSolLun);
    (new QVBoxLayout(cadreSolLun))->addWidget(TxtOrb);
    cadreSolLun->setVisible(false);
    v->addWidget(cadreSolLun);
    // Connected after the range and value are set, so that the handler does not run before the
    // labels exist; the first texts come from the direct call that follows.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { MajExemple(); });
    MajExemple();
}

// The four labels are computed together from the present scroll value, so none of them can show an
// older one.
void OrbAutre::MajExemple()
{
    const GestionOptions::ExempleOrbAutre e =
        GestionOptions::MajExempleOrbAutre(record, static_cast<int16_t>(HScroll1->value()));
    LibApp->setText(e.libApp);
    Label1->setText(e.label1);
    Label2->setText(e.label2);
    LabComp->setText(e.labComp);
}

bool OrbAutre::Accepter()
{
    record.orbeSoleilLune = TxtOrb->text();
    record.valeur = static_cast<int16_t>(HScroll1->value());
    const GestionOptions::Refus r = GestionOptions::AccepterOrbAutre(record);
    if (r.refuse()) Refuser(TxtOrb, r.message);
    return !r.refuse();
}

void OrbAutre::Annuler() { GestionOptions::AnnulerOrbAutre(record); }

// ---------------------------------------------------------------------------- FrmEtoilesAsp

FrmEtoilesAsp::FrmEtoilesAsp(QWidget* parent)
    : DialogueOrbesBase(parent), record(GestionOptions::OuvrirEtoilesAspects()) {
    setWindowTitle(record.legende);
    setProperty("HelpContextID", 2350);
    auto* g = new QGridLayout(m_zone);
    auto* cadFi = new QGroupBox(record.cadreCatalogues, m_zone);
    auto* vFi = new QVBoxLayout(cadFi);
    // ChxFi has the same order as record.catalogues, but a catalogue's number need not be its
    // position, so Accepter goes back through the list to find it. A catalogue that does not exist
    // is listed but cannot be chosen.
    for (const auto& c : record.catalogues) {
        auto* b = new QRadioButton(c.legende, cadFi);
        b->setEnabled(c.existe);
        b->setChecked(c.numero == record.catalogue);
        vFi->addWidget(b);
        ChxFi.push_back(b);
    }
    g->addWidget(cadFi, 0, 0, 2, 1);
    auto* orbes = new QWidget(m_zone);
    auto* go = new QGridLayout(orbes);
    go->addWidget(new QLabel(record.explication, orbes), 0, 0, 1, 2);
    for (int k = 0; k < 4; ++k) {
        go->addWidget(new QLabel(record.libellesOrbes[static_cast<size_t>(k)], orbes), k + 1, 0);
        TxtOrb[static_cast<size_t>(k)] = new QLineEdit(record.orbes[static_cast<size_t>(k)], orbes);
        go->addWidget(TxtOrb[static_cast<size_t>(k)], k + 1, 1);
    }
    g->addWidget(orbes, 0, 1);
    auto* cad36 = new QGroupBox(record.cadreMethode, m_zone);
    auto* v36 = new QVBoxLayout(cad36);
    for (int m = 0; m < 3; ++m) {
        Chx36[static_cast<size_t>(m)] = new QRadioButton(record.methodes[static_cast<size_t>(m)], cad36);
        v36->addWidget(Chx36[static_cast<size_t>(m)]);
        // toggled fires both for the button switched on and for the one switched off. The handler
        // therefore looks for the checked button instead of trusting the sender, and then shows or
        // hides the CadDomi group to suit the method.
        connect(Chx36[static_cast<size_t>(m)], &QRadioButton::toggled, this, [this] {
            for (int i = 0; i < 3; ++i)
                if (Chx36[static_cast<size_t>(i)]->isChecked()) record.methode = static_cast<int16_t>(i);
            CadDomi->setVisible(record.domitudeVisible());
        });
    }
    ChkConj = new QCheckBox(record.conjonctions, cad36);
    ChkConj->setChecked(record.conjonctionsSeules);
    ChkAng = new QCheckBox(record.angles, cad36);
    ChkAng->setChecked(record.anglesSeuls);
    v36->addWidget(ChkConj);
    v36->addWidget(ChkAng);
    g->addWidget(cad36, 1, 1);
    CadDomi = new QGroupBox(record.cadreDomitude, m_zone);
    auto* vd = new QVBoxLayout(CadDomi);
    for (int i = 0; i < 5; ++i) {
        ChxDomi[static_cast<size_t>(i)] = new QRadioButton(record.domitudes[static_cast<size_t>(i)], CadDomi);
        ChxDomi[static_cast<size_t>(i)]->setChecked(i == record.domitude);
        vd->addWidget(ChxDomi[static_cast<size_t>(i)]);
    }
    g->addWidget(CadDomi, 2, 1);
    // The method is checked only now because the toggled handler uses CadDomi, which had to be
    // created first.
    Chx36[static_cast<size_t>(record.methode)]->setChecked(true);
    CadDomi->setVisible(record.domitudeVisible());
}

// A group in which no button is checked leaves its former value in the record. The refusal index
// refers to the four orb boxes.
bool FrmEtoilesAsp::Accepter()
{
    for (size_t i = 0; i < ChxFi.size(); ++i)
        if (ChxFi[i]->isChecked()) record.catalogue = record.catalogues[i].numero;
    for (size_t k = 0; k < 4; ++k) record.orbes[k] = TxtOrb[k]->text();
    for (int i = 0; i < 3; ++i)
        if (Chx36[static_cast<size_t>(i)]->isChecked()) record.methode = static_cast<int16_t>(i);
    for (int i = 0; i < 5; ++i)
        if (ChxDomi[static_cast<size_t>(i)]->isChecked()) record.domitude = static_cast<int16_t>(i);
    record.conjonctionsSeules = ChkConj->isChecked();
    record.anglesSeuls = ChkAng->isChecked();
    const GestionOptions::Refus r = GestionOptions::AccepterEtoilesAspects(record);
    if (r.refuse()) Refuser(TxtOrb[static_cast<size_t>(r.index)], r.message);
    return !r.refuse();
}

// ---------------------------------------------------------------------------- Axe

Axe::Axe(const QString& offerts, QWidget* parent) : DialogueOrbesBase(parent)
{
    record = GestionOptions::OuvrirAxes(offerts, 375);
    setWindowTitle(record.legende);
    setProperty("HelpContextID", 2200);
    auto* v = new QVBoxLayout(m_zone);
    auto* cadre = new QGroupBox(record.cadre, m_zone);
    auto* vc = new QVBoxLayout(cadre);
    // ChkAxe follows the order of record.cases, which Accepter relies on. The object name carries
    // the axis number instead, which may differ from the position.
    for (const auto& c : record.cases) {
        auto* b = new QCheckBox(c.legende, cadre);
        b->setObjectName(QStringLiteral("ChkAxe%1").arg(c.axe));
        b->setChecked(c.cochee);
        vc->addWidget(b);
        ChkAxe.push_back(b);
    }
    v->addWidget(cadre);
}

// Check boxes hold nothing that could be refused, so this dialog always closes on OK.
bool Axe::Accepter()
{
    for (size_t i = 0; i < ChkAxe.size(); ++i) record.cases[i].cochee = ChkAxe[i]->isChecked();
    GestionOptions::AccepterAxes(record);
    return true;
}

// ---------------------------------------------------------------------------- frmOpt3

frmOpt3::frmOpt3(QWidget* parent) : DialogueOrbesBase(parent)
{
    record = GestionOptions::OuvrirAspectsOrbes(90, 2200, 285, 600);
    setWindowTitle(record.legende);
    ActiverApercu();
    auto* v = new QVBoxLayout(m_zone);
    auto* cadOrb = new QGroupBox(record.cadreOrbes, m_zone);
    auto* g = new QGridLayout(cadOrb);
    const std::array<const GestionOptions::EnteteTableOrbes*, 3> entetes{&record.table.majeurs, &record.table.mineurs,
                                                                          &record.table.autres};
    // Column 2 has no heading of its own. Each column takes two grid columns, one for the label
    // and one for the box, so heading column 3 starts at grid column 6.
    const int colonnesEntete[3] = {0, 1, 3};
    for (int i = 0; i < 3; ++i)
        if (entetes[static_cast<size_t>(i)]->visible)
            g->addWidget(
                EtiquetteEnteteOrbes(*entetes[static_cast<size_t>(i)], QString::fromLatin1(kNomsEntetes[i]), cadOrb), 0,
                colonnesEntete[i] * 2, 1, 2);
    // Counts the rows used in each column. It is raised before use, so the first aspect of a
    // column lands in row 1 and row 0 stays free for the headings.
    std::array<int, 4> rangees{};
    for (const auto& l : record.table.lignes) {
        // Labels and boxes are stored by rank, not by place in the list, and record.orbes uses the
        // same index. Code that walks the whole array must test for null, as LireControles does.
        const size_t r = static_cast<size_t>(l.rang);
        LibAsp[r] = new QLabel(cadOrb);
        LibAsp[r]->setObjectName(QStringLiteral("LibAsp(%1)").arg(l.rang));
        QFont f = LibAsp[r]->font();
        f.setBold(l.gras);
        LibAsp[r]->setFont(f);
        OA[r] = new QLineEdit(record.orbes[r], cadOrb);
        OA[r]->setObjectName(QStringLiteral("OA(%1)").arg(l.rang));
        OA[r]->setMaximumWidth(60);
        // The column is brought into 0 to 3 because it indexes rangees: a column of 5 would be
        // placed in 3.
        const int c = std::clamp(l.colonne, 0, 3);
        ++rangees[static_cast<size_t>(c)];
        g->addWidget(LibAsp[r], rangees[static_cast<size_t>(c)], c * 2);
        g->addWidget(OA[r], rangees[static_cast<size_t>(c)], c * 2 + 1);
        // Only the boxes of ranks 0 to 4 refresh the comparison example while typing; changes in
        // the others are read when the controls are next collected.
        connect(OA[r], &QLineEdit::textChanged, this, [this, r] {
            if (r <= 4) MajExempleComparaison();
        });
        OA[r]->installEventFilter(this);
    }
    v->addWidget(cadOrb);
    v->addWidget(new QLabel(record.explication, m_zone));
    auto* cadGlo = new QGroupBox(record.cadreComparaison, m_zone);
    auto* hg = new QGridLayout(cadGlo);
    HScroll1 = new QScrollBar(Qt::Horizontal, cadGlo);
    HScroll1->setRange(0, 100);
    HScroll1->setValue(record.pourcentage);
    Lab = new QLabel(cadGlo);
    LabComp = new QLabel(cadGlo);
    hg->addWidget(HScroll1, 0, 0);
    hg->addWidget(Lab, 0, 1);
    hg->addWidget(LabComp, 1, 0, 1, 2);
    v->addWidget(cadGlo);
    auto* h = new QHBoxLayout;
    CmdMin = new QPushButton(record.boutonMineurs, m_zone);
    CmdFxAspects = new QPushButton(record.boutonFaux, m_zone);
    CmdFxAspects->setVisible(record.fauxVisible);
    CmdAutres = new QPushButton(record.boutonAutres, m_zone);
    h->addWidget(CmdMin);
    h->addWidget(CmdFxAspects);
    h->addWidget(CmdAutres);
    h->addWidget(Lien(record.lienTraits, 262, 3));
    h->addWidget(Lien(record.lienAutres, 259, 5));
    v->addLayout(h);
    MenusBoucle();
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { MajExempleComparaison(); });
    // The programmable aspects are reloaded only if FrmMin was accepted. AppliquerLibelles then
    // renews labels and visibility without touching the orbs being typed.
    connect(CmdMin, &QPushButton::clicked, this, [this] {
        ModeFrmMin = 0;
        FrmMin f(0, this);
        if (f.exec() == QDialog::Accepted) {
            GestionOptions::RafraichirProgrammables(record);
            AppliquerLibelles();
        }
    });
    connect(CmdFxAspects, &QPushButton::clicked, this, [this] {
        ModeFrmMin = 1;
        FrmMin(1, this).exec();
    });
    // The example uses the orb of rank 0 as it is typed at that moment, not as stored, and is
    // empty when that rank has no box.
    connect(CmdAutres, &QPushButton::clicked, this, [this] {
        OrbAutre o(OA[0] ? OA[0]->text() : QString(), LibAsp[0] ? LibAsp[0]->text() : QString(), this);
        o.exec();
    });
    // The labels were created without text; this call gives them their text, colours and
    // visibility.
    AppliquerLibelles();
    MajExempleComparaison();
}

// An aspect's label and box are shown or hidden together. A hidden box keeps its text, and
// LireControles still reads it.
void frmOpt3::AppliquerLibelles()
{
    for (const auto& l : record.table.lignes) {
        const size_t r = static_cast<size_t>(l.rang);
        LibAsp[r]->setText(l.texte);
        Colorer(LibAsp[r], l.couleur, l.fond);
        LibAsp[r]->setVisible(l.visible);
        OA[r]->setVisible(l.visible);
    }
}

// Brings the record up to date with the screen. The example and the acceptance both work from the
// record, so each calls this first.
void frmOpt3::LireControles()
{
    for (size_t r = 0; r < OA.size(); ++r)
        if (OA[r]) record.orbes[r] = OA[r]->text();
    record.pourcentage = static_cast<int16_t>(HScroll1->value());
}

void frmOpt3::MajExempleComparaison()
{
    // The orb boxes, whose changes lead here, are created before the scroll bar and the labels, so
    // a call may come before those exist.
    if (!HScroll1 || !LabComp) return;
    // The record must be refreshed before the example is computed from it; with the bar at 40 the
    // label shows "40%".
    LireControles();
    Lab->setText(QString::number(record.pourcentage) + QStringLiteral("%"));
    LabComp->setText(GestionOptions::ExempleComparaison(record));
}

// An orb above 30 degrees is only warned of when its box is left (the tab key, a click elsewhere):
// the value stays as typed, and accepting without leaving the box (Enter) stores it. Switching to
// another window or opening a menu does not leave the box.
bool frmOpt3::eventFilter(QObject* objet, QEvent* evenement)
{
    auto* e = qobject_cast<QLineEdit*>(objet);
    if (e && evenement->type() == QEvent::FocusOut && isVisible()) {
        const Qt::FocusReason raison = static_cast<QFocusEvent*>(evenement)->reason();
        const QString m = GestionOptions::VerifierOrbeAspect(e->text());
        if (!m.isEmpty() && raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason) {
            // Remembers the box until the delayed warning is shown. If Accepter runs in between,
            // it finds the pointer and gives the warning itself.
            m_orbeAAvertir = e;
            QTimer::singleShot(0, this, [this, e, m] {
                // The warning is dropped when Accepter has already given it, or when another box
                // has since taken its place.
                if (m_orbeAAvertir != e) return;
                m_orbeAAvertir = nullptr;
                if (isVisible()) Refuser(e, m, windowTitle());
            });
        }
    }
    return DialogueOrbesBase::eventFilter(objet, evenement);
}

bool frmOpt3::Accepter()
{
    // A pending warning stops the acceptance. Clearing the pointer first makes the delayed handler
    // return without a message, so the user sees the warning once.
    if (m_orbeAAvertir) {
        QLineEdit* e = m_orbeAAvertir;
        m_orbeAAvertir = nullptr;
        Refuser(e, GestionOptions::VerifierOrbeAspect(e->text()), windowTitle());
        return false;
    }
    LireControles();
    const GestionOptions::Refus r = GestionOptions::AccepterAspectsOrbes(record);
    if (r.refuse()) {
        Refuser(OA[static_cast<size_t>(r.index)], r.message);
        return false;
    }
    // Reached only once the values are stored, since it chooses the next command of the loop.
    FinDialogueBoucle(false);
    return true;
}

void frmOpt3::Annuler() { FinDialogueBoucle(true); }

// ---------------------------------------------------------------------------- OrbTab3

OrbTab3::OrbTab3(QWidget* parent) : DialogueOrbesBase(parent), record(GestionOptions::OuvrirTableauOrbes())
{
    setWindowTitle(record.legende);
    if (record.contexteAide) setProperty("HelpContextID", record.contexteAide);
    ActiverApercu();
    auto* g = new QGridLayout(m_zone);
    auto* cadGlo = new QGroupBox(record.cadreCoefficients, m_zone);
    auto* gg = new QGridLayout(cadGlo);
    for (int i = 0; i < 5; ++i) {
        const size_t k = static_cast<size_t>(i);
        ChxGlo[k] = new QRadioButton(record.coefficients[k].legende, cadGlo);
        TxtOrb[k] = new QLineEdit(record.coefficients[k].texte, cadGlo);
        VG[k] = new QScrollBar(Qt::Vertical, cadGlo);
        // A vertical scroll bar grows downwards, so it holds the coefficient with its sign
        // reversed: 120 is kept as -120, and moving up raises the coefficient towards 300.
        VG[k]->setRange(-300, 0);
        VG[k]->setValue(-record.coefficients[k].valeur);
        TxtOrb[k]->setEnabled(record.coefficients[k].editable);
        VG[k]->setVisible(record.coefficients[k].editable);
        // Settles the visibility of the row. The bar needs a coefficient that is both visible and
        // editable; a visible one that cannot be edited shows its button and its text only.
        for (QWidget* w :
             {static_cast<QWidget*>(ChxGlo[k]), static_cast<QWidget*>(TxtOrb[k]), static_cast<QWidget*>(VG[k])})
            w->setVisible(record.coefficients[k].visible && (w != VG[k] || record.coefficients[k].editable));
        gg->addWidget(ChxGlo[k], i, 0);
        gg->addWidget(TxtOrb[k], i, 1);
        gg->addWidget(VG[k], i, 2);
        // clicked is used rather than toggled, so the setChecked calls made elsewhere in this
        // class do not choose the kind a second time.
        connect(ChxGlo[k], &QRadioButton::clicked, this, [this, i] {
            GestionOptions::ChoisirGenreOrbes(record, static_cast<int16_t>(i));
            AfficherGrille();
        });
        // textEdited reports the user's typing only, so the setText calls in these handlers do not
        // come back here.
        connect(TxtOrb[k], &QLineEdit::textEdited, this, [this, k] {
            const int16_t genre = record.genre;
            GestionOptions::ChangerTexteCoefficient(record, static_cast<int16_t>(k), TxtOrb[k]->text());
            // The record may hold another text than the one typed. The box is rewritten only when
            // they differ, because setText moves the cursor to the end.
            if (TxtOrb[k]->text() != record.coefficients[k].texte) TxtOrb[k]->setText(record.coefficients[k].texte);
            // Without the blocker, moving the bar would run its own handler, which rewrites the
            // text being typed and checks this row's button.
            const QSignalBlocker b(VG[k]);
            VG[k]->setValue(-record.coefficients[k].valeur);
            // The grid is redrawn when the typing changed the kind of orbs, or when the
            // coefficient edited is that of the kind in use.
            if (record.genre != genre || record.genre == static_cast<int16_t>(k)) {
                ChxGlo[static_cast<size_t>(record.genre)]->setChecked(true);
                AfficherGrille();
            }
        });
        // An invalid coefficient is reported when its box is left or Enter is pressed. The message
        // is delayed until the event is over, and is skipped when the dialog is no longer visible.
        connect(TxtOrb[k], &QLineEdit::editingFinished, this, [this, k] {
            const QString m = GestionOptions::VerifierCoefficient(TxtOrb[k]->text());
            if (!m.isEmpty() && isVisible()) QTimer::singleShot(0, this, [this, k, m] { Refuser(TxtOrb[k], m); });
        });
        // Turns the sign back, so a bar at -150 gives the coefficient 150. Moving a bar also
        // checks the button of its row.
        connect(VG[k], &QScrollBar::valueChanged, this, [this, i, k](int v) {
            GestionOptions::ChangerValeurCoefficient(record, static_cast<int16_t>(i), static_cast<int16_t>(-v));
            TxtOrb[k]->setText(record.coefficients[k].texte);
            ChxGlo[k]->setChecked(true);
            AfficherGrille();
        });
    }
    // In pair mode the group is hidden but its controls still exist, because Accepter and the
    // printed page read them.
    cadGlo->setVisible(!record.modePaires);
    g->addWidget(cadGlo, 0, 0);
    LibExplain2 = new QLabel(m_zone);
    LibExplain2->setObjectName(QStringLiteral("LibExplain2"));
    LibExplain2->setWordWrap(true);
    g->addWidget(LibExplain2, 2, 0);
    auto* cadRegles = new QGroupBox(record.cadreRegles, m_zone);
    auto* vr = new QVBoxLayout(cadRegles);
    // Rule 1 is shown first, but the array index remains the rule number, which Accepter writes
    // back.
    for (int i : {1, 0, 2, 3}) {
        CasOrb[static_cast<size_t>(i)] = new QRadioButton(record.regles[static_cast<size_t>(i)], cadRegles);
        CasOrb[static_cast<size_t>(i)]->setChecked(i == record.regle);
        CasOrb[static_cast<size_t>(i)]->setVisible(i != 3 || record.regle3Visible);
        vr->addWidget(CasOrb[static_cast<size_t>(i)]);
    }
    cadRegles->setVisible(!record.modePaires);
    g->addWidget(cadRegles, 1, 0);
    CadOrb = new QLabel(record.cadreOrbes, m_zone);
    g->addWidget(CadOrb, 0, 1);
    Grid1 = new QTableWidget(m_zone);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->horizontalHeader()->hide();
    Grid1->verticalHeader()->hide();
    // Cells are never edited in place: typed keys go through eventFilter and a double click
    // through EditerCellule, so a change passes through the record before it is shown.
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->installEventFilter(this);
    Grid1->setEnabled(record.cadreOrbesActif);
    g->addWidget(Grid1, 1, 1, 2, 1);
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, &OrbTab3::EditerCellule);
    connect(Grid1, &QTableWidget::cellClicked, this, [this](int r, int c) {
        record.ligneCliquee = static_cast<int16_t>(r);
        record.colonneCliquee = static_cast<int16_t>(c);
        SelectionnerApresClic(r, c);
    });
    if (record.modePaires) {
        // The aspects in columns by kind (majors, minors, programmable), each label with its box on
        // its right; a heading stands in the row above the first aspect of its kind, and the
        // parallels and antiscia under the majors after their gap of four rows.
        auto* liste = new QWidget(m_zone);
        auto* gl = new QGridLayout(liste);
        // The size of the layout is taken from the largest column and row in the table, each plus
        // one because they count from 0.
        int colonnes = 1, rangees = 0;
        for (const auto& l : record.table.lignes) {
            colonnes = std::max(colonnes, l.colonne + 1);
            rangees = std::max(rangees, l.ligne + 1);
        }
        gl->addWidget(new QLabel(record.libellePourcent, liste), 0, 0, 1, 2 * colonnes);
        const std::array<const GestionOptions::EnteteTableOrbes*, 3> entetes{
            &record.table.majeurs, &record.table.mineurs, &record.table.autres};
        int hauteur = 0;
        for (const auto& l : record.table.lignes) {
            const size_t r = static_cast<size_t>(l.rang);
            const int rangee = 2 + l.ligne;
            for (size_t i = 0; i < entetes.size(); ++i)
                if (entetes[i]->visible && entetes[i]->rang == l.rang)
                    gl->addWidget(EtiquetteEnteteOrbes(*entetes[i], QString::fromLatin1(kNomsEntetes[i]), liste),
                                  rangee - 1, 2 * l.colonne, 1, 2);
            auto* lib = new QLabel(l.texte, liste);
            lib->setObjectName(QStringLiteral("LibAsp(%1)").arg(l.rang));
            Colorer(lib, l.couleur, l.fond);
            // A box is created only for the ranks in the table and only in pair mode, so the other
            // methods test the pointer before using it.
            OA[r] = new QLineEdit(record.coefficientsAspects[r], liste);
            lib->setVisible(l.visible);
            OA[r]->setVisible(l.visible);
            hauteur = std::max(hauteur, OA[r]->sizeHint().height());
            gl->addWidget(lib, rangee, 2 * l.colonne);
            gl->addWidget(OA[r], rangee, 2 * l.colonne + 1);
        }
        // Empty rows keep their height, so that the rows of every column line up.
        for (int rangee = 1; rangee < 2 + rangees; ++rangee) gl->setRowMinimumHeight(rangee, hauteur);
        g->addWidget(liste, 1, 2);
        auto* explication = new QLabel(record.explication, m_zone);
        explication->setWordWrap(true);
        g->addWidget(explication, 3, 1);
    }
    auto* h = new QHBoxLayout;
    CmdImp = new QPushButton(record.boutonImprimer, m_zone);
    CmdImp->setObjectName(QStringLiteral("CmdImp"));
    auto* cmdAutres = new QPushButton(record.boutonAutres, m_zone);
    cmdAutres->setObjectName(QStringLiteral("CmdAutres"));
    auto* cmdMin = CmdMin = new QPushButton(record.boutonMineurs, m_zone);
    h->addWidget(CmdImp);
    h->addWidget(cmdAutres);
    h->addWidget(cmdMin);
    h->addWidget(Lien(record.lienTraits, 262, 3));
    g->addLayout(h, 4, 1);
    MenusBoucle();
    connect(cmdAutres, &QPushButton::clicked, this, [this] {
        // The slot is remembered so that closing OrbAutre without accepting puts back the value it
        // had before.
        const int16_t memo = OptInt2[147];
        const GestionOptions::ExempleTableau e = GestionOptions::ExempleAppliquant(record);
        OrbAutre o(e.orbe, e.description, this);
        if (o.exec() != QDialog::Accepted) OptInt2[147] = memo;
    });
    connect(cmdMin, &QPushButton::clicked, this, [this] {
        ModeFrmMin = 0;
        if (FrmMin(0, this).exec() != QDialog::Accepted) return;
        // The programmable aspects may have new angles: their labels and headings follow.
        GestionOptions::RafraichirEntetesAspects(record);
        for (const auto& l : record.table.lignes) {
            // These labels exist only in pair mode. Elsewhere the search finds nothing, and only
            // the grid is refreshed.
            if (auto* lib = findChild<QLabel*>(QStringLiteral("LibAsp(%1)").arg(l.rang))) {
                lib->setText(l.texte);
                lib->setVisible(l.visible);
            }
            if (QLineEdit* oa = OA[static_cast<size_t>(l.rang)]) oa->setVisible(l.visible);
        }
        AfficherGrille();
    });
    connect(CmdImp, &QPushButton::clicked, this, [this] { Imprimer(); });
    // Checking the button from code does not emit clicked, so the grid has to be filled by a
    // direct call.
    ChxGlo[static_cast<size_t>(record.genre)]->setChecked(true);
    AfficherGrille();
}

// Asks for a cell's new value through the input box service. A cell for which DemandeCellule
// returns false is left alone.
void OrbTab3::EditerCellule(int ligne, int colonne)
{
    ModeleInpBox m;
    if (!GestionOptions::DemandeCellule(record, ligne, colonne, m)) return;
    // The flag starts as cancelled and the input box has to clear it. If no service is installed,
    // nothing is read from ComposantesSaisie.
    DialogueAnnule = true;
    if (ServicesDialogues.AfficherInpBox) ServicesDialogues.AfficherInpBox(m);
    if (DialogueAnnule) return;
    // A refused value only makes a beep, and the redrawn grid then shows what the record holds.
    if (!GestionOptions::SaisirCellule(record, ligne, colonne, ComposantesSaisie[0], ComposantesSaisie[1]))
        QApplication::beep();
    AfficherGrille();
}

// Redraws everything from the record. Handlers that change the record call this afterwards instead
// of writing into cells themselves.
void OrbTab3::AfficherGrille()
{
    CadOrb->setText(record.cadreOrbes);
    LibExplain2->setText(record.explicationGenre);
    LibExplain2->setVisible(!record.explicationGenre.isEmpty());
    Grid1->setRowCount(static_cast<int>(record.grille.size()));
    Grid1->setColumnCount(record.grille.empty() ? 0 : static_cast<int>(record.grille[0].size()));
    for (size_t r = 0; r < record.grille.size(); ++r)
        for (size_t c = 0; c < record.grille[r].size(); ++c) {
            const GestionOptions::CelluleOrbes& x = record.grille[r][c];
            auto* item = Grid1->item(static_cast<int>(r), static_cast<int>(c));
            // Items are reused from one call to the next, and new ones are made only for cells
            // that have none.
            if (!item) {
                item = new QTableWidgetItem;
                Grid1->setItem(static_cast<int>(r), static_cast<int>(c), item);
            }
            item->setText(x.texte);
            item->setForeground(Couleur(x.couleur));
            // A negative background means none is given, and the cell keeps the one it has.
            if (x.fond >= 0) item->setBackground(Couleur(x.fond));
        }
    // The columns in twips as the table is laid out (the printed page keeps them too); on the
    // screen a column never cuts what it holds.
    const double twips = TwipsParPixelX > 0 ? TwipsParPixelX : 15;
    const QFontMetricsF mesure(Grid1->font());
    GestionOptions::ElargirColonnes(record, [&](const QString& t) { return mesure.horizontalAdvance(t) * twips; });
    Grid1->resizeColumnsToContents();
    // The wider of the two widths wins. At 15 twips a pixel, a recorded width of 900 asks for 60
    // pixels, but contents that need 72 get 72.
    for (int c = 0; c < Grid1->columnCount() && size_t(c) < record.largeurs.size(); ++c)
        Grid1->setColumnWidth(c, std::max(Grid1->columnWidth(c), int(std::lround(record.largeurs[size_t(c)] / twips))));
}

void OrbTab3::SelectionnerApresClic(int ligne, int colonne)
{
    // Per point, a click shows what typing will change: a point's orb with its first resulting
    // orb, else the coefficient of the clicked column (row 1) with the orb below it.
    if (record.modePaires || m_selectionEnCours || (ligne == 1 && colonne == 1)) return;
    // The selections below reach row 2 and column 2, so a smaller grid is left as it is.
    if (Grid1->rowCount() < 3 || Grid1->columnCount() < 3) return;
    // Keeps the method from starting again while it changes the selection itself.
    m_selectionEnCours = true;
    Grid1->clearSelection();
    if (colonne == 1) {
        Grid1->setRangeSelected(QTableWidgetSelectionRange(ligne, 1, ligne, 2), true);
    } else {
        // The current cell moves to the coefficient in row 1 because eventFilter sends typed keys
        // to the current cell. NoUpdate moves it without disturbing the selection, which is then
        // set to cover rows 1 and 2.
        Grid1->setCurrentCell(1, colonne, QItemSelectionModel::NoUpdate);
        Grid1->setRangeSelected(QTableWidgetSelectionRange(1, colonne, 2, colonne), true);
    }
    m_selectionEnCours = false;
}

// setText does not emit textEdited, so copying the record into the boxes does not run the
// coefficient handlers.
void OrbTab3::AfficherCoefficients()
{
    for (size_t k = 0; k < 5; ++k) TxtOrb[k]->setText(record.coefficients[k].texte);
}

bool OrbTab3::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == Grid1 && evenement->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evenement);
        // Backspace is passed on as the single character \b. Keys without text, such as the
        // arrows, fail the length test and keep their usual effect in the table.
        const QString t = k->key() == Qt::Key_Backspace ? QStringLiteral("\b") : k->text();
        // The key is consumed only when the helper used it; otherwise the table handles it as
        // usual.
        if (t.size() == 1 && GestionOptions::FrapperTouche(record, Grid1->currentRow(), Grid1->currentColumn(), t[0])) {
            AfficherGrille();
            return true;
        }
    }
    return DialogueOrbesBase::eventFilter(objet, evenement);
}

// Collects the coefficients, the rule and the boxes of pair mode before the check. The chosen kind
// is not read here, since the handlers keep it current in the record. The refusal index refers to
// the five coefficient boxes.
bool OrbTab3::Accepter()
{
    for (size_t k = 0; k < 5; ++k) record.coefficients[k].texte = TxtOrb[k]->text();
    for (int i = 0; i < 4; ++i)
        if (CasOrb[static_cast<size_t>(i)]->isChecked()) record.regle = static_cast<int16_t>(i);
    for (size_t r = 0; r < OA.size(); ++r)
        if (OA[r]) record.coefficientsAspects[r] = OA[r]->text();
    const GestionOptions::Refus r = GestionOptions::AccepterTableauOrbes(record);
    if (r.refuse()) {
        Refuser(TxtOrb[static_cast<size_t>(r.index)], r.message);
        return false;
    }
    FinDialogueBoucle(false);
    return true;
}

void OrbTab3::Annuler() { FinDialogueBoucle(true); }

ImpressionOrbes OrbTab3::PageImpression() const
{
    ImpressionOrbes page;
    // The printed title is the window title followed by " : " and the text of the checked kind,
    // when one is checked.
    page.titre = windowTitle();
    for (QRadioButton* b : ChxGlo)
        if (b && b->isChecked()) page.titre += QStringLiteral(" : ") + b->text();
    for (QRadioButton* b : CasOrb)
        if (b && b->isChecked()) page.regle = b->text();
    // The button is a local variable of the constructor, so it has to be found again by its object
    // name.
    if (auto* autres = findChild<QPushButton*>(QStringLiteral("CmdAutres"))) page.autres = autres->text();
    const int hauteur =
        Grid1 && Grid1->rowCount() > 0 ? Grid1->rowHeight(0) : Grid1->verticalHeader()->defaultSectionSize();
    // The row height in twips, at 1440 to the inch: 30 pixels at 96 dots per inch give 450. The
    // lower bound of 1 prevents a division by zero.
    page.hauteurLigne = static_cast<float>(hauteur * 1440.0 / std::max(1, logicalDpiY()));
    return page;
}

void OrbTab3::Imprimer()
{
    // The display mode is 7 during the printing only. The method has a single exit, so the former
    // mode is always put back; an early return added here would have to restore it too.
    const int16_t mode = ModeAffichage;
    ModeAffichage = 7;
    QPrinter imprimante(QPrinter::HighResolution);
    bool reussi = false;
    if (imprimante.isValid()) {
        SurfaceImprimante surface(&imprimante);
        if (surface.Actif()) {
            // Set as soon as the printer surface is active. A print that stops later is aborted
            // without message 1581, which is kept for a printer that could not be started.
            reussi = true;
            if (ImprimerTableauOrbes(surface, record, PageImpression())) surface.FinDocument();
            else imprimante.abort();
        }
    }
    if (!reussi) {
        Messages::Afficher(Texte(1581));
        FlagAbandon = true;
        FlagAbandon = FC::TestInterruption();
    }
    ModeAffichage = mode;
}

// Makes the two loop dialogs available by name. Each opening builds a new dialog, which reads its
// record again, so nothing typed in a cancelled one survives in its controls.
void Installer()
{
    GestionOptions::EnregistrerDialogue(QStringLiteral("frmOpt3"), [](const GestionOptions::ContexteDialogue&) {
        frmOpt3 f;
        f.exec();
    });
    GestionOptions::EnregistrerDialogue(QStringLiteral("OrbTab3"), [](const GestionOptions::ContexteDialogue&) {
        OrbTab3 f;
        f.exec();
    });
}

// Returns true only when the dialog was accepted.
bool DemanderEtoilesAspects(QWidget* parent)
{
    FrmEtoilesAsp f(parent);
    return f.exec() == QDialog::Accepted;
}

void AfficherAxes(const QString& offerts, QWidget* parent)
{
    Axe f(offerts, parent);
    f.exec();
    // Cleared even after a cancel, so that the caller does not take the closing of this side
    // dialog for a cancellation of its own.
    DialogueAnnule = false;
}

}  // namespace DialoguesOrbesFenetres

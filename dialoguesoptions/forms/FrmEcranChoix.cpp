/*
 * Offers one list of radio buttons for four uses, told apart by a mode number: graphic themes (0),
 * systems of terms (1), mandala axes (2) and the tree of life (3). Outside mode 2, the position of
 * the checked line is the value stored in the setting that Reglage designates; mode 2 writes a
 * point into AxesMandala::Axes instead. Mode 0 adds a preview and returns to a copy of the options
 * before each trial, on OK and on Cancel. Modes 0 and 3 run modally through the dispatcher, while
 * OuvrirSubstitutionAxe shows mode 2 without blocking and replaces the window it opened before.
 */
#include "dialoguesoptions/forms/FrmEcranChoix.h"

#include "charts/forms/AideBouton.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "core/forms/DialoguesCommuns.h"
#include "dialoguesoptions/ApercuCarte.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/MenusOptionsCarte.h"
#include "drawing/Titres.h"
#include "options/BoucleOptions.h"
#include "options/CycleOptions.h"
#include "options/GestionOptionsNoms.h"
#include "options/MemoMenu.h"
#include "shell/EtatDispatch.h"

#include "core/MiseEnForme.h"
#include "techniques/Uranien.h"

#include <QButtonGroup>
#include <QPointer>
#include <algorithm>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using Ressources::Texte;

// The order of the lines is part of the stored data in modes 0, 1 and 3, since the position of a
// caption is what goes into the options. An unknown mode gives an empty list.
std::vector<QString> FrmEcranChoix::Legendes(int mode)
{
    std::vector<QString> r;
    switch (mode) {
    case 0:
        for (int16_t t = 0; t < 12; ++t) r.push_back(GestionOptions::NomThemeGraphique(t));
        break;
    case 1:
        // The eighth system is listed for start code 241 alone. Under another start code a stored
        // 7 lies outside the list, and the constructor then checks nothing.
        for (int16_t t = 0; t < (CodeDemarrage == 241 ? 8 : 7); ++t) r.push_back(GestionOptions::NomSystemeTermes(t));
        break;
    case 2: {
        const AxesMandala::Classement c = AxesMandala::Classer(0);
        for (int k = 0; k < 20; ++k) r.push_back(AxesMandala::LegendeEntree(c, c.ordre[size_t(k)]));
        break;
    }
    case 3:
        // The three lines add up: position 0 names the first element, 1 the first two, 2 all
        // three.
        r = {Texte(4439), Texte(4439) + QStringLiteral(" + ") + Texte(4440),
             Texte(4439) + QStringLiteral(" + ") + Texte(4440) + QStringLiteral(" + ") + Texte(4441)};
        break;
    default: break;
    }
    return r;
}

// Returns a reference, so callers both read and write the option through it. Mode 2 gets a dummy
// that is reset to 0 at each call; m_initial is therefore 0 there, and the constructor checks the
// first line until OuvrirSubstitutionAxe selects the right one.
int16_t& FrmEcranChoix::Reglage(int mode)
{
    static int16_t aucun = 0;   // mode 2 writes the axes, not a setting
    if (mode == 2) return aucun = 0;
    return OptInt[mode == 0 ? 212 : mode == 1 ? 64 : 192];
}

FrmEcranChoix::FrmEcranChoix(int mode, QWidget* parent)
    : QDialog(parent), m_mode(mode), m_initial(Reglage(mode)), m_instantane(InstantaneOptions::Prendre())
{
    setObjectName(QStringLiteral("FrmEcranChoix"));
    if (mode != 2) setWindowTitle(Texte(mode == 0 ? 4725 : mode == 1 ? 3289 : 4227));
    setModal(mode != 2);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* l = new QVBoxLayout(this);
    if (mode == 2) {
        // Needed before the axis captions and before the tags of the list, which both read it.
        m_classement = AxesMandala::Classer(0);
        Cad1 = new QGroupBox(Ressources::TexteParametres(4139, {QStringLiteral("|1"), QStringLiteral(":")}), this);
        Cad1->setObjectName(QStringLiteral("Cad1"));
        auto* la = new QVBoxLayout(Cad1);
        for (size_t i = 0; i < 3; ++i) {
            ChxCad1[i] = new QRadioButton(AxesMandala::LegendeAxe(m_classement, int(i)), Cad1);
            ChxCad1[i]->setObjectName(QStringLiteral("ChxCad1(%1)").arg(i));
            ChxCad1[i]->setProperty("Tag", AxesMandala::Axes[i]);
            la->addWidget(ChxCad1[i]);
            // Choosing an axis shows its point in the list.
            connect(ChxCad1[i], &QRadioButton::clicked, this, [this, i] {
                // The axis point is read at the time of the click. The list is an exclusive group,
                // so checking the matching line clears the former one.
                for (QRadioButton* b : ChxOpt1)
                    if (b->property("Tag").toInt() == AxesMandala::Axes[i]) b->setChecked(true);
            });
        }
        ChxCad1[0]->setEnabled(false);   // the Sun stays the first axis
        l->addWidget(Cad1);
    }
    auto* cadre = new QGroupBox(this);
    cadre->setObjectName(QStringLiteral("CadOpt"));
    auto* lc = new QVBoxLayout(cadre);
    auto* g = new QButtonGroup(cadre);
    const std::vector<QString> legendes = Legendes(mode);
    for (size_t k = 0; k < legendes.size(); ++k) {
        auto* b = new QRadioButton(legendes[k], cadre);
        b->setObjectName(QStringLiteral("ChxOpt1(%1)").arg(k));
        // The captions come from the Classer(0) call inside Legendes and the tags from the one
        // made above, so both must give the same order for line k to name the point it carries.
        if (mode == 2) b->setProperty("Tag", Uranian::IndexVersPointUranien(int16_t(m_classement.ordre[k])));
        g->addButton(b, int(k));
        lc->addWidget(b);
        ChxOpt1.push_back(b);
    }
    // A stored choice outside the list selects nothing.
    if (m_initial >= 0 && size_t(m_initial) < ChxOpt1.size()) ChxOpt1[size_t(m_initial)]->setChecked(true);
    if (mode == 2) cadre->setTitle(QStringLiteral("-> ") + Texte(4155) + SeparateurDeuxPoints);
    auto* milieu = new QHBoxLayout;
    milieu->addWidget(cadre);
    l->addLayout(milieu);
    LibNote = new QLabel(mode == 2 ? Texte(4154).replace(u'|', u'\n') : Texte(4724), this);
    LibNote->setObjectName(QStringLiteral("LibNote"));
    LibNote->setWordWrap(true);
    LibNote->setStyleSheet(QStringLiteral("background-color:#ffffc0"));
    LibNote->setVisible(mode == 0 || mode == 2);
    if (mode == 2) milieu->addWidget(LibNote, 1);
    else l->addWidget(LibNote);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    // In mode 0 CmdOp[0] is the preview and CmdGo is OK; in the other modes CmdOp[0] is OK and
    // CmdGo stays hidden.
    const int32_t textes[3] = {mode == 0 ? 4970 : 1076, 1074, 1201};
    for (size_t i = 0; i < 3; ++i) {
        CmdOp[i] = new QPushButton(Texte(textes[i]), this);
        CmdOp[i]->setObjectName(QStringLiteral("CmdOp(%1)").arg(i));
        CmdOp[i]->setAutoDefault(false);
    }
    CmdGo = new QPushButton(Texte(1076), this);
    CmdGo->setObjectName(QStringLiteral("CmdGo"));
    CmdGo->setAutoDefault(false);
    CmdGo->setVisible(mode == 0);
    for (QPushButton* b : {CmdOp[2], CmdGo, CmdOp[1], CmdOp[0]}) boutons->addWidget(b);
    l->addLayout(boutons);
    if (mode == 0) {
        CmdOp[0]->setEnabled(ApercuCarte::Possible());
        connect(CmdOp[0], &QPushButton::clicked, this, [this] { Apercu(); });
        connect(CmdGo, &QPushButton::clicked, this, &QDialog::accept);
    } else {
        connect(CmdOp[0], &QPushButton::clicked, this, &QDialog::accept);
    }
    connect(CmdOp[1], &QPushButton::clicked, this, &QDialog::reject);
    // The help of the use: the presets, the systems of terms, the mandala axes, the tree of life;
    // on the Help button, and for F1 on every control.
    const int16_t aide = int16_t(mode == 0 ? 548 : mode == 1 ? 2698 : mode == 2 ? 409 : 459);
    BrancherBoutonAide(CmdOp[2], aide);
    setProperty("HelpContextID", aide);
}

// Gives the position in the list, not the Tag, and -1 when nothing is checked.
int FrmEcranChoix::Choix() const
{
    for (size_t k = 0; k < ChxOpt1.size(); ++k)
        if (ChxOpt1[k]->isChecked()) return int(k);
    return -1;
}

// Changes the options in memory and saves nothing; reject uses m_apercu to know that the chart
// must be drawn again.
void FrmEcranChoix::Apercu()
{
    const int k = Choix();
    if (k < 0 || !ApercuCarte::Possible()) return;
    // Each preview starts from the options as they were at the opening.
    m_instantane.Remettre();
    Reglage(0) = int16_t(k);
    GestionCouleurs::AppliquerSchemaCouleurs();
    m_apercu = true;
    ApercuCarte::Redessiner();
}

// Applies the checked line once, as m_ferme blocks a second call. Mode 0 also saves the options to
// their file, while modes 1 and 3 leave the new value in memory.
void FrmEcranChoix::accept()
{
    if (m_ferme) return;
    m_ferme = true;
    const int k = Choix();
    if (m_mode == 0) {
        m_instantane.Remettre();
        // With no line checked, the theme of the opening stays, and the steps that follow still
        // run.
        if (k >= 0) Reglage(0) = int16_t(k);
        GestionCouleurs::AppliquerSchemaCouleurs();
        GestionOptions::NoterChangementsAffichage(false);
        OPNEW::LireEcrireOptions(false, true);
        if (ApercuCarte::Possible()) ApercuCarte::Redessiner();
    } else if (m_mode == 2) {
        int axe = -1;
        for (size_t i = 0; i < 3 && axe < 0; ++i)
            if (ChxCad1[i]->isChecked()) axe = int(i);
        // Both an axis and a point must be checked; otherwise the window closes without touching
        // the axes.
        if (axe >= 0 && k >= 0) {
            // The old point has to be copied before the assignment to Axes below, or Precedents
            // would receive the new one.
            AxesMandala::Precedents[size_t(axe)] = AxesMandala::Axes[size_t(axe)];
            AxesMandala::Modifies = true;
            AxesMandala::Fixes = 1;
            // The Tag holds the point's code, whereas k is merely its place in the sorted list.
            AxesMandala::Axes[size_t(axe)] = int16_t(ChxOpt1[size_t(k)]->property("Tag").toInt());
            if (ApercuCarte::Possible()) ApercuCarte::Redessiner();
        }
    } else if (k >= 0) {
        Reglage(m_mode) = int16_t(k);
    }
    DialogueAnnule = false;
    QDialog::accept();
}

// Undoes what the mode may have changed: the whole set of options for a theme, a single setting
// for modes 1 and 3. Mode 2 has nothing to restore, because the axes are written in accept alone.
void FrmEcranChoix::reject()
{
    if (!m_ferme) {
        m_ferme = true;
        if (m_mode == 0) {
            m_instantane.Remettre();
            if (m_apercu) ApercuCarte::Redessiner();
        } else if (m_mode != 2) {
            Reglage(m_mode) = m_initial;
        }
        DialogueAnnule = true;
    }
    QDialog::reject();
}

// Must run after the handler it is to extend is in place, because that handler is copied here and
// receives the other form names.
void FrmEcranChoix::Installer()
{
    // The mandala's axis choice: this window in its axis mode, titled with the technique's name.
    ServicesMenusCartes.AfficherChoixAxe = [](int16_t entree) {
        OuvrirSubstitutionAxe(entree, TI::GetNomTechnique(1));
    };
    auto precedent = ServicesDispatch.AfficherFormulaire;
    ServicesDispatch.AfficherFormulaire = [precedent](const QString& nom) {
        if (nom != QLatin1String("FrmEcranChoix")) return precedent ? precedent(nom) : true;
        // Command 459 opens mode 3, and other commands that ask for this form get the themes.
        FrmEcranChoix f(CommandeCourante == 459 ? 3 : 0, FenetreParenteDialogue());
        GestionOptions::NoterChangementsAffichage(true);
        const bool accepte = f.exec() == QDialog::Accepted;
        DialogueAnnule = !accepte;
        return accepte;
    };
}

// Keeps at most one axis window in use. An open one is accepted first, so its checked choice is
// applied before the new window reads the axes for its captions and its selection.
FrmEcranChoix* FrmEcranChoix::OuvrirSubstitutionAxe(int axe, const QString& technique)
{
    // QPointer becomes null when the window is destroyed, so a window the user has closed and Qt
    // has deleted is not touched again.
    static QPointer<FrmEcranChoix> ouvert;
    if (ouvert) {
        ouvert->accept();
        // accept returns at once on a window already marked closed, so this line makes sure that a
        // remaining one is still deleted.
        if (ouvert) ouvert->deleteLater();
    }
    auto* f = new FrmEcranChoix(2, FenetreParenteDialogue());
    // show returns immediately and no caller waits for the result, so the window frees itself on
    // closing. The returned pointer is valid until then.
    f->setAttribute(Qt::WA_DeleteOnClose);
    ouvert = f;
    // An axis number outside 0 to 2 is brought to the nearest end: 5 becomes 2, and -1 becomes 0.
    const int i = std::clamp(axe, 0, 2);
    f->ChxCad1[size_t(i)]->setChecked(true);
    QStringList axes;
    for (QRadioButton* b : f->ChxCad1) axes << b->text();
    // Axes captioned A, B and C under a technique T give the title T (A-B-C).
    f->setWindowTitle(technique + QStringLiteral(" (") + axes.join(u'-') + u')');
    // Checking the axis button in code does not emit clicked, so its handler has not run and the
    // matching line is selected here.
    for (QRadioButton* b : f->ChxOpt1)
        if (b->property("Tag").toInt() == AxesMandala::Axes[size_t(i)]) b->setChecked(true);
    f->show();
    return f;
}

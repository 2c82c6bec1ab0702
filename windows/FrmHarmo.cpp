/*
 * Edits the harmonic, its orb, the chart levels concerned and the axes in a modal dialog. Regler
 * gathers the settings from the shared command and aspect-level variables, the constructor shows
 * only the controls that the command uses, and Reglages lays the choices over a copy of the
 * received record. accept keeps the dialog open on an unreadable orb, so Regler applies the
 * settings, then the three level slots, only after a valid OK. Building the dialog also reads
 * CommandeCarte and, outside the three-level layouts, sets the shared SlotCourant.
 */
#include "windows/FrmHarmo.h"

#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "core/Vb.h"
#include "core/forms/DialoguesCommuns.h"
#include "drawing/EtatDessin.h"
#include "options/CycleOptions.h"
#include "options/Options.h"
#include "options/forms/AideDialoguesForms.h"
#include "predictive/forms/BoutonsDialogue.h"
#include "shell/NiveauxCarte.h"
#include "tables/LegendesColonnes.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QString Partie(int32_t texte, int n)
{
    const QStringList parties = Ressources::Texte(texte).split(u'|');
    // A text with fewer parts falls back to its first one: "A|B" asked for part 2 gives "A".
    return parties.value(n, parties.value(0));
}

// The number of levels the chart command draws, whatever the window holds now: the levels are counted
// on the window's own count and rings, which are put back.
int16_t NiveauxDessines(int16_t commandeCarte)
{
    const Restaurer<int16_t> niveaux(NombreNiveauxFenetre), anneaux(NombreAnneaux);
    AS::NombreNiveauxCommande(commandeCarte);
    // The count is copied into the return value before the two guards go out of scope and restore
    // the globals, so the caller gets the command's count while the window keeps its own.
    return NombreNiveauxFenetre;
}

}  // namespace

FrmHarmo::FrmHarmo(const Uranian::ReglagesHarmo& reglages, QWidget* parent) : QDialog(parent), m_reglages(reglages)
{
    setObjectName(QStringLiteral("FrmHarmo"));
    const int16_t c = reglages.commande;
    // The title is the third part of the text: 1293 for command 91, 1308 for 93 and 413, 1294 for
    // the others.
    setWindowTitle(Partie(c == 91 ? 1293 : (c == 93 || c == 413) ? 1308 : 1294, 2));
    const QString niveau2 = Ressources::Texte(reglages.dispositionTroisNiveaux ? 2120 : 2204);
    const std::array<QString, 3> libelles{Ressources::Texte(2203), niveau2, Ressources::Texte(1677)};

    auto* principal = new QVBoxLayout(this);
    auto* haut = new QHBoxLayout;
    // Fills one frame with its three level choices. The object names count groups from 1 but ranks
    // from 0, so group 0, rank 2 is "ChxNth1(2)". It also gives the frame its vertical layout, to
    // which the orb frame adds more rows later.
    auto groupe = [&](int g, QGroupBox* cadre) {
        auto* col = new QVBoxLayout(cadre);
        for (int i = 0; i < 3; ++i) {
            ChxNth[size_t(g)][size_t(i)] = new QRadioButton(libelles[size_t(i)], cadre);
            ChxNth[size_t(g)][size_t(i)]->setObjectName(QStringLiteral("ChxNth%1(%2)").arg(g + 1).arg(i));
            col->addWidget(ChxNth[size_t(g)][size_t(i)]);
        }
    };
    auto* gauche = new QVBoxLayout;
    CadNatEtu[0] = new QGroupBox(Ressources::Texte(2121) + SeparateurDeuxPoints, this);
    CadNatEtu[1] = new QGroupBox(Ressources::Texte(3040) + SeparateurDeuxPoints, this);
    groupe(0, CadNatEtu[0]);
    groupe(1, CadNatEtu[1]);
    gauche->addWidget(CadNatEtu[0]);
    gauche->addWidget(CadNatEtu[1]);
    haut->addLayout(gauche);

    auto* cadreHarmo = new QGroupBox(Ressources::Texte(2354) + SeparateurDeuxPoints, this);
    QFont italique = cadreHarmo->font();
    italique.setItalic(true);
    cadreHarmo->setFont(italique);
    auto* colHarmo = new QVBoxLayout(cadreHarmo);
    TxtNumHarmo = new QLineEdit(reglages.harmonique, cadreHarmo);
    TxtNumHarmo->setObjectName(QStringLiteral("TxtNumHarmo"));
    auto* exemples = new QLabel(Ressources::Texte(2125).replace(u'|', u'\n'), cadreHarmo);
    exemples->setStyleSheet(QStringLiteral("background-color: #ffffe0;"));
    colHarmo->addWidget(TxtNumHarmo);
    colHarmo->addWidget(exemples);
    haut->addWidget(cadreHarmo);

    auto* droite = new QVBoxLayout;
    CadOrb = new QGroupBox(Ressources::Texte(2122) + SeparateurDeuxPoints, this);
    groupe(2, CadOrb);
    auto* ligneOrbe = new QHBoxLayout;
    ligneOrbe->addWidget(new QLabel(Ressources::Texte(2054) + SeparateurDeuxPoints, CadOrb));
    TxtOrb = new QLineEdit(reglages.orbe, CadOrb);
    TxtOrb->setObjectName(QStringLiteral("TxtOrb"));
    ligneOrbe->addWidget(TxtOrb);
    // The cast holds because groupe has already given CadOrb a QVBoxLayout; this line must stay
    // after that call.
    static_cast<QVBoxLayout*>(CadOrb->layout())->addLayout(ligneOrbe);
    static_cast<QVBoxLayout*>(CadOrb->layout())->addWidget(new QLabel(Ressources::Texte(2123), CadOrb));
    droite->addWidget(CadOrb);
    CadNbAxe = new QGroupBox(Ressources::Texte(4502), this);
    auto* colAxes = new QVBoxLayout(CadNbAxe);
    for (int i = 0; i < 3; ++i) {
        ChxAxe[size_t(i)] = new QRadioButton(Ressources::Texte(4499 + i), CadNbAxe);
        ChxAxe[size_t(i)]->setObjectName(QStringLiteral("ChxAxe(%1)").arg(i));
        colAxes->addWidget(ChxAxe[size_t(i)]);
    }
    droite->addWidget(CadNbAxe);
    haut->addLayout(droite);
    principal->addLayout(haut);

    ChkAddPos = new QCheckBox(Ressources::Texte(2501), this);
    ChkAddPos->setObjectName(QStringLiteral("ChkAddPos"));
    principal->addWidget(ChkAddPos);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    for (int k = 0; k < 2; ++k) {
        CmdOP[size_t(k)] = new QPushButton(Ressources::Texte(k == 0 ? 1076 : 1074), this);
        CmdOP[size_t(k)]->setObjectName(QStringLiteral("CmdOP(%1)").arg(k));
        boutons->addWidget(CmdOP[size_t(k)]);
    }
    CmdOP[2] = DialoguesDates::BoutonAide(this, c, QStringLiteral("CmdOP(2)"));
    boutons->addWidget(CmdOP[2]);
    principal->addLayout(boutons);
    CmdOP[0]->setDefault(true);
    // Goes through the override, so that the orb is checked before the dialog closes.
    connect(CmdOP[0], &QPushButton::clicked, this, &FrmHarmo::accept);
    connect(CmdOP[1], &QPushButton::clicked, this, &QDialog::reject);

    // What the command shows.
    CadOrb->setVisible(reglages.OrbeVisible());
    ChkAddPos->setVisible(reglages.PositionsVisibles());
    ChkAddPos->setChecked(reglages.ajouterPositions);
    CadNbAxe->setVisible(reglages.AxesVisibles(CodeDemarrage));
    // Axes 1, 2 and 4 map to buttons 0, 1 and 2; another value selects the first. Reglages does
    // the reverse.
    ChxAxe[reglages.axes == 2 ? 1 : reglages.axes == 4 ? 2 : 0]->setChecked(true);
    const int16_t niveaux = NiveauxDessines(CommandeCarte);
    // A chart drawn with a single level leaves nothing to choose, so both level groups are hidden;
    // command 413 keeps only the first group.
    CadNatEtu[0]->setVisible(niveaux > 1);
    CadNatEtu[1]->setVisible(niveaux > 1 && c != 413);
    // Outside the three-level layouts the levels offered are those of the chart's aspect level.
    if (!reglages.dispositionTroisNiveaux) SlotCourant = AS::NiveauAspectsCommande(CommandeCarte);
    for (size_t g = 0; g < 3; ++g) {
        // Rank 0 is offered in both layouts. With SlotCourant at 1 outside the three-level
        // layouts, for example, rank 1 stays beside it and rank 2 is hidden.
        for (int i = 1; i <= 2; ++i)
            ChxNth[g][size_t(i)]->setVisible(reglages.dispositionTroisNiveaux || i == SlotCourant);
        int16_t n = reglages.niveaux[g];
        // The dialog is not on screen yet, so isVisible() would be false for every button;
        // isVisibleTo tells whether the button will appear with it. A hidden frame counts too: its
        // stored level falls back to 0, and Reglages then returns 0 for that group. The stored
        // level must be 0 to 2, since it is used as an index.
        if (!ChxNth[g][size_t(n)]->isVisibleTo(this)) n = 0;
        ChxNth[g][size_t(n)]->setChecked(true);
    }
    // Recorded before the signal is connected, so the stored orb stays in place until the
    // harmonic's value really changes.
    m_dernierHarmonique = float(Vb::Val(reglages.harmonique));
    // The orb box follows the harmonic typed.
    connect(TxtNumHarmo, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Values are compared, not texts: an edit that leaves the number the same keeps an orb
        // typed by hand, while a new number replaces it. Both sides are narrowed to float, so
        // equal inputs compare equal.
        const float h = float(Vb::Val(t));
        if (h == m_dernierHarmonique) return;
        TxtOrb->setText(Uranian::TexteOrbeHarmo(h));
        m_dernierHarmonique = h;
    });
}

Uranian::ReglagesHarmo FrmHarmo::Reglages() const
{
    // Starting from the received record carries over the fields that have no control here, such as
    // the command and the layout.
    Uranian::ReglagesHarmo r = m_reglages;
    r.harmonique = TxtNumHarmo->text();
    r.orbe = TxtOrb->text();
    for (size_t g = 0; g < 3; ++g)
        for (int16_t i = 0; i < 3; ++i)
            if (ChxNth[g][size_t(i)]->isChecked()) r.niveaux[g] = i;
    r.ajouterPositions = ChkAddPos->isChecked();
    r.axes = ChxAxe[2]->isChecked() ? 4 : ChxAxe[1]->isChecked() ? 2 : 1;
    return r;
}

void FrmHarmo::accept()
{
    // A hidden orb is not checked, since the user could not correct it. On a refused orb the
    // message, the focus and the beep come before an early return, which leaves the dialog open
    // with its entries intact.
    if (m_reglages.OrbeVisible() && !Uranian::LireOrbeHarmo(TxtOrb->text())) {
        Messages::Afficher(Ressources::TexteParametres(2024, {QStringLiteral("|1"), QStringLiteral("3")}),
                           windowTitle());
        TxtOrb->setFocus();
        QApplication::beep();
        return;
    }
    QDialog::accept();
}

void FrmHarmo::closeEvent(QCloseEvent* e)
{
    // The close box takes the same path as Cancel: the event is ignored and reject ends exec, so
    // Regler sees a refusal.
    e->ignore();
    reject();
}

bool FrmHarmo::Regler()
{
    const Uranian::ReglagesHarmo r = Uranian::ReglagesHarmo::Lire(CommandeCourante, SlotsAspects[0], SlotsAspects[1],
                                                                  SlotAspecte, TypeDisposition, CodeDemarrage);
    FrmHarmo f(r, FenetreParenteDialogue());
    if (f.exec() != QDialog::Accepted) {
        // Records the cancellation in shared state besides the false result; the options and level
        // slots have not been written at this point.
        DialogueAnnule = true;
        return false;
    }
    const Uranian::ReglagesHarmo choisi = f.Reglages();
    // Applied before the level slots are touched, so a refusal here leaves them as they were.
    if (!Uranian::AppliquerReglagesHarmo(choisi, CodeDemarrage)) return false;   // checked by accept already
    const std::array<int16_t, 3> niveaux = Uranian::NiveauxHarmo(choisi);
    SlotsAspects[0] = niveaux[0];
    SlotsAspects[1] = niveaux[1];
    SlotAspecte = niveaux[2];
    OPNEW::LireEcrireOptions(false, true);
    return true;
}

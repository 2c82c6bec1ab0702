/*
 * Builds the options page of the graphic cycles and keeps it in step with its model. The
 * constructor loads the model first, creates the controls from its values and only then connects
 * them, so that from there on a change by the user goes straight into the model. Changes that
 * affect other controls end in a refresh, which asks the model what to show and enable. OK hands
 * the checks and the storing to the model and closes the page only if nothing is refused. The
 * options loop opens the page by its registered name.
 */
#include "predictive/forms/FrmOpt5Cyc.h"

#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "options/MemoMenu.h"
#include "options/Options.h"
#include "predictive/forms/BoutonsDialogue.h"
#include "predictive/forms/ChampDate.h"
#include "predictive/forms/FrmMiPoint.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

using Ressources::Texte;

namespace {

// The boxes of a point list in two columns, the first holding n / 2 + 1.
std::vector<QCheckBox*> BoitesPoints(QGroupBox* cadre, std::vector<CyclesGraphiques::CasePoint>& liste,
                                     const QString& nom, int premiere)
{
    // Returns the boxes in the order of the list, so that box i stands for liste[i]. The grid
    // belongs to the frame, and so do the boxes, which Qt deletes with it; the vector only points
    // to them.
    auto* g = new QGridLayout(cadre);
    std::vector<QCheckBox*> boites;
    for (size_t i = 0; i < liste.size(); ++i) {
        auto* c = new QCheckBox(liste[i].legende, cadre);
        c->setObjectName(QStringLiteral("%1(%2)").arg(nom).arg(i));
        c->setChecked(liste[i].coche);
        // The handler keeps a reference to the caller's list and a position in it. The list must
        // therefore outlive the frame and keep its order and length while the page is open.
        // Connecting after setChecked means the initial state triggers no write.
        QObject::connect(c, &QCheckBox::toggled, cadre, [&liste, i](bool b) { liste[i].coche = b; });
        const int n = int(i);
        // The second column starts again at row 0: with 7 points and premiere = 4, point 3 goes to
        // row 3 of column 0 and point 4 to row 0 of column 1.
        g->addWidget(c, n < premiere ? n : n - premiere, n < premiere ? 0 : 1);
        boites.push_back(c);
    }
    return boites;
}

}  // namespace

// Lays the page out in three columns, connects it and ends with a first refresh. The order
// matters: the model is loaded before any control reads it, and all the controls exist before
// Rafraichir, which uses their pointers without testing them.
frmOpt5Cyc::frmOpt5Cyc(const GestionOptions::ContexteDialogue& contexte, QWidget* parent)
    : DialogueBoucleOptions(parent) {
    setModal(true);
    setObjectName(QStringLiteral("frmOpt5Cyc"));
    modele.Charger(CommandeCarte, CodeDemarrage, contexte.legende);
    setWindowTitle(modele.titre);
    auto* l = new QVBoxLayout(this);
    auto* colonnes = new QHBoxLayout;
    auto* gauche = new QVBoxLayout;

    gauche->addWidget(new QLabel(DialoguesDates::LegendeDateDebut(), this));
    TxtDat = new QLineEdit(modele.date, this);
    TxtDat->setObjectName(QStringLiteral("TxtDat"));
    gauche->addWidget(TxtDat);

    CadDur = new QGroupBox(Texte(2529) + SuffixeLibelle, this);
    auto* ld = new QGridLayout(CadDur);
    auto* unites = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        // The unit's text is shown without the label suffix, which the title of the frame already
        // carries.
        const QString t =
            MiseEnForme::RemplacerPremier(Texte(modele.textesUnite[size_t(i)]), SuffixeLibelle, QString());
        OptDur[size_t(i)] = new QRadioButton(t, CadDur);
        unites->addButton(OptDur[size_t(i)], i);
        OptDur[size_t(i)]->setChecked(modele.unite == i);
        // A unit that is not offered is hidden but still created, so that the button's id stays
        // equal to the value of modele.unite.
        OptDur[size_t(i)]->setVisible(modele.UniteOfferte(i));
        ld->addWidget(OptDur[size_t(i)], i, 0);
    }
    TxtDur = new QLineEdit(modele.duree, CadDur);
    TxtDur->setObjectName(QStringLiteral("TxtDur"));
    // The bounds are those of a signed 16-bit integer. An empty box or a lone minus sign is an
    // intermediate state for the validator, so such a text can still reach modele.duree, and the
    // model has to deal with it on OK.
    TxtDur->setValidator(new QIntValidator(-32768, 32767, TxtDur));
    ld->addWidget(TxtDur, 0, 1);
    ChkSynchro = new QCheckBox(Texte(5377), CadDur);
    ChkSynchro->setChecked(modele.synchro);
    ld->addWidget(ChkSynchro, 2, 0, 1, 2);
    gauche->addWidget(CadDur);

    auto* harmo = new QHBoxLayout;
    EtiHarmo = new QLabel(Texte(2354) + SuffixeLibelle, this);
    TxtHarmo = new QLineEdit(modele.harmonique, this);
    TxtHarmo->setObjectName(QStringLiteral("TxtHarmo"));
    TxtHarmo->setValidator(new QIntValidator(-32768, 32767, TxtHarmo));
    harmo->addWidget(EtiHarmo);
    harmo->addWidget(TxtHarmo);
    gauche->addLayout(harmo);
    ChkAffMiPt = new QCheckBox(Texte(modele.TexteMiPoints()), this);
    ChkAffMiPt->setChecked(modele.miPoints);
    gauche->addWidget(ChkAffMiPt);
    CmdMiPoint = new QPushButton(Texte(1298), this);
    CmdMiPoint->setObjectName(QStringLiteral("CmdMiPoint"));
    gauche->addWidget(CmdMiPoint);
    // A Cancel of the pairs cancels nothing of this page.
    connect(CmdMiPoint, &QPushButton::clicked, this, [this] {
        FrmMiPoint::Afficher(modele.CandidatsPaires(), modele.commande, modele.codeDemarrage, this);
        DialogueAnnule = false;
    });

    CadSur = new QGroupBox(Texte(2547) + SuffixeLibelle, this);
    auto* ls = new QVBoxLayout(CadSur);
    for (size_t i = 0; i < 3; ++i) {
        CasRech1[i] = new QCheckBox(modele.drapeaux[i].legende, CadSur);
        CasRech1[i]->setObjectName(QStringLiteral("CasRech1(%1)").arg(i));
        CasRech1[i]->setChecked(modele.drapeaux[i].coche);
        // Whether a flag is offered is settled here once; later refreshes only enable or disable
        // its box.
        CasRech1[i]->setVisible(modele.drapeaux[i].offert);
        connect(CasRech1[i], &QCheckBox::toggled, this, [this, i](bool b) { modele.drapeaux[i].coche = b; });
        ls->addWidget(CasRech1[i]);
    }
    gauche->addWidget(CadSur);

    auto* passages = new QButtonGroup(this);
    // The order of these texts is the order of the values of modele.passage: button i is checked
    // for passage i and gives i back through idClicked. Moving an entry would put the wrong words
    // on a stored value.
    const int32_t textesPassage[4] = {4420, 2003, 1683, 5252};
    for (int i = 0; i < 4; ++i) {
        ChxDecAspecta[size_t(i)] = new QRadioButton(Texte(textesPassage[i]), this);
        passages->addButton(ChxDecAspecta[size_t(i)], i);
        ChxDecAspecta[size_t(i)]->setChecked(modele.passage == i);
        ChxDecAspecta[size_t(i)]->setVisible(modele.PassageOffert(i));
        gauche->addWidget(ChxDecAspecta[size_t(i)]);
    }
    ChkNordSud = new QCheckBox(Texte(4850), this);
    ChkNordSud->setChecked(modele.nordSud);
    gauche->addWidget(ChkNordSud);
    CasDbl = new QCheckBox(Texte(2031), this);
    CasDbl->setChecked(modele.doubler);
    gauche->addWidget(CasDbl);
    CadPres = new QGroupBox(Texte(2343) + SuffixeLibelle, this);
    auto* lp = new QVBoxLayout(CadPres);
    auto* presentations = new QButtonGroup(this);
    ChxPres[0] = new QRadioButton(Texte(4249), CadPres);
    ChxPres[1] = new QRadioButton(Texte(4248), CadPres);
    for (int i = 0; i < 2; ++i) {
        presentations->addButton(ChxPres[size_t(i)], i);
        ChxPres[size_t(i)]->setChecked(modele.presentation == i);
        lp->addWidget(ChxPres[size_t(i)]);
    }
    gauche->addWidget(CadPres);
    gauche->addStretch();
    colonnes->addLayout(gauche);

    auto* milieu = new QVBoxLayout;
    const QString titreTransit = Texte(modele.commande == 383 ? 1850 : 4386) + SuffixeLibelle;
    for (size_t k = 0; k < 2; ++k) {
        CadPlaAsp[k] = new QGroupBox(titreTransit, this);
        // This has to be a reference to the model's own list: BoitesPoints keeps it in the
        // handlers of the boxes, which write to it long after this loop has ended.
        auto& liste = k == 0 ? modele.liste1 : modele.liste2;
        const QString nom = k == 0 ? QStringLiteral("ChkPlaTrans") : QStringLiteral("ChkPlaTrans1");
        auto boites =
            BoitesPoints(CadPlaAsp[k], liste, nom, CyclesGraphiques::BoitesPremiereColonne(int(liste.size())));
        (k == 0 ? ChkPlaTrans : ChkPlaTrans1) = boites;
        milieu->addWidget(CadPlaAsp[k]);
    }
    ChkTtesPla = new QCheckBox(Texte(4148), this);
    ChkTtesPla->setChecked(modele.ttesPla);
    CadPlaNat = new QGroupBox(Texte(1210) + SuffixeLibelle, this);
    {
        auto* g = new QGridLayout(CadPlaNat);
        g->setVerticalSpacing(2);
        const int n = int(modele.natals.size());
        // Four columns: the natal points stand beside the natal aspects, and the dialog within a
        // screen 768 pixels high.
        const int rangees = n <= 0 ? 1 : (n - 1) / 4 + 1;
        for (int j = 0; j < n; ++j) {
            CyclesGraphiques::CasePoint& b = modele.natals[size_t(j)];
            auto* c = new QCheckBox(b.legende, CadPlaNat);
            c->setObjectName(QStringLiteral("ChkPla(%1)").arg(j));
            c->setChecked(b.coche);
            // An invisible point keeps its box and its place in ChkPla, so that ChkPla[j] and
            // modele.natals[j] remain the same point in Rafraichir.
            c->setVisible(b.visible);
            connect(c, &QCheckBox::toggled, this, [this, j](bool x) { modele.natals[size_t(j)].coche = x; });
            // The grid fills column by column: 13 points make 4 rows, so that point 5 stands in
            // row 1 of column 1 and point 12 in row 0 of column 3.
            g->addWidget(c, j % rangees, j / rangees);
            ChkPla.push_back(c);
        }
    }
    milieu->addStretch();
    colonnes->addLayout(milieu);

    auto* droite = new QVBoxLayout;
    ChkAffAsp = new QCheckBox(Texte(4149), this);
    ChkAffAsp->setChecked(modele.affAsp);
    droite->addWidget(ChkAffAsp);
    CadAsp = new QGroupBox(Texte(1283) + SuffixeLibelle, this);
    {
        auto* g = new QGridLayout(CadAsp);
        g->setVerticalSpacing(2);
        // In the four columns of the natal points below them.
        const int rangees = std::max(1, int(modele.aspects.size() + 3) / 4);
        // The row count is rounded up and is at least 1: 10 aspects give 13 / 4 = 3 rows, and
        // aspect 7 goes to row 1 of column 2. The object name carries the aspect's own index,
        // while the handler and ChkAsp use the position k in the list.
        for (size_t k = 0; k < modele.aspects.size(); ++k) {
            const GestionOptions::CaseAspect& a = modele.aspects[k];
            auto* c = new QCheckBox(a.legende, CadAsp);
            c->setObjectName(QStringLiteral("ChkAsp(%1)").arg(a.index));
            c->setChecked(a.coche);
            connect(c, &QCheckBox::toggled, this, [this, k](bool b) { modele.aspects[k].coche = b; });
            g->addWidget(c, int(k) % rangees, int(k) / rangees);
            ChkAsp.push_back(c);
        }
    }
    droite->addWidget(CadAsp);
    // These two were created with the middle column but are placed here, under the aspects.
    droite->addWidget(ChkTtesPla);
    droite->addWidget(CadPlaNat);
    droite->addStretch();
    colonnes->addLayout(droite);
    l->addLayout(colonnes);

    // The texts go into the model as typed, without conversion. The date check and OK read them
    // there and not from the boxes.
    connect(TxtDat, &QLineEdit::textChanged, this, [this](const QString& t) { modele.date = t; });
    connect(TxtDur, &QLineEdit::textChanged, this, [this](const QString& t) { modele.duree = t; });
    connect(TxtHarmo, &QLineEdit::textChanged, this, [this](const QString& t) { modele.harmonique = t; });
    // idClicked answers a click and not setChecked, so only the user's choice gets here. The id is
    // the value stored in the model.
    connect(unites, &QButtonGroup::idClicked, this, [this](int i) {
        modele.unite = int16_t(i);
        Rafraichir();
    });
    connect(passages, &QButtonGroup::idClicked, this, [this](int i) {
        modele.passage = int16_t(i);
        Rafraichir();
    });
    connect(presentations, &QButtonGroup::idClicked, this, [this](int i) { modele.presentation = int16_t(i); });
    connect(ChkSynchro, &QCheckBox::toggled, this, [this](bool b) { modele.synchro = b; });
    connect(ChkAffMiPt, &QCheckBox::toggled, this, [this](bool b) {
        modele.miPoints = b;
        Rafraichir();
    });
    connect(ChkNordSud, &QCheckBox::toggled, this, [this](bool b) { modele.nordSud = b; });
    connect(CasDbl, &QCheckBox::toggled, this, [this](bool b) { modele.doubler = b; });
    connect(ChkTtesPla, &QCheckBox::toggled, this, [this](bool b) {
        modele.ttesPla = b;
        Rafraichir();
    });
    connect(ChkAffAsp, &QCheckBox::toggled, this, [this](bool b) {
        modele.affAsp = b;
        Rafraichir();
    });
    DialoguesDates::AjouterBoutonsOkAnnuler(
        this, l, Texte(2079), Texte(1074), CmdOk, CmdCan, [this] { CmdOk_Click(); },
        CyclesGraphiques::ContexteAide(CommandeCourante));
    // The help button is no member of the page, so it is looked up by its object name.
    DialoguesDates::AppliquerApparence(this,
                                       {CmdOk, CmdCan, findChild<QPushButton*>(QStringLiteral("CmdAid")), nullptr});
    // Returning no text accepts the date; otherwise the text is the message of the refusal. CmdCan
    // is still null before the call that adds the buttons, so this one must come after it.
    DialoguesDates::VerifierEnSortie(TxtDat, CmdCan, [this]() -> std::optional<QString> {
        if (GestionOptions::DateTexteCarte(-1, false, QStringLiteral("."), modele.date).isEmpty())
            return Texte(1548);
        return std::nullopt;
    }, windowTitle());
    DialoguesDates::SuivreDatePalette(TxtDat, 1, 1);
    Rafraichir();
}

// Brings visibility and enabling in line with the model. It reads the model and not the controls,
// so a handler must store its value before calling it. No check mark or typed text is changed
// here: a disabled box keeps its state.
void frmOpt5Cyc::Rafraichir()
{
    const bool distance = modele.Distance();
    CmdMiPoint->setText(Texte(distance ? 5264 : 1298));
    CmdMiPoint->setVisible(!modele.Helio());
    // The same button serves two cases. With a distance it has another text and is enabled even if
    // the midpoints box is off; otherwise it follows that box.
    DialoguesDates::EtatControle(CmdMiPoint, modele.miPoints || distance);
    ChkAffMiPt->setVisible(modele.MiPointsVisible());
    DialoguesDates::EtatControle(ChkAffMiPt, modele.MiPointsActif());
    EtiHarmo->setVisible(modele.HarmoniqueVisible());
    TxtHarmo->setVisible(modele.HarmoniqueVisible());
    DialoguesDates::EtatControle(EtiHarmo, modele.HarmoniqueActif());
    DialoguesDates::EtatControle(TxtHarmo, modele.HarmoniqueActif());
    ChkNordSud->setVisible(modele.NordSudVisible());
    CadSur->setVisible(modele.CadreSurVisible());
    for (size_t i = 0; i < 3; ++i) DialoguesDates::EtatControle(CasRech1[i], modele.DrapeauActif(int(i)));
    CadPlaAsp[0]->setVisible(modele.Liste1Visible());
    CadPlaAsp[1]->setVisible(modele.Liste2Visible());
    ChkTtesPla->setVisible(modele.NatalsVisible());
    CadPlaNat->setVisible(modele.NatalsVisible());
    DialoguesDates::EtatControle(CadPlaNat, modele.ttesPla);
    // A point needs both conditions: when ttesPla is on, a point whose own actif is false stays
    // disabled. This relies on ChkPla having been filled in the order of modele.natals.
    for (size_t j = 0; j < ChkPla.size(); ++j)
        DialoguesDates::EtatControle(ChkPla[j], modele.ttesPla && modele.natals[j].actif);
    DialoguesDates::EtatControle(CadAsp, modele.affAsp);
    // The model is asked by the code of the aspect, not by its position in the list.
    for (size_t k = 0; k < ChkAsp.size(); ++k)
        DialoguesDates::EtatControle(ChkAsp[k], modele.AspectActif(modele.aspects[k].code));
}

// The model checks and stores in one call and returns a refusal if a field is wrong. In that case
// the page stays open and keeps what was typed.
void frmOpt5Cyc::CmdOk_Click()
{
    if (const auto refus = modele.Enregistrer()) {
        // Only the length and the harmonic are told apart by name; a refusal under any other name
        // leads to the date.
        QWidget* w = refus->champ == QLatin1String("TxtDur")     ? static_cast<QWidget*>(TxtDur)
                     : refus->champ == QLatin1String("TxtHarmo") ? static_cast<QWidget*>(TxtHarmo)
                                                                 : static_cast<QWidget*>(TxtDat);
        Refuser(w, refus->message, windowTitle());
        return;
    }
    Accepter();
}

// Each opening builds a new page on the stack, which loads its model again and is destroyed when
// exec returns. The result of exec is not used here: what OK keeps has been stored by the model
// before the page closes.
void frmOpt5Cyc::Installer()
{
    GestionOptions::EnregistrerDialogue(QStringLiteral("frmOpt5Cyc"), [](const GestionOptions::ContexteDialogue& c) {
        frmOpt5Cyc f(c);
        f.exec();
    });
}

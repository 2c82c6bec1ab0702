/*
 * Builds a page of the options loop with a start date, a duration, a coordinate and a presentation
 * choice, and one check box per planet. Edits are copied to the model as they happen, and the date
 * box is also checked and followed by the tool palette when it loses the focus. OK stores through
 * the model and then calls the base class's Accepter, while a cancelled page goes through its
 * reject and Annuler. Installer registers a function that opens the page under its name.
 */
#include "predictive/forms/FrmIndice.h"

#include "core/Commandes.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "options/Options.h"
#include "predictive/forms/BoutonsDialogue.h"
#include "predictive/forms/ChampDate.h"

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

using Ressources::Texte;

FrmIndice::FrmIndice(QWidget* parent) : DialogueBoucleOptions(parent)
{
    setModal(true);
    setObjectName(QStringLiteral("frmIndice"));
    modele.Charger();
    setWindowTitle(modele.titre);
    auto* l = new QVBoxLayout(this);
    auto* haut = new QGridLayout;
    EtiDat = new QLabel(DialoguesDates::LegendeDateDebut(), this);
    TxtDat = new QLineEdit(modele.date, this);
    TxtDat->setObjectName(QStringLiteral("TxtDat"));
    haut->addWidget(EtiDat, 0, 0);
    haut->addWidget(TxtDat, 0, 1);
    // The suffix is taken out of this caption, while the two group captions below have it added.
    auto* etiDur = new QLabel(MiseEnForme::RemplacerPremier(Texte(4495), SuffixeLibelle, QString()), this);
    TxtDur = new QLineEdit(modele.duree, this);
    TxtDur->setObjectName(QStringLiteral("TxtDur"));
    // The limits are those of a signed 16-bit integer. An empty box or a lone minus sign can still
    // be typed and reaches the model, so Enregistrer has to cope with both.
    TxtDur->setValidator(new QIntValidator(-32768, 32767, TxtDur));
    haut->addWidget(etiDur, 1, 0);
    haut->addWidget(TxtDur, 1, 1);
    l->addLayout(haut);

    auto* coordonnees = new QButtonGroup(this);
    ChxDecAspecta[0] = new QRadioButton(Texte(4420), this);
    ChxDecAspecta[1] = new QRadioButton(Texte(2003), this);
    auto* ligneCoord = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        // The button's id is the value kept in modele.coordonnee, so swapping the two buttons
        // would change what a stored value selects.
        coordonnees->addButton(ChxDecAspecta[size_t(i)], i);
        ChxDecAspecta[size_t(i)]->setChecked(modele.coordonnee == i);
        ligneCoord->addWidget(ChxDecAspecta[size_t(i)]);
    }
    l->addLayout(ligneCoord);
    ChkNordSud = new QCheckBox(Texte(4850), this);
    ChkNordSud->setChecked(modele.nordSud);
    l->addWidget(ChkNordSud);
    CasDbl = new QCheckBox(Texte(2031), this);
    CasDbl->setChecked(modele.gras);
    l->addWidget(CasDbl);

    CadPres = new QGroupBox(Texte(2343) + SuffixeLibelle, this);
    auto* lp = new QVBoxLayout(CadPres);
    auto* presentations = new QButtonGroup(this);
    const int32_t textes[3] = {4249, 4248, 5273};
    for (int i = 0; i < 3; ++i) {
        // The index is at once the place in textes, the button's id and the value of
        // modele.presentation, so these three must stay in step.
        ChxPres[size_t(i)] = new QRadioButton(Texte(textes[i]), CadPres);
        presentations->addButton(ChxPres[size_t(i)], i);
        ChxPres[size_t(i)]->setChecked(modele.presentation == i);
        lp->addWidget(ChxPres[size_t(i)]);
    }
    l->addWidget(CadPres);

    CadPla = new QGroupBox(Texte(1850) + SuffixeLibelle, this);
    auto* grille = new QGridLayout(CadPla);
    const int n = int(modele.planetes.size());
    const int premiere = IndicesCycles::BoitesPremiereColonne(n);
    for (int i = 0; i < n; ++i) {
        const IndicesCycles::CasePlanete& b = modele.planetes[size_t(i)];
        auto* c = new QCheckBox(b.legende, CadPla);
        c->setObjectName(QStringLiteral("ChkPlaTrans(%1)").arg(i));
        c->setChecked(b.coche);
        connect(c, &QCheckBox::toggled, this, [this, i](bool x) { modele.planetes[size_t(i)].coche = x; });
        // The left column fills first. If premiere is 5, box 7 goes to row 2 of the right column.
        grille->addWidget(c, i < premiere ? i : i - premiere, i < premiere ? 0 : 1);
        ChkPlaTrans.push_back(c);
    }
    l->addWidget(CadPla);

    connect(TxtDat, &QLineEdit::textChanged, this, [this](const QString& t) { modele.date = t; });
    connect(TxtDur, &QLineEdit::textChanged, this, [this](const QString& t) { modele.duree = t; });
    connect(coordonnees, &QButtonGroup::idClicked, this, [this](int i) {
        modele.coordonnee = int16_t(i);
        // Hiding the box leaves modele.nordSud as it is, so the tick is still there when the box
        // comes back.
        ChkNordSud->setVisible(modele.NordSudVisible());
    });
    connect(presentations, &QButtonGroup::idClicked, this, [this](int i) { modele.presentation = int16_t(i); });
    connect(ChkNordSud, &QCheckBox::toggled, this, [this](bool b) { modele.nordSud = b; });
    connect(CasDbl, &QCheckBox::toggled, this, [this](bool b) { modele.gras = b; });
    DialoguesDates::AjouterBoutonsOkAnnuler(this, l, Texte(2079), Texte(1074), CmdOk, CmdCan,
                                            [this] { CmdOk_Click(); });
    // The Help button is not handed back by AjouterBoutonsOkAnnuler, so it is found by its default
    // object name once the buttons exist. This page has no button for the fourth role.
    DialoguesDates::AppliquerApparence(this,
                                       {CmdOk, CmdCan, findChild<QPushButton*>(QStringLiteral("CmdAid")), nullptr});
    // This must follow the creation of the buttons: CmdCan is null before that, and moving to
    // Cancel would then trigger the check.
    DialoguesDates::VerifierEnSortie(TxtDat, CmdCan, [this]() -> std::optional<QString> {
        if (const auto r = modele.VerifierDate()) return r->message;
        return std::nullopt;
    }, windowTitle());
    // The last argument stays false, so opening the page does not write its date into slot 1; that
    // waits until the box is left.
    DialoguesDates::SuivreDatePalette(TxtDat, 1, 1);
    // Buttons checked in code emit no idClicked, so the first visibility is set here.
    ChkNordSud->setVisible(modele.NordSudVisible());
}

void FrmIndice::CmdOk_Click()
{
    if (const auto refus = modele.Enregistrer()) {
        // A refusal naming any field but TxtDur sends the focus to the date box.
        Refuser(refus->champ == QLatin1String("TxtDur") ? TxtDur : TxtDat, refus->message, windowTitle());
        return;
    }
    // Calling accept() directly would close the page without setting DialogueAnnule,
    // CommandeOptions and PageGraphiqueDates.
    Accepter();
}

void FrmIndice::Installer()
{
    GestionOptions::EnregistrerDialogue(QStringLiteral("frmIndice"), [](const GestionOptions::ContexteDialogue&) {
        // A new page is built at each opening, so its constructor loads the model again and
        // nothing typed in a cancelled page carries over through the window.
        FrmIndice f;
        f.exec();
    });
}

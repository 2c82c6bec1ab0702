/*
 * Edits the settings of a step-by-step search through a model that holds all the values. The
 * constructor loads the model, builds one row of controls for each of its lines and connects the
 * controls so that an edit goes into the model first; MontrerLigne() then redraws the row from it.
 * On OK the model tries to store itself and may answer with a refusal naming a field. That name is
 * matched with the object names given to the controls, so the two sets of names must stay in step.
 */
#include "predictive/forms/FrmRechPas.h"

#include "charts/DialoguesFichiers.h"
#include "core/Messages.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "options/JeuxOptions.h"
#include "options/MemoMenu.h"
#include "predictive/forms/BoutonsDialogue.h"
#include "predictive/forms/ChampDate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

using Ressources::Texte;

FrmRechPas::FrmRechPas(int32_t codeDemarrage, QWidget* parent) : QDialog(parent)
{
    setModal(true);
    setObjectName(QStringLiteral("FrmRechPas"));
    // The model has to be loaded before any control is made: the title, the initial texts, the
    // number of rows and the choice between the two layouts are all read from it.
    modele.Charger(codeDemarrage);
    setWindowTitle(modele.titre);
    auto* l = new QVBoxLayout(this);
    auto* bande = new QGridLayout;
    auto gras = [](QWidget* w) {
        QFont f = w->font();
        f.setBold(true);
        w->setFont(f);
    };
    auto* etiDat = new QLabel(DialoguesDates::LegendeDateDebut(), this);
    gras(etiDat);
    TxtDat = new QLineEdit(modele.dateDebut, this);
    TxtDat->setObjectName(QStringLiteral("TxtDat"));
    TxtDatFin = new QLineEdit(modele.dateFin, this);
    TxtDatFin->setObjectName(QStringLiteral("TxtDatFin"));
    TxtPasOpti = new QLineEdit(modele.pas, this);
    TxtPasOpti->setObjectName(QStringLiteral("TxtPasOpti"));
    TxtPasOpti->setAlignment(Qt::AlignRight);
    // Up to three digits, then optionally a point or a comma with up to six decimals: "7,5" can be
    // typed, "1234" and a minus sign cannot. An empty box passes too, so this limits typing only
    // and does not prove the value usable.
    const QRegularExpression nombre(QStringLiteral("^\\d{0,3}([.,]\\d{0,6})?$"));
    TxtPasOpti->setValidator(new QRegularExpressionValidator(nombre, TxtPasOpti));
    for (QWidget* w : {static_cast<QWidget*>(TxtDat), static_cast<QWidget*>(TxtDatFin),
                       static_cast<QWidget*>(TxtPasOpti)})
        gras(w);
    bande->addWidget(etiDat, 0, 0);
    bande->addWidget(TxtDat, 1, 0);
    auto* libDatFin = new QLabel(Texte(4814), this);
    auto* libPas = new QLabel(Texte(4815), this);
    bande->addWidget(libDatFin, 0, 1);
    bande->addWidget(TxtDatFin, 1, 1);
    bande->addWidget(libPas, 0, 2);
    bande->addWidget(TxtPasOpti, 1, 2);
    // The period and step boxes are hidden, not left out, so the code below can connect them in
    // both modes. The file frame spans the two rows and three columns they occupy. CadCmd, CmdCmd
    // and ChkDomi are created only here and stay null in the search mode.
    if (modele.modeFichier) {
        for (QWidget* w : std::initializer_list<QWidget*>{etiDat, TxtDat, libDatFin, TxtDatFin, libPas, TxtPasOpti})
            w->hide();
        // The chart file whose charts are tested, and the button that chooses it.
        auto* cadre = new QGroupBox(this);
        auto* lc = new QHBoxLayout(cadre);
        CadCmd = new QLabel(modele.LegendeFichier(), cadre);
        CadCmd->setObjectName(QStringLiteral("CadCmd"));
        CmdCmd = new QPushButton(Texte(4966), cadre);
        CmdCmd->setObjectName(QStringLiteral("CmdCmd"));
        connect(CmdCmd, &QPushButton::clicked, this, &FrmRechPas::CmdCmd_Click);
        lc->addWidget(CmdCmd);
        lc->addWidget(CadCmd, 1);
        bande->addWidget(cadre, 0, 0, 2, 3);
        ChkDomi = new QCheckBox(Texte(2262), this);
        ChkDomi->setObjectName(QStringLiteral("ChkDomi"));
        bande->addWidget(ChkDomi, 0, 3, 2, 1);
    }
    l->addLayout(bande);

    auto* milieu = new QHBoxLayout;
    auto* CadPla = new QGroupBox(Texte(1850) + SuffixeLibelle, this);
    auto* g = new QGridLayout(CadPla);
    // Column 0 holds the points' check boxes and has no heading, so the five headings start at
    // column 1, over the sign list, the two bounds, the station box and the retrograde box.
    int colonne = 1;
    for (int32_t t : {4817, 4818, 4819, 4820, 3059}) {
        auto* lib = new QLabel(Texte(t), CadPla);
        if (t == 4817) LibZod = lib;
        g->addWidget(lib, 0, colonne++);
    }
    QStringList signes;
    // The signs are added in order from 0 to 11, so an index in the list is also the sign number
    // handed to the model.
    for (int16_t s = 0; s < 12; ++s) signes << GestionOptions::NomSigne(s);
    const QRegularExpression borne(QStringLiteral("^\\d{0,3}([.,]\\d{0,6})?$"));
    for (int r = 0; r < int(modele.lignes.size()); ++r) {
        const RecherchePasAPas::Ligne& ligne = modele.lignes[size_t(r)];
        auto* chk = new QCheckBox(ligne.nom, CadPla);
        chk->setObjectName(QStringLiteral("ChkPla(%1)").arg(r));
        chk->setChecked(ligne.coche);
        auto* zod = new QComboBox(CadPla);
        zod->setObjectName(QStringLiteral("ZodPla(%1)").arg(r));
        zod->addItems(signes);
        auto* z1 = new QLineEdit(ligne.debut, CadPla);
        z1->setObjectName(QStringLiteral("ZonPla1(%1)").arg(r));
        z1->setValidator(new QRegularExpressionValidator(borne, z1));
        auto* z2 = new QLineEdit(ligne.fin, CadPla);
        z2->setObjectName(QStringLiteral("ZonPla2(%1)").arg(r));
        z2->setValidator(new QRegularExpressionValidator(borne, z2));
        auto* station = new QCheckBox(CadPla);
        station->setObjectName(QStringLiteral("ChkStation(%1)").arg(r));
        auto* retro = new QCheckBox(CadPla);
        retro->setObjectName(QStringLiteral("ChkRetro(%1)").arg(r));
        // Both boxes are created even for a line that does not offer them and are merely hidden,
        // which keeps the vectors the same length and lets row r be found at index r in each.
        station->setVisible(ligne.mouvementOffert);
        retro->setVisible(ligne.mouvementOffert);
        int c = 0;
        for (QWidget* w : std::initializer_list<QWidget*>{chk, zod, z1, z2, station, retro})
            g->addWidget(w, r + 1, c++);
        // The controls must be in their vectors before MontrerLigne(r) runs at the end of this
        // pass, since it looks up its five controls there by row.
        ChkPla.push_back(chk);
        ZodPla.push_back(zod);
        ZonPla1.push_back(z1);
        ZonPla2.push_back(z2);
        ChkStation.push_back(station);
        ChkRetro.push_back(retro);
        connect(chk, &QCheckBox::toggled, this, [this, r](bool b) {
            modele.lignes[size_t(r)].coche = b;
            MontrerLigne(r);
        });
        // activated comes only from a choice by the user, so the index set by MontrerLigne() does
        // not come back here as a new choice. The redraw brings the bounds now in the model into
        // the two boxes.
        connect(zod, &QComboBox::activated, this, [this, r](int k) {
            modele.ChoisirSigne(r, k);
            MontrerLigne(r);
        });
        // textEdited is not sent for setText(), so the redraw can rewrite a bound without calling
        // this again. The text is stored as typed, and the sign list is worked out anew at each
        // keystroke.
        connect(z1, &QLineEdit::textEdited, this, [this, r](const QString& t) {
            modele.lignes[size_t(r)].debut = t;
            MontrerLigne(r);
        });
        connect(z2, &QLineEdit::textEdited, this, [this, r](const QString& t) {
            modele.lignes[size_t(r)].fin = t;
            MontrerLigne(r);
        });
        // clicked, unlike toggled, is not sent by setChecked(), so the redraw cannot loop. Station
        // and retrograde both go through the model, and the redraw shows the state it settles on
        // for the pair.
        connect(station, &QCheckBox::clicked, this, [this, r](bool b) {
            modele.CocherStation(r, b);
            MontrerLigne(r);
        });
        connect(retro, &QCheckBox::clicked, this, [this, r](bool b) {
            modele.CocherRetro(r, b);
            MontrerLigne(r);
        });
        // A filled list starts on its first entry, which MontrerLigne() would pass on as the
        // current sign. Passing -1 here first says that no sign has been chosen yet.
        zod->setCurrentIndex(RecherchePasAPas::SigneDesBornes(ligne.debut, ligne.fin, -1));
        MontrerLigne(r);
    }
    milieu->addWidget(CadPla);
    LibExplain = new QLabel(Texte(4816), this);
    LibExplain->setWordWrap(true);
    LibExplain->setAlignment(Qt::AlignCenter);
    LibExplain->setStyleSheet(QStringLiteral("background-color: #ffffc0; border: 1px solid gray; padding: 6px;"));
    LibExplain->setMaximumWidth(240);
    milieu->addWidget(LibExplain);
    LibExplain->setVisible(!modele.modeFichier);
    // The box exists only in the chart-file mode, so its pointer serves as the test.
    if (ChkDomi) {
        // House positions have no signs: the sign lists go while the box is ticked.
        connect(ChkDomi, &QCheckBox::toggled, this, [this](bool b) {
            modele.domitude = b;
            LibZod->setVisible(!b);
            for (QComboBox* z : ZodPla) z->setVisible(!b);
        });
    }
    l->addLayout(milieu);

    // textChanged also reports text set by code, so the model follows these three boxes however
    // they are filled.
    connect(TxtDat, &QLineEdit::textChanged, this, [this](const QString& t) { modele.dateDebut = t; });
    connect(TxtDatFin, &QLineEdit::textChanged, this, [this](const QString& t) { modele.dateFin = t; });
    connect(TxtPasOpti, &QLineEdit::textChanged, this, [this](const QString& t) { modele.pas = t; });
    // This fills CmdOk and CmdCan, so it has to come before the checks below, which are given
    // CmdCan.
    DialoguesDates::AjouterBoutonsOkAnnuler(this, l, Texte(2079), Texte(1074), CmdOk, CmdCan,
                                            [this] { CmdOk_Click(); });
    // Each check returns the message to show, or nothing when the text is accepted. An empty
    // result from DateTexteCarte() counts as a wrong date. The boxes are hidden in the chart-file
    // mode, so no check is attached there.
    for (QLineEdit* boite : {TxtDat, TxtDatFin}) {
        if (modele.modeFichier) break;
        DialoguesDates::VerifierEnSortie(boite, CmdCan, [boite]() -> std::optional<QString> {
            if (GestionOptions::DateTexteCarte(-1, false, QStringLiteral("."), boite->text()).isEmpty())
                return Texte(1548);
            return std::nullopt;
        }, windowTitle());
    }
    if (!modele.modeFichier) {
        DialoguesDates::VerifierEnSortie(TxtPasOpti, CmdCan, [this] { return modele.VerifierPas(); }, windowTitle());
        // The palette's second line shows the end of the search from the opening.
        DialoguesDates::SuivreDatePalette(TxtDat, 1, 1);
        DialoguesDates::SuivreDatePalette(TxtDatFin, 3, 2, true);
    }
}

void FrmRechPas::CmdCmd_Click()
{
    // The shared current file and folder are set from the model before the dialog is asked for. An
    // empty answer leaves the model and the caption as they were.
    NomFichierCourant = modele.nomFichier;
    DossierCourant = modele.dossierFichier;
    const QString chemin = AS::CheminDialogueFichier(9);
    if (chemin.isEmpty()) return;
    // The answer may hold several parts separated by null characters; only the first is kept. An
    // answer without a separator is taken whole.
    modele.ChoisirFichier(chemin.section(QChar(0), 0, 0));
    CadCmd->setText(modele.LegendeFichier());
}

// The row's controls from the record: enabled with its box, the bounds and the sign they make.
void FrmRechPas::MontrerLigne(int r)
{
    const RecherchePasAPas::Ligne& ligne = modele.lignes[size_t(r)];
    for (QWidget* w : std::initializer_list<QWidget*>{ZodPla[size_t(r)], ZonPla1[size_t(r)], ZonPla2[size_t(r)],
                                                      ChkStation[size_t(r)], ChkRetro[size_t(r)]})
        w->setEnabled(ligne.coche);
    // Rewritten only when different, because setText() moves the cursor to the end and would
    // disturb someone typing in the middle of a bound.
    if (ZonPla1[size_t(r)]->text() != ligne.debut) ZonPla1[size_t(r)]->setText(ligne.debut);
    if (ZonPla2[size_t(r)]->text() != ligne.fin) ZonPla2[size_t(r)]->setText(ligne.fin);
    const QSignalBlocker bloque(ZodPla[size_t(r)]);
    // The index now shown goes in with the bounds, so the current sign can count in the answer.
    ZodPla[size_t(r)]->setCurrentIndex(
        RecherchePasAPas::SigneDesBornes(ligne.debut, ligne.fin, int16_t(ZodPla[size_t(r)]->currentIndex())));
    ChkStation[size_t(r)]->setChecked(ligne.station);
    ChkRetro[size_t(r)]->setChecked(ligne.retro);
}

// Finds a control by its exact object name, row number included, as in "ZonPla1(3)" for the fourth
// row. Returns null when nothing matches, which the caller tests.
QWidget* FrmRechPas::ControleNomme(const QString& nom) const
{
    for (QWidget* w : findChildren<QWidget*>())
        if (w->objectName() == nom) return w;
    return nullptr;
}

void FrmRechPas::CmdOk_Click()
{
    // A refusal leaves the window open. The focus is moved before the message is shown, so the
    // user comes back to the control concerned when the message closes.
    if (const auto refus = modele.Enregistrer()) {
        if (QWidget* w = ControleNomme(refus->champ)) w->setFocus();
        Messages::Afficher(refus->message, refus->titre);
        return;
    }
    accept();
}

bool FrmRechPas::Afficher(int32_t codeDemarrage)
{
    FrmRechPas f(codeDemarrage);
    return f.exec() == QDialog::Accepted;
}

/*
 * Shows the printer and chart page options as a dialog laid over an OptionsImprimante::Modele, and
 * remembers the current printer's settings between printings. The constructor loads the model and
 * builds the controls; many clicks go to the model first, after which Montrer copies its state
 * back to the widgets. The plain check boxes and text fields are read only at OK, by LireCases,
 * before the model closes. Around the dialog, PreparerImprimante applies the remembered settings
 * to a new QPrinter and RetenirImprimante stores them afterwards. Installer connects the dialog
 * and the orientation queries to the rest of the program.
 */
#include "windows/FrmImprimante.h"
#include "windows/FilePrnt.h"

#include "charts/forms/AideBouton.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/forms/DialoguesCommuns.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "drawing/EtatDessin.h"
#include "drawing/ImpressionCarte.h"
#include "drawing/EtatTitres.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/Predicats.h"
#include "options/BoucleOptions.h"
#include "options/CycleOptions.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/AideDialogues.h"
#include "options/forms/AideDialoguesForms.h"
#include "platform/SurfaceImprimante.h"
#include "shell/ClassesCommandes.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/NiveauxCarte.h"
#include "shell/RequetesDessin.h"
#include "shell/TableCommandes.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The help topic of the printer options.
constexpr int32_t kAideImprimante = 2750;
// The width of the printer column, in twips.
constexpr int kLargeurColonne = 3990;

// The printer layer over a QPrinter. The four print qualities (draft to high) are the printer's
// supported resolutions from the lowest up (the last one repeated when it has fewer than four).
class ImprimantesQt final : public OptionsImprimante::Imprimantes {
public:
    // Keeps a reference, not a copy: the QPrinter has to outlive this object, and each setter acts
    // on it at once, without waiting for OK.
    explicit ImprimantesQt(QPrinter& p) : m_p(p) {}
    QStringList Noms() const override { return QPrinterInfo::availablePrinterNames(); }
    QString Courante() const override { return m_p.printerName(); }
    // The list of names is asked again here, and an index outside it, such as -1 for no selection,
    // leaves the printer unchanged.
    void Choisir(int index) override
    {
        const QStringList noms = Noms();
        if (index >= 0 && index < noms.size()) m_p.setPrinterName(noms[index]);
    }
    // Orientation is coded 1 for portrait and 2 for landscape, the same coding as in
    // ReglagesImprimante and OrientationImprimante.
    int16_t Orientation() const override
    {
        return m_p.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    }
    void DefinirOrientation(int16_t o) override
    {
        // Any value other than 2 gives portrait.
        m_p.setPageOrientation(o == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    // Gives back the real resolution in dots per inch, even when the quality was set through one
    // of the negative grades of DefinirQualite.
    int32_t Qualite() const override { return m_p.resolution(); }
    // A positive value is a resolution in dots per inch and is set as it stands; a negative one is
    // a grade, -1 for the lowest supported resolution, -2 for the next, and so on.
    void DefinirQualite(int32_t q) override
    {
        if (q > 0) {
            m_p.setResolution(q);
            return;
        }
        QList<int> r = m_p.supportedResolutions();
        // Sorted first because the grade is a rank from the lowest up. With 300, 600 and 1200,
        // grade -1 takes index 0 (300), -3 takes index 2 (1200), and -4 would be index 3 but is
        // held at 2, so 1200 again.
        std::sort(r.begin(), r.end());
        // A driver that reports no resolutions keeps its current one; without this return the
        // upper bound below would be -1 and the list would be read outside its range.
        if (r.isEmpty()) return;
        m_p.setResolution(r[std::min<qsizetype>(-q - 1, r.size() - 1)]);
    }
    int32_t ResolutionPeripherique() const override { return m_p.resolution(); }
    void DefinirCouleur(bool couleur) override { m_p.setColorMode(couleur ? QPrinter::Color : QPrinter::GrayScale); }

private:
    QPrinter& m_p;
};

QString Cadre(int texte) { return Ressources::Texte(texte) + SuffixeLibelle; }

// Sets only visibility and enabling. The checked state is left alone on purpose, since several
// boxes hold a choice the model learns of only in LireCases.
void Etat(QWidget* w, const OptionsImprimante::Controle& c)
{
    w->setVisible(c.visible);
    w->setEnabled(c.actif);
}

} // namespace

// The printer layer is what the model works through, while the QPrinter pointer serves only the
// system's print dialog and may be null. The order matters: model loaded, controls built from its
// captions and lists, values filled in, then a first Montrer.
FrmImprimante::FrmImprimante(OptionsImprimante::Imprimantes& imprimantes, OptionsImprimante::Contexte contexte,
                             QPrinter* imprimante, QWidget* parent)
    : QDialog(parent), modele(imprimantes, std::move(contexte)), m_imprimante(imprimante)
{
    setObjectName(QStringLiteral("FrmImprimante"));
    setWindowTitle(Ressources::Texte(2025));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Kept so that Fermer can tell whether another dialog was named in CommandeOptions while this
    // one was open.
    m_suivantOuverture = CommandeOptions;
    // Raised before the model loads and lowered only once the controls hold their values, just
    // before the first Montrer.
    ChargementEnCours = true;
    modele.Charger();

    auto* principal = new QVBoxLayout(this);
    auto* colonnes = new QHBoxLayout;
    principal->addLayout(colonnes);
    auto* gauche = new QVBoxLayout;
    colonnes->addLayout(gauche);

    CmdImp = new QPushButton(Ressources::Texte(2317), this);
    CmdImp->setObjectName(QStringLiteral("CmdImp"));
    gauche->addWidget(CmdImp);

    CadIP = new QGroupBox(Cadre(4929), this);
    CadIP->setObjectName(QStringLiteral("CadIP"));
    auto* lIp = new QVBoxLayout(CadIP);
    // One radio button for each printer; the position in ChxIp is also the index the model uses,
    // so both lists must keep the same order. Sharing CadIP as parent is what makes the buttons
    // exclude one another, and the other groups below rely on the same Qt rule.
    for (int i = 0; i < modele.imprimantes.size(); ++i) {
        auto* b = new QRadioButton(modele.imprimantes[i], CadIP);
        b->setObjectName(QStringLiteral("ChxIp(%1)").arg(i));
        // A long device name is cut to the printer column (the name whole in the tool tip).
        b->setFixedWidth(TwipsEnPixels(b, kLargeurColonne - 240));
        // The caption is fitted after the width is fixed: 3990 - 240 = 3750 twips, which is 250
        // pixels at 96 dots per inch.
        GestionOptionsFenetres::AjusterLegende(b, modele.imprimantes[i], false);
        // A caption that differs from the full name has been shortened, and only then is a tool
        // tip needed.
        if (b->text() != modele.imprimantes[i]) b->setToolTip(modele.imprimantes[i]);
        lIp->addWidget(b);
        ChxIp.push_back(b);
        // The index is captured by value because the loop variable is gone when the click comes.
        // Montrer follows since a change of printer can alter what the model offers elsewhere.
        connect(b, &QRadioButton::clicked, this, [this, i] {
            modele.ChoisirImprimante(i);
            Montrer();
        });
    }
    // A system without printers: the box says so instead of standing empty (the print dialog then
    // offers a PDF file).
    if (modele.imprimantes.isEmpty()) {
        auto* aucune = new QLabel(Ressources::Texte(7838), CadIP);
        aucune->setObjectName(QStringLiteral("EtiAucuneImprimante"));
        aucune->setWordWrap(true);
        lIp->addWidget(aucune);
    }
    gauche->addWidget(CadIP);

    auto* cadNoir = new QGroupBox(Cadre(4415), this);
    auto* lNoir = new QVBoxLayout(cadNoir);
    // Index 0 is black and index 1 is not, though button 1 is placed first. Neither has a handler:
    // LireCases reads the choice at OK.
    ChxImpNoir[1] = new QRadioButton(Ressources::Texte(4112), cadNoir);
    ChxImpNoir[0] = new QRadioButton(Ressources::Texte(2319), cadNoir);
    lNoir->addWidget(ChxImpNoir[1]);
    lNoir->addWidget(ChxImpNoir[0]);
    gauche->addWidget(cadNoir);

    auto* cadOrient = new QGroupBox(Cadre(4416), this);
    auto* lOrient = new QVBoxLayout(cadOrient);
    // Index 0 is portrait and 1 is landscape; the click passes i == 1 to the model as its
    // landscape flag.
    for (int i = 0; i < 2; ++i) {
        ChxOrient[size_t(i)] = new QRadioButton(Ressources::Texte(i == 0 ? 4417 : 4418), cadOrient);
        ChxOrient[size_t(i)]->setObjectName(QStringLiteral("ChxOrient(%1)").arg(i));
        lOrient->addWidget(ChxOrient[size_t(i)]);
        connect(ChxOrient[size_t(i)], &QRadioButton::clicked, this, [this, i] {
            modele.ChoisirOrientation(i == 1);
            Montrer();
        });
    }
    gauche->addWidget(cadOrient);

    CadQualite = new QGroupBox(Cadre(4288), this);
    CadQualite->setObjectName(QStringLiteral("CadQualite"));
    auto* lQual = new QVBoxLayout(CadQualite);
    // The five buttons are created without text, because their captions depend on the model and
    // are set by Montrer. A click needs no refresh: the button has already checked itself.
    for (int k = 0; k < 5; ++k) {
        ChkQualite[size_t(k)] = new QRadioButton(CadQualite);
        ChkQualite[size_t(k)]->setObjectName(QStringLiteral("ChkQualite(%1)").arg(k));
        lQual->addWidget(ChkQualite[size_t(k)]);
        connect(ChkQualite[size_t(k)], &QRadioButton::clicked, this, [this, k] { modele.ChoisirQualite(k); });
    }
    gauche->addWidget(CadQualite);
    TxtCopies = new QLineEdit(this);
    TxtCopies->setObjectName(QStringLiteral("TxtCopies"));
    gauche->addWidget(TxtCopies);
    gauche->addStretch();

    // ---- The chart page options ----
    auto* droite = new QVBoxLayout;
    colonnes->addLayout(droite);
    auto* haut = new QHBoxLayout;
    auto* fonds = new QVBoxLayout;
    ChkFondCarte = new QCheckBox(modele.fondCarte.legende, this);
    ChkFondGrille = new QCheckBox(modele.fondGrille.legende, this);
    fonds->addWidget(ChkFondCarte);
    fonds->addWidget(ChkFondGrille);
    haut->addLayout(fonds);
    CasImpDate = new QCheckBox(modele.imprimerDate.legende, this);
    haut->addWidget(CasImpDate);
    droite->addLayout(haut);
    // This box is passed on at once and followed by a refresh; its neighbour ChkFondGrille has no
    // handler and is read by LireCases.
    connect(ChkFondCarte, &QCheckBox::clicked, this, [this](bool coche) {
        modele.CocherFondCarte(coche);
        Montrer();
    });

    CadIPCiel = new QGroupBox(Cadre(1532), this);
    CadIPCiel->setObjectName(QStringLiteral("CadIPCiel"));
    auto* lCiel = new QHBoxLayout(CadIPCiel);
    auto* cielG = new QVBoxLayout;
    auto* cielD = new QVBoxLayout;
    lCiel->addLayout(cielG);
    lCiel->addLayout(cielD);
    CasImpEncadrer = new QCheckBox(modele.encadrer.legende, CadIPCiel);
    CasImpEncadrer->setObjectName(QStringLiteral("CasImpEncadrer"));
    cielG->addWidget(CasImpEncadrer);
    CadIPAffDonnees = new QGroupBox(Cadre(2032), CadIPCiel);
    auto* lDon = new QVBoxLayout(CadIPAffDonnees);
    for (int i = 0; i < 3; ++i) {
        ChxIPAffDon[size_t(i)] = new QRadioButton(modele.boutonsDonnees[size_t(i)].legende, CadIPAffDonnees);
        ChxIPAffDon[size_t(i)]->setObjectName(QStringLiteral("ChxIPAffDon(%1)").arg(i));
        lDon->addWidget(ChxIPAffDon[size_t(i)]);
        connect(ChxIPAffDon[size_t(i)], &QRadioButton::clicked, this, [this, i] { modele.ChoisirDonnees(i); });
    }
    cielG->addWidget(CadIPAffDonnees);
    CadIPFixedSized = new QGroupBox(Cadre(4025), CadIPCiel);
    auto* lTaille = new QVBoxLayout(CadIPFixedSized);
    // Size 0 is built outside the loop so that the typed dimension and the dial size label stand
    // directly under it, before sizes 1 to 4. Object names and handlers for all five come in the
    // common loop that follows.
    ChxIPFixedSized[0] = new QRadioButton(modele.tailles[0].legende, CadIPFixedSized);
    lTaille->addWidget(ChxIPFixedSized[0]);
    auto* lDim = new QHBoxLayout;
    EtiDim = new QLabel(Cadre(2039), CadIPFixedSized);
    TxtDim = new QLineEdit(CadIPFixedSized);
    TxtDim->setObjectName(QStringLiteral("TxtDim"));
    lDim->addWidget(EtiDim);
    lDim->addWidget(TxtDim);
    lTaille->addLayout(lDim);
    LibDialSize = new QLabel(u'(' + Cadre(4206) + u')', CadIPFixedSized);
    lTaille->addWidget(LibDialSize);
    for (int i = 1; i < 5; ++i) {
        ChxIPFixedSized[size_t(i)] = new QRadioButton(modele.tailles[size_t(i)].legende, CadIPFixedSized);
        lTaille->addWidget(ChxIPFixedSized[size_t(i)]);
    }
    for (int i = 0; i < 5; ++i) {
        ChxIPFixedSized[size_t(i)]->setObjectName(QStringLiteral("ChxIPFixedSized(%1)").arg(i));
        connect(ChxIPFixedSized[size_t(i)], &QRadioButton::clicked, this, [this, i] {
            modele.ChoisirTaille(i);
            Montrer();
        });
    }
    ChkDial = new QCheckBox(modele.cercleInterieur.legende, CadIPFixedSized);
    lTaille->addWidget(ChkDial);
    cielG->addWidget(CadIPFixedSized);

    CasImpDoublerTrait = new QCheckBox(modele.doublerTrait.legende, CadIPCiel);
    cielD->addWidget(CasImpDoublerTrait);
    CadBasCarte = new QGroupBox(Cadre(2035), CadIPCiel);
    CadBasCarte->setObjectName(QStringLiteral("CadBasCarte"));
    auto* lBas = new QVBoxLayout(CadBasCarte);
    // The number of commands comes from the model, hence a growing list rather than a fixed array.
    // The position in ChxCmde must stay the model's command index, as Montrer reads both lists
    // side by side.
    for (size_t i = 0; i < modele.commandes.size(); ++i) {
        auto* b = new QRadioButton(modele.commandes[i].bouton.legende, CadBasCarte);
        b->setObjectName(QStringLiteral("ChxCmde(%1)").arg(i));
        lBas->addWidget(b);
        ChxCmde.push_back(b);
        connect(b, &QRadioButton::clicked, this, [this, i] {
            modele.ChoisirCommande(int(i));
            Montrer();
        });
    }
    ChkRedTab = new QCheckBox(modele.reductionTableau.legende, CadBasCarte);
    lBas->addWidget(ChkRedTab);
    cielD->addWidget(CadBasCarte);
    cielD->addStretch();
    droite->addWidget(CadIPCiel);

    auto* bas = new QHBoxLayout;
    ChkMrgGauche = new QCheckBox(modele.margeGauche.legende, this);
    CasInfoTech = new QCheckBox(modele.infoTech.legende, this);
    bas->addWidget(ChkMrgGauche);
    bas->addWidget(CasInfoTech);
    droite->addLayout(bas);
    EtiPerso = new QLabel(Cadre(2040), this);
    TxtPerso = new QLineEdit(this);
    TxtPerso->setObjectName(QStringLiteral("TxtPerso"));
    droite->addWidget(EtiPerso);
    droite->addWidget(TxtPerso);
    droite->addStretch();

    connect(TxtDim, &QLineEdit::textEdited, this, [this](const QString& t) {
        // The frame box has no handler of its own, so its state is copied to the model first;
        // otherwise Montrer, which sets that box from the model, would undo the user's tick.
        modele.encadrer.coche = CasImpEncadrer->isChecked();
        modele.ChangerDimension(t);
        Montrer();
    });
    connect(TxtDim, &QLineEdit::editingFinished, this, [this] {
        // Runs on Enter or when the field loses the focus. If the model refuses the dimension, a
        // beep sounds and the focus goes back to the field; Montrer then shows whatever text the
        // model holds.
        if (!modele.QuitterDimension()) {
            QApplication::beep();
            TxtDim->setFocus();
        }
        Montrer();
    });
    // QLineEdit has no signal for gaining the focus, so eventFilter watches for it and tells the
    // model that editing begins.
    TxtDim->installEventFilter(this);
    // The footer refuses a comma and a double quote wherever they come from (typed or pasted).
    connect(TxtPerso, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString filtre = OptionsImprimante::Modele::FiltrerBasDePage(t);
        // The text is replaced only when something was removed, because setText moves the cursor
        // to the end. It does not emit textEdited, so the handler does not call itself.
        if (filtre != t) TxtPerso->setText(filtre);
    });

    auto* boutons = new QHBoxLayout;
    CmdAid = new QPushButton(this);
    CmdOk = new QPushButton(this);
    CmdCan = new QPushButton(this);
    CmdAid->setObjectName(QStringLiteral("CmdAid"));
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdCan->setObjectName(QStringLiteral("CmdCan"));
    boutons->addWidget(CmdAid);
    boutons->addWidget(CmdOk);
    boutons->addWidget(CmdCan);
    principal->addLayout(boutons);
    connect(CmdOk, &QPushButton::clicked, this, &FrmImprimante::CmdOk_Click);
    connect(CmdCan, &QPushButton::clicked, this, &FrmImprimante::reject);
    connect(CmdImp, &QPushButton::clicked, this, [this] {
        if (!m_imprimante) return;
        // The system's print dialog, without selection, page numbers or print to file.
        QPrintDialog d(m_imprimante, this);
        // setOptions replaces the whole set of options, so those not named here are switched off.
        d.setOptions(QAbstractPrintDialog::PrintShowPageSize);
        if (d.exec() == QDialog::Accepted) {
            // The printer chosen is found by its name whatever its case (the last of equal names).
            int i = -1;
            for (int k = 0; k < modele.imprimantes.size(); ++k)
                if (modele.imprimantes[k].compare(m_imprimante->printerName(), Qt::CaseInsensitive) == 0) i = k;
            // With no match, for instance when the output is a PDF file, i stays -1 and the model
            // keeps its printer.
            if (i >= 0) modele.ChoisirImprimante(i);
            // Read back from the QPrinter after the printer change, so the model's orientation
            // matches the page that will be printed.
            modele.paysage = m_imprimante->pageLayout().orientation() == QPageLayout::Landscape;
        }
        Montrer();
    });

    GestionOptionsFenetres::InitBoutonsOkAnnulerAide(this, 1076, true);
    // Help: the printer options' topic, the other help format with the right button.
    BrancherBoutonAide(CmdAid, kAideImprimante);
    // F1 on any control opens the same topic.
    setProperty("HelpContextID", kAideImprimante);
    // 254 is the value Afficher sets for printing outside the options loop, where the menu is left
    // out.
    if (CommandeOptions != 254) GestionOptionsFenetres::InitMenuOptions(this);

    // Values filled once. Apart from the frame box, Montrer does not set them again, so from here
    // until LireCases the widgets themselves hold the user's choices.
    ChxImpNoir[0]->setChecked(modele.noir);
    ChxImpNoir[1]->setChecked(!modele.noir);
    CasImpEncadrer->setChecked(modele.encadrer.coche);
    CasImpDoublerTrait->setChecked(modele.doublerTrait.coche);
    CasImpDate->setChecked(modele.imprimerDate.coche);
    ChkMrgGauche->setChecked(modele.margeGauche.coche);
    CasInfoTech->setChecked(modele.infoTech.coche);
    ChkFondCarte->setChecked(modele.fondCarte.coche);
    ChkFondGrille->setChecked(modele.fondGrille.coche);
    ChkDial->setChecked(modele.cercleInterieur.coche);
    ChkRedTab->setChecked(modele.reductionTableau.coche);
    TxtPerso->setText(modele.basDePage);
    TxtCopies->setText(modele.copies);
    ChargementEnCours = false;
    Montrer();
    DialogueEnChargement = false;   // the controls are filled: their handlers act again
}

// Copies the model to the widgets, never the other way. Handlers can call it freely because the
// setChecked and setText calls here emit neither clicked nor textEdited, the signals that feed the
// model.
void FrmImprimante::Montrer()
{
    const OptionsImprimante::Modele& m = modele;
    CmdImp->setVisible(m.boutonConfiguration);
    // A checked button of an exclusive group ignores setChecked(false); it is released when the
    // loop checks the one the model selects.
    for (size_t i = 0; i < ChxIp.size(); ++i) ChxIp[i]->setChecked(int(i) == m.indexImprimante);
    ChxOrient[0]->setChecked(!m.paysage);
    ChxOrient[1]->setChecked(m.paysage);
    CadQualite->setVisible(m.cadreQualiteVisible);
    for (size_t k = 0; k < 5; ++k) {
        if (k > 0) ChkQualite[k]->setText(m.qualites[k].legende);
        else ChkQualite[k]->setText(m.qualites[0].legende);
        // The first quality stays visible whatever its flag says; the other four follow the model.
        ChkQualite[k]->setVisible(k == 0 || m.qualites[k].visible);
        ChkQualite[k]->setChecked(int(k) == m.qualite);
    }
    TxtCopies->setVisible(m.copiesVisibles);

    CadIPCiel->setVisible(m.cadreCielVisible);
    CadIPCiel->setEnabled(m.cadreCielActif);
    Etat(CasImpEncadrer, m.encadrer);
    CasImpEncadrer->setChecked(m.encadrer.coche);
    Etat(CasImpDoublerTrait, m.doublerTrait);
    CadIPAffDonnees->setVisible(m.cadreDonneesVisible);
    CadIPAffDonnees->setEnabled(m.OptionsCarteActives());
    for (size_t i = 0; i < 3; ++i) {
        Etat(ChxIPAffDon[i], m.boutonsDonnees[i]);
        ChxIPAffDon[i]->setChecked(int(i) == m.donnees);
    }
    CadIPFixedSized->setEnabled(m.OptionsCarteActives());
    EtiDim->setEnabled(m.etiDimActive);
    TxtDim->setEnabled(m.dimensionActive);
    // Compared first because rewriting the same text would send the cursor to the end of the field
    // while the user is typing.
    if (TxtDim->text() != m.dimension) TxtDim->setText(m.dimension);
    LibDialSize->setVisible(m.libelleTailleCadranVisible);
    for (size_t i = 0; i < 5; ++i) {
        Etat(ChxIPFixedSized[i], m.tailles[i]);
        ChxIPFixedSized[i]->setChecked(int(i) == m.taille);
    }
    Etat(ChkDial, m.cercleInterieur);
    CadBasCarte->setVisible(m.cadreBasVisible);
    CadBasCarte->setEnabled(m.cadreBasActif);
    for (size_t i = 0; i < ChxCmde.size(); ++i) {
        Etat(ChxCmde[i], m.commandes[i].bouton);
        ChxCmde[i]->setChecked(int(i) == m.commande);
    }
    Etat(ChkRedTab, m.reductionTableau);
    Etat(ChkFondCarte, m.fondCarte);
    Etat(ChkFondGrille, m.fondGrille);
    Etat(CasImpDate, m.imprimerDate);
    Etat(ChkMrgGauche, m.margeGauche);
    Etat(CasInfoTech, m.infoTech);
    EtiPerso->setVisible(m.basDePageVisible);
    TxtPerso->setVisible(m.basDePageVisible);
}

// Collects what the model has not yet been told. Printer, orientation, quality, data, size and
// command are absent because their click handlers have already passed them on.
void FrmImprimante::LireCases()
{
    OptionsImprimante::Modele& m = modele;
    m.noir = ChxImpNoir[0]->isChecked();
    m.encadrer.coche = CasImpEncadrer->isChecked();
    m.doublerTrait.coche = CasImpDoublerTrait->isChecked();
    m.imprimerDate.coche = CasImpDate->isChecked();
    m.margeGauche.coche = ChkMrgGauche->isChecked();
    m.infoTech.coche = CasInfoTech->isChecked();
    m.fondCarte.coche = ChkFondCarte->isChecked();
    m.fondGrille.coche = ChkFondGrille->isChecked();
    m.cercleInterieur.coche = ChkDial->isChecked();
    m.reductionTableau.coche = ChkRedTab->isChecked();
    m.dimension = TxtDim->text();
    // Filtered once more because the text loaded by the constructor never went through the
    // textEdited handler.
    m.basDePage = OptionsImprimante::Modele::FiltrerBasDePage(TxtPerso->text());
    m.copies = TxtCopies->text();
}

void FrmImprimante::Fermer(bool ok)
{
    // One closing can arrive twice: closeEvent calls this, then QDialog::closeEvent calls reject,
    // which calls it again. Only the first call counts.
    if (m_ferme) return;
    m_ferme = true;
    // An Options menu item has named the next dialog: the closing counts as Cancel but keeps it.
    const int16_t suivant = CommandeOptions;
    // The controls must be read before modele.Fermer, which would otherwise work with outdated
    // values. On Cancel they are not read at all.
    if (ok) LireCases();
    modele.Fermer(ok);
    // Put back after modele.Fermer, and only if the value changed since the dialog opened; an
    // unchanged value is left as the model leaves it.
    if (!ok && suivant != m_suivantOuverture) CommandeOptions = suivant;
    if (ok) OPNEW::LireEcrireOptions(false, true);
}

void FrmImprimante::CmdOk_Click() { accept(); }

void FrmImprimante::accept()
{
    // The choices are handled before QDialog::accept ends exec, so the caller finds them in place
    // when exec returns.
    Fermer(true);
    QDialog::accept();
}

void FrmImprimante::reject()
{
    Fermer(false);
    QDialog::reject();
}

bool FrmImprimante::eventFilter(QObject* objet, QEvent* e)
{
    // Only observes the focus; the event still goes on to the field.
    if (objet == TxtDim && e->type() == QEvent::FocusIn) modele.EntrerDimension();
    return QDialog::eventFilter(objet, e);
}

// The title bar's close counts as Cancel.
void FrmImprimante::closeEvent(QCloseEvent* e)
{
    Fermer(false);
    QDialog::closeEvent(e);
}

namespace {

// The chart's size cannot be typed: the square charts and the commands 55 and 459 are drawn at
// a size of their own (start code 350 lets it be typed whatever the chart).
bool TailleCarteFixe(int16_t commande)
{
    if (CodeDemarrage == 350) return false;
    return commande == 55 || commande == 459 || GR::EstDessinCarre(TypeDessinCarte);
}

// The chart's data cannot be printed on one line: three level pictures on a landscape page, the
// chart of command 458, the dial of option 4, the chart of command 419 on paper.
bool SansDonneesEnLigne()
{
    return (TypeDisposition == 3 && ModeAffichage == 7 && FrmImprimante::OrientationImprimante() == 2) ||
           CommandePrecedente == 458 || (CommandeCarte == 415 && AS::OptionCadranCourant() == 4) ||
           (CommandeCarte == 419 && ModeAffichage == 7);
}

// The chart's data cannot be printed in the corners of the page: a table or list, and the pages
// whose corners are taken.
bool SansDonneesDansAngles()
{
    // Tested first so that command 458 keeps the corners even in display mode 1.
    // SansDonneesEnLigne refuses it the single line, so the corners are what it has left.
    if (CommandePrecedente == 458) return false;
    if (ModeAffichage == 1) return true;
    // The second class of commands counts only when TypeDisposition is not -2; the first counts in
    // any layout.
    return AS::DansClasseCommande("page-coins-pris", CommandeCarte)
           || (TypeDisposition != -2 && AS::DansClasseCommande("page-coins-pris-disposition", CommandeCarte));
}

// The settings of the current printer (no name: the system's default printer).
struct ReglagesImprimante {
    QString nom;
    int16_t orientation = 0;   // 0 as the printer has it
    int resolution = 0;        // 0 as the printer has it
    int couleur = -1;          // -1 as the printer has it
};

// The single copy, created on first use and kept until the program ends. PreparerImprimante and
// OrientationImprimante read it, RetenirImprimante writes it.
ReglagesImprimante& Reglages()
{
    static ReglagesImprimante r;
    return r;
}

} // namespace

void FrmImprimante::PreparerImprimante(QPrinter& p)
{
    const ReglagesImprimante& r = Reglages();
    // The name goes first, since the settings after it are meant for that printer. A printer no
    // longer installed is passed over, and the other settings then apply to the one the QPrinter
    // already has.
    if (!r.nom.isEmpty() && QPrinterInfo::availablePrinterNames().contains(r.nom)) p.setPrinterName(r.nom);
    if (r.orientation != 0) p.setPageOrientation(r.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (r.resolution > 0) p.setResolution(r.resolution);
    if (r.couleur >= 0) p.setColorMode(r.couleur == 1 ? QPrinter::Color : QPrinter::GrayScale);
}

int16_t FrmImprimante::OrientationImprimante()
{
    // While a page is printed, the page's own orientation (the user may have turned it in the
    // system's print dialog); otherwise the current printer's.
    if (const auto* papier = dynamic_cast<const SurfaceImprimante*>(Surfaces.imprimante)) return papier->Orientation();
    const ReglagesImprimante& r = Reglages();
    // Becomes non-zero at the first RetenirImprimante, so the default printer below is consulted
    // only until the dialog has been shown once.
    if (r.orientation != 0) return r.orientation;
    // The default printer's, asked once.
    static const int16_t defaut = [] {
        // A QPrinter built without a name stands for the system's default printer. As the result
        // is static, a later change of that printer's orientation is not seen.
        QPrinter p;
        return p.pageLayout().orientation() == QPageLayout::Landscape ? int16_t(2) : int16_t(1);
    }();
    return defaut;
}

void FrmImprimante::RetenirImprimante(const QPrinter& p)
{
    ReglagesImprimante& r = Reglages();
    // Only a real printer's name is kept. After PDF output the name is empty, so the next QPrinter
    // starts from the default printer, still with the orientation, resolution and colour stored
    // here.
    r.nom = p.outputFormat() == QPrinter::NativeFormat ? p.printerName() : QString();
    r.orientation = p.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    r.resolution = p.resolution();
    r.couleur = p.colorMode() == QPrinter::Color ? 1 : 0;
}

// Takes a snapshot of the program's state for the model: later changes to these globals do not
// reach it. Only the two functions at the end are evaluated when the model calls them.
OptionsImprimante::Contexte FrmImprimante::ContexteCourant()
{
    OptionsImprimante::Contexte c;
    c.codeDemarrage = int16_t(CodeDemarrage);
    c.commandePrecedente = CommandePrecedente;
    c.commandeCarte = CommandeCarte;
    c.commandeFenetreCarte = CommandeFenetre;
    c.commandeCalcul = CommandeTableau;
    // Copied at this moment, so Afficher must set CommandeOptions before the context is built.
    c.dialogueOptionsSuivant = CommandeOptions;
    c.retourParametresCarte = RetourParametresCarte;
    c.typeDisposition = TypeDisposition;
    c.harmonique = int16_t(FacteurDivisionnel);
    c.commandeRoue = AS::EstCommandeRoue(CommandeFenetre);
    c.carteLocale = AS::EstCarteLocale(CommandeFenetre);
    c.commande458Affichee = AS::EstCommandeAffichee(458);
    c.tableauImprime = AS::EstMemeCartePrecedente();
    c.cadranNonUranien = AS::EstCadranNonUranien();
    c.dessinCadran = Voisin::EstDessinCadran(TypeDessinCarte);
    c.paysageParDefaut = AS::EstPaysageParDefaut(CommandeFenetre);
    c.reglette = GRZ::AfficherReglette(CommandeFenetre);
    // Judged on CommandeCarte, unlike the wheel, local chart, default landscape and strip tests
    // above, which use CommandeFenetre.
    c.tailleFixe = TailleCarteFixe(CommandeCarte);
    c.sansDonneesEnLigne = SansDonneesEnLigne();
    c.sansDonneesDansAngles = SansDonneesDansAngles();
    c.commandeOfferte = [](int16_t commande) { return AS1FO::TitreCommande(commande); };
    c.commandeNonRoue = [](int16_t commande) { return AS::EstCommandeNonRoue(commande); };
    return c;
}

bool FrmImprimante::Afficher()
{
    // Printing, outside the options loop: the printer settings reach the printer at OK, and the
    // dialog has no Options menu, whose pages no loop would open.
    CommandeOptions = 254;
    DialogueImprimanteFerme = false;
    return AfficherDansBoucle();
}

// The objects are declared in order of dependence: the dialog uses the layer, the layer refers to
// the QPrinter, and they are destroyed in reverse. The remembered settings are applied before the
// dialog's model loads, so it starts from the current printer.
bool FrmImprimante::AfficherDansBoucle()
{
    QPrinter imprimante(QPrinter::HighResolution);
    PreparerImprimante(imprimante);
    ImprimantesQt imprimantes(imprimante);
    FrmImprimante f(imprimantes, ContexteCourant(), &imprimante);
    f.exec();
    // The printer chosen and its orientation are the current ones at once; its colour and
    // quality only when OK gave them.
    RetenirImprimante(imprimante);
    // The answer comes from the global DialogueAnnule, not from the result of exec.
    return !DialogueAnnule;
}

void FrmImprimante::Installer()
{
    // Within the options loop the result is dropped, and CommandeOptions is not forced to 254 as
    // it is for printing.
    GestionOptions::EnregistrerDialogue(QStringLiteral("FrmImprimante"),
                                        [](const GestionOptions::ContexteDialogue&) { AfficherDansBoucle(); });
    // The earlier handler is copied before being replaced, and the lambda keeps that copy; calling
    // the service itself instead would recurse without end.
    auto precedent = ServicesDispatch.AfficherFormulaire;
    ServicesDispatch.AfficherFormulaire = [precedent](const QString& nom) {
        // The print command.
        if (nom == QLatin1String("FrmImprimante")) return Afficher();
        if (nom == QLatin1String("FilePrnt")) return FilePrnt::Afficher();
        // Names not handled here go to the earlier handler; if there is none, the answer is true,
        // the same as an accepted dialog.
        return precedent ? precedent(nom) : true;
    };
    // The printer's orientation decides whether a chart page carries its table (a portrait page).
    RequetesDessin::Services.OrientationImprimante = &OrientationImprimante;
    ServicesDesTitres.EstImpressionPaysage = &AS::EstImpressionPaysage;
    ServicesImpression.EstImpressionPaysage = &AS::EstImpressionPaysage;
}

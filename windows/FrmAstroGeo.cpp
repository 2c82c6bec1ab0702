/*
 * Shows the modal options dialog of the map charts and, on OK, passes the choices to the globals
 * and options that the chart is drawn from. The constructor loads the model for one command and
 * builds only the groups that the model marks visible; the handlers then write each change back to
 * the model or to m_catalogues. The ways out meet in Fermer, which runs once and either stores
 * everything in a fixed order or cancels the options. Installer registers the dialog by name, so
 * it is built afresh each time it is asked for.
 */
#include "windows/FrmAstroGeo.h"

#include "astro/Etoiles.h"
#include "atlas/EtatSaisie.h"

#include "core/Commandes.h"
#include "core/FC.h"
#include "core/Ressources.h"
#include "options/BoucleOptions.h"
#include "options/CycleOptions.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/OptionsFichier.h"
#include "options/Options.h"
#include "predictive/forms/BoutonsDialogue.h"
#include "predictive/forms/ChampDate.h"
#include "shell/EtatDispatch.h"
#include "shell/NiveauxCarte.h"

#include <QButtonGroup>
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

using Ressources::Texte;

FrmAstroGeo::FrmAstroGeo(int16_t commande, const QString& legende, QWidget* parent) : QDialog(parent)
{
    setModal(true);
    setObjectName(QStringLiteral("FrmAstroGeo"));
    setWindowTitle(legende);
    // Loaded before any control is made, because the visible flags, legends and counts that shape
    // the layout come from the model. Pointers to groups left out stay null.
    modele.Charger(commande);
    auto* principal = new QHBoxLayout(this);
    auto* gauche = new QVBoxLayout;
    auto* droite = new QVBoxLayout;
    principal->addLayout(gauche, 1);
    principal->addLayout(droite);

    if (modele.catalogueVisible) {
        // The star catalogue of the star map and the azimuthal map.
        m_catalogues = Etoiles::InitChoixCatalogues();
        CadFi = new QGroupBox(m_catalogues.cadre, this);
        CadFi->setObjectName(QStringLiteral("CadFi"));
        auto* l = new QVBoxLayout(CadFi);
        auto* groupe = new QButtonGroup(this);
        for (size_t i = 0; i < m_catalogues.boutons.size(); ++i) {
            const Etoiles::BoutonCatalogue& b = m_catalogues.boutons[i];
            auto* r = new QRadioButton(b.libelle, CadFi);
            r->setObjectName(QStringLiteral("ChxFi(%1)").arg(i));
            r->setEnabled(b.actif);
            r->setChecked(b.choisi);
            groupe->addButton(r, int(i));
            l->addWidget(r);
            ChxFi.push_back(r);
        }
        // Leaves just the clicked entry marked as chosen. The change stays in m_catalogues until
        // Fermer hands it over on OK, so a cancel does not use it.
        connect(groupe, &QButtonGroup::idClicked, this, [this](int i) {
            for (size_t k = 0; k < m_catalogues.boutons.size(); ++k) m_catalogues.boutons[k].choisi = int(k) == i;
        });
        gauche->addWidget(CadFi);
    }
    if (modele.presentationVisible) {
        CadPres = new QGroupBox(Texte(2347), this);
        CadPres->setObjectName(QStringLiteral("CadPres"));
        auto* l = new QVBoxLayout(CadPres);
        auto* groupe = new QButtonGroup(this);
        for (int i = 0; i < 2; ++i) {
            ChxAff[size_t(i)] = new QRadioButton(modele.legendesPresentation[i], CadPres);
            ChxAff[size_t(i)]->setObjectName(QStringLiteral("ChxAff(%1)").arg(i));
            ChxAff[size_t(i)]->setChecked(modele.presentation == i);
            groupe->addButton(ChxAff[size_t(i)], i);
            l->addWidget(ChxAff[size_t(i)]);
        }
        connect(groupe, &QButtonGroup::idClicked, this, [this](int i) {
            modele.ChoisirPresentation(int16_t(i));
            Actualiser();
        });
        gauche->addWidget(CadPres);
    }
    for (size_t i = 0; i < modele.couches.size(); ++i) {
        auto* c = new QCheckBox(modele.couches[i].legende, this);
        c->setObjectName(QStringLiteral("ChxAstroGeo(%1)").arg(i));
        c->setChecked(modele.couches[i].coche);
        connect(c, &QCheckBox::toggled, this, [this, i](bool x) {
            modele.CocherCouche(i, x);
            Actualiser();
        });
        ChxAstroGeo.push_back(c);
        gauche->addWidget(c);
    }
    if (modele.pointsVisible) {
        CadPla = new QGroupBox(Texte(1850), this);
        CadPla->setObjectName(QStringLiteral("CadPla"));
        auto* grille = new QGridLayout(CadPla);
        const int premiere = modele.premiereDeuxiemeColonne;
        for (size_t j = 0; j < modele.points.size(); ++j) {
            auto* c = new QCheckBox(modele.points[j].legende, CadPla);
            c->setObjectName(QStringLiteral("ChkPla(%1)").arg(j));
            c->setChecked(modele.points[j].coche);
            connect(c, &QCheckBox::toggled, this, [this, j](bool x) { modele.CocherPoint(j, x); });
            const int k = int(j);
            // The second column starts at index premiere. If premiere is 7, point 6 goes to row 6
            // of column 0 and point 9 to row 2 of column 1.
            grille->addWidget(c, k < premiere ? k : k - premiere, k < premiere ? 0 : 1);
            ChkPla.push_back(c);
        }
        gauche->addWidget(CadPla);
    }

    NewFen = new QCheckBox(u'&' + Texte(1879), this);
    NewFen->setObjectName(QStringLiteral("NewFen"));
    droite->addWidget(NewFen);
    const QString textes[2] = {Texte(2079), Texte(1074)};
    for (int i = 0; i < 2; ++i) {
        CmdOP[size_t(i)] = new QPushButton(textes[i], this);
        CmdOP[size_t(i)]->setObjectName(QStringLiteral("CmdOP(%1)").arg(i));
        connect(CmdOP[size_t(i)], &QPushButton::clicked, this, [this, i] { Fermer(i == 1); });
        droite->addWidget(CmdOP[size_t(i)]);
    }
    CmdOP[2] = DialoguesDates::BoutonAide(this, commande, QStringLiteral("CmdOP(2)"));
    droite->addWidget(CmdOP[2]);
    CmdOP[0]->setDefault(true);
    CmdSaisie = new QPushButton(Texte(2184), this);
    CmdSaisie->setObjectName(QStringLiteral("CmdSaisie"));
    connect(CmdSaisie, &QPushButton::clicked, this, [this] {
        // The data of the map's chart; the dialog stays open. The temporal cylinder asks for the
        // start of its period (level 1), the other maps for the natal chart they show.
        const int16_t courante = CommandeCourante, carte = CommandeCarte;
        NiveauxSaisie.TypeSaisie = modele.commande == 404 ? 3 : 1;
        FlagAbandon = false;
        if (ServicesDispatch.SaisirDonnees) ServicesDispatch.SaisirDonnees(modele.commande);
        // The data entry may change both commands. They are put back because Fermer later stores
        // CommandeCarte in level 0 and picks the display type from it.
        CommandeCourante = courante;
        CommandeCarte = carte;
        DialoguesDates::MajPaletteCartes();
    });
    droite->addWidget(CmdSaisie);
    DialoguesDates::AppliquerApparence(this, {CmdOP[0], CmdOP[1], CmdOP[2], CmdSaisie});
    if (modele.dureeVisible) {
        LibDuree = new QLabel(modele.legendeDuree, this);
        LibDuree->setWordWrap(true);
        TxtDuree = new QLineEdit(modele.duree, this);
        TxtDuree->setObjectName(QStringLiteral("TxtDuree"));
        connect(TxtDuree, &QLineEdit::textChanged, this, [this](const QString& t) { modele.duree = t; });
        droite->addWidget(LibDuree);
        droite->addWidget(TxtDuree);
    }
    droite->addStretch(1);
    AstuceEnAttente = modele.astuce;
    Actualiser();
}

// Only the enabled state follows the model here; the ticks stay as they are. The double bound
// keeps the index inside both lists.
void FrmAstroGeo::Actualiser()
{
    for (size_t i = 0; i < ChxAstroGeo.size() && i < modele.couches.size(); ++i)
        ChxAstroGeo[i]->setEnabled(modele.couches[i].active);
}

void FrmAstroGeo::Fermer(bool annuler)
{
    // The first call decides the outcome: a close event that comes after OK or Cancel changes
    // nothing.
    if (m_ferme) return;
    m_ferme = true;
    DialogueAnnule = annuler;
    CommandeOptions = 254;
    if (annuler) {
        // The constructor queued this tip, and a cancelled dialog must not leave it waiting.
        AstuceEnAttente.clear();
        GestionOptions::AnnulerOptions();
        QDialog::reject();
        return;
    }
    FenetreNeuve = NewFen->isChecked();
    // The reset comes before the writes to entry 0, so the command and its entry level stand
    // whatever the reset does.
    AS::ReinitNiveaux();
    CommandesNiveaux[0] = CommandeCarte;
    SaisiesNiveaux[0] = AS::NiveauAspectsCommande(CommandeCarte);
    if (modele.dureeVisible) modele.duree = TxtDuree->text();
    modele.Enregistrer();
    // Without CadFi the catalogue was not offered and m_catalogues was not filled by the
    // constructor.
    if (CadFi) Etoiles::LireChoixCatalogue(m_catalogues);
    // The value -2 needs both the visible group and its second button: presentation 1 with the
    // group hidden gives 0.
    TypeDisposition = modele.presentationVisible && modele.presentation == 1 ? -2 : 0;
    // OptInt[29] is read after modele.Enregistrer has run; moving this call up could pass an older
    // value.
    GestionOptions::ChoisirTypeAffichage(CommandeCarte, OptInt[29]);
    GestionOptions::ReinitMaisonsCartes();
    OPNEW::LireEcrireFichierOptions(0, OPNEW::CheminOptionsCourant(true), true);
    QDialog::accept();
}

// An accept that does not come from Fermer is sent through it, so the choices are stored before
// the dialog closes.
void FrmAstroGeo::accept()
{
    if (m_ferme) QDialog::accept();
    else Fermer(false);
}

void FrmAstroGeo::reject()
{
    if (m_ferme) QDialog::reject();
    else Fermer(true);
}

void FrmAstroGeo::closeEvent(QCloseEvent* e)
{
    // The close box counts as OK.
    Fermer(false);
    // The event is accepted here instead of going to QDialog::closeEvent, which would take the
    // reject path.
    e->accept();
}

void FrmAstroGeo::Installer()
{
    GestionOptions::EnregistrerDialogue(QStringLiteral("FrmAstroGeo"), [](const GestionOptions::ContexteDialogue& c) {
        // Command 44 opens the dialog for the chart command: with CommandeCourante 44 and
        // CommandeCarte 404 it loads 404; otherwise it loads the current command. The result of
        // exec is dropped because Fermer has already set DialogueAnnule.
        FrmAstroGeo f(CommandeCourante == 44 ? CommandeCarte : CommandeCourante, c.legende);
        f.exec();
    });
}

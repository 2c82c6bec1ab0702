/*
 * Edits what the program shows at startup: the opening display, the initial natal and study data,
 * and a button setting. The constructor fills the radio groups from the record of
 * OptionsDemarrage, and Accepte passes Ecrire that record with the one rebuilt from the controls.
 * The third natal choice uses a fixed chart, picked through a file dialog and then a list. Its
 * data line and file are kept in m_ligneFixe and m_fichierFixe until Record copies them out, since
 * the label shows only a caption made from the line.
 */
#include "dialoguesoptions/forms/FrmOptionsSaisie.h"
#include "dialoguesoptions/forms/GroupeBoutons.h"

#include "atlas/EtatSaisie.h"
#include "charts/ChoixListe.h"
#include "charts/FichierNiveau.h"
#include "charts/RechercheNoms.h"
#include "charts/forms/FrmFichiers.h"
#include "core/Commandes.h"
#include "core/Messages.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/JeuxOptions.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using Ressources::Texte;

namespace {


// Returns the index of the checked button, or -1 when none is checked. The constructor treats a
// negative stored value in the same way, so an unset choice passes through the page unchanged.
template <size_t N>
int16_t Choisi(const std::array<QRadioButton*, N>& boutons)
{
    for (size_t i = 0; i < N; ++i)
        if (boutons[i]->isChecked()) return int16_t(i);
    return -1;
}

}  // namespace

FrmOptionsSaisie::FrmOptionsSaisie(QWidget* parent) : PageOptions(418, 0, parent)
{
    setObjectName(QStringLiteral("FrmOptionsSaisie"));
    setWindowTitle(Texte(3604));
    SansApercu();
    m_reference = OptionsDemarrage::Ouvrir();
    m_ligneFixe = m_reference.ligneFixe;

    const auto carte = [](int16_t niveau) {
        return Texte(3606) + QStringLiteral(" '") + GestionOptions::NomNiveauCarte(niveau) + u'\'';
    };
    Contenu()->addWidget(GroupeBoutonsRadio<5>(this, "CadDemarrage", Texte(3605), "ChxAffCarte",
                                  {Texte(3418), carte(0), carte(1), Texte(2358), Texte(3034)}, ChxAffCarte));

    QGroupBox* natal = GroupeBoutonsRadio<3>(this, "CadInitNatal", Texte(3607), "ChxNat",
                                {Texte(3608), Texte(2211), Texte(3610) + QStringLiteral("...")}, ChxNat);
    auto* fixe = new QHBoxLayout;
    CmdThemeFixe = new QPushButton(Texte(3611) + QStringLiteral("..."), natal);
    CmdThemeFixe->setObjectName(QStringLiteral("CmdThemeFixe"));
    // A push button in a dialog is an auto-default button, so Enter could press it and open the
    // file dialog; this turns that off.
    CmdThemeFixe->setAutoDefault(false);
    LibThemeFixe = new QLabel(natal);
    LibThemeFixe->setObjectName(QStringLiteral("LibThemeFixe"));
    fixe->addWidget(CmdThemeFixe);
    fixe->addWidget(LibThemeFixe, 1);
    // The cast relies on GroupeBoutonsRadio giving its group box a QVBoxLayout, so a change of
    // layout there must be matched here.
    static_cast<QVBoxLayout*>(natal->layout())->addLayout(fixe);
    Contenu()->addWidget(natal);

    Contenu()->addWidget(
        GroupeBoutonsRadio<2>(this, "CadInitEtude", Texte(3612), "ChxEtu", {Texte(3608), Texte(3609)}, ChxEtu));
    Contenu()->addWidget(
        GroupeBoutonsRadio<2>(this, "CadWin8", Texte(5112), "ChxWin8", {Texte(5113), Texte(4556)}, ChxWin8));

    if (m_reference.affichage >= 0) ChxAffCarte[size_t(m_reference.affichage)]->setChecked(true);
    if (m_reference.natal >= 0) ChxNat[size_t(m_reference.natal)]->setChecked(true);
    if (m_reference.etude >= 0) ChxEtu[size_t(m_reference.etude)]->setChecked(true);
    // The first button stands for true, so the flag is turned round to get the index: true gives 0
    // and false gives 1. Record reads it back from button 0.
    ChxWin8[m_reference.boutons ? 0 : 1]->setChecked(true);
    LibThemeFixe->setText(OptionsDemarrage::LibelleCarte(m_ligneFixe));
    // Called once directly because the toggled signals are connected only afterwards, when the
    // stored choice is already checked.
    MajCarteFixe();

    // One change of choice emits toggled twice, from the button that is cleared and from the one
    // that is set. MajCarteFixe looks only at the present state of the third button, so the extra
    // call does no harm.
    for (QRadioButton* b : ChxNat) connect(b, &QRadioButton::toggled, this, [this] { MajCarteFixe(); });
    connect(CmdThemeFixe, &QPushButton::clicked, this, [this] { ChoisirCarteFixe(); });
    FinChargement();
}

// Only the controls change here. The chosen line stays in m_ligneFixe, so going to another choice
// and back shows the same chart again.
void FrmOptionsSaisie::MajCarteFixe()
{
    const bool fixe = ChxNat[2]->isChecked();
    CmdThemeFixe->setEnabled(fixe);
    LibThemeFixe->setVisible(fixe);
}

void FrmOptionsSaisie::ChoisirCarteFixe()
{
    // The file dialog names its choice in the current file; that file becomes the level's chart
    // file and a recent file only when the dialog is accepted.
    const QString dossier = DossierCourant, nom = NomFichierCourant;
    const bool choisi = S0A::ChoisirFichierCartes(S0A::GetCheminFichierNiveau(NiveauxSaisie.NiveauSaisieCourant),
                                                  false, false);
    // The path must be taken before the two globals are restored, as they hold the dialog's choice
    // only until then. They are put back even after a cancel, so choosing a chart here does not
    // change the current file.
    const QString chemin = DossierCourant + NomFichierCourant;
    DossierCourant = dossier;
    NomFichierCourant = nom;
    if (!choisi) return;

    S0A::DemandeChoix d;
    d.mode = 1;
    d.listeActive = 1;
    d.genre = 1;
    d.largeur = 45;
    d.fichierCartes = chemin;
    // A file that cannot be read has been reported by the reader.
    if (!S0A::ChargerListeCartes(chemin, false, d.cartes)) return;
    if (d.cartes.isEmpty()) {
        Messages::Afficher(Texte(2215) + QStringLiteral(" \"") + chemin + QStringLiteral("\"\r\n") + Texte(3037));
        return;
    }
    d.legende = Texte(2216) + QStringLiteral(" \"") + QFileInfo(chemin).fileName() + u'"';
    const S0A::ResultatChoix r = S0A::ChoisirDansListe(d);
    // A cancelled list, an entry without a tag or a chart line without a comma ends the choice
    // with nothing changed.
    if (r.annule || r.tag.isEmpty() || !r.carte.contenu.contains(u',')) return;
    // The line and its file are replaced together, after every test has passed, so an early return
    // keeps the previous pair intact.
    m_ligneFixe = r.carte.contenu;
    m_fichierFixe = chemin;
    LibThemeFixe->setText(OptionsDemarrage::LibelleCarte(m_ligneFixe));
}

OptionsDemarrage::Etat FrmOptionsSaisie::Record() const
{
    OptionsDemarrage::Etat e;
    e.affichage = Choisi(ChxAffCarte);
    e.natal = Choisi(ChxNat);
    e.etude = Choisi(ChxEtu);
    e.boutons = ChxWin8[0]->isChecked();
    // The chart line is handed over even when the third natal choice is not checked, so the chart
    // is not lost while another choice is in use.
    e.ligneFixe = m_ligneFixe;
    e.fichierFixe = m_fichierFixe;
    return e;
}

void FrmOptionsSaisie::Accepte() { OptionsDemarrage::Ecrire(m_reference, Record()); }

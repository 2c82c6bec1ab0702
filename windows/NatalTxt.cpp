/*
 * Builds a modal dialog offering the scripts found for one kind of text and hands the choice back
 * through globals. The constructor lists the scripts, checks the remembered one and wires the
 * buttons; from then on Cliquer follows the selection and Modifier can rewrite the chosen script
 * on disk. OK, Cancel, Escape and the close box all end in Fermer, which sets the result once. The
 * constructor reads the command globals and Fichiers[8] while it runs, so they must be set before
 * the object is created.
 */
#include "windows/NatalTxt.h"

#include "atlas/EtatSaisie.h"
#include "charts/Saisie.h"
#include "charts/forms/FrmSaisie9.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/FichierUtilisateur.h"
#include "core/Messages.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/Ressources.h"
#include "core/LangueTextes.h"
#include "core/LigneCommande.h"
#include "options/JeuxOptions.h"
#include "options/Options.h"
#include "options/OrbesTables.h"
#include "shell/FichiersReglages.h"
#include "core/CatalogueCommandes.h"
#include "core/MiseEnForme.h"
#include "drawing/Titres.h"
#include "options/CycleOptions.h"
#include "options/ListesPoints.h"
#include "options/MemoMenu.h"
#include "shell/EtatDispatch.h"
#include "shell/PostMenu.h"
#include "texts/Abreviations.h"
#include "texts/SauvegardeTextes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The heading text of the entry's second column by the chart's kind: the secondary directions,
// the transits, the solar return, the second chart; 0 keeps the heading.
int32_t TexteSecondeColonne(int16_t commandeCarte)
{
    switch (commandeCarte) {
    case 71: return 1139;
    case 74: return 3034;
    case 83: return 1353;
    case 85: case 565: return 1347;
    default: return 0;
    }
}

}  // namespace

NatalTxt::NatalTxt(int genre, const QString& titre, QWidget* parent) : QDialog(parent), m_genre(genre)
{
    setWindowTitle(titre);
    setModal(true);
    auto* colonne = new QVBoxLayout(this);
    auto* menus = new QMenuBar(this);
    MenModif = menus->addAction(u'&' + Ressources::Texte(2331));
    MenModif->setObjectName(QStringLiteral("MenModif"));
    const bool maintenance =
        CodeDemarrage == -1 && AS::DansClasseCommande("texte-script-maintenance", CommandePrecedente);
    MenModif->setVisible(maintenance);
    // The bar holds this single action, so it is hidden along with it and leaves no empty strip
    // above the options.
    menus->setVisible(maintenance);
    colonne->setMenuBar(menus);
    connect(MenModif, &QAction::triggered, this, &NatalTxt::Modifier);
    LibInt = new QLabel(Ressources::Texte(4813) + GestionOptions::SeparateurDeuxPointsLangue(), this);
    QFont gras = LibInt->font();
    gras.setBold(true);
    LibInt->setFont(gras);
    colonne->addWidget(LibInt);
    // The scripts of the kind, from the user's rich-text folder and the scripts folder.
    QString& memoire = Fichiers[47];
    // memoire is a reference, so the padding changes Fichiers[47] itself. Twenty characters give
    // each kind's two digits a place even when the stored text is short or empty; a longer text is
    // left as it is.
    if (memoire.size() < 20) memoire = memoire.leftJustified(20, u' ');
    const QStringList chemins = ChoixScripts::ListerScripts(DossierDocuments + QStringLiteral("Velmor_Rtf/"),
                                                            DossierScripts, Fichiers[8]);
    m_choix = ChoixScripts::Preparer(chemins, LangueCourante, CommandePrecedente,
                                     ChoixScripts::IndexMemorise(memoire, genre));
    m_groupe = new QButtonGroup(this);
    // The button's id, its place in m_options and the script's place in m_choix.scripts are the
    // same number. Cliquer, Modifier and Fermer rely on this, so a script must not be skipped or
    // reordered here.
    for (size_t i = 0; i < m_choix.scripts.size(); ++i) {
        auto* b = new QRadioButton(m_choix.scripts[i].titre, this);
        b->setToolTip(m_choix.scripts[i].chemin);
        m_groupe->addButton(b, static_cast<int>(i));
        m_options << b;
        colonne->addWidget(b);
    }
    CasImpTitre = new QCheckBox(Ressources::Texte(2027), this);
    CasImpTitre->setFont(gras);
    CasImpTitre->setVisible(m_choix.titresVisibles);
    CasImpTitre->setChecked(OptInt[14] != 0);
    colonne->addWidget(CasImpTitre);
    auto* boutons = new QHBoxLayout;
    const int32_t textes[3] = {1076, 1074, 1201};
    for (int i = 0; i < 3; ++i) {
        CmdOP[i] = new QPushButton(Ressources::Texte(textes[i]), this);
        boutons->addWidget(CmdOP[i]);
    }
    CmdOP[0]->setDefault(true);
    // The help of the command the dialog serves; the right button shows it in the other help
    // format.
    const int32_t contexte = CommandeCourante;
    setProperty("HelpContextID", contexte);
    // contexte is captured by value, so the help stays on the command the dialog was opened for
    // even if CommandeCourante changes later.
    connect(CmdOP[2], &QPushButton::pressed, this, [contexte] { PostMenu::AfficherAide(contexte, false); });
    CmdOP[2]->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(CmdOP[2], &QWidget::customContextMenuRequested, this,
            [contexte] { PostMenu::AfficherAide(contexte, true); });
    CmdSaisie = new QPushButton(Ressources::Texte(2184), this);
    CmdSaisie->setStyleSheet(QStringLiteral("background-color: #ffffc0"));
    boutons->addWidget(CmdSaisie);
    CmdMoins1R = new QPushButton(Ressources::Texte(4767), this);
    CmdPlus1R = new QPushButton(Ressources::Texte(4766), this);
    for (QPushButton* b : {CmdMoins1R, CmdPlus1R}) {
        b->setVisible(CommandeCarte == 83);
        boutons->addWidget(b);
    }
    colonne->addLayout(boutons);
    connect(m_groupe, &QButtonGroup::idClicked, this, [this](int i) { Cliquer(i); });
    connect(CmdOP[0], &QPushButton::clicked, this, [this] { Fermer(false); });
    connect(CmdOP[1], &QPushButton::clicked, this, [this] { Fermer(true); });
    connect(CmdSaisie, &QPushButton::clicked, this, [this] {
        // These globals are saved around the data entry because they also carry this dialog's own
        // context. The chart command is put back right after the entry, before the palette update
        // and the test for 83, which need the real one; the other three are put back at the end.
        const QString nom = NomFichierCourant, dossier = DossierCourant;
        const int16_t commande = CommandeCourante, carte = CommandeCarte;
        // The natal chart and the second one, each at its own place, the second column named by
        // the chart's kind; the texts of the natal chart ask for it alone.
        NiveauxSaisie.TypeSaisie = -1;
        for (size_t i = 0; i < 3; ++i) ChoixLieuxNiveaux[i] = 0;
        TitreNiveau3.clear();
        // A result of 0 leaves TitreNiveau2 as it was. The title must be settled before the chart
        // command is replaced by 78 below, since 78 has no heading of its own and would give 0.
        if (const int32_t legende = TexteSecondeColonne(CommandeCarte); legende > 0)
            TitreNiveau2 = CommandeCarte == 71 ? Ressources::TexteLong(legende) : Ressources::Texte(legende);
        if (AS::DansClasseCommande("saisie-natale-texte", CommandeCarte)) {
            CommandeCarte = 78;
            NiveauxSaisie.TypeSaisie = 1;
        }
        FlagAbandon = false;
        SaisieFenetres::SaisirDonnees(CommandeCarte);
        CommandeCarte = carte;
        if (ServicesParametres.MajPaletteCartes) ServicesParametres.MajPaletteCartes();
        // A solar return moves to the natal birthday of its own year and is named again.
        if (CommandeCarte == 83) {
            GestionTextes::ChangerAnneeRevolution(-9999.0f);
            LegendeRevolution();
        }
        NomFichierCourant = nom;
        DossierCourant = dossier;
        CommandeCourante = commande;
    });
    // One step is the mean tropical year in days, the time the Sun takes to return to the same
    // longitude. A step of 365 days would fall behind by about a day every four years.
    connect(CmdPlus1R, &QPushButton::clicked, this, [this] { ChangerRevolution(365.24219647); });
    connect(CmdMoins1R, &QPushButton::clicked, this, [this] { ChangerRevolution(-365.24219647); });
    // 11970 twips wide, so that the scripts' titles read whole.
    setMinimumWidth(798);
    // Checking a button from code does not emit idClicked, so Cliquer is called by hand to bring
    // the title box in line with the script. A negative selection leaves no option checked.
    if (m_choix.selection >= 0) {
        m_options[m_choix.selection]->setChecked(true);
        Cliquer(m_choix.selection);
    }
}

// Rewrites the checked script in place with the point lists now displayed, after a Yes to the
// question. checkedId is -1 when nothing is checked, which ends the method at once. The whole file
// is read and closed before the same path is written.
void NatalTxt::Modifier()
{
    const int i = m_groupe->checkedId();
    if (i < 0 || i >= static_cast<int>(m_choix.scripts.size())) return;
    if (Messages::Afficher(Ressources::Texte(2436), m_options[i]->text().toUpper(), Messages::Boutons::OuiNon) !=
        Messages::Reponse::Oui)
        return;
    const QString chemin = m_choix.scripts[size_t(i)].chemin;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        Messages::Afficher(Ressources::TexteParametres(8845, {QStringLiteral("|1"), chemin, QStringLiteral("|2"),
                                                              f.errorString()}));
        return;
    }
    // The text is split and joined on the same CR LF pair. For example "a", CR LF, "b", CR LF
    // splits into "a", "b" and an empty string; the empty one is taken off during the rewrite and
    // added again, so the join restores the final line end.
    QStringList lignes = Cp1252::Decoder(f.readAll()).split(QStringLiteral("\r\n"));
    f.close();
    // The last line's end stays as it was.
    const bool finLigne = !lignes.isEmpty() && lignes.last().isEmpty();
    if (finLigne) lignes.removeLast();
    const QString virgule = QStringLiteral(",");
    QStringList sortie = ChoixScripts::RecrirePointsScript(
        lignes, GestionOptions::ListePointsAffiches(false, 0, 1, virgule),
        GestionOptions::ListePointsAffiches(false, 1, 1, virgule), {PrefixesClefs[2], PrefixesClefs[3]});
    if (finLigne) sortie << QString();
    FichierUtilisateur::EcrireOuSignaler(chemin, Cp1252::Encoder(sortie.join(QStringLiteral("\r\n"))));
}

// Enables the paragraph-title box only for a script that can use it. The caption is built anew
// from text 2027 each time, so the bracketed addition never piles up. The tick itself is not
// touched: a disabled box keeps its state, and Fermer still stores it.
void NatalTxt::Cliquer(int index)
{
    const bool actif = ChoixScripts::TitresActifs(m_choix, index, CommandePrecedente);
    CasImpTitre->setEnabled(actif);
    QString texte = Ressources::Texte(2027);
    if (actif) texte += QStringLiteral(" (") + Ressources::Texte(4941) + u')';
    CasImpTitre->setText(texte);
}

// Moves both Julian days by the same number of days, so the interval between slots 1 and 2 is
// kept. The caption is rebuilt last because it shows the date after the move.
void NatalTxt::ChangerRevolution(double jours)
{
    JourJulienSlot[1] += jours;
    JourJulienSlot[2] += jours;
    if (ServicesParametres.MajPaletteCartes) ServicesParametres.MajPaletteCartes();
    LegendeRevolution();
}

// The caption names the technique and the return's date.
void NatalTxt::LegendeRevolution() {
    setWindowTitle(TI::GetNomTechnique(1) + u' ' + MiseEnForme::FormatDateSlot(2, 2));
}

// The single way out of the dialog. m_ferme lets only the first call count, so a close event
// coming after OK cannot turn the result into a Cancel. It is never reset, so each showing needs a
// new object.
void NatalTxt::Fermer(bool annuler)
{
    if (m_ferme) return;
    m_ferme = true;
    DialogueAnnule = annuler;
    QString nom, dossier;
    if (!annuler) {
        const int i = m_groupe->checkedId();
        if (i >= 0 && i < static_cast<int>(m_choix.scripts.size())) {
            const QFileInfo f(m_choix.scripts[size_t(i)].chemin);
            nom = f.fileName();
            dossier = f.absolutePath() + u'/';
            Fichiers[47] = ChoixScripts::Memoriser(Fichiers[47], m_genre, i);
        }
        // The paragraph-title choice is kept in the options file at once.
        if (CasImpTitre->isVisible() || m_choix.titresVisibles) {
            // The option is set in memory before the options are saved. When the box was not
            // offered, both steps are skipped and OptInt[14] keeps its value.
            OptInt[14] = CasImpTitre->isChecked() ? 1 : 0;
            OPNEW::LireEcrireOptions(false, true);
        }
        // OK with no script checked counts as Cancel: nom is still empty, so the dialog is
        // rejected and empty names are handed back. The title choice above has been saved all the
        // same.
        DialogueAnnule = nom.isEmpty();
    }
    NomFichierCourant = nom;
    DossierCourant = dossier;
    done(DialogueAnnule ? QDialog::Rejected : QDialog::Accepted);
}

void NatalTxt::closeEvent(QCloseEvent* e)
{
    Fermer(true);
    e->accept();
}

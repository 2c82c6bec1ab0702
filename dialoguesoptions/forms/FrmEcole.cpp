/*
 * Fills the options from a school preset or, for a new option set, from an existing set or the
 * factory options. The constructor keeps a copy of the options and of the extra points; Apercu and
 * Confirmer go back to both copies before they apply a choice, so successive trials do not add up.
 * accept applies the choice through Confirmer and closes if that succeeds, while reject puts the
 * copies back. The code in an entry's Tag property picks the path: below 900 a school, 900 the
 * factory options, from 901 an option set. Installer connects the dialog to the dispatcher and to
 * the creation of option sets.
 */
#include "dialoguesoptions/forms/FrmEcole.h"

#include "charts/forms/AideBouton.h"
#include "astro/PointsConfigurables.h"
#include "core/Commandes.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/forms/DialoguesCommuns.h"
#include "dialoguesoptions/ApercuCarte.h"
#include "dialoguesoptions/Ecoles.h"
#include "options/BoucleOptions.h"
#include "options/CycleOptions.h"
#include "options/JeuxOptions.h"
#include "options/MemoMenu.h"
#include "options/OptionsChemins.h"
#include "options/OptionsFichier.h"
#include "options/OptionsVoisins.h"
#include "shell/EtatDispatch.h"

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using Ressources::Texte;

namespace {

// The extra points follow the options of a preset; a cancel puts both back.
std::array<PointSupplementaire, 23> PointsAOuverture;

// The result ends with a slash, because the callers append a file name to it directly. Entry 17 of
// OptionsVoisins::Fichiers has priority, and the general options folder serves when it is empty.
QString DossierJeuxOptions()
{
    QString d = OptionsVoisins::Fichiers(17);
    if (d.isEmpty()) d = OptionsChemins::DossierOptions();
    if (!d.endsWith(u'/')) d += u'/';
    return d;
}

// The option-set entries of the Options menu, in menu order.
std::vector<int> EntreesJeux()
{
    // The list is empty when DernierJeuOptions is zero or negative. The indexes also stay below
    // the size of CheminsJeuxOptions, so the loops of the constructor can read a path without
    // testing again.
    std::vector<int> r;
    if (DernierJeuOptions <= 0) return r;
    for (int i = PremierJeuOptions; i <= DernierJeuOptions && i < CheminsJeuxOptions.size(); ++i) r.push_back(i);
    return r;
}

}  // namespace

FrmEcole::FrmEcole(bool nouveauJeu, QWidget* parent)
    : QDialog(parent), m_nouveauJeu(nouveauJeu), m_instantane(InstantaneOptions::Prendre())
{
    // This copy is shared at file level while m_instantane belongs to the dialog, so two instances
    // must not be open together: the second would replace the points of the first.
    PointsAOuverture = TablePointsSupplementaires;
    setObjectName(QStringLiteral("FrmEcole"));
    setWindowTitle(Texte(nouveauJeu ? 3415 : 1052));
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* l = new QVBoxLayout(this);
    auto* haut = new QHBoxLayout;
    auto* cadre = new QGroupBox(this);
    cadre->setObjectName(QStringLiteral("CadEcole"));
    cadre->setFlat(true);
    // The entries 270 twips apart under a margin of 120, so that the thirty schools and the
    // option sets stand whole on a small screen.
    auto* lc = new QVBoxLayout(cadre);
    lc->setSpacing(0);
    lc->setContentsMargins(lc->contentsMargins().left(), TwipsEnPixels(this, 120), lc->contentsMargins().right(),
                           TwipsEnPixels(this, 120));
    auto* groupe = new QButtonGroup(cadre);
    // The lambda itself works on the constructor's locals by reference, but the click handler
    // outlives the constructor and so takes tag by value. The number in the object name is read
    // before the push_back, hence the + 1 for names that start at 1.
    auto ajouter = [&](const QString& legende, int tag, const QString& couleur) {
        auto* b = new QRadioButton(legende, cadre);
        b->setObjectName(QStringLiteral("ChxOpt(%1)").arg(ChxOpt.size() + 1));
        b->setProperty("Tag", tag);
        b->setFixedHeight(TwipsEnPixels(this, 270));
        if (!couleur.isEmpty()) b->setStyleSheet(QStringLiteral("color:%1").arg(couleur));
        groupe->addButton(b);
        lc->addWidget(b);
        ChxOpt.push_back(b);
        connect(b, &QRadioButton::clicked, this, [this, tag] { Cliquer(tag); });
    };
    const QString liste = Ecoles::ListeEcoles();
    bool styleUtile = false;
    for (int16_t position = -1; position <= 27; ++position) {
        // code is set to -2 before each call, and a position that leaves it there has no entry to
        // show. The orb group further down is shown when at least one entry added here has an orb
        // style other than 0.
        int16_t code = -2;
        const QString legende = GestionOptions::NomEcole(liste, position, code);
        if (code == -2) continue;
        ajouter(legende, code, QString());
        styleUtile = styleUtile || Ecoles::StyleEcole(code) != 0;
    }
    if (nouveauJeu) {
        // The code is the rank of the set in the menu plus 901. With PremierJeuOptions at 40,
        // entry 42 gets 903, and Confirmer turns it back with 40 + 903 - 901 = 42.
        for (int i : EntreesJeux())
            ajouter(OPNEW::TitreFichierOptions(-1, CheminsJeuxOptions[i]), 901 + (i - PremierJeuOptions),
                    QStringLiteral("#0000ff"));
        ajouter(OPNEW::TitreFichierOptions(-1, OPNEW::CheminOptionsOrigine()), 900, QStringLiteral("#ff0000"));
    }
    haut->addWidget(cadre, 1);

    CadOrb = new QGroupBox(Texte(2126) + SeparateurDeuxPoints, this);
    CadOrb->setObjectName(QStringLiteral("CadOrb"));
    auto* lo = new QVBoxLayout(CadOrb);
    const int32_t textes[4] = {2020, 2021, 2127, 3529};
    for (size_t i = 0; i < 4; ++i) {
        Opt1[i] = new QRadioButton(Texte(textes[i]), CadOrb);
        Opt1[i]->setObjectName(QStringLiteral("Opt1(%1)").arg(i));
        lo->addWidget(Opt1[i]);
    }
    lo->addStretch();
    CadOrb->setVisible(styleUtile);
    haut->addWidget(CadOrb);
    l->addLayout(haut);

    LabEco = new QLabel(Texte(2128), this);
    LabEco->setObjectName(QStringLiteral("LabEco"));
    LabEco->setWordWrap(true);
    LabEco->setAlignment(Qt::AlignCenter);
    LabEco->setStyleSheet(QStringLiteral("background-color:#ffffc0"));
    QFont police = LabEco->font();
    police.setPointSizeF(9.75);
    LabEco->setFont(police);
    LabEco->setVisible(!nouveauJeu);
    l->addWidget(LabEco);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    // In preset mode CmdOP[0] is the preview and CmdGo takes the OK caption; for a new set
    // CmdOP[0] is OK itself and CmdGo is hidden.
    const int32_t legendes[3] = {nouveauJeu ? 1076 : 4970, 1074, 1201};
    for (size_t i = 0; i < 3; ++i) {
        CmdOP[i] = new QPushButton(Texte(legendes[i]), this);
        CmdOP[i]->setObjectName(QStringLiteral("CmdOP(%1)").arg(i));
        CmdOP[i]->setAutoDefault(false);
    }
    CmdGo = new QPushButton(Texte(1076), this);
    CmdGo->setObjectName(QStringLiteral("CmdGo"));
    CmdGo->setAutoDefault(false);
    CmdGo->setVisible(!nouveauJeu);
    for (QPushButton* b : {CmdOP[2], CmdGo, CmdOP[1], CmdOP[0]}) boutons->addWidget(b);
    l->addLayout(boutons);
    // The other buttons have autoDefault off, so Enter goes to CmdOP[0]: in preset mode it
    // previews and does not save.
    CmdOP[0]->setDefault(true);
    if (nouveauJeu) {
        connect(CmdOP[0], &QPushButton::clicked, this, &QDialog::accept);
    } else {
        CmdOP[0]->setEnabled(ApercuCarte::Possible());
        connect(CmdOP[0], &QPushButton::clicked, this, [this] { Apercu(); });
        connect(CmdGo, &QPushButton::clicked, this, &QDialog::accept);
    }
    connect(CmdOP[1], &QPushButton::clicked, this, &QDialog::reject);
    const int16_t aide = int16_t(nouveauJeu ? 269 : 272);
    BrancherBoutonAide(CmdOP[2], aide);

    // The entry of the school applied last, or the checked option set.
    Opt1[2]->setEnabled(OptInt[92] != 23);
    Opt1[3]->setVisible(false);
    QRadioButton* choisi = nullptr;
    if (!nouveauJeu) {
        for (QRadioButton* b : ChxOpt)
            if (b->property("Tag").toInt() == OptInt[92]) choisi = b;
    } else {
        for (int i : EntreesJeux())
            if (i < CochesJeuxOptions.size() && CochesJeuxOptions[i])
                for (QRadioButton* b : ChxOpt)
                    if (b->property("Tag").toInt() == 901 + (i - PremierJeuOptions)) choisi = b;
    }
    // A stored 2 checks the third button over the style that Cliquer has just shown. A 0, or
    // another value outside 1 to 3 except -1, checks the first.
    const int16_t orbes = OptInt[62];
    if (choisi) {
        choisi->setChecked(true);
        // setChecked does not emit clicked, so the orb buttons are brought in line with the entry
        // by a direct call.
        Cliquer(choisi->property("Tag").toInt());
    }
    // The orb method in force is what the buttons show at the opening; with none stored (-1) they
    // keep the orb style of the entry chosen above.
    if (orbes >= 1 && orbes <= 3) Opt1[size_t(orbes)]->setChecked(true);
    else if (orbes != -1) Opt1[0]->setChecked(true);
}

// Brings the orb buttons in line with the entry of this code; OptInt[62] itself is written later,
// by Apercu or Confirmer. Option sets and factory options, from 900 up, count as style 0. A style
// outside 0 to 3 leaves the checks as they are.
void FrmEcole::Cliquer(int code)
{
    Opt1[3]->setVisible(code == 18);
    Opt1[2]->setEnabled(code != 23);
    const int16_t style = code >= 900 ? int16_t(0) : Ecoles::StyleEcole(int16_t(code));
    if (style < 0 || style > 3) return;
    for (size_t i = 0; i < 4; ++i) {
        // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is lifted
        // around each change. Going from button 2 to style 1, button 1 is checked first, then
        // button 2 is cleared on the next turn.
        Opt1[i]->setAutoExclusive(false);
        Opt1[i]->setChecked(i == size_t(style));
        Opt1[i]->setAutoExclusive(true);
    }
}

// Gives the code of the checked entry, or -1000 when none is checked; Apercu, Confirmer and accept
// test for that value.
int FrmEcole::Choix() const
{
    for (QRadioButton* b : ChxOpt)
        if (b->isChecked()) return b->property("Tag").toInt();
    return -1000;
}

// Leaves the previewed options in memory while the dialog stays open, so each way out has to start
// by restoring the opening state.
void FrmEcole::Apercu()
{
    const int code = Choix();
    if (code == -1000 || !ApercuCarte::Possible()) return;
    // Each preview starts from the options of the opening.
    m_instantane.Remettre();
    TablePointsSupplementaires = PointsAOuverture;
    // The orb method and the school code are written before AppliquerEcole, so both are in place
    // when the school is applied.
    for (size_t i = 0; i < 4; ++i)
        if (Opt1[i]->isChecked()) OptInt[62] = int16_t(i);
    OptInt[92] = int16_t(code);
    // When the school cannot be applied, both copies go back, and the drawing that follows shows
    // the options of the opening.
    if (!Ecoles::AppliquerEcole(int16_t(code))) {
        m_instantane.Remettre();
        TablePointsSupplementaires = PointsAOuverture;
    }
    // Remembered for a later cancel, which must then draw the chart again with the restored
    // options.
    m_apercu = true;
    ApercuCarte::Redessiner();
}

// Applies the checked entry to the options in memory and returns false when that cannot be done.
// It starts by dropping the effects of a preview, so the result does not depend on what was tried
// before.
bool FrmEcole::Confirmer()
{
    const int code = Choix();
    if (code == -1000) return false;
    m_instantane.Remettre();
    TablePointsSupplementaires = PointsAOuverture;
    // The caption serves as the title for a school; the branch for option sets replaces it with
    // the set's own title.
    for (QRadioButton* b : ChxOpt)
        if (b->isChecked()) Tag = b->text();
    if (m_nouveauJeu && code >= 900) {
        QString chemin;
        if (code == 900) {
            chemin = OPNEW::CheminOptionsOrigine();
            Tag = Texte(4142);
        } else {
            const int entree = PremierJeuOptions + code - 901;
            if (entree >= CheminsJeuxOptions.size()) return false;
            chemin = CheminsJeuxOptions[entree];
            Tag = OPNEW::TitreFichierOptions(2, chemin);
        }
        // The last argument gives the direction: false reads the file into the options, true in
        // GenererComplementaires writes them out.
        if (!OPNEW::LireEcrireFichierOptions(0, chemin, false)) {
            m_instantane.Remettre();
            return false;
        }
        // The options now come from the file, so this path leaves before the orb buttons and the
        // school code are written over them.
        return true;
    }
    for (size_t i = 0; i < 4; ++i)
        if (Opt1[i]->isChecked()) OptInt[62] = int16_t(i);
    // The complementary sets come before school 22 itself, because making them changes the options
    // in memory. On success the generator hands back the state it found; on failure it may stop
    // halfway, so the copies of the opening are restored here.
    if (m_nouveauJeu && code == 22 && !GenererComplementaires()) {
        m_instantane.Remettre();
        TablePointsSupplementaires = PointsAOuverture;
        return false;
    }
    OptInt[92] = int16_t(code);
    if (!Ecoles::AppliquerEcole(int16_t(code))) {
        m_instantane.Remettre();
        TablePointsSupplementaires = PointsAOuverture;
        return false;
    }
    return true;
}

// Writes one option set for each of the codes 897, 898 and 899. A return of false makes Confirmer
// give up the whole choice. Sets written by earlier turns of the loop are not removed then.
bool FrmEcole::GenererComplementaires()
{
    const int n = OPNEW::CompterJeuxOptions();
    // Four places are needed, three for these sets and one for the new set itself. With 97 sets,
    // 99 - 97 = 2 is too few and the message gives 97 - 95 = 2, the number to remove. The return
    // is true, so the new set is still made without its complements.
    if (99 - n < 4) {
        Messages::Afficher(Ressources::TexteParametres(4978, {QStringLiteral("|1"), QString::number(n - 95)}));
        return true;
    }
    const QString dossier = DossierJeuxOptions();
    // A fresh copy is needed instead of m_instantane, because Confirmer has already written the
    // chosen orb method, which the three sets must keep as their starting point.
    const InstantaneOptions base = InstantaneOptions::Prendre();
    const auto pointsBase = TablePointsSupplementaires;
    for (int16_t k : {int16_t(897), int16_t(898), int16_t(899)}) {
        base.Remettre();
        TablePointsSupplementaires = pointsBase;
        OptInt[92] = k;
        if (!Ecoles::AppliquerEcole(k)) return false;
        // The set that already carries this title is written again, once the user agrees.
        QString cible;
        const QStringList jeux =
            QDir(dossier).entryList({QStringLiteral("Options*.opt")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QString& nom : jeux) {
            // The file object ends with its turn of the loop, so the file is closed before the
            // same path may be written below.
            QFile f(dossier + nom);
            if (!f.open(QIODevice::ReadOnly)) continue;
            // readLine keeps the line ending, and a file may end its lines with CR LF, so trailing
            // characters are taken off until neither is left; otherwise the title would not match.
            QByteArray premiere = f.readLine();
            while (premiere.endsWith('\n') || premiere.endsWith('\r')) premiere.chop(1);
            if (MiseEnForme::OterGuillemets(QString::fromLatin1(premiere)) == OptTitre) {
                const auto r = Messages::Afficher(
                    Ressources::TexteParametres(8836, {QStringLiteral("|1"), nom, QStringLiteral("|2"), OptTitre}),
                    windowTitle(), Messages::Boutons::OuiNonAnnuler);
                // Cancel stops the whole generation. Yes writes over this file, and No leaves
                // cible empty, so a new file name is taken below. In both of these cases the
                // search ends at the first file with the title.
                if (r == Messages::Reponse::Annuler) return false;
                if (r == Messages::Reponse::Oui) cible = dossier + nom;
                break;
            }
        }
        if (cible.isEmpty()) {
            // The new name arrives in NomFichierCourant, and an empty one is taken as failure.
            OPNEW::NomNouveauJeuOptions();
            if (NomFichierCourant.isEmpty()) return false;
            cible = dossier + NomFichierCourant;
        }
        if (!OPNEW::LireEcrireFichierOptions(0, cible, true)) return false;
    }
    base.Remettre();
    TablePointsSupplementaires = pointsBase;
    return true;
}

// In preset mode a further question comes first, and a refusal there closes the dialog as a cancel
// does. When Confirmer fails m_ferme stays false, so the user can choose again.
void FrmEcole::accept()
{
    if (m_ferme) return;
    if (Choix() == -1000) return;   // OK needs a chosen entry
    if (!m_nouveauJeu) {
        const auto r = Messages::Afficher(Texte(1542), windowTitle(), Messages::Boutons::OkAnnuler);
        if (r != Messages::Reponse::Ok) {
            m_instantane.Remettre();
            TablePointsSupplementaires = PointsAOuverture;
            if (m_apercu) ApercuCarte::Redessiner();
            m_ferme = true;
            DialogueAnnule = true;
            // The base method is called directly because the restoring has just been done here.
            QDialog::reject();
            return;
        }
    }
    if (!Confirmer()) return;   // told why; the dialog stays open with the options as they were
    m_ferme = true;
    if (!m_nouveauJeu) OPNEW::LireEcrireOptions(false, true);
    GestionOptions::NoterChangementsAffichage(false);
    DialogueAnnule = false;
    QDialog::accept();
}

// The restoring is skipped once m_ferme is set, so a reject that comes after a confirmed choice
// cannot undo it.
void FrmEcole::reject()
{
    if (!m_ferme) {
        m_ferme = true;
        m_instantane.Remettre();
        TablePointsSupplementaires = PointsAOuverture;
        if (m_apercu) ApercuCarte::Redessiner();
        DialogueAnnule = true;
    }
    QDialog::reject();
}

// The earlier handler is copied into the new one and still receives the other form names; with no
// earlier handler the answer is true. Calling this twice would chain the dialog behind itself.
void FrmEcole::Installer()
{
    auto precedent = ServicesDispatch.AfficherFormulaire;
    ServicesDispatch.AfficherFormulaire = [precedent](const QString& nom) {
        if (nom != QLatin1String("FrmEcole")) return precedent ? precedent(nom) : true;
        FrmEcole f(false, FenetreParenteDialogue());
        // The dialog exists by now, so its copy of the options is already taken. accept makes the
        // matching call with false after the new options are in place.
        GestionOptions::NoterChangementsAffichage(true);
        const bool accepte = f.exec() == QDialog::Accepted;
        DialogueAnnule = !accepte;
        return accepte;
    };
    OptionsVoisins::services.ChoisirDebutNouveauJeu = [](const QString&, QString& titre) {
        FrmEcole f(true, FenetreParenteDialogue());
        const bool accepte = f.exec() == QDialog::Accepted;
        // titre is written after OK alone; a cancel leaves the caller's text untouched.
        if (accepte) titre = f.Tag;
        return accepte;
    };
}

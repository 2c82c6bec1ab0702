/*
 * Builds a dialog from a prepared model and turns the buttons left checked into a condition. The
 * constructor fetches the model once and lays out its frames and optional fields. It keeps a copy
 * of each frame's model beside its buttons, so a button's position leads back to its tag and
 * caption. OK, the other-condition button and Cancel all pass through Fermer, which collects the
 * choices and hands them to GENSTT::AppliquerCondition before the dialog closes. Results travel
 * through GENSTT globals and DialogueAnnule, so callers set OptInt2[278] before Choisir and read
 * those globals after it.
 */
#include "statistics/forms/FrmGenStt.h"

#include "charts/forms/AideBouton.h"
#include "core/Commandes.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "options/Options.h"
#include "statistics/EtatStatistiques.h"
#include "statistics/GenerateurConditions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

using Ressources::Texte;

namespace {

// An option's caption in its colour and on its back colour (&HBBGGRR; -1 leaves the dialog's).
void Colorer(QRadioButton* r, int32_t couleur, int32_t fond)
{
    if (couleur < 0 && fond < 0) return;
    // Red sits in the low byte: 255 gives pure red and 16711680 (0xFF0000) pure blue.
    const auto Couleur = [](int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
    QPalette p = r->palette();
    if (couleur >= 0)
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            p.setColor(role, Couleur(couleur));
    if (fond >= 0) {
        p.setColor(QPalette::Window, Couleur(fond));
        // A child widget does not paint its own Window colour unless this is on, so the back
        // colour would not show.
        r->setAutoFillBackground(true);
    }
    r->setPalette(p);
}

}  // namespace

FrmGenStt::FrmGenStt(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmGenStt"));
    setModal(true);
    m_modele = GENSTT::PreparerEditeur();
    if (OptInt2[278] != 999) setWindowTitle(Texte(2056));
    // Cleared at each opening, so that a 1 found after closing can only come from the fourth
    // button of this dialog.
    GENSTT::AutreConditionStat = 0;
    auto* principal = new QVBoxLayout(this);
    auto* ligne = new QHBoxLayout;
    principal->addLayout(ligne);
    for (const GENSTT::CadreEditeur& c : m_modele.cadres) {
        Cadre k;
        k.modele = c;
        auto* colonne = new QVBoxLayout;
        // A negative number means no level box; the pointer in ChkNat then stays null, which
        // Fermer reports as -1.
        if (c.boiteNiveau >= 0) {
            auto* b = new QCheckBox(Texte(2204), this);
            ChkNat[size_t(c.boiteNiveau)] = b;
            colonne->addWidget(b);
        }
        k.boite = new QGroupBox(c.legende, this);
        auto* grille = new QGridLayout(k.boite);
        // The options close together, as lists: the longest point list fits the smallest screen.
        grille->setVerticalSpacing(0);
        auto* groupe = new QButtonGroup(k.boite);
        int derniereRangee = -1;
        for (size_t i = 0; i < c.options.size(); ++i) {
            const GENSTT::OptionEditeur& o = c.options[i];
            auto* r = new QRadioButton(o.legende, k.boite);
            r->setEnabled(o.actif);
            r->setChecked(int(i) == c.initial);
            Colorer(r, o.couleur, o.fond);
            // The button's id is its position in the frame, the same number that Fermer stores as
            // index and ChoisirClasseForces receives as the class.
            groupe->addButton(r, int(i));
            // The second column starts again from the top; "at least one planet" below both.
            const bool auMoinsUne = o.tag == -2 && (c.caractere == u'P' || c.caractere == u'p');
            const bool seconde = !auMoinsUne && c.colonne2 >= 0 && int(i) >= c.colonne2;
            // With colonne2 at 12, options 0 to 11 fill rows 0 to 11 of the left column and option
            // 12 returns to row 0 on the right. An "at least one" option that follows takes row 12
            // across both columns.
            const int rangee = auMoinsUne ? derniereRangee + 1 : seconde ? int(i) - c.colonne2 : int(i);
            grille->addWidget(r, rangee, seconde ? 1 : 0, 1, auMoinsUne ? 2 : 1);
            derniereRangee = std::max(derniereRangee, rangee);
            k.options.push_back(r);
        }
        const int sousOptions = derniereRangee + 1;
        if (c.caractere == u'F') {
            TxtSeuilDominante = new QLineEdit(QStringLiteral("18"), k.boite);
            TxtSeuilDominante->setObjectName(QStringLiteral("TxtSeuilDominante"));
            // The designed caption until a class is chosen.
            LibSeuilDominante = new QLabel(QStringLiteral("x"), k.boite);
            LibSeuilDominante->setObjectName(QStringLiteral("LibSeuilDominante"));
            LibSeuilDominante->setAlignment(Qt::AlignHCenter);
            grille->addWidget(LibSeuilDominante, sousOptions, 0);
            grille->addWidget(TxtSeuilDominante, sousOptions + 1, 0);
            connect(groupe, &QButtonGroup::idClicked, this, &FrmGenStt::ChoisirClasseForces);
            // Checking a button from code does not emit idClicked, so the initial class is applied
            // by hand. Both threshold widgets must exist by now, because the handler uses them
            // without a test.
            if (c.initial >= 0 && size_t(c.initial) < k.options.size()) ChoisirClasseForces(c.initial);
        }
        colonne->addWidget(k.boite);
        ligne->addLayout(colonne);
        Cadres.push_back(k);
    }
    // Under the frames, from the left: Cancel, Help and OK, then the side and phase frames of the
    // aspects; on the row below the buttons, "Ok, autre condition" as wide as the three of them,
    // or the value of the score command.
    auto* bas = new QGridLayout;
    principal->addLayout(bas);
    const int32_t textes[] = {2058, 1074, 1201, 2057};
    for (int i = 0; i < 4; ++i) {
        // Help: the command's topic, the other help format with the right button.
        CmdOP[size_t(i)] = new QPushButton(Texte(textes[i]), this);
        if (i == 2) BrancherBoutonAide(CmdOP[size_t(i)], 0);
        CmdOP[size_t(i)]->setObjectName(QStringLiteral("CmdOP%1").arg(i));
    }
    bas->addWidget(CmdOP[1], 0, 0);
    bas->addWidget(CmdOP[2], 0, 1);
    bas->addWidget(CmdOP[0], 0, 2);
    bas->addWidget(CmdOP[3], 1, 0, 1, 3);
    if (m_modele.coteEtPhase) {
        // Columns 0 to 2 hold the buttons. The lambda advances this counter by reference, so the
        // two frames land in columns 3 and 4.
        int colonne = 3;
        const auto cadre = [this, bas, &colonne](std::array<QRadioButton*, 3>& boutons, const QStringList& textes,
                                                 int16_t choix) {
            auto* g = new QGroupBox(Texte(1281), this);
            auto* l = new QVBoxLayout(g);
            for (int i = 0; i < 3; ++i) {
                boutons[size_t(i)] = new QRadioButton(textes[i], g);
                // The button's position is the stored value itself, 0 to 2; Fermer writes it back
                // the same way.
                boutons[size_t(i)]->setChecked(i == choix);
                l->addWidget(boutons[size_t(i)]);
            }
            bas->addWidget(g, 0, colonne++, 2, 1, Qt::AlignTop);
        };
        // Only the part of these two captions before the first bar is shown.
        cadre(ChxGD, {Texte(2482), Texte(3393).section(u'|', 0, 0), Texte(3394).section(u'|', 0, 0)},
              GENSTT::ChoixGaucheDroitStat);
        cadre(ChxAppliq, {Texte(2482), Texte(2515), Texte(2043)}, GENSTT::ChoixAppliquantStat);
    }
    // The value takes the same grid cells as the fourth button, so a model should ask for one or
    // the other, not both.
    if (m_modele.valeur) {
        auto* libelle = new QLabel(Texte(8263) + SuffixeLibelle + u' ', this);
        libelle->setObjectName(QStringLiteral("LibelSiVrai"));
        libelle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ValeurSiVrai = new QLineEdit(QStringLiteral("10"), this);
        ValeurSiVrai->setObjectName(QStringLiteral("ValeurSiVrai"));
        bas->addWidget(libelle, 1, 0, 1, 2);
        bas->addWidget(ValeurSiVrai, 1, 2);
    }
    // The empty column after the last frame takes the spare width, which keeps the buttons and
    // frames packed to the left.
    bas->setColumnStretch(5, 1);
    CmdOP[3]->setVisible(m_modele.autreCondition);
    CmdOP[0]->setDefault(true);
    connect(CmdOP[0], &QPushButton::clicked, this, &FrmGenStt::accept);
    connect(CmdOP[1], &QPushButton::clicked, this, &FrmGenStt::reject);
    connect(CmdOP[3], &QPushButton::clicked, this, [this] {
        // Set before accept, because accept reads the choices and applies the condition at once.
        GENSTT::AutreConditionStat = 1;
        accept();
    });
}

void FrmGenStt::Fermer(bool annule)
{
    // The choices are applied once per dialog; a second closing call changes nothing.
    if (m_ferme) return;
    m_ferme = true;
    GENSTT::ChoixConditionEditeur choix;
    for (const Cadre& k : Cadres) {
        GENSTT::ChoixConditionEditeur::Liste l;
        // A frame with no button checked leaves the list entry at its default values.
        for (size_t i = 0; i < k.options.size(); ++i)
            if (k.options[i]->isChecked()) {
                l.index = static_cast<int16_t>(i);
                l.tag = k.modele.options[i].tag;
                l.legende = k.modele.options[i].legende;
                break;
            }
        // The template character selects the field that receives the choice. Characters grouped on
        // one line share a field, so if two such frames were present the later one would replace
        // the earlier.
        switch (k.modele.caractere.unicode()) {
        case u'P': case u'Q': case u'1': choix.points1 = l; break;
        case u'p': choix.points2 = l; break;
        case u'q': choix.points3 = l; break;
        case u'X': choix.signesX = l; break;
        case u'S': choix.signesS = l; break;
        case u'm': case u'G':
            choix.maisons1 = l;
            choix.cadreMaisons = k.modele.legende;
            break;
        case u'M': choix.maisons2 = l; break;
        case u'I': case u'F': choix.index = l; break;
        case u'A': choix.aspects = l; break;
        default: break;
        }
    }
    // Three states: -1 for no box, 0 for unchecked, 1 for checked.
    for (size_t b = 0; b < 2; ++b) choix.niveaux[b] = ChkNat[b] ? (ChkNat[b]->isChecked() ? 1 : 0) : -1;
    if (TxtSeuilDominante) choix.seuil = TxtSeuilDominante->text();
    if (ValeurSiVrai) choix.valeur = ValeurSiVrai->text();
    // The side and phase are remembered for the next opening, but a cancelled dialog leaves the
    // earlier choices as they were. The buttons exist only when the model asked for these frames.
    if (!annule && m_modele.coteEtPhase) {
        for (int16_t i = 0; i < 3; ++i) {
            if (ChxGD[size_t(i)]->isChecked()) GENSTT::ChoixGaucheDroitStat = i;
            if (ChxAppliq[size_t(i)]->isChecked()) GENSTT::ChoixAppliquantStat = i;
        }
    }
    // Called on cancel too, with the flag telling it to discard the choices.
    GENSTT::AppliquerCondition(choix, annule);
}

void FrmGenStt::ChoisirClasseForces(int classe)
{
    // The threshold counts for the share of the total (0) and for the points (4) only.
    LibSeuilDominante->setText(classe == 4 ? Texte(8260) : Texte(5474));
    LibSeuilDominante->setEnabled(classe == 0 || classe == 4);
    TxtSeuilDominante->setEnabled(classe == 0 || classe == 4);
}

void FrmGenStt::accept()
{
    Fermer(false);
    QDialog::accept();
}

// Qt sends Escape and the close box here as well, so they end like Cancel.
void FrmGenStt::reject()
{
    Fermer(true);
    QDialog::reject();
}

bool FrmGenStt::Choisir()
{
    FrmGenStt f;
    f.exec();
    // The answer comes from DialogueAnnule, not from the result of exec, so it reflects what
    // became of the condition when it was applied.
    return !DialogueAnnule;
}

#include "statistics/forms/FrmStatSelection.h"

#include "charts/forms/AideBouton.h"
#include "core/CartesSlots.h"
#include "charts/DialoguesFichiers.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/MiseEnForme.h"
#include "core/PostMenuGestion.h"
#include "core/Vb.h"
#include "core/VbFormat.h"
#include "options/JeuxOptions.h"
#include "shell/FichiersReglages.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "options/Options.h"
#include "statistics/EtatStatistiques.h"
#include "statistics/ModelesConditions.h"
#include "statistics/forms/FrmGenStt.h"
#include "techniques/Uranien.h"


#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using Ressources::Texte;

namespace {

// The join of "Sauf": "and" followed by the negation of the next term.
const QString kSauf = QStringLiteral("&|");

}  // namespace

std::vector<int16_t> FrmStatSelection::GenresOfferts()
{
    std::vector<int16_t> r;
    for (int16_t k = 0; k <= 28; ++k) {
        if (k == 2 && CodeDemarrage != 179) continue;
        if (k == 24 && CodeDemarrage != 179) continue;
        if (k == 28 && (CodeDemarrage != 179 || CommandeCourante == 264)) continue;
        if ((k == 25 || k == 26 || k == 27) && CommandeCourante == 264) continue;
        r.push_back(k);
    }
    return r;
}

FrmStatSelection::FrmStatSelection(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmStatSelection"));
    setModal(true);
    CommandeCarte = CommandePrecedente;
    if (CommandeCourante != 264) setWindowTitle(Texte(2276));
    m_genreInitial = OptInt2[278];
    GENSTT::OperateurConditionStat.clear();
    auto* principal = new QHBoxLayout(this);
    auto* gauche = new QVBoxLayout;
    principal->addLayout(gauche);
    CondAstro = new QGroupBox(Texte(2280), this);
    auto* liste = new QVBoxLayout(CondAstro);
    // The kinds close together, as a list: the 29 of some start modes fit the smallest screen.
    liste->setSpacing(0);
    m_genres = GenresOfferts();
    const auto legende = [](int16_t k) {
        switch (k) {
        case 0: return Texte(2282);
        case 1: return Texte(2299);
        case 2: return Texte(4505);
        case 17: case 18: case 19: {
            // The midpoints of the harmonic of the options: with its orb, or by sign or house.
            const QString harmonique = QString::number(double(OptSimple[10]));
            if (k == 17)
                return Texte(1298) + MiseEnForme::EntreParentheses(
                                         Texte(4020) + u':' + harmonique + QStringLiteral(", ") + Texte(2054) + u'=' +
                                         Vb::Format(Uranian::GetOrbeHarmonique(OptSimple[10]), QStringLiteral("#.00")));
            return Texte(1298) + u' ' + Texte(4759) + harmonique + u' ' + Texte(k == 18 ? 1723 : 2069);
        }
        case 20: return Texte(2285);
        // The code fields by their number, a blank after the text ("Code 1").
        case 21: case 22: case 23: return Texte(2284).trimmed() + u' ' + QString::number(k - 20);
        case 24: return Texte(2284).trimmed() + QStringLiteral(" 4 ") + Texte(2195);
        case 25: return Texte(2283);
        case 26: return Texte(2281);
        case 27: return Texte(1103);
        case 28: return Texte(4217);
        default: {
            static const int32_t textes[] = {0,    0,    0,    2298, 2297, 3358, 2296, 2295, 2294,
                                             2293, 2292, 2291, 2290, 2289, 2288, 2287, 2286};
            return k < 17 ? Texte(textes[k]) : QString();
        }
        }
    };
    for (size_t i = 0; i < m_genres.size(); ++i) {
        auto* b = new QRadioButton(legende(m_genres[i]), CondAstro);
        b->setObjectName(QStringLiteral("CB%1").arg(i));
        if (m_genres[i] >= 20 && m_genres[i] <= 25) {
            QFont f = b->font();
            f.setItalic(true);
            b->setFont(f);
        }
        // The strengths of the methods that score no planet cannot be a condition.
        if (m_genres[i] == 27 && (OptInt[38] == 3 || OptInt[38] == 4 || OptInt[38] == 11 || OptInt[38] == 12))
            b->setEnabled(false);
        liste->addWidget(b);
        CB.push_back(b);
        connect(b, &QRadioButton::clicked, this, [this, i] { Cliquer(i); });
    }
    CB[0]->setChecked(true);
    gauche->addWidget(CondAstro);
    CadAutCond = new QGroupBox(Texte(2277), this);
    auto* join = new QVBoxLayout(CadAutCond);
    const int32_t joins[] = {2279, 2278, 3040};
    for (int q = 0; q < 3; ++q) {
        CQ[size_t(q)] = new QRadioButton(Texte(joins[q]), CadAutCond);
        join->addWidget(CQ[size_t(q)]);
        connect(CQ[size_t(q)], &QRadioButton::clicked, this, [this, q] {
            if (m_chargement) return;
            CadAutCond->hide();
            CondAstro->show();
            // "Ou", "Et", and "Sauf": the first condition and not the second (the negation of the
            // query language stands before the second condition's term).
            GENSTT::OperateurConditionStat = q == 1 ? QStringLiteral("+") : q == 2 ? QStringLiteral("&") : kSauf;
        });
    }
    CadAutCond->hide();
    // In the place of the conditions, at the top, as tall as its three joins.
    CadAutCond->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    gauche->addWidget(CadAutCond);
    gauche->addStretch();
    auto* droite = new QVBoxLayout;
    principal->addLayout(droite);
    const int32_t textes[] = {1076, 1074, 1201};
    for (int i = 0; i < 3; ++i) {
        // Help: the command's topic, the other help format with the right button.
        CmdOP[size_t(i)] = new QPushButton(Texte(textes[i]), this);
        if (i == 2) BrancherBoutonAide(CmdOP[size_t(i)], 0);
        CmdOP[size_t(i)]->setObjectName(QStringLiteral("CmdOP%1").arg(i));
        droite->addWidget(CmdOP[size_t(i)]);
    }
    droite->addStretch();
    LibCod = new QLabel(Texte(2196), this);
    CodTxt = new QLineEdit(this);
    droite->addWidget(LibCod);
    droite->addWidget(CodTxt);
    LibCod->hide();
    CodTxt->hide();
    LibCol = new QLabel(Texte(2300), this);
    AdrTxt = new QLineEdit(this);
    AdrTxt->setObjectName(QStringLiteral("AdrTxt"));
    droite->addWidget(LibCol);
    droite->addWidget(AdrTxt);
    LibCol->hide();
    AdrTxt->hide();
    CmdOP[1]->setDefault(true);
    connect(CmdOP[0], &QPushButton::clicked, this, &FrmStatSelection::accept);
    connect(CmdOP[1], &QPushButton::clicked, this, &FrmStatSelection::reject);
    m_chargement = false;
}

void FrmStatSelection::Cliquer(size_t i)
{
    const int16_t k = m_genres[i];
    const bool saisie = k >= 20 && k <= 25;
    LibCod->setVisible(saisie);
    CodTxt->setVisible(saisie);
    LibCol->setVisible(k == 25);
    AdrTxt->setVisible(k == 25);
    if (k == 0 || m_chargement) return;
    OptInt2[278] = k;
    // The dates between the natal chart and the chart of level 2: nothing more to choose.
    if (k == 26) {
        GENSTT::ConditionStat.clear();
        GENSTT::LibelleConditionStat = CB[i]->text();
        Fermer(false);
        QDialog::accept();
        return;
    }
    if (saisie) {
        CodTxt->setFocus();
        return;
    }
    CondAstro->setEnabled(false);
    for (QPushButton* b : CmdOP) b->setEnabled(false);
    SlotCourant = 0;
    const bool fait = FrmGenStt::Choisir();
    m_chargement = true;
    CB[0]->setChecked(true);
    m_chargement = false;
    CondAstro->setEnabled(true);
    for (QPushButton* b : CmdOP) b->setEnabled(true);
    if (!fait) return;
    if (GENSTT::AutreConditionStat != 0 && GENSTT::OperateurConditionStat.isEmpty()) {
        // A second condition joins an astrological one: not the dates.
        for (size_t j = 0; j < m_genres.size(); ++j)
            if (m_genres[j] == 26 || m_genres[j] == 27) CB[j]->hide();
        CondAstro->hide();
        CadAutCond->show();
        GENSTT::OperateurConditionStat = QStringLiteral(" ");
        GENSTT::LibelleConditionStatPrecedent = GENSTT::LibelleConditionStat;
        GENSTT::ConditionStatPrecedente = GENSTT::ConditionStat;
        return;
    }
    Fermer(false);
    QDialog::accept();
}

void FrmStatSelection::accept()
{
    // "Votre choix..." is no condition, whatever kind an earlier run left in the options.
    if (CondAstro->isVisible() && CB[0]->isChecked()) {
        Messages::Afficher(Texte(1544), windowTitle());
        return;
    }
    QString modele;
    const QString code = GENSTT::GetModeleCondition(OptInt2[278], modele);
    if (modele != QLatin1String("1")) {
        for (size_t i = 0; i < m_genres.size(); ++i)
            if (m_genres[i] == OptInt2[278]) return Cliquer(i);
        return;
    }
    QString condition;
    // A quote or a colon would end the condition in the query language: the code is refused, and
    // the user told why.
    if (CodTxt->text().contains(u'"') || CodTxt->text().contains(u':')) {
        Messages::Afficher(Texte(8264), windowTitle());
        return;
    }
    if (OptInt2[278] == 25) {
        // The questionnaire: a line per chart, in the order of the chart file; its characters from
        // the column on are compared with the code. The column and the code's length are written
        // on two digits: a column of 1 to 99 and a code of 1 to 99 characters.
        const double colonne = Vb::Val(AdrTxt->text());
        if (CodTxt->text().isEmpty() || CodTxt->text().size() > 99 || colonne < 1 || colonne > 99) {
            Messages::Afficher(Texte(8265), windowTitle());
            return;
        }
        NomFichierCourant = Fichiers[12];
        DossierCourant = Fichiers[11];
        AS::DialogueFichier(false, 7, false, false);
        QString chemin;
        if (!DialogueAnnule && !NomFichierCourant.isEmpty()) {
            Fichiers[11] = DossierCourant;
            Fichiers[12] = QFileInfo(NomFichierCourant).fileName();
            A2::LireEcrireFichiers(true);
            chemin = Fichiers[11] + Fichiers[12];
            // The script engine reads its files in the documents folder, by their names there.
            const QString relatif = QDir(DossierDocuments).relativeFilePath(chemin);
            if (!relatif.startsWith(QLatin1String("..")) && !QDir::isAbsolutePath(relatif)) chemin = relatif;
        }
        DialogueAnnule = false;
        const QString deux = Vb::Format(static_cast<double>(Vb::CInt(colonne)), QStringLiteral("00"));
        if (!GENSTT::CritereSaisie(25, CodTxt->text(), deux, chemin, condition)) {
            Messages::Afficher(Texte(8266), windowTitle());
            return;
        }
        GENSTT::LibelleConditionStat = Texte(2302) + u' ' + deux + SuffixeLibelle + u' ' + CodTxt->text();
        GENSTT::ConditionStat = condition;
        Fermer(false);
        QDialog::accept();
        return;
    }
    if (!GENSTT::CritereSaisie(OptInt2[278], CodTxt->text(), QString(), QString(), condition)) {
        Messages::Afficher(Texte(1544), windowTitle());
        return;
    }
    QString legendeGenre;
    for (size_t i = 0; i < m_genres.size(); ++i)
        if (m_genres[i] == OptInt2[278]) legendeGenre = CB[i]->text();
    GENSTT::LibelleConditionStat = legendeGenre + u'"' + CodTxt->text() + u'"';
    GENSTT::ConditionStat = condition;
    (void)code;
    Fermer(false);
    QDialog::accept();
}

void FrmStatSelection::reject()
{
    Fermer(true);
    QDialog::reject();
}

void FrmStatSelection::Fermer(bool annule)
{
    if (m_ferme) return;
    m_ferme = true;
    DialogueAnnule = annule;
    if (annule) {
        OptInt2[278] = m_genreInitial;
        return;
    }
    const QString& op = GENSTT::OperateurConditionStat;
    if (op == QLatin1String("+") || op == QLatin1String("&") || op == kSauf) {
        // The exception reads as its word, the other joins as their operators; one blank on each
        // side of the join (the editor's descriptions begin with a blank).
        const QString lien = op == kSauf ? Texte(2279) : op;
        GENSTT::LibelleConditionStat =
            GENSTT::LibelleConditionStatPrecedent + u' ' + lien + u' ' + GENSTT::LibelleConditionStat.trimmed();
        GENSTT::ConditionStat = GENSTT::ConditionStatPrecedente + op + GENSTT::ConditionStat;
    }
}

bool FrmStatSelection::Choisir()
{
    FrmStatSelection f;
    f.exec();
    return !DialogueAnnule;
}

/*
 * Reaches texts of one module by three routes. A typed code and a choice of points both give a key
 * and end in AfficherTextes, which looks up the module file for the text language and passes the
 * composed RTF to FrmTexteCle; the word search is handed to AccesTexte. A click in a column runs
 * EvaluerSelection, which keeps the key that the selection button uses later. The language and the
 * chart command are program globals, which Activer sets before the labels are made and again
 * whenever the window becomes active.
 */
#include "texts/forms/FrmUnTexte.h"

#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/LangueTextes.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "options/Options.h"
#include "texts/AccesTexte.h"
#include "texts/Abreviations.h"
#include "texts/ModulesTexte.h"
#include "texts/RecherchesModules.h"
#include "texts/forms/FrmTexteCle.h"
#include "core/forms/DialoguesCommuns.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QPointer<FrmUnTexte> g_fenetre;

QString T(int32_t n) { return Ressources::Texte(n); }

QString Libelle(const QString& separateur, const QString& clef)
{
    // The label service is an installable function and may be empty; the bare key then serves as
    // the title.
    const auto& libelle = GestionTextes::ServicesListes.LibelleClefTexte;
    return libelle ? libelle(separateur, clef) : clef;
}

// The texts of keys in the key window; a missing module is said with its name.
void AfficherTextes(const QString& clefs, const QString& titres)
{
    // The name goes into the global before SetFichierModule is called, and FichierTexteCourant is
    // read only after that call; an empty one ends here with a message instead of a window.
    NomModuleTexte = AccesTexte::kModule;
    GestionShowTextes::SetFichierModule(LangueTextes);
    if (FichierTexteCourant.isEmpty()) {
        Messages::Afficher(T(1574), AccesTexte::kModule + GestionShowTextes::CodeLangueModule(LangueTextes));
        return;
    }
    FrmTexteCle::Afficher(titres, AccesTexte::ComposerTextesParClefs(FichierTexteCourant, clefs, titres));
}

}  // namespace

FrmUnTexte::FrmUnTexte(int16_t commande, QWidget* parent) : QDialog(parent), m_commande(commande)
{
    setObjectName(QStringLiteral("FrmUnTexte"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(T(4571));

    CadClef = new QGroupBox(T(4572), this);
    LibClef = new QLabel(CadClef);
    LibClef->setWordWrap(true);
    TxtClef = new QLineEdit(CadClef);
    TxtClef->setObjectName(QStringLiteral("TxtClef"));
    CmdClef = new QPushButton(T(4574), CadClef);
    CmdClef->setObjectName(QStringLiteral("CmdClef"));
    auto* lc = new QGridLayout(CadClef);
    lc->addWidget(LibClef, 0, 0, 1, 2);
    lc->addWidget(TxtClef, 1, 0);
    lc->addWidget(CmdClef, 1, 1);

    CadRech = new QGroupBox(T(4575), this);
    LibRech = new QLabel(T(4576), CadRech);
    TxtRech = new QLineEdit(CadRech);
    TxtRech->setObjectName(QStringLiteral("TxtRech"));
    CmdRech = new QPushButton(T(4574), CadRech);
    CmdRech->setObjectName(QStringLiteral("CmdRech"));
    CmdSyn = new QPushButton(T(4597), CadRech);
    CmdSyn->setObjectName(QStringLiteral("CmdSyn"));
    auto* lr = new QGridLayout(CadRech);
    lr->addWidget(LibRech, 0, 0, 1, 2);
    lr->addWidget(TxtRech, 1, 0);
    lr->addWidget(CmdRech, 1, 1);
    lr->addWidget(CmdSyn, 2, 1);

    CadSelect = new QGroupBox(T(4577), this);
    auto* ls = new QGridLayout(CadSelect);
    for (int k = 0; k < 3; ++k) {
        Cad1[size_t(k)] = new QGroupBox(CadSelect);
        m_groupes[size_t(k)] = new QButtonGroup(this);
        ls->addWidget(Cad1[size_t(k)], 0, k, Qt::AlignTop);
        // idClicked answers the user's clicks, not setChecked, so Charger has to evaluate the
        // first selection itself.
        connect(m_groupes[size_t(k)], &QButtonGroup::idClicked, this, [this] { EvaluerSelection(); });
    }
    LibClefSel = new QLabel(CadSelect);
    LibClefSel->setObjectName(QStringLiteral("LibClefSel"));
    CmdClefSel = new QPushButton(T(4574), CadSelect);
    CmdClefSel->setObjectName(QStringLiteral("CmdClefSel"));
    ls->addWidget(LibClefSel, 1, 0, 1, 2);
    ls->addWidget(CmdClefSel, 1, 2);

    CmdAid = new QPushButton(T(1201), this);
    CmdAid->setObjectName(QStringLiteral("CmdAid"));
    // Push buttons in a dialog are auto-default unless told otherwise; this keeps Enter from
    // choosing Help.
    CmdAid->setAutoDefault(false);
    // Enabled by the layer that shows the help pages, when it joins the signal.
    CmdAid->setEnabled(false);
    connect(CmdAid, &QPushButton::clicked, this, [this] { emit AideDemandee(false); });
    CmdAid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(CmdAid, &QWidget::customContextMenuRequested, this, [this] { emit AideDemandee(true); });
    CmdCan = new QPushButton(T(1085), this);
    CmdCan->setObjectName(QStringLiteral("CmdCan"));
    auto* lb = new QHBoxLayout;
    lb->addStretch();
    lb->addWidget(CmdAid);
    lb->addWidget(CmdCan);

    auto* droite = new QVBoxLayout;
    droite->addWidget(CadClef);
    droite->addWidget(CadRech);
    droite->addStretch();
    auto* haut = new QHBoxLayout;
    haut->addWidget(CadSelect);
    haut->addLayout(droite);
    auto* l = new QVBoxLayout(this);
    l->addLayout(haut);
    l->addLayout(lb);

    connect(CmdClef, &QPushButton::clicked, this, &FrmUnTexte::AccederParCode);
    connect(TxtClef, &QLineEdit::returnPressed, this, &FrmUnTexte::AccederParCode);
    connect(CmdClefSel, &QPushButton::clicked, this, &FrmUnTexte::AccederParSelection);
    connect(CmdRech, &QPushButton::clicked, this, &FrmUnTexte::Rechercher);
    connect(CmdSyn, &QPushButton::clicked, this, &FrmUnTexte::ChoisirSynonymes);
    connect(CmdCan, &QPushButton::clicked, this, &QDialog::reject);

    // Activer comes first so that the text language and its abbreviations are set when Charger
    // asks for the point labels.
    Activer();
    Charger();
}

FrmUnTexte* FrmUnTexte::Afficher(int16_t commande)
{
    // The command counts only when a window is created; one already open keeps the command it was
    // made with.
    if (!g_fenetre) g_fenetre = new FrmUnTexte(commande, FenetreParenteDialogue());
    g_fenetre->show();
    g_fenetre->raise();
    g_fenetre->activateWindow();
    return g_fenetre;
}

FrmUnTexte* FrmUnTexte::Courante() { return g_fenetre; }

bool FrmUnTexte::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) Activer();
    return QDialog::event(e);
}

void FrmUnTexte::Activer()
{
    CommandeCarte = m_commande;
    // A non-zero option 180 wins over the interface language: with 3 stored there the texts are in
    // language 3, with 0 they follow LangueCourante.
    LangueTextes = OptInt[180] != 0 ? OptInt[180] : LangueCourante;
    LangueTextesChoisie = LangueTextes;
    GestionShowTextes::InitAbreviations(LangueTextes);
}

// Runs once, from the constructor: it gives each column its layout and appends to ChkPla, so a
// second run would add the rows again.
void FrmUnTexte::Charger()
{
    // While this is set EvaluerSelection returns at once; it indexes the second and third columns
    // by every point and so needs them complete.
    m_chargement = true;
    CmdSyn->setVisible(QFileInfo::exists(Dossiers::CheminSansCasse(DossierProgramme, AccesTexte::NomFichierLexique())));
    m_points = AccesTexte::ListePoints();
    for (int k = 0; k < 3; ++k) {
        auto* colonne = new QVBoxLayout(Cad1[size_t(k)]);
        colonne->setSpacing(1);
        for (size_t i = 0; i < m_points.size(); ++i) {
            const QString libelle = i == 0 ? T(1432) : GestionShowTextes::LibellePointParType(2, m_points[i]);
            auto* b = new QRadioButton(libelle, Cad1[size_t(k)]);
            b->setObjectName(QStringLiteral("ChkPla%1_%2").arg(k + 1).arg(i));
            b->setProperty("Tag", int(m_points[i]));
            // The button's id is its row, not the point's number, which goes into the Tag
            // property. RangChoisi can therefore return the id directly as an index into m_points.
            m_groupes[size_t(k)]->addButton(b, int(i));
            colonne->addWidget(b);
            ChkPla[size_t(k)].push_back(b);
        }
        if (!ChkPla[size_t(k)].empty()) ChkPla[size_t(k)][0]->setChecked(true);
    }
    LibClef->setText(Ressources::TexteParametres(4573, {QStringLiteral("|1"), AccesTexte::CodeExemple(m_points)}));
    m_chargement = false;
    EvaluerSelection();
}

int FrmUnTexte::RangChoisi(int colonne) const
{
    // checkedId is -1 when no button of the column is ticked, as with an empty point list; row 0
    // then stands for the choice.
    const int id = m_groupes[size_t(colonne)]->checkedId();
    return id < 0 ? 0 : id;
}

void FrmUnTexte::EvaluerSelection()
{
    if (m_chargement) return;
    const AccesTexte::EtatSelection e =
        AccesTexte::EvaluerSelection(m_points, RangChoisi(0), RangChoisi(1), RangChoisi(2));
    // The first column stays enabled throughout; actifs2 and actifs3 decide the other two and must
    // hold one entry for each point.
    for (size_t i = 0; i < m_points.size(); ++i) {
        ChkPla[1][i]->setEnabled(e.actifs2[i]);
        ChkPla[2][i]->setEnabled(e.actifs3[i]);
    }
    LibClefSel->setText(e.libelle);
    m_clefSelection = e.clef;
    CmdClefSel->setEnabled(e.accessible);
}

void FrmUnTexte::AccederParCode()
{
    // The key goes to the module as ClefDepuisCode returns it; only the title is made from its
    // upper-case form.
    const QString clef = AccesTexte::ClefDepuisCode(TxtClef->text());
    AfficherTextes(clef, Libelle(QStringLiteral(" . "), clef.toUpper()));
}

void FrmUnTexte::AccederParSelection()
{
    AfficherTextes(m_clefSelection, Libelle(QStringLiteral(" . "), m_clefSelection));
}

void FrmUnTexte::Rechercher()
{
    // The button's caption without its mnemonic mark is passed along with the words: "&Go" would
    // become "Go...".
    AccesTexte::RechercherTextes(TxtRech->text(), CmdRech->text().remove(u'&') + QStringLiteral("..."));
}

void FrmUnTexte::ChoisirSynonymes()
{
    // A line may join several words by "|": the search takes them as separate terms.
    const QString choix = AccesTexte::ChoisirSynonymes();
    // An empty choice leaves the words already typed as they are.
    if (!choix.isEmpty()) TxtRech->setText(choix);
}

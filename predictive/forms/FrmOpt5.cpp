/*
 * Shows a model of date searches as a tabbed dialog and keeps the two in step. The model is loaded
 * before anything is built, since it decides which tabs, boxes and menus exist. Handlers write
 * each change to the model at once; where a choice can affect other controls, the model works out
 * the result and Rafraichir() copies it back. OK and the options menu both end in Valider(), which
 * checks the model, then either stores it and accepts, or reports the refused field and leaves the
 * dialog open.
 */
#include "predictive/forms/FrmOpt5.h"

#include "astro/FichiersEphemerides.h"
#include "atlas/EtatSaisie.h"
#include "charts/forms/FrmSaisie9.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "options/AideDialogues.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Onglets.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/MemoMenu.h"
#include "options/forms/AideDialoguesForms.h"
#include "options/Options.h"
#include "predictive/forms/AspFigures.h"
#include "predictive/forms/BoutonsDialogue.h"
#include "predictive/forms/ChampDate.h"
#include "predictive/forms/DirSymb.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using Ressources::Texte;

namespace {

// Runs an action on a double click of the watched control.
class DoubleClic : public QObject {
public:
    // The parent owns the filter. The caller below passes the watched button itself as parent, so
    // the filter lasts as long as the button and needs no other clean-up.
    DoubleClic(QObject* parent, std::function<void()> action) : QObject(parent), m_action(std::move(action)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick) m_action();
        // False lets the event go on to the control, so a double click still selects the button
        // besides running the action.
        return false;
    }

private:
    std::function<void()> m_action;
};

}  // namespace

namespace {

// A caption followed by the colon of the interface language.
QString AvecDeuxPoints(int32_t texte) { return Texte(texte) + SuffixeLibelle; }

// Keeps a stellium orb box within its maximum as the user types: a beep and the maximum.
void BornerAmas(QLineEdit* boite, int maxi)
{
    // textEdited is raised by typing but not by setText(), so the correction does not call this
    // handler again; it does raise textChanged, which carries the corrected value to the model.
    // With a maximum of 10, "12,5" is read as 12.5 and becomes "10". Text that is no number yet,
    // such as a lone minus, is left alone.
    QObject::connect(boite, &QLineEdit::textEdited, boite, [boite, maxi](const QString& t) {
        QString v = t;
        v.replace(u',', u'.');
        bool ok = false;
        const double x = v.toDouble(&ok);
        if (ok && std::abs(x) > maxi) {
            QApplication::beep();
            boite->setText(QString::number(maxi));
        }
    });
}

DAT1::ContexteEvenements ContexteCourant()
{
    // Collects the program-wide settings into one value for Charger(). Centre code 1 marks a
    // heliocentric chart, read from slot 0 for the natal chart and from slot 2 for the moving one.
    // The retrograde zones count as present when a path to their data file is found.
    DAT1::ContexteEvenements c;
    c.codeDemarrage = CodeDemarrage;
    c.natalHelio = CentreSlot[0] == 1;
    c.mobileHelio = CentreSlot[2] == 1;
    for (size_t i = 0; i < 3; ++i) c.fichiers[i] = FichiersEphemerides[i] != 0;
    c.fichierZonesRetrogrades = !CANEW::TrouverFichierDonnees(QStringLiteral("DR.dat")).isEmpty();
    return c;
}

}  // namespace

frmOpt5::frmOpt5(const GestionOptions::ContexteDialogue& contexte, QWidget* parent) : DialogueBoucleOptions(parent)
{
    setModal(true);
    setObjectName(QStringLiteral("frmOpt5"));
    // Must come before the rest: the title, the tab letters and the flags saying what is offered
    // are read from the loaded model. The function passed in lets the model ask for a command's
    // title.
    modele.Charger(CommandePrecedente, CommandeCarte, ContexteCourant(),
                   [](int16_t c) { return Voisin::TitreCommandeDe(c); });
    const QString legende = Ressources::NettoyerLibelle(contexte.legende);
    // The caption received from the options loop is used when the model has a letter in its
    // settings and the cleaned caption is not empty; otherwise the model's own title stands.
    setWindowTitle(modele.reglage.lettre.isNull() || legende.isEmpty() ? modele.titre : legende);
    modele.legendeFenetre = windowTitle();
    // A line of results at 9.75 points, in twips, for the days a line stands for.
    QFont police = font();
    police.setPointSizeF(9.75);
    modele.hauteurLigne = QFontMetricsF(police, this).height() * 1440.0 / std::max(1, logicalDpiY());
    // Entry 5 of the shared tab tables belongs to this dialog. Construire() asks for the tab
    // captions under the same number, and the tab handler keeps OngletCourant[5] up to date.
    LettresOnglets[5] = modele.lettres;
    OngletCourant[5] = modele.ongletCourant;
    Construire();
}

// Creates the controls from top to bottom: menus, date line, tabs, boxes common to the tabs,
// buttons. Controls that are not offered are not created, so code that runs later has to test
// their pointers.
void frmOpt5::Construire()
{
    auto* principal = new QVBoxLayout(this);
    Menus = new QMenuBar(this);
    principal->setMenuBar(Menus);
    ConstruireMenus();

    auto* haut = new QHBoxLayout;
    // Keeps what stands before the first parenthesis, so a text like "Date (format)" gives "Date".
    auto* etiDat = new QLabel(Texte(2510).section(u'(', 0, 0).trimmed(), this);
    TxtDat = new QLineEdit(modele.dateDebut, this);
    TxtDat->setObjectName(QStringLiteral("TxtDat"));
    // textChanged also follows setText(), so a date put in by CmdSaisie_Click() reaches the model
    // by the same path as a typed one.
    connect(TxtDat, &QLineEdit::textChanged, this, [this](const QString& t) { modele.dateDebut = t; });
    haut->addWidget(etiDat);
    haut->addWidget(TxtDat);
    if (modele.saisieOfferte) {
        CmdSaisie = new QPushButton(Texte(4366), this);
        CmdSaisie->setObjectName(QStringLiteral("CmdSaisie"));
        connect(CmdSaisie, &QPushButton::clicked, this, &frmOpt5::CmdSaisie_Click);
        haut->addWidget(CmdSaisie);
    }
    // With exactly these tabs the date is hidden, not left out: TxtDat still exists for
    // CmdSaisie_Click() and ControleNomme().
    if (modele.lettres == QStringLiteral("NTPX")) {
        etiDat->hide();
        TxtDat->hide();
    }
    if (modele.dureeMultiOfferte) {
        haut->addWidget(new QLabel(Texte(modele.texteDureeMulti), this));
        TxtDur0 = new QLineEdit(modele.dureeMulti, this);
        TxtDur0->setObjectName(QStringLiteral("TxtDur(0)"));
        TxtDur0->setValidator(new QIntValidator(-32768, DAT1::kDureeMaxi, TxtDur0));
        // The model keeps the text, not a number. The validator lets unfinished input through,
        // such as an empty box or a lone minus, and the model receives it as it stands.
        connect(TxtDur0, &QLineEdit::textChanged, this, [this](const QString& t) { modele.dureeMulti = t; });
        // Selected, so that what is typed replaces it.
        TxtDur0->setSelection(0, 5);
        haut->addWidget(TxtDur0);
    }
    haut->addStretch();
    principal->addLayout(haut);

    PicTab = new QTabWidget(this);
    PicTab->setObjectName(QStringLiteral("PicTab"));
    for (const QChar l : modele.lettres) {
        QWidget* page = nullptr;
        // A positive technique number selects a search panel. Of the other letters, N is the natal
        // points, and whatever remains gets the presentation page.
        const int16_t t = DAT1::NumeroTechnique(l);
        if (t > 0) page = PagePanneau(t);
        else if (l == u'N') page = PageNatals();
        else page = PagePresentation();
        PicTab->addTab(page, TABS::LegendeOnglet(5, l));
    }
    // The model counts tabs from 1 and QTabWidget from 0, so stored tab 3 is index 2. The tab is
    // selected before the handler is connected, so opening the dialog does not run it;
    // AfficherMenus() is called at the end instead.
    PicTab->setCurrentIndex(modele.ongletCourant - 1);
    connect(PicTab, &QTabWidget::currentChanged, this, [this](int i) {
        modele.ongletCourant = int16_t(i + 1);
        OngletCourant[5] = modele.ongletCourant;
        AfficherMenus();
    });
    principal->addWidget(PicTab);

    // The level-3 chart, the diurnal profections and the converse table, outside the tabs.
    auto* bas = new QHBoxLayout;
    if (modele.niveau3Offert) {
        ChkNiv3 = new QCheckBox(modele.legendeNiveau3, this);
        ChkNiv3->setObjectName(QStringLiteral("ChkNiv3"));
        connect(ChkNiv3, &QCheckBox::toggled, this, [this](bool v) {
            modele.niveau3 = v;
            // The title of the natal points is asked for again once niveau3 has changed. The frame
            // exists only when there is an N tab.
            if (CadPlaNat) CadPlaNat->setTitle(modele.LegendePointsNatal());
        });
        bas->addWidget(ChkNiv3);
    }
    // ChkDiv stands for one of two boxes, depending on the search. The diurnal profections come
    // first: when they are offered, the geocentric natal box is not created. Each box writes to
    // its own field of the model.
    if (modele.profectionsDiurnesOffertes) {
        ChkDiv = new QCheckBox(Texte(4912).section(u'^', 0, 0), this);
        ChkDiv->setObjectName(QStringLiteral("ChkDiv"));
        ChkDiv->setChecked(modele.profectionsDiurnes);
        connect(ChkDiv, &QCheckBox::toggled, this, [this](bool v) { modele.profectionsDiurnes = v; });
        bas->addWidget(ChkDiv);
    } else if (modele.natalGeocentriqueOffert) {
        // A fixed caption, the same in every language.
        ChkDiv = new QCheckBox(QStringLiteral("Forcer le Natal en Géocentrique"), this);
        ChkDiv->setObjectName(QStringLiteral("ChkDiv"));
        ChkDiv->setChecked(modele.natalGeocentrique);
        connect(ChkDiv, &QCheckBox::toggled, this, [this](bool v) { modele.natalGeocentrique = v; });
        bas->addWidget(ChkDiv);
    }
    if (modele.converseOffert) {
        ChkRegresse = new QCheckBox(Texte(4768), this);
        ChkRegresse->setObjectName(QStringLiteral("ChkRegresse"));
        ChkRegresse->setChecked(modele.converse);
        connect(ChkRegresse, &QCheckBox::toggled, this, [this](bool v) { modele.converse = v; });
        bas->addWidget(ChkRegresse);
    }
    bas->addStretch();
    principal->addLayout(bas);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    // The position is the button's index: CmdOP_Click() validates for 0 and rejects for 1. The
    // help button takes index 2 in the array but is not connected to CmdOP_Click().
    const int32_t textes[2] = {1076, 1074};
    for (int i = 0; i < 2; ++i) {
        CmdOP[size_t(i)] = new QPushButton(Texte(textes[i]), this);
        CmdOP[size_t(i)]->setObjectName(QStringLiteral("CmdOP(%1)").arg(i));
        connect(CmdOP[size_t(i)], &QPushButton::clicked, this, [this, i] { CmdOP_Click(i); });
        boutons->addWidget(CmdOP[size_t(i)]);
    }
    CmdOP[2] = DialoguesDates::BoutonAide(this, modele.commandePrecedente, QStringLiteral("CmdOP(2)"));
    boutons->addWidget(CmdOP[2]);
    CmdOP[0]->setDefault(true);
    DialoguesDates::AppliquerApparence(this, {CmdOP[0], CmdOP[1], CmdOP[2], CmdSaisie});
    principal->addLayout(boutons);
    // Comes last, because the panels are built without their ticks and texts: this call fills them
    // in from the model.
    Rafraichir();
    AfficherMenus();
}

// Builds the tab of technique t, from 1 to 5, which indexes the model's panels, the control
// records and the frame names alike. The handlers capture t and i and look the entry up again in
// the model, so the boxes must stay in the order of the model's lists.
QWidget* frmOpt5::PagePanneau(int16_t t)
{
    const DialogueDates::Panneau& p = modele.panneaux[size_t(t)];
    ControlesPanneau& c = panneaux[size_t(t)];
    // The technique's frame, named after the searches it sets up.
    static const char* const kCadres[6] = {"", "CadAspecta", "CadAspectaProg", "CadTrans", "CadPrim", "CadAutre"};
    // Created without a parent; addTab() in Construire() hands it to the tab widget, which then
    // owns it.
    auto* cadreTechnique = new QGroupBox(modele.LegendeTechnique(t));
    cadreTechnique->setObjectName(QString::fromLatin1(kCadres[t]));
    c.page = cadreTechnique;
    auto* grille = new QHBoxLayout(c.page);
    // The frame's caption takes a line: its margins give it back, so the dialog stays within a
    // screen 768 pixels high.
    grille->setContentsMargins(6, 2, 6, 2);

    // Points, two columns at most.
    auto* cadrePoints = new QGroupBox(AvecDeuxPoints(t == 4 ? 2543 : 1850), c.page);
    auto* gp = new QGridLayout(cadrePoints);
    for (size_t i = 0; i < p.points.size(); ++i) {
        auto* b = new QCheckBox(p.points[i].legende, cadrePoints);
        b->setObjectName(QStringLiteral("P%1(%2)").arg(t).arg(i));
        if (p.points[i].taillePolice > 0) {
            QFont police = b->font();
            police.setPointSizeF(p.points[i].taillePolice);
            b->setFont(police);
        }
        // Fills the columns from top to bottom: with 15 rows, point 17 goes to row 17 % 15 = 2 of
        // column 17 / 15 = 1. The number of rows must not be zero.
        gp->addWidget(b, int(i) % p.lignes, int(i) / p.lignes);
        // clicked is raised by the user and not by setChecked(), so Rafraichir() can tick boxes
        // without coming back here. It is called because the model may change other boxes in
        // answer to the click.
        connect(b, &QCheckBox::clicked, this, [this, t, i](bool v) {
            modele.CliquerPoint(t, int16_t(i), v);
            Rafraichir();
        });
        c.points.push_back(b);
    }
    // An empty row below the points takes the spare height and keeps the boxes together at the
    // top.
    gp->setRowStretch(p.lignes, 1);
    grille->addWidget(cadrePoints);

    // Aspects, with the stellium orbs below them: the points' column, fifteen rows high, is the
    // panel's tallest.
    auto* colonneAspects = new QVBoxLayout;
    grille->addLayout(colonneAspects);
    if (p.aspectsOfferts) {
        auto* cadre = new QGroupBox(AvecDeuxPoints(1281), c.page);
        auto* ga = new QGridLayout(cadre);
        // Half the aspects, rounded up, go in the first column: nine aspects give (9 + 1) / 2 = 5
        // rows, so the sixth one starts the second column.
        const int lignes = std::max(1, int((p.aspects.size() + 1) / 2));
        for (size_t i = 0; i < p.aspects.size(); ++i) {
            auto* b = new QCheckBox(p.aspects[i].legende, cadre);
            ga->addWidget(b, int(i) % lignes, int(i) / lignes);
            // Qt raises toggled before clicked, so the new tick is already in the model when the
            // second handler calls CliquerAspect(). That second step concerns the first two
            // techniques; for the others the tick alone is stored.
            connect(b, &QCheckBox::toggled, this, [this, t, i](bool v) {
                modele.panneaux[size_t(t)].aspects[i].coche = v;
            });
            connect(b, &QCheckBox::clicked, this, [this, t, i](bool v) {
                if (t <= 2) {
                    modele.CliquerAspect(t, int16_t(i), v);
                    Rafraichir();
                }
            });
            c.aspects.push_back(b);
        }
        colonneAspects->addWidget(cadre);
    }

    auto* droite = new QVBoxLayout;
    // Events.
    if (p.evenementsOfferts && !p.evenements.empty()) {
        auto* cadre = new QGroupBox(AvecDeuxPoints(2547), c.page);
        auto* ge = new QVBoxLayout(cadre);
        // Rows closer than the style's: with the times below, this column sets the dialog's
        // height, which a 768-pixel screen holds in every language only so.
        ge->setSpacing(2);
        for (size_t i = 0; i < p.evenements.size(); ++i) {
            auto* b = new QCheckBox(p.evenements[i].legende, cadre);
            // A hidden event still gets its box, so that position i means the same event in the
            // controls and in the model.
            b->setVisible(p.evenements[i].visible);
            ge->addWidget(b);
            connect(b, &QCheckBox::toggled, this, [this, t, i](bool v) {
                modele.panneaux[size_t(t)].evenements[i].coche = v;
            });
            c.evenements.push_back(b);
        }
        droite->addWidget(cadre);
    }
    // Times: duration, sort, orbs.
    auto* temps = new QGroupBox(c.page);
    auto* gt = new QVBoxLayout(temps);
    gt->setSpacing(2);
    if (p.dureeOfferte) {
        auto* eti = new QLabel(Texte(p.jours ? 4216 : 2552), temps);
        gt->addWidget(eti);
        // With a unit slot the user chooses between months and days; without one, the unit is
        // fixed and a further label is put below the box.
        if (p.slotUnite != 0) {
            auto* unites = new QHBoxLayout;
            c.OptDurMois = new QRadioButton(Texte(1820), temps);
            c.OptDurJours = new QRadioButton(Texte(1708), temps);
            unites->addWidget(c.OptDurMois);
            unites->addWidget(c.OptDurJours);
            gt->addLayout(unites);
            // One connection is enough: the two buttons exclude each other, so the days button is
            // toggled whichever of them is chosen. The label above the duration follows the unit.
            connect(c.OptDurJours, &QRadioButton::toggled, this, [this, t, eti](bool v) {
                modele.panneaux[size_t(t)].jours = v;
                eti->setText(Texte(v ? 4216 : 2552));
            });
        }
        c.TxtDur = new QLineEdit(temps);
        c.TxtDur->setObjectName(QStringLiteral("TxtDur(%1)").arg(t));
        c.TxtDur->setValidator(new QIntValidator(-32768, DAT1::kDureeMaxi, c.TxtDur));
        connect(c.TxtDur, &QLineEdit::textChanged, this, [this, t](const QString& v) {
            modele.panneaux[size_t(t)].duree = v;
        });
        gt->addWidget(c.TxtDur);
        if (p.slotUnite == 0) gt->addWidget(new QLabel(Texte(2526), temps));
    }
    if (p.triOffert) {
        c.CasTri = new QCheckBox(Texte(1833), temps);
        connect(c.CasTri, &QCheckBox::toggled, this, [this, t](bool v) { modele.panneaux[size_t(t)].tri = v; });
        gt->addWidget(c.CasTri);
    }
    if (p.orbesOfferts) {
        const int32_t textes[3] = {5237, 2525, 4864};
        // The months and days buttons have the same parent and rely on Qt's automatic exclusion.
        // The button group keeps the three orb buttons apart, so a choice in one set does not
        // clear the other. The ids 0 to 2 are the orb kinds passed to the model.
        auto* groupe = new QButtonGroup(temps);
        for (int k = 0; k < 3; ++k) {
            c.ChxTypOrb[size_t(k)] = new QRadioButton(Texte(textes[k]), temps);
            groupe->addButton(c.ChxTypOrb[size_t(k)], k);
            gt->addWidget(c.ChxTypOrb[size_t(k)]);
        }
        // Hidden when exact dates are not offered, but still created, so that the third button
        // keeps id 2.
        c.ChxTypOrb[1]->setVisible(p.datesExactesOffertes);
        connect(groupe, &QButtonGroup::idClicked, this, [this, t](int k) {
            modele.ChoisirGenreOrbe(t, int16_t(k));
            Rafraichir();
        });
        gt->addWidget(new QLabel(Texte(5318), temps));
        auto* ligne = new QHBoxLayout;
        ligne->addWidget(new QLabel(AvecDeuxPoints(2528), temps));
        c.TxtOrb = new QLineEdit(temps);
        c.TxtOrb->setObjectName(QStringLiteral("TxtOrb(%1)").arg(t));
        c.TxtOrb->setValidator(new QIntValidator(-DAT1::kCoefficientMaxi, DAT1::kCoefficientMaxi, c.TxtOrb));
        c.TxtOrb->setMaximumWidth(80);
        connect(c.TxtOrb, &QLineEdit::textChanged, this, [this, t](const QString& v) {
            modele.panneaux[size_t(t)].coefficient = v;
            // The rule shown below the box is worked out again at each keystroke. Its label is
            // created after this connection is made, hence the test of the pointer.
            if (EtiquetteRepliee* r = panneaux[size_t(t)].EtiRegleOrbe) r->DefinirTexte(modele.RegleOrbe(int16_t(t)));
        });
        ligne->addWidget(c.TxtOrb);
        gt->addLayout(ligne);
        c.EtiRegleOrbe = new EtiquetteRepliee(temps);
        c.EtiRegleOrbe->setObjectName(QStringLiteral("EtiRegleOrbe(%1)").arg(t));
        gt->addWidget(c.EtiRegleOrbe);
    }
    // The frame is already a child of the page. Left empty and outside any layout, it would still
    // be shown with the page, so it is deleted when nothing was put in it.
    if (p.dureeOfferte || p.triOffert || p.orbesOfferts) droite->addWidget(temps);
    else delete temps;
    // Stellium orbs.
    if (p.amasOfferts) {
        auto* cadre = new QGroupBox(AvecDeuxPoints(3434), c.page);
        auto* g = new QGridLayout(cadre);
        // Accepts an optional minus, up to three digits, then a point or comma with at most one
        // decimal: "12,5" passes and "12,55" does not. An empty box passes too, so it can be
        // cleared before a new value is typed.
        const QRegularExpression forme(QStringLiteral("^-?\\d{0,3}([.,]\\d{0,1})?$"));
        c.TxtOrbAmas = new QLineEdit(cadre);
        c.TxtOrbAmas->setObjectName(QStringLiteral("TxtOrbAmas(1)"));
        c.TxtOrbAmasDecli = new QLineEdit(cadre);
        c.TxtOrbAmasDecli->setObjectName(QStringLiteral("TxtOrbAmasDecli(1)"));
        for (QLineEdit* e : {c.TxtOrbAmas, c.TxtOrbAmasDecli}) {
            e->setValidator(new QRegularExpressionValidator(forme, e));
            e->setMaximumWidth(80);
        }
        // The pattern limits the form of the text and BornerAmas() its size, with a separate
        // maximum for longitude and for declination.
        BornerAmas(c.TxtOrbAmas, DAT1::kAmasLongitudeMaxi);
        BornerAmas(c.TxtOrbAmasDecli, DAT1::kAmasDeclinaisonMaxi);
        // These two handlers, like the object names above, are tied to panel 1 and do not use t,
        // so the stellium orbs must be offered on that panel alone.
        connect(c.TxtOrbAmas, &QLineEdit::textChanged, this, [this](const QString& v) {
            modele.panneaux[1].amasLongitude = v;
        });
        connect(c.TxtOrbAmasDecli, &QLineEdit::textChanged, this, [this](const QString& v) {
            modele.panneaux[1].amasDeclinaison = v;
        });
        g->addWidget(new QLabel(Texte(3449), cadre), 0, 0);
        g->addWidget(c.TxtOrbAmas, 0, 1);
        g->addWidget(new QLabel(Texte(3409), cadre), 1, 0);
        g->addWidget(c.TxtOrbAmasDecli, 1, 1);
        colonneAspects->addWidget(cadre);
    }
    colonneAspects->addStretch();
    // Primary directions.
    QGroupBox* directions = nullptr;
    if (t == 4) {
        // Fills one frame with radio buttons and stores their pointers in the array given. A
        // button's position is its id and the value handed to choisir, so the order of the
        // captions matters, and there must not be more captions than places in the array. The
        // action is copied into the handler, since it runs long after this function has ended.
        auto groupe = [this](QGroupBox* cadre, auto& boutons, const QStringList& legendes,
                             std::function<void(int)> choisir) {
            auto* l = new QVBoxLayout(cadre);
            auto* g = new QButtonGroup(cadre);
            int k = 0;
            for (const QString& s : legendes) {
                boutons[size_t(k)] = new QRadioButton(s, cadre);
                g->addButton(boutons[size_t(k)], k);
                l->addWidget(boutons[size_t(k)]);
                ++k;
            }
            connect(g, &QButtonGroup::idClicked, this, [this, choisir](int i) {
                choisir(i);
                Rafraichir();
            });
        };
        // The method's frame stands in a column of its own, its choices in three columns (the senses,
        // the house systems and the zodiac or the world above each other), so that the panel is no
        // taller than its points.
        auto* cadreDir = new QGroupBox(AvecDeuxPoints(1500), c.page);
        auto* ld = new QGridLayout(cadreDir);
        auto* sens = new QGroupBox(cadreDir);
        // The directions in the zodiac or in the world of command 524 take the places of the senses.
        const QStringList sensTextes =
            modele.commandeCarte == 524
                ? QStringList{QStringLiteral("-a- ") + Texte(4640), QStringLiteral("-b- ") + Texte(4641),
                              QStringLiteral("-a- && -b-")}
                : QStringList{Texte(2537), Texte(2538), Texte(2537) + QStringLiteral(" + ") + Texte(2538)};
        // The sense goes through the model's own method, while the groups below write their field
        // directly. The doubled ampersand in the last caption is shown as a single one, because Qt
        // uses one ampersand to mark a shortcut.
        groupe(sens, Conv, sensTextes, [this](int i) { modele.ChoisirSens(int16_t(i)); });
        auto* methode = new QGroupBox(cadreDir);
        groupe(methode, ChxDir1M, {Texte(1417), Texte(1418), Texte(1419)},
               [this](int i) { modele.methode = int16_t(i); });
        auto* zm = new QGroupBox(cadreDir);
        groupe(zm, MondZod, {Texte(2539), Texte(2540)}, [this](int i) { modele.mondZod = int16_t(i); });
        auto* lat = new QGroupBox(AvecDeuxPoints(4065), cadreDir);
        groupe(lat, ChxLat,
               {Texte(4064), Texte(2536), Texte(1385) + u'2', Texte(1523), Texte(1385) + u'1',
                QStringLiteral("Bianchini")},
               [this](int i) { modele.latitude = int16_t(i); });
        auto* cle = new QGroupBox(AvecDeuxPoints(2531), cadreDir);
        // The order gives the value kept in modele.cle. The seventh caption, index 6, is the
        // symbolic key that receives the double click below, so a caption inserted before it would
        // move both.
        groupe(cle, ChxDir1C,
               {Texte(2532), Texte(2533), Texte(2534), Texte(2535), Texte(4214), Texte(4396), Texte(5373)},
               [this](int i) { modele.cle = int16_t(i); });
        ld->addWidget(sens, 0, 0);
        ld->addWidget(methode, 1, 0);
        ld->addWidget(zm, 2, 0);
        // Spans the three rows of the first column. Row 3 holds nothing and takes the spare
        // height, which keeps the three frames on the left close together.
        ld->addWidget(lat, 0, 1, 3, 1, Qt::AlignTop);
        ld->addWidget(cle, 0, 2, 3, 1, Qt::AlignTop);
        ld->setRowStretch(3, 1);
        // A double click on the symbolic key opens the rate of the symbolic directions.
        ChxDir1C[6]->installEventFilter(new DoubleClic(ChxDir1C[6], [this] { DirSymb::Afficher(this); }));
        // The unused frames are hidden, not removed, so Rafraichir() can still set their buttons.
        if (modele.commandeCarte == 524)
            for (QGroupBox* g : {methode, zm, lat, cle}) g->hide();
        directions = cadreDir;
    }
    // The rate of the symbolic directions.
    if (t == 5 && modele.commandeCarte == 121) {
        auto* cadre = new QGroupBox(AvecDeuxPoints(4765), c.page);
        auto* lv = new QVBoxLayout(cadre);
        auto* CmdVit = new QPushButton(GestionOptions::LibelleVitesseSymbolique().legende, cadre);
        CmdVit->setObjectName(QStringLiteral("CmdVit"));
        lv->addWidget(CmdVit);
        // The caption shows the current rate, so it is read again once the dialog has closed.
        connect(CmdVit, &QPushButton::clicked, this, [this, CmdVit] {
            DirSymb::Afficher(this);
            CmdVit->setText(GestionOptions::LibelleVitesseSymbolique().legende);
        });
        droite->addWidget(cadre);
    }
    if (t <= 2) {
        // The days a line of results stands for (risings and settings, multiple search).
        c.Eti1 = new QLabel(c.page);
        c.Eti1->setObjectName(QStringLiteral("Eti1(%1)").arg(t));
        // Starts hidden: Rafraichir() shows it when the model has a text for it.
        c.Eti1->setVisible(false);
        droite->addWidget(c.Eti1);
        c.EtiComment = new QLabel(c.page);
        c.EtiComment->setWordWrap(true);
        droite->addWidget(c.EtiComment);
    }
    droite->addStretch();
    grille->addLayout(droite);
    // Added after the other columns, so the method frame stands at the far right although it was
    // built earlier.
    if (directions) grille->addWidget(directions, 0, Qt::AlignTop);
    return c.page;
}

QWidget* frmOpt5::PageNatals()
{
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    auto* cadre = new QGroupBox(modele.LegendePointsNatal(), page);
    // Kept so that the level-3 box, which is outside the tabs, can change this title.
    CadPlaNat = cadre;
    auto* g = new QGridLayout(cadre);
    int debut = 0;
    if (modele.avecOrbeOffert) {
        ChkAvecOrbe = new QCheckBox(Texte(1381), cadre);
        connect(ChkAvecOrbe, &QCheckBox::toggled, this, [this](bool v) { modele.avecOrbe = v; });
        g->addWidget(ChkAvecOrbe, 0, 0);
        // The optional orb box takes row 0 of the grid, which moves the points down by one row.
        debut = 1;
    }
    const int n = int(modele.natals.size());
    // Number of rows that fits the points in four columns at most: 14 points give 13 / 4 + 1 = 4
    // rows, and the last one, index 13, goes to row 1 of column 3. With no points the result is 1.
    const int u = std::max(1, (n - 1) / 4 + 1);
    for (int i = 0; i < n; ++i) {
        auto* b = new QCheckBox(modele.natals[size_t(i)].legende, cadre);
        b->setObjectName(QStringLiteral("ChkPla(%1)").arg(i));
        g->addWidget(b, debut + i % u, i / u);
        connect(b, &QCheckBox::clicked, this, [this, i](bool v) {
            // Shift must be the only modifier held: the comparison is exact, so Ctrl with Shift
            // counts as a plain click. It is read here because the signal carries only the new
            // state.
            const bool maj = QApplication::keyboardModifiers() == Qt::ShiftModifier;
            modele.CliquerNatal(int16_t(i), v, maj);
            Rafraichir();
        });
        ChkPla.push_back(b);
    }
    l->addWidget(cadre);
    l->addStretch();
    return page;
}

QWidget* frmOpt5::PagePresentation()
{
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    CadPres = new QGroupBox(Texte(2343) + SuffixeLibelle, page);
    auto* lp = new QVBoxLayout(CadPres);
    auto* groupe = new QButtonGroup(CadPres);
    const int32_t textes[5] = {3569, 3570, 3571, 3572, 4613};
    for (int k = 0; k < 5; ++k) {
        ChxPres[size_t(k)] = new QRadioButton(Texte(textes[k]), CadPres);
        // Presentations that are not offered keep a hidden button, so the ids still match the
        // positions in kCodesPresentation.
        ChxPres[size_t(k)]->setVisible(modele.presentations[size_t(k)]);
        groupe->addButton(ChxPres[size_t(k)], k);
        lp->addWidget(ChxPres[size_t(k)]);
    }
    connect(groupe, &QButtonGroup::idClicked, this, [this](int k) {
        // The button's id is a position, not the code itself. The table turns it into the code the
        // model stores, and Rafraichir() searches the same table to go the other way.
        modele.presentation = DialogueDates::kCodesPresentation[size_t(k)];
        Rafraichir();
    });
    l->addWidget(CadPres);
    // Describes one box: its caption, whether it is offered, the model field it edits and the
    // condition that enables it. The pointer to member lets a single loop serve every box; a new
    // box needs just one more row.
    struct Case {
        int32_t texte;
        bool offerte;
        bool DialogueDates::Modele::*valeur;
        ActivationCase activation;
    };
    const Case cases[] = {
        {4919, true, &DialogueDates::Modele::jourSemaine, ActivationCase::Listes},
        {4920, true, &DialogueDates::Modele::numeroMois, ActivationCase::NumeroMois},
        {5310, true, &DialogueDates::Modele::gaucheDroite, ActivationCase::Listes},
        {4990, modele.positionsOffertes, &DialogueDates::Modele::positions, ActivationCase::Listes},
        {4803, modele.aspectsNatalsOfferts, &DialogueDates::Modele::aspectsNatals, ActivationCase::Listes},
        {5118, modele.ageOffert, &DialogueDates::Modele::age, ActivationCase::Listes},
        {5119, modele.maison1Offerte, &DialogueDates::Modele::maison1, ActivationCase::Listes},
        {5120, modele.maison2Offerte, &DialogueDates::Modele::maison2, ActivationCase::Listes}};
    for (const Case& c : cases) {
        if (!c.offerte) continue;
        auto* b = new QCheckBox(Texte(c.texte), page);
        // Set here because Rafraichir() does not touch these ticks, only whether the boxes are
        // enabled.
        b->setChecked(modele.*(c.valeur));
        // Copied out of the table, which is local to this function and gone by the time the
        // handler runs.
        auto membre = c.valeur;
        connect(b, &QCheckBox::toggled, this, [this, membre](bool v) { modele.*membre = v; });
        l->addWidget(b);
        CasesPresentation.push_back({b, c.activation});
    }
    l->addStretch();
    return page;
}

void frmOpt5::ConstruireMenus()
{
    // The other pages of the options loop, this one's entry disabled, a page not registered too.
    MenOpt1 = Menus->addMenu(GestionOptions::LegendeMenuOptions());
    MenOpt1->setObjectName(QStringLiteral("MenOpt1"));
    // A page chosen here goes through MenOpt_Click() to Valider(), so this page must be accepted
    // and stored before the other one opens.
    GestionOptionsFenetres::RemplirMenuOptions(MenOpt1, 263, [this](int16_t commande) { MenOpt_Click(commande); });
    QMenu* points = Menus->addMenu(Texte(1850));
    menPla1 = points;
    const int32_t textesPoints[3] = {4611, 4612, 5309};
    for (int k = 0; k < 3; ++k) {
        if (k == 2 && !modele.significateursOfferts) continue;
        // The first entry ticks the points and the second clears them. The panel is asked for when
        // the entry is used, so the choice applies to the tab shown at that moment.
        connect(points->addAction(Texte(textesPoints[k])), &QAction::triggered, this, [this, k] {
            if (k == 2) modele.SignificateursHylegiaux();
            else modele.ChoisirTousPoints(modele.PanneauCourant(), k == 0);
            Rafraichir();
        });
    }
    // Without this menu menAspect1 is not set, which is why AfficherMenus() tests it.
    if (!modele.reglage.levers) {
        QMenu* aspects = Menus->addMenu(Texte(1281));
        menAspect1 = aspects;
        for (int16_t k = 0; k <= 5; ++k) {
            QStringList noms;
            const QString liste = modele.ListeAspectsMenu(k);
            // The list holds two-character codes with one separator between them: in "01 05 09"
            // the codes start at 0, 3 and 6. The last one needs no separator after it, since the
            // test asks for two characters.
            for (int i = 0; i + 2 <= liste.size(); i += 3) {
                // TexteAspect() is not given the aspect as an argument, so the shared current
                // aspect is set before each call.
                AspectCourant = int16_t(liste.mid(i, 2).toInt());
                int16_t drapeaux = 33;
                const QString nom = GestionOptions::TexteAspect(drapeaux).Texte.left(6).trimmed();
                if (!nom.isEmpty()) noms << nom;
            }
            // A preset whose aspects have no name gets no entry. The others keep their own number
            // k, whatever their place in the menu.
            if (noms.isEmpty()) continue;
            connect(aspects->addAction(noms.join(u',')), &QAction::triggered, this, [this, k] {
                modele.ChoisirAspects(modele.PanneauCourant(), k);
                Rafraichir();
            });
        }
        aspects->addSeparator();
        connect(aspects->addAction(Texte(4877)), &QAction::triggered, this, [this] {
            // Entry 7 is outside the numbers 0 to 5 of the loop above and has a fixed caption
            // instead of a list of names.
            modele.ChoisirAspects(modele.PanneauCourant(), 7);
            Rafraichir();
        });
    }
    if (modele.presetsOfferts) {
        QMenu* auteurs = Menus->addMenu(Texte(2557));
        std::vector<std::pair<int16_t, QString>> items{{0, Texte(2558)}, {1, Texte(2559)}};
        // The numbers are the model's preset codes, not menu positions: this entry comes third but
        // carries code 3.
        if (CodeDemarrage == 138) items.push_back({3, QStringLiteral("Placide ") + Texte(4214)});
        for (const auto& [k, legende] : items) {
            // A plain copy for the handler to capture, as lambdas could not capture structured
            // bindings before C++20.
            const int16_t item = k;
            connect(auteurs->addAction(legende), &QAction::triggered, this, [this, item] {
                modele.PresetPrimaires(item);
                Rafraichir();
            });
        }
    }
    // The fixed orbs of the points shown in the panels.
    QMenu* orbes = Menus->addMenu(Texte(3529));
    connect(orbes->addAction(Texte(4865)), &QAction::triggered, this, [this] {
        // Gathers the points of the five panels without repeats, in the order first met: panels
        // holding 1, 2 and then 2, 3 give 1, 2, 3.
        std::vector<int16_t> codes;
        for (int16_t t = 1; t <= 5; ++t)
            for (const DialogueDates::CasePoint& b : modele.panneaux[size_t(t)].points)
                if (std::find(codes.begin(), codes.end(), b.code) == codes.end()) codes.push_back(b.code);
        // The flag is shared between dialogs. It is put back afterwards so that the way the orbs
        // window was closed does not count as the outcome of this one.
        const bool annule = DialogueAnnule;
        AspFigures::Afficher(false, codes, this);
        DialogueAnnule = annule;
    });
    if (modele.methodeTertiaireOfferte) {
        QMenu* methode = Menus->addMenu(Texte(1500));
        // The group makes the two entries exclude each other. Their check marks are set once here
        // and then by Qt, so Rafraichir() has nothing to do for them.
        auto* groupe = new QActionGroup(methode);
        for (int16_t k = 0; k < 2; ++k) {
            QAction* a = methode->addAction(Texte(k == 0 ? 3365 : 3366));
            a->setCheckable(true);
            a->setChecked(modele.methodeTertiaire == k);
            groupe->addAction(a);
            connect(a, &QAction::triggered, this, [this, k] { modele.methodeTertiaire = k; });
        }
    }
}

// The menus of the points and of the aspects, where the current tab has such boxes.
void frmOpt5::AfficherMenus()
{
    // A menu is shown or hidden through its action in the bar. The answer depends on the current
    // tab, so this is called again at each tab change.
    if (menPla1) menPla1->menuAction()->setVisible(modele.MenuPointsOffert());
    if (menAspect1) menAspect1->menuAction()->setVisible(modele.MenuAspectsOffert());
}

// Copies the model into the controls, without raising their handlers.
void frmOpt5::Rafraichir()
{
    for (int16_t t = 1; t <= 5; ++t) {
        const DialogueDates::Panneau& p = modele.panneaux[size_t(t)];
        ControlesPanneau& c = panneaux[size_t(t)];
        // A technique with no tab has no controls to fill.
        if (!c.page) continue;
        for (size_t i = 0; i < c.points.size() && i < p.points.size(); ++i) {
            // The blockers matter most for the aspects and events below, whose toggled handlers
            // would write into the model while it is being copied.
            const QSignalBlocker b(c.points[i]);
            c.points[i]->setChecked(p.points[i].coche);
        }
        for (size_t i = 0; i < c.aspects.size() && i < p.aspects.size(); ++i) {
            const QSignalBlocker b(c.aspects[i]);
            c.aspects[i]->setChecked(p.aspects[i].coche);
        }
        for (size_t i = 0; i < c.evenements.size() && i < p.evenements.size(); ++i) {
            const QSignalBlocker b(c.evenements[i]);
            c.evenements[i]->setChecked(p.evenements[i].coche);
        }
        // Text is replaced only where it differs, because setText() moves the cursor to the end
        // and would disturb someone typing in the box.
        if (c.TxtDur && c.TxtDur->text() != p.duree) c.TxtDur->setText(p.duree);
        if (c.OptDurJours) {
            // Not blocked: the toggled handler must run to change the label of the duration, and
            // it gives the model the value it already has. Both calls are needed, since Qt refuses
            // to uncheck the chosen button of an exclusive pair; months is reached by checking its
            // own button.
            c.OptDurJours->setChecked(p.jours);
            c.OptDurMois->setChecked(!p.jours);
        }
        if (c.CasTri) c.CasTri->setChecked(p.tri);
        if (c.ChxTypOrb[0]) {
            const QSignalBlocker b0(c.ChxTypOrb[0]), b1(c.ChxTypOrb[1]), b2(c.ChxTypOrb[2]);
            // A kind outside the three buttons is brought to the nearest one, so 5 selects the
            // last and -1 the first. The coefficient can be edited for kind 0 alone.
            c.ChxTypOrb[size_t(std::clamp<int16_t>(p.genreOrbe, 0, 2))]->setChecked(true);
            c.ChxTypOrb[1]->setEnabled(p.datesExactesActives);
            c.TxtOrb->setEnabled(p.genreOrbe == 0);
            if (c.TxtOrb->text() != p.coefficient) c.TxtOrb->setText(p.coefficient);
            if (c.EtiRegleOrbe) c.EtiRegleOrbe->DefinirTexte(modele.RegleOrbe(int16_t(t)));
        }
        if (c.TxtOrbAmas) c.TxtOrbAmas->setEnabled(p.amasLongitudeActif);
        if (c.TxtOrbAmasDecli) c.TxtOrbAmasDecli->setEnabled(p.amasDeclinaisonActif);
        if (c.TxtOrbAmas && c.TxtOrbAmas->text() != p.amasLongitude) c.TxtOrbAmas->setText(p.amasLongitude);
        if (c.TxtOrbAmasDecli && c.TxtOrbAmasDecli->text() != p.amasDeclinaison)
            c.TxtOrbAmasDecli->setText(p.amasDeclinaison);
        if (c.EtiComment) c.EtiComment->setText(p.commentaire);
        if (c.Eti1) {
            c.Eti1->setText(p.pasParLigne);
            c.Eti1->setVisible(!p.pasParLigne.isEmpty());
        }
    }
    for (size_t i = 0; i < ChkPla.size() && i < modele.natals.size(); ++i) {
        const QSignalBlocker b(ChkPla[i]);
        ChkPla[i]->setChecked(modele.natals[i].coche);
        ChkPla[i]->setEnabled(modele.natals[i].actif);
        ChkPla[i]->setVisible(modele.natals[i].visible);
    }
    if (ChkAvecOrbe) ChkAvecOrbe->setChecked(modele.avecOrbe);
    // An empty first place means the group was not built, as when there is no primary directions
    // tab. A value outside the array leaves the buttons as they are.
    auto choisir = [](auto& boutons, int16_t i) {
        if (!boutons[0]) return;
        if (i >= 0 && size_t(i) < boutons.size()) boutons[size_t(i)]->setChecked(true);
    };
    choisir(Conv, modele.sens);
    choisir(ChxDir1M, modele.methode);
    choisir(MondZod, modele.mondZod);
    choisir(ChxLat, modele.latitude);
    choisir(ChxDir1C, modele.cle);
    // The latitude carried over needs the zodiacal directions beyond its first two choices.
    if (ChxLat[0])
        for (size_t k = 2; k < ChxLat.size(); ++k) ChxLat[k]->setEnabled(modele.mondZod == 0);
    if (CadPres) {
        CadPres->setVisible(modele.presentationVisible);
        // Looks for the button whose code is the stored one. If no code matches, the selection
        // does not change.
        for (size_t k = 0; k < ChxPres.size(); ++k)
            if (DialogueDates::kCodesPresentation[k] == modele.presentation) ChxPres[k]->setChecked(true);
        ChxPres[1]->setEnabled(modele.listeDeuxDatesActive);
    }
    // Three cases: always enabled, enabled with the lists, or following the model's rule for the
    // month number. The ticks themselves are kept when a box is disabled.
    for (const auto& [b, activation] : CasesPresentation)
        b->setEnabled(activation == ActivationCase::Toujours ||
                      (activation == ActivationCase::Listes ? modele.CasesListesActives() : modele.NumeroMoisActif()));
}

// Turns the field name given by a refusal into the control to show. The object names set while
// building must therefore match the names the model uses.
QWidget* frmOpt5::ControleNomme(const QString& nom) const
{
    if (nom == QStringLiteral("TxtDat")) return TxtDat;
    if (nom == QStringLiteral("TxtDur(0)")) return TxtDur0;
    for (int16_t t = 1; t <= 5; ++t) {
        const ControlesPanneau& c = panneaux[size_t(t)];
        for (QWidget* w : std::initializer_list<QWidget*>{c.TxtDur, c.TxtOrb, c.TxtOrbAmas, c.TxtOrbAmasDecli})
            if (w && w->objectName() == nom) return w;
        // P1 and PP mean the points of panels 1 and 2 as a whole, so the first box stands for
        // them, or the page itself when the panel has no points.
        if ((nom == QStringLiteral("P1") && t == 1) || (nom == QStringLiteral("PP") && t == 2))
            return c.points.empty() ? c.page : static_cast<QWidget*>(c.points.front());
    }
    // An unknown name gives null, and Valider() then leaves the current tab as it is.
    return nullptr;
}

void frmOpt5::CmdOP_Click(int index)
{
    if (index != 0) {
        reject();
        return;
    }
    // -1 means that no other options page is to follow.
    Valider(-1);
}

void frmOpt5::MenOpt_Click(int16_t commande) { Valider(commande); }

// Checks, stores, then closes, in that order. A refusal returns before anything is stored, so the
// dialog stays open with what was typed. The caller gives the command of the page to open next, or
// a negative number for none.
void frmOpt5::Valider(int16_t suivant)
{
    if (const auto refus = modele.Verifier()) {
        QWidget* w = ControleNomme(refus->champ);
        // Show the tab that holds the field.
        for (int i = 0; w && i < PicTab->count(); ++i)
            if (PicTab->widget(i)->isAncestorOf(w)) PicTab->setCurrentIndex(i);
        Refuser(w, refus->message, refus->titre);
        return;
    }
    modele.EnregistrerOptions();
    // The start date stored, or the slot's own when the text was no date.
    DialoguesDates::MontrerSlotPalette(1, 1);
    Accepter();
    // Passes the chosen page on to the options loop. After a plain OK the shared command is left
    // as it was.
    if (suivant >= 0) CommandeOptions = suivant;
}

void frmOpt5::CmdSaisie_Click()
{
    // The kind of entry and a cleared abandon flag are set before the entry window opens, because
    // they are shared state and not arguments of the call.
    NiveauxSaisie.TypeSaisie = 3;
    FlagAbandon = false;
    SaisieFenetres::SaisirDonnees(modele.commandePrecedente);
    DialoguesDates::MajPaletteCartes();
    // The date is read back from slot 1 with points as separators, however the entry ended. It
    // replaces what was typed in the box.
    modele.dateDebut = GestionOptions::DateTexteCarte(1, true, QStringLiteral("."), QString());
    TxtDat->setText(modele.dateDebut);
}

void frmOpt5::Installer()
{
    // Registers a function, not a window: each opening builds a new dialog, whose constructor
    // loads the model from the current settings. The result of exec() is not used here.
    GestionOptions::EnregistrerDialogue(QStringLiteral("frmOpt5"), [](const GestionOptions::ContexteDialogue& c) {
        frmOpt5 f(c);
        f.exec();
    });
}

/*
 * Presents the drawing options of a chart as one options page with tabs, a list of drawing types
 * and a list of orientations. The constructor builds the widgets, loads a PageGraphisme state into
 * them with Remplir(), and chooses the tabs. From then on a click on a drawing type runs
 * ChoisirType(), which applies that type's rules to what is visible or enabled and renews the
 * tabs. Ecrire() goes the other way: Lire() gathers a state from the widgets, and it is accepted
 * against m_reference, the state last read or written. Remplir() and Lire() mirror each other, so
 * a new option needs a line in both.
 */
#include "dialoguesoptions/forms/FrmOpt1.h"

#include "dialoguesoptions/forms/Fabrique.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "core/forms/DialoguesCommuns.h"
#include "dialoguesoptions/FondCarte.h"
#include "dialoguesoptions/forms/Fond.h"
#include "options/BoucleOptions.h"
#include "options/Onglets.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

using Ressources::Texte;

QString AvecSep(int32_t t) { return Texte(t) + SuffixeLibelle; }

using FabriqueOptions::Nomme;
using FabriqueOptions::Choix;

// Creates a check box named nom, adds it to the layout and returns it; the parent owns it.
QCheckBox* Case(QWidget* parent, QLayout* l, int32_t texte, const char* nom)
{
    auto* c = Nomme(new QCheckBox(Texte(texte), parent), QLatin1String(nom));
    l->addWidget(c);
    return c;
}

// A frame of option buttons, one a text; the buttons are exclusive but none need be chosen.
template <size_t N>
QGroupBox* Groupe(QWidget* parent, QLayout* l, const QString& titre, const char* nomCadre, const char* nom,
                  const std::array<int32_t, N>& textes, std::array<QRadioButton*, N>& boutons)
{
    auto* cadre = Nomme(new QGroupBox(titre, parent), QLatin1String(nomCadre));
    auto* lc = new QVBoxLayout(cadre);
    auto* g = new QButtonGroup(cadre);
    for (size_t i = 0; i < N; ++i) {
        // A text number of 0 leaves the caption empty, for buttons whose words are set later by
        // other code.
        boutons[i] = Nomme(new QRadioButton(textes[i] ? Texte(textes[i]) : QString(), cadre),
                           QStringLiteral("%1(%2)").arg(QLatin1String(nom)).arg(i));
        g->addButton(boutons[i], int(i));
        lc->addWidget(boutons[i]);
    }
    l->addWidget(cadre);
    return cadre;
}

// Checks nothing when the index has no button: with three buttons, 0 to 2 are accepted, while -1
// or 3 leaves the group untouched.
template <size_t N>
void Choisir(const std::array<QRadioButton*, N>& boutons, int16_t i)
{
    if (i >= 0 && size_t(i) < N) boutons[size_t(i)]->setChecked(true);
}

// The "#" target leads nowhere; it makes the label clickable so that it emits linkActivated. The
// caption is escaped because it is placed inside rich text.
QLabel* Lien(QWidget* parent, QLayout* l, const QString& nom)
{
    auto* lien =
        Nomme(new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(Texte(4913).toHtmlEscaped()), parent), nom);
    lien->setTextFormat(Qt::RichText);
    l->addWidget(lien);
    return lien;
}

}  // namespace

FrmOpt1::FrmOpt1(QWidget* parent) : PageOptions(259, 1, parent)
{
    setObjectName(QStringLiteral("frmOpt1"));
    setWindowTitle(Texte(2130));
    // The order matters: the widgets must exist before Remplir() sets them, the type must be
    // checked before TypeChoisi() picks the tabs, and FinChargement() comes last because
    // ChoisirType() leaves the tabs alone while the page is loading.
    Construire();
    m_reference = PageGraphisme::Ouvrir();
    Remplir(m_reference);
    // A link of the aspects-and-orbs page opens this page on its Aspects tab.
    if (ZoneCommandeOptions == 5) {
        // Storing the letter as the remembered tab has to happen before DefinirOnglets(). The
        // request is then cleared so that it serves for one opening.
        OptInt2[TABS::SlotMemoireOnglet(1)] = u'A';
        ZoneCommandeOptions = 0;
    }
    m_lettres = PageGraphisme::LettresOnglets(TypeChoisi());
    DefinirOnglets(m_lettres);
    FinChargement();
}

void FrmOpt1::Construire()
{
    // The tab pages on the left, the drawing type and the orientation under it on the right: one
    // above the other the page stood some 880 pixels high, past a 768-pixel screen.
    auto* colonnes = new QHBoxLayout;
    Contenu()->addLayout(colonnes);
    auto* pages = new QWidget(this);
    auto* lp = new QVBoxLayout(pages);
    lp->setContentsMargins(0, 0, 0, 0);
    colonnes->addWidget(pages, 1, Qt::AlignTop);
    std::vector<QWidget*> cadres;
    // Makes one tab page, records it in cadres for the width computed below, and returns its
    // layout; the callers get the page itself back through parentWidget().
    const auto cadre = [&](const char* nom) {
        auto* w = Nomme(new QWidget(pages), QLatin1String(nom));
        lp->addWidget(w);
        cadres.push_back(w);
        return new QVBoxLayout(w);
    };
    // Builds a size control: a label, a scroll bar and a text box. The number i ties them
    // together, and it is also the index in the state's tailles and the argument of the
    // PageGraphisme functions, so it does not depend on the order of the tabs.
    const auto barre = [this](QWidget* parent, QLayout* l, int i, int32_t texte) {
        auto* ligne = new QHBoxLayout;
        Et1[size_t(i)] = Nomme(new QLabel(AvecSep(texte), parent), QStringLiteral("Et1(%1)").arg(i));
        BH1[size_t(i)] = Nomme(new QScrollBar(Qt::Horizontal, parent), QStringLiteral("BH1(%1)").arg(i));
        TX1[size_t(i)] = Nomme(new QLineEdit(parent), QStringLiteral("TX1(%1)").arg(i));
        const PageGraphisme::Barre b = PageGraphisme::BarreTaille(i);
        // The range comes before any value is set, because a scroll bar clamps its value to the
        // range it has at that moment.
        BH1[size_t(i)]->setRange(b.minimum, b.maximum);
        BH1[size_t(i)]->setPageStep(10);
        TX1[size_t(i)]->setMaxLength(6);
        ligne->addWidget(Et1[size_t(i)]);
        ligne->addWidget(BH1[size_t(i)], 1);
        ligne->addWidget(TX1[size_t(i)]);
        // QLayout has no addLayout(), hence the cast; the layouts passed here all come from
        // cadre(), which makes QVBoxLayouts.
        static_cast<QBoxLayout*>(l)->addLayout(ligne);
        // The bar updates the box at each movement, but the box updates the bar only when editing
        // ends, so a half-typed number is not corrected under the user's fingers.
        connect(BH1[size_t(i)], &QScrollBar::valueChanged, this,
                [this, i](int v) { TX1[size_t(i)]->setText(QString::number(v)); });
        connect(TX1[size_t(i)], &QLineEdit::editingFinished, this, [this, i] { QuitterTaille(i); });
        TX1[size_t(i)]->installEventFilter(this);
    };

    // General.
    QVBoxLayout* l = cadre("CadGnl");
    QWidget* p = l->parentWidget();
    ChkDon = Case(p, l, 4782, "ChkDon");
    CasDbl = Case(p, l, 2031, "CasDbl");
    // The middle caption is left empty because it names the chosen picture; Remplir() and
    // ChoisirImage() write it.
    CadFond = Groupe<3>(p, l, AvecSep(4833), "CadFond", "ChxFond", {4834, 0, 4836}, ChxFond);
    {
        auto* lf = static_cast<QVBoxLayout*>(CadFond->layout());
        LibCoulFondCarte[0] = Lien(CadFond, lf, QStringLiteral("LibCoulFondCarte(0)"));
        CmdFond = Nomme(new QPushButton(Texte(4997), CadFond), QStringLiteral("CmdFond"));
        // The layout holds the three option buttons at 0 to 2 and the first link at 3, so
        // inserting at 3 puts the picture button between the options and that link.
        lf->insertWidget(3, CmdFond);
        LibCoulFondCarte[1] = Lien(CadFond, lf, QStringLiteral("LibCoulFondCarte(1)"));
        connect(CmdFond, &QPushButton::clicked, this, [this] { ChoisirImage(); });
        for (int k = 0; k < 2; ++k) {
            // The links are greyed when dialog 262 is not available; AllerCouleurs() makes the
            // same test before it leaves the page.
            LibCoulFondCarte[size_t(k)]->setEnabled(GestionOptions::DialogueDisponible(262));
            connect(LibCoulFondCarte[size_t(k)], &QLabel::linkActivated, this, [this] { AllerCouleurs(2); });
        }
    }
    CadSouris = Groupe<3>(p, l, Texte(4972), "CadSouris", "ChxSour", {4973, 4974, 4975}, ChxSour);
    CadBru = Groupe<2>(p, l, Texte(4060), "CadBru", "ChxBru", {4061, 4062}, ChxBru);
    ChkAge = Case(p, l, 5281, "ChkAge");
    l->addStretch();

    // Zodiac.
    l = cadre("CadZod");
    p = l->parentWidget();
    barre(p, l, 1, 2161);
    Cad41 = Groupe<3>(p, l, AvecSep(4226), "Cad41", "Chx41", {2160, 2159, 2158}, Chx41);
    CadZodSig = Groupe<3>(p, l, AvecSep(3480), "CadZodSig", "ChxZodSig", {1867, 3479, 3455}, ChxZodSig);
    CadCouronne = Groupe<5>(p, l, AvecSep(5366), "CadCouronne", "ChxCouronne", {3418, 3285, 3289, 0, 0}, ChxCouronne);
    // The last two captions are each one part of a longer text, which Groupe() cannot fetch by
    // number alone.
    ChxCouronne[3]->setText(Ressources::TextePartie(1253, 3));
    ChxCouronne[4]->setText(Ressources::TextePartie(1981, 3));
    l->addStretch();

    // Positions.
    l = cadre("CadPos");
    p = l->parentWidget();
    CasDeP = Case(p, l, 2173, "CasDeP");
    Cas12S = Case(p, l, 2175, "Cas12S");
    CasMnPla = Case(p, l, 2176, "CasMnPla");
    CasMnMai = Case(p, l, 2174, "CasMnMai");
    CadPrePos = Groupe<3>(p, l, Texte(5043), "CadPrePos", "ChxPrePos", {5044, 5045, 5046}, ChxPrePos);
    barre(p, l, 3, 2177);
    ChkInfoContext = Case(p, l, 5300, "ChkInfoContext");
    LibAucunChoix = Nomme(new QLabel(Texte(2178), p), QStringLiteral("LibAucunChoix"));
    l->addWidget(LibAucunChoix);
    // These use clicked, which a user's action emits but setChecked() does not, so
    // AppliquerPositions() can untick boxes without calling itself again.
    connect(Cas12S, &QCheckBox::clicked, this, [this] { AppliquerPositions(); });
    connect(CasDeP, &QCheckBox::clicked, this, [this] { AppliquerPositions(); });
    connect(CasMnPla, &QCheckBox::clicked, this, [this] { AppliquerPositions(); });
    l->addStretch();

    // Houses.
    l = cadre("CadMai");
    p = l->parentWidget();
    CasPte = Case(p, l, 2168, "CasPte");
    Chk69 = Case(p, l, 2162, "Chk69");
    CadMaiMCFC = Groupe<4>(p, l, Texte(2163), "CadMaiMCFC", "Chx35", {2167, 2166, 2165, 2164}, Chx35);
    CadMaiCour = Groupe<2>(p, l, Texte(4393), "CadMaiCour", "ChxMaiCour", {1967, 1538}, ChxMaiCour);
    CadMaiNum = Groupe<4>(p, l, Texte(2169), "CadMaiNum", "Chx71", {2170, 2171, 2172, 4592}, Chx71);
    // The fourth way of numbering is offered only under start code 169.
    Chx71[3]->setVisible(CodeDemarrage == 169);
    ChxHachurHoriz = Case(p, l, 3425, "ChxHachurHoriz");
    l->addStretch();

    // Planets.
    l = cadre("CadPla");
    p = l->parentWidget();
    barre(p, l, 2, 2156);
    Label1 = Nomme(new QLabel(AvecSep(2157), p), QStringLiteral("Label1"));
    l->addWidget(Label1);
    Cas34 = Case(p, l, 2154, "Cas34");
    Cas75 = Case(p, l, 2155, "Cas75");
    CadStation = Groupe<4>(p, l, Texte(5282), "CadStation", "ChxStation", {4556, 0, 0, 0}, ChxStation);
    {
        auto* ls = new QHBoxLayout;
        LibTxtStation = Nomme(new QLabel(AvecSep(4028), CadStation), QStringLiteral("LibTxtStation"));
        TxtStation = Nomme(new QLineEdit(CadStation), QStringLiteral("TxtStation"));
        ls->addWidget(LibTxtStation);
        ls->addWidget(TxtStation);
        static_cast<QVBoxLayout*>(CadStation->layout())->addLayout(ls);
        // The captions of the four buttons depend on the threshold and are rewritten at each
        // keystroke. textChanged also fires when Remplir() puts a new text in the box, which is
        // how the captions created empty get their first words.
        connect(TxtStation, &QLineEdit::textChanged, this, [this](const QString& t) {
            const auto legendes = PageGraphisme::LegendesStation(t);
            for (size_t k = 0; k < 4; ++k) ChxStation[k]->setText(legendes[k]);
        });
    }
    l->addStretch();

    // Aspects.
    l = cadre("CadAsp");
    p = l->parentWidget();
    barre(p, l, 0, 2151);
    ChkSymAsp = Case(p, l, 2148, "ChkSymAsp");
    Cas13 = Case(p, l, 2149, "Cas13");
    CasFxAsp = Case(p, l, 2150, "CasFxAsp");
    LibCoulFauxAsp = Lien(p, l, QStringLiteral("LibCoulFauxAsp"));
    LibCoulFauxAsp->setEnabled(GestionOptions::DialogueDisponible(262));
    // Target 1 for the aspects; the two background links send 2.
    connect(LibCoulFauxAsp, &QLabel::linkActivated, this, [this] { AllerCouleurs(1); });
    ChkAspFerme = Case(p, l, 4878, "ChkAspFerme");
    l->addStretch();

    // As wide as the widest tab page, so that the window keeps its width from tab to tab.
    int largeur = 0;
    for (QWidget* w : cadres) largeur = std::max(largeur, w->sizeHint().width());
    pages->setMinimumWidth(largeur);

    // The drawing type, and the orientation under it.
    auto* bas = new QVBoxLayout;
    colonnes->addLayout(bas);
    CadMethode = Nomme(new QGroupBox(AvecSep(2131).toUpper(), this), QStringLiteral("CadMethode"));
    // The selector names the frame by its object name, so the colour applies to the frame and is
    // not inherited as a rule by the widgets inside.
    CadMethode->setStyleSheet(QStringLiteral("QGroupBox#CadMethode { background-color: #FFFFC0; }"));
    auto* grille = new QGridLayout(CadMethode);
    auto* groupeTypes = new QButtonGroup(CadMethode);
    int choisi = 0;
    const std::vector<PageGraphisme::EntreeType> liste = PageGraphisme::ListeTypes(OptInt[29], &choisi);
    // The next free row of each of the two columns; e.colonne must therefore be 0 or 1.
    std::array<int, 2> lignes{0, 0};
    std::array<bool, 3> titres{};
    for (size_t j = 0; j < liste.size(); ++j) {
        const PageGraphisme::EntreeType& e = liste[j];
        const int c = e.colonne;
        // A group's title goes in just before its first entry, in that entry's column. If column 0
        // is empty, the title takes row 0, the first type row 1 and the next one row 2. A group
        // number outside 0 to 2 gets no title.
        if (e.groupe >= 0 && e.groupe <= 2 && !titres[size_t(e.groupe)]) {
            titres[size_t(e.groupe)] = true;
            auto* t = Nomme(new QLabel(PageGraphisme::TitreGroupe(e.groupe), CadMethode),
                            QStringLiteral("Eti29(%1)").arg(e.groupe));
            QFont f = t->font();
            f.setBold(true);
            t->setFont(f);
            t->setAlignment(Qt::AlignCenter);
            Eti29[size_t(e.groupe)] = t;
            grille->addWidget(t, lignes[size_t(c)]++, c);
        }
        auto* b = Nomme(new QRadioButton(e.nom, CadMethode), QStringLiteral("ChxMethode(%1)").arg(j));
        // The position in the list is not the type's code, so the code travels in the Tag
        // property, from which Remplir() and TypeChoisi() read it.
        b->setProperty("Tag", int(e.type));
        if (e.souligne) {
            QFont f = b->font();
            f.setUnderline(true);
            b->setFont(f);
        }
        groupeTypes->addButton(b, int(j));
        grille->addWidget(b, lignes[size_t(c)]++, c);
        ChxMethode.push_back(b);
        // Copied because the lambda outlives liste, which is local to this method; a captured
        // reference to e would dangle.
        const int16_t type = e.type;
        connect(b, &QRadioButton::clicked, this, [this, type] { ChoisirType(type); });
    }
    bas->addWidget(CadMethode);

    CadGauche = Nomme(new QGroupBox(AvecSep(4416).toUpper(), this), QStringLiteral("CadGauche"));
    auto* lg = new QVBoxLayout(CadGauche);
    // Pairs of orientation code and caption number. The codes skip 6, so the code cannot be worked
    // out from the position: the button at index 5 has code 7.
    static const std::array<std::pair<int16_t, int32_t>, 7> orientations{
        {{1, 2139}, {2, 2141}, {3, 2134}, {4, 2138}, {5, 4126}, {7, 5207}, {8, 5205}}};
    for (size_t k = 0; k < orientations.size(); ++k) {
        auto* b =
            Nomme(new QRadioButton(Texte(orientations[k].second), CadGauche), QStringLiteral("ChxGauche(%1)").arg(k));
        b->setProperty("Tag", int(orientations[k].first));
        if (k == 0) {
            QFont f = b->font();
            f.setUnderline(true);
            b->setFont(f);
        }
        lg->addWidget(b);
        ChxGauche.push_back(b);
    }
    lg->addStretch();
    bas->addWidget(CadGauche);
    bas->addStretch();
}

// Copies a state into the widgets. The simple values come first, since ChoisirType() and
// AppliquerPositions() at the end read some of the boxes to decide what is shown.
void FrmOpt1::Remplir(const PageGraphisme::Etat& e)
{
    for (QRadioButton* b : ChxMethode)
        if (b->property("Tag").toInt() == e.typeDessin) b->setChecked(true);
    for (QRadioButton* b : ChxGauche)
        if (b->property("Tag").toInt() == e.orientation) b->setChecked(true);
    ChkDon->setChecked(e.donneesAngles);
    CasDbl->setChecked(e.doublerTraits);
    Choisir(ChxFond, e.fond);
    ChxFond[1]->setText(Ressources::TexteParametres(4835, {QStringLiteral("|1"), FondCarte::Legende(e.imageFond)}));
    // The caption shows only a legend of the picture, so the path itself is kept on the button as
    // a property, where Lire() finds it.
    ChxFond[1]->setProperty("Chemin", e.imageFond);
    Choisir(ChxSour, e.souris);
    Choisir(ChxBru, e.cadran);
    ChkAge->setChecked(e.age);
    for (size_t i = 0; i < 4; ++i) {
        const int16_t v = PageGraphisme::ValeurBarreTaille(int(i), e.tailles[i]);
        BH1[i]->setValue(v);
        // Must follow setValue(): a bar that moves writes its own whole number into the box, and
        // this line puts the stored text back exactly as it was.
        TX1[i]->setText(e.tailles[i]);
    }
    Choisir(Chx41, e.graduation);
    Choisir(ChxZodSig, e.zodiaqueSideral);
    Choisir(ChxCouronne, e.couronne);
    CasDeP->setChecked(e.positionsPointes);
    Cas12S->setChecked(e.longitudes360);
    CasMnPla->setChecked(e.minutesPlanetes);
    CasMnMai->setChecked(e.minutesMaisons);
    Choisir(ChxPrePos, e.degresMinutes);
    ChkInfoContext->setChecked(e.infoContexte);
    CasPte->setChecked(e.triangles);
    Chk69->setChecked(e.abreviationsAngles);
    Choisir(Chx35, e.milieuCiel);
    Choisir(ChxMaiCour, e.maisonsSeparees);
    Choisir(Chx71, e.numerosMaisons);
    ChxHachurHoriz->setChecked(e.hachures);
    Cas34->setChecked(e.reduireConjonctions);
    Cas75->setChecked(e.reduireParticuliers);
    TxtStation->setText(e.seuilStation);
    Choisir(ChxStation, e.station);
    ChkSymAsp->setChecked(e.symbolesAspects);
    Cas13->setChecked(e.traverser);
    CasFxAsp->setChecked(e.fauxAspects);
    ChkAspFerme->setChecked(e.aspectsFermes);
    ChoisirType(e.typeDessin);
    // At opening the stored options decide a few of the rules once more.
    CadCouronne->setVisible(CodeDemarrage == 207 || e.typeDessin == 0);
    // This replaces the setting just made by ChoisirType(): at opening, the third choice is
    // enabled for drawing types 0 and 20 alone.
    ChxPrePos[2]->setEnabled(e.typeDessin == 0 || e.typeDessin == 20);
    // Comes last because it needs the visibility and the Tag that ChoisirType() has just set.
    AppliquerPositions();
}

// Gives the Tag of the checked type, or 0 when no button is checked.
int16_t FrmOpt1::TypeChoisi() const
{
    for (QRadioButton* b : ChxMethode)
        if (b->isChecked()) return int16_t(b->property("Tag").toInt());
    return 0;
}

PageGraphisme::Etat FrmOpt1::Lire() const
{
    PageGraphisme::Etat e;
    e.typeDessin = TypeChoisi();
    // Remains -1 when no orientation is checked, which keeps "no choice" apart from the real
    // codes, starting at 1.
    e.orientation = -1;
    for (QRadioButton* b : ChxGauche)
        if (b->isChecked()) e.orientation = int16_t(b->property("Tag").toInt());
    e.donneesAngles = ChkDon->isChecked();
    e.doublerTraits = CasDbl->isChecked();
    e.fond = Choix(ChxFond);
    e.imageFond = ChxFond[1]->property("Chemin").toString();
    // For the mouse and dial groups a negative index, meaning no button chosen, becomes 0; the
    // other groups keep what Choix() returns.
    e.souris = std::max<int16_t>(Choix(ChxSour), 0);
    e.cadran = std::max<int16_t>(Choix(ChxBru), 0);
    e.age = ChkAge->isChecked();
    // The sizes are read from the boxes and not from the bars, so the text is passed on as typed,
    // without being reduced to a bar position.
    for (size_t i = 0; i < 4; ++i) e.tailles[i] = TX1[i]->text();
    e.graduation = Choix(Chx41);
    e.zodiaqueSideral = Choix(ChxZodSig);
    e.couronne = Choix(ChxCouronne);
    e.positionsPointes = CasDeP->isChecked();
    e.longitudes360 = Cas12S->isChecked();
    e.minutesPlanetes = CasMnPla->isChecked();
    e.minutesMaisons = CasMnMai->isChecked();
    e.degresMinutes = Choix(ChxPrePos);
    e.infoContexte = ChkInfoContext->isChecked();
    e.triangles = CasPte->isChecked();
    e.abreviationsAngles = Chk69->isChecked();
    e.milieuCiel = Choix(Chx35);
    e.maisonsSeparees = Choix(ChxMaiCour);
    e.numerosMaisons = Choix(Chx71);
    e.hachures = ChxHachurHoriz->isChecked();
    e.reduireConjonctions = Cas34->isChecked();
    e.reduireParticuliers = Cas75->isChecked();
    e.station = Choix(ChxStation);
    e.seuilStation = TxtStation->text();
    e.symbolesAspects = ChkSymAsp->isChecked();
    e.traverser = Cas13->isChecked();
    e.fauxAspects = CasFxAsp->isChecked();
    e.aspectsFermes = ChkAspFerme->isChecked();
    return e;
}

// Applies the rules of drawing type t to the page. It runs while loading as well as on a click;
// hidden or disabled controls keep their values, so Lire() still reads them.
void FrmOpt1::ChoisirType(int16_t t)
{
    const PageGraphisme::Regles r = PageGraphisme::ReglesType(t);
    for (QRadioButton* b : ChxGauche) b->setEnabled(r.orientationActive);
    for (QWidget* w : {static_cast<QWidget*>(Et1[1]), static_cast<QWidget*>(BH1[1]), static_cast<QWidget*>(TX1[1])})
        w->setVisible(r.tailleZodiaque);
    Cad41->setEnabled(r.graduationActive);
    Cas12S->setVisible(r.cas12S);
    for (QWidget* w : {CasMnPla, CasDeP, CasMnMai}) w->setVisible(r.positions);
    for (QWidget* w : {static_cast<QWidget*>(Et1[3]), static_cast<QWidget*>(BH1[3]), static_cast<QWidget*>(TX1[3])})
        w->setVisible(r.tailleCaracteres);
    LibAucunChoix->setVisible(r.aucunChoix);
    CadZodSig->setVisible(r.zodiaqueSideral);
    CadBru->setVisible(r.cadran);
    CasPte->setVisible(r.triangles);
    Chk69->setVisible(r.abreviations);
    ChxHachurHoriz->setVisible(r.hachures);
    CadMaiMCFC->setVisible(r.milieuCiel);
    CadMaiNum->setVisible(r.numeros);
    CadMaiCour->setVisible(r.maisonsSeparees);
    Cas34->setVisible(r.conjonctions);
    CadStation->setVisible(r.station);
    Cas75->setVisible(r.particuliers);
    Label1->setVisible(r.particuliers);
    for (QWidget* w : {static_cast<QWidget*>(Et1[0]), static_cast<QWidget*>(BH1[0]), static_cast<QWidget*>(TX1[0])})
        w->setVisible(r.surfaceAspects);
    Cas13->setVisible(r.traverser);
    Cas13->setText(Texte(r.texteTraverser));
    CasFxAsp->setVisible(r.fauxAspects);
    // The permission is remembered on the frame because AppliquerPositions() must decide its
    // visibility again later without knowing the rules of the type.
    CadPrePos->setProperty("Tag", r.degresMinutesPermis ? QStringLiteral("1") : QString());
    CadPrePos->setVisible(r.degresMinutesPermis && CasMnPla->isChecked());
    ChxPrePos[2]->setEnabled(r.accolesActif);
    CadCouronne->setVisible(r.couronne);
    // While loading, the triangles box keeps the stored value and the constructor sets the tabs
    // itself.
    if (Chargement()) return;
    // Needs the letters of the previous type, so it has to run before m_lettres is replaced on the
    // next line.
    CasPte->setChecked(PageGraphisme::TrianglesApresChoix(t, m_lettres, CasPte->isChecked()));
    m_lettres = r.onglets;
    DefinirOnglets(m_lettres);
}

// Keeps the position boxes consistent. Choosing Cas12S unticks and disables both minutes boxes;
// removing it enables them again but does not restore their ticks. The minutes of the houses also
// require CasDeP.
void FrmOpt1::AppliquerPositions()
{
    if (Cas12S->isChecked()) {
        CasMnPla->setChecked(false);
        CasMnMai->setChecked(false);
    }
    CasMnPla->setEnabled(!Cas12S->isChecked());
    CasMnMai->setEnabled(!Cas12S->isChecked() && CasDeP->isChecked());
    // Three conditions must hold: the minutes are ticked, their box is not hidden, and the type
    // allows the choice. isVisibleTo() is used since isVisible() is false as long as the window
    // has not been shown.
    CadPrePos->setVisible(CasMnPla->isChecked() && CasMnPla->isVisibleTo(this) &&
                          CadPrePos->property("Tag").toString() == QLatin1String("1"));
}

// Brings the bar into line with the typed text when editing ends, by Enter or by loss of focus.
void FrmOpt1::QuitterTaille(int i)
{
    bool borne = false;
    const int16_t v = PageGraphisme::ValeurBarreTaille(i, TX1[size_t(i)]->text(), &borne);
    BH1[size_t(i)]->setValue(v);
    if (borne) {
        // Needed even though the bar normally fills the box: if the corrected value is the one the
        // bar already has, setValue() emits nothing and the refused text would stay on display.
        TX1[size_t(i)]->setText(QString::number(v));
        QApplication::beep();
    }
}

bool FrmOpt1::eventFilter(QObject* objet, QEvent* e)
{
    if (e->type() == QEvent::FocusIn)
        for (QLineEdit* t : TX1)
            if (objet == t) {
                // After the click that gave the focus, which would place the cursor instead.
                QTimer::singleShot(0, t, [t] {
                    // The focus may have moved on before the timer runs, hence the test. The
                    // selection covers the first three characters at most, so typing replaces
                    // them.
                    if (t->hasFocus()) t->setSelection(0, 3);
                });
                break;
            }
    // The event is passed on and not consumed, so the box still handles its focus as usual.
    return PageOptions::eventFilter(objet, e);
}

void FrmOpt1::ChoisirImage()
{
    const std::optional<QString> chemin = Fond::Choisir(this);
    if (!chemin) return;   // closed without a picture: the background stays as it was
    // Path, caption and choice change together, so that Lire() finds the new picture selected. The
    // options themselves wait for Ecrire().
    ChxFond[1]->setProperty("Chemin", *chemin);
    ChxFond[1]->setText(Ressources::TexteParametres(4835, {QStringLiteral("|1"), FondCarte::Legende(*chemin)}));
    ChxFond[1]->setChecked(true);
}

void FrmOpt1::AllerCouleurs(int16_t cible)
{
    // Tested before ZoneCommandeOptions is touched, so that no target is left behind for another
    // page when the dialog cannot open.
    if (!GestionOptions::DialogueDisponible(262)) return;
    // The target has to be in place before Accepter(262) leaves this page, since it travels in a
    // global variable and not as an argument.
    ZoneCommandeOptions = cible;
    Accepter(262);
}

// Passes the reference state and the new one together, then makes the new one the reference, so a
// second write is compared with what was last accepted and not with the state at opening.
void FrmOpt1::Ecrire()
{
    const PageGraphisme::Etat e = Lire();
    PageGraphisme::Accepter(m_reference, e);
    m_reference = e;
}

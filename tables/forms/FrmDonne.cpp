#include "tables/forms/FrmDonne.h"

#include "charts/GestFichiers.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/MenusContextuels.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "drawing/EtatTitres.h"
#include "drawing/ImpressionCarte.h"
#include "drawing/MenusOptionsCarte.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "tables/LectureCellules.h"
#include "techniques/MiPointsUraniens.h"
#include "texts/ModulesTexte.h"
#include "tables/forms/FenetresTableau.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

MesureTextes& Mesure()
{
    static MesureTextes m;
    return m;
}

int TwipsPixel()
{
    return TwipsParPixelX > 0 ? TwipsParPixelX : 15;
}

int Tw(int pixels)
{
    return pixels * TwipsPixel();
}

int Px(int twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPixel()));
}

// The grid's place in the window: 25 twips from the left; the head's lines and logo stand 50
// twips from the window's sides.
constexpr int kGaucheGrille = 25;
constexpr int kMargeEnTete = 50;

} // namespace

FrmDonne::FrmDonne(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmDonne"));
    // The labels, the logo and the grid are placed by the layout of the window (DisposerEnTete,
    // resizeEvent), in twips turned into pixels.
    for (size_t i = 0; i < LibData.size(); ++i) {
        LibData[i] = new QLabel(this);
        LibData[i]->setObjectName(QStringLiteral("LibData%1").arg(i));
        LibData[i]->setWordWrap(true);
        LibData[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        LibData[i]->setContentsMargins(0, 0, 0, 0);
        LibData[i]->hide();
        LibData[i]->installEventFilter(this);
    }
    // The program's emblem, character 128 of the second symbol font.
    ImgQorLogo = new QLabel(QString(QChar(char16_t(0xF080))), this);
    ImgQorLogo->setObjectName(QStringLiteral("ImgQorLogo"));
    QFont embleme(QStringLiteral("VelmorA"));
    embleme.setPointSize(20);
    ImgQorLogo->setFont(embleme);
    ImgQorLogo->setAlignment(Qt::AlignCenter);
    ImgQorLogo->setToolTip(Ressources::Texte(5360));
    ImgQorLogo->hide();
    ImgQorLogo->installEventFilter(this);
    Grid1 = new QTableView(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setModel(&m_modele);
    Grid1->verticalHeader()->hide();
    Grid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setWordWrap(false);
    Grid1->horizontalHeader()->setSectionsClickable(true);
    Grid1->horizontalHeader()->setHighlightSections(false);
    connect(Grid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { CliquerEntete(c); });
    Grid1->viewport()->installEventFilter(this);
    Grid1->installEventFilter(this);
}

namespace {

// Shift alone held, outside start code 259; or not held, under it.
bool GlisserLignes(Qt::KeyboardModifiers m)
{
    return (m == Qt::ShiftModifier) != (CodeDemarrage == 259);
}

} // namespace

bool FrmDonne::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == ImgQorLogo) {
        if (evenement->type() != QEvent::MouseButtonPress) return false;
        FenetresTableau::DefinirCourante(static_cast<int16_t>(Tag.toInt()));
        if (static_cast<QMouseEvent*>(evenement)->button() == Qt::RightButton) {
            // The menu's choice computes the table again: in this window.
            FenetresTableau::DefinirRecalculEnPlace(true);
            Visual::AfficherMenuLogoTableau();
            FenetresTableau::DefinirRecalculEnPlace(false);
        } else {
            CliquerLogo();
        }
        return true;
    }
    // A click on the heading lines clears the highlight of equal cells.
    if (std::find(LibData.begin(), LibData.end(), objet) != LibData.end()) {
        if (evenement->type() == QEvent::MouseButtonPress) m_modele.effacerSurlignage();
        return false;
    }
    if (objet == Grid1) {
        // The window sees its keys before the grid: they go to the program's key handler first.
        if (evenement->type() == QEvent::KeyPress && FenetresTableau::SurTouche) {
            const auto* touche = static_cast<QKeyEvent*>(evenement);
            // A typed command may close this window: the grid then has nothing left to do.
            const QPointer<QObject> garde(objet);
            FenetresTableau::SurTouche(touche->key(), touche->modifiers(), touche->text());
            if (!garde) return true;
        }
        if (evenement->type() == QEvent::KeyPress && CommandePrecedente == 428) {
            const auto* touche = static_cast<QKeyEvent*>(evenement);
            // The held keys themselves do not count: Ctrl, Alt and a key copy once.
            const bool modificateur = touche->key() == Qt::Key_Control || touche->key() == Qt::Key_Alt ||
                                      touche->key() == Qt::Key_Shift || touche->key() == Qt::Key_Meta ||
                                      touche->key() == Qt::Key_AltGr;
            const Qt::KeyboardModifiers m = touche->modifiers();
            if (!modificateur && m.testFlag(Qt::ControlModifier) && m.testFlag(Qt::AltModifier))
                CopierScriptsInterpretation();
        }
        return false;
    }
    if (objet != Grid1->viewport()) return QWidget::eventFilter(objet, evenement);
    const auto t = evenement->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease && t != QEvent::MouseButtonDblClick)
        return false;
    auto* e = static_cast<QMouseEvent*>(evenement);
    const QModelIndex i = Grid1->indexAt(e->position().toPoint());
    if (t == QEvent::MouseButtonDblClick) {
        // The row's action (the chart of a dated event ...).
        if (e->button() != Qt::LeftButton || !i.isValid()) return false;
        FenetresTableau::DefinirCourante(static_cast<int16_t>(Tag.toInt()));
        Grid1->setCurrentIndex(i);
        if (FenetresTableau::SurDoubleClic) FenetresTableau::SurDoubleClic();
        return true;
    }
    if (t == QEvent::MouseButtonPress) {
        FenetresTableau::DefinirCourante(static_cast<int16_t>(Tag.toInt()));
        if (e->button() == Qt::RightButton) {
            // The list of files offers no grid menu: its rows are files, not a table to print or copy.
            if (m_modele.grille().commande == 428) return true;
            if (i.isValid()) Grid1->setCurrentIndex(i);
            MontrerMenuGrille();
            return true;
        }
        // Ctrl and a click: the cell's date and time on the clipboard as "12.03.1965.14.30.0".
        if (e->button() == Qt::LeftButton && e->modifiers() == Qt::ControlModifier && i.isValid()) {
            CopierDateHeure(i.row() + 1, i.column());
            return true;
        }
        m_ligneGlissee =
            e->button() == Qt::LeftButton && GlisserLignes(e->modifiers()) && i.isValid() ? i.row() + 1 : -1;
        // The clicked cell described in words as the grid's tooltip (unless the settings turn the
        // descriptions off).
        if (e->button() == Qt::LeftButton && i.isValid() && !OptionsVoisins::InfoContextuelleCoupee())
            Grid1->setToolTip(DecrireCellule(0, i.row() + 1, i.column()));
        // A plain click highlights every cell equal to the clicked one (an empty cell clears).
        if (e->button() == Qt::LeftButton && m_ligneGlissee < 0 && i.isValid())
            m_modele.surligner(i.row() + 1, i.column());
        if (e->button() == Qt::LeftButton && e->modifiers() == Qt::NoModifier && i.isValid() &&
            FenetresTableau::SurClicLigne) {
            Grid1->setCurrentIndex(i);
            FenetresTableau::SurClicLigne();
        }
        return false;
    }
    if (e->button() == Qt::LeftButton && m_ligneGlissee >= 0 && GlisserLignes(e->modifiers()) && i.isValid())
        EchangerLignes(m_ligneGlissee, i.row() + 1);
    m_ligneGlissee = -1;
    return false;
}

namespace {

// The table of a window computed again into that window, without its option dialogs, with glyphs
// or names; a table of a search started from a chart repeats that search. The window may be gone
// afterwards (its slot holds the new one).
void RecalculerDansFenetre(int16_t commande, GesteTableau geste, bool glyphes)
{
    FenetresTableau::DefinirRecalculEnPlace(true);
    SansDialogues = true;
    AvecFonteSymboles = glyphes;
    ModeAffichage = 1;
    if (geste.actif && FenetresTableau::RepeterGeste) {
        FenetresTableau::RepeterGeste(geste);
    } else {
        CommandePrecedente = commande;
        CommandeTableau = commande;
        CommandeCourante = commande;
        CommandeListeCourante = commande;
        if (ServicesMenusCartes.CalculerAfficherCourant) ServicesMenusCartes.CalculerAfficherCourant();
    }
    FenetresTableau::DefinirRecalculEnPlace(false);
    SansDialogues = false;
}

}  // namespace

void FrmDonne::RegenererSansSymboles()
{
    const int16_t slot = static_cast<int16_t>(Tag.toInt());
    const FenetresTableau::Descripteur& d = FenetresTableau::DescripteurSlot(slot);
    if (!d.avecSymboles) return;
    FenetresTableau::DefinirCourante(slot);
    const int16_t option = OptInt[18];
    OptInt[18] = 0;
    RecalculerDansFenetre(d.genre, d.geste, false);
    // This window may be gone now: only globals are touched below.
    OptInt[18] = option;
    AvecFonteSymboles = option == 1;
}

void FrmDonne::CliquerLogo()
{
    const int16_t slot = static_cast<int16_t>(Tag.toInt());
    FenetresTableau::Descripteur& d = FenetresTableau::DescripteurModifiable(slot);
    const QString nomAvant = OptionsVoisins::Fichiers(110);
    const int16_t optionAvant = OptInt[18];
    const QString onze = QStringLiteral("Velmor11");
    QString nom = nomAvant;
    int16_t option = optionAvant;
    int16_t style = 0;
    switch (d.styleLogo) {
    case 0:
        option = 1;
        nom = nomAvant.compare(onze, Qt::CaseInsensitive) != 0 ? onze : QString();
        style = nom == onze ? 1 : 11;
        break;
    case 1:
    case 11:
        option = 0;
        nom.clear();
        style = static_cast<int16_t>(d.styleLogo + 1);
        break;
    case 2:
        option = 1;
        nom.clear();
        break;
    case 12:
        option = 1;
        nom = onze;
        break;
    default: break;
    }
    d.styleLogo = style;
    OptInt[18] = option;
    OptionsVoisins::DefinirFichiers(110, nom);
    const bool autreFonte = nom.compare(nomAvant, Qt::CaseInsensitive) != 0;
    if (autreFonte) GestionFontes::InitFonteSymboles();
    else LigneCodesSymboles = FonteSymbolesA ? 1 : 0;
    RecalculerDansFenetre(d.genre, d.geste, option == 1);
    // This window may be gone now (its slot holds the new one): only globals are touched below.
    OptInt[18] = optionAvant;
    AvecFonteSymboles = optionAvant == 1;
    if (OptionsVoisins::Fichiers(110) != nomAvant) {
        OptionsVoisins::DefinirFichiers(110, nomAvant);
        GestionFontes::InitFonteSymboles();
    }
    FenetresTableau::DescripteurModifiable(FenetresTableau::Courante()).styleLogo = style;
}

void FrmDonne::MontrerMenuGrille()
{
    auto& e = Menu(MenuContextuel::Gri).Entrees;
    if (e.size() < 17) return;
    const FenetresTableau::Descripteur& d = FenetresTableau::DescripteurSlot(static_cast<int16_t>(Tag.toInt()));
    const QString titre =
        parentWidget() && parentWidget()->windowTitle().size() ? parentWidget()->windowTitle() : windowTitle();
    e[0].Caption = titre.isEmpty() ? QStringLiteral("@") : titre;
    for (int r : {2, 3, 4}) e[static_cast<size_t>(r)].Visible = true;
    const bool balises = (d.genre == 618 || d.commandeOrigine == 618) && CodeDemarrage == 366;
    e[5].Visible = e[6].Visible = balises;
    // The interpretation texts of the selected midpoints: a midpoint table, when the midpoint text
    // module of the language is installed. Offered for a selection of more than one character.
    const bool uranien = Uranian::EstTableauMiPoints(d.genre) &&
                         !QDir(DossierProgramme)
                              .entryList({QStringLiteral("HlvTx?") +
                                          GestionShowTextes::CodeLangueModule(LangueCourante) + QStringLiteral(".*")},
                                         QDir::Files)
                              .isEmpty();
    const bool texteUnique = d.genre == 506 || d.genre == 507;
    const int ligne = LigneCourante();
    const QString selection =
        !texteUnique ? DecrireSelection(0, 0)
        : ligne >= 0 ? m_modele.grille().texte(static_cast<size_t>(ligne), 2)
                     : QString();
    e[7].Caption = Ressources::Texte(4036) + QStringLiteral(" : ") + selection;
    e[7].Enabled = selection.size() > 1;
    e[7].Visible = e[9].Visible = uranien;
    e[8].Caption = Ressources::Texte(4036) + QStringLiteral(" [0..1\u00B0]");
    e[8].Visible = false;
    // Sending the table by mail only where that command can run.
    e[11].Visible = Voisin::TitreCommandeDe(515);
    e[16].Visible = d.genre == 106 || d.genre == 186;
    // The text made from the keys of a table of text keys; the picture, text and rich-text copies.
    e[5].Enabled = balises;
    e[12].Enabled = e[13].Enabled = e[14].Enabled = true;
    e[10].Enabled = static_cast<bool>(ServicesImpression.ImprimerTableau);
    if (ServicesMenus.Afficher) ServicesMenus.Afficher(MenuContextuel::Gri);
}

QString FrmDonne::TexteDateHeure(const QString& cellule)
{
    QString t = cellule;
    const QString h = Ressources::Texte(3024).toLower();
    const qsizetype k = h.isEmpty() ? -1 : t.toLower().indexOf(h);
    if (k < 0) return {};
    t.replace(k, h.size(), QStringLiteral("."));
    const qsizetype blanc = t.indexOf(u' ');
    if (blanc >= 0) t[blanc] = u'.';
    const qsizetype parenthese = t.indexOf(u'(');
    if (parenthese >= 0) t.truncate(parenthese);
    return t + QStringLiteral(".0");
}

void FrmDonne::CopierScriptsInterpretation()
{
    const QString dossier = OptionsVoisins::Fichiers(9).trimmed();
    const QString cible = DossierDocuments + QStringLiteral("Velmor_Rtf/");
    const QStringList scripts =
        dossier.isEmpty() ? QStringList() : GestionListe::ListerFichiersDossier(50, dossier, QStringLiteral("*.int"));
    if (!scripts.isEmpty() && QDir().mkpath(cible))
        for (const QString& source : scripts)
            GestFichiers::CopierSiAbsent(source, cible + QFileInfo(source).fileName());
    Messages::Afficher(QStringLiteral(".INT : ") + Ressources::Texte(3344));
}

void FrmDonne::CopierDateHeure(int ligne, int colonne)
{
    const QString t = TexteDateHeure(m_modele.grille().texte(static_cast<size_t>(ligne), static_cast<size_t>(colonne)));
    if (t.isEmpty()) QApplication::beep();
    else QGuiApplication::clipboard()->setText(t);
}

bool FrmDonne::EchangerLignes(int a, int b)
{
    return m_modele.echangerLignes(a, b);
}

bool FrmDonne::SupprimerLigne(int ligne)
{
    return m_modele.supprimerLigne(ligne);
}

bool FrmDonne::InsererLigne(int ligne)
{
    if (!m_modele.insererLigne(ligne)) return false;
    ChoisirCellule(ligne, std::max(ColonneCourante(), 0));
    return true;
}

QString FrmDonne::DecrireCellule(int16_t mode, int ligne, int colonne) const
{
    QString texte =
        m_modele.grille().texte(static_cast<size_t>(std::max(ligne, 0)), static_cast<size_t>(std::max(colonne, 0)));
    return LectureCellules::TexteCellule(m_modele.grille(), mode, ligne, colonne, texte).trimmed();
}

QString FrmDonne::DecrireSelection(int16_t mode, int decalage) const
{
    const int ligne = LigneCourante();
    if (ligne < 0) return {};
    return LectureCellules::TexteLigneSelection(m_modele.grille(), mode, ligne + decalage, ColonneCourante());
}

int FrmDonne::LigneCourante() const
{
    const QModelIndex i = Grid1->currentIndex();
    return i.isValid() ? i.row() + 1 : -1;
}

int FrmDonne::ColonneCourante() const
{
    const QModelIndex i = Grid1->currentIndex();
    return i.isValid() ? i.column() : -1;
}

void FrmDonne::ChoisirCellule(int ligne, int colonne)
{
    const QModelIndex i = m_modele.index(ligne - 1, colonne);
    if (i.isValid()) Grid1->setCurrentIndex(i);
}

void FrmDonne::Afficher(GrilleTableau grille, const PolicesGrille& polices, const QSize& place, int haut)
{
    m_disposition = true;
    m_redimensionnee = false;
    const std::vector<int> largeurs = LargeursColonnes(grille, polices, Mesure());
    if (!grille.titre.isEmpty()) setWindowTitle(grille.titre);
    // The heading of the titles: the caption and the labels that carry a text.
    for (size_t i = 0; i < LibData.size(); ++i) {
        const EnTeteTableau::Ligne& l = grille.enTete.lignes[i];
        LibData[i]->setText(l.texte);
        LibData[i]->setVisible(grille.avecEnTete && l.visible && !l.texte.isEmpty());
    }
    if (grille.avecEnTete && !grille.enTete.legende.isEmpty()) setWindowTitle(grille.enTete.legende);
    const int16_t commande = grille.commande;
    m_modele.definir(std::move(grille), polices);
    Grid1->setFont(polices.texte);
    const int hauteurLigne = QFontMetrics(polices.texte).height() + 4;
    Grid1->verticalHeader()->setDefaultSectionSize(hauteurLigne);
    Grid1->horizontalHeader()->setFixedHeight(hauteurLigne);
    DispositionTableau::EntreeGrille e;
    for (size_t c = 0; c < largeurs.size(); ++c) {
        const bool cachee = m_modele.colonneCachee(static_cast<int>(c));
        Grid1->setColumnHidden(static_cast<int>(c), cachee);
        Grid1->setColumnWidth(static_cast<int>(c), largeurs[c] + 6);
        if (!cachee) e.largeurs.push_back(Tw(largeurs[c] + 6));
    }
    // The logo: unless the file settings switch it off (it then keeps its state), shown for the
    // tables whose kind has it.
    if (OptionsVoisins::Fichiers(114) != QStringLiteral("1"))
        ImgQorLogo->setVisible(DispositionTableau::LogoPourCommande(commande, static_cast<int16_t>(CodeDemarrage)));
    // The grid after its content, within the main window's room below the window's cascade step.
    const QSize room = place.isValid() ? place : QSize(1200, 900);
    m_hautPrincipale = Tw(room.height());
    m_hautFenetre = Tw(haut);
    e.lignes = m_modele.rowCount() + 1;
    e.hauteurLigne = Tw(hauteurLigne);
    e.hauteurPrincipale = m_hautPrincipale;
    e.largeurPrincipale = Tw(room.width());
    e.slot = Tag.toInt();
    e.hautGrille = m_enTete.hautGrille;
    m_grille = DispositionTableau::AjusterGrille(e);
    // The window is as wide as the grid with its margins; the head is laid out for that width.
    // The grid is never narrower than its columns with its frame: it would scroll across and
    // hide its last row under the scroll bar.
    const int colonnes = Grid1->horizontalHeader()->length() + 2 * Grid1->frameWidth() +
                         (Grid1->verticalHeader()->isHidden() ? 0 : Grid1->verticalHeader()->sizeHint().width());
    m_largeurGrille = m_grille.defilement == 0 ? std::max(Px(m_grille.largeur), colonnes) : Px(m_grille.largeur);
    int largeur = m_largeurGrille + 2 * Px(kGaucheGrille);
    // A grid narrower than the head: the window is widened until the head's widest line holds at
    // the smallest size of the fitting, within the room less the window's frame.
    auto* sous = qobject_cast<QMdiSubWindow*>(parentWidget());
    m_largeurCadre = sous ? 2 * sous->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sous) : 0;
    m_largeurPlace = room.width() - m_largeurCadre;
    largeur = std::max(largeur, std::min(LargeurPourEnTete(), m_largeurPlace));
    Poser(largeur);
    m_disposition = false;
}

int FrmDonne::LargeurPourEnTete() const
{
    const int twips = DispositionTableau::LargeurEnTete(EntreeEnTete());
    // Rounded up, and a pixel for the text's own rounding: the line must not wrap.
    return twips > 0 ? (twips + TwipsPixel() - 1) / TwipsPixel() + 1 : 0;
}

void FrmDonne::Poser(int largeur)
{
    m_tailleVoulue.setWidth(largeur);
    resize(largeur, std::max(height(), 1));
    const int hautGrille = DisposerEnTete();
    Grid1->setGeometry(Px(kGaucheGrille), hautGrille, m_largeurGrille, Px(m_grille.hauteur));
    m_tailleVoulue.setHeight(hautGrille + Px(m_grille.hauteur) + Px(kGaucheGrille));
    resize(m_tailleVoulue);
}

void FrmDonne::AjusterCadre(QWidget* cadre)
{
    m_disposition = true;
    QSize bord(0, 0);
    if (cadre && cadre != this) {
        cadre->show();
        bord = cadre->size() - size();
        if (bord.width() <= 0 || bord.height() <= 0) bord = QSize(8, 30);
    }
    // A window widened for its head stays within the room with its real frame.
    const int largeurMax = m_largeurPlace + (cadre && cadre != this ? m_largeurCadre - bord.width() : 0);
    if (m_tailleVoulue.width() > largeurMax && m_tailleVoulue.width() > m_largeurGrille + 2 * Px(kGaucheGrille))
        Poser(std::max(largeurMax, m_largeurGrille + 2 * Px(kGaucheGrille)));
    // The window's height: its grid and 500 twips below it, within the main window's room.
    const int voulue = Px(DispositionTableau::HauteurFenetre(m_grille.hauteur, m_enTete.hautGrille, m_hautPrincipale,
                                                             m_hautFenetre));
    m_tailleVoulue.setHeight(std::max(voulue - bord.height(), 1));
    // A grid taller than the window's inside ends within it, its scroll bars in reach (below the
    // bottom edge they could not be used).
    const int bas = m_tailleVoulue.height() - Px(kGaucheGrille);
    if (Grid1->y() + Grid1->height() > bas) Grid1->resize(Grid1->width(), std::max(bas - Grid1->y(), 1));
    if (cadre && cadre != this) cadre->resize(m_tailleVoulue + bord);
    else resize(m_tailleVoulue);
    m_disposition = false;
}

namespace {

QFont PoliceEnTete(const QFont& base, double taille)
{
    QFont f = base;
    f.setPointSizeF(taille);
    return f;
}

} // namespace

DispositionTableau::EntreeEnTete FrmDonne::EntreeEnTete() const
{
    DispositionTableau::EntreeEnTete e;
    e.largeurFenetre = Tw(width());
    e.marge = kMargeEnTete;
    e.logoCommande = OptionsVoisins::Fichiers(114) != QStringLiteral("1");
    e.logoMontre = ImgQorLogo->isVisibleTo(this);
    e.largeurLogo = Tw(ImgQorLogo->sizeHint().width());
    e.hauteurLogo = Tw(ImgQorLogo->sizeHint().height());
    for (size_t i = 0; i < LibData.size(); ++i) {
        e.textes[i] = LibData[i]->text();
        e.visibles[i] = LibData[i]->isVisibleTo(this);
    }
    const QFont base = LibData[0]->font();
    e.largeurTexte = [base](const QString& t, double taille) {
        return Tw(QFontMetrics(PoliceEnTete(base, taille)).horizontalAdvance(t));
    };
    e.hauteurTexte = [base](const QString& t, double taille, int largeur) {
        const QRect r =
            QFontMetrics(PoliceEnTete(base, taille))
                .boundingRect(QRect(0, 0, std::max(Px(largeur), 1), 100000), Qt::TextWordWrap | Qt::AlignLeft, t);
        return Tw(r.height());
    };
    return e;
}

int FrmDonne::DisposerEnTete()
{
    m_enTete = DispositionTableau::DisposerEnTete(EntreeEnTete());
    const QFont police = PoliceEnTete(LibData[0]->font(), m_enTete.taille);
    if (m_enTete.logoChange && m_enTete.logoVisible)
        ImgQorLogo->setGeometry(Px(m_enTete.gaucheLogo), 0, ImgQorLogo->sizeHint().width(),
                                ImgQorLogo->sizeHint().height());
    for (size_t i = 0; i < LibData.size(); ++i) {
        LibData[i]->setFont(police);
        LibData[i]->setGeometry(Px(m_enTete.gaucheEtiquettes), Px(m_enTete.hauts[i]),
                                std::max(Px(m_enTete.largeurEtiquettes), 1),
                                Px(m_enTete.hauteurs[i]));
    }
    return Px(m_enTete.hautGrille);
}

void FrmDonne::DisposerSiEtroite()
{
    constexpr int kGrilleEtroite = 2300;
    if (Tw(Grid1->width()) >= kGrilleEtroite) return;
    QResizeEvent evenement(size(), size());
    resizeEvent(&evenement);
}

void FrmDonne::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    if (m_disposition) return;
    if (auto* cadre = parentWidget(); cadre && cadre->isMinimized()) return;
    const int haut = DisposerEnTete();
    // A window resized by the user (or maximised): the grid fills it below the head.
    auto* sous = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (evenement->size() != m_tailleVoulue || (sous && sous->isMaximized())) m_redimensionnee = true;
    if (m_redimensionnee) {
        // The rule works on the whole window: its frame (borders and caption) is what the frame
        // holds beyond this inside.
        const QSize cadre = sous ? sous->size() - size() : QSize(0, 0);
        const DispositionTableau::TailleRedimension t = DispositionTableau::Redimensionner(
            Tw(width() + cadre.width()), Tw(height() + cadre.height()), Tw(haut), Tw(cadre.width()),
            Tw(cadre.height()), m_grille.defilement);
        Grid1->setGeometry(Px(kGaucheGrille), haut, std::max(Px(t.largeur), 1), std::max(Px(t.hauteur), 1));
    } else {
        Grid1->move(Px(kGaucheGrille), haut);
    }
}

bool FrmDonne::CliquerEntete(int colonne)
{
    m_modele.effacerSurlignage();
    return m_modele.trier(colonne);
}

QImage FrmDonne::ImageGrille() const
{
    const QHeaderView* entete = Grid1->horizontalHeader();
    int largeur = 0;
    for (int c = 0; c < m_modele.columnCount(); ++c)
        if (!Grid1->isColumnHidden(c)) largeur += Grid1->columnWidth(c);
    const int hauteurLigne = Grid1->verticalHeader()->defaultSectionSize();
    const int hauteurEntete = std::max(entete->height(), hauteurLigne);
    const int n = m_modele.rowCount();
    QImage image(std::max(largeur, 1), hauteurEntete + n * hauteurLigne, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // Each cell as the grid shows it: its back colour first (the coloured blocks, the highlighted
    // cells), its frame, then its text.
    auto cellule = [&](const QRect& r, const QVariant& texte, const QVariant& police, const QVariant& couleur,
                       const QVariant& alignement, const QVariant& fond) {
        if (fond.isValid()) p.fillRect(r, fond.value<QColor>());
        p.setPen(QColor(200, 200, 200));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        if (police.isValid()) p.setFont(police.value<QFont>());
        p.setPen(couleur.isValid() ? couleur.value<QColor>() : QColor(Qt::black));
        const int a = alignement.isValid() ? alignement.toInt() : int(Qt::AlignLeft | Qt::AlignVCenter);
        p.drawText(r.adjusted(3, 0, -3, 0), a, texte.toString());
    };
    int x = 0;
    for (int c = 0; c < m_modele.columnCount(); ++c) {
        if (Grid1->isColumnHidden(c)) continue;
        const int w = Grid1->columnWidth(c);
        cellule(QRect(x, 0, w, hauteurEntete), m_modele.headerData(c, Qt::Horizontal),
                m_modele.headerData(c, Qt::Horizontal, Qt::FontRole),
                m_modele.headerData(c, Qt::Horizontal, Qt::ForegroundRole), {}, {});
        for (int r = 0; r < n; ++r) {
            const QModelIndex i = m_modele.index(r, c);
            cellule(QRect(x, hauteurEntete + r * hauteurLigne, w, hauteurLigne), i.data(), i.data(Qt::FontRole),
                    i.data(Qt::ForegroundRole), i.data(Qt::TextAlignmentRole), i.data(Qt::BackgroundRole));
        }
        x += w;
    }
    return image;
}

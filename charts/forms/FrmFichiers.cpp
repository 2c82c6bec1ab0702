/*
 * Presents a list of charts or files in a fixed-size dialog and returns what the user chose, added
 * or cancelled. The model m_modele holds the elements, the selection and the rules, and
 * S0A::Disposer decides the positions, the visible controls and the help topics for the requested
 * mode. All controls are created whatever the mode, then placed and shown or hidden from that
 * layout. User actions go to the model first, and remplir then rebuilds the active list from it.
 * Each way out stores m_resultat before closing, so the functions at the end can ignore the return
 * value of exec and read the result.
 */
#include "charts/DispositionSaisie.h"
#include "charts/forms/AideBouton.h"
#include "charts/forms/FrmFichiers.h"

#include "charts/forms/ImpressionListeCartes.h"

#include "charts/FichiersCartes.h"
#include "charts/GestFichiers.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "options/OptionsVoisins.h"
#include "options/forms/AideDialoguesForms.h"
#include "options/forms/Controles.h"
#include "core/forms/DialoguesCommuns.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

namespace {

using ControlesOptions::EnPixels;

// Places a control at a place given in twips.
void Placer(QWidget* w, int32_t gauche, int32_t haut, int32_t largeur, int32_t hauteur)
{
    w->setGeometry(EnPixels(gauche), EnPixels(haut), EnPixels(largeur), EnPixels(hauteur));
}

// These are twips, 1440 to the inch, so a button is about 0.94 by 0.26 inch and a picture about
// 0.35 inch square.
constexpr int32_t kLargeurBouton = 1357, kHauteurBouton = 372, kCoteImage = 510;

// The pictures of the add and delete buttons: a sheet with a green plus, a sheet with a red cross.
QPixmap ImageFeuille(int cote, bool supprimer)
{
    // Below 12 pixels the sign, whose pen is at least 2 wide, would blot out the sheet.
    cote = std::max(cote, 12);
    QPixmap image(cote, cote);
    // A new pixmap has undefined contents, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(cote * 0.18, cote * 0.08, cote * 0.5, cote * 0.66));
    // The sign is centred at m and reaches r each way, over the sheet's lower right corner. For a
    // side of 32, m is 22.4 and r is 6.4, so it spans 16 to 28.8 while the sheet ends near 21.8
    // across and 23.7 down; the pen is then 4 wide.
    const double m = cote * 0.7, r = cote * 0.2;
    p.setPen(QPen(supprimer ? QColor(192, 0, 0) : QColor(0, 128, 0), std::max(2.0, cote / 8.0), Qt::SolidLine,
                  Qt::RoundCap));
    if (supprimer) {
        p.drawLine(QPointF(m - r, m - r), QPointF(m + r, m + r));
        p.drawLine(QPointF(m - r, m + r), QPointF(m + r, m - r));
    } else {
        p.drawLine(QPointF(m - r, m), QPointF(m + r, m));
        p.drawLine(QPointF(m, m - r), QPointF(m, m + r));
    }
    return image;
}

void MettreAide(QObject* o, int32_t sujet)
{
    // With a topic of zero or less the property is not set at all.
    if (sujet > 0) o->setProperty("HelpContextID", sujet);
}

// A check box's caption broken into even lines at blanks so that each fits beside the box within
// the control's width, as a check box of two lines' height shows a long caption.
void RenvoyerLegende(QCheckBox* c)
{
    QStyleOptionButton o;
    o.initFrom(c);
    const int indicateur = c->style()->pixelMetric(QStyle::PM_IndicatorWidth, &o, c) +
                           c->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &o, c);
    // The room left for text: a box 133 pixels wide with a 13 pixel indicator and 6 of spacing
    // leaves 112. The width must be final, so the control has to be placed before this function is
    // called.
    const int largeur = c->width() - indicateur - 2;
    const QFontMetrics fm(c->font());
    const QString texte = c->text().simplified();
    // A caption can break only at its blanks, so the most lines it can need is its number of
    // words: three blanks allow four lines. The widths come from the check box's own font.
    const QStringList lignes = DispositionSaisie::CouperLegende(
        texte, largeur, int(texte.count(u' ')) + 1, [&fm](const QString& t) { return fm.horizontalAdvance(t); });
    if (lignes.isEmpty()) return;   // a word wider than the room: the caption stays as it is
    c->setText(lignes.join(u'\n'));
}

}  // namespace

FrmFichiers::FrmFichiers(S0A::DemandeChoix demande, QWidget* parent) : QDialog(parent), m_modele(std::move(demande))
{
    // Refers to the model's copy, because the parameter was moved from in the initialiser list and
    // must not be read any more.
    const S0A::DemandeChoix& d = m_modele.demande();
    // The window cannot be resized and has no close button, so its controls can keep absolute
    // places.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setWindowTitle(d.legende);
    for (int i = 0; i < 2; ++i) {
        LisFic[i] = new QListWidget(this);
        LisFic[i]->setObjectName(QStringLiteral("LisFic(%1)").arg(i));
    }
    auto bouton = [this](const QString& nom, const QString& texte) {
        auto* b = new QPushButton(texte, this);
        b->setObjectName(nom);
        b->setAutoDefault(false);
        return b;
    };
    CmdOK = bouton(QStringLiteral("CmdOK"), Ressources::Texte(2079));
    // Enter presses OK; the other buttons made here have autoDefault off, so none takes over as
    // the focus moves.
    CmdOK->setDefault(true);
    CmdCan = bouton(QStringLiteral("CmdCan"), Ressources::Texte(1074));
    CmdAid = bouton(QStringLiteral("CmdAid"), Ressources::Texte(1201));
    CmdAjouter =
        bouton(QStringLiteral("CmdAjouter"), d.legendeAjouter.isEmpty() ? Ressources::Texte(2078) : d.legendeAjouter);
    CmdSup = bouton(QStringLiteral("CmdSup"), Ressources::Texte(2080));
    CmdSup->setEnabled(false);
    CmdSearch = bouton(QStringLiteral("CmdSearch"), Ressources::Texte(4106));
    CmdSearch2 = bouton(QStringLiteral("CmdSearch2"), Ressources::Texte(4106) + QStringLiteral(" +"));
    CmdPrint = bouton(QStringLiteral("CmdPrint"), Ressources::Texte(2042));
    TxtSearch = new QLineEdit(this);
    Chk1 = new QCheckBox(Ressources::Texte(5032), this);
    Chk2 = new QCheckBox(Ressources::Texte(5258), this);
    LibExplain = new QPlainTextEdit(this);
    LibExplain->setReadOnly(true);
    LibExplain->setStyleSheet(QStringLiteral("background: #FFFFE1"));
    // Makes a clickable picture that doubles a button. The tooltip is that button's caption
    // without its mnemonic ampersand, so the button must exist first. The drawing takes four
    // fifths of the side in whole pixels: 27 for a side of 34.
    auto image = [this](const QString& nom, const QPushButton* semblable, bool supprimer) {
        auto* b = new QToolButton(this);
        b->setObjectName(nom);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);   // a picture: Tab goes from button to button
        b->setToolTip(semblable->text().remove(u'&'));
        const int cote = EnPixels(kCoteImage);
        b->setIconSize(QSize(cote * 4 / 5, cote * 4 / 5));
        b->setIcon(QIcon(ImageFeuille(cote * 4 / 5, supprimer)));
        return b;
    };
    imgNew = image(QStringLiteral("imgNew"), CmdAjouter, false);
    imgSup = image(QStringLiteral("imgSup"), CmdSup, true);

    const QString nomCourant = GestFichiers::DernierElementChemin(d.fichierCartes);
    // Type 2 counts as protected, whether it is found on entry 0 of the options' files or, for
    // genre 1, on the name of the file being listed.
    const bool protege = GAM::TypeFichierCartes(OptionsVoisins::Fichiers(0)) == 2 ||
                         (d.genre == 1 && GAM::TypeFichierCartes(nomCourant) == 2);
    // The list's font size is part of the request, so the lists have to be created before the
    // layout is computed.
    m_disposition = S0A::Disposer(d.mode, d.listeActive, d.genre, d.largeur, d.simplifiee, protege, nomCourant,
                                  LisFic[0]->font().pointSizeF());
    const S0A::DispositionChoix& p = m_disposition;
    Placer(LisFic[0], 180, 120, p.largeurListe, 5130);
    // The right list stands beside the left one only when both are shown; alone, it takes the left
    // list's place at 180.
    Placer(LisFic[1], p.listeGauche && p.listeDroite ? p.gaucheListeDroite : 180, 120, p.largeurListe, 5130);
    const int32_t x = p.gaucheBoutons;
    Placer(CmdOK, x, 60, kLargeurBouton, kHauteurBouton);
    Placer(CmdCan, x, 660, kLargeurBouton, kHauteurBouton);
    Placer(CmdAid, x, 1260, kLargeurBouton, kHauteurBouton);
    Placer(CmdAjouter, x, 1860, kLargeurBouton, kHauteurBouton);
    Placer(CmdSup, x, 2460, kLargeurBouton, kHauteurBouton);
    Placer(CmdPrint, x, 3120, kLargeurBouton, kHauteurBouton);
    // Shares space with the print button, 2960 to 3335 against 3120 to 3492. The visibility flags
    // further down decide what appears there, as they do for the two check boxes placed at one
    // spot.
    Placer(TxtSearch, x, 2960, kLargeurBouton, 375);
    Placer(CmdSearch, x, 3460, kLargeurBouton, kHauteurBouton);
    Placer(CmdSearch2, x, 3960, kLargeurBouton, kHauteurBouton);
    Placer(Chk1, x, p.hautChk, 1995, 555);
    Placer(Chk2, x, p.hautChk, 1995, 555);
    // Comes after the placing, because the line breaks depend on the width just given.
    RenvoyerLegende(Chk1);
    RenvoyerLegende(Chk2);
    Placer(LibExplain, p.gaucheExplication, 120, 3029, 5145);
    Placer(imgNew, p.gaucheImages, 1740, kCoteImage, kCoteImage);
    Placer(imgSup, p.gaucheImages, 2325, kCoteImage, kCoteImage);
    imgNew->setVisible(p.imgNew);
    imgSup->setVisible(p.imgSup);
    LisFic[0]->setVisible(p.listeGauche);
    LisFic[1]->setVisible(p.listeDroite);
    CmdSup->setVisible(p.cmdSup);
    CmdAjouter->setVisible(p.cmdAjouter);
    CmdSearch->setVisible(p.cmdSearch);
    TxtSearch->setVisible(p.txtSearch);
    CmdSearch2->setVisible(p.cmdSearch2);
    CmdPrint->setVisible(p.cmdPrint);
    Chk1->setVisible(p.chk1);
    Chk2->setVisible(p.chk2);
    // The boxes take the model's state before their toggled signals are connected, so setting them
    // neither writes back to the model nor refills the list.
    Chk1->setChecked(m_modele.fichierActif());
    Chk2->setChecked(m_modele.confidentiel());
    LibExplain->setVisible(p.explication);
    // Vertical bars in the stored text stand for line breaks.
    if (p.explication) LibExplain->setPlainText(Ressources::Texte(p.texteExplication).replace(u'|', u'\n'));
    setFixedSize(EnPixels(p.largeurForme), EnPixels(5475));
    // F1 shows the mode's topic, on the search buttons their search's.
    MettreAide(this, p.sujetAide);
    MettreAide(CmdSearch, p.sujetAideRecherche);
    MettreAide(CmdSearch2, p.sujetAideRecherche2);
    GestionOptionsFenetres::CentrerDialogue(this);

    remplir();
    connect(CmdOK, &QPushButton::clicked, this, [this] { choisir(); });
    connect(CmdCan, &QPushButton::clicked, this, [this] { reject(); });
    BrancherBoutonAide(CmdAid, m_disposition.sujetAide);
    for (QListWidget* l : LisFic) {
        // The row is passed to the model first, since whether deletion is allowed depends on the
        // selection it holds. A row of -1 means that nothing is current.
        connect(l, &QListWidget::currentRowChanged, this, [this](int r) {
            m_modele.selectionner(r);
            CmdSup->setEnabled(m_modele.supprimerPermis());
        });
        connect(l, &QListWidget::itemDoubleClicked, this, [this] { choisir(); });
    }
    connect(CmdPrint, &QPushButton::clicked, this, [this] {
        // The printout is made from the chart file named in the request, not from the lines now on
        // screen.
        ImpressionListe::ImprimerSurImprimante(m_modele.demande().fichierCartes, windowTitle(), this);
    });
    connect(CmdSup, &QPushButton::clicked, this, [this] { supprimer(); });
    connect(imgSup, &QToolButton::clicked, this, [this] { supprimer(); });
    connect(CmdAjouter, &QPushButton::clicked, this, [this] { ajouter(); });
    connect(imgNew, &QToolButton::clicked, this, [this] { ajouter(); });
    connect(CmdSearch, &QPushButton::clicked, this, [this] {
        // The search changes the model's elements, and the refill makes them visible.
        m_modele.rechercher(TxtSearch->text());
        remplir();
    });
    // A push button emits clicked only for the left button, so the right click has to be caught in
    // eventFilter.
    CmdSearch->installEventFilter(this);
    connect(CmdSearch2, &QPushButton::clicked, this, [this] {
        m_modele.rechercherPlus(TxtSearch->text());
        remplir();
    });
    connect(Chk1, &QCheckBox::toggled, this, [this](bool oui) { m_modele.setFichierActif(oui); });
    // This option changes which lines are listed, so the list is rebuilt; the other box is only
    // recorded in the model.
    connect(Chk2, &QCheckBox::toggled, this, [this](bool oui) {
        m_modele.setConfidentiel(oui);
        remplir();
    });
}

// The request fixes the active list for the life of the window: 0 is the left one, another value
// the right one.
QListWidget* FrmFichiers::liste() const { return LisFic[m_modele.demande().listeActive == 0 ? 0 : 1]; }

void FrmFichiers::remplir()
{
    QListWidget* l = liste();
    // Clearing the list reports row -1, which would wipe the model's selection before it is read
    // back below. Because the signal is blocked, the delete button is not updated by a refill
    // either.
    const QSignalBlocker bloque(l);
    l->setUpdatesEnabled(false);
    l->clear();
    l->addItems(m_modele.elements());
    // A negative selection means none, and the list is then left without a current row.
    if (m_modele.selection() >= 0) l->setCurrentRow(m_modele.selection());
    l->setUpdatesEnabled(true);
}

void FrmFichiers::choisir()
{
    // The result is taken before accept, because the caller reads it as soon as exec returns. A
    // double click on a row comes here as well.
    m_resultat = m_modele.choisir();
    accept();
}

void FrmFichiers::reject()
{
    // Escape passes here as Cancel does, so a cancelled window also gets its result from the
    // model.
    m_resultat = m_modele.annuler();
    QDialog::reject();
}

bool FrmFichiers::eventFilter(QObject* objet, QEvent* evenement)
{
    // A right press on the search button reloads the full list. Returning true consumes the event,
    // so the button itself does not see it.
    if (objet == CmdSearch && evenement->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(evenement)->button() == Qt::RightButton) {
        m_modele.rechargerTout();
        remplir();
        return true;
    }
    return QDialog::eventFilter(objet, evenement);
}

void FrmFichiers::supprimer()
{
    // The delete picture stays clickable when the delete button is disabled, so an empty selection
    // has to be stopped here.
    if (m_modele.selection() < 0) return;
    if (Messages::Afficher(m_modele.questionSuppression(), windowTitle(), Messages::Boutons::OuiNon) !=
        Messages::Reponse::Oui)
        return;
    // A false return ends the dialog instead of refilling the list. The caller then gets a fresh
    // result with annule set to false, which sets it apart from a cancellation.
    if (!m_modele.supprimer()) {
        m_resultat = S0A::ResultatChoix{};
        m_resultat.annule = false;
        accept();
        return;
    }
    remplir();
    // The refill ran with signals blocked, so the button must be switched off by hand until
    // another row is chosen.
    CmdSup->setEnabled(false);
}

void FrmFichiers::ajouter()
{
    S0A::ResultatChoix r;
    // True means that the addition already gives the final answer, which closes the window.
    // Otherwise the window stays open and shows the list again, with whatever the model now holds.
    if (m_modele.ajouter(r)) {
        m_resultat = r;
        accept();
        return;
    }
    remplir();
}

namespace S0A {

ResultatChoix ChoisirDansListe(const DemandeChoix& demande)
{
    FrmFichiers f(demande, FenetreParenteDialogue());
    // The return value of exec is not needed: OK, Cancel, adding and deleting all leave their
    // outcome in resultat().
    f.exec();
    return f.resultat();
}

// Opens the chooser on one chart file, in mode 1 with the right list active and genre 1, which
// makes that file's own type count for protection.
ResultatChoix ChoisirCarteDansFichier(const QString& chemin, const QString& legende)
{
    DemandeChoix d;
    d.mode = 1;
    d.listeActive = 1;
    d.genre = 1;
    d.largeur = 45;
    d.legende = legende;
    d.fichierCartes = chemin;
    return ChoisirDansListe(d);
}

ResultatChoix ChoisirTrouvaille(const QList<Trouvaille>& trouvailles, const QString& legende, int16_t mode)
{
    DemandeChoix d;
    d.mode = mode;
    d.listeActive = 1;
    d.genre = 0;
    d.largeur = 45;
    d.legende = legende;
    // The first find is proposed at the start.
    d.indexInitial = 0;
    // The lines keep the order of trouvailles, so row i of the initial list corresponds to find i.
    for (const Trouvaille& t : trouvailles) d.elements << t.texte;
    return ChoisirDansListe(d);
}

}  // namespace S0A

/*
 * Lets the user choose what a programmable point stands for, and turns that choice into a point
 * line. Checking an option button runs ChoisirOption, which fills the lists for that kind,
 * refreshes the glyph and sets the abbreviation; picking a list entry refreshes the last two. A
 * popular choice rewrites m_record and then follows the same path. Nothing leaves the dialog until
 * accept, which gathers the widgets' state with ChoixCourant, checks it, and only then builds and
 * applies the line.
 */
#include "dialoguesoptions/forms/ChoixPoints.h"

#include "dialoguesoptions/forms/BoutonsDialogue.h"

#include "astro/FichiersEphemerides.h"
#include "astro/PointsConfigurables.h"
#include "core/GestionFontes.h"
#include "core/PostMenuGestion.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/PointsSupplementaires.h"
#include "drawing/TexteSymboles.h"
#include "options/CataloguesPoints.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "shell/EtatDispatch.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

using Ressources::Texte;
namespace PP = PointProgrammable;

namespace {

QString ExplicationGenre(int16_t genre)
{
    switch (genre) {
    case -12: return Texte(4239);
    case -17: case -18: return Texte(4240);
    case -7: return Texte(4241);
    default: return Texte(4242);
    }
}

// The abbreviation is typed for these kinds (the default point shows its own, greyed).
bool AbreviationModifiable(int16_t genre)
{
    return genre == 1 || genre == -1 || genre == -17 || genre == -19 || genre == -5 || genre == -12;
}

// The lowest byte is red and the third is blue, so 0x0000FF is pure red and 0xFF0000 pure blue.
QColor CouleurRgb(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

// All widgets are created before the range test, so the public pointers are set even for a point
// that is not programmable. m_charge goes up last, and CliquerListe does nothing until then.
ChoixPoints::ChoixPoints(int16_t point, QWidget* parent) : QDialog(parent), m_point(point)
{
    setObjectName(QStringLiteral("ChoixPoints"));
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* l = new QVBoxLayout(this);

    CadPopu = new QGroupBox(Texte(5459) + SuffixeLibelle, this);
    CadPopu->setObjectName(QStringLiteral("CadPopu"));
    auto* grillePopu = new QGridLayout(CadPopu);
    for (int i = 0; i < 8; ++i) {
        CmdPopu[size_t(i)] = new QLabel(CadPopu);
        CmdPopu[size_t(i)]->setObjectName(QStringLiteral("CmdPopu(%1)").arg(i));
        CmdPopu[size_t(i)]->setProperty("Tag", QString::number(PP::kPopulaires[size_t(i)]));
        // Two columns of four: label 5 goes to row 1, column 1.
        grillePopu->addWidget(CmdPopu[size_t(i)], i % 4, i / 4);
        connect(CmdPopu[size_t(i)], &QLabel::linkActivated, this, [this, i] { CliquerPopulaire(i); });
    }
    l->addWidget(CadPopu);

    CadOp = new QGroupBox(Texte(4880) + SuffixeLibelle, this);
    CadOp->setObjectName(QStringLiteral("CadOp"));
    auto* colonnes = new QHBoxLayout(CadOp);
    auto* options = new QVBoxLayout;
    auto* listes = new QVBoxLayout;
    colonnes->addLayout(options);
    colonnes->addLayout(listes, 1);
    for (int i = 0; i < 8; ++i) {
        ChxOp[size_t(i)] = new QRadioButton(CadOp);
        ChxOp[size_t(i)]->setObjectName(QStringLiteral("ChxOp(%1)").arg(i));
        ChxOp[size_t(i)]->setProperty("Tag", QString::number(PP::kGenres[size_t(i)]));
        options->addWidget(ChxOp[size_t(i)]);
        // toggled also fires for the button being switched off, so only the one switched on runs
        // the option's logic.
        connect(ChxOp[size_t(i)], &QRadioButton::toggled, this, [this, i](bool oui) {
            if (oui) ChoisirOption(i);
        });
    }
    options->addStretch();
    const QString jaune = QStringLiteral("background-color: #FFFFC0;");
    ComboTri = new QComboBox(CadOp);
    ComboTri->setObjectName(QStringLiteral("ComboTri"));
    for (int i = 0; i < 2; ++i) {
        ComboPoints[size_t(i)] = new QComboBox(CadOp);
        ComboPoints[size_t(i)]->setObjectName(QStringLiteral("ComboPoints(%1)").arg(i));
    }
    // This order is also the order on screen: the sorted list sits between the two others. They
    // start hidden, and Remplir shows the ones a kind needs.
    for (QComboBox* c : {ComboPoints[0], ComboTri, ComboPoints[1]}) {
        c->setStyleSheet(jaune);
        c->setMaxVisibleItems(20);
        c->hide();
        listes->addWidget(c);
        // activated comes from the user's picks only, not from setCurrentIndex, so filling a list
        // does not pass for a click.
        connect(c, &QComboBox::activated, this, [this, c] { CliquerListe(c); });
    }
    LibSymbole = new QLabel(CadOp);
    LibSymbole->setObjectName(QStringLiteral("LibSymbole"));
    LibType = new QLabel(CadOp);
    LibType->setObjectName(QStringLiteral("LibType"));
    listes->addWidget(LibSymbole);
    listes->addWidget(LibType);
    auto* abrev = new QHBoxLayout;
    LibAbrev = new QLabel(Texte(4244) + SuffixeLibelle, CadOp);
    LibAbrev->setObjectName(QStringLiteral("LibAbrev"));
    TxtAbrev = new QLineEdit(CadOp);
    TxtAbrev->setObjectName(QStringLiteral("TxtAbrev"));
    abrev->addWidget(LibAbrev);
    abrev->addWidget(TxtAbrev);
    listes->addLayout(abrev);
    ChkSymb = new QCheckBox(Texte(5401), CadOp);
    ChkSymb->setObjectName(QStringLiteral("ChkSymb"));
    listes->addWidget(ChkSymb);
    listes->addStretch();
    l->addWidget(CadOp);

    LibExplain = new QLabel(this);
    LibExplain->setObjectName(QStringLiteral("LibExplain"));
    LibExplain->setWordWrap(true);
    l->addWidget(LibExplain);

    CmdOP = BoutonsOkAnnulerAide(this, l, 2202);

    // A point that is not programmable: the bare dialog, whose OK gives no line.
    if (m_point < 24 || m_point > 46) {
        CadPopu->setEnabled(false);
        CadOp->setEnabled(false);
        m_charge = true;
        return;
    }
    m_record = PP::ChoixDuRecord(m_point);
    // The table starts at point 24: point 24 reads entry 0 and point 46 entry 22. The range test
    // above keeps this index valid.
    setWindowTitle(Texte(4404) + u' ' + TablePointsSupplementaires[size_t(m_point - 24)].NomLong.trimmed());
    for (int i = 0; i < 8; ++i) {
        const QString nom = PP::NomPopulaire(PP::kPopulaires[size_t(i)]);
        CmdPopu[size_t(i)]->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(nom.toHtmlEscaped()));
        // An asteroid whose name is not loaded is not offered.
        CmdPopu[size_t(i)]->setVisible(!nom.isEmpty());
    }
    ChxOp[0]->setText(Texte(4239) + u'(' + PP::NomsDuCode(m_point).nom + u')');
    const int32_t legendes[7] = {2061, 1298, 1867, 1866, 4285, 4372, 4075};
    // Button 0 has its own caption, so the captions here are shifted by one: button 1 takes
    // legendes[0].
    for (int i = 1; i < 8; ++i) ChxOp[size_t(i)]->setText(Texte(legendes[i - 1]));
    // Both years at 0 mean no range to show, and the plain caption stays.
    const int an0 = CANEW::GetAnneeMinPoint(10), an1 = CANEW::GetAnneeMaxPoint(10);
    if (an0 != 0 || an1 != 0)
        ChxOp[7]->setText(Texte(4075) + MiseEnForme::EntreParentheses(QStringLiteral("%1-%2").arg(an0).arg(an1)));
    ChxOp[7]->setVisible(!NomsAsteroides[0].isEmpty());
    TxtAbrev->setText(m_record.abreviation);
    ChkSymb->setChecked(m_record.abreviationAuLieuDuSymbole);
    const int option = PP::OptionDeGenre(m_record.genre);
    ChxOp[size_t(option)]->setChecked(true);   // runs the option's logic with the record's entries
    if (option == 0) ChoisirOption(0);
    // The abbreviation the record holds is what the dialog opens on.
    TxtAbrev->setText(m_record.abreviation);
    m_charge = true;
}

// Gives the record's entry only to the kind the record belongs to. Any other kind gets -1, so its
// list is not opened on a code that means something else there.
int16_t ChoixPoints::CodeCourant(int16_t genre, bool second) const
{
    if (m_record.genre != genre) return -1;
    return second ? m_record.code2 : m_record.code;
}

// Refills a list and shows it, with m_remplissage up so that CliquerListe ignores it meanwhile.
// The tooltip is taken from m_option, which must therefore be set before the call. For the first
// list the selected index is noted, so that ProposerAbreviation can tell a later change of entry.
void ChoixPoints::Remplir(QComboBox* liste, const PP::Liste& l)
{
    m_remplissage = true;
    liste->clear();
    for (const PP::Candidat& c : l.items) liste->addItem(c.texte, int(c.donnee));
    liste->setCurrentIndex(l.selection);
    liste->setToolTip(ExplicationGenre(PP::kGenres[size_t(m_option)]));
    liste->show();
    if (liste == ComboPoints[0]) m_dernierIndex = liste->currentIndex();
    m_remplissage = false;
}

// Switches the dialog to one kind: the lists are refilled, then the glyph is updated from their
// selection, then the abbreviation is set. That order matters, since MajSymboles and the proposals
// below read the lists' current entries. The text typed for the former kind is replaced.
void ChoixPoints::ChoisirOption(int option)
{
    m_option = option;
    const int16_t genre = PP::kGenres[size_t(option)];
    // Remplir shows again what it fills, so after the switch a hidden ComboTri means that this
    // kind does not use it.
    for (QComboBox* c : {ComboPoints[0], ComboPoints[1], ComboTri}) c->hide();
    switch (genre) {
    case 1:
        Remplir(ComboTri, PP::ListeEtoiles(GestionListe::GetFichierCatalogue(GestionListe::kCatalogueEtoilesCourant),
                                           CodeCourant(1, false)));
        break;
    case -1: {
        int16_t programme = 0;
        const QString chemin = GestionListe::GetFichierPartsFigures(0, programme);
        Remplir(ComboPoints[0], PP::ListeParts(chemin, programme == -1, CodeCourant(-1, false)));
        break;
    }
    case -17:
        Remplir(CodeDemarrage == 87 ? ComboPoints[0] : ComboTri, PP::ListePointsSpeciaux(CodeCourant(-17, false)));
        break;
    case -18: Remplir(ComboPoints[0], PP::ListeEchos(CodeCourant(-18, false))); break;
    // The list is asked for the code less 122; a record of another kind therefore arrives as -123,
    // not as -1.
    case -19: Remplir(ComboPoints[0], PP::ListeExternes(int16_t(CodeCourant(-19, false) - 122))); break;
    case -5: Remplir(ComboPoints[0], PP::ListeAsteroides(CodeCourant(-5, false))); break;
    case -7:
        // A midpoint needs two points: the first list opens on code, the second on code2.
        Remplir(ComboPoints[0], PP::ListeMiPoints(m_point, CodeCourant(-7, false)));
        Remplir(ComboPoints[1], PP::ListeMiPoints(m_point, CodeCourant(-7, true)));
        break;
    default: break;
    }
    const bool modifiable = AbreviationModifiable(genre);
    // The default point keeps its box in view but greyed and without its label; midpoints and echo
    // points have no box at all.
    TxtAbrev->setVisible(modifiable);
    LibAbrev->setVisible(modifiable && genre != -12);
    TxtAbrev->setEnabled(genre != -12);
    MajSymboles();
    // The record's abbreviation is passed on only when the record is of this kind; otherwise an
    // empty one is.
    TxtAbrev->setText(
        PP::AbreviationInitiale(genre, m_point, m_record.genre == genre ? m_record.abreviation : QString()));
    // A star or a special point newly chosen proposes the abbreviation of the entry shown.
    if (TxtAbrev->text().isEmpty() && !ComboTri->isHidden() && ComboTri->currentIndex() >= 0) {
        const int16_t donnee = int16_t(ComboTri->currentData().toInt());
        // The entries' data count stars from 0 while the number shown counts from 1: data 4
        // proposes "5".
        if (genre == 1) TxtAbrev->setText(QString::number(donnee + 1));
        else if (genre == -17) TxtAbrev->setText(PP::NomsDuCode(donnee).abreviation);
    }
    if (genre == -12) {
        // -1 equals no option, so ProposerAbreviation sees a change even when the list index has
        // not moved.
        m_derniereOption = -1;
        ProposerAbreviation();
    }
    LibExplain->setText(ExplicationGenre(genre) +
                        (genre != -12 ? MiseEnForme::EntreParentheses(Texte(5462)) : QString()));
}

// Rewrites m_record as if the point already held the popular choice, then lets ChoisirOption open
// the matching list on it. Codes from 220 up are asteroids, stored less 220: 243 becomes asteroid
// 23. Lower codes are special points, stored as they are.
void ChoixPoints::CliquerPopulaire(int i)
{
    const int16_t code = PP::kPopulaires[size_t(i)];
    PP::Noms n = PP::NomsDuCode(code);
    const bool special = code < 220;
    if (!special) n.abreviation = PP::NomPopulaire(code).left(3);
    m_record.genre = special ? int16_t(-17) : int16_t(-5);
    m_record.code = special ? code : int16_t(code - 220);
    m_record.code2 = -1;
    m_record.abreviation = n.abreviation;
    const int cible = special ? 1 : 7;
    // Checking a button that is already checked emits no toggled signal, so in that case the
    // option's logic is called directly.
    if (ChxOp[size_t(cible)]->isChecked()) ChoisirOption(cible);
    else ChxOp[size_t(cible)]->setChecked(true);
    m_derniereOption = -1;
    ProposerAbreviation();
}

// Follows a pick by the user. The sorted list sets its abbreviation here and returns, because
// ProposerAbreviation looks at the first list only.
void ChoixPoints::CliquerListe(QComboBox* liste)
{
    if (!m_charge || m_remplissage) return;
    if (liste == ComboTri) {
        const int16_t donnee = int16_t(ComboTri->currentData().toInt());
        if (m_option == 3) TxtAbrev->setText(QString::number(donnee + 1));
        else if (m_option == 1) TxtAbrev->setText(PP::NomsDuCode(donnee).abreviation);
        MajSymboles();
        return;
    }
    // Start code 87: the special points are in the first list, and the one clicked names the point.
    if (CodeDemarrage == 87 && m_option == 1 && liste == ComboPoints[0] && liste->currentIndex() >= 0)
        TxtAbrev->setText(PP::NomsDuCode(int16_t(liste->currentData().toInt())).abreviation);
    MajSymboles();
    ProposerAbreviation();
}

// Replaces the abbreviation only when the first list's entry or the option has changed since the
// last call, so picking the same entry again keeps what the user typed. When there is no proposal
// the text also stays.
void ChoixPoints::ProposerAbreviation()
{
    const int n = ComboPoints[0]->currentIndex();
    if (n != m_dernierIndex || m_option != m_derniereOption) {
        const auto p = PP::AbreviationProposee(m_option, m_point, n, ComboPoints[0]->currentText());
        if (p) TxtAbrev->setText(*p);
    }
    m_dernierIndex = n;
    m_derniereOption = m_option;
}

// Shows the glyph of the current choice, and the family name for an asteroid. A code of -1 stands
// for nothing to draw, which is the outcome for the kinds not handled here and for a list without
// a selection.
void ChoixPoints::MajSymboles()
{
    int16_t code = -1;
    if (m_option == 0) code = m_point;
    else if (m_option == 1) {
        QComboBox* l = CodeDemarrage == 87 ? ComboPoints[0] : ComboTri;
        if (l->currentIndex() >= 0) code = int16_t(l->currentData().toInt());
    }
    else if (m_option == 7 && ComboPoints[0]->currentIndex() >= 0)
        code = int16_t(ComboPoints[0]->currentData().toInt() + 220);
    // The program's own symbol font draws nine asteroids; the others have a glyph only in the
    // asteroids' font.
    static constexpr std::array<int16_t, 9> kAsteroidesDeLaFonte{238, 243, 256, 265, 285, 290, 306, 321, 338};
    // Asteroid 23 has code 243 and passes; asteroid 24 has 244 and is dropped unless
    // FonteSymbolesA is set.
    if (m_option == 7 && !FonteSymbolesA &&
        std::find(kAsteroidesDeLaFonte.begin(), kAsteroidesDeLaFonte.end(), code) == kAsteroidesDeLaFonte.end())
        code = -1;
    LibType->hide();
    LibSymbole->hide();
    if (code >= 0) {
        const TypTexteCouleur s = GR1::GetSymbole(false, code);
        const int32_t v = s.Couleur;
        // Zero or a negative value is the colour itself with its sign changed: -255 gives 255,
        // red. A positive value is an index into OptCouleur, and one beyond MaxOptCouleur falls
        // back to 0, black.
        const int32_t couleur = v <= 0 ? -v : (v <= MaxOptCouleur ? OptCouleur[size_t(v)] : 0);
        if (m_option == 7 && v > 0) {
            LibType->setText(GestionListeCarte::GetNomFamilleAsteroide(int16_t(v)));
            LibType->show();
        }
        // A point without a glyph in the fonts comes back by its name, which is no glyph to show.
        if (!s.Texte.isEmpty() && (s.Symbole || s.Symbole2)) {
            QFont f(s.Symbole2 ? QStringLiteral("VelmorSymb") : NomFonteSymboles);
            f.setPointSize(30);
            LibSymbole->setFont(f);
            QPalette p = LibSymbole->palette();
            p.setColor(QPalette::WindowText, CouleurRgb(couleur));
            LibSymbole->setPalette(p);
            LibSymbole->setText(GR::CaracteresSymboles(s.Texte));
            LibSymbole->show();
        }
    }
    // Without a glyph there is nothing for the abbreviation to replace. isHidden is used because
    // isVisible would still be false while the constructor runs, before the dialog is on screen.
    ChkSymb->setVisible(!LibSymbole->isHidden());
}

// Reads the widgets into a Choix without changing anything. What the code means depends on the
// kind, and -1 marks a list with no selection, whichever kind it is.
PP::Choix ChoixPoints::ChoixCourant() const
{
    PP::Choix c;
    c.point = m_point;
    c.genre = PP::kGenres[size_t(m_option)];
    c.abreviation = TxtAbrev->text().trimmed();
    c.abreviationAuLieuDuSymbole = ChkSymb->isChecked();
    auto donnee = [](QComboBox* l) { return l->currentIndex() >= 0 ? int16_t(l->currentData().toInt()) : int16_t(-1); };
    switch (c.genre) {
    case 1:
        // Star codes count from 1, so data 0 gives 1. The test keeps a missing selection at -1
        // instead of turning it into 0.
        c.code = ComboTri->currentIndex() >= 0 ? int16_t(donnee(ComboTri) + 1) : int16_t(-1);
        c.texte = ComboTri->currentText();
        break;
    case -1:
        // A part is known by its place in the list, not by the entry's data: the first one is 1.
        c.code = ComboPoints[0]->currentIndex() >= 0 ? int16_t(ComboPoints[0]->currentIndex() + 1) : int16_t(-1);
        c.texte = ComboPoints[0]->currentText();
        break;
    case -17: {
        QComboBox* l = CodeDemarrage == 87 ? ComboPoints[0] : ComboTri;
        c.code = donnee(l);
        c.texte = l->currentText();
        break;
    }
    case -7:
        c.code = donnee(ComboPoints[0]);
        c.code2 = donnee(ComboPoints[1]);
        break;
    case -5: case -18: case -19:
        c.code = donnee(ComboPoints[0]);
        c.texte = ComboPoints[0]->currentText();
        break;
    default: break;
    }
    return c;
}

// Both checks come before anything is applied, so a refusal leaves the point untouched and the
// dialog open for correction.
void ChoixPoints::accept()
{
    if (m_point < 24 || m_point > 46) {
        m_ligne.clear();
        DialogueAnnule = false;
        QDialog::accept();
        return;
    }
    const PP::Choix c = ChoixCourant();
    if (!PP::Complet(c)) {
        QApplication::beep();
        Messages::Afficher(Texte(8927), windowTitle());
        return;
    }
    // Kinds whose abbreviation box is hidden skip this test, since the user could not correct the
    // text.
    if (!TxtAbrev->isHidden() && !PP::AbreviationValide(c.abreviation)) {
        QApplication::beep();
        Messages::Afficher(Texte(8928), windowTitle());
        TxtAbrev->setFocus();
        return;
    }
    m_ligne = PP::Ligne(c);
    PP::Appliquer(m_ligne);
    // Start code 512: the chosen star's or part's whole catalogue line goes with the point.
    if (CodeDemarrage == 512 && (c.genre == 1 || c.genre == -1)) {
        const QString ligne = PP::LigneCatalogue(c.genre, c.code);
        // Point 24 writes entry 66 and point 46 entry 88; an empty catalogue line leaves the
        // former text in place.
        if (!ligne.isEmpty()) OptStr[size_t(m_point + 42)] = ligne;
    }
    DialogueAnnule = false;
    QDialog::accept();
}

// Ignoring the event leaves the closing to accept, so an incomplete choice keeps the dialog open.
void ChoixPoints::closeEvent(QCloseEvent* e)
{
    // The close box is OK, as the options dialogs' close boxes are.
    e->ignore();
    accept();
}

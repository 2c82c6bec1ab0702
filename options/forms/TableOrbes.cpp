/*
 * Lays out the orb table on a dialog, one label and one edit box per row, and prints an orb table
 * on a drawing surface. For the dialog, GestionOptions supplies texts, colours and twip positions,
 * and the code here finds or creates the matching widgets by name. For printing, the grid arrives
 * ready made and is scaled to the surface, with the surface's current font and position carrying
 * state from one step to the next.
 */
#include "options/forms/TableOrbes.h"

#include "options/OrbesTables.h"
#include "core/FC.h"
#include "core/Vb.h"
#include "options/Options.h"
#include "options/TableauOrbesPaires.h"
#include "platform/SurfaceDessin.h"
#include "options/forms/Controles.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace ControlesOptions;

namespace {

// Red sits in the low byte, so the bytes are written lowest first: 0xFF8000 gives "#0080ff". Each
// byte is padded to two digits, which the style sheet notation needs.
QString Couleur(int32_t c) {
    return QStringLiteral("#%1%2%3")
        .arg(c & 0xFF, 2, 16, QChar(u'0'))
        .arg((c >> 8) & 0xFF, 2, 16, QChar(u'0'))
        .arg((c >> 16) & 0xFF, 2, 16, QChar(u'0'));
}

void Habiller(QLabel* l, const GestionOptions::LigneTableOrbes& e)
{
    l->setText(e.texte);
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("color: %1; background-color: %2;").arg(Couleur(e.couleur), Couleur(e.fond)));
}

}  // namespace

// The parent matters only when a label has to be created. Placing and showing the label are left
// to the caller.
QLabel* EtiquetteEnteteOrbes(const GestionOptions::EnteteTableOrbes& e, const QString& nom, QWidget* parent,
                             QLabel* existante)
{
    QLabel* l = existante ? existante : new QLabel(parent);
    l->setObjectName(nom);
    l->setText(QString(e.legende).replace(QStringLiteral("&&"), QStringLiteral("&")));
    return l;
}

// Both element 0 widgets are required, since they give the size and parent of the other rows.
// Without them the result is 0 and gauche is left unchanged.
double RemplirTableOrbes(QWidget* form, bool premierDialogue, double& gauche, int largeurLibelle)
{
    QLineEdit* oa0 = Controle<QLineEdit>(form, Element(QStringLiteral("OA"), 0));
    QLabel* lib0 = Controle<QLabel>(form, Element(QStringLiteral("LibAsp"), 0));
    if (!oa0 || !lib0) return 0;
    QLabel* maj = Controle<QLabel>(form, QStringLiteral("LibMAJ"));
    // A top of -1 tells the layout that the form has no "LibMAJ" heading.
    const GestionOptions::TableOrbes t =
        GestionOptions::RemplirTableOrbes(premierDialogue, gauche, largeurLibelle, EnTwips(oa0->height()),
                                          EnTwips(oa0->width()), maj ? EnTwips(maj->y()) : -1);
    QWidget* precedent = oa0;
    for (const GestionOptions::LigneTableOrbes& e : t.lignes) {
        QLineEdit* oa = e.rang == 0 ? oa0 : Controle<QLineEdit>(form, Element(QStringLiteral("OA"), e.rang));
        QLabel* lib = e.rang == 0 ? lib0 : Controle<QLabel>(form, Element(QStringLiteral("LibAsp"), e.rang));
        if (!oa) {
            oa = new QLineEdit(oa0->parentWidget());
            oa->setObjectName(Element(QStringLiteral("OA"), e.rang));
            oa->resize(oa0->size());
            // Qt appends a new widget to the end of the focus chain, so each new box is linked
            // behind the previous row to keep Tab going down the table.
            QWidget::setTabOrder(precedent, oa);
        }
        if (!lib) {
            lib = new QLabel(lib0->parentWidget());
            lib->setObjectName(Element(QStringLiteral("LibAsp"), e.rang));
        }
        precedent = oa;
        Habiller(lib, e);
        QFont f = lib->font();
        f.setBold(e.gras);
        lib->setFont(f);
        lib->setGeometry(EnPixels(e.libLeft), EnPixels(e.libTop), EnPixels(e.libWidth), lib0->height());
        oa->move(EnPixels(e.oaLeft), EnPixels(e.oaTop));
        // Only the first dialog gets its orb texts from the table; otherwise the boxes keep what
        // they hold.
        if (premierDialogue) {
            oa->setText(e.texteOrbe);
            oa->selectAll();
        }
        oa->setProperty("Tag", e.tag);
        lib->setVisible(true);
        oa->setVisible(true);
    }
    const std::pair<const char*, const GestionOptions::EnteteTableOrbes*> entetes[] = {
        {"LibMAJ", &t.majeurs}, {"LibMin", &t.mineurs}, {"LibAut", &t.autres}};
    for (const auto& [nom, e] : entetes) {
        QLabel* l = Controle<QLabel>(form, QString::fromLatin1(nom));
        // A heading the table does not use is passed over as it stands, not hidden.
        if (!l || !e->visible) continue;
        EtiquetteEnteteOrbes(*e, QString::fromLatin1(nom), form, l);
        l->setVisible(true);
        // A negative top means that the heading keeps its present vertical position.
        l->setGeometry(EnPixels(e->left), e->top >= 0 ? EnPixels(e->top) : l->y(), EnPixels(e->width), l->height());
    }
    if (QPushButton* b = Controle<QPushButton>(form, QStringLiteral("CmdMin")); b && t.boutonMineurs)
        b->setVisible(true);
    return t.largeur;
}

// Refreshes rows that already exist: nothing is created or moved, and a missing label or box is
// skipped.
void AfficherLibellesAspectsOrbes(QWidget* form)
{
    for (const GestionOptions::LigneTableOrbes& e : GestionOptions::AfficherLibellesAspectsOrbes()) {
        QLabel* lib = Controle<QLabel>(form, Element(QStringLiteral("LibAsp"), e.rang));
        QWidget* oa = Controle<QWidget>(form, Element(QStringLiteral("OA"), e.rang));
        if (lib) {
            Habiller(lib, e);
            lib->setVisible(e.visible);
        }
        if (oa) oa->setVisible(e.visible);
    }
}

// The chosen size stays set in the surface's font, so the caller can measure and print at once. In
// a cell 100 wide the text may take at most 89. At size 1 the search ends even if the text is
// still too wide.
float TailleTexteCase(SurfaceDessin& s, const QString& texte, float largeurCase)
{
    float taille = 6.5f;
    for (;;) {
        s.Font().Size = taille;
        if ((largeurCase - 10) - s.TextWidth(texte) >= 1 || taille <= 1) return taille;
        taille -= 0.5f;
    }
}

bool ImprimerTableauOrbes(SurfaceDessin& s, const GestionOptions::TableauOrbes3& t, const ImpressionOrbes& page)
{
    s.Font().Bold = false;
    s.SetForeColor(OptCouleur[245]);
    s.SetDrawWidth(1);
    s.SetDrawStyle(2);   // dotted
    s.SetFillStyle(1);   // boxes not filled
    s.SetFontTransparent(true);
    const float marge = 0.07f * s.ScaleWidth();
    s.SetCurrentX(marge);
    s.SetCurrentY(0.2f * s.ScaleHeight());
    s.Font().Size = 16;
    s.Print(page.titre, true);

    double totale = 0;
    for (double l : t.largeurs) totale += l;
    // With columns totalling 4000 on a surface 10000 wide, the scale is 8600 / 4000 = 2.15, and a
    // column of 1000 becomes 2150. A zero total gives scale 0 instead of a division by zero.
    const double echelle = totale > 0 ? 0.86 * s.ScaleWidth() / totale : 0;
    float y = s.CurrentY();
    bool complet = true;
    for (const auto& rangee : t.grille) {
        // The stop is tested before each row, so a row once begun is finished. The lines below the
        // grid are still printed after a stop.
        if (!FC::TestInterruption()) {
            complet = false;
            break;
        }
        float x = marge;
        for (size_t c = 0; c < rangee.size() && c < t.largeurs.size(); ++c) {
            // x advances by this same rounded width, so neighbouring boxes share an edge.
            const float largeur = static_cast<float>(Vb::CInt(echelle * t.largeurs[c]));
            s.Line(x, y, x + largeur, y + page.hauteurLigne, std::nullopt, GenreLigne::Boite);
            const QString& texte = rangee[c].texte;
            if (!texte.isEmpty()) {
                // Called for its effect on the font; the width and height measured next depend on
                // it.
                TailleTexteCase(s, texte, largeur);
                s.SetCurrentX(static_cast<float>(x + largeur - 10 - s.TextWidth(texte)));
                s.SetCurrentY(static_cast<float>(y + (page.hauteurLigne - s.TextHeight(texte)) / 2));
                s.Print(texte);
            }
            x += largeur;
        }
        y += page.hauteurLigne;
        FC::DoEventsSiLibre();
    }
    // The last cell may have left a smaller size in the font.
    s.Font().Size = 6.5f;
    s.SetCurrentX(marge);
    s.SetCurrentY(y + page.hauteurLigne);
    s.Print(page.regle, true);
    s.SetCurrentX(marge);
    s.Print(page.autres + QStringLiteral(" : ") + QString::number(OptInt2[147]) + QStringLiteral("%"), true);
    return complet;
}

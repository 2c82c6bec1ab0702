#include "options/forms/TableOrbes.h"

#include "options/OrbesTables.h"
#include "options/forms/Controles.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace ControlesOptions;

namespace {

QString Couleur(int32_t c) { return QStringLiteral("#%1%2%3").arg(c & 0xFF, 2, 16, QChar(u'0')).arg((c >> 8) & 0xFF, 2, 16, QChar(u'0')).arg((c >> 16) & 0xFF, 2, 16, QChar(u'0')); }

void Habiller(QLabel* l, const GestionOptions::LigneTableOrbes& e)
{
    l->setText(e.texte);
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("color: %1; background-color: %2;").arg(Couleur(e.couleur), Couleur(e.fond)));
}

}  // namespace

double RemplirTableOrbes(QWidget* form, bool premierDialogue, double& gauche, int largeurLibelle)
{
    QLineEdit* oa0 = Controle<QLineEdit>(form, Element(QStringLiteral("OA"), 0));
    QLabel* lib0 = Controle<QLabel>(form, Element(QStringLiteral("LibAsp"), 0));
    if (!oa0 || !lib0) return 0;
    QLabel* maj = Controle<QLabel>(form, QStringLiteral("LibMAJ"));
    const GestionOptions::TableOrbes t = GestionOptions::RemplirTableOrbes(
        premierDialogue, gauche, largeurLibelle, EnTwips(oa0->height()), EnTwips(oa0->width()), maj ? EnTwips(maj->y()) : -1);
    QWidget* precedent = oa0;
    for (const GestionOptions::LigneTableOrbes& e : t.lignes) {
        QLineEdit* oa = e.rang == 0 ? oa0 : Controle<QLineEdit>(form, Element(QStringLiteral("OA"), e.rang));
        QLabel* lib = e.rang == 0 ? lib0 : Controle<QLabel>(form, Element(QStringLiteral("LibAsp"), e.rang));
        if (!oa) {
            oa = new QLineEdit(oa0->parentWidget());
            oa->setObjectName(Element(QStringLiteral("OA"), e.rang));
            oa->resize(oa0->size());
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
        if (!l || !e->visible) continue;
        l->setText(e->legende);
        l->setVisible(true);
        l->setGeometry(EnPixels(e->left), e->top >= 0 ? EnPixels(e->top) : l->y(), EnPixels(e->width), l->height());
    }
    if (QPushButton* b = Controle<QPushButton>(form, QStringLiteral("CmdMin")); b && t.boutonMineurs) b->setVisible(true);
    return t.largeur;
}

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

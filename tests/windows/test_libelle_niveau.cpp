// The caption above a chart picture, as two pictures side by side give it half the window: a date
// line with its eclipse wider than its picture is written from its first word, cut at the right
// with an ellipsis, the whole line in the tool tip and kept as the caption's text; one that fits
// is centred as before.
#include "windows/FrmCarte.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QToolTip>

#include <cstdlib>

#include <gtest/gtest.h>

namespace essai_libelle_niveau {

// The first column (from the left) holding a pixel darker than the background; -1 when none.
int PremiereColonneEncree(const QImage& image)
{
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128) return x;
    return -1;
}

// The mean difference of grey (0 to 255) between two pictures of one size over their first
// `largeur` columns: a few units for one text drawn twice, tens for two different texts.
double EcartMoyen(const QImage& a, const QImage& b, int largeur)
{
    double somme = 0;
    int n = 0;
    for (int x = 0; x < largeur && x < a.width(); ++x)
        for (int y = 0; y < a.height(); ++y, ++n) somme += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return n > 0 ? somme / n : 255.0;
}

class LibelleNiveauEssai : public ::testing::Test {
protected:
    QImage Rendre(const QString& texte, int largeur)
    {
        QLabel* l = m_carte.LabelData[0];
        l->setText(texte);
        l->setGeometry(0, 0, largeur, l->sizeHint().height());
        l->show();
        return l->grab().toImage();
    }
    FrmCarte m_carte{0};
};

TEST_F(LibelleNiveauEssai, ALineWiderThanItsPictureStartsAtItsFirstWordAndKeepsItsText)
{
    const QString ligne = QString::fromUtf8(
        "Lunedì 23.Set.1991 17h 05 014°16E 40°51'08N  Napoli, Sole : Eclisse Parziale il 11.Mag.1975 07h 17");
    const int largeur = 200;
    const QImage image = Rendre(ligne, largeur);
    // Centred and cut at both ends, the line began off the label: its first word is what the
    // label's left part shows, as a label written from the left shows it.
    QLabel temoin(ligne);
    temoin.setFont(m_carte.LabelData[0]->font());
    temoin.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    temoin.setGeometry(0, 0, largeur, m_carte.LabelData[0]->height());
    const QImage debut = temoin.grab().toImage();
    ASSERT_EQ(debut.size(), image.size());
    const int mot = m_carte.LabelData[0]->fontMetrics().horizontalAdvance(QString::fromUtf8("Lunedì"));
    EXPECT_LT(EcartMoyen(image, debut, mot), 6.0);
    ASSERT_GE(PremiereColonneEncree(image), 0);
    // The caption still holds the whole line (the drawing reads it back).
    EXPECT_EQ(m_carte.LabelData[0]->text(), ligne);
    // The tool tip gives it whole.
    QHelpEvent aide(QEvent::ToolTip, QPoint(10, 5), m_carte.LabelData[0]->mapToGlobal(QPoint(10, 5)));
    QApplication::sendEvent(m_carte.LabelData[0], &aide);
    EXPECT_EQ(QToolTip::text(), ligne);
}

TEST_F(LibelleNiveauEssai, ALineThatFitsIsCentredWithoutToolTip)
{
    const QString ligne = QStringLiteral("12.Mag.1975");
    const int largeur = 400;
    const QImage image = Rendre(ligne, largeur);
    const int premiere = PremiereColonneEncree(image);
    ASSERT_GE(premiere, 0);
    const int encre = m_carte.LabelData[0]->fontMetrics().horizontalAdvance(ligne);
    EXPECT_NEAR(premiere, (largeur - encre) / 2, 4);
    QToolTip::hideText();
    QHelpEvent aide(QEvent::ToolTip, QPoint(10, 5), m_carte.LabelData[0]->mapToGlobal(QPoint(10, 5)));
    QApplication::sendEvent(m_carte.LabelData[0], &aide);
    EXPECT_FALSE(QToolTip::isVisible());
}

}  // namespace essai_libelle_niveau

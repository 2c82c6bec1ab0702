#include "dialoguesoptions/forms/SelecteurCouleur.h"

#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "core/forms/DialoguesCommuns.h"
#include "dialoguesoptions/PageCouleurs.h"
#include "drawing/GestionCouleurs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpressionValidator>

namespace {

QColor EnQColor(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

constexpr int kMargeFleche = 6;   // the arrow's room beside the lightness bar, in pixels

QImage Spectre()
{
    static const QImage image = [] {
        QImage im(256, 256, QImage::Format_RGB32);
        for (int s = 0; s <= 255; ++s)
            for (int h = 0; h <= 255; ++h)
                im.setPixelColor(h, 255 - s, EnQColor(GestionCouleurs::CouleurDeHLS(h, 127.5, s)));
        return im;
    }();
    return image;
}

}  // namespace

SelecteurCouleur::SelecteurCouleur(QWidget* parent) : QWidget(parent)
{
    using Ressources::Texte;
    // The spectrum 3200 twips square, the bar 255 twips wide beside it, the sample 1050 x 645.
    m_cote = TwipsEnPixels(this, 3200);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);   // the page around the picker gives its margins
    picSpectre = new QLabel(this);
    picSpectre->setObjectName(QStringLiteral("picSpectre"));
    picSpectre->setFixedSize(m_cote, m_cote);
    picLum = new QLabel(this);
    picLum->setObjectName(QStringLiteral("picLum"));
    picLum->setFixedSize(TwipsEnPixels(this, 255), m_cote);
    picColor = new QLabel(this);
    picColor->setObjectName(QStringLiteral("picColor"));
    picColor->setFixedSize(TwipsEnPixels(this, 1050), TwipsEnPixels(this, 645));
    picColor->setAutoFillBackground(true);
    picFlecheLum = new QLabel(this);
    picFlecheLum->setObjectName(QStringLiteral("picFlecheLum"));
    picFlecheLum->setFixedSize(kMargeFleche + 1, m_cote + 2 * kMargeFleche);
    for (QLabel* p : {picSpectre, picLum}) p->installEventFilter(this);
    l->addWidget(picSpectre);
    auto* barre = new QHBoxLayout;
    barre->setSpacing(0);
    auto* colonne = new QVBoxLayout;
    colonne->setContentsMargins(0, kMargeFleche, 0, kMargeFleche);
    colonne->addWidget(picLum);
    barre->addLayout(colonne);
    barre->addWidget(picFlecheLum);
    l->addLayout(barre);

    auto* droite = new QVBoxLayout;
    droite->addWidget(picColor);
    CadHLSRGB = new QGroupBox(this);
    CadHLSRGB->setObjectName(QStringLiteral("CadHLSRGB"));
    auto* g = new QGridLayout(CadHLSRGB);
    auto* chiffres = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    for (int i = 0; i < 3; ++i) {
        auto* eh = new QLabel(Texte(4492 + i) + SuffixeLibelle, CadHLSRGB);
        eh->setObjectName(QStringLiteral("lblHLS(%1)").arg(i));
        auto* er = new QLabel(Texte(3552 + i) + SuffixeLibelle, CadHLSRGB);
        er->setObjectName(QStringLiteral("LibRGB(%1)").arg(i));
        txtHLS[size_t(i)] = new QLineEdit(CadHLSRGB);
        txtHLS[size_t(i)]->setObjectName(QStringLiteral("txtHLS(%1)").arg(i));
        txtRGB[size_t(i)] = new QLineEdit(CadHLSRGB);
        txtRGB[size_t(i)]->setObjectName(QStringLiteral("txtRGB(%1)").arg(i));
        for (QLineEdit* b : {txtHLS[size_t(i)], txtRGB[size_t(i)]}) {
            b->setValidator(chiffres);   // digits only
            b->setMaximumWidth(48);
        }
        g->addWidget(eh, i, 0);
        g->addWidget(txtHLS[size_t(i)], i, 1);
        g->addWidget(er, i, 2);
        g->addWidget(txtRGB[size_t(i)], i, 3);
        connect(txtHLS[size_t(i)], &QLineEdit::textChanged, this, [this, i] { BoiteChangee(false, i); });
        connect(txtRGB[size_t(i)], &QLineEdit::textChanged, this, [this, i] { BoiteChangee(true, i); });
    }
    droite->addWidget(CadHLSRGB);
    droite->addStretch();
    l->addLayout(droite);
    l->addStretch();
    for (QWidget* w :
         {static_cast<QWidget*>(CadHLSRGB), static_cast<QWidget*>(picLum), static_cast<QWidget*>(picSpectre)})
        w->setEnabled(false);
}

void SelecteurCouleur::Ecrire(QLineEdit* boite, int valeur) { boite->setText(QString::number(valeur)); }

void SelecteurCouleur::AfficherCouleur(int32_t c)
{
    for (QWidget* w : {static_cast<QWidget*>(CadHLSRGB), static_cast<QWidget*>(picLum),
                       static_cast<QWidget*>(picSpectre), static_cast<QWidget*>(picColor)})
        w->setEnabled(true);
    m_occupe = true;
    Ecrire(txtRGB[0], GestionCouleurs::Rouge(c));
    Ecrire(txtRGB[1], GestionCouleurs::Vert(c));
    Ecrire(txtRGB[2], GestionCouleurs::Bleu(c));
    m_occupe = false;
    MiseAJour(true, false);
}

int32_t SelecteurCouleur::CouleurSaisie() const
{
    return GestionCouleurs::RGB(PageCouleurs::ValeurBoite(txtRGB[0]->text()),
                                PageCouleurs::ValeurBoite(txtRGB[1]->text()),
                                PageCouleurs::ValeurBoite(txtRGB[2]->text()));
}

void SelecteurCouleur::MiseAJour(bool depuisRGB, bool ecrireRGB)
{
    if (m_occupe) return;
    if (depuisRGB) {
        const PageCouleurs::HLS v = PageCouleurs::HLSDeCouleur(CouleurSaisie());
        m_occupe = true;
        Ecrire(txtHLS[0], v.teinte);
        Ecrire(txtHLS[1], v.saturation);
        Ecrire(txtHLS[2], v.luminosite);
        m_occupe = false;
    }
    const PageCouleurs::HLS v{PageCouleurs::ValeurBoite(txtHLS[0]->text()),
                              PageCouleurs::ValeurBoite(txtHLS[1]->text()),
                              PageCouleurs::ValeurBoite(txtHLS[2]->text())};
    const int32_t c = PageCouleurs::CouleurDeHLS(v);
    QPalette p = picColor->palette();
    p.setColor(QPalette::Window, EnQColor(c));
    picColor->setPalette(p);
    if (ecrireRGB) {
        m_occupe = true;
        Ecrire(txtRGB[0], GestionCouleurs::Rouge(c));
        Ecrire(txtRGB[1], GestionCouleurs::Vert(c));
        Ecrire(txtRGB[2], GestionCouleurs::Bleu(c));
        m_occupe = false;
    }
    // The lightness bar of the hue and saturation, with its arrow; the spectrum with its cross-hair.
    QImage barre(1, 256, QImage::Format_RGB32);
    for (int l = 0; l <= 255; ++l)
        barre.setPixelColor(0, 255 - l, EnQColor(GestionCouleurs::CouleurDeHLS(v.teinte, l, v.saturation)));
    picLum->setPixmap(QPixmap::fromImage(barre.scaled(picLum->width(), m_cote)));
    DessinerFlecheLum(255 - v.luminosite);
    QPixmap sp = QPixmap::fromImage(Spectre().scaled(m_cote, m_cote));
    {
        // The cross-hair in the spectrum's 255 units: four ticks three units thick, from 5 to 9
        // units off the point.
        QPainter pt(&sp);
        pt.scale(m_cote / 255.0, m_cote / 255.0);
        pt.setPen(QPen(Qt::black, 0));
        const double x = v.teinte, y = 255 - v.saturation;
        for (int d = -1; d <= 1; ++d) {
            pt.drawLine(QLineF(x - 9, y + d, x - 5, y + d));
            pt.drawLine(QLineF(x + 5, y + d, x + 9, y + d));
            pt.drawLine(QLineF(x + d, y - 9, x + d, y - 5));
            pt.drawLine(QLineF(x + d, y + 5, x + d, y + 9));
        }
    }
    picSpectre->setPixmap(sp);
}

void SelecteurCouleur::DessinerFlecheLum(int niveau)
{
    // The previous arrow goes with the background; the tip one pixel from the bar at the level,
    // then five strokes widening to the right.
    QImage image(picFlecheLum->size(), QImage::Format_RGB32);
    image.fill(palette().color(QPalette::Window));
    const int r = kMargeFleche + std::clamp(niveau, 0, 255) * m_cote / 255;
    const QRgb encre = palette().color(QPalette::WindowText).rgb();
    image.setPixel(1, std::min(r + 1, image.height() - 1), encre);
    for (int k = 0; k <= 4; ++k)
        for (int y = r - k; y <= r + k + 3 && y < image.height(); ++y)
            if (y >= 0) image.setPixel(k + 2, y, encre);
    picFlecheLum->setPixmap(QPixmap::fromImage(image));
}

void SelecteurCouleur::BoiteChangee(bool rgb, int i)
{
    if (m_occupe) return;
    QLineEdit* b = rgb ? txtRGB[size_t(i)] : txtHLS[size_t(i)];
    bool borne = false;
    PageCouleurs::ValeurBoite(b->text(), &borne);
    if (borne) {
        b->setText(QStringLiteral("255"));   // runs this handler again
        return;
    }
    MiseAJour(rgb, !rgb);
    emit couleurChoisie(CouleurSaisie());
    // The edited box keeps the focus, whatever the colour's redrawing did.
    if (b->isVisible()) b->setFocus();
}

void SelecteurCouleur::PointerSpectre(int x, int y)
{
    x = std::clamp(x, 0, 255);
    y = std::clamp(y, 0, 255);
    m_occupe = true;
    Ecrire(txtHLS[0], x);
    Ecrire(txtHLS[1], 255 - y);
    m_occupe = false;
    MiseAJour(false, true);
    emit couleurChoisie(CouleurSaisie());
}

void SelecteurCouleur::PointerLuminosite(int y)
{
    y = std::clamp(y, 0, 255);
    m_occupe = true;
    Ecrire(txtHLS[2], 255 - y);
    m_occupe = false;
    MiseAJour(false, true);
    emit couleurChoisie(CouleurSaisie());
}

bool SelecteurCouleur::eventFilter(QObject* objet, QEvent* e)
{
    const bool relache = e->type() == QEvent::MouseButtonRelease;
    const bool glisse = e->type() == QEvent::MouseMove && static_cast<QMouseEvent*>(e)->buttons() == Qt::LeftButton;
    if ((relache || glisse) && (objet == picSpectre || objet == picLum) && static_cast<QWidget*>(objet)->isEnabled()) {
        const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
        if (objet == picSpectre) PointerSpectre(p.x() * 255 / m_cote, p.y() * 255 / m_cote);
        else PointerLuminosite(p.y() * 255 / m_cote);
        return true;
    }
    return QWidget::eventFilter(objet, e);
}

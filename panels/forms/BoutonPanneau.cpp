/*
 * Paints one panel button and hands its mouse and key events to the window that owns it, which
 * decides what a click does. Painting goes through FaceEcrite, which asks PoliceLegende for a font
 * that fits, lays the face out with Face and cuts lines that are still too long. The layout is
 * reckoned in twips and turned into pixels with EnPixels at the last step. The owner writes the
 * public fields, then calls update or Disposer, and paintEvent draws from them.
 */
#include "panels/forms/BoutonPanneau.h"

#include "core/Ressources.h"

#include "panels/Couleurs.h"
#include "panels/FaceBouton.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace Metro {

namespace {

double Dpi()
{
    // Without a primary screen the conversions use 96 dots per inch, where one pixel is 15 twips.
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInch() : 96.0;
}

QColor Couleur(int32_t c) { return QColor(RougeDe(c), VertDe(c), BleuDe(c)); }

}  // namespace

int EnPixels(float twips) { return static_cast<int>(std::lround(twips * Dpi() / 1440.0)); }
float EnTwips(int pixels) { return static_cast<float>(pixels * 1440.0 / Dpi()); }

BoutonPanneau::BoutonPanneau(bool barre, int index, ProprietaireBoutons* proprietaire, QWidget* parent)
    : QWidget(parent), m_barre(barre), m_index(index), m_proprietaire(proprietaire)
{
    setMouseTracking(true);
    // Declared opaque, the widget is not cleared by Qt before painting, so paintEvent must fill
    // the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Arial at 9.75 points, the size of the screens' first button: bold on the function screen,
    // plain on a chart bar (PoliceLegende makes a caption too wide for its button smaller).
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    f.setBold(!barre);
    setFont(f);
    setFocusPolicy(Qt::ClickFocus);
}

void DessinerContoursSurvol(QPainter& p, const QWidget& bouton)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Couleur(0x675300), 5));
    // The 10 twips come off before rounding: at 96 dpi a tile 153 pixels wide is 2295 twips, and
    // 2285 twips give 152 pixels.
    p.drawRect(QRect(0, 0, EnPixels(EnTwips(bouton.width()) - 10), EnPixels(EnTwips(bouton.height()) - 10)));
    p.setPen(QPen(bouton.palette().color(QPalette::HighlightedText), 2));
    p.drawRect(bouton.rect().adjusted(0, 0, -1, -1));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x80, 0x80, 0x80));
    const int r = EnPixels(202);
    p.drawEllipse(QPoint(0, 0), r, r);
    p.restore();
}

void BoutonPanneau::Disposer()
{
    survole = false;
    update();
}

FaceBouton BoutonPanneau::Face(const QFont& police) const
{
    const QFontMetricsF fm(police);
    // Widths are rounded up to whole pixels before the change to twips, so a line is not laid out
    // narrower than it is drawn.
    const LargeurTexte mesure = [&fm](const QString& t) {
        return EnTwips(static_cast<int>(std::ceil(fm.horizontalAdvance(t))));
    };
    const float ligne = EnTwips(static_cast<int>(std::ceil(fm.height())));
    const float w = EnTwips(width()), h = EnTwips(height());
    return m_barre ? FaceBarre(tag, disponible, italique, w, h, mesure, ligne)
                   : FaceTuile(tag, couleurFond, couleurTexte, fondFenetre, w, h, mesure, ligne);
}

QFont BoutonPanneau::PoliceLegende() const
{
    QFont f = font();
    constexpr qreal kPlusPetite = 6.5;
    // The face is laid out again at each size, because its layout depends on the text widths. From
    // 9.75 points the last size reached is 6.75, which is returned without a test, so FaceEcrite
    // still has to check the widths.
    while (f.pointSizeF() - 0.5 >= kPlusPetite) {
        const QFontMetricsF fm(f);
        bool tient = true;
        for (const LigneLegende& l : Face(f).lignes)
            tient = tient && EnPixels(l.gauche) >= 0 && EnPixels(l.gauche) + fm.horizontalAdvance(l.texte) <= width() &&
                    EnPixels(l.haut) + fm.height() <= height();
        if (tient) break;
        f.setPointSizeF(f.pointSizeF() - 0.5);
    }
    return f;
}

FaceBouton BoutonPanneau::FaceEcrite(QFont& police) const
{
    police = PoliceLegende();
    FaceBouton face = Face(police);
    const QFontMetricsF fm(police);
    for (LigneLegende& l : face.lignes) {
        const qreal place = width() - std::max(EnPixels(l.gauche), 0);
        if (fm.horizontalAdvance(l.texte) > place) l.texte = fm.elidedText(l.texte, Qt::ElideRight, place);
    }
    return face;
}

void BoutonPanneau::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QFont f;
    const FaceBouton face = FaceEcrite(f);
    const QFontMetricsF fm(f);
    // The help button shows its pop-up instead of a tool tip; a button in edit mode says it moves.
    setToolTip(commande == 575 ? QString() : marqueEdition == 1 ? Ressources::Texte(5109) : face.infoBulle);
    // The gradient at 132 degrees, from the top-left corner.
    const double a = 132.0 * M_PI / 180.0;
    const QPointF centre(width() / 2.0, height() / 2.0);
    // Half the gradient's length is the button's size projected on its axis, so that the end
    // colours fall on opposite corners: 153 by 43 pixels give (0.669 * 153 + 0.743 * 43) / 2,
    // about 67 pixels.
    const double demi = (std::abs(std::cos(a)) * width() + std::abs(std::sin(a)) * height()) / 2.0;
    QLinearGradient g(centre + QPointF(std::cos(a) * demi, -std::sin(a) * demi),
                      centre - QPointF(std::cos(a) * demi, -std::sin(a) * demi));
    g.setColorAt(0, Couleur(face.debut));
    g.setColorAt(1, Couleur(face.fin));
    p.fillRect(rect(), g);
    p.setPen(Couleur(face.bord));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (face.coinsAdoucis) {
        p.setPen(Couleur(face.coins));
        p.drawPoint(0, 0);
        p.drawPoint(width() - 1, 0);
        p.drawPoint(width() - 1, height() - 1);
        p.drawPoint(0, height() - 1);
    }
    f.setItalic(face.italique);
    p.setFont(f);
    p.setPen(Couleur(face.couleurTexte));
    for (const LigneLegende& l : face.lignes)
        p.drawText(QPointF(EnPixels(l.gauche), EnPixels(l.haut) + fm.ascent()), l.texte);
    if (survole) DessinerContoursSurvol(p, *this);
    if (marqueEdition == 1) {
        // The tile that may be dragged: its edges outlined, one pixel wide, in the colour of
        // highlighted text.
        p.setPen(QPen(palette().color(QPalette::HighlightedText), 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void BoutonPanneau::mousePressEvent(QMouseEvent* e)
{
    // A click may delete this button along with its bar, so nothing that uses the object may
    // follow the call.
    if (m_proprietaire) m_proprietaire->Enfonce(this, e);
}

void BoutonPanneau::mouseMoveEvent(QMouseEvent* e)
{
    // Synchroniser clears survole while the pointer may still be on the button, and no new enter
    // event comes then; the next move restores the hover state.
    if (!survole && m_proprietaire) m_proprietaire->Entre(this);
    // Taken here: the background's own mouse move closes the help pop-up.
    e->accept();
}

void BoutonPanneau::enterEvent(QEnterEvent* e)
{
    if (m_proprietaire) m_proprietaire->Entre(this);
    QWidget::enterEvent(e);
}

void BoutonPanneau::keyPressEvent(QKeyEvent* e)
{
    if (m_proprietaire) m_proprietaire->Touche(this, e);
}

}  // namespace Metro

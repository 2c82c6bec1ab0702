/*
 * Registers font files for this process and restyles the child widgets of a form: scaled font,
 * colours, text numbers or fitted captions. Each form function walks all descendants with
 * findChildren, drops those EstExclu names, and picks its case by the shared CodeDemarrage. Qt
 * hands a parent's font and palette down to its children, so the font and colour functions first
 * record what each widget has, then write. Widgets that must keep their look get it set again
 * explicitly.
 */
#include "core/forms/FontesApplication.h"

#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/RegKeys.h"
#include "core/Vb.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>
#include <utility>

namespace GestionFontes {

namespace {

bool AjouterFonteProcessus(const QString& chemin)
{
    // Qt answers -1 when the file could not be loaded. The id is not kept, so a loaded font stays
    // registered until the process ends.
    return QFontDatabase::addApplicationFont(chemin) != -1;
}

// QFont accepts any name and Qt silently substitutes another family; QFontInfo tells the family
// really obtained, so only a match, whatever the case, proves that the font is there.
bool PoliceDisponibleProcessus(const QString& nom)
{
    QFont police(nom);
    police.setStyleStrategy(QFont::NoFontMerging);
    return QFontInfo(police).family().compare(nom, Qt::CaseInsensitive) == 0;
}

bool EstFormulaire(const QWidget* form, const char* nom)
{
    // className() is that of the nearest class with Q_OBJECT and carries its namespace; the object
    // name serves as the other way to be recognised.
    return form->objectName() == QLatin1String(nom) || qstrcmp(form->metaObject()->className(), nom) == 0;
}

// Lines, images, menus, scroll bars and progress bars are left alone (the controls without a text
// of their own); timers and transfer controls are no widgets here.
bool EstLigne(const QWidget* w)
{
    // Labels and text edits are QFrames too, so the frame's shape decides, not its class.
    const auto* cadre = qobject_cast<const QFrame*>(w);
    return cadre && (cadre->frameShape() == QFrame::HLine || cadre->frameShape() == QFrame::VLine);
}

bool EstImage(const QWidget* w)
{
    const auto* etiquette = qobject_cast<const QLabel*>(w);
    return etiquette && !etiquette->pixmap().isNull();
}

bool EstExclu(const QWidget* w)
{
    return EstLigne(w) || EstImage(w) || qobject_cast<const QScrollBar*>(w) || qobject_cast<const QMenu*>(w)
        || qobject_cast<const QMenuBar*>(w) || qobject_cast<const QProgressBar*>(w);
}

bool EstBoiteTexte(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w);
}

bool EstBoutonCommande(const QWidget* w)
{
    return qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w);
}

QColor Couleur(int32_t rgb)
{
    // Red is the low byte: 0xFF8000 gives red 0, green 128, blue 255. Bits above the 24th are
    // ignored.
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

}  // namespace

void InstallerServicesFontes()
{
    services.AjouterFonte = AjouterFonteProcessus;
    services.PoliceDisponible = PoliceDisponibleProcessus;
}

void AppliquerTailleEcran(QWidget* form)
{
    // The margin and the stored percentage are set even when there is no form or no Arial; only
    // the work on the controls is skipped.
    MargeLibelle = 300;
    float pourcentage = static_cast<float>(Vb::Val(RegKeys::LireOption(QStringLiteral("Size Screen Font"))));
    RegKeys::EcrireTaillePoliceEcran(pourcentage);
    const double facteur = pourcentage / 100.0;
    if (!form || !PoliceArialPresente) return;
    const bool saisie9 = EstFormulaire(form, "FrmSaisie9");
    const bool textes = EstFormulaire(form, "FrmShowTextes");
    // Every control's font is taken before any is changed: a control whose font follows its
    // parent's is scaled once, from its own size.
    QList<std::pair<QWidget*, QFont>> controles, gardes;
    // The form itself is not in this list, so its own font stays unchanged.
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (saisie9 && EstBoiteTexte(w)) {
            gardes.append({w, w->font()});
            continue;
        }
        if (EstExclu(w)) continue;
        controles.append({w, w->font()});
    }
    for (auto& [w, police] : controles) {
        if (!textes) {
            // A QFont holds a point size or a pixel size, and the unused one reads -1. At 120 %,
            // 10 points become 12, and 12 pixels become 14 (14.4 rounded). The floor of 1 is there
            // because Qt refuses a pixel size of 0.
            if (police.pointSizeF() > 0) police.setPointSizeF(police.pointSizeF() * facteur);
            else if (police.pixelSize() > 0) police.setPixelSize(qMax(1, qRound(police.pixelSize() * facteur)));
        }
        if (CodeDemarrage != -17) police.setFamily(QStringLiteral("Arial"));
        w->setFont(police);
    }
    // The boxes left alone hold their font as their own: they would otherwise follow the scaled
    // font of the frame they stand in.
    for (auto& [w, police] : gardes) {
        // Writing back the same values looks idle, but it marks family and size as set on this
        // font, which stops them being inherited.
        police.setFamily(police.family());
        police.setPointSizeF(police.pointSizeF());
        w->setFont(police);
    }
}

void AppliquerCouleurs(QWidget* form, int32_t couleurTexte, int32_t couleurFond)
{
    if (!form) return;
    const QColor texte = Couleur(couleurTexte), fond = Couleur(couleurFond);
    // Labels and frames draw with Window and WindowText, text boxes with Base and Text, so both
    // pairs are set. Without autoFillBackground a child widget would not paint its Window colour.
    auto colorer = [&](QWidget* w) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, fond);
        p.setColor(QPalette::Base, fond);
        p.setColor(QPalette::WindowText, texte);
        p.setColor(QPalette::Text, texte);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    };
    // The controls that keep their colours hold them as their own: they would otherwise follow
    // the form's new palette.
    QList<std::pair<QWidget*, QPalette>> gardes;
    QList<QWidget*> colores;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // The palette must be read before the form is coloured: afterwards palette() would already
        // return the inherited new colours.
        if (EstExclu(w) || EstBoutonCommande(w)) gardes.append({w, w->palette()});
        else colores.append(w);
    }
    colorer(form);
    for (QWidget* w : colores) colorer(w);
    for (auto& [w, palette] : gardes) {
        QPalette propre;   // every role set, so that nothing follows the parent any more
        for (int g = 0; g < QPalette::NColorGroups; ++g)
            for (int r = 0; r < QPalette::NColorRoles; ++r) {
                const auto groupe = static_cast<QPalette::ColorGroup>(g);
                const auto role = static_cast<QPalette::ColorRole>(r);
                // Brushes are copied rather than colours, so a gradient or texture survives.
                propre.setBrush(groupe, role, palette.brush(groupe, role));
            }
        w->setPalette(propre);
    }
}

void AfficherNumerosTextes(QWidget* form)
{
    if (!form || CodeDemarrage != 30) return;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // Labels keep their text here, unlike in the other functions.
        if (EstExclu(w) || qobject_cast<QLabel*>(w)) continue;
        // A control without the property shows 0, since an invalid QVariant converts to 0.
        const QString numero = QString::number(w->property(kProprieteNumeroTexte).toLongLong());
        if (auto* ligne = qobject_cast<QLineEdit*>(w)) ligne->setText(numero);
        else if (auto* riche = qobject_cast<QTextEdit*>(w)) riche->setPlainText(numero);
        else if (auto* simple = qobject_cast<QPlainTextEdit*>(w)) simple->setPlainText(numero);
        else if (auto* cadre = qobject_cast<QGroupBox*>(w)) cadre->setTitle(numero);
        else if (auto* bouton = qobject_cast<QAbstractButton*>(w)) bouton->setText(numero);
    }
}

void AjusterLibelles(QWidget* form)
{
    if (!form || CodeDemarrage < -22 || CodeDemarrage > -18 || !AjusterLegende) return;
    // An inch is 1440 twips, so at 96 dpi a pixel is 15 twips and the limit of 490 takes controls
    // up to 32 pixels high (480) but not 33 (495).
    const double twipsParPixel = 1440.0 / qMax(1, form->logicalDpiY());
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const bool avecLegende = (qobject_cast<QLabel*>(w) && !EstImage(w)) || qobject_cast<QAbstractButton*>(w)
                              || qobject_cast<QTabBar*>(w);
        if (avecLegende && w->height() * twipsParPixel < 490) AjusterLegende(w);
    }
}

}  // namespace GestionFontes

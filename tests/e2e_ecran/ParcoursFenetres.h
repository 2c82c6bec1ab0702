#pragma once
// A walk through every enabled item of the real main window's menu bar, as a new user clicks
// them, noting what the user sees of each: the modal windows that come up (class, title, whether
// it is a message box, its place on the screen), each answered with Cancel (Escape) once it is
// up; the top-level windows it leaves open; the windows of the document area it opens or changes.
// The windows an item leaves open are closed before the next item. With VELMOR_GALERIE naming a
// folder, each window seen is also written there as a PNG picture, named by its order and item.
#include "e2e/ProgrammeEssai.h"
#include "platform/SurfaceDessin.h"
#include "shell/ClassesCommandes.h"
#include "platform/SurfaceDessin.h"
#include "windows/FenetresCarte.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRectF>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QSet>
#include <QTest>

#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace parcours {

// The fixed chart of the walks and pictures: a person of our own, born in Paris (the chart line
// of the entry form).
inline const QString kNaissance =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

// A window seen: what it is and where it stood on the screen (frame included) or in the area.
struct Vue {
    QString classe, titre;
    bool message = false;   // a message box (its OK is the only answer)
    bool modale = false;
    QRect cadre;            // screen coordinates, frame included
};

// What one item did.
struct Effet {
    QString chemin;   // "Menu > item (command)"
    int commande = 0;
    std::vector<Vue> modales;     // in the order they came
    std::vector<Vue> hautes;      // new top-level windows left open
    QStringList documentsAvant;   // titles of the visible windows of the area, before
    QStringList documentsApres;   // and after
    std::vector<Vue> documents;   // the visible windows of the area after (area coordinates)
    // A dialog other than a message box was cancelled.
    bool DialogueAnnule() const
    {
        for (const Vue& v : modales)
            if (!v.message) return true;
        return false;
    }
};

inline QString NomFichier(int rang, const QString& chemin, const QString& quoi)
{
    QString n = QStringLiteral("%1_%2_%3").arg(rang, 3, 10, QChar(u'0')).arg(chemin, quoi);
    n.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    return n.left(120) + QStringLiteral(".png");
}

// Writes the picture of a window when a gallery folder is asked for.
inline void Photographier(QWidget* w, int rang, const QString& chemin, const QString& quoi)
{
    const QString dossier = qEnvironmentVariable("VELMOR_GALERIE");
    if (dossier.isEmpty() || !w) return;
    QDir().mkpath(dossier);
    w->grab().save(QDir(dossier).filePath(NomFichier(rang, chemin, quoi)));
}

inline Vue Voir(QWidget* w)
{
    Vue v;
    v.classe = QString::fromLatin1(w->metaObject()->className());
    v.titre = w->windowTitle();
    v.message = qobject_cast<QMessageBox*>(w) != nullptr;
    v.modale = w->isModal();
    v.cadre = w->frameGeometry();
    return v;
}

// Cancels each modal window once it is up, after noting it.
class Annuleur : public QObject {
public:
    Annuleur()
    {
        m_minuterie.setInterval(5);
        connect(&m_minuterie, &QTimer::timeout, this, [this] { Regarder(); });
        m_minuterie.start();
    }
    std::vector<Vue> vues;
    QString chemin;
    int rang = 0;
    // The classes of the dialogs accepted as they stand (the chart parameters, so that the
    // charts are drawn) instead of cancelled.
    QStringList acceptees;

private:
    void Regarder()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || w == m_dernier) return;
        m_dernier = w;
        vues.push_back(Voir(w));
        Photographier(w, rang, chemin, QStringLiteral("modal_%1").arg(vues.size()));
        auto* d = qobject_cast<QDialog*>(w);
        if (d && acceptees.contains(vues.back().classe)) QTimer::singleShot(0, d, &QDialog::accept);
        else if (d) QTimer::singleShot(0, d, &QDialog::reject);
        else QTimer::singleShot(0, w, &QWidget::close);
    }
    QPointer<QWidget> m_dernier;
    QTimer m_minuterie;
};

struct Article {
    QPointer<QAction> action;
    QString chemin;
    int commande = 0;
};

inline void Collecter(QMenu* menu, const QString& chemin, std::vector<Article>& articles)
{
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        const QString ici = chemin + QStringLiteral(" > ") + a->text().remove(u'&');
        if (a->menu()) Collecter(a->menu(), ici, articles);
        else articles.push_back({a, ici, a->data().toInt()});
    }
}

inline std::vector<Article> Articles(FrmPelwick& fenetre)
{
    std::vector<Article> articles;
    for (QAction* a : fenetre.menuBar()->actions())
        if (a->menu() && a->isVisible()) Collecter(a->menu(), a->text().remove(u'&'), articles);
    return articles;
}

inline QList<QMdiSubWindow*> Documents(FrmPelwick& fenetre)
{
    QList<QMdiSubWindow*> v;
    for (QMdiSubWindow* w : fenetre.zoneMdi()->subWindowList())
        if (w->isVisible()) v << w;
    return v;
}

inline QStringList Titres(const QList<QMdiSubWindow*>& fenetres)
{
    QStringList t;
    for (const QMdiSubWindow* w : fenetres) t << w->windowTitle();
    return t;
}

// The top-level windows a user sees besides the main window and the menus.
inline QSet<QWidget*> Hautes(FrmPelwick& fenetre)
{
    QSet<QWidget*> h;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != &fenetre && !qobject_cast<QMenu*>(w) && !w->inherits("QTipLabel") &&
            !(w->windowFlags() & Qt::ToolTip))
            h.insert(w);
    return h;
}

// A window activated while another is maximised (the enlarged view) takes the maximised state over:
// the area stops painting until the window system's activation events have gone through, and a
// picture taken meanwhile shows a blank or scattered sheet in place of the window's contents.
// Lets the program's events run for a while: the maps and the enlarged view draw once their window
// has its size. A drawing that the events run may take most of the while on a loaded machine: the
// wait starts again after it, so that what it left queued (a redraw at the size the window took in
// the meantime) gets its turn.
inline void Attendre()
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 300) {
        QElapsedTimer pas;
        pas.start();
        QApplication::processEvents();
        if (pas.elapsed() > 50) t.restart();
    }
}

inline void AttendrePeintureZone(FrmPelwick& fenetre)
{
    for (int i = 0; i < 200 && !fenetre.zoneMdi()->updatesEnabled(); ++i) QTest::qWait(5);
}

// Walks every enabled item that runs a built command (quitting aside). `avant` runs before each
// item (to put the windows in the state the walk wants); `apres` receives what the item did while
// its windows are still there. The dialogs of the classes `acceptees` are accepted, the others
// cancelled.
inline void Parcourir(FrmPelwick& fenetre, const std::function<void()>& avant,
                      const std::function<void(const Effet&)>& apres, const QStringList& acceptees = {}) {
    // The welcome drawing that the chart windows renew every second would pass for a change.
    if (QTimer* t = GestionCarte::MinuterieFenetres()) t->stop();
    const QSet<QWidget*> depart = Hautes(fenetre);
    int rang = 0;
    for (Article art : Articles(fenetre)) {
        if (!art.action) {
            for (const Article& m : Articles(fenetre))
                if (m.chemin == art.chemin && m.commande == art.commande) art.action = m.action;
            if (!art.action) continue;
        }
        if (ClassesCommandes::PartieAttendue(art.commande) != 0) continue;
        if (!art.action->isEnabled() || art.commande == 27) continue;
        if (avant) avant();
        QApplication::processEvents();
        Effet e;
        e.chemin = QStringLiteral("%1 (%2)").arg(art.chemin).arg(art.commande);
        e.commande = art.commande;
        const QList<QMdiSubWindow*> docsAvant = Documents(fenetre);
        e.documentsAvant = Titres(docsAvant);
        const QSet<QWidget*> hautesAvant = Hautes(fenetre);
        ++rang;
        {
            Annuleur annuleur;
            annuleur.chemin = art.chemin;
            annuleur.rang = rang;
            annuleur.acceptees = acceptees;
            art.action->trigger();
            QApplication::processEvents();
            AttendrePeintureZone(fenetre);
            e.modales = annuleur.vues;
        }
        const QList<QMdiSubWindow*> docsApres = Documents(fenetre);
        e.documentsApres = Titres(docsApres);
        int photos = 0;
        for (QMdiSubWindow* w : docsApres) {
            Vue v = Voir(w);
            v.cadre = w->geometry();
            e.documents.push_back(v);
            // A new window, the active one (which a chart command draws again), or one that another
            // command's drawing took over (its title changed): each in a picture of its own.
            const qsizetype avant = docsAvant.indexOf(w);
            if (avant < 0 || w == fenetre.zoneMdi()->activeSubWindow() ||
                e.documentsAvant.value(avant) != w->windowTitle())
                Photographier(w, rang, art.chemin,
                              ++photos == 1 ? QStringLiteral("document") : QStringLiteral("document_%1").arg(photos));
        }
        const QSet<QWidget*> hautesApres = Hautes(fenetre);
        for (QWidget* w : hautesApres)
            if (!hautesAvant.contains(w) && !depart.contains(w)) {
                e.hautes.push_back(Voir(w));
                Photographier(w, rang, art.chemin, QStringLiteral("window"));
            }
        apres(e);
        for (QWidget* w : hautesApres)
            if (!hautesAvant.contains(w) && !depart.contains(w)) w->close();
    }
}

// Closes the windows of the document area (the start's picture included): the walk starts each
// item on an empty area.
inline void ViderZone(FrmPelwick& fenetre)
{
    for (QMdiSubWindow* w : fenetre.zoneMdi()->subWindowList()) w->close();
    QApplication::processEvents();
}

// The box of what a text primitive inks on its surface: the box a text is given spans the font's
// whole line (ascent, descent and leading; for a glyph of the symbol fonts often twice the glyph's
// height), while only the letters' or the glyph's shape can hide another text.
inline QRectF Encre(const SurfaceDessin& s, const PrimitiveDessin& p)
{
    const QFontMetricsF fm(s.PoliceQt());
    return fm.tightBoundingRect(p.texte).translated(p.debutPixels.x(), p.debutPixels.y() + fm.ascent());
}

// How a picture check names two texts piled on one another over the box `c` they share (a glyph of
// the symbol fonts is named "glyph").
inline QString DecrirePile(const QString& a, bool glypheA, const QString& b, bool glypheB, const QRectF& c)
{
    return QStringLiteral("\"%1\" over \"%2\" (%3x%4 px)")
        .arg(glypheA ? QStringLiteral("glyph") : a, glypheB ? QStringLiteral("glyph") : b)
        .arg(c.width(), 0, 'f', 0)
        .arg(c.height(), 0, 'f', 0);
}

// Compares the faults a picture check found ("key" -> details) with its list of the faults found and
// not mended yet (a data file, one key a line, "#" lines are comments). The list may only shrink: a
// new fault fails, and so does a listed one that is gone (its line is then taken out).
inline void ComparerAvecFautesEnAttente(const QString& fichier, const std::map<QString, QString>& fautes)
{
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << qPrintable(fichier);
    QSet<QString> attendues;
    for (const QString& l : QString::fromUtf8(f.readAll()).split(u'\n'))
        if (!l.trimmed().isEmpty() && !l.startsWith(u'#')) attendues.insert(l.trimmed());
    QStringList nouvelles, reparees;
    for (const auto& [cle, detail] : fautes)
        if (!attendues.contains(cle)) nouvelles << cle + QStringLiteral(": ") + detail;
    for (const QString& cle : attendues)
        if (!fautes.count(cle)) reparees << cle;
    EXPECT_TRUE(nouvelles.isEmpty()) << "new faults:\n" << qPrintable(nouvelles.join(u'\n'));
    EXPECT_TRUE(reparees.isEmpty()) << "mended, to take out of the list:\n" << qPrintable(reparees.join(u'\n'));
}

// Accepts every dialog as it stands while a command runs (the chart parameters, the map and graph
// settings), so that the drawing is made.
class Accepteur : public QObject {
public:
    Accepteur()
    {
        m_minuterie.setInterval(10);
        connect(&m_minuterie, &QTimer::timeout, this, [] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || !w->isVisible()) return;
            if (qEnvironmentVariableIsSet("VELMOR_TEXTES"))
                std::fprintf(stderr, "accepted: %s \"%s\"\n", w->metaObject()->className(),
                             qPrintable(w->windowTitle()));
            // OK as a user gives it: the default button, or the dialog's accept.
            QPushButton* ok = nullptr;
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b->isDefault() && b->isVisible() && b->isEnabled()) ok = b;
            if (ok) QTimer::singleShot(0, ok, &QPushButton::click);
            else if (auto* d = qobject_cast<QDialog*>(w)) QTimer::singleShot(0, d, &QDialog::accept);
            else QTimer::singleShot(0, w, &QWidget::close);
        });
        m_minuterie.start();
    }

private:
    QTimer m_minuterie;
};

}  // namespace parcours

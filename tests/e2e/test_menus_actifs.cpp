// Every item of the real main window's menu bar, after the real start-up of a new user in a home
// folder of its own (offscreen, with the data of the build tree): an enabled item opens a window,
// changes the chart pictures or the clipboard, or shows a message; nothing enabled is inert, and
// none leaves the windows without input. An item whose command waits for a part of the program not
// built yet is shown disabled, and its key beeps. Modal windows are answered by a watcher that
// records their class and title and cancels them; windows left open by an item are closed before
// the next one.
#include "ProgrammeEssai.h"
#include "drawing/EtatDessin.h"
#include "platform/SurfaceImage.h"
#include "core/MenusContextuels.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "shell/ClassesCommandes.h"
#include "windows/FenetresCarte.h"
#include "shell/Attente.h"
#include "shell/Clavier.h"
#include "shell/MenusPopup.h"
#include "shell/TableCommandes.h"

#include <QAction>
#include <QClipboard>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <memory>

namespace essai_menus_actifs {

namespace {

// The items of a menu that are ticked (the option set in use ...).
void Coches(const QMenu* menu, QStringList& coches)
{
    for (const QAction* a : menu->actions()) {
        if (a->menu()) Coches(a->menu(), coches);
        else if (a->isChecked()) coches << a->text();
    }
}

// What a user can see of the program besides modal windows: the chart pictures, the document
// area's windows and their places, the other windows, the clipboard, the ticks of the menus.
struct Etat {
    QByteArray images;
    QStringList fenetres;
    QSet<QWidget*> hautes;
    QString pressePapiers;
    QStringList coches;

    static Etat Lire(FrmPelwick& principale)
    {
        Etat e;
        QCryptographicHash h(QCryptographicHash::Md5);
        for (SurfaceDessin* s : Surfaces.fenetre)
            if (auto* i = dynamic_cast<SurfaceImage*>(s))
                h.addData(QByteArrayView(reinterpret_cast<const char*>(i->Image().constBits()),
                                         i->Image().sizeInBytes()));
        e.images = h.result();
        for (QMdiSubWindow* w : principale.zoneMdi()->subWindowList())
            e.fenetres << w->windowTitle() +
                              QStringLiteral("@%1,%2,%3,%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != &principale && !qobject_cast<QMenu*>(w) && !w->inherits("QTipLabel"))
                e.hautes.insert(w);
        const QClipboard* c = QGuiApplication::clipboard();
        e.pressePapiers = c->text() + QString::number(c->image().cacheKey());
        for (const QAction* a : principale.menuBar()->actions())
            if (a->menu()) Coches(a->menu(), e.coches);
        return e;
    }
};

struct Article {
    QPointer<QAction> action;
    QString chemin;   // "Menu > item"
    int commande = 0;
};

void Collecter(QMenu* menu, const QString& chemin, std::vector<Article>& articles)
{
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        const QString ici = chemin + QStringLiteral(" > ") + a->text().remove(u'&');
        if (a->menu()) {
            Collecter(a->menu(), ici, articles);
            continue;
        }
        articles.push_back({a, ici, a->data().toInt()});
    }
}

using MenusActifs = ProgrammeEssai;

}  // namespace

TEST_F(MenusActifs, EveryEnabledItemOfTheMenuBarDoesSomethingAUserSees)
{
    QStringList inertes, refusees, attenteActives, effets, bloquees;
    int actifs = 0, enAttente = 0;
    Executer([&](FrmPelwick& fenetre) {
        std::vector<Article> articles;
        for (QAction* a : fenetre.menuBar()->actions())
            if (a->menu() && a->isVisible()) Collecter(a->menu(), a->text().remove(u'&'), articles);
        ASSERT_GT(articles.size(), 100u);
        // The welcome drawing that the chart windows renew every second would pass for a change.
        if (QTimer* t = GestionCarte::MinuterieFenetres()) t->stop();
        Veilleur veilleur;
        QElapsedTimer chrono;
        chrono.start();
        for (Article art : articles) {
            // An item before may have built the bar again: the item of the same place is taken.
            if (!art.action) {
                std::vector<Article> maintenant;
                for (QAction* a : fenetre.menuBar()->actions())
                    if (a->menu() && a->isVisible()) Collecter(a->menu(), a->text().remove(u'&'), maintenant);
                for (const Article& m : maintenant)
                    if (m.chemin == art.chemin && m.commande == art.commande) art.action = m.action;
                if (!art.action) continue;
            }
            const int commande = art.commande;
            const QString nom = QStringLiteral("%1 (%2)").arg(art.chemin).arg(commande);
            if (ClassesCommandes::PartieAttendue(commande) != 0) {
                ++enAttente;
                if (art.action->isEnabled()) attenteActives << nom;
                continue;
            }
            // Quitting ends the run: the end-to-end path covers it.
            if (!art.action->isEnabled() || commande == 27) continue;
            ++actifs;
            QGuiApplication::clipboard()->setText(QStringLiteral("marque %1").arg(commande));
            // The windows are moved a little, so that arranging them again shows.
            for (QMdiSubWindow* w : fenetre.zoneMdi()->subWindowList()) {
                w->showNormal();
                w->move(w->x() + 7, w->y() + 5);
            }
            const Etat avant = Etat::Lire(fenetre);
            const int bips = m_bips;
            veilleur.vus.clear();
            art.action->trigger();
            QApplication::processEvents();
            const Etat apres = Etat::Lire(fenetre);
            QStringList vu = veilleur.vus;
            for (QWidget* w : apres.hautes)
                if (!avant.hautes.contains(w)) {
                    vu << QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" \"") + w->windowTitle() +
                              u'"';
                    w->close();
                }
            if (apres.images != avant.images) vu << QStringLiteral("chart redrawn");
            if (apres.fenetres != avant.fenetres) vu << QStringLiteral("windows changed");
            if (apres.pressePapiers != avant.pressePapiers) vu << QStringLiteral("clipboard");
            if (apres.coches != avant.coches) vu << QStringLiteral("ticks: ") + apres.coches.join(u',');
            if (m_bips > bips) refusees << nom;
            // A run that took the input of the windows gives it back when it ends.
            if (!fenetre.menuBar()->isEnabled() || !fenetre.zoneMdi()->isEnabled()) {
                bloquees << nom;
                AS::GestionAttente(0, false);
            }
            if (vu.isEmpty()) inertes << nom;
            else effets << nom + QStringLiteral(" -> ") + vu.join(QStringLiteral(", "));
        }
        std::printf("%d enabled items walked in %lld ms, %d waiting\n", actifs, chrono.elapsed(), enAttente);
    });
    for (const QString& e : effets) std::printf("  %s\n", qPrintable(e));
    EXPECT_GT(actifs, 20);
    EXPECT_TRUE(inertes.isEmpty()) << "enabled but inert:\n" << qPrintable(inertes.join(u'\n'));
    EXPECT_TRUE(refusees.isEmpty()) << "enabled but refused with a beep:\n" << qPrintable(refusees.join(u'\n'));
    EXPECT_TRUE(bloquees.isEmpty()) << "the windows left without input:\n" << qPrintable(bloquees.join(u'\n'));
    EXPECT_TRUE(attenteActives.isEmpty()) << "waiting but enabled:\n" << qPrintable(attenteActives.join(u'\n'));
}

TEST_F(MenusActifs, AKeyOfAWaitingCommandBeepsAndRunsNothing)
{
    // A key of the chart windows whose command the table offers but whose work is not built yet.
    int16_t code = -1, commande = -1;
    Executer([&](FrmPelwick&) {
        for (const TableCommandes::Touche& t : TableCommandes::Touches())
            if (!AS::EstCommandeConstruite(t.commande) && AS1FO::TitreCommande(t.commande)) {
                code = t.code;
                commande = t.commande;
                break;
            }
        if (code < 0) return;
        Veilleur veilleur;
        const int bips = m_bips;
        AS::ToucheFrappee(code);
        QApplication::processEvents();
        EXPECT_EQ(m_bips, bips + 1) << "key " << code << " of command " << commande;
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_NE(CommandeCourante, commande) << "the command did not start";
    });
    if (code < 0) GTEST_SKIP() << "no key names a waiting command";
}

TEST_F(MenusActifs, ThePopupRowsOfAWaitingCommandAreShownDisabled)
{
    Executer([&](FrmPelwick& fenetre) {
        for (MenuContextuel quel : {MenuContextuel::Fond, MenuContextuel::Pla}) {
            // Every captioned row shown, for a clicked point.
            ObjetClique.Kind = 2;
            for (auto& e : Menu(quel).Entrees) e.Visible = !e.Caption.isEmpty();
            std::unique_ptr<QMenu> menu(fenetre.ConstruireMenu(quel, &fenetre));
            int rang = 0, attente = 0;
            for (const auto& e : Menu(quel).Entrees) {
                const int16_t r = int16_t(rang++);
                if (e.Caption.isEmpty() || e.Caption == QLatin1String("-") || !e.Enabled) continue;
                QAction* action = nullptr;
                for (QAction* a : menu->actions())
                    if (a->text() == e.Caption) action = a;
                ASSERT_NE(action, nullptr) << qPrintable(e.Caption);
                EXPECT_EQ(action->isEnabled(), MenusPopup::RangConstruit(quel, r)) << qPrintable(e.Caption);
                if (!action->isEnabled()) ++attente;
            }
            // Each row that names a waiting command in the catalogue is among them.
            int attendus = 0;
            for (const auto& c : MenusPopup::CatalogueLivre().commandes)
                if (c.menu == quel && !AS::EstCommandeConstruite(c.commande) &&
                    !Menu(quel).Entrees[size_t(c.rang)].Caption.isEmpty() && Menu(quel).Entrees[size_t(c.rang)].Enabled)
                    ++attendus;
            EXPECT_EQ(attente, attendus);
        }
    });
}

}  // namespace essai_menus_actifs

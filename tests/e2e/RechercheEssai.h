#pragma once
// What the user paths of the date searches share: the menu item of a command, the natal chart of
// 15 June 1990 12:30 UT in Paris with the searches from 1 January 2024 0h UT (day number 8765.5),
// and the date-search options dialog answered with its OK button, the settings left as they are.
#include "ProgrammeEssai.h"
#include "astro/CalculTheme.h"
#include "charts/LigneCarte.h"
#include "core/CartesSlots.h"
#include "predictive/forms/FrmOpt5.h"
#include "tables/ModeleGrille.h"
#include "tables/forms/FrmDonne.h"
#include "tables/forms/FenetresTableau.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>

inline QAction* ActionCommande(QMenu* menu, int commande)
{
    for (QAction* a : menu->actions()) {
        if (a->menu()) {
            if (QAction* t = ActionCommande(a->menu(), commande)) return t;
        } else if (a->data().toInt() == commande) {
            return a;
        }
    }
    return nullptr;
}

inline QAction* ActionCommande(QMenuBar* barre, int commande)
{
    for (QAction* a : barre->actions())
        if (a->menu())
            if (QAction* t = ActionCommande(a->menu(), commande)) return t;
    return nullptr;
}

inline void ChargerNatal()
{
    bool mauvaise = false;
    SA::ChargerLigneCarte(true, 0, QStringLiteral("Essai,1990061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,"),
                          mauvaise);
    ASSERT_FALSE(mauvaise);
    // The natal chart computed, as the entry form leaves it.
    const int16_t slot = SlotCourant;
    SlotCourant = 0;
    ASTHEME::CalculerTheme(JourJulienSlot[0], 0);
    SlotCourant = slot;
    JourJulienSlot[1] = 8765.5;
    CalendrierSlot[1] = 0;
    LongitudeLieuSlot[1] = LongitudeLieuSlot[0];
    LatitudeLieuSlot[1] = LatitudeLieuSlot[0];
}

inline std::map<QString, Veilleur::Reponse> OkReglagesRecherche()
{
    return {{QStringLiteral("frmOpt5"), [](QWidget* w) { static_cast<frmOpt5*>(w)->CmdOP[0]->click(); }}};
}

// The chart parameters dialog answered with its OK button, as a user who accepts what it proposes.
inline std::map<QString, Veilleur::Reponse> OkParametresCarte()
{
    return {{QStringLiteral("FrmPostMenu"), [](QWidget* w) {
                 for (QPushButton* b : w->findChildren<QPushButton*>())
                     if (b->text() == QStringLiteral("&Ok") && b->isVisible()) {
                         b->click();
                         return;
                     }
             }}};
}

// The user's gesture (a menu item triggered, a point dropped), then the events let run until one
// more table window is open (`attentes` waits of 20 ms at most); a failure names the windows the
// caller's watcher answered or cancelled meanwhile.
inline ::testing::AssertionResult OuvreTableau(const std::function<void()>& geste, const Veilleur& veilleur,
                                              int attentes = 250)
{
    const int avant = FenetresTableau::NombreOuvertes();
    geste();
    for (int i = 0; i < attentes && FenetresTableau::NombreOuvertes() == avant; ++i) QTest::qWait(20);
    if (FenetresTableau::NombreOuvertes() == avant + 1) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << FenetresTableau::NombreOuvertes() - avant << " table windows opened; seen: "
                                         << qPrintable(veilleur.vus.join(u'\n'));
}

// The cells of row `r` of a results table in the order of the column codes given (the date 38,
// the moving point 36, the value 35, the point reached 32 ...), joined by "|"; a code the table
// does not have reads "?".
inline QString CellulesCodes(const ModeleGrille& m, int r, std::initializer_list<int16_t> codes)
{
    const std::vector<int16_t>& c = m.grille().codes;
    QStringList cellules;
    for (const int16_t code : codes) {
        const auto i = std::find(c.begin(), c.end(), code);
        cellules << (i == c.end() ? QStringLiteral("?") : m.data(m.index(r, int(i - c.begin()))).toString());
    }
    return cellules.join(u'|');
}

// The captions of the visible columns of a table window, joined by "|".
inline QString EnTetesVisibles(const ModeleGrille& m)
{
    QStringList t;
    for (int c = 0; c < m.columnCount(); ++c)
        if (!m.colonneCachee(c)) t << m.headerData(c, Qt::Horizontal).toString();
    return t.join(u'|');
}

// The rows of the current table window; a list of dates is read as date|moving point|value|point
// reached, whatever the place of its columns.
inline QStringList LignesResultats()
{
    QStringList lignes;
    FrmDonne* w = FenetresTableau::Fenetre(FenetresTableau::Courante());
    if (!w) return lignes;
    const ModeleGrille& m = w->Modele();
    const std::vector<int16_t>& c = m.grille().codes;
    const bool liste = std::find(c.begin(), c.end(), 38) != c.end() && std::find(c.begin(), c.end(), 36) != c.end();
    for (int r = 0; r < m.rowCount(); ++r) {
        if (liste) {
            lignes << CellulesCodes(m, r, {38, 36, 35, 32});
            continue;
        }
        QStringList cellules;
        for (int k = 0; k < m.columnCount(); ++k) cellules << m.data(m.index(r, k)).toString();
        lignes << cellules.join(u'|');
    }
    return lignes;
}

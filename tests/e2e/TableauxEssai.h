#pragma once
// The chart tables on the user's road: the program started offscreen on a chart line (the chart of
// the next start), the natal chart shown, then a table command sent to the dispatcher as the
// command panels and the command list send it; the grid of the table window it opens read back.
#include "ProgrammeEssai.h"
#include "core/Commandes.h"
#include "core/GestionFontes.h"
#include "core/Restaurer.h"
#include "options/Options.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "shell/Dispatch.h"
#include "tables/ModeleGrille.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"

#include <QDialog>

// The rows of the current table window, cells joined with "|".
inline QStringList LignesTableau()
{
    QStringList lignes;
    FrmDonne* w = FenetresTableau::Fenetre(FenetresTableau::Courante());
    if (!w) return lignes;
    const ModeleGrille& m = w->Modele();
    for (int r = 0; r < m.rowCount(); ++r) {
        QStringList cellules;
        for (int k = 0; k < m.columnCount(); ++k) cellules << m.data(m.index(r, k)).toString();
        lignes << cellules.join(u'|');
    }
    return lignes;
}

inline const GrilleTableau* GrilleCourante()
{
    FrmDonne* f = FenetresTableau::Fenetre(FenetresTableau::Courante());
    return f ? &f->Modele().grille() : nullptr;
}

inline QString Vider(const GrilleTableau& g, size_t colonnes = 6)
{
    QString r;
    for (size_t l = 0; l < g.lignes.size(); ++l) {
        for (size_t c = 0; c < colonnes; ++c) r += g.texte(l, c) + u'|';
        r += u'\n';
    }
    return r;
}

// The first row from `depuis` whose column 0 reads `texte`; -1 when none.
inline int Ligne(const GrilleTableau& g, const QString& texte, int depuis = 0)
{
    for (int l = depuis; l < int(g.lignes.size()); ++l)
        if (g.texte(size_t(l), 0) == texte) return l;
    return -1;
}

// The tables' points drawn as glyphs (option 18), in the program's symbol font or in the other
// one, while the object lives; the settings as they were afterwards.
class GlyphesTableaux {
public:
    explicit GlyphesTableaux(bool autreFonte) { Choisir(autreFonte); }
    void Choisir(bool autreFonte)
    {
        OptInt[18] = 1;
        FonteSymbolesA = autreFonte;
        AvecFonteSymboles = true;
    }

private:
    Restaurer<int16_t> m_option{OptInt[18]};
    Restaurer<bool> m_autreFonte{FonteSymbolesA}, m_glyphes{AvecFonteSymboles};
};

// 15 March 1965, 14:30 in Paris (UT+1), a day chart; 02:30, a night chart.
inline const QString kJour =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");
inline const QString kNuit =
    QStringLiteral("Raroza*Jean,1965031502.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

class TableauxListes : public ProgrammeEssai {
protected:
    // The chart line is the chart of the next start (the current-charts file), then it is shown.
    void Demarrer(const QString& ligne, const std::function<void(FrmPelwick&)>& pendant)
    {
        Executer(
            [&](FrmPelwick& fenetre) {
                QTimer repondeur;
                QObject::connect(&repondeur, &QTimer::timeout, [] {
                    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && d->isVisible())
                        d->accept();
                });
                repondeur.start(20);
                m_repondeur = &repondeur;
                Commande(78);
                ASSERT_EQ(CommandeFenetre, 78);
                pendant(fenetre);
            },
            [&] { ThemeDuDemarrage(ligne); });
        m_repondeur = nullptr;
    }
    // Accepts the chart's own dialogs while the chart is opened; stopped by a test that answers a
    // dialog itself.
    QTimer* m_repondeur = nullptr;
    // The tables have no item of the menu bar: the command panels and the command list send
    // them to the dispatcher.
    static void Declencher(FrmPelwick&, int16_t commande)
    {
        CommandeCourante = commande;
        GroupeMenu = 0;
        QString libelle;
        AS::DispatcherCommande(libelle);
        QApplication::processEvents();
    }
};

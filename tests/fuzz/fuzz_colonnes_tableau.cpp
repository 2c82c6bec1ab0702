// The column readers of the tables over arbitrary text: the stored column choice of a user grid
// (each line of the input read as a choice) and the captions file (the whole input). A choice
// read is written back and read again to the same codes; every code read gets a caption; every
// cell of the input, put in a grid, is described in words without fault.

#include "OutilsFuzz.h"
#include "tables/GrillesUtilisateur.h"
#include "tables/LectureCellules.h"
#include "tables/LegendesColonnes.h"

#include <QStringList>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList erreurs;
    const auto regles = LegendesColonnes::Lire(texte, erreurs);
    for (const auto& [code, regle] : regles)
        if (regle.genre != u'X') (void)LegendesColonnes::TexteColonne(61, code, 0);
    GrilleTableau g;
    g.codes = {1, 3, 2, 4, 5, 6, 8, 35, 52};
    g.lignes.emplace_back();
    const QStringList lignes = texte.split(u'\n');
    for (qsizetype i = 0; i < lignes.size() && i < 200; ++i) {
        const GrillesUtilisateur::Choix choix = GrillesUtilisateur::LireChoix(lignes[i]);
        if (choix.codes.size() > 54) std::abort();
        if (GrillesUtilisateur::LireChoix(GrillesUtilisateur::EcrireChoix(choix.codes)).codes != choix.codes)
            std::abort();
        std::vector<CelluleGrille> r;
        for (const QString& champ : lignes[i].split(u'\t')) {
            CelluleGrille c;
            c.texte = champ;
            c.symbole = champ.startsWith(u'#');
            r.push_back(c);
        }
        g.lignes.push_back(r);
    }
    for (const int16_t table : {int16_t(61), int16_t(426), int16_t(513)}) {
        g.commande = table;
        for (size_t l = 1; l < g.lignes.size(); ++l)
            for (int c = 0; c < g.nbColonnes(); ++c) {
                QString t = g.texte(l, static_cast<size_t>(c));
                (void)LectureCellules::TexteCellule(g, static_cast<int16_t>(c % 4), static_cast<int>(l), c, t);
                (void)LectureCellules::TexteLigneSelection(g, 0, static_cast<int>(l), c);
            }
    }
    return 0;
}

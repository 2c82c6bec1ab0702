// The chart cards of a course and the bold words of its lessons, read from any text: the cards of
// a chart file (every line with a comma, named by its first field), a card asked for by a bold
// word (a number, or a name ending in a year), the bold word cleaned and the diagram picture it
// names. Nothing may crash; a card's name holds no comma nor line end; a card found by its name is
// that card; a diagram's picture name holds no blank, no ":" and no path separator that was not in
// the word; the tool tips stay within the captions.
#include "OutilsFuzz.h"
#include "help/Cours.h"

#include <QStringList>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::vector<Cours::Fiche> fiches = Cours::LireFiches(texte);
    std::vector<QString> legendes;
    for (size_t k = 0; k < fiches.size(); ++k) {
        const Cours::Fiche& f = fiches[k];
        if (f.nom.contains(u',') || f.nom.contains(u'\n') || !f.ligne.startsWith(f.nom + u',')) std::abort();
        const int n = Cours::NumeroFiche(fiches, f.nom.toLower());
        if (n < 1 || n > int(k) + 1 || fiches[size_t(n - 1)].nom.toLower() != f.nom.toLower()) std::abort();
        legendes.push_back(Cours::LegendeFiche(int(k) + 1, f.nom));
    }
    for (int k = 0; k <= int(legendes.size()) + 1; ++k) (void)Cours::InfoBulleFiche(legendes, k);
    for (const QString& ligne : texte.split(u'\n')) {
        const Cours::CleFiche c = Cours::LireCleFiche(ligne);
        if (c.numero < 0 || c.annee < 0 || (c.parNumero && !c.nom.isEmpty()) || (!c.parNumero && c.numero != 0))
            std::abort();
        const QString mot = Cours::NettoyerMotGras(ligne);
        if (mot.contains(u'\t') || mot.contains(u'\r') || mot.contains(u'\n') || mot.size() > ligne.size())
            std::abort();
        const QString image = Cours::NomSchema(mot);
        if (image.contains(u' ') || image.contains(u':')) std::abort();
        if (image.contains(u'/') && !mot.contains(u'/')) std::abort();
    }
    for (int p : Cours::PositionsMotsSchema(texte))
        if (p < 0 || p >= texte.size()) std::abort();
    return 0;
}

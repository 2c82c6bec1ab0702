/*
 * Keeps the user's column choice for two tables as comma-ended text in the file settings and turns
 * it into the table's column codes. DefinirColonnesUser comes first and sets the offered columns;
 * LireColonnesUser may then replace them, so a refused choice falls back on what is already there.
 * Both work on the shared column state of the table output, which CompterColonnes trims and
 * EstColonneChoisie searches.
 */
#include "tables/GrillesUtilisateur.h"

#include "charts/Saisie.h"
#include "core/CartesSlots.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/OptionsVoisins.h"
#include "tables/LegendesColonnes.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcGrillesUtilisateur, "velmor.tableaux.grilles")

namespace GrillesUtilisateur {

namespace {

int SlotReglage(int16_t grille)
{
    // Grid 1 is kept in slot 202 and grid 3 in slot 204.
    return 201 + grille;
}

} // namespace

int16_t NumeroGrille(int16_t commande)
{
    return commande == 57 ? 1 : commande == 625 ? 3 : 0;
}

std::vector<int16_t> ColonnesOffertes(int16_t commande)
{
    std::vector<int16_t> c;
    if (commande == 57) {
        c = {68, 19, 20, 21, 22, 23, 24};
        // The clamp keeps the index within 0 to 3 whatever the current slot holds.
        const size_t s = static_cast<size_t>(std::clamp<int16_t>(SlotCourant, 0, 3));
        if (CentreSlot[s] == 0) c.insert(c.end(), {25, 26, 48, 49, 70, 16, 50, 65, 63, 62, 64});
        c.push_back(72);
    } else if (commande == 625) {
        c = {68, 27, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 101, 116};
        if (GestionOptions::ElementAffichageOffert(103)) c.insert(c.end(), {103, 104});
        c.insert(c.end(), {88, 89, 90, 91, 92, 93, 94, 95, 96, 100});
    }
    return c;
}

int16_t DefinirColonnesUser(int16_t commande)
{
    const int16_t grille = NumeroGrille(commande);
    GestionGrille::DefinirColonnes(ColonnesOffertes(commande));
    if (grille == 0) qCDebug(lcGrillesUtilisateur) << "command" << commande << "has no user grid";
    return grille;
}

Choix LireChoix(const QString& texte)
{
    Choix r;
    const auto& regles = LegendesColonnes::Regles();
    QString reste = texte;
    qsizetype virgule = 0;
    // Only text closed by a comma counts as an item, which is why EcrireChoix ends even its last
    // code with one.
    while ((virgule = reste.indexOf(u',')) >= 0) {
        const QString element = reste.left(virgule);
        reste = reste.mid(virgule + 1);
        bool ok = false;
        const double v = element.trimmed().toDouble(&ok);
        // The range test comes before the cast, so the rounded value fits an int16_t; "abc" or
        // "1000" stops there without a lookup.
        const bool connu = ok && v > -1 && v < 1000 && regles.count(static_cast<int16_t>(std::lround(v)));
        if (!connu) {
            // A leading comma (an empty first item) is accepted and dropped.
            if (element.isEmpty() && r.codes.empty() && r.elementEndommage.isEmpty()) continue;
            if (r.elementEndommage.isEmpty()) r.elementEndommage = element.isEmpty() ? QStringLiteral(",") : element;
            continue;
        }
        // Codes past the 54th are still checked for damage but not kept.
        if (r.codes.size() < 54) r.codes.push_back(static_cast<int16_t>(std::lround(v)));
    }
    return r;
}

QString EcrireChoix(const std::vector<int16_t>& codes)
{
    QString r;
    for (const int16_t c : codes) r += QString::number(c).rightJustified(3, u'0') + u',';
    return r;
}

bool LireColonnesUser(int16_t grille)
{
    const Choix choix = LireChoix(OptionsVoisins::Fichiers(SlotReglage(grille)));
    if (!choix.elementEndommage.isEmpty()) {
        const QString fichier = OptionsVoisins::Fichiers(17) + QStringLiteral("Fichiers.dat");
        qCWarning(lcGrillesUtilisateur) << "damaged column choice of grid" << grille << "in" << fichier;
        Messages::Afficher(Ressources::TexteParametres(
            8200, {QStringLiteral("|1"), fichier, QStringLiteral("|2"), choix.elementEndommage}));
        // Leaving before DefinirColonnes is what preserves the offered columns.
        return false;
    }
    GestionGrille::DefinirColonnes(choix.codes);
    return true;
}

void EnregistrerColonnesUser(int16_t grille, const std::vector<int16_t>& codes)
{
    OptionsVoisins::DefinirFichiers(SlotReglage(grille), EcrireChoix(codes));
    OptionsVoisins::Appeler(OptionsVoisins::services.SauverFichiers);
}

void CompterColonnes()
{
    auto& c = CodesColonnesTableau;
    // Searching from the end keeps zeros between codes: {68, 0, 19, 0} is cut to three columns.
    // When every code is 0, both lists stay untouched.
    const auto dernier = std::find_if(c.rbegin(), c.rend(), [](int16_t x) { return x != 0; });
    if (dernier == c.rend()) return;
    c.resize(static_cast<size_t>(c.rend() - dernier));
    // Keeps one alignment per code; added entries get -1, the default.
    AlignementsColonnesTableau.resize(c.size(), -1);
}

bool EstColonneChoisie(int16_t code)
{
    return std::find(CodesColonnesTableau.begin(), CodesColonnesTableau.end(), code) != CodesColonnesTableau.end();
}

} // namespace GrillesUtilisateur

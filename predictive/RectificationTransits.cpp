/*
 * Turns the stored planet, aspect codes and event dates into a form record and back, with
 * ListeTextes as the shared list that receives the dates. Charger rebuilds the record and clears
 * that list, so dates from an earlier run do not survive a new opening. Enregistrer calls Verifier
 * first and touches the options and the list only when it finds nothing to refuse.
 */
#include "predictive/RectificationTransits.h"

#include "core/FC.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "options/MemoMenu.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"

namespace RectificationTransits {

namespace {

constexpr int kLigneAspects = 79;
constexpr int16_t kUranus = 7;

// Two digits and a blank keep the later contains test exact: code 1 is "01 ", which cannot be
// found inside "11 " or "10 ".
QString Etiquette(int16_t code) { return QStringLiteral("%1 ").arg(code, 2, 10, QLatin1Char('0')); }

}  // namespace

void EffacerListeTextes()
{
    for (QString& t : ListeTextes) t = QString(kLargeurListeTextes, QChar(0));
    NombreListeTextes = 0;
}

void Modele::Charger()
{
    *this = Modele{};
    titre = Ressources::Texte(4915);
    QString masque, exemple;
    MiseEnForme::GetMasqueDateChamp(masque, exemple, 0);
    legendeDates = Ressources::Texte(1536) + QStringLiteral(" '") + masque.toUpper() + u'\'';

    // The points the second chart's string offers; the stored planet, else Uranus, is chosen.
    const int16_t stockee = int16_t(OptInt[248] - 1);
    int uranus = -1;
    for (int16_t p = 0; p <= 46; ++p) {
        if (!FC::PointSelectionne(false, 1, p, 1)) continue;
        // The option holds the point number plus one, so a stored 0 becomes -1 and matches no row.
        if (p == stockee) choisie = int(planetes.size());
        if (p == kUranus) uranus = int(planetes.size());
        planetes.push_back({p, GestionOptions::NomPoint(p)});
    }
    // Without Uranus among the offered points the choice stays -1, and Verifier refuses until a
    // planet is picked.
    if (choisie < 0) choisie = uranus;

    const QString cochees = OptionsVoisins::Fichiers(kLigneAspects);
    for (const int16_t code : kAspects) {
        Aspect a;
        a.code = code;
        a.etiquette = Etiquette(code);
        a.coche = cochees.contains(a.etiquette);
        AspectCourant = code;
        int16_t drapeaux = 33;
        a.libelle = GestionOptions::TexteAspect(drapeaux).Texte.trimmed();
        aspects.push_back(a);
    }

    EffacerListeTextes();
    dates[0] = GestionOptions::DateTexteCarte(1, true, QStringLiteral("."), QString());
}

std::optional<QString> Modele::LireDate(const QString& texte)
{
    if (texte.trimmed().isEmpty()) return std::nullopt;
    const QString d = GestionOptions::DateTexteCarte(-1, false, QStringLiteral("."), texte).trimmed();
    if (d.isEmpty()) return std::nullopt;
    return d;
}

std::optional<Refus> Modele::Verifier() const
{
    if (choisie < 0 || choisie >= int(planetes.size())) return Refus{Ressources::Texte(4916), QStringLiteral("ChxPla")};
    // The first date is required; another box is either empty or a date.
    for (int k = 0; k < kNombreDates; ++k) {
        const bool vide = dates[size_t(k)].trimmed().isEmpty();
        if ((k == 0 || !vide) && !LireDate(dates[size_t(k)]))
            return Refus{Ressources::Texte(1548), QStringLiteral("TxtDat(%1)").arg(k)};
    }
    return std::nullopt;
}

std::optional<Refus> Modele::Enregistrer()
{
    if (auto refus = Verifier()) return refus;
    // Verifier has confirmed the row index, so the vector access is in range.
    OptInt[248] = int16_t(planetes[size_t(choisie)].point + 1);
    QString codes;
    for (const Aspect& a : aspects)
        if (a.coche) codes += a.etiquette;
    OptionsVoisins::DefinirFichiers(kLigneAspects, codes);
    EffacerListeTextes();
    for (int k = 0; k < kNombreDates; ++k) {
        const auto d = LireDate(dates[size_t(k)]);
        if (!d) continue;
        // The entry number follows the box, not the count: dates in boxes 0 and 2 fill entries 1
        // and 3 while NombreListeTextes is 2. A reader has to test the entries and not stop at the
        // count.
        ListeTextes[size_t(k + 1)] = d->leftJustified(kLargeurListeTextes, u' ', true);
        ++NombreListeTextes;
    }
    return std::nullopt;
}

void Modele::Annuler() { EffacerListeTextes(); }

int16_t Modele::PointChoisi() const
{
    return choisie >= 0 && choisie < int(planetes.size()) ? planetes[size_t(choisie)].point : int16_t(-1);
}

}  // namespace RectificationTransits

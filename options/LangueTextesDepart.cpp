/*
 * Settles at start which language the interpretation texts use, from the remembered choice and the
 * interface languages of this start and the previous one. Appliquer reads the settings, Decider
 * compares them without changing anything, and the result goes to option 180. Choisir records the
 * choice that the next start will read.
 */
#include "options/LangueTextesDepart.h"

#include "core/Messages.h"
#include "core/RegKeys.h"
#include "core/Signalement.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/Options.h"

namespace LangueTextesDepart {

namespace {

const QString kChoisie = QStringLiteral("TextsLanguageChosen");
const QString kInterface = QStringLiteral("TextsInterfaceLanguage");

int16_t LireNombre(const QString& nom)
{
    // Text without a number gives 0, and so does any value outside 1 to 6.
    const double v = Vb::Val(RegKeys::LireOption(nom));
    return v >= 1 && v <= 6 ? int16_t(v) : int16_t(0);
}

}  // namespace

Decision Decider(int16_t option, int16_t choisie, int16_t interface, int16_t precedente, bool nouveau)
{
    Decision d;
    if (choisie >= 1 && choisie <= 5 && choisie != interface) {
        d.langue = choisie;
        if (precedente != 0 && precedente != interface) d.note = Note::Garde;
        return d;
    }
    d.langue = interface;
    if (!nouveau && option != 0 && option != interface) d.note = Note::Suit;
    return d;
}

QString NomLangue(int16_t langue)
{
    if (langue < 1 || langue > 5) return QString();
    return Ressources::TextePartie(7343, langue);
}

QString TexteNote(const Decision& d)
{
    switch (d.note) {
    case Note::Garde: return Ressources::TexteParametres(7341, {QStringLiteral("|1"), NomLangue(d.langue)});
    case Note::Suit: return Ressources::TexteParametres(7342, {QStringLiteral("|1"), NomLangue(d.langue)});
    case Note::Aucune: break;
    }
    return QString();
}

void Appliquer(bool nouveau)
{
    const Decision d = Decider(OptInt[180], LireNombre(kChoisie), LangueCourante, LireNombre(kInterface), nouveau);
    OptInt[180] = d.langue;
    // Written only after Decider has received the previous value; otherwise a change of interface
    // language would go unnoticed.
    RegKeys::EcrireOption(kInterface, int(LangueCourante));
    const QString note = TexteNote(d);
    if (!note.isEmpty()) Signalement::Signaler(note);
}

void Choisir(int16_t langue)
{
    if (langue < 1 || langue > 5) return;
    OptInt[180] = langue;
    // Choosing the interface language stores 0, which cancels an earlier choice, so the texts
    // follow the interface again.
    RegKeys::EcrireOption(kChoisie, int(langue != LangueCourante ? langue : 0));
}

}  // namespace LangueTextesDepart

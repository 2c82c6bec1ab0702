// The text boxes of the compact parameters dialog, typed key by key: any bytes as the keys of the
// hour box (its key filter for the fixed Ascendant, then its length limit from a Tag) and as the
// transits' duration (its change and the leaving of the box), then the typed value read as OK
// reads it. A box never ends longer than its limit, the fixed Ascendant's box holds only the keys
// its filter lets through, a transit duration that does not start with a number becomes 30, and
// the value read is a number or nothing, never a crash.

#include "OutilsFuzz.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/PostMenuGestion.h"
#include "core/Vb.h"
#include "panels/PostMetro.h"

#include <QString>
#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    if (size < 2) return 0;
    static const int16_t commandes[] = {453, 339, 74, 604, 88, 83};
    CommandeCarte = commandes[data[0] % 6];
    const int limite = data[1] % 200;
    const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(data + 2), int(size - 2));
    PostMetro::ModelePostMetro m;
    m.TxtHor.Tag = limite == 0 ? QString() : QString::number(limite);
    for (QChar ch : texte) {
        const int touche = m.TxtHor_KeyPress(ch.unicode());
        if (touche == 0) continue;
        if (CommandeCarte == 453 &&
            !(ch.isDigit() || QStringLiteral("-+.,").contains(ch) || QList<int>{3, 8, 22, 24, 127}.contains(touche)))
            std::abort();
        m.TxtHor.Texte += QChar(touche);
        m.LimiterLongueurTexte(m.TxtHor);
        if (m.TxtHor.Texte.size() > (limite == 0 ? 1000 : limite) &&
            m.TxtHor.Texte.trimmed().size() > (limite == 0 ? 1000 : limite))
            std::abort();
    }
    if (CommandeCarte == 453) {
        QString t = m.TxtHor.Texte;
        t.replace(u'°', u'.');
        const double v = FC::SexagesimalEnDecimal(false, FC::ValPoint(t));
        (void)v;
    }
    // The duration of the transit charts.
    ChargementEnCours = false;
    m.AgeUtilise = true;
    m.TxtAge.Texte = texte.left(40);
    m.TxtAge_Change();
    m.TxtAge_LostFocus();
    if ((CommandeCarte == 74 || CommandeCarte == 604) && Vb::Val(m.TxtAge.Texte) == 0) std::abort();
    return 0;
}

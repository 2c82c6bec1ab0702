/*
 * Loads the text options into a record, checks what was typed and stores the result. The typed
 * fields travel as text: Ouvrir formats them, QuitterTexte1 tidies the orb when its field is left,
 * Refus tests the record, and Ecrire turns the text back into numbers. Refus has to come first,
 * because Ecrire skips a coefficient it cannot read and does not check the orb's limit.
 */
#include "dialoguesoptions/OptionsTextes.h"

#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/Options.h"
#include "techniques/Uranien.h"

#include <QLocale>
#include <cmath>

namespace OptionsTextes {

namespace {

constexpr double kOrbeMaximum = 3.0;

QString FormatCentiemes(double x)
{
    // Hundredths first, then up to six significant digits without trailing zeros: 2.456 gives 2.46
    // and 2.50 gives 2.5, with the locale's decimal sign.
    const double r = std::round(x * 100.0) / 100.0;
    return QLocale().toString(r, 'g', 6);
}

// `valeur` changes only on success; 32767 is the ceiling because the options hold int16_t.
bool EntierSeize(const QString& t, int16_t& valeur)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    if (!ok || v < 0 || v > 32767) return false;
    valeur = int16_t(v);
    return true;
}

}  // namespace

Etat Ouvrir(int16_t commande, int16_t famille)
{
    Etat e;
    e.natal = commande == 441;
    e.famille1 = famille == -1;
    // A stored value outside 0 to 2 becomes -1, which Ecrire does not write, so it survives until
    // a button is chosen.
    e.luneNoire = OptInt[252] >= 0 && OptInt[252] <= 2 ? OptInt[252] : int16_t(-1);
    e.doublons = OptInt[253] != 0;
    e.titres = OptInt[254] == 1 ? int16_t(1) : int16_t(0);
    // An orb coefficient of 0 is shown as 20; the options keep 0 unless the page is accepted.
    e.coefficient = QString::number(OptInt2[72] == 0 ? 20 : OptInt2[72]);
    e.heure = OptInt[242] == 1 ? int16_t(1) : int16_t(0);
    if (famille == 1 || famille == 2 || famille == -1) {
        e.champ1 = Champ1::Maisons;
        e.texte1 = QString::number(OptInt[16]);
    } else if (famille == 3 || famille == 5) {
        e.champ1 = Champ1::Orbe;
        e.texte1 = FormatCentiemes(Uranian::GetOrbeHarmonique(16));
    }
    return e;
}

double Nombre(const QString& texte)
{
    QString t = texte;
    t.replace(u',', u'.');
    return Vb::Val(t);
}

std::optional<QString> QuitterTexte1(const QString& texte)
{
    // Rounding comes before the limit: 3.004 becomes 3 and passes, 3.006 becomes 3.01 and is
    // refused.
    const double x = std::round(std::fabs(Nombre(texte)) * 100.0) / 100.0;
    if (x > kOrbeMaximum) return std::nullopt;
    return FormatCentiemes(x);
}

QString Refus(const Etat& e)
{
    if (e.champ1 == Champ1::Orbe) {
        // Text that starts with no number reads as 0 and is refused too.
        const double x = std::fabs(Nombre(e.texte1));
        if (x == 0 || x > kOrbeMaximum)
            return Ressources::TexteParametres(2024, {QStringLiteral("|1"), QStringLiteral("3")});
    }
    int16_t v = 0;
    if (e.famille1 && !EntierSeize(e.coefficient, v)) return Ressources::Texte(8929);
    return {};
}

int Ecrire(const Etat& o, const Etat& e)
{
    int n = 0;
    auto poser = [&n](int16_t& slot, int16_t valeur) {
        slot = valeur;
        ++n;
    };
    if (e.natal) {
        if (e.luneNoire != o.luneNoire && e.luneNoire >= 0) poser(OptInt[252], e.luneNoire);
        if (e.doublons != o.doublons) poser(OptInt[253], e.doublons ? 1 : 0);
        if (e.titres != o.titres) poser(OptInt[254], e.titres);
    }
    if (e.famille1) {
        int16_t v = 0;
        // A coefficient shown as 20 for a stored 0 is stored when the page is accepted.
        if (EntierSeize(e.coefficient, v) && v != OptInt2[72]) poser(OptInt2[72], v);
        if (e.heure != o.heure) poser(OptInt[242], e.heure);
    }
    if (e.champ1 == Champ1::Maisons && e.texte1 != o.texte1) poser(OptInt[16], Vb::CInt(Nombre(e.texte1)));
    if (e.champ1 == Champ1::Orbe && e.texte1 != o.texte1) {
        Uranian::SetOrbeHarmonique(16, float(std::fabs(Nombre(e.texte1))));
        ++n;
    }
    return n;
}

}  // namespace OptionsTextes

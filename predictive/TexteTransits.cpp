#include "predictive/TexteTransits.h"

#include <cmath>
#include <cstdlib>

namespace DAT1 {

namespace {

bool EstPointTransits(int16_t c) { return c >= 0 && c <= 46; }

QString CodeOuVide(const std::function<QString(int16_t)>& f, int16_t n) { return f ? f(n) : QString(); }

// A day number of a pass, the undefined start and end replaced by the period's ends.
QString JourTexte(double jour, double remplacement)
{
    const double d = (jour == kDateIndefinie || jour == 0) ? remplacement : jour;
    return QString::number(d, 'f', 6);
}

// The passes of the event of row `n`: its own, then every later row not yet taken with the same
// moving points, the same point reached and the same value. Sign and house ingresses, stations
// and the other special events stand alone.
QString DatesEvenement(const std::vector<EnregistrementDate>& lignes, size_t n, std::vector<bool>& traces,
                       const OptionsTexteTransits& o)
{
    const EnregistrementDate& e = lignes[n];
    traces[n] = true;
    QString dates = JourTexte(e.date1, o.debutPeriode) + u'|' + JourTexte(e.date2, o.finPeriode);
    if (!EstPointTransits(e.Cible())) return dates;
    for (size_t i = n + 1; i < lignes.size(); ++i) {
        const EnregistrementDate& x = lignes[i];
        if (traces[i] || x.mobile != e.mobile || x.Cible() != e.Cible() || x.valeur != e.valeur) continue;
        traces[i] = true;
        dates += u'|' + JourTexte(x.date1, o.debutPeriode) + u'|' + JourTexte(x.date2, o.finPeriode);
    }
    return dates;
}

}  // namespace

QString FichierEvenementTransits(const QString& nom, const QString& mobile) { return (nom + mobile).left(8); }

TexteTransits ClefsTexteTransits(const std::vector<EnregistrementDate>& lignes, const OptionsTexteTransits& o,
                                 const std::function<bool()>& arret)
{
    TexteTransits t;
    std::vector<bool> traces(lignes.size(), false);
    for (size_t i = 0; i < lignes.size(); ++i) {
        if (i % 50 == 0 && arret && arret()) {
            t.arrete = true;
            break;
        }
        if (traces[i]) continue;
        const EnregistrementDate& e = lignes[i];
        int16_t mobile = e.Mobile();
        if (mobile == 999) continue;
        int16_t cible = e.Cible();
        if ((cible >= 92 && cible <= 97) || (cible >= 100 && cible <= 107)) {
            t.refuses.push_back(int32_t(i));
            traces[i] = true;
            continue;
        }
        QString partieCible, angle, complement;
        switch (cible) {
        case 98: partieCible = o.marqueRetrograde + QStringLiteral("  "); break;
        case 99: partieCible = o.marqueDirect + QStringLiteral("  "); break;
        case 108: partieCible = o.marqueRetrograde + u' ' + o.marqueRetrograde; break;
        case 109: partieCible = o.marqueDirect + u' ' + o.marqueDirect; break;
        case 110: partieCible = QStringLiteral("\u00b0Cnj1"); break;
        case 111: partieCible = QStringLiteral("\u00b0Cnj2"); break;
        default:
            if (cible >= -34 && cible <= -23) {
                partieCible = CodeOuVide(o.codeSigne, int16_t(cible + 34));
            } else if (cible >= -22 && cible <= -11) {
                partieCible = CodeOuVide(o.codeMaison, int16_t(cible + 22));
            } else {
                double a = std::fabs(double(e.valeur));
                if (a >= 180) a = 360 - a;
                // The node keys of family 6: an aspect 4 with either node is read under point 166,
                // an aspect 7 with the north node under the south node, with the angle 0.
                if (o.famille == 6 && e.evenement == 4) {
                    if (cible == 12 || cible == 13) cible = 166;
                    if (mobile == 12 || mobile == 13) mobile = 166;
                } else if (o.famille == 6 && e.evenement == 7) {
                    if (cible == 12) cible = 13;
                    if (mobile == 12) mobile = 13;
                    a = 0;
                }
                angle = u' ' + QString::number(int(a)).rightJustified(3, u'0');
                complement = angle + QStringLiteral("\u00b0");
                partieCible = CodeOuVide(o.codePoint, cible);
            }
        }
        QString partieMobile = CodeOuVide(o.codePoint, mobile);
        QString fichier;
        if (o.mode == 7) {
            fichier = o.fichier;
            if (o.famille == 6 && o.commandeCarte == 529) partieMobile = QStringLiteral("PRV ") + partieMobile;
            else if (o.famille == 6 && o.commandeCarte == 530) partieMobile = QStringLiteral("DIR ") + partieMobile;
        } else {
            fichier = FichierEvenementTransits(o.fichier, partieMobile);
        }
        ClefTransit c;
        c.rang = int32_t(i);
        c.fichier = fichier;
        c.clef = partieMobile + u' ' + partieCible + angle;
        c.complement = complement;
        c.dates = DatesEvenement(lignes, i, traces, o);
        t.clefs.push_back(std::move(c));
    }
    return t;
}

}  // namespace DAT1

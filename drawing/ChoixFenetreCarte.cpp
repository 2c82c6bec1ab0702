/*
 * Scans the slots from 0 upwards and takes the first never-used or closed one, so a closed slot
 * wins over unused ones after it; an open slot is reused only when all ten are open.
 */
#include "drawing/ChoixFenetreCarte.h"

namespace GestionCarte {

ChoixFenetre ChoisirFenetre(const QString& etat, int16_t indexCourant, bool courantInactif, int16_t derniere,
                            int16_t borne)
{
    ChoixFenetre c;
    c.index = indexCourant;
    c.borne = borne;
    for (int16_t i = 0; i < NbMaxFenetresCarte; ++i) {
        // A short string reads as unused slots, so an empty one gives slot 0 with nouvelle false.
        const QChar e = i < etat.size() ? etat[i] : QChar(u'-');
        if (e == u'-') {
            c.index = i;
            c.borne = i;
            c.nouvelle = i > 0;
            return c;
        }
        if (e == u'+') {
            const bool abandon = indexCourant < 0 || courantInactif;
            c.index = i;
            c.viderTable = abandon && etat == QStringLiteral("+---------");
            return c;
        }
    }
    // Every slot holds a chart: the one after the last drawn.
    c.index = int16_t(derniere + 1);
    if (c.index >= borne) c.index = 0;
    return c;
}

}  // namespace GestionCarte

#pragma once
// The offset changes of an IANA zone between two moments, as Qt reads them from the system's
// tzdata, in order and without repeats.

#include <QDateTime>
#include <QList>
#include <QTimeZone>

inline QList<QTimeZone::OffsetData> TransitionsZone(const QTimeZone& tz, const QDateTime& debut, const QDateTime& fin)
{
    QList<QTimeZone::OffsetData> transitions;
    QDateTime d = debut;
    int manques = 0;
    // Asked from the last transition that the zone's file lists, Qt finds none; the zone's rule
    // for the later years answers again from a later day.
    while (d < fin && manques <= 800) {
        const QTimeZone::OffsetData t = tz.nextTransition(d);
        if (!t.atUtc.isValid()) {
            d = d.addDays(1);
            ++manques;
            continue;
        }
        manques = 0;
        if (t.atUtc >= fin) break;
        if (!transitions.isEmpty() && t.atUtc <= transitions.last().atUtc) {
            d = d.addSecs(3600);
            continue;
        }
        transitions << t;
        d = t.atUtc;
    }
    return transitions;
}

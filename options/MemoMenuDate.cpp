// The date field of a dialog tied to a chart slot. Kept apart from the option arrays: it reads
// only the chart slots and the date routines.
#include "options/MemoMenu.h"

#include "core/CartesSlots.h"
#include "core/GestionDate.h"
#include "core/MiseEnForme.h"
#include "core/Vb.h"

namespace GestionOptions {

// ==================== Date field of a chart slot ====================

QString DateTexteCarte(int16_t slot, bool lecture, const QString&, const QString& texte)
{
    const QString t = MiseEnForme::NormaliserSaisieDate(texte);
    const bool avecSlot = slot >= 0 && slot <= 3;
    QString r;
    int16_t calendrier = 0;
    if (avecSlot) {
        // The slot's date is formatted before any parsing: it is the answer in read mode, and also
        // when the entry turns out to change nothing.
        r = MiseEnForme::FormatDateSlot(2, slot);
        calendrier = CalendrierSlot[slot];
    } else {
        r = texte;
    }
    if (lecture) return r;

    QString reste = t, queue;
    bool valide = true;
    float valeurs[3] = {0, 0, 0};   // day, month, year
    for (int i = 0; i < 3; ++i) {
        QString partie;
        const int p = static_cast<int>(reste.indexOf(u'.'));
        if (i < 2 && p >= 0) {
            partie = reste.left(p);
            reste = reste.mid(p + 1);
        } else if (i == 1) {
            const int tiret = static_cast<int>(reste.indexOf(u'-'));
            if (tiret >= 1) {
                // A dash instead of a second dot introduces a negative year. In "12 -450" the dash
                // is at 3: the part is "12", the blank before the dash is dropped, and the rest
                // keeps its sign as "-450".
                partie = reste.left(tiret - 1);
                reste = reste.mid(tiret);
            } else {
                valide = false;
                partie = reste;
                reste.clear();
            }
        } else if (i == 0) {
            valide = false;
            partie = reste;
            reste.clear();
        } else {
            int debut = 0;
            while (debut < reste.size() && reste[debut] == u' ') ++debut;
            reste = reste.mid(debut);
            const int blanc = static_cast<int>(reste.indexOf(u' ', 1));
            partie = blanc >= 0 ? reste.left(blanc) : reste;
            // Text after the year, such as a time, is set aside with its leading blank and put
            // back after the reformatted date.
            queue = blanc >= 0 ? reste.mid(blanc) : QString();
        }
        // OrdreDate gives the meaning of each field, so the same cutting serves every order of
        // day, month and year.
        const QChar role = i < OrdreDate.size() ? OrdreDate[i] : QChar(u'?');
        float v = static_cast<float>(Vb::Val(partie));
        if (role == u'J') {
            if (v < 1 || v > 31) valide = false;
            valeurs[0] = v;
        } else if (role == u'M') {
            // A value of 0 means the text did not start with a number, so it is tried as a month
            // name.
            if (v == 0) v = GestionDate::NumeroMois(partie.trimmed());
            if (v < 1 || v > 12) valide = false;
            valeurs[1] = v;
        } else {
            valeurs[2] = v;
        }
    }
    // Tested before any slot is written, so a bad entry returns an empty text and leaves the
    // chart's date alone.
    if (!valide) return {};
    if (valeurs[0] == JourDat && valeurs[1] == MoisDat && valeurs[2] == AnneeDat) return r;
    const double d = GestionDate::JourJ2000(calendrier, valeurs[0], valeurs[1], valeurs[2]);
    if (avecSlot) {
        JourJulienSlot[slot] = d;
        TypeDecalageSlot[slot] = 4;
        DecalageUTSlot[slot] = 0;
        HeuresDecalageSlot[slot] = 0;
    }
    return MiseEnForme::FormatDate(4, 2, calendrier, d) + queue;
}

}  // namespace GestionOptions

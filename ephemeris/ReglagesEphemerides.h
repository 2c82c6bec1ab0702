#pragma once
// The rules of the ephemeris and table-of-houses dialog apart from its widgets: reading the
// latitude typed as degrees, a point and minutes; the year check against the ephemeris files;
// the caption; the month and page navigation of the page viewer; the per-user settings kept in
// QSettings (section "Options": "LaOuDe", "Systeme", "LastLat", "MinLat").

#include <QString>
#include <cstdint>

namespace ReglagesEph {

// A latitude text "45.30" (45° 30'), "45,30", "-12.30", "-0.30": valid when the degrees do not
// exceed the whole part of the maximum and the minutes are below 60. The sign is the text's own,
// so "-0.30" reads as -0.5.
struct Latitude {
    bool valide = false;
    double valeur = 0;
};
Latitude LireLatitude(const QString& texte, float latitudeMax);

// "" when the year lies in [premiere, derniere), else the message text 4752 naming premiere and
// derniere - 1.
QString MessageAnnee(int annee, int premiere, int derniere);
// "" when |latitude| <= maximum, else the message text 4750 with the maximum's text.
QString MessageLatitude(double latitude, float maximum, const QString& texteMaximum);

// Caption of the dialog: "VELMOR " + text 4726 + " +1900/+2100" (command 549) or "VELMOR " +
// text 4727 (550).
QString Titre(bool ephemerides, int premiere, int derniere);

// The month after (sens 1) or before (-1) a month of the viewer, within the years of the files
// [premiere, derniere]: at either end of the range the month on show stays (no wrap-around).
struct Mois {
    int annee = 0;
    int mois = 1;
    bool change = false;
};
Mois MoisVoisin(int annee, int mois, int sens, int premiere, int derniere);
// The page after or before a page of the table of houses: 1..nombre, wrapping.
int PageVoisine(int page, int sens, int nombre);

// Per-user settings.
struct Reglages {
    int laOuDe = 1;
    int systeme = 0;           // position 0-14 in the list
    QString derniereLatitude = QStringLiteral("45");
    int minutes = 0;           // "MinLat" 0 or 1
};
Reglages LireReglages();
void EnregistrerContenu(int laOuDe);
void EnregistrerTable(int systeme, const QString& latitude, int minutes);

}  // namespace ReglagesEph

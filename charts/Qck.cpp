/*
 * Converts charts between QCK fixed-column lines and comma-separated chart lines. Coming in,
 * LireLigneQck cuts a line out of the file's bytes, VerifierLigneQck tests its separators and
 * LireChampsQck slices it into texts, which are joined again in chart-line order. Going out,
 * ExporterFichierQck splits chart lines, MomentDeTextes turns their texts into numbers and
 * ConstruireLigneQck lays these into columns. The two directions must agree on the columns, the
 * 12-hour clock and the zone sign. Both work through globals: date globals are left changed, the
 * entry offset and longitude are put back.
 */
#include "charts/Qck.h"

#include "atlas/EtatSaisie.h"
#include "atlas/Ete.h"
#include "charts/EtatCartes.h"
#include "charts/FichiersCartes.h"
#include "charts/GestFichiers.h"
#include "charts/LigneCarte.h"
#include "core/Cp1252.h"
#include "core/EntierSur.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/Messages.h"
#include "core/Vb.h"

#include <QFileInfo>
#include <cmath>

namespace {

// Column c (from 1) of a line, a blank beyond its end.
QChar Col(const QString& l, int c) { return c <= l.size() ? l.at(c - 1) : QChar(u' '); }
// Both bounds count from 1 and are included. A line that ends early gives a shorter or empty text,
// not blanks as Col does.
QString Cols(const QString& l, int debut, int fin) { return l.mid(debut - 1, fin - debut + 1); }
QString Deux(int64_t v) { return QString::number(v).rightJustified(2, u'0'); }

// Whole hours and minutes of an absolute offset, minutes truncated.
void HeuresMinutes(double valeur, int64_t& heures, int64_t& minutes)
{
    // The 1e-4 minute added before rounding down keeps a product just under a whole minute, such
    // as 329.99998, at 330, which gives 5 and 30. The sign is lost here, so the callers write it
    // themselves.
    const int64_t total = Vb::EntierPlancher<int64_t>(std::fabs(valeur) * 60.0 + 1e-4);
    heures = total / 60;
    minutes = total % 60;
}

QString Put(QString l, int col, const QString& texte)
{
    // Writes over existing characters and stops at the end of the line, so the length stays fixed
    // and later columns do not shift.
    for (int i = 0; i < texte.size() && col - 1 + i < l.size(); ++i) l[col - 1 + i] = texte.at(i);
    return l;
}

}  // namespace

namespace GAM {

ChampsQck LireChampsQck(const QString& l)
{
    ChampsQck c;
    QString nom = Cols(l, 1, 23);
    while (nom.endsWith(u' ')) nom.chop(1);
    // Commas separate the fields of a chart line, so those of the name become "*": "Doe, John"
    // gives "Doe*John". The comma with its blank goes first, or the blank would stay.
    nom.replace(QStringLiteral(", "), QStringLiteral("*"));
    nom.replace(u',', u'*');
    c.Nom = nom;
    static const QString kMois = QStringLiteral("JAN FEB MAR APR MAY JUN JUL AUG SEP OCT NOV DEC ");
    // A month takes four characters, so "MAR " is found at 8 and 8 / 4 + 1 gives 3. The length
    // test below catches a line that ends before column 24: the lone blank then sought is found at
    // 3 and would pass for January.
    const qsizetype p = kMois.indexOf(Cols(l, 24, 26) + u' ');
    if (p < 0 || Cols(l, 24, 26).trimmed().size() < 3) {
        Messages::Afficher(QString());
        c.Mois = 1;
    } else {
        c.Mois = static_cast<int16_t>(p / 4 + 1);
    }
    MoisDat = c.Mois;
    int heure = static_cast<int>(Vb::Val(Cols(l, 36, 37)));
    // 12 p.m. is noon: "12:30:00 PM" of another program is 12:30. This program writes the hours
    // after noon as "00" to "11" with "PM", and noon itself as "12:00:00 AM", both read as written.
    if (Cols(l, 45, 46) == QLatin1String("PM") && heure < 12) heure += 12;
    QString annee = Cols(l, 31, 35);
    while (annee.startsWith(u' ')) annee.remove(0, 1);
    // " 1985", "MAR", "07" and "03:05:20 PM" give "1985030715.0520".
    c.DateHeure = annee + Deux(c.Mois) + Cols(l, 28, 29) + Deux(heure) + u'.' + Cols(l, 39, 40) + Cols(l, 42, 43);
    c.Longitude = Cols(l, 57, 62) + Cols(l, 64, 65);
    c.Latitude = Cols(l, 67, 71) + Cols(l, 73, 74);
    if (Cols(l, 52, 53) != QLatin1String("00") || Cols(l, 55, 56) != QLatin1String("00")) {
        // A "-" in the QCK line means east: "-01:00" becomes "01E00" and "+05:30" becomes "05W30".
        c.Decalage = Cols(l, 52, 53) + (Col(l, 51) == u'-' ? u'E' : u'W') + Cols(l, 55, 56);
    } else {
        double lon = Vb::Val(Cols(l, 57, 59)) + Vb::Val(Cols(l, 61, 62)) / 60.0;
        if (Col(l, 60) == u'W') lon = -lon;
        // The zone abbreviation gives the offset (LMT: the longitude in hours).
        const float gardeDecalage = DecalageSaisie;
        const float gardeLongitude = LongitudeSaisie;
        // DecalageAbreviationFuseau works on the entry globals, so they are lent to it with this
        // line's longitude and put back once the result is taken. Starting from 0 gives "00E00" if
        // the call leaves the offset alone.
        DecalageSaisie = 0;
        LongitudeSaisie = static_cast<float>(lon);
        S0A::DecalageAbreviationFuseau(Cols(l, 48, 50));
        const double dec = DecalageSaisie;
        DecalageSaisie = gardeDecalage;
        LongitudeSaisie = gardeLongitude;
        int64_t h = 0, m = 0;
        HeuresMinutes(dec, h, m);
        c.Decalage = Deux(h) + (dec >= 0 ? u'E' : u'W') + Deux(m);
    }
    QString lieu = l.mid(75);
    while (!lieu.isEmpty() && lieu.back().unicode() <= 32) lieu.chop(1);
    const qsizetype v = lieu.indexOf(u',');
    c.Ville = v < 0 ? lieu : lieu.left(v);
    c.Pays = v < 0 ? QString() : lieu.mid(v + 1).trimmed();
    return c;
}

bool VerifierLigneQck(QString& ligne, bool convertir)
{
    struct Test {
        int col;
        const char* permis;
    };
    static const Test kTests[] = {{30, ","},  {27, " "}, {38, ":"}, {41, ":"}, {44, " "}, {47, " "},
                                  {54, ":."}, {63, "'"}, {66, " "}, {72, "'"}, {75, " "}};
    // Column 75 is among the tests, so a shorter line fails and the columns LireChampsQck slices
    // before the town are all there.
    for (const Test& t : kTests) {
        if (t.col > ligne.size()) return false;
        if (!QString::fromLatin1(t.permis).contains(ligne.at(t.col - 1))) return false;
    }
    if (!convertir) return true;
    const ChampsQck c = LireChampsQck(ligne);
    ligne =
        QStringList{c.Nom, c.DateHeure, c.Longitude + u'.', c.Latitude, c.Pays, c.Ville, c.Decalage + u'.'}.join(u',');
    return true;
}

bool VerifierLigneQck(bool convertir) { return VerifierLigneQck(LigneCarteCourante, convertir); }

MomentQck MomentDeTextes(const QString& dateHeure, const QString& longitude, const QString& latitude,
                         const QString& decalage)
{
    int16_t cal = 0;
    const double jour = GestionDate::LireDateCompacte(dateHeure, cal);
    // Spreads the day number over the date globals in the calendar just read, so it must run
    // before they are copied below.
    GestionDate::GetDat0(0, cal, jour);
    MomentQck m;
    m.Annee = AnneeDat;
    m.Mois = MoisDat;
    m.Jour = JourDat;
    m.Heure = HeureDat;
    float lon = 0, dec = 0;
    bool heures = false;
    FC::LireLongitude(longitude, lon, heures);
    // The offset has the form of a longitude with hours for degrees ("01E00"), so the same reader
    // serves.
    FC::LireLongitude(decalage, dec, heures);
    double lat = 0;
    FC::LireLatitude(latitude, lat);
    m.Longitude = lon;
    m.Latitude = lat;
    m.Decalage = dec;
    return m;
}

QString ConstruireLigneQck(const QString& nom, const QString& pays, const QString& ville, const MomentQck& m)
{
    // The blank separators at 27, 44, 47, 66 and 75 come from this filling; values in their normal
    // ranges leave those columns alone.
    QString l(150, u' ');
    QString n = nom;
    n.replace(u'*', u',');
    l = Put(l, 1, n.left(23));
    static const QString kMois = QStringLiteral("JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC");
    const int mois = std::clamp(Vb::EntierTronque<int>(m.Mois, 1), 1, 12);
    l = Put(l, 24, kMois.mid(3 * mois - 3, 3));
    l = Put(l, 28, Deux(Vb::EntierTronque<int64_t>(m.Jour)));
    l = Put(l, 30, QStringLiteral(","));
    const int64_t an = Vb::EntierTronque<int64_t>(m.Annee);
    const QString annee =
        (an < 0 ? QStringLiteral("-") : QString()) + QString::number(std::llabs(an)).rightJustified(4, u'0');
    // Year -44 gives "-0044" and 1985 gives " 1985", both five columns wide.
    l = Put(l, 31, annee.right(5).rightJustified(5, u' '));
    double h = m.Heure;
    // 15.25 is written "03:15:00" PM and 12.5 "00:30:00" PM, while exact noon stays "12:00:00" AM.
    // LireChampsQck reads all three back to the same hour.
    if (h > 12.0) {
        l = Put(l, 45, QStringLiteral("PM"));
        h -= 12.0;
    } else {
        l = Put(l, 45, QStringLiteral("AM"));
    }
    const int64_t sec = Vb::EntierPlancher<int64_t>(h * 3600.0 + 1e-3);
    l = Put(l, 36, Deux(sec / 3600) + u':' + Deux((sec / 60) % 60) + u':' + Deux(sec % 60));
    const float garde = DecalageSaisie;
    DecalageSaisie = m.Decalage;
    l = Put(l, 48, S0A::AbreviationFuseau().left(3));
    DecalageSaisie = garde;
    int64_t dh = 0, dm = 0;
    HeuresMinutes(m.Decalage, dh, dm);
    l = Put(l, 51, (m.Decalage >= 0 ? QStringLiteral("-") : QStringLiteral("+")) + Deux(dh) + u':' + Deux(dm));
    const int64_t lonSec = Vb::EntierPlancher<int64_t>(std::fabs(m.Longitude) * 3600.0 + 1e-3);
    l = Put(l, 57,
            QString::number(lonSec / 3600).rightJustified(3, u'0') + (m.Longitude < 0 ? u'W' : u'E') +
                Deux((lonSec / 60) % 60) + u'\'' + Deux(lonSec % 60));
    const int64_t latSec = Vb::EntierPlancher<int64_t>(std::fabs(m.Latitude) * 3600.0 + 1e-3);
    l = Put(
        l, 67,
        Deux(latSec / 3600) + (m.Latitude < 0 ? u'S' : u'N') + Deux((latSec / 60) % 60) + u'\'' + Deux(latSec % 60));
    // The comma is written even without town or country, so the trimming below stops at column 76
    // at the latest. The line thus keeps the length that the separator tests and
    // ResteEnregistrementQck ask for.
    l = Put(l, 76, (ville + u',' + pays).left(75));
    while (l.endsWith(u' ')) l.chop(1);
    return l;
}

bool LireLigneQck(const QByteArray& octets, qsizetype& position, QString& ligne)
{
    ligne.clear();
    const qsizetype n = octets.size();
    // A call that ended on the CR of a CR LF pair leaves the LF here; unskipped, it would read as
    // an empty line.
    if (position < n && (octets[position] == '\r' || octets[position] == '\n')) ++position;
    QByteArray brut;
    for (int i = 0; i < 111 && position < n; ++i) {
        const char c = octets[position++];
        if (c == '\r' || c == '\n') break;
        brut += c;
    }
    ligne = Cp1252::Decoder(brut);
    // When the test fails, `ligne` holds the decoded text unconverted and `position` has already
    // moved past it.
    return VerifierLigneQck(ligne, true);
}

ResultatExportQck ExporterFichierQck(const QString& source)
{
    ResultatExportQck r;
    QString nom, dossier;
    GestFichiers::SeparerChemin(source, nom, dossier);
    const qsizetype p = nom.indexOf(QStringLiteral(".gam"), 0, Qt::CaseInsensitive);
    // "Famille.gam" has its dot at 7: the 8 characters up to the dot, "qck" and what follows
    // ".gam" make "Famille.qck".
    const QString cibleNom = p >= 0 ? nom.left(p + 1) + QStringLiteral("qck") + nom.mid(p + 4)
                                    : GestFichiers::OterExtension(nom) + QStringLiteral(".qck");
    r.cible = DossierCartes + cibleNom;
    NomFichierCourant = cibleNom;
    DossierCourant = DossierCartes;
    if (QFileInfo(r.cible).absoluteFilePath() == QFileInfo(source).absoluteFilePath()) {
        r.erreur = QStringLiteral("source = target");
        return r;
    }
    QStringList lignes;
    GestFichiers::Codage codage = GestFichiers::Codage::Cp1252;
    if (!GestFichiers::LireLignes(source, lignes, &r.erreur, TypeFichierCartes(source) == 2 ? nullptr : &codage))
        return r;
    QByteArray sortie;
    for (const QString& l : lignes) {
        EnregLigneCarte e;
        bool erreur = false;
        SA::DecouperLigneCarte(false, l, e, erreur);
        QString n = e.Nom.trimmed();
        if (!e.Prenom.trimmed().isEmpty()) n += u',' + e.Prenom.trimmed();
        const MomentQck m = MomentDeTextes(e.DateHeure, e.Longitude, e.Latitude, e.CodeDecalage);
        // Cp1252 takes one byte a character, so columns are also byte positions in the file.
        sortie += Cp1252::Encoder(ConstruireLigneQck(n, e.Pays, e.Ville, m));
        sortie += '\n';
        ++r.nombre;
    }
    // The file is written once, after all lines are built. `nombre` counts built lines, so `ok`
    // alone tells whether they were saved.
    r.ok = GestFichiers::EcrireFichierSur(r.cible, sortie, &r.erreur);
    return r;
}

}  // namespace GAM

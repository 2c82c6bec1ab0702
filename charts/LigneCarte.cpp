/*
 * Moves a chart between its text line and the global arrays that hold the chart slots.
 * ChargerLigneCarte checks the line, has DecouperLigneCarte split it into a record, then fills the
 * slot through LireChampDecalage and ChargerLieuCarte; the universal-time Julian day comes last
 * because it needs the final offset. RecomposerLigneCarte goes from a record back to a line. A
 * protected line must be deciphered before it is split, since the commas after the name are
 * enciphered with the rest. Bad fields met while loading a slot go through SignalerLigneErronee,
 * and the load usually continues with a zero in their place.
 */
#include "charts/LigneCarte.h"

#include "atlas/Atlas.h"
#include "atlas/AtlasSaisie.h"
#include "atlas/Ete.h"
#include "atlas/PaysEte.h"
#include "astro/AutresCalAstronomie.h"
#include "astro/GardeSlot.h"
#include "charts/EtatCartes.h"
#include "charts/Saisie.h"
#include "core/Blowfish.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/DateCompacte.h"
#include "core/Dossiers.h"
#include "core/EntierSur.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/Mapi.h"
#include "core/Messages.h"
#include "core/Vb.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNomsVoisins.h"

#include <QFile>

namespace {

QString Couper(const QString& t, int largeur) { return t.size() > largeur ? t.left(largeur) : t; }

// A fixed-length field as read back: up to its first NUL, trimmed.
QString Net(const QString& t)
{
    const qsizetype p = t.indexOf(QChar(0));
    return (p < 0 ? t : t.left(p)).trimmed();
}

}  // namespace

namespace LigneCarte {

QString OterGuillemetsChamp(const QString& champ) { return MiseEnForme::OterGuillemets(champ); }

// The first name stays in the key: "Durand*Anne ,1980" gives "DURAND*ANNE". Leading spaces are
// kept and so count in a sort.
QString CleNom(const QString& ligne)
{
    const qsizetype p = ligne.indexOf(u',');
    QString c = p < 0 ? ligne : ligne.left(p);
    while (!c.isEmpty() && c.back() == u' ') c.chop(1);
    return c.toUpper();
}

QString Champ(const QString& ligne, int n)
{
    qsizetype debut = 0;
    // Steps over n - 1 commas. For field 2 of "a,b,c" one pass leaves `debut` at 2, and the next
    // comma, at 3, ends the field "b". Quotes are not considered, here or in DecouperLigneCarte.
    for (int k = 1; k < n; ++k) {
        const qsizetype p = ligne.indexOf(u',', debut);
        if (p < 0) return QString();
        debut = p + 1;
    }
    // The notes may hold commas, so the last field is not ended by one.
    if (n >= 12) return ligne.mid(debut);
    const qsizetype fin = ligne.indexOf(u',', debut);
    return fin < 0 ? ligne.mid(debut) : ligne.mid(debut, fin - debut);
}

bool ValeursHorsLimites(const QString& ligne)
{
    EnregLigneCarte e;
    bool erreur = false;
    // The silent split shows no box and clears the error, so a short line is judged on the fields
    // it does have; the others are empty in the fresh record.
    SA::DecouperLigneCarte(true, ligne, e, erreur);
    GestionDate::PartiesDateCompacte date;
    switch (GestionDate::DecouperDateCompacte(Net(e.DateHeure), date)) {
    case GestionDate::LectureDateCompacte::HorsLimites: return true;
    case GestionDate::LectureDateCompacte::Date:
        if (!GestionDate::DateCompacteExiste(date)) return true;
        break;
    case GestionDate::LectureDateCompacte::SansDate: break;
    }
    // A coordinate is judged only when it carries its letter: an empty field is a chart without
    // place.
    const QString lon = Net(e.Longitude), lat = Net(e.Latitude);
    float l = 0;
    bool heures = false;
    // Capitals are enough in these tests because the split has upper-cased both coordinates. The
    // values read are dropped; only success or failure counts.
    if ((lon.contains(u'E') || lon.contains(u'W')) && !FC::LireLongitude(lon, l, heures)) return true;
    double b = 0;
    if ((lat.contains(u'N') || lat.contains(u'S')) && !FC::LireLatitude(lat, b)) return true;
    return false;
}

}  // namespace LigneCarte

namespace SA {

void ViderEnregCarte(EnregLigneCarte& e) { e = EnregLigneCarte{}; }

void DecouperLigneCarte(bool silencieux, const QString& source, EnregLigneCarte& e, bool& erreur)
{
    using namespace LargeursLigne;
    // LigneCarteComplete cuts at the same length, so both functions judge the same text.
    const QString ligne = source.left(LongueurMaxLigne);
    erreur = false;
    qsizetype debut = 0;
    bool dernier = false;
    for (int champ = 1; champ <= 12 && !dernier; ++champ) {
        qsizetype fin;
        if (champ == 12) {
            fin = ligne.size();
            dernier = true;
        } else {
            fin = ligne.indexOf(u',', debut);
            if (fin < 0) {
                // Fields 1 to 6 must be closed by a comma. From field 7 on, the end of the line
                // closes the field too, so a line that stops after its offset code is accepted.
                if (champ <= 6) {
                    erreur = true;
                } else {
                    fin = ligne.size();
                    dernier = true;
                }
            }
        }
        if (erreur) {
            if (silencieux) {
                // The fields split so far stay in the record, but the unclosed one is not stored.
                erreur = false;
            } else {
                FlagAbandon = Messages::Afficher(ligne, QStringLiteral("?"), Messages::Boutons::OkAnnuler)
                              == Messages::Reponse::Annuler;
            }
            break;
        }
        const QString texte = LigneCarte::OterGuillemetsChamp(ligne.mid(debut, fin - debut));
        switch (champ) {
        case 1: {
            // The first star divides the names: "Durand*Anne" gives Durand and Anne. Without a
            // star the first name is blanked, so that none is left from an earlier use of the
            // record.
            const qsizetype etoile = texte.indexOf(u'*');
            e.Nom = Couper(etoile < 0 ? texte : texte.left(etoile), Nom);
            e.Prenom = etoile < 0 ? QString() : Couper(texte.mid(etoile + 1), Prenom);
            break;
        }
        case 2: e.DateHeure = Couper(texte.toUpper(), DateHeure); break;
        case 3: e.Longitude = Couper(texte.toUpper(), Longitude); break;
        case 4: e.Latitude = Couper(texte.toUpper(), Latitude); break;
        case 5: {
            QString pays, zone;
            S0A::SeparerPaysZone(texte, pays, zone);
            e.Pays = Couper(pays, Pays);
            e.Region = Couper(zone, Region);
            break;
        }
        case 6: e.Ville = Couper(texte, Ville); break;
        case 7: {
            const QString t = texte.toUpper();
            const qsizetype pc = t.indexOf(u'%');
            // The code keeps its "%", which RecomposerLigneCarte relies on: "5%1" becomes the code
            // "5%" and the value "1". Without "%", the value is the first five characters of the
            // code.
            if (pc >= 0) {
                e.CodeDecalage = Couper(t.left(pc + 1), CodeDecalage);
                e.ValeurDecalage = Couper(t.mid(pc + 1), ValeurDecalage);
            } else {
                e.CodeDecalage = Couper(t, CodeDecalage);
                e.ValeurDecalage = t.left(ValeurDecalage);
            }
            // Searched in the whole field, not in the code cut to seven characters, so the mark is
            // found even at the end of a longer field.
            e.MarqueSansHeure = t.contains(QStringLiteral("NH")) ? QStringLiteral("NH") : QString();
            break;
        }
        case 8: e.Sexe = Couper(texte, Sexe); break;
        case 9: e.Libre1 = Couper(texte, Libre); break;
        case 10: e.Libre2 = Couper(texte, Libre); break;
        case 11: e.Libre3 = Couper(texte, Libre); break;
        case 12: e.Notes = Couper(texte, Notes); break;
        }
        debut = fin + 1;
    }
    // A latitude written in the longitude's place: the two fields were given the other way.
    if (e.Longitude.contains(u'S') || e.Longitude.contains(u'N')) {
        // The copy is needed because the next statement overwrites the longitude.
        const QString lon = e.Longitude;
        e.Longitude = Couper(e.Latitude, Longitude);
        e.Latitude = Couper(lon, Latitude);
    }
}

void ViderChampsLibres(int16_t slot)
{
    if (slot < 0 || slot > 3) return;
    ComplementsSlot[slot] = Complements{QStringLiteral("?"), {}, {}, {}, {}};
}

void SignalerLigneErronee(const QString& message)
{
    // This test comes first, so a list that is set collects the message even in a batch run.
    if (LignesErroneesRetenues) {
        LignesErroneesRetenues->append(message);
        return;
    }
    if (CodeDemarrage == 971 || CodeDemarrage == 282) {
        QFile f(DossierDocuments + QStringLiteral("GamError.txt"));
        // Appending creates the file when it does not exist. If it cannot be opened the message is
        // dropped, and no box interrupts the batch run.
        if (f.open(QIODevice::Append)) {
            f.write(Cp1252::Encoder(message) + "\r\n");
            f.close();
        }
        return;
    }
    Messages::Afficher(message);
}

namespace {

// Longer texts are cut as well as shorter ones filled, which keeps the columns of the reports
// aligned.
QString Pad(const QString& t, int n) { return t.leftJustified(n, u' ', true); }

// The equation of time (degrees) of a day, computed in slot 2, whose data are put back.
double EquationDuTempsJour(double jour)
{
    // Must be declared before the two assignments below. It gives slot 2 its data back when the
    // function leaves, after the result has been computed.
    const GardeSlotCalcul garde(2);
    SlotCourant = 2;
    JourJulienSlot[2] = jour;
    double declinaison = 0;
    return AutresCalAstronomie::CalculerEquationDuTemps(false, declinaison);
}

}  // namespace

void ChargerLieuCarte(const EnregLigneCarte& e, int16_t slot)
{
    const bool sansHeure = e.MarqueSansHeure == QLatin1String("NH");
    float lon = 0;
    bool heures = false;
    // An unreadable coordinate becomes 0 and loading goes on. It is reported only for a chart with
    // an hour; one marked NH may come without a place.
    if (!FC::LireLongitude(e.Longitude, lon, heures)) {
        lon = 0;
        if (!sansHeure) SignalerLigneErronee(Pad(e.Nom, 70) + u' ' + Pad(e.Longitude, 9));
    }
    LongitudeLieuSlot[slot] = lon;
    LongitudeEnHeuresSlot[slot] = heures ? -1 : 0;
    // The closing dot of a longitude such as "002E2100." clears this flag. That text fills the
    // nine characters of the field exactly, so a narrower width would lose the dot.
    LieuAtlasSlot[slot] = e.Longitude.contains(u'.') ? 0 : -1;
    double lat = 0;
    if (!FC::LireLatitude(e.Latitude, lat)) {
        lat = 0;
        if (!sansHeure) SignalerLigneErronee(Pad(e.Nom, 70) + u' ' + Pad(e.Latitude, 7));
    }
    LatitudeLieuSlot[slot] = static_cast<float>(lat);
    PaysSlot[slot] = e.Pays;
    ZoneSlot[slot] = e.Region;
    VilleSlot[slot] = e.Ville;
}

bool LigneCarteComplete(const QString& ligne)
{
    return ligne.left(LargeursLigne::LongueurMaxLigne).count(u',') >= 6;
}

// `erreur` is only ever raised here, never cleared, so the caller must set it to false before the
// call.
void ChargerLigneCarte(bool silencieux, int16_t slot, const QString& ligne, bool& erreur)
{
    if (slot < 0 || slot > 3) return;
    // When not silent, a short line leaves here without a report; when silent, it goes on to the
    // next test and is reported there.
    if (!silencieux && mapi::CompterChamps(ligne, QStringLiteral(",")) <= 6) return;
    // A line that is not a chart would be cast at an empty date and place: it is reported, named,
    // and the caller passes it over.
    if (!LigneCarteComplete(ligne)) {
        erreur = true;
        SignalerLigneErronee(Ressources::Texte(8391) + u'\n' + ligne.left(200));
        return;
    }
    ViderChampsLibres(slot);
    EnregLigneCarte e;
    // A separate flag is used because DecouperLigneCarte resets the one it is given, which would
    // erase an error the caller already holds.
    bool err = false;
    DecouperLigneCarte(silencieux, ligne, e, err);
    if (err) {
        erreur = true;
        return;
    }
    NomSlot[slot] = e.Nom;
    PrenomSlot[slot] = e.Prenom;
    // A chart line with a name is a person's chart (a forecast moment kept as a line has none).
    NiveauxSaisie.PersonneSlot[size_t(slot)] = !e.Nom.trimmed().isEmpty() || !e.Prenom.trimmed().isEmpty();
    NiveauxSaisie.RetourSlot[size_t(slot)] = false;
    const bool sansHeure = e.MarqueSansHeure == QLatin1String("NH");
    // A chart without hour is cast at 12:00.
    if (!e.DateHeure.contains(u'.') && sansHeure) {
        QString d = e.DateHeure;
        const bool julien = d.contains(u'J');
        d.remove(u'J');
        d += QStringLiteral("12.");
        if (julien) d += u'J';
        e.DateHeure = d;
    }
    // This reads the no-hour flag of the chart that held the slot before, so it must run before
    // LireChampDecalage overwrites it.
    if (SystemeMaisonsSlot[slot] == -6 && SansHeureSlot[slot] != 0) SystemeMaisonsSlot[slot] = SystemeMaisonsDefaut;
    int16_t calendrier = 0;
    const double jourLocal = GestionDate::LireDateCompacte(e.DateHeure, calendrier);
    CalendrierSlot[slot] = calendrier;
    // A refused offset is reported but does not stop the load: the slot still receives its place,
    // day and complements.
    if (!S0A::LireChampDecalage(slot, e.CodeDecalage, e.ValeurDecalage)) {
        erreur = true;
        SignalerLigneErronee(Pad(e.Nom, 70) + u' ' + Pad(e.CodeDecalage, 7) + u' ' + Pad(e.ValeurDecalage, 5));
    }
    if (TypeDecalageSlot[slot] == 6) {
        float lon = 0;
        bool heures = false;
        if (!FC::LireLongitude(e.Longitude, lon, heures)) {
            erreur = true;
            SignalerLigneErronee(Pad(e.Nom, 70) + u' ' + Pad(e.Longitude, 9));
        }
        LongitudeLieuSlot[slot] = lon;
        // Fifteen degrees make one hour: a longitude of 30 gives an offset of 2.
        DecalageUTSlot[slot] = lon / 15.0f;
        HeuresDecalageSlot[slot] = Vb::EntierArrondi<int16_t>(DecalageUTSlot[slot]);
    }
    // Local true time: the line holds no number, the offset is the place's longitude and the
    // equation of time of the day (as the entry form finds it); read as universal time, the chart
    // would be out by the place's hours and the sundial's minutes.
    const double equation = TypeDecalageSlot[slot] == 7 ? EquationDuTempsJour(jourLocal) : 0.0;
    ChargerLieuCarte(e, slot);
    if (TypeDecalageSlot[slot] == 7) {
        // Needs the longitude that ChargerLieuCarte has just stored. With a longitude of 30 and an
        // equation of 1.5 degrees, the offset is 28.5 / 15 = 1.9 hours.
        DecalageUTSlot[slot] = static_cast<float>((double(LongitudeLieuSlot[slot]) - equation) / 15.0);
        HeuresDecalageSlot[slot] = Vb::EntierArrondi<int16_t>(DecalageUTSlot[slot]);
    }
    // Universal time is local time less the offset, so each kind of offset must be settled by now.
    // An offset of 2 turns local 12:00 into 10:00, or 2/24 of a day less.
    JourJulienSlot[slot] = jourLocal - static_cast<double>(DecalageUTSlot[slot]) / 24.0;
    // Written again from the mark found in the whole field, as LireChampDecalage saw only the
    // shortened code.
    SansHeureSlot[slot] = sansHeure ? 1 : 0;
    ComplementsSlot[slot] = Complements{e.Sexe.left(1), e.Libre1, e.Libre2, e.Libre3, e.Notes};
    // The function is tested before it is called because calling an empty one throws. A chart with
    // a refused offset is counted too.
    if (LigneCarteServices::EstStatistique && LigneCarteServices::EstStatistique(CommandeCourante)) {
        ++NombreCartesLues;
        if (sansHeure) ++NombreCartesSansHeure;
    }
}

QString RecomposerLigneCarte(const EnregLigneCarte& e)
{
    QString noms = Net(e.Nom);
    // The star is written only before a first name, so a name alone comes back without one.
    if (!Net(e.Prenom).isEmpty()) noms += u'*' + Net(e.Prenom);
    // The offset field: "NH" for a chart without hour; a code split at "%" keeps its "%" and
    // takes its value back; a code without "%" stands alone (its value is only a copy of it).
    const QString code = Net(e.CodeDecalage);
    const QString valeur = Net(e.ValeurDecalage);
    // "5%" with "1" gives "5%1". The copied value may be shorter than its code, as "001E3" is for
    // "001E300", hence a test on the beginning and not on equality.
    QString decalage;
    if (Net(e.MarqueSansHeure) == QLatin1String("NH")) decalage = QStringLiteral("NH");
    else if (code.endsWith(u'%')) decalage = code + valeur;
    else if (valeur.isEmpty() || code.startsWith(valeur)) decalage = code;
    else decalage = code + u'%' + valeur;
    // Empty fields are written too, so each field keeps its position in the line.
    const QStringList champs{noms,
                             Net(e.DateHeure),
                             Net(e.Longitude),
                             Net(e.Latitude),
                             S0A::TextePaysZone(e.Pays, e.Region),
                             Net(e.Ville),
                             decalage,
                             Net(e.Sexe),
                             Net(e.Libre1),
                             Net(e.Libre2),
                             Net(e.Libre3),
                             Net(e.Notes)};
    LigneCarteCourante = champs.join(u',');
    return LigneCarteCourante;
}

}  // namespace SA

namespace S0A {

bool LireChampDecalage(int16_t slot, const QString& code, const QString& valeur)
{
    if (slot < 0 || slot > 3) return false;
    SansHeureSlot[slot] = code.contains(QStringLiteral("NH")) ? 1 : 0;
    float dec = 0;
    bool heures = false;
    // The result is not tested, since a code such as UT is no coordinate; the kind found below
    // decides what becomes of the number.
    FC::LireLongitude(code, dec, heures);
    // A NaN left here would pass through the offset into the Julian day.
    if (std::isnan(dec)) dec = 0;
    DecalageUTSlot[slot] = dec;
    const int16_t type = GetCodeDecalage(code);
    TypeDecalageSlot[slot] = type;
    bool ok = true;
    switch (type) {
    case 5: {
        const double h = FC::LireCoordonnee(valeur);
        // Values from -14 to 14 are accepted, both ends included. NaN needs its own test because
        // its comparison with 14 is false.
        if (std::fabs(h) > 14.0 || std::isnan(h)) {
            ok = false;
            HeuresDecalageSlot[slot] = 0;
        } else {
            HeuresDecalageSlot[slot] = Vb::EntierArrondi<int16_t>(h);
        }
        break;
    }
    case 2:
    case 3:
        DecalageUTSlot[slot] = 0;
        HeuresDecalageSlot[slot] = 0;
        break;
    // The zeros are provisional: ChargerLigneCarte works out this offset once it has the longitude
    // and the equation of time.
    case 7:
        DecalageUTSlot[slot] = 0;
        HeuresDecalageSlot[slot] = 0;
        break;
    case 4:
    case 6: HeuresDecalageSlot[slot] = Vb::EntierArrondi<int16_t>(dec); break;
    default: HeuresDecalageSlot[slot] = 0; break;
    }
    return ok;
}

void DecouperPaysZone(const QString& texte, QString& pays, QString& zone)
{
    const qsizetype p = texte.indexOf(u'#');
    if (p < 0) {
        if (!NomFrance.isEmpty() && texte.toLower().contains(NomFrance.toLower()))
            pays = texte.left(NomFrance.size()).toUpper();
        else
            pays = texte;
        zone = texte;
        return;
    }
    pays = texte.left(p).trimmed();
    const QString apres = texte.mid(p + 1);
    // A region that already begins with the country is kept as it is. Otherwise the country is put
    // in front: "USA #Texas" gives the zone "USA Texas".
    if (apres.toUpper().startsWith(pays.toUpper())) {
        zone = apres;
    } else {
        zone = texte;
        zone.remove(u'#');
        while (zone.endsWith(u' ')) zone.chop(1);
    }
    // "USA #" leaves only the country as zone, which means that no region was given.
    if (zone == pays) zone.clear();
}

void SeparerPaysZone(const QString& texte, QString& pays, QString& zone)
{
    if (texte.contains(u'#')) {
        DecouperPaysZone(texte, pays, zone);
        // The country in NomFrance is the exception: without a region, its own name serves as the
        // zone.
        if (!NomFrance.isEmpty() && pays.toLower() == NomFrance.toLower() && zone.isEmpty()) zone = pays;
        return;
    }
    // The head of a divided country that begins the text gives the country.
    const QString haut = texte.toUpper();
    const int16_t tete = GestionSaisie::IndexPays(true, haut);
    // IndexPays counts from 1, and 0 or less means no match, hence the shift by one into the
    // table.
    pays = tete > 0 ? GroupesPaysEte[size_t(tete - 1)] : haut;
    zone = haut;
}

QString TextePaysZone(const QString& paysBrut, const QString& zoneBrute)
{
    const QString pays = Net(paysBrut);
    QString zone = Net(zoneBrute);
    if (GestionSaisie::IndexPays(true, pays) > 0) {
        // Undoes the joining done by DecouperPaysZone: if USA is a divided country, "USA" and "USA
        // Texas" give "USA #Texas". Case and accents are ignored in the comparison.
        const QString tete = MiseEnForme::SansAccents(0, pays).toLower();
        if (!tete.isEmpty() && MiseEnForme::SansAccents(0, zone).toLower().startsWith(tete)) {
            zone = zone.mid(pays.size());
            while (zone.startsWith(u' ')) zone.remove(0, 1);
        }
        return pays + QStringLiteral(" #") + zone;
    }
    // The region alone is enough here, because SeparerPaysZone puts an undivided text in both
    // fields.
    return zone.isEmpty() ? pays : zone;
}

bool LigneSansHeure(const QString& ligne)
{
    qsizetype debut = 1;
    qsizetype p = -1;
    // Passes the six commas before the offset field; a line with fewer has no such field and
    // answers false. The text is tested as written, so only capitals match.
    for (int k = 0; k < 6; ++k) {
        p = ligne.indexOf(u',', debut);
        if (p < 0) return false;
        debut = p + 1;
    }
    const qsizetype fin = ligne.indexOf(u',', debut);
    const QString champ = fin < 0 ? ligne.mid(debut) : ligne.mid(debut, fin - debut);
    return champ.contains(QStringLiteral("NH"));
}

QString DechiffrerLigneProtegee(const QString& ligne, int16_t type, bool remplacerPays)
{
    if (type != 2) return ligne;
    const qsizetype p = ligne.indexOf(u',');
    if (p < 0) return ligne;
    // The name and its comma are copied as they are; spaces around the enciphered part are trimmed
    // first, as they are not hexadecimal digits.
    QString r = ligne.left(p + 1) + Blowfish::ChiffrerTexteHex(false, ligne.mid(p + 1).trimmed());
    // Deciphered text may carry the padding of its last block.
    while (r.endsWith(QChar(0))) r.chop(1);
    if (remplacerPays) {
        // The country of a protected line may be given by the number of its text (9000 and
        // above): the four characters after the fourth comma, the text put in their place.
        qsizetype q = -1;
        // Starting at -1 makes the first search begin at 0. After four commas `q` stands just
        // before the country; with fewer it is -1 and the test below fails.
        for (int n = 0; n < 4; ++n) {
            q = r.indexOf(u',', q + 1);
            if (q < 0) break;
        }
        if (q >= 10 && q + 1 < r.size() && r[q + 1] == u'9') {
            const int numero = int(Vb::Val(r.mid(q + 1, 4)));
            if (numero >= 9000) {
                QString texte = Ressources::Texte(numero);
                const qsizetype soul = texte.indexOf(QStringLiteral("__"));
                if (soul >= 0) texte = texte.left(soul);
                // A "#" left in the text would be taken later as the divider between country and
                // region.
                texte.remove(u'#');
                // Exactly four characters are replaced: in ",9012,Town" the line resumes at the
                // comma after the 2.
                r = r.left(q + 1) + texte + r.mid(q + 5);
            }
        }
    }
    return r;
}

// The plain name lets CleNom give the same key for both forms of the line. A line without a comma
// is returned unchanged, as it is when deciphering.
QString ChiffrerLigneProtegee(const QString& ligne)
{
    const qsizetype p = ligne.indexOf(u',');
    if (p < 0) return ligne;
    return ligne.left(p + 1) + Blowfish::ChiffrerTexteHex(true, ligne.mid(p + 1));
}

}  // namespace S0A

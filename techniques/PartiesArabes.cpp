#include "techniques/PartiesArabes.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/Etoiles.h"
#include "astro/PointsConfigurables.h"
#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/ExtractTabFromString.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "core/Cp1252.h"
#include "options/CataloguesPoints.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/OptionsVoisins.h"
#include "techniques/CadreRapport.h"
#include "techniques/HeuresPlanetaires.h"
#include "techniques/ReglesTraditionnelles.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace I2 {

namespace {

constexpr int16_t kPartFortune = 16;
constexpr int16_t kPointVernal = 17;
constexpr int16_t kAscendant = 20;
constexpr int16_t kPointTravail = 23;
// Longest line the program's line readers accept.
constexpr qsizetype kLongueurMaxLigne = 255;

bool SansPosition(double l) { return l == kSansValeur || l == kCuspeSansValeur; }

// The point of a three-letter code by the options' abbreviations (the ones the figures file is
// written with); -1 when none.
int16_t PointDeCode(const QString& code)
{
    const auto& abreviation = OptionsVoisins::services.Abreviation;
    if (!abreviation || code.isEmpty()) return -1;
    // The codes of the language: the table is filled on its first use.
    OptionsVoisins::Appeler(OptionsVoisins::services.InitAbreviationsSiVides);
    for (int16_t p = 0; p <= 46; ++p)
        if (abreviation(int16_t(13 + p)).trimmed().toUpper() == code) return p;
    return -1;
}

// The ruler of the planetary hour of the slot's moment as a chart point; -1 when there is none.
int16_t PointHeurePlanetaire(int16_t slot)
{
    GardeSlotCourant garde(slot);
    float heure = 0;
    int16_t jour = 0, maitre = 0;
    if (!Ancien::HeurePlanetaire(heure, jour, maitre)) return -1;
    return Ancien::PointDuJour(maitre);
}

// One operand read: its longitude (no value: kSansValeurPart), its code for the record.
struct Operande {
    double longitude = 0;
    int code = 48;
    bool sansValeur = false;
};

Operande LongitudeDePoint(int16_t slot, int16_t p)
{
    Operande o;
    if (p < 0 || p > 46) {
        o.sansValeur = true;
        return o;
    }
    const size_t s = size_t(slot);
    if (!FC::PointSelectionne(false, slot, p, 1)) {
        if (p == kPartFortune) ASTHEME::CalculerPartFortune(kPartFortune, 0, slot);
        else if (p != kPointVernal) o.sansValeur = true;
    }
    o.longitude = LongitudePoint[s][size_t(p)];
    if (SansPosition(o.longitude)) o.sansValeur = true;
    o.code = 48 + p;
    return o;
}

// The Part of Fortune (k = -1) or of Spirit (k = 1) by day, reversed by night: Asc + k (Sun - Moon).
double PartIntegree(int16_t slot, double k, bool diurne)
{
    const size_t s = size_t(slot);
    if (!diurne) k = -k;
    return LongitudePoint[s][kAscendant] + k * (LongitudePoint[s][0] - LongitudePoint[s][1]);
}

// The script's codes of the lunations before the chart ("SYZ" 159, "NL-" 170, "1Q-" 171, "PL-"
// 172, "3Q-" 173); -1 for any other code.
int16_t CodeSpecial(const QString& code)
{
    const auto& index = Etoiles::Services().IndexDePoint;
    const int16_t n = index ? index(code) : int16_t(-1);
    return n > 46 && I8::EstCodePointSpecial(n) ? n : int16_t(-1);
}

// The Moon's place at the lunation of a special code before the slot's moment, computed into the
// working point 23. The syzygy and the place of the new moon ("NL!", 30) are read as the new moon,
// the place of the full moon ("PL!", 31) as the full moon; each quarter is its own phase.
Operande PointAutreDate(int16_t slot, int16_t special)
{
    const int16_t phase = special == 159 || special == 30 ? int16_t(170) : special == 31 ? int16_t(172) : special;
    Operande o;
    o.code = 48 + phase;
    double jourEvenement = kSansDate;
    // The working point is lent for the search and given back.
    const PositionPoint travail = ASTHEME::LirePositionPoint(kPointTravail, slot);
    {
        GardeSlotCourant garde(slot);
        AutresCalAstronomie::CalculerPointAutreDate(JourJulienSlot[size_t(slot)], slot, phase, kPointTravail,
                                                    jourEvenement);
    }
    o.longitude = LongitudePoint[size_t(slot)][kPointTravail];
    ASTHEME::EcrirePositionPoint(travail, kPointTravail, slot);
    if (jourEvenement == kSansDate || SansPosition(o.longitude)) o.sansValeur = true;
    return o;
}

// The place and sidereal time the mundane routines work with, put back on leaving.
class GardeMondain {
public:
    GardeMondain() : m_latitude(LatitudeCourante), m_temps(TempsSideralCourant) {}
    ~GardeMondain()
    {
        LatitudeCourante = m_latitude;
        TempsSideralCourant = m_temps;
    }
    GardeMondain(const GardeMondain&) = delete;
    GardeMondain& operator=(const GardeMondain&) = delete;

private:
    double m_latitude, m_temps;
};

// An operand of a part in mundo has a place among the houses of the slot: its ecliptic position
// (with the slot's sidereal offset) in the equator, then its mundane position by the method of the
// options, for the slot's sidereal time and geographic latitude; false for the no-house mark.
bool PositionMondaineOperande(int16_t slot, double longitude, double latitude)
{
    GardeSlotCourant garde(slot);
    GardeMondain gardeMondain;
    double declinaison = 0, ascension = 0;
    AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, latitude, longitude + double(AyanamsaSlot[size_t(slot)]),
                                                       declinaison, ascension);
    LatitudeCourante = double(LatitudeLieuSlot[size_t(slot)]) * FC::Degre;
    TempsSideralCourant = TempsSideralSlot[size_t(slot)];
    return SphereLocale::CalculerPositionMondaine(OptInt[4], ascension, declinaison) >= 0;
}

}  // namespace

bool EstLigneDonnees(const QString& ligne)
{
    if (ligne.isEmpty() || ligne.startsWith(u'\'')) return false;
    return ligne.indexOf(u',', 1) > 0;
}

GestionListe::PointListe EvaluerLignePart(const QString& ligne, int16_t slot, const Evaluation& e)
{
    GestionListe::PointListe r;
    r.Codes = {48, 48, 48, 0};
    ExtractTabFromString champs;
    const int dernier = champs.Extraire(ligne);
    QString nom = champs.GetTabFromString(0);
    const size_t s = size_t(slot);
    const auto fin = [&](double v) {
        r.Nom = nom.left(30).leftJustified(30, u' ');
        r.Valeur1 = float(v);
        return r;
    };
    if (slot < 0 || slot >= kNombreSlots) return fin(kSansValeurPart);

    int attendus = 5;
    if (e.fichierProgramme) {
        attendus = 3;
        if (!nom.isEmpty() && nom.back() >= u'1' && nom.back() <= u'9') {
            attendus = nom.back().digitValue();
            nom.chop(1);
        }
        if (dernier != attendus) return fin(kErreurOperandes);
    } else if (nom.startsWith(u'!') && !e.autoriserExclamation) {
        return fin(kSansValeurPart);
    }

    double somme = 0;
    bool constanteLue = false;
    bool dollarDernier = false;
    bool inMundo = false;
    bool maitreLu = false;          // an operand carries "^"
    bool premierPointAutre = false; // the first operand is a chart point other than the Ascendant
    // The signs and points of the second and third operands (-1: not a chart point).
    int signes[2] = {1, 1};
    int16_t points[2] = {-1, -1};
    int rang = 0;   // operands read
    for (int i = 1; i <= std::min(dernier, attendus); ++i) {
        QString champ = champs.GetTabFromString(i).trimmed();
        if (champ.isEmpty()) continue;
        ++rang;
        if (i == 1 && champ.startsWith(QStringLiteral("In Mundo "), Qt::CaseInsensitive)) {
            inMundo = true;
            champ = champ.mid(9).trimmed();
        }
        double signe = 1;
        if (e.fichierProgramme && (rang == 3 || rang == 5 || rang == 7 || rang == 9)) signe = -1;
        if (champ.startsWith(u'-')) {
            signe = -signe;
            champ.remove(0, 1);
        }
        dollarDernier = false;
        if (champ.startsWith(u'$')) {
            champ.remove(0, 1);
            dollarDernier = true;
            if (!e.diurne) signe = -signe;
        }
        bool maitre = false;
        if (champ.startsWith(u'^')) {
            champ.remove(0, 1);
            maitre = true;
        }
        Operande o;
        int16_t point = -1;        // the chart point the operand names
        bool heure = false;        // the ruler of the planetary hour
        if (champ.startsWith(u'#') && !constanteLue) {
            const double degres = champ.mid(1).toDouble();
            if (degres != 0) constanteLue = true;
            o.longitude = degres * FC::Degre;
        } else if (e.fichierProgramme) {
            bool ok = false;
            const int n = champ.toInt(&ok);
            if (!ok) {
                o.longitude = 0;
            } else if (n >= 0 && n <= 46) {
                // Script numbers 0..9 are the ten planets, as the program's.
                point = n <= 9 ? int16_t(n) : Voisin::ConvertirIndexPoint(int16_t(n));
                o = LongitudeDePoint(slot, point);
            } else if (n >= 101 && n <= 112) {
                o.longitude = SphereLocale::GetDebutMaison(false, int16_t(n - 101), slot);
            } else if (n == 200 || n == 201) {
                o.longitude = PartIntegree(slot, n == 200 ? 1.0 : -1.0, e.diurne);
            } else if (n == -1) {
                heure = true;
                o = LongitudeDePoint(slot, PointHeurePlanetaire(slot));
            }
        } else {
            const QString code = champ.toUpper();
            int16_t p = PointDeCode(code);
            const int16_t maison = p >= 0 ? int16_t(-1) : Voisin::IndexDeCodeMaison(code);
            // The places of the new and full moons before the chart are computed for its moment,
            // whatever the chart's configurable points 30 and 31 hold and whether they are shown.
            const int16_t special = p >= 0 ? (I8::EstCodePointSpecial(p) ? p : int16_t(-1)) : CodeSpecial(code);
            if (special >= 0) p = -1;
            if (p >= 0) {
                point = p;
                o = LongitudeDePoint(slot, p);
            } else if (special >= 0) {
                o = PointAutreDate(slot, special);
            } else {
                o.code = 47;
                if (maison >= 0 && maison <= 11) {
                    // The beginning of the house, in the slot's mid-house mode.
                    o.longitude = SphereLocale::GetDebutMaison(
                        SphereLocale::EstAngleMilieuMaison(SystemeMaisonsSlot[s]), maison, slot);
                } else if (code == QStringLiteral("GHO")) {
                    heure = true;
                    const Operande h = LongitudeDePoint(slot, PointHeurePlanetaire(slot));
                    o.longitude = h.longitude;
                    o.sansValeur = h.sansValeur;
                } else if (code == QStringLiteral("PNL")) {
                    const auto& syzygie = ASTHEME::ServicesPointsInstalles().ValeurSyzygie;
                    o.longitude = syzygie ? syzygie(slot) : kSansValeur;
                    if (SansPosition(o.longitude)) o.sansValeur = true;
                } else if (code == QStringLiteral("ESP")) {
                    ASTHEME::CalculerPartFortune(kPointTravail, -1, slot);
                    o.longitude = LongitudePoint[s][kPointTravail];
                }
            }
        }
        if (rang <= 3) r.Codes[size_t(rang - 1)] = uint8_t(std::min(o.code, 255));
        if (o.sansValeur) return fin(kSansValeurPart);
        // Under start code 338 the ruler of the planetary hour is taken as it is.
        if (maitre && heure && CodeDemarrage == 338) maitre = false;
        double latitude = point >= 0 && point <= 46 ? LatitudePoint[s][size_t(point)] : 0.0;
        if (maitre) {
            maitreLu = true;
            const int16_t m = I8::MaitreDuSigne(I8::SigneDeLongitude(o.longitude));
            if (m < 0) return fin(kSansValeurPart);
            const Operande om = LongitudeDePoint(slot, m);
            if (om.sansValeur) return fin(kSansValeurPart);
            o.longitude = om.longitude;
            point = m;
            latitude = LatitudePoint[s][size_t(m)];
        }
        if (rang == 1) premierPointAutre = point >= 0 && point != kAscendant;
        if (rang == 2 || rang == 3) {
            signes[rang - 2] = signe < 0 ? -1 : 1;
            points[rang - 2] = point;
        }
        if (inMundo && !PositionMondaineOperande(slot, o.longitude, latitude)) return fin(kSansValeurPart);
        somme += signe * o.longitude;
    }
    if (!e.jourNuitConnu && dollarDernier) return fin(kSansValeurPart);
    if (inMundo && e.parts && !premierPointAutre && !maitreLu && points[0] >= 0 && points[1] >= 0) {
        GardeSlotCourant garde(slot);
        GardeMondain gardeMondain;
        const double l = SphereLocale::CalculerPositionMondaineEquatoriale(int16_t(signes[0]), points[0],
                                                                           int16_t(signes[1]), points[1]);
        return fin(l - AyanamsaCourant);
    }
    return fin(somme);
}

QStringList LireLignesParts(const QString& chemin, QString* erreur)
{
    QStringList lignes;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        if (erreur) *erreur = Ressources::TexteParametres(8700, {QStringLiteral("|1"), QFileInfo(chemin).fileName()});
        return lignes;
    }
    int numero = 0;
    while (!f.atEnd() && lignes.size() < kMaxLignesParts) {
        QByteArray octets = f.readLine(64 * 1024);
        ++numero;
        const bool finLigne = octets.endsWith('\n');
        while (octets.endsWith('\n') || octets.endsWith('\r')) octets.chop(1);
        if (octets.contains('\0') || octets.size() > kLongueurMaxLigne || (!finLigne && !f.atEnd())) {
            if (erreur)
                *erreur = Ressources::TexteParametres(8701, {QStringLiteral("|1"), QFileInfo(chemin).fileName(),
                                                             QStringLiteral("|2"), QString::number(numero)});
            break;
        }
        const QString ligne = Cp1252::Decoder(octets);
        if (EstLigneDonnees(ligne)) lignes << ligne;
    }
    return lignes;
}

bool PointOffertPart(int16_t slot, int16_t point)
{
    if (point < 25 || point > 46) return true;
    if (TablePointsSupplementaires[size_t(point - 24)].Type == -12) return true;
    if (slot < 0 || slot >= kNombreSlots) return CodeDemarrage == 303;
    return LongitudeTropicalePoint[size_t(slot)][size_t(point)] != kSansValeur;
}

QString LigneFichierPoint(int16_t point)
{
    if (point < 24 || point > 46) return {};
    const PointSupplementaire& r = TablePointsSupplementaires[size_t(point - 24)];
    if (r.Type != -1 && r.Type != -21) return {};
    int16_t programme = 0;
    const QString chemin = GestionListe::GetFichierPartsFigures(r.Type == -21 ? -1 : 0, programme);
    if (chemin.isEmpty() || !QFileInfo(chemin).isFile()) return {};
    const QStringList lignes = LireLignesParts(chemin);
    return r.Code >= 1 && r.Code <= lignes.size() ? lignes[r.Code - 1] : QString();
}

void CalculerPointFichierParts(int16_t point, int16_t n, int16_t genre)
{
    if (point < 24 || point > 46 || n < 1) return;
    const int16_t slot = SlotCourant;
    if (slot < 0 || slot >= kNombreSlots) return;
    const bool figures = genre == -21;
    int16_t programme = 0;
    QString ligne;
    // Under start code 512 a part may be written in the options themselves (string option
    // point + 42), in the text form.
    if (!figures && CodeDemarrage == 512 && size_t(point + 42) < OptStr.size() &&
        !OptStr[size_t(point + 42)].isEmpty()) {
        ligne = OptStr[size_t(point + 42)];
    } else {
        const QString chemin = GestionListe::GetFichierPartsFigures(figures ? -1 : 0, programme);
        if (chemin.isEmpty() || !QFileInfo(chemin).isFile()) return;
        QString erreur;
        const QStringList lignes = LireLignesParts(chemin, &erreur);
        if (n > lignes.size()) return;
        ligne = lignes[n - 1];
    }
    Evaluation e;
    e.autoriserExclamation = true;
    e.fichierProgramme = programme == -1 && !figures;
    e.jourNuitConnu = true;
    e.diurne = I8::EstThemeDiurne(slot);
    e.parts = !figures;
    const GestionListe::PointListe r = EvaluerLignePart(ligne, slot, e);
    const size_t s = size_t(slot), p = size_t(point);
    if (double(r.Valeur1) == kSansValeurPart || double(r.Valeur1) == kErreurOperandes) {
        LongitudePoint[s][p] = kSansValeur;
        return;
    }
    QString nom = r.Nom;
    NomsPoints[size_t(13 + point)] = nom.trimmed();
    LongitudePoint[s][p] = FC::NormaliserDeuxPi(double(r.Valeur1));
    LongitudeTropicalePoint[s][p] = FC::NormaliserDeuxPi(double(r.Valeur1) + AyanamsaCourant);
    LatitudePoint[s][p] = 0;
    DistancePoint[s][p] = 0;
    VitessePoint[s][p] = float(kSansValeur);
}

}  // namespace I2

namespace Techniques {

void InstallerPartiesArabes()
{
    ASTHEME::ServicesPointsInstalles().CalculerPartieArabe = [](int16_t point, int16_t code, int16_t genre) {
        I2::CalculerPointFichierParts(point, code, genre);
    };
}

}  // namespace Techniques

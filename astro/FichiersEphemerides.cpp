#include "astro/FichiersEphemerides.h"

#include "astro/FichiersEphemeridesChiffre.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/EntierSur.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/Vb.h"

#include <QDateTime>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace {

constexpr double kJoursAnnee = 365.24219647;
constexpr int kTaillePldat = 12;
constexpr int kEnregistrementsPldat = 45;

const char* const kNomsFichiers[kNombreTypesEphemerides] = {
    "EphLon.dat", "EphLat.dat", "EphDis.dat", "AstHLon11.dat", "AstHLat11.dat", "AstHDis11.dat"};

// An open ephemeris file: mapped into memory once when it is opened, so that reading a value is
// reading memory (no seek, no read call, no buffer). The files are read-only while the program
// runs; the mapping lives as long as the QFile.
struct FichierOuvert {
    std::unique_ptr<QFile> fichier;
    const uchar* octets = nullptr;
    int64_t taille = 0;
};
std::array<FichierOuvert, kNombreTypesEphemerides> g_fichiers;

// Damaged files already reported: one message per file while the program runs, however often
// the files are reopened.
QSet<QString> g_fichiersSignales;

CANEW::TrouveurFichierDonnees g_trouveur;

// The interpolation coefficients of each window (those CalculerDifferences gives), worked out once
// for the window loaded (forgotten at each load): a window serves several values (the place, and
// the neighbours of the daily motion) between two loads.
struct Coefficients {
    double milieu = kPasSansFenetre;
    std::array<double, 4> c{};   // those of CalculerDifferences over 12, 12, 24, 24
    double inversePas = 0;
};
std::array<std::array<Coefficients, kNombreCorpsEphemerides>, 3> g_coefficients;

// The window each (coordinate, body) held before its current one: a date search or a chart that
// asks the day before and after (the Sun's neighbours of a heliocentric conversion) goes back to
// it without reading and checking the file again, nor working out its coefficients again. A window
// depends only on its place in the table.
struct FenetrePrecedente {
    double milieu = kPasSansFenetre;
    std::array<double, 5> valeurs{};
    Coefficients coefficients{};
};
std::array<std::array<FenetrePrecedente, kNombreCorpsEphemerides>, 3> g_precedentes;

void OublierFenetresPrecedentes()
{
    for (auto& parCoordonnee : g_precedentes) parCoordonnee.fill(FenetrePrecedente{});
}

// Values of each table checked when the files are opened (besides the header of every body);
// the values of each window are checked again when it is read.
constexpr int kEchantillonsOuverture = 0;

bool EstTypeLongitude(int type) { return type == 0 || type == 3; }

float SimpleDe(const char* octets)
{
    uint32_t bits = static_cast<uint8_t>(octets[0]) | static_cast<uint32_t>(static_cast<uint8_t>(octets[1])) << 8 |
                    static_cast<uint32_t>(static_cast<uint8_t>(octets[2])) << 16 |
                    static_cast<uint32_t>(static_cast<uint8_t>(octets[3])) << 24;
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

double DoubleDe(const char* octets)
{
    uint64_t bits = 0;
    for (int k = 7; k >= 0; --k) bits = bits << 8 | static_cast<uint8_t>(octets[k]);
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

// The stored bytes of `nombre` consecutive records from record r (from 1) of a file held in
// memory, before any unscrambling; null when they do not all lie inside it.
const char* Enregistrements(const uchar* octets, int64_t taille, int64_t r, int64_t nombre)
{
    if (octets == nullptr || r < 1 || nombre < 1 || r > taille / 4 || nombre > taille / 4 - (r - 1)) return nullptr;
    return reinterpret_cast<const char*>(octets) + (r - 1) * 4;
}

// The single of 4 stored bytes of a file kind, unscrambled for longitudes.
inline float ValeurDesOctets(int type, const char* o)
{
    return EstTypeLongitude(type) ? ChiffreEphemerides::LireSimpleBrouille(reinterpret_cast<const uint8_t*>(o))
                                  : SimpleDe(o);
}

// The values that a file of the kind can hold: longitudes within a turn of 0..2pi, latitudes
// within a right angle, distances positive and below 100,000 astronomical units; never NaN or
// infinite (NaN fails both comparisons, an infinity one).
struct Bornes {
    double min, max;
};
inline Bornes BornesPlausibles(int type)
{
    if (EstTypeLongitude(type)) return {-2 * Vb::Pi, 4 * Vb::Pi};
    if (type % 3 == 1) return {-(Vb::Pi / 2 + 1e-3), Vb::Pi / 2 + 1e-3};
    // Above 0 and below 1e5: from the least positive double to the double just below 1e5.
    return {std::numeric_limits<double>::denorm_min(), 0x1.869FFFFFFFFFFp+16};
}
inline bool ValeurPlausible(int type, double v)
{
    const Bornes b = BornesPlausibles(type);
    return v >= b.min && v <= b.max;
}

// Loads Pldat.dat; false when it is missing or too short.
bool ChargerPldat()
{
    const QString chemin = Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("Pldat.dat"));
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray d = f.readAll();
    if (d.size() < kTaillePldat * kEnregistrementsPldat) return false;
    for (int i = 0; i < 30; ++i) {
        const char* e = d.constData() + i * kTaillePldat;
        ValeursElementsMoyens[i] = SimpleDe(e);
        TauxElementsMoyens[i] = DoubleDe(e + 4) / 1e8;
    }
    for (int j = 0; j < 15; ++j) {
        const char* e = d.constData() + (30 + j) * kTaillePldat;
        ElementsOsculateurs.DemiGrandAxe[j] = SimpleDe(e);
        ElementsOsculateurs.Excentricite[j] = SimpleDe(e + 4);
        ElementsOsculateurs.Inclinaison[j] = SimpleDe(e + 8);
    }
    return true;
}

// A plain (not scrambled) single of record r, NaN when the record lies outside the file.
float Simple(const uchar* octets, int64_t taille, int64_t r)
{
    const char* o = Enregistrements(octets, taille, r, 1);
    return o ? SimpleDe(o) : std::numeric_limits<float>::quiet_NaN();
}

// Reads the body headers of a file of kind `type`, checked sound, into EnteteEphemerides.
void LireEntetes(int type, const uchar* octets, int64_t taille)
{
    const int coordonnee = type % 3;
    const bool asteroides = type >= 3;
    const int n = Vb::EntierArrondi<int>(Simple(octets, taille, 1));
    EnteteEphemerides.Numero[type] = Vb::EntierArrondi<int32_t>(Simple(octets, taille, 2));
    for (int m = 0; m < n; ++m) {
        auto lire = [&](int decalage) { return Simple(octets, taille, 6 * int64_t(m) + decalage); };
        const int code = Vb::EntierArrondi<int>(lire(3)) - 1;
        int corps;
        if (asteroides) {
            // At most 121 entries; those beyond have no place in the tables.
            if (m >= kNombreEntreesAsteroides) break;
            corps = m + 10;
            if (type == 3) CodesAsteroidesFichier[m] = Vb::EntierArrondi<int16_t>(code);
        } else {
            corps = code;
        }
        if (corps < 0 || corps >= kNombreCorpsEphemerides) continue;
        EnteteCorpsEphemeride& e = EnteteEphemerides.Corps[coordonnee][corps];
        e.Debut = lire(5);
        e.Fin = lire(6);
        e.Pas = lire(7);
        e.Premier = lire(8);
    }
}

// The comma-separated fields of a text file, as the platform's list input reads them: a field
// ends at a comma or a line end; a field in double quotes keeps its commas and blanks.
QStringList ChampsSeparesParVirgules(const QString& texte)
{
    QStringList champs;
    const int n = texte.size();
    int i = 0;
    while (i < n) {
        while (i < n && (texte[i] == u' ' || texte[i] == u'\t')) ++i;
        if (i >= n) break;
        QString champ;
        if (texte[i] == u'"') {
            ++i;
            while (i < n && texte[i] != u'"') champ += texte[i++];
            if (i < n) ++i;
            while (i < n && texte[i] != u',' && texte[i] != u'\n' && texte[i] != u'\r') ++i;
        } else {
            while (i < n && texte[i] != u',' && texte[i] != u'\n' && texte[i] != u'\r') champ += texte[i++];
            champ = champ.trimmed();
        }
        // One separator: a comma, or a line end (CR LF counted once); blank lines give nothing.
        if (i < n && texte[i] == u',') {
            ++i;
        } else {
            while (i < n && (texte[i] == u'\r' || texte[i] == u'\n')) ++i;
        }
        champs << champ;
    }
    return champs;
}

void LireNomsAsteroides()
{
    if (!NomsAsteroides[0].isEmpty()) return;
    CodesAsteroides.fill(0);
    for (auto& nom : NomsAsteroides) nom.clear();
    const QString chemin = CANEW::TrouverFichierDonnees(QStringLiteral("AstHNam11.dat"));
    if (chemin.isEmpty()) return;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QString dateFichier = QFileInfo(chemin).lastModified().toString(QStringLiteral("yyyy/MM/dd"));
    const QStringList champs = ChampsSeparesParVirgules(Cp1252::Decoder(f.readAll()));
    static const QStringList kIgnores{
        "Ariel", "Miranda", "Io", "Nereid", "Oberon", "Rhea", "Triton", "Umbriel", "Farout"};
    for (int j = 0; j < kNombreEntreesAsteroides; ++j) {
        // A code without a following name ends the reading.
        if (2 * j + 1 >= champs.size()) break;
        const auto code = Vb::EntierArrondi<int16_t>(Vb::Val(champs[2 * j]));
        QString nom = champs[2 * j + 1];
        if (nom == u"Atlantis" && dateFichier == u"2017/08/09") nom = QStringLiteral("@");
        if (kIgnores.contains(nom) || nom.trimmed().isEmpty()) continue;
        CodesAsteroides[j] = code;
        NomsAsteroides[j] = nom;
    }
}

QString TrouveurParDefaut(const QString& nom)
{
    QStringList dossiers;
    if (!DossierDocuments.isEmpty()) dossiers << Dossiers::TerminerParBarre(DossierDocuments) + "Velmor_Dat/";
    if (!DossierProgramme.isEmpty()) dossiers << Dossiers::TerminerParBarre(DossierProgramme);
    for (const QString& d : dossiers) {
        const QString chemin = Dossiers::CheminSansCasse(d, nom);
        if (QFileInfo(chemin).isFile()) return chemin;
    }
    return QString();
}

}  // namespace

namespace CANEW {

void InstallerTrouveurFichierDonnees(TrouveurFichierDonnees f) { g_trouveur = std::move(f); }

QString TrouverFichierDonnees(const QString& nom)
{
    return g_trouveur ? g_trouveur(nom) : TrouveurParDefaut(nom);
}

}  // namespace CANEW

namespace {

// Text `numero` of the language with its values in the places |1, |2.
QString TexteAvec(int32_t numero, const QString& v1 = QString(), const QString& v2 = QString())
{
    return Ressources::TexteParametres(numero, {QStringLiteral("|1"), v1, QStringLiteral("|2"), v2});
}

// Tells the user once, while the program runs, that an ephemeris file is damaged.
void SignalerFichierEndommage(const QString& chemin, const QString& defaut)
{
    const QString nom = QFileInfo(chemin).absoluteFilePath();
    if (g_fichiersSignales.contains(nom)) return;
    g_fichiersSignales.insert(nom);
    Messages::Afficher(TexteAvec(8540, QDir::toNativeSeparators(nom), defaut));
}

// The checks of CANEW::DefautFichierEphemeride on the first `disponible` bytes of a file of
// `taille` bytes (the header at least, when the values are not sampled).
QString DefautEnteteEtValeurs(int type, const uchar* octets, int64_t disponible, int64_t taille, int echantillons)
{
    const bool asteroides = type >= 3;
    const int64_t enregistrements = taille / 4;
    if (octets == nullptr || enregistrements < 2 || disponible < 8)
        return TexteAvec(8542);
    const float nombre = Simple(octets, disponible, 1);
    if (!std::isfinite(nombre) || nombre < 1 || nombre != std::round(nombre) || nombre > 100000)
        return TexteAvec(8543);
    const int64_t n = Vb::EntierArrondi<int64_t>(nombre);
    const int64_t finEntetes = 2 + 6 * n;
    if (finEntetes > enregistrements)
        return TexteAvec(8544, QString::number(n), QString::number(taille));
    if (!std::isfinite(Simple(octets, disponible, 2))) return TexteAvec(8545);
    for (int64_t m = 0; m < n; ++m) {
        auto lire = [&](int decalage) { return static_cast<double>(Simple(octets, disponible, 6 * m + decalage)); };
        const double code = lire(3), debut = lire(5), fin = lire(6), pas = lire(7), premier = lire(8);
        const QString corps = QString::number(m + 1);
        const bool codeHorsTable = std::fabs(code) > 1e6 || (!asteroides && (code < 1 || code > 131));
        if (!std::isfinite(code) || code != std::round(code) || codeHorsTable)
            return TexteAvec(8546, corps);
        if (!std::isfinite(pas) || pas < 0 || pas > 1e6)
            return TexteAvec(8547, corps);
        if (pas == 0) continue;   // no table: the series serve for it
        // Day numbers within 27,000 years of J2000.0, a table of at least one step, its first
        // record after the header.
        if (!std::isfinite(debut) || !std::isfinite(fin) || std::fabs(debut) > 1e7 || std::fabs(fin) > 1e7
            || fin <= debut)
            return TexteAvec(8548, corps);
        if (!std::isfinite(premier) || premier != std::round(premier) || premier <= finEntetes)
            return TexteAvec(8549, corps);
        // Its last value, and so every value of the table, must lie inside the file.
        const double dernier = std::floor((fin - debut) / pas + 0.5);
        if (premier + dernier > static_cast<double>(enregistrements))
            return TexteAvec(8550, corps, QString::number(taille));
        // Plausible values: the first, the last and `echantillons` - 1 between them.
        if (echantillons <= 0) continue;
        const auto r0 = Vb::EntierArrondi<int64_t>(premier);
        const auto nombreValeurs = Vb::EntierArrondi<int64_t>(dernier) + 1;
        for (int k = 0; k <= echantillons; ++k) {
            const int64_t r = r0 + (nombreValeurs - 1) * k / echantillons;
            const char* o = Enregistrements(octets, disponible, r, 1);
            const bool plausible = o && ValeurPlausible(type, ValeurDesOctets(type, o));
            if (!plausible) return TexteAvec(8551, corps, QString::number(r - r0 + 1));
        }
    }
    return QString();
}

// Int(x) (the floor) by a conversion to a whole number and back where |x| is below 2^52, where it
// is exact: the same value as Vb::Int without the library's rounding sequence (a chart moves a
// dozen windows a day on consecutive days, each place worked out from a floor).
inline double Plancher(double x)
{
    if (!(std::fabs(x) < 0x1p52)) return Vb::Int(x);
    const double r = static_cast<double>(static_cast<int64_t>(x));
    return r > x ? r - 1 : r;
}

// The last window of a table, n = Int((E - S) / h + 0.5), and the inverse of its step, worked out
// once for the header they come from (a division costs many multiplications, and a chart asks
// thirty windows).
struct PasDeTable {
    double debut = 0, fin = 0;
    float pas = 0;
    double inverse = 0, dernier = 0;
};
std::array<std::array<PasDeTable, kNombreCorpsEphemerides>, 3> g_pasDesTables;
inline const PasDeTable& PasDe(int coordonnee, int corps, const EnteteCorpsEphemeride& e)
{
    PasDeTable& p = g_pasDesTables[size_t(coordonnee)][size_t(corps)];
    if (p.pas != e.Pas || p.debut != e.Debut || p.fin != e.Fin) {
        const double h = e.Pas;
        p = PasDeTable{e.Debut, e.Fin, e.Pas, 1 / h, Vb::Int((e.Fin - e.Debut) / h + 0.5)};
    }
    return p;
}

}  // namespace

namespace CANEW {

QString DefautFichierEphemeride(int type, const uchar* octets, int64_t taille, int echantillons)
{
    return DefautEnteteEtValeurs(type, octets, taille, taille, echantillons);
}

bool OuvrirFichiersEphemerides()
{
    if (!ChargerPldat()) {
        if (ModeTrace) Messages::Afficher(QStringLiteral("E20"));
        Messages::Afficher(TexteAvec(8541, DossierProgramme));
        return false;
    }
    EtatJeuEphemerides = 1;
    for (auto& milieux : FenetreEphemerides.Milieu) milieux.fill(kPasSansFenetre);
    OublierFenetresPrecedentes();
    for (int type = 0; type < kNombreTypesEphemerides; ++type) {
        if (FichiersEphemerides[type] != 0) continue;
        const bool hauteTension = CodeDemarrage == 986;
        if (hauteTension && (type == 1 || type == 2)) continue;
        QString chemin;
        if (type == 0 && hauteTension) {
            chemin = TrouverFichierDonnees(QStringLiteral("EphLonHT.dat"));
        } else {
            chemin = TrouverFichierDonnees(QString::fromLatin1(kNomsFichiers[type]));
            if (chemin.isEmpty() && type == 0) {
                const QString eph = Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("Eph.dat"));
                if (QFileInfo(eph).isFile()) chemin = eph;
            }
        }
        // Headers of a file opened again start afresh (and stay empty when it cannot serve).
        for (int b = 0; b < kNombreCorpsEphemerides; ++b)
            if ((b < 10) == (type < 3)) EnteteEphemerides.Corps[type % 3][b] = EnteteCorpsEphemeride{};
        auto f = std::make_unique<QFile>(chemin);
        if (chemin.isEmpty() || !f->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            EtatJeuEphemerides = 2;
            continue;
        }
        // The header is read once (one read call); the values are reached through the memory map,
        // whose pages are brought in only as the windows need them.
        const int64_t taille = f->size();
        QByteArray entete = f->read(8);
        if (entete.size() == 8) {
            const float n = SimpleDe(entete.constData());
            if (std::isfinite(n) && n >= 1 && n <= 100000)
                entete += f->read(std::min<int64_t>(24 * Vb::EntierArrondi<int64_t>(n), taille - 8));
        }
        const auto* octetsEntete = reinterpret_cast<const uchar*>(entete.constData());
        QString defaut = DefautEnteteEtValeurs(type, octetsEntete, entete.size(), taille, 0);
        const uchar* octets = nullptr;
        if (defaut.isEmpty()) {
            octets = f->map(0, taille);
            if (octets == nullptr) defaut = TexteAvec(8552);
        }
        if (!defaut.isEmpty()) {
            // A damaged file serves nothing: the series take its bodies, as for a missing file,
            // and the user is told once which file it is.
            EtatJeuEphemerides = 2;
            SignalerFichierEndommage(chemin, defaut);
            continue;
        }
        g_fichiers[type] = FichierOuvert{std::move(f), octets, taille};
        FichiersEphemerides[type] = static_cast<int16_t>(type + 1);
        LireEntetes(type, octetsEntete, entete.size());
    }
    LireNomsAsteroides();
    return true;
}

void FermerFichiersEphemerides(int premier, int dernier)
{
    for (int type = std::max(premier, 0); type <= std::min(dernier, kNombreTypesEphemerides - 1); ++type) {
        if (FichiersEphemerides[type] == 0) continue;
        g_fichiers[type] = FichierOuvert{};   // unmaps and closes
        FichiersEphemerides[type] = 0;
        OublierFenetresPrecedentes();
    }
}

bool LireValeurEphemeride(int type, int64_t enregistrement, float& valeur)
{
    if (type < 0 || type >= kNombreTypesEphemerides || FichiersEphemerides[type] == 0) return false;
    const FichierOuvert& f = g_fichiers[type];
    const char* o = Enregistrements(f.octets, f.taille, enregistrement, 1);
    if (o == nullptr) return false;
    valeur = ValeurDesOctets(type, o);
    return true;
}

bool DeplacerFenetreEphemeride(int coordonnee, int corps, double t)
{
    if (coordonnee < 0 || coordonnee > 2 || corps < 0 || corps >= kNombreCorpsEphemerides) return false;
    const EnteteCorpsEphemeride& e = EnteteEphemerides.Corps[coordonnee][corps];
    const int type = TypeFichierEphemeride(coordonnee, corps);
    if (FichiersEphemerides[type] == 0 || e.Pas == 0) return false;
    const double h = e.Pas;
    double& milieu = FenetreEphemerides.Milieu[coordonnee][corps];
    // (ChargerFenetreEphemeride has found that the window does not cover t.)
    if (!std::isfinite(t)) return false;
    double n = Plancher((t - e.Debut) / h + 0.5);
    // The window stays inside the body's table: reading past it would read another body's values.
    const double dernier = PasDe(coordonnee, corps, e).dernier;
    if (dernier < 4) return false;
    n = std::clamp(n, 2.0, dernier - 2);
    std::array<double, 5>& y = FenetreEphemerides.Valeurs[coordonnee][corps];
    // The window held before: the two are exchanged.
    FenetrePrecedente& precedente = g_precedentes[coordonnee][corps];
    const double nouveauMilieu = e.Debut + n * h;
    Coefficients& coefficients = g_coefficients[coordonnee][corps];
    if (precedente.milieu == nouveauMilieu && milieu != kPasSansFenetre) {
        std::swap(precedente.valeurs, y);
        std::swap(precedente.milieu, milieu);
        std::swap(precedente.coefficients, coefficients);
        return true;
    }
    // The five records follow each other in the mapped file.
    const FichierOuvert& f = g_fichiers[type];
    // A whole number (the first record is checked whole when the file is opened, n is whole).
    const auto premier = static_cast<int64_t>(double(e.Premier) + n - 2);
    const char* o = Enregistrements(f.octets, f.taille, premier, 5);
    if (o == nullptr) {
        milieu = kPasSansFenetre;
        return false;
    }
    // Read, then checked (the damaged record is looked for only when one is). The five-step loops
    // are written out whole (a chart moves a dozen windows a day on consecutive days).
    std::array<double, 5> lues;
    if (EstTypeLongitude(type)) {
#pragma GCC unroll 5
        for (int k = 0; k < 5; ++k)
            lues[k] = ChiffreEphemerides::LireSimpleBrouille(reinterpret_cast<const uint8_t*>(o + 4 * k));
    } else {
#pragma GCC unroll 5
        for (int k = 0; k < 5; ++k) lues[k] = SimpleDe(o + 4 * k);
    }
    const Bornes bornes = BornesPlausibles(type);
    bool plausibles = true;
#pragma GCC unroll 5
    for (double v : lues) plausibles &= (v >= bornes.min) & (v <= bornes.max);
    for (int k = 0; !plausibles && k < 5; ++k) {
        if (!ValeurPlausible(type, lues[k])) {
            // A damaged stretch of a sound-looking file: no window, and the file is reported.
            milieu = kPasSansFenetre;
            SignalerFichierEndommage(f.fichier->fileName(), TexteAvec(8553, QString::number(premier + k)));
            return false;
        }
    }
    if (milieu != kPasSansFenetre) {
        precedente.milieu = milieu;
        precedente.valeurs = y;
        precedente.coefficients = coefficients;
    }
    y = lues;
    milieu = nouveauMilieu;
    coefficients.milieu = kPasSansFenetre;
    if (coordonnee == 0) {
        bool saut = false;
#pragma GCC unroll 4
        for (int k = 0; k < 4; ++k) saut |= std::fabs(y[k + 1] - y[k]) > Vb::Pi;
        if (saut)
            for (double& v : y)
                if (v > Vb::Pi) v -= 2 * Vb::Pi;
    }
    return true;
}

void PrechargerFenetresEphemerides(double t, std::span<const int> lesCorps)
{
    if (!std::isfinite(t)) return;
    // A date within two days of the last one asked (a date search, an ephemeris table, consecutive
    // days) finds its records beside those just read, in the cache already: nothing to ask.
    static double dernierJour = std::numeric_limits<double>::quiet_NaN();
    const bool proche = std::fabs(t - dernierJour) <= 2;
    dernierJour = t;
    if (proche) return;
    // (The place from the inverse of the table's step: a record asked a step off at a window's edge
    // only asks memory in vain.)
    for (const int corps : lesCorps) {
        if (corps < 0 || corps >= kNombreCorpsEphemerides) continue;
        for (int coordonnee = 0; coordonnee < 3; ++coordonnee) {
            const EnteteCorpsEphemeride& e = EnteteEphemerides.Corps[coordonnee][corps];
            const int type = TypeFichierEphemeride(coordonnee, corps);
            if (FichiersEphemerides[type] == 0 || e.Pas == 0) continue;
            const double h = e.Pas;
            const double milieu = FenetreEphemerides.Milieu[coordonnee][corps];
            if (2 * std::fabs(t - milieu) < h && milieu != 0 && milieu != kPasSansFenetre) continue;
            // The records that ChargerFenetreEphemeride will read: asked for now, so that the memory
            // fetches of every window of the chart overlap instead of waiting one after another.
            const PasDeTable& p = PasDe(coordonnee, corps, e);
            if (p.dernier < 4) continue;
            const double n = std::clamp(Plancher((t - e.Debut) * p.inverse + 0.5), 2.0, p.dernier - 2);
            const FichierOuvert& f = g_fichiers[type];
            const char* o = Enregistrements(f.octets, f.taille, static_cast<int64_t>(double(e.Premier) + n - 2), 5);
            if (o == nullptr) continue;
            __builtin_prefetch(o);
            __builtin_prefetch(o + 19);
        }
    }
}

}  // namespace CANEW

namespace {

std::array<double, 4> Differences(const std::array<double, 5>& y, bool& irregulier)
{
    const double a1 = y[1] - y[0], a2 = y[2] - y[1], a3 = y[3] - y[2], a4 = y[4] - y[3];
    const double b1 = a2 - a1, b2 = a3 - a2, b3 = a4 - a3;
    const double c1 = b2 - b1, c2 = b3 - b2;
    const double d = c2 - c1;
    irregulier = std::fabs(b2) >= std::fabs(a2 + a3);
    return {c1 + c2, 6 * (a2 + a3) - (c1 + c2), d, d - 12 * b2};
}

double Interpoler(const std::array<double, 4>& c, double y2, double milieu, float pas, double date)
{
    const double p = (date - milieu) / pas;
    return (c[0] * p * p + c[1]) * p / 12 + y2 + (c[2] * p * p - c[3]) * p * p / 24;
}

// The same with the divisions by 12 and 24 folded into the coefficients and the step's inverse
// (a window's value is read several times; a division costs many multiplications).
double InterpolerPrepare(const std::array<double, 4>& c, double y2, double milieu, double inversePas, double date)
{
    const double p = (date - milieu) * inversePas;
    return (c[0] * p * p + c[1]) * p + y2 + (c[2] * p * p - c[3]) * p * p;
}

// The coefficients of a window of five values `y` around `milieu` in a table of step `pas`.
void CoefficientsDe(Coefficients& c, const std::array<double, 5>& y, double milieu, float pas)
{
    bool irregulier = false;
    const std::array<double, 4> d = Differences(y, irregulier);
    constexpr double k12 = 1.0 / 12, k24 = 1.0 / 24;
    c.c = {d[0] * k12, d[1] * k12, d[2] * k24, d[3] * k24};
    c.inversePas = 1.0 / double(pas);
    c.milieu = milieu;
}

// Those of the window of (coordonnee, corps) as it stands: worked out once a window (apart, so
// that the test before, the common case, stays where it is asked).
void PreparerCoefficients(Coefficients& c, int coordonnee, int corps)
{
    CoefficientsDe(c, FenetreEphemerides.Valeurs[coordonnee][corps], FenetreEphemerides.Milieu[coordonnee][corps],
                   EnteteEphemerides.Corps[coordonnee][corps].Pas);
}
inline const Coefficients& CoefficientsDeLaFenetre(int coordonnee, int corps)
{
    Coefficients& c = g_coefficients[coordonnee][corps];
    if (c.milieu != FenetreEphemerides.Milieu[coordonnee][corps]) PreparerCoefficients(c, coordonnee, corps);
    return c;
}

// The value at t from the window of (coordonnee, corps) as it stands, with its coefficients.
inline double ValeurDeLaFenetre(int coordonnee, int corps, double t)
{
    const Coefficients& c = CoefficientsDeLaFenetre(coordonnee, corps);
    return InterpolerPrepare(c.c, FenetreEphemerides.Valeurs[coordonnee][corps][2], c.milieu, c.inversePas, t);
}

// Whether the window of (coordonnee, corps) as it stands serves t (within one step of its middle,
// where the five-point formula holds).
bool FenetreSert(int coordonnee, int corps, double t)
{
    const EnteteCorpsEphemeride& e = EnteteEphemerides.Corps[coordonnee][corps];
    const double milieu = FenetreEphemerides.Milieu[coordonnee][corps];
    return e.Pas != 0 && milieu != kPasSansFenetre && milieu != 0 && std::fabs(t - milieu) <= e.Pas;
}

}  // namespace

namespace CANEW {

void CalculerDifferences(int corps, bool& irregulier)
{
    DifferencesEphemerides = Differences(FenetreEphemerides.Valeurs[CoordonneeEphemeride][corps], irregulier);
}

void InterpolerEphemeride(int corps, float pas, double date, double& valeur)
{
    valeur = Interpoler(DifferencesEphemerides, FenetreEphemerides.Valeurs[CoordonneeEphemeride][corps][2],
                        FenetreEphemerides.Milieu[CoordonneeEphemeride][corps], pas, date);
}

bool ValeurEphemeride(int coordonnee, int corps, double t, double& valeur)
{
    if (!ChargerFenetreEphemeride(coordonnee, corps, t)) return false;
    valeur = ValeurDeLaFenetre(coordonnee, corps, t);
    return true;
}

double ValeurFenetreChargee(int coordonnee, int corps, double t) { return ValeurDeLaFenetre(coordonnee, corps, t); }

bool ValeurSansDeplacer(int coordonnee, int corps, double t, double& valeur)
{
    if (coordonnee < 0 || coordonnee > 2 || corps < 0 || corps >= kNombreCorpsEphemerides) return false;
    const EnteteCorpsEphemeride& e = EnteteEphemerides.Corps[coordonnee][corps];
    const double milieu = FenetreEphemerides.Milieu[coordonnee][corps];
    const bool ouvert = FichiersEphemerides[TypeFichierEphemeride(coordonnee, corps)] != 0;
    // The current window covering t (ChargerFenetreEphemeride's test) gives the value at once.
    if (2 * std::fabs(t - milieu) < e.Pas && milieu != 0 && milieu != kPasSansFenetre && ouvert) {
        valeur = ValeurDeLaFenetre(coordonnee, corps, t);
        return true;
    }
    FenetrePrecedente& precedente = g_precedentes[coordonnee][corps];
    // When the current window does not cover t and DeplacerFenetreEphemeride would swap the one
    // held before back in, that one gives the value as it would once current: the same values and
    // coefficients (a window depends only on its place in the table).
    if (ouvert && e.Pas != 0 && std::isfinite(t) && milieu != kPasSansFenetre && precedente.milieu != kPasSansFenetre) {
        const double h = e.Pas;
        const double dernier = PasDe(coordonnee, corps, e).dernier;
        if (dernier >= 4) {
            const double n = std::clamp(Plancher((t - e.Debut) / h + 0.5), 2.0, dernier - 2);
            if (precedente.milieu == e.Debut + n * h) {
                Coefficients& c = precedente.coefficients;
                if (c.milieu != precedente.milieu) CoefficientsDe(c, precedente.valeurs, precedente.milieu, e.Pas);
                valeur = InterpolerPrepare(c.c, precedente.valeurs[2], c.milieu, c.inversePas, t);
                return true;
            }
        }
    }
    return ValeurEphemeride(coordonnee, corps, t, valeur);
}

bool ValeurPresDeLaFenetre(int coordonnee, int corps, double t, double& valeur)
{
    if (coordonnee < 0 || coordonnee > 2 || corps < 0 || corps >= kNombreCorpsEphemerides) return false;
    if (!FenetreSert(coordonnee, corps, t)) return ValeurEphemeride(coordonnee, corps, t, valeur);
    valeur = ValeurDeLaFenetre(coordonnee, corps, t);
    return true;
}

bool EcartPresDeLaFenetre(int coordonnee, int corps, double t, double demi, double& ecart)
{
    if (coordonnee < 0 || coordonnee > 2 || corps < 0 || corps >= kNombreCorpsEphemerides) return false;
    // A window covering t (within half a step of its middle, as it stands once loaded for t) serves
    // every date within half a step of t: the common case (a body's motion over a tenth of its step)
    // is told by one test instead of two.
    const double milieu = FenetreEphemerides.Milieu[coordonnee][corps];
    const float pas = EnteteEphemerides.Corps[coordonnee][corps].Pas;
    const bool lesDeux = 2 * std::fabs(t - milieu) < pas && 2 * std::fabs(demi) <= pas && milieu != 0
                      && milieu != kPasSansFenetre;
    if (!lesDeux && (!FenetreSert(coordonnee, corps, t - demi) || !FenetreSert(coordonnee, corps, t + demi)))
        return false;
    const Coefficients& c = CoefficientsDeLaFenetre(coordonnee, corps);
    // P(p + q) - P(p - q) of P(p) = (c0 p^2 + c1) p + y2 + (c2 p^2 - c3) p^2 (InterpolerPrepare).
    const double p = (t - c.milieu) * c.inversePas, q = demi * c.inversePas;
    const double p2 = p * p, q2 = q * q;
    ecart = 2 * q * (c.c[0] * (3 * p2 + q2) + c.c[1] + 4 * c.c[2] * p * (p2 + q2) - 2 * c.c[3] * p);
    return true;
}

int GetAnneeDebutEphemeride(int corps)
{
    return Vb::EntierArrondi<int>(EnteteEphemerides.Corps[0][corps].Debut / kJoursAnnee + 2000, 2000);
}

int GetAnneeFinEphemeride(int corps)
{
    return Vb::EntierPlancher<int>(EnteteEphemerides.Corps[0][corps].Fin / kJoursAnnee + 2000, 2000);
}

int GetAnneeMinPoint(int corps)
{
    if (corps == 10) return GetAnneeDebutEphemeride(10);
    if (CodeDemarrage == 105 || CodeDemarrage == 991 || CodeDemarrage == 992) return -13000;
    const int premiere = GetAnneeDebutEphemeride(corps);
    return premiere >= -3999 ? -4000 : premiere;
}

int GetAnneeMaxPoint(int corps)
{
    if (corps == 10) return GetAnneeFinEphemeride(10);
    if (CodeDemarrage == 105 || CodeDemarrage == 991 || CodeDemarrage == 992) return 17000;
    const int derniere = GetAnneeFinEphemeride(corps);
    return derniere < 8000 ? 8000 : derniere;
}

}  // namespace CANEW

#include "astro/FichiersEphemerides.h"

#include "astro/FichiersEphemeridesChiffre.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Vb.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

constexpr double kJoursAnnee = 365.24219647;
constexpr int kTaillePldat = 12;
constexpr int kEnregistrementsPldat = 45;

const char* const kNomsFichiers[kNombreTypesEphemerides] = {
    "EphLon.dat", "EphLat.dat", "EphDis.dat", "AstHLon11.dat", "AstHLat11.dat", "AstHDis11.dat"};

std::array<std::unique_ptr<QFile>, kNombreTypesEphemerides> g_fichiers;
// Sizes of the open files (read-only while open), so that a read asks no file status.
std::array<int64_t, kNombreTypesEphemerides> g_tailles{};

CANEW::TrouveurFichierDonnees g_trouveur;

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

// Raw bytes of `nombre` consecutive records from record r (from 1) of an open file, before any
// unscrambling; false when they do not all lie inside the file.
bool LireEnregistrementsBruts(QFile& f, int64_t taille, int64_t r, int nombre, char* octets)
{
    if (r < 1 || (r - 1 + nombre) * 4 > taille) return false;
    if (!f.seek((r - 1) * 4)) return false;
    return f.read(octets, 4 * nombre) == 4 * nombre;
}

bool LireEnregistrementBrut(QFile& f, int64_t r, char octets[4])
{
    return LireEnregistrementsBruts(f, f.size(), r, 1, octets);
}

// The single of 4 stored bytes of a file kind, unscrambled for longitudes.
float ValeurDesOctets(int type, const char* o)
{
    return EstTypeLongitude(type) ? ChiffreEphemerides::LireSimpleBrouille(reinterpret_cast<const uint8_t*>(o))
                                  : SimpleDe(o);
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

// Reads the body headers of an open file of kind `type` into EnteteEphemerides.
void LireEntetes(int type)
{
    QFile& f = *g_fichiers[type];
    const int coordonnee = type % 3;
    const bool asteroides = type >= 3;
    float v = 0;
    char o[4];
    if (!LireEnregistrementBrut(f, 1, o)) return;
    const int n = Vb::CInt(SimpleDe(o));
    if (LireEnregistrementBrut(f, 2, o)) EnteteEphemerides.Numero[type] = Vb::CLng(SimpleDe(o));
    for (int m = 0; m < n; ++m) {
        auto lire = [&](int decalage) {
            v = 0;
            if (LireEnregistrementBrut(f, 6 * int64_t(m) + decalage, o)) v = SimpleDe(o);
            return v;
        };
        const int code = Vb::CInt(lire(3)) - 1;
        int corps;
        if (asteroides) {
            // At most 121 entries; those beyond have no place in the tables.
            if (m >= kNombreEntreesAsteroides) break;
            corps = m + 10;
            if (type == 3) CodesAsteroidesFichier[m] = static_cast<int16_t>(code);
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
        const int code = static_cast<int>(Vb::Val(champs[2 * j]));
        QString nom = champs[2 * j + 1];
        if (nom == u"Atlantis" && dateFichier == u"2017/08/09") nom = QStringLiteral("@");
        if (kIgnores.contains(nom) || nom.trimmed().isEmpty()) continue;
        CodesAsteroides[j] = static_cast<int16_t>(code);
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

bool OuvrirFichiersEphemerides()
{
    if (!ChargerPldat()) {
        if (ModeTrace) Messages::Afficher(QStringLiteral("E20"));
        Messages::Afficher(QStringLiteral("The file of orbital elements \"Pldat.dat\" cannot be read in the "
                                          "program folder %1. Positions cannot be computed: the program "
                                          "will close. Please reinstall the program.")
                               .arg(DossierProgramme));
        return false;
    }
    EtatJeuEphemerides = 1;
    for (int type = 0; type < kNombreTypesEphemerides; ++type) {
        for (auto& milieux : FenetreEphemerides.Milieu) milieux.fill(kPasSansFenetre);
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
        auto f = std::make_unique<QFile>(chemin);
        if (chemin.isEmpty() || !f->open(QIODevice::ReadOnly)) {
            EtatJeuEphemerides = 2;
            continue;
        }
        // Headers of a file opened again start afresh.
        for (int b = 0; b < kNombreCorpsEphemerides; ++b)
            if ((b < 10) == (type < 3)) EnteteEphemerides.Corps[type % 3][b] = EnteteCorpsEphemeride{};
        g_tailles[type] = f->size();
        g_fichiers[type] = std::move(f);
        FichiersEphemerides[type] = static_cast<int16_t>(type + 1);
        LireEntetes(type);
    }
    LireNomsAsteroides();
    return true;
}

void FermerFichiersEphemerides(int premier, int dernier)
{
    for (int type = std::max(premier, 0); type <= std::min(dernier, kNombreTypesEphemerides - 1); ++type) {
        if (FichiersEphemerides[type] == 0) continue;
        g_fichiers[type].reset();
        g_tailles[type] = 0;
        FichiersEphemerides[type] = 0;
    }
}

int TypeFichierEphemeride(int coordonnee, int corps) { return corps <= 9 ? coordonnee : coordonnee + 3; }

bool LireValeurEphemeride(int type, int64_t enregistrement, float& valeur)
{
    if (type < 0 || type >= kNombreTypesEphemerides || FichiersEphemerides[type] == 0) return false;
    char o[4];
    if (!LireEnregistrementsBruts(*g_fichiers[type], g_tailles[type], enregistrement, 1, o)) return false;
    valeur = ValeurDesOctets(type, o);
    return true;
}

bool ChargerFenetreEphemeride(int coordonnee, int corps, double t)
{
    if (coordonnee < 0 || coordonnee > 2 || corps < 0 || corps >= kNombreCorpsEphemerides) return false;
    const EnteteCorpsEphemeride& e = EnteteEphemerides.Corps[coordonnee][corps];
    const int type = TypeFichierEphemeride(coordonnee, corps);
    if (FichiersEphemerides[type] == 0 || e.Pas == 0) return false;
    const double h = e.Pas;
    double& milieu = FenetreEphemerides.Milieu[coordonnee][corps];
    if (2 * std::fabs(t - milieu) < h && milieu != 0) return true;
    double n = Vb::Int((t - e.Debut) / h + 0.5);
    // The window stays inside the body's table: reading past it would read another body's values.
    const double dernier = Vb::Int((e.Fin - e.Debut) / h + 0.5);
    if (dernier < 4) return false;
    n = std::clamp(n, 2.0, dernier - 2);
    std::array<double, 5>& y = FenetreEphemerides.Valeurs[coordonnee][corps];
    // The five records follow each other: one read.
    char o[20];
    const auto r = static_cast<int64_t>(std::llround(static_cast<double>(e.Premier) + n - 2));
    if (!LireEnregistrementsBruts(*g_fichiers[type], g_tailles[type], r, 5, o)) {
        milieu = kPasSansFenetre;
        return false;
    }
    for (int k = 0; k < 5; ++k) y[k] = ValeurDesOctets(type, o + 4 * k);
    milieu = e.Debut + n * h;
    if (coordonnee == 0) {
        bool saut = false;
        for (int k = 0; k < 4; ++k)
            if (std::fabs(y[k + 1] - y[k]) > Vb::Pi) saut = true;
        if (saut)
            for (double& v : y)
                if (v > Vb::Pi) v -= 2 * Vb::Pi;
    }
    return true;
}

void CalculerDifferences(int corps, bool& irregulier)
{
    const auto& y = FenetreEphemerides.Valeurs[CoordonneeEphemeride][corps];
    const double a1 = y[1] - y[0], a2 = y[2] - y[1], a3 = y[3] - y[2], a4 = y[4] - y[3];
    const double b1 = a2 - a1, b2 = a3 - a2, b3 = a4 - a3;
    const double c1 = b2 - b1, c2 = b3 - b2;
    const double d = c2 - c1;
    DifferencesEphemerides = {c1 + c2, 6 * (a2 + a3) - (c1 + c2), d, d - 12 * b2};
    irregulier = std::fabs(b2) >= std::fabs(a2 + a3);
}

void InterpolerEphemeride(int corps, float pas, double date, double& valeur)
{
    const double y2 = FenetreEphemerides.Valeurs[CoordonneeEphemeride][corps][2];
    const double p = (date - FenetreEphemerides.Milieu[CoordonneeEphemeride][corps]) / pas;
    const auto& c = DifferencesEphemerides;
    valeur = (c[0] * p * p + c[1]) * p / 12 + y2 + (c[2] * p * p - c[3]) * p * p / 24;
}

bool ValeurEphemeride(int coordonnee, int corps, double t, double& valeur)
{
    if (!ChargerFenetreEphemeride(coordonnee, corps, t)) return false;
    CoordonneeEphemeride = static_cast<int16_t>(coordonnee);
    bool irregulier = false;
    CalculerDifferences(corps, irregulier);
    InterpolerEphemeride(corps, EnteteEphemerides.Corps[coordonnee][corps].Pas, t, valeur);
    return true;
}

bool ValeurPresDeLaFenetre(int coordonnee, int corps, double t, double& valeur)
{
    if (coordonnee < 0 || coordonnee > 2 || corps < 0 || corps >= kNombreCorpsEphemerides) return false;
    const EnteteCorpsEphemeride& e = EnteteEphemerides.Corps[coordonnee][corps];
    const double milieu = FenetreEphemerides.Milieu[coordonnee][corps];
    if (e.Pas == 0 || milieu == kPasSansFenetre || milieu == 0 || std::fabs(t - milieu) > e.Pas)
        return ValeurEphemeride(coordonnee, corps, t, valeur);
    CoordonneeEphemeride = static_cast<int16_t>(coordonnee);
    bool irregulier = false;
    CalculerDifferences(corps, irregulier);
    InterpolerEphemeride(corps, e.Pas, t, valeur);
    return true;
}

int GetAnneeDebutEphemeride(int corps)
{
    return static_cast<int>(Vb::ArrondiBanquier(EnteteEphemerides.Corps[0][corps].Debut / kJoursAnnee + 2000));
}

int GetAnneeFinEphemeride(int corps)
{
    return static_cast<int>(Vb::Int(EnteteEphemerides.Corps[0][corps].Fin / kJoursAnnee + 2000));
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

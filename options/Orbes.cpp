/*
 * Maps aspect codes to their slots in the option arrays and keeps the pair-orb file usable. The
 * accessors work directly on OptReel, OptInt2 and OptCouleur, so a change is seen at once by other
 * users of those arrays. The file functions share one default table: it creates a missing file,
 * replaces one of the wrong size and supplies the value of a damaged record. Writes go through
 * EcrireEnregistrements, which decides what happens to data beyond the last record.
 */
#include "options/Orbes.h"

#include "core/Dossiers.h"
#include "core/FichierUtilisateur.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

namespace GestionOptions {

namespace {

// The position in this table is the programmable index, which also selects the OptReel slots: code
// 44 is at index 8, so its angle is in OptReel[81] and its orb in OptReel[95]. Reordering the
// codes would attach stored angles and orbs to other aspects.
constexpr int16_t CodesProgrammables[14] = {25, 26, 27, 28, 29, 30, 42, 43, 44, 45, 46, 47, 48, 49};

// Copies the floats in the machine's own byte order; the readers copy them back the same way.
QByteArray EnOctets(const std::vector<float>& valeurs)
{
    QByteArray o(static_cast<qsizetype>(valeurs.size() * 4), '\0');
    std::memcpy(o.data(), valeurs.data(), o.size());
    return o;
}

// A record holds a percentage (records 1..100) or an orb in degrees: a value that is not a
// number, negative or beyond this is damaged data.
constexpr float kOrbeMax = 1000.0f;

bool OrbePlausible(float v) { return v >= 0.0f && v <= kOrbeMax; }   // false for NaN

// Tells the user what is wrong with the point-pair orbs file: text `numero` with the file's name
// in "|1" and the pairs of `autres`, then the full path on its own line.
void SignalerOrbesPlaPla(int32_t numero, const QString& chemin, const QStringList& autres = {})
{
    const QString nom = QStringLiteral("OrbesPlaPla.dat");
    Messages::Afficher(Ressources::TexteParametres(numero, QStringList{QStringLiteral("|1"), nom} + autres) + u'\n' +
                           chemin,
                       nom, Messages::Boutons::Ok);
}

// Reports a damaged record once a session; the caller takes the default record instead.
void SignalerOrbeImpossible(const QString& chemin, int n, float v)
{
    // The flag is shared by both readers and by all records: after the first report, later damaged
    // records are replaced silently until the program ends.
    static bool signale = false;
    if (signale) return;
    signale = true;
    SignalerOrbesPlaPla(8246, chemin, {QStringLiteral("|2"), QString::number(n), QStringLiteral("|3"),
                                       QString::number(static_cast<double>(v))});
}

// Writes the records over the file; with `garderFin` a longer file keeps what lies beyond them.
bool EcrireEnregistrements(const std::vector<float>& enregistrements, bool garderFin)
{
    const QString chemin = CheminOrbesPlaPla();
    QByteArray contenu = EnOctets(enregistrements);
    QFile ancien(chemin);
    // The old tail must be read before the write replaces the file. If the old file cannot be
    // opened, the new contents end at the last record.
    if (garderFin && ancien.size() > contenu.size() && ancien.open(QIODevice::ReadOnly)) {
        const QByteArray tout = ancien.readAll();
        if (tout.size() > contenu.size()) contenu += tout.mid(contenu.size());
        ancien.close();
    }
    return FichierUtilisateur::EcrireOuSignaler(chemin, contenu);
}

}  // namespace

float GetValAspProgrammable(int16_t index)
{
    if (index < 0 || index > 13)
        Messages::Afficher(QStringLiteral("Indice incorrect dans GetValAspProgrammable"), QString(),
                           Messages::Boutons::Ok);
    const int slot = 73 + index;
    // An index whose slot lies outside the real options gives 0.
    return slot >= 0 && slot <= MaxOptReel ? static_cast<float>(OptReel[slot]) : 0.0f;
}

int16_t NumeroAspProgrammable(int16_t index)
{
    return index >= 0 && index <= 13 ? CodesProgrammables[index] : 0;
}

int16_t IndexAspProgrammable(int16_t code)
{
    // The search starts at 1 because index 0 is also the answer for an unknown code: 25 and a
    // non-programmable code both give 0. Call EstAspProgrammable first to tell them apart.
    for (int16_t i = 1; i < 14; ++i)
        if (CodesProgrammables[i] == code) return i;
    return 0;
}

bool EstAspProgrammable(int16_t code)
{
    return (code >= 25 && code <= 30) || (code >= 42 && code <= 49);
}

float GetOrbeAspect(int16_t code)
{
    if (EstAspProgrammable(code)) {
        const int i = IndexAspProgrammable(code);
        // An angle of 0 means the programmable aspect is not in use, so its orb reads as 0 even
        // when OptReel still holds one.
        return OptReel[73 + i] != 0 ? static_cast<float>(OptReel[87 + i]) : 0.0f;
    }
    return static_cast<float>(OptInt2.at(17 + code)) / 10.0f;
}

void SetOrbeAspect(int16_t code, float orbe)
{
    if (EstAspProgrammable(code)) {
        OptReel[87 + IndexAspProgrammable(code)] = orbe;
        return;
    }
    // Orbs of the other aspects are kept in tenths of a degree: 2.5 is stored as 25, and
    // GetOrbeAspect divides by 10 again. Finer fractions are lost here, while programmable orbs
    // are stored unscaled.
    OptInt2.at(17 + code) = Vb::CInt(static_cast<double>(orbe) * 10.0);
}

int16_t IndexCouleurPoint(int16_t code)
{
    if (code >= 1 && code <= 7) return static_cast<int16_t>(147 + code);
    if (code >= 25 && code <= 30) return static_cast<int16_t>(172 + code - 25);
    if (code >= 42 && code <= 48) return static_cast<int16_t>(115 + code - 42);
    switch (code) {
    case 49: return 109;
    case 31: return 178;
    case 32: return 179;
    case 33: return 107;
    case 34: return 108;
    case 0: return 245;
    // The group codes share their slot with an ordinary aspect: -36 uses 148 like code 1, -35 uses
    // 165 like code 18, and -33 uses 158 like code 11. Changing the colour of one changes the
    // other.
    case -36: return 148;
    case -35: return 165;
    case -34: return 168;
    case -33: return 158;
    case -32: return 161;
    case -1: case -3: return 152;
    case -2: case -4: return 154;
    case -16: return 180;
    // The result is not limited to the array, so a caller must check it against MaxOptCouleur
    // before indexing, as CouleurPointSpecialDefaut does.
    default: return static_cast<int16_t>(147 + code);
    }
}

void CouleurPointSpecialDefaut(int16_t code)
{
    int32_t couleur;
    // The group picks the colour, but the slot below comes from the code itself, so a single
    // aspect can receive its group's default. A code in another group leaves its colour unchanged.
    switch (Voisin::GetGroupeAspect(code)) {
    case -36: couleur = 255 + 256 * 255; break;   // yellow
    case -35: couleur = 65536 * 255; break;       // blue
    case -34: couleur = 256 * 255; break;         // green
    case -33: couleur = 255; break;               // red
    case -32: couleur = 255 + 65536 * 255; break; // magenta
    default: return;
    }
    const int16_t slot = IndexCouleurPoint(code);
    if (slot >= 0 && slot <= MaxOptCouleur) OptCouleur[slot] = couleur;
}

int16_t NumeroAspectAngle(float a)
{
    if (a == 0.0f) return 1;
    struct Exact { float angle; int16_t code; };
    static const Exact premiers[] = {{15, 30}, {30, 2}, {45, 18}, {60, 3}, {75, 28}, {90, 4}, {105, 29},
                                     {120, 5}, {135, 20}, {150, 6}, {165, 42}, {180, 7}};
    // Whole-degree angles must match exactly: 30 gives code 2, but 30.1 falls through every table
    // and gives 0.
    for (const Exact& e : premiers)
        if (a == e.angle) return e.code;
    struct Plage { float de, a; float exact; int16_t code; };
    // These are the odd and even multiples of 360/14 that are not whole degrees, accepted within
    // 0.1 or as the rounded whole number: 51.43 and 51 both give code 21. The last row has no
    // rounded form because 154 is in the next table.
    static const Plage plages[] = {{25.61f, 25.81f, 26, 25},    {51.32f, 51.52f, 51, 21},
                                   {77.04f, 77.24f, 77, 26},    {102.75f, 102.95f, 103, 22},
                                   {128.47f, 128.67f, 129, 27}, {154.18f, 154.38f, -1, 23}};
    for (const Plage& p : plages)
        if ((a >= p.de && a <= p.a) || a == p.exact) return p.code;
    static const Exact seconds[] = {{18, 43}, {20, 46}, {36, 10}, {40, 14}, {54, 44}, {72, 11}, {80, 15}, {100, 47},
                                    {108, 12}, {126, 49}, {140, 48}, {144, 13}, {154, 23}, {160, 17}, {162, 45}};
    for (const Exact& e : seconds)
        if (a == e.angle) return e.code;
    return 0;
}

QString CheminOrbesPlaPla()
{
    return DossierDocuments + QStringLiteral("Velmor_Options/") + QStringLiteral("OrbesPlaPla.dat");
}

std::vector<float> OrbesPlaPlaDefaut()
{
    std::vector<float> r(NombreEnregistrementsOrbesPlaPla, 0.0f);
    auto rec = [&r](int k) -> float& { return r[static_cast<size_t>(k - 1)]; };
    // Percentages by aspect code; the remaining records up to 100 stay 0.
    rec(1) = 100;
    rec(7) = 100;
    rec(5) = 80;
    rec(4) = 80;
    rec(3) = 60;
    // The first matching test wins, so the order is part of the rule: an angle gives 7 even when
    // paired with point 1, and point 1 gives 12 even when paired with point 0. The result is the
    // same for (n, m) and (m, n), which keeps both records of a pair equal.
    auto orbe = [](int n, int m) -> float {
        auto un = [n, m](int p) { return n == p || m == p; };
        if (Voisin::EstAngle(static_cast<int16_t>(n)) || Voisin::EstAngle(static_cast<int16_t>(m))) return 7;
        if (un(1)) return 12;
        if (un(0)) {
            const int autre = n == 0 ? m : n;
            return autre == 2 || autre == 3 ? 8 : 12;
        }
        if (n == 4) return m == 2 || m == 3 ? 12 : 10;
        if (m == 4) return n == 2 || n == 3 ? 12 : 10;
        if (un(2)) return (n == 2 ? m : n) == 3 ? 8 : 10;
        if (un(3)) return 10;
        if (Voisin::EstPlaneteSociale(static_cast<int16_t>(n)) || Voisin::EstPlaneteSociale(static_cast<int16_t>(m)))
            return 9;
        if (un(7)) return 8;
        if (un(8)) return 7;
        return 5;
    };
    // Both orders of a pair are stored. Points 2 and 3 go to record 101 + 94 + 3 = 198 with orb 8,
    // and the pair 46, 46 fills record 2309, the last one.
    for (int n = 0; n <= 46; ++n)
        for (int m = 0; m <= 46; ++m)
            rec(101 + 47 * n + m) = orbe(n, m);
    return r;
}

bool InitFichierOrbesPlaPla(bool garderFin)
{
    return EcrireEnregistrements(OrbesPlaPlaDefaut(), garderFin);
}

bool EcrireFichierOrbesPlaPla(const std::vector<float>& enregistrements)
{
    std::vector<float> r = enregistrements;
    // A shorter list is filled up with zeros, which later read as valid orbs of 0 and not as
    // damage; a longer one is cut.
    r.resize(NombreEnregistrementsOrbesPlaPla, 0.0f);
    return EcrireEnregistrements(r, true);
}

std::vector<float> LireFichierOrbesPlaPla()
{
    const QString chemin = CheminOrbesPlaPla();
    QFile f(chemin);
    if (!f.exists()) {
        InitFichierOrbesPlaPla();
        return OrbesPlaPlaDefaut();
    }
    QByteArray octets;
    bool lu = false;
    if (f.open(QIODevice::ReadOnly)) {
        // Reads no more than the known records, so a longer file is accepted here, unlike in
        // LireEnregistrementOrbesPlaPla.
        octets = f.read(TailleFichierOrbesPlaPla);
        lu = octets.size() == TailleFichierOrbesPlaPla;
        f.close();
    }
    if (!lu) {
        SignalerOrbesPlaPla(8247, chemin);
        InitFichierOrbesPlaPla();
        return OrbesPlaPlaDefaut();
    }
    std::vector<float> r(NombreEnregistrementsOrbesPlaPla);
    std::memcpy(r.data(), octets.constData(), static_cast<size_t>(TailleFichierOrbesPlaPla));
    const std::vector<float> defaut = OrbesPlaPlaDefaut();
    // Damaged records are replaced only in the returned list; the file keeps them until the list
    // is written back.
    for (size_t i = 0; i < r.size(); ++i) {
        if (OrbePlausible(r[i])) continue;
        SignalerOrbeImpossible(chemin, static_cast<int>(i) + 1, r[i]);
        r[i] = defaut[i];
    }
    return r;
}

bool LireEnregistrementOrbesPlaPla(int n, float& valeur)
{
    if (n < 1 || n > NombreEnregistrementsOrbesPlaPla) return false;
    const QString chemin = CheminOrbesPlaPla();
    QFile f(chemin);
    if (!f.exists()) return false;
    if (f.size() != TailleFichierOrbesPlaPla) {
        SignalerOrbesPlaPla(8248, chemin);
        // The tail is dropped on purpose: keeping it would leave the size wrong, and each later
        // call would report and rebuild the file again.
        InitFichierOrbesPlaPla(false);
        valeur = OrbesPlaPlaDefaut()[static_cast<size_t>(n - 1)];
        return true;
    }
    // Record 1 starts at byte 0, so record 198 is at byte 788. Each return of false leaves valeur
    // untouched.
    if (!f.open(QIODevice::ReadOnly) || !f.seek(static_cast<qint64>(n - 1) * 4)) return false;
    const QByteArray octets = f.read(4);
    if (octets.size() != 4) return false;
    std::memcpy(&valeur, octets.constData(), 4);
    if (!OrbePlausible(valeur)) {
        SignalerOrbeImpossible(chemin, n, valeur);
        valeur = OrbesPlaPlaDefaut()[static_cast<size_t>(n - 1)];
    }
    return true;
}

}  // namespace GestionOptions

// The zone file Zones.dat (regions, islands and towns that keep another time than their
// country's table) and the table of the 39 standard time zones.

#include "atlas/Ete.h"
#include "atlas/EtatSaisie.h"
#include "atlas/PaysEte.h"
#include "atlas/ServicesSaisie.h"
#include "core/Blowfish.h"
#include "core/CDNewReg.h"
#include "core/EntierSur.h"
#include "core/Cp1252.h"
#include "core/FichierUtilisateur.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/OptionsVoisins.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// ---- Head list of the zone file -----------------------------------------------------------------
struct EnteteZone {
    // 0 marks the placeholder entry that LireEntetes adds when the head holds nothing; a real
    // entry has another value.
    int32_t pays = 0;
    // The texts of the entry, views of the file's lines (kept as long as the file is).
    QByteArrayView texteDebut, texteFin, texteCle;
    // Worked out from the texts the first time the entry's country is looked up: the head holds
    // a hundred thousand entries, and a start asks one or two countries.
    bool lue = false;
    // The key, at most five characters, as cut by LireEntete.
    QString cle;
    // The entry applies from debut inclusive to fin exclusive, on the same day scale as
    // JourSaisie.
    double debut = 0, fin = 0;
    QString ligneCle;   // the key line
    int classe = 0;     // the key's class
};
// The entries' views point into the bytes held by g_fichier. The two must be emptied and loaded
// together; replacing g_fichier alone would leave the views dangling.
std::vector<EnteteZone> g_entetes;   // empty: not read yet

// ---- The outline being tested -------------------------------------------------------------------
constexpr int kMaxSommets = 150;
// Crossings are used in sorted pairs, so ten allow five separate stretches inside an outline.
constexpr int kMaxCroisements = 10;
// Shared by two functions: LireSommetZone appends to it, and PointDansZone tests it and empties
// it.
std::vector<std::pair<float, float>> g_sommets;   // latitude, longitude
int64_t g_contoursEssayes = 0;                     // outlines tested since the head list was emptied

QString CheminZones() { return Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("Zones.dat")); }

// An unreadable file gives an empty list, which ChiffrerFichierZones takes as nothing to do.
QStringList LignesFichier(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList lignes = Cp1252::Decoder(f.readAll()).split(u'\n');
    for (QString& l : lignes)
        if (l.endsWith(u'\r')) l.chop(1);
    if (!lignes.isEmpty() && lignes.last().isEmpty()) lignes.removeLast();
    return lignes;
}

// ---- The zone file as read with the head list ---------------------------------------------------
// The file is read once with its head list and kept until the head list is emptied (the data
// check does it), as its bytes with the place of each line, the position of the first line of each
// key, and the lines decoded on first use: a town is looked up among thousands of sections without
// reading the file again, and a start decodes only the lines of the sections it reads.
class LignesZones {
public:
    // Takes over the bytes and notes where each line starts and ends, without its line break.
    // "ab\r\ncd" gives the starts 0 and 4 and the ends 2 and 6. Views handed out earlier by
    // octets() are no longer valid afterwards.
    void Lire(QByteArray octets)
    {
        m_octets = std::move(octets);
        m_debuts.clear();
        m_fins.clear();
        qsizetype debut = 0;
        // The loop stops once the start reaches the size, so a final line break does not produce
        // an extra empty line.
        while (debut < m_octets.size()) {
            qsizetype fin = m_octets.indexOf('\n', debut);
            const qsizetype suivant = fin < 0 ? m_octets.size() : fin + 1;
            if (fin < 0) fin = m_octets.size();
            // The test fin > debut keeps an empty line from looking at the byte before its own
            // start, which belongs to another line or lies before the data.
            const qsizetype finLigne = fin > debut && m_octets[fin - 1] == '\r' ? fin - 1 : fin;
            m_debuts.push_back(debut);
            m_fins.push_back(finLigne);
            debut = suivant;
        }
    }
    int size() const { return static_cast<int>(m_debuts.size()); }
    // The view copies nothing and lives only as long as the stored bytes. The index is not
    // checked: it must lie between 0 and size() - 1.
    QByteArrayView octets(int i) const
    {
        return QByteArrayView(m_octets.constData() + m_debuts[size_t(i)], m_fins[size_t(i)] - m_debuts[size_t(i)]);
    }
    QString operator[](int i) const { return Cp1252::Decoder(octets(i).toByteArray()); }
    // Looks at the raw byte, so key lines are recognised without decoding them; an empty line
    // gives false.
    bool commencePar(int i, char c) const {
        return m_fins[size_t(i)] > m_debuts[size_t(i)] && m_octets[m_debuts[size_t(i)]] == c;
    }

private:
    QByteArray m_octets;
    // Both vectors have one item per line and grow together.
    std::vector<qsizetype> m_debuts, m_fins;
};

struct FichierZones {
    LignesZones lignes;
    QHash<QString, int> premiereLigne;   // key line without trailing blanks -> its first position
    QHash<int, QString> decodees;        // position -> the line decoded
};
FichierZones g_fichier;

// When the file cannot be opened, the lines stay empty and every key look-up then fails.
void ChargerFichier(const QString& chemin)
{
    g_fichier = FichierZones{};
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return;
    g_fichier.lignes.Lire(f.readAll());
    for (int i = 0; i < g_fichier.lignes.size(); ++i) {
        if (!g_fichier.lignes.commencePar(i, '_')) continue;
        QString k = g_fichier.lignes[i];
        while (k.endsWith(u' ')) k.chop(1);
        // A key may head several sections in a row. Only the first position is kept, and
        // ChercherCle reaches the others by reading on.
        if (!g_fichier.premiereLigne.contains(k)) g_fichier.premiereLigne.insert(k, i);
    }
}

// The country of an entry: its digits, or what Val reads of another text.
int32_t PaysEntete(QByteArrayView texte)
{
    int64_t n = 0;
    for (char c : texte) {
        // Anything but a digit hands the whole text to Val. The limit keeps the result in range: n
        // is at most 100000000 before a further digit, so the largest value is 1000000009, which
        // fits an int32_t. An empty text gives 0.
        if (c < '0' || c > '9' || n > 100000000)
            return Vb::EntierTronque<int32_t>(Vb::Val(QString::fromLatin1(texte.data(), texte.size())));
        n = n * 10 + (c - '0');
    }
    return static_cast<int32_t>(n);
}

QString Texte(QByteArrayView v) { return Cp1252::Decoder(v.toByteArray()); }

// Reads the lines before the first key line as one comma-separated list that runs on from line to
// line. Each entry takes five items: country, start, end, key and one that is not used. The dates
// and keys stay as raw text until LireEntete needs them.
void LireEntetes(const LignesZones& lignes)
{
    g_entetes.clear();
    std::vector<QByteArrayView> items;
    for (int l = 0; l < lignes.size(); ++l) {
        if (lignes.commencePar(l, '_')) break;
        const QByteArrayView ligne = lignes.octets(l);
        qsizetype debut = 0;
        for (;;) {
            const qsizetype virgule = ligne.indexOf(',', debut);
            const qsizetype fin = virgule < 0 ? ligne.size() : virgule;
            // The end of a line closes an item just as a comma does, so an item cannot be split
            // over two lines.
            items.push_back(ligne.sliced(debut, fin - debut).trimmed());
            if (virgule < 0) break;
            debut = virgule + 1;
        }
    }
    size_t i = 0;
    while (i < items.size()) {
        // Empty items are skipped only where a country is expected, such as after a comma at the
        // end of a line. Inside an entry they count among its five items.
        if (items[i].isEmpty()) {
            ++i;
            continue;
        }
        const int32_t pays = PaysEntete(items[i]);
        // A country that reads as 0 ends the list, whatever follows it.
        if (pays == 0) break;
        EnteteZone e;
        e.pays = pays;
        // A last entry that is cut short keeps empty texts for the items it lacks.
        if (i + 1 < items.size()) e.texteDebut = items[i + 1];
        if (i + 2 < items.size()) e.texteFin = items[i + 2];
        if (i + 3 < items.size()) e.texteCle = items[i + 3];
        g_entetes.push_back(e);
        i += 5;
    }
    if (g_entetes.empty()) g_entetes.push_back(EnteteZone{});   // read, and empty
}

// Converts the texts once, on the first look-up of the country. With the key text "00102", the key
// line is "_00102" and the class 102. The calendar that the date reader returns is not used.
void LireEntete(EnteteZone& e)
{
    if (e.lue) return;
    e.lue = true;
    int16_t cal = 0;
    e.debut = GestionDate::LireDateCompacte(Texte(e.texteDebut), cal);
    e.fin = GestionDate::LireDateCompacte(Texte(e.texteFin), cal);
    e.cle = Texte(e.texteCle).left(5);
    e.ligneCle = QStringLiteral("_") + e.cle.trimmed();
    e.classe = Vb::EntierTronque<int>(Vb::Val(e.cle));
}

QString Decoder(const QString& ligne) { return CDNewReg::DechiffrerLigneAtlas(ligne); }

// A reading position over the lines. Both readers move on by one line, and at the end they give an
// empty text without moving, so a truncated section yields blanks rather than a read out of range.
struct Lecteur {
    const LignesZones& lignes;
    int pos = 0;
    bool fin() const { return pos >= lignes.size(); }
    QString ligne() { return fin() ? QString() : lignes[pos++]; }
    // The next line decoded (kept for the next look-up).
    QString decodee()
    {
        if (fin()) return QString();
        // The cache is keyed by line position, which is why it is replaced together with the lines
        // when a file is loaded.
        auto it = g_fichier.decodees.constFind(pos);
        if (it == g_fichier.decodees.constEnd()) it = g_fichier.decodees.insert(pos, Decoder(lignes[pos]));
        ++pos;
        return *it;
    }
};

// Looks one key up; true on a match. `message` takes the message to show.
bool ChercherCle(const LignesZones& lignes, const EnteteZone& entete, const QString& ville, float& ete,
                 QString& message)
{
    const QString& k = entete.ligneCle;
    const int classe = entete.classe;
    // The class decides how the data under the key are laid out. 0 to 99: one section with several
    // outlines, each with its own message. 100 to 199: further sections may follow under the same
    // key line. Any other class: a single section.
    const bool multiple = classe >= 0 && classe <= 99;
    const bool suite = classe >= 100 && classe <= 199;
    Lecteur lecteur{lignes};
    const auto cle = g_fichier.premiereLigne.constFind(k);
    if (cle == g_fichier.premiereLigne.constEnd()) return false;
    // Starts just after the key line.
    lecteur.pos = *cle + 1;

    for (int section = 1;; ++section) {
        // A section opens with four lines: a number, the kind of test, the message for a match and
        // the message for no match. The number is a count of outlines for the classes 0 to 99, and
        // a summer-time addition when the line also contains "ETE".
        const QString ligneDecalage = lecteur.decodee();
        const double v = Vb::Val(ligneDecalage);
        const bool marqueEte = ligneDecalage.contains(QStringLiteral("ETE"), Qt::CaseInsensitive);
        const QString genre = lecteur.decodee().trimmed();
        QString message1 = lecteur.decodee();
        const QString message2 = lecteur.decodee();
        // The no-match message is set in advance, so it is what the caller holds when false is
        // returned from a section with a single test.
        message = message2;
        bool correspond = false;
        QString ligneFin;

        if (genre.compare(QStringLiteral("City"), Qt::CaseInsensitive) == 0) {
            // A key line in this place means that the section names no town. It is tested before
            // reading, so that it is not taken for a name.
            if (!lecteur.fin() && lecteur.lignes.commencePar(lecteur.pos, '_')) return false;
            // The name in the file is put in lower case here; the caller must pass `ville` in
            // lower case already.
            correspond = lecteur.decodee().trimmed().toLower() == ville;
        } else {
            // The count of outlines comes from the file: each outline takes at least one line, so
            // a count beyond the lines left is damaged data and stops at the end of the file.
            const int restantes = static_cast<int>(lecteur.lignes.size()) - lecteur.pos;
            // With 30 lines left, a count of 5000 is cut to 31. A count of 0 tests no outline and
            // ends in the return of false below.
            const int n = multiple ? std::min(Vb::EntierArrondi<int>(v), restantes + 1) : 1;
            // The first outline is tried even at the end of the file; the further ones need lines
            // left to read.
            for (int o = 1; o <= n && (o == 1 || !lecteur.fin()); ++o) {
                if (multiple && o >= 2) {
                    // The message of each further outline is the item that precedes it.
                    message = message1;
                    // The line that closed the previous outline has already been consumed, so this
                    // one is the next outline's message. It is cut at its first comma before
                    // decoding.
                    QString item = lecteur.ligne();
                    const int virgule = item.indexOf(u',');
                    if (virgule >= 0) item = item.left(virgule);
                    message1 = Decoder(item);
                }
                g_sommets.clear();
                ++g_contoursEssayes;
                // An outline ends at a key line, at a line without a comma or at the last line of
                // the file. In the first two cases the closing line is kept for the test of a
                // following section.
                while (!lecteur.fin()) {
                    const QString brute = lecteur.ligne();
                    if (lecteur.fin() && !brute.startsWith(u'_')) break;   // the last line is not used
                    if (brute.startsWith(u'_')) {
                        ligneFin = brute;
                        break;
                    }
                    if (!Ete::LireSommetZone(Decoder(brute))) {
                        ligneFin = brute;
                        break;
                    }
                }
                // This also empties the vertex list, so each outline is tested exactly once.
                correspond = Ete::PointDansZone(genre);
                // The first outline that matches wins. `ete` stays untouched, because the number
                // of this section is a count and not an addition.
                if (multiple && correspond) {
                    message = message1;
                    return true;
                }
            }
            if (multiple) return false;
        }

        if (suite) {
            if (correspond) {
                message = message1;
                return true;
            }
            QString fin = ligneFin;
            while (fin.endsWith(u' ')) fin.chop(1);
            // Another section follows only if the outline was closed by the same key line again;
            // the reader then already stands on that section's first line. A town section never
            // continues, and "_00102" stops after two sections.
            const bool encore = fin == k && genre.compare(QStringLiteral("City"), Qt::CaseInsensitive) != 0 &&
                                !(k == QStringLiteral("_00102") && section >= 2);
            if (!encore) return false;
            continue;
        }
        if (correspond) {
            message = message1;
            // A summer-time addition is a number of hours: a value no clock keeps is damaged data.
            if (marqueEte) ete = std::isfinite(v) && std::fabs(v) <= 24.0 ? static_cast<float>(v) : 0.0f;
        }
        return correspond;
    }
}

// ---- The standard time zones ----------------------------------------------------------------------
struct Fuseau {
    // Hours ahead of Greenwich, negative to the west.
    double decalage;
    const char* abreviations;
    const char* nom;
};
// The row number is the `n` of FuseauHoraire, whose limit of 38 must follow any change in the
// number of rows. The rows run from west to east. In the abbreviations "/" separates groups, which
// FuseauHoraire displays as " & ".
constexpr Fuseau kFuseaux[39] = {
    {-13, "", ""},
    {-12, "IDLW", "International DateLine"},
    {-11, "BST=BET/NST=NT", "Bering-Nome"},
    {-10.5, "HST", "Hawaii"},
    {-10, "HAST=AHST=CAT=BDT=BWT=NWT", "Alaska-Hawaii-Aleutian"},
    {-9, "YST/AST=AKST/AHDT", "Yukon"},
    {-8, "PST/YDT/AKDT=ADT", "Pacific"},
    {-7, "MST/PDT/PWT", "Mountain"},
    {-6, "CST/MDT/MWT/MEX", "Central"},
    {-5, "EST/CDT/CWT", "Eastern"},
    {-4.5, "VT", "VT"},
    {-4, "AST/EDT/EWT", "Atlantic"},
    {-3.5, "NFT/NST", "Newfoundland"},
    {-3, "BRA=BZT/ADT", "Brazil Zone 2"},
    {-2.5, "NDT", "Newfoundland Daylight"},
    {-2, "AZT", "Azores"},
    {-1, "WAT", "West Africa"},
    {0, "GMT/UT/WET", "Greenwich-Western European"},
    {1, "CET/MET/BST/DNT", "Central European"},
    {2, "EET/BWT/CEST/DST", "Eastern Europe"},
    {3, "BGT=BT/EEST/SZ1=R2T", "Baghdad"},
    {3.5, "IRT=IST=IT", "Iran"},
    {4, "SZ2=R3T", "Russia Zone 3"},
    {4.5, "", "Afghanistan"},
    {5, "SZ3=R4T", "Russia Zone 4"},
    {5.5, "INT/IST", "Indian"},
    {6, "SZ4=R5T", "Russia Zone 5"},
    {6.5, "NST=NSUT=IWT", "North Sumatra"},
    {7, "SST=SSUT/THA", "South Sumatra-Thailand"},
    {7.5, "JT", "Java"},
    {8, "CCT=CST/AWST", "China Coast-Aus. Western"},
    {9, "JST/AWDT", "Japan"},
    {9.5, "SAT/ACST=CAST", "South Aus.-Aus. Central"},
    {10, "GST/AES=AEST=EAST", "Guam-Australian Eastern"},
    {10.5, "SDT/ACDT=CADT", "Aus. Central Daylight"},
    {11, "AEDT/Z11", "Aus. Eastern Daylight"},
    {11.5, "OZT/NZ", "New Zealand 1868-1940"},
    {12, "NZT/IDLE", "NZ Standard after 1940"},
    {13, "NZDT", "NZ Daylight after 1974"},
};

// Abbreviations read back into an offset (the first row that lists the text wins).
struct AbreviationLue {
    double heures;
    std::initializer_list<const char*> textes;
};
// The texts are compared exactly, so only these upper-case spellings are recognised.
const AbreviationLue kAbreviationsLues[] = {
    {-11, {"BET", "NST", "NT"}},       {-10, {"AHT", "AHST", "CAT"}},   {-10.5, {"HST"}},
    {-9, {"YST", "AHDT"}},             {-8, {"PST", "YDT"}},            {-7, {"MST", "PDT", "PWT"}},
    {-6, {"CST", "MDT", "MWT"}},       {-5, {"EST", "CDT", "CWT"}},     {-4, {"AST", "EDT", "EWT"}},
    {-3.5, {"NFT"}},                   {-3, {"BZT", "BZT2", "ADT"}},    {-2, {"AZT", "AZ"}},
    {-1, {"WAT"}},                     {0, {"GMT", "UT"}},              {1, {"CET", "MET", "BST"}},
    {2, {"EET", "BWT"}},               {3, {"R2T", "SZ1", "BGT", "BAT"}}, {3.5, {"IRT"}},
    {4, {"R3T", "SZ2"}},               {5, {"R4T", "SZ3"}},             {5.5, {"INT", "IST"}},
    {6, {"R5T", "SZ4"}},               {6.5, {"NSUT"}},                 {7, {"SST", "SSUT"}},
    {7.5, {"JT"}},                     {8, {"CCT", "AWST"}},            {9, {"JST", "AWDT"}},
    {9.5, {"SAT", "ACST"}},            {10, {"GST", "AEST"}},           {10.5, {"SDT", "ACDT"}},
    {11, {"Z11", "AEDT"}},             {11.5, {"OZT", "NZ"}},           {12, {"NZT"}},
    {13, {"NZST"}},
};

// The offset of the entry named by one abbreviation.
constexpr struct {
    double heures;
    const char* abreviation;
} kAbreviationsEcrites[] = {
    {-11, "NST"}, {-10.5, "HST"}, {-10, "AHT"}, {-9, "YST"},  {-8, "PST"},  {-7, "MST"},  {-6, "CST"},
    {-5, "EST"},  {-4, "AST"},    {-3.5, "NFT"}, {-3, "BZT"}, {-2, "AZT"},  {-1, "WAT"},  {0, "GMT"},
    {1, "CET"},   {2, "EET"},     {3, "BGT"},   {3.5, "IRT"}, {4, "R3T"},   {5, "R4T"},   {5.5, "INT"},
    {6, "R5T"},   {6.5, "NST"},   {7, "SST"},   {7.5, "JT"},  {8, "CCT"},   {9, "JST"},   {9.5, "SAT"},
    {10, "GST"},  {10.5, "SDT"},  {11, "Z11"},  {11.5, "OZT"}, {12, "NZT"},
};

}  // namespace

namespace Ete {

// Drops the entries along with the bytes they point into. The next ChercherZoneVille that needs
// the zone file reads it again.
void ViderListeZones()
{
    g_entetes.clear();
    g_fichier = FichierZones{};
    g_contoursEssayes = 0;
}

int64_t ContoursEssayes() { return g_contoursEssayes; }

// Reads "latitude,longitude" and appends the vertex to the outline being built. The result tells
// whether the line had a comma, not whether a vertex was stored; ChercherCle uses a false result
// as the end of the outline.
bool LireSommetZone(const QString& ligne)
{
    const int virgule = ligne.indexOf(u',');
    const QString texteLat = virgule >= 0 ? ligne.left(virgule) : ligne;
    const QString texteLon = virgule >= 0 ? ligne.mid(virgule + 1) : QString();
    double latitude = 0;
    float longitude = 0;
    bool heures = false;
    FC::LireLatitude(texteLat.trimmed(), latitude);
    if (!texteLon.trimmed().isEmpty()) FC::LireLongitude(texteLon.trimmed(), longitude, heures);
    const float lat = static_cast<float>(latitude);
    // A vertex at 0,0 is not stored, which also covers texts that leave both values at zero.
    // Vertices beyond the limit of 150 are ignored.
    if ((std::fabs(lat) > 0.000001f || std::fabs(longitude) > 0.000001f) && g_sommets.size() < kMaxSommets)
        g_sommets.emplace_back(lat, longitude);
    return virgule >= 0;
}

// Finds where the outline crosses the point's parallel (LatW, LatE) or its meridian (other kinds),
// and sees between which crossings the point lies. With the vertices 50,-60 and 40,-70 and a point
// at latitude 45, the crossing is at longitude -65. LatE then accepts longitude -62, which lies
// beyond it, and LatW accepts -75, because its result is inverted.
bool PointDansZone(const QString& genre)
{
    const float lat = static_cast<float>(LatitudeSaisie);
    const float lon = LongitudeSaisie;
    const bool parLatitude = genre == QStringLiteral("LatW") || genre == QStringLiteral("LatE");
    std::vector<double> croisements;
    double valeur;
    if (parLatitude) {
        valeur = lon;
        // For a plain two-point line, a point north of the first vertex is refused at once.
        // Without this, a point north of both ends would have no crossing, and the inverted result
        // would be a match.
        if (genre == QStringLiteral("LatW") && g_sommets.size() == 2 && lat > g_sommets[0].first) {
            g_sommets.clear();
            return false;
        }
        // Segments join consecutive vertices only. The last vertex is not joined to the first, so
        // an outline is closed only if its data repeat the first vertex.
        for (size_t i = 1; i < g_sommets.size() && croisements.size() < kMaxCroisements; ++i) {
            const auto [la0, lo0] = g_sommets[i - 1];
            const auto [la1, lo1] = g_sommets[i];
            // The upper end is excluded, so a vertex passed by two segments is counted once. A
            // segment along the parallel never qualifies, which also prevents a division by zero.
            if (std::min(la0, la1) <= lat && lat < std::max(la0, la1))
                croisements.push_back(lo0 + (lo1 - lo0) * double(lat - la0) / double(la1 - la0));
        }
    } else {
        valeur = lat;
        for (size_t i = 1; i < g_sommets.size() && croisements.size() < kMaxCroisements; ++i) {
            const auto [la0, lo0] = g_sommets[i - 1];
            const auto [la1, lo1] = g_sommets[i];
            // The same half-open rule with the coordinates exchanged: a segment along the meridian
            // is left out and cannot cause a division by zero.
            if (std::min(lo0, lo1) <= lon && lon < std::max(lo0, lo1))
                croisements.push_back(la0 + (la1 - la0) * double(lon - lo0) / double(lo1 - lo0));
        }
    }
    std::sort(croisements.begin(), croisements.end());
    bool trouve = false;
    // Sorted crossings are taken in pairs, and the stretch between the two of a pair is inside. A
    // point exactly on a crossing is not inside.
    for (size_t i = 0; i + 1 < croisements.size() && !trouve; i += 2)
        trouve = valeur > croisements[i] && valeur < croisements[i + 1];
    // A crossing left without a partner opens a stretch without limit to the east or north, which
    // is how a simple dividing line works.
    if (!trouve && croisements.size() % 2 == 1) trouve = valeur > croisements.back();
    g_sommets.clear();
    // LatE and LonN match inside the stretches found; all other kinds match outside them.
    const bool dedans = genre == QStringLiteral("LatE") || genre == QStringLiteral("LonN");
    return dedans ? trouve : !trouve;
}

// Looks for a local exception to the country's time and shows its message. `ete` becomes 0 unless
// a matching section gives an addition. `pays` and `textePays` change only in simplified entry,
// when the message names another place of the list.
void ChercherZoneVille(int32_t& pays, const QString& ville, float& ete, QString& textePays)
{
    ete = 0.0f;
    QString message;
    int32_t couleur = kCouleurBleue;

    if (pays == 9048 || pays == 9049) {
        // Quebec: the east keeps Atlantic time, the line moved from 68 W to 63 W in 1969.
        const bool est = JourSaisie < -11027.5 ? LongitudeSaisie > -68.0f : LongitudeSaisie > -63.0f;
        const int32_t zone = est ? 9048 : 9049;
        // The bare number is turned into its text further down, and in simplified entry that same
        // step also switches the place. Otherwise the user is only told which zone fits.
        if (zone == pays || SaisieSimplifiee) {
            message = QString::number(zone);
        } else {
            message = Ressources::Texte(5219).replace(QStringLiteral("|1"), Ressources::Texte(zone));
            couleur = kCouleurRouge;
        }
    } else {
        const QString chemin = CheminZones();
        if (!QFileInfo(chemin).isFile()) {
            // No zone file: a beep, and the country's table answers alone.
            if (OptionsVoisins::services.Bip) OptionsVoisins::services.Bip();
            return;
        }
        QString nomVille = ville.toLower();
        // Any name beginning with Paris is looked up as the city itself: "Paris 12e" becomes
        // "paris".
        if (nomVille.startsWith(QStringLiteral("paris"))) nomVille = QStringLiteral("paris");
        if (g_entetes.empty() || g_entetes.front().pays == 0) {
            // The file must be loaded before its head is read, since the entries are views of the
            // loaded bytes.
            ChargerFichier(chemin);
            LireEntetes(g_fichier.lignes);
        }
        const LignesZones& lignes = g_fichier.lignes;
        for (EnteteZone& e : g_entetes) {
            if (e.pays == 0) break;
            if (e.pays != pays) continue;
            // The dates are not valid before this call.
            LireEntete(e);
            // The end day belongs to the next period. When no entry matches, the message of the
            // last entry tried is the one that remains.
            if (e.debut <= JourSaisie && JourSaisie < e.fin) {
                if (ChercherCle(lignes, e, nomVille, ete, message)) break;
            }
        }
    }

    // "0" in the file stands for no message.
    if (message == QStringLiteral("0")) message.clear();
    const double valeur = Vb::Val(message);
    // A message that reads as a number above 1000 is the number of a text in the resources; any
    // other message is shown as it is.
    if (valeur > 1000) {
        const int32_t n = Vb::EntierTronque<int32_t>(valeur);
        message = Ressources::Texte(n);
        // Simplified entry corrects the place by itself: with 9049 chosen and 9048 found, the
        // country becomes 9048 and the zone box is updated.
        if (SaisieSimplifiee && n != pays && n > 9000) {
            const int16_t position = GestionSaisie::IndexCodePays(n);
            if (position >= 1) {
                pays = n;
                // The position counts from 1, while the list of names starts at 0.
                textePays = NomsPaysEte[position - 1];
                if (servicesSaisie.SetTexteZone) servicesSaisie.SetTexteZone(textePays);
                const int16_t niveau = NiveauxSaisie.NiveauSaisieCourant;
                // The index stored for the level belongs to the former place, so it is reset
                // before the search by the new name.
                if (niveau >= 0 && niveau <= 2) IndexPaysNiveau[niveau] = -1;
                S0A::ChercherPaysEte(textePays);
                message = Ressources::Texte(2234) + u'\n' + Ressources::Texte(n);
                couleur = kCouleurRouge;
            }
        }
    }
    if (!message.isEmpty() && servicesSaisie.AfficherMessageSaisie)
        servicesSaisie.AfficherMessageSaisie(message, couleur);
}

// Writes the zone file in its enciphered form. The head, the key lines and the lines beginning
// with an apostrophe stay in clear, because ChargerFichier and LireEntetes read the first two
// without deciphering. An empty or unreadable source leaves the target untouched.
void ChiffrerFichierZones(const QString& source, const QString& cible)
{
    const QStringList lignes = LignesFichier(source);
    if (lignes.isEmpty()) return;
    QString sortie;
    bool sections = false;
    for (const QString& l : lignes) {
        if (l.startsWith(u'\'')) {
            sortie += l;
        } else if (l.startsWith(u'_')) {
            sortie += l;
            // Enciphering begins after the first key line; all that comes before is the head.
            sections = true;
        } else if (sections) {
            sortie += QStringLiteral("ZZ") + Blowfish::ChiffrerTexteHex(true, l);
        } else {
            sortie += l;
        }
        sortie += QStringLiteral("\r\n");
    }
    FichierUtilisateur::EcrireOuSignaler(cible, Cp1252::Encoder(sortie));
}

}  // namespace Ete

namespace S0A {

// Mode 0 gives the full display line, mode 1 the offset as a number and mode 3 the abbreviations.
// Another mode, or a row outside 0 to 38, gives an empty text.
QString FuseauHoraire(int16_t mode, int16_t n)
{
    if (n < 0 || n > 38) return QString();
    const Fuseau& f = kFuseaux[n];
    if (mode == 1) return QLocale::system().toString(f.decalage, 'g', 15);
    if (mode == 3) return QString::fromLatin1(f.abreviations);
    if (mode != 0) return QString();
    // A zero offset gets a blank in place of the sign, so that the columns stay aligned.
    QString t = f.decalage > 0 ? QStringLiteral("+") : (f.decalage < 0 ? QStringLiteral("-") : QStringLiteral(" "));
    const double a = std::fabs(f.decalage);
    t += MiseEnForme::FormatAngle(a, -1) + u' ';
    // 13 hours would be 195 degrees, beyond the 180 a longitude can have, so six blanks fill the
    // column instead.
    if (a >= 13) {
        t += QStringLiteral("      ");
    } else {
        // The central meridian in minutes of arc, at 15 degrees an hour: 3.5 hours give 3150
        // minutes, shown as " 52E30".
        const int minutes = static_cast<int>(std::lround(a * 15.0 * 60.0));
        const QChar lettre = f.decalage > 0 ? u'E' : (f.decalage < 0 ? u'W' : QChar(0x00B0));
        t += QStringLiteral("%1").arg(minutes / 60, 3) + lettre;
        t += minutes % 60 == 0 ? QStringLiteral("  ") : QStringLiteral("%1").arg(minutes % 60, 2, 10, QChar(u'0'));
    }
    t += u' ' + QString::fromLatin1(f.abreviations).replace(u'/', QStringLiteral(" & "));
    if (f.nom[0] != 0) t += MiseEnForme::EntreParentheses(QString::fromLatin1(f.nom));
    return t;
}

// Compares through the displayed number, hence the small tolerance. An offset that no row has
// gives an empty text.
QString NomFuseauDecalage(double decalage)
{
    for (int16_t n = 0; n <= 38; ++n)
        if (std::fabs(FC::ValPoint(FuseauHoraire(1, n)) - decalage) < 0.000015) return FuseauHoraire(3, n);
    return QString();
}

void DecalageAbreviationFuseau(const QString& abreviation)
{
    const QString t = abreviation.trimmed();
    if (t == QStringLiteral("LMT")) {
        // Local mean time follows from the longitude alone: -75 degrees give -5 hours. An
        // abbreviation found nowhere leaves DecalageSaisie as it was.
        DecalageSaisie = LongitudeSaisie / 15.0f;
        return;
    }
    for (const AbreviationLue& a : kAbreviationsLues)
        for (const char* texte : a.textes)
            if (t == QLatin1String(texte)) {
                DecalageSaisie = static_cast<float>(a.heures);
                return;
            }
}

QString AbreviationFuseau()
{
    // Rounding to five decimals removes the noise of the float. The table holds only whole and
    // half hours, which are exact in binary, so the comparison with == is reliable.
    const double d = std::round(double(DecalageSaisie) * 100000.0) / 100000.0;
    for (const auto& a : kAbreviationsEcrites)
        if (d == a.heures) return QString::fromLatin1(a.abreviation);
    // Any offset absent from the table is written as local mean time, 4.5 for example.
    return QStringLiteral("LMT");
}

// The first test that succeeds decides, so the order matters: "UT 5.5" gives 3 although it also
// contains a point.
int16_t GetCodeDecalage(const QString& texte)
{
    if (texte.contains(QStringLiteral("UT"))) return 3;
    if (texte.contains(QStringLiteral("NH"))) return 2;
    if (texte.contains(u'%')) return 5;
    if (texte.contains(QStringLiteral("LMT"))) return 6;
    if (texte.contains(QStringLiteral("ALT"))) return 7;
    if (texte.contains(u'.')) return 4;
    // A text made up only of null characters counts like one with a point. The test for an empty
    // text is needed because all_of is true for it.
    if (!texte.isEmpty() && std::all_of(texte.begin(), texte.end(), [](QChar c) { return c.unicode() == 0; })) return 4;
    return 1;
}

// Cuts the line at the first " - " and then at the first double blank: "Nice - 43n42" gives
// "Nice". A hyphen without blanks, as in "Aix-les-Bains", is kept.
QString GetNomVilleLigne(const QString& texte)
{
    QString t = texte;
    const int tiret = t.indexOf(QStringLiteral(" - "));
    if (tiret >= 0) t = t.left(tiret);
    const int blancs = t.indexOf(QStringLiteral("  "));
    if (blancs >= 0) t = t.left(blancs);
    return t;
}

QString TitreTexteLieu(const QString& texte)
{
    const QString t = texte.trimmed();
    const int blancs = t.indexOf(QStringLiteral("  "));
    if (blancs < 0) return t;
    QString avant = t.left(blancs);
    while (avant.endsWith(u' ')) avant.chop(1);
    // Leaves exactly two blanks between the first part and the rest: "Nice     France" becomes
    // "Nice  France". Blanks inside the rest are not changed.
    return avant + QStringLiteral("  ") + t.mid(blancs).trimmed();
}

}  // namespace S0A

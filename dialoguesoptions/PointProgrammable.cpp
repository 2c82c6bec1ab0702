/*
 * Turns what the user picks for a programmable point into a comma-separated point line, and turns
 * the point's record back into a choice. The Liste functions build the candidates of each kind and
 * find the current one by its identity, since sorting and skipped entries move positions. A choice
 * then goes through Complet and Ligne, and its record changes only when Appliquer receives the
 * resulting line. The global name tables are shared by all of this: NomsDuCode borrows one entry
 * for the length of a call and puts it back.
 */
#include "dialoguesoptions/PointProgrammable.h"

#include "astro/Etoiles.h"
#include "astro/PointsConfigurables.h"
#include "core/Cp1252.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "drawing/PointsSupplementaires.h"
#include "options/CataloguesPoints.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "techniques/PartiesArabes.h"

#include <QCollator>
#include <QFile>
#include <algorithm>

namespace PointProgrammable {

namespace {

// The scratch entry of the name tables (point 23) that the names of a code pass through.
constexpr size_t kEntreeTravail = 13 + 23;

// The tables start at point -13, so -13 reads index 0 and 55 reads index 68; a point outside that
// range gives an empty text instead of an out-of-bounds read.
QString NomTable(int16_t p) { return p >= -13 && p <= 55 ? NomsPoints[size_t(13 + p)].trimmed() : QString(); }
QString AbrevTable(int16_t p) { return p >= -13 && p <= 55 ? AbrevsPoints[size_t(13 + p)].trimmed() : QString(); }

// The position of the first item of a given identity; -1 when none has it.
int PositionDonnee(const Liste& l, int donnee)
{
    for (size_t i = 0; i < l.items.size(); ++i)
        if (l.items[i].donnee == donnee) return int(i);
    return -1;
}

// The list's selection for an entry numbered from 1 in file order: an entry of 0 or less gives
// the first item, one beyond the end none.
int SelectionNumero(const Liste& l, int16_t courant)
{
    // Entries count from 1 and identities from 0, so entry 3 looks for identity 2. The search goes
    // by identity because a sorted list no longer has entry 3 at position 2.
    const int i = PositionDonnee(l, courant - 1);
    if (i >= 0) return i;
    return courant <= 0 && !l.items.empty() ? 0 : -1;
}

// The sort ignores case and is stable, so names that compare equal keep their file order. It moves
// positions, so a selection has to be worked out after it.
void Trier(Liste& l)
{
    QCollator c;
    c.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(l.items.begin(), l.items.end(),
                     [&c](const Candidat& a, const Candidat& b) { return c.compare(a.texte, b.texte) < 0; });
    l.trie = true;
}

QString SansGuillemets(QString t)
{
    t = t.trimmed();
    // The length test keeps a lone quote from being taken as both the opening and the closing one.
    // The second trim drops blanks that stood inside the quotes.
    if (t.size() >= 2 && t.startsWith(u'"') && t.endsWith(u'"')) t = t.mid(1, t.size() - 2);
    return t.trimmed();
}

}  // namespace

int OptionDeGenre(int16_t genre)
{
    for (size_t i = 0; i < kGenres.size(); ++i)
        if (kGenres[i] == genre) return int(i);
    return 0;
}

QString NomPopulaire(int16_t code)
{
    // Codes 220 to 340 map onto asteroid indexes 0 to 120, so 285 reads entry 65. A lower code
    // such as 57 takes the ordinary point names.
    if (code >= 220 && code <= 340) return NomsAsteroides[size_t(code - 220)].trimmed();
    return NomsDuCode(code).nom;
}

std::vector<int16_t> CodesPointsSpeciaux()
{
    // The order of these codes shows to the user only under start code 87; otherwise
    // ListePointsSpeciaux sorts them by name.
    std::vector<int16_t> c{61,  57,  71,  72,  73,  74,  75,  76, 77,  78,  94,  95,  96, 97, 98, 99,  62,  58,  65, 66,
                           93,  175, 188, 102, 103, 92,  91,  174, 60, 79, 85,  80,  86, 81, 87, 82,  88,  83,  89, 84,
                           90,  69,  70,  67,  68,  168, 167, 185, 187, 186, 184, 59, 64, 63, 169};
    if (CodeDemarrage == 140) c.push_back(159);
    for (int16_t k : {170, 171, 172, 173}) c.push_back(k);
    return c;
}

Noms NomsDuCode(int16_t code)
{
    // Both texts are saved, then emptied before the call, so a code for which nothing gets written
    // yields an empty name and not the one point 23 had. An early return before the restoring
    // lines would leave point 23 with a foreign name.
    const QString nom = NomsPoints[kEntreeTravail], abrev = AbrevsPoints[kEntreeTravail];
    NomsPoints[kEntreeTravail].clear();
    AbrevsPoints[kEntreeTravail].clear();
    GestionOptions::TextesNomPoint(code, 23);
    Noms r{NomsPoints[kEntreeTravail].trimmed(), AbrevsPoints[kEntreeTravail].trimmed()};
    NomsPoints[kEntreeTravail] = nom;
    AbrevsPoints[kEntreeTravail] = abrev;
    // Codes 0 to 55 are also point numbers, so an empty result falls back on the point's own table
    // entry, abbreviation included.
    if (r.nom.isEmpty() && code >= 0 && code <= 55) r = {NomTable(code), AbrevTable(code)};
    return r;
}

Liste ListeEtoiles(const QString& chemin, int16_t courant)
{
    Liste l;
    QFile f(chemin);
    if (chemin.isEmpty() || !f.open(QIODevice::ReadOnly)) return l;
    // Entries are counted as the chart counts them when it computes the star of an entry
    // number: every line of more than 20 characters.
    int16_t numero = 0;
    // The bound keeps the 16-bit entry number from overflowing on a very long file.
    while (!f.atEnd() && numero < 32000) {
        QByteArray octets = f.readLine(64 * 1024);
        while (octets.endsWith('\n') || octets.endsWith('\r')) octets.chop(1);
        const QString ligne = Cp1252::Decoder(octets);
        if (!Etoiles::EstLigneEtoile(ligne)) continue;
        const qsizetype virgule = ligne.indexOf(u',');
        // A star line without a comma ends the list, and the entries before it stay. Passing over
        // it uncounted would give the stars after it numbers one lower than the chart's.
        if (virgule < 0) break;
        l.items.push_back({SansGuillemets(ligne.left(virgule)), numero, QString()});
        ++numero;
    }
    // The selection is a position in the displayed order, hence the sort first.
    Trier(l);
    l.selection = SelectionNumero(l, courant);
    return l;
}

Liste ListeParts(const QString& chemin, bool fichierProgramme, int16_t courant)
{
    Liste l;
    if (chemin.isEmpty()) return l;
    // The data lines as the chart reads them: entry n is data line n.
    const QStringList lignes = I2::LireLignesParts(chemin);
    // The list stays in file order, so position and identity agree: entry 3 is item 2. A line
    // without a comma is taken whole as the name, because left() with -1 returns the full string.
    // In the program's file, "!Fortune1,..." becomes "Fortune".
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        QString nom = lignes[i].left(lignes[i].indexOf(u','));
        if (nom.startsWith(u'!')) nom.remove(0, 1);
        if (fichierProgramme && !nom.isEmpty() && nom.back().isDigit()) nom.chop(1);
        l.items.push_back({nom.trimmed(), int16_t(i), QString()});
    }
    l.selection = SelectionNumero(l, courant);
    return l;
}

Liste ListePointsSpeciaux(int16_t courant)
{
    Liste l;
    for (int16_t p : CodesPointsSpeciaux())
        l.items.push_back({NomsDuCode(p).nom, p, GestionListeCarte::CodeDePoint(p)});
    if (CodeDemarrage != 87) Trier(l);
    // An unknown code selects the first item, which is always there because the code list has a
    // fixed part.
    const int i = PositionDonnee(l, courant);
    l.selection = i >= 0 ? i : 0;
    return l;
}

Liste ListeMiPoints(int16_t pointEdite, int16_t courant)
{
    Liste l;
    // The two start codes lift only the range filter; the two tests after it still apply.
    const bool tous = CodeDemarrage == 177 || CodeDemarrage == 825;
    for (int16_t p = 0; p <= 46; ++p) {
        if (!tous && !(p <= 20 || p >= 39)) continue;
        // A midpoint built on the edited point would depend on itself.
        if (p == pointEdite) continue;
        // Records begin at point 24, so point 40 is checked in record 16.
        if (p >= 24 && TablePointsSupplementaires[size_t(p - 24)].Type != -12) continue;
        l.items.push_back({NomTable(p), p, GestionListeCarte::CodeDePoint(p)});
    }
    const int i = PositionDonnee(l, courant);
    l.selection = i >= 0 ? i : (l.items.empty() ? -1 : 0);
    return l;
}

Liste ListeEchos(int16_t courant)
{
    Liste l;
    for (int16_t p = 0; p <= 18; ++p)
        l.items.push_back({GestionOptions::NomPointEcho(p), p, GestionListeCarte::CodeDePoint(p)});
    const int i = PositionDonnee(l, courant);
    l.selection = i >= 0 ? i : 0;
    return l;
}

Liste ListeExternes(int16_t courant)
{
    Liste l;
    for (int16_t n = 0; n <= 9; ++n)
        l.items.push_back({GestionOptions::NomPointExterne(n, 1), int16_t(122 + n),
                           GestionListeCarte::CodeDePoint(int16_t(122 + n))});
    // Here the current value is the external point's number, not its code. The ten items are added
    // in order, so number 3 is position 3, the item of code 125.
    l.selection = courant >= 0 && courant <= 9 ? courant : 0;
    return l;
}

Liste ListeAsteroides(int16_t courant)
{
    Liste l;
    // Unnamed asteroids are left out, so a position can be lower than the asteroid's index and the
    // selection has to be searched by identity.
    for (int16_t i = 0; i <= 120; ++i)
        if (!NomsAsteroides[size_t(i)].trimmed().isEmpty())
            l.items.push_back({NomsAsteroides[size_t(i)].trimmed(), i, QString()});
    const int i = PositionDonnee(l, courant);
    l.selection = i >= 0 ? i : (l.items.empty() ? -1 : 0);
    return l;
}

std::optional<QString> AbreviationProposee(int option, int16_t point, int index, const QString& texte)
{
    // The option is an index into kGenres, not a kind: 4 is a part and 7 an asteroid.
    switch (option) {
    case 0: return NomsDuCode(point).abreviation;
    // The parts list is unsorted, so index + 1 is also the part's entry number.
    case 4: return Ressources::Texte(1866).left(2) + QString::number(index + 1);
    case 6: return GestionOptions::NomPointExterne(int16_t(index), 2);
    case 7: {
        // These six names share their first three letters in pairs (Cha, Chi, Eur). A fourth
        // letter separates them: Chao and Char, Chil and Chir, Euro and Eury.
        static const char* const longs[] = {"Chaos", "Chariklo", "Child", "Chiron", "Europa", "Eurydike"};
        int n = 3;
        for (const char* l : longs)
            if (texte == QLatin1String(l)) n = 4;
        return MiseEnForme::OterChiffres(texte).trimmed().left(n);
    }
    default: return std::nullopt;
    }
}

QString AbreviationInitiale(int16_t genre, int16_t point, const QString& abreviationRecord)
{
    switch (genre) {
    case 1: case -1: case -5: case -17: case -19: case -21: return abreviationRecord.trimmed();
    case -12: return AbrevTable(point);
    // Midpoints and echo points land here: Ligne derives their abbreviation from the points
    // themselves.
    default: return QString();
    }
}

bool AbreviationValide(const QString& a)
{
    return a.size() <= 15 && !a.contains(u',') && !a.contains(u'"');
}

bool Complet(const Choix& c)
{
    // The lower bound follows each kind's numbering: stars and parts count from 1, asteroids from
    // 0, and external points use codes 122 to 131. A midpoint needs both of its points.
    switch (c.genre) {
    case -12: return true;
    case 1: case -1: return c.code >= 1;
    case -5: return c.code >= 0 && c.code <= 120;
    case -17: return c.code >= 0;
    case -7: return c.code >= 0 && c.code2 >= 0;
    case -19: return c.code >= 122 && c.code <= 131;
    case -18: return c.code >= 0 && c.code <= 18;
    default: return false;
    }
}

QString Ligne(const Choix& c)
{
    // An empty line is the refusal: Appliquer returns false on it and leaves the record alone.
    if (!Complet(c) || c.point < 24 || c.point > 46) return {};
    GestionListeCarte::LignePoint l;
    l.categorie = c.genre;
    l.slot = c.point;
    l.code = c.code;
    l.code2 = -1;
    l.inutilise = -1;
    l.abreviation = c.abreviation;
    l.marque = c.abreviationAuLieuDuSymbole;
    switch (c.genre) {
    case 1: case -1: l.nom = u'"' + c.texte + u'"'; break;
    case -5:
        // The line numbers asteroids from 1, so index 65 is written as 66. With no typed
        // abbreviation, the first three letters of the name serve.
        l.code = int16_t(c.code + 1);
        if (l.abreviation.isEmpty()) l.abreviation = c.texte.left(3);
        l.nom = c.texte;
        break;
    case -7:
        l.code2 = c.code2;
        l.abreviation = AbrevTable(c.code) + u'/' + AbrevTable(c.code2);
        l.nom = NomTable(c.code) + u'/' + NomTable(c.code2);
        break;
    case -19: l.nom = GestionOptions::NomPointExterne(int16_t(c.code - 122), 1); break;
    case -18:
        l.abreviation = GestionOptions::AbrevPointEcho(c.code);
        l.nom = GestionOptions::NomPointEcho(c.code);
        break;
    // The default point carries its own number as code, and its name field stays empty.
    case -12: l.code = c.point; break;
    default: break;
    }
    return GestionListeCarte::ConstruireLignePoint(l);
}

bool Appliquer(const QString& ligne)
{
    if (ligne.isEmpty()) return false;
    // The line is split at every comma, quoted or not, which is why AbreviationValide bars commas.
    return GestionListeCarte::LirePointListe(ligne.split(u','));
}

QString LigneCatalogue(int16_t genre, int16_t entree)
{
    if (entree < 1) return {};
    if (genre == -1) {
        int16_t programme = 0;
        // value() gives an empty text when the entry lies past the last data line.
        return I2::LireLignesParts(GestionListe::GetFichierPartsFigures(0, programme)).value(entree - 1);
    }
    if (genre != 1) return {};
    QFile f(GestionListe::GetFichierCatalogue(OptInt[141]));
    if (!f.open(QIODevice::ReadOnly)) return {};
    int n = 0;
    while (!f.atEnd() && n < 1150) {
        QByteArray octets = f.readLine(64 * 1024);
        while (octets.endsWith('\n') || octets.endsWith('\r')) octets.chop(1);
        const QString ligne = Cp1252::Decoder(octets);
        if (!Etoiles::EstLigneEtoile(ligne)) continue;
        // Lines are counted by the same test as in ListeEtoiles, so entry 1 is the candidate of
        // identity 0.
        if (++n == entree) return ligne;
    }
    return {};
}

Choix ChoixDuRecord(int16_t point)
{
    Choix c;
    c.point = point;
    if (point < 24 || point > 46) return c;
    const PointSupplementaire& r = TablePointsSupplementaires[size_t(point - 24)];
    // Passing through the option table turns a kind the dialog has no option for into -12, the
    // default point.
    c.genre = kGenres[size_t(OptionDeGenre(r.Type))];
    c.abreviationAuLieuDuSymbole = r.Ecrit;
    c.abreviation = AbreviationInitiale(r.Type, point, r.NomCourt);
    switch (c.genre) {
    case -12: c.code = point; break;
    // The record holds the number 0 to 9 while a choice holds the code, so 3 becomes 125, the form
    // Complet and Ligne expect.
    case -19: c.code = r.Code >= 0 && r.Code <= 9 ? int16_t(122 + r.Code) : r.Code; break;
    case -7: c.code = r.Code; c.code2 = r.Code2; break;
    default: c.code = r.Code; break;
    }
    // When the kind was replaced by the default one, the abbreviation has to follow it, or the
    // default point would show that of the record's former kind or none.
    if (c.genre != r.Type) c.abreviation = NomsDuCode(point).abreviation;
    return c;
}

}  // namespace PointProgrammable

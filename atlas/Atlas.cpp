/*
 * Finds towns by name and hands their coordinates and zone to the entry form. A search goes to the
 * city database when it is in use, otherwise to the user's text file of the country and then to
 * the atlas data file. ChoisirFichiersAtlas must set the paths first, and ChercherPaysRegion must
 * store the record range and decoding key of the current level before ChercherVilleAtlas reads
 * towns. Matches gather as display lines in the shared ListeVillesChoix, which the chooser offers
 * and DecouperLigneVille takes apart again. The form is reached through optional callbacks, tested
 * before they are called.
 */
#include "atlas/Atlas.h"

#include "atlas/AtlasSaisie.h"
#include "atlas/BaseVilles.h"
#include "atlas/EtatSaisie.h"
#include "atlas/Ete.h"
#include "atlas/PaysEte.h"
#include "atlas/RegionsAtlas.h"
#include "atlas/ServicesSaisie.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/EntierSur.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>
#include <cmath>

namespace {

using AtlasAide::kParagraphe;
// Marks a list line that comes from a user's country file. ChercherVilleGeo appends it and
// NettoyerNomVille removes it, so both must use the same text.
const QString kGeo = QStringLiteral(" [geo]");

using AtlasAide::Message;
using AtlasAide::Niveau;
using AtlasAide::Occupe;

// Decides which source a search uses: the database needs its box ticked and a known path. A
// missing callback counts as an unticked box, which leads to the files.
bool BaseUtilisee()
{
    return servicesAtlas.BaseCochee && servicesAtlas.BaseCochee() && !CheminBaseVilles.isEmpty();
}

QString Texte(int32_t n) { return Ressources::Texte(n); }

// Reads one text file as lines (Windows-1252); false when it cannot be opened.
bool LireLignes(const QString& chemin, QStringList& lignes)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QString tout = Cp1252::Decoder(f.readAll());
    // The two-character break stands first in the pattern; otherwise a Windows line end would
    // count as two breaks and give an empty line after each real one.
    lignes = tout.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // A final line break leaves one empty piece after the split, which is not a line of the file.
    // An empty file thus gives an empty list and still returns true.
    if (!lignes.isEmpty() && lignes.last().isEmpty()) lignes.removeLast();
    return true;
}

// The town name of a record: without leading blanks, cut at the first run of three blanks.
QString NomPropre(const QString& nomLieu, int32_t pays)
{
    QString n = nomLieu;
    while (n.startsWith(u' ')) n.remove(0, 1);
    // The name field is padded with blanks, so three in a row end the name, while one or two
    // inside it are kept here.
    const int trois = n.indexOf(QStringLiteral("   "));
    if (trois >= 0) n = n.left(trois);
    if (pays == 9004) n.remove(QStringLiteral(" Islas Baleares"));
    return n.trimmed();
}

// The atlas data file opened for a search.
struct DonneesAtlas {
    // The path is read when the object is built, so a DonneesAtlas must be created after the atlas
    // files have been chosen.
    FichierEnregistrements f{CheminDonneesAtlas, Atlas::kTailleVille};
    bool ouvrir() { return !CheminDonneesAtlas.isEmpty() && f.ouvrirLecture(); }
    // Returns false and leaves v untouched when the record cannot be read; the search loops use
    // this as a second stop besides the end of the place's range.
    bool lire(qint64 n, Atlas::EnregVilleAtlas& v)
    {
        Enregistrement e(Atlas::kTailleVille);
        if (!f.lire(n, e)) return false;
        v = Atlas::LireVille(e);
        return true;
    }
};

// The key must come from the index record of the place that holds the town, since the stored
// coordinates mean nothing without it.
QString CoordonneesDe(const Atlas::EnregVilleAtlas& v, int16_t cle)
{
    return S0A::TexteCoordonneesLieu(Atlas::DecoderLatitude(v.LatitudeCodee, cle),
                                     Atlas::DecoderLongitude(v.LongitudeCodee, cle));
}

// The key of a record name's first characters, blanks kept (the name is padded with blanks).
QString Prefixe(const QString& nomLieu, qsizetype longueur)
{
    // Apostrophes go before the cut, so that the length counts the same characters as a search key
    // built by Atlas::Cle without apostrophes. The padding stays, so that a key ending in a blank,
    // such as "PARIS ", matches a whole name and not the start of "PARISOT".
    QString n = nomLieu;
    n.remove(u'\'');
    return MiseEnForme::SansAccents(0, n.left(longueur)).toUpper();
}

// The '#' separates the country from its region in raw names and must not show in the list lines.
QString PaysMajuscules(const QString& pays) { return pays.toUpper().remove(u'#'); }

// The zone box of a town taken from the atlas: its standard zone, else the country.
void ZoneDeVille(const Atlas::EnregVilleAtlas& v, const QString& pays)
{
    if (!servicesSaisie.SetTexteZone) return;
    // Positive hours are west and negative ones east: 5 gives "5hW" and -1 gives "1hE".
    // OterSuffixeHeures relies on this form and on the blank put before it.
    if (v.HeuresFuseau != 0) {
        const QString z = QString::number(std::abs(v.HeuresFuseau)) + QStringLiteral("h") +
                          (v.HeuresFuseau >= 1 ? u'W' : u'E');
        const QString zone = servicesAtlas.TexteZone ? servicesAtlas.TexteZone() : QString();
        // The hours are added only when the box does not already hold them, so taking the same
        // town twice does not repeat them.
        if (!zone.contains(z)) servicesSaisie.SetTexteZone(zone.isEmpty() ? z : zone + u' ' + z);
    } else {
        servicesSaisie.SetTexteZone(pays);
    }
}

}  // namespace

// ---- Layouts -------------------------------------------------------------------------------------
namespace Atlas {

// The numbers are byte offsets in the fixed index record. DoublePremierEnreg holds twice the
// number of the place's first town record, so its readers halve it.
EnregIndexAtlas LireIndex(const Enregistrement& e)
{
    EnregIndexAtlas r;
    r.ChiffresPays = e.lireTexte(0, 3);
    r.CleCodage = e.lireOctet(4);
    r.DoublePremierEnreg = e.lireSingle(19);
    return r;
}

// The coordinates are returned as stored; DecoderLatitude and DecoderLongitude turn them into
// degrees with the key from the index.
EnregVilleAtlas LireVille(const Enregistrement& e)
{
    EnregVilleAtlas r;
    r.NomLieu = e.lireTexte(0, kLongueurNom);
    r.LatitudeCodee = e.lireSingle(35);
    r.LongitudeCodee = e.lireSingle(39);
    r.HeuresFuseau = e.lireInt16(43);
    return r;
}

// The latitude is divided by the key plus its constant, while the longitude is multiplied by the
// key plus another one, so the two decoders are not interchangeable. The result is in degrees,
// north positive.
float DecoderLatitude(float codee, int16_t cle)
{
    return codee / static_cast<float>(cle + kConstanteLatitude);
}

// Gives degrees, east positive, as TexteCoordonnee expects.
float DecoderLongitude(float codee, int16_t cle)
{
    return codee * static_cast<float>(cle + kConstanteLongitude);
}

// Builds the form in which names are compared: trimmed, without accents, in upper case. Both sides
// of a comparison need the same apostrophe setting, since "L'Isle" gives "LISLE" with the removal
// and "L'ISLE" without it.
QString Cle(const QString& nom, bool sansApostrophes)
{
    QString c = MiseEnForme::SansAccents(0, nom.trimmed()).toUpper();
    if (sansApostrophes) c.remove(u'\'');
    return c;
}

// Writes degrees, the hemisphere letter, minutes and seconds, with two digits of degrees for a
// latitude and three for a longitude: 2.35 becomes "002E2100". The fixed widths matter because
// ConfirmerVilleTrouvee cuts the text by position.
QString TexteCoordonnee(double valeur, bool longitude)
{
    const double a = std::fabs(valeur);
    // Rounding to whole seconds before the split carries into minutes and degrees: 48.99999 gives
    // 176400 seconds, hence "49N0000" and never 60 seconds.
    const long total = std::lround(a * 3600.0);
    const long d = total / 3600, m = (total / 60) % 60, s = total % 60;
    const QChar lettre = longitude ? (valeur < 0 ? u'W' : u'E') : (valeur < 0 ? u'S' : u'N');
    return QStringLiteral("%1%2%3%4")
        .arg(d, longitude ? 3 : 2, 10, QChar(u'0'))
        .arg(lettre)
        .arg(m, 2, 10, QChar(u'0'))
        .arg(s, 2, 10, QChar(u'0'));
}

// Reads back the form of TexteCoordonnee: "48N5130" is 48 + 51 / 60 + 30 / 3600 = 48.8583,
// negative for S or W. Two digits are taken for the minutes right after the letter, then two for
// the seconds.
double LireCoordonnee(const QString& texte, bool* ok)
{
    const QString t = texte.trimmed().toUpper();
    int pos = -1;
    for (int i = 0; i < t.size() && pos < 0; ++i)
        if (t[i] == u'N' || t[i] == u'S' || t[i] == u'E' || t[i] == u'W') pos = i;
    // A letter in first place leaves no degrees before it, so it fails just like a missing letter.
    // The returned 0 is also a valid coordinate, so callers must look at ok to tell them apart.
    if (ok) *ok = pos > 0;
    if (pos <= 0) return 0.0;
    const double d = Vb::Val(t.left(pos));
    const double m = Vb::Val(t.mid(pos + 1, 2));
    const double s = Vb::Val(t.mid(pos + 3, 2));
    const double v = std::fabs(d) + m / 60.0 + s / 3600.0;
    return (t[pos] == u'S' || t[pos] == u'W') ? -v : v;
}

}  // namespace Atlas

// ---- Choice of the atlas files -----------------------------------------------------------------
namespace Ete {

// The full atlas is used only when both its index and its data file exist, since the record
// numbers of one point into the other. Otherwise the smaller pair is set even if it is absent.
// AtlasComplet records the choice, on which the handling of France and of Spanish homonyms
// depends.
void ChoisirFichiersAtlas()
{
    const QString idx = Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("GeoAll11.idx"));
    const QString dat = Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("GeoAll11.dat"));
    if (QFile::exists(idx) && QFile::exists(dat)) {
        CheminIndexAtlas = idx;
        CheminDonneesAtlas = dat;
        AtlasComplet = true;
    } else {
        CheminIndexAtlas = Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("Geo11.idx"));
        CheminDonneesAtlas = Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("Geo11.dat"));
        AtlasComplet = false;
        // Without atlas files the searches find nothing; the user is told once, here.
        for (const QString& chemin : {CheminIndexAtlas, CheminDonneesAtlas}) {
            // Opening the file, rather than testing that it exists, also catches one that cannot
            // be read and supplies the error text for the message.
            QFile f(chemin);
            if (!f.open(QIODevice::ReadOnly)) Messages::Afficher(chemin + u'\n' + f.errorString());
        }
    }
    // A folder already set is kept. The name is appended directly, so DossierDocuments must end
    // with a separator.
    if (DossierGeo.isEmpty() && !DossierDocuments.isEmpty())
        DossierGeo = DossierDocuments + QStringLiteral("Velmor_Geo/");
}

}  // namespace Ete

// ---- Services of the entry forms that the atlas provides itself -------------------------------
namespace S0A {

// The leading " - " and the comma are what LireLigneLieu and DecouperLigneVille split on; the
// latitude comes first, as in " - 48N5130,002E2100".
QString TexteCoordonneesLieu(double latitude, double longitude)
{
    return QStringLiteral(" - ") + Atlas::TexteCoordonnee(latitude, false) + u',' +
           Atlas::TexteCoordonnee(longitude, true);
}

// Drops every character that is not a letter, a digit or one of the few listed, among them the '#'
// of region names and path separators, since the result serves as a file name. When only blanks
// would remain, text 4630 is returned instead.
QString NettoyerNom(const QString& texte)
{
    QString r;
    for (const QChar c : texte)
        if (c.isLetterOrNumber() || QStringLiteral("_- '()[]").contains(c)) r += c;
    if (r.trimmed().isEmpty()) return Texte(4630);
    return r;
}

// Expands the upper-case abbreviations in the caller's string and also returns it: "ST MALO"
// becomes "Saint MALO". The blank in the test keeps "STRASBOURG" as it is.
QString NormaliserSaint(QString& texte)
{
    if (texte.startsWith(QStringLiteral("ST "))) texte = QStringLiteral("Saint ") + texte.mid(3);
    else if (texte.startsWith(QStringLiteral("STE "))) texte = QStringLiteral("Sainte ") + texte.mid(4);
    return texte;
}

// Cuts the name in place at its last blank when it ends in hours, so "Pologne 1hE" becomes
// "Pologne". When it returns false the name is unchanged.
bool OterSuffixeHeures(QString& nom)
{
    if (!nom.endsWith(QStringLiteral("hW")) && !nom.endsWith(QStringLiteral("hE"))) return false;
    const qsizetype blanc = nom.lastIndexOf(u' ');
    // Without a blank before the hours the name is not one that the zone texts build.
    if (blanc < 0) return false;
    nom = nom.left(blanc);
    return true;
}

namespace {

// The upper key of a name: trimmed, upper case, without accents.
QString CleMajuscule(const QString& t) { return MiseEnForme::SansAccents(0, t.trimmed()).toUpper(); }

// A common name of a country (an alias row of the country table) gives the key of the country
// it stands for; other keys are kept.
QString CleSansAlias(const QString& cle)
{
    // The alias rows follow the NombrePaysIndex rows of the table proper; the second bound keeps
    // the index inside the table's capacity. The first matching row wins.
    for (int i = NombrePaysIndex; i < NombrePaysEte && i < kMaxPaysEte; ++i) {
        if (CleMajuscule(NomsPaysEte[size_t(i)]) != cle) continue;
        QString t = CleMajuscule(Texte(NumerosPaysEte[size_t(i)]));
        const qsizetype tiret = t.indexOf(QStringLiteral("__"));
        // The text of the country may carry a further part after "__", which does not belong to
        // the key.
        if (tiret >= 0) t = t.left(tiret);
        return t.remove(u'#');
    }
    return cle;
}

}  // namespace

// Looks up a place in the index, by name or by record number when the text is all digits, and
// stores its code, record range and decoding key for the current level. It returns the display
// name and fills noms with the groups to search next. When nothing is found it returns pays, and
// the code -1 and first record 0 tell callers so. The hours suffix is removed from the caller's
// pays itself.
QString ChercherPaysRegion(QString& pays, QString& noms)
{
    const int n = Niveau();
    // The level is reset before anything can fail, so that a failed lookup does not leave the
    // range of the previous place behind for the town search.
    CodePaysAtlas[n] = -1;
    PremierEnregAtlas[n] = 0;
    FinEnregAtlas[n] = 0;
    noms.clear();
    FichierEnregistrements f(CheminIndexAtlas, Atlas::kTailleIndex);
    if (CheminIndexAtlas.isEmpty() || !f.ouvrirLecture()) return pays;
    Enregistrement e(Atlas::kTailleIndex), suivant(Atlas::kTailleIndex);
    const QString t = pays.trimmed();
    // An empty text is not a number; without this start value the loop below would leave it true
    // and the search would begin at record 0.
    bool estNombre = !t.isEmpty();
    for (const QChar c : t) estNombre = estNombre && c.isDigit();
    // By name: a zone text that ends with its standard time ("... 1hE") is looked up exactly
    // without it; a common name stands for its country; names compare through their keys, so
    // that case and accents do not matter.
    bool exacte = false;
    QString cle;
    if (!estNombre) {
        exacte = OterSuffixeHeures(pays);
        cle = CleSansAlias(CleMajuscule(pays));
    }
    // Normalised once here, because the loop compares it with each place of the index.
    const QString cleNormalisee = S0A::NormaliserNomPays(cle);
    for (qint64 r = estNombre ? t.toLongLong() : 1; f.lire(r, e); ++r) {
        const Atlas::EnregIndexAtlas idx = Atlas::LireIndex(e);
        if (idx.fin()) break;
        QString groupes, brut, affiche;
        S0A::GetNomPaysRegion(idx.numero(), groupes, brut, affiche);
        // The raw name of a divided country reads country, '#', region; the part before the sign
        // becomes the first group name.
        const int diese = brut.indexOf(u'#');
        const QString partiePays = diese >= 0 ? brut.left(diese).trimmed() : QString();
        bool trouve = estNombre;
        if (!estNombre) {
            const QString d = CleMajuscule(affiche);
            // With the full atlas, France is itself divided: only its exact name gives the country.
            const bool seulementExacte = exacte || (AtlasComplet && idx.numero() == 9076);
            trouve = !d.isEmpty() && (seulementExacte ? d == cle : S0A::NormaliserNomPays(d) == cleNormalisee);
        }
        if (trouve) {
            CodePaysAtlas[n] = static_cast<int16_t>(idx.numero());
            // The index holds the number doubled: 1200 means that the place starts at record 600.
            PremierEnregAtlas[n] = idx.DoublePremierEnreg / 2.0f;
            CleAtlas[n] = idx.CleCodage;
            // The end is the first record of the next place, so it is exclusive. If no next record
            // can be read it stays 0 and the town loops run over nothing.
            if (f.lire(r + 1, suivant)) FinEnregAtlas[n] = Atlas::LireIndex(suivant).DoublePremierEnreg / 2.0f;
            // The names the place is grouped under: its country part, then the summer-time groups
            // it shares with other places ("Pologne" gives "CentralEurop|Autriche"). A town not
            // found in the place itself is searched in the places of each.
            noms = partiePays;
            if (!groupes.isEmpty()) noms += (noms.isEmpty() ? QString() : QStringLiteral("|")) + groupes;
            return affiche.trimmed();
        }
        // A number names one record only, so the search does not go on to the following places.
        if (estNombre) break;
    }
    // A French place that names no department (the region of a chart line written before France
    // was divided, "France Ile-de-France") stands for France as a whole.
    if (!estNombre && Geo::RegionFrancaiseInconnue(cle)) {
        QString france = NomFrance;
        // This second lookup resets and fills the same level and rewrites noms, so on success the
        // caller sees France exactly as if it had been asked for.
        const QString trouve = ChercherPaysRegion(france, noms);
        if (CodePaysAtlas[n] > 0) return trouve;
    }
    // A divided country's own name finds no place: the OK's region check then asks for the
    // region, as a name that is no place at all.
    return pays;
}

}  // namespace S0A

namespace SA {

// Splits a line such as "Paris - 48N5130,002E2100" into name and coordinates. The text has the
// latitude first, although the longitude comes first among the parameters. Without a comma it
// returns false with the name set and both coordinates untouched; with one, both are written even
// if one could not be read.
bool LireLigneLieu(const QString& ligne, QString& nom, float& longitude, float& latitude)
{
    const int tiret = ligne.indexOf(QStringLiteral(" - "));
    nom = tiret >= 0 ? ligne.left(tiret) : ligne;
    const QString coords = tiret >= 0 ? ligne.mid(tiret + 3) : ligne;
    const int virgule = coords.indexOf(u',');
    if (virgule < 0) return false;
    bool ok1 = false, ok2 = false;
    latitude = static_cast<float>(Atlas::LireCoordonnee(coords.left(virgule), &ok1));
    longitude = static_cast<float>(Atlas::LireCoordonnee(coords.mid(virgule + 1), &ok2));
    return ok1 && ok2;
}

}  // namespace SA

// ---- Module Geo -----------------------------------------------------------------------------------
namespace Geo {

// Walks the whole index once and builds three parallel lists: the group's name, the table
// positions of its places and their index records, the last two as numbers separated by blanks.
// The same position g must refer to the same group in all three. If the index cannot be opened,
// they stay empty.
void ConstruireGroupes()
{
    GroupesPaysNoms.clear();
    GroupesPaysCodes.clear();
    GroupesPaysIndex.clear();
    FichierEnregistrements f(CheminIndexAtlas, Atlas::kTailleIndex);
    if (CheminIndexAtlas.isEmpty() || !f.ouvrirLecture()) return;
    Enregistrement e(Atlas::kTailleIndex);
    for (qint64 r = 1; f.lire(r, e); ++r) {
        const Atlas::EnregIndexAtlas idx = Atlas::LireIndex(e);
        if (idx.fin()) break;
        QString groupes, brut, affiche;
        S0A::GetNomPaysRegion(idx.numero(), groupes, brut, affiche);
        // The country part of a region's name, then the summer-time groups of the place.
        const int diese = brut.indexOf(u'#');
        QStringList noms;
        if (diese >= 0) noms << brut.left(diese).trimmed();
        if (!groupes.isEmpty()) noms << groupes.split(u'|');
        const int16_t position = GestionSaisie::IndexCodePays(idx.numero());
        for (const QString& n : noms) {
            const QString nom = S0A::NormaliserNomPays(n);
            if (nom.isEmpty()) continue;
            int g = static_cast<int>(GroupesPaysNoms.indexOf(nom));
            // A group is created when its name first appears, and entries are added to the three
            // lists together to keep them parallel.
            if (g < 0) {
                GroupesPaysNoms << nom;
                GroupesPaysCodes << QString();
                GroupesPaysIndex << QString();
                g = static_cast<int>(GroupesPaysNoms.size()) - 1;
            }
            // A place outside the country table adds the position -1.
            GroupesPaysCodes[g] += QString::number(position) + u' ';
            // Stored counting from zero: the place of record 12 is written as "11 ". ChercherVille
            // adds the 1 again before it asks for the record.
            GroupesPaysIndex[g] += QString::number(r - 1) + u' ';
        }
    }
}

// The form's own lookup, when set, replaces this one entirely. Otherwise the " >>" mark is removed
// and the name is normalised as it was in ConstruireGroupes; an unknown group gives -1, which
// callers must test.
int16_t IndexGroupe(const QString& nom)
{
    if (servicesSaisie.IndexPays) return servicesSaisie.IndexPays(0, nom);
    QString t = nom;
    t.remove(QStringLiteral(" >>"));
    return static_cast<int16_t>(GroupesPaysNoms.indexOf(S0A::NormaliserNomPays(t)));
}

// Takes apart the two forms of list lines, country then ": " then town, or town then the paragraph
// mark then country, and puts the country in partiePays, empty when the line has none. The
// returned town still carries its coordinates; only the mark of the user's files is removed.
QString NettoyerNomVille(const QString& ligne, QString& partiePays)
{
    QString r;
    int p = ligne.indexOf(QStringLiteral(": "));
    if (p >= 0) {
        r = ligne.mid(p + 2);
        partiePays = ligne.left(p);
    } else if ((p = ligne.indexOf(kParagraphe)) >= 0) {
        r = ligne.left(p);
        partiePays = ligne.mid(p + kParagraphe.size());
    } else {
        r = ligne;
        partiePays.clear();
    }
    r.remove(kGeo);
    return r;
}

// Tries the name with its accents, then without them. If neither file exists the accented path is
// still returned, so a caller must test for the file before reading it.
QString FichierGeoPays(const QString& pays)
{
    const QString nom = S0A::NettoyerNom(pays);
    const QString chemin = DossierGeo + nom + QStringLiteral(".geo");
    if (QFile::exists(chemin)) return chemin;
    const QString plain = MiseEnForme::SansAccents(0, nom);
    if (plain != nom && QFile::exists(DossierGeo + plain + QStringLiteral(".geo")))
        return DossierGeo + plain + QStringLiteral(".geo");
    return chemin;
}

// The number follows from the position in the table: "AL" is 9198, "CA" in fifth place 9202 and
// "WY" 9249. Reordering or inserting an entry would therefore shift the states after it. The
// comparison is case sensitive and an unknown code gives 0.
int32_t NumeroEtatUSA(const QString& code)
{
    static const char* const kEtats[] = {
        "AL", "AK", "AZ", "AR", "CA", "NC", "SC", "CO", "DC", "CT", "ND", "SD", "DE",
        "FL", "GA", "HI", "ID", "IL", "IN", "IA", "KS", "KY", "LA", "ME", "MD", "MA",
        "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NH", "NJ", "NM", "NY", "OH", "OK",
        "OR", "PA", "PR", "RI", "TN", "TX", "UT", "VT", "VA", "WV", "WA", "WI", "WY"};
    for (int i = 0; i < 52; ++i)
        if (code == QLatin1String(kEtats[i])) return 9198 + i;
    // The Canadian numbers are written out because they are not consecutive; 9046 and 9048, for
    // instance, belong to regions that CodeRegionCommun pairs with another code.
    static const struct { const char* code; int32_t numero; } kCanada[] = {
        {"AB", 9038}, {"BC", 9039}, {"MB", 9040}, {"NB", 9041}, {"NL", 9042}, {"NT", 9043},
        {"NS", 9044}, {"ON", 9045}, {"PE", 9047}, {"QU", 9049}, {"SK", 9050}, {"YT", 9051}};
    for (const auto& c : kCanada)
        if (code == QLatin1String(c.code)) return c.numero;
    return 0;
}

// Some regions are split over two codes. The caller's code is replaced by the one that stands for
// both, while the code first given is returned: 9045 comes back as the result and code becomes
// 9046.
int32_t CodeRegionCommun(int32_t& code)
{
    const int32_t donne = code;
    switch (code) {
    case 9045: code = 9046; break;
    case 9048: code = 9049; break;
    case 9871: code = 9135; break;
    case 9504: code = 9505; break;
    default: break;
    }
    return donne;
}

// Gives both codes of a split region the same name, so a title does not depend on which half was
// searched. Any code not listed keeps the name passed in.
QString NomRegionCommune(int32_t code, const QString& pays)
{
    switch (code) {
    case 9045: case 9046: return QStringLiteral("Ontario");
    case 9048: case 9049: return QStringLiteral("Quebec");
    case 9135: case 9871: return Texte(9135) + QStringLiteral(" + ") + Texte(9871);
    case 9504: case 9505: return QStringLiteral("Amazonas");
    case 9076: return NomFrance;
    default: return pays;
    }
}

// Fills the coordinate fields from a list line. The coordinates start after " - ", or else after
// the first comma, so "Paris - 48N51,002E21" and "Paris,48N51,002E21" both work. A line without a
// comma between two coordinates changes nothing.
void DecouperLigneVille(const QString& ligne)
{
    QString partie = ligne;
    const int accolade = partie.indexOf(QStringLiteral(" {"));
    if (accolade >= 0) partie = partie.left(accolade);
    int debut = partie.indexOf(QStringLiteral(" - "));
    if (debut >= 0) debut += 3;
    else {
        debut = partie.indexOf(u',');
        if (debut >= 0) debut += 1;
        else debut = 0;
    }
    const int virgule = partie.indexOf(u',', debut);
    if (virgule < 0) return;
    // An h among the coordinates means that they are given in hours, so the form's hours box is
    // ticked before the fields are filled.
    const bool heures = partie.mid(debut).contains(u'h', Qt::CaseInsensitive);
    if (heures && servicesAtlas.SetHeuresCochees) servicesAtlas.SetHeuresCochees(true);
    QString premier = partie.mid(debut, virgule - debut).trimmed().toUpper();
    QString second = partie.mid(virgule + 1).trimmed().toUpper();
    // Whatever follows the second coordinate after a blank, such as the mark of the user's files,
    // is cut off.
    const int fin = second.indexOf(u' ');
    if (fin >= 0) second = second.left(fin);
    if (servicesAtlas.VilleAtlasCochee && !servicesAtlas.VilleAtlasCochee()) second += u'.';
    // The longitude is known by its E or W, so the pair is accepted in either order and second
    // ends up holding the longitude.
    if (!second.contains(u'E') && !second.contains(u'W')) std::swap(premier, second);
    if (servicesAtlas.RemplirChampsDepuisLigne) {
        // In this callback 2 is the latitude and 1 the longitude, the reverse of the numbers that
        // AfficherCoordonnee takes.
        servicesAtlas.RemplirChampsDepuisLigne(2, premier);
        servicesAtlas.RemplirChampsDepuisLigne(1, second);
    }
    if (!SaisieSimplifiee && servicesAtlas.ReinitialiserRecherche) servicesAtlas.ReinitialiserRecherche();
}

// Adds the matching lines of the user's country file to ListeVillesChoix and counts them in
// compte; neither is cleared here, so callers can combine sources. With a key the town name is
// compared, as a whole or as a contained part; without one, the lines are chosen by their first
// letter. A missing file adds nothing.
void ChercherVilleGeo(const QString& lettres, bool contenant, bool tousPays, bool premiereLettre,
                      const QString& pays, const QString& cle, int32_t& compte)
{
    const QString chemin = FichierGeoPays(pays);
    QStringList lignes;
    if (!QFile::exists(chemin) || !LireLignes(chemin, lignes)) return;
    Occupe(true);
    const QString cleCherchee = Atlas::Cle(cle, true);
    for (const QString& ligne : lignes) {
        const int virgule = ligne.indexOf(u',');
        if (virgule < 0) continue;
        bool retenue;
        if (!cle.isEmpty()) {
            QString nom = ligne.left(virgule);
            while (nom.endsWith(u' ')) nom.chop(1);
            const int doubleBlanc = ligne.indexOf(QStringLiteral("  "));
            // Two blanks in a row end the town name, so that padding or a remark after them does
            // not take part in the comparison.
            if (doubleBlanc >= 0) nom = ligne.left(doubleBlanc);
            const QString c = Atlas::Cle(nom, true);
            // For a search over all countries with premiereLettre set, only the first characters
            // are compared; the rest of the key is ignored.
            if (tousPays && premiereLettre)
                retenue = !c.isEmpty() && c[0] == (cleCherchee.isEmpty() ? QChar() : cleCherchee[0]);
            else if (contenant) retenue = c.contains(cleCherchee);
            else retenue = c == cleCherchee;
        } else {
            // No letter, or "AZ", keeps the whole file; otherwise the first character is compared
            // without regard to case or accents.
            retenue = lettres.isEmpty() || lettres == QLatin1String("AZ") ||
                      Atlas::Cle(ligne.left(1)) == Atlas::Cle(lettres);
        }
        if (!retenue) continue;
        // Only the first comma becomes " - ", so "Paris,48N5130,002E2100" reads like an atlas line
        // and DecouperLigneVille can split it.
        QString l = ligne.left(virgule) + QStringLiteral(" - ") + ligne.mid(virgule + 1) + kGeo;
        if (contenant) {
            if (tousPays) l = PaysMajuscules(pays) + QStringLiteral(": ") + l;
            else l += kParagraphe + PaysMajuscules(pays);
        }
        ListeVillesChoix << l;
        ++compte;
    }
    Occupe(false);
}

// Asks the user whether a found town is the right one, described either by a text line or, when
// that is empty, by an atlas record. It returns -1 for yes and 0 for no, for cancel and for a line
// without a comma.
int16_t ConfirmerVilleTrouvee(QString& region, QString& pays, bool decoder, const QString& ligne,
                              const Atlas::EnregVilleAtlas* tampon, int16_t cle)
{
    // The busy state is lifted while the question is shown and set again only after a no, when the
    // search goes on.
    Occupe(false);
    QString nom, coords;
    if (!ligne.isEmpty()) {
        const int virgule = ligne.indexOf(u',');
        if (virgule < 0) return 0;
        nom = ligne.left(virgule).trimmed();
        coords = ligne.mid(virgule + 1).trimmed();
    } else if (tampon) {
        nom = tampon->NomLieu.trimmed();
        double lat = tampon->LatitudeCodee, lon = tampon->LongitudeCodee;
        // Without decoder the record's coordinates are taken to be in degrees already.
        if (decoder) {
            lat = Atlas::DecoderLatitude(tampon->LatitudeCodee, cle);
            lon = Atlas::DecoderLongitude(tampon->LongitudeCodee, cle);
        }
        // Cut by position from the fixed-width text: 48.8583 and 2.35 show as "48N51, 002E21' 00".
        // The latitude's seconds are left out.
        coords = Atlas::TexteCoordonnee(lat, false).left(5) + QStringLiteral(", ") +
                 Atlas::TexteCoordonnee(lon, true).left(6) + QStringLiteral("' ") +
                 Atlas::TexteCoordonnee(lon, true).mid(6, 2);
    }
    const QString texte = u'\'' + nom + QStringLiteral("' (") + coords + u')';
    const QString message = servicesAtlas.MessageVilleTrouvee ? servicesAtlas.MessageVilleTrouvee(texte, pays)
                                                              : texte + QStringLiteral(" : ") + pays;
    const QString question = message + QStringLiteral("\n\n") + Texte(Niveau() == 0 ? 2232 : 4625);
    const QString titre = servicesSaisie.LegendeNiveau ? servicesSaisie.LegendeNiveau() : QString();
    const Messages::Reponse r = Messages::Afficher(question, titre, Messages::Boutons::OuiNonAnnuler);
    if (r == Messages::Reponse::Annuler) {
        // The record loop in ChercherVilleAtlas and the walk through the groups in ChercherVille
        // both test this flag, so a cancel ends the whole search and not just this town.
        FlagAbandon = true;
        return 0;
    }
    if (r == Messages::Reponse::Oui) {
        QString t = Texte(4437);
        t.replace(QStringLiteral("|1"), nom).replace(QStringLiteral("|2"), pays).replace(QStringLiteral("|3"), region);
        Message(t, kCouleurBleue);
        if (servicesSaisie.SetTexteZone) servicesSaisie.SetTexteZone(pays);
        return -1;
    }
    Occupe(true);
    return 0;
}

// Searches one place for a town, in the database, the user's file or the atlas records of the
// current level, whose range ChercherPaysRegion must have set. True means a town was taken. In
// list mode the file search returns false even when it found towns, so the caller has to look at
// ListeVillesChoix. With appliquer set, the coordinates of an atlas town taken are also written to
// the form.
bool ChercherVilleAtlas(bool exact, bool tousPays, bool reessayer, bool depuisChoix, bool modeListe,
                        bool& appliquer, int16_t& confirmer, QString& region, const QString& pays,
                        bool sansDoublons, QString& ville)
{
    const int n = Niveau();
    // 1. the city database
    if (BaseUtilisee())
        return Geo::ChercherVilleBase(exact, tousPays, reessayer, false, depuisChoix, modeListe, ville) > 0;
    // 2. the user's file of the country
    const QString cle = Atlas::Cle(ville, true);
    int32_t compte = 0;
    // Remembers how long the list was, so that this search's lines can be removed without losing
    // earlier ones.
    const int avant = static_cast<int>(ListeVillesChoix.size());
    ChercherVilleGeo(QString(), modeListe, tousPays, reessayer, pays, cle, compte);
    if (!modeListe && compte > 0) {
        // A single exact match is taken at once. With several, they are dropped and the file is
        // searched again for names that contain the key, so that the user gets a wider choice.
        if (compte == 1) {
            DecouperLigneVille(ListeVillesChoix.last());
            return true;
        }
        ListeVillesChoix = ListeVillesChoix.mid(0, avant);
        compte = 0;
        ChercherVilleGeo(QString(), true, tousPays, reessayer, pays, cle, compte);
    }
    // 3. the atlas data file
    DonneesAtlas d;
    if (CheminDonneesAtlas.isEmpty() || !d.ouvrir()) return false;
    const int32_t codePays = CodePaysAtlas[n];
    const int16_t cleCodage = CleAtlas[n];
    // The towns of the place run from premier up to but not including fin. A place that was not
    // found has premier 0, which the loops below exclude.
    const qint64 premier = Vb::EntierTronque<qint64>(PremierEnregAtlas[n]);
    const qint64 fin = Vb::EntierTronque<qint64>(FinEnregAtlas[n]);
    QString compare;
    if (!cle.isEmpty() && cle[0].isDigit()) {
        // For a name that starts with a digit only its first word is compared, without a closing
        // blank, so longer beginnings match too.
        compare = cle.section(u' ', 0, 0).left(Atlas::kLongueurNom);
    } else {
        // The added blank matches the padding of the record, so "PARIS " finds the town but not
        // "PARISOT".
        compare = (cle + u' ').left(Atlas::kLongueurNom);
    }
    compare.replace(u'-', u' ');
    const bool pleine = compare.size() == Atlas::kLongueurNom;
    Atlas::EnregVilleAtlas v;
    const QString paysMaj = PaysMajuscules(pays);

    // 4. list mode: towns whose key holds the key or a variant
    if (modeListe) {
        // Stored names may use hyphens, blanks or abbreviations, so several spellings are tried:
        // "SAINT-DENIS" is also sought as "SAINT DENIS" and "ST DENIS".
        QStringList variantes{cle};
        if (cle.contains(u' ') || cle.contains(u'-')) {
            variantes << QString(cle).replace(u'-', u' ');
            QString tirets = QString(cle).replace(u' ', u'-');
            if (tirets.startsWith(QStringLiteral("SAINT-"))) tirets = QStringLiteral("ST ") + tirets.mid(6);
            else if (tirets.startsWith(QStringLiteral("SAINTE-"))) tirets = QStringLiteral("STE ") + tirets.mid(7);
            else if (tirets.startsWith(QStringLiteral("LE-")) || tirets.startsWith(QStringLiteral("LA-")) ||
                     tirets.startsWith(QStringLiteral("ST-")) || tirets.startsWith(QStringLiteral("STE-")))
                tirets[0] = u' ';
            variantes << tirets;
            // Rivers may be written with a slash: "CHALON SUR SAONE" is also sought as
            // "CHALON/SAONE".
            if (tirets.contains(QStringLiteral("-SUR-")))
                variantes << QString(tirets).replace(QStringLiteral("-SUR-"), QStringLiteral("/"));
        }
        for (qint64 r = premier; premier > 0 && r < fin && d.lire(r, v); ++r) {
            const QString k = Atlas::Cle(v.NomLieu, true);
            bool trouve = false;
            for (const QString& x : variantes) trouve = trouve || (!x.isEmpty() && k.contains(x));
            if (!trouve) continue;
            QString l = NomPropre(v.NomLieu, codePays) + CoordonneesDe(v, cleCodage);
            if (tousPays) l = paysMaj + QStringLiteral(": ") + l;
            else l += kParagraphe + paysMaj;
            // Looking for a duplicate reads the whole list, so it is done only for places under
            // 10000 records and while the list has at most 99 lines. Beyond that, duplicates stay.
            if (sansDoublons && fin - premier < 10000 && ListeVillesChoix.size() <= 99 && ListeVillesChoix.contains(l))
                continue;
            ListeVillesChoix << l;
        }
        return false;
    }

    bool pris = false;
    Atlas::EnregVilleAtlas retenu;
    if (codePays == 9072 && AtlasComplet) {
        // 5. Spanish homonyms
        QList<Atlas::EnregVilleAtlas> trouves;
        for (qint64 r = premier; premier > 0 && r < fin && d.lire(r, v); ++r) {
            const QString prefixe = Prefixe(v.NomLieu, compare.size()).replace(u'-', u' ');
            // Stopping here relies on the records of the place being sorted by this key; a town
            // stored out of order would be missed.
            if (prefixe > compare) break;
            if (prefixe != compare) continue;
            if (std::fabs(Atlas::DecoderLatitude(v.LatitudeCodee, cleCodage) - LatitudeSaisie) < 0.000001 &&
                std::fabs(Atlas::DecoderLongitude(v.LongitudeCodee, cleCodage) - LongitudeSaisie) < 0.000001)
                return false;   // the place in the form is already that town
            // All homonyms are collected first, because one alone is taken directly while several
            // need the user's choice.
            trouves << v;
        }
        if (trouves.isEmpty()) return false;
        if (trouves.size() == 1) {
            retenu = trouves.first();
            pris = true;
        } else {
            for (const auto& t : trouves)
                ListeVillesChoix << NomPropre(t.NomLieu, codePays) + CoordonneesDe(t, cleCodage);
            const QString titre = Texte(2077) + u' ' + NomRegionCommune(codePays, pays);
            // Cleared before the chooser runs, so that an earlier cancel is not mistaken for this
            // one; a missing chooser counts as a cancel.
            DialogueAnnule = false;
            const QString choisie =
                servicesAtlas.ChoisirDansListe ? servicesAtlas.ChoisirDansListe(titre, 0) : QString();
            if (!servicesAtlas.ChoisirDansListe) DialogueAnnule = true;
            if (!DialogueAnnule && !choisie.isEmpty()) {
                DecouperLigneVille(choisie);
                if (servicesAtlas.SetTexteVille) servicesAtlas.SetTexteVille(S0A::GetNomVilleLigne(choisie));
            }
            retenu = trouves.last();
            ZoneDeVille(retenu, pays);
            return true;
        }
    } else {
        // 6. exact search
        for (qint64 r = premier; premier > 0 && r < fin && !FlagAbandon && d.lire(r, v); ++r) {
            QString prefixe = Prefixe(v.NomLieu, compare.size());
            if (!pleine) prefixe.replace(u'-', u' ');
            if (prefixe != compare) continue;
            // With confirmer 0 the first match is taken without a question. Otherwise the user is
            // asked about each one, and a no moves on to the next record.
            if (confirmer == 0) {
                retenu = v;
                pris = true;
                break;
            }
            const int16_t rep =
                ConfirmerVilleTrouvee(region, const_cast<QString&>(pays), true, QString(), &v, cleCodage);
            if (rep != 0) {
                // A yes turns appliquer on even if the caller passed it off, so a confirmed town
                // is written to the form.
                appliquer = true;
                retenu = v;
                pris = true;
                break;
            }
            appliquer = false;
        }
    }
    // 7. the town taken
    if (pris && appliquer) {
        const double lat = Atlas::DecoderLatitude(retenu.LatitudeCodee, cleCodage);
        const double lon = Atlas::DecoderLongitude(retenu.LongitudeCodee, cleCodage);
        if (servicesSaisie.AfficherCoordonnee) {
            // The value is pushed slightly away from zero in its own hemisphere: 48.5 becomes
            // 48.501 and -33 becomes -33.001, while 0 stays 0. The longitude gets a smaller step.
            servicesSaisie.AfficherCoordonnee(1, lat + 0.001 * (lat < 0 ? -1 : lat > 0 ? 1 : 0));
            servicesSaisie.AfficherCoordonnee(2, lon + 0.00001 * (lon < 0 ? -1 : lon > 0 ? 1 : 0));
        }
        ZoneDeVille(retenu, pays);
    }
    return pris;
}

// Fills the list afresh for the chooser, first with the atlas towns of the current level, then
// with the lines of the user's file, and returns their total. The level's range must already be
// set; with a first record of 0 the atlas part is skipped.
int32_t ChercherVilleFichiers(bool tousPays, bool premiereLettre, const QString& lettres)
{
    const int n = Niveau();
    ListeVillesChoix.clear();
    int32_t compte = 0;
    if (PremierEnregAtlas[n] > 0) {
        Occupe(true);
        compte = ListerVillesNiveau(lettres);
        Occupe(false);
    }
    const QString pays = servicesSaisie.GetTextePays ? servicesSaisie.GetTextePays() : QString();
    // The empty key makes ChercherVilleGeo select by letters, so premiereLettre has no effect on
    // this call.
    ChercherVilleGeo(lettres, true, tousPays, premiereLettre, pays, QString(), compte);
    return compte;
}

// Sends a chooser's request to the database or to the files and returns what that source reports.
int32_t ChercherVilleSource(bool tousPays, bool premiereLettre, bool sansNom, const QString& texte)
{
    if (BaseUtilisee()) {
        bool r = premiereLettre;
        QString t;
        // The database receives the text only for a search over all countries, and then always
        // with the first-letter option; otherwise it gets an empty one. The files receive the text
        // as letters in both cases.
        if (!texte.isEmpty() && tousPays) {
            r = true;
            t = texte;
        }
        return ChercherVilleBase(false, tousPays, r, sansNom, false, true, t);
    }
    return ChercherVilleFichiers(tousPays, premiereLettre, texte);
}

// Looks for the town in every place of the index, keeping names that contain the key. With
// garderListe the matches are added to the present list and nothing is shown; without it the list
// starts empty and the user chooses from the result or is told that nothing was found.
void ChercherVillesSuivantes(bool garderListe, const QString& villeDonnee)
{
    const QString ville = S0A::GetNomVilleLigne(villeDonnee.trimmed()).trimmed();
    if (ville.isEmpty()) return;
    const QString cle = Atlas::Cle(ville, true);
    if (servicesSaisie.ViderNotes) servicesSaisie.ViderNotes();
    if (BaseUtilisee()) {
        ChercherVilleSource(true, false, false, ville);
        return;
    }
    Occupe(true);
    if (!garderListe) ListeVillesChoix.clear();
    FichierEnregistrements idx(CheminIndexAtlas, Atlas::kTailleIndex);
    DonneesAtlas d;
    if (!CheminIndexAtlas.isEmpty() && idx.ouvrirLecture() && d.ouvrir()) {
        Enregistrement e(Atlas::kTailleIndex), s(Atlas::kTailleIndex);
        for (qint64 r = 1; idx.lire(r, e); ++r) {
            const Atlas::EnregIndexAtlas i = Atlas::LireIndex(e);
            if (i.fin()) break;
            const qint64 premier = Vb::EntierTronque<qint64>(i.DoublePremierEnreg / 2);
            // The next place's first record is the end of this one. If no record follows, the
            // range is empty.
            const qint64 fin =
                idx.lire(r + 1, s) ? Vb::EntierTronque<qint64>(Atlas::LireIndex(s).DoublePremierEnreg / 2) : premier;
            QString groupes, brut, affiche;
            S0A::GetNomPaysRegion(i.numero(), groupes, brut, affiche);
            int32_t compte = 0;
            // The user's file of each place is searched before its atlas records, so its lines
            // come first under the same country prefix.
            ChercherVilleGeo(QString(), true, true, false, affiche, cle, compte);
            Atlas::EnregVilleAtlas v;
            for (qint64 k = premier; k < fin && d.lire(k, v); ++k) {
                if (!Atlas::Cle(v.NomLieu, true).contains(cle)) continue;
                QString nom = v.NomLieu;
                while (nom.endsWith(u' ')) nom.chop(1);
                // Each line must use its own place's key to decode the coordinates, not the one
                // stored for the current level.
                ListeVillesChoix << PaysMajuscules(affiche) + QStringLiteral(": ") + nom.trimmed() +
                                        CoordonneesDe(v, i.CleCodage);
            }
        }
    }
    Occupe(false);
    if (garderListe) return;
    if (!ListeVillesChoix.isEmpty()) {
        DialogueAnnule = false;
        const QString choisie =
            servicesAtlas.ChoisirDansListe ? servicesAtlas.ChoisirDansListe(Texte(2077), 0) : QString();
        if (!servicesAtlas.ChoisirDansListe) DialogueAnnule = true;
        if (!DialogueAnnule && !choisie.isEmpty() && servicesAtlas.AppliquerVilleChoisie)
            servicesAtlas.AppliquerVilleChoisie(choisie);
    } else {
        if (servicesSaisie.ViderNotes) servicesSaisie.ViderNotes();
        Message(QString(Texte(4336)).replace(QStringLiteral("|1"), ville), kCouleurBleue);
    }
    if (servicesAtlas.ReinitialiserRecherche) servicesAtlas.ReinitialiserRecherche();
}

// Runs the whole search for one town: the place itself, then the places of its groups, then the
// choice among the lines found. It returns 4 without a town name, 2 without a country and 1 when
// the place has neither records, groups nor a user's file. 5 means that the database found
// nothing, or that one exact name was left in TagChoixVille. Other outcomes give 0, including a
// town not found in the files.
int16_t ChercherVille(bool exact, bool tousPays, bool reessayer, bool depuisChoix, const QString& villeDonnee,
                      bool parRegion, bool modeListe)
{
    // A cancel from an earlier search would otherwise stop the record loops at once.
    FlagAbandon = false;
    QString ville = S0A::GetNomVilleLigne(villeDonnee.trimmed()).trimmed();
    if (ville.isEmpty()) return 4;
    const int n = Niveau();
    // 2. the country
    // From the list chooser the place is read as the boxes show it, without a message: the zone
    // box when it is filled (a divided country's region, "USA NEW YORK", under the country box's
    // "USA", which names no atlas place; without the standard time that a town taken adds to it,
    // "USA NEW YORK 5hW"), else the country box.
    QString pays;
    if (depuisChoix) {
        QString t = servicesSaisie.GetTexteZone ? servicesSaisie.GetTexteZone() : QString();
        if (t.isEmpty() && servicesSaisie.GetTextePays) t = servicesSaisie.GetTextePays();
        S0A::OterSuffixeHeures(t);
        pays = S0A::NormaliserNomPays(t);
    } else {
        pays = servicesSaisie.GetPays ? servicesSaisie.GetPays() : QString();
    }
    if (pays.isEmpty()) {
        Occupe(false);
        return 2;
    }
    // 3. the city database
    if (BaseUtilisee()) {
        bool appliquer = true;
        int16_t confirmer = 0;
        QString region;
        return ChercherVilleAtlas(exact, tousPays, reessayer, depuisChoix, depuisChoix && modeListe, appliquer,
                                  confirmer, region, pays, false, ville) ? 0 : 5;
    }
    // 4. the country's atlas position
    Occupe(true);
    ListeVillesChoix.clear();
    TypeListeChoix = 0;
    QString noms;
    QString textePays = S0A::ChercherPaysRegion(pays, noms);
    textePays = S0A::NettoyerNom(textePays);
    if (noms.isEmpty() && PremierEnregAtlas[n] == 0 &&
        !QFile::exists(DossierGeo + textePays + QStringLiteral(".geo"))) {
        const QString zone = servicesAtlas.TexteZone ? servicesAtlas.TexteZone() : QString();
        Message(zone + u' ' + Texte(2220), kCouleurBleue);
        Occupe(false);
        return 1;
    }
    // 5. each name as a region
    bool trouve = false;
    QString essayes;
    // The added bar leaves an empty last piece, which the loop skips. No names at all thus still
    // gives one pass with an empty region, which searches the place itself, and "A|B" gives two
    // passes.
    const QStringList regions = (noms + u'|').split(u'|');
    for (int i = 0; i < regions.size() - 1; ++i) {
        QString region = regions[i];
        bool appliquer = true;
        int16_t confirmer = 0;
        trouve = false;
        if (region.isEmpty() || ((CodeDemarrage == 971 || CodeDemarrage == 972) && !parRegion)) {
            trouve = ChercherVilleAtlas(exact, tousPays, reessayer, depuisChoix, modeListe, appliquer, confirmer,
                                        region, textePays, true, ville);
            continue;
        }
        // When the group's name is not the country's own, the place is tried first, and its group
        // is walked only if the town is not there.
        if (!modeListe && Atlas::Cle(region) != Atlas::Cle(pays)) {
            trouve = ChercherVilleAtlas(exact, tousPays, reessayer, depuisChoix, false, appliquer, confirmer,
                                        region, textePays, true, ville);
            if (trouve) continue;
        }
        const int16_t g = IndexGroupe(region);
        // A name that forms no group gives -1 and is passed over.
        if (g >= 0 && g < GroupesPaysIndex.size()) {
            const QString& groupe = GroupesPaysIndex[g];
            const QStringList numeros = groupe.split(u' ', Qt::SkipEmptyParts);
            QString liste;
            // The bar over the level's title follows the walk through the group's places.
            const auto barre = [n](double fraction) { AtlasAide::Barre(n, fraction); };
            barre(0.0);
            qsizetype position = 0;
            for (const QString& num : numeros) {
                if (trouve || FlagAbandon) break;
                // The search goes on behind the previous number: in "12 2 " the second number is
                // found at position 3, not inside the 12.
                position = groupe.indexOf(num, position);
                barre(double(position + 1) / double(std::max<qsizetype>(1, groupe.size())));
                position += num.size();
                // The groups count index records from zero, and ChercherPaysRegion takes a text of
                // digits as a record number from one.
                QString numero = QString::number(num.toInt() + 1);
                QString nomsRegion;
                // This replaces the level's range and key by those of the group's place, which
                // ChercherVilleAtlas then reads.
                const QString trouvePays = S0A::ChercherPaysRegion(numero, nomsRegion);
                bool appliquerGroupe = modeListe;
                // Here the town lies in another place than the one asked for, so an atlas match
                // outside list mode has to be confirmed by the user before it is applied.
                int16_t confirmerGroupe = -1;
                trouve = ChercherVilleAtlas(exact, tousPays, reessayer, depuisChoix, modeListe, appliquerGroupe,
                                            confirmerGroupe, region, trouvePays, true, ville);
                QString sansRegion = trouvePays;
                if (!nomsRegion.isEmpty() && sansRegion.startsWith(nomsRegion))
                    sansRegion = sansRegion.mid(nomsRegion.size());
                liste += u' ' + sansRegion.trimmed();
            }
            barre(-1.0);
            // Names the group and the places walked through, for the message that reports a town
            // not found.
            essayes = region + u' ' + liste;
        }
    }
    if (essayes.isEmpty()) essayes = textePays;
    Occupe(false);
    // 6. what the list holds
    if (depuisChoix) return 0;
    const int lignes = static_cast<int>(ListeVillesChoix.size());
    if (lignes == 0) {
        if (modeListe && servicesSaisie.ViderNotes) servicesSaisie.ViderNotes();
        if (!trouve) {
            Message(QString(Texte(4336)).replace(QStringLiteral("|1"), ville) + u' ' +
                        QString(Texte(5050)).replace(QStringLiteral("|1"), essayes.trimmed()),
                    kCouleurBleue);
        }
    } else if (lignes > 1 || (modeListe && !RechercheDepuisOK)) {
        int16_t resultat = 0;
        // For these two start codes a single line whose name equals the town's is handed over
        // through TagChoixVille, without opening the chooser.
        if (CodeDemarrage == 971 || CodeDemarrage == 972) {
            int egaux = 0, position = -1;
            for (int i = 0; i < lignes; ++i) {
                QString partie;
                QString nom = NettoyerNomVille(ListeVillesChoix[i], partie);
                const int db = nom.indexOf(QStringLiteral("  "));
                // The name has to be freed of its padding or coordinates before the keys can be
                // equal.
                nom = db >= 0 ? nom.left(db) : S0A::GetNomVilleLigne(nom);
                if (Atlas::Cle(nom) == Atlas::Cle(ville)) {
                    ++egaux;
                    position = i;
                }
            }
            // With two or more equal names the right one is unknown, so the user still has to
            // choose.
            if (egaux == 1) {
                TagChoixVille = ListeVillesChoix[position];
                resultat = 5;
            }
        }
        if (resultat == 0) {
            DialogueAnnule = false;
            const QString choisie =
                servicesAtlas.ChoisirDansListe ? servicesAtlas.ChoisirDansListe(Texte(2077), 0) : QString();
            if (!servicesAtlas.ChoisirDansListe) DialogueAnnule = true;
            if (!DialogueAnnule && !choisie.isEmpty() && servicesAtlas.AppliquerVilleChoisie)
                servicesAtlas.AppliquerVilleChoisie(choisie);
        }
        if (servicesAtlas.ReinitialiserRecherche) servicesAtlas.ReinitialiserRecherche();
        return resultat;
    }
    if (servicesAtlas.ReinitialiserRecherche) servicesAtlas.ReinitialiserRecherche();
    return 0;
}

}  // namespace Geo

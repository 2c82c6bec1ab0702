/*
 * Converts rulership option strings into list-box columns and back again. Ouvrir copies the
 * strings, the method and the preset slots into a record, and Lire decodes each two-character
 * entry into a column choice. A preset works on the options themselves through I8, after which the
 * record is read again from them. Accepter encodes the choices over the strings and stores the
 * slots that differ. Lire and Accepter both locate an entry through Position, so the layout of the
 * strings is settled there alone.
 */
#include "dialoguesoptions/Maitrises.h"

#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "techniques/Forces.h"
#include "techniques/ReglesTraditionnelles.h"

namespace Maitrises {

namespace {

size_t SlotChaine(int genre, int colonne)
{
    // The column counts only for the domiciles, which keep first and second rulers in two strings;
    // the other kinds hold all their columns in one.
    switch (genre) {
    case 1: return 24;
    case 2: return 23;
    case 4: return 29;
    default: return colonne == 0 ? 27 : 28;
    }
}

// The string and the entry of list box (ligne, colonne).
void Position(const Table& t, int ligne, int colonne, int& chaine, int& entree)
{
    // Domiciles take the string from the column and the entry from the row. The others are stored
    // row by row: for the decans, row 2 of column 1 is entry 2 * 3 + 1 = 7, characters 14 and 15.
    if (t.genre == 3) {
        chaine = colonne;
        entree = ligne;
    } else {
        chaine = 0;
        entree = ligne * t.colonnes + colonne;
    }
}

void Lire(Table& t)
{
    // The choices run column by column, unlike the strings: that same decan sits at 2 + 1 * 12 =
    // 14. A string that is too short yields empty text, which decodes as no ruler.
    t.choix.assign(size_t(t.lignes * t.colonnes), 0);
    for (int c = 0; c < t.colonnes; ++c)
        for (int l = 0; l < t.lignes; ++l) {
            int chaine = 0, entree = 0;
            Position(t, l, c, chaine, entree);
            t.choix[size_t(l + c * t.lignes)] = ColonneDeTexte(t.chaines[size_t(chaine)].mid(2 * entree, 2));
        }
}

}  // namespace

int TailleListe()
{
    return ZodiaqueEsoterique() || CodeDemarrage == 92 ? 19 : 17;
}

QString LegendeListe(int i)
{
    if (i == 0) return QStringLiteral("---");
    const int16_t p = FORCES::PointDeColonneForce(int16_t(i));
    return p >= 0 && p <= 46 ? GestionOptions::NomPoint(p) : QString();
}

int16_t ColonneDeTexte(const QString& deux)
{
    bool ok = false;
    const int v = deux.trimmed().toInt(&ok);
    if (!ok || v <= 0) return 0;   // "00", "..", blanks: no ruler
    const int16_t colonne = FORCES::IndexPointForce(int16_t(v - 1));
    // The stored code is the point plus one, hence v - 1 above. The limit follows TailleListe, so
    // column 18 is accepted with 19 entries and gives -1 with 17; Accepter relies on that -1 to
    // leave the entry alone.
    return colonne >= 0 && colonne < TailleListe() ? colonne : int16_t(-1);
}

QString TexteDeColonne(int16_t colonne)
{
    // No ruler, or a column without a point, becomes -1 and is written "00"; point 4 is written
    // "05".
    const int16_t p = colonne <= 0 ? int16_t(-1) : FORCES::PointDeColonneForce(colonne);
    return QStringLiteral("%1").arg(std::max(0, p + 1), 2, 10, QLatin1Char('0'));
}

int32_t TexteTitre(int genre)
{
    switch (genre) {
    case 1: return 3285;
    case 2: return 3281;
    case 4: return 1970;
    default: return 3328;
    }
}

std::vector<int32_t> TextesColonnes(int genre)
{
    switch (genre) {
    case 1: return {3286, 3287, 3288};
    case 2: return {3282, 3283, 3284};
    case 4: return {1508};
    default: return {2377, 2375};
    }
}

int NombrePresets(int genre) { return genre == 1 ? 2 : genre == 4 ? 1 : 4; }

QString LegendeMenu(int genre, int e)
{
    static const int32_t kTextes[5][4] = {
        {0}, {3290, 3291}, {3293, 3294, 3295, 3296}, {0, 3303, 2379, 2380}, {2379, 4282}};
    // This caption has no text number, so it must be returned before the zero in the table is
    // taken as an empty caption.
    if (genre == 3 && e == 0) return QStringLiteral("Mulatrikona");
    if (genre < 1 || genre > 4 || e < 0 || e > 3 || !kTextes[genre][e]) return {};
    return Ressources::Texte(kTextes[genre][e]);
}

Table Ouvrir(int genre)
{
    Table t;
    t.genre = genre >= 1 && genre <= 4 ? genre : 3;
    t.lignes = t.genre == 2 ? 4 : 12;
    t.colonnes = int(TextesColonnes(t.genre).size());
    t.chaines[0] = OptStr[SlotChaine(t.genre, 0)];
    if (t.genre == 3) t.chaines[1] = OptStr[SlotChaine(3, 1)];
    // A stored method outside the known values is read as 0, and Accepter then stores that 0.
    if (t.genre == 3) t.methode = OptInt[149] == 0 || OptInt[149] == 1 ? OptInt[149] : int16_t(0);
    if (t.genre == 2) t.methode = OptInt[112] >= 0 && OptInt[112] <= 2 ? OptInt[112] : int16_t(0);
    t.memoPresets = {OptInt[109], OptInt[110], OptInt[111], OptInt[148]};
    Lire(t);
    return t;
}

void Preset(Table& t, int e)
{
    // The argument handed to I8 is not always the entry's rank: domiciles start at -2, and the
    // second exaltation entry passes 2.
    static const int16_t kArguments[5][4] = {{0}, {0, 1}, {0, 1, 2, 3}, {-2, -1, 0, 1}, {0, 2}};
    if (t.genre < 1 || t.genre > 4 || e < 0 || e >= 4) return;
    const int16_t a = kArguments[t.genre][e];
    switch (t.genre) {
    case 1: I8::ChoisirDecans(a); break;
    case 2: I8::ChoisirTriplicites(a); break;
    case 3: I8::ChoisirMaitrises(a); break;
    default: I8::ChoisirExaltations(a); break;
    }
    // The lists show the new table; the method buttons keep what the user chose, which OK writes.
    t.chaines[0] = OptStr[SlotChaine(t.genre, 0)];
    if (t.genre == 3) t.chaines[1] = OptStr[SlotChaine(3, 1)];
    // Read again after the preset; otherwise Accepter would put the earlier values back over those
    // the preset left.
    t.memoPresets = {OptInt[109], OptInt[110], OptInt[111], OptInt[148]};
    Lire(t);
}

int Accepter(const Table& t)
{
    std::array<QString, 2> chaines = t.chaines;
    for (int c = 0; c < t.colonnes; ++c)
        for (int l = 0; l < t.lignes; ++l) {
            const int16_t choix = t.choix[size_t(l + c * t.lignes)];
            if (choix < 0) continue;   // a code the lists cannot show stays as stored
            int chaine = 0, entree = 0;
            Position(t, l, c, chaine, entree);
            QString& s = chaines[size_t(chaine)];
            // An entry past the end of the string needs room first: entry 5 fills characters 10
            // and 11, so a string of 4 characters is padded with zeros to 12.
            if (s.size() < 2 * entree + 2) s = s.leftJustified(2 * entree + 2, u'0');
            s.replace(2 * entree, 2, TexteDeColonne(choix));
        }
    // Slots are counted, not entries. Since " 5" is rewritten as "05", a record nobody edited can
    // still count a changed string.
    int n = 0;
    const auto ecrireStr = [&n](size_t slot, const QString& v) {
        if (OptStr[slot] != v) {
            OptStr[slot] = v;
            ++n;
        }
    };
    const auto ecrireInt = [&n](size_t slot, int16_t v) {
        if (OptInt[slot] != v) {
            OptInt[slot] = v;
            ++n;
        }
    };
    ecrireStr(SlotChaine(t.genre, 0), chaines[0]);
    if (t.genre == 3) ecrireStr(SlotChaine(3, 1), chaines[1]);
    if (t.genre == 3) ecrireInt(149, t.methode);
    if (t.genre == 2) ecrireInt(112, t.methode);
    ecrireInt(109, t.memoPresets[0]);
    ecrireInt(110, t.memoPresets[1]);
    ecrireInt(111, t.memoPresets[2]);
    ecrireInt(148, t.memoPresets[3]);
    return n;
}

}  // namespace Maitrises

/*
 * Keeps the definitions of the extra points held in slots 24 to 46 and converts them to and from
 * comma-separated lines. Loading first fills empty slots with their default point, then passes
 * file lines through TraiterLignePoint, which remembers the text in OptPointsDef and lets
 * LirePointListe update the record and the shared name tables. ConstruireLignePoint goes the other
 * way, from a record to a line. The remaining functions mostly classify a slot, search for a code
 * or find a free slot from these records and the digits in OptStr. The last part finds the place
 * attached to a local point.
 */
#include "drawing/PointsSupplementaires.h"

#include "atlas/ListeLieux.h"

#include "astro/PointsConfigurables.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "drawing/EtatDessin.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"

#include <QFile>
#include <QFileInfo>

namespace GestionListeCarte {

namespace {

struct Categorie {
    const char* code;
    int16_t valeur;
};
// Codes and values are both unique here, so the table can be searched either way. Category 4 is
// left out on purpose: it is read from the text "4" but written as MPT, so it comes back from a
// written line as -7.
constexpr Categorie kCategories[] = {
    {"PLA", -12}, {"AUT", -17}, {"AST", -5},  {"MPT", -7},  {"PAR", -1},  {"UFG", -21}, {"ETO", 1},
    {"EXT", -19}, {"ECH", -18}, {"PTS", -2},  {"GRM", -22}, {"PER", -25}, {"NOD", -24}, {"ANT", -27},
    {"CTA", -26},
};

PointSupplementaire* RecordDe(int slot)
{
    if (slot < 24 || slot > 46) return nullptr;
    return &TablePointsSupplementaires[size_t(slot - 24)];
}

// Short lines are normal, so a field past the end reads as empty instead of failing.
QString Champ(const QStringList& j, int i) { return i < j.size() ? j[i] : QString(); }
// A number field: the decimal number at its start (0 when none), rounded half to even.
int16_t Nombre(const QStringList& j, int i) { return Vb::CInt(Vb::Val(Champ(j, i))); }

// The name tables start at point -13, hence the shift: slot 24 is at index 37. The result is a
// reference, so assigning to it changes the shared table.
QString& NomTable(int s) { return NomsPoints[size_t(13 + s)]; }
QString& AbrevTable(int s) { return AbrevsPoints[size_t(13 + s)]; }

// Codes above 55 for which an AUT line still asks GestionOptions for texts.
bool CodeAvecTextes(int c)
{
    return (c >= 57 && c <= 99) || c == 102 || c == 103 || (c >= 119 && c <= 121) || (c >= 159 && c <= 165)
           || (c >= 167 && c <= 175) || (c >= 184 && c <= 190);
}

// The selection string holds one digit per slot, so '2' gives 2. A bad selection or a slot beyond
// the string gives 0, the same as an unselected slot; a character that isn't a digit gives a value
// outside 0..9, such as -16 for a space.
int16_t CaractereSelection(int16_t selection, int16_t slot)
{
    if (selection < 0 || selection > MaxOptStr) return 0;
    const QString& s = OptStr[size_t(selection)];
    return slot >= 0 && slot < s.size() ? int16_t(s[slot].unicode() - u'0') : 0;
}

}  // namespace

// An unknown code gives -13, which LirePointListe handles in its default branch like PLA.
int16_t IndexDeCategoriePoint(const QString& code)
{
    const QString c = code.trimmed().toUpper();
    for (const Categorie& k : kCategories)
        if (c == QLatin1String(k.code)) return k.valeur;
    if (c == QLatin1String("4")) return 4;
    return -13;
}

QString CodeCategoriePoint(int16_t categorie)
{
    if (categorie == 4) return QStringLiteral("MPT");
    for (const Categorie& k : kCategories)
        if (k.valeur == categorie) return QString::fromLatin1(k.code);
    return QStringLiteral("PLA");
}

// An installed service replaces the whole parse. Without it, "EX3" gives 125 and "42" gives 42,
// while "EX", "EX12", "1000" or other text gives -1, which callers treat as unresolved.
int16_t IndexDePoint(const QString& code)
{
    if (ServicesDuDessin.IndexDePoint) return ServicesDuDessin.IndexDePoint(code);
    const QString t = code.trimmed();
    if (t.startsWith(QLatin1String("EX"), Qt::CaseInsensitive)) {
        bool ok = false;
        const int n = t.mid(2).toInt(&ok);
        return ok && n >= 0 && n <= 9 ? int16_t(122 + n) : int16_t(-1);
    }
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok && n >= 0 && n <= 999 ? int16_t(n) : int16_t(-1);
}

QString CodeDePoint(int16_t point)
{
    // The point lines name their points by number (and "EX0".."EX9" for the outside points), so
    // that a file reads the same whatever the text language; IndexDePoint also reads script codes.
    if (point >= 122 && point <= 131) return QStringLiteral("EX%1").arg(point - 122);
    return QString::number(point);
}

// Both 0 and -1 count as no code, so a record that was never filled passes as well as one reset to
// -1.
bool EstVide(const PointSupplementaire& r)
{
    return !r.Defini && (r.Code == 0 || r.Code == -1) && (r.Code2 == 0 || r.Code2 == -1);
}

void ChargerListePoints(const QString& chemin)
{
    // Defaults go in before the file is read, so a missing or unreadable file still leaves each
    // slot defined. Slots that already hold something are kept.
    for (int16_t s = 24; s <= 46; ++s)
        if (EstVide(*RecordDe(s))) AjouterPointCode(s);
    if (chemin.isEmpty()) return;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    while (!f.atEnd()) {
        // The line ending must go: TraiterLignePoint compares the whole line with the remembered
        // one, and the mark is the last field, compared exactly with "%1".
        QString ligne = QString::fromLatin1(f.readLine());
        while (ligne.endsWith(u'\n') || ligne.endsWith(u'\r')) ligne.chop(1);
        TraiterLignePoint(ligne, false);
    }
}

// Slots 0 to 23 have no record, so only their line is remembered. Unless forced, a line identical
// to the remembered one is skipped, which avoids parsing unchanged definitions again.
void TraiterLignePoint(const QString& ligne, bool forcer)
{
    const QStringList jetons = ligne.split(u',');
    const int16_t slot = IndexDePoint(Champ(jetons, 1));
    if (slot < 0 || slot > 46) return;
    if (!forcer && ligne == OptPointsDef[size_t(slot)]) return;
    OptPointsDef[size_t(slot)] = ligne;
    if (slot >= 24) LirePointListe(jetons);
}

// Field 0 is the category and field 1 the slot; the meaning of the rest depends on the category.
// The record is written only once a code is found, with -1 standing for none, so a false result
// leaves it untouched.
bool LirePointListe(const QStringList& j)
{
    const int16_t t = IndexDeCategoriePoint(Champ(j, 0));
    const int16_t s = IndexDePoint(Champ(j, 1));
    if (s < 24 || s > 46) return false;
    if (t == -2) return false;   // PTS: nothing is stored
    PointSupplementaire& r = *RecordDe(s);
    // The name tables change only when the line resolves.
    const QString nomAvant = NomTable(s), abrevAvant = AbrevTable(s);
    int16_t type = t, code = -1, code2 = -1;
    // The mark follows the category's own fields, so its position moves: field 3 for PLA, 4 for
    // AUT, 5 for ETO, 6 for MPT.
    int champMarque = 3;
    switch (t) {
    case -1: case -21: case 1:
        code = Nombre(j, 2);
        AbrevTable(s) = Champ(j, 3);
        NomTable(s) = Champ(j, 4);
        champMarque = 5;
        break;
    // Both halves must resolve; a missing second one clears the first so that the common test
    // below rejects the line. The names in fields 4 and 5 are ignored and rebuilt from the halves
    // as "A/B", using the name tables as they stand now, so a half that is itself a slot should be
    // loaded earlier.
    case -7: case 4: {
        code = IndexDePoint(Champ(j, 2));
        code2 = IndexDePoint(Champ(j, 3));
        auto abrev = [](int p) { return p >= -13 && p <= 55 ? AbrevsPoints[size_t(13 + p)] : QString(); };
        auto nom = [](int p) { return p >= -13 && p <= 55 ? NomsPoints[size_t(13 + p)] : QString(); };
        if (code2 == -1) code = -1;
        AbrevTable(s) = abrev(code).trimmed() + QStringLiteral("/") + abrev(code2).trimmed();
        NomTable(s) = nom(code).trimmed() + QStringLiteral("/") + nom(code2).trimmed();
        champMarque = 6;
        break;
    }
    case -19: {
        type = -19;
        code = Nombre(j, 3);
        NomTable(s) = GestionOptions::NomPointExterne(code, 1) + QStringLiteral(" ") + Champ(j, 4);
        AbrevTable(s) = Champ(j, 4).trimmed().isEmpty() ? GestionOptions::NomPointExterne(code, 2) : Champ(j, 4);
        champMarque = 6;
        break;
    }
    case -18:
        code = IndexDePoint(Champ(j, 2));
        if (code >= 0) {
            AbrevTable(s) = GestionOptions::AbrevPointEcho(code);
            NomTable(s) = GestionOptions::NomPointEcho(code);
        }
        champMarque = 3;
        break;
    case -17:
        code = IndexDePoint(Champ(j, 2));
        NumeroTexteNom = 0;
        if ((code >= 0 && code <= 55) || CodeAvecTextes(code)) GestionOptions::TextesNomPoint(code, s);
        // The line's own abbreviation takes precedence over the standard text, so this must follow
        // TextesNomPoint. An empty field, as in the short line built by AjouterPointFictif, keeps
        // the table's text.
        if (!Champ(j, 3).isEmpty()) AbrevTable(s) = Champ(j, 3);
        champMarque = 4;
        break;
    case -5: {
        // The line counts asteroids from 1 and the record from 0: 5 is stored as 4. A field that
        // is 0 or empty gives -1, handled below.
        code = int16_t(Nombre(j, 2) - 1);
        AbrevTable(s) = Champ(j, 3);
        if (code >= 0 && code <= 120)
            NomTable(s) = NomsAsteroides[size_t(code)].isEmpty() ? Champ(j, 4) : NomsAsteroides[size_t(code)];
        if (code == -1) {   // no asteroid: the slot's default point
            type = -12;
            // Replacing -1 with the slot number also keeps the line from being rejected by the
            // test after the switch.
            code = s;
            GestionOptions::TextesNomPoint(s, s);
        }
        champMarque = 5;
        break;
    }
    // Field 2 is not read: the point always takes its slot number as code, so "PLA,30,7" still
    // gives code 30.
    default:
        code = s;
        GestionOptions::TextesNomPoint(s, s);
        champMarque = 3;
        break;
    }
    // The branches write straight into the shared tables, so an unresolved line has to put the
    // former names back.
    if (code == -1) {
        NomTable(s) = nomAvant;
        AbrevTable(s) = abrevAvant;
        return false;
    }
    r.Type = type;
    r.Code = code;
    // Only the record's copies are shortened, to 15 and 40 characters; the tables keep the full
    // text.
    r.NomCourt = AbrevTable(s).left(15);
    r.NomLong = NomTable(s).left(40);
    r.Code2 = (t == -7 || t == 4) ? code2 : int16_t(-1);
    r.Defini = true;
    // Only an exact "%1" marks the point; "%0", "0" and a missing field all leave it unmarked.
    r.Ecrit = Champ(j, champMarque) == QLatin1String("%1");
    return true;
}

// Category -13 with a slot in 24..46 means "write what the record holds"; otherwise the caller's
// fields are used as given. The argument is taken by value because it is filled in here. An
// unmarked default point in slot 30 gives "PLA,30,30,%0".
QString ConstruireLignePoint(LignePoint r)
{
    if (r.categorie == -13 && r.slot >= 24 && r.slot <= 46) {
        const PointSupplementaire& e = *RecordDe(r.slot);
        r.categorie = e.Type;
        r.abreviation = e.NomCourt.trimmed();
        r.nom = e.NomLong.trimmed();
        r.code = e.Code;
        r.code2 = e.Code2;
        r.marque = e.Ecrit;
    }
    QString milieu;
    switch (r.categorie) {
    case 1: case -21: case -5: case -1:
        milieu = QString::number(r.code) + u',' + r.abreviation + u',' + r.nom;
        break;
    case 4: case -7:
        milieu = CodeDePoint(r.code) + u',' + CodeDePoint(r.code2) + u',' + r.abreviation + u',' + r.nom;
        break;
    case -19:
        milieu = CodeDePoint(r.code) + u',' + QString::number(r.code - 122) + u',' + r.abreviation + u',' + r.nom;
        break;
    case -18: milieu = CodeDePoint(r.code); break;
    case -17: milieu = CodeDePoint(r.code) + u',' + r.abreviation; break;
    default: milieu = CodeDePoint(r.code); break;   // -13, -12: the point's own code
    }
    return CodeCategoriePoint(r.categorie) + u',' + CodeDePoint(r.slot) + u',' + milieu + u','
           + (r.marque ? QStringLiteral("%1") : QStringLiteral("%0"));
}

// Forced, because the record must be rebuilt even when the remembered line is already the same.
// Slot 30 gives "PLA,30,30,0".
void AjouterPointCode(int16_t slot)
{
    const QString c = CodeDePoint(slot);
    TraiterLignePoint(QStringLiteral("PLA,") + c + u',' + c + QStringLiteral(",0"), true);
}

// The slot is reset even when the selection is invalid. The selection string is changed in place
// and never lengthened.
void ReinitialiserPoint(int16_t selection, int16_t slot, QChar caractere)
{
    AjouterPointCode(slot);
    if (selection < 0 || selection > MaxOptStr) return;
    QString& s = OptStr[size_t(selection)];
    if (slot >= 0 && slot < s.size()) s[slot] = caractere;
}

// Writes the record directly, so unlike AjouterPointCode it leaves OptPointsDef and the mark as
// they were.
void InitPointParDefaut(int16_t slot)
{
    PointSupplementaire* r = RecordDe(slot);
    if (!r) return;
    GestionOptions::TextesNomPoint(slot, slot);
    r->Type = -12;
    r->NomCourt = AbrevTable(slot).left(15);
    r->NomLong = NomTable(slot).left(40);
    r->Code = slot;
    r->Code2 = -1;
    r->Code3 = -1;
    r->Defini = true;
}

// Reuses a slot that already holds this code before taking a new one. The wanted slot is used only
// if free, otherwise the lowest free slot, and -1 means none is left. The selection digits are not
// changed here, so the slot still counts as free until the caller sets one.
int16_t AjouterPointFictif(int16_t code, int16_t slotSouhaite)
{
    int16_t s = ChercherPoint(-17, code, 10, 1);
    if (s < 0) s = ChercherPoint(-17, code, 10, 0);
    if (s >= 0) return s;
    int16_t cible = slotSouhaite >= 24 && EstSlotLibre(slotSouhaite) ? slotSouhaite : PremierSlotLibre();
    if (cible > 46) return cible;
    if (cible < 0) return -1;
    TraiterLignePoint(QStringLiteral("AUT,") + CodeDePoint(cible) + u',' + CodeDePoint(code), true);
    return cible;
}

// The code is compared in the numbering of GetCodeReelPoint, so an asteroid is sought as its
// record code plus 132. Filter 1 accepts digits 1 and 2, filter 2 only 2, other values 0 to 2. The
// first matching slot settles the answer: if its digit is refused, the search stops with -1.
int16_t ChercherPoint(int16_t type, int16_t code, int16_t selection, int16_t filtre)
{
    for (int16_t s = 24; s <= 46; ++s) {
        const PointSupplementaire& r = *RecordDe(s);
        if (r.Type != type || GetCodeReelPoint(s) != code) continue;
        const int16_t d = CaractereSelection(selection, s);
        const bool accepte = filtre == 1 ? (d == 1 || d == 2) : (filtre == 2 ? d == 2 : (d >= 0 && d <= 2));
        return accepte ? s : int16_t(-1);
    }
    return -1;
}

// Codes up to 22 are their own slot. Beyond that only AUT and default records are compared, since
// other types number their codes differently.
int16_t SlotDeCode(int16_t code)
{
    if (code <= 22) return code;
    for (int16_t s = 24; s <= 46; ++s) {
        const PointSupplementaire& r = *RecordDe(s);
        if ((r.Type == -17 || r.Type == -12) && r.Code == code) return s;
    }
    return -1;
}

// Asteroids are shifted by 132 to keep them apart from ordinary point codes: number 5 in a line is
// stored as 4 and becomes 136. A point outside 24..46 is returned unchanged.
int16_t GetCodeReelPoint(int16_t point)
{
    const PointSupplementaire* r = RecordDe(point);
    if (!r) return point;
    return r->Type == -5 ? int16_t(r->Code + 132) : r->Code;
}

bool EstEtoileFixe(int16_t slot) { const auto* r = RecordDe(slot); return r && r->Type == 1; }
bool EstPointPart(int16_t slot) { const auto* r = RecordDe(slot); return r && r->Type == -1; }

// A value in 24..46 is taken as a slot, so its record decides first; only a default point goes on
// to the tests on the number itself. Without services the classic set, 26 to 28, applies.
bool EstPointSecondaire(int16_t code)
{
    if ((code >= 132 && code <= 154) || (code >= 220 && code <= 900)) return true;
    if (const PointSupplementaire* r = RecordDe(code)) {
        if (r->Type == -5) return true;
        if (r->Type != -12) return false;
    }
    if (code == 10 || code == 11) return true;
    const bool classique =
        ServicesDuDessin.EstJeuAsteroidesClassique ? ServicesDuDessin.EstJeuAsteroidesClassique() : true;
    if (classique) return code >= 26 && code <= 28;
    return ServicesDuDessin.EstAsteroidePrincipal ? ServicesDuDessin.EstAsteroidePrincipal(code)
                                                  : (code >= 26 && code <= 29);
}

bool EstPlaneteHypothetique(int16_t slot)
{
    const auto* r = RecordDe(slot);
    if (!r) return false;
    return (r->Type == -17 && r->Code >= 71 && r->Code <= 78) || (r->Type == -12 && slot >= 39 && slot <= 46);
}

// Slots 32 and 33 also count as default when they hold codes 65 and 62 respectively, whatever
// their type.
bool EstPointParDefaut(int16_t slot)
{
    const auto* r = RecordDe(slot);
    if (!r) return false;
    return r->Type == -12 || (slot == 32 && GetCodeReelPoint(slot) == 65) ||
           (slot == 33 && GetCodeReelPoint(slot) == 62);
}

// The flag only adds codes 96 and 97. A slot is judged by the code it holds, so slot 30 defined as
// AUT with code 94 qualifies.
bool EstPointSpecial(bool avecGeodesiques, int16_t point)
{
    if (point < 19) return false;
    const int16_t c = GetCodeReelPoint(point);
    return (c >= 160 && c <= 165) || (c >= 94 && c <= (avecGeodesiques ? 97 : 95));
}

bool EstPointLune(int16_t slot)
{
    const auto* r = RecordDe(slot);
    if (!r) return false;
    if (slot == 24 || slot == 25) return r->Type == -12;
    return r->Type == -19;
}

// Slots 37 and 38 count as midpoints even while they hold their default point.
bool EstPointMiPoint(int16_t slot)
{
    const auto* r = RecordDe(slot);
    if (!r) return false;
    return r->Type == 4 || r->Type == -7 || ((slot == 37 || slot == 38) && r->Type == -12);
}

bool EstTypeSimple(const PointSupplementaire& r)
{
    switch (r.Type) {
    case -21: case -19: case -17: case -12: case -5: case 1: case -1: return true;
    default: return false;
    }
}

// The stored mark counts only for the types in EstTypeSimple, so a marked midpoint or echo does
// not qualify through it. The second test ignores the mark altogether.
bool EstPointMarque(int16_t slot)
{
    const auto* r = RecordDe(slot);
    if (!r) return false;
    if (r->Ecrit && EstTypeSimple(*r)) return true;
    return CodeDemarrage == 287 && r->Type == -17 && !AvecFonteSymboles;
}

// Free means that none of the three selections has digit 1 or 2 for the slot. The record is not
// consulted, so a free slot may still hold a definition that a new point will replace. There is no
// lower bound, so callers must check for 24 themselves.
bool EstSlotLibre(int16_t slot)
{
    if (slot > 46) return false;
    for (int16_t sel : {10, 11, 20}) {
        const int16_t d = CaractereSelection(sel, slot);
        if (d == 1 || d == 2) return false;
    }
    return true;
}

int16_t PremierSlotLibre()
{
    for (int16_t s = 24; s <= 46; ++s)
        if (EstSlotLibre(s)) return s;
    return -1;
}

QString GetNomPoint(int16_t slot)
{
    const auto* r = RecordDe(slot);
    if (!r) return {};
    const int16_t c = GetCodeReelPoint(slot);
    if (c >= 160 && c <= 165) return GestionOptions::NomPointLocal(c, 1);
    return r->NomLong.trimmed();
}

// The user's own list takes precedence over the one beside the program. The folder variables are
// joined directly, so they must end with a separator.
QString CheminFichierLieux()
{
    const QString utilisateur = DossierDocuments + QStringLiteral("Velmor_Geo/World.geo");
    if (QFileInfo(utilisateur).isFile()) return utilisateur;
    return DossierProgramme + QStringLiteral("World.geo");
}

// The number selects the source: 1 and 2 are chart slots, 30 to 39 lines from OptionsVoisins, and
// 40 upwards lines of the places file, 40 being the first. Other numbers, or a line past the end,
// give an empty place.
LieuPoint LireLieu(int16_t n)
{
    LieuPoint l;
    if (n == 1 || n == 2) {
        const size_t s = n == 1 ? 1 : 3;
        // The arrays are not indexed by n: place 2 is at index 3.
        l.pays = PaysSlot[s].left(30);
        l.region = ZoneSlot[s].left(30);
        l.ville = VilleSlot[s].left(30);
        l.latitude = LatitudeLieuSlot[s];
        l.longitude = LongitudeLieuSlot[s];
        l.atlas = LieuAtlasSlot[s] != 0;
    } else if (n >= 30 && n <= 39) {
        const QString ligne = OptionsVoisins::Fichiers(n);
        // A failed read may have filled part of the place, so it is cleared.
        if (servicesLieux.LireLigneCarte && !servicesLieux.LireLigneCarte(ligne, l)) l = LieuPoint{};
        l.ville = l.ville.left(30);
    } else if (n >= 40) {
        const QStringList lignes = Geo::LireLignesLieux(CheminFichierLieux());
        if (n - 40 < lignes.size()) {
            Geo::LieuListe lieu;
            if (!Geo::DecouperLigneLieux(lignes[n - 40], lieu) || !lieu.coordonnees) return LieuPoint{};
            l.ville = lieu.nom.left(30);
            l.longitude = float(lieu.longitude);
            l.latitude = float(lieu.latitude);
            l.region.clear();
            l.atlas = false;
            if (OptInt[99] > 8999 && servicesLieux.NomPays) l.pays = servicesLieux.NomPays(OptInt[99]).left(30);
        }
    }
    return l;
}

LieuPoint GetLieuPoint(int16_t code)
{
    int i = 0;
    if (code == 162 || code == 163) i = 1;
    else if (code == 164 || code == 165) i = 2;
    else if (code == 96 || code == 97) i = 3;
    // Entries above 100 carry the place number plus 100: 141 asks LireLieu for 41, the second line
    // of the places file. Codes without a row of their own share entry 0.
    const int16_t entree = LieuxPointsLocaux[size_t(i)];
    if (entree <= 100) return {};
    return LireLieu(int16_t(entree - 100));
}

QString GetNomFamilleAsteroide(int16_t famille)
{
    int32_t n = 0;
    switch (famille) {
    case 89: n = 5448; break;
    case 90: n = 5436; break;
    case 91: n = 5438; break;
    case 93: n = 5447; break;
    case 94: case 214: n = 5446; break;
    case 95: n = 5445; break;
    case 96: case 209: n = 5444; break;
    case 97: n = 5443; break;
    case 98: n = 5442; break;
    case 99: case 207: n = 5441; break;
    case 100: n = 5440; break;
    case 101: case 208: n = 5439; break;
    case 210: n = 5459; break;
    default: break;
    }
    // The text number is published as a side effect, and is reset to 0 for an unknown family so
    // that no earlier number lingers.
    NumeroTexteNom = n;
    return n ? Ressources::Texte(n) : QString();
}

}  // namespace GestionListeCarte

/*
 * Builds the list of countries with summer-time data and finds a country in it by name, number or
 * foreign name. ConstruireListePaysEte must run first: it fills parallel global arrays in which
 * one index gives the name, the number and the index record of an entry. ChercherPaysEte reduces
 * the text asked for and the stored names to the same key, then writes a position counted from 1
 * for the current entry level. The names in other languages are made on demand and kept until the
 * list is rebuilt. The last part shows the numbered notes attached to a summer-time record.
 */
#include "atlas/PaysEte.h"

#include "atlas/EtatSaisie.h"
#include "atlas/FormatEte.h"
#include "atlas/ServicesSaisie.h"
#include "atlas/ZvTemps.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/EntierSur.h"
#include "core/Enregistrement.h"
#include "core/LangueDocument.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The common form for comparing names: both sides of a comparison have to pass through it, since
// some stored names keep their accents or small letters.
QString Majuscules(const QString& t) { return MiseEnForme::SansAccents(0, t).toUpper(); }

// The display name (country and region joined by a blank, in capitals) of a country or region
// number in language `langue`, empty when that language names none.
QString NomAffichageLangue(int16_t langue, int32_t numero)
{
    QString brut;
    // The departments take their name from the text of France and their number: 9305 gives "France
    // #05", which ends as "FRANCE 05". 9320 and 9396 stand for 2A and 2B.
    if (numero >= 9301 && numero <= 9399) {
        const QString france = Ressources::TexteDeLangue(langue, 9076);
        if (france.isEmpty()) return {};
        brut = france + QStringLiteral(" #") + QStringLiteral("%1").arg(numero - 9300, 2, 10, QChar(u'0'));
        if (numero == 9320) brut = france + QStringLiteral(" #2A");
        if (numero == 9396) brut = france + QStringLiteral(" #2B");
    } else {
        brut = Ressources::TexteDeLangue(langue, numero);
    }
    if (brut.isEmpty() || brut == QLatin1String("!")) return {};
    brut.replace(QStringLiteral("__"), QStringLiteral("  "));
    // The "#" parts the country from its region; each side is trimmed and one blank joins them.
    const qsizetype diese = brut.indexOf(u'#');
    const QString affiche = diese < 0 ? brut : brut.left(diese).trimmed() + u' ' + brut.mid(diese + 1).trimmed();
    return Majuscules(affiche.trimmed());
}

// The names of entry i of the country list in the other shipped languages, made once per list.
std::array<QStringList, kMaxPaysEte> g_autresNoms;
// A false flag makes NomsAutresLangues build the names again, whatever g_autresNoms still holds,
// so a rebuild of the list needs to clear the flags alone.
std::array<bool, kMaxPaysEte> g_autresNomsFaits{};

// The remembered key and position of the last name search (for the whole run).
QString g_cleMemorisee;
int16_t g_positionMemorisee = -1;

// The aliases of common country names: their text and the number they stand for.
constexpr struct {
    int32_t texte, numero;
} kAlias[] = {{9853, 9161}, {9854, 9149}, {9855, 9161}, {9858, 9026}};

QString CodeDepartement(int32_t numero)
{
    if (numero == 9320) return QStringLiteral("2A");
    if (numero == 9396) return QStringLiteral("2B");
    return QStringLiteral("%1").arg(numero - 9300, 2, 10, QChar(u'0'));
}

}  // namespace

namespace S0A {

// The places that share their summer-time history with others: their one or two groups.
struct GroupesEteLieu {
    int32_t numero;
    const char* premier;
    const char* second;
};
// An empty string marks an unused column. Each number stands in one row.
constexpr GroupesEteLieu kGroupesEte[] = {
    {9006, "", "MOrien3"},          {9017, "", "Autriche"},          {9025, "CentralEurop", ""},
    {9028, "", "Autriche"},         {9064, "", "Autriche"},          {9092, "", "Autriche"},
    {9102, "MOrien1", ""},          {9106, "MOrien1", "MOrien3"},    {9114, "", "MOrien2"},
    {9118, "CentralEurop", ""},     {9152, "CentralEurop", "Autriche"}, {9157, "Dominiq", ""},
    {9160, "", "Autriche"},         {9166, "", "Autriche"},          {9167, "", "Autriche"},
    {9175, "MOrien1", "MOrien2"},   {9179, "", "Autriche"},          {9254, "", "Autriche"},
    {9276, "CentralEurop", ""},     {9277, "CentralEurop", "Autriche"}, {9278, "Serb", ""},
    {9287, "NethAntilles", ""},     {9297, "Serb", ""},              {9621, "Dominiq", ""},
    {9629, "NethAntilles", ""},     {9630, "NethAntilles", ""},      {9631, "NethAntilles", ""},
    {9632, "NethAntilles", ""},     {9726, "NethAntilles", ""},      {9737, "MOrien1", ""},
    {9744, "MOrien1", ""},
};

// 9152 gives "CentralEurop|Autriche". 9006 has an empty first column and gives "MOrien3" with no
// bar before it, because the bar is added when `r` already holds a name.
QString GroupesEteDuLieu(int32_t numero)
{
    QString r;
    for (const GroupesEteLieu& g : kGroupesEte) {
        if (g.numero != numero) continue;
        for (const char* nom : {g.premier, g.second})
            if (*nom) r += (r.isEmpty() ? QString() : QStringLiteral("|")) + QString::fromLatin1(nom);
    }
    return r;
}

void GetNomPaysRegion(int32_t numero, QString& groupes, QString& brut, QString& affiche)
{
    if (numero == 9000) return;
    // The summer-time groups of the place ("CentralEurop|Autriche"), empty when it has none.
    groupes = GroupesEteDuLieu(numero);
    if (numero >= 9301 && numero <= 9399) {
        brut = NomFrance + QStringLiteral(" #") + CodeDepartement(numero);
    } else {
        brut = TextesLangue ? Ressources::Texte(numero) : QString();
        if (brut == QString::number(numero)) brut.clear();   // the library has no such text
        // With the full atlas France becomes a divided country: the added "#" makes
        // ConstruireListePaysEte write a head line "... >>" for it instead of a plain line. The
        // display name then ends in a blank, which the caller trims.
        if (numero == 9076 && AtlasComplet) brut += QStringLiteral(" #");
    }
    // The two blanks matter later: NormaliserNomPays cuts a name at the first pair of blanks, so
    // what follows them does not count in a search.
    brut.replace(QStringLiteral("__"), QStringLiteral("  "));
    const int diese = brut.indexOf(u'#');
    if (diese < 0) affiche = brut;
    else affiche = brut.left(diese).trimmed() + u' ' + brut.mid(diese + 1).trimmed();
}

// "Congo (Rep.)" loses its point, then everything from the bracket, then the trailing blank, and
// gives "CONGO". A name without a bracket is cut to 30 characters, so longer names that differ
// after that share one key.
QString NormaliserNomPays(const QString& texte)
{
    QString t = texte;
    const qsizetype double_blanc = t.indexOf(QStringLiteral("  "));
    if (double_blanc >= 0) t = t.left(double_blanc);
    // The first point is taken out, the text around it joined ("REP." gives "REP").
    const qsizetype point = t.indexOf(u'.');
    if (point >= 0) t.remove(point, 1);
    const qsizetype parenthese = t.indexOf(u'(');
    t = parenthese >= 0 ? t.left(parenthese) : t.left(30);
    while (t.endsWith(u' ')) t.chop(1);
    t = t.toUpper();
    if (t.endsWith(QStringLiteral("__"))) t.chop(2);
    return t;
}

QStringList NomsAutresLangues(int i)
{
    if (i < 0 || i >= kMaxPaysEte || NomsPaysEte[size_t(i)].isEmpty()) return {};
    if (!g_autresNomsFaits[size_t(i)]) {
        QStringList noms;
        // An alias stands for its name only; the places of the index are named in each language.
        if (i < NombrePaysIndex)
            for (int16_t langue = 1; langue <= 4; ++langue) {
                if (langue == LangueCourante) continue;
                const QString n = NomAffichageLangue(langue, NumerosPaysEte[size_t(i)]);
                // A name equal to the entry's own, or already found in another language, is left
                // out, so the list holds no duplicates.
                if (!n.isEmpty() && n != NomsPaysEte[size_t(i)] && !noms.contains(n)) noms << n;
            }
        g_autresNoms[size_t(i)] = noms;
        g_autresNomsFaits[size_t(i)] = true;
    }
    return g_autresNoms[size_t(i)];
}

QStringList NomsAutresLanguesLigne(const QString& ligne)
{
    const QString marque = QStringLiteral(" >>");
    if (ligne.endsWith(marque)) {
        // The head of a divided country: its name in the other languages, from its first region.
        const QString tete = ligne.chopped(marque.size());
        for (int g = 0; g < NombreGroupesEte; ++g) {
            // The groups keep the spelling of the language library while the line is in capitals,
            // so both are reduced before they are compared.
            if (Majuscules(GroupesPaysEte[size_t(g)]) != Majuscules(tete)) continue;
            QStringList noms;
            for (int16_t langue = 1; langue <= 4; ++langue) {
                if (langue == LangueCourante) continue;
                QString brut = Ressources::TexteDeLangue(langue, PremierPaysGroupe[size_t(g)]);
                const qsizetype diese = brut.indexOf(u'#');
                // Without a "#" the text has no separate country part to take.
                if (diese < 0) continue;
                const QString n = Majuscules(brut.left(diese).trimmed());
                if (!n.isEmpty() && n != Majuscules(tete) && !noms.contains(n)) noms << n;
            }
            return noms;
        }
        return {};
    }
    for (int i = 0; i < NombrePaysEte; ++i)
        if (NomsPaysEte[size_t(i)] == ligne) return NomsAutresLangues(i);
    return {};
}

// The order of filling is part of the contract: index entries, then French departments, then
// aliases. NombrePaysIndex marks where the aliases begin, and other functions rely on it to tell
// them apart.
void ConstruireListePaysEte()
{
    // Everything is emptied before the file is opened, so a missing index leaves an empty list and
    // not the former one. The numbers and records are not cleared, which is why readers must also
    // look at the names or the count.
    g_autresNomsFaits.fill(false);
    NomsPaysEte.fill(QString());
    ListePaysEte.fill(QString());
    GroupesPaysEte.fill(QString());
    PremierPaysGroupe.fill(0);
    NombreGroupesEte = 0;
    NombreListePaysEte = 0;
    NombrePaysIndex = 0;
    NombrePaysEte = 0;

    QFile fichier(Dossiers::CheminSansCasse(DossierEte, QStringLiteral("Ete11.idx")));
    if (DossierEte.isEmpty() || !fichier.open(QIODevice::ReadOnly)) return;
    const QByteArray octets = fichier.readAll();
    fichier.close();

    int entrees = 0;
    int16_t ficheFrance = 0;
    // No bound is checked here; each caller tests `entrees` against the array size first.
    const auto ajouter = [&](const QString& nom, int32_t numero, int16_t fiche) {
        NomsPaysEte[entrees] = nom;
        NumerosPaysEte[entrees] = numero;
        FichesPaysEte[entrees] = fiche;
        ++entrees;
    };
    const auto ajouterLigne = [&](const QString& ligne) {
        if (NombreListePaysEte < kMaxListePaysEte) ListePaysEte[NombreListePaysEte++] = ligne;
    };

    const qint64 nombre = octets.size() / FormatEte::kTailleIndex;
    for (qint64 r = 1; r <= nombre && r <= 799 && entrees < 799; ++r) {
        const Enregistrement e(octets.mid((r - 1) * FormatEte::kTailleIndex, FormatEte::kTailleIndex));
        const int32_t n = e.lireInt16(0);
        if (n == FormatEte::kFinIndex) break;
        if (n < 1) continue;
        QString groupes, brut, affiche;
        GetNomPaysRegion(n, groupes, brut, affiche);
        if (affiche.isEmpty() || affiche == QStringLiteral("!")) continue;
        // `r` counts the records of the file from 1, skipped ones included, so it can run ahead of
        // the entry's own position: it is a place in Ete11.idx, not in this list.
        ajouter(Majuscules(affiche.trimmed()), n, static_cast<int16_t>(r));
        const int diese = brut.indexOf(u'#');
        if (diese < 0) {
            ajouterLigne(NomsPaysEte[entrees - 1]);
        } else {
            // A region gets no line of its own. The first region met of a country adds the head
            // line and is remembered as the source of the country's name in other languages.
            const QString tete = brut.left(diese).trimmed();
            bool connu = false;
            for (int g = 0; g < NombreGroupesEte; ++g) connu = connu || GroupesPaysEte[g] == tete;
            if (!connu && NombreGroupesEte < kMaxGroupesEte) {
                GroupesPaysEte[NombreGroupesEte] = tete;
                PremierPaysGroupe[NombreGroupesEte] = static_cast<int16_t>(n);
                ++NombreGroupesEte;
                ajouterLigne(tete.toUpper() + QStringLiteral(" >>"));
            }
        }
        // The departments added below share this record. It stays 0 when the index has no entry
        // for France, and ChercherPaysEte then refuses them.
        if (n == 9076) ficheFrance = static_cast<int16_t>(r);
    }

    if (AtlasComplet) {
        const QString france = NomFrance.toUpper();
        if (CodeDemarrage == 328) {
            QFile dep(Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("FranceDep.txt")));
            if (dep.open(QIODevice::ReadOnly)) {
                const QStringList lignes = Cp1252::Decoder(dep.readAll()).split(u'\n');
                for (QString ligne : lignes) {
                    ligne.remove(u'\r');
                    // The first four characters are the number and the rest follows the name of
                    // France as it stands: "9301 AIN" gives "FRANCE AIN" with number 9301.
                    if (ligne.size() > 6 && entrees < kMaxPaysEte)
                        ajouter(france + ligne.mid(4), Vb::EntierTronque<int32_t>(Vb::Val(ligne.left(4))), ficheFrance);
                }
            }
        } else {
            for (int32_t n = 9301; n <= 9396 && entrees < kMaxPaysEte; ++n)
                ajouter(france + u' ' + CodeDepartement(n), n, ficheFrance);
        }
    }
    NombrePaysIndex = static_cast<int16_t>(entrees);

    // An alias borrows the record of the first entry with its number, or 0 when there is none. Its
    // text is stored as the library gives it, not in capitals.
    for (const auto& a : kAlias) {
        if (entrees >= kMaxPaysEte) break;
        int16_t fiche = 0;
        for (int i = 0; i < entrees; ++i) {
            if (NumerosPaysEte[i] == a.numero) {
                fiche = FichesPaysEte[i];
                break;
            }
        }
        ajouter(Ressources::Texte(a.texte), a.numero, fiche);
    }
    NombrePaysEte = static_cast<int16_t>(entrees);
}

// Works only for levels 0 to 2 whose index is still -1, so a country already found is not searched
// again. On failure the index is -1.
void ChercherPaysEte(const QString& pays)
{
    const int16_t niveau = NiveauxSaisie.NiveauSaisieCourant;
    if (niveau < 0 || niveau > 2 || IndexPaysNiveau[niveau] != -1) return;
    QString q = Majuscules(pays.trimmed());

    // An alias is replaced by the full name of its country, so the search below ends on the
    // country's own entry.
    for (int i = NombrePaysIndex; i < NombrePaysEte; ++i) {
        if (Majuscules(NomsPaysEte[i]) == q) {
            q = Majuscules(Ressources::Texte(NumerosPaysEte[i])).remove(u'#');
            break;
        }
    }

    int16_t position = -1;
    const double valeur = Vb::Val(q);
    bool ok = false;
    // The whole text has to be a number, not just its beginning. Such a number is taken directly
    // as a position in the list, so 12 means the twelfth entry.
    q.trimmed().toDouble(&ok);
    if (ok && valeur > 0 && valeur <= kMaxPaysEte) {
        position = Vb::CInt(valeur);
    } else {
        if (q.size() < 2) {
            IndexPaysNiveau[niveau] = -1;
            return;
        }
        const QString france = NomFrance.toUpper();
        // Any text that starts with the name of France is searched as France alone, department or
        // not. The test for an empty name is needed because every string starts with an empty one,
        // which would wipe out the search text.
        if (!france.isEmpty() && q.startsWith(france)) q = france;
        const QString cle = NormaliserNomPays(q);
        if (cle == g_cleMemorisee && g_positionMemorisee > 0) {
            position = g_positionMemorisee;
        } else {
            // The first empty name ends the search, so the entries must be stored without gaps.
            // With equal keys the first entry wins.
            int i = 0;
            while (i < kMaxPaysEte && !NomsPaysEte[i].isEmpty() && NormaliserNomPays(NomsPaysEte[i]) != cle) ++i;
            if (i >= kMaxPaysEte || NomsPaysEte[i].isEmpty()) {
                // A place written in another language (a chart line or an option written by the
                // program in another language: "France" in the Spanish version).
                for (int j = 0; j < NombrePaysIndex; ++j) {
                    bool egal = false;
                    for (const QString& n : NomsAutresLangues(j)) egal = egal || NormaliserNomPays(n) == cle;
                    if (egal) {
                        i = j;
                        break;
                    }
                }
            }
            position = static_cast<int16_t>(i + 1);
            const bool trouve = i < kMaxPaysEte && !NomsPaysEte[i].isEmpty();
            IndexPaysNiveau[niveau] = position;
            if (!trouve) {
                IndexPaysNiveau[niveau] = -1;
                return;
            }
            // Reached after a successful search only, so a failed name is looked up afresh each
            // time.
            g_cleMemorisee = cle;
            g_positionMemorisee = position;
        }
    }

    IndexPaysNiveau[niveau] = position;
    const bool indexPresent = QFileInfo(Dossiers::CheminSansCasse(DossierEte, QStringLiteral("Ete11.idx"))).isFile();
    // A typed number or a remembered position has not been checked against the list yet. An entry
    // without a record has no summer-time data to point to, so it counts as not found.
    if (!indexPresent || position < 1 || position > kMaxPaysEte || FichesPaysEte[position - 1] == 0)
        IndexPaysNiveau[niveau] = -1;
}

void AfficherNotesEte(int32_t enreg, bool afficherN, bool afficherC, const QString& pays)
{
    if (enreg <= 0) return;
    int16_t n = 0, c = 0;
    QFile fichier(Dossiers::CheminSansCasse(DossierEte, QStringLiteral("EteN11.idx")));
    // Records count from 1, so record 1 lies at offset 0. If the file is missing or the record is
    // cut short, both note numbers stay 0 and nothing is shown.
    if (fichier.open(QIODevice::ReadOnly) && fichier.seek(qint64(enreg - 1) * FormatEte::kTailleIndexNotes)) {
        const QByteArray o = fichier.read(FormatEte::kTailleIndexNotes);
        if (o.size() == FormatEte::kTailleIndexNotes) {
            const Enregistrement e(o);
            n = e.lireInt16(0);
            c = e.lireInt16(2);
        }
    }
    if (afficherN && n > 0)
        LireNoteEte(QStringLiteral("EteN11") + CodeLangueTexte + QStringLiteral(".dat"), n, QString(), kCouleurRouge);
    if (afficherC && c > 0)
        LireNoteEte(QStringLiteral("EteC11") + CodeLangueTexte + QStringLiteral(".dat"), c, pays, kCouleurNoire);
}

// Notes are found by counting lines: note n has to stand on line n and also begin with its own
// number. A file with fewer lines shows nothing.
void LireNoteEte(const QString& fichier, int16_t n, const QString& prefixe, int32_t couleur)
{
    QFile f(Dossiers::CheminSansCasse(DossierProgramme, fichier));
    if (n <= 0 || !f.open(QIODevice::ReadOnly)) return;
    QString ligne;
    int lues = 0;
    while (lues < n && !f.atEnd()) {
        ligne = Cp1252::Decoder(f.readLine());
        while (ligne.endsWith(u'\n') || ligne.endsWith(u'\r')) ligne.chop(1);
        ++lues;
    }
    // The note of the last line is not shown (no line follows it), nor an empty line.
    if (f.atEnd() || ligne.isEmpty()) return;
    // The number fills the first four characters, the fifth is a separator and the text starts at
    // the sixth: "0012 Text" is note 12 with "Text".
    if (Vb::Val(ligne.left(4)) == n) {
        QString texte = ligne.mid(5);
        // A note that holds no text (the numbered lines kept empty) shows nothing.
        if (texte.trimmed().isEmpty()) return;
        if (!prefixe.isEmpty()) texte = prefixe + u'\n' + texte;
        if (servicesSaisie.AfficherMessageSaisie) servicesSaisie.AfficherMessageSaisie(texte, couleur);
    }
}

}  // namespace S0A

namespace GestionSaisie {

// The first match is returned, so a number shared with an alias gives the country's own entry when
// the index has one. The second test passes over numbers left behind by a longer, earlier list,
// whose names were cleared.
int16_t IndexCodePays(int32_t numero)
{
    for (int i = 0; i < kMaxPaysEte; ++i)
        if (NumerosPaysEte[i] == numero && (i < NombrePaysEte || !NomsPaysEte[i].isEmpty()))
            return static_cast<int16_t>(i + 1);
    return -1;
}

}  // namespace GestionSaisie

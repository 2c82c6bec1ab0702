/*
 * Serves the program's numbered texts from one library per language, reading each string table
 * where the loader mapped it. ChargerLangue opens the interface language, and
 * DefinirLangueDocument can lay a second one over it, which Texte then consults first. The long,
 * short, menu and part variants fetch through Texte and cut the result at its separators. The
 * QorRes1 objects point into library memory, so a library must stay loaded while its texts are in
 * use. The language in force is kept in globals shared by all these functions.
 */
#include "core/Ressources.h"
#include "core/LangueDocument.h"

#include "core/BibliothequeElf.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/TableLangue.h"

#include <QFileInfo>
#include <QLibrary>
#include <algorithm>
#include <map>
#include <cstdint>

#if defined(Q_OS_LINUX)
#include <link.h>
#endif

namespace {

std::unique_ptr<QLibrary> g_bibliotheque;
QStringList g_dossiersBibliotheques;

// The libraries of the document languages opened so far (by language), and the one in use.
struct LangueDocument {
    // Kept beside textes because the table that textes reads lies inside this library.
    std::unique_ptr<QLibrary> bibliotheque;
    std::unique_ptr<QorRes1> textes;
};
std::map<int16_t, LangueDocument> g_languesDocument;
// Borrowed from g_languesDocument, so it must be cleared before that map is.
const QorRes1* g_textesDocument = nullptr;
// Zero while no document language is in force.
int16_t g_langueDocument = 0;

#if defined(Q_OS_LINUX)
// True when [debut, debut + taille) lies inside one loaded segment of one loaded object: a damaged
// table whose counts or offsets point elsewhere would make a look-up read unmapped memory.
bool DansUnSegment(const void* debut, uint64_t taille)
{
    struct Recherche {
        uintptr_t debut;
        uint64_t taille;
        bool dedans = false;
    } r{reinterpret_cast<uintptr_t>(debut), taille};
    // The iteration stops at the first callback that returns non-zero, here as soon as the segment
    // holding the start address is found.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* donnees) {
            auto* r = static_cast<Recherche*>(donnees);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const auto& ph = info->dlpi_phdr[i];
                if (ph.p_type != PT_LOAD) continue;
                const uintptr_t bas = info->dlpi_addr + ph.p_vaddr, haut = bas + ph.p_memsz;
                if (r->debut >= bas && r->debut < haut) {
                    // Comparing with the room left avoids an addition that could overflow. In a
                    // segment 0x1000..0x3000, a start of 0x2800 leaves 0x800 bytes, so a size of
                    // 0x900 is refused.
                    r->dedans = r->taille <= haut - r->debut;
                    return 1;
                }
            }
            return 0;
        },
        &r);
    return r.dedans;
}
#else
// Here only the null and ordering tests of TableSaine have any effect.
bool DansUnSegment(const void*, uint64_t) { return true; }
#endif

// The look-up searches the entries by number: they must lie in the library, be in increasing
// order, and the texts follow one another inside the library (each text starts where the previous
// one ended or later, without overlap).
bool TableSaine(const Lexa11Table& t)
{
    // The header itself is checked before its count and pointers are read.
    if (!DansUnSegment(&t, sizeof t)) return false;
    if (t.nombre == 0) return true;
    if (t.entrees == nullptr || t.textes == nullptr) return false;
    if (!DansUnSegment(t.entrees, uint64_t(t.nombre) * sizeof(Lexa11Entree))) return false;
    // End of the texts accepted so far, in char16_t units. After a text at 0 of length 5, the next
    // may start at 5 but not at 4. As it never decreases, the single check after the loop covers
    // every text.
    uint64_t finTexte = 0;
    for (uint32_t i = 0; i < t.nombre; ++i) {
        const Lexa11Entree& e = t.entrees[i];
        if (i > 0 && e.numero <= t.entrees[i - 1].numero) return false;
        if (e.debut < finTexte) return false;
        finTexte = uint64_t(e.debut) + e.longueur;
    }
    return DansUnSegment(t.textes, finTexte * sizeof(char16_t));
}

}  // namespace

const Lexa11Entree* QorRes1::Entree(int32_t id) const
{
    if (LangueCourante == 0 || m_table == nullptr) return nullptr;
    const Lexa11Entree* debut = m_table->entrees;
    const Lexa11Entree* fin = debut + m_table->nombre;
    // The binary search relies on the strictly increasing numbers that TableSaine enforces. An
    // entry of length zero is reported as absent.
    const Lexa11Entree* e = std::lower_bound(debut, fin, id,
        [](const Lexa11Entree& a, int32_t n) { return a.numero < n; });
    return e != fin && e->numero == id && e->longueur > 0 ? e : nullptr;
}

QString QorRes1::Aff(int32_t id) const
{
    const Lexa11Entree* e = Entree(id);
    // An absent text shows as its own number, for example "5079", so callers that need to know
    // must ask ATexte.
    if (e == nullptr) return QString::number(id);
    // fromUtf16 copies the characters, so the returned string does not depend on the library
    // staying loaded.
    return QString::fromUtf16(m_table->textes + e->debut, e->longueur);
}

bool QorRes1::ATexte(int32_t id) const { return Entree(id) != nullptr; }

namespace Ressources {

QString NomBibliotheque(const QString& code)
{
#if defined(Q_OS_WIN)
    return QStringLiteral("Lexa11") + code + QStringLiteral(".dll");
#else
    return QStringLiteral("Lexa11") + code + QStringLiteral(".so");
#endif
}

void DefinirDossiersBibliotheques(const QStringList& dossiers) { g_dossiersBibliotheques = dossiers; }

namespace {

// Opens the library of a language code and checks its string table; null when it is missing or
// damaged (told to the user when `dire`).
const Lexa11Table* OuvrirTable(const QString& code, std::unique_ptr<QLibrary>& garde, bool dire)
{
    const QString nom = NomBibliotheque(code);
    QString chemin;
    QStringList dossiers{DossierProgramme};
    dossiers += g_dossiersBibliotheques;
    // The program folder comes first, then the extra folders in their order. The first file found
    // is the only one tried, even if it turns out to be damaged.
    for (const QString& d : dossiers) {
        if (d.isEmpty()) continue;
        const QString c = Dossiers::CheminSansCasse(d, nom);
        if (QFileInfo::exists(c)) { chemin = c; break; }
    }

    QString erreur;
    const Lexa11Table* table = nullptr;
    // A library file that is cut short or damaged would kill the program inside the loader: its
    // headers are checked against its size first (on the systems whose libraries are ELF files).
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    const QString defaut = chemin.isEmpty() ? QString() : BibliothequeElf::VerifierFichier(chemin);
#else
    const QString defaut;
#endif
    if (!defaut.isEmpty()) {
        if (dire) Messages::Afficher(QStringLiteral("Ressource File is damaged ") + chemin + u'\n' + defaut);
        return nullptr;
    }
    if (!chemin.isEmpty()) {
        auto lib = std::make_unique<QLibrary>(chemin);
        if (lib->load()) {
            table = reinterpret_cast<const Lexa11Table*>(lib->resolve(kSymboleTableLangue));
            // A table with another signature or version is treated as if the library had none.
            if (table && (table->signature != kSignatureTableLangue || table->version != kVersionTableLangue))
                table = nullptr;
            if (table && !TableSaine(*table)) {
                // Unloading is explicit because destroying a QLibrary object does not unload the
                // library.
                lib->unload();
                if (dire) Messages::Afficher(QStringLiteral("Ressource File is damaged ") + chemin +
                                   QStringLiteral("\ndamaged string table"));
                return nullptr;
            }
            // The caller's holder is replaced only on success; every failure leaves it as it was.
            if (table) garde = std::move(lib);
            else erreur = QStringLiteral("no string table");
        } else {
            erreur = lib->errorString();
        }
    } else {
        erreur = QStringLiteral("not found");
    }

    if (!table) {
        if (dire) Messages::Afficher(QStringLiteral("Ressource File is missing ") + nom + u'\n' + erreur);
        return nullptr;
    }
    return table;
}

}  // namespace

bool ChargerLangue(bool ouvrir)
{
    // Closing goes from users to owner: the borrowed document pointer, the document languages, the
    // interface texts, then the library they read. The false returned here is the normal result of
    // closing.
    if (!ouvrir) {
        OublierLangueDocument();
        g_languesDocument.clear();
        TextesLangue.reset();
        if (g_bibliotheque) {
            g_bibliotheque->unload();
            g_bibliotheque.reset();
        }
        return false;
    }

    // Language 0 needs no library; its look-ups find nothing and show the numbers.
    if (LangueCourante == 0) {
        TextesLangue = std::make_unique<QorRes1>();
        return true;
    }

    // LangueCourante and CodeLangueTexte must both be set before this call. On failure
    // TextesLangue keeps its previous value.
    const Lexa11Table* table = OuvrirTable(CodeLangueTexte, g_bibliotheque, true);
    if (!table) return false;
    TextesLangue = std::make_unique<QorRes1>(table);
    return true;
}

QString Texte(int32_t id)
{
    // A number the document language lacks is read in the interface language.
    if (g_textesDocument && g_textesDocument->ATexte(id)) return g_textesDocument->Aff(id);
    return TextesLangue ? TextesLangue->Aff(id) : QString::number(id);
}

namespace {

// The texts object of another language, opened on first use and kept (null when its library is
// missing or damaged).
const QorRes1* TextesAutreLangue(int16_t langue)
{
    // Indexed by langue - 1, so 3 gives "IT"; callers must have checked that the language is in
    // 1..4.
    static const char* const kCodes[] = {"FR", "US", "IT", "SP"};
    auto it = g_languesDocument.find(langue);
    if (it == g_languesDocument.end()) {
        LangueDocument d;
        if (const Lexa11Table* table = OuvrirTable(QString::fromLatin1(kCodes[langue - 1]), d.bibliotheque, false)) {
            d.textes = std::make_unique<QorRes1>(table);
            d.textes->setLangue(langue);
        }
        // A failed opening is stored too, with null texts, so it is not tried again until
        // ChargerLangue(false) empties the map.
        it = g_languesDocument.emplace(langue, std::move(d)).first;
    }
    return it->second.textes.get();
}

}  // namespace

QString TexteDeLangue(int16_t langue, int32_t id)
{
    // Unlike Texte, this gives an empty string rather than the number when the text is absent, and
    // it does not fall back to the interface language.
    if (!TextesLangue || langue < 1 || langue > 4) return {};
    if (langue == LangueCourante) return TextesLangue->ATexte(id) ? TextesLangue->Aff(id) : QString();
    if (LangueCourante == 0) return {};
    const QorRes1* t = TextesAutreLangue(langue);
    return t && t->ATexte(id) ? t->Aff(id) : QString();
}

bool DefinirLangueDocument(int16_t langue)
{
    // The interface language needs no overlay, so asking for it removes the one in force. False
    // therefore means that no document language applies, not necessarily an error.
    if (langue == LangueCourante || langue < 1 || langue > 4 || LangueCourante == 0 || !TextesLangue) {
        OublierLangueDocument();
        return false;
    }
    g_textesDocument = TextesAutreLangue(langue);
    g_langueDocument = g_textesDocument ? langue : 0;
    return g_textesDocument != nullptr;
}

void OublierLangueDocument()
{
    g_textesDocument = nullptr;
    g_langueDocument = 0;
}

int16_t LangueDesTextes() { return g_langueDocument != 0 ? g_langueDocument : LangueCourante; }

// The previous language is saved before the body changes it, so nested guards restore each other
// in reverse order.
GardeLangueDocument::GardeLangueDocument(int16_t langue) : m_precedente(g_langueDocument)
{
    DefinirLangueDocument(langue);
}

GardeLangueDocument::~GardeLangueDocument()
{
    // Zero means that no overlay was in force, so it is removed instead of being set.
    if (m_precedente != 0) DefinirLangueDocument(m_precedente);
    else OublierLangueDocument();
}

QString TexteLong(int32_t id)
{
    const QString t = Texte(id);
    // "Long^Short" gives "Long" here and "Short" in TexteCourt; without '^' both return the whole
    // text.
    const auto p = t.indexOf(u'^');
    return p < 0 ? t : t.left(p);
}

bool TexteLongVide(int32_t id)
{
    // Absence has to be tested first, since Texte would return the number as digits and look
    // filled. Only the language in force is asked.
    const QorRes1* textes = g_textesDocument ? g_textesDocument : TextesLangue.get();
    return !textes || !textes->ATexte(id) || TexteLong(id).isEmpty();
}

QString TexteCourt(int32_t id)
{
    const QString t = Texte(id);
    const auto p = t.indexOf(u'^');
    return p < 0 ? t : t.mid(p + 1);
}

QString FormeMenu(const QString& texte, int16_t forme)
{
    // Of "A^B^C", form 0 gives A, form 1 gives B and any other gives C; of "A^B", every non-zero
    // form gives B. Cleaning comes first, so the dots are removed only at the end of the last
    // form.
    const QString t = NettoyerLibelle(texte);
    const auto p = t.indexOf(u'^');
    if (p < 0) return t;
    if (forme == 0) return t.left(p);
    const QString reste = t.mid(p + 1);
    const auto q = reste.indexOf(u'^');
    if (q < 0) return reste;
    return forme == 1 ? reste.left(q) : reste.mid(q + 1);
}

QString TexteMenu(int32_t id, int16_t forme) { return FormeMenu(Texte(id), forme); }

QString PartieDeTexte(const QString& t, int16_t n)
{
    if (n <= 0 || !t.contains(u'|')) return t;
    // Parts repeat cyclically: asking past the last part starts again at the first.
    const QStringList parties = t.split(u'|');
    // With "a|b|c", part 5 gives index 4 % 3 = 1, which is "b".
    return parties[(n - 1) % parties.size()];
}

QString TextePartie(int32_t id, int16_t n) { return PartieDeTexte(Texte(id), n); }

QString TexteParametres(int32_t id, const QStringList& paires)
{
    QString t = Texte(id);
    if (t.isEmpty()) return t;
    QString valeurPrecedente;
    // Pairs are applied in order to the same text, so a later marker is also replaced inside a
    // value inserted earlier. A last marker without a value reuses the previous one: "%1", "x",
    // "%2" puts x in both places.
    for (qsizetype i = 0; i < paires.size(); i += 2) {
        const QString& marque = paires[i];
        const QString valeur = i + 1 < paires.size() ? paires[i + 1] : valeurPrecedente;
        // An empty marker is skipped because QString would match it at every position.
        if (!marque.isEmpty()) t.replace(marque, valeur, Qt::CaseSensitive);
        valeurPrecedente = valeur;
    }
    return t;
}

QString NettoyerLibelle(const QString& libelle)
{
    QString t = libelle;
    // Only the first '&' goes, so "&Open..." becomes "Open" and "A && B" becomes "A & B".
    const auto p = t.indexOf(u'&');
    if (p >= 0) t.remove(p, 1);
    if (t.endsWith(QStringLiteral("..."))) t.chop(3);
    return t;
}

}  // namespace Ressources

/*
 * Keeps point lists in memory and mirrors them to record files that other code opens by name.
 * Liste hands out one shared object per file name; a filler empties it, opens it, appends and
 * closes it, and closing is what brings the file up to date. The valid part of a list is given by
 * m_nombre, which may be smaller than the vector behind it, so loops must stop at the count.
 * m_modifiee decides whether closing has to write at all. AjouterAntiscesListe is a filler built
 * on this sequence.
 */
#include "techniques/ListePointsCarte.h"

#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/Enregistrement.h"
#include "core/FC.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "options/ListesPoints.h"
#include "techniques/ReglesTraditionnelles.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <utility>

Q_LOGGING_CATEGORY(lcListes, "velmor.listes")

namespace GestionListe {

namespace {

// The blanks give the empty record the same name width as a stored one.
PointListe Vide()
{
    PointListe p;
    p.Nom = QString(30, u' ');
    return p;
}

// Undoes the padding for comparison: cuts at the first null character, then drops trailing blanks.
QString NomLisible(const QString& nom)
{
    QString n = nom;
    const qsizetype nul = n.indexOf(QChar(0));
    if (nul >= 0) n.truncate(nul);
    while (!n.isEmpty() && n.back() == u' ') n.chop(1);
    return n;
}

}  // namespace

// The offsets are the file format: name 0..29, symbol 30, codes 32..35, type 36, colour 38, four
// floats 42..57, slot 58, commands 60 and 62, which fills 64 bytes exactly. A change here must be
// made in DecoderRecord and in the drawing layer's decoder too.
QByteArray EncoderRecord(const PointListe& p)
{
    Enregistrement e(kTailleRecordListe);
    e.ecrireTexte(0, 30, p.Nom.left(30));
    e.ecrireInt16(30, p.Symbole);
    for (int i = 0; i < 4; ++i) e.ecrireOctet(32 + i, p.Codes[size_t(i)]);
    e.ecrireInt16(36, p.TypePoint);
    e.ecrireInt32(38, p.Couleur);
    e.ecrireSingle(42, p.Valeur1);
    e.ecrireSingle(46, p.Valeur2);
    e.ecrireSingle(50, p.Valeur3);
    e.ecrireSingle(54, p.Valeur4);
    e.ecrireInt16(58, p.Slot);
    e.ecrireInt16(60, p.CommandeNiveauA);
    e.ecrireInt16(62, p.CommandeNiveauB);
    return e.octets();
}

PointListe DecoderRecord(const QByteArray& octets)
{
    QByteArray b = octets.left(kTailleRecordListe);
    // Short input is filled up with zero bytes so that each read below stays inside the buffer;
    // bytes past 64 are ignored.
    if (b.size() < kTailleRecordListe) b.append(QByteArray(kTailleRecordListe - b.size(), '\0'));
    const Enregistrement e(b);
    PointListe p;
    p.Nom = e.lireTexte(0, 30);
    p.Symbole = e.lireInt16(30);
    for (int i = 0; i < 4; ++i) p.Codes[size_t(i)] = e.lireOctet(32 + i);
    p.TypePoint = e.lireInt16(36);
    p.Couleur = e.lireInt32(38);
    p.Valeur1 = e.lireSingle(42);
    p.Valeur2 = e.lireSingle(46);
    p.Valeur3 = e.lireSingle(50);
    p.Valeur4 = e.lireSingle(54);
    p.Slot = e.lireInt16(58);
    p.CommandeNiveauA = e.lireInt16(60);
    p.CommandeNiveauB = e.lireInt16(62);
    return p;
}

// The trace flag outranks the kind. The window counts for kind 1 alone (7 gives
// "ListeCarte07.tmp", a negative one "00") and the enlarged view for kind 2 alone, so calls
// differing in an unused argument get the same name and share one list.
QString NomFichierListe(bool trace, int16_t genre, int16_t fenetre, bool agrandi)
{
    QString nom;
    if (trace) nom = QStringLiteral("QorTrace");
    else if (genre == 1)
        nom = QStringLiteral("ListeCarte") + QString::number(fenetre < 0 ? 0 : fenetre).rightJustified(2, u'0');
    else if (genre == 2) nom = agrandi ? QStringLiteral("SeptZ") : QStringLiteral("Sept");
    else nom = QStringLiteral("QorListe");
    return DossierTemp + nom + QStringLiteral(".tmp");
}

ListePoints::ListePoints(QString chemin) : m_chemin(std::move(chemin)) {}

void ListePoints::Effacer()
{
    m_records.clear();
    m_nombre = 0;
    // Marks even an empty list as changed, so that closing it writes an empty file in place of the
    // one deleted here. The open state is left alone.
    m_modifiee = true;
    if (!m_chemin.isEmpty() && QFile::exists(m_chemin)) QFile::remove(m_chemin);
}

void ListePoints::Ouvrir()
{
    // Tests the records held, not the count: a list set back to 0 by DefinirNombre still has its
    // records and is not loaded again.
    if (m_records.empty() && !m_chemin.isEmpty()) {
        QFile f(m_chemin);
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray tout = f.readAll();
            // An incomplete record at the end is dropped: a file of 200 bytes yields 3 records and
            // the last 8 bytes are ignored.
            for (qsizetype pos = 0; pos + kTailleRecordListe <= tout.size(); pos += kTailleRecordListe)
                m_records.push_back(DecoderRecord(tout.mid(pos, kTailleRecordListe)));
            // A list read back from its file holds what its file holds.
            m_nombre = int32_t(m_records.size());
            m_modifiee = false;
        }
    }
    m_ouverte = true;
}

bool ListePoints::Fermer()
{
    // Closing a closed list succeeds without writing, so a second call does no harm.
    if (!m_ouverte) return true;
    // The list counts as closed from here on, even if the writing below fails.
    m_ouverte = false;
    // A list without a path lives in memory alone.
    if (m_chemin.isEmpty()) return true;
    // A list only read since its file was written (a table or a drawing going through it) leaves
    // the file as it is.
    if (!m_modifiee && QFile::exists(m_chemin)) return true;
    // A scratch file of the temporary folder, read by name by the drawing layer: written whole
    // beside its place, then renamed over it, so that a reader never meets half a list. It is
    // made again with every list, so it is not forced to the disk (that would cost each list a
    // disk flush).
    QByteArray contenu;
    contenu.reserve(qsizetype(m_nombre) * kTailleRecordListe);
    // Stops at the count, so records left beyond it by DefinirNombre do not reach the file.
    for (int32_t i = 0; i < m_nombre && size_t(i) < m_records.size(); ++i)
        contenu += EncoderRecord(m_records[size_t(i)]);
    const QString partiel = m_chemin + QStringLiteral(".part");
    QFile f(partiel);
    // The flush belongs to the test because a buffered write may fail only when the data leaves
    // the buffer.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(contenu) != contenu.size() || !f.flush()) {
        qCWarning(lcListes) << "list file not written:" << m_chemin << f.errorString();
        f.close();
        QFile::remove(partiel);
        return false;
    }
    f.close();
    // The old file goes first: renamed over an existing file, the new one would be forced to the
    // disk by file systems that guard replacements that way (ext4), a disk write per list.
    const QByteArray cible = QFile::encodeName(m_chemin);
    std::remove(cible.constData());
    if (std::rename(QFile::encodeName(partiel).constData(), cible.constData()) != 0) {
        qCWarning(lcListes) << "list file not written:" << m_chemin << std::strerror(errno);
        QFile::remove(partiel);
        return false;
    }
    // Cleared once the rename has succeeded; after a failure the list still counts as changed, so
    // the next opening and closing tries to write again.
    m_modifiee = false;
    return true;
}

bool ListePoints::Ajouter(const Ajout& a)
{
    if (!m_ouverte) {
        qCWarning(lcListes) << "append to a closed list" << m_chemin;
        Messages::Afficher(QString::fromLatin1(kMessageListeFermee));
        return false;
    }
    // Narrowed before the duplicate search, since the stored positions are floats: a double such
    // as 0.1 would not equal its own stored value.
    const float v1 = float(a.valeur1);
    std::array<uint8_t, 4> codes{};
    // Keeps the low byte of a code, so 300 becomes 44 and -1 becomes 255.
    for (size_t i = 0; i < 4; ++i) codes[i] = uint8_t(a.codes[i] & 0xFF);
    if (a.sauterIdentique) {
        // The first entry of the same position and codes decides: the same name is the same entry.
        for (int32_t i = 0; i < m_nombre; ++i) {
            const PointListe& r = m_records[size_t(i)];
            if (r.Valeur1 != v1 || r.Codes != codes) continue;
            if (NomLisible(r.Nom) == a.libelle.Texte.left(30)) return false;
            break;
        }
    }
    PointListe p;
    // Cut and padded to exactly 30 characters, the width of the name field in the file.
    p.Nom = a.libelle.Texte.left(30).leftJustified(30, u' ');
    p.Symbole = a.libelle.Symbole ? int16_t(-1) : int16_t(0);
    p.Couleur = a.libelle.Couleur;
    p.Valeur1 = v1;
    p.Valeur2 = float(a.valeur2);
    p.Valeur3 = float(a.valeur3);
    p.Valeur4 = float(a.valeur4);
    p.Codes = codes;
    p.TypePoint = a.type;
    p.Slot = a.slot;
    p.CommandeNiveauA = a.commandeNiveauA;
    p.CommandeNiveauB = a.commandeNiveauB;
    // Records beyond the count (a count set back by a reader) are overwritten.
    if (size_t(m_nombre) < m_records.size()) m_records[size_t(m_nombre)] = p;
    else m_records.push_back(p);
    ++m_nombre;
    m_modifiee = true;
    return true;
}

// Changes the count without discarding records, so a count that was lowered can be raised again up
// to what is held. A real change marks the list as modified, so closing rewrites the file with the
// new number of records.
void ListePoints::DefinirNombre(int32_t n)
{
    if (n < 0) n = 0;
    if (size_t(n) > m_records.size()) n = int32_t(m_records.size());
    if (n != m_nombre) m_modifiee = true;
    m_nombre = n;
}

PointListe ListePoints::Lire(int32_t n) const
{
    if (!m_ouverte) {
        qCWarning(lcListes) << "read from a closed list" << m_chemin;
        Messages::Afficher(QString::fromLatin1(kMessageListeFermee));
        return Vide();
    }
    if (n < 1 || n > m_nombre) {
        qCWarning(lcListes) << "record" << n << "beyond the list's" << m_nombre << "records" << m_chemin;
        Messages::Afficher(QString::fromLatin1(kMessageLectureHorsListe));
        return Vide();
    }
    return m_records[size_t(n - 1)];
}

// Copies the valid records and, unlike Lire, works on a closed list without a message.
std::vector<PointListe> ListePoints::Records() const
{
    return {m_records.begin(), m_records.begin() + std::min<size_t>(size_t(m_nombre), m_records.size())};
}

// Each position i is compared with all later ones and takes any smaller key at once. Keys 3, 1, 2
// become 1, 3, 2 and then 1, 2, 3, and the callback hears (1, 2) and (2, 3). The callback must
// follow these exchanges in order, since each builds on the one before. With debut = 2 the first
// two records stay in place.
void ListePoints::Trier(bool parValeur1, bool parValeur2, int32_t debut,
                        const std::function<void(int32_t, int32_t)>& echanger)
{
    const auto clef = [&](const PointListe& p) { return parValeur1 ? p.Valeur1 : parValeur2 ? p.Valeur2 : p.Valeur4; };
    const int32_t n = m_nombre;
    for (int32_t i = std::max(debut + 1, 1); i <= n - 1; ++i) {
        for (int32_t j = i + 1; j <= n; ++j) {
            PointListe& a = m_records[size_t(i - 1)];
            PointListe& b = m_records[size_t(j - 1)];
            if (!(clef(a) > clef(b))) continue;
            std::swap(a, b);
            m_modifiee = true;
            // Called after the exchange, so a callback that reads the list sees the new order.
            if (echanger) echanger(i, j);
        }
    }
}

// The map is allocated once and never destroyed, so the lists outlive other static objects at
// exit. Its elements do not move when others are added, so a returned reference remains usable.
ListePoints& Liste(bool trace, int16_t genre, int16_t fenetre, bool agrandi)
{
    static std::map<QString, ListePoints>& listes = *new std::map<QString, ListePoints>;
    const QString chemin = NomFichierListe(trace, genre, fenetre, agrandi);
    auto it = listes.find(chemin);
    if (it == listes.end()) it = listes.emplace(chemin, ListePoints(chemin)).first;
    return it->second;
}

// Fresh lists are assigned over the old ones instead of being erased from the map, so references
// handed out earlier still point to live objects. Changes not yet written by Fermer are lost; the
// next opening reads the file again.
void OublierListes()
{
    // The lists of the kinds and windows there are.
    for (int16_t f = 0; f <= 10; ++f) Liste(false, 1, f, false) = ListePoints(NomFichierListe(false, 1, f, false));
    for (const bool agrandi : {false, true})
        Liste(false, 2, 0, agrandi) = ListePoints(NomFichierListe(false, 2, 0, agrandi));
    Liste(true, 0, 0, false) = ListePoints(NomFichierListe(true, 0, 0, false));
    Liste(false, 0, 0, false) = ListePoints(NomFichierListe(false, 0, 0, false));
}

// The mirror is taken in the tropical zodiac and the offset subtracted afterwards. In degrees, a
// longitude of 40 with an offset of 24 gives 180 - 40 - 24 = 116 and -40 - 24 = -64.
Antisces CalculerAntisces(double tropicale, double decalage)
{
    return {FC::Pi - tropicale - decalage, -tropicale - decalage};
}

void AjouterAntiscesListe(ListePoints& liste, int16_t slot)
{
    const size_t s = size_t(slot);
    // The longitudes read below are tropical; the offset carries the results into the slot's
    // sidereal zodiac, and 0 leaves them tropical.
    const double decalage = GestionOptions::ZodiaqueSideralActif(slot) ? double(AyanamsaSlot[s]) : 0.0;
    liste.Effacer();
    liste.Ouvrir();
    const QString antisce = Ressources::Texte(3237), contre = Ressources::Texte(3238);
    for (int16_t p = 0; p <= 46; ++p) {
        if (!FC::PointSelectionne(false, slot, p, 1) || I8::EstAngleOuPointAngulaire(p)) continue;
        const double l = LongitudeTropicalePoint[s][size_t(p)];
        // These two markers stand for "no position" and are compared exactly; mirrored, they would
        // look like real longitudes.
        if (l == kSansValeur || l == kCuspeSansValeur) continue;
        const TypTexteCouleur nom = GestionOptions::NomPointCouleur(0, p, 4);
        const Antisces a = CalculerAntisces(l, decalage);
        ListePoints::Ajout ajout;
        // Takes over colour and symbol flag from the point's name; the text is replaced before
        // each append.
        ajout.libelle = nom;
        ajout.codes = {int16_t(p + 48), 0, 0, 0};
        ajout.slot = slot;
        // The type tells the two entries of a point apart, -27 for the antiscion and -26 for the
        // contra-antiscion, as both carry the same code p + 48.
        ajout.type = -27;
        ajout.valeur1 = a.antisce;
        ajout.libelle.Texte = nom.Texte + u' ' + antisce;
        if (liste.Nombre() <= kDernierAjoutListe) liste.Ajouter(ajout);
        ajout.type = -26;
        ajout.valeur1 = a.contreAntisce;
        ajout.libelle.Texte = nom.Texte + u' ' + contre;
        // The limit is tested separately for each entry. From an empty list, 47 points give at
        // most 94 entries, well under it.
        if (liste.Nombre() <= kDernierAjoutListe) liste.Ajouter(ajout);
    }
    liste.Fermer();
    // The list's aspects are taken from the slot it mirrors.
    SlotsAspects[0] = slot;
}

}  // namespace GestionListe

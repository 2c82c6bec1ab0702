/*
 * Fetches one paragraph of a text module by its key and readies it for output. LireTexteParClef is
 * the way in: it settles which file to read, splits the key from its tags, then reads either
 * through an index of byte offsets or, when no index is named, line by line. The paragraph then
 * goes through variable or condition handling, and the tag values are put in last. Parsed indexes
 * and open module files are kept between calls and checked against the file's state on disk, so an
 * edited file is read again. An index that disagrees with its module is rebuilt, and if that fails
 * FlagAbandon stops the indexed readings that follow.
 */
#include "texts/LectureClef.h"
#include "texts/AccesTexte.h"

#include "charts/EtatCartes.h"
#include "core/Commandes.h"
#include "core/Blowfish.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "texts/Abreviations.h"
#include "texts/AccesTexte.h"
#include "texts/Brouilleur.h"
#include "texts/DocumentTexte.h"
#include "texts/LecteurScript.h"
#include "texts/ModulesTexte.h"
#include "texts/Substitution.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <QHash>

#include <algorithm>
#include <memory>
#include <vector>

namespace GestionRTF {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// An index file as read, with the module state it was made for.
struct IndexCharge {
    // Size and date together decide in ChargerIndex whether the copy in memory still stands for
    // the file on disk.
    qint64 taille = -1;
    qint64 date = 0;
    // Compared with EmpreinteModule before a paragraph is read: a difference means the offsets
    // belong to another state of the module.
    QString empreinte;                       // its first line
    // The order matters: a paragraph runs from its own entry's position to that of the next entry.
    std::vector<EntreeIndex> entrees;        // lines 2..
    // Mutable because Candidats fills these tables through the const reference that the readers
    // hold.
    mutable QHash<QString, int> parClef[2];  // candidate key -> entry (widths 11 and 20), made on first use
};

// ChargerIndex hands out pointers into this table, so such a pointer must not be used after a
// later insertion, removal or clearing.
QHash<QString, IndexCharge>& Cache()
{
    static QHash<QString, IndexCharge> cache;
    return cache;
}

// The parsed index, read again when its file changed; nullptr when it cannot be read.
const IndexCharge* ChargerIndex(const QString& chemin)
{
    const EtatFichier etat = EtatDe(chemin);
    if (!etat.Existe())
        return nullptr;
    const qint64 taille = etat.taille;
    const qint64 date = etat.date;
    auto it = Cache().find(chemin);
    if (it != Cache().end() && it->taille == taille && it->date == date)
        return &*it;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray octets = f.readAll();
    IndexCharge idx;
    idx.taille = taille;
    idx.date = date;
    qsizetype debut = 0;
    bool premiere = true;
    while (debut < octets.size()) {
        qsizetype fin = octets.indexOf('\n', debut);
        // A last line without a line feed still counts: it runs to the end of the file.
        if (fin < 0)
            fin = octets.size();
        qsizetype finTexte = fin;
        if (finTexte > debut && octets[finTexte - 1] == '\r')
            --finTexte;
        const QByteArray ligne = octets.mid(debut, finTexte - debut);
        debut = fin + 1;
        if (premiere) {
            idx.empreinte = QString::fromLatin1(ligne).trimmed();
            premiere = false;
            continue;
        }
        // The last tab is the separator, so an entry's text may itself hold tabs.
        const qsizetype tab = ligne.lastIndexOf('\t');
        EntreeIndex e;
        if (tab < 0) {
            e.texte = Cp1252::Decoder(ligne);
            // An entry without a usable offset keeps its place with -1. LireAvecIndex refuses any
            // start below 1, so meeting such an entry leads to a rebuild and not to a read at a
            // wrong place.
            e.position = -1;
        } else {
            e.texte = Cp1252::Decoder(ligne.left(tab));
            bool ok = false;
            e.position = ligne.mid(tab + 1).trimmed().toLongLong(&ok);
            if (!ok)
                e.position = -1;
        }
        idx.entrees.push_back(e);
    }
    // The insertion replaces the stale copy together with its key tables, which are then made
    // afresh from the new entries.
    return &*Cache().insert(chemin, std::move(idx));
}

// The candidates of one width; the first entry (the comment key closing the header) is never one.
const QHash<QString, int>& Candidats(const IndexCharge& idx, int w)
{
    // An empty table means "not made yet"; w is 0 for keys of 11 characters and 1 for keys of 20.
    QHash<QString, int>& h = idx.parClef[w];
    if (!h.isEmpty() || idx.entrees.size() < 2)
        return h;
    const int largeur = w == 0 ? 11 : 20;
    h.reserve(static_cast<qsizetype>(idx.entrees.size()));
    for (int i = static_cast<int>(idx.entrees.size()) - 1; i >= 1; --i) {
        const QString& t = idx.entrees[i].texte;
        if (t.size() < 2)
            continue;   // the TAB stands before position 3: no candidate
        // The entry's first character is dropped, then the rest is padded or cut to the width:
        // "_ABC" at width 11 becomes "ABC" and eight blanks, the form NormaliserClef gives a
        // completed key.
        h.insert(t.mid(1).leftJustified(largeur, u' ', true), i);   // walking backwards, the first entry wins
    }
    return h;
}

// The module files kept open between readings, while they keep their size and time: a text reads
// hundreds of paragraphs of one module.
QFile* ModuleOuvert(const QString& module)
{
    struct Ouvert {
        EtatFichier etat;
        std::shared_ptr<QFile> fichier;
    };
    static QHash<QString, Ouvert> ouverts;
    const EtatFichier etat = EtatDe(module);
    auto it = ouverts.find(module);
    // The table owns the file and the caller only borrows the pointer, which is good until the
    // entry is replaced or the table cleared. A file whose state has changed is opened again
    // below.
    if (it != ouverts.end() && it->etat == etat && it->fichier->isOpen())
        return it->fichier.get();
    // All files are closed together once nine are held, so the table stays at nine at the most
    // without tracking which one was used last.
    if (ouverts.size() > 8)
        ouverts.clear();
    auto f = std::make_shared<QFile>(module);
    // Each paragraph is one read at its offset: no buffer to fill and throw away.
    if (!f->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return nullptr;
    ouverts.insert(module, Ouvert{etat, f});
    return f.get();
}

// The flag chooses between the two protections: Blowfish over hexadecimal text for ".TYY" modules,
// the NumCry scrambling for the others.
QString Restaurer(bool dechiffrer, QString ligne)
{
    return dechiffrer ? Blowfish::ChiffrerTexteHex(false, ligne) : NumCry::BrouillerTexte(false, ligne);
}

// Lines of a protected paragraph restored, each followed by CR LF (a last piece without one
// appended without it).
QString RestaurerParagraphe(bool dechiffrer, const QString& texte)
{
    // Each line was protected on its own, so it must be restored on its own, and without its CR
    // LF, which is not part of the protected text.
    QString res;
    qsizetype debut = 0;
    while (debut < texte.size()) {
        const qsizetype fin = texte.indexOf(u'\n', debut);
        if (fin < 0) {
            res += Restaurer(dechiffrer, texte.mid(debut));
            break;
        }
        QString ligne = texte.mid(debut, fin - debut);
        if (ligne.endsWith(u'\r'))
            ligne.chop(1);
        res += Restaurer(dechiffrer, ligne) + kCRLF;
        debut = fin + 1;
    }
    return res;
}

// The debug text of the keys-only display: the user's documents folder in its short form (its
// own name and the product's folder under it), every backslash a "/".
QString DebugMontre(QString debug)
{
    // The folder is shortened before the backslashes are turned, because the debug text must still
    // hold it spelled as DossierDocuments is. With "C:\A\B\C\" the last two parts are kept, giving
    // "B/C/".
    if (!DossierDocuments.isEmpty()) {
        const QStringList parties = QString(DossierDocuments).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
        const QString court = parties.mid(std::max<qsizetype>(0, parties.size() - 2)).join(u'/') + u'/';
        debug.replace(DossierDocuments, court);
    }
    return debug.replace(u'\\', u'/');
}

// Absente is an ordinary answer that gives an empty text; Incoherente says that index and module
// disagree and makes LireFicheAvecIdx rebuild the index.
enum class Lecture { Ok, Absente, Incoherente };

// The indexed reading proper. `incoherence` describes what was wrong with the offsets.
Lecture LireAvecIndex(const IndexCharge& idx, const QString& module, const QString& clef, bool dechiffrer,
                      bool restaurer, const QString& debug, QString& resultat, bool& trouve, QString& incoherence)
{
    resultat.clear();
    if (idx.entrees.size() < 1 || FlagAbandon)
        return Lecture::Absente;
    trouve = false;
    if (clef.trimmed().isEmpty())
        return Lecture::Absente;
    const int largeur = static_cast<int>(clef.size()) <= 11 ? 0 : 1;
    int trouvee = -1;
    // Only keys of exactly 11 or 20 characters can be looked up in the tables. A key of another
    // length, such as one left unpadded for a module that is not RTF, is compared with each entry
    // cut or padded to its own length.
    if (clef.size() == 11 || clef.size() == 20) {
        const QHash<QString, int>& candidats = Candidats(idx, largeur);
        const auto it = candidats.constFind(clef);
        if (it != candidats.cend())
            trouvee = it.value();
    } else {
        for (int i = 1; i < static_cast<int>(idx.entrees.size()); ++i) {
            const QString& t = idx.entrees[i].texte;
            if (t.size() >= 2 && t.mid(1).leftJustified(clef.size(), u' ', true) == clef) {
                trouvee = i;
                break;
            }
        }
    }
    // In the keys-only display the key itself becomes the result and the module is not opened. The
    // tags left in the title line can still be filled by RemplacerBalises.
    if (AfficherClefsTextes) {
        const QString k = clef.trimmed();
        if (k == QStringLiteral("ESPACEPARAGRAPHE"))
            return Lecture::Absente;
        if (k == Ressources::Texte(4182)) {
            resultat = (CommandePrecedente == 424 || CommandePrecedente == 444 || CommandePrecedente == 590)
                           ? QStringLiteral("|TI |DA")
                           : QStringLiteral("|TI\\par ");
            return Lecture::Ok;
        }
        QString montree = clef;
        // TableAbreviations is reached with the entry number less 13, so entry 30 reads element
        // 17. An empty abbreviation is refused first, since every string contains the empty one.
        if (FamilleTextes == 3) {
            // Uranian keys: the dark points (Cupido, Hades, Kronos, the node) and the lights are
            // marked, as the Uranian module colours them.
            const auto contient = [&](int entree) {
                const QString& a = TableAbreviations[entree - 13];
                return !a.isEmpty() && montree.contains(a);
            };
            if (contient(30) || contient(33) || contient(32) || contient(25)) montree += QStringLiteral(" (black)");
            if (contient(13) || contient(14)) montree += QStringLiteral(" (red)");
        }
        if (trouvee >= 0) {
            resultat = montree + DebugMontre(debug) + QStringLiteral("\\par ");
        } else if (clef.startsWith(u'\u00A3')) {
            // The pound sign is taken off and the key bracketed: "£ABC" padded with blanks shows
            // as "[ABC]".
            resultat = QStringLiteral("[") + clef.mid(1).trimmed() + QStringLiteral("]\\par ");
        } else {
            resultat = QStringLiteral(" ") + montree + QStringLiteral(" ") + Ressources::Texte(4384) +
                       QStringLiteral("\\par ");
        }
        // Set even for a key the index lacks, so that the caller prints the line saying so.
        trouve = true;
        return Lecture::Ok;
    }
    // The last entry only marks where the paragraph before it ends; having no successor, it cannot
    // be read itself.
    if (trouvee < 0 || trouvee + 1 >= static_cast<int>(idx.entrees.size()))
        return Lecture::Absente;
    const qint64 debut = idx.entrees[trouvee].position;
    const qint64 suivant = idx.entrees[trouvee + 1].position;
    QFile* ouvert = ModuleOuvert(module);
    if (!ouvert) {
        incoherence = QStringLiteral("the module cannot be read");
        return Lecture::Incoherente;
    }
    QFile& f = *ouvert;
    const qint64 taille = EtatDe(module).taille;   // the module's state for this reading
    // Positions count from 1 and point at the underscores. The next one must lie at least two
    // bytes further, which leaves one byte or more between them, and no later than the module's
    // last byte.
    if (debut < 1 || suivant < debut + 2 || suivant > taille) {
        incoherence = QStringLiteral("offsets %1 and %2 in a module of %3 bytes").arg(debut).arg(suivant).arg(taille);
        return Lecture::Incoherente;
    }
    // The paragraph with the two key underscores around it, read at once.
    const QByteArray bloc = f.seek(debut - 1) ? f.read(suivant - debut + 1) : QByteArray();
    // Emptiness is tested first because front() needs at least one byte; a failed seek also ends
    // here.
    if (bloc.isEmpty() || bloc.front() != '_') {
        incoherence = QStringLiteral("no key at offset %1").arg(debut);
        return Lecture::Incoherente;
    }
    // A read cut short is refused like a misplaced key. With offsets 101 and 151 the block must
    // hold 51 bytes, bytes 101 to 151, of which the 49 between the underscores are decoded.
    if (bloc.size() != suivant - debut + 1 || bloc.back() != '_') {
        incoherence = QStringLiteral("no key at offset %1").arg(suivant);
        return Lecture::Incoherente;
    }
    resultat = Cp1252::Decoder(bloc.constData() + 1, bloc.size() - 2);
    // The key line is dropped before the restoring below, which must only meet the protected
    // lines.
    const qsizetype saut = resultat.indexOf(u'\n');
    if (saut >= 0)
        resultat = resultat.mid(saut + 1);
    else
        resultat.clear();   // the whole piece was the key line
    if (restaurer)
        resultat = RestaurerParagraphe(dechiffrer, resultat);
    if (FamilleTextes == 0)
        LigneCarteCourante = QStringLiteral("Texte ok");
    if (CommandePrecedente == 448 || CommandePrecedente == 557) {
        QString r;
        resultat = PO::SubstituerVariables(3, r, resultat);
        resultat = PO::SubstituerVariables(4, r, resultat);
    }
    trouve = true;
    return Lecture::Ok;
}

// Rebuilds the index and loads it; nullptr when it could not be written whole (a loaded index
// made for another state of the module counts as not written).
const IndexCharge* Reconstruire(const QString& module, const QString& index)
{
    if (!ConstruireIndex(module, index)) {
        // The copy in memory may describe the index as it was before the failed write, so it is
        // dropped and the next reading goes back to the disk.
        InvaliderCacheIndex(index);
        return nullptr;
    }
    const IndexCharge* idx = ChargerIndex(index);
    // Checking the fingerprint again after the build catches a module that changed meanwhile, or
    // an older index still in place.
    return (idx && idx->empreinte == EmpreinteModule(module)) ? idx : nullptr;
}

QString LireFicheAvecIdx(bool dechiffrer, const QString& index, bool restaurer, const QString& module,
                         const QString& clef, const QString& debug, bool& trouve)
{
    QString resultat;
    QString incoherence;
    // At most two rebuilds happen in one call: one when the index is missing or made for another
    // state, one when its offsets prove wrong. Only when no attempt gives a usable answer does the
    // message appear.
    const IndexCharge* idx = ChargerIndex(index);
    if (!idx || idx->empreinte != EmpreinteModule(module)) {
        // Missing, unreadable or made for another state of the module: build it now.
        idx = Reconstruire(module, index);
        if (!idx)
            incoherence = QStringLiteral("the index cannot be written");
    }
    if (idx) {
        Lecture l = LireAvecIndex(*idx, module, clef, dechiffrer, restaurer, debug, resultat, trouve, incoherence);
        if (l != Lecture::Incoherente)
            return resultat;
        // Offsets that do not agree with the module: rebuild once and read again.
        if ((idx = Reconstruire(module, index))) {
            // Cleared so that a message after the second attempt tells what that attempt found; if
            // the rebuild itself fails, the first description is kept.
            incoherence.clear();
            l = LireAvecIndex(*idx, module, clef, dechiffrer, restaurer, debug, resultat, trouve, incoherence);
            if (l != Lecture::Incoherente)
                return resultat;
        }
    }
    Messages::Afficher(QStringLiteral("ErLireFicheAvecIdx ") + incoherence, module);
    // LireAvecIndex looks at this flag before searching, so the readings that follow come back
    // empty instead of repeating the message for each paragraph.
    FlagAbandon = true;
    trouve = false;
    return QString();
}

// The lines of a module file (Windows-1252), without their line ends.
QStringList LignesModule(const QString& module)
{
    QFile f(module);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lignes = Cp1252::Decoder(f.readAll()).split(u'\n');
    for (QString& l : lignes)
        if (l.endsWith(u'\r'))
            l.chop(1);
    // Splitting a file that ends with a line feed leaves one empty piece at the end, which is not
    // a line. Only that one is removed, so real blank lines stay.
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    return lignes;
}

// Looks for the key line from line `i` on; on a match `reste` holds what the line carries after
// its key, and i stands after the key line.
bool LigneEstClef(const QStringList& lignes, qsizetype& i, bool rtf, const QString& clef, QString& reste)
{
    const qsizetype L = clef.size();
    const QString cle = clef.toUpper();
    for (; i < lignes.size(); ++i) {
        const QString& ligne = lignes[i];
        // A line can hold several underscores, so each stretch from one underscore to the next is
        // tried as a key in turn.
        qsizetype u = ligne.indexOf(u'_');
        while (u >= 0) {
            const qsizetype suivant = ligne.indexOf(u'_', u + 1);
            QString segment = ligne.mid(u, suivant < 0 ? -1 : suivant - u);
            // Formatting words inside the key would spoil the comparison, so they are taken out of
            // the stretch first.
            if (rtf)
                segment = RtfVersTexte(true, segment);
            segment = segment.mid(1).leftJustified(L, u' ', true);
            if (segment.toUpper() == cle) {
                if (rtf) {
                    // In an RTF module the paragraph may begin on the key's own line: what follows
                    // the first "\par" after the key is handed back. Adding 4 steps over "\par"
                    // itself.
                    const qsizetype par = ligne.indexOf(QStringLiteral("\\par"), u);
                    reste = par < 0 ? QString() : ligne.mid(par + 4);
                } else {
                    reste.clear();
                }
                ++i;
                return true;
            }
            u = suivant;
        }
    }
    return false;
}

QString LireSequentiel(const QString& module, bool rtf, bool restaurer, const QString& clef, bool& trouve)
{
    const QStringList lignes = LignesModule(module);
    qsizetype i = 0;
    QString texte;
    // The RTF header is passed over up to the comment mark, whose position counts from 1. The text
    // before the mark on that line is the result when the key is empty or not found.
    if (rtf) {
        for (; i < lignes.size(); ++i) {
            const int p = PositionCommentaire(lignes[i]);
            if (p > 0) {
                texte = lignes[i].left(p - 1);
                ++i;
                break;
            }
        }
    }
    trouve = false;
    if (clef.isEmpty())
        return texte;
    QString reste;
    if (!LigneEstClef(lignes, i, rtf, clef, reste))
        return texte;
    trouve = true;
    const bool fin = clef.left(3) == Ressources::Texte(4180);
    if (!reste.isEmpty())
        texte = reste;
    for (; i < lignes.size(); ++i) {
        QString ligne = lignes[i];
        const qsizetype u = ligne.indexOf(u'_');
        bool arret = false;
        // An underscore opens the next key and so ends the paragraph, unless it is doubled.
        // "abc_KEY" gives "abc" and stops, while "abc__d" is kept whole; only the first underscore
        // of the line is examined.
        if (u >= 0 && !(u + 1 < ligne.size() && ligne[u + 1] == u'_')) {
            ligne = ligne.left(u);
            arret = true;
            if (ligne.isEmpty())
                break;
        }
        if (restaurer && !fin && clef.trimmed() != Ressources::Texte(4180))
            ligne = NumCry::BrouillerTexte(false, ligne);
        if (!rtf) {
            ligne.replace(u'\u0153', QStringLiteral("oe"));
            ligne.replace(u'\u0152', QStringLiteral("OE"));
        }
        // With start code 2001 every line gets a comma before it, the first included. The modes
        // named below join lines with CR LF; in any other state the line is not added.
        if (CodeDemarrage == 2001)
            texte += QStringLiteral(",") + ligne;
        else if (ModeAffichage == 11 || ModeAffichage == 13 || CodeDemarrage == 2002)
            texte = texte.isEmpty() ? ligne : texte + kCRLF + ligne;
        if (arret)
            break;
    }
    return texte;
}

}  // namespace

void InvaliderCacheIndex(const QString& index) { Cache().remove(index); }
void ViderCacheIndex() { Cache().clear(); }

// These widths must stay equal to the two in Candidats, otherwise completed keys would miss the
// tables.
int LargeurClef() { return FamilleTextes == 0 ? 11 : 20; }

QString NormaliserClef(bool completer, const QString& clef)
{
    QString k = MiseEnForme::SansAccents(0, clef.toUpper()).toUpper();
    if (completer)
        k = k.leftJustified(LargeurClef(), u' ', true);
    return k;
}

// Splits a raw key into the key proper, the line breaks asked for around the text and the tag
// values. Breaks are taken out first, so that they do not end up in the key or in a value.
ClefPreparee PreparerClef(const QString& clef)
{
    ClefPreparee p;
    QString k = clef;
    const QString marque = QStringLiteral("<CR>");
    for (qsizetype pos = k.indexOf(marque); pos >= 0; pos = k.indexOf(marque)) {
        // Removing a leading mark brings the next one to position 0, so repeated marks count
        // correctly: "<CR><CR>KEY<CR>" gives two breaks before and one after.
        if (pos == 0)
            ++p.sautsAvant;
        else
            ++p.sautsApres;
        k.remove(pos, marque.size());
    }
    // Tag pairs: only when the first "|" is at position 2 or later.
    if (k.indexOf(u'|') >= 1) {
        // Each round takes one pair out and closes the gap. From "KEY|TI|Sun|DA|May" the first
        // gives "|TI" with "Sun" and leaves "KEY|DA|May", the second gives "|DA" with "May" and
        // leaves "KEY". At most 20 pairs are taken.
        while (p.balises.size() < 20) {
            const qsizetype p1 = k.indexOf(u'|');
            if (p1 < 0)
                break;
            const qsizetype p2 = k.indexOf(u'|', p1 + 1);
            if (p2 < 0) {
                k = k.left(p1);   // a lone "|" starts no pair: what follows it is not part of the key
                break;
            }
            qsizetype p3 = k.indexOf(u'|', p2 + 1);
            if (p3 < 0)
                p3 = k.size();
            p.balises.append({k.mid(p1, p2 - p1), k.mid(p2 + 1, p3 - p2 - 1)});
            k = k.left(p1) + k.mid(p3);
        }
    }
    for (const auto& b : p.balises)
        if (!b.second.isEmpty())
            p.debug += QStringLiteral("  [") + b.first.mid(1) + QStringLiteral("] -> ") + b.second + u' ';
    p.clef = k;
    return p;
}

// Tags are handled in list order, so a later tag is also replaced inside a value that an earlier
// one put in, and a tag that begins like a longer one matches within it if it comes first.
QString RemplacerBalises(const QString& texte, const QList<QPair<QString, QString>>& balises)
{
    QString t = texte;
    if (t.isEmpty())
        return t;
    for (const auto& [balise, valeur] : balises) {
        if (balise.isEmpty())
            continue;
        QString remplacement = valeur;
        if (balise.startsWith(QStringLiteral("|IMG"))) {
            if (FamilleTextes == -1) {
                remplacement = QStringLiteral("<$") + valeur;
            } else {
                // A value "a=b" rewrites the tag itself: "|IMG01" with "01=07" becomes "|IMG07".
                // Without "=" the tag stays as it is. Either way the result is entered in the
                // document's image list, even if the text does not hold the tag.
                const qsizetype egal = valeur.indexOf(u'=');
                remplacement = balise;
                if (egal >= 0)
                    remplacement.replace(valeur.left(egal), valeur.mid(egal + 1));
                if (DocumentTexte.Dimensionne()) {
                    // The list grows by five before the write, so that the slot at NbImages
                    // exists.
                    if (DocumentTexte.NbImages >= DocumentTexte.Images.size())
                        for (int i = 0; i < 5; ++i)
                            DocumentTexte.Images.append(QString());
                    DocumentTexte.Images[DocumentTexte.NbImages++] = remplacement;
                }
            }
        }
        // Leftmost occurrence first; the search goes on after each replacement, so a value that
        // holds its own tag is not replaced again.
        qsizetype pos = t.indexOf(balise);
        while (pos >= 0) {
            t.replace(pos, balise.size(), remplacement);
            pos = t.indexOf(balise, pos + remplacement.size());
        }
    }
    return t;
}

QString OterReferencesImages(const QString& texte)
{
    QString t = texte;
    const QString marque = QStringLiteral("<$");
    qsizetype depuis = 0;
    for (qsizetype p = t.indexOf(marque, depuis); p >= 0; p = t.indexOf(marque, depuis)) {
        const qsizetype point = t.indexOf(u'.', p + 2);
        if (point < 0)
            break;   // no "." after the marker: it stays
        // A reference runs from the marker to three characters after the dot: "a<$b.jpg c" becomes
        // "a c". The limit covers a reference cut off by the end of the text.
        t.remove(p, std::min<qsizetype>(point + 4, t.size()) - p);
        depuis = p;
    }
    return t;
}

QString LireTexteParClef(const QString& index, const QString& module, const QString& clef, bool& trouve)
{
    if (module.trimmed().isEmpty())
        return QString();
    QString fichier = module;
    // One state of the module file for the whole reading, taken from the system once.
    std::optional<EtatModuleFixe> fixe;
    fixe.emplace(fichier);
    if (!EtatDe(fichier).Existe()) {
        const QFileInfo info(module);
        const QString base = info.completeBaseName();
        // Tried only when the named module does not exist, and the first file found wins, so the
        // order gives the protected forms in the program folder precedence over ".rtf".
        const QString candidats[] = {
            DossierProgramme + base + QStringLiteral(".tyy"),
            DossierProgramme + base + QStringLiteral(".ryy"),
            info.path() + u'/' + base + QStringLiteral(".rtf"),
            DossierProgramme + base + QStringLiteral(".rtf"),
        };
        fichier.clear();
        for (const QString& c : candidats)
            if (EtatDe(c).Existe()) {
                fichier = c;
                break;
            }
        if (fichier.isEmpty())
            return QString();
        // The state held must be that of the file finally chosen, so it is taken again after the
        // switch.
        fixe.reset();
        fixe.emplace(fichier);
    }
    const QString haut = fichier.toUpper();
    const bool dechiffrer = haut.contains(QStringLiteral(".TYY"));
    const bool restaurer = dechiffrer || haut.contains(QStringLiteral(".RYY"));
    // This break serves twice: as the line end that closes a condition and as the line breaks
    // asked for by "<CR>" in the key.
    const QString saut = restaurer ? QStringLiteral("\\par") : kCRLF;
    const bool rtf = EstFichierRtf(fichier);

    const ClefPreparee p = PreparerClef(clef);
    // Only keys for RTF modules are padded to the full width.
    const QString k = NormaliserClef(rtf, p.clef);
    QString texte = index.isEmpty() ? LireSequentiel(fichier, rtf, restaurer, k, trouve)
                                    : LireFicheAvecIdx(dechiffrer, index, restaurer, fichier, k, p.debug, trouve);

    const int16_t c = CommandePrecedente;
    // These commands get their variables filled in; the conditions of display mode 14 are then not
    // evaluated.
    if (c == 328 || c == 624 || c == 448 || c == 557) {
        QString r;
        texte = PO::SubstituerVariables(3, r, texte);
        texte = PO::SubstituerVariables(4, r, texte);
    } else if (ModeAffichage == 14 && !texte.isEmpty()) {
        // The paragraph's conditions, on the chart of the text: one mark in family 0, two in the
        // families 1, 2, 3 and 5, none elsewhere.
        const int marques = FamilleTextes == 0 ? 1 : (FamilleTextes == 1 || FamilleTextes == 2 || FamilleTextes == 3 ||
                                                      FamilleTextes == 5)
                                                         ? 2
                                                         : 0;
        texte = SC::EvaluerConditionsTexte(texte, saut, marques);
        // The Uranian module's paragraphs end at their "§" mark (a report reads them so too); the
        // tail after the last paragraph break is plain text.
        if (FamilleTextes == 3) texte = AccesTexte::ParagrapheCle(texte);
    }
    // References are removed before the tags are filled, so an image that a tag puts in with "<$"
    // survives.
    if (ServicesLecture.EstTexteStandard && ServicesLecture.EstTexteStandard(c))
        texte = OterReferencesImages(texte);
    texte = RemplacerBalises(texte, p.balises);
    return saut.repeated(p.sautsAvant) + texte + saut.repeated(p.sautsApres);
}

QString LireEnteteRtf(const QString& index, const QString& module)
{
    QFile m(module);
    if (!m.open(QIODevice::ReadOnly))
        return QString();
    if (!index.isEmpty()) {
        const IndexCharge* idx = ChargerIndex(index);
        // The index is used as it stands, with no fingerprint check and no rebuild, so it must
        // already match the module. The first entry closes the header: at position 501, the header
        // is the first 500 bytes.
        if (!idx || idx->entrees.empty() || idx->entrees[0].position < 1)
            return QString();
        const QByteArray entete = m.read(idx->entrees[0].position - 1);
        return Cp1252::Decoder(entete) + kCRLF;
    }
    QString entete;
    // Without an index the header ends at the first comment mark; a module with no such mark is
    // returned whole.
    for (const QString& ligne : LignesModule(module)) {
        const int p = PositionCommentaire(ligne);
        entete += (p > 0 ? ligne.left(p - 1) : ligne) + kCRLF;
        if (p > 0)
            break;
    }
    return entete;
}

QString FinRtf() { return QStringLiteral("\\par}"); }

QString RtfVersTexte(bool garderEchappements, const QString& texte)
{
    QString t = texte;
    // Repeated because one removal can create another pair: "}}{{" first becomes "}{".
    while (t.contains(QStringLiteral("}{")))
        t.replace(QStringLiteral("}{"), QString());
    // A control word is taken up to the next blank, so the added blank keeps the key out of it:
    // "\b0}_KEY" loses "\b0} " and leaves "_KEY".
    t.replace(QStringLiteral("}_"), QStringLiteral("} _"));
    qsizetype depuis = 0;
    for (qsizetype b = t.indexOf(u'\\', depuis); b >= 0; b = t.indexOf(u'\\', depuis)) {
        const qsizetype espace = t.indexOf(u' ', b + 1);
        const qsizetype fin = espace < 0 ? t.size() : espace + 1;
        const QString mot = t.mid(b, fin - b);
        QString remplacement;
        if (garderEchappements) {
            if (mot == QStringLiteral("\\line ")) {
                t.truncate(b);
                break;
            }
            static const QPair<QString, QChar> gardes[] = {
                {QStringLiteral("\\'ab"), u'\u00AB'}, {QStringLiteral("\\'bb"), u'\u00BB'},
                {QStringLiteral("\\'a7"), u'\u00A7'}, {QStringLiteral("\\'b0"), u'\u00B0'}};
            // Four escapes are turned into their characters, with the plain text that follows
            // each: "\'abX\b " gives "«X". Other escapes are dropped along with the text attached
            // to them.
            for (qsizetype e = mot.indexOf(QStringLiteral("\\'")); e >= 0;
                 e = mot.indexOf(QStringLiteral("\\'"), e + 2)) {
                const QString esc = mot.mid(e, 4).toLower();
                for (const auto& g : gardes) {
                    if (esc != g.first)
                        continue;
                    remplacement += g.second;
                    const qsizetype apres = e + 4;
                    const qsizetype prochain = mot.indexOf(u'\\', apres);
                    if (prochain != apres)
                        remplacement += mot.mid(apres, prochain < 0 ? -1 : prochain - apres);
                }
            }
        }
        t.replace(b, fin - b, remplacement);
        depuis = b + remplacement.size();   // what replaced a word holds no "\": go on after it
    }
    while (t.contains(QStringLiteral("}{")))
        t.replace(QStringLiteral("}{"), QString());
    // A group left in front of the key is cut away: "{A}_KEY" becomes "_KEY".
    const qsizetype u = t.indexOf(u'_', 1);
    if (u > 0 && t[u - 1] == u'}' && t.startsWith(u'{'))
        t = t.mid(u);
    return t;
}

// Backslashes and braces pass through unchanged, so RTF commands already in the text keep working;
// a caller with literal ones must escape them first.
QString TexteVersRtf(const QString& texte)
{
    QString r;
    r.reserve(texte.size());
    for (const QChar c : texte) {
        const int o = Cp1252::OctetDe(c.unicode());
        if (o >= 0 && o <= 128) {
            r += c;
        } else if (o > 128) {
            r += QStringLiteral("\\'") + QString::number(o, 16).rightJustified(2, u'0');
        } else {
            r += QStringLiteral("\\u") + QString::number(static_cast<int16_t>(c.unicode())) + u'?';
        }
    }
    return r;
}

}  // namespace GestionRTF

/*
 * Gathers the path, folder and text-file routines that the chart code builds on. Paths are split
 * and completed on the rule that a folder ends with "/", which lets callers join folder and name
 * directly. Text goes from bytes to lines in two steps, first the choice of character set by
 * ControleUtf8, then the cutting and decoding, and LignesEnOctets makes the way back. Folder
 * checks go through the root of the mount that holds the path and may ask the user to retry. Month
 * lengths and a directory listing complete the set.
 */
#include "charts/GestFichiers.h"

#include "charts/DialoguesFichiers.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/PointeurOccupe.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/FichierUtilisateur.h"
#include "core/Ressources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QSet>
#include <QTemporaryFile>

#include <cerrno>
#include <dirent.h>

namespace GestFichiers {

QString OterExtension(const QString& texte)
{
    const qsizetype p = texte.lastIndexOf(u'.');
    if (p < 0) return texte;
    return texte.left(p);
}

// The counterpart of OterExtension: the two results joined give the text again, with or without a
// dot.
QString GetExtension(const QString& texte)
{
    const qsizetype p = texte.lastIndexOf(u'.');
    return p < 0 ? QString() : texte.mid(p);
}

void SeparerChemin(const QString& chemin, QString& nom, QString& dossier)
{
    qsizetype p = chemin.lastIndexOf(u'/');
    if (p >= 0) {
        // A selection may come as a folder, a NUL and the names. In "/a/b", NUL, "c.gam" the split
        // moves from the last slash to the NUL, giving "c.gam" and "/a/b/". Further names stay in
        // nom with their NULs.
        const qsizetype nul = chemin.indexOf(QChar(0), p + 1);
        if (nul >= 0) p = nul;
    }
    nom = chemin.mid(p + 1).trimmed();
    // "Anna .gam" becomes "Anna.gam".
    nom.replace(QStringLiteral(" ."), QStringLiteral("."));
    if (p < 0) {
        dossier.clear();
        return;
    }
    dossier = chemin.left(p + 1).trimmed();
    // When the split was at a NUL, left(p + 1) still carries it; it must go before the slash is
    // added.
    if (dossier.endsWith(QChar(0))) dossier.chop(1);
    if (!dossier.endsWith(u'/')) dossier += u'/';
}

// Sets both globals together; a path without a slash therefore empties DossierCourant.
void SetFichierCourant(const QString& chemin) { SeparerChemin(chemin, NomFichierCourant, DossierCourant); }

QString DernierElementChemin(const QString& chemin)
{
    const qsizetype p = chemin.lastIndexOf(u'/');
    return p < 0 ? chemin : chemin.mid(p + 1);
}

// An empty text becomes "/", the root, so callers for whom empty means "none" must test
// beforehand.
QString TerminerParBarre(const QString& chemin)
{
    QString c = chemin;
    while (c.endsWith(u' ')) c.chop(1);
    if (!c.endsWith(u'/')) c += u'/';
    return c;
}

bool RacineChemin(const QString& chemin, QString& racine)
{
    if (chemin.isEmpty() || !chemin.startsWith(u'/')) return false;
    // The nearest existing ancestor tells the mount that holds the path.
    QFileInfo info(chemin);
    QString d = info.absoluteFilePath();
    // A file still to be created has no mount of its own: for "/mnt/x/new/f" with only "/mnt/x"
    // present, the climb stops at "/mnt/x". It ends at "/" at the latest.
    while (!d.isEmpty() && !QFileInfo::exists(d)) {
        const qsizetype p = d.lastIndexOf(u'/');
        d = p <= 0 ? QStringLiteral("/") : d.left(p);
    }
    const QStorageInfo stockage(d);
    racine = stockage.isValid() ? TerminerParBarre(stockage.rootPath()) : QStringLiteral("/");
    return true;
}

bool EstDossier(const QString& chemin) { return !chemin.isEmpty() && QFileInfo(chemin).isDir(); }

bool EstFichierLisible(const QString& chemin)
{
    QString c = MiseEnForme::OterGuillemetsVariant(chemin.trimmed());
    if (c.endsWith(u'/')) c.chop(1);
    if (c.isEmpty()) return false;
    QFileInfo info(c);
    if (!info.isFile()) return false;
    // Being a file is not enough; opening it proves that this user may read it.
    QFile f(c);
    return f.open(QIODevice::ReadOnly);
}

bool FichierExiste(const QString& chemin)
{
    if (chemin.isEmpty()) return false;
    return QFileInfo(chemin).isFile();
}

// True means the folder may be used. The comparison ignores case, and an unset DossierProgramme
// refuses nothing.
bool DossierHorsProgramme(const QString& chemin)
{
    if (DossierProgramme.isEmpty() || !chemin.toUpper().startsWith(DossierProgramme.toUpper())) return true;
    Messages::Afficher(Ressources::Texte(4312), chemin);
    return false;
}

bool CopierSiAbsent(const QString& source, const QString& cible)
{
    // An existing target is left alone, and that too gives false: true means that a copy was made
    // now.
    if (QFileInfo::exists(cible) || !QFileInfo(source).isFile()) return false;
    if (!QFile::copy(source, cible)) return false;
    FichierUtilisateur::GarderDateModification(source, cible);
    return true;
}

bool EstCheminReseau(const QString& chemin)
{
    QString racine;
    // A relative path has no known mount and counts as local.
    if (!RacineChemin(chemin, racine)) return false;
    static const QSet<QByteArray> reseau{"nfs",  "nfs4",      "cifs",       "smb3",          "smbfs", "ncpfs",
                                         "afs",  "9p",        "ceph",       "glusterfs",     "davfs", "fuse.sshfs",
                                         "sshfs", "fuse.davfs2", "fuse.glusterfs", "fuse.cephfs"};
    return reseau.contains(QStorageInfo(racine).fileSystemType());
}

QString TexteAccesImpossible(const QString& chemin, const QString& erreur, bool reseau)
{
    if (reseau)
        return erreur + QStringLiteral("\r\n\r\n") + Ressources::Texte(4300).replace(QStringLiteral("|1"), chemin) +
               QStringLiteral("\n\n") + Ressources::Texte(4307);
    return erreur + QStringLiteral("\r\n\r\n") + Ressources::Texte(4301) + u' ' + chemin + QStringLiteral("\n\n") +
           Ressources::Texte(4302);
}

namespace {

// Lists the root: the system's description of the failure, empty when it lists.
QString ListerRacine(const QString& racine)
{
    DIR* d = ::opendir(QFile::encodeName(racine).constData());
    if (!d) return qt_error_string(errno);
    ::closedir(d);
    return QString();
}

}  // namespace

bool VerifierAccesLecteur(const QString& chemin, const QString& titre, const LecteurRacine& lire)
{
    const FC::PointeurOccupe occupe;
    QString racine;
    if (!RacineChemin(chemin, racine)) racine = QStringLiteral("/");
    bool lisible = false;
    for (;;) {
        // The caller may supply its own probe of the root; like ListerRacine it must return an
        // empty text for success, as other text is shown as the error.
        const QString erreur = lire ? lire(racine) : ListerRacine(racine);
        if (erreur.isEmpty()) {
            lisible = true;
            break;
        }
        const QString texte = TexteAccesImpossible(chemin, erreur, EstCheminReseau(chemin));
        // Each retry probes again, so the loop lasts until the root answers or the user gives up.
        if (Messages::Afficher(texte, titre, Messages::Boutons::ReessayerAnnuler) != Messages::Reponse::Reessayer)
            break;
    }
    return lisible;
}

QString ValiderDossier(const QString& chemin, bool testerListe, bool afficher, const LecteurRacine& lire)
{
    QString prefixe;
    // A path naming a readable file, or one not starting at the root, is refused before any access
    // test.
    bool ok = !EstFichierLisible(chemin) && chemin.trimmed().startsWith(u'/');
    QString complet;
    if (ok) {
        // Cleaning comes before the final slash, since cleanPath would remove it: "/a//b/../c"
        // becomes "/a/c/".
        complet = TerminerParBarre(QDir::cleanPath(chemin.trimmed()));
        const auto& legende = AS::ServicesDialoguesFichiers.LegendePrincipale;
        const QString titre = legende ? legende() : QString();
        // This tests the mount and can show its own retry box, even when afficher is false.
        ok = VerifierAccesLecteur(complet, titre, lire);
        // Without testerListe a folder that does not exist yet is accepted, provided its mount can
        // be listed.
        if (ok && testerListe && !QFileInfo(complet).isDir()) {
            prefixe = Ressources::Texte(4303) + QStringLiteral("\r\n\r\n");
            ok = false;
        }
    }
    if (ok) return complet;
    if (afficher)
        Messages::Afficher(prefixe + Ressources::Texte(4304) + QStringLiteral("\r\n\r\n") + chemin +
                               QStringLiteral("\r\n\r\n") + Ressources::Texte(4305),
                           Ressources::Texte(4306));
    return QString();
}

bool CreerArborescence(const QString& chemin)
{
    QDir().mkpath(TerminerParBarre(chemin));
    return true;
}

bool DeplacerFichier(const QString& source, const QString& cible)
{
    if (source.isEmpty() || cible.isEmpty()) return false;
    // The file test mode keeps the source and tells what went wrong; otherwise the move is silent.
    const bool essai = CodeDemarrage == 962;
    bool ecrit = false;
    QString erreur;
    if (QFileInfo(source).isFile()) {
        QFile f(source);
        QByteArray octets;
        if (f.open(QIODevice::ReadOnly)) octets = f.readAll();
        // Covers both a failed opening and a failed read; in either case the target is not
        // written, so a partial read cannot replace it.
        if (!f.isOpen() || f.error() != QFileDevice::NoError) erreur = f.errorString();
        else ecrit = EcrireFichierSur(cible, octets, &erreur);
    }
    if (!essai) {
        // The source goes only after the target is written, so a failed write loses nothing.
        if (ecrit) QFile::remove(source);
        return ecrit;
    }
    if (!ecrit && !erreur.isEmpty()) Messages::Afficher(erreur);
    if (!QFileInfo::exists(cible))
        Messages::Afficher(QStringLiteral("Name FullNamTmp As FileName doesn't work : \r\n") + source +
                           QStringLiteral("\r\n") + cible);
    return ecrit;
}

QString TrouverFichierDonnees(const QString& nom)
{
    // The order is the priority: the first place that holds the file wins, the program folder
    // coming last.
    const QStringList lieux{DossierProgramme + QStringLiteral("CdRomXX/") + nom,
                            DossierDocuments + QStringLiteral("Velmor_Dat/") + nom, DossierProgramme + nom};
    for (const QString& c : lieux)
        if (QFileInfo(c).isFile()) return c;
    return QString();
}

QString CreerFichierTemporaire()
{
    if (DossierTemp.isEmpty()) return QString();
    QTemporaryFile f(DossierTemp + QStringLiteral("XXXXXX.tmp"));
    // The file must outlive this object: its name is reserved by an empty file on disk, which the
    // caller has to remove.
    f.setAutoRemove(false);
    if (!f.open()) return QString();
    return f.fileName();
}

bool EcrireFichierSur(const QString& chemin, const QByteArray& contenu, QString* erreur)
{
    // The one checked writer of user files (unbuffered writes, sizes checked before the rename);
    // a chart file is written only into a folder that exists.
    return FichierUtilisateur::Ecrire(chemin, contenu, erreur, false, false) != FichierUtilisateur::Resultat::Echec;
}

void ControleUtf8::ajouter(const char* octets, qsizetype taille)
{
    for (qsizetype i = 0; i < taille && m_valide; ++i) {
        const auto c = static_cast<unsigned char>(octets[i]);
        if (m_reste > 0) {
            // The narrowed bounds hold for the second byte only and are then reset to 80..BF. For
            // E0 80 80, E0 raises the lower bound to A0, so the first 80 makes the text invalid.
            if (c < m_bas || c > m_haut) m_valide = false;
            m_bas = 0x80;
            m_haut = 0xBF;
            --m_reste;
            continue;
        }
        if (c < 0x80) continue;
        m_auDela = true;
        // The first byte gives the length; the bounds of the next byte refuse over-long forms,
        // surrogates and values beyond U+10FFFF.
        if (c >= 0xC2 && c <= 0xDF) {
            m_reste = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            m_reste = 2;
            if (c == 0xE0) m_bas = 0xA0;
            if (c == 0xED) m_haut = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            m_reste = 3;
            if (c == 0xF0) m_bas = 0x90;
            if (c == 0xF4) m_haut = 0x8F;
        } else {
            m_valide = false;
        }
    }
}

Codage CodageTexte(const QByteArray& octets)
{
    ControleUtf8 controle;
    controle.ajouter(octets.constData(), octets.size());
    if (!controle.estUtf8()) return Codage::Cp1252;
    return octets.startsWith(kMarqueUtf8) ? Codage::Utf8Bom : Codage::Utf8;
}

QString DecoderLigne(const char* octets, qsizetype taille, Codage codage)
{
    return codage == Codage::Cp1252 ? Cp1252::Decoder(octets, taille) : QString::fromUtf8(octets, taille);
}

// Every line gets CR LF, the last included. DecouperLignes adds no empty line for that final end,
// so the list comes back the same as long as no line itself contains CR or LF.
QByteArray LignesEnOctets(const QStringList& lignes, Codage codage)
{
    QByteArray r;
    if (codage == Codage::Utf8Bom) r += kMarqueUtf8;
    for (const QString& l : lignes) {
        r += codage == Codage::Cp1252 ? Cp1252::Encoder(l) : l.toUtf8();
        r += "\r\n";
    }
    return r;
}

// One NUL byte is enough, so UTF-16 text with plain Latin letters counts as binary too.
bool EstBinaire(const QByteArray& octets) { return octets.contains('\0'); }

QStringList DecouperLignes(const QByteArray& octets, Codage* codage)
{
    // Without a codage pointer there is no detection: the bytes are taken as Windows-1252 and a
    // UTF-8 mark is not skipped.
    const Codage lu = codage ? CodageTexte(octets) : Codage::Cp1252;
    if (codage) *codage = lu;
    QStringList lignes;
    qsizetype debut = lu == Codage::Utf8Bom ? 3 : 0;
    const qsizetype n = octets.size();
    for (qsizetype i = debut; i < n; ++i) {
        const char c = octets[i];
        if (c == '\r' || c == '\n') {
            lignes << DecoderLigne(octets.constData() + debut, i - debut, lu);
            // CR LF ends one line, while two LF in a row give an empty line: "a\r\n\nb" is cut
            // into "a", "" and "b".
            if (c == '\r' && i + 1 < n && octets[i + 1] == '\n') ++i;
            debut = i + 1;
        }
    }
    if (debut < n) lignes << DecoderLigne(octets.constData() + debut, n - debut, lu);
    return lignes;
}

bool LireLignes(const QString& chemin, QStringList& lignes, QString* erreur, Codage* codage)
{
    // Emptied first, so a failure leaves no lines from an earlier call.
    lignes.clear();
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        if (erreur) *erreur = f.errorString();
        return false;
    }
    const QByteArray octets = f.readAll();
    // readAll returns what it got even when reading breaks off, so the error has to be asked for
    // separately.
    if (f.error() != QFileDevice::NoError) {
        if (erreur) *erreur = f.errorString();
        return false;
    }
    lignes = DecouperLignes(octets, codage);
    return true;
}

int16_t JoursDansMois(int16_t& calendrier, int16_t mois, int16_t annee)
{
    if (mois == 0) mois = 1;
    if (mois < 1 || mois > 12) return 0;
    static const char* const kJours = "312931303130313130313031";
    // Two digits per month: April (4) reads characters 6 and 7, "30".
    const int16_t jours =
        static_cast<int16_t>((kJours[2 * (mois - 1)] - '0') * 10 + (kJours[2 * (mois - 1) + 1] - '0'));
    if (mois != 2) return jours;
    // February depends on the calendar and the year, so 29 February is turned into a day number
    // and back. If it returns as a day of March, the year has no such date and the month has 28
    // days.
    const double j = GestionDate::JourJ2000(calendrier, 29.0f, 2.0f, static_cast<float>(annee));
    GestionDate::GetDat0(0, calendrier, j);
    return MoisDat == 3.0f ? 28 : 29;
}

double JourJulienDeDate(DateFichier& date)
{
    return GestionDate::JourJ2000(date.Calendrier, date.Jour, date.Mois, date.Annee);
}

}  // namespace GestFichiers

namespace GestionListe {

QStringList ListerFichiersDossier(int maximum, const QString& dossier, const QString& motif)
{
    QStringList r;
    const QDir d(dossier);
    // Sorting by name makes the cut at maximum repeatable. A folder that does not exist gives an
    // empty list.
    const QStringList noms = d.entryList(QStringList{motif}, QDir::Files, QDir::Name);
    for (const QString& n : noms) {
        if (r.size() >= maximum) break;
        r << Dossiers::TerminerParBarre(dossier) + n;
    }
    return r;
}

}  // namespace GestionListe

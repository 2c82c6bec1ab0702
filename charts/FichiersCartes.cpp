/*
 * Decides from a name what kind of chart file it is, finds where its bytes are stored and turns
 * its contents into chart lines. CheminSelonType comes first in both ways of reading, since the
 * later branches depend on the kind and path it gives. LecteurCartes then delivers charts in
 * sequence, streaming kinds 1 and 2 and holding the other kinds in memory, while LireCarteNumero
 * opens the file afresh to fetch one chart by number. Both leave their result in the shared
 * LigneCarteCourante, so one reading overwrites the other's line. The remaining routines take
 * names off a chosen list and save Stat.gam.
 */
#include "charts/FichiersCartes.h"

#include "charts/Aaf.h"
#include "charts/EcritureCartes.h"
#include "charts/EtatCartes.h"
#include "charts/GestFichiers.h"
#include "charts/LigneCarte.h"
#include "charts/Qck.h"
#include "charts/SondesCrochets.h"
#include "core/Dossiers.h"
#include "core/FichierUtilisateur.h"
#include "core/Messages.h"
#include "core/Ressources.h"

#include <QFile>
#include <QFileInfo>

namespace GAM {

int16_t TypeFichierCartes(const QString& nom)
{
    // The last dot decides, so "A.B.GAM" is of kind 1; a name without a dot is of kind 0.
    const qsizetype p = nom.lastIndexOf(u'.');
    if (p < 0) return 0;
    const QString ext = nom.mid(p).toLower();
    if (ext == QLatin1String(".gam") || ext == QLatin1String(".do0") || ext == QLatin1String(".do1")
        || ext == QLatin1String(".do2") || ext == QLatin1String(".do3"))
        return 1;
    if (ext == QLatin1String(".gam_") || ext == QLatin1String(".ga_")) return 2;
    if (ext == QLatin1String(".aaf")) return 3;
    if (ext == QLatin1String(".qck")) return 4;
    if (ext == QLatin1String(".xls")) return 5;
    return 0;
}

bool EstFichierCartes(const QString& nom) { return TypeFichierCartes(nom) != 0; }

int PositionSuffixe(const QString& nom, const QString& suffixe)
{
    const QString n = nom.toLower();
    const QString s = suffixe.toLower();
    if (s.isEmpty() || !n.endsWith(s)) return 0;
    // Counting from 1 leaves 0 free for "no match". "ABC.GA_" has 7 characters and the suffix 4,
    // giving 4, and the callers keep left(4 - 1), which is "ABC".
    return static_cast<int>(n.size() - s.size()) + 1;
}

QString ConvertirNomGam(const QString& nom)
{
    const int p = PositionSuffixe(nom, QStringLiteral(".ga_"));
    return p > 0 ? nom.left(p - 1) + QStringLiteral(".gam_") : nom;
}

QString ConvertirNomGa(const QString& nom)
{
    const int p = PositionSuffixe(nom, QStringLiteral(".gam_"));
    return p > 0 ? nom.left(p - 1) + QStringLiteral(".ga_") : nom;
}

QStringList ListerCollectionsProtegees()
{
    QStringList r;
    const QStringList fichiers = GestionListe::ListerFichiersDossier(1000, DossierProgramme, QStringLiteral("*.ga_"));
    for (const QString& f : fichiers) r << DossierCartes + ConvertirNomGam(GestFichiers::DernierElementChemin(f));
    return r;
}

QString CheminSelonType(const QString& chemin, int16_t& type)
{
    type = TypeFichierCartes(chemin);
    if (type != 2) return chemin;
    // The folder of a protected path is dropped: whatever folder the user sees, the file is looked
    // for in DossierProgramme. A name already ending in ".ga_" passes through ConvertirNomGa
    // unchanged, so both forms reach the same file.
    QString nom, dossier;
    GestFichiers::SeparerChemin(chemin, nom, dossier);
    return Dossiers::CheminSansCasse(DossierProgramme, ConvertirNomGa(nom));
}

QString CheminAOuvrir(const QString& source)
{
    QString chemin = source;
    if (chemin.isEmpty()) return QString();
    bool tester = true;
    if (chemin.startsWith(u'+')) {
        chemin.remove(0, 1);
        tester = false;
    }
    // Tested after the "+" is gone, so "+.x" is refused as well.
    if (chemin.startsWith(u'.')) return QString();
    QString nom, dossier;
    GestFichiers::SeparerChemin(chemin, nom, dossier);
    // A path ending in "/" has an empty name and stops here, before the presence test could show a
    // message.
    if (nom.startsWith(u'.') || nom.isEmpty()) return QString();
    // Rebuilt from the parts SeparerChemin has tidied, so outer blanks and a blank before a dot
    // are gone from the path that is tested and returned.
    chemin = dossier + nom;
    if (tester && !QFileInfo(chemin).isFile()) {
        Messages::Afficher(Ressources::Texte(1574), chemin);
        return QString();
    }
    return chemin;
}

namespace {

// 65536 bytes, used by both the checking pass and the stream.
constexpr qsizetype kTailleBloc = 1 << 16;

}  // namespace

bool LecteurCartes::ouvrir(const QString& source)
{
    // The whole state is reset before anything can fail, so one reader can open several files in
    // turn and keeps nothing of the previous one.
    m_chemin = CheminSelonType(source, m_type);
    m_erreur.clear();
    m_lignes.clear();
    m_octets.clear();
    m_index = 0;
    m_position = 0;
    m_ligneA93.clear();
    m_codage = GestFichiers::Codage::Cp1252;
    m_flux.reset();
    m_tampon.clear();
    m_debutTampon = 0;
    auto f = std::make_unique<QFile>(m_chemin);
    if (!f->open(QIODevice::ReadOnly)) {
        m_erreur = Ressources::Texte(1574) + QStringLiteral(" : ") + m_chemin;
        return false;
    }
    if (m_type == 1 || m_type == 2) {
        // A first pass a block at a time for the binary test and the character set, then the
        // stream from the start (after the UTF-8 mark, when the file has one).
        QByteArray bloc;
        GestFichiers::ControleUtf8 utf8;
        bool marque = false;
        while (!f->atEnd()) {
            bloc = f->read(kTailleBloc);
            // A read error only leaves the loop; the test before the seek below reports it.
            if (f->error() != QFileDevice::NoError) break;
            if (GestFichiers::EstBinaire(bloc)) {
                m_erreur = Ressources::TexteParametres(4908, {QStringLiteral("|1"), m_chemin});
                return false;
            }
            if (bloc.isEmpty()) break;
            // The position equals the block's size only after the first block, the one place where
            // the mark counts.
            if (f->pos() == bloc.size()) marque = bloc.startsWith(GestFichiers::kMarqueUtf8);
            // The checker keeps its state between calls, so a character cut by the block boundary
            // is still judged whole.
            utf8.ajouter(bloc.constData(), bloc.size());
        }
        // Protected lines are enciphered bytes, always read as they are.
        m_codage = m_type == 2 || !utf8.estUtf8() ? GestFichiers::Codage::Cp1252
                   : marque        ? GestFichiers::Codage::Utf8Bom
                                   : GestFichiers::Codage::Utf8;
        const qint64 debut = m_codage == GestFichiers::Codage::Utf8Bom ? 3 : 0;
        if (f->error() != QFileDevice::NoError || !f->seek(debut)) {
            m_erreur = f->errorString() + QStringLiteral(" : ") + m_chemin;
            return false;
        }
        // Handed over only on success. A non-null m_flux is what sends fin() and lireSuivante() to
        // the stream instead of m_lignes.
        m_flux = std::move(f);
        return true;
    }
    const QByteArray octets = f->readAll();
    if (f->error() != QFileDevice::NoError) {
        m_erreur = f->errorString() + QStringLiteral(" : ") + m_chemin;
        return false;
    }
    if (GestFichiers::EstBinaire(octets)) {
        m_erreur = Ressources::TexteParametres(4908, {QStringLiteral("|1"), m_chemin});
        return false;
    }
    // Fixed-column records are cut by byte position, so the bytes are kept raw and not split into
    // lines.
    if (m_type == 4) {
        m_octets = octets;
        return true;
    }
    m_lignes = GestFichiers::DecouperLignes(octets, &m_codage);
    return true;
}

// Drops the consumed bytes, then appends a block, which moves the unread part to the front.
// Positions and pointers into m_tampon are stale after a success, so callers save their offset
// from m_debutTampon first. On false the buffer is unchanged.
bool LecteurCartes::remplirTampon()
{
    if (!m_flux || m_flux->atEnd()) return false;
    const QByteArray bloc = m_flux->read(kTailleBloc);
    if (bloc.isEmpty()) return false;
    m_tampon.remove(0, m_debutTampon);
    m_debutTampon = 0;
    m_tampon += bloc;
    return true;
}

bool LecteurCartes::lireLigneFlux(QString& ligne)
{
    qsizetype i = m_debutTampon;
    for (;;) {
        const char* o = m_tampon.constData();
        const qsizetype n = m_tampon.size();
        while (i < n && o[i] != '\r' && o[i] != '\n') ++i;
        if (i < n) {
            // A CR at the end of the block may be followed by the LF of the next one.
            if (o[i] == '\r' && i + 1 == n) {
                // With m_debutTampon at 65000 and the CR at 65535, avant is 535; after the refill
                // the start is 0 and i is 535, the same CR, now with its successor in view. If no
                // more bytes come, the CR alone ends the line.
                const qsizetype avant = i - m_debutTampon;
                if (remplirTampon()) {
                    i = m_debutTampon + avant;
                    continue;
                }
            }
            const char* d = m_tampon.constData();
            ligne = GestFichiers::DecoderLigne(d + m_debutTampon, i - m_debutTampon, m_codage);
            // Steps over the LF of a CR LF pair, which would otherwise give an extra empty line:
            // in "a\r\nb" the next line starts at 3.
            if (d[i] == '\r' && i + 1 < m_tampon.size() && d[i + 1] == '\n') ++i;
            m_debutTampon = i + 1;
            return true;
        }
        // Keeping the offset lets the search go on in the new block without scanning the start of
        // a long line again.
        const qsizetype avant = i - m_debutTampon;
        if (!remplirTampon()) break;
        i = m_debutTampon + avant;
    }
    // The last line, without its end.
    if (m_debutTampon < m_tampon.size()) {
        ligne = GestFichiers::DecoderLigne(m_tampon.constData() + m_debutTampon, m_tampon.size() - m_debutTampon,
                                             m_codage);
        m_debutTampon = m_tampon.size();
        return true;
    }
    return false;
}

// For kind 4, false means only that a record remains. It may still fail the column test, so
// lireSuivante() can return false after fin() said false.
bool LecteurCartes::fin() const
{
    if (m_type == 4) return !ResteEnregistrementQck(m_octets, m_position);
    if (m_flux) return m_debutTampon >= m_tampon.size() && m_flux->atEnd();
    return m_index >= m_lignes.size();
}

bool LecteurCartes::lireSuivante()
{
    LigneCarteCourante.clear();
    if (m_type == 4) {
        // The loop relies on LireLigneQck moving m_position on even when it rejects a record.
        while (!fin()) {
            QString l;
            if (LireLigneQck(m_octets, m_position, l)) {
                LigneCarteCourante = l;
                return true;
            }
        }
        return false;
    }
    if (m_type == 3) {
        if (fin()) return false;
        // The AAF reader lives for one record only; m_index carries the place from one call to the
        // next.
        LecteurAaf aaf(m_lignes);
        aaf.positionner(m_index);
        QString a93 = m_ligneA93;
        LigneCarteCourante = aaf.lireEnregistrement(false, a93);
        m_index = aaf.index();
        return true;
    }
    QString l;
    if (m_flux) {
        if (!lireLigneFlux(l)) return false;
    } else {
        if (fin()) return false;
        l = m_lignes.at(m_index++);
    }
    // A protected line without a comma is delivered as it stands.
    LigneCarteCourante = m_type == 2 && l.contains(u',') ? S0A::DechiffrerLigneProtegee(l, 2, true) : l;
    return true;
}

void LireCarteNumero(const QString& source, int32_t& n)
{
    int16_t type = 0;
    LigneCarteCourante.clear();
    // -1 stands for "no chart yet", so the first chart counted gets number 0.
    int32_t compteur = -1;
    // A file gone since it was chosen says so (text 1574, the path as title) and gives no chart.
    const QString chemin = CheminAOuvrir(CheminSelonType(source, type));
    if (chemin.isEmpty()) {
        if (type != 4) n = compteur;
        return;
    }
    if (type == 4) {
        QFile f(chemin);
        if (!f.open(QIODevice::ReadOnly)) return;
        const QByteArray octets = f.readAll();
        qsizetype position = 0;
        NombreCartesLues = 0;
        QString ligne;
        // Runs until n + 1 records are accepted: for n = 2 it stops when NombreCartesLues is 3.
        // Rejected records do not count, and past the end the last accepted line stays.
        while (ResteEnregistrementQck(octets, position) && NombreCartesLues <= n) {
            if (LireLigneQck(octets, position, ligne)) {
                ++NombreCartesLues;
                LigneCarteCourante = ligne;
            }
        }
        return;
    }
    QStringList lignes;
    GestFichiers::Codage codage = GestFichiers::Codage::Cp1252;
    // Without a codage pointer the lines are decoded as Windows-1252, which enciphered kind 2
    // lines need.
    if (!GestFichiers::LireLignes(chemin, lignes, nullptr, type == 2 ? nullptr : &codage)) return;
    if (type == 3) {
        qsizetype indexA93 = -1;
        // Stops on the "#A93" line whose number is n. Past the end, indexA93 stays on the last
        // record found, and that one is delivered.
        for (qsizetype i = 0; i < lignes.size() && compteur != n; ++i)
            if (lignes[i].startsWith(QLatin1String("#A93"))) {
                ++compteur;
                indexA93 = i;
            }
        if (indexA93 >= 0) {
            LecteurAaf aaf(lignes);
            aaf.positionner(indexA93 + 1);
            QString a93 = lignes[indexA93];
            QString l = aaf.lireEnregistrement(true, a93);
            // This must precede the plain removal of kMarqueNotes: once the marker is gone, the
            // two signs after it could no longer be matched and would stay in the line.
            l.replace(u',' + kMarqueNotes + QStringLiteral("\u00A4\u00A4"), QStringLiteral(","));
            l.replace(kMarqueNotes, QString());
            LigneCarteCourante = l;
        }
    } else {
        // Empty lines count as charts here. Only the line finally kept is passed to
        // DechiffrerLigneProtegee, after the loop.
        for (qsizetype i = 0; i < lignes.size() && compteur != n; ++i) {
            ++compteur;
            LigneCarteCourante = lignes[i];
        }
        LigneCarteCourante = S0A::DechiffrerLigneProtegee(LigneCarteCourante, type, true);
    }
    // In a file of 3 lines, asking for 10 ends with compteur at 2, so n becomes 2.
    if (compteur != n) n = compteur;
}

bool ExtraireFichierCartes(QString& liste)
{
    const qsizetype p = liste.indexOf(QChar(0));
    // "A.gam", NUL, "B.aaf" gives "A.gam" and leaves "B.aaf". False only means that this name is
    // no chart file; the list may hold more, so its emptiness is what marks the end.
    NomFichierCourant = p < 0 ? liste : liste.left(p);
    liste = p < 0 ? QString() : liste.mid(p + 1);
    if (NomFichierCourant.compare(QStringLiteral("STAT.GAM"), Qt::CaseInsensitive) == 0) {
        SauverStatGam();
        return true;
    }
    return EstFichierCartes(NomFichierCourant);
}

namespace {
std::function<void()>& SauvegardeStatistiques()
{
    // Held inside the function so that it is built on first use, even if something installs a
    // routine during program start.
    static std::function<void()> sauver;
    return sauver;
}
}  // namespace

// Installing an empty function brings back the built-in copy of SauverStatGam.
void InstallerSauvegardeStatistiques(std::function<void()> sauver) { SauvegardeStatistiques() = std::move(sauver); }

bool SauvegardeStatistiquesInstallee() { return static_cast<bool>(SauvegardeStatistiques()); }

void SauverStatGam()
{
    if (SauvegardeStatistiques()) {
        SauvegardeStatistiques()();
        return;
    }
    const QString source = Dossiers::CheminSansCasse(DossierCartes, QStringLiteral("Stat.gam"));
    if (!QFileInfo(source).isFile()) return;
    // A failed copy is reported by the writer; the statistics go on with the file as it is.
    QString erreur;
    if (!FichierUtilisateur::Copier(source, S0A::CheminSauvegarde(QStringLiteral("Stat.gam")), &erreur))
        FichierUtilisateur::SignalerEchec(S0A::CheminSauvegarde(QStringLiteral("Stat.gam")), erreur);
}

}  // namespace GAM

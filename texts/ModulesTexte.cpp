/*
 * Turns a text family, a command and a language into a module file, then ties that file to an
 * index of its key lines. ChoisirModuleParFamille leaves a name in globals, SetFichierModule adds
 * the language code, and TrouverFichierModule turns the result into a path. PreparerIndexModule
 * runs the same search for a given name and rebuilds the index when IndexPerime finds that its
 * first line no longer equals EmpreinteModule. File states go through EtatDe, which answers from a
 * pinned copy while an EtatModuleFixe lives, so that one reading compares against one state.
 */
#include "texts/ModulesTexte.h"

#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/DialoguesCommuns.h"
#include "core/Dossiers.h"
#include "core/LangueTextes.h"
#include "texts/TexteDominantes.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "options/Options.h"
#include "texts/LectureClef.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <sys/stat.h>

namespace GestionShowTextes {

namespace {

QString g_dossierDonneesTextes;

bool Existe(const QString& chemin) { return GestionRTF::EtatDe(chemin).Existe(); }

}  // namespace

QString CodeLangueModule(int16_t langue)
{
    static const char* const codes[] = {"XX", "FR", "US", "IT", "SP", "DE", "AR"};
    return (langue >= 0 && langue <= 6) ? QString::fromLatin1(codes[langue]) : QString();
}

QString DossierDonneesTextes()
{
    return g_dossierDonneesTextes.isEmpty() ? DossierAppData : g_dossierDonneesTextes;
}

void DefinirDossierDonneesTextes(const QString& dossier)
{
    g_dossierDonneesTextes = dossier.isEmpty() ? QString() : Dossiers::TerminerParBarre(dossier);
}

QString DossierRtfUtilisateur() { return DossierDocuments + QStringLiteral("Velmor_Rtf/"); }

// The answer is 0 on every path; the choice itself is left in NomModuleTexte and LigneChoixModule.
// A family without a case, such as 8, or family 4 with a command other than 437, 438 and 466,
// leaves both globals as they were.
int16_t ChoisirModuleParFamille(int16_t famille)
{
    const int16_t c = CommandePrecedente;
    auto choisir = [](const char* nom, int16_t ligne) {
        NomModuleTexte = QString::fromLatin1(nom);
        LigneChoixModule = ligne;
    };
    switch (famille) {
    case 0: choisir("TlmTxt", 44); break;
    case 1:
        if (c == 422) choisir("ComparaisonVelmor", 67);
        else if (c == 423) choisir("RSVelmor", 68);
        else if (c == 424) choisir("TransitsVelmor", 66);
        else if (c == 425) choisir("MonoVelmor", 78);
        else if (CodeDemarrage == 2002) choisir("QorPop", 45);
        else if (CodeDemarrage == 333) {
            // The children's edition reads the module named in the options, "Enfants" by default.
            if (OptStr[67].isEmpty())
                OptStr[67] = QStringLiteral("Enfants");
            NomModuleTexte = OptStr[67];
            LigneChoixModule = 45;
        } else choisir("NatalVelmor", 45);
        break;
    case 2:
        // The two tests on 624 are ordered: the one that also asks DouzeClefsDemandees comes
        // first, or ForcesVintor could not be reached.
        if (c == 442) choisir("Comparaison1", 72);
        else if (c == 443) choisir("RS1", 73);
        else if (c == 444) choisir("Transits1", 70);
        else if (c == 445) choisir("Transits2", 74);
        else if (c == 446) choisir("Progressions1", 75);
        else if (c == 448 || c == 557) choisir("Donnees", 69);
        else if (c == 590) choisir("Progressions1", 85);
        else if (c == 624 && Vintor::DouzeClefsDemandees()) choisir("ForcesVintor", 113);
        else if (c == 624) choisir("Forces2", 112);
        else choisir("Natal1", 46);
        break;
    case 3: choisir("HlvTxt", 53); break;
    case 4:
        if (c == 437) choisir("VzoDat", 56);
        else if (c == 438) {
            const QStringList na2 = QDir(DossierProgramme).entryList({QStringLiteral("VzoNa2*.*")}, QDir::Files);
            choisir(na2.isEmpty() ? "VzoNat" : "VzoNa2", 55);
        } else if (c == 466) choisir("VzoCmp", 57);
        break;
    case 5: choisir("UranianTxt", 53); break;
    case 6: choisir("PldTxt", 58); break;
    case 7: choisir("EnfTxt", 81); break;
    case 9: choisir("QrnTxt", 62); break;
    default: break;
    }
    return 0;
}

void SetFichierModule(int16_t langue)
{
    // CodeLangueModule would give DE for 5. With language 5, NatalVelmor therefore becomes
    // NatalVelmorUS in family 1, while HlvTxt becomes HlvTxtDE in family 3.
    const int16_t l = (langue == 5 && FamilleTextes != 3) ? 2 : langue;
    QString nom = NomModuleTexte + CodeLangueModule(l);
    if (CodeDemarrage == 2002)
        nom = DossierProgramme + nom + QStringLiteral(".dat");
    FichierTexteCourant = TrouverFichierModule(nom);
}

QString TrouverFichierModule(const QString& nom)
{
    if (nom.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive))
        return nom;
    const QString base = QFileInfo(nom).completeBaseName();
    if (base.isEmpty())
        return QString();
    // The order is the priority, since the loop returns the first path that is a regular file. The
    // user's copy must stay first for an edited module to replace the program's one.
    const QString candidats[] = {
        Dossiers::CheminSansCasse(DossierRtfUtilisateur(), base + QStringLiteral(".rtf")),
        Dossiers::CheminSansCasse(DossierProgramme, base + QStringLiteral(".rtf")),
        Dossiers::CheminSansCasse(DossierProgramme, base + QStringLiteral(".ryy")),
        Dossiers::CheminSansCasse(DossierDonneesTextes(), base + QStringLiteral(".tyy")),
        Dossiers::CheminSansCasse(DossierProgramme, base + QStringLiteral(".tyy")),
    };
    for (const QString& c : candidats)
        if (Existe(c))
            return c;
    if (CodeDemarrage != 333)
        return QString();
    // The children's edition works on the user's own copy: it is named even when missing.
    const QString copie = DossierRtfUtilisateur() + base + QStringLiteral(".rtf");
    if (!Existe(copie))
        Messages::Afficher(Ressources::Texte(1574) +
                           (LangueCourante == 2 ? QStringLiteral(": ") : QStringLiteral(" : ")) + copie);
    return copie;
}

QString CheminIndex(const QString& module)
{
    // The folder and extension are dropped, so a user's copy and the program module of the same
    // name share one index file. The size and time in its first line are what cause a rebuild when
    // the reading passes from one to the other.
    return DossierLocal + QFileInfo(module).completeBaseName() + QStringLiteral(".idy");
}

QString PreparerIndexModule(const QString& nom)
{
    FichierTexteCourant = TrouverFichierModule(nom);
    if (FichierTexteCourant.isEmpty())
        return QString();
    if (!GestionRTF::EstFichierRtf(FichierTexteCourant) &&
        !FichierTexteCourant.contains(QStringLiteral(".TYY"), Qt::CaseInsensitive))
        return QString();
    const QString index = CheminIndex(FichierTexteCourant);
    if (GestionRTF::IndexPerime(FichierTexteCourant, index) && !GestionRTF::ConstruireIndex(FichierTexteCourant, index))
        return QString();   // no index could be written: the module is read sequentially
    return index;
}

QString CopierModuleUtilisateur(const QString& module)
{
    const QFileInfo info(module);
    const QString cible = DossierRtfUtilisateur() + info.completeBaseName() + QStringLiteral(".rtf");
    // Tested before the source, so an edited copy is neither overwritten nor made to depend on the
    // original module still being there.
    if (QFileInfo(cible).isFile())
        return cible;
    if (!info.isFile()) {
        Messages::Afficher(Ressources::Texte(1574) + QStringLiteral(" : ") + module);
        return QString();
    }
    // The extension is tested as well as the content, because a file whose protected part lies
    // further on can still begin with an RTF header.
    if (!GestionRTF::EstFichierRtf(module) || module.endsWith(QStringLiteral(".tyy"), Qt::CaseInsensitive) ||
        module.endsWith(QStringLiteral(".ryy"), Qt::CaseInsensitive)) {
        Messages::Afficher(Ressources::Texte(8500) + QStringLiteral("\r\n") + module);
        return QString();
    }
    QFile source(module);
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failure below
    // leaves no partial file under the final name.
    QSaveFile copie(cible);
    // The whole source or nothing: a read that fails half-way must not leave a short module behind.
    QByteArray octets;
    const bool lu = source.open(QIODevice::ReadOnly) &&
                    (octets = source.readAll(), source.error() == QFileDevice::NoError) &&
                    octets.size() == source.size();
    // mkpath has to come before open, which creates the temporary file in that folder; commit
    // comes last, once the full byte count has been accepted.
    if (!lu || !QDir().mkpath(DossierRtfUtilisateur()) || !copie.open(QIODevice::WriteOnly) ||
        copie.write(octets) != octets.size() || !copie.commit()) {
        Messages::Afficher(Ressources::Texte(8501) + QStringLiteral("\r\n") + cible);
        return QString();
    }
    return cible;
}

}  // namespace GestionShowTextes

namespace GestionRTF {

namespace {

struct EtatFixe {
    bool actif = false;
    QString chemin;
    EtatFichier etat;
};

EtatFixe& Fixe()
{
    static EtatFixe fixe;
    return fixe;
}

EtatFichier EtatSysteme(const QString& chemin);

}  // namespace

EtatModuleFixe::EtatModuleFixe(const QString& chemin)
{
    // An inner scope returns with m_actif still false, so its destructor does not release the
    // state that the outer scope holds.
    if (Fixe().actif)
        return;
    Fixe().etat = EtatSysteme(chemin);
    Fixe().chemin = chemin;
    Fixe().actif = m_actif = true;
}

EtatModuleFixe::~EtatModuleFixe()
{
    if (m_actif)
        Fixe() = EtatFixe{};
}

EtatFichier EtatDe(const QString& chemin)
{
    if (Fixe().actif && chemin == Fixe().chemin)
        return Fixe().etat;
    return EtatSysteme(chemin);
}

namespace {

EtatFichier EtatSysteme(const QString& chemin)
{
    struct stat s {};
    // Folders, devices and failed calls give the default state with taille -1, hence Existe()
    // false; an empty regular file has taille 0 and exists.
    if (chemin.isEmpty() || ::stat(QFile::encodeName(chemin).constData(), &s) != 0 || !S_ISREG(s.st_mode))
        return {};
    return {static_cast<qint64>(s.st_size), static_cast<qint64>(s.st_mtim.tv_sec) * 1000000000LL + s.st_mtim.tv_nsec};
}

}  // namespace

bool EstFichierRtf(const QString& chemin)
{
    // Asked before every reading: the answer is kept while the file keeps its size and time.
    static QHash<QString, QPair<EtatFichier, bool>> connus;
    const EtatFichier etat = EtatDe(chemin);
    if (!etat.Existe())
        return false;
    // An entry counts only if size and time still match; otherwise the file is read again and the
    // entry replaced. A file that cannot be opened is not recorded, so the next call tries again.
    const auto it = connus.constFind(chemin);
    if (it != connus.cend() && it->first == etat)
        return it->second;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const bool rtf = f.readLine(65536).contains("{\\rtf");
    connus.insert(chemin, {etat, rtf});
    return rtf;
}

QString MotCommentaire(int16_t langue)
{
    switch (langue) {
    case 1: return QStringLiteral("COMMENTAIRE");
    case 2:
    case 5: return QStringLiteral("COMMENTARY");
    case 4: return QStringLiteral("COMENTARIOS");
    default: return Ressources::Texte(4179);
    }
}

QString MotCommentaire() { return MotCommentaire(LangueTextes); }

int PositionCommentaire(const QString& ligne)
{
    // The word is looked for in the stripped text, where formatting codes do not get in the way,
    // but the position is measured in the raw line. With LangueTextes 1, "{\b _COMMENTAIRE}" gives
    // 5.
    const QString texte = RtfVersTexte(true, ligne);
    if (!texte.contains(QStringLiteral("_") + MotCommentaire()))
        return 0;
    return static_cast<int>(ligne.indexOf(u'_')) + 1;
}

int PositionMarqueFin(const QString& ligne)
{
    const qsizetype p = ligne.indexOf(QStringLiteral("_") + Ressources::Texte(4180));
    if (p >= 0)
        return static_cast<int>(p) + 1;
    // _FIN is also the start of _FINAL, so a line with _FINAL is refused before the shorter
    // search. Where nothing is found, indexOf gives -1 and the sum is 0.
    if (ligne.contains(QStringLiteral("_FINAL")))
        return 0;
    return static_cast<int>(ligne.indexOf(QStringLiteral("_FIN"))) + 1;
}

std::vector<EntreeIndex> EntreesModule(const QByteArray& module, const std::function<void(qsizetype lu)>& lu)
{
    std::vector<EntreeIndex> entrees;
    qsizetype debut = 0;
    const qsizetype n = module.size();
    while (debut < n) {
        if (lu)
            lu(debut);
        qsizetype fin = module.indexOf('\n', debut);
        if (fin < 0)
            fin = n;
        qsizetype finTexte = fin;
        if (finTexte > debut && module[finTexte - 1] == '\r')
            --finTexte;
        const qsizetype souligne = module.indexOf('_', debut);
        if (souligne >= 0 && souligne < finTexte) {
            // For a doubled underscore the second one is recorded. A module starting with "__SOL"
            // has souligne 0, p 1 and position 2.
            qsizetype p = souligne;
            if (p + 1 < finTexte && module[p + 1] == '_')
                ++p;
            // The cut to 50 characters comes first, so the braces go only when the closing one is
            // still the last character after the cut: "{SOL}" becomes "SOL".
            QString texte = RtfVersTexte(true, Cp1252::Decoder(module.constData() + debut, finTexte - debut)).left(50);
            if (texte.size() >= 2 && texte.startsWith(u'{') && texte.endsWith(u'}'))
                texte = texte.mid(1, texte.size() - 2);
            entrees.push_back({texte, p + 1});
        }
        debut = fin + 1;
    }
    return entrees;
}

QString EmpreinteModule(const QString& module)
{
    const EtatFichier etat = EtatDe(module);
    if (!etat.Existe())
        return QString();
    return QStringLiteral("VELMOR-IDY\t%1\t%2").arg(etat.taille).arg(etat.date);
}

bool IndexPerime(const QString& module, const QString& index)
{
    QFile f(index);
    if (!f.open(QIODevice::ReadOnly))
        return true;
    const QString premiere = QString::fromLatin1(f.readLine(256)).trimmed();
    // A missing module has an empty fingerprint, which would equal the first line of an empty
    // index; the isEmpty test makes that case stale too.
    return premiere.isEmpty() || premiere != EmpreinteModule(module);
}

bool ConstruireIndex(const QString& module, const QString& index)
{
    QFile source(module);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    // Taken before the bytes are read: if the module changes meanwhile, the index carries the
    // earlier state and is found stale at the next check.
    const QString empreinte = EmpreinteModule(module);
    const QByteArray octets = source.readAll();
    // The busy window names the module; a large module shows how far the reading is, every two seconds.
    if (ServicesDialogues.AfficherAttente)
        ServicesDialogues.AfficherAttente(module + QStringLiteral("..."), QString(), 0.0);
    QElapsedTimer horloge;
    horloge.start();
    const auto progression = [&](qsizetype lu) {
        if (horloge.elapsed() <= 2000 || octets.isEmpty())
            return;
        horloge.restart();
        const double fraction = double(lu) / double(octets.size());
        if (ServicesDialogues.MettreAJourAttente)
            ServicesDialogues.MettreAJourAttente(QString(), QString::number(qRound(fraction * 100)) + u'%', fraction);
    };
    QByteArray sortie = empreinte.toLatin1() + "\r\n";
    for (const EntreeIndex& e : EntreesModule(octets, progression))
        sortie += Cp1252::Encoder(e.texte) + '\t' + QByteArray::number(e.position) + "\r\n";
    // Closed before the file is written, so that a failed write cannot leave the busy window open.
    if (ServicesDialogues.FermerAttente)
        ServicesDialogues.FermerAttente();
    QDir().mkpath(QFileInfo(index).absolutePath());
    QSaveFile f(index);
    if (!f.open(QIODevice::WriteOnly) || f.write(sortie) != sortie.size() || !f.commit())
        return false;
    InvaliderCacheIndex(index);
    return true;
}

}  // namespace GestionRTF

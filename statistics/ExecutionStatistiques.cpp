#include "statistics/ExecutionStatistiques.h"

#include "astro/Aspects.h"
#include "astro/CalculTheme.h"
#include "charts/DialoguesFichiers.h"
#include "charts/DonneesCarte.h"
#include "charts/EcritureCartes.h"
#include "charts/EtatCartes.h"
#include "charts/FichiersCartes.h"
#include "charts/LigneCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/DialoguesCommuns.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/FichierUtilisateur.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "astro/ThemesDerives.h"
#include "texts/GenerationScript.h"
#include "core/Messages.h"
#include "core/PostMenuGestion.h"
#include "core/Restaurer.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "drawing/EtatTitres.h"
#include "options/JeuxOptions.h"
#include "options/Options.h"
#include "options/GestionOptionsNoms.h"
#include "shell/CopiesSlots.h"
#include "shell/EtatDispatch.h"
#include "shell/FichiersReglages.h"
#include "shell/SequenceDemarrage.h"
#include "shell/Attente.h"
#include "options/Orbes.h"
#include "statistics/AnglesGroupes.h"
#include "statistics/EtatStatistiques.h"
#include "statistics/RoueStatistique.h"
#include "statistics/ScriptRepartition.h"
#include "statistics/TablesStatistiques.h"
#include "tables/ExportTableau.h"
#include "tables/SortieListe.h"
#include "texts/CommandesScript.h"
#include "texts/EtatScript.h"
#include "texts/LecteurScript.h"

#include <QDataStream>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QDir>
#include <QFileInfo>

#include <optional>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <thread>

#if defined(Q_OS_LINUX)
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace GENSTT {

namespace {

QString LireScript(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly) || f.size() > SC::kTailleScriptMax) return {};
    return Cp1252::Decoder(f.readAll());
}

}  // namespace

QString CorpsScript(const QString& script, bool* second)
{
    QStringList lignes = script.split(u'\n');
    for (QString& l : lignes)
        if (l.endsWith(u'\r')) l.chop(1);
    if (second) *second = false;
    // "# CAL", "# CA2", "# CALCUL THEME": the command is the three letters after "# ".
    if (!lignes.isEmpty() && lignes[0].startsWith(QLatin1String("# CA"))
        && (lignes[0].mid(2, 3) == QLatin1String("CAL") || lignes[0].mid(2, 3) == QLatin1String("CA2"))) {
        if (second && lignes.size() > 1) *second = lignes[1].trimmed().toUpper() == QLatin1String("U");
        lignes.remove(0, std::min<qsizetype>(2, lignes.size()));
    }
    return lignes.join(u'\n');
}

MomentLieuCarte LireMomentLieu(int16_t slot)
{
    const double decalage = DecalageUTSlot[slot] == 99 ? 0.0 : double(DecalageUTSlot[slot]);
    GestionDate::GetDat0(0, -1, JourJulienSlot[slot] + decalage / 24.0);
    MomentLieuCarte m;
    m.jour = JourDat;
    m.mois = MoisDat;
    m.annee = AnneeDat;
    // To the nearest minute: the chart line holds no seconds. 23:59:40 gives 24:00, which the
    // calendar routine reads as the next day's 0:00.
    const long minutes = std::lround(HeureDat * 60.0);
    m.heure = float(minutes / 60);
    m.minute = float(minutes % 60);
    m.longitude = LongitudeLieuSlot[slot];
    m.latitude = LatitudeLieuSlot[slot];
    return m;
}

void AppliquerMomentLieu(int16_t slot, const MomentLieuCarte& m)
{
    const double decalage = DecalageUTSlot[slot] == 99 ? 0.0 : double(DecalageUTSlot[slot]);
    // The day carries the time as its fraction; a day past the month's end (31 February) runs on
    // into the next month, as the calendar routine reads it.
    const double jour = GestionDate::JourJ2000(-1, m.jour + (m.heure + m.minute / 60.0f) / 24.0f, m.mois, m.annee);
    JourJulienSlot[slot] = jour - decalage / 24.0;
    JourSaisiSlot[slot] = JourJulienSlot[slot];
    LongitudeLieuSlot[slot] = m.longitude;
    LatitudeLieuSlot[slot] = m.latitude;
}

MomentLieuCarte TirerMomentLieu(const std::vector<MomentLieuCarte>& derniers,
                                const std::function<size_t(size_t)>& tirer) {
    MomentLieuCarte m;
    if (derniers.empty()) return m;
    const size_t n = derniers.size();
    // Each part on its own: a day of one chart, a month of another ...
    m.jour = derniers[tirer(n)].jour;
    m.mois = derniers[tirer(n)].mois;
    m.annee = derniers[tirer(n)].annee;
    m.heure = derniers[tirer(n)].heure;
    m.minute = derniers[tirer(n)].minute;
    m.longitude = derniers[tirer(n)].longitude;
    m.latitude = derniers[tirer(n)].latitude;
    return m;
}

int16_t CartesDifferees(int16_t mode)
{
    if (mode == 2) return kCartesTirage - 1;
    if (mode == 4) return int16_t(std::clamp(int(SC::FacteurPas()), 1, 10));
    return 0;
}

namespace {

// Called with each chart of a run once it is computed (the planets on the angles by group).
std::function<void()> gCarteCalculee;

// The script run on the chart of slot 0, computed first. False when a stop was asked during it.
bool ExecuterSurCarte(const QString& ligne, const QString& corps)
{
    {
        GardeSlotCourant garde(0);
        ASTHEME::CalculerTheme(JourJulienSlot[0], 0);
    }
    if (gCarteCalculee) gCarteCalculee();
    SC2::LigneCarteCourante = ligne;
    // The charts run so far, this one included, as the engine counts them over a file.
    ++SC2::CompteurCartes;
    SC::CarteCalculeeScript = true;
    {
        // The engine would let events run after every line of the script; the run lets them
        // run between charts instead (the caller's progress), which keeps the stop window
        // answering and costs a fraction of the time.
        struct GardeEvenements {
            bool avant = EvenementsBloquesTexte;
            bool seul = ASP::SeulAspectCherche;
            GardeEvenements()
            {
                EvenementsBloquesTexte = true;
                // The script's aspect conditions read only whether their aspect is there.
                ASP::SeulAspectCherche = true;
            }
            ~GardeEvenements()
            {
                EvenementsBloquesTexte = avant;
                ASP::SeulAspectCherche = seul;
            }
        } garde;
        SC::LireScriptTexte(1, corps, FichierSelectionStat);
    }
    // The engine clears the stop flag when a script starts; a stop asked during this chart
    // (its Cancel on an error, the stop window) ends the run here.
    return !FlagAbandon;
}

// A chart line of a run loaded into slot 0 (counted by the loader); true when the script is to
// run on it: a good line, and a birth time when the kind needs one.
bool ChargerCarteRun(const QString& ligne, bool heureRequise, bool& faute)
{
    faute = false;
    SA::ChargerLigneCarte(true, 0, ligne, faute);
    return !faute && !(heureRequise && SansHeureSlot[0] != 0);
}

}  // namespace

// ---- The run spread over worker processes ----
//
// The script engine and the chart computation keep their state in the program's globals, so one
// process runs one chart at a time. A distribution over a large file is spread over forked copies
// of the program: the file's charts are dealt in runs of kCartesParTour, copy k taking runs k,
// k + n, k + 2n ... (n copies; charts that follow each other in a file are often near in time, and
// a copy that runs them one after another reuses what it read for the one before), with the state
// the run had when it forked, and sends back its counts; the sums are the counts of the whole run
// (whole numbers, added in any order). Boxes asked for by a copy (bad chart lines, script errors)
// are gathered and shown by the program afterwards, in the file's order.

namespace {

#if defined(Q_OS_LINUX)

constexpr char kAvance = 'P';
constexpr qint64 kOctetsCopies = 256 * 1024;
constexpr qint32 kCartesParTour = 128;
constexpr char kResultat = 'R';

// A box a copy would have shown: a bad chart line (told again through SA::SignalerLigneErronee)
// or a message box.
struct Signalement {
    qint32 carte = 0;
    bool ligneErronee = false;
    QString texte, titre;
    qint32 boutons = 0;
};

// What a copy sends back at its end.
struct ResultatFils {
    qint32 lues = 0;          // charts loaded by the copy
    qint32 executees = 0;     // charts the script ran on
    qint32 nombreLues = 0, sansHeure = 0, compteur = 0;
    bool abandon = false;
    qint16 colonnes = 0;
    std::vector<float> variables;
    std::vector<Signalement> signalements;
};

QByteArray Serialiser(const ResultatFils& r)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s << r.lues << r.executees << r.nombreLues << r.sansHeure << r.compteur << r.abandon << r.colonnes
      << qint32(r.variables.size());
    for (float v : r.variables) s << v;
    s << qint32(r.signalements.size());
    for (const Signalement& g : r.signalements) s << g.carte << g.ligneErronee << g.texte << g.titre << g.boutons;
    return b;
}

bool Deserialiser(const QByteArray& b, ResultatFils& r)
{
    QDataStream s(b);
    qint32 n = 0;
    s >> r.lues >> r.executees >> r.nombreLues >> r.sansHeure >> r.compteur >> r.abandon >> r.colonnes >> n;
    if (s.status() != QDataStream::Ok || n < 0 || n > 10'000'000) return false;
    r.variables.resize(size_t(n));
    for (float& v : r.variables) s >> v;
    s >> n;
    if (s.status() != QDataStream::Ok || n < 0) return false;
    r.signalements.resize(size_t(n));
    for (Signalement& g : r.signalements) s >> g.carte >> g.ligneErronee >> g.texte >> g.titre >> g.boutons;
    return s.status() == QDataStream::Ok;
}

bool EcrireTout(int fd, const char* d, size_t n)
{
    while (n > 0) {
        const ssize_t k = ::write(fd, d, n);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        d += k;
        n -= size_t(k);
    }
    return true;
}

// The body of copy `part` of `parts`: never returns.
[[noreturn]] void TravailFils(int fd, const QString& chemin, const QString& corps, bool heureRequise, int part,
                              int parts) {
    ResultatFils r;
    qint32 carte = -1;
    // Nothing is shown from a copy: its boxes come back with its counts.
    Messages::Installer([&r, &carte](const QString& texte, const QString& titre, Messages::Boutons boutons) {
        r.signalements.push_back({carte, false, texte, titre, qint32(boutons)});
        return boutons == Messages::Boutons::OuiNon || boutons == Messages::Boutons::OuiNonAnnuler
                   ? Messages::Reponse::Oui
                   : Messages::Reponse::Ok;
    });
    QStringList retenues;
    SA::LignesErroneesRetenues = &retenues;
    const int32_t lues0 = NombreCartesLues, sansHeure0 = NombreCartesSansHeure, compteur0 = SC2::CompteurCartes;
    GAM::LecteurCartes lecteur;
    if (!lecteur.ouvrir(chemin)) ::_exit(2);
    qint32 index = 0;
    while (!FlagAbandon && lecteur.lireSuivante()) {
        const QString ligne = LigneCarteCourante;
        if (ligne.trimmed().isEmpty()) continue;
        carte = index++;
        if ((carte / kCartesParTour) % parts != part) continue;
        ++r.lues;
        bool faute = false;
        const bool executer = ChargerCarteRun(ligne, heureRequise, faute);
        for (const QString& t : std::as_const(retenues)) r.signalements.push_back({carte, true, t, {}, 0});
        retenues.clear();
        if (executer) {
            ++r.executees;
            if (!ExecuterSurCarte(ligne, corps)) break;
        }
        if (r.lues % 64 == 0) {
            // The charts read, and the charts the busy window counts.
            const qint32 comptees = NombreCartesLues - lues0;
            char p[1 + 2 * sizeof(qint32)];
            p[0] = kAvance;
            std::memcpy(p + 1, &r.lues, sizeof(qint32));
            std::memcpy(p + 1 + sizeof(qint32), &comptees, sizeof(qint32));
            if (!EcrireTout(fd, p, sizeof p)) ::_exit(3);
        }
    }
    r.nombreLues = NombreCartesLues - lues0;
    r.sansHeure = NombreCartesSansHeure - sansHeure0;
    r.compteur = SC2::CompteurCartes - compteur0;
    r.abandon = FlagAbandon;
    r.colonnes = SC2::ColonnesVariables;
    r.variables = SC2::VariablesScript;
    const QByteArray b = Serialiser(r);
    char t[1 + sizeof(qint32)];
    t[0] = kResultat;
    const qint32 taille = qint32(b.size());
    std::memcpy(t + 1, &taille, sizeof(qint32));
    if (!EcrireTout(fd, t, sizeof t) || !EcrireTout(fd, b.constData(), size_t(b.size()))) ::_exit(3);
    ::close(fd);
    ::_exit(0);
}

struct Copie {
    pid_t pid = -1;
    int fd = -1;
    QByteArray recu;
    qint32 avance = 0;     // charts read so far
    qint32 comptees = 0;   // of which counted by the loader
    bool resultat = false;
    ResultatFils r;
};

// Takes the complete records off the front of what a copy sent.
void LireEnregistrements(Copie& c)
{
    constexpr qsizetype entete = 1 + qsizetype(sizeof(qint32));
    qsizetype i = 0;
    while (c.recu.size() - i >= entete) {
        qint32 v = 0;
        std::memcpy(&v, c.recu.constData() + i + 1, sizeof(qint32));
        if (c.recu[i] == kAvance) {
            if (c.recu.size() - i < entete + qsizetype(sizeof(qint32))) break;
            c.avance = v;
            std::memcpy(&c.comptees, c.recu.constData() + i + entete, sizeof(qint32));
            i += entete + qsizetype(sizeof(qint32));
        } else if (c.recu[i] == kResultat && v >= 0 && c.recu.size() - i - entete >= v) {
            c.resultat = Deserialiser(c.recu.mid(i + entete, v), c.r);
            if (c.resultat) {
                c.avance = c.r.lues;
                c.comptees = c.r.nombreLues;
            }
            i += entete + v;
        } else {
            break;
        }
    }
    c.recu.remove(0, i);
}

void Terminer(std::vector<Copie>& copies, bool tuer)
{
    for (Copie& c : copies) {
        if (c.fd >= 0) ::close(c.fd);
        c.fd = -1;
        if (c.pid <= 0) continue;
        if (tuer) ::kill(c.pid, SIGKILL);
        int etat = 0;
        while (::waitpid(c.pid, &etat, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(etat) || WEXITSTATUS(etat) != 0) c.resultat = false;
        c.pid = -1;
    }
}

// The copies a run of the file read by `lecteur` is spread over (1: run here).
int NombreCopies(const GAM::LecteurCartes& lecteur)
{
    if (ProcessusRepartition == 1) return 1;
    if (ProcessusRepartition > 1) return ProcessusRepartition;
    // Below some 3,000 charts the copies cost more than they save.
    if (QFileInfo(lecteur.chemin()).size() < kOctetsCopies) return 1;
    return int(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
}

// The run of one file spread over `parts` copies. False when it could not be spread (nothing of
// the run's state changed: the caller runs the file itself); else `lues` holds the charts read and
// `arrete` tells a stop asked through `avancement`.
bool ExecuterEnCopies(const QString& chemin, const QString& corps, bool heureRequise, int parts,
                      const std::function<bool(int32_t)>& avancement, int32_t& lues, bool& arrete)
{
    std::fflush(nullptr);
    const int32_t nombreLues0 = NombreCartesLues;
    std::vector<Copie> copies(static_cast<size_t>(parts));
    for (int k = 0; k < parts; ++k) {
        int tube[2];
        if (::pipe2(tube, O_CLOEXEC) != 0) {
            Terminer(copies, true);
            return false;
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(tube[0]);
            TravailFils(tube[1], chemin, corps, heureRequise, k, parts);
        }
        ::close(tube[1]);
        copies[size_t(k)].fd = tube[0];
        if (pid < 0) {
            Terminer(copies, true);
            return false;
        }
        copies[size_t(k)].pid = pid;
    }
    arrete = false;
    std::vector<pollfd> attente;
    for (;;) {
        attente.clear();
        for (const Copie& c : copies)
            if (c.fd >= 0) attente.push_back({c.fd, POLLIN, 0});
        if (attente.empty()) break;
        const int n = ::poll(attente.data(), nfds_t(attente.size()), 20);
        if (n < 0 && errno != EINTR) break;
        for (Copie& c : copies) {
            if (c.fd < 0) continue;
            const auto a = std::find_if(attente.begin(), attente.end(), [&c](const pollfd& p) { return p.fd == c.fd; });
            if (a == attente.end() || a->revents == 0) continue;
            char tampon[1 << 16];
            const ssize_t k = ::read(c.fd, tampon, sizeof tampon);
            if (k < 0 && errno == EINTR) continue;
            if (k <= 0) {
                ::close(c.fd);
                c.fd = -1;
                continue;
            }
            c.recu.append(tampon, k);
            LireEnregistrements(c);
        }
        int32_t total = 0;
        int32_t comptees = 0;
        for (const Copie& c : copies) {
            total += c.avance;
            comptees += c.comptees;
        }
        // The busy window shows the charts counted so far, as a run chart after chart does.
        NombreCartesLues = nombreLues0 + comptees;
        if (avancement && !avancement(total)) {
            arrete = true;
            lues = total;
            Terminer(copies, true);
            return true;
        }
    }
    Terminer(copies, false);
    NombreCartesLues = nombreLues0;
    // Every copy must have sent its end: else the file is run here, from the state before.
    for (const Copie& c : copies)
        if (!c.resultat || c.r.variables.size() != SC2::VariablesScript.size()) return false;

    // The counts: a copy whose first chart cleared them (the script's first declaration) counts
    // from zero, any other from the counts the run had when it forked.
    const bool dimensionner = SC::VariablesADimensionner;
    const std::vector<float> base = SC2::VariablesScript;
    bool executees = false;
    for (const Copie& c : copies) executees = executees || c.r.executees > 0;
    std::vector<float> somme(base.size(), 0.0f);
    if (!(dimensionner && executees)) somme = base;
    std::vector<Signalement> signalements;
    lues = 0;
    for (const Copie& c : copies) {
        const bool depuisZero = dimensionner && c.r.executees > 0;
        for (size_t i = 0; i < somme.size(); ++i)
            somme[i] += depuisZero ? c.r.variables[i] : c.r.variables[i] - base[i];
        if (depuisZero) SC2::ColonnesVariables = c.r.colonnes;
        lues += c.r.lues;
        NombreCartesLues += c.r.nombreLues;
        NombreCartesSansHeure += c.r.sansHeure;
        SC2::CompteurCartes += c.r.compteur;
        if (c.r.abandon) FlagAbandon = true;
        signalements.insert(signalements.end(), c.r.signalements.begin(), c.r.signalements.end());
    }
    SC2::VariablesScript = std::move(somme);
    if (executees) {
        SC::VariablesADimensionner = false;
        SC::CarteCalculeeScript = true;
    }
    // The boxes of the copies, in the order of the file's charts.
    std::stable_sort(signalements.begin(), signalements.end(),
                     [](const Signalement& a, const Signalement& b) { return a.carte < b.carte; });
    for (const Signalement& g : signalements) {
        if (g.ligneErronee) SA::SignalerLigneErronee(g.texte);
        else Messages::Afficher(g.texte, g.titre, Messages::Boutons(g.boutons));
    }
    return true;
}

#endif

}  // namespace

int32_t ExecuterScriptFichier(const QString& chemin, const QString& corps, bool heureRequise,
                              const std::function<bool(int32_t)>& avancement, QString* erreur, bool independante)
{
    GAM::LecteurCartes lecteur;
    if (!lecteur.ouvrir(chemin)) {
        if (erreur) *erreur = lecteur.erreur();
        return -1;
    }
    // The verification modes: 2 and 4 change each chart from the charts read before it, 3 moves
    // each chart by the palette's time step.
    const int16_t mode = ModeVerificationStat;
#if defined(Q_OS_LINUX)
    // Counts that do not depend on the order of the charts: the file spread over copies.
    if (independante && mode == 0 && !gCarteCalculee) {
        const int copies = NombreCopies(lecteur);
        int32_t lues = 0;
        bool arrete = false;
        if (copies > 1 && ExecuterEnCopies(chemin, corps, heureRequise, copies, avancement, lues, arrete)) return lues;
    }
#endif
    const int16_t differes = CartesDifferees(mode);
    const int16_t pas4 = differes;
    const double pas3 = mode == 3 ? ASTHEME::ServicesDerivesInstalles().GetPasAvanceTemps
                                        ? ASTHEME::ServicesDerivesInstalles().GetPasAvanceTemps()
                                        : 1.0
                                  : 0.0;
    std::mt19937 hasard(static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch()));
    const auto tirer = [&hasard](size_t n) { return size_t(std::uniform_int_distribution<size_t>(0, n - 1)(hasard)); };
    std::vector<MomentLieuCarte> derniers;   // the charts read, the last at the back
    const size_t garder = size_t(std::max<int>(kCartesTirage, pas4 + 1));

    int32_t lues = 0;
    // The moment and place of the chart last loaded, as its line gives them.
    struct MomentLu {
        double jour = 0, saisi = 0;
        float longitude = 0, latitude = 0;
    } lue{JourJulienSlot[0], JourSaisiSlot[0], LongitudeLieuSlot[0], LatitudeLieuSlot[0]};
    // One chart line: loaded into slot 0, changed by the mode, run. False to stop the run.
    const auto traiter = [&](const QString& ligne, bool relue) {
        bool faute = false;
        bool passer = !ChargerCarteRun(ligne, heureRequise, faute);
        lue = {JourJulienSlot[0], JourSaisiSlot[0], LongitudeLieuSlot[0], LatitudeLieuSlot[0]};
        // A chart read a second time for the slides was counted the first time.
        if (relue) --NombreCartesLues;
        else ++lues;
        if (!faute && (mode == 2 || mode == 4)) {
            derniers.push_back(LireMomentLieu(0));
            if (derniers.size() > garder) derniers.erase(derniers.begin());
        }
        if (!passer && !relue && lues <= differes) passer = true;   // run in the second reading
        if (!passer) {
            if (mode == 2) {
                const size_t n = std::min<size_t>(derniers.size(), kCartesTirage);
                const std::vector<MomentLieuCarte> dix(derniers.end() - qsizetype(n), derniers.end());
                AppliquerMomentLieu(0, TirerMomentLieu(dix, tirer));
            } else if (mode == 4 && derniers.size() > size_t(pas4)) {
                MomentLieuCarte m = derniers.back();
                const MomentLieuCarte& avant = derniers[derniers.size() - 1 - size_t(pas4)];
                m.heure = avant.heure;
                m.minute = avant.minute;
                AppliquerMomentLieu(0, m);
            } else if (mode == 3) {
                JourJulienSlot[0] += pas3;
                JourSaisiSlot[0] = JourJulienSlot[0];
            }
            if (!ExecuterSurCarte(ligne, corps)) return false;
        }
        return !avancement || avancement(lues);
    };
    bool arrete = false;
    while (!FlagAbandon && lecteur.lireSuivante()) {
        const QString ligne = LigneCarteCourante;
        if (ligne.trimmed().isEmpty()) continue;
        if (!traiter(ligne, false)) {
            arrete = true;
            break;
        }
    }
    // The slides: the first charts, passed over while too few charts had been read, are run now
    // from the charts read last.
    if (!arrete && !FlagAbandon && differes > 0 && lues > 0) {
        GAM::LecteurCartes encore;
        int32_t relues = 0;
        if (encore.ouvrir(chemin)) {
            while (relues < std::min<int32_t>(differes, lues) && encore.lireSuivante()) {
                const QString ligne = LigneCarteCourante;
                if (ligne.trimmed().isEmpty()) continue;
                ++relues;
                if (!traiter(ligne, true)) break;
            }
        }
    }
    // Slot 0 ends with the last chart read as its line gives it, not as a mode moved it.
    if (mode >= 2 && mode <= 4) {
        JourJulienSlot[0] = lue.jour;
        JourSaisiSlot[0] = lue.saisi;
        LongitudeLieuSlot[0] = lue.longitude;
        LatitudeLieuSlot[0] = lue.latitude;
    }
    return lues;
}

int32_t ExecuterScriptPas(const QString& corps, double pas, const std::function<bool(int32_t)>& avancement)
{
    const double fin = JourJulienSlot[1];
    if (!(pas > 0) || !std::isfinite(pas) || !std::isfinite(fin) || fin >= GestionDate::JourSansDate) return 0;
    const double debut = JourJulienSlot[0];
    int32_t pasFaits = 0;
    // From the chart of slot 0 to the moment of slot 1, both included, one chart a step; the
    // moment is computed from the start, so that no rounding accumulates over many steps.
    for (int64_t k = 0;; ++k) {
        const double jour = debut + double(k) * pas;
        if (jour > fin + 1e-9) break;
        JourJulienSlot[0] = jour;
        ++NombreCartesLues;
        ++pasFaits;
        if (!ExecuterSurCarte(QString(), corps)) break;
        if (avancement && !avancement(pasFaits)) break;
    }
    JourJulienSlot[0] = debut;
    return pasFaits;
}

void ReinitialiserCriteres()
{
    SC2::TableCriteres = SC2::TableCriteresType{};
    SC2::DecalageVariables = 0;
    SC2::RotationSecteurs = 0;
    SC2::CompteurCartes = 0;
}

QByteArray TexteTableauMemoire()
{
    const TableauMemoire& m = GestionGrille::Memoire();
    QByteArray r;
    for (size_t i = 0; i < m.lignes.size(); ++i) {
        QString ligne;
        for (size_t c = 0; c < m.lignes[i].cellules.size(); ++c) ligne += m.Texte(i, c) + u'\t';
        r += Cp1252::Encoder(ligne) + "\r\n";
    }
    return r;
}

bool CommutateurQuestionnaire() { return LigneCommande.contains(QLatin1String("FIERS")); }

bool GenreIndependant(int16_t genre) { return genre >= 0 && genre <= 21 && genre != 15; }

int32_t RepartirFichiers(const QStringList& chemins, int16_t genre, const std::function<bool(int32_t)>& avancement)
{
    OptInt2[279] = genre;
    if (!EcrireScriptRepartition()) return -1;
    const QString corps = CorpsScript(LireScript(DossierLocal + FichierSelectionStat));
    NombreCartesLues = 0;
    NombreCartesSansHeure = 0;
    ReinitialiserCriteres();
    SC::VariablesADimensionner = true;
    FlagAbandon = false;
    int32_t lues = 0;
    bool arrete = false;
    for (const QString& chemin : chemins) {
        const int32_t n = ExecuterScriptFichier(
            chemin, corps, GenreDemandeHeure(genre),
            [&](int32_t k) {
                arrete = avancement && !avancement(lues + k);
                return !arrete;
            },
            nullptr, GenreIndependant(genre));
        if (n > 0) lues += n;
        if (FlagAbandon || arrete) return -1;
    }
    if (NombreCartesLues > 0) EcrireTableStatistique(genre, NbColonnesTableau, SC2::VariablesScript);
    return NombreCartesLues;
}

namespace {

// The school whose preset goes with a dominant-planet method during a strengths file (-2: none).
int16_t EcoleDeMethode(int16_t methode)
{
    switch (methode) {
    case 0: return 1;
    case 2: return 27;
    case 3: return 12;
    case 4: return 17;
    case 5: return 14;
    case 6: return 9;
    case 8: return 10;
    case 13: return 16;
    case 14: return -1;
    case 16: return 20;
    case 17: return 26;
    default: return -2;
    }
}

// The result file: the table shown, dumped into it as a listing file made anew (its title block,
// its rows, the page footer); the output mode and the listing's name are given back afterwards.
void EcrireFichierResultat(const QString& chemin)
{
    if (chemin.isEmpty()) return;
    const Restaurer<int16_t> gardeMode(ModeAffichage);
    const Restaurer<QString> gardeChemin(PO::CheminListe);
    PO::CheminListe = chemin;
    PO::ModeOuvertureListe = 1;
    ModeAffichage = 3;
    ExportTableau::ExporterTableauTexte();
}

}  // namespace

QString CheminFichierForces()
{
    bool suffixe = false;
    QString nom = GestionOptions::NomMethodeDominante(OptInt[38], suffixe, 0).trimmed();
    // A method's name makes a file name in the documents folder, never a path elsewhere.
    for (QChar& c : nom)
        if (c == u'/' || c == u'\\' || c == u':' || c == u'"' || c == u'*' || c == u'?' || c == u'<' || c == u'>' ||
            c == u'|')
            c = u'-';
    if (nom.isEmpty() || nom.startsWith(u'.')) nom.prepend(QStringLiteral("Forces"));
    return DossierDocuments + nom + QStringLiteral(".Txt");
}

void CalculerStatistiques(const std::function<bool()>& choisirRepartition,
                          const std::function<int16_t()>& choisirVerification,
                          const std::function<bool(int16_t)>& appliquerEcole)
{
    SlotCourant = 0;
    DialogueAnnule = false;
    ModeVerificationStat = 0;
    // Slot 0 reads every chart of the files: the user's chart as it stands now comes back at the
    // end (the saved entry line may be older, or missing for the chart of the start).
    const DonneesCarte carteUtilisateur = S0A::GetDonneesCarte(0);
    // The point selection is the options' own again when the command ends, whatever happens; so
    // is the mode. (The verification modes give slot 0 its own moment back after each chart.)
    struct Garde {
        QString choix = OptStr[10];
        int16_t detail = OptInt[51];
        std::optional<InstantaneOptions> options;   // a strengths file: every option as before
        // The chart titles name the verification mode and the selection of the run.
        Restaurer<int16_t> methodeTitres{MethodeStatistique};
        Restaurer<QString> selectionTitres{LibelleSelectionStatistique};
        // The table's heading is the run's own (its span of dates, its title), not that of the
        // table or chart window shown before (a solar return lent it its date and place).
        Restaurer<int16_t> commandeTableau{CommandeTableau};
        ~Garde()
        {
            if (options) options->Remettre();
            AccesOptionsSuspendu = false;
            OptInt[51] = detail;
            OptStr[10] = choix;
            ModeVerificationStat = 0;
            FichierSelectionStat = QStringLiteral("Select.Stt");
        }
    } garde;

    CommandeTableau = choisirVerification ? int16_t(266) : int16_t(36);
    if (choisirVerification) {
        ModeVerificationStat = choisirVerification();
        // OK with no mode chosen is a Cancel.
        if (ModeVerificationStat < 1 || ModeVerificationStat > 4) return;
    }
    const int16_t mode = ModeVerificationStat;
    MethodeStatistique = mode;
    ConditionStat.clear();
    LibelleConditionStat.clear();
    PlaneteStat1 = PlaneteStat2 = -1;
    if (choisirRepartition) {
        if (!choisirRepartition()) return;
    } else if (!EcrireScriptRepartition()) {
        return;
    }
    LibelleSelectionStatistique = LibelleConditionStat;
    const int16_t genre = OptInt2[279];
    // The chart files (none in mode 1: the chart of slot 0 is stepped to the moment of slot 1).
    QString liste;
    QString dossier;
    if (mode != 1) {
        NomFichierCourant = Fichiers[5];
        DossierCourant = Fichiers[7];
        AS::DialogueFichier(false, 2, true, false);
        if (DialogueAnnule || NomFichierCourant.isEmpty()) return;
        Fichiers[5] = NomFichierCourant;
        Fichiers[7] = DossierCourant;
        liste = NomFichierCourant;
        dossier = DossierCourant;
    }
    // The result file, not for the graph kinds: its name, and its path in the folder the user
    // chose in the dialog (which asked before replacing a file there); the strengths file is
    // named after the dominant-planet method, in the documents folder.
    FichierResultatStat.clear();
    QString cheminResultat;
    const bool forces = genre == 22;
    if (forces) {
        FichierResultatStat = CheminFichierForces();
        // The strengths file is replaced at the end of the run: one that cannot be (its folder
        // closed to writing, a folder of that name) is said before any chart is read.
        const QFileInfo fichier(FichierResultatStat);
        const QFileInfo dossierForces(fichier.absolutePath());
        if (fichier.isDir() || !dossierForces.isDir() || !dossierForces.isWritable()) {
            Messages::Afficher(Ressources::TexteParametres(8690, {QStringLiteral("|1"), FichierResultatStat}));
            return;
        }
    } else if (!EstTypeStat5a9(genre)) {
        TitreDialogue = Ressources::Texte(1813);
        AS::DialogueFichier(true, 6, false, false);
        if (DialogueAnnule) return;
        FichierResultatStat = QFileInfo(NomFichierCourant).fileName();
        if (!FichierResultatStat.trimmed().isEmpty())
            cheminResultat =
                QDir(DossierCourant.isEmpty() ? DossierCartes : DossierCourant).filePath(FichierResultatStat);
    }

    // The detail of the dominant-planet methods is off for the run. A strengths file runs under the
    // school preset of its method, the options file neither read nor written; every option comes
    // back afterwards. Its lines are gathered here and written at the end.
    OptInt[51] = 0;
    QStringList lignesForces;
    const auto imprimerAvant = ServicesSortieScript.ImprimerLigne;
    struct GardeImpression {
        std::function<void(const QString&, int16_t)> avant;
        ~GardeImpression() { ServicesSortieScript.ImprimerLigne = avant; }
    } gardeImpression{imprimerAvant};
    if (forces) {
        garde.options = InstantaneOptions::Prendre();
        AccesOptionsSuspendu = true;
        const int16_t ecole = EcoleDeMethode(OptInt[38]);
        if (ecole != -2 && appliquerEcole) appliquerEcole(ecole);
        OptInt[51] = 0;
        ServicesSortieScript.ImprimerLigne = [&lignesForces](const QString& t, int16_t style) {
            if (style != 99) lignesForces << t;
        };
    }
    // "FIERS" on the command line: the questionnaire script of the local folder is run and tabled,
    // whatever the kind dialog wrote.
    const bool questionnaire = CommutateurQuestionnaire();
    FichierSelectionStat = questionnaire ? QStringLiteral("Pordane.Stt") : QStringLiteral("Select.Stt");
    const QString script = LireScript(DossierLocal + FichierSelectionStat);
    // Kind 15 keeps its "# CA2" header: the engine computes each chart with its second chart, the
    // next line of the user's Evenements.gam, and appends the chart's distances to the result file
    // itself (in the chart folder). Without that events file nothing is run.
    const bool distances = genre == 15 && !questionnaire;
    if (distances && FichierResultatStat.trimmed().isEmpty()) return;
    if (distances && !QFileInfo(DossierDocuments + QStringLiteral("Evenements.gam")).isFile()) {
        Messages::Afficher(Ressources::Texte(1574), DossierDocuments + QStringLiteral("Evenements.gam"));
        return;
    }
    const QString corps = distances ? script : CorpsScript(script);
    struct GardeListe {
        QString avant = SC::FichierListeDefaut;
        ~GardeListe() { SC::FichierListeDefaut = avant; }
    } gardeListe;
    if (distances) SC::FichierListeDefaut = cheminResultat;
    NombreCartesLues = 0;
    NombreCartesSansHeure = 0;
    ReinitialiserCriteres();
    SC::VariablesADimensionner = true;
    FlagAbandon = false;
    // Started with code 191, the planets on the angles are also counted by group of charts, from
    // the charts as the run computes them, into Chien12.Txt.
    const bool anglesGroupes = CodeDemarrage == 191 && CommandeCourante == 36 && genre == 19;
    const float orbeAngles = GestionOptions::GetOrbeAspect(1);
    TableAnglesGroupes tableAngles;
    struct GardeCollecte {
        ~GardeCollecte() { gCarteCalculee = nullptr; }
    } gardeCollecte;
    // A chart without its birth time has no angles to count a point on.
    if (anglesGroupes)
        gCarteCalculee = [&tableAngles, orbeAngles] {
            if (SansHeureSlot[0] == 0) tableAngles.AjouterSlot(0, orbeAngles);
        };
    // Plain counts may be spread over copies of the program: not the questionnaire (a script of
    // the user's) nor the planets on the angles by group of charts.
    const bool independante = GenreIndependant(genre) && !questionnaire && !distances && !anglesGroupes;
    AS::GestionAttente(-1, true);
    QStringList titres;
    bool arrete = false;
    QElapsedTimer pompe;
    pompe.start();
    QString chemin;
    // The busy window shows the file and the charts counted so far.
    const auto montrer = [&chemin] {
        if (ServicesDialogues.MettreAJourAttente)
            ServicesDialogues.MettreAJourAttente(chemin, QString::number(NombreCartesLues), -1.0);
    };
    // Events run at most every 20 ms, so that the stop request is seen without slowing the count;
    // the busy window's count is drawn again at most four times a second (drawing its text costs
    // as much as some forty charts).
    QElapsedTimer affichage;
    affichage.start();
    const auto avancer = [&pompe, &affichage, &montrer](int32_t) {
        if (pompe.elapsed() >= 20) {
            if (affichage.elapsed() >= 250) {
                montrer();
                affichage.restart();
            }
            FC::DoEventsSiLibre();
            pompe.restart();
        }
        return FC::TestInterruption();
    };
    if (mode == 1) {
        const auto& derives = ASTHEME::ServicesDerivesInstalles();
        montrer();
        ExecuterScriptPas(corps, derives.GetPasAvanceTemps ? derives.GetPasAvanceTemps() : 1.0, avancer);
        arrete = FlagAbandon || !FC::TestInterruption();
    }
    while (!liste.isEmpty() && !arrete) {
        if (!GAM::ExtraireFichierCartes(liste)) continue;
        const QString nom = NomFichierCourant;
        // The file settings remember the last file read (the dialog gave all the names at once).
        Fichiers[5] = nom;
        chemin = dossier + nom;
        // The selected charts themselves (their very name): read from the copy just made in the
        // backup folder, wherever they were chosen. Another file of that name in another case is
        // a chart file of the user's, read where it is.
        if (nom == QLatin1String("Stat.gam")) chemin = S0A::CheminSauvegarde(nom);
        titres << nom;
        montrer();
        // A file gone from the disk since it was chosen is said; the next one is read.
        if (ExecuterScriptFichier(chemin, corps, GenreDemandeHeure(genre), avancer, nullptr, independante) < 0)
            Messages::Afficher(Ressources::Texte(1574), chemin);
        arrete = FlagAbandon || !FC::TestInterruption();
    }
    AS::GestionAttente(0, false);
    // The strengths file's lines went to the run's own list: later tables go to a window again,
    // a stopped run included.
    if (forces || distances) ModeAffichage = 1;
    if (mode != 1) {
        NomSlot[0] = titres.join(QStringLiteral(", ")).left(70);
        PrenomSlot[0].clear();
    }

    // The strengths of the charts processed, from their records.
    const auto resumeForces = [] {
        QByteArray enregistrements;
        QFile dat(DossierLocal + QStringLiteral("ForcesFichier.dat"));
        if (SC2::CompteurCartes > 0 && dat.open(QIODevice::ReadOnly))
            enregistrements = dat.read(qint64(SC2::CompteurCartes) * 40);
        return ResumerForces(enregistrements, SC2::CompteurCartes);
    };
    // The distances wrote their own file: no table.
    if (!arrete && !distances) {
        if (NombreCartesLues == 0) {
            if (ServicesDispatch.Bip) ServicesDispatch.Bip();
            Messages::Afficher(Ressources::Texte(choisirVerification ? 1567 : 1566));
        } else if (forces) {
            // The lines of the charts processed, then the three closing lines, and the table.
            const ResumeForces resume = resumeForces();
            if (!lignesForces.isEmpty()) lignesForces << LignesResumeForces(resume);
            QByteArray texte;
            for (const QString& l : lignesForces) texte += Cp1252::Encoder(l) + "\r\n";
            FichierUtilisateur::EcrireOuSignaler(FichierResultatStat, texte);
            EcrireTableForces(resume);
        } else if (questionnaire) {
            EcrireTableQuestionnaire(script.split(u'\n'), SC2::VariablesScript);
            EcrireFichierResultat(cheminResultat);
        } else if (EcrireTableStatistique(genre, NbColonnesTableau, SC2::VariablesScript)) {
            // The graph kinds: their counts as a wheel in the chart window, kept in the window's
            // state file for printing and drawing again.
            if (EstTypeStat5a9(genre)) EcrireEtDessinerRoue(genre, PlaneteStat1, PlaneteStat2);
            EcrireFichierResultat(cheminResultat);
        }
    } else if (forces && NombreCartesLues > 0) {
        // A stopped strengths run still shows the table of the charts processed so far; the
        // strengths file is left as it was (never a file without its closing lines).
        EcrireTableForces(resumeForces());
    }
    // The chart files chosen are remembered for the next statistics command, unless the run was
    // stopped (or wrote its own file: the distances, the strengths).
    if (!arrete && !distances && !forces) A2::LireEcrireFichiers(true);
    // After the table and the result file; a stopped run writes nothing.
    if (anglesGroupes && !arrete && NombreCartesLues > 0)
        FichierUtilisateur::EcrireOuSignaler(CheminTableAngles(), tableAngles.Texte(orbeAngles));
    tableAngles.Vider();
    // Slot 0 held every chart read: the user's charts come back (the stepped run gave slot 0 its
    // own moment back already).
    if (mode != 1) RendreCartesSaisie(&carteUtilisateur);
    SC2::VariablesScript.assign(SC2::VariablesScript.size(), 0.0f);
    FlagAbandon = false;
    NombreCartesLues = 0;
}

void RendreCartesSaisie(const DonneesCarte* carte0)
{
    int16_t ligneSauvee = 1;
    A2::SetFichierCartesActif(0, ligneSauvee);
    if (carte0) S0A::SetDonneesCarte(0, *carte0);
    int16_t maintenant = 2;
    A2::SetFichierCartesActif(1, maintenant);
    if (ServicesPalette.AfficherDonneesPalette) {
        ServicesPalette.AfficherDonneesPalette(0, 0);
        ServicesPalette.AfficherDonneesPalette(1, 1);
    }
}

}  // namespace GENSTT

#include "statistics/ExecutionStatistiques.h"

#include "astro/Aspects.h"
#include "astro/CalculTheme.h"
#include "charts/DialoguesFichiers.h"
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
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "options/JeuxOptions.h"
#include "options/Options.h"
#include "options/GestionOptionsNoms.h"
#include "shell/CopiesSlots.h"
#include "shell/FichiersReglages.h"
#include "shell/SequenceDemarrage.h"
#include "shell/Attente.h"
#include "options/Orbes.h"
#include "statistics/AnglesGroupes.h"
#include "statistics/EtatStatistiques.h"
#include "statistics/RoueStatistique.h"
#include "statistics/ScriptRepartition.h"
#include "statistics/TablesStatistiques.h"
#include "texts/CommandesScript.h"
#include "texts/EtatScript.h"
#include "texts/LecteurScript.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QDir>
#include <QFileInfo>

#include <optional>

#include <algorithm>
#include <cmath>
#include <random>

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

MomentLieuCarte TirerMomentLieu(const std::vector<MomentLieuCarte>& derniers, const std::function<size_t(size_t)>& tirer)
{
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

}  // namespace

int32_t ExecuterScriptFichier(const QString& chemin, const QString& corps, bool heureRequise,
                              const std::function<bool(int32_t)>& avancement, QString* erreur)
{
    GAM::LecteurCartes lecteur;
    if (!lecteur.ouvrir(chemin)) {
        if (erreur) *erreur = lecteur.erreur();
        return -1;
    }
    // The verification modes: 2 and 4 change each chart from the charts read before it, 3 moves
    // each chart by the palette's time step.
    const int16_t mode = ModeVerificationStat;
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
        SA::ChargerLigneCarte(true, 0, ligne, faute);
        lue = {JourJulienSlot[0], JourSaisiSlot[0], LongitudeLieuSlot[0], LatitudeLieuSlot[0]};
        // A chart read a second time for the slides was counted the first time.
        if (relue) --NombreCartesLues;
        else ++lues;
        if (!faute && (mode == 2 || mode == 4)) {
            derniers.push_back(LireMomentLieu(0));
            if (derniers.size() > garder) derniers.erase(derniers.begin());
        }
        bool passer = faute || (heureRequise && SansHeureSlot[0] != 0);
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
        const int32_t n = ExecuterScriptFichier(chemin, corps, GenreDemandeHeure(genre), [&](int32_t k) {
            arrete = avancement && !avancement(lues + k);
            return !arrete;
        });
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

}  // namespace

QString CheminFichierForces()
{
    bool suffixe = false;
    QString nom = GestionOptions::NomMethodeDominante(OptInt[38], suffixe, 0).trimmed();
    // A method's name makes a file name in the documents folder, never a path elsewhere.
    for (QChar& c : nom)
        if (c == u'/' || c == u'\\' || c == u':' || c == u'"' || c == u'*' || c == u'?' || c == u'<' || c == u'>' || c == u'|')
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
    // The point selection is the options' own again when the command ends, whatever happens; so
    // is the mode. (The verification modes give slot 0 its own moment back after each chart.)
    struct Garde {
        QString choix = OptStr[10];
        int16_t detail = OptInt[51];
        std::optional<InstantaneOptions> options;   // a strengths file: every option as before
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

    if (choisirVerification) {
        ModeVerificationStat = choisirVerification();
        // OK with no mode chosen is a Cancel.
        if (ModeVerificationStat < 1 || ModeVerificationStat > 4) return;
    }
    const int16_t mode = ModeVerificationStat;
    ConditionStat.clear();
    LibelleConditionStat.clear();
    PlaneteStat1 = PlaneteStat2 = -1;
    if (choisirRepartition) {
        if (!choisirRepartition()) return;
    } else if (!EcrireScriptRepartition()) {
        return;
    }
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
    } else if (!EstTypeStat5a9(genre)) {
        TitreDialogue = Ressources::Texte(1813);
        AS::DialogueFichier(true, 6, false, false);
        if (DialogueAnnule) return;
        FichierResultatStat = QFileInfo(NomFichierCourant).fileName();
        if (!FichierResultatStat.trimmed().isEmpty())
            cheminResultat = QDir(DossierCourant.isEmpty() ? DossierCartes : DossierCourant).filePath(FichierResultatStat);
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
    const bool questionnaire = LigneCommandeOutils::ContientCommutateur(QStringLiteral("FIERS"));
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
    // Events run at most every 20 ms, so that the stop request is seen without slowing the count.
    const auto avancer = [&pompe, &montrer](int32_t) {
        if (pompe.elapsed() >= 20) {
            montrer();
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
        chemin = dossier + nom;
        if (nom.compare(QLatin1String("Stat.gam"), Qt::CaseInsensitive) == 0)
            chemin = DossierDocuments + QStringLiteral("Velmor_Gam/Back/") + nom;
        titres << nom;
        montrer();
        ExecuterScriptFichier(chemin, corps, GenreDemandeHeure(genre), avancer);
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

    // The distances wrote their own file: no table.
    if (!arrete && !distances) {
        if (NombreCartesLues == 0) {
            Messages::Afficher(Ressources::Texte(choisirVerification ? 1567 : 1566));
        } else if (forces) {
            // The records of the charts processed, then the three closing lines and the table.
            QByteArray enregistrements;
            QFile dat(DossierLocal + QStringLiteral("ForcesFichier.dat"));
            if (SC2::CompteurCartes > 0 && dat.open(QIODevice::ReadOnly))
                enregistrements = dat.read(qint64(SC2::CompteurCartes) * 40);
            const ResumeForces resume = ResumerForces(enregistrements, SC2::CompteurCartes);
            if (!lignesForces.isEmpty()) lignesForces << LignesResumeForces(resume);
            QByteArray texte;
            for (const QString& l : lignesForces) texte += Cp1252::Encoder(l) + "\r\n";
            FichierUtilisateur::EcrireOuSignaler(FichierResultatStat, texte);
            EcrireTableForces(resume);
        } else if (questionnaire) {
            EcrireTableQuestionnaire(script.split(u'\n'), SC2::VariablesScript);
            if (!cheminResultat.isEmpty()) FichierUtilisateur::EcrireOuSignaler(cheminResultat, TexteTableauMemoire());
        } else if (EcrireTableStatistique(genre, NbColonnesTableau, SC2::VariablesScript)) {
            // The graph kinds: their counts as a wheel in the chart window, kept in the window's
            // state file for printing and drawing again.
            if (EstTypeStat5a9(genre)) EcrireEtDessinerRoue(genre, PlaneteStat1, PlaneteStat2);
            if (!cheminResultat.isEmpty()) FichierUtilisateur::EcrireOuSignaler(cheminResultat, TexteTableauMemoire());
        }
    }
    // After the table and the result file; a stopped run writes nothing.
    if (anglesGroupes && !arrete && NombreCartesLues > 0)
        FichierUtilisateur::EcrireOuSignaler(CheminTableAngles(), tableAngles.Texte(orbeAngles));
    tableAngles.Vider();
    // Slot 0 held every chart read: the user's charts come back (the stepped run gave slot 0 its
    // own moment back already).
    if (mode != 1) RendreCartesSaisie();
    SC2::VariablesScript.assign(SC2::VariablesScript.size(), 0.0f);
    FlagAbandon = false;
    NombreCartesLues = 0;
}

void RendreCartesSaisie()
{
    int16_t ligneSauvee = 1;
    A2::SetFichierCartesActif(0, ligneSauvee);
    int16_t maintenant = 2;
    A2::SetFichierCartesActif(1, maintenant);
    if (ServicesPalette.AfficherDonneesPalette) {
        ServicesPalette.AfficherDonneesPalette(0, 0);
        ServicesPalette.AfficherDonneesPalette(1, 1);
    }
}

}  // namespace GENSTT

/*
 * Lists the towns whose two stored positions fall within orb of a reference longitude on the dial,
 * and prints such a list as a table. The town file is decoded once and cached; each listing then
 * folds the positions into the dial's period, measures them against the reference and appends the
 * entries, while their countries go to a parallel vector. The table pairs record i with country i,
 * so the list it prints must be the one filled by the latest listing.
 */
#include "tables/ListesVilles.h"

#include "astro/FichiersEphemerides.h"
#include "core/CDNewReg.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Messages.h"
#include "core/Restaurer.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "core/EtatCarte.h"
#include "drawing/EtatTitres.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "tables/GenresTableaux.h"
#include "tables/ProducteursTableaux.h"
#include "tables/TableauListePoints.h"
#include "techniques/Uranien.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

namespace GestionListe {

namespace {

Q_LOGGING_CATEGORY(lcVilles, "velmor.villes")

constexpr double kIllisible = -9999;
// Both angle codes, 209 and 208, differ from '/' (47), so comparing a record's code with kSansCode
// is enough to know whether that angle was within orb.
constexpr int16_t kCodeMC = 161 + 48, kCodeAscendant = 160 + 48, kSansCode = '/';
constexpr int16_t kCouleurVilles = 263;
constexpr int32_t kTexteIllisibles = 8816;   // "Positions illisibles dans la liste des villes : |1"
constexpr qsizetype kIllisiblesMontres = 10;
constexpr size_t kVillesLues = 200000;

// Shared by the listings and the table. Each listing clears it first, so it describes the last
// list filled and no earlier one.
std::vector<QString>& Pays()
{
    static std::vector<QString>& p = *new std::vector<QString>;
    return p;
}

QString FichierVilles()
{
    // Start code 364 prefers its own town file and falls back on the common one when that file is
    // not found.
    if (CodeDemarrage == 364) {
        const QString kivo = CANEW::TrouverFichierDonnees(QStringLiteral("VillesDastrelKivo.dat"));
        if (!kivo.isEmpty()) return kivo;
    }
    return CANEW::TrouverFichierDonnees(QStringLiteral("VillesDastrel.dat"));
}

// The distance in degrees of a longitude (degrees) to the reference on the dial of period e.
double Distance(double degres, double reference, double e)
{
    // With harmonic 4 the period is 90 degrees: 100 degrees folds to 10, and against a reference
    // of 85 the raw gap of -75 becomes +15, the short way round with its sign.
    const double l = FC::RamenerPeriode(degres * FC::Degre, e);
    return FC::NormaliserCentre(l - reference, e) / FC::Degre;
}

TypCelluleTableau Cellule(const QString& texte)
{
    return GestionGrille::FaireCellule(texte);
}

}  // namespace

// Takes the last two letters as the sign and the rest as a DD.MMSS number: "12.3000" before the
// letters of sign number 2 gives 12.5 + 60 = 72.5 degrees. Any text that fails a test gives
// kIllisible, which callers compare exactly.
double LirePositionSigne(const QString& texte)
{
    const QString t = texte.trimmed();
    const int16_t signe = GestionOptions::NumeroSigneAbrev(t.right(2));
    if (t.size() < 3 || signe < 0) return kIllisible;
    bool ok = false;
    const double v = t.chopped(2).toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < 0 || v >= 30.6) return kIllisible;
    return FC::SexagesimalEnDecimal(true, v) + 30.0 * signe;
}

namespace {

// One town of the town file, as read: its name, its country and its two positions (kIllisible
// when its text could not be read).
struct VilleLue {
    QString nom, pays;
    double positions[2];
};

// The town file read once: the towns in order and the position texts that could not be read.
// It is read again when another file is chosen or when the file changes (its size or its time;
// a file changed within the last two seconds is always read again, the file system's clock being
// coarse).
struct FichierVillesLu {
    QString chemin;
    qint64 taille = -1;
    QDateTime modifie;
    bool stable = false;
    std::vector<VilleLue> villes;
    QStringList illisibles;
};

// Returns a pointer to the single cached file, whose contents are replaced when a later call has
// to read again, or null when the path is empty, is not a file or cannot be opened.
const FichierVillesLu* LireFichierVilles(const QString& chemin)
{
    static FichierVillesLu& lu = *new FichierVillesLu;
    const QFileInfo info(chemin);
    if (chemin.isEmpty() || !info.isFile()) return nullptr;
    // The later of the two times is kept, so a file put in place with an old modification time can
    // still be noticed through its metadata time.
    const QDateTime modifie = std::max(info.lastModified(), info.metadataChangeTime());
    if (lu.stable && lu.chemin == chemin && lu.taille == info.size() && lu.modifie == modifie) return &lu;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return nullptr;
    // The cache is reset after the file has opened, so a failed opening does not lose the towns
    // already held.
    lu = FichierVillesLu();
    lu.chemin = chemin;
    lu.taille = info.size();
    lu.modifie = modifie;
    // A time in the future gives a negative gap and counts as unstable too, so such a file is read
    // again at the next call.
    lu.stable = modifie.msecsTo(QDateTime::currentDateTime()) > 2000;
    // Every town is kept (the filter by orb takes them in file order); a file longer than any
    // town list stops being read at kVillesLues towns.
    while (!f.atEnd() && lu.villes.size() < kVillesLues) {
        QString ligne = QString::fromUtf8(f.readLine());
        while (ligne.endsWith(u'\n') || ligne.endsWith(u'\r')) ligne.chop(1);
        const QStringList champs = CDNewReg::DechiffrerLigneAtlas(ligne).split(u'\t');
        if (champs.size() < 4) continue;
        VilleLue v{
            champs[0].trimmed(), champs[1].trimmed(), {LirePositionSigne(champs[2]), LirePositionSigne(champs[3])}};
        // An unreadable text is noted even when the town is kept for its other position; a town is
        // dropped only when both are unreadable.
        for (int i = 0; i < 2; ++i)
            if (v.positions[i] == kIllisible) lu.illisibles << champs[2 + i].trimmed();
        if (v.positions[0] == kIllisible && v.positions[1] == kIllisible) continue;
        lu.villes.push_back(std::move(v));
    }
    return &lu;
}

// `toutes` lifts the orb filter and nothing else: distances and codes are worked out the same way
// for both kinds of listing.
void ListerVillesFichier(ListePoints& liste, double reference, bool toutes)
{
    const Restaurer<int16_t> courante(CommandeCourante), secondaire(CommandeSecondaire);
    CommandeCourante = CommandeSecondaire = 517;
    liste.Effacer();
    liste.Ouvrir();
    // Cleared before the file is looked for, so that a missing file leaves the list and the
    // countries both empty.
    Pays().clear();
    const QString chemin = FichierVilles();
    const FichierVillesLu* lu = LireFichierVilles(chemin);
    if (!lu) {
        liste.Fermer();
        return;
    }
    // The harmonic of the dial drawn, for this list only.
    const Restaurer<float> harmonique(OptSimple[10]), harmoniqueCourant(HarmoniqueCourant);
    Uranian::FixerHarmoniqueDial();
    // Read after the dial's harmonic has been set. A zero or negative value counts as 1, which
    // keeps the division below valid: harmonic 1 gives the full circle, harmonic 4 a period of 90
    // degrees.
    const float h = OptSimple[10] > 0 ? OptSimple[10] : 1.0f;
    const double e = FC::DeuxPi / double(h);
    const double orbe = Uranian::GetOrbeHarmonique(h);
    const double ref = FC::RamenerPeriode(reference, e);
    for (const VilleLue& v : lu->villes) {
        if (liste.Nombre() > kDernierAjoutListe) break;
        bool dansOrbe[2] = {false, false};
        double distances[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            // An unreadable position keeps distance 0 but stays out of orb, so its '/' code is
            // what tells it from an exact contact.
            if (v.positions[i] == kIllisible) continue;
            distances[i] = Distance(v.positions[i], ref, e);
            dansOrbe[i] = orbe >= std::fabs(distances[i]);
        }
        if (!toutes && !dansOrbe[0] && !dansOrbe[1]) continue;
        ListePoints::Ajout a;
        a.libelle.Texte = v.nom;
        a.libelle.Symbole = false;
        a.libelle.Couleur = OptCouleur[kCouleurVilles];
        a.valeur1 = v.positions[0] == kIllisible ? 0 : v.positions[0];
        a.valeur2 = v.positions[1] == kIllisible ? 0 : v.positions[1];
        // The first distance keeps its sign and the second is stored absolute, which is why the
        // table takes fabs of Valeur3 and uses Valeur4 as it is.
        a.valeur3 = distances[0];
        a.valeur4 = std::fabs(distances[1]);
        a.type = -22;
        a.codes = {dansOrbe[0] ? kCodeMC : kSansCode, dansOrbe[1] ? kCodeAscendant : kSansCode, 0, 0};
        // The country is added only when the list accepts the entry; otherwise all later countries
        // would be shifted against their towns.
        if (liste.Ajouter(a)) Pays().push_back(v.pays);
    }
    liste.Fermer();
    // The unreadable texts are cached with the towns, so the message returns at each listing, even
    // when the file was not read again. It shows at most ten of them, then "...", while the log
    // receives the whole list.
    if (!lu->illisibles.isEmpty()) {
        // One message for the whole file, the faulty texts logged.
        qCWarning(lcVilles) << "unreadable positions in" << chemin << lu->illisibles;
        QStringList montres = lu->illisibles.mid(0, kIllisiblesMontres);
        if (lu->illisibles.size() > kIllisiblesMontres) montres << QStringLiteral("...");
        Messages::Afficher(
            Ressources::TexteParametres(kTexteIllisibles, {QStringLiteral("|1"), montres.join(QStringLiteral(", "))}));
    }
}

}  // namespace

void ListerVillesDastrel(ListePoints& liste, double reference) { ListerVillesFichier(liste, reference, false); }

void ListerToutesVilles(ListePoints& liste, double reference) { ListerVillesFichier(liste, reference, true); }

const std::vector<QString>& PaysVilles() { return Pays(); }

void TableauPaysOrbe(const QString& titre)
{
    const Restaurer<int16_t> courante(CommandeCourante);
    CommandeCourante = 517;
    CommandeTableau = 517;
    ModeAffichage = 1;
    GenresTableaux::DefinirColonnesTableau(22);
    ListePoints& liste = TableauListePoints::ListeTableaux();
    liste.Ouvrir();
    // The records are copied so that the list can be closed before the table is written.
    const std::vector<PointListe> records = liste.Records();
    liste.Fermer();
    ProducteursTableaux::EcrireAvecTitre([&] {
        const int32_t emphase = OptCouleur[246];
        // These six headings fix the column order that the cells of each row below must follow.
        for (const QString& t : {titre, Ressources::Texte(2192), QStringLiteral("M"), Ressources::Texte(2054),
                                 QStringLiteral("A"), Ressources::Texte(2054)})
            GestionGrille::AjouterCellule(GestionGrille::FaireCelluleSoulignee(t, emphase));
        GestionGrille::FinLigneTableau();
        for (size_t i = 0; i < records.size(); ++i) {
            const PointListe& r = records[i];
            GestionGrille::AjouterCellule(Cellule(r.Nom.trimmed()));
            GestionGrille::AjouterCellule(Cellule(i < Pays().size() ? Pays()[i] : QString()));
            // The codes decide what is shown, not the distances: a position out of orb still has a
            // distance in its record but is printed as dots.
            const bool mc = r.Codes[0] != kSansCode, asc = r.Codes[1] != kSansCode;
            GestionGrille::AjouterCellule(Cellule(mc ? QStringLiteral("M") : QStringLiteral(".")));
            GestionGrille::AjouterCellule(
                Cellule(mc ? MiseEnForme::FormatAngleSimple(std::fabs(r.Valeur3), 31) : QStringLiteral(".")));
            GestionGrille::AjouterCellule(Cellule(asc ? QStringLiteral("A") : QStringLiteral(".")));
            GestionGrille::AjouterCellule(
                Cellule(asc ? MiseEnForme::FormatAngleSimple(r.Valeur4, 31) : QStringLiteral(".")));
            GestionGrille::FinLigneTableau();
        }
    });
}

}  // namespace GestionListe

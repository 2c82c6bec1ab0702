/*
 * Walks a text list of charts and, for each usable line, finds the pairs of points whose midpoints
 * fall on chosen positions of a 22.5-degree dial, once for the natal chart and once for its
 * solar-arc directions. TableauDirections gathers the settings and hands them to Calculer, which
 * fills a grid of text cells. That same grid goes to a table window and to a tab-separated file.
 * Calculer works through the program's shared slots, level commands and options, so it saves them
 * first and puts them back after the walk.
 */
#include "windows/TableauDirections.h"

#include "astro/CalculTheme.h"
#include "charts/DialoguesFichiers.h"
#include "charts/GestFichiers.h"
#include "charts/LigneCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Restaurer.h"
#include "core/SortieTableau.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNoms.h"
#include "options/ListesPoints.h"
#include "options/Options.h"
#include "shell/Attente.h"
#include "shell/EtatDispatch.h"
#include "shell/NiveauxCarte.h"
#include "shell/OuvertureBureau.h"
#include "techniques/CadreRapport.h"
#include "techniques/MiPointsSpeciaux.h"
#include "techniques/Uranien.h"
#include "windows/KorbelFrm.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cmath>

namespace Korbel {

namespace {

constexpr double kArcDirections = 22.5;
constexpr int16_t kPointVernalDirections = 17, kSoleilDirections = 0, kNoeudDirections = 12;

// Folds an angle in degrees into 0 up to, but not including, 22.5. fmod keeps the sign of its
// input, hence the second step: 100 gives 10, while -5 stays -5 and becomes 17.5.
double RamenerArc(double degres)
{
    double r = std::fmod(degres, kArcDirections);
    if (r < 0) r += kArcDirections;
    return r;
}

// The points' abbreviations of the dial's option set, taken before the first chart is computed.
using Abreviations = std::array<QString, 47>;

// A negative code stands for an absent half, so the other point is named alone, as is a point
// paired with itself. Codes above 46 give an empty name instead of reading past the array.
QString NomPaire(const Abreviations& abrev, int16_t a, int16_t b)
{
    auto nom = [&](int16_t p) { return p >= 0 && p <= 46 ? abrev[size_t(p)] : QString(); };
    if (a < 0) return nom(b);
    if (b < 0 || a == b) return nom(a);
    return nom(a) + u'/' + nom(b);
}

// The formula points in list order (items of three characters, "+02" or "002").
std::vector<int16_t> PointsFormule()
{
    const QString liste = Uranian::ListePointsFormule(false, -1);
    std::vector<int16_t> codes;
    // Steps by whole items of three characters; an incomplete tail is ignored, and so is an item
    // that is no number or lies outside 0..46.
    for (qsizetype i = 0; i + 2 < liste.size(); i += 3) {
        bool lu = false;
        const int c = liste.mid(i, 3).trimmed().toInt(&lu);
        if (lu && c >= 0 && c <= 46) codes.push_back(int16_t(c));
    }
    return codes;
}

std::array<double, 47> Longitudes(int16_t slot)
{
    std::array<double, 47> l{};
    for (int16_t p = 0; p <= 46; ++p) l[size_t(p)] = Uranian::LongitudePointUranien(p, slot);
    return l;
}

// The dial position of a special midpoint in slot 3, in degrees (negative: none).
double PositionSpeciale(const std::pair<int16_t, int16_t>& m)
{
    const auto [a, b] = m;
    if (a < 0 && b < 0) return -1;
    const double la = a >= 0 ? Uranian::LongitudePointUranien(a, 3) : kSansValeur;
    const double lb = b >= 0 ? Uranian::LongitudePointUranien(b, 3) : kSansValeur;
    double p = kSansValeur;
    // With one usable longitude the position is that point itself; with two it is their midpoint
    // in radians. Which of the two opposite midpoints comes back does not matter: they differ by
    // 180 degrees, exactly eight arcs of 22.5, and fold to the same place.
    if (la == kSansValeur) p = lb;
    else if (lb == kSansValeur) p = la;
    else p = FC::MilieuAngles(1, la, lb, FC::DeuxPi);
    if (p == kSansValeur) return -1;
    // The folded value is never negative, which leaves -1 free to mean "none" for the caller.
    return RamenerArc(p / FC::Degre);
}

// One chart of the list computed: natal (78) as level 0, solar-arc directions (407) as level 2,
// the event chart (74) as level 3.
void CalculerCarte()
{
    AS::ReinitNiveaux();
    CommandesNiveaux = {78, 78, 407, 74};
    CommandeCarte = 407;
    ASTHEME::LancerCalcul();
    SansHeureSlot[1] = SansHeureSlot[0];
}

}  // namespace

QString FichierSortie(const QString& fichierListe)
{
    // Only the list's base name is used, so lists of the same name from different folders write to
    // the same output file.
    return DossierTemp + AS::NettoyerNomFichier(QFileInfo(fichierListe).completeBaseName()) + QStringLiteral(".txt");
}

std::vector<std::pair<int16_t, int16_t>> MiPointsOptions(const std::vector<QString>& colles)
{
    // Midpoints handed in replace the seven option strings 55..61 entirely; the two sources are
    // never mixed.
    std::vector<std::pair<int16_t, int16_t>> m;
    if (!colles.empty()) {
        for (const QString& e : colles) m.push_back(Uranian::LireMiPointSpecial(e));
    } else {
        for (int k = 0; k < 7; ++k) m.push_back(Uranian::LireMiPointSpecial(OptStr[size_t(55 + k)]));
    }
    return m;
}

ResultatDirections Calculer(const ReglagesDirections& r, const std::function<bool()>& arret)
{
    ResultatDirections res;
    QFile f(r.fichierListe);
    // An unreadable list leaves before anything shared is touched and returns no rows at all.
    if (r.fichierListe.isEmpty() || !f.open(QIODevice::ReadOnly)) return res;
    const QStringList lignesListe = QString::fromUtf8(f.readAll()).split(u'\n');
    f.close();

    // Everything the walk changes comes back whole.
    const Ancien::InstantaneTheme theme = Ancien::InstantaneTheme::Prendre();
    const Restaurer<QString> chaine10(OptStr[10]), chaine11(OptStr[11]), chaine20(OptStr[20]);
    const Restaurer<int16_t> carte(CommandeCarte), slot(SlotCourant), courante(CommandeCourante);
    const auto niveaux = CommandesNiveaux;
    // The dial's option set (its point selection holds the hypothetical planets) for the run.
    const Uranian::ModeDial dial;

    Abreviations abrev;
    for (int16_t p = 0; p <= 46; ++p) abrev[size_t(p)] = GestionOptions::AbreviationPoint(p);

    OptSimple[10] = 4;
    const std::vector<int16_t> formule = PointsFormule();
    GestionOptions::MarquerPointsChaine(-1, QLatin1Char('2'),
                                        {kPointVernalDirections, kSoleilDirections, kNoeudDirections});
    std::vector<int16_t> speciaux;
    for (const auto& [a, b] : r.miPoints)
        for (const int16_t p : {a, b})
            if (p >= 0 && p <= 46 && size_t(p) < size_t(OptStr[20].size())) OptStr[20][p] = u'2';
    const float orbe = Uranian::GetOrbeHarmonique(4);

    // Two columns per midpoint, natal then directed: seven midpoints make 14. The minimum of two
    // keeps room for the chart's heading cells when there is no midpoint.
    const size_t colonnes = std::max<size_t>(2 * r.miPoints.size(), 2);
    std::vector<QStringList> grille(1, QStringList(qsizetype(colonnes)));
    auto poser = [&](size_t ligne, size_t colonne, const QString& texte) {
        while (grille.size() <= ligne) grille.emplace_back(qsizetype(colonnes));
        grille[ligne][qsizetype(colonne)] = texte;
    };

    for (const QString& brute : lignesListe) {
        const QString ligne = QString(brute).remove(u'\r');
        // A chart line needs at least seven comma-separated fields; blank and shorter lines are
        // passed over without being counted.
        if (ligne.count(u',') < 6) continue;
        // Tested before a chart is loaded, so a stop keeps the finished charts whole and still
        // reaches the restoring code below.
        if (arret && arret()) {
            res.interrompu = true;
            break;
        }
        bool erreur = false;
        // With events, each line replaces the event chart and slot 0 stays as it was; otherwise
        // each line is a new natal chart set against the same event.
        if (r.evenements) {
            SA::ChargerLigneCarte(true, 3, ligne, erreur);
            SA::ChargerLigneCarte(true, 1, ligne, erreur);
        } else {
            SA::ChargerLigneCarte(true, 0, ligne, erreur);
        }
        CalculerCarte();
        if (!r.evenements) SansHeureSlot[2] = SansHeureSlot[0];
        ++res.cartes;

        const QStringList champs = ligne.split(u',');
        // Row 0 stays blank and a size of 1 means no chart has been written yet. The first heading
        // goes to row 2; if the grid then ends at row 8, its size is 9 and the next heading goes
        // to row 10, leaving row 9 blank.
        const size_t debut = grille.size() == 1 ? 2 : grille.size() + 1;
        poser(debut, 0, champs.value(0));
        poser(debut, 1, r.evenements ? champs.value(1) : champs.value(1).left(8));
        QString prenom = TI::GetPrenomCarte(0);
        if (prenom.trimmed().isEmpty()) prenom = TI::GetNomCompletCarte(0).section(QChar(0), 0, 0);

        for (size_t c = 0; c < 2 * r.miPoints.size(); ++c) {
            const auto m = r.miPoints[c / 2];
            // The position comes from the event chart in slot 3, so both columns of a midpoint
            // share it. Without one, both stay empty but keep their place.
            const double P = PositionSpeciale(m);
            if (P < 0) continue;
            // Even columns read the natal slot 0, odd ones the directed slot 2: column 5 is
            // midpoint 2, directed.
            const int16_t s = c % 2 == 0 ? 0 : 2;
            size_t l = debut + 1;
            poser(l++, c, prenom);
            poser(l++, c, NomPaire(abrev, m.first, m.second));
            poser(l++, c, MiseEnForme::FormatAngleSimple(float(P), 44));
            poser(l++, c, c % 2 == 0 ? QStringLiteral("Natal") : QStringLiteral("Directed"));
            const std::array<double, 47> longitudes = Longitudes(s);
            const auto paires = Uranian::PairesSurMiPoint(
                longitudes, P, orbe, formule, SansHeureSlot[s] == 1,
                [s](int16_t p) { return FC::PointSelectionne(false, s, p, 1); });
            for (const auto& [a, b] : paires) {
                QString texte = NomPaire(abrev, a, b);
                if (r.detail) {
                    const double M = RamenerArc(FC::MilieuAngles(1, longitudes[size_t(a)], longitudes[size_t(b)],
                                                                 FC::DeuxPi) / FC::Degre);
                    // Shortest distance around the arc: for M = 0.5 and P = 22, -10.25 wraps to
                    // 12.25, and taking off 11.25 leaves 1.0 rather than 21.5.
                    double d = std::fmod(M - P + kArcDirections / 2, kArcDirections);
                    if (d < 0) d += kArcDirections;
                    d -= kArcDirections / 2;
                    texte += u' ' + MiseEnForme::FormatAngleSimple(float(M), 44) + QStringLiteral(" (")
                             + QString::number(std::fabs(d), 'f', 1) + u')';
                }
                poser(l++, c, texte);
            }
        }
    }
    theme.Remettre();
    CommandesNiveaux = niveaux;
    res.lignes = std::move(grille);
    return res;
}

QByteArray TexteTabule(const std::vector<QStringList>& lignes)
{
    QByteArray t;
    for (const QStringList& l : lignes) {
        QStringList propres;
        // Tabs and line feeds inside a cell would shift columns or split rows, so they become
        // blanks.
        for (const QString& c : l) propres << QString(c).replace(u'\t', u' ').replace(u'\n', u' ');
        t += propres.join(u'\t').toUtf8() + "\r\n";
    }
    return t;
}

void TableauDirections()
{
    // Set again only when the dialog is cancelled; a missing list file returns with it false.
    DialogueAnnule = false;
    KorbelFrm::Resultat choix;
    if (!KorbelFrm::Regler(choix)) {
        DialogueAnnule = true;
        return;
    }
    if (choix.fichierListe.isEmpty() || !QFileInfo::exists(choix.fichierListe)) return;

    ReglagesDirections r;
    r.fichierListe = choix.fichierListe;
    r.miPoints = MiPointsOptions(choix.colles);
    r.evenements = OptInt[249] == 1;
    r.detail = LigneCommande.contains(QLatin1String("/KORBEL"));

    // Cleared first, or a stop left from earlier work would end the run at its first chart. The
    // callback lets pending events through before reading it.
    FlagAbandon = false;
    if (Attente::Services.AfficherArret) Attente::Services.AfficherArret(true);
    const ResultatDirections res = Calculer(r, [] {
        FC::DoEventsSiLibre();
        return FlagAbandon;
    });
    if (Attente::Services.AfficherArret) Attente::Services.AfficherArret(false);
    FlagAbandon = false;

    // The table through the table output: a table window.
    {
        const Restaurer<int16_t> mode(ModeAffichage);
        ModeAffichage = 1;
        CommandeTableau = 598;
        GestionGrille::OuvrirTableau(QStringLiteral("598"));
        GestionGrille::DefinirColonnes(std::vector<int16_t>(res.lignes.empty() ? 2 : size_t(res.lignes[0].size()), 0));
        // Starts past the blank row 0, which the text file keeps. An interrupted run is shown with
        // the charts done so far.
        for (size_t i = 1; i < res.lignes.size(); ++i) {
            ColonneTableauCourante = 0;
            for (const QString& c : res.lignes[i]) GestionGrille::AjouterCelluleTexte(c);
            GestionGrille::FinLigneTableau();
        }
        GestionGrille::TerminerTableau();
    }

    // The same table as tab-separated text for a spreadsheet; a failure to write or to open it
    // leaves the table window as it is.
    const QString sortie = FichierSortie(r.fichierListe);
    if (GestFichiers::EcrireFichierSur(sortie, TexteTabule(res.lignes)) && ServicesBureau::OuvrirFichier)
        ServicesBureau::OuvrirFichier(sortie);
}

}  // namespace Korbel

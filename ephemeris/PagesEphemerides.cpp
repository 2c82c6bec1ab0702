#include "ephemeris/PagesEphemerides.h"

#include "astro/Nutation.h"
#include "core/GestionDate.h"
#include "core/Messages.h"
#include "ephemeris/Aspectarian.h"
#include "ephemeris/CadresPage.h"
#include "core/Ressources.h"
#include "ephemeris/EtatEphemerides.h"
#include "ephemeris/FormatsPage.h"
#include "ephemeris/OutilsPage.h"
#include "ephemeris/PositionsJour.h"
#include "ephemeris/ReglagesEphemerides.h"
#include "ephemeris/TableMaisons.h"
#include "options/GestionOptionsNoms.h"
#include "platform/SurfaceDessin.h"
#include "platform/SurfaceImprimante.h"

#include "core/MiseEnForme.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kDeg = 3.14159265358979323846 / 180;
const QString& kTexte = EpObjAff::kPoliceTexte;
const QString& kSymboles = EpObjAff::kPoliceSymboles;
using EpObjAff::Centrer;
using EpObjAff::CommencerPage;
using EpObjAff::Ecrire;
using EpObjAff::Police;
using EpObjAff::TaillePour;

// A text whose characters after a "^" are glyphs of the symbol font, the others in the text font.
void EcrireSymboles(SurfaceDessin& s, double x, double y, const QString& texte, double taille)
{
    Police(s, kTexte, taille);
    s.SetCurrentX(static_cast<float>(x));
    s.SetCurrentY(static_cast<float>(y));
    EpObjAff::EcrireTexteSymboles(s, texte, 0, 0, -1, false);
}

// The grid of the monthly aspectarian: 7 columns of 41 lines.
constexpr int kColonnesAspectarian = 7, kLignesAspectarian = 41;
// The stops of an aspectarian entry within its column (page units from the column's left edge)
// and their alignment: the day (right), the time, the first body, the aspect (centred), the
// second body or the sign (right).
struct Arret {
    double x;
    int alignement;   // 0 left, 1 right, 2 centred
};
constexpr std::array<Arret, 5> kArretsEntree{{{3.2, 1}, {3.8, 0}, {10.6, 0}, {15.2, 2}, {20.6, 1}}};
// The stops of a phase line in its frame: day, time, phase glyph, degrees, sign glyph, minutes.
constexpr std::array<Arret, 6> kArretsPhase{{{3.2, 1}, {4.4, 0}, {14.5, 2}, {22.5, 1}, {25.5, 2}, {27.4, 0}}};

// One entry of tab-separated fields, each written at its stop (a "^" before a glyph of the symbol
// font, as for EcrireSymboles).
template <size_t N>
void EcrireEntree(SurfaceDessin& s, double x, double y, const QString& texte, const std::array<Arret, N>& arrets,
                  double taille)
{
    const QStringList champs = texte.split(u'\t');
    for (size_t i = 0; i < N && i < size_t(champs.size()); ++i) {
        const QString& c = champs[qsizetype(i)];
        if (c.isEmpty()) continue;
        // The width of the field in its fonts, for the right and centred stops.
        double largeur = 0;
        for (qsizetype j = 0; j < c.size(); ++j) {
            const bool glyphe = c[j] == u'^' && j + 1 < c.size();
            Police(s, glyphe ? kSymboles : kTexte, taille);
            largeur += s.TextWidth(QString(c[glyphe ? ++j : j]));
        }
        double depart = x + arrets[i].x;
        if (arrets[i].alignement == 1) depart -= largeur;
        else if (arrets[i].alignement == 2) depart -= largeur / 2;
        EcrireSymboles(s, depart, y, c, taille);
    }
}

// A heading line of the month: lines 0 and 1 whole; the others with "=" as a label at the first
// stop and the value ("=" included) at the second, lines 12 and 13 with their label ending at the
// second stop; a "^" in the label or the value puts the character after it in the symbol font.
void EcrireEntete(SurfaceDessin& s, int k, const QString& ligne, double arret0, double arret1, double y,
                  double taille)
{
    const qsizetype egal = ligne.indexOf(u'=');
    if (k < 2 || egal < 0) {
        if (ligne.contains(u'^')) EcrireSymboles(s, arret0, y, ligne, taille);
        else Ecrire(s, arret0, y, ligne);
        return;
    }
    QString libelle = ligne.left(egal).trimmed();
    const QString valeur = ligne.mid(egal);
    // A label with "^": its glyph and the rest after it (the text before "^" is not written).
    if (const qsizetype q = libelle.indexOf(u'^'); q >= 0) libelle = libelle.mid(q);
    if (k >= 12) {
        double largeur = 0;
        for (qsizetype j = 0; j < libelle.size(); ++j) {
            const bool glyphe = libelle[j] == u'^' && j + 1 < libelle.size();
            Police(s, glyphe ? kSymboles : kTexte, taille);
            largeur += s.TextWidth(QString(libelle[glyphe ? ++j : j]));
        }
        EcrireSymboles(s, arret1 - 1 - largeur, y, libelle, taille);
    } else {
        EcrireSymboles(s, arret0, y, libelle, taille);
    }
    EcrireSymboles(s, arret1, y, valeur, taille);
}

}  // namespace

namespace EpGenEphUser {

namespace {

// Frame 3: the lunar phases of the month, at the top right of the page: the title, the column
// headings (day, hour:minute, phase, longitude) and one line a phase.
void DessinerPhases(SurfaceDessin& s, size_t slot, double corps)
{
    const MoisAspectarian mois = ChargerEvenementsMois(DebutMoisEph[slot], FinMoisEph[slot] + 1);
    constexpr double x = 118, haut = 4;
    Police(s, kTexte, corps * 1.2, true);
    Ecrire(s, x, haut, Ressources::Texte(5234));
    Police(s, kSymboles, corps);
    Ecrire(s, x + 16, haut, QString(QChar(111)) + u' ' + QChar(113) + u' ' + QChar(107) + u' ' + QChar(109));
    Police(s, kTexte, corps);
    const QString entete = QStringLiteral("  ") + LettresUnites.Heure + u':' + LettresUnites.Minute;
    const double yEntete = haut + 3.4;
    EcrireEntree(s, x, yEntete,
                 QString() + u'\t' + entete + u'\t' + Ressources::Texte(1534) + u'\t' + Ressources::Texte(1729),
                 kArretsPhase, corps);
    s.Line(static_cast<float>(x), static_cast<float>(yEntete + 2.6), static_cast<float>(x + 43),
           static_cast<float>(yEntete + 2.6));
    double y = yEntete + 3;
    for (const PhaseLunaire& p : mois.phases) {
        EcrireEntree(s, x, y, TextePhase(p), kArretsPhase, corps);
        y += 2.55;
    }
}

}  // namespace

void DessinerPageMois(SurfaceDessin& s)
{
    const size_t slot = static_cast<size_t>(DemiPageEph);
    CommencerPage(s);
    double corps = TaillePour(s, 2.6);
    // A position ("00 00.0") must fit in its column whatever the text font turns out to be.
    Police(s, kTexte, corps);
    if (const double largeur = s.TextWidth(QStringLiteral("00 00.0")); largeur > 5.4) corps *= 5.4 / largeur;
    double y = 6;
    Police(s, kTexte, TaillePour(s, 3.2), true);
    for (int i = 0; i < NombreEntetesPage[slot]; ++i) {
        EcrireEntete(s, i, EntetesPage[slot][static_cast<size_t>(i)], 8, 36, y, TaillePour(s, 3.0));
        y += 3.6;
        if (i == 1) Police(s, kTexte, TaillePour(s, 3.0));
    }
    if (ChoixPageEph == 0) DessinerPhases(s, slot, corps);
    y = std::max(y, 28.0);
    const int jours = static_cast<int>(FinMoisEph[slot] - DebutMoisEph[slot]) + 1;
    GestionDate::GetDat0(0, 0, DebutMoisEph[slot] - kJ2000);
    const int premierJourSemaine = JourSemDat;   // 0 Sunday

    // Longitudes: day, weekday, sidereal time, rows 1-17.
    // Seventeen columns of positions within the page's 165 units.
    const double x0 = 4, largeurJour = 4, largeurSemaine = 4, largeurTemps = 11, largeurCorps = 8.1;
    const bool aspectarian = ChoixPageEph == 0;
    const double haut = aspectarian ? 2.55 : 3.1;
    Police(s, kTexte, corps, true);
    Ecrire(s, x0 + largeurJour + largeurSemaine, y, QStringLiteral("T.S."));
    static const int kGlyphes[18] = {0, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 87, 88, 92, 91, 98};
    const double xCorps = x0 + largeurJour + largeurSemaine + largeurTemps;
    Police(s, kSymboles, corps);
    for (int ligne = 1; ligne <= 17; ++ligne)
        Centrer(s, xCorps + (ligne - 1) * largeurCorps, xCorps + ligne * largeurCorps, y, QChar(kGlyphes[ligne]));
    y += haut;
    s.Line(static_cast<float>(x0), static_cast<float>(y), static_cast<float>(xCorps + 17 * largeurCorps),
           static_cast<float>(y));
    y += 0.5;
    OublierLignes();
    for (int j = 1; j <= jours; ++j) {
        const auto& p = PositionsJour[static_cast<size_t>(j)];
        Police(s, kTexte, corps);
        Ecrire(s, x0, y, QString::number(j));
        Ecrire(s, x0 + largeurJour, y, EpObjAff::AbreviationJourSemaine(LangueCourante, (premierJourSemaine + j) % 7));
        // Whole hours, minutes and seconds of time.
        const double heures = p[0][slot];
        const int h = static_cast<int>(heures), m = static_cast<int>((heures - h) * 60),
                  sec = static_cast<int>(std::floor(((heures - h) * 60 - m) * 60 + 1e-9));
        Ecrire(s, x0 + largeurJour + largeurSemaine, y,
               QStringLiteral("%1 %2 %3").arg(h, 2, 10, QChar(u'0')).arg(m, 2, 10, QChar(u'0')).arg(sec, 2, 10, QChar(u'0')));
        for (int ligne = 1; ligne <= 17; ++ligne) {
            const double v = p[static_cast<size_t>(ligne)][slot];
            const double x = xCorps + (ligne - 1) * largeurCorps;
            if (v == kSansPositionEph) continue;
            // The sign glyph before the degrees and minutes, the motion glyph after them.
            const auto c = CelluleLongitudeJour(DebutMoisEph[slot] + j - 1, FinMoisEph[slot], j, ligne, true);
            if (!c.signe.isEmpty()) {
                Police(s, kSymboles, corps);
                Ecrire(s, x, y, c.signe);
                Police(s, kTexte, corps);
            }
            const QString cellule = c.degres + u' ' + c.minutes;
            Ecrire(s, x + 1.8, y, cellule);
            if (!c.mouvement.isEmpty()) {
                const double largeur = s.TextWidth(cellule);
                Police(s, kSymboles, corps * 0.8);
                Ecrire(s, x + 1.8 + largeur, y, c.mouvement);
                Police(s, kTexte, corps);
            }
        }
        y += haut;
    }
    y += 2;

    // Declinations of the Sun to Pluto.
    Police(s, kSymboles, corps);
    const double xDecl = x0 + largeurJour + largeurSemaine;
    const double largeurDecl = 12;
    for (int ligne = 1; ligne <= 10; ++ligne)
        Centrer(s, xDecl + (ligne - 1) * largeurDecl, xDecl + ligne * largeurDecl, y, QChar(kGlyphes[ligne]));
    y += haut;
    s.Line(static_cast<float>(x0), static_cast<float>(y), static_cast<float>(xDecl + 10 * largeurDecl),
           static_cast<float>(y));
    y += 0.5;
    const QString nord = Ressources::Texte(3013), sud = Ressources::Texte(2096);
    Police(s, kTexte, corps * 0.9);
    for (int j = 1; j <= jours; ++j) {
        Ecrire(s, x0, y, QString::number(j));
        for (int ligne = 1; ligne <= 10; ++ligne) {
            if (PositionsJour[static_cast<size_t>(j)][static_cast<size_t>(ligne)][slot] == kSansPositionEph) continue;
            const double d = DeclinaisonsJour[static_cast<size_t>(j)][static_cast<size_t>(ligne)][slot];
            const auto f = EpObjAff::FormaterDegresMinutes(d);
            Ecrire(s, xDecl + (ligne - 1) * largeurDecl + 1, y, f.degres + (d < 0 ? sud : nord) + f.minutes);
        }
        y += haut * 0.75;
    }
    if (aspectarian) {
        // The month's aspectarian: 7 columns of 41 lines, the blank cells spread over the changes of
        // day; the lunar phases are in their own frame. An entry: the day (written once a column
        // for each day), the time, the first body, the aspect or an empty stop, the second body
        // or the sign entered.
        const double debut = DebutMoisEph[slot], fin = FinMoisEph[slot] + 1;
        const MoisAspectarian mois = ChargerEvenementsMois(debut, fin);
        const auto& evenements = mois.evenements;
        std::vector<double> dates;
        for (const auto& e : evenements) dates.push_back(e.date - kJ2000);
        GestionDate::GetDat0(0, 0, debut - kJ2000);
        const QString titre = NomsMoisLongs[static_cast<size_t>(MoisDat - 1)] + u' ' + QString::number(AnneeDat);
        const int cellules = kColonnesAspectarian * kLignesAspectarian;
        const auto grille = EpObjAff::RepartirLignesAspects(dates, cellules, titre);
        // More events than cells: the user is told, and the cells that exist are written.
        if (!grille.tient) Messages::Afficher(grille.message, titre);
        y += 1.5;
        Police(s, kTexte, corps, true);
        Ecrire(s, x0, y, Ressources::Texte(1209));
        y += 3;
        s.Line(static_cast<float>(x0), static_cast<float>(y), 161.0f, static_cast<float>(y));
        y += 0.5;
        const double pas = std::clamp((243.0 - y) / kLignesAspectarian, 1.0, 3.0), taille = TaillePour(s, pas * 0.95);
        std::array<int, kColonnesAspectarian> dernierJour{};
        for (int cellule = 1; cellule <= cellules; ++cellule) {
            const int k = grille.grille[static_cast<size_t>(cellule)];
            if (k <= 0 || k > static_cast<int>(evenements.size())) continue;
            const int colonneGrille = (cellule - 1) / kLignesAspectarian;
            const int ligneGrille = (cellule - 1) % kLignesAspectarian;
            const EvenementAspectarian& e = evenements[static_cast<size_t>(k - 1)];
            GestionDate::GetDat0(0, CalendrierEphemerides, e.date - kJ2000);
            const int jour = static_cast<int>(JourDat);
            int& dernier = dernierJour[static_cast<size_t>(colonneGrille)];
            const QString texte = TexteEvenement(e, dernier != 0 && dernier == jour);
            if (texte.isEmpty()) continue;
            dernier = jour;
            EcrireEntree(s, x0 + colonneGrille * 22.5, y + ligneGrille * pas, texte, kArretsEntree, taille);
        }
    }
    Police(s, kTexte, corps, false, true);
    Ecrire(s, x0, 246, Ressources::Texte(5328));
}

void PreparerAspectarian(int annee)
{
    if (ChoixPageEph != 0) return;
    int16_t calendrier = CalendrierEphemerides;
    const double debut = GestionDate::JourJ2000(calendrier, 1, 1, static_cast<float>(annee)) + kJ2000;
    if (debut == DebutAspectarian && !EvenementsAspectarian.empty()) return;
    GenererAspectarian(debut, debut + GestionDate::AnneeTropique);
}

int ImprimerMois(SurfaceImprimante& surface, int annee, int premier, int dernier)
{
    int pages = 0;
    if (ChoixPageEph != 0) {
        // Two tables a sheet: the two months and their gap centred on the sheet, the month titles
        // alternating between the right and the left side from one sheet to the next.
        constexpr double hauteur = 103, ecart = 10;
        const double haut = std::nearbyint((250 - (2 * hauteur + ecart)) / 2);
        bool pageDroite = true;
        for (int mois = premier; mois <= dernier; mois += 2) {
            if (pages > 0) surface.NouvellePage();
            PreparerPageTableau(surface, hauteur);
            const bool deux = mois < dernier;
            DemiPageEph = 0;
            CalculerMoisDe(annee, mois);
            DessinerTableau(surface, haut, pageDroite, !deux, true);
            if (deux) {
                DemiPageEph = 1;
                CalculerMoisDe(annee, mois + 1);
                DessinerTableau(surface, haut + EpObjAff::CadresPage[0].Hauteur + ecart, pageDroite, true, true);
                DemiPageEph = 0;
            }
            pageDroite = !pageDroite;
            ++pages;
        }
        return pages;
    }
    PreparerAspectarian(annee);
    for (int mois = premier; mois <= dernier; ++mois) {
        if (pages > 0) surface.NouvellePage();
        DemiPageEph = 0;
        CalculerMoisDe(annee, mois);
        DessinerPageMois(surface);
        ++pages;
    }
    return pages;
}

}  // namespace EpGenEphUser

namespace EpGenTable {

QString TexteLatitude(double latitude)
{
    const double a = std::fabs(latitude);
    if (a == std::floor(a)) return QString::number(static_cast<int>(a)) + QStringLiteral("°");
    const int degres = static_cast<int>(std::floor(a + 0.00001));
    const int minutes = static_cast<int>(std::floor((a - degres) * 60 + 0.5));
    return QString::number(degres) + QStringLiteral("° ") + QString::number(minutes).rightJustified(2, u'0') + u'\'';
}

QString PreparerTable(const QString& texteLatitude, int16_t systeme, int annee, Table& table)
{
    int16_t calendrier = -1;
    const double jour = GestionDate::JourJ2000(calendrier, 1, 7, static_cast<float>(annee));
    table.obliquite = Nutation::GetObliquiteMoyenne(jour);
    table.systeme = systeme;
    FixerLatitudeMaxTable(systeme, table.obliquite);
    const auto l = ReglagesEph::LireLatitude(texteLatitude, 90);
    if (!l.valide) return Ressources::Texte(1551);
    const QString message = ReglagesEph::MessageLatitude(l.valeur, LatitudeMaxTable, TexteLatitudeMaxTable);
    if (!message.isEmpty()) return message;
    table.latitude = l.valeur;
    return {};
}

int PremierDegreBloc(const Table& table, int page, int bloc)
{
    const int r = 180 / std::max(1, table.nombrePages);
    return (page - 1) * 2 * r + bloc * r;
}

bool DessinerPageTableMaisons(SurfaceDessin& s, const Table& table, int page)
{
    CommencerPage(s);
    const int r = 180 / std::max(1, table.nombrePages);
    // Columns: codes 0-2 cusps 10-12, 3 cusp 1, 4-5 cusps 2-3, 6 the Ascendant, 7 the MC.
    std::vector<int> colonnes;
    switch (table.systeme) {
    case 5: colonnes = {0, 1, 2, 6, 4, 5, 7}; break;
    case 6: case 7: case 13: case 15: case 16: case 17: colonnes = {0, 1, 2, 3, 4, 5, 6, 7}; break;
    case 14: colonnes = {0, 1, 2, 3, 4, 5, 6}; break;
    default: colonnes = {0, 1, 2, 6, 4, 5}; break;
    }
    static const int kEntree[8] = {9, 10, 11, 0, 1, 2, 12, 13};
    static const char* const kHaut[6] = {"10", "11", "12", "1", "2", "3"};
    static const char* const kBas[6] = {"4", "5", "6", "7", "8", "9"};
    const double taille = TaillePour(s, r > 30 ? 1.5 : 4.2);
    const double largeurBloc = 78, xBlocs[2] = {4, 83};
    const double largeurTemps = 16;
    const double largeurColonne = (largeurBloc - largeurTemps) / static_cast<double>(colonnes.size());
    const double e = (r > 30 ? 190.0 : 230.0) / (r + 16);
    bool grise = false;
    const QString nord = Ressources::Texte(3013), sud = Ressources::Texte(2096);
    const QString latitude = TexteLatitude(table.latitude);

    Police(s, kTexte, taille, false, true);
    const QString titre = Ressources::Texte(4727).toUpper() + u' ' + GestionOptions::NomSystemeMaisons(table.systeme, true);
    Ecrire(s, xBlocs[0], 6, titre);
    for (int b = 0; b < 2; ++b) {
        const double xL = xBlocs[b], xC = xL + largeurTemps, xR = xL + largeurBloc;
        double y = 6 + 2.5 * e;
        Police(s, kTexte, taille);
        Centrer(s, xC, xR, y,
                Ressources::Texte(1683).toUpper() + u' ' + latitude + u' ' + (table.latitude >= 0 ? nord : sud) + u'.');
        y += 1.5 * e;
        s.Line(static_cast<float>(xL), static_cast<float>(y), static_cast<float>(xR), static_cast<float>(y));
        y += 0.5 * e;
        const QString temps = Ressources::Texte(1660).toUpper();
        Centrer(s, xL, xC, y, temps.section(u' ', 0, 0));
        for (size_t k = 0; k < colonnes.size(); ++k) {
            const int c = colonnes[k];
            const QString haut = c < 6 ? QString::fromLatin1(kHaut[c]) : GestionOptions::AbreviationPoint(c == 6 ? 20 : 19);
            Centrer(s, xC + k * largeurColonne, xC + (k + 1) * largeurColonne, y, haut);
        }
        y += 1.5 * e;
        Centrer(s, xL, xC, y, temps.section(u' ', 1));
        y += 1.3 * e;
        std::vector<int> signes(colonnes.size(), -1);
        for (int n = 1; n <= r; ++n) {
            const int mc = PremierDegreBloc(table, page, b) + n - 1;
            const double ramc = AscensionDroiteLongitude(mc * kDeg, table.obliquite);
            const auto ligne = CalculerCuspidesTable(table.systeme, table.polaire, table.latitude, ramc, table.obliquite);
            if (ligne.mcSousHorizon) {
                s.Line(static_cast<float>(xC), static_cast<float>(y), static_cast<float>(xR), static_cast<float>(y + e),
                       0xE0E0E0, GenreLigne::BoitePleine);
                grise = true;
            }
            const double heures = ramc / kDeg / 15;
            const int h = static_cast<int>(heures), m = static_cast<int>((heures - h) * 60);
            const int sec = static_cast<int>(std::floor(((heures - h) * 60 - m) * 60 + 0.5)) % 60;
            Police(s, kTexte, taille);
            Centrer(s, xL, xC, y, QStringLiteral("%1h %2m %3s").arg(h, 2).arg(m, 2, 10, QChar(u'0')).arg(sec, 2, 10, QChar(u'0')));
            for (size_t k = 0; k < colonnes.size(); ++k) {
                const int c = colonnes[k];
                double v = ligne.cuspides[static_cast<size_t>(kEntree[c])] / kDeg;
                if (c == 7) v += 180;
                const bool double_ = table.minutes || c >= 6;
                const auto f = EpObjAff::FormaterAngle(true, v, 60);
                const double a = xC + k * largeurColonne, z = a + largeurColonne;
                QString texte = double_ ? f.degres + u'°' + f.minutes : f.degres;
                if (f.signe != signes[k]) {
                    Police(s, kSymboles, taille);
                    Ecrire(s, a, y, QChar(65 + f.signe));
                    Police(s, kTexte, taille);
                    signes[k] = f.signe;
                    if (!double_) texte.clear();
                }
                if (!texte.isEmpty()) Centrer(s, a + 1, z, y, texte);
            }
            y += e;
            if (n % 5 == 0) y += 0.5 * e;
        }
        Police(s, kTexte, taille);
        Centrer(s, xL, xC, y, Ressources::Texte(1469).toUpper());
        for (size_t k = 0; k < colonnes.size(); ++k) {
            const int c = colonnes[k];
            const QString bas = c < 6 ? QString::fromLatin1(kBas[c]) : GestionOptions::AbreviationPoint(c == 6 ? 22 : 21);
            Centrer(s, xC + k * largeurColonne, xC + (k + 1) * largeurColonne, y, bas);
        }
        y += 1.3 * e;
        s.Line(static_cast<float>(xL), static_cast<float>(y), static_cast<float>(xR), static_cast<float>(y));
        y += 0.5 * e;
        QString mot = QStringLiteral("Latitude");
        if (LangueCourante == 3) mot = QStringLiteral("Latitudine");
        else if (LangueCourante == 4) mot = QStringLiteral("Latitud");
        else if (LangueCourante == 5) mot = QStringLiteral("Breite");
        Centrer(s, xC, xR, y, mot.toUpper() + u' ' + latitude + (table.latitude >= 0 ? QStringLiteral(" S.") : QStringLiteral(" N.")));
    }
    Police(s, kTexte, taille);
    const QString note = grise ? Ressources::Texte(table.polaire ? 4735 : 4734) : Ressources::Texte(4706);
    Ecrire(s, xBlocs[0], 240, note);
    Ecrire(s, xBlocs[0], 244, titre + QStringLiteral(",  ") + Ressources::Texte(5328));
    return grise;
}

}  // namespace EpGenTable

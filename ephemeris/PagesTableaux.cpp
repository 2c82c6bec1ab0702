// The table pages of the user ephemeris (contents 1 to 4): one month as a table of one coordinate,
// a line a day, with the month's headings under it. Longitudes (content 1) carry the sidereal time
// and the Sun and the Moon to the second; declinations and latitudes (2, 3) a compass letter;
// heliocentric longitudes (4) put the Earth in the Sun's column.

#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "ephemeris/EtatEphemerides.h"
#include "ephemeris/FormatsPage.h"
#include "ephemeris/OutilsPage.h"
#include "ephemeris/PagesEphemerides.h"
#include "ephemeris/PositionsJour.h"
#include "options/Options.h"
#include "platform/SurfaceDessin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace EpObjAff;

namespace {

constexpr double kJ2000 = 2451545.0;
// Glyphs of the rows 1-17 in the symbol font: Sun to Pluto, true node, true apogee, mean node,
// mean apogee, Ceres, Chiron, Moon at 12h.
constexpr std::array<int, 18> kGlyphesLignes = {0, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 87, 88, 92, 91, 98};
constexpr int kGlypheTerre = 115;
constexpr int kGlypheRetrograde = 117;
constexpr int kGlypheDirect = 116;

std::array<int, kLignesEph> SignePrecedentLigne{};
std::array<bool, kLignesEph> MarquePrecedenteLigne{};
std::array<QString, 11> LettrePrecedenteLigne{};

QString GlypheSigne(int signe) { return QString(QChar(65 + signe)); }

// The rows of the table's columns after the day (and the sidereal time of content 1).
std::vector<int> LignesTableau(int genre)
{
    if (genre == 1) return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 12, 14};
    return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

// The heliocentric page leaves the Moon's column empty unless the options ask for it.
bool ColonneVide(int genre, int ligne) { return genre == 4 && ligne == 2 && OptInt[259] == 0; }

// Where the cells of one line go: the edges of the columns and the text of each stop, drawn left
// aligned at a left stop, centred on a centred one, ending at a right one.
struct Geometrie {
    std::vector<double> bords;   // left edge of every column, then the table's right edge
    double haut = 0, hauteur = 0, hauteurTableau = 0, ligne = 0, bande = 0;
    double corps = 0;            // font size of the cells
    double marge = 1;            // left and right inset of the three stops of a column
};

enum class Alignement { Gauche, Centre, Droite };

void Cellule(SurfaceDessin& s, double x, double y, double hauteurLigne, Alignement a, const QString& t)
{
    if (t.isEmpty()) return;
    const double w = s.TextWidth(t);
    const double yy = y + (hauteurLigne - s.TextHeight(QStringLiteral("X"))) / 2;
    Ecrire(s, a == Alignement::Gauche ? x : a == Alignement::Centre ? x - w / 2 : x - w, yy, t);
}

}  // namespace

namespace EpGenEphUser {

void OublierLignes()
{
    SignePrecedentLigne.fill(-1);
    MarquePrecedenteLigne.fill(false);
    LettrePrecedenteLigne.fill(QString());
}

CelluleLongitude CelluleLongitudeJour(double jour, double fin, int jourDuMois, int ligne, bool dixiemes)
{
    CelluleLongitude c;
    const size_t slot = static_cast<size_t>(DemiPageEph);
    const size_t j = static_cast<size_t>(jourDuMois), l = static_cast<size_t>(ligne);
    const double v = PositionsJour[j][l][slot];
    if (v == kSansPositionEph) return c;
    c.vide = false;
    int signe = 0;
    if (dixiemes) {
        const auto f = EpObjAff::FormaterLongitudeSigne(v);
        signe = f.signe;
        c.degres = f.degres;
        c.minutes = f.minutes;
    } else {
        const auto f = EpObjAff::FormaterAngle(true, v, 60);
        signe = f.signe;
        c.degres = f.degres;
        c.minutes = f.minutes;
    }
    const bool bord = jour == DebutMoisEph[slot] || jour >= fin;
    // The day before the body goes back into the previous sign.
    bool retour = false;
    if (jour < fin && j + 1 < PositionsJour.size()) {
        const double suivant = PositionsJour[j + 1][l][slot];
        if (suivant != kSansPositionEph) retour = EpObjAff::FormaterAngle(true, suivant, 60).signe == (signe + 11) % 12;
    }
    if (bord || signe != SignePrecedentLigne[l] || retour) c.signe = GlypheSigne(signe);
    SignePrecedentLigne[l] = signe;
    const bool marque = MarquesJour[j][l][slot];
    if (marque != MarquePrecedenteLigne[l] || (bord && marque))
        c.mouvement = QChar(marque ? kGlypheRetrograde : kGlypheDirect);
    MarquePrecedenteLigne[l] = marque;
    return c;
}

void DessinerTableau(SurfaceDessin& s, double haut, double hauteur, bool pageDroite, bool notice)
{
    const int genre = ChoixPageEph;
    const size_t slot = static_cast<size_t>(DemiPageEph);
    OublierLignes();

    // Columns: the day (7), for the longitudes the sidereal time (10) and the Sun and the Moon to
    // the second (12 each), then 9 units a body.
    Geometrie g;
    std::vector<double> largeurs;
    if (genre == 1) {
        largeurs = {7, 10, 12, 12};
        largeurs.insert(largeurs.end(), 12, 9.0);
        g.marge = 0.8;
    } else {
        largeurs = {7};
        largeurs.insert(largeurs.end(), 10, 9.0);
        g.marge = 1.1;
    }
    const double x0 = std::nearbyint((165 - (genre == 1 ? 10744.0 : 8000.0) / 72) / 2);
    g.bords.push_back(x0);
    for (double w : largeurs) g.bords.push_back(g.bords.back() + w);
    const double gauche = g.bords.front(), droite = g.bords.back();
    g.haut = haut;
    g.hauteur = hauteur;
    g.hauteurTableau = 0.962 * hauteur;
    g.ligne = g.hauteurTableau / 35.9;
    g.bande = 1.2 * g.ligne;
    g.corps = TaillePour(s, g.ligne) * 6 / 7;
    // Two digits must also fit in a third of a body's column, whatever the text font turns out to be.
    Police(s, kPoliceTexte, g.corps);
    if (const double deuxChiffres = s.TextWidth(QStringLiteral("00")); deuxChiffres > 2.6) g.corps *= 2.6 / deuxChiffres;
    auto taille = [&](double n) { return g.corps * n / 6; };
    auto bord = [&](int c) { return g.bords[static_cast<size_t>(c)]; };
    auto milieu = [&](int c) { return (bord(c) + bord(c + 1)) / 2; };

    // Frames: the outline, the daily table and its header, the column rules, the notes frame.
    Plume(s, 2.5);
    s.Line(static_cast<float>(gauche), static_cast<float>(haut), static_cast<float>(droite),
           static_cast<float>(haut + hauteur), std::nullopt, GenreLigne::Boite);
    Plume(s, 1.5);
    const double basTableau = haut + g.hauteurTableau;
    s.Line(static_cast<float>(gauche), static_cast<float>(basTableau), static_cast<float>(droite),
           static_cast<float>(basTableau));
    s.Line(static_cast<float>(gauche), static_cast<float>(haut + 2 * g.bande), static_cast<float>(droite),
           static_cast<float>(haut + 2 * g.bande));
    for (size_t c = 1; c + 1 < g.bords.size(); ++c)
        s.Line(static_cast<float>(g.bords[c]), static_cast<float>(haut), static_cast<float>(g.bords[c]),
               static_cast<float>(basTableau));

    // Title block: the month and the year on one side above the table, the content on the other.
    GestionDate::GetDat0(0, CalendrierEphemerides, DebutMoisEph[slot] - kJ2000);
    const int premierJourSemaine = static_cast<int>(JourSemDat);
    const QString titre = NomsMoisLongs[static_cast<size_t>(MoisDat - 1)].toUpper() + u' ' +
                          QString::number(static_cast<int>(AnneeDat));
    Police(s, QStringLiteral("Arial"), TaillePour(s, 5.0), true);
    const double yTitre = haut - s.TextHeight(titre);
    if (pageDroite) EcrireADroite(s, droite, yTitre, titre);
    else Ecrire(s, gauche, yTitre, titre);
    static const int kTitresGenres[5] = {0, 4942, 4943, 4944, 5229};
    const QString genreTitre = Ressources::Texte(kTitresGenres[std::clamp(genre, 1, 4)]);
    Police(s, QStringLiteral("Arial"), TaillePour(s, 3.6), true);
    const double yGenre = haut - s.TextHeight(genreTitre);
    if (pageDroite) Ecrire(s, gauche, yGenre, genreTitre);
    else EcrireADroite(s, droite, yGenre, genreTitre);

    // Header: the day, the sidereal time, the glyph of each column's body.
    Police(s, kPoliceTexte, taille(8));
    Cellule(s, bord(0) + 1, haut, g.bande, Alignement::Gauche,
            LangueCourante == 3 ? QStringLiteral("Gior.") : Ressources::Texte(2199));
    const std::vector<int> lignes = LignesTableau(genre);
    const int premiereColonne = genre == 1 ? 2 : 1;
    if (genre == 1) Cellule(s, milieu(1), haut, 2 * g.bande, Alignement::Centre, Ressources::Texte(5231));
    for (size_t k = 0; k < lignes.size(); ++k) {
        const int r = lignes[k];
        const int c = premiereColonne + static_cast<int>(k);
        if (ColonneVide(genre, r)) continue;
        Police(s, kPoliceSymboles, taille(9.5));
        const int glyphe = genre == 4 && r == 1 ? kGlypheTerre : kGlyphesLignes[static_cast<size_t>(r)];
        if (r < 11) {
            Cellule(s, milieu(c), haut, g.bande, Alignement::Centre, QString(QChar(glyphe)));
            continue;
        }
        const QString glyphe_ = QString(QChar(glyphe));
        Cellule(s, bord(c) + 1, haut, g.bande, Alignement::Gauche, glyphe_);
        const double apres = bord(c) + 1 + s.TextWidth(glyphe_);
        Police(s, kPoliceTexte, taille(4.5));
        Cellule(s, apres, haut + 0.5, g.bande, Alignement::Gauche,
                u' ' + Ressources::Texte(r == 11 || r == 12 ? 5233 : 5232));
    }

    // Units line.
    const double yUnites = haut + g.bande + g.ligne / 6 - (g.ligne - g.bande) / 2;
    if (CodeDemarrage == 105) Police(s, QStringLiteral("Arial"), taille(6));
    else Police(s, kPoliceTexte, taille(6));
    auto unitesColonne = [&](int c) {
        Police(s, kPoliceTexte, taille(10));
        Cellule(s, bord(c) + g.marge, yUnites, g.ligne, Alignement::Gauche, QStringLiteral(" °"));
        Cellule(s, bord(c + 1) - g.marge, yUnites, g.ligne, Alignement::Droite, QStringLiteral("’"));
    };
    if (genre == 1) {
        Cellule(s, bord(1) + 1, yUnites, g.ligne, Alignement::Gauche, Ressources::Texte(3024));
        Cellule(s, milieu(1), yUnites, g.ligne, Alignement::Centre, Ressources::Texte(3025));
        Cellule(s, bord(2) - 1, yUnites, g.ligne, Alignement::Droite, Ressources::Texte(3026));
        Police(s, kPoliceTexte, taille(10));
        for (int c : {2, 3}) {
            Cellule(s, bord(c) + 0.8, yUnites, g.ligne, Alignement::Gauche, QStringLiteral(" °"));
            Cellule(s, bord(c) + 6, yUnites, g.ligne, Alignement::Gauche, QStringLiteral(" ’"));
            Cellule(s, bord(c + 1) - 0.8, yUnites, g.ligne, Alignement::Droite, QStringLiteral("”"));
        }
        for (size_t k = 2; k < lignes.size(); ++k) unitesColonne(premiereColonne + static_cast<int>(k));
    } else {
        for (size_t k = 0; k < lignes.size(); ++k)
            if (!ColonneVide(genre, lignes[k])) unitesColonne(premiereColonne + static_cast<int>(k));
    }

    // One line a day, a half-line gap after every Sunday.
    const QString nord = Ressources::Texte(3013), sud = Ressources::Texte(2096);
    double y = haut + 2 * g.bande + g.ligne / 6;
    const double debut = DebutMoisEph[slot], fin = FinMoisEph[slot];
    int w = premierJourSemaine;
    for (double d = debut; d <= fin; d += 1) {
        const int j = static_cast<int>(d - debut) + 1;
        const size_t jj = static_cast<size_t>(j);
        Police(s, kPoliceTexte, taille(6));
        Cellule(s, bord(0) + 1, y, g.ligne, Alignement::Gauche, AbreviationJourSemaine(LangueCourante, w + 1));
        Cellule(s, bord(1) - 1, y, g.ligne, Alignement::Droite, QString::number(j));
        const bool extremite = d == debut || d == fin;
        if (genre == 1) {
            const auto t = FormaterAngle(false, PositionsJour[jj][0][slot], 3600);
            Cellule(s, bord(1) + 1, y, g.ligne, Alignement::Gauche, t.degres);
            Cellule(s, milieu(1), y, g.ligne, Alignement::Centre, t.minutes);
            Cellule(s, bord(2) - 1, y, g.ligne, Alignement::Droite, t.troisieme);
            for (int r : {1, 2}) {
                const double v = PositionsJour[jj][static_cast<size_t>(r)][slot];
                if (v == kSansPositionEph) continue;
                const auto f = FormaterAngle(true, v, 3600);
                QString signe;
                if (extremite || f.signe != SignePrecedentLigne[static_cast<size_t>(r)]) signe = GlypheSigne(f.signe);
                SignePrecedentLigne[static_cast<size_t>(r)] = f.signe;
                const int c = r + 1;
                Cellule(s, bord(c) + 0.8, y, g.ligne, Alignement::Gauche, f.degres);
                Police(s, kPoliceSymboles, taille(6));
                Cellule(s, bord(c) + 4.6, y, g.ligne, Alignement::Centre, signe);
                Police(s, kPoliceTexte, taille(6));
                Cellule(s, bord(c) + 6, y, g.ligne, Alignement::Gauche, f.minutes);
                Cellule(s, bord(c + 1) - 0.8, y, g.ligne, Alignement::Droite, f.troisieme);
            }
        }
        for (size_t k = genre == 1 ? 2 : 0; k < lignes.size(); ++k) {
            const int r = lignes[k];
            const int c = premiereColonne + static_cast<int>(k);
            if (ColonneVide(genre, r)) continue;
            QString degres, milieuTexte, minutes;
            bool symboles = false;
            if (genre == 1 || genre == 4) {
                const auto cel = CelluleLongitudeJour(d, fin, j, r, false);
                if (cel.vide) continue;
                degres = cel.degres;
                milieuTexte = cel.Glyphes();
                minutes = cel.minutes;
                symboles = true;
            } else {
                // A row without a position that day has no declination either.
                if (PositionsJour[jj][static_cast<size_t>(r)][slot] == kSansPositionEph) continue;
                if (genre == 3 && r == 1) continue;
                const double v = DeclinaisonsJour[jj][static_cast<size_t>(r)][slot];
                const auto f = FormaterDegresMinutes(v);
                const QString lettre = v >= 0 ? nord : sud;
                QString& precedente = LettrePrecedenteLigne[static_cast<size_t>(r)];
                if (extremite || lettre != precedente) milieuTexte = lettre;
                precedente = lettre;
                degres = f.degres;
                minutes = f.minutes;
            }
            Police(s, kPoliceTexte, taille(6));
            Cellule(s, bord(c) + g.marge, y, g.ligne, Alignement::Gauche, degres);
            Police(s, symboles ? kPoliceSymboles : kPoliceTexte, taille(6));
            Cellule(s, milieu(c), y, g.ligne, Alignement::Centre, milieuTexte);
            Police(s, kPoliceTexte, taille(6));
            Cellule(s, bord(c + 1) - g.marge, y, g.ligne, Alignement::Droite, minutes);
        }
        y += g.ligne;
        if (w == 0) y += 0.3 * g.ligne;
        w = (w + 1) % 7;
    }

    // The notes frame: the month's headings after the first on one line.
    Police(s, kPoliceTexte, taille(6));
    QString notes;
    for (int k = 1; k < 14; ++k) {
        const QString& ligne = EntetesPage[slot][static_cast<size_t>(k)];
        if (ligne.isEmpty()) continue;
        notes += (k == 1 ? QString() : k == 2 ? QStringLiteral(" :   ") : QStringLiteral(",    ")) + ligne;
    }
    const double hauteurNotes = hauteur - g.hauteurTableau;
    Ecrire(s, gauche + 1, basTableau + (hauteurNotes - s.TextHeight(QStringLiteral("X"))) / 2, notes);

    if (notice) {
        Police(s, kPoliceTexte, taille(8), false, true);
        const QString texte = Ressources::Texte(5328);
        Centrer(s, gauche, droite, haut + hauteur + 2, texte);
        Police(s, kPoliceTexte, taille(8));
    }
}

void DessinerPage(SurfaceDessin& s, bool papier)
{
    if (ChoixPageEph == 0) {
        DessinerPageMois(s);
        return;
    }
    CommencerPage(s);
    // On the screen the table takes four fifths of the page; on paper a table alone stands two
    // thirds of the way down the free height.
    if (papier) DessinerTableau(s, std::nearbyint((250 - 103) * 2.0 / 3), 103, true, true);
    else DessinerTableau(s, 15, 200, true, true);
}

}  // namespace EpGenEphUser

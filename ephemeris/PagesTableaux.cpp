// The table pages of the user ephemeris (contents 1 to 4): one month as a table of one coordinate,
// a line a day, with the month's headings under it. Longitudes (content 1) carry the sidereal time
// and the Sun and the Moon to the second; declinations and latitudes (2, 3) a compass letter;
// heliocentric longitudes (4) put the Earth in the Sun's column.

#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "ephemeris/CadresPage.h"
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

constexpr double kJourJ2000 = 2451545.0;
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

void EcrireLongitudeJour(SurfaceDessin& s, double jour, double fin, int jourDuMois, int ligne, bool dixiemes)
{
    const CelluleLongitude c = CelluleLongitudeJour(jour, fin, jourDuMois, ligne, dixiemes);
    if (c.vide) {
        EcrireCellule(s, QString(), 3);
        return;
    }
    const double taille = s.Font().Size;
    EcrireCellule(s, c.degres);
    Police(s, kPoliceSymboles, taille);
    EcrireCellule(s, c.Glyphes());
    Police(s, kPoliceTexte, taille);
    EcrireCellule(s, c.minutes);
}

void EcrireSecondes(SurfaceDessin& s, double v, int ligne, bool extremite)
{
    const auto f = FormaterAngle(true, v, 3600);
    const size_t l = static_cast<size_t>(ligne);
    const QString signe = extremite || f.signe != SignePrecedentLigne[l] ? GlypheSigne(f.signe) : QString();
    SignePrecedentLigne[l] = f.signe;
    const double taille = s.Font().Size;
    EcrireCellule(s, f.degres);
    Police(s, kPoliceSymboles, taille);
    EcrireCellule(s, signe);
    Police(s, kPoliceTexte, taille);
    EcrireCellule(s, f.minutes);
    EcrireCellule(s, f.troisieme);
}

void EcrireDeclinaison(SurfaceDessin& s, double v, int ligne, bool extremite)
{
    const auto f = FormaterDegresMinutes(v);
    const QString lettre = v >= 0 ? LettresUnites.Nord : LettresUnites.Sud;
    QString& precedente = LettrePrecedenteLigne[static_cast<size_t>(ligne)];
    const QString ecrite = extremite || lettre != precedente ? lettre : QString();
    precedente = lettre;
    EcrireCellule(s, f.degres);
    EcrireCellule(s, ecrite);
    EcrireCellule(s, f.minutes);
}

void PourChaqueJour(SurfaceDessin& s, int premierJourSemaine,
                    const std::function<void(double jour, int jourDuMois, bool extremite)>& ligne)
{
    const size_t slot = static_cast<size_t>(DemiPageEph);
    const double debut = DebutMoisEph[slot], fin = FinMoisEph[slot];
    int w = premierJourSemaine;
    for (double d = debut; d <= fin; d += 1) {
        const int j = EcrireJourSemaine(s, 1, d, w);
        ligne(d, j, d == debut || d == fin);
        FinirLigneJour(s, w);
    }
}

void PreparerPageTableau(SurfaceDessin& s, double hauteur)
{
    CommencerPage(s);
    EffacerCadres();
    TypePageEph = 2;
    UnitePageX = UnitePageY = 1;
    HauteurUtilePage = hauteur;
    // Size 6 fills six sevenths of a day's line; two digits must also fit in a third of a body's
    // column, whatever the text font turns out to be.
    double corps = TaillePour(s, 0.962 * hauteur / 35.9) * 6 / 7;
    Police(s, kPoliceTexte, corps);
    if (const double deuxChiffres = s.TextWidth(QStringLiteral("00")); deuxChiffres > 2.6) corps *= 2.6 / deuxChiffres;
    EchellePolice = corps / 6;
}

void DessinerTableau(SurfaceDessin& s, double haut, bool pageDroite, bool notice, bool impression)
{
    const int genre = ChoixPageEph;
    const size_t slot = static_cast<size_t>(DemiPageEph);
    auto taille = [](double n) { return EchellePolice * n; };
    const bool moonVide = genre == 4 && OptInt[259] == 0;
    OublierLignes();
    DisposerPageTableau(s, haut, impression);
    const CadrePage& page = CadresPage[0];

    // Title block: the month and the year on one side above the table, the content on the other.
    GestionDate::GetDat0(0, CalendrierEphemerides, DebutMoisEph[slot] - kJourJ2000);
    const int premierJourSemaine = static_cast<int>(JourSemDat);
    CadreCourant = 0;
    const QString titre = NomsMoisLongs[static_cast<size_t>(MoisDat - 1)].toUpper() + u' ' +
                          QString::number(static_cast<int>(AnneeDat));
    // The month in 18 points on paper, the content in 10.
    Police(s, QStringLiteral("Arial"), TaillePoints(s, 18), true);
    const double yTitre = page.Haut - s.TextHeight(titre);
    if (pageDroite) EcrireADroite(s, page.Gauche + page.Largeur, yTitre, titre);
    else Ecrire(s, page.Gauche, yTitre, titre);
    static const int kTitresGenres[5] = {0, 4942, 4943, 4944, 5229};
    const QString genreTitre = Ressources::Texte(kTitresGenres[std::clamp(genre, 1, 4)]);
    Police(s, QStringLiteral("Arial"), TaillePoints(s, 10), true);
    const double yGenre = page.Haut - s.TextHeight(genreTitre);
    if (pageDroite) Ecrire(s, page.Gauche, yGenre, genreTitre);
    else EcrireADroite(s, page.Gauche + page.Largeur, yGenre, genreTitre);
    s.Font().Bold = false;
    EcrireCellule(s, QString(), 0, true);
    EcrireCellule(s, QStringLiteral("#1"));

    // Header: the day, the sidereal time, the glyph of each column's body.
    Police(s, kPoliceTexte, taille(8));
    s.SetCurrentY(static_cast<float>(YBandeTitre(s, 1)));
    EcrireTexteColonnes(s, LangueCourante == 3 ? QStringLiteral("Gior.") : Ressources::Texte(2199), 0, 0, 0);
    const std::vector<int> lignes = LignesTableau(genre);
    if (genre == 1) {
        s.SetCurrentY(static_cast<float>(YDeuxBandes(s, 1)));
        EcrireTexteColonnes(s, Ressources::Texte(5231), 1, 2, 2);
        CompteurColonnes = 2;
    } else {
        CompteurColonnes = 1;
    }
    Police(s, kPoliceSymboles, taille(9.5));
    VerifierPoliceSymboles();
    for (size_t k = 0; k < lignes.size(); ++k) {
        const int r = lignes[k];
        if (!(moonVide && r == 2)) {
            Police(s, kPoliceSymboles, taille(9.5));
            s.SetCurrentY(static_cast<float>(YBandeTitre(s, 1)));
            const QString glyphe(QChar(genre == 4 && r == 1 ? kGlypheTerre : kGlyphesLignes[static_cast<size_t>(r)]));
            if (k < 10) {
                EcrireTexteColonnes(s, glyphe, CompteurColonnes, CompteurColonnes + 1, 2);
            } else {
                const int c = CompteurColonnes;
                s.SetCurrentX(static_cast<float>(BordsColonnes(1, c) + CadresPage[1].Gauche + UnitePageX));
                s.Print(glyphe);
                // The caption after the glyph, smaller when the text font is too wide for the column.
                const QString legende = u' ' + Ressources::Texte(r == 11 || r == 12 ? 5233 : 5232);
                Police(s, kPoliceTexte, taille(6));
                const double place = BordsColonnes(1, c + 1) + CadresPage[1].Gauche - s.CurrentX();
                if (const double w = s.TextWidth(legende); w > place && place > 0)
                    s.Font().Size = static_cast<float>(taille(6) * place / w);
                s.SetCurrentY(static_cast<float>(YBandeTitre(s, 1) + 0.5 * UnitePageY));
                s.Print(legende);
            }
        }
        ++CompteurColonnes;
    }

    // Units line.
    AllerSousEntete(s);
    s.SetCurrentY(static_cast<float>(s.CurrentY() + UnitePageY / 6));
    ColonneCourante = 1;
    const QString policeUnites = CodeDemarrage == 105 ? QStringLiteral("Arial") : kPoliceTexte;
    if (genre == 1) {
        Police(s, policeUnites, taille(6));
        for (int u : {3024, 3025, 3026}) EcrireCellule(s, Ressources::Texte(u));
        Police(s, policeUnites, taille(10));
        EcrireUnites(s, true);
        EcrireUnites(s, true);
    } else {
        CompteurColonnes = 1;
        Police(s, policeUnites, taille(10));
    }
    for (size_t k = genre == 1 ? 2 : 0; k < lignes.size(); ++k) {
        if (moonVide && lignes[k] == 2) {
            EcrireCellule(s, QString(), 3);
            continue;
        }
        s.Font().Name = kPoliceTexte;
        EcrireUnites(s, false);
    }
    FinirLigneUnites(s, taille(8), taille(6));
    s.Font().Name = kPoliceTexte;

    // One line a day, a half-line gap after every Sunday.
    const double fin = FinMoisEph[slot];
    PourChaqueJour(s, premierJourSemaine, [&](double d, int j, bool extremite) {
        const size_t jj = static_cast<size_t>(j);
        if (genre == 1) {
            const auto t = FormaterAngle(false, PositionsJour[jj][0][slot], 3600);
            EcrireCellule(s, t.degres);
            EcrireCellule(s, t.minutes);
            EcrireCellule(s, t.troisieme);
            for (int r : {1, 2}) {
                const double v = PositionsJour[jj][static_cast<size_t>(r)][slot];
                if (v == kSansPositionEph) EcrireCellule(s, QString(), 4);
                else EcrireSecondes(s, v, r, extremite);
            }
        }
        for (size_t k = genre == 1 ? 2 : 0; k < lignes.size(); ++k) {
            const int r = lignes[k];
            if (moonVide && r == 2) {
                EcrireCellule(s, QString(), 3);
            } else if (genre == 1 || genre == 4) {
                EcrireLongitudeJour(s, d, fin, j, r, false);
            } else if (PositionsJour[jj][static_cast<size_t>(r)][slot] == kSansPositionEph || (genre == 3 && r == 1)) {
                // The latitude page leaves the Sun empty; a row without a position has no
                // declination either.
                EcrireCellule(s, QString(), 3);
            } else {
                EcrireDeclinaison(s, DeclinaisonsJour[jj][static_cast<size_t>(r)][slot], r, extremite);
            }
        }
    });

    // The notes frame: the month's headings after the first on one line.
    EcrireCellule(s, QStringLiteral("#01"));
    EcrireCellule(s, QStringLiteral("#4"));
    Police(s, kPoliceTexte, taille(6));
    const CadrePage& notes = CadresPage[4];
    for (int k = 1; k < 14; ++k) {
        const QString& ligne = EntetesPage[slot][static_cast<size_t>(k)];
        if (ligne.isEmpty()) continue;
        s.SetCurrentY(static_cast<float>(notes.Haut + 0.25 * notes.Hauteur));
        s.Print((k == 1 ? QString() : k == 2 ? QStringLiteral(" :   ") : QStringLiteral(",    ")) + ligne);
    }

    if (notice) EcrireNotice(s, taille(8));
}

void DessinerPage(SurfaceDessin& s, bool papier)
{
    if (ChoixPageEph == 0) {
        DessinerPageMois(s, papier);
        return;
    }
    // On the screen the table takes four fifths of the page; on paper a table alone stands two
    // thirds of the way down the free height.
    PreparerPageTableau(s, papier ? 103 : 200);
    if (papier) DessinerTableau(s, std::nearbyint((250 - 103) * 2.0 / 3), true, true, true);
    else DessinerTableau(s, 15, true, true, false);
}

}  // namespace EpGenEphUser

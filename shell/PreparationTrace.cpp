// What a chart command shows before its rings are drawn: the house systems and drawing type of
// the command, whether a command shows a chart, and the drawing flags of each ring.

#include "shell/Dispatch.h"
#include "core/Vb.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/SphereLocale.h"
#include "charts/Saisie.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Mapi.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "drawing/EtatDessin.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/Predicats.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "shell/ClassesCommandes.h"
#include "shell/EtatDispatch.h"
#include "shell/NiveauxCarte.h"

#include <algorithm>
#include <initializer_list>

namespace {

using Vb::Parmi;

int16_t Opt(int i) { return OptInt[size_t(i)]; }

bool SansHeure(int16_t slot) { return SansHeureSlot[size_t(std::clamp<int16_t>(slot, 0, 3))] == 1; }

// Any of the MC, Ascendant, IC and Descendant (points 19 to 22) is shown at the level.
bool AnglesAffiches(int16_t niveau)
{
    for (int16_t p = 19; p <= 22; ++p)
        if (FC::PointSelectionne(false, niveau, p, 1)) return true;
    return false;
}

constexpr int16_t kSansMaisons = -6;

}  // namespace

namespace AS {

void ChoisirSystemeMaisons(int16_t systeme)
{
    SystemeMaisonsChoisi = systeme;
    if (SphereLocale::EstMaisonsUraniennes(systeme)) SystemeMaisonsImpose = systeme;
    else if (SphereLocale::EstMaisonsUraniennes(SystemeMaisonsImpose)) SystemeMaisonsImpose = 0;
}

void AppliquerOptionsCommande(int16_t typeAffichage)
{
    SystemeMaisonsDefaut = CentreSlot[0] != 0 ? kSansMaisons : SystemeMaisonsChoisi;
    GestionOptions::ReinitMaisonsCartes();
    GestionOptions::ChoisirTypeAffichage(CommandeCarte, typeAffichage);
}

bool SetCommandeCarte()
{
    const int16_t c = CommandeCourante;
    RechercheDatesActive = false;
    const bool recherche = Parmi(c, {98, 99, 103, 106, 112, 113, 121, 181, 186, 187, 310, 359, 384, 385, 395, 396,
                                     397, 400, 401, 405, 408, 524, 529, 530, 595, 596, 601, 602, 621});
    if (recherche) RechercheDatesActive = true;
    if (recherche
        || Parmi(c, {33, 40, 41, 48, 49, 50, 51, 55, 66, 69, 71, 72, 74, 75, 78, 80, 81, 83, 85, 86, 88, 89, 96, 104,
                     107, 115, 117, 118, 144, 145, 146, 148, 149, 150, 256, 270, 299, 300, 301, 305, 306, 313, 319,
                     327, 333, 334, 335, 336, 339, 352, 374, 376, 383, 390, 391, 393, 399, 403, 404, 406, 407, 409,
                     415, 419, 452, 453, 456, 458, 459, 460, 465, 490, 492, 494, 497, 523, 553, 564, 565, 573, 589,
                     603, 604, 620, 636, 637})) {
        const bool aucune = CommandeCarte == 0 || CommandeCarte == kAucuneCommande;
        CommandeCarte = c;
        // No chart was shown: the entry levels take the fields of the new command, from an empty
        // chart record.
        if (aucune) S0A::GetLegendesNiveaux(true);
        return true;
    }
    if (EstPasTemps(c)) return true;
    if (c == 120) CommandeCarte = 120;
    return false;
}

void PreparerTraceCarte()
{
    const int16_t S = SlotCourant;
    const int16_t C = CommandeCarte;
    const bool exterieur = S == 1 || S == 2;
    // 1. The drawing type of the options, unless the parameters dialog's choice stays in force or
    // a command panel launched the command (its dialog chose the type).
    if (Opt(263) != 1 && !LancementPanneau) GestionOptions::AppliquerTypeAffichage(false, C);
    // 2. Series and step flags.
    AnneauPointsSansHeure = (C == 104 && exterieur)
                            || (C == 74 && S == 2 && TypeDessinCarte != 9 && SystemeMaisonsSlot[2] == kSansMaisons);
    AnneauValeursSpeciales = Parmi(C, {149, 150, 69}) && exterieur;
    AnneauCommande33 = C == 33 && exterieur;
    const bool horloge = C == 72 && exterieur;
    CartePasAPas = C == 72 || C == 104;
    if (!CartePasAPas) EtatAnimation = 0;
    const bool serie = AnneauPointsSansHeure || AnneauValeursSpeciales || AnneauCommande33;
    // 3. The level of the ring.
    const int16_t L = std::max<int16_t>(int16_t(AnneauCourant - 1), 0);
    const size_t I = size_t(std::clamp<int16_t>((TypeDisposition == 2 || TypeDisposition == 3)
                                                    ? NiveauCourant
                                                    : SaisiesNiveaux[size_t(std::min<int16_t>(L, 3))],
                                                0, 3));
    auto& sans = SansMaisonsNiveau;
    sans[I] = false;
    // 4. A chart without birth hour on the first level.
    if (NiveauCourant == 0 && SansHeure(AS::GetSaiNivFromFeNiv(SaisiesNiveaux[size_t(std::min<int16_t>(L, 3))]))
        && !EstRevolution(CommandesNiveaux[size_t(std::min<int16_t>(L, 3))])
        && !(L == 1 && EstRevolution(CommandesNiveaux[2])))
        sans[I] = true;
    // 5. Picture levels.
    if (NiveauCourant == 2) sans[2] = SansHeure(1);
    if (NiveauCourant == 1 && TypeDisposition == 3 && (sans[0] || sans[2])) sans[1] = SansHeure(0) || SansHeure(1);
    // 6. Heliocentric and geocentric-75 centres.
    const int16_t centre = CentreSlot[size_t(AS::GetFeNivFromSaiNiv(std::min<int16_t>(L, 3)))];
    if (centre == 1 || centre == 2) sans[I] = true;
    // 7. Series rings, and the angelic periods.
    if ((serie && exterieur) || C == 305) sans[I] = true;
    // 8. Directed charts without houses.
    if (Opt(27) == 0 && (C == 89 || C == 41) && exterieur)
        sans[size_t(std::clamp<int16_t>(NiveauCourant, 0, 3))] = true;
    // 9, 10. Gauquelin sectors; no houses in a single ring.
    if (C == 148 && S == 2) sans[I] = true;
    if (SystemeMaisonsSlot[size_t(S)] == kSansMaisons && NombreAnneaux == 1) sans[I] = true;
    // 11. No angle shown.
    if (!sans[I]) {
        const int16_t niveau = (C == 72 && NombreAnneaux == 2) ? int16_t(0) : int16_t(I);
        if (!AnglesAffiches(niveau)) sans[I] = true;
    }
    // 12. The slot's house system.
    if (sans[I]) SystemeMaisonsSlot[size_t(S)] = kSansMaisons;
    int16_t& T = TypeDessinCarte;
    int16_t& O = OrientationRoue;
    // 13-16.
    if (C == 72 && (T == 7 || T == 9) && NombreAnneaux == 1) T = CodeDemarrage == 262 ? 8 : 10;
    if (GR::EstDessinCarre(T) && SystemeMaisonsSlot[size_t(S)] == 18) T = 9;
    if ((EstThemeNodalSolaire(C) || C == 88 || C == 376) && (T == 7 || T == 15)) T = 8;
    if (FacteurDivisionnel != 0 && FacteurDivisionnel != 1 && CodeDemarrage != 336 && T == 10) T = 0;
    // 17. By command.
    if (Parmi(C, {33, 69, 149, 150})) {
        if (GR::EstDessinCarre(T)) {
            if (GenreImage == 1 && NombreAnneaux == 1) { T = 0; O = 3; }
            else if (GenreImage == 2 && NiveauCourant == 1) { T = 0; O = 1; }
        }
    } else if (C == 148) {
        if (Parmi(T, {1, 2, 17, 20, 21})) T = 4;
        else if (Parmi(T, {6, 11, 18, 19})) T = LangueCourante == 1 ? 5 : 4;
        else if (Parmi(T, {0, 3, 4, 5, 10}) && AnneauCourant <= 1 && !Parmi(O, {1, 2, 8})) O = 1;
    } else if (C == 305) {
        T = 0;
        O = 3;
    } else if (C == 465) {
        if (T == 11) T = 0;
    } else if (C == 564) {
        if (!GR::EstDessinCadran(T)) T = 13;
    } else if (C == 589) {
        T = 11;
    } else if (AnneauCourant <= 1
               && ((sans[size_t(std::clamp<int16_t>(NiveauCourant, 0, 3))] && !(C == 104 && NombreAnneaux == 2))
                   || (C == 104 && NombreNiveauxFenetre >= 2 && NombreAnneaux == 1 && S == 0))) {
        if (Parmi(T, {0, 6, 8, 9, 11, 18, 19})) {
            T = 0;
            if (CodeDemarrage != 71) O = 3;
        } else if (Parmi(T, {4, 5, 7, 15})) {
            T = 5;
        } else if (T == 10) {
            O = 3;
        }
    }
    // 18, 19.
    if (SystemeMaisonsSlot[size_t(S)] == 18 && (GR::EstDessinCercleZodiacal(T) || GR::EstDessinCarre(T))) T = 0;
    if ((GR::EstDessinCarre(T) && CouronneZodiaque > 0) || (T == 11 && NombreAnneaux > 1))
        T = (CodeDemarrage == 262 || T == 6) ? 8 : 10;
    if (C == 144 && !GR::EstDessinIndien(T)) T = 11;
    if (T == 11 && LongitudePoint[size_t(S)][20] == kSansValeur) T = 18;
    if (Opt(100) == 1 && C == 523) T = 15;
    if (AxesNiveaux[size_t(std::clamp<int16_t>(NiveauCourant, 0, 2))] == 119 && C != 589) T = 15;
    if (EstComposite(CommandesNiveaux[size_t(S)]) && (T == 7 || T == 15) && NombreAnneaux == 1) {
        T = 0;
        O = 1;
    }
    // 20. Orientation without houses.
    if (AnneauCourant <= 1 && Parmi(O, {1, 2, 8})) {
        int16_t K = 0;
        if (GenreImage == 2 || GenreImage == 3) K = NiveauCourant == 1 ? 2 : NiveauCourant == 2 ? 1 : 0;
        if (SansHeure(AS::GetSaiNivFromFeNiv(SaisiesNiveaux[size_t(K)])) && !EstRevolution(CommandesNiveaux[size_t(K)]))
            O = 3;
    }
    const int16_t typeAvantCentre = T;
    StyleCercleZodiacal = (AnneauCourant == 1 && GR::EstDessinCercleZodiacal(T)) ? 1 : 0;
    StyleCarre = GR::EstDessinCarre(T) && ((AnneauCourant == 1) != PremierAnneauInverse);
    // 21. Heliocentric charts.
    if (std::any_of(CentreSlot.begin(), CentreSlot.end(), [](int16_t c) { return c == 1; })) {
        if (GR::EstDessinCercleZodiacal(T) || GR::EstDessinCarre(T)) T = CodeDemarrage == 262 ? 8 : 10;
        if (Parmi(O, {0, 1, 2, 8}) && !(TypeDisposition == 1 && CommandeFenetre == 107)) O = 3;
        InitAxesNiveaux();
    }
    // 22. Mundane ring.
    AnneauMondain =
        (C == 148 || GR::EstDessinCercleZodiacal(typeAvantCentre)) && AnneauCourant > 1 && !horloge && !serie;
    if (T == 15) AnneauMondain = true;
    // 23. Series rings: the displayed positions of the series. Around a zodiacal circle they stand
    // at their mundane positions in the natal chart's sky (slot 0's sidereal time and latitude).
    if (AnneauValeursSpeciales || AnneauCommande33) {
        NombreAnneaux = 2;
        AnneauCourant = 2;
        const bool mondain = GR::EstDessinCercleZodiacal(typeAvantCentre);
        if (mondain) {
            AnneauMondain = true;
            TempsSideralCourant = TempsSideralSlot[0];
            LatitudeCourante = SphereLocale::GetLatitudeRadians(0);
        }
        for (int16_t p = AnneauValeursSpeciales ? 2 : 0; p <= 14; ++p) {
            const size_t s = size_t(S), q = size_t(p);
            if (!mondain) {
                PositionsAffichees[s][q] = float(LongitudePoint[s][q]);
                continue;
            }
            // The equatorial place of the point comes from its tropical longitude: the sidereal
            // one would put it off by the zodiac's offset.
            double declinaison = 0, ascension = 0;
            AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, LatitudePoint[s][q], LongitudeTropicalePoint[s][q],
                                                               declinaison, ascension);
            const float m = float(SphereLocale::CalculerPositionMondaine(Opt(4), ascension, declinaison));
            PositionMondainePoint[s][q] = m;
            PositionsAffichees[s][q] = m;
        }
    }
    // 24. Fixed houses need a house system: the message says where to choose one.
    if (Opt(1) == 9 && (StyleCercleZodiacal != 0 || StyleCarre))
        Messages::Afficher(MESSAGE::TexteMenuCommande(8, 1957) + u' ' + Ressources::Texte(2999));
}

}  // namespace AS

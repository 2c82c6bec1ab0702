/*
 * Moves dates, times and places between the chart slots and the palette's caption texts, and keeps
 * the time-advance step in line with the chart command. For display, a slot is split into
 * ValeursChamps and then written to LibDat. For an edit, the captions of a whole group are read
 * back, checked, stored in the slot and drawn again in normal form. ChampPalette and ValeursChamps
 * are shared scratch state that the functions pass to each other, so the order of calls matters.
 * The windows learn of changes through the signals of ModelePalette.
 */
#include "palette/GestionRevaru.h"

#include "astro/FichiersEphemerides.h"
#include "astro/ThemesDerives.h"
#include "atlas/EtatSaisie.h"
#include "charts/GestFichiers.h"
#include "charts/OrdreCartes.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/DecoupageDate.h"
#include "options/Options.h"
#include "shell/ClassesCommandes.h"
#include "shell/NiveauxCarte.h"

#include <cmath>

ModelePalette& ModelePalette::Instance()
{
    // Built on the first call and shared by all callers, so connections made at different moments
    // reach the same object and the beep count runs on.
    static ModelePalette modele;
    return modele;
}

namespace GestionRevaru {

namespace {

// Read from the option at each call, so a change of the option acts on the next bound asked for,
// with nothing to refresh.
bool DatesLibres() { return OptInt[260] == 1; }

// The highest field index the layout in use has.
int16_t DernierChamp() { return PaletteOnglets ? 3 * kChampsParLigne - 1 : 2 * kChampsParLigne - 1; }

// Makes no sound itself: it raises the beep count and emits Bip for whatever is connected.
void Biper() { ModelePalette::Instance().AnnoncerBip(); }

// Letters of the compass.
QString LettreEst() { return Ressources::Texte(3012); }
// The hemisphere is decided by comparing LibNSEW with the text these functions return, so a letter
// put there must come from them.
QString LettreOuest() { return Ressources::Texte(2095); }
QString LettreNord() { return Ressources::Texte(3013); }
QString LettreSud() { return Ressources::Texte(2096); }

// Which group a field belongs to: its start and its number of values.
void GroupeDe(int16_t champ, int16_t& debut, int16_t& nombre)
{
    // Field 4 gives start 0 and six values; field 10 gives start 9 and two. Field 8 holds no value
    // but falls into the longitude group, whose two values are fields 6 and 7.
    if (champ <= 5) {
        debut = 0;
        nombre = 6;
    } else if (champ <= 8) {
        debut = 6;
        nombre = 2;
    } else {
        debut = 9;
        nombre = 2;
    }
}

// The field index of the k-th value of a group (the longitude group's values are fields 6, 7).
int16_t ChampDuGroupe(int16_t debut, int16_t k) { return static_cast<int16_t>(debut + k); }

// Whole degrees and minutes of an angle, as the angle formatter rounds it to the minute.
void DegresMinutes(double valeur, int32_t& degres, int32_t& minutes)
{
    // Rounding is done on total minutes before the split, so that the carry reaches the degrees:
    // 12.9999° is 779.994 minutes, rounded to 780, which gives 13° 0' and not 12° 60'. The sign is
    // dropped here; the hemisphere letter carries it.
    const double total = std::round(std::fabs(valeur) * 60.0);
    degres = static_cast<int32_t>(total / 60.0);
    minutes = static_cast<int32_t>(total - degres * 60.0);
}

}  // namespace

int32_t GetMinChampDate(int16_t champ)
{
    // RepartirDateSaisie uses these bounds to filter typed components. Stepping does not consult
    // them, and so 59 minutes plus 1 can carry into the hour. The year's bounds come from CANEW
    // whether dates are free or not.
    switch (champ) {
    case 0: return DatesLibres() ? -9999 : 1;
    case 1: return DatesLibres() ? -9999 : 1;
    case 2: return CANEW::GetAnneeMinPoint(0);
    case 3: case 4: case 5: return DatesLibres() ? -9999 : 0;
    case 6: case 7: case 8: case 9: case 10: return 0;
    default: return 0;
    }
}

int32_t GetMaxChampDate(int16_t champ)
{
    switch (champ) {
    case 0: return DatesLibres() ? 9999 : 31;
    case 1: return DatesLibres() ? 9999 : 12;
    case 2: return CANEW::GetAnneeMaxPoint(0);
    case 3: return DatesLibres() ? 9999 : 23;
    case 4: case 5: return DatesLibres() ? 9999 : 59;
    // Together with 59 minutes this stays below the 180° that AppliquerChampPalette accepts. In
    // the same way 89° 59' of latitude is about 89.983, under its limit of 89.99.
    case 6: return 179;
    case 7: case 8: return 59;
    case 9: return 89;
    case 10: return 59;
    default: return 0;
    }
}

QString NomChamp(int16_t champ)
{
    static const int32_t textes[11] = {2199, 1820, 2202, 2491, 2492, 2493, 2494, 2495, 2496, 2497, 2498};
    // Takes a field within a line (0 to 10), not an index into LibDat; anything else gives an
    // empty name.
    if (champ < 0 || champ > 10) return {};
    return Ressources::Texte(textes[champ]);
}

int32_t ValeurLibelle(const QString& libelle)
{
    const double v = Vb::Val(libelle);
    // The magnitude is tested before the cast because a double outside the int32_t range cannot be
    // converted safely; such a caption counts as 0. Decimals are cut toward zero, so "12.9" gives
    // 12.
    if (!std::isfinite(v) || std::fabs(v) > 2e9) return 0;
    return static_cast<int32_t>(std::trunc(v));
}

// ---- Display ----

void MajPaletteCartes()
{
    // Each call announces the change separately. In the older layout the third call writes no
    // caption and no letter, but it still replaces ValeursChamps and announces.
    AfficherDonneesPalette(0, 0);
    AfficherDonneesPalette(1, 1);
    AfficherDonneesPalette(2, 3);
}

void AfficherDonneesPalette(int16_t ligne, int16_t slot)
{
    if (PaletteEnConstruction) return;
    if (ligne < 0 || ligne > 3 || slot < 0 || slot >= kNombreSlots) return;
    ValeursChamps = {};
    const double jour = JourJulienSlot[size_t(slot)];
    // The result is read from the globals JourDat, MoisDat, AnneeDat and HeureDat, so they must be
    // used before another conversion replaces them.
    GestionDate::GetDat0(-2, CalendrierSlot[size_t(slot)], jour);
    ValeursChamps[0] = static_cast<int16_t>(std::lround(JourDat));
    ValeursChamps[1] = static_cast<int16_t>(std::lround(MoisDat));
    ValeursChamps[2] = static_cast<int16_t>(std::lround(AnneeDat));
    // Day, month and year must already be in ValeursChamps, because this call fills entries 3 to 5
    // and then writes all six captions. The two place calls reuse entries 0 and 1 for degrees and
    // minutes, so they have to follow the date.
    AfficherChampsPalette(ligne, 0, HeureDat);
    AfficherChampsPalette(ligne, 6, std::fabs(LongitudeLieuSlot[size_t(slot)]));
    AfficherChampsPalette(ligne, 9, std::fabs(LatitudeLieuSlot[size_t(slot)]));
    const bool sansLettres = PaletteOnglets ? ligne >= 3 : ligne >= 2;
    if (!sansLettres) {
        // The captions hold the size of the coordinate and the letter holds its sign. Zero counts
        // as east and as north.
        Palette.LibNSEW[size_t(ligne * 2)] = LongitudeLieuSlot[size_t(slot)] >= 0 ? LettreEst() : LettreOuest();
        Palette.LibNSEW[size_t(ligne * 2 + 1)] = LatitudeLieuSlot[size_t(slot)] >= 0 ? LettreNord() : LettreSud();
    }
    ModelePalette::Instance().AnnoncerChamps();
}

void AfficherChampsPalette(int16_t ligne, int16_t debut, double valeur)
{
    // A line the current layout does not have is passed over silently, which lets callers treat
    // all lines alike.
    if (PaletteOnglets ? ligne > 2 : ligne > 1) return;
    if (ligne < 0) return;
    int n = 1;
    if (debut == 0) {
        // The time of day as a clock shows it: to the nearest second.
        double secondes = std::round(valeur * 3600.0);
        // Rounding comes before the wrap: 23.99999 hours is 86399.964 seconds, rounded to 86400,
        // and shows as 0:00:00. The date captions are not advanced here. A negative time is
        // brought into the day, so -1 hour shows as 23:00:00.
        secondes = std::fmod(secondes, 86400.0);
        if (secondes < 0) secondes += 86400.0;
        const int32_t s = static_cast<int32_t>(secondes);
        ValeursChamps[3] = static_cast<int16_t>(s / 3600);
        ValeursChamps[4] = static_cast<int16_t>((s / 60) % 60);
        ValeursChamps[5] = static_cast<int16_t>(s % 60);
        n = 6;
    } else if (debut == 6 || debut == 9) {
        int32_t d = 0, m = 0;
        DegresMinutes(valeur, d, m);
        ValeursChamps[0] = static_cast<int16_t>(d);
        ValeursChamps[1] = static_cast<int16_t>(m);
        n = 2;
    }
    for (int i = 0; i < n; ++i) {
        const int index = ligne * kChampsParLigne + debut + i;
        if (index >= 0 && index < kNombreChamps)
            Palette.LibDat[size_t(index)] = QString::number(ValeursChamps[size_t(i)]);
    }
}

std::array<int, 3> OrdreChampsDate(const QString& ordreDate)
{
    // Expects J, M and A once each. "AMJ" puts the year at 0, the month at 1 and the day at 2, so
    // the result is {2, 1, 0}.
    std::array<int, 3> position{0, 1, 2};
    int champ = 0;
    for (int i = 0; i < 3; ++i) {
        const QChar c = i < ordreDate.size() ? ordreDate.at(i) : QChar();
        if (c == u'J') champ = 0;
        else if (c == u'M') champ = 1;
        else if (c == u'A') champ = 2;
        position[size_t(champ)] = i;
    }
    return position;
}

// ---- Changing fields ----

bool AppliquerChampPalette(bool silencieux, int16_t pas)
{
    if (ChampPalette < 0 || ChampPalette > DernierChamp()) return false;
    ValeursChamps = {};
    const int16_t ligne = static_cast<int16_t>(ChampPalette / kChampsParLigne);
    const int16_t champ = static_cast<int16_t>(ChampPalette % kChampsParLigne);
    const int16_t slot = AS::GetFeNivFromSaiNiv(ligne);
    if (slot < 0 || slot >= kNombreSlots) return false;
    // The step is added without a limit of its own; the carry comes from recombining the group.
    // With 10 h 59 min and a step of 1, the sum is 10 + 60 / 60 = 11.0 hours, which is drawn again
    // as 11:00.
    const int32_t nouvelle = ValeurLibelle(Palette.LibDat[size_t(ChampPalette)]) + pas;

    int16_t debut = 0, nombre = 0;
    GroupeDe(champ, debut, nombre);
    std::array<int32_t, 6> v{};
    bool tousNuls = true;
    const int base = ligne * kChampsParLigne;
    for (int16_t k = 0; k < nombre; ++k) {
        const int16_t f = ChampDuGroupe(debut, k);
        // The other values of the group come from the captions and not from the slot, so texts
        // changed but not yet applied are taken along. Applying one field therefore applies its
        // whole group.
        v[size_t(k)] = f == champ ? nouvelle : ValeurLibelle(Palette.LibDat[size_t(base + f)]);
        if (v[size_t(k)] != 0) tousNuls = false;
    }
    // An empty date is never applied. A place of 0° (the Greenwich meridian, the equator) is.
    if (tousNuls && debut == 0) {
        // Leaves the slot and the captions as they were, with no beep and no announcement; the
        // caller sees only the false result.
        ValeursChamps = {};
        return false;
    }

    bool valide = false;
    if (debut == 0) {
        HeureDat = v[3] + v[4] / 60.0 + v[5] / 3600.0;
        const int32_t annee = v[2];
        // Only the year is checked here. Day and month go into the day number as they are, and the
        // date shown afterwards is the one read back from that number.
        valide = annee >= CANEW::GetAnneeMinPoint(0) && annee <= CANEW::GetAnneeMaxPoint(0);
        if (valide) {
            int16_t& calendrier = CalendrierSlot[size_t(slot)];
            const double j =
                GestionDate::JourJ2000(calendrier, float(v[0]), float(v[1]), float(annee)) + HeureDat / 24.0;
            // The slot is written first and the captions are then rebuilt from the stored number,
            // so that the line shows what the slot holds and not what was typed.
            JourJulienSlot[size_t(slot)] = j;
            GestionDate::GetDat0(0, calendrier, j);
            ValeursChamps[0] = static_cast<int16_t>(std::lround(JourDat));
            ValeursChamps[1] = static_cast<int16_t>(std::lround(MoisDat));
            ValeursChamps[2] = static_cast<int16_t>(std::lround(AnneeDat));
            AfficherChampsPalette(ligne, 0, HeureDat);
        }
    } else {
        double valeur = v[0] + v[1] / 60.0;
        const size_t lettre = size_t(ligne * 2 + (debut == 6 ? 0 : 1));
        // Stepping below zero crosses into the other hemisphere when dates are free in the tabbed
        // layout: 0° 30' with a step of -1 degree gives -1 + 0.5 = -0.5, which becomes 0° 30' with
        // the opposite letter. Otherwise the negative value fails the range test below.
        if (DatesLibres() && PaletteOnglets && valeur < 0) {
            valeur = -valeur;
            QString& l = Palette.LibNSEW[lettre];
            if (debut == 6) l = l == LettreOuest() ? LettreEst() : LettreOuest();
            else l = l == LettreSud() ? LettreNord() : LettreSud();
        }
        if (debut == 6) {
            valide = valeur >= 0 && valeur <= 180;
            if (valide)
                LongitudeLieuSlot[size_t(slot)] = float(Palette.LibNSEW[lettre] == LettreOuest() ? -valeur : valeur);
        } else {
            // For house options 0 and 1 a latitude above 66.5 is refused: 66° 30' passes and 66°
            // 31' does not. Placidus and Koch houses are not defined everywhere beyond the polar
            // circles.
            const bool placidusKoch = OptInt[1] == 0 || OptInt[1] == 1;
            valide = valeur >= 0 && valeur <= 89.99 && !(valeur > 66.5 && placidusKoch);
            if (valide)
                LatitudeLieuSlot[size_t(slot)] = float(Palette.LibNSEW[lettre] == LettreSud() ? -valeur : valeur);
        }
        // Drawn again from the combined value, so minutes stepped to 60 appear as a full degree:
        // 12° 60' becomes 13° 0'.
        if (valide) AfficherChampsPalette(ligne, debut, valeur);
    }
    // After a refusal the slot keeps its former value while the captions keep the refused numbers;
    // RepartirDateSaisie saves them beforehand for this reason.
    if (!valide) Biper();

    // The legal time of the title follows a date changed on a line whose zone is known.
    if (!silencieux) {
        // The silent flag holds back only this follow-up. The beep above sounds either way.
        const int16_t t = TypeDecalageSlot[size_t(slot)];
        if (t == 1 || t == 5 || t == 7) {
            DateChangeePalette = true;
            NiveauxSaisie.NiveauSaisieCourant = ligne;
        }
    }
    ValeursChamps = {};
    ModelePalette::Instance().AnnoncerChamps();
    return valide;
}

bool AppliquerPasCartes(bool silencieux, bool avecDate, bool avecLieu, int16_t premiereLigne, int16_t derniereLigne)
{
    // AppliquerChampPalette works on ChampPalette, so the user's current field is set aside here
    // and given back at the end. A refusal ends the loop without returning, which keeps that
    // restoration on every path.
    const int16_t avant = ChampPalette;
    bool resultat = true;
    for (int16_t ligne = premiereLigne; ligne <= derniereLigne && resultat; ++ligne) {
        if (avecDate && resultat) {
            // Any field of the group would do, since with a step of 0 the whole date and time is
            // applied from its captions. Groups applied before a refusal stay applied.
            ChampPalette = static_cast<int16_t>(ligne * kChampsParLigne);
            resultat = AppliquerChampPalette(silencieux, 0);
        }
        if (ligne == 0 && avecLieu && resultat) {
            ChampPalette = 6;
            resultat = AppliquerChampPalette(silencieux, 0);
            if (resultat) {
                ChampPalette = 9;
                resultat = AppliquerChampPalette(silencieux, 0);
            }
        }
    }
    ChampPalette = avant;
    return resultat;
}

void SelectionnerChampPalette(int16_t index)
{
    if (index < 0 || index >= kNombreChamps) return;
    ChampPalette = index;
    // Clamped because a caption may hold up to 2e9 while the target has 16 bits.
    ValeurChampSelection =
        static_cast<int16_t>(std::clamp(ValeurLibelle(Palette.LibDat[size_t(index)]), -32767, 32767));
    const int16_t champ = static_cast<int16_t>(index % kChampsParLigne);
    // The help command follows the group of the field: date and time, longitude or latitude.
    CommandeAide = champ <= 5 ? 3005 : (champ <= 8 ? 3006 : 3007);
    ModelePalette::Instance().AnnoncerChamps();
}

void CliquerChampPalette(BoutonSouris bouton, bool shift, bool ctrl, const QString& pressePapiers)
{
    if (bouton == BoutonSouris::Gauche && shift) {
        // SaisirTexte refuses text while this is not zero. Nothing in this function brings it back
        // to zero. Shift is tested first, so Shift and Ctrl together add one.
        DelaiSaisieChamp = 2;
        AppliquerChampPalette(true, 1);
    } else if (bouton == BoutonSouris::Gauche && ctrl) {
        DelaiSaisieChamp = 2;
        AppliquerChampPalette(true, -1);
    } else if (bouton == BoutonSouris::Droit && ctrl) {
        OPNEW::DecouperDateHeure(pressePapiers.left(255));
        RepartirDateSaisie();
    }
}

bool PasserChampDate(BoutonSouris bouton, int16_t unite)
{
    // Translates the button order, minute to year, into field numbers: unit 0 is field 4, so index
    // 11 + 4 = 15. That field remains the current one afterwards.
    static const int16_t champs[5] = {4, 3, 0, 1, 2};
    if (unite < 0 || unite > 4) return false;
    ChampPalette = static_cast<int16_t>(kChampsParLigne + champs[unite]);
    const int32_t v = ValeurLibelle(Palette.LibDat[size_t(ChampPalette)]) + (bouton == BoutonSouris::Droit ? -1 : 1);
    // The stepped value goes into the caption first because AppliquerPasCartes applies the
    // captions with a step of 0. A minute of 60 written here is carried into the hour by that
    // call.
    Palette.LibDat[size_t(ChampPalette)] = QString::number(v);
    return AppliquerPasCartes(false, true, false, 1, 1);
}

int16_t CibleComposante(const QString& ordre, int16_t courant, int16_t composante)
{
    // Rows: date order; columns: current day, month, year; pairs: targets of components 1 and 2.
    // Field numbers: 0 day, 1 month, 2 year, 3 hour, 4 minute.
    struct Ligne {
        const char* ordre;
        int16_t cibles[3][2];
    };
    static const Ligne table[] = {
        {"JMA", {{1, 2}, {2, 3}, {3, 4}}},
        {"MJA", {{2, 2}, {0, 2}, {3, 4}}},
        {"JAM", {{2, 1}, {2, 3}, {1, 4}}},
        {"AJM", {{1, 2}, {2, 3}, {0, 1}}},
        {"AMJ", {{1, 2}, {0, 3}, {1, 0}}},
        {"MAJ", {{1, 2}, {2, 0}, {0, 4}}},
    };
    // Component 0 belongs to the field the typing started from. With order "MJA" and the month
    // current, component 1 goes to the day and component 2 to the year, so 3 15 1999 is read as
    // month 3, day 15.
    if (composante == 0) return courant;
    // Past the date fields the order of the date no longer matters and components simply follow
    // one another: from the hour, component 1 is the minute.
    if (courant > 2 || composante > 2 || composante < 0) return static_cast<int16_t>(courant + composante);
    for (const Ligne& l : table)
        if (ordre == QLatin1String(l.ordre)) return l.cibles[courant][composante - 1];
    return static_cast<int16_t>(courant + composante);
}

bool RepartirDateSaisie()
{
    if (ChampPalette < 0 || ChampPalette > DernierChamp()) return false;
    const int16_t ligne = static_cast<int16_t>(ChampPalette / kChampsParLigne);
    const int16_t f = static_cast<int16_t>(ChampPalette % kChampsParLigne);
    const int base = ligne * kChampsParLigne;
    struct Garde {
        int index;
        int32_t valeur;
    };
    std::array<Garde, 12> gardes{};
    int nGardes = 0;
    bool apresHuit = false;
    for (int k = 0; k <= 10 - f; ++k) {
        int kk = k;
        // Field 8 holds no value and must be stepped over without losing a component. Starting at
        // field 0, pass 8 writes component 8 to field 9 and pass 9 writes component 9 to field 10;
        // the next pass leaves the loop.
        if (f + kk == 8) apresHuit = true;
        if (apresHuit) ++kk;
        if (f + kk > 10) break;
        const int composante = apresHuit ? kk - 1 : kk;
        if (composante < 0 || composante > 10) continue;
        const int16_t v = ComposantesSaisie[size_t(composante)];
        int champCible = f + kk;
        // Only components 1 and 2 depend on the date order. The later ones keep their place after
        // the current field.
        if (OrdreDate != QLatin1String("JMA") && f <= 2 && (composante == 1 || composante == 2))
            champCible = CibleComposante(OrdreDate, f, static_cast<int16_t>(composante));
        const int index = base + champCible;
        if (index < 0 || index >= kNombreChamps || champCible == 8) continue;
        // The former value is saved before the caption is overwritten, so that a refused date can
        // be undone below.
        gardes[size_t(nGardes++)] = {index, ValeurLibelle(Palette.LibDat[size_t(index)])};
        // An absent or out-of-range component leaves its caption alone while the others are still
        // used: without free dates a month of 13 keeps the month shown.
        if (v != kComposanteAbsente && v >= GetMinChampDate(static_cast<int16_t>(champCible)) &&
            v <= GetMaxChampDate(static_cast<int16_t>(champCible)))
            Palette.LibDat[size_t(index)] = QString::number(v);
        if (nGardes >= int(gardes.size())) break;
    }
    const bool ok = AppliquerPasCartes(false, true, false, ligne, ligne);
    // With free dates the typed values stay on the line even when refused. Otherwise the saved
    // values that are not negative are put back. The beep here also covers the all-zero date,
    // which AppliquerChampPalette refuses without one.
    if (!DatesLibres() && !ok) {
        for (int i = 0; i < nGardes; ++i)
            if (gardes[size_t(i)].valeur >= 0)
                Palette.LibDat[size_t(gardes[size_t(i)].index)] = QString::number(gardes[size_t(i)].valeur);
        Biper();
    }
    ModelePalette::Instance().AnnoncerChamps();
    return ok;
}

bool SaisirTexte(const QString& texte)
{
    if (DelaiSaisieChamp != 0) return false;
    // Emptied before the split so that a component the new text does not supply counts as absent
    // and is not taken from an earlier entry.
    ComposantesSaisie.fill(kComposanteAbsente);
    OPNEW::DecouperDateHeure(texte.left(255));
    return RepartirDateSaisie();
}

void InverserHemisphere(int16_t index)
{
    int16_t ligne = 0;
    if (index == 2 || index == 3) ligne = 1;
    else if (index == 4 || index == 5) ligne = 2;
    if (index < 0 || index >= int16_t(Palette.LibNSEW.size())) return;
    const int16_t slot = AS::GetFeNivFromSaiNiv(ligne);
    if (slot < 0 || slot >= kNombreSlots) return;
    QString& l = Palette.LibNSEW[size_t(index)];
    // The letter shown decides which coordinate is turned, not the parity of the index. The sign
    // is negated and not set, so letter and slot must agree beforehand. At exactly 0° the next
    // full display gives east or north again.
    if (l == LettreNord()) {
        l = LettreSud();
        LatitudeLieuSlot[size_t(slot)] = -LatitudeLieuSlot[size_t(slot)];
    } else if (l == LettreSud()) {
        l = LettreNord();
        LatitudeLieuSlot[size_t(slot)] = -LatitudeLieuSlot[size_t(slot)];
    } else if (l == LettreEst()) {
        l = LettreOuest();
        LongitudeLieuSlot[size_t(slot)] = -LongitudeLieuSlot[size_t(slot)];
    } else if (l == LettreOuest()) {
        l = LettreEst();
        LongitudeLieuSlot[size_t(slot)] = -LongitudeLieuSlot[size_t(slot)];
    } else {
        // A text that is none of the four letters is emptied, and the slot is left as it is.
        l.clear();
    }
    ModelePalette::Instance().AnnoncerChamps();
}

void RestaurerDatesCartes()
{
    const bool initiaux = LigneCommande.contains(QStringLiteral("/SAISIE"), Qt::CaseInsensitive);
    // Bound by reference to one of two arrays. A zero in it means that no moment is held for that
    // slot, which then keeps its present one. Places are not touched.
    const auto& dates = initiaux ? JoursJuliensInitiaux : JoursJuliensSaisis;
    for (size_t s = 0; s < 4; ++s)
        if (dates[s] != 0) JourJulienSlot[s] = dates[s];
    MajPaletteCartes();
}

// ---- Time advance ----

QString FormatPas(double pas)
{
    // Fifteen significant digits keep 365.2421875 whole and drop trailing zeros, so 3.0 reads "3".
    return QString::number(pas, 'g', 15);
}

ReglageAvance ReglageAvanceTemps(int16_t c)
{
    // The first match wins. A command listed nowhere gets a default step of 0, which tells
    // MajAvanceTemps to take the remembered step.
    ReglageAvance r;
    auto dans = [c](std::initializer_list<int16_t> l) { return std::find(l.begin(), l.end(), c) != l.end(); };
    if (c == 33) r = {5200, 1};
    else if (dans({49, 51, 115})) {
        // Twelve divided by the number of revolutions: 4 gives a step of 3. A count of zero or
        // less gives 1, which also avoids the division.
        const int16_t n = ASTHEME::GetNombreRevolutions();
        r = {1910, n > 0 ? 12.0 / n : 1.0};
    } else if (c == 66) r = {1915, 1};
    else if (c == 69) r = {1912, 1, false};
    else if (dans({48, 50, 333, 376})) r = {1912, c == 376 ? 0.5 : 1.0};
    else if (dans({71, 80, 89, 145, 319, 374, 390, 399, 523, 620, 636})) r = {1914, 1};
    else if (c == 72) r = {1707, 1};
    else if (dans({83, 86, 118, 456, 522})) r = {1909, 1};
    else if (dans({96, 117})) r = {0, 1, true, false};
    else if (dans({149, 150})) r = {1913, 1, false};
    else if (c == 352) r = {1911, 1};
    else if (dans({407, 419})) r = {1708, 365.2421875};
    else r = {1708, 0};
    return r;
}

void MajAvanceTemps()
{
    if (ModeAffichage == -1) return;
    const ReglageAvance r = ReglageAvanceTemps(CommandeCarte);
    Palette.LabAvceTps = r.texteUnite ? Ressources::Texte(r.texteUnite) : QString();
    Palette.FramTActif = r.cadreActif;
    if (!r.pasActif) {
        Palette.TxtAvceTpsActif = false;
        MemoAvanceTemps.PasActif = false;
    }
    // Each update switches the automatic advance off and hides its box, in the controls and in the
    // remembered copy alike.
    MemoAvanceTemps.CaseVisible = false;
    MemoAvanceTemps.CaseCochee = false;
    Palette.ChkAvceTpsVisible = false;
    Palette.ChkAvceTpsCoche = false;
    // A step chosen by the user survives as long as the command stays the same and the box is not
    // zero. A new command brings its own default, except for those EstCycleGraphique accepts,
    // whose step is left alone.
    if (!AS::EstCycleGraphique(CommandeCarte) &&
        (CommandeCarte != CommandeAvanceTemps || Vb::Val(Palette.TxtAvceTps) == 0)) {
        double pas = r.pasDefaut;
        if (pas == 0) {
            pas = Vb::Val(MemoAvanceTemps.Pas.trimmed());
            if (pas == 0) pas = 1;
        }
        if (r.pasActif) {
            Palette.TxtAvceTpsActif = true;
            MemoAvanceTemps.PasActif = true;
        }
        Palette.TxtAvceTps = FormatPas(pas);
        Palette.FramTActif = r.cadreActif;
    }
    // Must come after the comparison above; set earlier, it would hide the change of command and
    // keep the old step.
    CommandeAvanceTemps = CommandeCarte;
    ModelePalette::Instance().AnnoncerAvance();
}

double GetPasAvanceTemps()
{
    QString t = Palette.TxtAvceTps.trimmed();
    const int virgule = t.indexOf(u',');
    if (virgule >= 0) t[virgule] = u'.';
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || v == 0 || !std::isfinite(v)) {
        // The box is corrected along with the result, so that the step shown is the step used.
        // Negative steps are valid and pass through.
        Palette.TxtAvceTps = QStringLiteral("1");
        ModelePalette::Instance().AnnoncerAvance();
        return 1;
    }
    return v;
}

QString GetTexteAvanceTemps()
{
    if (!Palette.FramTActif) return {};
    QString unite = CommandeCarte == 497 ? Ressources::Texte(5497) : Palette.LabAvceTps.trimmed();
    // A unit that starts with "12 " keeps its number, so a step of 3 reads "3 x 12 ...". A leading
    // "1 " is dropped because the step takes its place.
    if (unite.startsWith(QStringLiteral("12 "))) return Palette.TxtAvceTps + QStringLiteral(" x ") + unite;
    if (unite.startsWith(QStringLiteral("1 "))) unite = unite.mid(2);
    return Palette.TxtAvceTps + u' ' + unite;
}

void MemoriserAvanceTemps(bool restaurer)
{
    if (!restaurer) {
        if (!PaletteOnglets) MemoAvanceTemps.CadreActif = Palette.FramTActif;
        // Cut or padded to the fixed widths of the remembered texts, 6 for the unit and 8 for the
        // step: "365.2421875" is kept as "365.2421". The frame is saved and restored in the older
        // layout only.
        MemoAvanceTemps.Unite = Palette.LabAvceTps.left(6).leftJustified(6, u' ');
        MemoAvanceTemps.CaseVisible = Palette.ChkAvceTpsVisible;
        MemoAvanceTemps.CaseCochee = Palette.ChkAvceTpsCoche;
        MemoAvanceTemps.PasActif = Palette.TxtAvceTpsActif;
        MemoAvanceTemps.Pas = Palette.TxtAvceTps.left(8).leftJustified(8, u' ');
    } else {
        if (!PaletteOnglets) Palette.FramTActif = MemoAvanceTemps.CadreActif;
        Palette.LabAvceTps = MemoAvanceTemps.Unite;
        Palette.ChkAvceTpsVisible = MemoAvanceTemps.CaseVisible;
        Palette.ChkAvceTpsCoche = MemoAvanceTemps.CaseCochee;
        Palette.TxtAvceTpsActif = MemoAvanceTemps.PasActif;
        // The padding is kept for start code 998 and removed otherwise. GetPasAvanceTemps trims
        // the text itself, so the number is the same in both cases.
        Palette.TxtAvceTps = CodeDemarrage == 998 ? MemoAvanceTemps.Pas : MemoAvanceTemps.Pas.trimmed();
        ModelePalette::Instance().AnnoncerAvance();
    }
}

void InitAvanceTemps()
{
    // Resets the remembered copy first and then restores from it, which brings the controls into
    // line and announces them. The unit and the visibility of the box are not reset and come back
    // as remembered.
    MemoAvanceTemps.Pas = QStringLiteral("1       ");
    MemoAvanceTemps.CaseCochee = false;
    MemoAvanceTemps.PasActif = true;
    MemoriserAvanceTemps(true);
}

}  // namespace GestionRevaru

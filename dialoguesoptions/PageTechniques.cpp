/*
 * Works out which calculation choices can be offered, fills a record from the options, and stores
 * the user's changes. Offres comes first, since Ouvrir, Reinitialiser and Accepter all take its
 * result. The caller keeps the opened record, edits a copy, asks Refus about it and then hands
 * both to Accepter, which compares them field by field. Some changes spread further: a new zodiac
 * resets the zodiacs of the levels, and a new house system is carried to the slots that held the
 * old one.
 */
#include "dialoguesoptions/PageTechniques.h"

#include "astro/MomentTheme.h"
#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Vb.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "shell/TableCommandes.h"
#include "techniques/Forces.h"

#include <algorithm>
#include <array>

namespace PageTechniques {

namespace {

// The position is the button and the content the stored value: button 3 stands for 7.
// ValeurDomitude and BoutonDomitude both read this table, so they stay inverse as long as no value
// appears twice.
constexpr std::array<int16_t, 5> kDomitudes{2, 1, 0, 7, 8};

bool Disponible(int32_t c) { return AS1FO::TitreCommande(c); }

// The number a text begins with (a point as decimal separator); 0 when it has none.
double Nombre(const QString& texte) { return FC::ValPoint(texte.trimmed()); }

}  // namespace

Offre Offres()
{
    Offre o;
    for (int16_t s = 0; s <= 21; ++s)
        if (GestionOptions::SystemeMaisonsOffert(s)) o.systemes.push_back(s);
    o.outilsDomitude = Disponible(119) || Disponible(87) || Disponible(31) || Disponible(30);
    o.domitude = Disponible(148) || o.outilsDomitude;
    // The page of houses always has its frame of house kinds.
    o.pageMaisons = true;
    o.luneHelio = Disponible(107);
    o.tablesTraditionnelles = Disponible(364);
    for (int16_t z = 0; z <= 12; ++z)
        if (z < 12 || CodeDemarrage == 991) o.zodiaques.push_back(z);
    if (Disponible(102) || Disponible(70)) {
        for (int16_t p = 0; p <= 15; ++p) {
            int16_t m = 0;
            if (GestionOptions::MethodeDominanteDeListe(p, m)) {
                // methodes and disponibles grow together, so one index describes the same method
                // in both.
                o.methodes.push_back(m);
                // The user's method stays offered without its weights file: its own dialog
                // (the button beside it) is where that file is made.
                o.disponibles.push_back(m == 15 || FORCES::MethodeDisponible(m));
            }
        }
    }
    // With fewer than two methods there is nothing to choose: Ouvrir leaves methode at -1 and
    // Accepter skips the strengths slots.
    o.pageForces = o.methodes.size() >= 2;
    return o;
}

Cellule CelluleSysteme(int16_t s)
{
    // Indexed by house system. Systems 19, 20 and 21 share the cell {1, 9}; a number outside 0..21
    // gets a default cell.
    static const std::array<Cellule, 22> kCellules{{{0, 0}, {0, 3}, {0, 2}, {0, 1}, {0, 6}, {1, 0}, {0, 7}, {1, 1},
                                                    {0, 8}, {1, 8}, {0, 4}, {0, 9}, {0, 5}, {1, 3}, {1, 2}, {1, 4},
                                                    {1, 5}, {1, 6}, {1, 7}, {1, 9}, {1, 9}, {1, 9}}};
    return s >= 0 && s <= 21 ? kCellules[size_t(s)] : Cellule{};
}

int16_t ValeurDomitude(int16_t b) { return b >= 0 && b < 5 ? kDomitudes[size_t(b)] : int16_t(-1); }

int16_t BoutonDomitude(int16_t v)
{
    for (size_t i = 0; i < kDomitudes.size(); ++i)
        if (kDomitudes[i] == v) return int16_t(i);
    return -1;
}

namespace {

// A stored value that no button shows becomes -1. Accepter compares it with the edited record, so
// the slot keeps its value until the user picks a button.
int16_t Groupe(int16_t v, int16_t n) { return v >= 0 && v < n ? v : int16_t(-1); }

}  // namespace

Etat Ouvrir(const Offre& offre)
{
    Etat e;
    // Corrects the slot itself and not just the record: a fallback held in both records would look
    // unchanged to Accepter and never reach OptInt[1].
    if (std::find(offre.systemes.begin(), offre.systemes.end(), OptInt[1]) == offre.systemes.end()) OptInt[1] = 0;
    e.maisons = OptInt[1];
    e.chx30 = Groupe(OptInt[30], CodeDemarrage == 251 ? 4 : 3);
    e.domitude = BoutonDomitude(OptInt[4]);
    e.chx52 = Groupe(OptInt[52], 7);
    e.polaire = OptInt[189] != 0;
    e.latitudeGeographique = OptInt[216] != 0;
    e.anticipation = QString::number(OptInt[16]);
    e.part = Groupe(OptInt[56], 3);
    e.noeud = Groupe(OptInt[54], 2);
    e.luneNoire = OptInt[55] == 3 ? 1 : 0;
    e.heures = OptInt[40] != 0;
    e.deltaT = Groupe(OptInt[31], 2);
    e.parallaxe = Groupe(OptInt[143], 2);
    e.occultation = Groupe(OptInt[276], 2);
    e.hora = Groupe(OptInt[258], 2);
    e.luneHelio = OptInt[259] != 0;
    e.zodiaque = std::find(offre.zodiaques.begin(), offre.zodiaques.end(), OptInt[6]) != offre.zodiaques.end()
                     ? OptInt[6] : int16_t(-1);
    // The degree sign becomes a point so that DecalageDegres can read the text back as one number.
    e.decalage = MiseEnForme::RemplacerPremier(MiseEnForme::FormatAngle(OptReel[72], 36), QStringLiteral("\u00B0"),
                                               QStringLiteral("."));
    e.inegales = OptInt[11] != 0;
    e.sansNutation = OptInt[81] != 0;
    e.methode = -1;
    if (offre.pageForces) {
        // A stored method that is not offered shows as the first one, yet OptInt[38] keeps it
        // until the user picks another.
        e.methode = offre.methodes.front();
        for (int16_t m : offre.methodes)
            if (m == OptInt[38]) e.methode = m;
    }
    e.detail = OptInt[51] != 0;
    e.forcesMaisons = OptInt[243] == 2;
    return e;
}

QString TexteDecalage(const Etat& e, int16_t z)
{
    if (z == 1) return e.decalage;
    const QString t = CANEW::GetAyanamsaTexte(z);
    // An offset that reads as zero gives way to the zodiac's name from its opening parenthesis on,
    // when it has one.
    if (Nombre(t) == 0) {
        const QString legende = GestionOptions::NomZodiaque(z);
        const int i = legende.indexOf(u'(');
        if (i >= 0) return legende.mid(i);
    }
    return t;
}

QString DecalageCompacte(const QString& texte)
{
    const double d = FC::SexagesimalEnDecimal(true, Nombre(texte));
    return MiseEnForme::FormatAngle(d, 36).replace(QChar(0xB0), u'.');
}

double DecalageDegres(const QString& texte) { return FC::SexagesimalEnDecimal(true, Nombre(texte)); }

bool ForcesMaisonsOffertes(int16_t s) { return SphereLocale::EstAngleMilieuMaison(s); }

int32_t TexteForcesMaisons(int16_t s) { return s == 11 ? 5323 : 5277; }

bool DetailOffert(int16_t m) { return FORCES::MethodeAvecGrille(m); }

// Resets the record and leaves the options alone; anticipation, decalage and detail keep their
// values. domitude is a button index, so 0 here means the stored value 2.
void Reinitialiser(Etat& e, const Offre& offre)
{
    e.maisons = 0;
    e.chx30 = 0;
    e.domitude = 0;
    e.chx52 = 1;
    e.polaire = false;
    e.latitudeGeographique = false;
    e.luneNoire = 0;
    e.noeud = 0;
    e.part = 0;
    e.heures = false;
    e.deltaT = 1;
    e.parallaxe = 0;
    e.occultation = 0;
    e.hora = 0;
    e.luneHelio = true;
    e.zodiaque = 0;
    e.inegales = false;
    e.sansNutation = false;
    e.forcesMaisons = true;
    if (!offre.methodes.empty()) {
        e.methode = offre.methodes.front();
        // The first of 4, 16 and 17 in list order wins; failing these, the first offered method
        // stays.
        for (int16_t m : offre.methodes)
            if (m == 4 || m == 16 || m == 17) {
                e.methode = m;
                break;
            }
    }
}

int32_t Refus(const Etat& e)
{
    // Accepter does not repeat this test, so it must be made before. 0 means no objection.
    if (e.methode == 6 && e.zodiaque == 0 && CodeDemarrage != 371) return 1994;
    return 0;
}

int Accepter(const Etat& o, const Etat& c, const Offre& offre)
{
    int n = 0;
    const auto ecrire = [&n](size_t slot, int16_t v) {
        if (OptInt[slot] == v) return;
        OptInt[slot] = v;
        ++n;
    };
    const auto changeBool = [&](size_t slot, bool avant, bool apres) {
        // Compares the records, not the slot: a stored 5 opens as ticked and stays 5 while the box
        // is unchanged.
        if (avant != apres) ecrire(slot, apres ? 1 : 0);
    };
    const auto changeGroupe = [&](size_t slot, int16_t avant, int16_t apres) {
        if (apres >= 0 && avant != apres) ecrire(slot, apres);
    };
    // Zodiac.
    const int16_t zodiaqueInitial = OptInt[6];
    changeGroupe(6, o.zodiaque, c.zodiaque);
    // The offset counts for zodiac 1 alone. It is converted when its text changed or zodiac 1 was
    // just chosen; otherwise OptReel[72] keeps its stored precision, which the formatted text may
    // not carry.
    if (c.zodiaque == 1 && (c.decalage != o.decalage || o.zodiaque != 1)) {
        const double d = DecalageDegres(c.decalage);
        if (OptReel[72] != d) {
            OptReel[72] = d;
            ++n;
        }
    }
    changeBool(11, o.inegales, c.inegales);
    changeBool(81, o.sansNutation, c.sansNutation);
    // Tests the slot after the write above. These follow-up values are not added to the count.
    if (OptInt[6] != zodiaqueInitial) {
        ZodiaquesNiveaux[1] = OptInt[6];
        OptInt[167] = OptInt[6];
        ZodiaquesNiveaux[0] = 0;
        ZodiaquesNiveaux[2] = 0;
    }
    // Strengths.
    if (offre.pageForces) {
        changeGroupe(38, o.methode, c.methode);
        // The tick counts just for a method that offers the detail: moving to one that does not
        // stores 0 even with the box still ticked.
        const bool detail = c.methode >= 0 && DetailOffert(c.methode) && c.detail;
        const bool detailAvant = o.methode >= 0 && DetailOffert(o.methode) && o.detail;
        if (detail != detailAvant || c.methode != o.methode) ecrire(51, detail ? 1 : 0);
        // Also written when the former house system did not offer this choice, since the record's
        // value then applies for the first time.
        if (ForcesMaisonsOffertes(c.maisons) &&
            (c.forcesMaisons != o.forcesMaisons || !ForcesMaisonsOffertes(o.maisons)))
            ecrire(243, c.forcesMaisons ? 2 : 1);
    }
    // Houses.
    const int16_t ancien = OptInt[1];
    changeGroupe(1, o.maisons, c.maisons);
    // Slots that held the old system follow it, others keep their own: going from 0 to 5 turns 0,
    // 3, 0 into 5, 3, 5.
    if (OptInt[1] != ancien)
        for (int16_t& s : SystemeMaisonsSlot)
            if (s == ancien) s = OptInt[1];
    changeBool(189, o.polaire, c.polaire);
    changeBool(216, o.latitudeGeographique, c.latitudeGeographique);
    if (c.anticipation != o.anticipation)
        ecrire(16, Vb::CInt(Nombre(c.anticipation)));
    // Moon and other switches.
    changeBool(40, o.heures, c.heures);
    changeGroupe(54, o.noeud, c.noeud);
    changeGroupe(56, o.part, c.part);
    changeGroupe(30, o.chx30, c.chx30);
    changeGroupe(52, o.chx52, c.chx52);
    // Ouvrir shows any value but 3 as button 0, so such a value is replaced by 2 or 3 only once
    // the choice changes.
    if (c.luneNoire != o.luneNoire) ecrire(55, c.luneNoire == 0 ? 2 : 3);
    const auto ouiNon = [&](size_t slot, int16_t avant, int16_t apres) {
        if (avant != apres) ecrire(slot, apres == 1 ? 1 : 0);
    };
    ouiNon(31, o.deltaT, c.deltaT);
    ouiNon(143, o.parallaxe, c.parallaxe);
    ouiNon(276, o.occultation, c.occultation);
    if (c.domitude != o.domitude && c.domitude >= 0) ecrire(4, ValeurDomitude(c.domitude));
    ouiNon(258, o.hora, c.hora);
    // Reinitialiser ticks this box even when it is not offered; the test keeps that from reaching
    // the slot.
    if (offre.luneHelio) changeBool(259, o.luneHelio, c.luneHelio);
    // Called after the last slot is written, and also when nothing changed.
    OptionsVoisins::Appeler(OptionsVoisins::services.NomsSignesSelonOptions);
    return n;
}

}  // namespace PageTechniques

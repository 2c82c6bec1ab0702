// The point-list files as the mouse reads them: the septenary list searched for the record
// nearest the mouse and described, and the window's list described record by record.

#include "OutilsFuzz.h"
#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "drawing/DescriptionsCarte.h"
#include "drawing/EtatDessin.h"
#include "drawing/FichierListePoints.h"
#include "drawing/ZonesClic.h"

// Stores the same input bytes under both list names, then works through shared globals: a search
// leaves its hit in the zone type and index, and the describing pass sets those two by hand, so it
// also covers indexes that no search returned. A broken range stops the run with a trap.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    OutilsFuzz::EcrireFichier(QStringLiteral("Sept.tmp"), data, size);
    OutilsFuzz::EcrireFichier(QStringLiteral("ListeCarte00.tmp"), data, size);
    ModeAffichage = 0;
    RapportVertical[0] = 1;
    Visual::RayonClicDefaut = 15;
    const int32_t n = FichierListePoints::NombreRecords(FichierListePoints::NomFichierListe(false, 2, 0, false));
    for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, std::pair{100.0f, -50.0f}, std::pair{-4000.0f, 30000.0f}}) {
        // Cleared before each position, so that a hit left by the previous one is not checked as
        // this one's.
        Visual::TypeZoneTrouvee = 0;
        Visual::IndexZoneTrouvee = -1;
        Visual::ChercherSeptenaire(x, y);
        if (NiveauCourant < 0 || NiveauCourant > 3) __builtin_trap();
        // Records count from 1 here, so with n = 0 any septenary hit traps.
        if (Visual::TypeZoneTrouvee == Visual::ZoneSeptenaire &&
            (Visual::IndexZoneTrouvee < 1 || Visual::IndexZoneTrouvee > n))
            __builtin_trap();
    }
    // Indexes on both sides of 1..n are described, whatever the list's length.
    for (int16_t genre : {Visual::ZoneSeptenaire, Visual::ZoneListe, Visual::ZoneListeTrace})
        for (int16_t i : {int16_t(-1), int16_t(0), int16_t(1), int16_t(2), int16_t(n), int16_t(n + 1), int16_t(385)}) {
            Visual::TypeZoneTrouvee = genre;
            Visual::IndexZoneTrouvee = i;
            // Reset each time, so the check below judges this call alone.
            SlotCourant = 0;
            (void)Visual::GetTexteZone(true, true);
            if (SlotCourant < 0 || SlotCourant > 3) __builtin_trap();
        }
    return 0;
}

/*
 * Averages the day number, place and UT offset of a whole chart file into one slot. The file's
 * path is settled and its lines are read before any slot changes; each line then passes through
 * slot 0, saved before the loop and put back after it, while running sums collect the values. The
 * means are written last, because slot t may be slot 0 itself.
 */
#include "shell/ThemeMoyenFichier.h"

#include "charts/ChoixListe.h"
#include "charts/FichiersCartes.h"
#include "charts/LigneCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "options/Options.h"
#include "shell/FichiersReglages.h"

#include <QDir>
#include <QFile>

namespace ThemeMoyen {

namespace {

// The entered data of one slot, kept while the file's charts pass through it.
struct SaisieSlotMoyen {
    int32_t numero;
    double jour, jourSaisi;
    float decalage, longitude, latitude;
    int16_t heuresDecalage, calendrier, longitudeEnHeures, lieuAtlas, typeDecalage, sansHeure, maisons;
    QString fichier, nom, prenom, pays, zone, ville;
    Complements complements;
};

SaisieSlotMoyen GarderSaisieMoyen(size_t s)
{
    // Values go to the members by position, so this order must follow the declaration of
    // SaisieSlotMoyen; two swapped members of the same type would still compile.
    return {NumeroCarteSlot[s],   JourJulienSlot[s],     JourSaisiSlot[s],      DecalageUTSlot[s],
            LongitudeLieuSlot[s], LatitudeLieuSlot[s],   HeuresDecalageSlot[s], CalendrierSlot[s],
            LongitudeEnHeuresSlot[s], LieuAtlasSlot[s],  TypeDecalageSlot[s],   SansHeureSlot[s],
            SystemeMaisonsSlot[s], FichierCarteSlot[s],  NomSlot[s],            PrenomSlot[s],
            PaysSlot[s],          ZoneSlot[s],           VilleSlot[s],          ComplementsSlot[s]};
}

// Counterpart of GarderSaisieMoyen: a field added to the struct must be written back here too, or
// slot 0 could keep the value of the last line read.
void RemettreSaisieMoyen(size_t s, const SaisieSlotMoyen& g)
{
    NumeroCarteSlot[s] = g.numero;
    JourJulienSlot[s] = g.jour;
    JourSaisiSlot[s] = g.jourSaisi;
    DecalageUTSlot[s] = g.decalage;
    LongitudeLieuSlot[s] = g.longitude;
    LatitudeLieuSlot[s] = g.latitude;
    HeuresDecalageSlot[s] = g.heuresDecalage;
    CalendrierSlot[s] = g.calendrier;
    LongitudeEnHeuresSlot[s] = g.longitudeEnHeures;
    LieuAtlasSlot[s] = g.lieuAtlas;
    TypeDecalageSlot[s] = g.typeDecalage;
    SansHeureSlot[s] = g.sansHeure;
    SystemeMaisonsSlot[s] = g.maisons;
    FichierCarteSlot[s] = g.fichier;
    NomSlot[s] = g.nom;
    PrenomSlot[s] = g.prenom;
    PaysSlot[s] = g.pays;
    ZoneSlot[s] = g.zone;
    VilleSlot[s] = g.ville;
    ComplementsSlot[s] = g.complements;
}

// The path of the mean chart's file: a plain name in the chart folder Fichiers(19), a protected
// collection's ".gam_" name read from the program folder (empty when no file is named).
QString CheminFichierMoyen(const QString& nom)
{
    if (nom.isEmpty()) return {};
    const QString chemin = QDir(Fichiers[19]).filePath(nom);
    int16_t type = 0;
    // Existence is tested on the converted path, but the caller receives the unconverted one.
    const QString reel = GAM::CheminSelonType(chemin, type);
    return QFile::exists(reel) ? chemin : QString();
}

}  // namespace

bool CalculerThemeMoyenFichier(int16_t t)
{
    if (t < 0 || t > 3) return false;
    const QString nom = Fichiers[18].trimmed();
    const QString chemin = CheminFichierMoyen(nom);
    // Tested before OptInt[146], so a missing file clears the name and the option whatever the
    // option's value.
    if (chemin.isEmpty()) {
        Fichiers[18].clear();
        OptInt[146] = 0;
        return false;
    }
    if (OptInt[146] != 1 || nom.compare(QStringLiteral("MiEspaceMiTps.Gam"), Qt::CaseInsensitive) == 0) return false;

    QStringList lignes;
    if (!S0A::LignesCartesLisibles(chemin, lignes)) {
        Fichiers[18].clear();
        OptInt[146] = 0;
        return false;
    }
    const SaisieSlotMoyen natal = GarderSaisieMoyen(0);
    // Sums are kept in double: near 2,450,000 a float can only tell quarter days apart.
    double jour = 0, longitude = 0, latitude = 0, decalage = 0;
    int32_t avecDecalage = 0;
    CompteurCartesLot = 0;
    for (const QString& ligne : lignes) {
        bool erreur = false;
        SA::ChargerLigneCarte(true, 0, ligne, erreur);
        if (erreur) continue;
        ++CompteurCartesLot;
        jour += JourJulienSlot[0];
        longitude += LongitudeLieuSlot[0];
        latitude += LatitudeLieuSlot[0];
        // An offset of 99 stays out of the sum, so offsets have their own divisor: 1, 2 and 99
        // give 3 / 2 = 1.5. Only when no chart has another value is 99 written as the mean.
        if (DecalageUTSlot[0] != 99) {
            decalage += DecalageUTSlot[0];
            ++avecDecalage;
        }
    }
    // Must precede both the early return and the writing of the means; later, it would undo the
    // result for t = 0.
    RemettreSaisieMoyen(0, natal);
    if (CompteurCartesLot == 0) return true;

    const size_t s = size_t(t);
    const double n = double(CompteurCartesLot);
    JourJulienSlot[s] = jour / n;
    LongitudeLieuSlot[s] = static_cast<float>(longitude / n);
    LatitudeLieuSlot[s] = static_cast<float>(latitude / n);
    DecalageUTSlot[s] = avecDecalage ? static_cast<float>(decalage / avecDecalage) : 99.0f;
    SansHeureSlot[s] = 0;
    CalendrierSlot[s] = 0;
    HeuresDecalageSlot[s] = 0;
    TypeDecalageSlot[s] = 3;
    // Place names are taken from slots 0 and 1, not from the file: equal names, case ignored, keep
    // slot 0's spelling, and different ones give an empty string.
    const auto commun = [](const QString& a, const QString& b) { return a.toUpper() == b.toUpper() ? a : QString(); };
    PaysSlot[s] = commun(PaysSlot[0], PaysSlot[1]);
    ZoneSlot[s] = commun(ZoneSlot[0], ZoneSlot[1]);
    VilleSlot[s] = commun(VilleSlot[0], VilleSlot[1]);
    ComplementsSlot[s] = Complements{};
    ComplementsSlot[s].Sexe = QStringLiteral(".");
    NomSlot[s] = nom;
    PrenomSlot[s].clear();
    return true;
}

}  // namespace ThemeMoyen

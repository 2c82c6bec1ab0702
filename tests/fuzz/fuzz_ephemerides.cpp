// Fuzz harness of the ephemeris-file reader (EphLon.dat, EphLat.dat, EphDis.dat, AstH*11.dat).
// fuzz-libs: astro options core
//
// The first byte of an input chooses the file kind (0-5, modulo 6); the other bytes are the
// file. They are checked as a buffer (CANEW::DefautFichierEphemeride with its full sampling),
// then written into a private folder and opened the way the program opens them (memory map,
// checks at opening), and every table that the reader accepted is read at its ends, inside and
// outside, for each coordinate, and again after going to another window and back (the same value).
// Nothing may crash, hang or read outside the file; a damaged file must end up refused or read as
// plausible values only.
#include "astro/FichiersEphemerides.h"
#include "core/Dossiers.h"
#include "core/Messages.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const char* const kNoms[kNombreTypesEphemerides] = {
    "EphLon.dat", "EphLat.dat", "EphDis.dat", "AstHLon11.dat", "AstHLat11.dat", "AstHDis11.dat"};

struct Cadre {
    QTemporaryDir dossier;
    Cadre()
    {
        if (!dossier.isValid()) std::abort();
        // The element file the opening needs (its values do not matter here).
        QFile pldat(dossier.path() + "/Pldat.dat");
        if (!pldat.open(QIODevice::WriteOnly) || pldat.write(QByteArray(12 * 45, '\0')) != 12 * 45) std::abort();
        pldat.close();
        DossierProgramme = dossier.path() + "/";
        DossierDocuments.clear();
        const QString racine = DossierProgramme;
        CANEW::InstallerTrouveurFichierDonnees([racine](const QString& nom) {
            const QString chemin = racine + nom;
            return QFile::exists(chemin) ? chemin : QString();
        });
        Messages::Installer([](const QString&, const QString&, Messages::Boutons) { return Messages::Reponse::Ok; });
    }
};

Cadre& LeCadre()
{
    static Cadre cadre;
    return cadre;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    if (taille < 1) return 0;
    Cadre& cadre = LeCadre();
    const int type = donnees[0] % kNombreTypesEphemerides;
    const uint8_t* fichier = donnees + 1;
    const auto octets = static_cast<int64_t>(taille - 1);

    // The checks on the buffer itself.
    (void)CANEW::DefautFichierEphemeride(type, fichier, octets, 64);

    // The file as the program opens it.
    const QString chemin = cadre.dossier.path() + "/" + QString::fromLatin1(kNoms[type]);
    {
        QFile f(chemin);
        if (!f.open(QIODevice::WriteOnly)) std::abort();
        if (f.write(reinterpret_cast<const char*>(fichier), octets) != octets) std::abort();
    }
    CANEW::FermerFichiersEphemerides(0, 5);
    EnteteEphemerides = {};
    EtatJeuEphemerides = 1;
    if (!CANEW::OuvrirFichiersEphemerides()) std::abort();   // Pldat.dat is there
    const int coordonnee = type % 3;
    for (int corps = 0; corps < kNombreCorpsEphemerides; ++corps) {
        const EnteteCorpsEphemeride& e = EnteteEphemerides.Corps[coordonnee][corps];
        if (e.Pas == 0) continue;
        if (FichiersEphemerides[type] == 0) std::abort();   // a table without its file
        const double dates[] = {e.Debut, e.Fin, (e.Debut + e.Fin) / 2, e.Debut - 10 * double(e.Pas),
                                e.Fin + 10 * double(e.Pas), e.Debut + 2.5 * double(e.Pas)};
        for (double t : dates) {
            double v = 0;
            if (CANEW::ValeurEphemeride(coordonnee, corps, t, v) && !std::isfinite(v)) std::abort();
            if (CANEW::ValeurPresDeLaFenetre(coordonnee, corps, t + 0.3 * double(e.Pas), v) && !std::isfinite(v))
                std::abort();
        }
        // Back and forth between two windows (the window held before is taken up again): each
        // return gives the value the first reading gave.
        const double aller = (e.Debut + e.Fin) / 2, retour = aller + 3 * double(e.Pas);
        double premiere = 0, v = 0;
        if (CANEW::ValeurEphemeride(coordonnee, corps, aller, premiere)) {
            for (int k = 0; k < 3; ++k) {
                (void)CANEW::ValeurEphemeride(coordonnee, corps, retour, v);
                if (!CANEW::ValeurEphemeride(coordonnee, corps, aller, v)) std::abort();
                if (!(v == premiere || (std::isnan(v) && std::isnan(premiere)))) std::abort();
            }
        }
    }
    CANEW::FermerFichiersEphemerides(0, 5);
    QFile::remove(chemin);
    return 0;
}

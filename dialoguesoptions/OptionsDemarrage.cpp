/*
 * Translates the stored start-up values into button numbers and writes back the choices that
 * changed. Ouvrir gives -1 to a value no button represents, and Ecrire skips -1, which keeps such
 * a value in place. The fixed chart is only held in the record until Ecrire stores its line and,
 * if it came from a file, makes that file current. File settings are saved once, after all of them
 * are set.
 */
#include "dialoguesoptions/OptionsDemarrage.h"

#include "charts/ChoixListe.h"
#include "charts/FichierNiveau.h"
#include "charts/Saisie.h"
#include "atlas/EtatSaisie.h"
#include "options/JeuxOptions.h"
#include "core/RegKeys.h"
#include "core/Vb.h"
#include "shell/FichiersReglages.h"

#include <QFileInfo>

namespace OptionsDemarrage {

namespace {

// The position in this table is the button number in both directions, so reordering it would
// change the meaning of the buttons.
const char* const kModes[5] = {"no", "nat", "niv2", "sphere", "trans"};
const QString kBoutons = QStringLiteral("Metr1Activate");

}  // namespace

int16_t BoutonAffichage(const QString& mode)
{
    for (int16_t i = 0; i < 5; ++i)
        if (mode == QLatin1String(kModes[i])) return i;
    return -1;
}

QString ModeAffichage(int16_t bouton)
{
    return bouton >= 0 && bouton < 5 ? QString::fromLatin1(kModes[bouton]) : QString();
}

Etat Ouvrir()
{
    Etat e;
    e.affichage = BoutonAffichage(Fichiers[43]);
    const double natal = Vb::Val(Fichiers[41]);
    // Stored values count from 1 and buttons from 0: "3" gives button 2, while "0" or "1.5" gives
    // -1.
    e.natal = natal == 1 || natal == 2 || natal == 3 ? int16_t(natal - 1) : int16_t(-1);
    const double etude = Vb::Val(Fichiers[42]);
    e.etude = etude == 1 || etude == 2 ? int16_t(etude - 1) : int16_t(-1);
    e.boutons = RegKeys::LireOption(kBoutons) == QLatin1String("Yes");
    e.ligneFixe = Fichiers[40];
    return e;
}

QString LibelleCarte(const QString& ligne)
{
    if (!ligne.contains(u',')) return {};
    return S0A::TexteListeCarte(ligne, false, S0A::ModeConfidentiel());
}

bool Ecrire(const Etat& reference, const Etat& e)
{
    bool fichiers = false;
    const auto regler = [&fichiers](size_t n, const QString& v) {
        if (Fichiers[n] == v) return;
        Fichiers[n] = v;
        fichiers = true;
    };
    if (e.affichage != reference.affichage && e.affichage >= 0) regler(43, ModeAffichage(e.affichage));
    if (e.natal != reference.natal && e.natal >= 0) regler(41, QString::number(e.natal + 1));
    if (e.etude != reference.etude && e.etude >= 0) regler(42, QString::number(e.etude + 1));
    // A line without a comma is not taken as a chart, so the stored one stays.
    if (e.ligneFixe != reference.ligneFixe && e.ligneFixe.contains(u',')) {
        regler(40, e.ligneFixe);
        if (!e.fichierFixe.isEmpty()) {
            // The file of the fixed chart becomes the current level's chart file and the first of
            // the recent ones, as a file chosen in the entry forms does.
            const QFileInfo f(e.fichierFixe);
            const QString dossier = f.absolutePath() + u'/';
            DossierCourant = dossier;
            NomFichierCourant = f.fileName();
            S0A::AfficherFichierCarte(NiveauxSaisie.NiveauSaisieCourant, dossier, f.fileName());
            S0A::AjouterFichierCartesRecent();
            // The current and recent file changes bypass regler, so the save is requested here
            // directly.
            fichiers = true;
        }
    }
    // This value lives in the settings store, outside the file save and the returned result.
    if (e.boutons != reference.boutons)
        RegKeys::EcrireOption(kBoutons, e.boutons ? QStringLiteral("Yes") : QStringLiteral("No"));
    return !fichiers || A2::LireEcrireFichiers(true);
}

}  // namespace OptionsDemarrage

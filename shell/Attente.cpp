/*
 * Brackets a long run: the windows are disabled and a busy indicator put up at its start, and both
 * are undone at its end. GestionAttente drives this and calls ActiverFenetres for the windows; the
 * two share FlagAbandon, which tells a stopped run from a finished one. The File menu items and
 * the font flags are settled separately, from global state and the installed services.
 */
#include "shell/Attente.h"

#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "drawing/Curseurs.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/OptionsVoisins.h"
#include "shell/EtatFenetres.h"

namespace AS {

using Attente::Fenetre;
using Attente::Services;

void ActiverFenetres(bool actif)
{
    // FlagAbandon must still hold the run's outcome here: GestionAttente clears it at the next
    // start, not on closing.
    if (actif && FlagAbandon && ModeAffichage == 7) OptionsVoisins::Appeler(Services.AnnulerImpression);
    OptionsVoisins::Appeler(Services.ActiverFenetre, Fenetre::Principale, int16_t(0), actif);
    OptionsVoisins::Appeler(Services.ActiverFenetre, Fenetre::Palette, int16_t(PaletteOnglets ? 1 : 0), actif);
    // A window's index is its character position: "0101" reaches windows 1 and 3.
    for (qsizetype i = 0; i < EtatFenetresCarte.size(); ++i)
        if (EtatFenetresCarte[i] == u'1')
            OptionsVoisins::Appeler(Services.ActiverFenetre, Fenetre::Carte, int16_t(i), actif);
    for (qsizetype i = 0; i < FenetresTableauOuvertes.size(); ++i)
        if (FenetresTableauOuvertes[i] == u'1')
            OptionsVoisins::Appeler(Services.ActiverFenetre, Fenetre::Tableau, int16_t(i), actif);
}

void GestionAttente(int16_t mode, bool arret)
{
    if (ModeAffichage == 8) return;
    if (CommandePrecedente == 249 && Services.SaisieEnBascule && Services.SaisieEnBascule()) return;
    // Clearing FlagAbandon first keeps an earlier stop from counting against this run. A mode
    // other than -2, -1 and 0 matches neither branch and changes nothing.
    if (mode == -2 || mode == -1) {
        FlagAbandon = false;
        FenetreEscActive = arret;
        if (arret) OptionsVoisins::Appeler(Services.AfficherArret, true);
        ActiverFenetres(false);
        OptionsVoisins::Appeler(Services.AfficherAttente, mode == -2);
        Visual::SetPointeurSouris(11);
    } else if (mode == 0) {
        ActiverFenetres(true);
        OptionsVoisins::Appeler(Services.AfficherArret, false);
        FenetreEscActive = false;
        OptionsVoisins::Appeler(Services.FermerAttente);
        // However many busy requests the run made, the normal pointer comes back.
        Visual::ViderAttente();
    }
}

void ActiverMenusFichier(int16_t genre)
{
    const bool fenetre = (genre == 0 || genre == 1) && CommandeCarte != 0;
    OptionsVoisins::Appeler(Services.ActiverMenu, int16_t(277), fenetre);
    OptionsVoisins::Appeler(Services.ActiverMenu, int16_t(294), fenetre);
    // Only a chart window whose command equals CommandeFenetre has to wait for CartePreparee;
    // otherwise a printer ratio above 0 is enough.
    const bool imprimer = fenetre && RapportImprimante > 0 &&
                          (CommandeFenetreActive != CommandeFenetre || !FenetreCarteActive || CartePreparee);
    OptionsVoisins::Appeler(Services.ActiverMenu, int16_t(248), imprimer);
    if (ModeTrace) Messages::Afficher(QStringLiteral("AZ=1"));
    OptionsVoisins::Appeler(Services.RafraichirPalette, genre);
    if (ModeTrace) Messages::Afficher(QStringLiteral("AZ=3"));
}

void VerifierPolicesImprimante()
{
    const QStringList polices = Services.PolicesImprimante ? Services.PolicesImprimante() : QStringList();
    const auto offerte = [&](const QString& nom) { return polices.contains(nom, Qt::CaseSensitive); };
    // A flag can only go from true to false here, so it must be set for the screen beforehand.
    // Names must match in case too, and an empty list clears all four flags.
    PoliceSymboles = PoliceSymboles && offerte(NomFonteSymboles);
    PoliceArialPresente = PoliceArialPresente && offerte(QStringLiteral("Arial"));
    PoliceMSSansSerif = PoliceMSSansSerif && offerte(QStringLiteral("MS Sans Serif"));
    PoliceTimes = PoliceTimes && offerte(QStringLiteral("Times New Roman"));
    OptionsVoisins::Appeler(Services.TexteTransparentImprimante);
}

}  // namespace AS

#include "options/CycleOptions.h"

#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/Messages.h"
#include "core/RegKeys.h"
#include "core/Ressources.h"
#include "options/JeuxOptions.h"
#include "options/Options.h"
#include "options/OptionsChemins.h"
#include "options/OptionsFichier.h"
#include "options/OptionsVoisins.h"
#include "options/ValidationOptions.h"

#include <QFile>
#include <QFileInfo>

namespace {

using OptionsVoisins::services;

QString DossierLigne17() {
    QString d = OptionsVoisins::Fichiers(17);
    if (d.isEmpty()) d = OptionsChemins::DossierOptions();
    return Dossiers::TerminerParBarre(d);
}

// An empty path and a folder both count as no file.
bool Existe(const QString& chemin) { return !chemin.isEmpty() && QFileInfo(chemin).isFile(); }

}  // namespace

namespace OPNEW {

QString CopieUtilisateurOrigine(bool remplacer) {
    const QString dossier = OptionsChemins::DossierOptions();
    const QString copie = dossier + QStringLiteral("Options.Bak");
    const QString trouvee = Dossiers::CheminSansCasse(dossier, QStringLiteral("Options.Bak"));
    if (!remplacer && Existe(trouvee)) return trouvee;
    OptionsChemins::CreerDossier(dossier);
    if (Existe(CheminOptionsOrigine())) {
        // A copy already there under another letter case is overwritten under its own name, so
        // that no second file appears beside it where case counts.
        const QString cible = Existe(trouvee) ? trouvee : copie;
        OptionsChemins::CopierFichier(CheminOptionsOrigine(), cible);
        return cible;
    }
    // Without a factory file the path returned may name a file that does not exist; a load from it
    // then takes the incomplete-file route of LireEcrireOptions.
    return Existe(trouvee) ? trouvee : copie;
}

QString CheminOptionsCourant(bool drapeau) {
    QString nom = OptionsVoisins::Fichiers(16);
    if (nom.isEmpty()) {
        nom = QStringLiteral("Options.dat");
        OptionsVoisins::DefinirFichiers(16, nom);
    }
    const QString dossier = DossierLigne17();
    QString chemin = Dossiers::CheminSansCasse(dossier, nom);
    if (!Existe(chemin)) chemin = Dossiers::CheminSansCasse(dossier, QStringLiteral("Options.dat"));
    if (!drapeau && DernierJeuOptions > 0) {
        // The first ticked set wins. The size tests protect against a range of sets that is longer
        // than either list.
        for (int i = PremierJeuOptions; i <= DernierJeuOptions && i < CheminsJeuxOptions.size(); ++i) {
            if (i < CochesJeuxOptions.size() && CochesJeuxOptions[i]) {
                chemin = CheminsJeuxOptions[i];
                if (!OptionsChemins::EstFichierOrigine(chemin) && !Existe(chemin))
                    LireEcrireFichierOptions(0, chemin, true);
                break;
            }
        }
    }
    // The factory file is never the file that saves write to: its user copy stands for it.
    if (OptionsChemins::EstFichierOrigine(chemin)) chemin = CopieUtilisateurOrigine(false);
    return chemin;
}

QString CheminCopieOptions() { return DossierLocal + QStringLiteral("Options.sav"); }

QString CheminOptionsOrigine() { return OptionsChemins::CheminOrigine(); }

QString CheminOptionsTemporaire() { return DossierTemp + QStringLiteral("Opt@.Tmp"); }

void LireEcrireOptions(bool drapeau, bool ecrire) {
    const QString chemin = CheminOptionsCourant(drapeau);
    QString dossier, nom;
    OptionsChemins::SeparerChemin(chemin, dossier, nom);
    OptionsVoisins::DefinirFichiers(16, nom);
    OptionsVoisins::DefinirFichiers(17, dossier);

    // Concerns a load of the standard file while the buttons file is missing. The hook has to be
    // tested before the call in the same condition, since calling an empty one would fail.
    if (!ecrire && nom.toLower() == QLatin1String("options.dat") && services.NomFichierBoutons &&
        !QFileInfo::exists(services.NomFichierBoutons())) {
        RegKeys::EcrireOption(QStringLiteral("Metr1Activate"), QStringLiteral("Yes"));
        OptionsVoisins::Ecrire(OptionsVoisins::Etat::PageEcranFonctions, 6);
        OptionsVoisins::Appeler(services.SauverFichiers);
    }

    const bool complet = LireEcrireFichierOptions(0, chemin, ecrire);
    // A save refused (preview, suspended access) leaves the second copy alone as well.
    if (ecrire && !complet) return;
    OptionsChemins::CreerDossier(DossierLocal);
    LireEcrireFichierOptions(0, CheminCopieOptions(), true);
    if (ecrire) return;
    if (complet) {
        ValiderOptions();
        return;
    }
    // While access is suspended, an incomplete result says nothing about the file, so neither the
    // factory options nor a message is called for.
    if (AccesOptionsSuspendu) return;
    if (LireEcrireFichierOptions(0, CheminOptionsOrigine(), false)) {
        Messages::Afficher(Ressources::Texte(2989) + QStringLiteral("\n") + Ressources::Texte(2990) +
                           Ressources::Texte(2991) + Ressources::Texte(2992));
        ValiderOptions();
    } else {
        Messages::Afficher(Ressources::Texte(1561));
    }
}

void ChargerOptionsDemarrage(bool drapeau) {
    // The current file is not read in this function: without the flag, the options are expected in
    // memory already.
    if (QFileInfo::exists(CheminCopieOptions()) && !drapeau) {
        ValiderOptions();
    } else {
        // The factory options have to be in memory before the hook adjusts them, and the second
        // copy is written last so that it holds the result.
        if (drapeau) LireEcrireFichierOptions(0, CheminOptionsOrigine(), false);
        OptionsVoisins::Appeler(services.AppliquerEcoleOptions);
        OptionsChemins::CreerDossier(DossierLocal);
        LireEcrireFichierOptions(0, CheminCopieOptions(), true);
    }
    // The flag passed is false whatever the caller gave, so a ticked option set is the file that
    // gets written.
    LireEcrireFichierOptions(0, CheminOptionsCourant(false), true);
}

void ReinitialiserFichierOptions() {
    QString question = Ressources::Texte(1207);
    // A text 4220 of two characters or fewer counts as absent, and the question is then asked
    // without its second part.
    if (Ressources::Texte(4220).size() > 2) {
        question += QStringLiteral("\n\n") + Ressources::Texte(4220) + QStringLiteral("\n") +
                    Ressources::TexteParametres(4221, {QStringLiteral("|1"), Ressources::Texte(3339),
                                                       QStringLiteral("|2"), Ressources::Texte(3340)});
    }
    const QString titre = services.TitreFenetrePrincipale ? services.TitreFenetrePrincipale() : QString();
    const auto reponse = Messages::Afficher(question, titre, Messages::Boutons::OuiNon);
    // Any answer other than Yes counts as a cancel, and DialogueAnnule keeps that outcome after
    // the return.
    DialogueAnnule = reponse != Messages::Reponse::Oui;
    if (DialogueAnnule) return;
    const QString dossier = DossierLigne17();
    const QString optionsDat = Dossiers::CheminSansCasse(dossier, QStringLiteral("Options.dat"));
    if (Existe(CheminOptionsOrigine())) {
        // The factory file replaces Options.dat in one step (no moment without a file); when the
        // copy fails the user has been told and the options stay as they are.
        if (!OptionsChemins::CopierFichier(CheminOptionsOrigine(), optionsDat)) return;
        LireEcrireFichierOptions(0, optionsDat, false);
        ValiderOptions();
    } else {
        // With no factory file to copy, the standard file is deleted and the options in memory
        // stay as they are. The file is made writable first because a read-only one can resist
        // deletion.
        OptionsChemins::RendreModifiable(optionsDat);
        QFile::remove(optionsDat);
    }
}

}  // namespace OPNEW

namespace GestionOptions {

bool RestaurerOptionsUsine() {
    if (OptionsVoisins::Fichiers(17).isEmpty()) OptionsVoisins::DefinirFichiers(17, OptionsChemins::DossierOptions());
    const QString origine = OPNEW::CheminOptionsOrigine();
    // Unlike ReinitialiserFichierOptions, this function asks nothing and does not load the copied
    // file into memory.
    if (!Existe(origine)) return false;
    const QString dossier = DossierLigne17();
    // Copied over the old file in one step: a failed copy leaves it as it was.
    return OptionsChemins::CopierFichier(origine, Dossiers::CheminSansCasse(dossier, QStringLiteral("Options.dat")));
}

}  // namespace GestionOptions

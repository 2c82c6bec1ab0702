// The chart of a chart slot as a chart line, and that chart saved into its chart file without the
// entry form (the commands that write charts of their own into the slots).

#include "charts/Saisie.h"

#include "charts/DonneesCarte.h"
#include "charts/EcritureCartes.h"
#include "charts/EtatCartes.h"
#include "charts/GestFichiers.h"
#include "charts/LigneCarte.h"
#include "charts/RechercheNoms.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/GestionDate.h"
#include "core/Restaurer.h"
#include "core/MiseEnForme.h"
#include "core/TextesCourts.h"
#include "options/OptionsVoisins.h"

namespace {

using AS1632::TrimZeroTerm;

bool SlotValide(int16_t slot) { return slot >= 0 && slot < 4; }

// The entry of the entry levels' chart lines and files that a slot uses: slot 3 is level 2's.
size_t EntreeDuSlot(int16_t slot) { return size_t(slot == 3 ? 2 : slot); }

QString Deux(int v) { return QString::number(v).rightJustified(2, u'0'); }

}  // namespace

namespace S0A {

QString LigneCarteDepuisSlot(int16_t slot)
{
    if (!SlotValide(slot)) return QString();
    const size_t s = size_t(slot);
    SaisieNiveau n;
    n.Nom = TrimZeroTerm(NomSlot[s]);
    n.Prenom = TrimZeroTerm(PrenomSlot[s]);
    // The moment as the slot holds it, in universal time: the offset field says so ("UT"), which
    // keeps the line exact whatever the slot's own offset kind (a legal time written with the
    // slot's offset would need that offset to be known, and reading it back could find another).
    if (JourJulienSlot[s] != kSansDate) {
        GestionDate::GetDat0(1, CalendrierSlot[s], JourJulienSlot[s]);
        const int annee = static_cast<int>(AnneeDat);
        n.Annee = annee < 0 ? u'-' + QString::number(-annee).rightJustified(4, u'0')
                            : QString::number(annee).rightJustified(4, u'0');
        n.Mois = Deux(static_cast<int>(MoisDat));
        n.Jour = Deux(static_cast<int>(JourDat));
        if (SansHeureSlot[s] != 1) {
            // GetDat0 with precision 1 has rounded the moment to the second already: cut.
            const int total = static_cast<int>(HeureDat * 3600.0);
            n.Heure = Deux(total / 3600);
            n.Minute = Deux(total / 60 % 60);
            n.Seconde = Deux(total % 60);
        }
    }
    n.AvecSecondes = true;
    n.Julien = CalendrierSlot[s] == 1;
    n.TagLongitude = MiseEnForme::FormatCoordonneeAtlas(LongitudeLieuSlot[s], QStringLiteral("E"), QString());
    n.TagLatitude = MiseEnForme::FormatCoordonneeAtlas(LatitudeLieuSlot[s], QStringLiteral("N"), QString());
    n.VilleAuto = LieuAtlasSlot[s] != 0;
    n.Pays = TrimZeroTerm(PaysSlot[s]);
    n.Zone = TrimZeroTerm(ZoneSlot[s]);
    if (n.Zone.compare(n.Pays, Qt::CaseInsensitive) == 0) n.Zone.clear();
    n.Ville = TrimZeroTerm(VilleSlot[s]);
    n.DecalageAutoCoche = false;
    n.TagTypeDecalage = QStringLiteral("UT");
    n.Sexe = GetCodeSexe(ComplementsSlot[s].Sexe);
    n.Codes = {TrimZeroTerm(ComplementsSlot[s].Codage1), TrimZeroTerm(ComplementsSlot[s].Codage2),
               TrimZeroTerm(ComplementsSlot[s].Codage3)};
    n.Notes = TrimZeroTerm(ComplementsSlot[s].Informations);
    LigneCarteCourante = ConstruireLigneCarte(n);
    return LigneCarteCourante;
}

bool EnregistrerCarteSlot(int16_t slot)
{
    if (!SlotValide(slot)) return false;
    if (servicesEntree.TempDo0) servicesEntree.TempDo0(false, LignesCartesNiveaux, CheminsCartesNiveaux);
    // A chart without a name is not saved.
    if (TrimZeroTerm(NomSlot[size_t(slot)]).isEmpty() && TrimZeroTerm(PrenomSlot[size_t(slot)]).isEmpty()) return false;
    const size_t e = EntreeDuSlot(slot);
    QString chemin = CheminsCartesNiveaux[e].trimmed();
    DialogueAnnule = false;
    if (chemin.isEmpty() || !RefusCibleEnregistrement(chemin).isEmpty()) {
        // No chart file yet (or one that takes no chart): the user chooses one, from the default.
        const auto ligne = [](int n) {
            return OptionsVoisins::services.LigneFichiers ? OptionsVoisins::services.LigneFichiers(n).trimmed()
                                                          : QString();
        };
        const QString defaut =
            ligne(18).isEmpty() ? QString() : GestFichiers::TerminerParBarre(ligne(19)) + ligne(18);
        if (!ChoisirFichierCartes(defaut, true, false) || DialogueAnnule || NomFichierCourant.isEmpty()) {
            DialogueAnnule = true;
            return false;
        }
        chemin = DossierCourant + NomFichierCourant;
    }
    QString nom, dossier;
    GestFichiers::SeparerChemin(chemin, nom, dossier);
    const QString ligne = LigneCarteDepuisSlot(slot);
    ResultatEnregistrement r;
    {
        const Restaurer<bool> remplacement(RemplacementSilencieux), silence(EnregistrementSilencieux);
        RemplacementSilencieux = EnregistrementSilencieux = true;
        r = EnregistrerLigneCarte(true, false, dossier, nom, ligne);
    }
    if (!r.enregistre && !r.identique) return false;
    CheminsCartesNiveaux[e] = chemin;
    return true;
}

}  // namespace S0A

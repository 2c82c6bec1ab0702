#include "texts/CreationTexte.h"

#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LangueTextes.h"
#include "core/Ressources.h"
#include "core/Cp1252.h"
#include "options/Options.h"
#include "texts/Abreviations.h"
#include "texts/ConstructionNatale.h"
#include "texts/ConstructionsCartes.h"
#include "texts/DocumentTexte.h"
#include "texts/EnteteTexte.h"
#include "texts/GenerationRtf.h"
#include "texts/ModulesTexte.h"
#include "texts/Substitution.h"

#include <QFile>
#include <cmath>

namespace GestionShowTextes {

namespace {

bool DansClasse(const char* classe, int16_t commande)
{
    const auto& c = PO::ServicesSubstitution.DansClasse;
    return c && c(QString::fromLatin1(classe), commande);
}

// The globals a creation or its builders change, put back on every way out (a builder that
// throws or stops half-way included): the chart slots and command state the builders set for
// their own charts, the aspect slots, the age field, the titles option, the text language and
// module, the display mode.
struct GardeCreation {
    int16_t aspects[2];
    int16_t slot;
    QString champ;
    int16_t slotCourant = SlotCourant, commande = CommandeCourante, carte = CommandeCarte;
    int16_t mode = ModeAffichage, titres = OptInt[14], langue = LangueTextes;
    QString module = NomModuleTexte, fichier = FichierTexteCourant;
    GardeCreation(int16_t s) : aspects{SlotsAspects[0], SlotsAspects[1]}, slot(s), champ(ComplementsSlot[size_t(s)].Codage1)
    {
        GenerationTexteEnCours = true;
        if (FC::services.SetPointeurSouris) FC::services.SetPointeurSouris(11);
    }
    ~GardeCreation()
    {
        ComplementsSlot[size_t(slot)].Codage1 = champ;
        SlotCourant = slotCourant;
        CommandeCourante = commande;
        CommandeCarte = carte;
        ModeAffichage = mode;
        OptInt[14] = titres;
        NomModuleTexte = module;
        FichierTexteCourant = fichier;
        if (LangueCourante == 2) InitAbreviations(LangueCourante);
        if (LangueTextes != langue) {
            LangueTextes = langue;
            InitAbreviations(LangueTextes);
        }
        GenerationTexteEnCours = false;
        AstuceEnAttente.clear();
        SlotsAspects[0] = aspects[0];
        SlotsAspects[1] = aspects[1];
        if (FC::services.SetPointeurSouris) FC::services.SetPointeurSouris(0);
    }
};

bool EstCommandeNatale(int16_t c)
{
    static const int16_t autres[] = {422, 442, 423, 443, 424, 444, 590, 425, 445, 446, 448, 557, 624};
    for (int16_t a : autres)
        if (a == c) return false;
    return true;
}

}  // namespace

int16_t CreerTexte(int16_t codeSortie, const QString& titre)
{
    const int16_t commande = CommandePrecedente;
    QString copie = ServicesEntete.LigneChoix ? ServicesEntete.LigneChoix(LigneChoixModule) : QString();
    if ((FamilleTextes == 0 || FamilleTextes == 1) && !copie.contains(u'1')) return 0;

    const GardeCreation garde(0);
    SlotCourant = 0;
    if (commande == 624) CommandeCourante = 78;
    ASTHEME::CalculerThemeCommande(commande, 0);
    if (commande == 466) {
        SlotCourant = 1;
        ASTHEME::CalculerThemeCommande(commande, 0);
    }
    // The age between the two charts in the first free field of the slot.
    const double age = std::floor((JourJulienSlot[1] - JourJulienSlot[0]) / 365.24219647 + 0.5);
    ComplementsSlot[0].Codage1 = QString::number(int(age)).rightJustified(2, u'0');
    if (DansClasse("texte-auteurs", commande) && commande != 421) OptInt[14] = 1;
    DocumentTexte.Images.clear();
    DocumentTexte.NbImages = 0;
    if (LangueCourante == 2 && commande != 448) {
        LangueTextes = OptInt[180];
        InitAbreviations(LangueTextes);
    }
    SetFichierModule(LangueTextes);

    bool entete = OptInt[183] != 0;
    int16_t genre = -1;
    int16_t paragraphes = 0;
    const bool generique = FamilleTextes == 1 || FamilleTextes == 2;
    if (generique && (commande == 422 || commande == 442)) {
        AjouterClefsComparaison();
        genre = 2;
    } else if (generique && (commande == 423 || commande == 443)) {
        AjouterClefsRevolution();
        genre = 3;
    } else if (generique && commande == 425) {
        AjouterClefsMonomeres();
    } else if (generique && EstCommandeNatale(commande)) {
        entete = copie.startsWith(u'1');
        while (copie.contains(u'1') && FC::TestInterruption()) {
            const int16_t g = int16_t(copie.indexOf(u'1'));
            if (g == 0) genre = 0;
            else if (g <= 24) AjouterGroupeNatal(g, 0);
            copie[g] = u' ';
        }
        if (DocumentTexte.Dimensionne()) paragraphes = DocumentTexte.NbClefs[0];
    }

    int16_t code = codeSortie;
    bool ecrit = false;
    const int16_t page = GenererTexteRtf(entete, genre, titre, paragraphes, code, &ecrit);
    QFile f(CheminTexteGenere());
    if (ecrit && (f.size() >= 100 || AfficherClefsTextes) && f.open(QIODevice::ReadOnly) &&
        ServicesCreation.AfficherTexteGenere)
        ServicesCreation.AfficherTexteGenere(FamilleTextes, titre, Cp1252::Decoder(f.readAll()));
    return page;
}

}  // namespace GestionShowTextes

#pragma once
// The product's studies made as the window makes them for the printer (15) or the screen (14),
// without the window: the choice line saved as line 83, the entry command it asks, the family,
// command and module of the product, the French text language, an empty document and the natal
// chart; the text language given back afterwards. The document is left as built.
#include "astro/CalculTheme.h"
#include "core/Commandes.h"
#include "core/LangueTextes.h"
#include "core/Ressources.h"
#include "shell/FichiersReglages.h"
#include "texts/Abreviations.h"
#include "texts/CreationTexte.h"
#include "texts/DocumentTexte.h"
#include "texts/EtudesProduit.h"
#include "texts/ModulesTexte.h"

namespace essai {

inline void FaireEtudesProduit(const QString& choix, int16_t codeSortie)
{
    Fichiers[83] = choix;
    Orvane::TypeSaisie = Orvane::ReglerSaisie(Orvane::DecoderChoix(choix)).commande;
    FamilleTextes = -1;
    CommandePrecedente = 587;
    NomModuleTexte = QStringLiteral("Orvane");
    LangueTextes = 1;
    GestionShowTextes::InitAbreviations(1);
    GenerationTexteEnCours = false;
    GestionRTF::InitDocument();
    CommandeCarte = 78;
    ASTHEME::CalculerThemeNatal(0);
    GestionShowTextes::CreerTexte(codeSortie, QStringLiteral("Etudes"));
    LangueTextes = LangueCourante;
    GestionShowTextes::InitAbreviations(LangueTextes);
}

}  // namespace essai

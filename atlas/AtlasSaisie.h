#pragma once
// What the atlas searches ask of the chart entry forms and of the list chooser (charts/), beyond
// ServicesSaisie. Chart entry installs these functions when its forms are built. Until then (and
// in tests that install their own) an empty function gives the behaviour noted.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

struct ServicesAtlas {
    // ---- Controls of the current entry level ----
    std::function<bool()> BaseCochee;                      // ChkBD.Value = 1. Default: false
    std::function<bool()> VilleAtlasCochee;                // CasVil.Value <> 0. Default: true
    std::function<bool()> HeuresCochees;                   // CasHM.Value = 1. Default: false
    std::function<void(bool)> SetHeuresCochees;            // CasHM.Value
    std::function<void(const QString&)> SetTexteVille;     // TxtVil.Text
    std::function<QString()> TexteZone;                    // TxtZon.Text. Default: empty
    std::function<QString()> TagLatitude;                  // EtiLat.Tag. Default: empty
    std::function<QString()> TagLongitude;                 // EtiLon.Tag. Default: empty
    // Puts a coordinate text of a place line into the level's fields (1 longitude, 2 latitude);
    // a trailing "." marks a place not taken from the atlas.
    std::function<void(int16_t genre, const QString& texte)> RemplirChampsDepuisLigne;
    // Puts a chosen town line into the entry form and reports the town found.
    std::function<void(const QString& ligne)> AppliquerVilleChoisie;
    // The message that a town was found. Default: the text, " : " and the country.
    std::function<QString(const QString& texte, const QString& pays)> MessageVilleTrouvee;
    // Resets the level's town-to-search and second-search flags and remembers the town box text.
    std::function<void()> ReinitialiserRecherche;
    // Builds the chart line of the level with the request to save its town (a town typed in the
    // list chooser).
    std::function<void()> ConstruireLigneCarteAvecVille;

    // ---- The list chooser (FrmFichiers) and the letter chooser (ChoixVillesAZ) ----
    // Shows ListeVillesChoix modally with a title and the line to select first; gives the chosen
    // line (a leading blank marks a new town typed in), or sets DialogueAnnule.
    // Default: nothing is chosen (DialogueAnnule set).
    std::function<QString(const QString& titre, int selection)> ChoisirDansListe;
    // Leading letters of the towns to list. Default: empty (cancelled).
    std::function<QString()> ChoisirLettres;
    // The exchange window with the nearby towns. Default: nothing shown.
    std::function<void(const QString& legende, const QStringList& lignes)> AfficherVillesProches;
    // Help of a form by its help context (the other help format with the right button), and the
    // help on a country's summer-time history. Default: nothing shown.
    std::function<void(int32_t contexte, bool autreFormat)> AfficherAide;
    std::function<void(const QString& pays)> AideHeureEtePays;
    // The busy pointer (true busy, false normal). Default: nothing.
    std::function<void(bool)> PointeurOccupe;
    // The progress bar over the level's title while a town is sought through the regions of a
    // country one after the other: the part done (0 to 1), negative hides it. Default: nothing shown.
    std::function<void(int16_t niveau, double fraction)> Progression;
};

inline ServicesAtlas servicesAtlas;

// ---- The list of the list chooser (FrmFichiers.LisFic(0)) --------------------------------------
// The atlas searches fill it; the list chooser shows it.
inline QStringList ListeVillesChoix;
// Kind of the list: 0 atlas towns, 3 towns of the city database.
inline int16_t TypeListeChoix = 0;
// Set by the OK button of an entry form around its town search.
inline bool RechercheDepuisOK = false;

// ---- Countries divided into regions (built from the atlas index, see Geo::ConstruireGroupes) --
// For each country name: the name, the indexes of its numbers in NumerosPaysEte and the index
// record numbers minus 1, as numbers each followed by a blank.
inline QStringList GroupesPaysNoms;
inline QStringList GroupesPaysCodes;
inline QStringList GroupesPaysIndex;

// The chosen line of the list chooser (FrmFichiers.Tag).
inline QString TagChoixVille;

// Small helpers shared by the atlas look-ups and the city database search.
#include "atlas/EtatSaisie.h"
#include "atlas/ServicesSaisie.h"

namespace AtlasAide {

// Separator between a town and its region in the lists: " § ".
inline const QString kParagraphe = QStringLiteral(" \u00A7 ");

// The entry level being filled (0..2).
inline int Niveau()
{
    const int n = NiveauxSaisie.NiveauSaisieCourant;
    return n >= 0 && n <= 2 ? n : 0;
}

// A message in the entry level's message box, in a colour.
inline void Message(const QString& texte, int32_t couleur)
{
    if (servicesSaisie.AfficherMessageSaisie) servicesSaisie.AfficherMessageSaisie(texte, couleur);
}

// The busy pointer, on or off.
inline void Occupe(bool oui)
{
    if (servicesAtlas.PointeurOccupe) servicesAtlas.PointeurOccupe(oui);
}

// The progress bar in the frame of an entry level: the part done (0 to 1), negative hides it.
inline void Barre(int niveau, double fraction)
{
    if (servicesAtlas.Progression) servicesAtlas.Progression(int16_t(niveau), fraction);
}

}  // namespace AtlasAide

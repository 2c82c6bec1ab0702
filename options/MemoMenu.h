#pragma once
// Small option services: the sign boundaries of the unequal zodiac, the chart parameters
// remembered per command (MemoMenu.dat), the remembered declination-strip toggle
// (MemoClick.dat), the search of a keyed section in a text file, the date field of a dialog tied
// to a chart slot, a list of two-digit codes, the names of the graphic styles and school presets,
// and the temporary switch of date-search options while a text is produced.

#include "core/Enregistrement.h"

#include <QFile>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

// ---- Choices of the chart parameters dialog (preselected from MemoMenu.dat) ----
inline int16_t ChoixPresentation = 0;
inline int16_t ChoixAspectsNiveaux = 0;
inline int16_t ChoixTroisiemeNiveau = 0;
inline int16_t CommandeTroisiemeNiveau = 254;
inline std::array<int16_t, 4> ChoixLieuxNiveaux{-1, -1, -1, -1};
inline int16_t ChoixReglette = 0;
inline int16_t JeuOptionsChoisi = 0;
// The graduated strip shown with the current chart (0 none ... 4 heights).
inline int16_t RegletteAffichee = 0;

// The remembered declination-strip toggle (MemoClick.dat).
inline bool MemoEchelleDeclinaisons = false;

// The text file left open by GestionOptions::ChercherClefFichier (null when none).
inline std::unique_ptr<QFile> FichierClef;

// One saved state of the date-search text options (`active` false: nothing saved).
struct SauvegardeTexte {
    QString Str30, Str, StrPoints;
    int16_t Int2a = 0, Int2b = 0;
    bool active = false;
    int16_t genre = 0;   // the kind whose slots were saved
};
inline SauvegardeTexte SauvegardeOptionsTexte;

// A record of MemoMenu.dat: ten 16-bit integers, 20 bytes.
struct EnregistrementMemoMenu {
    int16_t Presentation = 0;
    int16_t Aspects = 0;
    int16_t TroisiemeNiveau = 0;
    int16_t CommandeNiveau3 = 254;
    std::array<int16_t, 4> Lieux{-1, -1, -1, -1};
    int16_t JeuOptions = 0;
    int16_t Reglette = 0;

    static constexpr qsizetype Taille = 20;
    static EnregistrementMemoMenu Lire(const Enregistrement& e);
    Enregistrement Ecrire() const;
};

namespace GestionOptions {

inline constexpr int NombreEnregistrementsMemoMenu = 600;

void SetDivisionZodiaque(int16_t genre, QString& table);

QString CheminMemoMenu();
QString CheminMemoClick();
// The default record of a command of a new MemoMenu.dat.
EnregistrementMemoMenu MemoMenuDefaut(int16_t commande, int16_t troisiemeNiveau);
void MemoCommandeCliquee(bool ecrire);
void MemoParametresCommande(bool panneau, bool ecrire, int16_t commande);

bool ChercherClefFichier(bool afficher, const QString& chemin, const QString& clef);
// The next line of FichierClef (Windows-1252), false at its end or when none is open.
bool LireLigneClef(QString& ligne);

QString DateTexteCarte(int16_t slot, bool lecture, const QString& separateur, const QString& texte);
QString AjouterCodeListe(const QString& liste, int16_t code);
QString NomThemeGraphique(int16_t style);
QString NomEcole(const QString& liste, int16_t entree, int16_t& codeTrouve);

}  // namespace GestionOptions

namespace TT {

// With `sauver` true saves the date-search options of a text kind (2 to 5) and switches them for a
// text run, unless a state is saved already; with false gives the saved state back. A give-back
// with nothing saved changes nothing (both callers of a text run give back, the second finds
// nothing and must not empty the user's options).
void BasculerOptionsTexte(int16_t genre, bool sauver);

}  // namespace TT

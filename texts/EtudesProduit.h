#pragma once
// The studies of the text-module product (text family -1, module "Orvane"): a set of ready-made
// studies written one after the other into section 0 of the interpretation document, each a
// sequence of keyed entries of the product's module (OrvaneFR): numbered cards, titles, picture
// lines, a header and data block per study, its end and, in print runs only, the page breaks.
//
// The choices are the 18 characters of the settings line 83 (the product window's boxes, "1"
// ticked): 1 cover page, 2 data blocks, 3 natal chart picture, 4..16 the studies FICH, SYNT,
// KARM, PROF, ENFA, NUME, COUP, TRAN, CALE, (13 the solar-return picture), REVS, PROG, CHIN,
// 17 final page, 18 the check notes for the module's author (VerificationCanevas).
//
// Every key but chart pictures ("¤" + chart-state file) and page breaks ("§<page>") begins with
// "_": the study code ("_FICH") followed by a card number on three digits ("_FICH375"), or a fixed
// kind ("_TITRE 18|TI|...", "_TITRE BLEU|TI|...", "_PHRASE|TI|...", "_UNE LIGNE",
// "_IMAGE|IMG|Ovn<picture>.bmp|TI|...", "_ENTETE FICH|A2|...", "_FICH DONNEES|LE|...",
// "_FICH FINALE|LE|...", "_FINALE|LE|..."). Labels are short French texts naming the card.
//
// The driver keeps and gives back every global it moves (slots 1 and 2's moments, the current
// slot and commands, the layout, the aspect slots and list flags, options 38, 55 and 71, and the
// date searches' points, aspects and switches the dated studies set).
//
// Owns the hook table Orvane::ServicesEtudes (declared by Crochets::DeclarerTexts): the date
// searches answer RechercherTransits, the command layer ImageCarte (EtudesProduitFenetres::Installer).

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace Orvane {

// One event of a date search over the study's period: its moment, the natal point N (first list),
// the moving point M (second list) and the aspect code (1 conjunction ...).
struct EvenementTransit {
    double jour = 0;
    int16_t natal = 0;
    int16_t mobile = 0;
    int16_t code = 0;
};

struct ServicesEtudesType {
    // Date searches: the events of the period from slot 1's moment to slot 2's with the settings
    // the study wrote (natal points of option string 9, moving points of option string 12, the
    // aspect codes of option string 34), in date order. Default: no event.
    std::function<std::vector<EvenementTransit>()> RechercherTransits;
    // Command layer: runs a chart command for a printed picture and writes the chart state into
    // the temp folder under the file name given; true when written. Default: nothing written.
    std::function<bool(int16_t commande, const QString& fichier)> ImageCarte;
};
inline ServicesEtudesType ServicesEtudes;

// ---- Module state (lives from one run to the next) ----------------------------------------------
inline bool VerificationCanevas = false;
inline bool EtudeEnCours = false;
// True while the studies are printed.
inline bool EtudeProduitEnCours = false;
// The entry command chosen by the product window (78, 256, 593, 83, 450, 106, 71).
inline int16_t TypeSaisie = 78;
inline int16_t ModeEtude = 2;
inline int16_t SlotPartenaire = 3;
inline QString CodeEtude;
inline int32_t AnneeEtude = -9999;
inline QString NomNumerologie, PrenomNumerologie;
inline int16_t SigneSoleil = 0, SigneAscendant = 0;
inline QString DominantesNatal, DominantesPartenaire;
// The solar-return period text of the product window ("du ... au ...").
inline QString TexteDateRS;

inline constexpr int kNombreChoix = 18;
// Boxes of the choice line.
enum Choix : int {
    kPageGarde = 0, kDonneesEtudes = 1, kImageNatale = 2, kNatal = 3, kSynthese = 4, kKarmique = 5,
    kProfessionnel = 6, kEnfant = 7, kNumerologie = 8, kCouple = 9, kTransits = 10, kCalendrier = 11,
    kImageRS = 12, kRevolution = 13, kProgressions = 14, kChinois = 15, kPageFinale = 16, kCanevas = 17
};
// The choice line of the settings (line 83) with the defaults of a line without any "1" (boxes
// 0, 2, 3 and 4); box 17 as saved.
QString LigneChoixEtudes();
// A choice line as 18 flags; a line that holds no "1" gives the defaults.
std::array<bool, kNombreChoix> DecoderChoix(const QString& ligne);

// ---- The product window's rules ------------------------------------------------------------------
// The window's fixed texts follow the interface language (French, English, Italian, Spanish; French
// for any other): the table of texts/donnees/TextesProduit.tsv by key, "|1" and "|2" replaced by the
// arguments. The studies' own titles and labels stay French, as their module.
QString TexteFenetre(const QString& clef, const QString& a1 = {}, const QString& a2 = {});
// The caption of a box (the study boxes with "+ " before it); box 11 names twelve months under
// start code 376; box 17 is text 2088.
QString LegendeChoix(int boite);
bool EstBoiteEtude(int boite);
// Any of the forecast boxes 10, 11, 12, 13, 14.
bool PrevisionChoisie(const std::array<bool, kNombreChoix>& c);
// The chart entry the ticked boxes ask: its command, the entry kind (1 natal only, -1 two levels,
// -2 three), the level-3 command and titles, the solar-return place flag and whether the return
// buttons show.
struct ReglageSaisie {
    int16_t commande = 78;
    int16_t typeSaisie = 1;
    int16_t commandeNiveau3 = 254;
    QString titreDeuxieme, titreNiveau3;
    bool lieuRevolution = false;
    bool boutonsRevolution = false;
};
ReglageSaisie ReglerSaisie(const std::array<bool, kNombreChoix>& c);
// The warning of the lunar calendar chosen with a solar-return box; "" when the choices agree.
QString AvertissementChoix(const std::array<bool, kNombreChoix>& c);
// What the couple or numerology study lacks in the charts (" le prénom du 1er thème et le prénom
// du partenaire", " le nom", " le prénom"); "" when nothing.
QString ElementsManquants(const std::array<bool, kNombreChoix>& c, int16_t slotPartenaire);
// "Désélectionner toutes les études": boxes 2 to 15 unticked.
void DeselectionnerEtudes(std::array<bool, kNombreChoix>& c);
QString EncoderChoix(const std::array<bool, kNombreChoix>& c);
// The window's first text (before any study is made).
QString TexteAccueil();

// ---- Driver -------------------------------------------------------------------------------------
// Writes the chosen studies into section 0 of the document; codeSortie 14 shown, 15 printed.
void GenererEtudes(int16_t codeSortie);
// The menu item's caption.
QString LibelleMenu();
// Mode, partner slot and the chart window's layout from TypeSaisie (256 or 85: mode 1, slot 1,
// layout 1; otherwise 2, slot 3, layout 5).
void InitOptionsEtude();

// ---- Entry writers ------------------------------------------------------------------------------
void Entree(const QString& clef, const QString& libelle);
void CarteNumero(int n, const QString& libelle);
void Titre18(const QString& texte);
void TitreBleu(const QString& texte);
void Phrase(const QString& texte);
void TitreBleuNombre(int n, const QString& texte);
void LigneImage(const QString& image, const QString& titre);
void LigneDateNaissance(int16_t slot, int16_t signe, const QString& texte);
void EntetesEtudes(int16_t genre);
void FinEtude(bool suivante, bool impression);
QString EnSigne(int16_t signe);
QString NomMaisonEn(int16_t maison);
QString TextePoints(int n);
// Point names and codes of keys (entry point + 13 of the tables), sign code (Aries 0).
QString NomPointEtude(int16_t point);
QString AbrevPointEtude(int16_t point);
QString AbrevSigneEtude(int16_t signe);

// ---- The studies --------------------------------------------------------------------------------
void EtudeNatale();
void EtudeEnfant();
// kind: 78 natal, 83 solar return, 71 progressions.
void SectionAspects(int16_t genre);
// The combined Sun and Venus card of a slot; CodeEtude becomes "_SOLV".
int FicheCombinee(int16_t slot, QString& texte);
QString TriadesEnfant();
void EtudeSynthese();
void EtudeKarmique();
void EtudeProfessionnelle();
void EtudeCouple(int16_t slotPartenaire);
QString RemplacerPrenoms(const QString& texte);
void EtudeRevolutionSolaire();
void EtudeProgressions();
void EtudeTransits();
void EtudeCalendrier();
void EtudeChinoise();
QString NomAnimal(int index);
QString NomAgent(int index);

// ---- The keyword file of the synthesis ------------------------------------------------------------
struct MotClef {
    int carte = 0;
    QString adjectif, nuance;
    int score = 0;
    std::array<int, 10> planetes{};
    std::array<int, 12> signes{};
    std::array<int, 5> secteurs{};   // 1..4 used
};
inline constexpr int kMaxMotsClefs = 20;
// Reads the keywords of a keyword file's text (at most 20 complete ones); `incomplets` receives the
// numbers and adjectives of the keywords left incomplete.
std::vector<MotClef> LireTexteMotsClefs(const QString& texte, QStringList* incomplets = nullptr);
// The keyword file: "OvnMotsClefs.txt" of the documents' data folder.
QString CheminMotsClefs();

// ---- Numerology -------------------------------------------------------------------------------------
// The numbers the numerology study reads: life path L, the totals of the first name, all letters,
// vowels, other letters and family name, the letters of each value 1..9 and the personal year.
struct NombresEtude {
    int cheminDeVie = 0;
    int totalPrenom = 0, totalLettres = 0, totalVoyelles = 0, totalConsonnes = 0, totalNom = 0;
    std::array<int, 10> comptes{};
    int anneePersonnelle = 1;
};
// The numbers of the names and birth of slot 0 (the numerology of the study engine).
bool NombresNumerologie(const QString& nom, const QString& prenom, int annee, NombresEtude& n);

// Digit sums until one digit, 11 or 22; the text index (11 is 10, 22 is 11).
int ReduireNombre(int n);
int IndexNombre(int n);
// The cards of the numerology study from its numbers; `images` draws each number's picture.
void EtudeNumerologie(const NombresEtude& n, bool images);
void EtudeNumerologie();
// Draws the picture of a number into the temp folder ("Ovn" + name + number + ".bmp"); its path.
QString ImageNombre(const QString& nom, int nombre);

// ---- Chinese astrology ----------------------------------------------------------------------------
struct ThemeChinois {
    int annee = 0;      // the Chinese year Y
    int animal = 0;     // 1..12
    int agent = 0;      // 1..5
    int polarite = 0;   // 1 Yin, 2 Yang
    int animalHeure = 0;
    int agentHeure = 0;
};
// From the moment of birth on the study's clock (day number + hours / 24) and the day number of
// the Sun at 315 degrees that starts the Chinese year of that moment's calendar year or before.
ThemeChinois CalculerChinois(double jourNaissance, double heures, int anneeDebut, double debutAnnee,
                             double heureLocale);
// The animal of the hour 0..24 (23 h to 1 h the Rat).
int AnimalHeure(double heure);
int AgentHeure(int animalHeure);

}  // namespace Orvane

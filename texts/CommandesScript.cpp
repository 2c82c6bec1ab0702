/*
 * Runs the listing, calculation and ordering commands of a script, together with the statistics
 * directives and their state file. ExecuterCommandeListe picks a handler from CommandeScript; the
 * handler takes its arguments one by one with LireItem, so the order of those reads is the syntax
 * of the command. Handlers that work on points load them with LireListePoints, walk them with
 * PointListe and write text keys through Ecrire. Aspect listings leave their settings in gListes,
 * and LibelleAspectListe turns the aspect found into a key from them. Other results pass from one
 * command to the next through VariablesScript, OrdrePointsSlot and the chart slots, so commands
 * such as FOR, OAZ and PAZ depend on being run in that order.
 */
#include "texts/CommandesScript.h"

#include "astro/AspectsVoisins.h"
#include "astro/AutresCalAstronomie.h"
#include "astro/Aspects.h"
#include "astro/CalculTheme.h"
#include "astro/SphereLocale.h"
#include "charts/EtatCartes.h"
#include "charts/GestFichiers.h"
#include "charts/LigneCarte.h"
#include "charts/Qck.h"
#include "texts/CheminsScript.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/FichierUtilisateur.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "core/SortieTableau.h"
#include "core/Vb.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/ListesPoints.h"
#include "options/Options.h"
#include "techniques/CadreRapport.h"
#include "techniques/DominantesTextes.h"
#include "techniques/RapportsVie.h"
#include "core/GestionDate.h"
#include "techniques/Forces.h"
#include "techniques/ReglesTraditionnelles.h"
#include "texts/Abreviations.h"
#include "texts/CodesScript.h"
#include "texts/EtatScript.h"
#include "texts/GenerationScript.h"
#include "texts/LecteurScript.h"
#include "texts/RequetesScript.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <cmath>
#include <vector>

namespace SC {

namespace {

// The parameters of the listing commands, kept from one command to the next.
struct EtatListes {
    // Entry 0 names the file of the aspect keys. Entries 1 and 3 are the two outputs of an
    // ordinary listed point; 2 and 4 replace them for the first points counted by FOR.
    std::array<QString, 5> parametres;   // ParametresListe 0..4
    // What the aspect part of a key holds: 0 the angle, 1 the angle with "+++" for 60 and 120, 20
    // to 23 a mark taken from the options. Negative values written in a script are turned into
    // these by ListerAspects.
    int16_t selectionAspects = 0;
    QString titreAspects;
    std::array<int16_t, 2> disposition{};   // key layout, heading pending
    std::array<int16_t, 2> modePaires{};    // pair mode (signed), slot swap of P12
    // The absolute value of modePaires[0], raised from 0 to 1 when a chart is compared with
    // itself. The sign stays in modePaires, where it reverses which half of the pairs is kept.
    int16_t modePairesCourant = 0;
    bool sansFiltre = false;
    // The chart fields as the script wrote them, not slots: any value other than 0 gives the mark
    // "^" and the second file name.
    std::array<int16_t, 2> slotsMarques{};
    // The codes of the pair being tested, entry 0 for the inner loop and 1 for the outer one. They
    // are filled before the aspect search and read back by LibelleAspectListe.
    std::array<QString, 2> codesPaire;
    bool parMaison = false;
    // LibelleAspectListe writes nothing unless this is set, so aspects found by other calculations
    // leave no key.
    bool enCours = false;                   // an aspect loop of a listing runs
    // PAZ reads its order of points from this slot.
    int16_t slotFor = 0;                    // the slot of the last FOR or POS
};
EtatListes gListes;
// The lines of the events file of CA2 and the next one to read.
QStringList gEvenements;
// Kept between charts, since each chart of a run takes one more line; it goes back to 0 at the
// first chart.
qsizetype gEvenementSuivant = 0;

int Entier(const QString& t) { return SC2::ValEntier(t); }
// Clamped before the narrowing, so 40000 becomes 32767 and not a negative number.
int16_t Entier16(const QString& t) { return int16_t(std::clamp(SC2::ValEntier(t), -32768, 32767)); }

bool Ecrire(const QString& fichier, const QString& clef, const QString& option = QString())
{
    return EcrireTexteClef(fichier, clef, option);
}

double Degres(double radians) { return FC::Normaliser360(radians * 180.0 / FC::Pi); }

// A chart field of a script: 0 (or less) the natal chart, any higher value the chart of slot 2. The
// aspect finder is given that slot too, not the number as written: it reads latitudes, mundane
// positions and orb factors from its slots, and slot 1 holds no chart of the script.
int16_t SlotDeCarte(int carte) { return carte < 1 ? 0 : 2; }

// Outside -13 to 55 the answer is an empty text instead of a read past the abbreviations.
QString Abrev(int code) { return code >= -13 && code <= 55 ? TableAbreviations[code] : QString(); }

// The sign abbreviation of a longitude in degrees.
QString AbrevSigne(double degres)
{
    // The zero-based sign is moved to its place in the abbreviations: sign 4 gives 4 + 1 - 13 =
    // -8.
    const int16_t s = I8::SigneDeDegres(degres);
    return s >= 0 && s <= 11 ? Abrev(s + 1 - 13) : QString();
}

// Pads but never cuts: 7 gives "07" and 123 stays "123".
QString Deux(int n) { return QString::number(n).rightJustified(2, u'0'); }

// ---- Positions by sign, house and ruler --------------------------------------------------------
void SignesMaisonsMaitres(const QString& jeton)
{
    // carte1 is the chart whose houses are used and carte2 the chart whose points are placed in
    // them, so different values give an overlay. The points come last, on a parameter line of
    // their own.
    const int carte1 = Entier(LireItem());
    const int carte2 = Entier(LireItem());
    SC2::SelecteursOperandes[4] = int16_t(std::clamp(carte1, -32768, 32767));
    SC2::SelecteursOperandes[5] = int16_t(std::clamp(carte2, -32768, 32767));
    const QString fichier = LireItem();
    const QString suffixe = LireItem();
    const QString codeParametre = LireItem();
    const int16_t slotMaisons = SlotDeCarte(carte1);
    const int16_t slotPoints = SlotDeCarte(carte2);
    QString marqueMaisons = carte1 < 1 ? QStringLiteral("\u00B0") : QStringLiteral("^");
    QString marquePoints = carte2 < 1 ? QStringLiteral("\u00B0") : QStringLiteral("^");
    // The fifth item has two uses: "^" turns the degree marks on, and a text of three characters
    // or more replaces the code of the point in the keys.
    MarquesDegre = codeParametre == QLatin1String("^");
    if (!MarquesDegre) marqueMaisons = marquePoints = QStringLiteral(" ");
    LireListePoints(LireLigneParametre());
    const bool sig = jeton == QLatin1String("SIG");
    const bool maison = jeton == PrefixesClefs[3];
    // Every word other than SIG and the house keyword works on rulers: the entry itself is not
    // placed, the rulers of the sign it falls in are.
    const bool maitres = !sig && !maison;
    FlagAbandon = false;
    for (int n = 0; n <= DernierIndexListe && FC::TestInterruption(); ++n) {
        int16_t numero = 0;
        double position = 0;
        QString codeEntree;
        if (!PointListe(int16_t(carte2), n, numero, position, codeEntree)) continue;
        int16_t h = -1;
        int16_t point = -1;
        // Up to 24 an entry is a point, whose house is looked up in the chart of the houses.
        if (numero <= 24) {
            point = SC1::ConvertirIndexPoint(numero);
            SlotCourant = slotMaisons;
            h = I8::MaisonDuPoint(slotMaisons, true, 0, LongitudePoint[size_t(slotPoints)][size_t(point)]);
            if (h == -1) continue;
        } else {
            // From 25 on an entry is a cusp: 25 gives house 2, 35 gives house 12, and 36 gives 13,
            // which stands for house 1.
            h = int16_t(numero - 23);
            if (h == 13) h = 1;
        }
        QString codePart = codeEntree;
        std::vector<int16_t> passes;
        if (maitres) {
            // The key names the ruler by house: the ruler letter and two digits, "07" for house 7.
            // A sign may have two rulers, and each gets a pass of its own below.
            codePart = LettreMaitre + Deux(h);
            const I8::Paire r = I8::MaitresDuSigne(27, I8::kSansSigne, position * FC::Pi / 180.0);
            if (r.premier == -1 && r.second == -1) continue;
            passes.push_back(r.premier);
            if (r.second != -1) passes.push_back(r.second);
        } else {
            // One pass without a ruler; -2 differs from -1, which means that a ruler is missing.
            passes.push_back(-2);
        }
        for (int16_t maitre : passes) {
            if (!FC::TestInterruption()) break;
            if (maitres && maitre == -1) continue;
            double pos = position;
            QString queue;
            if (maitres) {
                // A ruler without a computed position in the chart of the points is skipped. From
                // here on, pos is the ruler's position and no longer that of the listed entry.
                const double l = LongitudePoint[size_t(slotPoints)][size_t(std::clamp<int16_t>(maitre, 0, 47))];
                if (l == kSansValeur) continue;
                pos = Degres(l);
                if (jeton == QLatin1String("PGO") || jeton == QLatin1String("PGM")) queue = Abrev(maitre);
            }
            int16_t hm = h;
            // The house found above belongs to the entry, so a ruler needs its own. With the house
            // keyword a cusp also passes this test, its number being above 19: it is a cusp of the
            // points' chart and has to be placed among the houses of the other chart.
            if (maitres || (maison && (numero <= 24 ? point : numero) > 19)) {
                SlotCourant = slotMaisons;
                hm = I8::MaisonDuPoint(slotMaisons, true, 0, pos * FC::Pi / 180.0);
                if (hm == -1) continue;
            }
            QString code = codeParametre.size() > 2 ? codeParametre : codePart;
            // A suffix of three characters or more asks for one more key, written ahead of the
            // position key.
            if (suffixe.size() > 2) Ecrire(fichier, code + marqueMaisons + suffixe);
            QString milieu;
            if (sig) {
                milieu = AbrevSigne(pos);
                marqueMaisons = QStringLiteral(" ");
            } else {
                milieu = GestionShowTextes::CodeMaisonTexte(hm);
            }
            // For GMA the key ends with the sign the same ruler holds in the chart of the houses.
            if (jeton == QLatin1String("GMA"))
                queue =
                    AbrevSigne(Degres(LongitudePoint[size_t(slotMaisons)][size_t(std::clamp<int16_t>(maitre, 0, 47))]));
            Ecrire(fichier, code + marquePoints + milieu + marqueMaisons + queue);
            // These two words add a key with the ruler's sign after the one with its house, unless
            // the first write raised the abandon flag.
            if ((jeton == QLatin1String("GMS") || jeton == QLatin1String("PGM")) && !FlagAbandon)
                Ecrire(fichier,
                       code + marquePoints +
                           AbrevSigne(
                               Degres(LongitudePoint[size_t(slotPoints)][size_t(std::clamp<int16_t>(maitre, 0, 47))])) +
                           marqueMaisons + queue);
        }
        FC::DoEventsSiLibre();
    }
}

// ---- Orders of points ----------------------------------------------------------------------------
void Ordonner(int critere, int borne)
{
    // Starts from the plain order 0, 1, 2 and so on, with places past 46 all holding 46, so the
    // result does not depend on an earlier sort. The slot comes from the last selector set, and
    // SlotCourant stays on it afterwards.
    SlotCourant = std::clamp<int16_t>(SC2::SelecteursOperandes[4], 0, int16_t(kNombreSlots - 1));
    auto& ordre = OrdrePointsSlot[size_t(SlotCourant)];
    for (int16_t i = 0; i < int16_t(ordre.size()); ++i) ordre[size_t(i)] = std::min<int16_t>(i, 46);
    const auto valeur = [&](int rang) {
        const int e = ordre[size_t(rang)];
        return ValeurCritere(critere, e, e + 1);
    };
    // Sorts ranks 0 to borne from the highest value to the lowest and leaves later ranks alone.
    // Values 3, 8, 5 become 8, 3, 5 in the first round and 8, 5, 3 in the second. The comparison
    // is strict, so equal values are not exchanged.
    for (int i = 0; i < borne; ++i)
        for (int j = i + 1; j <= borne; ++j)
            if (valeur(i) < valeur(j)) std::swap(ordre[size_t(i)], ordre[size_t(j)]);
}

void ClefsOrdonnees()
{
    // Writes one key per rank of the order that Ordonner left in the slot of the last FOR or POS.
    // The offset chooses what an entry stands for: with 101, entry 3 gives 104 and so house index
    // 3; with 0 it stays point 3.
    const QString fichier = LireItem();
    const int decalage = Entier(LireItem());
    const int premier = Entier(LireItem());
    const int dernier = Entier(LireItem());
    const auto& ordre = OrdrePointsSlot[size_t(std::clamp<int16_t>(gListes.slotFor, 0, int16_t(kNombreSlots - 1)))];
    // Ranks outside the order are cut off, so a script may ask for more than there are.
    for (int r = std::max(premier, 0); r <= std::min(dernier, int(ordre.size()) - 1); ++r) {
        // The sum is made in 64 bits because the offset is any integer the script wrote.
        const int64_t v = int64_t(ordre[size_t(r)]) + decalage;
        QString clef;
        if (v >= 0 && v <= 100) clef = SC3::CodeDePoint(int16_t(v));
        else if (v >= 101 && v <= 112) clef = SC3::CodeMaisonScript(int16_t(v - 101));
        else if (v >= -13 && v <= -2) clef = SC3::CodeSigne(int16_t(v));
        Ecrire(fichier, clef);
    }
}

// ABC: each point's neighbours in the ring's display order.
void VoisinsAnneau()
{
    const int slot = Entier(LireItem());
    if (slot < 0 || slot >= kNombreSlots) return;
    SlotCourant = int16_t(slot);
    const std::vector<int16_t> ordre =
        ServicesInterpretation.OrdreAnneau ? ServicesInterpretation.OrdreAnneau(int16_t(slot)) : std::vector<int16_t>{};
    // Points outside this choice are passed over, so the neighbours stored are the nearest chosen
    // points and not necessarily the adjacent ones on the ring.
    const auto pris = [](int16_t p) {
        return (p >= 0 && p <= 9) || p == 19 || p == 20 || (CodeDemarrage == 332 && ((p >= 12 && p <= 16) || p == 18));
    };
    int avant = -1, courant = -1;
    bool premier = true;
    auto& v = SC2::VariablesScript;
    // Two rounds close the ring. With A, B, C the first round stores A before its predecessor is
    // known, with -1; the second stores C between B and A, then A again between C and B.
    for (int tour = 0; tour < 2; ++tour)
        for (int16_t p : ordre) {
            if (!pris(p)) continue;
            if (courant >= 0) {
                const size_t i = size_t(courant + SC2::DecalageVariables);
                // The sum is tested for being negative because size_t would turn it into a huge
                // index. The predecessor goes at the point's place and the successor 28 places
                // further on.
                if (courant + SC2::DecalageVariables >= 0 && i + 28 < v.size()) {
                    v[i] = float(avant);
                    v[i + 28] = float(p);
                }
            }
            avant = premier ? -1 : courant;
            premier = false;
            courant = p;
        }
}

// ENC: the key of a point between its two neighbours.
void Encadrement()
{
    // Reads the neighbours that ABC stored, with the same offset and the same distance of 28, so
    // ABC has to come first in the script.
    const QString fichier = LireItem();
    const int mode = Entier(LireItem());
    const QString code = LireItem();
    const int p = ValeurCodeCritere(code, 0);
    if (p < 0 || p > 46 || !FC::PointSelectionne(false, SlotCourant, int16_t(p), 1)) return;
    const int i = p + SC2::DecalageVariables;
    if (i < 0 || size_t(i) + 28 >= SC2::VariablesScript.size()) return;
    int avant = int(std::lround(SC2::VariablesScript[size_t(i)]));
    int apres = int(std::lround(SC2::VariablesScript[size_t(i) + 28]));
    // With a mode other than 0 the two neighbours are put in rising order: 7 and 2 are written as
    // 2 and 7, so one key serves both directions. Start codes 331 and 332 keep the order of the
    // ring.
    if (CodeDemarrage != 331 && CodeDemarrage != 332 && apres < avant && mode != 0) std::swap(avant, apres);
    Ecrire(fichier, Abrev(avant) + u' ' + Abrev(p) + u' ' + Abrev(apres));
}

// INT: the pairs of opposite signs that no cusp of houses 1 to 6 falls in.
void Interceptions()
{
    const int carte = Entier(LireItem());
    SC2::SelecteursOperandes[4] = int16_t(std::clamp(carte, -32768, 32767));
    const QString fichier = LireItem();
    const QString option = LireItem();
    // Tested after the arguments are read, so the script's reading position has moved past them
    // even when the command ends here with a beep.
    if (GestionOptions::ConstellationsInegalesActives()) {
        if (ServicesSortieScript.Bip) ServicesSortieScript.Bip();
        return;
    }
    const int16_t slot = SlotDeCarte(carte);
    QString marques(6, u' ');
    for (int m = 0; m < 6; ++m) {
        // Each mark stands for an axis of two opposite signs, hence the remainder by 6: signs 2
        // and 8 share mark 2. Cusps in signs 0, 1, 1, 3, 4, 5 leave mark 2 blank, and the pair
        // written is that of signs 2 and 8.
        const int16_t s = I8::SigneDeLongitude(CuspesSlot[size_t(slot)][size_t(m)]);
        if (s >= 0 && s <= 11) marques[s % 6] = u'1';
    }
    bool ecrit = false;
    for (;;) {
        const qsizetype k = marques.indexOf(u' ');
        if (k < 0) {
            if (!ecrit) Ecrire(fichier, QStringLiteral("AUCUN"));
            return;
        }
        // The blank is filled as soon as it is found, which moves the search on to the next one
        // and ends the loop after at most six pairs.
        marques[k] = u'1';
        Ecrire(fichier, Abrev(int(k) + 1 - 13) + u' ' + Abrev(int(k) + 7 - 13), option);
        ecrit = true;
    }
}

// The calculation commands.
void Calculer(const QString& jeton)
{
    // The command is the first character of the item, taken by its character code: "N" asks for
    // command 78. An empty item calculates nothing.
    const QString texte = LireItem();
    if (texte.isEmpty()) return;
    const Restaurer<int16_t> commande(CommandeCourante);
    const int16_t n = int16_t(texte[0].unicode());
    // A character that names no command of the program calculates nothing.
    if (!::Voisins.TitreCommandeDe || !::Voisins.TitreCommandeDe(n)) return;
    CommandeCourante = n;
    // The command becomes the chart's, its levels counted: a line read goes into the entry slot of
    // its last level (slot 1 for the second chart of a transit or a comparison), which the
    // calculation of every level then turns into that level's chart.
    const int16_t slot = ServicesInterpretation.PreparerCalculScript
                             ? std::clamp<int16_t>(ServicesInterpretation.PreparerCalculScript(n), 0, 3)
                             : SlotCourant;
    // The heliocentric chart is computed around the Sun in slot 0 (point 0 the Earth); the run's
    // other charts keep the rule slot 0 had before it.
    if (n == 107) {
        // A negative saved value means that nothing is saved. The test keeps a second heliocentric
        // chart in a row from saving the 1 set by the first and losing the original centre.
        if (CentreAvantHeliocentrique < 0) CentreAvantHeliocentrique = CentreSlot[0];
        CentreSlot[0] = 1;
    } else if (CentreAvantHeliocentrique >= 0) {
        CentreSlot[0] = CentreAvantHeliocentrique;
        CentreAvantHeliocentrique = -1;
    }
    if (jeton == QLatin1String("CA2")) {
        // The second chart of each chart of a run: the next line of the user's events file.
        if (SC2::CompteurCartes <= 1) {
            // Read once per run, at the first chart, and emptied beforehand so that a file that
            // cannot be found does not leave the lines of an earlier run.
            gEvenements.clear();
            gEvenementSuivant = 0;
            QString erreur;
            const QString chemin = CheminsScript::CheminLecture(QStringLiteral("Evenements.gam"), erreur);
            if (!chemin.isEmpty()) GestFichiers::LireLignes(chemin, gEvenements);
        }
        if (gEvenementSuivant >= gEvenements.size())
            Messages::Afficher(QStringLiteral("File Evenements.Gam finish while ") + SC2::LigneCarteCourante +
                               QStringLiteral(" is calculated"));
        else
            TexteAmas = gEvenements[gEvenementSuivant++];
        bool faute = false;
        if (!TexteAmas.isEmpty()) SA::ChargerLigneCarte(true, 1, TexteAmas, faute);
    }
    if (jeton == QLatin1String("CA!") || jeton == QLatin1String("CAD")) {
        const size_t s = size_t(slot);
        // Saved before the parameter line is read, since loading a chart line replaces the moment
        // of the slot and CAD needs the old one.
        const double jour = JourJulienSlot[s];
        const float decalageUT = DecalageUTSlot[s];
        const int16_t heuresDecalage = HeuresDecalageSlot[s];
        QString ligne = LireLigneParametre();
        // A fixed-column line is taken as the chart line it stands for (its date holds a comma).
        GAM::VerifierLigneQck(ligne, true);
        double decalage = 0;
        // A comma tells a chart line from a plain number. The number is a shift in days added to
        // the Julian day, so "30.5" moves the chart thirty and a half days later.
        if (ligne.contains(u',')) {
            // Listed in the table of the check of the templates, on a row of its own so that the
            // keys' rows keep their columns.
            if (ModeAffichage == 1) GestionGrille::AjouterCelluleTexte(ligne, true);
            bool faute = false;
            SA::ChargerLigneCarte(true, slot, ligne, faute);
            // CAD: the chart line gives the place, the moment stays, with the offset it was
            // entered under. The loaded day is already universal time: no offset shift follows.
            if (jeton == QLatin1String("CAD")) {
                JourJulienSlot[s] = jour;
                DecalageUTSlot[s] = decalageUT;
                HeuresDecalageSlot[s] = heuresDecalage;
            }
        } else {
            decalage = Vb::Val(ligne);
            // A shift beyond some thirty thousand years is no date a chart can take.
            if (!(std::fabs(decalage) <= 1.0e7)) decalage = 0;
        }
        // After a chart line decalage is still 0 and the loaded day stays as it is. The addition
        // has to come before the calculation, which works from this day.
        JourJulienSlot[size_t(slot)] += decalage;
    }
    // (Without the command layer the flag is not the command's: the chart is computed.)
    if (ServicesInterpretation.PreparerCalculScript && RechercheDatesActive) {
        // A date search or an aspectarian: its search runs in place of a chart, and its results
        // are shown as the user chose them (a transit text writes its events as keys).
        if (ServicesInterpretation.RechercherDatesScript) ServicesInterpretation.RechercherDatesScript();
    } else {
        // The commands that follow read the slots they name themselves: the current one stays.
        const Restaurer<int16_t> courant(SlotCourant);
        if (ServicesInterpretation.CalculerCarteInterpretation) ServicesInterpretation.CalculerCarteInterpretation(n);
        else ASTHEME::CalculerThemeCommande(n, 0);
        // The first chart of an interpretation run names the text's chart in its heading.
        if (TitreCarteEnAttente) {
            // Lowered before the title is written, so the later charts of the run add no title of
            // their own.
            TitreCarteEnAttente = false;
            AfficherTitreCarte(n);
        }
    }
    // The local sphere of the slot worked on: its sidereal time and latitude.
    AutresCalAstronomie::CalculerTempsSideral(JourJulienSlot[size_t(slot)], slot);
    LatitudeCourante = SphereLocale::GetLatitudeRadians(slot);
    CarteCalculeeScript = true;
}

// PR2: the day and the mundane position of Mars written to the listing file Pordane.Sta.
void LignePordane()
{
    // Appends one tab-separated line per call: the day with three decimals, then the position in
    // degrees with one.
    DemanderSortieFichier();
    OptInt[102] = 0;
    QString erreur;
    const QString chemin = CheminsScript::CheminEcriture(QStringLiteral("Pordane.Sta"), QString(), erreur);
    if (chemin.isEmpty()) {
        Messages::Afficher(erreur, Messages::TitreProgramme);
        return;
    }
    SC2::FichierSortie = chemin;
    if (ServicesSortieScript.OuvrirListe) ServicesSortieScript.OuvrirListe(chemin, 0);
    const double m = SphereLocale::GetPositionMondainePoint(4, 2, LongitudeTropicalePoint[0][4]);
    PositionMondainePoint[0][4] = float(m);
    const double jour = JourJulienSlot[0];
    const QString ligne =
        (jour < 0 ? QStringLiteral("-") : QString()) +
        QString::number(std::fabs(jour), 'f', 3).rightJustified(9, u'0') + u'\t' +
        QString::number(FC::Normaliser360Simple(float(m * 180.0 / FC::Pi)), 'f', 1).rightJustified(5, u'0');
    EcrireLigneTexte(ParagrapheScript, ligne, 1);
}

// COM: a program command.
void Commande()
{
    // The display mode is put back when the command ends, but CommandeCourante keeps the number. A
    // result of 0 executes nothing.
    const int16_t n = NumeroCommandeCOM(LireItem());
    const Restaurer<int16_t> mode(ModeAffichage);
    CommandeCourante = n;
    if (n != 0 && ServicesInterpretation.ExecuterCommande) ServicesInterpretation.ExecuterCommande(n);
}

// POS: a point placed by a linear formula of the time.
void Position()
{
    LireItem();   // the comparison operator of the statistics' selection
    const int carte = Entier(LireItem());
    const int p = Entier(LireItem());
    const double base = Vb::Val(LireItem());
    const double taux = Vb::Val(LireItem());
    const double latitude = Vb::Val(LireItem());
    // Every item has been read by now, so leaving early does not disturb the reading of the
    // script. A chart other than 0 or 1 leaves the slot used by PAZ unchanged.
    if (carte != 0 && carte != 1) return;
    const int16_t slot = carte == 0 ? 0 : 2;
    gListes.slotFor = slot;
    if (p < 0 || p > 46) return;
    // The rate is in degrees per 36525 days. With a base of 350, a rate of 20 and a day of 36525,
    // the sum is 370 and the point stands at 10 degrees.
    const double t = JourJulienSlot[size_t(slot)] / 36525.0;
    LongitudePoint[size_t(slot)][size_t(p)] = FC::Normaliser360(base + taux * t) * FC::Pi / 180.0;
    LatitudePoint[size_t(slot)][size_t(p)] = latitude * FC::Pi / 180.0;
}

// LIM: the chart kept when its date lies in the limits.
int16_t Limites()
{
    const double bas = Vb::Val(LireItem());
    const double haut = Vb::Val(LireItem());
    const QString fichier = LireItem();
    // The date is the number that follows the first comma of the chart line, or 0 without a comma.
    // Both limits belong to the range.
    const qsizetype virgule = SC2::LigneCarteCourante.indexOf(u',');
    const double valeur = virgule < 0 ? 0 : Vb::Val(SC2::LigneCarteCourante.mid(virgule + 1));
    if (valeur < bas || valeur > haut) return 2;
    // The selection code works from the script line and its reading position, so the file name is
    // put there as a quoted item before the call. Variable 0 counts the charts kept.
    SC2::PositionRequete = 1;
    SC2::LigneScript = u'"' + fichier;
    SC2::AjouterSelection();
    if (!SC2::VariablesScript.empty()) SC2::VariablesScript[0] += 1;
    return 0;
}

// ---- Listings of positions, aspects and symbolic degrees ----------------------------------------
int16_t LireParametresAspects()
{
    // Shared by ASP and P12, which have these nine items in the same order. The returned value is
    // the point number plus one, so that 0 can mean that no point is singled out.
    const int16_t carte1 = Entier16(LireItem());
    const int16_t carte2 = Entier16(LireItem());
    SC2::SelecteursOperandes[2] = carte1;
    SC2::SelecteursOperandes[3] = carte2;
    gListes.modePaires[0] = Entier16(LireItem());
    const int16_t v = int16_t(ValeurCodeCritere(LireItem(), 1));
    gListes.selectionAspects = Entier16(LireItem());
    gListes.parametres[0] = LireItem();
    gListes.titreAspects = LireItem();
    gListes.disposition[0] = Entier16(LireItem());
    gListes.modePaires[1] = Entier16(LireItem());
    return v;
}

void ChercherAspectsListe(int16_t v, int16_t maison, int16_t interieur, int16_t exterieur, int16_t entree)
{
    // Pairs the listed points of two charts, exterieur in the outer loop and interieur in the
    // inner one, and hands each pair kept to the aspect search. A positive v fixes the inner point
    // to v - 1.
    Q_UNUSED(maison);
    auto& g = gListes;
    g.disposition[1] = 1;
    SlotsAspects[0] = SlotDeCarte(interieur);
    SlotsAspects[1] = SlotDeCarte(exterieur);
    g.slotsMarques = {interieur, exterieur};
    g.modePairesCourant = int16_t(std::abs(g.modePaires[0]));
    // Within a single chart, mode 0 would offer each pair twice and each point with itself; mode 1
    // removes both.
    if (g.modePairesCourant == 0 && interieur == exterieur) g.modePairesCourant = 1;
    g.sansFiltre = v <= 0 && maison <= 0;
    int dernierExterieur = DernierIndexListe;
    // The inner loop then starts at the outer index, so the last outer point would meet nobody but
    // itself. Four points give outer indexes 0 to 2 and six pairs of different points.
    if (g.sansFiltre && g.modePairesCourant > 0) --dernierExterieur;
    FlagAbandon = false;
    const Restaurer<int16_t> mode(ModeAffichage);
    // A display mode outside these five is replaced by 16 during the search and put back when the
    // method ends.
    const Restaurer<int16_t> texte(CommandePrecedente);
    if (ModeAffichage != 1 && ModeAffichage != 2 && ModeAffichage != 3 && ModeAffichage != 11 && ModeAffichage != 15)
        ModeAffichage = 16;
    g.enCours = true;
    for (int o = 0; o <= dernierExterieur && FC::TestInterruption(); ++o) {
        int16_t p = 0;
        double posP = 0;
        if (!PointListe(exterieur, o, p, posP, g.codesPaire[1])) continue;
        int debut = 0, fin = DernierIndexListe;
        if (v > 0) debut = fin = v - 1;
        else if (g.modePairesCourant > 0 && g.sansFiltre) debut = o;
        for (int i = debut; i <= fin && FC::TestInterruption(); ++i) {
            int16_t q = 0;
            double posQ = 0;
            bool ok;
            // A singled-out point is looked up by its number, so it need not be in the list that
            // was read.
            if (v != 0) {
                q = int16_t(v - 1);
                ok = PositionCodePoint(q, interieur, posQ, g.codesPaire[0]);
            } else {
                ok = PointListe(interieur, i, q, posQ, g.codesPaire[0]);
            }
            if (!ok) continue;
            const int m = g.modePairesCourant;
            // Mode 2 is missing here: it keeps a point paired with its own number, which has a
            // meaning between two charts.
            if ((m == 1 || m == 3 || m == 4) && q == p) continue;
            if (m == 1) {
                // Keeps one order of the two numbers, so a pair does not come twice; P12 and a
                // negative mode keep the opposite order. At least one number must be below 23,
                // which drops pairs made of two entries from 23 upwards.
                const bool ordre = (g.parMaison || g.modePaires[0] < 0) ? q < p : p < q;
                if (!ordre || !(q < 23 || p < 23)) continue;
            }
            // Copies are handed over, so the codes kept for LibelleAspectListe cannot be changed
            // by the call.
            QString a = g.codesPaire[0], b = g.codesPaire[1];
            ASP::ChercherAspect(int16_t(entree - 17), SlotDeCarte(interieur), SC1::ConvertirIndexPoint(q),
                                posQ * FC::Pi / 180.0, a, SlotDeCarte(exterieur), SC1::ConvertirIndexPoint(p),
                                posP * FC::Pi / 180.0, b);
        }
    }
    g.enCours = false;
}

void ListerAspects()
{
    const int16_t v = LireParametresAspects();
    LireListePoints(LireLigneParametre());
    gListes.parMaison = false;
    std::vector<int16_t> entrees;
    const int16_t s = gListes.selectionAspects;
    // Negative selections run the search once per aspect, which groups the keys by aspect instead
    // of by point. The list holds option entries of two digits each, read as 18, 24, 22 and so on.
    if (s <= -1 && s >= -3) {
        static const char ordre[] = "18242221201927313538283239293730234034424344454647596061626364656648495051";
        for (int k = 0; k < 33; ++k) entrees.push_back(int16_t((ordre[2 * k] - '0') * 10 + (ordre[2 * k + 1] - '0')));
        gListes.selectionAspects = s == -1 ? 0 : (s == -2 ? 20 : 22);
    } else if (s <= -4 && s >= -50) {
        // A single aspect is named by its negated option entry: -22 searches entry 22 and writes
        // the angle.
        entrees.push_back(int16_t(-s));
        gListes.selectionAspects = 0;
    } else if (s == 1) {
        entrees = {18, 22, 20, 24, 21};
    } else {
        entrees.push_back(1);
    }
    // Entries above 17 are searched when their option is not zero; lower ones, such as the general
    // entry 1, skip that test. The first chart field drives the outer loop and the second the
    // inner one.
    for (int16_t e : entrees)
        if (e <= 17 || (e < int16_t(OptInt2.size()) && std::abs(OptInt2[size_t(e)]) >= 1))
            ChercherAspectsListe(v, -1, SC2::SelecteursOperandes[3], SC2::SelecteursOperandes[2], e);
}

void ListerPositions()
{
    // H chooses the houses: 0 or less those of slot 0, anything higher those of slot 2. Values 2
    // and 3 add a key with the house in slot 0, and 3 also turns the degree marks on.
    auto& g = gListes;
    const int16_t H = Entier16(LireItem());
    const int16_t cartePoints = Entier16(LireItem());
    SC2::SelecteursOperandes[4] = H;
    SC2::SelecteursOperandes[5] = cartePoints;
    g.parametres[1] = LireItem();
    const QString suffixe1 = LireItem();
    const QString T = LireItem();
    g.parametres[3] = LireItem();
    const QString suffixe2 = LireItem();
    // Two items are read and dropped, so that the next read lands on the item after them.
    LireItem();
    LireItem();
    // The second pair of outputs is read only after a FOR has set a count of 0 or more. The count
    // decides how many items the command has, so a FOR that comes later changes nothing here.
    if (NombrePointsFor >= 0) {
        g.parametres[2] = LireItem();
        g.parametres[4] = LireItem();
    }
    g.parMaison = CommandeScript == QLatin1String("P12");
    // P12 carries the aspect items after its own and before the line of points, so they must be
    // taken here even if no aspect follows.
    if (g.parMaison) LireParametresAspects();
    MarquesDegre = T == QLatin1String("^") || H == 3;
    const bool natale = H >= 2;
    if (natale) SC2::SelecteursOperandes[4] = 1;
    // For P12 the line starts with a house, returned here as the filter; for PLA the result is -1
    // and every house is accepted.
    const int16_t filtre = LireListePoints(LireLigneParametre());
    FlagAbandon = false;
    for (int i = 0; i <= DernierIndexListe && FC::TestInterruption(); ++i) {
        int16_t b = 0;
        double position = 0;
        QString code;
        if (!PointListe(cartePoints, i, b, position, code)) continue;
        int16_t maison;
        // An entry from the point range is placed in the houses of H from its longitude. A cusp
        // entry gives its own number instead: 25 gives house 2 and 36 gives house 1.
        if (b < 24) {
            SlotCourant = H < 1 ? 0 : 2;
            maison = I8::MaisonDuPoint(
                SlotCourant, true, 0,
                LongitudePoint[size_t(SlotDeCarte(cartePoints))][size_t(SC1::ConvertirIndexPoint(b))]);
        } else {
            maison = int16_t(b - 23);
            if (maison == 13) maison = 1;
        }
        if (filtre >= 1 && maison != filtre) continue;
        // A text of three characters or more in T replaces the code of each point, which gathers
        // the points under one heading.
        const QString P =
            T.size() >= 3 ? T + u' ' : code + (MarquesDegre ? SC3::SymboleDegre(cartePoints) : QStringLiteral(" "));
        // With a count of 3, entries 0, 1 and 2 use outputs 2 and 4 and the following ones use 1
        // and 3.
        const int j = (NombrePointsFor >= 0 && i < NombrePointsFor) ? 2 : 1;
        // The mask has one character per list number, and an empty mask chooses every point. It
        // governs the slot 0 key and the aspects between two charts, not the plain position keys.
        const bool choisi = MasquePointsScript.isEmpty() || MasquePointsScript.mid(b, 1) == QLatin1String("1");
        for (int k = 0; k <= 1; ++k) {
            const QString F = g.parametres[size_t(k == 0 ? j : j + 2)];
            // An output is a kind of three characters, one separator and one or two file names. In
            // "abc F1/F2", F1 gets the slot 0 house key and F2 the others; without a slash one
            // file gets both.
            const QString genre = F.left(3);
            const QString fichiers = F.mid(4);
            const qsizetype barre = fichiers.indexOf(u'/');
            const QString premier = barre < 0 ? fichiers : fichiers.left(barre);
            const QString second = barre < 0 ? fichiers : fichiers.mid(barre + 1);
            const QString& suffixe = k == 0 ? suffixe1 : suffixe2;
            if (suffixe.size() >= 3) Ecrire(second, P + suffixe);
            if (genre == PrefixesClefs[2])
                Ecrire(second, P + AbrevSigne(position).toUpper());
            else
                Ecrire(second, P + GestionShowTextes::CodeMaisonTexte(maison) +
                                   (MarquesDegre ? SC3::SymboleDegre(H) : QStringLiteral(" ")));
            // Done on the first pass only, as the second would write the same key again. House 7
            // gives "A07", or the house letter and "07" when H is 3.
            if (k == 0 && natale && choisi) {
                SlotCourant = 0;
                const int16_t h = I8::MaisonDeLongitude(0, true, 0, position * FC::Pi / 180.0);
                Ecrire(premier, P + (H == 3 ? LettreMaison : QStringLiteral("A")) + Deux(h) +
                                    (MarquesDegre ? QStringLiteral("\u00B0") : QString()));
            }
        }
        if (g.parMaison && !g.parametres[0].isEmpty()) {
            // A first chart field of 0 lists the aspects between two charts, 1 those inside the
            // second chart, and a higher value both, the inner ones first.
            if (SC2::SelecteursOperandes[2] >= 1) {
                ChercherAspectsListe(int16_t(b + 1), filtre, 1, 1, 1);
                if (SC2::SelecteursOperandes[2] == 1) continue;
            }
            if (choisi) {
                int16_t interieur = SC2::SelecteursOperandes[3], exterieur = 0;
                // The swap changes which chart drives the outer loop, and with it the order and
                // the marks of the keys.
                if (g.modePaires[1] != 0) std::swap(interieur, exterieur);
                ChercherAspectsListe(int16_t(b + 1), filtre, interieur, exterieur, 1);
            }
        }
    }
}

void ListerDegresSymboliques()
{
    // The fields come from one whole line split at its commas instead of from LireItem, so blanks
    // and a quote at either end are removed here. A field that is not written reads as empty.
    const QStringList champs = LireLigneParametre().split(u',');
    const auto champ = [&](int i) {
        QString c = champs.value(i).trimmed();
        if (c.startsWith(u'"')) c.remove(0, 1);
        if (c.endsWith(u'"')) c.chop(1);
        return c.trimmed();
    };
    const int16_t carte = Entier16(champ(0));
    SC2::SelecteursOperandes[4] = carte;
    QString fichier = champ(1);
    const QString titre = champ(2);
    const QString entete = champ(3);
    // A request for MONOMER, in any letter case, is turned to VALDRUNE when that text is found
    // among the scripts.
    if (fichier.compare(QLatin1String("MONOMER"), Qt::CaseInsensitive) == 0 &&
        ServicesInterpretation.ExisteDansScripts &&
        ServicesInterpretation.ExisteDansScripts(QStringLiteral("VALDRUNE.*")))
        fichier = QStringLiteral("VALDRUNE");
    LireListePoints(LireLigneParametre());
    FlagAbandon = false;
    for (int i = 0; i <= DernierIndexListe && FC::TestInterruption(); ++i) {
        int16_t n = 0;
        double position = 0;
        QString code;
        if (!PointListe(carte, i, n, position, code)) continue;
        if (!entete.isEmpty()) Ecrire(fichier, entete);
        // The degree begun; a position a hair below a whole degree (15° read back from radians)
        // counts as that degree.
        int degre = int(std::floor(position + 1e-7)) + 1;
        // A position of 14.3 gives degree 15. One that rounds up to a full circle gives 361, which
        // is degree 1.
        if (degre > 360) degre = 1;
        // Start code 190 moves one degree further: 15 becomes 16 and 360 becomes 1.
        if (CodeDemarrage == 190) degre = degre % 360 + 1;
        Ecrire(fichier, QString::number(degre).rightJustified(3, u'0') + u' ' + Abrev(SC1::ConvertirIndexPoint(n)),
               titre);
    }
}

}  // namespace

namespace {

void ForcesFichier()
{
    {
        // The strengths are computed as command 70. The block ends the restoring before 36 is set
        // below, so 36 remains the current command afterwards.
        const Restaurer<int16_t> commande(CommandeCourante);
        CommandeCourante = 70;
        FORCES::CalculerForces();
    }
    DemanderSortieFichier();
    CommandeCourante = 36;
    const auto imprimer = [](const QString& l) {
        if (ServicesSortieScript.ImprimerLigne) ServicesSortieScript.ImprimerLigne(l, 1);
    };
    const QString chemin = DossierLocal + QStringLiteral("ForcesFichier.dat");
    // At the first chart the column headings are printed, the totals in row 3 start from zero and
    // the old data file is removed, which keeps records of a longer earlier run from surviving at
    // its end.
    if (SC2::CompteurCartes <= 1) {
        QString entete = QStringLiteral("N\u00B0\tNom\t");
        for (int16_t p = 0; p <= 9; ++p) entete += u'\t' + GestionOptions::AbreviationPoint(p);
        for (size_t p = 0; p <= 9; ++p) ForcesPlanetes[3][p] = 0;
        imprimer(entete);
        QFile::remove(chemin);
    }
    // The names may hold null characters; the text is cut at the first one so that none reaches
    // the listing.
    const auto sansNul = [](const QString& t) {
        const qsizetype n = t.indexOf(QChar(0));
        return n < 0 ? t : t.left(n);
    };
    QString ligne = QString::number(SC2::CompteurCartes) + u'\t' + sansNul(NomSlot[0]) + u'\t' + sansNul(PrenomSlot[0]);
    QByteArray enregistrement;
    for (size_t p = 0; p <= 9; ++p) {
        const float s = ForcesPlanetes[0][p];
        ligne += u'\t';
        // A missing strength leaves its column empty and stays out of the totals, but its marker
        // is still stored, because every record must keep its ten values.
        const float valeur = s != float(kSansValeur) ? s : float(kSansValeur);
        if (s != float(kSansValeur)) {
            ligne += QString::number(double(s), 'f', 1);
            ForcesPlanetes[3][p] += s;
        }
        quint32 bits = 0;
        std::memcpy(&bits, &valeur, 4);
        // The bytes are written from the lowest to the highest, whatever the order of the machine.
        // Ten values of four bytes make the 40 bytes of a record.
        for (int k = 0; k < 4; ++k) enregistrement.append(char((bits >> (8 * k)) & 0xFF));
    }
    imprimer(ligne);
    // Without a chart number there is no place in the file: the offset below would be negative.
    if (SC2::CompteurCartes < 1) return;
    // Each write checked: on a full disk the user is told (as by the checked writer) and the run
    // stops, rather than going on with a table that lacks charts.
    QFile f(chemin);
    // Records are placed by chart number, so chart 3 goes to offset 80 and a chart run again
    // replaces its own record. Unbuffered writing lets a failure show at the write itself.
    bool ecrit = f.open(QIODevice::ReadWrite | QIODevice::Unbuffered) && f.seek(qint64(SC2::CompteurCartes - 1) * 40) &&
                 f.write(enregistrement) == enregistrement.size();
    // Taken before the file is closed, since closing can change the error held by the file.
    const QString erreur = f.errorString();
    if (f.isOpen()) {
        f.close();
        ecrit = ecrit && f.error() == QFileDevice::NoError;
    }
    if (!ecrit) {
        FichierUtilisateur::SignalerEchec(chemin, f.error() != QFileDevice::NoError ? f.errorString() : erreur);
        FlagAbandon = true;
    }
}

}  // namespace

bool ExecuterDirective(const QString& mot)
{
    // Returns true for a word it handles and false for any other, so the caller can tell an
    // unknown directive.
    if (mot == QLatin1String("ForcesFichier")) {
        ForcesFichier();
        return true;
    }
    // The shown points by the ruler of their term (columns 0..6, the ruler's number: Mercury to
    // Saturn in 2..6) or of their decan (columns 0..18, the ruler's strength column less one),
    // into the variables shaped by the statistics as 47 rows of 7 or 19.
    const bool termes = mot == QLatin1String("EnTerme");
    if (termes || mot == QLatin1String("EnDecan")) {
        auto& v = SC2::VariablesScript;
        const int colonnes = termes ? 7 : 19;
        for (int16_t p = 0; p <= 45; ++p) {
            const double l = LongitudePoint[0][size_t(p)];
            if (!FC::PointSelectionne(false, 0, p, 1) || l == kSansValeur) continue;
            int32_t debut = 0, fin = 0;
            const int r = termes ? I8::MaitreDuTerme(false, l, OptInt[64], debut, fin)
                                 : FORCES::IndexPointForce(I8::MaitreDuDecan(l)) - 1;
            if (r < 0 || r >= colonnes) continue;
            // Rows follow each other point by point: with 7 columns, point 4 and column 5 give 4 x
            // 7 + 5 = 33. The counts are added to those already there, which sums them over the
            // charts of a run.
            const size_t i = size_t(p) * size_t(colonnes) + size_t(r);
            if (i < v.size()) v[i] += 1;
        }
        return true;
    }
    const bool signes = mot == QLatin1String("EnSignePlaMiPt");
    if (!signes && mot != QLatin1String("EnMaisPlaMiPt")) return false;
    auto& v = SC2::VariablesScript;
    const auto l = [](int16_t p) { return LongitudePoint[0][size_t(p)]; };
    const Restaurer<int16_t> courant(SlotCourant);
    SlotCourant = 0;
    for (int16_t i = 0; i <= 45; ++i) {
        if (!FC::PointSelectionne(false, 0, i, 1) || l(i) == kSansValeur) continue;
        // j starts after i, so each pair is counted once and no point is paired with itself. Pairs
        // of two angles are left out, and both points must be shown and have a position.
        for (int16_t j = int16_t(i + 1); j <= 46; ++j) {
            if ((I8::EstAngle(i) && I8::EstAngle(j)) || !FC::PointSelectionne(false, 0, j, 1) || l(j) == kSansValeur)
                continue;
            const double m = FC::MilieuAngles(1, l(i), l(j), 2 * FC::Pi);
            // Houses are numbered from 1 and signs from 0, hence the subtraction for houses alone.
            // Both then count into variables 0 to 11.
            const int k = signes ? I8::SigneDeLongitude(m) : I8::MaisonDeLongitude(0, true, 0, m) - 1;
            if (k >= 0 && k <= 11 && size_t(k) < v.size()) v[size_t(k)] += 1;
        }
    }
    return true;
}

void LireDateNotes(QString& notes, int32_t& message, double& jour)
{
    message = 0;
    const size_t slot = size_t(std::clamp<int16_t>(SlotCourant, 0, 3));
    // The form with "#" sets the day of the current slot and leaves the notes whole. The bracket
    // form below sets slot 1 instead and takes the date out of the notes.
    if (notes.startsWith(u'#')) {
        int16_t calendrier = 0;
        jour = GestionDate::LireDateCompacte(notes.mid(1), calendrier);
        CalendrierSlot[slot] = calendrier;
        JourJulienSlot[slot] = jour;
        return;
    }
    const qsizetype ouvre = notes.indexOf(u'[');
    const qsizetype ferme = ouvre < 0 ? -1 : notes.indexOf(u']', ouvre + 1);
    // Notes without a complete pair of brackets hold no date: they are emptied, the message stays
    // 0 and jour keeps the caller's value.
    if (ferme < 0) {
        notes.clear();
        return;
    }
    const QStringList parties = notes.mid(ouvre + 1, ferme - ouvre - 1).split(u'.');
    // Cut before the date is checked, so the text after the bracket is what remains even when a
    // message is returned. "[12.5.1950] x" leaves " x" and the values 12, 5 and 1950.
    notes = notes.mid(ferme + 1);
    bool ok = parties.size() == 3;
    int valeurs[3] = {};
    for (int i = 0; ok && i < 3; ++i) valeurs[i] = parties[i].trimmed().toInt(&ok);
    ok = ok && valeurs[0] >= 1 && valeurs[0] <= 31 && valeurs[1] >= 1 && valeurs[1] <= 12;
    if (!ok) {
        message = 1548;
        return;
    }
    // The year has a message of its own, separate from the one for a malformed date.
    if (valeurs[2] < 1700 || valeurs[2] > 2100) {
        message = 1577;
        return;
    }
    int16_t calendrier = 0;
    JourJulienSlot[1] = GestionDate::JourJ2000(calendrier, float(valeurs[0]), float(valeurs[1]), float(valeurs[2]));
    CalendrierSlot[1] = calendrier;
    jour = JourJulienSlot[1];
}

QString CheminEtatStatistique(int16_t fenetre)
{
    // Window 0 uses StatA.Tmp and window 3 StatD.Tmp; the clamp keeps the letter between A and Z.
    return DossierLocal + QStringLiteral("Stat") + QChar(u'A' + std::clamp<int16_t>(fenetre, 0, 25)) +
           QStringLiteral(".Tmp");
}

namespace {

// The counts of the state file: the variables from b on, b = n x the first point except for 360
// classes; a first point of -1 counts from 0.
size_t PremiereVariableEtat(const EtatStatistique& e)
{
    // With 12 classes and first point 4 the counts start at variable 48, the row of that point.
    // EcrireEtatStatistique and LireEtatStatistique share this rule, so a saved row returns to its
    // place.
    if (e.classes == 360 || e.point1 < 0) return 0;
    return size_t(e.classes) * size_t(e.point1);
}

// A number as the state file holds it: a blank in place of the sign of a positive number, and a
// blank after it.
QString NombreEtat(double v)
{
    // 12 becomes " 12 " and -3.5 becomes "-3.5 ", with seven significant digits at most.
    QString t = QString::number(v, 'g', 7);
    return (v < 0 ? QString() : QStringLiteral(" ")) + t + u' ';
}

}  // namespace

bool EcrireEtatStatistique(int16_t fenetre, const EtatStatistique& etat)
{
    CommandesNiveaux[0] = CommandePrecedente;
    SaisiesNiveaux[0] = 0;
    QStringList l;
    // Eight lines come before the counts: the name padded or cut to 70 characters, the command, an
    // option, the classes, the two points and the two reals. The reader finds them by position, so
    // their order is fixed.
    l << (NomSlot[0] + QString(70, u' ')).left(70) << NombreEtat(CommandePrecedente) << NombreEtat(OptInt2[279])
      << NombreEtat(etat.classes) << NombreEtat(etat.point1) << NombreEtat(etat.point2) << NombreEtat(etat.reel1)
      << NombreEtat(etat.reel2);
    const size_t b = PremiereVariableEtat(etat);
    for (size_t i = 0; i < size_t(std::max<int16_t>(etat.classes, 0)); ++i) {
        // A variable that does not exist is written as 0, which keeps the number of count lines
        // equal to the number of classes.
        const float v = b + i < SC2::VariablesScript.size() ? SC2::VariablesScript[b + i] : 0.0f;
        l << NombreEtat(double(std::lround(v)));
    }
    const QString chemin = CheminEtatStatistique(fenetre);
    NomFichierCourant = QFileInfo(chemin).fileName();
    return FichierUtilisateur::EcrireOuSignaler(
        chemin, Cp1252::Encoder(l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

bool LireEtatStatistique(int16_t fenetre, EtatStatistique& etat)
{
    QFile f(CheminEtatStatistique(fenetre));
    if (!f.open(QIODevice::ReadOnly) || f.size() > (1 << 20)) return false;
    QStringList l = Cp1252::Decoder(f.readAll()).split(u'\n');
    for (QString& x : l)
        if (x.endsWith(u'\r')) x.chop(1);
    // The number of classes is on the fourth line, and nothing can be restored without it.
    if (l.size() < 4) return false;
    const auto nombre = [&l](int i) {
        QString t = i < l.size() ? l[i].trimmed() : QString();
        // A decimal comma is accepted as a point. A line missing from the file reads as an empty
        // text.
        if (const qsizetype v = t.indexOf(u','); v >= 0) t[v] = u'.';
        return Vb::Val(t);
    };
    const double n = nombre(3);
    // Checked before anything is stored, so a refused file leaves the name, the options and the
    // variables as they were. The negated form also refuses a value that is not a number.
    if (!(n >= 1 && n <= 3600)) return false;
    NomSlot[0] = l[0].trimmed();
    CommandePrecedente = int16_t(std::clamp(nombre(1), -32768.0, 32767.0));
    OptInt2[279] = int16_t(std::clamp(nombre(2), -32768.0, 32767.0));
    etat.classes = int16_t(n);
    // A file that ends early gives -1, the value that makes the counts start at variable 0.
    etat.point1 = l.size() > 4 ? int16_t(std::clamp(nombre(4), -1.0, 46.0)) : int16_t(-1);
    etat.point2 = l.size() > 5 ? int16_t(std::clamp(nombre(5), -1.0, 46.0)) : int16_t(-1);
    etat.reel1 = l.size() > 6 ? float(nombre(6)) : 0.0f;
    etat.reel2 = l.size() > 7 ? float(nombre(7)) : 0.0f;
    const size_t b = PremiereVariableEtat(etat);
    // The variables are only ever enlarged here, so those outside the restored row keep their
    // values.
    if (SC2::VariablesScript.size() < b + size_t(etat.classes))
        SC2::VariablesScript.resize(b + size_t(etat.classes), 0.0f);
    for (int i = 0; i < etat.classes && 8 + i < l.size(); ++i)
        SC2::VariablesScript[b + size_t(i)] = float(nombre(8 + i));
    return true;
}

int16_t NumeroCommandeCOM(const QString& texte)
{
    int n = SC2::ValEntier(texte);
    // A single character stands for its character code even when it is a digit: "N" gives 78 and
    // "7" gives 55, while "78" is read as the number.
    if (texte.size() == 1) n = texte[0].unicode();
    if (n != 0) return int16_t(std::clamp(n, -32768, 32767));
    QString t = texte.toUpper();
    // The prefixes are removed in the order "^", "ALT", "F", so they are recognised in that order
    // only.
    const bool ctrl = t.startsWith(u'^');
    if (ctrl) t.remove(0, 1);
    const bool alt = t.startsWith(QLatin1String("ALT"));
    if (alt) t.remove(0, 3);
    const bool f = t.startsWith(u'F');
    if (f) t.remove(0, 1);
    if (t.isEmpty() || !t[0].isDigit()) return 0;
    // Limited to 1000 so that the sums below stay within 16 bits.
    const int k = std::clamp(SC2::ValEntier(t), 0, 1000);
    // Key 5 gives 195 for "ALTF5", 205 for "ALT5", 215 for "^F5" and 245 for "F5". Other
    // combinations, such as "^5", give 0.
    if (alt && f && !ctrl) return int16_t(190 + k);
    if (alt && !f && !ctrl) return int16_t(200 + k);
    if (ctrl && f && !alt) return int16_t(210 + k);
    if (f && !ctrl && !alt) return int16_t(240 + k);
    return 0;
}

int16_t LireListePoints(const QString& ligneLue)
{
    QString ligne = ligneLue;
    int16_t maison = -1;
    // Commands whose third character is "2" start their line with a house, written like a cusp
    // entry: 30 gives house 7 and 36 gives house 1. These three characters are removed before the
    // points are read.
    if (CommandeScript.mid(2, 1) == QLatin1String("2")) {
        maison = int16_t(std::clamp(SC2::ValEntier(ligne.left(2)) - 23, -32768, 32767));
        if (maison == 13) maison = 1;
        if (maison <= 0) Messages::Afficher(Ressources::Texte(1608), ligne);
        ligne.remove(0, 3);
    }
    ListePointsCommande.clear();
    DernierIndexListe = -1;
    // Items are three characters wide, two digits and one more; an incomplete item at the end of
    // the line is ignored.
    for (qsizetype i = 0; i + 3 <= ligne.size(); i += 3) {
        const QString item = ligne.mid(i, 3);
        int n = SC2::ValEntier(item);
        const qsizetype k = SC2::LettresCriteres.indexOf(item[2]);
        // A third character found among the criterion letters makes the entry indirect: the number
        // is replaced by the value of that criterion, which then goes through the same tests as a
        // written number.
        if (k >= 0) n = ValeurCritere(int(k) + 1, n, n);
        const bool garde =
            (n >= 23 && n <= 36) ||
            (n >= 0 && n <= 22 && FC::PointSelectionne(false, 0, SC1::ConvertirIndexPoint(int16_t(n)), 1));
        if (!garde) continue;
        // Each entry is stored as two digits and a comma, so entry n starts at character 3n, which
        // PointListe relies on. The fixed width also lets duplicates be found by comparing pieces;
        // the first occurrence keeps its place.
        const QString entree = Deux(n) + u',';
        for (qsizetype j = 0; j < ListePointsCommande.size(); j += 3)
            if (ListePointsCommande.mid(j, 3) == entree) goto suivant;
        ListePointsCommande += entree;
        ++DernierIndexListe;
    suivant:;
    }
    return maison;
}

bool PointListe(int16_t carte, int n, int16_t& numero, double& position, QString& code)
{
    // False means either an index outside the list or an entry without a position; callers skip
    // the entry in both cases. numero is filled in before the position is looked up.
    if (n < 0 || n > DernierIndexListe) return false;
    numero = int16_t(SC2::ValEntier(ListePointsCommande.mid(n * 3, 2)));
    return PositionCodePoint(numero, carte, position, code);
}

bool PositionCodePoint(int16_t numero, int16_t carte, double& position, QString& code)
{
    const int16_t slot = SlotDeCarte(carte);
    if (numero < 25) {
        const int16_t i = SC1::ConvertirIndexPoint(numero);
        code = SC3::CodeDePoint(i);
        if (i < 0 || i > 47) return true;
        const double l = LongitudePoint[size_t(slot)][size_t(i)];
        // A point that was not computed answers false, with its code already set and position
        // unchanged.
        if (l == kSansValeur) return false;
        position = Degres(l);
        return true;
    }
    if (numero <= 36) {
        int16_t d = int16_t(numero - 24);
        // House system 18 has eight houses and the others twelve, so the entry that closes the
        // circle and returns to house index 0 is 32 or 36. Entries past it are refused.
        const int16_t maisons = SystemeMaisonsSlot[size_t(std::clamp<int16_t>(SlotCourant, 0, 3))] == 18 ? 8 : 12;
        if (d > maisons) return false;
        if (d == maisons) d = 0;
        code = SC3::CodeMaisonScript(d);
        position = Degres(SphereLocale::GetDebutMaison(true, d, slot));
        return true;
    }
    code.clear();
    return true;
}

bool TesterPlagesPositions()
{
    const int16_t slot = std::clamp<int16_t>(SlotCourant, 0, 3);
    // The chart is computed anew for the day of the slot before its positions are tested, so a
    // search can change the day and call this again.
    ASTHEME::CalculerTheme(JourJulienSlot[size_t(slot)], 0);
    return PositionsDansPlages(slot);
}

bool PositionsDansPlages(int16_t slot)
{
    slot = std::clamp<int16_t>(slot, 0, 3);
    bool tous = true;
    for (int16_t n = 0; n <= 14; ++n) {
        // Points that are not shown set no condition, so with none shown the answer is true.
        if (!FC::PointSelectionne(false, slot, n, 1)) continue;
        double e = OptInt[236] == 1 ? Degres(PositionMondainePoint[size_t(slot)][size_t(n)])
                                    : Degres(LongitudePoint[size_t(slot)][size_t(n)]);
        // Read back from radians, a whole degree comes a hair off: the bounds are whole numbers.
        e = std::round(e * 1e9) / 1e9;
        // The rounding above can lift a position just under the full circle to 360, which would
        // miss a range that starts at 0.
        if (e >= 360) e -= 360;
        // The bounds of points 0 to 14 are options 17 to 31 for the lower ones and 32 to 46 for
        // the upper ones.
        const double bas = OptReel[size_t(17 + n)], haut = OptReel[size_t(32 + n)];
        // A lower bound above the upper one crosses 0: 350 to 10 accepts 355 and 5 but not 180.
        // The upper bound is excluded, and equal bounds accept the whole circle.
        bool dedans = bas < haut ? (bas <= e && e < haut) : (e >= bas || e < haut);
        const QChar sens = OptStr[64].size() > n ? OptStr[64][n] : QChar();
        // "D" asks for a speed of zero or more and "R" for a negative one; any other character, or
        // none, leaves the direction free.
        if (dedans && sens == u'D') dedans = VitessePoint[size_t(slot)][size_t(n)] >= 0;
        if (dedans && sens == u'R') dedans = VitessePoint[size_t(slot)][size_t(n)] < 0;
        if (!dedans) tous = false;
    }
    return tous;
}

bool ListeAspectsEnCours() { return gListes.enCours; }

void LibelleAspectListe(const ASP::SortieAspect& s)
{
    Q_UNUSED(s);
    auto& g = gListes;
    if (!g.enCours) return;
    QString fichier = g.parametres[0];
    // With two file names, the first serves the outer chart 0 and the second any other one.
    if (const qsizetype barre = fichier.indexOf(u'/'); barre >= 0)
        fichier = g.slotsMarques[1] != 0 ? fichier.mid(barre + 1) : fichier.left(barre);
    const int m = g.selectionAspects;
    QString d;
    if (m == 0 || m == 1) {
        // The angle is rounded to a whole degree and padded to three digits: 89.6 gives "090".
        d = QString::number(int(std::floor(AngleAspectCourant + 0.5))).rightJustified(3, u'0');
        if (m == 1 && (d == QLatin1String("120") || d == QLatin1String("060"))) d = QStringLiteral("+++");
    } else if (m >= 20 && m <= 23) {
        int a = AspectCourant;
        if (a <= 0) AspectCourant = a = 1;
        // An option of 0 gives "+++" and 1 gives "---". Any other value leaves the text empty, and
        // the aspect is then not written.
        if (a == 1 && (m == 20 || m == 21)) d = QStringLiteral("000");
        else if (147 + a < int(OptInt2.size()) && OptInt2[size_t(147 + a)] == 0) d = QStringLiteral("+++");
        else if (147 + a < int(OptInt2.size()) && OptInt2[size_t(147 + a)] == 1) d = QStringLiteral("---");
        if (CodeDemarrage == 73 && CommandePrecedente == 330 && (a == 4 || a == 7))
            d = QString::number(int(std::floor(AngleAspectCourant + 0.5))).rightJustified(3, u'0');
    }
    const int iQ = s.pointA, iP = s.pointB;
    // In mode 4, aspect numbers up to 1 are dropped when the first point has the higher number, so
    // the pair is written from one side only.
    if (AspectCourant <= 1 && g.modePairesCourant == 4 && iQ > iP) d.clear();
    if (d.isEmpty()) return;
    // With paragraph titles, the aspect's name follows the caption of its key ("en Opposition").
    QString titre;
    if (OptInt[14] == 1) {
        // The name is asked for under display mode 0, and the mode in force returns at the end of
        // the block.
        const Restaurer<int16_t> mode(ModeAffichage);
        ModeAffichage = 0;
        int16_t flags = 4;
        titre = Ressources::Texte(1439) + u' ' + GestionOptions::TexteAspect(flags).Texte;
    }
    // Written once per search, ahead of the first aspect key, so a point without aspects gets no
    // heading. It is meant for a singled-out point or house, as without a filter the first code
    // changes from pair to pair.
    if (g.titreAspects.size() >= 3 && g.disposition[1] != 0 && !g.sansFiltre) {
        Ecrire(fichier, g.codesPaire[0] + u' ' + g.titreAspects);
        g.disposition[1] = 0;
    }
    // Each code takes three characters plus one separator, and the separator is the place where
    // the degree mark goes.
    QString q = (g.codesPaire[0] + u' ').left(3) + u' ';
    QString p = (g.codesPaire[1] + u' ').left(3) + u' ';
    d += u' ';
    if (MarquesDegre) {
        q[3] = g.slotsMarques[0] != 0 ? u'^' : u'\u00B0';
        p[3] = g.slotsMarques[1] != 0 ? u'^' : u'\u00B0';
    }
    // In modes 1 and 4 the lower number comes first, so a pair has one key whichever loop supplied
    // which point.
    if ((g.modePairesCourant == 1 || g.modePairesCourant == 4) && iQ > iP) std::swap(q, p);
    QString clef;
    switch (g.disposition[0]) {
    case 0: clef = p + q + d; break;
    case 1: clef = p + d + q; break;
    case 2: clef = q + p + d; break;
    case 3: clef = q + d + p; break;
    case 4: clef = p + q; break;
    case 5: clef = q + p; break;
    default: break;
    }
    Ecrire(fichier, clef, titre.isEmpty() ? QString() : QStringLiteral("  ") + titre);
}

int16_t ExecuterCommandeListe()
{
    // Returns 0 when the command was handled, 2 when LIM rejects the chart, and -1 when the word
    // belongs to no command here.
    const QString& t = CommandeScript;
    if (t == QLatin1String("SIG") || t == PrefixesClefs[3] || t == QLatin1String("MAI") || t == QLatin1String("GOU") ||
        t == QLatin1String("GMS") || t == QLatin1String("PGO") || t == QLatin1String("PGM") ||
        t == QLatin1String("GMA")) {
        SignesMaisonsMaitres(t);
        return 0;
    }
    if (t == QLatin1String("PLA") || t == QLatin1String("P12")) {
        ListerPositions();
        return 0;
    }
    if (t == QLatin1String("ASP") || t == QStringLiteral("AS\u00F8") || t == QStringLiteral("AS\u00B0")) {
        // The spellings with a sign in place of the "P" list the same aspects with degree marks in
        // the keys.
        MarquesDegre = t != QLatin1String("ASP");
        ListerAspects();
        return 0;
    }
    if (t == QLatin1String("SYM") || t == QStringLiteral("\u00F8 S") || t == QStringLiteral("\u00B0 S")) {
        ListerDegresSymboliques();
        return 0;
    }
    if (t == QLatin1String("ORD")) {
        Ordonner(21, 9);
        return 0;
    }
    if (t == QLatin1String("OAZ")) {
        const QString lettre = LireItem();
        const qsizetype k = lettre.isEmpty() ? -1 : SC2::LettresCriteres.indexOf(lettre[0]);
        // A letter that is not a criterion gives k = -1 and so criterion 0. OAZ sorts ranks 0 to
        // 11, while ORD sorts 0 to 9 by criterion 21.
        Ordonner(int(k) + 1, 11);
        return 0;
    }
    if (t == QLatin1String("PAZ")) {
        ClefsOrdonnees();
        return 0;
    }
    if (t == QLatin1String("ABC")) {
        VoisinsAnneau();
        return 0;
    }
    if (t == QLatin1String("ENC")) {
        Encadrement();
        return 0;
    }
    if (t == QLatin1String("INT")) {
        Interceptions();
        return 0;
    }
    if (t == QLatin1String("ALC")) {
        // The Alchocoden and its years of life with their tables (when a report takes them), then
        // the search date of the natal chart's notes.
        const bool tables = Ancien::RapportOuvert();
        // The result is handed to the calculation of the years of life, so the two calls cannot
        // change places.
        const Ancien::Alchocodens a = Ancien::Alchocoden(false, tables);
        Ancien::AnneesDeVie(tables, a.alchocoden);
        // The current slot is set first because a date written with "#" is stored in the current
        // slot.
        SlotCourant = 0;
        QString notes = ComplementsSlot[0].Informations.trimmed();
        int32_t message = 0;
        double jour = 0;
        LireDateNotes(notes, message, jour);
        if (message != 0) SC2::SignalerErreur(message, Messages::TitreProgramme);
        return 0;
    }
    if (t == QLatin1String("DIS")) {
        // The chart line, the points found and the table of positions appended to a listing file
        // of the user's folders (made anew at the first chart of a run).
        QString nom = LireItem();
        const int16_t k1 = Entier16(LireItem());
        const int16_t k2 = Entier16(LireItem());
        QString erreur;
        // Without a name, the result file the user chose for the run (a path the program set).
        const bool defaut = nom.isEmpty();
        if (defaut) nom = FichierListeDefaut;
        const QString chemin = nom.isEmpty()                                       ? QString()
                               : defaut && QDir::isAbsolutePath(nom)               ? nom
                               : defaut ? CheminsScript::CheminEcriture(nom, QString(), erreur)
                                        : CheminsScript::CheminListe(nom, erreur);
        if (chemin.isEmpty()) {
            // An empty path with no error text means that no file was named or chosen, and the
            // command ends silently.
            if (!erreur.isEmpty()) Messages::Afficher(erreur, Messages::TitreProgramme);
            return 0;
        }
        DemanderSortieFichier();
        SC2::FichierSortie = chemin;
        if (ServicesSortieScript.OuvrirListe)
            ServicesSortieScript.OuvrirListe(chemin, SC2::CompteurCartes <= 1 ? 1 : 0);
        if (ServicesSortieScript.ImprimerLigne) {
            ServicesSortieScript.ImprimerLigne(SC2::LigneCarteCourante, 1);
            ServicesSortieScript.ImprimerLigne(TexteAmas, 1);
        }
        if (ServicesInterpretation.EcrireTableauPositions) ServicesInterpretation.EcrireTableauPositions(k1, k2);
        if (ServicesSortieScript.ImprimerLigne) ServicesSortieScript.ImprimerLigne(QString(), 99);
        return 0;
    }
    if (t == QLatin1String("PR2")) {
        LignePordane();
        return 0;
    }
    if (t == QLatin1String("CAL") || t == QLatin1String("CA!") || t == QLatin1String("CAD") ||
        t == QLatin1String("CA2")) {
        Calculer(t);
        return 0;
    }
    if (t == QLatin1String("POS")) {
        Position();
        return 0;
    }
    if (t == QLatin1String("COM")) {
        Commande();
        return 0;
    }
    if (t == QLatin1String("LIM")) return Limites();
    if (t == QLatin1String("FOR")) {
        const int slot = Entier(LireItem());
        const int16_t nombre = Entier16(LireItem());
        if (slot < 0 || slot >= kNombreSlots) return 0;
        // FOR prepares the commands after it: the slot for PAZ, the selector that ORD and OAZ sort
        // by, and the count that splits the outputs of PLA and P12. The strengths are then
        // computed in that slot as command 70, and the previous slot and command come back.
        gListes.slotFor = int16_t(slot);
        SC2::SelecteursOperandes[4] = int16_t(slot);
        NombrePointsFor = nombre;
        const Restaurer<int16_t> courant(SlotCourant);
        const Restaurer<int16_t> commande(CommandeCourante);
        SlotCourant = int16_t(slot);
        CommandeCourante = 70;
        FORCES::CalculerForces();
        return 0;
    }
    if (t == QLatin1String("F$$")) {
        // The dominants of the current slot's strengths become the script's variables 0 to 249;
        // with no shown planet scored there is nothing to share out, and the script says so by a beep.
        bool totalNul = false;
        const std::vector<double> v = FORCES::CalculerDominantes(FORCES::DonneesDominantesSlot(), &totalNul);
        if (totalNul && ServicesSortieScript.Bip) ServicesSortieScript.Bip();
        // The whole set of variables is replaced and takes the size of the result, so counts
        // gathered earlier by the script are lost.
        SC2::VariablesScript.assign(v.size(), 0.0f);
        for (size_t i = 0; i < v.size(); ++i) SC2::VariablesScript[i] = float(v[i]);
        return 0;
    }
    if (t == QLatin1String("TIT")) {
        const QStringList lignes =
            ServicesInterpretation.LignesTitre ? ServicesInterpretation.LignesTitre() : QStringList();
        for (const QString& l : lignes)
            if (ServicesSortieScript.ImprimerLigne) ServicesSortieScript.ImprimerLigne(l, 1);
        return 0;
    }
    return -1;
}

}  // namespace SC

// Names of a chart slot, its data lines, the dated place line and the shared title routines.
#include "drawing/Titres.h"
#include "drawing/TitresInterne.h"

#include "atlas/Atlas.h"
#include "atlas/Ete.h"
#include "atlas/EtatSaisie.h"
#include "charts/DonneesCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "drawing/EtatDessin.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/ListesPoints.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"

#include <array>
#include <cmath>
#include "core/CatalogueCommandes.h"

using namespace TitresInterne;

namespace {

// The per-slot arrays hold four entries, so the routines below that take a slot test it here
// before indexing and return an empty text when it fails.
bool SlotValide(int16_t s) { return s >= 0 && s <= 3; }

// The place flag (the fourth Integer: Ville) of the entry level of a window level.
bool LieuDemande(int16_t niveau) { return NiveauxSaisie.Niveaux[size_t(SaisieDeNiveauFenetre(niveau))].Ville != 0; }

// Replaces the first "°" of a coordinate text by the first letter of `lettre`; appends the whole
// letter text when there is none and `ajouterSansDegre` is set.
QString PoserLettre(QString texte, const QString& lettre, bool ajouterSansDegre)
{
    // The letter takes the place of the sign: "48°51" with "N" gives "48N51". An empty letter
    // leaves a blank there, which keeps the length of the text.
    const qsizetype d = texte.indexOf(u'°');
    if (d >= 0) texte[d] = lettre.isEmpty() ? u' ' : lettre[0];
    else if (ajouterSansDegre) texte += lettre;
    return texte;
}

QString RTrim(QString t)
{
    while (!t.isEmpty() && t.back() == u' ') t.chop(1);
    return t;
}

// Slot 3's kept record stands in for its data while a line is written; a record never kept (no
// date) leaves slot 3's own data: the date line of a three-ring window read the first day of the count
// (24.Nov.-4713) for it.
class GardeSlot3 {
public:
    // m_actif keeps the outcome of this test, so the destructor puts data back only if the
    // constructor replaced it, even if the kept record changes meanwhile.
    explicit GardeSlot3(bool actif) : m_actif(actif && DonneesSauveesSlot3.JourJulien != kSansDate)
    {
        if (!m_actif) return;
        // Slot 3's own data must be read before the kept record overwrites it; this copy is what
        // the destructor restores.
        m_propre = S0A::GetDonneesCarte(3);
        S0A::SetDonneesCarte(3, DonneesSauveesSlot3);
    }
    ~GardeSlot3()
    {
        if (m_actif) S0A::SetDonneesCarte(3, m_propre);
        // Cleared even when no data was swapped, so the flag cannot carry over from a line written
        // without a date (style -1) into the next one.
        DecalageDepuisBaseEte = false;
    }

private:
    bool m_actif;
    DonneesCarte m_propre;
};

}  // namespace

// The destructor restores the command on every way out of the scope. PreparerLignesDonnees needs
// this because ChoisirNiveau overwrites CommandeCarte for each level.
GardeCommandeCarte::GardeCommandeCarte() : m_commande(CommandeCarte) {}
GardeCommandeCarte::~GardeCommandeCarte() { CommandeCarte = m_commande; }

namespace TI {

// ==================== Names ====================

QString GetNomSansPrenom(int16_t slot)
{
    if (!SlotValide(slot)) return {};
    const QString nom = SansZeroFinal(NomSlot[size_t(slot)]);
    // A name field may hold both parts as "Nom*Prenom"; the part before the first star is
    // returned, here "Nom".
    const qsizetype e = nom.indexOf(u'*');
    return e >= 0 ? nom.left(e) : nom;
}

QString GetPrenomCarte(int16_t slot)
{
    if (!SlotValide(slot)) return {};
    const QString prenom = SansZeroFinal(PrenomSlot[size_t(slot)]);
    // The separate field wins. The part after the star in the name field is read only when that
    // field is empty, and without a star the result is empty.
    if (!prenom.isEmpty()) return prenom;
    const QString nom = SansZeroFinal(NomSlot[size_t(slot)]);
    const qsizetype e = nom.indexOf(u'*');
    return e >= 0 ? nom.mid(e + 1).trimmed() : QString();
}

QString GetNomCompletCarte(int16_t slot)
{
    // While this run is under way under start code 322, the full name is withheld: the initial of
    // the current slot's name and the run number stand for it, and the slot asked for is ignored.
    if (CodeDemarrage == 322 && ParcoursEnCours) {
        const QString nom = SlotValide(SlotCourant) ? SansZeroFinal(NomSlot[size_t(SlotCourant)]) : QString();
        // A number of zero or more gets a blank where a negative one has its minus: "N... 12" but
        // "N...-5".
        const QString numero =
            (NumeroCarteParcours >= 0 ? QStringLiteral(" ") : QString()) + QString::number(NumeroCarteParcours);
        return nom.left(1) + QStringLiteral("...") + numero;
    }
    if (!SlotValide(slot)) return {};
    return JoindreNomPrenom(NomSlot[size_t(slot)], PrenomSlot[size_t(slot)]);
}

QString GetNomsDeuxCartes()
{
    const QString a = GetNomCompletCarte(0), b = GetNomCompletCarte(1);
    // With one name missing the sum is just the other name, so no lone " & " appears.
    if (a.isEmpty() || b.isEmpty()) return a + b;
    return a + QStringLiteral(" & ") + b;
}

QString JoindreNomPrenom(const QString& nomBrut, const QString& prenomBrut)
{
    const QString nom = SansZeroFinal(nomBrut);
    const QString prenom = SansZeroFinal(prenomBrut);
    // The given name goes first. The star is looked for only when the given name's own field is
    // empty: "Nom*Prenom" then reads "Prenom Nom", and the trim removes the blank that "Nom*"
    // would leave.
    if (!prenom.isEmpty()) return prenom + u' ' + nom;
    const qsizetype e = nom.indexOf(u'*');
    if (e >= 0) return (nom.mid(e + 1) + u' ' + nom.left(e)).trimmed();
    return nom;
}

QString ComposerNomEtoile(const QString& nomBrut, const QString& prenomBrut)
{
    const QString nom = SansZeroFinal(nomBrut);
    const QString prenom = SansZeroFinal(prenomBrut);
    // No star is written without a given name, so SeparerNomPrenom gets the plain name back and
    // clears the other part.
    return prenom.isEmpty() ? nom : nom + u'*' + prenom;
}

void SeparerNomPrenom(const QString& texte, QString& nom, QString& prenom)
{
    const qsizetype e = texte.indexOf(u'*');
    if (e < 0) {
        nom = texte;
        prenom.clear();
        return;
    }
    // nom is written before texte is read again, so a caller must not pass the same string as both
    // texte and nom.
    nom = texte.left(e);
    prenom = texte.mid(e + 1);
}

QString GetNomFichierCarte()
{
    // Works on slot 0 and narrows the name step by step: "Nom Autre*Prenom" loses the star part,
    // then everything from the first blank, leaving "Nom". The cut at a dot comes after the
    // cleaning, so the result never contains one.
    QString nom = NomSlot[0].trimmed();
    qsizetype i = nom.indexOf(u'*');
    if (i >= 0) nom = nom.left(i);
    i = nom.indexOf(u' ');
    if (i >= 0) nom = nom.left(i);
    nom = S0A::NettoyerNom(nom);
    i = nom.indexOf(u'.');
    if (i >= 0) nom = nom.left(i);
    return nom;
}

// ==================== Data lines ====================

QString GetLigneDateHeureLieu(const QString& separateur, bool slot3Sauve, int16_t slot, int16_t style, bool avecDate,
                              int16_t styleJour, bool avecUT, bool avecCoordonnees, bool avecLieu)
{
    // Each part is composed separately and joined at the end. Style -1 skips the whole date and
    // time section, which is how FormePlaceCartouche gets a line of coordinates and town alone.
    if (!SlotValide(slot)) return {};
    const GardeSlot3 garde(slot3Sauve && slot == 3);
    const size_t s = size_t(slot);
    QString jourSemaine, julien, partieUT, partieDate, coordonnees, lieu;
    const QString tu = T(1212);
    if (style != -1) {
        // An offset of 99 is treated as absent. Slot 0 keeps an offset it already has unless the
        // flag asks for a new one; the other slots are worked out again at each dated line.
        if (avecDate && (DecalageUTSlot[s] == 99.0f || slot > 0 || DecalageDepuisBaseEte)) {
            double local = JourJulienSlot[s];
            if (DecalageUTSlot[s] != 99.0f) local += double(DecalageUTSlot[s]) / 24.0;
            Ete::RecalculerDecalageCarte(slot, local);
        }
        // The request is used up here, before the texts are composed, so it serves one line only.
        DecalageDepuisBaseEte = false;
        const int16_t calendrier = CalendrierSlot[s];
        if ((avecDate || avecUT) && calendrier == 1) julien = u' ' + T(4605);
        if (avecDate) {
            if (slot > 0) {
                const int16_t genre = TypeDecalageSlot[s];
                bool du = false;
                // For these two kinds the offset is due again when the level has a country but no
                // offset of its own, or when it was computed for a day more than half a day from
                // the chart's. A chart moved by one day therefore triggers it.
                if (genre == 1 || genre == 5) {
                    const auto& n = NiveauxSaisie.Niveaux[size_t(SaisieDeNiveauFenetre(slot))];
                    du = (n.Pays != 0 && n.Decalage == 0) ||
                         std::fabs(JourJulienDecalageSlot[s] - JourJulienSlot[s]) > 0.5;
                }
                if (genre == 7 || du) {
                    Ete::DecalageUTBaseEte(genre == 7 ? -1 : 0, slot);
                    // Remembering the day the offset was computed for makes the half-day test
                    // above hold until the chart moves again.
                    JourJulienDecalageSlot[s] = JourJulienSlot[s];
                }
            }
            // Without a usable offset there is no local time to show, so the line turns to UT even
            // if the caller did not ask for it.
            if (DecalageUTSlot[s] == 99.0f || TypeDecalageSlot[s] == 3) {
                avecUT = true;
                avecDate = false;
            } else {
                // The offset is in hours and the day count in days: an offset of 6 adds 0.25 day,
                // and -6 can bring the date back to the previous day.
                const double local = JourJulienSlot[s] + double(DecalageUTSlot[s]) / 24.0;
                // The date first: it sets HeureDat, which the time reads.
                partieDate = MiseEnForme::FormatDate(style, 2, calendrier, local);
                partieDate += u' ' + MiseEnForme::FormatHeure(true, style, HeureDat);
                if (styleJour != 0 && style != 8 && style != 9)
                    jourSemaine = GestionDate::NomJourSemaine(styleJour, JourSemDat) + u' ';
            }
        }
        // For these two window commands the later slots show the bare UT date; it replaces any
        // local date and time composed above.
        if ((CommandeCarteFenetre == 407 || CommandeCarteFenetre == 41) && slot > 0) {
            avecUT = false;
            partieDate = MiseEnForme::FormatDate(style, 2, calendrier, JourJulienSlot[s]);
        }
        if (avecUT) {
            // The date is formatted even when only the time will be shown, because FormatDate sets
            // the HeureDat read on the next line. Without it the local hour would be labelled as
            // UT.
            const QString dateUT = MiseEnForme::FormatDate(style, 2, calendrier, JourJulienSlot[s]);
            const QString heureUT = MiseEnForme::FormatHeure(false, style, HeureDat);
            // After a local date the UT hour is an addition in parentheses, for styles 0 to 3
            // only; without one, UT is the main text and carries its own date.
            if (avecDate) {
                if (style >= 0 && style <= 3) partieUT = MiseEnForme::EntreParentheses(heureUT + u' ' + tu);
            } else {
                partieUT = dateUT + u' ' + heureUT + u' ' + tu;
            }
        }
    }
    if (avecCoordonnees) {
        const float lon = LongitudeLieuSlot[s];
        const float lat = LatitudeLieuSlot[s];
        // With this option the longitude is written in hours, 15 degrees to the hour: 30 degrees
        // gives 2. The sign is removed in both forms because the letter set below carries it, zero
        // counting as positive.
        const QString texteLon = OptInt[40] == 1 ? MiseEnForme::FormatAngle(std::fabs(double(lon)) / 15.0, -5)
                                                 : MiseEnForme::FormatAngle(std::fabs(double(lon)), 31);
        const QString texteLat = MiseEnForme::FormatAngleSimple(std::fabs(lat), 31);
        coordonnees = PoserLettre(texteLon, T(lon >= 0 ? 3012 : 2095), true) + QStringLiteral(" - ") +
                      PoserLettre(texteLat, T(lat >= 0 ? 3013 : 2096), false);
    }
    if (avecLieu) lieu = TexteLieuCarte(slot);
    // A given separator is kept even around empty parts, so "|" yields five fields in a fixed
    // order: weekday, date, UT, coordinates, town. With an empty separator, ", " is put in only
    // when both a date and a place exist.
    QString joint = separateur;
    if (!LTrim(coordonnees + lieu).isEmpty() && !(partieDate + partieUT).isEmpty() && separateur.isEmpty())
        joint = QStringLiteral(", ");
    return jourSemaine + separateur + RTrim(partieDate + separateur + partieUT + julien) + joint +
           LTrim(coordonnees + separateur + lieu);
}

QString GetLigneDateTitre(int16_t slot, int16_t code, int16_t precision, int16_t modeLieu)
{
    if (!SlotValide(slot)) return {};
    const size_t s = size_t(slot);
    QString texte;
    if (code != 0 && code != -1) {
        // Codes 4 and 5 give style 4, code 6 gives style 8, and the rest style 2. Slot 2 may then
        // move from 2 to 1 for the window commands listed below.
        int16_t style = (code < 4 || code > 6) ? 2 : (code == 6 ? 8 : 4);
        if (style == 2 && slot == 2) {
            static constexpr int16_t kSecondes[] = {48, 49, 50, 51, 83, 86, 115, 118, 333, 352, 452, 456, 494, 497};
            for (int16_t c : kSecondes)
                if (CommandeCarteFenetre == c) style = 1;
        }
        double jour =
            (CommandePrecedente == 587 || CommandePrecedente == 437) ? JourJulienSlot[s] : JourJulienCalculSlot[s];
        bool enUT = true;
        // Slot 0 stays in UT. A later slot with an offset is shown in local time and loses the UT
        // mark: an offset of 2 adds 2/24 of a day.
        if (slot >= 1 && !DateSansDecalage) {
            if (DecalageUTSlot[s] != 99.0f) {
                jour += double(DecalageUTSlot[s]) / 24.0;
                enUT = false;
            }
            Ete::RecalculerDecalageCarte(slot, jour);
        }
        texte = MiseEnForme::FormatDate(style, precision, CalendrierSlot[s], jour);
        // The trailing letter must be replaced before the time is appended, since the test looks
        // only at the end of the text.
        if (texte.endsWith(u'J')) {
            texte.chop(1);
            texte += u' ' + T(4605);
        }
        // Styles 4 and 8 show the date without a time and so normally without the UT mark; the
        // next test puts it back for style 4 when the slot has no offset, except after commands
        // 587 and 554.
        if (style == 4 || style == 8) enUT = false;
        else texte += u' ' + MiseEnForme::FormatHeure(false, style, HeureDat);
        if (enUT ||
            (DecalageUTSlot[s] == 99.0f && style == 4 && CommandePrecedente != 587 && CommandePrecedente != 554))
            texte += u' ' + T(1212);
        if (OptInt[256] == 1 && !EstCompositeOuHelio(CommandeCarteFenetre)) {
            bool age = false;
            const int16_t c = CommandeCarteFenetre;
            if (AS::DansClasseCommande("niveau-natal-age-336", c)) age = CodeDemarrage == 336;
            else if (c != 491) age = slot == 1 || slot == 2;
            if (age) {
                // For transit and hourly commands the age is reckoned at slot 2's day, otherwise
                // at the present day.
                const double reference = EstTransitsOuHoraire(c) ? JourJulienSlot[2] : GestionDate::JourMaintenant();
                texte += QStringLiteral(" (") + MiseEnForme::TexteAge(reference, -44) + u')';
            }
        }
        if (code == 5 || code == 1) texte = GestionDate::NomJourSemaine(1, JourSemDat) + u' ' + texte;
    }
    // The level's place flag must be set as well: mode 0 writes coordinates and town, mode 1
    // coordinates alone, and another value such as 2 no place. The town brings its own leading
    // blanks.
    if (LieuDemande(slot) && (modeLieu == 0 || modeLieu == 1)) {
        texte += u' ' + MiseEnForme::FormatLongLat(true, LongitudeLieuSlot[s], LatitudeLieuSlot[s]);
        if (modeLieu == 0) texte += TexteLieuCarte(slot);
    }
    return texte.trimmed();
}

QString GetLignesDonneesCarte(int16_t slot, int16_t commande)
{
    // Two calls keep date and place in separate "|" fields: the first leaves out coordinates and
    // town, the second runs without date or UT.
    const QString date = GetLigneDateHeureLieu(QString(), true, slot, 2, true, 0, true, false, false);
    const QString lieu = GetLigneDateHeureLieu(QString(), true, slot, 2, false, 0, false, true, true);
    QString r = date + u'|' + lieu + u'|' + DescriptionTechnique(slot, commande);
    if (OptInt[290] == 0 && CommandeCarteFenetre == 636)
        r += u'|' + DescriptionTechnique(slot, OptInt[291]);
    return r;
}

// ==================== Shared title routines ====================

bool EstCommandeSansCoins()
{
    static constexpr int16_t kSans[] = {81,  98,  99,  103, 106, 112, 113, 121, 181, 186, 187, 305, 310, 359,
                                        383, 384, 385, 395, 396, 397, 400, 401, 405, 408, 409, 457, 492, 524,
                                        545, 589, 595, 596, 601, 602, 603, 621};
    for (int16_t c : kSans)
        if (CommandeCarte == c) return true;
    // These commands lose their corners in every layout but -2, whereas those in the list above
    // lose them whatever the layout.
    switch (CommandeCarte) {
    case 299: case 300: case 301: case 393: case 403: case 490: return TypeDisposition != -2;
    default: return false;
    }
}

bool EstDispositionLigneImposee()
{
    // A previous command 458 rules out the line layout in every mode, and
    // EstDispositionCoinsImposee then answers true, so the two tests agree.
    if (ModeAffichage == 1) return CommandePrecedente != 458;
    if (CommandePrecedente == 458) return false;
    return EstCommandeSansCoins();
}

bool EstDispositionCoinsImposee()
{
    // Commands 415 and 419 and landscape printing in layout 3 are further cases for the corners.
    // The printer is tested for null before its size is read.
    if (CommandePrecedente == 458) return true;
    if (TypeDisposition == 3 && ModeAffichage == 7 && Surfaces.imprimante &&
        Surfaces.imprimante->Width() > Surfaces.imprimante->Height())
        return true;
    if (CommandeCarte == 415) return OptionCadranCourant() == 4;
    if (CommandeCarte == 419) return ModeAffichage == 7;
    return false;
}

int16_t GetDispositionTitre()
{
    const int16_t o = ModeAffichage == 7 ? OptInt[61] : OptInt[158];
    // Option 2 is returned before any forced layout is considered. After that, line (1) is tested
    // before corners (0), and the option decides only if neither applies: with option 0, command
    // 81 still gives 1 unless the previous command is 458.
    if (o == 2) return 2;
    if (EstDispositionLigneImposee()) return 1;
    if (EstDispositionCoinsImposee()) return 0;
    return o;
}

QString GetNomsNiveauCourant()
{
    // In this layout the middle picture, level 1, belongs to both charts, so the second chart's
    // name goes with level 2.
    switch (NiveauCourant) {
    case 0: return GetNomCompletCarte(0);
    case 1: return GetNomsDeuxCartes();
    case 2: return GetNomCompletCarte(1);
    default: return {};
    }
}

QString GetNomSecondeCarte()
{
    if (NiveauCourant == 0) return GetNomCompletCarte(0);
    return EstCompositeOuHelio(CommandeCarte) ? GetNomCompletCarte(1) : QString();
}

QString GetNomsNiveaux()
{
    static constexpr int16_t kSansNom[] = {0,   98,  99,  103, 106, 112, 113, 120, 121, 181, 186, 187, 296, 303, 345,
                                           359, 384, 385, 395, 396, 397, 400, 401, 408, 457, 524, 595, 596, 601, 602,
                                           621};
    static constexpr int16_t kToujours[] = {78, 85, 96, 256, 406, 565};
    static constexpr int16_t kSlotZero[] = {81, 299, 300, 376, 382, 383, 393, 405, 490, 492, 545, 603};
    auto dans = [](int16_t c, const auto& liste) {
        for (int16_t x : liste)
            if (x == c) return true;
        return false;
    };
    QString r;
    // A slot's name is joined once: the levels whose command names slot 0 whatever their own
    // slot would otherwise caption a one-chart table "Jean Raroza & Jean Raroza".
    std::array<bool, 4> nomme{};
    const int16_t niveaux = NombreNiveaux();
    for (int i = 0; i < 4; ++i) {
        const int16_t c = CommandesNiveaux[size_t(i)];
        const int16_t s = SaisiesNiveaux[size_t(i)];
        // -1 means that the level adds no name. The tests below run in order and the first match
        // decides, so a command in the unnamed list is dropped before any layout rule is tried.
        int16_t slotNom = -1;
        if (dans(c, kSansNom)) continue;
        if (dans(c, kToujours)) slotNom = s;
        else if (dans(c, kSlotZero)) slotNom = s == 0 ? s : -1;
        else if (AS::DansClasseCommande("composite", c)) slotNom = (niveaux == 1 && NombreAnneaux == 1) ? s : -1;
        // The general astrology table holds the first level for the one chart it is written for,
        // the chart of the window's level slot: the second chart of a two-level window is named,
        // as its rows and its data line are that chart's.
        else if (c == 625) slotNom = NiveauAspectsDepart(CommandeFenetre);
        else if (NombreAnneaux == 1 &&
                 (niveaux == 1 || (niveaux == 2 && (TypeDisposition == 0 || TypeDisposition == 6))))
            slotNom = 0;
        // Besides levels without a name, this skips a slot already named: commands 78 on slot 0
        // and 256 on slot 1 give two names joined by " & ", but two levels on slot 0 give one.
        if (slotNom < 0 || !SlotValide(slotNom) || nomme[size_t(slotNom)]) continue;
        nomme[size_t(slotNom)] = true;
        if (!r.isEmpty()) r += QStringLiteral(" & ");
        r += GetNomCompletCarte(slotNom);
    }
    return r;
}

QString GetNomsTitre()
{
    // The special cases come first and return at once; the names gathered level by level are the
    // fallback for everything they leave.
    if (CommandeCarte == 564 || (CommandeCarte == 96 && OptInt[146] == 1))
        return OptionsVoisins::Fichiers(19) + OptionsVoisins::Fichiers(18);
    if (TypeDisposition == 2 && ModeAffichage == 7 && Surfaces.imprimante &&
        Surfaces.imprimante->Width() <= Surfaces.imprimante->Height() && GetDispositionTitre() == 0)
        return GetNomCompletCarte(NiveauCourant);
    if (TypeDisposition == 3) return GetNomsNiveauCourant();
    switch (CommandePrecedente) {
    case 299: case 300: case 301: case 376: case 382: case 393: case 490: return GetNomCompletCarte(0);
    default: break;
    }
    if (((CommandeCarte == 96 && OptInt[146] != 1) || EstComposite(CommandeCarte)) &&
        (TypeDisposition == 0 || TypeDisposition == 5 || TypeDisposition == 8))
        return GetNomsDeuxCartes();
    return GetNomsNiveaux();
}

bool EstCarteMondiale(int16_t& modeLieu)
{
    // Set before any return, so the caller has a usable mode even when the answer is false; 2
    // makes GetLigneDateTitre write no place.
    modeLieu = 2;
    if (NombreImagesFenetre != 1 || NombreAnneaux != 1) return false;
    switch (CommandeCarte) {
    case 48: case 49: case 50: case 51: case 181: case 490: modeLieu = 0; return true;
    case 149: case 150: return true;
    case 81: case 383: case 492: case 545: case 603:
        // Any one of these three settings is enough to make the command count as an ordinary
        // chart, which then shows its names again.
        return !(OptInt[161] == 1 || OptInt[162] == 1 || DrapeauRechercheNatale);
    default: return false;
    }
}

bool EstLigneDateImprimee()
{
    if (OptInt[67] != 1 || CommandePrecedente == 587) return false;
    // On a sheet of two or three pictures only level 1 carries the date, so it is printed once and
    // not beside each picture.
    if (NombreImagesFenetre == 2 || NombreImagesFenetre == 3) return NiveauCourant == 1;
    return true;
}

}  // namespace TI

namespace TT {

QString GetTexteLeDate()
{
    // Composed without looking at OptInt[67]; the callers test that option, directly or through
    // EstLigneDateImprimee, before asking for the text.
    return OptStr[2] + AjouterVirgule(T(1273) + u' ' + MiseEnForme::FormatDate(4, 2, 0, GestionDate::JourMaintenant()));
}

}  // namespace TT

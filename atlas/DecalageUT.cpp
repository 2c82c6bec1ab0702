// The automatic UT offset of the current entry level, with its messages.

#include "atlas/AtlasSaisie.h"
#include "atlas/BaseEte.h"
#include "atlas/Ete.h"
#include "atlas/EtatSaisie.h"
#include "atlas/PaysEte.h"
#include "atlas/ServicesSaisie.h"
#include "atlas/ZvTemps.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/GestionDate.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"

#include <QFileInfo>

namespace {

using AtlasAide::Message;

// Sends the current DecalageSaisie to the form as coordinate 3. The callers set the variable first
// and call this again after a later change, as when the US rule adds its hour.
void AfficherDecalage()
{
    if (servicesSaisie.AfficherCoordonnee) servicesSaisie.AfficherCoordonnee(3, DecalageSaisie);
}

// `forcer` is true only once the offset has been computed from the tables; the other calls pass
// false.
void AfficherHeureUT(bool forcer)
{
    if (servicesSaisie.AfficherHeureUT) servicesSaisie.AfficherHeureUT(forcer);
}

void MenuTypeDecalage()
{
    if (servicesSaisie.MenuTypeDecalage) servicesSaisie.MenuTypeDecalage(0);
}

// Unticks the automatic box without running its click handler.
void DecocherDecalageAuto()
{
    // The flag has to be up before the value changes, because the click handler can run inside
    // that call. It ends at false whatever it was before, so these calls must not be nested in
    // another use of the flag.
    GardeClicDecalage = true;
    if (servicesSaisie.SetValeurDecalageAuto) servicesSaisie.SetValeurDecalageAuto(0);
    GardeClicDecalage = false;
}

// An empty hook gives an empty text, which spares the callers the test.
QString Service(const std::function<QString()>& f) { return f ? f() : QString(); }

// Both ends belong to the range, so a single number is written as a pair of equal ones.
bool Entre(int32_t n, int32_t a, int32_t b) { return n >= a && n <= b; }

// The year from which a country used the Gregorian calendar.
int AnneeGregorienne(int32_t n)
{
    // Ranges of country numbers by year; the first range that holds the number decides. For
    // example 9275 lies in 9274 to 9275 and gives 1701.
    struct Annee { int annee; std::initializer_list<std::pair<int32_t, int32_t>> plages; };
    static const Annee kAnnees[] = {
        {1583, {{9021, 9021}, {9072, 9072}, {9076, 9076}, {9103, 9103}, {9119, 9119}, {9154, 9154}}},
        {1585, {{9017, 9017}}}, {1587, {{9152, 9152}}}, {1588, {{9092, 9092}}},
        {1701, {{9004, 9004}, {9274, 9275}}}, {1702, {{9149, 9149}}}, {1754, {{9171, 9171}}},
        {1811, {{9172, 9172}}}, {1874, {{9105, 9105}}},
        {1913, {{9053, 9056}, {9261, 9261}, {9696, 9725}, {9729, 9729}}},
        {1916, {{9033, 9033}}}, {1918, {{9184, 9184}}},
        {1920, {{9160, 9160}, {9254, 9254}, {9278, 9279}}}, {1924, {{9081, 9081}, {9762, 9849}}},
    };
    for (const Annee& a : kAnnees)
        for (const auto& [de, a2] : a.plages)
            if (Entre(n, de, a2)) return a.annee;
    // Countries outside the table take this year.
    return 1753;
}

}  // namespace

namespace Ete {

// Number of the note to show for country n at `jour`, in days from 2000; 0 means no note. The
// first table applies at any date, the range 9762 to 9849 depends on the period, and the last
// three lists count only before 1960. The order matters, since each stage returns as soon as it
// has an answer.
int16_t NoteDuPays(int32_t n, double jour)
{
    struct Note { int16_t note; std::initializer_list<std::pair<int32_t, int32_t>> plages; };
    static const Note kNotes[] = {
        {47, {{9039, 9039}}},   {76, {{9050, 9050}}},   {86, {{9199, 9199}}},   {100, {{9212, 9212}}},
        {101, {{9213, 9213}}},  {128, {{9228, 9228}}},  {138, {{9237, 9237}}},  {141, {{9239, 9239}}},
        {195, {{9025, 9025}, {9276, 9276}}},            {196, {{9185, 9185}, {9277, 9277}}},
        {197, {{9122, 9122}, {9280, 9281}}},            {215, {{9245, 9245}}},  {270, {{9200, 9200}}},
        {271, {{9211, 9211}}},  {272, {{9214, 9214}}},  {273, {{9219, 9219}}},  {274, {{9224, 9224}}},
        {275, {{9229, 9229}}},  {276, {{9230, 9230}}},  {277, {{9208, 9208}}},  {278, {{9209, 9209}}},
        {279, {{9241, 9241}}},  {280, {{9242, 9242}}},  {281, {{9243, 9243}}},  {282, {{9203, 9203}}},
        {283, {{9218, 9218}}},  {285, {{9045, 9046}}},  {286, {{9048, 9049}}},  {288, {{9011, 9011}}},
        {289, {{9016, 9016}}},  {291, {{9264, 9264}}},  {295, {{9235, 9235}}},  {297, {{9165, 9165}}},
        {300, {{9258, 9258}}},  {304, {{9157, 9157}}},  {308, {{9238, 9238}}},  {331, {{9186, 9196}}},
        {386, {{9004, 9004}, {9274, 9275}}},
    };
    for (const Note& note : kNotes)
        for (const auto& [a, b] : note.plages)
            if (Entre(n, a, b)) return note.note;
    // This block always returns, so these numbers never reach the lists below. The limits fall at
    // about 1880, the middle of 1917 and the spring of 1924; outside the first period and up to
    // the last limit, three numbers take 315 and the others 331.
    if (Entre(n, 9762, 9849)) {
        if (jour >= -43829.0635764 && jour <= -30134.5) return 315;
        if (jour > -27637.5) return 331;
        return (n == 9803 || n == 9808 || n == 9809) ? 315 : 331;
    }
    if (jour >= -14609.6878588) return 0;   // the notes below concern the years before 1960
    static const std::initializer_list<std::pair<int32_t, int32_t>> k388 = {
        {9001, 9001}, {9006, 9006}, {9019, 9019}, {9068, 9068}, {9070, 9070}, {9098, 9099}, {9106, 9106},
        {9110, 9110}, {9114, 9114}, {9116, 9116}, {9126, 9126}, {9143, 9143}, {9146, 9146}, {9155, 9155},
        {9175, 9175}, {9182, 9182}, {9184, 9184}, {9253, 9253}, {9737, 9737}, {9744, 9744}};
    static const std::initializer_list<std::pair<int32_t, int32_t>> k389 = {
        {9124, 9124}, {9128, 9128}, {9140, 9140}, {9168, 9169}, {9286, 9286}, {9859, 9860}};
    static const std::initializer_list<std::pair<int32_t, int32_t>> k390 = {
        {9005, 9005}, {9022, 9024}, {9026, 9027}, {9034, 9037}, {9053, 9056}, {9058, 9059}, {9062, 9063},
        {9065, 9065}, {9069, 9069}, {9071, 9071}, {9077, 9078}, {9080, 9080}, {9083, 9090}, {9111, 9112},
        {9121, 9121}, {9123, 9123}, {9133, 9137}, {9144, 9144}, {9148, 9148}, {9150, 9150}, {9156, 9156},
        {9163, 9163}, {9173, 9174}, {9177, 9178}, {9181, 9181}, {9255, 9257}, {9261, 9261}, {9500, 9531},
        {9550, 9581}, {9693, 9725}, {9729, 9729}};
    // No number stands in two of the three lists, so their order is free today; one entered twice
    // would take the first note. For example 9055, inside 9053 to 9056, gives 390.
    for (const auto& [a, b] : k388) if (Entre(n, a, b)) return 388;
    for (const auto& [a, b] : k389) if (Entre(n, a, b)) return 389;
    for (const auto& [a, b] : k390) if (Entre(n, a, b)) return 390;
    return 0;
}


// Works out DecalageSaisie for the current level and reports on it. The kind of offset decides
// first: some kinds finish in the switch, while kind 5 and the default go on to look up the
// country, the zone of the town and the summer time. Messages, notes and questions follow, and the
// form is refreshed through its hooks after the value is set.
void CalculerDecalageUT()
{
    // A call that arrives while ChercherZoneVille is running stops here, which prevents a
    // calculation inside the calculation.
    if (CalculUTEnCours) return;
    const int16_t niveau = NiveauxSaisie.NiveauSaisieCourant;
    // The level indexes the slot arrays below, so it has to be checked before the first of them is
    // touched.
    if (niveau < 0 || niveau > 2) return;
    if (!VerrouMessages && servicesSaisie.ViderNotes) servicesSaisie.ViderNotes();
    if (servicesSaisie.LireCoordonneesForm) servicesSaisie.LireCoordonneesForm();

    const int16_t genre = S0A::GetCodeDecalage(Service(servicesSaisie.TagDecalageAuto));
    // Stored before the switch, so that the kinds that return early are recorded too.
    TypeDecalageSlot[niveau] = genre;
    switch (genre) {
    case 2:
        return;
    case 3:
        DecalageSaisie = 0;
        MenuTypeDecalage();
        return;
    case 6:
        // Fifteen degrees make one hour, without rounding: longitude 37.5 gives 2.5.
        DecalageSaisie = LongitudeSaisie / 15.0f;
        AfficherDecalage();
        AfficherHeureUT(false);
        MenuTypeDecalage();
        return;
    case 4:
    case 7: {
        // Gap between the offset in use and the solar time of the longitude, brought back within
        // 12 hours across the date line. With offset -11 and longitude 172.5 it is -22.5, then
        // 1.5, which is accepted. A gap outside -2 to 3 only brings a warning; the offset stays as
        // it is.
        double e = DecalageSaisie - LongitudeSaisie / 15.0;
        if (e < -12) e += 24;
        if (e > 12) e -= 24;
        if (e < -2 || e > 3) {
            Message(Ressources::Texte(1449) + SeparateurDeuxPoints, kCouleurNoire);
            Message(Ressources::Texte(4507) + QStringLiteral(" / ") + Ressources::Texte(1288), kCouleurRouge);
        }
        if (!SaisieSimplifiee) MenuTypeDecalage();
        return;
    }
    case 5:
        MenuTypeDecalage();
        // Kept apart from DecalageSaisie, because the summer time found below is added to it.
        DecalageFuseauSaisie = HeuresDecalageSlot[niveau];
        break;
    default:
        break;
    }

    QString pays = Service(servicesSaisie.GetPays);
    if (pays.isEmpty()) return;
    // ChercherPaysEte leaves its result in this slot, so -1 must be put there first: if it is
    // still there afterwards, the country was not found. Positions count from 1.
    IndexPaysNiveau[niveau] = -1;
    S0A::ChercherPaysEte(pays);
    const int16_t positionTrouvee = IndexPaysNiveau[niveau];
    AfficherHeureUT(false);
    // The summer time depends on the day, so without a date the work ends here, with the offset
    // unchanged.
    if (JourSaisie == kSansDate) return;

    if (positionTrouvee == -1) {
        const QString m = Ressources::Texte(2243).replace(QStringLiteral("|1"), pays);
        // The form's own list knows the country although the summer time list does not: the notice
        // differs, and the failure is not counted.
        if (servicesSaisie.IndexPays && servicesSaisie.IndexPays(0, pays) != -1) {
            Message(m + u'\n' + Ressources::Texte(4367), kCouleurRouge);
            return;
        }
        Message(m, kCouleurRouge);
        // The first two counted failures ask the user to choose; from the third on, the offset is
        // taken from the longitude.
        if (ComptePaysIntrouvable >= 2) {
            const double lon = LongitudeSaisie;
            // After about 1900 the longitude is rounded to the nearest whole zone, with the sign
            // put back afterwards: -73.9 gives floor(81.4 / 15) = 5, hence -5. Earlier dates take
            // the exact solar time, longitude / 15.
            DecalageSaisie =
                JourSaisie > -36525
                    ? static_cast<float>((lon > 0 ? 1 : (lon < 0 ? -1 : 0)) * std::floor((std::fabs(lon) + 7.5) / 15.0))
                    : static_cast<float>(lon / 15.0);
            AfficherDecalage();
            const int16_t type = NiveauxSaisie.TypeSaisie;
            // At level 2, the entry types -2, 4 and 5 leave the automatic box ticked.
            if (!(niveau == 2 && (type == -2 || type == 4 || type == 5))) DecocherDecalageAuto();
            if (servicesSaisie.AfficherEtatDecalage) servicesSaisie.AfficherEtatDecalage();
            return;
        }
        const QString choisir = Ressources::Texte(4700).replace(QStringLiteral("|1"),
                                                                Ressources::TexteMenu(3215, 0) + QStringLiteral("..."));
        if (RecalculDecalageEnCours) {
            // The form recomputing its levels by itself: the notice goes into the level's box, and
            // the user, who was asked nothing, is not counted as having failed once more.
            Message(choisir, kCouleurRouge);
            return;
        }
        Messages::Afficher(Service(servicesSaisie.LegendeNiveau) + QStringLiteral("\n\n") + choisir);
        ++ComptePaysIntrouvable;
        if (servicesSaisie.FocusBoutonZone) servicesSaisie.FocusBoutonZone();
        return;
    }

    int32_t code = NumerosPaysEte[positionTrouvee - 1];
    const QString ville =
        MiseEnForme::SansAccents(0, S0A::GetNomVilleLigne(Service(servicesSaisie.TexteVille)).trimmed()).toUpper();
    bool notes = true;
    // Correction added to every offset computed below; it stays 0 unless the zone search changes
    // it.
    float z = 0;

    CalculUTEnCours = true;
    ChercherZoneVille(code, ville, z, pays);
    CalculUTEnCours = false;

    // The 1940 rules read the day and the month of the moment itself.
    GestionDate::GetDat0(0, CalendrierSaisie == 1 ? 1 : 0, JourSaisie);
    ZvTemps& temps = TempsEte();
    // The getters below read what this call leaves in the object, so it has to come before them.
    // The day, month and year come from GetDat0 just above.
    DecalageSaisie = temps.GetHeureEte(code, ville, JourSaisie, LatitudeSaisie, LongitudeSaisie,
                                       static_cast<int16_t>(JourDat), static_cast<int16_t>(MoisDat),
                                       static_cast<int16_t>(AnneeDat)) + z;
    const int32_t question = temps.GetResIdMsgBox();
    int32_t k = temps.GetMsgId();
    const int32_t enregNotes = temps.GetIndexNotes();
    const int32_t dateOk = temps.GetDateOk();

    if (genre == 5) {
        const float ete = temps.GetSummerTime() + z;
        // The user's zone replaces that of the table and only the summer time is taken from it:
        // zone 1 with summer time 1 and z 0 gives 2. Setting k to 0 then silences the messages
        // about the table's own result.
        DecalageSaisie = temps.GetSummerTime() + DecalageFuseauSaisie + z;
        k = 0;
        Message(Ressources::Texte(4224).replace(
                    QStringLiteral("|1"),
                    Ressources::Texte(4389) + u' ' +
                        MiseEnForme::FormatCoordonneeCourte(DecalageFuseauSaisie, QStringLiteral("E")) +
                        QStringLiteral(" (") + Ressources::Texte(4225) + u'=' +
                        MiseEnForme::FormatAngleSimple(ete, -1) + u')'),
                kCouleurNoire);
        DecocherDecalageAuto();
        HeuresDecalageSlot[niveau] = Vb::CInt(DecalageFuseauSaisie);
    }
    // Both cases show the same text, but only the first one holds back the country's notes.
    if (k == ZvTemps::kHeureLocale) {
        Message(Ressources::Texte(1656), kCouleurNoire);
        notes = false;
    } else if (k == ZvTemps::kSansHeureLegale) {
        Message(Ressources::Texte(1656), kCouleurNoire);
    }
    // The slot no longer holds the country found at the start, so the notes read for that one are
    // not shown at the end.
    if (IndexPaysNiveau[niveau] != positionTrouvee) notes = false;

    if (question > 0) {
        // The notes come before the question, since the user needs them to answer; `notes` is not
        // consulted here.
        S0A::AfficherNotesEte(enregNotes, true, false, pays);
        const Messages::Reponse r = Messages::Afficher(Ressources::Texte(question),
                                                       S0A::TitreTexteLieu(Service(servicesSaisie.TexteVille)),
                                                       Messages::Boutons::OuiNon);
        // Only this question sets the offset: yes gives 2 hours and no gives 1, in place of the
        // computed value and its correction z.
        if (question == 1589) DecalageSaisie = r == Messages::Reponse::Oui ? 2.0f : 1.0f;
        DecocherDecalageAuto();
        // This tag is what GetCodeDecalage reads at the next calculation, so the answer also
        // affects the kind found then.
        if (servicesSaisie.SetTagDecalageAuto) servicesSaisie.SetTagDecalageAuto(QStringLiteral("."));
    }

    AfficherDecalage();
    AfficherHeureUT(true);
    QString m = Service(servicesSaisie.LegendeHeureUT);

    // Read again, because the slot may have changed since the search; without a valid position the
    // number in `code` serves.
    const int16_t position = IndexPaysNiveau[niveau];
    const int32_t codeListe = position >= 1 ? NumerosPaysEte[position - 1] : code;
    // Start of the country's Gregorian years as days from 2000: for 1753 it is -247 tropical
    // years, about -90215 days.
    const double limite = (AnneeGregorienne(codeListe) - 2000) * GestionDate::AnneeTropique;
    if (JourSaisie < limite || CalendrierSaisie == 1) {
        const bool gregorien = CalendrierSaisie != 1;
        m = Ressources::Texte(gregorien ? 2245 : 2244);
        if (!SaisieSimplifiee) {
            // The extra text is for a date whose calendar does not match its side of the reform:
            // Gregorian before it, or the other calendar from it on.
            if ((gregorien && JourSaisie < GestionDate::JourReforme) ||
                (!gregorien && JourSaisie >= GestionDate::JourReforme))
                m += Ressources::Texte(2246);
            m += QStringLiteral(". ") + Ressources::Texte(gregorien ? 4510 : 4509);
        }
    }
    if (servicesSaisie.ViderSelectionNotes) servicesSaisie.ViderSelectionNotes();

    // During validation the notes and the end-of-table messages are skipped, and dates before
    // about 1911 get no message here.
    if (ValidationEnCours) {
        if (JourSaisie >= -32506.555485830002) Message(m, kCouleurRouge);
    } else {
        if (k == ZvTemps::kApresTable) {
            // Copies go to HeureEteUSA, so that the country and the day used further down stay
            // intact. The answer 99 means that it has no rule to offer; any other value is added
            // to the offset.
            int32_t codeUSA = codeListe;
            double jour = JourSaisie;
            const float u = HeureEteUSA(codeUSA, jour);
            if (u != 99.0f) {
                DecalageSaisie += u;
                m = pays + QStringLiteral(" : ") + Ressources::Texte(5254);
            } else {
                m = pays + QStringLiteral(" : ") + Ressources::Texte(2249) + u' ' +
                    MiseEnForme::FormatDate(4, 2, 0, dateOk) +
                    MiseEnForme::EntreParentheses(Ressources::Texte(4579).replace(
                        QStringLiteral("|1"), MiseEnForme::FormatDate(4, 2, 0, DateDonneesEte)));
                const QFileInfo index(Dossiers::CheminSansCasse(DossierEte, QStringLiteral("Ete11.idx")));
                double jourIndex = kSansDate;
                if (index.isFile()) {
                    const QDate d = index.lastModified().date();
                    jourIndex = GestionDate::JourJ2000(0, float(d.day()), float(d.month()), float(d.year()));
                }
                // The reminder needs both a date entered in 2020 or later and an index file
                // changed more than 185 days ago.
                if (AnneeDat >= 2020 && GestionDate::JourMaintenant() > jourIndex + 185)
                    m += QStringLiteral("\n\n") + Ressources::Texte(5302).toUpper() + u'\n' + Ressources::Texte(5303);
            }
            Message(m, kCouleurRouge);
            // Already shown, so it is emptied to keep the last line from repeating it.
            m.clear();
            // Shown a second time, because the US rule may have changed the offset since the
            // first.
            AfficherDecalage();
            AfficherHeureUT(false);
        }
        const int16_t note = NoteDuPays(codeListe, JourSaisie);
        if (note != 0) {
            if (SaisieSimplifiee && LangueCourante == 1)
                Message(QStringLiteral("Pour passer à la Saisie complète et désactiver la |1, cliquer sur le bouton |2")
                            .replace(QStringLiteral("|1"), Ressources::Texte(4388))
                            .replace(QStringLiteral("|2"),
                                     Ressources::NettoyerLibelle(Service(servicesSaisie.LegendeSaisieSimplifiee))),
                        kCouleurBleue);
            S0A::LireNoteEte(QStringLiteral("EteN11") + CodeLangueTexte + QStringLiteral(".dat"), note, QString(),
                             kCouleurNoire);
        }
        if (notes) S0A::AfficherNotesEte(enregNotes, true, false, pays);
        if (k == ZvTemps::kApresTable) Message(Ressources::Texte(2249), kCouleurBleue);
    }
    // m was first read from this caption, so if nothing replaced it no message is added.
    if (Service(servicesSaisie.LegendeHeureUT) != m) Message(m, kCouleurRouge);
}

}  // namespace Ete

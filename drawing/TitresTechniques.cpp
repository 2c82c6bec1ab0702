// Technique descriptions of a chart slot and technique names of a command; the rows that name
// a text are data (TablesTitres), the rows composed from the options are here.
#include "drawing/Titres.h"
#include "drawing/TitresInterne.h"

#include "astro/Symboliques.h"
#include "astro/ThemesDerives.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "core/VbFormat.h"
#include "drawing/EtatDessin.h"
#include "drawing/Predicats.h"
#include "drawing/TablesTitres.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/JeuxOptions.h"
#include "options/ListesPoints.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"

#include <cmath>
#include "core/CatalogueCommandes.h"

using namespace TitresInterne;

namespace {

// Builds two kinds of label from the program's global state: the description of the technique
// shown in a chart slot, and the name of the current technique command. Both start from a table
// row; the row either names a text or hands over to a switch on the command number that reads the
// options. A description then gets its replacement, zodiac, harmonic and date parts in a fixed
// order, and later steps may override earlier ones. Names can embed a description through the "^9"
// mark. Building a name also writes TitreCommande or SlotCible for some commands, so it is more
// than a read.
QString NomMethode(int16_t m, int16_t forme)
{
    bool suffixe = false;
    return GestionOptions::NomMethodeDominante(m, suffixe, forme);
}

// What fills the "|1" of a description text.
QString Remplacement(const QString& genre, int16_t variante)
{
    // Option 247 picks between a label with the number, as in "text=5" when the harmonic is 5, two
    // fixed marks, and the bare number.
    if (genre == u"harmonique") {
        switch (OptInt[247]) {
        case 0: return T(1535) + u'=' + TI::GetTexteHarmonique(false);
        case 1: return QStringLiteral("dc9");
        case 2: return QStringLiteral("dc12");
        default: return TI::GetTexteHarmonique(false);
        }
    }
    if (genre == u"vitesseSymbolique") return NombreGeneral(double(OptSimple[9]));
    if (genre == u"rapportProgression") return TI::GetLibelleRapportProgression(OptInt[49]);
    if (genre == u"solaireLunaire") {
        // A single space stands for "nothing to say": the mark disappears from the text, and the
        // caller trims the spaces this leaves at the end.
        if (variante != 0) return QStringLiteral(" ");
        return OptInt[195] == 0 ? T(4637) : OptInt[195] == 1 ? T(4638) : QStringLiteral(" ");
    }
    if (genre == u"systemeDirections") return GestionOptions::NomSystemeDirections(OptInt[4]);
    // An unknown kind gives an empty string, so the caller deletes the "|1" mark rather than
    // showing it.
    return {};
}

// The text number of a row in the current state (its variant when the state holds).
int32_t NumeroDeLigne(const TablesTitres::LigneDescription& l, QString& texteFixe)
{
    // A row without a state condition has one text, whatever the program is doing.
    if (l.varianteEtat.isEmpty()) return l.texte;
    bool actif = false;
    // The condition is a word or "code" followed by a number: "code416" holds when CodeDemarrage
    // is 416, since mid(4) drops the four letters. A condition of another form leaves the row on
    // its normal text.
    if (l.varianteEtat == u"quartier") actif = QuartLunaisonActif;
    else if (l.varianteEtat.startsWith(u"code")) actif = CodeDemarrage == l.varianteEtat.mid(4).toInt();
    if (!actif) return l.texte;
    // A literal variant wins over a numbered one. It goes out through texteFixe with the number 0,
    // which makes the caller skip the lookup of a menu text.
    if (!l.varianteTexte.isEmpty()) {
        texteFixe = l.varianteTexte;
        return 0;
    }
    return l.varianteNumero;
}

// The descriptions composed from the options; `compose` is false for a row naming a text.
QString DescriptionComposee(int16_t slot, int16_t commande, int16_t variante, bool niveau2, bool& dateVoulue,
                            int32_t& numero)
{
    // Each case answers in one of two ways. Either it sets numero and returns nothing, and the
    // caller fetches that text with the variant and applies the row's replacement, or it returns
    // finished text, which the caller leaves out of that step. A command with no case gives
    // neither.
    switch (commande) {
    case 78: {
        // The text depends on how the chart was reached as well as on the command itself, hence
        // the remembered command, the previous one and the current one are all tested. Variant 2
        // matters only when none of these tests holds.
        const int16_t precedente = OptionsVoisins::Lire(OptionsVoisins::Etat::CommandeCarteMemo);
        if (NombreImagesFenetre == 3 || precedente == 85 || precedente == 565 || CommandeCourante == 330 ||
            CommandePrecedente == 85)
            numero = 1345;
        else numero = variante == 2 ? 2203 : 1346;
        return {};
    }
    case 85: case 491:
        numero = (niveau2 || NombreAnneaux == 1 || CommandeCourante == 330) ? 1347 : 1349;
        return {};
    case 256:
        // Returned as finished text with numero still 0, so the choice between 1347 and 1348 below
        // is not reached.
        if (CommandePrecedente == 587) return Ressources::Texte(8954);
        numero = ((!niveau2 && NombreImagesFenetre != 3) || SlotCourant == 3) ? 1348 : 1347;
        return {};
    case 523:
        if (CodeDemarrage == 101 && CommandePrecedente != 523) numero = 1386;
        else numero = variante != 0 ? 1136 : 4639;
        return {};
    case 36: case 266:
        return T(commande == 36 ? 1317 : 1318) + QStringLiteral(" : ") + TI::GetLibelleCritereStatistique(OptInt2[279]);
    case 41:
        if (OptInt[221] != 1) return Ressources::TexteLong(1371);
        return variante != 0 ? Ressources::TexteCourt(4912) : Ressources::TexteLong(4912);
    case 80: {
        if (variante != 0) return T(1386);
        QString methode;
        // The value -1 means the rate follows from the age instead of a named system. An age of 30
        // gives 30 / 15 = 2, formatted as an angle.
        if (OptInt[94] == -1) {
            const double age = ASTHEME::GetAgeAnnees(JourJulienSlot[2]);
            methode = u'(' + T(1370) + QStringLiteral("= ") + MiseEnForme::FormatAngle(age / 15.0, -5) + u')';
        } else {
            methode = GestionOptions::NomSystemeDirections(OptInt[94]);
        }
        return T(1386) + TI::GetLibelleSensDirection(QStringLiteral(" "), OptInt[100]) + u' ' + methode;
    }
    case 81: case 383: case 603: {
        QString mode;
        // Modes 1 to 3 have their own wording; any other value, 0 included, takes the general text
        // in lower case because it follows another word.
        switch (ModeCycles) {
        case 1: mode = T(2003); break;
        case 2: mode = T(4968); break;
        case 3: mode = T(5252); break;
        default: mode = T(4420).toLower(); break;
        }
        QString d = T(commande == 383 ? 3351 : commande == 603 ? 5295 : 1378) + u' ' + mode;
        // The division is shown as an angle, so a factor of 4 reads as 360 / 4 = 90. A factor of 1
        // or less adds nothing, which also keeps zero out of the division.
        if (FacteurHarmonique > 1 && ModeCycles == 0)
            d += u' ' + MiseEnForme::FormatAngleSimple(360.0f / FacteurHarmonique, 34);
        return d;
    }
    case 492: return T(4397) + (ModeCycles == 1 ? u' ' + T(2003) : QString());
    // The description is a comma-separated list: system and sense first, then the parts chosen by
    // options 48, 46 and 47. A value without a case leaves its part empty and the tests below drop
    // it together with its comma.
    case 112: {
        QString parties = GestionOptions::NomSystemeDirections(OptInt[45]) +
                          TI::GetLibelleSensDirection(QStringLiteral(" "), OptInt[44]);
        QString v;
        switch (OptInt[48]) {
        case 0: v = T(4064); break;
        case 1: v = T(2536); break;
        case 2: v = T(1385) + u'2'; break;
        case 3: v = T(1523); break;
        case 4: v = T(1385) + u'1'; break;
        case 5: v = QStringLiteral("Bianchini"); break;
        default: break;
        }
        // Value 0 takes its own caption, 1683; the other listed values share 4065.
        if (!v.isEmpty()) parties += QStringLiteral(", ") + T(OptInt[48] == 0 ? 1683 : 4065) + u'=' + v;
        if (OptInt[46] == 0) parties += QStringLiteral(", ") + T(2539);
        else if (OptInt[46] == 1) parties += QStringLiteral(", ") + T(2540);
        QString clef;
        switch (OptInt[47]) {
        case 0: clef = T(2532); break;
        case 1: clef = T(2533); break;
        case 2: clef = T(2534); break;
        case 3: clef = T(2535); break;
        case 4: clef = T(4214); break;
        case 5: clef = T(4396); break;
        // This key is the one with a free value, so the number set by the user is printed in
        // brackets after its name.
        case 6:
            clef = T(5373) + QStringLiteral(" (") + NombreGeneral(double(OptSimple[9])) + QStringLiteral("°)");
            break;
        default: break;
        }
        if (!clef.isEmpty()) parties += QStringLiteral(", ") + clef;
        return T(1386) + u' ' + parties;
    }
    case 120: {
        // The option holds a character code, so 65 selects "A". Zero or a negative value becomes a
        // space, which matches no letter below and keeps the general text 1698.
        const QString lettre = QString(QChar(char16_t(OptInt[98] > 0 ? OptInt[98] : u' ')));
        int32_t n = 1698;
        // The natal tab of the sensitive points: its orb mode (0 the coefficient, 1 no orb, 2 the
        // orbs of the pairs) says whether the list has orbs; else the coefficient.
        int16_t orbe = OptInt2[70];
        // Mode 1 maps to 0 and mode 2 to 1 because only the test "greater than zero" is made at
        // the end. With mode 2 the orb mention therefore appears even if the coefficient is 0.
        if (CommandePrecedente == 120) orbe = OptInt2[180] == 1 ? 0 : (OptInt2[180] == 2 ? 1 : OptInt2[70]);
        // A recognised letter replaces both the text and the orb value, so the orb mode read just
        // above counts only for the general list.
        if (lettre == u"A") { n = 3543; orbe = OptInt2[75]; }
        else if (lettre == u"T") { n = 3545; orbe = OptInt2[72]; }
        else if (lettre == u"B") { n = 3544; orbe = OptInt2[76]; }
        else if (lettre == u"X") { n = 3546; orbe = OptInt2[74]; }
        else if (lettre == u"P") { n = 3031; orbe = OptInt2[73]; }
        else if (lettre == u"E") { n = 1699; orbe = OptInt2[71]; }
        QString d = T(1380) + u' ' + T(n);
        if (orbe > 0) d += QStringLiteral(" (") + T(1381) + u')';
        return d;
    }
    case 146: return Ressources::NettoyerLibelle(T(1343)) + QStringLiteral(" - ") + NomMethode(OptInt[38], 2);
    case 327:
        return Ressources::NettoyerLibelle(T(1103)) + u' ' + T(2203) + QStringLiteral(" - ") +
               NomMethode(OptInt[38], 2);
    case 305: return NomsPoints[0] + QStringLiteral(": ") + T(1339);
    case 385: return Ressources::TexteMenu(3359, variante) + u' ' + TI::GetLibelleRapportProgression(OptInt[49]);
    case 390:
        // This sets the caller's flag through the reference. The date is still printed only if the
        // table row allows one.
        dateVoulue = true;
        return T(3473) + TI::GetLibelleSensDirection(QStringLiteral(" "), OptInt[135]);
    case 524: return T(4645) + TI::GetLibelleZodiaqueMonde(QStringLiteral(" "), OptInt[44]);
    case 620: case 621: {
        QString d = ASTHEME::GetLibelleDirection(OptInt[269]);
        // Variant 2 is the short form, without the arc worked out from the day of slot 2.
        if (commande == 620 && variante != 2)
            d += QStringLiteral(": ") +
                 MiseEnForme::FormatAngle(ASTHEME::GetArcTempsLogarithmique(JourJulienSlot[2]), 65);
        return d;
    }
    default: break;
    }
    Q_UNUSED(slot);
    return {};
}

}  // namespace

namespace TI {

// Takes the date flag by value, so callers can pass a constant and do not see the changes the full
// version makes to it.
QString DescriptionTechnique(int16_t slot, int16_t commande, int16_t variante, bool dateVoulue, bool niveau2)
{
    return GetDescriptionTechnique(slot, commande, variante, dateVoulue, niveau2);
}

// The order of steps matters here: base text, replacement, zodiac and harmonic suffixes, date,
// replacement by the chart centre, search suffix, then the cleaning of "&". dateVoulue is both
// input and output: a row, a composed case or the command 636 can turn it on, and nothing turns it
// off.
QString GetDescriptionTechnique(int16_t slot, int16_t commande, int16_t variante, bool& dateVoulue, bool niveau2)
{
    if (commande == 0 || commande == 410) return {};
    QString description;
    const TablesTitres::LigneDescription* ligne = TablesTitres::DescriptionDe(commande);
    int32_t numero = 0;
    // A non-zero text number means the table decides; a row with 0 asks for composition. A command
    // without a row gets no base text, but the suffixes further down can still apply.
    if (ligne && ligne->texte != 0) {
        numero = NumeroDeLigne(*ligne, description);
    } else if (ligne) {
        description = DescriptionComposee(slot, commande, variante, niveau2, dateVoulue, numero);
    }
    if (ligne && ligne->dateToujours) dateVoulue = true;
    // Composed and literal texts are already complete, so the lookup and the "|1" replacement are
    // skipped for them.
    if (description.isEmpty() && numero != 0) {
        description = Ressources::TexteMenu(numero, variante);
        if (ligne && !ligne->remplacement.isEmpty()) {
            QString d = description;
            d.replace(QStringLiteral("|1"), Remplacement(ligne->remplacement, variante));
            while (d.endsWith(u' ')) d.chop(1);
            description = d;
            // Command 89 also shows how many steps make a full circle: a value of 30 gives "x12 "
            // before the text. The zero test guards the division.
            if (commande == 89 && OptSimple[9] != 0)
                description = u'x' + QString::number(Vb::CInt(360.0 / double(OptSimple[9]))) + u' ' + description;
        }
    }
    // Without a row all three flags are false, so no zodiac or date is added.
    const bool s = ligne && ligne->sideral, z = ligne && ligne->zodiaque, d = ligne && ligne->date;
    if (s && GestionOptions::ZodiaqueSideralActif(slot)) description += u' ' + T(1396);
    if (z && DescripteurTableau(10) == -1) description += u' ' + GestionOptions::NomZodiaque(-1);
    const QString harmonique = GetSuffixeHarmonique();
    if (!harmonique.isEmpty()) description += u' ' + harmonique;
    if (CommandePrecedente == 636 && slot == 3 && OptInt[290] == 0) dateVoulue = true;
    // Two permissions are needed: the request, in dateVoulue, and the row's own date flag. Two
    // chart commands never show the date.
    if (dateVoulue && d && CommandeCarte != 407 && CommandeCarte != 419) {
        double jour = JourJulienSlot[1];
        int16_t calendrier = CalendrierSlot[1];
        // Slot 3 and command 636 are tested first and take precedence over the two commands below,
        // whose date is computed rather than read from a slot.
        if (slot == 3 || CommandePrecedente == 636) {
            jour = JourJulienCalculSlot[4];
            calendrier = CalendrierSlot[3];
        } else if (CommandeCarte == 374 || CommandeCarte == 456) {
            bool versTechnique = CommandeCarte == 456;
            double j = CommandeCarte == 374 ? JourJulienCalculSlot[2] : JourJulienSlot[2];
            // The two commands differ in the day they start from and in the direction flag; the
            // result is then formatted as a date with the calendar of slot 2.
            jour = Symboliques::GetCleTemps(false, versTechnique, j);
            calendrier = CalendrierSlot[2];
        }
        description += QStringLiteral("  ") + T(1398) + u' ' + MiseEnForme::FormatDate(4, 2, calendrier, jour);
    }
    // The range test on slot protects the index into CentreSlot, as callers may pass other values.
    // The heliocentric commands and 345 are left out and keep their own text.
    if (!EstCommandeHelio(commande) && commande != 345 && !EstAspectarianHelio(commande) && slot >= 0 && slot <= 3) {
        // This assigns instead of appending: the centre's text replaces all that was built so far,
        // suffixes and date included.
        if (CentreSlot[slot] == 1 && CommandeCarte != 107) description = T(1090);
        else if (CentreSlot[slot] == 3 && CommandeCarte != 313) description = T(1368);
    }
    // Added after the replacement by the centre, so that the search mention survives it.
    if (slot == 2 && EtatOptionRecherche(CommandeCarte)) description += u' ' + T(3548);
    // The menu text's "&&" already reads as one "&", the character itself between two words: it is
    // doubled again, so that the cleaning of an accelerator leaves it.
    const qsizetype et = description.indexOf(u'&');
    // "A & B" becomes "A && B". Only the first "&" is looked at, and one without a space on both
    // sides is left alone as an accelerator. The test et > 0 also covers "not found" and keeps et
    // - 1 valid.
    if (et > 0 && description.mid(et - 1, 3) == QLatin1String(" & ")) description.insert(et, u'&');
    return Ressources::NettoyerLibelle(description);
}

QString GetLibelleSensDirection(const QString& prefixe, int16_t genre)
{
    // The prefix is joined only to a known value. Any other gives an empty string, so callers can
    // append the result without leaving a stray space.
    if (genre == 0) return prefixe + T(2537);
    if (genre == 1) return prefixe + T(2538);
    return {};
}

QString GetLibelleZodiaqueMonde(const QString& prefixe, int16_t genre)
{
    if (genre == 0) return prefixe + T(4640);
    if (genre == 1) return prefixe + T(4641);
    return {};
}

QString GetLibelleRapportProgression(int16_t parAn) { return T(parAn != 0 ? 3366 : 3365); }

QString GetLibelleDomitude(int16_t partie, int16_t indexOption)
{
    // indexOption is a position in OptInt, not the option's value: callers pass 4 or 272 to choose
    // which setting names the system.
    return Ressources::TextePartie(4447, partie) + u' ' +
           GestionOptions::NomSystemeDirections(OptInt[size_t(indexOption)]);
}

QString GetTexteHarmonique(bool enAngle)
{
    const double h = double(OptSimple[10]);
    // As an angle, harmonic 8 gives 360 / 8 = 45; zero gives 0 instead of a division by zero.
    if (enAngle) return MiseEnForme::FormatAngleSimple(h != 0 ? float(360.0 / h) : 0.0f, 34);
    // A fractional harmonic is shown with three decimals, so 2.5 keeps its fraction as 2.500,
    // while whole numbers go through the general format.
    if (h != std::floor(h)) return Vb::Format(h, QStringLiteral("#0.000"));
    return NombreGeneral(h);
}

QString GetSuffixeHarmonique()
{
    // The absolute value is tested, so factors from -1 to 1 add nothing and a negative one such as
    // -3 still does. Cycle graphs, command 40 and dial drawings are excluded.
    if (std::fabs(FacteurHarmonique) > 1 && !EstCycleGraphique(CommandeCarte) && CommandeCarte != 40 &&
        !GR::EstDessinCadran(TypeDessinCarte))
        return T(4759) + NombreGeneral(double(FacteurHarmonique));
    return {};
}

QString GetLibelleCritereStatistique(int16_t critere)
{
    int32_t a = 0;
    // Most criteria choose a text number and go on to the suffixes below. Those that return at
    // once, and the "@" of an unknown criterion, carry neither the selection nor the method.
    switch (critere) {
    case 0: a = 2311; break;
    case 1: a = 2310; break;
    case 2: a = 2308; break;
    case 3: a = 2309; break;
    case 4: a = 2304; break;
    case 5: a = 3325; break;
    case 6: a = 3323; break;
    case 7: a = 3324; break;
    case 8: a = 3327; break;
    case 9: a = 3326; break;
    case 12: a = 2307; break;
    case 13: a = 2306; break;
    case 14: a = 2305; break;
    case 15: a = 3338; break;
    case 16: a = 4172; break;
    case 19: a = 4163; break;
    case 17: return QStringLiteral("Planète en Terme");
    case 18: return QStringLiteral("Planète en Décan");
    case 20: return T(4981);
    case 21: return T(4982);
    case 22: {
        // The generated file is named by the method's short form behind the strengths mark ("Fo.").
        bool suffixe = true;
        return QStringLiteral("Générer ") + NomBaseFichier +
               GestionOptions::NomMethodeDominante(OptInt[38], suffixe, 2) + QStringLiteral(".Txt");
    }
    default: return QStringLiteral("@");
    }
    QString s;
    // The house-related criteria name their system in brackets before the selection. Criterion 8
    // shows the selection if there is one, and otherwise builds it from the two points in options
    // 276 and 275.
    if (critere == 1 || critere == 3 || critere == 9)
        s = QStringLiteral(" (") + GetLibelleDomitude(1, 4) + QStringLiteral(") ") + LibelleSelectionStatistique;
    else if (critere == 4)
        s = QStringLiteral(" (") + GestionOptions::NomSystemeMaisons(OptInt[1], true) + QStringLiteral(") ") +
            LibelleSelectionStatistique;
    else if (critere == 8 && ModeAffichage != -2)
        s = !LibelleSelectionStatistique.isEmpty()
                ? u' ' + LibelleSelectionStatistique
                : QStringLiteral("  ") + GestionOptions::NomPoint(OptInt2[276]) + QStringLiteral(" - ") +
                      GestionOptions::NomPoint(OptInt2[275]);
    while (s.endsWith(u' ')) s.chop(1);
    // The trailing spaces were trimmed just before, because an empty selection leaves ") " at the
    // end and the comma must follow the bracket directly.
    switch (MethodeStatistique) {
    case 1: s += QStringLiteral(", ") + T(1403); break;
    case 2: s += QStringLiteral(", ") + T(1404); break;
    case 3: s += QStringLiteral(", ") + T(1405); break;
    case 4: {
        // The step factor comes from an optional hook; without it the text shows 1.
        const float f = ServicesDesTitres.FacteurPas ? ServicesDesTitres.FacteurPas() : 1.0f;
        s += QStringLiteral(", ") + T(4508).replace(QStringLiteral("|1"), NombreGeneral(double(f)));
        break;
    }
    default: break;
    }
    return T(a) + s;
}

// ==================== Technique names ====================

QString GetLibelleMethodeMondaine(int16_t partie)
{
    // partie matters for mode 0 alone; the other modes have one fixed wording, and an unknown mode
    // gives an empty name.
    switch (OptInt[30]) {
    case 0: return GetLibelleDomitude(partie, 4);
    case 1: return QStringLiteral("36 ") + T(1301);
    case 2: return QStringLiteral("18 ") + T(1301);
    case 3: return T(4643);
    default: return {};
    }
}

int32_t GetNumTexteCarteSphere(bool sphere)
{
    if (CommandeCarte == 299) return sphere ? 4147 : 4146;
    return sphere ? 2358 : 2357;
}

QString GetLibelleTypeMaisons(int16_t genre, int16_t contexte, bool& disponible)
{
    // The flag is set from the number alone, not from the label: 7 returns a text yet reports
    // false, so callers must read both.
    disponible = genre >= 0 && genre <= 6;
    switch (genre) {
    case 0: return T(1978);
    case 1: return T(contexte == 3 ? 1979 : 1468);
    case 2: return T(contexte == 3 ? 1980 : 1642);
    case 3: return Ressources::TextePartie(1253, contexte);
    case 4: return Ressources::TextePartie(1981, contexte);
    case 5: return T(3289) + QStringLiteral(" : ") + GestionOptions::NomSystemeTermes(OptInt[64]);
    case 6: return T(contexte == 2 ? 1468 : 5041);
    case 7: return Ressources::TextePartie(1981, contexte);
    default: return {};
    }
}

QString GetLibelleInitHeureActuelle()
{
    return Ressources::TexteLong(2339) + MiseEnForme::EntreParentheses(OptStr[2] + u' ' + OptStr[1]);
}

QString GetLibelleCopierDonnees(bool inverser, int16_t niveau)
{
    int32_t n = 2203;
    // Levels 1 and 2 mirror each other, and inverser swaps their two texts. Any other level keeps
    // 2203, whatever inverser says.
    if (niveau == 1) n = inverser ? 2120 : 2204;
    else if (niveau == 2) n = inverser ? 2204 : 2120;
    return T(2212).replace(QStringLiteral("|1"), T(n));
}

QString GetNomTechnique(int16_t partie)
{
    const int16_t c = CommandeTechnique;
    const TablesTitres::LigneNom* ligne = TablesTitres::NomDe(c);
    // No row, or a row marked "-", means the command has no name to show.
    if (!ligne || ligne->forme == u'-') return {};
    QString nom;
    int16_t mode = ligne->modeNiveaux;
    // Form "M" is a menu text, "P" one part of a divided text; every other form is composed by the
    // switch, where a command without a case keeps an empty name.
    if (ligne->forme == u'M') {
        nom = Ressources::TexteMenu(ligne->texte, 0);
        if (ligne->harmonique) nom += u' ' + GetTexteHarmonique(true);
    } else if (ligne->forme == u'P') {
        nom = Ressources::TextePartie(ligne->texte, partie);
    } else {
        switch (c) {
        case 127: case 128: case 129: case 193: case 343: {
            // Stored globally as well as used below, so asking for the name of one of these
            // commands changes the current title.
            TitreCommande = ligne->texte;
            int32_t d = 0;
            if (AS::DansClasseCommande("carte-sphere", CommandeCarte))
                d = GetNumTexteCarteSphere(c != 128);
            else {
                // Indexed by TypeDisposition. The 0 in position 6, like a value outside 0 to 8,
                // means no drawing text is added after the description.
                static constexpr int32_t kDessins[] = {2353, 2352, 2351, 2350, 2349, 2348, 0, 4355, 4356};
                if (TypeDisposition >= 0 && TypeDisposition <= 8) d = kDessins[TypeDisposition];
            }
            // The chart to be drawn again is named with its date when its technique is dated.
            bool avecDate = true;
            // A named variable is needed because the parameter is a reference; its value after the
            // call is not used.
            const QString description = GetDescriptionTechnique(SlotCourant, CommandeCarte, 0, avecDate, false);
            QString suite;
            if (!description.isEmpty()) {
                suite = QStringLiteral(" (") + description + u')';
                if (d != 0) suite += u' ' + Ressources::TexteMenu(d, 0);
            } else {
                suite = QStringLiteral(" : ") + Ressources::TexteMenu(3410, 0);
            }
            nom = Ressources::TextePartie(TitreCommande, 3) + suite;
            break;
        }
        case 174: case 175: {
            const QString avance =
                ServicesDesTitres.TexteAvanceTemps ? ServicesDesTitres.TexteAvanceTemps() : QString();
            // Without a time step, or without the hook that supplies it, the name stays empty
            // instead of showing a raw "|".
            if (!avance.isEmpty()) nom = T(ligne->texte).replace(u'|', avance);
            break;
        }
        case 213: case 243:
            nom = ServicesDesTitres.InfoBulleSuivant ? ServicesDesTitres.InfoBulleSuivant() : QString();
            break;
        case 282: case 283: case 470: {
            nom = GetLibelleInitHeureActuelle();
            if (CommandeParClavier) nom = GestionOptions::NomNiveauCarte(1) + SeparateurDeuxPoints + u' ' + nom;
            // Another write to shared state: the target slot of the transfer is set while the name
            // is built, and is 0 when the hook is absent.
            SlotCible = ServicesDesTitres.NiveauCibleTransfert ? ServicesDesTitres.NiveauCibleTransfert(c) : int16_t(0);
            break;
        }
        case 308: case 309: case 476: {
            const int niveau = c == 308 ? 0 : c == 309 ? 1 : 2;
            // Cut to 40 characters to keep the label short.
            nom = T(3400) + QStringLiteral(" : ") + LignesDonneesPrecedentes[size_t(niveau)].left(40);
            break;
        }
        case 480: case 481: case 482: case 483: case 484: case 485: case 486: case 487: case 488: case 489: {
            // The ten recent charts: their lines of the file settings, the latest first.
            const int n = c - 479;
            // Command 480 is chart 1 and reads entry 30 of the file settings; 489 is chart 10 and
            // reads entry 39.
            nom = u'#' + QString::number(n) + QStringLiteral(" : ") + OptionsVoisins::Fichiers(29 + n);
            break;
        }
        case 284: case 286: case 287: case 290: case 471: case 472: case 473: case 474: case 475: {
            const int16_t source =
                ServicesDesTitres.NiveauSourceTransfert ? ServicesDesTitres.NiveauSourceTransfert(c) : 0;
            const int16_t cible =
                ServicesDesTitres.NiveauCibleTransfert ? ServicesDesTitres.NiveauCibleTransfert(c) : 0;
            // Level 2 gets the "^9" mark, which the common step after the switch turns into the
            // technique's description.
            auto libelle = [](int16_t niveau) {
                return GestionOptions::LibelleCarte(0, 0, false, niveau) +
                       (niveau == 2 ? QStringLiteral("^9") : QString());
            };
            nom = T(4891) + QStringLiteral(" : ") + libelle(source) + QStringLiteral(" -> ") + libelle(cible);
            break;
        }
        case 251: case 39:
            // The wrapper texts used here mark their gap with a bare "|", unlike the "|1" of the
            // descriptions.
            nom = T(3403).replace(u'|', T(ligne->texte));
            break;
        case 102: nom = T(3404).replace(u'|', NomMethode(OptInt[38], 2)); break;
        case 119: nom = T(3403).replace(u'|', GetLibelleMethodeMondaine(1)); break;
        case 597: case 622: nom = T(3403).replace(u'|', Ressources::TextePartie(ligne->texte, 3)); break;
        case 70: {
            nom = Ressources::TextePartie(4445, partie);
            const bool grille = ServicesDesTitres.AfficherGrilleForces && ServicesDesTitres.AfficherGrilleForces(c);
            // The method is named only when the hook reports that the strengths grid is shown; an
            // absent hook counts as no.
            if (grille) nom += QStringLiteral(" - ") + NomMethode(OptInt[38], 2);
            break;
        }
        case 87: nom = GetLibelleMethodeMondaine(partie); break;
        case 52: {
            QString coordonnee;
            // Options 0 and 1 name a coordinate directly, while 2 takes the domitude system held
            // in option 272.
            if (OptInt[36] == 0) coordonnee = GestionOptions::NomCoordonnee(1);
            else if (OptInt[36] == 1) coordonnee = GestionOptions::NomCoordonnee(11);
            else if (OptInt[36] == 2) coordonnee = GetLibelleDomitude(partie, 272);
            nom = coordonnee + u' ' + Ressources::TextePartie(4453, partie);
            break;
        }
        case 572: nom = T(4998); break;
        case 635: {
            static const char* const kAuteurs[] = {"Junctin", "Maternus", "Valens"};
            QString auteur =
                OptInt[280] >= 0 && OptInt[280] <= 2 ? QString::fromLatin1(kAuteurs[OptInt[280]]) : QString();
            if (CodeDemarrage == 416) auteur = QStringLiteral(" (/360j) ") + auteur;
            nom = T(5047) + u' ' + auteur;
            break;
        }
        case 429:
            nom = T(4113);
            // Named as the table it heads: that of the navamsa, the first companion of a South Indian
            // drawing without a division of its own.
            if (FacteurDivisionnel == 0 && CompteurAnneaux == 1) nom += QStringLiteral(" (") + T(1779) + u')';
            break;
        case 328: case 448: nom = T(1328) + QStringLiteral(" - ") + NomMethode(OptInt[38], 2); break;
        case 122: nom = T(1330) + u' ' + T(OptInt[24] == 1 ? 2390 : 2391); break;
        case 245: case 36: case 348: nom = T(ligne->texte) + u' ' + NomFichierCourant; break;
        default: break;
        }
    }
    // Runs for every form of row, so the mark may come from a table text as well as from the
    // switch. With no description it is simply removed.
    if (nom.contains(QStringLiteral("^9"))) {
        const QString d = DescriptionTechnique(SlotCourant, CommandeCarteFenetre, 1);
        nom.replace(QStringLiteral("^9"), d.isEmpty() ? QString() : QStringLiteral(" (") + d + u')');
    }
    if (mode == 2 || mode == 3) {
        // Mode 2 takes the pair of slots currently in aspect, mode 3 the fixed pair of the row. A
        // negative slot on either side means there is no pair to name.
        const int16_t a = mode == 2 ? SlotsAspects[0] : ligne->paire[0];
        const int16_t b = mode == 2 ? SlotsAspects[1] : ligne->paire[1];
        if (a >= 0 && b >= 0) {
            const QString libelles = GestionOptions::LibelleDeuxCartes(0, 0, mode == 2, a, b);
            if (!libelles.isEmpty()) nom += QStringLiteral(" (") + libelles + u')';
        }
    }
    return nom;
}

}  // namespace TI

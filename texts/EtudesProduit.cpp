/*
 * Writes the chosen studies into the current text as paragraphs keyed by card codes. GenererEtudes
 * decodes the choice line, prepares the figures the studies share, then runs each study between
 * its heading and its closing entry. The studies work through global state: CodeEtude is the
 * prefix of the keys, SlotCourant and the chart slots hold the charts, ListeAspects the aspects
 * last computed. A study must therefore set these before it writes, and the driver gives most of
 * them back at the end. The last part serves the choice window with labels, entry settings and
 * checks.
 */
#include "texts/EtudesProduit.h"

#include "astro/Aspects.h"
#include "astro/CalculTheme.h"
#include "astro/PositionsPlanetes.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/Forces.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "core/GestionDate.h"
#include "core/MiseEnForme.h"
#include "core/Restaurer.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "techniques/Forces.h"
#include "techniques/ReglesTraditionnelles.h"
#include "texts/Abreviations.h"
#include "texts/DocumentTexte.h"
#include "texts/EnteteTexte.h"
#include "texts/ModulesTexte.h"

#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/Messages.h"
#include "astro/ThemesDerives.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <cmath>

namespace Orvane {

namespace produit {

// Length of the tropical year in days: EtudeChinoise steps back by it and derives the Sun's mean
// speed from it.
constexpr double kAnneeTropique = 365.24219647;

int16_t SigneDe(int16_t slot, int16_t point)
{
    // Gives 0..11, the base of the card numbers built from signs. slot & 3 keeps the index within
    // the four slots.
    return int16_t(FC::Modulo12(I8::SigneDeLongitude(LongitudePoint[size_t(slot & 3)][size_t(point)])));
}

// The house (1..12) of a longitude in a slot's houses.
int16_t MaisonDe(int16_t slot, double longitude)
{
    // The house is asked with SlotCourant on the same slot; the guard puts the caller's slot back
    // on return.
    const Restaurer<int16_t> garde(SlotCourant);
    SlotCourant = slot;
    int16_t h = I8::MaisonDeLongitude(slot, true, 0.0f, longitude);
    // Folds a result outside the range back onto the circle of houses: 0 becomes 12 and 13 becomes
    // 1.
    if (h < 1 || h > 12) h = int16_t(((h - 1) % 12 + 12) % 12 + 1);
    return h;
}

int16_t MaisonPoint(int16_t slot, int16_t point) {
    return MaisonDe(slot, LongitudePoint[size_t(slot & 3)][size_t(point)]);
}

int Chiffre(const QString& dominantes, int n)
{
    // n is a rank counted from 1 and the digit found there is a planet number. A missing rank
    // gives 0, which is also the Sun's number, so callers cannot tell the two apart.
    const QChar c = n >= 1 && n <= dominantes.size() ? dominantes.at(n - 1) : QChar();
    return c.isDigit() ? c.digitValue() : 0;
}

QString Prenom(int16_t slot) { return PrenomSlot[size_t(slot & 3)].trimmed(); }

QString NomComplet(int16_t slot)
{
    const auto& f = GestionShowTextes::ServicesEntete.NomCompletCarte;
    if (f) return f(slot);
    // Without the service the name is built here; the outer trim removes the joining space when
    // one of the two parts is empty.
    return (PrenomSlot[size_t(slot & 3)].trimmed() + u' ' + NomSlot[size_t(slot & 3)].trimmed()).trimmed();
}

// The aspects of a slot with itself, the value of each record its closeness to the exact aspect.
void AspectsDuSlot(int16_t slot)
{
    // The list may be locked against changes; the lock is lifted for this computation only and
    // returns with the guard.
    const Restaurer<bool> bloquee(ListeAspectsBloquee);
    ListeAspectsBloquee = false;
    ASP::EffacerListeAspects();
    // The same slot on both sides asks for the chart's aspects with itself. The pair stays set
    // afterwards, and SectionAspects keeps only records that match it.
    SlotsAspects[0] = SlotsAspects[1] = slot;
    int16_t mode = -28, choix = 0;
    ASP::CalculerAspectsThemes(mode, choix);
}

// The strengths of a slot by the study's method and their digit ranking.
QString DominantesDuSlot(int16_t slot)
{
    const Restaurer<int16_t> courant(SlotCourant);
    SlotCourant = slot;
    FORCES::CalculerForces();
    // Planet digits, strongest first: Chiffre reads them by rank, and EtudeCouple looks for a
    // planet's place among them.
    return FORCES::ClasserPlanetesForces(0, 9);
}

bool Impression(int16_t code) { return code == 15; }

}  // namespace produit

using namespace produit;

// ---- Choices --------------------------------------------------------------------------------------

std::array<bool, kNombreChoix> DecoderChoix(const QString& ligne)
{
    std::array<bool, kNombreChoix> c{};
    // A line without any "1" means that nothing was chosen yet and gives the default set, so a
    // real choice always holds at least one "1".
    if (!ligne.left(kNombreChoix).contains(u'1')) {
        c[kPageGarde] = c[kImageNatale] = c[kNatal] = c[kSynthese] = true;
        return c;
    }
    // A line shorter than the list of choices leaves the missing ones off.
    for (int i = 0; i < kNombreChoix; ++i) c[size_t(i)] = i < ligne.size() && ligne.at(i) == u'1';
    return c;
}

QString LigneChoixEtudes()
{
    // Rewrites the stored line at full length with the defaults applied, so later readers see
    // plain "0" and "1". Without the service the empty line also ends in the defaults.
    const auto& f = GestionShowTextes::ServicesEntete.LigneChoix;
    const QString ligne = f ? f(83) : QString();
    const auto c = DecoderChoix(ligne);
    QString r;
    for (bool b : c) r += b ? u'1' : u'0';
    return r;
}

// ---- Entry writers --------------------------------------------------------------------------------

void Entree(const QString& clef, const QString& libelle)
{
    // Every card, title and page break of the studies goes through this call; the one exception is
    // the chart image paragraph in GenererEtudes.
    GestionRTF::AjouterParagraphe(false, 0, clef, FichierTexteCourant, libelle);
}

void CarteNumero(int n, const QString& libelle)
{
    // The number is padded to three digits and joined to the present CodeEtude: "_CHIN" and 20
    // give "_CHIN020". Changing CodeEtude before the call therefore changes the card that is
    // fetched.
    Entree(CodeEtude + QString::number(n).rightJustified(3, u'0'), libelle);
}

void Titre18(const QString& texte) { Entree(QStringLiteral("_TITRE 18|TI|") + texte, {}); }
void TitreBleu(const QString& texte) { Entree(QStringLiteral("_TITRE BLEU|TI|") + texte, {}); }
void Phrase(const QString& texte) { Entree(QStringLiteral("_PHRASE|TI|") + texte, {}); }

void TitreBleuNombre(int n, const QString& texte)
{
    // Works on a copy, since replace changes the string it is called on.
    TitreBleu(QString(texte).replace(QStringLiteral("|1"), QString::number(n)));
}

void LigneImage(const QString& image, const QString& titre)
{
    Entree(QStringLiteral("_UNE LIGNE"), {});
    Entree(QStringLiteral("_IMAGE|IMG|Ovn") + image + QStringLiteral(".bmp|TI|") + titre, {});
}

void LigneDateNaissance(int16_t slot, int16_t signe, const QString& texte)
{
    const size_t s = size_t(slot & 3);
    double jour = JourJulienSlot[s];
    // 99 marks a slot without a usable offset: the stored day is then shown unshifted. Otherwise
    // the offset in hours is added as a fraction of a day, 6 hours being 0.25.
    if (DecalageUTSlot[s] != 99) jour += DecalageUTSlot[s] / 24.0;
    // Kept as a separate statement: the next line reads HeureDat, and within a single expression
    // the order of the two calls would not be certain.
    const QString date = MiseEnForme::FormatDate(4, 4, 0, jour);   // fills HeureDat
    LigneImage(AbrevSigneEtude(signe), texte + u' ' + date + u' ' + MiseEnForme::FormatHeure(true, 2, HeureDat));
}

// The name table starts 13 entries before point 0, so point 0 is found at index 13.
QString NomPointEtude(int16_t point) { return NomsPoints[size_t(point + 13)]; }
QString AbrevPointEtude(int16_t point) { return TableAbreviations[point]; }
// Signs sit below the points in the same table: sign 0 at -12, sign 11 at -1.
QString AbrevSigneEtude(int16_t signe) { return TableAbreviations[FC::Modulo12(signe) - 12]; }

QString EnSigne(int16_t signe) { return QStringLiteral(" en ") + GestionOptions::NomSigne(FC::Modulo12(signe)); }

QString NomMaisonEn(int16_t maison)
{
    bool replier = false;
    int16_t h = maison, style = 5;
    return QStringLiteral(" en ") + GestionOptions::NomMaison(replier, h, style).Texte;
}

QString TextePoints(int n) {
    // French keeps the singular below two, so 0, 1 and -1 read "pt" and 2 reads "pts".
    return QString::number(n) + (std::abs(n) < 2 ? QStringLiteral(" pt") : QStringLiteral(" pts"));
}

void EntetesEtudes(int16_t genre)
{
    // genre chooses the extra fields of the data block: 1 the two dates of the period, 2 the
    // partner, 3 the solar return text, 4 a variant of the native's label, 0 nothing more. The
    // heading key takes the study code without its underscore.
    const QString code = CodeEtude.mid(1);
    Entree(QStringLiteral("_IMAGE ETUDE"), QStringLiteral("Image début Etude"));
    Entree(QStringLiteral("_ENTETE ") + code + QStringLiteral("|A2|") + QString::number(AnneeEtude),
           QStringLiteral("Titre étude"));
    // The heading is always written; the data block below only when the user asked for it.
    if (!DecoderChoix(LigneChoixEtudes())[kDonneesEtudes]) return;
    using namespace GestionShowTextes;
    QString c = CodeEtude + QStringLiteral(" DONNEES|LE|") + GestionShowTextes::DateDuJourTexte() +
                QStringLiteral("|T1|") + NomComplet(0) + QStringLiteral("|NE|") +
                LibelleNatif(0, genre == 4 ? QStringLiteral("NO") : QString()) + QStringLiteral("|VI|") +
                LibelleLieu(0);
    // The partner comes from SlotPartenaire, which InitOptionsEtude must have set; the return text
    // comes from TexteDateRS, filled by the driver before this call.
    if (genre == 2)
        c += QStringLiteral("|T2|") + NomComplet(SlotPartenaire) + QStringLiteral("|N2|") +
             LibelleNatif(SlotPartenaire, QString()) + QStringLiteral("|V2|") + LibelleLieu(SlotPartenaire);
    else if (genre == 3)
        c += QStringLiteral("|RS|") + TexteDateRS;
    else if (genre == 1)
        c += QStringLiteral("|JJ|") + MiseEnForme::FormatDate(4, 4, CalendrierSlot[1], JourJulienSlot[1]) +
             QStringLiteral("|J2|") + MiseEnForme::FormatDate(4, 4, CalendrierSlot[2], JourJulienSlot[2]);
    // -9999 means that no forecast year is known.
    if (AnneeEtude != -9999) c += QStringLiteral("|A2|") + QString::number(AnneeEtude);
    Entree(c, QStringLiteral("Entête étude"));
}

void FinEtude(bool suivante, bool impression)
{
    Entree(CodeEtude + QStringLiteral(" FINALE|LE|") + GestionShowTextes::DateDuJourTexte(), {});
    // The break is written only in print and only when another study follows, so the document does
    // not end on an empty page.
    if (impression && suivante) Entree(QStringLiteral("\u00a7<page>"), {});
}

void InitOptionsEtude()
{
    // The chart window's layout follows where the partner stands: two charts in one wheel when he
    // is the second chart, three levels when a forecast date takes the second place.
    if (TypeSaisie == 256 || TypeSaisie == 85) {
        // Mode 1 also tells the driver that slot 1 holds a person and not a forecast date, so no
        // study year is read from it.
        ModeEtude = 1;
        SlotPartenaire = 1;
        TypeDisposition = 1;
    } else {
        ModeEtude = 2;
        SlotPartenaire = 3;
        TypeDisposition = 5;
    }
}

QString LibelleMenu() { return TexteFenetre(QStringLiteral("menu")); }

// ---- Natal and child studies, aspects ---------------------------------------------------------

int FicheCombinee(int16_t slot, QString& texte)
{
    // The card depends on the Sun's sign and on how many signs Venus stands before or after it.
    // The difference is folded around the circle: Sun in sign 11 and Venus in sign 0 give -11,
    // then 1, and card 5 x 11 + 3 + 1 = 59. As Venus is never more than two signs away, each Sun
    // sign owns five cards, 5a + 1 to 5a + 5.
    const int a = SigneDe(slot, 0), v = SigneDe(slot, 3);
    int d = v - a;
    if (d < -5) d += 12;
    if (d > 5) d -= 12;
    texte = NomPointEtude(0) + u' ' + GestionOptions::NomSigne(int16_t(a)) + QStringLiteral(" & ") + NomPointEtude(3) +
            u' ' + GestionOptions::NomSigne(int16_t(v));
    // The prefix stays on "_SOLV" for the caller, which writes the card and must then set its own
    // code again.
    CodeEtude = QStringLiteral("_SOLV");
    return 5 * a + 3 + d;
}

void EtudeNatale()
{
    CodeEtude = QStringLiteral("_FICH");
    CarteNumero(375, QStringLiteral("Introduction"));
    LigneDateNaissance(0, SigneSoleil, QStringLiteral("Naissance le"));
    // Sign cards use the odd numbers: sign 0 is card 1 and sign 11 is card 23. The Ascendant below
    // reads the same cards.
    CarteNumero(2 * SigneSoleil + 1, QStringLiteral("Signe solaire"));
    Titre18(QStringLiteral("Les Dominantes"));
    CarteNumero(381, QStringLiteral("Introduction 1re dominante"));
    // A planet digit 0..9 leads to cards 355..364; both dominants share them, only the
    // introductions differ.
    CarteNumero(Chiffre(DominantesNatal, 1) + 355, QStringLiteral("1re dominante"));
    CarteNumero(382, QStringLiteral("Introduction 2me dominante"));
    CarteNumero(Chiffre(DominantesNatal, 2) + 355, QStringLiteral("2me dominante"));
    // When the Ascendant falls in the Sun's sign, its card has already been told and the part is
    // left out.
    if (SigneAscendant != SigneSoleil) {
        LigneImage(AbrevSigneEtude(SigneAscendant),
                   QStringLiteral("Votre signe Ascendant : ") + GestionOptions::NomSigne(SigneAscendant));
        CarteNumero(2 * SigneAscendant + 1, QStringLiteral("Signe (Ascendant)"));
    }
    LigneImage(QStringLiteral("Lune"), QStringLiteral("La Lune"));
    // From here each body has a block of twelve cards by sign: Moon 25..36, Mercury 37..48, Venus
    // 49..60, Mars 61..72.
    CarteNumero(SigneDe(0, 1) + 25, QStringLiteral("Lune en signe"));
    LigneImage(QStringLiteral("Mercure"), QStringLiteral("Mercure"));
    CarteNumero(SigneDe(0, 2) + 37, QStringLiteral("Mercure en signe"));
    LigneImage(QStringLiteral("Venus"), QStringLiteral("L'affectivité (Vénus)"));
    CarteNumero(SigneDe(0, 3) + 49, QStringLiteral("Vénus en signe"));
    QString texte;
    // Must be called before the card is written, because it sets the prefix that CarteNumero uses;
    // the line after the card returns to this study's own code.
    const int fiche = FicheCombinee(0, texte);
    CarteNumero(fiche, QStringLiteral("Fiche combinée ") + texte);
    CodeEtude = QStringLiteral("_FICH");
    LigneImage(QStringLiteral("Mars"), QStringLiteral("Mars"));
    CarteNumero(SigneDe(0, 4) + 61, QStringLiteral("Mars en signe"));
    // The aspect list is global and may hold another chart, so it is filled again just before the
    // section that reads it.
    AspectsDuSlot(0);
    SectionAspects(78);
    CodeEtude = QStringLiteral("_FICH");
    Titre18(QStringLiteral("Les Maisons"));
    CarteNumero(379, QStringLiteral("Introduction planètes en Maisons"));
    // The trailing space is part of the key: planet 0 in house 1 gives "_FICH MAI 133".
    CodeEtude = QStringLiteral("_FICH MAI ");
    for (int16_t p = 0; p <= 9; ++p) {
        const int16_t h = MaisonPoint(0, p);
        const QString t = NomPointEtude(p) + NomMaisonEn(h);
        TitreBleu(t);
        // Twelve cards per planet in house order: planet 0 takes 133..144 and planet 9 takes
        // 241..252.
        CarteNumero(132 + 12 * p + h, t);
    }
    CodeEtude = QStringLiteral("_FICH");
}

QString TriadesEnfant()
{
    // Reads the strengths of the current slot, so the caller sets SlotCourant first.
    const int16_t s = SlotCourant;
    const auto f = [s](int p) {
        // Values from kSansForce upward mean that the planet has no strength and count as zero;
        // added as they are they would swamp the sums.
        const float v = ForcesPlanetes[size_t(s & 3)][size_t(p)];
        return v >= kSansForce ? 0.0f : v;
    };
    // Six groups of three planets. Planet 1 is in none of them and each other planet is in exactly
    // two, so a strong planet raises two groups.
    std::array<float, 6> somme{f(0) + f(2) + f(3), f(4) + f(5) + f(6), f(7) + f(8) + f(9),
                               f(0) + f(5) + f(7), f(3) + f(4) + f(8), f(2) + f(6) + f(9)};
    std::array<int, 6> index{0, 1, 2, 3, 4, 5};
    // Sorts the group numbers and not the sums, strongest first. The comparison is strict, so two
    // equal sums are not exchanged when they meet.
    for (int i = 0; i <= 4; ++i)
        for (int j = i + 1; j <= 5; ++j)
            if (somme[size_t(index[size_t(i)])] < somme[size_t(index[size_t(j)])])
                std::swap(index[size_t(i)], index[size_t(j)]);
    QString r;
    // One digit per group, five of the six; EtudeEnfant reads the first two through Chiffre.
    for (int i = 0; i < 5; ++i) r += QString::number(index[size_t(i)]);
    return r;
}

void EtudeEnfant()
{
    CodeEtude = QStringLiteral("_ENFA");
    // TriadesEnfant below depends on this slot.
    SlotCourant = 0;
    CarteNumero(29, QStringLiteral("Introduction"));
    LigneDateNaissance(0, SigneSoleil, QStringLiteral("Naissance le"));
    // This study's cards follow on without gaps: signs 1..12, dominants 13..22, conclusions
    // 23..28, introductions 29 and 30, Moon 31..42.
    CarteNumero(SigneSoleil + 1, QStringLiteral("Son signe..."));
    if (SigneAscendant != SigneSoleil) {
        const QString t = QStringLiteral("Le Signe ascendant") + EnSigne(SigneAscendant);
        LigneImage(AbrevSigneEtude(SigneAscendant), t);
        CarteNumero(SigneAscendant + 1, t);
    }
    LigneImage(QStringLiteral("Lune"), QStringLiteral("La Lune"));
    CarteNumero(SigneDe(0, 1) + 31, QStringLiteral("La Lune"));
    Titre18(QStringLiteral("Les Dominantes"));
    for (int n = 1; n <= 3; ++n)
        CarteNumero(Chiffre(DominantesNatal, n) + 13, QStringLiteral("Dominante n° ") + QString::number(n));
    AspectsDuSlot(0);
    SectionAspects(78);
    CarteNumero(30, QStringLiteral("Introduction aux conclusions"));
    const QString t = TriadesEnfant();
    for (int n = 1; n <= 2; ++n)
        CarteNumero(Chiffre(t, n) + 23, QStringLiteral("Conclusion ") + QString::number(n));
}

void SectionAspects(int16_t genre)
{
    // The clamp keeps a wrong count from running past the list; n itself can be used as the index
    // of the spare record.
    const int n = std::clamp<int>(NbAspects, 0, kMaxAspects);
    // Decreasing value; the spare record one past the last serves for the exchange.
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (ListeAspects[size_t(j)].Valeur > ListeAspects[size_t(i)].Valeur) {
                ListeAspects[size_t(n)] = ListeAspects[size_t(i)];
                ListeAspects[size_t(i)] = ListeAspects[size_t(j)];
                ListeAspects[size_t(j)] = ListeAspects[size_t(n)];
            }
    int numero = 0;
    for (int i = 0; i < n; ++i) {
        const AspectTrouve& a = ListeAspects[size_t(i)];
        // Only aspects of the chart pair last asked for are kept, which matters as the list can
        // hold other pairs.
        if (a.Slot1 != SlotsAspects[0] || a.Slot2 != SlotsAspects[1]) continue;
        const int code = a.Code;
        // The five aspects that have cards: conjunction, sextile, square, trine and opposition.
        if (!(code == 1 || code == 3 || code == 4 || code == 5 || code == 7)) continue;
        if (a.Point1 > 9 || a.Point2 > 9) continue;
        // The pair is ordered by point number, so one card serves both directions of an aspect.
        const int16_t l = int16_t(std::min(a.Point1, a.Point2)), h = int16_t(std::max(a.Point1, a.Point2));
        // The lower point must be one of 0..4. Aspects between two slow planets, such as 7 with 9,
        // are left out.
        if (l > 4) continue;
        // Outside the natal genre the higher point must be at least 4, which also drops pairs such
        // as Sun and Venus.
        if (genre != 78 && h < 4) continue;
        // Heading and introduction wait for the first aspect that passes the filters, so a chart
        // without any gets no empty section.
        if (numero == 0) {
            LigneImage(QStringLiteral("Aspect"), QStringLiteral("Les Aspects"));
            Entree(CodeEtude + QStringLiteral(" INTRO ASP"), QStringLiteral("Introduction aux aspects"));
        }
        ++numero;
        // The sign is part of the card key: "---" for square and opposition, "+++" for the other
        // three, the conjunction included.
        QString mot, signe = QStringLiteral("+++");
        switch (code) {
        case 1: mot = QStringLiteral(" conjoint "); break;
        case 3: mot = QStringLiteral(" sextile "); break;
        case 4: mot = QStringLiteral(" carré "); signe = QStringLiteral("---"); break;
        case 5: mot = QStringLiteral(" trigone "); break;
        default: mot = QStringLiteral(" opposé "); signe = QStringLiteral("---"); break;
        }
        // One to five stars for the closeness: 0.6 x 4 = 2.4 rounds to 2 and gives three stars,
        // 1.0 gives five. The clamp below also covers values outside 0..1.
        const int etoiles = int(std::nearbyint(double(a.Valeur) * 4.0)) + 1;
        TitreBleu(QString::number(numero) + QStringLiteral(" - ") + NomPointEtude(l) + mot + NomPointEtude(h) +
                  QStringLiteral(" (") + QString(std::clamp(etoiles, 1, 5), u'*') + u')');
        QString libelle;
        // The natal label names the lower point first. The others name the higher one first and
        // mark both with the kind of chart: RS for genre 83, Prog for 71.
        if (genre == 78) {
            libelle = NomPointEtude(l) + mot + NomPointEtude(h);
        } else {
            const QString x = QStringLiteral(" (") +
                              (genre == 83   ? QStringLiteral("RS")
                               : genre == 71 ? QStringLiteral("Prog")
                                             : QStringLiteral("@")) +
                              u')';
            libelle = NomPointEtude(h) + x + mot + NomPointEtude(l) + x;
        }
        // The key has the higher point first, whatever the label shows.
        Entree(CodeEtude + u' ' + AbrevPointEtude(h) + u' ' + AbrevPointEtude(l) + u' ' + signe, libelle);
    }
}

// ---- Karmic and psycho-professional studies -------------------------------------------------------

void EtudeKarmique()
{
    CodeEtude = QStringLiteral("_KARM");
    CarteNumero(1, QStringLiteral("Introduction générale"));
    CarteNumero(2, QStringLiteral("Introduction aux Noeuds Lunaires"));
    {
        // Signs count from 0 and houses from 1, so s equals h - 1 when both have the same rank.
        // Sign card s + 3 and house card h + 2 are then the same card: sign 0 and house 1 both
        // give 3. It is written once, under a title that names both.
        const int16_t s = SigneDe(0, 12), h = MaisonPoint(0, 12);
        QString t;
        if (s != h - 1) {
            t = NomPointEtude(12) + EnSigne(s);
            TitreBleu(t);
            CarteNumero(s + 3, t);
            t = NomPointEtude(12) + NomMaisonEn(h);
        } else {
            t = NomPointEtude(12) + EnSigne(s) + QStringLiteral(" et") + NomMaisonEn(h);
        }
        TitreBleu(t);
        CarteNumero(h + 2, t);
    }
    CarteNumero(15, QStringLiteral("Introduction à la Lune Noire"));
    {
        // Same rule for cards 16..27: s + 16 and h + 15 meet when s equals h - 1. Here the sign
        // card is always written and the house card only when it differs.
        const int16_t s = SigneDe(0, 14), h = MaisonPoint(0, 14);
        QString t = NomPointEtude(14) + EnSigne(s);
        if (s == h - 1) t += QStringLiteral(" et") + NomMaisonEn(h);
        TitreBleu(t);
        CarteNumero(s + 16, t);
        if (s != h - 1) {
            t = NomPointEtude(14) + NomMaisonEn(h);
            TitreBleu(t);
            CarteNumero(h + 15, t);
        }
    }
    CarteNumero(49, QStringLiteral("Introduction à la Part de Fortune"));
    {
        const int16_t h = MaisonPoint(0, 16);
        const QString t = NomPointEtude(16) + NomMaisonEn(h);
        TitreBleu(t);
        // Houses only for this point, on cards 28..39.
        CarteNumero(h + 27, t);
    }
    bool premiere = true;
    // Starts at 2 because the Sun and the Moon are never retrograde.
    for (int16_t p = 2; p <= 9; ++p) {
        // A negative daily speed marks a retrograde planet; planets 2..9 lead to cards 40..47. The
        // introduction is written with the first one found, so it does not appear without a
        // planet.
        if (!(VitessePoint[0][size_t(p)] < 0)) continue;
        if (premiere) CarteNumero(48, QStringLiteral("Introduction aux planètes rétrogrades"));
        premiere = false;
        TitreBleu(NomPointEtude(p));
        CarteNumero(p + 38, NomPointEtude(p));
    }
}

void EtudeProfessionnelle()
{
    CodeEtude = QStringLiteral("_PROF");
    CarteNumero(100, QStringLiteral("Introduction"));
    int ecrites = 0;
    // Four ranks are read for three cards because planet 1 has none in this study and is passed
    // over wherever it stands.
    for (int n = 1; n <= 4 && ecrites < 3; ++n) {
        const int d = Chiffre(DominantesNatal, n);
        if (d == 1) continue;
        // Strong planets use d + 1 and weak ones d + 11, so planet 4 is card 5 as a strength and
        // card 15 as a weakness.
        CarteNumero(d + 1, QStringLiteral("Dominante ") + QString::number(n));
        ++ecrites;
    }
    CarteNumero(99, QStringLiteral("Introduction aux points faibles"));
    int faibles = 0;
    // Reads the ranking from its weak end, rank 10 upward, and stops after two cards.
    for (int n = 10; n >= 1 && faibles < 2; --n) {
        const int d = Chiffre(DominantesNatal, n);
        if (d == 1) continue;
        CarteNumero(d + 11, faibles == 0 ? QStringLiteral("Première faiblesse") : QStringLiteral("Deuxième faiblesse"));
        ++faibles;
    }
    CarteNumero(98, QStringLiteral("Conclusion"));
}

// ---- Couple study ---------------------------------------------------------------------------------

QString RemplacerPrenoms(const QString& texte)
{
    QString r = texte;
    // An empty first name leaves its mark in the text; ElementsManquants is the check that asks
    // for the names beforehand.
    if (!Prenom(0).isEmpty()) r.replace(QStringLiteral("\u00a41"), Prenom(0));
    if (!Prenom(SlotPartenaire).isEmpty()) r.replace(QStringLiteral("\u00a42"), Prenom(SlotPartenaire));
    return r;
}

void EtudeCouple(int16_t slotPartenaire)
{
    CodeEtude = QStringLiteral("_COUP");
    CarteNumero(31, QStringLiteral("Introduction générale"));
    CarteNumero(32, QStringLiteral("Introduction à la comparaison"));
    // A planet is strong when it stands among the first five of the ranking. One that is absent
    // from it counts as weak.
    const auto forte = [](const QString& dominantes, int p) {
        const qsizetype i = dominantes.indexOf(QChar(u'0' + p));
        return i >= 0 && i < 5;
    };
    // Both rankings must be ready before this study starts: the driver works out the partner's
    // only when the couple study is chosen.
    const QString& moi = DominantesNatal;
    const QString& autre = DominantesPartenaire;
    bool premier = true;
    // Only planets 0..3 are compared. Each falls into one case: strong in both charts (cards
    // 1..4), weak in both (16..19), or strong in one (6..13).
    for (int p = 0; p <= 3; ++p)
        if (forte(moi, p) && forte(autre, p)) {
            if (premier) Titre18(QStringLiteral("Ce qui vous rassemble..."));
            premier = false;
            CarteNumero(p + 1, NomPointEtude(int16_t(p)) + QStringLiteral(" : Une planète forte dans les 2 thèmes"));
        }
    // Set again so that the second group gets its own title, once and only if it has a card.
    premier = true;
    for (int p = 0; p <= 3; ++p)
        if (!forte(moi, p) && !forte(autre, p)) {
            if (premier) Titre18(QStringLiteral("A tous les deux..."));
            premier = false;
            CarteNumero(p + 16, NomPointEtude(int16_t(p)) + QStringLiteral(" : Une planète faible dans les 2 thèmes"));
        }
    // The unequal planets are told twice, once to each partner, as the advice depends on who is
    // strong.
    for (int qui = 1; qui <= 2; ++qui) {
        const QString attention =
            qui == 1 ? QStringLiteral("A l'attention de \u00a41") : QStringLiteral("A l'attention de \u00a42");
        premier = true;
        for (int p = 0; p <= 3; ++p) {
            const bool chezMoi = forte(moi, p), chezAutre = forte(autre, p);
            if (chezMoi == chezAutre) continue;
            if (premier) Titre18(RemplacerPrenoms(attention));
            premier = false;
            const QString texte = chezMoi ? QStringLiteral("Planete forte chez \u00a41, faible chez \u00a42")
                                          : QStringLiteral("Planete forte chez \u00a42, faible chez \u00a41");
            // True when the strong planet belongs to the person addressed. Planet 2 then gives
            // card 10, and card 11 when the other partner holds it.
            const bool propre = qui == 1 ? chezMoi : chezAutre;
            CarteNumero(propre ? 6 + 2 * p : 7 + 2 * p,
                        NomPointEtude(int16_t(p)) + QStringLiteral(" : ") + RemplacerPrenoms(texte + u' ' + attention));
        }
    }
    for (int qui = 0; qui < 2; ++qui) {
        const int16_t slot = qui == 0 ? int16_t(0) : slotPartenaire;
        const QString& dominantes = qui == 0 ? DominantesNatal : DominantesPartenaire;
        Titre18(QStringLiteral("Affectivité de ") + Prenom(slot));
        QString texte;
        // Leaves CodeEtude on "_SOLV" for the card that follows; it goes back to "_COUP" before
        // the dominants.
        const int fiche = FicheCombinee(slot, texte);
        CarteNumero(fiche, QStringLiteral("Fiche combinée de ") + texte);
        CodeEtude = QStringLiteral("_COUP");
        TitreBleu(QStringLiteral("Les Dominantes :"));
        for (int n = 1; n <= 2; ++n) {
            const int d = Chiffre(dominantes, n);
            // Dominants use cards 21..30, just below introductions 31 and 32.
            CarteNumero(d + 21, QStringLiteral("Dominante ") + QString::number(n) + QStringLiteral(" : ") +
                                    NomPointEtude(int16_t(d)));
        }
        // Replaces the aspect list with this partner's, so it belongs inside the loop.
        AspectsDuSlot(slot);
        // The aspect cards are those of the natal study, hence its prefix.
        CodeEtude = QStringLiteral("_FICH");
        bool titre = true;
        for (int i = 0; i < NbAspects; ++i) {
            const AspectTrouve& a = ListeAspects[size_t(i)];
            if (a.Slot1 != slot || a.Point1 > 9 || a.Point2 > 9) continue;
            // One of the two points must be Venus. Unlike SectionAspects, a slow partner planet is
            // accepted whatever its number.
            if (a.Point1 != 3 && a.Point2 != 3) continue;
            const int code = a.Code;
            QString signe;
            if (code == 1 || code == 3 || code == 5) signe = QStringLiteral("+++");
            else if (code == 4 || code == 7) signe = QStringLiteral("---");
            else continue;
            const int16_t l = int16_t(std::min(a.Point1, a.Point2)), h = int16_t(std::max(a.Point1, a.Point2));
            if (titre) TitreBleu(QStringLiteral("Les aspects de Vénus :"));
            titre = false;
            // TexteAspect receives only a style, so the aspect to name is set here first.
            AspectCourant = int16_t(code);
            int16_t style = 4;
            Entree(CodeEtude + u' ' + AbrevPointEtude(h) + u' ' + AbrevPointEtude(l) + u' ' + signe,
                   QStringLiteral("Aspect ") + NomPointEtude(l) + QStringLiteral(" - ") + NomPointEtude(h) + u' ' +
                       GestionOptions::TexteAspect(style).Texte);
        }
    }
    CodeEtude = QStringLiteral("_COUP");
}

// ---- Chinese astrology ----------------------------------------------------------------------------

QString NomAnimal(int index)
{
    static const char* const kAnimaux[12] = {"Rat", "Buffle", "Tigre", "Chat", "Dragon", "Serpent",
                                             "Cheval", "Chèvre", "Singe", "Coq", "Chien", "Sanglier"};
    // Counts from 1 like the card numbers; any other index gives an empty name.
    return index >= 1 && index <= 12 ? QString::fromUtf8(kAnimaux[index - 1]) : QString();
}

QString NomAgent(int index)
{
    static const char* const kAgents[5] = {"Bois", "Feu", "Terre", "Métal", "Eau"};
    return index >= 1 && index <= 5 ? QString::fromUtf8(kAgents[index - 1]) : QString();
}

int AnimalHeure(double heure)
{
    // Each animal holds two hours starting at an odd hour. 14.5 gives 15 / 2 + 1 = 8; 0.5 gives 1;
    // 23 gives 13, which returns to 1 because that span crosses midnight.
    const int a = (int(std::floor(heure)) + 1) / 2 + 1;
    return a == 13 ? 1 : a;
}

int AgentHeure(int animalHeure)
{
    // The hour animals go by threes: 3..5 Bois, 6..8 Feu, 9..11 Métal, and 12, 1 and 2 Eau. Terre
    // is never the agent of an hour.
    if (animalHeure >= 3 && animalHeure <= 5) return 1;
    if (animalHeure >= 6 && animalHeure <= 8) return 2;
    if (animalHeure >= 9 && animalHeure <= 11) return 4;
    return 5;
}

ThemeChinois CalculerChinois(double jourNaissance, double heures, int anneeDebut, double debutAnnee, double heureLocale)
{
    (void)heures;
    ThemeChinois t;
    const int y = anneeDebut;
    t.annee = y;
    // Unlike the plain remainder, this stays at zero or above for years before the reference year.
    const auto modulo = [](int a, int b) { return ((a % b) + b) % b; };
    // 1984 gives 1981 mod 12 = 1, the first animal. A birth before the start of the Chinese year
    // takes the animal before it, and a result below 1 goes round: 0 becomes 12.
    int a = modulo(y - 3, 12);
    if (jourNaissance < debutAnnee) a -= 1;
    if (a < 1) a += 12;
    t.animal = a;
    // Two years in a row share an agent: 1984 and 1985 leave 0 and 1, and both give 1 after the
    // integer division.
    t.agent = (modulo(y - 704, 10) + 2) / 2;
    // Even years give 2, which EtudeChinoise labels Yang, and odd years 1, Yin.
    t.polarite = modulo(y - 701, 2) + 1;
    t.animalHeure = AnimalHeure(heureLocale);
    t.agentHeure = AgentHeure(t.animalHeure);
    return t;
}

void EtudeChinoise()
{
    CodeEtude = QStringLiteral("_CHIN");
    // Hours to add to universal time for the birth hour and the calendar dates. Three methods: the
    // slot's offset plus 8, a fixed 8, or the birth place's longitude at 15 degrees an hour, so 30
    // degrees make two hours.
    double heures;
    QString methode;
    if (CodeDemarrage == 258) {
        heures = (DecalageUTSlot[0] == 99 ? 0.0 : double(DecalageUTSlot[0])) + 8;
        methode = QStringLiteral("Orvane v6.5");
    } else if (OptInt[242] == 1) {
        heures = 8;
        methode = QStringLiteral("Heure de Pékin");
    } else {
        heures = double(LongitudeLieuSlot[0]) / 15.0;
        methode = Ressources::Texte(1656);
    }
    // The search below computes its positions in slot 2, so the native's chart in slot 0 stays as
    // it is.
    SlotCourant = 2;
    const double naissance = JourJulienSlot[0];
    GestionDate::GetDat0(4, CalendrierSlot[0], naissance + heures / 24.0);
    // Hour and year are copied at once: later GetDat0 calls refill the same globals.
    const double h = HeureDat;
    const int y0 = int(AnneeDat);
    // The start of the Chinese year: the Sun at 315 degrees of tropical longitude.
    constexpr double kCible = 5.4977871437821415;
    // Starts from the birth and moves to the nearest moment when the Sun stands at the target.
    double j = naissance;
    for (int tour = 0; tour < 40; ++tour) {
        // Newton steps: the angle still missing, divided by the Sun's speed, gives the days to
        // move. Five are plenty for a motion that is almost uniform.
        for (int k = 0; k < 5; ++k) {
            double jour = j;
            int16_t point = 0, source = 0;
            CANEW::CalculerPositions(jour, point, source);
            double v = double(VitessePoint[2][0]);
            // A speed outside the Sun's real range would throw the step far away, so the mean
            // speed, about 0.0172 radian a day, takes its place.
            if (!(v > 0.01 && v < 0.02)) v = 2 * M_PI / kAnneeTropique;
            j += FC::NormaliserPi(kCible - LongitudeTropicalePoint[2][0]) / v;
        }
        GestionDate::GetDat0(4, CalendrierSlot[0], j + heures / 24.0);
        // The nearest passage may lie in the year after the birth. For a birth in November 1990
        // the first one found is in February 1991, so the search goes back one tropical year and
        // settles on 1990. The limit of 40 rounds only ensures an end.
        if (int(AnneeDat) <= y0) break;
        j -= kAnneeTropique;
    }
    // Makes AnneeDat belong to the final j even if the loop ran out of rounds.
    GestionDate::GetDat0(4, CalendrierSlot[0], j + heures / 24.0);
    const ThemeChinois t = CalculerChinois(naissance, heures, int(AnneeDat), j, h);
    // The method line appears only in check mode.
    if (VerificationCanevas)
        TitreBleu(QStringLiteral("Astrologie Chinoise, méthode calcul de l'heure") + QStringLiteral(" : ") + methode);
    CarteNumero(20, QStringLiteral("Introduction"));
    CarteNumero(t.animal, QStringLiteral("Naissance lors de l'année du ") + NomAnimal(t.animal));
    QString s = (QStringLiteral("L'Agent ") + NomAgent(t.agent)).toUpper();
    Entree(QStringLiteral("_CHIN TITRE|TI|") + s, {});
    CarteNumero(t.agent + 12, s);
    CarteNumero(21, QStringLiteral("Introduction à l'Ascendant"));
    // When the hour's animal is the year's, its card has been told already and card 22 says so;
    // card 24 does the same for the agent.
    CarteNumero(t.animalHeure == t.animal ? 22 : t.animalHeure,
                QStringLiteral("Votre ascendant est ") + NomAnimal(t.animalHeure));
    if (t.agentHeure == t.agent) {
        CarteNumero(24, QStringLiteral("Agent de l'Ascendant identique à l'agent du signe"));
    } else {
        s = (QStringLiteral("L'Agent de l'Ascendant ") + NomAgent(t.agentHeure)).toUpper();
        Entree(QStringLiteral("_CHIN TITRE|TI|") + s, {});
        // Agents use cards 13..17, both for the year and for the hour.
        CarteNumero(t.agentHeure + 12, s);
    }
    // Polarity 1 and 2 lead to cards 18 and 19.
    CarteNumero(t.polarite + 17, t.polarite == 1 ? QStringLiteral("Yin") : QStringLiteral("Yang"));
    CarteNumero(23, QStringLiteral("Vous et les autres"));
}

}  // namespace Orvane

namespace Orvane {

// ---- Solar return and progressions ----------------------------------------------------------------

namespace produit {

// Slot 2 as the chart of a derived command from slot 1's date and place.
void CalculerDerivee(int16_t commande)
{
    // Leaves SlotCourant on 2; a caller that goes on with the natal chart must set it back.
    SlotCourant = 2;
    // Set before the slots are prepared, since that call gets no command as argument.
    CommandeCarte = commande;
    ASTHEME::PreparerSlotsCommande();
    if (commande == 83) {
        // The solar return is cast for slot 1's place. Its date is only the starting point: the
        // search then looks for the moment when the Sun is back at its natal longitude.
        JourJulienSlot[2] = JourJulienSlot[1];
        LongitudeLieuSlot[2] = LongitudeLieuSlot[1];
        LatitudeLieuSlot[2] = LatitudeLieuSlot[1];
        DecalageUTSlot[2] = DecalageUTSlot[1];
        VilleSlot[2] = VilleSlot[1];
        ASTHEME::ChercherDateLongitudeSoleil(LongitudePoint[0][0]);
    }
    ASTHEME::CalculerThemeCommande(commande, 0);
}

}  // namespace produit

void EtudeRevolutionSolaire()
{
    CodeEtude = QStringLiteral("_REVS");
    CalculerDerivee(83);
    // The return chart's own ranking; DominantesNatal stays untouched.
    const QString dominantes = DominantesDuSlot(2);
    SlotCourant = 0;
    CarteNumero(375, QStringLiteral("Introduction"));
    for (int n = 1; n <= 2; ++n)
        CarteNumero(Chiffre(dominantes, n) + 355, QStringLiteral("Dominante n°  ") + QString::number(n));
    Entree(CodeEtude + QStringLiteral(" INTRO MAI"), QStringLiteral("Comparaison des cartes natale et annuelle"));
    // The annual Ascendant is placed in the natal houses: the longitude comes from slot 2, the
    // houses from slot 0.
    const int16_t ha = MaisonDe(0, LongitudePoint[2][20]);
    QString t = QStringLiteral("Ascendant annuel") + NomMaisonEn(ha);
    TitreBleu(t);
    CarteNumero(ha + 132, t);
    const int16_t hm = MaisonDe(0, LongitudePoint[2][19]);
    // Both angles use cards 133..144, so the same house for both would repeat the same card.
    if (hm != ha) {
        t = QStringLiteral("Milieu du ciel annuel") + NomMaisonEn(hm);
        TitreBleu(t);
        CarteNumero(hm + 132, t);
    }
    SlotCourant = 2;
    CarteNumero(377, QStringLiteral("Introduction à l'Ascendant annuel"));
    // Here the annual Ascendant is read by its own sign, on the odd sign cards as in the natal
    // study.
    const int16_t s = SigneDe(2, 20);
    t = QStringLiteral("Votre ascendant annuel : ") + GestionOptions::NomSigne(s);
    TitreBleu(t);
    CarteNumero(2 * s + 1, t);
    OptInt2[71] = 100;
    {
        // The command number is changed for the aspect computation only and comes back at the end
        // of the block.
        const Restaurer<int16_t> precedente(CommandePrecedente);
        CommandePrecedente = 587;
        AspectsDuSlot(2);
    }
    // Uses the list just filled for slot 2; genre 83 keeps aspects with at least one point from 4
    // upward and marks the labels RS.
    SectionAspects(83);
}

void EtudeProgressions()
{
    CodeEtude = QStringLiteral("_PROG");
    OptInt2[71] = 100;
    // Slot 2 must already hold the progressed chart, which the driver computes before this study.
    // The list filled here is read at the end, so nothing between may compute aspects.
    AspectsDuSlot(2);
    Entree(CodeEtude + QStringLiteral(" INTRO GNL"), QStringLiteral("Introduction"));
    Entree(CodeEtude + QStringLiteral(" INTRO SOL"), QStringLiteral("Le Soleil en Progression"));
    // Overwrites the natal Sun sign. The Chinese study, the only one that can follow, does not
    // read it.
    SigneSoleil = SigneDe(2, 0);
    LigneImage(AbrevSigneEtude(SigneSoleil), QStringLiteral("Soleil progressé") + EnSigne(SigneSoleil));
    Entree(CodeEtude + u' ' + AbrevPointEtude(0) + u' ' + AbrevSigneEtude(SigneSoleil),
           QStringLiteral("Soleil en signe progressé"));
    bool premiere = true;
    for (int16_t p = 2; p <= 9; ++p) {
        // Negative speed in the progressed chart; the key is the planet's abbreviation and "R",
        // without a number.
        if (!(VitessePoint[2][size_t(p)] < 0)) continue;
        if (premiere)
            Entree(CodeEtude + QStringLiteral(" INTRO R"), QStringLiteral("Introduction aux Planètes rétrogrades"));
        premiere = false;
        Entree(CodeEtude + u' ' + AbrevPointEtude(p) + QStringLiteral(" R"),
               NomPointEtude(p) + QStringLiteral(" Rétrograde"));
    }
    SectionAspects(71);
}

// ---- Transits and lunar calendar ------------------------------------------------------------------

namespace produit {

// Midheaven, Ascendant, IC and Descendant in the program's numbering.
bool EstAngle(int16_t p) { return p == 19 || p == 20 || p == 21 || p == 22; }

std::vector<EvenementTransit> PreparerRecherche(bool calendrier)
{
    // Gives the display mode back when the search is over; the options changed below are restored
    // by the driver instead.
    const Restaurer<int16_t> mode(ModeAffichage);
    CommandeCarte = 106;
    // The results go to an interpretation text, whatever way the user's last search showed its own.
    SortieRecherche = 7;
    if (CodeDemarrage != 204) OptInt2[250] = 1;
    OptInt2[182] = 0;
    // Only an empty setting is replaced; a value chosen by the user stays.
    if (OptInt2[72] == 0) OptInt2[72] = 20;
    // The five aspect codes that have cards, in two-digit fields.
    OptStr[34] = QStringLiteral(" 07 05 04 03 01");
    // One character per chart point, all off at first. The fixed side takes planets 0..4 and the
    // four angles; the moving side takes 4..9 for transits and 0..3 for the lunar calendar.
    QString natals(47, u'0'), mobiles(47, u'0');
    for (int p = 0; p <= 4; ++p) natals[p] = u'2';
    for (int p = 19; p <= 22; ++p) natals[p] = u'2';
    for (int p = calendrier ? 0 : 4; p <= (calendrier ? 3 : 9); ++p) mobiles[p] = u'2';
    OptStr[9] = natals;
    OptStr[12] = mobiles;
    // Without the search service the list is empty and the study keeps only its introductions.
    return ServicesEtudes.RechercherTransits ? ServicesEtudes.RechercherTransits() : std::vector<EvenementTransit>{};
}

void EntreesTransit(const EvenementTransit& e)
{
    // Code 4 is the square and 7 the opposition.
    const QString signe = (e.code == 4 || e.code == 7) ? QStringLiteral("---") : QStringLiteral("+++");
    AspectCourant = e.code;
    int16_t style = 4;
    const QString t =
        GestionOptions::TexteAspect(style).Texte + u' ' + NomPointEtude(e.mobile) + u'-' + NomPointEtude(e.natal);
    Entree(CodeEtude + QStringLiteral(" TITRE|A1|") + t + QStringLiteral("|DA|") +
               MiseEnForme::FormatDate(4, 4, CalendrierSlot[1], e.jour),
           {});
    QString clef = CodeEtude + u' ' + AbrevPointEtude(e.mobile) + u' ' + AbrevPointEtude(e.natal);
    // Angle cards carry no sign, because Retenu lets only conjunctions to an angle through.
    if (!EstAngle(e.natal)) clef += u' ' + signe;
    Entree(clef, t);
}

bool Retenu(const EvenementTransit& e, int16_t premier, int16_t dernier)
{
    // Natal planets 0..4 accept each aspect of the search; an angle accepts the conjunction alone.
    // The bounds on the moving planet come from the study.
    const bool natal = (e.natal >= 0 && e.natal <= 4) || (EstAngle(e.natal) && e.code == 1);
    return natal && e.mobile >= premier && e.mobile <= dernier;
}

}  // namespace produit

void EtudeTransits()
{
    CodeEtude = QStringLiteral("_TRAN");
    const std::vector<EvenementTransit> evenements = PreparerRecherche(false);
    Entree(CodeEtude + QStringLiteral(" INTRO0"), QStringLiteral("Introduction"));
    Entree(CodeEtude + QStringLiteral(" INTRO1"), QStringLiteral("Première partie : Votre vie affective"));
    // Points 1, 3, 21 and 22 belong to the first part. What is left for the second is 0, 2, 4, 19
    // and 20.
    const auto affectif = [](int16_t n) { return n == 1 || n == 3 || n == 21 || n == 22; };
    // The list is walked twice instead of being sorted, so each part keeps the order of the
    // search.
    for (const auto& e : evenements)
        if (Retenu(e, 4, 9) && affectif(e.natal)) EntreesTransit(e);
    bool premier = true;
    for (const auto& e : evenements) {
        if (!Retenu(e, 4, 9) || affectif(e.natal)) continue;
        // The second introduction waits for an event, while the first is always written.
        if (premier)
            Entree(CodeEtude + QStringLiteral(" INTRO2"),
                   QStringLiteral("Deuxième partie : Votre vie professionnelle"));
        premier = false;
        EntreesTransit(e);
    }
}

void EtudeCalendrier()
{
    CodeEtude = QStringLiteral("_CALE");
    const std::vector<EvenementTransit> evenements = PreparerRecherche(true);
    Entree(CodeEtude + QStringLiteral(" INTRO"), QStringLiteral("Introduction"));
    // The bounds repeat the moving points set in PreparerRecherche for the calendar; change both
    // together.
    for (const auto& e : evenements)
        if (Retenu(e, 0, 3)) EntreesTransit(e);
}

// ---- The synthesis ---------------------------------------------------------------------------------

QString CheminMotsClefs() { return DossierDocuments + QStringLiteral("Velmor_Dat/OvnMotsClefs.txt"); }

std::vector<MotClef> LireTexteMotsClefs(const QString& texte, QStringList* incomplets)
{
    std::vector<MotClef> mots;
    MotClef courant;
    // One mark per kind of line: number, adjective, nuance, sign weights, planet weights, sector.
    // A keyword is kept only once all six are seen.
    std::array<bool, 6> vus{};
    int attente = 0;   // 1 planet weights, 2 sign weights on the next line
    const auto complet = [&] { return vus[0] && vus[1] && vus[2] && vus[3] && vus[4] && vus[5]; };
    // One digit per weight, spaces ignored: "3 0 5" gives 3, 0, 5 and zeros for the rest. Anything
    // but an ASCII digit counts as 0.
    const auto poids = [](const QString& ligne, int* cible, int n) {
        QString chiffres = ligne;
        chiffres.remove(u' ');
        for (int i = 0; i < n; ++i) {
            const QChar c = i < chiffres.size() ? chiffres.at(i) : QChar();
            cible[i] = c.isDigit() && c.unicode() < 128 ? c.digitValue() : 0;
        }
    };
    const QStringList lignes = texte.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (const QString& ligne : lignes) {
        if (int(mots.size()) >= kMaxMotsClefs) break;
        // The line after a weight heading is taken as data whatever it holds, even if it looks
        // like another heading.
        if (attente == 1) {
            poids(ligne, courant.planetes.data(), 10);
            attente = 0;
            continue;
        }
        if (attente == 2) {
            poids(ligne, courant.signes.data(), 12);
            attente = 0;
            continue;
        }
        const qsizetype dp = ligne.indexOf(u':');
        const QString valeur = dp >= 0 ? ligne.mid(dp + 1).trimmed() : QString();
        // The first five characters are enough to tell the headings apart.
        const QString genre = ligne.left(5);
        bool change = true;
        if (genre == QStringLiteral("Numér")) {
            // A new number line closes the keyword before it. One that was stored has its card set
            // to 0, so only an unfinished one is reported here.
            if (courant.carte > 0 && !complet() && incomplets)
                incomplets->append(QString::number(courant.carte) + u' ' + courant.adjectif);
            courant = MotClef{};
            vus = {};
            vus[0] = true;
            bool ok = false;
            const double v = valeur.toDouble(&ok);
            // Text that is no number, an infinite value or one of a million and more gives 0, and
            // a keyword with card 0 is never stored. The bounds also keep the conversion to int
            // within range.
            courant.carte = ok && std::isfinite(v) && std::abs(v) < 1e6 ? int(std::lround(v)) : 0;
        } else if (genre == QStringLiteral("Adjec")) {
            if (courant.carte > 0 || !vus[0]) courant.adjectif = valeur;
            vus[1] = true;
        } else if (genre == QStringLiteral("Nuanc")) {
            courant.nuance = valeur;
            vus[2] = true;
        } else if (genre == QStringLiteral("BEL T")) {
            attente = 2;
            vus[3] = true;
        } else if (genre == QStringLiteral("SOL L")) {
            attente = 1;
            vus[4] = true;
        } else if (genre == QStringLiteral("Secte")) {
            // A line "Secteur associé 2 : 7" puts house 7 in sector 2. The sector is the first
            // digit after the words, the house is what follows the colon.
            QString reste = ligne;
            reste.remove(QStringLiteral("Secteur associé"));
            reste = reste.trimmed();
            const int secteur = reste.isEmpty() || !reste.front().isDigit() ? 0 : reste.front().digitValue();
            bool ok = false;
            const int maison = valeur.toInt(&ok);
            // Values out of range are dropped, but the line still counts as seen.
            if (secteur >= 1 && secteur <= 4 && ok && maison >= 1 && maison <= 12 && courant.carte > 0)
                courant.secteurs[size_t(secteur)] = maison;
            vus[5] = true;
        } else {
            change = false;
        }
        // The copy is made at the line that completes the six marks; what comes after that line is
        // not in the stored keyword.
        if (change && complet() && courant.carte > 0) {
            mots.push_back(courant);
            // Prevents a second copy of the same keyword and the report at the next number line.
            courant.carte = 0;
        }
    }
    return mots;
}

namespace produit {

float ForceNatale(int p)
{
    // Same rule as in TriadesEnfant: a value from kSansForce upward means no strength.
    const float v = ForcesPlanetes[0][size_t(p)];
    return v >= kSansForce ? 0.0f : v;
}

// The score of a keyword; with `detail` the check lines of the module's author.
int HierarchiserMotClef(const MotClef& m, int k, int nombre, bool detail)
{
    // Check lines need both the caller's request and the check mode; the score is the same with or
    // without them.
    const bool notes = detail && VerificationCanevas;
    // k is a rank counted from 1. With 7 keywords the limit is 7 / 2 + 1 = 4, so ranks 1..3 use
    // the adjective and 4..7 the nuance. It affects the text only.
    const QString texte = k < nombre / 2 + 1 ? m.adjectif : m.nuance;
    if (notes) Entree(QStringLiteral("_TITRE 12|TI|") + QString::number(k) + QStringLiteral(" - ") + texte, {});
    // Sums of the weights above 1, used as divisors so that a keyword with many weights gains no
    // advantage. Starting at 1 keeps them from being zero.
    int sp = 1, ss = 1;
    for (int v : m.planetes)
        if (v > 1) sp += v;
    for (int v : m.signes)
        if (v > 1) ss += v;
    int score = 0;
    // A. The accent of the signs.
    static const int16_t kPointsA[8] = {0, 1, 20, 2, 3, 4, 5, 6};
    static const int kFacteurs[6] = {3, 2, 2, 2, 2, 2};
    const std::array<int, 4> dom{Chiffre(DominantesNatal, 1), Chiffre(DominantesNatal, 2), Chiffre(DominantesNatal, 3),
                                 Chiffre(DominantesNatal, 4)};
    for (int i = 0; i < 8; ++i) {
        const int16_t p = kPointsA[i];
        const int16_t s = SigneDe(0, p);
        if (i < 6) {
            if (m.signes[size_t(s)] >= 5) {
                // For the Sun in a sign of weight 9, with the weights 9 and 5 making ss = 15: 9 x
                // 3 x 15 / 15 = 27 points. The fraction is cut off.
                const int v = int(m.signes[size_t(s)] * kFacteurs[i] * 15.0 / ss);
                score += v;
                if (notes)
                    Phrase(NomPointEtude(p) + QStringLiteral(" en ") + GestionOptions::NomSigne(s) +
                           QStringLiteral(" accentue ce facteur : ") + TextePoints(v));
            }
        } else {
            // Points 5 and 6 bring a flat 5, and only if both their sign and the planet itself
            // weigh at least 5.
            if (m.signes[size_t(s)] >= 5 && m.planetes[size_t(p)] >= 5) {
                score += 5;
                if (notes)
                    Phrase(NomPointEtude(p) + QStringLiteral(" en ") + GestionOptions::NomSigne(s) +
                           QStringLiteral(" accentue ce facteur : ") + TextePoints(5));
            }
            // Adds remarks to the check text, no points.
            if (notes && m.planetes[size_t(p)] >= 5) {
                if (dom[0] == p || dom[1] == p)
                    Phrase(QStringLiteral("    ") + NomPointEtude(p) + QStringLiteral(" dominant"));
                if (dom[2] == p || dom[3] == p)
                    Phrase(QStringLiteral("    ") + NomPointEtude(p) + QStringLiteral(" sous-dominant"));
            }
        }
    }
    // B. The planets.
    for (int p = 0; p <= 9; ++p) {
        if (m.planetes[size_t(p)] <= 1) continue;
        // Weight 5, strength 20 and sp 16 give (5 x 20 / 10 + 1) x 15 / 16 = 10.3, so 10. A
        // weighted planet brings at least 1 even when it is very weak.
        const int v = std::max(1, int((m.planetes[size_t(p)] * ForceNatale(p) / 10.0 + 1) * 15.0 / sp));
        score += v;
        if (notes)
            Phrase(QStringLiteral("Hiérarchisation de ") + NomPointEtude(int16_t(p)) + QStringLiteral(" : ") +
                   TextePoints(v));
    }
    // C. The houses.
    for (int p = 0; p <= 9; ++p) {
        const int16_t h = MaisonPoint(0, int16_t(p));
        for (int j = 1; j <= 4; ++j) {
            // An unset sector is 0 and matches no house. A house named in two sectors counts twice
            // for each planet in it.
            if (m.secteurs[size_t(j)] != h) continue;
            // Sun and Moon bring 10 whatever their weight; another planet brings 5 and needs a
            // weight of 5 or more.
            const int v = p <= 1 ? 10 : (m.planetes[size_t(p)] >= 5 ? 5 : 0);
            if (v == 0) continue;
            score += v;
            if (notes) Phrase(NomPointEtude(int16_t(p)) + NomMaisonEn(h) + QStringLiteral(" : ") + TextePoints(v));
        }
    }
    // Lists the aspects that support the keyword, for the check text only; it reads the aspect
    // list as it stands and leaves the score alone.
    if (notes) {
        for (int i = 0; i < NbAspects; ++i) {
            const AspectTrouve& a = ListeAspects[size_t(i)];
            if (a.Point1 > 9 || a.Point2 > 9) continue;
            const int c = a.Code;
            if (!(c == 1 || c == 3 || c == 4 || c == 5 || c == 7)) continue;
            AspectCourant = int16_t(c);
            int16_t style = 4;
            const QString t = NomPointEtude(a.Point1) + u' ' + GestionOptions::TexteAspect(style).Texte + u' ' +
                              NomPointEtude(a.Point2);
            const int w1 = m.planetes[a.Point1], w2 = m.planetes[a.Point2];
            // Either both planets weigh 5 or more and the aspect is a conjunction, sextile or
            // trine, or the Sun meets a weighted planet from 4 upward by any of the five.
            if (w1 >= 5 && w2 >= 5 && (c == 1 || c == 3 || c == 5)) Phrase(QStringLiteral("    ") + t);
            else if ((a.Point1 == 0 && a.Point2 >= 4 && w2 >= 5) || (a.Point2 == 0 && a.Point1 >= 4 && w1 >= 5))
                Phrase(QStringLiteral("    ") + t);
        }
    }
    // D. The dominants that the keyword does not weigh.
    for (int paire = 0; paire < 2; ++paire)
        for (int q = 0; q < 2; ++q) {
            // Pair 0 holds ranks 1 and 2, pair 1 ranks 3 and 4; the pair only changes the word in
            // the check line.
            const int p = dom[size_t(2 * paire + q)];
            // Only a weight of 0 costs points. A weight of 1 is neutral: part B gives it nothing
            // and this part takes nothing.
            if (m.planetes[size_t(p)] != 0) continue;
            // Strength 30 with sp 16 takes off 150 / 16 = 9.4, so 9. The score can become
            // negative.
            const int v = int(ForceNatale(p) * 5.0 / sp);
            score -= v;
            if (notes)
                Phrase(NomPointEtude(int16_t(p)) +
                       (paire == 0 ? QStringLiteral(" dominant") : QStringLiteral(" sous-dominant")) +
                       QStringLiteral(" relativise ce facteur : -") + TextePoints(v));
        }
    // E. The signs of the Sun, the Moon and the Ascendant that the keyword does not weigh.
    for (int16_t p : {int16_t(0), int16_t(1), int16_t(20)}) {
        const int16_t s = SigneDe(0, p);
        if (m.signes[size_t(s)] != 0) continue;
        // Up to 24 points in all, when none of the three signs has a weight.
        score -= 8;
        if (notes)
            Phrase(NomPointEtude(p) + QStringLiteral(" en ") + GestionOptions::NomSigne(s) +
                   QStringLiteral(" relativise ce facteur  : -") + TextePoints(8));
    }
    if (notes) Phrase(TextePoints(score) + QStringLiteral(" pour '") + texte + u'\'');
    return score;
}

}  // namespace produit

void EtudeSynthese()
{
    CodeEtude = QStringLiteral("_SYNT");
    QStringList incomplets;
    std::vector<MotClef> mots;
    QFile f(CheminMotsClefs());
    // At most one mebibyte is read. The accented headings only match after decoding from code page
    // 1252. If the file cannot be opened the list stays empty and the study ends after its
    // introduction.
    if (f.open(QIODevice::ReadOnly)) mots = LireTexteMotsClefs(Cp1252::Decoder(f.read(1 << 20)), &incomplets);
    if (VerificationCanevas)
        for (const QString& m : incomplets)
            Messages::Afficher(QStringLiteral("Fichier ") + CheminMotsClefs() + QStringLiteral("\r\nMot Clef n° ") + m +
                               QStringLiteral(" invalide"));
    const int n = int(mots.size());
    // A first, silent pass gives the scores for the sort. The second pass runs in the final order,
    // so that check lines carry the right ranks; the scores come out the same.
    for (int k = 0; k < n; ++k) mots[size_t(k)].score = HierarchiserMotClef(mots[size_t(k)], k + 1, n, false);
    // Highest score first.
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (mots[size_t(i)].score < mots[size_t(j)].score) std::swap(mots[size_t(i)], mots[size_t(j)]);
    for (int k = 0; k < n; ++k) mots[size_t(k)].score = HierarchiserMotClef(mots[size_t(k)], k + 1, n, true);
    Entree(QStringLiteral("_UNE LIGNE"), {});
    CarteNumero(998, QStringLiteral("Introduction"));
    for (int i = 1; i <= n; ++i) {
        const MotClef& m = mots[size_t(i - 1)];
        // Same limit as in HierarchiserMotClef: the upper half is told by the adjective, the rest
        // by the nuance, whose card is 500 higher.
        const bool haut = i < n / 2 + 1;
        const QString texte = haut ? m.adjectif : m.nuance;
        // Only the number shown is raised to 1; the ranking has used the real score.
        const int score = std::max(1, m.score);
        Entree(QStringLiteral("_TITRE 12|TI|") + TextePoints(score) + QStringLiteral(" pour ") + texte, {});
        CarteNumero(haut ? m.carte : m.carte + 500, texte);
    }
}

// ---- The driver -----------------------------------------------------------------------------------

void GenererEtudes(int16_t codeSortie)
{
    const bool impression = Impression(codeSortie);
    // Everything the studies move is given back on the way out.
    const Restaurer<int16_t> g1(SlotCourant), g2(CommandeCarte), g3(CommandeCourante), g4(OptInt[38]),
        g5(OptInt2[71]), g6(OptInt2[55]), g7(SlotsAspects[0]), g8(SlotsAspects[1]), g9(CommandePrecedente);
    const Restaurer<bool> g10(ValeurExactitudeAspects);
    const Restaurer<double> g11(JourJulienSlot[1]), g12(JourJulienSlot[2]);
    const Restaurer<float> g13(LongitudeLieuSlot[2]), g14(LatitudeLieuSlot[2]), g15(DecalageUTSlot[2]);
    const Restaurer<QString> g16(VilleSlot[2]);
    const Restaurer<int16_t> g17(SortieRecherche), g18(TypeDisposition);
    // The dated studies' date searches write their points and aspects where the user's own
    // searches keep theirs: those come back too.
    const Restaurer<QString> g19(OptStr[9]), g20(OptStr[12]), g21(OptStr[34]);
    const Restaurer<int16_t> g22(OptInt2[250]), g23(OptInt2[182]), g24(OptInt2[72]);
    // Clears the flag on each way out, including an exception, like the guards above.
    struct Fin {
        ~Fin() { EtudeEnCours = false; }
    } fin;
    EtudeEnCours = true;
    CommandePrecedente = 587;
    // Must come before anything that uses SlotPartenaire or ModeEtude.
    InitOptionsEtude();
    const QString ligne = LigneChoixEtudes();
    const auto c = DecoderChoix(ligne);
    VerificationCanevas = c[kCanevas];
    bool imageNatale = c[kImageNatale], imageRS = c[kImageRS];
    bool etudes = false;
    for (int i : {kNatal, kSynthese, kKarmique, kProfessionnel, kEnfant, kNumerologie, kCouple, kTransits, kCalendrier,
                  kRevolution, kProgressions, kChinois})
        etudes = etudes || c[size_t(i)];
    // On screen the chart images are left out. When they were chosen without any study, this note
    // explains why the text is almost empty.
    if ((imageNatale || imageRS) && !impression && !etudes)
        TitreBleu(QStringLiteral("Note : Les choix 'Imprimante' permettent d'insérer dans le texte les cartes du ciel "
                                 "sélectionnées lorsque vous cliquez sur le bouton 'Imprimer' ci-dessous."));
    if (!impression) imageNatale = imageRS = false;
    // Cleared each time, so names of an earlier run do not reach a document without numerology.
    NomNumerologie.clear();
    PrenomNumerologie.clear();
    if (c[kNumerologie]) {
        NomNumerologie = NomSlot[0].trimmed();
        PrenomNumerologie = PrenomSlot[0].trimmed();
    }
    AnneeEtude = -9999;
    // The year comes from slot 1 unless that slot holds the partner or no date.
    if (ModeEtude != 1 && JourJulienSlot[1] != kSansDate) {
        GestionDate::GetDat0(4, CalendrierSlot[1], JourJulienSlot[1]);
        AnneeEtude = int32_t(AnneeDat);
    }
    // Set before the first aspect computation, so that each record carries its closeness, which
    // gives the order and the stars in SectionAspects.
    ValeurExactitudeAspects = true;
    AspectsDuSlot(0);
    // The option is changed only while the rankings of the native and the partner are made; the
    // user's own value is back before the first study runs.
    if (CodeDemarrage != 343) OptInt[38] = 2;
    OptInt2[71] = 100;
    DominantesNatal = DominantesDuSlot(0);
    if (c[kCouple]) {
        // The partner's chart must be computed in its slot before it can be ranked. Command 256
        // serves slot 1 and 406 serves slot 3, following ModeEtude.
        SlotCourant = SlotPartenaire;
        CommandeCarte = CommandeCourante = ModeEtude == 1 ? 256 : 406;
        ASTHEME::CalculerTheme(JourJulienSlot[size_t(SlotPartenaire)], 0);
        DominantesPartenaire = DominantesDuSlot(SlotPartenaire);
        SlotCourant = 0;
    }
    OptInt[38] = g4.Valeur();
    // The image file comes from the service, when there is one; the paragraph naming it is added
    // in either case.
    const auto image = [](int16_t commande, const QString& fichier, const QString& libelle) {
        if (ServicesEtudes.ImageCarte) ServicesEtudes.ImageCarte(commande, fichier);
        GestionRTF::AjouterParagraphe(false, 0, QStringLiteral("\u00a4") + fichier, QString(), libelle);
    };
    if (impression && imageNatale) {
        image(78, QStringLiteral("CarteNatale.Tmp"), QStringLiteral("Carte Natale"));
        if (c[kCouple]) image(256, QStringLiteral("Carte2meTheme.Tmp"), QStringLiteral("Carte 2me thème"));
    }
    // Read once here and shared by the natal and child studies.
    SigneSoleil = SigneDe(0, 0);
    SigneAscendant = SigneDe(0, 20);

    // The studies in their fixed order; each but the last chosen is followed by a page break in print.
    static const int kOrdre[12] = {kNatal, kSynthese, kKarmique, kProfessionnel, kEnfant, kNumerologie,
                                   kCouple, kTransits, kCalendrier, kRevolution, kProgressions, kChinois};
    // Tells whether a later study of the fixed order is chosen, which decides the page break. The
    // rank given to etude must be the study's place in kOrdre.
    const auto suivante = [&](int rang) {
        for (int k = rang + 1; k < 12; ++k)
            if (c[size_t(kOrdre[k])]) return true;
        return false;
    };
    // The code is set before and after the study because most of them change it while they write,
    // and the closing entry needs the right prefix.
    const auto etude = [&](int rang, const char* code, int16_t genre, const std::function<void()>& faire) {
        CodeEtude = QStringLiteral("_") + QLatin1String(code);
        EntetesEtudes(genre);
        faire();
        CodeEtude = QStringLiteral("_") + QLatin1String(code);
        FinEtude(suivante(rang), impression);
    };
    if (c[kNatal]) etude(0, "FICH", 0, EtudeNatale);
    if (c[kSynthese]) etude(1, "SYNT", 0, EtudeSynthese);
    if (c[kKarmique]) etude(2, "KARM", 0, EtudeKarmique);
    if (c[kProfessionnel]) etude(3, "PROF", 0, EtudeProfessionnelle);
    if (c[kEnfant]) etude(4, "ENFA", 0, EtudeEnfant);
    if (c[kNumerologie]) etude(5, "NUME", 4, [] { EtudeNumerologie(); });
    if (c[kCouple]) etude(6, "COUP", 2, [] { EtudeCouple(SlotPartenaire); });
    if (c[kTransits]) {
        OptInt2[55] = 12;
        // Slot 2 takes the end of the period before the heading is written, as the data block of
        // genre 1 prints both dates.
        JourJulienSlot[2] = GestionDate::JourFinPeriode(JourJulienSlot[1], true);
        etude(7, "TRAN", 1, EtudeTransits);
    }
    if (c[kCalendrier]) {
        // Start code 376 asks for twelve months, each with its own heading; otherwise there is
        // one.
        const int mois = CodeDemarrage == 376 ? 12 : 1;
        const double debut = JourJulienSlot[1];
        for (int m = 0; m < mois; ++m) {
            OptInt2[55] = 1;
            // The month's end kept here: the date search moves slot 2 while it runs.
            const double finMois = GestionDate::JourFinPeriode(JourJulienSlot[1], false);
            // The calendar does not use etude, because one study spans several headings but has a
            // single closing entry.
            JourJulienSlot[2] = finMois;
            CodeEtude = QStringLiteral("_CALE");
            EntetesEtudes(1);
            EtudeCalendrier();
            CodeEtude = QStringLiteral("_CALE");
            if (m + 1 < mois) {
                if (impression) Entree(QStringLiteral("\u00a7<page>"), {});
                // The next month starts on the day after this one ends.
                JourJulienSlot[1] = finMois + 1.0;
            } else {
                // No break is asked for when the printed return chart comes next.
                const bool apres = (c[kRevolution] || c[kProgressions] || c[kChinois]) && !(impression && imageRS);
                FinEtude(apres, impression);
            }
        }
        // The loop has moved both dates; the studies below need the user's own again.
        JourJulienSlot[1] = debut;
        JourJulienSlot[2] = g12.Valeur();
    }
    if (impression && imageRS) image(83, QStringLiteral("CarteRS.Tmp"), QStringLiteral("Carte de RS"));
    if (c[kRevolution]) {
        // The return of the forecast year, for the period of its data block.
        CalculerDerivee(83);
        TexteDateRS = GestionDate::TextePeriode(JourJulienSlot[2], true, true, 4);
        SlotCourant = 0;
        etude(9, "REVS", 3, EtudeRevolutionSolaire);
    }
    if (c[kProgressions]) {
        CodeEtude = QStringLiteral("_PROG");
        // Fills slot 2 for both the heading's dates and the study. The Chinese study overwrites
        // this slot, which is harmless as it comes last.
        CalculerDerivee(71);
        etude(10, "PROG", 1, EtudeProgressions);
    }
    if (c[kChinois]) etude(11, "CHIN", 0, EtudeChinoise);
    // The final page belongs to no study, so its key has no study code.
    if (c[kPageFinale]) Entree(QStringLiteral("_FINALE|LE|") + GestionShowTextes::DateDuJourTexte(), {});
}

}  // namespace Orvane

namespace Orvane {

// ---- The product window's rules -------------------------------------------------------------------

QString TexteFenetre(const QString& clef, const QString& a1, const QString& a2)
{
    // Loaded at the first call and kept for the whole run. If the resource cannot be opened the
    // table stays empty and each key answers with itself.
    static const std::map<QString, QStringList> table = [] {
        std::map<QString, QStringList> t;
        QFile f(QStringLiteral(":/produit/TextesProduit.tsv"));
        if (!f.open(QIODevice::ReadOnly)) return t;
        for (const QString& ligne : QString::fromUtf8(f.readAll()).split(u'\n')) {
            if (ligne.isEmpty() || ligne.startsWith(u'#')) continue;
            const QStringList c = ligne.split(u'\t');
            // A row needs exactly five columns: the key and four languages. Others are ignored,
            // and so is the header row.
            if (c.size() == 5 && c[0] != QStringLiteral("clef")) t[c[0]] = c.mid(1);
        }
        return t;
    }();
    const auto it = table.find(clef);
    if (it == table.end()) return clef;
    // A language number outside 1..4 uses the first column, and so does an empty translation
    // below.
    const int l = LangueCourante >= 1 && LangueCourante <= 4 ? LangueCourante - 1 : 0;
    QString t = it->second.value(l);
    if (t.isEmpty()) t = it->second.value(0);
    // The marks are replaced one after the other, so a "|2" inside the first argument would be
    // filled as well.
    return t.replace(QStringLiteral("|1"), a1).replace(QStringLiteral("|2"), a2);
}

QString LegendeChoix(int boite)
{
    if (boite == kCanevas) return Ressources::Texte(2088);
    if (boite < 0 || boite > 16) return {};
    // The calendar box has another label when the program was started for a whole year of it, the
    // same code that gives twelve months in GenererEtudes.
    const QString t = TexteFenetre(boite == kCalendrier && CodeDemarrage == 376 ? QStringLiteral("boite11a")
                                                                              : QStringLiteral("boite%1").arg(boite));
    // The plus sign marks boxes that write a study, as opposed to pages and images.
    return EstBoiteEtude(boite) ? QStringLiteral("+ ") + t : t;
}

bool EstBoiteEtude(int boite)
{
    // Relies on the order of the choice constants: a new choice placed within either range counts
    // as a study.
    return (boite >= kNatal && boite <= kCalendrier) || (boite >= kRevolution && boite <= kChinois);
}

bool PrevisionChoisie(const std::array<bool, kNombreChoix>& c)
{
    // The choices that need a forecast date; the return's image is one of them even though it
    // writes no study.
    return c[kTransits] || c[kCalendrier] || c[kImageRS] || c[kRevolution] || c[kProgressions];
}

ReglageSaisie ReglerSaisie(const std::array<bool, kNombreChoix>& c)
{
    ReglageSaisie r;
    const bool rs = c[kImageRS] || c[kRevolution];
    r.boutonsRevolution = rs;
    // With the couple study alone the partner is the second person to enter.
    if (c[kCouple]) {
        r.typeSaisie = -1;
        r.commande = 256;
        r.titreDeuxieme = Ressources::Texte(8954);
    }
    // Nothing else is needed without a forecast or numerology.
    if (!PrevisionChoisie(c) && !c[kNumerologie]) return r;
    // If the couple study has already taken the second level, the forecast date takes its place
    // and the partner moves to a third level with command 406. InitOptionsEtude follows the same
    // rule with slot 3.
    if (r.typeSaisie == 1) {
        r.typeSaisie = -1;
    } else {
        r.typeSaisie = -2;
        r.commandeNiveau3 = 406;
        r.titreNiveau3 = Ressources::Texte(8954);
    }
    // A later line wins when several are chosen: progressions, then calendar, transits, return and
    // numerology.
    if (c[kNumerologie]) r.commande = 593;
    if (rs) r.commande = 83;
    if (c[kTransits]) r.commande = 450;
    if (c[kCalendrier]) r.commande = 106;
    if (c[kProgressions]) r.commande = 71;
    // Set when a return is combined with another forecast, whose command has just replaced 83.
    if (rs && (c[kTransits] || c[kCalendrier] || c[kProgressions])) r.lieuRevolution = true;
    r.titreDeuxieme =
        Ressources::Texte(rs ? 8955 : 8956);
    return r;
}

QString AvertissementChoix(const std::array<bool, kNombreChoix>& c)
{
    // With both the study and the image chosen, the warning names the study. Without a calendar or
    // a return the answer is empty.
    const int r = c[kRevolution] ? kRevolution : c[kImageRS] ? kImageRS : -1;
    if (!c[kCalendrier] || r < 0) return {};
    return TexteFenetre(QStringLiteral("conflit"), LegendeChoix(r), LegendeChoix(kCalendrier));
}

QString ElementsManquants(const std::array<bool, kNombreChoix>& c, int16_t slotPartenaire)
{
    QString manque;
    // The couple study comes first and needs both first names; with it chosen, the names for
    // numerology are not asked for. An empty result means that nothing is missing.
    if (c[kCouple]) {
        if (PrenomSlot[0].trimmed().isEmpty()) manque = u' ' + TexteFenetre(QStringLiteral("prenom1"));
        if (PrenomSlot[size_t(slotPartenaire & 3)].trimmed().isEmpty())
            manque += (manque.isEmpty() ? QString() : u' ' + TexteFenetre(QStringLiteral("et"))) + u' ' +
                      TexteFenetre(QStringLiteral("prenom2"));
    } else if (c[kNumerologie]) {
        if (NomSlot[0].trimmed().isEmpty()) manque = u' ' + TexteFenetre(QStringLiteral("nom"));
        else if (PrenomSlot[0].trimmed().isEmpty()) manque = u' ' + TexteFenetre(QStringLiteral("prenom"));
    }
    return manque;
}

void DeselectionnerEtudes(std::array<bool, kNombreChoix>& c)
{
    // Choices outside this range of constants keep their state.
    for (int i = kImageNatale; i <= kChinois; ++i) c[size_t(i)] = false;
}

QString EncoderChoix(const std::array<bool, kNombreChoix>& c)
{
    // Reverse of DecoderChoix with one exception: if nothing is chosen the line holds only "0" and
    // decodes to the default set.
    QString r;
    for (bool b : c) r += b ? u'1' : u'0';
    return r;
}

QString TexteAccueil()
{
    return u'\n' + TexteFenetre(QStringLiteral("accueil1")) + QStringLiteral("\n\n") +
           TexteFenetre(QStringLiteral("accueil2"));
}

}  // namespace Orvane

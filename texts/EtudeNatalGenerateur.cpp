// The natal study generator: the set-up that every natal study shares (chart, dominance scores,
// sex prefix, the tables of points, houses and aspects, the orders) and the bodies of study
// type 20 (sections chosen by the options line) and type 4 (the simplified study, page by page);
// the complete study (23) and the illustrated portrait (1) are in EtudeNatalComplete.cpp.
// The generator writes keys only; the text subsystem resolves them from the study module.

#include "texts/EtudeNatal.h"

#include "core/FC.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Vb.h"
#include "options/Options.h"
#include "texts/EtudeFiches.h"
#include "texts/ModulesTexte.h"

#include <array>
#include <cmath>
#include <exception>

namespace {

// Turns a moment and a place into an ordered list of short text keys in a sheet. ZvGenererNatal
// runs the set-up in a fixed order: positions, scores, sex prefix, then CalculerTables, which
// derives signs, houses, aspects and orders from them. The section bodies read those member tables
// and append keys through Memo, so the order of the calls is the order of the text. Steps run
// through Etape, which lets the study go on when one fails. The aspect tables live for one run and
// are emptied at its end.
const QString kParagraphe = QStringLiteral("§\\par");
// ConvertirFiches recognises this key by the five characters after the tilde, "SautP". Other keys
// that begin with a tilde are dropped there, so a different spelling here would lose the page
// breaks without any message.
const QString kSautPage = QStringLiteral("~SautPage");

// Pads to two digits, 3 giving "03". CalculerTables reads OrdrePoints back in slices of two
// characters, so it depends on this width.
QString Deux(int n) { return QString::number(n).rightJustified(2, u'0'); }

int16_t SigneDe(double longitude)
{
    // The angle is brought into one turn, put into degrees and cut into slices of 30: 95 degrees
    // gives 3.17, hence sign 3, counted from 0. The remainder by 12 keeps an angle that rounds up
    // to 360 inside the tables, as sign 0.
    return int16_t(int(std::floor(FC::NormaliserDeuxPi(longitude) / Vb::Degre / 30.0)) % 12);
}

// Positions count from 1, as in the options line. Past the end of a short line mid returns an
// empty string, so a missing character reads as not ticked.
bool Coche(const QString& ligne, int position) { return ligne.mid(position - 1, 1) == QLatin1String("1"); }

}  // namespace

void ZvNatal::MemoriserCarte(int16_t type, double jour, double latitude, double longitude)
{
    TypeEtude = type;
    JourCarte = jour;
    LatitudeCarte = latitude;
    LongitudeCarte = longitude;
}

// Runs one step and turns a standard exception into a message, so that the steps after it still
// run. Nothing is rolled back: keys written before the exception stay in the sheet. An exception
// not derived from std::exception passes through.
void ZvNatal::Etape(const std::function<void()>& faire)
{
    try {
        faire();
    } catch (const std::exception& e) {
        Messages::Afficher(QString::fromLocal8Bit(e.what()));
    }
}

// The numbered steps depend on each other: houses and signs need the positions, and the classes of
// step 6 need the aspect counts of the whole table. The chart and the values in Forces must
// therefore be ready before the call.
void ZvNatal::CalculerTables(bool ordreZodiacal)
{
    ZvPos& p = PositionsCreees();
    // 1. Point order: Ascendant, Midheaven, Sun .. Pluto, node, black moon, Part of Fortune.
    OrdrePoints.clear();
    // The string holds fifteen two-digit numbers, so entry i starts at character 2 * i: entry 0 is
    // "14", entry 2 is "00". Point numbers index the tables, while this list only fixes the order
    // in which points are taken.
    for (int n : {14, 13, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) OrdrePoints += Deux(n);
    const int16_t nb = int16_t(OrdrePoints.size() / 2);
    // 2. Signs and houses.
    for (int16_t i = 0; i < nb; ++i) {
        const int16_t k = int16_t(OrdrePoints.mid(2 * i, 2).toInt());
        const double l = p.getLongi(k);
        SignePoint[size_t(k)] = SigneDe(l);
        // Houses are stored from 0 to 11, one less than QuelMaison gives. The section bodies add
        // the 1 back when they write a house number.
        MaisonPoint[size_t(k)] = int16_t(QuelMaison(l) - 1);
    }
    // Whatever QuelMaison returned for these two points, they are fixed to the first and tenth
    // houses, stored as 0 and 9. The house-by-house sections then place them there.
    MaisonPoint[PointEtude::Ascendant] = 0;
    MaisonPoint[PointEtude::MilieuCiel] = 9;
    // 3. Cusp signs.
    for (int16_t h = 0; h < 12; ++h) SigneCuspide[size_t(h)] = SigneDe(p.getMais(h));
    // 4, 5. The aspect table, by kind, then first point, then second point.
    DimensionnerAspects(200);
    // The kind of aspect is the outer loop, so the search for one kind ends for every starting
    // point before the next kind begins. Exchanging the loops would lose the grouping by kind.
    for (int16_t code : {1, 7, 5, 3, 2, 4, 18, 20})
        for (int16_t i = 0; i <= 13; ++i) ChercherAspects(code, i, int16_t(OrdrePoints.mid(2 * i, 2).toInt()));
    // 6. Conjunctions and oppositions get a class from the points' other aspects.
    for (int16_t r = 0; r < NbLignesAspects; ++r) {
        // Class 0 means undecided; 2 is harmonious and 1 is dissonant. Rows that already have a
        // class keep it.
        if (AspClasse[size_t(r)] != 0) continue;
        const size_t a = size_t(AspPoint1[size_t(r)]), b = size_t(AspPoint2[size_t(r)]);
        // Both points count, each with its two tallies, so the class of this aspect follows the
        // balance of the other aspects its points take part in.
        int h = NbHarmoniques1[a] + NbHarmoniques2[a] + NbHarmoniques1[b] + NbHarmoniques2[b];
        int d = NbDissonants1[a] + NbDissonants2[a] + NbDissonants1[b] + NbDissonants2[b];
        if (AspCode[size_t(r)] == 1) {
            int16_t classe = Harmoniq(int16_t(a), int16_t(b));
            // A conjunction that starts harmonious gets a margin of 2. With h = 1 and d = 2 it is
            // weighed as 3 against 2 and stays harmonious; with d = 4 it is 3 against 4 and
            // becomes dissonant.
            if (classe == 2) h += 2;
            else if (classe == 1) d -= 2;
            if (h != 0 || d != 0) {
                // Both comparisons are strict, so a tie keeps the class that Harmoniq gave.
                if (classe == 1) {
                    if (h > d) classe = 2;
                } else if (h < d) {
                    classe = 1;
                }
            }
            AspClasse[size_t(r)] = classe;
        } else if (AspCode[size_t(r)] == 7) {
            // One of the points 4, 7 or 9 at either end makes an opposition dissonant without
            // looking at the balance.
            if (Vb::Parmi(int(a), {4, 7, 9}) || Vb::Parmi(int(b), {4, 7, 9})) AspClasse[size_t(r)] = 1;
            else AspClasse[size_t(r)] = h > d - 2 ? 2 : 1;
        }
    }
    // 7. A harmonious aspect of the black moon is never told.
    for (int16_t r = 0; r < NbLignesAspects; ++r)
        if ((AspPoint1[size_t(r)] == PointEtude::LuneNoire || AspPoint2[size_t(r)] == PointEtude::LuneNoire) &&
            AspClasse[size_t(r)] == 2)
            AspPoint1[size_t(r)] = -1;
    // 8. Zodiac order from the Ascendant.
    for (int16_t i = 0; i < 15; ++i) OrdreZodiaque[size_t(i)] = i;
    // Without the flag the order stays that of the point numbers.
    if (ordreZodiacal) {
        const double asc = p.getLongi(PointEtude::Ascendant);
        // Measures how far a point lies past the Ascendant, going round the circle: with the
        // Ascendant at 350 degrees, a point at 10 degrees counts as 20, not as -340. The Ascendant
        // itself counts as 0.
        const auto angle = [&](int16_t k) { return FC::NormaliserDeuxPi(p.getLongi(k) - asc); };
        for (int a = 0; a <= 13; ++a)
            for (int b = a + 1; b <= 14; ++b)
                if (angle(OrdreZodiaque[size_t(b)]) < angle(OrdreZodiaque[size_t(a)]))
                    std::swap(OrdreZodiaque[size_t(a)], OrdreZodiaque[size_t(b)]);
    }
    // 9. Dominance order.
    OrdreDominance = QStringLiteral("0123456789");
    // Sorts the digits by falling score, so character 0 is the dominant and characters 1 and 2 are
    // the co-dominants. With scores 5, 9 and 7 for points 0, 1 and 2, "012" becomes "102", then
    // "120". One character per point works because these ten numbers have a single digit.
    for (int i = 0; i <= 8; ++i)
        for (int j = i + 1; j <= 9; ++j)
            if (Forces[size_t(OrdreDominance[i].digitValue())] < Forces[size_t(OrdreDominance[j].digitValue())])
                std::swap(OrdreDominance[i], OrdreDominance[j]);
}

// Runs a whole study into the caller's sheet. The set-up order matters: CalculerTables reads the
// positions and scores, and the sections read its tables. Types 23, 1, 20 and 4 have sections;
// another type gets the set-up alone. The options line is used by type 20 only.
void ZvNatal::ZvGenererNatal(ZvFiche& fiche, int16_t etude, double jour, double latitude, double longitude,
                             const QString& sexe, const QString& ligneOptions)
{
    Etape([&] { MemoriserCarte(etude, jour, latitude, longitude); });
    Etape([&] { InitLogoLaa(); });
    Etape([&] {
        fiche.SetEtude(etude);
        fiche.InitListe(1000);
    });
    Etape([&] { ZVNatalCalcul(PositionsCreees(), jour, latitude, longitude); });
    Etape([&] { ZVDominante(sexe); });
    Etape([&] {
        // Emptied first, so that the prefix of an earlier study does not carry over. "F " is set
        // only when the text file's name contains "vzona2" and the sex begins with F in either
        // case; its space is part of the key, as in "_F " followed by a point's code.
        PrefixeSexe.clear();
        if (FichierTexteCourant.toLower().contains(QLatin1String("vzona2")) &&
            sexe.left(1).toUpper() == QLatin1String("F"))
            PrefixeSexe = QStringLiteral("F ");
    });
    // Types 4 and 20 walk the points house by house and need them in order from the Ascendant.
    Etape([&] { CalculerTables(etude == 4 || etude == 20); });
    TypeEtude = etude;
    // Index 0 is the Sun, so this is the code of its sign. It must be read after CalculerTables
    // has filled SignePoint.
    const QString soleil = CodesSignesEtude[size_t(SignePoint[0])];
    if (etude == 23) {
        Etape([&] { fiche.Memo(QStringLiteral("$Img-Sol-") + soleil); });
        SectionsType23et1(fiche, true);
    } else if (etude == 1) {
        Etape([&] { fiche.Memo(QStringLiteral("$Dessin ") + soleil); });
        SectionsType23et1(fiche, false);
    } else if (etude == 20) {
        SectionsType20(fiche, ligneOptions);
    } else if (etude == 4) {
        // This picture key has to come before the sections: the cover page of SectionsType4 writes
        // nothing but its page break.
        Etape([&] { fiche.Memo(QStringLiteral("$Dessin ") + soleil); });
        SectionsType4(fiche);
    }
    // Closing: the arrays of one study go; the chart, names, order and scores stay.
    MaisonPoint.fill(0);
    // The sheet already holds its keys as text, so it needs none of these tables any more.
    // Whatever is wanted from them must be read before this point.
    AspCode.clear();
    AspPoint1.clear();
    AspPoint2.clear();
    AspDejaDit.clear();
    AspEcart.clear();
    AspClasse.clear();
    NbHarmoniques1.clear();
    NbHarmoniques2.clear();
    NbDissonants1.clear();
    NbDissonants2.clear();
}

// Builds study 1 in a local sheet and returns its keys in order, each followed by a bar: keys A
// and B give "A|B|". The sheet counts from 1, and an empty one gives an empty string.
QString ZvNatal::ZvGenererNatalTxt(double jour, double latitude, double longitude, const QString& sexe)
{
    ZvFiche fiche;
    ZvGenererNatal(fiche, 1, jour, latitude, longitude, sexe);
    QString texte;
    for (int16_t i = 1; i <= fiche.GetFicheNb(); ++i) texte += fiche.GetClef(i) + u'|';
    return texte;
}

// Same path as ZvGenererNatalTxt, but for study 4. The bar ends each key, whereas the semicolon in
// an aspect line separates two parts of one key.
QString ZvNatal::ZvOrbitypeSimplifiee(double jour, double latitude, double longitude, const QString& sexe)
{
    ZvFiche fiche;
    ZvGenererNatal(fiche, 4, jour, latitude, longitude, sexe);
    QString texte;
    for (int16_t i = 1; i <= fiche.GetFicheNb(); ++i) texte += fiche.GetClef(i) + u'|';
    return texte;
}

// Each section is governed by its own character of the options line: 3 for the dominants, 4 and 5
// for the Sun and Moon, 6 for the Ascendant and Midheaven, 7 to 21 for the single points. Keys
// must be written in reading order, as nothing sorts them afterwards.
void ZvNatal::SectionsType20(ZvFiche& fiche, const QString& ligne)
{
    const auto nom = [](int16_t p) { return NomsPointsEtude[size_t(p)]; };
    const auto code = [](int16_t p) { return CodesPointsEtude[size_t(p)]; };
    const auto signeNom = [this](int16_t p) { return NomsSignesEtude[size_t(SignePoint[size_t(p)])]; };
    const auto signeCode = [this](int16_t p) { return CodesSignesEtude[size_t(SignePoint[size_t(p)])]; };
    // Gives the house as written in keys: stored 0 becomes "01", stored 9 becomes "10".
    const auto maison = [this](int16_t p) { return Deux(MaisonPoint[size_t(p)] + 1); };
    const auto memo = [&fiche](const QString& c) { fiche.Memo(c); };
    // Each house's introduction is written once in a study, where the house is first met.
    std::array<bool, 12> maisonPresentee{};
    // Returns true only when it wrote the introduction, so the caller can add spacing just then.
    // The flags are shared by the Sun, Moon and house-by-house sections: if the Sun and Moon are
    // both in stored house 4, the Sun writes "_INTRO M05" and the Moon writes none.
    const auto presenterMaison = [&](int16_t h) {
        if (h < 0 || h >= 12 || maisonPresentee[size_t(h)]) return false;
        maisonPresentee[size_t(h)] = true;
        memo(QStringLiteral("_INTRO M") + Deux(h + 1));
        return true;
    };

    // Section 1: dominant and co-dominants.
    if (Coche(ligne, 3))
        Etape([&] {
            const int16_t d = int16_t(OrdreDominance[0].digitValue());
            memo(kParagraphe);
            memo(u'£' + LibelleEtude(8639, "Votre Dominante"));
            memo(QStringLiteral("_INTRO DOM"));
            memo(kParagraphe);
            memo(u'@' + ModeleEtude(8649, "|1 :", {nom(d)}));
            memo(QStringLiteral("$Dessin ") + code(d));
            memo(u'_' + PrefixeSexe + code(d) + QStringLiteral(" DOM"));
            memo(kParagraphe);
            memo(u'£' + LibelleEtude(8640, "Les Co-dominantes"));
            for (int i = 1; i <= 2; ++i) {
                const int16_t q = int16_t(OrdreDominance[i].digitValue());
                memo(u'@' + ModeleEtude(8649, "|1 :", {nom(q)}));
                memo(u'_' + PrefixeSexe + code(q) + QStringLiteral(" DOM"));
                // Separates the two co-dominants; nothing is added after the second.
                if (i == 1) memo(kParagraphe);
            }
        });
    // Sections 2 and 3: the Sun, the Moon.
    for (int16_t l : {PointEtude::Soleil, PointEtude::Lune}) {
        // The Sun is point 0 and the Moon point 1, which gives positions 4 and 5.
        if (!Coche(ligne, 4 + l)) continue;
        Etape([&] {
            memo(QStringLiteral("$%Dessin ") + code(l));
            memo(kParagraphe);
            memo(QStringLiteral("_INTRO ") + code(l));
            memo(QStringLiteral("$Picto ") + signeCode(l));
            memo(kParagraphe);
            memo(u'@' + ModeleEtude(8644, "|1 en |2 :", {nom(l), signeNom(l)}));
            memo(kParagraphe);
            memo(u'_' + PrefixeSexe + code(l) + u' ' + signeCode(l));
            memo(kParagraphe);
            // The paragraph goes with the introduction; without the test, a house already
            // introduced would leave an extra gap.
            if (presenterMaison(MaisonPoint[size_t(l)])) memo(kParagraphe);
            memo(u'@' + ModeleEtude(8649, "|1 :", {nom(l) + EnMaison(l)}));
            memo(kParagraphe);
            memo(u'_' + PrefixeSexe + code(l) + QStringLiteral(" M") + maison(l));
            memo(kParagraphe);
            memo(u'@' + ModeleEtude(8646, "Les Aspects de cet Astre, |1 :", {NomPointMaison(l)}));
            memo(kParagraphe);
            // Rows of the aspect table do not say which end is being described, so AutrePoint
            // picks the end that is not l.
            for (int16_t r : AspectsDe(l))
                memo(u'?' + ModeleEtude(8647, "avec |1 : |2 - |3",
                                        {NomPointMaison(AutrePoint(r, l)), NomAspect(AspCode[size_t(r)]),
                                         MotHarmonie(AspClasse[size_t(r)])}));
            memo(kParagraphe);
        });
    }
    // Section 4: Ascendant and Midheaven.
    if (Coche(ligne, 6))
        Etape([&] {
            memo(kParagraphe);
            memo(u'£' + LibelleEtude(8641, "Ascendant et Milieu du Ciel"));
            for (int16_t a : {PointEtude::Ascendant, PointEtude::MilieuCiel}) {
                memo(QStringLiteral("$Picto ") + signeCode(a));
                memo(a == PointEtude::Ascendant ? QStringLiteral("_INTRO ASC") : QStringLiteral("_INTRO MC."));
                memo(u'@' + ModeleEtude(8644, "|1 en |2 :", {nom(a), signeNom(a)}));
                memo(kParagraphe);
                memo(u'_' + PrefixeSexe + code(a) + u' ' + signeCode(a));
                memo(kParagraphe);
            }
            memo(u'@' + ModeleEtude(8649, "|1 :", {LibelleEtude(8642, "Leurs aspects")}));
            memo(kParagraphe);
            for (int16_t a : {PointEtude::Ascendant, PointEtude::MilieuCiel})
                for (int16_t r : AspectsDe(a))
                    memo(
                        u'?' +
                        ModeleEtude(8649, "|1 :", {nom(a) + QStringLiteral(" - ") + NomPointMaison(AutrePoint(r, a))}) +
                        u' ' + NomAspect(AspCode[size_t(r)]) + QStringLiteral(" - ") +
                        MotHarmonie(AspClasse[size_t(r)]));
            memo(kParagraphe);
        });
    // Section 5: the points chosen, house by house.
    // Character of each point: Ascendant 7, Midheaven 8, Sun..Pluto 9..18, node 19, Fortune 20, black moon 21.
    const auto caractere = [](int16_t k) {
        if (k == PointEtude::Ascendant) return 7;
        if (k == PointEtude::MilieuCiel) return 8;
        // Point 4 reads position 13. The formula stops at 9 because the last points are not in
        // numeric order in the options line: 12, the Part of Fortune, comes before 11, the black
        // moon.
        if (k <= 9) return 9 + k;
        if (k == PointEtude::Noeud) return 19;
        if (k == PointEtude::PartFortune) return 20;
        return 21;
    };
    // With none of the fifteen points ticked, the function returns before the aspects introduction
    // is written. A section added after this one would be skipped by that return too.
    bool section5 = false;
    for (int c = 7; c <= 21; ++c) section5 = section5 || Coche(ligne, c);
    if (!section5) return;
    Etape([&] {
        memo(QStringLiteral("_INTRO ASPECTS"));
        memo(kParagraphe);
    });
    // No house has number -1, so the first point written opens its house.
    int16_t derniereMaison = -1;
    // Going through the houses outside and the points inside groups the points by house, and each
    // group keeps the order from the Ascendant. A house without a ticked point writes nothing.
    for (int16_t h = 0; h < 12; ++h)
        for (int16_t k : OrdreZodiaque) {
            if (!Coche(ligne, caractere(k)) || MaisonPoint[size_t(k)] != h) continue;
            Etape([&] {
                // The paragraph marks each change of house, even when presenterMaison stays silent
                // because the Sun or Moon section already introduced that house.
                if (h != derniereMaison) {
                    memo(kParagraphe);
                    presenterMaison(h);
                }
                derniereMaison = h;
                memo(QStringLiteral("||") + Deux(k));
                // The sign and house texts of these four belong to the sections above, so here
                // they bring only their aspects.
                if (k != PointEtude::Soleil && k != PointEtude::Lune && k != PointEtude::Ascendant &&
                    k != PointEtude::MilieuCiel) {
                    memo(QStringLiteral("_SSTITRE|ST|") + ModeleEtude(8645, "|1 en |2", {nom(k), signeNom(k)}));
                    memo(u'_' + PrefixeSexe + code(k) + u' ' + signeCode(k));
                    memo(QStringLiteral("_SSTITRE|ST|") + nom(k) + EnMaison(k));
                    memo(u'_' + PrefixeSexe + code(k) + QStringLiteral(" M") + maison(k));
                }
                for (int16_t r : AspectsDe(k)) {
                    const int16_t o = AutrePoint(r, k);
                    // Sorting the two numbers gives one key for an aspect seen from either end:
                    // points 1 and 4 give the code of 1, then that of 4, under both headings.
                    const int16_t lo = std::min(k, o), hi = std::max(k, o);
                    memo(QStringLiteral("_SSTITRE|ST|") + nom(k) + u' ' + MotHarmonie(AspClasse[size_t(r)]) + u' ' +
                         nom(o));
                    // ConvertirFiches looks for repeated aspect texts of study 20 by the part
                    // before the bar, and carries the rest over to the reference that replaces a
                    // repeat. The names must therefore stay after the bar, or the two tellings
                    // would no longer compare equal.
                    memo(u'_' + code(lo) + u' ' + code(hi) + u' ' + SigneHarmonie(AspClasse[size_t(r)]) +
                         QStringLiteral("|CF|") + nom(o) + QStringLiteral(" - ") + nom(k));
                }
            });
        }
}

// Takes no options: the pages come in a fixed order and end with a page break. A step that fails
// before its last line also loses its break, and the next page then follows on directly.
void ZvNatal::SectionsType4(ZvFiche& fiche)
{
    const auto nom = [](int16_t p) { return NomsPointsEtude[size_t(p)]; };
    const auto code = [](int16_t p) { return CodesPointsEtude[size_t(p)]; };
    const auto signeNom = [this](int16_t p) { return NomsSignesEtude[size_t(SignePoint[size_t(p)])]; };
    const auto signeCode = [this](int16_t p) { return CodesSignesEtude[size_t(SignePoint[size_t(p)])]; };
    const auto maison = [this](int16_t p) { return Deux(MaisonPoint[size_t(p)] + 1); };
    const auto memo = [&fiche](const QString& c) { fiche.Memo(c); };
    const QString imageSoleil = QStringLiteral("$Dessin ") + CodesSignesEtude[size_t(SignePoint[0])];
    // Takes the point being described and a row of the table; the same row gives the two names in
    // reverse order when called for its other end.
    const auto ligneAspect = [&](int16_t a, int16_t r) {
        memo(u'@' + NomPointMaison(a) + QStringLiteral(" - ") + NomPointMaison(AutrePoint(r, a)) + u';' +
             NomAspect(AspCode[size_t(r)]) + QStringLiteral(" - ") + MotHarmonie(AspClasse[size_t(r)]));
    };
    // 1. Cover (its picture written by the frame).
    Etape([&] { memo(kSautPage); });
    // 2. Dominant.
    Etape([&] {
        const int16_t d = int16_t(OrdreDominance[0].digitValue());
        memo(QStringLiteral("$Dessin ") + code(d));
        memo(u'@' + nom(d));
        memo(QStringLiteral("$Dessin ") + code(d));
        memo(u'_' + PrefixeSexe + code(d) + QStringLiteral(" DOM"));
        memo(kSautPage);
    });
    // 3. Co-dominants.
    Etape([&] {
        memo(imageSoleil);
        for (int i = 1; i <= 2; ++i) {
            const int16_t q = int16_t(OrdreDominance[i].digitValue());
            memo(u'@' + nom(q));
            memo(QStringLiteral("$Dessin ") + code(q));
            memo(u'_' + PrefixeSexe + code(q) + QStringLiteral(" DOM"));
        }
        memo(kSautPage);
    });
    // 4. The Sun, the Moon.
    for (int16_t l : {PointEtude::Soleil, PointEtude::Lune})
        Etape([&] {
            memo(QStringLiteral("$Dessin ") + code(l));
            memo(QStringLiteral("$Picto ") + signeCode(l));
            // NomMaison counts houses from 1 and DomaineMaison from 0: for stored house 6, the
            // calls pass 7 and 6.
            memo(u'@' + NomMaison(int16_t(MaisonPoint[size_t(l)] + 1)));
            memo(u'@' + DomaineMaison(MaisonPoint[size_t(l)]));
            memo(u'@' + ModeleEtude(8645, "|1 en |2", {nom(l), signeNom(l)}));
            memo(u'@' + nom(l) + EnMaison(l));
            memo(u'_' + PrefixeSexe + code(l) + u' ' + signeCode(l));
            memo(u'_' + PrefixeSexe + code(l) + QStringLiteral(" M") + maison(l));
            for (int16_t r : AspectsDe(l)) ligneAspect(l, r);
            memo(kSautPage);
        });
    // 5. Ascendant and Midheaven.
    Etape([&] {
        memo(imageSoleil);
        memo(QStringLiteral("$Picto ") + signeCode(PointEtude::Ascendant));
        memo(QStringLiteral("$Picto ") + signeCode(PointEtude::MilieuCiel));
        memo(u'@' + ModeleEtude(8645, "|1 en |2", {nom(PointEtude::Ascendant), signeNom(PointEtude::Ascendant)}));
        memo(u'@' + ModeleEtude(8644, "|1 en |2 :", {nom(PointEtude::MilieuCiel), signeNom(PointEtude::MilieuCiel)}));
        memo(u'_' + PrefixeSexe + code(PointEtude::Ascendant) + u' ' + signeCode(PointEtude::Ascendant));
        memo(u'_' + PrefixeSexe + code(PointEtude::MilieuCiel) + u' ' + signeCode(PointEtude::MilieuCiel));
        for (int16_t a : {PointEtude::Ascendant, PointEtude::MilieuCiel})
            for (int16_t r : AspectsDe(a)) ligneAspect(a, r);
        memo(kSautPage);
    });
    // 6. The houses with their points and aspects; each aspect told once.
    Etape([&] { memo(imageSoleil); });
    int16_t derniereMaison = -1;
    for (int16_t h = 0; h < 12; ++h)
        for (int16_t k : OrdreZodiaque) {
            // There is no filter by option here, so each point appears under the one house stored
            // for it.
            if (MaisonPoint[size_t(k)] != h) continue;
            Etape([&] {
                // The title waits for the first point of a house, so empty houses have none.
                if (h != derniereMaison)
                    memo(u'£' + ModeleEtude(8649, "|1 :", {NomMaison(int16_t(h + 1))}) + u' ' + DomaineMaison(h));
                derniereMaison = h;
                // The Ascendant and Midheaven had their sign texts on the page before; only their
                // aspects are listed here.
                if (k != PointEtude::Ascendant && k != PointEtude::MilieuCiel) {
                    memo(u'@' + ModeleEtude(8645, "|1 en |2", {nom(k), signeNom(k)}));
                    memo(u'_' + PrefixeSexe + code(k) + u' ' + signeCode(k));
                    memo(u'@' + nom(k) + EnMaison(k));
                    memo(u'_' + PrefixeSexe + code(k) + QStringLiteral(" M") + maison(k));
                }
                for (int16_t r : AspectsDe(k)) {
                    const int16_t o = AutrePoint(r, k);
                    const int16_t lo = std::min(k, o), hi = std::max(k, o);
                    const QString mot = MotHarmonie(AspClasse[size_t(r)]);
                    memo(u'@' + nom(k) + u' ' + mot + u' ' + nom(o));
                    // The flag belongs to the row, not to the point, so the second end of the same
                    // aspect finds it set. The first end writes the full text, the second a
                    // reference. Study 20 leaves this to ConvertirFiches, which compares keys
                    // instead.
                    if (!AspDejaDit[size_t(r)]) {
                        AspDejaDit[size_t(r)] = true;
                        memo(u'_' + PrefixeSexe + code(lo) + u' ' + code(hi) + u' ' +
                             SigneHarmonie(AspClasse[size_t(r)]));
                    } else {
                        // The names are turned round to match the heading of the first telling,
                        // where the present o was the point being described. If Sun-Moon was told
                        // under the Sun, the reference under the Moon names the Sun first.
                        memo(u'@' + ModeleEtude(8648, "(voir l'interprétation à |1 |2 |3)", {nom(o), mot, nom(k)}));
                    }
                }
            });
        }
    // Kept as a step of its own, so that the break closes the houses even when one of the points
    // failed.
    Etape([&] { memo(kSautPage); });
}

// The couple study's cards: the three layouts (text 24, 26, 28; illustrated 25, 27, 29; pictures
// and tables for any other type), the tables of all the aspects between the charts and the
// domain sections with their keyed aspect paragraphs.

#include "texts/EtudeCouple.h"

#include "core/FC.h"
#include "core/MiseEnForme.h"
#include "core/Vb.h"
#include "texts/EtudeFiches.h"

#include <cmath>

namespace {

const QString kParagrapheCartes = QStringLiteral("§\\par");
const QString kSautCartes = QStringLiteral("~SautPage");
// Marks for the first and the second person, put as they are into the card texts wherever a phrase
// has to say whose planets are meant.
const QString kPremier = QStringLiteral("/XY");
const QString kSecond = QStringLiteral("/YX");

// A heading that a language begins with a word of the phrase (an aspect's quality) takes a capital.
QString Capitale(QString t)
{
    // The test for an empty text protects the access to the first character.
    if (!t.isEmpty()) t[0] = t[0].toUpper();
    return t;
}

// A type that neither of these two tests accepts gets the picture-and-table layout, so 8, 9 and 10
// fall there although they share their domains with the types from 24 on.
bool MiseEnPageTexte(int16_t t) { return t == 24 || t == 26 || t == 28; }
bool MiseEnPageIllustree(int16_t t) { return t == 25 || t == 27 || t == 29; }

int16_t SigneCartes(double longitude)
{
    // The result indexes the tables of sign names and codes, so it must stay within 0 to 11; the
    // modulo covers a value rounded up to a full circle. A point at 359 degrees gives 11.
    return int16_t(int(std::floor(FC::NormaliserDeuxPi(longitude) / Vb::Degre / 30.0)) % 12);
}

}  // namespace

// Writes the aspects of point p seen from one side, 0 for the first chart and 1 for the second.
// For each aspect the studied domains are grouped by quality, which gives one line if they all
// agree and one line per quality if not. It reads the letters that CalculerAffinites left and
// changes nothing in them.
void ZvCouple::EcrireAspectsPoint(ZvFiche& fiche, int16_t p, int16_t cote)
{
    const bool tableau = !MiseEnPageTexte(TypeEtude) && !MiseEnPageIllustree(TypeEtude);
    for (int16_t i = 0; i < NbLignesAspects; ++i) {
        const int16_t a = cote == 0 ? AspPoint1[size_t(i)] : AspPoint2[size_t(i)];
        const int16_t b = cote == 0 ? AspPoint2[size_t(i)] : AspPoint1[size_t(i)];
        const bool drapeau = cote == 0 ? bool(AspDomaine1[size_t(i)]) : bool(AspDomaine2[size_t(i)]);
        if (a != p || !drapeau) continue;
        QString dissonants, harmonieux, complementaires;
        int16_t derniere = 0;
        bool melange = false;
        for (int k = 0; k + 3 <= Domaines.size(); k += 3) {
            const QString dom = Domaines.mid(k, 3);
            // The index counts from 0 here, unlike the positions of LireQualite: side 1 with MEN
            // reads index 6, the seventh letter. Domaines sets only the order in which the names
            // come out; the place of a letter depends on IndexDomaine alone.
            const QChar lettre = AspQualites[size_t(i)][4 * cote + IndexDomaine(dom)];
            int16_t q = 0;
            if (lettre == u'D') {
                dissonants += dom;
                q = 1;
            } else if (lettre == u'H') {
                harmonieux += dom;
                q = 2;
            } else if (lettre == u'C') {
                complementaires += dom;
                q = 3;
            } else {
                // Letters other than "D", "H" and "C" give no quality. The domain is passed over
                // without touching derniere, so it can't make the aspect look mixed.
                continue;
            }
            // Zero means that no domain has been judged yet, so the first one can't count as a
            // change. Once set, the mark stays even if later domains agree again.
            if (derniere != 0 && derniere != q) melange = true;
            derniere = q;
        }
        // No studied domain gave a usable letter, so the aspect gets no line at all.
        if (derniere == 0) continue;
        // Table lines start with "#" and part their fields with ";", while the other layouts start
        // with "?" and put the domain names in brackets. The three pieces go together: changing
        // one alone would leave a bracket or a field open.
        const QString tete = tableau ? u'#' + NomsPointsEtude[size_t(a)] + u';'
                                     : u'?' + NomsPointsEtude[size_t(a)] + QStringLiteral("  ");
        const QString milieu = tableau ? u';' + NomsPointsEtude[size_t(b)] + u';'
                                       : QStringLiteral("  ") + NomsPointsEtude[size_t(b)] + QStringLiteral(" (");
        const QString queue = tableau ? QString() : QStringLiteral(")");
        const auto ligne = [&](int16_t q, const QString& codes) {
            fiche.Memo(tete + MotHarmonie(q) + milieu + NomsDomaines(codes) + queue);
        };
        if (!melange) {
            ligne(derniere, derniere == 1 ? dissonants : derniere == 2 ? harmonieux : complementaires);
        } else {
            // Mixed aspects come out in a fixed order: harmonious, dissonant, complementary. With
            // "H" for AFF and MEN and "D" for SEX there are two lines, the first naming two
            // domains and the second one.
            if (!harmonieux.isEmpty()) ligne(2, harmonieux);
            if (!dissonants.isEmpty()) ligne(1, dissonants);
            if (!complementaires.isEmpty()) ligne(3, complementaires);
        }
    }
}

// Writes the paragraphs of key point k in domain d for one pass: -1 for aspects found in both
// directions with the same quality, 0 for the first chart's side, 1 for the second's. Pass -1 must
// run first, because it marks in AspDejaDit the aspects that the other two then leave out. The
// caller resets EnteteEcrit for each key point, so the three passes share a single heading.
void ZvCouple::EcrireDomainePoint(ZvFiche& fiche, const QString& d, int16_t k, int16_t passe)
{
    const QString sens = passe == -1 ? QStringLiteral("XX") : passe == 0 ? QStringLiteral("XY") : QStringLiteral("YX");
    const int indice = IndexDomaine(d);
    QString marque;
    const auto memo = [&fiche](const QString& c) { fiche.Memo(c); };
    for (int16_t i = 0; i < NbLignesAspects; ++i) {
        int16_t clef = 0, partenaire = 0, qualite = 0;
        bool eligible = false;
        if (passe == -1) {
            clef = AspPoint1[size_t(i)];
            partenaire = AspPoint2[size_t(i)];
            if (clef == k)
                for (int16_t j = 0; j < NbLignesAspects; ++j) {
                    if (AspPoint1[size_t(j)] != partenaire || AspPoint2[size_t(j)] != clef) continue;
                    const QChar w = AspQualites[size_t(i)][indice];
                    // Aspect i is read on the first chart's side and its mirror on the second's,
                    // so both letters judge the same key point in the same domain. The kinds of
                    // aspect may differ; only equal letters of "D", "H" or "C" make the pair count
                    // as shared.
                    const QChar w2 = AspQualites[size_t(j)][4 + indice];
                    if (w == w2 && (w == u'D' || w == u'H' || w == u'C')) {
                        eligible = true;
                        // Both directions are marked, so that neither comes back in pass 0 or 1.
                        // Only CalculerAffinites clears these marks.
                        AspDejaDit[size_t(i)] = true;
                        AspDejaDit[size_t(j)] = true;
                        // LireQualite counts positions from 1, hence the added 1 where the direct
                        // accesses above use the index alone.
                        qualite = LireQualite(i, indice + 1);
                    }
                    break;
                }
        } else if (passe == 0) {
            clef = AspPoint1[size_t(i)];
            partenaire = AspPoint2[size_t(i)];
            // Here eligibility depends on the side's flag and on the marks of pass -1; the match
            // with key point k is tested below for all passes alike.
            eligible = !AspDejaDit[size_t(i)] && AspDomaine1[size_t(i)];
            qualite = LireQualite(i, indice + 1);
        } else {
            clef = AspPoint2[size_t(i)];
            partenaire = AspPoint1[size_t(i)];
            eligible = !AspDejaDit[size_t(i)] && AspDomaine2[size_t(i)];
            qualite = LireQualite(i, 4 + indice + 1);
        }
        // The common filter. A quality outside 1 to 3 means the letter was "?", "O", "X" or ".",
        // so there is nothing to print. The domain table is asked again because the side flag says
        // only that the aspect matters in some studied domain, not in this one.
        if (!eligible || clef != k || QualiteDomaine(d, k, partenaire) == 0 || qualite < 1 || qualite > 3) continue;
        const QString nomDomaine = NomsDomaines(d);
        // The heading waits for the first paragraph that passes the filter, so a key point with
        // nothing to say leaves no empty section.
        if (!EnteteEcrit) {
            EnteteEcrit = true;
            int l = 0;
            const int16_t p1 = AspPoint1[size_t(i)], p2 = AspPoint2[size_t(i)];
            // Only planets, points 0 to 9, have a strength to read. Natal1 serves the first
            // chart's point and Natal2 the second's, whichever side the pass looks from.
            if (p1 >= 0 && p1 <= 9) l = Natal1.GetForce(p1);
            if (p2 >= 0 && p2 <= 9) l += Natal2.GetForce(p2);
            // When just one of the two is a planet, its strength counts twice, to be measured on
            // the same scale as a sum of two. A single 12 becomes 24 and earns one star; 20 and 15
            // make 35 and earn two.
            if ((p1 <= 9) != (p2 <= 9)) l *= 2;
            marque = l < 16 ? QString() : l < 32 ? QStringLiteral("* ") : l < 48 ? QStringLiteral("** ")
                                                                                : QStringLiteral("*** ");
            const QString codeK = CodesPointsEtude[size_t(k)];
            if (!MiseEnPageTexte(TypeEtude) && !MiseEnPageIllustree(TypeEtude)) {
                memo(kSautCartes);
                memo(kParagrapheCartes);
                memo(u'£' + ModeleEtude(8660, "Domaine |1", {nomDomaine}));
                memo(QStringLiteral("_FIX ") + codeK);
                memo(kParagrapheCartes);
                memo(u'£' + NomsPointsEtude[size_t(k)]);
            } else if (MiseEnPageTexte(TypeEtude)) {
                memo(kParagrapheCartes);
                memo(u'£' + NomsPointsEtude[size_t(k)] +
                     MiseEnForme::EntreParentheses(ModeleEtude(8661, "domaine |1", {nomDomaine})));
                if (k == 10 || k == 11 || k == 14) {
                    memo(QStringLiteral("_LOGO ") + codeK);
                } else {
                    memo(QStringLiteral("$%Dessin-") + codeK);
                    memo(kParagrapheCartes);
                }
                memo(QStringLiteral("_INTRO ") + d + u' ' + codeK);
                memo(kParagrapheCartes);
            } else {
                memo(kSautCartes);
                const QString titre = ModeleEtude(8660, "Domaine |1", {nomDomaine});
                // Type 25 sets the domain title inside a longer one; 27 and 29 use it as it is.
                memo(u'£' + (TypeEtude == 25 ? ModeleEtude(8662, "Vos Affinités, |1", {titre}) : titre));
                memo(kParagrapheCartes);
                // Point 13 takes a logo here but a drawing in the text layout, so the two lists of
                // points can't be merged as they stand.
                if (k == 10 || k == 11 || k == 13 || k == 14) memo(QStringLiteral("_LOGO ") + codeK);
                else memo(QStringLiteral("$%Dessin-") + codeK);
                memo(kParagrapheCartes);
                memo(QStringLiteral("_INTRO ") + d + u' ' + codeK);
                memo(kParagrapheCartes);
            }
        }
        if (!MiseEnPageTexte(TypeEtude) && !MiseEnPageIllustree(TypeEtude)) {
            // This layout has no line announcing the point of view, so each heading carries it as
            // a prefix: "XX" for both, "XY" for the first person, "YX" for the second.
            memo(u'@' + sens + marque +
                 Capitale(ModeleEtude(8663, "Aspect |1 avec |2", {MotHarmonie(qualite), LeLaPlanete(partenaire)})));
        } else {
            // The line giving the point of view is written only when the key point or the
            // direction differs from the last paragraph's, so that paragraphs in a row from the
            // same side share it.
            if (k != DernierPoint || sens != DernierSens) {
                const QString qui = sens == QLatin1String("XX") ? ModeleEtude(8665, "|1 et de |2", {kPremier, kSecond})
                                    : sens == QLatin1String("XY") ? kPremier
                                                                  : kSecond;
                memo(u'@' + ModeleEtude(8664, "Du point de vue de |1 :", {qui}));
            }
            // A shared aspect names the key point and gives the partner no owner, since it holds
            // both ways. A one-sided one says whose planet the partner is: the second person's for
            // "XY", the first's for "YX".
            if (sens == QLatin1String("XX"))
                memo(
                    u'@' + marque +
                    Capitale(ModeleEtude(8666, "Aspect |1 |2 avec |3",
                                         {NomsPointsEtude[size_t(k)], MotHarmonie(qualite), LeLaPlanete(partenaire)})));
            else
                memo(u'@' + marque +
                     Capitale(ModeleEtude(8667, "Aspect |1 avec |2 de |3",
                                          {MotHarmonie(qualite), LeLaPlanete(partenaire),
                                           sens == QLatin1String("XY") ? kSecond : kPremier})));
            // Remembered only once a paragraph is really written, so aspects that were filtered
            // out don't affect the next comparison.
            DernierSens = sens;
            DernierPoint = k;
        }
        // The keyed text card, such as one beginning with "_AFF ", with the partner before the key
        // point. CalculerAffinites builds the same spelling to check that a text exists, so this
        // format can't change alone.
        memo(u'_' + d + u' ' + CodesPointsEtude[size_t(partenaire)] + u' ' + CodesPointsEtude[size_t(k)] + u' ' +
             SigneHarmonie(qualite));
    }
}

// Prepares all the data, then writes the cards of the layout chosen by etude. Domains and names
// come first, then positions, strengths, the order of points and the affinities, since each stage
// reads what the earlier ones left. Most stages run under Etape, so one that fails leaves its data
// as they stand and the following ones still run.
void ZvCouple::ZvGenererCouple(int16_t etude, ZvFiche& fiche, double jour1, double latitude1, double longitude1,
                               const QString& sexe, double jour2, double latitude2, double longitude2)
{
    Etape([&] {
        TypeEtude = etude;
        // The order of the codes is the order of the sections and of the domain names on a line:
        // types 28, 29 and 10 open with PRO. The default studies all four domains.
        switch (etude) {
        case 24: case 25: case 8: Domaines = QStringLiteral("AFFSEXMEN"); break;
        case 26: case 27: case 9: Domaines = QStringLiteral("AFFMEN"); break;
        case 28: case 29: case 10: Domaines = QStringLiteral("PROMENAFF"); break;
        default: Domaines = QStringLiteral("PROMENAFFSEX"); break;
        }
        InitLogoLaa();
    });
    Etape([&] {
        fiche.SetEtude(etude);
        fiche.InitListe(1000);
    });
    Etape([&] {
        ZvCalcul1Theme(Positions1, jour1, latitude1, longitude1);
        ZvCalcul1Theme(Positions2, jour2, latitude2, longitude2);
        for (size_t theme : {size_t(0), size_t(1)}) {
            // The given planets replace the computed ones only after the whole chart has been
            // computed, because the cusps and the other points still come from that calculation.
            // They are in place before the strengths and the aspects are worked out, so both use
            // them.
            if (!PlanetesImposees[theme]) continue;
            ZvPos& pos = theme == 0 ? Positions1 : Positions2;
            for (int16_t p = 0; p <= 9; ++p) {
                double l = LongitudesImposees[theme][size_t(p)];
                pos.setLongi(p, l);
                pos.setVit(p, VitessesImposees[theme][size_t(p)]);
            }
            // The Part of Fortune follows the Sun and the Moon: Ascendant + Moon - Sun.
            double fortune = pos.getMais(0) + pos.getLongi(PointEtude::Lune) - pos.getLongi(PointEtude::Soleil);
            pos.setLongi(PointEtude::PartFortune, fortune);
        }
    });
    Etape([&] {
        Natal1.ZVDominantePos(Positions1, sexe);
        // Only the first person's sex is given, and the second is taken as the opposite. A text
        // starting with "f" or "F" gives "M"; anything else, even an empty text, gives "F".
        const QString sexe2 = sexe.left(1).toUpper() == QLatin1String("F") ? QStringLiteral("M") : QStringLiteral("F");
        Natal2.ZVDominantePos(Positions2, sexe2);
    });
    OrdrePoints.clear();
    // Each point takes two digits, as this text is cut again into pairs both here and in
    // CalculerAffinites. It must be filled before the affinities are computed: with an empty order
    // no pair would be examined. Points 14 and 13 lead every list.
    for (int n : {14, 13, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})
        OrdrePoints += QString::number(n).rightJustified(2, u'0');
    std::array<int16_t, 15> signes1{}, signes2{};
    for (int16_t p = 0; p < 15; ++p) {
        signes1[size_t(p)] = SigneCartes(Positions1.getLongi(p));
        signes2[size_t(p)] = SigneCartes(Positions2.getLongi(p));
    }
    // If one of the key lists can't be read, the exception comes before any letter of that last
    // step is changed, so the cards are still written from the letters of the first three steps.
    Etape([&] { CalculerAffinites(); });

    const auto memo = [&fiche](const QString& c) { fiche.Memo(c); };
    std::vector<int16_t> ordre;
    for (int i = 0; i + 2 <= OrdrePoints.size(); i += 2) ordre.push_back(int16_t(OrdrePoints.mid(i, 2).toInt()));
    const auto degre = [](const ZvPos& pos, const std::array<int16_t, 15>& signes, int16_t p) {
        return ZvNatal::DegreDansSigne(pos.getLongi(p), signes[size_t(p)]);
    };
    // One line per point in the study's order. Form 0 serves the illustrated layout, 1 the text
    // layout, and 2 the tables, where the closing ";" ends the sign's field as well.
    const auto lignesPlanetes = [&](const ZvPos& pos, const std::array<int16_t, 15>& signes, int forme) {
        for (int16_t p : ordre) {
            const QString nom = NomsPointsEtude[size_t(p)], signe = NomsSignesEtude[size_t(signes[size_t(p)])];
            if (forme == 0) memo(u'#' + nom + u';' + degre(pos, signes, p) + u';' + signe);
            else if (forme == 1)
                memo(u'?' + ModeleEtude(8649, "|1 :", {nom}) + u' ' + degre(pos, signes, p) + u' ' + signe);
            else memo(u'#' + nom + u';' + degre(pos, signes, p) + u';' + signe + u';');
        }
    };
    const auto tableAspects = [&](int16_t cote) {
        // Each point is a step of its own, so an error on one loses only its remaining lines and
        // the other points still get theirs.
        for (int16_t p : ordre) Etape([&] { EcrireAspectsPoint(fiche, p, cote); });
    };
    const auto entetecote = [&](int16_t cote) {
        memo(u'@' + ModeleEtude(8668, "du point de vue de vos planètes, |1, avec celles de |2",
                                {cote == 0 ? kPremier : kSecond, cote == 0 ? kSecond : kPremier}));
    };
    const bool illustree = MiseEnPageIllustree(etude), texte = MiseEnPageTexte(etude);
    // Goes through domains, then key points, then the three passes. It is shared by the three
    // layouts; EcrireDomainePoint picks the form of the cards from TypeEtude.
    const auto sectionsDomaines = [&] {
        for (int x = 0; x + 3 <= Domaines.size(); x += 3) {
            const QString d = Domaines.mid(x, 3);
            // Together with the clearing of DernierSens below, this makes the point-of-view line
            // appear again under each new heading of the illustrated layout, where every key point
            // starts a page.
            if (illustree) DernierPoint = -1;
            for (int16_t k : PointsClefs(d)) {
                if (illustree) DernierSens.clear();
                // Must be reset for each key point and not for each pass: reset too often, the
                // heading would be repeated, and not at all, only the first key point would have
                // one.
                EnteteEcrit = false;
                // Shared aspects go first so that their marks are set before the one-sided passes
                // read them.
                for (int16_t passe : {-1, 0, 1}) Etape([&] { EcrireDomainePoint(fiche, d, k, passe); });
            }
        }
    };
    if (illustree) {
        Etape([&] {
            memo(QStringLiteral("$Img-Sol-") + CodesSignesEtude[size_t(signes1[0])]);
            memo(QStringLiteral("$Img-Sol-") + CodesSignesEtude[size_t(signes2[0])]);
            memo(kSautCartes);
            memo(u'£' + LibelleEtude(8669, "Les planètes dans vos ciels de naissance"));
            memo(kParagrapheCartes);
            memo(QStringLiteral("_INTRO CAL"));
            memo(u'@' + ModeleEtude(8670, "Vos planètes, |1", {kPremier}));
            memo(kParagrapheCartes);
            memo(QStringLiteral("§\\tx3000\\tx4500"));
            memo(u'#' + LibelleEtude(8671, "Ciel natal :;Degré :;Signe :"));
            lignesPlanetes(Positions1, signes1, 0);
            memo(kParagrapheCartes);
            memo(u'@' + ModeleEtude(8670, "Vos planètes, |1", {kSecond}));
            memo(kParagrapheCartes);
            memo(u'#' + LibelleEtude(8671, "Ciel natal :;Degré :;Signe :"));
            lignesPlanetes(Positions2, signes2, 0);
            memo(kSautCartes);
        });
        for (int16_t cote : {0, 1}) {
            Etape([&] {
                memo(QStringLiteral("§\\tx2400\\tx4200\\tx6600"));
                memo(u'@' + LibelleEtude(8672, "Tous les aspects de votre relation"));
                memo(kParagrapheCartes);
                entetecote(cote);
                memo(kParagrapheCartes);
            });
            tableAspects(cote);
            // A break is needed only between the two sides. After the second, the first domain
            // heading brings its own page break in this layout.
            if (cote == 0) memo(kSautCartes);
        }
        sectionsDomaines();
        Etape([&] {
            memo(kParagrapheCartes);
            memo(kParagrapheCartes);
            memo(QStringLiteral("_FINAL"));
            memo(kSautCartes);
        });
    } else if (texte) {
        Etape([&] {
            memo(kParagrapheCartes);
            memo(u'£' + LibelleEtude(8669, "Les planètes dans vos ciels de naissance"));
            memo(kParagrapheCartes);
            memo(QStringLiteral("_INTRO CAL"));
            memo(kParagrapheCartes);
            memo(u'@' + ModeleEtude(8670, "Vos planètes, |1", {kPremier}));
            lignesPlanetes(Positions1, signes1, 1);
            memo(kParagrapheCartes);
            memo(u'@' + ModeleEtude(8670, "Vos planètes, |1", {kSecond}));
            lignesPlanetes(Positions2, signes2, 1);
            memo(kParagrapheCartes);
            memo(u'£' + LibelleEtude(8672, "Tous les aspects de votre relation"));
        });
        // The first side shows the first person's planets with the second's as partners, and the
        // second side the reverse. The text layout parts them with paragraphs, not page breaks.
        for (int16_t cote : {0, 1}) {
            Etape([&] {
                memo(kParagrapheCartes);
                memo(u'@' + LibelleEtude(8672, "Tous les aspects de votre relation"));
                entetecote(cote);
            });
            tableAspects(cote);
        }
        sectionsDomaines();
        Etape([&] {
            memo(kParagrapheCartes);
            memo(kParagrapheCartes);
            memo(QStringLiteral("_FINAL"));
        });
    } else {
        Etape([&] {
            memo(QStringLiteral("$Dessin ") + CodesSignesEtude[size_t(signes1[0])]);
            memo(QStringLiteral("$Dessin ") + CodesSignesEtude[size_t(signes2[0])]);
            memo(kSautCartes);
            // The Sun signs of both people come first, then both Ascendant signs, point 14 being
            // the Ascendant. The same sign may come up more than once and is then written again.
            for (int16_t s : {signes1[0], signes2[0], signes1[14], signes2[14]}) {
                memo(QStringLiteral("$Titre ") + CodesSignesEtude[size_t(s)]);
                memo(QStringLiteral("$Picto ") + CodesSignesEtude[size_t(s)]);
            }
            lignesPlanetes(Positions1, signes1, 2);
            memo(QStringLiteral("~;"));
            lignesPlanetes(Positions2, signes2, 2);
            memo(kSautCartes);
        });
        for (int16_t cote : {0, 1}) {
            tableAspects(cote);
            // As in the illustrated layout, the break goes between the two sides only, because
            // each key point's heading starts with a page break of its own.
            if (cote == 0) memo(kSautCartes);
        }
        sectionsDomaines();
        Etape([&] {
            memo(kSautCartes);
            memo(QStringLiteral("~AVERTISSEMENT"));
        });
    }
}

// The complete natal study (type 23, for printing, with its calculation pages and tables) and
// the illustrated portrait study (type 1): four sections each, written differently by the two
// types: the opening cards and position tables; the tables of aspects and of houses; the
// dominant, the angles and the ten planets; the aspects house by house.

#include "texts/EtudeNatal.h"

#include "core/MiseEnForme.h"
#include "core/Vb.h"
#include "options/GestionOptionsNoms.h"
#include "texts/EtudeFiches.h"

#include <cmath>

namespace {

// Pads to at least two digits; a longer number is kept whole.
QString DeuxChiffres(int n) { return QString::number(n).rightJustified(2, u'0'); }

// "118°24'": whole degrees without leading zero, minutes on two digits.
QString TexteEcart(double degres)
{
    const double entier = Vb::Int(degres);
    // Minutes are cut rather than rounded, so 7.51° reads 7°30' and the minutes cannot reach 60.
    const int minutes = int(Vb::Int((degres - entier) * 60.0));
    return QString::number(int(entier)) + QStringLiteral("°") + DeuxChiffres(minutes) + u'\'';
}

}  // namespace

// Writes the cards of either study in order, reading tables that must already be complete:
// Positions, the signs and houses of the points, the cusp signs, the aspect rows and both order
// strings. Nothing is computed back into the chart. The work is cut into Etape calls so that an
// error costs one step and not the rest of the study; code between those calls has no such cover.
void ZvNatal::SectionsType23et1(ZvFiche& fiche, bool complete)
{
    const QString paragraphe = QStringLiteral("§\\par");
    const QString saut = QStringLiteral("~SautPage");
    // Dereferenced without a test, so the chart must have been created before this call.
    const ZvPos& pos = *Positions;
    const auto memo = [&fiche](const QString& c) { fiche.Memo(c); };
    const auto nom = [](int16_t p) { return NomsPointsEtude[size_t(p)]; };
    const auto code = [](int16_t p) { return CodesPointsEtude[size_t(p)]; };
    // SignePoint and MaisonPoint have 15 entries, so these helpers accept points 0 to 14; the Fond
    // du Ciel and the Descendant, 15 and 16, are outside them.
    const auto signeNom = [this](int16_t p) { return NomsSignesEtude[size_t(SignePoint[size_t(p)])]; };
    const auto signeCode = [this](int16_t p) { return CodesSignesEtude[size_t(SignePoint[size_t(p)])]; };
    const auto signeDeux = [this](int16_t p) { return DeuxChiffres(SignePoint[size_t(p)]); };
    // The stored sign must match the longitude: one sign too high gives "00°00", one too low gives
    // 30 degrees or more.
    const auto degre = [&](int16_t p) { return DegreDansSigne(pos.getLongi(p), SignePoint[size_t(p)]); };
    const auto degreCuspide = [&](int16_t h) { return DegreDansSigne(pos.getMais(h), SigneCuspide[size_t(h)]); };
    // Takes a house index from 0 and adds one, so index 9 is printed as X.
    const auto romain = [](int h) { return GestionOptions::ChiffreRomain(int16_t(h + 1)); };
    const auto maisonDeux = [this](int16_t p) { return DeuxChiffres(MaisonPoint[size_t(p)] + 1); };
    const QString dessinSoleil = QStringLiteral("$Dessin ") + signeCode(0);
    std::vector<int16_t> ordre;
    // Splits the order string into two-digit numbers: "000110" gives points 0, 1 and 10. The
    // integer division drops an odd last digit.
    for (int i = 0; i < OrdrePoints.size() / 2; ++i) ordre.push_back(int16_t(OrdrePoints.mid(2 * i, 2).toInt()));
    const auto ligneAspect = [&](int16_t a, int16_t r) {
        // The point being described comes first, whichever side of the row it was stored on;
        // AutrePoint supplies the second.
        return NomPointMaison(a) + QStringLiteral(" - ") + NomPointMaison(AutrePoint(r, a)) + u';' +
               NomAspect(AspCode[size_t(r)]) + QStringLiteral(" - ") + MotHarmonie(AspClasse[size_t(r)]);
    };
    const auto clefPaire = [&](int16_t r) {
        const int16_t a = AspPoint1[size_t(r)], b = AspPoint2[size_t(r)];
        // Sorting the two points gives a pair one key regardless of the row's order. Points 4 and
        // 1 with class 1 give "LUN MAR ---" after the underscore and the prefix.
        return u'_' + PrefixeSexe + code(std::min(a, b)) + u' ' + code(std::max(a, b)) + u' ' +
               SigneHarmonie(AspClasse[size_t(r)]);
    };
    // The points of a house (Ascendant and Midheaven left out), in point order.
    const auto pointsMaison = [&](int16_t h) {
        QStringList noms;
        for (int16_t p : ordre)
            if (p != PointEtude::Ascendant && p != PointEtude::MilieuCiel && MaisonPoint[size_t(p)] == h)
                noms << nom(p);
        return noms;
    };

    // ---- 1. Opening cards and position tables.
    if (complete) {
        // The lambdas passed to Etape capture locals and loop variables by reference, so they must
        // be run before Etape returns and not kept for later.
        Etape([&] {
            memo(saut);
            // The key ends with two sign indices on two digits each, counted from 0: Sun in Taurus
            // (1) and Ascendant in Scorpio (7) give "_TITID1~0107".
            memo(QStringLiteral("_TITID1~") + signeDeux(0) + signeDeux(PointEtude::Ascendant));
            memo(QStringLiteral("$Picto ") + signeCode(0));
            memo(QStringLiteral("$Picto ") + signeCode(PointEtude::Ascendant));
            memo(paragraphe);
            memo(QStringLiteral("_TITID2~") + signeDeux(1) + signeDeux(PointEtude::MilieuCiel));
            memo(QStringLiteral("$Picto ") + signeCode(1));
            memo(QStringLiteral("$Picto ") + signeCode(PointEtude::MilieuCiel));
            memo(saut);
        });
        Etape([&] {
            memo(u'£' + LibelleEtude(8630, "Les calculs astrologiques pour votre date et lieu de naissance"));
            memo(QStringLiteral("_INTRO CALCULS"));
            memo(paragraphe);
            memo(u'@' + LibelleEtude(8631, "Vos Planètes"));
            memo(paragraphe);
            memo(QStringLiteral("§\\tx2000\\tx3050\\tx4600\\tx6500"));
            memo(u'#' + LibelleEtude(8632, "Planète :;Degré :;Signe :;Maison :"));
            // The first two entries of the point order are left out of this table, and an order of
            // two points or fewer gives no row at all.
            for (size_t i = 2; i < ordre.size(); ++i) {
                const int16_t p = ordre[i];
                // DegreDansSigne ends at the minute digits, so the minute mark is added here; the
                // rows of the type 1 study do without it.
                memo(u'#' + nom(p) + u';' + degre(p) + QStringLiteral("';") + signeNom(p) + u';' +
                     romain(MaisonPoint[size_t(p)]));
            }
            memo(paragraphe);
            memo(paragraphe);
            memo(u'@' + LibelleEtude(8633, "Vos Maisons"));
            memo(paragraphe);
            memo(u'#' + LibelleEtude(8634, "Maison :;Degré :;Signe :"));
            memo(QStringLiteral("§"));
            for (int16_t h = 0; h < 12; ++h) {
                const QString libelle = h == 0 ? nom(PointEtude::Ascendant) : h == 9 ? nom(PointEtude::MilieuCiel)
                                                                                      : romain(h);
                memo(u'#' + libelle + u';' + degreCuspide(h) + QStringLiteral("';") +
                     NomsSignesEtude[size_t(SigneCuspide[size_t(h)])]);
            }
            memo(saut);
        });
    } else {
        Etape([&] {
            memo(saut);
            memo(dessinSoleil);
            memo(QStringLiteral("$Titre ") + signeCode(0));
            memo(QStringLiteral("$Picto ") + signeCode(0));
            memo(QStringLiteral("$Titre ") + signeCode(PointEtude::Ascendant));
            memo(QStringLiteral("$Picto ") + signeCode(PointEtude::Ascendant));
            for (int16_t p : {PointEtude::Soleil, PointEtude::Lune, PointEtude::Ascendant, PointEtude::MilieuCiel})
                memo(QStringLiteral("$Dessin ") + code(p));
            // Same four points in the same order as the drawings above, so that the pictograms of
            // their signs correspond one to one.
            for (int16_t p : {PointEtude::Soleil, PointEtude::Lune, PointEtude::Ascendant, PointEtude::MilieuCiel})
                memo(QStringLiteral("$Picto ") + signeCode(p));
            memo(saut);
            memo(dessinSoleil);
        });
        Etape([&] {
            for (int16_t p : ordre) {
                QString ligne = u'#' + nom(p) + u';' + degre(p) + u';' + signeNom(p) + u';';
                // The angles get no house, but the separator before it is already written, so
                // their rows keep the same number of columns.
                if (p != PointEtude::Ascendant && p != PointEtude::MilieuCiel) ligne += romain(MaisonPoint[size_t(p)]);
                memo(ligne);
            }
            for (int16_t h = 0; h < 12; ++h)
                memo(u'#' + romain(h) + u';' + NomsSignesEtude[size_t(SigneCuspide[size_t(h)])] + u';' +
                     degreCuspide(h));
            memo(saut);
            memo(dessinSoleil);
        });
    }

    // ---- 2. Tables of aspects, harmonious then dissonant, and of houses.
    Etape([&] {
        int oppositionsHarmoniques = 0;
        // Harmonious pass first, then dissonant. A row still at class 0 matches neither and is
        // printed in neither table, so conjunctions and oppositions need their class settled
        // before this point.
        for (int16_t classe : {int16_t(2), int16_t(1)}) {
            if (complete) {
                memo(QStringLiteral("§\\tx1000\\tx2000\\tx3000\\tx4000\\tx5000"));
                memo(classe == 2 ? u'£' + LibelleEtude(8635, "Tableau des aspects harmoniques")
                                 : u'£' + LibelleEtude(8636, "Tableau des aspects dissonants"));
            }
            for (int16_t position = 0; position <= 4; ++position) {
                int16_t codeAspect = 0;
                // Any non-zero flag selects the dissonant list. The position sets the order of the
                // headings: conjunction, trine, sextile, semi-sextile, opposition for the
                // harmonious pass.
                AspectDuTableau(classe == 1 ? int16_t(-1) : int16_t(0), position, codeAspect);
                bool premier = true;
                for (int16_t r = 0; r < NbLignesAspects; ++r) {
                    // Code and class are both tested because conjunction and opposition occur in
                    // both lists; removed rows, marked by -1, are passed over.
                    if (AspCode[size_t(r)] != codeAspect || AspClasse[size_t(r)] != classe ||
                        AspPoint1[size_t(r)] == -1)
                        continue;
                    // The heading waits for the first matching row, so an aspect the chart does
                    // not have leaves no empty heading.
                    if (premier) {
                        if (complete) memo(paragraphe);
                        memo(u'@' + NomAspects(codeAspect));
                        if (complete) memo(paragraphe);
                        // Counted with the heading and not for each row, so it reaches 1 at most
                        // and serves as a flag that a harmonious opposition was listed.
                        if (codeAspect == 7 && classe == 2) ++oppositionsHarmoniques;
                        premier = false;
                    }
                    const QString a = nom(AspPoint1[size_t(r)]), b = nom(AspPoint2[size_t(r)]);
                    const QString ecart = TexteEcart(AspEcart[size_t(r)]);
                    memo(complete ? u'#' + a + QStringLiteral("  - ") + ecart + QStringLiteral(" -  ") + b
                                  : u'#' + a + u';' + ecart + u';' + b);
                }
            }
            // Placed after the harmonious table and before its page break. The reset keeps the
            // note from being repeated after the dissonant table.
            if (oppositionsHarmoniques > 0) {
                memo(QStringLiteral("_OPP HARMO"));
                oppositionsHarmoniques = 0;
            }
            memo(saut);
        }
        if (!complete) memo(dessinSoleil);
    });
    Etape([&] {
        if (complete) {
            memo(u'£' + LibelleEtude(8637, "Tableau des Maisons"));
            memo(QStringLiteral("_INTRO TABMAIS"));
            memo(paragraphe);
            memo(QStringLiteral("§\\tx650\\tx2200\\tx3500\\tx4500"));
            memo(QStringLiteral("# ;") +
                 LibelleEtude(8638, "Maison :;Commençant;Son Maître :;Planètes dans cette Maison :"));
            memo(paragraphe);
            for (int16_t h = 0; h < 12; ++h) {
                const QStringList points = pointsMaison(h);
                // A local copy, because QuelPlaneteEnDomicile takes the sign by reference and may
                // bring it into range; passing the table entry itself would expose SigneCuspide to
                // that change.
                int16_t signe = SigneCuspide[size_t(h)];
                const int16_t maitre = QuelPlaneteEnDomicile(-1, signe);
                // A negative ruler means none was found, and its column stays empty. The four
                // separators written here put the names of the points in the fifth column.
                QString tete = u'#' + romain(h) + u';' + DomaineMaison(h) + u';' +
                               NomsSignesEtude[size_t(SigneCuspide[size_t(h)])] + u';' +
                               (maitre >= 0 ? nom(maitre) : QString()) + u';';
                // A house without points still gets its row, with the last column blank.
                if (points.isEmpty()) {
                    memo(tete);
                    continue;
                }
                // Three names a card; the cut keeps the comma after the third name.
                QString texte = points.join(QStringLiteral(", "));
                qsizetype reste = points.size();
                while (reste > 0) {
                    // With seven names reste goes 7, 4, 1, giving cards of three, three and one.
                    // Exactly three names take the other branch and end without a comma.
                    if (reste > 3) {
                        qsizetype virgule = -1;
                        // Finds the third comma by restarting just after the previous one; this
                        // supposes that no point name itself contains a comma.
                        for (int k = 0; k < 3; ++k) virgule = texte.indexOf(u',', virgule + 1);
                        memo(tete + texte.left(virgule + 1));
                        texte = texte.mid(virgule + 1).trimmed();
                        reste -= 3;
                        // Continuation rows leave the first four columns empty, so their names
                        // line up under those of the first row.
                        tete = QStringLiteral("#;;;;");
                    } else {
                        memo(tete + texte);
                        reste = 0;
                    }
                }
            }
            memo(paragraphe);
            memo(QStringLiteral("_NOTA TABMAIS"));
            memo(saut);
        } else {
            // The shorter table of type 1 has no ruler column and puts all the points of a house
            // on one row, separated by two spaces.
            for (int16_t h = 0; h < 12; ++h)
                memo(u'#' + romain(h) + u';' + DomaineMaison(h) + u';' +
                     NomsSignesEtude[size_t(SigneCuspide[size_t(h)])] + u';' +
                     pointsMaison(h).join(QStringLiteral("  ")));
            memo(saut);
        }
    });

    // ---- 3. Dominant, Ascendant and Midheaven, the ten planets.
    const int16_t d = int16_t(OrdreDominance[0].digitValue());
    if (complete) {
        Etape([&] {
            memo(u'£' + LibelleEtude(8639, "Votre Dominante"));
            memo(QStringLiteral("_INTRO DOM"));
            memo(u'@' + nom(d));
            memo(QStringLiteral("$Dessin ") + code(d));
            memo(u'_' + PrefixeSexe + code(d) + QStringLiteral(" DOM"));
            memo(saut);
            memo(u'£' + LibelleEtude(8640, "Les Co-dominantes"));
            for (int i = 1; i <= 2; ++i) {
                const int16_t q = int16_t(OrdreDominance[i].digitValue());
                memo(u'@' + nom(q));
                memo(paragraphe);
                memo(u'_' + PrefixeSexe + code(q) + QStringLiteral(" DOM"));
                // Separates the two co-dominants; the page break after the loop closes the second.
                if (i == 1) memo(paragraphe);
            }
            memo(saut);
        });
        Etape([&] {
            memo(u'£' + LibelleEtude(8641, "Ascendant et Milieu du Ciel"));
            memo(QStringLiteral("$%Picto ") + signeCode(PointEtude::Ascendant));
            memo(QStringLiteral("$Picto ") + signeCode(PointEtude::MilieuCiel));
            memo(paragraphe);
            memo(QStringLiteral("_INTRO ASC"));
            memo(u'@' + ModeleEtude(8645, "|1 en |2", {nom(PointEtude::Ascendant), signeNom(PointEtude::Ascendant)}));
            memo(paragraphe);
            // The text is looked up by point and sign codes, such as "ASC LIO" after the prefix,
            // so the codes must stay as InitLogoLaa writes them even when the displayed names
            // change language.
            memo(u'_' + PrefixeSexe + code(PointEtude::Ascendant) + u' ' + signeCode(PointEtude::Ascendant));
            memo(paragraphe);
            memo(QStringLiteral("_INTRO MC."));
            memo(u'@' + ModeleEtude(8645, "|1 en |2", {nom(PointEtude::MilieuCiel), signeNom(PointEtude::MilieuCiel)}));
            memo(paragraphe);
            memo(u'_' + PrefixeSexe + code(PointEtude::MilieuCiel) + u' ' + signeCode(PointEtude::MilieuCiel));
            memo(paragraphe);
            memo(u'@' + LibelleEtude(8642, "Leurs aspects"));
            memo(paragraphe);
            memo(QStringLiteral("§\\tx4500"));
            // ChercherAspects does not pair the Ascendant with the Midheaven, so no row it made
            // can appear under both.
            for (int16_t a : {PointEtude::Ascendant, PointEtude::MilieuCiel})
                for (int16_t r : AspectsDe(a)) memo(u'#' + ligneAspect(a, r));
            memo(saut);
        });
        // One step for each planet, so an error in one leaves the pages of the others.
        for (int16_t p = 0; p <= 9; ++p)
            Etape([&] {
                memo(QStringLiteral("_INTRO ") + code(p));
                memo(paragraphe);
                memo(u'@' + ModeleEtude(8645, "|1 en |2", {nom(p), signeNom(p)}));
                memo(QStringLiteral("$Dessin ") + code(p));
                memo(u'_' + PrefixeSexe + code(p) + u' ' + signeCode(p));
                memo(paragraphe);
                memo(u'@' + nom(p) + EnMaison(p));
                memo(paragraphe);
                memo(u'?' + DomaineMaison(MaisonPoint[size_t(p)]));
                // Houses are written from 1 on two digits: the Sun with MaisonPoint 4 gives "SOL
                // M05" after the prefix.
                memo(u'_' + PrefixeSexe + code(p) + QStringLiteral(" M") + maisonDeux(p));
                memo(paragraphe);
                memo(u'@' + LibelleEtude(8643, "Les Aspects de cet Astre"));
                memo(paragraphe);
                memo(QStringLiteral("§\\tx4500"));
                // AspectsDe matches either side of a row, so an aspect between two planets is
                // listed on the page of both.
                for (int16_t r : AspectsDe(p)) memo(u'#' + ligneAspect(p, r));
                memo(saut);
            });
    } else {
        Etape([&] {
            // The drawing is that of the sign holding the dominant planet, not of the Sun's sign
            // as in the earlier pages.
            int16_t signe = SignePoint[size_t(d)];
            memo(QStringLiteral("$Dessin ") + CodesSignesEtude[size_t(signe)]);
            memo(u'@' + nom(d));
            memo(QStringLiteral("$Dessin ") + code(d));
            memo(u'_' + PrefixeSexe + code(d) + QStringLiteral(" DOM"));
            memo(saut);
        });
        Etape([&] {
            memo(QStringLiteral("$Picto ASCMC."));
            memo(QStringLiteral("$Picto ") + signeCode(PointEtude::Ascendant));
            memo(QStringLiteral("$Picto ") + signeCode(PointEtude::MilieuCiel));
            memo(u'@' + ModeleEtude(8645, "|1 en |2", {nom(PointEtude::Ascendant), signeNom(PointEtude::Ascendant)}));
            memo(u'@' +
                 ModeleEtude(8644, "|1 en |2 :", {nom(PointEtude::MilieuCiel), signeNom(PointEtude::MilieuCiel)}));
            memo(u'_' + PrefixeSexe + code(PointEtude::Ascendant) + u' ' + signeCode(PointEtude::Ascendant));
            memo(u'_' + PrefixeSexe + code(PointEtude::MilieuCiel) + u' ' + signeCode(PointEtude::MilieuCiel));
            for (int16_t a : {PointEtude::Ascendant, PointEtude::MilieuCiel})
                for (int16_t r : AspectsDe(a)) memo(u'@' + ligneAspect(a, r));
            memo(saut);
        });
        for (int16_t p = 0; p <= 9; ++p)
            Etape([&] {
                memo(QStringLiteral("$Dessin ") + code(p));
                memo(QStringLiteral("$Picto ") + signeCode(p));
                memo(u'@' + NomMaison(int16_t(MaisonPoint[size_t(p)] + 1)));
                memo(u'@' + DomaineMaison(MaisonPoint[size_t(p)]));
                memo(u'@' + ModeleEtude(8645, "|1 en |2", {nom(p), signeNom(p)}));
                memo(u'@' + nom(p) + EnMaison(p));
                memo(u'_' + PrefixeSexe + code(p) + u' ' + signeCode(p));
                memo(u'_' + PrefixeSexe + code(p) + QStringLiteral(" M") + maisonDeux(p));
                for (int16_t r : AspectsDe(p)) memo(u'@' + ligneAspect(p, r));
                memo(saut);
            });
        Etape([&] { memo(dessinSoleil); });
    }

    // ---- 4. The aspects house by house.
    if (complete) {
        Etape([&] { memo(QStringLiteral("_INTRO ASPECTS")); });
        // No house has index -1, so the first one with something to print gets its introduction.
        int16_t derniere = -1;
        int lignes = 0, capacite = 6;
        const auto compter = [&] {
            // Called before a block is written, so the page break falls in front of the block that
            // no longer fits. The first page takes six blocks; the seventh call breaks, restarts
            // at 1 and allows eight from then on.
            if (++lignes > capacite) {
                memo(saut);
                lignes = 1;
                capacite = 8;
            }
        };
        for (int16_t h = 0; h < 12; ++h)
            for (int16_t p : ordre) {
                if (MaisonPoint[size_t(p)] != h) continue;
                // A row linking two points of the order is met twice, once under the house of
                // each, with the same text key both times.
                for (int16_t r : AspectsDe(p))
                    Etape([&] {
                        // Tested inside the aspect loop, so a house whose points have no aspects
                        // gets no introduction. The introduction counts as a block of its own on
                        // the page.
                        if (h != derniere) {
                            memo(paragraphe);
                            compter();
                            memo(QStringLiteral("_INTRO M") + DeuxChiffres(h + 1));
                            memo(paragraphe);
                        }
                        // Set after the introduction is written: if writing it throws, the next
                        // aspect of the same house tries it again.
                        derniere = h;
                        const int16_t b = AutrePoint(r, p);
                        compter();
                        memo(u'@' + nom(p) + QStringLiteral(" - ") + nom(b) +
                             MiseEnForme::EntreParentheses(NomAspect(AspCode[size_t(r)]) + u' ' +
                                                           MotHarmonie(AspClasse[size_t(r)])));
                        memo(clefPaire(r));
                        memo(paragraphe);
                    });
            }
        Etape([&] { memo(saut); });
    } else {
        int16_t derniere = -1;
        for (int16_t h = 0; h < 12; ++h)
            for (int16_t p : ordre) {
                if (MaisonPoint[size_t(p)] != h) continue;
                // Here a step covers a point with all its aspects, so an error drops the remaining
                // aspects of that point. The house heading comes before the aspect loop and is
                // therefore written even when the point has none, while a house without points
                // gets no heading.
                Etape([&] {
                    if (h != derniere)
                        memo(u'@' + ModeleEtude(8649, "|1 :", {NomMaison(int16_t(h + 1))}) + u' ' + DomaineMaison(h));
                    derniere = h;
                    for (int16_t r : AspectsDe(p)) {
                        memo(u'@' + NomPointMaison(p) + QStringLiteral(" - ") + NomPointMaison(AutrePoint(r, p)));
                        memo(u'@' + NomAspect(AspCode[size_t(r)]) + QStringLiteral(" - ") +
                             MotHarmonie(AspClasse[size_t(r)]));
                        memo(clefPaire(r));
                    }
                });
            }
        Etape([&] { memo(saut); });
    }
}

/*
 * Turns the choices made in the condition editor into a script condition and a readable label. A
 * model string, picked by OptInt2[278], drives the work: each of its letters names the list to
 * read and adds one piece to both texts, in the order of the model. GenererCondition returns the
 * result in a structure, and AppliquerCondition puts it in the shared condition variables and
 * stores the list positions in the options. Both read the model from OptInt2[278], so that option
 * must not change between the two.
 */
#include "statistics/GenerateurConditions.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "core/VbFormat.h"
#include "options/Options.h"
#include "statistics/EtatStatistiques.h"
#include "statistics/ModelesConditions.h"
#include "texts/Abreviations.h"
#include "texts/CodesScript.h"

namespace GENSTT {

namespace {

// Pads with a zero to at least two digits: 5 gives "05", while 123 stays "123".
QString DeuxChiffres(int32_t n) { return Vb::Format(static_cast<double>(n), QStringLiteral("00")); }

// What one model letter adds. A new one is made for each letter, so a list with nothing selected
// adds an empty code instead of repeating the previous one.
struct Pieces {
    QString code;
    QString libelle;
};

}  // namespace

ConditionGeneree GenererCondition(const ChoixConditionEditeur& c)
{
    PreparerCodesScript();
    ConditionGeneree r;
    QString modele;
    const QString lettre = GetModeleCondition(OptInt2[278], modele);
    // The weights grid of the personal strengths asks for one point.
    if (OptInt2[278] == 999) modele = QStringLiteral("Q");
    r.condition = u'@' + lettre;
    std::array<QString, 11> parPosition;
    size_t boite = 0;   // the level box the next "+" looks at
    const QString en = Ressources::Texte(1439);
    for (qsizetype i = 0; i < modele.size(); ++i) {
        const QChar car = modele[i];
        Pieces p;
        // The index tells whether something is selected, the tag says which point it is. With
        // `compte` the tag itself is written as a two-digit number; otherwise it becomes a point
        // code, tag -2 being handled here as "PLX".
        const auto point = [&](const ChoixConditionEditeur::Liste& l, bool compte) {
            if (l.index < 0) return;
            p.code = compte ? DeuxChiffres(l.tag) : (l.tag == -2 ? QStringLiteral("PLX") : SC3::CodeDePoint(l.tag));
            p.libelle = l.legende;
        };
        switch (car.unicode()) {
        case u'+': {
            QString marque = QStringLiteral("\u00B0");
            // Negative level boxes are skipped and each "+" uses up one of the others. With levels
            // -1, 1, 0 the first "+" gives "^" and the second the degree sign. Once the boxes run
            // out, or when the slot is not 0, the mark is the degree sign.
            if (SlotCourant == 0) {
                while (boite < c.niveaux.size() && c.niveaux[boite] < 0) ++boite;
                if (boite < c.niveaux.size()) {
                    if (c.niveaux[boite] == 1) marque = QStringLiteral("^");
                    ++boite;
                }
            }
            p.code = marque;
            p.libelle = u'(' + Ressources::Texte(marque == QLatin1String("^") ? 2204 : 2203).trimmed() + u')';
            break;
        }
        case u'P': case u'Q':
            point(c.points1, false);
            if (c.points1.index >= 0) r.planete1 = c.points1.tag;
            break;
        case u'1':
            point(c.points1, true);
            if (c.points1.index >= 0) r.planete1 = c.points1.tag;
            break;
        case u'p':
            point(c.points2, false);
            if (c.points2.index >= 0) r.planete2 = c.points2.tag;
            break;
        case u'q': point(c.points3, false); break;
        case u'X':
            if (c.signesX.index >= 0) {
                p.code = SC3::CodeSigne(c.signesX.index);
                p.libelle = Ressources::Texte(1775) + u' ' + c.signesX.legende;
            }
            break;
        case u'S':
            if (c.signesS.index >= 0) {
                p.code = SC3::CodeSigne(c.signesS.index);
                p.libelle = en + u' ' + c.signesS.legende;
            }
            break;
        case u'm': case u'G':
            if (c.maisons1.index >= 0) {
                p.code = SC3::CodeMaisonScript(c.maisons1.index);
                // Both letters read the same house list; "m" differs from "G" by its lower-case
                // code.
                if (car == u'm') p.code = p.code.toLower();
                p.libelle = c.cadreMaisons + u' ' + c.maisons1.legende;
            }
            break;
        case u'M':
            if (c.maisons2.index >= 0) {
                p.code = SC3::CodeMaisonScript(c.maisons2.index);
                p.libelle = en + u' ' + c.maisons2.legende;
            }
            break;
        case u'I':
            // List positions 0 to 11 become techniques 1 to 12. Number 13 is used by the letter
            // "R", which has no list.
            if (c.index.index >= 0 && c.index.index <= 11) {
                p.code = SC3::CodeTechnique(static_cast<int16_t>(c.index.index + 1));
                p.libelle = en + u' ' + c.index.legende;
            }
            break;
        case u'F':
            if (c.index.index >= 0) {
                p.code = CodeSeuilForces(c.index.index, c.seuil);
                const int16_t v = Vb::CInt(Vb::Val(c.seuil));
                if (c.index.index == 0) p.libelle = QStringLiteral(" >= ") + QString::number(v) + u'%';
                else if (c.index.index == 4)
                    p.libelle = QStringLiteral(" >= ") + QString::number(v) + Ressources::Texte(1682);
                else p.libelle = c.index.legende;
            }
            break;
        case u'A':
            if (c.aspects.index >= 0) {
                p.code = SC3::CodeAspect(c.aspects.tag);
                p.libelle = c.aspects.legende;
            }
            break;
        case u'a':
            p.code = SC3::CodeAspect(41);
            p.libelle = Ressources::Texte(4505);
            break;
        case u'R':
            p.code = SC3::CodeTechnique(13);
            p.libelle = Ressources::Texte(3059);
            break;
        default: break;
        }
        // These four codes are closed by a degree sign, but an empty one is left empty. This comes
        // before the code is stored by position, so the rearrangement below gets the sign too.
        if ((car == u'S' || car == u'I' || car == u'F' || car == u'R') && !p.code.isEmpty()) p.code += u'\u00B0';
        // Positions count from 1, as in the model: the code of its first letter is in
        // parPosition[1], and entry 0 stays empty.
        if (i + 1 <= 10) parPosition[size_t(i + 1)] = p.code;
        r.condition += p.code;
        r.libelle += u' ' + p.libelle;
    }
    if (OptInt2[278] == 2) r.condition += TableAbreviations[20] + u'\u00B0';
    // This model is not written in its own order. The first two characters are kept, then come the
    // sign code, the code of point 206, the level mark, the two-digit number and a fixed tail.
    // With tag 5 and no raised level, the part after point 206 reads "°050000101000".
    if (modele == QLatin1String("1+S"))
        r.condition = r.condition.left(2) + parPosition[3] + SC3::CodeDePoint(206) + parPosition[2] + parPosition[1]
                      + QStringLiteral("0000101000");
    if (CommandeCourante == 356) {
        const int16_t v = Vb::CInt(Vb::Val(c.valeur));
        if (modele != QLatin1String("1+S")) r.condition += QStringLiteral("+@X01=X01?") + DeuxChiffres(v);
        // The sign is written apart from the absolute value, so -5 reads "-5 points" and 5 reads "
        // 5 points". Widening to int first keeps the absolute value of -32768 in range.
        r.libelle += (v < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(std::abs(int(v)))
                     + QStringLiteral(" points");
    }
    return r;
}

void AppliquerCondition(const ChoixConditionEditeur& c, bool annule)
{
    DialogueAnnule = annule;
    // Cleared before the cancel test, so a cancelled dialog leaves no condition from an earlier
    // call behind; -1 stands for no planet.
    ConditionStat.clear();
    LibelleConditionStat.clear();
    PlaneteStat1 = PlaneteStat2 = -1;
    if (annule) return;
    const ConditionGeneree g = GenererCondition(c);
    ConditionStat = g.condition;
    LibelleConditionStat = g.libelle;
    PlaneteStat1 = g.planete1;
    PlaneteStat2 = g.planete2;
    QString modele;
    GetModeleCondition(OptInt2[278], modele);
    if (OptInt2[278] == 999) modele = QStringLiteral("Q");
    // Keeps the position in the list, not the tag. With nothing selected the option keeps its
    // earlier value.
    const auto garder = [](int n, const ChoixConditionEditeur::Liste& l) {
        if (l.index >= 0) OptInt2[size_t(n)] = l.index;
    };
    // The letter tests are case-sensitive: "P" and "p" belong to different point lists, "M" and
    // "m" to different house lists.
    if (modele.contains(u'P')) garder(276, c.points1);
    if (modele.contains(u'p')) garder(275, c.points2);
    if (modele.contains(u'q')) garder(261, c.points3);
    if (modele.contains(u'X')) garder(272, c.signesX);
    if (modele.contains(u'S')) garder(271, c.signesS);
    if (modele.contains(u'M')) garder(273, c.maisons2);
    if (modele.contains(u'm') || modele.contains(u'G')) garder(274, c.maisons1);
    // "I" and "F" share one list control but have an option each, so a position chosen for one
    // does not replace the other's.
    if (modele.contains(u'I')) garder(270, c.index);
    if (modele.contains(u'F')) garder(269, c.index);
    if (modele.contains(u'A')) garder(277, c.aspects);
}

}  // namespace GENSTT

/*
 * Composes the counting script of a distribution kind and writes it to disk.
 * ComposerScriptRepartition builds the lines in a fixed order, header, counting macros, then
 * counting lines, and reports the table's columns and the number of counts;
 * EcrireScriptRepartition encodes the lines and, only once the file is written, adjusts the table
 * width and the count array. The composer replaces the point selection OptStr 10 for the graph
 * kinds while it works and puts it back before it returns. EntreesRepartition supplies the
 * dialog's list of kinds.
 */
#include "statistics/ScriptRepartition.h"

#include "core/CartesSlots.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/LangueTextes.h"
#include "core/Restaurer.h"
#include "core/Ressources.h"
#include "texts/Abreviations.h"
#include "core/FC.h"
#include "core/FichierUtilisateur.h"
#include "core/LigneCommande.h"
#include "core/VbFormat.h"
#include "options/Options.h"
#include "statistics/EtatStatistiques.h"
#include "statistics/ModelesConditions.h"
#include "statistics/TablesStatistiques.h"
#include "techniques/ReglesTraditionnelles.h"
#include "texts/CodesScript.h"
#include "texts/EtatScript.h"

namespace GENSTT {

namespace {

const QChar kCondition(0x00AB);   // «

// Two digits are a minimum: a number such as 120 keeps its three.
QString Deux(int32_t n) { return Vb::Format(static_cast<double>(n), QStringLiteral("00")); }

// The kinds that leave the four angles out of their rows.
bool SansAngles(int16_t k) { return k == 1 || k == 2 || k == 3 || k == 4 || k == 6 || k == 21; }
// Kinds that count between two points: their table has a column per partner point instead of a
// fixed number of classes.
bool GenrePaires(int16_t k) { return k == 12 || k == 13 || k == 14 || k == 19; }
bool GenreParPoint(int16_t k) { return k == 0 || k == 7 || k == 16 || k == 20 || SansAngles(k); }

// Point p accepted by the point selection of the natal chart at a level.
bool Accepte(int16_t slot, int16_t p, int16_t niveau) { return FC::PointSelectionne(false, slot, p, niveau); }

}  // namespace

QString GetMacro(int16_t fonction, int16_t choix)
{
    return kCondition + QStringLiteral("@Y=") + Deux(fonction) + QChar(0x00CD) + Deux(choix) + u':';
}

bool EstTypeStat5a9(int16_t genre) { return genre >= 5 && genre <= 9; }

bool GenreDemandeHeure(int16_t genre)
{
    return genre == 1 || genre == 2 || genre == 3 || genre == 4 || genre == 6 || genre == 9 || genre == 22;
}

ScriptRepartition ComposerScriptRepartition(int16_t k)
{
    PreparerCodesScript();
    ScriptRepartition r;
    QStringList& l = r.lignes;
    // Any slot but 0 is written with ^, the mark that in ConditionStat also switches the header to
    // U.
    const int16_t drapeauSlot = SlotCourant == 0 ? 0 : 1;
    const QString s = drapeauSlot == 0 ? QStringLiteral("\u00B0") : QStringLiteral("^");
    if (k == 15) {
        l << QStringLiteral("# CA2") << QStringLiteral("J") << QString()
          << QStringLiteral("# DISTANCES BETWEEN PLANETS") << QStringLiteral(", 2, 0");
        // Columns and counts stay 0 here, and EcrireScriptRepartition then leaves the table width
        // and the count array alone.
        return r;
    }
    l << QStringLiteral("# CAL") << (ConditionStat.contains(u'^') ? QStringLiteral("U") : QStringLiteral("N"));
    if (k != 20 && k != 21 && k != 22) {
        // Under verification modes 2 and 4 the script carries no clearing line, so the counts are
        // not reset by it.
        if (ModeVerificationStat != 2 && ModeVerificationStat != 4) l << QStringLiteral("# $00");
        l << GetMacro(3, 1) << GetMacro(4, 1);
    }
    int16_t classes = 0;
    QString typeAspect;
    switch (k) {
    case 0: case 16: l << GetMacro(2, 12) << GetMacro(1, 1); classes = 12; break;
    case 1: l << GetMacro(2, 12) << GetMacro(1, 3); classes = 12; break;
    case 2: case 6: l << GetMacro(2, 36) << GetMacro(1, 4); classes = 36; break;
    case 3: l << GetMacro(2, 12) << GetMacro(1, 8); classes = 12; break;
    case 4: l << GetMacro(2, 12) << GetMacro(1, 9); classes = 12; break;
    // 30 only sets the table's width here; these kinds keep 360 counts, set further down.
    case 5: case 8: l << GetMacro(2, 99) << GetMacro(1, 1); classes = 30; break;
    case 7: l << GetMacro(2, 36) << GetMacro(1, 1); classes = 36; break;
    case 9: l << GetMacro(2, 99) << GetMacro(1, 3); classes = 30; break;
    case 12: typeAspect = QStringLiteral("A00"); break;
    case 13: typeAspect = QStringLiteral("A++"); break;
    case 14: typeAspect = QStringLiteral("A--"); break;
    case 19: typeAspect = QStringLiteral("ANG"); break;
    case 17: l << QStringLiteral("\u00A7EnTerme"); classes = 7; break;
    case 18: l << QStringLiteral("\u00A7EnDecan"); classes = 19; break;
    case 20: l << QStringLiteral("\u00A7EnSignePlaMiPt"); classes = 12; break;
    case 21: l << QStringLiteral("\u00A7EnMaisPlaMiPt"); classes = 12; break;
    case 22: l << QStringLiteral("\u00A7ForcesFichier"); classes = 19; break;
    default: break;
    }
    if (GenrePaires(k)) {
        classes = 0;
        for (int16_t m = 0; m <= 20; ++m)
            if (Accepte(0, m, 2)) ++classes;
    }
    if (k == 16) l << GetMacro(10, 0);
    r.colonnes = static_cast<int16_t>(classes + 4);
    if (k == 17 || k == 18 || k == 22) {
        r.compteurs = 47 * classes;
        return r;
    }

    // The point selection the lines are written from: for the graph kinds and the one-planet
    // kinds 6 and 7, only the chosen planet(s).
    QString& selection = OptStr[10];
    // Kept for the line that puts it back after the loops; a return added in between would leave
    // the user's selection overwritten.
    const QString gardee = selection;
    if ((k >= 5 && k <= 9)) {
        selection = QString(47, u'0');
        // The bounds keep an unset point (-1) or one past 46 from writing outside the 47
        // characters.
        if (PlaneteStat1 >= 0 && PlaneteStat1 < 47) selection[PlaneteStat1] = u'2';
        if (k == 8 && PlaneteStat2 >= 0 && PlaneteStat2 < 47) selection[PlaneteStat2] = u'2';
    }
    // Under these start codes a condition longer than 3 characters takes the place of the point
    // codes in the counting lines, without its first character.
    const bool remplacer =
        ConditionStat.size() > 3 && (CodeDemarrage == 92 || CodeDemarrage == 179 || CodeDemarrage == 191);
    const QString remplacement = remplacer ? ConditionStat.mid(1) : QString();
    const auto code = [&s](int16_t p) { return SC3::CodeDePoint(p) + s; };

    if (k == 5 || k == 9 || k == 8) {
        r.compteurs = 360;
        if (k == 8) {
            const QString pp = remplacer ? remplacement : code(PlaneteStat1) + code(PlaneteStat2);
            l << kCondition + QStringLiteral("@aAAA") + pp + u':';
        } else {
            const QString p = remplacer ? remplacement : code(PlaneteStat1);
            l << GetMacro(5, 0) << kCondition + QStringLiteral("@x") + p + QStringLiteral("001\u00B0:");
        }
    } else if (GenreParPoint(k) || GenrePaires(k)) {
        // Rows are measured in blocks of 12 counts, 47 rows of one block giving 564. With 36
        // classes f is 3, so there are 1692 counts and point 2 starts at block 6, which is count
        // 72; 13 partner points need 2 blocks. No accepted point still gives 1, since -1 / 12 is
        // 0.
        const int32_t f = (classes - 1) / 12 + 1;
        r.compteurs = f * 564;
        const int16_t niveau = GenrePaires(k) ? 2 : 1;
        for (int16_t g = 0; g <= 46; ++g) {
            if (!Accepte(drapeauSlot, g, niveau)) continue;
            if (SansAngles(k) && I8::EstAngle(g)) continue;
            // A point the script language has no code for cannot be named in a counting line.
            if (SC3::CodeDePoint(g).trimmed().isEmpty()) continue;
            l << kCondition + QStringLiteral("@Y=05\u00CD") + Deux(f * g) + u':';
            if (!GenrePaires(k)) {
                const QString p = remplacer ? remplacement : code(g);
                l << kCondition + QStringLiteral("@x") + p + QStringLiteral("001\u00B0:");
                continue;
            }
            int32_t u = 0;
            for (int16_t m = 0; m <= 20; ++m) {
                if (!Accepte(0, m, niveau) || SC3::CodeDePoint(m).trimmed().isEmpty()) continue;
                // Within one chart a pair is written only from its lower point, so it counts once;
                // between two charts the two orders are different pairs and both are written.
                if ((drapeauSlot == 0 && m > g) || drapeauSlot == 1) {
                    const QString pp =
                        remplacer ? remplacement : code(g) + SC3::CodeDePoint(m) + QStringLiteral("\u00B0");
                    l << kCondition + QStringLiteral("@a") + typeAspect + pp + QStringLiteral("+@$") + Deux(u)
                                + QStringLiteral("=$") + Deux(u) + QStringLiteral("?01:");
                }
                // Advanced for pairs that were not written too, so a partner keeps its column in
                // all rows: with points 0, 1 and 3, point 3 is column 2 in the rows of 0 and 1.
                ++u;
            }
        }
    }
    selection = gardee;
    return r;
}

bool GenreConstruit(int16_t k)
{
    return (k >= 0 && k <= 9) || (k >= 12 && k <= 22);
}

std::vector<EntreeRepartition> EntreesRepartition(int16_t commande, int32_t code)
{
    const bool c348 = commande == 348;
    const bool c36 = commande == 36;
    struct Ligne {
        int16_t genre;
        bool indente;
        bool offert;
    };
    // The table's order is the dialog's order. One row changes kind with the start code: 16 under
    // 179, else 20.
    const Ligne lignes[] = {
        {0, false, true},
        {7, true, !c348},
        {5, true, !c348},
        {2, false, true},
        {6, true, !c348},
        {9, true, !c348},
        {1, false, true},
        {3, false, code != 0},
        {4, false, !c348},
        {12, false, !c348},
        {13, false, !c348},
        {14, false, !c348},
        {8, true, !c348},
        {15, false, code == 179 && c36},
        {static_cast<int16_t>(code == 179 ? 16 : 20), false, (code == 179 || code == 275) && c36},
        {21, false, code == 275 && c36},
        {19, false, (code == 179 || code == 191) && c36},
        {17, false, code == 282},
        {18, false, code == 282},
        {22, false, code == 92},
    };
    std::vector<EntreeRepartition> r;
    // Asked as a dialog's caption: kind 8 without the names of its two points.
    const Restaurer<int16_t> mode(ModeAffichage);
    ModeAffichage = -2;
    for (const Ligne& l : lignes)
        if (l.offert && GenreConstruit(l.genre)) r.push_back({l.genre, TitreStatistique(l.genre), l.indente});
    return r;
}

bool EcrireScriptRepartition()
{
    const ScriptRepartition r = ComposerScriptRepartition(OptInt2[279]);
    // The dialog's script is always Select.Stt: the user's questionnaire Pordane.Stt is never written.
    FichierSelectionStat = QStringLiteral("Select.Stt");
    QByteArray octets;
    // The markers «, Í and § are single bytes in this code page; UTF-8 would write two for each.
    for (const QString& ligne : r.lignes) octets += Cp1252::Encoder(ligne) + "\r\n";
    if (!FichierUtilisateur::EcrireOuSignaler(DossierLocal + FichierSelectionStat, octets)) return false;
    if (OptInt2[279] != 15) NbColonnesTableau = r.colonnes;
    // Zeroes the counts and adds one element beyond them; a script with no counts leaves the array
    // as it is.
    if (r.compteurs > 0) SC2::VariablesScript.assign(size_t(r.compteurs) + 1, 0.0f);
    return true;
}

}  // namespace GENSTT

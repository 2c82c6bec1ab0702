/*
 * Scores the points of the current chart with weights the user keeps in a text file, and reads and
 * writes that file. AnalyserForcesU and TexteForcesU are the two directions of one format of six
 * sections, each with a heading, a caption, an active flag and its rows. ForcesProgrammables loads
 * the weights and runs the active sections in file order, adding to the caller's scores and, in
 * grid mode, writing the table row by row. The aspects section works indirectly: it lends the
 * weights and scores through two file-level pointers, and PoidsAspect adds to the scores while the
 * aspect finder runs.
 */
#include "techniques/ForcesUtilisateur.h"

#include "astro/Aspects.h"
#include "astro/CodesAspects.h"
#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "core/SortieTableau.h"
#include "techniques/CadreRapport.h"
#include "core/Vb.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "techniques/Forces.h"
#include "techniques/ReglesTraditionnelles.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <cmath>

namespace FORCES {

namespace {

constexpr double kRadDeg = 180.0 / FC::Pi;

// The fields of a body line: TAB-separated, or ","-separated in the files of the earlier layout;
// each trimmed; a trailing separator adds no field.
QStringList Champs(const QString& ligne)
{
    // One TAB anywhere in the line makes its commas plain text. A caption written as "Signs,
    // houses" plus a TAB therefore comes back as one field, while without the TAB it would be cut
    // at the comma.
    const QChar separateur = ligne.contains(QLatin1Char('\t')) ? QLatin1Char('\t') : QLatin1Char(',');
    QStringList champs = ligne.split(separateur);
    if (!champs.isEmpty() && champs.back().trimmed().isEmpty() && ligne.endsWith(separateur)) champs.pop_back();
    for (QString& c : champs) c = c.trimmed();
    return champs;
}

int16_t Entier(const QString& texte)
{
    // The clamp comes before the cast because converting a double outside the int16_t range is
    // undefined; a field of 40000 becomes 32767.
    const double v = Vb::ArrondiBanquier(Vb::Val(texte));
    return int16_t(std::clamp(v, -32768.0, 32767.0));
}

// A field as written: no TAB nor line break inside it.
QString Propre(QString texte)
{
    // The reader finds values by counting fields and lines, so a TAB kept in a text would shift
    // the fields after it, and a line break would shift the rows after it.
    texte.replace(QLatin1Char('\t'), QLatin1Char(' '));
    texte.replace(QLatin1Char('\r'), QLatin1Char(' '));
    texte.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return texte;
}

// The 18 two-digit codes of the rulers section: the Ascendant, the MC, the Sun to Pluto, then
// Chiron, Ceres and the four asteroid points.
int16_t CodePointRegle(int position)
{
    static constexpr int16_t kCodes[18] = {20, 19, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 26, 27, 28, 29};
    return position >= 0 && position < 18 ? kCodes[position] : int16_t(0);
}

// The weights being applied by the aspect finder (output mode 17).
const PoidsForcesU* g_poidsAspects = nullptr;
// Both pointers are set only around the finder call in ForcesProgrammables and are null otherwise,
// which turns PoidsAspect into a no-op. They point at that function's local weights and its
// caller's scores, so they must not outlive the call.
std::array<float, 48>* g_scoresAspects = nullptr;

}  // namespace

QString CheminForcesU()
{
    return DossierDocuments + QStringLiteral("Velmor_Options/ForcesU.dat");
}

// Scans for a line exactly equal to one of the six headings, then consumes a fixed number of lines
// for that section. Lines outside a section are skipped, sections may come in another order or be
// absent, and a repeated one overwrites the values it supplies again.
PoidsForcesU AnalyserForcesU(const QByteArray& octets)
{
    PoidsForcesU p;
    const QString texte = QString::fromLatin1(octets);
    QStringList lignes = texte.split(QLatin1Char('\n'));
    for (QString& l : lignes)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    qsizetype i = 0;
    // Past the end of the text this yields empty lines, so a truncated file still parses to the
    // end: missing sign and house weights keep their defaults, and missing criteria become empty
    // strings.
    const auto suivante = [&]() -> QString { return i < lignes.size() ? lignes[i++] : QString(); };
    while (i < lignes.size()) {
        const QString ligne = lignes[i++];
        int section = -1;
        for (int s = 0; s < 6; ++s)
            if (ligne == QLatin1String(kEntetesForcesU[size_t(s)])) section = s;
        if (section < 0) continue;
        p.titres[size_t(section)] = Champs(suivante()).value(0);
        p.actifs[size_t(section)] = Entier(Champs(suivante()).value(0));
        if (section <= 1) {
            for (int rang = 0; rang < 12; ++rang) {
                const QStringList c = Champs(suivante());
                // Field 0 is the row's label, so the weight of column col is field col + 1. A
                // short row leaves its remaining weights untouched.
                for (int col = 0; col < 17; ++col)
                    if (col + 1 < c.size())
                        p.signesMaisons[size_t(col)][size_t(rang)][size_t(section)] = Entier(c[col + 1]);
            }
        } else if (section <= 4) {
            // These rows carry no label: field k is weight k directly, unlike the rows of the
            // other sections.
            const QStringList c = Champs(suivante());
            for (int k = 0; k < 33 && k < c.size(); ++k) p.lignes[size_t(section - 2)][size_t(k)] = Entier(c[k]);
        } else {
            for (int rang = 0; rang < 100; ++rang) {
                const QStringList c = Champs(suivante());
                for (int k = 0; k < 5; ++k) p.criteres[size_t(rang)][size_t(k)] = c.value(k + 1);
            }
        }
    }
    return p;
}

bool LireForcesU(const QString& chemin, PoidsForcesU& poids)
{
    // The weights are reset before the file is tried, so a failed read leaves the caller with
    // defaults and not with the previous contents. At most 4 MiB are read.
    poids = PoidsForcesU{};
    QFile f(chemin);
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) return false;
    poids = AnalyserForcesU(f.read(4 << 20));
    return true;
}

QByteArray TexteForcesU(const PoidsForcesU& p)
{
    // The order and number of lines must match what AnalyserForcesU consumes: heading, caption,
    // flag, then 12 rows, 1 row or 100 rows according to the section. A change on one side needs
    // the same change on the other.
    QStringList lignes;
    const QString tab = QStringLiteral("\t");
    for (int s = 0; s < 6; ++s) {
        // The caption ends with a TAB, so that a caption holding a comma is read whole.
        lignes << QString::fromLatin1(kEntetesForcesU[size_t(s)]) << Propre(p.titres[size_t(s)]) + tab
               << QString::number(p.actifs[size_t(s)]);
        if (s <= 1) {
            for (int rang = 0; rang < 12; ++rang) {
                QStringList c;
                // The row's label, for the reader of the file (the program skips it): the sign's
                // abbreviation or the house's name, then a blank.
                int16_t maison = int16_t(rang + 1), forme = 4;   // the word and the number
                bool replier = false;
                c << (s == 0 ? Ressources::TextePartie(2946 + rang, 2)
                             : GestionOptions::NomMaison(replier, maison, forme).Texte) +
                         u' ';
                for (int col = 0; col < 17; ++col)
                    c << QString::number(p.signesMaisons[size_t(col)][size_t(rang)][size_t(s)]);
                lignes << c.join(tab);
            }
        } else if (s <= 4) {
            QStringList c;
            for (int16_t v : p.lignes[size_t(s - 2)]) c << QString::number(v);
            lignes << c.join(tab);
        } else {
            for (int rang = 0; rang < 100; ++rang) {
                QStringList c;
                // The numbered label fills field 0, which the reader skips; without it the five
                // texts of the criterion would each be read one place too early.
                c << Ressources::Texte(4195).replace(QStringLiteral("|1"), QString::number(rang + 1)) + u' ';
                for (const QString& x : p.criteres[size_t(rang)]) c << Propre(x);
                lignes << c.join(tab);
            }
        }
    }
    return (lignes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

bool EcrireForcesU(const QString& chemin, const PoidsForcesU& poids, QString* erreur)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // open, a short write or a failed commit leaves the existing weights file as it was.
    QSaveFile f(chemin);
    const QByteArray texte = TexteForcesU(poids);
    if (!f.open(QIODevice::WriteOnly) || f.write(texte) != texte.size() || !f.commit()) {
        if (erreur) *erreur = f.errorString();
        return false;
    }
    return true;
}

// The weights come in pairs, one for each of the four angles: the orb at 2n and the weight at 2n +
// 1. A point scores for the first angle, in index order, that has it within orb, even if a later
// one is nearer.
void CritereAngles(const std::array<int16_t, 33>& angles, std::array<float, 48>& scores)
{
    const int16_t s = int16_t(SlotCourant & 3);
    for (int16_t colonne = 1; colonne <= 17; ++colonne) {
        const int16_t point = PointDeColonneForce(colonne);
        if (point < 0 || point > 47) continue;
        const size_t q = size_t(std::min<int16_t>(point, 46));
        const double l = FC::Normaliser360(LongitudeTropicalePoint[size_t(s)][q] * kRadDeg);
        double valeur = 0;
        for (int n = 0; n < 4; ++n) {
            // The difference is folded to the shorter arc: 350 degrees apart becomes 10.
            double d = std::fabs(FC::Normaliser360(l - SphereLocale::GetAngle(int16_t(n)) * kRadDeg));
            if (d > 180) d = 360 - d;
            const double orbe = angles[size_t(2 * n)];
            if (d > orbe) continue;
            valeur = angles[size_t(2 * n + 1)];
            // In this mode the weight falls linearly with distance: 4 degrees from the angle, with
            // an orb of 8 and a weight of 10, gives 10 * (1 - 4/8) = 5. An orb of 0 admits only an
            // exact conjunction, which keeps the full weight and avoids dividing by zero.
            if (CodeDemarrage == 103 && orbe > 0) valeur *= 1 - d / orbe;
            break;
        }
        // A zero is written as well, so that the points that follow stay under their own headings.
        if (ModeGrilleForces) Ancien::AjouterCellule(GestionGrille::FaireCellule(Vb::CStr(valeur).trimmed()));
        scores[size_t(point)] += float(valeur);
    }
}

void PoidsAspect(int16_t pointA, int16_t pointB, float deviation, float orbe)
{
    if (!g_poidsAspects || !g_scoresAspects) return;
    // The rank of the aspect's code in the display order (code + 17 in two digits).
    const QString cle = QStringLiteral("%1").arg(AspectCourant + 17, 2, 10, QLatin1Char('0'));
    int rang = 0;
    // Codes are compared at even offsets only, so two digits straddling neighbouring codes cannot
    // match. Code 0, for example, is sought as "17".
    for (int k = 0; k < 33; ++k)
        if (QString::fromLatin1(ASP::RangsAspects).mid(2 * k, 2) == cle) {
            rang = k;
            break;
        }
    float poids = g_poidsAspects->lignes[1][size_t(rang)];
    if (CodeDemarrage == 103 && orbe != 0) poids = poids * std::fabs(deviation) / orbe;
    // Both ends of the aspect receive the whole weight, not half each; a code outside 0-47 is
    // ignored.
    for (int16_t p : {pointA, pointB})
        if (p >= 0 && p < 48) (*g_scoresAspects)[size_t(p)] += poids;
}

// Adds to the scores without clearing them, so the caller decides the starting values. Returns
// false, with the scores untouched, when the weights file cannot be read.
bool ForcesProgrammables(std::array<float, 48>& scores)
{
    PoidsForcesU p;
    // A missing file is reported once, not at every computation nor while a chart is drawn; once
    // the file is there again, a later loss is reported again.
    static bool signale = false;
    if (!LireForcesU(CheminForcesU(), p)) {
        if (!signale)
            Messages::Afficher(Ressources::Texte(1574) + QStringLiteral(" : ") + QStringLiteral("ForcesU.dat"));
        signale = true;
        return false;
    }
    signale = false;
    const int16_t s = int16_t(SlotCourant & 3);
    const auto cellule = [](const QString& t, bool fin = false) {
        if (ModeGrilleForces) Ancien::AjouterCellule(GestionGrille::FaireCellule(t), fin);
    };
    if (ModeGrilleForces) {
        // The points' short names in their colours above their columns, after an empty first cell
        // that stands above the sections' captions (the row may have been begun by the caller).
        Ancien::ColonneTableau = 1;
        for (int16_t colonne = 1; colonne <= 17; ++colonne) {
            const int16_t point = PointDeColonneForce(colonne);
            if (point < 0) continue;
            TypCelluleTableau c;
            c.prendre(GestionOptions::NomPointCouleur(0, point, 2));
            c.Texte += QLatin1Char(' ');
            Ancien::AjouterCellule(c);
        }
        Ancien::FinLigne();
    }
    for (int section = 0; section < 6; ++section) {
        // Only a flag of exactly 1 activates a section; an inactive one adds neither scores nor a
        // row.
        if (p.actifs[size_t(section)] != 1) continue;
        cellule(p.titres[size_t(section)] + QLatin1Char(' '));
        if (section <= 1) {
            for (int16_t colonne = 1; colonne <= 17; ++colonne) {
                const int16_t point = PointDeColonneForce(colonne);
                if (point < 0 || point > 46) continue;
                const double l = LongitudePoint[size_t(s)][size_t(point)];
                // Both ranks must run 0-11 to index the weights: the sign already does, while the
                // house counts from 1 and is lowered by one, so a house of 0 becomes -1 and is
                // skipped below.
                const int rang = section == 0 ? I8::SigneDeLongitude(l) : I8::MaisonDeLongitude(s, false, 0, l) - 1;
                if (rang < 0 || rang > 11) continue;
                const int16_t w = p.signesMaisons[size_t(colonne - 1)][size_t(rang)][size_t(section)];
                scores[size_t(point)] += w;
                cellule(QString::number(w));
            }
        } else if (section == 2) {
            for (int k = 0; k < 33; ++k) {
                const int16_t w = p.lignes[0][size_t(k)];
                if (w == 0) continue;
                const int16_t point = CodePointRegle(k);
                // The weight belongs to the point at position k, but the scores go to the rulers
                // of the sign it stands in. Each valid ruler gets the full weight: with a weight
                // of 3, two rulers gain 3 each. The grid shows one "+" for each such gain, not its
                // size.
                const I8::Paire m = I8::MaitresDuSigne(27, I8::kSansSigne, LongitudePoint[size_t(s)][size_t(point)]);
                for (int16_t r : {m.premier, m.second})
                    if (r >= 0 && r < 48) {
                        scores[size_t(r)] += w;
                        if (ModeGrilleForces)
                            Ancien::CompleterCellule(Ancien::LigneTableau, IndexPointForce(r), QStringLiteral("+"));
                    }
            }
        } else if (section == 3) {
            // Copy of the running scores, so the row can show what the aspects alone brought: 12
            // before and 17 after is written as 5.
            const std::array<float, 48> avant = scores;
            // The guards must be built before the assignments that follow, since they hold the
            // caller's mode and slots to put back when the block ends. Both slots are then set to
            // the same chart, so its points are compared with each other.
            const Restaurer<int16_t> mode(ModeAffichage), a0(SlotsAspects[0]), a1(SlotsAspects[1]);
            SlotsAspects[0] = SlotsAspects[1] = s;
            ModeAffichage = 17;
            g_poidsAspects = &p;
            g_scoresAspects = &scores;
            int16_t filtre = -16, choix = 0;
            ASP::CalculerAspectsThemes(filtre, choix);
            g_poidsAspects = nullptr;
            g_scoresAspects = nullptr;
            if (ModeGrilleForces)
                for (int16_t colonne = 1; colonne <= 17; ++colonne) {
                    const int16_t point = PointDeColonneForce(colonne);
                    if (point < 0) continue;
                    if (scores[size_t(point)] != avant[size_t(point)])
                        cellule(Vb::CStr(double(scores[size_t(point)] - avant[size_t(point)])).trimmed());
                    else
                        ++Ancien::ColonneTableau;
                }
        } else if (section == 4) {
            CritereAngles(p.lignes[2], scores);
        } else {
            // The conditions are written with the three-letter codes of the text language (the
            // condition chooser fills them): they are filled here too when nothing has yet, else
            // every code reads as unknown, with a message, and the condition as holding.
            OptionsVoisins::Appeler(OptionsVoisins::services.InitAbreviationsSiVides);
            for (const auto& c : p.criteres) {
                // A criterion counts as present only when its beneficiary field is filled,
                // whatever its condition says. The test precedes Entier, which would otherwise
                // turn the empty field into the valid point code 0.
                if (c[1].trimmed().isEmpty()) continue;
                const int16_t beneficiaire = Entier(c[1]);
                // Without a registered evaluator the condition counts as not holding and the
                // criterion is worth 0; its row is still written in the grid.
                const bool tient = ServicesRequetesForces.EvaluerRequete && ServicesRequetesForces.EvaluerRequete(c[0]);
                // The value as typed in the grid, decimals kept (a decimal comma read as a point).
                const double valeur = tient ? FC::ValPoint(c[4].trimmed()) : 0.0;
                if (ModeGrilleForces) {
                    // Closes the section's caption row or the previous criterion's row, so each
                    // criterion has its own line; the last one is closed after the section. The
                    // column is then set directly to the beneficiary's, leaving the cells between
                    // blank.
                    Ancien::FinLigne();
                    cellule(c[2]);
                    Ancien::ColonneTableau = IndexPointForce(beneficiaire);
                    cellule(Vb::CStr(valeur).trimmed());
                }
                if (beneficiaire >= 0 && beneficiaire < 48) scores[size_t(beneficiaire)] += float(valeur);
            }
        }
        if (ModeGrilleForces) Ancien::FinLigne();
    }
    if (ModeGrilleForces) {
        // The closing row shows the accumulated scores, including whatever they held when the
        // function was entered, so it can differ from the sum of the rows above.
        cellule(Ressources::Texte(1728));
        for (int16_t colonne = 1; colonne <= 17; ++colonne) {
            const int16_t point = PointDeColonneForce(colonne);
            if (point >= 0) cellule(Vb::CStr(double(scores[size_t(point)])).trimmed());
        }
        Ancien::FinLigne();
    }
    return true;
}

}  // namespace FORCES

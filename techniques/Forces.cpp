/*
 * Fills the current slot's row of ForcesPlanetes with a strength score per point, by the method
 * number in OptInt[38]. CalculerForces clears the row to kSansForce, sets ModeGrilleForces when a
 * table of criteria is to be written, and calls the method; it puts the flag back at the end. The
 * methods write their scores and, through small cell helpers, their table cells; these helpers
 * share the report's current row and column, so cells come out in the order of the calls.
 * Forces0.dat is read through a cache held in one static record, and the rankings read the
 * finished row.
 */
#include "techniques/Forces.h"

#include "astro/AspectsVoisins.h"
#include "astro/SphereLocale.h"
#include "astro/CalculTheme.h"
#include "astro/ThemesDerivesInterne.h"
#include "core/Dossiers.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "core/SortieTableau.h"
#include "core/Vb.h"
#include "core/VbFormat.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "techniques/CadreRapport.h"
#include "techniques/DignitesAlmuten.h"
#include "techniques/ScoresDignites.h"
#include "techniques/ForcesIndiennes.h"
#include "techniques/ForcesLossand.h"
#include "techniques/ForcesUtilisateur.h"
#include "techniques/ForcesVintor.h"
#include "techniques/Indien.h"
#include "techniques/ReglesTraditionnelles.h"
#include "techniques/TableIndienne.h"
#include "techniques/TablesForces0.h"
#include "core/CatalogueCommandes.h"

#include <QDateTime>
#include <QLocale>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace FORCES {

using Vb::ArrondiBanquier;
using Vb::CStr;
using Vb::Format;
using Vb::Val;
using HI::CelluleNomPoint;

namespace {

constexpr double kRadDeg = 180.0 / FC::Pi;

double LongitudeDegres(int16_t slot, int16_t point)
{
    return FC::Normaliser360(LongitudePoint[size_t(slot)][size_t(point)] * kRadDeg);
}

double VitesseDegres(int16_t slot, int16_t point)
{
    return double(VitessePoint[size_t(slot)][size_t(point)]) * kRadDeg;
}

// maison counts from 0 here: the callers pass 8 for the cusp of house 9 and h % 12 for the cusp
// after house h, which wraps house 12 to house 1.
double CuspeDegres(int16_t slot, int16_t maison)
{
    return FC::Normaliser360(SphereLocale::GetCuspe(true, maison, slot) * kRadDeg);
}

// The current slot, kept inside the four slots.
int16_t Slot()
{
    return SlotCourant >= 0 && SlotCourant <= 3 ? SlotCourant : int16_t(0);
}

// ---- Table cells (written only while ModeGrilleForces is set) --------------------------------
TypCelluleTableau Texte(const QString& texte)
{
    return GestionGrille::FaireCellule(texte);
}

void Cellule(const QString& texte, bool finLigne = false)
{
    if (ModeGrilleForces) Ancien::AjouterCellule(Texte(texte), finLigne);
}

void CelluleSoulignee(const QString& texte, bool finLigne = false)
{
    if (ModeGrilleForces)
        Ancien::AjouterCellule(GestionGrille::FaireCelluleSoulignee(texte, OptCouleur[246]), finLigne);
}

// A planet's label in its colour.
TypCelluleTableau CellulePlanete(int16_t point)
{
    TypCelluleTableau c;
    c.prendre(GestionOptions::NomPointCouleur(0, point, 0));
    return c;
}

// The row is relative to the table's base row and the column is absolute. EcrireA goes through
// here, so it also moves the position that a following Cellule call writes at.
void Placer(int16_t ligne, int16_t colonne)
{
    Ancien::LigneTableau = int16_t(Ancien::LigneBaseTableau + ligne);
    Ancien::ColonneTableau = colonne;
}

void EcrireA(int16_t ligne, int16_t colonne, const TypCelluleTableau& c)
{
    if (!ModeGrilleForces) return;
    Placer(ligne, colonne);
    Ancien::AjouterCellule(c);
}

// A number as the program writes it by default ("8", "-3", "0.9").
QString Nombre(double x)
{
    return CStr(x).trimmed();
}

// ---- Forces0.dat --------------------------------------------------------------------------------
struct Forces0 {
    QString chemin;
    QDateTime modifie;
    qint64 taille = -1;
    bool present = false;
    QStringList lignes;
    // The first line of each section key (the text before ":"), in upper case.
    QHash<QString, qsizetype> sections;
    bool signale = false;   // a missing section was reported for this version of the file
};
Forces0& EtatForces0()
{
    // One record for the whole program: LireForces0 returns a reference to it and refills it in
    // place, and SignalerSection sets its flag in it.
    static Forces0 f;
    return f;
}

// The file as it is now on disk, parsed again only when it changed.
const Forces0& LireForces0()
{
    Forces0& f = EtatForces0();
    const QString chemin = CheminForces0();
    const QFileInfo info(chemin);
    const bool present = info.isFile();
    // Date and size stand for the content, and a file still absent counts as unchanged. Any
    // difference replaces the whole record below, which also clears signale, so a section missing
    // from the new version is reported again.
    const bool inchange = !present || (info.lastModified() == f.modifie && info.size() == f.taille);
    if (chemin == f.chemin && present == f.present && inchange) return f;
    f = Forces0{};
    f.chemin = chemin;
    f.present = present;
    if (!present) return f;
    f.modifie = info.lastModified();
    f.taille = info.size();
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) {
        // With present left false although the file exists, the comparison at the top fails on the
        // next call and the file is tried again.
        f.present = false;
        return f;
    }
    // A text file of the program: Windows-1252, lines ended by CR LF or LF.
    const QByteArray octets = fichier.read(1 << 20);
    const QString texte = QString::fromLatin1(octets);
    f.lignes = texte.split(QLatin1Char('\n'));
    for (QString& l : f.lignes)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    // Backwards, so that the first line of a key is the one kept.
    for (qsizetype i = f.lignes.size() - 1; i >= 0; --i) {
        const qsizetype deuxPoints = f.lignes[i].indexOf(QLatin1Char(':'));
        // A line that begins with the colon has no key. Keys are stored in upper case and
        // ChercherSection raises its key too, so the match ignores case; spaces before the colon
        // stay part of the key.
        if (deuxPoints > 0) f.sections.insert(f.lignes[i].left(deuxPoints).toUpper(), i);
    }
    return f;
}

// The `n` lines after the first line that begins with key + ":"; false when there is none (or
// fewer lines after it).
bool ChercherSection(const Forces0& f, const QString& cle, int n, QStringList& lignes)
{
    const auto it = f.sections.constFind(cle.toUpper());
    if (it == f.sections.constEnd()) return false;
    const qsizetype i = it.value();
    // Index i + n must exist: in a file of 10 lines a key on index 7 can give two lines, one on
    // index 8 a single line.
    if (i + n >= f.lignes.size()) return false;
    lignes = f.lignes.mid(i + 1, n);
    return true;
}

// A planet's two lines: under its abbreviation in the language of the texts, else under its name;
// a file keyed in French (the one shipped) still serves the texts of every language.
bool ChercherSectionPlanete(const Forces0& f, int16_t p, QStringList& lignes)
{
    const auto& abreviation = OptionsVoisins::services.Abreviation;
    const QString cle = abreviation ? abreviation(int16_t(13 + p)).trimmed() : QString();
    const QString francaise = QString::fromLatin1(kClesPlanetesForces0[size_t(p)]);
    return (!cle.isEmpty() && ChercherSection(f, cle, 2, lignes)) ||
           ChercherSection(f, NomsPoints[size_t(13 + p)].trimmed(), 2, lignes) ||
           ChercherSection(f, francaise, 2, lignes);
}

// A missing house or sex section of an existing file: reported once for that version of the file,
// titled with the file and the key.
void SignalerSection(const QString& cle)
{
    Forces0& f = EtatForces0();
    if (f.signale) return;
    f.signale = true;
    Messages::Afficher(Ressources::Texte(1593), f.chemin + QStringLiteral(" : ") + cle);
}

// The 2-character field at index i (0-based) of a line, as a signed number; 0 past the end.
int Champ(const QString& ligne, int i)
{
    // Fields have no separator: in 0512-3 index 2 takes characters 4 and 5, giving -3. A short
    // line therefore yields 0 for its last criteria instead of failing.
    if (2 * i + 2 > ligne.size()) return 0;
    return int(Val(ligne.mid(2 * i, 2).trimmed()));
}

bool Force0Utilisable()
{
    return CodeDemarrage != 339 && LireForces0().present;
}

QString LigneEntiers(const int8_t (&v)[12])
{
    QString s;
    // Gives the same two-character layout that Champ reads: 5, -3, 0 become 05-300. The layout
    // holds for values from -9 to 99, since a negative number is not padded.
    for (int8_t x : v) s += x < 0 ? QString::number(x) : QStringLiteral("%1").arg(int(x), 2, 10, QLatin1Char('0'));
    return s;
}

}  // namespace

QString CheminForces0()
{
    return DossierProgramme + QStringLiteral("Forces0.dat");
}

void OublierForces0()
{
    EtatForces0() = Forces0{};
}

// ---- Maps and tables ----------------------------------------------------------------------------
int16_t MethodeDeCode(int16_t code)
{
    static constexpr int16_t kMethodes[] = {0, 4, 5, 13, 16, 17, 18, 2, 3, 8, 11, 12, 15, 14, 6, 19, 20};
    if (code < 88 || code > 104) return -1;
    // Codes 88 to 104 index the 17 entries directly: 88 gives method 0, 92 gives 16, 104 gives 20.
    return kMethodes[code - 88];
}

// Gives the column of a point in a strengths table, the counterpart of PointDeColonneForce: points
// 0 to 9 go to columns 1 to 10, and 26 to 29 to columns 13 to 16. Column 17 is reached by the
// special code 92, while PointDeColonneForce gives back the real point behind that code.
int16_t IndexPointForce(int16_t point)
{
    switch (point) {
    case 10: return 12;
    case 11: return 11;
    case 26: return 13;
    case 27: return 14;
    case 28: return 15;
    case 29: return 16;
    case 47: return 18;
    case 92: return 17;
    default: return int16_t(point + 1);
    }
}

int16_t PointDeColonneForce(int16_t colonne)
{
    if (colonne >= 1 && colonne <= 10) return int16_t(colonne - 1);
    switch (colonne) {
    case 11: return 11;
    case 12: return 10;
    case 13: case 14: case 15: case 16: return int16_t(colonne + 13);
    case 18: return 47;
    case 17:
        // The configurable point of special code 92 shown in the natal chart.
    {
        const auto& pointDeCode = ASP::ServicesVoisinsAspects.PointDeCodeSpecial;
        const int16_t p = pointDeCode ? pointDeCode(92) : int16_t(-1);
        return p >= 24 && p <= 46 && FC::PointSelectionne(false, 0, p, 1) ? p : int16_t(-1);
    }
    default: return -1;
    }
}

bool MethodeAvecGrille(int16_t methode)
{
    switch (methode) {
    case 0: case 3: case 6: case 8: case 13: case 15: case 16: case 17: case 18: case 23: return true;
    case 2: return CodeDemarrage == 92;
    case 4: return LangueCourante == 1;
    default: return false;
    }
}

bool EstCarteAvecForces(int16_t commande, int16_t slot)
{
    // Slots other than 1 and 2 can always be scored; the command classes restrict the charts of
    // these two, and the second class does so only under methods 6, 8 and 14.
    if (slot != 1 && slot != 2) return true;
    if (AS::DansClasseCommande("phases-lunaires", commande)) return false;
    const int16_t m = OptInt[38];
    if ((m == 6 || m == 8 || m == 14) && AS::DansClasseCommande("sans-forces-par-dignites", commande)) return false;
    return true;
}

// Gives the speed range that ForcesSeptCriteres counts as ordinary, in degrees like VitesseDegres.
// For a point outside 0 to 11, and for point 10, the two arguments keep the caller's values, so
// they must be set beforehand. Point 0 runs from 58/60, about 0.967, to 1.
void BornesVitesse(int16_t point, float& basse, float& haute)
{
    struct Bornes {
        float basse, haute;
    };
    static const Bornes kBornes[12] = {
        {58.0f / 60, 1.0f},           {12.5f, 14.0f},
        {50.0f / 60, 1 + 40.0f / 60}, {0.6f, 1.0f},
        {20.0f / 60, 37.0f / 60},     {5.0f / 60, 10.0f / 60},
        {3.0f / 60, 5.5f / 60},       {1.5f / 60, 0.05f},
        {50.0f / 3600, (1 + 40.0f / 60) / 60}, {30.0f / 3600, (1 + 10.0f / 60) / 60},
        {0, 0},                       {0.37f, 0.74f},
    };
    if (point < 0 || point > 11 || point == 10) return;
    basse = kBornes[point].basse;
    haute = kBornes[point].haute;
}

// Hands out the built-in tables as text lines of twelve two-character fields, in the layout Champ
// reads. For a planet outside 0 to 9 both strings keep what the caller had in them.
void ScoreDignite(int16_t planete, QString& signes, QString& maisons)
{
    if (planete < 0 || planete > 9) return;
    signes = LigneEntiers(kSignesForces0[planete]);
    maisons = LigneEntiers(kMaisonsForces0[planete]);
}

float PoidsDignite(int16_t planete, int16_t signe)
{
    struct Dignite {
        int8_t signes[3];
        float poids;
    };
    static constexpr Dignite kDignites[10] = {
        {{4, 0, -1}, 1.5f}, {{3, 1, -1}, 1.5f}, {{5, 2, -1}, 1.5f}, {{6, 1, 11}, 1.0f}, {{7, 0, 9}, 1.0f},
        {{11, 8, 3}, 1.0f}, {{10, 9, 6}, 1.0f}, {{10, 7, -1}, 1.5f}, {{11, 4, 8}, 1.0f}, {{7, 0, -1}, 1.5f},
    };
    // The lower bound on signe matters: -1 fills the unused third place of some rows and would
    // otherwise match, earning the planet its weight. A planet with two signs weighs 1.5 and one
    // with three 1.0, so planet 0 gets 1.5 in signs 4 and 0.
    if (planete < 0 || planete > 9 || signe < 0 || signe > 11) return 0;
    for (int8_t s : kDignites[planete].signes)
        if (s == signe) return kDignites[planete].poids;
    return 0;
}

// Signed differences let the sector cross 0 degrees: from 350 to 10, x = 5 gives 5 ahead and -15
// behind, so it is inside. Both bounds are excluded, and the test holds for sectors narrower than
// 180 degrees.
bool EstDansSecteur(double debut, double fin, double x)
{
    return FC::Normaliser180(fin - x) > 0 && FC::Normaliser180(debut - x) < 0;
}

// Returns four digits per cluster, the sign then the number of planets: longitudes 10, 12 and 15
// with a gap limit of 10 give 0003. Signs are taken one at a time, so planets on the two sides of
// a sign boundary never join, and one sign can give several clusters.
QString AmasDeLongitudes(const std::array<double, 10>& longitudes, float ecart)
{
    QString amas;
    for (int16_t signe = 0; signe < 12; ++signe) {
        std::vector<double> l;
        for (int16_t p = 0; p <= 9; ++p) {
            const double x = FC::Normaliser360(longitudes[size_t(p)]);
            if (int16_t(x / 30.0) != signe) continue;
            l.push_back(x);
            for (size_t j = l.size() - 1; j > 0 && l[j - 1] > l[j]; --j) std::swap(l[j - 1], l[j]);
        }
        if (l.size() < 3) continue;
        int suite = 1;
        const auto ajouter = [&] {
            if (suite > 2)
                amas += QStringLiteral("%1%2").arg(signe, 2, 10, QLatin1Char('0')).arg(suite, 2, 10, QLatin1Char('0'));
        };
        for (size_t j = 1; j < l.size(); ++j) {
            // A gap equal to the limit already breaks the run. The run still open at the end of
            // the list is closed by the call after the loop.
            if (float(l[j] - l[j - 1]) < ecart) {
                ++suite;
            } else {
                ajouter();
                suite = 1;
            }
        }
        ajouter();
    }
    return amas;
}

QString ChercherAmas(float ecart)
{
    std::array<double, 10> l{};
    for (int16_t p = 0; p <= 9; ++p) l[size_t(p)] = LongitudeDegres(Slot(), p);
    return AmasDeLongitudes(l, ecart);
}

// ---- Rankings -----------------------------------------------------------------------------------
// The points with a score are ordered by decreasing score among the places they hold, those
// without a score keep their places, and equal scores keep their relative order.
namespace {

template <size_t N>
void ClasserPlaces(std::array<int16_t, N>& ordre, size_t n, const std::function<float(int)>& F)
{
    std::vector<size_t> places;
    std::vector<int16_t> points;
    for (size_t i = 0; i < n; ++i)
        if (F(ordre[i]) != kSansForce) {
            places.push_back(i);
            points.push_back(ordre[i]);
        }
    std::stable_sort(points.begin(), points.end(), [&F](int16_t a, int16_t b) { return F(a) > F(b); });
    // Only places that held a scored point are refilled: with scores 5, none and 9 for points 0, 1
    // and 2, the order becomes 2, 1, 0.
    for (size_t k = 0; k < places.size(); ++k) ordre[places[k]] = points[k];
}

}  // namespace

// Mode 0 gives a string of ten digits in which planets beyond plusHaut follow unranked in number
// order, so callers can index it without checking its length. Other modes rank the 47 points first
// and filter afterwards, giving two digits and a space for each point that is scored, shown and
// not above plusHaut.
QString ClasserPlanetesForces(int16_t mode, int16_t plusHaut)
{
    const int16_t s = Slot();
    const std::function<float(int)> F = [s](int p) { return ForcesPlanetes[size_t(s)][size_t(p)]; };
    if (mode == 0) {
        std::array<int16_t, 10> ordre{};
        for (int16_t i = 0; i < 10; ++i) ordre[size_t(i)] = i;
        ClasserPlaces(ordre, size_t(std::clamp<int>(plusHaut + 1, 0, 10)), F);
        QString texte;
        for (int16_t p : ordre) texte += QChar(u'0' + p);
        return texte;
    }
    std::array<int16_t, 47> ordre{};
    for (int16_t i = 0; i < 47; ++i) ordre[size_t(i)] = i;
    ClasserPlaces(ordre, 47, F);
    QString liste;
    for (int16_t p : ordre)
        if (p <= plusHaut && F(p) != kSansForce && FC::PointSelectionne(false, s, p, 1))
            liste += QStringLiteral("%1 ").arg(p, 2, 10, QLatin1Char('0'));
    return liste;
}

// ---- Method 0: seven criteria -------------------------------------------------------------------
void ForcesSeptCriteres()
{
    const int16_t s = Slot();
    const bool fichier = Force0Utilisable();
    const Forces0& f = LireForces0();
    if (ModeGrilleForces) {
        Placer(0, 0);
        for (int32_t t : {1630, 1631, 1632}) CelluleSoulignee(Ressources::Texte(t));
        CelluleSoulignee(Ressources::Texte(1633) + QLatin1Char(' ') +
                         GestionOptions::NomSystemeMaisons(SystemeMaisonsSlot[size_t(s)], false));
        for (int32_t t : {1634, 1635, 1636, 1637}) CelluleSoulignee(Ressources::Texte(t));
        CelluleSoulignee(Ressources::Texte(1728), true);
    }
    const double asc = LongitudeDegres(s, 20);
    const int a = I8::SigneDeDegres(asc) + 1;
    // In the last three degrees of a sign the next sign counts as well, 0 meaning none: an
    // Ascendant at 88 gives a = 3 and n = 4, one at 358 gives a = 12 and n wraps to 1.
    const int n = std::fmod(asc, 30.0) >= 27.0 ? (a == 12 ? 1 : a + 1) : 0;

    for (int16_t p = 0; p <= 9; ++p) {
        float& score = ForcesPlanetes[size_t(s)][size_t(p)];
        if (!FC::PointSelectionne(false, s, p, 1)) {
            // A hidden planet scores 0, not kSansForce, so the rankings treat it as scored; it
            // gets no row in the table.
            score = 0;
            continue;
        }
        if (ModeGrilleForces) Ancien::AjouterCellule(CelluleNomPoint(p));
        const int16_t h = I8::MaisonDeLongitude(s, false, -0.000001f, LongitudePoint[size_t(s)][size_t(p)]);
        const double l = LongitudeDegres(s, p);
        const double v = VitesseDegres(s, p);
        const int signe = std::clamp(int(l / 30.0), 0, 11);

        // The built-in rows are loaded first and replaced as a pair when the file has the planet's
        // section, so a planet missing from the file keeps its built-in values.
        std::array<int, 12> signes{}, maisons{};
        for (size_t k = 0; k < 12; ++k) {
            signes[k] = kSignesForces0[p][k];
            maisons[k] = kMaisonsForces0[p][k];
        }
        QStringList section;
        if (fichier && ChercherSectionPlanete(f, p, section)) {
            for (int k = 0; k < 12; ++k) {
                signes[size_t(k)] = Champ(section[0], k);
                maisons[size_t(k)] = Champ(section[1], k);
            }
        }
        int total = 0;
        // Each call writes one cell and adds to the total, so the seven calls below must stay in
        // the order of the headings.
        const auto critere = [&total](int valeur) {
            if (ModeGrilleForces) Cellule(Nombre(valeur));
            total += valeur;
        };
        // 1: the sign of the Ascendant (and the next one in its last three degrees).
        critere(signes[size_t(a - 1)] + (n ? signes[size_t(n - 1)] : 0));
        // 2: the planet's sign; 3: its house.
        critere(signes[size_t(signe)]);
        critere(h >= 1 && h <= 12 ? maisons[size_t(h - 1)] : 0);
        // 4: the lunar mansion of the quadrant, ruled in turn by Sun, Moon, Mars, Mercury, Jupiter,
        // Venus, Saturn.
        {
            // Each quadrant is cut into seven mansions of about 12.86 degrees. Longitude 30 gives
            // q = 0.333, m = 2, and the digit 5 stands for planet 4, which gets the 5 points; the
            // digits are planet numbers plus one.
            const double q = l / 90.0 - std::floor(l / 90.0);
            const int m = std::clamp(int(q * 7), 0, 6);
            critere(QStringLiteral("1253647")[m].digitValue() - 1 == p ? 5 : 0);
        }
        // 5: the sector of the house.
        {
            QString secteurs = h >= 1 && h <= 12 ? QString::fromLatin1(kSecteursForces0[size_t(h - 1)]) : QString();
            // A house section missing from the file is reported and the built-in sectors serve.
            if (fichier && h >= 1 && h <= 12) {
                QStringList ligne;
                if (ChercherSection(f, GestionOptions::ChiffreRomain(h), 1, ligne))
                    secteurs = ligne[0].trimmed();
                else
                    SignalerSection(GestionOptions::ChiffreRomain(h));
            }
            int valeur = 0;
            const int k = int(secteurs.size() / 2);
            if (k > 0) {
                const double c1 = CuspeDegres(s, int16_t(h - 1));
                // The end cusp is lifted past 360 when the house crosses 0 degrees. House 350 to
                // 20 with three sectors: the end becomes 380, each sector is 10 wide, and a planet
                // at 5 lies 15 from the cusp, in sector index 1.
                double c2 = CuspeDegres(s, int16_t(h % 12));
                if (c2 < c1) c2 += 360.0;
                const double largeur = (c2 - c1) / k;
                if (largeur > 0) {
                    const int i = int(std::floor(FC::Normaliser360(l - c1) / largeur));
                    valeur = i >= 0 ? Champ(secteurs, i) : 0;
                }
            }
            critere(valeur);
        }
        // 6: the sex of the planet against that of its sign.
        {
            QString lettres = QString::fromLatin1(kLettresSexeForces0);
            QString tailles = QString::fromLatin1(kTaillesSexeForces0);
            if (fichier) {
                QStringList ligne;
                if (ChercherSection(f, QStringLiteral("Sexe"), 2, ligne)) {
                    lettres = ligne[0];
                    tailles = ligne[1];
                } else {
                    SignalerSection(QStringLiteral("Sexe"));
                }
            }
            const QChar lettre = p < lettres.size() ? lettres[p] : QLatin1Char('-');
            const int taille = p < tailles.size() ? std::max(0, tailles[p].digitValue()) : 0;
            const bool masculin = signe % 2 == 0;
            // Only the sign of r is used further on; the amount comes from taille. Letter 7 gains
            // in signs 9 and 10 and is neutral elsewhere.
            int r = 0;
            if (lettre == QLatin1Char('M')) r = masculin ? 3 : -3;
            else if (lettre == QLatin1Char('F')) r = masculin ? -3 : 3;
            else if (lettre == QLatin1Char('7')) r = signe == 9 || signe == 10 ? 3 : 0;
            critere(taille * (r > 0 ? 1 : r < 0 ? -1 : 0));
        }
        // 7: the speed against the planet's bounds, a retrograde motion counting double.
        {
            float basse = 0, haute = 0;
            BornesVitesse(p, basse, haute);
            // The doubled retrograde speed picks the band, then the result turns negative. Planet
            // 2 has bounds 0.833 and 1.667: a speed of 0.9 gives 3, while -0.9 is weighed as 1.8
            // and gives -5.
            const float w = float(v < 0 ? 2 * v : v);
            int valeur = std::fabs(w) < basse ? 1 : std::fabs(w) <= haute ? 3 : 5;
            if (v < 0) valeur = -valeur;
            critere(valeur);
        }
        Cellule(Nombre(total), true);
        score = float(total);
    }
}

// ---- Method 2: angular distance in domitude and an iterated aspect share ------------------------
float ScoreAngulaireDomitude(double x)
{
    // At most one of the four angles can match, since they lie 90 apart and the limits are 30 and
    // 25. Distances under 5 count as 5, which caps the score: 45 / exp(1/3) = 32.2 gives 33 at the
    // Ascendant or the MC, and 30 / exp(1/3) = 21.5 gives 22 at the other two. A planet near no
    // angle gets 1.
    for (int k = 0; k < 4; ++k) {
        double d = std::fmod(std::fabs(x - 90.0 * k), 360.0);
        if (d > 180) d = 360 - d;
        if (d < 5) d = 5;
        const bool axe = k == 0 || k == 3;   // the Ascendant and the MC
        const double limite = axe ? 30 : 25, poids = axe ? 1.5 : 1.0;
        if (d <= limite) return float(std::floor(poids * 30 / std::exp(d / 15)) + 1);
    }
    return 1;
}

namespace {

// The nearest multiple h of 30 degrees (0..6) of the separation of two longitudes (degrees) and
// the distance to it in degrees.
void AspectTrentaine(double li, double lj, int& h, double& delta)
{
    // Folds the separation to units of 30 degrees whatever the order or the wrap: 10 and 95 give x
    // = 0.264, f = 2.833, so h = 3 with delta 5.
    const double x = (li - lj) / 360.0 + 0.5;
    const double f = std::fabs(x - std::floor(x) - 0.5) * 12;
    h = int(std::floor(f + 0.5));
    delta = std::fabs(f - h) * 30;
}

}  // namespace

ResultatDomitude CalculerDomitudeAspects(const std::array<double, 10>& mondaines,
                                         const std::array<double, 10>& longitudes)
{
    ResultatDomitude r;
    std::array<float, 10>& C = r.angulaire;
    std::array<float, 10>& A = r.aspects;
    std::array<float, 10> B{};
    // B is the working strength that aspects pass from planet to planet, C the fixed angular part.
    // B starts equal to C, changes within each pass and feeds the next one.
    for (size_t p = 0; p < 10; ++p) B[p] = C[p] = ScoreAngulaireDomitude(mondaines[p]);
    float S = 1;
    for (float b : B) S += b;
    for (int passe = 0; passe < 3; ++passe) {
        if (passe > 0)
            for (float& b : B) b = b * 100 / S;
        A[0] = 0;
        for (size_t j = 1; j < 10; ++j) {
            // A[j] is cleared when its turn comes and A[i], with i below j, was cleared earlier in
            // the pass, so both can gather amounts here. B is updated in place, so a pair already
            // sees the gains of the pairs before it: changing the loop order changes the scores.
            A[j] = 0;
            for (size_t i = 0; i < j; ++i) {
                int h = 0;
                double delta = 0;
                AspectTrentaine(longitudes[i], longitudes[j], h, delta);
                if (h == 1 || h == 5) continue;
                // The orb starts from the lower-numbered planet: for 0 and 1 it is 12 + 2 + 4 =
                // 18, reduced to 10.8 for h = 3 or 4 and to 5.4 for h = 2; for 0 and 6 it is 15.
                double orbe = i <= 4 ? 12 : 10;
                if (i <= 1) {
                    orbe += 2;
                    if (i == 1 || j == 1) orbe += 4;
                }
                if (i == 0 && j >= 4) orbe += 1;
                if (h >= 2 && h <= 4) orbe *= 0.6;
                if (h == 2) orbe /= 2;
                if (delta > orbe) continue;
                // The digit at h is the aspect's weight: 6 for 0, 90 and 180 degrees, 4 for 120, 2
                // for 60. When i is the Sun or the Moon, j also gains the whole weight and i a
                // quarter of it.
                const float w = float(QStringLiteral("6026416")[h].digitValue());
                const float bonus = i < 2 ? w : 0;
                A[j] = w / 30 * B[i] + A[j] + bonus;
                A[i] = w / 30 * B[j] + A[i] + bonus / 4;
                B[i] = A[i] + C[i];
                B[j] = A[j] + C[j];
            }
        }
        // On the last pass S sums the aspect shares instead of the strengths, because the final
        // scores divide by it. Starting at 1 keeps the divisor above 0 when no planet has an
        // aspect.
        S = 1;
        for (size_t p = 0; p < 10; ++p) S += passe < 2 ? B[p] : A[p];
    }
    r.somme = S;
    for (size_t p = 0; p < 10; ++p) r.scores[p] = float(std::floor(100 * A[p] / S + C[p] + 0.5f));
    return r;
}

void ForcesDomitudeAspects()
{
    const int16_t s = Slot();
    std::array<double, 10> mondaines{}, longitudes{};
    for (int16_t p = 0; p <= 9; ++p) {
        mondaines[size_t(p)] = FC::Normaliser360(
            SphereLocale::GetPositionMondainePoint(p, 2, LongitudeTropicalePoint[size_t(s)][size_t(p)]) * kRadDeg);
        longitudes[size_t(p)] = LongitudeDegres(s, p);
    }
    const ResultatDomitude r = CalculerDomitudeAspects(mondaines, longitudes);
    // A row of the ten planets' values under their names; the total row's title cell is written
    // before it, so that row has none of its own.
    const auto ligne = [](const QString& titre, const std::array<float, 10>& v, float facteur,
                          bool celluleTitre = true) {
        if (!ModeGrilleForces) return;
        if (celluleTitre) Cellule(titre);
        for (int16_t p = 0; p <= 9; ++p) {
            TypCelluleTableau c = Texte(Format(v[size_t(p)] * facteur, QStringLiteral("#0.0")));
            c.Couleur = CellulePlanete(p).Couleur;
            Ancien::AjouterCellule(c, p == 9);
        }
    };
    if (ModeGrilleForces) {
        Placer(0, 0);
        CelluleSoulignee(Ressources::Texte(1630));
        for (int16_t p = 0; p <= 9; ++p) Ancien::AjouterCellule(CellulePlanete(p), p == 9);
    }
    ligne(QStringLiteral("Distances à un Angle (en domitude Placidus)"), r.angulaire, 1);
    ligne(QString::fromUtf8("Distance à l’aspect exact (3 itérations)"), r.aspects, 100 / r.somme);
    if (ModeGrilleForces) CelluleSoulignee(Ressources::Texte(1728));
    ligne(QString(), r.scores, 1, false);
    for (int16_t p = 0; p <= 9; ++p) ForcesPlanetes[size_t(s)][size_t(p)] = r.scores[size_t(p)];
}

// ---- Method 17: angles, aspects, dignity and rulers -----------------------------------------------
namespace {

// A value taken to the nearest tenth (halves away from zero).
double Dixieme(double v)
{
    return std::floor(v * 10 + 0.5) / 10;
}

QString TexteValeur(double v)
{
    return v == std::floor(v) ? Nombre(v) : Format(v, QStringLiteral("#.0"));
}

}  // namespace

double ValeurAngleForvic(double d, double poids)
{
    if (d > 15) return 0;
    if (CodeDemarrage == 121) return poids;
    // The value falls in a straight line and then drops to 0: for a weight of 8 it is 12 up to 4
    // degrees, 9 at 9.5 and 6 at 15.
    return d <= 4 ? 1.5 * poids : Dixieme(0.75 * poids + (1 - (d - 4) / 11) * 0.75 * poids);
}

void ForcesForvic()
{
    const int16_t s = Slot();
    const auto montre = [s](int16_t p) { return p >= 0 && p <= 46 && FC::PointSelectionne(false, s, p, 1); };
    const auto longitude = [s](int16_t p) { return LongitudeDegres(s, p); };
    const auto separation = [&](int16_t a, double lb) {
        double d = std::fabs(FC::Normaliser360(longitude(a) - lb));
        return d > 180 ? 360 - d : d;
    };
    // The rulers of the sign each shown point occupies (at most two).
    const auto maitres = [&](int16_t p) {
        std::array<int16_t, 2> m{-1, -1};
        if (!montre(p)) return m;
        const I8::Paire r = I8::MaitresDuSigne(27, I8::kSansSigne, LongitudePoint[size_t(s)][size_t(p)]);
        m = {r.premier, r.second};
        return m;
    };
    const I8::Paire asc = I8::MaitresDuSigne(27, I8::kSansSigne, LongitudePoint[size_t(s)][20]);
    const int16_t r1 = asc.premier, r2 = asc.second;
    // Remembers, for each receiving planet, that an aspect of an Ascendant ruler has already been
    // credited; later ruler aspects to it then count 1 instead of their full value.
    std::array<int, 10> marque{};
    const int16_t decalage = ModeGrilleForces ? 1 : 0;
    if (ModeGrilleForces) {
        Placer(0, 0);
        CelluleSoulignee(Ressources::Texte(1630));
        for (const QString& t : {Ressources::Texte(4163), QStringLiteral("0°"), QStringLiteral("180°"),
                                 QStringLiteral("90°+120°"), QStringLiteral("60°"), QStringLiteral("30+45+135+150"),
                                 Ressources::Texte(4602), Ressources::Texte(4984)})
            Cellule(t);
        CelluleSoulignee(Ressources::Texte(1728), true);
    }
    // Appends a text to a cell of the table.
    const auto ecrire = [&](int16_t ligne, int16_t colonne, const QString& texte) {
        if (!ModeGrilleForces) return;
        Ancien::CompleterCellule(int16_t(Ancien::LigneBaseTableau + ligne), colonne, texte);
    };
    // An aspect credits both ends: the receiver gets v whole, the giver half of it if it is the
    // Sun, two thirds if the Moon, all of it otherwise, and nothing if it is an angle. An aspect
    // worth 2 from the Sun to planet 4 adds 1 and 2. Each row names the other end.
    const auto crediter = [&](int16_t de, int16_t a, int16_t colonne, double v) {
        if (v <= 0) return;
        const double part = de == 0 ? v / 2 : de == 1 ? 2 * v / 3 : v;
        if (de != 19 && de != 20) {
            ForcesPlanetes[size_t(s)][size_t(de)] += float(part);
            ecrire(int16_t(decalage + de), colonne,
                   QLatin1Char('+') + TexteValeur(part) + GestionOptions::AbreviationPoint(a).toLower());
        }
        ForcesPlanetes[size_t(s)][size_t(a)] += float(v);
        ecrire(int16_t(decalage + a), colonne,
               QLatin1Char('+') + TexteValeur(v) + GestionOptions::AbreviationPoint(de).toLower());
    };
    // The additions below need 0 as a start, as CalculerForces leaves kSansForce in the row.
    // Hidden planets therefore end with at least 0 rather than without a score.
    for (int16_t p = 0; p <= 9; ++p) ForcesPlanetes[size_t(s)][size_t(p)] = 0;

    // Angles.
    for (int16_t p = 0; p <= 9; ++p) {
        if (!montre(p)) continue;
        if (ModeGrilleForces) EcrireA(int16_t(p + 1), 0, CelluleNomPoint(p));
        const double a = longitude(20), mc = longitude(19);
        double total = 0;
        for (const auto& [angle, poids] : {std::pair{a, 8.0}, {mc, 8.0}, {a + 180, 7.0}, {mc + 180, 7.0}}) {
            total += ValeurAngleForvic(separation(p, angle), poids);
        }
        ForcesPlanetes[size_t(s)][size_t(p)] += float(total);
        if (ModeGrilleForces && total > 0) EcrireA(int16_t(p + 1), 1, Texte(TexteValeur(total)));
    }

    // Aspects.
    std::vector<int16_t> aspectants{20, 19, r1, r2};
    // The first four places are the angles and the rulers, which n >= 4 tells apart below. Planet
    // 9 is left out because it has no higher-numbered partner.
    for (int16_t p = 0; p <= 8; ++p)
        if (p != r1 && p != r2) aspectants.push_back(p);
    for (size_t n = 0; n < aspectants.size(); ++n) {
        const int16_t P = aspectants[n];
        if (P < 0 || !montre(P)) continue;
        const bool planete = n >= 4;
        const bool maitre = P == r1 || P == r2;
        const bool luminaire = P == 0 || P == 1, rapide = P >= 2 && P <= 4;
        // Ordinary planets look only at higher numbers, so their pairs come up once; the angles
        // and the rulers look at all ten.
        for (int16_t Q = planete ? int16_t(P + 1) : int16_t(0); Q <= 9; ++Q) {
            if (Q == P || !montre(Q)) continue;
            if (!maitre && (Q == r1 || Q == r2)) continue;
            const double d = separation(P, longitude(Q));
            int aspect = -1;   // 0 conj, 1 opp, 2 square or trine, 3 sextile, 4 minor
            // The ranges do not overlap, so the order of these tests has no effect: 9 degrees
            // around 120 ends at 129, and the next one opens at 133.
            if (d <= 13) aspect = 0;
            if (std::fabs(d - 180) <= 13) aspect = 1;
            if (std::fabs(d - 90) <= 8) aspect = 2;
            if (std::fabs(d - 120) <= 9) aspect = 2;
            if (std::fabs(d - 60) <= 4) aspect = 3;
            for (double m : {30.0, 45.0, 150.0, 135.0})
                if (std::fabs(d - m) <= 2) aspect = 4;
            if (aspect < 0) continue;
            // With two rulers their pair comes up twice, once from each; the second time it takes
            // the ordinary branch, since Q is then the first ruler.
            const bool casMaitre = P == r1 || (P == r2 && Q != r1);
            const bool qLuminaire = Q == 0 || Q == 1, qRapide = Q >= 2 && Q <= 4;
            int& m = marque[size_t(Q)];
            double v = 0;
            int16_t colonne = 2;
            switch (aspect) {
            case 0:
                if (casMaitre) {
                    if (m) {
                        v = 1;
                    } else {
                        // From 9 within 3.5 degrees down to 4.5 at 13: a distance of 8.25 gives
                        // 6.75, taken to 6.8. The mark keeps the whole part, and only its being
                        // non-zero matters afterwards.
                        v = CodeDemarrage == 121 ? 6 : d <= 3.5 ? 9 : Dixieme((1 - (d - 3.5) / 9.5) * 4.5 + 4.5);
                        m = int(v);
                    }
                } else {
                    v = P == 0 ? 5 : P == 1 ? 4 : rapide ? 1 : 0;
                }
                break;
            case 1:
                colonne = 3;
                if (!(maitre || (planete && P <= 4))) break;
                if (casMaitre) {
                    v = m ? 1 : 4;
                    if (!m) m = 4;
                } else {
                    v = P == 0 ? 3 : P == 1 ? 4 : rapide ? 1 : 0;
                }
                break;
            case 2:
            case 3:
                colonne = aspect == 2 ? 4 : 5;
                if (!(maitre || (planete && P <= 4) || P == 19 || P == 20)) break;
                if (casMaitre) {
                    v = qLuminaire ? 2 : qRapide ? 1 : 0;
                    if (v > 0) {
                        // The mark is set only when something was earned, so an aspect to a slow
                        // planet does not use up the first full credit.
                        if (m) v = 1;
                        else m = int(v);
                    }
                } else {
                    v = luminaire || P == 19 || P == 20 ? 2 : rapide ? 1 : 0;
                }
                break;
            default:
                colonne = 6;
                if (!(luminaire || maitre)) break;
                if (casMaitre) {
                    v = m ? 1 : 2;
                    if (!m) m = 2;
                } else {
                    v = luminaire ? 2 : 0;
                }
                break;
            }
            crediter(P, Q, colonne, v);
        }
    }

    // Rulerships.
    const std::pair<int16_t, int> donneurs[] = {{0, 3}, {1, 3}, {20, 3}, {r1, 3}, {19, 2}, {2, 1}, {3, 1}, {4, 1}};
    for (const auto& [donneur, poids] : donneurs) {
        // The list may hold the first ruler twice: if r1 is the Sun it gives 3 to the rulers of
        // its sign two times, 6 in all. The -1 of an absent ruler is skipped, and the receiving
        // planet need not be shown.
        if (donneur < 0 || !montre(donneur)) continue;
        for (int16_t m : maitres(donneur)) {
            if (m < 0 || m > 9) continue;
            ForcesPlanetes[size_t(s)][size_t(m)] += float(poids);
            ecrire(int16_t(decalage + m), 8,
                   QLatin1Char('+') + QString::number(poids) + GestionOptions::AbreviationPoint(donneur).toLower());
        }
    }

    // Dignity and total.
    for (int16_t p = 0; p <= 9; ++p) {
        if (!montre(p)) continue;
        int dignite = 0;
        if (I8::TesterDignite(2, p, LongitudePoint[size_t(s)][size_t(p)])) dignite += 4;
        if (I8::TesterDignite(3, p, LongitudePoint[size_t(s)][size_t(p)])) dignite += 4;
        ForcesPlanetes[size_t(s)][size_t(p)] += float(dignite);
        if (ModeGrilleForces) {
            if (dignite) EcrireA(int16_t(p + 1), 7, Texte(Nombre(dignite)));
            EcrireA(int16_t(p + 1), 9, Texte(Nombre(ArrondiBanquier(ForcesPlanetes[size_t(s)][size_t(p)]))));
        }
    }
    // Row 0 holds the headings and rows 1 to 10 the planets, so later output starts on row 11.
    if (ModeGrilleForces) Placer(11, 0);
}

// ---- Method 5: angles and aspects with the Ascendant ruler ---------------------------------------
void ForcesMirvault()
{
    const int16_t s = Slot();
    std::array<float, 48> scores{};
    if (ModeGrilleForces) {
        Placer(0, 0);
        CelluleSoulignee(Ressources::Texte(1630));
        Cellule(Ressources::Texte(4163));
        Cellule(Ressources::Texte(4162));
        CelluleSoulignee(Ressources::Texte(1728), true);
        for (int16_t p = 0; p <= 9; ++p) Ancien::AjouterCellule(CelluleNomPoint(p), true);
    }
    // The rulers of the Ascendant's sign, the first one R1.
    const I8::Paire maitres = I8::MaitresDuSigne(27, I8::kSansSigne, LongitudePoint[size_t(s)][20]);
    for (int16_t r : {maitres.premier, maitres.second})
        if (r >= 0 && r < 48) scores[size_t(r)] += 1;
    const int16_t r1 = maitres.premier;
    // The angles: orb 12 and 8 points for each of the four.
    {
        // Table writing is off during this block, so that CritereAngles adds its points without
        // cells of its own; the saved flag comes back at the closing brace.
        const Restaurer<bool> grille(ModeGrilleForces);
        ModeGrilleForces = false;
        std::array<int16_t, 33> angles{};
        for (int n = 0; n < 4; ++n) {
            angles[size_t(2 * n)] = 12;
            angles[size_t(2 * n + 1)] = 8;
        }
        CritereAngles(angles, scores);
    }
    // Conjunctions and oppositions within 12 (6 points), squares and trines within 6 (3 points).
    for (int16_t j = 1; j <= 9; ++j)
        for (int16_t i = 0; i < j; ++i) {
            int h = 0;
            double delta = 0;
            AspectTrentaine(LongitudeDegres(s, i), LongitudeDegres(s, j), h, delta);
            float points = 0;
            if ((h == 0 || h == 6) && delta <= 12) points = 6;
            else if ((h == 3 || h == 4) && delta <= 6) points = 3;
            if (points == 0) continue;
            const auto fort = [r1](int16_t p) { return p == 0 || p == 1 || p == r1; };
            // A light or the first ruler passes the whole amount to its partner: the Sun conjunct
            // planet 4 gives planet 4 the 6 points and the Sun none. Planets 4 and 5, neither of
            // them the ruler, would get 3 each. The test on numbers above 1 keeps the lights from
            // receiving a whole amount, so the Sun and the Moon share theirs.
            if (fort(i) && j > 1) {
                scores[size_t(j)] += points;
            } else if (fort(j) && i > 1) {
                scores[size_t(i)] += points;
            } else {
                scores[size_t(i)] += points / 2;
                scores[size_t(j)] += points / 2;
            }
        }
    for (int16_t p = 0; p <= 9; ++p) ForcesPlanetes[size_t(s)][size_t(p)] = scores[size_t(p)];
}

// ---- Method 15: the user's weights --------------------------------------------------------------
void ForcesUtilisateur()
{
    const int16_t s = Slot();
    std::array<float, 48> scores{};
    if (!ForcesProgrammables(scores)) return;
    for (int16_t colonne = 1; colonne <= 16; ++colonne) {
        const int16_t p = PointDeColonneForce(colonne);
        if (p >= 0 && p <= 46 && FC::PointSelectionne(false, s, p, 1))
            ForcesPlanetes[size_t(s)][size_t(p)] = scores[size_t(p)];
    }
    if (CodeDemarrage == 105)
        for (int16_t p : {19, 20}) ForcesPlanetes[size_t(s)][size_t(p)] = scores[size_t(p)];
}

// ---- Method 21: angularity and clusters ---------------------------------------------------------
namespace {

// Adds to a planet's score and, in table mode, writes the amount (one decimal) at the current row.
void AjouterForce21(int16_t slot, int16_t ligne, int16_t point, double valeur)
{
    ForcesPlanetes[size_t(slot)][size_t(point)] += float(valeur);
    if (ModeGrilleForces) EcrireA(ligne, int16_t(point + 1), Texte(Nombre(ArrondiBanquier(valeur * 10) / 10)));
}

}  // namespace

void ForcesAmasAngles()
{
    const int16_t s = Slot();
    for (int16_t p = 0; p <= 9; ++p) ForcesPlanetes[size_t(s)][size_t(p)] = 0;
    std::array<double, 10> l{};
    for (int16_t p = 0; p <= 9; ++p) l[size_t(p)] = LongitudeDegres(s, p);
    const double asc = FC::Normaliser360(CuspesSlot[size_t(s)][12] * kRadDeg);

    if (ModeGrilleForces) {
        // The heading row and the labels down column 0.
        Placer(0, 0);
        CelluleSoulignee(Ressources::Texte(1630) + SeparateurDeuxPoints);
        for (int16_t p = 0; p <= 9; ++p) EcrireA(0, int16_t(p + 1), CellulePlanete(p));
        const auto etiquette = [](int16_t ligne, const QString& texte, bool gris) {
            TypCelluleTableau c = Texte(texte);
            c.Couleur = gris ? Voisin::CouleurGrisClair() : OptCouleur[245];
            EcrireA(ligne, 0, c);
        };
        etiquette(1, Ressources::Texte(4599), false);
        for (int16_t k = 0; k <= 9; ++k)
            etiquette(int16_t(2 + k), QLatin1Char('(') + NomsPoints[size_t(13 + k)].trimmed() + QLatin1Char(')'), true);
        etiquette(12, Ressources::Texte(4600), false);
        etiquette(13, Ressources::Texte(4601), false);
        etiquette(14, Ressources::Texte(4602), false);
        // The names of the Ascendant and of the Sun (the name tables hold the points from 13 on).
        etiquette(15, NomsPoints[13 + 20].trimmed(), true);
        etiquette(16, NomsPoints[13].trimmed(), true);
        etiquette(17, Ressources::Texte(4261), true);
        etiquette(18, Ressources::TextePartie(4232, 1), true);
        etiquette(19, Ressources::Texte(4603), false);
        etiquette(20, Ressources::Texte(4604), false);
    }

    // Rulers of the signs of the Ascendant, the Sun, each cluster and the Midheaven.
    const auto maitres = [&](int16_t ligne, int16_t signe) {
        for (int16_t p = 0; p <= 9; ++p) {
            const float w = PoidsDignite(p, signe);
            // A planet linked to several of the signs tested gains each time: planet 0 earns 1.5
            // for an Ascendant in sign 4 and 1.5 more if the Sun is there too.
            if (w <= 0) continue;
            EcrireA(ligne, int16_t(p + 1), Texte(QStringLiteral("x")));
            AjouterForce21(s, 19, p, w);
        }
    };
    maitres(15, int16_t(asc / 30.0) % 12);
    maitres(16, int16_t(l[0] / 30.0) % 12);
    const QString amas = AmasDeLongitudes(l, 10.0f);
    // The list has four characters per cluster, of which the first two are the sign; a sign with
    // two clusters is therefore credited twice.
    for (qsizetype i = 0; i + 4 <= amas.size(); i += 4) maitres(17, int16_t(amas.mid(i, 2).toInt()));
    maitres(18, int16_t(LongitudeDegres(s, 19) / 30.0) % 12);

    // The first five angles are the major aspects, which k <= 4 tells apart below. The ranges
    // leave gaps between them, as from 42 to 43, so a pair of planets matches one angle at most.
    static constexpr int16_t kAngles[14] = {0, 60, 90, 120, 180, 30, 40, 45, 72, 108, 135, 144, 150, 162};
    static constexpr int16_t kOrbes[14] = {10, 4, 6, 8, 10, 2, 2, 2, 2, 2, 2, 2, 3, 3};
    for (int16_t g = 0; g <= 9; ++g) {
        const double L = l[size_t(g)];
        const int16_t signe = int16_t(L / 30.0) % 12;
        // Angularity: within 10 degrees of the Ascendant, or of the Milieu Ecliptique 90 degrees
        // before it.
        double b = FC::Normaliser360(asc - L);
        if (std::fabs(b - 90) <= 10) AjouterForce21(s, 1, g, 1);
        if (b > 180) b = 360 - b;
        if (b <= 10) AjouterForce21(s, 1, g, 1);
        // Aspects to the other planets.
        int compte = 0;
        float rayonnement = 0;
        bool configuration = false;
        std::array<std::array<int, 5>, 2> cotes{};   // major aspects by side (0 behind, 1 ahead)
        for (int16_t i = 0; i <= 9; ++i) {
            if (i == g) continue;
            double e = FC::Normaliser360(L - l[size_t(i)]);
            const int cote = e > 180 ? 1 : 0;
            if (e > 180) e = 360 - e;
            for (int k = 0; k < 14; ++k) {
                if (std::fabs(float(e) - float(kAngles[k])) > float(kOrbes[k])) continue;
                const bool majeur = k <= 4;
                const double montant = majeur ? 1 : 0.5;
                if (i == 0) AjouterForce21(s, 13, g, montant);
                if (PoidsDignite(i, signe) > 0) AjouterForce21(s, 20, g, montant);
                // Held back until all the aspects are known; it is added once, if the planet meets
                // one of the conditions after the loop. Three major and two minor aspects make
                // five and bring 0.9 + 0.4 = 1.3.
                rayonnement += majeur ? 0.3f : 0.2f;
                ++compte;
                EcrireA(int16_t(2 + i), int16_t(g + 1), [&] {
                    TypCelluleTableau c = Texte(QString::number(kAngles[k]) + QChar(0xB0));
                    if (OptCouleur[278] == 1) c.Couleur = Voisin::CouleurGrisClair();
                    return c;
                }());
                if (majeur) {
                    ++cotes[size_t(cote)][size_t(k)];
                    if (k <= 3 && cotes[0][size_t(k)] > 0 && cotes[1][size_t(k)] > 0) configuration = true;
                }
            }
        }
        // A trine and a sextile must lie on the same side, while the opposition and the square
        // below may come from either.
        const bool trigoneSextile = (cotes[0][3] > 0 && cotes[0][1] > 0) || (cotes[1][3] > 0 && cotes[1][1] > 0);
        const bool oppositionCarre = cotes[0][4] + cotes[1][4] > 0 && cotes[0][2] + cotes[1][2] > 0;
        if (compte >= 5 || trigoneSextile || oppositionCarre || configuration) AjouterForce21(s, 12, g, rayonnement);
        const float w = PoidsDignite(g, signe);
        if (w > 0) AjouterForce21(s, 14, g, w);
    }
    if (ModeGrilleForces) Placer(21, 0);
}

// ---- Method 23: the certified planetary dominant -----------------------------------------------
void DominanteCertifiee()
{
    // Must come first: ScoresCertifies reads PositionMondainePoint without filling it, so a caller
    // that goes to it directly needs the mundane positions of the slot ready beforehand.
    SphereLocale::CalculerPositionsMondaines(2, Slot(), false);
    ScoresCertifies();
}

void ScoresCertifies()
{
    const int16_t s = Slot();
    std::array<int, 10> aspects{};
    std::array<bool, 10> lune{}, ascendant{};
    // Indexed by the separation in steps of 30 degrees. The comparison with the orb is strict, so
    // the 0 at 30 and 150 degrees shuts those aspects out.
    static constexpr double kOrbes[7] = {10, 0, 6, 8, 8, 0, 10};
    for (int16_t a = 0; a <= 9; ++a)
        for (int16_t b = int16_t(a + 1); b <= 20; ++b) {
            if (!I8::EstPlanete(b) && b != 19 && b != 20) continue;
            const double ecart = std::fabs(FC::Normaliser180(LongitudeDegres(s, a) - LongitudeDegres(s, b)));
            const int k = std::clamp(int(ArrondiBanquier(ecart / 30.0)), 0, 6);
            if (!(std::fabs(ecart - 30.0 * k) < kOrbes[k])) continue;
            // Angles add to the count of the planet but have no count themselves: a planet with
            // three planetary aspects and aspects to both angles reaches the five the criterion
            // asks.
            ++aspects[size_t(a)];
            if (I8::EstPlanete(b)) ++aspects[size_t(b)];
            if (a == 1 && I8::EstPlanete(b)) lune[size_t(b)] = true;
            if (b == 1) lune[size_t(a)] = true;
            if (b == 20) ascendant[size_t(a)] = true;
        }
    for (int16_t p = 0; p <= 9; ++p) ForcesPlanetes[size_t(s)][size_t(p)] = 0;

    int16_t ligne = 0;
    if (ModeGrilleForces) {
        Placer(0, 0);
        CelluleSoulignee(QStringLiteral("Dominante Planétaire Certifiée :"));
        Cellule(QStringLiteral("Poids"));
        for (int16_t p = 0; p <= 9; ++p) EcrireA(0, int16_t(p + 2), CellulePlanete(p));
    }
    // Primary rulers by sign, Aries to Pisces (modern rulers).
    static constexpr int16_t kMaitres[12] = {4, 3, 2, 1, 0, 2, 3, 9, 5, 6, 7, 8};
    const auto mondaine = [s](int16_t p) {
        return FC::Normaliser360(PositionMondainePoint[size_t(s)][size_t(p)] * kRadDeg);
    };
    const auto neuvieme = [&](int16_t p) {
        if (OptInt[1] == 0) {
            const double c9 = CuspeDegres(s, 8);
            double c10 = CuspeDegres(s, 9);
            // A cusp past 0 degrees is lifted so that the mean falls inside the house: 340 and 20
            // become 340 and 380, with the middle at 360 and a sector from 355 to 365.
            if (c10 < c9) c10 += 360;
            double milieu = (c9 + c10) / 2;
            if (milieu > 360) milieu -= 360;
            double debut = milieu - 5;
            if (debut < 0) debut += 360;
            return EstDansSecteur(debut, milieu + 5, LongitudeDegres(s, p));
        }
        // The middle of house IX in mundane degrees: it runs from 240 to 270 with the MC at 270,
        // so 255 plus or minus 5.
        return EstDansSecteur(250, 260, mondaine(p));
    };
    struct Critere {
        const char* libelle;
        float poids;
        std::function<bool(int16_t)> remplit;
    };
    const int16_t maitreAsc = kMaitres[I8::SigneDeDegres(LongitudeDegres(s, 20))];
    const int16_t maitreDes = kMaitres[I8::SigneDeDegres(LongitudeDegres(s, 22))];
    const Critere criteres[7] = {
        {"Aspect majeur à la Lune", 8.3f, [&](int16_t p) { return p != 1 && lune[size_t(p)]; }},
        {"Planètes formant au moins 5 aspects Majeurs", 8.2f, [&](int16_t p) { return aspects[size_t(p)] >= 5; }},
        {"Maître de l'Ascendant", 7.6f, [&](int16_t p) { return p == maitreAsc; }},
        {"En Maison XII", 5.3f, [&](int16_t p) { return EstDansSecteur(330, 360, mondaine(p)); }},
        {"Maître du Descendant", 5.2f, [&](int16_t p) { return p == maitreDes; }},
        {"Aspect majeur à l'Ascendant", 4.7f, [&](int16_t p) { return ascendant[size_t(p)]; }},
        {"En Maison IX Centré (+/- 5°)", 1.9f, neuvieme},
    };
    // A planet adds the weight of each criterion it meets: aspected by the Moon and ruler of the
    // Ascendant, it gets 8.3 + 7.6 = 15.9. Hidden planets are scored like the others.
    for (const Critere& c : criteres) {
        ++ligne;
        if (ModeGrilleForces) {
            Placer(ligne, 0);
            Cellule(QString::fromUtf8(c.libelle));
            Cellule(QLocale().toString(double(c.poids)));
        }
        for (int16_t p = 0; p <= 9; ++p) {
            if (!c.remplit(p)) continue;
            ForcesPlanetes[size_t(s)][size_t(p)] += c.poids;
            if (ModeGrilleForces) {
                TypCelluleTableau marque = Texte(QStringLiteral("1"));
                marque.Couleur = CellulePlanete(p).Couleur;
                EcrireA(ligne, int16_t(p + 2), marque);
            }
        }
    }
    if (ModeGrilleForces) {
        ++ligne;
        EcrireA(ligne, 1, Texte(Ressources::Texte(1728)));
        for (int16_t p = 0; p <= 9; ++p) {
            TypCelluleTableau t = Texte(Format(ForcesPlanetes[size_t(s)][size_t(p)], QStringLiteral("#0.0")));
            t.Couleur = CellulePlanete(p).Couleur;
            EcrireA(ligne, int16_t(p + 2), t);
        }
    }
}

// ---- The dispatcher -----------------------------------------------------------------------------
namespace {

// The Indian strengths (methods 6 and 8) of the slot, Sun to Saturn.
void ForcesIndiennesSlot(int16_t methode)
{
    // The chart itself in the method's zodiac, whatever divisional chart is shown, as the strengths
    // table computes it.
    const int16_t s = Slot();
    HI::DonneesForces d;
    const HI::ResultatForces r = HI::ForcesIndiennesDuTheme(s, methode, &d);
    for (int16_t i = 0; i <= 6; ++i)
        if (d.connue[size_t(i)])
            ForcesPlanetes[size_t(s)][size_t(HI::OrdrePlanetesIndiennes(i))] = float(r.total[size_t(i)]);
}

bool CommandeSansGrille(int16_t commande)
{
    return AS::DansClasseCommande("forces-sans-grille", commande);
}

}  // namespace

bool CriteresForcesEcrits()
{
    return OptInt[51] == 1 && !CommandeSansGrille(CommandePrecedente) && Ancien::RapportOuvert() &&
           Ancien::EcrireRapport && CommandeCourante != 102 && CommandeCourante != 350;
}

bool GrilleForcesDemandee()
{
    return MethodeAvecGrille(OptInt[38]) && CriteresForcesEcrits();
}

bool MethodeDisponible(int16_t methode)
{
    // Method 0 falls back on its built-in tables; the user's method needs its weights file, the
    // scripted methods their scripts.
    if (methode == 15) return QFileInfo::exists(CheminForcesU());
    if (methode == 13) return QFileInfo::exists(LOSSANE::CheminMaitresDegres());
    if (methode == 3 || methode == 4 || methode == 11 || methode == 12)
        return QFileInfo::exists(CheminForcesScript(methode));
    return true;
}

QString CheminForcesScript(int16_t methode)
{
    if (methode != 3 && methode != 4 && methode != 11 && methode != 12) return {};
    return Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("FORCES") + QString::number(methode) +
                                                           QStringLiteral("FR.dat"));
}

void ForcesScriptees(int16_t methode)
{
    const QString chemin = CheminForcesScript(methode);
    if (chemin.isEmpty() || !QFileInfo::exists(chemin) || !ServicesRequetesForces.ExecuterScriptForces) return;
    const int16_t s = Slot();
    if (s != 3) {
        ServicesRequetesForces.ExecuterScriptForces(chemin);
        return;
    }
    // A chart of slot 3 is scored in slot 2's place (the scripts read the charts of levels 0 and
    // 2); slot 2's scores are kept aside here, not in another slot, and its chart is computed again.
    const auto scores2 = ForcesPlanetes[2];
    const Restaurer<int16_t> courant(SlotCourant);
    ASTHEME::Interne::CopierSlotCalcul(3, 2);
    SlotCourant = 2;
    for (size_t p = 0; p <= 46; ++p) ForcesPlanetes[2][p] = kSansForce;
    ServicesRequetesForces.ExecuterScriptForces(chemin);
    // The results are taken over before slot 2 gets its own scores back; the reverse order would
    // lose them.
    for (size_t p = 0; p <= 46; ++p) ForcesPlanetes[3][p] = ForcesPlanetes[2][p];
    ForcesPlanetes[2] = scores2;
    // Set again so that slot 2 is current for the recalculation even if the script moved it;
    // courant then puts the caller's slot back on return.
    SlotCourant = 2;
    ASTHEME::CalculerThemeCommande(CommandeCourante, 0);
}

void EnteteTableauScript()
{
    if (!ModeGrilleForces) return;
    // Column 0 stays empty above the criteria's captions.
    Ancien::ColonneTableau = 1;
    for (int16_t p = 0; p <= 9; ++p) Ancien::AjouterCellule(CelluleNomPoint(p), p == 9);
}

void CelluleTableauScript(const QString& texte) { Cellule(texte); }

void FinLigneTableauScript()
{
    if (ModeGrilleForces) Ancien::FinLigne();
}

void AjouterForce(int16_t point, double valeur)
{
    if (point < 0 || point > 46) return;
    float& f = ForcesPlanetes[size_t(Slot())][size_t(point)];
    // A point without a score stays without one, so adding here cannot bring a point into the
    // rankings.
    if (f != kSansForce) f = float(f + valeur);
}

void EnteteTableauForces()
{
    if (!ModeGrilleForces) return;
    Ancien::ColonneTableau = 0;
    Cellule(Ressources::Texte(1630));
    for (int16_t p = 0; p <= 9; ++p) Ancien::AjouterCellule(CelluleNomPoint(p), p == 9);
}

void EcrireValeurForce(int16_t point, double valeur)
{
    if (!ModeGrilleForces || point < 0) return;
    // The row is saved because writing a cell may move it; a caller can thus fill several columns
    // of one row before LegendeLigneForces closes it.
    const int16_t ligne = Ancien::LigneTableau;
    Ancien::ColonneTableau = int16_t(point + 1);
    Ancien::AjouterCellule(Texte(Nombre(valeur)));
    Ancien::LigneTableau = ligne;
}

void LegendeLigneForces(const QString& legende)
{
    if (!ModeGrilleForces) return;
    Ancien::ColonneTableau = 0;
    Ancien::AjouterCellule(Texte(legende), true);
}

void CalculerForces()
{
    const int16_t s = Slot();
    // Done before any test, so that a chart without strengths or a method not handled below leaves
    // no scores of an earlier run.
    for (int16_t p = 0; p <= 46; ++p) ForcesPlanetes[size_t(s)][size_t(p)] = kSansForce;
    if (!EstCarteAvecForces(CommandeMemorisee, s)) return;
    const Restaurer<bool> grille(ModeGrilleForces);
    ModeGrilleForces = CriteresForcesEcrits();
    const int16_t methode = OptInt[38];
    switch (methode) {
    case 0: ForcesSeptCriteres(); break;
    case 2: ForcesDomitudeAspects(); break;
    case 5: ForcesMirvault(); break;
    case 15: ForcesUtilisateur(); break;
    case 17: ForcesForvic(); break;
    case 6:
    case 8: ForcesIndiennesSlot(methode); break;
    case 14: {
        // The dignities of the seven traditional planets, their table written under the grid
        // option; the output mode stays the caller's.
        const Restaurer<int16_t> mode(ModeAffichage);
        const Ancien::ResultatDignites r = Ancien::DignitesPlanetes(true, ModeGrilleForces, false);
        // Makes sure the program goes on in the slot that was scored. Seven totals are copied, so
        // the points from 7 up keep kSansForce.
        SlotCourant = s;
        for (size_t p = 0; p <= 6; ++p) ForcesPlanetes[size_t(s)][p] = r.totaux[p];
        break;
    }
    case 3:
    case 4:
    case 11:
    case 12: ForcesScriptees(methode); break;
    case 13: LOSSANE::DominantesLossand(); break;
    case 16:
        if (ServicesRequetesForces.ForcesAspects) ServicesRequetesForces.ForcesAspects();
        break;
    case 18: Vintor::Executer(); break;
    case 21: ForcesAmasAngles(); break;
    case 23: DominanteCertifiee(); break;
    // The scores of the essential dignities of the seven traditional planets.
    case 19:
    case 20: MA::CalculerDignites(1); break;
    default: break;   // not computed here: the scores stay without value
    }
    if (ModeGrilleForces) Ancien::FinLigne();
    // The statistics of distributions keep only the four strongest planets.
    if (CommandePrecedente == 349) {
        // Mode 0 gives ten digits, so places 4 to 9 exist. The planets there get -1 rather than
        // kSansForce, so a later ranking still counts them as scored.
        const QString ordre = ClasserPlanetesForces(0, 9);
        for (int i = 4; i < 10; ++i) ForcesPlanetes[size_t(s)][size_t(ordre[i].digitValue())] = -1;
    }
}

void ForcesSelonMethode(int16_t methode)
{
    const Restaurer<int16_t> ligne(Ancien::LigneTableau), colonne(Ancien::ColonneTableau);
    // Restored on return with the table position, so a caller's own report is left as it was.
    // Option 51 is turned off because CriteresForcesEcrits needs it at 1, which keeps this run
    // from writing a table.
    const Restaurer<int16_t> m(OptInt[38]), grille(OptInt[51]);
    OptInt[38] = methode;
    FC::SetOptionOui(51, false);
    CalculerForces();
}

float Force(int16_t slot, int16_t point)
{
    if (slot < 0 || slot > 3 || point < 0 || point > 47) return kSansForce;
    return ForcesPlanetes[size_t(slot)][size_t(point)];
}

}  // namespace FORCES

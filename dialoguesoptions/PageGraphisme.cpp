/*
 * Fills a record from the chart drawing options, derives from the drawing type which controls
 * apply, and stores the changes. Ouvrir turns option values into button numbers, with -1 in many
 * groups when no button stands for the value, and Ecritures turns them back, so the two mappings
 * must be changed together. Accepter builds the list of writes for the opening record and for the
 * edited one and carries out those missing from the first. An option value the page cannot show
 * therefore survives as long as the record is unchanged.
 */
#include "dialoguesoptions/PageGraphisme.h"

#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "drawing/Predicats.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"

#include <QFileInfo>
#include <cmath>

namespace PageGraphisme {

namespace {

bool Couronne(int16_t t) { return GR::EstDessinCouronne(t); }
bool Carre(int16_t t) { return GR::EstDessinCarre(t); }
bool Cercle(int16_t t) { return GR::EstDessinCercleZodiacal(t); }
bool Cadran(int16_t t) { return GR::EstDessinCadran(t); }

// The index of a stored value among a group's values, -1 when no button shows it.
int16_t Indice(int16_t valeur, int16_t nombre) { return valeur >= 0 && valeur < nombre ? valeur : int16_t(-1); }

// The numeric value of a text rounded to a whole number (halves to even), kept finite.
double Arrondi(const QString& texte)
{
    const double v = Vb::ArrondiBanquier(Vb::Val(texte));
    return std::isfinite(v) ? v : 0.0;
}

int16_t Oui(bool b) { return b ? 1 : 0; }

}  // namespace

Barre BarreTaille(int i)
{
    switch (i) {
    case 0: return {0, 200};
    case 1: return {20, 150};
    case 2: return {30, 200};
    // The last bar reaches 250 only when CodeDemarrage is 283, so a size of 200 stored then opens
    // at 70 otherwise, by TexteBarreOuverture's rule.
    default: return {70, int16_t(CodeDemarrage == 283 ? 250 : 140)};
    }
}

// The limits are tested on the double, before the narrowing to int16_t, so a huge number ends at
// the maximum. For bar 1 (20 to 150), "170" gives 150 and an empty text 20, both with `borne`
// true.
int16_t ValeurBarreTaille(int i, const QString& texte, bool* borne)
{
    const Barre b = BarreTaille(i);
    const double v = Arrondi(texte);
    const bool dehors = v < b.minimum || v > b.maximum;
    if (borne) *borne = dehors;
    if (v < b.minimum) return b.minimum;
    if (v > b.maximum) return b.maximum;
    return int16_t(v);
}

// A stored value out of range opens at the minimum, not at the nearer end: for bar 1, 400 shows
// 20, where a typed 400 would become 150.
QString TexteBarreOuverture(int i, int16_t valeur)
{
    const Barre b = BarreTaille(i);
    return QString::number(valeur < b.minimum || valeur > b.maximum ? b.minimum : valeur);
}

// ---------------------------------------------------------------------------- the list

std::vector<EntreeType> ListeTypes(int16_t typeStocke, int* choisi)
{
    // The first entry is selected until the stored type turns up; an empty list leaves -1, which
    // Ouvrir turns into type 0.
    std::vector<EntreeType> liste;
    int selection = -1;
    for (int16_t position = 1; position <= 22; ++position) {
        int16_t type = 0, groupe = 0;
        if (!GestionOptions::SystemeMaisonsDeListe(position, type, groupe)) continue;
        EntreeType e;
        e.type = type;
        e.groupe = groupe;
        // Tested before the entry is added, so twelve entries go in column 0 and the thirteenth
        // starts column 1.
        e.colonne = liste.size() > 11 ? 1 : 0;
        e.nom = GestionOptions::NomTypeAffichage(type);
        e.souligne = type == 0 && LangueCourante == 1;
        if (type == typeStocke || selection < 0) selection = int(liste.size());
        liste.push_back(e);
    }
    if (liste.size() < 2)
        for (EntreeType& e : liste) e.souligne = false;
    if (choisi) *choisi = selection;
    return liste;
}

QString TitreGroupe(int16_t groupe)
{
    static const int32_t textes[3] = {2145, 2146, 1100};
    return groupe >= 0 && groupe <= 2 ? Ressources::Texte(textes[groupe]) : QString();
}

// ---------------------------------------------------------------------------- the rules

QString LettresOnglets(int16_t t)
{
    // `p` and `P` are separate tabs. A dial type ends with "GpP"; other types add Z, and also M
    // and A unless excluded by number here. TrianglesApresChoix searches this string for M, so the
    // letters are more than labels.
    QString l = QStringLiteral("G");
    if (!Cadran(t)) l += u'Z';
    l += u'p';
    if (t != 11 && t != 18 && !Cadran(t)) l += u'M';
    l += u'P';
    if (t != 6 && t != 19 && t != 11 && t != 18 && !Cadran(t)) l += u'A';
    return l;
}

Regles ReglesType(int16_t t)
{
    // Families come from the four predicates, exceptions from type numbers: 15, 20 and 21 get
    // their control whatever the family. A new drawing type must be checked against both.
    const bool K = Couronne(t), S = Carre(t), C = Cercle(t), D = Cadran(t);
    Regles r;
    r.onglets = LettresOnglets(t);
    r.orientationActive = !D && !S && !C;
    r.tailleZodiaque = !K;
    r.graduationActive = !S && !C;
    r.cas12S = t != 11 && !D;
    r.degresMinutesPermis = t == 20 || (!K && t != 11 && !D);
    r.positions = r.degresMinutesPermis;
    r.tailleCaracteres = !D;
    r.aucunChoix = D;
    r.zodiaqueSideral = t == 3;
    r.cadran = D;
    r.triangles = !S && !C && !K;
    r.abreviations = !S && !C;
    r.hachures = !S;
    r.milieuCiel = !S && !C && !K;
    r.numeros = t != 11;
    r.maisonsSeparees = t == 1 || t == 2 || t == 17 || t == 22;
    r.conjonctions = t == 15 || (!K && !D && !C);
    r.station = !D;
    r.particuliers = t == 21 || (!K && t != 11 && !D);
    r.surfaceAspects = !K && !S;
    r.traverser = t == 11 || (!S && !C && !K);
    r.texteTraverser = t == 4 ? 3208 : 2149;
    r.fauxAspects = !S;
    r.accolesActif = t == 0;
    r.couronne = t == 0;
    return r;
}

bool TrianglesApresChoix(int16_t t, const QString& lettresAvant, bool triangles)
{
    // Types 4 and 5 switch the triangles off. Coming from a type without the M tab switches them
    // on, unless OptInt(92) is 12; otherwise the present choice stays.
    if (t == 4 || t == 5) return false;
    if (!lettresAvant.contains(u'M') && OptInt[92] != 12) return true;
    return triangles;
}

std::array<QString, 4> LegendesStation(const QString& seuil)
{
    const double v = std::clamp(Arrondi(seuil), -32768.0, 32767.0);
    const QString n = QString::number(qint64(v));
    return {Ressources::Texte(4556), Ressources::TexteParametres(5283, {QStringLiteral("|1"), n}),
            Ressources::TexteParametres(5284, {QStringLiteral("|1"), n}),
            Ressources::TexteParametres(5285, {QStringLiteral("|1"), n})};
}

// ---------------------------------------------------------------------------- opening

Etat Ouvrir()
{
    Etat e;
    int choisi = 0;
    const std::vector<EntreeType> liste = ListeTypes(OptInt[29], &choisi);
    // When the stored type is not offered, the record takes the first entry; the option itself
    // changes only if another entry is then chosen.
    e.typeDessin = choisi >= 0 ? liste[size_t(choisi)].type : int16_t(0);
    static const int16_t orientations[] = {1, 2, 3, 4, 5, 7, 8};
    e.orientation = 1;
    for (int16_t o : orientations)
        if (o == OptInt[188]) e.orientation = o;
    e.donneesAngles = OptInt[158] == 0;
    e.doublerTraits = OptInt[89] != 0;
    e.fond = Indice(OptInt[210], 3);
    // A picture file that no longer exists shows as empty, and since the opening record is empty
    // too, the stored path stays until another is chosen.
    e.imageFond = QFileInfo(OptStr[65]).isFile() ? OptStr[65] : QString();
    // Stored 2, 1 and the rest become choices 1, 2 and 0; Ecritures writes them back as 2, 1 and
    // 3.
    e.souris = OptInt[231] == 2 ? 1 : OptInt[231] == 1 ? 2 : 0;
    e.cadran = OptInt[155] != 0 ? 1 : 0;
    e.age = OptInt[256] != 0;
    e.tailles = {TexteBarreOuverture(0, OptInt[2]), TexteBarreOuverture(1, OptInt[7]),
                 TexteBarreOuverture(2, OptInt[8]), TexteBarreOuverture(3, OptInt[28])};
    e.graduation = Indice(OptInt[41], 3);
    e.zodiaqueSideral = OptInt[77] == 3 ? 0 : OptInt[77] == 0 ? 1 : OptInt[77] == 2 ? 2 : -1;
    e.couronne = Indice(OptInt[274], 5);
    e.positionsPointes = OptInt[15] != 0;
    e.longitudes360 = OptInt[39] != 0;
    e.minutesPlanetes = OptInt[63] != 0;
    e.minutesMaisons = OptInt[82] != 0;
    e.degresMinutes = Indice(OptInt[42], 3);
    e.infoContexte = OptInt[262] != 0;
    e.triangles = OptInt[5] != 0;
    e.abreviationsAngles = OptInt[69] != 0;
    e.milieuCiel = Indice(OptInt[35], 4);
    e.maisonsSeparees = Indice(OptInt[187], 2);
    e.numerosMaisons = Indice(OptInt[71], 4);
    e.hachures = OptInt[106] != 0;
    e.reduireConjonctions = OptInt[34] != 0;
    e.reduireParticuliers = OptInt[75] != 0;
    e.station = Indice(OptInt[250], 4);
    // A threshold never set (or not above 0) shows 1.
    const double seuil = OptReel[71] > 0 ? OptReel[71] : 1.0;
    e.seuilStation = QString::number(qint64(std::clamp(Vb::ArrondiBanquier(seuil), -1e15, 1e15)));
    e.symbolesAspects = OptInt[76] != 0;
    e.traverser = OptInt[13] != 0;
    e.fauxAspects = OptInt2[2] != 0;
    e.aspectsFermes = OptInt[215] != 0;
    return e;
}

// ---------------------------------------------------------------------------- accepting

std::vector<Ecriture> Ecritures(const Etat& e)
{
    const Regles r = ReglesType(e.typeDessin);
    std::vector<Ecriture> w;
    const auto entier = [&w](int16_t i, int16_t v) { w.push_back({Ecriture::Int, i, double(v), {}}); };
    const auto groupe = [&entier](int16_t i, int16_t choix) {
        if (choix >= 0) entier(i, choix);
    };
    entier(158, e.donneesAngles ? 0 : 1);
    groupe(41, e.graduation);
    entier(13, Oui(e.traverser));
    entier(106, Oui(e.hachures));
    groupe(210, e.fond);
    w.push_back({Ecriture::Str, 65, 0, e.imageFond});
    entier(231, e.souris == 0 ? 3 : e.souris == 1 ? 2 : 1);
    entier(256, Oui(e.age));
    entier(262, Oui(e.infoContexte));
    w.push_back({Ecriture::Int2, 2, double(Oui(e.fauxAspects)), {}});
    entier(215, Oui(e.aspectsFermes));
    entier(34, Oui(e.reduireConjonctions));
    entier(75, Oui(e.reduireParticuliers));
    groupe(187, e.maisonsSeparees);
    groupe(35, e.milieuCiel);
    groupe(71, e.numerosMaisons);
    entier(69, Oui(e.abreviationsAngles));
    entier(39, Oui(e.longitudes360));
    entier(155, r.cadran && e.cadran == 1 ? 1 : 0);
    entier(15, Oui(e.positionsPointes));
    groupe(188, e.orientation);
    entier(29, e.typeDessin);
    static const int16_t sideral[3] = {3, 0, 2};
    if (e.zodiaqueSideral >= 0 && e.zodiaqueSideral <= 2) entier(77, sideral[e.zodiaqueSideral]);
    const bool couronneVisible = r.couronne || CodeDemarrage == 207;
    // A type without the `couronne` control resets slot 274, unless CodeDemarrage is 207: going
    // from type 0 with choice 2 to such a type gives the write (274, 0), which the opening list
    // lacks.
    if (!couronneVisible) entier(274, 0);
    else groupe(274, e.couronne);
    entier(7, ValeurBarreTaille(1, e.tailles[1]));
    entier(28, ValeurBarreTaille(3, e.tailles[3]));
    entier(2, ValeurBarreTaille(0, e.tailles[0]));
    entier(8, ValeurBarreTaille(2, e.tailles[2]));
    entier(89, Oui(e.doublerTraits));
    entier(63, Oui(e.minutesPlanetes));
    groupe(42, e.degresMinutes);
    entier(82, Oui(e.minutesMaisons));
    entier(5, Oui(e.triangles));
    groupe(250, e.station);
    // Stored as typed, without rounding: "2.4" is kept as 2.4 though LegendesStation prints 2. An
    // empty field stores 0, which Ouvrir shows as 1.
    w.push_back({Ecriture::Reel, 71, Vb::Val(e.seuilStation), {}});
    entier(76, Oui(e.symbolesAspects));
    return w;
}

int Accepter(const Etat& ouverture, const Etat& courant)
{
    const std::vector<Ecriture> avant = Ecritures(ouverture);
    const std::vector<Ecriture> apres = Ecritures(courant);
    const int16_t minutesAvant = OptInt[63];
    const int16_t sourisAvant = OptInt[231];
    int ecrits = 0;
    bool typeEcrit = false;
    for (const Ecriture& e : apres) {
        // An entry found in the opening list was not changed by the user and is left out, even if
        // the option has another value by now.
        if (std::find(avant.begin(), avant.end(), e) != avant.end()) continue;
        ++ecrits;
        switch (e.tableau) {
        case Ecriture::Int:
            OptInt[size_t(e.index)] = int16_t(e.nombre);
            typeEcrit = typeEcrit || e.index == 29;
            break;
        case Ecriture::Int2: OptInt2[size_t(e.index)] = int16_t(e.nombre); break;
        case Ecriture::Reel: OptReel[size_t(e.index)] = e.nombre; break;
        case Ecriture::Str: OptStr[size_t(e.index)] = e.texte; break;
        }
    }
    // These updates wait for the end of the loop, so they work with the complete set of new
    // options.
    if (OptInt[63] != minutesAvant)
        AxesNiveaux.fill(OptInt[63] == 1 && TypeDisposition != 5 && TypeDisposition != 8 ? 39 : 251);
    if (typeEcrit) GestionOptions::ChoisirTypeAffichage(CommandeFenetre, OptInt[29]);
    if (OptInt[231] != sourisAvant) OptionsVoisins::Appeler(OptionsVoisins::services.ChargerCurseurs);
    return ecrits;
}

}  // namespace PageGraphisme

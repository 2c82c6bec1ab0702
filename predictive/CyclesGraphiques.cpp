/*
 * Carries the options of the graphic cycles from the global option slots into an editable record
 * and back. Charger resets the record, sorts the transiting points into two lists and loads the
 * natal points and aspects. Small predicates then answer what is offered or active from the
 * command, start code, passage and unit. Enregistrer makes its checks before the first write, so a
 * returned Refus means that nothing was stored.
 */
#include "predictive/CyclesGraphiques.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/MemoMenu.h"
#include "options/Options.h"
#include "predictive/CodageOptionsDates.h"

namespace CyclesGraphiques {

namespace {

bool DependDeHeure(int16_t p) { return FC::services.PointDependDeHeure && FC::services.PointDependDeHeure(false, p); }

bool Cadran(int16_t type)
{
    if (FC::services.EstDessinCadran) return FC::services.EstDessinCadran(type);
    return type == 12 || type == 13 || type == 14 || type == 16;
}

// Any character but "0" reads as chosen, a place beyond the end included.
bool Choisi(const QString& chaine, int16_t code) { return code >= chaine.size() || chaine.at(code) != u'0'; }

// "1" or "2" at the point's place.
bool UnOuDeux(const QString& chaine, int16_t code)
{
    return code < chaine.size() && (chaine.at(code) == u'1' || chaine.at(code) == u'2');
}

// Two characters make one code. A pair that is not a number is skipped and a single character left
// at the end is ignored: "0102x305" gives 1, 2 and 5.
std::vector<int16_t> Codes(const QString& liste)
{
    std::vector<int16_t> r;
    for (int i = 0; i + 1 < liste.size(); i += 2) {
        bool ok = false;
        const int16_t c = int16_t(liste.mid(i, 2).toInt(&ok));
        if (ok) r.push_back(c);
    }
    return r;
}

// Padding with "0" keeps the index in range and marks the places in between as not chosen: code 5
// on a string of 3 characters first makes it 6 long.
void Ecrire(QString& chaine, int16_t code, bool coche)
{
    if (code < 0) return;
    if (chaine.size() <= code) chaine = chaine.leftJustified(code + 1, u'0');
    chaine[code] = coche ? u'2' : u'0';
}

}  // namespace

int16_t PositionDrapeau(int i, int16_t commande)
{
    static constexpr int16_t k81[3] = {9, 14, 23}, k603[3] = {10, 14, 26}, k383[3] = {10, 15, 26};
    return commande == 603 ? k603[i] : commande == 383 ? k383[i] : k81[i];
}

bool DrapeauCoche(int i, int16_t commande)
{
    // Places count from 1, string indexes from 0. A string too short to hold the place reads as
    // ticked.
    const int p = PositionDrapeau(i, commande) - 1;
    return !(p < OptStr[30].size() && OptStr[30].at(p) == u'0');
}

bool PointSelectionnableHelio(int16_t c)
{
    if (c == 1) return OptInt[259] == 1;
    if ((c >= 12 && c <= 15) || c == 18 || c == 30 || c == 31) return false;
    return !DependDeHeure(c);
}

// The first column is never the shorter one: 4 points split into 3 and 1, 5 points into 3 and 2.
int BoitesPremiereColonne(int n) { return n <= 0 ? 0 : n / 2 + 1; }

bool Modele::PassageOffert(int i) const
{
    if (i == 0) return true;
    // The heliocentric cycles keep passage 0 alone. Indexes outside 0 to 3 are not refused below,
    // which is why Charger tests the range first.
    if (Helio()) return false;
    if (i == 3) return codeDemarrage == 353 || codeDemarrage == 202 || codeDemarrage == 145;
    return true;
}

// House cusps go with longitude and declination, signs with longitude, the declination lines with
// declination. A passage of -1 disables all three.
bool Modele::DrapeauActif(int i) const
{
    switch (i) {
    case 0: return passage == 0 || passage == 1;
    case 1: return passage == 0;
    default: return passage == 1;
    }
}

std::vector<int16_t> Modele::CandidatsPaires() const
{
    std::vector<int16_t> r;
    for (const CasePoint& b : liste1) r.push_back(b.code);
    if (unite == 1)
        for (const CasePoint& b : liste2) r.push_back(b.code);
    return r;
}

bool Modele::AspectActif(int16_t a) const
{
    if (!affAsp) return false;
    // Codes 31 and 32 need passage 1 or 2, codes 33 and 34 are refused for every passage, and the
    // rest need passage 0.
    const bool latDecl = passage == 1 || passage == 2;
    if (a == 31 || a == 32) return latDecl;
    if (a == 33 || a == 34) return false;
    return passage == 0;
}

void Modele::Charger(int16_t cmd, int32_t code, const QString& legende)
{
    *this = Modele{};
    // These two are set first because Helio() and PassageOffert() read them, and the unit, the
    // passage and the boxes below depend on the answers.
    commande = cmd;
    codeDemarrage = code;
    titre = legende.isEmpty() ? Ressources::Texte(2518) : Ressources::NettoyerLibelle(legende);
    date = GestionOptions::DateTexteCarte(1, true, QStringLiteral("."), QString());
    textesUnite = commande == 383 ? std::array<int32_t, 2>{4495, 2552} : std::array<int32_t, 2>{2552, 4216};
    unite = OptInt[174] == 1 && !Helio() ? int16_t(1) : int16_t(0);
    duree = QString::number(OptInt[175]);
    synchro = FC::OptionOui(277);
    const bool harmoniqueLu = OptInt[170] >= 1 && OptInt[170] <= DAT1::kHarmoniqueMaxi;
    harmonique = QString::number(harmoniqueLu ? OptInt[170] : int16_t(1));
    miPoints = FC::OptionOui(171);
    nordSud = FC::OptionOui(217);
    // A stored passage that the page does not offer becomes -1, and Enregistrer then leaves
    // OptInt[113] as it was.
    passage = Helio() ? int16_t(0) : OptInt[113] >= 0 && OptInt[113] <= 3 && PassageOffert(OptInt[113]) ? OptInt[113]
                                                                                                       : int16_t(-1);
    presentation = OptInt[172] == 0 ? int16_t(1) : OptInt[172] == -4 ? int16_t(0) : int16_t(-1);
    const std::array<QString, 3> legendes{
        Ressources::TexteParametres(4194, {QStringLiteral("|1"), GestionOptions::NomNiveauCarte(0)}),
        Ressources::Texte(2376), Ressources::Texte(3390)};
    for (int i = 0; i < 3; ++i) {
        CaseDrapeau& d = drapeaux[size_t(i)];
        d.position = PositionDrapeau(i, commande);
        d.legende = legendes[size_t(i)];
        d.offert = i == 1 || !Helio();
        d.coche = DrapeauCoche(i, commande);
    }

    // Transiting points.
    const bool cadran = Cadran(TypeDessinCarte);
    for (const int16_t c : Codes(OrdrePointsListe)) {
        if (c == 21 || c == 22) continue;
        if (c >= 24 && c <= 46 && !cadran) {
            const PointSupplementaire* r = Voisin::PointSupplementaireDe(c);
            if (r && r->Code >= 162 && r->Code <= 165) continue;
        }
        CasePoint b{c, GestionOptions::NomPoint(c), Choisi(OptStr[21], c)};
        if (DependDeHeure(c)) {
            if (c == 16 && commande == 383 && codeDemarrage != 171) continue;
            liste2.push_back(b);
        } else if (!Voisin::EstPointSpecial(-1, c) && !(Helio() && !PointSelectionnableHelio(c))) {
            liste1.push_back(b);
        }
    }
    if (codeDemarrage == 319) liste2.push_back({1, GestionOptions::NomPoint(1), Choisi(OptStr[21], 1)});

    // Natal points.
    ttesPla = FC::OptionOui(161);
    for (const int16_t c : Codes(GestionOptions::ListeCodesPointsOfferts(2, false, 1))) {
        CasePoint b{c, GestionOptions::NomPoint(c)};
        const bool helioRefuse = Helio() && !PointSelectionnableHelio(c);
        // OptStr[10] enables a natal point and OptStr[9] ticks it. A disabled point loses its
        // tick, so saving stores "0" for it.
        b.actif = UnOuDeux(OptStr[10], c) && !helioRefuse;
        b.coche = b.actif && UnOuDeux(OptStr[9], c);
        b.visible = !helioRefuse;
        natals.push_back(b);
    }

    // Natal aspects.
    affAsp = FC::OptionOui(162);
    lettre = commande == 383 ? u'b' : u'a';
    int16_t colonne = 0;
    aspects = GestionOptions::DisposerGrilleAspects(lettre, 0, 240, 1 << 20, colonne, dernierAspect);
    doubler = FC::OptionOui(193);
}

std::optional<Refus> Modele::Enregistrer()
{
    if (GestionOptions::DateTexteCarte(-1, false, QStringLiteral("."), date).isEmpty())
        return Refus{Ressources::Texte(1548), QStringLiteral("TxtDat")};
    int16_t longueur = 1;
    if (!duree.trimmed().isEmpty()) {
        const DAT1::LectureNombre d = DAT1::LireDuree(duree);
        if (!d.valide) return Refus{d.message, QStringLiteral("TxtDur")};
        longueur = d.valeur;
    }
    int16_t rang = 1;
    // The harmonic is hidden in the heliocentric cycles, so it is neither checked here nor stored
    // further down.
    if (!Helio()) {
        const DAT1::LectureNombre h = DAT1::LireHarmonique(harmonique);
        if (!h.valide) return Refus{h.message, QStringLiteral("TxtHarmo")};
        rang = h.valeur;
    }

    OptInt[174] = Helio() ? int16_t(0) : unite;
    OptInt[175] = longueur;
    FC::SetOptionOui(277, synchro);
    // A new string of 47 places covers codes 0 to 46, so a point without a box comes out as "0"
    // whatever the slot held before.
    QString transit(47, u'0');
    for (const CasePoint& b : liste1) Ecrire(transit, b.code, b.coche);
    // Ticks of the second list count only with the second unit; with the first unit they are
    // stored as "0".
    for (const CasePoint& b : liste2) Ecrire(transit, b.code, b.coche && unite == 1);
    OptStr[21] = transit;
    FC::SetOptionOui(161, ttesPla);
    QString natal(47, u'0');
    for (const CasePoint& b : natals) Ecrire(natal, b.code, b.actif && b.coche);
    OptStr[9] = natal;
    FC::SetOptionOui(162, affAsp);
    // The global last index takes this page's own value while the grid is read and is then put
    // back, so that another grid finds its own.
    const int16_t garde = DernierIndexGrille;
    DernierIndexGrille = dernierAspect;
    int16_t compte = 0;
    GestionOptions::LireGrilleAspects(lettre, [this](int16_t i) {
        for (const GestionOptions::CaseAspect& a : aspects)
            if (a.index == i) return a.coche;
        return false;
    }, compte);
    DernierIndexGrille = garde;
    GestionOptions::DateTexteCarte(1, false, QStringLiteral("."), date);
    if (!Helio()) {
        OptInt[170] = rang;
        FC::SetOptionOui(171, miPoints);
        FC::SetOptionOui(217, nordSud);
        if (passage >= 0) OptInt[113] = passage;
    }
    // Every box shown is stored, the signs box of the heliocentric cycles included.
    for (const CaseDrapeau& d : drapeaux)
        if (d.offert) DAT1::EcrireDrapeau(OptStr[30], d.position, d.coche);
    OptInt[172] = presentation == 1 ? int16_t(0) : int16_t(-4);
    TypeDisposition = OptInt[172];
    FC::SetOptionOui(193, doubler);
    return std::nullopt;
}

}  // namespace CyclesGraphiques

// The children's portrait of text family 7 (TelmaneForvic::PortraitEnfant and its helpers).

#include "texts/PortraitTelmane.h"

#include "astro/Aspects.h"
#include "astro/CodesAspects.h"
#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "options/Options.h"
#include "techniques/ReglesTraditionnelles.h"
#include "texts/Abreviations.h"
#include "texts/DocumentTexte.h"
#include "texts/EnteteTexte.h"
#include "texts/ModulesTexte.h"

#include <QDate>
#include <QLocale>
#include <cmath>
#include <limits>
#include <vector>

namespace TelmaneForvic {

namespace {

constexpr double kDegre = 3.14159265358979323846 / 180.0;
constexpr int16_t kAscendant = 20;
// The values index the ten-planet arrays and LongitudePoint, and their order carries rules: tests
// such as a <= Lun, Point1 < 5 or q >= Mar select ranges, so the sequence cannot be changed alone.
enum : int16_t { Sol, Lun, Mer, Ven, Mar, Jup, Sat, Ura, Nep, Plu };

QString P(int16_t p) { return TableAbreviations[p]; }
// Sign names sit at the negative indices -12 to -1 of the table: sign 4 is read at -8.
QString PS(int16_t signe) { return TableAbreviations[FC::Modulo12(signe) - 12]; }
QString H(int16_t maison) { return GestionShowTextes::CodeMaisonTexte(maison); }

void Ajouter(const QString& clef) { GestionRTF::AjouterParagraphe(false, 0, clef, FichierTexteCourant, QString()); }
// Added with the duplicate test; true when the key was added now.
bool AjouterUneFois(const QString& clef)
{
    const bool present = GestionRTF::IndexParagraphe(0, clef) > 0;
    GestionRTF::AjouterParagraphe(true, 0, clef, FichierTexteCourant, QString());
    return !present;
}

// The test p >= 0 keeps a negative p from matching an absent ruler, which is negative too.
// MaitresAscendant must have been set by PortraitEnfant first.
bool EstMaitreAsc(int16_t p) { return p >= 0 && (p == MaitresAscendant[0] || p == MaitresAscendant[1]); }

// The working values of one portrait.
struct Portrait {
    std::array<int16_t, 10> signe{}, maison{}, pourcent{};
    std::array<bool, 10> angulaire{}, dominant{};
    // Signs 0 to 11 that count as accented: those of Sol, Lun, the ascendant and its rulers, plus
    // one that holds Mer, Ven and Mar together. PartieResume adds more half-way through its tests.
    std::array<bool, 12> accent{};
    std::array<int16_t, 4> elements{};
    std::array<int16_t, 3> modes{};
    bool soleilMaitre = false, luneMaitre = false;
    // x is "F" or "M", the last word of many keys; classement is the ten planet digits, strongest
    // first.
    QString x, classement;
    bool Dom(int16_t p) const { return dominant[size_t(p)]; }
    int Dominants(std::initializer_list<int16_t> l) const
    {
        int n = 0;
        for (int16_t p : l) n += Dom(p) ? 1 : 0;
        return n;
    }
    int Accents(std::initializer_list<int16_t> l) const
    {
        int n = 0;
        for (int16_t s : l) n += accent[size_t(s)] ? 1 : 0;
        return n;
    }
};

// Numbered from 0 like Portrait::signe; a sign modulo 4 and modulo 3 gives the indices of
// kElements and kModes, so Cap, 9, is TER and CAR.
enum : int16_t { Bel, Tau, Gem, Can, Lio, Vie, Bal, Sco, Sag, Cap, Ver, Poi };

void PartiesSignes(const Portrait& e, const QString& choix, int16_t signeAsc)
{
    // Character n of choix switches part n on. mid beyond the end gives an empty string, so a
    // short or empty line leaves the remaining parts off.
    auto partie = [&choix](int n) { return choix.mid(n - 1, 1) == QStringLiteral("1"); };
    const QString& x = e.x;
    const bool fille = x == QStringLiteral("F"), garcon = !fille;
    if (partie(1)) Ajouter(QStringLiteral("DATE|LE|") + GestionShowTextes::DateDuJourTexte());
    if (partie(2)) Ajouter(QStringLiteral("INTRO") + GestionShowTextes::ConstruireBalisesEntete(0));
    if (partie(3)) {
        Ajouter(QStringLiteral("INTRO SIG") + GestionShowTextes::ConstruireBalisesEntete(0));
        const int16_t s = e.signe[Sol];
        Ajouter(QStringLiteral("SOL ") + PS(s) +
                (e.Dom(Ura) && s == Ver ? QStringLiteral(" URA") : QStringLiteral(" GEN")));
        // Tau and Vie stop at the general paragraph. For the others the first matching exception
        // replaces the plain sex suffix: a boy with s == Cap and both Jup and Nep dominant gets
        // JUP M, not LUN M.
        if (s != Tau && s != Vie) {
            QString suite = u' ' + x;
            if ((e.Dom(Ura) || e.Dom(Mar)) && fille && s == Sag) suite = QStringLiteral(" URA F");
            else if ((I8::EstSigneFeminin(e.signe[Ven]) || I8::EstSigneFeminin(e.signe[Lun])) && fille && s == Cap)
                suite = QStringLiteral(" VEN F");
            else if ((e.Dom(Jup) || e.Dom(Sol) || e.Dom(Mar)) && garcon && s == Cap) suite = QStringLiteral(" JUP M");
            else if ((e.Dom(Nep) || e.Dom(Lun)) && garcon && s == Cap) suite = QStringLiteral(" LUN M");
            Ajouter(QStringLiteral("SOL ") + PS(s) + suite);
        }
        if (signeAsc == s) Ajouter(QStringLiteral("ASCSIG=SOLSIG"));
        else Ajouter(P(kAscendant) + u' ' + PS(signeAsc) + QStringLiteral(" GEN"));
    }
    if (partie(4)) {
        const int16_t s = e.signe[Lun];
        Ajouter(QStringLiteral("LUN ") + PS(s) +
                (e.Dom(Sat) && s == Gem ? QStringLiteral(" SAT") : QStringLiteral(" GEN")));
        Ajouter(QStringLiteral("LUN ") + PS(s) +
                (e.Dom(Nep) && fille && s == Ver ? QStringLiteral(" NEP F") : u' ' + x));
    }
    if (partie(5)) Ajouter(QStringLiteral("MER ") + PS(e.signe[Mer]));
    if (partie(6)) {
        const int16_t s = e.signe[Mar];
        Ajouter(QStringLiteral("MAR ") + PS(s) +
                ((e.Dom(Plu) || e.Dom(Mar)) && s == Vie ? QStringLiteral(" PLU") : QStringLiteral(" GEN")));
        if (s == Lio) Ajouter(QStringLiteral("MAR ") + PS(s) + u' ' + x);
    }
    if (partie(7) && partie(8)) Ajouter(QStringLiteral("INTRO MAI LUM"));
    if (partie(7)) {
        const QString h = H(e.maison[Sol]);
        Ajouter(QStringLiteral("SOL ") + h + QStringLiteral(" GEN"));
        if (e.maison[Sol] == 3 && garcon && e.Dom(Sat))
            Ajouter(QStringLiteral("SOL ") + h + QStringLiteral(" SAT ") + x);
        else Ajouter(QStringLiteral("SOL ") + h + u' ' + x);
    }
    if (partie(8)) {
        const QString h = H(e.maison[Lun]);
        Ajouter(QStringLiteral("LUN ") + h + QStringLiteral(" GEN"));
        Ajouter(QStringLiteral("LUN ") + h + u' ' + x);
    }
}

int16_t MaisonPoint(int16_t p)
{
    return I8::MaisonDeLongitude(0, true, 0, LongitudePoint[0][size_t(p)]);
}

void PartieMaitres(const Portrait& e, int16_t signeAsc)
{
    std::vector<int16_t> maitres;
    for (int16_t r : MaitresAscendant)
        if (r >= 0 && r < int16_t(LongitudePoint[0].size())) maitres.push_back(r);
    // The MAS house keys of both rulers are written before the PAS search starts, because that
    // search drops a house whose MAS key is already in the document.
    for (int16_t r : maitres) Ajouter(QStringLiteral("MAS ") + H(MaisonPoint(r)));
    const double asc = LongitudePoint[0][kAscendant];
    for (int16_t r : maitres) {
        for (int16_t j = 1; j <= 11; ++j) {
            bool maisonMaitre = false;
            for (int16_t m : maitres) maisonMaitre = maisonMaitre || MaisonPoint(m) == j;
            if (maisonMaitre) continue;
            const double c = SphereLocale::GetCuspe(true, j, 0);   // cusp of house j + 1
            const int16_t rj = I8::MaitresDuSigne(-1, I8::SigneDeLongitude(c), c).premier;
            if (rj < 0 || rj == r || rj >= 20) continue;
            // Angular distance from the ascendant brought into 0 to 360, then kept within 15
            // degrees on either side: 350 passes, 20 does not.
            const double d = FC::NormaliserDeuxPi(LongitudePoint[0][size_t(rj)] - asc) / kDegre;
            if (d > 15 && d < 345) continue;
            if (GestionRTF::IndexParagraphe(0, QStringLiteral("MAS ") + H(int16_t(j + 1))) > 0) continue;
            AjouterUneFois(QStringLiteral("PAS ") + H(int16_t(j + 1)));
        }
        const int16_t sr = I8::SigneDeLongitude(LongitudePoint[0][size_t(r)]);
        QString clef;
        // The test on Sol comes first because a ruler that is Sol shares the sign of Sol by
        // definition and would otherwise fall into the next case.
        if (r == Sol) clef = QStringLiteral("MASSOL=SOLSIG");
        else if (sr == e.signe[Sol]) clef = QStringLiteral("MASSIG=SOLSIG");
        else if (sr == signeAsc) clef = QStringLiteral("MAS ASC GEN");
        else clef = QStringLiteral("MAS ") + PS(sr) + QStringLiteral(" GEN");
        AjouterUneFois(clef);
    }
}

void PartieDominantes(const Portrait& e)
{
    Ajouter(QStringLiteral("INTRO DOM"));
    for (QChar c : e.classement) {
        const int16_t v = int16_t(c.digitValue());
        if (v < 0 || v > 9) continue;
        if (v == Sol || v == Lun) {
            double m = double(PositionMondainePoint[0][size_t(v)]) / kDegre;
            // A second fmod after adding 360 brings negative angles into range: -175 becomes 185,
            // which is within 10 degrees of 180. This key is written before the dominance test, so
            // Sol or Lun gets it without being dominant.
            m = std::fmod(std::fmod(m, 360.0) + 360.0, 360.0);
            if (m >= 170 && m <= 190) Ajouter(P(v) + QStringLiteral(" DES"));
        }
        if (!e.Dom(v)) continue;
        // Both Sol and Lun reach this line when both are dominant, so the common key needs the
        // duplicate test to appear once.
        if ((v == Sol || v == Lun) && e.soleilMaitre && e.luneMaitre && e.Dom(Sol) && e.Dom(Lun))
            AjouterUneFois(QStringLiteral("MAS NL. 000"));
        else if (v == Sol && e.soleilMaitre && e.Dom(Sol)) AjouterUneFois(QStringLiteral("MAS SOL 000"));
        else if (v == Lun && e.luneMaitre && e.Dom(Lun)) AjouterUneFois(QStringLiteral("MAS LUN 000"));
        QString suffixe = QStringLiteral(" GEN");
        if (e.Dom(Sat) && v == Mar) suffixe = QStringLiteral(" SAT");
        else if ((e.Dom(Plu) || e.Dom(Mar)) && v == Ura) suffixe = QStringLiteral(" MAR");
        Ajouter(QStringLiteral("Dom ") + P(v) + suffixe);
        if (v != Jup) Ajouter(QStringLiteral("Dom ") + P(v) + u' ' + e.x);
        Ajouter(QStringLiteral("Dom ") + P(v) + QStringLiteral(" SUITE"));
    }
}

void PartieAspects(const Portrait& e, bool p11, bool p12, bool p13)
{
    if (AfficherClefsTextes) {
        for (int16_t p = 0; p <= 9; ++p)
            if (e.angulaire[size_t(p)]) Ajouter(QStringLiteral("\u00a3") + P(p) + QStringLiteral(" Angulaire"));
        if (MaitresAscendant[0] >= 0)
            Ajouter(QStringLiteral("\u00a3") + P(MaitresAscendant[0]) + QStringLiteral(" Maitre Asc"));
        if (MaitresAscendant[1] >= 0)
            AjouterUneFois(QStringLiteral("\u00a3") + P(MaitresAscendant[1]) + QStringLiteral(" Maitre Asc"));
    }
    AjouterUneFois(QStringLiteral("INTRO ASP"));
    // Three passes share out the list, and the first two set the Code of an aspect they handle to
    // 0. This happens even when the part is switched off: with p11 false and p13 true, an aspect
    // between two planets below 5 with Etat 1 must not come out in the third pass.
    for (int16_t i = 0; i < NbAspects; ++i) {
        AspectTrouve& t = ListeAspects[size_t(i)];
        if (t.Code == 0 || t.Point1 >= 5 || t.Point2 >= 5 || t.Etat < 1) continue;
        // Point2 is passed as p: MarquerConjonctionSoleilMercure stores Sol there, and
        // AjouterAspectEnfant looks for Sol and Lun in p.
        if (p11) AjouterAspectEnfant(1, e.x, t.Point2, t.Point1, t.Code);
        t.Code = 0;
    }
    for (int16_t i = 0; i < NbAspects; ++i) {
        AspectTrouve& t = ListeAspects[size_t(i)];
        if (t.Code == 0 || (t.Point1 <= 4 && t.Point2 <= 4) || t.Etat < 1) continue;
        if (p12) AjouterAspectEnfant(2, e.x, t.Point2, t.Point1, t.Code);
        t.Code = 0;
    }
    if (!p13) return;
    // What is left here has Etat 0, the two passes above having cleared the rest. Aspects between
    // two planets from 5 to 9 are dropped.
    for (int16_t i = 0; i < NbAspects; ++i) {
        AspectTrouve& t = ListeAspects[size_t(i)];
        if (t.Code != 0 && (t.Point1 < 5 || t.Point2 < 5)) AjouterAspectEnfant(3, e.x, t.Point2, t.Point1, t.Code);
    }
}

void PartieResume(Portrait& e)
{
    auto res = [](const QString& clef, bool uneFois) {
        // Called before each summary key but added once, so the introduction precedes the first of
        // them, whichever test happens to write it.
        AjouterIntroResume();
        if (uneFois) AjouterUneFois(clef);
        else Ajouter(clef);
    };
    bool ecrit = false;
    auto ecrire = [&](const QString& clef, bool uneFois = false) {
        res(QStringLiteral("RES ") + clef, uneFois);
        ecrit = true;
    };
    static const char* const kElements[4] = {"FEU", "TER", "AIR", "EAU"};
    static const char* const kModes[3] = {"CAR", "FIX", "MUT"};
    // When two elements hold 5 planets each, the later one in the table wins. For the modes, the
    // threshold of 6 out of 10 leaves room for one.
    int dernier = -1;
    for (int i = 0; i < 4; ++i)
        if (e.elements[size_t(i)] >= 5) dernier = i;
    if (dernier >= 0) ecrire(QString::fromLatin1(kElements[dernier]));
    dernier = -1;
    for (int i = 0; i < 3; ++i)
        if (e.modes[size_t(i)] >= 6) dernier = i;
    if (dernier >= 0) ecrire(QString::fromLatin1(kModes[dernier]));
    struct Temperament {
        const char* clef;
        int16_t a, b;
        std::initializer_list<int16_t> signes;
    };
    const Temperament temperaments[] = {{"FEU", Mar, Sol, {Bel, Lio, Sag}},
                                        {"EAU", Nep, Lun, {Can, Sco, Poi}},
                                        {"TER", Sat, Mer, {Tau, Vie, Cap}},
                                        {"AIR", Jup, Ven, {Gem, Bal, Ver}}};
    // Either planet of the row dominant with two accented signs is enough, or both planets
    // dominant. The duplicate test is needed because the count of planets above may already have
    // written the same RES key.
    for (const Temperament& t : temperaments)
        if (((e.Dom(t.a) || e.Dom(t.b)) && e.Accents(t.signes) >= 2) || (e.Dom(t.a) && e.Dom(t.b)))
            ecrire(QString::fromLatin1(t.clef), true);
    // From here on accent also holds the signs of Mer, Ven and Mar. Moving this line up would let
    // them count in the temperament test above; moving it down would take them from the tests
    // below.
    for (int16_t p : {Mer, Ven, Mar}) e.accent[size_t(e.signe[size_t(p)])] = true;
    if (e.Accents({Bel, Can, Bal, Cap}) >= 3) ecrire(QStringLiteral("CAR"), true);
    if (e.Accents({Tau, Lio, Sco, Ver}) >= 3) ecrire(QStringLiteral("FIX"), true);
    if (e.Accents({Gem, Vie, Sag, Poi}) >= 3) ecrire(QStringLiteral("MUT"), true);
    // At most three planets are dominant, since VarianteParForce answers 1 only within the first
    // three places of classement. A count of 3 therefore means that every dominant planet is in
    // the list.
    const int chauds = e.Dominants({Sol, Mar, Ven, Jup});
    if (chauds >= 3 || (chauds >= 1 && e.Accents({Bel, Gem, Lio, Bal, Sag}) >= 3)) ecrire(QStringLiteral("CHAUD"));
    if (e.Dominants({Lun, Sat, Nep}) == 3 || e.Accents({Can, Cap, Poi}) >= 3) ecrire(QStringLiteral("FROID"));
    const int n = e.Dominants({Sol, Mar, Sat, Ura}), m = e.Accents({Bel, Lio, Vie, Cap});
    if (n >= 3 || (n >= 2 && m >= 2) || (n >= 1 && m >= 3)) ecrire(QStringLiteral("SEC"));
    if (e.Dominants({Lun, Ven, Jup, Nep}) >= 3 || e.Accents({Can, Sco, Poi}) == 3 || e.Accents({Gem, Bal, Ver}) == 3)
        ecrire(QStringLiteral("HUM"));
    const std::array<std::array<int16_t, 3>, 5> triples{{{Lun, Nep, Ven}, {Sol, Mar, Jup}, {Lun, Jup, Sat},
                                                         {Sol, Mer, Jup}, {Ura, Nep, Plu}}};
    for (const auto& t : triples)
        if (e.Dom(t[0]) && e.Dom(t[1]) && e.Dom(t[2])) ecrire(P(t[0]) + u' ' + P(t[1]) + u' ' + P(t[2]));
    const bool solSat = e.Dom(Sat) && e.Dom(Sol);
    if (solSat) ecrire(P(Sol) + u' ' + P(Sat));
    if (!solSat && e.Dom(Mar) && e.Dom(Lun)) ecrire(P(Lun) + u' ' + P(Mar));
    if (!e.Dom(Sat) && e.Dom(Plu) && e.Dom(Mar)) ecrire(P(Mar) + u' ' + P(Plu));
    const std::array<std::array<int16_t, 2>, 4> paires{{{Sol, Lun}, {Ven, Mar}, {Jup, Sat}, {Mer, Nep}}};
    SlotCourant = 0;
    for (const auto& pr : paires) {
        if (ASP::GetAspectPaire(-4, pr[0], pr[1]) || ASP::GetAspectPaire(-3, pr[0], pr[1])) continue;
        if (e.Dom(pr[0]) && e.Dom(pr[1])) ecrire(P(pr[0]) + u' ' + P(pr[1]));
    }
    if (!ecrit && DocumentTexte.Dimensionne() && DocumentTexte.NbClefs[0] == 0) Ajouter(QStringLiteral("RES AUCUN"));
}

}  // namespace

QString ClasserPlanetesForces(const ForcesPlanetes& forces)
{
    QString c = QStringLiteral("0123456789");
    auto f = [&forces](QChar d) {
        const float v = forces[size_t(d.digitValue())];
        // A planet without strength ranks below any real value, negative ones included, so it ends
        // at the right of the string.
        return v == kSansForce ? -std::numeric_limits<float>::infinity() : v;
    };
    // An exchange sort: equal strengths keep their order.
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j + 1 < 10 - i; ++j)
            if (f(c[j + 1]) > f(c[j])) std::swap(c[j], c[j + 1]);
    return c;
}

// Answers 1 for a strong planet among the first three, -1 for a weak one among the last three, 0
// otherwise. With plusForte 100, somme 200 and nombre 10, outside start code 121, a is 55 and b is
// 24: 30 is strong because it exceeds 24, 20 falls between the limits, and 10 is weak because it
// is under 16.5.
int16_t VarianteParForce(const QString& classement, float somme, int16_t nombre, float plusForte, int16_t point,
                         float v) {
    const float moyenne = nombre != 0 ? somme / float(nombre) : 0.0f;
    const bool code121 = CodeDemarrage == 121;
    const float a = plusForte * (code121 ? 0.6f : 0.55f);
    const float b = moyenne * (code121 ? 1.3f : 1.2f);
    const QString chiffre = QString::number(point);
    if (v > float(a * 0.6f) || v > b) return classement.left(3).contains(chiffre) ? 1 : 0;
    if (v < float(a * 0.3f) || v < float(b * 0.7f)) return classement.right(3).contains(chiffre) ? -1 : 0;
    return 0;
}

void MarquerConjonctionSoleilMercure()
{
    ListeAspectsBloquee = false;
    ASP::EffacerListeAspects();
    int16_t mode = -21, choix = 0;
    ASP::CalculerAspectsThemes(mode, choix);
    const double d =
        FC::NormaliserDeuxPi(LongitudePoint[size_t(SlotCourant)][Sol] - LongitudePoint[size_t(SlotCourant)][Mer]) /
        kDegre;
    // The distance is read on both sides of 0: 358 is 2 degrees behind and counts as near. The
    // steps below make the list agree with this limit of 5 degrees, whatever the general
    // calculation had found for the pair.
    const bool proche = d <= 5 || d >= 355;
    for (int16_t i = 0; i < NbAspects; ++i) {
        AspectTrouve& t = ListeAspects[size_t(i)];
        if (t.Point1 == Mer && t.Point2 == Sol && t.Code == 1) {
            // Cleared rather than removed: the passes of PartieAspects skip a Code of 0, and the
            // other indices stay as they are.
            if (!proche) t.Code = 0;
            return;
        }
    }
    if (proche && NbAspects < kMaxAspects) {
        AspectTrouve& t = ListeAspects[size_t(NbAspects)];
        t = AspectTrouve{};
        t.Point1 = Mer;
        t.Point2 = Sol;
        t.Code = 1;
        ++NbAspects;
    }
}

void AjouterIntroResume() {
    GestionRTF::AjouterParagraphe(true, 0, QStringLiteral("RES INTRO"), FichierTexteCourant, QString());
}

// Writes the keys of one aspect, p being the planet named first. Pairs with p above Lun get a
// single pair key; those of Sol and Lun get a mark, then up to three paragraphs: general, by sex
// and continued.
void AjouterAspectEnfant(int16_t mode, const QString& x, int16_t p, int16_t q, int16_t code)
{
    const QString m = ASP::GetCleFamilleAspect(code);
    if ((p == Nep && q == Plu) || m.isEmpty()) return;
    if ((mode == 1 || mode == 2) && code == 7) {
        // o is the planet facing the ascendant ruler. If both are rulers, the first test decides
        // and o is p.
        const int16_t o = EstMaitreAsc(q) ? p : EstMaitreAsc(p) ? q : int16_t(-1);
        if (o >= 0) {
            AjouterUneFois(QStringLiteral("MAS ") + P(o) + QStringLiteral("180GEN"));
            if ((x == QStringLiteral("M") && (o == Sol || o == Mar)) || (x == QStringLiteral("F") && o == Lun))
                AjouterUneFois(QStringLiteral("MAS ") + P(o) + QStringLiteral("180 ") + x);
        }
    }
    if (p > Lun) {
        Ajouter(P(p) + u' ' + P(q) + u' ' + m);
        return;
    }
    // The family "000" counts on both sides, so the second planet chooses the mark: from "000",
    // Sol with Jup takes "0++" and Sol with Sat takes "0--".
    const bool plus = m == QStringLiteral("+++") || m == QStringLiteral("000");
    const bool moins = m == QStringLiteral("---") || m == QStringLiteral("000");
    if (p == Sol && q == Nep && plus) {
        Ajouter(QStringLiteral("SOL NEP 0++"));
        return;
    }
    QString marque = m;
    if (plus && p == Sol && q == Jup) marque = QStringLiteral("0++");
    else if (moins && p == Sol && (q == Sat || q == Plu)) marque = QStringLiteral("0--");
    else if (plus && p == Lun && (q == Mer || q == Ven || q == Jup)) marque = QStringLiteral("0++");
    else if (moins && p == Lun && (q == Mar || q == Sat || q == Ura || q == Plu)) marque = QStringLiteral("0--");
    const QString k = P(p) + u' ' + P(q) + u' ' + marque;
    if (marque == QStringLiteral("0++") || marque == QStringLiteral("0--") || code == 1) {
        Ajouter(k + QStringLiteral(" GEN"));
        if ((p == Sol && (q == Lun || q == Ven || q == Mar || q == Jup || q == Sat || q == Plu)) ||
            (p == Lun && (q == Mer || q >= Mar)))
            Ajouter(k + u' ' + x);
        if ((p == Sol && (q == Mar || q == Sat || q == Plu)) ||
            (p == Lun && (q == Mar || q == Sat || q == Nep || q == Plu)))
            Ajouter(k + QStringLiteral(" SUITE"));
        return;
    }
    if (p == Sol && q == Mer) {
        Ajouter(QStringLiteral("SOL MER ") + marque + QStringLiteral(" GEN"));
        return;
    }
    const bool tendu = marque == QStringLiteral("---"), harmonieux = marque == QStringLiteral("+++");
    const bool f = (tendu && p == Sol && (q == Mar || q == Ura || q == Nep)) || (tendu && p == Lun && q == Mer);
    // f is part of e: the pairs of f get the general, sex and continued paragraphs, the others of
    // e stop after the first two. What remains has one plain key, except Sol with Plu in "+++",
    // which writes nothing.
    const bool e = f || (harmonieux && p == Sol && q == Sat) ||
                   (harmonieux && p == Lun && (q == Mar || q == Sat || q == Plu)) || (tendu && p == Lun && q == Jup);
    if (e) {
        Ajouter(k + QStringLiteral(" GEN"));
        Ajouter(k + u' ' + x);
        if (f) Ajouter(k + QStringLiteral(" SUITE"));
    } else if (!(harmonieux && p == Sol && q == Plu)) {
        Ajouter(k);
    }
}

// Fills a Portrait for chart slot 0, then lets each requested part write its keys in a fixed
// order. PartieAspects uses up the codes of ListeAspects and PartieResume alters accent, so the
// calculations must be complete before the first part runs and be made again for another portrait.
void PortraitEnfant()
{
    // Without the LigneChoix service the line is empty and each numbered part is off.
    const QString choix = GestionShowTextes::ServicesEntete.LigneChoix
                              ? GestionShowTextes::ServicesEntete.LigneChoix(LigneChoixModule)
                              : QString();
    auto partie = [&choix](int n) { return choix.mid(n - 1, 1) == QStringLiteral("1"); };
    const bool p11 = partie(11), p12 = partie(12), p13 = partie(13);
    SlotCourant = 0;
    const ForcesPlanetes forces = ForcesDeMethode(17);
    const double asc = LongitudePoint[0][kAscendant];
    const int16_t signeAsc = I8::SigneDeLongitude(asc);
    const I8::Paire maitres = I8::MaitresDuSigne(-1, signeAsc, asc);
    // Set before the aspects are gone through, since EstMaitreAsc reads this global there and
    // later in AjouterAspectEnfant.
    MaitresAscendant = {maitres.premier, maitres.second};
    SphereLocale::CalculerPositionsMondaines(OptInt[4], 0, false);
    Portrait e;
    for (int16_t p = 0; p <= 9; ++p) {
        double m = double(PositionMondainePoint[0][size_t(p)]) / kDegre;
        // Folds the position into one quadrant, so that one test covers the four angles: 350
        // becomes 80 and -10 does too, both within 15 degrees of an angle.
        m = std::fmod(std::fmod(m, 90.0) + 90.0, 90.0);
        e.angulaire[size_t(p)] = m <= 15 || m >= 75;
    }
    // Rebuilds ListeAspects, so it has to come before the loop that grades each aspect in Etat.
    MarquerConjonctionSoleilMercure();
    for (int16_t i = 0; i < NbAspects; ++i) {
        AspectTrouve& t = ListeAspects[size_t(i)];
        t.Etat = 0;
        const int16_t a = t.Point1, b = t.Point2;
        if (!(I8::EstPlanete(a) && I8::EstPlanete(b) && a <= 9 && b <= 9)) {
            t.Code = 0;
            continue;
        }
        const bool important = EstMaitreAsc(a) || EstMaitreAsc(b) || a <= Lun || b <= Lun ||
                               e.angulaire[size_t(a)] || e.angulaire[size_t(b)];
        // Etat goes from 1 to 3: one for an important aspect plus one for each angular end. It
        // stays 0 otherwise, which leaves the aspect to the third pass of PartieAspects.
        if (important) t.Etat = int16_t(1 + (e.angulaire[size_t(a)] ? 1 : 0) + (e.angulaire[size_t(b)] ? 1 : 0));
        if (t.Code == 1) {
            if ((a == Sol && EstMaitreAsc(b)) || (b == Sol && EstMaitreAsc(a))) e.soleilMaitre = true;
            if ((a == Lun && EstMaitreAsc(b)) || (b == Lun && EstMaitreAsc(a))) e.luneMaitre = true;
        }
    }
    for (int16_t p = 0; p <= 9; ++p) {
        const int16_t s = FC::Modulo12(I8::SigneDeLongitude(LongitudePoint[0][size_t(p)]));
        e.signe[size_t(p)] = s;
        if (p == Sol || p == Lun) e.accent[size_t(s)] = true;
        e.maison[size_t(p)] = MaisonPoint(p);
        ++e.elements[size_t(s % 4)];
        ++e.modes[size_t(s % 3)];
    }
    e.accent[size_t(FC::Modulo12(signeAsc))] = true;
    for (int16_t r : MaitresAscendant)
        if (r >= 0 && r < int16_t(LongitudePoint[0].size()))
            e.accent[size_t(FC::Modulo12(I8::SigneDeLongitude(LongitudePoint[0][size_t(r)])))] = true;
    if (e.signe[Mer] == e.signe[Ven] && e.signe[Ven] == e.signe[Mar]) e.accent[size_t(e.signe[Mer])] = true;
    e.classement = ClasserPlanetesForces(forces);
    float plusForte = 0, somme = 0;
    for (float v : forces) {
        if (v == kSansForce) continue;
        plusForte = std::max(plusForte, v);
        somme += v;
    }
    for (int16_t p = 0; p <= 9; ++p) {
        const float v = forces[size_t(p)];
        if (v == kSansForce) continue;
        // No strongest strength (every strength 0 or below): no percentage and no dominant.
        e.pourcent[size_t(p)] =
            plusForte > 0 ? int16_t(std::nearbyint(double(v) / double(plusForte) * 100.0)) : int16_t(0);
        e.dominant[size_t(p)] = plusForte > 0 && VarianteParForce(e.classement, somme, 10, plusForte, p, v) == 1;
    }
    if (AfficherClefsTextes)
        for (int16_t p = 0; p <= 9; ++p)
            Ajouter(QStringLiteral("\u00a3Force ") + P(p) + u' ' + QString::number(e.pourcent[size_t(p)]) + u' ' +
                    (e.dominant[size_t(p)] ? QStringLiteral("True") : QStringLiteral("False")));
    // Anything that does not begin with F, an empty entry included, is read as M.
    e.x = ComplementsSlot[0].Sexe.left(1).toUpper() == QStringLiteral("F") ? QStringLiteral("F") : QStringLiteral("M");

    PartiesSignes(e, choix, signeAsc);
    if (partie(9)) PartieMaitres(e, signeAsc);
    if (partie(10)) PartieDominantes(e);
    if (p11 || p12 || p13) PartieAspects(e, p11, p12, p13);
    if (partie(14)) PartieResume(e);
}

}  // namespace TelmaneForvic

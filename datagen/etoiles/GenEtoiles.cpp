// Makes the star catalogues of the program, the lunar-mansion catalogues and the constellation
// figures file from public catalogues installed as Debian packages:
//   - the Yale Bright Star Catalogue (5th revised edition) as shipped by xplanet
//     (stars/BSC: declination, right ascension in hours, magnitude, name, HR number);
//   - the FK5 navigational stars of astronomical-almanac (star.cat: J2000 positions with proper
//     motions, and the stars' names);
//   - the constellation figures of xplanet (arcs/constellations: segments from star to star);
// and from three small tables of ours beside this file: the traditional natures of the named
// stars (natures.tsv) and the stars that mark the Arab and the Indian lunar mansions.
//
// Usage: gen_etoiles BSC star.cat constellations datagen/etoiles output-folder
//
// Written, one star a line in the program's line format ("name",number,designation,first
// coordinate,its proper motion,second coordinate,its proper motion,text,magnitude,comment), after
// an epoch line "2000.0 hP" (J2000, right ascensions in hours, positions precessed to the chart):
//   StarAll.dat         every star of the Bright Star Catalogue, brightest first, without natures;
//   StarQuenfor.dat     its stars of magnitude 2.5 or brighter (the dominants method's criterion);
//   StarFR/US/IT/SP.dat the named stars, the comment holding the codes of the planets of their
//                       nature in the abbreviations of the language;
//   DemLunArab.dat, DemLunInde.dat the stars of the 28 Arab and 28 Indian lunar mansions;
//   TraceCon.000        the constellation figures, the twelve zodiacal constellations first, each
//                       line enciphered with the program's cipher.
// Positions and proper motions come from the FK5 star where the two catalogues share a star
// (within an arc minute), else from the Bright Star Catalogue (without proper motion).

#include "core/Blowfish.h"
#include "core/CleChiffre.h"
#include "core/Cp1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

[[noreturn]] void Echec(const QString& message)
{
    std::fprintf(stderr, "gen_etoiles: %s\n", qPrintable(message));
    std::exit(1);
}

constexpr double kDegre = 0.0174532925199433;

struct Etoile {
    double ra = 0;    // hours, J2000
    double dec = 0;   // degrees
    double pmRa = 0;  // arcseconds of right ascension a year
    double pmDec = 0; // arcseconds a year
    double mag = 0;
    int hr = 0;
    QString flamsteed, bayer, indice, constellation;   // "9", "Alp", "1", "CMa"
    QString nomFk5;                                    // the name in the FK5 list, when matched
};

QStringList Lignes(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) Echec(QStringLiteral("cannot read ") + chemin);
    return QString::fromUtf8(f.readAll()).split(u'\n');
}

// Bright Star Catalogue lines: dec ra mag "nnnBbbICon" HR HD SAO.
std::vector<Etoile> LireBsc(const QString& chemin)
{
    static const QRegularExpression re(
        QStringLiteral(R"re(^\s*(-?[\d.]+)\s+([\d.]+)\s+(-?[\d.]+)\s+"(.{10})"\s+(\d+))re"));
    std::vector<Etoile> etoiles;
    for (const QString& l : Lignes(chemin)) {
        if (l.startsWith(u'#')) continue;
        const auto m = re.match(l);
        if (!m.hasMatch()) continue;
        Etoile e;
        e.dec = m.captured(1).toDouble();
        e.ra = m.captured(2).toDouble();
        e.mag = m.captured(3).toDouble();
        const QString nom = m.captured(4);
        e.flamsteed = nom.mid(0, 3).trimmed();
        e.bayer = nom.mid(3, 3).trimmed();
        e.indice = nom.mid(6, 1).trimmed();
        e.constellation = nom.mid(7, 3).trimmed();
        e.hr = m.captured(5).toInt();
        etoiles.push_back(e);
    }
    if (etoiles.size() < 9000) Echec(chemin + QStringLiteral(": too few stars"));
    return etoiles;
}

double Separation(double ra1, double dec1, double ra2, double dec2)   // hours, degrees -> degrees
{
    const double a1 = ra1 * 15 * kDegre, a2 = ra2 * 15 * kDegre, d1 = dec1 * kDegre, d2 = dec2 * kDegre;
    const double c = std::sin(d1) * std::sin(d2) + std::cos(d1) * std::cos(d2) * std::cos(a1 - a2);
    return std::acos(std::clamp(c, -1.0, 1.0)) / kDegre;
}

// FK5 stars of J2000 with a name; their positions and proper motions go to the matching star of
// the Bright Star Catalogue.
void LireFk5(const QString& chemin, std::vector<Etoile>& bsc)
{
    int apparies = 0;
    for (const QString& l : Lignes(chemin)) {
        const QStringList c = l.simplified().split(u' ');
        if (c.size() < 13 || c[0] != QLatin1String("2000")) continue;
        const int ouvrante = c[12].indexOf(u'('), fermante = c[12].indexOf(u')');
        if (ouvrante < 0 || fermante < ouvrante) continue;
        const double ra = c[1].toDouble() + c[2].toDouble() / 60 + c[3].toDouble() / 3600;
        double dec = std::fabs(c[4].toDouble()) + c[5].toDouble() / 60 + c[6].toDouble() / 3600;
        if (c[4].startsWith(u'-')) dec = -dec;
        Etoile* meilleure = nullptr;
        double ecart = 1.0 / 60;
        for (Etoile& e : bsc) {
            if (std::fabs(e.dec - dec) > ecart) continue;
            const double s = Separation(e.ra, e.dec, ra, dec);
            if (s < ecart) {
                ecart = s;
                meilleure = &e;
            }
        }
        if (!meilleure) Echec(QStringLiteral("no star of the catalogue for ") + c[12]);
        meilleure->ra = ra;
        meilleure->dec = dec;
        // Seconds of time a century and arc seconds a century.
        meilleure->pmRa = c[7].toDouble() * 15 / 100;
        meilleure->pmDec = c[8].toDouble() / 100;
        meilleure->nomFk5 = c[12].mid(ouvrante + 1, fermante - ouvrante - 1).replace(u'_', u' ');
        ++apparies;
    }
    if (apparies < 50) Echec(chemin + QStringLiteral(": too few named stars"));
}

const QHash<QString, QString>& Grecques()
{
    static const QHash<QString, QString> g = {
        {"Alp", "Alpha"}, {"Bet", "Beta"},   {"Gam", "Gamma"}, {"Del", "Delta"},   {"Eps", "Epsilon"},
        {"Zet", "Zeta"},  {"Eta", "Eta"},    {"The", "Theta"}, {"Iot", "Iota"},    {"Kap", "Kappa"},
        {"Lam", "Lambda"}, {"Mu", "Mu"},     {"Nu", "Nu"},     {"Xi", "Xi"},       {"Omi", "Omicron"},
        {"Pi", "Pi"},     {"Rho", "Rho"},    {"Sig", "Sigma"}, {"Tau", "Tau"},     {"Ups", "Upsilon"},
        {"Phi", "Phi"},   {"Chi", "Chi"},    {"Psi", "Psi"},   {"Ome", "Omega"}};
    return g;
}

// "Alpha1 CEN", "9 CMA", else "HR 2491".
QString Designation(const Etoile& e)
{
    const QString c = e.constellation.toUpper();
    if (!e.bayer.isEmpty()) return Grecques().value(e.bayer, e.bayer) + e.indice + u' ' + c;
    if (!e.flamsteed.isEmpty()) return e.flamsteed + u' ' + c;
    return QStringLiteral("HR %1").arg(e.hr);
}

// The keys of the tables of ours: "Alp1 Cen" (Bayer) and "35 Ari" (Flamsteed).
QStringList Cles(const Etoile& e)
{
    QStringList k;
    if (!e.bayer.isEmpty()) k << e.bayer + e.indice + u' ' + e.constellation;
    if (!e.flamsteed.isEmpty()) k << e.flamsteed + u' ' + e.constellation;
    return k;
}

// D.MMSSs: degrees (or hours), two digits of minutes, seconds times ten on three digits.
QString Sexagesimal(double valeur)
{
    const bool negatif = valeur < 0;
    long dixiemes = std::lround(std::fabs(valeur) * 36000);
    const long d = dixiemes / 36000;
    dixiemes -= d * 36000;
    const long m = dixiemes / 600;
    const long s = dixiemes - m * 600;
    return QString::asprintf("%s%ld.%02ld%03ld", negatif ? "-" : "", d, m, s);
}

int Categorie(double mag) { return mag <= 0.5 ? 0 : mag <= 2 ? 1 : mag <= 3.5 ? 2 : 3; }

QString LigneEtoile(const QString& nom, const QString& numero, const Etoile& e, const QString& texte,
                    const QString& commentaire)
{
    return QStringLiteral("\"%1\",%2,%3,%4,%5,%6,%7,%8,%9,%10")
        .arg(nom, numero, Designation(e), Sexagesimal(e.ra), QString::number(e.pmRa, 'f', 4),
             Sexagesimal(e.dec), QString::number(e.pmDec, 'f', 4), texte, QString::number(e.mag, 'f', 2))
        .arg(commentaire);
}

const QString kEpoque = QStringLiteral("2000.0 hP");

void Ecrire(const QString& chemin, const QStringList& lignes)
{
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly)) Echec(QStringLiteral("cannot write ") + chemin);
    for (const QString& l : lignes) f.write(Cp1252::Encoder(l) + "\r\n");
    if (!f.commit()) Echec(QStringLiteral("cannot write ") + chemin);
}

struct Nature {
    QString nom;
    QStringList planetes;   // English names
};

QHash<QString, Nature> LireNatures(const QString& chemin)
{
    QHash<QString, Nature> n;
    const QStringList lignes = Lignes(chemin);
    for (int i = 1; i < lignes.size(); ++i) {
        const QStringList c = lignes[i].trimmed().split(u'\t');
        if (c.size() < 3) continue;
        n.insert(c[0], {c[1], c[2].split(u'/')});
    }
    return n;
}

// The planet codes of the nature in a language's three-letter abbreviations.
QString CodesNature(const QStringList& planetes, const QString& langue)
{
    static const QStringList anglais = {"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn"};
    static const QHash<QString, QStringList> codes = {
        {"FR", {"SOL", "LUN", "MER", "VEN", "MAR", "JUP", "SAT"}},
        {"US", {"SUN", "MOO", "MER", "VEN", "MAR", "JUP", "SAT"}},
        {"IT", {"SOL", "LUN", "MER", "VEN", "MAR", "GIO", "SAT"}},
        {"SP", {"SOL", "LUN", "MER", "VEN", "MAR", "JUP", "SAT"}}};
    QString r;
    for (const QString& p : planetes) {
        const qsizetype i = anglais.indexOf(p.trimmed());
        if (i < 0) Echec(QStringLiteral("unknown planet in a nature: ") + p);
        r += codes[langue][i];
    }
    return r;
}

const Etoile* Trouver(const std::vector<Etoile>& bsc, const QHash<QString, int>& index, const QString& cle)
{
    const auto it = index.constFind(cle);
    if (it == index.constEnd()) Echec(QStringLiteral("no star ") + cle + QStringLiteral(" in the catalogue"));
    return &bsc[it.value()];
}

// ---- Constellation figures ------------------------------------------------------------------

const QStringList& Constellations()
{
    static const QStringList c = QStringLiteral(
        "And Ant Aps Aqr Aql Ara Ari Aur Boo Cae Cam Cnc CVn CMa CMi Cap Car Cas Cen Cep Cet Cha Cir Col Com "
        "CrA CrB Crv Crt Cru Cyg Del Dor Dra Equ Eri For Gem Gru Her Hor Hya Hyi Ind Lac Leo LMi Lep Lib Lup "
        "Lyn Lyr Men Mic Mon Mus Nor Oct Oph Ori Pav Peg Per Phe Pic Psc PsA Pup Pyx Ret Sge Sgr Sco Scl Sct "
        "Ser Sex Tau Tel Tri TrA Tuc UMa UMi Vel Vir Vol Vul").split(u' ');
    return c;
}

const QStringList kZodiaque = {"Ari", "Tau", "Gem", "Cnc", "Leo", "Vir", "Lib", "Sco", "Sgr", "Cap", "Aqr", "Psc"};

struct Segment {
    double dec1, ra1, dec2, ra2;
    QString nom1, nom2;
};

QStringList Figures(const QString& chemin, const std::vector<Etoile>& bsc)
{
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*(-?[\d.]+)\s+([\d.]+)\s+(-?[\d.]+)\s+([\d.]+)\s*#\s*(.*)$)"));
    QHash<QString, std::vector<Segment>> parConstellation;
    QString courante;
    for (const QString& l : Lignes(chemin)) {
        const auto m = re.match(l);
        if (!m.hasMatch()) continue;
        const QStringList noms = m.captured(5).trimmed().split(u',');
        for (const QString& n : noms) {
            const QString premier = n.trimmed().section(u' ', 0, 0);
            if (n.trimmed().contains(u' ') && Constellations().contains(premier)) {
                courante = premier;
                break;
            }
        }
        if (courante.isEmpty()) Echec(QStringLiteral("a figure segment before any constellation: ") + l);
        parConstellation[courante].push_back({m.captured(1).toDouble(), m.captured(2).toDouble(),
                                              m.captured(3).toDouble(), m.captured(4).toDouble(),
                                              noms.value(0).trimmed(), noms.value(1).trimmed()});
    }
    // The magnitude of a figure's star from the catalogue (6 when it has none there).
    auto magnitude = [&bsc](double ra, double dec) {
        for (const Etoile& e : bsc)
            if (std::fabs(e.dec - dec) < 0.05 && Separation(e.ra, e.dec, ra, dec) < 0.05) return e.mag;
        return 6.0;
    };
    auto ligne = [&](const QString& nom, double ra, double dec) {
        QString n = nom;
        n.replace(u'"', u'\'').replace(u',', u' ');
        return QStringLiteral("\"%1\",0,%2,%3,0,%4,0,,%5,")
            .arg(n, QString(), Sexagesimal(ra), Sexagesimal(dec), QString::number(magnitude(ra, dec), 'f', 2));
    };
    QStringList ordre = kZodiaque;
    for (const QString& c : Constellations())
        if (!kZodiaque.contains(c)) ordre << c;
    QStringList lignes{kEpoque};
    for (const QString& c : ordre) {
        const auto it = parConstellation.constFind(c);
        if (it == parConstellation.constEnd()) continue;
        lignes << u'#' + c.toUpper();
        double finRa = 1e9, finDec = 1e9;
        bool premiere = true;
        for (const Segment& s : *it) {
            const bool suite = std::fabs(s.ra1 - finRa) < 1e-4 && std::fabs(s.dec1 - finDec) < 1e-4;
            if (!suite) {
                if (!premiere) lignes << QStringLiteral("=");
                lignes << ligne(s.nom1, s.ra1, s.dec1);
            }
            lignes << ligne(s.nom2, s.ra2, s.dec2);
            finRa = s.ra2;
            finDec = s.dec2;
            premiere = false;
        }
    }
    return lignes;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 6)
        Echec(QStringLiteral("usage: gen_etoiles BSC star.cat constellations source-folder output-folder"));
    const QString source = a[4] + u'/', sortie = a[5] + u'/';
    QDir().mkpath(sortie);

    std::vector<Etoile> bsc = LireBsc(a[1]);
    LireFk5(a[2], bsc);
    QHash<QString, int> index;   // first (brightest) star of each key
    for (int i = 0; i < int(bsc.size()); ++i)
        for (const QString& k : Cles(bsc[i]))
            if (!index.contains(k)) index.insert(k, i);
    const QHash<QString, Nature> natures = LireNatures(source + QStringLiteral("natures.tsv"));
    QHash<int, QString> natureParHr;   // HR -> key of natures.tsv
    for (auto it = natures.constBegin(); it != natures.constEnd(); ++it)
        natureParHr.insert(Trouver(bsc, index, it.key())->hr, it.key());

    // StarAll.dat: every star, its proper name where it has one.
    QStringList tout{kEpoque};
    for (const Etoile& e : bsc) {
        const QString cle = natureParHr.value(e.hr);
        const QString nom = !cle.isEmpty() ? natures[cle].nom : !e.nomFk5.isEmpty() ? e.nomFk5 : Designation(e);
        tout << LigneEtoile(nom, QString::number(e.hr), e, QStringLiteral("HR %1").arg(e.hr), QString());
    }
    Ecrire(sortie + QStringLiteral("StarAll.dat"), tout);

    // StarQuenfor.dat, the catalogue of the dominants method's fixed-star criterion: the stars of
    // magnitude 2.5 or brighter, brightest first (the criterion halves the points of the stars of
    // magnitude 2 or fainter).
    QStringList brillantes{kEpoque};
    for (const Etoile& e : bsc) {
        if (e.mag > 2.5) break;
        const QString cle = natureParHr.value(e.hr);
        const QString nom = !cle.isEmpty() ? natures[cle].nom : !e.nomFk5.isEmpty() ? e.nomFk5 : Designation(e);
        brillantes << LigneEtoile(nom, QString::number(Categorie(e.mag)), e, QStringLiteral("HR %1").arg(e.hr),
                                  QString());
    }
    Ecrire(sortie + QStringLiteral("StarQuenfor.dat"), brillantes);

    // Star<LL>.dat: the named stars (ours and the FK5 list's), brightest first.
    for (const QString& langue :
         {QStringLiteral("FR"), QStringLiteral("US"), QStringLiteral("IT"), QStringLiteral("SP")}) {
        QStringList lignes{kEpoque};
        for (const Etoile& e : bsc) {
            const QString cle = natureParHr.value(e.hr);
            if (cle.isEmpty() && e.nomFk5.isEmpty()) continue;
            const QString nom = cle.isEmpty() ? e.nomFk5 : natures[cle].nom;
            const QString commentaire = cle.isEmpty() ? QString() : CodesNature(natures[cle].planetes, langue);
            lignes << LigneEtoile(nom, QString::number(Categorie(e.mag)), e, QStringLiteral("HR %1").arg(e.hr),
                                  commentaire);
        }
        Ecrire(sortie + QStringLiteral("Star") + langue + QStringLiteral(".dat"), lignes);
    }

    // The lunar mansions: one line a mansion, named by its number and name, at its star.
    const struct { const char* source; const char* fichier; } demeures[] = {
        {"demeures_arabes.tsv", "DemLunArab.dat"}, {"demeures_indiennes.tsv", "DemLunInde.dat"}};
    for (const auto& d : demeures) {
        QStringList lignes{kEpoque};
        const QStringList table = Lignes(source + QString::fromLatin1(d.source));
        for (int i = 1; i < table.size(); ++i) {
            const QStringList c = table[i].trimmed().split(u'\t');
            if (c.size() < 3) continue;
            const Etoile* e = Trouver(bsc, index, c[2]);
            lignes << LigneEtoile(c[0] + u' ' + c[1], QString::number(Categorie(e->mag)), *e,
                                  QStringLiteral("HR %1").arg(e->hr), QString());
        }
        if (lignes.size() != 29) Echec(QString::fromLatin1(d.source) + QStringLiteral(": 28 mansions expected"));
        Ecrire(sortie + QString::fromLatin1(d.fichier), lignes);
    }

    // TraceCon.000, enciphered line by line.
    if (!Blowfish::InitCle(CleChiffre::TexteCle())) Echec(QStringLiteral("no cipher key"));
    QStringList trace;
    for (const QString& l : Figures(a[3], bsc)) trace << Blowfish::ChiffrerTexteHex(true, l);
    Ecrire(sortie + QStringLiteral("TraceCon.000"), trace);
    return 0;
}

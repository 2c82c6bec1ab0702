#include "atlas/ZvTemps.h"

#include "atlas/EtatSaisie.h"
#include "atlas/FormatEte.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/EntierSur.h"
#include "core/Enregistrement.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/Vb.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kTexteFichierAbsent = 1574;      // "Ce fichier est absent"
constexpr int kQuestionVilleOccupee = 1589;    // "... cette ville est-elle occupée ?"

bool FichierPresent(const QString& dossier, const QString& nom)
{
    return !dossier.isEmpty() && QFileInfo(Dossiers::CheminSansCasse(dossier, nom)).isFile();
}

QString Chemin(const QString& dossier, const QString& nom) { return Dossiers::CheminSansCasse(dossier, nom); }

// Towns of 1940 France: the month m and day r from which the town was on the occupied side,
// and for the towns occupied only for some days the day o it was left again.
struct VilleOccupee {
    const char16_t* nom;
    int m, r, o;
};
constexpr VilleOccupee kVilles1940[] = {
    {u"ARRAS", 5, 21, 0},        {u"CALAIS", 5, 25, 0},      {u"LILLE", 5, 31, 0},
    {u"DUNKERQUE", 6, 4, 0},     {u"ROUEN", 6, 9, 0},        {u"CHARTRES", 6, 14, 0},
    {u"PARIS", 6, 14, 0},        {u"VERDUN", 6, 15, 0},      {u"Besançon", 6, 16, 0},
    {u"BESANCON", 6, 16, 0},     {u"DIJON", 6, 17, 0},       {u"METZ", 6, 17, 0},
    {u"Orléans", 6, 17, 0},      {u"ORLEANS", 6, 17, 0},     {u"NEVERS", 6, 18, 0},
    {u"ABBEVILLE", 6, 19, 0},    {u"CAEN", 6, 19, 0},        {u"CHERBOURG", 6, 19, 0},
    {u"NANCY", 6, 19, 0},        {u"NANTES", 6, 19, 0},      {u"RENNES", 6, 19, 0},
    {u"BREST", 6, 20, 0},        {u"STRASBOURG", 6, 20, 0},  {u"LYON", 6, 20, 22},
    {u"VICHY", 6, 20, 22},       {u"LA ROCHE/YON", 6, 22, 0}, {u"LA ROCHE SUR YON", 6, 22, 0},
    {u"NIORT", 6, 22, 0},        {u"POITIERS", 6, 22, 0},    {u"ANGOULEME", 6, 24, 0},
    {u"BORDEAUX", 7, 1, 0},
};

// Reads the numbers of a text file of numbers separated by commas or line ends.
bool LireNombres(const QString& chemin, QList<double>& nombres)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QString texte = QString::fromLatin1(f.readAll());
    static const QRegularExpression separateurs(QStringLiteral("[,\\r\\n]+"));
    for (const QString& morceau : texte.split(separateurs, Qt::SkipEmptyParts)) {
        if (morceau.trimmed().isEmpty()) continue;
        nombres << Vb::Val(morceau);
    }
    return true;
}

}  // namespace

ZvTemps& TempsEte()
{
    static ZvTemps objet;
    return objet;
}

// ---- Day numbers ------------------------------------------------------------------------------

double ZvTemps::JD0(int16_t jj1, int16_t mm1, int16_t aa1) const
{
    double m = mm1, y = aa1;
    if (mm1 < 3) {
        m = mm1 + 12;
        y = aa1 - 1;
    }
    const double a = Vb::Int(y / 100.0);
    const double b = 2.0 - a + Vb::Int(a / 4.0);
    return Vb::Int(365.25 * y) + Vb::Int(30.6001 * (m + 1.0)) + jj1 - 730550.5 + b;
}

void ZvTemps::ZVNewGetDat(TypDate& Dat, double JdAr) const
{
    const double Z = Vb::Int(JdAr + 2451545.5);
    const float alpha = static_cast<float>(Vb::Int((Z - 1867216.25) / 36524.25));
    const double A = Z + 1.0 + alpha - Vb::Int(alpha / 4.0);
    const double B = A + 1524.0;
    const float C = static_cast<float>(Vb::Int((B - 122.1) / 365.25));
    const double D = Vb::Int(365.25 * C);
    const float E = static_cast<float>(Vb::Int((B - D) / 30.6001));
    // A day number out of any calendar (damaged data) gives saturated fields, never undefined ones.
    Dat.SetJour(Vb::EntierPlancher<int16_t>(B - D - Vb::Int(30.6001 * E)));
    const int16_t mois = Vb::EntierTronque<int16_t>(E <= 13 ? E - 1 : E - 13);
    Dat.SetMois(mois);
    Dat.SetAnnee(Vb::EntierTronque<int16_t>(mois > 2 ? C - 4716.0 : C - 4715.0));
    const double u = JdAr - 0.5;
    float heure = static_cast<float>(u - Vb::Int(u)) * 24.0f;
    if (heure < 0) heure += 24.0f;
    Dat.SetHeure(heure);
    Dat.SetHr(Vb::EntierPlancher<int16_t>(heure));
    Dat.SetMin(Vb::EntierPlancher<int16_t>((heure - std::floor(heure)) * 60.0f));
    Dat.SetSec(0);
    Dat.SetJrSem(Vb::EntierPlancher<int16_t>(u - 7.0 * Vb::Int(u / 7.0)));
}

// ---- Files --------------------------------------------------------------------------------------

void ZvTemps::InitEte()
{
    DossierEte = DossierDocuments + QStringLiteral("Velmor_Dat/");
    const auto complets = [](const QString& d) {
        return FichierPresent(d, QStringLiteral("Ete11.dat")) && FichierPresent(d, QStringLiteral("Ete11.idx"));
    };
    if (DossierDocuments.isEmpty() || !complets(DossierEte)) {
        DossierEte = DossierProgramme;
        if (!complets(DossierEte))
            Messages::Afficher(Ressources::Texte(kTexteFichierAbsent) + QStringLiteral(" : ") + DossierEte +
                               QStringLiteral("Ete11.dat"));
    }
}

int32_t ZvTemps::GetDateOk() const { return Vb::CLng(DateOk); }

// ---- The index ----------------------------------------------------------------------------------

bool ZvTemps::EstFinIndex() const { return m_numeroIndex == FormatEte::kFinIndex; }

int32_t ZvTemps::NumeroPaysIndex() const { return m_numeroIndex - 9000; }

QString ZvTemps::NomPaysIndex() const
{
    return QString(QChar(m_baseIndex)) + QChar(m_departIndex);
}

void ZvTemps::ChercherPaysIndex(const QString& NomPays)
{
    const int16_t n = Vb::CInt(Vb::Val(NomPays));
    QString nom;
    if (n <= 0) nom = NomPays.toUpper().leftJustified(12, u' ', true);
    PremierEnreg = 0;
    FinEnreg = 0;

    // The index is small: it is read whole and its records taken from memory.
    QFile fichier(Chemin(DossierEte, QStringLiteral("Ete11.idx")));
    if (!fichier.open(QIODevice::ReadOnly)) return;
    const QByteArray octets = fichier.read(qint64(FormatEte::kMaxIndex + 1) * FormatEte::kTailleIndex);
    fichier.close();
    const qint64 nombre = octets.size() / FormatEte::kTailleIndex;
    const auto record = [&](qint64 r) {
        return Enregistrement(octets.mid((r - 1) * FormatEte::kTailleIndex, FormatEte::kTailleIndex));
    };
    const auto premierDe = [&](qint64 r) -> int32_t {
        if (r < 1 || r > nombre) return 0;
        const Enregistrement s = record(r);
        return FormatEte::PremierEnreg(s.lireSingle(2), s.lireOctet(7));
    };

    for (qint64 r = 1; r <= nombre && r <= FormatEte::kMaxIndex; ++r) {
        const Enregistrement e = record(r);
        m_numeroIndex = e.lireInt16(0);
        m_baseIndex = e.lireOctet(6);
        m_departIndex = e.lireOctet(7);
        if (EstFinIndex()) break;
        const bool trouve = n > 0 ? NumeroPaysIndex() == n : NomPaysIndex() == nom;
        if (!trouve) continue;
        BaseCle = m_baseIndex;
        PremierEnreg = FormatEte::PremierEnreg(e.lireSingle(2), m_departIndex);
        FinEnreg = premierDe(r + 1);
        if (n == 76) {
            // The range of France takes in the data of the index entry that follows it.
            const int32_t e0 = FinEnreg;
            for (qint64 j = r + 2; j <= nombre && FinEnreg <= e0; ++j) FinEnreg = premierDe(j);
        }
        if (FinEnreg < PremierEnreg) {
            // A damaged index: the next record starts before this one.
            const Enregistrement s = record(r + 1);
            Messages::Afficher(QString::number(r + 1) + u'\n' + QString::number(s.lireInt16(0)) + u'\n' +
                               Vb::CStr(s.lireSingle(2)) + u'\n' + QChar(s.lireOctet(6)) + QChar(s.lireOctet(7)));
        }
        return;
    }
}

// ---- The walk -----------------------------------------------------------------------------------

int32_t ZvTemps::GetDut(const QString& NomPays, double JulX, float& Dutx)
{
    ChercherPaysIndex(NomPays);
    if (PremierEnreg == 0 && FinEnreg == 0) return kPaysAbsent;

    // The country's records are read in one piece.
    QFile fichier(Chemin(DossierEte, QStringLiteral("Ete11.dat")));
    QByteArray plage;
    qint64 nombre = 0;
    if (fichier.open(QIODevice::ReadOnly)) {
        nombre = fichier.size() / FormatEte::kTailleDonnee;
        // The range comes from the index: what lies beyond the data file is not asked for.
        const qint64 fin = std::min<qint64>(FinEnreg, nombre + 1);
        if (PremierEnreg >= 1 && fin > PremierEnreg &&
            fichier.seek(qint64(PremierEnreg - 1) * FormatEte::kTailleDonnee))
            plage = fichier.read((fin - PremierEnreg) * FormatEte::kTailleDonnee);
        fichier.close();
    }

    int32_t a = PremierEnreg;
    IndexNotes = a;
    DateOk = 0;
    SummerTime = 0;
    int32_t k = kTrouve;
    bool applique = false, recent = false;
    float p = 99.0f;

    while (a >= 1 && a <= nombre && a < FinEnreg) {
        const qint64 pos = qint64(a - PremierEnreg) * FormatEte::kTailleDonnee;
        if (pos + FormatEte::kTailleDonnee > plage.size()) break;
        const int cle = FormatEte::Cle(static_cast<int>(BaseCle), a, PremierEnreg);
        const FormatEte::DonneeLue donnee = FormatEte::LireDonnee(plage.constData() + pos, cle);
        if (donnee.fin) {
            a = FinEnreg;   // the end of the country's data
            break;
        }
        const bool arret = !(std::fabs(donnee.facteur) <= FormatEte::kFacteurMax);   // NaN too
        const double d = FormatEte::DateChangement(donnee.facteur, cle);
        const float h = FormatEte::DecalageDeCode(donnee.code);

        if (JulX < d && d != 0 && a == PremierEnreg) k = kHeureLocale;
        // The data are read to their end in every language. A reading cut at a fixed horizon
        // (early 2024) would leave every later moment under the last change before it: standard
        // time all through the summers of the years after, for a user of one language only.
        DateOk = d;
        if (arret || d == 0 || JulX < d) break;

        Dutx = h;
        applique = true;
        IndexNotes = a;
        if (JulX - d <= 220.0) {
            SummerTime = h - p >= 1.0f ? h - p : 0.0f;
            recent = true;
        } else {
            recent = false;
        }
        p = h;
        ++a;
    }

    // The user gave the standard zone (kind "%"): summer time only from a recent change.
    const int16_t niveau = NiveauxSaisie.NiveauSaisieCourant;
    if (!recent && niveau >= 0 && niveau < kNombreSlots && TypeDecalageSlot[niveau] == 5)
        Dutx = HeuresDecalageSlot[niveau];
    if (Dutx == 99.0f && applique) k = kSansHeureLegale;
    return a == FinEnreg ? kApresTable : k;
}

// ---- The demarcation line of 1940 ---------------------------------------------------------------

bool ZvTemps::EstZoneOccupee(double LatiX, double LongiX)
{
    QList<double> n;
    const QString chemin = Chemin(DossierProgramme, QStringLiteral("Demarca.dat"));
    if (!LireNombres(chemin, n) || n.size() < 2) {
        // Without the line the side is not known: the caller asks the user.
        Messages::Afficher(Ressources::Texte(kTexteFichierAbsent) + QStringLiteral(" : ") + DossierProgramme +
                           QStringLiteral("Demarca.dat"));
        ResIdMsgBox = kQuestionVilleOccupee;
        return true;
    }
    double lat0 = n[0], lon0 = n[1];
    for (int i = 1; i <= 22 && 2 * i + 1 < n.size(); ++i) {
        const double lat1 = n[2 * i], lon1 = n[2 * i + 1];
        if (static_cast<float>(lon1) < static_cast<float>(LongiX)) {
            const double y = lat0 + (lat1 - lat0) * (LongiX - lon0) / (lon1 - lon0);
            bool occupee = y < LatiX;
            if (i == 3 && !occupee) occupee = 0.5 * LongiX + 43.14 < LatiX && LatiX <= 1.6923 * LongiX + 36.296;
            return occupee;
        }
        lat0 = lat1;
        lon0 = lon1;
    }
    return false;
}

// ---- Offset at a place and moment ---------------------------------------------------------------

float ZvTemps::GetHeureEte(int32_t NumPays9000, const QString& NomVille, double JulX, double LatiX,
                           double LongiX, int16_t jj, int16_t mm, int16_t AA)
{
    MsgId = 0;
    ResIdMsgBox = 0;
    float x = 99.0f;
    const QString ville = NomVille.trimmed().toUpper();

    // Switzerland kept the mean time of Bern (Geneva its own) from 1848 to 1894.
    if (NumPays9000 == 9172 && JulX > -55262.5 && JulX < -38564.5)
        x = ville == QStringLiteral("GENEVE") ? 0.41f : 0.496f;

    if (NumPays9000 >= 9301 && NumPays9000 <= 9399) NumPays9000 = 9076;   // French departments

    if (NumPays9000 == 9076) {
        if (JulX > -39738.5 && JulX < -32438.5) x = static_cast<float>(9.0 / 60.0 + 20.0 / 3600.0);
        if (JulX > -21786.5 && JulX < -21117.5) {
            if (JulX > -21425.54167 && JulX < -21271.5) {
                x = 2.0f;
            } else {
                const bool occupee = EstZoneOccupee(LatiX, LongiX);
                int m = 6, r = 0, o = 0;
                for (const VilleOccupee& v : kVilles1940) {
                    if (ville == QString::fromUtf16(v.nom).toUpper()) {
                        m = v.m;
                        r = v.r;
                        o = v.o;
                        break;
                    }
                }
                if (ResIdMsgBox == kQuestionVilleOccupee) {
                    x = 2.0f;   // side unknown (no line): asked of the user
                } else if (occupee) {
                    if (JulX > -21733.5) {
                        x = 2.0f;
                    } else if (r > 0) {
                        x = (mm > m || (mm == m && jj >= r)) ? 2.0f : 1.0f;
                    } else {
                        x = 2.0f;
                        ResIdMsgBox = kQuestionVilleOccupee;
                    }
                } else {
                    x = 1.0f;
                    if (JulX <= -21733.5 && o > 0 && mm == m && r <= jj && jj < o) x = 2.0f;
                }
            }
        }
    }

    if (x != 99.0f) return x;

    const int32_t genre = GetDut(QString::number(NumPays9000 - 9000), JulX, x);
    MsgId = genre;
    if (x == 99.0f && genre != kSansHeureLegale) MsgId = kHeureLocale;
    if (MsgId == kHeureLocale || MsgId == kSansHeureLegale) return static_cast<float>(LongiX / 15.0);
    return static_cast<float>(std::floor(static_cast<double>(x) * 100000.0) / 100000.0);
}

#include "texts/TexteDominantes.h"

#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Forces.h"
#include "techniques/DominantesTextes.h"
#include "techniques/Forces.h"
#include "texts/Abreviations.h"
#include "texts/DocumentTexte.h"
#include "texts/EnteteTexte.h"
#include "texts/ModulesTexte.h"

#include <QDate>
#include <QLocale>
#include <algorithm>
#include <numeric>

namespace Vintor {

namespace {

void AjouterUneFois(const QString& cle)
{
    GestionRTF::AjouterParagraphe(true, 0, cle, FichierTexteCourant, QString());
}

double Valeur(const std::vector<double>& v, int i) { return i >= 0 && i < int(v.size()) ? v[size_t(i)] : 0.0; }

bool Chapitre(const QString& chapitres, int n) { return n >= 1 && n <= chapitres.size() && chapitres[n - 1] == u'1'; }

void Ecart(const std::vector<double>& v, int i1, int i2, const char* a, const char* b, const char* egal)
{
    AjouterUneFois(CleEcart(Valeur(v, i1), Valeur(v, i2), QLatin1String(a), QLatin1String(b), QLatin1String(egal)));
}

void Clefs(const std::vector<double>& v, int nombre, int premier, int dernier, const char* intro, const char* prefixe,
           int genre)
{
    if (intro) AjouterUneFois(QLatin1String(intro));
    for (const QString& code : CodesDominants(v, nombre, premier, dernier, genre))
        AjouterUneFois(QLatin1String(prefixe) + code);
}

}  // namespace

QString CleEcart(double a, double b, const QString& cleA, const QString& cleB, const QString& egal)
{
    const double seuil = (a + b) * 0.1 * 0.1;
    if (a - b > seuil) return cleA;
    if (b - a > seuil) return cleB;
    return egal;
}

QStringList CodesDominants(const std::vector<double>& v, int nombre, int premier, int dernier, int genre)
{
    std::vector<int> ordre(size_t(std::max(0, dernier - premier + 1)));
    std::iota(ordre.begin(), ordre.end(), 0);
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](int x, int y) { return Valeur(v, premier + x) > Valeur(v, premier + y); });
    QStringList codes;
    for (int k = 0; k < nombre && k < int(ordre.size()); ++k) {
        const int o = ordre[size_t(k)];
        switch (genre) {
        case 1: codes << TableAbreviations[o - 12]; break;
        case 2: codes << TableAbreviations[o]; break;
        case 3: codes << GestionShowTextes::CodeMaisonTexte(int16_t(o + 1)); break;
        case 4: codes << QStringLiteral("1/32/33/3").mid(3 * o, 3); break;
        case 5: codes << QStringLiteral("1/42/43/44/4").mid(3 * o, 3); break;
        default: break;
        }
    }
    return codes;
}

void AjouterClefsDominantes(const std::vector<double>& v, const QString& c)
{
    if (Chapitre(c, 1))
        AjouterUneFois(QStringLiteral("DATE|LE|") + QLocale(QLocale::French).toString(QDate::currentDate(), QLocale::LongFormat));
    if (Chapitre(c, 2)) AjouterUneFois(QStringLiteral("DONNEES") + GestionShowTextes::ConstruireBalisesEntete(0));
    if (Chapitre(c, 3)) AjouterUneFois(QStringLiteral("INTRO"));
    if (Chapitre(c, 4)) AjouterUneFois(QStringLiteral("CALCULS"));
    if (Chapitre(c, 5)) Ecart(v, 23, 22, "SIG ---", "SIG +++", "SIG ===");
    if (Chapitre(c, 6)) Clefs(v, 1, 5, 7, nullptr, "SIG ", 4);
    if (Chapitre(c, 7)) Clefs(v, 1, 1, 4, nullptr, "SIG ", 5);
    if (Chapitre(c, 8)) Ecart(v, 192, 193, "AXE BEL", "AXE BAL", "AXE EQUINOXE");
    if (Chapitre(c, 9)) Ecart(v, 194, 195, "AXE CAN", "AXE CAP", "AXE SOLSTICE");
    if (Chapitre(c, 10)) Ecart(v, 188, 189, "AXE ASC", "AXE DES", "AXE HORIZON");
    if (Chapitre(c, 11)) Ecart(v, 190, 191, "AXE MC.", "AXE FC.", "AXE MC/FC");
    if (Chapitre(c, 12)) Clefs(v, 3, 201, 210, "PLA INTRO", "PLA ", 2);
    if (Chapitre(c, 13)) Clefs(v, 3, 101, 112, "SIG INTRO", "SIG ", 1);
    if (Chapitre(c, 14)) Clefs(v, 3, 151, 162, "MAI INTRO", "MAI ", 3);
}

void TexteDominantesMethode(const QString& chapitres)
{
    SlotCourant = 0;
    ASTHEME::CalculerThemeCommande(CommandeCourante, 0);
    CommandeCourante = 70;
    FORCES::ForcesSelonMethode(MethodeForcesTexte);
    AjouterClefsDominantes(FORCES::DominantesPourTextes(), chapitres);
}

}  // namespace Vintor

// The strengths text (command 624) as a user reaches it: the natal chart shown, its menu item makes
// the dominants text from the strengths module of the texts' language and shows it in a rich-text
// window; with method 18 in French, the twelve keys; the calculation details add the raw values.
#include "CarteAnne.h"
#include "MenusEssai.h"
#include "ProgrammeEssai.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Forces.h"
#include "core/Messages.h"
#include "core/LangueTextes.h"
#include "core/Restaurer.h"
#include "options/Options.h"
#include "shell/FichiersReglages.h"
#include "shell/OuvertureBureau.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "texts/Abreviations.h"
#include "texts/DocumentTexte.h"
#include "texts/LecteurScript.h"
#include "texts/ModulesTexte.h"
#include "texts/forms/FrmShowTextes.h"

#include <QAction>
#include <QDate>
#include <QLocale>
#include <QFile>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <algorithm>
#include <map>

namespace essai_texte_forces {

namespace {

// The strengths text from the menu under start code 137, the text's method `methode` and the
// documents folder `dossier`: the window's text and the files handed to the desktop's program
// (the user's settings put back after).
struct TexteEtDetail {
    QString texte;
    QStringList ouverts;
};

class TexteForces : public ProgrammeEssai {
protected:
    static TexteEtDetail TexteAvecDetail(FrmPelwick& fenetre, int16_t methode, const QString& dossier,
                                         void (*carte)() = EssaiCartes::CarteAnne);
};
using EssaiCartes::CarteAnne;
using essai::ActionMenu;

// The keys of section 0 of the last document, in order.
QStringList Clefs()
{
    if (!DocumentTexte.Dimensionne()) return {};
    return DocumentTexte.Clefs[0]
        .mid(0, DocumentTexte.NbClefs[0] + 1)
        .filter(QRegularExpression(QStringLiteral("\\S")));
}

// Runs the menu item of the strengths text with the text window's boxes as they load (every
// chapter, not the keys-only display); the window's text.
QString TexteDuMenu(FrmPelwick& fenetre)
{
    Fichiers[112].clear();
    Fichiers[113].clear();
    QAction* action = ActionMenu(fenetre, 624);
    EXPECT_NE(action, nullptr);
    if (!action) return {};
    EXPECT_TRUE(action->isEnabled()) << "the strengths text runs";
    QStringList messages;
    Messages::Installer([&messages](const QString& texte, const QString&, Messages::Boutons) {
        messages << texte;
        return Messages::Reponse::Ok;
    });
    action->trigger();
    QApplication::processEvents();
    Messages::Installer({});
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    FrmShowTextes* t = FrmShowTextes::Derniere();
    EXPECT_TRUE(t && t->isVisible());
    // A developer's look: with VELMOR_CAPTURES naming a folder, the window is saved there.
    const QString dossier = qEnvironmentVariable("VELMOR_CAPTURES");
    if (t && !dossier.isEmpty())
        t->grab().save(dossier + QStringLiteral("/texte_forces_%1.png").arg(MethodeForcesTexte));
    return t ? t->TxtLib->toPlainText() : QString();
}

TexteEtDetail TexteForces::TexteAvecDetail(FrmPelwick& fenetre, int16_t methode, const QString& dossier,
                                           void (*carte)())
{
    const Restaurer<int16_t> m(MethodeForcesTexte), m278(OptInt[278]);
    const Restaurer<QString> documents(DossierDocuments);
    const Restaurer<int32_t> code(CodeDemarrage);
    MethodeForcesTexte = methode;
    OptInt[278] = methode;
    carte();
    MontrerThemeNatal();
    DossierDocuments = dossier + u'/';
    CodeDemarrage = 137;
    TexteEtDetail r;
    const auto bureau = ServicesBureau::OuvrirFichier;
    ServicesBureau::OuvrirFichier = [&r](const QString& chemin) {
        r.ouverts << chemin;
        return true;
    };
    r.texte = TexteDuMenu(fenetre);
    ServicesBureau::OuvrirFichier = bureau;
    return r;
}

// The day chart of the strengths tables: Jean Raroza, Paris 48N52 2E21, 1965 March 15 at 13:30 UT
// (JD 2438835.0625 by astronomy-engine 2.1.19's time scale).
void CarteJour()
{
    EssaiCartes::CarteEnUT(QStringLiteral("Raroza"), QStringLiteral("Jean"), QStringLiteral("Paris"), 2438835.0625,
                           48.0f + 52.0f / 60, 2.0f + 21.0f / 60);
}

// The points (0-9) named after a key prefix, in the document's order.
std::vector<int16_t> Planetes(const QStringList& clefs, const QString& prefixe)
{
    std::vector<int16_t> p;
    for (const QString& c : clefs)
        for (int16_t i = 0; i <= 9; ++i)
            if (c == prefixe + TableAbreviations[i]) p.push_back(i);
    return p;
}

}  // namespace

// In French with the text window's method 0: the dominants text, its introduction, the dominant
// sex, quality and element, the four axes, and the three strongest planets, signs and houses,
// each key with its paragraph; the three planets are the three highest scores of the method.
TEST_F(TexteForces, TheDominantsTextFromTheMenu)
{
    Executer([](FrmPelwick& fenetre) {
        const Restaurer<int16_t> methode(MethodeForcesTexte), methode278(OptInt[278]);
        MethodeForcesTexte = 0;
        OptInt[278] = 0;
        CarteAnne();
        MontrerThemeNatal();
        const QString texte = TexteDuMenu(fenetre);
        const std::string vu = texte.toStdString();
        const QStringList clefs = Clefs();
        const std::string vues = clefs.join(u'|').toStdString();
        EXPECT_TRUE(texte.contains(QStringLiteral("Ce texte rassemble les dominantes de votre thème"))) << vu;
        EXPECT_TRUE(texte.contains(QStringLiteral("Les valeurs qui fondent ce portrait viennent de la méthode"))) << vu;
        for (const char* c : {"INTRO", "CALCULS", "PLA INTRO", "SIG INTRO", "MAI INTRO"})
            EXPECT_EQ(clefs.count(QString::fromLatin1(c)), 1) << c << "\n" << vues;
        const auto une = [&](std::initializer_list<const char*> choix) {
            int n = 0;
            for (const char* c : choix) n += int(clefs.count(QString::fromLatin1(c)));
            return n;
        };
        EXPECT_EQ(une({"SIG +++", "SIG ---", "SIG ==="}), 1) << vues;
        EXPECT_EQ(une({"SIG 1/3", "SIG 2/3", "SIG 3/3"}), 1) << vues;
        EXPECT_EQ(une({"SIG 1/4", "SIG 2/4", "SIG 3/4", "SIG 4/4"}), 1) << vues;
        EXPECT_EQ(une({"AXE BEL", "AXE BAL", "AXE EQUINOXE"}), 1) << vues;
        EXPECT_EQ(une({"AXE ASC", "AXE DES", "AXE HORIZON"}), 1) << vues;
        EXPECT_EQ(une({"AXE MC.", "AXE FC.", "AXE MC/FC"}), 1) << vues;
        const std::vector<int16_t> pla = Planetes(clefs, QStringLiteral("PLA "));
        ASSERT_EQ(pla.size(), 3u) << vues;
        // Each of the three planets has its paragraph in the window.
        const char* const noms[10] = {"Le Soleil", "La Lune", "Mercure", "Vénus",   "Mars",
                                      "Jupiter",   "Saturne", "Uranus",  "Neptune", "Pluton"};
        for (int16_t p : pla)
            EXPECT_TRUE(
                texte.contains(QString::fromUtf8(noms[p]) + QStringLiteral(" figure parmi vos planètes dominantes")))
                << p << "\n"
                << vu;
        EXPECT_EQ(texte.count(QStringLiteral("figure parmi vos planètes dominantes")), 3);
    });
}

// French texts with method 18: the twelve keys. The keys of the twelve groups and their
// paragraphs; the three dominant planets are the three highest Vintor totals; with the
// calculation details the raw values come first, and the weights spread over each key's group add
// up to the sum of the weights of the points counted (luminaries 10 and 7, Mercury, Venus, Mars 3,
// Jupiter, Saturn 2, the outer planets 1, Ascendant 10, MC 7, node and Black Moon 1, and 6, 4, 6,
// 4 to the rulers of the luminaries', Ascendant's and MC's signs: 72).
TEST_F(TexteForces, TheTwelveKeysOfMethod18InFrench)
{
    Executer([](FrmPelwick& fenetre) {
        const Restaurer<int16_t> methode(MethodeForcesTexte), methode278(OptInt[278]);
        const Restaurer<bool> details(DetailsCalculsTextes);
        MethodeForcesTexte = 18;
        OptInt[278] = 18;
        DetailsCalculsTextes = true;
        CarteAnne();
        MontrerThemeNatal();
        const QString texte = TexteDuMenu(fenetre);
        const std::string vu = texte.toStdString();
        const QStringList clefs = Clefs();
        const std::string vues = clefs.join(u'|').toStdString();
        EXPECT_TRUE(texte.contains(QStringLiteral("Ce texte parcourt les douze clefs de votre thème"))) << vu;
        EXPECT_TRUE(texte.contains(QStringLiteral("Les demeures dominantes"))) << vu;
        for (const char* c : {"SIG INTRO", "ZOD INTRO", "MAI INTRO", "DOM INTRO"})
            EXPECT_EQ(clefs.count(QString::fromLatin1(c)), 1) << c << "\n" << vues;
        const std::vector<int16_t> dom = Planetes(clefs, QStringLiteral("DOM "));
        ASSERT_EQ(dom.size(), 3u) << vues;
        std::vector<int16_t> ordre{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        std::stable_sort(ordre.begin(), ordre.end(),
                         [](int16_t a, int16_t b) { return ForcesPlanetes[0][a] > ForcesPlanetes[0][b]; });
        EXPECT_EQ(dom, std::vector<int16_t>(ordre.begin(), ordre.begin() + 3)) << vues;
        EXPECT_TRUE(texte.contains(QStringLiteral("obtient l\u2019un des totaux les plus élevés de votre thème")))
            << vu;
        // The raw values: the sums of each group.
        std::map<int, double> groupes;
        int valeurs = 0;
        for (const QString& c : clefs) {
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^\u00a3(\\d+)= (\\d+)-")).match(c);
            if (!m.hasMatch()) continue;
            ++valeurs;
            groupes[m.captured(1).toInt()] += m.captured(2).toDouble();
        }
        EXPECT_EQ(valeurs, 69) << vues;
        for (int groupe : {1, 2, 3, 9}) EXPECT_EQ(groupes[groupe], 72.0) << groupe << "\n" << vues;
        EXPECT_EQ(clefs.filter(QRegularExpression(QStringLiteral("^\u00a3Total= "))).size(), 1) << vues;
        // The weights: the Sun 10 in a woman's chart is the Moon's; here the Sun's (a man's chart
        // by default), written "10-Soleil" at least.
        EXPECT_EQ(clefs.filter(QRegularExpression(QStringLiteral("^\u00a3\\d\\d-Soleil$"))).size(), 1) << vues;
        // The user's options are back: the chart is shown in the user's houses.
        EXPECT_EQ(OptInt[38], InstantaneOptions::Prendre().Int[38]);
    });
}

// The twelve keys of Anne Martin's chart (Lyon 45N45 4E51, 1990 May 15, 14:30 UT, a man's chart by
// default) in the text and in the detail file of start code 137, worked by hand from astronomy-engine 2.1.19 (apparent
// geocentric places of date, daily motions by the centred difference, the Ascendant and MC from the apparent sidereal
// time 6.3606 h at Lyon and the true obliquity 23.4422, the Placidus cusps by the semi-arc iteration):
//   Sun 54.50 Taurus 3471"/day, Moon 298.45 Capricorn 44564"/day, Mercury 38.00 Taurus -406"/day,
//   Venus 12.94 Aries 4107"/day, Mars 348.41 Pisces 2674"/day, Jupiter 99.56 Cancer 682"/day,
//   Saturn 295.25, Uranus 279.18, Neptune 284.35 Capricorn (-61.5, -88.8, -53.2"/day), Pluto 226.17
//   Scorpio -99.8"/day; MC 94.96 Cancer, Ascendant 184.08 Libra; cusps II-XII 209.57 240.19 274.97
//   309.42 339.40 4.08 29.57 60.19 94.96 129.42 159.40.
// The weights: Sun 10, Moon 7 + 4 (ruler of the MC's Cancer) = 11, Venus 3 + 6 (Taurus of the Sun)
// + 6 (Libra rising) = 15, Saturn 2 + 4 (Capricorn of the Moon) = 6, Mercury and Mars 3, Jupiter 2,
// Uranus, Neptune, Pluto 1, MC 7, Ascendant 10 (it counts for Venus), node and Black Moon 1.
// Dwellings (sign of the planet + its step, 12 a turn): Sun X, Moon VII, Mercury, Venus, Mars and
// Uranus XII, Jupiter VIII, Saturn and Pluto I, Neptune XI; the MC by the Moon VII, the Ascendant by
// Venus XII: I 7, VII 18, VIII 2, X 10, XI 1, XII 32.
// Houses: Sun and Mercury 8, Moon, Saturn, Uranus, Neptune 4, Venus 7, Mars 6, Jupiter 10, Pluto 2,
// the MC by the Moon 4, the Ascendant by Venus 7: 2 1, 4 26, 6 3, 7 25, 8 13, 10 2.
// Speeds, (|v| - offset) / divisor + 1 kept to 1..6: direct the Sun 2 x 10, Venus 6 x 15, Mars 6 x 3,
// Jupiter 6 x 2, the MC by the Moon 1 x 7, the Ascendant by Venus 6 x 10: 207; among the retrograde
// the Moon 1 x 11, Mercury 2 x 3, Saturn 3 x 6, Uranus 6, Neptune 4, Pluto 6 x 1: 51.
// North declinations, |d| / 5 + 1 kept to 6: the Sun 18.90 4 x 10, Mercury 11.77 3 x 3, Venus 3.45
// 1 x 15, Jupiter 23.24 5 x 2, the Ascendant by Venus 1 x 10: 84 (the node, at 311 degrees by the
// mean node's formula, and the Black Moon, near the mean apogee's 231 degrees, are south).
TEST_F(TexteForces, TheTwelveKeysOfAChartWorkedByHand)
{
    Executer([](FrmPelwick& fenetre) {
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        const auto [texte, ouverts] = TexteAvecDetail(fenetre, 18, dossier.path());
        const std::string vu = texte.toStdString();
        ASSERT_EQ(ouverts.size(), 1);
        QFile f(ouverts[0]);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList lignes = QString::fromUtf8(f.readAll()).split(u'\n');
        const std::string fichier = lignes.join(u'\n').toStdString();
        // The weights and the values of the keys in the detail file.
        for (const char* ligne :
             {"10-Soleil", "11-Lune", "03-Mercure", "15-Vénus", "06-Saturne", "10-Ascendant", "Clef X= 007 (Demeure I)",
              "Clef X= 000 (Demeure II)", "Clef X= 000 (Demeure VI)", "Clef X= 018 (Demeure VII)",
              "Clef X= 002 (Demeure VIII)", "Clef X= 000 (Demeure IX)", "Clef X= 010 (Demeure X)",
              "Clef X= 001 (Demeure XI)", "Clef X= 032 (Demeure XII)", "Clef VIII= 207 (Directes)",
              "Clef VIII= 051 (Retrogrades)", "Clef VI= 084 (Coef.Décli.Nord)"})
            EXPECT_TRUE(lignes.contains(QString::fromUtf8(ligne))) << ligne << "\n" << fichier;
        std::vector<int> maisons;
        for (const QString& l : lignes) {
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^Clef XI= (\\d{3}) \\(")).match(l);
            if (m.hasMatch()) maisons.push_back(m.captured(1).toInt());
        }
        EXPECT_EQ(maisons, (std::vector<int>{0, 1, 0, 26, 0, 3, 25, 13, 0, 2, 0, 0})) << fichier;
        // The paragraphs the user reads: the dwellings XII, VII and X, the houses 4, 7 and 8 in
        // that order, the direct planets and the southern declinations.
        const auto avant = [&](const char* a, const char* b) {
            const qsizetype i = texte.indexOf(QString::fromUtf8(a)), j = texte.indexOf(QString::fromUtf8(b));
            return i >= 0 && j > i;
        };
        EXPECT_TRUE(avant("La douzième demeure est l’une", "La septième demeure est l’une")) << vu;
        EXPECT_TRUE(avant("La septième demeure est l’une", "La dixième demeure est l’une")) << vu;
        EXPECT_EQ(texte.count(QStringLiteral("demeure est l’une de vos demeures dominantes")), 3) << vu;
        EXPECT_TRUE(avant("La quatrième maison est l’une", "La septième maison est l’une")) << vu;
        EXPECT_TRUE(avant("La septième maison est l’une", "La huitième maison est l’une")) << vu;
        EXPECT_EQ(texte.count(QStringLiteral("maison est l’une de vos maisons dominantes")), 3) << vu;
        EXPECT_TRUE(texte.contains(QStringLiteral("La clef des planètes directes et rapides l’emporte"))) << vu;
        EXPECT_TRUE(texte.contains(QStringLiteral("La clef des déclinaisons penche vers le sud"))) << vu;
    });
}

// The dominants text of the day chart under the text window's method 0, worked by hand from
// references_forces.mjs (astronomy-engine 2.1.19): the scores Sun to Pluto 13, 13, 14, 23, -2, 23,
// 9, -4, 23, 1 (their absolute sum 125, so the Ascendant's and MC's bonus 0.15 x 125 = 18.75);
// Sun 354.76 Pisces house 9, Moon 149.14 Leo 2, Mercury 11.34 Aries 9, Venus 347.75 Pisces 8, Mars
// 166.37 Virgo 2, Jupiter 52.35 Taurus 10, Saturn 339.67 Pisces 8, Uranus 162.28 Virgo 2, Neptune
// 229.85 Scorpio 4, Pluto 164.77 Virgo 2; Ascendant 127.70 Leo, MC 19.28 Aries (Placidus).
//   Signs: Pisces 45, Aries 14 + 18.75, Leo 13 + 18.75, Taurus and Scorpio 23, Virgo -5; fixed
//   77.75 against cardinal 32.75 and mutable 40; water 68 against fire 64.5; feminine 86 against
//   masculine 64.5. Houses: 8 32, 9 27, 4 and 10 23 (the fourth first), 2 8. Planets: Venus,
//   Jupiter and Neptune at 23 in that order.
//   The zodiac's cardinal points, each planet within 90 degrees adding (1 - d / 90) x 2 x its score:
//   0 Aries 121.87 against 0 Libra 29.45; 0 Cancer 37.36 and 0 Capricorn 37.33, balanced within 1 %.
TEST_F(TexteForces, TheDominantsTextOfTheDayChartWorkedByHand)
{
    Executer([](FrmPelwick& fenetre) {
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        const auto [texte, ouverts] = TexteAvecDetail(fenetre, 0, dossier.path(), CarteJour);
        const std::string vu = texte.toStdString();
        const float scores[10] = {13, 13, 14, 23, -2, 23, 9, -4, 23, 1};
        for (size_t p = 0; p < 10; ++p) EXPECT_EQ(ForcesPlanetes[0][p], scores[p]) << p;
        for (const char* phrase :
             {"Les signes féminins, ceux de terre et d’eau, dominent", "Les signes fixes, Taureau, Lion, Scorpion",
              "L’élément eau domine votre thème", "Le début du Bélier, point de départ du zodiaque, est plus fortement",
              "L’axe des solstices, du début du Cancer à celui du Capricorne, se trouve en équilibre"})
            EXPECT_TRUE(texte.contains(QString::fromUtf8(phrase))) << phrase << "\n" << vu;
        const auto dans = [&](std::initializer_list<const char*> phrases) {
            qsizetype avant = -1;
            for (const char* phrase : phrases) {
                const qsizetype i = texte.indexOf(QString::fromUtf8(phrase));
                if (i <= avant) return false;
                avant = i;
            }
            return true;
        };
        EXPECT_TRUE(dans({"Vénus figure parmi vos planètes dominantes", "Jupiter figure parmi vos planètes dominantes",
                          "Neptune figure parmi vos planètes dominantes"}))
            << vu;
        EXPECT_TRUE(dans({"Les Poissons sont l’un de vos signes dominants",
                          "Le Bélier est l’un de vos signes dominants", "Le Lion est l’un de vos signes dominants"}))
            << vu;
        EXPECT_TRUE(dans({"La huitième maison est l’une de vos maisons dominantes",
                          "La neuvième maison est l’une de vos maisons dominantes",
                          "La quatrième maison est l’une de vos maisons dominantes"}))
            << vu;
        EXPECT_EQ(texte.count(QStringLiteral("est l’une de vos maisons dominantes")), 3) << vu;
        // The sums in the detail file of start code 137.
        ASSERT_EQ(ouverts.size(), 1);
        QFile f(ouverts[0]);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList lignes = QString::fromUtf8(f.readAll()).split(u'\n');
        for (const char* ligne : {"086 : Féminin", "078 : Fixe", "040 : Mutable", "068 : Eau", "018 : Terre",
                                  "000 : Air", "045 : Poissons", "023 : Taureau", "023 : Scorpion", "032 : Maison 8",
                                  "027 : Maison 9", "023 : Maison 4", "023 : Maison 10", "008 : Maison 2",
                                  "122 : Côté Bél", "029 : Côté Bal", "13-Soleil", "23-Vénus", "-02-Mars",
                                  "19-Ascendant"})
            EXPECT_TRUE(lignes.contains(QString::fromUtf8(ligne))) << ligne << "\n" << lignes.join(u'\n').toStdString();
    });
}

// With none of the ten planets shown in the natal chart there is nothing to share out: the
// dominants text is still made (every pair of values balanced) and a beep says so; with the planets
// shown, no beep.
TEST_F(TexteForces, TheDominantsTextBeepsWhenNoShownPlanetIsScored)
{
    Executer([](FrmPelwick& fenetre) {
        const Restaurer<int16_t> methode(MethodeForcesTexte), methode278(OptInt[278]);
        const Restaurer<QString> selection(OptStr[10]);
        MethodeForcesTexte = 0;
        OptInt[278] = 0;
        ASSERT_TRUE(ServicesSortieScript.Bip) << "the beep is installed at start-up";
        const Restaurer<std::function<void()>> bip(ServicesSortieScript.Bip);
        int bips = 0;
        ServicesSortieScript.Bip = [&bips, installe = ServicesSortieScript.Bip] {
            ++bips;
            installe();
        };
        CarteAnne();
        MontrerThemeNatal();
        TexteDuMenu(fenetre);
        EXPECT_EQ(bips, 0);
        OptStr[10] = QString(10, u'0') + OptStr[10].mid(10);
        CarteAnne();
        MontrerThemeNatal();
        const QString texte = TexteDuMenu(fenetre);
        EXPECT_EQ(bips, 1);
        EXPECT_TRUE(texte.contains(QStringLiteral("Ce texte rassemble les dominantes de votre thème")))
            << texte.toStdString();
        EXPECT_TRUE(Clefs().contains(QStringLiteral("SIG ==="))) << Clefs().join(u'|').toStdString();
    });
}

// The dominant-method list of the dominants text's window: in French the twelve keys' method first
// (named for its own texts); another method chosen shows that method's boxes and, on OK, writes
// that method's text and keeps the choice.
TEST_F(TexteForces, TheMethodListChoosesTheDominantsMethod)
{
    Executer([](FrmPelwick& fenetre) {
        const Restaurer<int16_t> methode(MethodeForcesTexte), methode278(OptInt[278]);
        OptInt[278] = 18;
        CarteAnne();
        MontrerThemeNatal();
        const QString douze = TexteDuMenu(fenetre);
        EXPECT_TRUE(douze.contains(QStringLiteral("Ce texte parcourt les douze clefs de votre th\u00e8me")))
            << douze.toStdString();
        FrmShowTextes* t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t);
        ASSERT_FALSE(t->CadForces->isHidden());
        QComboBox* c = t->CmbForces;
        ASSERT_GT(c->count(), 10);
        EXPECT_EQ(c->itemData(0).toInt(), 18);
        EXPECT_TRUE(c->itemText(0).endsWith(QStringLiteral(" (textes sp\u00e9cifiques) *******")))
            << c->itemText(0).toStdString();
        EXPECT_EQ(c->currentIndex(), 0);
        EXPECT_EQ(c->findData(23), -1) << "method 23 is offered under start codes 424 and 92 only";
        EXPECT_EQ(t->QorChk.size(), 16u) << "the twelve keys' parts";
        const int zero = c->findData(0);
        ASSERT_GE(zero, 0);
        c->setCurrentIndex(zero);
        emit c->activated(zero);
        EXPECT_EQ(OptInt[278], 0);
        EXPECT_EQ(t->QorChk.size(), 15u) << "the dominants' parts";
        EXPECT_FALSE(t->CliqSurOk->isHidden());
        t->CmdOk->click();
        QApplication::processEvents();
        t = FrmShowTextes::Derniere();
        ASSERT_TRUE(t);
        const QString texte = t->TxtLib->toPlainText();
        EXPECT_TRUE(texte.contains(QStringLiteral("Ce texte rassemble les dominantes de votre th\u00e8me")))
            << texte.toStdString();
        EXPECT_FALSE(texte.contains(QStringLiteral("douze clefs")));
        EXPECT_EQ(t->CmbForces->currentData().toInt(), 0) << "the list shows the method kept";
        t->close();
    });
}

// English texts: the dominants text from the English module (the twelve keys exist in French only).
TEST_F(TexteForces, TheDominantsTextInEnglishTextsEvenWithMethod18)
{
    Executer([](FrmPelwick& fenetre) {
        const Restaurer<int16_t> methode(MethodeForcesTexte), methode278(OptInt[278]), langue(LangueTextes),
            choix(OptInt[180]);
        MethodeForcesTexte = 18;
        OptInt[278] = 18;
        OptInt[180] = 2;   // the language of the texts chosen in the text window
        CarteAnne();
        MontrerThemeNatal();
        const QString texte = TexteDuMenu(fenetre);
        EXPECT_TRUE(texte.contains(QStringLiteral("This text gathers the dominants of your chart")))
            << texte.toStdString();
        EXPECT_EQ(texte.count(QStringLiteral("is one of your dominant planets")), 3) << texte.toStdString();
        EXPECT_FALSE(Clefs().contains(QStringLiteral("ZOD INTRO")));
        // The day the text was made is written in English too ("Friday, December 18, 2026"), not
        // in French.
        const QDate aujourdhui = QDate::currentDate();
        EXPECT_TRUE(texte.contains(QLocale(QLocale::English).toString(aujourdhui, QLocale::LongFormat)))
            << texte.toStdString();
        EXPECT_FALSE(texte.contains(QLocale(QLocale::French).toString(aujourdhui, QStringLiteral("MMMM yyyy"))))
            << texte.toStdString();
    });
}

// Under start code 137 the twelve keys follow the criteria in the detail file: the weights, each
// point's share of the keys, and the 69 values with their keys in Roman numerals, then their sum;
// the file is handed once to the desktop's program.
TEST_F(TexteForces, TheTwelveKeysInTheDetailFileUnderItsStartCode)
{
    Executer([](FrmPelwick& fenetre) {
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        const auto [texte, ouverts] = TexteAvecDetail(fenetre, 18, dossier.path());
        EXPECT_TRUE(texte.contains(QStringLiteral("Ce texte parcourt les douze clefs de votre thème")));
        ASSERT_EQ(ouverts.size(), 1);
        EXPECT_EQ(ouverts[0], dossier.path() + QStringLiteral("/Dominantes planétaires Martin.txt"));
        QFile f(ouverts[0]);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList lignes = QString::fromUtf8(f.readAll()).split(u'\n');
        const std::string vu = lignes.join(u'\n').toStdString();
        EXPECT_EQ(lignes.value(0), QStringLiteral("=== Bertrand Vintor ===")) << vu;
        EXPECT_EQ(lignes.value(2), QStringLiteral("Anne Martin"));
        const qsizetype clefs = lignes.indexOf(QStringLiteral("Les 12 clefs :"));
        ASSERT_GT(clefs, lignes.indexOf(QStringLiteral("TOTAL"))) << vu;
        EXPECT_EQ(lignes.value(clefs - 1), QString(52, u'-'));
        EXPECT_EQ(lignes.filter(QRegularExpression(QStringLiteral("^Clef [IVX]+= \\d{3} \\("))).size(), 69) << vu;
        EXPECT_EQ(lignes.filter(QRegularExpression(QStringLiteral("^Clef I= \\d{3} \\((Masculin|Féminin)\\)$"))).size(),
                  2)
            << vu;
        EXPECT_EQ(lignes.filter(QRegularExpression(QStringLiteral("^  Clef 12: "))).size(), 10) << vu;
        // The weights of the sixteen points counted: the planets, the nodes, the Black Moon, the
        // Part of Fortune, the MC and the Ascendant (10).
        EXPECT_EQ(lignes.filter(QRegularExpression(QStringLiteral("^\\d\\d-\\S"))).size(), 16) << vu;
        EXPECT_TRUE(lignes.contains(QStringLiteral("10-Ascendant"))) << vu;
        EXPECT_TRUE(lignes.last().isEmpty() && lignes.value(lignes.size() - 2).startsWith(QStringLiteral("Total= ")))
            << vu;
    });
}

// The dominants text under start code 137: headed by the method that scored the chart, the weights
// of the planets and angles and the 41 dominant sums (sex, quality, element, the sides of the
// axes, the signs and houses) go to the detail file, handed once to the desktop's program.
TEST_F(TexteForces, TheDominantSumsInTheDetailFileUnderItsStartCode)
{
    Executer([](FrmPelwick& fenetre) {
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        const auto [texte, ouverts] = TexteAvecDetail(fenetre, 0, dossier.path());
        EXPECT_TRUE(texte.contains(QStringLiteral("Ce texte rassemble les dominantes de votre thème")));
        ASSERT_EQ(ouverts.size(), 1);
        QFile f(ouverts[0]);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList lignes = QString::fromUtf8(f.readAll()).split(u'\n');
        const std::string vu = lignes.join(u'\n').toStdString();
        // Headed by the method that gave the sums (the text window's method 0), then the chart.
        EXPECT_EQ(lignes.value(0), QStringLiteral("=== Théodor Diruzuze ===")) << vu;
        EXPECT_EQ(lignes.value(2), QStringLiteral("Anne Martin")) << vu;
        EXPECT_EQ(lignes.filter(QRegularExpression(QStringLiteral("^\\d{3} : \\S"))).size(), 41) << vu;
        for (const char* nom : {"Feu", "Terre", "Air", "Eau", "Masculin", "Féminin", "Bélier", "Poissons"})
            EXPECT_EQ(
                lignes.filter(QRegularExpression(QStringLiteral("^\\d{3} : ") + QString::fromUtf8(nom) + u'$')).size(),
                1)
                << nom << "\n"
                << vu;
        // The twelve weights (a method may weigh a planet below zero: "-02-Soleil").
        EXPECT_EQ(lignes.filter(QRegularExpression(QStringLiteral("^-?\\d{2}-\\S"))).size(), 12) << vu;
    });
}

}  // namespace essai_texte_forces

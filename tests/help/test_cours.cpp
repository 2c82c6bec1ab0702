// The lessons' rules: the files of each set of lessons in the language, the keys of the lesson
// paragraphs, the titles file that caches the lesson menu (7 against 8 titles, the commentary
// lines, the French prefix) and the lesson navigation.
#include "help/Cours.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_cours {

TEST(Cours, EachSetNamesItsFilesInTheLanguage)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QString dossier = d.path() + u'/';
    Cours::Definition c;
    ASSERT_TRUE(Cours::DefinitionCours(398, QStringLiteral("IT"), QStringLiteral("IT"), dossier, c));
    EXPECT_EQ(c.intro, QStringLiteral("Intro8IT"));
    EXPECT_EQ(c.lecons, QStringLiteral("Lecons8IT"));
    EXPECT_EQ(c.exercices, QStringLiteral("ExerciceIT"));
    EXPECT_EQ(c.titres, QStringLiteral("TitresLecons8.Txt"));
    EXPECT_EQ(c.nombreLecons, 16);
    EXPECT_EQ(c.onglets, QStringLiteral("AC"));
    EXPECT_EQ(c.texteLegende, 3551);
    // A text module's lessons: the language, a full stop and the module code; their titles file
    // only when the module is there as rich text.
    ASSERT_TRUE(Cours::DefinitionCours(455, QStringLiteral("FR"), QStringLiteral("FR"), dossier, c));
    EXPECT_EQ(c.lecons, QStringLiteral("Lecons1FR.HLV"));
    EXPECT_EQ(c.intro, QStringLiteral("Intro1FR.HLV"));
    EXPECT_TRUE(c.exercices.isEmpty());
    EXPECT_TRUE(c.titres.isEmpty());
    EXPECT_EQ(c.nombreLecons, 15);
    {
        QFile f(dossier + QStringLiteral("lecons1fr.hlv.RTF"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(Cours::DefinitionCours(455, QStringLiteral("FR"), QStringLiteral("FR"), dossier, c));
    EXPECT_EQ(c.titres, QStringLiteral("TitresLecons1HLV.Txt"));
    ASSERT_TRUE(Cours::DefinitionCours(570, QStringLiteral("US"), QStringLiteral("US"), dossier, c));
    EXPECT_EQ(c.lecons, QStringLiteral("Lecons1US.VZO"));
    EXPECT_TRUE(c.titres.isEmpty());
    ASSERT_TRUE(Cours::DefinitionCours(392, QStringLiteral("SP"), QStringLiteral("SP"), dossier, c));
    EXPECT_EQ(c.onglets, QStringLiteral("ACFEK"));
    EXPECT_EQ(c.lecons, QStringLiteral("TlmLecSP"));
    ASSERT_TRUE(Cours::DefinitionCours(454, QStringLiteral("FR"), QStringLiteral("FR"), dossier, c));
    EXPECT_TRUE(c.local);
    EXPECT_EQ(c.onglets, QStringLiteral("ACF"));
    EXPECT_FALSE(Cours::DefinitionCours(78, QStringLiteral("FR"), QStringLiteral("FR"), dossier, c));
}

TEST(Cours, LessonKeys)
{
    EXPECT_EQ(Cours::CleLecon(QStringLiteral("LECON"), 3, true), QStringLiteral("LECON 03   "));
    EXPECT_EQ(Cours::CleLecon(QStringLiteral("LECON"), 3, false), QStringLiteral("LECON 03"));
    EXPECT_EQ(Cours::CleLecon(QStringLiteral("LESSON"), 12, true), QStringLiteral("LESSON 12  "));
    EXPECT_EQ(Cours::CleQuestion(7), QStringLiteral("QUESTION 07"));
    EXPECT_EQ(Cours::CleReponse(15), QStringLiteral("REPONSE 15"));
}

TEST(Cours, TheTitlesFileKeepsTheFirstLineOfEachLesson)
{
    const std::vector<QString> textes{
        QStringLiteral("\tLes signes·\r\nLe Bélier ouvre le zodiaque."),
        QStringLiteral("Sans fin de ligne"),          // no line end: no line
        QStringLiteral("\r\nLe premier est vide"),    // empty first line: no line
        QStringLiteral("Les maisons\nLa première maison."),
    };
    const QString contenu = Cours::EcrireTitres(QStringLiteral("2026-12-16 10:00:00"), textes);
    EXPECT_EQ(contenu, QStringLiteral("2026-12-16 10:00:00\r\nLes signes\r\nLes maisons\r\n"));
    EXPECT_TRUE(Cours::TitresAJour(contenu, QStringLiteral("2026-12-16 10:00:00")));
    // A replaced module has another date: the titles are made again.
    EXPECT_FALSE(Cours::TitresAJour(contenu, QStringLiteral("2026-12-17 09:00:00")));
    EXPECT_FALSE(Cours::TitresAJour(QString(), QStringLiteral("2026-12-16 10:00:00")));
    EXPECT_FALSE(Cours::TitresAJour(contenu, QString()));
}

TEST(Cours, TheLessonMenuFromTheTitles)
{
    const QString prefixe = QStringLiteral("Leçon n°|1");
    auto titres = [](int n) {
        QString c = QStringLiteral("date\r\n");
        for (int i = 1; i <= n; ++i) c += QStringLiteral("Titre %1\r\n").arg(i);
        return c;
    };
    // Seven titles keep the default count; eight set it.
    EXPECT_EQ(Cours::LireTitres(titres(7), 16, false, prefixe).nombreLecons, 16);
    EXPECT_EQ(Cours::LireTitres(titres(7), 16, false, prefixe).articles.size(), 7u);
    EXPECT_EQ(Cours::LireTitres(titres(8), 16, false, prefixe).nombreLecons, 8);
    // No more places than the default count.
    EXPECT_EQ(Cours::LireTitres(titres(20), 15, false, prefixe).nombreLecons, 15);

    // A commentary takes its place and makes no item; the next title keeps its own place.
    const QString avecCommentaire = QStringLiteral("date\r\nUn\r\n_COMMENTAIRE fin de partie\r\nTrois\r\n");
    const Cours::MenuLecons m = Cours::LireTitres(avecCommentaire, 15, true, prefixe);
    ASSERT_EQ(m.articles.size(), 2u);
    EXPECT_EQ(m.articles[1].place, 3);
    EXPECT_EQ(m.articles[1].legende, QStringLiteral("Leçon n°3 : Trois"));

    // In French, a title naming its lesson in capitals (accent or not) stands alone; any other is
    // numbered; another language never numbers.
    const struct {
        const char* titre;
        bool francais;
        const char* legende;
    } cas[] = {
        {"LEÇON 1 : les planètes", true, "LEÇON 1 : les planètes"},
        {"LECON 1 : les planètes", true, "LECON 1 : les planètes"},
        {"Leçon 1 : les planètes", true, "Leçon n°1 : Leçon 1 : les planètes"},
        {"Les planètes", true, "Leçon n°1 : Les planètes"},
        {"The planets", false, "The planets"},
    };
    for (const auto& c : cas) {
        const Cours::MenuLecons r = Cours::LireTitres(QStringLiteral("date\n") + QString::fromUtf8(c.titre) + u'\n', 16,
                                                      c.francais, prefixe);
        ASSERT_EQ(r.articles.size(), 1u) << c.titre;
        EXPECT_EQ(r.articles[0].legende, QString::fromUtf8(c.legende));
        EXPECT_EQ(r.articles[0].place, 1);
    }
    // An empty or missing file: no item, the default count.
    EXPECT_TRUE(Cours::LireTitres(QString(), 15, true, prefixe).articles.empty());
    EXPECT_EQ(Cours::LireTitres(QString(), 15, true, prefixe).nombreLecons, 15);
}

TEST(Cours, NavigationStaysWithinTheLessons)
{
    Cours::Navigation n(16);
    EXPECT_EQ(n.Compte(), QStringLiteral("1/16"));
    EXPECT_FALSE(n.PrecedentActif());
    EXPECT_TRUE(n.SuivantActif());
    EXPECT_FALSE(n.Choisir(0, false));      // previous at lesson 1
    EXPECT_TRUE(n.Choisir(1, false));       // next
    EXPECT_EQ(n.Lecon(), 2);
    EXPECT_FALSE(n.Choisir(2 + 5, true));   // nothing on the introduction tab
    EXPECT_TRUE(n.Choisir(2 + 16, false));  // the last lesson's item
    EXPECT_EQ(n.Compte(), QStringLiteral("16/16"));
    EXPECT_FALSE(n.SuivantActif());
    EXPECT_FALSE(n.Choisir(1, false));      // next at the last lesson
    EXPECT_FALSE(n.Choisir(2 + 17, false)); // an item beyond the count
    EXPECT_EQ(n.Lecon(), 16);
    EXPECT_TRUE(n.Choisir(0, false));
    EXPECT_EQ(n.Lecon(), 15);
}

TEST(Cours, SearchIgnoresCaseAndSearchAgainGoesOn)
{
    const QString texte = QStringLiteral("Mars agit. Le carré de MARS pousse; marsouin.");
    Cours::Recherche r;
    EXPECT_EQ(r.Suivant(texte), -1);          // nothing searched yet
    EXPECT_EQ(r.Chercher(texte, QStringLiteral("mars")), 0);
    EXPECT_EQ(r.Suivant(texte), 23);          // letter case ignored
    EXPECT_EQ(r.Suivant(texte), 36);          // inside a word
    EXPECT_EQ(r.Suivant(texte), -1);
    // After a failed search, from the searched length - 1: the matches near the start again.
    EXPECT_EQ(r.Suivant(texte), 23);
    EXPECT_EQ(r.Chercher(texte, QStringLiteral("Vénus")), -1);
    EXPECT_EQ(r.Cherche(), QStringLiteral("Vénus"));
    // An empty answer changes nothing.
    EXPECT_EQ(r.Chercher(texte, QString()), -1);
    EXPECT_EQ(r.Cherche(), QStringLiteral("Vénus"));
}

// A bold word as clicked, cleaned, and the diagram picture it names (cases from the lessons
// window's rules: a leading bracket goes, a trailing ")" stays; the letter case follows the text).
TEST(Cours, BoldWordsAreCleanedAndNameTheirDiagramPicture)
{
    struct Cas {
        QString clique;
        QString nettoye;
        QString image;   // empty: no diagram, a chart card
    } cas[] = {
        {QStringLiteral("Sch\u00e9ma 12 : Saturne"), QStringLiteral("Sch\u00e9ma 12 : Saturne"),
         QStringLiteral("Schema12")},
        {QStringLiteral("sch\u00e9ma 3 = voir"), QStringLiteral("sch\u00e9ma 3 = voir"), QStringLiteral("schema3")},
        {QStringLiteral("(Sch\u00e9ma 4)"), QStringLiteral("Sch\u00e9ma 4)"), QStringLiteral("Schema4)")},
        {QStringLiteral("\u00b7Sch\u00e9ma\t5:\r\n"), QStringLiteral("Sch\u00e9ma5"), QStringLiteral("Schema5")},
        {QStringLiteral("Diagram 1: the 90 degree dial"), QStringLiteral("Diagram 1: the 90 degree dial"),
         QStringLiteral("Schema1")},
        {QStringLiteral("Esquema 6: los aspectos"), QStringLiteral("Esquema 6: los aspectos"),
         QStringLiteral("Schema6")},
        {QStringLiteral("Schema 2: gli angoli duri"), QStringLiteral("Schema 2: gli angoli duri"),
         QStringLiteral("Schema2")},
        {QStringLiteral(" Raroza1990;"), QStringLiteral("Raroza1990"), QString()},
        {QStringLiteral("[Vestal]"), QStringLiteral("Vestal"), QString()},
        {QStringLiteral("(Orland)"), QStringLiteral("Orland)"), QString()},
        {QStringLiteral("-"), QString(), QString()},
        {QStringLiteral("Le sch\u00e9ma"), QStringLiteral("Le sch\u00e9ma"), QString()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.clique.toStdString());
        const QString n = Cours::NettoyerMotGras(c.clique);
        EXPECT_EQ(n, c.nettoye);
        EXPECT_EQ(Cours::NomSchema(n), c.image);
    }
    const QString lecon = QStringLiteral("Voyez le Sch\u00e9ma 1 : A, puis le SCHEMA 2 et diagram 3; esquema 4.");
    EXPECT_EQ(Cours::PositionsMotsSchema(lecon), (std::vector<int>{9, 31, 43, 54}));
}

// A card asked for by number keeps the year; by name, a four-digit year that ends it is the year of
// the transits calendar and leaves the name.
TEST(Cours, CardKeysGiveANumberOrANameAndAYear)
{
    struct Cas {
        QString cle;
        int numero;
        QString nom;
        int annee;
    } cas[] = {
        {QStringLiteral("3"), 3, QString(), 0},
        {QStringLiteral("12"), 12, QString(), 0},
        {QStringLiteral("Raroza1990"), 0, QStringLiteral("raroza"), 1990},
        {QStringLiteral("Raroza"), 0, QStringLiteral("raroza"), 0},
        {QStringLiteral("Vestal*Ariane"), 0, QStringLiteral("vestal*ariane"), 0},
        {QStringLiteral("0"), 0, QStringLiteral("0"), 0},
        {QStringLiteral("Orland 2001"), 0, QStringLiteral("orland "), 2001},
        {QString(), 0, QString(), 0},
        {QStringLiteral("0.5"), 0, QString(), 0},
        {QStringLiteral("33333333333333333333333333333333333"), 1000000000, QString(), 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cle.toStdString());
        const Cours::CleFiche f = Cours::LireCleFiche(c.cle);
        EXPECT_EQ(f.numero, c.numero);
        EXPECT_EQ(f.parNumero, c.nom.isEmpty() && !c.cle.isEmpty());
        EXPECT_EQ(f.nom, c.nom);
        EXPECT_EQ(f.annee, c.annee);
    }
    EXPECT_EQ(Cours::ValeurTexte(QStringLiteral("  12.5ab")), 12.5);
    EXPECT_EQ(Cours::ValeurTexte(QStringLiteral("x12")), 0.0);
}

// The cards of a chart file: the lines with a comma, named by their first field; the menu captions,
// the look-up by name and the tool tips of the first, a middle and the last card.
TEST(Cours, TheCardsOfAChartFileTheirCaptionsAndToolTips)
{
    const auto fiches = Cours::LireFiches(
        QStringLiteral("Vestal*Ariane,1992101300.00,002E2100,48N5200,France,Paris,UT,F.,,,,\r\n\r\nno comma here\n"
                       "Raroza,1975031406.15,004W3000,48N0700,France,Rennes,UT,M.,,,,\nOrland,2001070118.00,012E3000,"
                       "41N5400,Italia,Roma,UT,M.,,,,"));
    ASSERT_EQ(fiches.size(), 3u);
    EXPECT_EQ(fiches[0].nom, QStringLiteral("Vestal*Ariane"));
    EXPECT_TRUE(fiches[1].ligne.startsWith(QStringLiteral("Raroza,1975031406.15")));
    EXPECT_EQ(Cours::NumeroFiche(fiches, QStringLiteral("raroza")), 2);
    EXPECT_EQ(Cours::NumeroFiche(fiches, QStringLiteral("vestal*ariane")), 1);
    EXPECT_EQ(Cours::NumeroFiche(fiches, QStringLiteral("vestal")), 0);
    std::vector<QString> legendes;
    for (size_t k = 0; k < fiches.size(); ++k) legendes.push_back(Cours::LegendeFiche(int(k) + 1, fiches[k].nom));
    EXPECT_EQ(legendes[2], QStringLiteral("03 Orland"));
    EXPECT_EQ(Cours::InfoBulleFiche(legendes, 1), QStringLiteral(" / 02 Raroza"));
    EXPECT_EQ(Cours::InfoBulleFiche(legendes, 2), QStringLiteral("01 Vestal*Ariane / 03 Orland"));
    EXPECT_EQ(Cours::InfoBulleFiche(legendes, 3), QStringLiteral("02 Raroza"));
    EXPECT_EQ(Cours::InfoBulleFiche(legendes, 4), QString());
    EXPECT_EQ(Cours::InfoBulleFiche({QStringLiteral("01 &A"), QStringLiteral("02 &B")}, 1), QStringLiteral(" / 02 B"));
}

}  // namespace essai_cours

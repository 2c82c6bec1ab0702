/*
 * Checks how texts are looked up by number and shaped for display, against the real language
 * libraries. Each test first loads a language, then compares literal texts, so a changed entry in
 * a library's table fails here too. The loaded language, the program folder and the texts object
 * are globals shared by the tests, which is why a test that alters them directly puts them in
 * order before it ends. The last test adds a second, temporary language on top of the loaded one.
 */
#include "common/ImpressionQt.h"
#include "common/LangueChargee.h"
#include "core/Dossiers.h"
#include "core/LangueDocument.h"
#include "core/Messages.h"
#include "core/Ressources.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>


namespace essai_ressources {

// A caret separates the forms of one text, the long one before the short one. TexteMenu takes the
// form by index: for 1359, 1 gives "Ingrès Solaire" and 2 gives "Ing.Sol.".
TEST(Ressources, FormsOfACaret)
{
    LangueChargee l(1, QStringLiteral("FR"));
    ASSERT_TRUE(l.charge());
    EXPECT_EQ(Ressources::TexteLong(1359), QString::fromUtf8("Thème d'Ingrès Solaire"));
    EXPECT_EQ(Ressources::TexteCourt(1359), QString::fromUtf8("Ingrès Solaire^Ing.Sol."));
    EXPECT_EQ(Ressources::TexteMenu(1359, 0), QString::fromUtf8("Thème d'Ingrès Solaire"));
    EXPECT_EQ(Ressources::TexteMenu(1359, 1), QString::fromUtf8("Ingrès Solaire"));
    EXPECT_EQ(Ressources::TexteMenu(1359, 2), QStringLiteral("Ing.Sol."));
    // An index past the last form falls back to the last one: "Long^Court" has two forms, so 5
    // gives "Court". A text without a caret answers with itself.
    EXPECT_EQ(Ressources::FormeMenu(QStringLiteral("Long^Court"), 5), QStringLiteral("Court"));
    EXPECT_EQ(Ressources::FormeMenu(QStringLiteral("Seul"), 1), QStringLiteral("Seul"));
}

TEST(Ressources, CleaningOfCaptions)
{
    LangueChargee l(1, QStringLiteral("FR"));
    EXPECT_EQ(Ressources::TexteMenu(1180, 0), QString::fromUtf8("Planètes et Points Particuliers"));
    EXPECT_EQ(Ressources::NettoyerLibelle(Ressources::Texte(4193)), QString::fromUtf8("Cadran & Données"));
    // Only the dots at the end are dropped; the same three dots inside the caption stay.
    EXPECT_EQ(Ressources::NettoyerLibelle(QStringLiteral("A...b...")), QStringLiteral("A...b"));
}

// Parts are counted from 1 and wrap round: text 1253 has three, so 4 gives the first again. Zero
// and negative numbers select no part and return the whole text with its bars.
TEST(Ressources, PartsRepeatCyclically)
{
    LangueChargee l(1, QStringLiteral("FR"));
    struct Cas { int16_t n; const char* attendu; };
    for (const Cas c : {Cas{1, "Demeure Lunaire"},
                        {2, "D.L."},
                        {3, "28 Demeures Lunaires"},
                        {4, "Demeure Lunaire"},
                        {0, "Demeure Lunaire|D.L.|28 Demeures Lunaires"},
                        {-1, "Demeure Lunaire|D.L.|28 Demeures Lunaires"}})
        EXPECT_EQ(Ressources::TextePartie(1253, c.n), QString::fromUtf8(c.attendu)) << c.n;
}

TEST(Ressources, Placeholders)
{
    LangueChargee l(1, QStringLiteral("FR"));
    // The list alternates a marker and the value that replaces it, so the order of the pairs
    // matters.
    EXPECT_EQ(Ressources::TexteParametres(1274, {QStringLiteral("|1"), QStringLiteral("1.1.2000"), QStringLiteral("|2"),
                                                 QStringLiteral("2.2.2000")}),
              QStringLiteral("du 1.1.2000 au 2.2.2000"));
    // A last placeholder without its value takes the previous value.
    EXPECT_EQ(Ressources::TexteParametres(1274, {QStringLiteral("|1"), QStringLiteral("X"), QStringLiteral("|2")}),
              QStringLiteral("du X au X"));
}

// A number with no text answers with its own digits, including zero and negative numbers, so a
// caller gets something to show instead of an empty string.
TEST(Ressources, MissingTextsGiveTheirNumber)
{
    LangueChargee l(1, QStringLiteral("FR"));
    EXPECT_EQ(TextesLangue->Aff(1028), QStringLiteral("1028"));
    EXPECT_EQ(TextesLangue->Aff(0), QStringLiteral("0"));
    EXPECT_EQ(TextesLangue->Aff(-5), QStringLiteral("-5"));
    EXPECT_EQ(TextesLangue->Aff(1009), QStringLiteral("!"));
}

// Loading language 0 succeeds, yet lookups give numbers. TexteMenu follows the same path, so
// asking for a form of 1359 gives "1359".
TEST(Ressources, LanguageZeroShowsNumbers)
{
    LangueChargee l(0, QStringLiteral("XX"));
    ASSERT_TRUE(l.charge());
    EXPECT_EQ(TextesLangue->Aff(1076), QStringLiteral("1076"));
    EXPECT_EQ(Ressources::TexteMenu(1359, 1), QStringLiteral("1359"));
}

TEST(Ressources, EachLibraryHoldsItsOwnCode)
{
    for (const char* code : {"FR", "US", "IT", "SP"}) {
        // Language numbers start at 1 while indexOf starts at 0: "IT" is at index 2 and becomes
        // language 3. Text 1000 of each library holds that library's code, which shows that number
        // and code select the same one.
        const int16_t n = QStringList{"FR", "US", "IT", "SP"}.indexOf(QString::fromLatin1(code)) + 1;
        LangueChargee l(n, QString::fromLatin1(code));
        ASSERT_TRUE(l.charge()) << code;
        EXPECT_EQ(TextesLangue->Aff(1000), QString::fromLatin1(code));
    }
}

TEST(Ressources, MissingLibraryGivesAMessageAndNoTextsObject)
{
    // Records the message texts so that the test can compare them.
    Messages::Enregistreur boites;
    QTemporaryDir vide;
    const QString avant = DossierProgramme;
    // An empty temporary folder stands in for the program folder, so the lookup of the DE library
    // must fail.
    DossierProgramme = Dossiers::TerminerParBarre(vide.path());
    LangueCourante = 5;
    CodeLangueTexte = QStringLiteral("DE");
    EXPECT_FALSE(Ressources::ChargerLangue(true));
    EXPECT_EQ(TextesLangue, nullptr);
    EXPECT_EQ(boites.textes, QStringList{QStringLiteral("Ressource File is missing Lexa11DE.so\nnot found")});
    // Without a texts object a request still answers with the number.
    EXPECT_EQ(Ressources::Texte(1076), QStringLiteral("1076"));
    // The checks above are EXPECTs, which let the test go on after a failure, so these globals are
    // put back even then.
    LangueCourante = 0;
    DossierProgramme = avant;
}

// One text, one language: while a document is written in another language than the interface's,
// the texts by number come from that language's library (the shipped tables: text 4295 is the
// caption of the text windows' language frame), and the interface's texts come back afterwards.
TEST(Ressources, ADocumentLanguageReadsItsOwnLibraryWhileItLasts)
{
    LangueChargee francais(1, QStringLiteral("FR"));
    ASSERT_TRUE(francais.charge());
    // The field lue is the language the texts are really read from; it differs from langue when
    // the request falls back, as 5 does to 1.
    struct Cas { int16_t langue; const char* attendu; int16_t lue; };
    const Cas cas[] = {{3, "Lingua dei testi", 3}, {4, "Idioma de los textos", 4}, {2, "Language of the texts", 2},
                       // The interface's own language and languages without a library read the interface's.
                       {1, "Langue des textes", 1}, {5, "Langue des textes", 1}, {0, "Langue des textes", 1}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.langue);
        {
            const Ressources::GardeLangueDocument garde(c.langue);
            EXPECT_EQ(Ressources::Texte(4295).toStdString(), c.attendu);
            EXPECT_EQ(Ressources::LangueDesTextes(), c.lue);
        }
        EXPECT_EQ(Ressources::Texte(4295).toStdString(), "Langue des textes");
        EXPECT_EQ(Ressources::LangueDesTextes(), 1);
    }
    // Nested documents give the outer one back.
    {
        const Ressources::GardeLangueDocument italien(3);
        {
            const Ressources::GardeLangueDocument espagnol(4);
            EXPECT_EQ(Ressources::Texte(4295).toStdString(), "Idioma de los textos");
        }
        // The inner guard must restore the language it found, 3, and not simply clear the document
        // language, which would give the French text here.
        EXPECT_EQ(Ressources::Texte(4295).toStdString(), "Lingua dei testi");
    }
    // Unloading the interface's library forgets the document's too.
    Ressources::DefinirLangueDocument(3);
    // Language 3 was set without a guard, so no destructor resets it and the unloading has to. If
    // it survived, text 4295 would come back in Italian after the reload.
    Ressources::ChargerLangue(false);
    EXPECT_EQ(Ressources::LangueDesTextes(), LangueCourante);
    EXPECT_TRUE(Ressources::ChargerLangue(true));
    EXPECT_EQ(Ressources::Texte(4295).toStdString(), "Langue des textes");
}

}  // namespace essai_ressources

// The gates of the content modules at build time: the length of the paragraphs, the near
// duplicates inside one module, the banned phrases of the language, the keys still unwritten; and
// the shipped guides and natal sources passing them.

#include "CompilationModule.h"

#include "core/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace essai_portes_modules {

namespace {

const QHash<int, QString> kTextes = {{4179, QStringLiteral("COMMENTAIRE")},
                                     {4180, QStringLiteral("END")},
                                     {4182, QStringLiteral("TITRE PARAGRAPHE")}};

// A content module (or not) whose paragraphs start at line 11 ("= {ESPACE}" is line 7).
QString Source(const QString& corps, bool contenu = true, const QString& courts = QString())
{
    return QStringLiteral("# essai\n@module Essai\n@langue FR\n@famille 1\n@forme rtf\n@entete {\\rtf1\\ansi\n"
                          "= {ESPACE}\n\n= {TITRE}\n<b>|TI</b>\n") +
           corps + (contenu ? QStringLiteral("@contenu oui\n") : QString()) + courts;
}

// n distinct words, each marked with the paragraph's letter so that two paragraphs share none.
QString Mots(int n, QChar marque)
{
    QStringList m;
    for (int i = 0; i < n; ++i)
        m << QStringLiteral("%1mot%2").arg(marque).arg(i);
    return m.join(u' ');
}

QString Message(const CompilationModule::Resultat& r) { return r.erreurs.join(u'\n'); }

QByteArray LireFichier(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(PortesModules, LengthOfTheContentParagraphs)
{
    struct Cas {
        int mots;
        bool refuse;
    } cas[] = {{59, true}, {60, false}, {100, false}, {140, false}, {141, true}, {0, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mots);
        const auto r = CompilationModule::Compiler(Source(QStringLiteral("= K\n") + Mots(c.mots, u'a') + u'\n'),
                                                   QStringLiteral("s.txt"), kTextes);
        EXPECT_EQ(
            r.erreurs.contains(QStringLiteral("s.txt:11: paragraph \"K\" has %1 words, outside 60..140").arg(c.mots)),
            c.refuse)
            << qPrintable(Message(r));
        EXPECT_EQ(r.erreurs.isEmpty(), !c.refuse) << qPrintable(Message(r));
        // The same paragraph in a module that is not a content module, or as a framework key.
        EXPECT_TRUE(CompilationModule::Compiler(Source(QStringLiteral("= K\n") + Mots(c.mots, u'a') + u'\n', false),
                                                QStringLiteral("s.txt"), kTextes)
                        .erreurs.isEmpty());
        EXPECT_TRUE(CompilationModule::Compiler(Source(QStringLiteral("= K\n") + Mots(c.mots, u'a') + u'\n', true,
                                                       QStringLiteral("@court K\n")),
                                                QStringLiteral("s.txt"), kTextes)
                        .erreurs.isEmpty());
    }
    // What counts as a word: markup and conditions are not words; an elided article and its word,
    // a hyphenated word, are one word each, as the writers' checker counts them.
    const QString cinquanteHuit = Mots(58, u'b');
    const auto r = CompilationModule::Compiler(Source(QStringLiteral("= K\n<b>") + cinquanteHuit +
                                                      QStringLiteral("</b>\n?? @A=01:\nl'\u00e9lan peut-\u00eatre\n")),
                                               QStringLiteral("s.txt"), kTextes);
    EXPECT_TRUE(r.erreurs.isEmpty()) << qPrintable(Message(r));
    EXPECT_EQ(CompilationModule::Mots(QStringLiteral("L\u2019\u00e9lan, <d\u00e9j\u00e0> peut-\u00eatre : 12 fois !")),
              QStringList({QStringLiteral("l\u2019\u00e9lan"), QStringLiteral("d\u00e9j\u00e0"),
                           QStringLiteral("peut-\u00eatre"), QStringLiteral("12"), QStringLiteral("fois")}));
    // A framework key named by @court must be a key of the source.
    const auto t = CompilationModule::Compiler(Source(QString(), true, QStringLiteral("@court ASPECT BIS\n")),
                                               QStringLiteral("s.txt"), kTextes);
    EXPECT_TRUE(
        t.erreurs.contains(QStringLiteral("s.txt:12: @court names the key \"ASPECT BIS\" that the source lacks")))
        << qPrintable(Message(t));
}

TEST(PortesModules, NearDuplicatesInsideOneModule)
{
    // An 80-word paragraph and a copy with one word in every k changed. Of its 76 shingles of 5
    // words, a change at position p removes those starting at p-4..p; the Jaccard index
    // |A n B| / |A u B| (Broder, "On the resemblance and containment of documents", 1997) is then
    // worked out by hand below: it reaches the limit 0.25 from k = 9.
    struct Cas {
        int k;            // one word in k changed, 0 for an identical copy
        double jaccard;   // by hand: shared shingles / (76 + 76 - shared)
        bool refuse;
    } cas[] = {
        {0, 1.0, true},                  // 76 / 76
        {10, 40.0 / 112.0, true},        // changes at 9, 19 .. 79: 40 shingles left
        {9, 36.0 / 116.0, true},         // changes at 8, 17 .. 71: 9 runs of 4 left
        {8, 30.0 / 122.0, false},        // changes at 7, 15 .. 79: 10 runs of 3 left
        {6, 13.0 / 139.0, false},        // changes at 5, 11 .. 77: 13 left
    };
    QStringList base;
    for (int i = 0; i < 80; ++i)
        base << QStringLiteral("mot%1").arg(i);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.k);
        QStringList copie = base;
        if (c.k > 0)
            for (int i = c.k - 1; i < copie.size(); i += c.k)
                copie[i] = QStringLiteral("autre%1").arg(i);
        EXPECT_NEAR(CompilationModule::Similarite(base.join(u' '), copie.join(u' ')), c.jaccard, 1e-9);
        const auto r = CompilationModule::Compiler(
            Source(QStringLiteral("= {P0} {S1}\n") + base.join(u' ') + QStringLiteral("\n\n= {P0} {S2}\n") +
                   copie.join(u' ') + u'\n'),
            QStringLiteral("s.txt"), kTextes);
        const QString attendu =
            QStringLiteral("s.txt:14: paragraph \"SOL TAU\" repeats \"SOL BEL\" of line 11 with a few "
                           "words changed (shared 5-word sequences %1, limit 0.25)")
                .arg(c.jaccard, 0, 'f', 2);
        EXPECT_EQ(r.erreurs.contains(attendu), c.refuse) << qPrintable(Message(r));
        EXPECT_EQ(r.erreurs.isEmpty(), !c.refuse) << qPrintable(Message(r));
        // Outside content modules and between framework keys, the copies are allowed.
        EXPECT_TRUE(CompilationModule::Compiler(Source(QStringLiteral("= A\n") + base.join(u' ') +
                                                           QStringLiteral("\n= B\n") + copie.join(u' ') + u'\n',
                                                       false),
                                                QStringLiteral("s.txt"), kTextes)
                        .erreurs.isEmpty());
    }
    // A third paragraph apart from the two: only the pair is named, once.
    const auto r =
        CompilationModule::Compiler(Source(QStringLiteral("= A\n") + Mots(70, u'x') + QStringLiteral("\n= B\n") +
                                           Mots(70, u'y') + QStringLiteral("\n= C\n") + Mots(70, u'x') + u'\n'),
                                    QStringLiteral("s.txt"), kTextes);
    EXPECT_EQ(r.erreurs,
              QStringList(QStringLiteral("s.txt:15: paragraph \"C\" repeats \"A\" of line 11 with a few words changed "
                                         "(shared 5-word sequences 1.00, limit 0.25)")));
    // Three copies: each later one is named once, with the first it repeats.
    const auto t =
        CompilationModule::Compiler(Source(QStringLiteral("= A\n") + Mots(70, u'x') + QStringLiteral("\n= B\n") +
                                           Mots(70, u'x') + QStringLiteral("\n= C\n") + Mots(70, u'x') + u'\n'),
                                    QStringLiteral("s.txt"), kTextes);
    EXPECT_EQ(t.erreurs,
              QStringList({QStringLiteral("s.txt:13: paragraph \"B\" repeats \"A\" of line 11 with a few words changed "
                                          "(shared 5-word sequences 1.00, limit 0.25)"),
                           QStringLiteral("s.txt:15: paragraph \"C\" repeats \"A\" of line 11 with a few words changed "
                                          "(shared 5-word sequences 1.00, limit 0.25)")}));
    EXPECT_DOUBLE_EQ(
        CompilationModule::Similarite(QStringLiteral("un deux trois quatre"), QStringLiteral("un deux trois quatre")),
        0.0);
    // A girl's and a boy's paragraph of one key may share their wording; a girl's paragraph and
    // the paragraph for either, read one after the other, may not.
    const struct {
        const char* a;
        const char* b;
        bool refuse;
    } sexes[] = {{"SOL BEL F", "SOL BEL M", false},
                 {"SOL BEL M", "SOL BEL F", false},
                 {"SOL BEL GEN", "SOL BEL F", true},
                 {"SOL BEL F", "SOL TAU M", true},
                 {"SOL BEL F", "SOL BEL F2", true}};
    for (const auto& c : sexes) {
        SCOPED_TRACE(c.a + std::string(" / ") + c.b);
        const auto g = CompilationModule::Compiler(
            Source(QStringLiteral("= ") + QLatin1String(c.a) + u'\n' + Mots(70, u'x') + QStringLiteral("\n= ") +
                   QLatin1String(c.b) + u'\n' + Mots(70, u'x') + u'\n'),
            QStringLiteral("s.txt"), kTextes);
        EXPECT_EQ(!g.erreurs.isEmpty(), c.refuse) << qPrintable(Message(g));
    }
}

TEST(PortesModules, BannedPhrasesOnWholeWordsCaseAndAccentsFolded)
{
    const QStringList bannis =
        CompilationModule::LireBannis(QByteArray("# commentaire\n\nmort\nd\xc3\xa9"
                                                 "c\xc3\xa8s\n  vous allez gagner  \naccident\n"));
    ASSERT_EQ(bannis, QStringList({QStringLiteral("mort"), QStringLiteral("d\u00e9c\u00e8s"),
                                   QStringLiteral("vous allez gagner"), QStringLiteral("accident")}));
    struct Cas {
        const char16_t* texte;
        const char16_t* banni;   // "" when the text passes
    } cas[] = {
        {u"Une peur de la mort vous habite.", u"mort"},
        {u"MORT ou vif.", u"mort"},
        {u"Un d\u00e9sir immortel, une nature morte.", u""},
        {u"Un DECES annonc\u00e9.", u"d\u00e9c\u00e8s"},
        {u"Gare \u00e0 l\u2019accident, et \u00e0 l'accident.", u"accident"},
        {u"Vous  Allez gagner la partie.", u"vous allez gagner"},
        {u"Vous allez sans doute gagner en assurance.", u""},
        {u"Un accidentel d\u00e9tour.", u""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.texte).toStdString());
        EXPECT_EQ(CompilationModule::PhraseBannie(QString::fromUtf16(c.texte), bannis), QString::fromUtf16(c.banni));
        CompilationModule::Regles regles;
        regles.bannis = bannis;
        // Checked in every module given a list, content or not; the fault names the line and key.
        const auto r = CompilationModule::Compiler(Source(QStringLiteral("= K\nPremi\u00e8re ligne.\n") +
                                                              QString::fromUtf16(c.texte) + u'\n',
                                                          false),
                                                   QStringLiteral("s.txt"), kTextes, regles);
        if (*c.banni)
            EXPECT_EQ(r.erreurs, QStringList(QStringLiteral("s.txt:13: banned phrase \"%1\" in paragraph \"K\"")
                                                 .arg(QString::fromUtf16(c.banni))));
        else
            EXPECT_TRUE(r.erreurs.isEmpty()) << qPrintable(Message(r));
    }
}

TEST(PortesModules, KeysPendingAndTheCompiledParagraphs)
{
    const QByteArray tsv("# module\tkey\treason\r\nEssai\t{P0} {S1}\tnot written\r\nEssai\t{P0} {S2}\tnot written\r\n"
                         "Autre\t{P0} {S3}\tnot written\r\nEssai\t{P99}\tbad token\r\nligne sans tabulation\r\n");
    const QStringList attente = CompilationModule::LireAttente(tsv, QStringLiteral("Essai"));
    EXPECT_EQ(attente,
              QStringList({QStringLiteral("{P0} {S1}"), QStringLiteral("{P0} {S2}"), QStringLiteral("{P99}")}));
    CompilationModule::Regles regles;
    regles.attente = attente;
    const auto r = CompilationModule::Compiler(
        Source(QStringLiteral("= {P0} {S1}\n<b>Gras</b> et <s>MA</s>|LG\n?? @A=01:\nSi vrai.\n"), false),
        QStringLiteral("s.txt"), kTextes, regles);
    ASSERT_TRUE(r.erreurs.isEmpty()) << qPrintable(Message(r));
    // The Sun in Aries is written; the Sun in Taurus and the unknown token are still pending.
    EXPECT_EQ(r.enAttente, 2);
    EXPECT_EQ(r.clefs, QStringList({QStringLiteral("ESPACEPARAGRAPHE"), QStringLiteral("TITRE PARAGRAPHE"),
                                    QStringLiteral("SOL BEL")}));
    EXPECT_EQ(r.textes.value(QStringLiteral("SOL BEL")), QStringLiteral("Gras et MA|LG\nSi vrai."));
    // The symbol markup takes the module's symbol font, and the RTF is the module file's.
    const QString rtf = r.rtf.value(QStringLiteral("SOL BEL"));
    EXPECT_EQ(rtf, QStringLiteral("\\b Gras\\b0  et {\\f1 MA}|LG\\par\r\n\\'ab\\'ab@A=01:\\par\r\nSi vrai.\\par\r\n"));
    EXPECT_TRUE(Cp1252::Decoder(r.contenu).contains(QStringLiteral("_SOL BEL             \r\n") + rtf));
}

TEST(PortesModules, TheShippedGuidesAndNatalSourcesPassTheGates)
{
    const QString racine = QStringLiteral(VELMOR_SOURCE_DIR "/datagen/modules/");
    const QByteArray attente = LireFichier(racine + QStringLiteral("couverture/EnAttente.tsv"));
    ASSERT_FALSE(attente.isEmpty());
    // One word of each kind the style guide forbids, in each language's list.
    struct Cas {
        const char* langue;
        const char16_t* texte;   // a sentence each list must refuse
    } cas[] = {{"FR", u"La mort, la maladie, la loterie."},
               {"US", u"Death, disease, the lottery."},
               {"IT", u"La morte, la malattia, la lotteria."},
               {"SP", u"La muerte, la enfermedad, la loter\u00eda."}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.langue);
        const QString langue = QLatin1String(c.langue);
        const QStringList bannis = CompilationModule::LireBannis(
            LireFichier(racine + QStringLiteral("guide/Bannis.") + langue + QStringLiteral(".txt")));
        ASSERT_GE(bannis.size(), 15);
        QString t = QString::fromUtf16(c.texte);
        // Each of the three words is refused on its own.
        for (const QString& mot : t.split(QStringLiteral(", ")))
            EXPECT_FALSE(CompilationModule::PhraseBannie(mot, bannis).isEmpty()) << qPrintable(mot);
        for (const QString& g : {QStringLiteral("Glossaire."), QStringLiteral("Style.")})
            EXPECT_GT(LireFichier(racine + QStringLiteral("guide/") + g + langue + QStringLiteral(".md")).size(), 2000);
        CompilationModule::Regles regles;
        regles.bannis = bannis;
        regles.attente = CompilationModule::LireAttente(attente, QStringLiteral("NatalVelmor"));
        const QString chemin = racine + QStringLiteral("sources/NatalVelmor.") + langue + QStringLiteral(".txt");
        const auto r = CompilationModule::Compiler(
            QString::fromUtf8(LireFichier(chemin)), chemin,
            CompilationModule::LireTextesLangue(QStringLiteral(VELMOR_SOURCE_DIR "/langlib/texts/") + langue +
                                                QStringLiteral(".txt")),
            regles);
        EXPECT_TRUE(r.erreurs.isEmpty()) << qPrintable(Message(r));
        EXPECT_TRUE(r.contenuModule);
        // The framework keys the program asks of the natal module.
        for (const char* k :
             {"DONNEES", "ASPECT BIS", "SYMBOLESIG", "SYMBOLEMAI", "TITRE PARAGRAPHE", "ESPACEPARAGRAPHE"})
            EXPECT_TRUE(r.clefs.contains(QLatin1String(k))) << k;
    }
}

}  // namespace essai_portes_modules

namespace essai_portes_modules {

// The build step itself: the compiler program on sources written by the test, with the banned
// phrases of a guide folder and a list of keys pending; its summary line, its module file, its
// faults and its exit status.
TEST(PortesModules, TheBuildStepPrintsItsSummaryAndStopsOnAGateFault)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString d = dossier.path() + u'/';
    QDir().mkpath(d + QStringLiteral("guide"));
    QDir().mkpath(d + QStringLiteral("textes"));
    const auto ecrire = [](const QString& chemin, const QByteArray& octets) {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    };
    ecrire(d + QStringLiteral("guide/Bannis.FR.txt"), "mort\n");
    ecrire(d + QStringLiteral("textes/FR.txt"), "4179\tCOMMENTAIRE\n4180\tEND\n4182\tTITRE PARAGRAPHE\n");
    ecrire(d + QStringLiteral("attente.tsv"), "Essai\t{P0} {S1}\tx\nEssai\t{P0} {S2}\tx\nEssai\t{P0} {S3}\tx\n");
    QString paragraphe;
    for (int i = 0; i < 70; ++i) paragraphe += QStringLiteral("mot%1 ").arg(i);
    const QByteArray tete("@module Essai\n@langue FR\n@famille 1\n@entete {\\rtf1\\ansi\n@contenu oui\n"
                          "= {ESPACE}\n\n= {TITRE}\n<b>|TI</b>\n\n= {P0} {S1}\n");
    ecrire(d + QStringLiteral("Essai.FR.txt"), tete + paragraphe.toUtf8() + '\n');
    ecrire(d + QStringLiteral("Faute.FR.txt"),
           QByteArray(tete).replace("@module Essai", "@module Faute") + paragraphe.toUtf8() + "la mort\n");
    const auto lancer = [&](const QString& source, QString& sortie, QString& erreurs) {
        QProcess p;
        p.start(QStringLiteral(VELMOR_COMPILATEUR_MODULES),
                {d + QStringLiteral("sortie"), d + QStringLiteral("textes"), QStringLiteral("--guide"),
                 d + QStringLiteral("guide"), QStringLiteral("--attente"), d + QStringLiteral("attente.tsv"),
                 d + source});
        EXPECT_TRUE(p.waitForFinished(30000));
        sortie = QString::fromUtf8(p.readAllStandardOutput());
        erreurs = QString::fromUtf8(p.readAllStandardError());
        return p.exitCode();
    };
    QString sortie, erreurs;
    EXPECT_EQ(lancer(QStringLiteral("Essai.FR.txt"), sortie, erreurs), 0) << qPrintable(erreurs);
    // Three paragraphs (spacing, title, the Sun in Aries); two of the listed keys still lacking.
    EXPECT_EQ(sortie.toStdString(), "EssaiFR: 3 paragraphs, 2 keys pending\n");
    EXPECT_TRUE(QFile::exists(d + QStringLiteral("sortie/EssaiFR.rtf")));
    // A banned word: the fault with its line, exit status 1, no module file written.
    EXPECT_EQ(lancer(QStringLiteral("Faute.FR.txt"), sortie, erreurs), 1);
    EXPECT_EQ(erreurs.toStdString(),
              (d + QStringLiteral("Faute.FR.txt:12: banned phrase \"mort\" in paragraph \"SOL BEL\"\n")).toStdString());
    EXPECT_FALSE(QFile::exists(d + QStringLiteral("sortie/FauteFR.rtf")));
}

}  // namespace essai_portes_modules

namespace essai_portes_modules {

// The names of the points, signs and aspects the team fixed for the writers, language by
// language: each language's glossary gives every one of them, and the natal module uses every one.
TEST(PortesModules, TheGlossariesAndTheNatalModuleUseTheTeamsNames)
{
    struct Cas {
        const char* langue;
        const char16_t* noms;
    } cas[] = {
        {"FR", u"Soleil|Lune|Mercure|V\u00e9nus|Mars|Jupiter|Saturne|Uranus|Neptune|Pluton|Chiron|C\u00e9r\u00e8s|"
               u"N\u0153ud Nord|"
               u"N\u0153ud Sud|Lune Noire|Part de Fortune|Milieu du "
               u"Ciel|Ascendant|B\u00e9lier|Taureau|G\u00e9meaux|Cancer|Lion|"
               u"Vierge|Balance|Scorpion|Sagittaire|Capricorne|Verseau|Poissons|conjonction|sextile|trigone|carr\u00e9|"
               u"opposition"},
        {"US", u"Sun|Moon|Mercury|Venus|Mars|Jupiter|Saturn|Uranus|Neptune|Pluto|Chiron|Ceres|North Node|South "
               u"Node|Black Moon|"
               u"Part of "
               u"Fortune|Midheaven|Ascendant|Aries|Taurus|Gemini|Cancer|Leo|Virgo|Libra|Scorpio|Sagittarius|Capricorn|"
               u"Aquarius|Pisces|conjunction|sextile|trine|square|opposition"},
        {"IT", u"Sole|Luna|Mercurio|Venere|Marte|Giove|Saturno|Urano|Nettuno|Plutone|Chirone|Cerere|Nodo Nord|Nodo "
               u"Sud|Luna Nera|"
               u"Parte di Fortuna|Medio "
               u"Cielo|Ascendente|Ariete|Toro|Gemelli|Cancro|Leone|Vergine|Bilancia|Scorpione|Sagittario|"
               u"Capricorno|Acquario|Pesci|congiunzione|sestile|trigono|quadrato|opposizione"},
        {"SP", u"Sol|Luna|Mercurio|Venus|Marte|J\u00fapiter|Saturno|Urano|Neptuno|Plut\u00f3n|Quir\u00f3n|Ceres|Nodo "
               u"Norte|Nodo Sur|"
               u"Luna Negra|Parte de la Fortuna|Medio "
               u"Cielo|Ascendente|Aries|Tauro|G\u00e9minis|C\u00e1ncer|Leo|Virgo|Libra|Escorpio|"
               u"Sagitario|Capricornio|Acuario|Piscis|conjunci\u00f3n|sextil|tr\u00edgono|cuadratura|oposici\u00f3n"},
    };
    const QString racine = QStringLiteral(VELMOR_SOURCE_DIR "/datagen/modules/");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.langue);
        const QString langue = QLatin1String(c.langue);
        const QString glossaire = QString::fromUtf8(
            LireFichier(racine + QStringLiteral("guide/Glossaire.") + langue + QStringLiteral(".md")));
        const QString module = QString::fromUtf8(
            LireFichier(racine + QStringLiteral("sources/NatalVelmor.") + langue + QStringLiteral(".txt")));
        const QStringList noms = QString::fromUtf16(c.noms).split(u'|');
        ASSERT_EQ(noms.size(), 35);
        for (const QString& nom : noms) {
            EXPECT_TRUE(glossaire.contains(nom)) << "glossary: " << qPrintable(nom);
            EXPECT_TRUE(module.contains(nom)) << "natal module: " << qPrintable(nom);
        }
    }
}

}  // namespace essai_portes_modules

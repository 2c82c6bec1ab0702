// The keys of the product's module (OrvaneFR, French only, written by the writers from the list):
// datagen/modules/couverture/ClefsOrvane.txt lists every key the product's studies can ask, in the
// tokens of the module sources ({P6} Saturn, {S3} Gemini), grouped by study. The list is the key
// space of the studies' card tables (the card numbers of each study, the aspect and transit keys,
// the fixed keys of the layout); the studies, run on seeded random births with every study chosen,
// shown and printed, ask no key outside it.
//
// With VELMOR_COUVERTURE_MODULES=<folder>, a run writes the list it expects there as
// ClefsOrvane.txt (to copy into datagen/modules/couverture/).
#include "EtudesProduitEssai.h"
#include "ProgrammeEssai.h"
#include "astro/CalculTheme.h"
#include "common/CouvertureModules.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/LangueTextes.h"
#include "shell/BarreMenus.h"
#include "CarteAnne.h"
#include "texts/Abreviations.h"
#include "texts/CreationTexte.h"
#include "texts/DocumentTexte.h"
#include "texts/EtudesProduit.h"
#include "texts/ModulesTexte.h"
#include "texts/forms/FrmOrvane.h"

#include <QFile>
#include <QRegularExpression>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QSaveFile>

#include <random>
#include <set>

namespace essai_couverture_produit {

namespace {

using CouvertureProduit = ProgrammeEssai;

QString N3(int n) { return QString::number(n).rightJustified(3, u'0'); }
QString P(int p) { return QStringLiteral("{P%1}").arg(p); }
QString S(int s) { return QStringLiteral("{S%1}").arg(s + 1); }

struct Bloc {
    QString nom;
    QStringList clefs;
};

void Cartes(QStringList& l, const QString& code, int de, int a, int pas = 1)
{
    for (int n = de; n <= a; n += pas) l << code + N3(n);
}

void Aspects(QStringList& l, const QString& code, bool derive)
{
    for (int bas = 0; bas <= 4; ++bas)
        for (int haut = bas + 1; haut <= 9; ++haut) {
            if (derive && haut < 4) continue;
            for (const char* s : {"+++", "---"}) l << code + u' ' + P(haut) + u' ' + P(bas) + u' ' + QLatin1String(s);
        }
}

void Transits(QStringList& l, const QString& code, int premier, int dernier)
{
    for (int m = premier; m <= dernier; ++m) {
        for (int n = 0; n <= 4; ++n)
            for (const char* s : {"+++", "---"}) l << code + u' ' + P(m) + u' ' + P(n) + u' ' + QLatin1String(s);
        for (int a = 19; a <= 22; ++a) l << code + u' ' + P(m) + u' ' + P(a);
    }
}

// Anne Martin's chart, the product's window opened from the main window's item with the studies
// of the choice line ticked, then OK: the window showing the studies (null when none opened).
FrmOrvane* OuvrirEtudesAnne(const QString& choix)
{
    EssaiCartes::CarteAnne();
    FrmOrvane::Decharger();
    Fichiers[83] = choix;
    A2::CliquerProduitTextes();
    QApplication::processEvents();
    FrmOrvane* f = FrmOrvane::Fenetre(false);
    if (!f) return nullptr;
    f->CmdOk->click();
    QApplication::processEvents();
    return f;
}

// The keywords of the keyword file the product ships (its UTF-8 source).
std::vector<Orvane::MotClef> MotsClefsLivres()
{
    QFile f(QStringLiteral(VELMOR_SOURCE_DIR "/datagen/produit/OvnMotsClefs.txt"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return Orvane::LireTexteMotsClefs(QString::fromUtf8(f.readAll()));
}

// Every key of the studies, by study, from their card tables.
std::vector<Bloc> ClefsAttendues()
{
    std::vector<Bloc> b;
    const auto cadre = [](const QString& code) {
        return QStringList{QStringLiteral("ENTETE ") + code, code + QStringLiteral(" DONNEES"),
                           code + QStringLiteral(" FINALE")};
    };
    b.push_back({QStringLiteral("layout: every study"),
                 {QStringLiteral("IMAGE ETUDE"), QStringLiteral("IMAGE"), QStringLiteral("UNE LIGNE"),
                  QStringLiteral("TITRE 18"), QStringLiteral("TITRE BLEU"), QStringLiteral("TITRE 12"),
                  QStringLiteral("PHRASE"), QStringLiteral("FINALE")}});
    {
        QStringList l = cadre(QStringLiteral("FICH"));
        Cartes(l, QStringLiteral("FICH"), 1, 23, 2);
        Cartes(l, QStringLiteral("FICH"), 25, 72);
        Cartes(l, QStringLiteral("FICH"), 355, 364);
        for (int n : {375, 379, 381, 382}) l << QStringLiteral("FICH") + N3(n);
        Cartes(l, QStringLiteral("FICH MAI "), 133, 252);
        l << QStringLiteral("FICH INTRO ASP");
        Aspects(l, QStringLiteral("FICH"), false);
        b.push_back(
            {QStringLiteral("FICH natal study (its aspect keys also serve the couple study's Venus aspects)"), l});
    }
    {
        QStringList l;
        Cartes(l, QStringLiteral("SOLV"), 1, 60);
        b.push_back({QStringLiteral("SOLV combined Sun and Venus (natal and couple studies)"), l});
    }
    {
        // The keyword cards: n (the adjective) and n + 500 (the nuance) of each keyword of the
        // keyword file the product ships.
        QStringList l = cadre(QStringLiteral("SYNT"));
        l << QStringLiteral("SYNT998");
        for (const Orvane::MotClef& m : MotsClefsLivres()) {
            l << QStringLiteral("SYNT") + N3(m.carte);
            l << QStringLiteral("SYNT") + N3(m.carte + 500);
        }
        b.push_back({QStringLiteral("SYNT synthesis (the keyword cards n and n + 500 of OvnMotsClefs.txt)"), l});
    }
    {
        QStringList l = cadre(QStringLiteral("KARM"));
        Cartes(l, QStringLiteral("KARM"), 1, 49);
        b.push_back({QStringLiteral("KARM karmic study"), l});
    }
    {
        QStringList l = cadre(QStringLiteral("PROF"));
        for (int n : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 98, 99, 100})
            l << QStringLiteral("PROF") + N3(n);
        b.push_back({QStringLiteral("PROF psycho-professional study"), l});
    }
    {
        QStringList l = cadre(QStringLiteral("ENFA"));
        Cartes(l, QStringLiteral("ENFA"), 1, 42);
        l << QStringLiteral("ENFA INTRO ASP");
        Aspects(l, QStringLiteral("ENFA"), false);
        b.push_back({QStringLiteral("ENFA child study"), l});
    }
    {
        QStringList l = cadre(QStringLiteral("NUME"));
        Cartes(l, QStringLiteral("NUME"), 1, 20);
        Cartes(l, QStringLiteral("NUME"), 30, 49);
        Cartes(l, QStringLiteral("NUME"), 69, 74);
        b.push_back({QStringLiteral("NUME numerology"), l});
    }
    {
        QStringList l = cadre(QStringLiteral("COUP"));
        for (int n : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 18, 19}) l << QStringLiteral("COUP") + N3(n);
        Cartes(l, QStringLiteral("COUP"), 21, 32);
        b.push_back({QStringLiteral("COUP couple study"), l});
    }
    {
        QStringList l = cadre(QStringLiteral("TRAN"));
        for (const char* k : {"TRAN INTRO0", "TRAN INTRO1", "TRAN INTRO2", "TRAN TITRE"}) l << QLatin1String(k);
        Transits(l, QStringLiteral("TRAN"), 4, 9);
        b.push_back({QStringLiteral("TRAN transits of a year (mover, natal point)"), l});
    }
    {
        QStringList l = cadre(QStringLiteral("CALE"));
        for (const char* k : {"CALE INTRO", "CALE TITRE"}) l << QLatin1String(k);
        Transits(l, QStringLiteral("CALE"), 0, 3);
        b.push_back({QStringLiteral("CALE lunar calendar (mover, natal point)"), l});
    }
    {
        QStringList l = cadre(QStringLiteral("REVS"));
        Cartes(l, QStringLiteral("REVS"), 1, 23, 2);
        Cartes(l, QStringLiteral("REVS"), 133, 144);
        Cartes(l, QStringLiteral("REVS"), 355, 364);
        for (int n : {375, 377}) l << QStringLiteral("REVS") + N3(n);
        l << QStringLiteral("REVS INTRO MAI") << QStringLiteral("REVS INTRO ASP");
        Aspects(l, QStringLiteral("REVS"), true);
        b.push_back({QStringLiteral("REVS solar return"), l});
    }
    {
        QStringList l = cadre(QStringLiteral("PROG"));
        // "PROG INTRO SOL", the progressed Sun's introduction, names the Sun by its code.
        l << QStringLiteral("PROG INTRO GNL") << QStringLiteral("PROG INTRO ") + P(0) << QStringLiteral("PROG INTRO R")
          << QStringLiteral("PROG INTRO ASP");
        for (int s = 0; s < 12; ++s) l << QStringLiteral("PROG ") + P(0) + u' ' + S(s);
        for (int p = 2; p <= 9; ++p) l << QStringLiteral("PROG ") + P(p) + QStringLiteral(" R");
        Aspects(l, QStringLiteral("PROG"), true);
        b.push_back({QStringLiteral("PROG progressions"), l});
    }
    {
        QStringList l = cadre(QStringLiteral("CHIN"));
        Cartes(l, QStringLiteral("CHIN"), 1, 24);
        l << QStringLiteral("CHIN TITRE");
        b.push_back({QStringLiteral("CHIN Chinese astrology"), l});
    }
    return b;
}

QString TexteListe(const std::vector<Bloc>& blocs)
{
    QString t = QStringLiteral(
        "# Every key the product's studies ask of their module (OrvaneFR, French only), one a line, in the\n"
        "# tokens of the sources ({P6} Saturn, {S3} Gemini; aspects +++ harmonious or conjunction, --- tense;\n"
        "# an angle {P19}..{P22} of a transit key has no mark). Keys with tags are read by their part before\n"
        "# the first \"|\" (\"TITRE BLEU|TI|...\" reads TITRE BLEU with the title in |TI|).\n");
    int n = 0;
    for (const Bloc& b : blocs) {
        t += QStringLiteral("\n# %1 %2 (%3 keys)\n").arg(++n).arg(b.nom).arg(b.clefs.size());
        for (const QString& c : b.clefs) t += c + u'\n';
    }
    return t;
}

std::set<QString> LireListe(const QString& chemin)
{
    std::set<QString> r;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return r;
    for (const QString& l : QString::fromUtf8(f.readAll()).split(u'\n'))
        if (!l.isEmpty() && !l.startsWith(u'#')) r.insert(l);
    return r;
}

}  // namespace

TEST_F(CouvertureProduit, TheKeyListOfTheProductModuleIsTheStudiesKeySpace)
{
    const std::vector<Bloc> blocs = ClefsAttendues();
    const QString attendu = TexteListe(blocs);
    if (const QString d = qEnvironmentVariable("VELMOR_COUVERTURE_MODULES"); !d.isEmpty()) {
        QSaveFile f(d + QStringLiteral("/ClefsOrvane.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(attendu.toUtf8());
        ASSERT_TRUE(f.commit());
    }
    QFile f(QStringLiteral(VELMOR_SOURCE_DIR "/datagen/modules/couverture/ClefsOrvane.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "run with VELMOR_COUVERTURE_MODULES to write the list";
    EXPECT_EQ(QString::fromUtf8(f.readAll()), attendu);
    std::set<QString> toutes;
    size_t n = 0;
    for (const Bloc& b : blocs) {
        n += size_t(b.clefs.size());
        toutes.insert(b.clefs.begin(), b.clefs.end());
    }
    // No key listed twice (the couple study's Venus aspects are the natal study's keys).
    EXPECT_EQ(toutes.size(), n);
    // The natal study's 12 sign cards, 48 Moon to Mars cards, 10 dominants, 4 fixed, 120 houses.
    EXPECT_EQ(blocs[1].clefs.filter(QRegularExpression(QStringLiteral("^FICH\\d{3}$"))).size(), 12 + 48 + 10 + 4);
    EXPECT_EQ(blocs[1].clefs.filter(QStringLiteral("FICH MAI ")).size(), 120);
}

TEST_F(CouvertureProduit, TheStudiesAskOnlyListedKeys)
{
    Executer([](FrmPelwick&) {
        const std::set<QString> liste =
            LireListe(QStringLiteral(VELMOR_SOURCE_DIR "/datagen/modules/couverture/ClefsOrvane.txt"));
        ASSERT_GT(liste.size(), 900u);
        const std::map<QString, QString> table = essai::TableJetonsCouverture(1);
        std::mt19937 alea(47);
        std::set<QString> demandees, images{QStringLiteral("OvnEntete.bmp")};
        for (int essai = 0; essai < 12; ++essai) {
            essai::NaissanceAleatoire(alea, 0, true);
            essai::NaissanceAleatoire(alea, 3, true);
            PrenomSlot[0] = QStringLiteral("Anne");
            PrenomSlot[3] = QStringLiteral("Paul");
            NomSlot[0] = QStringLiteral("Martin");
            // The forecast: a year after the birth plus up to sixty years.
            JourJulienSlot[1] = JourJulienSlot[0] + 365.25 * double(1 + alea() % 60);
            CalendrierSlot[1] = 0;
            LatitudeLieuSlot[1] = LatitudeLieuSlot[0];
            LongitudeLieuSlot[1] = LongitudeLieuSlot[0];
            for (int16_t code : {int16_t(14), int16_t(15)}) {
                essai::FaireEtudesProduit(QStringLiteral("111111111111111111"), code);
                ASSERT_TRUE(DocumentTexte.Dimensionne());
                for (int i = 1; i <= DocumentTexte.NbClefs[0]; ++i) {
                    const QString c = DocumentTexte.Clefs[0].value(i);
                    if (!c.startsWith(u'_')) continue;   // chart pictures and page breaks
                    demandees.insert(essai::ClefEnJetons(c.mid(1), table));
                    if (c.startsWith(QStringLiteral("_IMAGE|IMG|Ovn")))
                        images.insert(c.section(u'|', 2, 2));
                }
            }
        }
        QStringList hors;
        for (const QString& c : demandees)
            if (!liste.count(c)) hors << c;
        EXPECT_TRUE(hors.isEmpty()) << qPrintable(hors.join(u'\n'));
        // A good part of the list is met on a dozen births.
        EXPECT_GT(demandees.size(), 400u);
        // Every picture the studies name is shipped in the program folder, where the text window
        // and the printing look for it; the numerology's numbers are drawn in the temporary folder.
        QStringList absentes;
        int signes = 0;
        for (const QString& i : images) {
            if (i.startsWith(QStringLiteral("OvnTmp"))) continue;
            if (i.size() == 10) ++signes;   // "Ovn" + a sign's code + ".bmp"
            if (!QFile::exists(Dossiers::CheminSansCasse(DossierProgramme, i))) absentes << i;
        }
        EXPECT_TRUE(absentes.isEmpty()) << qPrintable(absentes.join(u' '));
        EXPECT_GE(signes, 8) << "the births' and Ascendants' signs";
        EXPECT_TRUE(images.count(QStringLiteral("OvnAspect.bmp")));
        // The texts made the product window: unloaded for the next run of this process.
        FrmOrvane::Decharger();
    });
}

}  // namespace essai_couverture_produit

namespace essai_couverture_produit {

// The module holds a paragraph for every key of the list, in French (the studies are read in
// French whatever the language), or the key is listed in EnAttente.Orvane.tsv.
TEST(CouvertureProduitModule, EveryListedKeyHasItsParagraphInTheModule)
{
    const std::set<QString> liste =
        LireListe(QStringLiteral(VELMOR_SOURCE_DIR "/datagen/modules/couverture/ClefsOrvane.txt"));
    ASSERT_GT(liste.size(), 900u);
    const auto b = essai::VerifierCouverture(
        QStringLiteral("Orvane"), {QStringLiteral("FR")}, {{QStringLiteral("FR"), liste}},
        [](const QString& k) { return essai::FormeClef(k); }, true, false);
    EXPECT_EQ(b.presentes.count(QStringLiteral("FR")) ? b.presentes.at(QStringLiteral("FR")) : 0, int(liste.size()));
    EXPECT_TRUE(b.fautes.isEmpty()) << b.fautes.size() << " faults:\n" << qPrintable(b.fautes.mid(0, 40).join(u'\n'));
}

}  // namespace essai_couverture_produit

namespace essai_couverture_produit {

// The natal study read from the shipped module in the product's window: the banner opens it, the
// sign of the birth (Anne Martin's Sun in Taurus) stands above its caption, each picture placed in
// the window's text rather than its name.
TEST_F(CouvertureProduit, TheShippedModuleShowsTheStudysPicturesInTheWindow)
{
    Executer([](FrmPelwick&) {
        FrmOrvane* f = OuvrirEtudesAnne(QStringLiteral("010100000000000000"));
        ASSERT_NE(f, nullptr);
        QStringList images;
        for (QTextBlock b = f->TxtLib->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (const QTextCharFormat c = it.fragment().charFormat(); c.isImageFormat())
                    images << c.toImageFormat().name().section(u'/', -1);
        const QString texte = f->TxtLib->toPlainText();
        ASSERT_GE(images.size(), 2) << qPrintable(texte.left(600));
        EXPECT_EQ(images[0], QStringLiteral("OvnEntete.bmp"));
        EXPECT_EQ(images[1], QStringLiteral("OvnTAU.bmp"));
        EXPECT_TRUE(images.contains(QStringLiteral("OvnLune.bmp"))) << qPrintable(images.join(u' '));
        EXPECT_TRUE(images.contains(QStringLiteral("OvnAspect.bmp"))) << qPrintable(images.join(u' '));
        // No picture name nor marker left in what the user reads.
        EXPECT_FALSE(texte.contains(QStringLiteral(".bmp"))) << qPrintable(texte.left(2000));
        EXPECT_FALSE(texte.contains(QStringLiteral("<$"))) << qPrintable(texte.left(2000));
        EXPECT_TRUE(texte.contains(QStringLiteral("Naissance le 15 Mai 1990 14h 30")));
        FrmOrvane::Decharger();
    });
}

}  // namespace essai_couverture_produit

namespace essai_couverture_produit {

// The synthesis of the shipped keyword file, as the product's window shows it for Anne Martin: its
// twenty keywords ranked, the upper half by their adjective's card, the lower half by their
// nuance's card, each card's paragraph read from the shipped module.
TEST_F(CouvertureProduit, TheSynthesisRanksTheShippedKeywordsWithTheirCards)
{
    const std::vector<Orvane::MotClef> mots = MotsClefsLivres();
    ASSERT_EQ(mots.size(), 20u) << "the keyword file holds its twenty keywords, each read whole";
    for (const Orvane::MotClef& m : mots) {
        EXPECT_FALSE(m.adjectif.isEmpty()) << m.carte;
        EXPECT_FALSE(m.nuance.isEmpty()) << m.carte;
        int planetes = 0, signes = 0, secteurs = 0;
        for (int v : m.planetes) planetes += v;
        for (int v : m.signes) signes += v;
        for (int v : m.secteurs) secteurs += v > 0;
        EXPECT_GT(planetes, 0) << m.carte;
        EXPECT_GT(signes, 0) << m.carte;
        EXPECT_EQ(secteurs, 4) << m.carte << ": the four house sectors are read before the keyword is complete";
    }
    Executer([](FrmPelwick&) {
        QString choix(18, u'0');
        choix[Orvane::kSynthese] = u'1';
        FrmOrvane* f = OuvrirEtudesAnne(choix);
        ASSERT_NE(f, nullptr);
        int hautes = 0, basses = 0;
        for (int i = 1; i <= DocumentTexte.NbClefs[0]; ++i) {
            const QString c = DocumentTexte.Clefs[0].value(i);
            static const QRegularExpression carte(QStringLiteral("^_SYNT(\\d{3})$"));
            const auto m = carte.match(c);
            if (!m.hasMatch() || m.captured(1) == QStringLiteral("998")) continue;
            (m.captured(1).toInt() > 500 ? basses : hautes) += 1;
        }
        EXPECT_EQ(hautes, 10);
        EXPECT_EQ(basses, 10);
        // What the user reads: the titles of the ranked keywords, no key left unread.
        const QString texte = f->TxtLib->toPlainText();
        EXPECT_GE(texte.count(QStringLiteral(" pour ")), 20) << qPrintable(texte.left(1500));
        EXPECT_FALSE(texte.contains(QStringLiteral("_SYNT"))) << qPrintable(texte.left(1500));
        FrmOrvane::Decharger();
    });
}

}  // namespace essai_couverture_produit

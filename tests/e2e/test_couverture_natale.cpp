// The coverage of the natal module: every key the natal text asks, in French, English, Italian and
// Spanish, has its paragraph in the program's natal module of that language, or is listed as still
// unwritten in datagen/modules/couverture/EnAttente.tsv, a list that may only shrink.
//
// The keys asked come from the program's own text creation (command 421 of family 1, every natal
// group chosen, introductions and symbols on, the factory options otherwise) on 1,000 charts of
// random births (seeded) between 1800 and 2100, and from the natal builder on chart states chosen
// to reach every key the random births may miss: every point in every sign and every house, every
// pair of Sun and rising signs, and the three aspect classes between every pair of points (the
// builder itself lets through the pairs that the default point selection shows).
//
// The modules hold no paragraph under a key no natal text can ask (a mistyped key).
//
// With VELMOR_COUVERTURE_SORTIE=<file> the test writes the list of the keys still unwritten as it
// finds them (the form of EnAttente.tsv) to that file, and with VELMOR_COUVERTURE_CLEFS=<file> every
// key asked; see datagen/modules/README.md.
#include "CarteAnne.h"
#include "CompilationModule.h"
#include "ProgrammeEssai.h"
#include "astro/Aspects.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/LangueTextes.h"
#include "core/Ressources.h"
#include "options/Options.h"
#include "texts/Abreviations.h"
#include "texts/ConstructionNatale.h"
#include "texts/CreationTexte.h"
#include "texts/DocumentTexte.h"
#include "texts/ModulesTexte.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>

namespace essai_couverture_natale {

namespace {

using CouvertureNatale = ProgrammeEssai;

const char* const kLangues[] = {"FR", "US", "IT", "SP"};
constexpr int kGroupesNatals = 25;   // the natal groups 0 (header) to 24
constexpr double kDegre = 3.14159265358979323846 / 180.0;

// The language's codes back to the source tokens, so that the keys of the four languages compare.
std::map<QString, QString> TableJetons(int16_t langue)
{
    GestionShowTextes::InitAbreviations(langue, true);
    std::map<QString, QString> t;
    for (int p = 46; p >= 0; --p) t[TableAbreviations[p]] = QStringLiteral("{P%1}").arg(p);   // the lowest number wins
    for (int s = 1; s <= 12; ++s) t[TableAbreviations[s - 13]] = QStringLiteral("{S%1}").arg(s);
    for (int16_t h = 1; h <= 12; ++h) t[GestionShowTextes::CodeMaisonTexte(h)] = QStringLiteral("{M%1}").arg(h);
    return t;
}

// A key asked by a text: its tag pairs out ("SYMBOLESIG|LG|..." is read by "SYMBOLESIG"), its codes
// as tokens.
QString EnJetons(const QString& clef, const std::map<QString, QString>& table)
{
    QStringList mots = clef.section(u'|', 0, 0).trimmed().split(u' ', Qt::SkipEmptyParts);
    for (QString& m : mots) {
        const auto it = table.find(m);
        if (it != table.end()) m = it->second;
    }
    return mots.join(u' ');
}

// The keys of the natal text document just built.
void NoterDocument(std::set<QString>& clefs, const std::map<QString, QString>& table)
{
    if (!DocumentTexte.Dimensionne()) return;
    for (int i = 1; i <= DocumentTexte.NbClefs[0]; ++i) {
        const QString c = DocumentTexte.Clefs[0].value(i);
        if (!c.isEmpty() && !c.startsWith(u'~') && !c.startsWith(u'$')) clefs.insert(EnJetons(c, table));
    }
}

// The natal text of slot 0 as the text window makes it, every group chosen; nothing shown.
void CreerTexteNatal()
{
    FamilleTextes = 1;
    CommandePrecedente = 421;
    CommandeCourante = 421;
    GestionShowTextes::ChoisirModuleParFamille(1);
    Fichiers[size_t(LigneChoixModule)] = QString(kGroupesNatals, u'1');
    GestionShowTextes::InitAbreviations(LangueTextes);
    GestionRTF::InitDocument();
    GestionShowTextes::CreerTexte(14, QStringLiteral("Couverture"));
}

// The builder on a chart state of the test: the points given, equal houses from `ascendant`, the
// aspects given; the groups in the order the creation takes them.
void Construire(const std::array<double, 47>& longitudes, double ascendant, const std::vector<AspectTrouve>& aspects)
{
    SlotCourant = 0;
    for (size_t p = 0; p < longitudes.size(); ++p) LongitudePoint[0][p] = longitudes[p] * kDegre;
    SystemeMaisonsSlot[0] = 0;
    for (size_t h = 0; h < 12; ++h) CuspesSlot[0][h] = std::fmod(ascendant + 30.0 * double(h), 360.0) * kDegre;
    NbAspects = int16_t(aspects.size());
    for (size_t i = 0; i < aspects.size(); ++i) ListeAspects[i] = aspects[i];
    FamilleTextes = 1;
    CommandePrecedente = 421;
    GestionRTF::InitDocument();
    for (int16_t g = 1; g < kGroupesNatals; ++g) GestionShowTextes::AjouterGroupeNatal(g, 0);
}

// The builder again on the chart the text creation computed last, in the current key codes.
void ConstruireSurCarte()
{
    SlotCourant = 0;
    FamilleTextes = 1;
    CommandePrecedente = 421;
    GestionRTF::InitDocument();
    for (int16_t g = 1; g < kGroupesNatals; ++g) GestionShowTextes::AjouterGroupeNatal(g, 0);
}

struct Couverture {
    std::set<QString> demandees;                 // every key asked, in tokens
    std::set<QString> aleatoires;                // those the random births asked
    std::set<QString> etats;                     // those the chart states of the test asked
    std::map<QString, std::set<QString>> presentes;   // language -> the module's keys, in tokens
    std::map<QString, std::set<QString>> demandeesLangue;
};

QByteArray LireFichier(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST_F(CouvertureNatale, EveryKeyTheNatalTextAsksHasItsParagraphOrIsListedAsPending)
{
    Couverture c;
    Executer([&](FrmPelwick&) {
        // No window is shown: the creation writes its document and its rich text only.
        auto afficher = GestionShowTextes::ServicesCreation.AfficherTexteGenere;
        GestionShowTextes::ServicesCreation.AfficherTexteGenere = nullptr;
        const bool introductions = IntroductionsTextes, symboles = SymbolesTextes;
        IntroductionsTextes = true;
        SymbolesTextes = true;
        const int16_t langue = LangueTextes;
        // What the run changes of the program's state, put back at its end.
        const int16_t famille = FamilleTextes, precedente = CommandePrecedente, courante = CommandeCourante,
                      carte = CommandeCarte, ligneModule = LigneChoixModule;
        const QString module = NomModuleTexte, fichierModule = FichierTexteCourant;
        GestionShowTextes::ChoisirModuleParFamille(1);
        const int16_t ligneChoix = LigneChoixModule;
        const QString choix = Fichiers[size_t(ligneChoix)];
        // The rich text and the modules' indexes of 4,000 texts go to a folder in memory when the
        // system has one: the disk's syncs of each Temp.rtf would take most of the run.
        const QString local = DossierLocal;
        QTemporaryDir memoire(QStringLiteral("/dev/shm/velmor-couverture-XXXXXX"));
        if (memoire.isValid()) DossierLocal = memoire.path() + u'/';

        // 1,000 births between 1800 and 2100 anywhere between 60 S and 65 N, each computed once:
        // its text made through the text creation in one of the four languages in turn (250 births
        // each), then the natal builder run again on the computed chart in that language (the same
        // keys, which shows the chart kept) and in the three others.
        std::mt19937 alea(20261216);
        std::uniform_real_distribution<double> jour(-73048.0, 36525.0);   // 1800 Jan 1 .. 2100 Jan 1 from J2000
        std::uniform_real_distribution<float> latitude(-60.0f, 65.0f), longitude(-180.0f, 180.0f);
        EssaiCartes::CarteAnne();
        std::array<std::map<QString, QString>, 5> tables;
        for (int16_t l = 1; l <= 4; ++l) tables[size_t(l)] = TableJetons(l);
        int differentes = 0;
        for (int n = 0; n < 1000; ++n) {
            JourJulienSlot[0] = jour(alea);
            LatitudeLieuSlot[0] = latitude(alea);
            LongitudeLieuSlot[0] = longitude(alea);
            const int16_t premiere = int16_t(1 + n % 4);
            LangueTextes = premiere;
            CreerTexteNatal();
            std::set<QString> texte;
            NoterDocument(texte, tables[size_t(premiere)]);
            for (int16_t k = 0; k < 4; ++k) {
                const int16_t l = int16_t(1 + (premiere - 1 + k) % 4);
                GestionShowTextes::InitAbreviations(l, true);
                ConstruireSurCarte();
                std::set<QString> clefs;
                NoterDocument(clefs, tables[size_t(l)]);
                if (k == 0 && clefs != texte) ++differentes;
                for (const QString& c2 : clefs) {
                    c.demandeesLangue[QLatin1String(kLangues[l - 1])].insert(c2);
                    c.aleatoires.insert(c2);
                }
            }
        }
        EXPECT_EQ(differentes, 0) << "births whose text and builder asked different keys";
        // The header the rich text reads for family 1 (text 4183), with the header group chosen.
        LangueTextes = 1;
        c.demandees.insert(Ressources::Texte(4183));

        // The chart states of the test, in French (the keys are the same in every language, as
        // the random births show below).
        LangueTextes = 1;
        const auto table = TableJetons(1);
        CommandeCarte = 78;
        // Every point in every sign and house (all points together), the rising sign running over
        // the twelve signs against the Sun's.
        for (int signe = 0; signe < 12; ++signe) {
            for (int maison = 0; maison < 12; ++maison) {
                std::array<double, 47> l{};
                l.fill(30.0 * signe + 15.0);
                const double ascendant = std::fmod(30.0 * (signe - maison) + 360.0 * 2, 360.0);
                l[20] = std::fmod(30.0 * (signe + maison) + 10.0, 360.0);
                Construire(l, ascendant, {});
                NoterDocument(c.etats, table);
            }
        }
        // The three aspect classes between every pair of points, a class at a time, in batches that
        // fit the list of aspects.
        std::vector<AspectTrouve> aspects;
        auto construireAspects = [&] {
            std::array<double, 47> l{};
            l.fill(15.0);
            Construire(l, 0.0, aspects);
            NoterDocument(c.etats, table);
            aspects.clear();
        };
        for (int16_t code : {1, 3, 4}) {
            for (int16_t p = 0; p <= 46; ++p) {
                for (int16_t q = int16_t(p + 1); q <= 46; ++q) {
                    AspectTrouve a{};
                    a.Point1 = p;
                    a.Point2 = q;
                    a.Code = code;
                    a.Valeur = 1.0f;
                    aspects.push_back(a);
                    if (aspects.size() == size_t(kMaxAspects)) construireAspects();
                }
            }
            if (!aspects.empty()) construireAspects();
        }
        NbAspects = 0;
        c.demandees.insert(c.etats.begin(), c.etats.end());
        c.demandees.insert(c.aleatoires.begin(), c.aleatoires.end());

        DossierLocal = local;
        LangueTextes = langue;
        GestionShowTextes::InitAbreviations(LangueTextes);
        IntroductionsTextes = introductions;
        SymbolesTextes = symboles;
        GestionShowTextes::ServicesCreation.AfficherTexteGenere = afficher;
        Fichiers[size_t(ligneChoix)] = choix;
        FamilleTextes = famille;
        CommandePrecedente = precedente;
        CommandeCourante = courante;
        CommandeCarte = carte;
        NomModuleTexte = module;
        LigneChoixModule = ligneModule;
        FichierTexteCourant = fichierModule;
        GestionRTF::InitDocument();
    });

    // The builder asks the same keys in every language, and the chart states reach every key the
    // random births reached.
    ASSERT_EQ(c.demandeesLangue.size(), 4u);
    for (const auto& [l, clefs] : c.demandeesLangue)
        EXPECT_EQ(clefs, c.demandeesLangue.at(QStringLiteral("FR"))) << qPrintable(l);
    QStringList manques;
    for (const QString& k : c.aleatoires)
        if (!c.etats.count(k)) manques << k;
    EXPECT_TRUE(manques.isEmpty()) << "keys of the random births the chart states miss: "
                                   << qPrintable(manques.join(u'|'));
    EXPECT_GT(c.etats.size(), c.aleatoires.size());
    // Keys every natal text asks, whatever the chart (reference: the builder's groups).
    for (const char* k : {"INTRO NATAL", "INTRO {P0}", "INTRO {P0} {P1}", "INTRO {P0} {P20}", "INTRO {P20}",
                          "INTRO {P19}", "SYMBOLESIG", "SYMBOLEMAI", "ASPECT BIS"})
        EXPECT_TRUE(c.aleatoires.count(QLatin1String(k))) << k;
    // 12 x 12 Sun and rising-sign pairs, 12 signs and 12 houses of the Sun.
    int blends = 0, signesSoleil = 0, maisonsSoleil = 0;
    for (const QString& k : c.demandees) {
        if (k.contains(QStringLiteral(" {P20} {S"))) ++blends;
        if (k.startsWith(QStringLiteral("{P0} {S"))) ++signesSoleil;
        if (k.startsWith(QStringLiteral("{P0} {M"))) ++maisonsSoleil;
    }
    EXPECT_EQ(blends, 144);
    EXPECT_EQ(signesSoleil, 12);
    EXPECT_EQ(maisonsSoleil, 12);

    // The modules' keys, from their sources through the compiler the build runs.
    const QString racine = QStringLiteral(VELMOR_SOURCE_DIR "/");
    for (int16_t l = 1; l <= 4; ++l) {
        const QString code = QLatin1String(kLangues[l - 1]);
        const QString chemin =
            racine + QStringLiteral("datagen/modules/sources/NatalVelmor.") + code + QStringLiteral(".txt");
        const auto r =
            CompilationModule::Compiler(QString::fromUtf8(LireFichier(chemin)), chemin,
                                        CompilationModule::LireTextesLangue(racine + QStringLiteral("langlib/texts/") +
                                                                            code + QStringLiteral(".txt")));
        ASSERT_TRUE(r.erreurs.isEmpty()) << qPrintable(r.erreurs.join(u'\n'));
        const auto table = TableJetons(l);
        for (const QString& k : r.clefs) c.presentes[code].insert(EnJetons(k, table));
    }
    GestionShowTextes::InitAbreviations(1, true);

    // The keys pending: asked and absent from a language's module; with the languages that lack it.
    std::map<QString, QStringList> manquantes;
    for (const QString& k : c.demandees)
        for (const char* l : kLangues)
            if (!c.presentes[QLatin1String(l)].count(k)) manquantes[k] << QLatin1String(l);
    const QStringList listees =
        CompilationModule::LireAttente(LireFichier(racine + QStringLiteral("datagen/modules/couverture/EnAttente.tsv")),
                                       QStringLiteral("NatalVelmor"));

    if (const QByteArray sortie = qgetenv("VELMOR_COUVERTURE_SORTIE"); !sortie.isEmpty()) {
        QString tsv =
            QStringLiteral("# Keys the natal text asks that the natal module lacks in at least one language.\n"
                           "# module\tkey in tokens\treason\n");
        for (const auto& [k, langues] : manquantes)
            tsv += QStringLiteral("NatalVelmor\t%1\tnot written in %2\n").arg(k, langues.join(u' '));
        QSaveFile f(QString::fromLocal8Bit(sortie));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tsv.toUtf8());
        ASSERT_TRUE(f.commit());
    }
    if (const QByteArray sortie = qgetenv("VELMOR_COUVERTURE_CLEFS"); !sortie.isEmpty()) {
        QSaveFile f(QString::fromLocal8Bit(sortie));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString& k : c.demandees) f.write(k.toUtf8() + '\n');
        ASSERT_TRUE(f.commit());
    }

    // A key missing in a language and not listed; a listed key now written in the four languages
    // or never asked: the list must be brought up to date.
    QStringList fautes;
    for (const auto& [k, langues] : manquantes)
        if (!listees.contains(k))
            fautes << QStringLiteral("NatalVelmor lacks \"%1\" in %2 (not listed in EnAttente.tsv)")
                          .arg(k, langues.join(u' '));
    for (const QString& k : listees) {
        if (!c.demandees.count(k))
            fautes << QStringLiteral("\"%1\" is listed in EnAttente.tsv but no natal text asks it").arg(k);
        else if (!manquantes.count(k))
            fautes << QStringLiteral(
                          "\"%1\" is listed in EnAttente.tsv but is written in the four languages: remove it")
                          .arg(k);
    }
    EXPECT_TRUE(fautes.isEmpty()) << fautes.size() << " faults:\n" << qPrintable(fautes.mid(0, 40).join(u'\n'));
    // Every paragraph of the modules answers a key a natal text can ask: the keys above, and the
    // aspects between two points of the natal groups, which a wider point selection than the
    // factory's lets through. A paragraph under a mistyped key would never be shown.
    std::set<QString> possibles = c.demandees;
    std::vector<int> points;
    static const QRegularExpression signe(QStringLiteral("^\\{P(\\d+)\\} \\{S\\d+\\}$"));
    for (const QString& k : c.demandees)
        if (const auto m = signe.match(k); m.hasMatch()) points.push_back(m.captured(1).toInt());
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    EXPECT_EQ(points.size(), 22u) << "the points of the natal groups";
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j)
            for (const char* classe : {"000", "+++", "---"})
                possibles.insert(
                    QStringLiteral("{P%1} {P%2} %3").arg(points[i]).arg(points[j]).arg(QLatin1String(classe)));
    QStringList mortes;
    for (const auto& [l, clefs] : c.presentes)
        for (const QString& k : clefs)
            if (!possibles.count(k) && k != u"ESPACEPARAGRAPHE" && k != u"TITRE PARAGRAPHE") mortes << l + u' ' + k;
    EXPECT_TRUE(mortes.isEmpty()) << "paragraphs no natal text asks: " << qPrintable(mortes.join(u'|'));
    // The framework keys are never pending.
    for (const char* k : {"DONNEES", "SYMBOLESIG", "SYMBOLEMAI", "ASPECT BIS"})
        EXPECT_FALSE(manquantes.count(QLatin1String(k))) << k;
}

}  // namespace essai_couverture_natale

// The interpretation scripts shipped with the program, as a user reaches them: the natal text
// dialog of the Interpretation menu lists them (the first start copied them into the user's
// scripts folder), and every key they write exists in the module they name, in every language of
// the texts: the check of the text templates (the output dialog's check box) marks none missing,
// over Anne Martin's chart.
#include "common/CouvertureModules.h"
#include "common/ParagraphesSources.h"
#include "CarteAnne.h"
#include "ProgrammeEssai.h"
#include "RechercheEssai.h"
#include "TableauxEssai.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/LangueTextes.h"
#include "core/Ressources.h"
#include "options/Options.h"
#include "texts/Abreviations.h"
#include "texts/ModulesTexte.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"
#include "texts/forms/FrmShowTextes.h"
#include "windows/FilePrnt.h"
#include "windows/NatalTxt.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTest>
#include <QRegularExpression>
#include <QTableView>

#include <algorithm>
#include <array>
#include <random>


namespace essai_scripts_programme {

namespace {

class ScriptsProgramme : public ProgrammeEssai {
protected:
    // Runs interpretation command `commande` with the shipped script titled `titre`, the output
    // dialog's template check on or off; returns the scripts the dialog listed.
    static QStringList Lancer(int16_t commande, const QString& titre, bool verification);
    // Runs the transit dates command (35) over a period of Anne's chart from 2026 October 1, 0h UT
    // (the second chart of the window), with the shipped script titled `titre`; returns the text
    // window it opened (null when none), the scripts the dialog listed in `listes` and the message
    // boxes met in `vus`.
    static FrmShowTextes* DatesDeTransits(const QString& titre, QStringList& listes, QStringList& vus);
};

QStringList ScriptsProgramme::Lancer(int16_t commande, const QString& titre, bool verification)
{
    QStringList listes;
    Veilleur veilleur({
        {QStringLiteral("FilePrnt"),
         [verification](QWidget* w) {
             auto* f = static_cast<FilePrnt*>(w);
             f->OptDest[1]->click();
             if (verification) f->ChxMiseAuPt->click();
             f->CmdOk->click();
         }},
        {QStringLiteral("NatalTxt"),
         [&](QWidget* w) {
             auto* d = static_cast<NatalTxt*>(w);
             for (int i = 0; i < d->NombreScripts(); ++i) {
                 listes << d->ChxInt(i)->text();
                 if (d->ChxInt(i)->text() == titre) d->ChxInt(i)->click();
             }
             d->CmdOP[listes.contains(titre) ? 0 : 1]->click();
         }},
    });
    Commande(commande);
    return listes;
}

FrmShowTextes* ScriptsProgramme::DatesDeTransits(const QString& titre, QStringList& listes, QStringList& vus)
{
    EssaiCartes::CarteAnne();
    MontrerThemeNatal();
    JourJulienSlot[1] = 2461314.5 - 2451545.0;
    CalendrierSlot[1] = 0;
    OptInt2[55] = 12;
    std::map<QString, Veilleur::Reponse> reponses = OkReglagesRecherche();
    reponses[QStringLiteral("FilePrnt")] = [](QWidget* w) { static_cast<FilePrnt*>(w)->CmdOk->click(); };
    reponses[QStringLiteral("NatalTxt")] = [&](QWidget* w) {
        auto* d = static_cast<NatalTxt*>(w);
        for (int i = 0; i < d->NombreScripts(); ++i) {
            listes << d->ChxInt(i)->text();
            if (d->ChxInt(i)->text() == titre) d->ChxInt(i)->click();
        }
        d->CmdOP[0]->click();
    };
    Veilleur veilleur(reponses);
    Commande(35);
    vus = veilleur.vus;
    return FrmShowTextes::Derniere();
}

}  // namespace

TEST_F(ScriptsProgramme, TheShippedNatalScriptWritesOnlyKeysItsModuleHolds)
{
    const QString titre = QStringLiteral("VELMOR - Natal");
    Executer([&](FrmPelwick&) {
        EXPECT_TRUE(QFileInfo::exists(DossierScripts + QStringLiteral("Natal.int"))) << DossierScripts.toStdString();
        const int16_t langue = LangueTextes;
        for (int16_t l = 1; l <= 4; ++l) {
            LangueTextes = l;
            {
                EssaiCartes::CarteAnne();
                const QStringList listes = Lancer(329, titre, true);
                ASSERT_TRUE(listes.contains(titre)) << listes.join(u'|').toStdString();
                const GrilleTableau* g = GrilleCourante();
                ASSERT_TRUE(g);
                const QString t = Vider(*g, 3);
                // The keys of the points in the signs, in the houses and of their aspects.
                EXPECT_GT(t.count(u'\n'), 25) << t.toStdString();
                EXPECT_TRUE(t.contains(QStringLiteral("natal1"))) << t.toStdString();
                // A key the module lacks is followed by a row marked "***".
                EXPECT_FALSE(t.contains(QStringLiteral("***"))) << "language " << l << "\n" << t.toStdString();
            }
        }
        LangueTextes = langue;
        // Without the check, the text of Anne's chart is shown.
        EssaiCartes::CarteAnne();
        Lancer(329, titre, false);
        FrmShowTextes* texte = FrmShowTextes::Derniere();
        ASSERT_TRUE(texte);
        EXPECT_TRUE(essai::TexteAffiche(texte->TxtLib->toPlainText())
                        .contains(essai::PremiereLigneSource(QStringLiteral("Natal1"), QStringLiteral("FR"),
                                                             QStringLiteral("{P0} {S2}"))));
        texte->close();
    });
}

// A script of a solar return reads the return computed for the command, whatever chart the window
// shows: with Anne's natal chart shown, the return's Sun stands in Taurus, the natal Sun's sign
// (a slot left uncomputed put every point at 0 degrees of Aries).
TEST_F(ScriptsProgramme, AReturnScriptReadsTheReturnComputedForTheCommand)
{
    Executer([&](FrmPelwick&) {
        QFile f(DossierScripts + QStringLiteral("RSEssai.int"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Retour VELMOR\r\n# PLA\r\n0,1,SIG RSSIG,,^\r\nMAI RSMAINAT,,0,0\r\n00,01,\r\n");
        f.close();
        EssaiCartes::CarteAnne();
        const QStringList listes = Lancer(332, QStringLiteral("Retour VELMOR"), true);
        ASSERT_TRUE(listes.contains(QStringLiteral("Retour VELMOR"))) << listes.join(u'|').toStdString();
        const GrilleTableau* g = GrilleCourante();
        ASSERT_TRUE(g);
        const QString t = Vider(*g, 3);
        EXPECT_TRUE(t.contains(QStringLiteral("|SOL^TAU|"))) << t.toStdString();
    });
}

// The comparison, solar-return, progression, transit-chart, strengths, planetary frames and symbolic degrees scripts:
// every key they write on Anne's chart is in the user's module of the kind, in every language; a table row lists each
// key with its module.
TEST_F(ScriptsProgramme, TheShippedScriptsOfTheOtherKindsWriteOnlyKeysTheirModulesHold)
{
    struct Cas {
        int16_t commande;
        const char* titre;
        const char* module;
    };
    const Cas cas[] = {{330, "VELMOR - Comparaison", "comparaison1"},
                       {332, "VELMOR - RS", "rs1"},
                       {375, "VELMOR - Progressions", "progressions1"},
                       {331, "VELMOR - Transits", "transits2"},
                       {328, "VELMOR - Forces", "forces1"},
                       {311, "VELMOR - Encadrements", "encadrements1"},
                       {312, "VELMOR - Degr\u00e9s symboliques", "monomeres1"}};
    Executer([&](FrmPelwick&) {
        std::mt19937 alea(1712);
        const int16_t langue = LangueTextes;
        for (const Cas& c : cas)
            for (int16_t l = 1; l <= 4; ++l) {
                LangueTextes = l;
                {
                    // Anne's chart; a second chart (the partner, or the date of the return and of
                    // the progressions) drawn at random.
                    EssaiCartes::CarteAnne();
                    essai::NaissanceAleatoire(alea, 1, false);
                    const QString titre = QString::fromUtf8(c.titre);
                    const QStringList listes = Lancer(c.commande, titre, true);
                    ASSERT_TRUE(listes.contains(titre)) << listes.join(u'|').toStdString();
                    const GrilleTableau* g = GrilleCourante();
                    ASSERT_TRUE(g);
                    const QString t = Vider(*g, 3);
                    EXPECT_GT(t.count(u'\n'), 5) << c.titre << "\n" << t.toStdString();
                    EXPECT_TRUE(t.contains(QLatin1String(c.module))) << t.toStdString();
                    EXPECT_FALSE(t.contains(QStringLiteral("***"))) << c.titre << " language " << l << "\n"
                                                                        << t.toStdString();
                }
            }
        LangueTextes = langue;
    });
    // The strengths script names any of the ten planets among the three strongest: each has its
    // paragraph in every language.
    for (const QString& l : essai::kLanguesModules)
        for (int p = 0; p <= 9; ++p)
            EXPECT_FALSE(
                essai::PremiereLigneSource(QStringLiteral("Forces1"), l, QStringLiteral("{P%1}").arg(p)).isEmpty())
                << l.toStdString() << " " << p;
}

// The planetary frames script: each planet and angle of Anne's chart written between its two
// neighbours of the zodiac among the ten planets, the Midheaven and the Ascendant (the circle
// wrapping round), the two neighbours in the order of their numbers.
TEST_F(ScriptsProgramme, TheShippedFramesScriptWritesEachPointBetweenItsTwoNeighbours)
{
    Executer([&](FrmPelwick&) {
        const int16_t langue = LangueTextes;
        LangueTextes = 1;
        EssaiCartes::CarteAnne();
        MontrerThemeNatal();
        std::array<double, 21> longitudes{};
        for (size_t p = 0; p < longitudes.size(); ++p) longitudes[p] = LongitudePoint[0][p];
        const QString titre = QStringLiteral("VELMOR - Encadrements");
        const QStringList listes = Lancer(311, titre, true);
        ASSERT_TRUE(listes.contains(titre)) << listes.join(u'|').toStdString();
        const GrilleTableau* g = GrilleCourante();
        ASSERT_TRUE(g);
        const QString t = Vider(*g, 3);
        // The ring of Anne's points, sorted by longitude.
        std::vector<int> anneau = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 19, 20};
        std::sort(anneau.begin(), anneau.end(),
                  [&](int a, int b) { return longitudes[size_t(a)] < longitudes[size_t(b)]; });
        const int n = int(anneau.size());
        for (int i = 0; i < n; ++i) {
            const int p = anneau[size_t(i)];
            int a = anneau[size_t((i + n - 1) % n)], c = anneau[size_t((i + 1) % n)];
            if (c < a) std::swap(a, c);
            const QString clef = TableAbreviations[a] + u' ' + TableAbreviations[p] + u' ' + TableAbreviations[c];
            EXPECT_TRUE(t.contains(u'|' + clef + u'|')) << clef.toStdString() << "\n" << t.toStdString();
        }
        EXPECT_TRUE(t.contains(QStringLiteral("|INTRO|"))) << t.toStdString();
        LangueTextes = langue;
    });
    // Any chart: every point between any two of the eleven others has its paragraph in every
    // language (12 x 55 keys).
    const int points[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 19, 20};
    for (const QString& l : essai::kLanguesModules)
        for (const int p : points)
            for (const int a : points)
                for (const int c : points) {
                    if (a == p || c == p || c <= a) continue;
                    const QString clef = QStringLiteral("{P%1} {P%2} {P%3}").arg(a).arg(p).arg(c);
                    EXPECT_FALSE(essai::PremiereLigneSource(QStringLiteral("Encadrements1"), l, clef).isEmpty())
                        << l.toStdString() << " " << clef.toStdString();
                }
}

// The symbolic degrees (command 312) with the shipped script "VELMOR - Degrés symboliques", in each
// interface language: every point of Anne's chart is written with the paragraph of the degree it
// occupies (the degree begun, 001 for the first degree of Aries to 360 for the last of Pisces),
// read from the user's module of the language, Monomer1 when the program runs in Spanish (the
// Italian interface lists no maker's script: there a copy the user titled runs). Reference
// degrees: astronomy-engine 2.1.19, tests/e2e/references_degres.mjs (apparent longitudes of date:
// Sun 54.50, Moon 298.45, Venus 12.94, Mars 348.41, Jupiter 99.56, Saturn 295.25, Uranus 279.18,
// Neptune 284.35, Pluto 226.17, Ascendant 184.08; Mercury at 37.9999 and the Midheaven at 94.96 lie
// too close to a whole degree to be asserted).
TEST_F(ScriptsProgramme, TheSymbolicDegreesScriptWritesEachPointsDegreeInTheInterfaceLanguage)
{
    struct Point {
        const char* nom;
        const char* clef;
    };
    const Point points[] = {{"Sun", "055"},     {"Moon", "299"},   {"Venus", "013"},   {"Mars", "349"},
                            {"Jupiter", "100"}, {"Saturn", "296"}, {"Uranus", "280"},  {"Neptune", "285"},
                            {"Pluto", "227"},   {"Ascendant", "185"}};
    struct Langue {
        int16_t langue;
        const char* code;
        const char* module;
    };
    const Langue langues[] = {
        {1, "FR", "Monomeres1"}, {2, "US", "Monomeres1"}, {3, "IT", "Monomeres1"}, {4, "SP", "Monomer1"}};
    const QString titre = QStringLiteral("VELMOR - Degr\u00e9s symboliques");
    Executer([&](FrmPelwick&) {
        EXPECT_TRUE(QFileInfo::exists(DossierScripts + QStringLiteral("Mono.int"))) << DossierScripts.toStdString();
        const int16_t interfaceAvant = LangueCourante, textesAvant = LangueTextes, optionAvant = OptInt[180];
        const QString codeAvant = CodeLangueTexte;
        for (const Langue& l : langues) {
            SCOPED_TRACE(l.code);
            const QString code = QString::fromLatin1(l.code), module = QString::fromLatin1(l.module);
            LangueCourante = l.langue;
            LangueTextes = l.langue;
            OptInt[180] = l.langue;   // the texts' language, which the English interface reads
            CodeLangueTexte = code;
            ASSERT_TRUE(Ressources::ChargerLangue(true));
            // The Italian interface offers none of the maker's scripts: there the user runs a copy
            // of the shipped one under a title of their own, which the list marks as theirs.
            QString choisi = titre;
            if (l.langue == 3) {
                QFile source(DossierScripts + QStringLiteral("Mono.int"));
                ASSERT_TRUE(source.open(QIODevice::ReadOnly));
                QByteArray octets = source.readAll();
                octets.replace(Cp1252::Encoder(titre), QByteArrayLiteral("Gradi simbolici"));
                QFile copie(DossierScripts + QStringLiteral("MonoGradi.int"));
                ASSERT_TRUE(copie.open(QIODevice::WriteOnly));
                copie.write(octets);
                copie.close();
                choisi = QStringLiteral("Gradi simbolici (") + Ressources::Texte(4143) + u')';
            }
            EssaiCartes::CarteAnne();
            const QStringList listes = Lancer(312, choisi, false);
            ASSERT_TRUE(listes.contains(choisi)) << listes.join(u'|').toStdString();
            FrmShowTextes* t = FrmShowTextes::Derniere();
            ASSERT_TRUE(t);
            const QString texte = essai::TexteAffiche(t->TxtLib->toPlainText());
            for (const Point& p : points) {
                const QString paragraphe = essai::PremiereLigneSource(module, code, QString::fromLatin1(p.clef));
                ASSERT_FALSE(paragraphe.isEmpty()) << p.clef;
                EXPECT_TRUE(texte.contains(paragraphe)) << p.nom << " " << p.clef << "\n" << texte.toStdString();
            }
            // The Sun's neighbouring degrees are no point's.
            for (const char* voisin : {"054", "056"})
                EXPECT_FALSE(texte.contains(essai::PremiereLigneSource(module, code, QString::fromLatin1(voisin))))
                    << voisin;
            EXPECT_TRUE(FichierTexteCourant.endsWith(u'/' + module + code + QStringLiteral(".rtf")))
                << FichierTexteCourant.toStdString();
            t->close();
        }
        LangueCourante = interfaceAvant;
        LangueTextes = textesAvant;
        OptInt[180] = optionAvant;
        CodeLangueTexte = codeAvant;
        ASSERT_TRUE(Ressources::ChargerLangue(true));
    });
}

// The user's symbolic degrees as the program ships them: in each language, under both names the
// program reads (Monomeres1, and Monomer1 when it runs in Spanish, the same text), the module holds
// one paragraph for each degree key 001 to 360, the same keys in every language. The module list
// (428) names it "Interprétation des degrés Symboliques (Mon interprétation)", and a double click
// on that row makes the user's starting copy in the Velmor_Rtf folder, which the text then reads.
TEST_F(ScriptsProgramme, TheUsersSymbolicDegreesShipInFourLanguagesAndTheModuleListCopiesThem)
{
    Executer([](FrmPelwick&) {
        QStringList attendues;
        for (int d = 1; d <= 360; ++d) attendues << QString::number(d).rightJustified(3, u'0');
        const QRegularExpression ligneClef(QStringLiteral("^_(\\S.*?)\\s*$"));
        for (const QString& l : essai::kLanguesModules) {
            QByteArray octets[2];
            for (int n = 0; n < 2; ++n) {
                const QString nom = (n == 0 ? QStringLiteral("Monomeres1") : QStringLiteral("Monomer1")) + l;
                const QString chemin = GestionShowTextes::TrouverFichierModule(nom);
                ASSERT_TRUE(chemin.startsWith(DossierProgramme)) << nom.toStdString() << " " << chemin.toStdString();
                QFile f(chemin);
                ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << chemin.toStdString();
                octets[n] = f.readAll();
                QStringList clefs;
                for (const QByteArray& brut : octets[n].split('\n')) {
                    const auto m = ligneClef.match(QString::fromLatin1(brut).trimmed());
                    if (m.hasMatch() && m.captured(1).at(0).isDigit()) clefs << m.captured(1);
                }
                EXPECT_EQ(clefs, attendues) << nom.toStdString() << ": " << clefs.size() << " keys";
            }
            EXPECT_EQ(octets[0], octets[1]) << l.toStdString();
        }

        // The module list, in French: the row of the user's degrees, its caption and its file.
        const QString copie = GestionShowTextes::DossierRtfUtilisateur() + QStringLiteral("Monomeres1FR.rtf");
        ASSERT_FALSE(QFile::exists(copie));
        Commande(428);
        FrmDonne* f = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_TRUE(f);
        const GrilleTableau& g = f->Modele().grille();
        int ligne = -1;
        for (size_t r = 1; r < g.lignes.size(); ++r)
            if (g.texte(r, 1).endsWith(QStringLiteral("/Monomeres1FR.rtf"))) ligne = int(r);
        ASSERT_GE(ligne, 1) << Vider(g, 3).toStdString();
        EXPECT_EQ(g.texte(size_t(ligne), 0).toStdString(),
                  "Interpr\u00e9tation des degr\u00e9s Symboliques (Mon interpr\u00e9tation)");
        const QString livre = g.texte(size_t(ligne), 1);
        EXPECT_TRUE(livre.startsWith(DossierProgramme)) << livre.toStdString();
        f->Grid1->show();
        const QModelIndex i = f->Grid1->model()->index(ligne - 1, 0);
        f->Grid1->scrollTo(i);
        QTest::mouseDClick(f->Grid1->viewport(), Qt::LeftButton, {}, f->Grid1->visualRect(i).center());
        QApplication::processEvents();
        ASSERT_TRUE(QFile::exists(copie)) << "the starting copy is made in the user's folder";
        QFile a(livre), b(copie);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly));
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.readAll(), b.readAll());
        EXPECT_EQ(GestionShowTextes::TrouverFichierModule(QStringLiteral("Monomeres1FR")), copie)
            << "the user's copy wins over the shipped module";
    });
}

// The second transit dates script reads the user's copy of the transits module (Transits2, which
// the user may rewrite): Anne's period written with that copy's paragraphs, a sentence the user
// changed in it included.
TEST_F(ScriptsProgramme, TheSecondTransitDatesScriptWritesTheUsersTransitsModule)
{
    Executer([](FrmPelwick&) {
        // The user's copy, with one sentence changed (same length: the module's index stays valid).
        const QString livre = GestionShowTextes::TrouverFichierModule(QStringLiteral("Transits2FR"));
        QFile f(livre);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << livre.toStdString();
        QByteArray octets = f.readAll();
        f.close();
        const QByteArray avant("Cette impatience est un bon moteur"), apres("Cette impatience est un BON MOTEUR");
        ASSERT_EQ(octets.count(avant), 1);
        octets.replace(avant, apres);
        QDir().mkpath(GestionShowTextes::DossierRtfUtilisateur());
        QFile copie(GestionShowTextes::DossierRtfUtilisateur() + QStringLiteral("/Transits2FR.rtf"));
        ASSERT_TRUE(copie.open(QIODevice::WriteOnly));
        copie.write(octets);
        copie.close();
        const QString titre = QStringLiteral("VELMOR - Dates de transits (textes modifiables)");
        QStringList listes, vus;
        FrmShowTextes* t = DatesDeTransits(titre, listes, vus);
        EXPECT_TRUE(listes.contains(titre)) << listes.join(u'|').toStdString();
        ASSERT_TRUE(t) << vus.join(u'\n').toStdString();
        // Jupiter square Anne's Sun (exact on 2026 November 2 by astronomy-engine 2.1.19), in the
        // user's words.
        EXPECT_TRUE(t->TxtLib->toPlainText().contains(QString::fromLatin1(apres)))
            << t->TxtLib->toPlainText().toStdString();
        EXPECT_TRUE(vus.isEmpty()) << vus.join(u'\n').toStdString();
        t->close();
        QFile::remove(copie.fileName());
    });
}

// The transit dates script shipped with the program: the events of a period of Anne's chart are
// written with the paragraphs of the program's transits module (Jupiter square her Sun, exact on
// 2026 November 2 by astronomy-engine 2.1.19, as the transit texts' own test finds it).
TEST_F(ScriptsProgramme, TheShippedTransitDatesScriptWritesTheTransitsModule)
{
    Executer([](FrmPelwick&) {
        const QString titre = QStringLiteral("VELMOR - Dates de transits");
        QStringList listes, vus;
        FrmShowTextes* t = DatesDeTransits(titre, listes, vus);
        EXPECT_TRUE(listes.contains(titre)) << listes.join(u'|').toStdString();
        ASSERT_TRUE(t) << vus.join(u'\n').toStdString();
        const QString carre = essai::PremiereLigneSource(QStringLiteral("TransitsVelmor"), QStringLiteral("FR"),
                                                         QStringLiteral("{P5} {P0} 090"));
        ASSERT_FALSE(carre.isEmpty());
        EXPECT_TRUE(t->TxtLib->toPlainText().contains(carre.left(40))) << t->TxtLib->toPlainText().toStdString();
        EXPECT_TRUE(vus.isEmpty()) << vus.join(u'\n').toStdString();
        t->close();
    });
}

}  // namespace essai_scripts_programme

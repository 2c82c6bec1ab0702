// The list chooser and the exchange window, driven offscreen through their logic: the layout of
// each mode, search with the saved full list, choosing, deleting, the confidential display, and
// the exchange window's moves undone by Cancel.

#include "core/DialoguesCommuns.h"
#include "charts/EtatCartes.h"
#include "charts/GestFichiers.h"
#include "charts/ModeleChoixListe.h"
#include "charts/forms/FrmEchanger.h"
#include "charts/forms/FrmFichiers.h"
#include "charts/forms/InstallationChoix.h"
#include "common/LangueChargee.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/Messages.h"
#include "core/RegKeys.h"
#include "options/OptionsVoisins.h"
#include "core/Ressources.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>
#include <memory>

#include "charts/forms/ImpressionListeCartes.h"
#include "core/GestionDate.h"
#include "core/MiseEnForme.h"
#include "platform/SurfaceEnregistreuse.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "e2e/RepondeurImpression.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

namespace essai_choix_fenetres {

namespace {

QString Ligne(const QString& nom, int annee)
{
    return nom + u',' + QString::number(annee) + QStringLiteral("0315,002E2100,48N5200,France,Paris,01E00,M.,,,,");
}

class ChoixFenetresTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!QApplication::instance()) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            s_app = new QApplication(s_argc, s_argv);
        }
    }
    static void TearDownTestSuite()
    {
        delete s_app;
        s_app = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(langue.charge());
        anciens = {DossierDocuments, DossierTemp, DossierCartes};
        DossierDocuments = dossier.path() + QStringLiteral("/Velmor11/");
        DossierCartes = DossierDocuments + QStringLiteral("Velmor_Gam/");
        DossierTemp = dossier.path() + QStringLiteral("/tmp/");
        QDir().mkpath(DossierCartes);
        QDir().mkpath(DossierTemp);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier.path() + QStringLiteral("/reglages"));
        RegKeys::EcrireOption(QStringLiteral("Confidential"), QStringLiteral("0"));
        boites = std::make_unique<Messages::Enregistreur>(Messages::Reponse::Oui);
    }
    void TearDown() override
    {
        boites.reset();
        DossierDocuments = anciens[0];
        DossierTemp = anciens[1];
        DossierCartes = anciens[2];
    }
    QString Ecrire(const QString& nom, const QStringList& lignes)
    {
        const QString chemin = DossierCartes + nom;
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(GestFichiers::LignesEnOctets(lignes));
        return chemin;
    }
    static QByteArray Lire(const QString& chemin)
    {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static inline QApplication* s_app = nullptr;
    static inline int s_argc = 1;
    static inline char s_nom[] = "charts_forms_tests";
    static inline char* s_argv[] = {s_nom, nullptr};
    LangueChargee langue{1, QStringLiteral("FR")};
    QTemporaryDir dossier;
    QStringList anciens;
    std::unique_ptr<Messages::Enregistreur> boites;
};

TEST_F(ChoixFenetresTest, EachModeShowsItsControls)
{
    struct Cas {
        int16_t mode, liste, genre, largeur;
        bool simplifiee, protege;
        const char* fichier;
        bool sup, print, search, search2, chk1, chk2;
        int32_t explication, aide;
    };
    const Cas cas[] = {
        {1, 1, 1, 45, false, false, "Natal.do1", true, true, false, false, false, true, 0, 7002},
        {1, 1, 1, 45, false, false, "Natal.txt", true, false, false, false, false, true, 0, 7002},
        {1, 1, 1, 45, false, true, "Stars.gam_", false, true, false, false, false, true, 0, 7002},
        {2, 0, 2, 30, false, false, "", false, false, false, false, false, false, 4436, 7004},
        {2, 0, 2, 30, true, false, "", false, false, true, false, false, false, 5195, 7004},
        {3, 0, 2, 30, true, false, "", false, false, true, true, false, false, 4961, 7104},
        {4, 0, 3, 40, false, false, "", true, false, true, true, false, false, 4436, 7006},
        {-2, 1, 0, 45, false, false, "", false, false, false, false, true, false, 0, 7100},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mode);
        const S0A::DispositionChoix d =
            S0A::Disposer(c.mode, c.liste, c.genre, c.largeur, c.simplifiee, c.protege, QString::fromLatin1(c.fichier));
        EXPECT_EQ(d.cmdSup, c.sup);
        EXPECT_EQ(d.cmdPrint, c.print);
        EXPECT_EQ(d.cmdSearch, c.search);
        EXPECT_EQ(d.cmdSearch2, c.search2);
        EXPECT_EQ(d.chk1, c.chk1);
        EXPECT_EQ(d.chk2, c.chk2);
        EXPECT_EQ(d.texteExplication, c.explication);
        EXPECT_EQ(d.sujetAide, c.aide);
    }
    // 8.25-point lists: c = 107 twips; 45 characters give lists of 48 c and buttons at 53 c.
    const S0A::DispositionChoix d = S0A::Disposer(1, 1, 1, 45, false, false, QStringLiteral("a.gam"), 8.25);
    EXPECT_EQ(d.unite, 107);
    EXPECT_EQ(d.largeurListe, 48 * 107);
    EXPECT_EQ(d.gaucheBoutons, 53 * 107);
    EXPECT_EQ(d.largeurForme, 53 * 107 + 1357 + 107 + 510 + 107);
    const S0A::DispositionChoix pays = S0A::Disposer(2, 0, 2, 30, false, false, QString(), 8.25);
    EXPECT_EQ(pays.unite, 140);
    EXPECT_EQ(pays.gaucheExplication, 38 * 140 + 1357 + 140);
}

TEST_F(ChoixFenetresTest, SearchKeepsTheFullListAsideAndBringsItBack)
{
    S0A::DemandeChoix d;
    d.mode = 2;
    d.listeActive = 0;
    d.genre = 2;
    d.elements = {QStringLiteral("Suisse"), QStringLiteral("Allemagne"), QStringLiteral("France")};
    QStringList cherches;
    d.rechercher = [&](int16_t, const QString& t) {
        cherches << t;
        return t == QStringLiteral("an") ? QStringList{QStringLiteral("Allemagne"), QStringLiteral("France")}
                                         : QStringList{};
    };
    S0A::ModeleChoixListe m(d);
    EXPECT_EQ(m.elements(), (QStringList{"Allemagne", "France", "Suisse"}));
    m.rechercher(QStringLiteral(" an "));
    EXPECT_EQ(m.elements(), (QStringList{"Allemagne", "France"}));
    EXPECT_TRUE(QFile::exists(DossierTemp + QStringLiteral("FileFich.tmp")));
    // A second search does not save the list again.
    m.rechercher(QStringLiteral("zz"));
    EXPECT_EQ(boites->textes.last(), "Aucun pays trouv\u00E9 contenant les lettres 'zz'");
    EXPECT_EQ(m.elements(), (QStringList{"Allemagne", "France", "Suisse"}));
    m.rechercher(QString());
    EXPECT_EQ(m.elements(), (QStringList{"Allemagne", "France", "Suisse"}));
    EXPECT_EQ(cherches, (QStringList{"an", "zz"}));
}

TEST_F(ChoixFenetresTest, ChoosingCancellingAndTheActiveFileBox)
{
    S0A::DemandeChoix d;
    d.mode = -2;
    d.elements = {QStringLiteral(" 3 A.gam * X,1,2"), QStringLiteral(" 5 B.gam * Y,1,2")};
    d.indexInitial = 0;
    S0A::ModeleChoixListe m(d);
    EXPECT_EQ(m.selection(), 0);
    m.selectionner(1);
    m.setFichierActif(true);
    const S0A::ResultatChoix r = m.choisir();
    EXPECT_FALSE(r.annule);
    EXPECT_EQ(r.tag, " 5 B.gam * Y,1,2");
    EXPECT_TRUE(r.fichierActif);
    EXPECT_EQ(RegKeys::LireOption(QStringLiteral("Active chart file")), "1");
    m.selectionner(-1);
    const S0A::ResultatChoix vide = m.choisir();
    EXPECT_TRUE(vide.tag.isEmpty());
    EXPECT_FALSE(vide.annule);
    EXPECT_TRUE(m.annuler().annule);
}

TEST_F(ChoixFenetresTest, DeletingFromAChartListTakesTheChosenChartAndClosesOnTheLast)
{
    const QStringList lignes = {Ligne("Martin", 1950), Ligne("Martin", 1960)};
    const QString chemin = Ecrire(QStringLiteral("Deux.gam"), lignes);
    S0A::DemandeChoix d;
    d.mode = 1;
    d.genre = 1;
    d.fichierCartes = chemin;
    S0A::ModeleChoixListe m(d);
    ASSERT_EQ(m.elements().size(), 2);
    m.selectionner(1);
    EXPECT_TRUE(m.questionSuppression().startsWith(QStringLiteral("Supprimer ce nom ?")));
    EXPECT_TRUE(m.supprimer());
    EXPECT_EQ(Lire(chemin), GestFichiers::LignesEnOctets({lignes[0]}));
    m.selectionner(0);
    EXPECT_FALSE(m.supprimer());
    EXPECT_TRUE(Lire(chemin).isEmpty());

    Ecrire(QStringLiteral("Un.gam"), {Ligne("Exemple", 1980)});
    d.fichierCartes = DossierCartes + QStringLiteral("Un.gam");
    S0A::ModeleChoixListe c(d);
    c.setConfidentiel(true);
    EXPECT_EQ(c.elements(), QStringList{"Exemp***** -(15 03 1980)"});
    EXPECT_EQ(RegKeys::LireOption(QStringLiteral("Confidential")), "1");
}

TEST_F(ChoixFenetresTest, TheChooserWindowShowsTheListOfItsMode)
{
    Ecrire(QStringLiteral("Liste.gam"), {Ligne("Alpha", 1950), Ligne("Bravo", 1960)});
    S0A::DemandeChoix d;
    d.mode = 1;
    d.genre = 1;
    d.fichierCartes = DossierCartes + QStringLiteral("Liste.gam");
    FrmFichiers f(d);
    EXPECT_FALSE(f.LisFic[0]->isVisibleTo(&f));
    EXPECT_TRUE(f.LisFic[1]->isVisibleTo(&f));
    ASSERT_EQ(f.LisFic[1]->count(), 2);
    EXPECT_TRUE(f.Chk2->isVisibleTo(&f));
    EXPECT_FALSE(f.CmdSup->isEnabled());
    f.LisFic[1]->setCurrentRow(1);
    EXPECT_TRUE(f.CmdSup->isEnabled());
    f.CmdOK->click();
    EXPECT_EQ(f.resultat().tag, "Bravo -(15 03 1960)");
    EXPECT_EQ(f.resultat().carte.ligne, 1);
}

// A chart file written by another program in UTF-8 with its mark: the chooser lists the names as
// written, and deleting a chart leaves the file in UTF-8 with its mark, the other line unchanged.
TEST_F(ChoixFenetresTest, AChartFileInUtf8ShowsItsNamesAndADeletionKeepsItsCharacterSet)
{
    const QByteArray lodz("\xC5\x81\xC3\xB3" "d\xC5\xBA,1955070106.00,019E2800,51N4600,POLOGNE,Lodz,01E00,M.");
    const QByteArray lucia("Luc\xC3\xAD" "a,1978041709.15,003W4100,40N2400,ESPAGNE,Madrid,01E00,F.");
    const QString chemin = DossierCartes + QStringLiteral("Dehors.gam");
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\xEF\xBB\xBF" + lodz + "\r\n" + lucia + "\r\n");
    }
    S0A::DemandeChoix d;
    d.mode = 1;
    d.genre = 1;
    d.fichierCartes = chemin;
    FrmFichiers f(d);
    ASSERT_EQ(f.LisFic[1]->count(), 2);
    EXPECT_EQ(f.LisFic[1]->item(0)->text(), QString::fromUtf8("\u0141\u00f3d\u017a -(01 07 1955)"));
    EXPECT_EQ(f.LisFic[1]->item(1)->text(), QString::fromUtf8("Luc\u00eda -(17 04 1978)"));
    f.LisFic[1]->setCurrentRow(0);
    ASSERT_TRUE(f.CmdSup->isEnabled());
    f.CmdSup->click();
    EXPECT_EQ(Lire(chemin), "\xEF\xBB\xBF" + lucia + "\r\n");
}

TEST_F(ChoixFenetresTest, TheExchangeWindowMovesChartsAndCancelPutsTheFilesBack)
{
    QStringList gauche;
    for (int i = 0; i < 10; ++i) gauche << Ligne(QStringLiteral("Nom%1").arg(i), 1950 + i);
    gauche.insert(4, QStringLiteral("' comment"));
    const QString a = Ecrire(QStringLiteral("A.gam"), gauche);
    const QString b = Ecrire(QStringLiteral("B.gam"), {Ligne("Zed", 1990)});
    const QByteArray octetsA = Lire(a), octetsB = Lire(b);
    FrmEchanger f(a, b);
    ASSERT_TRUE(f.ouvert());
    ASSERT_EQ(f.LisFic[0]->count(), 10);
    for (int i : {2, 5, 7}) f.LisFic[0]->item(i)->setSelected(true);
    f.transferer(EchangeCartes::Deplacer0To1);
    EXPECT_EQ(f.LisFic[0]->count(), 7);
    EXPECT_EQ(f.LisFic[1]->count(), 4);
    EXPECT_FALSE(f.Cmd0To1->isEnabled());
    f.CmdCan->click();
    EXPECT_EQ(Lire(a), octetsA);
    EXPECT_EQ(Lire(b), octetsB);
}

TEST_F(ChoixFenetresTest, TheCheckBoxCaptionsBreakIntoLinesThatFitTheBox)
{
    for (const int16_t mode : {int16_t(-2), int16_t(1)}) {
        SCOPED_TRACE(mode);
        S0A::DemandeChoix d;
        d.mode = mode;
        d.genre = 0;
        d.elements = {QStringLiteral(" 0 A.gam * Alpha,19500315")};
        FrmFichiers f(d);
        QCheckBox* c = mode == -2 ? f.Chk1 : f.Chk2;
        ASSERT_TRUE(c->isVisibleTo(&f));
        const QStringList lignes = c->text().split(u'\n');
        EXPECT_EQ(lignes.join(u' '), Ressources::Texte(mode == -2 ? 5032 : 5258));
        const QFontMetrics fm(c->font());
        for (const QString& l : lignes) EXPECT_LT(fm.horizontalAdvance(l), c->width()) << l.toStdString();
        EXPECT_LE(c->geometry().right(), f.width());
    }
}

TEST_F(ChoixFenetresTest, WhileAChooserIsOpenTheChartCommandIs7100)
{
    const int16_t avant = CommandeCarte, precedente = CommandePrecedente;
    CommandeCarte = 249;
    CommandePrecedente = 254;
    const QString a = Ecrire(QStringLiteral("A.gam"), {Ligne("Alpha", 1950)});
    const QString b = Ecrire(QStringLiteral("B.gam"), {Ligne("Bravo", 1960)});
    {
        S0A::DemandeChoix d;
        d.mode = 4;
        d.genre = 3;
        d.listeActive = 1;
        d.elements = {QStringLiteral("Paris")};
        int16_t pendantAjout = -1;
        d.ajouter = [&]() -> std::optional<QString> {
            pendantAjout = CommandeCarte;
            return QStringLiteral(" Nouvelle ville");
        };
        auto f = std::make_unique<FrmFichiers>(d);
        EXPECT_EQ(CommandeCarte, 7100);
        // The new-town dialog runs with no chart command, which comes back after it.
        f->CmdAjouter->click();
        EXPECT_EQ(pendantAjout, 0);
        EXPECT_EQ(f->resultat().tag, " Nouvelle ville");
        EXPECT_EQ(CommandeCarte, 7100);
        f.reset();
        EXPECT_EQ(CommandeCarte, 254);
    }
    CommandeCarte = 249;
    {
        auto f = std::make_unique<FrmEchanger>(a, b);
        EXPECT_EQ(CommandeCarte, 7100);
        f.reset();
        EXPECT_EQ(CommandeCarte, 254);
    }
    CommandeCarte = avant;
    CommandePrecedente = precedente;
}

// The help topic that F1 finds for a control of the chooser: its own, else its window's.
int32_t SujetF1(const QObject* o)
{
    for (; o; o = o->parent())
        if (const QVariant v = o->property("HelpContextID"); v.isValid() && v.toInt() > 0) return v.toInt();
    return 0;
}

QToolButton* Image(FrmFichiers& f, const char* nom) { return f.findChild<QToolButton*>(QString::fromLatin1(nom)); }

// Whether the chooser shows its add and delete pictures.
void ImagesVisibles(FrmFichiers& f, bool nouveau, bool supprimer)
{
    QToolButton* imgNew = Image(f, "imgNew");
    QToolButton* imgSup = Image(f, "imgSup");
    ASSERT_TRUE(imgNew && imgSup);
    EXPECT_EQ(imgNew->isVisibleTo(&f), nouveau);
    EXPECT_EQ(imgSup->isVisibleTo(&f), supprimer);
}

// The town chooser carries two pictures, beside its add and delete buttons, which act as those
// buttons; the window's width leaves them their room and a margin. The country list (whose width
// leaves no room for them) and the chart list of a protected file show neither.
TEST_F(ChoixFenetresTest, TheChooserPicturesActAsTheirButtons)
{
    QStringList supprimees;
    S0A::DemandeChoix villes;
    villes.mode = 4;
    villes.genre = 3;
    villes.listeActive = 0;
    villes.largeur = 40;
    villes.elements = {QStringLiteral("Lyon"), QStringLiteral("Annecy")};
    villes.supprimerElement = [&](const QString& v) {
        supprimees << v;
        return true;
    };
    villes.ajouter = []() -> std::optional<QString> { return QStringLiteral(" Bourg-Argental"); };
    {
        FrmFichiers f(villes);
        ImagesVisibles(f, true, true);
        if (HasFatalFailure()) return;
        QToolButton* imgNew = Image(f, "imgNew");
        QToolButton* imgSup = Image(f, "imgSup");
        EXPECT_EQ(imgNew->toolTip(), QStringLiteral("Nouvelle Ville"));
        EXPECT_EQ(imgSup->toolTip(), QStringLiteral("Supprimer"));
        // Beside their buttons, inside the window.
        EXPECT_GE(imgNew->x(), f.CmdAjouter->geometry().right());
        EXPECT_GE(imgSup->x(), f.CmdSup->geometry().right());
        EXPECT_LT(imgSup->geometry().right(), f.width());
        EXPECT_LT(imgSup->geometry().top(), f.CmdSup->geometry().bottom());
        EXPECT_GT(imgSup->geometry().bottom(), f.CmdSup->geometry().top());
        // Delete through the picture: the question, then the deletion of the town, which here
        // answers that the chooser stays open.
        f.LisFic[0]->setCurrentRow(0);
        boites->textes.clear();
        imgSup->click();
        ASSERT_EQ(boites->textes.size(), 1);
        EXPECT_EQ(boites->textes[0], QStringLiteral("Supprimer cette ville ? :\r\n\r\nAnnecy"));
        EXPECT_EQ(supprimees, QStringList{QStringLiteral("Annecy")});
        EXPECT_EQ(f.LisFic[0]->count(), 1);
        // Add through the picture: the new town is the choice.
        imgNew->click();
        EXPECT_EQ(f.resultat().tag, QStringLiteral(" Bourg-Argental"));
        EXPECT_FALSE(f.resultat().annule);
    }
    {
        S0A::DemandeChoix pays;
        pays.mode = 3;
        pays.genre = 2;
        pays.listeActive = 0;
        pays.largeur = 30;
        pays.elements = {QStringLiteral("Bavi\u00e8re")};
        FrmFichiers f(pays);
        ImagesVisibles(f, false, false);
    }
    {
        Ecrire(QStringLiteral("Liste.gam"), {Ligne("Alpha", 1950)});
        const QString avant = OptionsVoisins::Fichiers(0);
        OptionsVoisins::DefinirFichiers(0, QStringLiteral("Stars.gam_"));
        S0A::DemandeChoix cartes;
        cartes.mode = 1;
        cartes.genre = 1;
        cartes.fichierCartes = DossierCartes + QStringLiteral("Liste.gam");
        FrmFichiers f(cartes);
        ImagesVisibles(f, false, false);
        EXPECT_FALSE(f.CmdSup->isVisibleTo(&f));
        OptionsVoisins::DefinirFichiers(0, avant);
    }
}

// F1 in the chooser gives the topic of its list (7006 towns, 7004 countries, 7104 regions, 7002
// charts), and on the search buttons that of their search (the town search 7006, the country
// search 7004): the chooser topics of the help files. The window comes up centred across the
// screen (no main window here), its top at 0.35 of the height left free, as the program's dialogs.
TEST_F(ChoixFenetresTest, TheChooserComesUpCentredAndF1GivesTheTopicOfItsListAndOfItsSearch)
{
    Ecrire(QStringLiteral("Liste.gam"), {Ligne("Alpha", 1950)});
    struct Cas {
        int16_t mode, genre;
        bool simplifiee;
        int32_t liste, recherche, recherche2;
    };
    const Cas cas[] = {
        {4, 3, false, 7006, 7006, 7006}, {3, 2, false, 7104, 7004, 7104}, {3, 2, true, 7104, 7006, 7006},
        {2, 2, true, 7004, 7004, 7004},  {1, 1, false, 7002, 7002, 7002}, {-2, 0, false, 7100, 7100, 7100},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.mode << (c.simplifiee ? " simplified" : ""));
        S0A::DemandeChoix d;
        d.mode = c.mode;
        d.genre = c.genre;
        d.simplifiee = c.simplifiee;
        d.listeActive = c.mode == 1 || c.mode == -2 ? 1 : 0;
        d.largeur = 30;
        if (c.mode == 1) d.fichierCartes = DossierCartes + QStringLiteral("Liste.gam");
        else d.elements = {QStringLiteral("Alpha")};
        FrmFichiers f(d);
        EXPECT_EQ(SujetF1(f.LisFic[d.listeActive]), c.liste);
        EXPECT_EQ(SujetF1(f.TxtSearch), c.liste);
        EXPECT_EQ(SujetF1(f.CmdSearch), c.recherche);
        EXPECT_EQ(SujetF1(f.CmdSearch2), c.recherche2);
        const QSize ecran = f.screen()->availableSize();
        EXPECT_NEAR(f.x(), (ecran.width() - f.width()) / 2, 2);
        EXPECT_NEAR(f.y(), (ecran.height() - f.height()) * 0.35, 2);
    }
    // The exchange of charts between two files: its one topic, 7100, on every control.
    const QString a = Ecrire(QStringLiteral("A.gam"), {Ligne("Zed", 1990)});
    const QString b = Ecrire(QStringLiteral("B.gam"), {Ligne("Yod", 1991)});
    FrmEchanger e(a, b);
    for (QWidget* w : {static_cast<QWidget*>(e.LisFic[0]), static_cast<QWidget*>(e.LisFic[1]),
                       static_cast<QWidget*>(e.Cmd0To1), static_cast<QWidget*>(e.CmdSup)})
        EXPECT_EQ(SujetF1(w), 7100) << w->objectName().toStdString();
    const QSize ecran = e.screen()->availableSize();
    EXPECT_NEAR(e.y(), (ecran.height() - e.height()) * 0.35, 2);
}

}  // namespace

namespace {

TEST(ChoixInstallation, TheInstallerSetsEveryHookOfTheChoosers)
{
    std::function<QString(int16_t)> dialogueCommandes;
    std::vector<int16_t> autres;
    std::function<void(int16_t)> autresCommandes = [&](int16_t c) { autres.push_back(c); };
    ChoixFenetres::Installer(dialogueCommandes, autresCommandes);
    EXPECT_TRUE(ChoixFenetres::ServicesInstalles());
    EXPECT_TRUE(static_cast<bool>(dialogueCommandes));
    // The commands that are not the backup's go on to the hook held before.
    ASSERT_TRUE(static_cast<bool>(autresCommandes));
    autresCommandes(501);
    EXPECT_EQ(autres, std::vector<int16_t>{501});
}

}  // namespace

// The printed chart list, on the recording surface.

namespace {

TEST(ChoixImpression, ColumnsFollowTheCharacterWidth)
{
    // Landscape A4 in twips: the date column ends the first line; a narrow page moves the
    // longitude under the names.
    const ImpressionListe::Colonnes large = ImpressionListe::CalculerColonnes(567, 15000, 100);
    EXPECT_EQ(large.x[1], 967);
    EXPECT_EQ(large.x[5], 3667);
    EXPECT_EQ(large.x[6], 5917);
    EXPECT_EQ(large.x[2], 9667);
    EXPECT_EQ(large.x[3], 11967);
    EXPECT_FALSE(large.longitudeALaLigne);
    EXPECT_EQ(large.x[12], large.x[1] + 1500);
    const ImpressionListe::Colonnes etroite = ImpressionListe::CalculerColonnes(567, 10000, 100);
    EXPECT_TRUE(etroite.longitudeALaLigne);
    EXPECT_EQ(etroite.x[3], etroite.x[1]);
    EXPECT_EQ(etroite.x[4], etroite.x[1] + 900);
}

TEST_F(ChoixFenetresTest, APrintedListRunsOnNewPagesWithTheirHeads)
{
    QStringList lignes;
    for (int i = 0; i < 40; ++i) lignes << Ligne(QStringLiteral("Nom%1*Jean").arg(i, 2, 10, QChar(u'0')), 1950 + i);
    lignes << QStringLiteral("' not a chart");
    const QString chemin = Ecrire(QStringLiteral("Imprime.gam"), lignes);
    SurfaceEnregistreuse s(QSize(1100, 850), 100.0);
    int pages = 1;
    const int n = ImpressionListe::Imprimer(s, chemin, QStringLiteral("Imprime.gam"), [&] { ++pages; return true; });
    EXPECT_EQ(n, 40);
    EXPECT_GT(pages, 1);
    QStringList textes;
    for (const PrimitiveDessin& p : s.Primitives())
        if (p.genre == PrimitiveDessin::Genre::Texte) textes << p.texte;
    EXPECT_EQ(textes.first(), "IMPRIME.GAM");
    EXPECT_EQ(textes.count(QStringLiteral("Nom39 Jean")), 1);
    EXPECT_EQ(textes.count(Ressources::Texte(2193)), pages);
    EXPECT_TRUE(textes.contains(Ressources::Texte(1471) + QStringLiteral(" 2")));
}

TEST_F(ChoixFenetresTest, APrintedChartWithoutHourShowsItsDateAlone)
{
    // Both ways of marking no hour in the offset field: "NH" alone and after the code.
    const QString chemin = Ecrire(QStringLiteral("SansHeure.gam"),
                                  {QStringLiteral("Seul,19600101,002E2100,48N5200,FRANCE,Paris,NH,M"),
                                   QStringLiteral("Apres,1961020212.00,002E2100,48N5200,FRANCE,Paris,01E00NH,F"),
                                   QStringLiteral("Heure,1962030314.30,002E2100,48N5200,FRANCE,Paris,01E00,M")});
    SurfaceEnregistreuse s(QSize(1100, 850), 100.0);
    ASSERT_EQ(ImpressionListe::Imprimer(s, chemin, QStringLiteral("SansHeure.gam"), [] { return true; }), 3);
    QStringList textes;
    for (const PrimitiveDessin& p : s.Primitives())
        if (p.genre == PrimitiveDessin::Genre::Texte) textes << p.texte;
    const auto date = [](double jour) { return MiseEnForme::FormatDate(0, 2, 4, jour); };
    int16_t cal = -1;
    EXPECT_TRUE(textes.contains(date(GestionDate::LireDateCompacte(QStringLiteral("1960010112."), cal))));
    cal = -1;
    const QString sansHeure = date(GestionDate::LireDateCompacte(QStringLiteral("1961020212.00"), cal));
    EXPECT_TRUE(textes.contains(sansHeure)) << textes.join(u'|').toStdString();
    EXPECT_FALSE(textes.contains(sansHeure + u' ' + MiseEnForme::FormatHeure(false, 1, 12.0)));
    cal = -1;
    const QString avecHeure = date(GestionDate::LireDateCompacte(QStringLiteral("1962030314.30"), cal));
    EXPECT_TRUE(textes.contains(avecHeure + u' ' + MiseEnForme::FormatHeure(false, 1, 14.5)))
        << textes.join(u'|').toStdString();
}


// A print of the list may be stopped: pending events run after every chart, and a stop asked for
// meanwhile ends the list there. A stop left over from an earlier print does not cut the next one
// short. The list is printed in the printing output mode, put back afterwards.
TEST_F(ChoixFenetresTest, StoppingAPrintedListEndsItWhereTheStopWasAsked)
{
    QStringList lignes;
    for (int i = 0; i < 5; ++i) lignes << Ligne(QStringLiteral("Nom%1").arg(i), 1950 + i);
    const QString chemin = Ecrire(QStringLiteral("Arret.gam"), lignes);
    const auto pomper = FC::services.PomperEvenements;
    const auto preparer = ImpressionListe::ServicesImpressionListe.PreparerSurface;
    struct Cas {
        bool arretLaisse;   // FlagAbandon still set by an earlier stop
        int arretAuPompage; // the stop arrives while events run for the n-th time (0: never)
        int imprimees;
        const char* dernier;
    };
    const Cas cas[] = {
        {true, 0, 5, "Nom4"},
        {false, 3, 2, "Nom1"},
        {false, 1, 0, nullptr},
    };
    // The events of the n-th pumping bring the stop request.
    static int pompages = 0, arretAuPompage = 0;
    FC::services.PomperEvenements = [] {
        if (++pompages == arretAuPompage) FlagAbandon = true;
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.arretAuPompage);
        pompages = 0;
        arretAuPompage = c.arretAuPompage;
        int16_t modePendant = -1;
        ImpressionListe::ServicesImpressionListe.PreparerSurface = [&](SurfaceDessin&) { modePendant = ModeAffichage; };
        FlagAbandon = c.arretLaisse;
        ModeAffichage = 0;
        SurfaceEnregistreuse s(QSize(1100, 850), 100.0);
        EXPECT_EQ(ImpressionListe::Imprimer(s, chemin, QStringLiteral("Arret.gam"), [] { return true; }), c.imprimees);
        EXPECT_EQ(modePendant, 7);
        EXPECT_EQ(ModeAffichage, 0);
        QStringList noms;
        for (const PrimitiveDessin& p : s.Primitives())
            if (p.genre == PrimitiveDessin::Genre::Texte && p.texte.size() == 4 &&
                p.texte.startsWith(QStringLiteral("Nom")) && p.texte[3].isDigit())
                noms << p.texte;
        EXPECT_EQ(noms.size(), c.imprimees);
        if (c.dernier) { EXPECT_EQ(noms.value(noms.size() - 1), QString::fromLatin1(c.dernier)); }
    }
    FlagAbandon = false;
    FC::services.PomperEvenements = pomper;
    ImpressionListe::ServicesImpressionListe.PreparerSurface = preparer;
}

// The print button of a chart list: the printer dialog, then the list. A printer output that
// cannot be opened, or a chart file gone since the list was shown, is told in a box beginning
// "ERP "; nothing is left at the output.
TEST_F(ChoixFenetresTest, ThePrintButtonTellsAFailedPrintAndLeavesNoOutput)
{
    const QString chemin = Ecrire(QStringLiteral("Imprimer.gam"), {Ligne("Alpha", 1950), Ligne("Bravo", 1960)});
    S0A::DemandeChoix d;
    d.mode = 1;
    d.genre = 1;
    d.fichierCartes = chemin;
    FrmFichiers f(d);
    ASSERT_TRUE(f.CmdPrint->isVisibleTo(&f));
    const QString bon = dossier.path() + QStringLiteral("/liste.pdf");
    const QString sansDossier = dossier.path() + QStringLiteral("/absent/liste.pdf");
    struct Cas {
        const QString* sortie;
        bool fichierOte;
        QString boite;   // the start of the box shown, empty: none
    };
    const Cas cas[] = {
        {&bon, false, QString()},
        {&sansDossier, false, QStringLiteral("ERP ") + Ressources::Texte(8460) + u'\n' + sansDossier},
        {&bon, true, QStringLiteral("ERP ")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.sortie->toStdString() + (c.fichierOte ? " without the chart file" : ""));
        QFile::remove(bon);
        if (c.fichierOte) { ASSERT_TRUE(QFile::remove(chemin)); }
        boites->textes.clear();
        EXPECT_EQ(essai::RepondreImpression([&] { f.CmdPrint->click(); }, *c.sortie), 1);
        if (c.boite.isEmpty()) {
            EXPECT_TRUE(boites->textes.isEmpty()) << boites->textes.join(u'|').toStdString();
            EXPECT_TRUE(QFileInfo(bon).size() > 0);
        } else {
            ASSERT_EQ(boites->textes.size(), 1);
            EXPECT_TRUE(boites->textes[0].startsWith(c.boite)) << boites->textes[0].toStdString();
            EXPECT_GT(boites->textes[0].size(), 4);
            EXPECT_FALSE(QFile::exists(*c.sortie));
        }
    }
    FlagAbandon = false;
}

}  // namespace

}  // namespace essai_choix_fenetres

#include "charts/SauvegardeDonnees.h"
#include "charts/forms/FrmBackUp.h"

#include <QContextMenuEvent>

namespace essai_choix_fenetres {

// The Help buttons of the chooser, the exchange window and the backup dialogs: a click shows the
// dialog's help page, the right button the same page in the other help format (a context-menu
// event, as the right button gives it). They reacted to the button's press and read the right
// mouse button there, which a push button's press never reports: the other format was never
// shown. Topics: the chooser of chart lists (mode 1) 7002, the exchange window 7100, the backup's
// folder dialog the running command, the backup window its command (379 backup, 380 restore: the
// menu's commands).
TEST_F(ChoixFenetresTest, EveryHelpButtonShowsItsPageAndTheOtherFormatWithTheRightButton)
{
    std::vector<std::pair<int32_t, bool>> demandes;
    const auto service = ServicesDialogues.AfficherAide;
    ServicesDialogues.AfficherAide = [&demandes](int32_t sujet, bool autre) { demandes.emplace_back(sujet, autre); };
    const int16_t commande = CommandeCourante;
    CommandeCourante = 380;
    Ecrire(QStringLiteral("Liste.gam"), {Ligne("Alpha", 1950)});
    const QString a = Ecrire(QStringLiteral("A.gam"), {Ligne("Zed", 1990)});
    const QString b = Ecrire(QStringLiteral("B.gam"), {Ligne("Yod", 1991)});
    struct Cas {
        const char* nom;
        std::function<std::unique_ptr<QDialog>()> ouvrir;
        std::function<QPushButton*(QDialog&)> bouton;
        int32_t sujet;
    };
    const Cas cas[] = {
        {"chooser",
         [] {
             S0A::DemandeChoix d;
             d.mode = 1;
             d.genre = 1;
             d.fichierCartes = DossierCartes + QStringLiteral("Liste.gam");
             return std::unique_ptr<QDialog>(new FrmFichiers(d));
         },
         [](QDialog& f) { return static_cast<FrmFichiers&>(f).CmdAid; }, 7002},
        {"exchange", [&a, &b] { return std::unique_ptr<QDialog>(new FrmEchanger(a, b)); },
         [](QDialog& f) { return static_cast<FrmEchanger&>(f).CmdAid; }, 7100},
        {"backup folder",
         [this] { return std::unique_ptr<QDialog>(new frmPath(true, QStringLiteral("T"), dossier.path() + u'/')); },
         [](QDialog& f) { return static_cast<frmPath&>(f).CmdAid; }, 380},
        {"backup window", [] { return std::unique_ptr<QDialog>(new FrmBackUp(false)); },
         [](QDialog& f) { return static_cast<FrmBackUp&>(f).CmdOP[2]; }, 379},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        demandes.clear();
        const std::unique_ptr<QDialog> f = c.ouvrir();
        QPushButton* aide = c.bouton(*f);
        ASSERT_TRUE(aide);
        EXPECT_TRUE(aide->isEnabled());
        aide->click();
        QContextMenuEvent droit(QContextMenuEvent::Mouse, QPoint(2, 2));
        QApplication::sendEvent(aide, &droit);
        EXPECT_EQ(demandes, (std::vector<std::pair<int32_t, bool>>{{c.sujet, false}, {c.sujet, true}}));
    }
    // Without a help service the buttons are disabled.
    ServicesDialogues.AfficherAide = nullptr;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::unique_ptr<QDialog> f = c.ouvrir();
        EXPECT_FALSE(c.bouton(*f)->isEnabled());
    }
    ServicesDialogues.AfficherAide = service;
    CommandeCourante = commande;
}

}  // namespace essai_choix_fenetres

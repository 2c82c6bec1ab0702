// The entry forms' place controls and button places offscreen: the full form's zone box refuses
// the keys its filter drops and moves the focus on "+", the search buttons show in the full form
// only, the simplified form's boxes take no keys, and the buttons stand in a column or in a row.

#include "atlas/Atlas.h"
#include "atlas/AtlasSaisie.h"
#include "atlas/Ete.h"
#include "atlas/PaysEte.h"
#include "atlas/ZvTemps.h"
#include "charts/DispositionSaisie.h"
#include "charts/MenusSaisie.h"
#include "charts/Saisie.h"
#include "atlas/forms/FrmNouvelleVille.h"
#include "atlas/Etendue.h"
#include "charts/forms/FrmEchanger.h"
#include "charts/forms/FrmFichiers.h"
#include "charts/forms/ChoixVillesAZ.h"
#include "charts/forms/FrmSaisie9.h"
#include "charts/forms/InstallationChoix.h"
#include "common/LangueChargee.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/GestionDate.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/RegKeys.h"
#include "core/test_application.h"
#include "options/OptionsVoisins.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <map>

namespace essai_saisie_lieux_fenetre {

namespace {

class SaisieLieuxFenetreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(ApplicationDeTest(), nullptr);
        ASSERT_TRUE(langue.charge());
        DossierEte = QStringLiteral(VELMOR_DATA_DIR);
        NomFrance = Ressources::Texte(9076);
        OrdreDate = QStringLiteral("JMA");
        Ete::ChoisirFichiersAtlas();
        S0A::ConstruireListePaysEte();
        FormulaireSaisie = EtatFormulaireSaisie{};
        NiveauxSaisie = TypeNiveauxSaisie{};
        OptionsVoisins::services.LigneFichiers = [this](int n) { return fichiers[n]; };
        OptionsVoisins::services.DefinirLigneFichiers = [this](int n, const QString& v) { fichiers[n] = v; };
        OptionsVoisins::services.SauverFichiers = [] {};
        servicesEntree = ServicesEntree{};
        servicesEntree.TempDo0 = [](bool, std::array<QString, 4>&, std::array<QString, 4>&) { return true; };
        Saisie::Installer();
        for (int s = 0; s < 4; ++s) {
            JourJulienSlot[size_t(s)] = kSansDate;
            DecalageUTSlot[size_t(s)] = 99;
        }
        CommandeCarte = 249;
    }
    void TearDown() override
    {
        servicesEntree = ServicesEntree{};
        servicesSaisie = ServicesSaisie{};
        servicesAtlas = ServicesAtlas{};
        OptionsVoisins::services = {};
    }
    // Starts an entry of a kind and shows its form (saved as a picture when asked).
    std::unique_ptr<FenetreSaisie> Montrer(int16_t type, bool simplifiee)
    {
        NiveauxSaisie.TypeSaisie = type;
        SaisieSimplifiee = simplifiee;
        S0A::DebuterSaisie(true, true, false);
        std::unique_ptr<FenetreSaisie> f(simplifiee ? static_cast<FenetreSaisie*>(new FrmSaisieSimpl)
                                                    : static_cast<FenetreSaisie*>(new FrmSaisie9));
        f->Rafraichir();
        f->show();
        const QString dossier = qEnvironmentVariable("VELMOR_IMAGES_SAISIE");
        if (!dossier.isEmpty())
            f->grab().save(dossier + QStringLiteral("/lieux-%1-%2.png").arg(f->objectName()).arg(type));
        return f;
    }

    // The list chooser, the letter chooser and the entry's other windows, as the program has them.
    static void InstallerFenetres()
    {
        std::function<QString(int16_t)> dialogueCommandes;
        std::function<void(int16_t)> autresCommandes;
        ChoixFenetres::Installer(dialogueCommandes, autresCommandes);
        SaisieFenetres::Installer();
    }

    LangueChargee langue{1, QStringLiteral("FR")};
    std::map<int, QString> fichiers;
};

TEST_F(SaisieLieuxFenetreTest, TheFullFormsZoneBoxFiltersItsKeys)
{
    auto f = Montrer(-1, false);
    QLineEdit* zone = f->TxtZon[0];
    ASSERT_TRUE(zone->isVisible());
    zone->clear();
    zone->setFocus();
    QTest::keyClicks(zone, QStringLiteral("Be.l'g"));
    EXPECT_EQ(zone->text(), QStringLiteral("Belg"));
    EXPECT_EQ(FormulaireSaisie.Niveaux[0].Zone, QStringLiteral("Belg"));
    QTest::keyClick(zone, Qt::Key_Plus);
    EXPECT_EQ(zone->text(), QStringLiteral("Belg"));
    EXPECT_EQ(f->focusWidget(), f->Txts[0]);
    // The town box takes the apostrophe and the point.
    f->TxtVil[0]->clear();
    f->TxtVil[0]->setFocus();
    QTest::keyClicks(f->TxtVil[0], QStringLiteral("L'Isle."));
    EXPECT_EQ(f->TxtVil[0]->text(), QStringLiteral("L'Isle."));
}

TEST_F(SaisieLieuxFenetreTest, SearchButtonsAndBoxesByForm)
{
    auto complet = Montrer(-1, false);
    EXPECT_TRUE(complet->CmdZonSrch[0]->isVisible());
    EXPECT_TRUE(complet->CmdVilSrch[1]->isVisible());
    EXPECT_TRUE(complet->CasDutAuto[0]->isVisible());
    EXPECT_FALSE(complet->CmdPay[0]->isVisible());
    complet.reset();
    auto simple = Montrer(-1, true);
    EXPECT_FALSE(simple->CmdZonSrch[0]->isVisible());
    EXPECT_FALSE(simple->CasDutAuto[0]->isVisible());
    EXPECT_FALSE(simple->CasVil[1]->isVisible());
    EXPECT_TRUE(simple->CmdPay[0]->isVisible());
    // An emptied level has no country yet: no zone row.
    EXPECT_FALSE(simple->CmdZon[0]->isVisible());
    EXPECT_FALSE(simple->CmdVil[0]->isEnabled());
    // Nothing can be typed into the simplified form's place boxes.
    simple->TxtPays[0]->setFocus();
    QTest::keyClicks(simple->TxtPays[0], QStringLiteral("abc"));
    EXPECT_TRUE(simple->TxtPays[0]->text().isEmpty());
}

TEST_F(SaisieLieuxFenetreTest, ButtonsStandInAColumnForTwoLevelsAndInARowForThree)
{
    auto deux = Montrer(-1, false);
    EXPECT_LT(deux->CmdOk[1]->y(), deux->CmdOk[0]->y());
    EXPECT_EQ(deux->CmdOk[1]->x(), deux->CmdCan->x());
    EXPECT_GT(deux->CmdOk[0]->x(), deux->TxtZon[1]->mapTo(deux.get(), QPoint()).x());
    deux.reset();
    auto trois = Montrer(-2, false);
    EXPECT_EQ(trois->CmdOk[0]->y(), trois->CmdCan->y());
    EXPECT_LT(trois->CmdCan->x(), trois->CmdOk[0]->x());
    // The row stands under the columns.
    EXPECT_GT(trois->CmdCan->y(), trois->TxtZon[2]->mapTo(trois.get(), QPoint()).y());
    EXPECT_GT(trois->height(), trois->CmdCan->y() + trois->CmdCan->height());
}

}  // namespace

// With no country to list towns from, the town button opens the new-town dialog over the form:
// its OK puts the typed town into the level, its Cancel leaves the level as it was.
TEST_F(SaisieLieuxFenetreTest, TheTownButtonWithoutAnAtlasOpensTheNewTownDialog)
{
    SaisieFenetres::Installer();
    struct Cas { const char* bouton; const char* ville; };
    for (const Cas& c : {Cas{"CmdOK", "Hameau"}, Cas{"CmdCan", "Avant"}}) {
        SCOPED_TRACE(c.bouton);
        auto f = Montrer(-1, false);
        NiveauxSaisie.NiveauSaisieCourant = 0;
        FormulaireSaisie.Niveaux[0].Zone.clear();
        FormulaireSaisie.Niveaux[0].Pays.clear();
        FormulaireSaisie.Niveaux[0].Ville = QStringLiteral("Avant");
        f->Rafraichir();
        bool ouvert = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<NewVille*>(QApplication::activeModalWidget());
            if (!d) return;
            ouvert = true;
            d->Text1->setText(QStringLiteral("  Hameau "));
            (QLatin1String(c.bouton) == QLatin1String("CmdOK") ? d->CmdOK : d->CmdCan)->click();
        });
        QTest::mouseClick(f->CmdVil[0], Qt::LeftButton);
        EXPECT_TRUE(ouvert) << "the new-town dialog did not open";
        EXPECT_EQ(FormulaireSaisie.Niveaux[0].Ville, QString::fromUtf8(c.ville));
        EXPECT_EQ(f->TxtVil[0]->text(), QString::fromUtf8(c.ville));
        EXPECT_EQ(CommandeCarte, 249);
    }
}

// The simplified form's first two levels have transparent labels without caption behind their
// country, zone and town boxes, shown with their rows, whose tool tips name the button to click.
TEST_F(SaisieLieuxFenetreTest, TheSimplifiedFormsPlaceLabelsLieBehindTheirBoxes)
{
    auto complet = Montrer(-1, false);
    EXPECT_EQ(complet->LblPays[0], nullptr);
    complet.reset();
    auto f = Montrer(-1, true);
    const double dpi = f->screen()->logicalDotsPerInch();
    auto rang = [](const QWidget* w) { return w->parentWidget()->children().indexOf(const_cast<QWidget*>(w)); };
    for (int l : {0, 1}) {
        SCOPED_TRACE(l);
        struct Cas { QLabel* etiquette; QLineEdit* boite; QPushButton* bouton; const char* nom; };
        const Cas cas[] = {{f->LblPays[size_t(l)], f->TxtPays[size_t(l)], f->CmdPay[size_t(l)], "LblPays"},
                           {f->LblZon[size_t(l)], f->TxtZon[size_t(l)], f->CmdZon[size_t(l)], "LblZon"},
                           {f->lblVil[size_t(l)], f->TxtVil[size_t(l)], f->CmdVil[size_t(l)], "lblVil"}};
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.nom);
            ASSERT_NE(c.etiquette, nullptr);
            EXPECT_EQ(c.etiquette->parentWidget(), c.boite->parentWidget());
            EXPECT_TRUE(c.etiquette->text().isEmpty());
            EXPECT_FALSE(c.etiquette->autoFillBackground());
            EXPECT_LT(rang(c.etiquette), rang(c.bouton));
            if (QLatin1String(c.nom) != QLatin1String("LblPays") || l == 0) {
                EXPECT_LT(rang(c.etiquette), rang(c.boite));
            }
            const QString bouton = Ressources::NettoyerLibelle(c.bouton->text());
            EXPECT_EQ(c.etiquette->toolTip(), QStringLiteral("Cliquez sur le bouton '%1'").arg(bouton));
            const QRect r = *DispositionSaisie::Dessin(QString::fromLatin1(c.nom), true);
            EXPECT_EQ(c.etiquette->geometry(),
                      QRect(DispositionSaisie::Pixels(r.left(), dpi), DispositionSaisie::Pixels(r.top(), dpi),
                            DispositionSaisie::Pixels(r.width(), dpi), DispositionSaisie::Pixels(r.height(), dpi)));
        }
        // Shown with the level's place rows.
        EXPECT_TRUE(f->LblPays[size_t(l)]->isVisible());
        EXPECT_TRUE(f->lblVil[size_t(l)]->isVisible());
    }
    // On the second level the country box goes behind its label.
    EXPECT_LT(rang(f->TxtPays[1]), rang(f->LblPays[1]));
    // A level without a place (the third is not shown in this entry) hides them.
    NiveauxSaisie.Niveaux[1].Pays = NiveauxSaisie.Niveaux[1].DecalageAuto = NiveauxSaisie.Niveaux[1].Ville = 0;
    f->Rafraichir();
    EXPECT_FALSE(f->LblPays[1]->isVisible());
    EXPECT_FALSE(f->LblZon[1]->isVisible());
    EXPECT_FALSE(f->lblVil[1]->isVisible());
    EXPECT_TRUE(f->LblPays[0]->isVisible());
}

// Start code 45: every control of the full form stands at 1.2 times its designed top, on every
// level; labels and check boxes are also 1.2 times as high, boxes and lines keep their height.
// The form grows with the lowered message box; the simplified form is unchanged.
TEST_F(SaisieLieuxFenetreTest, StartCodeFortyFiveLowersTheFullFormsControls)
{
    struct Mesure { int nom, hauteurNom, lat, hauteurLat, ligne, bas, hauteur; };
    auto mesurer = [&](bool simplifiee) {
        auto f = Montrer(-1, simplifiee);
        Mesure m{f->TxtNom[1]->y(), f->TxtNom[1]->height(), f->EtiLat[0]->y(), f->EtiLat[0]->height(),
                 f->Line1[0]->height(), f->Notes[0]->mapTo(f.get(), QPoint(0, f->Notes[0]->height())).y(), f->height()};
        // Nothing falls outside its column or the form.
        for (QWidget* w : f->Colonne(0)->findChildren<QWidget*>())
            if (!w->isHidden()) {
                EXPECT_LE(w->geometry().bottom(), f->Colonne(0)->height()) << w->objectName().toStdString();
            }
        EXPECT_LE(m.bas, f->height());
        return m;
    };
    const double dpi = QApplication::primaryScreen()->logicalDotsPerInch();
    auto px = [dpi](int twips) { return DispositionSaisie::Pixels(twips, dpi); };
    const QRect nom = *DispositionSaisie::Dessin(QStringLiteral("TxtNom"), false);
    const QRect lat = *DispositionSaisie::Dessin(QStringLiteral("EtiLat"), false);
    const Mesure avant = mesurer(false), simple = mesurer(true);
    CodeDemarrage = 45;
    const Mesure apres = mesurer(false), simpleApres = mesurer(true);
    CodeDemarrage = 0;
    EXPECT_EQ(avant.nom, px(nom.top()));
    EXPECT_EQ(apres.nom, px(nom.top() * 6 / 5));
    EXPECT_EQ(apres.hauteurNom, avant.hauteurNom);
    EXPECT_EQ(apres.lat, px(lat.top() * 6 / 5));
    EXPECT_EQ(apres.hauteurLat, px(lat.height() * 6 / 5));
    EXPECT_EQ(apres.ligne, avant.ligne);
    EXPECT_GT(apres.bas, avant.bas);
    EXPECT_GT(apres.hauteur, avant.hauteur);
    EXPECT_EQ(simpleApres.nom, simple.nom);
    EXPECT_EQ(simpleApres.lat, simple.lat);
    EXPECT_EQ(simpleApres.hauteur, simple.hauteur);
}

// The user's screen-font size scales the forms' fonts: the full form keeps its text boxes'
// size, the simplified form scales them too.
TEST_F(SaisieLieuxFenetreTest, TheScreenFontSizeScalesTheFormsControls)
{
    const bool arial = PoliceArialPresente;
    PoliceArialPresente = true;
    auto tailles = [&](bool simplifiee) {
        auto f = Montrer(-1, simplifiee);
        return std::pair{f->EtiLat[0]->font().pointSizeF(), f->TxtNom[0]->font().pointSizeF()};
    };
    RegKeys::EcrireOption(QStringLiteral("Size Screen Font"), QStringLiteral("100"));
    const auto complet = tailles(false), simple = tailles(true);
    RegKeys::EcrireOption(QStringLiteral("Size Screen Font"), QStringLiteral("120"));
    const auto completGrand = tailles(false), simpleGrand = tailles(true);
    RegKeys::EcrireOption(QStringLiteral("Size Screen Font"), QStringLiteral("100"));
    PoliceArialPresente = arial;
    EXPECT_DOUBLE_EQ(completGrand.first, complet.first * 1.2);
    EXPECT_DOUBLE_EQ(completGrand.second, complet.second);
    EXPECT_DOUBLE_EQ(simpleGrand.first, simple.first * 1.2);
    EXPECT_DOUBLE_EQ(simpleGrand.second, simple.second * 1.2);
}

// The town chooser of a level: its search lists the towns of the level's country holding the
// typed text, its extended search the towns beginning with it in every region, and its new-town
// button hands back the town typed in the new-town dialog.
TEST_F(SaisieLieuxFenetreTest, TheTownChooserSearchesTheCountryAndTakesANewTown)
{
    InstallerFenetres();
    auto f = Montrer(-1, true);
    NiveauxSaisie.NiveauSaisieCourant = 0;
    FormulaireSaisie.Niveaux[0].Pays = QStringLiteral("FRANCE");
    f->Rafraichir();
    TypeListeChoix = 3;
    QStringList trouvees, suivantes;
    bool nouvelle = false;
    auto choisir = [&](auto&& agir) {
        ListeVillesChoix = {QStringLiteral("Abbeville - 50n0619,001e5008")};
        QTimer::singleShot(0, [&] {
            auto* c = dynamic_cast<FrmFichiers*>(QApplication::activeModalWidget());
            if (c) agir(*c);
        });
        return servicesAtlas.ChoisirDansListe(QStringLiteral("Villes FRANCE"), 0);
    };
    auto lignes = [](QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
        return r;
    };
    const QString choisie = choisir([&](FrmFichiers& c) {
        c.TxtSearch->setText(QStringLiteral("Perpignan"));
        c.CmdSearch->click();
        trouvees = lignes(c.LisFic[1]);
        c.TxtSearch->setText(QStringLiteral("Perpign"));
        c.CmdSearch2->click();
        suivantes = lignes(c.LisFic[1]);
        c.LisFic[1]->setCurrentRow(0);
        c.CmdOK->click();
    });
    ASSERT_FALSE(trouvees.isEmpty());
    for (const QString& t : trouvees)
        EXPECT_TRUE(t.contains(QStringLiteral("Perpignan"), Qt::CaseInsensitive)) << t.toStdString();
    ASSERT_FALSE(suivantes.isEmpty());
    for (const QString& t : suivantes)
        EXPECT_TRUE(t.contains(QStringLiteral("PERPIGN"), Qt::CaseInsensitive)) << t.toStdString();
    EXPECT_EQ(choisie, suivantes.value(0));

    // The new-town button: its OK-and-save hands the town back with a leading blank.
    const QString ajoutee = choisir([&](FrmFichiers& c) {
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<NewVille*>(QApplication::activeModalWidget());
            if (!d) return;
            nouvelle = true;
            d->Text1->setText(QStringLiteral("Hameau"));
            d->CmdOkEnr->click();
        });
        c.CmdAjouter->click();
    });
    EXPECT_TRUE(nouvelle);
    EXPECT_EQ(ajoutee, QStringLiteral(" Hameau"));
    EXPECT_EQ(FormulaireSaisie.Niveaux[0].Ville, QStringLiteral("Hameau"));
}

// The new-town dialog's search of the atlas's towns near its point (Geo::ChercherVillesProches, run
// by its search button) shows them in the exchange window, captioned with the country whose area
// holds the point: near 48°51'N 2°21'E, Paris among the towns of France.
TEST_F(SaisieLieuxFenetreTest, TheTownsNearAPointAreShownInTheExchangeWindow)
{
    std::function<QString(int16_t)> dialogueCommandes;
    std::function<void(int16_t)> autresCommandes;
    ChoixFenetres::Installer(dialogueCommandes, autresCommandes);
    ASSERT_TRUE(ChoixFenetres::ServicesInstalles());
    QString legende;
    QStringList lignes;
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<FrmEchanger*>(QApplication::activeModalWidget());
        if (!d) return;
        legende = d->windowTitle();
        for (int i = 0; i < d->LisFic[0]->count(); ++i) lignes << d->LisFic[0]->item(i)->text();
        d->CmdOK->click();
    });
    Geo::ChercherVillesProches(2.0 + 21.0 / 60, 48.0 + 51.0 / 60);
    EXPECT_TRUE(legende.startsWith(QStringLiteral("France"))) << legende.toStdString();
    const bool paris = std::any_of(lignes.begin(), lignes.end(), [](const QString& l) {
        return l.startsWith(QStringLiteral("FRANCE")) && l.contains(QStringLiteral(": Paris - 48N51"));
    });
    EXPECT_TRUE(paris) << lignes.join(u'|').toStdString();
}

// The user's road in a divided country: the simplified form's country button takes "USA >>", the
// state list that opens at once takes New York, the town chooser that follows searches: its
// plain search finds the towns holding the typed letters, "York" New York City and York
// (Pennsylvania) among them, "Albany" the state's capital (GeoNames: New York City 40.71N,
// York 39.96N, Albany 42.65N).
TEST_F(SaisieLieuxFenetreTest, TheTownChoosersSearchFindsTheTownsOfAUsState)
{
    InstallerFenetres();
    auto f = Montrer(-1, true);
    const auto liste = [](FrmFichiers* c) { return c->LisFic[0]->isVisible() ? c->LisFic[0] : c->LisFic[1]; };
    // The next chooser: its title kept, then `agir` (which closes it).
    QStringList titres;
    const auto ensuite = [&](std::function<void(FrmFichiers&)> agir) {
        QTimer::singleShot(0, [&titres, agir] {
            auto* c = dynamic_cast<FrmFichiers*>(QApplication::activeModalWidget());
            if (!c) return;
            titres << c->windowTitle();
            agir(*c);
        });
    };
    // Takes the row that is `texte` and closes with OK.
    const auto prendre = [&](FrmFichiers& c, const QString& texte) {
        QListWidget* l = liste(&c);
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text() == texte) l->setCurrentRow(i);
        c.CmdOK->click();
    };
    std::map<QString, QStringList> trouvees;
    const auto chercher = [&](FrmFichiers& c) {
        for (const QString& texte : {QStringLiteral("York"), QStringLiteral("Albany")}) {
            c.TxtSearch->setText(texte);
            c.CmdSearch->click();
            QListWidget* l = liste(&c);
            for (int i = 0; i < l->count(); ++i) trouvees[texte] << l->item(i)->text();
        }
        c.CmdCan->click();
    };
    // Once a town is taken the zone box also holds its standard time.
    const auto chercherApresVille = [&](FrmFichiers& c) {
        c.TxtSearch->setText(QStringLiteral("Albany"));
        c.CmdSearch->click();
        QListWidget* l = liste(&c);
        for (int i = 0; i < l->count(); ++i) trouvees[QStringLiteral("apres")] << l->item(i)->text();
        c.CmdCan->click();
    };
    ensuite([&](FrmFichiers& c) {
        ensuite([&](FrmFichiers& z) {
            ensuite(chercher);
            prendre(z, QStringLiteral("USA NEW YORK"));
        });
        prendre(c, QStringLiteral("USA >>"));
    });
    f->CmdPay[0]->click();
    EXPECT_EQ(FormulaireSaisie.Niveaux[0].Pays, QStringLiteral("USA"));
    EXPECT_EQ(FormulaireSaisie.Niveaux[0].Zone, QStringLiteral("USA NEW YORK"));
    // The town chooser opens after the state; else the user clicks the town button.
    if (titres.size() < 3) {
        ensuite(chercher);
        f->CmdVil[0]->click();
    }
    ASSERT_EQ(titres.size(), 3) << titres.join(u'|').toStdString();
    FormulaireSaisie.Niveaux[0].Zone = QStringLiteral("USA NEW YORK 5hW");
    ensuite(chercherApresVille);
    ListeVillesChoix = {QStringLiteral("Albany - 42N3909,073W4522")};
    servicesAtlas.ChoisirDansListe(QStringLiteral("Villes USA NEW YORK"), 0);
    ASSERT_EQ(titres.size(), 4) << titres.join(u'|').toStdString();
    // A town listed under its name, its latitude to the minute and its state.
    auto listee = [&](const QString& texte, const QString& nom, const QString& lat, const QString& etat) {
        const QStringList& l = trouvees[texte];
        const bool r = std::any_of(l.begin(), l.end(), [&](const QString& t) {
            return t.startsWith(nom + QStringLiteral(" - ") + lat) && t.endsWith(QStringLiteral(" § ") + etat);
        });
        EXPECT_TRUE(r) << nom.toStdString() << " not in: " << l.join(u'|').toStdString();
    };
    listee(QStringLiteral("York"), QStringLiteral("New York City"), QStringLiteral("40N42"),
           QStringLiteral("USA NEW YORK"));
    listee(QStringLiteral("York"), QStringLiteral("York"), QStringLiteral("39N57"), QStringLiteral("USA PENNSYLVANIE"));
    listee(QStringLiteral("Albany"), QStringLiteral("Albany"), QStringLiteral("42N39"), QStringLiteral("USA NEW YORK"));
    listee(QStringLiteral("apres"), QStringLiteral("Albany"), QStringLiteral("42N39"), QStringLiteral("USA NEW YORK"));
    for (const QString& t : trouvees[QStringLiteral("York")])
        EXPECT_TRUE(t.section(QStringLiteral(" - "), 0, 0).contains(QStringLiteral("York"))) << t.toStdString();
}

namespace {

// The shipped atlas with Italy (country 103) grown to `villes` towns: after its own towns come
// "Zona 00001", "Zona 00002"... at the place of its first town, and the countries after it start
// that many records further on.
bool AtlasItalieAgrandi(const QString& dossier, int villes)
{
    QFile idx(CheminIndexAtlas), dat(CheminDonneesAtlas);
    if (!idx.open(QIODevice::ReadOnly) || !dat.open(QIODevice::ReadOnly)) return false;
    QByteArray index = idx.readAll();
    const QByteArray donnees = dat.readAll();
    const auto premier = [&index](qsizetype r) {
        float f = 0;
        std::memcpy(&f, index.constData() + r * Atlas::kTailleIndex + 19, sizeof f);
        return qint64(f / 2);
    };
    qsizetype italie = -1;
    for (qsizetype r = 0; (r + 1) * Atlas::kTailleIndex <= index.size(); ++r)
        if (index.mid(r * Atlas::kTailleIndex, 3) == "103") italie = r;
    if (italie < 0) return false;
    const qint64 debut = premier(italie), fin = premier(italie + 1);
    const qint64 ajout = villes - (fin - debut);
    if (ajout < 0) return false;
    QByteArray clones;
    const QByteArray modele = donnees.mid((debut - 1) * Atlas::kTailleVille, Atlas::kTailleVille);
    for (qint64 k = 1; k <= ajout; ++k) {
        QByteArray v = modele;
        const QByteArray nom = QStringLiteral("Zona %1").arg(k, 5, 10, QChar(u'0')).toLatin1();
        v.replace(0, Atlas::kLongueurNom, nom.leftJustified(Atlas::kLongueurNom, ' '));
        clones += v;
    }
    for (qsizetype r = italie + 1; (r + 1) * Atlas::kTailleIndex <= index.size(); ++r) {
        const float f = float(2 * (premier(r) + ajout));
        std::memcpy(index.data() + r * Atlas::kTailleIndex + 19, &f, sizeof f);
    }
    QFile i2(dossier + QStringLiteral("/GeoAll11.idx")), d2(dossier + QStringLiteral("/GeoAll11.dat"));
    if (!i2.open(QIODevice::WriteOnly) || !d2.open(QIODevice::WriteOnly)) return false;
    i2.write(index);
    d2.write(donnees.left((fin - 1) * Atlas::kTailleVille) + clones + donnees.mid((fin - 1) * Atlas::kTailleVille));
    CheminIndexAtlas = i2.fileName();
    CheminDonneesAtlas = d2.fileName();
    return true;
}

}  // namespace

// The town button of a country with many towns: up to 32000 all of them are listed at once; from
// 32001 on the letter chooser opens first and lists the towns beginning with the letter clicked,
// or, with the automatic town search unticked, the new-town dialog opens. Its ">>" button, shown
// under start code 164 only, opens the town list even when no town is found. The list opens on the
// town typed; taking Roma puts it into the level (Roma 41.89193N 12.51133E, GeoNames 3169070:
// 41°53'31" N, 12°30'41" E).
TEST_F(SaisieLieuxFenetreTest, TheTownButtonOfALargeCountryGoesThroughTheLetterChooser)
{
    InstallerFenetres();
    const QString indexLivre = CheminIndexAtlas, donneesLivrees = CheminDonneesAtlas;
    const int32_t code = CodeDemarrage;
    // `lettre`: the letter chooser's button clicked ("@" the ">>" button, "" Cancel).
    struct Cas { int villes; bool villeAuto; int32_t code; const char* lettre; bool lettres, nouvelle; int lignes; };
    const Cas cas[] = {
        {32000, true, 0, "", false, false, 32000},   // every town at once
        {32001, true, 0, "R", true, false, -1},      // the towns beginning with R
        {32001, true, 0, "", true, false, 0},        // the letter chooser cancelled: no list
        {32001, true, 164, "@", true, false, 0},     // ">>": the list, with no town found
        {32001, false, 0, "", false, true, 0},       // no automatic search: the new-town dialog
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.villes) + " " + c.lettre + (c.villeAuto ? "" : " manual") +
                     (c.code ? " code 164" : ""));
        QTemporaryDir dossier;
        CheminIndexAtlas = indexLivre;
        CheminDonneesAtlas = donneesLivrees;
        ASSERT_TRUE(AtlasItalieAgrandi(dossier.path(), c.villes));
        CodeDemarrage = c.code;
        auto f = Montrer(-1, false);
        NiveauxSaisie.NiveauSaisieCourant = 0;
        ChampsNiveau& n = FormulaireSaisie.Niveaux[0];
        n.Pays.clear();
        n.Zone = QStringLiteral("Italie");
        n.Ville = QStringLiteral("Roma");
        n.VilleAuto = c.villeAuto;
        f->Rafraichir();
        // What the user reads in the letter chooser and in the town list.
        QString titreLettres, cadre, suivant, titreListe, ligneChoisie;
        QStringList lettres, lignes;
        bool suivantVu = false, liste = false, nouvelle = false;
        const auto surListe = [&] {
            auto* l = dynamic_cast<FrmFichiers*>(QApplication::activeModalWidget());
            if (!l) return;
            liste = true;
            titreListe = l->windowTitle();
            QListWidget* w = l->LisFic[0]->isVisible() ? l->LisFic[0] : l->LisFic[1];
            for (int i = 0; i < w->count(); ++i) lignes << w->item(i)->text();
            if (w->currentItem()) ligneChoisie = w->currentItem()->text();
            (c.lignes < 0 ? l->CmdOK : l->CmdCan)->click();
        };
        QTimer::singleShot(0, [&] {
            if (auto* d = qobject_cast<NewVille*>(QApplication::activeModalWidget())) {
                nouvelle = true;
                d->CmdCan->click();
                return;
            }
            auto* az = qobject_cast<ChoixVillesAZ*>(QApplication::activeModalWidget());
            if (!az) {
                surListe();
                return;
            }
            titreLettres = az->windowTitle();
            if (auto* g = az->findChild<QGroupBox*>()) cadre = g->title();
            for (QPushButton* b : az->Lettres) lettres << b->text();
            suivantVu = az->CmdNext->isVisible();
            suivant = az->CmdNext->text();
            QTimer::singleShot(0, surListe);
            const QString l = QString::fromLatin1(c.lettre);
            if (l.isEmpty()) az->CmdCan->click();
            else if (l == QLatin1String("@")) az->CmdNext->click();
            else az->Lettres[size_t(l[0].unicode() - u'A')]->click();
        });
        const QString latitudeAvant = f->EtiLat[0]->text();
        QTest::mouseClick(f->CmdVil[0], Qt::LeftButton);
        EXPECT_EQ(!titreLettres.isEmpty(), c.lettres);
        if (c.lettres) {
            EXPECT_EQ(titreLettres, QStringLiteral("Sélection de la ville"));
            EXPECT_EQ(cadre, QStringLiteral("Cliquez sur la première lettre de la ville :"));
            EXPECT_EQ(lettres.join(QString()), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
            EXPECT_EQ(suivantVu, c.code == 164);
            EXPECT_EQ(suivant, QStringLiteral("Suivant >>"));
        }
        EXPECT_EQ(nouvelle, c.nouvelle);
        EXPECT_EQ(liste, c.lignes != 0 || QLatin1String(c.lettre) == QLatin1String("@"));
        if (liste) EXPECT_EQ(titreListe, QStringLiteral("Villes ITALIE"));
        if (c.lignes > 0) EXPECT_EQ(lignes.size(), c.lignes);
        if (c.lignes != 0) {
            // The list opens on the town typed.
            EXPECT_EQ(ligneChoisie, QStringLiteral("Roma - 41n5331,012e3041"));
        }
        if (c.lignes < 0) {
            for (const QString& l : lignes) EXPECT_TRUE(l.startsWith(u'R')) << l.toStdString();
            EXPECT_EQ(f->TxtVil[0]->text(), QStringLiteral("Roma"));
            EXPECT_EQ(f->EtiLat[0]->text(), QStringLiteral("41° 53' 31 N"));
            EXPECT_EQ(f->EtiLon[0]->text(), QStringLiteral("12° 30' 41 E"));
            EXPECT_TRUE(f->Notes[0]->toPlainText().contains(QStringLiteral("Ville Roma trouvée")))
                << f->Notes[0]->toPlainText().toStdString();
        } else {
            EXPECT_EQ(f->EtiLat[0]->text(), latitudeAvant);
        }
        if (QLatin1String(c.lettre) == QLatin1String("@")) {
            EXPECT_TRUE(lignes.isEmpty());
            EXPECT_TRUE(f->Notes[0]->toPlainText().contains(QStringLiteral("Aucune ville pour ce nom de pays")))
                << f->Notes[0]->toPlainText().toStdString();
        }
    }
    CodeDemarrage = code;
    CheminIndexAtlas = indexLivre;
    CheminDonneesAtlas = donneesLivrees;
}

// The town-search buttons of the full form name the town as it is typed: ">" the town and the
// country it is sought in, ">>" the town in every country. With the tool tips turned off, typing
// leaves them as they were.
TEST_F(SaisieLieuxFenetreTest, TheTownSearchButtonsToolTipsNameTheTownTyped)
{
    for (const bool bulles : {true, false}) {
        SCOPED_TRACE(bulles ? "tool tips on" : "tool tips off");
        ServicesMenusSaisie.InfoBullesActives = [bulles] { return bulles; };
        auto f = Montrer(-1, false);
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get(), 2000));
        const QString autreNiveau = f->CmdVilSrch[0]->toolTip();
        f->TxtZon[1]->setFocus();
        QTest::keyClicks(f->TxtZon[1], QStringLiteral("Italie"));
        f->TxtVil[1]->setFocus();
        const QString avant = f->CmdVilSrch[1]->toolTip(), avantPartout = f->CmdVilSrch2[1]->toolTip();
        QTest::keyClicks(f->TxtVil[1], QStringLiteral("Mil"));
        if (bulles) {
            EXPECT_EQ(f->CmdVilSrch[1]->toolTip(),
                      QStringLiteral("Rechercher toutes les villes contenant le texte 'Mil' dans le pays 'Italie' "));
            EXPECT_EQ(f->CmdVilSrch2[1]->toolTip(), QStringLiteral("Rechercher les villes contenant le texte 'Mil' de "
                                                                   "la zone 'Ville' dans tous les pays du monde"));
        } else {
            EXPECT_EQ(f->CmdVilSrch[1]->toolTip(), avant);
            EXPECT_EQ(f->CmdVilSrch2[1]->toolTip(), avantPartout);
        }
        // The other level's button keeps its tip.
        EXPECT_EQ(f->CmdVilSrch[0]->toolTip(), autreNiveau);
    }
    ServicesMenusSaisie = {};
}

// Leaving the zone box for another control: the offset the country typed gives is shown as soon
// as that control takes the focus (Europe/Rome, IANA time zone database: standard time UT+1 on
// 3 November 1985). Entering the town box also selects the whole town, to be typed over.
TEST_F(SaisieLieuxFenetreTest, TheOffsetOfTheCountryTypedShowsWhenTheNextControlTakesTheFocus)
{
    struct Cas { const char* controle; };
    for (const Cas& c : {Cas{"TxtVil"}, Cas{"CmdVil"}, Cas{"CasVil"}, Cas{"Txts"}}) {
        SCOPED_TRACE(c.controle);
        auto f = Montrer(-1, false);
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get(), 2000));
        ChampsNiveau& n = FormulaireSaisie.Niveaux[1];
        n.Dates = {QStringLiteral("3"), QStringLiteral("11"), QStringLiteral("1985"), QStringLiteral("21"),
                   QStringLiteral("10"), QStringLiteral("0")};
        n.Ville = QStringLiteral("Roma");
        f->Rafraichir();
        if (!f->CasDutAuto[1]->isChecked()) f->CasDutAuto[1]->click();
        f->TxtZon[1]->setFocus();
        QTest::keyClicks(f->TxtZon[1], QStringLiteral("Italie"));
        const QString avant = f->EtiDUT[1]->text();
        const QString nom = QString::fromLatin1(c.controle);
        QWidget* suivant = nom == QLatin1String("TxtVil")   ? static_cast<QWidget*>(f->TxtVil[1])
                           : nom == QLatin1String("CmdVil") ? static_cast<QWidget*>(f->CmdVil[1])
                           : nom == QLatin1String("CasVil") ? static_cast<QWidget*>(f->CasVil[1])
                                                            : static_cast<QWidget*>(f->Txts[9]);
        suivant->setFocus();
        QTest::qWait(50);
        EXPECT_NE(avant, QStringLiteral("1h 00m 00 E"));
        EXPECT_EQ(f->EtiDUT[1]->text(), QStringLiteral("1h 00m 00 E"));
        if (nom == QLatin1String("TxtVil")) {
            EXPECT_EQ(f->TxtVil[1]->selectedText(), QStringLiteral("Roma"));
            EXPECT_EQ(NiveauxSaisie.NiveauSaisieCourant, 1);
        }
    }
}

// A town typed, then the same level's town button clicked: the button lists the country's towns
// at once, opened on the town typed, without seeking the town first. With the list cancelled the
// town is sought as soon as another control takes the focus (Roma 41.89193N, GeoNames 3169070:
// 41°53'31" N).
TEST_F(SaisieLieuxFenetreTest, TheTownButtonAfterATownTypedListsTheTownsBeforeAnySearch)
{
    InstallerFenetres();
    auto f = Montrer(-1, false);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get(), 2000));
    FormulaireSaisie.Niveaux[0].Zone = QStringLiteral("Italie");
    f->Rafraichir();
    if (!f->CasVil[0]->isChecked()) f->CasVil[0]->click();
    f->TxtVil[0]->setFocus();
    QTest::keyClicks(f->TxtVil[0], QStringLiteral("Roma"));
    f->Rafraichir();
    const QString avant = f->EtiLat[0]->text();
    // Every list that opens is noted; the first is cancelled, a later one takes Roma.
    QStringList listes;
    QString latitudeALaListe;
    QTimer veille;
    veille.setInterval(20);
    QObject::connect(&veille, &QTimer::timeout, [&] {
        auto* l = dynamic_cast<FrmFichiers*>(QApplication::activeModalWidget());
        if (!l) return;
        QListWidget* w = l->LisFic[0]->isVisible() ? l->LisFic[0] : l->LisFic[1];
        listes << (w->currentItem() ? w->currentItem()->text() : QString());
        if (listes.size() == 1) {
            latitudeALaListe = f->EtiLat[0]->text();
            l->CmdCan->click();
            return;
        }
        for (int i = 0; i < w->count(); ++i)
            if (w->item(i)->text().startsWith(QStringLiteral("Roma - "))) w->setCurrentRow(i);
        l->CmdOK->click();
    });
    veille.start();
    QTest::mouseClick(f->CmdVil[0], Qt::LeftButton);
    ASSERT_EQ(listes.size(), 1);
    EXPECT_EQ(listes[0], QStringLiteral("Roma - 41n5331,012e3041"));
    EXPECT_EQ(latitudeALaListe, avant);
    // Moving on to the hour: the town typed is sought now.
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get(), 2000));
    ASSERT_TRUE(VilleARechercherNiveau[0]);
    f->Txts[3]->setFocus();
    QTest::qWait(100);
    EXPECT_EQ(f->EtiLat[0]->text(), QStringLiteral("41° 53' 31 N"));
}

}  // namespace essai_saisie_lieux_fenetre

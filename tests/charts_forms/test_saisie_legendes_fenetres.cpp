// The entry forms' own controls offscreen: every caption fits its control in French and in
// English, the name-search button beside the name, the simplified form's arrow label, commas
// pasted into the boxes, and the UT offset dialog's boxes, scroll bars and buttons.

#include "common/ImpressionQt.h"
#include "astro/FichiersEphemerides.h"
#include "atlas/Atlas.h"
#include "atlas/AtlasSaisie.h"
#include "atlas/Ete.h"
#include "atlas/PaysEte.h"
#include "atlas/ZvTemps.h"
#include "charts/DispositionSaisie.h"
#include "charts/FlecheSaisie.h"
#include "charts/LibellesSaisie.h"
#include "charts/LigneCarte.h"
#include "charts/MenusSaisie.h"
#include "charts/RechercheNomsSaisie.h"
#include "charts/Saisie.h"
#include "charts/StylesSaisie.h"
#include "core/GestionDate.h"
#include "charts/forms/FrmSaisie9.h"
#include "charts/forms/MenusFenetreSaisie.h"
#include "charts/forms/NewEte.h"
#include "common/LangueChargee.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/MenusContextuels.h"
#include "core/MiseEnForme.h"
#include "core/GestionFontes.h"
#include "core/RegKeys.h"
#include "options/AideDialogues.h"
#include "core/test_application.h"
#include "options/OptionsVoisins.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <map>
#include <memory>

namespace essai_saisie_legendes_fenetres {

namespace {

// Entry forms in one language, with the summer-time data of the build tree.
class LegendesFenetresTest : public ::testing::Test {
protected:
    void Preparer(int16_t langue, const QString& code)
    {
        ASSERT_NE(ApplicationDeTest(), nullptr);
        m_langue = std::make_unique<LangueChargee>(langue, code);
        ASSERT_TRUE(m_langue->charge());
        ASSERT_TRUE(dossier.isValid());
        DossierEte = QStringLiteral(VELMOR_DATA_DIR);
        NomFrance = Ressources::Texte(9076);
        OrdreDate = QStringLiteral("JMA");
        SeparateurDeuxPoints = langue == 2 ? QStringLiteral(":") : QStringLiteral(" :");
        Ete::ChoisirFichiersAtlas();
        S0A::ConstruireListePaysEte();
        FormulaireSaisie = EtatFormulaireSaisie{};
        NiveauxSaisie = TypeNiveauxSaisie{};
        FlecheSaisie = EtatFlecheSaisie{};
        MenusFormSaisie = EtatMenusSaisie{};
        OptionsVoisins::services.LigneFichiers = [this](int n) { return fichiers[n]; };
        OptionsVoisins::services.DefinirLigneFichiers = [this](int n, const QString& v) { fichiers[n] = v; };
        OptionsVoisins::services.SauverFichiers = [] {};
        servicesEntree = ServicesEntree{};
        servicesEntree.TempDo0 = [](bool, std::array<QString, 4>&, std::array<QString, 4>&) { return true; };
        Saisie::Installer();
        servicesEntree.Bip = [this] { ++bips; };
        for (int s = 0; s < 4; ++s) {
            JourJulienSlot[size_t(s)] = kSansDate;
            DecalageUTSlot[size_t(s)] = 99;
            NomSlot[size_t(s)].clear();
        }
        CommandeCarte = 249;
    }
    void SetUp() override { Preparer(1, QStringLiteral("FR")); }
    void TearDown() override
    {
        servicesEntree = ServicesEntree{};
        servicesSaisie = ServicesSaisie{};
        servicesAtlas = ServicesAtlas{};
        ServicesRechercheSaisie = ServicesRechercheSaisieType{};
        ServicesMenusSaisie = ServicesMenusSaisieType{};
        OptionsVoisins::services = {};
        SaisieSimplifiee = false;
        CommandePrecedente = 254;
    }
    std::unique_ptr<FenetreSaisie> Montrer(int16_t type, bool simplifiee)
    {
        NiveauxSaisie.TypeSaisie = type;
        SaisieSimplifiee = simplifiee;
        S0A::DebuterSaisie(true, true, false);
        std::unique_ptr<FenetreSaisie> f(simplifiee ? static_cast<FenetreSaisie*>(new FrmSaisieSimpl)
                                                    : static_cast<FenetreSaisie*>(new FrmSaisie9));
        f->Rafraichir();
        f->show();
        const QString images = qEnvironmentVariable("VELMOR_IMAGES_SAISIE");
        if (!images.isEmpty())
            f->grab().save(
                images + QStringLiteral("/legendes-%1-%2-%3.png").arg(f->objectName()).arg(type).arg(CodeLangueTexte));
        return f;
    }

    std::unique_ptr<LangueChargee> m_langue;
    QTemporaryDir dossier;
    std::map<int, QString> fichiers;
    int bips = 0;
};

// To look at a window: VELMOR_IMAGES_SAISIE names a folder where it is saved as a picture.
void Image(QWidget* w, const QString& nom)
{
    const QString images = qEnvironmentVariable("VELMOR_IMAGES_SAISIE");
    if (!images.isEmpty()) w->grab().save(images + u'/' + nom + QStringLiteral(".png"));
}

// The room a caption is drawn in, as the style lays the control out.
QRect Place(QAbstractButton* b)
{
    QStyleOptionButton o;
    o.initFrom(b);
    if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
        QRect r = b->style()->subElementRect(
            qobject_cast<QCheckBox*>(b) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &o, b);
        // What a button laid over the box hides is not seen.
        for (QPushButton* dessus : b->parentWidget()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
            if (dessus->isVisible() && dessus->geometry().intersects(b->geometry()) && dessus->x() > b->x() &&
                b->layoutDirection() == Qt::LeftToRight)
                r.setRight(std::min(r.right(), dessus->x() - b->x() - 1));
        return r;
    }
    const int marge = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &o, b);
    return b->style()
        ->subElementRect(QStyle::SE_PushButtonContents, &o, b)
        .adjusted(marge / 2, 0, -(marge - marge / 2), 0);
}

// The captions of the shown buttons, check boxes and option buttons that their control cuts off.
QStringList Coupees(QWidget* fenetre)
{
    QStringList coupees;
    for (QAbstractButton* b : fenetre->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || b->text().isEmpty()) continue;
        const QFontMetrics fm(b->font());
        const QRect place = Place(b);
        QString visible = b->text();
        visible.remove(u'&');
        const QStringList lignes = visible.split(u'\n');
        int large = 0;
        for (const QString& l : lignes) large = std::max(large, fm.horizontalAdvance(l));
        const int haut = int(lignes.size() - 1) * fm.lineSpacing() + fm.height();
        if (large > place.width() || haut > place.height())
            coupees << QStringLiteral("%1 '%2' %3x%4 in %5x%6")
                           .arg(b->objectName(), b->text().replace(u'\n', u'|'))
                           .arg(large)
                           .arg(haut)
                           .arg(place.width())
                           .arg(place.height());
    }
    for (QLabel* e : fenetre->findChildren<QLabel*>()) {
        if (!e->isVisible() || e->text().isEmpty() || !e->pixmap().isNull() || e->wordWrap()) continue;
        const QFontMetrics fm(e->font());
        if (fm.horizontalAdvance(e->text()) > e->contentsRect().width() + 1)
            coupees << QStringLiteral("label '%1' %2 in %3")
                           .arg(e->text())
                           .arg(fm.horizontalAdvance(e->text()))
                           .arg(e->contentsRect().width());
    }
    return coupees;
}

TEST(CouperLegendeTest, CaptionsAreCutAtBlanksIntoEvenLines)
{
    // One character is one unit wide.
    const auto mesure = [](const QString& t) { return int(t.size()); };
    struct Cas {
        QString texte;
        int largeur, lignes;
        QStringList attendu;
    };
    const Cas cas[] = {
        {"Ok", 10, 2, {"Ok"}},
        {"Ok+Enregistrer Natal", 15, 2, {"Ok+Enregistrer", "Natal"}},
        {"Nouvelle Fenêtre", 10, 2, {"Nouvelle", "Fenêtre"}},
        // The lines as even as the words allow: "a bb" / "cc dd" rather than "a bb cc" / "dd".
        {"a bb cc dd", 7, 2, {"a bb", "cc dd"}},
        {"a bb cc dd", 4, 3, {"a bb", "cc", "dd"}},
        // Blanks doubled or at the ends do not count.
        {"  Saisie   simplifiée ", 20, 2, {"Saisie simplifiée"}},
        // A word wider than the room, or too many lines: it cannot be done.
        {"Enregistrer", 5, 3, {}},
        {"a b c d", 1, 3, {}},
        {"Ok+Enregistrer Natal", 15, 1, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte.toStdString());
        EXPECT_EQ(DispositionSaisie::CouperLegende(c.texte, c.largeur, c.lignes, mesure), c.attendu);
    }
}

TEST_F(LegendesFenetresTest, EveryCaptionFitsItsControlInFrenchAndInEnglish)
{
    for (const auto& [langue, code] : {std::pair<int16_t, QString>{1, "FR"}, {2, "US"}}) {
        m_langue.reset();
        Preparer(langue, code);
        for (bool simplifiee : {false, true})
            for (int16_t type : {-1, -2, 1}) {
                SCOPED_TRACE(
                    QStringLiteral("%1 simplified %2 kind %3").arg(code).arg(simplifiee).arg(type).toStdString());
                auto f = Montrer(type, simplifiee);
                EXPECT_EQ(Coupees(f.get()).join(u'\n').toStdString(), "");
                // The two captions seen cut off before: on two lines, in the designed size.
                const QPushButton* ok = f->CmdOk[1];
                if (ok->isVisible() && code == QLatin1String("FR")) {
                    EXPECT_TRUE(ok->text().contains(u'\n')) << ok->text().toStdString();
                }
                f.reset();
            }
        NewEte dialogue;
        dialogue.show();
        Image(&dialogue, QStringLiteral("NewEte-") + code);
        EXPECT_EQ(Coupees(&dialogue).join(u'\n').toStdString(), "");
    }
}

TEST_F(LegendesFenetresTest, ACaptionChangedLaterIsFittedAgainFromItsFullText)
{
    auto f = Montrer(-1, false);
    QPushButton* b = f->CmdOk[1];
    const double taille = f->font().pointSizeF();
    ASSERT_TRUE(b->text().contains(u'\n'));
    b->setText(QStringLiteral("Ok"));
    SaisieFenetres::AjusterLegendes(f.get());
    EXPECT_EQ(b->text(), QStringLiteral("Ok"));
    EXPECT_DOUBLE_EQ(b->font().pointSizeF(), taille);
    // A caption no height can hold on lines is set in a smaller font.
    b->setText(QStringLiteral("Enregistrer-et-recalculer-le-natal"));
    SaisieFenetres::AjusterLegendes(f.get());
    EXPECT_LT(b->font().pointSizeF(), taille);
    EXPECT_GE(b->font().pointSizeF(), taille * 0.75);
}

TEST_F(LegendesFenetresTest, NameSearchButtonSearchesTheLevelsFolder)
{
    QDir().mkpath(dossier.path() + QStringLiteral("/cartes"));
    QDir().mkpath(dossier.path() + QStringLiteral("/programme"));
    const QString ancien = DossierProgramme;
    DossierProgramme = dossier.path() + QStringLiteral("/programme/");
    const QString chemin = dossier.path() + QStringLiteral("/cartes/Amis.gam");
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write("Dupont*Jean,1965031514.30,002E2100,48N5200,France,Paris,01E00,M.,,,,\r\n"
                  "Martin*Paul,1970010112.00,002E2100,48N5200,France,Paris,01E00,M.,,,,\r\n");
    fichier.close();
    QList<S0A::Trouvaille> vues;
    int16_t mode = 0;
    ServicesRechercheSaisie.ChoisirTrouvaille = [&](const QList<S0A::Trouvaille>& t, const QString&, int16_t m) {
        vues = t;
        mode = m;
        return S0A::ResultatChoix{};
    };
    auto f = Montrer(-1, false);
    // Shown with the name of every level that enters one; ">" in the full form.
    EXPECT_TRUE(f->CmdNamSrch[0]->isVisible());
    EXPECT_TRUE(f->CmdNamSrch[1]->isVisible());
    EXPECT_FALSE(f->CmdNamSrch[2]->isVisible());
    EXPECT_EQ(f->CmdNamSrch[0]->text(), QStringLiteral(">"));
    FormulaireSaisie.Niveaux[1].CheminFichier = chemin;
    f->TxtNom[1]->setFocus();
    QTest::keyClicks(f->TxtNom[1], QStringLiteral("dupont"));
    f->Rafraichir();
    // Its tool tip names the typed name and the folder searched.
    const QString bulle = f->CmdNamSrch[1]->toolTip();
    EXPECT_TRUE(bulle.contains(QStringLiteral("\"dupont\""))) << bulle.toStdString();
    EXPECT_TRUE(bulle.contains(u'"' + dossier.path() + QStringLiteral("/cartes/\""))) << bulle.toStdString();
    QTest::mouseClick(f->CmdNamSrch[1], Qt::LeftButton);
    EXPECT_EQ(NiveauxSaisie.NiveauSaisieCourant, 1);
    EXPECT_EQ(mode, -2);
    ASSERT_EQ(vues.size(), 1);
    EXPECT_TRUE(vues[0].texte.contains(QStringLiteral("Dupont*Jean"))) << vues[0].texte.toStdString();
    // With tool tips off the tool tip keeps its previous text.
    ServicesMenusSaisie.InfoBullesActives = [] { return false; };
    f->TxtNom[1]->setText(QStringLiteral("martin"));
    FormulaireSaisie.Niveaux[1].Nom = QStringLiteral("martin");
    f->Rafraichir();
    EXPECT_EQ(f->CmdNamSrch[1]->toolTip(), bulle);
    // An empty name searches nothing and asks for one in the level's box.
    vues.clear();
    FormulaireSaisie.Niveaux[0].Nom.clear();
    f->Rafraichir();
    QTest::mouseClick(f->CmdNamSrch[0], Qt::LeftButton);
    EXPECT_TRUE(vues.isEmpty());
    ASSERT_FALSE(FormulaireSaisie.Niveaux[0].Messages.isEmpty());
    EXPECT_EQ(FormulaireSaisie.Niveaux[0].Messages.back().texte,
              QStringLiteral("Introduire un texte dans la zone 'NOM' pour la recherche"));
    f.reset();
    // The simplified form's button is a picture without caption.
    auto s = Montrer(-1, true);
    EXPECT_TRUE(s->CmdNamSrch[0]->text().isEmpty());
    EXPECT_FALSE(s->CmdNamSrch[0]->icon().isNull());
    DossierProgramme = ancien;
}

TEST_F(LegendesFenetresTest, ArrowLabelPointsAtTheRowToFillOnANewLevel)
{
    // The full form has no arrow.
    auto complet = Montrer(-1, false);
    EXPECT_EQ(complet->LibCli, nullptr);
    S0A::PlacerFlecheNiveau(2000);
    EXPECT_FALSE(FlecheSaisie.placee);
    complet.reset();

    auto f = Montrer(-1, true);
    ASSERT_NE(f->LibCli, nullptr);
    EXPECT_EQ(f->LibCli->text(), QStringLiteral("=>"));
    const double dpi = f->screen()->logicalDotsPerInch();
    // A new natal level asked for its name: the arrow stands at the name button.
    NiveauxSaisie.NiveauSaisieCourant = 0;
    NiveauNouveau[0] = true;
    S0A::InviterNomTheme();
    f->Rafraichir();
    ASSERT_EQ(FormulaireSaisie.Niveaux[0].Messages.size(), 1);
    EXPECT_EQ(FormulaireSaisie.Niveaux[0].Messages[0].texte, Ressources::Texte(4965));
    EXPECT_TRUE(f->LibCli->isVisible());
    Image(f.get(), QStringLiteral("fleche"));
    EXPECT_EQ(f->LibCli->x(), 0);
    EXPECT_EQ(f->LibCli->y(), f->CmdNom[0]->mapTo(f.get(), QPoint()).y());
    // Leaving the name box moves it to the country row.
    QFocusEvent sortie(QEvent::FocusOut);
    QApplication::sendEvent(f->TxtNom[0], &sortie);
    EXPECT_EQ(f->LibCli->y(), f->CmdPay[0]->mapTo(f.get(), QPoint()).y());
    // On level 2 it stands at the left of that level's column, by the previous separator.
    NiveauxSaisie.NiveauSaisieCourant = 1;
    NiveauNouveau[1] = true;
    S0A::PlacerFlecheControle(QStringLiteral("CmdVil"));
    f->Rafraichir();
    EXPECT_EQ(f->LibCli->x(), f->Colonne(1)->x() - DispositionSaisie::Pixels(60, dpi));
    EXPECT_EQ(f->LibCli->y(), f->CmdVil[1]->mapTo(f.get(), QPoint()).y());
    // Once the level is no longer new (its date typed) the arrow goes.
    NiveauNouveau[1] = false;
    f->Rafraichir();
    EXPECT_FALSE(f->LibCli->isVisible());
    // The right button on the country button offers the recent countries; the town is then to
    // be chosen again, and the arrow says so.
    NiveauNouveau[0] = true;
    FormulaireSaisie.Niveaux[0].Ville = QStringLiteral("Lyon");
    S0A::PlacerFlecheControle(QStringLiteral("CmdNom"));
    int menus = 0;
    ServicesMenus.Afficher = [&](MenuContextuel) { ++menus; };
    emit f->CmdPay[0]->customContextMenuRequested(QPoint(2, 2));
    ServicesMenus.Afficher = nullptr;
    EXPECT_EQ(menus, 1);
    EXPECT_TRUE(f->TxtVil[0]->text().isEmpty());
    EXPECT_EQ(f->LibCli->x(), 0);
    EXPECT_EQ(f->LibCli->y(), f->CmdVil[0]->mapTo(f.get(), QPoint()).y());
    // Placed on a level that is not new, it is not shown.
    NiveauxSaisie.NiveauSaisieCourant = 0;
    NiveauNouveau[0] = false;
    S0A::PlacerFlecheControle(QStringLiteral("CmdNom"));
    f->Rafraichir();
    EXPECT_FALSE(f->LibCli->isVisible());
}

TEST_F(LegendesFenetresTest, ArrowBlinksEveryHalfSecondDuringTheChartEntryOnly)
{
    auto f = Montrer(-1, true);
    ASSERT_NE(f->Timer1, nullptr);
    EXPECT_TRUE(f->Timer1->isActive());
    EXPECT_EQ(f->Timer1->interval(), 500);
    CommandePrecedente = 258;
    const bool avant = f->LibCli->font().bold();
    f->TicFleche();
    f->TicFleche();
    EXPECT_EQ(f->LibCli->font().bold(), avant);
    CommandePrecedente = 249;
    std::vector<bool> gras;
    for (int i = 0; i < 4; ++i) {
        f->TicFleche();
        gras.push_back(f->LibCli->font().bold());
    }
    EXPECT_EQ(gras, (std::vector<bool>{false, true, false, true}));
}

TEST_F(LegendesFenetresTest, CommasPastedIntoTheBoxesBecomeBlanks)
{
    auto f = Montrer(-1, false);
    int i = 0;
    for (QLineEdit* e : {f->TxtNom[0], f->TxtPreNom[0], f->TxtPays[0], f->TxtZon[0], f->TxtVil[0], f->TxtSa[0],
                         f->TxtSa[1], f->TxtSa[2]}) {
        SCOPED_TRACE(++i);
        e->clear();
        e->insert(QStringLiteral("A,B"));
        EXPECT_EQ(e->text(), QStringLiteral("A B"));
    }
    // The notes refuse the double quote a chart line quotes its fields with.
    f->TxtSa3[0]->insertPlainText(QStringLiteral("dit \"oui\", puis"));
    EXPECT_EQ(FormulaireSaisie.Niveaux[0].Informations, QStringLiteral("dit oui, puis"));
    // A date box takes no comma, typed or pasted.
    f->Txts[0]->clear();
    f->Txts[0]->insert(QStringLiteral("1,5"));
    EXPECT_TRUE(f->Txts[0]->text().isEmpty());
}

// The UT offset dialog on level 0 of a chart entry.
class DialogueDecalageFenetreTest : public LegendesFenetresTest {
protected:
    void SetUp() override
    {
        LegendesFenetresTest::SetUp();
        NiveauxSaisie.TypeSaisie = -1;
        NiveauxSaisie.NiveauSaisieCourant = 0;
        ChampsNiveau& c = FormulaireSaisie.Niveaux[0];
        c.Zone = QStringLiteral("Europe #Paris");
        c.TagDUT = QStringLiteral("5E30");
        CodeDecalageNiveau[0] = QStringLiteral(".");
        IndexPaysNiveau[0] = 3;
        DecalageSaisie = 7.0f;
    }
};

TEST_F(DialogueDecalageFenetreTest, BoxesAndScrollBarsFollowEachOtherWithinTheirRanges)
{
    NewEte d;
    d.show();
    EXPECT_EQ(d.Txts[0]->text(), QStringLiteral("5"));
    EXPECT_EQ(d.Txts[1]->text(), QStringLiteral("30"));
    EXPECT_TRUE(d.ChxHEW[0]->isChecked());
    EXPECT_EQ(d.BV1S[0]->value(), -5);
    EXPECT_EQ(d.BV1S[1]->value(), -30);
    EXPECT_EQ(d.BV1S[0]->minimum(), -14);
    EXPECT_EQ(d.BV1S[1]->minimum(), -59);
    EXPECT_EQ(d.EtiHr->text(), Ressources::Texte(2201));
    EXPECT_EQ(d.EtiMin->text(), Ressources::Texte(2200));
    // A step of a scroll bar writes its value, negated, into its box.
    d.BV1S[0]->setValue(-9);
    EXPECT_EQ(d.Txts[0]->text(), QStringLiteral("9"));
    struct Cas {
        int boite;
        QString tape;
        QString reste;
        int barre;
        int bips;
    };
    // Typed into an emptied box: within range the bar follows; beyond it a beep and the bar's
    // value back.
    const Cas cas[] = {
        {0, "12", "12", -12, 0}, {0, "15", "12", -12, 1}, {1, "45", "45", -45, 0},
        {1, "-1", "45", -45, 1}, {1, "60", "45", -45, 1}, {0, "0", "0", 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape.toStdString());
        bips = 0;
        QLineEdit* e = d.Txts[size_t(c.boite)];
        // Pasted over the box's text.
        e->selectAll();
        e->insert(c.tape);
        EXPECT_EQ(e->text(), c.reste);
        EXPECT_EQ(d.BV1S[size_t(c.boite)]->value(), c.barre);
        EXPECT_EQ(bips, c.bips);
    }
}

TEST_F(DialogueDecalageFenetreTest, OkWritesTheOffsetEscapeAndCancelLeaveItUntouched)
{
    {
        NewEte d;
        d.show();
        d.ChxHEW[1]->setChecked(true);
        d.Txts[0]->setText(QStringLiteral("3"));
        d.Txts[1]->setText(QStringLiteral("30"));
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(DialogueAnnule);
        EXPECT_FLOAT_EQ(DecalageSaisie, 7.0f);
        EXPECT_EQ(CodeDecalageNiveau[0], QStringLiteral("."));
    }
    {
        NewEte d;
        d.show();
        d.Txts[0]->setText(QStringLiteral("3"));
        QTest::mouseClick(d.CmdCan, Qt::LeftButton);
        EXPECT_TRUE(DialogueAnnule);
        EXPECT_FLOAT_EQ(DecalageSaisie, 7.0f);
    }
    {
        NewEte d;
        d.show();
        d.OptTZSDT[4]->click();
        d.ChxHEW[1]->click();
        d.Txts[0]->setText(QStringLiteral("3"));
        d.Txts[1]->setText(QStringLiteral("30"));
        QTest::mouseClick(d.CmdOk, Qt::LeftButton);
        EXPECT_FALSE(DialogueAnnule);
        EXPECT_NEAR(DecalageSaisie, -3.50001, 1e-5);
        EXPECT_EQ(CodeDecalageNiveau[0], QStringLiteral("%"));
    }
    // Closed by the window system while shown: as OK.
    {
        NewEte d;
        d.show();
        d.OptTZSDT[3]->click();
        EXPECT_EQ(d.Txts[0]->text(), QStringLiteral("0"));
        EXPECT_FALSE(d.CadH->isEnabled());
        d.close();
        EXPECT_FALSE(DialogueAnnule);
        EXPECT_EQ(CodeDecalageNiveau[0], QStringLiteral("UT"));
    }
}

// The dialog takes the user's screen-font size; OK is its default button; its load is over once
// it stands.
TEST_F(DialogueDecalageFenetreTest, TheDialogTakesTheScreenFontSizeWithOkAsItsDefault)
{
    const bool arial = PoliceArialPresente;
    PoliceArialPresente = true;
    auto taille = [] {
        NewEte d;
        EXPECT_TRUE(d.CmdOk->isDefault());
        EXPECT_FALSE(d.CmdCan->isDefault());
        EXPECT_FALSE(DialogueEnChargement);
        return std::pair{d.OptTZSDT[1]->font().pointSizeF(), d.OptTZSDT[0]->font().bold()};
    };
    RegKeys::EcrireOption(QStringLiteral("Size Screen Font"), QStringLiteral("100"));
    const auto normale = taille();
    RegKeys::EcrireOption(QStringLiteral("Size Screen Font"), QStringLiteral("120"));
    const auto grande = taille();
    RegKeys::EcrireOption(QStringLiteral("Size Screen Font"), QStringLiteral("100"));
    PoliceArialPresente = arial;
    EXPECT_DOUBLE_EQ(grande.first, normale.first * 1.2);
    EXPECT_TRUE(normale.second);
    EXPECT_TRUE(grande.second);
}

TEST_F(DialogueDecalageFenetreTest, HelpButtonAsksForTheFormsTopicAndTheOtherFormatOnTheRightButton)
{
    std::vector<std::pair<int32_t, bool>> aides;
    servicesAtlas.AfficherAide = [&](int32_t contexte, bool autre) { aides.emplace_back(contexte, autre); };
    NewEte d;
    d.show();
    QTest::mousePress(d.CmdAid, Qt::LeftButton);
    QTest::mouseRelease(d.CmdAid, Qt::LeftButton);
    QTest::mousePress(d.CmdAid, Qt::RightButton);
    EXPECT_EQ(aides, (std::vector<std::pair<int32_t, bool>>{{FormulaireSaisie.ContexteAide, false},
                                                             {FormulaireSaisie.ContexteAide, true}}));
    EXPECT_TRUE(d.isVisible());
    auto f = Montrer(-1, false);
    aides.clear();
    QTest::mousePress(f->CmdAid, Qt::RightButton);
    EXPECT_EQ(aides, (std::vector<std::pair<int32_t, bool>>{{7051, true}}));
}

}  // namespace

namespace {

// The switch button between the two forms keeps what was typed, both ways.
TEST_F(LegendesFenetresTest, SwitchButtonKeepsTheTypedNameInTheOtherForm)
{
    fichiers[63] = QStringLiteral("c");
    std::vector<std::pair<bool, QString>> vus;
    SaisieFenetres::AvantAffichage = [&vus](FenetreSaisie& f) {
        QTimer::singleShot(0, &f, [&f, &vus] {
            vus.emplace_back(f.simplifiee(), f.TxtNom[0]->text());
            if (vus.size() == 1) {
                f.TxtNom[0]->setFocus();
                QTest::keyClicks(f.TxtNom[0], QStringLiteral("Durand"));
            }
            if (vus.size() < 3) QTest::mouseClick(f.CmdSimpl, Qt::LeftButton);
            else QTest::keyClick(&f, Qt::Key_Escape);
        });
    };
    EXPECT_EQ(SaisieFenetres::SaisirDonnees(249), SaisieFenetres::Fin::Annulee);
    SaisieFenetres::AvantAffichage = nullptr;
    ASSERT_EQ(vus.size(), 3u);
    EXPECT_FALSE(vus[0].first);
    EXPECT_TRUE(vus[1].first);
    EXPECT_EQ(vus[1].second, QStringLiteral("Durand"));
    EXPECT_FALSE(vus[2].first);
    EXPECT_EQ(vus[2].second, QStringLiteral("Durand"));
}

}  // namespace

namespace {

// The date boxes follow the language's date order from left to right and in the tab order.
TEST_F(LegendesFenetresTest, DateBoxesRunInTheDateOrder)
{
    for (const QString& ordre : {QStringLiteral("JMA"), QStringLiteral("MJA"), QStringLiteral("AMJ")}) {
        SCOPED_TRACE(ordre.toStdString());
        OrdreDate = ordre;
        auto f = Montrer(-1, false);
        for (int l = 0; l < 2; ++l) {
            std::vector<QWidget*> attendu;
            for (QChar c : ordre + QStringLiteral("hms")) {
                const int k = c == u'J' ? 0 : c == u'M' ? 1 : c == u'A' ? 2 : c == u'h' ? 3 : c == u'm' ? 4 : 5;
                attendu.push_back(f->Txts[size_t(l * 6 + k)]);
            }
            // The date boxes met first after CasHM in the focus chain (other controls passed over).
            std::vector<QWidget*> suivis;
            QWidget* w = f->CasHM[size_t(l)];
            for (int pas = 0; pas < 500 && suivis.size() < 6; ++pas) {
                w = w->nextInFocusChain();
                if (std::find(f->Txts.begin(), f->Txts.end(), w) != f->Txts.end()) suivis.push_back(w);
            }
            EXPECT_EQ(suivis, attendu);
            for (size_t i = 1; i < attendu.size(); ++i) EXPECT_LT(attendu[i - 1]->x(), attendu[i]->x());
        }
    }
}

// The user's Tab from the name: the first name comes next, and the date and time boxes are met
// one after the other in the date order, Tab moving on from each of them (the language's order:
// day first in French, month first in English).
TEST_F(LegendesFenetresTest, TabRunsFromTheNameToTheFirstNameAndThroughTheDateInItsOrder)
{
    for (const QString& ordre : {QStringLiteral("JMA"), QStringLiteral("MJA")}) {
        SCOPED_TRACE(ordre.toStdString());
        OrdreDate = ordre;
        auto f = Montrer(-1, false);
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get(), 2000));
        std::vector<QWidget*> attendu;
        for (QChar c : ordre + QStringLiteral("hm")) {
            const int k = c == u'J' ? 0 : c == u'M' ? 1 : c == u'A' ? 2 : c == u'h' ? 3 : 4;
            attendu.push_back(f->Txts[size_t(k)]);
        }
        f->TxtNom[0]->setFocus();
        std::vector<QWidget*> vus{f->focusWidget()};
        for (int pas = 0; pas < 60 && vus.back() != attendu.back(); ++pas) {
            QTest::keyClick(f->focusWidget(), Qt::Key_Tab);
            vus.push_back(f->focusWidget());
        }
        ASSERT_GE(vus.size(), 2u);
        EXPECT_EQ(vus[1], f->TxtPreNom[0]);
        std::vector<QWidget*> dates;
        for (QWidget* w : vus)
            if (std::find(f->Txts.begin(), f->Txts.end(), w) != f->Txts.end()) dates.push_back(w);
        EXPECT_EQ(dates, attendu);
        ASSERT_GE(vus.size(), attendu.size());
        EXPECT_TRUE(std::equal(attendu.begin(), attendu.end(), vus.end() - long(attendu.size())))
            << "the date and time boxes follow one another";
        // Shift+Tab goes back from the month box to the box before it.
        QTest::keyClick(f->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(f->focusWidget(), attendu[attendu.size() - 2]);
    }
}

// A date typed with a day its month does not have is refused where it is typed: on leaving the
// box the level's message box says so with the entry's own text and the UT line shows nothing
// (no moment of 1 May); 30 April is taken. An hour of 25 and 70 minutes are refused with a
// message naming the box and its values, and the boxes keep their first digit.
TEST_F(LegendesFenetresTest, ImpossibleDatesAndTimesAreRefusedAtTheBoxWithAMessage)
{
    OrdreDate = QStringLiteral("JMA");
    auto f = Montrer(-1, false);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get(), 2000));
    auto taper = [&f](int k, const QString& t) {
        QLineEdit* b = f->Txts[size_t(k)];
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, t);
    };
    // The level's place: Paris, France (the UT line is computed for a level with a place); no OK
    // has been tried yet in this entry.
    ValidationEnCours = false;
    ChampsNiveau& c = FormulaireSaisie.Niveaux[0];
    c.Zone = QStringLiteral("France");
    c.Ville = QStringLiteral("Paris");
    c.TagDecalageAuto.clear();   // the offset found for the place and the date
    c.DecalageAuto = true;
    NiveauxSaisie.NiveauSaisieCourant = 0;
    S0A::AfficherCoordonnee(1, 48.85341);
    S0A::AfficherCoordonnee(2, 2.3488);
    f->Rafraichir();
    taper(0, QStringLiteral("31"));
    taper(1, QStringLiteral("4"));
    taper(2, QStringLiteral("1965"));
    taper(3, QStringLiteral("14"));
    taper(4, QStringLiteral("30"));
    QTest::keyClick(f->Txts[4], Qt::Key_Tab);
    EXPECT_TRUE(f->Notes[0]->toPlainText().contains(QStringLiteral("Jour : Date incorrecte.")))
        << f->Notes[0]->toPlainText().toStdString();
    EXPECT_EQ(f->EtiUT[0]->text(), QString());

    taper(0, QStringLiteral("30"));
    QTest::keyClick(f->Txts[0], Qt::Key_Tab);
    EXPECT_TRUE(f->EtiUT[0]->text().contains(QStringLiteral("30.04.1965"))) << f->EtiUT[0]->text().toStdString();
    EXPECT_FALSE(f->Notes[0]->toPlainText().contains(QStringLiteral("Date incorrecte")));

    // Each refusal is told while the box is being typed into.
    bips = 0;
    taper(3, QStringLiteral("25"));
    EXPECT_EQ(f->Txts[3]->text(), QStringLiteral("2"));
    EXPECT_TRUE(f->Notes[0]->toPlainText().contains(QStringLiteral("Hr : Valeur incorrecte. (0 - 23)")))
        << f->Notes[0]->toPlainText().toStdString();
    taper(4, QStringLiteral("70"));
    EXPECT_EQ(f->Txts[4]->text(), QStringLiteral("7"));
    EXPECT_TRUE(f->Notes[0]->toPlainText().contains(QStringLiteral("Min. : Valeur incorrecte. (0 - 59)")))
        << f->Notes[0]->toPlainText().toStdString();
    EXPECT_EQ(bips, 2);
    // The OK refuses 31 April too, in a box titled with the form's caption.
    taper(3, QStringLiteral("14"));
    taper(4, QStringLiteral("30"));
    taper(0, QStringLiteral("31"));
    Messages::Enregistreur boites;
    f->CmdOk[0]->click();
    EXPECT_EQ(boites.textes,
              QStringList{QString::fromUtf8("Thème Natal (1er thème)\r\n\r\nJour : Date incorrecte.")});
    EXPECT_EQ(boites.titres[0], QStringLiteral("Saisie des Données"));
}

// In the simplified form the date waits for the place. A user who clicks the day box first and
// types the date does not type it into the name: the click points at the place button to use
// (the country, then the town) and takes the focus there.
TEST_F(LegendesFenetresTest, ADateTypedBeforeTheTownDoesNotGoIntoTheName)
{
    auto f = Montrer(-1, true);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get(), 2000));
    ChampsNiveau& c = FormulaireSaisie.Niveaux[0];
    c.DatesActives = false;
    c.VilleActive = false;
    c.Zone.clear();
    f->Rafraichir();
    ASSERT_FALSE(f->Txts[0]->isEnabled());
    f->TxtNom[0]->setFocus();
    QTest::keyClicks(f->TxtNom[0], QStringLiteral("Dupont"));
    QTest::mouseClick(f->Txts[0], Qt::LeftButton);
    QTest::keyClicks(f->focusWidget(), QStringLiteral("15031965"));
    EXPECT_EQ(f->TxtNom[0]->text(), QStringLiteral("Dupont"));
    EXPECT_EQ(c.Nom, QStringLiteral("Dupont"));
    EXPECT_EQ(f->focusWidget(), f->CmdPay[0]);
    EXPECT_TRUE(f->Notes[0]->toPlainText().contains(Ressources::Texte(4872)))
        << f->Notes[0]->toPlainText().toStdString();
    // The country chosen, the town comes next.
    c.Zone = QStringLiteral("France");
    c.VilleActive = true;
    f->Rafraichir();
    f->TxtNom[0]->setFocus();
    QTest::mouseClick(f->Txts[1], Qt::LeftButton);
    EXPECT_EQ(f->focusWidget(), f->CmdVil[0]);
    EXPECT_TRUE(f->Notes[0]->toPlainText().contains(Ressources::Texte(2217)));
}

// Ctrl+A selects the whole text of a box, the date and time boxes included, in both forms.
TEST_F(LegendesFenetresTest, CtrlASelectsTheTextOfEveryBox)
{
    for (bool simplifiee : {false, true}) {
        SCOPED_TRACE(simplifiee ? "simplified" : "full");
        auto f = Montrer(-1, simplifiee);
        ChampsNiveau& c = FormulaireSaisie.Niveaux[0];
        c.Nom = QStringLiteral("Dupont");
        c.Prenom = QStringLiteral("Jean");
        c.Ville = QStringLiteral("Paris");
        c.Zone = QStringLiteral("France");
        c.Codes[0] = QStringLiteral("AB");
        c.Dates = {QStringLiteral("15"), QStringLiteral("3"), QStringLiteral("1965"), QStringLiteral("14"),
                   QStringLiteral("30"), QString()};
        c.DatesActives = true;
        f->Rafraichir();
        std::vector<QLineEdit*> boites{f->TxtNom[0], f->TxtPreNom[0], f->TxtSa[0]};
        for (int k = 0; k < 5; ++k) boites.push_back(f->Txts[size_t(k)]);
        if (!simplifiee) {
            boites.push_back(f->TxtVil[0]);
            boites.push_back(f->TxtZon[0]);
        }
        for (QLineEdit* b : boites) {
            SCOPED_TRACE(b->objectName().toStdString() + " " + b->text().toStdString());
            ASSERT_TRUE(b->isVisible() && b->isEnabled());
            ASSERT_FALSE(b->text().isEmpty());
            b->setFocus();
            b->deselect();
            b->setCursorPosition(0);
            QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
            EXPECT_EQ(b->selectedText(), b->text());
        }
    }
}

}  // namespace

namespace {

// The "+" key of an entry of two or three levels: which level's day box takes the focus.
TEST(NiveauJourPlusTest, TheDayBoxOfTheLevelOrItsNeighbour)
{
    struct Cas {
        bool simplifiee;
        int16_t type;
        int courant;
        std::array<bool, 3> visible, actif;
        int attendu;
    };
    const std::array<bool, 3> tous{true, true, true};
    const Cas cas[] = {
        // Full form: the current level's box; when disabled, level 2's from the natal level and
        // the previous level's from the others.
        {false, -1, 1, tous, tous, 1},
        {false, -1, 0, tous, {false, true, true}, 1},
        {false, -2, 2, tous, {true, true, false}, 1},
        {false, -2, 1, tous, {true, false, true}, 0},
        // The box chosen must be visible and enabled, else the focus stays.
        {false, -1, 0, {false, true, true}, tous, -1},
        {false, -1, 0, {true, false, true}, {false, true, true}, -1},
        // Simplified form: the previous level's box when the current one cannot take the focus,
        // nothing from the natal level.
        {true, -1, 1, {true, false, true}, tous, 0},
        {true, -2, 2, tous, {true, true, false}, 1},
        {true, -1, 0, {false, true, true}, tous, -1},
        {true, -1, 0, tous, {false, true, true}, -1},
        // One level, or levels 2 and 3 only: "+" moves nothing.
        {false, 1, 0, tous, tous, -1},
        {false, 5, 1, tous, tous, -1},
        {true, 0, 0, tous, tous, -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QStringLiteral("simplified %1 kind %2 level %3")
                         .arg(c.simplifiee)
                         .arg(c.type)
                         .arg(c.courant)
                         .toStdString());
        EXPECT_EQ(SaisieFenetres::NiveauJourPlus(c.simplifiee, c.type, c.courant, c.visible, c.actif), c.attendu);
    }
}

// The form sees "+" before any of its controls: no box receives it, whichever has the focus.
TEST_F(LegendesFenetresTest, PlusNeverReachesABoxAndMovesToTheDayBox)
{
    for (bool simplifiee : {false, true}) {
        auto f = Montrer(-1, simplifiee);
        std::vector<QWidget*> boites{f->TxtNom[1], f->TxtPreNom[1], f->TxtSa[4], f->TxtSa3[1], f->Txts[9]};
        if (!simplifiee) boites.push_back(f->TxtVil[1]);
        for (QWidget* b : boites) {
            SCOPED_TRACE(
                QStringLiteral("simplified %1 %2").arg(simplifiee).arg(b->metaObject()->className()).toStdString());
            f->Txts[0]->setFocus();
            b->setFocus();
            NiveauxSaisie.NiveauSaisieCourant = 1;
            auto* ligne = qobject_cast<QLineEdit*>(b);
            auto* texte = qobject_cast<QTextEdit*>(b);
            const QString avant = ligne ? ligne->text() : texte->toPlainText();
            QTest::keyClick(b, Qt::Key_Plus);
            EXPECT_EQ(ligne ? ligne->text() : texte->toPlainText(), avant);
            EXPECT_EQ(f->focusWidget(), f->Txts[6]);
        }
    }
    // Levels 2 and 3 alone: "+" is swallowed and the focus stays.
    auto f = Montrer(5, false);
    f->TxtSa3[1]->setFocus();
    NiveauxSaisie.NiveauSaisieCourant = 1;
    QTest::keyClick(f->TxtSa3[1], Qt::Key_Plus);
    EXPECT_TRUE(f->TxtSa3[1]->toPlainText().isEmpty());
    EXPECT_EQ(f->focusWidget(), f->TxtSa3[1]);
}

// Both forms show the three codes of a level whose name is entered; the usual place has none.
TEST_F(LegendesFenetresTest, BothFormsShowTheThreeCodesOfANamedLevel)
{
    for (bool simplifiee : {false, true}) {
        SCOPED_TRACE(simplifiee);
        auto f = Montrer(-1, simplifiee);
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_TRUE(f->EtiSa[i]->isVisible()) << i;
            EXPECT_TRUE(f->TxtSa[i]->isVisible()) << i;
        }
        // They lie in the level's column between the sex frame and the notes.
        EXPECT_GT(f->TxtSa[0]->y(), f->CadSx[0]->geometry().bottom());
        EXPECT_LT(f->TxtSa[0]->geometry().bottom(), f->TxtSa3[0]->y());
        EXPECT_FALSE(f->TxtSa[6]->isVisible());
    }
    auto lieu = Montrer(0, true);
    EXPECT_FALSE(lieu->TxtSa[0]->isVisible());
}

// The offset text beside the simplified form's offset button keeps, past 12 characters, its end
// from the word of the hours; the natal level and the full form keep it whole.
TEST(LegendeDecalageCourteTest, LongTextsKeepTheirHours)
{
    const std::pair<QString, QString> cas[] = {
        {"1h 00' 00 E", "1h 00' 00 E"},
        {"CET 1h 00' 00 E", "1h 00' 00 E"},
        {"Temps Universel (0h 00' 00 E)", "(0h 00' 00 E)"},
        {"EST -5h 00' 00 W", "-5h 00' 00 W"},
        // Without an "h" or a blank before it, the text stays whole.
        {"Heure Locale Moyenne", "Heure Locale Moyenne"},
        {"Zoneh10m00sEst", "Zoneh10m00sEst"},
        {"", ""},
    };
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(DispositionSaisie::LegendeDecalageCourte(texte), attendu) << texte.toStdString();
}

TEST_F(LegendesFenetresTest, TheSimplifiedFormsLevelTwoShowsTheShortOffsetText)
{
    for (bool simplifiee : {false, true}) {
        auto f = Montrer(-1, simplifiee);
        for (int l = 0; l < 2; ++l) FormulaireSaisie.Niveaux[size_t(l)].LegendeDUT = QStringLiteral("CET 1h 00' 00 E");
        f->Rafraichir();
        EXPECT_EQ(f->EtiDUT[0]->text(), QStringLiteral("CET 1h 00' 00 E"));
        EXPECT_EQ(f->EtiDUT[1]->text(), simplifiee ? QStringLiteral("1h 00' 00 E") : QStringLiteral("CET 1h 00' 00 E"));
        // Right-aligned on the offset button's right edge.
        EXPECT_NEAR(f->EtiDUT[1]->geometry().right(), f->CmdDUT[1]->geometry().right(), 1);
    }
}

// The year's scroll bar runs over the years accepted for the Sun's positions, negated.
TEST_F(LegendesFenetresTest, TheYearScrollBarRunsOverTheAcceptedYears)
{
    for (int code : {0, 105}) {
        CodeDemarrage = code;
        for (bool simplifiee : {false, true}) {
            auto f = Montrer(-2, simplifiee);
            for (size_t l = 0; l < 3; ++l) {
                SCOPED_TRACE(
                    QStringLiteral("code %1 simplified %2 level %3").arg(code).arg(simplifiee).arg(l).toStdString());
                EXPECT_EQ(f->BV1S[l * 6 + 2]->minimum(), -CANEW::GetAnneeMaxPoint(0));
                EXPECT_EQ(f->BV1S[l * 6 + 2]->maximum(), -CANEW::GetAnneeMinPoint(0));
                EXPECT_EQ(f->BV1S[l * 6]->minimum(), -31);
                EXPECT_EQ(f->BV1S[l * 6 + 1]->minimum(), -12);
                EXPECT_EQ(f->BV1S[l * 6 + 3]->minimum(), -23);
                EXPECT_EQ(f->BV1S[l * 6 + 5]->maximum(), 0);
            }
        }
    }
    CodeDemarrage = 0;
    EXPECT_LE(-CANEW::GetAnneeMaxPoint(0), -8000);
    EXPECT_GE(-CANEW::GetAnneeMinPoint(0), 4000);
}

// The designed fonts and colours: bold boxes (all text boxes of the full form; name, first name,
// country, town and date boxes of the simplified form), bold coordinates in the full form only,
// the sex buttons' colours and the full form's captions on their left.
TEST_F(LegendesFenetresTest, TheFormsKeepTheirDesignedFontsAndColours)
{
    for (bool simplifiee : {false, true}) {
        SCOPED_TRACE(simplifiee);
        auto f = Montrer(-2, simplifiee);
        for (size_t l = 0; l < 3; ++l) {
            for (QWidget* w : {static_cast<QWidget*>(f->TxtNom[l]), static_cast<QWidget*>(f->TxtPreNom[l]),
                               static_cast<QWidget*>(f->TxtPays[l]), static_cast<QWidget*>(f->TxtVil[l]),
                               static_cast<QWidget*>(f->Txts[l * 6 + 2]), static_cast<QWidget*>(f->NatalEtude[l]),
                               static_cast<QWidget*>(f->EtiFil[l])})
                EXPECT_TRUE(w->font().bold()) << w->objectName().toStdString() << l;
            EXPECT_EQ(f->TxtZon[l]->font().bold(), !simplifiee);
            EXPECT_EQ(f->TxtSa[l * 3]->font().bold(), !simplifiee);
            EXPECT_EQ(f->EtiLat[l]->font().bold(), !simplifiee);
            EXPECT_TRUE(f->EtiFil[l]->wordWrap());
            EXPECT_TRUE(f->EtiRep[l]->wordWrap());
            // The buttons' backgrounds as drawn.
            EXPECT_EQ(f->Sx[l * 3]->grab().toImage().pixelColor(1, 1), QColor(0xC0, 0xC0, 0xFF));
            EXPECT_EQ(f->Sx[l * 3 + 1]->grab().toImage().pixelColor(1, 1), QColor(0xFF, 0xC0, 0xFF));
            EXPECT_EQ(f->Sx[l * 3]->layoutDirection(), simplifiee ? Qt::LeftToRight : Qt::RightToLeft);
        }
    }
}

// An entry that asks for the natal level's first field at its opening puts the focus there when
// the form comes up; any field the entry names takes the focus, the country button included.
TEST_F(LegendesFenetresTest, AFormComingUpPutsThePointerBackAndTheFocusOnTheFirstField)
{
    fichiers[63] = QStringLiteral("s");
    QWidget* vu = nullptr;
    QWidget* nom = nullptr;
    SaisieFenetres::AvantAffichage = [&](FenetreSaisie& f) {
        QTimer::singleShot(0, &f, [&f, &vu, &nom] {
            vu = f.focusWidget();
            nom = f.TxtNom[0];
            QTest::keyClick(&f, Qt::Key_Escape);
        });
    };
    SaisieFenetres::SaisirDonnees(249);
    SaisieFenetres::AvantAffichage = nullptr;
    EXPECT_EQ(vu, nom);
    EXPECT_FALSE(ActualiserSaisieActivation);
    // The full form coming up puts the mouse pointer back to normal; the simplified form leaves it.
    static std::vector<int16_t> pointeurs;
    pointeurs.clear();
    FC::services.SetPointeurSouris = [](int16_t p) { pointeurs.push_back(p); };
    Montrer(-1, false).reset();
    EXPECT_EQ(pointeurs, std::vector<int16_t>{0});
    auto f = Montrer(-1, true);
    FC::services.SetPointeurSouris = nullptr;
    EXPECT_EQ(pointeurs, std::vector<int16_t>{0});
    for (int l = 0; l < 2; ++l) {
        FormulaireSaisie.Focus = QStringLiteral("CmdPay");
        FormulaireSaisie.IndexFocus = int16_t(l);
        f->Rafraichir();
        EXPECT_EQ(f->focusWidget(), f->CmdPay[size_t(l)]);
    }
}

}  // namespace

namespace {

// With tool tips off, the forms' buttons and boxes keep none once loaded; the picture keeps its own.
TEST_F(LegendesFenetresTest, WithToolTipsOffOnlyThePictureKeepsItsToolTip)
{
    ServicesMenusSaisie.InfoBullesActives = [] { return false; };
    for (bool simplifiee : {false, true}) {
        SCOPED_TRACE(simplifiee);
        auto f = Montrer(-2, simplifiee);
        std::vector<QWidget*> controles{f->CmdSimpl, f->CmdOk[0], f->CmdOk[1], f->CmdOk[2], f->CmdCan, f->TxtNom[0],
                                        f->TxtPays[1], f->TxtZon[2], f->TxtVil[0]};
        for (QLineEdit* t : f->Txts) controles.push_back(t);
        for (QWidget* w : controles)
            EXPECT_TRUE(w->toolTip().isEmpty()) << w->objectName().toStdString() << " " << w->toolTip().toStdString();
        ASSERT_NE(f->Menus, nullptr);
        EXPECT_FALSE(f->Menus->Image1->toolTip().isEmpty());
    }
}

}  // namespace

namespace {

// The date boxes as the user meets them: what typing into a box leaves in it and in the level,
// where the focus goes, and whether the form beeped.
TEST_F(LegendesFenetresTest, TheDateBoxesFilterTheirKeysAndRefuseValuesOutOfRange)
{
    auto f = Montrer(-1, false);
    struct Cas {
        int boite;            // index of the box (level * 6 + field)
        const char* avant;    // its text before, the caret at its end unless `curseur` says
        int curseur;
        const char* touches;
        const char* apres;    // its text after
        int focus;            // the box that has the focus after, -1: the one typed into
        int bips;
    };
    const Cas cas[] = {
        {0, "", -1, "1a5", "15", -1, 0},     // letters never go in
        {0, "3", -1, "5", "3", -1, 1},       // day 35: refused with a beep, the box keeps 3
        {2, "", -1, "-44", "-44", -1, 0},    // a year may start with "-"
        {0, "12", 0, "3", "31", -1, 0},      // a digit typed inside a full box takes the place of its last
        {1, "3", -1, "&", "3", 0, 0},        // "&" goes back to the box before
        {0, "15", -1, ">", "15", 6, 0},      // ">" goes to the same box of level 2
        {0, "15", -1, " ", "15", 1, 0},      // a space goes on to the next box
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.avant) + " + " + c.touches);
        QLineEdit* boite = f->Txts[size_t(c.boite)];
        FormulaireSaisie.Niveaux[size_t(c.boite / 6)].Dates[size_t(c.boite % 6)] = QString::fromLatin1(c.avant);
        f->Rafraichir();
        boite->setFocus();
        boite->deselect();
        boite->setCursorPosition(c.curseur < 0 ? boite->text().size() : c.curseur);
        bips = 0;
        QTest::keyClicks(boite, QString::fromLatin1(c.touches));
        EXPECT_EQ(boite->text(), QString::fromLatin1(c.apres));
        EXPECT_EQ(FormulaireSaisie.Niveaux[size_t(c.boite / 6)].Dates[size_t(c.boite % 6)],
                  QString::fromLatin1(c.apres));
        EXPECT_EQ(f->focusWidget(), f->Txts[size_t(c.focus < 0 ? c.boite : c.focus)]);
        EXPECT_EQ(bips, c.bips);
    }
}

// In the simplified form the year typed into a new level takes the arrow away and lets the
// offset button be used.
TEST_F(LegendesFenetresTest, TheYearTypedIntoANewLevelTakesTheArrowAway)
{
    auto f = Montrer(-1, true);
    NiveauxSaisie.NiveauSaisieCourant = 0;
    NiveauNouveau[0] = true;
    FormulaireSaisie.Niveaux[0].BoutonDUTActif = false;
    FormulaireSaisie.Niveaux[0].DatesActives = true;
    S0A::PlacerFlecheControle(QStringLiteral("Txts"));
    f->Rafraichir();
    ASSERT_TRUE(f->LibCli->isVisible());
    f->Txts[2]->setFocus();
    QTest::keyClicks(f->Txts[2], QStringLiteral("1965"));
    EXPECT_FALSE(f->LibCli->isVisible());
    EXPECT_FALSE(NiveauNouveau[0]);
    EXPECT_TRUE(FormulaireSaisie.Niveaux[0].BoutonDUTActif);
}

// The hours box converts the longitude, the summer-time button asks for the country's history,
// and a double click on a word of the name moves it to the first name.
TEST_F(LegendesFenetresTest, TheHoursBoxTheSummerTimeButtonAndTheNamesDoubleClick)
{
    auto f = Montrer(-1, false);
    NiveauxSaisie.NiveauSaisieCourant = 0;
    ChampsNiveau& c = FormulaireSaisie.Niveaux[0];
    c.Zone = QStringLiteral("FRANCE");
    S0A::AfficherCoordonnee(2, 2.35);
    f->Rafraichir();
    const QString degres = f->EtiLon[0]->text();
    f->CasHM[0]->click();
    EXPECT_TRUE(c.EnHeures);
    EXPECT_NE(f->EtiLon[0]->text(), degres);
    EXPECT_TRUE(f->EtiLon[0]->text().contains(u'h') || f->EtiLon[0]->text().contains(u'm'))
        << qPrintable(f->EtiLon[0]->text());

    QString demande;
    servicesAtlas.AideHeureEtePays = [&](const QString& pays) { demande = pays; };
    f->CmdEte[0]->click();
    EXPECT_EQ(demande, QStringLiteral("FRANCE"));

    c.Nom = QStringLiteral("Dupont Jean");
    c.Prenom.clear();
    f->Rafraichir();
    QLineEdit* nom = f->TxtNom[0];
    // The double click selects the word under it, "Jean".
    nom->setSelection(7, 4);
    QTest::mouseDClick(nom, Qt::LeftButton, {}, QPoint(nom->width() - 4, nom->height() / 2));
    if (!nom->hasSelectedText()) nom->setSelection(7, 4);
    QTRY_COMPARE(c.Prenom, QStringLiteral("Jean"));
    EXPECT_EQ(c.Nom.trimmed(), QStringLiteral("Dupont"));
}

// In the full form of an entry of two levels, "<" and ">" in a name go to the other level's first
// field; Shift on "Ok+Enregistrer" makes it save the second level's chart.
TEST_F(LegendesFenetresTest, TheNameKeysChangeLevelAndShiftOnOkSavesTheSecondLevel)
{
    auto f = Montrer(-1, false);
    f->TxtNom[0]->setFocus();
    QTest::keyClicks(f->TxtNom[0], QStringLiteral(">"));
    EXPECT_FALSE(FormulaireSaisie.Niveaux[0].Nom.contains(u'>'));
    EXPECT_EQ(NiveauxSaisie.NiveauSaisieCourant, 1);
    EXPECT_EQ(f->focusWidget(), f->TxtNom[1]);
    QTest::keyClicks(f->TxtNom[1], QStringLiteral("<"));
    EXPECT_EQ(NiveauxSaisie.NiveauSaisieCourant, 0);
    EXPECT_EQ(f->focusWidget(), f->TxtNom[0]);

    NiveauEnregistre = 0;
    f->CmdOk[1]->setFocus();
    QTest::keyPress(f->CmdOk[1], Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(NiveauEnregistre, 1);
    NiveauEnregistre = 0;
}

}  // namespace

namespace {

// Two people born in two towns, entered together (the natal level and level 2) in the full form.
// As the form comes up, each level's UT offset is computed again from its own country's legal
// time and its notices are in its own message box; a country the summer-time list does not know
// is said in the box of its level, without a second dialog box and without counting as a second
// failure of the user's (from the third failure the offset is taken from the longitude).
// Offsets from the IANA time zone database: Europe/Paris 12 June 1978 summer time UT+2 (summer
// time from 2 April to 1 October 1978), hence 08:45 at Lyon is 06:45 UT; Europe/Rome 3 November
// 1985 standard time UT+1 (summer time ended on 29 September 1985), hence 21:10 is 20:10 UT.
// The entry before them was cancelled after an OK that stopped at a check: the new entry shows its
// moments in the UT labels all the same.
TEST_F(LegendesFenetresTest, TheFullFormComputesTheOffsetOfEachLevelAgainAsItComesUp)
{
    const auto charger = [](const char* partenaire) {
        bool mauvaise = false;
        SA::ChargerLigneCarte(
            true, 0, QStringLiteral("Lyonnais*Claire,1978061208.45,004E5100,45N4500,France #Rhone,Lyon,02E00,F.,,,,"),
            mauvaise);
        EXPECT_FALSE(mauvaise);
        SA::ChargerLigneCarte(true, 1, QString::fromLatin1(partenaire), mauvaise);
        EXPECT_FALSE(mauvaise) << partenaire;
    };
    {
        charger("Romain*Ettore,1985110321.10,012E2900,41N5400,Italie,Rome,01E00,M.,,,,");
        auto f = Montrer(-1, false);
        f->Txts[8]->setFocus();
        f->Txts[8]->selectAll();
        QTest::keyClick(f->Txts[8], Qt::Key_Backspace);
        f->CmdOk[0]->click();
        ASSERT_TRUE(f->Notes[1]->toPlainText().contains(QStringLiteral("Introduire l'ann\u00e9e")))
            << f->Notes[1]->toPlainText().toStdString();
        f->CmdCan->click();
    }
    const QString inconnu =
        QStringLiteral("ATLANTIDE : R\u00e9gion inconnue, aucune heure d'\u00e9t\u00e9 ni d'Aide-Et\u00e9.");
    const QString choisir =
        QStringLiteral("Pays ou R\u00e9gion non trouv\u00e9 : cliquez sur le bouton 'Pays...' pour faire "
                       "votre s\u00e9lection dans la liste des pays disponibles.");
    struct Cas {
        const char* partenaire;
        QString dutPartenaire, utPartenaire;
        QStringList notesPartenaire;  // what level 2's message box says
    };
    const Cas cas[] = {
        {"Romain*Ettore,1985110321.10,012E2900,41N5400,Italie,Rome,01E00,M.,,,,", QStringLiteral("1h 00m 00 E"),
         QStringLiteral("T.U.=Dimanche 03.11.1985 20h 10"), {}},
        {"Atlante*Nemo,1985110321.10,012E2900,41N5400,Atlantide,Poseidonia,01E00,M.,,,,", QStringLiteral("1h 00m 00 E"),
         QStringLiteral("T.U.=Dimanche 03.11.1985 20h 10"), {inconnu, choisir}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.partenaire);
        ComptePaysIntrouvable = 0;
        charger(c.partenaire);
        Messages::Enregistreur boites;
        auto f = Montrer(-1, false);
        EXPECT_EQ(f->EtiDUT[0]->text(), QStringLiteral("2h 00m 00 E"));
        EXPECT_EQ(f->EtiUT[0]->text().trimmed(), QStringLiteral("T.U.=Lundi 12.06.1978 06h 45"));
        EXPECT_EQ(f->Notes[0]->toPlainText().trimmed(), QStringLiteral("Heure d'\u00e9t\u00e9 (CEST) : TU+2h"));
        EXPECT_EQ(f->EtiDUT[1]->text(), c.dutPartenaire);
        EXPECT_EQ(f->EtiUT[1]->text().trimmed(), c.utPartenaire);
        EXPECT_EQ(f->Notes[1]->toPlainText().trimmed().split(u'\n', Qt::SkipEmptyParts),
                  c.notesPartenaire);
        // The one box is the entry's own, when it put the chart into the level.
        const QStringList attendues =
            c.notesPartenaire.isEmpty()
                ? QStringList{}
                : QStringList{QStringLiteral("Th\u00e8me de Niveau 2 (Pr\u00e9visions, Synastries)\n\n") + choisir};
        EXPECT_EQ(boites.textes, attendues);
        EXPECT_EQ(ComptePaysIntrouvable, c.notesPartenaire.isEmpty() ? 0 : 1);
    }
}

// Unticking the automatic town search of a level in the full form: the notices of the place
// searched before go, and the box says only that the coordinates are now typed by hand.
TEST_F(LegendesFenetresTest, UntickingTheTownSearchLeavesOnlyItsOwnExplanation)
{
    bool mauvaise = false;
    SA::ChargerLigneCarte(
        true, 0, QStringLiteral("Lyonnais*Claire,1978061208.45,004E5100,45N4500,France #Rhone,Lyon,02E00,F.,,,,"),
        mauvaise);
    ASSERT_FALSE(mauvaise);
    auto f = Montrer(1, false);
    ASSERT_TRUE(f->CasVil[0]->isChecked());
    ASSERT_FALSE(f->Notes[0]->toPlainText().trimmed().isEmpty());
    f->CasVil[0]->click();
    EXPECT_EQ(
        f->Notes[0]->toPlainText().trimmed().split(u'\n'),
        (QStringList{QStringLiteral("Votre choix..."),
                     QStringLiteral("\"Rechercher automatiquement la ville\" N'EST PAS ACTIV\u00c9."),
                     QStringLiteral("-> La longitude et la latitude ne sont pas recherch\u00e9es automatiquement.")}));
}

}  // namespace

}  // namespace essai_saisie_legendes_fenetres

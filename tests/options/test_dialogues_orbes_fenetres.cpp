// The windows of the orb dialogs, offscreen: OK with a refused value keeps the dialog open and
// stores nothing (an orb above 30 is only warned of), OK with good values stores them, Escape is Cancel and leaves the
// options.
#include "common/LangueChargee.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/forms/DialoguesCommuns.h"
#include "options/DecoupageDate.h"
#include "options/AideDialogues.h"
#include "options/BoucleOptions.h"
#include "options/forms/DialoguesOrbesForms.h"
#include "options/forms/TableOrbes.h"
#include "platform/SurfaceEnregistreuse.h"
#include "test_noms_commun.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

namespace essai_dialogues_orbes_fenetres {

namespace {

using FenetresOrbes = EtatNomsFenetres;

}  // namespace

TEST_F(FenetresOrbes, OkChecksEveryBoxAgain)
{
    OptInt2[251] = 40;
    DialoguesOrbesFenetres::FrmMin f(1);
    f.show();
    f.OM[0]->setText(QStringLiteral("150"));
    f.CmdOP[0]->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(OptInt2[251], 40);
    f.OM[0]->setText(QStringLiteral("33%"));
    f.CmdOP[0]->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(OptInt2[251], 33);
}

TEST_F(FenetresOrbes, EscapeIsCancelAndPutsTheApplyingSettingBack)
{
    OptInt2[147] = 10;
    DialoguesOrbesFenetres::OrbAutre f(QStringLiteral("10"), QStringLiteral("Conjonction"));
    f.show();
    f.HScroll1->setValue(40);
    EXPECT_EQ(OptInt2[147], 40);   // the callers see it while the dialog is open
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&f, &escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(DialogueAnnule);
    EXPECT_EQ(OptInt2[147], 10);
}

TEST_F(FenetresOrbes, MethodMenuDropsTheEditsAndReopensTheOrbDialog)
{
    OptInt2[17 + 1] = 100;
    OptInt[62] = 0;
    CommandeOptions = 261;
    DialoguesOrbesFenetres::frmOpt3 f;
    f.show();
    f.OA[0]->setText(QStringLiteral("7"));
    QAction* methode = f.findChild<QAction*>(QStringLiteral("MenMet(1)"));
    ASSERT_NE(methode, nullptr);
    methode->trigger();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(DialogueAnnule);
    EXPECT_EQ(OptInt[62], 1);
    EXPECT_EQ(CommandeOptions, 261);
    EXPECT_EQ(OptInt2[17 + 1], 100);
}

// An orb above 30 degrees is warned of when its box is left, titled with the dialog's caption, and
// the box has the focus again with the value as typed; the click on OK that left the box ends in
// that warning and stores nothing. Accepted without leaving the box, the orb is stored as typed. Switching windows
// warns of nothing. The expected text is the French message of the dialog (text 2024 with 30).
TEST_F(FenetresOrbes, AnOrbAboveThirtyIsWarnedOfOnLeavingItsBoxAndStoredWhenAccepted)
{
    OptInt2[17 + 4] = 80;
    OptInt2[71] = 40;
    CommandeOptions = 261;
    DialoguesOrbesFenetres::frmOpt3 f;
    f.show();
    ASSERT_NE(f.OA[3], nullptr);
    Messages::Enregistreur enr;
    const auto quitter = [&f](Qt::FocusReason raison) {
        QFocusEvent sortie(QEvent::FocusOut, raison);
        QApplication::sendEvent(f.OA[3], &sortie);
    };
    f.OA[3]->setText(QStringLiteral("30"));
    quitter(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(enr.textes.isEmpty());
    f.OA[3]->setText(QStringLiteral("31"));
    quitter(Qt::ActiveWindowFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(enr.textes.isEmpty());
    quitter(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(enr.textes.size(), 1);
    EXPECT_EQ(enr.textes.value(0), QString::fromUtf8("Réduire l'orbe, orbe maximum = 30°"));
    EXPECT_EQ(enr.titres.value(0), f.windowTitle());
    EXPECT_EQ(f.OA[3]->text(), QStringLiteral("31"));
    f.HScroll1->setValue(60);
    quitter(Qt::MouseFocusReason);
    f.CmdGo->click();
    QApplication::processEvents();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(enr.textes.size(), 2);
    EXPECT_EQ(OptInt2[17 + 4], 80);
    EXPECT_EQ(OptInt2[71], 40);
    f.CmdGo->click();
    QApplication::processEvents();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(enr.textes.size(), 2);
    EXPECT_EQ(OptInt2[17 + 4], 310);
    EXPECT_EQ(OptInt2[71], 60);
}

// The headings of the aspect list name their column with one "&" in both orb dialogs, as the user
// reads them (in a caption "&&" is the escape of a single "&"; a label shows its text as typed):
// the first orb dialog (method 0) and the table of the pair orbs (method 2), which had none.
TEST_F(FenetresOrbes, TheHeadingsOfTheAspectListNameTheirColumnsWithOneAmpersand)
{
    CommandeOptions = 261;
    const struct {
        const char* nom;
        QString texte;
    } entetes[] = {{"LibMAJ", QStringLiteral("Majeurs") + SeparateurDeuxPoints},
                   {"LibMin", QStringLiteral("Mineurs") + SeparateurDeuxPoints},
                   {"LibAut", QString::fromUtf8("Parallèle & Antisce") + SeparateurDeuxPoints}};
    OptInt[62] = 0;
    DialoguesOrbesFenetres::frmOpt3 premier;
    premier.show();
    OptInt[62] = 2;
    OptInt[92] = 0;
    DialoguesOrbesFenetres::OrbTab3 table;
    table.show();
    for (const auto& [dialogue, d] : {std::pair{"frmOpt3", static_cast<QDialog*>(&premier)},
                                      std::pair{"OrbTab3", static_cast<QDialog*>(&table)}}) {
        for (const auto& e : entetes) {
            SCOPED_TRACE(std::string(dialogue) + " " + e.nom);
            const QLabel* entete = d->findChild<QLabel*>(QString::fromLatin1(e.nom));
            ASSERT_NE(entete, nullptr);
            EXPECT_TRUE(entete->isVisible());
            EXPECT_EQ(entete->text(), e.texte);
        }
    }
}

TEST_F(FenetresOrbes, AspectLinesLinkStoresAndMovesOn)
{
    OptInt2[17 + 1] = 100;
    CommandeOptions = 261;
    DialoguesOrbesFenetres::frmOpt3 f;
    f.show();
    f.OA[0]->setText(QStringLiteral("7,5"));
    QPushButton* lien = nullptr;
    for (QPushButton* b : f.findChildren<QPushButton*>())
        if (b->text() == Ressources::Texte(4883)) lien = b;
    ASSERT_NE(lien, nullptr);
    lien->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(DialogueAnnule);
    EXPECT_EQ(CommandeOptions, 262);
    EXPECT_EQ(ZoneCommandeOptions, 3);
    EXPECT_EQ(OptInt2[17 + 1], 75);
}

namespace {

// The command state that a preview changes, put back after each case.
class ApercuOrbes : public FenetresOrbes {
protected:
    void SetUp() override
    {
        FenetresOrbes::SetUp();
        m_courante = CommandeCourante;
        m_carte = CommandeCarte;
        m_precedente = CommandePrecedente;
        m_options = CommandeOptions;
        m_apercu = DialogueEnApercu;
        m_carteActive = ApercuCarteActif;
        m_trace = CommandeTrace;
    }
    void TearDown() override
    {
        CommandeCourante = m_courante;
        CommandeCarte = m_carte;
        CommandePrecedente = m_precedente;
        CommandeOptions = m_options;
        DialogueEnApercu = m_apercu;
        ApercuCarteActif = m_carteActive;
        CommandeTrace = m_trace;
        FenetresOrbes::TearDown();
    }

private:
    int16_t m_courante = 0, m_carte = 0, m_precedente = 0, m_options = 0, m_apercu = 0, m_trace = 0;
    bool m_carteActive = false;
};

}  // namespace

TEST_F(ApercuOrbes, ThePreviewStoresTheValuesAndAsksForTheNatalChartRedrawnWithThem)
{
    OptInt2[17 + 1] = 100;
    OptInt[62] = 0;
    CommandeOptions = 261;
    CommandeCourante = 56;
    DialogueEnApercu = 254;
    DialoguesOrbesFenetres::frmOpt3 f;
    f.show();
    ASSERT_NE(f.CmdGo, nullptr);
    EXPECT_TRUE(f.CmdGo->isVisible());
    EXPECT_EQ(f.CmdOP[0]->text(), Ressources::Texte(4970));
    EXPECT_EQ(f.CmdGo->text(), Ressources::Texte(1076));

    // A click on the preview that leaves a box holding more than 30 degrees ends in the warning:
    // the dialog stays open and no preview starts.
    f.OA[0]->setText(QStringLiteral("45"));
    QFocusEvent sortie(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(f.OA[0], &sortie);
    f.CmdOP[0]->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(DialogueEnApercu, 254);
    EXPECT_EQ(CommandeCourante, 56);

    f.OA[0]->setText(QStringLiteral("8"));
    f.CmdOP[0]->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_FALSE(DialogueAnnule);
    EXPECT_EQ(OptInt2[17 + 1], 80);
    EXPECT_EQ(DialogueEnApercu, 261);     // the dialog under preview
    EXPECT_EQ(CommandeCourante, 127);     // the dispatcher's redraw
    EXPECT_EQ(CommandeCarte, 78);
    EXPECT_EQ(CommandeOptions, 254);      // the loop ends to show the chart
}

TEST_F(ApercuOrbes, OkEndsARunningPreviewOnlyWhenItsTagIsNotOk)
{
    struct Cas {
        bool carteEnApercu;
        int16_t apercuApres, commandeApres;
    };
    const Cas cas[] = {{false, 259, 56}, {true, 254, 519}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "chart under preview " << c.carteEnApercu);
        OptInt[62] = 1;
        CommandeOptions = 261;
        CommandeCourante = 56;
        CommandeTrace = 78;
        DialogueEnApercu = 259;
        ApercuCarteActif = c.carteEnApercu;
        DialoguesOrbesFenetres::OrbTab3 f;
        f.show();
        EXPECT_EQ(f.CmdGo->property("Tag").toString(), c.carteEnApercu ? QString() : QStringLiteral("OK"));
        f.CmdGo->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(DialogueEnApercu, c.apercuApres);
        EXPECT_EQ(CommandeCourante, c.commandeApres);
    }
}

TEST_F(FenetresOrbes, TheTextOfACellTakesTheLargestSizeThatFits)
{
    SurfaceEnregistreuse s(QSize(2000, 2000), 600);
    s.Font().Size = 6.5f;
    const double large = s.TextWidth(QStringLiteral("12.5°"));
    struct Cas {
        const char* quoi;
        double largeurCase;
        bool pleineTaille;
    };
    const Cas cas[] = {
        {"room to spare", large * 3 + 20, true},
        {"one unit and a half left", large + 11.5, true},
        {"too narrow by a little", large + 5, false},
        {"no room at all", 5, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const float taille = TailleTexteCase(s, QStringLiteral("12.5°"), static_cast<float>(c.largeurCase));
        EXPECT_EQ(taille == 6.5f, c.pleineTaille) << taille;
        EXPECT_GE(taille, 1.0f);
        EXPECT_EQ(std::fmod(taille * 2, 1.0f), 0.0f);   // steps of 0.5
        if (taille > 1) {
            s.Font().Size = taille;
            EXPECT_GE(c.largeurCase - 10 - s.TextWidth(QStringLiteral("12.5°")), 1.0);
        }
    }
}

TEST_F(FenetresOrbes, ThePrintedTableFillsItsWidthWithDottedBoxesAndRightAlignedTexts)
{
    OptInt[62] = 1;
    OptInt2[147] = 25;
    DialoguesOrbesFenetres::OrbTab3 f;
    const ImpressionOrbes page = f.PageImpression();
    EXPECT_TRUE(page.titre.startsWith(f.windowTitle() + QStringLiteral(" : ")));
    EXPECT_FALSE(page.regle.isEmpty());
    EXPECT_GT(page.hauteurLigne, 0.0f);
    ASSERT_FALSE(f.record.grille.empty());

    SurfaceEnregistreuse s(QSize(4800, 6600), 600);   // a page of 8 by 11 inches, twips
    EXPECT_TRUE(ImprimerTableauOrbes(s, f.record, page));
    const auto& p = s.Primitives();
    ASSERT_FALSE(p.isEmpty());
    // The title first, at size 16, 0.07 of the width in and 0.2 of the height down.
    EXPECT_EQ(p[0].genre, PrimitiveDessin::Genre::Texte);
    EXPECT_EQ(p[0].texte, page.titre);
    EXPECT_EQ(p[0].police.Size, 16.0f);
    EXPECT_NEAR(p[0].debut.x(), 0.07 * s.ScaleWidth(), 1e-3);
    EXPECT_NEAR(p[0].debut.y(), 0.2 * s.ScaleHeight(), 1e-3);

    size_t boites = 0;
    double droiteRangee = 0, gauche = 1e9;
    QRectF derniere;
    for (const auto& x : p) {
        if (x.genre == PrimitiveDessin::Genre::Boite) {
            ++boites;
            EXPECT_EQ(x.plume.Style, 2) << "dotted";
            EXPECT_NEAR(x.fin.y() - x.debut.y(), page.hauteurLigne, 1e-3);
            gauche = std::min(gauche, x.debut.x());
            droiteRangee = std::max(droiteRangee, x.fin.x());
            derniere = QRectF(x.debut, x.fin);
        } else if (x.genre == PrimitiveDessin::Genre::Texte && boites > 0 && derniere.contains(x.debut)) {
            // Right-aligned 10 units from the right edge of its box, at most 6.5 points.
            s.Font() = x.police;
            EXPECT_NEAR(x.debut.x() + s.TextWidth(x.texte), derniere.right() - 10, 1e-2) << x.texte.toStdString();
            EXPECT_LE(x.police.Size, 6.5f);
        }
    }
    size_t cellules = 0;
    for (const auto& r : f.record.grille) cellules += std::min(r.size(), f.record.largeurs.size());
    EXPECT_EQ(boites, cellules);
    EXPECT_NEAR(gauche, 0.07 * s.ScaleWidth(), 1e-3);
    // The columns take 0.86 of the width, each rounded to a whole unit.
    EXPECT_NEAR(droiteRangee - gauche, 0.86 * s.ScaleWidth(), 0.5 * f.record.largeurs.size() + 1e-3);
    // Below the table: the combination rule, then the applying/separating setting.
    ASSERT_GE(p.size(), 2);
    EXPECT_EQ(p[p.size() - 2].texte, page.regle);
    EXPECT_EQ(p.back().texte, page.autres + QStringLiteral(" : 25%"));
    EXPECT_GT(p.back().debut.y(), derniere.bottom());
}

// The Help button of the orb dialogs: a click shows the command's help (the star aspects their own
// page), the right button the other format; without a help service the button is disabled.
TEST_F(FenetresOrbes, TheHelpButtonOfEachOrbDialogShowsItsPage)
{
    const auto avant = ServicesDialogues.AfficherAide;
    const int16_t commande = CommandeCourante;
    CommandeCourante = 261;
    OptInt[62] = 1;
    std::vector<std::pair<int32_t, bool>> aides;
    ServicesDialogues.AfficherAide = [&aides](int32_t contexte, bool autre) { aides.emplace_back(contexte, autre); };
    {
        DialoguesOrbesFenetres::OrbTab3 f;
        ASSERT_TRUE(f.CmdOP[2]->isEnabled());
        EXPECT_EQ(f.CmdOP[2]->text(), QStringLiteral("&Aide"));
        f.CmdOP[2]->click();
        emit f.CmdOP[2]->customContextMenuRequested(QPoint(2, 2));
    }
    {
        DialoguesOrbesFenetres::FrmEtoilesAsp f;
        f.CmdOP[2]->click();
    }
    const std::vector<std::pair<int32_t, bool>> attendu{{261, false}, {261, true}, {2350, false}};
    EXPECT_EQ(aides, attendu);
    ServicesDialogues.AfficherAide = nullptr;
    {
        DialoguesOrbesFenetres::frmOpt3 f;
        EXPECT_FALSE(f.CmdOP[2]->isEnabled());
    }
    ServicesDialogues.AfficherAide = avant;
    CommandeCourante = commande;
}

// The per-point orb table over the first ten points in their own order, every aspect and point
// shown, each point's and each aspect's coefficient at 100 %, for as long as the object lives; the
// points' order is put back afterwards.
class TableauParPoint {
public:
    TableauParPoint()
    {
        OptInt[62] = 1;
        OptInt2[17 + 1] = 100;
        OptInt2[70] = 100;
        OrdrePointsListe = QStringLiteral("00010203040506070809");
        for (int k : {10, 11, 20}) OptStr[static_cast<size_t>(k)] = QString(47, u'1');
        for (int p = 0; p <= 46; ++p) OptInt2[static_cast<size_t>(80 + p)] = 100;
    }
    ~TableauParPoint() { OrdrePointsListe = m_ordre; }
    TableauParPoint(const TableauParPoint&) = delete;
    TableauParPoint& operator=(const TableauParPoint&) = delete;
    // The column of the conjunction's resulting orbs (-1 when the table has none).
    static int Conjonction(const DialoguesOrbesFenetres::OrbTab3& f)
    {
        for (size_t k = 0; k < f.record.codes.size(); ++k)
            if (f.record.codes[k] == 1) return static_cast<int>(k + 2);
        return -1;
    }

private:
    QString m_ordre = OrdrePointsListe;
};

// A double click on a point's orb opens the value box with the point named; the value typed there
// becomes the orb and its row is computed again. A click on a resulting orb opens nothing.
TEST_F(FenetresOrbes, ADoubleClickedOrbOpensTheValueBoxAndTakesItsValue)
{
    const TableauParPoint tableau;
    const auto avant = ServicesDialogues.AfficherInpBox;
    std::vector<QString> invites;
    ServicesDialogues.AfficherInpBox = [&invites](ModeleInpBox& m) {
        invites.push_back(m.label1);
        ComposantesSaisie.fill(kComposanteAbsente);
        ComposantesSaisie[0] = 7;
        ComposantesSaisie[1] = 5;
        DialogueAnnule = false;
    };
    DialoguesOrbesFenetres::OrbTab3 f;
    f.show();
    ASSERT_GE(f.record.grille.size(), 3u);
    const QString soleil = f.record.grille[2][0].texte;
    emit f.Grid1->cellDoubleClicked(2, 3);   // a resulting orb
    EXPECT_TRUE(invites.empty());
    emit f.Grid1->cellDoubleClicked(2, 1);
    ASSERT_EQ(invites.size(), 1u);
    EXPECT_TRUE(invites[0].startsWith(QStringLiteral("Orbe ") + soleil + QStringLiteral(" : ")))
        << invites[0].toStdString();
    EXPECT_EQ(f.Grid1->item(2, 1)->text(), QString::fromUtf8("7.5°"));
    // The conjunction's coefficient is the reference's 100 %, so the row shows the orb itself.
    const int conjonction = TableauParPoint::Conjonction(f);
    ASSERT_GE(conjonction, 2);
    EXPECT_EQ(f.Grid1->item(2, conjonction)->text(), QString::fromUtf8("7.5°"));
    ServicesDialogues.AfficherInpBox = avant;
}

}  // namespace essai_dialogues_orbes_fenetres

namespace essai_dialogues_orbes_fenetres {

namespace {

// Per point, a click on a resulting orb makes its column's coefficient the cell that typing
// changes, shown selected with the orb below it; a click on a point's orb keeps that orb current,
// shown with its first resulting orb, and typed digits change the orb.
TEST_F(FenetresOrbes, AClickedResultingOrbLetsTypingChangeItsColumnsCoefficient)
{
    const TableauParPoint tableau;
    DialoguesOrbesFenetres::OrbTab3 f;
    f.show();
    QApplication::processEvents();
    const int conjonction = TableauParPoint::Conjonction(f);
    ASSERT_GE(conjonction, 2);
    ASSERT_GE(f.Grid1->rowCount(), 5);
    auto cliquer = [&f](int ligne, int colonne) {
        f.Grid1->scrollToItem(f.Grid1->item(ligne, colonne));
        const QPointF centre = f.Grid1->visualItemRect(f.Grid1->item(ligne, colonne)).center();
        const QPointF global = f.Grid1->viewport()->mapToGlobal(centre);
        for (QEvent::Type genre : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(genre, centre, global, Qt::LeftButton,
                          genre == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(f.Grid1->viewport(), &e);
        }
    };
    auto taper = [&f](const char* touches) {
        for (const char* t = touches; *t; ++t) {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_0 + (*t - '0'), Qt::NoModifier, QString(QChar(*t)));
            QApplication::sendEvent(f.Grid1, &e);
        }
    };
    ASSERT_EQ(f.Grid1->item(1, conjonction)->text(), QStringLiteral("100%"));
    ASSERT_EQ(f.Grid1->item(4, 1)->text(), QString::fromUtf8("10.0°"));

    cliquer(4, conjonction);
    EXPECT_EQ(f.Grid1->currentRow(), 1);
    EXPECT_EQ(f.Grid1->currentColumn(), conjonction);
    EXPECT_TRUE(f.Grid1->item(1, conjonction)->isSelected());
    EXPECT_TRUE(f.Grid1->item(2, conjonction)->isSelected());
    EXPECT_FALSE(f.Grid1->item(4, conjonction)->isSelected());
    taper("60");
    // The first digit replaces the shown "100%", the second follows it.
    EXPECT_EQ(f.Grid1->item(1, conjonction)->text(), QStringLiteral("60"));
    EXPECT_EQ(f.record.grille[1][static_cast<size_t>(conjonction)].texte, QStringLiteral("60"));

    cliquer(4, 1);
    EXPECT_EQ(f.Grid1->currentRow(), 4);
    EXPECT_EQ(f.Grid1->currentColumn(), 1);
    EXPECT_TRUE(f.Grid1->item(4, 2)->isSelected());
    taper("6");
    EXPECT_EQ(f.Grid1->item(4, 1)->text(), QStringLiteral("6"));
    EXPECT_EQ(f.Grid1->item(1, conjonction)->text(), QStringLiteral("60"));
}

}  // namespace

}  // namespace essai_dialogues_orbes_fenetres

// The orb table dialog: the resulting orbs of the per-point mode, the editing rules of its grid,
// the chart-kind coefficients, and the pair-table mode's round trip through OrbesPlaPla.dat.
#include "common/LangueChargee.h"
#include "options/Orbes.h"
#include "options/TableauOrbesPaires.h"
#include "test_noms_commun.h"

#include <QDir>
#include <QTemporaryDir>

namespace essai_tableau_orbes {

using namespace GestionOptions;

namespace {

// Prepares a per-point orb table with round numbers: each point orb is 10 degrees, the trine
// counts 60 % and the comparison 33 %. Tests switch the mode through OptInt[62] before they call
// OuvrirTableauOrbes, which reads it.
class TableauOrbes : public EtatNoms {
protected:
    void SetUp() override
    {
        EtatNoms::SetUp();
        ServicesOrbes = {};
        m_documents = DossierDocuments;
        DossierDocuments = m_dossier.path() + u'/';
        QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Options"));
        m_ordre = OrdrePointsListe;
        // Ten two-digit point numbers, 00 to 09, so the Sun (0) is on grid row 2 and the Moon (1)
        // on row 3.
        OrdrePointsListe = QStringLiteral("00010203040506070809");
        for (int k : {10, 11, 20}) OptStr[static_cast<size_t>(k)] = QString(47, u'1');
        // Point orbs are kept in tenths of a degree, so 100 is 10.0.
        for (int p = 0; p <= 46; ++p) OptInt2[static_cast<size_t>(80 + p)] = 100;
        OptInt2[17 + 1] = 100;
        OptInt2[17 + 7] = 100;
        // In this mode the aspect slots 17 + code hold percentages, not tenths of a degree.
        OptInt2[17 + 5] = 60;
        OptInt2[70] = 100;
        OptInt2[78] = 100;
        OptInt2[77] = 100;
        OptInt2[71] = 33;
        OptInt2[251] = 100;
        // 1 is the per-point mode; 2 opens the pair table and 3 means fixed orbs.
        OptInt[62] = 1;
    }
    void TearDown() override
    {
        DossierDocuments = m_documents;
        OrdrePointsListe = m_ordre;
        ServicesOrbes = {};
        EtatNoms::TearDown();
    }
    // Finds an aspect's grid column by its code, so tests do not depend on the aspect order.
    // Columns 0 and 1 hold the point names and point orbs, hence k + 2; an absent code gives -1.
    static int ColonneDuCode(const TableauOrbes3& t, int16_t code)
    {
        for (size_t k = 0; k < t.codes.size(); ++k)
            if (t.codes[k] == code) return static_cast<int>(k + 2);
        return -1;
    }
    QTemporaryDir m_dossier;
    QString m_documents, m_ordre;
    LangueChargee m_langue{1, QStringLiteral("FR")};
};

}  // namespace

TEST(FormatOrbeTableau, DegreesOrMinutes)
{
    EXPECT_EQ(FormatOrbe(6), QString::fromUtf8("6.0°"));
    // One decimal is kept from one degree up, so 1.98 rounds to 2.0; below that the orb is in
    // minutes, 0.5 * 60 = 30.
    EXPECT_EQ(FormatOrbe(1.98), QString::fromUtf8("2.0°"));
    EXPECT_EQ(FormatOrbe(0.5), QStringLiteral("30'"));
    EXPECT_EQ(ValeurPourcentage(QStringLiteral("60%")), 60);
    EXPECT_EQ(ValeurPourcentage(QStringLiteral("12,6")), 13);
}

TEST_F(TableauOrbes, ResultingOrbsFollowTheChartKind)
{
    TableauOrbes3 t = OuvrirTableauOrbes();
    ASSERT_FALSE(t.modePaires);
    ASSERT_GE(t.points.size(), 8u);
    const int trigone = ColonneDuCode(t, 5);
    ASSERT_GE(trigone, 2);
    EXPECT_EQ(t.grille[1][trigone].texte, QStringLiteral("60%"));
    EXPECT_EQ(t.grille[2][1].texte, QString::fromUtf8("10.0°"));
    // Natal 100 %, point orb 10, coefficient 60 %: 6.0.
    EXPECT_EQ(t.grille[2][trigone].texte, QString::fromUtf8("6.0°"));
    EXPECT_EQ(t.grille[2][trigone].fond, 255 | (255 << 8) | (242 << 16));
    EXPECT_TRUE(t.cadreOrbes.contains(QString::fromUtf8("Thème Natal : 100%")));
    // Comparison 33 %: 1.98 shows 2.0.
    ChoisirGenreOrbes(t, 4);
    EXPECT_EQ(t.grille[2][trigone].texte, QString::fromUtf8("2.0°"));
    // A result below one degree in minutes of arc.
    ChangerValeurCoefficient(t, 4, 5);
    // 10 * 60 % * 5 % = 0.3 degree, which is 18 minutes.
    EXPECT_EQ(t.grille[2][trigone].texte, QStringLiteral("18'"));
    EXPECT_EQ(t.genre, 4);
}

TEST_F(TableauOrbes, TypingIntoThePointOrbsAndCoefficients)
{
    TableauOrbes3 t = OuvrirTableauOrbes();
    // Sends the keys one at a time and collects the cell text after each, so the intermediate
    // states are checked as well as the last.
    auto taper = [&t](int r, int c, const char* touches) {
        QStringList vus;
        for (const char* k = touches; *k; ++k) {
            FrapperTouche(t, r, c, QChar::fromLatin1(*k));
            vus << t.grille[static_cast<size_t>(r)][static_cast<size_t>(c)].texte;
        }
        return vus.join(u' ');
    };
    // 123 would pass the limit of 100, so the third key starts a new entry with 3; on the
    // coefficient row 351 passes 350 and leaves 1.
    EXPECT_EQ(taper(2, 1, "123"), QStringLiteral("1 12 3"));
    EXPECT_EQ(taper(3, 1, "12,5"), QStringLiteral("1 12 12, 12,5"));
    EXPECT_EQ(taper(1, ColonneDuCode(t, 7), "351"), QStringLiteral("3 35 1"));
    const int c = ColonneDuCode(t, 1);
    // Not the corner cell, not a computed cell.
    EXPECT_FALSE(FrapperTouche(t, 1, 1, u'5'));
    EXPECT_FALSE(FrapperTouche(t, 2, c, u'5'));
    // An entered value above 100 (orb) or 350 (coefficient) is refused and the old text kept.
    EXPECT_FALSE(SaisirCellule(t, 4, 1, 101, 0));
    EXPECT_EQ(t.grille[4][1].texte, QString::fromUtf8("10.0°"));
    EXPECT_TRUE(SaisirCellule(t, 4, 1, 8, 5));
    EXPECT_EQ(t.grille[4][1].texte, QString::fromUtf8("8.5°"));
    EXPECT_EQ(t.grille[4][c].texte, QString::fromUtf8("8.5°"));   // row recomputed (conjunction 100 %)
    EXPECT_FALSE(SaisirCellule(t, 1, c, 400, 0));
    EXPECT_TRUE(SaisirCellule(t, 1, c, 50, 0));
    EXPECT_EQ(t.grille[1][c].texte, QStringLiteral("50%"));
    EXPECT_EQ(t.grille[4][c].texte, QString::fromUtf8("4.3°"));   // 8.5 x 50 % = 4.25
}

TEST_F(TableauOrbes, CoefficientBoxesCheckedOnOk)
{
    TableauOrbes3 t = OuvrirTableauOrbes();
    EXPECT_FALSE(t.coefficients[3].visible);   // false aspects only under their start code
    // A number this large puts the box back to its default, 100 for box 1 and 33 for box 2.
    ChangerTexteCoefficient(t, 1, QStringLiteral("40000"));
    EXPECT_EQ(t.coefficients[1].texte, QStringLiteral("100"));
    ChangerTexteCoefficient(t, 2, QStringLiteral("40000"));
    EXPECT_EQ(t.coefficients[2].texte, QStringLiteral("33"));
    EXPECT_EQ(VerifierCoefficient(QStringLiteral("301")),
              QStringLiteral("Le coefficient doit être compris entre 0 et 300"));
    // 301 is one above the limit but stays in the box until OK, where the refusal names box 0 and
    // slot 77 keeps its old value.
    ChangerTexteCoefficient(t, 0, QStringLiteral("301"));
    const Refus r = AccepterTableauOrbes(t);
    EXPECT_EQ(r.index, 0);
    EXPECT_EQ(OptInt2[77], 100);   // nothing stored
    ChangerTexteCoefficient(t, 0, QStringLiteral("90%"));
    t.regle = 1;
    SaisirCellule(t, 2, 1, 7, 0);
    SaisirCellule(t, 1, ColonneDuCode(t, 5), 70, 0);
    EXPECT_FALSE(AccepterTableauOrbes(t).refuse());
    // Box 0 goes to slot 70 and box 2, put back to 33 above, to slot 77.
    EXPECT_EQ(OptInt2[70], 90);
    EXPECT_EQ(OptInt2[77], 33);
    EXPECT_EQ(OptInt2[1], 1);
    EXPECT_EQ(OptInt2[80 + 0], 70);
    EXPECT_EQ(OptInt2[17 + 5], 70);   // per-point mode: the coefficient in percent
}

TEST_F(TableauOrbes, PairTableRoundTripThroughTheFile)
{
    OptInt[62] = 2;
    OptInt2[70] = 120;   // not editable in this mode: stored back unchanged
    // The file must be absent first, or the check after opening would not show that
    // OuvrirTableauOrbes creates it.
    ASSERT_FALSE(QFileInfo::exists(CheminOrbesPlaPla()));
    TableauOrbes3 t = OuvrirTableauOrbes();
    ASSERT_TRUE(t.modePaires);
    ASSERT_TRUE(QFileInfo::exists(CheminOrbesPlaPla()));   // created with its defaults
    // A new file: 100 % conjunction and opposition, 80 % square and trine, 60 % sextile, else 0.
    for (const LigneTableOrbes& l : t.table.lignes) {
        // Coefficients are indexed by the aspect's rank, not by its code.
        const QString& x = t.coefficientsAspects[static_cast<size_t>(l.rang)];
        SCOPED_TRACE(l.code);
        if (l.code == 1 || l.code == 7) EXPECT_EQ(x, QStringLiteral("100%"));
        else if (l.code == 4 || l.code == 5) EXPECT_EQ(x, QStringLiteral("80%"));
        else if (l.code == 3) EXPECT_EQ(x, QStringLiteral("60%"));
        else EXPECT_EQ(x, QStringLiteral("0%"));
    }
    EXPECT_FALSE(t.coefficients[0].editable);
    EXPECT_EQ(t.coefficients[0].texte, QStringLiteral("100%"));
    // Typing into row 1 or column 1 changes nothing in this mode.
    EXPECT_FALSE(FrapperTouche(t, 1, 3, u'5'));
    EXPECT_FALSE(FrapperTouche(t, 3, 1, u'5'));
    // (Sun, Moon) edited to 9.5 is mirrored, and the file receives it at records 102 and 148.
    ASSERT_TRUE(SaisirCellule(t, 2, 3, 9, 5));
    EXPECT_EQ(t.grille[3][2].texte, QString::fromUtf8("9.5°"));
    t.coefficientsAspects[2] = QStringLiteral("75%");
    EXPECT_FALSE(AccepterTableauOrbes(t).refuse());
    EXPECT_EQ(OptInt2[70], 120);
    const std::vector<float> r = LireFichierOrbesPlaPla();
    EXPECT_FLOAT_EQ(r[102 - 1], 9.5f);
    EXPECT_FLOAT_EQ(r[148 - 1], 9.5f);
    int16_t code = 0;
    // coefficientsAspects follows the rank while the file follows the code, so rank 2 has to be
    // turned into its code to find the record.
    ASSERT_TRUE(Voisin::GetAspectOrdre(2, code));
    EXPECT_FLOAT_EQ(r[static_cast<size_t>(code - 1)], 75.0f);
    // Records of points not offered keep their values.
    EXPECT_FLOAT_EQ(r[static_cast<size_t>(30 * 47 + 31 + 101 - 1)],
                    OrbesPlaPlaDefaut()[static_cast<size_t>(30 * 47 + 31 + 100)]);
    // Opened again, the table reads what was written.
    const TableauOrbes3 u = OuvrirTableauOrbes();
    // Checked on a second table, since t would still show 9.5 even if the file had not been
    // written.
    EXPECT_EQ(u.grille[2][3].texte, QString::fromUtf8("9.5°"));
    EXPECT_EQ(u.grille[3][2].texte, QString::fromUtf8("9.5°"));
    EXPECT_EQ(u.coefficientsAspects[2], QStringLiteral("75%"));
}

TEST_F(TableauOrbes, FixedOrbsDisableTheTableOnly)
{
    OptInt[62] = 3;
    const TableauOrbes3 t = OuvrirTableauOrbes();
    EXPECT_FALSE(t.modePaires);
    EXPECT_FALSE(t.cadreOrbesActif);
    EXPECT_TRUE(t.coefficients[0].editable);
}

TEST_F(TableauOrbes, ApplyingExampleUsesTheRuleAndPutsItBack)
{
    OptInt2[1] = 0;
    // This callback averages when OptInt2[1] is 1 and otherwise takes the larger orb, so the
    // result tells which rule was in force: (6 + 10) / 2 = 8 against 10.
    ServicesOrbes.CombinerOrbes = [](float a, int16_t, float b, int16_t) {
        return OptInt2[1] == 1 ? (a + b) / 2 : std::max(a, b);
    };
    TableauOrbes3 t = OuvrirTableauOrbes();
    // The rule is chosen in the dialog only; ExempleAppliquant has to put it in OptInt2[1] while
    // it calls the callback, then restore the 0.
    t.regle = 1;
    SaisirCellule(t, 2, 1, 6, 0);   // Sun 6, point of row 7 stays 10
    const ExempleTableau e = ExempleAppliquant(t);
    EXPECT_EQ(e.orbe, QStringLiteral("8"));
    EXPECT_EQ(OptInt2[1], 0);
    EXPECT_FALSE(e.description.isEmpty());
}

TEST_F(TableauOrbes, TheValueBoxOfACellNamesWhatItEdits)
{
    TableauOrbes3 t = OuvrirTableauOrbes();
    const int trigone = ColonneDuCode(t, 5);
    // The name is taken from the grid, so the expected prompts do not depend on how the point is
    // called.
    const QString soleil = t.grille[2][0].texte;
    struct Cas {
        int ligne, colonne;
        bool ouverte;
        QString invite;
    };
    const Cas cas[] = {
        {2, 1, true, QString::fromUtf8("Orbe ") + soleil + QString::fromUtf8(" : 10.0°, Exemple 6,5 pour 6,5°")},
        {1, trigone, true,
         QString::fromUtf8("Orbe ") + t.grille[0][trigone].texte + QString::fromUtf8(" : 60%, Exemple 100 pour 100%")},
        {1, 1, false, {}}, // the corner
        {2, trigone, false, {}}, // a resulting orb
        {0, trigone, false, {}}, // a heading
        {2, 0, false, {}}, // a point's name
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.ligne << "," << c.colonne);
        // A new model for each case, so that no text from an earlier cell can satisfy the checks.
        ModeleInpBox m;
        EXPECT_EQ(DemandeCellule(t, c.ligne, c.colonne, m), c.ouverte);
        if (!c.ouverte) continue;
        EXPECT_EQ(m.label1, c.invite);
        EXPECT_EQ(m.tag, QStringLiteral("Orbe"));
        EXPECT_EQ(m.legende, t.cadreOrbes);
        EXPECT_EQ(m.texte, t.grille[static_cast<size_t>(c.ligne)][static_cast<size_t>(c.colonne)].texte);
    }

    // The pair table: every pair cell, with both points named.
    OptInt[62] = 2;
    // OptInt[62] is read on opening, so the mode change needs a new table.
    TableauOrbes3 p = OuvrirTableauOrbes();
    ASSERT_TRUE(p.modePaires);
    EXPECT_EQ(p.contexteAide, 2305);
    ModeleInpBox m;
    ASSERT_TRUE(DemandeCellule(p, 2, 3, m));
    EXPECT_EQ(m.label1, QStringLiteral("Orbe : ") + p.grille[2][0].texte + QStringLiteral(" / ") +
                            p.grille[0][3].texte + QStringLiteral(" (") + p.grille[2][3].texte +
                            QString::fromUtf8(") Exemple 6,5 pour 6,5°"));
    EXPECT_EQ(m.legende, QString::fromUtf8("2) Tableau des orbes par couple planétaire"));
    EXPECT_FALSE(DemandeCellule(p, 1, 3, m));
    EXPECT_FALSE(DemandeCellule(p, 3, 0, m));
}

TEST_F(TableauOrbes, ATypedCoefficientShowsTheOrbsOfItsChartKind)
{
    TableauOrbes3 t = OuvrirTableauOrbes();
    const int trigone = ColonneDuCode(t, 5);
    ASSERT_EQ(t.genre, 0);
    // 50 % typed for the comparison: the table shows that kind, 10 x 60 % x 50 % = 3.0.
    ChangerTexteCoefficient(t, 4, QStringLiteral("50"));
    // Typing in box 4 also selects chart kind 4, without a call to ChoisirGenreOrbes.
    EXPECT_EQ(t.genre, 4);
    EXPECT_EQ(t.grille[2][trigone].texte, QString::fromUtf8("3.0°"));
    // A value beyond the bar's range moves nothing.
    ChangerTexteCoefficient(t, 0, QStringLiteral("400"));
    // 400 is over the limit, so kind 4 stays selected instead of giving way to box 0.
    EXPECT_EQ(t.genre, 4);
}

TEST_F(TableauOrbes, UnderItsStartCodeTheSelectedCoefficientIsExplained)
{
    EXPECT_TRUE(OuvrirTableauOrbes().explicationGenre.isEmpty());
    // CodeDemarrage is global, so the old value is kept and put back at the end of the test.
    const int16_t code = CodeDemarrage;
    CodeDemarrage = 285;
    // Set before the table is opened; the text is expected for kind 3, whose explanation comes
    // from this callback.
    ServicesOrbes.AvertissementFauxAspects = [] { return QStringLiteral("faux aspects : attention"); };
    TableauOrbes3 t = OuvrirTableauOrbes();
    EXPECT_EQ(t.explicationGenre,
              QString::fromUtf8("Thème Natal :\nEn règle générale, laissez ce coefficient à 100\u00a0%"));
    ChoisirGenreOrbes(t, 4);
    EXPECT_EQ(
        t.explicationGenre,
        QString::fromUtf8("Comp. 2 thèmes :\nCoefficient entre 10 et 100\u00a0% (33\u00a0% par défaut conseillé)"));
    ChoisirGenreOrbes(t, 3);
    EXPECT_TRUE(t.explicationGenre.endsWith(QStringLiteral(":\nfaux aspects : attention")));
    CodeDemarrage = code;
}

// The programmable aspects edited: the table's headings take their new angles without the table
// being opened again.
TEST_F(TableauOrbes, TheHeadingsFollowTheProgrammableAspectsEdited)
{
    // Slot 73 is the angle of programmable aspect 0, code 25; it is set before opening so that the
    // table has a column for it.
    OptReel[73] = 18;
    TableauOrbes3 t = OuvrirTableauOrbes();
    const int c = ColonneDuCode(t, 25);
    ASSERT_GE(c, 2);
    EXPECT_TRUE(t.grille[0][c].texte.startsWith(QString::fromUtf8("18.0°"))) << t.grille[0][c].texte.toStdString();
    OptReel[73] = 22.5;
    // Refreshes the same table in place, so column c is still valid for the second check.
    RafraichirEntetesAspects(t);
    EXPECT_TRUE(t.grille[0][c].texte.startsWith(QString::fromUtf8("22.5°"))) << t.grille[0][c].texte.toStdString();
}

}  // namespace essai_tableau_orbes

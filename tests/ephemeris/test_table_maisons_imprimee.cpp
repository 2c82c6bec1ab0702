// A table of houses as the user prints it from its dialog and reads it on the sheet: every row's
// sidereal time and cusps against values computed here, apart from the program, from ERFA's mean
// obliquity (IAU 1980) and the textbook definitions of the cusps; the words at the foot of the
// page; the page on show printed from the viewer.

#include "EnvironnementEphemerides.h"
#include "common/LignesPdf.h"
#include "common/PagesPdf.h"
#include "core/Ressources.h"
#include "ephemeris/forms/EpGenererEph.h"
#include "ephemeris/forms/EpPageEph.h"

#include <QLineEdit>
#include <QPageSize>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QCheckBox>
#include <QSettings>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#ifdef VELMOR_AVEC_ERFA
#include <erfa.h>
#endif

namespace essai_table_maisons_imprimee {

namespace {

constexpr double kDeg = M_PI / 180;

double Normaliser(double degres) { return degres - 360 * std::floor(degres / 360); }

// The ecliptic seen from a latitude `phi` (radians) with the obliquity `eps`: the right ascension,
// the declination and the diurnal semi-arc of a longitude, all in degrees.
struct Sphere {
    double phi, eps;
    double AscensionDroite(double l) const
    {
        return Normaliser(std::atan2(std::sin(l * kDeg) * std::cos(eps), std::cos(l * kDeg)) / kDeg);
    }
    double Declinaison(double l) const { return std::asin(std::sin(l * kDeg) * std::sin(eps)) / kDeg; }
    double DemiArcDiurne(double l) const
    {
        return std::acos(-std::tan(phi) * std::tan(Declinaison(l) * kDeg)) / kDeg;
    }
    // The longitude from `de` forwards (less than `etendue` degrees on) at which `ecart` (the right
    // ascension's distance east of the RAMC, 0 to 360, less its target) changes sign, by halving.
    double Chercher(double de, double etendue, const std::function<double(double)>& ecart) const
    {
        double a = de, b = de + etendue;
        for (int i = 0; i < 60; ++i) {
            const double m = (a + b) / 2;
            (ecart(a) < 0) == (ecart(m) < 0) ? a = m : b = m;
        }
        return Normaliser((a + b) / 2);
    }
};

// One row of a Placidus table: the cusps 10, 11, 12, 1, 2 and 3 (degrees of longitude) of the RAMC
// `ramc`. The MC is the longitude whose right ascension is the RAMC; the Ascendant the rising
// point, tan λ = -cos RAMC / (sin ε tan φ + cos ε sin RAMC) (Meeus, Astronomical Algorithms,
// eq. 14.2 in the form of the rising ecliptic point); cusps 11 and 12 stand a third and two thirds
// of their own diurnal semi-arc east of the meridian, cusps 2 and 3 two thirds and one third of
// their nocturnal semi-arc west of the lower meridian (the definition of the semi-arc system).
std::array<double, 6> CuspidesPlacidus(const Sphere& s, double ramc)
{
    const double mc = Normaliser(std::atan2(std::sin(ramc * kDeg), std::cos(ramc * kDeg) * std::cos(s.eps)) / kDeg);
    const double asc = Normaliser(
        std::atan2(-std::cos(ramc * kDeg),
                   std::sin(s.eps) * std::tan(s.phi) + std::cos(s.eps) * std::sin(ramc * kDeg)) / kDeg +
        180);
    const double ic = Normaliser(mc + 180);
    // East of the meridian, from -180° to 180° (the MC's own right ascension reads 0, not 360).
    const auto est = [&](double l) { return std::remainder(s.AscensionDroite(l) - ramc, 360.0); };
    const auto dessus = [&](double f) {
        return s.Chercher(mc, Normaliser(asc - mc), [&](double l) { return est(l) - f * s.DemiArcDiurne(l); });
    };
    const auto dessous = [&](double f) {
        return s.Chercher(asc, Normaliser(ic - asc),
                          [&](double l) { return Normaliser(est(l)) - (180 - f * (180 - s.DemiArcDiurne(l))); });
    };
    return {mc, dessus(1.0 / 3), dessus(2.0 / 3), asc, dessous(2.0 / 3), dessous(1.0 / 3)};
}

class TableMaisonsImprimee : public ::testing::Test {
protected:
    void SetUp() override
    {
        env_ephemerides::Preparer();
        QSettings().remove(QStringLiteral("Options"));
    }
};

#ifdef VELMOR_AVEC_ERFA
// What a row of the page reads: the sidereal time in hours, minutes and seconds, then each column
// in whole degrees within the sign (degrees and minutes in the Ascendant's column, in every column
// with the minutes), the glyph of the sign (its letter in the symbol font, A for Aries) where the
// column enters a new sign since the row above, or since the block's head for its first row. A
// value within a second of arc (a hundredth of a second of time) of a rounding edge may read
// either way: each field is written for its value a hair below and a hair above, and a row is a
// pattern that takes either.
struct BlocAttendu {
    QString signes;   // the head of the columns: the signs of the block's first row
    std::vector<QRegularExpression> lignes;
};

// The pattern of a field that reads `dessous` or `dessus`.
QString Champ(const QString& dessous, const QString& dessus)
{
    if (dessous == dessus) return QRegularExpression::escape(dessous);
    return QStringLiteral("(?:") + QRegularExpression::escape(dessous) + u'|' + QRegularExpression::escape(dessus) +
           u')';
}

BlocAttendu BlocPlacidus(const Sphere& sphere, int premierMc, int lignes, bool minutes)
{
    BlocAttendu bloc;
    std::array<int, 6> signes{};
    for (int n = 0; n < lignes; ++n) {
        const double ramc = sphere.AscensionDroite(premierMc + n);
        const auto cuspides = CuspidesPlacidus(sphere, ramc);
        std::array<QString, 2> temps;
        std::array<std::array<QString, 6>, 2> cellules;
        std::array<int, 6> signesLigne{};
        for (int cote = 0; cote < 2; ++cote) {
            const double decalage = cote == 0 ? -1 / 3600.0 : 1 / 3600.0;
            const long secondes = std::lround(ramc / 15 * 3600 + decalage * 36) % 86400;
            temps[static_cast<size_t>(cote)] = QString::number(secondes / 3600) + u' ' +
                                               QString::number(secondes / 60 % 60).rightJustified(2, u'0') + u' ' +
                                               QString::number(secondes % 60).rightJustified(2, u'0');
            for (size_t k = 0; k < 6; ++k) {
                // To the nearest minute, or to the nearest degree; the sign is that of the value so
                // rounded.
                const bool double_ = minutes || k == 3;
                const long unites =
                    std::lround((cuspides[k] + decalage) * (double_ ? 60 : 1)) % (double_ ? 21600 : 360);
                const long degres = double_ ? unites / 60 : unites;
                const int signe = static_cast<int>(degres / 30);
                if (cote == 0) signesLigne[k] = signe;
                const QString glyphe(QChar(u'A' + signe));
                const bool change = n > 0 && signe != signes[k];
                QString& c = cellules[static_cast<size_t>(cote)][k];
                if (!double_) c = change ? glyphe : QString::number(degres % 30);
                else c = QString::number(degres % 30) + (change ? u' ' + glyphe : QString()) + u' ' +
                         QString::number(unites % 60).rightJustified(2, u'0');
            }
        }
        QStringList motif{Champ(temps[0], temps[1])};
        for (size_t k = 0; k < 6; ++k) motif << Champ(cellules[0][k], cellules[1][k]);
        bloc.lignes.emplace_back(QStringLiteral("^") + motif.join(u' ') + u'$');
        if (n == 0)
            for (size_t k = 0; k < 6; ++k)
                bloc.signes += (k ? QStringLiteral(" ") : QString()) + QChar(u'A' + signesLigne[k]);
        signes = signesLigne;
    }
    return bloc;
}

// The rows of block b (0 left, 1 right: either side of the middle of the A4 sheet, 595 points
// wide) of the first sheet of a PDF file of `feuilles` sheets, against `attendu`.
void ComparerBloc(const QString& chemin, size_t feuilles, int b, const BlocAttendu& attendu)
{
    SCOPED_TRACE(b == 0 ? "left block" : "right block");
    const QRegularExpression ligne(QStringLiteral("^\\d+ \\d\\d \\d\\d "));
    const auto pages = LignesMotsPdf(chemin, 1, b == 0 ? -1e9 : 297.5, b == 0 ? 297.5 : 1e9);
    ASSERT_EQ(pages.size(), feuilles);
    QStringList lues;
    bool tete = false;
    for (const LignePdf& l : pages[0]) {
        if (l.Texte() == attendu.signes) tete = true;
        if (ligne.match(l.Texte()).hasMatch()) lues << l.Texte();
    }
    EXPECT_TRUE(tete) << qPrintable(attendu.signes);
    ASSERT_EQ(static_cast<size_t>(lues.size()), attendu.lignes.size());
    for (size_t n = 0; n < attendu.lignes.size(); ++n) {
        const QString& lue = lues[static_cast<qsizetype>(n)];
        EXPECT_TRUE(attendu.lignes[n].match(lue).hasMatch())
            << "row " << n + 1 << ": " << qPrintable(lue) << " for " << qPrintable(attendu.lignes[n].pattern());
    }
}

// "Table of houses" for Placidus at London (51°32' N) in 2024, printed from its dialog: three A4
// sheets of two blocks of 60 rows; on the first, MC 0° to 59° on the left and 60° to 119° on the
// right, each row as the values computed here (the cusps to the nearest degree: 8.66° for cusp 11
// of the first row reads 9, the Ascendant 26.593° reads 26 36 in Cancer), with the minutes switch
// every column in degrees and minutes. The foot names the house system as the dialog does, then
// the notice line.
TEST_F(TableMaisonsImprimee, APlacidusTablePrintedFromItsDialogReadsTheCuspsOfItsRows)
{
    if (ProgrammePdftotext().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // Mean obliquity of 1 July 2024 (JD 2460492.5), IAU 1980.
    const Sphere sphere{(51 + 32 / 60.0) * kDeg, eraObl80(2460492.5, 0)};
    for (const bool minutes : {false, true}) {
        SCOPED_TRACE(minutes ? "with the minutes" : "whole degrees");
        EpGenererEph d(550);
        d.TxtLat->setText(QStringLiteral("51.32"));
        d.TxtAnnee[1]->setText(QStringLiteral("2024"));
        d.ChkAffMin->setChecked(minutes);
        d.ChxSys[0]->click();   // Placidus
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("table.pdf"));
        {
            QPdfWriter pdf(chemin);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setResolution(300);
            ASSERT_TRUE(d.GenererSur(pdf));
        }
        ASSERT_EQ(PagesPdf(chemin), 3);
        for (int b = 0; b < 2; ++b) ComparerBloc(chemin, 3, b, BlocPlacidus(sphere, 60 * b, 60, minutes));
        QStringList pied;
        const auto feuilles = LignesMotsPdf(chemin, 1);
        ASSERT_FALSE(feuilles.empty());
        for (const LignePdf& l : feuilles[0]) pied << l.Texte();
        ASSERT_FALSE(pied.isEmpty());
        EXPECT_EQ(pied.last().toStdString(),
                  (QStringLiteral("tropical Système Maisons : Placidus, ") + Ressources::Texte(5328)).toStdString());
    }
}

// The page on show printed from the viewer: page 2 of the screen's six, MC 60° to 89° on the left
// and 90° to 119° on the right, 30 rows a block as on the screen, alone on its sheet; the viewer
// still shows page 2.
TEST_F(TableMaisonsImprimee, ThePageOnShowPrintedFromTheViewerIsThatPageAlone)
{
    if (ProgrammePdftotext().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const Sphere sphere{(51 + 32 / 60.0) * kDeg, eraObl80(2460492.5, 0)};
    EpGenererEph d(550);
    d.TxtLat->setText(QStringLiteral("51.32"));
    d.TxtAnnee[1]->setText(QStringLiteral("2024"));
    d.ChxSys[0]->click();   // Placidus
    ASSERT_TRUE(d.GenererEcran());
    EpPageEph* v = d.Visionneuse();
    ASSERT_NE(v, nullptr);
    v->CmdNext->click();
    ASSERT_EQ(v->Page(), 2);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("page.pdf"));
    {
        QPdfWriter pdf(chemin);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(300);
        ASSERT_TRUE(v->ImprimerSur(pdf));
    }
    ASSERT_EQ(PagesPdf(chemin), 1);
    for (int b = 0; b < 2; ++b) ComparerBloc(chemin, 1, b, BlocPlacidus(sphere, 60 + 30 * b, 30, false));
    EXPECT_EQ(v->Page(), 2);
    v->close();
}
#endif

}  // namespace

}  // namespace essai_table_maisons_imprimee

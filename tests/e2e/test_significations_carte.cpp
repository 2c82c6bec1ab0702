// The significations of the natal chart as a user reads them under start code 369: the
// description of the chart's point block ends with "SIGNIFICATEURS" and the significations that
// hold, each listed with its counts.
#include "CarteAnne.h"
#include "ProgrammeEssai.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "drawing/DescriptionsCarte.h"
#include "drawing/ZonesClic.h"

#include <QRegularExpression>

namespace essai_significations_carte {

namespace {

using SignificationsProgramme = ProgrammeEssai;


using EssaiCartes::CarteAnne;

}  // namespace

TEST_F(SignificationsProgramme, ThePointBlockDescriptionListsTheSignificationsOfTheChart)
{
    Executer([](FrmPelwick&) {
        CarteAnne();
        MontrerThemeNatal();
        const int16_t code = CodeDemarrage;
        CodeDemarrage = 369;
        Visual::TypeZoneTrouvee = Visual::ZonePoint;
        Visual::IndexZoneTrouvee = -2;
        const QString texte = Visual::GetTexteZone(false, false).Texte;
        CodeDemarrage = code;
        const qsizetype debut = texte.indexOf(QStringLiteral("SIGNIFICATEURS :\n"));
        ASSERT_GE(debut, 0) << texte.toStdString();
        const QStringList lignes =
            texte.mid(debut + 17).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_FALSE(lignes.isEmpty()) << "a computed chart with its strengths meets some significations";
        const QStringList titres = {
            "Ing\u00e9nieux", "De l'esprit ++", "De l'esprit +", "De l'esprit",
            "Esprint indisciplin\u00e9 et turbulent",
            "Courage", "Intuition", "Mysticisme", "Savant, aptitudes pour les sciences", "Tendance au scepticisme",
            "Tendance \u00e0 la violence", "Volont\u00e9", "Significateur Voyage un ou 2 jours", "Grands voyages",
            "Finances"};
        const QRegularExpression forme(QStringLiteral("^\\* (.+?)(?: \\((\\d+)/(\\d+)\\))?$"));
        for (const QString& l : lignes) {
            const auto m = forme.match(l);
            ASSERT_TRUE(m.hasMatch()) << l.toStdString();
            EXPECT_TRUE(titres.contains(m.captured(1))) << l.toStdString();
            // Counts over the conditions tested; the two conditions of weight -1 of "Finances" count
            // -1 each in its number of conditions, which its positive answers may pass.
            if (m.capturedLength(2) && m.captured(1) != QStringLiteral("Finances"))
                EXPECT_LE(m.captured(2).toInt(), m.captured(3).toInt()) << l.toStdString();
        }
        // The Moon (near 28 Capricorn) and Mercury (near 8 Taurus) are about 100 degrees apart:
        // none of the Moon-Mercury significations holds.
        for (const char* t : {"* Ing\u00e9nieux", "* De l'esprit", "* Esprint"})
            EXPECT_FALSE(texte.contains(QString::fromUtf8(t))) << texte.toStdString();
    });
}

}  // namespace essai_significations_carte

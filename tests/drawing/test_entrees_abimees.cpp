// Damaged input: point lines of options and point list files, and colour scheme files, read
// without a crash; a line that does not resolve changes nothing.
#include "FixtureDessin.h"

#include "astro/PointsConfigurables.h"
#include "core/Messages.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/PointsSupplementaires.h"

#include <QTemporaryDir>
#include <random>

namespace essai_entrees_abimees {

// Each random line is compared with a copy of the table taken just before it. Only the slot named
// by the line's second field may differ afterwards.
TEST(EntreesAbimees, RandomPointLinesNeverTouchAnotherSlot)
{
    // The line reader writes to these globals, so both are copied here and put back after the
    // loop.
    const auto table = TablePointsSupplementaires;
    const auto defs = OptPointsDef;
    // The fixed seed replays the same sequence of lines, so a failing line can be found again.
    std::mt19937 g(17);
    const QString alphabet = QStringLiteral("PLAUTSMREXCHO0123456789,%-. \t\"");
    std::uniform_int_distribution<int> longueur(0, 40), lettre(0, int(alphabet.size()) - 1);
    for (int essai = 0; essai < 3000; ++essai) {
        QString ligne;
        const int n = longueur(g);
        for (int i = 0; i < n; ++i) ligne += alphabet[lettre(g)];
        const auto precedente = TablePointsSupplementaires;
        GestionListeCarte::TraiterLignePoint(ligne, true);
        const QStringList champs = ligne.split(u',');
        // value(1) yields an empty string when the line holds no comma, so such lines go through
        // the lookup as well.
        const int16_t slot = GestionListeCarte::IndexDePoint(champs.value(1));
        for (int s = 24; s <= 46; ++s) {
            if (s == slot) continue;
            // Slots 24 to 46 sit at positions 0 to 22 of the table, hence the offset of 24.
            ASSERT_EQ(TablePointsSupplementaires[size_t(s - 24)].Code, precedente[size_t(s - 24)].Code)
                << ligne.toStdString();
        }
    }
    TablePointsSupplementaires = table;
    OptPointsDef = defs;
}

TEST(EntreesAbimees, DamagedSchemeFilesAreReadAsFarAsTheyGo)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Config2.dat"));
    const QByteArray contenus[] = {
        QByteArray(),
        QByteArray("ESSAI:"),
        QByteArray("ESSAI:\r\n\"\r\n,,,\r\n99999999999999999999\r\n-1e308\r\nnan\r\n\xff\xfe\x00\x01"),
        QByteArray(5000, ','),
    };
    const auto avant = OptCouleur;
    for (const QByteArray& c : contenus) {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c);
        // Closing flushes the bytes to disk before the loader opens the same path.
        f.close();
        Messages::Enregistreur e;
        GestionCouleurs::ChargerSchemaCouleurs(QStringLiteral("ESSAI"), chemin);
        // Entry 105 must hold this grey after each of the four contents, the empty file included.
        // OptCouleur is not reset between them, so each load starts from what the previous one
        // left.
        EXPECT_EQ(OptCouleur[105], GestionCouleurs::RGB(192, 192, 192));
    }
    OptCouleur = avant;
}

}  // namespace essai_entrees_abimees

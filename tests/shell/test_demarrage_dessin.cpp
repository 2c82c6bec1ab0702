// Start-up wiring of the drawing layer: once the foundations are set up, every service that the
// drawing layer owns for the lower layers is installed, and the options store reads a point line
// through it.
#include "core/Dossiers.h"
#include "drawing/InstallationDessin.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "astro/PointsConfigurables.h"
#include "shell/Demarrage.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_demarrage_dessin {

TEST(DemarrageDessin, EveryDrawingHookIsSetAfterStartUp)
{
    QTemporaryDir documents;
    ASSERT_TRUE(documents.isValid());
    const QString programme = DossierProgramme, docs = DossierDocuments, local = DossierLocal, appData = DossierAppData;
    DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
    DossierDocuments = DossierLocal = DossierAppData = documents.path() + u'/';
    Demarrage::InitialiserFondations();
    EXPECT_EQ(Dessin::ServicesManquants().join(u' '), QString());
    // The options store's hook reads a point line into the record of its slot.
    ASSERT_TRUE(OptionsVoisins::services.LirePointListe);
    OptionsVoisins::services.LirePointListe(QStringList{QStringLiteral("AST"), QStringLiteral("30"),
                                                        QStringLiteral("5"), QStringLiteral("Ves"),
                                                        QStringLiteral("Vesta"), QStringLiteral("%0")});
    EXPECT_EQ(TablePointsSupplementaires[30 - 24].Type, -5);
    EXPECT_EQ(TablePointsSupplementaires[30 - 24].Code, 4);
    // A midpoint made for one chart (type 4) goes back to the default point of its number, with
    // the name of that point, through the point list the start-up installed.
    PointSupplementaire& r = TablePointsSupplementaires[31 - 24];
    r = PointSupplementaire{4, 12, QStringLiteral("Mi"), QStringLiteral("Milieu"), 13, 14, false, true};
    ASSERT_TRUE(ASTHEME::ServicesPointsInstalles().ReinitialiserPointSupplementaire);
    ASTHEME::ServicesPointsInstalles().ReinitialiserPointSupplementaire(31);
    EXPECT_EQ(r.Type, -12);
    EXPECT_EQ(r.Code, 31);
    EXPECT_EQ(r.Code2, -1);
    EXPECT_EQ(r.Code3, -1);
    EXPECT_NE(r.NomLong.trimmed(), QStringLiteral("Milieu"));
    EXPECT_FALSE(r.NomLong.trimmed().isEmpty());
    DossierProgramme = programme;
    DossierDocuments = docs;
    DossierLocal = local;
    DossierAppData = appData;
}

}  // namespace essai_demarrage_dessin

// The place of a stored chart at a pole: the latitude "90N00" or "90S00" loads as it is typed,
// without a notice of an erroneous line; a latitude beyond the pole is still reported.

#include "charts/LigneCarte.h"
#include "core/CartesSlots.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace essai_lieu_pole {

TEST(LieuPole, AChartAtAPoleLoadsItsLatitudeWithoutANotice)
{
    QStringList notices;
    SA::LignesErroneesRetenues = &notices;
    struct Cas { const char* latitude; float attendue; bool signalee; };
    // The two poles (90 degrees) and a latitude one minute beyond one.
    const Cas cas[] = {{"90N00", 90.0f, false}, {"90S00", -90.0f, false}, {"89N59", 89.0f + 59.0f / 60, false},
                       {"90N01", 0.0f, true}};
    for (const Cas& c : cas) {
        notices.clear();
        EnregLigneCarte e;
        e.Nom = QStringLiteral("Expedition");
        e.Longitude = QStringLiteral("0E00");
        e.Latitude = QString::fromLatin1(c.latitude);
        SA::ChargerLieuCarte(e, 0);
        EXPECT_NEAR(LatitudeLieuSlot[0], c.attendue, 1e-5) << c.latitude;
        EXPECT_EQ(!notices.isEmpty(), c.signalee) << c.latitude << ": " << notices.join(u'|').toStdString();
        if (c.signalee && !notices.isEmpty()) {
            EXPECT_TRUE(notices[0].endsWith(QStringLiteral("90N01  "))) << notices[0].toStdString();
        }
    }
    SA::LignesErroneesRetenues = nullptr;
}

}  // namespace essai_lieu_pole

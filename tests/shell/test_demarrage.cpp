/*
 * Checks two start-up steps on their own: turning a short date format into a three-letter order,
 * and choosing the cipher's text mode, which a round trip of accented text must then respect.
 */
#include "core/Blowfish.h"
#include "core/LigneCommande.h"
#include "shell/Demarrage.h"

#include <gtest/gtest.h>

namespace essai_demarrage {

TEST(Demarrage, DateOrderFromTheShortFormat)
{
    struct Cas { const char* format; const char* ordre; };
    for (const Cas c :
         {Cas{"dd/MM/yyyy", "JMA"}, {"M/d/yy", "MJA"}, {"yyyy-MM-dd", "AMJ"}, {"d.M.yy", "JMA"}, {"", "JMA"}})
        EXPECT_EQ(Demarrage::OrdreDateDeFormat(QString::fromLatin1(c.format)), QString::fromLatin1(c.ordre))
            << c.format;
}

TEST(Demarrage, CipherSelfTestAndForcedUnicode)
{
    CodeDemarrage = 0;
    Demarrage::InitialiserChiffre();
    const bool unicode = ModeUnicodeChiffre;
    const QString t = QString::fromUtf8("Zürich, née le");
    // Outside Unicode mode the round trip gives back upper case, so the expected text follows the
    // mode just chosen.
    EXPECT_EQ(Blowfish::ChiffrerTexteBinaire(false, Blowfish::ChiffrerTexteBinaire(true, t)),
              unicode ? t.toUpper() : t);
    // Start code 969 must give Unicode mode whatever code 0 gave.
    CodeDemarrage = 969;
    Demarrage::InitialiserChiffre();
    EXPECT_TRUE(ModeUnicodeChiffre);
    CodeDemarrage = 0;
    ModeUnicodeChiffre = false;
}

}  // namespace essai_demarrage

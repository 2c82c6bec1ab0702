// The background picture chooser as the user meets it: one series of pictures at a time (the
// series kept at each choice), the surplus buttons hidden and reused when the series changes, a
// picture clicked handed back; the black-background scheme asked with the astronomy series is
// loaded when the chooser closes by OK, by a picture or by its close box, never by Cancel.
#include "common/LangueChargee.h"
#include "core/Dossiers.h"
#include "dialoguesoptions/forms/Fond.h"
#include "options/Options.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>

namespace essai_fond {

namespace {

class FondDialogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dossier.isValid());
        m_langue.emplace(1, QStringLiteral("FR"));
        m_documents = DossierDocuments;
        m_programme = DossierProgramme;
        m_serie = OptInt[230];
        m_couleurs = OptCouleur;
        DossierDocuments = m_dossier.path() + u'/';
        DossierProgramme = m_dossier.path() + u'/';
        ASSERT_TRUE(QDir(m_dossier.path()).mkpath(QStringLiteral("Velmor_Symbols")));
        // Two pictures of the parchment series, one of the astronomy series (the character after
        // "Fond" a digit 1 to 9, or not).
        for (const char* nom : {"Fond1.bmp", "Fond2Bleu.jpg", "FondSerie2.jpg"}) {
            QFile f(m_dossier.filePath(QStringLiteral("Velmor_Symbols/") + QLatin1String(nom)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // The black-background scheme: its first colour black.
        QFile schemas(m_dossier.filePath(QStringLiteral("Config2.dat")));
        ASSERT_TRUE(schemas.open(QIODevice::WriteOnly));
        schemas.write("ARCENCIEL: black background\n0\n");
    }
    void TearDown() override
    {
        DossierDocuments = m_documents;
        DossierProgramme = m_programme;
        OptInt[230] = m_serie;
        OptCouleur = m_couleurs;
        m_langue.reset();
    }
    static int Visibles(const Fond& d)
    {
        int n = 0;
        for (const QToolButton* b : d.ChxFond) n += b->isVisibleTo(&d) ? 1 : 0;
        return n;
    }

private:
    QTemporaryDir m_dossier;
    std::optional<LangueChargee> m_langue;
    QString m_documents, m_programme;
    int16_t m_serie = 0;
    decltype(OptCouleur) m_couleurs{};
};

TEST_F(FondDialogue, EachSeriesShowsItsPicturesAndIsKeptAtOnce)
{
    OptInt[230] = 0;
    Fond d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Fond des cartes"));
    EXPECT_TRUE(d.ChxSerie[0]->isChecked());
    EXPECT_EQ(Visibles(d), 2);
    EXPECT_FALSE(d.ChkFondNoir->isVisibleTo(&d));
    d.ChxSerie[1]->click();
    EXPECT_EQ(OptInt[230], 1);
    EXPECT_EQ(Visibles(d), 1);
    EXPECT_TRUE(d.ChkFondNoir->isVisibleTo(&d));
    EXPECT_TRUE(d.ChxFond[0]->text().endsWith(QStringLiteral("FondSerie2.jpg"))) << qPrintable(d.ChxFond[0]->text());
    // Back to the parchment series: the buttons made are used again, none is added.
    d.ChxSerie[0]->click();
    EXPECT_EQ(OptInt[230], 0);
    EXPECT_EQ(d.ChxFond.size(), 2u);
    EXPECT_EQ(Visibles(d), 2);
}

TEST_F(FondDialogue, TheBlackSchemeIsLoadedByEveryClosingButCancel)
{
    struct Cas {
        const char* quoi;
        int fermeture;   // 0 OK, 1 Cancel, 2 the close box, 3 a picture
        bool schema;
        bool image;
    };
    for (const Cas& c : {Cas{"OK", 0, true, false}, Cas{"Cancel", 1, false, false}, Cas{"close box", 2, true, false},
                         Cas{"picture", 3, true, true}}) {
        SCOPED_TRACE(c.quoi);
        OptInt[230] = 1;
        OptCouleur.fill(-7);
        Fond d;
        QTimer::singleShot(0, &d, [&d, &c] {
            d.ChkFondNoir->setChecked(true);
            // The box hidden with the other series still counts.
            d.ChxSerie[0]->click();
            if (c.fermeture == 0) d.CmdOP[0]->click();
            else if (c.fermeture == 1) d.CmdOP[1]->click();
            else if (c.fermeture == 2) d.close();
            else d.ChxFond[0]->click();
        });
        d.exec();
        EXPECT_EQ(OptCouleur[0] == 0, c.schema);
        EXPECT_EQ(d.Choix().has_value(), c.image);
        if (c.image) {
            EXPECT_TRUE(d.Choix()->endsWith(QStringLiteral(".bmp")) || d.Choix()->endsWith(QStringLiteral(".jpg")));
        }
    }
}

}  // namespace

}  // namespace essai_fond

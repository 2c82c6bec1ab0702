// The keyword files and the lexicons of synonyms shipped with the program, in the four languages:
// the keyword report of a text counts the groups the user reads, the longer phrases taken off
// the words they hold, and the comment lines are never read as keywords; the lexicon lists its
// lines of synonyms in name order.

#include "outils_textes.h"

#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "texts/AccesTexte.h"
#include "texts/RecherchesModules.h"

#include <QFile>
#include <QRegularExpression>

namespace essai_mots_clefs_livres {

namespace {

class MotsClefsLivres : public DossiersTextes {
protected:
    void SetUp() override
    {
        DossiersTextes::SetUp();
        DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
    }
};

QString Lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? Cp1252::Decoder(f.readAll()) : QString();
}

TEST_F(MotsClefsLivres, EveryFieldOfTheKeywordFilesIsACommentTheMarkOrAGroupOfWords)
{
    const QRegularExpression groupe(QStringLiteral("^[\\w'\\- ]+(,[\\w'\\- ]+)*$"),
                                    QRegularExpression::UseUnicodePropertiesOption);
    for (const char* l : {"FR", "US", "IT", "SP"}) {
        SCOPED_TRACE(l);
        const QString texte = Lire(DossierProgramme + QStringLiteral("Mots%1.dat").arg(QLatin1String(l)));
        ASSERT_FALSE(texte.isEmpty());
        int groupes = 0;
        bool marque = false;
        for (const QString& champ : GestionTextes::ChampsMotsClefs(texte)) {
            if (champ.isEmpty() || champ.startsWith(u'\'')) continue;
            if (champ.startsWith(QLatin1String("_ON"))) {
                marque = true;
                continue;
            }
            EXPECT_TRUE(groupe.match(champ).hasMatch()) << champ.toStdString();
            EXPECT_EQ(champ, champ.toLower()) << champ.toStdString();
            if (marque) ++groupes;
        }
        EXPECT_TRUE(marque);
        EXPECT_GE(groupes, 40);
    }
}

// Counted by hand in the sentences below: "amour" twice, once inside "amour-propre" (taken off);
// "sens" twice, once inside "bon sens" (taken off), with "foi" in its group; "travail" and
// "métier" in one group. The largest totals come first.
TEST_F(MotsClefsLivres, TheReportCountsTheGroupsOfTheShippedFile)
{
    struct Cas {
        int16_t langue;
        const char* texte;
        const char* rapport;
    } cas[] = {
        {1,
         "Votre amour-propre se blesse vite, mais votre amour vous porte. Le bon sens guide votre travail et "
         "votre m\u00e9tier, et la foi donne un sens \u00e0 vos choix.",
         "\r\ntravail, m\u00e9tier, profession, emploi : 2"
         "\r\nspiritualit\u00e9, foi, croyances, sens : 2"
         "\r\namour, aimer, amoureux, amoureuse, tendresse, affection : 1"},
        {2,
         "Your self-love is easily hurt, yet love carries you. Common sense guides your work and your "
         "profession, and faith gives meaning to your choices; in order to grow, keep some order.",
         "\r\nwork, job, profession, occupation, trade : 2"
         "\r\nspirituality, faith, beliefs, meaning : 2"
         "\r\nlove, loving, affection, tenderness, romance : 1"
         "\r\norganisation, method, order, precision : 1"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.langue);
        const QString t = QString::fromUtf8(c.texte);
        EXPECT_EQ(GestionTextes::ChercherMotsClefs(t, c.langue).toStdString(),
                  (t + QStringLiteral("\r\n\r\n") + Ressources::Texte(4830) + SeparateurDeuxPoints +
                   QStringLiteral("\r\n") + QString::fromUtf8(c.rapport))
                      .toStdString());
    }
}

TEST_F(MotsClefsLivres, TheLexiconsListTheirLinesOfSynonymsInNameOrder)
{
    for (int16_t l = 1; l <= 4; ++l) {
        SCOPED_TRACE(l);
        LangueTextes = l;
        const QStringList lignes = AccesTexte::Synonymes();
        ASSERT_GE(lignes.size(), 25);
        for (const QString& ligne : lignes) {
            EXPECT_FALSE(ligne.startsWith(u'\'')) << ligne.toStdString();
            EXPECT_GE(ligne.count(u'|'), 2) << ligne.toStdString();
        }
        // Name order: letters compared without their accents.
        const auto replie = [](const QString& s) {
            QString r;
            for (const QChar c : s.normalized(QString::NormalizationForm_D))
                if (c.category() != QChar::Mark_NonSpacing) r += c.toLower();
            return r;
        };
        QStringList tries = lignes;
        std::sort(tries.begin(), tries.end(),
                  [&](const QString& a, const QString& b) { return replie(a) < replie(b); });
        EXPECT_EQ(lignes, tries);
    }
}

}  // namespace

}  // namespace essai_mots_clefs_livres

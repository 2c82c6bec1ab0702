// Two users, one after the other, in one process (as the tests and the benchmarks run the program):
// the second user's first start saves its options in the second user's own options folder, and
// nothing is written into the first user's home once it is gone. The option-set entries of the
// first run's menu named the first home's options file; a later start that still followed them
// saved its options there, made the removed home again (folders left in the temporary folder
// holding only Documents/Velmor11/Velmor_Options/Options.dat) and left its own folder with the
// factory options.
#include "ProgrammeEssai.h"
#include "options/JeuxOptions.h"

#include <QFileInfo>

namespace essai_maisons_successives {

namespace {

class MaisonsSuccessives : public ProgrammeEssai {};

}  // namespace

TEST_F(MaisonsSuccessives, TheSecondUsersOptionsStayInTheirFolderAndTheFirstHomeIsNotMadeAgain)
{
    // The first user: the option-set menu ticks the entry of the current options file, as when the
    // user opens it.
    QString premiereMaison, premieresOptions;
    {
        QTemporaryDir maison;
        ASSERT_TRUE(maison.isValid());
        MaisonEssai environnement;
        environnement.Entrer(maison.path(), {"PATH"});
        Executer([&](FrmPelwick&) {
            OPNEW::CocherJeuOptionsCourant();
            premieresOptions = DossierDocuments + QStringLiteral("Velmor_Options/Options.dat");
        });
        environnement.Restaurer();
        premiereMaison = maison.path();
        ASSERT_TRUE(premieresOptions.startsWith(premiereMaison)) << qPrintable(premieresOptions);
        EXPECT_TRUE(QFileInfo::exists(premieresOptions));
        EXPECT_FALSE(CochesJeuxOptions.isEmpty()) << "the option-set menu ticks no entry";
    }
    ASSERT_FALSE(QFileInfo::exists(premiereMaison));

    // The second user, in the fixture's home.
    QString options;
    Executer([&](FrmPelwick&) { options = DossierDocuments + QStringLiteral("Velmor_Options/Options.dat"); });
    EXPECT_TRUE(options.startsWith(m_maison.path())) << qPrintable(options);
    EXPECT_TRUE(QFileInfo(options).isFile()) << qPrintable(options);
    EXPECT_FALSE(QFileInfo::exists(premiereMaison)) << "the first user's home was written to after it was removed: "
                                                    << qPrintable(premiereMaison);
}

}  // namespace essai_maisons_successives

// The printer options dialog in the program's language, as the Options menu opens it over the start
// chart: its caption, the captions of its printer, colour, orientation and quality frames, the
// label of the dial size and its buttons, as the French and English text tables write them
// (langlib/texts/FR.txt, US.txt), each frame caption ended as the language ends a label (" :" in
// French, ":" in English).

#include "ProgrammeEssai.h"
#include "windows/FrmImprimante.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>

namespace essai_impression_langues {

namespace {

struct Langue {
    const char* code;   // the language switch of the command line
    const char* titre;
    std::array<const char*, 4> cadres;   // printer, colours, orientation, quality
    std::array<const char*, 4> choix;    // colour, black, portrait, landscape
    const char* cadran;                  // the dial size's label
    const char* aucune;                  // the printer frame on a system without printers
    std::array<const char*, 3> boutons;  // OK, Cancel, Help
};

using ImpressionLangues = ProgrammeEnLangue<Langue>;

}  // namespace

TEST_P(ImpressionLangues, ThePrinterOptionsReadInTheProgramsLanguage)
{
    ExecuterDansLaLangue([](FrmPelwick&) {
        const Langue& l = GetParam();
        MontrerThemeNatal();
        bool vu = false;
        Veilleur veilleur({{QStringLiteral("FrmImprimante"), [&](QWidget* w) {
                                auto* f = static_cast<FrmImprimante*>(w);
                                vu = true;
                                if (const QString dossier = qEnvironmentVariable("VELMOR_GALERIE");
                                    !dossier.isEmpty()) {
                                    QDir().mkpath(dossier);
                                    f->grab().save(QDir(dossier).filePath(QStringLiteral("imprimante_%1.png")
                                                                              .arg(QString::fromLatin1(l.code))));
                                }
                                EXPECT_EQ(f->windowTitle().toStdString(), l.titre);
                                const QWidget* const cadres[] = {f->CadIP, f->ChxImpNoir[1]->parentWidget(),
                                                                 f->ChxOrient[0]->parentWidget(), f->CadQualite};
                                for (size_t i = 0; i < 4; ++i)
                                    if (auto* g = qobject_cast<const QGroupBox*>(cadres[i]))
                                        EXPECT_EQ(g->title().toStdString(), l.cadres[i]);
                                    else
                                        ADD_FAILURE() << "no frame " << i;
                                QStringList choix;
                                for (const QRadioButton* b : {f->ChxImpNoir[1], f->ChxImpNoir[0], f->ChxOrient[0],
                                                              f->ChxOrient[1]})
                                    choix << b->text();
                                QStringList attendus;
                                for (const char* c : l.choix) attendus << QString::fromUtf8(c);
                                EXPECT_EQ(choix.join(u'|').toStdString(), attendus.join(u'|').toStdString());
                                EXPECT_EQ(f->LibDialSize->text().toStdString(), l.cadran);
                                if (QPrinterInfo::availablePrinterNames().isEmpty()) {
                                    auto* aucune = f->findChild<QLabel*>(QStringLiteral("EtiAucuneImprimante"));
                                    EXPECT_EQ(aucune ? aucune->text().toStdString() : std::string(), l.aucune);
                                }
                                EXPECT_EQ(f->CmdOk->text().toStdString(), l.boutons[0]);
                                EXPECT_EQ(f->CmdCan->text().toStdString(), l.boutons[1]);
                                EXPECT_EQ(f->CmdAid->text().toStdString(), l.boutons[2]);
                                f->CmdCan->click();
                            }}});
        Commande(265);
        EXPECT_TRUE(vu);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
}

INSTANTIATE_TEST_SUITE_P(
    FrancaisAnglais, ImpressionLangues,
    ::testing::Values(
        Langue{
            "FR",
            "Options :  IMPRIMANTE",
            {"Choix de l'imprimante :", "Couleurs :", "Orientation :", "Qualit\u00e9 d'impression :"},
            {"Imprimer en couleur", "Imprimer en noir", "Portrait", "Paysage"},
            "(Taille cadran :)",
            "Aucune imprimante n'est install\u00e9e sur ce syst\u00e8me : l'impression propose alors un fichier PDF.",
            {"&Ok", "A&nnuler", "&Aide"}},
        Langue{"US",
               "Options: PRINTER",
               {"Printer choice:", "Colours:", "Orientation:", "Print quality:"},
               {"Print in colour", "Print in black", "Portrait", "Landscape"},
               "(Dial size:)",
               "No printer is installed on this system: printing then offers a PDF file.",
               {"&OK", "&Cancel", "&Help"}}),
    [](const ::testing::TestParamInfo<Langue>& i) { return std::string(i.param.code); });

}  // namespace essai_impression_langues

// The graphics and display page on the user's path: a natal chart on screen, Options -> graphics
// and display, the traditional square and Aries at the top chosen; Preview draws the chart again
// while the options file stays as it was; OK saves the choice. And the options pages of the loop,
// one table over the registry: an untouched OK, a Cancel after changes and a Preview then Cancel
// leave the options file byte for byte as it was.
#include "ProgrammeEssai.h"

#include "AideEssai.h"
#include "core/Ressources.h"
#include "dialoguesoptions/forms/FrmOpt1.h"
#include "dialoguesoptions/forms/FrmOpt2.h"
#include "core/Dossiers.h"
#include "drawing/DessinSymboles.h"
#include "dialoguesoptions/forms/FrmOpt4.h"
#include "dialoguesoptions/forms/FrmOpt6.h"
#include "dialoguesoptions/forms/FrmEcranChoix.h"
#include "dialoguesoptions/forms/Maitrise.h"
#include "dialoguesoptions/forms/FrmForces.h"
#include "techniques/ForcesUtilisateur.h"
#include "dialoguesoptions/forms/SelecteurCouleur.h"
#include "dialoguesoptions/FichierParts.h"
#include "dialoguesoptions/forms/FrmOptAvance.h"
#include "dialoguesoptions/forms/FrmOptSymb.h"
#include "dialoguesoptions/forms/Chk1.h"
#include "options/GestionOptionsNoms.h"
#include "dialoguesoptions/forms/FrmZodInegal.h"
#include "dialoguesoptions/forms/FrmOptionsSaisie.h"
#include "dialoguesoptions/forms/FrmOptRevaru.h"
#include "dialoguesoptions/forms/FrmParts.h"
#include "dialoguesoptions/forms/V7FrmFileOpt.h"
#include "options/BoucleOptions.h"
#include "options/CycleOptions.h"
#include "options/forms/BarreOnglets.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/OptionsFichier.h"
#include "texts/Abreviations.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTreeWidget>
#include <QTest>
#include <QApplication>
#include <QAbstractButton>

namespace essai_options_graphisme {

namespace {

const QString kJour =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

QByteArray Contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The slots that differ between two states of the options, for the failure messages.
QString Differences(const InstantaneOptions& a, const InstantaneOptions& b)
{
    QStringList r;
    for (size_t i = 0; i < a.Int.size(); ++i)
        if (a.Int[i] != b.Int[i]) r << QStringLiteral("OptInt(%1) %2 -> %3").arg(i).arg(a.Int[i]).arg(b.Int[i]);
    for (size_t i = 0; i < a.Int2.size(); ++i)
        if (a.Int2[i] != b.Int2[i]) r << QStringLiteral("OptInt2(%1) %2 -> %3").arg(i).arg(a.Int2[i]).arg(b.Int2[i]);
    for (size_t i = 0; i < a.Str.size(); ++i)
        if (a.Str[i] != b.Str[i]) r << QStringLiteral("OptStr(%1) %2 -> %3").arg(i).arg(a.Str[i], b.Str[i]);
    for (size_t i = 0; i < a.Couleur.size(); ++i)
        if (a.Couleur[i] != b.Couleur[i]) r << QStringLiteral("OptCouleur(%1)").arg(i);
    for (size_t i = 0; i < a.Reel.size(); ++i)
        if (a.Reel[i] != b.Reel[i]) r << QStringLiteral("OptReel(%1) %2 -> %3").arg(i).arg(a.Reel[i]).arg(b.Reel[i]);
    if (a.Simple != b.Simple) r << QStringLiteral("OptSimple");
    if (a.Zod != b.Zod) r << QStringLiteral("OptZod");
    if (a.PointsDef != b.PointsDef) r << QStringLiteral("OptPointsDef");
    if (a.MiPoints != b.MiPoints) r << QStringLiteral("OptMiPoints");
    if (a.Titre != b.Titre) r << QStringLiteral("OptTitre");
    return r.join(u'\n');
}

QRadioButton* Entree(const std::vector<QRadioButton*>& boutons, int tag)
{
    for (QRadioButton* b : boutons)
        if (b->property("Tag").toInt() == tag) return b;
    return nullptr;
}

class OptionsGraphisme : public ProgrammeEssai {};

TEST_F(OptionsGraphisme, PreviewDrawsTheSquareChartWithoutSavingAndOkSavesIt)
{
    bool vu = false, fichierIntactApresApercu = false;
    QImage avantApercu, apresApercu;
    QString legende;
    QByteArray fichierAvant;
    QString chemin;
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            ASSERT_EQ(CommandeFenetre, 78);
            ASSERT_NE(GestionCarte::FenetreCourante(), nullptr);
            // Made once the natal chart is shown: it cancels every window it does not know, and
            // would race the chart parameters dialog that the natal chart's helper accepts.
            Veilleur veilleur({{QStringLiteral("FrmOpt1"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmOpt1*>(w);
                                    vu = true;
                                    QRadioButton* carre = Entree(f->ChxMethode, 6);
                                    QRadioButton* belier = Entree(f->ChxGauche, 4);
                                    if (!carre || !belier) {
                                        f->CmdOP[1]->click();
                                        return;
                                    }
                                    legende = carre->text();
                                    belier->click();
                                    carre->click();
                                    // The square chart has no Aspects tab and no orientation choice.
                                    EXPECT_FALSE(belier->isEnabled());
                                    EXPECT_TRUE(f->CmdOP[0]->isEnabled());
                                    avantApercu = GestionCarte::FenetreCourante()->Pic[0]->Surface().Image().copy();
                                    f->CmdOP[0]->click();
                                    EXPECT_TRUE(f->isVisible());   // the page stays open
                                    apresApercu = GestionCarte::FenetreCourante()->Pic[0]->Surface().Image().copy();
                                    fichierIntactApresApercu = Contenu(chemin) == fichierAvant;
                                    f->CmdGo->click();
                                }}});

            chemin = OPNEW::CheminOptionsCourant(true);
            fichierAvant = Contenu(chemin);
            ASSERT_FALSE(fichierAvant.isEmpty());
            ASSERT_EQ(OptInt[29], 0);
            Commande(259);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            ASSERT_TRUE(vu);
            EXPECT_EQ(legende, Ressources::Texte(2143));
            EXPECT_TRUE(fichierIntactApresApercu);
            EXPECT_FALSE(avantApercu.isNull());
            EXPECT_NE(avantApercu, apresApercu) << "the preview drew the chart again";
            EXPECT_FALSE(DialogueAnnule);
            // The options file holds the choice: read back over other values in memory.
            EXPECT_NE(Contenu(chemin), fichierAvant);
            OptInt[29] = 0;
            OptInt[188] = 1;
            OPNEW::LireEcrireOptions(false, false);
            EXPECT_EQ(OptInt[29], 6);
            EXPECT_EQ(OptInt[188], 4);
        },
        [] { ThemeDuDemarrage(kJour); });
}

// Each page of the loop built on the options-page base, reached from the main window's Options
// menu: how a user changes something on it.
struct PageEssai {
    int16_t commande;
    const char* classe;
    std::function<void(QWidget*)> changer;
};

const PageEssai kPages[] = {
    {259, "FrmOpt1",
     [](QWidget* w) {
         auto* f = static_cast<FrmOpt1*>(w);
         Entree(f->ChxMethode, 13)->click();
         f->CasDbl->click();
         f->TX1[2]->setText(QStringLiteral("150"));
     }},
    {260, "FrmOpt2",
     [](QWidget* w) {
         auto* f = static_cast<FrmOpt2*>(w);
         for (size_t r = 0; r < 3 && r < f->ChkPl1.size(); ++r) f->ChkAs1[r]->click();
         f->CmdDetails->click();
         f->CmdHarmo->click();
         f->MenIni[0]->trigger();   // every programmable point back to its own default
     }},
    {262, "FrmOpt4",
     [](QWidget* w) {
         auto* f = static_cast<FrmOpt4*>(w);
         f->PicTab->setCurrentIndex(2);
         f->Div[0]->click();
         f->Selecteur->txtRGB[2]->setText(QStringLiteral("128"));
         f->PicTab->setCurrentIndex(1);
         f->ChkZod[3]->click();
         f->Zod[5]->click();
         f->Selecteur->PointerSpectre(40, 60);
         f->ChxCoPl[2]->click();
     }},
    {264, "FrmOpt6",
     [](QWidget* w) {
         auto* f = static_cast<FrmOpt6*>(w);
         f->ChxMai[1]->click();
         f->ChxSid[1]->click();
         f->TxtZod->setText(QStringLiteral("23.5125"));
         f->ChxNL[1]->click();
         f->LibReinit->linkActivated(QStringLiteral("#"));
         f->ChxSid[4]->click();
     }},
    {547, "FrmOptSymb",
     [](QWidget* w) {
         auto* f = static_cast<FrmOptSymb*>(w);
         f->ChxSymbPla[4]->click();
         f->ChxSymbZod[5]->click();
         if (f->ChxPla[5]->isVisible()) f->ChxPla[5]->click();
     }},
    {498, "FrmOptAvance",
     [](QWidget* w) {
         auto* f = static_cast<FrmOptAvance*>(w);
         f->TxtTailleFixe->setText(QStringLiteral("130"));
         f->ChkTraitsIP->click();
         f->ChkLogo->click();
         f->ChxFont[1]->click();
         f->TxtHor->setText(QStringLiteral("12"));
     }},
    {418, "FrmOptionsSaisie",
     [](QWidget* w) {
         auto* f = static_cast<FrmOptionsSaisie*>(w);
         f->ChxAffCarte[2]->click();
         f->ChxNat[1]->click();
         f->ChxWin8[0]->click();
     }},
    {500, "FrmOptRevaru",
     [](QWidget* w) {
         auto* f = static_cast<FrmOptRevaru*>(w);
         f->ChxSymb[1]->click();
         f->ChxCoul[1]->click();
         f->TxtDimCar->setText(QStringLiteral("130"));
         f->ChxDC[3]->click();
     }},
    {502, "FrmParts",
     [](QWidget* w) {
         auto* f = static_cast<FrmParts*>(w);
         f->TxtPart->setText(QStringLiteral("Essai"));
         f->CmbPla[0]->setCurrentIndex(1);
         f->CmdAdd->click();
     }},
    {504, "FrmParts",
     [](QWidget* w) {
         auto* f = static_cast<FrmParts*>(w);
         f->TxtPart->setText(QStringLiteral("Essai"));
         for (int k = 0; k < 3; ++k) f->CmbPla[size_t(k)]->setCurrentIndex(k + 1);
         f->CmdAdd->click();
     }},
};

enum class Fin { OkSansToucher, AnnulerApresChangement, ApercuPuisAnnuler };

TEST_F(OptionsGraphisme, EveryPageLeavesTheOptionsFileAsItWasUnlessTheUserAcceptsAChange)
{
    for (const PageEssai& page : kPages) {
        for (const Fin fin : {Fin::OkSansToucher, Fin::AnnulerApresChangement, Fin::ApercuPuisAnnuler}) {
            SCOPED_TRACE(testing::Message() << "page " << page.commande << " ending " << int(fin));
            bool vu = false;
            Executer(
                [&](FrmPelwick&) {
                    MontrerThemeNatal();
                    Veilleur veilleur({{QString::fromLatin1(page.classe), [&](QWidget* w) {
                                            vu = true;
                                            auto* p = static_cast<PageOptions*>(w);
                                            if (fin == Fin::OkSansToucher) {
                                                p->CmdGo->click();
                                                return;
                                            }
                                            page.changer(w);
                                            if (fin == Fin::ApercuPuisAnnuler) p->CmdOP[0]->click();
                                            p->CmdOP[1]->click();
                                        }}});

                    const QString chemin = OPNEW::CheminOptionsCourant(true);
                    const QByteArray avant = Contenu(chemin);
                    const auto memoire = InstantaneOptions::Prendre();
                    ASSERT_FALSE(avant.isEmpty());
                    Commande(page.commande);
                    EXPECT_TRUE(vu);
                    EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
                    EXPECT_EQ(Contenu(chemin), avant);
                    // OptInt(167) notes the zodiac the second level was drawn with: ending a page of
                    // the loop brings it to the zodiac option, as every dialog of the loop does.
                    auto apres = InstantaneOptions::Prendre();
                    apres.Int[167] = memoire.Int[167];
                    EXPECT_TRUE(apres == memoire) << qPrintable(Differences(memoire, apres));
                    // The parts editor writes its file only for a change accepted.
                    EXPECT_FALSE(QFileInfo::exists(FichierParts::CheminUtilisateur(false)));
                    EXPECT_FALSE(QFileInfo::exists(FichierParts::CheminUtilisateur(true)));
                },
                [] { ThemeDuDemarrage(kJour); });
        }
    }
}

}  // namespace

namespace {

// Answers the question of the option files dialog with Yes and notes every box's text.
Veilleur::Reponse BoiteOui(QStringList& textes)
{
    return [&textes](QWidget* w) {
        auto* m = static_cast<QMessageBox*>(w);
        textes << m->text();
        if (QAbstractButton* oui = m->button(QMessageBox::Yes)) oui->click();
        else m->accept();
    };
}

Veilleur::Reponse ChoisirFichier(const QString& nom)
{
    return [nom](QWidget* w) {
        auto* f = static_cast<V7FrmFileOpt*>(w);
        for (QRadioButton* b : f->ChxNamFilOpt)
            if (b->property("Tag").toString().endsWith(nom)) b->click();
        f->CmdOP[0]->click();
    };
}

TEST_F(OptionsGraphisme, TheOptionsMenuRefusesADamagedCopyAndDeletesAnotherSet)
{
    QStringList textes;
    Executer([&](FrmPelwick&) {
        // A chart on screen: the copy redraws it with the options copied.
        MontrerThemeNatal();
        const QString courant = OPNEW::CheminOptionsCourant(true);
        const QString dossier = QFileInfo(courant).path() + u'/';
        ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, dossier + QStringLiteral("Options01.opt"), true));
        {
            const QByteArray complet = Contenu(courant);
            QFile f(dossier + QStringLiteral("Options02.opt"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(complet.left(complet.size() / 3));
        }
        const QByteArray avant = Contenu(courant);
        {
            Veilleur veilleur({{QStringLiteral("V7FrmFileOpt"), ChoisirFichier(QStringLiteral("Options02.opt"))},
                               {QStringLiteral("QMessageBox"), BoiteOui(textes)}});
            Commande(387);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        }
        ASSERT_EQ(textes.size(), 2) << qPrintable(textes.join(u'\n'));
        EXPECT_EQ(textes[1],
                  Ressources::TexteParametres(8810, {QStringLiteral("|1"), QStringLiteral("Options02.opt")}));
        EXPECT_EQ(Contenu(courant), avant);
        textes.clear();
        {
            Veilleur veilleur({{QStringLiteral("V7FrmFileOpt"), ChoisirFichier(QStringLiteral("Options01.opt"))},
                               {QStringLiteral("QMessageBox"), BoiteOui(textes)}});
            Commande(388);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        }
        EXPECT_EQ(textes.size(), 1) << qPrintable(textes.join(u'\n'));
        EXPECT_FALSE(QFileInfo::exists(dossier + QStringLiteral("Options01.opt")));
        EXPECT_TRUE(QFileInfo::exists(dossier + QStringLiteral("Options02.opt")));
    }, [] { ThemeDuDemarrage(kJour); });
}

// A hundred option sets: the deletion dialog lists them all (its limit) and stands within a screen
// 768 pixels high, the list scrolled; the last set, brought into view, is the one deleted.
TEST_F(OptionsGraphisme, TheOptionFilesDialogScrollsAHundredSetsWithinTheScreen)
{
    QStringList textes;
    int hauteur = 0, listes = 0, cadre = -1;
    bool visible = false;
    QString dernier, supprimer;
    Executer([&](FrmPelwick&) {
        supprimer = Ressources::Texte(2080);
        const QString dossier = QFileInfo(OPNEW::CheminOptionsCourant(true)).path() + u'/';
        for (int i = 1; i <= 101; ++i)
            ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(
                0, dossier + QStringLiteral("Options%1.opt").arg(i, 3, 10, QLatin1Char('0')), true));
        Veilleur veilleur({{QStringLiteral("V7FrmFileOpt"), [&](QWidget* w) {
                                auto* f = static_cast<V7FrmFileOpt*>(w);
                                hauteur = f->frameGeometry().height();
                                listes = int(f->ChxNamFilOpt.size());
                                cadre = f->Defilement->viewport()->height();
                                QRadioButton* b = f->ChxNamFilOpt.back();
                                f->Defilement->ensureWidgetVisible(b);
                                const QPoint haut = b->mapTo(f->Defilement->viewport(), QPoint(0, 0));
                                visible = haut.y() >= 0 && haut.y() + b->height() <= cadre;
                                dernier = b->property("Tag").toString();
                                b->click();
                                f->CmdOP[0]->click();
                            }},
                           {QStringLiteral("QMessageBox"), BoiteOui(textes)}});
        Commande(388);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
    EXPECT_EQ(listes, 100);
    EXPECT_GT(hauteur, 0);
    EXPECT_LE(hauteur, 768 - 30);
    EXPECT_GT(cadre, 100);
    EXPECT_TRUE(visible);
    ASSERT_EQ(textes.size(), 1) << qPrintable(textes.join(u'\n'));
    EXPECT_TRUE(textes[0].startsWith(supprimer + u'\r')) << qPrintable(textes[0]);
    EXPECT_FALSE(QFileInfo::exists(dernier)) << qPrintable(dernier);
}

}  // namespace

namespace {

TEST_F(OptionsGraphisme, ThePartsEditorSavesTheDefaultPartsInTheCodeFormOnlyWhenChanged)
{
    QStringList nomsDefaut;
    Veilleur veilleur({{QStringLiteral("FrmParts"), [&](QWidget* w) {
                            auto* f = static_cast<FrmParts*>(w);
                            for (const FichierParts::Part& p : f->Fichier().parts) nomsDefaut << p.nom;
                            // The first part unticked: kept in the file, marked "!".
                            if (f->ListView1->topLevelItemCount() > 0)
                                f->ListView1->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
                            f->CmdGo->click();
                        }}});
    Executer([&](FrmPelwick&) {
        Commande(502);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        ASSERT_FALSE(nomsDefaut.isEmpty()) << "the program's default parts are offered";
        QFile f(FichierParts::CheminUtilisateur(false));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList lignes;
        for (const QString& l : QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            if (!l.startsWith(u'\'')) lignes << l;   // the comments of the default file are kept
        ASSERT_EQ(lignes.size(), nomsDefaut.size());
        EXPECT_TRUE(lignes[0].startsWith(u'!' + nomsDefaut[0] + u',')) << qPrintable(lignes[0]);
        // No numeric factor reaches the user's file.
        for (const QString& l : lignes)
            for (const QString& facteur : l.split(u',').mid(1)) {
                bool nombre = false;
                QString(facteur).remove(u'-').remove(u'$').remove(u'^').toInt(&nombre);
                EXPECT_FALSE(nombre) << qPrintable(l);
            }
    });
}

// A size box of the graphics page clicked into selects its value (its first three characters), so
// that what the user types replaces it; a click elsewhere in the box afterwards places the cursor.
TEST_F(OptionsGraphisme, ASizeBoxClickedIntoSelectsItsValue)
{
    QString choisi, apres;
    bool focus = false;
    Veilleur veilleur({{QStringLiteral("FrmOpt1"), [&](QWidget* w) {
                            auto* f = static_cast<FrmOpt1*>(w);
                            f->activateWindow();
                            QLineEdit* planetes = f->TX1[2];
                            // The Planets tab shows the planets' size box.
                            for (int i = 0; i < f->PicTab->count(); ++i)
                                if (f->PicTab->tabText(i) == Ressources::Texte(1850)) f->PicTab->setCurrentIndex(i);
                            planetes->setText(QStringLiteral("135"));
                            QTest::mouseClick(planetes, Qt::LeftButton, {}, QPoint(4, planetes->height() / 2));
                            QApplication::processEvents();
                            focus = planetes->hasFocus();
                            choisi = planetes->selectedText();
                            QTest::mouseClick(planetes, Qt::LeftButton, {}, QPoint(4, planetes->height() / 2));
                            QApplication::processEvents();
                            apres = planetes->selectedText();
                            f->CmdOP[1]->click();
                        }}});
    Executer([&](FrmPelwick&) {
        Commande(259);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
    ASSERT_TRUE(focus);
    EXPECT_EQ(choisi, QStringLiteral("135"));
    EXPECT_EQ(apres, QString());
}

// The user's parts file made of lines written with the codes of the text language (the codes the
// editor reads), and the parts editor opened on it (`ouvrir`: command 502); the file is removed
// afterwards.
template <typename Lignes, typename Ouvrir>
void EditerParts(Veilleur& veilleur, const Lignes& lignes, const Ouvrir& ouvrir)
{
    // The codes of the points in the text language, as the editor reads them.
    GestionShowTextes::InitAbreviations(LangueTextes);
    QFile fichier(FichierParts::CheminUtilisateur(false));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(fichier).path()));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(lignes(FichierParts::DictionnaireProgramme()).toLatin1());
    fichier.close();
    ouvrir();
    EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    QFile::remove(FichierParts::CheminUtilisateur(false));
}

// A factor of the parts editor is an entry of its list: a name typed in any case stands for its
// entry, any other typed text is no factor (it would reach the file as a code the tables cannot
// read) and does not make a part that can be added; a code the part already had, that no entry
// stands for, stays when the part is replaced.
TEST_F(OptionsGraphisme, ThePartsEditorTakesTypedNamesForTheirEntriesAndNoOtherTypedText)
{
    std::vector<bool> ajoutPossible;
    QStringList cellules;
    QString inconnuApresRemplacement;
    Veilleur veilleur({{QStringLiteral("FrmParts"), [&](QWidget* w) {
                            auto* f = static_cast<FrmParts*>(w);
                            const FichierParts::Dictionnaire d = FichierParts::DictionnaireProgramme();
                            ASSERT_EQ(f->ListView1->topLevelItemCount(), 1);
                            emit f->ListView1->itemClicked(f->ListView1->topLevelItem(0), 0);
                            f->CmdEnr->click();
                            inconnuApresRemplacement = f->Fichier().parts[0].facteurs.at(1).code;
                            f->ChoisirLigne(-1);
                            const auto nom = [f](int k, const QString& code) {
                                return f->CmbPla[size_t(k)]->itemText(f->CmbPla[size_t(k)]->findData(code));
                            };
                            f->TxtPart->setText(QStringLiteral("Nouvelle"));
                            f->CmbPla[0]->setEditText(QStringLiteral("n'importe quoi"));
                            ajoutPossible.push_back(f->CmdAdd->isEnabled());
                            f->CmbPla[0]->setEditText(nom(0, d.codePoint(20)).toLower());
                            f->CmbPla[1]->setEditText(QStringLiteral("n'importe quoi"));
                            f->CmbPla[2]->setEditText(nom(2, d.codePoint(0)).toUpper());
                            ajoutPossible.push_back(f->CmdAdd->isEnabled());
                            f->CmdAdd->click();
                            ASSERT_EQ(f->ListView1->topLevelItemCount(), 2);
                            for (int c = 1; c <= 3; ++c) cellules << f->ListView1->topLevelItem(1)->text(c);
                            cellules << nom(0, d.codePoint(20)) << nom(0, d.codePoint(0));
                            f->CmdOP[1]->click();
                        }}});
    Executer([&](FrmPelwick&) {
        EditerParts(
            veilleur,
            [](const FichierParts::Dictionnaire& d) {
                return QStringLiteral("Part ancienne,") + d.codePoint(20) + QStringLiteral(",XYZ,") + d.codePoint(0) +
                       QStringLiteral("\r\n");
            },
            [] { Commande(502); });
    });
    EXPECT_EQ(inconnuApresRemplacement, QStringLiteral("XYZ"));
    EXPECT_EQ(ajoutPossible, (std::vector<bool>{false, true}));
    ASSERT_EQ(cellules.size(), 5);
    // The new part: the Ascendant and the Sun, the free text left out; its third cell is empty.
    EXPECT_EQ(cellules[0], cellules[3]);
    EXPECT_EQ(cellules[1], cellules[4]);
    EXPECT_EQ(cellules[2], QString());
}

// The parts editor names a house as the program does ("Maison 5", text 1434 "Maison" of the
// French texts, not the plural "Maisons"), in its factor lists and in the list's cells. And the
// "in mundo" box locks the first, fourth and fifth factors only while the part in the frame is
// computed in the world: a row that is not frees them again, also after the user ticked the box.
// Under the frame the page says how a part is made of its points.
TEST_F(OptionsGraphisme, ThePartsEditorNamesTheHousesAndLocksOnlyTheFactorsOfAPartInTheWorld)
{
    QStringList maisons;
    QString cellule, explication;
    std::vector<bool> actifs;
    Veilleur veilleur({{QStringLiteral("FrmParts"), [&](QWidget* w) {
                            auto* f = static_cast<FrmParts*>(w);
                            explication = f->LibExplain->isVisibleTo(f) ? f->LibExplain->text() : QString();
                            for (int i = 0; i < f->CmbPla[0]->count(); ++i)
                                if (f->CmbPla[0]->itemText(i).startsWith(QStringLiteral("Maison")))
                                    maisons << f->CmbPla[0]->itemText(i);
                            ASSERT_EQ(f->ListView1->topLevelItemCount(), 2);
                            cellule = f->ListView1->topLevelItem(1)->text(2);
                            const auto choisir = [f](int ligne) {
                                emit f->ListView1->itemClicked(f->ListView1->topLevelItem(ligne), 0);
                                return std::vector<bool>{f->ChkInMundo->isChecked(), f->CmbPla[0]->isEnabled(),
                                                         f->CmbPla[3]->isEnabled(), f->CmbPla[4]->isEnabled()};
                            };
                            EXPECT_EQ(choisir(0), (std::vector<bool>{true, false, false, false}));
                            EXPECT_EQ(choisir(1), (std::vector<bool>{false, true, true, true}));
                            // Ticked by the user on the other part, then that part taken again.
                            f->ChkInMundo->click();
                            EXPECT_FALSE(f->CmbPla[0]->isEnabled());
                            actifs = choisir(1);
                            f->CmdOP[1]->click();
                        }}});
    Executer([&](FrmPelwick&) {
        EditerParts(
            veilleur,
            [](const FichierParts::Dictionnaire& d) {
                return QStringLiteral("Part du monde,In Mundo ") + d.codePoint(20) + u',' + d.codePoint(1) + u',' +
                       d.codePoint(0) + QStringLiteral("\r\nPart de la maison,") + d.codePoint(20) + u',' +
                       d.codeMaison(5) + u',' + d.codePoint(0) + QStringLiteral("\r\n");
            },
            [] { Commande(502); });
    });
    ASSERT_EQ(maisons.size(), 12);
    EXPECT_EQ(maisons.first(), QStringLiteral("Maison 1"));
    EXPECT_EQ(maisons.last(), QStringLiteral("Maison 12"));
    EXPECT_EQ(cellule, QStringLiteral("Maison 5"));
    EXPECT_EQ(actifs, (std::vector<bool>{false, true, true, true}));
    // Under the frame, how a part is made (text 4889 with the word "Part" of text 4469).
    EXPECT_EQ(explication.toStdString(), "Choisissez les points de la Part dans les listes ci-dessous.\n"
                                         "La formule est : point 1 + point 2 - point 3.");
}

}  // namespace

}  // namespace essai_options_graphisme

namespace essai_options_graphisme {

namespace {

// The user's symbols folder, with the named BMP pictures each drawn as `glyphe`.
QString DossierImagesBmp(const QImage& glyphe, std::initializer_list<const char*> noms)
{
    const QString dossier = DossierDocuments + QStringLiteral("Velmor_Symbols/");
    EXPECT_TRUE(QDir().mkpath(dossier));
    for (const char* nom : noms) EXPECT_TRUE(glyphe.save(dossier + QLatin1String(nom), "BMP")) << nom;
    return dossier;
}

// The symbols page shows the picture glyphs beside their styles: twelve boxes a row, the program's
// GIF pictures of the signs and planets, and the user's BMP pictures only where the user put one;
// its font previews at their sizes.
TEST_F(OptionsGraphisme, TheSymbolsPageShowsThePictureGlyphsThatExist)
{
    Executer([&](FrmPelwick&) {
        // A black square on white: the white lets the preview's light yellow show.
        QImage glyphe(40, 40, QImage::Format_RGB32);
        glyphe.fill(Qt::white);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) glyphe.setPixel(x, y, 0xFF000000);
        const QString dossier = DossierImagesBmp(glyphe, {"SUN.bmp", "PIS.bmp"});

        FrmOptSymb f;
        // (the signs tab is hidden until chosen: the boxes are asked whether they are hidden)
        const auto montres = [](const std::array<QLabel*, 12>& boites) {
            QString r;
            for (QLabel* b : boites) r += b->isHidden() ? u'.' : u'x';
            return r;
        };
        // The program folder holds the GIF pictures of the twelve signs and of the ten planets.
        EXPECT_EQ(montres(f.PicZod3), QStringLiteral("xxxxxxxxxxxx"));
        EXPECT_TRUE(montres(f.PicPla3).startsWith(QStringLiteral("xxxxxxxxxx")));
        EXPECT_EQ(montres(f.PicPla2), QStringLiteral("x..........."));
        // The first box of a row stands empty when its file is missing; the others are hidden.
        EXPECT_EQ(montres(f.PicZod2), QStringLiteral("x..........x"));
        EXPECT_TRUE(f.PicZod2[0]->pixmap().isNull());
        const QImage vu = f.PicPla2[0]->pixmap().toImage();
        ASSERT_FALSE(vu.isNull());
        EXPECT_EQ(vu.pixel(2, 2) & 0xFFFFFF, 0x000000u);
        EXPECT_EQ(vu.pixel(vu.width() - 3, vu.height() - 3) & 0xFFFFFF, 0xFFFFE1u);
        // The font previews: the symbols font at 28 points, the astrological font at 28 for its
        // asteroid version, else 24.
        for (QLabel* l : {f.LibPlaAf[4], f.LibZodAf[4], f.LibZodAf[5]}) EXPECT_EQ(l->font().pointSize(), 28);
        for (QLabel* l : {f.LibPlaAf[1], f.LibZodAf[1]}) EXPECT_EQ(l->font().pointSize(), FonteSymbolesA ? 28 : 24);
        QFile::remove(dossier + QStringLiteral("SUN.bmp"));
        QFile::remove(dossier + QStringLiteral("PIS.bmp"));
    }, [] { ThemeDuDemarrage(kJour); });
}

// A picture missing from the user's symbols folder leaves a gap at its place: each glyph stands
// where its sign stands in the row of the program's pictures (Pisces' picture alone came first in
// the row, at Aries' place).
TEST_F(OptionsGraphisme, EachPictureGlyphKeepsItsPlaceWhenOthersAreMissing)
{
    Executer([&](FrmPelwick&) {
        QImage glyphe(40, 40, QImage::Format_RGB32);
        glyphe.fill(Qt::black);
        const QString dossier = DossierImagesBmp(glyphe, {"PIS.bmp", "LEO.bmp", "MOO.bmp"});

        FrmOptSymb f;
        f.show();
        for (int i = 0; i < f.PicTab->count(); ++i) {
            f.PicTab->setCurrentIndex(i);
            QCoreApplication::processEvents();
        }
        // Pisces (11) and Leo (4) among the signs, the Moon (1) among the planets; the GIF rows
        // hold every picture.
        const auto places = [](const std::array<QLabel*, 12>& boites, std::initializer_list<int> rangs) {
            QStringList r;
            for (int i : rangs) r << QString::number(boites[size_t(i)]->x());
            return r.join(u' ').toStdString();
        };
        EXPECT_EQ(places(f.PicZod2, {4, 11}), places(f.PicZod3, {4, 11}));
        EXPECT_EQ(places(f.PicPla2, {1}), places(f.PicPla3, {1}));
        EXPECT_GT(f.PicZod2[11]->x(), f.PicZod2[4]->x());
        for (const char* nom : {"PIS.bmp", "LEO.bmp", "MOO.bmp"}) QFile::remove(dossier + QLatin1String(nom));
    }, [] { ThemeDuDemarrage(kJour); });
}

// The symbols page's advanced switch of Mercury and Venus: its dialog takes the button's caption
// and explains the switch (langlib/texts/FR.txt, 4458, 4881, 4882); OK there exchanges the two
// points' names at once, Cancel there changes nothing, and Cancel of the page puts the switch
// and the names back.
TEST_F(OptionsGraphisme, TheMercuryVenusSwitchActsAtOnceAndThePagesCancelUndoesIt)
{
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        QString titre, explication, caseTexte, pendant, apres;
        int16_t switchPendant = -1, switchApres = -1;
        Executer([&](FrmPelwick&) {
            OptInt[213] = 0;
            GestionOptions::InitNomsZodiaque();
            Veilleur veilleur({{QStringLiteral("FrmOptSymb"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmOptSymb*>(w);
                                    f->CmdAvance->click();
                                    switchPendant = OptInt[213];
                                    pendant = NomsPoints[13 + 2];
                                    f->CmdOP[1]->click();
                                }},
                               {QStringLiteral("Chk1"), [&](QWidget* w) {
                                    auto* d = static_cast<Chk1*>(w);
                                    titre = d->windowTitle();
                                    explication = d->LibExplain->text();
                                    caseTexte = d->CaseChk1->text();
                                    d->CaseChk1->setChecked(true);
                                    (ok ? d->CmdOP[0] : d->CmdOP[1])->click();
                                }}});
            Commande(547);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            switchApres = OptInt[213];
            apres = NomsPoints[13 + 2];
        });
        EXPECT_EQ(titre.toStdString(), "Utilisateurs avancés");
        EXPECT_EQ(explication.toStdString(),
                  "Inversion des glyphes (symboles) de Mercure et de Vénus sur l'écran et l'imprimante. Pour utiliser "
                  "le glyphe habituel, décocher le choix ci-dessous.");
        EXPECT_EQ(caseTexte.toStdString(), "Inverser les symboles de Mercure et de Vénus");
        EXPECT_EQ(switchPendant, ok ? 1 : 0);
        EXPECT_EQ(pendant.trimmed().toStdString(), ok ? "Vénus*" : "Mercure");
        EXPECT_EQ(switchApres, 0);
        EXPECT_EQ(apres.trimmed().toStdString(), "Mercure");
    }
}

// Help of the options pages and of the unequal constellations dialog: the topic of the page's
// command (the points page has a topic of its own, 2200; the constellations the techniques page's,
// which opens them; the systems of terms 2698; the rulership tables and the personal strengths
// theirs), and the other help format when the right button presses Help.
TEST_F(OptionsGraphisme, HelpShowsThePagesTopicAndTheOtherFormatWithTheRightButton)
{
    Executer([&](FrmPelwick&) {
        Veilleur veilleur;
        const auto aides = [](int32_t sujet) { return AidesDemandees{{sujet, false}, {sujet, true}}; };
        {
            FrmOpt1 graphisme;
            EXPECT_EQ(graphisme.CmdOP[2]->text(), QStringLiteral("&Aide"));
            EXPECT_EQ(PresserAide(graphisme.CmdOP[2]), aides(259));
        }
        {
            FrmOptSymb symboles;
            EXPECT_EQ(PresserAide(symboles.CmdOP[2]), aides(547));
        }
        {
            FrmOpt2 points;
            EXPECT_EQ(PresserAide(points.CmdOP[2]), aides(2200));
        }
        {
            FrmZodInegal constellations;
            EXPECT_EQ(PresserAide(constellations.CmdAid), aides(264));
        }
        {
            FrmEcranChoix termes(1);
            EXPECT_EQ(PresserAide(termes.CmdOp[2]), aides(2698));
        }
        // The rulership tables: decans 2697, triplicities 2696, domiciles and exaltations 2690.
        for (const auto& [genre, sujet] : {std::pair{1, 2697}, {2, 2696}, {3, 2690}, {4, 2690}}) {
            Maitrise table(genre);
            EXPECT_EQ(PresserAide(table.CmdOP[2]), aides(sujet)) << genre;
        }
        {
            // (the weights file the personal strengths read, written as the program writes it)
            ASSERT_TRUE(FORCES::EcrireForcesU(FORCES::CheminForcesU(), FORCES::PoidsForcesU{}));
            FrmForces forces;
            EXPECT_EQ(PresserAide(forces.CmdOP[2]), aides(560));
        }
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    }, [] { ThemeDuDemarrage(kJour); });
}

}  // namespace

}  // namespace essai_options_graphisme

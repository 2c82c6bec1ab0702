// The text windows of the Uranian texts, the children's portrait and the Hindu texts as a user meets
// them: the user's Uranian texts (449) from their menu item, read from the user's starting copy that
// the first start put in Velmor_Rtf (the user's own wording wins over the program's), with their
// panel of points and text options, the language of the texts and OK that writes what the boxes
// ask; Halvek's Uranian texts (463) with the same panel under the author's method; the children's
// portrait (558) with its parts; the Hindu texts' window with its frame and no boxes.
#include "common/ParagraphesSources.h"
#include "CarteAnne.h"
#include "ProgrammeEssai.h"
#include "MenusEssai.h"
#include "core/CartesSlots.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/Restaurer.h"
#include "PageAide.h"
#include "help/forms/FenetreAide.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "options/OptionsFichier.h"
#include "shell/FichiersReglages.h"
#include "techniques/Uranien.h"
#include "texts/Abreviations.h"
#include "texts/DocumentTexte.h"
#include "texts/ModulesTexte.h"
#include "texts/forms/FrmShowTextes.h"
#include "windows/InstallationTextesFenetres.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>
#include <cmath>
#include <map>

namespace essai_panneaux_familles {

namespace {

using PanneauxFamilles = ProgrammeEssai;
using EssaiCartes::CarteAnne;
using essai::ActionMenu;

// The captions of the Uranian panel's boxes 0 to 26 in the French program: four text options, the
// points (two to a row from box 6 on, as the layout pairs them) and the keys-only display.
QStringList LibellesUraniens()
{
    QStringList l = {QStringLiteral("En-t\u00eate"), QStringLiteral("Imprimer Titres Paragraphes"),
                     QStringLiteral("Tri des mi-points selon la longitude"),
                     QStringLiteral("Mi-point le plus proche uniquement")};
    for (int p : {17, 20, 19, 0, 1, 12, 2, 3, 4, 5, 6, 7, 8, 9, 39, 40, 41, 42, 43, 44, 45, 46})
        l << GestionOptions::NomPoint(int16_t(p));
    l << QStringLiteral("V\u00e9rification du Canevas");
    return l;
}

// The keys of the formulas of the document (no detail or title entry), and their keys in tokens.
QStringList ClefsFormules()
{
    QStringList clefs;
    for (const QString& c : DocumentTexte.Clefs[0].mid(1, DocumentTexte.NbClefs[0]))
        if (!c.isEmpty() && !c.startsWith(u'@') && !c.contains(QStringLiteral("|TI|"))) clefs << c;
    return clefs;
}

QString EnJetons(const QString& clef)
{
    std::map<QString, int> points;
    for (int p = 0; p <= 46; ++p) points[GestionShowTextes::CodeDePoint(int16_t(p))] = p;
    QStringList jetons;
    for (const QString& code : clef.split(u' ', Qt::SkipEmptyParts)) {
        const auto it = points.find(code);
        if (it == points.end()) return {};
        jetons << QStringLiteral("{P%1}").arg(it->second);
    }
    return jetons.join(u' ');
}

// The first formula of the document whose paragraph Halvek's French source holds, in tokens.
QString FormuleEcrite()
{
    for (const QString& c : ClefsFormules()) {
        const QString j = EnJetons(c);
        if (!j.isEmpty() && !essai::PremiereLigneSource(QStringLiteral("HlvTxt"), QStringLiteral("FR"), j).isEmpty())
            return j;
    }
    return {};
}

// The user rewrites the first line of a key's paragraph in the copy of Velmor_Rtf (the file given
// a later date, as an edit made after the program read it).
bool RecrireParagraphe(const QString& chemin, const QString& clef, const QString& texte)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QStringList lignes = Cp1252::Decoder(f.readAll()).split(QStringLiteral("\r\n"));
    f.close();
    bool fait = false;
    for (int i = 0; i + 1 < lignes.size() && !fait; ++i)
        if (lignes[i].trimmed() == u'_' + clef) {
            lignes[i + 1] = texte + QStringLiteral("\\par");
            fait = true;
        }
    if (!fait || !f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    f.write(Cp1252::Encoder(lignes.join(QStringLiteral("\r\n"))));
    f.close();
    f.open(QIODevice::ReadWrite);
    f.setFileTime(QDateTime::currentDateTime().addSecs(120), QFileDevice::FileModificationTime);
    return true;
}

// The language buttons of a window's language frame, and the one selected.
QString Langues(const FrmShowTextes& f)
{
    QStringList l;
    for (const QRadioButton* b : f.CadLangue->findChildren<QRadioButton*>()) l << b->text();
    return l.join(u',');
}

QString LangueSelectionnee(const FrmShowTextes& f)
{
    for (const QRadioButton* b : f.CadLangue->findChildren<QRadioButton*>())
        if (b->isChecked()) return b->text();
    return {};
}

bool ChoisirLangue(FrmShowTextes& f, const QString& nom)
{
    for (QRadioButton* b : f.CadLangue->findChildren<QRadioButton*>())
        if (b->text() == nom) {
            b->click();
            return b->isChecked();
        }
    return false;
}

FrmShowTextes* Lancer(FrmPelwick& fenetre, int commande, int famille)
{
    QAction* a = ActionMenu(fenetre, commande);
    if (!a || !a->isEnabled()) return nullptr;
    a->trigger();
    QApplication::processEvents();
    return FrmShowTextes::Fenetre(int16_t(famille), false);
}

}  // namespace

TEST_F(PanneauxFamilles, TheUsersUranianTextsComeFromTheirCopyWithTheirPanel)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        MontrerThemeNatal();
        // The program ships the user's Uranian texts in each of its languages as a starting module
        // with the paragraphs of Halvek's module; the first start copies none of them: the user
        // gets a copy of a language when editing it (the edit commands' copy, made below).
        for (const char* l : {"FR", "US", "IT", "SP"}) {
            const QString nom = QStringLiteral("UranianTxt%1.rtf").arg(QLatin1String(l));
            EXPECT_TRUE(QFile::exists(Dossiers::CheminSansCasse(DossierProgramme, nom))) << l;
            EXPECT_FALSE(QFile::exists(DossierDocuments + QStringLiteral("Velmor_Rtf/") + nom)) << l;
        }
        Fichiers[53] = QString();
        OptInt[180] = 0;
        FrmShowTextes* f = Lancer(fenetre, 449, 5);
        ASSERT_TRUE(f) << "the menu item of the user's Uranian texts runs";
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->windowTitle().toStdString(), "Anne Martin - Mes Textes Uraniens");
        // Every formula written whose paragraph the starting copy took from Halvek's module shows
        // it (the pictures of the chart: at least one of them has one).
        const QString formule = FormuleEcrite();
        ASSERT_FALSE(formule.isEmpty()) << ClefsFormules().join(u',').toStdString();
        const QString halvek = essai::PremiereLigneSource(QStringLiteral("HlvTxt"), QStringLiteral("FR"), formule);
        EXPECT_TRUE(essai::TexteAffiche(f->TxtLib->toPlainText()).contains(halvek)) << halvek.toStdString();

        // The panel: the caption of the natal technique, 27 boxes, the points two to a row, every
        // box but the keys-only one ticked the first time, the Init menu on the points.
        ASSERT_EQ(f->QorChk.size(), 27u);
        const QStringList libelles = LibellesUraniens();
        for (int i = 0; i < 27; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(f->QorChk[size_t(i)]->text(), libelles[i]);
            EXPECT_EQ(f->QorChk[size_t(i)]->isChecked(), i != 26);
            EXPECT_FALSE(f->QorChk[size_t(i)]->isHidden());
        }
        f->show();
        QApplication::processEvents();
        EXPECT_EQ(f->QorChk[6]->y(), f->QorChk[5]->y()) << "point 19 beside point 20";
        EXPECT_EQ(f->QorChk[8]->y(), f->QorChk[7]->y());
        EXPECT_EQ(f->QorChk[25]->y(), f->QorChk[24]->y());
        EXPECT_GT(f->QorChk[7]->y(), f->QorChk[5]->y());
        EXPECT_LT(f->QorChk[6]->width(), f->QorChk[4]->width());
        if (qEnvironmentVariableIsSet("VELMOR_IMAGE_449")) f->grab().save(qEnvironmentVariable("VELMOR_IMAGE_449"));
        f->MenIni[1]->trigger();
        for (int i = 4; i <= 25; ++i) EXPECT_FALSE(f->QorChk[size_t(i)]->isChecked()) << i;
        EXPECT_TRUE(f->QorChk[0]->isChecked()) << "the Init menu leaves the options";
        f->MenIni[0]->trigger();
        // The keys-only display takes the header away.
        f->QorChk[26]->click();
        EXPECT_FALSE(f->QorChk[0]->isEnabled());
        f->QorChk[26]->click();
        EXPECT_TRUE(f->QorChk[0]->isEnabled());
        // The languages of the copies, the English one aside in the French program.
        QStringList langues;
        for (QRadioButton* b : f->CadLangue->findChildren<QRadioButton*>()) langues << b->text();
        EXPECT_EQ(langues.join(u',').toStdString(), "Fran\u00e7ais,Italiano,Espa\u00f1ol");
        EXPECT_FALSE(f->CadLangue->isHidden());
        EXPECT_EQ(f->LibQor->toolTip().toStdString(), "Cocher ou d\u00e9cocher toutes les plan\u00e8tes ou Points");
        EXPECT_TRUE(f->findChild<QMenu*>(QStringLiteral("MenIni1"))->menuAction()->isVisible());
        EXPECT_TRUE(f->findChild<QMenu*>(QStringLiteral("MenOptions"))->menuAction()->isVisible());
        EXPECT_LT(f->CadLangue->y(), f->LibQor->y()) << "the language of the texts heads the panel";
        EXPECT_LT(f->LibQor->y(), f->QorChk[0]->y());

        // The user writes the paragraph in words of their own: 449 shows them, Halvek's 463 its own.
        QString clefEcrite;
        for (const QString& k : ClefsFormules())
            if (EnJetons(k) == formule) clefEcrite = k;
        const QString copie = GestionShowTextes::CopierModuleUtilisateur(
            Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("UranianTxtFR.rtf")));
        ASSERT_EQ(copie, DossierDocuments + QStringLiteral("Velmor_Rtf/UranianTxtFR.rtf"));
        ASSERT_TRUE(RecrireParagraphe(copie, clefEcrite, QStringLiteral("Mon propre texte de cette figure.")));
        // Only the points of that formula kept (its pictures come back whichever point is its C),
        // the paragraph titles asked, every formula of a point and not the first one only.
        f->MenIni[1]->trigger();
        for (const QString& j : formule.split(u' ')) {
            const int16_t p = int16_t(j.mid(2).chopped(1).toInt());
            const int i = int(libelles.indexOf(GestionOptions::NomPoint(p)));
            ASSERT_GE(i, 4) << p;
            f->QorChk[size_t(i)]->setChecked(true);
        }
        f->QorChk[1]->setChecked(true);
        f->QorChk[3]->setChecked(false);
        EXPECT_FALSE(f->CliqSurOk->isHidden());
        f->CmdOk->click();
        QApplication::processEvents();
        const QString ligne = Fichiers[53];
        EXPECT_EQ(ligne.size(), 27);
        EXPECT_EQ(ligne.left(4).toStdString(), "1110");
        EXPECT_EQ(ligne[26], u' ');
        EXPECT_EQ(OptInt[14], 1);
        EXPECT_EQ(OptInt[184], 0);
        EXPECT_EQ(OptInt[182], 1);
        const QString mien = essai::TexteAffiche(f->TxtLib->toPlainText());
        EXPECT_TRUE(mien.contains(QStringLiteral("Mon propre texte de cette figure."))) << mien.toStdString();
        EXPECT_FALSE(mien.contains(halvek)) << mien.toStdString();
        // The panel loaded again from the kept line.
        for (int i = 0; i < 26; ++i) EXPECT_EQ(f->QorChk[size_t(i)]->isChecked(), ligne[i] == u'1') << i;

        FrmShowTextes* h = Lancer(fenetre, 463, 3);
        ASSERT_TRUE(h);
        ASSERT_NE(h, f);
        EXPECT_TRUE(essai::TexteAffiche(h->TxtLib->toPlainText()).contains(halvek));
        // Halvek's texts under their author's method: the title says so, and the window shows the
        // panel the two families share.
        EXPECT_TRUE(h->windowTitle().endsWith(QStringLiteral(" (m\u00e9thodes et orbes selon l'auteur)")))
            << h->windowTitle().toStdString();
        ASSERT_EQ(h->QorChk.size(), 27u);
        EXPECT_FALSE(h->findChild<QMenu*>(QStringLiteral("MenOptions"))->menuAction()->isVisible())
            << "no choice of methods and orbs under the author's";
        EXPECT_TRUE(h->findChild<QMenu*>(QStringLiteral("MenIni1"))->menuAction()->isVisible());
        EXPECT_EQ(h->QorChk[1]->isChecked(), true) << "the line the user's texts kept";
        EXPECT_FALSE(h->QorChk[3]->isChecked());
        // Clicks on the caption: every point but the hypothetical ones (18 to 25), every point,
        // the hypothetical ones only, none; the options and the keys-only box stay as they are.
        const auto cochees = [h] {
            QString l;
            for (QCheckBox* b : h->QorChk) l += b->isChecked() ? u'1' : u'0';
            return l.toStdString();
        };
        const std::string options = cochees().substr(0, 4);
        // Boxes 4 to 25: fourteen points, then the eight hypothetical ones.
        const char* attendues[] = {"1111111111111100000000", "1111111111111111111111", "0000000000000011111111",
                                   "0000000000000000000000"};
        for (const char* points : attendues) {
            QTest::mouseClick(h->LibQor, Qt::LeftButton);
            const std::string l = cochees();
            EXPECT_EQ(l.substr(0, 4), options);
            EXPECT_EQ(l.substr(4), std::string(points) + "0") << points;
        }

        // Italian chosen in the user's window: the Italian copy writes the text.
        for (QRadioButton* b : f->CadLangue->findChildren<QRadioButton*>())
            if (b->text() == u"Italiano") b->setChecked(true);
        f->CmdOk->click();
        QApplication::processEvents();
        EXPECT_EQ(OptInt[180], 3);
        const QString italien = essai::PremiereLigneSource(QStringLiteral("HlvTxt"), QStringLiteral("IT"), formule);
        ASSERT_FALSE(italien.isEmpty());
        EXPECT_TRUE(essai::TexteAffiche(f->TxtLib->toPlainText()).contains(italien))
            << f->TxtLib->toPlainText().toStdString();
        // The keys-only display: the keys of the text for this text only, not the header's box.
        f->QorChk[26]->setChecked(true);
        f->CmdOk->click();
        QApplication::processEvents();
        EXPECT_TRUE(f->TxtLib->toPlainText().contains(ClefsFormules().value(0)))
            << f->TxtLib->toPlainText().toStdString();
        EXPECT_FALSE(essai::TexteAffiche(f->TxtLib->toPlainText()).contains(italien));
        EXPECT_FALSE(AfficherClefsTextes);
        EXPECT_FALSE(f->QorChk[26]->isChecked()) << "cleared at every load";
        EXPECT_EQ(Fichiers[53][26], u' ') << "the keys-only box writes nothing";
        OptInt[180] = 0;
        f->close();
        h->close();
    });
}

// Halvek's texts find their pictures with their author's orb of 1 degree on the 16th harmonic,
// whatever the user's; the user's Uranian texts with the user's orb. With the user's orb at 1
// degree both write the same formulas; at 0.05 degree the user's texts find fewer, Halvek's the
// same. The user's orb stays theirs.
TEST_F(PanneauxFamilles, HalveksTextsUseTheirAuthorsOrbTheUsersTextsTheUsers)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        MontrerThemeNatal();
        Fichiers[53] = QString();
        const auto formules = [&fenetre](int commande, int famille) {
            const FrmShowTextes* f = Lancer(fenetre, commande, famille);
            EXPECT_TRUE(f) << commande;
            QStringList l = ClefsFormules();
            l.sort();
            return l;
        };
        Uranian::SetOrbeHarmonique(16, 1.0f);
        const QStringList halvek = formules(463, 3);
        ASSERT_FALSE(halvek.isEmpty());
        EXPECT_EQ(formules(449, 5), halvek);
        Uranian::SetOrbeHarmonique(16, 0.05f);
        const QStringList etroit = formules(449, 5);
        EXPECT_LT(etroit.size(), halvek.size());
        for (const QString& k : etroit) EXPECT_TRUE(halvek.contains(k)) << k.toStdString();
        EXPECT_EQ(formules(463, 3), halvek);
        EXPECT_FLOAT_EQ(Uranian::GetOrbeHarmonique(16), 0.05f);
    });
}

TEST_F(PanneauxFamilles, TheChildrensPortraitWritesThePartsItsBoxesAsk)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        MontrerThemeNatal();
        Fichiers[81] = QString();
        FrmShowTextes* f = Lancer(fenetre, 558, 7);
        ASSERT_TRUE(f) << "the children's portrait's menu item runs";
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->windowTitle().toStdString(), "Anne Martin - Portrait Enfant selon Velmor");
        ASSERT_EQ(f->QorChk.size(), 15u);
        const char* libelles[] = {"Date",
                                  "En-t\u00eate",
                                  "Soleil et Asc. en signes",
                                  "Lune en signe",
                                  "Mercure en signe",
                                  "Mars en signe",
                                  "Soleil en maison",
                                  "Lune en maison",
                                  "Ma\u00eetre de l'Ascendant",
                                  "Dominantes plan\u00e9taires",
                                  "Principaux aspects (plan\u00e8tes rapides)",
                                  "Principaux aspects (plan\u00e8tes lentes)",
                                  "Autres aspects \u00e9ventuels",
                                  "Dominantes du th\u00e8me"};
        for (int i = 0; i <= 13; ++i) {
            EXPECT_EQ(f->QorChk[size_t(i)]->text().toStdString(), libelles[i]);
            EXPECT_TRUE(f->QorChk[size_t(i)]->isChecked()) << i;
        }
        EXPECT_TRUE(f->QorChk[14]->isHidden()) << "the keys-only box outside start code 136";
        EXPECT_TRUE(f->LibQor->isHidden());
        EXPECT_FALSE(f->findChild<QMenu*>(QStringLiteral("MenIni1"))->menuAction()->isVisible()) << "no point box";
        EXPECT_EQ(Fichiers[81].toStdString(), "11111111111111  ") << "the first use's line";
        // Mercury of 1990 May 15 stands in Taurus (about 46 degrees of longitude in the Almanac's
        // table for that date); its paragraph is part 5 of the portrait.
        const int signe = int(std::floor(LongitudePoint[0][2] / (M_PI / 6)));
        ASSERT_EQ(signe, 1) << LongitudePoint[0][2];
        const QString mercure = essai::PremiereLigneSource(QStringLiteral("EnfTxt"), QStringLiteral("FR"),
                                                           QStringLiteral("{P2} {S2}"));
        ASSERT_FALSE(mercure.isEmpty());
        EXPECT_TRUE(essai::TexteAffiche(f->TxtLib->toPlainText()).contains(mercure));

        if (qEnvironmentVariableIsSet("VELMOR_IMAGE_558")) f->grab().save(qEnvironmentVariable("VELMOR_IMAGE_558"));
        // Mercury's part unticked: OK writes the portrait without it and keeps the choice.
        f->QorChk[4]->click();
        EXPECT_FALSE(f->CliqSurOk->isHidden());
        f->CmdOk->click();
        QApplication::processEvents();
        EXPECT_EQ(Fichiers[81].toStdString(), "1111 111111111  ");
        const QString sans = essai::TexteAffiche(f->TxtLib->toPlainText());
        EXPECT_FALSE(sans.contains(mercure)) << sans.toStdString();
        EXPECT_FALSE(sans.isEmpty());
        EXPECT_FALSE(f->QorChk[4]->isChecked()) << "the panel loaded again from the kept line";
        EXPECT_TRUE(f->QorChk[5]->isChecked());
        f->close();
    });
}

// No command writes the Hindu texts yet (542 does nothing): their window's panel is its frame's
// caption and no box.
TEST_F(PanneauxFamilles, TheHinduTextsPanelHasItsCaptionAndNoBox)
{
    Executer([](FrmPelwick&) {
        FrmShowTextes* f = FrmShowTextes::Fenetre(9, true);
        ASSERT_TRUE(f);
        f->show();
        TextesFenetres::MontrerPanneau(*f, 542, QStringLiteral("Quiran"));
        EXPECT_EQ(f->LibQor->text().toStdString(), "Sp\u00e9cial Astrologie Hindoue");
        EXPECT_FALSE(f->LibQor->isHidden());
        EXPECT_TRUE(f->QorChk.empty());
        EXPECT_TRUE(f->CadLangue->isHidden()) << "no module of the family to choose a language from";
        FrmShowTextes::Decharger(9);
    });
}

// Halvek's Uranian texts keep the language the user chose in their window when the window is
// cancelled or closed: the next showing writes in it. The user's Uranian texts keep a language
// through OK only.
TEST_F(PanneauxFamilles, HalveksTextsKeepTheLanguageChosenWhenTheirWindowIsCancelled)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        MontrerThemeNatal();
        Fichiers[53] = QString();
        OptInt[180] = 0;
        FrmShowTextes* h = Lancer(fenetre, 463, 3);
        ASSERT_TRUE(h);
        ASSERT_FALSE(h->CadLangue->isHidden());
        EXPECT_EQ(LangueSelectionnee(*h).toStdString(), "Fran\u00e7ais");
        const QString formule = FormuleEcrite();
        ASSERT_FALSE(formule.isEmpty());
        const QString italien = essai::PremiereLigneSource(QStringLiteral("HlvTxt"), QStringLiteral("IT"), formule);
        ASSERT_FALSE(italien.isEmpty());
        EXPECT_FALSE(essai::TexteAffiche(h->TxtLib->toPlainText()).contains(italien));

        ASSERT_TRUE(ChoisirLangue(*h, QStringLiteral("Italiano")));
        h->CmdCan->click();
        QApplication::processEvents();
        EXPECT_FALSE(h->isVisible());
        EXPECT_EQ(OptInt[180], 3);
        EXPECT_EQ(LangueTextesChoisie, 3);
        // Shown again from its menu item: Italian selected, the text in Italian.
        h = Lancer(fenetre, 463, 3);
        ASSERT_TRUE(h);
        EXPECT_EQ(LangueSelectionnee(*h).toStdString(), "Italiano");
        EXPECT_TRUE(essai::TexteAffiche(h->TxtLib->toPlainText()).contains(italien))
            << h->TxtLib->toPlainText().toStdString();

        // The user's Uranian texts: a language chosen and cancelled is not kept.
        FrmShowTextes* f = Lancer(fenetre, 449, 5);
        ASSERT_TRUE(f);
        ASSERT_FALSE(f->CadLangue->isHidden());
        ASSERT_TRUE(ChoisirLangue(*f, QStringLiteral("Espa\u00f1ol")));
        f->CmdCan->click();
        EXPECT_EQ(OptInt[180], 3);

        // Halvek's window closed from its title bar cancels it: Spanish kept.
        ASSERT_TRUE(ChoisirLangue(*h, QStringLiteral("Espa\u00f1ol")));
        h->close();
        EXPECT_EQ(OptInt[180], 4);
        EXPECT_EQ(LangueTextesChoisie, 4);
        OptInt[180] = 0;
        f->close();
    });
}

// Under start code 78 the children's portrait offers the languages of its module (French, Italian
// and Spanish in the French program); the one chosen writes the portrait and is kept for the next.
// Otherwise the portrait is written in the program's language with no language to choose.
TEST_F(PanneauxFamilles, TheChildrensPortraitOffersItsLanguagesUnderStartCode78)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        MontrerThemeNatal();
        Fichiers[81] = QString();
        OptInt[180] = 0;
        const QString mercure = essai::PremiereLigneSource(QStringLiteral("EnfTxt"), QStringLiteral("FR"),
                                                           QStringLiteral("{P2} {S2}"));
        const QString mercurio = essai::PremiereLigneSource(QStringLiteral("EnfTxt"), QStringLiteral("IT"),
                                                            QStringLiteral("{P2} {S2}"));
        ASSERT_FALSE(mercure.isEmpty());
        ASSERT_FALSE(mercurio.isEmpty());
        FrmShowTextes* f = Lancer(fenetre, 558, 7);
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->CadLangue->isHidden()) << "no language to choose outside start code 78";
        f->CmdCan->click();

        // The start code of the session, as the advanced options set it: the options read back when
        // the user leaves a text window keep it.
        const Restaurer<int32_t> code(CodeDemarrage), session(OPNEW::CodeDemarrageSession);
        CodeDemarrage = OPNEW::CodeDemarrageSession = 78;
        f = Lancer(fenetre, 558, 7);
        ASSERT_TRUE(f);
        EXPECT_FALSE(f->CadLangue->isHidden());
        EXPECT_EQ(Langues(*f).toStdString(), "Fran\u00e7ais,Italiano,Espa\u00f1ol");
        EXPECT_EQ(LangueSelectionnee(*f).toStdString(), "Fran\u00e7ais");
        EXPECT_TRUE(essai::TexteAffiche(f->TxtLib->toPlainText()).contains(mercure));
        f->show();
        QApplication::processEvents();
        EXPECT_LT(f->CadLangue->y(), f->QorChk[0]->y()) << "the language of the texts heads the panel";
        if (qEnvironmentVariableIsSet("VELMOR_IMAGE_558L")) f->grab().save(qEnvironmentVariable("VELMOR_IMAGE_558L"));

        ASSERT_TRUE(ChoisirLangue(*f, QStringLiteral("Italiano")));
        EXPECT_FALSE(f->CliqSurOk->isHidden());
        f->CmdOk->click();
        QApplication::processEvents();
        EXPECT_EQ(OptInt[180], 3);
        const QString texte = essai::TexteAffiche(f->TxtLib->toPlainText());
        EXPECT_TRUE(texte.contains(mercurio)) << texte.toStdString();
        EXPECT_FALSE(texte.contains(mercure));
        EXPECT_EQ(LangueSelectionnee(*f).toStdString(), "Italiano") << "the panel loaded again";
        // From the menu again: still Italian.
        f->CmdCan->click();
        f = Lancer(fenetre, 558, 7);
        ASSERT_TRUE(f);
        EXPECT_TRUE(essai::TexteAffiche(f->TxtLib->toPlainText()).contains(mercurio));
        OptInt[180] = 0;
        f->close();
    });
}

// F1 anywhere in a text window, and its Help button, open the help page of the window's texts (not
// that of the chart command under way): the page of the text command for the program's and the
// user's texts, the family's own page for the others.
TEST_F(PanneauxFamilles, F1InATextWindowOpensThePageOfItsTexts)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        MontrerThemeNatal();
        // The page the help window shows (checked against the number the page names), then closed.
        const auto page = [](int numero) { return essai::PageAideMontree(numero); };
        const auto f1 = [&page](FrmShowTextes& f, int numero) {
            f.show();
            f.activateWindow();
            QApplication::processEvents();
            QTest::keyClick(f.TxtLib, Qt::Key_F1);
            return page(numero);
        };
        const auto bouton = [&page](FrmShowTextes& f, int numero) {
            if (f.CmdAid->isHidden() || !f.CmdAid->isEnabled()) return std::string("(no button)");
            f.CmdAid->click();
            return page(numero);
        };
        struct Cas {
            int commande, famille;
            const char* page;
        };
        for (const Cas& c : {Cas{463, 3, "463.htm"}, Cas{449, 5, "449.htm"}, Cas{558, 7, "558.htm"},
                             Cas{421, 1, "421.htm"}, Cas{441, 2, "441.htm"}}) {
            SCOPED_TRACE(c.commande);
            FrmShowTextes* f = Lancer(fenetre, c.commande, c.famille);
            ASSERT_TRUE(f);
            EXPECT_EQ(f1(*f, c.commande), c.page);
            EXPECT_EQ(bouton(*f, c.commande), c.page);
            f->close();
            QApplication::processEvents();
        }
        FrmShowTextes* q = FrmShowTextes::Fenetre(9, true);
        ASSERT_TRUE(q);
        TextesFenetres::MontrerPanneau(*q, 542, QStringLiteral("Quiran"));
        EXPECT_EQ(f1(*q, 542), "542.htm");
        EXPECT_EQ(bouton(*q, 542), "542.htm");
        FrmShowTextes::Decharger(9);
    });
}

// The menus of a text window follow the texts it serves: "Préconfiguration" (text 4456, ticking or
// clearing the point boxes together) where the panel lists points, "Options" (the methods and
// orbs) where the user may change them; the author portrait, the studies, the karmic and the
// children's texts keep their authors' and have no point boxes, the summaries neither, the
// dominants text lists strength methods' parts, not points.
TEST_F(PanneauxFamilles, TheMenusOfATextWindowFollowItsTexts)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        MontrerThemeNatal();
        struct Cas {
            int commande, famille;
            bool init, options;
        };
        for (const Cas& c : {Cas{421, 1, true, true}, Cas{441, 2, true, true}, Cas{624, 2, false, true},
                             Cas{449, 5, true, true}, Cas{463, 3, true, false}, Cas{558, 7, false, false},
                             Cas{323, 0, false, false}, Cas{438, 4, false, false}}) {
            SCOPED_TRACE(c.commande);
            FrmShowTextes* f = Lancer(fenetre, c.commande, c.famille);
            ASSERT_TRUE(f);
            auto* init = f->findChild<QMenu*>(QStringLiteral("MenIni1"));
            auto* options = f->findChild<QMenu*>(QStringLiteral("MenOptions"));
            ASSERT_TRUE(init && options);
            EXPECT_EQ(init->title().toStdString(), "Pr\u00e9configuration");
            EXPECT_EQ(init->menuAction()->isVisible(), c.init);
            EXPECT_EQ(options->menuAction()->isVisible(), c.options);
            f->close();
            QApplication::processEvents();
        }
    });
}

}  // namespace essai_panneaux_familles


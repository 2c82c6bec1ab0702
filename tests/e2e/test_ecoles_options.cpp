// The school presets on the user's path: a natal chart on screen, Options -> school presets, the
// Uranian school chosen, the warning accepted: the chart is drawn again as the 90-degree dial (the
// Uranian dial of harmonic 4: 360 / 4 degrees) and the options file holds the school. Preview then
// Cancel leaves every file of the user's folders byte for byte as it was and the options in memory
// as they were. OK with no entry chosen does nothing. A new option set (command 386) started from
// a school gets that school's options and the school's caption as its proposed title.
#include "ProgrammeEssai.h"
#include "common/ProcessusSeul.h"

#include "core/Ressources.h"
#include "dialoguesoptions/forms/FrmEcole.h"
#include "dialoguesoptions/forms/FrmEcranChoix.h"
#include "options/CycleOptions.h"
#include "options/JeuxOptions.h"
#include "options/Options.h"
#include "options/OptionsFichier.h"
#include "options/OptionsVoisins.h"
#include "techniques/Uranien.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <map>
#include <QAbstractButton>

namespace essai_ecoles_options {

namespace {

const QString kJour =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

QByteArray Contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file of the user's folders with its bytes, but the function screen's buttons file, which
// notes each command the user runs (an opened and cancelled dialog too).
std::map<QString, QByteArray> Fichiers()
{
    std::map<QString, QByteArray> r;
    for (const QString& dossier : {DossierDocuments, DossierAppData, DossierLocal}) {
        QDirIterator it(dossier, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (!f.endsWith(QLatin1String("/BoutonsMenu.Dat"))) r[f] = Contenu(f);
        }
    }
    return r;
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

QRadioButton* Entree(const FrmEcole* f, int tag)
{
    for (QRadioButton* b : f->ChxOpt)
        if (b->property("Tag").toInt() == tag) return b;
    return nullptr;
}

// Answers every message box with OK (or Yes) and notes its text.
Veilleur::Reponse BoiteOk(QStringList& textes)
{
    return [&textes](QWidget* w) {
        auto* m = static_cast<QMessageBox*>(w);
        textes << m->text();
        if (QAbstractButton* ok = m->button(QMessageBox::Ok)) ok->click();
        else if (QAbstractButton* oui = m->button(QMessageBox::Yes)) oui->click();
        else m->accept();
    };
}

class EcolesOptions : public ProgrammeEssai {};

TEST_F(EcolesOptions, TheUranianSchoolDrawsTheChartAsTheNinetyDegreeDial)
{
    QStringList textes;
    QString legende;
    bool vu = false;
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            ASSERT_NE(GestionCarte::FenetreCourante(), nullptr);
            ASSERT_NE(TypeDessinCarte, 13);
            const QImage avant = GestionCarte::FenetreCourante()->Pic[0]->Surface().Image().copy();
            const QString chemin = OPNEW::CheminOptionsCourant(true);
            Veilleur veilleur({{QStringLiteral("FrmEcole"),
                                [&](QWidget* w) {
                                    auto* f = static_cast<FrmEcole*>(w);
                                    vu = true;
                                    QRadioButton* uranien = Entree(f, 19);
                                    if (!uranien) {
                                        f->CmdOP[1]->click();
                                        return;
                                    }
                                    legende = uranien->text();
                                    uranien->click();
                                    f->CmdGo->click();
                                }},
                               {QStringLiteral("QMessageBox"), BoiteOk(textes)}});
            Commande(272);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            ASSERT_TRUE(vu);
            EXPECT_EQ(legende, Ressources::Texte(4059));
            // The one warning before the options change.
            EXPECT_EQ(textes, QStringList{Ressources::Texte(1542)});
            EXPECT_EQ(OptInt[92], 19);
            EXPECT_EQ(TypeDessinCarte, 13);
            EXPECT_DOUBLE_EQ(Uranian::ArcDial(TypeDessinCarte), 90.0);
            ASSERT_NE(GestionCarte::FenetreCourante(), nullptr);
            EXPECT_NE(GestionCarte::FenetreCourante()->Pic[0]->Surface().Image(), avant) << "the chart was drawn again";
            // The options file holds the school: read back over other values in memory.
            OptInt[29] = 0;
            OptInt[92] = 1;
            OPNEW::LireEcrireFichierOptions(0, chemin, false);
            EXPECT_EQ(OptInt[29], 13);
            EXPECT_EQ(OptInt[92], 19);
        },
        [] { ThemeDuDemarrage(kJour); });
}

TEST_F(EcolesOptions, PreviewThenCancelLeavesEveryFileAndEveryOptionAsTheyWere)
{
    bool vu = false, apercuVu = false;
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            ASSERT_NE(GestionCarte::FenetreCourante(), nullptr);
            const auto fichiers = Fichiers();
            const auto memoire = InstantaneOptions::Prendre();
            const int16_t type = TypeDessinCarte;
            Veilleur veilleur({{QStringLiteral("FrmEcole"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmEcole*>(w);
                                    vu = true;
                                    QRadioButton* uranien = Entree(f, 19);
                                    if (!uranien) {
                                        f->CmdOP[1]->click();
                                        return;
                                    }
                                    uranien->click();
                                    EXPECT_TRUE(f->CmdOP[0]->isEnabled());
                                    f->CmdOP[0]->click();
                                    apercuVu = OptInt[29] == 13 && f->isVisible();
                                    f->CmdOP[1]->click();
                                }}});
            Commande(272);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            ASSERT_TRUE(vu);
            EXPECT_TRUE(apercuVu) << "the preview applied the school while the dialog stayed open";
            // OptInt(167) notes the zodiac the second level was last drawn with (the redraw after
            // the preview sets it), as for every options dialog with a preview.
            auto apresOptions = InstantaneOptions::Prendre();
            apresOptions.Int[167] = memoire.Int[167];
            EXPECT_TRUE(apresOptions == memoire) << qPrintable(Differences(memoire, apresOptions));
            EXPECT_EQ(TypeDessinCarte, type);
            const auto apres = Fichiers();
            EXPECT_EQ(apres.size(), fichiers.size());
            for (const auto& [chemin, octets] : fichiers) {
                const auto it = apres.find(chemin);
                ASSERT_NE(it, apres.end()) << qPrintable(chemin);
                EXPECT_EQ(it->second, octets) << qPrintable(chemin);
            }
        },
        [] { ThemeDuDemarrage(kJour); });
}

TEST_F(EcolesOptions, OkNeedsAChosenEntry)
{
    bool resteOuvert = false;
    Executer(
        [&](FrmPelwick&) {
            OptInt[92] = 254;   // no entry preselected
            const auto memoire = InstantaneOptions::Prendre();
            Veilleur veilleur({{QStringLiteral("FrmEcole"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmEcole*>(w);
                                    for (QRadioButton* b : f->ChxOpt) EXPECT_FALSE(b->isChecked());
                                    f->CmdGo->click();
                                    resteOuvert = f->isVisible();
                                    f->CmdOP[1]->click();
                                }}});
            Commande(272);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            EXPECT_TRUE(resteOuvert);
            EXPECT_TRUE(InstantaneOptions::Prendre() == memoire);
        });
}

// The schools' list as the user sees it at 96 dots an inch: one entry every 270 twips (18
// pixels), so that the whole dialog, the warning "Attention, ce choix modifie ..." in 9.75 points
// and its buttons under the list included, stands within a screen 768 pixels high less a title
// bar of 30 pixels, without being scrolled.
TEST_F(EcolesOptions, TheListOfSchoolsStandsWholeOnASmallScreen)
{
    int entrees = 0, hauteur = 0;
    std::vector<int> ecarts;
    QString avertissement;
    double taille = 0;
    Executer([&](FrmPelwick&) {
        Veilleur veilleur({{QStringLiteral("FrmEcole"), [&](QWidget* w) {
                                auto* f = static_cast<FrmEcole*>(w);
                                ASSERT_EQ(f->logicalDpiY(), 96);
                                entrees = int(f->ChxOpt.size());
                                for (size_t i = 1; i < f->ChxOpt.size(); ++i)
                                    ecarts.push_back(f->ChxOpt[i]->y() - f->ChxOpt[i - 1]->y());
                                hauteur = f->sizeHint().height();
                                avertissement = f->LabEco->text();
                                taille = f->LabEco->font().pointSizeF();
                                f->CmdOP[1]->click();
                            }}});
        Commande(272);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
    EXPECT_GE(entrees, 25);
    EXPECT_EQ(ecarts, std::vector<int>(size_t(std::max(entrees - 1, 0)), 18));
    EXPECT_LE(hauteur, 768 - 30);
    EXPECT_EQ(avertissement, QString::fromUtf8("Attention, ce choix modifie les méthodes de calcul et d'affichage des "
                                               "Cartes du Ciel."));
    EXPECT_DOUBLE_EQ(taille, 9.75);
}

// The orb buttons as the dialog opens on the school applied last: the orb method stored shows;
// with none stored (-1) the school's own orb style shows (the school table gives the Anglo-Saxon
// school style 1, "by planets and aspects", and the siderealist school none).
TEST_F(EcolesOptions, TheOrbButtonsShowTheStoredMethodOrElseTheSchoolsStyle)
{
    struct Cas {
        int16_t ecole, orbes;
        int choisi;   // the Opt1 button checked, -1 none
    };
    for (const Cas c : {Cas{7, -1, 1}, Cas{6, -1, -1}, Cas{7, 2, 2}, Cas{6, 0, 0}}) {
        SCOPED_TRACE(QStringLiteral("school %1, orbs %2").arg(c.ecole).arg(c.orbes).toStdString());
        int vu = -2;
        Executer([&](FrmPelwick&) {
            OptInt[92] = c.ecole;
            OptInt[62] = c.orbes;
            Veilleur veilleur({{QStringLiteral("FrmEcole"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmEcole*>(w);
                                    vu = -1;
                                    for (size_t i = 0; i < f->Opt1.size(); ++i)
                                        if (f->Opt1[i]->isChecked()) vu = int(i);
                                    f->CmdOP[1]->click();
                                }}});
            Commande(272);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        });
        EXPECT_EQ(vu, c.choisi);
    }
}

TEST_F(EcolesOptions, ANewOptionSetStartsFromTheChosenSchool)
{
    // The option-set menu keeps what an earlier run of the program in this process made of it.
    if (!DansUnProcessusAPart("VELMOR_E2E_SEUL")) return;
    QString propose;
    Executer([&](FrmPelwick&) {
        const QString dossier = QFileInfo(OPNEW::CheminOptionsCourant(true)).path() + u'/';
        const QString courant = OPNEW::CheminOptionsCourant(true);
        const QByteArray avant = Contenu(courant);
        auto saisir = OptionsVoisins::services.SaisirTexte;
        // The title box: the proposed title is noted and accepted as it is.
        OptionsVoisins::services.SaisirTexte = [&](const QString&, const QString&, QString& titre) {
            propose = titre;
            return true;
        };
        Veilleur veilleur({{QStringLiteral("FrmEcole"), [&](QWidget* w) {
                                auto* f = static_cast<FrmEcole*>(w);
                                EXPECT_FALSE(f->LabEco->isVisible());
                                EXPECT_FALSE(f->CmdGo->isVisible());
                                // The schools, then the factory options in red.
                                EXPECT_NE(Entree(f, 900), nullptr);
                                QRadioButton* humaniste = Entree(f, 5);
                                if (!humaniste) {
                                    f->CmdOP[1]->click();
                                    return;
                                }
                                humaniste->click();
                                f->CmdOP[0]->click();
                            }}});
        Commande(386);
        OptionsVoisins::services.SaisirTexte = saisir;
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_EQ(propose, Ressources::Texte(1056));
        // The new set holds the humanist school's house system (Campanus, 3); the former file
        // is as it was.
        const QString nouveau = OPNEW::CheminOptionsCourant(true);
        ASSERT_NE(nouveau, courant);
        EXPECT_TRUE(nouveau.startsWith(dossier));
        EXPECT_EQ(Contenu(courant), avant);
        OptInt[1] = 0;
        ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, nouveau, false));
        EXPECT_EQ(OptInt[1], 3);
        EXPECT_EQ(OptInt[92], 5);
    });
}

// School 22 as the start of a new set writes its three zodiac variants as option sets of their
// own, titled by the variants; a second time, the sets of those titles are offered for rewriting
// (Yes: rewritten, no set added).
TEST_F(EcolesOptions, SchoolTwentyTwoWritesItsThreeZodiacVariantsOnce)
{
    // The option-set menu keeps what an earlier run of the program in this process made of it.
    if (!DansUnProcessusAPart("VELMOR_E2E_SEUL")) return;
    QStringList textes;
    Executer([&](FrmPelwick&) {
        const QString dossier = QFileInfo(OPNEW::CheminOptionsCourant(true)).path() + u'/';
        auto saisir = OptionsVoisins::services.SaisirTexte;
        OptionsVoisins::services.SaisirTexte = [](const QString&, const QString&, QString&) { return true; };
        auto titres = [&] {
            QStringList r;
            for (const QString& f :
                 QDir(dossier).entryList({QStringLiteral("Options*.opt")}, QDir::Files, QDir::Name)) {
                QFile fichier(dossier + f);
                if (fichier.open(QIODevice::ReadOnly))
                    r << QString::fromLatin1(fichier.readLine()).trimmed().remove(u'"');
            }
            return r;
        };
        for (int fois = 0; fois < 2; ++fois) {
            Veilleur veilleur({{QStringLiteral("FrmEcole"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmEcole*>(w);
                                    if (QRadioButton* b = Entree(f, 22)) b->click();
                                    f->CmdOP[0]->click();
                                }},
                               {QStringLiteral("QMessageBox"), BoiteOk(textes)}});
            Commande(386);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        }
        OptionsVoisins::services.SaisirTexte = saisir;
        const QStringList t = titres();
        // Three variants written once, and the two new sets of school 22 itself.
        EXPECT_EQ(t.count(Ressources::Texte(5259)), 1) << qPrintable(t.join(u'|'));
        EXPECT_EQ(t.count(Ressources::Texte(5260)), 1) << qPrintable(t.join(u'|'));
        EXPECT_EQ(t.count(Ressources::Texte(5261)), 1) << qPrintable(t.join(u'|'));
        EXPECT_EQ(t.size(), 5) << qPrintable(t.join(u'|'));
        // The second time, one question for each variant's set.
        EXPECT_EQ(textes.size(), 3) << qPrintable(textes.join(u'\n'));
    });
}

// The simplified graphic preset (548, entry 6) starts from the standard display options that the
// school presets give: the planet glyph sizes, houses and aspect displays that it does not set
// itself go back to 0 and the aspect lines to 1 before it sets its own.
TEST_F(EcolesOptions, TheSimplifiedGraphicPresetStartsFromTheStandardDisplayOptions)
{
    Executer([&](FrmPelwick&) {
        for (size_t i : {15, 82, 69, 71, 76}) OptInt[i] = 1;
        Veilleur veilleur({{QStringLiteral("FrmEcranChoix"), [](QWidget* w) {
                                auto* f = static_cast<FrmEcranChoix*>(w);
                                f->ChxOpt1[6]->click();
                                f->CmdGo->click();
                            }}});
        Commande(548);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_EQ(OptInt[212], 6);
        for (size_t i : {15, 82, 69, 71, 76}) EXPECT_EQ(OptInt[i], 0) << i;
    });
}

}  // namespace

}  // namespace essai_ecoles_options

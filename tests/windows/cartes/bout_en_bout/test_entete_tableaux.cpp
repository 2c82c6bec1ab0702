// The heading of a table window run from the menus names the table's own chart, whatever the user
// did before it: the program started as a new user starts it (on the celestial sphere of the
// present moment), or on a sky map drawn from the menus, then a print asked for from the File menu
// and cancelled or made, then the traditional astrology table from the Natal menu. A print left
// its printing mode behind, so that the table's level step was passed over as while a print runs
// and its heading named the sphere ("Sphère céleste : ...") or the map it replaced.
#include "ProgrammeDemarre.h"

#include "core/CatalogueCommandes.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"
#include "windows/NatalTxt.h"

#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>

namespace essai_entete_tableaux {

namespace {

// Answers every modal dialog that comes up while it lives: cancels it, or accepts it as it stands
// (a print dialog printing to the PDF file `pdf`).
class Reponse {
public:
    Reponse(bool accepter, QString pdf) : m_accepter(accepter), m_pdf(std::move(pdf))
    {
        m_minuterie.setInterval(10);
        QObject::connect(&m_minuterie, &QTimer::timeout, [this] { Repondre(); });
        m_minuterie.start();
    }
    QStringList dialogues;

private:
    void Repondre()
    {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        dialogues << d->objectName() + u'/' + QString::fromLatin1(d->metaObject()->className());
        if (!m_accepter) {
            d->reject();
            return;
        }
        // The natal text's dialog: its first interpretation.
        if (auto* natal = qobject_cast<NatalTxt*>(d)) {
            if (natal->NombreScripts() > 0) natal->ChxInt(0)->click();
            natal->CmdOP[0]->click();
            return;
        }
        // The output destination of a text: the printer.
        if (auto* imprimante = d->findChild<QRadioButton*>(QStringLiteral("OptDest(0)"));
            imprimante && d->objectName() == QLatin1String("FilePrnt"))
            imprimante->click();
        if (auto* p = qobject_cast<QPrintDialog*>(d)) {
            p->printer()->setOutputFormat(QPrinter::PdfFormat);
            p->printer()->setOutputFileName(m_pdf);
        }
        d->accept();
    }
    bool m_accepter;
    QString m_pdf;
    QTimer m_minuterie;
};

// A new user's start: the celestial sphere of the present moment.
class EnTeteTableaux : public ProgrammeDemarre {
protected:
    QString ModeDepart() const override { return QStringLiteral("sphere"); }

public:
    // The heading lines of the current table window, as shown.
    static QStringList Lignes() { return EnTete(); }

protected:
    static QStringList EnTete()
    {
        QStringList lignes;
        if (FrmDonne* f = FenetresTableau::Fenetre(FenetresTableau::Courante()))
            for (QLabel* l : f->LibData)
                if (l->isVisibleTo(f) && !l->text().isEmpty()) lignes << l->text();
        return lignes;
    }
};

TEST_F(EnTeteTableaux, ATableFromTheMenusAfterAPrintNamesItsOwnChart)
{
    struct Cas {
        const char* nom;
        // A sky map drawn from the Natal menu first, its dialog accepted; 0 the start's sphere
        // (the first case only: the table takes the level over).
        int carte;
        bool imprimer;     // the print made (else cancelled)
        const char* aEviter;
    };
    // The captions as langlib/texts/FR.txt writes them: the traditional astrology table's
    // description, the start's sphere and the celestial map of the Natal menu.
    const Cas cas[] = {
        {"the start's sphere, the print cancelled", 0, false, "Sphère céleste"},
        {"the celestial map, the print cancelled", 300, false, "Carte Céleste"},
        {"the celestial map, the print made", 300, true, "Carte Céleste"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.carte != 0) {
            Reponse oui(true, m_racine.filePath(QStringLiteral("carte.pdf")));
            ASSERT_TRUE(Menu(c.carte));
        }
        {
            Reponse reponse(c.imprimer, m_racine.filePath(QStringLiteral("impression.pdf")));
            ASSERT_TRUE(Menu(248));
            EXPECT_FALSE(reponse.dialogues.isEmpty()) << "the print asked nothing";
        }
        ASSERT_TRUE(Menu(364));
        const QStringList lignes = EnTete();
        ASSERT_FALSE(lignes.isEmpty()) << "no table window";
        EXPECT_TRUE(lignes.front().startsWith(QStringLiteral("Astrologie Ancienne : "))) << qPrintable(lignes.front());
        for (const QString& l : lignes) EXPECT_FALSE(l.contains(QString::fromUtf8(c.aEviter))) << qPrintable(l);
        FenetresTableau::FermerTout();
        QApplication::processEvents();
    }
}

// A natal text (the planetary framings) sent to the printer from its output destination dialog
// must not leave the printing mode behind it either.
TEST_F(EnTeteTableaux, ATableAfterATextSentToThePrinterNamesItsOwnChart)
{
    {
        Reponse oui(true, m_racine.filePath(QStringLiteral("carte.pdf")));
        ASSERT_TRUE(Menu(300));
    }
    {
        Reponse reponse(true, m_racine.filePath(QStringLiteral("texte.pdf")));
        ASSERT_TRUE(Menu(311));
        EXPECT_TRUE(reponse.dialogues.contains(QStringLiteral("FilePrnt/FilePrnt")))
            << qPrintable(reponse.dialogues.join(u' '));
        EXPECT_NE(ModeAffichage, 7) << "the printing mode outlived the text";
    }
    ASSERT_TRUE(Menu(364));
    const QStringList lignes = EnTete();
    ASSERT_FALSE(lignes.isEmpty()) << "no table window";
    EXPECT_TRUE(lignes.front().startsWith(QStringLiteral("Astrologie Ancienne : "))) << qPrintable(lignes.front());
    for (const QString& l : lignes) EXPECT_FALSE(l.contains(QStringLiteral("Carte Céleste"))) << qPrintable(l);
    FenetresTableau::FermerTout();
    QApplication::processEvents();
}

// The traditional astrology table is the natal chart's alone: opened over the transits drawn from
// the Natal menu, it names that chart once, in its caption and in its one heading line, under its
// own title. It was captioned with nothing over the two rings, "Jean Raroza & Jean Raroza" over one
// ring, and its heading read "Thème de Transits : " before the birth data.
class EnTeteTableauNatal : public ProgrammeDemarre {};

TEST_F(EnTeteTableauNatal, TheTraditionalTableOverTransitsNamesTheNatalChartOnce)
{
    DessinerTheme();
    {
        Reponse oui(true, m_racine.filePath(QStringLiteral("transits.pdf")));
        ASSERT_TRUE(Menu(74));
    }
    // The birth data of the chart line (15 Mar 1965 14:30 at one hour east, a Monday by the
    // calendar), written as langlib/texts/FR.txt words them.
    const QString attendue =
        QStringLiteral("Astrologie Ancienne : Lundi 15.Mar.1965 14h 30 (13h 30 T.U.), 2E21 - 48N52  Paris");
    struct Cas {
        const char* nom;
        bool unAnneau;  // the window's layout as one picture of one ring
    };
    for (const Cas& c : {Cas{"two rings", false}, Cas{"one ring", true}}) {
        SCOPED_TRACE(c.nom);
        if (c.unAnneau) {
            TypeDisposition = 0;
            NombreAnneaux = 1;
        }
        ASSERT_TRUE(Menu(364));
        FrmDonne* f = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(f, nullptr) << "no table window";
        EXPECT_EQ(f->windowTitle().toStdString(), "Jean Raroza");
        EXPECT_EQ(EnTeteTableaux::Lignes().join(u'|').toStdString(), attendue.toStdString());
        FenetresTableau::FermerTout();
        QApplication::processEvents();
    }
}

// The period tables that are the natal chart's alone (the Firdaria, the chronocrators, the dasas;
// not the seven periods, which run from the solar return and name it): opened over the transits
// drawn from the menus, their heading reads the natal line only, as over the natal chart, never
// the transits' title and moment ("Thème de Transits : ...") as a second line.
TEST_F(EnTeteTableauNatal, ThePeriodTablesOverTransitsShowTheNatalLineOnly)
{
    DessinerTheme();
    // The birth data of the chart line, written as langlib/texts/FR.txt words them.
    const QString natal =
        QStringLiteral("Thème Natal : Lundi 15.Mar.1965 14h 30 (13h 30 T.U.), 2E21 - 48N52  Paris");
    QStringList commandes;
    for (int c = 1; c < 700; ++c)
        if (AS::DansClasseCommande("tableau-periodes-reduit", int16_t(c)) &&
            AS::DansClasseCommande("titre-sans-ligne-aspects", int16_t(c)))
            commandes << QString::number(c);
    ASSERT_FALSE(commandes.isEmpty());
    for (const bool transits : {false, true}) {
        if (transits) {
            Reponse oui(true, m_racine.filePath(QStringLiteral("transits.pdf")));
            ASSERT_TRUE(Menu(74));
        }
        for (const QString& commande : commandes) {
            SCOPED_TRACE((transits ? "over the transits, " : "over the natal chart, ") + commande.toStdString());
            {
                Reponse oui(true, m_racine.filePath(QStringLiteral("x.pdf")));
                ASSERT_TRUE(Menu(commande.toInt()));
            }
            ASSERT_NE(FenetresTableau::Fenetre(FenetresTableau::Courante()), nullptr) << "no table window";
            EXPECT_EQ(EnTeteTableaux::Lignes().join(u'|').toStdString(), natal.toStdString());
            FenetresTableau::FermerTout();
            QApplication::processEvents();
        }
    }
}

// The tables of the natal chart alone keep the levels of the chart window they are opened over. Over
// the three rings of the 90° directions and the Uranian transits (Directions menu), their heading
// read the transits' title and moment as a second line ("Thème de Transits : ..." under the natal
// line, "Transits Chart : ..." in English) and their title, which a printed page carries, read
// " & Thème de Transits : "; the Uranian distances and half distances together read the day of the
// directed chart as well.
TEST_F(EnTeteTableauNatal, TheNatalTablesOverThreeRingsShowTheNatalLineOnly)
{
    DessinerTheme();
    {
        Reponse oui(true, m_racine.filePath(QStringLiteral("anneaux.pdf")));
        ASSERT_TRUE(Menu(419));
    }
    ASSERT_NE(Fenetre0(), nullptr);
    // The birth data of the chart line and the transits' title, as langlib/texts/FR.txt words them.
    const QString natal =
        QStringLiteral("Thème Natal : Lundi 15.Mar.1965 14h 30 (13h 30 T.U.), 2E21 - 48N52  Paris");
    const QString transits = QStringLiteral("Thème de Transits");
    // The Indian astrology table, the dasas, the Firdaria, the Ashtakavargas, the chronocrators; the
    // Uranian lists of the natal chart (Uranian menu: the positions, the distances, the midpoints,
    // the half distances, the distances and half distances together).
    for (const int commande : {90, 122, 369, 429, 574, 411, 412, 413, 414, 451}) {
        SCOPED_TRACE(commande);
        {
            Reponse oui(true, m_racine.filePath(QStringLiteral("x.pdf")));
            ASSERT_TRUE(Menu(commande));
        }
        FrmDonne* f = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(f, nullptr) << "no table window";
        EXPECT_EQ(EnTeteTableaux::Lignes().join(u'|').toStdString(), natal.toStdString());
        EXPECT_FALSE(f->Modele().grille().enTete.titre.contains(transits))
            << qPrintable(f->Modele().grille().enTete.titre);
        FenetresTableau::FermerTout();
        QApplication::processEvents();
    }
    // The seven periods, which run from the solar return and name it, and the traditional astrology
    // table: neither names the transits of the third ring.
    for (const int commande : {304, 364}) {
        SCOPED_TRACE(commande);
        {
            Reponse oui(true, m_racine.filePath(QStringLiteral("x.pdf")));
            ASSERT_TRUE(Menu(commande));
        }
        FrmDonne* f = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(f, nullptr) << "no table window";
        const QString lignes = EnTeteTableaux::Lignes().join(u'|');
        EXPECT_TRUE(lignes.startsWith(natal)) << qPrintable(lignes);
        EXPECT_FALSE(lignes.contains(transits)) << qPrintable(lignes);
        EXPECT_FALSE(f->Modele().grille().enTete.titre.contains(transits))
            << qPrintable(f->Modele().grille().enTete.titre);
        FenetresTableau::FermerTout();
        QApplication::processEvents();
    }
}

// The karmic data table and the list of interpretation files, from the Interpretation menu over the
// natal chart, show a heading line as every table does: the birth data under the natal chart's
// title, and the hint of the double click that opens a file. Both opened with no heading at all.
TEST_F(EnTeteTableauNatal, TheKarmicDataAndTheInterpretationFilesHaveTheirHeading)
{
    DessinerTheme();
    struct Cas {
        int commande;
        const char* legende;
        const char* ligne;
    };
    // The texts as langlib/texts/FR.txt writes them; the birth data of the chart line.
    const Cas cas[] = {
        {434, "Données karmiques (méthode Pellador)  Jean Raroza",
         "Thème Natal : Lundi 15.Mar.1965 14h 30 (13h 30 T.U.), 2E21 - 48N52  Paris"},
        {428, "Jean Raroza", "Faites un double-clic sur le fichier que vous souhaitez modifier"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.commande);
        {
            Reponse oui(true, m_racine.filePath(QStringLiteral("x.pdf")));
            ASSERT_TRUE(Menu(c.commande));
        }
        FrmDonne* f = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(f, nullptr) << "no table window";
        EXPECT_EQ(f->windowTitle().toStdString(), c.legende);
        EXPECT_EQ(EnTeteTableaux::Lignes().join(u'|').toStdString(), c.ligne);
        FenetresTableau::FermerTout();
        QApplication::processEvents();
    }
}

}  // namespace

}  // namespace essai_entete_tableaux


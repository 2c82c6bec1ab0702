// The listing output: the exact bytes of a listing file, the clipboard set once with old + new
// text, the text buffers, the page furniture of a printed listing (header "Page n  title  le
// date" from page 2, footer, breaks at the foot of the page) on a recording printer and on a PDF,
// and the paper factor, through the listing installer the program runs at start-up.
#include "LangueTableaux.h"

#include "charts/EtatCartes.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/Messages.h"
#include "core/SortieTableau.h"
#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "drawing/ImpressionCarte.h"
#include "drawing/Titres.h"
#include "options/Options.h"
#include "platform/SurfaceEnregistreuse.h"
#include "platform/SurfaceImprimante.h"
#include "tables/InstallationListes.h"
#include "tables/SortieListe.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLocale>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace essai_sortie_liste {

namespace {

QByteArray Lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

void Ecrire(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// French texts, the factory's listing options, the program's listing installer, and the
// listing state put back afterwards.
class SortieListe : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char nom[] = "tables_tests";
        static char* argv[] = {nom, nullptr};
        if (!QApplication::instance()) new QApplication(argc, argv);
    }
    void SetUp() override
    {
        ASSERT_TRUE(m_langue.charge);
        ASSERT_TRUE(m_dossier.isValid());
        GestionGrille::InstallerDestination(nullptr);
        Listes::Installer();
        OptInt[101] = 2;
        OptInt[102] = 0;
        OptStr[0] = QStringLiteral("Pied de page de Jean");
        FlagAbandon = false;
        PO::Reinitialiser();
        PO::ModeOuvertureListe = 1;
        PO::DateDuJour = [] { return QDate(2026, 12, 15); };
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    }
    void TearDown() override
    {
        ModeAffichage = 3;
        PO::Reinitialiser();
        ModeAffichage = m_mode;
        FlagAbandon = false;
        Surfaces.imprimante = nullptr;
        PO::DateDuJour = nullptr;
        PO::LignesPage = 0;
        LigneCarteCourante.clear();
        QLocale::setDefault(QLocale::c());
    }
    QString Chemin(const QString& nom) const { return m_dossier.filePath(nom); }

    // The chart state the page header's title reads, put back afterwards.
    struct EtatTitre {
        std::array<int16_t, 4> commandes = CommandesNiveaux;
        std::array<int16_t, 4> saisies = SaisiesNiveaux;
        QString nom = NomSlot[0];
        QString prenom = PrenomSlot[0];
        ~EtatTitre()
        {
            CommandesNiveaux = commandes;
            SaisiesNiveaux = saisies;
            NomSlot[0] = nom;
            PrenomSlot[0] = prenom;
        }
    } m_etatTitre;

    LangueTableaux m_langue{1};
    QTemporaryDir m_dossier;
    int16_t m_mode = ModeAffichage;
};

// Pieces and line ends as the listing routines write them: a piece with 0 continues the line,
// n >= 1 ends it with n - 1 empty lines after, 99 closes without writing; printer codes go.
TEST_F(SortieListe, TheListingFileHoldsThePiecesWithCrLfLineEndsInWindows1252)
{
    ModeAffichage = 3;
    PO::CheminListe = Chemin(QStringLiteral("liste.sta"));
    PO::ImprimerLigne(QStringLiteral("Soleil\t"), 0);
    PO::ImprimerLigne(QStringLiteral("Bélier"), 1);
    PO::ImprimerLigne(QStringLiteral("$_23Lune"), 3);
    PO::ImprimerLigne(QStringLiteral("jamais écrit"), 99);
    EXPECT_FALSE(PO::FichierListeOuvert());
    // "é" is byte 0xE9 in Windows-1252.
    EXPECT_EQ(Lire(PO::CheminListe), QByteArray("Soleil\tB\xE9lier\r\nLune\r\n\r\n\r\n"));
}

// A file created anew replaces the old one only when the listing closes; open mode 0 appends.
TEST_F(SortieListe, ANewListingReplacesTheOldFileAtItsCloseAndMode0Appends)
{
    ModeAffichage = 3;
    PO::CheminListe = Chemin(QStringLiteral("Liste.RTF"));
    Ecrire(PO::CheminListe, "ancien\r\n");
    PO::ImprimerLigne(QStringLiteral("neuf"), 1);
    EXPECT_EQ(Lire(PO::CheminListe), QByteArray("ancien\r\n")) << "replaced before the listing was closed";
    PO::ImprimerLigne(QString(), 99);
    EXPECT_EQ(Lire(PO::CheminListe), QByteArray("neuf\r\n"));

    PO::ModeOuvertureListe = 0;
    PO::ImprimerLigne(QStringLiteral("suite"), 1);
    PO::ImprimerLigne(QString(), 99);
    EXPECT_EQ(Lire(PO::CheminListe), QByteArray("neuf\r\nsuite\r\n"));
}

// A name that is not a listing's (.RTF or .STA in any case) opens nothing in modes 0 and 1: the
// lines that follow fail, and the failure is shown once for the listing, not once per line;
// with open mode 3 the same name is opened for append.
TEST_F(SortieListe, ALineWithNoOpenFileIsReportedOnceAndMode3OpensAnyName)
{
    ModeAffichage = 3;
    PO::CheminListe = Chemin(QStringLiteral("liste.txt"));
    {
        Messages::Enregistreur boites(Messages::Reponse::Ok);
        for (int i = 0; i < 3; ++i) PO::ImprimerLigne(QStringLiteral("ligne"), 1);
        ASSERT_EQ(boites.textes.size(), 1);
        EXPECT_EQ(boites.textes[0], QStringLiteral("Écriture de la liste %1 impossible :\n"
                                                   "aucun fichier de liste n'est ouvert (son nom doit finir par .RTF "
                                                   "ou .STA)")
                                        .arg(PO::CheminListe));
        EXPECT_FALSE(FlagAbandon) << "OK does not stop the command";
        EXPECT_FALSE(QFile::exists(PO::CheminListe));
    }
    PO::ImprimerLigne(QString(), 99);
    PO::ModeOuvertureListe = 3;
    Ecrire(PO::CheminListe, "avant\r\n");
    PO::ImprimerLigne(QStringLiteral("après"), 1);
    PO::ImprimerLigne(QString(), 99);
    EXPECT_EQ(Lire(PO::CheminListe), QByteArray("avant\r\napr\xE8s\r\n"));
}

// Cancel in the failure box asks the command to stop; once stopped, a line only closes the
// listing: no box, and the stop request stays.
TEST_F(SortieListe, CancelInTheFailureBoxStopsAndAStoppedListingOnlyCloses)
{
    ModeAffichage = 3;
    PO::CheminListe = Chemin(QStringLiteral("liste"));
    {
        Messages::Enregistreur boites(Messages::Reponse::Annuler);
        PO::ImprimerLigne(QStringLiteral("x"), 1);
        EXPECT_EQ(boites.textes.size(), 1);
        EXPECT_TRUE(FlagAbandon);
    }
    PO::Reinitialiser();
    FlagAbandon = true;
    {
        Messages::Enregistreur boites(Messages::Reponse::Ok);
        PO::ImprimerLigne(QStringLiteral("x"), 1);
        EXPECT_TRUE(boites.textes.isEmpty());
        EXPECT_TRUE(FlagAbandon);
    }
}

// A file that cannot be opened: text 1594 under the file's path, and the command is asked to stop.
TEST_F(SortieListe, AListingFileThatCannotBeOpenedSaysSoUnderItsPathAndStops)
{
    ModeAffichage = 3;
    PO::CheminListe = Chemin(QStringLiteral("absent/liste.sta"));
    Messages::Enregistreur boites;
    PO::ImprimerLigne(QStringLiteral("x"), 1);
    ASSERT_EQ(boites.textes.size(), 1);
    EXPECT_EQ(boites.textes[0], QStringLiteral("Fichier déjà utilisé par une autre application. Fermer ce fichier."));
    EXPECT_EQ(boites.titres[0], PO::CheminListe);
    EXPECT_TRUE(FlagAbandon);
}

// The clipboard receives what it held followed by every piece with its CR LF pairs, and it is
// set once for the whole listing, not once per piece.
TEST_F(SortieListe, TheClipboardIsSetOnceWithItsOldTextAndThePieces)
{
    QClipboard* presse = QGuiApplication::clipboard();
    ASSERT_NE(presse, nullptr);
    presse->setText(QStringLiteral("avant|"));
    QSignalSpy poses(presse, &QClipboard::dataChanged);
    ModeAffichage = 6;
    PO::ImprimerLigne(QStringLiteral("a"), 0);
    PO::ImprimerLigne(QStringLiteral("b"), 1);
    PO::ImprimerLigne(QStringLiteral("c"), 3);
    EXPECT_EQ(poses.count(), 0);
    PO::ImprimerLigne(QStringLiteral("rien"), 99);
    EXPECT_EQ(poses.count(), 1);
    EXPECT_EQ(presse->text(), QStringLiteral("avant|ab\r\nc\r\n\r\n\r\n"));

    // A writer that does not close: the clipboard is set once when the event loop runs again.
    PO::ImprimerLigne(QStringLiteral("d"), 1);
    PO::ImprimerLigne(QStringLiteral("e"), 1);
    QApplication::processEvents();
    EXPECT_EQ(poses.count(), 2);
    EXPECT_EQ(presse->text(), QStringLiteral("avant|ab\r\nc\r\n\r\n\r\nd\r\ne\r\n"));
    QApplication::processEvents();
    EXPECT_EQ(poses.count(), 2);
}

// The text buffers of modes 13 and 14 take the pieces and their CR LF pairs; a page break off the
// printer (the file, the clipboard, the buffers, a window) pauses with "Page suivante".
TEST_F(SortieListe, BuffersTakeThePiecesAndAPageBreakOffThePrinterPauses)
{
    for (int16_t mode : {13, 14}) {
        SCOPED_TRACE(mode);
        ModeAffichage = mode;
        LigneCarteCourante = QStringLiteral("x");
        PO::ImprimerLigne(QStringLiteral("a"), 0);
        PO::ImprimerLigne(QStringLiteral("b"), 2);
        EXPECT_EQ(LigneCarteCourante, QStringLiteral("xab\r\n\r\n"));
    }
    Messages::Enregistreur boites;
    for (int16_t mode : {3, 6, 13, 14, 1}) {
        ModeAffichage = mode;
        PO::SautDePage();
    }
    EXPECT_EQ(boites.textes, QStringList(5, QStringLiteral("Page suivante")));
    ModeAffichage = 6;
    PO::Reinitialiser();
}

// ---- Printed listings ----

struct Page {
    QList<PrimitiveDessin> textes;
};

std::vector<Page> Pages(const SurfaceEnregistreuse& s)
{
    std::vector<Page> pages(1);
    for (const PrimitiveDessin& p : s.Primitives()) {
        if (p.genre == PrimitiveDessin::Genre::Effacement) pages.emplace_back();
        else if (p.genre == PrimitiveDessin::Genre::Texte) pages.back().textes << p;
    }
    return pages;
}

struct CasPages {
    const char* nom;
    int hauteurPixels;
    int lignes;
    int longueurNom;     // characters of the chart's name in the title
    bool plusieursPages;
};

void PrintTo(const CasPages& c, std::ostream* os) { *os << c.nom; }

class PagesListe : public SortieListe, public ::testing::WithParamInterface<CasPages> {};

// A table printed as a listing: page 1 has no header; every later page starts with "Page n",
// five blanks, the title, five blanks and "le" with the date; each full page carries the footer
// at 95 % of its height and ends because the next row would pass the foot of the page.
TEST_P(PagesListe, HeadersFootersAndBreaksFollowThePageHeight)
{
    const CasPages& cas = GetParam();
    SurfaceEnregistreuse papier(QSize(800, cas.hauteurPixels), 96.0);
    Surfaces.imprimante = &papier;
    const float largeurPage = papier.ScaleWidth();
    CommandesNiveaux = {};
    CommandesNiveaux[0] = 78;
    SaisiesNiveaux[0] = 0;
    const QString nom = QStringLiteral("Raroza") + QString(cas.longueurNom, u'x');
    NomSlot[0] = nom;
    PrenomSlot[0] = QStringLiteral("Jean");

    ModeAffichage = 2;
    PO::LignesPage = -1;
    GestionGrille::OuvrirTableau(QStringLiteral("Aspects"));
    QStringList attendues;
    for (int i = 0; i < cas.lignes; ++i) {
        GestionGrille::AjouterCelluleTexte(QStringLiteral("Ligne %1").arg(i));
        GestionGrille::AjouterCelluleTexte(QStringLiteral("Vénus"), true);
        attendues << QStringLiteral("Ligne %1\tVénus").arg(i);
    }
    GestionGrille::TerminerTableau();
    PO::ImprimerLigne(QString(), 99);

    const QString titre = TI::GetNomsTitre();
    ASSERT_TRUE(titre.contains(nom)) << titre.toStdString();
    const std::vector<Page> pages = Pages(papier);
    EXPECT_EQ(pages.size() > 1, cas.plusieursPages);
    EXPECT_EQ(PO::NumeroPageListe, static_cast<int>(pages.size()));

    QStringList lues;
    for (size_t n = 0; n < pages.size(); ++n) {
        SCOPED_TRACE(n + 1);
        QList<PrimitiveDessin> t = pages[n].textes;
        const bool derniere = n + 1 == pages.size();
        if (n > 0) {
            ASSERT_FALSE(t.isEmpty());
            EXPECT_EQ(t.front().texte,
                      QStringLiteral("Page %1     %2     le mardi 15 décembre 2026").arg(n + 1).arg(titre));
            t.removeFirst();
        }
        if (!derniere) {
            ASSERT_FALSE(t.isEmpty());
            EXPECT_EQ(t.back().texte, OptStr[0]);
            EXPECT_NEAR(t.back().debut.y(), papier.ScaleTop() + 0.95 * papier.ScaleHeight(), 1.0);
            EXPECT_TRUE(t.back().police.Italic);
            EXPECT_EQ(t.back().police.Size, 9.0f);
            t.removeLast();
            ASSERT_FALSE(t.isEmpty());
            // Full: one more row would have passed the foot of the page.
            const double hauteurLigne = t.back().fin.y() - t.back().debut.y();
            EXPECT_GT(t.back().fin.y() + hauteurLigne, PO::BasPageListe);
        }
        for (const PrimitiveDessin& p : t) {
            EXPECT_LE(p.fin.y(), PO::BasPageListe + 1.0) << p.texte.toStdString();
            EXPECT_NEAR(p.debut.x(), -0.1 * largeurPage, 1.0) << "the left margin of a tenth of the page";
            lues << p.texte;
        }
    }
    EXPECT_EQ(lues, attendues);
}

INSTANTIATE_TEST_SUITE_P(
    Listes, PagesListe,
    ::testing::Values(CasPages{"TallPageOnePage", 3000, 20, 0, false},
                      CasPages{"A4PageSeveralPages", 1123, 120, 0, true},
                      CasPages{"ShortPageLongTitle", 420, 45, 150, true},
                      CasPages{"EmptyTable", 1123, 0, 0, false}),
    [](const ::testing::TestParamInfo<CasPages>& i) { return std::string(i.param.nom); });

// On paper (a PDF): the printed listing's page breaks become pages of the document.
TEST_F(SortieListe, APrintedListingOnAPdfHasOnePagePerListingPage)
{
    const QString chemin = Chemin(QStringLiteral("liste.pdf"));
    PO::NumeroPageListe = 0;
    {
        QPdfWriter pdf(chemin);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(150);
        SurfaceImprimante papier(&pdf);
        ASSERT_TRUE(papier.Actif());
        Surfaces.imprimante = &papier;
        ModeAffichage = 2;
        PO::LignesPage = -1;
        GestionGrille::OuvrirTableau();
        for (int i = 0; i < 150; ++i) GestionGrille::AjouterCelluleTexte(QStringLiteral("Ligne %1").arg(i), true);
        GestionGrille::TerminerTableau();
        PO::ImprimerLigne(QString(), 99);
        Surfaces.imprimante = nullptr;
    }
    ASSERT_GE(PO::NumeroPageListe, 2);
    const QByteArray octets = Lire(chemin);
    ASSERT_TRUE(octets.startsWith("%PDF"));
    const qsizetype pages = QString::fromLatin1(octets).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b")));
    EXPECT_EQ(pages, PO::NumeroPageListe);
}

// The heading's hooks write through the listing: a fitted title on the printer shrinks from its
// starting size until it fits, down to 5 points at most.
TEST_F(SortieListe, TheHeadingHooksWriteThroughTheListing)
{
    ASSERT_TRUE(ServicesDesTitres.ImprimerLigne);
    ModeAffichage = 13;
    LigneCarteCourante.clear();
    ServicesDesTitres.ImprimerLigne(QStringLiteral("$_24Titre"), 1);
    EXPECT_EQ(LigneCarteCourante, QStringLiteral("Titre\r\n"));

    SurfaceEnregistreuse papier(QSize(800, 1100), 96.0);
    Surfaces.imprimante = &papier;
    ModeAffichage = 7;
    const QString court = QStringLiteral("Jean");
    ServicesDesTitres.ImprimerLigneAjustee(court, 24, papier.ScaleWidth(), 1);
    EXPECT_EQ(papier.Primitives().back().police.Size, 24.0f);
    ServicesDesTitres.ImprimerLigneAjustee(court, 24, 1, 1);
    EXPECT_EQ(papier.Primitives().back().police.Size, 5.0f);
}

TEST_F(SortieListe, APageHeadPutsTheTitleAndThePageNumberInTheTitleColour)
{
    // "Page n" ends at x + largeur; both texts in the titles' colour, then the current y below the
    // head and the colour black for what follows.
    SurfaceEnregistreuse papier(QSize(1100, 850), 100.0);
    const int32_t titre = OptCouleur[245];
    OptCouleur[245] = 0x008000;
    papier.SetForeColor(0x0000FF);
    PO::NumeroPage(papier, 3, 567, 1134, 567, QStringLiteral("LISTE.GAM"), 12000);
    OptCouleur[245] = titre;
    ASSERT_EQ(papier.Primitives().size(), 2);
    const PrimitiveDessin& t = papier.Primitives()[0];
    const PrimitiveDessin& n = papier.Primitives()[1];
    EXPECT_EQ(t.texte, QStringLiteral("LISTE.GAM"));
    EXPECT_EQ(n.texte, QStringLiteral("Page 3"));
    for (const PrimitiveDessin* p : {&t, &n}) {
        EXPECT_EQ(p->couleur, 0x008000);
        EXPECT_NEAR(p->debut.y(), 567, 0.5);
    }
    EXPECT_NEAR(t.debut.x(), 567, 0.5);
    EXPECT_NEAR(n.debut.x() + papier.TextWidth(n.texte), 567 + 12000, 1);
    EXPECT_NEAR(papier.CurrentY(), 1134, 0.5);
    EXPECT_EQ(papier.ForeColor(), 0);
}

// The paper factor of chart printing: the sheet's width over A4's, with A3 and A5 fixed at 2 and
// 0.5 (Windows paper sizes: A4 210 x 297 mm, A3 297 x 420, A5 148 x 210, Letter 8.5 x 11 in,
// Legal 8.5 x 14 in, Tabloid 11 x 17 in).
TEST_F(SortieListe, ThePaperFactorFollowsTheSheetWidth)
{
    struct Cas {
        QPageSize::PageSizeId taille;
        QPageLayout::Orientation orientation;
        float facteur;
    };
    const Cas cas[] = {
        {QPageSize::A4, QPageLayout::Portrait, 1.0f},        {QPageSize::A4, QPageLayout::Landscape, 1.0f},
        {QPageSize::A3, QPageLayout::Portrait, 2.0f},        {QPageSize::A5, QPageLayout::Portrait, 0.5f},
        {QPageSize::Letter, QPageLayout::Portrait, 21.59f / 21}, {QPageSize::Legal, QPageLayout::Portrait, 21.59f / 21},
        {QPageSize::Tabloid, QPageLayout::Portrait, 27.94f / 21},
    };
    ASSERT_TRUE(ServicesImpression.FormatPapier);
    for (const Cas& c : cas) {
        SCOPED_TRACE(QPageSize::name(c.taille).toStdString());
        QPdfWriter pdf(Chemin(QStringLiteral("papier.pdf")));
        pdf.setPageLayout(QPageLayout(QPageSize(c.taille), c.orientation, QMarginsF()));
        SurfaceImprimante papier(&pdf);
        Surfaces.imprimante = &papier;
        EXPECT_NEAR(ServicesImpression.FormatPapier(), c.facteur, 0.005);
        Surfaces.imprimante = nullptr;
    }
}

} // namespace

}  // namespace essai_sortie_liste

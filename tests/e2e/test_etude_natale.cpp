// The natal study of the study engine as the program builds it: with the study's options line
// written as the study window writes it, the text creation of family 4 computes the study's own
// chart of the birth in slot 0, writes its cards, turns them into the document and the rich text
// from the shipped study module (VzoNat, our starter module in four languages).
//
// Birth: Anne Martin, Lyon 1990 May 15 14:30 UT (CarteAnne.h): the Astronomical Almanac puts the
// Sun near 24 degrees of Taurus, so the study reads the Sun-in-Taurus paragraph.
#include "CarteAnne.h"
#include "ProgrammeEssai.h"
#include "common/ParagraphesSources.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/GestionFontes.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/LangueTextes.h"
#include "shell/FichiersReglages.h"
#include "texts/Abreviations.h"
#include "texts/CreationTexte.h"
#include "texts/DocumentTexte.h"
#include "texts/GenerationRtf.h"
#include "texts/ModulesTexte.h"
#include "texts/Rtf.h"
#include "texts/forms/FrmShowTextes.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QImage>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QLabel>
#include <QTextBrowser>

#include <map>

namespace essai_etude_natale {

namespace {

using EtudeNataleProgramme = ProgrammeEssai;

// Builds the natal study of slot 0 for showing (14) or printing (15) with the options line given;
// returns the shown text and leaves the document as built.
QString ConstruireEtude(const QString& ligne, int16_t code)
{
    Fichiers[55] = ligne;
    FamilleTextes = 4;
    CommandePrecedente = 438;
    CommandeCourante = 438;
    // As the text window does before a build: the module of the family and an empty document.
    GestionShowTextes::InitAbreviations(LangueTextes);
    GestionShowTextes::ChoisirModuleParFamille(4);
    GestionRTF::InitDocument();
    GestionShowTextes::CreerTexte(code, QStringLiteral("Etude"));
    QFile f(GestionShowTextes::CheminTexteGenere());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return essai::TexteAffiche(GestionRTF::RtfVersTextePlain(Cp1252::Decoder(f.readAll())));
}

// The partner in slot 1: Paul Durand, born at Paris on 1988 November 2 at 06:00 UT (JD 2447467.75).
void CartePartenaire()
{
    NomSlot[1] = QStringLiteral("Durand");
    PrenomSlot[1] = QStringLiteral("Paul");
    JourJulienSlot[1] = 2447467.75 - 2451545.0;
    LatitudeLieuSlot[1] = 48.85f;
    LongitudeLieuSlot[1] = 2.35f;
}

QStringList Document()
{
    return DocumentTexte.Dimensionne() ? DocumentTexte.Clefs[0].mid(1, DocumentTexte.NbClefs[0]) : QStringList();
}

}  // namespace

TEST_F(EtudeNataleProgramme, TheShownNatalStudyReadsTheStudyModule)
{
    Executer([](FrmPelwick&) {
        EssaiCartes::CarteAnne();
        // Dominant, Sun, and in the house-by-house section the Sun and the Moon.
        const QString texte = ConstruireEtude(QStringLiteral("0011000011"), 14);
        EXPECT_EQ(NomModuleTexte, QStringLiteral("VzoNat"));
        EXPECT_EQ(LigneChoixModule, 55);
        const QStringList doc = Document();
        ASSERT_FALSE(doc.isEmpty());
        EXPECT_EQ(doc.first(), QStringLiteral("§\\par"));
        EXPECT_TRUE(doc.contains(QStringLiteral("£Votre Dominante")));
        EXPECT_TRUE(doc.contains(QStringLiteral("_SOL TAU"))) << qPrintable(doc.join(u'\n'));
        EXPECT_TRUE(doc.contains(QStringLiteral("_INTRO ASPECTS")));
        // What the user reads: the module's paragraphs and the study's own headings.
        const auto paragraphe = [](const char* clef) {
            return essai::PremiereLigneSource(QStringLiteral("VzoNat"), QStringLiteral("FR"), QLatin1String(clef));
        };
        ASSERT_FALSE(paragraphe("SOL TAU").isEmpty());
        EXPECT_TRUE(texte.contains(paragraphe("SOL TAU"))) << qPrintable(texte);
        EXPECT_TRUE(texte.contains(QStringLiteral("Votre Dominante"))) << qPrintable(texte);
        EXPECT_TRUE(texte.contains(paragraphe("INTRO DOM"))) << qPrintable(paragraphe("INTRO DOM")) << "\n---\n"
                                                             << qPrintable(texte.left(3000));
        EXPECT_TRUE(texte.contains(QStringLiteral("Soleil en Taureau :")));
        EXPECT_FALSE(texte.contains(paragraphe("SOL BEL")));
        // The glyph codes of the study texts are converted with the study engine's numbering:
        // its point 11 is the mean black moon (15), its point 14 the Ascendant (20).
        ASSERT_TRUE(GestionFontes::services.ConvertirIndexPoint);
        EXPECT_EQ(GestionFontes::services.ConvertirIndexPoint(11), 15);
        EXPECT_EQ(GestionFontes::services.ConvertirIndexPoint(14), 20);
        // Nothing of the complete study is written for showing with the complete study chosen.
        ConstruireEtude(QStringLiteral("0111111111"), 14);
        EXPECT_TRUE(Document().isEmpty());
    });
}

TEST_F(EtudeNataleProgramme, TheStudyWindowShowsTheShippedPicturesOfSignsAndPoints)
{
    Executer([](FrmPelwick&) {
        EssaiCartes::CarteAnne();
        // Anne's Sun in Taurus and dominant Venus: the study names the dominant's drawing, the
        // Sun's centred drawing and the pictogram of the Sun's sign.
        ConstruireEtude(QStringLiteral("0011000011"), 14);
        FrmShowTextes* fenetre = FrmShowTextes::Fenetre(4, false);
        ASSERT_NE(fenetre, nullptr);
        QTextDocument& doc = *fenetre->TxtLib->document();
        std::map<QString, QSize> images;   // picture file name (upper case) -> size placed
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                if (!f.isImageFormat()) continue;
                const QString nom = f.toImageFormat().name();
                const QImage image = doc.resource(QTextDocument::ImageResource, QUrl(nom)).value<QImage>();
                images[QFileInfo(nom).fileName().toUpper()] = image.size();
            }
        // The pictures drawn at build time, found in the program folder whatever the case of
        // their names, each at its own size.
        EXPECT_EQ(images[QStringLiteral("DESSIN-VEN.BMP")], QSize(160, 160)) << images.size();
        EXPECT_EQ(images[QStringLiteral("DESSIN-SOL.BMP")], QSize(160, 160));
        EXPECT_EQ(images[QStringLiteral("PICTO-TAU.BMP")], QSize(72, 72));
        // No marker is left for the user to read.
        const QString texte = doc.toPlainText();
        EXPECT_FALSE(texte.contains(QStringLiteral("<$"))) << qPrintable(texte);
        // The credits name the program's texts under the choice panel.
        EXPECT_TRUE(fenetre->LibCopyright->isVisibleTo(fenetre));
        EXPECT_EQ(fenetre->LibCopyright->text(),
                  QStringLiteral("Textes Velmor. \nReproduction et usage commercial interdits."));
        EXPECT_FALSE(fenetre->LibCopyright2->isVisibleTo(fenetre));
        // A developer's look at the window: with VELMOR_CAPTURES naming a folder, its picture.
        if (const QString dossier = qEnvironmentVariable("VELMOR_CAPTURES"); !dossier.isEmpty()) {
            fenetre->resize(900, 640);
            fenetre->grab().save(dossier + QStringLiteral("/EtudeNatale.png"));
        }
    });
}

TEST_F(EtudeNataleProgramme, TheStudyFollowsTheLanguageOfTheTexts)
{
    Executer([](FrmPelwick&) {
        EssaiCartes::CarteAnne();
        const int16_t langue = LangueTextes;
        LangueTextes = 2;
        const QString texte = ConstruireEtude(QStringLiteral("0011"), 14);
        LangueTextes = langue;
        // The keys are the study's fixed codes; the paragraphs come from the English module.
        for (const char* clef : {"SOL TAU", "INTRO DOM"}) {
            const QString p =
                essai::PremiereLigneSource(QStringLiteral("VzoNat"), QStringLiteral("US"), QLatin1String(clef));
            ASSERT_FALSE(p.isEmpty()) << clef;
            EXPECT_TRUE(texte.contains(p)) << clef << qPrintable(texte);
        }
    });
}

// A study made in another language than French is in that language throughout: its headings,
// the names of points, signs and aspect qualities, and the couple study's lines about each partner,
// not only the module's paragraphs (the names stay French codes in the keys). Only French elides
// "de" before a partner's name.
TEST_F(EtudeNataleProgramme, TheStudiesHeadingsAndNamesFollowTheLanguageOfTheTexts)
{
    Executer([](FrmPelwick&) {
        EssaiCartes::CarteAnne();
        CartePartenaire();
        const int16_t langue = LangueTextes;
        const struct {
            int16_t langue;
            const char* soleil;    // the natal study's heading of the Sun in Taurus
            const char* couple;    // the couple study's first heading
            const char* vues;      // a line of the couple study's aspect tables
        } cas[] = {
            {2, "Sun in Taurus:", "The planets in your birth charts", "from the point of view of your planets"},
            {3, "Sole in Toro:", "I pianeti nei vostri temi di nascita", "dal punto di vista dei tuoi pianeti"},
            {4, "Sol en Tauro:", "Los planetas en vuestras cartas natales", "desde el punto de vista de tus planetas"},
        };
        for (const auto& c : cas) {
            SCOPED_TRACE(c.langue);
            LangueTextes = c.langue;
            const QString natal = ConstruireEtude(QStringLiteral("0011"), 14);
            EXPECT_TRUE(natal.contains(QString::fromUtf8(c.soleil))) << qPrintable(natal);
            Fichiers[57] = QStringLiteral("00");
            FamilleTextes = 4;
            CommandePrecedente = CommandeCourante = 466;
            GestionShowTextes::InitAbreviations(LangueTextes);
            GestionShowTextes::ChoisirModuleParFamille(4);
            GestionRTF::InitDocument();
            GestionShowTextes::CreerTexte(14, QStringLiteral("Couple"));
            QFile f(GestionShowTextes::CheminTexteGenere());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QString couple = essai::TexteAffiche(GestionRTF::RtfVersTextePlain(Cp1252::Decoder(f.readAll())));
            EXPECT_TRUE(couple.contains(QString::fromUtf8(c.couple))) << qPrintable(couple);
            EXPECT_TRUE(couple.contains(QString::fromUtf8(c.vues))) << qPrintable(couple);
            for (const QString& texte : {natal, couple})
                for (const char* francais : {"Soleil", "Vos plan\u00e8tes", "Les Aspects de cet Astre",
                                             "Du point de vue", "harmonique", "Maison ", " avec ", "d'Anne"})
                    EXPECT_FALSE(texte.contains(QString::fromUtf8(francais))) << francais << "\n" << qPrintable(texte);
        }
        LangueTextes = langue;
    });
}

// The study's text ends as the credits under its choice panel do, in the language of the text
// (the credit line of the text table, whatever language the interface speaks).
TEST_F(EtudeNataleProgramme, TheStudyEndsWithItsCreditLineInTheLanguageOfTheText)
{
    Executer([](FrmPelwick&) {
        EssaiCartes::CarteAnne();
        const int16_t langue = LangueTextes;
        const struct {
            int16_t langue;
            const char* credit;
            const char* usage;
        } cas[] = {
            {1, "Textes Velmor.", "Reproduction et usage commercial interdits."},
            {2, "Texts Velmor.", "Reproduction and commercial use forbidden."},
            {3, "Testi Velmor.", "Riproduzione e uso commerciale vietati."},
            {4, "Textos Velmor.", "Reproducci\u00f3n y uso comercial prohibidos."},
        };
        for (const auto& c : cas) {
            SCOPED_TRACE(c.langue);
            LangueTextes = c.langue;
            const QStringList lignes = ConstruireEtude(QStringLiteral("0011"), 14).trimmed().split(u'\n');
            ASSERT_GE(lignes.size(), 2);
            EXPECT_EQ(lignes[lignes.size() - 2].trimmed().toStdString(), c.credit);
            EXPECT_EQ(lignes.back().trimmed().toStdString(), c.usage);
        }
        LangueTextes = langue;
    });
}

TEST_F(EtudeNataleProgramme, TheRomanticCoupleStudyOfTwoCharts)
{
    Executer([](FrmPelwick&) {
        EssaiCartes::CarteAnne();
        CartePartenaire();
        Fichiers[57] = QStringLiteral("00");
        FamilleTextes = 4;
        CommandePrecedente = 466;
        CommandeCourante = 466;
        GestionShowTextes::InitAbreviations(LangueTextes);
        GestionShowTextes::ChoisirModuleParFamille(4);
        EXPECT_EQ(NomModuleTexte, QStringLiteral("VzoCmp"));
        GestionRTF::InitDocument();
        GestionShowTextes::CreerTexte(14, QStringLiteral("Couple"));
        const QStringList doc = Document();
        ASSERT_FALSE(doc.isEmpty());
        EXPECT_EQ(doc.back(), QStringLiteral("_FINAL"));
        EXPECT_TRUE(doc.contains(QStringLiteral("@Vos plan\u00e8tes, /XY")));
        QFile f(GestionShowTextes::CheminTexteGenere());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString texte = GestionRTF::RtfVersTextePlain(Cp1252::Decoder(f.readAll()));
        // The study's headings with the two names put in, and the module's paragraphs.
        EXPECT_TRUE(texte.contains(QStringLiteral("Les plan\u00e8tes dans vos ciels de naissance")))
            << qPrintable(texte);
        EXPECT_TRUE(texte.contains(QStringLiteral("Anne"))) << qPrintable(texte);
        EXPECT_TRUE(texte.contains(QStringLiteral("Paul"))) << qPrintable(texte);
        // The study's opening and conclusion, read from the couple module.
        for (const char* clef : {"INTRO CAL", "FINAL"}) {
            const QString p =
                essai::PremiereLigneSource(QStringLiteral("VzoCmp"), QStringLiteral("FR"), QString::fromLatin1(clef));
            ASSERT_FALSE(p.isEmpty()) << clef;
            EXPECT_TRUE(essai::TexteAffiche(texte).contains(p)) << clef << "\n" << qPrintable(texte);
        }
        EXPECT_FALSE(texte.contains(QStringLiteral("/XY")));
        // The lists beside the couple module, in the program folder: every domain aspect the study
        // wrote is one the list of keys with a paragraph holds, and the module holds none absent.
        QFile liste(DossierProgramme + QStringLiteral("Couple.txt"));
        ASSERT_TRUE(liste.open(QIODevice::ReadOnly)) << DossierProgramme.toStdString();
        const QStringList avecTexte = Cp1252::Decoder(liste.readAll()).split(QStringLiteral("\r\n"));
        const QRegularExpression aspect(QStringLiteral("^_(AFF|SEX|MEN|PRO) \\S{3} \\S{3} (\\+\\+\\+|---)$"));
        int aspects = 0;
        for (const QString& clef : doc)
            if (aspect.match(clef).hasMatch()) {
                ++aspects;
                EXPECT_TRUE(avecTexte.contains(clef)) << clef.toStdString();
            }
        EXPECT_GT(aspects, 3);
        QFile absents(DossierProgramme + QStringLiteral("FichesCoupleTexteAbsent.txt"));
        ASSERT_TRUE(absents.open(QIODevice::ReadOnly));
        EXPECT_EQ(absents.size(), 0);
    });
}

TEST_F(EtudeNataleProgramme, TheThirtyOneDayForecastFromTheDayOfSlotOne)
{
    Executer([](FrmPelwick&) {
        EssaiCartes::CarteAnne();
        // From 2024 March 1 (JD 2460370.5 at 0 h, Astronomical Almanac), noon.
        JourJulienSlot[1] = 2460371.0 - 2451545.0;
        CalendrierSlot[1] = 0;
        // Mode 2 (31 days), the love domain only.
        Fichiers[56] = QStringLiteral("02100");
        FamilleTextes = 4;
        CommandePrecedente = 437;
        CommandeCourante = 437;
        GestionShowTextes::InitAbreviations(LangueTextes);
        GestionShowTextes::ChoisirModuleParFamille(4);
        EXPECT_EQ(NomModuleTexte, QStringLiteral("VzoDat"));
        GestionRTF::InitDocument();
        GestionShowTextes::CreerTexte(14, QStringLiteral("Transits"));
        const QStringList doc = Document();
        ASSERT_FALSE(doc.isEmpty());
        // Thirty-one days, each with the love heading; every text card of a day carries the
        // variant its day of the month gives.
        EXPECT_EQ(doc.count(QStringLiteral("\u00a3Amour")), 31) << qPrintable(doc.join(u'\n'));
        for (const QString& c : doc)
            if (c.startsWith(QStringLiteral("_AMO ")) || c.startsWith(QStringLiteral("_AUCUNTEXTE"))) {
                EXPECT_TRUE(c.at(c.size() - 3) == u' ' && c.back().isDigit()) << qPrintable(c);
            }
        // The period of the forecast is left in slots 1 and 2: its first and its last day.
        EXPECT_DOUBLE_EQ(JourJulienSlot[1], 2460371.0 - 2451545.0);
        EXPECT_DOUBLE_EQ(JourJulienSlot[2], 2460371.0 - 2451545.0 + 30.0);
        QFile f(GestionShowTextes::CheminTexteGenere());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString texte = GestionRTF::RtfVersTextePlain(Cp1252::Decoder(f.readAll()));
        EXPECT_TRUE(texte.contains(QStringLiteral("Amour"))) << qPrintable(texte);
        EXPECT_TRUE(texte.contains(QStringLiteral("Mars 2024")) || texte.contains(QStringLiteral("Avril 2024")));
        // No domain chosen: the user is told and nothing is written.
        Fichiers[56] = QStringLiteral("02000");
        GestionRTF::InitDocument();
        Messages::Enregistreur messages;
        GestionShowTextes::CreerTexte(14, QStringLiteral("Transits"));
        EXPECT_TRUE(Document().isEmpty());
        EXPECT_TRUE(messages.textes.contains(QStringLiteral("S\u00e9lectionner un Domaine")))
            << qPrintable(messages.textes.join(u'\n'));
        // The box is the interface's: in the language of an English program, whatever the text's.
        const int16_t interface = LangueCourante;
        const QString code = CodeLangueTexte;
        LangueCourante = 2;
        CodeLangueTexte = QStringLiteral("US");
        ASSERT_TRUE(Ressources::ChargerLangue(true));
        for (const int16_t texte : {1, 2}) {
            LangueTextes = texte;
            GestionRTF::InitDocument();
            Messages::Enregistreur anglais;
            GestionShowTextes::CreerTexte(14, QStringLiteral("Transits"));
            EXPECT_EQ(anglais.textes.join(u'|').toStdString(), "Choose a domain") << texte;
        }
        LangueCourante = interface;
        CodeLangueTexte = code;
        ASSERT_TRUE(Ressources::ChargerLangue(true));
    });
}

}  // namespace essai_etude_natale

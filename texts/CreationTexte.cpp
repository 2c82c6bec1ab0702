#include "texts/CreationTexte.h"
#include "texts/EtudesProduit.h"
#include "texts/TexteDominantes.h"

#include "astro/CalculTheme.h"
#include "astro/PositionsPlanetes.h"
#include "astro/ThemesDerives.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LangueTextes.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "core/GestionDate.h"
#include "core/LangueDocument.h"
#include "core/SortieTableau.h"
#include "core/Cp1252.h"
#include "core/DialoguesCommuns.h"
#include "core/Messages.h"
#include "options/Options.h"
#include "options/GestionOptionsNoms.h"
#include "techniques/ReglesTraditionnelles.h"
#include "texts/Abreviations.h"
#include "texts/EtudePilote.h"
#include "texts/ConstructionNatale.h"
#include "texts/ConstructionsCartes.h"
#include "texts/DocumentTexte.h"
#include "texts/EnteteTexte.h"
#include "texts/GenerationRtf.h"
#include "texts/ModulesTexte.h"
#include "texts/RecherchesModules.h"
#include "texts/LectureClef.h"
#include "texts/PortraitTelmane.h"
#include "texts/EtudeKarmique.h"
#include "texts/Substitution.h"

#include <QFile>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <optional>
#include <exception>
#include <vector>
#include <cmath>

namespace GestionShowTextes {

namespace {

bool DansClasse(const char* classe, int16_t commande)
{
    const auto& c = PO::ServicesSubstitution.DansClasse;
    return c && c(QString::fromLatin1(classe), commande);
}

// The globals a creation or its builders change, put back on every way out (a builder that
// throws or stops half-way included): the chart slots and command state the builders set for
// their own charts, the aspect slots, the age field, the titles option, the house direction option
// of the portraits, the text language and module, the display mode.
struct GardeCreation {
    int16_t aspects[2];
    int16_t slot = -1;   // the slot whose first free field shows the age, once written
    QString champ;
    int16_t slotCourant = SlotCourant, commande = CommandeCourante, carte = CommandeCarte;
    int16_t mode = ModeAffichage, titres = OptInt[14], langue = LangueTextes, maisons = OptInt[71];
    QString module = NomModuleTexte, fichier = FichierTexteCourant;
    GardeCreation() : aspects{SlotsAspects[0], SlotsAspects[1]}
    {
        GenerationTexteEnCours = true;
        // Opening the busy window clears the stop request a text left set (a step of its
        // generation that failed).
        FlagAbandon = false;
        if (FC::services.SetPointeurSouris) FC::services.SetPointeurSouris(11);
        // The busy window "Création du texte..." with a tenth of its bar.
        if (ServicesDialogues.AfficherAttente)
            ServicesDialogues.AfficherAttente(Ressources::Texte(1863), QString(), 0.1);
    }
    // Writes the age into the first free field of slot s, kept to be put back at the end.
    void MontrerAge(int16_t s, const QString& age)
    {
        slot = s;
        champ = ComplementsSlot[size_t(s)].Codage1;
        ComplementsSlot[size_t(s)].Codage1 = age;
    }
    ~GardeCreation()
    {
        if (slot >= 0) ComplementsSlot[size_t(slot)].Codage1 = champ;
        SlotCourant = slotCourant;
        CommandeCourante = commande;
        CommandeCarte = carte;
        ModeAffichage = mode;
        OptInt[14] = titres;
        OptInt[71] = maisons;   // held at 1 while a portrait is composed
        NomModuleTexte = module;
        FichierTexteCourant = fichier;
        if (LangueCourante == 2) InitAbreviations(LangueCourante);
        if (LangueTextes != langue) {
            LangueTextes = langue;
            InitAbreviations(LangueTextes);
        }
        GenerationTexteEnCours = false;
        AstuceEnAttente.clear();
        SlotsAspects[0] = aspects[0];
        SlotsAspects[1] = aspects[1];
        if (ServicesDialogues.FermerAttente) ServicesDialogues.FermerAttente();
        if (FC::services.SetPointeurSouris) FC::services.SetPointeurSouris(0);
    }
};

// The language of a text while it is built: the texts by number and the names of the signs and
// points (the paragraph titles, the data lines) are read in the text's language, and the interface's
// come back afterwards.
class LangueDuTexte {
public:
    explicit LangueDuTexte(int16_t langue) : m_garde(langue), m_change(Ressources::LangueDesTextes() != LangueCourante)
    {
        if (!m_change) return;
        m_noms = NomsPoints;
        m_abreviations = AbrevsPoints;
        m_moisLongs = NomsMoisLongs;
        m_moisCourts = NomsMoisCourts;
        GestionOptions::InitNomsZodiaque();
        // The dates of the text (a birth, a period) name their months in the text's language.
        GestionDate::InitNomsMois();
    }
    ~LangueDuTexte()
    {
        if (!m_change) return;
        NomsPoints = m_noms;
        AbrevsPoints = m_abreviations;
        NomsMoisLongs = m_moisLongs;
        NomsMoisCourts = m_moisCourts;
    }
    LangueDuTexte(const LangueDuTexte&) = delete;
    LangueDuTexte& operator=(const LangueDuTexte&) = delete;

private:
    Ressources::GardeLangueDocument m_garde;
    bool m_change;
    std::array<QString, 69> m_noms, m_abreviations;
    std::array<QString, 12> m_moisLongs, m_moisCourts;
};

// The forecast charts of the Telmane portrait: slot 1 at its date, slot 2 point by point a week
// (the Sun to Mars) or sixty days (Jupiter, Saturn) later; the Moon is not computed in slot 2.
void PreparerPrevisions()
{
    SlotCourant = 2;
    CalendrierSlot[2] = CalendrierSlot[1];
    int16_t source = 0;
    for (int16_t k = 0; k <= 6; ++k) {
        JourJulienSlot[2] = JourJulienSlot[1] + (I8::EstPlaneteSociale(k) ? 60.0 : 7.0);
        if (k == 1) continue;
        JourJulienCalculSlot[2] = JourJulienSlot[2];
        double jour = JourJulienSlot[2];
        int16_t point = k;
        CANEW::CalculerPositions(jour, point, source);
    }
    SlotCourant = 1;
    JourJulienCalculSlot[1] = JourJulienSlot[1];
    double jour = JourJulienSlot[1];
    int16_t tous = -1;
    CANEW::CalculerPositions(jour, tous, source);
}

// The groups of the Telmane portrait (family 0), each building its own section; returns the
// header kind of the last group built and the number of keys built.
int16_t GroupesTelmane(QString& copie, int16_t& paragraphes)
{
    int16_t genre = -1;
    int16_t precedent = -1;
    std::vector<int16_t> construites;
    TelmaneForvic::DebuterPortrait();
    while (copie.contains(u'1') && FC::TestInterruption()) {
        if (precedent >= 0)
            GestionRTF::AjouterParagraphe(false, precedent, QStringLiteral("SEP<CR>"), FichierTexteCourant, {});
        const int16_t g = int16_t(copie.indexOf(u'1'));
        if (g <= 5) {
            TelmaneForvic::SectionNatale(g);
            genre = 0;
        } else if (g <= 8) {
            PreparerPrevisions();
            const float facteur = OptInt2[253] == 1 ? 1.2f * 1.5f : 1.2f;
            TelmaneForvic::SectionsPrevisions(facteur);
            JourJulienSlot[2] = JourJulienSlot[1];
            genre = 1;
            // One pass builds the three forecast sections; a section whose box is not ticked ("0"
            // or a blank in the line) is emptied again.
            for (int16_t i = 6; i <= 8; ++i) {
                if (copie.size() <= i || copie[i] != u'1') DocumentTexte.NbClefs[size_t(i)] = 0;
                else copie[i] = u' ';
                construites.push_back(i);
            }
        } else if (g == 9) {
            const auto& copier = ASTHEME::ServicesCalculInstalles().CopierSaisie;
            if (copier) copier(1, 2);
            for (int16_t slot : {2, 1}) {
                SlotCourant = slot;
                ASTHEME::CalculerThemeCommande(CommandeCourante, 0);
            }
            TelmaneForvic::SectionCouple(1.0f);
            if (DocumentTexte.NbClefs[9] == 0) TelmaneForvic::SectionCouple(1.2f);
            genre = 2;
        } else if (g == 10) {
            SlotCourant = 2;
            ASTHEME::ChercherDateLongitudeSoleil(LongitudePoint[0][0]);
            ASTHEME::CalculerThemeCommande(CommandeCourante, 0);
            TelmaneForvic::SectionRevolutionSolaire();
            genre = 3;
        }
        if (g < 6 || g > 8) construites.push_back(g);
        if (g < copie.size()) copie[g] = u' ';
        precedent = g;
    }
    TelmaneForvic::TerminerPortrait();
    paragraphes = 0;
    for (int16_t s : construites)
        if (size_t(s) < DocumentTexte.NbClefs.size())
            paragraphes = int16_t(paragraphes + DocumentTexte.NbClefs[size_t(s)]);
    return genre;
}

bool EstCommandeNatale(int16_t c)
{
    static const int16_t autres[] = {422, 442, 423, 443, 424, 444, 590, 425, 445, 446, 448, 557, 624};
    for (int16_t a : autres)
        if (a == c) return false;
    return true;
}

}  // namespace

QString ParagrapheModule(const QString& clef, bool titre)
{
    const QString index = PreparerIndexModule(FichierTexteCourant);
    bool trouve = false;
    const QString texte = GestionRTF::LireTexteParClef(index, FichierTexteCourant, clef, trouve);
    if (!trouve) return {};
    QString avant;
    if (titre) {
        const auto& l = GestionTextes::ServicesListes.LibelleClefTexte;
        bool t = false;
        avant = GestionRTF::LireTexteParClef(
            index, FichierTexteCourant,
            Ressources::Texte(4182) + QStringLiteral("|TI|") + (l ? l(QStringLiteral(" - "), clef) : clef), t);
    }
    return GestionRTF::LireEnteteRtf(index, FichierTexteCourant) + avant + texte + GestionRTF::FinRtf();
}

bool AfficherParagrapheModule(const QString& clef, bool titre)
{
    const QString rtf = ParagrapheModule(clef, titre);
    if (rtf.isEmpty()) return false;
    if (ServicesCreation.AfficherTexteGenere) ServicesCreation.AfficherTexteGenere(FamilleTextes, clef, rtf);
    return true;
}

bool EstModeSelection()
{
    return (FamilleTextes == 1 || FamilleTextes == 2 || FamilleTextes == 5) && CodeDemarrage == 210;
}

void ListerClefsTableau()
{
    const int16_t mode = ModeAffichage;
    CommandeCourante = 618;
    ModeAffichage = 1;
    if (GestionTextes::ServicesListes.PreparerTableau) GestionTextes::ServicesListes.PreparerTableau(618);
    GestionGrille::OuvrirTableau();
    // Three columns of free text, the caption right-aligned and the key left-aligned.
    GestionGrille::InitColonnesTableau(3, 1, 0);
    GestionGrille::AjouterCellule(GestionGrille::FaireCelluleItalique(Ressources::Texte(4093)));
    GestionGrille::AjouterCellule(GestionGrille::FaireCelluleItalique(Ressources::Texte(4123)), true);
    const auto& libelle = GestionTextes::ServicesListes.LibelleClefTexte;
    const int n = DocumentTexte.Dimensionne() ? DocumentTexte.NbClefs[0] : 0;
    for (int i = 1; i <= n; ++i) {
        const QString clef = DocumentTexte.Clefs[0].value(i);
        QString legende = DocumentTexte.Sources[0].value(i);
        if (legende.isEmpty()) legende = libelle ? libelle(QStringLiteral(" - "), clef) : clef;
        GestionGrille::AjouterCelluleTexte(legende);
        GestionGrille::AjouterCelluleTexte(clef, true);
    }
    GestionGrille::TerminerTableau();
    ModeAffichage = mode;
}

bool LireClefsTableau(bool& entete, int16_t& genre, QString& titre)
{
    QStringList clefs;
    const auto& lire = ServicesCreation.LireTableauClefs;
    if (!lire || !lire(clefs, entete, genre, titre)) return false;
    if (!DocumentTexte.Dimensionne()) return false;
    // Entry i takes the key of row i; the entries' labels stay where they were (a key moved or
    // edited in the table keeps the label of the row it lands on).
    const int16_t derniere = int16_t(DocumentTexte.Clefs[0].size() - 1);
    int16_t n = 0;
    for (const QString& c : clefs) {
        if (n >= derniere) break;
        DocumentTexte.Clefs[0][++n] = c.trimmed();
    }
    DocumentTexte.NbClefs[0] = n;
    return true;
}

void ReinitRetraitRtf(QTextDocument& document)
{
    // 100 twips, in the points the rich-text reader gives its paragraph margins in.
    constexpr double kRetrait = 100.0 / 20.0;
    QTextCursor c(&document);
    c.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setLeftMargin(kRetrait);
    c.mergeBlockFormat(f);
}

int16_t CreerTexte(int16_t codeSortie, const QString& titre) { return CreerTexte(false, false, codeSortie, titre); }

int16_t CreerTexte(bool versTableau, bool depuisTableau, int16_t codeSortie, const QString& titreDemande)
{
    QString titre = titreDemande;
    const int16_t commande = CommandePrecedente;
    QString copie = ServicesEntete.LigneChoix ? ServicesEntete.LigneChoix(LigneChoixModule) : QString();
    if ((FamilleTextes == 0 || FamilleTextes == 1) && !copie.contains(u'1')) return 0;

    GardeCreation garde;
    // Each step runs on its own: a step that fails is left out and the creation goes on (the
    // document holds what was built before it); under the test start code 123 the user is told.
    const auto etape = [](const auto& faire) {
        try {
            faire();
        } catch (const std::exception& e) {
            if (CodeDemarrageInitial == 123)
                Messages::Afficher(QStringLiteral("TextesMainRTF: ") + QString::fromLocal8Bit(e.what()));
        }
    };
    etape([&] {
        SlotCourant = 0;
        if (commande == 624) CommandeCourante = 78;
        ASTHEME::CalculerThemeCommande(commande, 0);
        if (commande == 466) {
            SlotCourant = 1;
            ASTHEME::CalculerThemeCommande(commande, 0);
        }
    });
    // The age between the two charts in the first free field of the slot of the text's chart (the
    // partner's for a couple study).
    const double age = std::floor((JourJulienSlot[1] - JourJulienSlot[0]) / 365.24219647 + 0.5);
    if (SlotCourant >= 0 && size_t(SlotCourant) < ComplementsSlot.size())
        garde.MontrerAge(SlotCourant, QString::number(int(age)).rightJustified(2, u'0'));
    if (DansClasse("texte-auteurs", commande) && commande != 421) OptInt[14] = 1;
    DocumentTexte.Images.clear();
    DocumentTexte.NbImages = 0;
    if (LangueCourante == 2 && commande != 448) {
        // The language chosen for the texts; none chosen (0), the interface's.
        LangueTextes = OptInt[180] != 0 ? OptInt[180] : LangueCourante;
        InitAbreviations(LangueTextes);
    }
    SetFichierModule(LangueTextes);
    // One text, one language: its headings and fixed phrases are read in the language of its
    // paragraphs while it is built and written.
    std::optional<LangueDuTexte> langueDocument;
    langueDocument.emplace(LangueTextes);

    bool entete = OptInt[183] != 0;
    int16_t genre = -1;
    int16_t paragraphes = 0;
    bool rechercheArretee = false;
    const bool generique = FamilleTextes == 1 || FamilleTextes == 2;
    if (depuisTableau)
        etape([&] {
            if (LireClefsTableau(entete, genre, titre)) paragraphes = DocumentTexte.NbClefs[0];
        });
    else etape([&] {
        if (FamilleTextes == 0 && DocumentTexte.Dimensionne()) {
            entete = true;
            genre = GroupesTelmane(copie, paragraphes);
        } else if (FamilleTextes == 7 && DocumentTexte.Dimensionne()) {
            TelmaneForvic::PortraitEnfant();
            paragraphes = DocumentTexte.NbClefs[0];
        } else if (FamilleTextes == 6 && DocumentTexte.Dimensionne()) {
            // The karmic author study: its keys, its forecast searches; the options it changed
            // come back when it ends.
            Pellador::GenererEtude(codeSortie, copie);
            paragraphes = DocumentTexte.NbClefs[0];
        } else if (FamilleTextes == 4 && DocumentTexte.Dimensionne()) {
            ZV::GenererEtude(codeSortie);
            paragraphes = DocumentTexte.NbClefs[0];
            // The chart data at the head of a study: the dated study's, the natal one's, the couple's.
            genre = commande == 437 ? 1 : commande == 438 ? 0 : commande == 466 ? 2 : -1;
        } else if (FamilleTextes == -1 && DocumentTexte.Dimensionne()) {
            // The product's studies, one after the other.
            Orvane::GenererEtudes(codeSortie);
            paragraphes = DocumentTexte.NbClefs[0];
            // The product's header block follows the first of its own choices, not the texts' option.
            const auto& ligne = ServicesEntete.LigneChoix;
            entete = ligne && ligne(83).startsWith(u'1');
        } else if ((FamilleTextes == 3 || FamilleTextes == 5) && DocumentTexte.Dimensionne()) {
            if (ServicesCreation.AjouterClefsUraniennes) ServicesCreation.AjouterClefsUraniennes();
            paragraphes = DocumentTexte.NbClefs[0];
        } else if (commande == 624) {
            // The dominants text; in French with method 18 the twelve keys.
            if (Vintor::DouzeClefsDemandees()) Vintor::DouzeClefs(copie);
            else Vintor::TexteDominantesMethode(copie);
            if (DocumentTexte.Dimensionne()) paragraphes = DocumentTexte.NbClefs[0];
        } else if (generique && (commande == 422 || commande == 442)) {
            genre = 2;
            AjouterClefsComparaison();
        } else if (generique && (commande == 423 || commande == 443)) {
            genre = 3;
            AjouterClefsRevolution();
        } else if (generique && commande == 425) {
            AjouterClefsMonomeres();
        } else if (generique && commande == 445) {
            CalculerTransitsTexte();
        } else if (generique && commande == 446) {
            CalculerProgressionsTexte();
        } else if (generique && (commande == 448 || commande == 557)) {
            AjouterSectionDonnees(garde.aspects[0], garde.aspects[1]);
        } else if (generique && DansClasse("texte-dates-transits", commande)) {
            // The dated texts: a date search of the period writes its events as the document's keys.
            if (ServicesCreation.LancerRechercheTexte) ServicesCreation.LancerRechercheTexte(commande);
            // A search the user stopped leaves no text.
            rechercheArretee = !FC::TestInterruption();
            if (DocumentTexte.Dimensionne()) paragraphes = DocumentTexte.NbClefs[0];
        } else if (generique && EstCommandeNatale(commande)) {
            entete = copie.startsWith(u'1');
            while (copie.contains(u'1') && FC::TestInterruption()) {
                const int16_t g = int16_t(copie.indexOf(u'1'));
                copie[g] = u' ';
                if (g == 0) genre = 0;
                else if (g <= 24) AjouterGroupeNatal(g, 0);
            }
            if (DocumentTexte.Dimensionne()) paragraphes = DocumentTexte.NbClefs[0];
        }
    });

    if (rechercheArretee) return 0;
    if (versTableau) {
        etape([&] {
            ListerClefsTableau();
            if (ServicesCreation.MarquerTableauClefs) ServicesCreation.MarquerTableauClefs(entete, genre, titre);
        });
        return 0;
    }
    etape([&] {
        if (EstModeSelection() && ServicesCreation.AfficherSelection) {
            CommandeCourante = CommandeCarte;
            ServicesCreation.AfficherSelection(titre, genre, entete);
        }
    });
    int16_t code = codeSortie;
    bool ecrit = false;
    int16_t page = 0;
    etape([&] { page = GenererTexteRtf(entete, genre, titre, paragraphes, code, &ecrit); });
    langueDocument.reset();
    etape([&] {
        QFile f(CheminTexteGenere());
        if (ecrit && (f.size() >= 100 || AfficherClefsTextes) && f.open(QIODevice::ReadOnly) &&
            ServicesCreation.AfficherTexteGenere)
            ServicesCreation.AfficherTexteGenere(FamilleTextes, titre, Cp1252::Decoder(f.readAll()));
    });
    return page;
}

}  // namespace GestionShowTextes

#include "windows/InstallationRecherches.h"

#include <QDir>
#include <QFile>

#include "astro/AspectsVoisins.h"
#include "astro/AutresCalAstronomie.h"
#include "astro/CalculTheme.h"
#include "astro/CodesAspects.h"
#include "astro/SondesCrochets.h"
#include "astro/Symboliques.h"
#include "charts/ChoixListe.h"
#include "charts/EtatCartes.h"
#include "core/CartesSlots.h"
#include "core/CatalogueCommandes.h"
#include "core/ChoixTableauRecherche.h"
#include "core/EtatCarte.h"
#include "core/GestionFontes.h"
#include "core/Restaurer.h"
#include "core/Ressources.h"
#include "core/LangueTextes.h"
#include "core/Commandes.h"
#include "drawing/DessinAspects.h"
#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "core/FC.h"
#include "core/DialoguesCommuns.h"
#include "core/FichierUtilisateur.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "options/Options.h"
#include "predictive/Appariement.h"
#include "predictive/ExportEntreesSignes.h"
#include "predictive/FichierDates.h"
#include "predictive/ListeResultats.h"
#include "predictive/PageGraphique.h"
#include "predictive/Recherche.h"
#include "predictive/TextesEvenements.h"
#include "predictive/TableauMois.h"
#include "predictive/TableauxResultats.h"
#include "predictive/RechercheDepuisCarte.h"
#include "predictive/TransitsProgramme.h"
#include "predictive/TexteTransits.h"
#include "options/BoucleOptions.h"
#include "options/ListesPoints.h"
#include "options/MemoMenu.h"
#include "shell/FichiersReglages.h"
#include "shell/RequetesDessin.h"
#include "shell/SequenceDemarrage.h"
#include "texts/CodesScript.h"
#include "texts/ConstructionNatale.h"
#include "texts/CreationTexte.h"
#include "texts/DocumentTexte.h"
#include "texts/EtudeKarmique.h"
#include "texts/FichierTexteTransits.h"
#include "texts/GenerationScript.h"
#include "texts/LecteurScript.h"
#include "texts/ModulesTexte.h"
#include "texts/AssistantsTextes.h"
#include <QFileInfo>
#include "astro/OrbesAspects.h"
#include "drawing/GraphiqueDates.h"
#include "drawing/Predicats.h"
#include "drawing/Roue.h"
#include "drawing/SurfacesDessin.h"
#include "core/SortieTableau.h"
#include "drawing/Titres.h"
#include "options/forms/AideDialoguesForms.h"
#include "platform/SurfaceImprimante.h"
#include "tables/GenresTableaux.h"
#include "tables/forms/FenetresTableau.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmPageSuiv.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "shell/ActionsMenus.h"
#include "shell/ClassesCommandes.h"
#include "shell/Dispatch.h"
#include "shell/TableCommandes.h"
#include "shell/NiveauxCarte.h"
#include "windows/SourisCarte.h"
#include "shell/Attente.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"

#include <QElapsedTimer>
#include <algorithm>
#include <map>
#include <memory>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcRecherches, "velmor.recherche.commandes")

namespace Recherches {

namespace {

QString CheminResultats(bool nouvelle)
{
    const int tableau = FC::services.FenetreTableauCourante ? FC::services.FenetreTableauCourante() : 0;
    const QString nom = DAT1::NomFichierResultats(CommandePrecedente, SortieRecherche, FenetreCarteCourante, tableau);
    return DAT1::CheminFichierResultats(nom, nouvelle, LigneCommande, CommandeCarte);
}

// Ends a completed search: the display kind of the command, the pairing of the list kinds, the
// results file written again with the rows. A stopped search keeps the file as it was found.
// The last search reached its largest number of results and shows what it found: its list ends
// with a row "...".
bool ListeCoupee = false;

void TrierDates(const DX::ResultatRecherche& r)
{
    ListeCoupee = AfficherMalgreArret;
    if (AfficherMalgreArret) {
        AfficherMalgreArret = false;
        FlagAbandon = false;
    } else if (r.interrompue || FlagAbandon) {
        return;
    }
    SortieRecherche = DAT1::ChoisirModeAffichage(SortieRecherche, CommandePrecedente, OptInt[103]);
    DAT1::ContexteAppariement c;
    c.debutPeriode = JourJulienSlot[1];
    c.momentSlot2 = JourJulienSlot[2];
    c.finPeriode = JourJulienSlot[2];
    c.slotAspects0 = SlotsAspects[0];
    c.periodesDirections =
        AS::DansClasseCommande("periodes-directions-primaires", CommandeCarte) &&
        DAT1::EstAffichagePeriodes(SortieRecherche, DAT1::ModeCiblesCommande(CommandeCarte));
    // The positions of the rows are known for the searches whose slot 2 is the moving chart at the
    // end of the period (the transits, the secondary and tertiary directions); the others leave
    // them unknown. The positions at the start are computed once when a leaving without its
    // entering asks for them.
    if (AS::DansClasseCommande("appariement-positions", CommandeCarte)) c.longitude = [](int slot, int16_t point) {
        if (slot == 2) return LongitudePoint[2][size_t(point)];
        double l = 0, v = 0;
        const int16_t garde = SlotCourant;
        SlotCourant = 2;
        AutresCalAstronomie::CalculerPointDirige(point, JourJulienSlot[1], l, v);
        SlotCourant = garde;
        return l * 0.017453292519943295;
    };
    const auto lignes = DAT1::ApparierDates(r.enregistrements, c, DAT1::EstModeListe(SortieRecherche));
    QString erreur;
    if (!DAT1::EcrireFichierDates(r.chemin, lignes, erreur)) {
        qCWarning(lcRecherches) << erreur;
        Messages::Afficher(erreur);
        FlagAbandon = true;
    }
    NbEnregDates = int32_t(lignes.size());
    OptInt[103] = 0;
}

// The aspectarians of the transit engine: the events found go to the results file as the other
// searches' do; slot 2 is left at the end of the period for the pairing of the rows. A period
// outside the ephemeris files is refused with its message.
// The technique column of a list: the title of the search that found the date in the colour of
// its technique, or under 457 the chart of the file's line whose rank the record holds, as
// "name~rank" (";" in the name shown as ","; the sign ingresses left blank). Each line is read
// once; the chart line's first name and notes fill the columns 51 and 52.
struct LigneCarteLot {
    QString nom, prenom, notes;
};

std::function<LigneCarteLot(int16_t rang)> LignesCartesLot()
{
    auto lignes = std::make_shared<std::map<int16_t, LigneCarteLot>>();
    return [lignes](int16_t rang) {
        auto i = lignes->find(rang);
        if (i == lignes->end()) {
            const QString garde = LigneCarteCourante;
            QString chemin = FichierCartesRecherche;
            S0A::LireLigneNumero(chemin, rang);
            const QString champ = LigneCarteCourante.section(u',', 0, 0);
            LigneCarteCourante = garde;
            LigneCarteLot l;
            l.nom = champ.section(u'*', 0, 0).replace(u';', u',') + u'~' + QString::number(rang);
            const QString prenom = champ.contains(u'*') ? champ.section(u'*', 1) : QString();
            l.prenom = prenom.section(QChar(0x00A4), 0, 0);
            l.notes = prenom.contains(QChar(0x00A4)) ? prenom.section(QChar(0x00A4), 1) : QString();
            i = lignes->emplace(rang, l).first;
        }
        return i->second;
    };
}

void OptionsColonnesLot(DAT1::OptionsListe& o, int16_t commandeLot)
{
    if (commandeLot != 457) {
        o.technique = [](const EnregistrementDate& e) {
            const DAT1::TexteTechnique t = DAT1::TexteTechniqueCommande(e.commande, [](int16_t c) {
                return AS::DansClasseCommande("recherche-directions-monde", c)
                           ? TI::GetLibelleZodiaqueMonde(QStringLiteral(" "), c == 526)
                           : TI::GetLibelleSensDirection(QStringLiteral(" "), c == 111);
            });
            TypTexteCouleur r;
            r.Texte = t.texte;
            r.Couleur = OptCouleur[size_t(181 + t.couleur)];
            return r;
        };
        return;
    }
    const auto lignes = LignesCartesLot();
    o.technique = [lignes](const EnregistrementDate& e) {
        TypTexteCouleur r;
        r.Couleur = OptCouleur[180];
        if (!(e.Cible() >= -34 && e.Cible() <= -23)) r.Texte = lignes(e.commande).nom;
        return r;
    };
    o.partieLigneCarte = [lignes](const EnregistrementDate& e, int16_t code) {
        const LigneCarteLot l = lignes(e.commande);
        return code == 51 ? l.prenom : l.notes;
    };
}

// The searches run for every chart of a file: the records carry the rank of their chart line in
// place of their command (0 past 32000), which the list turns into the chart's name.
void NoterRangCarte(const QString& chemin)
{
    DAT1::LectureDates l = DAT1::LireFichierDates(chemin);
    if (!l.Reussie()) qCWarning(lcRecherches) << l.erreur;
    const int16_t rang = RangCarteRecherche > 32000 ? int16_t(0) : int16_t(RangCarteRecherche);
    for (EnregistrementDate& e : l.enregistrements) e.commande = rang;
    QString erreur;
    if (!DAT1::EcrireFichierDates(chemin, l.enregistrements, erreur)) qCWarning(lcRecherches) << erreur;
}

// The dates of a later search of a batch (its own file `chemin`, then removed) added to those of
// the batch's file, the whole in date order (equal dates in the order of the searches).
void AjouterAuLot(const QString& chemin)
{
    DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
    if (!l.Reussie()) qCWarning(lcRecherches) << l.erreur;
    std::vector<EnregistrementDate> lot = std::move(l.enregistrements);
    const DAT1::LectureDates nouvelles = DAT1::LireFichierDates(chemin);
    if (!nouvelles.Reussie()) qCWarning(lcRecherches) << nouvelles.erreur;
    QFile::remove(chemin);
    lot.insert(lot.end(), nouvelles.enregistrements.begin(), nouvelles.enregistrements.end());
    std::stable_sort(lot.begin(), lot.end(), [](const auto& a, const auto& b) { return a.date1 < b.date1; });
    QString erreur;
    if (!DAT1::EcrireFichierDates(NomFichierDates, lot, erreur)) {
        qCWarning(lcRecherches) << erreur;
        Messages::Afficher(erreur);
        FlagAbandon = true;
        return;
    }
    NbEnregDates = int32_t(lot.size());
}

DX::ResultatRecherche RechercherTransits(int16_t commande, const QString& chemin, const std::function<bool()>& arret)
{
    DX::ResultatRecherche r;
    DX::RechercheTransits t = DX::LancerRechercheTransits(commande, arret);
    if (!t.lancee) {
        Messages::Afficher(t.message);
        return r;
    }
    if (t.resultat.interrompue) qCInfo(lcRecherches) << t.message;
    double debut = 0, fin = 0;
    if (DX::PeriodeTransits(commande, debut, fin)) {
        const int16_t garde = SlotCourant;
        SlotCourant = 2;
        JourJulienSlot[2] = fin;
        ASTHEME::CalculerTheme(JourJulienSlot[2], 0);
        SlotCourant = garde;
        // The directions' period ends in the calendar.
        if (DAT1::EnTempsDirige(commande))
            JourJulienSlot[2] = JourJulienSlot[1] + DAT1::DureeRecherche(commande, CommandePrecedente) * 365.24219647;
    }
    // The chart window of the aspectarians that aim at a third chart shows it at level 3 (not when
    // the search runs inside another command).
    if (CommandePrecedente == commande) DX::PreparerTroisiemeNiveau(commande);
    r.lancee = true;
    r.interrompue = t.resultat.interrompue;
    r.chemin = chemin;
    r.enregistrements = std::move(t.resultat.enregistrements);
    if (!DAT1::EcrireFichierDates(chemin, r.enregistrements, r.erreur)) qCWarning(lcRecherches) << r.erreur;
    return r;
}

void Lancer(int16_t commande)
{
    // The searches of the other date commands belong to engines not built: nothing is found, and
    // nothing is listed after them.
    const bool transits = DX::EstRechercheTransitsConstruite(commande);
    if (!transits && !DX::EstRechercheConstruite(commande)) {
        if (!RechercheAjouteeAuLot) NomFichierDates.clear();
        return;
    }
    // A later search of a batch adds its dates to the file of the batch's first search: the dates
    // found before are kept in memory and the whole goes back to the file in date order.
    // The search itself writes a file of its own beside it, merged once it is done.
    const bool ajout = RechercheAjouteeAuLot && !NomFichierDates.isEmpty();
    if (!ajout) NomFichierDates = CheminResultats(true);
    // The natal chart the searches aim at, computed for its data when nothing computed it since
    // it was read: the chart of the last session comes back at the start under the celestial
    // sphere, its points all at 0°.
    if (JourJulienCalculSlot[0] != JourJulienSlot[0]) {
        const GardeSlotCourant slot(0);
        ASTHEME::CalculerTheme(JourJulienSlot[0], 0);
    }
    const QString chemin = ajout ? NomFichierDates + QStringLiteral(".lot") : NomFichierDates;
    AS::GestionAttente(-2, true);
    // The stop request (the stop window's button or Escape): the events are let through at the
    // first poll, then every 256 polls or 20 ms, whichever comes first.
    QElapsedTimer pompe;
    uint32_t appels = 0;
    const auto arret = [&pompe, &appels] {
        if (appels++ % 256 == 0 || pompe.elapsed() >= 20) {
            // The busy pointer is up: the protected pump lets the stop window and Escape through.
            FC::DoEventsProtege();
            pompe.restart();
        }
        return FlagAbandon;
    };
    const DX::ResultatRecherche r = transits ? RechercherTransits(commande, chemin, arret)
                                             : DX::RechercherDates(commande, chemin, arret);
    AS::GestionAttente(0, false);
    // Whatever becomes of the search, the batch's file keeps the dates found before it.
    struct Fusion {
        bool active;
        QString chemin;
        ~Fusion()
        {
            if (active) AjouterAuLot(chemin);
        }
    } fusion{ajout && r.lancee && r.erreur.isEmpty(), chemin};
    if (!r.lancee) {
        FlagAbandon = true;
        return;
    }
    if (!r.erreur.isEmpty()) {
        Messages::Afficher(r.erreur);
        FlagAbandon = true;
        return;
    }
    if (r.interrompue && !AfficherMalgreArret) {
        FlagAbandon = true;
        // No table follows: the dialog's converse choice goes no further.
        ChoixConverseEnAttente = ConverseTableauSuivant = false;
    }
    TrierDates(r);
    if (RangCarteRecherche > 0) NoterRangCarte(chemin);
}

// Rows of the graph in blocks by moving point: the transit searches, the primary directions and
// the secondary progressions each have their "date-sorted" flag in OptStr(30); "0" groups.
bool GrouperGraphique()
{
    const int16_t paire = ASP::GetTypePaireThemes(0, 2);
    if (paire < 2 || paire > 4) return false;
    const qsizetype i = paire - 2;
    return i < OptStr[30].size() && OptStr[30].at(i) == u'0';
}

// The table format drawn as the graph of dates on the surface of the output mode: on screen the
// page chosen (a new graph lays out its pages, shows the first and offers the others in the page
// chooser), on the printer every page; the chart heading under it on screen.
void DessinerGraphique(const std::vector<EnregistrementDate>& enregistrements)
{
    // Without a known printer the drawing goes to the screen (the ratio says so and sets mode 0).
    GR1::CalculerRapportSurface();
    SurfaceDessin* s = GR1::SurfaceCourante();
    if (!s) return;
    const bool imprimante = ModeAffichage == 7;
    if (!imprimante) {
        s->SetBackColor(OptCouleur[241]);
        s->Cls();
    }
    TT::OptionsGraphiqueDates o;
    o.debut = JourJulienSlot[1];
    o.fin = JourJulienSlot[2];
    o.calendrier = CalendrierSlot[1];
    const bool nouvelle = PageGraphiqueDates < 1;
    o.page = nouvelle ? 1 : PageGraphiqueDates;
    o.grouper = GrouperGraphique();
    o.imprimante = imprimante;
    if (auto* papier = dynamic_cast<SurfaceImprimante*>(s)) o.nouvellePage = [papier] { papier->NouvellePage(); };
    o.arret = [] {
        FC::DoEventsSiLibre();
        return FlagAbandon;
    };
    // A busy window still standing counts the rows in its label.
    o.compteur = [](int rang) {
        if (ServicesDialogues.MettreAJourAttente)
            ServicesDialogues.MettreAJourAttente(QString(), QString::number(rang), -1);
    };
    const GRZ::ZoneDessin z = GRZ::GetZoneDessin();
    if (z.droite > z.gauche && z.bas > z.haut) o.zone = TT::ZoneGraphique{z.gauche, z.haut, z.droite, z.bas};
    o.couleurCadre = OptCouleur[180];
    o.debutUnite = OptInt[277] == 1;
    // The margins at the chart's scale of the surface.
    const float echelle = float(AS::RapportHauteurLargeur() * GestionCarte::GetEchelleSurface());
    o.echelle = echelle > 0 ? echelle : 1.0f;
    o.rapportVertical = RapportVertical[0] > 0 ? RapportVertical[0] : 1.0f;
    o.vueAgrandie = ModeAffichage == -1;
    o.piedPage = !OptStr[0].isEmpty();
    // Under start code 247 the blocks are the natal points reached.
    o.parCibles = CodeDemarrage == 247;
    // The title block of a printed page: the chart's data lines above the drawing zone, in the margin
    // the zone keeps for them on a graphic page (the chart heading of the screen writes nothing on
    // the printer).
    if (imprimante && z.droite > z.gauche && z.bas > z.haut) {
        const RectangleSimple cadre{z.gauche, z.haut, z.droite, z.bas};
        o.titrePage = [cadre] { TI::ImprimerLignesTitrePage(true, 0, cadre); };
    }
    // The palette's time advance takes the span of the graph, in whole days.
    if (ServicesPalette.MemoriserPasAvance)
        ServicesPalette.MemoriserPasAvance(QString::number(std::llround(o.fin - o.debut)));
    const TT::GraphiqueDatesResultat r = TT::GraphiqueDates(*s, enregistrements, o);
    if (r.arrete) qCInfo(lcRecherches) << "graph of dates stopped after" << r.lignes << "rows";
    if (imprimante) return;
    TI::AfficherTitreCarte(CommandeCarte);
    if (!nouvelle) return;
    PageGraphiqueDates = 1;
    QStringList legendes;
    for (const QString& l : r.legendesPages) legendes << l;
    // OK in the chooser draws the chosen page in the same chart picture.
    const int16_t niveau = NiveauCourant;
    PagesGraphique::Montrer(FenetrePrincipaleOptions, legendes, [niveau](int page) {
        const Restaurer<int16_t> mode(ModeAffichage);
        const Restaurer<int16_t> garde(NiveauCourant);
        ModeAffichage = 0;
        NiveauCourant = niveau;
        PageGraphiqueDates = page;
        if (ServicesDispatch.AfficherResultatsDates) ServicesDispatch.AfficherResultatsDates();
        GR1::RafraichirSurface();
    });
}

// The transits text (display kinds 5 and 7): one key per event with its dates; the text runs of
// the dated transit texts open with the key "INTRO" and end with "FINAL" unless the user stopped
// the run (a study that runs its searches inside its own text has its own opening and end). Kind 5
// reads the events' paragraphs in the files named after the transit text file of the script in
// use, kind 7 in the current module.
void EcrireTexteTransits(const std::vector<EnregistrementDate>& lignes)
{
    const bool module = SortieRecherche == 7;
    const bool texteDates = AS::EstTexteDatesTransits(CommandePrecedente);
    DAT1::OptionsTexteTransits o;
    o.mode = module ? 7 : 5;
    o.famille = FamilleTextes;
    o.commandeCarte = CommandeCarte;
    o.debutPeriode = JourJulienSlot[1];
    o.finPeriode = JourJulienSlot[2];
    o.marqueRetrograde = Ressources::Texte(1078);
    o.marqueDirect = Ressources::Texte(1077);
    o.codePoint = [](int16_t p) { return SC3::CodeDePoint(p); };
    o.codeSigne = [](int16_t s) { return SC3::CodeSigne(s); };
    o.codeMaison = [](int16_t m) { return SC3::CodeMaisonScript(m); };
    if (module) {
        GestionShowTextes::ChoisirModuleParFamille(FamilleTextes);
        o.fichier = NomModuleTexte + GestionShowTextes::CodeLangueModule(LangueTextes);
    } else {
        // The script in use names the transit text file, in its own folder.
        const QString script = SC::FichierScriptTransits.isEmpty() ? DossierScripts + Fichiers[8]
                                                                   : SC::FichierScriptTransits;
        const QFileInfo info(script);
        const TT::LectureTexteTransits l =
            TT::LireFichierTexteTransits(info.fileName(), info.absolutePath(),
                                         [](const QString& chemin) { SC::ExecuterScript(0, QString(), chemin); });
        for (const QString& m : l.messages) Messages::Afficher(m);
        o.fichier = l.nom;
    }
    if (texteDates) SC::EcrireTexteClef(o.fichier, QStringLiteral("INTRO"), QString());
    const DAT1::TexteTransits t = DAT1::ClefsTexteTransits(lignes, o, [] {
        FC::DoEventsSiLibre();
        return FlagAbandon;
    });
    // Rows of special codes that no transit text reads: a developer's note in the log, nothing
    // shown to the user.
    for (const int32_t rang : t.refuses)
        qCWarning(lcRecherches) << "transits text: row" << rang << "holds a special code no text reads";
    for (const DAT1::ClefTransit& c : t.clefs) {
        if (FlagAbandon) break;
        SC::EcrireTexteClef(c.fichier, c.clef, c.complement, DAT1::TexteDatesRtf(c.dates) + QStringLiteral("|DA|"));
    }
    if (texteDates && !t.arrete && FC::TestInterruption())
        SC::EcrireTexteClef(o.fichier, QStringLiteral("FINAL"), QString());
    AstuceEnAttente = QStringLiteral("Z001");
}

// The results file read for the display. A file that cannot be read whole (another program may
// hold it) is named in a box with OK and Cancel: OK reads it again, Cancel ends the display. A
// box answered OK over and over without the file mending (no one to ask) gives up as Cancel does.
bool LireResultatsAffiches(DAT1::LectureDates& l)
{
    constexpr int kEssaisMax = 10;
    for (int essai = 1;; ++essai) {
        l = DAT1::LireFichierDates(NomFichierDates);
        if (l.Reussie()) return true;
        const QString texte = l.erreur + u'\n' + QStringLiteral("Dans Excel, fermer la fen\u00eatre du fichier ") +
                              QDir::toNativeSeparators(NomFichierDates);
        if (Messages::Afficher(texte, QString(), Messages::Boutons::OkAnnuler) != Messages::Reponse::Ok ||
            essai >= kEssaisMax)
            return false;
    }
}

void AfficherTableauResultats(const DAT1::LectureDates& l);

void Afficher()
{
    if (NomFichierDates.isEmpty()) return;
    DAT1::LectureDates l;
    if (!LireResultatsAffiches(l)) return;
    // The start code 830 appends the sign ingresses to a text file a planet in the program's
    // private temporary folder in place of any list (never the system's shared one, where another
    // user could plant a file of that name).
    if (CodeDemarrage == 830) {
        if (DossierTemp.isEmpty()) return;
        const DAT1::ResultatExportEntrees r =
            DAT1::ExporterEntreesSignes(l.enregistrements, CalendrierSlot[2], DossierTemp);
        for (const QString& chemin : r.ecrits) qCInfo(lcRecherches) << "sign ingresses appended to" << chemin;
        if (!r.cheminEchec.isEmpty()) FichierUtilisateur::SignalerEchec(r.cheminEchec, r.raison);
        return;
    }
    // The table format is drawn as the graph of dates on a chart picture, the enlarged view, the
    // lesson picture or the printer, and written as a table of months to a table.
    const bool dessin = ModeAffichage == 0 || ModeAffichage == -1 || ModeAffichage == 12 || ModeAffichage == 7;
    if (SortieRecherche == 4 && dessin) {
        // The busy window stands while the rows are drawn ("Graphs of dates"), counting them.
        AS::GestionAttente(-2, true);
        if (ServicesDialogues.MettreAJourAttente)
            ServicesDialogues.MettreAJourAttente(Ressources::Texte(3616), QString(), 0.0);
        struct FinAttente {
            ~FinAttente() { AS::GestionAttente(0, false); }
        } finAttente;
        DessinerGraphique(l.enregistrements);
        return;
    }
    // The busy window with its stop window while the results are written: "Delineation" for the
    // transit texts, "Display of the table" for the lists and tables. It is closed whatever the
    // display does (a stop request ends the display where it is).
    const bool texte = SortieRecherche == 5 || SortieRecherche == 7 || AS::EstTexteDatesTransits(CommandePrecedente);
    // A script's dated text (35) is written under the orb rules of a dated technique.
    if (CommandePrecedente == 35) RechercheDatesActive = true;
    AS::GestionAttente(-2, true);
    if (ServicesDialogues.MettreAJourAttente)
        ServicesDialogues.MettreAJourAttente(Ressources::Texte(texte ? 1278 : 4987), QString(), 0.0);
    struct FinAttente {
        ~FinAttente()
        {
            AS::GestionAttente(0, false);
            // The dialog's converse choice went with this search's table (or with none).
            ChoixConverseEnAttente = ConverseTableauSuivant = false;
        }
    } finAttente;
    // A table window names the chart and the period searched above its rows (its caption and
    // labels are also the heading of every printed page): the rows first, then the heading, as
    // for the other tables. A search listed as a section of a larger table (the karmic data) is
    // part of that table, under its heading.
    const bool tableau = !texte && ModeAffichage == 1 && !GestionGrille::TableauSuiviOuvert();
    if (tableau) GestionGrille::OuvrirTableauSuivi(Ressources::Texte(1818));
    AfficherTableauResultats(l);
    if (tableau) {
        TI::AfficherTitreCarte(CommandeCarte);
        GestionGrille::TerminerTableauSuivi();
    }
}

// While the rows of the results are made the busy window's bar follows them and its stop window
// is heard.
DAT1::SuiviLignes SuiviAffichage()
{
    DAT1::SuiviLignes s;
    s.avancement = [](size_t ligne, size_t total) {
        FC::DoEventsProtege();
        if (ServicesDialogues.MettreAJourAttente && total > 0)
            ServicesDialogues.MettreAJourAttente(QString(), QString(), double(ligne) / double(total));
    };
    s.evenements = [] { FC::DoEventsSiLibre(); };
    return s;
}

// The results as the user asked them: a table of columns, a grid, a cycle, a table of months, a
// transits text or a list of dates.
void AfficherTableauResultats(const DAT1::LectureDates& l)
{
    switch (SortieRecherche) {
    case 2: case 6: {
        DAT1::OptionsTableaux o;
        o.calendrier = CalendrierSlot[2];
        o.modeCibles = DAT1::ModeCiblesCommande(CommandeCarte);
        o.deuxColonnes = FonteSymbolesA && AvecFonteSymboles;
        o.dateReference = JourJulienSlot[1];
        o.couleursCibles = OptCouleur[278] == 1;
        o.nomsCouleurValeur = CodeDemarrage != 88;
        o.coupee = ListeCoupee;
        o.suivi = SuiviAffichage();
        // The moving points chosen for the search, and the natal points of the date searches.
        o.mobileChoisi = [](int16_t p) { return FC::PointSelectionne(false, 2, p, 1); };
        o.cibleChoisie = [](int16_t p) {
            const Restaurer<int16_t> garde(ModePointsSelection);
            ModePointsSelection = -1;
            return FC::PointSelectionne(false, 0, p, 1);
        };
        if (SortieRecherche == 2) DAT1::TableauColonnes(l.enregistrements, o);
        else DAT1::GrillePointsPoints(l.enregistrements, o);
        break;
    }
    case 3: {
        DAT1::OptionsCycle o;
        o.calendrier = CalendrierSlot[2];
        o.planete1 = OptInt[84];
        o.planete2 = OptInt[85];
        o.aspects = OptStr[39];
        o.lignesPositions = OptInt[88];
        o.coupee = ListeCoupee;
        o.suivi = SuiviAffichage();
        // The dates of the angles, of the Moon before the Sun and of the points read from an
        // ephemeris file carry their time.
        const auto exact = [](int16_t p) { return DX::EstAngle(p) || EtatPointSlot[SlotCourant][size_t(p)] == 4; };
        o.avecHeure = (o.planete1 == 0 && o.planete2 == 1) ||
                      (o.planete1 >= 0 && o.planete1 < 48 && exact(o.planete1)) ||
                      (o.planete2 >= 0 && o.planete2 < 48 && exact(o.planete2));
        o.angle = [](int16_t code) { return ASP::AngleDeCode(code); };
        DAT1::TableauCycle(l.enregistrements, o);
        break;
    }
    case 4:
        DAT1::TableauMois(l.enregistrements, JourJulienSlot[1], JourJulienSlot[2], CalendrierSlot[2], SuiviAffichage(),
                          ListeCoupee);
        break;
    case 5: case 7:
        EcrireTexteTransits(l.enregistrements);
        break;
    default: {
        // The columns of the results table; a search started from a chart shows neither the aspect
        // inside the natal chart nor dexter and sinister.
        GenresTableaux::DefinirColonnesTableau(11);
        if (GesteTableauSuivant.actif)
            for (int16_t& c : CodesColonnesTableau)
                if (c == 7 || c == 6) c = -1;
        DAT1::OptionsListe o;
        o.mode = SortieRecherche;
        o.modeCibles = DAT1::ModeCiblesCommande(CommandeCarte);
        o.calendrier = CalendrierSlot[2];
        o.coupee = ListeCoupee;
        o.suivi = SuiviAffichage();
        OptionsColonnesLot(o, CommandePrecedente);
        DAT1::ListerResultats(l.enregistrements, o);
    }
    }
}

// The search of a dated text (a text module's 424, 444, an interpretation script's 35): the
// technique (transits to the natal chart under start code 302 and for 35, else the transit/natal
// aspectarian), the period of its option from slot 1, the search, and its events written as text
// when the user did not stop it. Run from a script (35), the options are switched for the text
// and given back here; a text module's run switched them itself.

void ExecuterTransitsTexte()
{
    FlagAbandon = false;
    // The text counts as a dated technique for the orb rules, its search and its writing alike.
    RechercheDatesActive = true;
    const bool natal = CodeDemarrage == 302 || CommandePrecedente == 35;
    const int16_t genre = natal ? 2 : 5;
    CommandeCarte = natal ? 106 : 186;
    if (!natal) OptInt2[288] = 0;
    const int periode = natal ? 55 : 58, cibles = natal ? 182 : 185;
    if (OptInt2[cibles] == 1) OptInt2[cibles] = 0;
    CommandeCourante = CommandeCarte;
    CalendrierSlot[2] = CalendrierSlot[1];
    JourJulienSlot[2] = JourJulienSlot[1] + OptInt2[periode] / 12.0 * 365.24219647 + 1;
    // A text module's run (not a script's) switched the options itself.
    const bool module = AS::DansClasseCommande("texte-dates-transits", CommandePrecedente) &&
                        !AS::DansClasseCommande("texte-standard", CommandePrecedente);
    if (!module) {
        // The heading as an interpretation lists it: never on the file that is to take the text.
        if (ServicesInterpretation.AfficherTitreCarte) ServicesInterpretation.AfficherTitreCarte(CommandeCarte);
        TT::BasculerOptionsTexte(genre, true);
    }
    Lancer(CommandeCarte);
    if (FC::TestInterruption()) Afficher();
    if (!module) TT::BasculerOptionsTexte(genre, false);
}

// The point of a chosen group of a dated text (groups 1 to 12), or -1.
int16_t PointGroupeTexte(int16_t groupe, int16_t commande)
{
    switch (groupe) {
    case 1: return 0;
    case 2: return commande == 424 ? int16_t(-1) : int16_t(1);
    case 9: return CodeDemarrage == 55 ? 30 : 8;
    case 10: return CodeDemarrage == 55 ? 31 : 9;
    case 11: return 12;
    case 12: return 14;
    default: return groupe >= 3 && groupe <= 8 ? int16_t(groupe - 1) : int16_t(-1);
    }
}

// The dated texts of the text modules (424 and 444 the transits of a period, 590 the
// progressions): the search set up from the module's choice line (the moving points of the chosen
// groups, the signs, cusps and stations asked by the user's module), run, and its events written
// as the document's keys; every option set for it is given back, also when it is stopped.
void LancerRechercheTexte(int16_t commande)
{
    // The options the text sets for its search that no switch of the text options keeps (the
    // natal points of the aspectarian, the progressions' settings): the user's come back after it.
    const Restaurer<QString> natals(OptStr[9]), drapeaux(OptStr[30]), aspects(OptStr[36]), progres(OptStr[14]);
    const Restaurer<int16_t> cibles(OptInt2[184]), progression(OptInt2[74]);
    const QString script = Fichiers[8];
    Fichiers[8] = QStringLiteral("TRDATPLA.INT");
    const auto choix = [](int16_t g) { return GestionShowTextes::ChoixGroupe(g); };
    const auto mettre = [](QString& s, int position, const QString& c) {
        if (s.size() < position) s = s.leftJustified(position, u'0');
        s[position - 1] = c.at(0);
    };
    int16_t k = 103, genre = 0, t = 14;
    QChar remplissage = u'9';
    if (commande == 590) {
        OptInt2[184] = 0;
        if (OptInt2[74] == 0) OptInt2[74] = 10;
        mettre(OptStr[30], 3, QStringLiteral("1"));
        mettre(OptStr[30], 18, QStringLiteral("1"));
        mettre(OptStr[30], 13, choix(13));
        mettre(OptStr[30], 8, choix(14));
        mettre(OptStr[30], 18, choix(15));
        GestionOptions::InitListeAspectsDefaut(36);
    } else {
        const bool natal = CodeDemarrage == 302;
        k = natal ? 106 : 186;
        genre = natal ? 2 : 5;
        // The user's date-search flags are saved before the text clears the special ones, so
        // that the give-back restores them.
        TT::BasculerOptionsTexte(genre, true);
        if (!natal) DX::EffacerOptionsDates();
        GestionOptions::InitListeAspectsDefaut(natal ? 34 : 37);
        const int f = natal ? 6 : 9;
        t = natal ? 12 : 19;
        remplissage = natal ? u'9' : u'0';
        const bool auteurs = FamilleTextes == 1;
        mettre(OptStr[30], f, auteurs ? QStringLiteral("0") : choix(14));
        mettre(OptStr[30], f + 5, auteurs ? QStringLiteral("0") : choix(13));
        mettre(OptStr[30], f + 10, auteurs ? QStringLiteral("0") : choix(15));
    }
    OptStr[t] = QString(47, remplissage);
    for (int16_t g = 1; g <= 12; ++g) {
        const int16_t p = PointGroupeTexte(g, commande);
        if (p >= 0 && choix(g) == QLatin1String("1")) OptStr[t][p] = u'2';
    }
    if (commande == 424) {
        QString& natals = OptStr[9];
        if (natals.size() < 47) natals = natals.leftJustified(47, u'0');
        for (int p = 10; p <= 46; ++p)
            if (p != 19 && p != 20) natals[p] = u'0';
    }
    SaisiesNiveaux[0] = 0;
    SlotCourant = 0;
    AS::InitNiveauxTexte(k);
    // The events are the document's keys; the dated texts show each event's caption and dates.
    const Restaurer<bool> document(SC::ClefsVersDocument);
    const Restaurer<bool> titres(SC::TitresParagraphes);
    SC::ClefsVersDocument = true;
    SC::TitresParagraphes = commande == 424 || GestionShowTextes::ChoixGroupe(16) == QLatin1String("1");
    if (commande == 590) {
        FlagAbandon = false;
        CommandeCarte = CommandeCourante = 103;
        CalendrierSlot[2] = CalendrierSlot[1];
        JourJulienSlot[2] =
            JourJulienSlot[1] + OptInt2[GestionShowTextes::IndexOptionChoix1()] / 12.0 * 365.24219647 + 1;
        Lancer(103);
        if (FC::TestInterruption()) Afficher();
    } else {
        ExecuterTransitsTexte();
        TT::BasculerOptionsTexte(genre, false);
    }
    Fichiers[8] = script;
}

// The forecast searches of the karmic study (529 progressions, 530 directions): the options the
// study set stay; each event is dated at the study's approach offset before exactness; the events go to the study's
// document in its module (display kind 7), the progressions' date-search flags preset first. The display kind and the
// key route come back.
void RechercherDatesEtude(int16_t commande)
{
    const Restaurer<int16_t> sortie(SortieRecherche), mode(ModeAffichage);
    const Restaurer<bool> document(SC::ClefsVersDocument);
    // The study dates its events some degrees before exactness (entry targets at those offsets).
    const Restaurer<DX::FonctionAvanceCibles> avance(DX::AvanceCiblesEtude);
    DX::AvanceCiblesEtude = &Pellador::AvanceAspectRecherche;
    if (commande == 529) D2::PreselectionnerRecherche(OptStr[30], QStringLiteral("1"));
    SortieRecherche = 7;
    ModeAffichage = 16;
    SC::ClefsVersDocument = true;
    FlagAbandon = false;
    CommandeCarte = CommandeCourante = commande;
    Lancer(commande);
    if (FC::TestInterruption()) Afficher();
}

// The date search of a script's calculation: the search of CommandeCarte as the options stand, and
// its results shown as the user chose them. A transit text writes its events as the document's
// keys, each after its dates; any other display goes to a table window of its own, whatever output
// the script writes its text to.
void RechercherDatesScript()
{
    const bool texte = SortieRecherche == 5 || SortieRecherche == 7;
    const Restaurer<int16_t> mode(ModeAffichage);
    if (!texte) ModeAffichage = 1;
    Lancer(CommandeCarte);
    if (FC::TestInterruption()) Afficher();
}

// The chart command a slot shows in the current chart window: the command of the level that
// takes its entry from the slot, else the level of the slot's number.
int16_t CommandeDuSlot(int16_t slot)
{
    const int16_t niveau = AS::NiveauDeSaisie(slot);
    return CommandesNiveaux[size_t(std::clamp<int16_t>(niveau >= 0 ? niveau : slot, 0, 3))];
}

// A date search asked from a chart: a point dropped on another element, or a point's popup menu.
// A search whose engine is not built yet beeps and changes nothing, as its menu item is disabled.
void RechercheDepuisCarte(bool large, int16_t slot1, int16_t point1, int16_t slot2, int16_t point2, int16_t genre)
{
    D2::GesteRecherche g;
    g.large = large;
    g.slot1 = slot1;
    g.point1 = point1;
    g.slot2 = slot2;
    g.point2 = point2;
    g.genre = genre;
    g.commande1 = CommandeDuSlot(slot1);
    g.commande2 = CommandeDuSlot(slot2);
    g.natale1 = AS::EstCommandeNatale(g.commande1);
    g.natale2 = AS::EstCommandeNatale(g.commande2);
    g.fenetreComposite = AS::EstCompositeSynastrie(CommandeFenetre);
    g.cadran = GR::EstDessinCadran(TypeDessinCarte);
    g.harmonique = Visual::ServicesSouris.HarmoniqueCadran ? Visual::ServicesSouris.HarmoniqueCadran() : int16_t(1);
    const D2::ChoixRecherche choix = D2::ChoisirRecherche(g, OptInt[94]);
    if (!AS::EstCommandeConstruite(choix.commande) ||
        !(DX::EstRechercheTransitsConstruite(choix.commande) || DX::EstRechercheConstruite(choix.commande))) {
        if (ServicesDispatch.Bip) ServicesDispatch.Bip();
        return;
    }
    if (ServicesDispatch.SauverChargerSession) ServicesDispatch.SauverChargerSession(false, false);
    SlotCourant = slot1;
    D2::PreparerRecherche(g, choix);
    // The chart's converse option runs the search backwards from the birth and makes its table a
    // converse table (the primary directions have their own sense).
    if (choix.technique != 4) {
        ConverseTableauSuivant = RechercheArriere;
        ChoixConverseEnAttente = true;
    }
    FlagAbandon = false;
    Lancer(choix.commande);
    // The table window of the results keeps the two elements, to repeat the search.
    GesteTableauSuivant = {true, slot1, point1, slot2, point2};
    if (FC::TestInterruption()) {
        // Start code 160 reads the aspects of the results from the aimed chart to the first.
        if (CodeDemarrage == 160) {
            SlotsAspects[0] = g.slot2;
            SlotsAspects[1] = g.slot1;
        }
        Afficher();
    }
    GesteTableauSuivant = {};
    ConverseTableauSuivant = false;
    ChoixConverseEnAttente = false;
    if (ServicesDispatch.SauverChargerSession) ServicesDispatch.SauverChargerSession(false, true);
}

// The records of the last search for a module that reads them itself; a damaged file gives the
// records before the damage and its message in the log (a loop over many charts shows no box).
std::vector<Symboliques::ServicesStatistiques::Resultat> ResultatsStatistiques()
{
    std::vector<Symboliques::ServicesStatistiques::Resultat> resultats;
    if (NomFichierDates.isEmpty()) return resultats;
    const DAT1::LectureDates l = DAT1::LireFichierDates(NomFichierDates);
    if (!l.Reussie()) qCWarning(lcRecherches) << l.erreur;
    resultats.reserve(l.enregistrements.size());
    for (const EnregistrementDate& e : l.enregistrements) resultats.push_back({e.Libelle(), e.valeur, e.second});
    return resultats;
}

}  // namespace

void Installer()
{
    Visual::ServicesSouris.RechercheDepuisMenu = [](int16_t slot1, int16_t point1, int16_t slot2, int16_t point2,
                                                    int16_t genre) {
        RechercheDepuisCarte(false, slot1, point1, slot2, point2, genre);
    };
    // The point menu's two searches: both elements are the clicked point of the clicked level.
    ServicesActionsMenus.RechercheDepuisMenu = [](bool large, int16_t, int16_t point, int16_t genre) {
        RechercheDepuisCarte(large, SlotCourant, point, SlotCourant, point, genre);
    };
    // The aspects in orb at the start of a transit search, found by the aspect finder.
    ASP::ServicesVoisinsAspects.EnregistrerEvenement = &DX::EnregistrerAspectRecherche;
    // What the aspect lists ask of the running date search.
    ASP::ServicesVoisinsAspects.SortieListeDates = [] {
        return DAT1::EstSortieListeDates(false, CommandePrecedente, CommandeCourante, SortieRecherche);
    };
    ASP::ServicesVoisinsAspects.AspectsNatalsActifs = [] {
        return DAT1::AspectsNatalsActifs(false, CommandePrecedente, AS::EstCommandeListe(CommandeCourante),
                                         OptInt[218]);
    };
    // The page chooser of the graph of dates stays in front of the chart window.
    GestionCarte::ServicesFenetres.AmenerPageSuivante = &PagesGraphique::AmenerDevant;
    // A search drawn as the graph of dates fills a graphic page of the chart window.
    ServicesDesTitres.EstRechercheEnGraphique = [](int16_t commande) {
        return SortieRecherche == 4 && AS::DansClasseCommande("sortie-graphique-recherche", commande);
    };
    ServicesDispatch.LancerRecherche = &Lancer;
    ServicesDispatch.EffacerOptionsDates = &DX::EffacerOptionsDates;
    // A table window of a search started from a chart computes its table again by the same search
    // (a point aimed at).
    // The converse choice of the date searches shown in a table window: the dialog's choice for
    // the search it has just set up, else the converse flag of the current table window.
    ClassesCommandes::Services.RechercheArriereTableau = [] {
        if (ChoixConverseEnAttente) return ConverseTableauSuivant;
        const int16_t courante = FenetresTableau::Courante();
        return FenetresTableau::Fenetre(courante) != nullptr && FenetresTableau::DescripteurSlot(courante).converse;
    };
    FenetresTableau::RepeterGeste = [](const GesteTableau& g) {
        RechercheDepuisCarte(false, g.slot1, g.point1, g.slot2, g.point2, 2);
    };
    // The dated texts of the text modules and of the interpretation scripts.
    GestionShowTextes::ServicesCreation.LancerRechercheTexte = &LancerRechercheTexte;
    GestionShowTextes::ServicesCreation.ExecuterTransitsTexte = &ExecuterTransitsTexte;
    ServicesInterpretation.RechercherDatesScript = &RechercherDatesScript;
    // The karmic study's forecast: the span its search will take in calendar days (from chart 1's
    // moment, the duration of the command's slot), then the search.
    GestionShowTextes::ServicesCreation.PeriodeRechercheEtude = [](int16_t commande, double& debut, double& fin) {
        debut = JourJulienSlot[1];
        fin = debut + DAT1::DureeRecherche(commande, CommandePrecedente) * 365.24219647;
        return fin > debut;
    };
    GestionShowTextes::ServicesCreation.RechercherDatesEtude = &RechercherDatesEtude;
    ServicesDispatch.AfficherResultatsDates = &Afficher;
    // The date cells of the heliacal table are result dates of command 572 (minutes, no age).
    AutresCalAstronomie::ServicesHeliaques heliaques = AutresCalAstronomie::ServicesHeliaquesInstalles();
    heliaques.TexteLigneDate = [](double jour, int16_t calendrier) {
        return DAT1::TexteLigneDate(572, -1, calendrier, jour);
    };
    AutresCalAstronomie::InstallerServicesHeliaques(std::move(heliaques));
    // The statistics of the searches name the events as the results do.
    Symboliques::ServicesStatistiques statistiques = Symboliques::ServicesStatistiquesInstalles();
    statistiques.NomCodeEvenement = [](int16_t code) { return DAT1::NomCodeEvenement(false, code).Texte; };
    // The searches that other modules prepare themselves (the statistics' planets' passages): the
    // transit flags preset, the search of the chart command run as the dispatcher runs it (a stop
    // already asked stops it at once; run as a command), its records read back through the one reader, the event
    // count of the last search, and the second value of the aspect the caller keeps.
    statistiques.PreselectionnerRecherche = [](const QString& stations) {
        D2::PreselectionnerRecherche(OptStr[30], stations);
    };
    statistiques.RechercherDates = [] {
        // Run as a command: a chart window resized while the stop window pumps the events does not
        // start the search again inside itself.
        AS::GardeCommande garde;
        Lancer(CommandeCarte);
    };
    statistiques.LireResultats = [] { return ResultatsStatistiques(); };
    statistiques.NombreEvenements = [] { return NbEnregDates; };
    statistiques.EcrireNombreEvenements = [](int32_t n) { NbEnregDates = std::max<int32_t>(n, 0); };
    statistiques.EcrireValeurAspectCourant = [](float v) { ASP::ValeurAspectCourant = v; };
    Symboliques::InstallerServicesStatistiques(std::move(statistiques));
}

}  // namespace Recherches

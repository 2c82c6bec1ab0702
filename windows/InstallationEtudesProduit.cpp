#include "windows/InstallationEtudesProduit.h"

#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/LangueTextes.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "atlas/EtatSaisie.h"
#include "charts/DonneesCarte.h"
#include "charts/Saisie.h"
#include "core/LigneCommande.h"
#include "drawing/Titres.h"
#include "options/Options.h"
#include "shell/BarreMenus.h"
#include "shell/Clavier.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"
#include "shell/FichiersReglages.h"
#include "texts/Abreviations.h"
#include "texts/CreationTexte.h"
#include "texts/DocumentTexte.h"
#include "texts/EtudesProduit.h"
#include "texts/ImagesTexte.h"
#include "texts/ModulesTexte.h"
#include "texts/Rtf.h"
#include "texts/SauvegardeTextes.h"
#include "texts/forms/FrmOrvane.h"
#include "windows/FrmImprimante.h"
#include "windows/InstallationTextesFenetres.h"
#include "predictive/FichierDates.h"
#include "predictive/Recherche.h"

#include "core/FC.h"

#include <QLabel>
#include <QPrintDialog>
#include <QPushButton>
#include <QPrinter>
#include <QSaveFile>
#include <QTextBrowser>
#include <QTextDocument>

namespace EtudesProduitFenetres {

namespace {

constexpr int kLigneChoix = 83;
constexpr int kLignePartenaire = 84;

// The window's choices into the settings line 83, the check notes from box 17, Fichiers.dat saved.
void SauvegarderChoix(const FrmOrvane& f)
{
    const auto c = f.Choix();
    Fichiers[kLigneChoix] = Orvane::EncoderChoix(c);
    Orvane::VerificationCanevas = c[Orvane::kCanevas];
    A2::LireEcrireFichiers(true);
}

// The partner's chart and the forecast's data (date, and place of a solar return) entered in the
// window, kept while it lives: another command may fill their slots with other charts, so the data
// line and every generation put them back. A day number of kSansDate: not entered. Both are
// forgotten when the window quits or closes; the partner's chart file stays in line 84.
DonneesCarte DonneesPartenaire, DonneesPrevision;
QString FichierPrevision;

bool EstEntree(const DonneesCarte& d) { return d.JourJulien != kSansDate; }

void OublierDonnees()
{
    DonneesPartenaire = DonneesCarte{};
    DonneesPrevision = DonneesCarte{};
    FichierPrevision.clear();
}

// The kept partner and forecast back in their slots, for the studies ticked.
void RemettreDonnees(const std::array<bool, Orvane::kNombreChoix>& c)
{
    if (c[Orvane::kCouple]) {
        QString& fichier = FichierCarteSlot[size_t(Orvane::SlotPartenaire)];
        if (EstEntree(DonneesPartenaire)) {
            S0A::SetDonneesCarte(Orvane::SlotPartenaire, DonneesPartenaire);
            fichier = Fichiers[kLignePartenaire];
        } else if (fichier.section(QChar(0), 0, 0).isEmpty()) {
            fichier = Fichiers[kLignePartenaire];
        }
    }
    if (Orvane::PrevisionChoisie(c) && EstEntree(DonneesPrevision)) {
        S0A::SetDonneesCarte(1, DonneesPrevision);
        FichierCarteSlot[1] = FichierPrevision;
    }
}

// The study mode and the partner's slot of the choices. The chart window keeps its layout: the
// layout of the partner's place is the studies' own while they are made (Orvane::GenererEtudes);
// left set here it would lay the main window's next tables out for levels it does not show (the
// table of every aspect listing an uncomputed chart's conjunctions).
void PlacerPartenaire()
{
    const Restaurer<int16_t> disposition(TypeDisposition);
    Orvane::InitOptionsEtude();
}

void PrendreFenetre()
{
    FamilleTextes = -1;
    CommandePrecedente = 587;
    NomModuleTexte = QStringLiteral("Orvane");
}

void RafraichirDonnees(FrmOrvane& f)
{
    const auto c = f.Choix();
    const Orvane::ReglageSaisie r = Orvane::ReglerSaisie(c);
    Orvane::TypeSaisie = r.commande;
    PlacerPartenaire();
    RemettreDonnees(c);
    const QString alerte = Orvane::AvertissementChoix(c);
    // The line names the levels of the chosen studies' entry, not those an earlier entry left.
    const int16_t genre = NiveauxSaisie.TypeSaisie;
    NiveauxSaisie.TypeSaisie = r.typeSaisie;
    // The second chart's place is named for the partner of the couple study and the place of a
    // solar return.
    const bool lieu = c[Orvane::kCouple] || c[Orvane::kImageRS] || c[Orvane::kRevolution];
    // The forecast's level is captioned as the entry names it; without a forecast the second chart
    // is the partner, named by his name, whatever caption the charts shown before left to it (the
    // directions dial's "Thème d'Arc Solaire").
    const Restaurer<QString> titre2(TitreNiveau2);
    TitreNiveau2 = Orvane::PrevisionChoisie(c) ? r.titreDeuxieme : QString();
    QString ligne =
        !alerte.isEmpty() ? alerte : GestionTextes::LigneDonneesTheme(r.commande, r.boutonsRevolution, lieu);
    NiveauxSaisie.TypeSaisie = genre;
    // Three charts (a forecast with the couple study): the partner, on the third level, named last.
    if (alerte.isEmpty() && r.commandeNiveau3 == 406)
        ligne += Orvane::TexteFenetre(QStringLiteral("partenaire3")) +
                 TI::GetLigneDateHeureLieu(QString(), false, Orvane::SlotPartenaire, S0A::GetPrecisionDateNiveau(2),
                                           true, 0, false, false, true);
    f.DefinirLigneDonnees(ligne);
}

// The chart entry of the ticked studies (natal chart, partner, forecast date).
void Saisir(FrmOrvane& f)
{
    const Orvane::ReglageSaisie r = Orvane::ReglerSaisie(f.Choix());
    const int16_t carte = CommandeCarte;
    const int16_t genre = NiveauxSaisie.TypeSaisie;
    NiveauxSaisie.TypeSaisie = r.typeSaisie;
    CommandeCarte = r.commande;
    FlagAbandon = false;
    bool entree = false;
    {
        // The form names the levels as the studies ask them ("Thème du partenaire", "Date des
        // Prévisions"), and a solar return chosen with the forecasts of the year asks the return's
        // place on the forecast's level.
        const Restaurer<QString> titre2(TitreNiveau2), titre3(TitreNiveau3);
        const Restaurer<int16_t> lieu(NiveauxSaisie.LieuNiveau2Force), famille(FamilleTextes);
        TitreNiveau2 = r.titreDeuxieme;
        TitreNiveau3 = r.titreNiveau3;
        NiveauxSaisie.LieuNiveau2Force = r.lieuRevolution ? 1 : 0;
        FamilleTextes = -1;
        entree = ServicesDispatch.SaisirDonnees && ServicesDispatch.SaisirDonnees(r.commande) != FinSaisie::Annulee;
    }
    NiveauxSaisie.TypeSaisie = genre;
    CommandeCarte = carte;
    CommandePrecedente = carte;
    // A cancelled entry gave the slots back: nothing new to keep.
    if (entree && f.Choix()[Orvane::kCouple]) {
        Orvane::TypeSaisie = r.commande;
        PlacerPartenaire();
        DonneesPartenaire = S0A::GetDonneesCarte(Orvane::SlotPartenaire);
        Fichiers[kLignePartenaire] = FichierCarteSlot[size_t(Orvane::SlotPartenaire)].trimmed();
        A2::LireEcrireFichiers(true);
    }
    if (entree && Orvane::PrevisionChoisie(f.Choix())) {
        DonneesPrevision = S0A::GetDonneesCarte(1);
        FichierPrevision = FichierCarteSlot[1];
    }
    if (ServicesDispatch.MajPalette) ServicesDispatch.MajPalette();
    RafraichirDonnees(f);
    f.CliqSurOk->show();
}

// The checks and settings before the studies are made; false when the user cancelled the entry
// that a missing name asked.
void Preparer(FrmOrvane& f)
{
    const auto c = f.Choix();
    Orvane::TypeSaisie = Orvane::ReglerSaisie(c).commande;
    PlacerPartenaire();
    const QString manque = Orvane::ElementsManquants(c, Orvane::SlotPartenaire);
    if (!manque.isEmpty()) {
        Messages::Afficher(Orvane::TexteFenetre(QStringLiteral("introduire"), Ressources::Texte(2184), manque));
        Saisir(f);
    }
    PrendreFenetre();
    SauvegarderChoix(f);
    LangueTextes = 1;
    GestionShowTextes::InitAbreviations(LangueTextes);
    GenerationTexteEnCours = false;
    GestionRTF::InitDocument();
}

void CalculerNatal()
{
    CommandeCarte = 78;
    ASTHEME::CalculerThemeNatal(0);
}

void Generer(FrmOrvane& f)
{
    RafraichirDonnees(f);
    Preparer(f);
    CalculerNatal();
    GestionShowTextes::CreerTexte(14, f.windowTitle());
    LangueTextes = LangueCourante;
    ModeAffichage = 0;
    GestionShowTextes::InitAbreviations(LangueTextes);
    f.TexteFait();
    // Mail waits for the mail service: the button stays disabled without it.
    f.CmdEMail->setEnabled(bool(ServicesDispatch.EnvoyerParEmail));
}

// The margins of the printed studies, in twips from the paper's edges.
constexpr ImpressionTexteRiche::Marges kMargesEtudes{1500, 2000, 800, 1000};

// The studies printed: the choices' text made again for the printer (page breaks and chart
// pictures), printed on the printer the user chooses (or a PDF file) under the product's title,
// the cover page without heading; the shown text put back (kept in memory, not in a file), and
// the zoom option the user's again, also when the dialog is cancelled.
void Imprimer(FrmOrvane& f)
{
    // The kept partner and forecast back in their slots, as for the shown text.
    RafraichirDonnees(f);
    Preparer(f);
    const int16_t zoom = OptInt[10];
    if (OptInt[10] > 105) OptInt[10] = 105;
    const QString garde = GestionRTF::DocumentVersRtf(*f.TxtLib->document());
    QPrinter imprimante(QPrinter::HighResolution);
    // The paper turned as the printer options ask (landscape or portrait).
    imprimante.setPageOrientation(OptInt[150] != 0 ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintDialog dialogue(&imprimante, &f);
    dialogue.setOption(QAbstractPrintDialog::PrintSelection, false);
    DialogueAnnule = dialogue.exec() != QDialog::Accepted;
    if (!DialogueAnnule) {
        CalculerNatal();
        ModeAffichage = 15;
        const QString titre = CodeDemarrage == 256 ? QString() : QStringLiteral("Velmor 11 / Orvane");
        GestionShowTextes::CreerTexte(15, titre);
        if (!f.TxtLib->document()->isEmpty()) {
            Orvane::EtudeProduitEnCours = true;
            const bool couverture = Fichiers[kLigneChoix].startsWith(u'1');
            TextesFenetres::ImprimerDocument(imprimante, *f.TxtLib->document(), titre, kMargesEtudes, couverture);
            Orvane::EtudeProduitEnCours = false;
        }
    }
    CommandeCarte = 0;
    OptInt[10] = zoom;
    LangueTextes = LangueCourante;
    GestionShowTextes::InitAbreviations(LangueTextes);
    if (CodeDemarrage != 965) GestionRTF::RtfVersDocument(garde, *f.TxtLib->document());
    f.raise();
    ModeAffichage = 0;
}

void Exporter(const FrmOrvane& f)
{
    const QString programme = !CheminTraitementTexte.isEmpty() ? CheminTraitementTexte
                              : !CheminWriter.isEmpty()        ? CheminWriter
                                                               : CheminWordPad;
    // Named from the chart's whole name; the user is told where it went.
    const QString chemin = GestionTextes::SauverTexteRtf(GestionRTF::DocumentVersRtf(*f.TxtLib->document()),
                                                         GestionTextes::NomFichierDocument(TI::GetNomCompletCarte(0)),
                                                         programme);
    if (!chemin.isEmpty()) Messages::Afficher(Ressources::TexteParametres(7346, {QStringLiteral("|1"), chemin}));
}

void EnvoyerEmail(const FrmOrvane& f)
{
    if (!ServicesDispatch.EnvoyerParEmail) return;
    const QString chemin = DossierLocal + Ressources::Texte(1278) + QStringLiteral(".rtf");
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly) ||
        fichier.write(Cp1252::Encoder(GestionRTF::DocumentVersRtf(*f.TxtLib->document()))) < 0 || !fichier.commit()) {
        Messages::Afficher(fichier.errorString() + u' ', chemin);
        return;
    }
    ServicesDispatch.EnvoyerParEmail(chemin, QString());
}

void ChangerRevolution(FrmOrvane& f, double jours)
{
    JourJulienSlot[1] += jours;
    JourJulienSlot[2] += jours;
    // The kept forecast steps with its slot (the refresh puts it back into slot 1).
    if (EstEntree(DonneesPrevision)) DonneesPrevision.JourJulien = JourJulienSlot[1];
    RafraichirDonnees(f);
    if (ServicesDispatch.MajPalette) ServicesDispatch.MajPalette();
    f.CliqSurOk->show();
}

void Relier(FrmOrvane& f)
{
    if (f.property("relie").toBool()) return;
    f.setProperty("relie", true);
    FrmOrvane* p = &f;
    QObject::connect(p, &FrmOrvane::Generer, p, [p] { Generer(*p); });
    QObject::connect(p, &FrmOrvane::SaisirDonnees, p, [p] { Saisir(*p); });
    QObject::connect(p, &FrmOrvane::Rafraichir, p, [p] { RafraichirDonnees(*p); });
    QObject::connect(p, &FrmOrvane::ChangerRevolution, p, [p](double j) { ChangerRevolution(*p, j); });
    QObject::connect(p, &FrmOrvane::Imprimer, p, [p] { Imprimer(*p); });
    // F8: the printer options dialog, then the print unless it was cancelled.
    QObject::connect(p, &FrmOrvane::ImprimerAvecOptions, p, [p] {
        if (FrmImprimante::Afficher()) Imprimer(*p);
    });
    QObject::connect(p, &FrmOrvane::Exporter, p, [p] { Exporter(*p); });
    QObject::connect(p, &FrmOrvane::EnvoyerEmail, p, [p] { EnvoyerEmail(*p); });
    QObject::connect(p, &FrmOrvane::ModifierModule, p, [] {
        PrendreFenetre();
        GestionShowTextes::SetFichierModule(1);
        if (FichierTexteCourant.isEmpty()) return;
        const QString copie = GestionShowTextes::CopierModuleUtilisateur(FichierTexteCourant);
        if (!copie.isEmpty() && ServicesDispatch.DemarrerProgramme)
            ServicesDispatch.DemarrerProgramme(QStringLiteral("wordpad"), copie);
    });
    TextesFenetres::AjouterMenuMaintenance(*p->Menus, [] { return int16_t(-1); });
    QObject::connect(p, &FrmOrvane::Quitter, p, [] {
        CommandeCourante = 0;
        OublierDonnees();
    });
    // Help: the window's own document (OVNHelp in the language of the texts) in a pop-up beside it.
    if (ServicesDispatch.AfficherDocumentAide) {
        p->CmdAid->setEnabled(true);
        QObject::connect(p, &FrmOrvane::AideDemandee, p, [p] {
            if (ServicesDispatch.AfficherDocumentAide) ServicesDispatch.AfficherDocumentAide(592, p->windowTitle());
        });
    }
    // Activation hands the window's family, text command and module over to the program.
    QObject::connect(p, &FrmOrvane::Activee, p, [] { PrendreFenetre(); });
}

// The window, made and joined when there is none; a hidden window takes its choices back from
// the settings line.
FrmOrvane* Ouvrir()
{
    FrmOrvane* f = FrmOrvane::Fenetre(true);
    if (!f) return nullptr;
    Relier(*f);
    if (!f->isVisible()) f->ChargerChoix(Fichiers[kLigneChoix]);
    return f;
}

void Afficher()
{
    FrmOrvane* f = Ouvrir();
    if (!f) return;
    PrendreFenetre();
    f->CmdEMail->setVisible(true);
    f->CmdWordPad->setVisible(!(CheminTraitementTexte.isEmpty() && CheminWriter.isEmpty() && CheminWordPad.isEmpty()));
    RafraichirDonnees(*f);
    f->show();
    f->raise();
}

}  // namespace

void Installer()
{
    BarreMenus::ServicesProduitTextes.LibelleMenu = [] { return Orvane::LibelleMenu(); };
    BarreMenus::ServicesProduitTextes.Afficher = [] { Afficher(); };
    GestionShowTextes::ServicesCreation.AfficherTexteGenere =
        [suivant = GestionShowTextes::ServicesCreation.AfficherTexteGenere](int16_t famille, const QString& titre,
                                                                           const QString& rtf) {
            if (famille != -1) {
                if (suivant) suivant(famille, titre, rtf);
                return;
            }
            FrmOrvane* f = Ouvrir();
            if (!f) return;
            TextesFenetres::PageBlancheSurFondNoir(*f->TxtLib);
            GestionRTF::RtfVersDocument(rtf, *f->TxtLib->document());
            const QStringList erreurs = GestionShowTextes::GestionImage(
                *f->TxtLib->document(), DocumentTexte.Images.mid(0, DocumentTexte.NbImages), true);
            for (const QString& e : erreurs) Messages::Afficher(e);
            // Every paragraph 100 twips from the box's left edge, as in the other text windows.
            GestionShowTextes::ReinitRetraitRtf(*f->TxtLib->document());
            f->show();
        };
    // The dated studies' date search: command 106 over the period of slots 1 and 2 with the options
    // the study wrote, its results file in the local folder, its events in date order.
    Orvane::ServicesEtudes.RechercherTransits = [] {
        std::vector<Orvane::EvenementTransit> evenements;
        const Restaurer<int16_t> commande(CommandeCarte), courante(CommandeCourante);
        CommandeCarte = CommandeCourante = 106;
        const DX::ResultatRecherche r = DX::RechercherDates(106, DossierLocal + QStringLiteral("DatOvn.Tmp"));
        for (const EnregistrementDate& e : r.enregistrements)
            evenements.push_back({e.date1, e.Cible(), e.Mobile(), e.evenement});
        return evenements;
    };
    Orvane::ServicesEtudes.ImageCarte = [](int16_t commande, const QString& fichier) {
        AS::ExecuterCommandeClavier(commande, false);
        ModeAffichage = 15;
        EtatCarteModifie = true;
        return AS::LireEcrireEtatCarte(fichier, false);
    };
}

}  // namespace EtudesProduitFenetres

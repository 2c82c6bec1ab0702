#include "help/forms/InstallationAide.h"

#include "atlas/AtlasSaisie.h"
#include "atlas/PaysEte.h"
#include "atlas/ZvTemps.h"
#include "charts/DialoguesFichiers.h"
#include "core/DialoguesCommuns.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/Enregistrement.h"
#include "core/forms/FontesApplication.h"
#include "core/LigneCommande.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "drawing/Predicats.h"
#include "help/Astuces.h"
#include "help/SujetsAide.h"
#include "help/forms/DocumentsTechniques.h"
#include "help/forms/FenetreAide.h"
#include "help/forms/FrmCours.h"
#include "help/forms/FrmAstuce.h"
#include "texts/Rtf.h"
#include "windows/FrmShowPopUp.h"
#include "help/forms/FrmEMail.h"
#include "help/forms/FrmOptMAJ.h"
#include "shell/BarresLaterales.h"
#include "shell/ClassesCommandes.h"
#include "shell/Clavier.h"
#include "shell/EtatDispatch.h"
#include "shell/OuvertureBureau.h"
#include "shell/PostMenu.h"
#include "shell/RequetesDessin.h"
#include "shell/SequenceDemarrage.h"
#include "shell/TableCommandes.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QLineEdit>
#include <QLabel>
#include <QDialog>
#include <QTextEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QWidget>

namespace AideFenetres {

namespace {

// While contextual information is off, the dialogs show no tool tips on their text boxes, command
// buttons and labels.
class FiltreInfoBulles : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        return e->type() == QEvent::ToolTip && InfoBulleEffacee(objet);
    }
};

// F1 anywhere in the program: the help of what has the focus.
class FiltreF1 : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride) return false;
        auto* touche = static_cast<QKeyEvent*>(e);
        if (touche->key() != Qt::Key_F1 || touche->modifiers() != Qt::NoModifier) return false;
        if (e->type() == QEvent::ShortcutOverride) {
            // In the main window and its chart windows F1 is the key of the help of what is under
            // way, not of the Help menu's item that carries it; a dialog's own F1 goes on.
            const auto* w = objet->isWidgetType() ? static_cast<QWidget*>(objet)->window() : nullptr;
            if (!qobject_cast<const QMainWindow*>(w)) return false;
            touche->accept();
            return true;
        }
        int32_t sujet = SujetObjet(objet);
        if (sujet <= 0) sujet = CommandeCourante;
        // In the text-number mode the dialog first shows its controls' numbers.
        if (objet->isWidgetType() && !qobject_cast<QMainWindow*>(static_cast<QWidget*>(objet)->window()))
            GestionFontes::AfficherNumerosTextes(static_cast<QWidget*>(objet)->window());
        AfficherAide(sujet, false);
        return true;
    }
};

}  // namespace

bool InfoBulleEffacee(const QObject* controle)
{
    if (!InfoBullesMasquees || !controle || !controle->isWidgetType()) return false;
    const auto* w = static_cast<const QWidget*>(controle);
    // A text box's tip is asked by its viewport.
    const QObject* boite = qobject_cast<const QTextEdit*>(w->parent()) ? w->parent() : controle;
    const bool genre = qobject_cast<const QLineEdit*>(boite) || qobject_cast<const QTextEdit*>(boite) ||
                       qobject_cast<const QPushButton*>(boite) || qobject_cast<const QLabel*>(boite);
    return genre && qobject_cast<const QDialog*>(w->window());
}

int32_t SujetObjet(const QObject* objet)
{
    // In a menu, the highlighted item's number first.
    if (const auto* menu = qobject_cast<const QMenu*>(objet); menu && menu->activeAction()) {
        const QVariant v = menu->activeAction()->property("HelpContextID");
        if (v.isValid() && v.toLongLong() > 0) return int32_t(v.toLongLong());
    }
    for (const QObject* o = objet; o; o = o->parent()) {
        const QVariant v = o->property("HelpContextID");
        if (v.isValid() && v.toLongLong() > 0) return int32_t(v.toLongLong());
    }
    return 0;
}

void AfficherAideFichier(int32_t texteFichier, int32_t contexte, bool aideEte, bool navigateur)
{
    const QString fichier = Ressources::Texte(texteFichier);
    const QString page = AIDEWIN::Sujets().PageOuDefaut(contexte, aideEte);
    const QString chemin = AIDEWIN::CheminPage(DossierProgramme, fichier, page);
    if (navigateur && !chemin.isEmpty() && ServicesBureau::OuvrirFichier && ServicesBureau::OuvrirFichier(chemin))
        return;
    const QString index = AIDEWIN::CheminPage(DossierProgramme, fichier, AIDEWIN::kPageIndex);
    QString manque = Ressources::Texte(index.isEmpty() ? 8967 : 8966);
    manque.replace(QStringLiteral("|1"), QString::number(contexte));
    FenetreAide::Instance()->Montrer(chemin, index, manque);
}

int32_t ContexteHeureEtePays(const QString& pays)
{
    const QString index = Dossiers::CheminSansCasse(DossierEte, QStringLiteral("Ete11.idx"));
    if (DossierEte.isEmpty() || !QFileInfo(index).isFile()) return 0;
    // Any name of France (a department included) is France.
    QString texte = pays;
    const QString france = Ressources::Texte(9076).toUpper();
    if (!france.isEmpty() && texte.toUpper().startsWith(france)) texte = france;
    const QString cle = S0A::NormaliserNomPays(texte);
    for (int i = 0; i < NombrePaysEte && i < kMaxPaysEte; ++i) {
        if (NomsPaysEte[i].isEmpty()) break;
        if (S0A::NormaliserNomPays(NomsPaysEte[i]) != cle) continue;
        // The record of the country in the summer-time index: its first number is the help context.
        QFile f(index);
        const int16_t fiche = FichesPaysEte[i];
        if (fiche < 1 || !f.open(QIODevice::ReadOnly) || !f.seek(qint64(fiche - 1) * 8)) return 9000;
        const QByteArray octets = f.read(8);
        if (octets.size() < 2) return 9000;
        const int32_t contexte = Enregistrement(octets).lireInt16(0);
        return contexte > 0 ? contexte : 9000;
    }
    return 9000;
}

void AfficherAideEte(const QString& pays)
{
    const int32_t contexte = ContexteHeureEtePays(pays);
    if (contexte > 0) AfficherAideFichier(1006, contexte, true);
}

bool AfficherAideTechnique()
{
    // The technical help opens at its first topic; without its folder the general help shows the
    // command's own page.
    if (AIDEWIN::CheminDossierAide(DossierProgramme, Ressources::Texte(1007)).isEmpty()) return false;
    AfficherAideFichier(1007, 1, false);
    return true;
}

bool VerifierFichiersAide()
{
    const QString general = Ressources::Texte(1008);
    if (AIDEWIN::CheminDossierAide(DossierProgramme, general).isEmpty()) {
        Messages::Afficher(Ressources::Texte(1592), AIDEWIN::NomDossierAide(general));
        return false;
    }
    const QString ete = Ressources::Texte(1006);
    if (AIDEWIN::CheminDossierAide(DossierProgramme, ete).isEmpty())
        Messages::Afficher(Ressources::Texte(1591), AIDEWIN::NomDossierAide(ete));
    return true;
}

void AfficherAide(int32_t sujet, bool autreFormat)
{
    if (sujet == -1) sujet = AIDEWIN::CommandeAide;
    AIDEWIN::CommandeAide = sujet;
    if (ClassesCommandes::DansEnsemble(QStringLiteral("aide-technique"), sujet) && AfficherAideTechnique()) return;
    const int32_t numero = AIDEWIN::SujetDemande(sujet, GR::EstDessinCadran(TypeDessinCarte));
    // The help on the help opens at once: the text-number mode and the number box of the start
    // codes are for the program's own topics.
    if (numero == AIDEWIN::kSujetAideSurAide) {
        AfficherAideFichier(1008, numero, false, autreFormat);
        return;
    }
    if (CodeDemarrage == 30) {
        // The text-number mode: the main window's caption shows the topic's number, no help opens.
        if (FC::services.EcrireLegendePrincipale) FC::services.EcrireLegendePrincipale(QString::number(numero));
        return;
    }
    // Start code 3 shows the number before the help opens.
    if (CodeDemarrage == 3) Messages::Afficher(QString::number(numero));
    AfficherAideFichier(1008, numero, false, autreFormat);
}

void AfficherDocumentAide(int16_t commande, const QString& titre)
{
    const QString nom = AIDEWIN::NomFichierAideRtf(QString(), commande, CodeLangueTexte);
    const QString chemin = Dossiers::CheminSansCasse(DossierProgramme, nom);
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly) || f.size() > 32 * 1024 * 1024) {
        Messages::Afficher(Ressources::Texte(8908).replace(QStringLiteral("|1"), nom));
        return;
    }
    // RTF is 7-bit text with its own escapes for the other characters.
    const QString rtf = QString::fromLatin1(f.readAll());
    FrmShowPopUp* fenetre = FrmShowPopUp::AfficherPopUpTexte(false, titre, GestionRTF::RtfVersTextePlain(rtf));
    if (fenetre && fenetre->rtfTexte) GestionRTF::RtfVersDocument(rtf, *fenetre->rtfTexte->document());
}

void Installer()
{
    ServicesDispatch.AfficherAide = [](int32_t sujet) { AfficherAide(sujet, false); };
    ServicesDispatch.VerifierFichiersAide = [] { VerifierFichiersAide(); };
    // Quitting closes the help viewer.
    FermerAide = [] {
        if (FenetreAide* f = FenetreAide::Ouverte()) f->close();
    };
    // Web pages (https only) in the desktop's browser; a document of the program's folder with the
    // desktop's program for it.
    ServicesDispatch.OuvrirPageWeb = [](const QString& adresse) {
        if (adresse.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive))
            return QDesktopServices::openUrl(QUrl(adresse));
        if (adresse.contains(QStringLiteral("://"))) return false;
        const QString chemin = QDir::isAbsolutePath(adresse) ? adresse : QDir(DossierProgramme).filePath(adresse);
        return QFileInfo(chemin).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(chemin));
    };
    ServicesDispatch.AfficherDocumentAide = &AfficherDocumentAide;
    EMail::Installer();
    MiseAJour::Installer();
    ServicesParametres.AfficherAide = &AfficherAide;
    servicesAtlas.AfficherAide = &AfficherAide;
    servicesAtlas.AideHeureEtePays = &AfficherAideEte;
    ServicesDialogues.AfficherAide = &AfficherAide;
    Clavier::Services.AfficherAideCommande = [] { AfficherAide(SujetAide, false); };
    Metro::ServicesPanneaux.AfficherAideCommande = [](int16_t commande) { AfficherAide(commande, false); };
    TableCommandes::Services.NombreDocumentsPdf = &AS1FO::ListerDocumentsPdf;
    TableCommandes::Services.CodeModule = [](int16_t module) { return AIDEWIN::CodeModule(module); };
    // The tips window: command 417 and the start-up (the tip of the day), the contextual tips.
    ServicesDispatch.AfficherFenetre = [suivant = ServicesDispatch.AfficherFenetre](const QString& nom,
                                                                                    const QString& parametre) {
        if (nom.compare(QStringLiteral("frmAstuce"), Qt::CaseInsensitive) == 0) FrmAstuceOuverture::Ouvrir({}, {});
        else if (suivant) suivant(nom, parametre);
    };
    // The lessons windows; the size of the lesson picture the cards are drawn on.
    RequetesDessin::Services.TailleFiches = [] {
        const FrmCours* f = FrmCours::Ouvert();
        return f ? f->TailleImageFiche() : QSizeF();
    };
    ServicesDispatch.AfficherTexte = [suivant = ServicesDispatch.AfficherTexte](int16_t commande) {
        if (ClassesCommandes::DansEnsemble(QStringLiteral("lecons"), commande)) FrmCours::Ouvrir(commande);
        else if (suivant) suivant(commande);
    };
    ServicesDispatch.MettreAstuceEnAttente = [](const QString& cle, const QString& texte) {
        AstuceEnAttente = cle;
        TexteAstuce = texte;
    };
    ServicesDispatch.AfficherAstuce = [] {
        const QString cle = AstuceEnAttente;
        const QString texte = TexteAstuce;
        AstuceEnAttente.clear();
        TexteAstuce.clear();
        if (cle.isEmpty() || Astuces::Arretee(cle)) return;
        FrmAstuceOuverture::Ouvrir(cle, texte);
    };
    if (auto* app = QCoreApplication::instance()) {
        static QObject* filtre = nullptr;
        if (!filtre) {
            filtre = new FiltreF1(app);
            app->installEventFilter(filtre);
            app->installEventFilter(new FiltreInfoBulles(app));
        }
    }
}

}  // namespace AideFenetres

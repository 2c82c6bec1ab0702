// A small program that shows the chart choosers and file tools on sample data, to look at them
// as a user would: demo_choix <folder> liste|recherche|echange|sauvegarde|restauration|rappel|dialogue
// The folder receives a user folder with a chart file of 5,000 charts and two small files.
//
// demo_choix <folder> parcours <pictures folder> runs a user's walk through them on its own and
// saves a picture of the screen at each step (run it under a display such as Xvfb): a chart picked
// by name from the file of 5,000 charts, the entry form's name search over the folder and its
// birthday search, a name not found, three charts moved between two files then cancelled, and a
// backup then a restore. What each step did is written on the standard output.

#include "charts/DialoguesFichiers.h"
#include "charts/EtatCartes.h"
#include "charts/GestFichiers.h"
#include "charts/RechercheNoms.h"
#include "charts/forms/FrmBackInit.h"
#include "charts/forms/FrmBackUp.h"
#include "charts/forms/FrmEchanger.h"
#include "charts/forms/FrmFichiers.h"
#include "charts/forms/PresentateurFichiers.h"
#include "charts/forms/InstallationChoix.h"
#include "charts/forms/FrmSaisie9.h"
#include "charts/FichierNiveau.h"
#include "charts/RechercheNomsSaisie.h"
#include "charts/Saisie.h"
#include "atlas/Atlas.h"
#include "atlas/AtlasSaisie.h"
#include "atlas/Ete.h"
#include "atlas/PaysEte.h"
#include "atlas/ZvTemps.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/GestionDate.h"
#include "core/Messages.h"
#include "core/forms/DialoguesCommuns.h"
#include "core/Dossiers.h"
#include "core/Ressources.h"
#include "options/OptionsVoisins.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QListWidget>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <random>

namespace {

// Builds a sample user folder, points the program's folder globals at it, then opens the window
// named by the second argument or plays a scripted session. The sample files are made of the
// comma-separated lines that Ligne returns. In the session, Parcours calls functions that block
// while a window is open, so SurModale arms a timer first and its callback then works the window
// from inside that window's event loop. Photo and Dire record each step. The language texts and
// folders must be set before a window is built.
QString Ligne(const QString& nom, int annee, int mois, int jour, const QString& ville)
{
    // Month and day are padded to two digits because the date is written without separators: 1950,
    // 3, 1 gives 19500301.
    return QStringLiteral("%1,%2%3%4,002E2100,48N5200,France,%5,01E00,M.,,,,")
        .arg(nom).arg(annee).arg(mois, 2, 10, QChar(u'0')).arg(jour, 2, 10, QChar(u'0')).arg(ville);
}

// Sets the folder globals before writing anything, as the paths below are built from them. File
// names are appended directly, so the document, chart and temporary folders must end with a slash.
void Preparer(const QString& racine)
{
    DossierDocuments = racine + QStringLiteral("/Documents/Velmor11/");
    DossierCartes = DossierDocuments + QStringLiteral("Velmor_Gam/");
    DossierTemp = racine + QStringLiteral("/tmp/");
    DossierSauvegardeDefaut = racine + QStringLiteral("/Documents/Velmor11_copy");
    // mkpath also creates missing parents and succeeds on a folder that exists, so the program can
    // run again on the same root.
    for (const QString& d :
         {DossierCartes, DossierTemp, DossierDocuments + QStringLiteral("Velmor_Options/"),
          DossierDocuments + QStringLiteral("Velmor_Geo/"), DossierDocuments + QStringLiteral("Velmor_Dat/"),
          racine + QStringLiteral("/Documents/Velmor10/")})
        QDir().mkpath(d);
    // The seed is fixed, so the same build draws the same charts at each run and the pictures stay
    // comparable. Days stop at 28 to be valid in every month.
    std::mt19937 alea(5);
    std::uniform_int_distribution<int> lettre('A', 'Z'), j(1, 28), m(1, 12), a(1900, 2020);
    QStringList grand;
    for (int i = 0; i < 5000; ++i) {
        QString nom;
        for (int k = 0; k < 7; ++k) nom += QChar(lettre(alea));
        // Seven capitals such as QWERTYU become "Qwertyu*Marie"; the star parts the name from the
        // first name.
        grand << Ligne(nom.left(1) + nom.mid(1).toLower() + QStringLiteral("*Marie"), a(alea), m(alea), j(alea),
                       QStringLiteral("Lyon"));
    }
    // The name opens each line, so sorting whole lines puts the file in name order.
    grand.sort();
    GestFichiers::EcrireFichierSur(DossierCartes + QStringLiteral("Clients.gam"), GestFichiers::LignesEnOctets(grand));
    QStringList amis;
    const char* noms[] = {"Arnaud",        "Berthe",      "C\u00E9line", "Denis",    "\u00C9lodie",
                          "Fran\u00E7ois", "Gis\u00E8le", "Henri",       "Isabelle", "Jacques"};
    // The ten dates run from 1 March 1950 to 10 March 1977, three years and one day apart, close
    // to the 10 March that the "recherche" mode searches around.
    for (int i = 0; i < 10; ++i)
        amis << Ligne(QString::fromUtf8(noms[i]) + QStringLiteral("*Dupont"), 1950 + 3 * i, 3, 1 + i,
                      QStringLiteral("Paris"));
    GestFichiers::EcrireFichierSur(DossierCartes + QStringLiteral("Amis.gam"), GestFichiers::LignesEnOctets(amis));
    GestFichiers::EcrireFichierSur(
        DossierCartes + QStringLiteral("Famille.gam"),
        GestFichiers::LignesEnOctets({Ligne(QStringLiteral("Marius*Dupont"), 1921, 3, 12, QStringLiteral("Nice")),
                                      Ligne(QStringLiteral("Zo\u00E9*Dupont"), 2001, 7, 4, QStringLiteral("Brest"))}));
    GestFichiers::EcrireFichierSur(DossierDocuments + QStringLiteral("Velmor_Options/Options.dat"), "options\r\n");
    GestFichiers::EcrireFichierSur(DossierDocuments + QStringLiteral("Velmor_Geo/Perso.geo"), "Village\r\n");
    OptionsVoisins::DefinirFichiers(0, QStringLiteral("Amis.gam"));
}

// ---- The walk ----
QString g_photos;
// Raised before each use, so the first picture is 01 and the files sort in the order of the walk.
int g_numero = 0;

// Events run during the 150 ms wait, so a timer that falls due then fires in the middle of a
// picture. Take the picture before arming the next SurModale where possible.
void Photo(const QString& nom)
{
    // Lists lay their items out on a timer, then repaint: let both happen before the picture.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 150) QApplication::processEvents(QEventLoop::AllEvents, 20);
    const QString chemin = g_photos + QStringLiteral("/%1-%2.png").arg(++g_numero, 2, 10, QChar(u'0')).arg(nom);
    // Window 0 stands for the whole screen, so the picture holds the dialog together with the
    // windows behind it.
    QGuiApplication::primaryScreen()->grabWindow(0).save(chemin);
    std::printf("picture %s\n", qPrintable(chemin));
}

void Dire(const QString& t) { std::printf("%s\n", qPrintable(t)); }

// Runs `f` on the modal window that the next blocking call shows.
void SurModale(int ms, std::function<void(QWidget*)> f)
{
    // The callback is copied into the timer because SurModale returns at once, before it runs. The
    // delay must be long enough for the window to be up when it ends; with no modal window, only a
    // line is printed and the walk's blocking call gets no click.
    QTimer::singleShot(ms, [f] {
        QWidget* w = QApplication::activeModalWidget();
        if (w) f(w);
        else Dire(QStringLiteral("(no window)"));
    });
}

// Gives the MD5 of the content in hexadecimal, used to tell whether a file changed. A file that
// cannot be opened gives "-", so two unreadable states compare as equal.
QByteArray Empreinte(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex() : "-";
}

// Prepares the data, lists and hooks that the entry form works with. It runs only in the walk,
// before the form is opened, and relies on the folders set by Preparer.
void PreparerSaisie()
{
    DossierEte = QStringLiteral(VELMOR_DATA_DIR);
    GestionDate::InitNomsMois();
    NomFrance = Ressources::Texte(9076);
    DossierGeo = DossierDocuments + QStringLiteral("Velmor_Geo/");
    Ete::ChoisirFichiersAtlas();
    S0A::ConstruireListePaysEte();
    Geo::ConstruireGroupes();
    for (int s = 0; s < 4; ++s) DecalageUTSlot[size_t(s)] = 99;
    OptionsVoisins::DefinirFichiers(63, QStringLiteral("c"));
    Saisie::Installer();
    SaisieFenetres::Installer();
    DialoguesCommunsFenetres::Installer();
    // Installer takes its two hooks by reference and fills them. The walk has no use for them, so
    // they are dropped when the function returns.
    std::function<QString(int16_t)> dialogue;
    std::function<void(int16_t)> autres;
    ChoixFenetres::Installer(dialogue, autres);
    // One picture of the level's progress bar half-way through the folder search.
    ServicesRechercheSaisie.Progression = [montrer = ServicesRechercheSaisie.Progression](int16_t n, double f) {
        // Calls the hook that was held when this wrapper was made, so the bar has moved before the
        // picture. That hook must already be set, since calling an empty std::function throws,
        // which is why the wrapping comes after the installers.
        montrer(n, f);
        static bool vu = false;
        // Progress is reported many times; the static flag keeps one picture, at the first value
        // above 0.45. Its 150 ms count against the delay armed before the search.
        if (!vu && f > 0.45) {
            vu = true;
            Photo(QStringLiteral("barre-de-progression"));
        }
    };
}

// Plays the four steps in order on the files written by Preparer. It is started by a timer in
// main, and its last call ends the event loop.
void Parcours()
{
    // 1. A chart picked by name from the file of 5,000 charts.
    SurModale(400, [](QWidget* w) {
        // The cast is unchecked: the callback must match the kind of window that the next blocking
        // call opens.
        auto* f = static_cast<FrmFichiers*>(w);
        // Rows count from 0, so this is the 1,235th entry, far enough down to need the scroll
        // before the picture.
        f->LisFic[1]->setCurrentRow(1234);
        f->LisFic[1]->scrollToItem(f->LisFic[1]->currentItem());
        Photo(QStringLiteral("liste-5000-cartes"));
        f->CmdOK->click();
    });
    const S0A::ResultatChoix r = S0A::ChoisirCarteDansFichier(DossierCartes + QStringLiteral("Clients.gam"),
                                                              QStringLiteral("Clients.gam"));
    Dire(QStringLiteral("picked from Clients.gam: ") + r.tag + QStringLiteral(" | line ") +
         QString::number(r.carte.ligne));

    // 2. The entry form: the name search over the folder, the birthday search, a name not found.
    PreparerSaisie();
    // The hook receives the form before it is shown, so the work is put on a timer that fires once
    // the form's loop runs. Passing the form as the timer's context cancels the callback if the
    // form is destroyed first.
    SaisieFenetres::AvantAffichage = [](FenetreSaisie& f) {
        QTimer::singleShot(300, &f, [&f] {
            NiveauxSaisie.NiveauSaisieCourant = 0;
            S0A::AfficherFichierCarte(0, DossierCartes, QStringLiteral("Amis.gam"));
            // The name is written to the form's data, not typed into its box, so Rafraichir is
            // needed to bring it to the screen.
            FormulaireSaisie.Niveaux[0].Nom = QStringLiteral("dupont");
            f.Rafraichir();
            Photo(QStringLiteral("saisie-nom-tape"));
            SurModale(400, [](QWidget* w) {
                auto* c = static_cast<FrmFichiers*>(w);
                // Ten charts of Amis.gam and two of Famille.gam bear the name Dupont, so an
                // eleventh row exists only when the search covers both files.
                c->LisFic[1]->setCurrentRow(10);
                c->Chk1->setChecked(true);
                Photo(QStringLiteral("trouvailles-dossier"));
                c->CmdOK->click();
            });
            // Returns after the callback above has clicked OK, so level 0 is read with the chosen
            // chart in it.
            S0A::ChercherNom(false, 2, 0);
            f.Rafraichir();
            Dire(QStringLiteral("after the folder search, level 0: ") + FormulaireSaisie.Niveaux[0].Nom + u' ' +
                 FormulaireSaisie.Niveaux[0].Prenom + QStringLiteral(", file ") + S0A::GetCheminFichierNiveau(0));
            Photo(QStringLiteral("niveau-rempli"));

            SurModale(400, [](QWidget* w) {
                Photo(QStringLiteral("anniversaires-jours"));
                // Another kind of window gives a null cast here, and nothing is typed or clicked.
                if (auto* b = qobject_cast<InpBox*>(w)) b->Txt1->setText(QStringLiteral("60"));
                if (auto* b = qobject_cast<InpBox*>(w)) b->CmdOk->click();
                // Clicking OK only ends the box's loop; the search resumes once this callback
                // returns. Arming the next callback here therefore still comes before the list of
                // birthdays opens.
                SurModale(400, [](QWidget* c) {
                    Photo(QStringLiteral("anniversaires-trouves"));
                    static_cast<FrmFichiers*>(c)->CmdCan->click();
                });
            });
            S0A::ChercherNom(false, 3, 0);
            Dire(QStringLiteral("birthday search shown, then cancelled"));

            // No sample chart bears this name. The result is read from the level's messages, so no
            // window callback is armed.
            FormulaireSaisie.Niveaux[0].Nom = QStringLiteral("zorro");
            S0A::ChercherNom(false, 0, 0);
            f.Rafraichir();
            Photo(QStringLiteral("nom-non-trouve"));
            for (const auto& m : FormulaireSaisie.Niveaux[0].Messages) Dire(QStringLiteral("message: ") + m.texte);
            // Closes the form, which lets SaisirDonnees return and the walk go on.
            f.reject();
        });
    };
    SaisieFenetres::SaisirDonnees(249);
    // The hook is global, so it is cleared to keep a later entry form from playing this script
    // again.
    SaisieFenetres::AvantAffichage = nullptr;

    // 3. Three charts moved between two files, then cancelled.
    const QString amis = DossierCartes + QStringLiteral("Amis.gam"),
                  famille = DossierCartes + QStringLiteral("Famille.gam");
    // Taken before the window opens, as the move changes both files' lists and Cancel must bring
    // back the same bytes.
    const QByteArray a0 = Empreinte(amis), f0 = Empreinte(famille);
    SurModale(400, [](QWidget* w) {
        auto* e = static_cast<FrmEchanger*>(w);
        // Three of the ten charts go over to the two of Famille.gam, so the counts printed after
        // the move should be 7 and 5.
        for (int i : {2, 5, 7}) e->LisFic[0]->item(i)->setSelected(true);
        Photo(QStringLiteral("echange-selection"));
        e->transferer(EchangeCartes::Deplacer0To1);
        Dire(QStringLiteral("after the move: %1 charts left, %2 right")
                 .arg(e->LisFic[0]->count())
                 .arg(e->LisFic[1]->count()));
        Photo(QStringLiteral("echange-deplaces"));
        e->CmdCan->click();
    });
    const bool garde = EchangeCartes::Echanger(amis, famille);
    Dire(QStringLiteral("exchange kept: %1; files as before: %2")
             .arg(garde)
             .arg(Empreinte(amis) == a0 && Empreinte(famille) == f0));

    // 4. A backup, then a restore.
    const QString copie = QDir::cleanPath(DossierDocuments + QStringLiteral("../Velmor11_copy")) + u'/';
    // The backup (379) must come before the restore (380), which reads the copy that the first
    // pass made.
    for (int16_t commande : {int16_t(379), int16_t(380)}) {
        const bool restauration = commande == 380;
        // Removed between the two passes, so finding the file at the end shows that the restore
        // wrote it.
        if (restauration) QFile::remove(DossierCartes + QStringLiteral("Famille.gam"));
        SurModale(600, [restauration](QWidget* w) {
            Photo(restauration ? QStringLiteral("restauration-dossier") : QStringLiteral("sauvegarde-dossier"));
            if (auto* p = qobject_cast<QDialog*>(w)) {
                // The button is found by its caption in the loaded language. The search stops at
                // the first match, since the click may close the dialog.
                for (QPushButton* b : p->findChildren<QPushButton*>())
                    if (b->text() == Ressources::Texte(1076)) {
                        b->click();
                        break;
                    }
            }
        });
        // Set before the call because the folder dialog takes its help topic from the running
        // command.
        CommandeCourante = commande;
        PO::SauvegardeRestauration(commande);
        QApplication::processEvents();
        // The window of data types does not block, so it is looked for among the open windows once
        // the call has returned. Hidden ones are passed over, such as one left from the first
        // pass.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* b = dynamic_cast<FrmBackUp*>(w);
            if (!b || !b->isVisible()) continue;
            Photo(restauration ? QStringLiteral("restauration-types") : QStringLiteral("sauvegarde-types"));
            b->CmdOP[0]->click();
        }
    }
    Dire(QStringLiteral("backup holds Amis.gam: %1; Famille.gam back after the restore: %2")
             .arg(QFile::exists(copie + QStringLiteral("Velmor_Gam/Amis.gam")))
             .arg(QFile::exists(DossierCartes + QStringLiteral("Famille.gam"))));
    QApplication::quit();
}

}  // namespace

// Needs a folder and a mode, else it returns 2. A third argument is the pictures folder for
// "parcours"; for the exchange and backup modes its mere presence selects a further state to show.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    const QString racine = QString::fromLocal8Bit(argv[1]);
    const QString quoi = QString::fromLocal8Bit(argv[2]);
    DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
    LangueCourante = 1;
    CodeLangueTexte = QStringLiteral("FR");
    Ressources::ChargerLangue(true);
    Preparer(racine);

    if (quoi == QStringLiteral("liste")) {
        S0A::DemandeChoix d;
        d.mode = 1;
        d.genre = 1;
        d.legende = QStringLiteral("Clients.gam");
        d.fichierCartes = DossierCartes + QStringLiteral("Clients.gam");
        // show() returns at once, so the window is made with new: a local one would be destroyed
        // before the event loop starts.
        auto* f = new FrmFichiers(d);
        f->show();
        f->LisFic[1]->setCurrentRow(1234);
    } else if (quoi == QStringLiteral("recherche")) {
        const S0A::RechercheNom r = S0A::ChercherAnniversaires(DossierCartes + QStringLiteral("Amis.gam"), 10, 3, 30);
        S0A::RechercheNom n =
            S0A::ChercherNom(false, 2, QStringLiteral("dupont"), DossierCartes + QStringLiteral("Amis.gam"));
        S0A::DemandeChoix d;
        d.mode = -2;
        d.legende = n.titre;
        d.indexInitial = 0;
        // Puts the birthday matches first and the name matches after them in one list, under the
        // title of the name search.
        for (const S0A::Trouvaille& t : r.trouvailles + n.trouvailles) d.elements << t.texte;
        (new FrmFichiers(d))->show();
    } else if (quoi == QStringLiteral("echange")) {
        auto* f =
            new FrmEchanger(DossierCartes + QStringLiteral("Amis.gam"), DossierCartes + QStringLiteral("Famille.gam"));
        f->show();
        for (int i : {2, 5, 7}) f->LisFic[0]->item(i)->setSelected(true);
        if (argc > 3) f->transferer(EchangeCartes::Deplacer0To1);
    } else if (quoi == QStringLiteral("sauvegarde") || quoi == QStringLiteral("restauration")) {
        const bool restauration = quoi == QStringLiteral("restauration");
        // With a third argument the window of data types opens directly, after the backup folder
        // is stored in option 54; without it, the folder dialog that comes before it is shown.
        if (argc > 3) {
            OptionsVoisins::DefinirFichiers(54, racine + QStringLiteral("/Documents/Velmor11_copy/"));
            (new FrmBackUp(restauration))->show();
        } else {
            (new frmPath(restauration, Ressources::Texte(restauration ? 3340 : 3339), PO::DossierSauvegardePropose()))
                ->show();
        }
    } else if (quoi == QStringLiteral("rappel")) {
        (new FrmBackInit)->show();
    } else if (quoi == QStringLiteral("parcours") && argc > 3) {
        g_photos = QString::fromLocal8Bit(argv[3]);
        // Made before the walk starts, since saving a picture does not create missing folders.
        QDir().mkpath(g_photos);
        // The message boxes are written out (the walk answers Yes).
        Messages::Installer([](const QString& texte, const QString&, Messages::Boutons) {
            // Line breaks become " / " so that each box takes one line of the output.
            Dire(QStringLiteral("box: ") + QString(texte).replace(QStringLiteral("\r\n"), QStringLiteral(" / ")));
            return Messages::Reponse::Oui;
        });
        // Delayed until app.exec is running, because the quit() that ends the walk has no effect
        // before that.
        QTimer::singleShot(200, Parcours);
    } else if (quoi == QStringLiteral("dialogue")) {
        // The current file and folder are set before the timer fires, so they are in place when
        // the dialog is prepared.
        NomFichierCourant = QStringLiteral("Amis.gam");
        DossierCourant = DossierCartes;
        QTimer::singleShot(
            0, [] { ChoixFenetres::PresenterDialogueFichier(AS::PreparerDialogue(false, 9, false, false)); });
    }
    // Ends when the last window is closed, which is Qt's default, or when the walk calls quit().
    return app.exec();
}

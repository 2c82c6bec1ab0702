// A small program that shows the chart choosers and file tools on sample data, to look at them
// as a user would: demo_choix <folder> liste|recherche|echange|sauvegarde|restauration|rappel|dialogue
// The folder receives a user folder with a chart file of 5,000 charts and two small files.

#include "charts/DialoguesFichiers.h"
#include "charts/EtatCartes.h"
#include "charts/GestFichiers.h"
#include "charts/RechercheNoms.h"
#include "charts/forms/FrmBackInit.h"
#include "charts/forms/FrmBackUp.h"
#include "charts/forms/FrmEchanger.h"
#include "charts/forms/FrmFichiers.h"
#include "charts/forms/PresentateurFichiers.h"
#include "core/Dossiers.h"
#include "core/Ressources.h"
#include "options/OptionsVoisins.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QListWidget>
#include <QTimer>
#include <random>

namespace {

QString Ligne(const QString& nom, int annee, int mois, int jour, const QString& ville)
{
    return QStringLiteral("%1,%2%3%4,002E2100,48N5200,France,%5,01E00,M.,,,,")
        .arg(nom).arg(annee).arg(mois, 2, 10, QChar(u'0')).arg(jour, 2, 10, QChar(u'0')).arg(ville);
}

void Preparer(const QString& racine)
{
    DossierDocuments = racine + QStringLiteral("/Documents/Velmor11/");
    DossierCartes = DossierDocuments + QStringLiteral("Velmor_Gam/");
    DossierTemp = racine + QStringLiteral("/tmp/");
    DossierSauvegardeDefaut = racine + QStringLiteral("/Documents/Velmor11_copy");
    for (const QString& d : {DossierCartes, DossierTemp, DossierDocuments + QStringLiteral("Velmor_Options/"),
                             DossierDocuments + QStringLiteral("Velmor_Geo/"), DossierDocuments + QStringLiteral("Velmor_Dat/"),
                             racine + QStringLiteral("/Documents/Velmor10/")})
        QDir().mkpath(d);
    std::mt19937 alea(5);
    std::uniform_int_distribution<int> lettre('A', 'Z'), j(1, 28), m(1, 12), a(1900, 2020);
    QStringList grand;
    for (int i = 0; i < 5000; ++i) {
        QString nom;
        for (int k = 0; k < 7; ++k) nom += QChar(lettre(alea));
        grand << Ligne(nom.left(1) + nom.mid(1).toLower() + QStringLiteral("*Marie"), a(alea), m(alea), j(alea), QStringLiteral("Lyon"));
    }
    grand.sort();
    GestFichiers::EcrireFichierSur(DossierCartes + QStringLiteral("Clients.gam"), GestFichiers::LignesEnOctets(grand));
    QStringList amis;
    const char* noms[] = {"Arnaud", "Berthe", "C\u00E9line", "Denis", "\u00C9lodie", "Fran\u00E7ois", "Gis\u00E8le", "Henri",
                          "Isabelle", "Jacques"};
    for (int i = 0; i < 10; ++i) amis << Ligne(QString::fromUtf8(noms[i]) + QStringLiteral("*Dupont"), 1950 + 3 * i, 3, 1 + i, QStringLiteral("Paris"));
    GestFichiers::EcrireFichierSur(DossierCartes + QStringLiteral("Amis.gam"), GestFichiers::LignesEnOctets(amis));
    GestFichiers::EcrireFichierSur(DossierCartes + QStringLiteral("Famille.gam"),
                                   GestFichiers::LignesEnOctets({Ligne(QStringLiteral("Marius*Dupont"), 1921, 3, 12, QStringLiteral("Nice")),
                                                                 Ligne(QStringLiteral("Zo\u00E9*Dupont"), 2001, 7, 4, QStringLiteral("Brest"))}));
    GestFichiers::EcrireFichierSur(DossierDocuments + QStringLiteral("Velmor_Options/Options.dat"), "options\r\n");
    GestFichiers::EcrireFichierSur(DossierDocuments + QStringLiteral("Velmor_Geo/Perso.geo"), "Village\r\n");
    OptionsVoisins::DefinirFichiers(0, QStringLiteral("Amis.gam"));
}

}  // namespace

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
        auto* f = new FrmFichiers(d);
        f->show();
        f->LisFic[1]->setCurrentRow(1234);
    } else if (quoi == QStringLiteral("recherche")) {
        const S0A::RechercheNom r = S0A::ChercherAnniversaires(DossierCartes + QStringLiteral("Amis.gam"), 10, 3, 30);
        S0A::RechercheNom n = S0A::ChercherNom(false, 2, QStringLiteral("dupont"), DossierCartes + QStringLiteral("Amis.gam"));
        S0A::DemandeChoix d;
        d.mode = -2;
        d.legende = n.titre;
        d.indexInitial = 0;
        for (const S0A::Trouvaille& t : r.trouvailles + n.trouvailles) d.elements << t.texte;
        (new FrmFichiers(d))->show();
    } else if (quoi == QStringLiteral("echange")) {
        auto* f = new FrmEchanger(DossierCartes + QStringLiteral("Amis.gam"), DossierCartes + QStringLiteral("Famille.gam"));
        f->show();
        for (int i : {2, 5, 7}) f->LisFic[0]->item(i)->setSelected(true);
        if (argc > 3) f->transferer(EchangeCartes::Deplacer0To1);
    } else if (quoi == QStringLiteral("sauvegarde") || quoi == QStringLiteral("restauration")) {
        const bool restauration = quoi == QStringLiteral("restauration");
        if (argc > 3) {
            OptionsVoisins::DefinirFichiers(54, racine + QStringLiteral("/Documents/Velmor11_copy/"));
            (new FrmBackUp(restauration))->show();
        } else {
            (new frmPath(restauration, Ressources::Texte(restauration ? 3340 : 3339), PO::DossierSauvegardePropose()))->show();
        }
    } else if (quoi == QStringLiteral("rappel")) {
        (new FrmBackInit)->show();
    } else if (quoi == QStringLiteral("dialogue")) {
        NomFichierCourant = QStringLiteral("Amis.gam");
        DossierCourant = DossierCartes;
        QTimer::singleShot(0, [] { ChoixFenetres::PresenterDialogueFichier(AS::PreparerDialogue(false, 9, false, false)); });
    }
    return app.exec();
}

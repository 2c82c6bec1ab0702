/*
 * Turns a dial position, or the selected row of a midpoint table, into a rich-text report.
 * Rapporter settles the arc, the position and the starting record, reads the midpoints from the
 * table's temporary file, and adds a title line and a keyed paragraph for each one
 * MiPointsAtteints keeps. The generated file is then read back and passed to the display service.
 * The document under construction is shared state in GestionRTF: it is initialised before the
 * first paragraph and must be cleared on every way out after that.
 */
#include "windows/RapportMiPoints.h"

#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/LangueTextes.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "core/Vb.h"
#include "core/VbFormat.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "predictive/FichierDates.h"
#include "shell/ActionsMenus.h"
#include "shell/EtatDispatch.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"
#include "techniques/MiPointsUraniens.h"
#include "techniques/PicturesUraniennes.h"
#include "techniques/Uranien.h"
#include "texts/Abreviations.h"
#include "texts/CreationTexte.h"
#include "texts/DocumentTexte.h"
#include "texts/GenerationRtf.h"
#include "texts/LectureClef.h"
#include "texts/ModulesTexte.h"
#include "windows/TextesUraniens.h"
#include "core/EntierSur.h"

#include <QFile>
#include <cmath>

namespace RapportMiPoints {

namespace {

// The midpoint file has the layout of a dates file: the two points stand in the first mobile and
// target fields, the dial position in position1. File order is kept because Rapporter uses a row's
// entry number as an index. An empty result can mean a failure or no records; erreur tells them
// apart.
std::vector<MiPointFichier> LireMiPoints(const QString& chemin, QString& erreur)
{
    std::vector<MiPointFichier> m;
    const DAT1::LectureDates lecture = DAT1::LireFichierDates(chemin);
    erreur = lecture.erreur;
    m.reserve(lecture.enregistrements.size());
    for (const EnregistrementDate& e : lecture.enregistrements) m.push_back({e.mobile[0], e.cible[0], e.position1});
    return m;
}

// The name follows the current table window: window 3 gives MiPts03.tmp, and 00 is used when the
// service is not installed. It must therefore be asked for after the list has been made.
QString CheminMiPoints()
{
    const int16_t fenetre = FC::services.FenetreTableauCourante ? FC::services.FenetreTableauCourante() : 0;
    return DossierTemp + QStringLiteral("MiPts") + Vb::Format(fenetre, QStringLiteral("00")) + QStringLiteral(".tmp");
}

// The key of a pair's paragraph: the script codes of its points in the Uranian order.
QString ClefPaire(int16_t a, int16_t b)
{
    std::vector<int16_t> ordre;
    for (const int16_t c :
         Uranian::CodesListe(Uranian::ListePointsUraniens(false, QStringLiteral("00"), true, QStringLiteral("-1"), 1)))
        if (c >= 0) ordre.push_back(c);
    return Uranian::TexteFormule({a, b, -1}, ordre, false, false, nullptr,
                                 [](int16_t p) { return GestionShowTextes::CodeDePoint(p); });
}

}  // namespace

// Only degres chooses the entry: exactly -9999 means the selected row, any other value is a
// longitude. With a longitude, a point of -1 merely leaves out the heading line that names the
// point.
void Rapporter(int16_t point, double degres)
{
    const int16_t slot = SlotCourant;
    const Restaurer<int16_t> mode(ModeAffichage);
    const bool positionDonnee = degres != -9999;
    if (positionDonnee && !(std::isfinite(degres) && std::fabs(degres) < 1e6)) return;
    double arc = 0, c = 0;
    size_t debut = 0;
    QString entete;
    QStringList titres;
    if (positionDonnee) {
        // The midpoint list of the natal chart on the 22.5-degree dial, with its midpoint file.
        arc = 22.5;
        CommandeCourante = 413;
        ModeAffichage = 1;
        if (!ServicesDispatch.GenererTableau) return;
        {
            // 16 makes the dial 360 / 16 = 22.5 degrees, matching arc. The user's value returns at
            // the end of this block, as soon as the list is made.
            const Restaurer<float> harmonique(OptSimple[10]);
            OptSimple[10] = 16;
            ServicesDispatch.GenererTableau(413);
        }
        // Brings the longitude onto the dial, where the file's positions lie: 130 degrees becomes
        // 130 - 112.5 = 17.5, while the heading also shows it on 90 degrees as 40.
        c = FC::RamenerPeriode(degres, arc);
        if (point != -1)
            entete = GestionOptions::NomPoint(point) + u' ' + MiseEnForme::FormatAngle(degres, 14) +
                     QStringLiteral(" = ") + MiseEnForme::FormatAngle(FC::RamenerPeriode(degres, 90), 14) +
                     QStringLiteral(" = ") + MiseEnForme::FormatAngle(c, 14);
    } else {
        // A harmonic of 8 gives a dial of 45 degrees; 0 would divide by zero, so it falls back to
        // 22.5.
        arc = OptSimple[10] != 0 ? 360.0 / OptSimple[10] : 22.5;
    }
    FrmDonne* tableau = FenetresTableau::Fenetre(FenetresTableau::Courante());
    if (!tableau) return;
    int numero = 0;
    if (!positionDonnee) {
        // The entry number stands to the right of the selected value.
        const int ligne = tableau->LigneCourante(), colonne = tableau->ColonneCourante() + 1;
        if (ligne < 0 || colonne < 1) return;
        tableau->ChoisirCellule(ligne, colonne);
        // A blank or non-numeric cell reads as 0 and is refused just below, as entry numbers start
        // at 1.
        numero = Vb::EntierTronque<int>(Vb::Val(tableau->Modele().grille().texte(size_t(ligne), size_t(colonne))));
        if (numero < 1) return;
    }
    titres << tableau->windowTitle();
    for (const QLabel* l : tableau->LibData)
        if (l && !l->text().isEmpty()) titres << l->text();
    if (!entete.isEmpty()) titres << entete;

    SlotCourant = slot;
    QString erreur;
    const std::vector<MiPointFichier> m = LireMiPoints(CheminMiPoints(), erreur);
    if (!erreur.isEmpty()) {
        Messages::Afficher(erreur);
        return;
    }
    if (m.empty()) return;
    if (positionDonnee) {
        debut = PremierApres(m, c);
    } else {
        // Entry numbers count from 1 and records from 0, so entry 3 is record 2. The position is
        // then that record's own, so the selected midpoint is itself reported, at distance 0.
        if (size_t(numero) > m.size()) return;
        debut = size_t(numero - 1);
        c = m[debut].position;
    }

    // The report is written in the language kept for the texts (integer option 180, the language
    // the report's window keeps when the user clicks it).
    const Restaurer<int16_t> choisie(LangueTextesChoisie);
    if (OptInt[180] >= 1 && OptInt[180] <= 5) LangueTextesChoisie = OptInt[180];
    TextesUraniens::ChoisirModuleUranien();
    if (FichierTexteCourant.isEmpty()) {
        Messages::Afficher(Ressources::Texte(1574), NomModuleTexte + GestionShowTextes::CodeLangueModule(LangueTextes));
        return;
    }
    const QString module = FichierTexteCourant;
    GestionShowTextes::PreparerIndexModule(module);
    GestionRTF::InitDocument();
    // The heading lines are plain paragraphs of their own: as titles they would wait for a
    // paragraph and vanish with the first midpoint that has no text.
    for (const QString& t : titres)
        GestionRTF::AjouterParagraphe(false, 0, u'@' + GestionRTF::TexteVersRtf(t), module, t);
    QString derniere = titres.value(titres.size() - 1);
    const bool natal = CommandeCarte == 78;
    // On a natal chart with the position at 10 degrees, a midpoint at 10.4 is kept and one at 9.7
    // is not; start code 215 keeps both, the second at -0.3. Each title is added before its
    // paragraph, since it waits for that text.
    for (const MiPointRapporte& r : MiPointsAtteints(m, debut, c, arc, natal, CodeDemarrage == 215)) {
        const MiPointFichier& x = m[r.index];
        derniere = LigneMiPoint(GestionShowTextes::AbrevPoint(x.point1), GestionShowTextes::AbrevPoint(x.point2),
                                x.position, r.distance);
        GestionRTF::AjouterTitreParagraphe(0, derniere, module);
        GestionRTF::AjouterParagraphe(true, 0, ClefPaire(x.point1, x.point2), module, derniere);
    }
    // Under this start code the paragraphs are looked up and assembled, but nothing is written or
    // shown.
    if (CodeDemarrage == 123) {
        GestionRTF::EffacerDocument();
        return;
    }
    bool avecEntete = true, ecrit = false;
    int16_t genre = -1, sortie = 14;
    const int16_t paragraphes = DocumentTexte.Dimensionne() ? DocumentTexte.NbClefs[0] : int16_t(0);
    GestionShowTextes::GenererTexteRtf(avecEntete, genre, derniere, paragraphes, sortie, &ecrit);
    GestionRTF::EffacerDocument();
    QFile f(GestionShowTextes::CheminTexteGenere());
    // ecrit is tested as well as the opening, because a file left by an earlier report could still
    // open under the same path.
    if (!ecrit || !f.open(QIODevice::ReadOnly)) return;
    if (GestionShowTextes::ServicesCreation.AfficherTexteGenere)
        GestionShowTextes::ServicesCreation.AfficherTexteGenere(3, titres.value(0), Cp1252::Decoder(f.readAll()));
}

void Installer()
{
    ServicesActionsMenus.RapportMiPointsRtf = [](int16_t point, double degres) { Rapporter(point, degres); };
}

}  // namespace RapportMiPoints

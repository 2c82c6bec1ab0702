// The ashtakavarga table of command 429 from the program's rules file.

#include "techniques/Ashtakavarga.h"

#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "techniques/Indien.h"
#include "techniques/ReglesTraditionnelles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace HI {

// Reads the scoring rules, reduces the chart in slot 0 to eight reference signs, and has the
// points computed from both before writing them as a grid of seven planet rows and a totals row
// over twelve signs. Both failure paths show a message and return before the grid is opened, so no
// partial table is left behind. With `navamsa` the reference signs come from the ninth divisional
// longitude instead of the plain one. The caller's `titre` runs once the rows are written and
// before the table is closed.
void TableauAshtakavarga(const std::function<void()>& titre, bool navamsa)
{
    const QString chemin = QDir(DossierProgramme).filePath(QStringLiteral("Ashta.dat"));
    QFile fichier(chemin);
    if (!QFileInfo(chemin).isFile() || !fichier.open(QIODevice::ReadOnly)) {
        Messages::Afficher(Ressources::Texte(1574), chemin, Messages::Boutons::Ok);
        return;
    }
    const LectureAshtakavarga lecture = LireAshtakavarga(fichier.readAll());
    // `regles` is dereferenced further down, so a failed reading has to leave here; the message
    // gives the line and the reason reported by the reader.
    if (!lecture.regles) {
        Messages::Afficher(Ressources::Texte(8308) + u' ' + QString::number(lecture.ligne) + SeparateurDeuxPoints
                               + u' ' + Ressources::Texte(lecture.raison),
                           chemin, Messages::Boutons::Ok);
        return;
    }
    // The reference signs: the planets in the Indian order, then the Ascendant, in the chart's own
    // zodiac.
    std::array<int16_t, 8> signes{};
    for (int16_t j = 0; j < 8; ++j) {
        const int16_t point = OrdrePlanetesIndiennes(j < 7 ? j : int16_t(9));
        const double l = LongitudePoint[0][size_t(point)];
        // -1 marks a point without a position, tested before any conversion. Stored longitudes are
        // in radians, while the divisional calculation takes degrees.
        signes[size_t(j)] = l >= kSansValeur ? int16_t(-1)
                            : navamsa        ? I8::SigneDeDegres(LongitudeVarga(l / FC::Degre, 9))
                                             : I8::SigneDeRadians(l);
    }
    // Without a birth time the Ascendant is unknown.
    if (SansHeureSlot[0] == 1) signes[7] = -1;
    const Ashtakavarga a = CalculerAshtakavarga(*lecture.regles, signes);

    GestionGrille::InitColonnesTableau(13, 1, 0);
    TriTableau = -2;
    GestionGrille::OuvrirTableau();
    GestionGrille::AjouterCellule(
        GestionGrille::FaireCelluleSoulignee(MiseEnForme::TitreColonnePlanetes(false), OptCouleur[246]));
    const QString inverse = InversionSignesSlot[0] ? QStringLiteral("*") : QString();
    // Names count signs from 1, whereas `signes` and the result columns count from 0: heading 1
    // stands over column 0. Twelve headings after the planet column make the 13 columns.
    for (int16_t s = 1; s <= 12; ++s) {
        int16_t genre = 18;
        const TypTexteCouleur t = GestionOptions::NomSigneCouleur(genre, s, 2);
        TypCelluleTableau c = GestionGrille::FaireCellule(inverse + t.Texte);
        c.Couleur = t.Couleur;
        GestionGrille::AjouterCellule(c);
    }
    GestionGrille::FinLigneTableau();
    for (size_t w = 0; w < 7; ++w) {
        const TypTexteCouleur n = GestionOptions::NomPointCouleur(0, OrdrePlanetesIndiennes(int16_t(w)), 4);
        TypCelluleTableau c = GestionGrille::FaireCellule(n.Texte);
        c.Couleur = n.Couleur;
        GestionGrille::AjouterCellule(c);
        // An unknown sign, -1, equals no column from 0 to 11, so that planet's row has no
        // brackets.
        for (size_t s = 0; s < 12; ++s) {
            QString t = QString::number(a.points[w][s]);
            // The planet's own sign in brackets.
            if (int16_t(s) == signes[w]) t = u'[' + t + u']';
            GestionGrille::AjouterCelluleTexte(t);
        }
        GestionGrille::FinLigneTableau();
    }
    GestionGrille::AjouterCellule(GestionGrille::FaireCellule(Ressources::Texte(1728)));
    // Totals are padded to two digits, so 7 would read 07.
    for (size_t s = 0; s < 12; ++s)
        GestionGrille::AjouterCelluleTexte(QStringLiteral("%1").arg(a.totaux[s], 2, 10, QLatin1Char('0')));
    GestionGrille::FinLigneTableau();
    // An empty `titre` is allowed; calling it untested would throw.
    if (titre) titre();
    GestionGrille::TerminerTableau();
}

}  // namespace HI

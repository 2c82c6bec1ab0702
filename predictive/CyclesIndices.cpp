/*
 * Fills the record of the planetary index page from the option slots and stores it again. Charger
 * gives a box to each point of the display order that passes its filter; Enregistrer repeats the
 * date check of VerifierDate, reads the length, and only then writes. Both work on global slots,
 * several of which the graphic cycles use too.
 */
#include "predictive/CyclesIndices.h"

#include "core/Commandes.h"
#include "core/FC.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/MemoMenu.h"
#include "options/Options.h"
#include "predictive/CodageOptionsDates.h"

namespace IndicesCycles {

namespace {

bool DependDeHeure(int16_t p) { return FC::services.PointDependDeHeure && FC::services.PointDependDeHeure(false, p); }

// Any character but "0" reads as chosen, a place beyond the end included.
bool Choisi(const QString& chaine, int16_t code) { return code >= chaine.size() || chaine.at(code) != u'0'; }

}  // namespace

int BoitesPremiereColonne(int n) { return n <= 0 ? 0 : n / 2 + 1; }

void Modele::Charger()
{
    *this = Modele{};
    titre = Ressources::Texte(5272);
    date = GestionOptions::DateTexteCarte(1, true, QStringLiteral("."), QString());
    duree = QString::number(OptInt[175]);
    // A coordinate other than 0 or 1 shows as none chosen, and Enregistrer then leaves OptInt[113]
    // alone.
    coordonnee = OptInt[113] == 0 || OptInt[113] == 1 ? OptInt[113] : int16_t(-1);
    presentation = -1;
    for (int i = 0; i < 3; ++i)
        if (OptInt[172] == kCodesPresentation[i]) presentation = int16_t(i);
    nordSud = FC::OptionOui(217);
    gras = FC::OptionOui(193);
    for (int i = 0; i + 1 < OrdrePointsListe.size(); i += 2) {
        bool ok = false;
        const int16_t p = int16_t(OrdrePointsListe.mid(i, 2).toInt(&ok));
        if (!ok || Voisin::EstPointSpecial(-1, p) || DependDeHeure(p)) continue;
        planetes.push_back({p, GestionOptions::NomPoint(p), Choisi(OptStr[21], p)});
    }
}

std::optional<Refus> Modele::VerifierDate() const
{
    if (GestionOptions::DateTexteCarte(-1, false, QStringLiteral("."), date).isEmpty())
        return Refus{Ressources::Texte(1548), QStringLiteral("TxtDat")};
    return std::nullopt;
}

std::optional<Refus> Modele::Enregistrer()
{
    if (auto r = VerifierDate()) return r;
    int16_t annees = 1;
    // A blank length is accepted and stored as 1 year; any other text has to pass LireDuree.
    if (!duree.trimmed().isEmpty()) {
        const DAT1::LectureNombre d = DAT1::LireDuree(duree);
        if (!d.valide) return Refus{d.message, QStringLiteral("TxtDur")};
        annees = d.valeur;
    }
    OptInt[171] = 0;
    OptInt[175] = annees;
    if (coordonnee >= 0) OptInt[113] = coordonnee;
    // Having no presentation chosen (-1) stores the same code as index 0, namely -4.
    OptInt[172] = presentation == 1 ? int16_t(0) : presentation == 2 ? int16_t(-5) : int16_t(-4);
    TypeDisposition = OptInt[172];
    // The string is edited in place, so points without a box here keep their marks. A short string
    // is padded with "0" up to the code written.
    QString& chaine = OptStr[21];
    for (const CasePlanete& b : planetes) {
        if (chaine.size() <= b.code) chaine = chaine.leftJustified(b.code + 1, u'0');
        chaine[b.code] = b.coche ? u'2' : u'0';
    }
    GestionOptions::DateTexteCarte(1, false, QStringLiteral("."), date);
    FC::SetOptionOui(217, nordSud);
    FC::SetOptionOui(193, gras);
    return std::nullopt;
}

}  // namespace IndicesCycles

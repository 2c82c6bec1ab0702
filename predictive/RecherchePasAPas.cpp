/*
 * Moves the search settings between the shared option slots and a form record that keeps dates and
 * numbers as typed text. Charger fills the record from the slots, the Choisir and Cocher methods
 * edit it, and Enregistrer parses the boxes again before it writes back. LireNombre and Nombre are
 * the two ends of that trip, from text to number and from number to text. A Refus names the
 * offending box, and the options stay untouched until every check has passed.
 */
#include "predictive/RecherchePasAPas.h"

#include "core/CartesSlots.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "options/MemoMenu.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace RecherchePasAPas {

namespace {

constexpr double kAnneeTropique = 365.24219647;

bool LireNombre(const QString& texte, double& v)
{
    QString t = texte.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    v = t.toDouble(&ok);
    return ok && std::isfinite(v);
}

// Seven significant digits hide the single-precision rounding made on saving: a step of 0.1 kept
// as 0.10000000149 shows as 0.1 again.
QString Nombre(double v) { return QString::number(v, 'g', 7); }

}  // namespace

int16_t SigneDesBornes(const QString& debut, const QString& fin, int16_t courant)
{
    double a = 0, b = 0;
    if (!LireNombre(debut, a) || !LireNombre(fin, b)) return courant;
    const float s = float(a) / 30.0f, e0 = float(b) / 30.0f;
    if (s != std::floor(s) || e0 != std::floor(e0)) return courant;
    // 30 and 60 give s = 1 and e = 2, so sign 1. 330 and 360 give 11 and 12, and 12 becomes 0 so
    // that the last sign closes the circle. 0 and 360 become 0 and 0, which fit no single sign and
    // give -1.
    const float e = e0 == 12.0f ? 0.0f : e0;
    if (s < 0 || s > 11) return -1;
    if (e == s + 1 || (s == 11 && e == 0)) return int16_t(s);
    return -1;
}

void Modele::Charger(int32_t codeDemarrage)
{
    *this = Modele{};
    modeFichier = codeDemarrage == 307;
    nomFichier = OptionsVoisins::Fichiers(5);
    dossierFichier = OptionsVoisins::Fichiers(7);
    titre = Ressources::NettoyerLibelle(Ressources::TexteMenu(4713, 0));
    dateDebut = GestionOptions::DateTexteCarte(1, true, QStringLiteral("."), QString());
    // An end date not after the start: ten tropical years, or one, later (stored by OK only).
    double fin = JourJulienSlot[3];
    // An end before the start gets ten years; the next line then catches an end equal to the start
    // or up to one day after it and gives one year.
    if (fin < JourJulienSlot[1]) fin = JourJulienSlot[1] + 10 * kAnneeTropique;
    if (JourJulienSlot[1] + 1 >= fin) fin = JourJulienSlot[1] + kAnneeTropique;
    dateFin = fin == JourJulienSlot[3] ? GestionOptions::DateTexteCarte(3, true, QStringLiteral("."), QString())
                                       : MiseEnForme::FormatDate(4, 2, CalendrierSlot[1], fin);
    pas = Nombre(OptReel[16] <= 0 ? 1.0 : OptReel[16]);
    // Padding or cutting to 47 characters keeps at(p) inside the string whatever length was
    // stored.
    const QString mouvements = OptStr[64].leftJustified(47, u' ', true);
    for (int16_t p = 0; p <= 14; ++p) {
        // Row and point number part ways here: points 10 to 13 are skipped, so point 14 sits in
        // row 10.
        if (p > 9 && p != 14) continue;
        Ligne l;
        l.point = p;
        l.nom = GestionOptions::NomPoint(p);
        // Only a '0' unticks a row; a stored string too short to reach the point leaves it ticked.
        l.coche = !(p < OptStr[7].size() && OptStr[7].at(p) == u'0');
        l.debut = Nombre(OptReel[size_t(17 + p)]);
        l.fin = Nombre(OptReel[size_t(32 + p)]);
        l.mouvementOffert = p > 1;
        l.station = mouvements.at(p) == u'D' || mouvements.at(p) == u'R';
        l.retro = mouvements.at(p) == u'R';
        lignes.push_back(l);
    }
}

QString Modele::LegendeFichier() const
{
    return nomFichier.toLower() + MiseEnForme::EntreParentheses(dossierFichier);
}

void Modele::ChoisirFichier(const QString& chemin)
{
    const QFileInfo f(chemin);
    if (chemin.isEmpty() || f.fileName().isEmpty()) return;
    nomFichier = f.fileName();
    dossierFichier = QDir::fromNativeSeparators(f.absolutePath());
    if (!dossierFichier.endsWith(u'/')) dossierFichier += u'/';
}

void Modele::ChoisirSigne(int r, int signe)
{
    if (r < 0 || r >= int(lignes.size()) || signe < 0 || signe > 11) return;
    lignes[size_t(r)].debut = QString::number(signe * 30);
    lignes[size_t(r)].fin = QString::number(signe * 30 + 30);
}

void Modele::CocherStation(int r, bool coche)
{
    if (r < 0 || r >= int(lignes.size())) return;
    lignes[size_t(r)].station = coche;
    if (!coche) lignes[size_t(r)].retro = false;
}

void Modele::CocherRetro(int r, bool coche)
{
    if (r < 0 || r >= int(lignes.size())) return;
    lignes[size_t(r)].retro = coche;
    if (coche) lignes[size_t(r)].station = true;
}

std::optional<QString> Modele::VerifierPas() const
{
    double v = 0;
    if (!LireNombre(pas, v) || v < 0.1 || v > 366) return Ressources::Texte(4821);
    return std::nullopt;
}

std::optional<Refus> Modele::Enregistrer()
{
    const QString point = QStringLiteral(".");
    // The chart-file mode asks neither the period nor the step: the hidden boxes keep theirs.
    if (!modeFichier) {
        if (GestionOptions::DateTexteCarte(-1, false, point, dateDebut).isEmpty())
            return Refus{Ressources::Texte(1548), titre, QStringLiteral("TxtDat")};
        if (GestionOptions::DateTexteCarte(-1, false, point, dateFin).isEmpty())
            return Refus{Ressources::Texte(1548), titre, QStringLiteral("TxtDatFin")};
        if (auto m = VerifierPas()) return Refus{*m, titre, QStringLiteral("TxtPasOpti")};
    }
    const QString horsLimite = Ressources::TexteParametres(
        2418, {QStringLiteral("|1"), QStringLiteral("0"), QStringLiteral("|2"), QStringLiteral("360")});
    std::vector<std::pair<double, double>> bornes;
    for (size_t r = 0; r < lignes.size(); ++r) {
        double a = 0, b = 0;
        // The box is numbered by row, not by point, so a bad start for point 14 is reported as
        // ZonPla1(10).
        if (!LireNombre(lignes[r].debut, a) || a < 0 || a > 360)
            return Refus{horsLimite, lignes[r].nom, QStringLiteral("ZonPla1(%1)").arg(r)};
        if (!LireNombre(lignes[r].fin, b) || b < 0 || b > 360)
            return Refus{horsLimite, lignes[r].nom, QStringLiteral("ZonPla2(%1)").arg(r)};
        bornes.emplace_back(a, b);
    }

    double v = 0;
    if (modeFichier) {
        if (LireNombre(pas, v)) OptReel[16] = double(float(v));
        OptInt[236] = domitude ? 1 : 0;
        if (nomFichier != OptionsVoisins::Fichiers(5) || dossierFichier != OptionsVoisins::Fichiers(7)) {
            OptionsVoisins::DefinirFichiers(5, nomFichier);
            OptionsVoisins::DefinirFichiers(7, dossierFichier);
            OptionsVoisins::Appeler(OptionsVoisins::services.SauverFichiers);
        }
    } else {
        GestionOptions::DateTexteCarte(1, false, point, dateDebut);
        GestionOptions::DateTexteCarte(3, false, point, dateFin);
        LireNombre(pas, v);
        OptReel[16] = double(float(v));
        OptInt[236] = 0;
    }
    // Participation is rebuilt from all zeros, which switches off points that have no row, while
    // the motion string starts from the stored one and keeps their letters.
    QString participants(47, u'0');
    QString mouvements = OptStr[64].leftJustified(47, u' ', true);
    for (size_t r = 0; r < lignes.size(); ++r) {
        const Ligne& l = lignes[r];
        OptReel[size_t(17 + l.point)] = bornes[r].first;
        OptReel[size_t(32 + l.point)] = bornes[r].second;
        // Equal bounds make an empty zone and store '0' even for a ticked row, which then opens
        // unticked; 0 and 360 differ, so the full circle takes part.
        if (bornes[r].first != bornes[r].second && l.coche) participants[l.point] = u'2';
        // The Sun and the Moon have no motion boxes: their letter stays.
        if (l.mouvementOffert) mouvements[l.point] = l.retro ? u'R' : l.station ? u'D' : u' ';
    }
    OptStr[7] = participants;
    OptStr[64] = mouvements;
    return std::nullopt;
}

}  // namespace RecherchePasAPas

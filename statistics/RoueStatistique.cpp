/*
 * Draws the counts of a distribution run as a closed line around a circle. After a run,
 * EcrireEtDessinerRoue fills a state, writes it to the window's file and draws;
 * RedessinerRoueStatistique reads that file back and draws from it. Both end in
 * DessinerRoueStatistique, which takes the counts from SC2::VariablesScript through ComptesEtat,
 * so that array must still hold the run's counts. GeometrieRoue fixes the radii and the class
 * width, and AngleRoue places lines, labels and counts alike, so they stay aligned.
 */
#include "statistics/RoueStatistique.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/MiseEnFormeTypes.h"
#include "drawing/DessinSymboles.h"
#include "drawing/EtatDessin.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/Primitives.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/TexteSymboles.h"
#include "drawing/Titres.h"
#include "drawing/EtatTitres.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"
#include "statistics/ScriptRepartition.h"
#include "statistics/TablesStatistiques.h"
#include "texts/EtatScript.h"

#include <algorithm>
#include <cmath>

namespace GENSTT {

RoueComptes GeometrieRoue(int16_t genre, const std::vector<double>& comptes)
{
    RoueComptes r;
    const double R = r.rayon;
    for (double c : comptes) {
        r.total += c;
        // sommet starts at 1, so the scale below never divides by zero, even without a count.
        r.sommet = std::max(r.sommet, c);
    }
    r.polygone = !comptes.empty() && r.total > 0;
    const double n = comptes.empty() ? 1.0 : double(comptes.size());
    r.largeur = FC::DeuxPi / n;
    if (genre == 7) r.largeur = -r.largeur;
    r.pasLignes = (genre == 6 || genre == 7) ? 1 : genre == 8 ? 10 : 30;
    r.miroir = genre == 5 || genre == 8;
    // The largest count lies at 300, one and a half times the radius. With 36 classes, a total of
    // 72 and a largest count of 8, one count is 37.5 long and the mean circle has radius 75.
    r.echelle = R * 1.5 / r.sommet;
    r.moyen = r.total / n * r.echelle;
    // A peak more than ten times the mean, or a run without counts, would bring the mean circle
    // under 30; the reference radius stands in for it.
    if (r.moyen < 30) r.moyen = R;
    // Reached from a mean radius of 250. Equal counts of 2 give 300, so lines start at 150 and
    // labels stand at 240; with smaller circles both use 200.
    if (0.8 * r.moyen >= R) {
        r.interieur = r.moyen / 2;
        r.etiquettes = 0.8 * r.moyen;
    } else {
        r.interieur = R;
        r.etiquettes = R;
    }
    return r;
}

double AngleRoue(const RoueComptes& r, double classe, double rotation)
{
    // The mirror is taken after the rotation, so a mirrored wheel also turns the other way.
    const double a = r.largeur * classe + rotation;
    return r.miroir ? FC::DeuxPi - a : a;
}

QString LibelleClasseRoue(int16_t genre, int v)
{
    if (genre == 6) return QString::number(v + 1);
    if (genre == 7) {
        int16_t commutateur = 0;
        // Three decans per sign: v = 4 gives sign 2, decan 2.
        return GestionOptions::NomSigneCouleur(commutateur, int16_t(v / 3 + 1), 2).Texte.trimmed() +
               QString::number(v % 3 + 1);
    }
    return QString::number(v);
}

void ValeursEtatRoue(int16_t genre, const std::vector<double>& comptes, float& valeur1, float& valeur2)
{
    valeur1 = valeur2 = 0;
    if (genre != 6 && genre != 7) return;
    double moyenne = 0, ecart = 0;
    if (!MoyenneEcart(comptes, moyenne, ecart)) return;
    // The table's deviation is the root of the summed squares over the row total.
    valeur1 = float(ecart * ecart);
    valeur2 = float(ecart);
}

std::vector<double> ComptesEtat(const SC::EtatStatistique& etat)
{
    std::vector<double> comptes;
    if (etat.classes <= 0) return comptes;
    // Rows of 36 follow each other by point, so point 3 starts at 108; the 360-degree kinds have a
    // single row at 0.
    const size_t b = (etat.classes == 360 || etat.point1 < 0) ? 0 : size_t(etat.classes) * size_t(etat.point1);
    comptes.reserve(size_t(etat.classes));
    // Classes past the end of the array count as 0, so the result has etat.classes entries
    // whatever the array's size.
    for (size_t i = 0; i < size_t(etat.classes); ++i)
        comptes.push_back(b + i < SC2::VariablesScript.size() ? double(std::lround(SC2::VariablesScript[b + i])) : 0.0);
    return comptes;
}

int16_t FenetreEtatStatistique() { return std::max<int16_t>(FenetreCarteCourante, 0); }

namespace {

float Px(double r, double a) { return float(r * std::cos(a)); }
float Py(double r, double a) { return float(r) * GR::SinusEchelle(float(a)); }

void Texte(float x, float y, const QString& texte, float taille, int32_t couleur)
{
    TypTexteCouleur t;
    t.Texte = texte;
    t.Taille = taille;
    t.Couleur = couleur;
    GR::AfficherTexte(false, 11, 0, x, y, t);
}

// The wheel itself on the current surface.
void Tracer(int16_t genre, const SC::EtatStatistique& etat, const std::vector<double>& comptes)
{
    const RoueComptes r = GeometrieRoue(genre, comptes);
    const double rotation = RotationRoue;
    const int32_t couleur = GestionCouleurs::CouleurElement(180);
    const int32_t gris = GestionCouleurs::CouleurGrisFonce();
    GR1::TracerCercle(0, 0, float(r.moyen), couleur, 0, 0);
    // At least 1, so the loops and k % n stay defined without counts; comptes is then not indexed,
    // since polygone is false.
    const int n = std::max<int>(1, int(comptes.size()));
    for (int v = 0; v < n; v += r.pasLignes) {
        const double a = AngleRoue(r, v, rotation);
        GR1::TracerLigne(Px(r.interieur, a), Py(r.interieur, a), false, Px(r.moyen, a), Py(r.moyen, a), gris, 0);
        const double m = AngleRoue(r, v + 0.5, rotation);
        Texte(Px(r.etiquettes, m), Py(r.etiquettes, m), LibelleClasseRoue(genre, v), 0.75f, couleur);
    }
    if (r.polygone) {
        // The counts joined in class order, the line closed on the first class.
        double precedentX = 0, precedentY = 0;
        for (int k = 0; k <= n; ++k) {
            // At k = n the index returns to class 0 while the angle has gone a full turn, which
            // closes the line.
            const double c = comptes[size_t(k % n)];
            const double a = AngleRoue(r, k + 0.5, rotation);
            const double x = Px(r.echelle * c, a), y = Py(r.echelle * c, a);
            if (k > 0) GR1::TracerLigne(float(precedentX), float(precedentY), false, float(x), float(y), couleur, 0);
            precedentX = x;
            precedentY = y;
        }
    }
    // The planet at the centre; with a second planet, the first above it and the second below.
    const float u = 20 * GestionCarte::GetCorrectionHorizontale();
    // Half the deviation of the percentage from 100 is added: 120 gives 1.6.
    const float taille = 1.5f + (OptInt[8] / 100.0f - 1) / 2;
    const float hauteur = 2 * u * (RapportVertical[0] != 0 ? RapportVertical[0] : 1.0f);
    if (etat.point1 >= 0) {
        const float y = etat.point2 >= 0 ? -hauteur : 0.0f;
        GR1::DessinerSymbole(etat.point1, 0, y, taille, u, GestionCouleurs::CouleurPoint(etat.point1));
    }
    if (etat.point2 >= 0)
        GR1::DessinerSymbole(etat.point2, 0, hauteur, taille, u, GestionCouleurs::CouleurPoint(etat.point2));
}

}  // namespace

void DessinerRoueStatistique(int16_t genre, const SC::EtatStatistique& etat)
{
    // Put back at the end, whatever the services called here leave in ModeAffichage.
    const int16_t mode = ModeAffichage;
    if (mode != 0 && mode != -1 && mode != 7) return;
    if (mode == 0) {
        // The chart window keeps the statistics command as its own, as a chart command's window does.
        CommandeCarte = CommandePrecedente;
        CommandeFenetre = CommandeCarteFenetre = CommandeFenetreActive = CommandeCarte;
        FenetreCarteActive = true;
        CommandeTableau = kAucuneCommande;
    }
    if (ServicesDispatch.PreparerFenetreCarte) ServicesDispatch.PreparerFenetreCarte(false);
    if (GR1::SurfaceCourante()) Tracer(genre, etat, ComptesEtat(etat));
    if (mode != 7) {
        CommandeCarte = CommandePrecedente;
        TI::AfficherTitreCarte(CommandeCarte);
    }
    if (ServicesDispatch.FinaliserFenetreCarte) ServicesDispatch.FinaliserFenetreCarte();
    ModeAffichage = mode;
}

bool EcrireEtDessinerRoue(int16_t genre, int16_t point1, int16_t point2)
{
    SC::EtatStatistique e;
    e.classes = int16_t(genre == 6 || genre == 7 ? 36 : 360);
    e.point1 = point1;
    e.point2 = point2;
    if (!EstTypeStat5a9(genre)) return false;
    ValeursEtatRoue(genre, ComptesEtat(e), e.reel1, e.reel2);
    const bool ecrit = SC::EcrireEtatStatistique(FenetreEtatStatistique(), e);
    const int16_t mode = ModeAffichage;
    // The wheel goes to the chart window whatever the output mode was; that mode returns
    // afterwards.
    ModeAffichage = 0;
    DessinerRoueStatistique(genre, e);
    ModeAffichage = mode;
    return ecrit;
}

bool RedessinerRoueStatistique()
{
    if (ModeAffichage != 0 && ModeAffichage != -1 && ModeAffichage != 7) return false;
    SC::EtatStatistique e;
    const int16_t genre = OptInt2[279];
    const int16_t commande = CommandePrecedente;
    // Reading can replace the kind and the command, so the kind is tested after the read and both
    // are put back on refusal.
    if (!SC::LireEtatStatistique(FenetreEtatStatistique(), e) || !EstTypeStat5a9(OptInt2[279])) {
        OptInt2[279] = genre;
        CommandePrecedente = commande;
        return false;
    }
    DessinerRoueStatistique(OptInt2[279], e);
    return true;
}

}  // namespace GENSTT

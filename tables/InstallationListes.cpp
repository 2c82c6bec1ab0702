/*
 * Connects the listing output to the hooks that table, heading and chart printing call, and works
 * out the paper factor used for charts. Installer only stores pointers and small functions; the
 * dial option, printer surface and font are looked up later, when a hook runs. Both table modes
 * get the same destination object, so any state it holds is common to them.
 */
#include "tables/InstallationListes.h"

#include "core/SortieTableau.h"
#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "drawing/ImpressionCarte.h"
#include "tables/DestinationListe.h"
#include "tables/SortieListe.h"

#include <algorithm>
#include <cmath>

namespace Listes {

namespace {

DestinationListe& Liste()
{
    // Built on the first call and kept until the program ends, so the addresses that Installer
    // hands out stay valid.
    static DestinationListe d;
    return d;
}

// The bound is strict: 211.9 passes for 210, 212 does not.
bool Proche(double a, double b) { return std::fabs(a - b) < 2.0; }

} // namespace

float FacteurPapier(QSizeF mm)
{
    const double largeur = std::min(mm.width(), mm.height());
    const double hauteur = std::max(mm.width(), mm.height());
    if (largeur <= 0) return 1.0f;
    // ISO sheets: A4 (210 x 297) and A3 (297 x 420) and A5 (148 x 210) by their fixed factors.
    if (Proche(largeur, 210) && Proche(hauteur, 297)) return 1.0f;
    // The plain ratio below would give 297 / 210 = 1.41, so this test has to come first.
    if (Proche(largeur, 297) && Proche(hauteur, 420)) return 2.0f;
    if (Proche(largeur, 148) && Proche(hauteur, 210)) return 0.5f;
    // A sheet 216 mm wide gets 216 / 210, about 1.03.
    return static_cast<float>(largeur / 210.0);
}

void Installer()
{
    GestionGrille::InstallerDestinationMode(2, &Liste());
    GestionGrille::InstallerDestinationMode(3, &Liste());

    ServicesDesTitres.ImprimerLigne = [](const QString& texte, int16_t code) { PO::ImprimerLigne(texte, code); };
    ServicesDesTitres.ImprimerLigneAjustee = [](const QString& texte, float taille, float largeur, int16_t code) {
        QString t = texte;
        PO::ImprimerLigneAjustee(t, taille, largeur, code);
    };
    ServicesDesTitres.PreparerPolicesImprimante = &PO::PreparerPolicesImprimante;
    ServicesDesTitres.PiedDePage = &PO::PiedDePage;

    ServicesImpression.FinDocumentImprimante = &PO::FinDocumentImprimante;
    ServicesImpression.FormatPapier = []() -> float {
        // A chart drawn in a dial keeps its size on any paper.
        if (ServicesDesTitres.OptionCadranCourant && ServicesDesTitres.OptionCadranCourant() != 0) return 1.0f;
        const SurfaceDessin* p = Surfaces.imprimante;
        if (p == nullptr) return 1.0f;
        // A twip is 1/1440 inch, so a width of 11906 twips gives 210.0 mm and is taken as A4.
        constexpr double kMmParTwip = 25.4 / 1440.0;
        return FacteurPapier(QSizeF(p->Width() * kMmParTwip, p->Height() * kMmParTwip));
    };
    ServicesImpression.NomPolicePapier = []() -> QString {
        const QString nom = PO::NomPolice(false);
        if (!nom.isEmpty() || Surfaces.imprimante == nullptr) return nom;
        return Surfaces.imprimante->Font().Name;   // none of the text fonts: the font stays
    };
}

}  // namespace Listes

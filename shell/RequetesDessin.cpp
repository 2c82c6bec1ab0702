/*
 * Answers the questions the drawing and printing code asks about the current chart, and prepares
 * the scale and the level 3 ring. Nearly everything is read from shared drawing state such as
 * TypeDessinCarte, TypeDisposition and CommandeCarte, so answers hold only for the chart and
 * picture current at the call. Window and printer measures come through optional service
 * callbacks, with a fallback when one is not set.
 */
#include "shell/RequetesDessin.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/Vb.h"
#include "drawing/EtatDessin.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/Predicats.h"
#include "options/Options.h"
#include "drawing/Roue.h"
#include "drawing/TexteSymboles.h"
#include "platform/SurfaceDessin.h"
#include "shell/ClassesCommandes.h"
#include "shell/Dispatch.h"

namespace AS {

// PreparerTraceCarte reads the command, slot and ring from shared state, so these are set first,
// and it must run before the points are placed because it settles the drawing type and houses.
// Only CommandeCarte is guarded; SlotCourant and AnneauCourant keep their new values.
void TracerAnneauNiveau3()
{
    const Restaurer<int16_t> carte(CommandeCarte);
    CommandeCarte = CommandesNiveaux[3];
    SlotCourant = CommandePrecedente == 117 ? SaisiesNiveaux[3] : int16_t(3);
    AnneauCourant = 3;
    CompteurAnneaux = 0;
    PreparerTraceCarte();
    GRP::PlacerPointsAnneau(-1, SlotCourant, true);
    GRP::DessinerAnneau();
    GRM::DessinerMaisonsAngles();
}

void TracerCadreCarte()
{
    GenreImage = GR::GenreImageDe(NombreImagesFenetre, GR::NiveauImage());
    FormatPicture = GenreImage;
    if (GR::EstDessinCouronne(TypeDessinCarte) || (TypeDisposition >= 6 && TypeDisposition <= 8))
        GR::CalculerRayonsRoue();
    else GRP::CalculerEchelleCarte();
}

// Gives the width in twips of the widest part of the text. The size and weight are set on the
// surface before measuring and stay set afterwards; an empty text returns 0 without touching the
// font.
int32_t LargeurMaxParties(SurfaceDessin& surface, float taille, const QString& texte, const QString& separateur)
{
    if (texte.isEmpty()) return 0;
    TypTexteCouleur t;
    t.Taille = taille;
    GR::SetTailleTexte(&surface, t);
    surface.Font().Bold = StylePoliceGras != 0;
    double plusGrande = 0;
    for (const QString& partie : texte.split(separateur))
        plusGrande = std::max(plusGrande, std::fabs(surface.ScaleX(surface.TextWidth(partie), 0, ModeEchelle::Twips)));
    return int32_t(Vb::CLng(plusGrande));
}

bool EstStyleCercleOuCarre()
{
    return GR::EstDessinCercleZodiacal(TypeDessinCarte) || GR::EstDessinCarre(TypeDessinCarte) || OrientationRoue == 1;
}

int16_t TypeAnneauUranien(int16_t)
{
    if (CommandeCarte == 589) return 20;
    if (FacteurDivisionnel == 0 && TypeDessinCarte == 11) return SystemeMaisonsSlot[0] == 11 ? 2 : 3;
    return 1;
}

bool EstCadranNonUranien()
{
    if (TypeDisposition == 2) return false;
    return GR::EstDessinCadran(TypeDessinCarte) &&
           !ClassesCommandes::DansEnsemble(QStringLiteral("cadran-uranien"), CommandeCarte) &&
           !EstCycleGraphique(CommandeCarte);
}

int16_t OptionCadranCourant() { return EstCadranNonUranien() ? OptInt[145] : int16_t(0); }

// Without a printer service the orientation counts as 1, the value this test requires, so the
// options and the command alone decide.
bool EstImpressionPaysage()
{
    if (SansTableauAssocie) return false;
    const int16_t orientation =
        RequetesDessin::Services.OrientationImprimante ? RequetesDessin::Services.OrientationImprimante() : int16_t(1);
    return OptInt[66] != 0 && OptInt[66] != 254 && NombreImagesFenetre != 3 && EstPaysageParDefaut(CommandeCarte) &&
           orientation == 1;
}

// The shorter side over the longer, so 600 by 300 and 300 by 600 both give 0.5. A missing service
// leaves the QSizeF invalid, with negative sides, and the result is then 0, as for an unlisted
// mode.
float RapportHauteurLargeur()
{
    const auto& s = RequetesDessin::Services;
    QSizeF taille;
    switch (ModeAffichage) {
    case 0: case 1: case 2: case 3:
        if (s.TailleImageNiveau) taille = s.TailleImageNiveau(NiveauCourant);
        break;
    case 7: case 8: case 15: case 16: return 1.0f;
    case 12:
        if (s.TailleFiches) taille = s.TailleFiches();
        break;
    case -1:
        if (s.TailleVueAgrandie) taille = s.TailleVueAgrandie();
        taille.setHeight(taille.height() * 0.94);
        break;
    default: return 0.0f;
    }
    if (taille.width() <= 0 || taille.height() <= 0) return 0.0f;
    const double r = taille.height() / taille.width();
    return float(r <= 1 ? r : 1 / r);
}

QString LibelleTaillePolice(int16_t choix)
{
    static const char* const libelles[] = {"%", "8", "10", "12", "15"};
    return choix >= 0 && choix <= 4 ? QString::fromLatin1(libelles[choix]) : QString();
}

}  // namespace AS

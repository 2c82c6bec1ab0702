// The caption block of chart pictures and pages, the data lines of the levels, the title lines
// and heading of printed pages, the page footer, and the whole title of a chart picture.
#include "drawing/Titres.h"
#include "drawing/TitresInterne.h"

#include "astro/ThemesDerives.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/Restaurer.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/ValeursSpeciales.h"
#include "core/SortieTableau.h"
#include "core/Vb.h"
#include "core/VbFormat.h"
#include "drawing/EmpriseTexte.h"
#include "drawing/EtatDessin.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/ImpressionCarte.h"
#include "drawing/Predicats.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/TexteSymboles.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/ListesPoints.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "platform/SurfaceDessin.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include "core/CatalogueCommandes.h"

using namespace TitresInterne;

namespace {

// A text record of the date line in the default text colour.
TypTexteCouleur RecordTexte(const QString& texte)
{
    const TypCelluleTableau c = GestionGrille::FaireCellule(texte);
    TypTexteCouleur r;
    r.Texte = c.Texte;
    r.Couleur = c.Couleur;
    r.Taille = 1;
    return r;
}


bool Impression() { return ModeAffichage == 7; }

// The height of a line ("X") on a surface, positive whichever way its y axis runs.
float HauteurX(const SurfaceDessin* s) { return s ? float(std::fabs(s->TextHeight(QStringLiteral("X")))) : 0.0f; }

// +1 when y grows downward on the surface (pictures), -1 when it grows upward (the page).
float SensBas(const SurfaceDessin* s) { return s && s->ScaleHeight() < 0 ? -1.0f : 1.0f; }


// Text height and width of "X" at a font size on a surface.
void MesuresX(SurfaceDessin* s, float taille, float& h, float& w)
{
    const float ancienne = s->Font().Size;
    s->Font().Size = taille;
    h = HauteurX(s);
    w = float(s->TextWidth(QStringLiteral("X")));
    s->Font().Size = ancienne;
}

// A line of a bottom corner block written at (x, y), `largeur` wide: block 1 from x rightwards,
// block 2 from x leftwards; the line's top is y.
void NoterCartoucheBas(int16_t bloc, float x, float y, float largeur, float bas)
{
    CartouchesBas& c = CartouchesBasTitre;
    if (!(c.gauche || c.droite) || (y - c.haut) * bas < 0) c.haut = y;
    if (bloc == 1) {
        c.finGauche = c.gauche ? std::max(c.finGauche, x + largeur) : x + largeur;
        c.gauche = true;
    } else {
        c.debutDroite = c.droite ? std::min(c.debutDroite, x - largeur) : x - largeur;
        c.droite = true;
    }
}

float LargeurLigne(SurfaceDessin* s, const TypTexteCouleur& r, const QString& ligne)
{
    TypTexteCouleur t = r;
    t.Texte = ligne;
    GR::SetTailleTexte(s, t);
    const PoliceSurface ancienne = s->Font();
    s->Font().Name = GR::NomPoliceTexte(t);
    QString texte = ligne;
    texte.remove(QStringLiteral("@@1")).remove(QStringLiteral("@@2"));
    if (texte.startsWith(QStringLiteral("@@"))) texte = texte.mid(2);
    const float l = float(s->TextWidth(t.Symbole ? GR::CaracteresSymboles(texte) : texte));
    s->Font() = ancienne;
    return l;
}

// The line as it fits `limite`: whole when it does, else its longest beginning that fits with an
// ellipsis after it.
QString CouperLigne(SurfaceDessin* s, const TypTexteCouleur& r, const QString& ligne, float limite)
{
    // Measured in the style the line is written in (a bold line is wider).
    const PoliceSurface avant = s->Font();
    s->Font().Bold = StylePoliceGras != 0;
    QString resultat = ligne;
    if (LargeurLigne(s, r, ligne) > limite) {
        const QString points = QStringLiteral("\u2026");
        qsizetype bas = 0, haut = ligne.size();
        // The longest beginning that fits, by halving (the width grows with the length).
        while (bas < haut) {
            const qsizetype milieu = (bas + haut + 1) / 2;
            if (LargeurLigne(s, r, ligne.left(milieu).trimmed() + points) <= limite) bas = milieu;
            else haut = milieu - 1;
        }
        resultat = ligne.left(bas).trimmed() + points;
    }
    s->Font() = avant;
    return resultat;
}

// The room of a top corner's line written from the height y over `hauteur` (signed, the way the
// lines go): the width limit, or, where the whole line stands above a round wheel (beyond its
// outer labels and glyphs, seen through the vertical ratio), its half of the frame, from the corner
// point to half the width `w` of "X" short of the middle (the other top corner has the other half).
float PlaceCoin(int16_t bloc, const RectangleSimple& cadre, float x, float y, float hauteur, float w, float limite)
{
    if (Impression() || CommandeCarte == 409 || GR::EstDessinCarre(TypeDessinCarte) ||
        GR::EstDessinCadran(TypeDessinCarte))
        return limite;
    const float rv = RapportVertical[0] > 0 ? RapportVertical[0] : 1;
    const float roue =
        std::max({RayonEtiquettes2, RayonEtiquettes, RayonSymboles, RayonCadreExterieur, RayonZodiaqueExterieur}) +
        TailleSymboles;
    if (std::min(std::fabs(y), std::fabs(y + hauteur)) < roue * rv) return limite;
    const float milieu = (cadre.gauche + cadre.droite) / 2;
    return std::max(limite, bloc == 3 ? milieu - 0.5f * w - x : x - milieu - 0.5f * w);
}

// The size of a line too wide for `limite`: made smaller by steps of 5 %, to three quarters of
// its size at the least, while it does not fit (measured in the style it is written in).
float TailleAjustee(SurfaceDessin* s, const TypTexteCouleur& r, const QString& ligne, float limite)
{
    const PoliceSurface avant = s->Font();
    s->Font().Bold = StylePoliceGras != 0;
    TypTexteCouleur t = r;
    const float plusPetite = 0.75f * std::fabs(r.Taille);
    while (LargeurLigne(s, t, ligne) > limite && std::fabs(t.Taille) * 0.95f >= plusPetite) t.Taille *= 0.95f;
    s->Font() = avant;
    return t.Taille;
}

// A sentence on two lines ("|" between them), cut at the blank nearest its middle; a short one
// (or one without a blank) stays on one line.
QString EnDeuxLignes(const QString& phrase)
{
    if (phrase.size() < 28) return phrase;
    const qsizetype milieu = phrase.size() / 2;
    const qsizetype avant = phrase.lastIndexOf(u' ', milieu), apres = phrase.indexOf(u' ', milieu);
    qsizetype coupe = avant;
    if (apres >= 0 && (avant < 0 || apres - milieu < milieu - avant)) coupe = apres;
    if (coupe <= 0) return phrase;
    return phrase.left(coupe) + u'|' + phrase.mid(coupe + 1);
}

// The data lines of the levels of a chart, in the date form and place form of the title block.
int16_t NiveauUnique()
{
    if (CommandeCarte == 256) return 1;
    if (CommandeCarte == 406) return 2;
    return 0;
}

}  // namespace

namespace TI {

QString FormeDateCartouche(int16_t slot, bool avecDrapeau)
{
    const bool drapeau =
        avecDrapeau && (AS::DansClasseCommande("date-cartouche-drapeau", CommandeCarte) || CodeDemarrage == 114);
    const int16_t style = SansHeureSlot[size_t(std::clamp<int16_t>(slot, 0, 3))] == 1 ? 4 : 2;
    return GetLigneDateHeureLieu(QString(), false, slot, style, true, drapeau ? 1 : 0, true, false, false);
}

QString FormePlaceCartouche(int16_t slot) {
    return GetLigneDateHeureLieu(QString(), false, slot, -1, false, 0, false, true, true);
}

// ==================== Levels and data lines ====================

int16_t GetSaisieMaxNiveaux()
{
    int16_t m = -1;
    for (int i = 0; i < 4; ++i)
        if (CommandesNiveaux[size_t(i)] != kNiveauVide) m = std::max(m, SaisiesNiveaux[size_t(i)]);
    return m;
}

int16_t SelectionnerSaisieDernierNiveau()
{
    for (int i = 3; i >= 0; --i)
        if (CommandesNiveaux[size_t(i)] != kNiveauVide) {
            SlotCourant = SaisiesNiveaux[size_t(i)];
            break;
        }
    return SlotCourant;
}

QString GetLibellePositionNiveau(int16_t niveau, bool entreParentheses)
{
    int32_t n = 0;
    if (Dans(TypeDisposition, {1, 4, 7})) n = niveau == 0 ? 1410 : 1411;
    else if (TypeDisposition == 5 || TypeDisposition == 8) n = niveau == 0 ? 1410 : niveau == 3 ? 1411 : 1412;
    if (n == 0) return {};
    TitreCommande = n;
    return entreParentheses ? MiseEnForme::EntreParentheses(T(n)) : T(n) + QStringLiteral(", ");
}

int16_t PreparerLignesDonnees(int16_t t)
{
    LignesDonneesCarte.fill(QString());
    NombreLignesDonnees = 0;
    const GardeCommandeCarte gardeCommande;
    const GardeSlotCourant gardeSlot;
    int16_t sh = 2;
    const bool h = EstCarteMondiale(sh);
    sh = AS::DansClasseCommande("date-mondiale-sans-heure", CommandeCarte) ? 0 : 2;
    int16_t premier = SlotCourant, dernier = SlotCourant;
    if (t == -2 || t == 0 || t == 6) {
        SlotCourant = NiveauAspectsCommande(CommandeCarte);
        dernier = 0;
        premier = SlotCourant <= 1 ? 0 : -1;
        if (AS::DansClasseCommande("niveau-anneau-sans-date", CommandeCarte) && NombreAnneaux == 1)
            premier = dernier = -2;
    } else if (Dans(t, {1, 4, 5, 7, 8})) {
        premier = 0;
        dernier = 3;
    } else if (t == 2) {
        if (Impression()) {
            premier = 0;
            dernier = 3;
        }
    } else if (t == 3) {
        premier = dernier = NiveauCourant == 0 ? 0 : NiveauCourant == 1 ? 2 : 1;
    }
    if (CommandeCarte == 334) premier = -1;
    if (h || AS::DansClasseCommande("titre-depuis-premier-niveau", CommandeCarte)) premier = 0;
    const int16_t commandeCarte = CommandeCarte;
    for (int16_t i = premier; i <= dernier; ++i) {
        if (i < -2 || i > 3) continue;
        ChoisirNiveau(i);
        if (CommandeCarte == kNiveauVide) continue;
        QString date;
        bool marque = false;
        if (i >= 0 && commandeCarte == 334) {
            date = T(1401) + u' ' + GetLigneDateTitre(2, 1, 2, 0);
        } else if (h) {
            date = T(1397) + u' ' + GetLigneDateTitre(2, 1, 2, sh);
            marque = true;
        } else if (AS::DansClasseCommande("composite", CommandeCarte)) {
            date = GetLigneDateTitre(0, 1, 2, 0) + QStringLiteral("  ") + T(1399) + QStringLiteral("  ") +
                   GetLigneDateTitre(1, 1, 2, 0);
        } else if (CommandeCarte == 376) {
            date = GetLigneDateRectifiee();
        } else if (CommandeCarte == 36 || CommandeCarte == 266) {
            date = NiveauCourant >= 0 && NiveauCourant <= 2 ? TitresFenetreCarte.libelles[size_t(NiveauCourant)]
                                                            : QString();
        } else if (AS::DansClasseCommande("date-niveau-revolution", CommandeCarte)) {
            date = GetLigneDateHeureLieu(QString(), true, SlotCourant, 2, false, 1, true, true, true);
            marque = true;
        } else if (CommandeCarte == 69 || CommandeCarte == 404) {
            date = GetLigneDateHeureLieu(QString(), true, SlotCourant, 2, false, 1, true, false, false);
        } else if (AS::DansClasseCommande("date-niveau-recherche", CommandeCarte)) {
            date = GetLigneRecherche(-1, 2, 1274);
        } else {
            date = GetLigneDateHeureLieu(QString(), true, SlotCourant, 2, true, 1, true, true, true);
            marque = true;
        }
        // A dated technique names the day it is computed for (" pour le ...").
        bool voulue = true;
        QString ligne = GetLibellePositionNiveau(i, false) +
                        GetDescriptionTechnique(SlotCourant, CommandeCarte, 0, voulue, true) + QStringLiteral(" : ") +
                        date;
        if (marque && GestionOptions::ZodiaqueSideralActif(SlotCourant)) ligne += u' ' + T(1702);
        LignesDonneesCarte[size_t(i + 2)] = ligne;
        ++NombreLignesDonnees;
    }
    return NombreLignesDonnees;
}

// ==================== Caption block ====================

namespace {

// The program's emblem under the top-right block of a chart picture: not in the lesson window,
// nor for the commands 306 and 327 or under start code 23, nor when the file settings hide it
// (line 114 is "1"); with two or three pictures only on the level-1 picture; and, when the
// graduated strip is drawn, only while the block ends high enough (`descente`: the height the
// block reached, measured downwards from the centre).
bool AvecLogo(float descente)
{
    if (ModeAffichage == 12 || ModeAffichage == 15 || CodeDemarrage == 23) return false;
    if (CommandeFenetre == 306 || CommandeFenetre == 327) return false;
    if (NombreImagesFenetre > 1 && NiveauCourant != 1) return false;
    if (OptionsVoisins::Fichiers(114) == QLatin1String("1")) return false;
    return TypeReglette == 0 || descente < -270;
}

// Writes the emblem (character 128 of the A symbol font, size 5, colour 277) right-aligned at
// (x, y) with slot 0 current, records its area as click zone -3 (the chart-logo menu), and
// gives the font choice back to the file settings. Returns the height written.
float EcrireLogo(SurfaceDessin* s, float x, float y)
{
    GardeSlotCourant slot(0);
    FonteSymbolesA = true;
    TypTexteCouleur logo;
    logo.Texte = QString(QChar(char16_t(0xF080)));
    logo.Symbole = true;
    logo.Taille = -5.0f;
    logo.Couleur = OptCouleur[277];
    StylePoliceGras = 0;
    GR::OuvrirEmprise();
    GR::EcrireTexteSymboles(s, false, 7, 0, x, y, logo);
    const QRectF encre = GR::FermerEmprise();
    const float hauteur = float(std::fabs(s->TextHeight(logo.Texte)));
    FonteSymbolesA = OptionsVoisins::Fichiers(110).toLower() != QLatin1String("velmor11");
    if (encre.isValid() && ServicesDuDessin.MemoriserZoneClic) {
        const PaireSimple d = GR1::GetDecalageSurface();
        const QPointF centre = s->DepuisPixels(encre.center());
        const float rayon = float(encre.width() / 2 / std::fabs(s->PixelsParUniteX()));
        ServicesDuDessin.MemoriserZoneClic(2, -3, float(centre.x()) - d.x, float(centre.y()) - d.y, rayon);
    }
    return hauteur;
}

}  // namespace

void EcrireCartoucheSimple(int16_t bloc, bool texteDonne, TypTexteCouleur& cellule, const QString& extra,
                           const RectangleSimple& zone)
{
    TypTexteCouleur r;
    r.Taille = 0.95f;
    r.Couleur = 0;
    bool premiereGrande = false;
    int16_t ligneGrasse = -1;
    if (texteDonne) {
        r.Texte = cellule.Texte;
    } else {
        const int16_t niveau = NiveauUnique();
        const int16_t slot = SaisiesNiveaux[size_t(niveau)];
        switch (bloc) {
        case 1: r.Texte = FormeDateCartouche(slot, true); break;
        case 2: r.Texte = FormePlaceCartouche(slot); break;
        case 3:
            r.Texte = GetNomCompletCarte(slot);
            r.Taille = 1.1f;
            ligneGrasse = 0;
            if (!extra.isEmpty()) {
                r.Texte += u'|' + extra;
                premiereGrande = true;
                r.Symbole = true;
            }
            break;
        default:
            r = cellule;
            if (r.Taille == 0) r.Taille = 0.95f;
            r.Couleur = OptCouleur[246];
            premiereGrande = true;
            ligneGrasse = 0;
            break;
        }
    }
    BlocCartouche b;
    b.bloc = bloc;
    b.texte = r;
    b.premiereGrande = premiereGrande;
    b.gras = ligneGrasse >= 0;
    EcrireBlocCartouche(b, zone);
}

float EcrireBlocCartouche(const BlocCartouche& b, const RectangleSimple& zone)
{
    SurfaceDessin* s = GR1::SurfaceCourante();
    TypTexteCouleur r = b.texte;
    if (!s || r.Texte.isEmpty()) return 0;
    const int16_t bloc = b.bloc;
    const QStringList lignes = r.Texte.split(u'|');
    const float limite = (Impression() && TypeDisposition > 1) ? 600.0f : 300.0f;
    r.Taille = -std::fabs(r.Taille);
    int ligneGrasse = -1;
    if (bloc == 1 || bloc == 2) {
        for (int n = 0; n < 40; ++n) {
            float large = 0;
            StylePoliceGras = b.gras ? 1 : 0;
            for (const QString& l : lignes) large = std::max(large, LargeurLigne(s, r, l));
            StylePoliceGras = 0;
            if (large <= limite) break;
            r.Taille *= 0.9f;
        }
        if (b.gras) ligneGrasse = int(lignes.size()) - 1;
    } else {
        if (b.gras) ligneGrasse = 0;
        if (bloc == 4 && b.premiereGrande) {
            TypTexteCouleur essai = r;
            essai.Taille = -1.2f;
            r.Taille = LargeurLigne(s, essai, lignes.first()) > limite ? -1.0f : -1.2f;
        }
    }
    float h = 0, w = 0;
    MesuresX(s, 11, h, w);
    const RectangleSimple cadre = (Impression() && CommandeCarte != 409) ? ZoneCarteImprimee : zone;
    const float bas = SensBas(s);
    const float direction = (bloc == 3 || bloc == 4) ? bas : -bas;
    float x = 0, y = 0;
    int16_t alignement = 6;
    switch (bloc) {
    case 1: x = cadre.gauche + 0.7f * w; y = cadre.bas - bas * 1.5f * h; break;
    case 2:
        x = cadre.droite - 1.2f * w;
        if (b.decalageReglette) x = 2 * GR1::GetDecalageSurface().x + x - 3 * w;
        y = cadre.bas - bas * 1.5f * h;
        alignement = 7;
        break;
    case 3: x = cadre.gauche + 0.7f * w; y = cadre.haut + bas * h / 2; break;
    default: x = cadre.droite - 1.2f * w; y = cadre.haut + bas * h / 2; alignement = 7; break;
    }
    if (ModeAffichage == -1) y += (bloc <= 2 ? -h : 0.7f * h) * bas;
    if (Impression()) r.Taille *= b.facteurPortrait;
    float hl = 0;
    for (int i = 0; i < lignes.size(); ++i) {
        TypTexteCouleur l = r;
        l.Texte = lignes[i];
        if (l.Texte.contains(QStringLiteral("@@2")) && l.Texte.contains(QStringLiteral("@@1")))
            l.Texte = QStringLiteral("@@") + l.Texte;
        else l.Symbole = false;
        if (ligneGrasse >= 0 && i >= ligneGrasse) StylePoliceGras = 1;
        // The top corners keep their width: a line too long for the corner (a long name, the two
        // names of a synastry) is written smaller, and what still does not fit is cut with an
        // ellipsis rather than run over the wheel's labels or the other corner.
        if ((bloc == 3 || bloc == 4) && !l.Symbole) {
            float hx = 0, wx = 0;
            MesuresX(s, GR::SetTailleTexte(s, l), hx, wx);
            const float place = PlaceCoin(bloc, cadre, x, y, direction * hx, w, limite);
            l.Taille = TailleAjustee(s, l, l.Texte, place);
            l.Texte = CouperLigne(s, l, l.Texte, place);
        }
        const float ecrit = GR::EcrireTexteSymboles(s, false, alignement, 0, x, y, l);
        StylePoliceGras = 0;
        float wl = 0;
        MesuresX(s, s->Font().Size, hl, wl);
        if (bloc == 1 || bloc == 2) NoterCartoucheBas(bloc, x, y, ecrit - wl, bas);
        y += direction * hl;
        if (i == 0 && b.premiereGrande) r.Taille = -0.8f * std::fabs(r.Taille);
    }
    if (bloc == 4 && AvecLogo(bas * y)) y += direction * EcrireLogo(s, x, y);
    // The height just below the block: one line beyond the top-right block, three below the
    // top-left one (the rings and the strip keep clear of them).
    if (bloc == 4) LimitesCartouche[1] = y;
    else if (bloc == 3) LimitesCartouche[0] = y + direction * 2 * hl;
    return y;
}

void DessinerBlocLegende(int16_t disposition, RectangleSimple& cadre)
{
    QString x;
    TypTexteCouleur cellule;
    bool symboleCellule = false;
    switch (CommandeCarte) {
    case 40: x = QStringLiteral("Fatum =") + MiseEnForme::FormatAngle(double(FacteurHarmonique), 14); break;
    case 74: case 104: case 604:
        if (ValeurTitre != 0) {
            x = Vb::Format(double(ValeurTitre), QStringLiteral("#.#"));
            ValeurTitre = 0;
        }
        break;
    case 149: case 150: x = GetTexteAPartirDu(4, CalendrierSlot[2], TableValeursSpeciales[0]); break;
    case 83: {
        x = MiseEnForme::TexteAge(JourJulienSlot[2], -53);
        if (OptInt[37] == 1) {
            const int16_t maitre = ServicesDesTitres.MaitreAnneeProfection
                                       ? ServicesDesTitres.MaitreAnneeProfection(JourJulienSlot[2])
                                       : -1;
            if (maitre >= 0) {
                const TypTexteCouleur glyphe = GestionOptions::NomPointCouleur(0, maitre, 8);
                x += QStringLiteral(", ") + T(1714) + QStringLiteral(" (") + T(2202).toLower() +
                     QStringLiteral(") : @@1") + glyphe.Texte + QStringLiteral("@@2");
                symboleCellule = true;
            }
        }
        break;
    }
    case 313: x = MiseEnForme::TexteAge(JourJulienSlot[2], -53); break;
    case 620:
        if (ASTHEME::GetArcTempsLogarithmique(JourJulienSlot[2]) == 0)
            x = T(1548) + u'|' +
                T(5350).replace(QStringLiteral("|1"),
                                MiseEnForme::FormatDate(4, 2, CalendrierSlot[0], ASTHEME::GetDateConception()));
        break;
    case 407:
        if (ServicesDesTitres.TexteArcSolaire) {
            x = ServicesDesTitres.TexteArcSolaire() + (TypeReglette == 0 ? QStringLiteral("|") : QStringLiteral(", "));
            if (ServicesDesTitres.TexteArcComplementaire)
                x += ServicesDesTitres.TexteArcComplementaire(ArcDirectionUranien / Vb::Degre,
                                                              SeparateurDeuxPoints + u' ');
        }
        break;
    default: break;
    }
    if (!x.isEmpty()) x = u'|' + x;
    const Restaurer<float> gardeTaille(TailleBasePolice[5]);
    if (TailleBasePolice[5] > 11) TailleBasePolice[5] = 11;
    cadre = Impression() ? CadrePageImprimee : GestionCarte::GetEcCadreCarte();
    LimiteHauteReglette = 0.7f * cadre.haut;
    auto cartouche = [](int16_t bloc, bool donne, TypTexteCouleur& c, const QString& extra, const RectangleSimple& r) {
        if (ServicesDesTitres.ImprimerCartouche) ServicesDesTitres.ImprimerCartouche(bloc, donne, c, extra, r);
        else EcrireCartoucheSimple(bloc, donne, c, extra, r);
    };
    if (CommandeCarte == 339 && !(disposition == 1 && Impression())) {
        TypTexteCouleur libre;
        QString texte = ServicesDesTitres.TitreLibre ? ServicesDesTitres.TitreLibre().left(500) : QString();
        while (texte.endsWith(u' ')) texte.chop(1);
        if (disposition == 0) texte += Impression() ? QStringLiteral("||") : QStringLiteral("|");
        libre.Texte = texte;
        cartouche(3, true, libre, QString(), cadre);
        x.clear();
    }
    // The table of periods of command 83: the extra corner text beside a graduated strip or in the
    // layouts of two and three pictures, else the end of the caption.
    QString periodes, extraCoin;
    if (ServicesDesTitres.TableauPeriodes && CommandeCarte == 83 && OptInt[255] == 1) {
        const QString tableau = ServicesDesTitres.TableauPeriodes();
        if (TypeReglette != 0 || TypeDisposition == 2 || TypeDisposition == 3) extraCoin = tableau;
        else if (!tableau.isEmpty()) periodes = tableau + u'|';
    }
    if (disposition == 1) {
        if (EstCommandeSansCoins()) return;
        const Restaurer<float> gardeHaut(cadre.haut);
        if (Impression() && NombreLignesDonnees > 0)
            cadre.haut += HauteurLigneDonneesImprimee - HauteurLigneDonneesImprimee / NombreLignesDonnees;
        cellule.Texte = GetMarquesOptionsTitre(x) + periodes;
        cellule.Taille = 1.2f;
        cellule.Couleur = OptCouleur[246];
        cellule.Symbole = symboleCellule;
        cartouche(4, true, cellule, QString(), cadre);
        return;
    }
    if (disposition != 0) return;
    cellule.Taille = 1.2f;
    cellule.Symbole = false;
    cellule.Couleur = OptCouleur[246];
    QString texte;
    if (CommandeCarte == 407) texte = DescriptionTechnique(SlotCourant, 407);
    else if (CommandeCarte == 419) texte = GetNomsTitre();
    else {
        // Each picture of two or three side by side names its own chart, on the screen as on
        // paper: with the window's command the first chart of a synastry read "2nd chart".
        const int16_t c = ((TypeDisposition == 2 || TypeDisposition == 3) && NiveauCourant >= 0 && NiveauCourant <= 2)
                              ? CommandesPictures[size_t(NiveauCourant)]
                              : CommandeCarteFenetre;
        bool voulue = true;
        texte = GetDescriptionTechnique(SlotCourant, c, 0, voulue, false);
        // The day of a dated technique goes on a line of its own: the corner keeps its width.
        const QString pourLe = QStringLiteral("  ") + T(1398) + u' ';
        if (const qsizetype d = texte.indexOf(pourLe); d > 0) texte = texte.left(d) + u'|' + texte.mid(d + 2);
        if (NombreNiveaux() > 2 && CommandeCarte != 85 && CommandeCarte != 565) {
            texte = GetNomsTitre();
            cellule.Taille = 1.5f;
        }
    }
    if (CommandeCarte == 564)
        for (size_t i = 2; i < NomsCartesPositions.size(); ++i)
            if (!NomsCartesPositions[i].trimmed().isEmpty()) texte += u'|' + NomsCartesPositions[i].trimmed();
    // The harmonic chart of an age names the day that age is reached.
    if (CommandeCarte == 88 && AgeHarmoniqueActif)
        texte += u'|' + T(1398) + u' ' + MiseEnForme::FormatDate(4, 2, CalendrierSlot[1], JourJulienCalculSlot[3]);
    if (EtatOptionRecherche(CommandeCarte)) {
        const double jour = CommandeCarte == 71 ? JourJulienSlot[2] : 2 * JourJulienSlot[0] - JourJulienSlot[2];
        texte += u'|' + T(1398) + u' ' + MiseEnForme::FormatDate(4, 2, CalendrierSlot[2], jour);
    }
    if (CodeDemarrage == 105 && GRZ::AfficherReglette(CommandeCarteFenetre) && ServicesDesTitres.ListeHeuresPlanetaires)
        texte = ServicesDesTitres.ListeHeuresPlanetaires(8, texte);
    texte = GetMarquesOptionsTitre(texte + x) + periodes;
    // The sphere's hint is a sentence: on two lines, split at the blank nearest its middle, it is
    // read whole in the corner where one line would be cut.
    if (ModeAffichage == 0 && CommandeCarte == 490) texte += u'|' + EnDeuxLignes(T(4411));
    cellule.Texte = texte;
    cellule.Symbole = symboleCellule;
    const Restaurer<int16_t> gardeStyle(StyleSymbolesPoints);
    StyleSymbolesPoints = 1;
    TypTexteCouleur vide;
    cartouche(4, true, cellule, QString(), cadre);
    cartouche(3, false, vide, extraCoin, cadre);
    cartouche(1, false, vide, QString(), cadre);
    cartouche(2, false, vide, QString(), cadre);
    SurfaceDessin* s = GR1::SurfaceCourante();
    if (Impression() && s && EstLigneDateImprimee()) {
        TypTexteCouleur d = RecordTexte(TT::GetTexteLeDate());
        d.Taille = -0.9f;
        GR::SetTailleTexte(s, d);
        const float hd = HauteurX(s);
        GR::EcrireTexteSymboles(s, true, 7, 0, ZoneCarteImprimee.droite, ZoneCarteImprimee.haut - 1.2f * hd, d);
    }
}

void DessinerLegendeDisposition(bool avecLignes, int16_t disposition, RectangleSimple& cadre)
{
    DessinerBlocLegende(disposition, cadre);
    if (disposition == 1 && avecLignes && Impression()) ImprimerLignesTitrePage(true, 0, CadrePageImprimee);
}

void DessinerLegendeCarte(RectangleSimple& cadre) { DessinerLegendeDisposition(true, GetDispositionTitre(), cadre); }

// ==================== Marks and labels ====================

QString GetMarquesOptionsTitre(const QString& texte)
{
    QString r = texte;
    const QString zodiaque = GestionCarte::GetTexteZodiaqueMaisons(true, QStringLiteral("|"), false);
    if (!zodiaque.isEmpty()) r += u'|' + zodiaque;
    if (AffichageNiveau[0] == 597)
        r += u'|' + MiseEnForme::SuffixeCoordonnees(OptInt[279]) + SeparateurDeuxPoints +
             GetLibelleSystemeCoordonnees(OptInt[279], 1);
    if (ParallaxeActive) r += u'|' + T(3519);
    if (OptInt[213] == 1) r += u'|' + T(4928);
    if (OptInt[251] == 1)
        for (int i = 0; i < 4; ++i) {
            const int16_t s = SaisiesNiveaux[size_t(i)];
            if (CommandesNiveaux[size_t(i)] != kNiveauVide && s >= 0 && s <= 3 && InversionSignesSlot[size_t(s)])
                r += u'|' + T(5253) + QStringLiteral(" ") + QStringLiteral(" (") +
                     (EstCompositeOuHelio(CommandesNiveaux[size_t(i)])
                          ? GetNomCompletCarte(s)
                          : DescriptionTechnique(s, CommandesNiveaux[size_t(i)], 0, true)) +
                     u')';
        }
    if (CodeDemarrage == 160 && NombreNiveaux() >= 2) {
        r += u'|' + GestionOptions::LibelleNiveauxCouleur(SlotsAspects[0], SlotsAspects[1]).Texte;
        StylePoliceSouligne = 0;
    }
    return r;
}

QString GetLibelleSystemeCoordonnees(int16_t systeme, int16_t piece)
{
    if (systeme < 0 || systeme > 6) return {};
    return Ressources::TexteMenu(5488 + systeme, piece);
}

int32_t GetNumTexteUranien(int16_t point)
{
    if (point >= 39 && point <= 46) return 3188 + (point - 39);
    if (point >= 71 && point <= 78) return 3188 + (point - 71);
    return 0;
}

// ==================== Printed pages ====================

float ImprimerTexteCoupe(SurfaceDessin* surface, const RectangleSimple& cadre, float y, bool imprimer,
                         const QString& texte) {
    if (!surface) return y;
    SurfaceDessin* mesure = Surfaces.imprimante ? Surfaces.imprimante : surface;
    const float pas = HauteurX(mesure);
    const float w = cadre.droite - cadre.gauche;
    QString reste = texte;
    auto ecrire = [&](const QString& t) {
        if (!imprimer) return;
        surface->SetCurrentX(cadre.gauche);
        surface->SetCurrentY(y);
        QString l = t;
        while (l.endsWith(u' ')) l.chop(1);
        surface->Print(l);
    };
    while (!reste.isEmpty() && surface->TextWidth(reste) > w) {
        reste += u' ';
        qsizetype coupe = reste.indexOf(u' ');
        for (qsizetype b = coupe; b >= 0; b = reste.indexOf(u' ', b + 1)) {
            if (surface->TextWidth(reste.left(b)) < w) coupe = b;
            else break;
        }
        ecrire(reste.left(coupe));
        y += pas;
        reste = reste.mid(coupe + 1);
        while (reste.endsWith(u' ')) reste.chop(1);
    }
    if (!reste.isEmpty()) {
        ecrire(reste);
        y += pas;
    }
    return y;
}

void PreparerLigneTitreTableau(SurfaceDessin* surface, float x1, float x2, bool pourCarte, QString& noms,
                               QString& description) {
    TypTexteCouleur& r = SymboleCourant;
    r.Symbole = OptInt[18] == 1;
    r.Taille = -2;
    // A synastry printed with the data in line, its second level drawn.
    const bool casSynastrie = GetDispositionTitre() == 1 && (CommandeCarte == 85 || CommandeCarte == 565) &&
                              NiveauCourant == 1 && TypeDisposition == 2 && Impression();
    if (!pourCarte) {
        r.Taille = -1.15f;
        noms = EnTeteTableauCourant.noms;
        description = EnTeteTableauCourant.nomTechnique.isEmpty() ? EnTeteTableauCourant.titre
                                                                  : EnTeteTableauCourant.nomTechnique;
        const qsizetype a = description.indexOf(SeparateurDeuxPoints);
        const qsizetype b = description.indexOf(u' ' + T(1398) + u' ');
        const qsizetype coupe = std::max(a, b);
        if (coupe >= 0) description = description.left(coupe);
        while (description.endsWith(u' ')) description.chop(1);
    } else {
        noms = GetNomsTitre();
        description = DescriptionTechnique(SlotCourant, CommandeCarte, 0, true);
        const bool synastrieOrigine = AS::DansClasseCommande("composite-ou-helio", CommandeOrigineFenetre);
        if (NombreImagesFenetre == 2) {
            if (NiveauCourant == 0) description.clear();
            else if (NiveauCourant == 1 && !(synastrieOrigine && !casSynastrie)) noms.clear();
            r.Taille = 12;
        } else if (NombreImagesFenetre == 3) {
            if ((NiveauCourant == 0 || NiveauCourant == 2) && !synastrieOrigine) noms.clear();
            if (NiveauCourant == 1 && EstCompositeSynastrie(CommandeOrigineFenetre)) noms.clear();
            r.Taille = -1;
        }
    }
    // For a table as for a chart: the tables whose heading names the technique already, and the
    // Uranian tables, write no description beside the names; a printed synastry is named so; a
    // mundane chart names no person.
    if (AS::DansClasseCommande("titre-sans-description", CommandeCourante)
        || AS::DansClasseCommande("carte-sans-description", CommandeCarte))
        description.clear();
    if (casSynastrie) description = T(1349);
    int16_t modeLieu = 2;
    if (EstCarteMondiale(modeLieu)) noms.clear();
    r.Texte = noms + QStringLiteral("   ") + description;
    GR::AjusterTailleTexte(surface, x1, x2, r);
    if (surface && surface->Font().Size > 20) surface->Font().Size = 20;
}

float ImprimerLignesTitrePage(bool depuisLignesDonnees, float echelle, const RectangleSimple& cadre)
{
    SurfaceDessin* p = Surfaces.imprimante;
    if (!p) return cadre.haut;
    const Restaurer<float> gardeTaille(p->Font().Size);
    const Restaurer<QString> gardePolice(p->Font().Name);
    const QString policeImprimante = p->Font().Name;
    float s = 12;
    int n = 0;
    auto ligne = [&](int k) -> QString {
        if (depuisLignesDonnees) return LignesDonneesCarte[size_t(k + 2)];
        if (k < 0) return {};
        const auto& l = EnTeteTableauCourant.lignes[k];
        return l.texte;
    };
    if (echelle == 0) {
        p->Font().Bold = p->Font().Italic = p->Font().Underline = false;
        for (int k = -2; k <= 3; ++k) {
            const QString t = ligne(k);
            if (t.isEmpty()) continue;
            float w = cadre.droite - cadre.gauche;
            if (NombreImagesFenetre == 2) w /= 2;
            float taille = 11;
            p->Font().Size = taille;
            for (int r = 0; r < 8 && p->TextWidth(t) > w && taille >= 7.2f; ++r) {
                taille *= 0.9f;
                p->Font().Size = taille;
            }
            s = std::min(s, taille);
            ++n;
        }
    } else {
        s = 11;
        for (const auto& l : EnTeteTableauCourant.lignes)
            if (l.visible && !l.texte.isEmpty() && l.taille * echelle < s) s = l.taille * echelle;
    }
    QString noms, description;
    PreparerLigneTitreTableau(p, cadre.gauche, cadre.droite, depuisLignesDonnees, noms, description);
    const float tailleTitre = p->Font().Size;
    const float h1 = HauteurX(p);
    p->Font().Size = s;
    const float h = HauteurX(p);
    float y = 0, y1 = 0, y2 = 0, k = 0;
    if (depuisLignesDonnees && GestionCarte::EstPageGraphique()) {
        y = cadre.haut - h * (float(n) + 0.2f);
        y1 = y - 1.4f * h1;
        y2 = y1 - h;
    } else if (depuisLignesDonnees) {
        y1 = cadre.haut - h1 - h / 2;
        y2 = y1 - h;
        y = cadre.haut + 0.4f * h;
        // A page with a background or with the printed frame starts its caption lower.
        if (OptInt[210] == 1 || OptInt[210] == 2) y += 0.4f * h;
        else if (GestionCarte::EstCadreImpression()) y += 0.1f * h;
        k = 1.5f;
    } else {
        y2 = cadre.haut;
        y1 = cadre.haut + h;
        y = cadre.haut + h + 1.3f * h1;
    }
    const bool unePage = NombreImagesFenetre == 1 || (NombreImagesFenetre == 2 && NiveauCourant == 0) ||
                         (NombreImagesFenetre == 3 && NiveauCourant == 1);
    if (unePage)
        for (int kk = -2; kk <= 3; ++kk) {
            const QString t = ligne(kk);
            if (t.isEmpty()) continue;
            if (echelle == 0) {
                TypTexteCouleur r;
                r.Texte = t;
                r.Couleur = GR::CouleurPourImprimante(false, OptCouleur[245]);
                p->Font().Size = s;
                GR::EcrireTexteSymboles(p, false, 6, k, cadre.gauche, y, r);
                y += h;
            } else {
                p->Font().Size = s;
                p->SetForeColor(GR::CouleurPourImprimante(false, OptCouleur[245]));
                p->Font().Bold = p->Font().Italic = p->Font().Underline = false;
                // Each line keeps the font of its label in the table window.
                const QString police = kk >= 0 ? EnTeteTableauCourant.lignes[kk].police : QString();
                p->Font().Name = police.isEmpty() ? policeImprimante : police;
                y = ImprimerTexteCoupe(p, cadre, y, true, t);
            }
        }
    const float option = OptInt[28] != 0 ? float(OptInt[28]) : 100.0f;
    p->Font().Size = tailleTitre * option / 100;
    TypTexteCouleur r;
    r.Couleur = GR::CouleurPourImprimante(true, OptCouleur[246]);
    if (!noms.isEmpty()) {
        r.Texte = noms;
        GR::EcrireTexteSymboles(p, false, 6, 0, cadre.gauche, y1, r);
    }
    if (!description.isEmpty()) {
        r.Texte = description;
        GR::EcrireTexteSymboles(p, false, 7, 0, cadre.droite, y1, r);
    }
    if (EstLigneDateImprimee()) {
        TypTexteCouleur d = RecordTexte(TT::GetTexteLeDate());
        p->Font().Size = s * option / 100;
        GR::EcrireTexteSymboles(p, false, 7, 0, cadre.droite, y2, d);
    }
    return y + 0.3f * h;
}

void EcrireLigneEnTete(float x1, float x2, const QString& texte, int32_t couleur)
{
    SurfaceDessin* p = Surfaces.imprimante;
    if (!p) return;
    const Restaurer<float> gardeTaille(p->Font().Size);
    TypTexteCouleur r;
    r.Texte = texte;
    r.Taille = 0.85f;
    r.Couleur = couleur;
    GR::AjusterTailleTexte(p, x1, x2, r);
    const float h = HauteurX(p);
    GR::EcrireTexteSymboles(p, false, 6, 0, x1, PositionLigneEnTete - h / 2, r);
    PositionLigneEnTete -= h;
}

void EcrireLigneDateImpression(SurfaceDessin* surface, float direction, float x, float& y)
{
    if (OptInt[67] != 1 || !surface) return;
    TypTexteCouleur r = RecordTexte(TT::GetTexteLeDate());
    r.Taille = -0.9f;
    GR::SetTailleTexte(surface, r);
    const float h = HauteurX(surface);
    y += direction * h;
    GR::EcrireTexteSymboles(surface, false, 6, 0, x, y, r);
    y = y + h - direction;
}

void ImprimerEnTeteTableau(const EnTeteTableau& e)
{
    if (ModeAffichage == 2 || ModeAffichage == 3 || ModeAffichage == 6) {
        auto ligne = [](const QString& t) {
            if (!t.isEmpty() && ServicesDesTitres.ImprimerLigne) ServicesDesTitres.ImprimerLigne(t, 1);
        };
        if (OptInt[67] == 1) ligne(TT::GetTexteLeDate());
        ligne(e.noms);
        for (const auto& l : e.lignes) ligne(l.texte);
        ligne(e.nomTechnique);
        return;
    }
    if (ModeAffichage != 7) return;
    SurfaceDessin* p = Surfaces.imprimante;
    if (!p) return;
    DemiLargeurEnTete = std::max(DemiLargeurPage, std::fabs(p->ScaleWidth()) / 6);
    p->Font().Name = QStringLiteral("Arial");
    if (TailleBasePolice[5] == 0) {
        const float cote = std::min(p->Width(), p->Height());
        TailleBasePolice[5] = float(OptInt[28]) / 100.0f * cote / 1000.0f;
    }
    PositionLigneEnTete = HautPage - 0.6f * HauteurX(p);
    const float demi = DemiLargeurEnTete;
    if (!e.nomTechnique.isEmpty()) {
        const Restaurer<float> gardeTaille(p->Font().Size);
        p->Font().Size = 13.5f;
        EcrireLigneEnTete(-demi, demi, e.nomTechnique, OptCouleur[246]);
    }
    for (const auto& l : e.lignes)
        if (!l.texte.isEmpty()) EcrireLigneEnTete(-demi, demi, l.texte, OptCouleur[245]);
    QString noms, description;
    PreparerLigneTitreTableau(p, -demi, demi, false, noms, description);
    SymboleCourant.Couleur = OptCouleur[246];
    // The names and the description continue below the heading lines.
    const float h = HauteurX(p);
    float y = PositionLigneEnTete - h / 2;
    TypTexteCouleur r = SymboleCourant;
    r.Texte = noms;
    if (!noms.isEmpty()) GR::EcrireTexteSymboles(p, false, 6, 0, -demi, y, r);
    r.Texte = description;
    if (!description.isEmpty()) GR::EcrireTexteSymboles(p, false, 7, 0, demi, y, r);
    PositionLigneEnTete -= h;
    y = PositionLigneEnTete;
    EcrireLigneDateImpression(p, -1, -demi, y);
    PositionLigneEnTete = std::min(PositionLigneEnTete, y);
}

void DessinerPiedPage(bool avecLegende, const RectangleSimple& zone)
{
    int legende = 0;
    if (CommandeCarte == 339 || (CodeDemarrage == 242 && CommandeCarte == 78)) legende = -1;
    else if (OptInt[225] == 1 && avecLegende) legende = 1;
    bool pied = !OptStr[0].isEmpty();
    SurfaceDessin* p = Surfaces.imprimante;
    if (Impression() && EstCadranNonUranien() && OptInt[145] == 4 && p &&
        !(zone.bas > 0.92f * (p->ScaleTop() + p->ScaleHeight()))) {
        legende = 0;
        pied = false;
    }
    if (legende == 0 && !pied) return;
    if (ModeAffichage == 2 || ModeAffichage == 3) {
        if (ServicesDesTitres.PiedDePage) ServicesDesTitres.PiedDePage();
        return;
    }
    if (!Impression() || !p) return;
    const Restaurer<float> gardeTaille(p->Font().Size);
    const int32_t couleur = p->ForeColor();
    if (p->Font().Size > 11) p->Font().Size = 11;
    float y = zone.bas + 0.5f * HauteurX(p);
    if (legende != 0) {
        TypTexteCouleur r;
        if (GetDispositionTitre() == 1 && CommandeCarte == 339 && ServicesDesTitres.TitreLibre) {
            r.Texte = ServicesDesTitres.TitreLibre().replace(u'|', QStringLiteral("  "));
            r.Taille = -1.3f;
        } else if (CodeDemarrage == 242 && CommandeCarte == 78) {
            // This start mode prints the natal chart with its notes (a line of 500 characters at
            // most) as the caption in place of the options line.
            r.Texte = ComplementsSlot[0].Informations.left(500);
            r.Texte.replace(QStringLiteral("\r\n"), QStringLiteral("  ")).replace(u'\n', QStringLiteral("  "));
            r.Texte = r.Texte.trimmed();
            r.Taille = -1.1f;
        }
        if (r.Texte.isEmpty()) {
            r.Texte = GestionCarte::GetLegendeOptions(CommandeCarteFenetre);
            r.Taille = -0.65f;
        }
        if (!r.Texte.isEmpty()) {
            r.Couleur = GR::CouleurPourImprimante(false, OptCouleur[245]);
            GR::AjusterTailleTexte(p, zone.gauche, zone.droite, r);
            GR::EcrireTexteSymboles(p, false, 6, 0, zone.gauche, y, r);
            y += HauteurX(p);
        }
    }
    if (pied) {
        TypTexteCouleur r;
        r.Texte = OptStr[0];
        r.Taille = -0.8f;
        r.Couleur = GR::CouleurPourImprimante(false, OptCouleur[245]);
        GR::SetTailleTexte(p, r);
        GR::EcrireTexteSymboles(p, false, 6, 0, zone.gauche, y, r);
    }
    p->SetForeColor(couleur);
}

void SetPiedPageEditeur() { OptStr[0] = QStringLiteral("Velmor 11"); }

// ==================== The title of a chart picture ====================

void DessinerTitresImage(SurfaceDessin& surface)
{
    // A picture printed: its heading is the printed page's, in the title layout of the printer's
    // settings, in its own part of the page (the frame the page preparation gave it, one of two or
    // three pictures of a sheet) and at the page's text sizes, not the heading of a window's picture
    // over the whole sheet. The options' caption of a printed page is its footer's.
    if (ModeAffichage == 7 && &surface == Surfaces.imprimante) {
        GestionCarte::DessinerCadrePage(CadreCartePage);
        CadrePageImprimee = CadreCartePage;
        RectangleSimple cadre = CadreCartePage;
        DessinerLegendeCarte(cadre);
        return;
    }
    // The picture of its level in a window of several (its corner blocks are its level's, at its
    // own text size), else as the window's one picture.
    const size_t niveau = NombreImagesFenetre > 1 ? size_t(std::clamp<int16_t>(NiveauCourant, 0, 2)) : 0;
    const Restaurer<SurfaceDessin*> gardeSurface(Surfaces.fenetre[niveau]);
    const Restaurer<int16_t> gardeMode(ModeAffichage);
    const Restaurer<int16_t> gardeNiveau(NiveauCourant);
    const Restaurer<float> gardeTaille(TailleBasePolice[niveau]);
    const Restaurer<EnTeteFenetreCarte> gardeEnTete(TitresFenetreCarte);
    const GardeCommandeCarte gardeCommande;
    const GardeSlotCourant gardeSlot;
    Surfaces.fenetre[niveau] = &surface;
    ModeAffichage = 0;
    NiveauCourant = int16_t(niveau);
    if (TailleBasePolice[niveau] == 0) {
        const float tw = surface.TwipsPerPixelX();
        TailleBasePolice[niveau] =
            GestionCarte::TailleTexteImage(float(surface.TaillePixels().width()) * tw,
                                           float(surface.TaillePixels().height()) * surface.TwipsPerPixelY());
    }
    RectangleSimple cadre;
    const int16_t disposition = GetDispositionTitre();
    CartouchesBasTitre = CartouchesBas{};
    DessinerBlocLegende(disposition, cadre);
    const float bas = SensBas(&surface);
    float h = 0, w = 0;
    MesuresX(&surface, 11, h, w);
    if (disposition == 1) {
        // In line: the data lines of the levels go above the wheel, from the top left.
        PreparerLignesDonnees(TypeDisposition);
        float y = cadre.haut + bas * h / 2;
        for (const QString& l : LignesDonneesCarte) {
            if (l.isEmpty()) continue;
            TypTexteCouleur r;
            r.Texte = l;
            r.Taille = -0.9f;
            r.Couleur = OptCouleur[245];
            GR::AjusterTailleTexte(&surface, cadre.gauche, cadre.droite, r);
            GR::EcrireTexteSymboles(&surface, true, 6, 0, cadre.gauche + 0.7f * w, y, r);
            y += bas * HauteurX(&surface);
        }
    }
    // The legend line of the options, whole inside the picture: on the bottom edge, centred
    // between the bottom corner blocks, or on the line above them when it does not fit there.
    TypTexteCouleur legende;
    legende.Texte = GestionCarte::GetLegendeOptions(CommandeCarteFenetre);
    if (!legende.Texte.isEmpty()) {
        legende.Taille = -0.65f;
        legende.Couleur = OptCouleur[245];
        GR::AjusterTailleTexte(&surface, cadre.gauche, cadre.droite, legende);
        const float large = LargeurLigne(&surface, legende, legende.Texte);
        GR::SetTailleTexte(&surface, legende);
        const float hl = HauteurX(&surface);
        const CartouchesBas& c = CartouchesBasTitre;
        const float debut = c.gauche ? c.finGauche + w : cadre.gauche;
        const float fin = c.droite ? c.debutDroite - w : cadre.droite;
        float x = (cadre.gauche + cadre.droite) / 2;
        float y = cadre.bas - bas * 1.25f * hl;
        if (large > fin - debut) {
            if (c.gauche || c.droite) y = c.haut - bas * 1.15f * hl;
        } else if (x - large / 2 < debut || x + large / 2 > fin) {
            x = (debut + fin) / 2;
        }
        // The wheel fills the picture's height about its centre: a line on the bottom edge under it
        // would cross its lowest labels. It then goes to a bottom corner beside the wheel, above
        // the corner's block, when one is clear of the wheel's disc.
        const auto encre = [&](float px, float py) {
            GR::OuvrirEmprise(true);
            GR::EcrireTexteSymboles(&surface, true, 8, 0, px, py, legende);
            return GR::FermerEmprise();
        };
        const QSizeF image = QSizeF(surface.TaillePixels());
        const QPointF centre(image.width() / 2, image.height() / 2);
        const double rayon = std::min(image.width(), image.height()) / 2;
        const auto surLaRoue = [&](const QRectF& r) {
            if (!r.isValid()) return false;
            const double dx = std::max({r.left() - centre.x(), 0.0, centre.x() - r.right()});
            const double dy = std::max({r.top() - centre.y(), 0.0, centre.y() - r.bottom()});
            return dx * dx + dy * dy < rayon * rayon;
        };
        if (surLaRoue(encre(x, y))) {
            const float yGauche = c.gauche ? c.haut - bas * 1.15f * hl : cadre.bas - bas * 1.25f * hl;
            const float yDroite = c.droite ? c.haut - bas * 1.15f * hl : cadre.bas - bas * 1.25f * hl;
            const float xGauche = cadre.gauche + 0.7f * w + large / 2, xDroite = cadre.droite - 0.7f * w - large / 2;
            const QRectF image0(QPointF(0, 0), image);
            if (const QRectF e = encre(xGauche, yGauche); !surLaRoue(e) && image0.contains(e)) {
                x = xGauche;
                y = yGauche;
            } else if (const QRectF d = encre(xDroite, yDroite); !surLaRoue(d) && image0.contains(d)) {
                x = xDroite;
                y = yDroite;
            }
        }
        GR::EcrireTexteSymboles(&surface, true, 8, 0, x, y, legende);
    }
}

}  // namespace TI

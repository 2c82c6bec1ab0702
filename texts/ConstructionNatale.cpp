/*
 * Turns one chosen natal group into paragraph keys appended to a section of the interpretation
 * document. The group number is mapped to a point, whose sign and house are worked out from the
 * longitudes of slot 0; these give the introduction, the sign key and the house key, written in
 * that order. The aspects come last, filtered from the list already held in ListeAspects, so that
 * list must belong to the same chart before the call. Captions and choice lines come through
 * service functions, with a plain fallback when none is set.
 */
#include "texts/ConstructionNatale.h"

#include "astro/Aspects.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "techniques/ReglesTraditionnelles.h"
#include "texts/Abreviations.h"
#include "texts/AssistantsTextes.h"
#include "texts/DocumentTexte.h"
#include "texts/EnteteTexte.h"
#include "texts/ModulesTexte.h"
#include "texts/RecherchesModules.h"
#include "texts/Substitution.h"

#include <algorithm>
#include <cmath>

namespace GestionShowTextes {

namespace {

// A(p): the Black Moons all take the true one's entry.
QString A(int16_t p)
{
    if (p == 15 || p == 18) p = 14;
    return TableAbreviations[p];
}
// Signs share the points' table, twelve entries below their number: sign 5 reads entry -7, so the
// table is indexed with negative numbers here.
QString S(int16_t signe) { return TableAbreviations[signe - 12]; }

QString Libelle(const QString& clef, const QString& detail = QString())
{
    const auto& l = GestionTextes::ServicesListes.LibelleClefTexte;
    // The detail ("in" and the aspect's name) follows the caption after a blank.
    const QString libelle = l ? l(QStringLiteral(" - "), clef) : clef;
    return detail.isEmpty() ? libelle : libelle + u' ' + detail;
}

void Ajouter(int16_t section, const QString& clef, const QString& source = QString())
{
    GestionRTF::AjouterParagraphe(false, section, clef, FichierTexteCourant, source);
}

void Titre(int16_t section, const QString& legende)
{
    GestionRTF::AjouterTitreParagraphe(section, legende, FichierTexteCourant);
}

int16_t Signe(int16_t p) { return I8::SigneDeLongitude(LongitudePoint[0][size_t(p)]); }
// The houses are those of SlotCourant but the longitude is that of slot 0; the two agree because
// AjouterGroupeNatal sets SlotCourant to 0 first.
int16_t Maison(int16_t p) { return I8::MaisonDeLongitude(SlotCourant, true, 0, LongitudePoint[0][size_t(p)]); }

// Groups 6 to 13 map straight to points 2 to 9 (group 6 gives 2, group 13 gives 9). Groups 1, 2, 4
// and 17 give -1 and are handled by the caller itself.
int16_t PointDuGroupe(int16_t g)
{
    if (g == 3) return 0;
    if (g == 5) return 1;
    if (g >= 6 && g <= 13) return int16_t(g - 4);
    switch (g) {
    case 14: return 10;
    case 15: return 11;
    case 16: return 16;
    case 18: return 12;
    case 19: return 13;
    case 20: return PointLuneNoireTexte();
    case 21: return 30;
    case 22: return 31;
    case 23: return 37;
    case 24: return 38;
    default: return -1;
    }
}

// The last entry of the section is the line that sends the reader back to an aspect above.
bool DerniereEntreeRenvoi(int16_t section)
{
    if (section < 0 || size_t(section) >= DocumentTexte.NbClefs.size()) return false;
    // The entries of a section are numbered from 1, so the count is also the index of the last
    // one.
    const int16_t n = DocumentTexte.NbClefs[size_t(section)];
    return n > 0 && DocumentTexte.Clefs[size_t(section)][n] == QLatin1String("ASPECT BIS");
}

void AjouterAspects(int16_t section, int16_t p)
{
    const int16_t n = std::clamp<int16_t>(NbAspects, 0, kMaxAspects);
    for (int16_t i = 0; i < n; ++i) {
        const AspectTrouve& a = ListeAspects[size_t(i)];
        if (a.Point1 != p && a.Point2 != p) continue;
        if (!FC::PointSelectionne(false, 0, a.Point1, 2) || !FC::PointSelectionne(false, 0, a.Point2, 2)) continue;
        const QString classe = ClasseAspect(a.Code);
        if (classe.isEmpty()) continue;
        // The lower point number goes first, so a pair has a single key whichever way round the
        // aspect was found: points 5 and 1 give the codes of 1, then 5.
        const int16_t q1 = std::min<int16_t>(a.Point1, a.Point2), q2 = std::max<int16_t>(a.Point1, a.Point2);
        const QString clef = A(q1) + u' ' + A(q2) + u' ' + classe;
        // With this option a repeated aspect is dropped here, before its spacer and title are
        // written; without it, a repeat can end in the line that refers back.
        if (OptInt[253] == 1 && GestionRTF::IndexParagraphe(section, clef) > 0) continue;
        if (FamilleTextes == 2) Ajouter(section, QStringLiteral("ESPACEPARAGRAPHE"));
        if (OptInt[14] == 1) {
            QString detail;
            if (!(OptInt[254] == 1 && CommandePrecedente == 441)) {
                // TexteAspect is handed only flags, so the aspect code is placed in the shared
                // variables before the call.
                CodeAspectTexte = a.Code;
                AspectCourant = a.Code;
                int16_t flags = 4;
                detail = Ressources::Texte(1439) + u' ' + GestionOptions::TexteAspect(flags).Texte + u' ' +
                         QStringLiteral("(") + MiseEnForme::FormatAngleSimple(std::fabs(a.Valeur), 31) + u')';
            }
            Titre(section, Libelle(clef, detail));
        }
        // An aspect already written: one line sends the reader back to it, never two in a row.
        if (GestionRTF::AjouterParagraphe(true, section, clef, FichierTexteCourant, QString()) &&
            !DerniereEntreeRenvoi(section))
            Ajouter(section, QStringLiteral("ASPECT BIS"), clef);
    }
}

}  // namespace

QString ChoixGroupe(int16_t n)
{
    // Without the service the choice line is empty and no group counts as chosen; a line shorter
    // than n + 1 characters also answers "0".
    const auto& ligne = ServicesEntete.LigneChoix;
    const QString choix = ligne ? ligne(LigneChoixModule) : QString();
    return n >= 0 && n < choix.size() && choix[n] == u'1' ? QStringLiteral("1") : QStringLiteral("0");
}

QString ClasseAspect(int16_t code)
{
    switch (code) {
    case 1: return QStringLiteral("000");
    case 3:
    case 5: return QStringLiteral("+++");
    case 4:
    case 7: return QStringLiteral("---");
    default: return {};
    }
}

void AjouterGroupeNatal(int16_t g, int16_t section)
{
    // The current slot stays at 0 when the function returns.
    SlotCourant = 0;
    QString intro, clefSigne, clefMaison, symboleSigne, symboleMaison;
    // A blank means that the group has no glyph: groups 1, 2, 4 and 17 leave it so, which turns
    // off the glyph keys below.
    QString n = QStringLiteral(" ");
    if (g == 1) {
        intro = QStringLiteral("INTRO NATAL");
    } else if (g == 2 || g == 17) {
        const int16_t p = g == 2 ? 20 : 19;
        intro = QStringLiteral("INTRO ") + A(p);
        clefSigne = A(p) + u' ' + S(Signe(p));
    } else if (g == 4) {
        intro = QStringLiteral("INTRO ") + A(0) + u' ' + A(20);
        // The combined key goes through clefMaison and clefSigne stays empty, so this group gets
        // one paragraph and no aspects.
        clefMaison = S(Signe(0)) + u' ' + A(20) + u' ' + S(Signe(20));
    } else {
        const int16_t p = PointDuGroupe(g);
        if (p < 0) return;
        // The extra introduction for points 0 and 1 together needs the introduction of point 0 in
        // the section already, so group 3 has to be added before group 5.
        if (g == 5 && IntroductionsTextes && CommandePrecedente == 421 &&
            GestionRTF::IndexParagraphe(section, QStringLiteral("INTRO ") + A(0)) > 0) {
            const QString k = QStringLiteral("INTRO ") + A(0) + u' ' + A(1);
            Ajouter(section, k, k);
        }
        const QString a = A(p);
        intro = QStringLiteral("INTRO ") + a;
        const int16_t s = Signe(p), h = Maison(p);
        clefSigne = a + u' ' + S(s);
        // A house outside 1..12 leaves the key empty, and the whole house paragraph is then
        // skipped.
        clefMaison = h >= 1 && h <= 12 ? a + u' ' + CodeMaisonTexte(h) : QString();
        n = CaracterePoint(p);
        symboleSigne = n + u' ' + CaractereSigne(s) + QStringLiteral("|MA|");
        bool replier = false;
        int16_t maison = h, flags = 1;
        symboleMaison = n + u' ' + QStringLiteral("|MA|") + GestionOptions::NomMaison(replier, maison, flags).Texte;
    }

    // Group 1 consists of its introduction alone, so it ignores the introduction choice.
    if (!intro.isEmpty() && (g == 1 || IntroductionsTextes)) Ajouter(section, intro);
    const bool symboles = n != QStringLiteral(" ") && SymbolesTextes;
    if (!clefSigne.isEmpty()) {
        if (FamilleTextes == 2) Ajouter(section, QStringLiteral("ESPACEPARAGRAPHE"));
        if (symboles) Ajouter(section, QStringLiteral("SYMBOLESIG|LG|") + symboleSigne);
        // Start code 2002 forces the title of the sign paragraph only; the house title follows the
        // option alone.
        if (OptInt[14] == 1 || CodeDemarrage == 2002) Titre(section, Libelle(clefSigne));
        Ajouter(section, clefSigne);
    }
    if (!clefMaison.isEmpty()) {
        if (FamilleTextes == 2) Ajouter(section, QStringLiteral("ESPACEPARAGRAPHE"));
        if (symboles) Ajouter(section, QStringLiteral("SYMBOLEMAI|LG|") + symboleMaison);
        if (OptInt[14] == 1) Titre(section, Libelle(clefMaison));
        Ajouter(section, clefMaison);
    }
    if (!clefSigne.isEmpty()) {
        // The point is worked out again because those above are local to their branches;
        // PointDuGroupe gives -1 for groups 2 and 17.
        const int16_t p = g == 2 ? 20 : g == 17 ? 19 : PointDuGroupe(g);
        if (p >= 0) AjouterAspects(section, p);
    }
}

}  // namespace GestionShowTextes

/*
 * Reads a star file line by line and turns the accepted stars into entries of a point list. Three
 * things carry over from one line to the next: the epoch state that the position calculation uses,
 * the sign of the current constellation, and whether a new figure line has just begun.
 * NomEtoileListe supplies the name and, in the sky-chart style, also acts as a filter through an
 * empty result. The list is emptied before it is opened and is closed on both ways out, so readers
 * find a finished file.
 */
#include "techniques/ListeEtoiles.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/Etoiles.h"
#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/MiseEnForme.h"
#include "options/CataloguesPoints.h"
#include "options/Options.h"

#include <array>
#include <utility>

namespace GestionListe {

namespace {

constexpr int16_t kStyleCiel = 5;
constexpr int16_t kGlypheEtoile = 8;
constexpr int16_t kGlypheBrillante = 5;

// A slot outside the option table reads as 0, so a category without a valid display option counts
// as hidden.
int16_t OptionInt(int16_t slot) { return slot >= 0 && slot <= MaxOptInt ? OptInt[slot] : 0; }
int32_t Couleur(int16_t slot) { return slot >= 0 && slot <= MaxOptCouleur ? OptCouleur[slot] : 0; }

// The sky-chart style's named stars: the name read in the catalogue, the name shown, the glyph.
struct EtoileNommee {
    const char16_t* lu;
    const char16_t* montre;
    int16_t glyphe;
};
// Searched from the top with an exact comparison, so the comma in "Alfard," is part of the key.
// The first column must be written without accents, since the catalogue name is stripped of them
// before the search.
constexpr std::array<EtoileNommee, 28> kEtoilesCiel{{
    {u"Bellatrix", u"Bellatrix", kGlypheBrillante}, {u"Sirius", u"Sirius", kGlypheBrillante},
    {u"Spica", u"Spica", kGlypheBrillante},         {u"Acrux", u"Acrux", kGlypheBrillante},
    {u"Albireo", u"Albireo", kGlypheBrillante},     {u"Fomalhaut", u"Fomalhaut", kGlypheBrillante},
    {u"Schedir", u"Schedir", kGlypheEtoile},        {u"Algol", u"Algol", kGlypheEtoile},
    {u"Aldebaran", u"Aldebaran", kGlypheEtoile},    {u"Capella", u"Capella", kGlypheEtoile},
    {u"Canopus", u"Canopus", kGlypheEtoile},        {u"Dubhe", u"Dubhe", kGlypheEtoile},
    {u"Merak", u"Merak", kGlypheEtoile},            {u"Alfard,", u"Alfard,", kGlypheEtoile},
    {u"Regulus", u"Regulus", kGlypheEtoile},        {u"Arcturus", u"Arcturus", kGlypheEtoile},
    {u"Antares", u"Antares", kGlypheEtoile},        {u"Alwaid", u"Alwaid", kGlypheEtoile},
    {u"Deneb Okab", u"Deneb Okab", kGlypheEtoile},  {u"Altair", u"Altair", kGlypheEtoile},
    {u"Deneb Cygni", u"Deneb Cygni", kGlypheEtoile}, {u"Achernar", u"Achernar", kGlypheEtoile},
    {u"Markab", u"Markab", kGlypheEtoile},          {u"Algenib", u"Algenib", kGlypheEtoile},
    {u"M45-Pleiades", u"Alcyone", kGlypheEtoile},   {u"Gemma", u"Alphecca", kGlypheEtoile},
    {u"Sirrah", u"Alpheratz", kGlypheEtoile},       {u"Vega", u"Vega", kGlypheEtoile},
}};

}  // namespace

QString NomEtoileListe(const QString& court, const QString& longNom, bool ciel, int16_t& glyphe)
{
    // Set before any return, so the caller gets a valid glyph even with an empty name or with
    // Polaris, which is recognised by its long name and not through the table.
    glyphe = kGlypheEtoile;
    if (ciel) {
        if (longNom.trimmed() == QStringLiteral("Alpha UMI")) return QStringLiteral("Polaris");
        const QString cle = MiseEnForme::SansAccents(0, court.trimmed());
        for (const EtoileNommee& e : kEtoilesCiel)
            if (cle == QStringView(e.lu)) {
                glyphe = e.glyphe;
                return QString::fromUtf16(e.montre);
            }
        return QString();
    }
    QString nom = court;
    if (nom.startsWith(u'.')) nom.remove(0, 1);
    // An empty short name is contained in any text, so such a star takes its long name.
    return longNom.contains(nom) ? longNom : nom;
}

void AjouterEtoilesListe(ListePoints& liste, bool trace)
{
    using namespace Etoiles;
    // Emptying comes first because opening a list without records would load the old file back
    // into it.
    liste.Effacer();
    liste.Ouvrir();
    FichierEtoiles f;
    const int16_t genre = OuvrirFichierEtoiles(trace, f);
    if (genre == kFichierAbsent) {
        // Closing still writes a file, with no records, as the emptied list counts as changed.
        liste.Fermer();
        return;
    }
    const int16_t s = SlotCourant;
    const bool ciel = OptInt[77] == kStyleCiel;
    EtatLecture etat;
    int16_t signe = 0;
    bool debutFigure = false;
    // A negative sign ends the reading: outside the sky-chart style, a figure heading whose
    // abbreviation gives a negative index stops the loop, while in that style 13 stands in and
    // reading goes on.
    for (qsizetype i = 0; i < f.lignes.size() && signe >= 0; ++i) {
        const QString ligne = LigneClaire(f, i);
        if (ligne.startsWith(u'#')) {
            // A new constellation figure, under the sign of its abbreviation.
            signe = ASTROGEO::GetIndexSigneAbrege(ligne.mid(1, 3));
            if (signe < 0 && ciel) signe = 13;
            debutFigure = true;
            continue;
        }
        // Starts another line within the same constellation; the sign is kept.
        if (ligne.startsWith(u'=')) {
            debutFigure = true;
            continue;
        }
        if (!EstLigneEtoile(ligne)) {
            // Epoch lines update the state used for the stars after them, so the order of lines in
            // the file matters.
            LireLigneEpoque(ligne, etat);
            continue;
        }
        if (liste.Nombre() > kDernierAjoutListe) break;
        Etoile e;
        if (!LireLigneEtoile(genre, etat, ligne, e, QString())) continue;
        const int16_t categorie = OptInt[99];
        const OptionsCategorie cat = GetOptionsCategoriePoint(categorie);
        // A star skipped here leaves debutFigure set, so the start mark passes to the next star
        // that is listed.
        if (!trace && OptionInt(cat.affichage) != 1) continue;
        int16_t glyphe = kGlypheEtoile;
        const QString nom = NomEtoileListe(e.nom, e.designation, ciel, glyphe);
        if (ciel && nom.isEmpty()) continue;
        const PositionEtoile p =
            CalculerPositionEtoile(LongitudeTropicalePoint[size_t(s)][0], etat.precession, e.ascension, e.declinaison);
        double ra = e.ascension, dec = e.declinaison;
        // The mundane position needs equatorial coordinates. When precession applies, the
        // catalogue's own no longer fit, so they are derived again from the computed ecliptic
        // position.
        if (etat.precession) AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, p.latitude, p.tropicale, dec, ra);
        int16_t marque = debutFigure ? 1 : 0;
        // Mark 2 replaces a start mark, and the flag is cleared all the same: after a "." star
        // that opens a figure in the trace file, the next star gets 0.
        if (ciel || (trace && e.nom.startsWith(u'.'))) marque = 2;
        debutFigure = false;
        ListePoints::Ajout a;
        a.libelle.Texte = nom;
        a.libelle.Couleur = Couleur(cat.couleur);
        a.valeur1 = p.longitude;
        a.valeur2 = p.latitude;
        a.valeur3 = SphereLocale::CalculerPositionMondaine(OptInt[4], ra, dec);
        a.valeur4 = e.magnitude;
        a.type = categorie;
        // The glyph codes come out as 56 (8 + 48) for ordinary stars and 53 (5 + 48) for the
        // brightest.
        a.codes = {71, int16_t(glyphe + 48), marque, 0};
        a.slot = s;
        liste.Ajouter(a);
    }
    // Reached however the loop ends, the full-list break included; the missing-file return above
    // leaves before any star position is computed.
    RestaurerAyanamsa();
    liste.Fermer();
}

}  // namespace GestionListe

#include "tables/ProducteursUraniens.h"

#include "drawing/CatalogueSymboles.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/CalculTheme.h"
#include "astro/PointsConfigurables.h"
#include "astro/TableauxAspects.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/Dossiers.h"
#include "core/GestionDate.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/VbFormat.h"
#include "core/MiseEnForme.h"
#include "core/Restaurer.h"
#include "core/SortieTableau.h"
#include "core/Vb.h"
#include "drawing/EtatTitres.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/Titres.h"
#include "drawing/ServicesMemoPopup.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/ListesPoints.h"
#include "options/Options.h"
#include "predictive/FichierDates.h"
#include "tables/ProducteursTableaux.h"
#include "techniques/CadreRapport.h"
#include "techniques/MiPointsUraniens.h"
#include "techniques/MultiAxial.h"
#include "techniques/PicturesUraniennes.h"
#include "techniques/Uranien.h"

#include <array>
#include <vector>

namespace ProducteursUraniens {

namespace {

// Column kinds of the Uranian tables: a point's name, the sign between two points, the second
// point, a value, the entry number of the midpoint list.
constexpr int16_t kColonnePoint = 1;
constexpr int16_t kColonneSecondPoint = 2;
constexpr int16_t kColonneValeur = 8;
// A point's glyph and, beside it, its name, in the tables written with glyphs.
constexpr int16_t kColonneGlyphe = 18;
constexpr int16_t kColonneNomGlyphe = 73;
constexpr int16_t kColonneNumero = 52;
constexpr int16_t kColonneSigne = 61;
constexpr int16_t kColonneAnnee = 58;

double Degres(double radians) { return radians / Vb::Degre; }

bool ADesPositions(int16_t slot) { return JourJulienSlot[size_t(slot)] != kSansDate; }

QString Parentheses(const QString& t) { return u'(' + t + u')'; }

bool SansPosition(int16_t slot, int16_t point)
{
    return point < 0 || point > 46 || LongitudePoint[size_t(slot)][size_t(point)] == kSansValeur;
}

TypCelluleTableau CelluleNom(int16_t point)
{
    TypCelluleTableau c;
    // The point's glyph when the tables show glyphs, else its name.
    c.prendre(GestionOptions::NomPointCouleur(0, point, AvecFonteSymboles ? int16_t(-1) : int16_t(4)));
    return c;
}

void Cellule(const QString& texte) { GestionGrille::AjouterCelluleTexte(texte); }

// The chart of the table computed with the dial's point selection; the shown chart, the options
// and the command globals come back whole when the table is written.
struct CadreUranien {
    Ancien::InstantaneTheme etat = Ancien::InstantaneTheme::Prendre();
    Restaurer<int16_t> modeAffichage{ModeAffichage};
    Restaurer<int16_t> courante{CommandeCourante};
    // Dial mode makes the drawing type a dial; the chart window keeps its own.
    Restaurer<int16_t> typeDessin{TypeDessinCarte};
    Uranian::ModeDial dial;

    explicit CadreUranien(int16_t commande, bool calculer = true)
    {
        CommandeCourante = commande;
        CommandeTableau = commande;
        if (ModeAffichage == 0) ModeAffichage = 1;
        if (!calculer || ModeAffichage == -1 || ModeAffichage == 7) return;
        if (!ADesPositions(0)) return;
        // The chart levels of the command, with the hypothetical planets now selected.
        const Restaurer<int16_t> carte(CommandeCarte);
        if (commande == 451 || commande == 426) {
            CommandeCarte = commande;
            ASTHEME::LancerCalcul();
        } else {
            SlotCourant = 0;
            ASTHEME::CalculerThemeCommande(78, 0);
        }
    }
    ~CadreUranien() { etat.Remettre(); }
};

// ---- Midpoints and distances ----------------------------------------------------------------

// The name cell of a point of a midpoint entry: the point clicked on the dial, under start code
// 261, between brackets.
TypCelluleTableau CelluleNomEntree(int16_t point)
{
    TypCelluleTableau c = CelluleNom(point);
    if (CodeDemarrage == 261 && RecalculDepuisCarte && point == PointSurvole) {
        c.Texte = QStringLiteral("[ ") + c.Texte + QStringLiteral(" ]");
        c.Symbole = false;
    }
    return c;
}

void EcrireEntree(const Uranian::EntreeMiPoint& e, size_t numero, bool detaille, int16_t commande, int16_t debut)
{
    const TypCelluleTableau n1 = CelluleNomEntree(e.point1), n2 = CelluleNomEntree(e.point2);
    if (e.point1 == e.point2) {
        TypCelluleTableau c = n1;
        if (detaille) ColonneTableauCourante = int16_t(debut + 2);
        else if (!c.Symbole) c.Texte = u'*' + c.Texte;
        GestionGrille::AjouterCellule(c);
    } else if (detaille) {
        GestionGrille::AjouterCellule(n1);
        Cellule(e.signe.trimmed());
        GestionGrille::AjouterCellule(n2);
    } else {
        ArialCellule = true;
        TypCelluleTableau c = n1;
        c.Symbole = false;
        c.Texte = n1.Texte + u' ' + e.signe.trimmed() + u' ' + n2.Texte;
        GestionGrille::AjouterCellule(c);
    }
    ColonneTableauCourante = int16_t(debut + (detaille ? 3 : 1));
    Cellule(MiseEnForme::FormatAngleSimple(e.cle, OptSimple[10] >= 4 ? 47 : 57));
    if (commande == 413) Cellule(QString::number(numero));
}

// The midpoint file of the table window just shown (MiPts<nn>.tmp in the temporary folder), read
// by the midpoint report: record k holds entry k of the sorted list.
void EcrireFichierMiPoints(const std::vector<Uranian::EntreeMiPoint>& entrees)
{
    const int16_t fenetre = FC::services.FenetreTableauCourante ? FC::services.FenetreTableauCourante() : 0;
    if (DossierTemp.isEmpty()) return;
    std::vector<EnregistrementDate> enregistrements;
    enregistrements.reserve(entrees.size());
    for (const Uranian::EntreeMiPoint& e : entrees) {
        EnregistrementDate r;
        r.mobile[0] = e.point1;
        r.cible[0] = e.point2;
        r.evenement = int16_t(std::min<size_t>(entrees.size(), 32767));
        r.valeur = e.valeur;
        r.position1 = e.cle;
        enregistrements.push_back(r);
    }
    const QString chemin = DossierTemp + QStringLiteral("MiPts") + Vb::Format(fenetre, QStringLiteral("00"))
                         + QStringLiteral(".tmp");
    QString erreur;
    if (!DAT1::EcrireFichierDates(chemin, enregistrements, erreur)) Messages::Afficher(erreur);
}

void TableauMiPoints(int16_t commande)
{
    CadreUranien cadre(commande);
    // The lists of the command menu read the 22.5-degree dial.
    OptSimple[10] = 16;
    const int16_t slot = 0;
    const Uranian::DialMiPoints dial = Uranian::DialDeCommande(commande, OptSimple[10], ArcDirectionUranien);
    QString liste;
    if (ModeUranien == 2) {
        liste = Uranian::ListePointsUraniens(false, QStringLiteral("00"), true, QStringLiteral("-1"), 1);
    } else {
        // The points shown in the chart, without the Descendant and the IC.
        liste = GestionOptions::ListePointsAffiches(true, SlotsAspects[0], 1, QStringLiteral("§"));
        liste.remove(QStringLiteral("22§")).remove(QStringLiteral("21§")).remove(u'§');
    }
    std::vector<int16_t> codes;
    for (const int16_t c : Uranian::CodesListe(liste))
        if (c < 0 || !SansPosition(slot, c)) codes.push_back(c);
    std::vector<Uranian::EntreeMiPoint> entrees = Uranian::ConstruireMiPoints(commande, codes, slot, dial);
    Uranian::TrierMiPoints(entrees, dial.inverse);

    const bool detaille = OptInt[18] == 1;
    std::vector<int16_t> groupe = detaille ? std::vector<int16_t>{kColonnePoint, kColonneSigne, kColonneSecondPoint,
                                                                  kColonneValeur}
                                           : std::vector<int16_t>{kColonnePoint, kColonneValeur};
    if (commande == 413) groupe.push_back(kColonneNumero);
    // The checking start code 393 gives each group one more column of signs.
    if (CodeDemarrage == 393) groupe.push_back(kColonneSigne);
    const int16_t w = int16_t(groupe.size());
    std::vector<int16_t> colonnes;
    for (int g = 0; g < 5; ++g) colonnes.insert(colonnes.end(), groupe.begin(), groupe.end());
    GestionGrille::DefinirColonnes(colonnes);

    const size_t n = entrees.size();
    const size_t lignes = n / 5 + 1;
    ProducteursTableaux::EcrireAvecTitre([&] {
        for (size_t h = 0; h < lignes; ++h) {
            bool ecrit = false;
            for (size_t g = 0; g < 5; ++g) {
                const size_t e = h + g * lignes;
                if (e >= n) continue;
                Uranian::EntreeMiPoint& x = entrees[e];
                float v = float(x.cle + dial.decalage);
                if (v > dial.demiArc && commande != 413) v -= float(dial.demiArc);
                x.cle = v;
                const int16_t debut = int16_t(g * size_t(w));
                ColonneTableauCourante = debut;
                EcrireEntree(x, e + 1, detaille, commande, debut);
                ecrit = true;
            }
            if (ecrit) GestionGrille::FinLigneTableau();
        }
    });
    if (commande == 413) EcrireFichierMiPoints(entrees);
}

// ---- The dial positions of two charts (491) ---------------------------------------------------

// The name of a chart slot as the heading shows it: "#1" / "#2" when empty; cut at the first space
// from the eighth character on when it stands by the twelfth, else at ten characters.
QString NomCourtCarte(int16_t slot)
{
    QString n = TI::GetNomCompletCarte(slot);
    if (n.trimmed().isEmpty()) return slot == 0 ? QStringLiteral("#1") : QStringLiteral("#2");
    const qsizetype espace = n.indexOf(u' ', 7);
    if (espace >= 0 && espace <= 11) return n.left(espace + 1);
    return n.left(10);
}

void TableauDeuxCartes()
{
    CadreUranien cadre(491, false);
    OptSimple[10] = 16;
    // Both charts with the dial's point selection.
    for (const int16_t slot : {int16_t(0), int16_t(1)}) {
        if (!ADesPositions(slot)) continue;
        SlotCourant = slot;
        ASTHEME::CalculerThemeCommande(491, 0);
    }
    SlotCourant = 0;
    const Uranian::DialMiPoints dial = Uranian::DialDeCommande(491, OptSimple[10], 0);
    std::vector<int16_t> codes;
    for (const int16_t c : Uranian::CodesListe(
             Uranian::ListePointsUraniens(false, QStringLiteral("00"), true, QStringLiteral("-1"), 1)))
        codes.push_back(c);
    std::vector<Uranian::EntreeMiPoint> entrees = Uranian::ConstruireMiPoints(491, codes, 0, dial);
    // A point without a position in its chart has no entry.
    std::erase_if(entrees, [](const Uranian::EntreeMiPoint& e) {
        return SansPosition(e.signe == QLatin1String("\\") ? 1 : 0, e.point1);
    });
    Uranian::TrierMiPoints(entrees, false);

    // Four quarters of the arc, five columns each (the last left out): the first chart in columns 0
    // and 1 of a quarter, the second in 2 and 3; entries of the two charts that fall close together
    // share a row.
    constexpr int kColonnes = 19;
    std::vector<std::array<TypCelluleTableau, kColonnes>> grille(1);
    std::array<int, kColonnes> derniere{};
    const bool detaille = OptInt[18] == 1;
    for (int k = 0; k < 4; ++k)
        for (const int16_t slot : {int16_t(0), int16_t(1)}) {
            const int c = 5 * k + 2 * slot + (detaille ? 1 : 0);
            if (c < kColonnes) grille[0][size_t(c)] = GestionGrille::FaireCelluleItalique(NomCourtCarte(slot));
        }
    int colonnePrecedente = -1, lignePrecedente = 0;
    for (const Uranian::EntreeMiPoint& e : entrees) {
        int c = std::clamp(int(Vb::Int(4 * double(e.cle) / dial.arc)), 0, 3) * 5;
        int autre = c + 2;
        if (e.signe == QLatin1String("\\")) std::swap(c, autre);
        int ligne = 0;
        if (c == colonnePrecedente) {
            ligne = lignePrecedente + 1;
        } else {
            ligne = std::max({derniere[size_t(c)], derniere[size_t(autre)], 1});
            while (size_t(ligne) < grille.size() && !grille[size_t(ligne)][size_t(c)].Texte.isEmpty()) ++ligne;
        }
        if (size_t(ligne) >= grille.size()) grille.resize(size_t(ligne) + 1);
        grille[size_t(ligne)][size_t(c)] = CelluleNom(e.point1);
        grille[size_t(ligne)][size_t(c + 1)] =
            GestionGrille::FaireCellule(MiseEnForme::FormatAngleSimple(e.cle, OptSimple[10] >= 4 ? 47 : 57));
        derniere[size_t(c)] = ligne;
        colonnePrecedente = c;
        lignePrecedente = ligne;
    }
    GestionGrille::DefinirColonnes(std::vector<int16_t>(kColonnes, kColonneValeur));
    ProducteursTableaux::EcrireAvecTitre([&] {
        for (const auto& l : grille) {
            for (int c = 0; c < kColonnes; ++c) {
                ColonneTableauCourante = int16_t(c);
                GestionGrille::AjouterCellule(l[size_t(c)]);
            }
            GestionGrille::FinLigneTableau();
        }
    });
}

// ---- The year list after the solar arc --------------------------------------------------------

QString NomTexte(int16_t point) { return GestionOptions::NomPointCouleur(0, point, 4).Texte; }

void ListeAnnees()
{
    CadreUranien cadre(426);
    OptSimple[10] = 16;
    const Uranian::DialMiPoints dial = Uranian::DialDeCommande(426, OptSimple[10], ArcDirectionUranien);
    std::vector<int16_t> codes;
    for (const int16_t c : Uranian::CodesListe(
             Uranian::ListePointsUraniens(false, QStringLiteral("00"), true, QStringLiteral("-1"), 1)))
        if (c < 0 || !SansPosition(0, c)) codes.push_back(c);
    // A year of arc is a tropical year, or 360 days under the start codes 107 and 106 (with
    // option 168).
    const double annee =
        CodeDemarrage == 107 || (CodeDemarrage == 106 && OptInt[168] == 1) ? 360.0 : Uranian::kAnneeTropique;
    const auto liste = Uranian::ListeAnnees(Uranian::ConstruireMiPoints(426, codes, 0, dial), dial, JourJulienSlot[2],
                                            CalendrierSlot[2], annee);
    GestionDate::GetDat0(4, CalendrierSlot[2], JourJulienSlot[2]);
    int mois = int(MoisDat);
    const bool detaille = OptInt[18] == 1;
    // With the tables' glyphs in the alternate symbol font a quarter takes five columns: first point,
    // sign, second point, key, month; else one, the names written as text.
    const bool cinq = detaille && FonteSymbolesA;
    const size_t largeur = cinq ? 5 : 1;
    // Four quarters of a degree (three months each), read down; the month markers, the separator
    // and the first entry (the directing arc's own place) in dark grey.
    std::vector<std::vector<TypCelluleTableau>> grille;
    const std::vector<TypCelluleTableau> vide(4 * largeur, GestionGrille::FaireCellule(QString()));
    std::array<size_t, 4> lignes{};
    for (size_t n = 0; n < liste.size(); ++n) {
        const Uranian::EntreeAnnee& a = liste[n];
        const Uranian::EntreeMiPoint& e = a.entree;
        const size_t q = size_t(std::clamp(int(Vb::Int(4 * double(a.distance))), 0, 3));
        if (grille.size() <= lignes[q]) grille.resize(lignes[q] + 1, vide);
        std::vector<TypCelluleTableau>& ligne = grille[lignes[q]++];
        const size_t debut = q * largeur;
        const bool marqueur = e.point1 == -1;
        const bool gris = n == 0 || marqueur;
        const auto poser = [&](size_t colonne, TypCelluleTableau c) {
            if (gris) c.Couleur = GestionCouleurs::CouleurGrisFonce();
            ligne[debut + colonne] = std::move(c);
        };
        if (marqueur && e.point2 != -1) mois = e.point2;
        const QString cle = MiseEnForme::FormatAngle(e.cle, 47);
        if (cinq) {
            if (!marqueur) {
                if (e.point1 == e.point2) {
                    poser(1, CelluleNom(e.point1));
                } else {
                    poser(0, CelluleNom(e.point1));
                    poser(1, GestionGrille::FaireCellule(e.signe.trimmed()));
                    poser(2, CelluleNom(e.point2));
                }
            }
            // The keys and the months under each other, whatever the row holds before them.
            poser(3, GestionGrille::FaireCellule(cle));
            poser(4, GestionGrille::FaireCellule(QString::number(mois)));
            continue;
        }
        QString texte;
        if (marqueur) {
            if (e.point2 == -1) texte = QStringLiteral("---");
        } else if (e.point1 == e.point2) {
            texte = detaille ? NomTexte(e.point1) : u'*' + NomTexte(e.point1);
        } else {
            const QString signe = e.signe.trimmed();
            texte = detaille ? NomTexte(e.point1) + u' ' + signe + u' ' + NomTexte(e.point2)
                             : NomTexte(e.point1) + signe + NomTexte(e.point2);
        }
        poser(0, GestionGrille::FaireCellule(texte + u' ' + cle + u' ' + u' ' + QString::number(mois)));
    }
    std::vector<int16_t> colonnes;
    for (int q = 0; q < 4; ++q)
        if (cinq) colonnes.insert(colonnes.end(), {kColonneAnnee, kColonneSigne, kColonneSecondPoint,
                                                   kColonneValeur, kColonneValeur});
        else colonnes.push_back(kColonneAnnee);
    GestionGrille::DefinirColonnes(colonnes);
    ProducteursTableaux::EcrireAvecTitre([&] {
        for (const auto& ligne : grille) {
            for (size_t c = 0; c < ligne.size(); ++c) {
                ColonneTableauCourante = int16_t(c);
                GestionGrille::AjouterCellule(ligne[c]);
            }
            GestionGrille::FinLigneTableau();
        }
    });
}

// ---- Uranian positions ----------------------------------------------------------------------

void TableauPositions(int16_t slot, double decalage)
{
    CadreUranien cadre(411);
    OptInt[39] = 0;
    const std::vector<int16_t> codes = Uranian::CodesListe(
        Uranian::ListePointsUraniens(false, QStringLiteral("00"), false, QStringLiteral("-1"), 0));
    const bool quarantecinq = CommandeCarte == 505 || CommandeCarte == 411 || cadre.courante.Valeur() == 56;
    // The dial of directions and transits lists its two charts side by side: the table's chart,
    // then the transits of slot 3.
    std::vector<int16_t> niveaux{slot};
    if (CommandeFenetre == 419 && slot != 3 && ADesPositions(3)) niveaux.push_back(3);
    // With the tables' glyphs a point takes two columns: its glyph, then its name.
    const bool glyphes = OptInt[18] == 1;
    std::vector<int16_t> colonnesCarte = {kColonnePoint, kColonneValeur, kColonneValeur, kColonneValeur,
                                          kColonneValeur};
    if (glyphes) {
        colonnesCarte[0] = kColonneGlyphe;
        colonnesCarte.insert(colonnesCarte.begin() + 1, kColonneNomGlyphe);
    }
    // Where the tables write the signs' glyphs in a font of their own, the longitude's sign goes
    // into a narrow column of its own after the longitude, so that the folded values stay under
    // their headings.
    const bool scindee = glyphes && FonteSymbolesA;
    const size_t colonneLongitude = glyphes ? 2 : 1;
    if (scindee) colonnesCarte.insert(colonnesCarte.begin() + std::ptrdiff_t(colonneLongitude) + 1, kColonneGlyphe);
    if (quarantecinq) colonnesCarte.push_back(kColonneValeur);
    std::vector<int16_t> colonnes;
    for (size_t k = 0; k < niveaux.size(); ++k)
        colonnes.insert(colonnes.end(), colonnesCarte.begin(), colonnesCarte.end());
    GestionGrille::DefinirColonnes(colonnes);
    const size_t largeur = colonnes.size();
    const size_t cellulesNom = glyphes ? 2 : 1;

    // The longitude and its folded values of a point in a chart; blank cells without a position.
    const auto valeurs = [&](int16_t s, int16_t h) {
        if (SansPosition(s, h)) {
            for (size_t k = cellulesNom; k < colonnesCarte.size(); ++k) Cellule(QString());
            return;
        }
        double l = LongitudePoint[size_t(s)][size_t(h)];
        // The East point and its opposite are personal points of the table whatever the point
        // selection under which the chart was computed (which may have left them at 0°).
        // (Point 32 of the standard points, and a point chosen by the East point's codes.)
        if (bool oppose = false; ASTHEME::EstPointEst(h, oppose)) {
            const double zodiaque = LongitudePoint[size_t(s)][20] - LongitudeTropicalePoint[size_t(s)][20];
            l = FC::NormaliserDeuxPi(ASTHEME::LongitudePointEst(s, oppose) + zodiaque);
        }
        const double w = FC::Normaliser360(Degres(l + decalage));
        const TypTexteCouleur position = MiseEnForme::FormatPositionPoint(
            s, h, 0, 2, VitessePoint[size_t(s)][size_t(h)] < 0, false, Degres(l), -1);
        if (!ASP::AjouterCelluleScindee(position, scindee) && scindee) Cellule(QString());
        Cellule(MiseEnForme::FormatAngle(w - 22.5 * Vb::Int(w / 22.5), 47));
        if (quarantecinq) Cellule(MiseEnForme::FormatAngle(w - 45 * Vb::Int(w / 45), 47));
        Cellule(MiseEnForme::FormatAngle(w - 90 * Vb::Int(w / 90), 47));
        Cellule(MiseEnForme::FormatAngle(w, 17));
    };

    ProducteursTableaux::EcrireAvecTitre([&] {
        for (size_t k = 0; k < niveaux.size(); ++k) {
            for (size_t n = 0; n < cellulesNom; ++n) Cellule(QString());
            Cellule(GestionOptions::NomCoordonnee(1) + SeparateurDeuxPoints);
            if (scindee) Cellule(QString());
            Cellule(QStringLiteral("22°30'"));
            if (quarantecinq) Cellule(QStringLiteral("45°"));
            Cellule(QStringLiteral("90°"));
            Cellule(QStringLiteral("360°"));
        }
        GestionGrille::FinLigneTableau();
        for (const int16_t h : codes) {
            if (h < 0) {
                for (size_t k = 0; k < largeur; ++k) Cellule(QString());
                GestionGrille::FinLigneTableau();
                continue;
            }
            for (size_t k = 0; k < niveaux.size(); ++k) {
                // The second chart's row goes on from the first: a blank where the name was.
                if (k == 0) {
                    GestionGrille::AjouterCellule(CelluleNom(h));
                    if (glyphes) Cellule(GestionOptions::NomPoint(h));
                } else {
                    for (size_t n = 0; n < cellulesNom; ++n) Cellule(QString());
                }
                valeurs(niveaux[k], h);
            }
            GestionGrille::FinLigneTableau();
        }
    });
}

// ---- Six house systems of the personal points -------------------------------------------------

void TableauMaisons(int16_t slot)
{
    // With the tables' glyphs each system takes two columns: the glyphs of the main symbol font in
    // the first, those of the second font in the second.
    const bool glyphes = OptInt[18] == 1;
    CadreUranien cadre(513);
    // Under start codes 63 and 64 the chart window's levels are computed whole and each point of
    // the slot they leave is placed twice: in the natal houses, then in the slot's own.
    if (CodeDemarrage == 63 || CodeDemarrage == 64) {
        const Restaurer<int16_t> courant(SlotCourant);
        SlotCourant = 0;
        if (ModeAffichage != -1 && ModeAffichage != 7 && ADesPositions(0)) ASTHEME::LancerCalcul();
        if (SlotCourant >= 0 && SlotCourant <= 3 && ADesPositions(SlotCourant)) slot = SlotCourant;
    }
    const bool deuxFois = (CodeDemarrage == 63 || CodeDemarrage == 64) && slot != 0;
    const Restaurer<bool> avecGlyphes(AvecFonteSymboles);
    AvecFonteSymboles = glyphes;
    std::vector<int16_t> codes;
    for (const int16_t c : Uranian::CodesListe(
             Uranian::ListePointsUraniens(false, QStringLiteral("00"), false, QString(), 1)))
        if (c >= 0) codes.push_back(c);
    const QString& selection = OptStr[slot == 0 ? 10 : slot == 3 ? 20 : 11];
    const size_t lignes = 1 + 12 + codes.size();
    const size_t largeur = glyphes ? 13 : 7;
    const auto colonne = [glyphes](int16_t n) { return size_t(glyphes ? 2 * n - 1 : n); };
    std::vector<std::vector<TypCelluleTableau>> grille(lignes, std::vector<TypCelluleTableau>(largeur));
    const auto texte = [](const QString& t) {
        TypCelluleTableau c;
        c.Texte = t;
        return c;
    };
    // Charts compared level by level: the heading row opens with the level of the slot (".1." ...).
    if (TI::EstModeComparaisonMultiple()) grille[0][0] = texte(GestionOptions::LibelleNiveau(slot));
    for (int16_t n = 1; n <= 6; ++n)
        grille[0][colonne(n)] = texte(GestionOptions::NomPoint(Uranian::PointPersonnel(n)));
    for (int16_t m = 1; m <= 12; ++m) {
        bool replier = false;
        int16_t h = m, flags = 0;
        grille[size_t(m)][0] = texte(GestionOptions::NomMaison(replier, h, flags).Texte);
    }
    // A point's glyph (its abbreviation when it has none), and whether it is a glyph of the second
    // symbol font.
    const auto glyphe = [](int16_t h) {
        TypTexteCouleur g = GestionOptions::NomPointCouleur(0, h, -1);
        g.Symbole2 = g.Symbole && GR1::GetSymbolePoint(h).Symbole2;
        return g;
    };
    for (size_t i = 0; i < codes.size(); ++i)
        grille[13 + i][0] = CelluleNom(codes[i]);
    for (int16_t n = 1; n <= 6; ++n) {
        const int16_t personnel = Uranian::PointPersonnel(n);
        const QChar choix =
            personnel == 17 ? QChar(u'1') : (personnel < selection.size() ? selection[personnel] : QChar(u'0'));
        if (choix != u'1' && choix != u'2') continue;
        double declinaison = 0;
        // Placed twice, the first house of the system is the natal one; the slot's own follows.
        const double reference =
            Uranian::ReferenceMaisonsPersonnelles(deuxFois ? int16_t(0) : slot, personnel, declinaison);
        const double referenceSlot =
            deuxFois ? Uranian::ReferenceMaisonsPersonnelles(slot, personnel, declinaison) : reference;
        // The house (0..11) of a point in the system (of the natal houses, or of the slot's own),
        // -1 for the personal point itself or a point without a position.
        const auto maisonDans = [&](int16_t h, double ref) {
            if (h == personnel || SansPosition(slot, h)) return -1;
            double l = LongitudePoint[size_t(slot)][size_t(h)];
            if (personnel == 19) {
                GardeSlotCourant garde(slot);
                double dec = 0, ra = 0;
                AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, 0.0, l, dec, ra);
                l = ra;
            }
            return int(Vb::Int(FC::Normaliser360(Degres(l) - ref) / 30)) % 12;
        };
        const auto maison = [&](int16_t h) { return maisonDans(h, reference); };
        // The houses that take a point written without a glyph write all their points by name.
        std::array<bool, 12> parNoms{};
        for (const int16_t h : codes) {
            if (glyphes && glyphe(h).Symbole) continue;
            for (const int k : {maison(h), deuxFois ? maisonDans(h, referenceSlot) : -1})
                if (k >= 0) parNoms[size_t(k)] = true;
        }
        // A point put in the cell of its house row: its glyph after a blank, or its abbreviation
        // after a comma (between brackets for its place in the slot's own houses).
        const auto placer = [&](int16_t h, int k, bool second) {
            auto& rangee = grille[size_t(k + 1)];
            if (!parNoms[size_t(k)]) {
                const TypTexteCouleur g = glyphe(h);
                TypCelluleTableau& occupants = rangee[colonne(n) + (g.Symbole2 ? 1 : 0)];
                occupants.Symbole = true;
                occupants.Symbole2 = g.Symbole2;
                occupants.Texte += u' ' + (second ? Parentheses(g.Texte) : g.Texte);
            } else {
                TypCelluleTableau& occupants = rangee[colonne(n)];
                const QString a = GestionOptions::AbreviationPoint(h);
                occupants.Texte += (occupants.Texte.isEmpty() ? QString() : QStringLiteral(",")) +
                                   (second ? Parentheses(a) : a);
            }
        };
        for (size_t i = 0; i < codes.size(); ++i) {
            const int16_t h = codes[i];
            TypCelluleTableau& cellule = grille[13 + i][colonne(n)];
            if (h == personnel) {
                cellule = texte(QStringLiteral(".."));
                continue;
            }
            const int k = maison(h);
            if (k < 0) continue;
            bool replier = false;
            int16_t numero = int16_t(k + 1), flags = 0;
            cellule = texte(GestionOptions::NomMaison(replier, numero, flags).Texte);
            placer(h, k, false);
            if (deuxFois) {
                const int k2 = maisonDans(h, referenceSlot);
                int16_t numero2 = int16_t(k2 + 1);
                cellule.Texte += u' ' + Parentheses(GestionOptions::NomMaison(replier, numero2, flags).Texte);
                placer(h, k2, true);
            }
        }
    }
    std::vector<int16_t> colonnes(largeur, kColonneValeur);
    colonnes[0] = kColonnePoint;
    GestionGrille::DefinirColonnes(colonnes);
    ProducteursTableaux::EcrireAvecTitre([&] {
        for (const auto& ligne : grille) {
            for (const TypCelluleTableau& c : ligne) GestionGrille::AjouterCellule(c);
            GestionGrille::FinLigneTableau();
        }
    });
}

// ---- Planetary pictures ----------------------------------------------------------------------

// The label of a point in a picture cell: its glyph when the tables show glyphs, else its
// abbreviation (the columns are narrow).
TypTexteCouleur LibellePicture(int16_t point)
{
    const int16_t drapeaux = AvecFonteSymboles ? int16_t(-1) : int16_t(2);
    if (point == 100 || point == 101) {
        const TypTexteCouleur a = GestionOptions::NomPointCouleur(0, point == 100 ? int16_t(2) : int16_t(5), drapeaux);
        const TypTexteCouleur b = GestionOptions::NomPointCouleur(0, point == 100 ? int16_t(5) : int16_t(46), drapeaux);
        TypTexteCouleur r = a;
        r.Symbole = a.Symbole && b.Symbole;
        r.Texte = a.Texte + GestionFontes::SeparateurSymboles(r.Symbole, false) + b.Texte;
        return r;
    }
    return GestionOptions::NomPointCouleur(0, point, drapeaux);
}

TypCelluleTableau CelluleMiPointPicture(int16_t a, int16_t b, const QString& signe)
{
    const TypTexteCouleur la = LibellePicture(a), lb = LibellePicture(b);
    TypCelluleTableau c;
    c.prendre(la);
    c.Symbole = la.Symbole && lb.Symbole;
    c.Texte = la.Texte + (c.Symbole ? GestionFontes::SeparateurSymboles(true, false) : signe.trimmed()) + lb.Texte;
    return c;
}

}  // namespace

void TableauPictures(int16_t commande, int16_t slot, float orbe, const QString& texteAxes, bool avecCompteurs,
                     bool trie)
{
    CadreUranien cadre(commande);
    // The pictures are read on the dial of the harmonic option (16 for the table of the mandala axes).
    if (commande == 626) OptSimple[10] = 16;
    std::vector<int16_t> codes = Uranian::CodesListe(
        Uranian::ListePointsUraniens(false, QStringLiteral("00"), true, QStringLiteral("-1"), 1));
    const std::vector<Uranian::AxePicture> axes = Uranian::LireAxesPictures(texteAxes);
    // Only the mandala's table (626) takes the mandala axes; a combination without axes has no column.
    Uranian::ResultatPictures r;
    if (commande == 626 || !axes.empty()) r = Uranian::CalculerPictures(slot, orbe, codes, axes, OptSimple[10], trie);
    DernieresPictures = r;

    // One column per axis, filled from the top; the cells are gathered first and written row by row.
    std::vector<std::vector<TypCelluleTableau>> colonnes(r.axes.size());
    size_t plusLongue = 0;
    for (size_t i = 0; i < r.axes.size(); ++i) {
        auto& col = colonnes[i];
        const Uranian::AxePicture& a = r.axes[i];
        TypCelluleTableau titre;
        if (a.point2 >= 0) titre = CelluleMiPointPicture(a.point1, a.point2, QStringLiteral("/"));
        else titre.prendre(LibellePicture(a.point1));
        col.push_back(titre);
        if (!axes.empty())
            col.push_back(GestionGrille::FaireCellule(MiseEnForme::FormatAngle(r.longitudesAxes[i], 14)));
        col.push_back(GestionGrille::FaireCellule(MiseEnForme::FormatAngle(r.positionsAxes[i], 14)));
        for (const size_t j : r.correspondances[i]) {
            const Uranian::EntreeMiPoint& e = r.entrees[j];
            if (e.point1 == e.point2) {
                TypCelluleTableau c;
                c.prendre(LibellePicture(e.point1));
                c.Texte = QStringLiteral("* ") + c.Texte + QStringLiteral(" *");
                col.push_back(c);
            } else {
                col.push_back(CelluleMiPointPicture(e.point1, e.point2, e.signe));
            }
        }
        if (avecCompteurs) {
            // The counts of the Uranian points, three a cell, then the axis's summary.
            while (col.size() < plusLongue) col.push_back(GestionGrille::FaireCelluleVide());
            const std::vector<int16_t> points = Uranian::CodesListe(Uranian::ListeCodesPoints(false));
            QString ligne;
            int n = 0;
            for (size_t k = 0; k < points.size(); ++k) {
                const int16_t p = points[k];
                if (p < 0 || p > 46) continue;
                ligne +=
                    GestionOptions::NomPointCouleur(0, p, 4).Texte + QString::number(r.compteurs[i][size_t(p)]) + u' ';
                if (++n % 3 == 0 || k + 1 == points.size()) {
                    col.push_back(GestionGrille::FaireCellule(ligne));
                    ligne.clear();
                }
            }
            if (!ligne.isEmpty()) col.push_back(GestionGrille::FaireCellule(ligne));
            col.push_back(GestionGrille::FaireCellule(Uranian::TexteResumeAxe(r.compteurs[i])));
        }
        plusLongue = std::max(plusLongue, col.size());
    }

    GestionGrille::DefinirColonnes(std::vector<int16_t>(std::max<size_t>(1, r.axes.size()), kColonneAnnee));
    GestionGrille::SetAlignementColonnes(2);
    ProducteursTableaux::EcrireAvecTitre([&] {
        for (size_t l = 0; l < plusLongue; ++l) {
            for (size_t i = 0; i < colonnes.size(); ++i) {
                ColonneTableauCourante = int16_t(i);
                GestionGrille::AjouterCellule(l < colonnes[i].size() ? colonnes[i][l]
                                                                     : GestionGrille::FaireCelluleVide());
            }
            GestionGrille::FinLigneTableau();
        }
    });
}


void Produire(int16_t commande)
{
    switch (commande) {
    // The positions of the current slot (slot 2 for the positions command on a dial of two levels).
    case 411: TableauPositions(SlotCourant >= 0 && SlotCourant <= 3 ? SlotCourant : int16_t(0), 0); break;
    case 412: case 413: case 414: case 451: TableauMiPoints(commande); break;
    case 491: TableauDeuxCartes(); break;
    case 410:
        for (const int16_t c : {int16_t(414), int16_t(412), int16_t(413)}) TableauMiPoints(c);
        TableauPositions(0, 0);
        break;
    case 513: TableauMaisons(0); break;
    case 426: ListeAnnees(); break;
    case 626: TableauPictures(626, 0, 1.0f, QString(), true, true); break;
    case 460: {
        // The combination in use on the 22.5-degree dial with the orb of the multi-axial analysis.
        const Uranian::EtatMultiAxial e = Uranian::EtatMultiAxial::Lire();
        const Restaurer<float> harmonique(OptSimple[10]);
        OptSimple[10] = 16;
        TableauPictures(460, 0, Uranian::OrbeMultiAxial(e.indexOrbe), e.combinaisons[size_t(e.courante)], true, false);
        break;
    }
    default: break;
    }
}

void Installer()
{
    for (const int16_t c : {int16_t(410), int16_t(411), int16_t(412), int16_t(413), int16_t(414), int16_t(426),
                            int16_t(451), int16_t(491), int16_t(513), int16_t(626), int16_t(460)})
        ProducteursTableaux::Enregistrer(c, [c] { Produire(c); });

    // The captions of the directed charts.
    ServicesDesTitres.TexteArcSolaire = &Uranian::TexteArcSolaire;
    ServicesDesTitres.TexteArcComplementaire = &Uranian::TexteArcComplementaire;

    // The item menu of the dials: the dial option set, the Uranian points and their longitudes.
    Visual::ServicesMemoPopup.OptionsDialEnVigueur = &Uranian::OptionsDialEnVigueur;
    Visual::ServicesMemoPopup.ChargerOptionsDial = &Uranian::ChargerOptionsDial;
    Visual::ServicesMemoPopup.LongitudePointUranien = &Uranian::LongitudePointUranien;
    Visual::ServicesMemoPopup.ListeCodesPoints = &Uranian::ListeCodesPoints;
}

}  // namespace ProducteursUraniens

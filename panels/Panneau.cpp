/*
 * Keeps a panel's buttons in two matching forms, the records of its button file and the list of
 * tiles shown, and changes both together. The shared base creates, deletes, drops and repacks
 * buttons; the function screen and the chart bar each supply their own slot sequence, loading rule
 * and generated content. Records are changed in memory first and saved once at the end of an
 * operation. A record whose command cannot run has no tile but still holds its place, so free
 * places are looked for in the file and not among the tiles. The last part hands out bar slots.
 */
#include "panels/Panneau.h"

#include "core/Vb.h"
#include "panels/Couleurs.h"
#include "panels/Listes.h"
#include "core/EntierSur.h"

#include <algorithm>
#include <map>

namespace Metro {

QString SansAccelerateurs(const QString& legende)
{
    if (!legende.contains(u'&')) return legende;
    QString s = legende;
    // Each "&&" is parked as two currency signs while the single marks are removed, then comes
    // back as one "&": "A && &B" gives "A & B".
    s.replace(QStringLiteral("&&"), QStringLiteral("\u00A4\u00A4"));
    s.remove(u'&');
    s.replace(QStringLiteral("\u00A4\u00A4"), QStringLiteral("&"));
    return s;
}

// ---- Panneau ----

Panneau::Panneau(FichierBoutons fichier, SourcesPanneau sources)
    : m_fichier(std::move(fichier)), m_sources(std::move(sources))
{
}

int Panneau::IndexA(Place p) const
{
    for (size_t i = 0; i < m_tuiles.size(); ++i)
        if (m_tuiles[i].place == p) return static_cast<int>(i);
    return -1;
}

// The upper limit keeps the command within the int16_t of a tile. Without a Disponible source no
// button is loaded.
bool Panneau::EstBoutonCharge(const BoutonMetro& b) const
{
    return b.utilise != 0 && b.commande >= 1 && b.commande <= 32767 && m_sources.Disponible &&
           m_sources.Disponible(b.commande);
}

void Panneau::Recharger()
{
    m_tuiles.clear();
    const Grille& g = GrilleBoutons();
    for (int32_t c = g.PremiereColonne(); c <= g.DerniereColonne(); ++c)
        for (int32_t l = 0; l <= g.DerniereLigne(); ++l) {
            const BoutonMetro b = m_fichier.LirePlace({c, l});
            if (!EstBoutonCharge(b)) continue;
            m_tuiles.push_back({static_cast<int16_t>(b.commande), b.legende, b.couleurTexte, b.couleurFond, {c, l}});
        }
}

// Changes the record and the tile but does not save, so that a caller creating many buttons can
// write once; each caller must call Enregistrer afterwards. A tile already at the place is
// replaced, which keeps one tile per place.
void Panneau::CreerBouton(int16_t commande, const QString& legende, int32_t texte, int32_t fond, Place p)
{
    const BoutonMetro b = BoutonMetro::Bouton(commande, texte, fond, SansAccelerateurs(legende));
    m_fichier.EcrirePlace(p, b);
    m_fichier.Relever(p);
    const int i = IndexA(p);
    // The caption comes from the record built above, so the tile shows it without accelerator
    // marks.
    const Tuile t{commande, b.legende, texte, fond, p};
    if (i >= 0) m_tuiles[size_t(i)] = t;
    else m_tuiles.push_back(t);
}

bool Panneau::Supprimer(int i)
{
    if (i < 0 || i >= static_cast<int>(m_tuiles.size())) return false;
    m_fichier.EcrirePlace(m_tuiles[size_t(i)].place, BoutonMetro::Libre());
    // The place is read from the tile before it is erased. Later tiles then move down one index,
    // so an index kept from before the call may point to another button.
    m_tuiles.erase(m_tuiles.begin() + i);
    return Enregistrer();
}

// Works on the file records first, noting each move in a map, and brings the tiles into line at
// the end. True means the button stands at the target; it does not tell whether the file was
// written.
bool Panneau::Deposer(int i, Place cible)
{
    if (i < 0 || i >= static_cast<int>(m_tuiles.size()) || !PlaceValide(cible, false)) return false;
    const Tuile deplacee = m_tuiles[size_t(i)];
    const Place depart = deplacee.place;
    if (cible == depart) return true;
    // The dragged button's own record is freed (found by its place, so that a second button of
    // the same command keeps its record).
    const BoutonMetro enregistrement = m_fichier.LirePlace(depart);
    // Freed before the search, so that the place just left can itself take the last button pushed
    // along.
    m_fichier.EcrirePlace(depart, BoutonMetro::Libre());
    const int32_t derniere = std::max<int32_t>(0, std::min(m_lignesMax, GrilleBoutons().DerniereLigne()));
    std::map<std::pair<int32_t, int32_t>, Place> deplacements;   // old place -> new place
    const BoutonMetro occupant = m_fichier.LirePlace(cible);
    // The record decides, not the tiles, so a button hidden because its command cannot run is
    // moved on too and not overwritten.
    if (occupant.utilise != 0 && occupant.commande > 0) {
        auto valide = [this](Place p) { return PlaceValide(p, false); };
        const Place q = m_fichier.ChercherPlaceLibre(cible, derniere, valide);
        // The search result is checked again before it is relied on; the grid test comes first, so
        // only a place inside the grid is read.
        const bool trouvee = GrilleBoutons().DansGrille(q) && valide(q) && m_fichier.LirePlace(q).EstLibre();
        // "After" means a later column, or a lower row of the same column, the order in which the
        // buttons are pushed along.
        const bool apres =
            trouvee && (q.colonne > cible.colonne || (q.colonne == cible.colonne && q.ligne > cible.ligne));
        if (apres) {
            // The places from the target to the free one, in the order of the grid; each takes the
            // button of the place before it.
            std::vector<Place> suite;
            for (Place p = cible; p.colonne <= q.colonne;) {
                if (valide(p)) suite.push_back(p);
                if (p == q) break;
                p = p.ligne >= derniere ? Place{p.colonne + 1, 0} : Place{p.colonne, p.ligne + 1};
            }
            // Runs from the free end back to the target, so that each record is copied on before
            // its place is overwritten. With places A, B and free C, B goes to C, then A to B, and
            // A is left for the dragged button.
            for (size_t k = suite.size() - 1; k > 0; --k) {
                m_fichier.EcrirePlace(suite[k], m_fichier.LirePlace(suite[k - 1]));
                deplacements[{suite[k - 1].colonne, suite[k - 1].ligne}] = suite[k];
                m_fichier.Relever(suite[k]);
            }
        } else {
            // No free place after the target (a full bar, the last column of the screen): the
            // button there goes to the first free place of the panel.
            const Place q2 =
                trouvee ? q : m_fichier.ChercherPlaceLibre({GrilleBoutons().PremiereColonne(), 0}, derniere, valide);
            // Nothing but the freed place has changed so far, so putting that one record back
            // restores the file in full.
            if (!GrilleBoutons().DansGrille(q2) || !valide(q2) || !m_fichier.LirePlace(q2).EstLibre()) {
                m_fichier.EcrirePlace(depart, enregistrement);   // no room at all: the button goes back
                return false;
            }
            m_fichier.EcrirePlace(q2, occupant);
            deplacements[{cible.colonne, cible.ligne}] = q2;
            m_fichier.Relever(q2);
        }
    }
    m_fichier.EcrirePlace(cible, enregistrement);
    m_fichier.Relever(cible);
    // One pass with the finished map moves each tile at most once. Updating tiles during the shift
    // could move the same tile again when its new place is the next one's old place.
    for (Tuile& t : m_tuiles) {
        const auto it = deplacements.find({t.place.colonne, t.place.ligne});
        if (it != deplacements.end()) t.place = it->second;
    }
    // Set last and by index, so the dragged tile ends at the target whatever the map gave it.
    m_tuiles[size_t(i)].place = cible;
    Enregistrer();
    return true;
}

// Copies all button records out, empties the file, then writes them back along the slots given by
// PremiereCase and CaseSuivante. The tiles are rebuilt from the result, so indices held from
// before the call no longer apply.
void Panneau::Disposer(bool trier)
{
    // Every record that holds a button, in record order.
    std::vector<BoutonMetro> boutons;
    const Grille& g = GrilleBoutons();
    for (int32_t n = 1; n <= m_fichier.NombreLus(); ++n) {
        const BoutonMetro b = m_fichier.Lire(n);
        if (b.utilise != 0 && b.commande >= 1) boutons.push_back(b);
    }
    // Buttons with equal captions keep their record order. Case counts, so "Zoom" comes before
    // "area".
    if (trier)
        std::stable_sort(boutons.begin(), boutons.end(), [](const BoutonMetro& a, const BoutonMetro& b) {
            return QString::compare(a.legende.trimmed(), b.legende.trimmed(), Qt::CaseSensitive) < 0;
        });
    m_fichier.Vider();
    // The sequence must start after the file is emptied, because the places are tested against the
    // records as they now stand.
    std::optional<Place> p = PremiereCase();
    std::vector<BoutonMetro> restants;
    for (const BoutonMetro& b : boutons) {
        while (p && (!g.DansGrille(*p) || !m_fichier.LirePlace(*p).EstLibre())) p = CaseSuivante(*p);
        if (!p) {
            restants.push_back(b);
            continue;
        }
        m_fichier.EcrirePlace(*p, b);
        m_fichier.Relever(*p);
        p = CaseSuivante(*p);
    }
    // The sequence ran out (a small bar, a low screen): the rest take the first free places of the
    // grid where a button may stand, else any free record, so that no record is lost.
    for (const BoutonMetro& b : restants) {
        // A positive number is a free place where a button may stand and ends the search. A
        // negative one remembers the first free place that is not valid: if 3 is free but invalid,
        // libre is -3 until a valid place such as 7 replaces it; if none does, record 3 is used.
        int32_t libre = 0;
        for (int32_t n = 1; n <= g.NombreEnregistrements(); ++n) {
            const Place q = g.PlaceDuNumero(n);
            if (!m_fichier.LirePlace(q).EstLibre()) continue;
            if (PlaceValide(q, false)) {
                libre = n;
                break;
            }
            if (libre == 0) libre = -n;
        }
        if (libre == 0) continue;   // never: the records held come from this grid
        m_fichier.Ecrire(std::abs(libre), b);
        m_fichier.Relever(g.PlaceDuNumero(std::abs(libre)));
    }
    Recharger();
    Enregistrer();
}

Place PlaceGlissee(const Grille& g, float x, float y, int32_t derniereLigne)
{
    const double c = (x - g.MargeX()) / g.PasX();
    // With columns counted from the margin, 2.6 stays in column 2 and 2.8 goes to column 3.
    const double fraction = c - Vb::Int(c);
    int32_t colonne = static_cast<int32_t>(Vb::Int(c)) + (fraction > 0.7 ? 1 : 0);
    int32_t ligne = Vb::CLng((y - g.MargeY()) / g.PasY());
    colonne = std::clamp(colonne, g.PremiereColonne(), g.DerniereColonne());
    // The upper bound is raised to at least 0, since std::clamp needs a lower bound no greater
    // than the upper one.
    ligne = std::clamp(ligne, 0, std::max<int32_t>(0, std::min(derniereLigne, g.DerniereLigne())));
    return {colonne, ligne};
}

// ---- The function screen ----

float DecalageDefilement(float gauche, float dx, int32_t derniereColonne)
{
    // With last column 2 the limit is 5500. From -5000, a drag of -400 asks for -800 and would
    // reach -5800, so the shift is cut to -500.
    const float limite = float(std::max(0, derniereColonne)) * 2600.0f + 300;
    float d = 2 * dx;
    if (gauche + d < -limite) d = -limite - gauche;
    if (gauche + d > 2600) d = 2600 - gauche;
    return d;
}

int16_t ModeLancement(bool maj, bool ctrl, const QString& metr1Click)
{
    // Both keys are tested first, or Shift+Ctrl would be taken for Shift alone.
    if (maj && ctrl) return 3;
    if (maj) return 2;
    if (ctrl) return 1;
    bool ok = false;
    const double v = metr1Click.trimmed().toDouble(&ok);
    // Text that is not a number falls back to 3, as does a number out of range, so a missing or
    // damaged setting still gives a usable mode.
    const int m = ok ? Vb::EntierArrondi<int>(v, 3) : 3;
    return static_cast<int16_t>(m >= 1 && m <= 3 ? m : 3);
}

EcranFonctions::EcranFonctions(FichierBoutons fichier, SourcesPanneau sources)
    : Panneau(std::move(fichier), std::move(sources))
{
    // Replaces the base class's row limit with one worked out from the default height: (10000 -
    // 400) / 850 - 1 is about 10.3, so 10.
    ChangerHauteur(m_hauteurPic);
}

void EcranFonctions::ChangerHauteur(float hauteurPic)
{
    m_hauteurPic = hauteurPic;
    // Only the row limit changes here; tiles already placed lower down stay where they are. A
    // height of 8000 gives about 7.9, so 8.
    m_lignesMax = std::min<int32_t>(11, Vb::CLng((hauteurPic - 400) / 850 - 1));
}

// Differs from the base rule: command 0 is accepted, commands stop below 32000, and a colour of
// 0x1000000 or more keeps the record off the screen.
bool EcranFonctions::EstBoutonCharge(const BoutonMetro& b) const
{
    return b.utilise != 0 && b.commande >= 0 && b.commande < 32000 && b.couleurTexte < 0x1000000 &&
           b.couleurFond < 0x1000000 && m_sources.Disponible && m_sources.Disponible(b.commande);
}

Place EcranFonctions::PositionSuivante(Place p) const
{
    const Grille& g = GrilleBoutons();
    const float y = g.Haut(p.ligne) + 850;
    // At the default height of 10000 a column wraps once y passes 8500. The fixed limit of 9550
    // takes over for pictures higher than 11050. The column returned may lie past the grid, so
    // callers must check it.
    if (y > m_hauteurPic - 1500 || y > 9550) return {p.colonne + 1, 0};
    return {p.colonne, p.ligne + 1};
}

std::optional<Place> EcranFonctions::CaseSuivante(Place p)
{
    const Place s = PositionSuivante(p);
    if (s.colonne > GrilleBoutons().DerniereColonne()) return std::nullopt;
    return s;
}

bool EcranFonctions::LegendeMenu(int32_t commande, QString& legende, int16_t& indexCouleur) const
{
    // The help button takes its caption from the texts and not from the menus, so it is found even
    // without an Articles source.
    if (commande == 575) {
        legende = m_sources.Texte ? m_sources.Texte(5051) : QString();
        indexCouleur = GetIndexCouleurCategorie(7);
        return true;
    }
    if (!m_sources.Articles) return false;
    for (const ArticleMenuPanneau& a : m_sources.Articles()) {
        // The first item carrying the command wins. When none does, both output arguments are left
        // untouched.
        if (a.commande != commande) continue;
        legende = a.legende;
        indexCouleur = GetIndexCouleurCategorie(GetGroupeMenu(a.tableau));
        return true;
    }
    return false;
}

void EcranFonctions::Construire()
{
    m_tuiles.clear();
    int n = -1;
    if (m_fichier.NombreLus() > 0) {
        Tracer(QStringLiteral("@2 : Métro 5"));
        // Both marks are reset and then raised again by the buttons loaded below.
        m_fichier.derniereColonne = 0;
        m_fichier.derniereLigne = 0;
        bool rafraichir = false, reecrire = false;
        const QString aide = m_sources.Texte ? m_sources.Texte(5051) : QString();
        const Grille& g = GrilleBoutons();
        for (int32_t c = g.PremiereColonne(); c <= g.DerniereColonne(); ++c)
            for (int32_t l = 0; l <= g.DerniereLigne(); ++l) {
                BoutonMetro b = m_fichier.LirePlace({c, l});
                if (!EstBoutonCharge(b)) continue;
                if (b.commande == 575) {
                    // Trailing spaces are dropped before comparing, so that a padded caption does
                    // not count as another language.
                    QString stockee = b.legende;
                    while (stockee.endsWith(u' ')) stockee.chop(1);
                    if (stockee != aide) rafraichir = true;
                }
                if (rafraichir) {
                    QString legende;
                    int16_t couleur = 0;
                    // Only the caption is renewed: the stored colours are passed on and the menu's
                    // colour index is not used. A command without a menu item keeps its old
                    // caption.
                    if (LegendeMenu(b.commande, legende, couleur)) {
                        b = BoutonMetro::Bouton(static_cast<int16_t>(b.commande), b.couleurTexte, b.couleurFond,
                                                SansAccelerateurs(legende));
                        m_fichier.EcrirePlace({c, l}, b);
                        reecrire = true;
                    }
                }
                ++n;
                m_tuiles.push_back(
                    {static_cast<int16_t>(b.commande), b.legende, b.couleurTexte, b.couleurFond, {c, l}});
                m_fichier.derniereColonne = std::max(m_fichier.derniereColonne, c);
                // A button below the rows that fit is shown but does not raise the last used row,
                // which AjouterCommande takes as its search limit.
                if (l <= m_lignesMax) m_fichier.derniereLigne = std::max(m_fichier.derniereLigne, l);
            }
        if (reecrire) Enregistrer();
        Tracer(QStringLiteral("@2 : Métro 6"));
    }
    // The count starts at -1, so two loaded buttons give 1 and still lead to generation, while
    // three give 2 and do not.
    if (n <= 1) {
        Tracer(QStringLiteral("@2 : GenererPanneau"));
        Generer();
    }
}

void EcranFonctions::Reinitialiser()
{
    // Records and tiles are both cleared, since Generer starts after the last tile and skips
    // commands that have a record.
    m_fichier.Vider();
    m_tuiles.clear();
    Tracer(QStringLiteral("@2 : GenererPanneau"));
    Generer();
}

void EcranFonctions::AjouterGenere(int16_t commande, const QString& legende, int16_t indexCouleur, Place& suivante,
                                   bool& premier)
{
    // While premier is true, suivante is itself a candidate; afterwards it holds the last place
    // used, so it is moved on first.
    if (!premier) suivante = PositionSuivante(suivante);
    // Places kept by the buttons already stored are passed over.
    while (suivante.colonne <= GrilleBoutons().DerniereColonne() && !m_fichier.LirePlace(suivante).EstLibre())
        suivante = PositionSuivante(suivante);
    // With no column left the button is dropped without a message, and later calls end here too.
    if (suivante.colonne > GrilleBoutons().DerniereColonne()) return;
    premier = false;
    if (mode == 5 || mode == 7) indexCouleur = -1;
    const int32_t fond =
        m_sources.Hasard ? GetCouleurPalette(indexCouleur, m_sources.Hasard) : GetCouleurPalette(indexCouleur);
    CreerBouton(commande, legende, kBlanc, fond, suivante);
}

void EcranFonctions::Generer()
{
    // The generated buttons follow those already there (a nearly empty file keeps its buttons).
    Place suivante{0, 0};
    bool premier = true;
    // Finds the last tile in column order. Tiles at {0,0} and {0,1} leave {0,1}, so the first new
    // button tries {0,2}; with no tiles it tries {0,0} itself.
    for (const Tuile& t : m_tuiles) {
        const bool apres = t.place.colonne > suivante.colonne ||
                           (t.place.colonne == suivante.colonne && t.place.ligne >= suivante.ligne);
        if (apres) {
            suivante = t.place;
            premier = false;
        }
    }
    auto disponible = [this](int32_t c) { return m_sources.Disponible && m_sources.Disponible(c); };
    if (mode == 7 || mode == 8) {
        // The internal list starts a new file: the buttons still on the screen stay there until
        // the next build, but are no longer stored.
        m_fichier.Vider();
        for (int16_t c : LireListeCouleurs(GetEcranFonctionsDefaut())) {
            if (!disponible(c) || ABouton(c)) continue;
            QString legende;
            int16_t couleur = 0;
            if (LegendeMenu(c, legende, couleur) && !legende.isEmpty())
                AjouterGenere(c, legende, couleur, suivante, premier);
        }
    } else {
        // The help button comes first, then the menu items in their order.
        if (disponible(575) && !ABouton(575))
            AjouterGenere(575, m_sources.Texte ? m_sources.Texte(5051) : QString(), GetIndexCouleurCategorie(7),
                          suivante, premier);
        if (m_sources.Articles)
            for (const ArticleMenuPanneau& a : m_sources.Articles()) {
                const int16_t groupe = GetGroupeMenu(a.tableau);
                if (groupe < 0 || a.legende == QLatin1String("-")) continue;
                // Because each created button is recorded at once, a command found in several
                // menus gets only one button.
                if (a.commande > 0 && !a.legende.isEmpty() && !EstCommandeExclue(a.commande) &&
                    disponible(a.commande) && !ABouton(a.commande))
                    AjouterGenere(a.commande, a.legende, GetIndexCouleurCategorie(groupe), suivante, premier);
            }
    }
    Enregistrer();
}

bool EcranFonctions::AjouterCommande(int16_t commande, const QString& legende, int16_t indexCouleur)
{
    if (ABouton(commande)) return false;
    // The search is limited to the rows in use so far, or to row 0 on an empty screen.
    const Place p = m_fichier.ChercherPlaceLibre({0, 0}, std::max<int32_t>(m_fichier.derniereLigne, 0));
    if (p.colonne < GrilleBoutons().PremiereColonne()) return false;
    const int32_t fond =
        m_sources.Hasard ? GetCouleurPalette(indexCouleur, m_sources.Hasard) : GetCouleurPalette(indexCouleur);
    CreerBouton(commande, legende, kBlanc, fond, p);
    // False here means the write failed; the button already exists in memory.
    return Enregistrer();
}

// ---- The chart bars ----

GrilleBarreCarte CalculerGrilleBarre(float largeur, float hauteur, float bordFenetre)
{
    // Both counts are last indices. A window 10000 wide and 6000 high gives 5 (six columns) and 9;
    // the centring margin would be 200, so the minimum of 250 applies before the frame is added.
    GrilleBarreCarte g;
    g.colonnes = static_cast<int32_t>(Vb::Int((largeur - 250) / 1600)) - 1;
    g.lignes = static_cast<int32_t>(Vb::Int((hauteur - 500) / 500)) - 2;
    g.marge = std::max(250.0f, (largeur - float(g.colonnes + 1) * 1600) / 2) + bordFenetre;
    return g;
}

// A height of 8000 gives 13. A height of 1000 gives -1, and then PlaceValide refuses every row.
int32_t LignesMaxBarre(float hauteurBarre) { return std::min<int32_t>(22, Vb::CLng((hauteurBarre - 1000) / 500 - 1)); }

// Each call moves the cursor one step: either to the top of the next column or 500 twips down.
void PlaceSuivanteBarre(const GrilleBarreCarte& g, CurseurBarre& c)
{
    if (c.nouvelleColonne) {
        switch (c.etat) {
        case 0: c.x = g.marge; break;
        case 1: c.x = g.marge + 100 + 1500; break;
        case 2: c.x = g.marge + float(g.colonnes - 1) * 1600; break;
        case 3: c.x = g.marge + float(g.colonnes) * 1600; break;
        default: break;
        }
        // The fourth column leaves etat at 4, so the next request for a column gives 5. The caller
        // must test for 5 before using x and y, which then name no new place.
        c.etat = static_cast<int16_t>(c.etat >= 4 ? 5 : c.etat + 1);
        c.y = 1500;
        c.nouvelleColonne = false;
        return;
    }
    c.y += 500;
    // The flag acts on the next call, so the place just reached is still given. With lignes 9 the
    // limit is 4000, and the column runs from 1500 to 4500.
    if (float(g.lignes - 2) * 500 + 500 < c.y) c.nouvelleColonne = true;
}

BarreCarte::BarreCarte(FichierBoutons fichier, SourcesPanneau sources, int16_t typeCarte)
    : Panneau(std::move(fichier), std::move(sources)), m_type(typeCarte)
{
    // Holds until ChangerGrille is called. Until then the grid counts are 0 and PlaceValide in
    // strict mode refuses every place, so the grid must be set before a bar is generated.
    m_lignesMax = 22;
}

void BarreCarte::ChangerGrille(const GrilleBarreCarte& g, int32_t lignesMax)
{
    m_grille = g;
    m_lignesMax = lignesMax;
    m_fichier.ChangerGrille(Grille::Barre(g.marge));
}

bool BarreCarte::PlaceValide(Place p, bool strict) const
{
    if (!GrilleBoutons().DansGrille(p) || p.ligne > m_lignesMax) return false;
    const int32_t c = m_grille.colonnes, r = m_grille.lignes;
    // With last column 5 and last row 9, {0,2} and {2,0} are accepted, while {0,1} and {4,8} lie
    // in corner blocks.
    if ((p.colonne > 1 && p.colonne < c - 1) || (p.ligne > 1 && p.ligne < r - 1)) return true;
    if (strict) return false;
    // A button already stored in a corner stays valid there, so it can be kept or replaced by a
    // drop.
    return m_fichier.LirePlace(p).EstUtilise();
}

// The cursor belongs to the caller and keeps its position, so repeated calls go on through the
// layout and do not start again.
std::optional<Place> BarreCarte::ChercherPlaceBarre(bool strict, CurseurBarre& c) const
{
    // The default layout has at most four columns of at most 23 rows.
    for (int garde = 0; garde < 200; ++garde) {
        PlaceSuivanteBarre(m_grille, c);
        if (c.etat == 5) return std::nullopt;
        const Place p = GrilleBoutons().PlaceDe(c.x, c.y);
        if (PlaceValide(p, strict)) return p;
    }
    return std::nullopt;
}

std::optional<Place> BarreCarte::PremiereCase()
{
    m_curseurDisposition = CurseurBarre{};
    return ChercherPlaceBarre(true, m_curseurDisposition);
}

// The place passed in is ignored; the shared cursor knows where the sequence stands. PremiereCase
// must be called first to reset it.
std::optional<Place> BarreCarte::CaseSuivante(Place)
{
    return ChercherPlaceBarre(true, m_curseurDisposition);
}

bool BarreCarte::EstBoutonCharge(const BoutonMetro& b) const { return Panneau::EstBoutonCharge(b); }

void BarreCarte::Construire()
{
    m_tuiles.clear();
    m_fichier.derniereColonne = 0;
    m_fichier.derniereLigne = 0;
    bool perime = false, reecrire = false;
    // Bar captions are stored as "caption|tool tip", so the help text is compared with the
    // separator after it and an empty tip.
    const QString aide = (m_sources.Texte ? m_sources.Texte(5051) : QString()) + u'|';
    const Grille& g = GrilleBoutons();
    for (int32_t c = 0; c <= g.DerniereColonne(); ++c)
        for (int32_t l = 0; l <= g.DerniereLigne(); ++l) {
            BoutonMetro b = m_fichier.LirePlace({c, l});
            // Only the command is tested here. A record not in use can therefore have its caption
            // renewed below, but gets no tile.
            if (b.commande < 1 || b.commande > 32767) continue;
            if (b.commande == 575) {
                QString stockee = b.legende;
                while (stockee.endsWith(u' ')) stockee.chop(1);
                // Once set, this stays on for the rest of the scan, so buttons read before the
                // help button keep their captions.
                if (stockee != aide) perime = true;
            }
            const bool connue = m_sources.Disponible && m_sources.Disponible(b.commande);
            if (perime && connue && m_sources.LegendeBarre) {
                b.legende = m_sources.LegendeBarre(b.commande);
                m_fichier.EcrirePlace({c, l}, b);
                reecrire = true;
            }
            if (connue && b.utilise != 0) {
                // Read back from the file, so the tile carries the caption as the record holds it
                // after a refresh.
                const BoutonMetro r = m_fichier.LirePlace({c, l});
                m_tuiles.push_back(
                    {static_cast<int16_t>(r.commande), r.legende, r.couleurTexte, r.couleurFond, {c, l}});
                m_fichier.Relever({c, l});
            }
        }
    if (reecrire) Enregistrer();
    if (m_tuiles.empty()) Generer();
}

void BarreCarte::Reinitialiser()
{
    m_fichier.Vider();
    m_tuiles.clear();
    Generer();
}

void BarreCarte::Generer()
{
    CurseurBarre curseur;
    for (int16_t c : LireListeCouleurs(GetPanneauxDefaut())) {
        // All the tests come before a place is asked for, so a skipped command leaves no gap in
        // the layout.
        if (!m_sources.Disponible || !m_sources.Disponible(c) || EstExclueBarre(c) || ABouton(c)) continue;
        // Option sets are judged only by having a name; the OffertBarre test is not applied to
        // them.
        if (c == 269 || (c >= 901 && c <= 999)) {
            if (!m_sources.JeuOptionsNomme || !m_sources.JeuOptionsNomme(c)) continue;
        } else if (m_sources.OffertBarre && !m_sources.OffertBarre(c)) {
            continue;
        }
        // A narrow window repeats its edge columns: a place taken already is passed over.
        std::optional<Place> p = ChercherPlaceBarre(true, curseur);
        while (p && !m_fichier.LirePlace(*p).EstLibre()) p = ChercherPlaceBarre(true, curseur);
        // The cursor has run out of columns, so no later command could be placed either.
        if (!p) break;
        const QString legende = m_sources.LegendeBarre ? m_sources.LegendeBarre(c) : QString();
        CreerBouton(c, legende, GetCouleurTexteBarre(true), GetCouleurFondBouton(1.1f), *p);
    }
    Enregistrer();
}

bool BarreCarte::AjouterCommande(int16_t commande)
{
    if (ABouton(commande)) return false;
    // Strict, so that an automatic button is not put in a corner block.
    auto valide = [this](Place p) { return PlaceValide(p, true); };
    const Place p = m_fichier.ChercherPlaceLibre({0, 0}, std::max<int32_t>(m_fichier.derniereLigne, 0), valide);
    // The result is checked again before use; PlaceValide goes first because it also confirms that
    // the place is inside the grid.
    if (!PlaceValide(p, true) || !m_fichier.LirePlace(p).EstLibre()) return false;
    const QString legende = m_sources.LegendeBarre ? m_sources.LegendeBarre(commande) : QString();
    CreerBouton(commande, legende, kBlanc, GetCouleurFondBouton(1.1f), p);
    return Enregistrer();
}

// ---- The bar slots ----

int EmplacementsBarres::Emplacement(int16_t typeCarte, bool* reaffecte)
{
    if (reaffecte) *reaffecte = false;
    // The clock rises on each call, so a smaller usage number means a slot used longer ago.
    ++m_horloge;
    int libre = -1, ancien = 0;
    for (int i = 0; i < kNombre; ++i) {
        // Type 0 marks a free slot, so a real chart kind must have another number.
        if (m_types[size_t(i)] == typeCarte) {
            m_usage[size_t(i)] = m_horloge;
            return i;
        }
        if (m_types[size_t(i)] == 0 && libre < 0) libre = i;
        if (m_usage[size_t(i)] < m_usage[size_t(ancien)]) ancien = i;
    }
    // A free slot is preferred whatever its old usage number. If slots 0 to 10 were filled at
    // times 1 to 11 and slot 0 was used again at 12, a new kind takes slot 1.
    const int slot = libre >= 0 ? libre : ancien;
    if (reaffecte) *reaffecte = libre < 0;
    m_types[size_t(slot)] = typeCarte;
    m_usage[size_t(slot)] = m_horloge;
    return slot;
}

}  // namespace Metro

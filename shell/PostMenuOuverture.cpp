// The opening of the chart parameters dialog: the designer's controls, the tables of the
// layouts by command, the four phases and the choice groups.

#include "shell/PostMenu.h"

#include "astro/SphereLocale.h"
#include "astro/Symboliques.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "drawing/EtatDessin.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/PostMenuGestion.h"
#include "charts/Saisie.h"
#include "core/Ressources.h"
#include "core/VbFormat.h"
#include "astro/ThemesDerives.h"
#include "options/JeuxOptions.h"
#include "options/ListesPoints.h"
#include "drawing/PointsSupplementaires.h"
#include "drawing/Predicats.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/MemoMenu.h"
#include "options/Options.h"
#include "shell/ClassesCommandes.h"
#include "shell/Clavier.h"
#include "shell/EtatFenetres.h"
#include "shell/FichiersReglages.h"
#include "shell/NiveauxCarte.h"
#include "shell/TableCommandes.h"

#include <QFile>
#include <algorithm>
#include <initializer_list>

namespace {

using Ressources::T;

QStringList Champs(const QString& ligne)
{
    // Empty fields are kept, so "a", two tabs and "b" give three fields and the column count stays
    // reliable.
    return ligne.split(u'\t');
}

}  // namespace

// ==================== The tables ====================

namespace PostMenuDonnees {

// Reads one row per line in seven tab-separated columns. A malformed row is dropped and its line
// number, counted from 1 with blank and comment lines included, is added to the error list if the
// caller gave one.
std::vector<DispositionCommande> LireDispositions(const QString& texte, QStringList* erreurs)
{
    std::vector<DispositionCommande> lignes;
    int n = 0;
    for (const QString& brute : texte.split(u'\n')) {
        ++n;
        // Only the carriage return is removed from a filled line: trimming it would also take away
        // tabs at its ends and change the field count.
        const QString l = brute.trimmed().isEmpty() ? QString() : QString(brute).remove(u'\r');
        if (l.isEmpty() || l.startsWith(u'#')) continue;
        const QStringList c = Champs(l);
        bool ok = c.size() == 7;
        DispositionCommande d;
        if (ok) {
            bool a = false, b = false, e = false, f = false;
            d.commande = int16_t(c[0].toInt(&a));
            d.disposition = c[1].trimmed();
            d.modeAspects = int16_t(c[2].toInt(&b));
            d.modeLieu2 = int16_t(c[3].toInt(&e));
            d.astuce = c[4].trimmed();
            // The sixth column is a set of letters in any order. "SZ" turns on the house system
            // and the zodiac choice and leaves the other two off; unknown letters have no effect.
            d.avecSysMais = c[5].contains(u'S');
            d.ascFixe = c[5].contains(u'A');
            d.choixZodiaque = c[5].contains(u'Z');
            d.tableauDates = c[5].contains(u'T');
            d.nombreZodiaques = int16_t(c[6].toInt(&f));
            // All four numeric columns must parse and the command must not be negative, otherwise
            // the row is rejected as a whole.
            ok = a && b && e && f && d.commande >= 0;
        }
        if (ok) lignes.push_back(d);
        else if (erreurs) *erreurs << QString::number(n);
    }
    return lignes;
}

// Works like the reader of the layouts, with three columns: command, flags and choice. Line
// numbers in the error list follow the same count.
std::vector<PresentationCommande> LirePresentations(const QString& texte, QStringList* erreurs)
{
    std::vector<PresentationCommande> lignes;
    int n = 0;
    for (const QString& brute : texte.split(u'\n')) {
        ++n;
        const QString l = QString(brute).remove(u'\r');
        if (l.trimmed().isEmpty() || l.startsWith(u'#')) continue;
        const QStringList c = Champs(l);
        bool a = false, b = false;
        PresentationCommande p;
        // With a wrong column count both flags stay false, so the row falls into the same error
        // branch as a number that does not parse.
        if (c.size() == 3) {
            p.commande = int16_t(c[0].toInt(&a));
            p.drapeaux = c[1].trimmed();
            p.choix = int16_t(c[2].toInt(&b));
        }
        if (a && b) lignes.push_back(p);
        else if (erreurs) *erreurs << QString::number(n);
    }
    return lignes;
}

namespace {
// Reads a table embedded in the program through Qt's resource system. A file that cannot be opened
// gives an empty text, and therefore an empty table rather than an error.
QString LireRessource(const QString& nom)
{
    QFile f(QStringLiteral(":/commandes/") + nom);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}
}  // namespace

// The table is parsed at the first call and kept for the life of the program, so references and
// iterators into it stay valid. No error list is passed, so malformed rows simply go missing.
const std::vector<DispositionCommande>& Dispositions()
{
    static const std::vector<DispositionCommande> t = LireDispositions(LireRessource(QStringLiteral("PostMenu.tsv")));
    return t;
}

const std::vector<PresentationCommande>& Presentations()
{
    // Parsed once like the layouts, also without an error list.
    static const std::vector<PresentationCommande> t =
        LirePresentations(LireRessource(QStringLiteral("PostMenuPresentations.tsv")));
    return t;
}

std::vector<int16_t> SystemesMaisonsProposes()
{
    // Placidus, Campanus, Regiomontanus, Koch, Topocentric, Alcabitius, Porphyry, the unequal
    // Hindu and semi-equal systems, whole signs; the equal houses from the Ascendant and from the
    // MC, the meridian systems, Morinus, the 8 houses, Asc-MC; the three systems of the test
    // start codes.
    static constexpr int16_t kOrdre[] = {0, 3, 2, 1, 10, 12, 4, 6, 8, 11, 5, 7, 14, 13, 15, 16, 17, 18, 9, 19, 20, 21,
                                         100, 101, 102, 103, 104, 105, 106};
    std::vector<int16_t> l;
    // The order of the array is the order in which the systems are offered; those that cannot be
    // calculated are left out without disturbing it.
    for (const int16_t s : kOrdre)
        if (SphereLocale::SystemeMaisonsCalculable(s)) l.push_back(s);
    return l;
}

}  // namespace PostMenuDonnees

// ==================== The designer's form ====================

namespace {
// Sets position, size and visibility together, so a later call without the last argument makes a
// hidden control visible again.
void Placer(Controle& c, int32_t l, int32_t t, int32_t w, int32_t h, bool visible = true)
{
    c.Left = l;
    c.Top = t;
    c.Width = w;
    c.Height = h;
    c.Visible = visible;
}
}  // namespace

// Gives each control its starting geometry. The layouts rely on it: they compute widths from the
// left margins set here and stack rows from the first item's top. Frames that belong to particular
// commands start hidden.
ModelePostMenu::ModelePostMenu()
{
    Placer(CadDonnees, 90, 60, 11415, 1100);
    Placer(CmdSaisie, 10080, 180, 1275, 810);
    // The three data rows are 270 apart, with tops at 280, 550 and 820.
    for (int b = 0; b < 3; ++b) {
        Placer(LibDonnees[b], 120, 280 + 270 * b, 8400, 255);
        Placer(CmdIniH[b], 8600, 280 + 270 * b, 375, 255);
        CmdIniH[b].Caption = QStringLiteral("H");
        Placer(CmdCopier[b], 9000, 280 + 270 * b, 375, 255);
    }
    // The captions do not follow the indexes: button 1 reads "3" and button 2 reads "2".
    CmdCopier[0].Caption = QStringLiteral("1");
    CmdCopier[1].Caption = QStringLiteral("3");
    CmdCopier[2].Caption = QStringLiteral("2");
    Placer(CmdCopier[3], 9400, 820, 495, 255, false);
    CmdCopier[3].Caption = QStringLiteral("-2");
    Placer(CmdIniHeure, 9400, 550, 375, 255);
    CmdIniHeure.Caption = QStringLiteral("h");
    Placer(CmdMoins1R, 1500, 820, 2400, 315);
    Placer(CmdPlus1R, 4000, 820, 2400, 315);
    Placer(LibLieu2, 120, 1100, 2000, 255);
    Placer(ChkLieu2, 120, 1100, 6000, 255);
    Placer(ChxLieu2[0], 2400, 1100, 3600, 255);
    Placer(ChxLieu2[1], 6100, 1100, 3600, 255);
    Placer(ComLieu, 2400, 1100, 6000, 315);
    Placer(LibLieu3, 120, 1400, 2000, 255);
    Placer(CadLieu3, 2400, 1400, 7400, 300);
    Placer(ChxLieu3[0], 0, 0, 3600, 255);
    Placer(ChxLieu3[1], 3700, 0, 3600, 255);
    Placer(NewFen, 90, 0, 3600, 255);
    Placer(CadPres, 90, 0, 3600, 2800, false);
    Placer(Cad3niveaux, 0, 0, 3800, 1200, false);
    Placer(CmdExt, 0, 0, 900, 255, false);
    Placer(CadFirst, 90, 0, 3600, 800, false);
    Placer(Cad2, 90, 0, 3800, 800, false);
    Placer(CadAsp, 0, 0, 3800, 2100, false);
    Placer(CadHarmo, 0, 0, 3800, 1500, false);
    for (int i = 0; i < 4; ++i) Placer(ChxHarmo[i], 90, 280 + 270 * i, 3600, 255);
    Placer(CadTxt, 0, 0, 3800, 700, false);
    Placer(TxtTxt, 90, 280, 3620, 315);
    Placer(CadCmd, 90, 0, 3600, 700, false);
    Placer(CmdCmd, 90, 280, 3420, 315);
    Placer(CadDir1, 90, 0, 3600, 2000, false);
    Placer(ChkLati, 90, 0, 3400, 255);
    Placer(CadHor, 90, 0, 11415, 800, false);
    Placer(TxtHor, 90, 280, 11235, 400);
    Placer(CadAge, 0, 0, 3800, 1200, false);
    Placer(ChkMais2, 90, 280, 3600, 255);
    Placer(ChkAge, 90, 550, 3680, 255);
    Placer(LibAge, 90, 830, 1800, 255);
    Placer(TxtAge, 2000, 820, 800, 285);
    Placer(CadPla, 0, 0, 3800, 1000, false);
    Placer(ChkHemSud, 90, 0, 3600, 255, false);
    Placer(ChkSysMais, 0, 0, 3800, 255, false);
    Placer(CadWitte, 0, 0, 3800, 700, false);
    Placer(ComWitte, 90, 280, 3600, 315);
    Placer(ChkRegresse, 90, 0, 3600, 255, false);
    Placer(Chk1, 90, 0, 3600, 255, false);
    Placer(Chk3, 90, 0, 3480, 255, false);
    Placer(Chk4, 90, 0, 3600, 255, false);
    Placer(ChkTableau, 90, 0, 3600, 255, false);
    Placer(ChkFeDessin, 90, 0, 3600, 255, false);
    Placer(CadFeDessin, 90, 0, 3600, 1000, false);
    Placer(ChkAffReglette, 0, 0, 3800, 255, false);
    Placer(CadReglette, 0, 0, 3800, 1800, false);
    Placer(ChkRegletteMin, 90, 0, 3600, 255);
    Placer(CadLieuLocal, 0, 0, 5925, 1400, false);
    for (int k = 0; k < 3; ++k) Placer(ComLieuLocal[k], 90, 280 + 360 * k, 5745, 315);
    Placer(CadGeodesique, 0, 0, 5925, 700, false);
    Placer(ComGeodesique, 90, 280, 5745, 315);
    Placer(CadDC, 0, 0, 3800, 700, false);
    Placer(ComDC, 90, 280, 3600, 315);
    Placer(CadOptGo, 0, 0, 3800, 700, false);
    Placer(ComOptGo, 90, 280, 3600, 315);
    Placer(ImgLogo, 11600, 180, 2350, 2350);
    for (int i = 0; i < 3; ++i) Placer(CmdOP[i], 0, 0, 1095, 375);
    // These arrays start with a single item, which serves as the template that the choice groups
    // copy when they grow. Item 0 must therefore remain present.
    ChxAff.assign(1, Controle{});
    Fct3.assign(1, Controle{});
    ChxFirst.assign(1, Controle{});
    Chx2.assign(1, Controle{});
    ChkPla.assign(1, Controle{});
    ChxFeDessin.assign(1, Controle{});
    for (Tableau* t : {&ChxAff, &Fct3, &ChxFirst, &Chx2, &ChkPla, &ChxFeDessin}) Placer((*t)[0], 90, 280, 3480, 255);
    // Items 1 and up of these arrays are loaded at run time.
    auto chargeables = [](auto& tableau, int32_t largeur) {
        // Only item 0 exists and shows at first. The others wait at the same spot until a layout
        // marks them as existing and places them.
        for (size_t k = 0; k < tableau.size(); ++k) {
            Placer(tableau[k], 90, 280, largeur, 255, k == 0);
            tableau[k].Existe = k == 0;
        }
    };
    chargeables(ChxAsp, 3680);
    chargeables(ChxDir1, 3400);
    chargeables(ChxReglette, 3600);
}

// ==================== Helpers ====================

double ModelePostMenu::Largeur(const QString& texte) const
{
    // Without a measuring service the width is estimated at 90 per character, so ten characters
    // count as 900.
    return ServicesParametres.LargeurTexte ? ServicesParametres.LargeurTexte(texte) : 90.0 * texte.size();
}

void ModelePostMenu::Cocher(Tableau& t, int i)
{
    // Ticks one item and clears the rest. An index outside the array, such as -1, clears them all.
    // No click handler runs.
    for (size_t k = 0; k < t.size(); ++k) t[k].Valeur = (int(k) == i);
}

// Looks only at the first n items and skips those that do not exist, so a tick left on a leftover
// item is not reported. The result is -1 when nothing is ticked.
int ModelePostMenu::Coche(const Tableau& t, int n)
{
    for (int k = 0; k < n && k < int(t.size()); ++k)
        if (t[size_t(k)].Existe && t[size_t(k)].Valeur) return k;
    return -1;
}

// Takes the tick from an option slot and also overwrites the help topic. A layout that wants
// another topic must set it after this call, as commands 41 and 407 do.
void ModelePostMenu::CocherCaseOption(Controle& c, int16_t slot)
{
    c.Valeur = FC::OptionOui(slot);
    c.Aide = CommandePrecedente;
}

// Maps a group number to its frame, with null for an unknown number.
Controle* ModelePostMenu::CadreDeGenre(int genre)
{
    switch (genre) {
    case 1: return &CadFirst;
    case 2: return &Cad2;
    case 3: return &CadAsp;
    case 4: return &CadPres;
    case 5: return &CadPla;
    case 6: return &CadFeDessin;
    case 7: return &CadDC;
    case 8: return &CadOptGo;
    default: return nullptr;
    }
}

// Groups 3, 7 and 8 have a frame but give null here: the first uses the aspect array, the other
// two use drop-down lists.
Tableau* ModelePostMenu::ItemsDeGenre(int genre)
{
    switch (genre) {
    case 1: return &ChxFirst;
    case 2: return &Chx2;
    case 4: return &ChxAff;
    case 5: return &ChkPla;
    case 6: return &ChxFeDessin;
    default: return nullptr;
    }
}

// Assigning a tick does not run the click handler, so these helpers call it themselves, after the
// tick is in place.
void ModelePostMenu::CocherChxAff(int i) { Cocher(ChxAff, i); ChxAff_Click(i); }
void ModelePostMenu::CocherChxFirst(int i) { Cocher(ChxFirst, i); ChxFirst_Click(i); }
void ModelePostMenu::CocherChx2(int i) { Cocher(Chx2, i); Chx2_Click(i); }
void ModelePostMenu::CocherFct3(int i) { Cocher(Fct3, i); Fct3_Click(i); }
// Unlike its neighbours, this one ticks without running a handler.
void ModelePostMenu::CocherChxAsp(int i) { Cocher(ChxAsp, i); }

// ==================== Choice groups ====================

void ModelePostMenu::ConstruireGroupeChoix(int genre, int colonnes, int nombre, int32_t largeur, int selection,
                                           int32_t aide)
{
    // Groups 1, 2, 4 and 6 are option buttons that grow on demand, 3 uses the aspect array, 5 is a
    // set of check boxes, one per offered point, and 7 and 8 fill a drop-down list. An unknown
    // group does nothing.
    Controle* cadre = CadreDeGenre(genre);
    if (!cadre) return;
    cadre->Visible = true;
    cadre->Left = 90;
    if (genre == 3 || (genre >= 1 && genre <= 4) || genre == 6) {
        int choisi = 0;
        if (genre == 3) {
            // The aspect array is not enlarged here, so the count is limited to its size.
            nombre = std::clamp(nombre, 0, int(ChxAsp.size()));
            for (int i = 0; i < nombre; ++i) {
                ChxAsp[size_t(i)].Visible = ChxAsp[size_t(i)].Existe = true;
                if (i == selection) choisi = i;
            }
            // A selection outside the group, such as -1, leaves the first item ticked, so an
            // option group never opens without a choice.
            Cocher(ChxAsp, choisi);
        } else {
            Tableau& t = *ItemsDeGenre(genre);
            // New items are copies of item 0 and inherit its place and width. Callers must build
            // the group before writing captions, since items 1 and up may not exist until now.
            if (int(t.size()) < nombre) t.resize(size_t(nombre), t[0]);
            for (int i = 0; i < nombre; ++i) {
                Controle& c = t[size_t(i)];
                c.Existe = true;
                if (i > 0) c.Valeur = false;
                // The visibility of the presentation items is left as it is, and a disabled one is
                // not ticked below even if it is the stored choice.
                if (genre != 4) c.Visible = true;
                if (i == selection && (genre != 4 || c.Enabled)) choisi = i;
                // For group 1 the help argument is only a switch: any positive value gives the
                // previous command as topic. Group 2 uses the argument itself.
                if (aide > 0 && genre == 1) c.Aide = CommandePrecedente;
                else if (aide > 0 && genre == 2) c.Aide = aide;
            }
            // Items beyond the count, left by a larger group, are kept in the array but hidden and
            // marked as not existing, so that the search for a ticked item passes over them.
            for (size_t i = size_t(nombre); i < t.size(); ++i) t[i].Existe = t[i].Visible = false;
            Cocher(t, choisi);
        }
    } else if (genre == 5) {
        ChkPla.assign(1, ChkPla[0]);
        // The count passed by the caller is not used for the points; the loop below makes its own.
        nombre = 0;
        QString& choix = OptStr[7];
        // The loop writes to positions 0 to 46, so the choice string is first padded with zeros to
        // 47 characters.
        if (choix.size() < 47) choix = choix.leftJustified(47, u'0');
        const QString& selectionPoints = OptStr[11];
        for (int16_t p = 0; p <= 46; ++p) {
            const QChar ch = p < selectionPoints.size() ? selectionPoints[p] : u'0';
            // Without the service, points 0 to 18 except 17 count as masked.
            const bool masque = ServicesParametres.PointMasqueSansHeure ? ServicesParametres.PointMasqueSansHeure(p)
                                                                        : p <= 18 && p != 17;
            // A point gets a box only if the selection string marks it 1 or 2, and it is either
            // secondary or masked.
            const bool offert = (ch == u'1' || ch == u'2') && (GestionListeCarte::EstPointSecondaire(p) || masque);
            if (!offert) {
                // The choice of a point that gets no box is cleared, so an old choice the user
                // cannot see does not stay in force.
                choix[p] = u'0';
                continue;
            }
            // The first offered point uses the template itself; each later one adds a copy and
            // fills it in.
            if (nombre > 0) ChkPla.push_back(ChkPla[0]);
            Controle& c = ChkPla.back();
            c.Existe = c.Visible = true;
            // Points are skipped, so the position of a box does not give its point. The tag keeps
            // the number: if only 3 and 12 are offered, box 1 carries "12".
            c.Tag = QString::number(p);
            // The width must be set before the caption, which is shortened to fit it.
            c.Width = 1780;
            AjusterLegende(c, GestionOptions::NomPoint(p), 2);
            c.Valeur = choix[p] != u'0';
            if (aide > 0) c.Aide = aide;
            ++nombre;
        }
    } else if (genre == 7) {
        cadre->Caption = T(4771);
        ComDC.ViderListe();
        // Entry 0 is offered only for drawing type 11. The count is an exclusive upper bound, so a
        // count of 5 gives entries 1 to 4 for other types.
        const int debut = TypeDessinCarte == 11 ? 0 : 1;
        int choisi = -1;
        for (int i = debut; i < nombre; ++i) {
            int16_t code = 0;
            QString libelle;
            Quiran::NomVarga(int16_t(i), code, libelle);
            ComDC.AjouterElement(libelle, code);
            // The selection is compared with the code of the entry, not with its row, and the
            // first match wins.
            if (code == selection && choisi < 0) choisi = ComDC.Elements.size() - 1;
        }
        // An unknown selection falls back to the first row, and an empty list must have index -1.
        ComDC.ListIndex = ComDC.Elements.isEmpty() ? -1 : std::max(choisi, 0);
        VisCadDC = true;
    } else if (genre == 8) {
        cadre->Caption = T(4844);
        ComOptGo.ViderListe();
        int choisi = -1;
        // The test on the last index repeats the rule of the menu: with zero or less there are no
        // sets and the list stays empty, even if the first index is also zero.
        for (int16_t a = PremierJeuOptions; DernierJeuOptions > 0 && a <= DernierJeuOptions; ++a) {
            // Each entry shows the caption of its item of the main window's option-set menu.
            const QString legende = LegendeJeuOptions(a);
            // A set without a usable caption is listed under its number. The number is also the
            // entry's data, which the click handler reads back.
            ComOptGo.AjouterElement(legende.isEmpty() ? QString::number(a) : legende, a);
            if (a == selection) choisi = ComOptGo.Elements.size() - 1;
        }
        ComOptGo.ListIndex = ComOptGo.Elements.isEmpty() ? -1 : std::max(choisi, 0);
        VisCadOptGo = true;
    }
    // The frame's tag carries the item count; for the points it is the count made by the loop.
    cadre->Tag = QString::number(nombre);
    // Only a single-column group takes its width from here, with 0 meaning 3600. A group with more
    // columns keeps the width its frame already has.
    if (colonnes == 1) cadre->Width = largeur == 0 ? 3600 : largeur;
    // The visibility flags are not set here for groups 4, 5 and 6, so a layout that uses one of
    // them has to see to its flag, as command 104 does.
    switch (genre) {
    case 1: VisCadFirst = true; ColonneCadFirst = int16_t(colonnes); break;
    case 2: VisCad2 = true; ColonneCad2 = int16_t(colonnes); break;
    case 3: VisCadAsp = true; ColonneCadAsp = int16_t(colonnes); break;
    case 4: ColonneCadPres = int16_t(colonnes); break;
    case 5: ColonneCadPla = int16_t(colonnes); break;
    default: break;
    }
}

void ModelePostMenu::PlacerCadreCommande(int32_t largeur)
{
    CadCmd.Visible = true;
    CadCmd.Left = 90;
    CadCmd.Width = largeur;
    // The button keeps the same margin on both sides: a frame of 3600 with a left margin of 90
    // gives 3420.
    CmdCmd.Width = largeur - 2 * CmdCmd.Left;
}

void ModelePostMenu::PlacerCadreTexte(int32_t largeur)
{
    // Start code 239 keeps the text frame hidden even when a layout asks for it.
    VisCadTxt = CodeDemarrage != 239;
    CadTxt.Visible = VisCadTxt;
    CadTxt.Width = largeur;
    TxtTxt.Width = largeur - 2 * TxtTxt.Left;
    // The box height follows the frame, so the frame's height must be set before this call. The
    // starting height of 700 gives 370.
    TxtTxt.Height = CadTxt.Height - 330;
}

// Turns the shared text box into a disabled notice and makes its frame tall enough for the text.
void ModelePostMenu::AfficherTexteInfo(int32_t largeur, const QString& texte)
{
    TxtTxt.Texte = texte;
    TxtTxt.Gras = false;
    TxtTxt.Enabled = false;
    // The height is 500 plus 400 for each estimated line. In a width of 3600, 2920 is usable, so a
    // text 9000 wide counts as 3 lines and gives 1700. The lower bound of 1 prevents a division by
    // zero in a narrow frame.
    CadTxt.Height = 500 + 400 * int32_t(std::nearbyint(Largeur(texte) / std::max(1, largeur - 680)));
    PlacerCadreTexte(largeur);
}

// ==================== Opening ====================

void ModelePostMenu::Ouvrir()
{
    m_visible = true;
    // The second level is named after this dialog's command: a legend an earlier dialog gave it
    // (the solar-arc chart of the 90° directions) is not this command's.
    TitreNiveau2.clear();
    // The order matters: the first phase clears the flags and modes that the second sets from the
    // command's layout, so running it later would erase that layout.
    Phase1();
    Phase2();
    Phase3();
    Phase4();
}

namespace PostMenu {

// Clears from three option strings the points that the point lists do not offer. The position in a
// string is the point's number.
void RetirerPointsIndisponibles()
{
    const QString offerts = GestionOptions::ListeCodesPointsOfferts(2, true, 0);
    // An empty list is taken as no information. Going on would clear almost every point.
    if (offerts.isEmpty()) return;
    std::array<bool, 47> offert{};
    // The two external points.
    offert[24] = offert[25] = true;
    // The list is a run of two-digit codes without separators: "0012" offers points 0 and 12. A
    // single character left at the end is ignored, as are pairs that are not numbers or lie beyond
    // 46.
    for (qsizetype i = 0; i + 2 <= offerts.size(); i += 2) {
        bool ok = false;
        const int code = offerts.mid(i, 2).toInt(&ok);
        if (ok && code >= 0 && code < int(offert.size())) offert[size_t(code)] = true;
    }
    for (const int k : {10, 11, 20}) {
        QString& chaine = OptStr[size_t(k)];
        // Only marks other than 0 and 9 are cleared. If point 1 is not offered, "119" becomes
        // "109", while a 9 stays whatever its point. Positions beyond the 47 known points are left
        // alone.
        for (qsizetype p = 0; p < chaine.size() && p < qsizetype(offert.size()); ++p)
            if (!offert[size_t(p)] && chaine[p] != u'0' && chaine[p] != u'9') chaine[p] = u'0';
    }
}

}  // namespace PostMenu

// Brings the dialog's state back to neutral values, because the model and the globals may still
// hold those of the previous command. A new flag that a layout turns on needs its reset here too.
void ModelePostMenu::Phase1()
{
    // The frame captions end as the interface language writes them (English: no blank).
    PostMenuGestion::DefinirSuffixeLibelle(LangueCourante == 2);
    DialogueParametresOuvert = true;
    HarmoniqueParAge = false;
    // The option set in force, selected again by Cancel when the set list chose another one.
    JeuOptionsInitial = JeuOptionsCourant;
    AS::SauverChargerSession(0, false);
    TroisNiveauxChoisis = false;
    // The tools palette's time step is set up for the new chart command.
    if (Clavier::Services.InitAvanceTemps) Clavier::Services.InitAvanceTemps();
    AS::InitRegleNiveaux(CommandeCarte);
    MarquesNiveaux.fill(0);
    RechercheArriere = false;
    RevolutionsCalculees = false;
    // A point that no list offers is never shown by the chart the dialog prepares.
    PostMenu::RetirerPointsIndisponibles();
    ChargementEnCours = true;
    // The form ends 200 past the logo: 11600 + 2350 + 200 gives 14150.
    LargeurForm = ImgLogo.Left + ImgLogo.Width + 200;
    Caption = T(4932) + QStringLiteral(" : ") + TitreDialogue;
    menIni1.Caption = T(2378);
    menIni0.Caption = T(4924);
    NewFenOfferte = true;
    NewFen.Visible = true;
    NewFen.Caption = T(4764);
    GestionOptions::ChoisirTypeAffichage(CommandeCarte, OptInt[29]);
    GestionOptions::ReinitMaisonsCartes();
    TypeDessinInitial = TypeDessinChoisi = TypeDessinCarte;
    ModeLieu2 = ModeLieuxLocaux = ModeLieuLocal = ModeLieuGeodesique = 2;
    VisCadPres = true;
    TypeCmdCmd = 0;
    VisCadHarmo = VisChk1 = false;
    Chk1.Width = 3600;
    AvecTableauDates = VisChk3 = VisChk4 = false;
    ChkHemSud.Valeur = false;
    VisChkTableau = VisCadHor = VisCadTxt = VisCadFirst = VisCadWitte = VisCadDir1 = VisCad2 = false;
    VisCadFeDessin = VisChkHemSud = VisCadAge = VisCadAsp = VisCadLieuLocal = VisCadGeodesique = false;
    VisCad3niveaux = VisCadDC = VisCadOptGo = VisCadReglette = false;
    AvecReglette = AvecConverse = AvecSysMais = AvecChoixZodiaque = AvecAutresDessins = false;
    AvecAngleLocal = AvecAngleGeodesique = false;
    VisChxAff2 = ActChxAff0 = ActChxAff1 = ActChxAff2 = ActChxAff3 = ActChxAff4 = VisChxAff5 = false;
    ModeAspects = 0;
    MasqueAspects = QString(7, u' ');
    VisCadPla = VisChkLieu2 = VisChxLieu2 = false;
    AscFixeOffert = false;
    NombreZodiaques = 0;
    TypeDisposition = PostMenuGestion::GetOrdreChoix(ChoixPresentation);
    NombreImagesFenetre = 1;
    // The space left by three columns is shared between the two gaps: 11415 less 11200 leaves 215,
    // hence 107.5. The division is done in floating point to keep the half.
    EcartColonnes = float(CadDonnees.Width - 3600 - 3800 - 3800) / 2.0f;
    AideContexte = 0;
    CommandeNiveau3 = CommandesNiveaux[3];
}

// Copies the command's row into the model, then runs the layout it names. The first row wins if a
// command appears twice.
void ModelePostMenu::Phase2()
{
    const auto& table = PostMenuDonnees::Dispositions();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [](const DispositionCommande& d) { return d.commande == CommandeCarte; });
    // A command that has no layout of its own just gets the common frames (no empty message).
    if (it == table.end()) return;
    const DispositionCommande& d = *it;
    ModeAspects = d.modeAspects;
    ModeLieu2 = d.modeLieu2;
    // An empty tip column leaves the current tip code unchanged.
    if (!d.astuce.isEmpty()) CodeAstuce = d.astuce;
    AvecSysMais = d.avecSysMais;
    AscFixeOffert = d.ascFixe;
    AvecChoixZodiaque = d.choixZodiaque;
    AvecTableauDates = d.tableauDates;
    NombreZodiaques = d.nombreZodiaques;
    // The row's values must be stored before this point, because several layouts replace them, for
    // instance the aspect mode. A layout code not listed here adds no controls.
    if (d.disposition == u"R") {
        // Command 452 needs both layouts; they do not collide because one fills the second choice
        // frame and the other the first.
        if (CommandeCarte == 452) DispositionQ();
        DispositionR();
    } else if (d.disposition == u"DP") {
        DispositionDP();
    } else if (d.disposition == u"HA") {
        DispositionHA();
    } else if (d.disposition == u"MP") {
        DispositionMP();
    } else if (d.disposition == u"PROPRE") {
        DispositionPropre(CommandeCarte);
    }
}

void ModelePostMenu::DispositionH()
{
    // Building the group first enlarges the array to three items. Writing the captions before
    // would reach past its end.
    ConstruireGroupeChoix(1, 1, 3, 0, OptInt[27], 1);
    CadFirst.Caption = T(2343) + SuffixeLibelle;
    ChxFirst[0].Caption = T(1978);
    ChxFirst[1].Caption = T(2346);
    ChxFirst[2].Caption = T(2345);
}

void ModelePostMenu::DispositionQ()
{
    ConstruireGroupeChoix(2, 1, 2, 0, OptInt[195], CommandePrecedente);
    // The text contains a placeholder that has no value here, so it is removed.
    Cad2.Caption = QString(T(4190)).replace(QStringLiteral("|1"), QString()) + SuffixeLibelle;
    Chx2[0].Caption = T(4637);
    Chx2[1].Caption = T(4638);
}

void ModelePostMenu::DispositionR()
{
    // Twelve items in two columns, with the first ticked because -1 matches none. They get no
    // captions in this method.
    ConstruireGroupeChoix(1, 2, 12, 0, -1, 0);
    CadFirst.Caption = T(2525) + SuffixeLibelle;
    ZodiaquesNiveaux[1] = OptInt[167];
    CalculerRevolutions();
    // The typed value is offered for these two commands only under start code 4. The text box is
    // shared between layouts, and each that offers a typed value in it gives it a tag of its own.
    if (CodeDemarrage == 4 && (CommandeCarte == 83 || CommandeCarte == 86)) {
        TxtTxt.Texte = QString::number(OptInt[160]);
        TxtTxt.Tag = QStringLiteral("3");
        PlacerCadreTexte(3800);
        CadTxt.Caption = T(4438);
    }
    if (CommandeCarte == 83) {
        AscFixeOffert = true;
        // Replaces the value read from the table: for command 83 the house system is offered only
        // under start code 239.
        AvecSysMais = CodeDemarrage == 239;
        VisChk1 = true;
        Chk1.Caption = T(4805);
        CocherCaseOption(Chk1, 37);
        VisChk4 = true;
        Chk4.Caption = T(5255);
        CocherCaseOption(Chk4, 255);
        CadCmd.Caption = T(2334) + SuffixeLibelle;
        CmdCmd.Caption = T(5255);
        PlacerCadreCommande(3600);
        TypeCmdCmd = 3;
    }
    QuartierSuivant = false;
    if ((CommandeCarte == 48 || CommandeCarte == 50) && CodeDemarrage == 141) {
        VisChk1 = true;
        Chk1.Caption = T(5256);
        // This box opens clear each time instead of taking its state from an option slot.
        Chk1.Valeur = false;
    }
    // Takes precedence over the aspect mode of the table row.
    ModeAspects = 2;
}

void ModelePostMenu::DispositionDP()
{
    const QString m = T(2540) + QStringLiteral(", ") + T(2532);
    // The notice is built from a template with two numbered placeholders, and its text sets the
    // height of the frame.
    AfficherTexteInfo(3600, QString(T(4107)).replace(QStringLiteral("|1"), m).replace(QStringLiteral("|2"), T(1146)));
    CadTxt.Caption = Ressources::TexteCourt(1369);
    ConstruireGroupeChoix(1, 1, 2, 0, OptInt[100], 1);
    CadFirst.Caption = m + SuffixeLibelle;
    ChxFirst[0].Caption = TI::GetLibelleSensDirection(QString(), 0);
    ChxFirst[1].Caption = TI::GetLibelleSensDirection(QString(), 1);
    CadDir1.Visible = VisCadDir1 = true;
    CadDir1.Caption = T(2334) + SuffixeLibelle;
    CadDir1.Left = 90;
    CadDir1.Width = 3600;
    int32_t y = ChxDir1[0].Top;
    // Item 2 is the fallback when the stored key matches none of the visible ones.
    int choisi = 2;
    // The value 999 marks an item without a key: it is hidden and takes no row. Items 0, 1, 2 and
    // 4 therefore stand at 280, 550, 820 and 1090, the latitude box at 1360, and the frame is 1730
    // high. The key -1 is a real one.
    static constexpr std::array<int, 6> kCles{0, 1, 2, 999, -1, 999};
    for (int i = 0; i < 6; ++i) {
        Controle& c = ChxDir1[size_t(i)];
        c.Existe = true;
        if (kCles[size_t(i)] == 999) {
            c.Visible = false;
            continue;
        }
        c.Top = y;
        y += 270;
        c.Visible = true;
        c.Caption = GestionOptions::NomSystemeDirections(int16_t(kCles[size_t(i)]));
        c.Aide = CommandePrecedente;
        if (kCles[size_t(i)] == OptInt[94]) choisi = i;
    }
    Cocher(ChxDir1, choisi);
    ChkLati.Top = y;
    y += 270;
    CadDir1.Height = y + 100;
    ChkLati.Caption = T(1683) + MiseEnForme::EntreParentheses(T(2536));
    // The stored latitude option is not shown as ticked when item 2 is chosen, whether by the
    // user's setting or as the fallback.
    ChkLati.Valeur = OptInt[104] == 1 && choisi != 2 && choisi != 5;
    ModeLieu2 = 2;
    ModeAspects = 2;
}

void ModelePostMenu::DispositionHA()
{
    VisCadHarmo = true;
    CadHarmo.Visible = true;
    CadHarmo.Caption = T(2334) + SuffixeLibelle;
    ChxHarmo[0].Caption = T(5076);
    ChxHarmo[1].Caption = T(5270);
    ChxHarmo[2].Caption = T(5271);
    ChxHarmo[3].Caption = T(4676) + SuffixeLibelle;
    // A stored value outside 0 to 3 leaves the ticks as they are.
    if (OptInt[247] >= 0 && OptInt[247] <= 3) Cocher(ChxHarmo, OptInt[247]);
    TxtTxt.Texte = Vb::Format(OptSimple[10], QStringLiteral("#0.00000"));
    TxtTxt.Tag = QStringLiteral("10");
    PlacerCadreTexte(3800);
    TxtTxt.Aide = 88;
    CadTxt.Caption = T(2354) + SuffixeLibelle;
    // Adds the shared house group, whose choice this layout keeps in slot 178, and sets the aspect
    // mode.
    DispositionU(178);
}

void ModelePostMenu::DispositionMP()
{
    // The third choice exists only under start code 131, which is why its caption and the typed
    // angle are set under the same test.
    ConstruireGroupeChoix(2, 1, CodeDemarrage == 131 ? 3 : 2, 0, OptInt[191], CommandePrecedente);
    Cad2.Caption = T(4407) + SuffixeLibelle;
    Chx2[0].Caption = T(4408);
    Chx2[1].Caption = T(4409);
    if (CodeDemarrage == 131) {
        Chx2[2].Caption = T(4704);
        QString t = MiseEnForme::FormatAngleSimple(float(std::abs(OptReel[103])), 41);
        // The angle is written without its sign. The degree sign is replaced by one text for zero
        // and above and by another below zero, so the side remains readable.
        t.replace(u'°', OptReel[103] >= 0 ? T(3013) : T(2096));
        TxtTxt.Texte = t;
        TxtTxt.Tag = QStringLiteral("5");
        PlacerCadreTexte(3800);
        CadTxt.Caption = T(4705);
    }
    ModeLieu2 = -2;
    if (CommandeCarte == 636) {
        VisChk1 = true;
        Chk1.Caption = QStringLiteral("Afficher les positions natales");
        CocherCaseOption(Chk1, 290);
    }
    // Must come after the text frame is placed, since under start code 131 it may hide that frame
    // again.
    DispositionU(3);
}

// The argument is the option slot that holds the choice, which lets several layouts share this
// group while each keeps its own setting.
void ModelePostMenu::DispositionU(int16_t slot)
{
    ConstruireGroupeChoix(1, 1, CodeDemarrage == 131 ? 5 : 4, 0, OptInt[size_t(slot)], 0);
    CadFirst.Caption = T(2343) + SuffixeLibelle;
    // The first item names the equal house system in force; if the current system is not an equal
    // one, system 5 is named instead.
    const int16_t h = SphereLocale::EstMaisonsEgales(OptInt[1]) ? OptInt[1] : int16_t(5);
    ChxFirst[0].Caption = GestionOptions::NomSystemeMaisons(h, false);
    // The tags give the option values. They equal the indexes for the first four items, but the
    // fifth stands for 4 or 5 depending on the command.
    ChxFirst[0].Tag = QStringLiteral("0");
    ChxFirst[1].Caption = GestionOptions::NomSystemeMaisons(-2, false);
    ChxFirst[1].Tag = QStringLiteral("1");
    ChxFirst[2].Caption = GestionOptions::NomSystemeMaisons(9, false);
    ChxFirst[2].Tag = QStringLiteral("2");
    ChxFirst[3].Caption = T(2346);
    ChxFirst[3].Tag = QStringLiteral("3");
    if (CodeDemarrage == 131) {
        if (CommandeCarte == 88) {
            ChxFirst[4].Tag = QStringLiteral("4");
            ChxFirst[4].Caption = T(4297);
        } else {
            ChxFirst[4].Tag = QStringLiteral("5");
            // The stored value 5 matches no index of a five-item group, so the builder has ticked
            // item 0. The tick is moved here to the item whose tag is 5.
            if (OptInt[size_t(slot)] == 5) Cocher(ChxFirst, 4);
            ChxFirst[4].Caption = T(4703);
            // Overrides the visibility set when the text frame was placed: the frame is needed
            // only while this option is 5.
            CadTxt.Visible = VisCadTxt = OptInt[3] == 5;
        }
    }
    ModeAspects = 4;
}

// Handles the commands whose layout is not shared. A command without a case gets no further
// controls.
void ModelePostMenu::DispositionPropre(int16_t c)
{
    switch (c) {
    case 40:
        // The command button is shared between layouts. Each one that shows it also sets this
        // type, which the first phase put back to 0.
        TypeCmdCmd = 1;
        PlacerCadreCommande(3600);
        CadCmd.Caption = T(2334) + SuffixeLibelle;
        CmdCmd.Caption = T(2335);
        break;
    case 41:
        VisChk1 = true;
        Chk1.Caption = Ressources::TexteLong(4912);
        CocherCaseOption(Chk1, 221);
        Chk1.Aide = 41;
        DispositionH();
        break;
    case 89:
        TypeCmdCmd = 1;
        PlacerCadreCommande(3600);
        CadCmd.Caption.clear();
        CmdCmd.Caption = GestionOptions::LibelleVitesseSymbolique().legende;
        DispositionH();
        break;
    case 69:
        ConstruireGroupeChoix(1, 1, 4, 0, OptInt[116], 1);
        CadFirst.Caption = T(3428) + SuffixeLibelle;
        // The captions run from 1 to 4 while the stored option runs from 0 to 3.
        for (int i = 0; i < 4; ++i) ChxFirst[size_t(i)].Caption = QString::number(i + 1);
        ConstruireGroupeChoix(2, 1, 5, 0, OptInt[19], CommandePrecedente);
        Cad2.Caption = T(2336) + SuffixeLibelle;
        Chx2[0].Caption = T(2338);
        for (int i = 1; i <= 4; ++i) {
            // The ampersand is doubled because a single one in a caption marks the access key. The
            // last item then shows one ampersand between 8 and 12.
            static const std::array<const char*, 4> kPhases{"4", "8", "12", "8 && 12"};
            Chx2[size_t(i)].Caption = QString(T(2337)).replace(u'|', QString::fromUtf8(kPhases[size_t(i - 1)]));
        }
        VisChk4 = true;
        Chk4.Caption = T(4124);
        CocherCaseOption(Chk4, 159);
        VisChkHemSud = true;
        ChkHemSud.Caption = T(5344);
        CocherCaseOption(ChkHemSud, 271);
        VisChk3 = true;
        Chk3.Caption = T(5334);
        CocherCaseOption(Chk3, 270);
        // This box is available only when the stored choice is item 2, the one captioned with "8".
        Chk3.Enabled = OptInt[19] == 2;
        break;
    case 96: {
        ConstruireGroupeChoix(1, 1, 2, 0, OptInt[146], 1);
        CadFirst.Caption = T(4173) + SuffixeLibelle;
        ChxFirst[0].Caption = T(4056);
        if (CodeDemarrage == 282) {
            ChxFirst[1].Caption = QStringLiteral("du dossier de fichiers ci-dessous...");
            CmdCmd.Caption = QStringLiteral("Choisir le dossier");
        } else {
            ChxFirst[1].Caption = T(4967);
            CmdCmd.Caption = T(4966);
        }
        // The frame's caption shows the current file or folder, so it is built the same way as
        // after a new choice.
        CadCmd.Caption = LegendeFichierMiPoint();
        TypeCmdCmd = 2;
        PlacerCadreCommande(3600);
        break;
    }
    case 104:
        // The builder does not raise this flag for the points, so it is raised here.
        VisCadPla = true;
        ConstruireGroupeChoix(5, 2, 0, 0, -1, 0);
        CadPla.Caption = T(1850) + SuffixeLibelle;
        break;
    case 107:
        VisChk1 = true;
        Chk1.Caption = T(5266);
        // The state comes from the current table setting and not from an option slot.
        Chk1.Valeur = TableHelio;
        VisCadHarmo = true;
        CadHarmo.Visible = true;
        CadHarmo.Caption = T(5266) + SuffixeLibelle;
        ChxHarmo[0].Caption = T(5267);
        ChxHarmo[1].Caption = T(5268);
        ChxHarmo[2].Caption = T(5269);
        ChxHarmo[3].Visible = false;
        Cocher(ChxHarmo, TypeTableHelio);
        // Setting the tick by assignment does not run the handler, so it is called once the three
        // choices are ready.
        Chk1_Click();
        break;
    case 305:
        ConstruireGroupeChoix(1, 1, 2, 0, OptInt[12], 1);
        CadFirst.Caption = T(2328) + SuffixeLibelle;
        ChxFirst[0].Caption = T(2329);
        ChxFirst[1].Caption = T(2330);
        VisCadPres = true;
        break;
    case 306:
        TypeCmdCmd = 3;
        PlacerCadreCommande(3600);
        CadCmd.Caption = T(2331) + SuffixeLibelle;
        CmdCmd.Caption = T(3328) + QStringLiteral("...");
        // Only start code 373 offers the three arrangements. Under the others the option is forced
        // to 1, so a choice made earlier under that code does not persist.
        if (CodeDemarrage != 373) {
            OptInt[288] = 1;
            break;
        }
        ConstruireGroupeChoix(1, 1, 3, 0, OptInt[288], 1);
        CadFirst.Caption = QStringLiteral("Arrangement des liens ");
        ChxFirst[0].Caption = QStringLiteral("Présentation v12");
        ChxFirst[1].Caption = QStringLiteral("Présentation v11");
        ChxFirst[2].Caption = QStringLiteral("Présentation en Cercle");
        VisChk1 = true;
        Chk1.Caption = QStringLiteral("Inclure les planètes naines");
        CocherCaseOption(Chk1, 289);
        break;
    case 319:
        ConstruireGroupeChoix(2, 1, 2, 0, OptInt[49], CommandePrecedente);
        Cad2.Caption = T(1500) + SuffixeLibelle;
        Chx2[0].Caption = TI::GetLibelleRapportProgression(0);
        Chx2[1].Caption = TI::GetLibelleRapportProgression(1);
        break;
    case 335:
        ConstruireGroupeChoix(1, 1, 4, 0, OptInt[142], 1);
        CadFirst.Caption = T(2343) + SuffixeLibelle;
        ChxFirst[0].Caption = QString(T(3516)).replace(u'|', GestionOptions::NomPoint(12));
        ChxFirst[1].Caption = QString(T(3516)).replace(u'|', GestionOptions::NomPoint(13));
        ChxFirst[2].Caption = QString(T(3517)).replace(u'|', GestionOptions::NomPoint(12));
        ChxFirst[3].Caption = T(3518);
        // Replaces the aspect mode that came from the table.
        ModeAspects = CodeDemarrage == 265 ? 2 : 1;
        break;
    case 339:
        CadHor.Caption = T(3313) + SuffixeLibelle;
        CadHor.Visible = VisCadHor = true;
        TxtHor.Tag = QStringLiteral("120");
        {
            // Works on a copy: trailing blanks are dropped from the displayed question while the
            // global keeps them.
            QString q = QuestionHoraire;
            while (q.endsWith(u' ')) q.chop(1);
            TxtHor.Texte = q;
        }
        break;
    case 376: {
        Cad2.Visible = VisCad2 = true;
        Cad2.Width = 10000;
        VisChk1 = true;
        Chk1.Caption = T(4419);
        Chk1.Valeur = false;
        Chk1.Width = 5000;
        Chk1.Aide = CommandePrecedente;
        // The fourth candidate is the fallback when the stored one is not in the list.
        int choisi = 3;
        // Rows may start only within 55% of the screen height. Without a service 15360 is assumed,
        // giving 8448; the lowest row starts at 2980, so all 22 candidates fit.
        const double limite = 0.55 * (ServicesParametres.HauteurEcran ? ServicesParametres.HauteurEcran() : 15360.0);
        int32_t y = 280, hauteur = 0, gauche = 90;
        int nombre = 0;
        Chx2.assign(1, Chx2[0]);
        for (int i = 0; i < 22; ++i) {
            JourTrutine = int16_t(i + 1);
            if (y >= limite) continue;
            // The twelfth candidate opens the second column: the left edge moves from 90 to 5090
            // and the rows start again at 280.
            if (i == 11) {
                gauche += 5000;
                y = 280;
            }
            if (nombre > 0) Chx2.push_back(Chx2[0]);
            Controle& it = Chx2.back();
            it.Existe = it.Visible = true;
            it.Left = gauche;
            it.Top = y;
            it.Width = 4800;
            y += 270;
            // Remembers the position among the items placed, which is what the tick needs, and not
            // the candidate's number.
            if (OptInt[59] == i) choisi = nombre;
            it.Aide = CommandePrecedente;
            it.Tag = QString::number(i + 1);
            ++nombre;
            // The height rises by 400 whenever a row reaches past it. Eleven rows end at 3380 and
            // bring it to 3600, so the second column adds nothing.
            if (it.Top + 400 > hauteur) hauteur += 400;
        }
        Cad2.Tag = QString::number(nombre);
        // The place box of the conception opens ticked (the birth place, set up with the other
        // place rows later): the candidates are those of that place from the start.
        if (ModeLieu2 == 3) DefinirChoixLieu(1, 1);
        CalculerRevolutions();
        // Only an item that was placed can be ticked (a low screen leaves some out).
        if (choisi < nombre) Cocher(Chx2, choisi);
        else if (nombre > 0) Cocher(Chx2, 0);
        Cad2.Caption =
            T(1212) + QStringLiteral(" (") + T(1708) + QStringLiteral(") ") + T(3349) + QStringLiteral("/") + T(3317);
        Cad2.Height = hauteur;
        break;
    }
    case 390:
        ConstruireGroupeChoix(1, 1, 2, 0, OptInt[135], 1);
        ChxFirst[0].Caption = TI::GetLibelleSensDirection(QString(), 0);
        ChxFirst[1].Caption = TI::GetLibelleSensDirection(QString(), 1);
        break;
    case 407:
        AideContexte = 4070;
        VisChk1 = true;
        Chk1.Caption = T(4091);
        Chk1.Width = 5400;
        CocherCaseOption(Chk1, 156);
        Chk1.Aide = AideContexte;
        break;
    case 409: {
        // The mandala computes the hypothetical planets on copies: no programmable point changes,
        // so there is nothing to warn of.
        VisChk1 = true;
        Chk1.Caption = T(1969);
        CocherCaseOption(Chk1, 156);
        break;
    }
    case 415:
        if (CodeDemarrage == 229) {
            VisChk1 = true;
            Chk1.Caption = T(4648);
            CocherCaseOption(Chk1, 196);
        }
        break;
    case 453: {
        std::vector<int16_t> points;
        int choisi = 0;
        for (int16_t p = 0; p <= 46; ++p) {
            // Point 20 and the points not selected get no item, so the list index and the point
            // number differ.
            if (p == 20 || !FC::PointSelectionne(false, 0, p, 1)) continue;
            points.push_back(p);
            // The option stores the point plus one, and item 0 is the typed degree. If point 12 is
            // the fourth kept, the stored 13 selects item 4; taking the size after the insertion
            // accounts for item 0.
            if (OptInt[206] == p + 1) choisi = int(points.size());
        }
        const int n = int(points.size());
        // Values above 206 stand for houses and follow the points. The stored value is the item's
        // tag plus one: house 2 has tag 208 and is stored as 209, which gives item n + 1.
        if (OptInt[206] > 206) choisi = n + OptInt[206] - 208;
        // One item for the typed degree, n points and the eleven houses 2 to 12 make n + 12.
        ConstruireGroupeChoix(2, 2, n + 12, 0, choisi, CommandePrecedente);
        Cad2.Caption = T(4910) + SuffixeLibelle;
        Chx2[0].Caption = T(4676);
        Chx2[0].Tag = QStringLiteral("-1");
        for (int k = 1; k <= n; ++k) {
            Chx2[size_t(k)].Width = 1780;
            AjusterLegende(Chx2[size_t(k)], GestionOptions::NomPoint(points[size_t(k - 1)]));
            Chx2[size_t(k)].Tag = QString::number(points[size_t(k - 1)]);
        }
        for (int m = 2; m <= 12; ++m) {
            Controle& it = Chx2[size_t(n + m - 1)];
            bool replier = false;
            int16_t maison = int16_t(m), forme = 4;
            it.Caption = GestionOptions::NomMaison(replier, maison, forme).Texte;
            it.Fond = 0xC0FFFE;
            it.Tag = QString::number(m + 206);
        }
        QString t = MiseEnForme::FormatAngleSimple(OptSimple[5], 19);
        // The degree sign becomes a period, a character the key filter of this command's field
        // accepts, so the user can retype the value in the form shown.
        t.replace(u'°', u'.');
        TxtTxt.Texte = t;
        TxtTxt.Tag = QStringLiteral("8");
        // The box spans two columns of 3800 and the gap between them; 7707.5 is cut to 7707.
        PlacerCadreTexte(int32_t(EcartColonnes + 7600));
        CadTxt.Gras = false;
        CadTxt.Caption = T(4192) + u' ' + T(3073) + QStringLiteral(" : ");
        // The value can be typed only while item 0 is chosen, since a point or a house supplies
        // its own degree.
        TxtTxt.Enabled = choisi == 0;
        TxtTxt.Aide = CommandePrecedente;
        ConstruireGroupeChoix(1, 1, 5, 0, 0, 0);
        CadFirst.Caption = T(2343) + SuffixeLibelle;
        static constexpr std::array<int16_t, 5> kSystemes{5, 7, 9, 11, -7};
        IndexChoixFirst = 0;
        for (int i = 0; i < 5; ++i) {
            ChxFirst[size_t(i)].Caption = GestionOptions::NomSystemeMaisons(kSystemes[size_t(i)], false);
            ChxFirst[size_t(i)].Tag = QString::number(kSystemes[size_t(i)]);
            // The option holds the code of a house system, not an index, so the match is made
            // here: code 9 ticks item 2. With no match the first item stays ticked and the
            // remembered index stays 0.
            if (kSystemes[size_t(i)] == OptInt[198]) {
                Cocher(ChxFirst, i);
                IndexChoixFirst = int16_t(i);
            }
        }
        ChxFirst[4].Fond = 0xC0FFFE;
        break;
    }
    case 458:
        VisChk1 = true;
        Chk1.Caption = T(4957);
        Chk1.Aide = CommandePrecedente;
        Chk1.Valeur = OptInt[228] != 0;
        VisChk3 = true;
        Chk3.Caption = T(5048);
        Chk3.Valeur = OptInt[238] != 0;
        break;
    case 523:
        ConstruireGroupeChoix(1, 1, 2, 0, OptInt[100], 1);
        CadFirst.Caption = T(4642) + SuffixeLibelle;
        ChxFirst[0].Caption = TI::GetLibelleZodiaqueMonde(QString(), 0);
        ChxFirst[1].Caption = TI::GetLibelleZodiaqueMonde(QString(), 1);
        break;
    case 620: {
        VisCadHarmo = true;
        CadHarmo.Visible = true;
        CadHarmo.Caption = T(2334) + SuffixeLibelle;
        int choisi = 1;
        // Item 0 is left unused and hidden so that the index equals the stored direction, 1 to 3.
        // Any other stored value falls back to 1.
        for (int i = 1; i <= 3; ++i) {
            ChxHarmo[size_t(i)].Caption = ASTHEME::GetLibelleDirection(int16_t(i));
            if (OptInt[269] == i) choisi = i;
        }
        ChxHarmo[0].Visible = false;
        Cocher(ChxHarmo, choisi);
        ChxHarmo[1].Souligne = true;
        ConstruireGroupeChoix(1, 1, 2, 0, -1, 0);
        CadFirst.Caption = T(2343) + SuffixeLibelle;
        const std::array<int16_t, 2> h{OptInt[1], 9};
        for (int i = 0; i < 2; ++i) {
            ChxFirst[size_t(i)].Caption = GestionOptions::NomSystemeMaisons(h[size_t(i)], false);
            ChxFirst[size_t(i)].Tag = QString::number(h[size_t(i)]);
            // The group opens on the first item, and the stored system moves the tick if it
            // matches. When the current system is also 9 both entries are the same and the second
            // takes the tick.
            if (OptInt[281] == h[size_t(i)]) Cocher(ChxFirst, i);
        }
        break;
    }
    default: break;
    }
}

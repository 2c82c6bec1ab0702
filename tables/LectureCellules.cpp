#include "tables/LectureCellules.h"

#include "astro/CodesAspects.h"
#include "astro/PointsConfigurables.h"
#include "core/Commandes.h"
#include "core/GestionFontes.h"
#include "core/EtatCarte.h"
#include "core/LangueTextes.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "drawing/Predicats.h"
#include "drawing/TextesGrille.h"
#include "options/GestionOptionsNoms.h"
#include "options/Orbes.h"
#include "options/OrbesTables.h"
#include "tables/TriGrille.h"
#include "texts/Abreviations.h"
#include "texts/GenerationScript.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include "core/CatalogueCommandes.h"

namespace LectureCellules {

namespace {

bool Dans(int16_t v, std::initializer_list<int16_t> l)
{
    return std::find(l.begin(), l.end(), v) != l.end();
}

int16_t CodeColonne(const GrilleTableau& g, int colonne)
{
    return colonne >= 0 && static_cast<size_t>(colonne) < g.codes.size() ? g.codes[static_cast<size_t>(colonne)]
                                                                            : int16_t(0);
}

// The character that draws a symbol code in the mapping in use.
QChar CaractereSymbole(int16_t symbole)
{
    const int ligne = LigneCodesSymboles == 1 ? 1 : 0;
    return QChar(static_cast<char16_t>(CodesSymboles.T1[static_cast<size_t>(ligne)][static_cast<size_t>(symbole)]));
}

// The symbol code of a character of the glyph font (0 when it is none of 256 to 473).
int16_t SymboleDeCaractere(char16_t c)
{
    if (c < TablesCodesSymboles::kPremier || c > TablesCodesSymboles::kDernier) return 0;
    const int ligne = LigneCodesSymboles == 1 ? 1 : 0;
    const int16_t s = CodesSymboles.T2[static_cast<size_t>(ligne)][c];
    return s >= 256 && s <= 473 ? s : int16_t(0);
}

// The glyph font of a cell made current while the cell is read: the mapping of that font (read
// from its file when it is not the one in use), given back afterwards. The file settings are not
// touched.
class GardeFonte {
public:
    explicit GardeFonte(bool fonteA)
        : m_fonteA(FonteSymbolesA), m_ligne(LigneCodesSymboles), m_nom(NomFonteSymboles), m_table(NomFonteTable),
          m_fichier(FichierFonteTable)
    {
        if (fonteA == FonteSymbolesA) return;
        FonteSymbolesA = fonteA;
        GestionFontes::LireTableFonte();
    }
    ~GardeFonte()
    {
        FonteSymbolesA = m_fonteA;
        LigneCodesSymboles = m_ligne;
        NomFonteSymboles = m_nom;
        NomFonteTable = m_table;
        FichierFonteTable = m_fichier;
    }
    GardeFonte(const GardeFonte&) = delete;
    GardeFonte& operator=(const GardeFonte&) = delete;

private:
    bool m_fonteA;
    int16_t m_ligne;
    QString m_nom, m_table, m_fichier;
};

// The three-letter abbreviations of a language loaded while a cell is described (the program's
// language in mode 3, the texts' language otherwise, the program's when none is chosen), and the
// abbreviations in use given back afterwards.
class GardeAbreviations {
public:
    explicit GardeAbreviations(int16_t mode)
        : m_table(TableAbreviations), m_prefixes(PrefixesClefs), m_maison(LettreMaison), m_maitre(LettreMaitre),
          m_anglais(CodesPointsAnglais)
    {
        GestionShowTextes::InitAbreviations(mode == 3 || LangueTextes == 0 ? LangueCourante : LangueTextes);
    }
    ~GardeAbreviations()
    {
        TableAbreviations = m_table;
        PrefixesClefs = m_prefixes;
        LettreMaison = m_maison;
        LettreMaitre = m_maitre;
        CodesPointsAnglais = m_anglais;
        ++GenerationAbreviations;
    }
    GardeAbreviations(const GardeAbreviations&) = delete;
    GardeAbreviations& operator=(const GardeAbreviations&) = delete;

private:
    TableAbreviationsType m_table;
    std::array<QString, 8> m_prefixes;
    QString m_maison, m_maitre;
    bool m_anglais;
};

// A primary directions search runs (in the zodiac or in mundo).
bool CommandeDirections()
{
    return AS::DansClasseCommande("recherche-directions", CommandeCourante);
}

// A cell of glyphs, read character by character with the mapping of its own font. `decode` tells
// whether its last character was decoded.
QString DecoderGlyphes(const GrilleTableau& g, const CelluleGrille& cel, int16_t mode, int16_t code, int ligne,
                       int colonne, const QString& texte, bool& decode)
{
    const bool celluleA = !cel.symbole2 && cel.fonteA;
    const bool celluleB = !cel.symbole2 && !cel.fonteA;
    std::optional<GardeFonte> garde;
    if (!cel.symbole2) garde.emplace(cel.fonteA);
    // A composed point name of the main font ("Sol/Lun") is first compared with the short names
    // of the configurable points.
    if (celluleB && texte.size() > 4 && texte.contains(u'/')) {
        for (int16_t p = 24; p <= 46; ++p)
            if (!AbrevsPoints[static_cast<size_t>(p + 13)].isEmpty() &&
                texte.trimmed() == AbrevsPoints[static_cast<size_t>(p + 13)].trimmed()) {
                decode = true;
                return GestionOptions::NomPoint(p);
            }
    }
    const QString echoCourt = Ressources::TextePartie(4284, 2), echoLong = Ressources::TextePartie(4284, 1);
    QString r;
    bool premier = true;
    // The point letters of the dials and of the Uranian charts' point columns: "A" the Ascendant,
    // "M" the MC (as the options name them), the vernal point's glyph.
    const bool lettres = (texte.trimmed().size() == 1 && GR::EstDessinCadran(TypeDessinCarte)) ||
                         (code >= 0 && code <= 2 && AS::DansClasseCommande("carte-uranienne", CommandeCarte));
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar ch = texte.at(i);
        const char16_t c = ch.unicode();
        if (c < 1) continue;
        const bool tete = premier;
        premier = false;
        decode = true;
        if ((code == 32 || code == 36) && ligne > 0 && tete && CommandeDirections() && !echoCourt.isEmpty() &&
            ch == echoCourt.at(0)) {
            r = echoLong + u' ';
            continue;
        }
        if (c == u'!' && code == 36) {
            r += u' ' + Ressources::Texte(3107);
            continue;
        }
        if (c == u'&' && code == 40) {
            r += u' ' + Ressources::Texte(1383);
            continue;
        }
        if (c == u'-' && code == 40) {
            r += u' ' + Ressources::Texte(1384);
            continue;
        }
        if (c == u' ' && code == 0) {
            r += u' ';
            continue;
        }
        if (ch == CaractereSymbole(375)) {
            r += u' ' + Ressources::Texte(3059);
            continue;
        }
        if (ch == CaractereSymbole(264) && mode == 0 && code >= 8 && code <= 13) {
            r += u' ' + GestionOptions::NomPoint(17);
            continue;
        }
        if (celluleA) {
            switch (c) {
            case u' ': r += u' '; continue;
            case u'Y': r += u'/'; continue;
            case u'v': r += QStringLiteral(", "); continue;
            case u'w': r += echoLong + u' '; continue;
            case u'x': r += QStringLiteral(" ("); continue;
            case u'y': r += QStringLiteral(") "); continue;
            case u'+':
                if (code == 35) {
                    r += Ressources::Texte(2043) + u' ';
                    continue;
                }
                if (code == 32 || code == 36) {
                    r += Ressources::Texte(3107) + u' ';
                    continue;
                }
                break;
            case 127:
                if (code == 35) {
                    r += Ressources::Texte(2515) + u' ';
                    continue;
                }
                break;
            default: break;
            }
        }
        // During command 407 the letters of table 426 name the angles as the options name them.
        if (CommandeCourante == 407 && g.commande == 426 &&
            ((c == u'M' && OptInt2[200] == 1) || (c == u'A' && OptInt2[199] == 1))) {
            r = GestionShowTextes::LibellePointParType(mode, c == u'M' ? int16_t(19) : int16_t(20));
            continue;
        }
        if (lettres) {
            int16_t point = -1;
            if (celluleB && i + 1 < texte.size()) {
                const QString paire = texte.mid(i, 2);
                if (paire == QLatin1String("AS")) point = 20;
                else if (paire == QLatin1String("MC") || paire == QLatin1String("MH")) point = 19;
                if (point >= 0) ++i;
            }
            if (point < 0) {
                if (c == u'A' && OptInt2[199] == 1) point = 20;
                else if (c == u'M' && OptInt2[200] == 1) point = 19;
                else if (ch == CaractereSymbole(264) || (cel.symbole2 && c == 216)) point = 17;
            }
            if (point >= 0) {
                r += GestionShowTextes::LibellePointParType(mode, point);
                continue;
            }
        }
        if (cel.symbole2) {
            const QString t =
                c == u'Y' ? QStringLiteral("/") : GR1::GetTexteSymboleGrille(mode, static_cast<int16_t>(c));
            if (t.isEmpty()) decode = false;
            r += t.isEmpty() ? QString(ch) : u' ' + t + u' ';
            continue;
        }
        const int16_t s = SymboleDeCaractere(c);
        if (s == 0) {
            if (celluleB && !echoCourt.isEmpty() && ch == echoCourt.at(0)) {
                r += echoLong + u' ';
                continue;
            }
            decode = false;
            r += ch;
            continue;
        }
        const QString nom = GR1::GetTexteCelluleSymbole(mode, static_cast<int16_t>(colonne), s);
        if (nom.isEmpty()) decode = false;
        r += nom.isEmpty() ? QString(ch) : nom;
    }
    // The house-to-house aspect grid: a text no glyph decoded is an angle, named by its aspect.
    if (g.commande == 599 && !decode) {
        bool ok = false;
        const float angle = texte.trimmed().toFloat(&ok);
        const int16_t aspect = ok ? GestionOptions::NumeroAspectAngle(angle) : int16_t(0);
        if (aspect != 0) {
            AspectCourant = aspect;
            int16_t f = 4;
            r = GestionOptions::TexteAspect(f).Texte + QStringLiteral(" (") + texte.trimmed() + QStringLiteral("°)");
        }
    }
    // An aspect column: the aspect named by its notation, for the first word or the whole text.
    if (Dans(code, {3, 7, 30, 35, 47})) {
        if (r != texte) {
            const QString gauche = r.trimmed();
            const qsizetype espace = gauche.indexOf(u' ', 1);
            const QString mot = espace > 0 ? gauche.left(espace) : gauche;
            const QString nom = mot.isEmpty() ? QString() : GestionOptions::TexteAspectCode(mot);
            if (!nom.isEmpty() && texte.startsWith(mot)) r = nom + (espace > 0 ? gauche.mid(espace) : QString());
        } else {
            const QString nom = GestionOptions::TexteAspectCode(texte.trimmed());
            if (!nom.isEmpty()) r = nom;
        }
    }
    return r;
}

// A plain cell: a point abbreviation, or a list of them.
QString DecoderTexte(const GrilleTableau& g, int16_t mode, int16_t code, QString& texte)
{
    texte = texte.trimmed();
    const int16_t table = g.commande;
    const QChar separateur = table == 513 ? u',' : u' ';
    if (table == 426 && texte.size() >= 3 && QStringLiteral("\\/=").contains(texte.at(2))) {
        const QChar c = texte.at(2);
        texte.replace(c, QString(u' ') + c + u' ');
    }
    if (AS::DansClasseCommande("tableau-liste-points-uraniens", table) || code == 8) {
        QString r;
        texte += separateur;
        qsizetype p = 0;
        while ((p = texte.indexOf(separateur)) >= 0) {
            QString partie = texte.left(p);
            texte = texte.mid(p + 1);
            if (partie.isEmpty() || partie == QStringLiteral("=") || partie == QStringLiteral("/") ||
                partie == QStringLiteral("\\"))
                continue;
            const QString nom = NomPointAbreviation(mode, partie);
            if (!r.isEmpty()) r += mode == 1 ? QStringLiteral(" ") : QString(separateur) + u' ';
            r += nom;
            if (nom.isEmpty()) break;
        }
        return r;
    }
    QString copie = texte;
    QString r = NomPointAbreviation(mode, copie);
    if (r.size() < texte.size()) {
        r = texte;
        texte.clear();
    } else {
        texte = copie;
    }
    return r;
}

} // namespace

TypCelluleTableau LireCellule(const GrilleTableau& grille, int ligne, int colonne)
{
    TypCelluleTableau r;
    if (ligne < 0 || colonne < 0) return r;
    const CelluleGrille& c = grille.cellule(static_cast<size_t>(ligne), static_cast<size_t>(colonne));
    r.Texte = c.texte;
    r.Symbole = c.symbole && !c.arial;
    r.Symbole2 = c.symbole2 && !c.arial;
    r.Couleur = c.couleur;
    r.TailleTexte = c.taille;
    r.Souligne = c.souligne;
    return r;
}

QString NomPointAbreviation(int16_t mode, QString& texte)
{
    if (texte.startsWith(Ressources::Texte(1434))) {
        const QString r = texte;
        texte.clear();
        return r;
    }
    const int16_t p = GestionGrille::NumeroPointAbrege(texte);
    if (p < 0) return {};
    texte.clear();
    if (mode == 1) return GestionShowTextes::LibellePointParType(1, p);
    // A configurable point says what it is: a star, a midpoint, an asteroid or a part.
    QString prefixe;
    if (p >= 24 && p <= 46) {
        const int16_t genre = TablePointsSupplementaires[static_cast<size_t>(p - 24)].Type;
        const int32_t t = genre >= 0 && genre <= 3 ? 1867
                          : genre == -7            ? 1298
                          : genre == -5            ? 4075
                          : genre == -1            ? 1866
                                                   : 0;
        if (t != 0) prefixe = Ressources::Texte(t) + GestionOptions::SeparateurDeuxPointsLangue() + u' ';
    }
    return prefixe + GestionOptions::NomPoint(p);
}

QString TexteCellule(const GrilleTableau& grille, int16_t mode, int ligne, int colonne, QString& texte)
{
    if (colonne == 1 && (grille.commande == 506 || grille.commande == 507)) return texte;
    const CelluleGrille& cel = grille.cellule(static_cast<size_t>(std::max(ligne, 0)),
                                              static_cast<size_t>(std::max(colonne, 0)));
    const int16_t code = CodeColonne(grille, colonne);
    const QString t = texte.trimmed();
    switch (code) {
    case 5:
        if (!t.isEmpty() && t == CaractereSymbole(372)) return Ressources::Texte(2515);
        if ((!t.isEmpty() && t == CaractereSymbole(371)) || (t == QStringLiteral(".") && CaractereSymbole(371) == u' '))
            return Ressources::Texte(2043);
        return {};
    case 6: {
        const QString droit = ASP::GetTexteDextreSenestre(false, 2), gauche = ASP::GetTexteDextreSenestre(true, 2);
        if (!t.isEmpty() && t == droit) return ASP::GetTexteDextreSenestre(false, 1);
        if ((!t.isEmpty() && t == gauche) || (t == QStringLiteral(".") && gauche.trimmed().isEmpty()))
            return ASP::GetTexteDextreSenestre(true, 1);
        return {};
    }
    case 52: return texte;
    default: break;
    }
    const GardeAbreviations abreviations(mode);
    // Under start code 361 the formula search's glyphs of the two point fonts are read as text.
    const bool commeTexte = CodeDemarrage == 361 && grille.commande == 507 && !cel.symbole2;
    const bool glyphes = (cel.symbole || cel.symbole2) && !cel.arial && !commeTexte;
    QString r;
    if (glyphes) {
        bool decode = false;
        r = DecoderGlyphes(grille, cel, mode, code, ligne, colonne, texte, decode);
    } else {
        r = DecoderTexte(grille, mode, code, texte);
    }
    // The capitals of the cities table: a national one ends with "*", a regional one with "'".
    if (grille.commande == 518 && colonne == 1) {
        if (r.endsWith(u'*')) r += QStringLiteral(" (") + Ressources::Texte(4617) + u')';
        else if (r.endsWith(u'\'')) r += QStringLiteral(" (") + Ressources::Texte(4618) + u')';
    }
    return r;
}

QString TexteLigneSelection(const GrilleTableau& grille, int16_t mode, int ligne, int colonne)
{
    const int16_t c = grille.commande;
    if (c == 506 || c == 507) {
        QString r = grille.texte(static_cast<size_t>(ligne), mode == 1 ? 1 : 2);
        // The formula's title followed by its key in words, when the key is written in the
        // program's language.
        if (mode == 0 && (LangueTextes == 0 || LangueTextes == LangueCourante)) {
            QString clef = grille.texte(static_cast<size_t>(ligne), 1).trimmed(), option;
            const QString libelle = SC::LibelleClefTexte(QStringLiteral(" . "), clef, option);
            if (!libelle.isEmpty()) r += QStringLiteral(" (") + libelle + u')';
        }
        return r.trimmed();
    }
    int w = 0;
    switch (c) {
    case 426: w = grille.avecSymboles && FonteSymbolesA ? 5 : 1; break;
    case 505:
    case 514: w = 1; break;
    case 491: w = 5; break;
    default:
        w = grille.avecSymboles ? 4 : 2;
        if (c == 413) ++w;
        if (CodeDemarrage == 393) ++w;
        break;
    }
    const int debut = w * (std::max(colonne, 0) / w);
    QString r;
    for (int k = debut; k < debut + w && k < grille.nbColonnes(); ++k) {
        if (CodeColonne(grille, k) == 52) continue;
        QString texte = grille.texte(static_cast<size_t>(ligne), static_cast<size_t>(k));
        r += u' ' + TexteCellule(grille, mode, ligne, k, texte).trimmed();
    }
    return r.trimmed();
}

} // namespace LectureCellules

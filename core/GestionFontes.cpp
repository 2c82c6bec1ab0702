#include "core/GestionFontes.h"

#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/Vb.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cstdlib>

TablesCodesSymboles::TablesCodesSymboles()
{
    Identite(0);
    Identite(1);
}

void TablesCodesSymboles::Identite(int ligne)
{
    for (int i = 0; i <= kDernier; ++i) {
        T1[ligne][i] = i;
        T2[ligne][i] = static_cast<int16_t>(i);
        T3[ligne][i] = static_cast<int16_t>(i);
    }
}

namespace GestionFontes {

namespace {

constexpr int kLigneFichiersFonte = 110;

QString g_ligne110;                        // file settings line 110 when no owner is installed
QHash<QString, QString> g_fontesEnregistrees;   // font name -> file, both upper case

QString LigneFichiers(int n)
{
    if (services.LigneFichiers) return services.LigneFichiers(n);
    return n == kLigneFichiersFonte ? g_ligne110 : QString();
}

void DefinirLigneFichiers(int n, const QString& valeur)
{
    if (services.DefinirLigneFichiers) services.DefinirLigneFichiers(n, valeur);
    else if (n == kLigneFichiersFonte) g_ligne110 = valeur;
}

bool CodeValide(int code) { return code >= TablesCodesSymboles::kPremier && code <= TablesCodesSymboles::kDernier; }

// Reads the items of a mapping file the way the program's sequential files are read: an item
// ends at a comma or at the end of its line; a quoted item is taken up to its closing quote.
class LecteurItems {
public:
    explicit LecteurItems(const QString& texte) : m_t(texte) {}

    QString Item()
    {
        while (m_i < m_t.size() && (m_t[m_i] == u' ' || m_t[m_i] == u'\t')) ++m_i;
        QString item;
        if (m_i < m_t.size() && m_t[m_i] == u'"') {
            const qsizetype fin = m_t.indexOf(u'"', m_i + 1);
            const qsizetype finLigne = FinLigne(m_i + 1);
            const qsizetype f = fin < 0 || fin > finLigne ? finLigne : fin;
            item = m_t.mid(m_i + 1, f - m_i - 1);
            m_i = f < finLigne ? f + 1 : f;
            while (m_i < m_t.size() && m_t[m_i] != u',' && !EstFinLigne(m_i)) ++m_i;
        } else {
            qsizetype f = m_i;
            while (f < m_t.size() && m_t[f] != u',' && !EstFinLigne(f)) ++f;
            item = m_t.mid(m_i, f - m_i).trimmed();
            m_i = f;
        }
        PasserSeparateur();
        return item;
    }

    // The lines that remain.
    QStringList Lignes() const { return m_t.mid(m_i).split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))); }

private:
    bool EstFinLigne(qsizetype i) const { return m_t[i] == u'\r' || m_t[i] == u'\n'; }
    qsizetype FinLigne(qsizetype i) const
    {
        while (i < m_t.size() && !EstFinLigne(i)) ++i;
        return i;
    }
    void PasserSeparateur()
    {
        if (m_i >= m_t.size()) return;
        if (m_t[m_i] == u',') {
            ++m_i;
        } else if (m_t[m_i] == u'\r') {
            ++m_i;
            if (m_i < m_t.size() && m_t[m_i] == u'\n') ++m_i;
        } else if (m_t[m_i] == u'\n') {
            ++m_i;
        }
    }

    QString m_t;
    qsizetype m_i = 0;
};

// One entry line of a mapping file into row `ligne` of the tables.
void LireEntree(QString texte, int ligne)
{
    const qsizetype commentaire = texte.indexOf(u'\'');
    if (commentaire >= 0) texte.truncate(commentaire);
    if (!texte.contains(u',')) return;
    const QStringList champs = texte.split(u',');
    const int32_t code = Vb::CLng(Vb::Val(champs[0]));
    if (!CodeValide(code)) return;
    const int32_t c = Vb::CLng(Vb::Val(champs[1]));
    // A character must be a code of the tables or negative (no character): any other value
    // would land outside the tables, and the line is left out.
    if (c >= 0 && !CodeValide(c)) return;
    TablesCodesSymboles& t = CodesSymboles;
    if (champs.size() < 3) {
        t.T3[ligne][code] = static_cast<int16_t>(code);
    } else if (c >= 0) {
        t.T3[ligne][c] = Vb::CInt(Vb::Val(champs[2]));
    }
    t.T1[ligne][code] = c;
    if (c >= 0) t.T2[ligne][c] = static_cast<int16_t>(code);
}

// Why a mapping file cannot be used: the number of the text that says it, 0 when it can be used.
// A line that is not an entry is left out as it always was; what shows a damaged file is: a head that does not name a
// font by printable characters and a font file (".ttf", ".otf", ".ttc", no folder), characters that no text file holds
// (control bytes: a binary or overwritten file), a last line without its line end (the program writes every line whole:
// the file was cut short), or no entry at all.
int32_t DefautTable(const QString& nom, const QString& fichier, const QString& texte, const QStringList& lignes)
{
    const auto imprimable = [](const QString& t) {
        return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isPrint(); });
    };
    if (!imprimable(nom)) return 8241;
    static const QRegularExpression fonte(QStringLiteral("^[^/\\\\]+\\.(ttf|otf|ttc)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (!imprimable(fichier) || !fonte.match(fichier).hasMatch()) return 8242;
    for (const QChar c : texte)
        if (c.unicode() < 32 && c != u'\r' && c != u'\n' && c != u'\t') return 8243;
    if (!texte.endsWith(u'\n') && !texte.endsWith(u'\r')) return 8244;
    int entrees = 0;
    for (const QString& l : lignes) {
        const QStringList champs = l.left(l.indexOf(u'\'')).split(u',');
        bool ok0 = false, ok1 = false;
        if (champs.size() >= 2) {
            const int code = champs[0].trimmed().toInt(&ok0);
            champs[1].trimmed().toInt(&ok1);
            if (ok0 && ok1 && CodeValide(code)) ++entrees;
        }
    }
    if (entrees == 0) return 8245;
    return 0;
}

QString DossierDesFontes()
{
    if (!DossierFontes.isEmpty()) return Dossiers::TerminerParBarre(DossierFontes);
    return DossierProgramme + QStringLiteral("fonts/");
}

}  // namespace

void LireTableFonte()
{
    const int ligne = FonteSymbolesA ? 1 : 0;
    const QString nomFichier = FonteSymbolesA ? QStringLiteral("FontA.dat") : QStringLiteral("Font11.dat");
    LigneCodesSymboles = static_cast<int16_t>(ligne);
    CodesSymboles.Identite(ligne);
    NomFonteSymboles = FonteSymbolesA ? QStringLiteral("VelmorA") : QStringLiteral("Velmor11");

    const QString chemin = Dossiers::CheminSansCasse(DossierProgramme, nomFichier);
    QFile fichier(chemin);
    if (!QFileInfo(chemin).isFile() || !fichier.open(QIODevice::ReadOnly)) return;
    const QString texte = Cp1252::Decoder(fichier.readAll());
    fichier.close();
    LecteurItems lecteur(texte);
    const QString nom = lecteur.Item();
    const QString fichierFonte = lecteur.Item();
    const QStringList lignes = lecteur.Lignes();
    const int32_t defaut = DefautTable(nom, fichierFonte, texte, lignes);
    if (defaut != 0) {
        // A damaged file: the row keeps the built-in mapping (each code its own character), as
        // without a file, and no font is installed from names that cannot be trusted. Reported
        // once a session.
        static QStringList signales;
        if (!signales.contains(chemin)) {
            signales << chemin;
            Messages::Afficher(Ressources::TexteParametres(8240, {QStringLiteral("|1"), nomFichier,
                                                                  QStringLiteral("|2"), Ressources::Texte(defaut)}) +
                                   u'\n' + chemin,
                               nomFichier, Messages::Boutons::Ok);
        }
        return;
    }
    NomFonteTable = nom;
    FichierFonteTable = fichierFonte;
    for (const QString& l : lignes) LireEntree(l, ligne);

    InstallerFonte(NomFonteTable, FichierFonteTable);
}

bool FonteEnregistree(const QString& n, const QString& f)
{
    const auto it = g_fontesEnregistrees.constFind(n.toUpper());
    return it != g_fontesEnregistrees.constEnd() && *it == f.toUpper();
}

void InstallerFonte(const QString& n, const QString& f)
{
    // The fonts are registered for this process only: the table of registered fonts stands for
    // the system's font list, and registering a font there once is enough.
    const QString chemin = f.isEmpty() ? QString() : Dossiers::CheminSansCasse(DossierDesFontes(), f);
    if (CodeDemarrage != 74 && !chemin.isEmpty() && QFileInfo(chemin).isFile() && !FonteEnregistree(n, f)) {
        if (!services.AjouterFonte || !services.AjouterFonte(chemin)) return;
        g_fontesEnregistrees.insert(n.toUpper(), f.toUpper());
    }
    if (CodeDemarrage == 73 || CodeDemarrage == 74) return;
    if (!services.PoliceDisponible || services.PoliceDisponible(n)) return;
    const QString texte = Ressources::Texte(4067) + QStringLiteral("\n\n") + Ressources::Texte(4068);
    if (Messages::Afficher(texte, QString(), Messages::Boutons::OuiNon) == Messages::Reponse::Oui) {
        if (services.TerminerProgramme) services.TerminerProgramme();
        else std::exit(0);
    }
}

void InitFonteSymboles()
{
    FonteSymbolesA = LigneFichiers(kLigneFichiersFonte).toLower() != QStringLiteral("velmor11");
    LireTableFonte();
    const int ligne = LigneCodesSymboles;
    // A code without a character (negative) leaves its mark as it was.
    const int32_t retro = CodesSymboles.T1[ligne][375];
    if (retro >= 0 && retro <= 0xFFFF) GlypheRetrograde = QString(QChar(static_cast<char16_t>(retro)));
    const int32_t direct = CodesSymboles.T1[ligne][376];
    if (direct >= 0 && direct <= 0xFFFF) GlypheDirect = QString(QChar(static_cast<char16_t>(direct)));
    AbrevEcho = Ressources::TextePartie(4284, 2);
}

void ChargerFontesSymboles()
{
    FonteSymbolesA = true;
    LireTableFonte();
    FonteSymbolesA = false;
    LireTableFonte();
    InitFonteSymboles();
}

bool ColonneGlyphesTableau() { return FonteSymbolesA && FC::LireOptInt(18) == 1; }

void ChoisirFonteSymboles(bool variante, bool imposee)
{
    AvecFonteSymboles = FC::LireOptInt(18) == 1;
    if (!AvecFonteSymboles) return;
    QString nom;
    if (imposee) nom = variante ? QStringLiteral("Velmor11") : QStringLiteral("VelmorA");
    else nom = FonteSymbolesA ? QStringLiteral("VelmorA") : QStringLiteral("Velmor11");
    DefinirLigneFichiers(kLigneFichiersFonte, nom);
    InitFonteSymboles();
}

int32_t CaractereSymbole(bool fixe, int16_t code)
{
    if (fixe && ModeAffichage != 1) return CaractereSymboleFixe(code);
    if (!CodeValide(code)) return 32;
    return CodesSymboles.T1[LigneCodesSymboles == 1 ? 1 : 0][code];
}

int32_t CaractereSymboleFixe(int16_t code)
{
    static const std::array<int16_t, 474> table = [] {
        std::array<int16_t, 474> t;
        t.fill(-1);
        auto suite = [&t](int de, int a, int premier) {
            for (int i = de; i <= a; ++i) t[i] = static_cast<int16_t>(premier + i - de);
        };
        suite(256, 263, 57);
        t[264] = t[329] = 65;
        suite(265, 272, 66);
        t[273] = t[276] = 74;
        t[274] = 75; t[275] = 76;
        suite(277, 286, 77);
        suite(287, 293, 49);
        t[294] = 91; t[295] = 99; t[296] = 92; t[297] = 189; t[298] = 220; t[299] = 243;
        suite(300, 303, 111);
        suite(304, 307, 107);
        t[308] = 115; t[309] = 87; t[310] = 96; t[311] = 102; t[312] = 100; t[313] = 101; t[314] = 88;
        t[315] = 105; t[316] = 103; t[317] = 104; t[318] = t[319] = 106; t[320] = 90; t[321] = 56;
        t[322] = 122; t[323] = t[372] = 126; t[324] = 123; t[325] = 125; t[326] = 124; t[327] = 35; t[328] = 36;
        t[335] = 33; t[336] = 37; t[337] = 40; t[338] = 39; t[339] = 44; t[340] = t[371] = 43; t[341] = 47;
        t[342] = 48; t[343] = 41; t[344] = 42; t[345] = 38; t[346] = 34; t[347] = 45; t[348] = 46;
        t[369] = 120; t[370] = 121; t[375] = 117; t[376] = 116;
        suite(377, 405, 160);
        t[406] = 93;
        suite(407, 436, 190);
        t[437] = 94;
        suite(438, 459, 221);
        t[460] = 95;
        suite(461, 472, 244);
        t[473] = 98;
        return t;
    }();
    if (code < 0 || code > 473) return -1;
    return table[code];
}

void DecoderCaractereSymbole(int16_t k, int16_t& point, int16_t& signe)
{
    point = -1;
    signe = -99;
    if (k >= 65 && k <= 76) { signe = static_cast<int16_t>(k - 65); return; }
    if (k >= 77 && k <= 86) { point = static_cast<int16_t>(k - 77); return; }
    if (k >= 173 && k <= 184) { signe = static_cast<int16_t>(k - 173); return; }
    if (k >= 186 && k <= 192) { point = static_cast<int16_t>(k - 186 + 32); return; }
    switch (k) {
    case 91: point = 10; break;
    case 92: point = 11; break;
    case 97: signe = 9; break;
    case 115: point = 47; break;
    case 199: point = 103; break;
    case 200: point = 231; break;
    case 201: point = 246; break;
    case 202: point = 249; break;
    case 203: point = 259; break;
    case 204: point = 292; break;
    case 205: point = 317; break;
    case 206: point = 319; break;
    case 207: point = 326; break;
    case 208: point = 331; break;
    case 209: point = 334; break;
    case 210: point = 253; break;
    case 211: point = 245; break;
    case 212: point = 175; break;
    case 213: point = 188; break;
    case 214: point = 174; break;
    case 215: point = 310; break;
    case 216: point = 17; break;
    case 217: point = 87; break;
    case 218: point = 88; break;
    case 219: point = 89; break;
    default: break;
    }
}

int16_t IndexSymboleCaractere(const QString& t)
{
    if (t.isEmpty() || t[0].unicode() <= 32) return 32000;
    int k = t[0].unicode();
    if (k >= 0xF020 && k <= 0xF0FF) k -= 0xF000;   // the symbol fonts' private-use form
    if (k > 255) return 32000;
    int16_t point, signe;
    DecoderCaractereSymbole(static_cast<int16_t>(k), point, signe);
    if (point != -1) {
        switch (point) {
        case 17: return 382;
        case 32: return 375;
        case 33: return 374;
        case 34: return 376;
        case 35: return 377;
        case 36: return 378;
        case 37: return 384;
        case 38: return 385;
        default: return static_cast<int16_t>(320 + point);
        }
    }
    if (signe != -99) return static_cast<int16_t>(301 + signe);
    return 32000;
}

QString SeparateurSymboles(bool symbole, bool symbole2)
{
    return symbole && (symbole2 || FonteSymbolesA) ? QStringLiteral("Y") : QStringLiteral("/");
}

QString RemplacerCodesSymboles(const QString& texte)
{
    QString t = texte;
    qsizetype depuis = 0;
    qsizetype k;
    while ((k = t.indexOf(u'|', depuis)) >= 0) {
        int16_t n = Vb::CInt(Vb::Val(t.mid(k + 1, 2)));
        if (services.FamilleTextes && services.FamilleTextes() == 4)
            n = services.ConvertirIndexPoint ? services.ConvertirIndexPoint(n) : n;
        QString remplacement;
        if (AvecFonteSymboles) {
            if (services.TexteSymbolePoint) remplacement = services.TexteSymbolePoint(n);
        } else if (services.NomPoint) {
            remplacement = services.NomPoint(n);
        }
        t = t.left(k) + remplacement + t.mid(k + 3);
        // The search goes on after the replacement: a glyph or a name that holds "|" (the IC
        // glyph is that character) is not taken for another code.
        depuis = k + remplacement.size();
    }
    return t;
}

}  // namespace GestionFontes

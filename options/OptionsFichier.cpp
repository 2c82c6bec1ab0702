#include "options/OptionsFichier.h"

#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/FichierUtilisateur.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/EntierSur.h"
#include "core/Vb.h"
#include "options/Options.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/OptionsChemins.h"
#include "options/OptionsVoisins.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool g_derniereIncomplete = false;

// ---- Reading: the items of a sequential text file, as the program's Input # and Line Input ----

class Lecteur {
public:
    explicit Lecteur(QString texte) : m_t(std::move(texte)) {}

    bool Fin() const { return m_p >= m_t.size(); }

    // Line Input: the text up to the end of the line (CR LF, CR or LF), which is consumed.
    QString LireLigne() {
        const qsizetype debut = m_p;
        while (m_p < m_t.size() && m_t[m_p] != u'\r' && m_t[m_p] != u'\n') ++m_p;
        QString ligne = m_t.mid(debut, m_p - debut);
        PasserFinDeLigne();
        return ligne;
    }

    // Input #: one field. Blanks before it are skipped. A field that starts with a double quote
    // runs to the next double quote (anything after it up to the delimiter is dropped); another
    // field runs to the next comma or end of line, trailing blanks removed. The delimiter is
    // consumed. `guillemets` tells whether the field was quoted.
    QString LireChamp(bool* guillemets = nullptr) {
        while (m_p < m_t.size() && (m_t[m_p] == u' ' || m_t[m_p] == u'\t')) ++m_p;
        QString champ;
        bool cite = false;
        if (m_p < m_t.size() && m_t[m_p] == u'"') {
            cite = true;
            ++m_p;
            const qsizetype debut = m_p;
            while (m_p < m_t.size() && m_t[m_p] != u'"') ++m_p;
            champ = m_t.mid(debut, m_p - debut);
            if (m_p < m_t.size()) ++m_p;
            while (m_p < m_t.size() && m_t[m_p] != u',' && m_t[m_p] != u'\r' && m_t[m_p] != u'\n') ++m_p;
        } else {
            const qsizetype debut = m_p;
            while (m_p < m_t.size() && m_t[m_p] != u',' && m_t[m_p] != u'\r' && m_t[m_p] != u'\n') ++m_p;
            champ = m_t.mid(debut, m_p - debut);
            while (champ.endsWith(u' ') || champ.endsWith(u'\t')) champ.chop(1);
        }
        if (m_p < m_t.size() && m_t[m_p] == u',') ++m_p;
        else PasserFinDeLigne();
        if (guillemets) *guillemets = cite;
        return champ;
    }

private:
    void PasserFinDeLigne() {
        if (m_p < m_t.size() && m_t[m_p] == u'\r') ++m_p;
        if (m_p < m_t.size() && m_t[m_p] == u'\n') ++m_p;
    }

    QString m_t;
    qsizetype m_p = 0;
};

// A numeric field: optional sign, digits with an optional "." (a missing leading zero is
// accepted), an optional exponent. An empty field is 0. Anything else is malformed.
bool LireNombre(const QString& champ, double& valeur) {
    const QString t = champ.trimmed();
    if (t.isEmpty()) {
        valeur = 0;
        return true;
    }
    qsizetype i = 0;
    const qsizetype n = t.size();
    QByteArray ascii;
    if (t[i] == u'+' || t[i] == u'-') ascii += static_cast<char>(t[i++].unicode());
    int chiffres = 0;
    while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
        ascii += static_cast<char>(t[i++].unicode());
        ++chiffres;
    }
    if (i < n && t[i] == u'.') {
        ascii += '.';
        ++i;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
            ascii += static_cast<char>(t[i++].unicode());
            ++chiffres;
        }
    }
    if (chiffres == 0) return false;
    if (i < n && (t[i] == u'E' || t[i] == u'e' || t[i] == u'D' || t[i] == u'd')) {
        ascii += 'e';
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-')) ascii += static_cast<char>(t[i++].unicode());
        int exp = 0;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) { ascii += static_cast<char>(t[i++].unicode()); ++exp; }
        if (exp == 0) return false;
    }
    if (i != n) return false;
    bool ok = false;
    valeur = QString::fromLatin1(ascii).toDouble(&ok);
    return ok && std::isfinite(valeur);
}

bool LireEntier16(const QString& champ, int16_t& v) {
    double d;
    if (!LireNombre(champ, d)) return false;
    const double r = Vb::ArrondiBanquier(d);
    if (r < -32768.0 || r > 32767.0) return false;   // overflow: the slot keeps its value
    v = Vb::EntierTronque<int16_t>(r);
    return true;
}

bool LireEntier32(const QString& champ, int32_t& v) {
    double d;
    if (!LireNombre(champ, d)) return false;
    const double r = Vb::ArrondiBanquier(d);
    if (r < -2147483648.0 || r > 2147483647.0) return false;
    v = Vb::EntierTronque<int32_t>(r);
    return true;
}

bool LireSimple(const QString& champ, float& v) {
    double d;
    if (!LireNombre(champ, d)) return false;
    if (std::fabs(d) > std::numeric_limits<float>::max()) return false;
    v = static_cast<float>(d);
    return true;
}

// ---- Writing ----

class Ecrivain {
public:
    void Nombre(int64_t n) { Ligne(QString::number(n)); }
    void Reel(double x) {
        char tampon[64];
        auto r = std::to_chars(tampon, tampon + sizeof tampon, x);
        Ligne(QString::fromLatin1(tampon, r.ptr - tampon));
    }
    void Simple(float x) {
        char tampon[64];
        auto r = std::to_chars(tampon, tampon + sizeof tampon, x);
        Ligne(QString::fromLatin1(tampon, r.ptr - tampon));
    }
    void Cite(const QString& s) { Ligne(QStringLiteral("\"") + s + QStringLiteral("\"")); }
    void Ligne(const QString& s) {
        m_octets += Cp1252::Encoder(s);
        m_octets += "\r\n";
    }
    const QByteArray& Octets() const { return m_octets; }

private:
    QByteArray m_octets;
};

// One leading and one trailing double quote removed (as MiseEnForme::OterGuillemets).
QString ChaineSansGuillemets(QString s) {
    if (s.startsWith(u'"')) s.remove(0, 1);
    if (s.endsWith(u'"')) s.chop(1);
    return s;
}

bool Prend(int16_t mode, bool graphique) {
    if (mode == 0) return true;
    if (mode == 1) return graphique;
    return !graphique;
}

bool AvecTitre(const QString& chemin) {
    const QString m = chemin.toUpper();
    return m.contains(QStringLiteral(".OPT")) || m.contains(QStringLiteral(".TMP"));
}

int32_t GrisFonce() { return Voisin::CouleurGrisFonce(); }

// Group 12 of a file kept before the real options 100 and up existed (OptReel(48) below 100):
// the block 86..98 moves up one slot.
void DecalerReelsAnciens() {
    for (int i = 99; i >= 87; --i) OptReel[i] = OptReel[i - 1];
    OptReel[86] = 0;
    OptReel[103] = 0;
}

int BorneGroupe12(double b = OptReel[48]) {
    if (b < 100) return -1;
    return b > MaxOptReel ? MaxOptReel : Vb::EntierTronque<int>(b);
}

// The standard options file of the options folder is seeded from the program folder.
void SemerOptionsDat() {
    if (DossierDocuments.isEmpty()) return;
    const QString dossier = OptionsChemins::DossierOptions();
    const QString cible = Dossiers::CheminSansCasse(dossier, QStringLiteral("Options.dat"));
    if (QFileInfo::exists(cible)) return;
    if (DossierProgramme.isEmpty()) return;
    const QString source = Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("Options.dat"));
    if (!QFileInfo(source).isFile()) return;
    OptionsChemins::CreerDossier(dossier);
    OptionsChemins::CopierFichier(source, dossier + QStringLiteral("Options.dat"));
}

bool Ecrire(const QString& chemin) {
    Ecrivain e;
    if (AvecTitre(chemin)) e.Cite(OptTitre);
    // Group 1
    for (int i = 0; i <= 119; ++i) e.Nombre(i == 0 ? 0 : OptInt[i]);
    // Group 2
    for (int i = 0; i <= 10; ++i) e.Simple(OptSimple[i]);
    // Group 3
    for (int i = 0; i <= 30; ++i) e.Cite(OptStr[i]);
    // Group 4
    for (int i = 0; i <= 279; ++i) e.Nombre(OptInt2[i]);
    // Group 5
    for (int i = 0; i <= 12; ++i) e.Simple(OptZod[i]);
    // Groups 6 and 7
    OptCouleur[0] = 11111111;
    for (int i = 0; i <= 279; ++i) e.Nombre(OptCouleur[i]);
    // Group 8
    for (int i = 31; i <= 40; ++i) e.Cite(OptStr[i]);
    // Group 9
    for (int i = 120; i <= 500; ++i) e.Nombre(OptInt[i]);
    // Group 10
    for (int i = 0; i <= 46; ++i) e.Cite(OptPointsDef[i]);
    // Group 11
    for (int i = 0; i <= 99; ++i) e.Reel(OptReel[i]);
    // Group 12
    const int borne = BorneGroupe12();
    if (borne < 0) DecalerReelsAnciens();
    for (int i = 100; i <= borne; ++i) e.Reel(OptReel[i]);
    OptReel[48] = 150;
    // Group 13
    for (int i = 41; i <= 100; ++i) e.Cite(OptStr[i]);
    if (OptStr[20].isEmpty()) OptStr[20] = OptStr[11];
    // Group 14
    for (int i = 0; i <= 46; ++i) e.Cite(OptMiPoints[i]);
    // Group 15
    for (int i = 280; i <= 500; ++i) e.Nombre(OptInt2[i]);

    // The file is replaced as a whole (written beside it, then renamed over it), and only when
    // its content changes: a file that already holds these options is left untouched. A failed
    // save keeps the old file and tells the user.
    OptionsChemins::RendreModifiable(chemin);
    return FichierUtilisateur::EcrireOuSignaler(chemin, e.Octets(), true);
}

// One point-definition line read from the file.
void LirePointDef(int16_t mode, int i, const QString& ligne) {
    using OptionsVoisins::services;
    if (DefinitionsPointsFigees) return;
    if (mode == 1) return;   // the graphic part leaves the point definitions as they are
    OptionsVoisins::Appeler(services.AjouterPointCode, static_cast<int16_t>(i));
    QString t = ligne;
    if (t.startsWith(u'"')) t.remove(0, 1);
    if (t.endsWith(u'"')) t.chop(1);
    t.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    OptPointsDef[i] = t;
    const QStringList champs = t.split(u',');
    if (champs.size() >= 3) {
        OptionsVoisins::Appeler(services.InitAbreviationsSiVides);
        OptionsVoisins::Appeler(services.LirePointListe, champs);
    }
}

bool Lire(int16_t mode, const QString& chemin, bool& incomplet) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return false;
    Lecteur l(Cp1252::Decoder(f.readAll()));
    f.close();

    int compte = 0;
    incomplet = false;

    // Group 0
    if (AvecTitre(chemin) && !l.Fin()) OptTitre = l.LireChamp();

    // Group 1
    for (int i = 0; i <= 119; ++i) {
        if (l.Fin()) break;
        int16_t v;
        const bool ok = LireEntier16(l.LireChamp(), v);
        ++compte;
        if (ok && Prend(mode, GestionOptions::EntierGraphique(i))) OptInt[i] = v;
        if (i == 0) OptInt[0] = -1;
    }
    if (l.Fin()) OptInt[0] = 0;

    // Group 2
    for (int i = 0; i <= 10; ++i) {
        if (l.Fin()) break;
        float v;
        const bool ok = LireSimple(l.LireChamp(), v);
        ++compte;
        if (ok && mode != 1) OptSimple[i] = v;
    }

    // Group 3
    for (int i = 0; i <= 30; ++i) {
        if (l.Fin()) break;
        const QString v = l.LireLigne();
        ++compte;
        if (Prend(mode, GestionOptions::TexteGraphique(i))) OptStr[i] = ChaineSansGuillemets(v);
    }

    // Group 4
    for (int i = 0; i <= 279; ++i) {
        if (l.Fin()) break;
        int16_t v;
        const bool ok = LireEntier16(l.LireChamp(), v);
        ++compte;
        if (ok && !(i >= 130 && i <= 139) && Prend(mode, GestionOptions::Entier2Graphique(i))) OptInt2[i] = v;
    }

    // Group 5
    for (int i = 0; i <= 12; ++i) {
        if (l.Fin()) {
            if (mode != 1) OptZod[i] = 30.0f * i;
            continue;
        }
        float v;
        const bool ok = LireSimple(l.LireChamp(), v);
        ++compte;
        if (ok && mode != 1) OptZod[i] = v;
    }

    // Group 6
    if (l.Fin()) {
        incomplet = true;
    } else {
        // The marker is judged on the value of the file, also in mode 2 where it is not taken
        // back: a stale marker in memory must not make a sound file unreadable.
        int32_t v;
        int32_t marqueur = OptCouleur[0];
        if (LireEntier32(l.LireChamp(), v)) marqueur = v;
        if (mode != 2) OptCouleur[0] = marqueur;
        if (marqueur != 11111111 && marqueur != -1) {
            incomplet = true;
        } else {
            for (int i = 1; i <= 146; ++i) {
                if (l.Fin()) break;
                if (!LireEntier32(l.LireChamp(), v)) continue;
                if (i != 111 && i != 112 && i != 113 && (v < 0 || v > 0xFFFFFF)) v = 0xFFFF;
                if (mode != 2) OptCouleur[i] = v;
            }
        }
    }

    // Group 7
    for (int i = 147; i <= 279; ++i) {
        if (l.Fin()) {
            incomplet = true;
            if (mode != 2) {
                const int16_t ancien = OptInt2[i];
                OptCouleur[i] = ancien >= 0 && ancien <= 15 ? GestionOptions::CouleurPaletteStandard(ancien)
                                                            : GrisFonce();
            }
            continue;
        }
        int32_t v;
        if (!LireEntier32(l.LireChamp(), v)) continue;
        if (v < 0) v = GrisFonce();
        if (mode != 2) OptCouleur[i] = v;
    }

    // Group 8
    for (int i = 31; i <= 40; ++i) {
        if (l.Fin()) break;
        const QString v = l.LireLigne();
        ++compte;
        if (Prend(mode, GestionOptions::TexteGraphique(i))) OptStr[i] = ChaineSansGuillemets(v);
    }

    // Group 9
    for (int i = 120; i <= 500; ++i) {
        if (l.Fin()) {
            incomplet = true;
            break;
        }
        int16_t v;
        if (LireEntier16(l.LireChamp(), v) && Prend(mode, GestionOptions::EntierGraphique(i))) OptInt[i] = v;
    }

    // Group 10
    for (int i = 0; i <= 46; ++i) {
        if (l.Fin()) break;
        LirePointDef(mode, i, l.LireLigne());
    }

    // Group 11. The extent of group 12 is the file's own item 48, also in mode 1 where it is not
    // taken back: a value in memory must not shift the groups that follow.
    double reel48 = OptReel[48];
    for (int i = 0; i <= 99; ++i) {
        if (l.Fin()) break;
        double v;
        if (!LireNombre(l.LireChamp(), v)) continue;
        if (std::fabs(v) >= 9999) v = 0;
        if (i == 48) reel48 = v;
        if (mode == 0 || (mode == 1 && i == 47) || (mode == 2 && i != 47)) OptReel[i] = v;
    }

    // Group 12
    const int borne = BorneGroupe12(reel48);
    if (borne < 0) DecalerReelsAnciens();
    for (int i = 100; i <= borne; ++i) {
        if (l.Fin()) break;
        double v;
        if (LireNombre(l.LireChamp(), v) && mode != 1) OptReel[i] = v;
    }
    OptReel[48] = 150;

    // Group 13
    for (int i = 41; i <= 100; ++i) {
        if (l.Fin()) break;
        const QString v = l.LireLigne();
        if (Prend(mode, GestionOptions::TexteGraphique(i))) OptStr[i] = ChaineSansGuillemets(v);
    }
    if (OptStr[20].isEmpty()) OptStr[20] = OptStr[11];

    // Group 14
    for (int i = 0; i <= 46; ++i) {
        if (l.Fin()) break;
        const QString v = l.LireChamp();
        if (mode != 2) OptMiPoints[i] = v;
    }

    // Group 15
    for (int i = 280; i <= 500; ++i) {
        if (l.Fin()) break;
        int16_t v;
        if (LireEntier16(l.LireChamp(), v) && Prend(mode, GestionOptions::Entier2Graphique(i))) OptInt2[i] = v;
    }

    return compte == OPNEW::kItemsComptes;
}

}  // namespace

namespace OPNEW {

bool DerniereLectureIncomplete() { return g_derniereIncomplete; }

bool LireEcrireFichierOptions(int16_t mode, const QString& chemin, bool ecrire) {
    if (AccesOptionsSuspendu) return false;
    if (ecrire) {
        if (DialogueEnApercu != 254) return false;
        if (CommandePrecedente == 106 && CommandeCourante == 535) return false;
    }
    SemerOptionsDat();
    if (ecrire && (mode == 1 || mode == 2)) {
        Messages::Afficher(QStringLiteral("incorrect Opt Graf/Tech"));
        return false;
    }
    const qsizetype point = chemin.indexOf(u'.');
    if (point < 0 || point == chemin.size() - 1) return false;
    // The factory options of the program folder are never written.
    if (ecrire && OptionsChemins::EstFichierOrigine(chemin)) return false;

    if (ecrire) return Ecrire(chemin);

    bool incomplet = false;
    if (!QFileInfo(chemin).isFile()) return false;
    const bool complet = Lire(mode, chemin, incomplet);
    g_derniereIncomplete = incomplet;
    // The start code: the session's (typed in the advanced options), else the command line's, else
    // the one the options store; a stored code never overrides a code the user gave this run.
    CodeDemarrage = CodeDemarrageSession >= 0 ? CodeDemarrageSession
                    : CodeDemarrageInitial != 0 ? CodeDemarrageInitial
                                                : OptInt[239];
    if (incomplet && chemin.toUpper().contains(QStringLiteral("OPTIONS.DAT")) && !DossierAppData.isEmpty()) {
        const QString ancien = Dossiers::CheminSansCasse(DossierAppData, QStringLiteral("Options.dat.old"));
        if (!QFileInfo::exists(ancien)) {
            QString dossier = OptionsVoisins::Fichiers(17);
            if (dossier.isEmpty()) dossier = OptionsChemins::DossierOptions();
            const QString source =
                Dossiers::CheminSansCasse(Dossiers::TerminerParBarre(dossier), QStringLiteral("Options.dat"));
            if (QFileInfo(source).isFile()) {
                OptionsChemins::CreerDossier(DossierAppData);
                OptionsChemins::CopierFichier(source, DossierAppData + QStringLiteral("Options.dat.old"));
            }
        }
    }
    return complet;
}

}  // namespace OPNEW

namespace GestionOptions {

bool EntierGraphique(int16_t n) {
    switch (n) {
        case 10: case 14: case 18: case 19: case 20: case 23: case 30: case 32: case 33: case 37:
        case 40: case 43: case 51: case 52: case 61: case 65: case 66: case 68: case 73: case 74:
        case 78: case 90: case 93: case 142: case 145: case 147: case 150: case 155: case 156:
        case 158: case 163: case 164: case 165: case 176: case 177: case 179: case 183: case 185:
        case 192: case 193: case 194: case 196: case 201: case 207: case 208: case 209: case 214:
        case 225: case 226: case 227: case 228: case 232: case 237: case 238: case 247: case 253:
        case 254: case 255: case 257: case 258: case 259: case 264: case 265: case 267: case 269:
        case 271: case 276:
            return true;
        default:
            return n >= 114 && n <= 133;
    }
}

bool TexteGraphique(int16_t n) {
    return n == 7 || (n >= 9 && n <= 22) || (n >= 30 && n <= 39) || (n >= 41 && n <= 51) || n == 53 ||
           n == 55 || (n >= 65 && n <= 88) || n == 99;
}

bool Entier2Graphique(int16_t n) {
    return n == 2 || n == 16 || (n >= 140 && n <= 145) || n == 147 || n == 199 || n == 200;
}

int32_t CouleurPaletteStandard(int n) {
    static constexpr int32_t kPalette[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    return n >= 0 && n <= 15 ? kPalette[n] : 0;
}

}  // namespace GestionOptions

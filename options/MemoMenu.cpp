/*
 * Keeps the chart settings of each command in a file of 20-byte records and offers small option
 * services: zodiac boundaries, a keyed text reader, code lists, names and a temporary switch of
 * text options. Settings pass through global variables: a read fills the Choix variables from one
 * record, a write puts globals into that record and rewrites the whole file. TamponMemoMenu
 * carries the third-level state of the last record handled into the default records made later.
 * LireLigneClef goes on in the file that ChercherClefFichier leaves open, so the search comes
 * first. Options switched by BasculerOptionsTexte stay so until they are given back.
 */
#include "options/MemoMenu.h"

#include "core/CartesSlots.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/FichierUtilisateur.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/EntierSur.h"
#include "core/Vb.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"

#include <QDir>
#include <QFileInfo>

// Offsets count bytes. Each field takes two and the four places fill 8 to 15, so the option set
// stands at 16 and the strip at 18. Ecrire must use the same offsets, and files already on disk
// hold this layout.
EnregistrementMemoMenu EnregistrementMemoMenu::Lire(const Enregistrement& e)
{
    EnregistrementMemoMenu r;
    r.Presentation = e.lireInt16(0);
    r.Aspects = e.lireInt16(2);
    r.TroisiemeNiveau = e.lireInt16(4);
    r.CommandeNiveau3 = e.lireInt16(6);
    for (int i = 0; i < 4; ++i) r.Lieux[i] = e.lireInt16(8 + 2 * i);
    r.JeuOptions = e.lireInt16(16);
    r.Reglette = e.lireInt16(18);
    return r;
}

Enregistrement EnregistrementMemoMenu::Ecrire() const
{
    Enregistrement e(Taille);
    e.ecrireInt16(0, Presentation);
    e.ecrireInt16(2, Aspects);
    e.ecrireInt16(4, TroisiemeNiveau);
    e.ecrireInt16(6, CommandeNiveau3);
    for (int i = 0; i < 4; ++i) e.ecrireInt16(8 + 2 * i, Lieux[i]);
    e.ecrireInt16(16, JeuOptions);
    e.ecrireInt16(18, Reglette);
    return e;
}

namespace GestionOptions {

namespace {

using Ressources::Texte;

// The record buffer: what the last call read (its third-level state goes into new files).
EnregistrementMemoMenu TamponMemoMenu;

// Callers here ignore the result: they go on with the contents they hold in memory, whether or not
// the write succeeded.
bool EcrireFichierSur(const QString& chemin, const QByteArray& contenu)
{
    return FichierUtilisateur::EcrireOuSignaler(chemin, contenu);
}

void SignalerFichierEndommage(const QString& chemin)
{
    const QString nom = QFileInfo(chemin).fileName();
    Messages::Afficher(Ressources::TexteParametres(8249, {QStringLiteral("|1"), nom}) + u'\n' + chemin, nom,
                       Messages::Boutons::Ok);
}

// Record n belongs to command n, so the count starts at 1. The 600 records of 20 bytes make 12000
// bytes. The third-level state is that of the last record handled, or 0 when there has been none.
QByteArray MemoMenuNeuf()
{
    QByteArray o;
    o.reserve(NombreEnregistrementsMemoMenu * EnregistrementMemoMenu::Taille);
    for (int16_t n = 1; n <= NombreEnregistrementsMemoMenu; ++n)
        o += MemoMenuDefaut(n, TamponMemoMenu.TroisiemeNiveau).Ecrire().octets();
    return o;
}

// The contents of MemoMenu.dat: created when missing, rebuilt after a message when it cannot
// be read or is not a whole number of records of at least the 600 of a new file.
QByteArray ContenuMemoMenu()
{
    const QString chemin = CheminMemoMenu();
    QFile f(chemin);
    if (!f.exists()) {
        const QByteArray neuf = MemoMenuNeuf();
        EcrireFichierSur(chemin, neuf);
        return neuf;
    }
    QByteArray o;
    bool bon = false;
    if (f.open(QIODevice::ReadOnly)) {
        o = f.readAll();
        // A read error, a partial last record or fewer than 12000 bytes rejects the whole file:
        // 12010 bytes leave a remainder of 10 and fail. A longer file of whole records passes,
        // because a command above 600 makes it grow.
        bon = f.error() == QFileDevice::NoError && o.size() % EnregistrementMemoMenu::Taille == 0 &&
              o.size() >= NombreEnregistrementsMemoMenu * EnregistrementMemoMenu::Taille;
        // Closed before the rebuild below, which writes to the same path.
        f.close();
    }
    if (!bon) {
        SignalerFichierEndommage(chemin);
        o = MemoMenuNeuf();
        EcrireFichierSur(chemin, o);
    }
    return o;
}

}  // namespace

// ==================== Sign boundaries ====================

void SetDivisionZodiaque(int16_t genre, QString& table)
{
    // In this case the constellation routine takes over and the caller's table is left as it was.
    if (genre == 0 && CodeDemarrage == 61) {
        Voisin::InitZodiaqueConstellations();
        return;
    }
    static const char* const tables[6] = {
        " 00 30 60 90120150180210240270300330", " 00 24 60 88109144190208239269297322",
        " 00 36 64 85120165184214246273299335", " 00 25 61 89110145190209239271298324",
        " 00 36 64 85120166184215245273298336", " 00 30 64 89119150178214239269299327"};
    // Another kind keeps the caller's own table, which must then have the same layout: twelve
    // degrees of three characters each, padded with blanks.
    if (genre >= 0 && genre <= 5) table = QString::fromLatin1(tables[genre]);
    // With table 1, i = 3 reads the characters from 9 to 11, " 88", so the fourth sign begins at
    // 88 degrees.
    for (int i = 0; i < 12; ++i) OptZod[i] = static_cast<float>(Vb::Val(table.mid(3 * i, 3)));
    // The thirteenth boundary is the first one a full turn later, so the twelfth sign also has an
    // upper end greater than its start.
    OptZod[12] = OptZod[0] + 360;
}

// ==================== MemoClick.dat and MemoMenu.dat ====================

QString CheminMemoMenu() { return DossierDocuments + QStringLiteral("Velmor_Dat/MemoMenu.dat"); }
QString CheminMemoClick() { return DossierDocuments + QStringLiteral("Velmor_Dat/MemoClick.dat"); }

// Commands that are not listed keep the initial values of the structure: presentation 0, aspects
// 0, third-level command 254 and places −1. The third-level state comes from the caller for every
// command.
EnregistrementMemoMenu MemoMenuDefaut(int16_t n, int16_t troisiemeNiveau)
{
    EnregistrementMemoMenu e;
    e.TroisiemeNiveau = troisiemeNiveau;
    switch (n) {
    case 33: case 69: case 149: case 150: e.Presentation = 1; e.Aspects = 0; break;
    case 419: e.Presentation = 8; e.Aspects = 0; break;
    case 96: case 117: e.Presentation = 5; e.Aspects = 2; break;
    case 40: case 41: case 48: case 49: case 50: case 51: case 66: case 71: case 72: case 74: case 80: case 83:
    case 85: case 86: case 89: case 104: case 115: case 118: case 145: case 148: case 303: case 313: case 319:
    case 333: case 369: case 374: case 383: case 390: case 399: case 407: case 456: case 497: case 523: case 552:
    case 565: case 574:
        e.Presentation = 1;
        e.Aspects = 1;
        break;
    default: break;
    }
    return e;
}

// The file holds a single two-byte Boolean. On reading, a missing file just means false and is not
// created, whereas a file that is too short is reported and rewritten as false, so that the
// message does not come back at the next read.
void MemoCommandeCliquee(bool ecrire)
{
    const QString chemin = CheminMemoClick();
    if (ecrire) {
        Enregistrement e(2);
        e.ecrireBooleen(0, MemoEchelleDeclinaisons);
        EcrireFichierSur(chemin, e.octets());
        return;
    }
    QFile f(chemin);
    if (!f.exists()) {
        MemoEchelleDeclinaisons = false;
        return;
    }
    QByteArray o;
    if (f.open(QIODevice::ReadOnly)) o = f.read(2);
    if (o.size() < 2) {
        SignalerFichierEndommage(chemin);
        MemoEchelleDeclinaisons = false;
        Enregistrement e(2);
        e.ecrireBooleen(0, false);
        EcrireFichierSur(chemin, e.octets());
        return;
    }
    MemoEchelleDeclinaisons = Enregistrement(o).lireBooleen(0);
}

// A write begins by reading the record, because each kind of caller replaces only some of its
// fields: with panneau the aspects, strip and option set stay as stored, without it the
// third-level state does.
void MemoParametresCommande(bool panneau, bool ecrire, int16_t n)
{
    if (n < 1) return;
    QByteArray contenu = ContenuMemoMenu();
    const qsizetype t = EnregistrementMemoMenu::Taille;
    // Commands count from 1 and bytes from 0: command 3 takes the bytes from 40 to 59.
    const qsizetype position = (n - 1) * t;
    // A record past the end of the file was never written: it reads as the command's default.
    EnregistrementMemoMenu e = position + t <= contenu.size()
                                   ? EnregistrementMemoMenu::Lire(Enregistrement(contenu.mid(position, t)))
                                   : MemoMenuDefaut(n, TamponMemoMenu.TroisiemeNiveau);
    TamponMemoMenu = e;
    if (ecrire) {
        e.Presentation = ChoixPresentation;
        // 616 is stored as it stands; for another value the command now held at level 3 is taken
        // instead.
        e.CommandeNiveau3 = CommandeTroisiemeNiveau == 616 ? int16_t(616) : CommandesNiveaux[3];
        e.Lieux = ChoixLieuxNiveaux;
        if (panneau) {
            e.TroisiemeNiveau = ChoixTroisiemeNiveau;
        } else {
            e.Aspects = ChoixAspectsNiveaux;
            e.Reglette = RegletteAffichee;
            e.JeuOptions = Voisin::JeuOptionsCourant();
        }
        // Set before the filling loop, so the records added there take the third-level state just
        // written.
        TamponMemoMenu = e;
        // Records between the end of the file and this one take their defaults.
        for (qsizetype k = contenu.size() / t + 1; k < n; ++k)
            contenu += MemoMenuDefaut(static_cast<int16_t>(k), TamponMemoMenu.TroisiemeNiveau).Ecrire().octets();
        // If the file has 600 records and n is 603, the loop has added 601 and 602. The contents
        // then end at byte 12040, exactly where this record starts, and it is appended. A record
        // already inside the file is replaced in place, which keeps the others at their positions.
        const QByteArray octets = e.Ecrire().octets();
        if (position + t <= contenu.size()) contenu.replace(position, t, octets);
        else contenu += octets;
        EcrireFichierSur(CheminMemoMenu(), contenu);
        return;
    }
    ChoixTroisiemeNiveau = e.TroisiemeNiveau;
    CommandeTroisiemeNiveau = e.CommandeNiveau3;
    ChoixPresentation = e.Presentation;
    ChoixAspectsNiveaux = e.Aspects;
    ChoixReglette = e.Reglette;
    ChoixLieuxNiveaux = e.Lieux;
    // A stored option set outside the present range gives way to the current one, so the choice is
    // not left on a number that has no set.
    JeuOptionsChoisi = e.JeuOptions >= Voisin::PremierJeuOptions() && e.JeuOptions <= Voisin::DernierJeuOptions()
                           ? e.JeuOptions
                           : Voisin::JeuOptionsCourant();
}

// ==================== Keyed sections of a text file ====================

bool ChercherClefFichier(bool afficher, const QString& chemin, const QString& clef)
{
    // One file at most is open at a time. A new search closes the previous one, and an empty key
    // serves only to close it.
    if (clef.isEmpty() || FichierClef) FichierClef.reset();
    if (clef.isEmpty()) return false;
    if (!QFileInfo(chemin).isFile()) {
        // A file that is absent or won't open is reported whatever afficher says; that switch
        // governs only the message for a key not found.
        Messages::Afficher(Texte(1574), chemin, Messages::Boutons::Ok);
        return false;
    }
    FichierClef = std::make_unique<QFile>(chemin);
    if (!FichierClef->open(QIODevice::ReadOnly)) {
        FichierClef.reset();
        Messages::Afficher(Texte(1574), chemin, Messages::Boutons::Ok);
        return false;
    }
    // The colon is part of the comparison, so the key AB does not stop at a line beginning "ABC:".
    const QString tete = clef + u':';
    bool trouve = false;
    QString ligne;
    while (!trouve && LireLigneClef(ligne)) trouve = ligne.startsWith(tete);
    if (!trouve && afficher)
        Messages::Afficher(Texte(1593), chemin + QStringLiteral(" : ") + clef, Messages::Boutons::Ok);
    // When the key is found, the file stays open just after its header line and LireLigneClef
    // gives the lines of the section. When it isn't, the file is open at its end and the next read
    // returns false.
    return trouve;
}

// An empty line returns true with an empty text; false leaves ligne unchanged. Nothing here stops
// at the next key, so the caller has to recognise the end of its section.
bool LireLigneClef(QString& ligne)
{
    if (!FichierClef || FichierClef->atEnd()) return false;
    QByteArray o = FichierClef->readLine();
    while (o.endsWith('\n') || o.endsWith('\r')) o.chop(1);
    ligne = Cp1252::Decoder(o);
    return true;
}

// ==================== Codes and names ====================

QString AjouterCodeListe(const QString& liste, int16_t code)
{
    // Codes from −9 to −1 take one digit, which keeps them two characters wide. With −5 stored as
    // "-5", a search for 5 looks for "05" and does not find it there; "-05" would have matched.
    const QString texte = code >= -9 && code <= -1 ? FormatNombre(code, QStringLiteral("0"))
                                                   : FormatNombre(code, QStringLiteral("00"));
    if (liste.contains(texte)) return liste;
    return liste + texte + u'|';
}

QString NomThemeGraphique(int16_t style)
{
    auto avec = [](int32_t n, const QString& v) { return Ressources::TexteParametres(n, {QStringLiteral("|1"), v}); };
    switch (style) {
    case 0: return Texte(4851);
    case 1: return Texte(4852);
    case 2: return Texte(4853);
    case 3: return avec(4854, DossierDocumentsCourt + QStringLiteral("Velmor_Symbols/"));
    case 4: return Texte(4855);
    case 5: return Texte(4856);
    case 6: return Texte(4857);
    case 7: return Texte(4858);
    case 8: return Texte(4988);
    case 9: return Texte(4989);
    case 10: return avec(5077, QStringLiteral("v9.5"));
    case 11: return avec(5077, QStringLiteral("v11"));
    default: return QStringLiteral("A1A");
    }
}

// The entry selects a text and a code, then the code is looked for in the list, whose fields are
// two digits and a separator. Entry 1 gives text 1055 and code 7, and codeTrouve becomes 7 if a
// field reads 07. It is −2 when the code is absent, as it must be for 254 and 255, which two
// digits cannot express.
QString NomEcole(const QString& liste, int16_t entree, int16_t& codeTrouve)
{
    struct Ecole { int16_t entree; int32_t texte; int16_t code; };
    static const Ecole ecoles[] = {
        {-1, 1054, 1}, {0, 3304, 255}, {1, 1055, 7}, {2, 1053, 0}, {3, 1056, 5}, {4, 1057, 16}, {5, 1058, 2},
        {6, 1059, 8}, {7, 1060, 3}, {8, 1061, 4}, {9, 1062, 6}, {10, 1063, 15}, {11, 1064, 9}, {12, 1065, 10},
        {13, 1066, 11}, {14, 1067, 12}, {15, 1068, 13}, {16, 1069, 14}, {17, 1070, 17}, {18, 3305, 18},
        {19, 4059, 19}, {20, 4410, 20}, {21, 4653, 21}, {22, 4650, 22}, {23, 1071, 24}, {24, 4711, 23},
        {25, 4652, 25}, {26, 5028, 26}, {27, 4137, 27}};
    int32_t texte = 1001;
    int16_t code = 254;
    for (const Ecole& e : ecoles)
        if (e.entree == entree) { texte = e.texte; code = e.code; }
    codeTrouve = -2;
    // The division drops an incomplete field at the end, so the last field needs its separator
    // too.
    const int champs = static_cast<int>(liste.size()) / 3;
    for (int i = 0; i < champs; ++i)
        if (Vb::EntierTronque<int16_t>(Vb::Val(liste.mid(3 * i, 2))) == code) {
            codeTrouve = code;
            break;
        }
    if (entree == 27) return Ressources::TexteParametres(4137, {QStringLiteral("|1"), QStringLiteral("VELMOR")});
    return Texte(texte);
}

}  // namespace GestionOptions

namespace TT {

// Kinds 2 to 4 share one group of slots and kind 5 has its own; OptStr 30 is common to both. The
// kind is checked before the direction, so a give-back also needs a number from 2 to 5 to have any
// effect.
void BasculerOptionsTexte(int16_t genre, bool sauver)
{
    if (genre < 2 || genre > 5) return;
    // A give-back puts the saved values into the slots of the kind that saved them, whatever kind
    // the caller names (a script's run saves kind 2 and may give back under kind 5).
    if (!sauver && SauvegardeOptionsTexte.active) genre = SauvegardeOptionsTexte.genre;
    const bool cinq = genre == 5;
    const int i2a = cinq ? 75 : 72, i2b = cinq ? 185 : 182;
    const int sListe = cinq ? 37 : 34, sPoints = cinq ? 19 : 12;
    if (!sauver) {
        if (!SauvegardeOptionsTexte.active) return;
        OptStr[30] = SauvegardeOptionsTexte.Str30;
        OptStr[sListe] = SauvegardeOptionsTexte.Str;
        OptStr[sPoints] = SauvegardeOptionsTexte.StrPoints;
        OptInt2[i2a] = SauvegardeOptionsTexte.Int2a;
        OptInt2[i2b] = SauvegardeOptionsTexte.Int2b;
        // Clears the active flag along with the texts, so that a second give-back stops at the
        // test above.
        SauvegardeOptionsTexte = {};
        return;
    }
    if (SauvegardeOptionsTexte.active) return;   // one saved state at a time
    // The copy is taken before the changes below. It includes the list string, which is not
    // changed here, so that changes made to it during the run are undone as well.
    SauvegardeOptionsTexte = {OptStr[30], OptStr[sListe], OptStr[sPoints], OptInt2[i2a], OptInt2[i2b], true, genre};
    if (OptInt2[i2b] == 1) OptInt2[i2b] = 0;
    if (OptInt2[i2a] == 0) OptInt2[i2a] = 10;
    QString& points = OptStr[sPoints];
    // Positions 20 to 23 must exist before they are written: a string of 3 characters first
    // receives 20 zeros.
    if (points.size() < 23) points += QString(23 - points.size(), u'0');
    for (int c = 20; c <= 23; ++c) points[c - 1] = u'9';
    QString& drapeaux = OptStr[30];
    // Positions count from 1. Setting 16 in a string of 4 characters adds 12 zeros and then writes
    // index 15.
    auto mettre = [&drapeaux](int position, QChar c) {
        if (drapeaux.size() < position) drapeaux += QString(position - drapeaux.size(), u'0');
        drapeaux[position - 1] = c;
    };
    const QChar premier = CommandePrecedente == 392 ? u'0' : u'1';
    switch (genre) {
    case 2: mettre(1, premier); mettre(16, u'1'); break;
    case 3: mettre(2, premier); break;
    case 4: mettre(3, premier); mettre(18, u'1'); break;
    case 5: mettre(19, u'1'); break;
    }
}

}  // namespace TT

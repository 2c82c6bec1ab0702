/*
 * Turns the rules of Ecoles.tsv into a school's preset, written over the global options, point
 * strings, colours and supplementary points. AppliquerEcole first collects the school's rules,
 * reads the colour sections they name and asks for any consent, then takes a snapshot, runs the
 * rules in order and writes the files last, so that a failed write can still put the memory back.
 * The table is loaded on first need and shared by the functions that list schools or give their
 * style. Other modules reach these functions through the hooks that Installer sets.
 */
#include "dialoguesoptions/Ecoles.h"

#include "drawing/ApercuEcoles.h"

#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/FichierUtilisateur.h"
#include "core/LigneCommande.h"
#include "core/CartesSlots.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "astro/PointsConfigurables.h"
#include "dialoguesoptions/FichierParts.h"
#include "drawing/EtatDessin.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/PointsSupplementaires.h"
#include "drawing/ZonesClic.h"
#include "options/CycleOptions.h"
#include "options/GestionOptionsNoms.h"
#include "options/ListesPoints.h"
#include "options/MemoMenu.h"
#include "options/Options.h"
#include "options/OptionsFichier.h"
#include "options/OptionsVoisins.h"
#include "options/Orbes.h"
#include "shell/Attente.h"
#include "shell/FichiersReglages.h"
#include "shell/TableCommandes.h"
#include "techniques/ReglesTraditionnelles.h"
#include "techniques/Uranien.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <memory>
#include <optional>

namespace Ecoles {

namespace {

using Ressources::Texte;
using namespace Lecture;

constexpr int kPoints = 47;

std::unique_ptr<Table> TableLue;
QString ErreurTable, CheminTable;

// ---- Applying ----

QString& Chaine(int s)
{
    // Pads a short string with zeros to 47 characters, so that points 0 to 46 can be indexed; a
    // longer one keeps its length.
    QString& c = OptStr[size_t(s)];
    if (c.size() < kPoints) c = c.leftJustified(kPoints, u'0');
    return c;
}

// Overwrites whatever stands there, a 9 included, unlike AppliquerChoix. The point must lie inside
// the padded string.
void Marquer(int s, int p, QChar c) { Chaine(s)[p] = c; }

void Copier()
{
    OptStr[11] = OptStr[10];
    OptStr[20] = OptStr[10];
}

// Point-choice step: only characters that exist and are not "9" change.
void AppliquerChoix(int s, const std::vector<bool>& choisi)
{
    // The string is not padded here: points beyond its end are skipped, and an empty string stays
    // empty. A chosen point gets 2, except 21 and 22, which get 1.
    QString& c = OptStr[size_t(s)];
    const bool niveau = s == 10 || s == 11 || s == 20;
    for (int p = 0; p < kPoints && p < c.size(); ++p) {
        if (c[p] == u'9') continue;
        if (choisi[size_t(p)]) {
            c[p] = p == 21 || p == 22 ? u'1' : u'2';
        } else {
            // In strings 10, 11 and 20 some points drop to 1 instead of 0 when not chosen: 12 in
            // every language, 14 in languages 1 and 4, 13 in language 4.
            const bool noeud = niveau && (p == 12 || (p == 14 && (LangueCourante == 1 || LangueCourante == 4)) ||
                                          (p == 13 && LangueCourante == 4));
            c[p] = noeud ? u'1' : u'0';
        }
    }
}

void FixerOrbes(const QString& liste)
{
    // Pairs of offset and value counted from entry 17: "1:5,3:2" sets OptInt2[18] to 5 and
    // OptInt2[20] to 2. Every entry needs its colon, as av[1] is read directly.
    for (const QString& paire : liste.split(u',')) {
        const QStringList av = paire.split(u':');
        OptInt2[size_t(17 + av[0].toInt())] = int16_t(av[1].toInt());
    }
}

void FamillesAspects()
{
    if (OptInt[212] == 11) return;
    const int32_t bleu = GestionCouleurs::RGB(0, 103, 255), rouge = 255, vert = GestionCouleurs::RGB(0, 128, 0);
    for (int16_t code : GestionCouleurs::OrdreAspects()) {
        const int16_t slot = GestionOptions::IndexCouleurPoint(code);
        // An aspect without a colour slot is passed over. Those in neither list below turn green.
        if (slot < 0 || slot > MaxOptCouleur) continue;
        const bool b = code == 2 || code == 3 || code == 5 || code == 6;
        const bool r = code == 4 || code == 7 || code == 18 || code == 20;
        OptCouleur[size_t(slot)] = b ? bleu : r ? rouge : vert;
    }
}

QString LignePoint(QString l)
{
    // Each @ followed by digits is replaced by the code of that point, and the text between is
    // copied as it stands: "@5,@12" becomes the code of 5, a comma and the code of 12.
    static const QRegularExpression code(QStringLiteral("@(\\d+)"));
    QString r;
    int debut = 0;
    auto it = code.globalMatch(l);
    while (it.hasNext()) {
        const auto m = it.next();
        r += l.mid(debut, m.capturedStart() - debut) + GestionListeCarte::CodeDePoint(int16_t(m.captured(1).toInt()));
        debut = m.capturedEnd();
    }
    return r + l.mid(debut);
}

// The user's parts file, read once for a preset: its lines, the parts to append.
struct Parties {
    QString chemin;
    QStringList lignes;
    bool existe = false;
    int ajoutees = 0;
    // The 1-based line whose formula field is exactly `formule`; appended when none.
    int Ligne(const QString& nom, const QString& formule)
    {
        // The comparison runs from the first comma to the end of the line, so the name plays no
        // part and the formula must carry its leading comma. A formula appended by an earlier rule
        // is found again here, so two rules that share it share one line.
        for (int i = 0; i < lignes.size(); ++i) {
            const int virgule = lignes[i].indexOf(u',');
            if (virgule > 0 && lignes[i].mid(virgule) == formule) return i + 1;
        }
        lignes << nom + formule;
        ++ajoutees;
        return int(lignes.size());
    }
};

Parties LireParties()
{
    Parties p;
    p.chemin = FichierParts::CheminUtilisateur(false);
    QFile f(p.chemin);
    if (f.open(QIODevice::ReadOnly)) {
        p.existe = true;
        QString t = Cp1252::Decoder(f.readAll());
        t.remove(u'\r');
        if (t.endsWith(u'\n')) t.chop(1);
        if (!t.isEmpty()) p.lignes = t.split(u'\n');
    }
    return p;
}

bool Contient(const std::vector<int16_t>& v, int16_t x) { return std::find(v.begin(), v.end(), x) != v.end(); }

}  // namespace

// The table belongs to TableLue: the pointer holds until the program folder changes or
// OublierTable is called. It is null when the file cannot be opened or parsed, with the reason in
// erreur.
const Table* TableProgramme(QString* erreur)
{
    // Read once for a program folder; a folder without a readable file is asked again next time.
    const QString chemin = DossierProgramme + QStringLiteral("Ecoles.tsv");
    if (!TableLue || CheminTable != chemin) {
        // Dropped before the new read, so a failure never leaves the previous folder's table in
        // use.
        TableLue.reset();
        CheminTable = chemin;
        QFile f(chemin);
        auto t = std::make_unique<Table>();
        QString raison;
        if (!f.open(QIODevice::ReadOnly)) {
            ErreurTable = chemin + QStringLiteral(" : ") + f.errorString();
        } else if (!LireTable(QString::fromUtf8(f.readAll()).split(u'\n'), *t, &raison)) {
            ErreurTable = chemin + QStringLiteral(" : ") + raison;
        } else {
            ErreurTable.clear();
            TableLue = std::move(t);
        }
    }
    if (erreur) *erreur = ErreurTable;
    return TableLue.get();
}

void OublierTable()
{
    TableLue.reset();
    ErreurTable.clear();
    CheminTable.clear();
}

QString ListeEcoles()
{
    // The schools open to everybody come first, then those tied to the current start code. The
    // order matters, since AppliquerEcoleOptions takes the first code as the default school.
    const Table* t = TableProgramme();
    if (!t) return {};
    QString liste;
    auto ajouter = [&](int16_t e) { liste = GestionOptions::AjouterCodeListe(liste, e); };
    for (int16_t e : t->liste) ajouter(e);
    for (const auto& [code, e] : t->perso)
        if (CodeDemarrage == code) ajouter(e);
    return liste;
}

int16_t StyleEcole(int16_t ecole)
{
    const Table* t = TableProgramme();
    if (!t) return 0;
    const auto it = t->styles.find(ecole);
    // An unlisted school gives style 0, which is a real value to the caller; only -1 tells it to
    // leave the style option alone.
    return it == t->styles.end() ? int16_t(0) : it->second;
}

bool AppliquerEcole(int16_t ecole)
{
    QString raison;
    const Table* table = TableProgramme(&raison);
    if (!table) {
        Messages::Afficher(Ressources::TexteParametres(8832, {QStringLiteral("|1"), raison}));
        return false;
    }
    // Two passes put the rules meant for all schools before the school's own, each group in table
    // order. As later rules write over earlier ones, the school's own settings win.
    std::vector<const Regle*> regles;
    for (const Regle& r : table->regles)
        if (r.toutes && r.Concerne(ecole)) regles.push_back(&r);
    for (const Regle& r : table->regles)
        if (!r.toutes && r.Concerne(ecole)) regles.push_back(&r);

    // ---- Everything the preset needs, read and checked before anything changes ----
    QStringList sections, schemas;
    bool parties = false, orbesPaires = false;
    for (const Regle* r : regles) {
        const Instruction& in = r->instruction;
        if (in.verbe == u"section") sections << in.arguments[0];
        else if (in.verbe == u"schema") schemas << in.arguments[0];
        else if (in.verbe == u"partie") parties = true;
        else if (in.verbe == u"orbes_paires") orbesPaires = true;
    }
    const QString config2 = GestionCouleurs::CheminConfig2();
    std::vector<int16_t> valeurs;
    if (!sections.isEmpty() || !schemas.isEmpty()) {
        QFile f(config2);
        if (!QFileInfo(config2).isFile() || !f.open(QIODevice::ReadOnly)) {
            Messages::Afficher(Texte(1574), config2);
            return false;
        }
        QString texte = Cp1252::Decoder(f.readAll());
        texte.remove(u'\r');
        const QStringList lignes = texte.split(u'\n');
        // Schemas are read here only as a check, so that an unknown name or a bad field stops the
        // preset while the options are still untouched.
        for (const QString& nom : sections + schemas) {
            bool trouvee = false;
            QString champ;
            if (!LireSection(lignes, nom, valeurs, trouvee, &champ)) {
                Messages::Afficher(Ressources::TexteParametres(
                    8833, {QStringLiteral("|1"), champ, QStringLiteral("|2"), nom, QStringLiteral("|3"), config2}));
                return false;
            }
            if (!trouvee) {
                Messages::Afficher(Texte(1593), nom + QStringLiteral(" : ") + config2);
                return false;
            }
        }
        // The values of the section in force: the school's own, else the default one.
        bool trouvee = false;
        // Read a second time because the loop above reuses valeurs for each name, schemas
        // included. The last section wins, which is the school's own when it has one.
        if (!sections.isEmpty()) LireSection(lignes, sections.back(), valeurs, trouvee);
    }
    if (orbesPaires) {
        const QString chemin = GestionOptions::CheminOrbesPlaPla();
        const QString copie = chemin + QStringLiteral(".sav");
        // The question comes before any change, so a refusal leaves everything as it was. Without
        // an existing file there is nothing to keep a copy of, and no question.
        if (QFileInfo::exists(chemin)) {
            const auto r = Messages::Afficher(Ressources::TexteParametres(8831, {QStringLiteral("|1"), chemin,
                                                                                 QStringLiteral("|2"), copie}),
                                              QString(), Messages::Boutons::OkAnnuler);
            if (r != Messages::Reponse::Ok) return false;
        }
    }
    Parties fichierParties;
    if (parties) fichierParties = LireParties();

    // ---- Applied on the options in memory; put back whole if a file cannot be written ----
    const InstantaneOptions avant = InstantaneOptions::Prendre();
    // Kept beside the options snapshot because the point rules below rewrite this table too;
    // remettre puts both back.
    const auto pointsAvant = TablePointsSupplementaires;
    // The limits passed to Choix by the "choix" rules, unless the table gives the school its own
    // pair.
    int16_t m = 9, m2 = 14;
    if (const auto it = table->limites.find(ecole); it != table->limites.end()) std::tie(m, m2) = it->second;
    const int kAvant = Fichiers[82].trimmed().toInt();
    // The new frame number waits in k until the other files are written, so an early return leaves
    // Fichiers[82] unchanged.
    int k = kAvant;
    auto remettre = [&] {
        avant.Remettre();
        TablePointsSupplementaires = pointsAvant;
    };
    // The rules run strictly in order, and several read what earlier ones left. Each branch counts
    // on its verb's arguments being present and in range, and uses the results of Plage, Couleur,
    // Reel and the like without testing them.
    for (const Regle* r : regles) {
        const Instruction& in = r->instruction;
        const QString& v = in.verbe;
        const QStringList& a = in.arguments;
        int de = 0, fin = 0;
        if (v == u"int" || v == u"int2") {
            Plage(a[0], 0, 500, de, fin);
            auto& tab = v == u"int" ? OptInt : OptInt2;
            for (int i = de; i <= fin; ++i) tab[size_t(i)] = int16_t(a[1].toInt());
        } else if (v == u"couleur") {
            Plage(a[0], 0, MaxOptCouleur, de, fin);
            int32_t c = 0;
            int copie = -1;
            Couleur(a[1], c, copie);
            // A colour given as a copy is read from its slot now, so it includes what earlier
            // rules put there.
            if (copie >= 0) c = OptCouleur[size_t(copie)];
            for (int i = de; i <= fin; ++i) OptCouleur[size_t(i)] = c;
        } else if (v == u"reel" || v == u"simple") {
            Plage(a[0], 0, MaxOptReel, de, fin);
            double x = 0;
            Reel(a[1], x);
            for (int i = de; i <= fin; ++i) {
                if (v == u"reel") OptReel[size_t(i)] = x;
                else OptSimple[size_t(i)] = float(x);
            }
        } else if (v == u"int_si") {
            int16_t& o = OptInt[size_t(a[0].toInt())];
            // Swaps one value for another and leaves the rest: arguments 38, 6, 0 turn OptInt[38]
            // from 6 to 0, but a 5 stays 5.
            if (o == a[1].toInt()) o = int16_t(a[2].toInt());
        } else if (v == u"int_plafond") {
            int16_t& o = OptInt[size_t(a[0].toInt())];
            // The replacement is an argument of its own and need not equal the ceiling.
            if (o > a[1].toInt()) o = int16_t(a[2].toInt());
        } else if (v == u"int_langue") {
            // One value per language in columns 1 to 4; a language other than 1, 3 or 4 reads
            // column 2.
            const int colonne = LangueCourante == 1 ? 1 : LangueCourante == 3 ? 3 : LangueCourante == 4 ? 4 : 2;
            OptInt[size_t(a[0].toInt())] = int16_t(a[colonne].toInt());
        } else if (v == u"choix") {
            std::vector<int> s;
            Chaines(a[0], s);
            std::vector<bool> choisi;
            Choix(a[1], m, m2, choisi);
            for (int c : s) AppliquerChoix(c, choisi);
        } else if (v == u"points") {
            std::vector<int> s, p;
            Chaines(a[0], s);
            Points(a[1], p);
            for (int c : s)
                for (int q : p) Marquer(c, q, a[2][0]);
        } else if (v == u"reconstruire") {
            GestionOptions::EffacerChainePoints(int16_t(a[0].toInt()));
            GestionOptions::PreparerChainePoints(int16_t(a[0].toInt()));
        } else if (v == u"vider") {
            OptStr[size_t(a[0].toInt())] = QString(kPoints, u'0');
        } else if (v == u"copier") {
            Copier();
        } else if (v == u"maitrises") {
            I8::ChoisirMaitrises(int16_t(a[0].toInt()));
        } else if (v == u"exaltations") {
            I8::ChoisirExaltations(int16_t(a[0].toInt()));
        } else if (v == u"decans") {
            I8::ChoisirDecans(int16_t(a[0].toInt()));
        } else if (v == u"triplicites") {
            I8::ChoisirTriplicites(int16_t(a[0].toInt()));
        } else if (v == u"division") {
            QString t;
            GestionOptions::SetDivisionZodiaque(int16_t(a[0].toInt()), t);
        } else if (v == u"cadre") {
            k = a[0].toInt();
        } else if (v == u"orbes") {
            // "orbes" clears entries 18 to 47 before setting its own, while "orbes+" keeps what is
            // there and changes only the entries it names.
            RazOptionsDates();
            FixerOrbes(a[0]);
        } else if (v == u"orbes+") {
            FixerOrbes(a[0]);
        } else if (v == u"uraniens") {
            ActiverPointsUraniens();
        } else if (v == u"orbes_harmoniques") {
            Uranian::FixerOrbesHarmoniques(int16_t(a[0].toInt()));
        } else if (v == u"menus_fichier") {
            AS::ActiverMenusFichier(int16_t(a[0].toInt()));
        } else if (v == u"familles_aspects") {
            FamillesAspects();
        } else if (v == u"couleurs_groupes") {
            for (int16_t code : GestionCouleurs::OrdreAspects()) GestionOptions::CouleurPointSpecialDefaut(code);
        } else if (v == u"schema") {
            GestionCouleurs::ChargerSchemaCouleurs(a[0], config2);
        } else if (v == u"appliquer_schema") {
            GestionCouleurs::AppliquerSchemaCouleurs();
        } else if (v == u"raz_points") {
            TablePointsSupplementaires = {};
            GestionListeCarte::ChargerListePoints(QString());
        } else if (v == u"point") {
            GestionListeCarte::TraiterLignePoint(LignePoint(a[0]), true);
        } else if (v == u"defaut") {
            GestionListeCarte::ReinitialiserPoint(int16_t(a[0].toInt()), int16_t(a[1].toInt()), a[2][0]);
        } else if (v == u"marque") {
            // The supplementary points are numbered from 24, so point 24 is entry 0 of the table.
            TablePointsSupplementaires[size_t(a[0].toInt() - 24)].Ecrit = true;
        } else if (v == u"titre") {
            OptTitre = a[0].toInt() > 0 ? Texte(a[0].toInt()) : QString();
        } else if (v == u"signes") {
            // Slots 123 to 134 of the colour table serve as flags here, one a sign: "fixes" puts 1
            // in the slots of the fixed signs and 0 in the others, so the whole set is rewritten
            // each time.
            for (int16_t s = 0; s < 12; ++s) {
                const bool oui = a[0] == u"tous" || (a[0] == u"mutables" && I8::EstSigneMutable(s)) ||
                                 (a[0] == u"fixes" && I8::EstSigneFixe(s)) ||
                                 (a[0] == u"cardinaux" && I8::EstSigneCardinal(s));
                OptCouleur[size_t(123 + s)] = oui ? 1 : 0;
            }
        } else if (v == u"partie") {
            // The line number is settled now though the file is written only at the end, so the
            // lines must keep their order until then.
            const int n = fichierParties.Ligne(a[2], a[3]);
            const int point = a[0].toInt();
            GestionListeCarte::TraiterLignePoint(QStringLiteral("PAR,") +
                                                     GestionListeCarte::CodeDePoint(int16_t(point)) + u',' +
                                                     QString::number(n) + u',' + a[1] + u',' + a[2],
                                                 true);
            Marquer(10, point, a[4][0]);
        }
    }

    // ---- Closing steps ----
    // The Uranian school starts its dial with the pointer of the current level at rest, on the 0 mark.
    if (ecole == 19)
        Visual::ZonesClic.angleCadran[size_t(std::clamp<int16_t>(NiveauCourant, 0, 3))] = float(-Vb::Pi / 2);
    GestionOptions::InitNomsZodiaque();
    // Done after the rules, so that it follows the final value of OptInt[6].
    OptInt[167] = OptInt[6];
    // Value 6 is kept only while the sidereal zodiac is active for the current slot.
    if (OptInt[38] == 6 && !GestionOptions::ZodiaqueSideralActif(SlotCourant)) OptInt[38] = 0;
    // The section comes after the rules and so replaces what they put in OptInt2[0] to [49], orbs
    // included, as far as its values reach. Schools listed in sansSection keep the values of their
    // rules.
    if (!Contient(table->sansSection, ecole) && !sections.isEmpty()) {
        for (size_t i = 0; i < 50; ++i)
            if (i < valeurs.size()) OptInt2[i] = valeurs[i];
        // Values from the 51st on go to entries 80 to 109, and missing ones become 100: with 60
        // values, entries 80 to 89 are read and 90 to 109 get 100.
        for (size_t i = 0; i < 30; ++i) OptInt2[80 + i] = 50 + i < valeurs.size() ? valeurs[50 + i] : int16_t(100);
    }
    CouleursModules();

    // ---- The files, last; a failure puts the options back ----
    if (fichierParties.ajoutees > 0) {
        // The whole file is rewritten from the lines read earlier plus the new ones, in code page
        // 1252 with CR LF ends.
        QByteArray octets;
        for (const QString& l : fichierParties.lignes) octets += Cp1252::Encoder(l + QStringLiteral("\r\n"));
        QString erreur;
        if (FichierUtilisateur::Ecrire(fichierParties.chemin, octets, &erreur) == FichierUtilisateur::Resultat::Echec) {
            remettre();
            Messages::Afficher(Ressources::TexteParametres(8834, {QStringLiteral("|1"), fichierParties.chemin}) +
                               QStringLiteral("\n") + erreur);
            return false;
        }
    }
    if (orbesPaires) {
        const QString chemin = GestionOptions::CheminOrbesPlaPla();
        const QString copie = chemin + QStringLiteral(".sav");
        QString erreur;
        // The copy must succeed before the pair file is initialised again; if it fails, the preset
        // is given up with that file untouched.
        if (QFileInfo::exists(chemin) && !FichierUtilisateur::Copier(chemin, copie, &erreur)) {
            remettre();
            Messages::Afficher(Ressources::TexteParametres(8835, {QStringLiteral("|1"), copie}) + QStringLiteral("\n") +
                               erreur);
            return false;
        }
        if (!GestionOptions::InitFichierOrbesPlaPla(false)) {
            remettre();
            Messages::Afficher(Ressources::TexteParametres(8835, {QStringLiteral("|1"), chemin}));
            return false;
        }
    }
    // Reached only once the other writes have succeeded; an unchanged frame number skips both the
    // settings write and the palette refresh.
    if (k != kAvant) {
        Fichiers[82] = QString::number(k);
        A2::LireEcrireFichiers(true);
        // The palette's divisional-chart frame follows the new kind.
        if (Attente::Services.RafraichirPalette) Attente::Services.RafraichirPalette(1);
    }
    return true;
}

void AppliquerEcoleOptions()
{
    const QString liste = ListeEcoles();
    if (liste.isEmpty()) return;
    // School codes take two characters each, so the first two give the first school of the list.
    const int16_t ecole = int16_t(liste.left(2).toInt());
    OptInt[92] = ecole;
    AppliquerEcole(ecole);
    const int16_t style = StyleEcole(ecole);
    if (style != -1) OptInt[62] = style;
    Fichiers[61] = QStringLiteral("1");
}

void ReinitialiserEcole(bool premiereFois)
{
    if (!premiereFois) return;
    const QString copie = OPNEW::CheminCopieOptions();
    // The school is applied before the options are written, so the copy holds its preset.
    AppliquerEcoleOptions();
    CouleursModules();
    // The copy is replaced through the checked writer: the old one stays until the new one is whole.
    OPNEW::LireEcrireFichierOptions(0, copie, true);
    OptionsVoisins::Appeler(OptionsVoisins::services.RedessinerPalette);
}

void ActiverPointsUraniens()
{
    // Set under every start code; the three codes below skip only the marking of points 39 to 46.
    OptInt[1] = 5;
    if (CodeDemarrage == 106 || CodeDemarrage == 107 || CodeDemarrage == 183) return;
    for (int p = 39; p <= 46; ++p) {
        Marquer(10, p, u'2');
        Marquer(11, p, u'2');
    }
    // An empty string 20 first takes over string 11. Otherwise Marquer would pad it with zeros and
    // leave only these eight points marked.
    if (OptStr[20].isEmpty()) OptStr[20] = OptStr[11];
    for (int p = 39; p <= 46; ++p) Marquer(20, p, u'2');
}

void CouleursModules() { GestionCouleurs::InitCouleurFond(); }

void RazOptionsDates()
{
    // The same entries that FixerOrbes reaches with offsets 1 to 30.
    for (size_t i = 18; i <= 47; ++i) OptInt2[i] = 0;
}

void OptionsAffichageStandard()
{
    for (size_t i : {63, 15, 82, 69, 71, 76}) OptInt[i] = 0;
    OptInt[41] = 1;
}

void Installer()
{
    // These hooks let the options, menu, drawing and chart modules call in here, so Installer has
    // to run before they use them.
    OptionsVoisins::services.AppliquerEcoleOptions = [] { AppliquerEcoleOptions(); };
    TableCommandes::Services.EcolesDisponibles = [] { return !ListeEcoles().isEmpty(); };
    ServicesDuDessin.OptionsAffichageStandard = [] { OptionsAffichageStandard(); };
    GestionCarte::ServicesEcoles.ListeEcoles = [] { return ListeEcoles(); };
    GestionCarte::ServicesEcoles.AppliquerEcole = [](int16_t ecole) { return AppliquerEcole(ecole); };
}

}  // namespace Ecoles

#include "texts/GenerationScript.h"

#include "astro/CalculTheme.h"
#include "astro/ThemesDerives.h"
#include "charts/EtatCartes.h"
#include "charts/FichiersCartes.h"
#include "charts/GestFichiers.h"
#include "charts/LigneCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/FichierUtilisateur.h"
#include "core/GestionDate.h"
#include "core/LangueTextes.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "core/SortieTableau.h"
#include "core/Cp1252.h"
#include "core/DialoguesCommuns.h"
#include "options/BoucleOptions.h"
#include "options/GestionOptionsNoms.h"
#include "options/MemoMenu.h"
#include "options/CycleOptions.h"
#include "options/OptionsVoisins.h"
#include "options/OrbesTables.h"
#include "options/Options.h"
#include "texts/Abreviations.h"
#include "texts/CodesScript.h"
#include "texts/CreationTexte.h"
#include "texts/DocumentTexte.h"
#include "texts/EtatScript.h"
#include "texts/GenerationRtf.h"
#include "texts/LecteurScript.h"
#include "texts/LectureClef.h"
#include "texts/ModulesTexte.h"
#include "texts/RequetesScript.h"

#include <QFile>
#include <array>
#include <QHash>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace SC {

namespace {

struct ModuleConnu {
    const char* base;
    std::initializer_list<const char*> noms;
};

// The files that scripts name and the module that holds their keys ("*" stands for the language
// code L).
const ModuleConnu kModulesScripts[] = {
    {"NatalVelmor*", {"PLAMAI0", "PLAMAI1", "PLASIG0", "PLASIG1", "ASP"}},
    {"Natal1*", {"NATAL1*", "PLAMAI", "PLASIG", "ASPECT", "MAISIG", "ASPTOUS", "GOUVMAI", "INTERCEP", "RETRO"}},
    {"TransitsVelmor*", {"TRDAT"}},
    {"Transits1*", {"TRANSITS1*", "TRANSITS"}},
    {"RS1*", {"RS1*", "RSSIG", "RSMAISIG", "RSMAIMAI", "RSMAINAT", "RSMAIRS", "RSNATASP", "RSRSASP"}},
    {"RSVelmor*", {"RSSIG1", "RSMAISIG1", "RSMAIMAI1", "RSMAINAT1", "RSMAIRS1", "RSNATASP1", "RSRSASP1"}},
    {"ComparaisonVelmor*", {"COMPTEX"}},
    {"Comparaison1*", {"COMPARAISON1*", "COMPASP", "COMPMAI"}},
    {"Progressions1*", {"PROGRESSIONS1*", "PROGSIG", "PROGMAI", "PROGASP"}},
    {"Transits2*", {"TRANSITS2*", "TRANASP"}},
    {"Valdrune", {"VALDRUNE"}},
    {"Encadrements1*", {"ENCADREMENTS1*", "ENCADR"}},
    {"Forces1*", {"FORCES1*", "FORCES"}},
};

QString AvecLangue(const char* modele, const QString& L)
{
    QString s = QString::fromLatin1(modele);
    s.replace(u'*', L);
    return s;
}

// The module files found for base names during a run (cleared at the start of every run: the user
// may edit or add a module between two runs).
QHash<QString, QString> gModulesTrouves;

QString ModuleTrouve(const QString& base)
{
    auto i = gModulesTrouves.constFind(base);
    if (i != gModulesTrouves.constEnd()) return i.value();
    const QString chemin = GestionShowTextes::TrouverFichierModule(base);
    gModulesTrouves.insert(base, chemin);
    return chemin;
}

// The texts' language code of the module names.
QString CodeLangueScripts()
{
    return GestionShowTextes::CodeLangueModule(LangueCourante == 2 ? LangueTextes : LangueCourante);
}

// The German name of a factor of the Uranian texts by its German code, "" for another code.
QString NomFacteurAllemand(const QString& code)
{
    static const char* const kFacteurs[][2] = {
        {"WID", "Widder"},  {"MC.", "Meridian"},    {"ASZ", "Aszendent"}, {"NMN", "Mondknoten Node"},
        {"SON", "Sonne"},   {"MON", "Mond"},        {"MER", "Merkur"},    {"VEN", "Venus"},
        {"MAR", "Mars"},    {"JUP", "Jupiter"},     {"SAT", "Saturn"},    {"URA", "Uranus"},
        {"NEP", "Neptun"},  {"PLU", "Pluto"},       {"CU.", "Cupido"},    {"HA.", "Hades"},
        {"ZE.", "Zeus"},    {"KR.", "Kronos"},      {"AP.", "Apollon"},   {"AD.", "Admetos"},
        {"VU.", "Vulkanus"}, {"PO.", "Poseidon"},
    };
    for (const auto& f : kFacteurs)
        if (code == QLatin1String(f[0])) return QString::fromLatin1(f[1]);
    return {};
}

// The title of the text command that replaces a key's caption, "" when the command has none.
QString TitreCommandeTexte(int16_t commande)
{
    switch (commande) {
    case 421: case 441: return Ressources::Texte(1321);
    case 422: case 442: return Ressources::Texte(1322);
    case 423: case 443: return Ressources::Texte(1324);
    case 425: return Ressources::Texte(1325);
    case 445: return Ressources::Texte(1323);
    case 446: return Ressources::Texte(8060);
    case 624: return Ressources::Texte(5406);
    default: return {};
    }
}

}  // namespace

bool DecrireCommandeInterpretation(int16_t commande, CommandeInterpretation& c)
{
    struct Ligne {
        int16_t commande;
        const char* motif;
        int16_t genre;
        int16_t carte;
    };
    static const Ligne kLignes[] = {
        {35, "TrDat*.Int", 1, 0},    {311, "Encadr*.int", 7, 0}, {312, "Mono*.int", 8, 0},
        {328, "Forces*.int", 9, 0},  {448, "Forces*.int", 9, 0}, {557, "Forces*.int", 9, 0},
        {329, "Natal*.int", 2, 78},  {330, "Comp*.int", 3, 85},  {331, "Trans*.int", 4, 74},
        {332, "RS*.int", 5, 83},     {375, "Prog*.int", 6, 71},
    };
    for (const Ligne& l : kLignes)
        if (l.commande == commande) {
            c = {l.commande, QString::fromLatin1(l.motif), l.genre, l.carte};
            return true;
        }
    return false;
}

int16_t GenreDocumentInterpretation(int16_t commande, const QString& script)
{
    switch (commande) {
    case 330: return 2;
    case 35: case 331: case 332: case 375: return 1;
    case 311: case 312:
        // The script's own name, not the folders above it.
        return QFileInfo(script).fileName().toUpper().contains(QLatin1String("_RS")) ? 1 : 0;
    default: return 0;
    }
}

QString ModuleDeFichier(const QString& fichier, const QString& L, int16_t langue, bool& inconnu)
{
    inconnu = false;
    QString nom = fichier.toUpper();
    if (nom.startsWith(QLatin1String("TRDAT"))) nom = QStringLiteral("TRDAT");
    if (nom == QLatin1String("MONOMER1") + L || nom == QLatin1String("MONOMER"))
        return (langue == 4 ? QStringLiteral("Monomer1") : QStringLiteral("Monomeres1")) + L;
    if (nom == QLatin1String("TRANSITSVELMOR") + L) return fichier;
    if (nom == QLatin1String("DONNEES")) return fichier + L;
    for (const ModuleConnu& m : kModulesScripts)
        for (const char* n : m.noms)
            if (nom == AvecLangue(n, L)) return AvecLangue(m.base, L);
    // The transits text names a file per moving point: the file its script names followed by the
    // mover's code, cut to eight characters ("TRANASP" and Jupiter give "TRANASPJ").
    if (nom.size() == 8)
        for (const ModuleConnu& m : kModulesScripts)
            for (const char* n : m.noms) {
                const QString connu = AvecLangue(n, L);
                if (connu.size() >= 5 && connu.size() < 8 && nom.startsWith(connu)) return AvecLangue(m.base, L);
            }
    inconnu = !nom.startsWith(QLatin1String("MONO_")) && !nom.contains(QLatin1String("TADDENO"));
    return fichier;
}

void ListerClefVerification(const QString& fichier, const QString& clef, const QString& libelle, bool trouve)
{
    GestionGrille::AjouterCelluleTexte(fichier.toLower());
    GestionGrille::AjouterCelluleTexte(clef);
    GestionGrille::AjouterCelluleTexte(libelle, true);
    if (!trouve) {
        GestionGrille::AjouterCelluleTexte(QStringLiteral("***"));
        GestionGrille::AjouterCelluleTexte(Ressources::Texte(1438));
        GestionGrille::AjouterCelluleTexte(QStringLiteral("***"), true);
    }
}

void AjouterClefDocument(const QString& fichier, const QString& clef, QString libelle, const QString& dates)
{
    const int16_t texte = CommandePrecedente;
    if (!(texte == 424 || texte == 444 || texte == 587 || texte == 590)) {
        QString base = fichier;
        const bool tel = FamilleTextes == 6 || FamilleTextes == 9 ||
                         (CommandeCarte >= 421 && CommandeCarte <= 423) ||
                         (CommandeCarte >= 441 && CommandeCarte <= 443) || CommandeCarte == 445 ||
                         CommandeCarte == 446 || CommandeCarte == 624;
        bool inconnu = false;
        if (!tel && !fichier.toUpper().startsWith(QLatin1String("MONO_")) && fichier.contains(u'_')) {
            const QString chemin = ModuleTrouve(base);
            if (chemin.isEmpty()) {
                const QString attendu = GestionShowTextes::DossierRtfUtilisateur() + base + QStringLiteral(".rtf");
                Messages::Afficher(Ressources::Texte(1574) + GestionOptions::SeparateurDeuxPointsLangue() +
                                   u' ' + attendu);
                FlagAbandon = true;
                return;
            }
        } else if (!tel) {
            base = ModuleDeFichier(fichier, CodeLangueScripts(), LangueCourante, inconnu);
            if (inconnu)
                Messages::Afficher(Ressources::TexteParametres(
                    8735, {QStringLiteral("|1"), clef, QStringLiteral("|2"), fichier}));
        }
        NomModuleTexte = base;
        const QString chemin = ModuleTrouve(base);
        FichierTexteCourant =
            chemin.isEmpty() ? GestionShowTextes::DossierRtfUtilisateur() + base + QStringLiteral(".rtf") : chemin;
    }
    QString k = clef;
    bool trouve = false;
    if (!libelle.isEmpty() || MiseAuPoint) {
        const bool rtf = GestionRTF::EstFichierRtf(FichierTexteCourant);
        k = GestionRTF::NormaliserClef(rtf, clef).trimmed();
        // The module chosen above (the dated texts keep the text module of their family, whose
        // base name carries no language).
        const QString index = GestionShowTextes::PreparerIndexModule(QFileInfo(FichierTexteCourant).completeBaseName());
        GestionRTF::LireTexteParClef(index, FichierTexteCourant, k, trouve);
    }
    if (!libelle.isEmpty()) {
        if (const QString titre = TitreCommandeTexte(texte); !titre.isEmpty()) libelle = titre;
        // The dated texts: the event's dates after its caption, then the end of the title's line.
        if (!dates.isEmpty()) libelle += u' ' + dates + QStringLiteral("\\par ");
        if (trouve) GestionRTF::AjouterTitreParagraphe(0, libelle, FichierTexteCourant);
        else libelle.clear();
    }
    if (MiseAuPoint) {
        if (NbLignesTableau == 0) {
            for (int32_t n : {1921, 4123, 4093})
                GestionGrille::AjouterCellule(GestionGrille::FaireCelluleItalique(Ressources::Texte(n)), n == 4093);
        }
        ListerClefVerification(FichierTexteCourant, k, libelle, trouve);
    }
    // The dated texts: the event's dates are the paragraph's variable |DA as well, which the
    // module's paragraphs may place in their own wording (a study's forecast heads each event
    // with its period).
    if (QString d = dates; !d.isEmpty()) {
        if (d.endsWith(QLatin1String("|DA|"))) d.chop(4);
        if (!d.isEmpty()) k += QStringLiteral("|DA|") + d;
    }
    GestionRTF::AjouterParagraphe(false, 0, k, FichierTexteCourant, libelle);
}

QString LibelleClefTexte(const QString& separateur, QString& clef, QString& option)
{
    QString libelle;
    const auto appliquerBlancs = [&] {
        if (!option.startsWith(QLatin1String("Off"))) return;
        const int debut = SC2::ValEntier(option.mid(3, 2));
        const int longueur = SC2::ValEntier(option.mid(5, 2));
        if (debut >= 1 && longueur >= 0 && debut - 1 <= clef.size())
            clef = clef.left(debut - 1) + QString(std::min<int>(longueur, int(clef.size()) - (debut - 1)), u' ') +
                   clef.mid(debut - 1 + longueur);
        option.clear();
    };
    for (qsizetype g = 0; g + 3 <= clef.size(); g += 4) {
        const QString c = clef.mid(g, 3);
        QString partie;
        const auto mot = [&](int32_t texte) {
            const QString chiffres = c.mid(c.size() - 2);
            partie = chiffres == QLatin1String("00") ? QString() : Ressources::Texte(texte) + u' ' + chiffres;
        };
        const bool chiffre = c.size() == 3 && (c[1] == u'0' || c[1] == u'1');
        // A natal-house code names its chart itself: its mark is not read.
        const bool natale = c.startsWith(QLatin1String("A0")) || c.startsWith(QLatin1String("A1"));
        if (chiffre && c.startsWith(LettreMaison)) mot(1434);
        else if (chiffre && c.startsWith(LettreMaitre)) mot(1435);
        else if (natale) mot(1436);
        // The nodal axis as a point: the whole name of the Lunar Nodes.
        else if (c == SC3::CodeDePoint(166))
            partie = Ressources::TextePartie(GestionOptions::TextesNomPoint(166, -1), 0);
        else if (c.trimmed().size() > 1) {
            for (int i = 59; i >= 1; --i) {
                const int code = i - 13;
                if (code < -13 || code > 55) continue;
                const QString& a = TableAbreviations[code];
                if (a.size() > 1 && a == c) {
                    partie = NomsPoints[size_t(i)];
                    break;
                }
            }
        }
        // German texts of the Uranian charts name their factors in German.
        if (LangueTextes == 5 && (CommandeCarte == 463 || CommandeCarte == 413))
            if (const QString allemand = NomFacteurAllemand(c); !allemand.isEmpty()) partie = allemand;
        // The aspect of a pair in the texts that compare two charts or a return with the birth:
        // conjunction, harmonious, dissonant, square, opposition.
        const int16_t texte = CommandePrecedente;
        const bool aspects = texte == 422 || texte == 423 || texte == 442 || (texte == 441 && OptInt[254] == 1) ||
                             CommandeCourante == 618;
        if (aspects && partie.isEmpty()) {
            static const char* const kCodes[] = {"000", "+++", "---", "090", "180"};
            for (int k = 0; k < 5; ++k)
                if (c == QLatin1String(kCodes[k])) partie = Ressources::Texte(4934 + k);
        }
        if (aspects && texte == 441 && !partie.isEmpty()) option.clear();
        if (partie.isEmpty()) continue;
        if (!libelle.isEmpty()) libelle += separateur;
        libelle += partie;
        // The chart a point belongs to, after its name: " (" and the technique of its level ")".
        if (!natale && g + 3 < clef.size() && clef[g + 3] != u' ')
            libelle += GestionShowTextes::TitreSymbolesDegres(clef[g + 3]);
    }
    appliquerBlancs();
    if (libelle.size() <= 3) return libelle;
    libelle = libelle.trimmed();
    if (libelle.endsWith(u'-')) libelle = libelle.chopped(1).trimmed();
    if (!option.isEmpty()) libelle += u' ' + option.trimmed();
    static const int32_t kMots[8] = {0, 3060, 1723, 2069, 3059, 3058, 3060, 3061};
    for (int i = 1; i <= 7; ++i) {
        const QString& p = PrefixesClefs[size_t(i)];
        if (p.isEmpty()) continue;
        const qsizetype pos = clef.indexOf(p);
        if (pos < 0) continue;
        if (pos == 0 || pos == 4 || pos == 8) {
            while (libelle.endsWith(u' ')) libelle.chop(1);
            libelle += u' ' + Ressources::Texte(kMots[i]);
        }
        break;
    }
    return libelle;
}

int ValeurCodeCritere(const QString& code, int decalage)
{
    const int n = SC2::ValEntier(code);
    const int point = n <= 24 ? SC1::ConvertirIndexPoint(int16_t(std::max(n, -32768))) : -1;
    const qsizetype position = code.isEmpty() ? -1 : SC2::LettresCriteres.indexOf(code.back());
    if (position < 0) return point;
    return ValeurCritere(int(position) + 1, point, point) + decalage;
}

float FacteurPas()
{
    const auto& derives = ASTHEME::ServicesDerivesInstalles();
    const double pas = derives.GetPasAvanceTemps ? derives.GetPasAvanceTemps() : 1.0;
    return pas >= 1 && pas <= 10 ? float(pas) : 1.0f;
}

int ValeurCritere(int position, int point, int rangee)
{
    if (position >= 1 && position <= 20) return SC2::TableCriteres.Lire(position - 1, rangee);
    if (position >= 21 && position <= 23) return SC2::ValeurCritere(SC2::LettresCriteres[position - 1], point + 1);
    return 0;
}

void AfficherTitreCarte(int16_t commande)
{
    if (ServicesInterpretation.AfficherTitreCarte) ServicesInterpretation.AfficherTitreCarte(commande);
}

void ExecuterScript(int16_t mode, const QString& fichierCartes, const QString& script)
{
    gModulesTrouves.clear();
    AbsenceCalculSignalee = false;
    SC2::ReinitialiserEtat();
    CarteCalculeeScript = false;
    SC2::CompteurCartes = 0;
    FlagAbandon = false;
    // The run settings of criterion column Y.
    for (const auto& [rangee, valeur] : {std::pair{1, 4}, {2, 36}, {3, 0}, {4, 1}, {8, 0}, {9, 0}})
        SC2::TableCriteres.Ecrire(SC2::kColonneY, rangee, int16_t(valeur));
    if (mode < 0) return;
    // The outermost run gives slot 0 the centre rule a heliocentric calculation of the run changed.
    struct FinCentre {
        const bool exterieur = !ScriptEnCours;
        ~FinCentre()
        {
            if (!exterieur || CentreAvantHeliocentrique < 0) return;
            CentreSlot[0] = CentreAvantHeliocentrique;
            CentreAvantHeliocentrique = -1;
        }
    } finCentre;
    const Restaurer<bool> enCours(ScriptEnCours);
    ScriptEnCours = true;
    // The option of the chart window's drawing is off during the run unless the text templates are
    // being checked; option 105 (set by a script's option line) lasts for the run only.
    const Restaurer<int16_t> option18(OptInt[18]);
    if (!MiseAuPoint) OptInt[18] = 0;
    // At the end of every run, however it ends: the operands of the queries cleared.
    struct FinRun {
        ~FinRun()
        {
            SC2::EffacerOperandes();
            OptInt[105] = 0;
        }
    } finRun;
    const Restaurer<int16_t> slot(SlotCourant);
    SlotCourant = 0;
    const bool natal = fichierCartes.compare(QLatin1String("NATAL"), Qt::CaseInsensitive) == 0;
    if (mode == 0 || fichierCartes.isEmpty() || natal) {
        LireScript(mode, script);
        return;
    }
    QFile f(script);
    if (!QFileInfo(script).isFile() || !f.open(QIODevice::ReadOnly)) {
        Messages::Afficher(Ressources::Texte(1574), script);
        FlagAbandon = true;
        return;
    }
    if (f.size() > kTailleScriptMax) {
        Messages::Afficher(Ressources::TexteParametres(8853, {QStringLiteral("|1"), QStringLiteral("1")}), script);
        FlagAbandon = true;
        return;
    }
    const QString texte = Cp1252::Decoder(f.readAll());
    GAM::LecteurCartes lecteur;
    if (!lecteur.ouvrir(fichierCartes)) {
        Messages::Afficher(Ressources::Texte(1574), fichierCartes);
        FlagAbandon = true;
        return;
    }
    // The charts of the file, one level, no chart command; the companion file of the queries is
    // closed when the file is done.
    CommandeCarte = 0;
    struct FinFichier {
        ~FinFichier() { SC2::FermerFichierAnnexe(); }
    } finFichier;
    while (!FlagAbandon && FC::TestInterruption() && lecteur.lireSuivante()) {
        const QString ligne = ::LigneCarteCourante;
        if (!ligne.contains(u',')) continue;
        bool faute = false;
        SA::ChargerLigneCarte(true, 0, ligne, faute);
        // A line short of a chart's fields loads nothing (slot 0 keeps the chart before it): the
        // loader reported it, and it is passed over. A chart whose offset or place field is wrong is
        // loaded, reported, and run like the others.
        if (!SA::LigneCarteComplete(ligne)) continue;
        ++SC2::CompteurCartes;
        SC2::LigneCarteCourante = ligne;
        if (CodeDemarrage != 186) {
            SlotCourant = 0;
            LireScriptTexte(mode, texte, script);
        }
        FC::DoEventsSiLibre();
    }
}

void GenererInterpretation()
{
    CommandeInterpretation c;
    if (!DecrireCommandeInterpretation(CommandeCourante, c)) {
        DialogueAnnule = true;
        return;
    }
    // 448 and 557 are the user's strengths texts: listings, which a script may also run in the
    // middle of an interpretation (COM): the document and the key route of that interpretation
    // are left as they are.
    const bool liste = c.commande == 448 || c.commande == 557;
    const bool routeEnglobante = ClefsVersDocument, titresEnglobants = TitresParagraphes,
               titreCarteEnglobant = TitreCarteEnAttente;
    const auto rendreEnglobants = [&] {
        ClefsVersDocument = routeEnglobante;
        TitresParagraphes = titresEnglobants;
        TitreCarteEnAttente = titreCarteEnglobant;
    };
    ClefsVersDocument = !liste;
    // The keys-only display ticked for a text of the modules is that text's: the paragraphs of a
    // script's interpretation are read whole.
    AfficherClefsTextes = false;
    // The output the user asked for in the output dialog: 7 the printer, 3 a file.
    const int16_t sortie = ModeAffichage;
    const QString fichierDemande = sortie == 3 && ServicesInterpretation.FichierTexteDemande
                                       ? ServicesInterpretation.FichierTexteDemande()
                                       : QString();
    const Restaurer<int16_t> commandeTexte(CommandePrecedente);
    CommandePrecedente = c.commande;
    if (c.carte != 0) CommandeCarte = c.carte;
    QString titre;
    if (c.commande == 332) {
        // A solar return: its slots prepared for the command, the dialog titled by its date.
        ASTHEME::PreparerSlotsCommande();
        titre = Ressources::TexteParametres(4947, {QStringLiteral("|1"), MiseEnForme::FormatDateSlot(2, 2)});
    }
    if (titre.isEmpty() && ServicesInterpretation.NomTechnique) titre = ServicesInterpretation.NomTechnique();
    if (titre.isEmpty()) titre = Ressources::Texte(c.genre == 2 ? 1158 : 4813);
    DialogueAnnule = false;
    const QString script = ServicesInterpretation.ChoisirScript
                               ? ServicesInterpretation.ChoisirScript(c.genre, c.motif, titre)
                               : QString();
    if (script.isEmpty()) {
        DialogueAnnule = true;
        ClefsVersDocument = false;
        if (liste) rendreEnglobants();
        return;
    }
    TitresParagraphes = OptInt[14] != 0;
    // The check of the templates: the keys go to a table of three columns, opened when the run
    // starts (the transits text asks its search's options first).
    MiseAuPoint = sortie == 1;
    const auto ouvrirVerification = [&titre] {
        if (!MiseAuPoint) return;
        GestionGrille::InitColonnesTableau(3, 1, 0);
        GestionGrille::OuvrirTableau(titre);
    };
    if (c.commande != 35) ouvrirVerification();
    bool optionsAnnulees = false;
    const int16_t langue = LangueTextes;
    if (LangueCourante == 2 && OptInt[180] != 0) LangueTextes = OptInt[180];
    else if (LangueTextes == 0) LangueTextes = LangueCourante;
    GestionShowTextes::InitAbreviations(LangueTextes);
    const int16_t famille = FamilleTextes;
    FamilleTextes = 2;
    // The end of a standard text's run, however it ends: the language, the family and the key
    // route given back, the stop reported.
    const auto finTexte = [&](bool annule) {
        MiseAuPoint = false;
        LangueTextes = langue;
        GestionShowTextes::InitAbreviations(LangueCourante);
        FamilleTextes = famille;
        DialogueAnnule = annule;
        ClefsVersDocument = false;
        TitresParagraphes = false;
        TitreCarteEnAttente = false;
    };
    if (!liste) GestionRTF::InitDocument();
    {
        const Restaurer<int16_t> courante(CommandeCourante);
        const Restaurer<int16_t> slot(SlotCourant);
        SlotCourant = 0;
        if (c.carte != 0) {
            // A comparison, return, progressed or transit chart lives in slot 2: computed for
            // the command, whatever chart the window shows.
            if (ServicesInterpretation.CalculerCarteInterpretation)
                ServicesInterpretation.CalculerCarteInterpretation(c.carte);
            else
                ASTHEME::CalculerThemeCommande(c.carte, 0);
            SlotCourant = 0;
        }
        if (c.commande == 35) {
            // The transits text: the options of the date search asked first, switched for a text
            // run of the transits to the natal chart (kind 2, the technique the run searches);
            // the search of the period then writes its events as the document's keys.
            const int16_t genre = 2;
            TT::BasculerOptionsTexte(genre, true);
            DialogueAnnule = true;
            GestionOptions::AfficherOptions(263, titre);
            if (DialogueAnnule) {
                TT::BasculerOptionsTexte(genre, false);
                optionsAnnulees = true;
            } else {
                ouvrirVerification();
                FichierScriptTransits = script;
                if (GestionShowTextes::ServicesCreation.ExecuterTransitsTexte)
                    GestionShowTextes::ServicesCreation.ExecuterTransitsTexte();
                FichierScriptTransits.clear();
                TT::BasculerOptionsTexte(genre, false);
                // The dialog saved the options and the chart window's session as switched for the
                // run: the user's are saved again, so that the end of the command takes them back.
                OPNEW::LireEcrireOptions(false, true);
                if (OptionsVoisins::services.SauverSession) OptionsVoisins::services.SauverSession();
            }
        } else {
            const bool liste = c.commande == 448 || c.commande == 557;
            if (liste && ServicesInterpretation.ListeTexteForces) ServicesInterpretation.ListeTexteForces(true);
            // The chart's heading: named by the script's first chart calculation for an ".INT"
            // script, which computes its own chart; now, on the chart just computed, otherwise.
            TitreCarteEnAttente = script.toUpper().contains(QLatin1String(".INT"));
            if (!TitreCarteEnAttente) AfficherTitreCarte(CommandeCarte);
            VariablesADimensionner = true;
            // The busy window is captioned with the text's title while the script runs (its
            // commands name themselves in its label), with the busy pointer. A text made by a
            // command of an enclosing script keeps the enclosing run's window.
            const bool attente = !ScriptEnCours;
            if (attente) {
                if (ServicesDialogues.AfficherAttente) ServicesDialogues.AfficherAttente(titre, QString(), 0.0);
                if (FC::services.SetPointeurSouris) FC::services.SetPointeurSouris(11);
            }
            ExecuterScript(0, QString(), script);
            if (attente) {
                if (FC::services.SetPointeurSouris) FC::services.SetPointeurSouris(0);
                if (ServicesDialogues.FermerAttente) ServicesDialogues.FermerAttente();
            }
            if (liste && ServicesInterpretation.ListeTexteForces) ServicesInterpretation.ListeTexteForces(false);
        }
    }
    if (optionsAnnulees) {
        // The search's options cancelled: nothing was run, no text is written or shown.
        finTexte(true);
        return;
    }
    const bool arrete = FlagAbandon;
    // The module of the last key is the document's; a script that wrote no key leaves the natal one.
    if (FichierTexteCourant.isEmpty()) {
        NomModuleTexte = QStringLiteral("Natal1") + CodeLangueScripts();
        FichierTexteCourant = GestionShowTextes::TrouverFichierModule(NomModuleTexte);
    }
    if (MiseAuPoint) {
        GestionGrille::TerminerTableau();
        GestionRTF::EffacerDocument();
        ModeAffichage = 0;
        finTexte(arrete);
        return;
    }
    if (liste) {
        // The strengths texts end as a listing on the current output: no document is written,
        // and an enclosing interpretation gets its key route back.
        rendreEnglobants();
        ModeAffichage = 0;
        LangueTextes = langue;
        GestionShowTextes::InitAbreviations(LangueTextes != 0 ? LangueTextes : LangueCourante);
        FamilleTextes = famille;
        DialogueAnnule = arrete;
        return;
    }
    bool entete = true;
    int16_t genre = GenreDocumentInterpretation(c.commande, script);
    int16_t code = 14;
    bool ecrit = false;
    const int16_t paragraphes = DocumentTexte.Dimensionne() ? DocumentTexte.NbClefs[0] : 0;
    GestionShowTextes::GenererTexteRtf(entete, genre, titre, paragraphes, code, &ecrit);
    ModeAffichage = 0;
    QFile f(GestionShowTextes::CheminTexteGenere());
    QByteArray rtf;
    if (ecrit && f.open(QIODevice::ReadOnly)) rtf = f.readAll();
    if (!rtf.isEmpty() && GestionShowTextes::ServicesCreation.AfficherTexteGenere)
        GestionShowTextes::ServicesCreation.AfficherTexteGenere(FamilleTextes, titre, Cp1252::Decoder(rtf));
    // The file the user chose takes the text, through the checked writer (the old file is kept
    // when the new one cannot be written, and as ".Bak" when it is replaced).
    if (!rtf.isEmpty() && !fichierDemande.isEmpty()) {
        QString erreur;
        if (FichierUtilisateur::EcrireAvecCopie(fichierDemande, rtf, &erreur) == FichierUtilisateur::Resultat::Echec)
            Messages::Afficher(erreur, fichierDemande);
    }
    if (!rtf.isEmpty() && sortie == 7 && ServicesInterpretation.ImprimerTexteAffiche)
        ServicesInterpretation.ImprimerTexteAffiche();
    finTexte(arrete);
}

}  // namespace SC

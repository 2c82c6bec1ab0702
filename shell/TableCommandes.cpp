/*
 * Turns three tab-separated resources into the command table, the command classes and the keyboard
 * table, and answers from the first whether a command can run now. Text is cut into data lines and
 * parsed field by field; a faulty row is dropped with a reason while the others are kept.
 * Conditions are stored as parsed terms and tested at question time against the current globals,
 * hooks and files, so an answer can change during a session. File and module answers are shared in
 * one map while a refresh round lives. TitreCommande joins these steps for one command.
 */
#include "shell/TableCommandes.h"

#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "drawing/Predicats.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/GestionLangue.h"
#include "texts/ModulesTexte.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <map>

namespace TableCommandes {

namespace {

// The lines of a data file that hold data: no comment, no blank line, no header (the first line
// that is neither). Each comes with its line number.
std::vector<std::pair<int, QStringList>> LignesDeDonnees(const QString& texte)
{
    // The count includes comments, blank lines and the header, so a reported number is the line's
    // place in the file. A "#" opens a comment in the first column alone; after a space it is
    // data.
    std::vector<std::pair<int, QStringList>> lignes;
    bool entete = true;
    int numero = 0;
    for (const QString& brute : texte.split(u'\n')) {
        ++numero;
        QString l = brute;
        // The carriage return of a CRLF file would otherwise end up in the last field, such as the
        // caption, which is not trimmed.
        if (l.endsWith(u'\r')) l.chop(1);
        if (l.trimmed().isEmpty() || l.startsWith(u'#')) continue;
        if (entete) {
            entete = false;
            continue;
        }
        // Empty fields are kept, so a column keeps its index when the one before it is blank.
        lignes.emplace_back(numero, l.split(u'\t'));
    }
    return lignes;
}

// On failure n becomes 0, so the returned flag is what tells a real 0 from a bad number.
bool LireEntier(const QString& t, int32_t& n)
{
    bool ok = false;
    n = t.trimmed().toInt(&ok);
    return ok;
}

// Appends the numbers from index debut on and stops at the first bad word, leaving those before it
// in valeurs. An empty result is refused too, so a keyword without numbers fails.
bool LireEntiers(const QStringList& mots, qsizetype debut, std::vector<int32_t>& valeurs)
{
    for (qsizetype i = debut; i < mots.size(); ++i) {
        int32_t n = 0;
        if (!LireEntier(mots[i], n)) return false;
        valeurs.push_back(n);
    }
    return !valeurs.empty();
}

// The first word picks the kind: it is sought among the words without argument, then those with
// numbers, then the two that take a name. Words are split at white space, so a file pattern cannot
// hold a space. On failure t may be half filled and must be dropped.
bool LireTerme(const QString& texte, Terme& t, QString& erreur)
{
    static const QRegularExpression blancs(QStringLiteral("\\s+"));
    const QStringList mots = texte.trimmed().split(blancs, Qt::SkipEmptyParts);
    if (mots.isEmpty()) {
        erreur = QStringLiteral("empty condition term");
        return false;
    }
    using G = Terme::Genre;
    static const std::map<QString, G> sansArgument{
        {QStringLiteral("jamais"), G::Jamais},
        {QStringLiteral("tableur"), G::Tableur},
        {QStringLiteral("traitement-texte"), G::TraitementTexte},
        {QStringLiteral("editeur"), G::Editeur},
        {QStringLiteral("pas-cadran"), G::PasCadran},
        {QStringLiteral("palette-onglets"), G::PaletteOnglets},
        {QStringLiteral("ecoles"), G::Ecoles},
        {QStringLiteral("documents-pdf"), G::DocumentsPdf},
        {QStringLiteral("fichiers-options"), G::FichiersOptions}};
    static const std::map<QString, G> avecNombres{
        {QStringLiteral("code"), G::Code},
        {QStringLiteral("sauf-code"), G::SaufCode},
        {QStringLiteral("code-initial"), G::CodeInitial},
        {QStringLiteral("option"), G::Option},
        {QStringLiteral("langue"), G::Langue}};
    const QString& cle = mots[0];
    if (auto i = sansArgument.find(cle); i != sansArgument.end()) {
        t.genre = i->second;
        if (mots.size() == 1) return true;
        erreur = QStringLiteral("\"%1\" takes no argument").arg(cle);
        return false;
    }
    if (auto i = avecNombres.find(cle); i != avecNombres.end()) {
        t.genre = i->second;
        // An option term needs an index and at least one accepted value, since TermeRempli reads
        // valeurs[0] without a size check: "option 12 1 2" gives {12, 1, 2} and holds when
        // OptInt[12] is 1 or 2.
        if (LireEntiers(mots, 1, t.valeurs) && (t.genre != G::Option || t.valeurs.size() >= 2)) return true;
        erreur = QStringLiteral("\"%1\" needs numbers").arg(cle);
        return false;
    }
    if (cle == QStringLiteral("fichier")) {
        t.genre = G::Fichier;
        // The size is tested first so that the letter and the colon can be read. "P:Tip{LL}.txt"
        // gives dossier P and motif "Tip{LL}.txt"; at least one character must follow the colon.
        if (mots.size() == 2 && mots[1].size() > 2 && mots[1][1] == u':' &&
            (mots[1][0] == u'P' || mots[1][0] == u'D')) {
            t.dossier = mots[1][0];
            t.motif = mots[1].mid(2);
            return true;
        }
        erreur = QStringLiteral("\"fichier\" needs P: or D: and a pattern");
        return false;
    }
    if (cle == QStringLiteral("module")) {
        t.genre = G::Module;
        if (mots.size() == 2) {
            t.motif = mots[1];
            return true;
        }
        erreur = QStringLiteral("\"module\" needs a module name");
        return false;
    }
    erreur = QStringLiteral("unknown condition \"%1\"").arg(cle);
    return false;
}

// The pattern of a file condition with its fields filled in.
QString MotifComplete(const QString& motif)
{
    // A field is capitals and optional digits in braces: {T25} gives the name T and n = 25, {LL}
    // gives LL and n = 0. Lower-case braces such as {ll} stay as literal text.
    static const QRegularExpression champ(QStringLiteral("\\{([A-Z]+)(\\d*)\\}"));
    QString resultat;
    qsizetype fin = 0;
    for (auto it = champ.globalMatch(motif); it.hasNext();) {
        const auto m = it.next();
        // Copies the literal text between the previous field and this one; the text after the last
        // field is added at the return.
        resultat += motif.mid(fin, m.capturedStart() - fin);
        fin = m.capturedEnd();
        const QString nom = m.captured(1);
        const int n = m.captured(2).toInt();
        if (nom == QStringLiteral("LL")) {
            resultat += CodeLangueTexte;
        } else if (nom == QStringLiteral("LT")) {
            resultat += GestionLangue::CodeLangue(LangueTextes);
        } else if (nom == QStringLiteral("LH")) {
            // Zero is replaced by the texts' language at the first use, and the change outlasts
            // this call: testing a condition can write this global.
            if (LangueModuleHlv == 0) LangueModuleHlv = LangueTextes;
            resultat += GestionLangue::CodeLangue(LangueModuleHlv);
        } else if (nom == QStringLiteral("T")) {
            resultat += Ressources::Texte(n);
        } else if (nom == QStringLiteral("M")) {
            resultat += Services.CodeModule ? Services.CodeModule(int16_t(n)) : QStringLiteral("DMO");
        } else if (nom == QStringLiteral("MANUEL")) {
            const QString manuel = Services.NomManuelPdf ? Services.NomManuelPdf() : QString();
            // An empty result tells the callers that nothing can match. Leaving the field out
            // instead could let the rest of the pattern match some other file.
            if (manuel.isEmpty()) return {};
            resultat += manuel;
        } else {
            return {};
        }
    }
    return resultat + motif.mid(fin);
}

// The answers of the file and module conditions, kept during one refresh round
// (TableCommandes::TourneeFichiers): the tools palette and the panels ask the table about dozens
// of commands at each refresh, and a folder listing per question would be most of the time of a
// refresh. Outside a round every question looks at the disk, so a file the user adds or removes
// is seen at once.
int g_tournees = 0;
std::map<QString, bool>& CacheFichiers()
{
    static std::map<QString, bool> cache;
    return cache;
}
// Outside a round this is a miss. A stored "absent" is a hit as well, so the return value says
// whether an answer was kept and present says what it was, written on a hit alone.
bool DansCache(const QString& clef, bool& present)
{
    if (g_tournees == 0) return false;
    const auto it = CacheFichiers().find(clef);
    if (it == CacheFichiers().end()) return false;
    present = it->second;
    return true;
}
// Hands the answer back unchanged so that callers can return it directly; it is stored during a
// round alone.
bool Retenir(const QString& clef, bool present)
{
    if (g_tournees > 0) CacheFichiers()[clef] = present;
    return present;
}

bool FichierPresentSansCache(QChar dossier, const QString& motif);

// A file matching the pattern exists in the folder (names compared without case).
bool FichierPresent(QChar dossier, const QString& motif)
{
    const QString base = dossier == u'D' ? DossierDocuments : DossierProgramme;
    // The key holds the folder and the filled-in pattern, so a change of language or folder within
    // a round asks the disk again. The fields are filled in before the map is tried, so
    // LangueModuleHlv may be set even on a hit.
    const QString clef = QString(dossier) + base + u'\n' + MotifComplete(motif);
    bool present = false;
    if (DansCache(clef, present)) return present;
    return Retenir(clef, FichierPresentSansCache(dossier, motif));
}

bool ModulePresent(const QString& nom)
{
    // File keys begin with P or D, so the M keeps module names apart from them in the shared map.
    const QString clef = QStringLiteral("M\n") + nom;
    bool present = false;
    if (DansCache(clef, present)) return present;
    return Retenir(clef, !GestionShowTextes::TrouverFichierModule(nom).isEmpty());
}

// Walks the folders of the pattern one by one, then lists the last one with the remaining name as
// filter: "Rtf/Tip*.txt" looks in Rtf for "Tip*.txt".
bool FichierPresentSansCache(QChar dossier, const QString& motif)
{
    const QString base = dossier == u'D' ? DossierDocuments : DossierProgramme;
    const QString complet = MotifComplete(motif);
    // An unset folder, or a pattern with a field that could not be filled in, counts as no file.
    if (base.isEmpty() || complet.isEmpty()) return false;
    QString rep = Dossiers::TerminerParBarre(base);
    QString nom = complet;
    const auto barre = complet.lastIndexOf(u'/');
    if (barre >= 0) {
        for (const QString& partie : complet.left(barre).split(u'/', Qt::SkipEmptyParts))
            rep = Dossiers::TerminerParBarre(Dossiers::CheminSansCasse(rep, partie));
        nom = complet.mid(barre + 1);
    }
    // A pattern that ends in a slash names a folder and no file.
    if (nom.isEmpty()) return false;
    const QDir d(rep);
    // QDir matches name filters without case by default. Hidden files count, folders of that name
    // do not, and a missing folder gives an empty list.
    return !d.entryList(QStringList{nom}, QDir::Files | QDir::Hidden).isEmpty();
}

bool Contient(const std::vector<int32_t>& v, int32_t n) { return std::find(v.begin(), v.end(), n) != v.end(); }

// Tests the state of the moment; file and module answers alone may come from the round's map. A
// hook that is not installed makes its term fail, it is not an error.
bool TermeRempli(const Terme& t)
{
    using G = Terme::Genre;
    switch (t.genre) {
    case G::Jamais: return false;
    case G::Code: return Contient(t.valeurs, CodeDemarrage);
    case G::SaufCode: return !Contient(t.valeurs, CodeDemarrage);
    case G::CodeInitial: return Contient(t.valeurs, CodeDemarrageInitial);
    case G::Tableur: return !CheminTableur.isEmpty();
    case G::TraitementTexte: return !CheminTraitementTexte.isEmpty();
    case G::Editeur: return !CheminWordPad.isEmpty();
    case G::PasCadran: return !GR::EstDessinCadran(TypeDessinCarte);
    case G::PaletteOnglets: return PaletteOnglets;
    case G::Option: {
        const int32_t i = t.valeurs[0];
        // The index comes from the data file, so it is checked before OptInt is read; an index out
        // of range makes the term fail.
        if (i < 0 || i > MaxOptInt) return false;
        return std::find(t.valeurs.begin() + 1, t.valeurs.end(), int32_t(OptInt[size_t(i)])) != t.valeurs.end();
    }
    case G::Ecoles: return Services.EcolesDisponibles && Services.EcolesDisponibles();
    case G::Langue: return Contient(t.valeurs, LangueCourante);
    case G::Fichier: return FichierPresent(t.dossier, t.motif);
    case G::Module: {
        // The fields are filled in here, as ModulePresent takes a finished name. An empty one
        // means a field had no value.
        const QString nom = MotifComplete(t.motif);
        return !nom.isEmpty() && ModulePresent(nom);
    }
    case G::DocumentsPdf: return Services.NombreDocumentsPdf && Services.NombreDocumentsPdf() > 0;
    case G::FichiersOptions: return static_cast<bool>(OptionsVoisins::services.DialogueFichierOptions);
    }
    return false;
}

// Reads one number or a range. The dash is sought from the second character, so a leading minus is
// read as a sign: "480-489" gives 480 and 489, while "-5" gives the single number -5, refused
// below.
bool LirePlage(const QString& t, int32_t& debut, int32_t& fin)
{
    const auto tiret = t.indexOf(u'-', 1);
    if (tiret < 0) {
        if (!LireEntier(t, debut)) return false;
        fin = debut;
    } else if (!LireEntier(t.left(tiret), debut) || !LireEntier(t.mid(tiret + 1), fin)) {
        return false;
    }
    // Reversed ranges fail here, and so do numbers past the bound. Callers rely on this to index
    // the bitsets and arrays of kBorneCommandes entries without another check.
    return debut >= 0 && fin >= debut && fin < kBorneCommandes;
}

// A resource that cannot be opened gives an empty text, which the readers turn into an empty table
// without an error.
QString Ressource(const QString& nom)
{
    QFile f(QStringLiteral(":/commandes/") + nom);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

}  // namespace

// The round count stays as it is, so a round under way goes on and keeps the answers it gets from
// here on.
void OublierFichiers()
{
    CacheFichiers().clear();
}

// The count lets rounds nest: an inner one finds it above 0 and leaves the answers of the outer
// one alone. The count and the map have no lock, so rounds and questions belong on one thread.
TourneeFichiers::TourneeFichiers()
{
    if (g_tournees++ == 0) CacheFichiers().clear();
}

TourneeFichiers::~TourneeFichiers()
{
    if (--g_tournees == 0) CacheFichiers().clear();
}

// Splits at " ou " first and at " et " next, so "et" binds tighter: "code 85 et tableur ou jamais"
// gives the alternatives {code 85, tableur} and {jamais}. On failure the condition is left empty,
// which ConditionRemplie would take as met, so the caller must heed the false.
bool LireCondition(const QString& texte, Condition& condition, QString* erreur)
{
    condition.clear();
    if (texte.trimmed().isEmpty()) return true;
    QString e;
    for (const QString& alternative : texte.split(QStringLiteral(" ou "))) {
        std::vector<Terme> termes;
        for (const QString& terme : alternative.split(QStringLiteral(" et "))) {
            Terme t;
            if (!LireTerme(terme, t, e)) {
                if (erreur) *erreur = e;
                condition.clear();
                return false;
            }
            termes.push_back(std::move(t));
        }
        condition.push_back(std::move(termes));
    }
    return true;
}

// "33 40 48-51" sets six numbers. When a word is bad, those before it are already set, so a caller
// must drop the set on false. An empty text is a failure too.
bool LireEnsemble(const QString& texte, EnsembleCommandes& ensemble)
{
    ensemble.reset();
    static const QRegularExpression blancs(QStringLiteral("\\s+"));
    const QStringList mots = texte.trimmed().split(blancs, Qt::SkipEmptyParts);
    if (mots.isEmpty()) return false;
    for (const QString& m : mots) {
        int32_t a = 0, b = 0;
        if (!LirePlage(m, a, b)) return false;
        for (int32_t c = a; c <= b; ++c) ensemble.set(size_t(c));
    }
    return true;
}

// A row passes its checks in column order and leaves at the first fault, so it gives one reason at
// most. Aliases are checked after the loop, because a row may point to one further down.
std::vector<Ligne> LireTable(const QString& texte, QStringList* erreurs)
{
    std::vector<Ligne> table;
    EnsembleCommandes vus;
    auto signaler = [&](int numero, const QString& raison) {
        if (erreurs) erreurs->append(QStringLiteral("line %1: %2").arg(numero).arg(raison));
    };
    for (const auto& [numero, champs] : LignesDeDonnees(texte)) {
        if (champs.size() < 4) {
            signaler(numero, QStringLiteral("fewer than four fields"));
            continue;
        }
        Ligne l;
        int32_t a = 0, b = 0;
        if (!LirePlage(champs[0], a, b)) {
            signaler(numero, QStringLiteral("bad command number \"%1\"").arg(champs[0]));
            continue;
        }
        // LirePlage has kept both numbers below 1000, so they fit 16 bits.
        l.premiere = int16_t(a);
        l.derniere = int16_t(b);
        bool double_ = false;
        // A range is refused as a whole if one of its commands is taken: after a row 480-489, a
        // row 485-490 is dropped and 490 gets nothing from it.
        for (int32_t c = a; c <= b; ++c) double_ = double_ || vus.test(size_t(c));
        if (double_) {
            signaler(numero, QStringLiteral("command %1 has a row already").arg(champs[0]));
            continue;
        }
        const QString texteChamp = champs[1].trimmed();
        int32_t n = 0;
        // "=85" makes the row an alias of command 85 and leaves its text number at 0. The
        // remaining fields are still read and must be valid, though LigneDe hands out the target's
        // row.
        if (texteChamp.startsWith(u'=')) {
            if (!LireEntier(texteChamp.mid(1), n) || n < 0 || n >= kBorneCommandes) {
                signaler(numero, QStringLiteral("bad alias \"%1\"").arg(texteChamp));
                continue;
            }
            l.alias = int16_t(n);
        } else if (!LireEntier(texteChamp, l.texte) || l.texte < 0) {
            signaler(numero, QStringLiteral("bad text number \"%1\"").arg(texteChamp));
            continue;
        }
        // An empty group keeps -1, which leaves the palette group unchanged in TitreCommande.
        if (!champs[2].trimmed().isEmpty()) {
            if (!LireEntier(champs[2], n) || n < 0) {
                signaler(numero, QStringLiteral("bad group \"%1\"").arg(champs[2]));
                continue;
            }
            l.groupe = int16_t(n);
        }
        QString erreur;
        if (!LireCondition(champs[3], l.condition, &erreur)) {
            signaler(numero, erreur);
            continue;
        }
        if (champs.size() > 4 && !champs[4].trimmed().isEmpty()) {
            std::vector<int32_t> v;
            // The field holds exactly two numbers, the start code and then the text that replaces
            // the title under it.
            if (!LireEntiers(champs[4].trimmed().split(u' ', Qt::SkipEmptyParts), 0, v) || v.size() != 2) {
                signaler(numero, QStringLiteral("bad text by start code \"%1\"").arg(champs[4]));
                continue;
            }
            l.codeVariante = v[0];
            l.texteVariante = v[1];
        }
        if (champs.size() > 5) l.libelle = champs[5];
        // Commands are marked once the row has passed its field checks, so a rejected row does not
        // block a later, correct one for the same command.
        for (int32_t c = a; c <= b; ++c) vus.set(size_t(c));
        table.push_back(std::move(l));
    }
    // An alias must name a command that has a row of its own.
    for (auto it = table.begin(); it != table.end();) {
        const int16_t cible = it->alias;
        // The target must be a row that is no alias itself. That rules out chains and loops, and
        // LigneDe can follow an alias in a single step.
        const bool valide = cible < 0 || std::any_of(table.begin(), table.end(), [&](const Ligne& l) {
                                return l.alias < 0 && cible >= l.premiere && cible <= l.derniere;
                            });
        if (valide) {
            ++it;
        } else {
            if (erreurs)
                erreurs->append(QStringLiteral("command %1: its alias %2 has no row").arg(it->premiere).arg(cible));
            // Erasing during the scan is sound because rows without alias are never removed here,
            // so a target already accepted stays in the table.
            it = table.erase(it);
        }
    }
    return table;
}

// Builds each class aside and stores it once no reason against it was found, so a refused class
// leaves nothing in either member.
Classes LireClasses(const QString& texte, QStringList* erreurs)
{
    Classes classes;
    for (const auto& [numero, champs] : LignesDeDonnees(texte)) {
        const QString nom = champs[0].trimmed();
        EnsembleCommandes e;
        QString raison;
        int32_t partie = 0;
        const bool attente = nom.startsWith(QLatin1String(kPrefixeAttente));
        // "attente-7" gives part 7. The number is read before the checks below, which need to know
        // whether it was readable.
        const bool partieLue = attente && LireEntier(nom.mid(QLatin1String(kPrefixeAttente).size()), partie);
        if (champs.size() < 2 || nom.isEmpty()) raison = QStringLiteral("a class needs a name and its commands");
        else if (classes.ensembles.count(nom)) raison = QStringLiteral("class %1 is given twice").arg(nom);
        else if (!LireEnsemble(champs[1], e)) raison = QStringLiteral("bad command set of %1").arg(nom);
        else if (attente && (!partieLue || partie < 1 || partie > 99))
            raison = QStringLiteral("a waiting class is named by the number of its part (1-99): %1").arg(nom);
        // Each command has a single slot in attente, so two waiting classes may not share one. The
        // whole set is checked before the first write below, and 0 is free to mean "not waiting"
        // because parts start at 1.
        if (raison.isEmpty() && attente)
            for (size_t c = 0; c < e.size(); ++c)
                if (e.test(c) && classes.attente[c] != 0) {
                    raison = QStringLiteral("command %1 waits in two classes").arg(c);
                    break;
                }
        if (!raison.isEmpty()) {
            if (erreurs) erreurs->append(QStringLiteral("line %1: %2").arg(numero).arg(raison));
            continue;
        }
        if (attente)
            for (size_t c = 0; c < e.size(); ++c)
                if (e.test(c)) classes.attente[c] = int16_t(partie);
        classes.ensembles.emplace(nom, e);
    }
    return classes;
}

// Like the other readers it skips bad lines; the first line for a key wins and a repeat is
// reported.
std::vector<Touche> LireTouches(const QString& texte, QStringList* erreurs)
{
    std::vector<Touche> touches;
    std::bitset<256> vues;
    for (const auto& [numero, champs] : LignesDeDonnees(texte)) {
        QString raison;
        int32_t commande = 0;
        // The key field is not trimmed, so a space can be a key (code 32). Case matters: "A" is 65
        // and "a" is 97. A field of another length gives -1, which the test for codes below 32
        // refuses.
        const int code = champs[0].size() == 1 ? Cp1252::OctetDe(champs[0][0].unicode()) : -1;
        if (champs.size() < 2 || code < 32) raison = QStringLiteral("a key is one typed character");
        else if (vues.test(size_t(code))) raison = QStringLiteral("the key %1 is given twice").arg(champs[0]);
        else if (!LireEntier(champs[1], commande) || commande < 0 || commande >= kBorneCommandes)
            raison = QStringLiteral("bad command \"%1\"").arg(champs[1]);
        if (!raison.isEmpty()) {
            if (erreurs) erreurs->append(QStringLiteral("line %1: %2").arg(numero).arg(raison));
            continue;
        }
        vues.set(size_t(code));
        // The third field is optional, and any word but "oui" reads as false.
        touches.push_back(
            {int16_t(code), int16_t(commande), champs.size() > 2 && champs[2].trimmed() == QStringLiteral("oui")});
    }
    return touches;
}

const std::vector<Touche>& Touches()
{
    static const std::vector<Touche> touches = LireTouches(Ressource(QStringLiteral("Touches.tsv")));
    return touches;
}

const std::vector<Ligne>& Table()
{
    // Built at the first call and constant afterwards, so the row pointers given out by LigneDe
    // stay valid. No error list is passed: faulty rows of the resource vanish silently.
    static const std::vector<Ligne> table = LireTable(Ressource(QStringLiteral("Commandes.tsv")));
    return table;
}

const Classes& ClassesLivrees()
{
    static const Classes classes = LireClasses(Ressource(QStringLiteral("ClassesCommandes.tsv")));
    return classes;
}

const Ligne* LigneDe(int32_t commande)
{
    // Index of each command's row in the table (-1 none).
    static const std::array<int16_t, kBorneCommandes> index = [] {
        // LireTable allows one row per command, so no entry is written twice, and at most 1000
        // rows keep the row number within 16 bits.
        std::array<int16_t, kBorneCommandes> i;
        i.fill(-1);
        const auto& t = Table();
        for (size_t r = 0; r < t.size(); ++r)
            for (int c = t[r].premiere; c <= t[r].derniere; ++c) i[size_t(c)] = int16_t(r);
        return i;
    }();
    // The bounds are tested before the index is read, so any number may be asked for.
    if (commande < 0 || commande >= kBorneCommandes || index[size_t(commande)] < 0) return nullptr;
    const Ligne* l = &Table()[size_t(index[size_t(commande)])];
    // LireTable kept this alias because its target has a row of its own, so the second index is
    // not -1 and the row found is no alias.
    if (l->alias >= 0) l = &Table()[size_t(index[size_t(l->alias)])];
    return l;
}

bool ConditionRemplie(const Condition& condition)
{
    // Needed because any_of over an empty list is false, whereas no alternative means no
    // restriction. Further on, testing stops as soon as the result is known, so later file terms
    // may not reach the disk.
    if (condition.empty()) return true;
    return std::any_of(condition.begin(), condition.end(), [](const std::vector<Terme>& termes) {
        return std::all_of(termes.begin(), termes.end(), TermeRempli);
    });
}

}  // namespace TableCommandes

namespace AS1FO {

// Title and group are set before the answer is known, so they hold for a command that cannot run
// as well. Without a row the title is 0 and the group keeps its former value. The leading colons
// reach the global, which this function's own name hides.
bool TitreCommande(int32_t commande)
{
    ::TitreCommande = 0;
    const TableCommandes::Ligne* l = TableCommandes::LigneDe(commande);
    if (l == nullptr) return false;
    int32_t texte = l->texte;
    if (l->texteVariante > 0 && CodeDemarrage == l->codeVariante) texte = l->texteVariante;
    ::TitreCommande = texte;
    if (l->groupe >= 0) GroupePaletteCommande = l->groupe;
    bool disponible = TableCommandes::ConditionRemplie(l->condition);
    // A language switches a command off by leaving its text empty; start code 33 shows them all.
    if (texte > 0 && CodeDemarrage != 33 && Ressources::TexteLongVide(texte)) disponible = false;
    return disponible;
}

}  // namespace AS1FO

namespace AutresCalAstronomie {

bool DispoSurNatal(int32_t commande)
{
    // Called first and on its own line so that the title and group are set even when the window
    // shows another chart; placed after the window test in one expression, it would be skipped.
    const bool disponible = AS1FO::TitreCommande(commande);
    return CommandeFenetre == 78 && disponible;
}

}  // namespace AutresCalAstronomie

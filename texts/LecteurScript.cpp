#include "texts/LecteurScript.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/DialoguesCommuns.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/Options.h"
#include "texts/Abreviations.h"
#include "texts/CheminsScript.h"
#include "texts/CommandesScript.h"
#include "texts/EtatScript.h"
#include "texts/GenerationScript.h"
#include "texts/LectureClef.h"
#include "texts/RequetesScript.h"
#include "techniques/Forces.h"

#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <deque>
#include <memory>
#include <vector>

namespace SC {

namespace {

constexpr int16_t Vrai = -1;

// One open script: its lines, the next line to read, the column of the parameter reads.
struct ScriptOuvert {
    QString nom;
    QStringList lignes;
    qsizetype suivante = 0;    // index of the next line
    QString courante;          // the line being read by the parameter reads
    qsizetype colonne = -1;    // position in `courante`; -1 at a line start
    bool virguleFinale = false; // the last item ended with a comma that ends the line
    int16_t condition = Vrai;
    bool arret = false;        // a bound was passed: the script ends
    // The lines as the script text gave them and the query of each condition line among them
    // (cut once for a script read at every chart of a file); a line read unchanged takes its
    // query from there.
    QStringList origine;
    std::shared_ptr<const std::vector<QString>> requetes;
};
// Lines read since the outermost script of the run started, the scripts run inside it included:
// a script that runs others many times over, each a few levels deep, is bounded as a whole.
int64_t gPasRun = 0;
// The scripts open one inside another. A deque: a script run inside another (a command that runs
// a script) is pushed while the enclosing one is still read through a reference to its element.
std::deque<ScriptOuvert> gPile;

ScriptOuvert* Ouvert() { return gPile.empty() ? nullptr : &gPile.back(); }

void Arreter(ScriptOuvert& s, int32_t texte)
{
    if (s.arret) return;
    s.arret = true;
    FlagAbandon = true;
    Messages::Afficher(Ressources::TexteParametres(texte, {QStringLiteral("|1"), QString::number(s.suivante)}), s.nom);
}

// The next line of the open script; false at its end or once a bound is passed.
bool LigneSuivante(ScriptOuvert& s, QString& ligne)
{
    if (s.arret || s.suivante >= s.lignes.size()) return false;
    if (++gPasRun > kPasMax) {
        Arreter(s, 8851);
        return false;
    }
    // Read through at(): the lines are shared with the run's other charts and stay so.
    ligne = s.lignes.at(s.suivante++);
    if (ligne.size() > kLongueurLigneMax) {
        Arreter(s, 8853);
        return false;
    }
    return true;
}

void Imprimer(const QString& texte, int16_t style)
{
    if (ServicesSortieScript.ImprimerLigne) ServicesSortieScript.ImprimerLigne(texte, style);
}

int32_t LignesPage() { return ServicesSortieScript.LignesPage ? ServicesSortieScript.LignesPage() : 0; }

void NouvellePage()
{
    if (ServicesSortieScript.NouvellePage) ServicesSortieScript.NouvellePage();
}

void Bip()
{
    if (ServicesSortieScript.Bip) ServicesSortieScript.Bip();
}

// A word processor's own format, recognised by its first bytes.
bool SignatureTraitementTexte(const QByteArray& d)
{
    const auto o = [&d](int i) { return i < d.size() ? static_cast<unsigned char>(d[i]) : 0x100u; };
    return (o(0) == 0x31 && o(1) == 0xBE && o(2) == 0x00) || ((o(0) == 0x9B || o(0) == 0x9D) && o(1) == 0xA5)
           || (o(0) == 0xD0 && o(1) == 0xCF);
}

int LireEntier(const QString& t) { return SC2::ValEntier(t); }

void Executer(int16_t& mode, ScriptOuvert& s)
{
    ++NiveauScript;
    SC2::SautScript = 0;
    NombrePointsFor = -1;
    SC2::LigneFichierAnnexe = QStringLiteral("\u00FE");
    FlagAbandon = false;
    QString ligne;
    while (FC::TestInterruption() && LigneSuivante(s, ligne)) {
        s.courante.clear();
        s.colonne = -1;
        s.virguleFinale = false;
        const qsizetype apostrophe = ligne.indexOf(u'\'');
        if (apostrophe >= 0) ligne.truncate(apostrophe);
        SC2::LigneScript = ligne;
        const QChar c = ligne.isEmpty() ? QChar() : ligne.at(0);
        if (c == u'\u00A7') {
            ExecuterDirective(ligne.mid(1));
        } else if (c == u'\u00AB' || c == u'\u00AE') {
            // Said once per run, not once per chart of a file of thousands.
            if (mode == 1 && !CarteCalculeeScript && !AbsenceCalculSignalee) {
                AbsenceCalculSignalee = true;
                Messages::Afficher(Ressources::Texte(1611), s.nom);
            }
            qsizetype deuxPoints = ligne.lastIndexOf(u':');
            // A row of the strengths criteria table: its caption (the text after the last ":"),
            // then the cells its query writes; the scripted methods 3 and 4 open the table with
            // the heading of the ten planets.
            const bool rangee = deuxPoints >= 0 && SC2::DetailForces &&
                                (CommandeCourante == 70 || CommandeCourante == 357) && ligne.contains(u'\u00E6');
            if (rangee) {
                if ((OptInt[38] == 3 || OptInt[38] == 4) && !SC2::EnteteDetailForces) {
                    FORCES::EnteteTableauScript();
                    SC2::EnteteDetailForces = true;
                }
                QString legende = ligne.mid(deuxPoints + 1);
                while (!legende.isEmpty() && legende.back().isSpace()) legende.chop(1);
                FORCES::CelluleTableauScript(legende);
            }
            if (deuxPoints < 0) deuxPoints = ligne.size();
            const qsizetype n = s.suivante - 1;
            if (s.requetes && n >= 0 && n < s.origine.size() && size_t(n) < s.requetes->size()
                && ligne.isSharedWith(s.origine.at(n)) && !(*s.requetes)[size_t(n)].isNull())
                SC2::RequeteTexte = (*s.requetes)[size_t(n)];
            else
                SC2::RequeteTexte = ligne.mid(1, deuxPoints);
            s.condition = SC2::EvaluerRequete(SC2::RequeteTexte);
            if (rangee) FORCES::FinLigneTableauScript();
            // The trace mode shows each condition with what it gave.
            if (CodeDemarrage == 3)
                Messages::Afficher((s.condition != 0 ? QStringLiteral("TRUE:") : QStringLiteral("FALSE:")) + ligne);
            // A file asked for the tables lasts to the next condition, except in the strengths
            // table, whose scripts write to the file it goes to.
            if (CommandeCourante != 70) DestinationListing = 1;
        } else if (c == u'\u00BB' || c == u'\u00AF') {
            s.condition = Vrai;
        } else if (c == u'#' && (s.condition != 0 || SC2::ModeSelectionEtendue)) {
            CommandeScript = ligne.mid(2, 3);
            // The busy window names the command being run.
            if (ServicesDialogues.MettreAJourAttente)
                ServicesDialogues.MettreAJourAttente(
                    QString(), Ressources::Texte(1427) + QStringLiteral(" : ") + CommandeScript, -1.0);
            if (SC2::SautScript != 1) {
                const int16_t statut = ExecuterCommande();
                if (statut == -1) Messages::Afficher(Ressources::Texte(1609), ligne);
                if (statut == 2) break;
            }
            if (CommandeScript == QLatin1String("END")) SC2::SautScript = 0;
        }
        if (ligne.startsWith(QLatin1String("MACRO"))) {
            const int colonne = ligne.size() > 6 ? ligne[6].unicode() - 65 : -1;
            const int rangee = LireEntier(ligne.mid(8, 2));
            if (colonne < 0 || colonne > 19 || rangee < 0 || rangee > 12)
                Messages::Afficher(Ressources::Texte(1601), ligne);
            else
                SC2::TableCriteres.Ecrire(colonne, rangee, s.condition != 0 ? Vrai : 0);
        }
        FC::DoEventsSiLibre();
    }
    --NiveauScript;
}

void Lire(int16_t mode, ScriptOuvert script)
{
    if (static_cast<int>(gPile.size()) >= kNiveauxMax) {
        if (ScriptOuvert* englobant = Ouvert()) Arreter(*englobant, 8852);
        return;
    }
    if (gPile.empty()) gPasRun = 0;
    const int16_t sautEnglobant = SC2::SautScript;
    const int16_t slotEnglobant = SlotCourant;
    const int16_t forEnglobant = NombrePointsFor;
    gPile.push_back(std::move(script));
    Executer(mode, gPile.back());
    const bool arret = gPile.back().arret;
    gPile.pop_back();
    if (!gPile.empty()) {
        SC2::SautScript = sautEnglobant;
        SlotCourant = slotEnglobant;
        NombrePointsFor = forEnglobant;
        if (arret) gPile.back().arret = true;   // a bound passed inside ends the enclosing scripts too
    }
}

QStringList Lignes(const QString& texte)
{
    QStringList l = texte.split(u'\n');
    for (QString& x : l)
        if (x.endsWith(u'\r')) x.chop(1);
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

}  // namespace

void LireScriptTexte(int16_t mode, const QString& texte, const QString& nom)
{
    ScriptOuvert s;
    s.nom = nom;
    // A run over a chart file reads the same script text at every chart: its lines are cut once
    // (the list is shared, a script that changes its lines changes its own copy).
    static QString texteDecoupe;
    static QStringList lignesDecoupees;
    static std::shared_ptr<const std::vector<QString>> requetesDecoupees;
    if (texte.size() != texteDecoupe.size() || texte != texteDecoupe) {
        lignesDecoupees = Lignes(texte);
        texteDecoupe = texte;
        // The query of a condition line without comment, as the reading cuts it.
        auto requetes = std::make_shared<std::vector<QString>>(size_t(lignesDecoupees.size()));
        for (qsizetype i = 0; i < lignesDecoupees.size(); ++i) {
            const QString& l = lignesDecoupees.at(i);
            if (l.isEmpty() || (l.at(0) != u'\u00AB' && l.at(0) != u'\u00AE') || l.contains(u'\'')) continue;
            qsizetype deuxPoints = l.lastIndexOf(u':');
            if (deuxPoints < 0) deuxPoints = l.size();
            (*requetes)[size_t(i)] = l.mid(1, deuxPoints);
            if ((*requetes)[size_t(i)].isNull()) (*requetes)[size_t(i)] = QStringLiteral("");
        }
        requetesDecoupees = std::move(requetes);
    }
    s.lignes = lignesDecoupees;
    s.origine = lignesDecoupees;
    s.requetes = requetesDecoupees;
    Lire(mode, std::move(s));
}

void LireScript(int16_t mode, const QString& chemin)
{
    QFile f(chemin);
    if (!QFileInfo(chemin).isFile() || !f.open(QIODevice::ReadOnly)) {
        Messages::Afficher(Ressources::Texte(1574), chemin);
        FlagAbandon = true;
        return;
    }
    if (f.size() > kTailleScriptMax) {
        Messages::Afficher(Ressources::TexteParametres(8853, {QStringLiteral("|1"), QStringLiteral("1")}), chemin);
        FlagAbandon = true;
        return;
    }
    LireScriptTexte(mode, Cp1252::Decoder(f.readAll()), chemin);
}

QString LireLigneParametre()
{
    ScriptOuvert* s = Ouvert();
    if (!s) return {};
    if (s->colonne >= 0 && s->colonne < s->courante.size()) {
        const QString reste = s->courante.mid(s->colonne);
        s->colonne = -1;
        s->virguleFinale = false;
        return reste;
    }
    QString ligne;
    s->virguleFinale = false;
    if (!LigneSuivante(*s, ligne)) return {};
    s->colonne = -1;
    return ligne;
}

QString LireItem()
{
    ScriptOuvert* s = Ouvert();
    if (!s) return {};
    auto blanc = [](QChar c) { return c == u' ' || c == u'\t'; };
    // A comma that ends a line is followed by an empty item, as in "0,0,FILE,,".
    if (s->virguleFinale) {
        s->virguleFinale = false;
        return {};
    }
    // Move to a line that holds something to read.
    for (;;) {
        if (s->colonne >= 0) {
            while (s->colonne < s->courante.size() && blanc(s->courante[s->colonne])) ++s->colonne;
            if (s->colonne < s->courante.size()) break;
        }
        QString ligne;
        if (!LigneSuivante(*s, ligne)) return {};
        s->courante = ligne;
        s->colonne = 0;
        if (ligne.trimmed().isEmpty()) return {};   // an empty line is an empty item
    }
    const QString& l = s->courante;
    QString item;
    if (l[s->colonne] == u'"') {
        const qsizetype fin = l.indexOf(u'"', s->colonne + 1);
        item = l.mid(s->colonne + 1, fin < 0 ? -1 : fin - s->colonne - 1);
        s->colonne = fin < 0 ? l.size() : fin + 1;
        while (s->colonne < l.size() && l[s->colonne] != u',') ++s->colonne;
    } else {
        const qsizetype fin = l.indexOf(u',', s->colonne);
        item = l.mid(s->colonne, fin < 0 ? -1 : fin - s->colonne).trimmed();
        s->colonne = fin < 0 ? l.size() : fin;
    }
    if (s->colonne < l.size() && l[s->colonne] == u',') {
        ++s->colonne;
        s->virguleFinale = s->colonne >= l.size();
    }
    return item;
}

QString NormaliserClef(const QString& clef)
{
    const QString k = MiseEnForme::SansAccents(0, clef.toUpper());
    return (k + QString(11, u' ')).left(11);
}

bool EcrireTexteClef(const QString& fichier, const QString& clef, const QString& optionDonnee, const QString& dates)
{
    if (fichier.isEmpty()) return false;
    const QString nom = MiseEnForme::SansAccents(0, fichier) + QStringLiteral(".DOC");
    QString k = NormaliserClef(clef);
    // The busy window names the key whose text is written.
    if (ServicesDialogues.MettreAJourAttente) ServicesDialogues.MettreAJourAttente(QString(), k, -1.0);
    QString option = optionDonnee;
    QString libelle;
    // A date search's text written line by line names each event in its caption, under which its
    // dates stand (the document's paragraphs place their dates themselves, as the variable |DA).
    const bool datee = RechercheDatesActive && !ClefsVersDocument;
    if (OptInt[14] == 1 || TitresParagraphes || MiseAuPoint || datee) {
        libelle = LibelleClefTexte(QStringLiteral(" - "), k, option);
    } else if (option.startsWith(QLatin1String("Off"))) {
        const int debut = LireEntier(option.mid(3, 2));
        const int longueur = LireEntier(option.mid(5, 2));
        if (debut >= 1 && debut <= k.size() && longueur >= 0)
            k = k.left(debut - 1) + QString(std::min<int>(longueur, int(k.size()) - (debut - 1)), u' ') +
                k.mid(debut - 1 + longueur);
    }
    if (ClefsVersDocument) {
        AjouterClefDocument(MiseEnForme::SansAccents(0, fichier), k, libelle, dates);
        return true;
    }
    FlagAbandon = false;
    QString erreur;
    const QString chemin = CheminsScript::CheminLecture(nom, erreur);
    if (chemin.isEmpty()) {
        Messages::Afficher(erreur, Messages::TitreProgramme);
        return false;
    }
    // The check of the templates: the key is listed in the table (file, key, caption, and a "not
    // found" row when the file lacks it) in place of its text.
    const auto lister = [&](bool trouve) {
        if (MiseAuPoint) ListerClefVerification(chemin, k, libelle, trouve);
    };
    QFile f(chemin);
    if (!QFileInfo(chemin).isFile() || !f.open(QIODevice::ReadOnly)) {
        if (!chemin.contains(QLatin1String("TRDATLUN")) && !chemin.contains(QLatin1String("TRDATASC"))
            && !chemin.contains(QLatin1String("TRDATMC")))
            Messages::Afficher(Ressources::Texte(1575), chemin);
        lister(false);
        return false;
    }
    const QByteArray octets = f.readAll();
    if (SignatureTraitementTexte(octets.left(4))) {
        Messages::Afficher(chemin + QStringLiteral(" : ") + Ressources::Texte(3279) + QStringLiteral(" (") + chemin
                           + u')');
        FlagAbandon = true;
        lister(false);
        return false;
    }
    const QStringList lignes = Lignes(Cp1252::Decoder(octets));
    qsizetype i = 0;
    for (; i < lignes.size(); ++i)
        if (lignes[i].startsWith(u'_') && (lignes[i].mid(1, 11) + QString(11, u' ')).left(11) == k) break;
    lister(i < lignes.size());
    if (i >= lignes.size() || MiseAuPoint) return false;
    int16_t p = 2;
    bool ecrit = false;
    if (!libelle.isEmpty()) {
        ecrit = true;
        QString d = dates;
        if (d.endsWith(QLatin1String("|DA|"))) d.chop(4);
        const QStringList passages = d.split(QStringLiteral("\\par "), Qt::SkipEmptyParts);
        // Printed, the caption stands out in bold; a dated text's caption comes first in the
        // text's weight, and its dates, each pass of the event on a line, in bold under it.
        if (!passages.isEmpty()) EcrireLigneTexte(p, libelle, 1);
        const bool imprimante = (ModeAffichage == 7 || ModeAffichage == 2) && ServicesSortieScript.GrasImprimante;
        const bool gras = imprimante && ServicesSortieScript.GrasImprimante(true);
        if (passages.isEmpty()) EcrireLigneTexte(p, libelle, 1);
        for (const QString& l : passages) EcrireLigneTexte(p, l, 1);
        if (imprimante) ServicesSortieScript.GrasImprimante(gras);
    }
    SC2::EtatTexteConditionnel = 0;
    for (++i; i < lignes.size() && !lignes[i].startsWith(u'_') && !FlagAbandon; ++i) {
        QString l = lignes[i];
        l.replace(u'\u0153', QStringLiteral("oe"));
        l.replace(u'\u0152', QStringLiteral("OE"));
        EcrireLigneTexte(p, l, 1);
        ecrit = true;
    }
    return ecrit;
}

void EcrireLigneTexte(int16_t& paragraphe, QString ligne, int16_t avance)
{
    if (paragraphe == 2 || (paragraphe == 1 && OptInt[14] == 0)) {
        Imprimer(QString(), 1);
        ligne = QStringLiteral("~0") + (OptInt[14] == 1 ? u'4' : u'2') + ligne;
        paragraphe = 0;
        SC2::EtatTexteConditionnel = 0;
    }
    if (paragraphe == 0 && (ligne.startsWith(u'[') || ligne.startsWith(u'~'))) {
        const bool titre = ligne.startsWith(u'[');
        const int NN = LireEntier(ligne.mid(1, 2));
        ligne = ligne.mid(3);
        if (ModeAffichage == 2) {
            const int32_t U = LignesPage();
            if (U + NN + 1 > 55 || (titre && U > NN)) NouvellePage();
            else if (titre && U >= 8 && U + 7 <= 55) avance = 7;
        }
    }
    if (ModeAffichage == 3 && avance > 1) avance = 1;
    ImprimerLigneConditionnelle(ligne, avance);
    if (ModeAffichage == 2 && LignesPage() > 55) NouvellePage();
}

void ImprimerLigneConditionnelle(QString ligne, int16_t style)
{
    bool marque = false;
    bool fermee = false;
    qsizetype ouverture = ligne.indexOf(u'\u00AB');
    if (ouverture < 0) ouverture = ligne.indexOf(u'\u00AE');
    if (ouverture >= 0) {
        marque = true;
        const qsizetype deuxPoints = ligne.indexOf(u':', ouverture + 1);
        SC2::RequeteTexte = ligne.mid(ouverture + 1, deuxPoints < 0 ? -1 : deuxPoints - ouverture);
        const QChar premier = SC2::RequeteTexte.isEmpty() ? QChar() : SC2::RequeteTexte[0];
        if (premier == u'(' || premier == u')' || premier == u'@' || premier == u'|') {
            const int16_t valeur = SC2::EvaluerRequete(SC2::RequeteTexte);
            QString apres = deuxPoints < 0 ? QString() : ligne.mid(deuxPoints + 1);
            if (const qsizetype a = apres.indexOf(u'\''); a >= 0) apres.truncate(a);
            const QString avant = ligne.left(ouverture);
            SC2::EtatTexteConditionnel = valeur != 0 ? 1 : -1;
            ligne = valeur != 0 ? avant + apres : avant;
            if (valeur == 0) {
                // A false part closed on its own line: the text after its close mark is kept.
                qsizetype fin = apres.indexOf(u'\u00BB');
                if (fin < 0) fin = apres.indexOf(u'\u00AF');
                if (fin >= 0) {
                    ligne = avant + apres.mid(fin + 1);
                    SC2::EtatTexteConditionnel = 0;
                    fermee = true;
                }
            }
        }
    }
    qsizetype fermeture = fermee ? -1 : ligne.indexOf(u'\u00BB');
    if (fermeture < 0 && !fermee) fermeture = ligne.indexOf(u'\u00AF');
    if (fermeture >= 0) {
        marque = true;
        if (SC2::EtatTexteConditionnel == 1) ligne.remove(fermeture, 1);
        else ligne = ligne.mid(fermeture + 1);
        SC2::EtatTexteConditionnel = 0;
    }
    if (marque && ligne.trimmed().isEmpty()) return;
    // Inside a false part nothing is printed, but the text before the mark that opened it is.
    if (SC2::EtatTexteConditionnel == -1 && !(ouverture >= 0 && !fermee)) return;
    if (ModeAffichage != 2) {
        Imprimer(ligne, style);
        return;
    }
    QString reste = ligne;
    while (!reste.isEmpty() && !FlagAbandon) {
        int n = ServicesSortieScript.CoupureLigne ? ServicesSortieScript.CoupureLigne(reste) : int(reste.size());
        if (n <= 0 || n > reste.size()) n = int(reste.size());
        const QString morceau = reste.left(n);
        reste = reste.mid(n);
        while (reste.startsWith(u' ')) reste.remove(0, 1);
        Imprimer(morceau, reste.isEmpty() ? style : int16_t(1));
        if (LignesPage() > 55) NouvellePage();
    }
}

int16_t ExecuterCommande()
{
    const QString& t = CommandeScript;
    if (t == QLatin1String("END")) return 0;
    if (t == QLatin1String("$XX")) {
        const int n = LireEntier(LireItem());
        SC2::VariablesScript.assign(size_t(std::clamp(n, 0, 100000)) + 1, 0.0f);
        SC2::ColonnesVariables = 0;
        return 0;
    }
    if (t == QLatin1String("$00")) {
        if (!VariablesADimensionner) return 0;
        VariablesADimensionner = false;
        // The counts by term ruler (kind 17) and by decan ruler (kind 18) of a distribution are a
        // table of the 47 points by 7 or 19 columns; every other run keeps one row of the present size.
        const bool repartition = CommandePrecedente == 36 || CommandeCourante == 36;
        const int16_t colonnes = !repartition ? 0 : OptInt2[279] == 17 ? 7 : OptInt2[279] == 18 ? 19 : 0;
        SC2::ColonnesVariables = colonnes;
        if (colonnes > 0)
            SC2::VariablesScript.assign(std::max(SC2::VariablesScript.size(), size_t(47) * size_t(colonnes)), 0.0f);
        else std::fill(SC2::VariablesScript.begin(), SC2::VariablesScript.end(), 0.0f);
        if (!(OptInt2[279] == 22 && (CommandeCourante == 36 || CommandeCourante == 266))) SC2::CompteurCartes = 1;
        return 0;
    }
    if (t == QLatin1String("OP$")) {
        const int i = LireEntier(LireItem());
        const double v = Vb::Val(LireItem());
        const QString texte = LireItem();
        if (i < 0 || i >= static_cast<int>(OptStr.size())) return 0;
        QString& option = OptStr[size_t(i)];
        const int position = v > 0 ? Vb::CInt(std::min(v, 32767.0)) : 0;
        if (v <= 0) option = texte;
        else if (!texte.isEmpty() && position >= 1 && position <= option.size()) option[position - 1] = texte[0];
        return 0;
    }
    if (t == QLatin1String("LIS")) {
        MasquePointsScript = LireLigneParametre();
        return 0;
    }
    if (t == QLatin1String("FIC")) {
        const QString fichier = LireItem();
        const QString clef = LireLigneParametre();
        EcrireTexteClef(fichier, clef, QString());
        return 0;
    }
    if (t == QLatin1String("IMP")) {
        ParagrapheScript = 1;
        ScriptOuvert* s = Ouvert();
        if (!s) return 0;
        s->colonne = -1;
        QString ligne;
        while (LigneSuivante(*s, ligne) && !ligne.startsWith(u'#')) EcrireLigneTexte(ParagrapheScript, ligne, 1);
        return 0;
    }
    if (t == QLatin1String("PRI")) {
        ModeAffichage = 2;
        Imprimer(QString(), 0);
        return 0;
    }
    if (t == QLatin1String("OPE")) {
        QString nom = LireItem();
        const int16_t nouveau = static_cast<int16_t>(LireEntier(LireItem()));
        if (!nom.contains(u'.')) nom += QStringLiteral(".RTF");
        QString erreur;
        const QString chemin = CheminsScript::CheminListe(nom, erreur);
        if (chemin.isEmpty()) {
            Messages::Afficher(erreur, Messages::TitreProgramme);
            return 0;
        }
        SC2::FichierSortie = chemin;
        SC2::NouveauFichierSortie = nouveau;
        DemanderSortieFichier();
        if (ServicesSortieScript.OuvrirListe) ServicesSortieScript.OuvrirListe(chemin, nouveau == 1 ? 1 : 0);
        Imprimer(QString(), 0);
        return 0;
    }
    if (t == QLatin1String("CLO")) {
        Imprimer(QString(), 99);
        return 0;
    }
    if (t == QLatin1String("OPT") || t == QLatin1String("ORB") || t == QLatin1String("OP!")) {
        const int i = LireEntier(LireItem());
        const double v = Vb::Val(LireItem());
        if (t == QLatin1String("OPT") && i >= 0 && i < static_cast<int>(OptInt.size())) OptInt[size_t(i)] = Vb::CInt(v);
        else if (t == QLatin1String("ORB") && i >= 0 && i < static_cast<int>(OptInt2.size()))
            OptInt2[size_t(i)] = Vb::CInt(v);
        else if (t == QLatin1String("OP!") && i >= 0 && i < static_cast<int>(OptSimple.size()))
            OptSimple[size_t(i)] = static_cast<float>(std::clamp(v, -3.0e38, 3.0e38));
        return 0;
    }
    if (t == QLatin1String("BEE")) {
        Bip();
        return 0;
    }
    if (t == QLatin1String("RET")) {
        const int slot = LireEntier(LireItem());
        const QString fichier = LireItem();
        const int p = LireEntier(LireItem());
        if (slot >= 0 && slot < kNombreSlots && p >= 0 && p < kNombrePoints) {
            SlotCourant = static_cast<int16_t>(slot);
            if (VitessePoint[size_t(slot)][size_t(p)] < 0)
                EcrireTexteClef(fichier, TableAbreviations[p] + QStringLiteral(" R"), QString());
        }
        return 0;
    }
    return ExecuterCommandeListe();
}

QString EvaluerConditionsTexte(const QString& texte, const QString& finLigne, int marques)
{
    if (marques < 1 || finLigne.isEmpty())
        return texte;
    QString marque(marques, QChar(0x00AB));
    if (!texte.contains(marque)) {
        marque = QStringLiteral("\\'ab").repeated(marques);
        if (!texte.contains(marque))
            return texte;
    }
    qsizetype p = texte.indexOf(marque);
    QString garde = texte.left(p);
    while (p >= 0) {
        const qsizetype debut = p + marque.size();
        const qsizetype fin = texte.indexOf(finLigne, debut);
        const qsizetype reste = fin < 0 ? texte.size() : fin + finLigne.size();
        QString requete =
            GestionRTF::RtfVersTexte(true, texte.mid(debut, (fin < 0 ? texte.size() : fin) - debut)).trimmed();
        // The query runs up to its ":" included, as in the guarded lines of the scripts.
        if (const qsizetype deuxPoints = requete.indexOf(u':'); deuxPoints >= 0)
            requete.truncate(deuxPoints + 1);
        const qsizetype suivante = texte.indexOf(marque, reste);   // always after p: the loop ends
        const QChar premier = requete.isEmpty() ? QChar() : requete[0];
        const bool requeteValide = premier == u'(' || premier == u')' || premier == u'@' || premier == u'|';
        if (requeteValide && SC2::EvaluerRequete(requete) != 0)
            garde += texte.mid(reste, suivante < 0 ? -1 : suivante - reste);
        p = suivante;
    }
    return garde;
}

}  // namespace SC

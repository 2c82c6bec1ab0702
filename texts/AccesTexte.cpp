/*
 * Turns a choice of points or words into paragraphs of a text module. Picked ranks go through
 * EvaluerSelection and typed codes through ClefDepuisCode; both give a key of three-letter codes,
 * which ComposerTextesParClefs looks up through the module's index and assembles into one RTF
 * text. A word search takes the other road: RechercherTextes sets the module file,
 * ChercherDansModule reads it line by line, and the rows found are written as a table. The lexicon
 * functions at the end build a chooser request whose callbacks edit the file directly. The key
 * conversions depend on TableAbreviations being filled for the text language.
 */
#include "texts/AccesTexte.h"

#include "charts/EcritureCartes.h"
#include "charts/FichierNiveau.h"
#include "charts/GestFichiers.h"
#include "core/Blowfish.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/DialoguesCommuns.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LangueTextes.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "texts/Abreviations.h"
#include "texts/Brouilleur.h"
#include "texts/LectureClef.h"
#include "texts/ModulesTexte.h"
#include "texts/Rtf.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace AccesTexte {

namespace {

QString T(int32_t n) { return Ressources::Texte(n); }

QString Lire(const QString& index, const QString& fichier, const QString& clef)
{
    bool trouve = false;
    return GestionRTF::LireTexteParClef(index, fichier, clef, trouve);
}

// The label of a point in a column: its two-letter code, three blanks for none.
QString Libelle(int16_t p) { return GestionShowTextes::LibellePointParType(2, p); }
QString Code(int16_t p) { return GestionShowTextes::LibellePointParType(1, p); }

int16_t PointDe(const std::vector<int16_t>& points, int rang)
{
    // A rank outside the list gives -1, the same value as the "none" row, so EvaluerSelection
    // needs no bounds test of its own.
    return rang >= 0 && size_t(rang) < points.size() ? points[size_t(rang)] : -1;
}

// The decoded key of a row: the two-letter codes of its first three point codes, "." between.
QString CodesClef(const QString& clef)
{
    QString d;
    for (int i = 0; i < 3; ++i) {
        // The codes stand at positions 0, 4 and 8, one blank apart. In a key of two codes the
        // third piece is empty and gives -1, so "SOL JUP" in French reads "SO.JU".
        const int16_t p = IndexDePointTexte(clef.mid(4 * i, 3));
        if (p != -1) d += GestionShowTextes::AbrevPoint(p) + u'.';
    }
    if (d.endsWith(u'.')) d.chop(1);
    return d;
}

}  // namespace

std::vector<int16_t> ListePoints()
{
    // The -1 must stay in row 0, because EvaluerSelection leaves that row selectable whatever the
    // other columns hold.
    std::vector<int16_t> l{-1, 17};
    auto montre = [](int16_t slot, int16_t p) { return FC::PointSelectionne(false, slot, p, 1); };
    // SlotCourant is brought into 0 to kNombreSlots - 1 before it serves as a slot number.
    const int16_t courant = std::clamp<int16_t>(SlotCourant, 0, kNombreSlots - 1);
    for (int16_t p : {19, 20})
        if (montre(courant, p)) l.push_back(p);
    for (int16_t p : {32, 33})
        if (FC::TypePointSupplementaire(p) == -12 && montre(courant, p)) l.push_back(p);
    for (int16_t p : {0, 1, 12, 2, 3, 4, 5, 6, 7, 8, 9, 39, 40, 41, 42, 43, 44, 45, 46})
        if (montre(0, p)) l.push_back(p);
    return l;
}

QString CodeExemple(const std::vector<int16_t>& points)
{
    QString e;
    for (int16_t p : {0, 5, 46})
        if (std::find(points.begin(), points.end(), p) != points.end()) e += Libelle(p) + u'.';
    return e;
}

EtatSelection EvaluerSelection(const std::vector<int16_t>& points, int rang1, int rang2, int rang3)
{
    EtatSelection e;
    const int16_t p1 = PointDe(points, rang1), p2 = PointDe(points, rang2), p3 = PointDe(points, rang3);
    for (size_t i = 0; i < points.size(); ++i) {
        const int r = int(i);
        // A later column offers only rows below the earlier choices, so a set of points can be
        // picked in one order only and never twice the same point. With rang1 = 2 and rang2 = 5,
        // column 2 opens from row 3 and column 3 from row 6; row 0 stays open in both.
        e.actifs2.push_back(i == 0 || (p1 != -1 && r > rang1));
        e.actifs3.push_back(i == 0 || (p1 != -1 && p2 != -1 && r > rang1 && r > rang2));
    }
    e.libelle = Libelle(p1) + u'.' + Libelle(p2) + u'.' + Libelle(p3);
    // A missing point gives three blanks, so a single point first yields "SOL" and eight blanks;
    // the trailing ones are removed to leave the key "SOL".
    QString clef = Code(p1) + u' ' + Code(p2) + u' ' + Code(p3);
    while (clef.endsWith(u' ')) clef.chop(1);
    e.clef = clef;
    e.accessible = p1 != -1;
    return e;
}

QString ClefDepuisCode(const QString& code)
{
    QString t = code.trimmed();
    // The closing dot lets the last code match like the others: "SO.JU" becomes "SO.JU.", then
    // "SOL JU.", then "SOL JUP " before the final trim. Matching is case-sensitive, and a code
    // that is not recognised stays in the key as typed.
    if (!t.endsWith(u'.')) t += u'.';
    for (int16_t p = 0; p <= 46; ++p) {
        const QString a = GestionShowTextes::AbrevPoint(p);
        // An empty abbreviation would reduce the searched text to "." and replace every dot of the
        // code.
        if (!a.isEmpty()) t.replace(a + u'.', TableAbreviations[p] + u' ');
    }
    return t.trimmed();
}

int16_t IndexDePointTexte(const QString& code)
{
    // Entries of the table may be empty; without this test an empty code would match the first of
    // them instead of giving -1.
    if (code.isEmpty()) return -1;
    for (int16_t p = 0; p <= 46; ++p)
        if (TableAbreviations[p] == code) return p;
    return -1;
}

QString ParagrapheCle(const QString& rtf)
{
    const qsizetype dernier = rtf.lastIndexOf(QStringLiteral("\\par"));
    if (dernier < 0) return rtf;
    // The text up to and including the last "\par" keeps its RTF; only the tail is converted. The
    // mark is then sought as a character and, failing that, as its RTF escape. Cutting there also
    // drops whatever closed the text, which is why ComposerTextesParClefs adds FinRtf to the
    // result.
    QString r = rtf.left(dernier + 4) + GestionRTF::RtfVersTexte(true, rtf.mid(dernier + 4));
    qsizetype marque = r.indexOf(u'\u00A7');
    if (marque < 0) marque = r.indexOf(QStringLiteral("\\'a7"));
    return marque < 0 ? r : r.left(marque);
}

QString ComposerTextesParClefs(const QString& module, const QString& clefs, const QString& titres)
{
    const QString index = GestionShowTextes::PreparerIndexModule(module);
    // Read after the index is prepared, the order ChercherDansModule keeps too; the local copy
    // holds the loop to one file.
    const QString fichier = FichierTexteCourant;
    QString texte;
    if (clefs.trimmed().isEmpty()) {
        texte = QStringLiteral("{\\rtf1\\ansi ") + GestionRTF::TexteVersRtf(T(4585));
    } else {
        texte = GestionRTF::LireEnteteRtf(index, fichier);
        // The added "|" makes the last piece of the split always empty, and the loop stops before
        // it: "A|B" gives three pieces and two turns. When there are fewer titles than keys,
        // value() supplies an empty title.
        const QStringList k = (clefs + u'|').split(u'|'), t = (titres + u'|').split(u'|');
        for (qsizetype i = 0; i + 1 < k.size(); ++i) {
            QString paragraphe = Lire(index, fichier, k[i]);
            if (paragraphe.isEmpty()) paragraphe = Lire(index, fichier, k[i].left(3) + u' ' + k[i].mid(4, 3));
            texte += Lire(index, fichier, T(4182) + QStringLiteral("|TI|") + t.value(i)) + paragraphe;
        }
        texte += GestionRTF::FinRtf();
    }
    return ParagrapheCle(texte) + GestionRTF::FinRtf();
}

QString Extrait(const QString& texte, const QString& terme)
{
    QString t = texte;
    // The two-character line end goes first, otherwise its carriage return would remain in the
    // excerpt. With one sign for each line end the excerpt fits on a single row.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\u00B6")).replace(u'\n', u'\u00B6');
    // The replacement is built from the word searched, so the excerpt shows its typed case: a
    // search for "soleil" turns "Soleil" into "[soleil]".
    if (!terme.isEmpty()) t.replace(terme, u'[' + terme + u']', Qt::CaseInsensitive);
    const qsizetype crochet = t.indexOf(u'[');
    if (crochet >= 0) {
        // Positions from 1 as the user counts them.
        qsizetype s = std::max<qsizetype>(crochet + 1 - 50, 1);
        // Steps back from 50 characters before the bracket to the preceding blank, so that no word
        // is cut. With the bracket at index 120, s is first 71; a blank at index 66 brings it to
        // 67 and the excerpt starts on that blank. With no blank before, it starts at the
        // beginning.
        s = std::max<qsizetype>(t.lastIndexOf(u' ', s - 1) + 1, 1);
        t = t.mid(s - 1);
    }
    // The cut falls on the first blank from index 79 on, so the last word stays whole and the
    // excerpt can run a little longer.
    const qsizetype coupe = t.indexOf(u' ', 79);
    return coupe < 0 ? t : t.left(coupe);
}

std::vector<LigneRecherche> ChercherDansModule(const QString& module, const QString& recherche,
                                               const std::function<void(double)>& progres)
{
    std::vector<LigneRecherche> lignes;
    const QString index = GestionShowTextes::PreparerIndexModule(module);
    const QString fichier = FichierTexteCourant;
    QFile f(fichier);
    if (fichier.isEmpty()) return lignes;
    if (!f.open(QIODevice::ReadOnly)) {
        Messages::Afficher(QStringLiteral("LFAI ") + f.errorString(), fichier);
        FlagAbandon = true;
        return lignes;
    }
    // At least 1, so that an empty file cannot cause a division by zero in the progress value.
    const double longueur = std::max<double>(1, double(f.size()));
    QElapsedTimer montre;
    montre.start();
    const QString haut = fichier.toUpper();
    const bool chiffre = haut.contains(QStringLiteral(".TYY")), brouille = haut.contains(QStringLiteral(".RYY"));
    const QString commentaire = GestionRTF::MotCommentaire();
    const QString entete = GestionRTF::LireEnteteRtf(index, fichier);
    const QString fin = T(4180);
    const QStringList termes = (recherche + u'|').split(u'|');

    // Each paragraph is wrapped in the module's header and an RTF ending before conversion to
    // plain text. What follows "§" is not searched. A paragraph holding two of the words gives two
    // rows, numbered in the order found.
    auto chercher = [&](const QString& clef, const QString& paragraphe) {
        QString x = GestionRTF::RtfVersTextePlain(entete + paragraphe + GestionRTF::FinRtf());
        const qsizetype marque = x.indexOf(u'\u00A7');
        if (marque >= 0) x.truncate(marque);
        const QString u = x.toUpper();
        for (const QString& w : termes) {
            if (w.isEmpty() || !u.contains(w.toUpper())) continue;
            LigneRecherche l;
            l.numero = int(lignes.size()) + 1;
            l.clef = clef;
            l.codes = CodesClef(clef);
            l.extrait = Extrait(x, w);
            lignes.push_back(std::move(l));
        }
    };

    int n = 0;
    QString clef, paragraphe;
    while (!f.atEnd() && !FlagAbandon) {
        if (progres && montre.elapsed() > 2000) {
            montre.restart();
            progres(double(f.pos()) / longueur);
        }
        QByteArray brut = f.readLine();
        while (brut.endsWith('\n') || brut.endsWith('\r')) brut.chop(1);
        const QString ligne = Cp1252::Decoder(brut);
        // The underscore is looked for in the raw line, before any decoding, so key lines are read
        // as stored. A new key line also ends the paragraph before it, which is searched now
        // unless its key is the comment word.
        if (ligne.contains(u'_')) {
            if (clef != commentaire && n > 0) chercher(clef, paragraphe);
            ++n;
            const QString nu = GestionRTF::RtfVersTexte(false, ligne);
            // Takes at most 50 characters from the underscore and drops the underscore itself, so
            // "_SOL JUP" gives "SOL JUP". The max covers a converted line in which no underscore
            // is left.
            clef = nu.mid(std::max<qsizetype>(nu.indexOf(u'_'), 0)).left(50).mid(1);
            paragraphe.clear();
        } else if ((chiffre || brouille) && ligne.size() >= 6 && n >= 2 && clef != fin) {
            // Decoding starts with the second key line and stops under the key of text 4180;
            // shorter lines and those outside this range are kept as they are.
            QString l = ligne;
            paragraphe += (chiffre ? Blowfish::ChiffrerTexteHex(false, l) : NumCry::BrouillerTexte(false, l)) +
                          QStringLiteral("\r\n");
        } else {
            paragraphe += ligne + QStringLiteral("\r\n");
        }
    }
    // No key line follows the last paragraph, so it is searched here.
    chercher(clef, paragraphe);
    return lignes;
}

void RechercherTextes(const QString& recherche, const QString& legende)
{
    if (recherche.trimmed().isEmpty()) return;
    NomModuleTexte = kModule;
    GestionShowTextes::SetFichierModule(LangueTextes);
    if (FichierTexteCourant.isEmpty()) {
        Messages::Afficher(T(1574), kModule + GestionShowTextes::CodeLangueModule(LangueTextes));
        return;
    }
    // The reading loop tests this flag; left set by an earlier command, it would stop the search
    // before the first line.
    FlagAbandon = false;
    // The index first (it has its own busy window when it is built again), then the search's.
    GestionShowTextes::PreparerIndexModule(FichierTexteCourant);
    const auto pourcent = [](double part) { return QString::number(std::lround(100 * part)) + u'%'; };
    if (ServicesDialogues.AfficherAttente) ServicesDialogues.AfficherAttente(legende, pourcent(0), 0);
    const std::vector<LigneRecherche> lignes =
        ChercherDansModule(FichierTexteCourant, recherche, [&pourcent](double part) {
            if (ServicesDialogues.MettreAJourAttente)
                ServicesDialogues.MettreAJourAttente(QString(), pourcent(part), part);
        });
    if (ServicesDialogues.FermerAttente) ServicesDialogues.FermerAttente();
    ModeAffichage = 1;
    // Must come before the table is opened, since the kind applies to the next one.
    if (ServicesAcces.PreparerTableau) ServicesAcces.PreparerTableau(506);
    GestionGrille::InitColonnesTableau(4, 1, 0);
    // The key column stays in the grid, where a click on a row reads it, but is not seen.
    CodesColonnesTableau[1] = -1;
    GestionGrille::OuvrirTableau(T(4575));
    for (const LigneRecherche& l : lignes) {
        // The headings are written with the first hit, so a search without result adds no cells.
        if (l.numero == 1) {
            GestionGrille::AjouterCelluleTexte(T(1429));
            GestionGrille::AjouterCelluleTexte(QStringLiteral("Velmor ") + T(2196));
            GestionGrille::AjouterCelluleTexte(T(1298));
            GestionGrille::AjouterCelluleTexte(T(2195), true);
        }
        GestionGrille::AjouterCelluleTexte(QString::number(l.numero));
        GestionGrille::AjouterCelluleTexte(l.clef);
        GestionGrille::AjouterCelluleTexte(l.codes);
        GestionGrille::AjouterCelluleTexte(l.extrait, true);
    }
    GestionGrille::TerminerTableau();
}

QString NomFichierLexique()
{
    return QStringLiteral("HlvLex") + GestionShowTextes::CodeLangueModule(LangueTextes) + QStringLiteral(".txt");
}

QStringList Synonymes()
{
    return S0A::ChargerListeTexte(Dossiers::CheminSansCasse(DossierProgramme, NomFichierLexique()));
}

S0A::DemandeChoix DemandeSynonymes()
{
    // The lexicon's own name as it lies in the program folder (any case).
    const auto nomFichier = [] {
        // Worked out at each use, so the callbacks follow the value LangueTextes has when they
        // run.
        return QFileInfo(Dossiers::CheminSansCasse(DossierProgramme, NomFichierLexique())).fileName();
    };
    S0A::DemandeChoix d;
    d.mode = 6;
    d.listeActive = 1;
    d.genre = 4;
    d.largeur = 70;
    d.legende = T(4597);
    d.elements = Synonymes();
    d.legendeAjouter = T(2205);
    d.ajouter = [nomFichier]() -> std::optional<QString> {
        ModeleSaisieTexte m;
        m.legende = T(4159);
        m.libelle = T(2195) + SeparateurDeuxPoints;
        m.aideVisible = false;
        // Set beforehand so that a missing text window, or one that leaves the flag alone, counts
        // as cancelled and nothing is written.
        DialogueAnnule = true;
        if (ServicesDialogues.AfficherSaisieTexte) ServicesDialogues.AfficherSaisieTexte(m);
        const QString ligne = m.texte.trimmed();
        if (DialogueAnnule || ligne.isEmpty()) return std::nullopt;
        S0A::EnregistrerLigneCarte(true, false, DossierProgramme, nomFichier(), ligne);
        return ligne;
    };
    // The first line of the file that is the line chosen goes (a lexicon line is a whole: a comma
    // in it separates no fields), the file kept in its backup copy.
    d.supprimerElement = [nomFichier](const QString& ligne) {
        const QString chemin = DossierProgramme + nomFichier();
        QStringList lignes;
        QString erreur;
        // Leaves before the rewrite: saving a list that was not fully read would lose lines of the
        // lexicon.
        if (!GestFichiers::LireLignes(chemin, lignes, &erreur)) {
            Messages::Afficher(erreur, chemin);
            return true;
        }
        const qsizetype i = lignes.indexOf(ligne);
        // Only an exact match is removed; when the line is no longer in the file, nothing is
        // rewritten.
        if (i >= 0) {
            lignes.removeAt(i);
            S0A::RemplacerAvecSauvegarde(chemin, lignes);
        }
        return true;
    };
    d.relire = &Synonymes;
    return d;
}

QString ChoisirSynonymes()
{
    return ServicesAcces.ChoisirDansListe ? ServicesAcces.ChoisirDansListe(DemandeSynonymes()) : QString();
}

}  // namespace AccesTexte

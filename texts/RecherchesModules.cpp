/*
 * Links the text modules with keywords, tables and chart commands. A keyword search cuts the
 * keyword file into fields, counts their words in the window's text and appends a report, while
 * the keyword paragraphs are read from a module by keys built from the words. FichierRtfModule
 * answers partly through the shared NomModuleTexte and FichierTexteCourant, so the module list
 * reads them right after each call, before the next one overwrites them. A row of that list leads
 * to the table of the module's keys, built from its index, or to the user's copy.
 */
#include "texts/RecherchesModules.h"

#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/LangueTextes.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "texts/Abreviations.h"
#include "texts/LectureClef.h"
#include "texts/ModulesTexte.h"

#include <QFile>
#include <QFileInfo>

namespace GestionTextes {

namespace {

// The apostrophe is not among them: in "l'amour" the word "amour" has a "'" in front and is not
// counted. Line ends are missing too, which is why the report turns them into blanks first.
const QString kSeparateurs = QStringLiteral(" .,;:#-+\\()[]=%*$?!|\"");
constexpr int kMaxMots = 1500;

// The number is the index into the table, 1 giving "FR" and 5 "DE". Outside 0 to 6 the code is
// empty, and a file name built with it simply has no language part.
QString CodeLangue(int16_t langue)
{
    static const char* const codes[] = {"XX", "FR", "US", "IT", "SP", "DE", "AR"};
    return (langue >= 0 && langue <= 6) ? QString::fromLatin1(codes[langue]) : QString();
}

// Accents folded character by character, so that positions stay those of the text.
QString Replier(const QString& t)
{
    QString r = t;
    for (qsizetype i = 0; i < r.size(); ++i) {
        if (r[i].unicode() < 128)
            continue;
        // Only the first character of the folded form is kept, even if folding gives several, and
        // an empty result leaves the character as it was. The length therefore never changes, and
        // a position found in the folded text can be used in the unfolded one.
        const QString f = MiseEnForme::SansAccents(0, QString(r[i]));
        if (!f.isEmpty())
            r[i] = f[0];
    }
    return r;
}

struct Mot {
    QString texte;
    int groupe = 0;
    int compte = 0;
};

}  // namespace

bool EstEntreSeparateurs(QString& avant, const QString& apres)
{
    if (avant.isEmpty())
        avant = QStringLiteral(" ");
    if (!kSeparateurs.contains(avant[0]))
        return false;
    return apres.isEmpty() || kSeparateurs.contains(apres[0]);
}

// Double quotes only switch the splitting off and on and are dropped themselves. For example
// "amour,coeur",mort with the first two words quoted gives the two fields amour,coeur and mort. A
// line feed outside quotes ends a field like a comma; carriage returns are dropped everywhere.
// Empty fields between separators are kept here and skipped by the report.
QStringList ChampsMotsClefs(const QString& texte)
{
    QStringList champs;
    QString champ;
    bool guillemets = false;
    for (const QChar c : texte) {
        if (c == u'"') {
            guillemets = !guillemets;
            continue;
        }
        if (!guillemets && (c == u',' || c == u'\n')) {
            champs << champ;
            champ.clear();
            continue;
        }
        if (c != u'\r')
            champ += c;
    }
    if (!champ.isEmpty())
        champs << champ;
    return champs;
}

QString RapportMotsClefs(const QString& texteFenetre, const QStringList& champs)
{
    // A line end is a blank between words: the window gives its paragraphs ended by a bare LF.
    QString T = QString(texteFenetre).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).toLower();
    T.replace(u'\n', u' ').replace(u'\r', u' ');
    const QString F = Replier(T);
    std::vector<Mot> mots;
    // An index into the words, not into the fields. Words in front of it are still counted and
    // still take part in the subtraction further down. A later "_ON" moves the start further on.
    int debutRapport = 0;
    int groupe = 0;
    int pris = 0;
    for (const QString& brut : champs) {
        if (pris > kMaxMots)
            break;
        const QString champ = brut.trimmed();
        if (champ.startsWith(QStringLiteral("_ON"))) {
            debutRapport = static_cast<int>(mots.size());
            continue;
        }
        if (champ.isEmpty() || champ.startsWith(u'_') || champ.startsWith(u'\''))
            continue;
        ++pris;
        // One number for all the words of a field, so that the report can add them up: a field
        // amour,coeur puts two words into the list with the same group. As words are appended
        // field by field, a group is always one unbroken run.
        ++groupe;
        for (const QString& morceau : champ.toLower().split(u',')) {
            const QString w = morceau.trimmed();
            if (w.isEmpty() || static_cast<int>(mots.size()) >= kMaxMots)
                continue;
            Mot m{w, groupe, 0};
            // The folded word is looked up in the folded text, then compared with the unfolded
            // text from its second letter on. The keyword "etat" thus meets "état", since only the
            // first letter differs by its accent.
            const QString wf = Replier(w);
            for (qsizetype p = F.indexOf(wf); p >= 0; p = F.indexOf(wf, p + 1)) {
                if (T.mid(p + 1, w.size() - 1) != w.mid(1))
                    break;
                // At the very start of the text there is no character in front; the empty string
                // is taken as a blank by EstEntreSeparateurs, so a word opening the text counts.
                QString avant = p == 0 ? QString() : T.mid(p - 1, 1);
                if (EstEntreSeparateurs(avant, T.mid(p + w.size(), 1)))
                    ++m.compte;
            }
            mots.push_back(m);
        }
    }
    // A word counted inside a longer keyword gives back the longer one's count.
    for (Mot& a : mots)
        for (const Mot& b : mots) {
            // Both counts must still be above zero and the other word strictly longer, so a word
            // never subtracts itself or an equal twin, and one already used up is left alone.
            if (&a == &b || a.compte <= 0 || b.compte <= 0 || a.texte.size() >= b.texte.size())
                continue;
            const qsizetype p = b.texte.indexOf(a.texte);
            if (p < 0)
                continue;
            QString avant = p == 0 ? QStringLiteral(" ") : b.texte.mid(p - 1, 1);
            // With "lune" counted 5 times and "nouvelle lune" twice, "lune" stands between
            // separators inside the longer keyword and drops to 3. "lune" inside "lunette" is
            // followed by a "t", so nothing is taken off.
            if (EstEntreSeparateurs(avant, b.texte.mid(p + a.texte.size(), 1)))
                a.compte -= b.compte;
        }
    struct Element {
        QString mots;
        int total = 0;
    };
    std::vector<Element> elements;
    // Walks the words one group at a time, starting at the first reported word. j stops at the
    // first word of the next group, where the outer loop goes on. Groups whose total is zero or
    // less after the subtraction are left out.
    for (size_t i = static_cast<size_t>(debutRapport); i < mots.size();) {
        Element e{mots[i].texte, mots[i].compte};
        size_t j = i + 1;
        for (; j < mots.size() && mots[j].groupe == mots[i].groupe; ++j) {
            e.mots += QStringLiteral(", ") + mots[j].texte;
            e.total += mots[j].compte;
        }
        if (e.total > 0)
            elements.push_back(e);
        i = j;
    }
    for (size_t a = 0; a < elements.size(); ++a)
        for (size_t b = a + 1; b < elements.size(); ++b)
            if (elements[b].total > elements[a].total)
                std::swap(elements[a], elements[b]);
    if (elements.empty())
        return Ressources::Texte(4829);
    QString rapport;
    for (const Element& e : elements)
        rapport += QStringLiteral("\r\n") + e.mots + QStringLiteral(" : ") + QString::number(e.total);
    return rapport;
}

QString ChercherMotsClefs(const QString& texteFenetre, int16_t langue)
{
    QFile f(Dossiers::CheminSansCasse(DossierProgramme,
                                      QStringLiteral("Mots") + CodeLangue(langue) + QStringLiteral(".dat")));
    QStringList champs;
    if (f.open(QIODevice::ReadOnly))
        champs = ChampsMotsClefs(Cp1252::Decoder(f.readAll()));
    return texteFenetre + QStringLiteral("\r\n\r\n") + Ressources::Texte(4830) + SeparateurDeuxPoints +
           QStringLiteral("\r\n") + RapportMotsClefs(texteFenetre, champs);
}

// A leading "+" or "-" is cut off before repeats are looked for, and full stops vanish wherever
// they stand. "+amour, -travail., amour" thus gives amour and travail: the second "amour" is
// already in the list.
QStringList MotsDeClefs(const QString& motsClefs)
{
    QString k = motsClefs.trimmed();
    if (k.startsWith(u','))
        k = k.mid(1);
    k += u',';
    k.remove(u'.');
    while (k.contains(QStringLiteral(",,")))
        k.replace(QStringLiteral(",,"), QStringLiteral(","));
    QStringList liste;
    for (QString item : k.split(u',')) {
        item = item.trimmed();
        if (item.startsWith(u'+') || item.startsWith(u'-'))
            item = item.mid(1).trimmed();
        if (!item.isEmpty() && !liste.contains(item) && liste.size() < kMaxMots)
            liste << item;
    }
    return liste;
}

QString EcrireMotsClefs(const QString& module, const QString& index, const QString& motsClefs)
{
    const QStringList mots = MotsDeClefs(motsClefs);
    if (mots.isEmpty())
        return QString();
    auto paragraphe = [&](const QString& clef) {
        // The found flag is not looked at: a word without a paragraph in the module still adds its
        // line end to the text.
        bool trouve = false;
        return GestionRTF::LireTexteParClef(index, module, clef, trouve) + QStringLiteral("\r\n");
    };
    QString sortie = paragraphe(QStringLiteral("MOT INTRO"));
    for (const QString& m : mots)
        sortie += paragraphe(QStringLiteral("MOT ") + MiseEnForme::SansAccents(0, m.toUpper()).toUpper());
    return sortie + paragraphe(QStringLiteral("MOT FINAL"));
}

namespace {

// The full name of the author of the dominants method 18, as the method's name gives it.
QString AuteurMethodeVintor()
{
    bool suffixe = false;
    return GestionOptions::NomMethodeDominante(18, suffixe, 0);
}

}  // namespace

QString FichierRtfModule(int16_t genre, int16_t& commande)
{
    // An unset text language is fixed here for the whole program, not just for this call, since
    // LangueTextes is shared.
    if (LangueTextes == 0)
        LangueTextes = LangueCourante;
    auto entre = [](int32_t n) { return QStringLiteral(" (") + Ressources::Texte(n) + u')'; };
    struct Ligne {
        const char* nom;
        int32_t texte;
        int32_t suffixe;   // 4088, 4089, 0 none, -1 " (Taddeno)"
        int16_t commande;
        const char* fixe;  // a caption of its own
    };
    static const Ligne lignes[] = {
        {"Natal1", 1321, 4088, 78, nullptr}, {"NatalVelmor", 1321, 4089, 78, nullptr},
        {"Natal1ITTaddeno.rtf", 1321, -1, 78, nullptr}, {"Transits2", 1323, 4088, 74, nullptr},
        {"Transits2ITTaddeno.rtf", 1323, -1, 74, nullptr}, {"Transits1", 1320, 4088, 106, nullptr},
        {"TransitsVelmor", 1320, 4089, 106, nullptr}, {"Transits1ITTaddeno.rtf", 1320, -1, 106, nullptr},
        {"RS1", 1324, 4088, 83, nullptr}, {"RSVelmor", 1324, 4089, 83, nullptr},
        {"Comparaison1", 1322, 4088, 85, nullptr}, {"ComparaisonVelmor", 1322, 4089, 85, nullptr},
        {"Progressions1", 3308, 4088, 78, nullptr}, {"Encadrements1", 1326, 4088, 78, nullptr},
        {"ForcesVintor", 5406, 0, 78, nullptr}, {"Forces2", 5406, 4088, 78, nullptr},
        {"Forces1", 8050, 0, 78, nullptr}, {"Monomeres1", 1325, 4088, 78, nullptr},
        {"Mono_Cha.rtf", 0, 0, 78, "Monom\u00e8res Charubel"}, {"Mono_Leo.rtf", 0, 0, 78, "Monom\u00e8res Alan Leo"},
        {"Mono_The.rtf", 0, 0, 78, "Monom\u00e8res Th\u00e9ba\u00efques"},
        {"Mono_Vol.rtf", 0, 0, 78, "Monom\u00e8res Volasfera/Borelli"},
        {"UranianTxt", 4294, 0, 78, nullptr}, {"Biorythmes", 4792, 0, 78, nullptr},
        {"Donnees", 4791, 0, 78, nullptr}, {"Orvane", 0, 0, 78, "Olvanta-PC"},
    };
    commande = 78;
    // A kind outside the table leaves with the command at 78 and an empty caption, but
    // FichierTexteCourant keeps the file of an earlier call. Callers must test the caption as well
    // as the path.
    if (genre < 1 || genre > 26)
        return QString();
    // The kind is the row's position plus one, so the order of the rows is part of the interface:
    // the first degree module must stay twentieth from neither end but exactly at kind 19, and a
    // row put in front of it would shift every later kind.
    const Ligne& l = lignes[genre - 1];
    NomModuleTexte = QString::fromLatin1(l.nom);
    if (genre == 18 && LangueCourante == 4)
        NomModuleTexte = QStringLiteral("Monomer1");
    QString legende;
    if (l.fixe)
        legende = QString::fromUtf8(l.fixe);
    else if (genre == 15)
        legende = Ressources::Texte(5406) + u' ' +
                  QString(Ressources::Texte(4137)).replace(QStringLiteral("|1"), AuteurMethodeVintor());
    else if (genre == 23)
        legende = QString(Ressources::Texte(4294)).replace(QStringLiteral("|1"), entre(4088));
    else if (genre == 25)
        legende = Ressources::TextePartie(4791, 1);
    else
        legende = Ressources::Texte(l.texte) + (l.suffixe > 0   ? entre(l.suffixe)
                                                : l.suffixe < 0 ? QStringLiteral(" (Taddeno)")
                                                                : QString());
    commande = l.commande;
    // Names that carry their extension are taken as they stand from the user's folder, without a
    // language code or a search for other forms of the file.
    if (NomModuleTexte.endsWith(QStringLiteral(".rtf"))) {
        FichierTexteCourant = GestionShowTextes::DossierRtfUtilisateur() + NomModuleTexte;
    } else {
        // Language 5 uses the modules of language 2: kind 1 then looks for "Natal1US", not
        // "Natal1DE".
        const int16_t langue = (LangueTextes == 5) ? 2 : LangueTextes;
        FichierTexteCourant = GestionShowTextes::TrouverFichierModule(NomModuleTexte + CodeLangue(langue));
    }
    // An empty path is the sign for a missing module, on which the module list relies to skip the
    // row. The caption is returned all the same.
    if (!QFileInfo(FichierTexteCourant).isFile())
        FichierTexteCourant.clear();
    return legende;
}

namespace {

// The table of a module listing: its kind, the chart command of the list, the table output.
void PreparerTableauModules(int16_t commande)
{
    // Has to run before OuvrirTableau, because the hook sets the kind of the next table opened.
    // Without the hook, only the shared commands and the display mode are set.
    CommandeCourante = CommandeCarte = commande;
    ModeAffichage = 1;
    if (ServicesListes.PreparerTableau) ServicesListes.PreparerTableau(commande);
}

}  // namespace

void ListerModulesTexte()
{
    PreparerTableauModules(428);
    GestionGrille::OuvrirTableau();
    GestionGrille::DefinirColonnes({14, 14, 0});
    GestionGrille::AjouterCellule(GestionGrille::FaireCelluleSoulignee(Ressources::Texte(1278), 0));
    GestionGrille::AjouterCellule(GestionGrille::FaireCelluleSoulignee(Ressources::Texte(1807), 0), true);
    for (int16_t genre = 1; genre <= 26; ++genre) {
        int16_t commande = 78;
        const QString legende = FichierRtfModule(genre, commande);
        // Enciphered modules are left out of the list even when present. The loop also leaves
        // NomModuleTexte and FichierTexteCourant as the last kind set them, so their values from
        // before the listing are lost.
        if (FichierTexteCourant.isEmpty() || legende.isEmpty() ||
            FichierTexteCourant.contains(QStringLiteral(".tyy"), Qt::CaseInsensitive))
            continue;
        GestionGrille::AjouterCelluleTexte(legende);
        GestionGrille::AjouterCelluleTexte(FichierTexteCourant);
        GestionGrille::AjouterCelluleTexte(QString::number(commande), true);
    }
    // The chart command stays in the rows for the double click, not shown.
    GestionGrille::DefinirColonnes({14, 14, -1});
    GestionGrille::TerminerTableau();
}

QString OuvrirLigneListeModules(const QString& chemin, const QString& commande)
{
    if (chemin.isEmpty() || !QFileInfo(chemin).isFile())
        return {};
    if (CodeDemarrage == 250) {
        // A command cell that holds no number becomes 0, which the key list then stores as chart
        // level 2.
        ListerClefsModule(chemin, int16_t(commande.toInt()));
        return {};
    }
    return GestionShowTextes::CopierModuleUtilisateur(chemin);
}

QString OuvrirLigneListeClefs(const QString& module)
{
    if (CodeDemarrage != 250 || !QFileInfo(module).isFile())
        return {};
    return GestionShowTextes::CopierModuleUtilisateur(module);
}

void ListerClefsModule(const QString& module, int16_t commande, bool parcours)
{
    PreparerTableauModules(540);
    GestionGrille::OuvrirTableau(module);
    // The columns of the module list: the caption and the key aligned as the module list's.
    GestionGrille::DefinirColonnes({14, 14, 0});
    GestionShowTextes::InitAbreviations(LangueTextes);
    CommandesNiveaux[0] = 78;
    CommandesNiveaux[2] = commande;
    GestionGrille::AjouterCellule(GestionGrille::FaireCelluleSoulignee(Ressources::Texte(4093), 0));
    GestionGrille::AjouterCellule(GestionGrille::FaireCelluleSoulignee(Ressources::Texte(4123), 0), true);
    const QString index = GestionShowTextes::PreparerIndexModule(module);
    QFile f(index);
    if (!index.isEmpty() && f.open(QIODevice::ReadOnly)) {
        const QString commentaire = GestionRTF::MotCommentaire();
        const QString fin = Ressources::Texte(4180);
        f.readLine();   // the module's size and time
        while (!f.atEnd()) {
            const QByteArray brut = f.readLine();
            const QString ligne = Cp1252::Decoder(brut.constData(), brut.size());
            if (!ligne.startsWith(u'_'))
                continue;
            // An index entry ends its key at the first tab: from "_SOL BEL", a tab and further
            // data, entree keeps "_SOL BEL" and clef "SOL BEL".
            const QString entree = ligne.section(u'\t', 0, 0).trimmed();
            const QString clef = entree.mid(1);
            // The comment and end marks are matched by their beginning, so anything following them
            // does not bring them into the list. The browsing test below compares the whole key
            // instead, and a longer key that merely starts the same way stays listed.
            if (entree.size() < 2 || clef.startsWith(commentaire) || clef.startsWith(fin))
                continue;
            // Browsing a module: its message, title layout and data paragraphs are no paragraphs
            // to read.
            if (parcours && (clef == Ressources::Texte(4181) || clef == Ressources::Texte(4182) ||
                             clef == Ressources::Texte(4183)))
                continue;
            // Without the hook the first column shows the bare key. The second column always holds
            // the entry with its underscore.
            const auto& libelleClef = ServicesListes.LibelleClefTexte;
            const QString libelle = libelleClef ? libelleClef(QStringLiteral(" - "), clef) : clef;
            GestionGrille::AjouterCelluleTexte(libelle);
            GestionGrille::AjouterCelluleTexte(entree, true);
        }
    }
    GestionGrille::TerminerTableau();
}

int LigneClefModule(const QString& fichier, const QString& clef)
{
    const QString cherchee = clef.trimmed().toUpper();
    QFile f(fichier);
    if (cherchee.isEmpty() || !f.open(QIODevice::ReadOnly)) return 0;
    int numero = 0;
    while (!f.atEnd()) {
        ++numero;
        // Lines are counted as they stand in the file, before any stripping, so that the number
        // agrees with the text editor's.
        const QByteArray brut = f.readLine();
        QString ligne = GestionRTF::RtfVersTexte(true, Cp1252::Decoder(brut.constData(), brut.size()));
        ligne.remove(u'{').remove(u'}');
        for (qsizetype u = ligne.indexOf(u'_'); u >= 0; u = ligne.indexOf(u'_', u + 1)) {
            const qsizetype suivant = ligne.indexOf(u'_', u + 1);
            // A segment runs to the next underscore or, with -1, to the end of the line. "_SOL
            // M05_LUN" gives "SOL M05" and "LUN". The whole segment must equal the key, so a
            // search for "SOL" does not stop there.
            const QString segment = ligne.mid(u + 1, suivant < 0 ? -1 : suivant - u - 1);
            if (segment.trimmed().toUpper() == cherchee) return numero;
        }
    }
    return 0;
}

QStringList ArgumentsEditeurALaLigne(const QString& programme, const QString& fichier, int ligne)
{
    // Only the file name is compared, in lower case and in full: "/usr/bin/kate" is recognised,
    // while a name with anything added to it gets the file alone.
    const QString nom = QFileInfo(programme).fileName().toLower();
    if (ligne > 0) {
        if (nom == QLatin1String("gedit") || nom == QLatin1String("pluma") || nom == QLatin1String("xed"))
            return {u'+' + QString::number(ligne), fichier};
        if (nom == QLatin1String("kate") || nom == QLatin1String("kwrite"))
            return {QStringLiteral("--line"), QString::number(ligne), fichier};
    }
    return {fichier};
}

QString ClefPartieEtoile(int16_t genre, int32_t numero)
{
    // Padding never shortens: 7 becomes "007", and 1234 stays "1234".
    const QString n = QString::number(numero).rightJustified(3, u'0');
    if (genre == -1) return QStringLiteral("PART ") + n;
    if (genre >= 0 && genre <= 3) return QStringLiteral("ETOI ") + n;
    return {};
}

int16_t TypeTexteCommande(int16_t c, int16_t commandeFenetre, bool commandeRoue)
{
    switch (c) {
    case 35: case 424: case 444: return 106;
    case 330: case 422: case 442: return 85;
    case 331: case 445: return 74;
    case 332: case 423: case 443: return 83;
    case 375: case 446: return 71;
    // These two follow the window they are called from when it shows a wheel, and otherwise fall
    // back to 78, the same command as for numbers not listed here.
    case 448: case 557: return commandeRoue ? commandeFenetre : 78;
    case 590: return 103;
    default: return 78;
    }
}

}  // namespace GestionTextes

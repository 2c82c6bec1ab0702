#include "charts/ChoixListe.h"

#include "charts/EcritureCartes.h"
#include "charts/EtatCartes.h"
#include "charts/FichiersCartes.h"
#include "charts/GestFichiers.h"
#include "charts/LigneCarte.h"
#include "core/Dossiers.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/RegKeys.h"
#include "core/Ressources.h"
#include "core/Vb.h"

#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace S0A {

namespace {

const QString kMarqueAnniversaire = QStringLiteral("\u00A4\u00A4\u00A4\u00A4");

// The chart line of a stored line: deciphered for a protected file.
QString LigneLisible(const QString& ligne, int16_t type)
{
    return type == 2 ? DechiffrerLigneProtegee(ligne, 2, true) : ligne;
}

// The text of a number as the standard conversion of a non-negative number writes it.
QString NombreAvecBlanc(int32_t n) { return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n); }

// A line sought for a text (not a birthday).
bool LigneCorrespond(const QString& ligne, const QString& texte)
{
    const QString majuscules = ligne.toUpper();
    if (CodeDemarrage != 200) return majuscules.contains(texte);
    // Only letters from U+00C0 on carry accents: a line without any is its own folded form.
    const bool accents =
        std::any_of(majuscules.cbegin(), majuscules.cend(), [](QChar c) { return c.unicode() >= 0xC0; });
    QString pliee = accents ? MiseEnForme::SansAccents(0, majuscules) : majuscules;
    if (pliee.contains(texte)) return true;
    // A hyphen on either side ("Jean-Pierre" typed, "Jean Pierre" stored, or the reverse) reads as a blank.
    if (!pliee.contains(u'-') && !texte.contains(u'-')) return false;
    QString cherche = texte;
    return pliee.replace(u'-', u' ').contains(cherche.replace(u'-', u' '));
}

// The birthday of a chart line lies in the `jours` days that end on the reference day.
bool AnniversaireDansPeriode(const QString& ligne, int32_t jours)
{
    const QString date = LigneCarte::Champ(ligne, 2);
    const qsizetype point = date.indexOf(u'.');
    const qsizetype d = point >= 0 ? point + 1 : date.size() + 1;
    if (d <= 7) return false;
    auto nombre = [](const QString& t) { return static_cast<float>(Vb::Val(t)); };
    float annee = nombre(date.left(d - 7));
    float jour = nombre(date.mid(d - 5, 2));
    float mois = nombre(date.mid(d - 7, 2));
    if ((mois > 12 || jour > 31) && d <= 9) {
        jour = nombre(date.mid(d - 3, 2));
        mois = nombre(date.mid(d - 5, 2));
        annee = nombre(date.left(d - 5));
    }
    double b = GestionDate::JourJ2000(-1, jour, mois, annee);
    const double r = GestionDate::JourJ2000(-1, JourDat, MoisDat, annee);
    if (b > r) b = GestionDate::JourJ2000(-1, jour, mois, annee - 1);
    return r - jours < b;
}

// The chart lines of a file of any kind, each with its index: plain and protected files line by
// line (every line counted), AAF and QCK files by chart. False when the file cannot be read.
// The list text of a line that is no chart.
constexpr QLatin1String kMauvaisFormat(" (bad format)");

bool LireLignesCartes(const QString& chemin, int16_t& type, QList<std::pair<int32_t, QString>>& lignes,
                      QString* erreur, bool* invalide = nullptr)
{
    const QString reel = GAM::CheminSelonType(chemin, type);
    if (type == 3 || type == 4) {
        GAM::LecteurCartes lecteur;
        if (!lecteur.ouvrir(reel)) {
            // The reader's message is whole: the file and what is wrong with it.
            if (invalide) *invalide = true;
            if (erreur) *erreur = lecteur.erreur();
            return false;
        }
        int32_t rang = 0;
        while (lecteur.lireSuivante()) lignes.append({rang++, LigneCarteCourante});
        return true;
    }
    QStringList texte;
    GestFichiers::Codage codage = GestFichiers::Codage::Cp1252;
    // Protected lines are enciphered bytes: only plain files may be UTF-8.
    if (!GestFichiers::LireLignes(reel, texte, erreur, type == 2 ? nullptr : &codage)) return false;
    for (qsizetype i = 0; i < texte.size(); ++i) lignes.append({static_cast<int32_t>(i), texte[i]});
    return true;
}

}  // namespace

bool ModeConfidentiel() { return Vb::Val(RegKeys::LireOption(QStringLiteral("Confidential"))) == 1; }

QString TexteListeCarte(const QString& ligne, bool parentheses, bool confidentiel)
{
    const qsizetype p1 = ligne.indexOf(u',');
    if (p1 < 0) return QString();
    QString nom = ligne.left(p1);
    if (confidentiel) nom = nom.left(5) + QStringLiteral("*****");
    const qsizetype p2 = ligne.indexOf(u',', p1 + 1);
    // A line without its date field, or whose date or place no chart has, is listed as bad.
    if (p2 < 0 || LigneCarte::ValeursHorsLimites(ligne)) return nom + kMauvaisFormat;
    const QString champ = ligne.mid(p1 + 1, p2 - p1 - 1);
    const qsizetype point = champ.indexOf(u'.');
    const qsizetype d = point >= 0 ? point + 1 : champ.size() + 3;
    QString date;
    // A field too short to cut leaves the date text empty.
    if (d >= 7) date = champ.mid(d - 5, 2) + u' ' + champ.mid(d - 7, 2) + u' ' + champ.left(d - 7);
    if (CodeDemarrage == 205) {
        EnregLigneCarte e;
        bool faute = false;
        SA::DecouperLigneCarte(true, ligne, e, faute);
        QString notes = e.Notes;
        const qsizetype nul = notes.indexOf(QChar(0));
        if (nul >= 0) notes.truncate(nul);
        date += u' ' + notes.trimmed();
    }
    return parentheses ? nom + QStringLiteral(" -(") + date + u')' : nom + QStringLiteral("  ") + date;
}

int32_t GetNumeroApresTilde(const QString& texte)
{
    const qsizetype p = texte.indexOf(u'~');
    if (p < 0) return -1;
    return Vb::CLng(Vb::Val(texte.mid(p + 1)));
}

bool ChargerListeCartes(const QString& chemin, bool numerote, QList<ElementCarte>& elements, QString* erreur)
{
    int16_t type = 0;
    QList<std::pair<int32_t, QString>> lignes;
    QString raison;
    bool invalide = false;
    if (!LireLignesCartes(chemin, type, lignes, &raison, &invalide)) {
        // The file is read whole before any chart is listed: a failure comes at the opening
        // (progress marker "4"), with no item added yet. A file that is not text says so.
        const bool absent = !QFileInfo::exists(GAM::CheminSelonType(chemin, type));
        const QString message = absent     ? Ressources::Texte(1466)
                                : invalide ? raison
                                           : QStringLiteral("OOM #4 - ") + raison + QStringLiteral("\r\nN=0");
        Messages::Afficher(message);
        if (erreur) *erreur = message;
        return false;
    }
    const bool confidentiel = ModeConfidentiel();
    int32_t compte = 0;
    const qsizetype avant = elements.size();
    bool binaire = false, lisible = false;
    for (const auto& [index, stockee] : lignes) {
        const bool nul = stockee.contains(QChar(0));
        binaire = binaire || nul;
        const QString contenu = LigneLisible(stockee, type);
        QString texte = TexteListeCarte(contenu, true, confidentiel);
        if (texte.isEmpty()) continue;
        lisible = lisible || (!nul && !texte.endsWith(kMauvaisFormat));
        ++compte;
        if (numerote) texte += QStringLiteral(" ~") + QString::number(compte);
        elements.append({texte, index, contenu});
    }
    // NUL bytes and not one chart that reads: no chart file but a picture or a program given a
    // chart name, refused by name. A damaged chart file with charts left is listed.
    if (binaire && !lisible) {
        elements.resize(avant);
        const QString message = Ressources::TexteParametres(4908, {QStringLiteral("|1"), chemin});
        Messages::Afficher(message);
        if (erreur) *erreur = message;
        return false;
    }
    return true;
}

void LireLigneNumero(QString& chemin, int32_t numero)
{
    LigneCarteCourante.clear();
    if (numero == -1) return;
    int16_t type = 0;
    chemin = GAM::CheminSelonType(chemin, type);
    QList<std::pair<int32_t, QString>> lignes;
    if (!LireLignesCartes(chemin, type, lignes, nullptr)) return;
    int32_t compte = 0;
    for (const auto& l : lignes) {
        if (!l.second.contains(u',')) continue;
        if (++compte == numero) {
            LigneCarteCourante = LigneLisible(l.second, type);
            return;
        }
    }
}

bool LignesCartesLisibles(const QString& chemin, QStringList& lignesCartes)
{
    int16_t type = 0;
    QList<std::pair<int32_t, QString>> lignes;
    if (!LireLignesCartes(chemin, type, lignes, nullptr)) return false;
    for (const auto& l : lignes)
        if (l.second.contains(u',')) lignesCartes << LigneLisible(l.second, type);
    return true;
}

QString TexteAnniversaire(int mois, int jour, int jours)
{
    return kMarqueAnniversaire + QStringLiteral("%1%2").arg(mois, 2, 10, QChar(u'0')).arg(jour, 2, 10, QChar(u'0')) +
           QString::number(jours);
}

void ChercherDansFichierCartes(bool dechiffrer, const QString& dossier, const QString& nom, const QString& texte,
                               QList<Trouvaille>& trouvailles)
{
    const bool anniversaire = texte.startsWith(kMarqueAnniversaire);
    const int32_t jours = anniversaire ? Vb::CLng(Vb::Val(texte.mid(8))) : 0;
    int16_t type = 0;
    QList<std::pair<int32_t, QString>> lignes;
    if (!LireLignesCartes(dossier + nom, type, lignes, nullptr)) return;
    int vides = 0;
    for (const auto& [index, stockee] : lignes) {
        if (stockee.isEmpty() && ++vides >= 2) break;
        if (!stockee.contains(u',')) continue;
        const bool dejaLisible = dechiffrer && type == 2;
        const QString testee = dejaLisible ? LigneLisible(stockee, type) : stockee;
        if (!anniversaire && !LigneCorrespond(testee, texte)) continue;
        const QString ligne = dejaLisible ? testee : LigneLisible(stockee, type);
        if (anniversaire && !AnniversaireDansPeriode(ligne, jours)) continue;
        trouvailles.append(
            {NombreAvecBlanc(index) + u' ' + nom + QStringLiteral(" * ") + ligne, dossier, nom, index, ligne});
    }
}

QString PreparerTexteRecherche(const QString& texte)
{
    QString t = texte.trimmed().toUpper();
    if (CodeDemarrage == 200) t = MiseEnForme::SansAccents(0, t);
    return t;
}

QStringList FichiersDuDossier(const QString& dossier)
{
    QStringList r = GestionListe::ListerFichiersDossier(1000, dossier, QStringLiteral("*.gam"));
    r << GestionListe::ListerFichiersDossier(1000, DossierProgramme, QStringLiteral("*.ga_"));
    r << GestionListe::ListerFichiersDossier(1000, dossier, QStringLiteral("*.aaf"));
    return r;
}

QList<Trouvaille> ChercherDansFichiers(bool dechiffrer, const QStringList& chemins, const QString& texte,
                                      bool protegesAussi, const std::function<void(qsizetype index)>& apresFichier)
{
    QList<Trouvaille> r;
    QSet<QString> proteges;
    auto chercher = [&](const QString& chemin) {
        QString nom, dossier;
        GestFichiers::SeparerChemin(chemin, nom, dossier);
        if (!GAM::EstFichierCartes(nom)) return;
        if (GAM::TypeFichierCartes(nom) == 2) {
            // A protected collection lies in the program folder under its ".ga_" name.
            nom = GAM::ConvertirNomGa(nom);
            dossier = DossierProgramme;
            const QString cle = nom.toLower();
            if (proteges.contains(cle)) return;
            proteges.insert(cle);
        }
        ChercherDansFichierCartes(dechiffrer, dossier, nom, texte, r);
    };
    for (qsizetype i = 0; i < chemins.size(); ++i) {
        // The statistics file is saved into the backup folder on the way, as every list of
        // chosen chart files does.
        if (GestFichiers::DernierElementChemin(chemins[i]).compare(QStringLiteral("STAT.GAM"), Qt::CaseInsensitive) ==
            0)
            GAM::SauverStatGam();
        chercher(chemins[i]);
        if (apresFichier) apresFichier(i);
    }
    if (protegesAussi)
        for (const QString& c : GestionListe::ListerFichiersDossier(1000, DossierProgramme, QStringLiteral("*.ga_")))
            chercher(c);
    return r;
}

bool LireTrouvaille(const QString& tag, int32_t& ligne, QString& fichier, QString& contenu)
{
    const QString t = tag.trimmed();
    const qsizetype blanc = t.indexOf(u' ');
    if (blanc < 0) return false;
    const QString reste = t.mid(blanc + 1);
    const qsizetype etoile = reste.indexOf(QStringLiteral(" * "));
    if (etoile < 1) return false;
    ligne = Vb::CLng(Vb::Val(t.left(blanc)));
    fichier = reste.left(etoile);
    contenu = reste.mid(etoile + 3);
    return true;
}

int32_t RetrouverLigne(const QStringList& lignes, int32_t ligne, const QString& contenu)
{
    if (ligne >= 0 && ligne < lignes.size() && lignes[ligne] == contenu) return ligne;
    return static_cast<int32_t>(lignes.indexOf(contenu));
}

bool SupprimerCartes(const QString& chemin, const QList<ElementCarte>& elements, QString* erreur)
{
    auto echec = [&](const QString& raison) {
        if (erreur) *erreur = raison;
        return false;
    };
    // Only a file of plain chart lines is rewritten; the refusal names the kind of the file.
    if (GAM::TypeFichierCartes(chemin) != 1)
        return echec(Ressources::TexteParametres(
            4906, {QStringLiteral("|1"), GestFichiers::GetExtension(GestFichiers::DernierElementChemin(chemin))}));
    QStringList lignes;
    QString raison;
    GestFichiers::Codage codage = GestFichiers::Codage::Cp1252;
    if (!GestFichiers::LireLignes(chemin, lignes, &raison, &codage)) return echec(raison);
    QList<int32_t> index;
    QStringList restantes = lignes;
    for (const ElementCarte& e : elements) {
        int32_t i = RetrouverLigne(lignes, e.ligne, e.contenu);
        // Two identical lines chosen together: the second one is the next identical line.
        while (i >= 0 && index.contains(i)) {
            const qsizetype suivante = lignes.indexOf(e.contenu, i + 1);
            i = static_cast<int32_t>(suivante);
        }
        if (i < 0) return echec(LigneCarte::CleNom(e.contenu));
        index.append(i);
    }
    std::sort(index.begin(), index.end(), std::greater<>());
    for (int32_t i : index) restantes.removeAt(i);
    return RemplacerAvecSauvegarde(chemin, restantes, erreur, codage);
}

}  // namespace S0A

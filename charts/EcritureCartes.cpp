/*
 * Turns an entry level into one comma-separated chart line and back, and rewrites chart files
 * around such a line. A save runs from EnregistrerCarteNiveau, which checks the target and the
 * name and builds the line, through EnregistrerLigneCarte, which reads the whole file and places
 * the line by name, to RemplacerAvecSauvegarde, which keeps the old bytes and writes the new ones.
 * Building and reading a line are a pair: a change to a field's place or marks in one must be made
 * in the other. The current line, the quiet switches and the start code are shared globals that
 * these steps read or set.
 */
#include "charts/EcritureCartes.h"

#include "atlas/Atlas.h"
#include "atlas/AtlasSaisie.h"
#include "atlas/Ete.h"
#include "atlas/ServicesSaisie.h"
#include "atlas/VillesUtilisateur.h"
#include "charts/FichiersCartes.h"
#include "charts/GestFichiers.h"
#include "charts/LigneCarte.h"
#include "charts/EtatCartes.h"
#include "charts/Qck.h"
#include "core/Dossiers.h"
#include "core/EntierSur.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/GestionOptionsNomsVoisins.h"

#include "core/FichierUtilisateur.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace {

// Stands for one line break inside the notes, so that a chart with several lines of notes still
// takes one line of the file.
const QString kSautNotes = QStringLiteral("\u00A4\u00A4");

// Pads to at least two digits: "7" gives "07" and an empty box "00". Longer numbers are not cut,
// so "123" stays three digits and would shift the fixed positions of the date field.
QString DeuxChiffres(const QString& boite)
{
    const int64_t v = Vb::EntierTronque<int64_t>(Vb::Val(boite));
    return QString::number(v).rightJustified(2, u'0');
}

// Line breaks of any kind as the notes mark.
QString SautsEnMarque(QString t)
{
    // The CR LF pair must be replaced first; otherwise each pair would leave two marks and the
    // notes would gain blank lines on reading.
    t.replace(QStringLiteral("\r\n"), kSautNotes);
    t.replace(u'\r', kSautNotes);
    t.replace(u'\n', kSautNotes);
    return t;
}

// The name key used to place a line: upper case, accents folded, "*" read as a blank.
QString Normaliser(const QString& t)
{
    // Folding the star to a blank lets "Dupont*Jean" and "DUPONT JEAN" compare as equal. The key
    // serves comparisons only and is not written to the file.
    QString r = MiseEnForme::SansAccents(0, t.toUpper()).toUpper();
    r.replace(u'*', u' ');
    return r;
}

// Takes off trailing blanks only; leading blanks stay, as they count in the name order.
QString RTrim(QString t)
{
    while (!t.isEmpty() && t.back() == u' ') t.chop(1);
    return t;
}

}  // namespace

namespace S0A {

QString NormaliserTexteVille(const QString& texte)
{
    // Trimming first ensures that text follows any double blank found. "Paris     75" is cut at 5
    // into "Paris" and "75" and comes back as "Paris  75"; single blanks are left alone.
    const QString t = texte.trimmed();
    const qsizetype p = t.indexOf(QStringLiteral("  "));
    if (p < 0) return t;
    return RTrim(t.left(p)) + QStringLiteral("  ") + t.mid(p).trimmed();
}

// The change is one way: a reader gets ";" back and cannot tell it from one that was typed.
// TexteGardeParLigne exists to report this.
QString ChampSur(const QString& texte)
{
    QString t = texte;
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    t.replace(u',', u';');
    return t;
}

// Builds the twelve fields in the fixed order that LireLigneDansNiveau reads by number. An empty
// hour box decides that the time is unknown: the date then ends after the day, and the offset code
// carries "NH".
QString ConstruireLigneCarte(const SaisieNiveau& n)
{
    QString noms = ChampSur(n.Nom);
    if (!n.Prenom.isEmpty()) noms += u'*' + ChampSur(n.Prenom);
    const bool sansHeure = n.Heure.trimmed().isEmpty();
    // With year 1985, month 7, day 4, 9 h 5 and 30 seconds the field becomes "1985070409.0530".
    // The reader counts back from the dot, so the year may have any length but the other parts
    // need two digits.
    QString date = ChampSur(n.Annee.trimmed()) + DeuxChiffres(n.Mois) + DeuxChiffres(n.Jour);
    if (!sansHeure) {
        date += DeuxChiffres(n.Heure) + u'.' + DeuxChiffres(n.Minute);
        if (n.AvecSecondes) date += DeuxChiffres(n.Seconde);
    }
    if (n.Julien && !n.FormeSimplifiee) date += u'J';
    QString longitude = ChampSur(n.TagLongitude);
    // A dot in the longitude field records that the automatic town search was off: "002E2100"
    // becomes "002E2100.". The reader turns it back into VilleAuto and removes it.
    if (!n.VilleAuto && !longitude.contains(u'.')) longitude += u'.';
    // A ticked automatic-offset box overrides the chosen kind, so the code falls through to the
    // plain offset.
    const QString tag = n.DecalageAutoCoche ? QString() : n.TagTypeDecalage;
    const QString dec = ChampSur(n.TagDecalage);
    QString code;
    if (tag == QLatin1String("NH"))
        code = QStringLiteral("NH");
    else if (tag == QLatin1String("UT"))
        code = QStringLiteral("UT");
    else if (tag == QLatin1String("%")) {
        // The sign goes into the letter, hence the absolute value: offset "01E00" with one summer
        // hour gives "01E00%01E00", and with -1 it gives "01E00%01W00".
        const int h = std::abs(static_cast<int>(n.HeuresEte));
        code = dec + u'%' + QString::number(h).rightJustified(2, u'0') + (n.HeuresEte < 0 ? u'W' : u'E') +
               QStringLiteral("00");
    } else if (tag == QLatin1String("."))
        code = dec + u'.';
    else if (tag == QLatin1String("LMT"))
        code = QStringLiteral("LMT");
    else if (tag == QLatin1String("ALT"))
        code = QStringLiteral("ALT");
    else
        code = dec;
    // An unknown time is added to the code whatever its kind, such as "01E00NH"; a code that is
    // already "NH" is not doubled.
    if (code != QLatin1String("NH") && sansHeure) code += QStringLiteral("NH");
    QString sexe;
    if (n.Sexe == 0)
        sexe = QStringLiteral("M.");
    else if (n.Sexe == 1)
        sexe = QStringLiteral("F.");
    // Empty fields keep their commas, since readers find a field by its number. The notes come
    // last and keep their own commas; only their line breaks are replaced.
    QStringList champs{noms,
                       date,
                       longitude,
                       ChampSur(n.TagLatitude),
                       ChampSur(TextePaysZone(n.Pays, n.Zone)),
                       ChampSur(NormaliserTexteVille(n.Ville)),
                       code,
                       sexe,
                       ChampSur(n.Codes[0].trimmed()),
                       ChampSur(n.Codes[1].trimmed()),
                       ChampSur(n.Codes[2].trimmed()),
                       SautsEnMarque(n.Notes.trimmed())};
    return champs.join(u',');
}

// Undoes the marks that ConstruireLigneCarte sets: the star, "J", the dots, "%" and "NH". A field
// that is empty or not recognised leaves its box empty or at its default.
SaisieNiveau LireLigneDansNiveau(const QString& ligne)
{
    SaisieNiveau n;
    const QString noms = LigneCarte::Champ(ligne, 1);
    // The first star separates the names, so a further star stays in the first name.
    const qsizetype etoile = noms.indexOf(u'*');
    n.Nom = etoile < 0 ? noms : noms.left(etoile);
    n.Prenom = etoile < 0 ? QString() : noms.mid(etoile + 1);
    const QString code = LigneCarte::Champ(ligne, 7).toUpper();
    const bool sansHeure = code.contains(QStringLiteral("NH"));
    QString d = LigneCarte::Champ(ligne, 2).toUpper();
    // "J" must be noted and the letters removed before the dot is looked for, as the digits are
    // then cut by position.
    n.Julien = d.contains(u'J');
    d.remove(u'J');
    d.remove(u'H');
    const qsizetype p = d.indexOf(u'.');
    // With a dot at p, month, day and hour are expected at p-6, p-4 and p-2. "1985070409.05" has p
    // = 10 and gives 07, 04 and 09. In "19850704." p is 8 and the month would be 85, above 12, so
    // the digits before the dot are a date alone. A short year still works: "85070409.05" also has
    // p = 8, but 07 and 04 are possible, so the year is 85.
    if (p < 0 || (p <= 8 && (Vb::Val(d.mid(p - 6, 2)) > 12 || Vb::Val(d.mid(p - 4, 2)) > 31))) {
        const QString dd = p < 0 ? d : d.left(p);
        // A date alone is split from the right: the last four digits are month and day, and what
        // precedes them is the year.
        n.Annee = dd.left(dd.size() - 4);
        n.Mois = dd.mid(dd.size() - 4, 2);
        n.Jour = dd.right(2);
    } else {
        n.Annee = d.left(p - 6);
        n.Mois = d.mid(p - 6, 2);
        n.Jour = d.mid(p - 4, 2);
        // When the code holds "NH" the time boxes stay empty, even if the date field has digits
        // for them; saving again then writes the time as unknown.
        if (!sansHeure) {
            n.Heure = d.mid(p - 2, 2);
            n.Minute = d.mid(p + 1, 2);
            n.Seconde = d.mid(p + 3, 2);
            n.AvecSecondes = !n.Seconde.isEmpty();
        }
    }
    n.TagLongitude = LigneCarte::Champ(ligne, 3).toUpper();
    // Must be read before the dot is removed from the longitude on the next line.
    n.VilleAuto = !n.TagLongitude.contains(u'.');
    n.TagLongitude.remove(u'.');
    n.TagLatitude = LigneCarte::Champ(ligne, 4).toUpper();
    SeparerPaysZone(LigneCarte::Champ(ligne, 5), n.Pays, n.Zone);
    n.Ville = LigneCarte::Champ(ligne, 6);
    // The kinds handled here match the tags ConstruireLigneCarte writes; any other result leaves
    // the tag empty, which stands for a plain offset.
    switch (GetCodeDecalage(code)) {
    case 2: n.TagTypeDecalage = QStringLiteral("NH"); break;
    case 3: n.TagTypeDecalage = QStringLiteral("UT"); break;
    case 5: n.TagTypeDecalage = QStringLiteral("%"); break;
    case 6: n.TagTypeDecalage = QStringLiteral("LMT"); break;
    case 7: n.TagTypeDecalage = QStringLiteral("ALT"); break;
    case 4: n.TagTypeDecalage = QStringLiteral("."); break;
    default: break;
    }
    // Strips the code down to its offset: "01E00%01E00" is cut at 5, the right part gives the
    // summer hours and "01E00" remains. "01E00.NH" loses "NH" and the dot.
    QString dec = code;
    const qsizetype pc = dec.indexOf(u'%');
    if (pc >= 0) {
        n.HeuresEte = Vb::EntierArrondi<int16_t>(FC::LireCoordonnee(dec.mid(pc + 1)));
        dec = dec.left(pc);
    }
    dec.remove(QStringLiteral("NH"));
    dec.remove(u'.');
    // For these kinds the letters are the kind itself, so no offset is left to show.
    if (n.TagTypeDecalage == QLatin1String("UT") || n.TagTypeDecalage == QLatin1String("LMT") ||
        n.TagTypeDecalage == QLatin1String("ALT"))
        dec.clear();
    n.TagDecalage = dec;
    const QString sexe = LigneCarte::Champ(ligne, 8).toUpper();
    n.Sexe = sexe.startsWith(u'M') ? 0 : sexe.startsWith(u'F') ? 1 : 2;
    for (int i = 0; i < 3; ++i) n.Codes[i] = LigneCarte::Champ(ligne, 9 + i);
    n.Notes = LigneCarte::Champ(ligne, 12);
    // Each mark comes back as CR LF, whichever kind of line break was typed.
    n.Notes.replace(kSautNotes, QStringLiteral("\r\n"));
    return n;
}

// Builds the line as a save would, takes the fields out again as a reader would, and compares them
// with the boxes. A code typed "a,b" comes back as "a;b" and is listed.
QString TexteGardeParLigne(const SaisieNiveau& n)
{
    const QString ligne = ConstruireLigneCarte(n);
    struct Champ {
        int numero;
        QString tape;
        QString libelle;
    };
    const QString noms = n.Prenom.isEmpty() ? n.Nom : n.Nom + u'*' + n.Prenom;
    // The town is compared in its normal form, so reducing a run of blanks is not reported as a
    // change.
    QList<Champ> champs{{1, noms, Ressources::NettoyerLibelle(Ressources::Texte(3214))},
                        {6, NormaliserTexteVille(n.Ville), Ressources::NettoyerLibelle(Ressources::Texte(3216))}};
    for (int k = 0; k < 3; ++k)
        champs.append({9 + k, n.Codes[size_t(k)], Ressources::Texte(2196) + u' ' + QString::number(k + 1)});
    QStringList changes;
    for (const Champ& c : champs) {
        const QString garde = LigneCarte::OterGuillemetsChamp(LigneCarte::Champ(ligne, c.numero)).trimmed();
        // Both sides are trimmed, so blanks lost at the ends of a text are not reported.
        if (garde != c.tape.trimmed()) changes << c.libelle + QStringLiteral(" : '") + garde + u'\'';
    }
    if (changes.isEmpty()) return QString();
    return Ressources::Texte(8075) + QStringLiteral("\r\n") + changes.join(QStringLiteral("\r\n"));
}

// Both offsets are in hours, and 0.7 / 60 of an hour is the limit: 1.00 against 0.98 differs by
// 0.02 and is reported, 1.00 against 0.99 is not. A stored offset of exactly 99 is left out of the
// check.
bool DecalageAVerifier(const QString& tag, bool fichierProtege, float decalageLigne, float decalageCalcule)
{
    const int16_t type = GetCodeDecalage(tag);
    if (type != 1 && type != 4 && type != 5) return false;
    if (fichierProtege || decalageLigne == 99.0f) return false;
    if (CodeDemarrage == 528 || CodeDemarrage == 971 || CodeDemarrage == 972) return false;
    return std::fabs(decalageLigne - decalageCalcule) > 0.7f / 60.0f;
}

// The extension is tested first and counts in any folder. The folder test compares the beginning
// of the path without regard to case, so subfolders of the backup folder are refused too.
QString RefusCibleEnregistrement(const QString& chemin)
{
    if (chemin.endsWith(QStringLiteral(".gam_"), Qt::CaseInsensitive) ||
        chemin.endsWith(QStringLiteral(".ga_"), Qt::CaseInsensitive))
        return Ressources::TexteParametres(4906, {QStringLiteral("|1"), QStringLiteral(".gam_")});
    const QString sauvegardes = DossierDocuments + QStringLiteral("Velmor_Gam/Back/");
    // The folders are named in their short form, from the documents folder on.
    if (!DossierDocuments.isEmpty() && chemin.startsWith(sauvegardes, Qt::CaseInsensitive))
        return Ressources::TexteParametres(
            4826, {QStringLiteral("|1"), u'"' + DossierDocumentsCourt + QStringLiteral("Velmor_Gam/Back/\""),
                   QStringLiteral("|2"), QStringLiteral("\r\n\r\n"), QStringLiteral("|3"),
                   u'"' + DossierDocumentsCourt + QStringLiteral("Velmor_Gam/\"")});
    return QString();
}

// A missing file name and a refused target are shown at once, while an empty chart name goes into
// `messages` for the caller to show. The checks all come before the line is built, so a refusal
// leaves the file and the current line alone.
bool EnregistrerCarteNiveau(const SaisieNiveau& n, const QString& chemin, QList<MessageNiveau>& messages)
{
    constexpr int32_t kMagenta = 0xFF00FF;
    QString nom, dossier;
    GestFichiers::SeparerChemin(chemin, nom, dossier);
    if (nom.trimmed().isEmpty()) {
        Messages::Afficher(Ressources::Texte(1549));
        return false;
    }
    const QString refus = RefusCibleEnregistrement(chemin);
    if (!refus.isEmpty()) {
        Messages::Afficher(refus, chemin);
        return false;
    }
    if (n.Nom.trimmed().isEmpty()) {
        messages.append({Ressources::Texte(2221), kMagenta});
        return false;
    }
    QString ligne = ConstruireLigneCarte(n);
    if (nom.contains(QStringLiteral(".qck"), Qt::CaseInsensitive)) {
        // A QCK file takes the fixed columns.
        const GAM::MomentQck m =
            GAM::MomentDeTextes(LigneCarte::Champ(ligne, 2), n.TagLongitude, n.TagLatitude, n.TagDecalage);
        // The moment and the name are taken from the comma-separated line, so they must be read
        // before `ligne` is replaced by the QCK form.
        ligne = GAM::ConstruireLigneQck(LigneCarte::Champ(ligne, 1), n.Pays, NormaliserTexteVille(n.Ville), m);
    }
    // Set before the write, so the current line is the new chart even when the save then fails or
    // is cancelled.
    LigneCarteCourante = ligne;
    const ResultatEnregistrement r = EnregistrerLigneCarte(true, false, dossier, nom, ligne);
    // A chart already present counts as saved. Both flags are false when the user cancels the
    // question about a chart of the same name.
    if (!(r.enregistre || r.identique)) return false;
    if (!EnregistrementSilencieux) {
        messages.append({Ressources::Texte(2241) + u' ' + dossier + nom, kMagenta});
        messages.append({u'(' + LigneCarte::Champ(ligne, 1) + u')', 0});
    }
    return true;
}

// Changes the shared current file: the name becomes the cleaned country name and the folder is
// emptied. True means that a country was found and the town was handed on for saving.
bool EnregistrerVilleNiveau()
{
    const QString pays = servicesSaisie.GetPays ? servicesSaisie.GetPays() : QString();
    if (pays.isEmpty()) return false;
    NomFichierCourant = NettoyerNom(pays);
    DossierCourant.clear();
    // The copy must come before the town is saved: once the user has a file of that name, the
    // program's list would no longer be copied.
    if (NomFichierCourant.left(5).toLower() == QLatin1String("world"))
        GestFichiers::CopierSiAbsent(DossierProgramme + NomFichierCourant + QStringLiteral(".geo"),
                                     DossierDocuments + QStringLiteral("Velmor_Geo/") + NomFichierCourant +
                                         QStringLiteral(".geo"));
    const QString ville = NormaliserTexteVille(servicesSaisie.TexteVille ? servicesSaisie.TexteVille() : QString());
    const QString lat = servicesAtlas.TagLatitude ? servicesAtlas.TagLatitude() : QString();
    const QString lon = servicesAtlas.TagLongitude ? servicesAtlas.TagLongitude() : QString();
    Geo::EnregistrerVille(NomFichierCourant, ville, lat + u',' + lon);
    return true;
}

// The copy is named after the file alone, so files of one name in two folders share one copy, that
// of the latest rewrite.
QString CheminSauvegarde(const QString& nom) { return DossierDocuments + QStringLiteral("Velmor_Gam/Back/") + nom; }

// An empty `raison` means that all has gone well so far, and each step runs only in that case. The
// old bytes must be read and backed up before the chart file is touched. A file that does not
// exist yet is simply created.
bool RemplacerAvecSauvegarde(const QString& chemin, const QStringList& lignes, QString* erreur,
                             GestFichiers::Codage codage)
{
    QString raison;
    const QString nom = GestFichiers::DernierElementChemin(chemin);
    const QString sauvegarde = CheminSauvegarde(nom);
    QByteArray ancien;
    bool avecAncien = false;
    {
        // The inner block closes the file before it is replaced; Windows can refuse to replace a
        // file that is still open.
        QFile f(chemin);
        if (f.exists()) {
            if (!f.open(QIODevice::ReadOnly)) {
                raison = f.errorString() + QStringLiteral(" : ") + chemin;
            } else {
                ancien = f.readAll();
                avecAncien = true;
            }
        }
    }
    if (raison.isEmpty() && avecAncien) {
        QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Gam/Back"));
        // A file of the backup folder itself is not backed up onto itself.
        if (QFileInfo(sauvegarde).absoluteFilePath() != QFileInfo(chemin).absoluteFilePath() &&
            !GestFichiers::EcrireFichierSur(sauvegarde, ancien, &raison))
            raison += QStringLiteral(" (FileCopy) : ") + sauvegarde;
    }
    const QByteArray nouveau = GestFichiers::LignesEnOctets(lignes, codage);
    // The replaced file is also kept beside it as ".Bak".
    const auto ecrire = [&] {
        if (!avecAncien) return GestFichiers::EcrireFichierSur(chemin, nouveau, &raison);
        return FichierUtilisateur::EcrireAvecCopie(chemin, nouveau, &raison) != FichierUtilisateur::Resultat::Echec;
    };
    if (raison.isEmpty() && !ecrire())
        raison = Ressources::Texte(1573) + QStringLiteral("\r\n") + raison + QStringLiteral(" : ") + chemin;
    // An old file replaced by 50 bytes or fewer is restored and the call fails. An empty list is
    // let through, so the last chart of a file can be removed.
    if (raison.isEmpty() && nouveau.size() <= 50 && !lignes.isEmpty() && avecAncien) {
        // A suspiciously small result: the old file comes back from its backup.
        raison = Ressources::TexteParametres(4698, {QStringLiteral("|1"), chemin});
        // The bytes written back are those read at the start, so the restore does not depend on
        // reading the backup file.
        GestFichiers::EcrireFichierSur(chemin, ancien);
    }
    if (raison.isEmpty()) return true;
    Messages::Afficher(raison, chemin);
    if (erreur) *erreur = raison;
    return false;
}

// Rebuilds the whole file in memory and writes it once at the end, so any return from inside the
// loop leaves the file unchanged. When inserting, each line is first tested for the new chart's
// place and then for the same name.
ResultatEnregistrement EnregistrerLigneCarte(bool inserer, bool parNom, const QString& dossier, const QString& nom,
                                             const QString& ligne)
{
    ResultatEnregistrement r;
    const QString chemin = dossier + nom;
    // Inserting into a missing file creates it with this one line; removing from a missing file is
    // an error.
    if (!QFileInfo::exists(chemin)) {
        if (!inserer) {
            r.message = Ressources::Texte(1572);
            Messages::Afficher(r.message, chemin);
            return r;
        }
        QString erreur;
        if (GestFichiers::EcrireFichierSur(chemin, GestFichiers::LignesEnOctets({ligne}), &erreur)) {
            r.enregistre = true;
        } else {
            r.erreurCreation = true;
            r.message = erreur + QStringLiteral(" : ") + chemin;
            Messages::Afficher(r.message, chemin);
        }
        return r;
    }
    QStringList lignes;
    QString erreur;
    // Receives the character set found on reading and is passed on to the write. For a file of
    // type 2 it is not asked for and stays Cp1252.
    GestFichiers::Codage codage = GestFichiers::Codage::Cp1252;
    if (!GestFichiers::LireLignes(chemin, lignes, &erreur, GAM::TypeFichierCartes(chemin) == 2 ? nullptr : &codage)) {
        r.message = Ressources::Texte(1572) + QStringLiteral("\r\n") + erreur;
        Messages::Afficher(r.message, chemin);
        return r;
    }
    // The check is given a copy, so the line written is the one received, whatever the check does
    // to its argument.
    QString copie = ligne;
    const bool qck = GAM::VerifierLigneQck(copie, false);
    // A QCK line has fixed columns, the first 23 of which serve as its name. Other lines use field
    // 1, or the whole text when there is no comma, as when only a name is given for a removal.
    QString cleBrute = qck ? ligne.left(23) : LigneCarte::Champ(ligne, 1);
    if (!qck && !ligne.contains(u',')) cleBrute = ligne;
    cleBrute = RTrim(cleBrute);
    const QString cle = Normaliser(cleBrute);
    const qsizetype longueur = cleBrute.size();
    auto nomDe = [&](const QString& l) {
        if (qck) return l.left(23);
        const qsizetype p = l.indexOf(u',');
        return p < 0 ? l : l.left(p);
    };

    QStringList sortie;
    bool enAttente = inserer;
    bool supprime = false;
    const bool silencieux =
        RemplacementSilencieux || CodeDemarrage == 528 || CodeDemarrage == 971 || CodeDemarrage == 972;
    for (const QString& l : lignes) {
        bool retirer = false;
        if (inserer) {
            // Compares only as many characters as the new name has. "Dupont*Jean" goes before
            // "Durand*Paul", whose first 11 characters sort after it, but behind "Dupont*Jeanne",
            // whose first 11 are equal. The strict comparison puts a new chart after those of the
            // same name.
            if (enAttente && cle < Normaliser(l.left(longueur))) {
                sortie << ligne;
                enAttente = false;
            }
            const QString propre = nomDe(l);
            if (!propre.isEmpty() && Normaliser(RTrim(propre)) == cle) {
                Messages::Reponse rep;
                // The whole line must match, notes included; a chart with the same name but other
                // data goes to the question or the silent replacement.
                if (l == ligne) {
                    r.identique = true;
                    rep = Messages::Reponse::Annuler;
                } else if (silencieux) {
                    rep = Messages::Reponse::Oui;
                } else {
                    rep = Messages::Afficher(
                        cleBrute + SeparateurDeuxPoints + QStringLiteral("\r\n\r\n") + Ressources::Texte(1462), chemin,
                        Messages::Boutons::OuiNonAnnuler);
                }
                // Cancel drops the earlier answers too, as nothing has been written yet. No keeps
                // the old chart and goes on, so the question returns for each further chart of
                // this name.
                if (rep == Messages::Reponse::Annuler) return r;
                retirer = rep == Messages::Reponse::Oui;
            }
        } else if (!supprime) {
            const QString propre = nomDe(l);
            // Removal compares the text as it stands, with case and accents. Without parNom a
            // beginning is enough: "Dup" removes the first chart whose name starts so, and
            // `supprime` keeps the later ones.
            if (parNom ? propre == ligne : propre.size() >= ligne.size() && propre.startsWith(ligne)) {
                retirer = true;
                supprime = true;
            }
        }
        // Lines of one character or none are dropped at every rewrite, so blank lines do not build
        // up.
        if (!retirer && l.size() > 1) sortie << l;
    }
    // No line sorted after the new chart, or the file was empty: it goes to the end. In a removal
    // `enAttente` is false from the start.
    if (enAttente) sortie << ligne;
    if (!RemplacerAvecSauvegarde(chemin, sortie, &r.message, codage)) return r;
    r.enregistre = true;
    return r;
}

}  // namespace S0A

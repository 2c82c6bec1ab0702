/*
 * Finds towns in the SQLite table Cities and lets one be picked for the current entry level. A
 * search turns the country and the name into a condition with bound values, counts the matches,
 * widens or narrows the condition according to that count, and then reads the records into
 * ListeVillesChoix as display lines with region or county names. The user's own towns are searched
 * next, and one line is picked either by its coordinates or in the list chooser. The region and
 * county tables must be loaded before the lines are built, and they are emptied at the end of the
 * search.
 */
#include "atlas/BaseVilles.h"

#include "atlas/Atlas.h"
#include "atlas/AtlasSaisie.h"
#include "atlas/EtatSaisie.h"
#include "atlas/Ete.h"
#include "atlas/PaysEte.h"
#include "atlas/ServicesSaisie.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"

#include <QDir>
#include <QFile>
#include <QVariant>
#include <QRegularExpression>
#include <cmath>
#include <sqlite3.h>

namespace {

using AtlasAide::kParagraphe;

using AtlasAide::Message;
using AtlasAide::Niveau;
using AtlasAide::Occupe;

// A read-only connection and its statements, closed whatever happens.
class Base {
public:
    // On failure SQLite usually still hands back a handle that carries the message, so the text is
    // read before the handle is closed. The pointer is then cleared, which is what ouverte() tests
    // and what keeps the destructor from closing the handle twice.
    explicit Base(const QString& chemin)
    {
        const QByteArray c = QFile::encodeName(chemin);
        if (sqlite3_open_v2(c.constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            m_erreur = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
            sqlite3_close(m_db);
            m_db = nullptr;
        }
    }
    ~Base() { sqlite3_close(m_db); }
    bool ouverte() const { return m_db != nullptr; }
    QString erreur() const { return m_erreur; }

    // One record of the select in ChercherVilleBase. Columns 3 and 4 of that query are not kept.
    struct Resultat {
        int32_t code = 0, region = 0;
        QString nom;
        double lon = 0, lat = 0;
    };

    // Runs a query with its bound values (texts and integers); false on an error.
    bool executer(const QString& sql, const QVariantList& valeurs, std::vector<Resultat>* lignes, int64_t* compte)
    {
        sqlite3_stmt* st = nullptr;
        const QByteArray s = sql.toUtf8();
        if (sqlite3_prepare_v2(m_db, s.constData(), -1, &st, nullptr) != SQLITE_OK) {
            m_erreur = QString::fromUtf8(sqlite3_errmsg(m_db));
            return false;
        }
        // SQLite numbers its parameters from 1, hence i + 1. The values must come in the order of
        // the question marks in the text.
        for (int i = 0; i < valeurs.size(); ++i) {
            if (valeurs[i].typeId() == QMetaType::QString) {
                const QByteArray t = valeurs[i].toString().toUtf8();
                // SQLITE_TRANSIENT makes SQLite take its own copy, which is needed because t is
                // gone at the end of this turn, before the statement is stepped.
                sqlite3_bind_text(st, i + 1, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_int64(st, i + 1, valeurs[i].toLongLong());
            }
        }
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            // The counting query gives a single row whose first column is the number. Its caller
            // passes no lignes, since the columns read below exist only in the select.
            if (compte) *compte = sqlite3_column_int64(st, 0);
            if (lignes) {
                Resultat r;
                r.code = sqlite3_column_int(st, 0);
                r.nom = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
                r.region = sqlite3_column_int(st, 2);
                r.lon = sqlite3_column_double(st, 5);
                r.lat = sqlite3_column_double(st, 6);
                lignes->push_back(r);
            }
        }
        // The loop also ends on an error, so only SQLITE_DONE means that the whole answer was
        // read. The message is taken before the statement is finalized.
        const bool ok = rc == SQLITE_DONE;
        if (!ok) m_erreur = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_finalize(st);
        return ok;
    }

private:
    sqlite3* m_db = nullptr;
    QString m_erreur;
};

// Reads one column of a semicolon-separated file in code page 1252. sauter lines are skipped at
// the top, champ counts from 1 and must not exceed champs, and more than maximum lines is an error
// that leaves the names read so far in place.
bool LireFichierNoms(const QString& chemin, int sauter, int champs, int champ, int maximum,
                     std::vector<QString>& noms, int32_t& nombre, QString& erreur)
{
    noms.clear();
    nombre = 0;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        erreur = f.errorString() + QStringLiteral(": ") + chemin;
        return false;
    }
    const QStringList lignes = Cp1252::Decoder(f.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (int i = sauter; i < lignes.size(); ++i) {
        // Only the empty piece after the last line break is dropped. An empty line further up
        // still gives an empty name, because records refer to names by position and a skipped line
        // would shift all the following ones.
        if (lignes[i].isEmpty() && i == lignes.size() - 1) break;
        if (nombre >= maximum) {
            erreur = QStringLiteral("Subscript out of range (%1)").arg(chemin);
            return false;
        }
        // Short lines are filled up to champs fields so that the access to c[champ - 1] stays
        // inside the list.
        QStringList c = lignes[i].split(u';');
        while (c.size() < champs) c << QString();
        noms.push_back(c[champ - 1].trimmed());
        ++nombre;
    }
    return true;
}

}  // namespace

namespace BaseVilles {

// Makes a text literal inside a LIKE pattern: "A_B%" becomes "A\_B\%". It works only in a query
// that names the backslash with ESCAPE, as those of ChercherVilleBase do.
QString EchapperLike(const QString& texte)
{
    QString r;
    for (const QChar c : texte) {
        if (c == u'%' || c == u'_' || c == u'\\') r += u'\\';
        r += c;
    }
    return r;
}

// Gives one or two LIKE patterns for a name, to be joined with OR. "ST-DENIS" gives "ST_DENIS" and
// "SAINT_DENIS"; "CHALON/SAONE" gives itself and "CHALON_SUR_SAONE". Unless exact is set, each is
// put between percent signs so that it matches anywhere in the name.
QStringList MotifsNom(const QString& nom, bool exact)
{
    // Blanks and dashes match any one character.
    auto motif = [](const QString& t) {
        QString r;
        for (const QChar c : t) r += (c == u' ' || c == u'-') ? QStringLiteral("_") : EchapperLike(QString(c));
        return r;
    };
    QStringList r{motif(nom)};
    const QString haut = nom.toUpper();
    // The blank or dash after the abbreviation is required, so "STRASBOURG" is not taken for a
    // saint and "STE ANNE" does not pass the test for "ST".
    auto debutSaint = [&](const QString& tete) {
        return haut.startsWith(tete) && haut.size() > tete.size() &&
               (haut[tete.size()] == u' ' || haut[tete.size()] == u'-');
    };
    if (nom.contains(u'/')) {
        QStringList morceaux;
        for (const QString& morceau : nom.split(u'/')) morceaux << motif(morceau);
        r << morceaux.join(QStringLiteral("_SUR_"));
    } else if (debutSaint(QStringLiteral("STE"))) {
        // mid(4) drops "STE" and its separator. The underscore added here is outside motif(), so
        // it stays a wildcard for a blank or a dash.
        r << QStringLiteral("SAINTE_") + motif(nom.mid(4));
    } else if (debutSaint(QStringLiteral("ST"))) {
        r << QStringLiteral("SAINT_") + motif(nom.mid(3));
    }
    if (!exact)
        for (QString& m : r) m = u'%' + m + u'%';
    return r;
}

// The pattern as shown in the message of a failed search, never sent to the database: "ST DENIS"
// reads "*ST?DENIS*" when the search is not exact.
QString MotifLisible(const QString& nom, bool exact)
{
    QString r = nom;
    r.replace(u' ', u'?').replace(u'-', u'?');
    return exact ? r : u'*' + r + u'*';
}

bool LireRegions(const QString& chemin, QString& erreur)
{
    return LireFichierNoms(chemin, kLignesEntete, 7, 5, kMaxRegions, NomsRegions, NbRegions, erreur);
}

bool LireComtes(const QString& chemin, QString& erreur)
{
    return LireFichierNoms(chemin, 0, 5, 3, kMaxComtes, NomsComtes, NbComtes, erreur);
}

// The counts are cleared with the lists because they bound the indexing of the names, and because
// a zero NbComtes is what makes the next search load the counties again.
void ViderNoms()
{
    NomsRegions.clear();
    NomsComtes.clear();
    NbRegions = 0;
    NbComtes = 0;
}

// Gives an empty text when the database is not in the program folder.
QString CheminBaseInstallee()
{
    const QString c = Dossiers::CheminSansCasse(DossierProgramme, kNomBase);
    return QFile::exists(c) ? c : QString();
}

}  // namespace BaseVilles

namespace Geo {

// Searches by country and name, or by country alone with sansNom; tousPays drops the country
// condition. villeDonnee takes precedence over the town box. Outside list mode the result is 1
// when a line was applied and 0 when none was; in list mode without a pick it is the number of
// lines found.
int32_t ChercherVilleBase(bool exact, bool tousPays, bool reessayer, bool sansNom, bool nonUtilise,
                          bool modeListe, const QString& villeDonnee)
{
    Q_UNUSED(nonUtilise);
    const int n = Niveau();
    // 1.
    DialogueAnnule = false;
    const QString pays = servicesSaisie.GetPays ? servicesSaisie.GetPays() : QString();
    // 2. the name
    QString nom;
    if (!sansNom) {
        nom = villeDonnee;
        if (nom.isEmpty() && servicesSaisie.TexteVille) nom = servicesSaisie.TexteVille();
        nom = MiseEnForme::SansAccents(0, nom.trimmed());
        const int plus = nom.indexOf(QStringLiteral(" + "));
        if (plus >= 0) nom = nom.left(plus);
        S0A::NormaliserSaint(nom);
    }
    // 3. the country in the summer-time list
    IndexPaysNiveau[n] = -1;
    S0A::ChercherPaysEte(pays);
    // 4. the country condition
    QString condition;
    QVariantList valeurs;
    bool montrerPays = tousPays, parPays = false, usa = false, france = false;
    int32_t code = -1;
    int groupe = -1;
    if (!tousPays) {
        const int16_t index = IndexPaysNiveau[n];
        // The index counts from 1, so index 5 reads NumerosPaysEte[4]. Without an index, the name
        // may still be that of a country divided into regions.
        if (index > 0) code = NumerosPaysEte[index - 1];
        else groupe = Geo::IndexGroupe(pays);
        usa = code > 0 && UNC::EstZoneUSA(code);
        if (usa || groupe >= 0) {
            montrerPays = true;
            parPays = true;
        }
        // A search that is not exact, for a single region, is widened to the whole group that
        // region belongs to, and the lines then show which region each town is in. The codes are
        // split and compared as whole numbers, so index 12 does not match 112.
        if (!modeListe && !montrerPays && !exact && code != 9076 && index > 0) {
            for (int g = 0; g < GroupesPaysCodes.size(); ++g)
                if (GroupesPaysCodes[g].split(u' ', Qt::SkipEmptyParts).contains(QString::number(index))) {
                    groupe = g;
                    montrerPays = parPays = true;
                    break;
                }
        }
        if (index > 0 || groupe >= 0) {
            Geo::CodeRegionCommun(code);
            QList<int32_t> codes;
            // The group is expanded only when a name narrows the search, or when the country as a
            // whole was asked for without a name. Otherwise the single code is used, if there is
            // one.
            if ((!nom.isEmpty() || (code == -1 && sansNom)) && groupe >= 0 && groupe < GroupesPaysCodes.size()) {
                for (const QString& t : GroupesPaysCodes[groupe].split(u' ', Qt::SkipEmptyParts)) {
                    const int i = t.toInt();
                    if (i < 1 || i > kMaxPaysEte) continue;
                    int32_t c = NumerosPaysEte[i - 1];
                    if (c <= 0) continue;
                    Geo::CodeRegionCommun(c);
                    // Compared after CodeRegionCommun, so that regions ending up with the same
                    // code give only one condition.
                    if (!codes.contains(c)) codes << c;
                    if (c == 9199) usa = true;
                }
            } else if (code > 0) {
                codes << code;
            }
            if (!codes.isEmpty()) {
                QStringList parts;
                for (int32_t c : codes) {
                    parts << QStringLiteral("CodePelwick = ?");
                    valeurs << static_cast<qlonglong>(c);
                }
                // The parentheses are needed because the name condition is added with AND, which
                // binds tighter than OR. Two codes give " (CodePelwick = ? OR CodePelwick = ?)".
                condition = QStringLiteral(" (") + parts.join(QStringLiteral(" OR ")) + u')';
            }
        }
        france = code == 9076;
    }
    // 5. the name condition
    const QStringList motifs = nom.isEmpty() ? QStringList() : BaseVilles::MotifsNom(nom, exact);
    QString conditionNom;
    // Kept apart from valeurs because steps 8 and 9 replace the name condition but reuse the
    // country values.
    QVariantList valeursNom;
    if (!motifs.isEmpty()) {
        QStringList parts;
        for (const QString& m : motifs) {
            parts << QStringLiteral("NameND LIKE ? ESCAPE '\\'");
            valeursNom << m;
        }
        conditionNom = parts.size() > 1 ? u'(' + parts.join(QStringLiteral(" OR ")) + u')' : parts.first();
        if (!condition.isEmpty()) conditionNom = QStringLiteral(" AND ") + conditionNom;
        else conditionNom = u' ' + conditionNom;
    }
    // 6.
    if (condition.isEmpty() && conditionNom.isEmpty()) return 0;
    Occupe(true);
    // The bar in the level's frame: a sliver while the base opens, then the records read.
    AtlasAide::Barre(n, 0.01);
    Base base(CheminBaseVilles);
    // A database that cannot be opened is reported, but the search goes on: the queries below test
    // ouverte(), and the user's own towns are still looked up.
    if (!base.ouverte()) Messages::Afficher(base.erreur());
    QString erreur;
    if (usa && NbComtes == 0 &&
        !BaseVilles::LireComtes(Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("County.dat")), erreur))
        Messages::Afficher(erreur);
    if (!BaseVilles::LireRegions(Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("Regions.dat")), erreur))
        Messages::Afficher(erreur);
    // 7. the query
    const QString select =
        QStringLiteral("SELECT CodePelwick, NameND, NumRegion, AbrevPays, Adm1, Lon, Lat FROM Cities WHERE");
    const QString compter = QStringLiteral("SELECT COUNT(*) FROM Cities WHERE");
    // The country part comes first in the text, so its values must also come first in vals.
    QString where = condition + conditionNom;
    QVariantList vals = valeurs + valeursNom;
    QString ordre = QStringLiteral(" ORDER BY Adm1 ASC, NameND ASC");
    const QString echec = pays + QStringLiteral(" : ") + Ressources::Texte(2231) + QStringLiteral(" '") +
                          (motifs.isEmpty() ? QString() : BaseVilles::MotifLisible(nom, exact)) + QStringLiteral("' ") +
                          Ressources::Texte(2233);
    int64_t nombre = 0;
    if (base.ouverte() && !base.executer(compter + where, vals, nullptr, &nombre)) Messages::Afficher(base.erreur());
    // 8. again on the first letter
    if (nombre == 0 && reessayer && !nom.isEmpty() && base.ouverte()) {
        where = condition + (condition.isEmpty() ? QString() : QStringLiteral(" AND")) +
                QStringLiteral(" NameND LIKE ? ESCAPE '\\'");
        // where, vals and ordre are changed together, since step 10 runs the select with whatever
        // they hold last. For "PARIS" the name value becomes "P%".
        vals = valeurs;
        vals << BaseVilles::EchapperLike(nom.left(1)) + u'%';
        ordre = QStringLiteral(" ORDER BY NameND ASC");
        base.executer(compter + where, vals, nullptr, &nombre);
    }
    // 9. too many towns: leading letters first
    QString lettres;
    if (nombre > BaseVilles::kMaxVillesListe) {
        // The normal pointer is shown while the letter chooser is open.
        Occupe(false);
        lettres = servicesAtlas.ChoisirLettres ? servicesAtlas.ChoisirLettres() : QString();
        Occupe(true);
        // An empty answer means cancelled. The zero count skips the reading of the records, and
        // DialogueAnnule skips the user's towns and the picking.
        if (lettres.isEmpty()) {
            DialogueAnnule = true;
            nombre = 0;
        } else {
            where = condition + (condition.isEmpty() ? QString() : QStringLiteral(" AND")) +
                    QStringLiteral(" NameND LIKE ? ESCAPE '\\'");
            vals = valeurs;
            // The letters replace the name pattern instead of adding to it: "MA" lists the towns
            // starting with MA in the chosen countries.
            vals << BaseVilles::EchapperLike(lettres) + u'%';
            ordre = QStringLiteral(" ORDER BY Adm1 ASC, NameND ASC");
            base.executer(compter + where, vals, nullptr, &nombre);
        }
    }
    // 10. the lines
    std::vector<Base::Resultat> lignes;
    if (nombre > 0 && base.ouverte() && !base.executer(select + where + ordre, vals, &lignes, nullptr))
        Messages::Afficher(base.erreur());
    if (!lignes.empty()) {
        TypeListeChoix = 3;
        ListeVillesChoix.clear();
        // When the country is settled as one of these two cases, usa holds for all the records;
        // otherwise each record's own code is tested.
        const bool connu = usa || france;
        const double total = double(lignes.size());
        int64_t numero = 0;
        for (const Base::Resultat& r : lignes) {
            // Drawn for the first record and every tenth one only.
            ++numero;
            // The reading takes the bar from 0.07 to 0.90: record 100 of 200 gives 0.07 + 0.83 *
            // 0.5 = 0.485.
            if (numero == 1 || numero % 10 == 0) AtlasAide::Barre(n, 0.07 + 0.83 * double(numero) / total);
            QString l = r.nom + S0A::TexteCoordonneesLieu(r.lat, r.lon);
            bool estUsa = usa;
            if (!connu) {
                int32_t c = r.code;
                estUsa = UNC::EstZoneUSA(c);
            }
            if (estUsa) {
                // Region numbers count from 1, so number 3 reads entry 2. A number outside the
                // loaded table adds no name.
                if (r.region >= 1 && r.region <= NbComtes) l += QStringLiteral(" {") + NomsComtes[r.region - 1] + u'}';
            } else if (code != 9647 && r.region >= 1 && r.region <= NbRegions) {
                l += QStringLiteral(" {") + NomsRegions[r.region - 1] + u'}';
            }
            // Corrects the longitude of lines starting with "Amer" from west to east, before the
            // line is shown or its coordinates are read.
            if (l.startsWith(QStringLiteral("Amer"))) l.replace(QStringLiteral("002W36"), QStringLiteral("002E36"));
            // Leaves out this one record, recognised by its complete text, region name included,
            // so the test must come before the country is added.
            if (l == QStringLiteral("Paris - 45N3800,005E4400")) continue;
            if (montrerPays) {
                const QString p = Ressources::Texte(r.code).toUpper().remove(u'#');
                // Over all countries the country name leads the line; within a group it follows
                // the town, after the paragraph sign.
                if (tousPays) l = p + QStringLiteral(": ") + l;
                else l += kParagraphe + p;
            }
            ListeVillesChoix << l;
        }
    }
    // 11.
    Occupe(false);
    AtlasAide::Barre(n, -1);
    int32_t resultat = static_cast<int32_t>(ListeVillesChoix.size());
    // 12. the user's towns
    if (!DialogueAnnule) {
        int32_t compte = 0;
        // A list over all countries goes through the .geo files in name order, at most 200 of
        // them, and takes each file name without its extension as the country. The other searches
        // look up the one country only.
        if (!modeListe || !tousPays) {
            Geo::ChercherVilleGeo(lettres, modeListe, tousPays, reessayer, pays, Atlas::Cle(nom, true), compte);
        } else if (QDir(DossierGeo).exists()) {
            const QStringList fichiers =
                QDir(DossierGeo).entryList({QStringLiteral("*.geo")}, QDir::Files, QDir::Name).mid(0, 200);
            for (const QString& f : fichiers)
                Geo::ChercherVilleGeo(lettres, true, true, reessayer, f.left(f.size() - 4), Atlas::Cle(nom, true),
                                      compte);
        }
        // Counted again, as the user's towns may have been added to the list.
        resultat = static_cast<int32_t>(ListeVillesChoix.size());
        // 13. picking
        QString prise;
        // An exact search with results picks without asking. A single line is taken as it is;
        // several are told apart by the coordinates already entered.
        if (exact && !modeListe && !ListeVillesChoix.isEmpty()) {
            if (ListeVillesChoix.size() == 1) {
                prise = ListeVillesChoix.first();
            } else {
                for (const QString& l : ListeVillesChoix) {
                    QString partie, n2;
                    float lon = 0, lat = 0;
                    const QString propre = Geo::NettoyerNomVille(l, partie);
                    // The region in braces is cut off so that only the name and coordinates are
                    // parsed.
                    const int acc = propre.indexOf(QStringLiteral(" {"));
                    SA::LireLigneLieu(acc >= 0 ? propre.left(acc) : propre, n2, lon, lat);
                    // Set before the test, so if no line is close enough the last one remains the
                    // pick. A place counts as the same when both differences are below 2/60, about
                    // 0.033: 2.35 against 2.33 matches, against 2.30 it does not.
                    prise = l;
                    if (std::fabs(lon - LongitudeSaisie) < 2.0 / 60.0 && std::fabs(lat - LatitudeSaisie) < 2.0 / 60.0)
                        break;
                }
            }
        } else {
            // Last resort before the chooser opens, when neither the database nor the user's towns
            // gave a line.
            if (ListeVillesChoix.isEmpty()) Geo::ChercherVilleFichiers(false, false, QStringLiteral("AZ"));
            const QString boite = servicesSaisie.TexteVille ? servicesSaisie.TexteVille() : QString();
            const QString cherche = S0A::GetNomVilleLigne(boite);
            int selection = 0;
            for (int i = 0; i < ListeVillesChoix.size(); ++i) {
                const int t = ListeVillesChoix[i].indexOf(QStringLiteral(" - "));
                // Preselects the first line whose name, the part before " - ", is not below the
                // one sought. If there is none, the first line of the list is selected.
                if ((t >= 0 ? ListeVillesChoix[i].left(t) : ListeVillesChoix[i]) >= cherche) {
                    selection = i;
                    break;
                }
            }
            const QString titre = Ressources::Texte(2077) + u' ' + Geo::NomRegionCommune(code, pays) +
                                  QStringLiteral(" (%1)").arg(ListeVillesChoix.size());
            // Set before the call because the chooser itself sets the flag when the user cancels.
            // With no chooser installed, the search counts as cancelled.
            DialogueAnnule = !servicesAtlas.ChoisirDansListe;
            prise = servicesAtlas.ChoisirDansListe ? servicesAtlas.ChoisirDansListe(titre, selection) : QString();
            if (DialogueAnnule) prise.clear();
            // A leading blank marks a town typed in by the user. It goes through the chart line
            // instead, and prise is emptied so that step 14 does not apply it as a found place.
            if (prise.startsWith(u' ')) {
                if (servicesAtlas.ConstruireLigneCarteAvecVille) servicesAtlas.ConstruireLigneCarteAvecVille();
                prise.clear();
            }
        }
        // 14.
        if (prise.contains(u',')) {
            if (servicesAtlas.AppliquerVilleChoisie) servicesAtlas.AppliquerVilleChoisie(prise);
            resultat = 1;
        } else if (!modeListe) {
            resultat = 0;
        }
        if (resultat == 0) Message(echec, kCouleurBleue);
    }
    // 15.
    BaseVilles::ViderNoms();
    return resultat;
}

}  // namespace Geo

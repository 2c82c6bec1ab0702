#include "charts/Aaf.h"

#include "atlas/Atlas.h"
#include "charts/EtatCartes.h"
#include "charts/GestFichiers.h"
#include "charts/Qck.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/EntierSur.h"
#include "core/FichierUtilisateur.h"
#include "core/GestionDate.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/TableLangue.h"
#include "core/Vb.h"
#include "core/VbFormat.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

std::optional<QStringList> g_nomsPays;

QString Deux(const QString& t) { return t.size() == 1 ? u'0' + t : t; }
QString Deux(int64_t v) { return QString::number(v).rightJustified(2, u'0'); }

// Takes the text up to the next separator off the front of `reste`.
QString Prendre(QString& reste, QChar sep)
{
    const qsizetype p = reste.indexOf(sep);
    QString r = p < 0 ? reste : reste.left(p);
    reste = p < 0 ? QString() : reste.mid(p + 1);
    return r;
}

// A coordinate of a "#B93:" field: degrees, letter (a ":" standing for the first letter),
// minutes, seconds; `valeur` its absolute degrees.
QString Coordonnee(const QString& champ, QChar l1, QChar l2, double& valeur)
{
    QString t = champ.toUpper();
    qsizetype p = t.indexOf(l1);
    if (p < 0) p = t.indexOf(l2);
    if (p < 0) {
        p = t.indexOf(u':');
        if (p >= 0) t[p] = l1;
    }
    if (p < 0) {
        valeur = 0;
        return t;
    }
    const QString degres = t.left(p);
    const QChar lettre = t.at(p);
    QString reste = t.mid(p + 1);
    const qsizetype d = reste.indexOf(u':');
    QString minutes = d < 0 ? reste : reste.left(d);
    QString secondes = d < 0 ? QString() : reste.mid(d + 1);
    if (minutes.size() <= 1) minutes = u'0' + minutes;
    if (!secondes.isEmpty() && secondes.size() == 1) secondes = u'0' + secondes;
    valeur = std::fabs(Vb::Val(degres)) + Vb::Val(minutes) / 60.0 + Vb::Val(secondes) / 3600.0;
    return degres + lettre + minutes + secondes;
}

QStringList ChargerNomsAnglais()
{
    QStringList noms;
    QLibrary lib(DossierProgramme + Ressources::NomBibliotheque(QStringLiteral("US")));
    if (!lib.load()) return noms;
    const auto* table = reinterpret_cast<const Lexa11Table*>(lib.resolve(kSymboleTableLangue));
    if (table && table->signature == kSignatureTableLangue) {
        noms.resize(10000);
        for (uint32_t i = 0; i < table->nombre; ++i) {
            const Lexa11Entree& e = table->entrees[i];
            if (e.numero < 9001 || e.numero > 9999) continue;
            QString t = QString::fromUtf16(table->textes + e.debut, e.longueur);
            qsizetype p = t.indexOf(QStringLiteral("__"));
            if (p >= 0) t = t.left(p);
            p = t.indexOf(QStringLiteral(" #Mainland"));
            if (p >= 0) t = t.left(p);
            noms[e.numero] = t;
        }
    }
    lib.unload();
    return noms;
}

}  // namespace

namespace GAM {

const QStringList& NomsPaysAnglais()
{
    if (!g_nomsPays) g_nomsPays = ChargerNomsAnglais();
    return *g_nomsPays;
}

void DefinirNomsPaysAnglais(const QStringList& noms) { g_nomsPays = noms; }

QString ConvertirEnregistrementAaf(bool avecNotes, const QString& a93, const QString& b93, const QString& notes)
{
    QString a = a93.mid(a93.indexOf(u':') + 1);
    const QString nomFamille = Prendre(a, u',');
    const QString prenom = Prendre(a, u',');
    const QString sexe = Prendre(a, u',').toLower();
    const QString noms = prenom == QLatin1String("*") ? nomFamille : nomFamille + u'*' + prenom;
    QString champSexe;
    if (sexe == QLatin1String("m"))
        champSexe = QStringLiteral("M.");
    else if (sexe == QLatin1String("f") || sexe == QLatin1String("w"))
        champSexe = QStringLiteral("F.");
    else if (sexe == QLatin1String("e"))
        champSexe = QStringLiteral("E.");
    else if (sexe == QLatin1String("l"))
        champSexe = QStringLiteral("P.");
    else if (sexe == QLatin1String("o"))
        champSexe = QStringLiteral("O.");
    const QString jour = Deux(Prendre(a, u'.'));
    const QString mois = Deux(Prendre(a, u'.'));
    if (Vb::Val(jour) == 0 || Vb::Val(mois) == 0) Messages::Afficher(QString());
    const QString anneeTexte = Prendre(a, u',').toLower();
    double annee = Vb::Val(anneeTexte);
    if (annee < 0) annee += 1;
    AnneeDat = static_cast<float>(annee);
    const int64_t an = Vb::EntierTronque<int64_t>(annee);
    const QString anneeEcrite =
        (an < 0 ? QStringLiteral("-") : QString()) + QString::number(std::llabs(an)).rightJustified(4, u'0');
    bool julien;
    if (anneeTexte.contains(u'j')) {
        julien = true;
    } else if (anneeTexte.contains(u'g')) {
        julien = false;
    } else {
        int16_t cal = -1;
        const double j =
            GestionDate::JourJ2000(cal, static_cast<float>(Vb::Val(jour)), static_cast<float>(Vb::Val(mois)), AnneeDat);
        julien = GestionDate::CalendrierJulien(j) == 1;
    }
    // Time: hours up to "h" or ":", else the first two characters.
    QString temps = Prendre(a, u',').trimmed();
    QString heures, reste;
    qsizetype p = temps.indexOf(u'h', 0, Qt::CaseInsensitive);
    if (p < 0) p = temps.indexOf(u':');
    if (p >= 0) {
        heures = temps.left(p);
        reste = temps.mid(p + 1).trimmed();
    } else {
        heures = temps.left(2);
        reste = temps.mid(3).trimmed();
    }
    bool sansHeure = false;
    if (heures.isEmpty()) {
        heures = QStringLiteral("12");
        sansHeure = true;
    }
    heures = Deux(heures);
    const qsizetype d = reste.indexOf(u':');
    QString minutes = d < 0 ? reste : reste.left(d);
    QString secondes = d < 0 ? QString() : reste.mid(d + 1);
    minutes = minutes.isEmpty() ? QStringLiteral("00") : Deux(minutes);
    if (!secondes.isEmpty()) secondes = Deux(secondes);
    const QString dateHeure =
        anneeEcrite + mois + jour + heures + u'.' + minutes + secondes + (julien ? QStringLiteral("J") : QString());
    QString lieu = Prendre(a, u',');
    QString pays = Prendre(a, u',');
    if (pays == QLatin1String("FRANCE") || pays == QLatin1String("USA") || pays == QLatin1String("CDN")) {
        if (lieu.contains(QStringLiteral("/ "))) {
            lieu.replace(QStringLiteral("/ "), QStringLiteral("-"));
            lieu += u'-';
        }
        const qsizetype t2 = lieu.lastIndexOf(u'-');
        const qsizetype t1 = t2 > 0 ? lieu.lastIndexOf(u'-', t2 - 1) : -1;
        if (t1 >= 0) {
            const QString code = lieu.mid(t1 + 1, t2 - t1 - 1);
            if (pays == QLatin1String("FRANCE")) {
                pays = QStringLiteral("FRANCE") + lieu.mid(t1, t2 - t1);
                lieu = lieu.left(t1);
                while (lieu.endsWith(u' ')) lieu.chop(1);
            } else {
                const int32_t numero = Geo::NumeroEtatUSA(code);
                if (numero > 0) {
                    pays = Ressources::Texte(numero);
                    lieu = lieu.left(t1);
                    while (lieu.endsWith(u' ')) lieu.chop(1);
                }
            }
        }
    }
    if (pays != QLatin1String("USA") && pays != QLatin1String("CDN")) {
        if (pays == QLatin1String("*")) {
            pays.clear();
        } else if (avecNotes) {
            const QStringList& noms = NomsPaysAnglais();
            if (!noms.isEmpty() && !noms.contains(pays))
                ListeErreursImport += Ressources::Texte(2192) + u' ' + pays + u' ' + Ressources::Texte(1950) + u' ' +
                                      a93 + u' ' + b93 + QStringLiteral("\r\n");
        }
    }
    QString b = b93.mid(b93.indexOf(u':') + 1);
    Prendre(b, u',');
    double valLat = 0, valLon = 0;
    const QString latitude = Coordonnee(Prendre(b, u','), u'N', u'S', valLat);
    const QString champLon = Prendre(b, u',').toUpper();
    const QString longitude = Coordonnee(champLon, u'E', u'W', valLon) + u'.';
    const QChar lettreLon = champLon.contains(u'W') && !champLon.contains(u'E') ? u'W' : u'E';
    const QString zoneTexte = Prendre(b, u',').toUpper().trimmed();
    double zone = 0;
    if (zoneTexte != QLatin1String("*") && zoneTexte != QLatin1String("L")) {
        qsizetype q = zoneTexte.indexOf(u'E');
        bool ouest = false;
        if (q < 0) {
            q = zoneTexte.indexOf(u'W');
            ouest = q >= 0;
        }
        if (q >= 0) {
            zone = Vb::Round(Vb::Val(zoneTexte.left(q)));
            QString r = zoneTexte.mid(q + 1);
            const qsizetype c = r.indexOf(u':');
            zone += Vb::Val(c < 0 ? r : r.left(c)) / 60.0 + (c < 0 ? 0.0 : Vb::Val(r.mid(c + 1)) / 3600.0);
            if (ouest) zone = -zone;
        }
    }
    QStringList restants = b.split(u',');
    const QString ete = restants.isEmpty() ? QString() : restants.last().toUpper().trimmed();
    double heureEte = 0;
    if (ete == QLatin1String("1") || ete == QLatin1String("W"))
        heureEte = 1;
    else if (ete == QLatin1String("2"))
        heureEte = 2;
    else if (ete == QLatin1String("H"))
        heureEte = 0.5;
    else if (ete == QLatin1String("L"))
        heureEte = (lettreLon == u'W' ? -valLon : valLon) / 15.0;
    const double total = zone + heureEte;
    const int64_t mn = Vb::EntierPlancher<int64_t>(std::fabs(total) * 60.0 + 1e-4);
    QString decalage = Deux(mn / 60) + (total >= 0 ? u'E' : u'W') + Deux(mn % 60) + u'.';
    if (sansHeure) decalage = QStringLiteral("NH");
    QString cote;
    if (!notes.isEmpty()) {
        QStringList lignes;
        if (GestFichiers::LireLignes(DossierDocuments + QStringLiteral("Velmor_Dat/CoteRodden.txt"), lignes)) {
            const QString bas = notes.toLower();
            for (const QString& l : lignes) {
                if (l.isEmpty() || l.at(0).unicode() <= u'\'') continue;
                const qsizetype barre = l.indexOf(u'|');
                if (barre < 0) continue;
                if (bas.contains(l.left(barre).toLower())) {
                    cote = l.mid(barre + 1);
                    break;
                }
            }
        }
    }
    return QStringList{noms,     dateHeure, longitude, latitude,  pays,      lieu,
                       decalage, champSexe, cote,      QString(), QString(), notes}
        .join(u',');
}

QString LecteurAaf::lireEnregistrement(bool avecNotes, QString& ligneA93)
{
    QString notes = avecNotes ? kMarqueNotes : QString();
    auto lire = [&]() { return m_lignes.at(m_index++); };
    if (!avecNotes) ligneA93.clear();
    if (ligneA93.isEmpty()) {
        while (!fin()) {
            ligneA93 = lire();
            if (ligneA93.startsWith(QLatin1String("#A93:"))) break;
        }
    }
    QString b93;
    while (!fin()) {
        b93 = lire();
        if (b93.startsWith(QLatin1String("#B93:"))) break;
    }
    QString suivante;
    if (avecNotes) {
        bool noteOuverte = false;
        while (!fin()) {
            const QString l = lire();
            if (l.startsWith(QLatin1String("#A93:"))) {
                suivante = l;
                break;
            }
            if (l.startsWith(QLatin1String("#VIA:")) || l.startsWith(QLatin1String("#SRC:")) ||
                l.startsWith(QLatin1String("#BIO:"))) {
                notes += QStringLiteral("\u00A4\u00A4") + l;
                noteOuverte = true;
            } else if (l.startsWith(u'#')) {
                noteOuverte = false;
            } else if (noteOuverte) {
                notes += QStringLiteral("\u00A4\u00A4") + l;
            }
        }
    }
    QString r;
    if (b93.startsWith(QLatin1String("#B93")) && ligneA93.startsWith(QLatin1String("#A93"))) {
        r = ConvertirEnregistrementAaf(avecNotes, ligneA93, b93, notes);
        ligneA93.clear();
    }
    if (avecNotes) ligneA93 = suivante;
    return r;
}

int32_t ConvertirFichierVersGam(int16_t type, const QString& texteNotes,
                                const std::function<void(const QString&)>& legendeAvancement)
{
    // The share of the source already read, as a whole percentage ("07%"), never above 100.
    auto avancer = [&legendeAvancement](int64_t fait, int64_t total) {
        if (!legendeAvancement || total <= 0) return;
        const double part = std::min(100.0, 100.0 * static_cast<double>(fait) / static_cast<double>(total));
        legendeAvancement(Vb::Format(part, QStringLiteral("00")) + u'%');
    };
    const QString note = texteNotes.isEmpty() ? QString() : texteNotes + u' ';
    const QString source = DossierCourant + NomFichierCourant;
    const QString ext = type == 3 ? QStringLiteral(".aaf") : QStringLiteral(".qck");
    const qsizetype p = NomFichierCourant.indexOf(ext, 0, Qt::CaseInsensitive);
    const QString nomCible = p >= 0
                                 ? NomFichierCourant.left(p + 1) + QStringLiteral("gam") + NomFichierCourant.mid(p + 4)
                                 : GestFichiers::OterExtension(NomFichierCourant) + QStringLiteral(".gam");
    NomFichierCourant = nomCible;
    DossierCourant = DossierCartes;
    NombreCartesLues = 0;
    ListeErreursImport.clear();
    QStringList sortie;
    // A source that cannot be read, or a target that cannot be written, is told; the old target
    // is then left as it was.
    QString erreur;
    auto sourceIlisible = [&] {
        Messages::Afficher(Ressources::Texte(1574) + QStringLiteral("\n") + erreur, source);
        return -1;
    };
    if (type == 3) {
        QStringList lignes;
        // An exchange file of another program may be UTF-8; the chart file written is ours.
        GestFichiers::Codage codage = GestFichiers::Codage::Cp1252;
        if (!GestFichiers::LireLignes(source, lignes, &erreur, &codage)) return sourceIlisible();
        const int64_t taille = QFileInfo(source).size();
        int64_t estimation = 0;
        LecteurAaf lecteur(lignes);
        QString a93;
        while (!lecteur.fin()) {
            QString l = lecteur.lireEnregistrement(true, a93);
            if (l.contains(u',')) {
                l.replace(kMarqueNotes, note);
                sortie << l;
            }
            // A record is reckoned at 200 bytes.
            estimation += 200;
            avancer(estimation, taille);
        }
    } else {
        QFile f(source);
        if (!f.open(QIODevice::ReadOnly)) {
            erreur = f.errorString();
            return sourceIlisible();
        }
        const QByteArray octets = f.readAll();
        qsizetype position = 0;
        while (ResteEnregistrementQck(octets, position)) {
            QString l;
            if (LireLigneQck(octets, position, l) && l.contains(u',')) sortie << l + QStringLiteral(",,,,,") + note;
            avancer(position, octets.size());
        }
    }
    if (!GestFichiers::EcrireFichierSur(DossierCartes + nomCible, GestFichiers::LignesEnOctets(sortie), &erreur)) {
        FichierUtilisateur::SignalerEchec(DossierCartes + nomCible, erreur);
        return -1;
    }
    NombreCartesLues = static_cast<int32_t>(sortie.size());
    return NombreCartesLues;
}

}  // namespace GAM

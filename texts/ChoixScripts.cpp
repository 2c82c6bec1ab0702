/*
 * Builds the list of scripts offered to the user, keeps the remembered choice, and rewrites the
 * point lists inside scripts. ListerScripts gathers the paths; Preparer reads the first line of
 * each, has DecrireScript derive the title and flags, and drops those that the language hides.
 * IndexMemorise and Memoriser are the two directions of the settings line. RecrirePointsScript
 * stands apart and works on lines already in memory.
 */
#include "texts/ChoixScripts.h"

#include "core/Cp1252.h"
#include "core/Ressources.h"
#include "core/Vb.h"

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ChoixScripts {

namespace {

// The one outside text collection whose scripts are not marked as the user's own.
const QString kCollectionExterieure = QStringLiteral("BIBLIOTHEQUE");

QStringList Fichiers(const QString& dossier, const QString& motif)
{
    // QDir takes an empty path as the working directory, whose files would then be listed as
    // scripts.
    if (dossier.isEmpty()) return {};
    QDir d(dossier);
    d.setNameFilters({motif});
    d.setFilter(QDir::Files);
    d.setSorting(QDir::Name | QDir::IgnoreCase);
    QStringList chemins;
    for (const QString& nom : d.entryList()) chemins << d.filePath(nom);
    return chemins;
}

QString PremiereLigne(const QString& chemin)
{
    QFile f(chemin);
    // A file that cannot be opened gives an empty line, which DecrireScript rejects, so Preparer
    // drops it without a message.
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray l = f.readLine(4096);
    while (l.endsWith('\n') || l.endsWith('\r')) l.chop(1);
    return Cp1252::Decoder(l);
}

}  // namespace

QStringList ListerScripts(const QString& dossierRtf, const QString& dossierScripts, const QString& motif)
{
    QStringList liste = Fichiers(dossierRtf, motif);
    // The second folder is compared with this copy of the first folder's list, so when both hold
    // the same name the rich-text one is kept.
    const QStringList premiers = liste;
    for (const QString& chemin : Fichiers(dossierScripts, motif)) {
        const QString nom = QFileInfo(chemin).fileName().toLower();
        bool deja = false;
        for (const QString& p : premiers) deja = deja || p.toLower().contains(nom);
        if (!deja) liste << chemin;
    }
    return liste.mid(0, kScriptsMax);
}

bool DecrireScript(const QString& chemin, const QString& premiereLigne, Script& s)
{
    if (premiereLigne.isEmpty()) return false;
    s = {};
    s.chemin = chemin;
    s.titre = premiereLigne;
    bool prefixe = false;
    int numero = 0;
    const qsizetype chapeau = premiereLigne.indexOf(u'^');
    // The caret counts only within the first five characters: "8123^Title" has it at index 4 and
    // takes text 8123 as its title, while "12^Title" keeps its whole line. Further on, it is part
    // of the title.
    if (chapeau >= 0 && chapeau <= 4) {
        prefixe = true;
        // The clamp keeps a huge number within the range of int before the cast.
        numero = static_cast<int>(std::clamp(Vb::Val(premiereLigne.left(chapeau)), -1.0e6, 1.0e6));
        if (numero >= 8000 && numero <= 8999) s.titre = Ressources::Texte(numero);
    }
    const bool numeroTexte = numero >= 8000 && numero <= 8999;
    s.fabricant = s.titre.contains(QLatin1String("VELMOR"));
    for (const char* marque : {"_Vol.", "_Cha.", "_The.", "_Leo."})
        s.special = s.special || chemin.contains(QLatin1String(marque));
    // A script with no number, or one from 8000 to 8999, can get the mark; "12^Title" cannot.
    if ((!prefixe || numeroTexte) && !s.titre.toUpper().contains(kCollectionExterieure) && !s.fabricant && !s.special)
        s.titre += QStringLiteral(" (") + Ressources::Texte(4143) + u')';
    s.sansTitresParagraphes = numero == 8000;
    return true;
}

Choix Preparer(const QStringList& chemins, int16_t langue, int16_t commandePrecedente, int dernier)
{
    Choix c;
    const bool cacherFabricant = langue == 3;
    for (const QString& chemin : chemins) {
        Script s;
        if (!DecrireScript(chemin, PremiereLigne(chemin), s)) continue;
        if ((s.fabricant && cacherFabricant) || (s.special && langue != 1)) continue;
        if (s.fabricant && (commandePrecedente == 329 || commandePrecedente == 441)) s.sansTitresParagraphes = true;
        c.scripts.push_back(s);
    }
    // dernier counts the scripts kept above, not the paths received; outside that range nothing is
    // selected.
    if (dernier >= 0 && dernier < static_cast<int>(c.scripts.size())) c.selection = dernier;
    c.titresVisibles = !(commandePrecedente == 312 && langue != 1);
    return c;
}

int IndexMemorise(const QString& ligne, int genre)
{
    // Kind 3 has characters 6 and 7, counted from 0. Two blanks, or a line that stops short, give
    // -1.
    const QString deux = ligne.mid(2 * genre, 2);
    bool ok = false;
    const int n = deux.trimmed().toInt(&ok);
    return ok && deux.size() == 2 ? n : -1;
}

QString Memoriser(QString ligne, int genre, int index)
{
    // Twenty characters reach the last pair, 18 and 19 for kind 9. An index of -1 is written "00",
    // which IndexMemorise reads back as 0.
    if (ligne.size() < 2 * genre + 2) ligne = ligne.leftJustified(std::max<qsizetype>(20, 2 * genre + 2), u' ');
    ligne.replace(2 * genre, 2, QStringLiteral("%1").arg(std::clamp(index, 0, 99), 2, 10, QChar(u'0')));
    return ligne;
}

bool TitresActifs(const Choix& choix, int index, int16_t commandePrecedente)
{
    if (commandePrecedente == 328 || commandePrecedente == 312) return false;
    if (index < 0 || index >= static_cast<int>(choix.scripts.size())) return true;
    return !choix.scripts[size_t(index)].sansTitresParagraphes;
}

QStringList RecrirePointsScript(const QStringList& lignes, const QString& points1, const QString& points2,
                                const QStringList& prefixes)
{
    QStringList sortie;
    qsizetype i = 0;
    int secondFor = 0;
    // Lines copied here are not examined, so a "#" at the start of a section's data line does not
    // open a new section.
    const auto copier = [&](int n) {
        for (int k = 0; k < n && i < lignes.size(); ++k) sortie << lignes[i++];
    };
    const auto listePoints = [&](const QString& points) {
        if (i >= lignes.size()) return;
        const QString ligne = lignes[i++];
        const QString t = ligne.trimmed();
        sortie << (t == QStringLiteral("24,23,") || t == QStringLiteral("23,24,") ? ligne : points);
    };
    static const QStringList unePremiere = {QStringLiteral("GOU"), QStringLiteral("GMS"), QStringLiteral("PGO"),
                                            QStringLiteral("PGM"), QStringLiteral("GMA")};
    while (i < lignes.size()) {
        const QString ligne = lignes[i++];
        sortie << ligne;
        if (!ligne.startsWith(u'#')) continue;
        const QString c = ligne.mid(2, 3).toUpper();
        if (c == QStringLiteral("PLA") || c == QStringLiteral("P12")) {
            copier(secondFor > 0 ? 4 : 2);
            listePoints(points1);
            if (c == QStringLiteral("P12")) {
                copier(1);
                listePoints(points2);
            }
        } else if (c == QStringLiteral("FOR")) {
            // Two integers, on one line or two (an empty field reads 0), written back one a line.
            QList<int> n;
            // "3,1" on one line gives 3 and 1, and so do "3" and "1" on two lines; fields beyond
            // the second are dropped. The second number then holds for each PLA and P12 until the
            // next FOR.
            while (n.size() < 2 && i < lignes.size())
                for (const QString& champ : lignes[i++].split(u','))
                    if (n.size() < 2) n << champ.trimmed().toInt();
            while (n.size() < 2) n << 0;
            sortie << QString::number(n[0]) << QString::number(n[1]);
            secondFor = n[1];
        } else if (c == QStringLiteral("ASP")) {
            copier(1);
            listePoints(points2);
        } else if (prefixes.contains(c) || unePremiere.contains(c)) {
            copier(1);
            listePoints(points1);
        }
    }
    return sortie;
}

}  // namespace ChoixScripts

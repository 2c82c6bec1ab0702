#include "texts/FichierTexteTransits.h"

#include "core/Cp1252.h"
#include "core/Ressources.h"
#include "texts/CheminsScript.h"

#include <QFile>
#include <QFileInfo>

namespace TT {

namespace {

// A name read in the transit text file, checked: inside the scripts folder or refused.
QString NomDansDossier(const QString& nom, const QString& dossier, QStringList& messages)
{
    QString erreur;
    const QString chemin = CheminsScript::CheminDans(dossier, nom, erreur);
    if (chemin.isEmpty()) messages << Ressources::TexteParametres(8817, {QStringLiteral("|1"), nom.trimmed()});
    return chemin;
}

// The decision on the script's name alone: "" when the transit text file is to be read.
QString NomSansFichier(const QString& nom)
{
    const qsizetype p = nom.indexOf(QLatin1String("TRDAT"));
    if (p < 0) return nom;
    const QString suite = nom.mid(p + 5, 3);
    if (suite == QLatin1String("VID")) return QStringLiteral("TRANSITS");
    if (suite != QLatin1String("PLA")) return QStringLiteral("TRDAT");
    return {};
}

}  // namespace

LectureTexteTransits LireTexteTransits(const QString& nomScript, const QString& texte, const QString& dossier,
                                       const std::function<void(const QString& chemin)>& executer)
{
    LectureTexteTransits r;
    r.nom = nomScript.toUpper();
    QString lu = texte;
    lu.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lu.replace(u'\r', u'\n');
    QStringList lignes = lu.split(u'\n');
    // A final line end opens no line.
    if (!lignes.isEmpty() && lignes.back().isEmpty()) lignes.removeLast();
    const qsizetype n = lignes.size();
    for (qsizetype i = 0; i < n; ++i) {
        QString l = lignes[i];
        if (l.contains(QLatin1String("[Script]"))) {
            if (i + 1 >= n) break;
            l = lignes[++i];
            const QString chemin = NomDansDossier(l.trimmed(), dossier, r.messages);
            if (!chemin.isEmpty() && executer) executer(chemin);
        }
        if (l.contains(QLatin1String("[File]"))) {
            if (i + 1 >= n) break;
            const QString nom = lignes[++i].trimmed();
            if (!NomDansDossier(nom, dossier, r.messages).isEmpty()) r.nom = nom;
        }
    }
    return r;
}

LectureTexteTransits LireFichierTexteTransits(const QString& script, const QString& dossier,
                                              const std::function<void(const QString& chemin)>& executer)
{
    LectureTexteTransits r;
    r.nom = script.toUpper();
    const QString decide = NomSansFichier(r.nom);
    if (!decide.isEmpty()) {
        r.nom = decide;
        return r;
    }
    const QString chemin = NomDansDossier(script, dossier, r.messages);
    // A missing file (or one that cannot be read) gives the script's name, without a word.
    QFile f(chemin);
    if (chemin.isEmpty() || !QFileInfo(chemin).isFile() || !f.open(QIODevice::ReadOnly)) return r;
    // A transit text file is a few lines: what lies past 1 MB is not read.
    const QString texte = Cp1252::Decoder(f.read(1 << 20));
    LectureTexteTransits l = LireTexteTransits(script, texte, dossier, executer);
    l.messages = r.messages + l.messages;
    return l;
}

}  // namespace TT

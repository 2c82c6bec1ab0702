// Makes the program's parts files Parts<LL>.dat (FR, US, IT, SP) from parties.tsv beside this
// file: a header of comment lines naming the sources, then one numeric line a part,
// "name[count],operand,...", the count digit written when there are not three operands.
// Windows-1252, CR LF line ends.
//
// Usage: gen_parties datagen/parties/parties.tsv output-folder

#include "core/Cp1252.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Echec(const QString& message)
{
    std::fprintf(stderr, "gen_parties: %s\n", qPrintable(message));
    std::exit(1);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) Echec(QStringLiteral("usage: gen_parties parties.tsv output-folder"));
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) Echec(QStringLiteral("cannot read ") + source.fileName());
    const QStringList langues = {QStringLiteral("FR"), QStringLiteral("US"), QStringLiteral("IT"),
                                 QStringLiteral("SP")};
    QStringList entete;
    QList<QStringList> parts;
    bool colonnes = false;
    for (const QString& brute : QString::fromUtf8(source.readAll()).split(u'\n')) {
        const QString ligne = brute.trimmed();
        if (ligne.isEmpty()) continue;
        if (ligne.startsWith(u'#')) {
            entete << u'\'' + ligne.mid(1);
            continue;
        }
        const QStringList champs = brute.split(u'\t');
        if (!colonnes) {
            colonnes = true;   // the column names
            continue;
        }
        if (champs.size() != 6) Echec(QStringLiteral("a row without its six columns: ") + brute);
        parts << champs;
    }
    for (int l = 0; l < langues.size(); ++l) {
        QByteArray sortie;
        for (const QString& e : entete) sortie += Cp1252::Encoder(e) + "\r\n";
        for (const QStringList& p : parts) {
            const QStringList operandes = p[0].split(u',');
            QString nom = p[1 + l].trimmed();
            if (nom.size() > 29) Echec(QStringLiteral("a name longer than 29 characters: ") + nom);
            if (operandes.size() != 3) nom += QString::number(operandes.size());
            sortie +=
                Cp1252::Encoder(nom + u',' + operandes.join(u',') + QStringLiteral(" '") + p[5].trimmed()) + "\r\n";
        }
        QSaveFile f(QString::fromLocal8Bit(argv[2]) + QStringLiteral("/Parts") + langues[l] + QStringLiteral(".dat"));
        if (!f.open(QIODevice::WriteOnly) || f.write(sortie) != sortie.size() || !f.commit())
            Echec(QStringLiteral("cannot write ") + f.fileName());
    }
    return 0;
}

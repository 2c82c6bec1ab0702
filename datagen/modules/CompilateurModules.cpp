// Compiles the text-module sources given on the command line into the data folder.
//   CompilateurModules <data folder> <folder of langlib/texts> <source.txt>...
// Exit status 1, with one message per fault on the error stream, when any source has a fault:
// the build stops there.

#include "CompilationModule.h"

#include "core/Blowfish.h"
#include "core/CleChiffre.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: CompilateurModules <data folder> <language texts folder> <source>...\n");
        return 2;
    }
    Blowfish::InitCle(CleChiffre::TexteCle());
    const QString sortie = args[1];
    const QString textes = args[2];
    QDir().mkpath(sortie);
    int fautes = 0;
    for (int i = 3; i < args.size(); ++i) {
        QFile f(args[i]);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot be read\n", qPrintable(args[i]));
            ++fautes;
            continue;
        }
        const QString source = QString::fromUtf8(f.readAll());
        // The language of the source names the library whose texts its keys use.
        QString code;
        for (const QString& l : source.split(u'\n'))
            if (l.startsWith(QStringLiteral("@langue ")))
                code = l.mid(8).trimmed();
        const auto lib = CompilationModule::LireTextesLangue(textes + u'/' + code + QStringLiteral(".txt"));
        const CompilationModule::Resultat r = CompilationModule::Compiler(source, args[i], lib);
        for (const QString& e : r.erreurs)
            std::fprintf(stderr, "%s\n", qPrintable(e));
        if (!r.erreurs.isEmpty()) {
            ++fautes;
            continue;
        }
        QSaveFile out(sortie + u'/' + r.nomFichier);
        if (!out.open(QIODevice::WriteOnly) || out.write(r.contenu) != r.contenu.size() || !out.commit()) {
            std::fprintf(stderr, "%s: cannot be written\n", qPrintable(out.fileName()));
            ++fautes;
        }
    }
    return fautes == 0 ? 0 : 1;
}

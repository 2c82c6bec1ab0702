// Compiles the text-module sources given on the command line into the data folder.
//   CompilateurModules <data folder> <folder of langlib/texts> [--guide <folder>] [--attente <file>]...
//                      <source.txt>...
// --guide names the folder of the style guides, whose Bannis.<LANG>.txt lists the banned phrases
// of a language; --attente a list of keys still unwritten (module, key, reason), repeatable. For each
// content module and each module with keys pending, one summary line is printed: its paragraphs
// and its keys pending.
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
    QString guide;
    QByteArray attente;
    int premier = 3;
    while (premier + 1 < args.size() && args[premier].startsWith(QStringLiteral("--"))) {
        if (args[premier] == u"--guide") {
            guide = args[premier + 1];
        } else if (args[premier] == u"--attente") {
            QFile a(args[premier + 1]);
            if (!a.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "%s: cannot be read\n", qPrintable(args[premier + 1]));
                return 1;
            }
            attente += a.readAll();
            attente += '\n';
        } else {
            std::fprintf(stderr, "unknown option %s\n", qPrintable(args[premier]));
            return 2;
        }
        premier += 2;
    }
    int fautes = 0;
    for (int i = premier; i < args.size(); ++i) {
        QFile f(args[i]);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot be read\n", qPrintable(args[i]));
            ++fautes;
            continue;
        }
        QString source = QString::fromUtf8(f.readAll());
        // The language of the source names the library whose texts its keys use.
        QString code;
        for (const QString& l : source.split(u'\n'))
            if (l.startsWith(QStringLiteral("@langue ")))
                code = l.mid(8).trimmed();
        // A starting copy of another module takes that module's source in the same folder.
        QStringList fautesReprise;
        const QString dossierSource = QFileInfo(args[i]).absolutePath();
        source = CompilationModule::Reprendre(source, args[i], [&](const QString& autre) {
            QFile a(dossierSource + u'/' + autre + u'.' + code + QStringLiteral(".txt"));
            return a.open(QIODevice::ReadOnly) ? QString::fromUtf8(a.readAll()) : QString();
        }, fautesReprise);
        for (const QString& e : fautesReprise)
            std::fprintf(stderr, "%s\n", qPrintable(e));
        if (!fautesReprise.isEmpty()) {
            ++fautes;
            continue;
        }
        const auto lib = CompilationModule::LireTextesLangue(textes + u'/' + code + QStringLiteral(".txt"));
        CompilationModule::Regles regles;
        if (!guide.isEmpty()) {
            QFile b(guide + QStringLiteral("/Bannis.") + code + QStringLiteral(".txt"));
            if (b.open(QIODevice::ReadOnly))
                regles.bannis = CompilationModule::LireBannis(b.readAll());
        }
        QString module;
        for (const QString& l : source.split(u'\n'))
            if (l.startsWith(QStringLiteral("@module ")))
                module = l.mid(8).trimmed();
        regles.attente = CompilationModule::LireAttente(attente, module);
        const CompilationModule::Resultat r = CompilationModule::Compiler(source, args[i], lib, regles);
        for (const QString& e : r.erreurs)
            std::fprintf(stderr, "%s\n", qPrintable(e));
        if (!r.erreurs.isEmpty()) {
            ++fautes;
            continue;
        }
        if (r.contenuModule || r.enAttente > 0)
            std::printf("%s%s: %d paragraphs, %d keys pending\n", qPrintable(r.module), qPrintable(r.langue),
                        r.paragraphes, r.enAttente);
        QSaveFile out(sortie + u'/' + r.nomFichier);
        if (!out.open(QIODevice::WriteOnly) || out.write(r.contenu) != r.contenu.size() || !out.commit()) {
            std::fprintf(stderr, "%s: cannot be written\n", qPrintable(out.fileName()));
            ++fautes;
        }
    }
    return fautes == 0 ? 0 : 1;
}

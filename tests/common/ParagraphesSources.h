#pragma once
// The paragraph a shipped text module holds for a key, read from the module's source through the
// module compiler: what a user must read when the program shows that key. Tests compare the text
// the program shows with it, so that they hold whatever the writers' wording of the paragraph.
// Needs VELMOR_SOURCE_DIR and the library compilation_modules.

#include "CompilationModule.h"
#include "texts/Abreviations.h"

#include <QFile>
#include <QRegularExpression>

namespace essai {

struct ParagrapheSource {
    bool trouve = false;
    QString clef;    // the key in the language's codes ("SOL TAU")
    QString rtf;     // its lines as the module file holds them, each ending in "\par" CR LF
    QString texte;   // its plain text, one paragraph line a line, markup out
};

// The paragraph of `clefJetons` (a key in source tokens, "{P0} {S2}") in the source
// datagen/modules/sources/<module>.<langue>.txt.
inline ParagrapheSource LireParagrapheSource(const QString& module, const QString& langue, const QString& clefJetons)
{
    // The compiler sets the key codes of the source's language: the program's are put back.
    const TableAbreviationsType table = TableAbreviations;
    const auto prefixes = PrefixesClefs;
    const QString maison = LettreMaison, maitre = LettreMaitre;
    const bool anglais = CodesPointsAnglais;
    const QString racine = QStringLiteral(VELMOR_SOURCE_DIR "/");
    QFile f(racine + QStringLiteral("datagen/modules/sources/") + module + u'.' + langue + QStringLiteral(".txt"));
    ParagrapheSource p;
    if (f.open(QIODevice::ReadOnly)) {
        // A starting copy of another module takes that module's paragraphs as the build does.
        QStringList fautes;
        const QString source = CompilationModule::Reprendre(
            QString::fromUtf8(f.readAll()), f.fileName(),
            [&](const QString& autre) {
                QFile a(racine + QStringLiteral("datagen/modules/sources/") + autre + u'.' + langue + QStringLiteral(".txt"));
                return a.open(QIODevice::ReadOnly) ? QString::fromUtf8(a.readAll()) : QString();
            },
            fautes);
        const auto textes =
            CompilationModule::LireTextesLangue(racine + QStringLiteral("langlib/texts/") + langue + QStringLiteral(".txt"));
        // A module is compiled once per source text (tests read many keys of one module).
        static QHash<QString, CompilationModule::Resultat> compiles;
        const QString cache = f.fileName() + u'\n' + source;
        if (!compiles.contains(cache)) compiles.insert(cache, CompilationModule::Compiler(source, f.fileName(), textes));
        const CompilationModule::Resultat& r = compiles[cache];
        // The key alone, compiled with the source's directives, gives its codes.
        QString tete;
        for (const QString& l : source.split(u'\n'))
            if (l.startsWith(QStringLiteral("@module ")) || l.startsWith(QStringLiteral("@langue ")) ||
                l.startsWith(QStringLiteral("@famille ")) || l.startsWith(QStringLiteral("@entete ")))
                tete += l + u'\n';
        const auto k = CompilationModule::Compiler(
            tete + QStringLiteral("= {ESPACE}\n= {TITRE}\nx\n= ") + clefJetons + QStringLiteral("\nx\n"),
            QStringLiteral("clef"), textes);
        if (r.erreurs.isEmpty() && !k.clefs.isEmpty()) {
            p.clef = k.clefs.last();
            p.trouve = r.rtf.contains(p.clef);
            p.rtf = r.rtf.value(p.clef);
            p.texte = r.textes.value(p.clef);
        }
    }
    TableAbreviations = table;
    PrefixesClefs = prefixes;
    LettreMaison = maison;
    LettreMaitre = maitre;
    CodesPointsAnglais = anglais;
    return p;
}

// A text as a rich-text window gives it back (QTextDocument::toPlainText): no-break spaces as
// blanks.
inline QString TexteAffiche(QString texte)
{
    texte.replace(QChar(0x00A0), u' ');
    texte.replace(QChar(0x202F), u' ');
    return texte;
}

// The first line of a key's paragraph as a text window shows it.
inline QString PremiereLigneSource(const QString& module, const QString& langue, const QString& clefJetons)
{
    return TexteAffiche(LireParagrapheSource(module, langue, clefJetons).texte.section(u'\n', 0, 0));
}

}  // namespace essai

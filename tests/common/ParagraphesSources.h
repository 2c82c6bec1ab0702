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
    // The shipped sources do not change while the tests run: each is read and compiled once.
    struct Lue {
        QString source;
        CompilationModule::Resultat resultat;
        QString tete;
    };
    static QHash<QString, Lue> lues;
    if (lues.contains(f.fileName()) || f.open(QIODevice::ReadOnly)) {
        // A starting copy of another module takes that module's paragraphs as the build does.
        QStringList fautes;
        if (!lues.contains(f.fileName()))
            lues.insert(f.fileName(),
                        {CompilationModule::Reprendre(
                             QString::fromUtf8(f.readAll()), f.fileName(),
                             [&](const QString& autre) {
                                 QFile a(racine + QStringLiteral("datagen/modules/sources/") + autre + u'.' + langue +
                                         QStringLiteral(".txt"));
                                 return a.open(QIODevice::ReadOnly) ? QString::fromUtf8(a.readAll()) : QString();
                             },
                             fautes),
                         {},
                         {}});
        Lue& lue = lues[f.fileName()];
        const QString& source = lue.source;
        // The language's texts and each key's codes are read once (tests read many keys).
        static QHash<QString, QHash<int, QString>> textesLangues;
        if (!textesLangues.contains(langue))
            textesLangues.insert(langue, CompilationModule::LireTextesLangue(racine + QStringLiteral("langlib/texts/") +
                                                                             langue + QStringLiteral(".txt")));
        const QHash<int, QString>& textes = textesLangues[langue];
        if (lue.tete.isEmpty()) {
            lue.resultat = CompilationModule::Compiler(source, f.fileName(), textes);
            // The key alone, compiled with the source's directives, gives its codes.
            for (const QString& l : source.split(u'\n'))
                if (l.startsWith(QStringLiteral("@module ")) || l.startsWith(QStringLiteral("@langue ")) ||
                    l.startsWith(QStringLiteral("@famille ")) || l.startsWith(QStringLiteral("@entete ")))
                    lue.tete += l + u'\n';
        }
        const CompilationModule::Resultat& r = lue.resultat;
        const QString& tete = lue.tete;
        static QHash<QString, QString> clefs;
        const QString entree = tete + u'\n' + clefJetons;
        if (!clefs.contains(entree)) {
            const auto k = CompilationModule::Compiler(
                tete + QStringLiteral("= {ESPACE}\n= {TITRE}\nx\n= ") + clefJetons + QStringLiteral("\nx\n"),
                QStringLiteral("clef"), textes);
            clefs.insert(entree, k.clefs.isEmpty() ? QString() : k.clefs.last());
        }
        const QString clef = clefs.value(entree);
        if (r.erreurs.isEmpty() && !clef.isEmpty()) {
            p.clef = clef;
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

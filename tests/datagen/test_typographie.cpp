// One typography per language over the shipped interpretation modules and help pages: the
// checker the writers run (datagen/modules/typographie/typographie.py --check) passes on the
// sources as they are, and catches each of its rules on a small tree of its own.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace essai_typographie {

namespace {

// Named from the source root because Verifier changes the working directory: a relative path would
// be looked up inside the tree being checked.
const QString kScript = QStringLiteral(VELMOR_SOURCE_DIR "/datagen/modules/typographie/typographie.py");

struct Sortie {
    // Stays -1 when the checker did not finish. The tests expect 0 or 1, so such a run fails them
    // instead of passing for a verdict.
    int code = -1;
    QString texte;
};

// Runs the checker on one tree and waits for it. The tree is handed over only as the working
// directory, so the same call serves the real sources and a temporary folder.
Sortie Verifier(const QString& dossier)
{
    QProcess p;
    p.setWorkingDirectory(dossier);
    // Error output is merged in, so a Python traceback appears in the failure message too.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("python3"), {kScript, QStringLiteral("--check")});
    // Also false when python3 cannot be started. The limit is two minutes.
    if (!p.waitForFinished(120000))
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAll())};
}

// Writes one UTF-8 file, creating its parent folders first. The return type must be void for
// ASSERT_TRUE to compile, and a failed open leaves this function only, not the calling test. The
// file is closed on return, so the checker started next reads it whole.
void Ecrire(const QString& chemin, const QString& texte)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texte.toUtf8());
}

}  // namespace

TEST(Typographie, ShippedModulesAndHelpPagesFollowTheTypographyOfTheirLanguage)
{
    const Sortie s = Verifier(QStringLiteral(VELMOR_SOURCE_DIR));
    EXPECT_EQ(s.code, 0) << qPrintable(s.texte.left(4000));
    EXPECT_TRUE(s.texte.contains(QStringLiteral("0 lines to mend"))) << qPrintable(s.texte.left(4000));
}

TEST(Typographie, TheCheckerCatchesEachRuleAndLeavesKeysTagsAndTimesAlone)
{
    // Kept as a named value because a no-break space looks like a plain one in a literal.
    const QString nbsp(QChar(0x00A0));
    struct Cas {
        const char* langue;
        bool aide;  // a help page (tab-separated, HTML) rather than a module source
        QString ligne;
        // One miss is enough: the French line with no-break spaces before the colon and the
        // question mark, but a plain one before the semicolon, is a fault.
        bool faute;
    } cas[] = {
        {"FR", false, QStringLiteral("Vous aimez l'élan."), true},
        {"FR", false, QStringLiteral("Vous aimez l\u2019élan."), false},
        {"FR", false, QStringLiteral("Une chose : la suite."), true},
        {"FR", false, QStringLiteral("Une chose") + nbsp + QStringLiteral(": la suite ; et puis") + nbsp + u'?', true},
        {"FR", false,
         QStringLiteral("Une chose") + nbsp + QStringLiteral(": la suite") + nbsp + QStringLiteral("; et puis") + nbsp +
             u'?',
         false},
        {"FR", false, QStringLiteral("Née à 14:30 à Lyon."), false},
        {"FR", false, QStringLiteral("Il dit « oui »."), true},
        {"FR", false, QStringLiteral("Il dit \u201Coui\u201D."), true},
        {"FR", false, QStringLiteral("Il dit \u00AB") + nbsp + QStringLiteral("oui") + nbsp + QStringLiteral("\u00BB."),
         false},
        {"FR", false, QStringLiteral("= CLEF D'ESSAI : A"), false},
        {"FR", false, QStringLiteral("?? (@A=01):"), false},
        {"FR", true, QStringLiteral("Page\t<p>Voyez <a href='x.htm'>l\u2019aide</a>.</p>"), false},
        {"FR", true, QStringLiteral("Page\t<p>Voyez l'aide.</p>"), true},
        {"IT", false, QStringLiteral("Dell'anima e un po' di tempo."), true},
        {"IT", false, QStringLiteral("Dell\u2019anima e un po\u2019 di tempo."), false},
        {"US", false, QStringLiteral("Your favourite colour."), true},
        {"US", false, QStringLiteral("You recognise it."), true},
        {"US", false, QStringLiteral("Your favorite color; you recognize it."), false},
        {"US", false, QStringLiteral("It's \"yours\"."), true},
        {"US", false, QStringLiteral("It\u2019s \u201Cyours\u201D."), false},
        {"SP", false, QStringLiteral("Tu «punto» fuerte: la constancia."), false},
        {"SP", false, QStringLiteral("Tu \u201Cpunto\u201D fuerte."), true},
        {"IT", false, QStringLiteral("Il tuo \u201Cpunto\u201D forte."), true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.langue), c.ligne).toStdString());
        QTemporaryDir d;
        ASSERT_TRUE(d.isValid());
        const QString langue = QLatin1String(c.langue);
        // The file name alone carries the language: FR gives FR.tsv or Essai.FR.txt. A module line
        // is put under a module name and a key, a help line stands by itself.
        if (c.aide)
            Ecrire(d.filePath(QStringLiteral("datagen/aide/prose/%1.tsv").arg(langue)), c.ligne + u'\n');
        else
            Ecrire(d.filePath(QStringLiteral("datagen/modules/sources/Essai.%1.txt").arg(langue)),
                   QStringLiteral("@module Essai\n= CLEF\n") + c.ligne + u'\n');
        const Sortie s = Verifier(d.path());
        EXPECT_EQ(s.code, c.faute ? 1 : 0) << qPrintable(s.texte);
        // The message is checked besides the code, since Python also exits with 1 on an uncaught
        // exception.
        EXPECT_EQ(s.texte.contains(QStringLiteral("typography of the language not followed")), c.faute)
            << qPrintable(s.texte);
    }

    // In a module of family 0 a single « opens a condition: its quotations keep “ ”.
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    // The same French sentence is a fault in the table above; only the @famille 0 line differs
    // here.
    Ecrire(d.filePath(QStringLiteral("datagen/modules/sources/Essai.FR.txt")),
           QStringLiteral("@module Essai\n@famille 0\n= CLEF\nIl dit \u201Coui\u201D.\n"));
    EXPECT_EQ(Verifier(d.path()).code, 0);
}

}  // namespace essai_typographie

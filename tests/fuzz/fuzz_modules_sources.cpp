// The text-module sources as the build compiles them: any bytes as a source (a content module or
// not), as a list of banned phrases and as the list of keys still unwritten, with the gates'
// word counts, shingle similarity and banned-phrase search on the same text, and a starting copy
// of a module made of the input's two halves.

#include "OutilsFuzz.h"

#include "CompilationModule.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    const QByteArray octets(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString texte = QString::fromUtf8(octets);
    const QHash<int, QString> textes = {{4179, QStringLiteral("COMMENTAIRE")},
                                        {4180, QStringLiteral("END")},
                                        {4182, QStringLiteral("TITRE PARAGRAPHE")}};
    CompilationModule::Regles regles;
    regles.bannis = CompilationModule::LireBannis(octets).mid(0, 40);   // a list of the size of a real one
    regles.attente = CompilationModule::LireAttente(octets, QStringLiteral("Essai"));
    // The input as it stands, and after a header that makes it a content module.
    CompilationModule::Compiler(texte, QStringLiteral("fuzz.txt"), textes, regles);
    CompilationModule::Compiler(QStringLiteral("@module Essai\n@langue FR\n@famille 1\n@entete {\\rtf1\n@contenu oui\n"
                                               "@court DONNEES\n= {ESPACE}\n= {TITRE}\nx\n") +
                                    texte,
                                QStringLiteral("fuzz.txt"), textes, regles);
    const qsizetype moitie = texte.size() / 2;
    // A starting copy whose own source and whose copied module are the two halves of the input.
    QStringList fautes;
    const QString copie = CompilationModule::Reprendre(
        QStringLiteral("@reprendre Autre\n") + texte.left(moitie), QStringLiteral("fuzz.txt"),
        [&](const QString&) { return texte.mid(moitie); }, fautes);
    CompilationModule::Compiler(copie, QStringLiteral("fuzz.txt"), textes, regles);
    CompilationModule::Similarite(texte.left(moitie), texte.mid(moitie));
    CompilationModule::PhraseBannie(texte, regles.bannis);
    CompilationModule::Mots(texte);
    return 0;
}

#pragma once
// The coverage of an interpretation module: the keys a text asks, written in the tokens of the
// module sources ("{P4}^{P0}°090"), against the keys each language's source holds, with the keys
// known to be still unwritten listed in datagen/modules/couverture/EnAttente.<Module>.tsv (module,
// key in tokens, reason), a list that may only shrink.
//
// With VELMOR_COUVERTURE_MODULES=<folder> a run writes there, for each module it checks, the
// pending list it finds (EnAttente.<Module>.tsv) and every key asked grouped in blocks
// (Clefs<Module>.txt), the lists the writers work from; see datagen/modules/README.md.
// Needs VELMOR_SOURCE_DIR and the library compilation_modules.

#include "CompilationModule.h"
#include "core/LangueTextes.h"
#include "texts/Abreviations.h"
#include "texts/DocumentTexte.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include "core/CartesSlots.h"

#include <functional>
#include <map>
#include <random>
#include <set>

namespace essai {

// The four languages of the program's modules.
inline const QStringList kLanguesModules{QStringLiteral("FR"), QStringLiteral("US"), QStringLiteral("IT"),
                                         QStringLiteral("SP")};

// A random birth in slot s between 1800 and 2100, anywhere between 60 S and 65 N, in universal
// time; with `sexe`, a random sex too (the studies and portraits have texts by sex).
inline void NaissanceAleatoire(std::mt19937& alea, size_t s, bool sexe)
{
    std::uniform_real_distribution<double> jour(-73048.0, 36525.0);
    std::uniform_real_distribution<float> latitude(-60.0f, 65.0f), longitude(-180.0f, 180.0f);
    JourJulienSlot[s] = jour(alea);
    LatitudeLieuSlot[s] = latitude(alea);
    LongitudeLieuSlot[s] = longitude(alea);
    CalendrierSlot[s] = 0;
    DecalageUTSlot[s] = 0;
    TypeDecalageSlot[s] = 3;
    if (sexe) ComplementsSlot[s].Sexe = (alea() & 1) ? QStringLiteral("F") : QStringLiteral("M");
}

// The codes of a language back to the source tokens (the lowest point number wins a shared code).
inline std::map<QString, QString> TableJetonsCouverture(int16_t langue)
{
    GestionShowTextes::InitAbreviations(langue, true);
    std::map<QString, QString> t;
    for (int p = 46; p >= 0; --p) t[TableAbreviations[p]] = QStringLiteral("{P%1}").arg(p);
    for (int s = 1; s <= 12; ++s) t[TableAbreviations[s - 13]] = QStringLiteral("{S%1}").arg(s);
    for (int16_t h = 1; h <= 12; ++h) t[GestionShowTextes::CodeMaisonTexte(h)] = QStringLiteral("{M%1}").arg(h);
    return t;
}

// A key in tokens: its tag pairs out ("TITRE|TI|..." is read by "TITRE"), each code between the
// separators of the keys (blank, "^" joining two points, "°" marking the natal point, ":" after
// the solar-return prefix "RS") as its token.
inline QString ClefEnJetons(const QString& clef, const std::map<QString, QString>& table)
{
    // The program looks keys up in capitals ("Dom SOL GEN" reads the paragraph "DOM SOL GEN").
    const QString k = clef.section(u'|', 0, 0).trimmed().toUpper();
    QString r, mot;
    auto finir = [&] {
        const auto it = mot.isEmpty() ? table.end() : table.find(mot);
        if (it != table.end()) {
            r += it->second;
        } else if (mot.size() > 3 && mot[3].isDigit() && table.count(mot.left(3))) {
            r += table.at(mot.left(3)) + mot.mid(3);   // a code glued to an aspect's angle: "SOL180GEN"
        } else {
            r += mot;
        }
        mot.clear();
    };
    for (const QChar c : k) {
        if (c == u' ' || c == u'^' || c == u':' || c == QChar(0x00b0)) {
            finir();
            if (c != u' ' || !r.endsWith(u' ')) r += c;
        } else {
            mot += c;
        }
    }
    finir();
    return r;
}

// The keys of the text document just built, of section 0 or of every section (the variable and
// level entries and the overflow mark out).
inline void NoterClefsDocument(std::set<QString>& clefs, const std::map<QString, QString>& table, bool toutes = false)
{
    if (!DocumentTexte.Dimensionne()) return;
    const size_t sections = toutes ? DocumentTexte.NbClefs.size() : 1;
    for (size_t s = 0; s < sections; ++s) {
        for (int i = 1; i <= DocumentTexte.NbClefs[s]; ++i) {
            const QString c = DocumentTexte.Clefs[s].value(i);
            // A full section's last entry is the overflow mark, no key of the module.
            if (!c.isEmpty() && !c.startsWith(u'~') && !c.startsWith(u'$') &&
                !c.startsWith(QStringLiteral("End from program")))
                clefs.insert(ClefEnJetons(c, table));
        }
    }
}

// The shape of a key in tokens, its block in the writers' lists: a point "P", a sign "S", a house
// "M", a number "9" ("{P0}^{P4}°090" gives "P^P°999", "AMO SOL LUN +++ 03" in French codes
// "AMO P P +++ 99").
inline QString FormeClef(const QString& clefJetons)
{
    static const QRegularExpression point(QStringLiteral("\\{P\\d+\\}")), signe(QStringLiteral("\\{S\\d+\\}")),
        maison(QStringLiteral("\\{M\\d+\\}")), chiffre(QStringLiteral("\\d"));
    QString f = clefJetons;
    f.replace(point, QStringLiteral("P")).replace(signe, QStringLiteral("S")).replace(maison, QStringLiteral("M"));
    return f.replace(chiffre, QStringLiteral("9"));
}

inline QByteArray LireFichierCouverture(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct BilanCouverture {
    QStringList fautes;                               // what the test reports
    std::map<QString, int> presentes;                 // language -> keys asked the source holds
    std::map<QString, int> manquantes;                // language -> keys asked the source lacks
    int listees = 0;                                  // rows of the pending list
};

// The keys each language's text asks of `module` (in tokens) against its source in that language:
// a key missing in a language and not listed, a listed key now written in every language that
// asks it, or never asked. `bloc`
// names the block a key belongs to in the writers' list (blocks in the order of their names).
// `jetons` false: the module's keys are fixed codes, the same in every language, compared as
// written (the study engine's modules).
inline BilanCouverture VerifierCouverture(const QString& module, const QStringList& langues,
                                          const std::map<QString, std::set<QString>>& demandeesLangue,
                                          const std::function<QString(const QString&)>& bloc, bool jetons = true,
                                          bool listeClefs = true)
{
    std::set<QString> demandees;
    for (const auto& [l, clefs] : demandeesLangue) demandees.insert(clefs.begin(), clefs.end());
    BilanCouverture b;
    const QString racine = QStringLiteral(VELMOR_SOURCE_DIR "/");
    const int16_t langueTextes = LangueTextes;
    std::map<QString, QStringList> manquantes;   // key -> the languages that lack it
    for (const QString& code : langues) {
        const QString chemin =
            racine + QStringLiteral("datagen/modules/sources/") + module + u'.' + code + QStringLiteral(".txt");
        const QByteArray source = LireFichierCouverture(chemin);
        if (source.isEmpty()) {
            b.fautes << QStringLiteral("%1 has no source").arg(chemin);
            continue;
        }
        const auto r =
            CompilationModule::Compiler(QString::fromUtf8(source), chemin,
                                        CompilationModule::LireTextesLangue(racine + QStringLiteral("langlib/texts/") +
                                                                            code + QStringLiteral(".txt")));
        if (!r.erreurs.isEmpty()) b.fautes << r.erreurs;
        const int16_t l = int16_t(
            QStringList{QStringLiteral("FR"), QStringLiteral("US"), QStringLiteral("IT"), QStringLiteral("SP")}.indexOf(
                code) +
            1);
        const auto table = jetons ? TableJetonsCouverture(l) : std::map<QString, QString>();
        std::set<QString> presentes;
        for (const QString& k : r.clefs) presentes.insert(ClefEnJetons(k, table));
        const auto asked = demandeesLangue.find(code);
        if (asked == demandeesLangue.end()) continue;
        for (const QString& k : asked->second) {
            if (presentes.count(k)) {
                ++b.presentes[code];
            } else {
                ++b.manquantes[code];
                manquantes[k] << code;
            }
        }
    }
    GestionShowTextes::InitAbreviations(langueTextes, true);
    const QString fichier = QStringLiteral("EnAttente.%1.tsv").arg(module);
    const QStringList listees = CompilationModule::LireAttente(
        LireFichierCouverture(racine + QStringLiteral("datagen/modules/couverture/") + fichier), module);
    b.listees = int(listees.size());

    if (const QByteArray dossier = qgetenv("VELMOR_COUVERTURE_MODULES"); !dossier.isEmpty()) {
        const QString d = QString::fromLocal8Bit(dossier) + u'/';
        QString tsv = QStringLiteral("# Keys the %1 texts ask that the module lacks in at least one language.\n"
                                     "# module\tkey in tokens\treason\n")
                          .arg(module);
        for (const auto& [k, ls] : manquantes)
            tsv += QStringLiteral("%1\t%2\tnot written in %3\n").arg(module, k, ls.join(u' '));
        QSaveFile f(d + fichier);
        if (f.open(QIODevice::WriteOnly)) {
            f.write(tsv.toUtf8());
            f.commit();
        }
        std::map<QString, QStringList> blocs;
        for (const QString& k : demandees) blocs[bloc(k)] << k;
        QString liste = QStringLiteral("# Every key the %1 texts ask, one a line, in the tokens of the sources;\n"
                                       "# the kinds of key are explained in Clefs.md.\n")
                            .arg(module);
        for (const auto& [nom, clefs] : blocs)
            liste += QStringLiteral("\n# %1 (%2 keys)\n").arg(nom).arg(clefs.size()) + clefs.join(u'\n') + u'\n';
        QSaveFile g(d + QStringLiteral("Clefs%1.txt").arg(module));
        if (listeClefs && g.open(QIODevice::WriteOnly)) {
            g.write(liste.toUtf8());
            g.commit();
        }
    }

    for (const auto& [k, ls] : manquantes)
        if (!listees.contains(k))
            b.fautes
                << QStringLiteral("%1 lacks \"%2\" in %3 (not listed in %4)").arg(module, k, ls.join(u' '), fichier);
    for (const QString& k : listees) {
        if (!demandees.count(k))
            b.fautes << QStringLiteral("\"%1\" is listed in %2 but no %3 text asks it").arg(k, fichier, module);
        else if (!manquantes.count(k))
            b.fautes << QStringLiteral(
                            "\"%1\" is listed in %2 but is written in every language that asks it: remove it")
                            .arg(k, fichier);
    }
    return b;
}

// The same keys asked in every language.
inline BilanCouverture VerifierCouverture(const QString& module, const QStringList& langues,
                                          const std::set<QString>& demandees,
                                          const std::function<QString(const QString&)>& bloc, bool jetons = true) {
    std::map<QString, std::set<QString>> parLangue;
    for (const QString& l : langues) parLangue[l] = demandees;
    return VerifierCouverture(module, langues, parLangue, bloc, jetons);
}

}  // namespace essai

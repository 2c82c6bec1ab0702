// The school presets file and the orb sections of Config2.dat: any text is read without failing;
// a presets file that is accepted holds only instructions whose fields the reader checked (so
// that applying one cannot index outside the option arrays), and an orb section gives at most 80
// values.

#include "dialoguesoptions/LectureEcoles.h"

#include <QString>
#include <QStringList>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lignes = texte.split(u'\n');
    Ecoles::Table t;
    QString erreur;
    if (Ecoles::LireTable(lignes, t, &erreur)) {
        if (t.liste.empty() || !erreur.isEmpty()) std::abort();
        for (const Ecoles::Regle& r : t.regles) {
            const QStringList& a = r.instruction.arguments;
            int de = 0, fin = 0;
            const QString& v = r.instruction.verbe;
            if ((v == u"int" || v == u"int2") && (!Ecoles::Lecture::Plage(a.value(0), 0, 500, de, fin) || fin > 500))
                std::abort();
            if (v == u"points") {
                std::vector<int> p;
                if (!Ecoles::Lecture::Points(a.value(1), p)) std::abort();
                for (int x : p)
                    if (x < 0 || x > 46) std::abort();
            }
        }
        for (const auto& [e, l] : t.limites)
            if (l.first < 0 || l.first > 46 || l.second < 0 || l.second > 46) std::abort();
    } else if (!t.regles.empty() || !t.liste.empty() || !erreur.startsWith(QStringLiteral("line "))) {
        std::abort();
    }
    for (const QString& nom : {QStringLiteral("DIRUZUZE"), QStringLiteral("HEINDEL")}) {
        std::vector<int16_t> v;
        bool trouvee = false;
        const bool lu = Ecoles::LireSection(lignes, nom, v, trouvee, &erreur);
        if (v.size() > 80 || (!lu && !v.empty()) || (!trouvee && !v.empty())) std::abort();
    }
    return 0;
}

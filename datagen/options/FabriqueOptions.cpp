// Makes the factory options file from the catalogue of option slots.
//
//   FabriqueOptions <Slots.tsv> <Options.Bak>
//
// Every row of the catalogue gives one slot its factory value (column 5); slots without a row
// keep 0 or the empty text. The arrays are written by the options store's own writer, then the
// validation that follows every load is run on a copy: a factory value that it would clamp,
// default or migrate is a fault of the catalogue, reported with its slot, and nothing is written.

#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/OptionsFichier.h"
#include "options/ValidationOptions.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

void Erreur(const QString& texte) { std::fprintf(stderr, "FabriqueOptions: %s\n", qPrintable(texte)); }

// A number of the catalogue, or a colour written RGB(r,g,b) (red in the low byte).
bool LireNombre(const QString& texte, double& valeur) {
    static const QRegularExpression rgb(QStringLiteral("^RGB\\((\\d+),(\\d+),(\\d+)\\)$"));
    const auto m = rgb.match(texte);
    if (m.hasMatch()) {
        const int r = m.captured(1).toInt(), g = m.captured(2).toInt(), b = m.captured(3).toInt();
        if (r > 255 || g > 255 || b > 255) return false;
        valeur = r | (g << 8) | (b << 16);
        return true;
    }
    bool ok = false;
    valeur = texte.toDouble(&ok);
    return ok;
}

bool LireTexte(const QString& texte, QString& valeur) {
    if (texte.size() < 2 || !texte.startsWith(u'"') || !texte.endsWith(u'"')) return false;
    valeur = texte.mid(1, texte.size() - 2);
    return true;
}

template <typename T, std::size_t N>
bool Ranger(std::array<T, N>& tableau, int index, const QString& texte) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) return false;
    if constexpr (std::is_same_v<T, QString>) {
        return LireTexte(texte, tableau[index]);
    } else {
        double v = 0;
        if (!LireNombre(texte, v)) return false;
        if constexpr (std::is_integral_v<T>) {
            if (v != static_cast<double>(static_cast<int64_t>(v))) return false;
            if (v < static_cast<double>(std::numeric_limits<T>::min()) ||
                v > static_cast<double>(std::numeric_limits<T>::max()))
                return false;
        }
        tableau[index] = static_cast<T>(v);
        return true;
    }
}

bool Ranger(const QString& tableau, int index, const QString& texte) {
    if (tableau == u"OptInt") return Ranger(OptInt, index, texte);
    if (tableau == u"OptInt2") return Ranger(OptInt2, index, texte);
    if (tableau == u"OptStr") return Ranger(OptStr, index, texte);
    if (tableau == u"OptCouleur") return Ranger(OptCouleur, index, texte);
    if (tableau == u"OptReel") return Ranger(OptReel, index, texte);
    if (tableau == u"OptSimple") return Ranger(OptSimple, index, texte);
    if (tableau == u"OptZod") return Ranger(OptZod, index, texte);
    if (tableau == u"OptPointsDef") return Ranger(OptPointsDef, index, texte);
    if (tableau == u"OptMiPoints") return Ranger(OptMiPoints, index, texte);
    return false;
}

template <typename T, std::size_t N>
void Comparer(const char* nom, const std::array<T, N>& avant, const std::array<T, N>& apres, int& ecarts) {
    for (std::size_t i = 0; i < N; ++i) {
        if (avant[i] == apres[i]) continue;
        ++ecarts;
        if constexpr (std::is_same_v<T, QString>)
            Erreur(QStringLiteral("%1(%2): \"%3\" becomes \"%4\" on validation")
                       .arg(QLatin1String(nom))
                       .arg(i)
                       .arg(avant[i], apres[i]));
        else
            Erreur(QStringLiteral("%1(%2): %3 becomes %4 on validation")
                       .arg(QLatin1String(nom))
                       .arg(i)
                       .arg(static_cast<double>(avant[i]))
                       .arg(static_cast<double>(apres[i])));
    }
}

QString OrdrePointsDemarrage() {
    QString ordre;
    for (int p : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 19, 21, 22, 14, 15, 18, 12, 13, 16, 10, 11})
        ordre += QStringLiteral("%1").arg(p, 2, 10, QLatin1Char('0'));
    for (int p = 26; p <= 46; ++p) ordre += QString::number(p);
    return ordre;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        Erreur(QStringLiteral("usage: FabriqueOptions <Slots.tsv> <Options.Bak>"));
        return 2;
    }
    QFile catalogue(args[1]);
    if (!catalogue.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Erreur(QStringLiteral("cannot read %1").arg(args[1]));
        return 1;
    }
    QTextStream flux(&catalogue);
    flux.setEncoding(QStringConverter::Utf8);
    int numero = 0, fautes = 0;
    while (!flux.atEnd()) {
        const QString ligne = flux.readLine();
        if (++numero == 1 || ligne.isEmpty()) continue;   // header
        const QStringList champs = ligne.split(u'\t');
        bool ok = champs.size() == 6;
        const int index = ok ? champs[1].toInt(&ok) : -1;
        if (!ok || !Ranger(champs[0], index, champs[4])) {
            Erreur(QStringLiteral("%1, line %2: bad row").arg(args[1]).arg(numero));
            ++fautes;
        }
    }
    if (fautes) return 1;

    // The factory values must be a fixed point of the validation, run as at start-up: the points
    // are offered in the display order that the main window builds then (0 to 9, the angles,
    // the Black Moons, the nodes, then 26 to 46; not 17, 23, 24 and 25), and the moving points of
    // the date searches leave out the IC and the Descendant.
    OrdrePointsListe = OrdrePointsDemarrage();
    const InstantaneOptions valeurs = InstantaneOptions::Prendre();
    OPNEW::ValiderOptions();
    InstantaneOptions valide = InstantaneOptions::Prendre();
    int ecarts = 0;
    Comparer("OptInt", valeurs.Int, valide.Int, ecarts);
    Comparer("OptInt2", valeurs.Int2, valide.Int2, ecarts);
    Comparer("OptStr", valeurs.Str, valide.Str, ecarts);
    Comparer("OptCouleur", valeurs.Couleur, valide.Couleur, ecarts);
    Comparer("OptReel", valeurs.Reel, valide.Reel, ecarts);
    Comparer("OptSimple", valeurs.Simple, valide.Simple, ecarts);
    Comparer("OptZod", valeurs.Zod, valide.Zod, ecarts);
    Comparer("OptPointsDef", valeurs.PointsDef, valide.PointsDef, ecarts);
    Comparer("OptMiPoints", valeurs.MiPoints, valide.MiPoints, ecarts);
    if (ecarts) return 1;
    valeurs.Remettre();

    if (!OPNEW::LireEcrireFichierOptions(0, args[2], true)) {
        Erreur(QStringLiteral("cannot write %1").arg(args[2]));
        return 1;
    }
    return 0;
}

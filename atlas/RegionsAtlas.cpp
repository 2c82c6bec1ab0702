/*
 * Finds the runs of town records that belong to the current entry level's place and turns them
 * into lines of the town chooser. ListerVillesNiveau asks PlagesVillesNiveau for the ranges, which
 * are the level's own range or, failing that, those PlagesRegionsPays collects by scanning the
 * atlas index. The level's range, key and number come from shared arrays, so the country search
 * must have filled them first. RegionFrancaiseInconnue stands apart and only tests a text.
 */
#include "atlas/RegionsAtlas.h"

#include "atlas/Atlas.h"
#include "atlas/AtlasSaisie.h"
#include "atlas/PaysEte.h"
#include "core/Enregistrement.h"
#include "core/EntierSur.h"
#include "core/MiseEnForme.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The country part of a place's name (before its "#", trimmed, upper case) and whether the name
// has nothing after the "#" (a divided country's own record). Empty for an undivided country.
QString PartiePays(int32_t numero, bool* regionVide = nullptr)
{
    QString groupes, brut, affiche;
    S0A::GetNomPaysRegion(numero, groupes, brut, affiche);
    const qsizetype diese = brut.indexOf(u'#');
    // The "#" itself must be present: an undivided country has no region either, but must not pass
    // for a divided country's own record.
    if (regionVide) *regionVide = diese >= 0 && brut.mid(diese + 1).trimmed().isEmpty();
    return diese >= 0 ? brut.left(diese).trimmed().toUpper() : QString();
}

}  // namespace

namespace Geo {

QList<PlageVilles> PlagesRegionsPays(int32_t numero)
{
    QList<PlageVilles> plages;
    bool tete = false;
    const QString pays = PartiePays(numero, &tete);
    if (!tete || pays.isEmpty()) return plages;
    FichierEnregistrements f(CheminIndexAtlas, Atlas::kTailleIndex);
    if (CheminIndexAtlas.isEmpty() || !f.ouvrirLecture()) return plages;
    Enregistrement e(Atlas::kTailleIndex), suivant(Atlas::kTailleIndex);
    for (qint64 r = 1; f.lire(r, e); ++r) {
        const Atlas::EnregIndexAtlas idx = Atlas::LireIndex(e);
        if (idx.fin()) break;
        // A range ends where the next index record begins, so a record without a readable
        // successor cannot give one. The country's own record is passed over.
        if (idx.numero() == numero || !f.lire(r + 1, suivant)) continue;
        bool autreTete = false;
        if (PartiePays(idx.numero(), &autreTete) != pays || autreTete) continue;
        PlageVilles p;
        // The index holds twice the record number: 2468 stands for record 1234.
        p.premier = Vb::EntierTronque<qint64>(idx.DoublePremierEnreg / 2.0f);
        p.fin = Vb::EntierTronque<qint64>(Atlas::LireIndex(suivant).DoublePremierEnreg / 2.0f);
        p.cle = idx.CleCodage;
        p.numero = idx.numero();
        // A region without towns starts where its successor starts; its empty range is dropped
        // here.
        if (p.premier > 0 && p.fin > p.premier) plages << p;
    }
    return plages;
}

QList<PlageVilles> PlagesVillesNiveau()
{
    const int n = AtlasAide::Niveau();
    PlageVilles propre;
    propre.premier = Vb::EntierTronque<qint64>(PremierEnregAtlas[n]);
    propre.fin = Vb::EntierTronque<qint64>(FinEnregAtlas[n]);
    propre.cle = CleAtlas[n];
    propre.numero = CodePaysAtlas[n];
    if (propre.premier > 0 && propre.fin > propre.premier) return {propre};
    if (propre.numero <= 0) return {};
    return PlagesRegionsPays(propre.numero);
}

bool RegionFrancaiseInconnue(const QString& cle)
{
    const QString france = MiseEnForme::SansAccents(0, NomFrance.trimmed()).toUpper();
    // The blank after the name is part of the test, so "FRANCE" alone fails, as does a longer word
    // that merely begins with it.
    if (france.isEmpty() || !cle.startsWith(france + u' ')) return false;
    const QString region = cle.mid(france.size()).trimmed();
    return !region.isEmpty() && !region.startsWith(u'(');
}

int32_t ListerVillesNiveau(const QString& lettres)
{
    const int n = AtlasAide::Niveau();
    FichierEnregistrements f(CheminDonneesAtlas, Atlas::kTailleVille);
    if (CheminDonneesAtlas.isEmpty() || !f.ouvrirLecture()) return 0;
    const QList<PlageVilles> plages = PlagesVillesNiveau();
    // (key of the name, line): the towns of several regions are merged by their names.
    std::vector<std::pair<QString, QString>> lignes;
    Enregistrement e(Atlas::kTailleVille);
    for (const PlageVilles& p : plages) {
        QString region;
        // Only a range taken from a region has a number other than the level's own, so only its
        // towns get the region suffix.
        if (p.numero != CodePaysAtlas[n]) {
            QString groupes, brut, affiche;
            S0A::GetNomPaysRegion(p.numero, groupes, brut, affiche);
            region = AtlasAide::kParagraphe + affiche.trimmed().toUpper();
        }
        for (qint64 r = p.premier; r < p.fin && f.lire(r, e); ++r) {
            const Atlas::EnregVilleAtlas v = Atlas::LireVille(e);
            QString nom = v.NomLieu;
            while (nom.startsWith(u' ')) nom.remove(0, 1);
            // The key of the first letter is compared, so an accented initial is found under its
            // plain letter. Leading blanks have to be gone by now.
            if (lettres != QLatin1String("AZ") && Atlas::Cle(nom.left(1)) != lettres) continue;
            if (p.numero == 9004) nom.remove(QStringLiteral(" Islas Baleares"));
            nom.replace(QStringLiteral("   "), QStringLiteral("  "));
            nom = nom.trimmed();
            // Each range has its own coordinate key; another region's key would decode wrong
            // positions.
            const QString coordonnees = S0A::TexteCoordonneesLieu(Atlas::DecoderLatitude(v.LatitudeCodee, p.cle),
                                                                  Atlas::DecoderLongitude(v.LongitudeCodee, p.cle));
            lignes.emplace_back(Atlas::Cle(nom), nom + coordonnees.toLower() + region);
        }
    }
    // A single range keeps the order of the file. The stable sort leaves towns with equal keys in
    // the order of their regions.
    if (plages.size() > 1)
        std::stable_sort(lignes.begin(), lignes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The lines are appended; whatever the list already holds stays in front of them.
    for (const auto& l : lignes) ListeVillesChoix << l.second;
    return static_cast<int32_t>(lignes.size());
}

}  // namespace Geo

/*
 * Puts the atlas globals into a known state before a test and replaces the entry form with
 * callbacks working on a plain in-memory record. A test fills in that record, runs a search, then
 * checks what the callbacks wrote back. The globals outlive a test while the record does not, so
 * set-up and tear-down must stay paired. Tests that need known towns instead of the shipped atlas
 * can write their own index and data files into a folder.
 */
#pragma once
// Shared set-up of the atlas tests: the French library, the generated atlas files, the country
// list, and entry services that record what the searches put into the entry form.

#include "atlas/Atlas.h"
#include "atlas/AtlasSaisie.h"
#include "atlas/BaseVilles.h"
#include "atlas/EtatSaisie.h"
#include "atlas/PaysEte.h"
#include "atlas/ServicesSaisie.h"
#include "atlas/ZvTemps.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/Enregistrement.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "langue_test.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

// What the entry form of the current level received.
struct FormulaireEnregistre {
    std::vector<std::pair<int16_t, double>> coordonnees;    // AfficherCoordonnee
    std::vector<std::pair<int16_t, QString>> champs;        // RemplirChampsDepuisLigne
    QStringList messages;
    std::vector<int32_t> couleurs;
    QString zone, ville, pays = QStringLiteral("FRANCE"), textePays = QStringLiteral("France");
    QStringList appliquees;
    QString choix;              // the line the list chooser gives (empty: cancelled)
    QStringList titres;
    bool baseCochee = false, villeAtlas = true, heures = false;
    QString tagLat, tagLon;
};

class AtlasTest : public ::testing::Test {
protected:
    // The ASSERT checks leave this method at once, and googletest then skips the test body but
    // still runs TearDown.
    void SetUp() override
    {
        ASSERT_TRUE(langue.charge());
        ASSERT_TRUE(dossierGeo.isValid());
        DossierEte = QStringLiteral(VELMOR_DATA_DIR);
        NomFrance = Ressources::Texte(9076);
        CodeDemarrage = 0;
        NiveauxSaisie.NiveauSaisieCourant = 0;
        IndexPaysNiveau.fill(-1);
        // The trailing slash matters because file names are appended directly to the folder, as
        // EcrireAtlas does.
        DossierGeo = dossierGeo.path() + u'/';
        Ete::ChoisirFichiersAtlas();
        ASSERT_TRUE(AtlasComplet) << "GeoAll11 files missing in " << VELMOR_DATA_DIR;
        S0A::ConstruireListePaysEte();
        Geo::ConstruireGroupes();
        CheminBaseVilles.clear();
        LongitudeSaisie = 0;
        LatitudeSaisie = 0;
        ListeVillesChoix.clear();
        FlagAbandon = false;
        Installer();
    }
    // The callbacks hold a pointer to form, which dies with the fixture, so they are dropped here
    // before it is destroyed.
    void TearDown() override
    {
        servicesSaisie = ServicesSaisie{};
        servicesAtlas = ServicesAtlas{};
        CheminBaseVilles.clear();
        DossierGeo.clear();
    }
    void Installer()
    {
        auto* f = &form;
        servicesSaisie.AfficherCoordonnee = [f](int16_t g, double v) { f->coordonnees.emplace_back(g, v); };
        servicesSaisie.AfficherMessageSaisie = [f](const QString& t, int32_t c) {
            f->messages << t;
            f->couleurs.push_back(c);
        };
        // Getters read the record when called, so a test can still change its fields after SetUp.
        servicesSaisie.GetPays = [f] { return f->pays; };
        servicesSaisie.GetTextePays = [f] { return f->textePays; };
        // Zone and town are written and read back through the same fields, so a value set by a
        // search is what later reads return.
        servicesSaisie.SetTexteZone = [f](const QString& z) { f->zone = z; };
        servicesSaisie.TexteVille = [f] { return f->ville; };
        servicesAtlas.TexteZone = [f] { return f->zone; };
        servicesAtlas.BaseCochee = [f] { return f->baseCochee; };
        servicesAtlas.VilleAtlasCochee = [f] { return f->villeAtlas; };
        servicesAtlas.HeuresCochees = [f] { return f->heures; };
        servicesAtlas.SetHeuresCochees = [f](bool h) { f->heures = h; };
        servicesAtlas.SetTexteVille = [f](const QString& v) { f->ville = v; };
        servicesAtlas.TagLatitude = [f] { return f->tagLat; };
        servicesAtlas.TagLongitude = [f] { return f->tagLon; };
        servicesAtlas.RemplirChampsDepuisLigne = [f](int16_t g, const QString& t) { f->champs.emplace_back(g, t); };
        servicesAtlas.AppliquerVilleChoisie = [f](const QString& l) { f->appliquees << l; };
        servicesAtlas.ChoisirDansListe = [f](const QString& titre, int) {
            f->titres << titre;
            // An empty choice doubles as the cancel button.
            DialogueAnnule = f->choix.isEmpty();
            return f->choix;
        };
    }
    // The coordinate shown last for a kind (1 latitude, 2 longitude); 999 when none.
    double Coordonnee(int16_t genre) const
    {
        // Searched from the back, since each display appends and the latest value counts.
        for (auto it = form.coordonnees.rbegin(); it != form.coordonnees.rend(); ++it)
            if (it->first == genre) return it->second;
        return 999.0;
    }
    LangueChargee langue{1, QStringLiteral("FR")};
    QTemporaryDir dossierGeo;
    FormulaireEnregistre form;
};

// A small atlas written by the test: countries with their towns (name, latitude, longitude).
struct VilleFixture {
    QString nom;
    double lat, lon;
    int16_t fuseau = 0;
};
struct PaysFixture {
    int32_t numero;
    int16_t cle;
    std::vector<VilleFixture> villes;
};

// The folder must end with a separator. A failed ASSERT returns only from this function, not from
// the calling test.
inline void EcrireAtlas(const QString& dossier, const std::vector<PaysFixture>& pays)
{
    FichierEnregistrements idx(dossier + QStringLiteral("Geo11.idx"), Atlas::kTailleIndex);
    FichierEnregistrements dat(dossier + QStringLiteral("Geo11.dat"), Atlas::kTailleVille);
    ASSERT_TRUE(idx.ouvrirEcriture());
    ASSERT_TRUE(dat.ouvrirEcriture());
    // Record numbers start at 1; r runs on across countries.
    qint64 r = 1, k = 1;
    for (const PaysFixture& p : pays) {
        Enregistrement e(Atlas::kTailleIndex);
        e.ecrireTexte(0, 15, QStringLiteral("%1").arg(p.numero - 9000, 3, 10, QChar(u'0')));
        // Byte 4 lies inside the 15-byte text field, so the key must be written after the text.
        // Only its low byte is stored, while the coordinates below use the whole key, so keep it
        // within 0 to 255.
        e.ecrireOctet(4, static_cast<uint8_t>(p.cle));
        e.ecrireSingle(15, static_cast<float>(p.villes.size()));
        // Twice the number of the country's first town record: with countries of 3 and 2 towns,
        // the index holds 2, then 8.
        e.ecrireSingle(19, static_cast<float>(2 * r));
        idx.ecrire(k++, e);
        for (const VilleFixture& v : p.villes) {
            Enregistrement d(Atlas::kTailleVille);
            d.ecrireTexte(0, 50, v.nom);
            // These values fall inside the 50-byte name field, so they must follow the name; a
            // name longer than 35 bytes loses its end. Latitude is multiplied by key plus
            // constant, longitude divided by its own sum, which must not be zero.
            d.ecrireSingle(35, static_cast<float>(v.lat * (p.cle + Atlas::kConstanteLatitude)));
            d.ecrireSingle(39, static_cast<float>(v.lon / (p.cle + Atlas::kConstanteLongitude)));
            d.ecrireInt16(43, v.fuseau);
            dat.ecrire(r++, d);
        }
    }
    // The closing record points just past the last town, 12 in the example of 3 and 2 towns.
    Enregistrement fin(Atlas::kTailleIndex);
    fin.ecrireTexte(0, 15, QStringLiteral("FIN"));
    fin.ecrireSingle(19, static_cast<float>(2 * r));
    idx.ecrire(k, fin);
}

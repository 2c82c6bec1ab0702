#pragma once
// Shared set-up of the entry-form tests: the French library, the generated atlas and summer-time
// files, an empty entry form, chart slots without data, and a recorder of Temp.Do0.

#include "atlas/Atlas.h"
#include "atlas/AtlasSaisie.h"
#include "atlas/ZvTemps.h"
#include "atlas/EtatSaisie.h"
#include "atlas/Ete.h"
#include "atlas/PaysEte.h"
#include "atlas/ServicesSaisie.h"
#include "charts/Saisie.h"
#include "common/LangueChargee.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "options/Options.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/OptionsVoisins.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <vector>

// The non-empty lines of a file, trimmed.
inline QStringList Lignes(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList l;
    for (const QByteArray& x : f.readAll().split('\n'))
        if (!x.trimmed().isEmpty()) l << QString::fromLatin1(x.trimmed());
    return l;
}

class SaisieTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(langue.charge());
        ASSERT_TRUE(dossier.isValid());
        DossierEte = QStringLiteral(VELMOR_DATA_DIR);
        NomFrance = Ressources::Texte(9076);
        CodeDemarrage = 0;
        OrdreDate = QStringLiteral("JMA");
        DossierGeo = dossier.path() + QStringLiteral("/geo/");
        DossierDocuments = dossier.path() + u'/';
        documentsCourt = DossierDocumentsCourt;
        DossierDocumentsCourt = QStringLiteral("Documents/Velmor11/");   // the short form the messages show
        Ete::ChoisirFichiersAtlas();
        ASSERT_TRUE(AtlasComplet) << "GeoAll11 files missing in " << VELMOR_DATA_DIR;
        S0A::ConstruireListePaysEte();
        Geo::ConstruireGroupes();
        CheminBaseVilles.clear();
        FormulaireSaisie = EtatFormulaireSaisie{};
        NiveauxSaisie = TypeNiveauxSaisie{};
        IndexPaysNiveau.fill(-1);
        SaisieSimplifiee = ValidationEnCours = VerrouMessages = false;
        ComptePaysIntrouvable = 0;
        FlagAbandon = DialogueAnnule = false;
        BasculeVersSimplifiee = ChangementFormSaisie = false;
        for (int s = 0; s < kNombreSlots; ++s) ViderSlot(s);
        OptStr.fill(QString());
        OptSimple.fill(0.0f);
        fichiers.clear();
        OptionsVoisins::services.LigneFichiers = [this](int n) { return fichiers[n]; };
        OptionsVoisins::services.DefinirLigneFichiers = [this](int n, const QString& v) { fichiers[n] = v; };
        OptionsVoisins::services.SauverFichiers = [] {};
        servicesEntree = ServicesEntree{};
        servicesEntree.TempDo0 = [this](bool lecture, std::array<QString, 4>& l, std::array<QString, 4>& c) {
            if (lecture) {
                if (!tempDo0) return false;
                l = tempLignes;
                c = tempChemins;
                return true;
            }
            ++ecrituresTempDo0;
            tempDo0 = true;
            tempLignes = l;
            tempChemins = c;
            return true;
        };
        Saisie::Installer();
        CommandeCarte = 249;
        CommandePrecedente = 249;
    }
    void TearDown() override
    {
        servicesSaisie = ServicesSaisie{};
        servicesAtlas = ServicesAtlas{};
        servicesEntree = ServicesEntree{};
        OptionsVoisins::services.LigneFichiers = nullptr;
        OptionsVoisins::services.DefinirLigneFichiers = nullptr;
        OptionsVoisins::services.SauverFichiers = nullptr;
        DossierGeo.clear();
        DossierDocumentsCourt = documentsCourt;
    }
    QString documentsCourt;
    static void ViderSlot(int s)
    {
        JourJulienSlot[size_t(s)] = kSansDate;
        DecalageUTSlot[size_t(s)] = 99.0f;
        TypeDecalageSlot[size_t(s)] = 1;
        NomSlot[size_t(s)].clear();
        PrenomSlot[size_t(s)].clear();
        PaysSlot[size_t(s)].clear();
        ZoneSlot[size_t(s)].clear();
        VilleSlot[size_t(s)].clear();
        SansHeureSlot[size_t(s)] = 0;
        LatitudeLieuSlot[size_t(s)] = LongitudeLieuSlot[size_t(s)] = 0;
        FichierCarteSlot[size_t(s)].clear();
    }
    // Starts an entry of a kind on the full (or simplified) form, as the entry commands do.
    void Debuter(int16_t type, bool simplifiee = false)
    {
        NiveauxSaisie.TypeSaisie = type;
        SaisieSimplifiee = simplifiee;
        S0A::DebuterSaisie(true, true, false);
    }
    // Types a moment into a level's boxes (an empty hour leaves the time boxes empty).
    static void Taper(int16_t niveau, const QString& j, const QString& m, const QString& a, const QString& h = {},
                      const QString& mi = {})
    {
        ChampsNiveau& c = FormulaireSaisie.Niveaux[size_t(niveau)];
        c.Dates = {j, m, a, h, mi, QString()};
        Saisie::QuitterDate(niveau);
    }
    // Types a town and its country, and presses the town button: the letter chooser gives the
    // town's first letter and the list chooser takes the line it offers first (the typed town).
    void Ville(int16_t niveau, const QString& zone, const QString& ville)
    {
        NiveauxSaisie.NiveauSaisieCourant = niveau;
        ChampsNiveau& c = FormulaireSaisie.Niveaux[size_t(niveau)];
        c.Zone = zone;
        Saisie::ChangerVille(niveau, ville);
        servicesAtlas.ChoisirLettres = [ville] { return ville.left(1).toUpper(); };
        servicesAtlas.ChoisirDansListe = [this](const QString& titre, int selection) {
            titresListes << titre;
            DialogueAnnule = false;
            return selection >= 0 && selection < ListeVillesChoix.size() ? ListeVillesChoix[selection] : QString();
        };
        Messages::Enregistreur oui(Messages::Reponse::Oui);
        GestionSaisie::ChercherVilleNiveau();
    }
    static ChampsNiveau& Niv(int16_t n) { return FormulaireSaisie.Niveaux[size_t(n)]; }
    // A natal level of one entry (kind 1) whose town lies outside its country: a birth in
    // Belgium at the coordinates of Cape Town.
    void DebuterHorsDuPays(bool simplifiee)
    {
        Debuter(1, simplifiee);
        NiveauxSaisie.NiveauSaisieCourant = 0;
        Saisie::ChangerTexteNom(0, QStringLiteral("Lefebvre"), false);
        Niv(0).Pays = Niv(0).Zone = QStringLiteral("BELGIQUE");
        Niv(0).Dates = {QStringLiteral("2"), QStringLiteral("6"), QStringLiteral("1980"), QStringLiteral("10"),
                        QStringLiteral("00"), QString()};
        Niv(0).Ville = QStringLiteral("Nulle part");
        S0A::AfficherCoordonnee(1, -33.9);
        S0A::AfficherCoordonnee(2, 18.4);
    }
    static QString Messages(int16_t n)
    {
        QString r;
        for (const auto& m : Niv(n).Messages) r += m.texte + u'\n';
        return r;
    }

    LangueChargee langue{1, QStringLiteral("FR")};
    QTemporaryDir dossier;
    std::map<int, QString> fichiers;
    bool tempDo0 = false;   // a first entry: no Temp.Do0 yet, the natal level starts empty
    std::array<QString, 4> tempLignes, tempChemins;
    int ecrituresTempDo0 = 0;
    QStringList titresListes;
};

// An entry on the full form, on its first level, with a chart already in Temp.Do0.
class SaisiePremierNiveauTest : public SaisieTest {
protected:
    void SetUp() override
    {
        SaisieTest::SetUp();
        tempDo0 = true;
        Debuter(-1);
        NiveauxSaisie.NiveauSaisieCourant = 0;
    }
};

// Stands in for the list chooser: each request is noted in `demandes`, and the entry numbered
// `choix` of the list is picked (a number outside the list cancels).
inline void ChoisirEntreeListe(std::vector<S0A::DemandeChoix>& demandes, const int& choix)
{
    servicesEntree.ChoisirListe = [&demandes, &choix](const S0A::DemandeChoix& d) {
        demandes.push_back(d);
        S0A::ResultatChoix r;
        if (choix < 0 || choix >= d.cartes.size()) return r;
        r.annule = false;
        r.index = choix;
        r.tag = d.elements[choix];
        r.carte = d.cartes[choix];
        return r;
    };
}

// An entry whose list chooser answers from a queue and whose town button's letter chooser answers
// nothing (no town search runs); each request to the list chooser is kept.
class SaisieChoixTest : public SaisieTest {
protected:
    void SetUp() override
    {
        SaisieTest::SetUp();
        servicesEntree.ChoisirListe = [this](const S0A::DemandeChoix& d) {
            demandes.push_back(d);
            S0A::ResultatChoix r;
            if (reponses.isEmpty()) return r;
            r.tag = reponses.takeFirst();
            r.annule = r.tag.isEmpty();
            return r;
        };
        servicesAtlas.ChoisirLettres = [] { return QString(); };
    }
    std::vector<S0A::DemandeChoix> demandes;
    QStringList reponses;   // the chooser's answers in turn ("" cancels)
};

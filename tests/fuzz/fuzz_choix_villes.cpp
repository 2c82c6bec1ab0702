// The town choice of the entry levels over typed text and town lines: each line of the input is
// typed into a level's town box key by key through the box's filter under a few countries, the box
// is left (the automatic search of the shipped atlas), the town button is pressed with each answer
// of the letter chooser (the line's first letter, "@", nothing), and the line itself is taken from
// the town list and put into the level as a town line. Nothing may crash, the typed town holds only
// what the filter lets through, and the search buttons' tool tips are made from it.

#include "OutilsFuzz.h"
#include "SaisieFuzz.h"
#include "atlas/Atlas.h"
#include "atlas/AtlasSaisie.h"
#include "atlas/Ete.h"
#include "atlas/PaysEte.h"
#include "atlas/ZvTemps.h"
#include "charts/LibellesSaisie.h"
#include "charts/Saisie.h"
#include "common/LangueChargee.h"
#include "core/Dossiers.h"
#include "core/MiseEnForme.h"
#include "options/OptionsVoisins.h"

#include <QRegularExpression>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>

namespace {

// A character the town box's filter lets through, as the filter reads it.
bool Permis(QChar c)
{
    const QString t = MiseEnForme::SansAccents(0, QString(c)).toUpper();
    if (t.isEmpty()) return false;
    const QChar k = t[0];
    return k.unicode() == 127 || k == u'/' || (k >= u'0' && k <= u'9') || (k >= u'A' && k <= u'Z') || k == u' ' ||
           k == u'-' || k == u'\'' || k == u'.';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    static const LangueChargee langue(1, QStringLiteral("FR"));
    static const bool atlas = [] {
        DossierEte = QStringLiteral(VELMOR_DATA_DIR);
        NomFrance = Ressources::Texte(9076);
        Ete::ChoisirFichiersAtlas();
        S0A::ConstruireListePaysEte();
        return true;
    }();
    (void)langue;
    (void)atlas;
    OutilsFuzz::PreparerSaisie();
    NiveauxSaisie.TypeSaisie = -2;
    for (auto& e : NiveauxSaisie.Niveaux) e = S0A::InitNiveauSaisie(true);

    const QStringList lignes =
        OutilsFuzz::Texte(data, size).split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))).mid(0, 8);
    QString lettre, choix;
    servicesAtlas.ChoisirLettres = [&lettre] { return lettre; };
    servicesAtlas.ChoisirDansListe = [&choix](const QString&, int selection) {
        DialogueAnnule = false;
        return choix.isEmpty() ? ListeVillesChoix.value(selection) : choix;
    };
    servicesEntree.SaisirVilleManuelle = [&choix](bool& sansEnregistrer) {
        sansEnregistrer = true;
        Saisie::Niveau().Ville = choix.left(40);
        return !choix.isEmpty();
    };
    const QString pays[] = {QStringLiteral("Italie"), QStringLiteral("France"), QStringLiteral("USA Illinois"),
                            QString()};
    for (int i = 0; i < lignes.size(); ++i) {
        const QString ligne = lignes[i].left(60);
        const int16_t niveau = int16_t(i % 3);
        NiveauxSaisie.NiveauSaisieCourant = niveau;
        ChampsNiveau& c = FormulaireSaisie.Niveaux[size_t(niveau)];
        c.Zone = pays[i % 4].isEmpty() ? ligne.left(20) : pays[i % 4];
        c.VilleAuto = i % 2 == 0;
        // Typed key by key: what the filter lets through goes into the box.
        QString tape;
        Saisie::ChangerVille(niveau, tape);
        for (const QChar k : ligne) {
            const int code = S0A::FiltrerToucheLieu(niveau, k.unicode(), true);
            if (code == 8) tape.chop(1);
            else if (code != 0 && code != 3 && code != 22 && code != 24) tape += QChar(char16_t(code));
            Saisie::ChangerVille(niveau, tape);
        }
        for (const QChar k : FormulaireSaisie.Niveaux[size_t(niveau)].Ville)
            if (!Permis(k)) std::abort();
        (void)S0A::InfoBulleRechercheVille(tape, c.Pays, c.Zone);
        (void)S0A::InfoBulleRechercheVillePartout(tape);
        Saisie::QuitterVille(niveau);
        GestionSaisie::TravailDiffere();
        // The town button with each answer of the letter chooser; the list takes the line.
        for (const QString& l : {ligne.left(1).toUpper(), QStringLiteral("@"), QString()}) {
            lettre = l;
            choix = i % 2 == 0 ? ligne : QString();
            NiveauxSaisie.NiveauSaisieCourant = niveau;
            Saisie::CliquerVille(niveau);
        }
        NiveauxSaisie.NiveauSaisieCourant = niveau;
        GestionSaisie::AppliquerVilleChoisie(ligne, i % 2 == 0, i % 3 == 0);
    }
    lettre.clear();
    choix.clear();
    if (!lignes.isEmpty()) Geo::ChercherVillesSuivantes(true, lignes.first().left(20));
    servicesAtlas = ServicesAtlas{};
    servicesEntree = ServicesEntree{};
    return 0;
}

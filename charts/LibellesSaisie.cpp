/*
 * Builds tables that map control names to a caption and a tool tip, looked up by text number in
 * the language in use. Both table builders write through Legende and Bulle, each of which fills
 * one half of an entry and raises its flag, so the two halves of a control can come in either
 * order. Texts with gaps go through Parametre, both in the tables and in the three functions at
 * the end, which redo a search button's tip from what has been typed. LibellerFormSaisie also acts
 * outside its table, since it captions the menus.
 */
#include "charts/LibellesSaisie.h"

#include "charts/GestFichiers.h"
#include "charts/MenusSaisie.h"
#include "options/Options.h"
#include "core/Ressources.h"
#include "options/OptionsVoisins.h"
#include "core/MiseEnForme.h"

namespace {

using Ressources::Texte;

QString Menu(int32_t n) { return Ressources::TexteMenu(n, 0); }

void Legende(LibellesSaisie& l, const QString& controle, const QString& texte)
{
    // The lookup creates an empty entry for a control not met before and otherwise returns the
    // existing one, so a tip already stored stays in place.
    LibelleControle& c = l[controle];
    c.legende = texte;
    // The flag tells a caption deliberately set to an empty text from one that was never given.
    c.aLegende = true;
}

void Bulle(LibellesSaisie& l, const QString& controle, const QString& texte)
{
    LibelleControle& c = l[controle];
    c.infoBulle = texte;
    c.aInfoBulle = true;
}

QString Parametre(int32_t n, const QStringList& valeurs)
{
    QStringList paires;
    // Markers are numbered from 1 and each is followed by its value: two values a and b give the
    // list |1, a, |2, b.
    for (int i = 0; i < valeurs.size(); ++i) paires << QStringLiteral("|%1").arg(i + 1) << valeurs[i];
    return Ressources::TexteParametres(n, paires);
}

}  // namespace

namespace S0A {

QString DeuxPointsLangue() { return SeparateurDeuxPoints; }

LibellesSaisie LibellerChampsSaisie(bool simplifiee, bool infoBulles)
{
    LibellesSaisie l;
    const QString dp = DeuxPointsLangue();
    const QString points = QStringLiteral("...");
    // The `infoBulles` switch is tested only in this wrapper. A direct call to Bulle in this
    // function would set a tip even when tips are off.
    auto bulle = [&](const QString& c, const QString& t) {
        if (infoBulles) Bulle(l, c, t);
    };
    Legende(l, QStringLiteral("CmdFichier"), Texte(1807) + points);
    bulle(QStringLiteral("CmdFichier"), Menu(3585));
    Legende(l, QStringLiteral("CmdNom"), Texte(3214) + points);
    Legende(l, QStringLiteral("LibPrenom"), Texte(5199) + dp);
    bulle(QStringLiteral("TxtNom"), Menu(3597));
    bulle(QStringLiteral("TxtPreNom"), Texte(5199));
    Legende(l, QStringLiteral("CmdPay"), Texte(3215) + points);
    bulle(QStringLiteral("CmdPay"), Texte(4872));
    // The full form shares its text with CmdPay; the simplified form has a text of its own.
    bulle(QStringLiteral("CmdZon"), Texte(simplifiee ? 3587 : 4872));
    if (simplifiee) {
        bulle(QStringLiteral("LibNouveau"), Texte(4963));
        bulle(QStringLiteral("LibOld"), Texte(5430));
        bulle(QStringLiteral("LibOuvrir"), Texte(3585));
        bulle(QStringLiteral("LibSauverSous"), Texte(4964));
        // Set by the simplified form's load.
        Legende(l, QStringLiteral("LibNouveau"), Texte(4893));
        Legende(l, QStringLiteral("LibOld"), QStringLiteral("  ") + Texte(5429) + QStringLiteral("  "));
        Legende(l, QStringLiteral("LibOuvrir"), Texte(4894));
        Legende(l, QStringLiteral("LibSauverSous"), Texte(4959));
        Legende(l, QStringLiteral("LibFic"), Texte(4962) + dp);
    }
    Legende(l, QStringLiteral("CmdVil"), Texte(3216) + points);
    bulle(QStringLiteral("CmdVil"), Menu(3588));
    Legende(l, QStringLiteral("CmdZonSrch"), QStringLiteral(">"));
    bulle(QStringLiteral("CmdZonSrch"), Parametre(4330, {QString()}));
    Legende(l, QStringLiteral("CmdVilSrch"), QStringLiteral(">"));
    // Dots stand in for the town and the country until InfoBulleRechercheVille fills the same text
    // 4337 with real names.
    bulle(QStringLiteral("CmdVilSrch"), Parametre(4337, {points, points}));
    Legende(l, QStringLiteral("CmdVilSrch2"), QStringLiteral(">>"));
    bulle(QStringLiteral("CmdVilSrch2"), Parametre(4717, {QString()}));
    Legende(l, QStringLiteral("CmdSuite"), Texte(2187));
    bulle(QStringLiteral("CmdSuite"), Menu(3590));
    Legende(l, QStringLiteral("CmdEte"), Texte(2188));
    bulle(QStringLiteral("CmdEte"), Menu(2248));
    Legende(l, QStringLiteral("CasVil"), Texte(2191));
    bulle(QStringLiteral("CasVil"), Menu(3594));
    Legende(l, QStringLiteral("ChkBD"), Texte(4353));
    bulle(QStringLiteral("ChkBD"), Parametre(4354, {QStringLiteral("3 000 000")}));
    Legende(l, QStringLiteral("CasDutAuto"), Texte(4388));
    bulle(QStringLiteral("CasDutAuto"), Menu(3593));
    Legende(l, QStringLiteral("CasHM"), Texte(2190));
    bulle(QStringLiteral("CasHM"), Menu(3595));
    // TxtSa0 to TxtSa2 take the menu texts 3598 to 3600, so these numbers must stay consecutive.
    for (int k = 0; k < 3; ++k) bulle(QStringLiteral("TxtSa%1").arg(k), Menu(3598 + k));
    bulle(QStringLiteral("TxtSa3"), Menu(3601));
    Legende(l, QStringLiteral("CadSx"), Texte(1740) + dp);
    Legende(l, QStringLiteral("Sx0"), Texte(2239));
    Legende(l, QStringLiteral("Sx1"), Texte(2240));
    Legende(l, QStringLiteral("Sx2"), QStringLiteral("?"));
    // Control names count from 0 and the visible numbers from 1: EtiSa1 shows text 2196 followed
    // by 2.
    for (int k = 0; k < 3; ++k)
        Legende(l, QStringLiteral("EtiSa%1").arg(k), Texte(2196) + u' ' + QString::number(k + 1));
    Legende(l, QStringLiteral("EtiSa3"), Texte(2195) + dp);
    return l;
}

LibellesSaisie LibellerFormSaisie(bool simplifiee)
{
    (void)simplifiee;
    LibellesSaisie l;
    QString titre = Texte(2184);
    // Captions double an ampersand to show one, because a single one marks a shortcut key; a
    // window title shows it as written.
    titre.replace(QStringLiteral("&&"), QStringLiteral("&"));
    Legende(l, QStringLiteral("Form"), titre);
    Legende(l, QStringLiteral("NewFen"), Texte(1879));
    // One number serves twice: CmdOk1 takes its caption from text 2194 and its tip from menu text
    // 2194.
    static const int32_t kOk[3] = {1076, 2194, 2185};
    for (int i = 0; i < 3; ++i) {
        Legende(l, QStringLiteral("CmdOk%1").arg(i), Texte(kOk[i]));
        Bulle(l, QStringLiteral("CmdOk%1").arg(i), Menu(kOk[i]));
    }
    Legende(l, QStringLiteral("CmdCan"), Texte(1074));
    Bulle(l, QStringLiteral("CmdCan"), Menu(1074));
    Legende(l, QStringLiteral("CmdAid"), Texte(1201));
    Bulle(l, QStringLiteral("CmdAid"), Menu(1201));
    Legende(l, QStringLiteral("CmdIniH"), Ressources::TexteCourt(2339));
    // An installed service supplies the tip. Without one, the long text 2339 is followed by
    // OptStr[2] and OptStr[1], in that order, in parentheses.
    Bulle(l, QStringLiteral("CmdIniH"),
          ServicesMenusSaisie.LibelleInitHeureActuelle
              ? ServicesMenusSaisie.LibelleInitHeureActuelle()
              : Ressources::TexteLong(2339) + QStringLiteral(" (") + OptStr[2] + u' ' + OptStr[1] + u')');
    static const char* kCopies[3] = {"CmdIni1", "CmdIni2", "CmdIni3"};
    // The level passed on counts from 0 while the button shows it from 1: CmdIni3 is captioned 3
    // and asks for the tip of level 2.
    for (int16_t n = 0; n < 3; ++n) {
        Legende(l, QLatin1String(kCopies[n]), QString::number(n + 1));
        Bulle(l, QLatin1String(kCopies[n]),
              ServicesMenusSaisie.LibelleCopierDonnees
                  ? ServicesMenusSaisie.LibelleCopierDonnees(n)
                  : Parametre(2212, {NomNiveauSaisie(n)}));
    }
    Legende(l, QStringLiteral("CmdIniDel"), QStringLiteral("X"));
    Bulle(l, QStringLiteral("CmdIniDel"), Texte(2210));
    Bulle(l, QStringLiteral("Image1"), Texte(4486));
    // The menus are not part of the returned table, so a caller who only wants the table still has
    // them captioned again.
    LibellerMenusSaisie();
    return l;
}

QString InfoBulleRechercheNom(const QString& nom, const QString& cheminFichier)
{
    QString fichier, dossier;
    // Both parts come back through the arguments; only the folder goes into the tip.
    GestFichiers::SeparerChemin(cheminFichier, fichier, dossier);
    return Parametre(3589, {u'"' + nom + u'"', u'"' + dossier + u'"'});
}

QString InfoBulleRechercheVille(const QString& ville, const QString& pays, const QString& zone)
{
    // The country wins over the zone: Lyon with an empty country and the zone Rhone puts Lyon in
    // |1 and Rhone in |2.
    return Parametre(4337, {ville, pays.isEmpty() ? zone : pays});
}

QString InfoBulleRechercheVillePartout(const QString& ville) { return Parametre(4717, {ville}); }

}  // namespace S0A

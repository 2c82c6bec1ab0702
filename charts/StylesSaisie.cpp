#include "charts/StylesSaisie.h"

#include "atlas/EtatSaisie.h"
#include "charts/DispositionSaisie.h"
#include "charts/FlecheSaisie.h"
#include "charts/Saisie.h"
#include "charts/SaisieNiveaux.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/OptionsVoisins.h"

namespace {

using SaisieNiveaux::Courant;
using SaisieNiveaux::N;

// The caption text of CmdSuite of each level.
std::array<int32_t, 3> g_texteSuite{2187, 2187, 2187};

// CmdSuite of the level is shown: the level is shown and enters a name.
bool SuiteVisible(int16_t l)
{
    return N(l).Affiche && NiveauxSaisie.Niveaux[size_t(l)].Nom != 0;
}

}  // namespace

int32_t CouleurTeinteSaisie(int16_t teinte, int16_t luminosite)
{
    // The hook is tested at each call, so the default formula answers for as long as none is
    // installed.
    const auto& s = OptionsVoisins::services;
    return s.CouleurDeTeinte ? s.CouleurDeTeinte(teinte, luminosite)
                             : OptionsVoisins::CouleurDeTeinteDefaut(teinte, luminosite);
}

int32_t FondFormeSaisie(bool simplifiee) { return simplifiee ? CouleurTeinteSaisie(40, 221) : kSysFaceBouton; }

QList<ReglageStyle> ReglagesStyle(int16_t style, bool simplifiee, bool secondes)
{
    using P = ProprieteStyle;
    // A style out of range takes the nearest one: 5 is treated as 2, -1 as 0. The three-way
    // choices below rely on this.
    const int s = std::clamp<int16_t>(style, 0, 2);
    QList<ReglageStyle> r;
    auto mettre = [&](const QString& controle, P p, int32_t v) { r.append({controle, p, v}); };
    // One value per style.
    auto parStyle = [&](const QString& controle, P p, int32_t v0, int32_t v1, int32_t v2) {
        mettre(controle, p, s == 0 ? v0 : s == 1 ? v1 : v2);
    };
    auto T = CouleurTeinteSaisie;
    if (simplifiee) {
        mettre(QStringLiteral("LibNouveau"), P::Fond, T(20, 207));
        mettre(QStringLiteral("LibOuvrir"), P::Fond, T(60, 207));
        mettre(QStringLiteral("LibSauverSous"), P::Fond, T(140, 207));
        mettre(QStringLiteral("LibOld"), P::Fond, T(230, 230));
        // Style 2 gives the four labels a border and more height, 310 twips instead of 255.
        const int32_t hauteur = s == 2 ? 310 : 255;
        for (const char* c : {"LibNouveau", "LibOuvrir", "LibSauverSous", "LibOld"}) {
            mettre(QLatin1String(c), P::Bordure, s == 2 ? 1 : 0);
            mettre(QLatin1String(c), P::Hauteur, hauteur);
        }
        const auto nouveau = DispositionSaisie::Dessin(QStringLiteral("LibNouveau"), true);
        // LibOld is placed from the top of LibNouveau, so it moves down with the taller labels:
        // 360 twips below that top in style 2 (310 + 50), 305 in the others. Without a drawn place
        // for LibNouveau the count starts at 0.
        mettre(QStringLiteral("LibOld"), P::Haut, (nouveau ? nouveau->top() : 0) + hauteur + 50);
    }
    // Style 1 differs between the forms here: a tint in the simplified form, plain grey in the
    // full one.
    for (const char* c : {"CmdIniH", "CmdIni1", "CmdIni2", "CmdIni3", "CmdIniDel"})
        parStyle(QLatin1String(c), P::Fond, kSysFaceBouton, simplifiee ? T(40, 207) : kGris245, kGris245);
    // CmdFichier gets a setting in the full form alone; the simplified list has no entry for it.
    if (!simplifiee) parStyle(QStringLiteral("CmdFichier"), P::Fond, kSysFaceBouton, kSysFaceBouton, T(80, 207));
    for (const char* c : {"EtiRep", "EtiFil"})
        parStyle(QLatin1String(c), P::Texte, kSysTexteFenetre, kGrisFonce, T(80, 60));
    parStyle(QStringLiteral("CmdNom"), P::Fond, kSysFaceBouton, kSysFaceBouton, T(20, 180));
    parStyle(QStringLiteral("LibPrenom"), P::Texte, kSysTexteFenetre, kSysTexteFenetre, T(20, 60));
    parStyle(QStringLiteral("TxtNom"), P::Texte, kSysTexteFenetre, kSysTexteFenetre, T(20, 60));
    parStyle(QStringLiteral("TxtNom"), P::Fond, kSysFondFenetre, T(40, 180), T(20, 207));
    parStyle(QStringLiteral("TxtPreNom"), P::Texte, kSysTexteFenetre, kSysTexteFenetre, T(20, 60));
    parStyle(QStringLiteral("TxtPreNom"), P::Fond, kSysFondFenetre, kSysFondFenetre, T(20, 207));
    for (const char* c : {"CmdPay", "CmdZon", "CmdVil"})
        parStyle(QLatin1String(c), P::Fond, kSysFaceBouton, T(40, 180), T(40, 180));
    for (const char* c : {"TxtPays", "TxtZon", "TxtVil"}) {
        parStyle(QLatin1String(c), P::Texte, kSysTexteFenetre, kBleuPur, T(40, 60));
        // kFondForme is a marker, not a colour: the windows replace it with the form's own back
        // colour, so these boxes blend into the form in style 2.
        parStyle(QLatin1String(c), P::Fond, kSysFondFenetre, kBlanc, kFondForme);
        mettre(QLatin1String(c), P::Bordure, simplifiee && s == 2 ? 0 : 1);
        // In the simplified form the place boxes are enabled in style 2 alone, where they also
        // lose their border; in styles 0 and 1 they are bordered and disabled. The full form keeps
        // them bordered and enabled in every style.
        mettre(QLatin1String(c), P::Actif, !simplifiee || s == 2 ? 1 : 0);
    }
    parStyle(QStringLiteral("ChkBD"), P::Texte, kSysTexteBouton, kSysTexteBouton, kGrisFonce);
    mettre(QStringLiteral("ChkBD"), P::Fond, kFondForme);
    for (const char* c : {"EtiLat", "EtiLon"})
        parStyle(QLatin1String(c), P::Texte, kSysTexteFenetre, kGrisFonce, T(40, 60));
    parStyle(QStringLiteral("CasVil"), P::Texte, kSysTexteBouton, kSysTexteBouton, T(40, 60));
    parStyle(QStringLiteral("CasVil"), P::Fond, kSysFaceBouton, T(210, 207), kSysFaceBouton);
    parStyle(QStringLiteral("CasHM"), P::Texte, kSysTexteBouton, kGrisFonce, kSysTexteBouton);
    // Fields 0 to 4 are coloured at any level; field 5 joins them when the level enters seconds.
    for (int k = 0; k < (secondes ? 6 : 5); ++k) {
        parStyle(QStringLiteral("EtiS%1").arg(k), P::Texte, kSysTexteFenetre, kSysTexteFenetre, T(140, 60));
        parStyle(QStringLiteral("Txts%1").arg(k), P::Fond, kSysFondFenetre, T(40, 180), T(140, 207));
    }
    parStyle(QStringLiteral("EtiUT"), P::Texte, kSysTexteFenetre, kGrisFonce, T(140, 60));
    parStyle(QStringLiteral("CasDutAuto"), P::Texte, kSysTexteBouton, kSysTexteBouton, T(140, 60));
    parStyle(QStringLiteral("CasDutAuto"), P::Fond, kSysFaceBouton, T(210, 207), kSysFaceBouton);
    // Style 0 is excluded here, so the choice below is between style 1 (grey) and style 2 (black).
    if (s != 0) {
        mettre(QStringLiteral("EtiDUT"), P::Texte, s == 1 ? kGrisFonce : kNoir);
        mettre(QStringLiteral("EtiDUT"), P::Transparent, 1);
        mettre(QStringLiteral("EtiDUT"), P::Fond, kSysFondFenetre);
    }
    for (const char* c : {"Notes", "TxtSa3"})
        parStyle(QLatin1String(c), P::Fond, kSysFondFenetre, kSysFondFenetre, T(40, 230));
    return r;
}

namespace S0A {

int16_t AppliquerCouleursSaisie(int16_t pas)
{
    const QString ligne = OptionsVoisins::Fichiers(61).trimmed();
    // An empty line gives style 1 whatever the step; the step is added to a stored style alone.
    // With "2" stored, step 1 gives 3, which wraps to 0, while step 0 keeps 2.
    int16_t style = 1;
    if (!ligne.isEmpty()) {
        style = Vb::CInt(Vb::Val(ligne) + pas);
        // Above 2 the styles start again; a value below 0 (never written by the program) too.
        if (style > 2 || style < 0) style = 0;
    }
    // The line is rewritten even at step 0, so an empty line becomes "1" and the next step starts
    // from there.
    OptionsVoisins::DefinirFichiers(61, QString::number(style));
    StylesFormSaisie.style = style;
    StylesFormSaisie.fondForme = FondFormeSaisie(SaisieSimplifiee);
    const int16_t dernier = GetDernierNiveauSaisie();
    // The bound of 2 keeps the index inside the three-entry tables, whatever the last level is.
    // Levels beyond the last one in use keep the settings they had.
    for (int16_t l = 0; l <= std::min<int16_t>(dernier, 2); ++l) {
        // The level being computed is made the current one during its turn; level 0 is put back
        // after the loop.
        NiveauxSaisie.NiveauSaisieCourant = l;
        StylesFormSaisie.niveaux[size_t(l)] =
            ReglagesStyle(style, SaisieSimplifiee, NiveauxSaisie.Niveaux[size_t(l)].Seconde != 0);
        PremiereCaseDate = int16_t(l * 6);
    }
    OptionsVoisins::Appeler(OptionsVoisins::services.SauverFichiers);
    NiveauxSaisie.NiveauSaisieCourant = 0;
    return style;
}

void BasculerMessagesNotes()
{
    const int16_t l = Courant();
    // Without this test a level that enters no name could have its box swapped while CmdSuite, the
    // button to swap it back, is hidden.
    if (!SuiteVisible(l)) return;
    bool& visible = BoiteMessagesVisible[size_t(l)];
    visible = !visible;
    // The caption follows the state just set, so both change together here.
    g_texteSuite[size_t(l)] = visible ? 2187 : 1460;
}

QString LegendeSuite(int16_t niveau)
{
    // The level is clamped to 0 to 2 before it indexes the captions, so 3 reads the caption of
    // level 2.
    return Ressources::NettoyerLibelle(Ressources::Texte(g_texteSuite[size_t(std::clamp<int16_t>(niveau, 0, 2))]));
}

void InviterNomTheme()
{
    const int16_t l = Courant();
    if (!(N(l).Affiche && NiveauxSaisie.Niveaux[size_t(l)].Nom != 0)) return;
    // Emptying comes first, so that the prompt is not mixed with earlier notices.
    ViderNotes();
    AfficherMessageSaisie(Ressources::Texte(4965), kBleuPur);
    // The simplified form's arrow points at the name button.
    PlacerFlecheControle(QStringLiteral("CmdNom"));
}

}  // namespace S0A

namespace BoiteMessages {

void Ecrire(const QString& texte, int32_t couleur)
{
    // Blank text is dropped, and so is any notice while VerrouMessages is set; Vider lifts that
    // lock.
    if (texte.trimmed().isEmpty() || VerrouMessages) return;
    const int16_t l = Courant();
    // When the level's CmdSuite is hidden the swap does nothing, but the notice is still stored
    // below.
    if (!BoiteMessagesVisible[size_t(l)] && !BasculeNotesManuelle) S0A::BasculerMessagesNotes();
    ChampsNiveau& c = N(l);
    QStringList textes;
    for (const S0A::MessageNiveau& m : c.Messages) textes.append(m.texte);
    // The search runs over all notices joined together, so a text that is merely part of a longer
    // notice counts as present: after "Name missing", "Name" is neither added nor recoloured,
    // since the loop below wants an equal text.
    if (!textes.join(QStringLiteral("\r\n")).contains(texte)) {
        c.Messages.push_back({texte, couleur});
        return;
    }
    // Present already: it is not written twice, and a notice of that very text takes the colour.
    for (S0A::MessageNiveau& m : c.Messages) {
        if (m.texte == texte) {
            m.couleur = couleur;
            return;
        }
    }
}

void Vider()
{
    N(Courant()).Messages.clear();
    // The lock goes with the notices; left set, it would make Ecrire drop whatever came next.
    VerrouMessages = false;
}

}  // namespace BoiteMessages

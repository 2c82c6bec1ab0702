/*
 * Turns option slots and printer state into dialog controls, keeps those controls consistent as
 * the user acts, and stores the result at closing. Charger has to run first, because the handlers
 * test the m_optionsCarte, m_cadran and commandes it prepares. While m_chargement is set, the
 * orientation and size handlers just record their value; Charger then calls them again to apply
 * it. Size, orientation and background choices lead to shared rule methods that recompute what is
 * visible or active from the current state. MajChkQuality probes the printer and leaves in
 * m_resolutions the values Fermer may send back.
 */
#include "tables/OptionsImprimante.h"

#include "core/Commandes.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/Options.h"

#include <algorithm>

namespace OptionsImprimante {

namespace {

// Marks the absence of a command: Charger drops a candidate carrying it, and Fermer touches
// colour, quality and copies only when dialogueOptionsSuivant equals it.
constexpr int16_t kRien = 254;
// The value each chart-data button stands for, in button order.
constexpr std::array<int16_t, 3> kValeursDonnees{1, 0, 2};
// The fixed dial sizes in centimetres (buttons 1 to 4).
constexpr std::array<int, 4> kTaillesCadran{8, 10, 12, 15};

// Any nonzero slot value counts as ticked, so a stored -1 reads as true, while Ecrire normalises
// to 1.
bool Oui(int slot) { return OptInt[static_cast<size_t>(slot)] != 0; }
void Ecrire(int slot, bool b) { OptInt[static_cast<size_t>(slot)] = b ? 1 : 0; }

// Returns a fresh Controle, visible and active by default, so restrictions on either must be set
// after the assignment.
Controle CaseOption(int texte, int slot)
{
    Controle c;
    c.legende = Ressources::Texte(texte);
    c.coche = Oui(slot);
    return c;
}

bool EsoteriqueActif() { return ZodiaqueEsoterique(); }

} // namespace

// The printer layer is held by reference and must outlive the model; the context is a copy fixed
// at opening.
Modele::Modele(Imprimantes& imprimantes, Contexte contexte) : m_imprimantes(imprimantes), m_c(std::move(contexte)) {}

// A quality code is not a resolution: a reading of -4 on a 600 DPI device yields 600, while a
// positive reading is returned as is.
int32_t Modele::ResolutionLue(int32_t q) const
{
    return q < 1 ? m_imprimantes.ResolutionPeripherique() : q;
}

void Modele::Charger()
{
    m_chargement = true;
    DialogueAnnule = false;
    NombreCopies = 1;
    boutonConfiguration = m_c.codeDemarrage == 126;

    // Printers: the current one is selected, which makes it current again (its orientation is
    // left alone during the load).
    imprimantes = m_imprimantes.Noms();
    // The index is -1 when the current printer is not in the list; no printer is then chosen.
    indexImprimante = int(imprimantes.indexOf(m_imprimantes.Courante()));
    if (indexImprimante >= 0) ChoisirImprimante(indexImprimante);

    noir = OptInt[65] == 1;
    paysage = OptInt[150] != 0;
    qualites[0].legende = Ressources::Texte(4237);
    // Probed here as well, since ChoisirImprimante is skipped when no current printer was found.
    cadreQualiteVisible = MajChkQuality() > 0 && m_c.codeDemarrage != 126;

    // ---- Chart page options ----
    fondCarte = CaseOption(4921, 214);
    fondCarte.actif = m_c.commandeRoue;
    fondCarte.visible = false;
    fondGrille = CaseOption(5308, 265);
    fondGrille.visible = false;
    const int16_t p = m_c.commandePrecedente;
    // The order sets the priority: commands 587, 265 and 415 or a local chart turn the chart
    // options on even without a wheel, but 554, tested last, turns them off regardless.
    m_optionsCarte = (p == 587 || p == 265 || p == 415) ? true : m_c.commandeRoue;
    if (m_c.carteLocale) m_optionsCarte = true;
    if (p == 554) m_optionsCarte = false;

    cadreCielActif = m_optionsCarte;
    dimensionActive = m_optionsCarte && !(m_c.tailleFixe && m_c.codeDemarrage != 350);
    etiDimActive = m_optionsCarte;
    cadreDonneesVisible = !m_c.commande458Affichee;
    cadreCielVisible = !m_c.tableauImprime;

    encadrer = CaseOption(2033, 68);
    imprimerDate = CaseOption(2034, 67);
    imprimerDate.visible = p != 554 && p != 587;
    doublerTrait = CaseOption(4129, 78);
    doublerTrait.actif = m_optionsCarte;
    dimension = QString::number(OptInt[10]);
    m_dimensionAvant = dimension;

    donnees = -1;
    const std::array<int, 3> textesDonnees{4023, 4024, 4128};
    for (size_t i = 0; i < 3; ++i) {
        Controle& b = boutonsDonnees[i];
        b.legende = Ressources::Texte(textesDonnees[i]);
        // Buttons are not in value order: a slot value of 0 selects button 1. An unknown value
        // leaves donnees at -1, and Fermer then keeps the slot unchanged.
        if (OptInt[61] == kValeursDonnees[i]) donnees = int(i);
        b.actif = m_optionsCarte && !(i == 0 && m_c.sansDonneesEnLigne) && !(i == 1 && m_c.sansDonneesDansAngles);
    }

    m_cadran = m_c.cadranNonUranien;
    libelleTailleCadranVisible = m_cadran;
    for (size_t i = 0; i < tailles.size(); ++i) {
        Controle& t = tailles[i];
        t.visible = m_cadran;
        t.actif = m_optionsCarte;
        // Button 0 has no fixed size, hence the shift by one: button 3 reads kTaillesCadran[2], 12
        // cm.
        t.legende =
            i == 0 ? Ressources::Texte(4027)
                   : Ressources::TexteParametres(4026, {QStringLiteral("|1"), QString::number(kTaillesCadran[i - 1])});
    }
    taille = m_cadran && OptInt[145] >= 0 && OptInt[145] <= 4 ? OptInt[145] : 0;
    cercleInterieur = CaseOption(4150, 163);
    cercleInterieur.visible = m_cadran;
    cercleInterieur.actif = m_optionsCarte;

    // The commands that can be printed below the chart, each only when the command table
    // allows it.
    struct Candidat {
        int16_t commande;
        QString legende;
    };
    const auto texte = [](int n) { return Ressources::Texte(n); };
    std::vector<Candidat> candidats{
        {0, texte(2036)},
        {63, texte(5243)},
        {295, texte(2037)},
        {47, texte(1295)},
        {70, texte(1681)},
        {378, texte(2332) + QStringLiteral(" (") + texte(3217) + u')'},
        {int16_t(OptInt[6] != 0 ? 429 : kRien), texte(4113)},
        {64, texte(2038)},
    };
    if (EsoteriqueActif()) candidats.push_back({561, texte(2332) + QStringLiteral(" (") + texte(4958) + u')'});
    else if (OptInt[6] != 0 && m_c.harmonique <= 1) candidats.push_back({314, texte(1312)});
    candidats.push_back({599, texte(5215).section(u'|', 0, 0)});

    commandes.clear();
    commande = -1;
    for (const Candidat& c : candidats) {
        if (c.commande == kRien) continue;
        // Command 0 is accepted without asking the command table, so the list is never empty after
        // a load and index 0 is a valid fallback. Without a commandeOfferte callback, nothing else
        // is offered.
        if (c.commande != 0 && !(m_c.commandeOfferte && m_c.commandeOfferte(c.commande))) continue;
        CommandeBas b;
        b.commande = c.commande;
        b.bouton.legende = c.legende;
        b.bouton.actif = !paysage && m_optionsCarte;
        // The index is taken before the push, so it is the position in the filtered list, not in
        // candidats.
        if (OptInt[66] == c.commande) commande = int(commandes.size());
        commandes.push_back(b);
    }
    if (commande < 0) commande = 0;
    // Commands 562 and 563 have no entry of their own; 561 stands for all three, and Fermer works
    // out which one to store.
    if (EsoteriqueActif() && (OptInt[66] == 561 || OptInt[66] == 562 || OptInt[66] == 563))
        for (size_t i = 0; i < commandes.size(); ++i)
            if (commandes[i].commande == 561) commande = int(i);
    reductionTableau = CaseOption(5042, 237);
    reductionTableau.actif = !commandes.empty() && commandes[0].bouton.actif;

    margeGauche = CaseOption(4930, 226);
    margeGauche.visible = !m_c.tableauImprime && p != 554 && p != 587;
    infoTech = CaseOption(4922, 225);
    infoTech.visible = p != 587 && p != 554 && m_c.commandeFenetreCarte != 339 &&
                       !(m_c.codeDemarrage == 242 && m_c.commandeCarte == 78);
    basDePageVisible = p != 587;
    basDePage = OptStr[0];

    copiesVisibles = m_c.codeDemarrage == 980;
    copies = QStringLiteral("1");

    // Must be lowered before the calls below, which would otherwise return early. ChkFondVisible
    // comes last because ChoisirTaille may change the selected command.
    m_chargement = false;
    CasImpEncadrerEnabled(true);
    // The saved orientation is given to the printer at once.
    ChoisirOrientation(paysage);
    ChoisirTaille(taille);
    ChkFondVisible();
}

// Outside the load, the new printer's own orientation replaces the one shown; the qualities are
// probed again because they depend on the device.
void Modele::ChoisirImprimante(int index)
{
    if (index < 0 || index >= imprimantes.size()) return;
    indexImprimante = index;
    m_imprimantes.Choisir(index);
    if (!m_chargement) ChoisirOrientation(m_imprimantes.Orientation() == 2);
    cadreQualiteVisible = MajChkQuality() > 0 && m_c.codeDemarrage != 126;
}

void Modele::ChoisirOrientation(bool p)
{
    paysage = p;
    if (m_chargement) return;
    m_imprimantes.DefinirOrientation(p ? 2 : 1);
    // What is added below the chart is chosen in portrait only.
    const bool actif = !p && m_optionsCarte;
    for (CommandeBas& c : commandes) c.bouton.actif = actif;
    reductionTableau.actif = actif;
    CadBasCarteVisible();
}

// Tries codes -1 to -4 on the printer and reads each back as a resolution. With readings of 300,
// 600, 600 and 1200, button 3 is hidden as a duplicate and the result is 3.
int Modele::MajChkQuality()
{
    // Read before the loop, since the probing overwrites the printer's quality.
    m_qualiteCourante = ResolutionLue(m_imprimantes.Qualite());
    int choisie = 0;
    int visibles = 0;
    for (int k = 1; k <= 4; ++k) {
        m_imprimantes.DefinirQualite(-k);
        int32_t q = ResolutionLue(m_imprimantes.Qualite());
        bool double_ = false;
        for (int j = k - 1; j >= 1; --j)
            if (m_resolutions[size_t(j)] == q) {
                double_ = true;
                break;
            }
        const int32_t affichee = q;
        // Zeroing a duplicate keeps the match on the first button: in the example above, a current
        // 600 selects 2, not 3.
        if (double_) q = 0;
        m_resolutions[size_t(k)] = q;
        if (q == m_qualiteCourante && q != 0) choisie = k;
        Controle& b = qualites[size_t(k)];
        b.legende = QString::number(affichee) + QStringLiteral(" DPI");
        b.visible = !double_ && q > 50;
        if (b.visible) ++visibles;
    }
    // The printer is left at the last quality tried (-4).
    if (OptInt[176] > 0 && choisie > 0) qualite = choisie;
    else if (OptInt[176] >= 0 && OptInt[176] <= 4) qualite = OptInt[176];
    else qualite = -1;
    if (visibles == 0) qualite = 0;
    return visibles;
}

// Changes only whether the frame box is active; its tick is left alone. The fixed sizes 3 and 4
// (12 and 15 cm) and a typed size above 135 rule the frame out.
void Modele::CasImpEncadrerEnabled(bool fondConsidere)
{
    if (m_chargement) return;
    bool permis = !(m_cadran && (taille == 3 || taille == 4)) && !m_c.reglette && Vb::Val(dimension) <= 135 &&
                  m_c.commandeCarte != 419;
    if (fondConsidere && fondCarte.actif && fondCarte.coche) permis = false;
    encadrer.actif = permis && m_optionsCarte;
}

void Modele::CadBasCarteVisible()
{
    cadreBasActif = !paysage && m_optionsCarte;
    // More than one entry is required because command 0 is always in the list and alone offers no
    // choice.
    cadreBasVisible = commandes.size() > 1 && taille == 0 && m_c.paysageParDefaut && m_c.typeDisposition != 3 &&
                      !m_c.dessinCadran && !m_c.tableauImprime;
}

void Modele::ChkFondVisible()
{
    const auto nonRoue = [this](int16_t c) { return m_c.commandeNonRoue && m_c.commandeNonRoue(c); };
    if (m_c.tableauImprime) {
        fondGrille.visible = nonRoue(m_c.commandeCalcul);
        return;
    }
    // The mask keeps the low 24 bits, so the comparison with white ignores anything above them.
    fondCarte.visible = OptInt[210] != 0 || (OptCouleur[241] & 0xFFFFFF) != 0xFFFFFF;
    if (commande >= 0 && commande < int(commandes.size()))
        fondGrille.visible = nonRoue(commandes[size_t(commande)].commande);
}

// Without a dial the size is just recorded. With one, a fixed size disables the typed dimension
// and puts the command below the chart back to 0.
void Modele::ChoisirTaille(int i)
{
    if (i < 0 || i >= int(tailles.size())) return;
    taille = i;
    if (m_chargement || !m_cadran) return;
    etiDimActive = i == 0 && m_optionsCarte;
    dimensionActive = i == 0 && m_optionsCarte && !(m_c.tailleFixe && m_c.codeDemarrage != 350);
    if (i > 0 && !commandes.empty()) commande = 0;
    CadBasCarteVisible();
    CasImpEncadrerEnabled(fondCarte.visible);
    // The largest dial does not keep the first data placement: the choice moves from button 0 to
    // button 1.
    if (i == 4 && donnees == 0) donnees = 1;
}

void Modele::ChoisirCommande(int i)
{
    if (i < 0 || i >= int(commandes.size())) return;
    commande = i;
    ChkFondVisible();
}

void Modele::CocherFondCarte(bool coche)
{
    fondCarte.coche = coche;
    CasImpEncadrerEnabled(fondCarte.visible);
}

// Must be called before typing starts; QuitterDimension restores this text when it refuses the new
// one.
void Modele::EntrerDimension() { m_dimensionAvant = dimension; }

void Modele::ChangerDimension(const QString& texte)
{
    dimension = texte;
    // Typing 140 unticks the frame; going back to 120 makes the box active again but does not
    // restore the tick.
    if (Vb::Val(texte) > 135) encadrer.coche = false;
    CasImpEncadrerEnabled(fondCarte.visible);
}

// The limit itself is accepted: 150 passes and 151 is refused, or 1000 and 1001 with start code
// 98. An accepted text is rewritten as the number read from it.
bool Modele::QuitterDimension()
{
    const float v = static_cast<float>(Vb::Val(dimension));
    const float limite = m_c.codeDemarrage == 98 ? 1000.0f : 150.0f;
    if (v > limite) {
        dimension = m_dimensionAvant;
        CasImpEncadrerEnabled(fondCarte.visible);
        return false;
    }
    dimension = QString::number(double(v));
    return true;
}

QString Modele::FiltrerBasDePage(const QString& texte)
{
    QString r = texte;
    r.remove(u',');
    r.remove(u'"');
    return r;
}

void Modele::Fermer(bool ok)
{
    DialogueAnnule = !ok;
    DialogueImprimanteFerme = true;
    if (ok) {
        OptInt[65] = noir ? 1 : 0;
        // Stored as -1, unlike the slots written by Ecrire; Charger tests for nonzero.
        OptInt[150] = paysage ? -1 : 0;
        if (m_c.dialogueOptionsSuivant == kRien) {
            if (m_c.codeDemarrage != 128 && OptInt[65] == 0) m_imprimantes.DefinirCouleur(true);
            if (m_c.codeDemarrage != 126) {
                if (cadreQualiteVisible) {
                    if (qualite == 0) {
                        OptInt[176] = 0;
                    } else if (qualite > 0) {
                        OptInt[176] = int16_t(qualite);
                        // Start code 127 sends the probed resolution, the others the quality code:
                        // button 2 gives -2.
                        m_imprimantes.DefinirQualite(m_c.codeDemarrage == 127 ? m_resolutions[size_t(qualite)]
                                                                              : -qualite);
                    }
                } else if (m_c.codeDemarrage >= 51 && m_c.codeDemarrage <= 54) {
                    // Codes 51 to 54 map to qualities -1 to -4.
                    m_imprimantes.DefinirQualite(50 - m_c.codeDemarrage);
                }
            }
            // The bounds apply before the conversion: 0 becomes 1 and 5000 becomes 999.
            if (m_c.codeDemarrage == 980) NombreCopies = int16_t(std::clamp(Vb::Val(copies), 1.0, 999.0));
        }

        // The chart page options.
        if (cercleInterieur.visible) Ecrire(163, cercleInterieur.coche);
        if (fondCarte.visible) Ecrire(214, fondCarte.coche);
        if (fondGrille.visible) Ecrire(265, fondGrille.coche);
        Ecrire(68, encadrer.coche);
        Ecrire(67, imprimerDate.coche);
        Ecrire(78, doublerTrait.coche);
        const int16_t dim = Vb::CInt(Vb::Val(dimension));
        // A size below 5 is replaced by 100: 3 is stored as 100, 5 as 5.
        OptInt[10] = dim < 5 ? int16_t(100) : dim;
        if (donnees >= 0 && donnees < 3) OptInt[61] = kValeursDonnees[size_t(donnees)];
        if (m_cadran) OptInt[145] = int16_t(taille);
        if (commande >= 0 && commande < int(commandes.size())) {
            const int16_t c = commandes[size_t(commande)].commande;
            // Entry 561 is resolved through slot 92: 899 stores 563, 898 stores 562, anything else
            // 561.
            OptInt[66] = c != 561            ? c
                         : OptInt[92] == 899 ? int16_t(563)
                         : OptInt[92] == 898 ? int16_t(562)
                                             : int16_t(561);
        }
        Ecrire(237, reductionTableau.coche);
        Ecrire(226, margeGauche.coche);
        Ecrire(225, infoTech.coche);
        OptStr[0] = basDePage;
    }
    // Set on cancel too, so the caller gets its next command either way.
    CommandeOptions = m_c.retourParametresCarte ? int16_t(501) : kRien;
}

} // namespace OptionsImprimante

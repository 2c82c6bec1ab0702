// The frames of command classes and options, the presentation, third-level and aspect groups,
// and the finishing of the opening of the chart parameters dialog.

#include "shell/PostMenu.h"
#include "core/Vb.h"

#include "astro/PointsConfigurables.h"
#include "astro/Symboliques.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "drawing/GeometrieRoue.h"
#include "options/MemoMenu.h"
#include "shell/EtatDispatch.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "drawing/PointsSupplementaires.h"
#include "drawing/Predicats.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/AideDialogues.h"
#include "options/JeuxOptions.h"
#include "options/MemoMenu.h"
#include "options/Options.h"
#include "shell/ClassesCommandes.h"
#include "shell/NiveauxCarte.h"
#include "shell/TableCommandes.h"

#include <algorithm>
#include <initializer_list>

namespace {

using Vb::Parmi;
using Ressources::T;

// A configurable point of the local-sphere kind is shown for the local angles (94, 95) or the
// geodetic angles (96, 97).
bool AnglesLieuAffiches(bool local)
{
    // The table's first entry is point 24, so p - 24 runs from 0 to 22: point 30 reads entry 6.
    for (int16_t p = 24; p <= 46; ++p) {
        const PointSupplementaire& e = TablePointsSupplementaires[size_t(p - 24)];
        if (e.Type != -17) continue;
        const bool code = local ? (e.Code == 94 || e.Code == 95) : (e.Code == 96 || e.Code == 97);
        // The selection is tested last, and one selected match is enough. A matching code on an
        // unselected point does not count, so the search goes on.
        if (code && FC::PointSelectionne(false, 0, p, 1)) return true;
    }
    return false;
}

}  // namespace

// Prepares the controls and flags that Phase4 then shows and lays out. The order of the steps
// matters: VisChk1, AvecConverse and VisChk3 are settled before step 13, because
// InitChoixPresentation copies them into the controls, and step 14 reads the ruler choice which
// that same call may restore.
void ModelePostMenu::Phase3()
{
    // 1. Inverted signs of the directions.
    if (OptInt[251] == 1 && Symboliques::EstCommandeDirection(CommandePrecedente)) {
        VisChkHemSud = true;
        ChkHemSud.Visible = true;
        ChkHemSud.Caption = T(5358);
        CocherCaseOption(ChkHemSud, 268);
    }
    // 2. Zodiac choice.
    if (OptInt[6] != 0) AvecChoixZodiaque = false;
    if (AvecChoixZodiaque) {
        // Fewer than two items would leave nothing to choose between, so the group has at least
        // two.
        if (NombreZodiaques < 2) NombreZodiaques = 2;
        ConstruireGroupeChoix(2, 1, NombreZodiaques, 0, OptInt[167], CommandePrecedente);
        Cad2.Caption = T(1971) + SuffixeLibelle;
        // Maps an item's position to its zodiac code, so the two must not be confused: item 2
        // carries code 3 and item 3 carries code 1. NombreZodiaques indexes this table and must
        // stay within its four entries.
        static constexpr std::array<int16_t, 4> kZodiaques{0, -1, 3, 1};
        for (int i = 0; i < NombreZodiaques; ++i) {
            const int16_t z = kZodiaques[size_t(i)];
            QString c = GestionOptions::NomZodiaque(z);
            // Code 1 alone has its angle, taken from OptReel[72], added to the name.
            if (z == 1) c += u' ' + MiseEnForme::VirguleEnPoint(MiseEnForme::FormatAngle(OptReel[72], 36));
            Chx2[size_t(i)].Caption = c;
            Chx2[size_t(i)].Tag = QString::number(z);
            // The group was built with the code itself as its choice, so the tick is placed again
            // by comparing codes: with OptInt[167] = 3 it lands on item 2.
            if (z == OptInt[167]) Cocher(Chx2, i);
        }
    } else {
        // With no group to pick from, the level takes OptInt[6] as it is. That value is 0 when the
        // choice had already been withdrawn for another reason.
        ZodiaquesNiveaux[1] = OptInt[6];
    }
    // 3. Specific house system.
    if (AvecSysMais) {
        ChkSysMais.Visible = ChkSysMaisVisEnabled();
        VisCadWitte = OptInt[261] == 1;
        CadWitte.Visible = VisCadWitte;
        ChkSysMais.Caption = T(5298) + QStringLiteral("...");
        CocherCaseOption(ChkSysMais, 261);
        CadWitte.Caption = T(5305) + SuffixeLibelle;
        CadWitte.Left = 90;
        CadWitte.Width = 3600;
        // Every house system the calculation offers; the list opens on the system chosen last
        // (kept in the options), else on the default system.
        ComWitte.ViderListe();
        for (const int16_t systeme : PostMenuDonnees::SystemesMaisonsProposes())
            ComWitte.AjouterElement(GestionOptions::NomSystemeMaisons(systeme, false), systeme);
        // Turns a system code into its position in the list by searching the data stored beside
        // each name, or gives -1 if the list lacks it. It must be called after the list is filled.
        const auto index = [this](int16_t systeme) {
            const auto it = std::find(ComWitte.Donnees.begin(), ComWitte.Donnees.end(), systeme);
            return it == ComWitte.Donnees.end() ? -1 : int32_t(it - ComWitte.Donnees.begin());
        };
        ComWitte.ListIndex = index(OptInt[241]);
        // The max turns a missing default into the first row. If OptInt[241] is not in the list
        // and OptInt[1] sits at row 4, row 4 is selected; if neither is there, row 0 is.
        if (ComWitte.ListIndex < 0) ComWitte.ListIndex = std::max(index(OptInt[1]), 0);
    }
    // 4. Dates table.
    if (AvecTableauDates) {
        VisChk1 = true;
        Chk1.Caption = T(4957);
        // Only the value 2 clears the box; every other value of the option ticks it.
        Chk1.Valeur = OptInt[20] != 2;
    }
    // 5. Transits span.
    if (AS::EstTransitsComplets(CommandeCarte)) {
        VisCadAge = true;
        CadAge.Visible = true;
        ChkMais2.Visible = CommandeCarte != 604;
        if (CommandeCarte != 604) {
            ChkMais2.Caption = T(5359);
            // The box is the inverse of its option: ticked when OptInt[275] is 0.
            ChkMais2.Valeur = OptInt[275] == 0;
        }
        ChkAge.Caption = T(4400);
        CocherCaseOption(ChkAge, 190);
        ChkAge.Visible = true;
        LibAge.Caption = T(4216);
        // A span of 0 stands for "not set yet". The 30 is written into the option itself, so later
        // readers of OptInt[169] see the same span as the text box.
        if (OptInt[169] == 0) OptInt[169] = 30;
        TxtAge.Texte = QString::number(OptInt[169]);
        TxtAge.Aide = CommandePrecedente;
        // Taken from the tick of ChkAge, so it has to follow the call that sets that box from
        // option 190.
        VisCadPla = ChkAge.Valeur;
        ConstruireGroupeChoix(5, 2, 0, 0, -1, 0);
        CadPla.Caption = T(1850) + SuffixeLibelle;
    } else {
        VisCadAge = false;
    }
    // 6. Converse chart.
    AvecConverse = Parmi(CommandeCarte, {71, 72, 74, 83, 86, 89, 104, 149, 150, 452});
    if (AvecConverse) {
        ChkRegresse.Caption = T(4768);
        ChkRegresse.Aide = CommandeCarte;
        RechercheArriere = false;
    }
    // 7. Fixed Ascendant.
    if (AscFixeOffert && AS1FO::TitreCommande(453)) {
        // Only the flag is raised here; InitChoixPresentation copies it to Chk3.Visible in step
        // 13.
        VisChk3 = true;
        Chk3.Caption = T(1346) + QStringLiteral(" = ") + T(4192);
        Chk3.Valeur = false;
    }
    // 8. Towns of the angles.
    AvecAngleGeodesique = AnglesLieuAffiches(false);
    ModeLieuGeodesique = 8;
    AvecAngleLocal = AnglesLieuAffiches(true);
    ModeLieuLocal = 8;
    // 8 is the starting mode. Step 11 lowers it to 2 for some commands, and step 13 shows the two
    // town frames only while it is still 8.
    ModeLieuxLocaux = 8;
    // 9-10. Other drawing types.
    CadranOffert = false;
    AvecAutresDessins = AS::EstCommandeChoixDessin(CommandeCarte);
    ChkFeDessin.Visible = AvecAutresDessins;
    if (AvecAutresDessins) {
        ChkFeDessin.Caption = T(5306);
        CocherCaseOption(ChkFeDessin, 263);
    }
    // The frame needs both the command's permission and option 263, while the check box above
    // depends on the command alone.
    VisCadFeDessin = AvecAutresDessins && OptInt[263] == 1;
    if (AideContexte == 0) ChkFeDessin.Aide = ChxFeDessin[0].Aide = 2800;
    if (AvecAutresDessins) {
        ChxFeDessin[0].Width = CadFeDessin.Width - 180;
        int choisi = -1;
        int retenus = 0;
        std::vector<int16_t> types;
        // The group must be built with its final number of items, so the first pass counts the
        // retained types and finds the one to tick, and the second writes names and tags into the
        // items built. Both passes must filter alike, or captions would slip against the count.
        for (int passe = 1; passe <= 2; ++passe) {
            int k = 0;
            for (int16_t p = 1; p <= 22; ++p) {
                int16_t type = 0, groupe = 0;
                // Whatever the function's name suggests, the value it returns in type is used here
                // as a drawing type: it is compared with TypeDessinInitial and named by
                // NomTypeAffichage.
                bool offert = GestionOptions::SystemeMaisonsDeListe(p, type, groupe);
                const bool cadran = GR::EstDessinCadran(type);
                if (CommandeCarte == 419 && offert) offert = cadran;
                if (!offert) continue;
                if (passe == 1 && !VisCadDC) {
                    // A factor such as 0.4 would round to 0 in the group built just below, so it
                    // is raised to 1 first, except under start code 132 or when OptInt[29] is 11.
                    if (CodeDemarrage != 132 && std::abs(FacteurDivisionnel) < 1 && OptInt[29] != 11)
                        FacteurDivisionnel = 1;
                    ConstruireGroupeChoix(7, 1, 21, 0, int(std::nearbyint(FacteurDivisionnel)), 0);
                }
                // These types are kept whatever the lists below say: the initial type, type 0 when
                // the wheel orientation is 5, and every dial.
                bool retenu = type == TypeDessinInitial || (type == 0 && OrientationRoue == 5) || cadran;
                if (CommandeCarte == 419) retenu = cadran;
                if (!retenu) {
                    // OptInt[6] selects the list: non-zero takes the first, zero the second. Type
                    // 5, for instance, is only in the second, so with a non-zero option it drops
                    // out unless a rule above has already kept it.
                    const std::initializer_list<int> sideral{TypeDessinInitial, 3, 17, 0, 11, 18, 19, 1, 2};
                    const std::initializer_list<int> tropical{TypeDessinInitial, 0, 1, 2, 5, 15, 6, 9, 13};
                    retenu = OptInt[6] != 0 ? Parmi(type, sideral) : Parmi(type, tropical);
                }
                if (!retenu) continue;
                if (cadran) CadranOffert = true;
                if (passe == 1) {
                    // retenus has not been increased yet, so it is the zero-based position of this
                    // type. When both this test and the next match on different types, the later
                    // one in the list wins: matches at positions 1 and 4 tick item 4.
                    if (type == TypeDessinCarte) choisi = retenus;
                    if (type == TypeDessinInitial) choisi = retenus;
                    if (type == 11 && CodeDemarrage == 105) {
                        ChkTableau.Caption = T(4113);
                        CocherCaseOption(ChkTableau, 299);
                    }
                    ++retenus;
                    types.push_back(type);
                } else {
                    // Guards the write if the group holds fewer items than the second pass
                    // retains; k still advances so that positions stay in step.
                    if (k < int(ChxFeDessin.size())) {
                        AjusterLegende(ChxFeDessin[size_t(k)], GestionOptions::NomTypeAffichage(type));
                        ChxFeDessin[size_t(k)].Tag = QString::number(type);
                    }
                    ++k;
                }
            }
            if (passe == 1) {
                // With nothing retained, this leaves the pass loop, so no empty group is built and
                // the second pass does not run.
                if (retenus == 0) break;
                // Neither the current nor the initial type was among the items, so the current
                // type falls back on the initial one and the group is built with no choice (-1).
                if (choisi == -1) TypeDessinCarte = TypeDessinInitial;
                CadFeDessin.Caption = T(2131) + SuffixeLibelle;
                ConstruireGroupeChoix(6, 1, retenus, 0, choisi, 0);
            }
        }
    }
    // 11. Local and geodetic towns.
    if (CommandeCarte == 415) CadranOffert = true;
    // For these commands the angles no longer call for towns, but CadranOffert is left alone: a
    // dial on offer still fills the local lists below.
    if (Parmi(CommandeCarte, {75, 144, 148, 305, 523, 567})) {
        AvecAngleGeodesique = AvecAngleLocal = false;
        ModeLieuxLocaux = 2;
    }
    // The first list serves both the local angles and the dials; the second and third are filled
    // for dials only. The numbers 0 to 2 passed here and 3 for the geodetic list keep the four
    // apart.
    if (CadranOffert || AvecAngleLocal) {
        CadLieuLocal.Caption = QString(T(4364)).replace(QStringLiteral("|1"), T(4557));
        RemplirListeLieux(ComLieuLocal[0], false, 0, true);
        if (CadranOffert) {
            RemplirListeLieux(ComLieuLocal[1], false, 1, true);
            RemplirListeLieux(ComLieuLocal[2], false, 2, true);
        }
    }
    if (AvecAngleGeodesique) {
        CadGeodesique.Caption = QString(T(4364)).replace(QStringLiteral("|1"), T(5009));
        RemplirListeLieux(ComGeodesique, false, 3, true);
    }
    // 12. Data block captions.
    CadDonnees.Caption = T(4769);
    CmdSaisie.Caption = T(4366);
    CmdSaisie.Infobulle = T(2184);
    // 13. Presentation and places.
    InitChoixPresentation();
    GestionLieu2(true);
    // Both flags get the same value, and it must be computed after step 11 has had its chance to
    // change the mode.
    VisCadLieuLocal = VisCadGeodesique = ModeLieuxLocaux == 8 && CommandeCarte != 409;
    GestionLieu3(true);
    // 14. Ruler.
    AvecReglette = GRZ::EstCommandeAvecReglette(CommandeCarte);
    if (AvecReglette) {
        CocherCaseOption(ChkAffReglette, 264);
        ChkAffReglette.Caption = T(5240) + QStringLiteral("...");
        CadReglette.Caption = T(5240) + SuffixeLibelle;
        // Items are 300 apart from 280, giving tops of 280, 580, 880, 1180 and 1480. The fifth
        // shows only under start code 319 but keeps its place, so the box below is at 1780 and the
        // frame height is 2180 in either case.
        for (int i = 0; i < 5; ++i) {
            ChxReglette[size_t(i)].Existe = true;
            ChxReglette[size_t(i)].Top = 280 + 300 * i;
            ChxReglette[size_t(i)].Visible = i < 4 || CodeDemarrage == 319;
        }
        ChkRegletteMin.Top = ChxReglette[4].Top + 300;
        CadReglette.Height = ChkRegletteMin.Top + 400;
        static constexpr std::array<int32_t, 5> kTextes{2170, 4770, 5241, 5242, 5495};
        for (int i = 0; i < 5; ++i) ChxReglette[size_t(i)].Caption = T(kTextes[size_t(i)]);
        // -1 means no ruler was chosen and becomes item 1. A value outside 0 to 4 passes -1 to
        // Cocher instead of indexing beyond the five items.
        const int choisi = RegletteChoisie == -1 ? 1 : RegletteChoisie;
        if (choisi >= 0 && choisi <= 4) Cocher(ChxReglette, choisi);
        else Cocher(ChxReglette, -1);
        ChkRegletteMin.Caption = T(5043);
        CocherCaseOption(ChkRegletteMin, 257);
    }
    // 15. Aspect mask.
    MasqueAspects = QString(7, u' ');
    // Each position of the mask is one aspect level, and '1' makes it visible. Mode 2 gives six
    // ones and a blank, mode 8 only the first and last. A mode not listed, such as 0, leaves all
    // seven blank and so hides the levels.
    switch (ModeAspects) {
    case 2: for (int i = 0; i < 6; ++i) MasqueAspects[i] = u'1'; break;
    case 4: MasqueAspects.fill(u'1'); break;
    case 8: MasqueAspects[0] = MasqueAspects[6] = u'1'; break;
    case -1: case 1: case 5: case 6: case 7: MasqueAspects[0] = u'1'; break;
    default: break;
    }
    // 16. Aspect levels.
    const int n = CadAsp.TagValeur();
    AspectDejaChoisi = false;
    int dernier = -1;
    for (int i = 0; i < n && i < 7; ++i) {
        Controle& c = ChxAsp[size_t(i)];
        c.Visible = MasqueAspects[i] == u'1';
        if (CommandeCarte == 88) c.Aide = AideContexte;
        if (c.Visible) {
            dernier = i;
            // A tick counts only on a visible level. AspectDejaChoisi is read again in Phase4,
            // where it can bring the full page.
            if (c.Valeur) {
                AspectDejaChoisi = true;
                break;
            }
        }
    }
    // Without a usable tick, the second level is preferred, then the last visible one, then item
    // 0. In mode 8 with seven items the second is hidden and dernier is 6, so item 6 is ticked.
    if (!AspectDejaChoisi) {
        if (n > 1 && ChxAsp[1].Visible) Cocher(ChxAsp, 1);
        else Cocher(ChxAsp, std::max(dernier, 0));
    }
    // 17. Notice for the return commands.
    const double hauteur = ServicesParametres.HauteurEcran ? ServicesParametres.HauteurEcran() : 15360.0;
    // The height is in twips and the threshold in pixels: 15360 twips at 15 per pixel make 1024,
    // which passes. The max avoids dividing by zero when the ratio is not set.
    if (!VisCadTxt && hauteur / std::max<int32_t>(1, TwipsParPixelX) >= 715 && AS::EstRevolution(CommandeCarte) &&
        !Parmi(CommandeCarte, {497, 399, 149, 150}))
        AfficherTexteInfo(3800, T(4925));
}

// Sets up three linked groups in turn: presentation, third level, then aspects. The aspect
// captions take the position of the third-level item ticked, so that group has to be finished
// first.
void ModelePostMenu::InitChoixPresentation()
{
    ChxLieu3[0].Valeur = ChoixLieuxNiveaux[3] == 1;
    ChkRegresse.Visible = AvecConverse;
    Chk3.Visible = VisChk3;
    Chk4.Visible = VisChk4;
    if (VisCadPres) {
        CadPres.Visible = true;
        CadPres.Caption = T(1880) + SuffixeLibelle;
        ActChxAff0 = true;
        ActChxAff1 = ActChxAff2 = ActChxAff4 = ActChxAff3 = VisChxAff5 = false;
        const auto& table = PostMenuDonnees::Presentations();
        const auto it = std::find_if(table.begin(), table.end(),
                                     [](const PresentationCommande& p) { return p.commande == CommandeCarte; });
        // A command absent from the table gets the flags "123" and presentation 1.
        const PresentationCommande p =
            it != table.end() ? *it : PresentationCommande{CommandeCarte, QStringLiteral("123"), 1};
        // Flags apply in the order of the string, so a later letter overrides an earlier one: 'Z'
        // placed after '2' decides ActChxAff2 alone.
        for (const QChar ch : p.drapeaux) {
            switch (ch.unicode()) {
            case 'x': ActChxAff0 = false; break;
            case '1': ActChxAff1 = true; break;
            case '2': ActChxAff2 = true; break;
            case '3': ActChxAff3 = true; break;
            case '4': ActChxAff4 = true; break;
            case '5': VisChxAff5 = true; break;
            case 'Z': ActChxAff2 = !GR::EstDessinZodiaqueExterieur(TypeDessinInitial); break;
            case 'C': ActChxAff1 = CodeDemarrage == 265; break;
            default: break;
            }
        }
        // A negative choice in the table leaves the current presentation as it was.
        if (p.choix >= 0) ChoixPresentation = p.choix;
        // The drawing type is applied after the command's flags and can only withdraw the numbered
        // choices they opened, not add any.
        switch (TypeDessinInitial) {
        case 0: case 3: case 4: case 5: case 10: VisChxAff2 = true; break;
        case 1: case 2: case 20: case 21:
            VisChxAff2 = true;
            ActChxAff3 = ActChxAff2 = VisChxAff5 = false;
            break;
        case 17:
            VisChxAff2 = true;
            ActChxAff1 = ActChxAff3 = ActChxAff2 = VisChxAff5 = ActChxAff4 = false;
            break;
        default: VisChxAff2 = false; break;
        }
        if (CommandeCarte == 148 || CommandeCarte == 393) VisChxAff2 = false;
        if (CommandeCarte == 458) {
            ActChxAff0 = ActChxAff3 = true;
            ActChxAff1 = ActChxAff2 = VisChxAff5 = ActChxAff4 = false;
        }
        // Choice 2 survives only with drawing type 15 or when VisChxAff2 is set, so this must
        // follow every change to VisChxAff2. The next line moves a choice of 2 that is no longer
        // open to 1.
        if (ActChxAff2) ActChxAff2 = TypeDessinInitial == 15 || VisChxAff2;
        if (!ActChxAff2 && ChoixPresentation == 2) ChoixPresentation = 1;
        // The aspect pair, third-level command and ruler are read just after this call, so that
        // they are those of the command. The forced presentations for 419, 148 and 33 come later
        // still and win over a remembered one.
        GestionOptions::MemoParametresCommande(false, false, CommandeCarte);
        // A remembered pair outside the seven choices (a damaged file) stands for none.
        AspectsChoisis = ChoixAspectsNiveaux >= 0 && ChoixAspectsNiveaux <= 6 ? ChoixAspectsNiveaux : int16_t(0);
        CommandeNiveau3Memo = CommandeTroisiemeNiveau;
        RegletteChoisie = ChoixReglette;
        if (CommandeCarte == 419) ChoixPresentation = 8;
        if (CommandeCarte == 148 || CommandeCarte == 33) ChoixPresentation = 1;
        // The enabling the group reads when it picks the item to tick.
        ChxAff.resize(9, ChxAff[0]);
        for (int n = 0; n < 9; ++n) {
            bool v = false, a = true;
            EtatChoixPresentation(n, v, a);
            ChxAff[size_t(n)].Enabled = a;
        }
        ConstruireGroupeChoix(4, 1, 9, 3600, ChoixPresentation, 0);
        static constexpr std::array<int32_t, 9> kTextes{2353, 2352, 2349, 2351, 2348, 2350, 4391, 4355, 4356};
        for (int i = 0; i < 9; ++i) {
            ChxAff[size_t(i)].Caption = T(kTextes[size_t(i)]);
            if (AideContexte == 0) ChxAff[size_t(i)].Aide = 2800;
        }
        // Presentations 4 and 8 are the ones that count as three levels.
        TroisNiveauxChoisis = ChoixPresentation == 4 || ChoixPresentation == 8;
    } else {
        TroisNiveauxChoisis = false;
    }
    Chk1.Visible = VisChk1;
    // Third-level group.
    Cad3niveaux.Caption = T(2340) + SuffixeLibelle;
    // A third-level command with the number of its caption text. The order of insertion below is
    // the order on screen.
    struct Candidat {
        int16_t commande;
        int32_t texte;
    };
    const bool comparaison = AS::EstCompositeOuHelio(CommandeCarte);
    const int16_t c = CommandeCarte;
    std::vector<Candidat> offerts;
    if (!Parmi(c, {74, 85, 96, 117, 406, 565, 604, 636})) offerts.push_back({74, 3034});
    if (!AS::EstRevolution(c) && !AS::EstDirectionProgression(c) && !Parmi(c, {74, 85, 565, 604, 636, 637}))
        offerts.push_back({256, 1348});
    if (!Parmi(c, {96, 419, 636, 637})) offerts.push_back({406, Parmi(c, {85, 565}) ? 1350 : 4474});
    if (!comparaison) offerts.push_back({83, 1353});
    if (!comparaison) offerts.push_back({71, 1355});
    if (c == 71) offerts.push_back({66, 1379});
    if (Parmi(c, {74, 83, 565, 604})) offerts.push_back({567, 1367});
    if (c == 83) offerts.push_back({313, 1368});
    if (Parmi(c, {74, 83, 85}) && AS1FO::TitreCommande(573)) offerts.push_back({573, 5039});
    if (c == 83 && AS1FO::TitreCommande(41)) offerts.push_back({41, 1371});
    if (!comparaison && OptInt[6] == 0) offerts.push_back({616, 5329});
    // Restarts from a single item so that a second call does not pile new items onto the old ones.
    Fct3.assign(1, Fct3[0]);
    int32_t haut = 280;
    int choisi = -1;
    for (size_t k = 0; k < offerts.size(); ++k) {
        // The copy is taken from item 0, already filled in the first turn, so whatever differs
        // between items has to be set again in every turn.
        if (k > 0) Fct3.push_back(Fct3[0]);
        Controle& it = Fct3.back();
        const Candidat& cand = offerts[k];
        it.Existe = it.Visible = true;
        // The chart's own command is greyed as its own third level, except 83: under command 71,
        // item 71 is disabled, while under 83, item 83 stays open.
        it.Enabled = cand.commande != c || c == 83 || cand.commande == 567;
        if (cand.commande == 616) {
            it.Caption = Ressources::TextePartie(5329, 3);
            // Item 616 is usable only while OptInt[167] is 0 or -1.
            if (OptInt[167] != 0 && OptInt[167] != -1) it.Enabled = false;
        } else {
            it.Caption = Ressources::TexteCourt(cand.texte);
        }
        it.Tag = QString::number(cand.commande);
        it.Top = haut;
        it.Left = 135;
        it.Width = 3530;
        // The button is set on the row of item 573, with its right edge at 3710 whatever its
        // width.
        if (cand.commande == 573) {
            CmdExt.Top = haut - 50;
            CmdExt.Left = 3800 - CmdExt.Width - 90;
            CmdExt.Caption = Ressources::TextePartie(3377, 2);
            CmdExt.Visible = true;
        }
        // CommandeNiveau3 changes only if the remembered command is still offered. Otherwise
        // choisi stays -1 and the first item is ticked after the loop.
        if (cand.commande == CommandeNiveau3Memo) {
            CommandeNiveau3 = cand.commande;
            choisi = int(k);
        }
        haut += 270;
    }
    Cad3niveaux.Tag = QString::number(offerts.size());
    // haut has already moved past the last item: four items end at 280 + 4 * 270 = 1360, for a
    // frame height of 1560.
    Cad3niveaux.Height = haut + 200;
    Cocher(Fct3, std::max(choisi, 0));
    // Aspect group.
    int n = 0;
    switch (ModeAspects) {
    case 0: break;
    case -1: case 1: case 5: case 6: case 7: Cocher(ChxAsp, 0); break;
    case 4: case 8: n = 7; break;
    default: n = 6; break;
    }
    if (n == 0 && ModeAspects != 0) {
        // The single pair of these commands is the frame's one designed choice, shown by the
        // visibility and the layout: it is named like the first choice of a built group (the
        // frame's item count stays as it was, so nothing else counts it).
        ChxAspCaption(3800, std::max(choisi, 0));
        ChxAsp[0].Width = 3680;
        AjusterLegende(ChxAsp[0], ChxAsp[0].Caption);
    }
    if (n > 0) {
        ConstruireGroupeChoix(3, 1, n, 0, AspectsChoisis, 0);
        ChxAspCaption(3800, std::max(choisi, 0));
        if (ModeAspects == 4) {
            // Mode 4 leaves only items 2 and 6 open. A remembered pair outside them, say 3, would
            // leave the tick on a disabled item, so it moves to 2.
            for (int i : {0, 1, 3, 4, 5}) ChxAsp[size_t(i)].Enabled = false;
            if (AspectsChoisis != 2 && AspectsChoisis != 6) Cocher(ChxAsp, 2);
        }
    }
}

// Ends the opening that Phase3 prepared: the loading flag is cleared, then frames are shown,
// filled and laid out, and the handlers are run by hand to bring the dependent controls into line
// with the ticks.
void ModelePostMenu::Phase4()
{
    CadCmd.Tag = QString::number(TypeCmdCmd);
    Chk4_Click();
    // The standard buttons and the Options menu of the options dialogs.
    CmdOP[0].Caption = T(1076);
    CmdOP[1].Caption = T(1074);
    CmdOP[2].Caption = T(1201);
    MenOpt1.Caption = GestionOptions::LegendeMenuOptions();
    MenOpt1.Aide = GestionOptions::AideMenuOptions;
    const auto entrees = GestionOptions::EntreesMenuOptions();
    for (size_t i = 0; i < MenOpt.size(); ++i) {
        Controle& m = MenOpt[i];
        m.Caption = entrees[i].legende;
        // The tag must be in place before Enabled is computed, because the availability test reads
        // the dialog number back through TagValeur. With no such service set, the entry's own
        // state decides.
        m.Tag = entrees[i].tag;
        m.Visible = entrees[i].visible;
        // An entry whose options dialog cannot be shown would end the dialog into nothing.
        m.Enabled = entrees[i].actif && (!ServicesParametres.DialogueOptionsDisponible ||
                                         ServicesParametres.DialogueOptionsDisponible(int16_t(m.TagValeur())));
        m.Aide = entrees[i].aide;
    }
    VisCadOptGo = CodeDemarrage == 977;
    if (VisCadOptGo) {
        // Both ends are included, so sets 1 to 4 give 4 items.
        ConstruireGroupeChoix(8, 1, DernierJeuOptions - PremierJeuOptions + 1, 0, JeuOptionsChoisi, 0);
        CadOptGo.Caption = T(4843) + SuffixeLibelle;
        LegendeMenuOptions();
    }
    ChargementEnCours = false;
    Visibilite();
    RemplirCadreDonnees();
    DisposerCadres();
    ActiverChoixPresentation();
    ActiverChoixAspects();
    // An aspect pair already ticked brings the full page with its own pair, but never over a
    // presentation remembered for the command (the aspect pair is always ticked by its group, so
    // the remembered presentation would otherwise never come back).
    if (AspectDejaChoisi && IndexPresentationChoisie() <= 0) {
        Cocher(ChxAff, 0);
        Cocher(ChxAsp, 0);
        // Called for its effect, its result being dropped: NombreNiveauxFenetre is read straight
        // after, and two levels move the tick from the first pair to the third.
        AS::NombreNiveauxCommande(CommandeCarte);
        if (NombreNiveauxFenetre == 2) Cocher(ChxAsp, 2);
    }
    ActiverCadreAge();
    // Laid out a second time because the ticks and the age frame may have changed since the first
    // layout.
    DisposerCadres();
    TxtAge_Change();
    // Must wait until here: Phase3 and InitChoixPresentation test for 0 to give their controls the
    // help number 2800, and an earlier value would stop that.
    if (AideContexte == 0) AideContexte = CommandePrecedente;
    if (CommandeCarte == 96) ChxFirst_Click(OptInt[146]);
    FenetreNeuve = false;
    ChxFirstEnabled();
    CouleursPostMenu();
    // Comes after CouleursPostMenu so that the colour for composite charts is the last one
    // applied.
    if (AS::EstComposite(CommandeCarte)) Chx2[0].Fond = ChxFirst[0].Fond = 0xC0FFFF;
}

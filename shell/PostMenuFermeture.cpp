// Closing of the chart parameters dialog (OK applies, Cancel restores), its control handlers,
// its places and its date buttons.

#include "shell/PostMenu.h"
#include "core/Vb.h"
#include "shell/ListeRetours.h"

#include "astro/ThemesDerives.h"
#include "charts/DonneesCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "drawing/GeometrieRoue.h"
#include "options/MemoMenu.h"
#include "shell/EtatDispatch.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/MenusOptionsCarte.h"
#include "drawing/PointsSupplementaires.h"
#include "drawing/Predicats.h"
#include "options/JeuxOptions.h"
#include "options/CycleOptions.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/ListesPoints.h"
#include "options/MemoMenu.h"
#include "options/Options.h"
#include "options/OptionsFichier.h"
#include "shell/ClassesCommandes.h"
#include "shell/CopiesSlots.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"
#include "shell/FichiersReglages.h"
#include "shell/NiveauxCarte.h"

#include <algorithm>
#include <initializer_list>

namespace {

using Vb::Parmi;
using Ressources::T;

// The service is optional: when none is attached the message is dropped and the caller continues
// as if it had been shown.
void Message(const QString& texte)
{
    if (ServicesParametres.Message) ServicesParametres.Message(texte);
}

void AfficherPalette(int16_t slot, int16_t ligne)
{
    if (ServicesParametres.AfficherDonneesPalette) ServicesParametres.AfficherDonneesPalette(slot, ligne);
}

}  // namespace

// ==================== Closing ====================

void ModelePostMenu::Fermer(bool ok, int16_t dialogueSuivant)
{
    // These resets happen on any call, even when the dialog is already closed; the steps that
    // apply or restore the settings are protected by m_visible just below.
    TypeApercuOptions = 254;
    DialogueParametresOuvert = false;
    if (AvecChoixZodiaque && OptInt[6] == 0) OptInt[11] = 0;
    // Makes a second closing harmless for the settings: the flag falls at the end of the first
    // one, so nothing is applied or restored twice.
    if (!m_visible) return;
    DialogueAnnule = !ok;
    if (!ok) {
        CodeAstuce.clear();
        DateNiveau2Imposee = false;
        // The external positions entered meanwhile survive the restore.
        const QString drapeaux = OptStr[4];
        // The block covers OptReel[104] to OptReel[150], 47 values. It has to be copied before the
        // session is restored, which would otherwise bring back the values from the opening.
        std::array<double, 47> positions{};
        std::copy(OptReel.begin() + 104, OptReel.begin() + 151, positions.begin());
        AS::SauverChargerSession(0, true);
        // The option set chosen in the dialog's list gives way to the one in force at opening
        // (before the positions go back, so that reloading the set keeps them too).
        if (CodeDemarrage == 977) {
            // Only start code 977 reloads the set. The bounds are tested first, because the
            // initial set may lie outside the range of known sets or there may be none at all.
            JeuOptionsCourant = JeuOptionsInitial;
            if (DernierJeuOptions > 0 && JeuOptionsCourant >= PremierJeuOptions &&
                JeuOptionsCourant <= DernierJeuOptions) {
                OPNEW::SelectionnerJeuOptions(false);
                Visual::CocherMenuJeuOptions();
            }
        }
        OptStr[4] = drapeaux;
        std::copy(positions.begin(), positions.end(), OptReel.begin() + 104);
    } else {
        AppliquerOK();
    }
    m_visible = false;
    // The next dialog is named only after the settings have been applied or restored, so it starts
    // from the final state.
    CommandeOptions = dialogueSuivant;
}

// Stores the options particular to the command and tells AppliquerOK where the two choice lists
// go: f and s are option numbers for the first and second list, -1 meaning that the list is not
// stored. parTag says to store the tag of the ticked button and not its position.
void ModelePostMenu::AppliquerCommande(int16_t& f, bool& parTag, int16_t& s)
{
    const int16_t c = CommandeCarte;
    f = -1;
    s = -1;
    parTag = false;
    // A hidden box counts as not ticked, even if it still has a tick from an earlier state.
    auto coche = [](const Controle& k) { return k.Visible && k.Valeur; };
    if (c == 41 || c == 89) {
        f = 27;
        if (Chk1.Visible) OptInt[221] = Chk1.Valeur ? 1 : 0;
    } else if (Parmi(c, {48, 49, 50, 51, 83, 86, 115, 118, 313, 333, 352, 399, 452, 456, 494})) {
        s = 167;
        if (AvecChoixZodiaque) ZodiaquesNiveaux[1] = 0;
        // The proposed return is applied only if a first choice is ticked and the returns have
        // been calculated; otherwise slot 1 keeps the moment it has.
        if (IndexPremierChoix() >= 0 && RevolutionsCalculees) {
            Retours::AppliquerRetourPropose(c);
            // For a backward search, slot 1 receives the inverse of the moment in slot 2, and the
            // palette is refreshed to show it.
            if (RechercheArriere) {
                JourJulienSlot[1] = ASTHEME::InverserDateRecherche(JourJulienSlot[2]);
                AfficherPalette(1, 1);
            }
        }
        if (c == 83) {
            OptInt[37] = coche(Chk1) ? 1 : 0;
            OptInt[255] = coche(Chk4) ? 1 : 0;
        }
        if (c == 452) OptInt[195] = Chx2.size() > 1 && Chx2[1].Valeur ? 1 : 0;
        if (CodeDemarrage == 4 && (c == 83 || c == 86)) OptInt[160] = int16_t(TxtTxt.Texte.toInt());
    } else if (c == 69) {
        f = 116;
        s = 19;
        OptInt[159] = Chk4.Valeur;
        OptInt[271] = ChkHemSud.Valeur;
        OptInt[270] = Chk3.Valeur;
    } else if (c == 74 || c == 104) {
        if (AvecChoixZodiaque) {
            s = 167;
            ZodiaquesNiveaux[1] = 0;
        }
    } else if (c == 80) {
        f = 100;
        OptInt[245] = 1;
        OptInt[244] = 0;
        OptInt[104] = ChkLati.Valeur ? 1 : 0;
        // Translates the button's position into the stored key: the fourth button gives 6, the
        // fifth -1 and the sixth -2. A button added to ChxDir1 needs an entry here, since the
        // position is used as an index without another check.
        static constexpr std::array<int16_t, 6> kCles{0, 1, 2, 6, -1, -2};
        const int j = Coche(ChxDir1);
        if (j >= 0) OptInt[94] = kCles[size_t(j)];
    } else if (c == 88) {
        f = 178;
        parTag = true;
        // The last button takes the number typed. The two middle ones store their own code and a
        // factor of 1, and the first stores 0 and leaves OptSimple[10] as DravikMorle computed it.
        if (ChxHarmo[3].Valeur) {
            OptInt[247] = 3;
            GestionOptions::SetNumeroHarmonique(TxtTxt.Texte);
        } else if (ChxHarmo[2].Valeur || ChxHarmo[1].Valeur) {
            OptInt[247] = ChxHarmo[2].Valeur ? 2 : 1;
            OptSimple[10] = 1.0f;
        } else {
            OptInt[247] = 0;
        }
    } else if (c == 96) {
        f = 146;
    } else if (c == 107) {
        TableHelio = Chk1.Valeur;
        // This works because AppliquerCommande runs before AppliquerOK chooses the aspect slots,
        // where mode 0 is then read.
        if (TableHelio) ModeAspects = 0;
        TypeTableHelio = int16_t(std::max(0, Coche(ChxHarmo)));
    } else if (AS::EstComposite(c)) {
        f = 3;
        parTag = true;
        s = 191;
        if (VisCadTxt) {
            double v = 0;
            // A text that cannot be read as a latitude changes nothing: the earlier value stays in
            // force without a message.
            if (FC::LireLatitude(TxtTxt.Texte, v)) OptReel[103] = v;
        }
        if (Chk1.Visible) OptInt[290] = Chk1.Valeur;
        OptInt[291] = 71;
    } else if (c == 305) {
        f = 12;
    } else if (c == 306) {
        if (CodeDemarrage == 373) {
            f = 288;
            OptInt[289] = Chk1.Valeur;
        }
    } else if (c == 319) {
        s = 49;
    } else if (c == 335) {
        f = 142;
    } else if (c == 339) {
        // Trailing blanks are removed and those at the start or inside the question are kept.
        QString q = TxtHor.Texte;
        while (q.endsWith(u' ')) q.chop(1);
        QuestionHoraire = q;
        // With the box ticked the question has its own data in slot 1, and these become the data
        // of slot 0, the chart's own.
        if (ChkLieu2.Valeur) {
            int16_t cible = 0, source = 1;
            A2::CopierSaisie(1, cible, source);
        }
    } else if (c == 376) {
        // The conception chart is computed in slot 2 (the chart kind's slot). Its entry is the
        // birth's when the conception place is the birth place (the dialog's place box), the
        // second level's otherwise; its moment starts from the birth and becomes the chosen
        // candidate's conception moment. The natal slot is never overwritten by the conception.
        int16_t conception = 2;
        {
            // The copy below replaces the contents of slot 2, so its moment and calendar are kept
            // first. When the birth's entry was copied they are put back; the calendar stays,
            // while the moment is set again a few lines further down.
            const double jour = JourJulienSlot[2];
            const int16_t calendrier = CalendrierSlot[2];
            int16_t source = ChoixLieuSlot[1] == 1 ? int16_t(0) : int16_t(1);
            A2::CopierSaisie(1, conception, source);
            if (ChoixLieuSlot[1] == 1) {
                JourJulienSlot[2] = jour;
                CalendrierSlot[2] = calendrier;
            }
        }
        SlotCourant = conception;
        JourJulienSlot[2] = JourJulienSlot[0];
        const int k = Coche(Chx2, int(Chx2.size()));
        if (k >= 0) {
            const int16_t candidat = int16_t(Chx2[size_t(k)].TagValeur());
            const CandidatTrutine t =
                ServicesParametres.Trutine ? ServicesParametres.Trutine(candidat) : CandidatTrutine{};
            // A candidate without a date leaves the natal and conception moments as they are.
            if (t.Conception != 0) {
                // The birth moment is changed only at the user's request, by the box. The
                // conception moment is taken in either case.
                if (Chk1.Valeur) JourJulienSlot[0] = t.Naissance;
                JourJulienSlot[2] = t.Conception;
                OptInt[60] = t.Regle1 ? 1 : 0;
                OptInt[95] = t.Regle2 ? 1 : 0;
                // The chart's title gives the rectified birth of the candidate (the other charts'
                // particular date is left alone).
                NaissanceRectifieeConception = t.Naissance;
            }
            // Candidates are numbered from 1 in the tags and from 0 in the option, so the third
            // one is stored as 2. This happens even for a candidate without a date.
            OptInt[59] = int16_t(candidat - 1);
        }
    } else if (c == 390) {
        f = 135;
    } else if (c == 407 || c == 409) {
        OptInt[156] = Chk1.Valeur;
        // The Uranian mandala computes the hypothetical planets with the dial's own selection, on
        // copies: the user's programmable points 39 to 46 stay as they are.
    } else if (c == 415) {
        if (CodeDemarrage == 229) OptInt[196] = Chk1.Valeur;
    } else if (c == 453) {
        f = 198;
        parTag = true;
        s = 206;
        QString t = TxtTxt.Texte;
        // A degree sign would stop the number from being read: 12°30 becomes 12.30 before the
        // conversion.
        t.replace(u'°', u'.');
        bool lu = false;
        const double v = t.toDouble(&lu);
        // An unreadable text gives -1, which fails the range test below. After a refusal
        // OptSimple[5] keeps its former value, and the rest of the closing goes on.
        const double degres = lu ? FC::SexagesimalEnDecimal(false, v) : -1;
        // A fixed Ascendant outside 0 <= v < 360 is refused with a message.
        if (lu && degres >= 0 && degres < 360) OptSimple[5] = float(degres);
        else Message(T(3073));
    } else if (c == 458) {
        OptInt[228] = Chk1.Valeur;
        OptInt[238] = Chk3.Valeur;
    } else if (c == 523) {
        f = 100;
        OptInt[94] = -2;
    } else if (c == 620) {
        f = 281;
        parTag = true;
        const int j = Coche(ChxHarmo);
        // The first choice leaves the option unchanged; the others store their position.
        if (j >= 1) OptInt[269] = int16_t(j);
    }
}

// Gives the house system selected in the list, or -1 when the list is hidden or has no valid
// selection. The callers read any negative value as no choice.
int16_t ModelePostMenu::SystemeMaisonsListe() const
{
    if (!VisCadWitte || ComWitte.ListIndex < 0 || ComWitte.ListIndex >= int32_t(ComWitte.Donnees.size())) return -1;
    return int16_t(ComWitte.Donnees[size_t(ComWitte.ListIndex)]);
}

// Moves the state of the controls into the options and the drawing state. The order matters: the
// command's general options come first, its particular ones next, then the two lists whose
// destinations AppliquerCommande supplies, then the places and aspects, and the options file last.
void ModelePostMenu::AppliquerOK()
{
    // When the box is not shown the user had no choice to make, and a new window is used.
    FenetreNeuve = NewFen.Valeur || !NewFen.Visible;
    AS::ReinitNiveaux();
    // The charts of the command take the house system chosen in the list, or the default one;
    // the slots get it from the command's options just below.
    AS::ChoisirSystemeMaisons(SystemeMaisonsListe() >= 0 ? SystemeMaisonsListe() : OptInt[1]);
    AS::AppliquerOptionsCommande(VisCadFeDessin ? TypeDessinChoisi : OptInt[29]);
    if (VisCadAge) {
        // Placed after the command's options have been applied, since those also set the slots'
        // house systems and would replace the -6 given here to slot 2.
        if (ChkMais2.Valeur) {
            OptInt[275] = 0;
        } else {
            OptInt[275] = 1;
            SystemeMaisonsSlot[2] = -6;
        }
    }
    if (VisCadPres) {
        ChoixPresentation = int16_t(IndexPresentationChoisie());
        TypeDisposition = PostMenuGestion::GetOrdreChoix(ChoixPresentation);
    }
    TypeDispositionMemorise = TypeDisposition;
    AS::InitRegleNiveaux(CommandeCarte);
    ZodiaquesNiveaux[0] = ZodiaquesNiveaux[2] = 0;
    int16_t c3 = CommandeNiveau3;
    if (VisCad3niveaux) {
        // Without a heliocentric centre, command 616 is carried out as command 83 with -1 as the
        // third level's zodiac. CommandeNiveau3Memo keeps 616, so the third level is still known
        // by the command the user chose.
        if (!AS::CentrerNiveau3Heliocentrique(CommandeNiveau3) && CommandeNiveau3 == 616) {
            CommandeNiveau3Memo = 616;
            CommandeNiveau3 = c3 = 83;
            ZodiaquesNiveaux[2] = -1;
        }
    }
    CommandeTroisiemeNiveau = CommandeNiveau3Memo;
    AS::AffecterCommandesNiveaux(CommandeCarte, c3);
    // The command counts the levels it was just given (one full page, two superimposed), so that
    // the wheel draws both rings of a superimposed layout.
    AS::NombreNiveauxCommande(CommandeCarte);
    GestionLieu3(false);
    OptInt[268] = VisChkHemSud && ChkHemSud.Valeur ? 1 : 0;
    int16_t f = -1, s = -1;
    bool parTag = false;
    // Must come before the two lists are stored further down, which need f, s and parTag.
    AppliquerCommande(f, parTag, s);
    if (AvecTableauDates) OptInt[20] = Chk1.Valeur ? 1 : 2;
    // Commands 458 and 69 have already stored this box as an option of their own, so it does not
    // change the first level's command for them.
    if (VisChk3 && CommandeCarte != 458 && CommandeCarte != 69 && Chk3.Valeur) CommandesNiveaux[0] = 453;
    if (AS::EstTransitsComplets(CommandeCarte)) {
        // The span is 1 to 32000 days; anything else is refused with a message.
        bool lu = false;
        // A refused text leaves the former span in place, while the box below is stored all the
        // same.
        const int v = TxtAge.Texte.trimmed().toInt(&lu);
        if (lu && v >= 1 && v <= 32000) OptInt[169] = int16_t(v);
        else Message(QString(T(3314)).replace(u'|', QStringLiteral("1 - 32000")));
        OptInt[190] = ChkAge.Valeur ? 1 : 0;
    }
    // The ruler shown falls back to 0 unless its frame is visible with a choice ticked.
    // RegletteChoisie is not reset, so the last choice is remembered for another time.
    TypeReglette = 0;
    if (AvecReglette) {
        OptInt[264] = ChkAffReglette.Valeur ? 1 : 0;
        if (VisCadReglette) {
            const int j = Coche(ChxReglette);
            if (j >= 0) RegletteChoisie = TypeReglette = int16_t(j);
            OptInt[257] = ChkRegletteMin.Valeur ? 1 : 0;
        }
    }
    ChoixReglette = RegletteChoisie;
    RegletteAffichee = TypeReglette;
    if (AvecConverse) RechercheArriere = ChkRegresse.Valeur;
    if (ChkSysMaisVisEnabled()) OptInt[261] = ChkSysMais.Valeur ? 1 : 0;
    if (SystemeMaisonsListe() >= 0) OptInt[241] = SystemeMaisonsListe();
    if (CadFirst.Visible && f > 0) {
        const int i = IndexPremierChoix();
        if (i >= 0) {
            if (!parTag) {
                OptInt[size_t(f)] = int16_t(i);
            } else {
                OptInt[size_t(f)] = int16_t(ChxFirst[size_t(i)].TagValeur());
                // For these commands the stored choice is not itself a house system, so the
                // default comes from OptInt[1] and the switch gives slot 2 a system of its own.
                // The assignment follows ReinitMaisonsCartes so that the reset does not undo it.
                if (AS::EstComposite(CommandeCarte) || CommandeCarte == 620 || CommandeCarte == 88) {
                    SystemeMaisonsDefaut = OptInt[1];
                    GestionOptions::ReinitMaisonsCartes();
                    switch (OptInt[size_t(f)]) {
                    case 0: SystemeMaisonsSlot[2] = 11; break;
                    case 1: SystemeMaisonsSlot[2] = -2; break;
                    case 2:
                    case 9: SystemeMaisonsSlot[2] = 9; break;
                    default: break;
                    }
                } else {
                    // Otherwise the button's tag is a house system, and it becomes the default for
                    // the charts.
                    SystemeMaisonsDefaut = OptInt[size_t(f)];
                    GestionOptions::ReinitMaisonsCartes();
                }
            }
        }
    }
    if (Cad2.Visible && s > 0) {
        const int j = Coche(Chx2, Cad2.TagValeur());
        if (j >= 0) {
            const int16_t tag = int16_t(Chx2[size_t(j)].TagValeur());
            if (CommandeCarte == 453) {
                // The option is one above the tag: a tag of 206 is stored as 207.
                OptInt[size_t(s)] = int16_t(tag + 1);
            } else if (AvecChoixZodiaque) {
                ZodiaquesNiveaux[1] = tag;
                OptInt[167] = tag;
                // Choices 1 and 3 apply to the natal level as well as to the second; with any
                // other choice the natal level keeps the 0 set earlier.
                if (tag == 1 || tag == 3) ZodiaquesNiveaux[0] = tag;
            } else if (CommandeCarte != 452) {
                OptInt[size_t(s)] = int16_t(j);
            }
        }
    }
    if (VisCadDC && ComDC.ListIndex >= 0 && ComDC.ListIndex < int(ComDC.Donnees.size())) {
        int16_t v = int16_t(ComDC.Donnees[size_t(ComDC.ListIndex)]);
        // The sign tells apart two variants of the same division: 2 becomes -2 when OptInt[258] is
        // 1.
        if (OptInt[258] == 1 && v == 2) v = -2;
        OptInt[207] = v;
        FacteurDivisionnel = v;
    }
    OptInt[299] = VisChkTableau && ChkTableau.Valeur ? 1 : 0;
    OptInt[263] = ChkFeDessin.Valeur ? 1 : 0;
    TypeDessinCarte = TypeDessinInitial;
    if (VisCadFeDessin) {
        TypeDessinCarte = TypeDessinChoisi;
        AS::InitAxesNiveaux();
    }
    if (CadPla.Visible && CadPla.Enabled && VisCadPla) {
        GestionOptions::EffacerChainePoints(7);
        QString& choix = OptStr[7];
        // The string needs 47 characters before it is written by position, one for each point
        // number, whatever length the clearing left.
        if (choix.size() < 47) choix = choix.leftJustified(47, u'0');
        for (const Controle& k : ChkPla) {
            if (!k.Existe || k.Tag.isEmpty()) continue;
            const int p = k.TagValeur();
            // The tag is the position in the string, so a ticked box with tag 5 puts a 2 in
            // character 5. A greyed box is stored as not chosen even if its tick remains.
            if (p >= 0 && p < 47) choix[p] = k.Valeur && k.Enabled ? u'2' : u'0';
        }
    }
    if (CommandeCarte == 523) AS::InitAxesNiveaux();
    GestionLieu2(false);
    GestionLieuxLocaux(false);
    ModeAffichageAspects = 1;
    LegendeAspects.clear();
    // ActiverChoixAspects disables the frame for Indian drawings and dials. Testing it here keeps
    // a pair ticked earlier from being applied to them.
    if (!CadAsp.Enabled) ModeAspects = 0;
    switch (ModeAspects) {
    case 0: SlotsAspects[0] = 0; SlotsAspects[1] = 0; ModeAffichageAspects = 2; break;
    case 1: SlotsAspects[0] = 0; SlotsAspects[1] = 0; break;
    case 5: SlotsAspects[0] = 1; SlotsAspects[1] = 1; break;
    case 6: case 7: SlotsAspects[0] = 2; SlotsAspects[1] = 2; break;
    case -1: ModeAffichageAspects = 0; break;
    default: {
        // Each row names the two slots compared: pair 1 is slots 0 and 2, pair 4 slots 2 and 3.
        // Pair 6 has no row and is handled on its own, with the same result as mode 0.
        static constexpr std::array<std::array<int16_t, 2>, 6> kPaires{
            {{0, 0}, {0, 2}, {2, 2}, {0, 3}, {2, 3}, {3, 3}}};
        for (int j = 0; j < 7; ++j) {
            const Controle& k = ChxAsp[size_t(j)];
            // The first pair that is both ticked and visible is taken and ends the loop. If there
            // is none, the slots and AspectsChoisis keep their former values.
            if (!k.Valeur || !k.Visible) continue;
            // A doubled ampersand is how a caption writes a single one. The chart's legend uses a
            // slash instead, so "A && B" becomes "A/B".
            LegendeAspects = QString(k.Caption).replace(QStringLiteral(" && "), QStringLiteral("/"));
            AspectsChoisis = int16_t(j);
            if (j == 6) {
                SlotsAspects[0] = 0; SlotsAspects[1] = 0;
                ModeAffichageAspects = 2;
            } else {
                SlotsAspects[0] = kPaires[size_t(j)][0]; SlotsAspects[1] = kPaires[size_t(j)][1];
            }
            break;
        }
        break;
    }
    }
    ChoixAspectsNiveaux = AspectsChoisis;
    CouronneZodiaque = 0;
    DonneesNiveau3 = S0A::GetDonneesCarte(3);
    // Stays last so that the file operation finds the option values as the steps above left them.
    OPNEW::LireEcrireFichierOptions(0, OPNEW::CheminOptionsCourant(false), true);
}

// ==================== Places ====================

void ModelePostMenu::DefinirChoixLieu(int i, int16_t choix)
{
    // One choice a slot: the remembered choice of the command and the choice that the copies
    // of a slot's place and the chart entry read.
    ChoixLieuxNiveaux[size_t(i)] = choix;
    ChoixLieuSlot[size_t(i)] = choix;
    // The choice is this command's: the entry of another command's level does not take it over.
    NiveauxSaisie.CommandeChoixLieu[size_t(i)] = CommandeCarte;
}

// Works in two directions. With true it prepares the controls from the remembered choice; with
// false it reads them back, stores the choice for slots 1 and 2 and copies the place. The false
// form is repeated at each refresh of the data block, so it must give the same result when called
// again.
void ModelePostMenu::GestionLieu2(bool miseEnPlace)
{
    if (CommandeCarte == 107) {
        // Here the mode follows the presentation, so ChoixPresentation must be up to date;
        // RemplirCadreDonnees and AppliquerOK both renew it before calling.
        if (PostMenuGestion::GetOrdreChoix(ChoixPresentation) != 0) {
            ModeLieu2 = 0;
            DefinirChoixLieu(0, 0);
            DefinirChoixLieu(1, 2);
        } else {
            ModeLieu2 = 2;
            DefinirChoixLieu(0, 2);
        }
    } else if (ModeLieu2 == 2) {
        // Mode 2 offers no place to choose: the controls are withdrawn, the choice is fixed at 2
        // and no place is copied.
        VisChkLieu2 = VisChxLieu2 = false;
        DefinirChoixLieu(1, 2);
        return;
    }
    if (miseEnPlace) {
        LibLieu2.Caption.clear();
        int16_t b = 0;
        switch (ModeLieu2) {
        case 3: ChkLieu2.Caption = T(3331); b = 1; break;
        case 4:
            LibLieu2.Caption = T(4772) + SuffixeLibelle;
            // A remembered -1 means that no choice was made yet. Mode 4 then starts with 1 and
            // mode 5 with 0.
            b = ChoixLieuxNiveaux[1] == -1 ? int16_t(1) : ChoixLieuxNiveaux[1];
            break;
        case 5:
            ChkLieu2.Caption = T(3558);
            b = ChoixLieuxNiveaux[1] == -1 ? int16_t(0) : ChoixLieuxNiveaux[1];
            break;
        case 6: ChkLieu2.Caption = Ressources::Texte(2339).section(u'^', 0, 0); b = 1; break;
        case 7:
            RemplirListeLieux(ComLieu, false, 0, false);
            LibLieu2.Caption = QString(T(4762)).replace(QStringLiteral("|1"), TitreDialogue);
            ComLieu.ListIndex = ComLieu.Elements.isEmpty() ? -1 : 0;
            // Leaves without storing a choice: the selection in the list is read by the next call
            // with false.
            return;
        default: b = 0; break;
        }
        if (ModeLieu2 == 1 || ModeLieu2 == -2) {
            DefinirChoixLieu(1, ModeLieu2);
        } else if (ModeLieu2 == 4) {
            VisChxLieu2 = true;
            // The first button stands for 1 and the second for 0. The reading part further down
            // uses the same convention, and the two must stay matched.
            Cocher(ChxLieu2, b == 1 ? 0 : 1);
            DefinirChoixLieu(1, b);
        } else {
            VisChkLieu2 = CommandeCarte != 107;
            ChkLieu2.Valeur = b == 1;
            DefinirChoixLieu(1, b);
            // The horary box opens ticked: the question is asked now, so the chart's level takes
            // the present moment at the usual place at once, as ticking the box does, and never
            // the chart an earlier command left there (a partner's birth, a search's start).
            if (ModeLieu2 == 6 && CommandeCarte == 339) {
                int16_t cible = 1, source = 0;
                A2::CopierSaisie(0, cible, source);
            }
        }
        return;
    }
    // The conception place box (the Trutine's) is read by the chart's own closing step, which has
    // already put the conception chart at the birth place or at slot 1's: reading it back as "no
    // substitution" would move that chart to slot 1's place against the box the user ticked.
    if (ModeLieu2 == 3) return;
    int16_t b = 0;
    if (ModeLieu2 == 4) {
        b = ChxLieu2[0].Valeur ? 1 : 0;
    } else if (ModeLieu2 == 5) {
        b = ChkLieu2.Valeur ? 1 : 0;
    } else if (ModeLieu2 == 7 && ComLieu.ListIndex >= 0 && ComLieu.ListIndex < int(ComLieu.Donnees.size())) {
        const int32_t n = ComLieu.Donnees[size_t(ComLieu.ListIndex)];
        // The list's codes are treated in three ways: 1 is already the place of slot 1, 2 is the
        // place of slot 3 and is copied to slot 1, and another code is fetched by LireLieuCode.
        if (n == 1) {
            // The place of slot 1 itself: nothing to copy.
        } else if (n == 2) {
            int16_t cible = 1, source = 3;
            A2::CopierLieuSaisie(cible, source);
        } else {
            LireLieuCode(n);
        }
        // Adding 100 keeps a list code apart from the simple choices 0, 1 and 2: code 3 is stored
        // as 103.
        b = int16_t(100 + n);
    }
    // Any other row (a fixed place, the horary box, a place list with no entry chosen) reads
    // nothing: no substitution, and the derived chart takes slot 1's place.
    DefinirChoixLieu(1, b);
    DefinirChoixLieu(2, b);
    // Slot 2 follows slot 1, and the choices are stored just before because the copy of a place
    // reads them.
    A2::CopierLieuSaisie(2, 1);
    AfficherPalette(1, 1);
}

void ModelePostMenu::GestionLieu3(bool miseEnPlace)
{
    LibLieu3.Caption.clear();
    // Only presentations 4 and 8 have a third level. Otherwise the label stays empty and the
    // stored choice is left alone.
    if (ChoixPresentation != 4 && ChoixPresentation != 8) return;
    LibLieu3.Caption = PostMenuGestion::GetLegendeCalcul(CommandeNiveau3);
    if (miseEnPlace) {
        int16_t c = ChoixLieuxNiveaux[3];
        if (CommandePrecedente == 419) c = 0;
        else if ((CommandeNiveau3 == 71 || CommandeNiveau3 == 636) && c == -1) c = 1;
        else if ((CommandeNiveau3 == 83 || CommandeNiveau3 == 399) && c == -1) c = 0;
        // The place starts on the first button for any choice other than 0. A choice never made
        // has been replaced above for four of the commands; for the others -1 also selects the
        // first button.
        Cocher(ChxLieu3, c != 0 ? 0 : 1);
        CommandeNiveau3Memo = CommandesNiveaux[3];
        return;
    }
    // Three cases: a fixed choice of 2, a choice read from the button whether or not it is shown,
    // and for the remaining commands a choice that counts only if the button is visible.
    if (Parmi(CommandeNiveau3, {41, 313, 567})) DefinirChoixLieu(3, 2);
    else if (Parmi(CommandeNiveau3, {66, 71, 636})) DefinirChoixLieu(3, ChxLieu3[0].Valeur ? 1 : 0);
    else DefinirChoixLieu(3, ChxLieu3[0].Visible && ChxLieu3[0].Valeur ? 1 : 0);
}

// Handles one list: k from 0 to 2 is a local place and 3 the geodesic one. Entry k of LieuxLocaux
// receives the place code and entry k + 4 the position in the list. That position is written only
// with false, so a refresh does not disturb what was remembered.
void ModelePostMenu::GestionUnLieuHlv(bool miseEnPlace, int k)
{
    // A plain 100 is the code when the list is hidden or has no selection; otherwise the selected
    // entry's data value is added to it.
    LieuxLocaux[size_t(k)] = 100;
    if (!miseEnPlace) LieuxLocaux[size_t(k + 4)] = 0;
    const Controle& boite = k < 3 ? ComLieuLocal[size_t(k)] : ComGeodesique;
    if (boite.Visible) {
        if (!miseEnPlace) LieuxLocaux[size_t(k + 4)] = int16_t(std::max(0, boite.ListIndex));
        if (boite.ListIndex >= 0 && boite.ListIndex < int(boite.Donnees.size()))
            LieuxLocaux[size_t(k)] = int16_t(100 + boite.Donnees[size_t(boite.ListIndex)]);
    }
    LieuxPointsLocaux[size_t(k)] = LieuxLocaux[size_t(k)];
}

void ModelePostMenu::GestionLieuxLocaux(bool miseEnPlace)
{
    // The points are switched off before any are switched on again, so none from an earlier mode
    // remains active.
    if (ModeLieuxLocaux != 8) GestionOptions::DesactiverPointsLocaux();
    if (ModeLieuxLocaux == 8) {
        for (int k = 0; k < 3; ++k) GestionUnLieuHlv(miseEnPlace, k);
        GestionOptions::ActiverPointsLocaux();
    } else if (ModeLieuLocal == 8) {
        // Each place is read before the points that depend on it are activated. Here a single
        // place, number 0, serves both points 94 and 95.
        GestionUnLieuHlv(miseEnPlace, 0);
        GestionOptions::ActiverPointLocal(0, 94);
        GestionOptions::ActiverPointLocal(0, 95);
    }
    if (ModeLieuGeodesique == 8) {
        GestionUnLieuHlv(miseEnPlace, 3);
        GestionOptions::ActiverPointLocal(3, 96);
        GestionOptions::ActiverPointLocal(3, 97);
    }
}

void ModelePostMenu::ChkLieu2_Click()
{
    // Ticking gives slot 1 the present moment, and clearing the box gives it the data of slot 0.
    // The choice is stored before the copy in both cases.
    if (CommandeCarte == 339) {
        int16_t cible = 1, source = 0;
        if (ChkLieu2.Valeur) {
            DefinirChoixLieu(1, 0);
            A2::CopierSaisie(0, cible, source);
        } else {
            DefinirChoixLieu(1, 1);
            A2::CopierSaisie(1, cible, source);
        }
    } else if (CommandeCarte == 376) {
        // The new choice has to be stored before the recalculation, so that the calculation works
        // with it.
        DefinirChoixLieu(1, ChkLieu2.Valeur ? 1 : 0);
        CalculerRevolutions();
    } else if (CommandeCarte == 452) {
        CalculerRevolutions();
    }
    DonneessEtHauteur();
}

void ModelePostMenu::ComLieu_Click()
{
    if (ChargementEnCours) return;
    if (CommandeCarte == 494) {
        // The list is read into slot 1 first, so that the returns are then calculated for the
        // place just selected.
        GestionLieu2(false);
        GestionLieuxLocaux(true);
        CalculerRevolutions();
    }
    RemplirCadreDonnees();
}

void ModelePostMenu::CadLieuLocal_DblClick()
{
    // Goes back to the first entry of each list, or to -1, no selection, for an empty one.
    for (auto& b : ComLieuLocal) b.ListIndex = b.Elements.isEmpty() ? -1 : 0;
}

void ModelePostMenu::CadGeodesique_DblClick()
{
    ComGeodesique.ListIndex = ComGeodesique.Elements.isEmpty() ? -1 : 0;
}

// ==================== Control handlers ====================

void ModelePostMenu::Chk1_Click()
{
    if ((CommandeCarte == 48 || CommandeCarte == 50) && CodeDemarrage == 141) {
        QuartierSuivant = Chk1.Valeur;
        CalculerRevolutions();
    }
    if (CommandeCarte == 107) {
        // The table and the presentations exclude each other: ticking the box opens the table's
        // choices, closes the presentations and puts them back on the first one.
        CadHarmo.Enabled = Chk1.Valeur;
        for (auto& h : ChxHarmo) h.Enabled = Chk1.Valeur;
        CadPres.Enabled = !Chk1.Valeur;
        if (Chk1.Valeur) Cocher(ChxAff, 0);
    }
}

void ModelePostMenu::Chk4_Click()
{
    if (CommandeCarte != 83 || !VisChk4) return;
    if (Chk4.Valeur) {
        // The frame's tag keeps the original position code, because TypeCmdCmd is set to 0 when
        // the box is cleared and could not supply it again.
        TypeCmdCmd = int16_t(CadCmd.TagValeur());
        CadCmd.Visible = true;
    } else {
        TypeCmdCmd = 0;
        CadCmd.Visible = false;
    }
    if (!ChargementEnCours) DisposerCadres();
}

void ModelePostMenu::ChkRegresse_Click()
{
    RechercheArriere = ChkRegresse.Valeur;
    if (CommandeCarte == 83) {
        // A backward search does not combine with this box, so it is cleared as well as greyed; a
        // tick left behind would still be read at closing.
        Chk1.Enabled = !RechercheArriere;
        if (RechercheArriere) Chk1.Valeur = false;
    } else if (CommandeCarte == 74) {
        ChkAge.Enabled = !RechercheArriere;
        if (RechercheArriere) ChkAge.Valeur = false;
    }
    // The flag is up only during this calculation. It must come down again, or later
    // recalculations would be treated as a change of direction.
    InversionEnCours = true;
    CalculerRevolutions();
    InversionEnCours = false;
}

void ModelePostMenu::ChkAffReglette_Click()
{
    if (!AvecReglette) return;
    // The flags have to be renewed before the layout, which reserves space for the ruler frame
    // according to them.
    Visibilite();
    DisposerCadres();
}

void ModelePostMenu::ChkAge_Click()
{
    // The point frame exists only with the span. ActiverCadreAge comes last and settles which of
    // its boxes can be used.
    VisCadPla = ChkAge.Valeur;
    Visibilite();
    DisposerCadres();
    ActiverCadreAge();
}

void ModelePostMenu::ChkFeDessin_Click()
{
    if (!AvecAutresDessins) return;
    VisCadFeDessin = ChkFeDessin.Valeur;
    CadFeDessin.Visible = VisCadFeDessin;
    DisposerCadres();
}

void ModelePostMenu::ChkSysMais_Click()
{
    if (!ChkSysMaisVisEnabled()) return;
    VisCadWitte = ChkSysMais.Valeur;
    CadWitte.Visible = VisCadWitte;
    DisposerCadres();
}

void ModelePostMenu::ChxFeDessin_Click(int i)
{
    if (ChargementEnCours) return;
    if (i < 0 || i >= int(ChxFeDessin.size())) return;
    // The new drawing affects several groups of controls, so all the enabling rules are run again.
    // Visibilite follows them, and the layout comes last because it depends on every flag.
    TypeDessinChoisi = int16_t(ChxFeDessin[size_t(i)].TagValeur());
    VisChkTableau = TypeDessinChoisi == 11 && CodeDemarrage == 105;
    ActiverChoixPresentation();
    ActiverChoixAspects();
    ActiverCadreAge();
    Visibilite();
    DisposerCadres();
}

void ModelePostMenu::ChxAff_Click(int i)
{
    if (ModeAspects == 0) return;
    ChoixPresentation = int16_t(i);
    // Presentations 4 and 8 bring in the third level, except for command 636, which stays without
    // one. The frame of third-level commands follows this flag.
    TroisNiveauxChoisis = i == 4 || i == 8;
    if (CommandeCarte == 636) {
        TroisNiveauxChoisis = false;
        Chk1.Enabled = i != 0;
    }
    VisCad3niveaux = VisCadPres && TroisNiveauxChoisis;
    Cad3niveaux.Visible = VisCad3niveaux;
    // With a single pair there is nothing to adjust. Otherwise the ticked pair is matched to the
    // presentation; the tests run in order and a later one replaces an earlier choice, so command
    // 69 has the last word.
    if (!ChargementEnCours && CadAsp.TagValeur() >= 2) {
        auto visibleActif = [this](int n) {
            return n < int(ChxAff.size()) && ChxAff[size_t(n)].Enabled && ChxAff[size_t(n)].Visible;
        };
        if (i == 0 && ModeAspects != 1 && ModeAspects != 8) {
            if (AS::EstCompositeSynastrie(CommandeCarte) || visibleActif(1) || visibleActif(7)) Cocher(ChxAsp, 2);
            else Cocher(ChxAsp, 0);
        }
        if (i == 3) Cocher(ChxAsp, 2);
        if (ChxAsp[1].Visible && (i == 1 || i == 2 || i == 7)) Cocher(ChxAsp, 1);
        if (CommandeCarte == 69) {
            if (i == 0) Cocher(ChxAsp, 6);
            else if (i >= 1 && i <= 3) Cocher(ChxAsp, 0);
        }
    }
    if (AvecChoixZodiaque && Parmi(CommandeCarte, {48, 49, 50, 51, 118, 333, 352, 399, 452, 494})) {
        // With presentation 0 the zodiac of the second level cannot be chosen: the list is greyed
        // and returns to its first choice.
        const bool actif = i != 0;
        Cad2.Enabled = actif;
        for (auto& k : Chx2) k.Enabled = actif;
        if (!actif) Cocher(Chx2, 0);
    }
    ActiverCadreAge();
    Visibilite();
    DonneessEtHauteur();
}

void ModelePostMenu::ChxDir1_Click()
{
    // These are the buttons stored as 2 and -2 at closing. They do not go with the latitude box,
    // which is cleared so that 0 is stored for it.
    if (ChxDir1[2].Valeur || ChxDir1[5].Valeur) {
        ChkLati.Enabled = false;
        ChkLati.Valeur = false;
    } else {
        ChkLati.Enabled = true;
    }
}

void ModelePostMenu::ChxFirst_Click(int i)
{
    if (ChargementEnCours) return;
    if (CommandeCarte == 96) {
        CmdCmd.Enabled = CadCmd.Enabled = i != 0;
        if (i != 0) Cocher(ChxAff, 0);
    }
    if (AS::EstComposite(CommandeCarte)) CadTxt.Visible = i == 4;
    // The choice tagged -7 is not remembered, because ChxFirstEnabled needs an ordinary one to
    // return to when -7 closes.
    if (CommandeCarte == 453 && i >= 0 && i < int(ChxFirst.size()) && ChxFirst[size_t(i)].Tag != u"-7")
        IndexChoixFirst = int16_t(i);
    if (RevolutionsCalculees) DonneessEtHauteur();
}

void ModelePostMenu::ChxHarmo_Click(int i)
{
    if (CommandeCarte == 620) return;
    // The number can be typed only with the last choice. The first choice fills it from the
    // calculation instead.
    CadTxt.Enabled = TxtTxt.Enabled = ChxHarmo[3].Valeur;
    if (i == 0) DravikMorle();
}

void ModelePostMenu::ChxReglette_Click(int i) { ChkRegletteMin.Enabled = i != 0; }

void ModelePostMenu::Chx2_Click(int i)
{
    if (ChargementEnCours) return;
    if (AvecChoixZodiaque) {
        // The three levels return to 0 before the second takes the ticked zodiac, so nothing is
        // left over from an earlier choice.
        ZodiaquesNiveaux = {0, 0, 0};
        const int j = Coche(Chx2, int(Chx2.size()));
        if (j >= 0) ZodiaquesNiveaux[1] = int16_t(Chx2[size_t(j)].TagValeur());
        // Third-level command 616 is available only with zodiac 0 or -1 on the second level.
        for (auto& f : Fct3)
            if (f.TagValeur() == 616) f.Enabled = ZodiaquesNiveaux[1] == 0 || ZodiaquesNiveaux[1] == -1;
        CalculerRevolutions();
        if (RevolutionsCalculees) DonneessEtHauteur();
    }
    if (CommandeCarte == 452) {
        OptInt[195] = Chx2.size() > 1 && Chx2[1].Valeur ? 1 : 0;
        CalculerRevolutions();
        RemplirCadreDonnees();
    }
    if (CommandeCarte == 453) TxtTxt.Enabled = i == 0;
    if (CommandeCarte == 69) Chk3.Enabled = i == 2;
    ChxFirstEnabled();
}

void ModelePostMenu::Fct3_Click(int i)
{
    if (i < 0 || i >= int(Fct3.size())) return;
    const int16_t c = int16_t(Fct3[size_t(i)].TagValeur());
    // A change of third-level command resets the place to the second button. The comparison must
    // be made before CommandeNiveau3 is replaced just below.
    if (c != CommandeNiveau3) Cocher(ChxLieu3, 1);
    CommandeNiveau3 = c;
    ChxLieu3[0].Aide = ChxLieu3[1].Aide = c;
    CmdExt.Enabled = c == 573;
    ChxAspCaption(3800, i);
    DonneessEtHauteur();
}

void ModelePostMenu::ComDC_Click()
{
    Visibilite();
    ActiverChoixAspects();
    DisposerCadres();
}

void ModelePostMenu::TxtAge_Change()
{
    if (ChargementEnCours) return;
    if (VisCadAge && AS::EstTransitsComplets(CommandeCarte)) ActiverCadreAge();
}

void ModelePostMenu::TxtAge_LostFocus()
{
    if (ChargementEnCours) return;
    // An empty text, a 0 or something that is not a number becomes 30. A negative number passes
    // here and is refused by the range test at closing.
    if (AS::EstTransitsComplets(CommandeCarte) && TxtAge.Texte.trimmed().toInt() == 0)
        TxtAge.Texte = QStringLiteral("30");
}

void ModelePostMenu::LimiterLongueurTexte(Controle& boite)
{
    int n = boite.TagValeur();
    // The tag holds the maximum length; without a positive one the limit is 1000 characters.
    if (n <= 0) n = 1000;
    const QString t = boite.Texte.trimmed();
    if (t.size() > n) {
        Message(QString(T(3314)).replace(u'|', QString::number(n)));
        // Length is measured without the surrounding blanks, and a text that is too long also
        // loses them when it is cut. A text within the limit is left exactly as typed.
        boite.Texte = t.left(n);
    }
}

void ModelePostMenu::CmdCmd_Click()
{
    if (ChargementEnCours) return;
    auto sousDialogue = [](const char* nom) {
        if (ServicesParametres.AfficherSousDialogue) ServicesParametres.AfficherSousDialogue(QString::fromLatin1(nom));
    };
    switch (CommandeCarte) {
    case 40: sousDialogue("FrmFatum"); break;
    case 83: sousDialogue("Chx1"); break;
    case 88: DravikMorle(); break;
    case 89:
        sousDialogue("DirSymb");
        // The caption states the chosen rate, so it is read again once the sub-dialog has been
        // called.
        CmdCmd.Caption = GestionOptions::LibelleVitesseSymbolique().legende;
        break;
    case 96: ChoisirFichierMiPoint(); break;
    case 306: sousDialogue("Maitrise"); break;
    default: break;
    }
}

void ModelePostMenu::CmdExt_Click()
{
    if (ServicesParametres.AfficherSousDialogue)
        ServicesParametres.AfficherSousDialogue(QStringLiteral("FrmPointExterne"));
}

// ==================== Date buttons ====================

void ModelePostMenu::CmdIni()
{
    // Common end of the date buttons: the palette first, then the returns, which depend on the new
    // moments, then the data block, which shows them.
    if (ServicesParametres.MajPaletteCartes) ServicesParametres.MajPaletteCartes();
    CalculerRevolutions();
    RemplirCadreDonnees();
}

void ModelePostMenu::CmdIniH_Click(int ligne)
{
    // The second row works on slot 1 and the third on slot 3; slot 2 is working space for
    // calculations and has no row.
    int16_t cible = ligne == 1 ? 1 : 3, source = 0;
    A2::CopierSaisie(0, cible, source);
    CmdIni();
}

void ModelePostMenu::CmdCopier_Click(int index)
{
    int16_t cible = 1, source = 3;
    if (index == 1) {
        // The first button copies slot 3 into slot 1, the others slot 1 into slot 3.
        A2::CopierSaisie(1, cible, source);
    } else if (index == 2 || index == 3) {
        cible = 3;
        source = 1;
        A2::CopierSaisie(1, cible, source);
        // Mirrors the second moment around the birth: with a birth at 2450000 and slot 1 at
        // 2460000, slot 3 receives 2440000. It follows the copy, which would otherwise overwrite
        // it.
        if (index == 3) JourJulienSlot[3] = 2 * JourJulienSlot[0] - JourJulienSlot[1];
    }
    CmdIni();
}

void ModelePostMenu::CmdIniHeure_Click()
{
    // The mark for an unknown time travels with the time. Without it, slot 1 could show as known
    // an hour that the birth does not have.
    SansHeureSlot[1] = SansHeureSlot[0];
    GestionDate::CopierHeureSlot(0, 1);
    JourJulienEntre[1] = -2451545.0;
    HeureSynchronisee = true;
    CmdIni();
}

void ModelePostMenu::CmdPlus1R_Click()
{
    // The step changes only the proposed return. Refilling the data block then writes its moment
    // into slot 1.
    Retours::AvancerRetourPropose(1, Retours::FormeLibelle::Parametres);
    RemplirCadreDonnees();
}

void ModelePostMenu::CmdMoins1R_Click()
{
    Retours::AvancerRetourPropose(-1, Retours::FormeLibelle::Parametres);
    RemplirCadreDonnees();
}

void ModelePostMenu::menIni_Click()
{
    if (ServicesParametres.RestaurerDatesCartes) ServicesParametres.RestaurerDatesCartes();
    CalculerRevolutions();
    RemplirCadreDonnees();
}

void ModelePostMenu::CmdSaisie_Click()
{
    // The entry levels follow the presentation: three levels when a three-level one is ticked.
    if (ServicesParametres.SetNiveauxSaisie)
        ServicesParametres.SetNiveauxSaisie(ChxAff.size() >= 9 && (ChxAff[4].Valeur || ChxAff[8].Valeur));
    // The place choices are read from the controls before the entry form opens, so that it starts
    // from what the dialog shows.
    GestionLieu2(false);
    GestionLieuxLocaux(true);
    GestionLieu3(false);
    // For a backward search slot 1 is inverted before the entry; CmdIni recalculates once the
    // entry has ended.
    if (RechercheArriere) JourJulienSlot[1] = ASTHEME::InverserDateRecherche(JourJulienSlot[1]);
    {
        // The entry may put its own title in this shared variable, so the dialog's title is kept
        // and put back.
        const QString titre = TitreDialogue;
        FlagAbandon = false;
        if (ServicesParametres.SaisirDonnees) ServicesParametres.SaisirDonnees();
        // The entry of the dialog's own chart: its levels and captions follow the chart's command.
        else if (ServicesDispatch.SaisirDonnees) ServicesDispatch.SaisirDonnees(CommandeCarte);
        TitreDialogue = titre;
    }
    CmdIni();
    // The lists are rebuilt because the entry may have changed the places they offer. This comes
    // after CmdIni, which still reads the old selections.
    if (ModeLieu2 == 7) RemplirListeLieux(ComLieu, true, 0, false);
    if (ModeLieuxLocaux == 8) {
        for (int k = 0; k < 3; ++k) RemplirListeLieux(ComLieuLocal[size_t(k)], true, k, true);
    } else if (ModeLieuLocal == 8) {
        RemplirListeLieux(ComLieuLocal[0], true, 0, true);
    }
    if (ModeLieuGeodesique == 8) RemplirListeLieux(ComGeodesique, true, 3, true);
    if (CommandeCarte == 88 && ChxHarmo[0].Valeur) DravikMorle();
}

void ModelePostMenu::CouleursPostMenu()
{
    const QString s = Fichiers[71].trimmed();
    // An empty setting means scheme 0.
    const int schema = s.isEmpty() ? 0 : s.toInt();
    for (auto& b : ComLieuLocal) b.Fond = 0xE0FFFF;
    ComLieu.Fond = ComGeodesique.Fond = ComDC.Fond = ComWitte.Fond = ComOptGo.Fond = 0xE0FFFF;
    // The data block takes the form's background first (the yellow house choices keep theirs).
    for (Controle* c : {&LibDonnees[0], &LibDonnees[1], &LibDonnees[2], &CmdIniH[0], &CmdIniH[1], &CmdIniH[2],
                        &CmdCopier[0], &CmdCopier[1], &CmdCopier[2], &CmdCopier[3], &CmdSaisie, &CmdMoins1R,
                        &CmdPlus1R, &LibLieu2, &ChkLieu2, &ChxLieu2[0], &ChxLieu2[1], &CmdIniHeure, &LibLieu3,
                        &ChxLieu3[0], &ChxLieu3[1]})
        c->Fond = 0;
    // Scheme 2 keeps the form's background in the data block, so the level colours below are
    // skipped.
    if (schema == 2) return;
    // Colours are stored &HBBGGRR.
    const uint32_t l0 = schema == 0 ? 0xC0FFFF : 0xC8E4FF;
    // One colour per level, shared by its line, buttons and place controls, shows what belongs
    // together. Read as blue, green, red, 0xFFC0FF is full blue and red with less green, a pink.
    const uint32_t l1 = schema == 0 ? 0xFFC0FF : 0xC8FFE4;
    const uint32_t l2 = schema == 0 ? 0xFFC0C0 : 0xFFFFB4;
    LibDonnees[0].Fond = CmdIniH[0].Fond = CmdCopier[0].Fond = l0;
    CmdSaisie.Fond = schema == 0 ? l0 : 0x80FFFF;
    for (Controle* c : {&LibDonnees[1], &CmdMoins1R, &CmdPlus1R, &LibLieu2, &ChkLieu2, &ChxLieu2[0], &ChxLieu2[1],
                        &ComLieu, &CmdIniHeure, &CmdIniH[1], &CmdCopier[1]})
        c->Fond = l1;
    for (Controle* c :
         {&LibDonnees[2], &LibLieu3, &ChxLieu3[0], &ChxLieu3[1], &CmdIniH[2], &CmdCopier[2], &CmdCopier[3]})
        c->Fond = l2;
}

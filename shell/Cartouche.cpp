/*
 * Composes the text blocks of a chart's cartouche and has them written. ComposerCartouche chooses
 * a branch by CommandeCarte, then fills the block by its number from the dates, places, names and
 * techniques of the chart's levels, together with size, weight and colour. The small helpers turn
 * a level into its entry slot before asking TI for the text. Much of the input is shared global
 * state, and composing also writes some of it: SlotCourant may change, and so may the caller's
 * cell. ImprimerCartouche composes one block and writes it unless its text is empty.
 */
#include "shell/Cartouche.h"
#include "core/Vb.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "drawing/EtatDessin.h"
#include "drawing/Predicats.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/MemoMenu.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "shell/ClassesCommandes.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/NiveauxCarte.h"
#include "shell/RequetesDessin.h"

#include <QFileInfo>
#include <algorithm>
#include <initializer_list>

namespace {

using Vb::Parmi;

using Ressources::T;

// The level is clamped to 0-3, so -1 reads entry 0 and 7 reads entry 3.
int16_t Saisie(int16_t niveau) { return SaisiesNiveaux[size_t(std::clamp<int16_t>(niveau, 0, 3))]; }
QString Nom(int16_t niveau) { return TI::GetNomCompletCarte(Saisie(niveau)); }
QString NomOu(int16_t niveau, int32_t texte)
{
    // A name made only of spaces counts as missing and gives way to the numbered text.
    const QString n = Nom(niveau).trimmed();
    return n.isEmpty() ? T(texte) : n;
}
QString Date(int16_t niveau, bool drapeau = true) { return TI::FormeDateCartouche(Saisie(niveau), drapeau); }
QString Lieu(int16_t niveau) { return TI::FormePlaceCartouche(Saisie(niveau)); }
QString Description(int16_t niveau, int16_t commande) { return TI::DescriptionTechnique(Saisie(niveau), commande); }
// Date line | place line | technique of a level.
QString BlocNiveau(int16_t niveau, int16_t commande)
{
    return Date(niveau) + u'|' + Lieu(niveau) + u'|' + Description(niveau, commande);
}
// " (Inner)", " (Outer)" or " (Middle)" in the superposed layouts, else nothing.
QString Anneau(int16_t niveau) { return TI::GetLibellePositionNiveau(niveau, true); }

bool Synastrie(int16_t c) { return c == 85 || c == 565; }
bool UneImage() { return NombreImagesFenetre == 1; }
int16_t Niveaux() { return NombreNiveauxFenetre; }

// One wheel with one ring shows the chart of another level (the mundane and return rings).
bool AnneauSeul()
{
    // The call needs a variable for its second result, which is not used here.
    int16_t modeLieu = 0;
    return TI::EstCarteMondiale(modeLieu);
}

// The level of a picture of the three-picture layout (the middle picture has none).
int16_t NiveauImage() { return NiveauCourant == 0 ? 0 : NiveauCourant == 2 ? 1 : -1; }

QString DateSlot2() { return MiseEnForme::FormatDate(4, 2, CalendrierSlot[2], JourJulienSlot[2]); }

// The angle of a composite chart in brackets, its degree sign replaced by the hemisphere letter.
QString AngleComposite()
{
    const double a = OptReel[103];
    // The absolute value is formatted because the letter carries the sign; zero takes the letter
    // of the positive side.
    QString texte = MiseEnForme::FormatAngle(std::fabs(a), 40);
    texte.replace(QChar(0xB0), a >= 0 ? T(3013) : T(2096));
    return u'[' + texte + u']';
}

}  // namespace

namespace AS {

// With donne true the block is the cell's text alone and the choice by command is skipped.
// Otherwise a block that no branch fills comes back with empty text, which ImprimerCartouche takes
// as nothing to write.
TI::BlocCartouche ComposerCartouche(int16_t bloc, bool donne, TypTexteCouleur& cellule, const QString& extra)
{
    TI::BlocCartouche b;
    b.bloc = bloc;
    b.texte.Taille = 0.95f;
    b.texte.Symbole = false;
    b.texte.Couleur = 0;
    // Only a candidate: the branches raise it, and the end of the method decides whether it
    // applies.
    float portrait = 1.1f;
    const int16_t c = CommandeCarte;
    QString& texte = b.texte.Texte;
    auto celluleEntiere = [&] {
        // The copy replaces text, size, colour and symbol flag together, so a branch that wants
        // its own colour must set it after this call.
        b.texte = cellule;
        if (b.texte.Taille == 0) b.texte.Taille = 0.95f;
        b.premiereGrande = true;
        portrait = 1.36f;
    };
    if (donne) {
        texte = cellule.Texte;
    } else {
        // The line goes into the caller's own cell before a branch reads it, so a block built from
        // the whole cell shows it too.
        if (CommandePrecedente == 636 && TypeDisposition == 3 && OptInt[290] == 0)
            cellule.Texte = cellule.Texte + u'|' + Description(3, OptInt[291]);
        if (c == 36 || c == 266) {
            // Statistics: the technique and the chart file of the batch, top left only.
            if (bloc == 3) {
                portrait = 1.36f;
                b.texte.Couleur = OptCouleur[246];
                b.texte.Taille = 1.1f;
                texte = Description(0, CommandesNiveaux[0]) + u'|' + OptionsVoisins::Fichiers(7) +
                        OptionsVoisins::Fichiers(5);
            }
        } else if (Parmi(c, {78, 256, 406, 409})) {
            // The level whose chart is described: 1 for command 256, 2 for 406, 0 for 78 and 409.
            const int16_t d = c == 256 ? 1 : c == 406 ? 2 : 0;
            switch (bloc) {
            case 1: texte = Date(d); break;
            case 2: texte = Lieu(d); break;
            case 3:
                texte = Nom(d);
                b.texte.Taille = 1.1f;
                b.gras = true;
                portrait = 1.36f;
                break;
            default:
                celluleEntiere();
                b.texte.Couleur = OptCouleur[246];
                b.gras = true;
                break;
            }
        } else if (Parmi(c, {96, 117, 636})) {
            // In this case block 1 stays empty, block 2 describes level 2 and block 3 shows a file
            // name in place of the two charts' names.
            const bool fichierMi = c == 96 && OptInt[146] == 1;
            const bool trois = TypeDisposition == 3;
            switch (bloc) {
            case 1:
                if (fichierMi) break;
                if (trois) {
                    // NiveauImage gives -1 for the middle picture, which must not reach TI as a
                    // level; its block stays empty.
                    if (NiveauImage() >= 0) texte = TI::FormeDateCartouche(NiveauImage(), true);
                } else {
                    texte = BlocNiveau(0, 78) + (NombreAnneaux > 1 ? Anneau(0) : QString());
                }
                break;
            case 2:
                if (trois) {
                    if (NiveauImage() >= 0) texte = TI::FormePlaceCartouche(NiveauImage());
                } else {
                    texte = (fichierMi ? BlocNiveau(2, 96) : BlocNiveau(1, 256)) +
                            (NombreAnneaux > 2 ? Anneau(3) : QString());
                }
                break;
            case 3:
                if (trois) {
                    if (NiveauImage() >= 0) texte = TI::GetNomCompletCarte(NiveauImage());
                } else if (fichierMi) {
                    // completeBaseName drops the folder and only the last extension: "a/b.x.txt"
                    // gives "b.x".
                    texte = CodeDemarrage == 282 ? OptionsVoisins::Fichiers(19)
                                                 : QFileInfo(OptionsVoisins::Fichiers(18)).completeBaseName();
                } else {
                    texte = Nom(0) + u'|' + Nom(1);
                }
                b.texte.Taille = 1.1f;
                b.gras = true;
                break;
            default: {
                b.texte.Couleur = OptCouleur[246];
                b.premiereGrande = true;
                texte = Description(2, CommandesNiveauxMemo[2]) + (NombreAnneaux > 1 ? Anneau(2) : QString());
                QString suite;
                // The first match wins, so a composite chart with this option shows its angle even
                // for command 96 or 636.
                if (EstComposite(c) && OptInt[3] == 5) suite = AngleComposite();
                else if (c == 96) suite = Date(2);
                else if (c == 636) suite = cellule.Texte + u' ' + T(1398) + u' ' + DateSlot2();
                if (!suite.isEmpty()) texte += u'|' + suite;
                break;
            }
            }
        } else {
            switch (bloc) {
            case 1: {
                // resteVide leaves the block blank; repli skips the two-level text but lets the
                // single date at the end be written.
                bool resteVide = EvenementTableauAffiche;
                if (Parmi(c, {72, 74, 564, 604}) && Niveaux() == 2 && SlotsAspectsNiveaux[0][0] != 0 &&
                    SlotsAspectsNiveaux[0][1] != 0 && NombreAnneaux == 1)
                    resteVide = true;
                bool repli = false;
                // With several pictures the date of the slot is used; with one picture, several
                // levels and layout 0, the block is blank.
                if (!resteVide && AnneauSeul()) {
                    if (!UneImage()) repli = true;
                    else if (Niveaux() > 1 && TypeDispositionMemorise == 0) resteVide = true;
                }
                if (!resteVide && !repli && UneImage() && Niveaux() > 1) {
                    texte = Date(0) + u'|' + Lieu(0);
                    if (Synastrie(c)) {
                        texte += u'|' + NomOu(0, 1345);
                        b.gras = true;
                    } else {
                        // In layout 4 the technique is that of the command's aspect level,
                        // although the date and place above are those of level 0.
                        const int16_t l = TypeDispositionMemorise == 4 ? NiveauAspectsCommande(c) : int16_t(0);
                        texte += u'|' + Description(l, CommandesNiveauxMemo[size_t(std::clamp<int16_t>(l, 0, 3))]);
                        if (c != 637) texte += Anneau(l);
                    }
                }
                // The text built above holds separators and so is never empty; this serves the
                // cases that skipped it. SlotCourant keeps the new value after the return.
                if (!resteVide && texte.isEmpty() && c != 564) {
                    SlotCourant = NiveauAspectsCommande(c);
                    texte = TI::FormeDateCartouche(SlotCourant, true);
                }
                break;
            }
            case 2: {
                if (UneImage() && Niveaux() > 1) {
                    const int16_t d = c == 637 ? int16_t(1) : NiveauAspectsCommande(c);
                    if (d == 0) {
                        // A space rather than an empty string: it keeps the place fallback below
                        // from filling the block.
                        texte = QStringLiteral(" ");
                    } else {
                        // The space holds the date line open, so the place and technique keep
                        // their positions; command 69 shows its date.
                        texte = EstPhasesLunaires(c) && c != 69 ? QStringLiteral(" ") : Date(d);
                        if (ChoixLieuxNiveaux[size_t(std::clamp<int16_t>(d, 0, 3))] != 2) texte += u'|' + Lieu(d);
                        if (Synastrie(c)) {
                            texte += u'|' + NomOu(d, 1347);
                            b.gras = true;
                        } else {
                            int16_t k = TypeDispositionMemorise == 4
                                            ? CommandesNiveauxMemo[0]
                                            : CommandesNiveauxMemo[size_t(std::clamp<int16_t>(d, 0, 3))];
                            if (c == 74 && CodeDemarrage == 265) k = 335;
                            // Tested last, so 567 replaces both the level's own command and the
                            // 335 chosen just before.
                            if (CentreSlot[size_t(std::clamp<int16_t>(d, 0, 3))] == 1 ||
                                CentreSlot[size_t(std::clamp<int16_t>(d, 0, 3))] == 3)
                                k = 567;
                            texte += u'|' + Description(d, k);
                            if (!EvenementTableauAffiche && c != 637) texte += Anneau(d);
                        }
                    }
                }
                if (texte.isEmpty()) {
                    SlotCourant = NiveauAspectsCommande(c);
                    texte = TI::FormePlaceCartouche(SlotCourant);
                }
                break;
            }
            case 3: {
                b.texte.Taille = c == 564 ? (ModeAffichage == 7 ? 0.6f : 1.0f) : 1.1f;
                if ((UneImage() && Niveaux() > 2) || c == 637) {
                    if (TypeSaisieNiveau3 == 3) {
                        texte = Date(3, false);
                    } else {
                        texte = Date(3);
                        // Without the explicit choice, a place is shown only if a coordinate
                        // differs from zero; longitude 0 with latitude 0 counts as no place.
                        if (ChoixLieuxNiveaux[3] == 1 || LongitudeLieuSlot[size_t(Saisie(3))] != 0 ||
                            LatitudeLieuSlot[size_t(Saisie(3))] != 0)
                            texte += u'|' + Lieu(3);
                    }
                    QString s;
                    QString suite;
                    if (Synastrie(c)) {
                        s = NomOu(3, 1350);
                    } else {
                        {
                            // The inner braces confine the guard to this one call: Description
                            // runs with level 3's command in CommandeCarte, while the tests below
                            // go on using the copy c.
                            const Restaurer<int16_t> carte(CommandeCarte);
                            CommandeCarte = CommandesNiveaux[3];
                            s = Description(3, CommandesNiveaux[3]);
                        }
                        if (c == 83 && ZodiaquesNiveaux[2] == -1) {
                            const Restaurer<int16_t> slot(SlotCourant);
                            // The zodiac text is asked for without a slot argument, so level 3 is
                            // selected through the global for the length of this block.
                            SlotCourant = 3;
                            suite = GestionCarte::GetTexteZodiaqueMaisons(true, QStringLiteral(", "), false);
                        }
                        if (c == 71) s += u' ' + T(1398) + u' ' + DateSlot2();
                    }
                    texte += u'|' + s + Anneau(3);
                    if (!suite.isEmpty()) texte += u'|' + suite;
                    // Replaces the size set at the start of the case, since this block carries
                    // more lines.
                    b.texte.Taille = 1.0f;
                } else if (UneImage() && Niveaux() > 1) {
                    if (AnneauSeul() && TypeDispositionMemorise == 0) texte = Nom(1);
                    else {
                        texte = TI::GetNomsTitre();
                        // Only layouts 5 and 8 fall back on the name of level 0; in the others an
                        // empty title stays empty.
                        if (texte.isEmpty() && (TypeDispositionMemorise == 5 || TypeDispositionMemorise == 8))
                            texte = Nom(0);
                    }
                    b.gras = true;
                } else if (c == 490) {
                } else if (c == 564 || TypeDisposition == 2) {
                    texte = TI::GetNomsTitre();
                } else if (TypeDisposition == 3) {
                    texte = TI::GetNomsNiveauCourant();
                } else {
                    texte = Nom(0);
                }
                // The separator is added even when no name was found, as for command 490, so the
                // extra text then begins on the second line.
                if (!extra.isEmpty()) {
                    texte += u'|' + extra;
                    b.premiereGrande = true;
                    b.texte.Symbole = true;
                }
                portrait = 1.36f;
                break;
            }
            default:
                celluleEntiere();
                b.gras = c != 564;
                break;
            }
        }
    }
    // A missing orientation hook counts as portrait. In mode 7 a block 3 with candidate 1.36 keeps
    // that factor in portrait; in landscape or another mode it gets 1.0.
    const bool portraitImprime = ModeAffichage == 7 && (!RequetesDessin::Services.OrientationImprimante ||
                                                        RequetesDessin::Services.OrientationImprimante() == 1);
    b.facteurPortrait = portraitImprime ? portrait : 1.0f;
    b.decalageReglette = bloc == 2 && GRZ::AfficherReglette(CommandeFenetre);
    return b;
}

void ImprimerCartouche(int16_t bloc, bool donne, TypTexteCouleur& cellule, const QString& extra,
                       const RectangleSimple& zone) {
    const TI::BlocCartouche b = ComposerCartouche(bloc, donne, cellule, extra);
    // A block holding a single space is not empty, so it still goes to the writer.
    if (b.texte.Texte.isEmpty()) return;
    TI::EcrireBlocCartouche(b, zone);
}

}  // namespace AS

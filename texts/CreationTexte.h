#pragma once
// The text creation driver: turns a text request of the current family (FamilleTextes) and text
// command (CommandePrecedente) into a shown interpretation text. It computes the chart of the
// command, has the document filled by the builder of the family (the natal groups of families 1
// and 2 here), writes it as rich text (GenerationRtf.h), hands the file to the family's text
// window and puts back every global it changed. GenerationTexteEnCours is set while it runs.
//
// Builders: the natal groups (421, 441), the comparison and its house overlays (422, 442), the
// solar return (423, 443), the degree symbols (425), the general summary (448, 557), the charts of
// the transits and progressions texts (445, 446: they write no key), the strengths texts (624) and
// the dated texts of a date search (424, 444, 590, through LancerRechercheTexte) of families 1 and
// 2; the Telmane portrait of family 0 group by group (texts/PortraitTelmane.h) and the children's
// portrait of family 7; the planetary pictures of families 3 and 5 through
// ServicesCreation.AjouterClefsUraniennes; the study engine of family 4 (texts/EtudePilote.h), the
// karmic study of family 6 and the study product (-1). Family 9 has no builder: its document is
// written as it is. The busy window is shown while a text is made.
//
// Every global a creation or its builders change (chart slots and commands, aspect slots, the
// titles option, the text language and module, the display mode) is put back on every way out.
//
// Owns the hook table GestionShowTextes::ServicesCreation (declared by Crochets::DeclarerTexts):
// the text windows answer AfficherTexteGenere, AfficherSelection, CalculerCarteTexte,
// CreditFenetreTexte, LegendeCaseTexte, ImprimerBlocTexte and the key table's MarquerTableauClefs and LireTableauClefs
// (TextesFenetres::Installer); the date searches LancerRechercheTexte, ExecuterTransitsTexte,
// PeriodeRechercheEtude and RechercherDatesEtude (Recherches::Installer).

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QTextDocument;

namespace GestionShowTextes {

// How the pages of one printed block of a study are headed: `enTete` with the page numbers, or,
// when `numerote` is false, `enTete` alone at the right edge of the heading line and the pages not
// counted; the text `margeHaut` twips down the paper; `numeroPage` the counter before its first page.
struct BlocImprime {
    QString enTete;
    bool numerote = true;
    double margeHaut = 2000;
    int16_t numeroPage = 0;
};
// The margins of the printed blocks, in twips from the paper's edges (the top one is the block's).
inline constexpr double kMargeGaucheBloc = 1500, kMargeDroiteBloc = 800, kMargeBasBloc = 1000;
// The block of a study printed after `numeroPage` pages (0: the first block): the first one is
// headed with today's date (nothing under start code 514), and a study of family 4 counts its
// first pages as page 1; the later ones carry `titre` with their numbers, their text below the
// logo band (3000 twips down) when the study's pages have one.
BlocImprime EnTeteBloc(int16_t numeroPage, int16_t famille, const QString& titre);

struct ServicesCreationType {
    // Command layer: computes the chart of a command for a text (CommandeCourante and
    // CommandeCarte set to it, its chart levels, the chart trace, the calculation). Default: the
    // slots are computed for the command as they are prepared now.
    std::function<void(int16_t commande)> CalculerCarteTexte;
    // Text windows: shows the generated rich text (its RTF) in the family's text window under
    // the title. Default: nothing is shown.
    std::function<void(int16_t famille, const QString& titre, const QString& rtf)> AfficherTexteGenere;
    // Text windows: the ordered list editor filled with the keys of section 0 of the document, with
    // its title, header kind and header flag (paragraph-selection mode). Default: no list shown.
    std::function<void(const QString& titre, int16_t genre, bool entete)> AfficherSelection;
    // Table windows: the current table window, just filled with the keys of a text, keeps the
    // text's header flag, header kind and title. Default: nothing is kept.
    std::function<void(bool entete, int16_t genre, const QString& titre)> MarquerTableauClefs;
    // Table windows: the keys of the current table window of text keys (its key column, blanks
    // around them removed, the heading row left out) with the header flag, header kind and title
    // it keeps; false when the current table window is not one. Default: false.
    std::function<bool(QStringList& clefs, bool& entete, int16_t& genre, QString& titre)> LireTableauClefs;
    // Date searches: the dated texts of the modules (424, 444, 590): the search of the text's
    // period set up from the module's choice line, run, and its events written as the keys of the
    // document (nothing when the user stops it); the options it switched are given back. Default:
    // no key is written.
    std::function<void(int16_t commande)> LancerRechercheTexte;
    // Date searches: the transits text of an interpretation script (command 35), once its options
    // dialog was accepted: the search of the period run and its events written as the keys of the
    // document. Default: no key is written.
    std::function<void()> ExecuterTransitsTexte;
    // Uranian astrology: the keys of the planetary pictures of the natal chart on the 22.5-degree
    // dial written into section 0 (families 3 and 5), with their titles and, with the calculation
    // details, their detail lines. Default: no key is written.
    std::function<void()> AjouterClefsUraniennes;
    // Date searches: the span of the search of a chart command of the karmic study's forecast
    // (529 progressions, 530 directions) as the search will take it, from the options and slots set
    // now. Default: false (no span, no forecast part).
    std::function<bool(int16_t commande, double& debut, double& fin)> PeriodeRechercheEtude;
    // Date searches: that search run with the options set now, its events written as keys of the
    // document in the current module (display kind 7). Default: no key is written.
    std::function<void(int16_t commande)> RechercherDatesEtude;
    // Text windows: the credit (the texts' author) that the family's text window names under its
    // choice panel, "" for a family whose window names none. Default: "" (no credit line in the
    // text).
    std::function<QString(int16_t famille)> CreditFenetreTexte;
    // Text windows: the caption of part box `index` of the family's open text window (the author
    // portrait's forecast boxes carry their dates), "" when no such window or box is open. Default:
    // "" (the forecast sections have no heading).
    std::function<QString(int16_t famille, int16_t index)> LegendeCaseTexte;
    // Text windows: one block of a study printed whole (its RTF, written up to a page break) printed
    // on the study's open print job, on a new page when a block went before, its pages headed as
    // `bloc` says; returns the page counter after its last page, or -1 when no print job is open
    // (the page break then stays in the text). Default: -1.
    std::function<int16_t(const QString& rtf, const struct BlocImprime& bloc)> ImprimerBlocTexte;
};
inline ServicesCreationType ServicesCreation;

// The RTF of one paragraph of the current module (FichierTexteCourant) by key, as the module browsing
// of start code 178 shows it: the module's RTF header, with `titre` the key's title paragraph, the
// paragraph and the RTF end; "" when the module lacks the key.
QString ParagrapheModule(const QString& clef, bool titre);
// Shows that paragraph in the current family's text window; a key the module lacks leaves the
// window as it was (false).
bool AfficherParagrapheModule(const QString& clef, bool titre);

// Paragraph-selection mode: families 1, 2 and 5 under start code 210 choose their paragraphs in the
// ordered list editor.
bool EstModeSelection();

// Builds and shows the text (output code 14) or prints it (15). Returns the last page printed
// (0 when none, and when nothing was written). With `versTableau` the keys of the document are
// listed in a table window instead (command 618, the text's header flag, kind and title kept
// with it) and no text is written; with `depuisTableau` the keys are those of the current table
// window of text keys, as the user edited them, written with the header flag, kind and title the
// table kept. A step that fails is left out and the creation goes on.
int16_t CreerTexte(bool versTableau, bool depuisTableau, int16_t codeSortie, const QString& titre);
int16_t CreerTexte(int16_t codeSortie, const QString& titre);

// The keys of section 0 of the document in a new table of two columns, "Titre" (the entry's
// caption, or the key's readable caption) and "Balise" (the key).
void ListerClefsTableau();
// Section 0 of the document from the current table window of text keys; false (the document as it
// was) when there is none.
bool LireClefsTableau(bool& entete, int16_t& genre, QString& titre);

// The left indent of every paragraph of a loaded text set to 100 twips (the caller then leaves no
// selection in its box).
void ReinitRetraitRtf(QTextDocument& document);

}  // namespace GestionShowTextes

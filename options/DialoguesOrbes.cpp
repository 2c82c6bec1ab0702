/*
 * Prepares, checks and stores the values of the dialogs on orbs, minor aspects, stars and axes,
 * without drawing any window. An opening function copies options and language texts into a plain
 * structure, the caller edits that structure, and the matching accepting function writes it back
 * to OptInt, OptInt2 or OptReel. A Refus carries the position of the refused field and a message
 * that may be empty; a default one means success. MajExempleOrbAutre is an exception to this
 * order, since it changes its option during editing, and AnnulerOrbAutre exists to undo that. The
 * ServicesOrbes hooks are tested before use, with a fallback coded here.
 */
#include "options/DialoguesOrbes.h"

#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/AideDialogues.h"
#include "options/BoucleOptions.h"
#include "options/CycleOptions.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/Orbes.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace GestionOptions {

namespace {

using Ressources::Texte;

// Blanks around the text are dropped and a decimal comma is taken as a point, so "2,5" reads as
// 2.5.
double Nombre(const QString& texte) { return Vb::Val(MiseEnForme::VirguleEnPoint(texte.trimmed())); }

QString Nombre0(double v) { return FormatNombre(v, QStringLiteral("#0")); }

// A whole value in general number format, any other with the given format.
QString EntierOuFormat(double v, const QString& format)
{
    // With the format "#.00", 30 is shown as "30" and 22.5 as "22.50".
    return v == std::floor(v) ? Nombre0(v) : FormatNombre(v, format);
}

QString CheminCatalogueDefaut(int16_t n)
{
    const QString langue = CodeLangueTexte;
    switch (n) {
    case 0: {
        const QString options =
            DossierDocuments + QStringLiteral("Velmor_Options/Star") + langue + QStringLiteral(".dat");
        // A star file in the user's options folder takes precedence over the program's file for
        // the same language.
        return QFileInfo::exists(options) ? options
                                          : DossierProgramme + QStringLiteral("Star") + langue + QStringLiteral(".dat");
    }
    case 1: return DossierProgramme + QStringLiteral("StarAll.dat");
    case 2: return DossierProgramme + QStringLiteral("StarQuenfor.dat");
    case 3: return DossierProgramme + QStringLiteral("StarVarrekDulv.dat");
    case 4: return DossierProgramme + QStringLiteral("DemLunInde.dat");
    case 5: return DossierProgramme + QStringLiteral("DemLunArab.dat");
    default: return QString();
    }
}

}  // namespace

bool FauxAspectsActifs()
{
    // An installed hook decides alone; the start code counts just while it is empty.
    return ServicesOrbes.FauxAspectsActifs ? ServicesOrbes.FauxAspectsActifs() : CodeDemarrage == 285;
}

QString AvertissementFauxAspects()
{
    return ServicesOrbes.AvertissementFauxAspects ? ServicesOrbes.AvertissementFauxAspects() : QString();
}

// ---------------------------------------------------------------------------- FrmMin

DialogueMineurs OuvrirMineurs(int16_t mode)
{
    DialogueMineurs d;
    d.mode = mode;
    // The lock and its message are prepared for both modes, before the mode is looked at.
    d.valeursBloquees = OptInt[92] == 23;
    d.messageBloque = Texte(5307).replace(QStringLiteral("|1"), Texte(4711));
    // Mode 1 has a single line, the percentage of OptInt2[251], and returns before the aspect
    // lines are built.
    if (mode == 1) {
        d.legende = Texte(2012);
        d.cadre = Texte(5318);
        d.suite = Texte(8382);
        d.unite = Texte(8383);
        d.explication = AvertissementFauxAspects();
        d.lignes.push_back({QString(), QString::number(OptInt2[251]) + QStringLiteral("%"), 580});
        d.hauteurCadre = 580 + 360;
        return d;
    }
    d.legende = Texte(2414);
    d.cadre = Texte(2415);
    d.suite = Texte(2417);
    // TexteAspect is not given the aspect as an argument: it is set through the global
    // AspectCourant, which therefore has to be put back after the loop.
    const int16_t memoAspect = AspectCourant;
    for (int16_t i = 0; i <= 13; ++i) {
        AspectCourant = NumeroAspProgrammable(i);
        int16_t drapeaux = 1;
        DialogueMineurs::Ligne l;
        l.libelle = TexteAspect(drapeaux).Texte;
        l.valeur = EntierOuFormat(GetValAspProgrammable(i), QStringLiteral("#.00"));
        l.top = 580 + 300.0 * i;
        d.lignes.push_back(l);
    }
    AspectCourant = memoAspect;
    d.hauteurCadre = d.lignes.back().top + 360;
    return d;
}

QString VerifierMineur(int16_t mode, const QString& texte)
{
    // Val stops at the first character that is not part of a number, so the "%" shown by
    // OuvrirMineurs does no harm.
    const int v = Vb::CInt(Vb::Val(texte));
    if (mode == 1) {
        if (v >= 0 && v <= 100) return QString();
        // Text 2055 is worded for a limit of 300, which is replaced by the limit of this field.
        return Texte(2055).replace(QStringLiteral("300"), QStringLiteral("100"));
    }
    if (v >= 0 && v <= 180) return QString();
    return Ressources::TexteParametres(2418, {QStringLiteral("|1"), QStringLiteral("0"), QStringLiteral("|2"),
                                              QString::fromUtf8("180°")});
}

Refus AccepterMineurs(const DialogueMineurs& d)
{
    // Every line is checked before anything is stored, so a refusal leaves the options untouched.
    for (size_t i = 0; i < d.lignes.size(); ++i) {
        const QString m = VerifierMineur(d.mode, d.lignes[i].valeur);
        if (!m.isEmpty()) return {static_cast<int>(i), m};
    }
    if (d.mode == 1) {
        OptInt2[251] = Vb::CInt(Vb::Val(d.lignes[0].valeur));
    } else {
        // The 14 lines go to OptReel[73] to OptReel[86], in the order in which OuvrirMineurs built
        // them.
        for (size_t i = 0; i < d.lignes.size() && i < 14; ++i) OptReel[73 + i] = Nombre(d.lignes[i].valeur);
    }
    return {};
}

// ---------------------------------------------------------------------------- OrbAutre

DialogueOrbAutre OuvrirOrbAutre(const QString& orbeBase, const QString& exemple)
{
    DialogueOrbAutre d;
    const QString deuxPoints = SeparateurDeuxPointsLangue();
    d.legende = Texte(2511);
    d.cadre = Texte(2513) + deuxPoints;
    d.note = Texte(2514);
    d.cadreSoleilLune = Texte(2512) + deuxPoints;
    // The edited value is held between -100 and 100, while valeurOuverture keeps the stored one
    // unchanged so that a cancel restores exactly what was there.
    d.valeur = static_cast<int16_t>(std::clamp<int>(OptInt2[147], -100, 100));
    d.valeurOuverture = OptInt2[147];
    d.orbeBase = Vb::Val(orbeBase);
    d.exemple = exemple;
    // The option is in tenths of a degree: 125 is shown as "12.5°". A whole value such as 100 can
    // come out as "10.°", and the last replacement makes it "10°".
    d.orbeSoleilLune = FormatNombre(OptInt2[146] / 10.0, QStringLiteral("#0.#")) + QString::fromUtf8("°");
    if (d.orbeSoleilLune.startsWith(u'.')) d.orbeSoleilLune.prepend(u'0');
    d.orbeSoleilLune.replace(QString::fromUtf8(".°"), QString::fromUtf8("°"));
    return d;
}

ExempleOrbAutre MajExempleOrbAutre(DialogueOrbAutre& d, int16_t v)
{
    d.valeur = v;
    // The option changes with each move of the control, before the dialog is accepted, so a cancel
    // has to go through AnnulerOrbAutre.
    OptInt2[147] = v;
    ExempleOrbAutre e;
    e.libApp = QString::number(v) + QStringLiteral("%");
    const QString degre = QString::fromUtf8("°");
    // The percentage widens one orb and narrows the other by the same amount: a base of 8 with 25%
    // gives 10 applying and 6 separating.
    const float applique = static_cast<float>(d.orbeBase * (1 + v / 100.0));
    const float separe = static_cast<float>(d.orbeBase * (1 - v / 100.0));
    e.label1 = Texte(2043) + QStringLiteral(" ") + MiseEnForme::FormatAngleSimple(applique, -21) + degre;
    e.label2 = MiseEnForme::FormatAngleSimple(separe, -21) + degre + QStringLiteral(" ") + Texte(2515);
    e.labComp = Texte(2517) + QStringLiteral(" ") + d.exemple;
    return e;
}

bool ValiderOrbeSoleilLune(QString& texte, const QString& ancien)
{
    const double v = Nombre(texte);
    // Beyond 100 degrees either way, the field gets its former text back and the caller is told by
    // false.
    if (std::abs(v) > 100) {
        texte = ancien;
        return false;
    }
    // Adding 0.5 before cutting rounds a positive value to the nearest tenth: 12.46 gives 125
    // tenths, shown as "12.5°".
    const int dixiemes = static_cast<int>(std::trunc(v * 10 + 0.5));
    texte = QString::number(dixiemes / 10) + QStringLiteral(".") + QString::number(std::abs(dixiemes % 10)) +
            QString::fromUtf8("°");
    return true;
}

Refus AccepterOrbAutre(const DialogueOrbAutre& d)
{
    // The check rewrites its argument, so it works on a copy. Just its verdict is used here, and
    // the same text can therefore serve as its own former value.
    QString t = d.orbeSoleilLune;
    if (!ValiderOrbeSoleilLune(t, t)) return {0, QString()};
    OptInt2[146] = Vb::CInt(Nombre(d.orbeSoleilLune) * 10);
    OptInt2[147] = d.valeur;
    return {};
}

void AnnulerOrbAutre(const DialogueOrbAutre& d)
{
    OptInt2[147] = d.valeurOuverture;
}

// ---------------------------------------------------------------------------- FrmEtoilesAsp

DialogueEtoilesAspects OuvrirEtoilesAspects()
{
    DialogueEtoilesAspects d;
    const QString deuxPoints = SeparateurDeuxPointsLangue();
    d.legende = Texte(2257);
    d.cadreCatalogues = Texte(1291);
    d.explication = Texte(2263);
    d.cadreMethode = Texte(2259) + deuxPoints;
    d.cadreDomitude = Texte(1290) + deuxPoints;
    d.conjonctions = Texte(2258);
    d.angles = Texte(3478);
    // Start codes 991 and 105 offer catalogues 0 to 4, any other code 0 and 1.
    const int16_t dernier = CodeDemarrage == 991 || CodeDemarrage == 105 ? 4 : 1;
    bool trouve = false;
    for (int16_t n = 0; n <= dernier; ++n) {
        const QString f = ServicesOrbes.FichierCatalogue ? ServicesOrbes.FichierCatalogue(n) : CheminCatalogueDefaut(n);
        DialogueEtoilesAspects::Catalogue c{n, QFileInfo(f).fileName(), !f.isEmpty() && QFileInfo::exists(f)};
        // The stored catalogue is selected if its file exists and it is among those offered;
        // otherwise the choice becomes catalogue 1. Missing catalogues remain in the list with
        // existe false.
        if (c.existe && n == OptInt[141]) {
            d.catalogue = n;
            trouve = true;
        }
        d.catalogues.push_back(c);
    }
    if (!trouve) d.catalogue = 1;
    for (int k = 0; k < 4; ++k) {
        d.libellesOrbes[k] = Texte(2013) + QStringLiteral(" ") + QString::number(k);
        // Tenths are turned into degrees and the text is tidied: 5 gives ".5" and then "0.5", 10
        // gives "1." and then "1", and 0 ends as "0".
        d.orbes[k] = FormatNombre(OptInt2[6 + k] / 10.0, QStringLiteral("#.###"));
        if (d.orbes[k].endsWith(u'.')) d.orbes[k].chop(1);
        if (d.orbes[k].isEmpty() || d.orbes[k].startsWith(u'.')) d.orbes[k].prepend(u'0');
    }
    d.methodes = {Texte(2260), Texte(2261), Texte(2262)};
    // A stored method outside 0 to 2 opens as method 0.
    d.methode = OptInt[36] >= 0 && OptInt[36] <= 2 ? static_cast<int16_t>(OptInt[36]) : 0;
    d.conjonctionsSeules = OptInt2[53] == 1;
    d.anglesSeuls = OptInt[90] == 1;
    for (size_t i = 0; i < MethodesDomitudeEtoiles.size(); ++i) {
        d.domitudes[i] = NomSystemeDirections(MethodesDomitudeEtoiles[i]);
        // The structure holds the position in MethodesDomitudeEtoiles, not the code kept in
        // OptInt[272]. When no code matches, the structure's initial value stays.
        if (OptInt[272] == MethodesDomitudeEtoiles[i]) d.domitude = static_cast<int16_t>(i);
    }
    return d;
}

QString VerifierOrbeEtoile(const QString& texte)
{
    // A non-empty result is the upper limit itself, not a message; empty means the orb is
    // accepted.
    return Nombre(texte) > 10 ? QStringLiteral("10") : QString();
}

Refus AccepterEtoilesAspects(const DialogueEtoilesAspects& d)
{
    // All four orbs are checked first, so a refusal stores nothing. The Refus gives the number of
    // the orb and no message.
    for (int k = 0; k < 4; ++k)
        if (!VerifierOrbeEtoile(d.orbes[k]).isEmpty()) return {k, QString()};
    OptInt[141] = d.catalogue;
    // Degrees go back to tenths: "1.5" is stored as 15.
    for (int k = 0; k < 4; ++k) OptInt2[6 + k] = Vb::CInt(Nombre(d.orbes[k]) * 10);
    OptInt[36] = d.methode;
    OptInt2[53] = d.conjonctionsSeules ? 1 : 0;
    OptInt[90] = d.anglesSeuls ? 1 : 0;
    OptInt[272] = MethodesDomitudeEtoiles[static_cast<size_t>(std::clamp<int>(d.domitude, 0, 4))];
    // The save comes last so that the current options file receives all the values set above.
    OPNEW::LireEcrireOptions(false, true);
    return {};
}

// ---------------------------------------------------------------------------- Axe

int16_t& OptionAxe(int16_t axe)
{
    // Axis 4 has slot 254, just before those of axes 0 to 3, so the slot cannot be computed from
    // the axis number. A number out of range is brought to the nearest end, and the returned
    // reference serves both for reading and for writing.
    static constexpr int16_t indicesOptions[5] = {255, 256, 257, 258, 254};
    return OptInt2[static_cast<size_t>(indicesOptions[std::clamp<int>(axe, 0, 4)])];
}

DialogueAxes OuvrirAxes(const QString& offerts, double hauteurBoutons)
{
    DialogueAxes d;
    d.legende = Texte(4140);
    d.cadre = Texte(4141);
    for (int16_t n = 0; n <= 4; ++n) {
        // One character per axis: "10010" offers axes 0 and 3. A string that is too short offers
        // none of the axes beyond its end.
        if (offerts.mid(n, 1) != QStringLiteral("1")) continue;
        int16_t option = 0, a = -1, b = -1;
        if (ServicesOrbes.GetPointsAxe) ServicesOrbes.GetPointsAxe(n, option, a, b);
        DialogueAxes::Case c;
        c.axe = n;
        c.legende = Texte(4139).replace(QStringLiteral("|1"), NomPoint(a) + QStringLiteral(" - ") + NomPoint(b));
        c.cochee = OptionAxe(n) == 1;
        // The position follows the number of boxes already added, not the axis number, so axes
        // left out leave no gap. Two boxes stand at 280 and 580, giving a frame height of 980 and
        // buttons at 1150.
        c.top = 280 + 300.0 * static_cast<double>(d.cases.size());
        d.cases.push_back(c);
    }
    const double c = 280 + 300.0 * static_cast<double>(d.cases.size());
    d.hauteurCadre = c + 100;
    d.topBoutons = c + 270;
    d.hauteurForm = c + 270 + hauteurBoutons + 700;
    return d;
}

void AccepterAxes(const DialogueAxes& d)
{
    // An axis that was not offered has no box here and keeps its option.
    for (const DialogueAxes::Case& c : d.cases) OptionAxe(c.axe) = c.cochee ? 1 : 0;
}

// ---------------------------------------------------------------------------- frmOpt3

DialogueAspectsOrbes OuvrirAspectsOrbes(double gauche, int largeurLibelle, double hauteurOA, double largeurOA)
{
    DialogueAspectsOrbes d;
    const QString deuxPoints = SeparateurDeuxPointsLangue();
    d.legende = Texte(2014) + ConstruireMenuMethodeOrbes().suffixeTitre;
    d.explication = Texte(5114);
    d.boutonMineurs = Texte(2015);
    d.boutonAutres = QStringLiteral("&") + Texte(2043);
    d.boutonFaux = Texte(2012);
    d.fauxVisible = FauxAspectsActifs();
    d.cadreOrbes = Texte(2016) + QStringLiteral(", ") + Texte(2022) + deuxPoints;
    d.cadreComparaison = Texte(2019) + deuxPoints;
    d.lienTraits = Texte(4883);
    d.lienAutres = Texte(5033);
    d.table = RemplirTableOrbes(true, gauche, largeurLibelle, hauteurOA, largeurOA);
    // The orb texts are copied into an array indexed by rank. That array is what
    // ExempleComparaison and AccepterAspectsOrbes read, not the texts in the table.
    for (const LigneTableOrbes& l : d.table.lignes) d.orbes[static_cast<size_t>(l.rang)] = l.texteOrbe;
    d.pourcentage = static_cast<int16_t>(std::clamp<int>(OptInt2[71], 0, 100));
    RafraichirProgrammables(d);
    return d;
}

void RafraichirProgrammables(DialogueAspectsOrbes& d)
{
    // Lines are matched by rank and receive a new label, colour and visibility. The orb texts are
    // left alone, so what the user has typed survives a refresh.
    for (const LigneTableOrbes& p : AfficherLibellesAspectsOrbes())
        for (LigneTableOrbes& l : d.table.lignes)
            if (l.rang == p.rang) {
                l.texte = p.texte;
                l.couleur = p.couleur;
                l.visible = p.visible;
            }
}

QString ExempleComparaison(const DialogueAspectsOrbes& d)
{
    QString t = Texte(1748) + QStringLiteral(",");
    for (const LigneTableOrbes& l : d.table.lignes) {
        if (l.rang > 4 || !l.visible) continue;
        const double o = Nombre(d.orbes[static_cast<size_t>(l.rang)]);
        // The reduced orb is cut down to a tenth, not rounded. The tiny addition keeps a product
        // that binary arithmetic leaves just under a whole tenth from losing that tenth.
        const double v = Vb::Int(o / 100 * d.pourcentage * 10 + 1e-9) / 10;
        QString nombre = QString::number(v, 'g', 12);
        // QString::number writes a point whatever the language, so the separator of the current
        // locale is put in its place.
        nombre.replace(u'.', QLocale().decimalPoint());
        t += QStringLiteral("  ") + l.texte + QStringLiteral("[") + nombre + QString::fromUtf8("°] ");
    }
    return t;
}

QString VerifierOrbeAspect(const QString& texte)
{
    // An empty result means accepted, and exactly 30 still passes.
    if (Nombre(texte) <= 30) return QString();
    return Texte(2024).replace(QStringLiteral("|1"), QStringLiteral("30"));
}

Refus AccepterAspectsOrbes(const DialogueAspectsOrbes& d)
{
    OptInt2[1] = 2;
    OptInt2[70] = 100;
    OptInt2[78] = 100;
    OptInt2[71] = d.pourcentage;
    // When the button for this percentage is not shown, the user cannot set it from here, so it
    // returns to 100. It is the slot that mode 1 of the minor aspects dialog edits.
    if (!d.fauxVisible) OptInt2[251] = 100;
    // The list is a run of two-character point numbers: "0003" stands for points 0 and 3, whose
    // slots are 80 and 83. A lone last character is ignored, and a slot beyond MaxOptInt2 is
    // skipped.
    for (qsizetype i = 0; i + 2 <= OrdrePointsListe.size(); i += 2) {
        const int p = OrdrePointsListe.mid(i, 2).toInt();
        if (80 + p <= MaxOptInt2) OptInt2[static_cast<size_t>(80 + p)] = 100;
    }
    for (const LigneTableOrbes& l : d.table.lignes)
        SetOrbeAspect(l.code, static_cast<float>(Nombre(d.orbes[static_cast<size_t>(l.rang)])));
    // Called after the loop so that it finds all the new orbs in place.
    if (ServicesOrbes.VerifierRecouvrementOrbes) ServicesOrbes.VerifierRecouvrementOrbes();
    return {};
}

BoutonsApercu OuvrirBoutonsApercu()
{
    BoutonsApercu b;
    b.apercu = Ressources::Texte(4970);
    b.ok = Ressources::Texte(1076);
    // True when no preview is running; OkApercu takes a flag of the same name and ends the preview
    // when it is false.
    b.etiquetteOk = !ApercuCarteActif;
    return b;
}

bool ApercuDialogue(const std::function<bool()>& accepter)
{
    // Noted before storing, because accepter may change CommandeOptions.
    const int16_t dialogue = CommandeOptions;
    if (!accepter || !accepter()) return false;
    // Storing named the next dialog of the loop; the preview is of this one.
    const int16_t suivant = CommandeOptions;
    CommandeOptions = dialogue;
    ApercuOptions();
    // The next dialog is put back, so the preview does not alter where the loop goes afterwards.
    CommandeOptions = suivant;
    return true;
}

bool OkApercu(bool etiquetteOk, const std::function<bool()>& accepter)
{
    // The preview is ended before the values are stored, so whatever ending it does to the options
    // cannot touch the accepted ones.
    if (!etiquetteOk) TerminerApercu();
    return accepter && accepter();
}

}  // namespace GestionOptions

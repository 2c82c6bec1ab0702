#include "windows/InstallationTextesFenetres.h"

#include "charts/forms/FrmFichiers.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"

#include "atlas/EtatSaisie.h"
#include "core/GestionDate.h"
#include "astro/CalculTheme.h"
#include "astro/ThemesDerives.h"
#include "core/CatalogueCommandes.h"
#include "core/Commandes.h"
#include "core/LangueDocument.h"
#include "core/LangueTextes.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "drawing/ChoixFenetreCarte.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/DescriptionsCarte.h"
#include "drawing/EtatTitres.h"
#include "drawing/MenusOptionsCarte.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/LangueTextesDepart.h"
#include "options/OptionsFichier.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "shell/GeometrieFenetre.h"
#include "shell/ClassesCommandes.h"
#include "shell/ActionsMenus.h"
#include "shell/Attente.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"
#include "shell/PostMenu.h"
#include "shell/CopiesSlots.h"
#include "shell/NiveauxCarte.h"
#include "shell/FichiersReglages.h"
#include "techniques/Forces.h"
#include "texts/AccesTexte.h"
#include "texts/Abreviations.h"
#include "texts/AssistantsTextes.h"
#include "texts/ChoixTextes.h"
#include "texts/ConstructionsCartes.h"
#include "texts/LectureClef.h"
#include "texts/GenerationRtf.h"
#include "texts/ConstructionNatale.h"
#include "texts/CreationTexte.h"
#include "texts/DocumentTexte.h"
#include "texts/EtudeKarmique.h"
#include "texts/EtudeDates.h"
#include "texts/EtudeSelection.h"
#include "texts/EnteteTexte.h"
#include "texts/ImagesTexte.h"
#include "texts/ListeMiPoints.h"
#include "texts/Significations.h"
#include "texts/ModulesTexte.h"
#include "texts/PortraitTelmane.h"
#include "texts/RecherchesModules.h"
#include "texts/SauvegardeTextes.h"
#include "texts/forms/FrmListView.h"
#include "texts/forms/FrmShowTextes.h"
#include "charts/LibellesSaisie.h"
#include "charts/Saisie.h"
#include "core/Vb.h"
#include "shell/DossiersUtilisateur.h"
#include "texts/Rtf.h"
#include "texts/forms/FrmUnTexte.h"
#include "windows/FrmShowPopUp.h"
#include "windows/SourisCarte.h"
#include "core/Blowfish.h"
#include "options/JeuxOptions.h"
#include "shell/GestionLangue.h"
#include "texts/ProtectionModules.h"
#include "core/AdressesWeb.h"
#include "predictive/forms/AspFigures.h"

#include "core/DialoguesCommuns.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "tables/ImpressionTexteRiche.h"
#include "tables/SortieListe.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"

#include <algorithm>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QSpinBox>
#include <QTreeWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QPainter>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextBlock>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace TextesFenetres {

namespace {

// The chart-level choices 2, 3 and 4 of the general summary (the first, second and third chart of
// the chart window), as the text window names and sets them: each level of the window that is not
// empty gives its choice a caption (text 2203 "Natal" for the first level of a plain chart window,
// the technique's description otherwise); a choice without caption is hidden and not chosen, and
// when no shown choice is chosen the last one shown is.
void NiveauxDonnees(QString& ligne)
{
    auto& libelles = GestionShowTextes::LibellesNiveauxDonnees;
    const auto& niveaux = GestionShowTextes::CommandesNiveauxTexte;
    for (QString& l : libelles) l.clear();
    while (ligne.size() < 5) ligne += u'0';
    std::array<bool, 5> coche{};
    const int16_t fenetre = CommandeFenetre;
    const int16_t slot = SlotCourant;
    for (int16_t k = 0; k <= 3; ++k) {
        int16_t b = -1;
        if (fenetre == 637) b = k == 2 ? 3 : k == 3 ? 4 : -1;
        else if (AS::EstCompositeSynastrie(fenetre)) b = k <= 2 ? int16_t(k + 2) : -1;
        else b = k == 0 ? 2 : k == 3 ? 4 : 3;
        if (b < 0) continue;
        coche[size_t(b)] = false;
        const int16_t commande = niveaux[size_t(k)];
        if (commande == 345) continue;
        const int16_t s = SaisiesNiveaux[size_t(k)];
        if (AS::EstPhaseOuNodal(commande) && s == 2) continue;
        SlotCourant = s;
        const QString libelle = k == 0 && (fenetre == 0 || fenetre == 254) ? Ressources::Texte(2203)
                                                                          : TI::DescriptionTechnique(s, commande);
        if (libelle.isEmpty()) continue;
        libelles[size_t(b)] = libelle;
        coche[size_t(b)] = ligne[b] == u'1';
    }
    SlotCourant = slot;
    int16_t dernier = -1;
    for (int16_t b = 2; b <= 4; ++b)
        if (!libelles[size_t(b)].isEmpty()) dernier = b;
    if (dernier >= 0 && !coche[2] && !coche[3] && !coche[4]) coche[size_t(dernier)] = true;
    for (int16_t b = 2; b <= 4; ++b) ligne[b] = coche[size_t(b)] && !libelles[size_t(b)].isEmpty() ? u'1' : u'0';
}

// A text of the program's own modules (the natal text, the comparison, the solar return), as its
// text window makes it when it is activated: the family, the module and its choice line (every
// part chosen but the keys-only choice while the line holds none), the document emptied, then the
// text made and shown under the command's caption with the chart's name.
void MontrerChoix(int16_t commande, int16_t famille, const QString& titre);

// The data line of a text window: the charts of its chart kind.
QString LigneDonneesFenetre(const FrmShowTextes& f);

// The option boxes of the choice line, recorded as the text window records them: the header box
// (item 0, item 1 in the general summary) gives the header option (183), the keys-only item the
// keys-only display ("Vérification du Canevas"); the natal texts take the introductions (item 26),
// the glyph keys (27) and, in the user's module, the paragraph titles (25); the user's comparison
// (item 4) and solar return (16) their paragraph titles.
void OptionsDesCases(int16_t commande, const QString& ligne)
{
    const auto coche = [&ligne](int item) { return item >= 0 && item < ligne.size() && ligne[item] == u'1'; };
    AfficherClefsTextes = coche(GestionShowTextes::IndexOptionsTexte());
    if (commande == 624) return;
    OptInt[183] = coche(commande == 448 || commande == 557 ? 1 : 0) ? 1 : 0;
    OptInt[14] = 0;
    if (commande == 421 || commande == 441) {
        IntroductionsTextes = coche(26);
        SymbolesTextes = coche(27);
        if (commande == 441) OptInt[14] = coche(25) ? 1 : 0;
    } else if (commande == 442 || commande == 443) {
        TitresTexteDemandes = coche(commande == 442 ? 4 : 16);
        OptInt[14] = TitresTexteDemandes ? 1 : 0;
    }
}

// The options the user chose in a text window (language, durations, orbs, method) written into
// the chart window's kept options too, so that leaving the text window keeps them.
void GarderOptionsFenetreCarte()
{
    if (DossierTemp.isEmpty()) return;
    const QString chemin = DossierTemp + EtatFenetres::NomFichierOptions(FenetreCarteCourante);
    if (QFileInfo::exists(chemin)) OPNEW::LireEcrireFichierOptions(0, chemin, true);
}

// The languages the text window of a family offers for the texts of a command: those whose module
// file is found, when the command is not a user's text (or under start code 78) and the family is
// 3 or 5, or 1 or 2 in the English program (or under start code 78); English only in the English
// program and French only outside it (but under start code 252); German only where a German module
// of its own is read (the Uranian family). When the choice is offered but has nothing to choose,
// the texts take the program's language.
std::vector<int16_t> LanguesOffertes(int16_t commande, int16_t famille)
{
    std::vector<int16_t> langues;
    const bool utilisateur = AS::DansClasseCommande("texte-utilisateur", commande);
    // The program's own texts (family 1) and the studies (family 4) ship in four languages: their
    // window names the language of its texts and offers each language whose module exists, in
    // every interface language, so that a client's text can be written in the client's language.
    const bool quatreLangues = !utilisateur && (famille == 1 || famille == 4);
    const bool offert = quatreLangues ||
                        ((!utilisateur || CodeDemarrage == 78) &&
                         (CodeDemarrage == 78 || famille == 3 || famille == 5 ||
                          ((famille == 1 || famille == 2) && LangueCourante == 2)));
    if (offert) {
        const QString module = FichierTexteCourant;
        for (int16_t l = 1; l <= 5; ++l) {
            if (!quatreLangues && CodeDemarrage != 252 &&
                ((l == 2 && LangueCourante != 2) || (l == 1 && LangueCourante == 2)))
                continue;
            // German reads the English module outside the Uranian family: no German text to offer.
            if (l == 5 && famille != 3) continue;
            GestionShowTextes::SetFichierModule(l);
            if (!FichierTexteCourant.isEmpty() && QFileInfo::exists(FichierTexteCourant)) langues.push_back(l);
        }
        FichierTexteCourant = module;
    }
    // Offered but nothing to choose, or the language kept not among those offered: the first one
    // offered, else the program's language. Not offered: the language kept stays.
    const bool choix = langues.size() > 1 || (langues.size() == 1 && langues.front() != LangueCourante);
    if (offert && (!choix || std::find(langues.begin(), langues.end(), OptInt[180]) == langues.end()))
        OptInt[180] = choix ? langues.front() : LangueCourante;
    return langues;
}

// After each text shown in a text window, the text language and the abbreviations follow the
// interface language again; the language kept for the texts (OptInt 180) is read anew by the next
// text.
void ApresTexte()
{
    LangueTextes = LangueCourante;
    GestionShowTextes::InitAbreviations(LangueTextes);
}

// Makes the text of a command of the program's own modules (family 1) or the user's (family 2)
// from the module's choice line; a line that holds no "1" yet is first the line of the text
// window's boxes as they load (every box that can be ticked, but the keys-only one).
void TexteModule(int16_t commande, const QString& titre, int16_t famille = 1)
{
    CommandePrecedente = commande;
    FamilleTextes = famille;
    // The dominants text follows the dominant method kept for it.
    if (commande == 624) MethodeForcesTexte = OptInt[278];
    GestionShowTextes::ChoisirModuleParFamille(FamilleTextes);
    LanguesOffertes(commande, famille);
    LangueTextesChoisie = OptInt[180];
    LangueTextes = OptInt[180] != 0 ? OptInt[180] : LangueCourante;
    GestionShowTextes::InitAbreviations(LangueTextes);
    GestionShowTextes::ChoisirModuleParFamille(FamilleTextes);
    QString& ligne = Fichiers[size_t(LigneChoixModule)];
    if (!ligne.contains(u'1') && (commande == 448 || commande == 557)) {
        // Every choice of the summary, from the date (0) to the strengths (10).
        ligne = QString(11, u'1');
    } else if (!ligne.contains(u'1')) {
        const int16_t clefs = GestionShowTextes::IndexOptionsTexte();
        ligne = ChoixTextes::LigneDesCases(ChoixTextes::ChargerQorChk(commande, QString(), clefs), QString());
    }
    const bool resume = commande == 448 || commande == 557;
    if (resume) {
        // The summary's chart captions are titles of the text: read in the text's language.
        const Ressources::GardeLangueDocument langue(LangueTextes);
        NiveauxDonnees(ligne);
    }
    OptionsDesCases(commande, ligne);
    GestionRTF::InitDocument();
    // Under start code 366 the keys of the text are listed in a table window, where the user edits
    // them before the text is written from them (the table's pop-up menu).
    GestionShowTextes::CreerTexte(CodeDemarrage == 366, false, 14, titre);
    ApresTexte();
    // The choice panel names the charts in the interface's language.
    if (resume) NiveauxDonnees(ligne);
    if (CodeDemarrage != 366) MontrerChoix(commande, famille, titre);
}

// The text made again with the boxes of the choice panel as the user ticked them: they become the
// module's choice line.
void Regenerer(FrmShowTextes& f)
{
    const int16_t commande = int16_t(f.property("commandeTexte").toInt());
    const int16_t famille = int16_t(f.property("familleTexte").toInt());
    CommandePrecedente = commande;
    FamilleTextes = famille;
    GestionShowTextes::ChoisirModuleParFamille(FamilleTextes);
    QString& ligne = Fichiers[size_t(LigneChoixModule)];
    ligne = ChoixTextes::LigneDesCases(f.Choix(), ligne);
    // The language chosen in the window's frame; the duration and orb of a dated text.
    if (const int16_t langue = f.LangueChoisie(); langue > 0) {
        LangueTextesDepart::Choisir(langue);
        LangueTextesChoisie = langue;
    }
    for (const char* nom : {"TxtDuree", "TxtDuree2"})
        if (const auto* boite = f.CadVelmor->findChild<QSpinBox*>(QString::fromLatin1(nom)))
            OptInt2[size_t(boite->property("option").toInt())] = int16_t(boite->value());
    GarderOptionsFenetreCarte();
    // The texts of two charts entered for the text (the comparison, the solar return, the dated
    // texts) are made again on the text's own levels, as the first time: the chart window's levels
    // would cast the second chart as a copy of the natal chart (a return telling of the natal
    // planets). The chart window's levels are given back afterwards.
    const bool niveauxPropres = AS::DansClasseCommande("texte-deux-cartes", commande) ||
                                (AS::DansClasseCommande("texte-dates-transits", commande) &&
                                 !AS::DansClasseCommande("texte-standard", commande));
    const auto commandes = CommandesNiveaux;
    const auto saisies = SaisiesNiveaux;
    if (niveauxPropres) AS::InitNiveauxTexte(GestionTextes::TypeTexteCommande(commande, CommandeFenetre, false));
    TexteModule(commande, f.property("titreTexte").toString(), famille);
    if (niveauxPropres) {
        CommandesNiveaux = commandes;
        SaisiesNiveaux = saisies;
    }
}

// The date line of the solar return of a text: "RS le" and the date of the return chart.
QString LigneDateRevolution()
{
    return Ressources::TexteParametres(4947, {QStringLiteral("|1"), MiseEnForme::FormatDateSlot(2, 2)});
}

// ---- The author portrait (323, family 0) --------------------------------------------------------

// The portrait's boxes whose captions name dates: the forecasts from the day of chart 1 and the
// solar return of the current year of life (slot 2, from its day to a year later; offered only
// from the first birthday on).
// The solar-return year of the portrait: "du |1 au |2" (text 1274) from the day of slot 2 to a
// year later.
QString PeriodeRevolutionPortrait()
{
    const double jour2 = JourJulienSlot[2];
    return Ressources::TexteParametres(
        1274, {QStringLiteral("|1"), MiseEnForme::FormatDate(0, 2, CalendrierSlot[2], jour2), QStringLiteral("|2"),
               MiseEnForme::FormatDate(0, 2, CalendrierSlot[2], jour2 + 365.0)});
}

void DaterCasesPortrait(FrmShowTextes& f, int age)
{
    if (f.QorChk.size() < 11) return;
    f.QorChk[6]->setText(Ressources::Texte(2373) + u' ' + MiseEnForme::FormatDateSlot(2, 1) + QStringLiteral(") ..."));
    f.QorChk[10]->setText(PeriodeRevolutionPortrait());
    f.QorChk[10]->setEnabled(age >= 0);
}

// The age in whole years at chart 1's moment, and the solar return of that year of life prepared
// in slot 2 (chart 1's place, the natal moment plus that many years: the creation moves it to the
// Sun's return).
int PreparerRevolutionPortrait()
{
    constexpr double kAnnee = 365.24219647;
    const int age = int(std::floor((JourJulienSlot[1] - JourJulienSlot[0]) / kAnnee + 0.05));
    if (const auto& copier = ASTHEME::ServicesCalculInstalles().CopierSaisie) copier(1, 2);
    JourJulienSlot[2] = JourJulienSlot[0] + age * kAnnee;
    return age;
}

void TextePortrait();

// The portrait's panel: its eleven boxes in four groups; a click keeps the clicked box's group
// alone ticked and names the group over the panel.
void MontrerChoixPortrait(const QString& titre, int age)
{
    FrmShowTextes* f = FrmShowTextes::Fenetre(0, false);
    if (!f || !f->isVisible()) return;
    QString& ligne = Fichiers[size_t(LigneChoixModule)];
    const ChoixTextes::Liste liste = ChoixTextes::ChargerTlmChk(ligne, LangueCourante == 1);
    int groupe = 0;
    for (const ChoixTextes::Case& c : liste.cases)
        if (c.cochee) {
            groupe = ChoixTextes::GroupeTlmChk(c.position);
            break;
        }
    f->DefinirChoix(ChoixTextes::LibelleGroupeTlm(groupe), liste);
    f->setProperty("commandeTexte", 323);
    f->setProperty("familleTexte", 0);
    f->setProperty("titreTexte", titre);
    f->CmdMoins1R->hide();
    f->CmdPlus1R->hide();
    DaterCasesPortrait(*f, age);
    // Under the forecasts: the note that their number of texts varies, and the orb widening of the
    // forecasts (integer option 253), kept from one showing to the next.
    if (auto* colonne = qobject_cast<QVBoxLayout*>(f->CadVelmor->layout()); colonne && f->QorChk.size() == 11) {
        auto* note = f->CadVelmor->findChild<QLabel*>(QStringLiteral("LibNoTxt"));
        auto* orbe = f->CadVelmor->findChild<QCheckBox*>(QStringLiteral("TlmOrb"));
        if (!note) {
            note = new QLabel(Ressources::Texte(4342), f->CadVelmor);
            note->setObjectName(QStringLiteral("LibNoTxt"));
            note->setWordWrap(true);
            note->setStyleSheet(QStringLiteral("color: grey;"));
            note->setMinimumHeight(note->fontMetrics().lineSpacing() * 2 + 4);
            orbe = new QCheckBox(Ressources::TexteParametres(4290, {QStringLiteral("|1"), QStringLiteral("50")}),
                                 f->CadVelmor);
            orbe->setObjectName(QStringLiteral("TlmOrb"));
            QObject::connect(orbe, &QCheckBox::clicked, orbe, [](bool coche) {
                OptInt2[253] = coche ? 1 : 0;
                GarderOptionsFenetreCarte();
            });
        }
        colonne->removeWidget(note);
        colonne->removeWidget(orbe);
        const int apres = colonne->indexOf(f->QorChk[8]) + 1;
        colonne->insertWidget(apres, note);
        colonne->insertWidget(apres + 1, orbe);
        const QSignalBlocker garde(orbe);
        orbe->setChecked(OptInt2[253] != 0);
        // The eleven boxes, the note and the orb box stand in the panel without crowding.
        if (f->height() < 640) f->resize(f->width(), 640);
    }
    for (QCheckBox* boite : f->QorChk) {
        QObject::connect(boite, &QCheckBox::clicked, f, [f, boite] {
            const auto it = std::find(f->QorChk.begin(), f->QorChk.end(), boite);
            const int g = ChoixTextes::GroupeTlmChk(int(it - f->QorChk.begin()));
            for (size_t i = 0; i < f->QorChk.size(); ++i)
                if (ChoixTextes::GroupeTlmChk(int(i)) != g) {
                    const QSignalBlocker garde(f->QorChk[i]);
                    f->QorChk[i]->setChecked(false);
                }
            f->LibQor->setText(ChoixTextes::LibelleGroupeTlm(g));
            for (QPushButton* b : {f->CmdPrint, f->CmdWordPad, f->CmdeMail}) b->setEnabled(false);
            f->CliqSurOk->show();
        });
    }
    if (!f->property("generer").toBool()) {
        QObject::connect(f, &FrmShowTextes::Generer, f, [f] {
            CommandePrecedente = 323;
            FamilleTextes = 0;
            GestionShowTextes::ChoisirModuleParFamille(0);
            QString& l = Fichiers[size_t(LigneChoixModule)];
            l = ChoixTextes::LigneDesCases(f->Choix(), l);
            TextePortrait();
        });
        f->setProperty("generer", true);
    }
}

// The author portrait of the natal chart: the sections of the ticked group, from the module TlmTxt,
// in the portrait's window.
void TextePortrait()
{
    CommandePrecedente = 323;
    FamilleTextes = 0;
    LangueTextes = OptInt[180] != 0 ? OptInt[180] : LangueCourante;
    GestionShowTextes::InitAbreviations(LangueTextes);
    GestionShowTextes::ChoisirModuleParFamille(0);
    QString& ligne = Fichiers[size_t(LigneChoixModule)];
    ChoixTextes::ChargerTlmChk(ligne, LangueCourante == 1);
    // The solar return's box is French only; elsewhere a line that asks it alone asks nothing.
    if (LangueCourante != 1 && ligne.size() > 10) ligne[10] = u'0';
    const int age = PreparerRevolutionPortrait();
    if (age < 0 && ligne.size() > 10) ligne[10] = u'0';
    const int16_t carte = CommandeCarte;
    CommandeCarte = ChoixTextes::CommandeCarteTlm(ligne);
    int groupe = 0;
    for (int i = 0; i <= 10; ++i)
        if (i < ligne.size() && ligne[i] == u'1') {
            groupe = ChoixTextes::GroupeTlmChk(i);
            break;
        }
    const QString titre = TI::GetNomCompletCarte(0) + QStringLiteral(" - ") + ChoixTextes::LibelleGroupeTlm(groupe);
    GestionRTF::InitDocument();
    GestionShowTextes::CreerTexte(FrmShowTextes::ClefsEnTableau(), false, 14, titre);
    CommandeCarte = carte;
    // The return's moment for the caption of its box: the Sun back at its natal longitude (the
    // natal chart is computed by now).
    const int16_t slot = SlotCourant;
    SlotCourant = 2;
    ASTHEME::ChercherDateLongitudeSoleil(LongitudePoint[0][0]);
    SlotCourant = slot;
    MontrerChoixPortrait(titre, age);
}

// ---- The studies of the study engine (437 dated forecast, 438 natal, 466 couple; family 4) ----

// The captions of the study buttons of a command (texts 8892 to 8900); the dated forecast's third
// study (31 days in a row) is kept hidden.
QList<int> TextesBoutonsEtude(int16_t commande)
{
    if (commande == 437) return {8892, 8893, 8894, 8895};
    if (commande == 438) return {8896, 8897};
    if (commande == 466) return {8898, 8899, 8900};
    return {};
}

// The study chosen last time (character 2 of the choice line): for the dated forecast the button
// 1 when the character is not 0 to 3, for the others button 0 when it names none.
int EtudeChoisie(int16_t commande, const QString& ligne)
{
    const int n = int(TextesBoutonsEtude(commande).size());
    const int s = ligne.size() >= 2 && ligne[1].isDigit() ? ligne[1].digitValue() : -1;
    if (s >= 0 && s < n) return s;
    return commande == 437 ? 1 : 0;
}

// The choice line of a study never saved: the dated forecast of one day with its domain boxes
// ticked, the header box not (its keys-only item).
void LigneEtudeParDefaut(int16_t commande, QString& ligne)
{
    if (ligne.contains(u'1')) return;
    ligne = ligne.leftJustified(21, u'0');
    // The dated forecast of one day the first time.
    if (commande == 437) ligne.replace(1, 4, QStringLiteral("1111"));
    if (commande == 438) ligne.replace(2, 19, QString(19, u'1'));
}

QString TitreEtude(int16_t commande, int etude)
{
    const QList<int> textes = TextesBoutonsEtude(commande);
    return TI::GetNomCompletCarte(0) + QStringLiteral(" - ") +
           (etude >= 0 && etude < textes.size() ? Ressources::Texte(textes[etude]) : QString());
}

int16_t TexteEtude(int16_t commande, int16_t code, bool panneau);
void ImprimerEtude(FrmShowTextes& f);
int16_t TexteKarmique(int16_t code = 14);
void EnregistrerChoixKarmique(FrmShowTextes& f);

// The buttons of the chosen study: OK only for a study that may be shown (the complete natal
// study, the forecasts of one day or of whole months and the professional couple study are only
// printed), the printing button for every study but the natal study and the monthly transits of
// Mars to Pluto, which are only shown.
void BoutonsEtudeChoisie(FrmShowTextes& f, int16_t commande, int etude)
{
    f.CmdOk->setEnabled(!ZV::EtudeCochee(4, commande, int16_t(etude), false));
    if (auto* imprimer = f.findChild<QPushButton*>(QStringLiteral("CmdPrintZvz")))
        imprimer->setEnabled(!(etude == 0 && (commande == 437 || commande == 438)));
}

int BoutonEtudeCoche(const FrmShowTextes& f)
{
    for (int i = 3; i >= 0; --i)
        if (auto* b = f.CadVelmor->findChild<QRadioButton*>(QStringLiteral("ChxQor%1").arg(i)); b && b->isChecked())
            return i;
    return 0;
}

// What OK records of the study window: the header box, the study button and, for the dated
// forecast, its domains and its duration.
void EnregistrerChoixEtude(FrmShowTextes& f)
{
    const int16_t commande = f.CommandeTexte;
    CommandePrecedente = commande;
    FamilleTextes = 4;
    GestionShowTextes::ChoisirModuleParFamille(4);
    QString& ligne = Fichiers[size_t(LigneChoixModule)];
    ligne = ligne.leftJustified(21, u'0');
    const auto coche = [&f](size_t i) { return i < f.QorChk.size() && f.QorChk[i]->isChecked(); };
    OptInt[183] = coche(0) ? 1 : 0;
    ligne[0] = coche(0) ? u'1' : u'0';
    const int k = BoutonEtudeCoche(f);
    if (commande == 437) {
        for (size_t i = 2; i <= 4; ++i) ligne[int(i)] = coche(i - 1) ? u'1' : u'0';
        if (auto* d = f.CadVelmor->findChild<QSpinBox*>(QStringLiteral("TxtDuree")); d && (k == 0 || k == 3))
            OptInt2[55] = int16_t(d->value());
        ligne[1] = QChar(u'0' + k);
    } else if (commande == 438) {
        ligne[1] = k == 1 ? u'1' : u'0';
        ligne.replace(2, 19, QString(19, u'1'));
    } else {
        ligne[1] = QChar(u'0' + k);
    }
    if (const int16_t langue = f.LangueChoisie(); langue > 0) {
        LangueTextesDepart::Choisir(langue);
        LangueTextesChoisie = langue;
    }
    GarderOptionsFenetreCarte();
}

// The study window's panel: the header box, the study buttons of the command, for the dated
// forecast its duration (6 to 12 months, for the monthly studies) and its three domains; under the
// panel the button that prints the whole study.
void MontrerChoixEtude(int16_t commande, const QString& titre)
{
    FrmShowTextes* f = FrmShowTextes::Fenetre(4, false);
    if (!f || !f->isVisible()) return;
    QString& ligne = Fichiers[size_t(LigneChoixModule)];
    ChoixTextes::Liste liste;
    ChoixTextes::Case entete;
    entete.position = 0;
    entete.item = 0;
    entete.libelle = Ressources::Texte(4104);
    entete.cochee = ligne.startsWith(u'1');
    liste.cases.push_back(entete);
    if (commande == 437)
        for (int16_t d = 1; d <= 3; ++d) {
            ChoixTextes::Case c;
            c.position = d;
            c.item = d + 1;
            c.libelle = ZVDates::NomDomaine(d);
            c.cochee = ligne.size() > d + 1 && ligne[d + 1] == u'1';
            c.abaissee = d == 1;
            liste.cases.push_back(c);
        }
    // No caption over the studies: the couple's studies are of two charts, the forecasts of the
    // natal chart's future, and the buttons name each study.
    f->DefinirChoix(QString(), liste);
    f->setProperty("commandeTexte", int(commande));
    f->setProperty("familleTexte", 4);
    f->setProperty("titreTexte", titre);
    // The language of the study's texts, named and offered among the modules found.
    f->DefinirLangues(LanguesOffertes(commande, 4), OptInt[180], LangueCourante);
    GestionShowTextes::ChoisirModuleParFamille(4);
    f->CmdMoins1R->hide();
    f->CmdPlus1R->hide();
    auto* colonne = qobject_cast<QVBoxLayout*>(f->CadVelmor->layout());
    if (!colonne) return;
    // The study buttons, made once for the window's command (the window is unloaded when the
    // command changes).
    const QList<int> textes = TextesBoutonsEtude(commande);
    const int choisie = EtudeChoisie(commande, ligne);
    int rang = colonne->indexOf(f->QorChk[0]) + 1;
    for (int i = 0; i < textes.size(); ++i) {
        auto* b = f->CadVelmor->findChild<QRadioButton*>(QStringLiteral("ChxQor%1").arg(i));
        if (!b) {
            b = new QRadioButton(Ressources::Texte(textes[i]), f->CadVelmor);
            b->setObjectName(QStringLiteral("ChxQor%1").arg(i));
            // One study at a time.
            auto* groupe = f->CadVelmor->findChild<QButtonGroup*>(QStringLiteral("GroupeChxQor"));
            if (!groupe) {
                groupe = new QButtonGroup(f->CadVelmor);
                groupe->setObjectName(QStringLiteral("GroupeChxQor"));
            }
            groupe->addButton(b, i);
            b->setVisible(!(commande == 437 && i == 2));
            colonne->insertWidget(rang, b);
            QObject::connect(b, &QRadioButton::toggled, f, [f, b, commande, i](bool c) {
                if (!c) return;
                f->CliqSurOk->show();
                BoutonsEtudeChoisie(*f, commande, i);
                if (auto* d = f->CadVelmor->findChild<QSpinBox*>(QStringLiteral("TxtDuree")))
                    d->setEnabled(b->objectName() == QLatin1String("ChxQor0") ||
                                  b->objectName() == QLatin1String("ChxQor3"));
            });
        }
        rang = colonne->indexOf(b) + 1;
        const QSignalBlocker garde(b);
        b->setChecked(i == choisie);
    }
    if (commande == 437) {
        OptInt2[55] = std::clamp<int16_t>(OptInt2[55], 6, 12);
        auto* d = f->CadVelmor->findChild<QSpinBox*>(QStringLiteral("TxtDuree"));
        if (!d) {
            d = new QSpinBox(f->CadVelmor);
            d->setObjectName(QStringLiteral("TxtDuree"));
            d->setRange(6, 12);
            d->setPrefix(Ressources::Texte(2529) + S0A::DeuxPointsLangue() + u' ');
            d->setSuffix(u' ' + Ressources::Texte(5190));
            colonne->insertWidget(rang, d);
        }
        const QSignalBlocker garde(d);
        d->setValue(OptInt2[55]);
        d->setEnabled(choisie == 0 || choisie == 3);
    }
    // The whole study printed ("Imprimer Version privée").
    auto* imprimer = f->findChild<QPushButton*>(QStringLiteral("CmdPrintZvz"));
    if (!imprimer) {
        imprimer = new QPushButton(Ressources::Texte(2042) + u' ' + Ressources::Texte(4390), f->CadVelmor);
        imprimer->setObjectName(QStringLiteral("CmdPrintZvz"));
        colonne->addWidget(imprimer);
        QObject::connect(imprimer, &QPushButton::clicked, f, [f] { ImprimerEtude(*f); });
    }
    BoutonsEtudeChoisie(*f, commande, choisie);
    if (!f->property("generer").toBool()) {
        QObject::connect(f, &FrmShowTextes::Generer, f, [f] {
            EnregistrerChoixEtude(*f);
            TexteEtude(f->CommandeTexte, 14, true);
        });
        f->setProperty("generer", true);
    }
}

// The study of a command: shown (14) in the family's window with its panel, or printed (15) block
// by block on the open print job; returns the last page printed.
int16_t TexteEtude(int16_t commande, int16_t code, bool panneau)
{
    CommandePrecedente = commande;
    FamilleTextes = 4;
    GestionShowTextes::ChoisirModuleParFamille(4);
    // A kept language whose study module is missing gives way to one that exists.
    LanguesOffertes(commande, 4);
    LangueTextes = OptInt[180] != 0 ? OptInt[180] : LangueCourante;
    GestionShowTextes::InitAbreviations(LangueTextes);
    GestionShowTextes::ChoisirModuleParFamille(4);
    QString& ligne = Fichiers[size_t(LigneChoixModule)];
    LigneEtudeParDefaut(commande, ligne);
    OptInt[183] = ligne.startsWith(u'1') ? 1 : 0;
    const QString titre = TitreEtude(commande, EtudeChoisie(commande, ligne));
    GestionRTF::InitDocument();
    const int16_t page =
        GestionShowTextes::CreerTexte(code == 14 && FrmShowTextes::ClefsEnTableau(), false, code, titre);
    ApresTexte();
    if (panneau) MontrerChoixEtude(commande, titre);
    return page;
}

// The print job of a study printed whole, open while the study is made for the printer: its
// blocks are printed on it one after the other.
struct TravailEtude {
    QPrinter* imprimante = nullptr;
    QPainter* peintre = nullptr;
    bool commence = false;   // a block was printed: the next one starts a new page
};
TravailEtude travailEtude;

// The printer (or the file) the painter could not open, told to the user.
void SignalerImprimanteRefusee(const QPrinter& imprimante)
{
    const QString cible =
        imprimante.outputFileName().isEmpty() ? imprimante.printerName() : imprimante.outputFileName();
    Messages::Afficher(Ressources::TexteParametres(8502, {QStringLiteral("|1"), cible}));
}

ImpressionTexteRiche::Demande DemandeTexte(const QString& titre, const ImpressionTexteRiche::Marges& marges,
                                           bool couverture, int16_t mode)
{
    ImpressionTexteRiche::Demande demande;
    demande.titre = titre;
    demande.marges = marges;
    demande.sansEnTete = couverture;
    demande.dossierTemp = DossierTemp;
    demande.dossierProgramme = DossierProgramme;
    // The pictures the last composed text put at the head of its pages (a study section opening
    // with one or two pictures) make the logo band of every heading.
    demande.logo1 = ImageEntetePage1;
    demande.logo2 = ImageEntetePage2;
    demande.logosRemontes = LogosRemontes(mode, FamilleTextes);
    return demande;
}

// A block of a study as its window would show it: its text with its pictures, in the font of the
// family's window.
void DocumentBloc(const QString& rtf, QTextDocument& document)
{
    if (const FrmShowTextes* f = FrmShowTextes::Fenetre(FamilleTextes, false))
        document.setDefaultFont(f->TxtLib->document()->defaultFont());
    GestionRTF::RtfVersDocument(rtf, document);
    for (const QString& e : GestionShowTextes::GestionImage(
             document, DocumentTexte.Images.mid(0, DocumentTexte.NbImages), CodeDemarrage != 161))
        Messages::Afficher(e);
    GestionShowTextes::ReinitRetraitRtf(document);
}

// One block of the study on the open job, on a new page after the block before; -1 when no job
// is open.
int16_t ImprimerBlocEtude(QTextDocument& document, const GestionShowTextes::BlocImprime& bloc)
{
    if (!travailEtude.peintre || !travailEtude.imprimante) return -1;
    if (travailEtude.commence && !travailEtude.imprimante->newPage()) {
        DialogueAnnule = true;
        return bloc.numeroPage;
    }
    travailEtude.commence = true;
    ImpressionTexteRiche::Demande demande = DemandeTexte(
        bloc.enTete,
        {GestionShowTextes::kMargeGaucheBloc, bloc.margeHaut, GestionShowTextes::kMargeDroiteBloc,
         GestionShowTextes::kMargeBasBloc},
        false, 15);
    demande.enTeteComplet = bloc.numerote;
    demande.numeroPage = bloc.numeroPage;
    const int n = ImpressionTexteRiche::Imprimer(*travailEtude.peintre, *travailEtude.imprimante, document, demande);
    return DialogueAnnule ? bloc.numeroPage : int16_t(n);
}

// The whole study printed: the choices recorded, the printer asked, the study made for the
// printer (its printed parts and page breaks) and printed under its title; the text the window
// showed comes back afterwards, kept in memory (no temporary file), also when the dialog is
// cancelled.
void ImprimerEtude(FrmShowTextes& f)
{
    const QString avant = GestionRTF::DocumentVersRtf(*f.TxtLib->document());
    const QString titreAvant = f.windowTitle();
    // The study window (family 4), or the karmic study's under start code 240 (family 6).
    const bool karmique = f.Famille() == 6;
    if (karmique) EnregistrerChoixKarmique(f);
    else EnregistrerChoixEtude(f);
    DialogueAnnule = false;
    QPrinter imprimante(QPrinter::HighResolution);
    QPrintDialog dialogue(&imprimante, &f);
    dialogue.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialogue.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialogue.exec() == QDialog::Accepted) {
        QPainter peintre(&imprimante);
        if (!peintre.isActive()) {
            SignalerImprimanteRefusee(imprimante);
        } else {
            // Printed in rich-text page printing, block by block as the study is made.
            ModeAffichage = 15;
            travailEtude = {&imprimante, &peintre, false};
            const int16_t pages = karmique ? TexteKarmique(15) : TexteEtude(f.CommandeTexte, 15, false);
            // The text after the last page break (the closing lines the window shows) is not
            // printed; a study without any break is printed whole, as one block.
            QFile fin(GestionShowTextes::CheminTexteGenere());
            QTextDocument reste;
            if (pages == 0 && !DialogueAnnule && fin.open(QIODevice::ReadOnly))
                DocumentBloc(Cp1252::Decoder(fin.readAll()), reste);
            if (!reste.toPlainText().trimmed().isEmpty())
                ImprimerBlocEtude(reste, GestionShowTextes::EnTeteBloc(pages, f.Famille(), f.windowTitle()));
            travailEtude = {};
        }
    } else {
        DialogueAnnule = true;
    }
    CommandeCarte = 0;
    LangueTextes = LangueCourante;
    GestionShowTextes::InitAbreviations(LangueTextes);
    GestionRTF::RtfVersDocument(avant, *f.TxtLib->document());
    f.setWindowTitle(titreAvant);
    ModeAffichage = 0;
}

// ---- The karmic author study (468, family 6) -------------------------------------------------

// Chart 1 (the start of the study's forecast) within the native's life: a moment before the birth,
// less than a tenth of a year after it or more than 130 years after it becomes the present moment,
// or, when the present is out of that span too, the birth plus 30 tropical years.
void PreparerCarteUnKarmique()
{
    constexpr double kAnnee = 365.24219647;
    const auto dansLaVie = [](double jour) {
        const double age = (jour - JourJulienSlot[0]) / kAnnee;
        return age >= 0.1 && age <= 130;
    };
    if (CodeDemarrage == 42 || dansLaVie(JourJulienSlot[1])) return;
    const double maintenant = QDateTime::currentDateTimeUtc().toSecsSinceEpoch() / 86400.0 + 2440587.5 - 2451545.0;
    JourJulienSlot[1] = dansLaVie(maintenant) ? maintenant : JourJulienSlot[0] + 10957.2658941;
    if (ServicesDispatch.MajPalette) ServicesDispatch.MajPalette();
}

// Over the duration frames of a dated text, the day its forecasts start from: the moment of the
// forecast chart (slot 1; slot 2 holds the end of the period once a text was made). Written again
// at each activation of the window, the chart may have moved meanwhile.
QString TexteDebutPrevisions()
{
    return Ressources::TexteParametres(4809, {QStringLiteral("|1"), MiseEnForme::FormatDateSlot(1, 1)});
}

void LigneDebutPrevisions(FrmShowTextes& f)
{
    auto* colonne = qobject_cast<QVBoxLayout*>(f.CadVelmor->layout());
    auto* duree = f.CadVelmor->findChild<QSpinBox*>(QStringLiteral("TxtDuree"));
    if (!colonne || !duree) return;
    auto* debut = f.CadVelmor->findChild<QLabel*>(QStringLiteral("LibQor2"));
    if (!debut) {
        debut = new QLabel(f.CadVelmor);
        debut->setObjectName(QStringLiteral("LibQor2"));
        debut->setWordWrap(true);
        colonne->insertWidget(colonne->indexOf(duree), debut);
    }
    debut->setText(TexteDebutPrevisions());
}

// The duration boxes of the study's forecast (months of the progressions, 6 to 60; of the slow
// planets' directions, 36 to 240), each under its part's box, kept in the options.
void DureesKarmiques(FrmShowTextes& f)
{
    auto* colonne = qobject_cast<QVBoxLayout*>(f.CadVelmor->layout());
    if (!colonne || f.QorChk.size() < 16) return;
    const struct {
        const char* nom;
        int16_t option, minimum, maximum;
    } durees[] = {{"TxtDuree", 55, 6, 60}, {"TxtDuree2", 57, 36, 240}};
    int rang = colonne->indexOf(f.QorChk[13]) + 1;
    for (const auto& d : durees) {
        OptInt2[size_t(d.option)] = std::clamp<int16_t>(OptInt2[size_t(d.option)], d.minimum, d.maximum);
        auto* boite = f.CadVelmor->findChild<QSpinBox*>(QString::fromLatin1(d.nom));
        if (!boite) {
            boite = new QSpinBox(f.CadVelmor);
            boite->setObjectName(QString::fromLatin1(d.nom));
            boite->setRange(d.minimum, d.maximum);
            boite->setPrefix(Ressources::Texte(2552) + u' ');
            const int16_t option = d.option;
            QObject::connect(boite, &QSpinBox::valueChanged, boite,
                             [option](int v) { OptInt2[size_t(option)] = int16_t(v); });
            auto* note = new QLabel(Ressources::Texte(8890), f.CadVelmor);
            note->setObjectName(QString::fromLatin1(d.nom) + QStringLiteral("Note"));
            note->setWordWrap(true);
            colonne->insertWidget(rang, boite);
            colonne->insertWidget(rang + 1, note);
        }
        rang = colonne->indexOf(boite) + 2;
        const QSignalBlocker garde(boite);
        boite->setValue(OptInt2[size_t(d.option)]);
    }
    LigneDebutPrevisions(f);
}

void MontrerChoixKarmique(const QString& titre)
{
    FrmShowTextes* f = FrmShowTextes::Fenetre(6, false);
    if (!f || !f->isVisible()) return;
    QString& ligne = Fichiers[size_t(LigneChoixModule)];
    f->DefinirChoix(Ressources::Texte(8891), ChoixTextes::ChargerPldChk(ligne, CodeDemarrage));
    f->setProperty("commandeTexte", 468);
    f->setProperty("familleTexte", 6);
    f->setProperty("titreTexte", titre);
    DureesKarmiques(*f);
    // Under start code 240 the whole study is printed from the window, part after part on pages
    // of their own as the module breaks them (text 8901).
    auto* imprimer = f->findChild<QPushButton*>(QStringLiteral("CmdPrintZvz"));
    auto* colonne = qobject_cast<QVBoxLayout*>(f->CadVelmor->layout());
    if (!imprimer && CodeDemarrage == 240 && colonne) {
        imprimer = new QPushButton(Ressources::Texte(8901), f->CadVelmor);
        imprimer->setObjectName(QStringLiteral("CmdPrintZvz"));
        colonne->addWidget(imprimer);
        QObject::connect(imprimer, &QPushButton::clicked, f, [f] { ImprimerEtude(*f); });
    }
    if (imprimer) imprimer->setVisible(CodeDemarrage == 240);
    if (!f->property("generer").toBool()) {
        QObject::connect(f, &FrmShowTextes::Generer, f, [f] {
            EnregistrerChoixKarmique(*f);
            TexteKarmique();
        });
        f->setProperty("generer", true);
    }
}

// What OK records of the karmic study's panel: its boxes into the family's choice line (the
// durations are kept as they are typed).
void EnregistrerChoixKarmique(FrmShowTextes& f)
{
    CommandePrecedente = 468;
    FamilleTextes = 6;
    GestionShowTextes::ChoisirModuleParFamille(6);
    QString& l = Fichiers[size_t(LigneChoixModule)];
    l = ChoixTextes::LigneDesCases(f.Choix(), l);
    GarderOptionsFenetreCarte();
}

// The karmic author study of the natal chart with its forecast from chart 1's moment, from the
// module PldTxt, in the family's window under the chart's name (code 14), or made for the printer
// part by part on the job of the whole study's print (15); returns the last page printed.
int16_t TexteKarmique(int16_t code)
{
    CommandePrecedente = 468;
    FamilleTextes = 6;
    LangueTextes = OptInt[180] != 0 ? OptInt[180] : LangueCourante;
    GestionShowTextes::InitAbreviations(LangueTextes);
    GestionShowTextes::ChoisirModuleParFamille(6);
    QString& ligne = Fichiers[size_t(LigneChoixModule)];
    ChoixTextes::ChargerPldChk(ligne, CodeDemarrage);
    PreparerCarteUnKarmique();
    const QString titre = TI::GetNomCompletCarte(0) + QStringLiteral(" - ") + Ressources::Texte(8875) + u' ' +
                          A2::CreditAuteurChiffre();
    GestionRTF::InitDocument();
    const int16_t page =
        GestionShowTextes::CreerTexte(code == 14 && FrmShowTextes::ClefsEnTableau(), false, code, titre);
    ApresTexte();
    if (code == 14) MontrerChoixKarmique(titre);
    return page;
}

// ---- The Uranian texts (463 Halvek's module, family 3; 449 the user's, family 5), the children's
// portrait (558, family 7) and the Hindu texts' window (family 9) ----------------------------

void TexteEnfant(bool depuisMenu);

// What OK records of the Uranian panel: the choice line the two families share (the point boxes
// and the four text options, "1" for a box enabled and ticked), the header (183), the paragraph
// titles (14), the sort by longitude (182: 1 sorted, 2 not) and the closest midpoint only (184),
// and the language chosen in the frame.
void EnregistrerChoixUranien(FrmShowTextes& f)
{
    const int16_t famille = f.Famille();
    CommandePrecedente = f.CommandeTexte;
    FamilleTextes = famille;
    GestionShowTextes::ChoisirModuleParFamille(famille);
    const ChoixTextes::Liste l = f.Choix();
    const auto coche = [&l](size_t i) { return i < l.cases.size() && l.cases[i].cochee; };
    Fichiers[size_t(LigneChoixModule)] = ChoixTextes::LigneHlvChk(l);
    OptInt[183] = coche(0) ? 1 : 0;
    OptInt[14] = coche(1) ? 1 : 0;
    OptInt[182] = coche(2) ? 1 : 2;
    OptInt[184] = coche(3) ? 1 : 0;
    if (const int16_t langue = f.LangueChoisie(); langue > 0) {
        LangueTextesDepart::Choisir(langue);
        LangueTextesChoisie = langue;
    }
    GarderOptionsFenetreCarte();
}

// The keys-only box of a panel ticked: the text made again shows its keys, for this text only.
bool ClefsSeulement(const FrmShowTextes& f, size_t boite)
{
    return boite < f.QorChk.size() && !f.QorChk[boite]->isHidden() && f.QorChk[boite]->isEnabled() &&
           f.QorChk[boite]->isChecked();
}

void PanneauUranien(FrmShowTextes& f, int16_t commande)
{
    const int16_t famille = f.Famille();
    FamilleTextes = famille;
    CommandePrecedente = commande;
    GestionShowTextes::ChoisirModuleParFamille(famille);
    f.DefinirChoix(TI::DescriptionTechnique(0, 78), ChoixTextes::ChargerHlvChk(Fichiers[size_t(LigneChoixModule)]));
    f.DefinirLangues(LanguesOffertes(commande, famille), OptInt[180], LangueCourante);
    // The header is offered only without the keys-only display.
    if (f.QorChk.size() > 26) {
        QCheckBox* entete = f.QorChk[0];
        QObject::connect(f.QorChk[26], &QCheckBox::toggled, entete, [entete](bool c) { entete->setEnabled(!c); });
    }
    if (!f.property("generer").toBool()) {
        QObject::connect(&f, &FrmShowTextes::Generer, &f, [p = &f] {
            const bool clefs = ClefsSeulement(*p, 26);
            EnregistrerChoixUranien(*p);
            const Restaurer<bool> garde(AfficherClefsTextes);
            AfficherClefsTextes = clefs;
            if (ServicesDispatch.AfficherTexte) ServicesDispatch.AfficherTexte(p->CommandeTexte);
        });
        f.setProperty("generer", true);
    }
}

// The midpoint report's panel (Halvek's family, 413): no boxes, the language frame alone when it
// offers a choice (a click keeps the language for the next report, the window's own handler); the
// methods and orbs are the author's, as in the family's other texts.
void PanneauMiPoints(FrmShowTextes& f)
{
    FamilleTextes = 3;
    CommandePrecedente = 413;
    GestionShowTextes::ChoisirModuleParFamille(3);
    f.DefinirChoix(QString(), {});
    f.DefinirLangues(LanguesOffertes(413, 3), OptInt[180], LangueCourante);
    if (f.CadLangue->isHidden()) f.CacherChoix();
    f.CadForces->hide();
    f.CmdMoins1R->hide();
    f.CmdPlus1R->hide();
    const bool auteur = CodeDemarrage != 163 && CodeDemarrage != 164;
    if (auto* m = f.findChild<QMenu*>(QStringLiteral("MenOptions"))) m->menuAction()->setVisible(!auteur);
}

void PanneauEnfant(FrmShowTextes& f)
{
    FamilleTextes = 7;
    CommandePrecedente = 558;
    GestionShowTextes::ChoisirModuleParFamille(7);
    f.DefinirChoix(QString(), ChoixTextes::ChargerEnfChk(Fichiers[size_t(LigneChoixModule)], CodeDemarrage));
    // The language of the texts, offered under start code 78 only.
    f.DefinirLangues(LanguesOffertes(558, 7), OptInt[180], LangueCourante);
    if (!f.property("generer").toBool()) {
        QObject::connect(&f, &FrmShowTextes::Generer, &f, [p = &f] {
            CommandePrecedente = 558;
            FamilleTextes = 7;
            GestionShowTextes::ChoisirModuleParFamille(7);
            Fichiers[size_t(LigneChoixModule)] = ChoixTextes::LigneEnfChk(p->Choix());
            if (const int16_t langue = p->LangueChoisie(); langue > 0) {
                LangueTextesDepart::Choisir(langue);
                LangueTextesChoisie = langue;
            }
            const Restaurer<bool> garde(AfficherClefsTextes);
            AfficherClefsTextes = ClefsSeulement(*p, 14);
            GarderOptionsFenetreCarte();
            TexteEnfant(false);
        });
        f.setProperty("generer", true);
    }
}

// The children's portrait of the natal chart from the module EnfTxt, in the family's window with
// its parts' panel. From the menu, a line never saved asks every part (but the keys-only display);
// OK writes what the boxes ask, even nothing.
void TexteEnfant(bool depuisMenu)
{
    CommandePrecedente = 558;
    FamilleTextes = 7;
    // The program's language, or under start code 78 the language kept for the texts among those
    // of the module found.
    GestionShowTextes::ChoisirModuleParFamille(7);
    const bool choix = !LanguesOffertes(558, 7).empty();
    LangueTextes = choix ? OptInt[180] : LangueCourante;
    if (choix) LangueTextesChoisie = LangueTextes;
    GestionShowTextes::InitAbreviations(LangueTextes);
    GestionShowTextes::ChoisirModuleParFamille(7);
    QString& ligne = Fichiers[size_t(LigneChoixModule)];
    if (depuisMenu && !ligne.contains(u'1'))
        ligne = ChoixTextes::LigneEnfChk(ChoixTextes::ChargerEnfChk(ligne, CodeDemarrage));
    const QString titre = TI::GetNomCompletCarte(0) + QStringLiteral(" - ") +
                          Ressources::TexteParametres(8940, {QStringLiteral("|1"), A2::CreditAuteurChiffre()});
    GestionRTF::InitDocument();
    GestionShowTextes::CreerTexte(FrmShowTextes::ClefsEnTableau(), false, 14, titre);
    FrmShowTextes* f = FrmShowTextes::Fenetre(7, false);
    if (f && f->isVisible()) MontrerPanneau(*f, 558, titre);
}

// The option slot of the dated transit texts' fixed-orbs switch (2: the fixed orbs are in use),
// that of the transit search under start code 302.
int16_t SlotOrbesFixes() { return CodeDemarrage == 302 ? 182 : 185; }

// The dated texts' two frames under their boxes: the duration of the period in months (text 2529,
// "(en mois)") and the global orb coefficient in percent of the natal orb (texts 2527, 2528),
// the latter greyed while fixed orbs are in use; their values are the option slots of the
// command (GestionShowTextes::IndexOptionChoix1 and 2).
void DureesDatees(FrmShowTextes& f, int16_t commande)
{
    auto* colonne = qobject_cast<QVBoxLayout*>(f.CadVelmor->layout());
    if (!colonne || f.QorChk.empty()) return;
    const int16_t precedente = CommandePrecedente;
    CommandePrecedente = commande;
    const int16_t duree = GestionShowTextes::IndexOptionChoix1(), orbe = GestionShowTextes::IndexOptionChoix2();
    CommandePrecedente = precedente;
    const int16_t fixes = SlotOrbesFixes();
    const struct {
        const char* nom;
        int16_t option, minimum, maximum;
        QString prefixe, suffixe;
        bool actif;
    } cadres[] = {
        {"TxtDuree", duree, 1, 240, Ressources::Texte(2529) + S0A::DeuxPointsLangue() + u' ',
         MiseEnForme::EntreParentheses(Ressources::Texte(5190)), true},
        {"TxtDuree2", orbe, 1, 500, Ressources::Texte(2527) + u' ',
         QStringLiteral(" %") + MiseEnForme::EntreParentheses(Ressources::Texte(2528)), OptInt2[size_t(fixes)] != 2},
    };
    for (const auto& c : cadres) {
        auto* boite = f.CadVelmor->findChild<QSpinBox*>(QString::fromLatin1(c.nom));
        if (!boite) {
            boite = new QSpinBox(f.CadVelmor);
            boite->setObjectName(QString::fromLatin1(c.nom));
            colonne->insertWidget(colonne->count() - 1, boite);
            QObject::connect(boite, &QSpinBox::valueChanged, f.CliqSurOk, &QWidget::show);
        }
        boite->setRange(c.minimum, c.maximum);
        boite->setPrefix(c.prefixe);
        boite->setSuffix(c.suffixe);
        boite->setProperty("option", int(c.option));
        const QSignalBlocker garde(boite);
        boite->setValue(std::clamp<int>(OptInt2[size_t(c.option)], c.minimum, c.maximum));
        boite->setEnabled(c.actif);
    }
    LigneDebutPrevisions(f);
}

// The dominant methods offered for the dominants text, in the list's order: every method but 23
// outside start codes 424 and 92, and 6 in a sidereal zodiac; in French, method 18 is named with
// its own texts and also put first. The method kept (OptInt 278) is selected.
void ListerMethodesForces(FrmShowTextes& f)
{
    QComboBox* c = f.CmbForces;
    const QSignalBlocker garde(c);
    c->clear();
    const auto nom = [](int16_t m) {
        bool suffixe = false;
        QString n = GestionOptions::NomMethodeDominante(m, suffixe, 0);
        if (m == 18 && LangueCourante == 1) n += QStringLiteral(" (textes sp\u00e9cifiques) *******");
        return n;
    };
    if (LangueCourante == 1) c->addItem(nom(18), 18);
    for (int16_t p = 0; p <= 15; ++p) {
        int16_t m = -1;
        GestionOptions::MethodeDominanteDeListe(p, m);
        if (m < 0) continue;
        if (m == 23 && CodeDemarrage != 424 && CodeDemarrage != 92) continue;
        if (m == 6 && OptInt[6] >= 1) continue;
        c->addItem(nom(m), int(m));
    }
    const int i = c->findData(int(OptInt[278]));
    c->setCurrentIndex(i >= 0 ? i : 0);
    MethodeForcesTexte = OptInt[278];
}

// The choice panel of the text window shown, for the command and the module's choice line.
void MontrerChoix(int16_t commande, int16_t famille, const QString& titre)
{
    FrmShowTextes* f = FrmShowTextes::Fenetre(famille, false);
    if (!f || !f->isVisible()) return;
    CommandePrecedente = commande;
    FamilleTextes = famille;
    GestionShowTextes::ChoisirModuleParFamille(FamilleTextes);
    const QString ligne = Fichiers[size_t(LigneChoixModule)];
    const ChoixTextes::Liste liste = ChoixTextes::ChargerQorChk(
        commande, ligne, GestionShowTextes::IndexOptionsTexte(), GestionShowTextes::LibellesNiveauxDonnees);
    const int16_t type = GestionTextes::TypeTexteCommande(commande, CommandeFenetre, false);
    const bool revolution = commande == 423 || commande == 443;
    // The technique heads the boxes; a solar return names its date in the panel's caption.
    f->DefinirChoix(TI::DescriptionTechnique(0, type), liste);
    f->DefinirLegendeCadre(revolution ? LigneDateRevolution() : QString());
    f->setProperty("commandeTexte", int(commande));
    f->setProperty("familleTexte", int(famille));
    f->setProperty("titreTexte", titre);
    f->CmdMoins1R->setVisible(revolution);
    f->CmdPlus1R->setVisible(revolution);
    const int16_t langue = OptInt[180];
    f->DefinirLangues(LanguesOffertes(commande, famille), langue, LangueCourante);
    f->CadForces->setVisible(commande == 624);
    if (commande == 624) ListerMethodesForces(*f);
    if (AS::DansClasseCommande("texte-dates-transits", commande) && !AS::DansClasseCommande("texte-standard", commande))
        DureesDatees(*f, commande);
    if (commande == 425 && f->QorChk.size() > 4) {
        // The degree modules are read one at a time: a module ticked clears the other three.
        for (size_t i = 1; i <= 4; ++i)
            QObject::connect(f->QorChk[i], &QCheckBox::clicked, f, [f, i] {
                for (size_t j = 1; j <= 4; ++j) {
                    const QSignalBlocker garde(f->QorChk[j]);
                    f->QorChk[j]->setChecked(j == i);
                }
            });
    }
    if (!f->property("generer").toBool()) {
        QObject::connect(f, &FrmShowTextes::Generer, f, [f] { Regenerer(*f); });
        // Another dominant method: kept, and the parts' boxes of that method shown (the text is
        // made again on OK).
        QObject::connect(f, &FrmShowTextes::MethodeForcesChoisie, f, [f](int methode) {
            OptInt[278] = MethodeForcesTexte = int16_t(methode);
            GarderOptionsFenetreCarte();
            CommandePrecedente = 624;
            FamilleTextes = f->Famille();
            GestionShowTextes::ChoisirModuleParFamille(FamilleTextes);
            const QString ligne = Fichiers[size_t(LigneChoixModule)];
            f->DefinirChoix(f->LibQor->text(),
                            ChoixTextes::ChargerQorChk(624, ligne, GestionShowTextes::IndexOptionsTexte()));
            f->CliqSurOk->show();
        });
        // The previous or next solar return: both charts move by a year; the text is made again
        // on OK.
        QObject::connect(f, &FrmShowTextes::DeplacerRevolution, f, [f](int sens) {
            const double annee = 365.24219647 * sens;
            JourJulienSlot[1] += annee;
            JourJulienSlot[2] += annee;
            f->LibDonnees1->setText(LigneDonneesFenetre(*f));
            if (ServicesDispatch.MajPalette) ServicesDispatch.MajPalette();
            f->DefinirLegendeCadre(LigneDateRevolution());
        });
        f->setProperty("generer", true);
    }
}

// The text written from the keys of the current table window of text keys, in the family, text
// command and language that listed them.
void TexteDepuisTableau(FrmDonne& f)
{
    CommandePrecedente = int16_t(f.property("commandeTexte").toInt());
    FamilleTextes = int16_t(f.property("familleTexte").toInt());
    LangueTextes = int16_t(f.property("langueTexte").toInt());
    GestionShowTextes::InitAbreviations(LangueTextes);
    GestionShowTextes::ChoisirModuleParFamille(FamilleTextes);
    // The document still holds the listed keys and their labels; the keys read back take the
    // labels in place.
    if (!DocumentTexte.Dimensionne()) GestionRTF::InitDocument();
    GestionShowTextes::CreerTexte(false, true, 14, f.property("titreTexte").toString());
    ApresTexte();
}

void TexteModule(int16_t commande, int16_t titre)
{
    TexteModule(commande, Ressources::TexteParametres(titre, {QStringLiteral("|1"), TI::GetNomCompletCarte(0)}));
}

// The heading of the second chart's column in the entry form, by the chart kind of the text: the
// forecast date, the solar return, the second chart, the starting year of the forecasts, else the
// level-2 chart "(forecasts, synastries)".
QString LegendeSecondTheme(int16_t type)
{
    if (Vb::Parmi(type, {71, 74, 104, 106, 450, 604})) return Ressources::Texte(4671);
    if (type == 83) return Ressources::Texte(1353);
    if (type == 85) return Ressources::Texte(1347);
    if (type == 593) return Ressources::Texte(8953);
    return GestionOptions::TitreCarte(1) + Ressources::Texte(1457);
}

// The chart kind of a text window: what its entry button asks and what its data line names. The
// portrait by the group ticked in its panel (104 the forecasts, 85 the couple, 83 the solar return,
// 78 the natal parts); the studies by their command (78 the natal study, 104 the dated forecast, 85
// the couple); the karmic texts a forecast date (104); the program's, the user's and the Hindu
// texts by their command; the other families the natal chart alone.
int16_t TypeSaisieFenetre(const FrmShowTextes& f)
{
    switch (f.Famille()) {
    case 0: {
        QString ligne;
        for (const QCheckBox* b : f.QorChk) ligne += b->isChecked() ? u'1' : u'0';
        return ChoixTextes::CommandeCarteTlm(ligne);
    }
    case 1: case 2: case 9:
        return GestionTextes::TypeTexteCommande(f.CommandeTexte, CommandeFenetre, false);
    case 4:
        return f.CommandeTexte == 438 ? int16_t(78) : f.CommandeTexte == 437 ? int16_t(104) : int16_t(85);
    case 6:
        return 104;
    default:
        return 78;
    }
}

// The entry levels of a chart kind, as the entry button sets them up: the natal chart alone for a
// natal kind, else the natal chart and a second one under the kind's caption. The data line is
// read from them, whatever entry ran last.
struct NiveauxDuType {
    explicit NiveauxDuType(int16_t type) : m_genre(NiveauxSaisie.TypeSaisie), m_titre(TitreNiveau2)
    {
        TitreNiveau2 = LegendeSecondTheme(type);
        NiveauxSaisie.TypeSaisie = type == 78 ? 1 : -1;
    }
    NiveauxDuType(const NiveauxDuType&) = delete;
    NiveauxDuType& operator=(const NiveauxDuType&) = delete;

private:
    Restaurer<int16_t> m_genre;
    Restaurer<QString> m_titre;
};

// The second chart of a comparison or of a solar return, entered before its text as the text
// window's entry button enters it: the entry form on the chart kind of the text (85 a second chart,
// 83 a solar return), the command of the chart window given back afterwards. A solar return is then
// moved to the year of the day after the entered chart. False when the user cancels the entry.
bool SaisirSecondTheme(int16_t commande, int16_t typeDemande = -1)
{
    const int16_t type =
        typeDemande >= 0 ? typeDemande : GestionTextes::TypeTexteCommande(commande, CommandeFenetre, false);
    const int16_t carte = CommandeCarte;
    const int16_t precedente = CommandePrecedente;
    FinSaisie fin;
    {
        // The form says what the second column asks for (the chart commands' entries keep their
        // own): both charts, the natal one and the second one; a natal text asks the natal chart.
        const NiveauxDuType niveaux(type);
        CommandeCarte = type;
        FlagAbandon = false;
        fin = ServicesDispatch.SaisirDonnees ? ServicesDispatch.SaisirDonnees(type) : FinSaisie::Annulee;
        CommandeCarte = carte;
        CommandePrecedente = precedente;
    }
    if (fin == FinSaisie::Annulee) return false;
    // The solar-return texts move the return to the year of the day after the entered chart (the
    // portrait computes its return from the age at the forecast date).
    if (type == 83 && commande != 323) {
        GestionDate::GetDat0(0, CalendrierSlot[1], JourJulienSlot[1] + 1.0);
        GestionTextes::ChangerAnneeRevolution(float(AnneeDat));
    }
    if (ServicesDispatch.MajPalette) ServicesDispatch.MajPalette();
    return true;
}

// Prints the text of the text window on the printer the user chooses (or into a PDF file through
// the printer dialog), page after page with the title and the page numbers, margins 2000, 1600,
// 1000 and 1440 twips from the paper's edges, under the busy window.
void ImprimerTexte(FrmShowTextes& fenetre)
{
    DialogueAnnule = false;
    QPrinter imprimante(QPrinter::HighResolution);
    QPrintDialog dialogue(&imprimante, &fenetre);
    // A selection in the text: the dialog offers to print it alone, and opens with it chosen when
    // the text holds pictures (a selected passage of a long illustrated text is the likely print).
    const QTextCursor selection = fenetre.TxtLib->textCursor();
    dialogue.setOption(QAbstractPrintDialog::PrintSelection, selection.hasSelection());
    // The pages are printed whole: no range of pages is asked (where the system's dialog obeys).
    dialogue.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (selection.hasSelection() && NombreImagesDocument(*fenetre.TxtLib->document()) != 0)
        imprimante.setPrintRange(QPrinter::Selection);
    if (dialogue.exec() != QDialog::Accepted) {
        DialogueAnnule = true;
        return;
    }
    if (selection.hasSelection() && imprimante.printRange() == QPrinter::Selection) {
        ImprimerSelection(imprimante, selection);
        // Done with the selection: the caller is told no whole text was printed.
        DialogueAnnule = true;
        CommandeCarte = 0;
        return;
    }
    // The karmic study with its cover page asked (the panel's last box): made again for the
    // printer with the cover page, printed, and the text the window showed put back (kept in
    // memory, no temporary file).
    const bool couverture = fenetre.Famille() == 6 && fenetre.QorChk.size() >= 16 && fenetre.QorChk[15]->isChecked();
    if (couverture) {
        const QString avant = GestionRTF::DocumentVersRtf(*fenetre.TxtLib->document());
        {
            const Restaurer<bool> imprimer(Pellador::TexteVersImprimante);
            Pellador::TexteVersImprimante = true;
            TexteKarmique();
        }
        ImprimerDocument(imprimante, *fenetre.TxtLib->document(), fenetre.windowTitle(), kMargesTexte);
        GestionRTF::RtfVersDocument(avant, *fenetre.TxtLib->document());
    } else {
        ImprimerDocument(imprimante, *fenetre.TxtLib->document(), fenetre.windowTitle(), kMargesTexte);
    }
    CommandeCarte = 0;
}

// The data line of a text window's charts, for the chart kind of its family's texts (the kind of
// the text command for the program's and the user's modules, a natal chart otherwise).
QString LigneDonneesFenetre(const FrmShowTextes& f)
{
    const int16_t type = TypeSaisieFenetre(f);
    const NiveauxDuType niveaux(type);
    return GestionTextes::LigneDonneesTheme(type, false);
}

// The window's family, text command and module language become the program's (what activation
// does), so that its buttons act on its own text whatever window was active before.
void PrendreFenetre(const FrmShowTextes& f)
{
    FamilleTextes = f.Famille();
    CommandePrecedente = f.CommandeTexte;
    LangueTextes = OptInt[180] != 0 ? OptInt[180] : LangueCourante;
    GestionShowTextes::InitAbreviations(LangueTextes);
    GestionShowTextes::ChoisirModuleParFamille(FamilleTextes);
    CommandePrecedente = f.CommandeTexte;
    GestionShowTextes::SetFichierModule(LangueTextes);
}

// Browsing the window's module (a right click in the text under start code 178): its keys listed
// in a table window, in the place of the previous list; a click on a row shows its paragraph.
void ParcourirModule(const FrmShowTextes& f)
{
    PrendreFenetre(f);
    const QString module = FichierTexteCourant;
    const QString index = GestionShowTextes::PreparerIndexModule(module);
    // The Uranian families choose their paragraphs through the statistics selection, which this
    // program does not have: nothing is listed.
    if (f.Famille() == 3 || f.Famille() == 5 || index.isEmpty() || !QFileInfo::exists(index)) return;
    for (int16_t slot = 0; slot < FenetresTableau::kNombre; ++slot) {
        FrmDonne* t = FenetresTableau::Fenetre(slot);
        if (t && t->property("parcoursFamille").isValid()) {
            FenetresTableau::DefinirCourante(slot);
            FenetresTableau::FermerCourante();
        }
    }
    const int16_t mode = ModeAffichage;
    GestionTextes::ListerClefsModule(module, f.CommandeTexte, true);
    ModeAffichage = mode;
    if (FrmDonne* t = FenetresTableau::Fenetre(FenetresTableau::Courante())) {
        t->setProperty("parcoursFamille", int(f.Famille()));
        t->setProperty("parcoursCommande", int(f.CommandeTexte));
    }
}

// The paragraph of the clicked row of a module's key list (start code 178), in the family's text
// window, under its title paragraph when the window's first box is ticked.
bool AfficherLigneParcours()
{
    FrmDonne* t = FenetresTableau::Fenetre(FenetresTableau::Courante());
    if (CodeDemarrage != 178 || !t || !t->property("parcoursFamille").isValid() || t->LigneCourante() < 0)
        return false;
    const QString cellule = t->Modele().grille().texte(size_t(t->LigneCourante()), 1);
    const qsizetype souligne = cellule.indexOf(u'_');
    if (souligne < 0) return true;
    const int16_t famille = int16_t(t->property("parcoursFamille").toInt());
    FrmShowTextes* f = FrmShowTextes::Fenetre(famille, true);
    f->CommandeTexte = int16_t(t->property("parcoursCommande").toInt());
    PrendreFenetre(*f);
    const bool titre = !f->QorChk.empty() && f->QorChk[0]->isChecked();
    GestionShowTextes::AfficherParagrapheModule(cellule.mid(souligne + 1).trimmed(), titre);
    return true;
}

// A right click in the text of a text window: under start code 2000 the chart's significations
// are appended ("Significateurs"), under 2002 and 2003 the keyword report, under 178 the module's
// keys are listed; otherwise nothing.
void ClicDroitTexte(FrmShowTextes& f)
{
    if (CodeDemarrage == 2000) {
        const int16_t slot = SlotCourant;
        SlotCourant = 0;
        const QString significations = Significat::EvaluerSignifications(true);
        SlotCourant = slot;
        f.TxtLib->setPlainText(f.TxtLib->toPlainText() + QStringLiteral("\n\n") + Ressources::Texte(2543) +
                               S0A::DeuxPointsLangue() + u'\n' + significations);
    } else if (CodeDemarrage == 2002 || CodeDemarrage == 2003) {
        // The keywords of the language the text was written in, not the interface's.
        const int16_t langue = f.LangueTexte != 0 ? f.LangueTexte : LangueCourante;
        f.TxtLib->setPlainText(GestionTextes::ChercherMotsClefs(f.TxtLib->toPlainText(), langue));
    } else if (CodeDemarrage == 178) {
        ParcourirModule(f);
    }
}

// The text of the window saved as RTF in the user's Velmor_MyRTF folder under the chart's name
// and opened in the word processor.
void ExporterTexte(const FrmShowTextes& f)
{
    const QString programme = !CheminTraitementTexte.isEmpty() ? CheminTraitementTexte
                              : !CheminWriter.isEmpty()        ? CheminWriter
                                                               : CheminWordPad;
    // Named from the chart's whole name; the user is told where it went.
    const QString chemin = GestionTextes::SauverTexteRtf(GestionRTF::DocumentVersRtf(*f.TxtLib->document()),
                                                         GestionTextes::NomFichierDocument(TI::GetNomCompletCarte(0)),
                                                         programme);
    if (!chemin.isEmpty()) Messages::Afficher(Ressources::TexteParametres(7346, {QStringLiteral("|1"), chemin}));
}

// The text of the window sent by e-mail: written as RTF in the local folder (text 1278 ".rtf"),
// then handed to the mail service as an attachment.
void EnvoyerTexte(const FrmShowTextes& f)
{
    if (!ServicesDispatch.EnvoyerParEmail) return;
    const int16_t commande = f.CommandeTexte;
    // The glyphs of the monthly transits and of the summaries are letters of a symbol font: the
    // correspondent reads them only with that font (OK sends, Cancel does not).
    const QString police = commande == 437                      ? QStringLiteral("Velmor11")
                           : commande == 448 || commande == 557 ? QStringLiteral("VelmorA")
                                                                : QString();
    if (!police.isEmpty() &&
        Messages::Afficher(Ressources::TexteParametres(5477, {QStringLiteral("|1"), police}), Ressources::Texte(4810),
                           Messages::Boutons::OkAnnuler) != Messages::Reponse::Ok)
        return;
    // The natal texts' glyphs cannot travel in a mail: while their box is ticked nothing is sent
    // and the user is told to untick it.
    if (commande == 421 || commande == 441) {
        const int i = f.Choix().indexCaseSymboles;
        if (i >= 0 && size_t(i) < f.QorChk.size() && f.QorChk[size_t(i)] && f.QorChk[size_t(i)]->isChecked()) {
            Messages::Afficher(Ressources::Texte(5403) + u'\n' +
                               Ressources::Texte(5404).replace(QStringLiteral("'|1'"), Ressources::Texte(4810)));
            f.QorChk[size_t(i)]->setFocus();
            return;
        }
    }
    const QString chemin = DossierLocal + Ressources::Texte(1278) + QStringLiteral(".rtf");
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly) ||
        fichier.write(Cp1252::Encoder(GestionRTF::DocumentVersRtf(*f.TxtLib->document()))) < 0 || !fichier.commit()) {
        Messages::Afficher(fichier.errorString() + u' ', chemin);
        return;
    }
    ServicesDispatch.EnvoyerParEmail(chemin, QString());
}

// The module of the window opened for editing (F7): the user's copy in Velmor_Rtf, made from the
// program's module when there is none yet (the program's folder may be read only).
void ModifierModuleFenetre(const FrmShowTextes& f)
{
    PrendreFenetre(f);
    // The degree texts edit the degree module ticked (the last one ticked when several are).
    if (f.CommandeTexte == 425)
        for (size_t i = 1; i <= 4 && i < f.QorChk.size(); ++i)
            if (f.QorChk[i]->isChecked()) {
                int16_t commande = 0;
                GestionTextes::FichierRtfModule(int16_t(GestionTextes::kPremierModuleDegres + i - 1), commande);
            }
    if (FichierTexteCourant.isEmpty()) return;
    const QString copie = GestionShowTextes::CopierModuleUtilisateur(FichierTexteCourant);
    if (!copie.isEmpty() && ServicesDispatch.DemarrerProgramme)
        ServicesDispatch.DemarrerProgramme(QStringLiteral("wordpad"), copie);
}

// The charts of the window's text entered again (its entry button): the entry form on the text's
// chart kind, the data line and, for a solar return, the return's date refreshed; the text waits
// for OK. The chart window's levels are given back afterwards.
void SaisirDepuisFenetre(FrmShowTextes& f)
{
    PrendreFenetre(f);
    const int16_t commande = f.CommandeTexte;
    const auto commandes = CommandesNiveaux;
    const auto saisies = SaisiesNiveaux;
    const int16_t type = TypeSaisieFenetre(f);
    AS::InitNiveauxTexte(type);
    if (SaisirSecondTheme(commande, type)) {
        if (commande == 423 || commande == 443) f.DefinirLegendeCadre(LigneDateRevolution());
        f.CliqSurOk->show();
    }
    CommandesNiveaux = commandes;
    SaisiesNiveaux = saisies;
    f.LibDonnees1->setText(LigneDonneesFenetre(f));
}

// Whether the chart window's state may be kept or given back now: no command running, no dialog
// up, no entry under way (the text window then only lends the focus to a step of the running
// work). An entry counts from its start to its end: when the user switches from one entry form to
// the other, the first is gone before the second is up, and the text window's focus events of
// that moment must not give the chart window's charts back into the slots the entry is filling.
bool SessionLibre()
{
    return !AS::CommandeEnCours() && !QApplication::activeModalWidget() && !GenerationTexteEnCours &&
           !SA::EntreeEnCours();
}

// The buttons, menus and right click of a text window, joined once to what they do.
// The Help button of a text window: the page of the window's texts, else of the command under way.
void RelierAide(FrmShowTextes& f)
{
    f.CmdAid->setEnabled(true);
    if (f.property("aideReliee").toBool()) return;
    f.setProperty("aideReliee", true);
    FrmShowTextes* p = &f;
    QObject::connect(p, &FrmShowTextes::AideDemandee, p, [p](bool autreFormat) {
        const int32_t sujet = p->ContexteAide();
        PostMenu::AfficherAide(sujet > 0 ? sujet : CommandeCourante, autreFormat);
    });
}

void RelierFenetre(FrmShowTextes& f)
{
    RelierAide(f);
    // Mail waits for the mail service: the button stays disabled without it.
    f.CmdeMail->setEnabled(bool(ServicesDispatch.EnvoyerParEmail));
    if (f.property("relie").toBool()) return;
    f.setProperty("relie", true);
    FrmShowTextes* p = &f;
    QObject::connect(p, &FrmShowTextes::Imprimer, p, [p] { ImprimerTexte(*p); });
    QObject::connect(p, &FrmShowTextes::Exporter, p, [p] { ExporterTexte(*p); });
    QObject::connect(p, &FrmShowTextes::EnvoyerEmail, p, [p] { EnvoyerTexte(*p); });
    QObject::connect(p, &FrmShowTextes::ModifierModule, p, [p] { ModifierModuleFenetre(*p); });
    QObject::connect(p, &FrmShowTextes::ClicDroitTexte, p, [p] { ClicDroitTexte(*p); });
    QObject::connect(p, &FrmShowTextes::SaisirDonnees, p, [p] { SaisirDepuisFenetre(*p); });
    // The chart window's state is kept when the text window becomes active and given back when the
    // user leaves it, so that what the text window changed in the chart slots (a return's year, a
    // second chart) does not stay in the chart window; a solar-return text and the Uranian
    // midpoint list keep their charts. Not while a command runs or a dialog is up: the window then
    // loses the focus to a step of that command (an entry form, a printer dialog), whose state must
    // stay.
    QObject::connect(p, &FrmShowTextes::Activee, p, [p] {
        p->LibDonnees1->setText(LigneDonneesFenetre(*p));
        if (auto* debut = p->CadVelmor->findChild<QLabel*>(QStringLiteral("LibQor2")))
            debut->setText(TexteDebutPrevisions());
        if (!SessionLibre()) return;
        AS::SauverChargerSession(0, false);
        p->setProperty("sessionGardee", true);
    });
    QObject::connect(p, &FrmShowTextes::Desactivee, p, [p] {
        if (!p->property("sessionGardee").toBool() || !SessionLibre()) return;
        p->setProperty("sessionGardee", false);
        const int16_t type = GestionTextes::TypeTexteCommande(p->CommandeTexte, CommandeFenetre, false);
        if (type == 83 || (p->Famille() == 3 && p->CommandeTexte == 413)) return;
        AS::SauverChargerSession(0, true);
    });
}

// The Init menu where the panel's point boxes are ticked or cleared together: the program's, the
// user's, Halvek's and the Uranian texts, but the solar returns, the mono texts, the summaries, the
// dominants text and the midpoint report (the portrait's groups, the studies and the karmic texts
// have no point boxes). The Options menu where the user may change the methods and orbs: the
// program's and the user's texts but the summaries, the Uranian texts, Halvek's texts under the
// start codes 163 and 164 only (elsewhere the author's methods and orbs hold). Then the fixed
// orbs, the web studies and the output buttons.
void MenuOrbesFixes(FrmShowTextes& f);
void MenuEtudesInternet(FrmShowTextes& f);
void SortiesFenetreTexte(FrmShowTextes& f);

void MenusFenetreTexte(FrmShowTextes& f)
{
    const int16_t famille = f.Famille();
    const int16_t commande = f.CommandeTexte;
    const bool init = commande != 413 && Vb::Parmi(famille, {1, 2, 3, 5}) &&
                      !Vb::Parmi(commande, {423, 425, 443, 448, 557, 624});
    const bool options =
        !Vb::Parmi(commande, {448, 557}) &&
        (Vb::Parmi(famille, {1, 2, 5}) || (famille == 3 && (CodeDemarrage == 163 || CodeDemarrage == 164)));
    if (auto* m = f.findChild<QMenu*>(QStringLiteral("MenIni1"))) m->menuAction()->setVisible(init);
    if (auto* m = f.findChild<QMenu*>(QStringLiteral("MenOptions"))) m->menuAction()->setVisible(options);
    MenuOrbesFixes(f);
    MenuEtudesInternet(f);
    SortiesFenetreTexte(f);
    AjouterMenuMaintenance(*f.Menus, [p = &f] { return p->Famille(); });
}

// The "Orbes fixes" menu of the dated transit texts: its first item switches the fixed orbs on
// and off (the orb coefficient's frame greyed while they are on), its second sets them for the
// planets offered by the text's options (the Sun to Pluto, the Moon left out for 424). A stored 1
// in the switch reads as off.
void MenuOrbesFixes(FrmShowTextes& f)
{
    const int16_t commande = f.CommandeTexte;
    auto* menu = f.findChild<QMenu*>(QStringLiteral("MenOrb1"));
    if (!menu) {
        menu = f.Menus->addMenu(Ressources::Texte(3529));
        menu->setObjectName(QStringLiteral("MenOrb1"));
        QAction* utiliser = menu->addAction(Ressources::Texte(5363));
        utiliser->setObjectName(QStringLiteral("MenOrb0"));
        utiliser->setCheckable(true);
        QObject::connect(utiliser, &QAction::triggered, &f, [&f](bool coche) {
            OptInt2[size_t(SlotOrbesFixes())] = coche ? 2 : 0;
            if (auto* b = f.CadVelmor->findChild<QSpinBox*>(QStringLiteral("TxtDuree2"))) b->setEnabled(!coche);
        });
        QAction* modifier = menu->addAction(Ressources::Texte(4865));
        modifier->setObjectName(QStringLiteral("MenOrb2"));
        QObject::connect(modifier, &QAction::triggered, &f, [&f] {
            std::vector<int16_t> points;
            for (int16_t p = 0; p <= 9; ++p)
                if (!(p == 1 && f.CommandeTexte == 424)) points.push_back(p);
            const bool annule = DialogueAnnule;
            AspFigures::Afficher(false, points, &f);
            DialogueAnnule = annule;
        });
    }
    int16_t& interrupteur = OptInt2[size_t(SlotOrbesFixes())];
    if (interrupteur == 1) interrupteur = 0;
    menu->menuAction()->setVisible(AS::EstTexteDatesTransits(commande));
    if (auto* utiliser = menu->findChild<QAction*>(QStringLiteral("MenOrb0"))) utiliser->setChecked(interrupteur == 2);
}

// The menu of the author's paid studies on the web (the studies' window only): each item opens
// the author's page in the browser; a page that cannot be opened is named with text 4590.
void MenuEtudesInternet(FrmShowTextes& f)
{
    auto* menu = f.findChild<QMenu*>(QStringLiteral("menVzo1"));
    if (!menu) {
        menu = f.Menus->addMenu(Ressources::Texte(8160));
        menu->setObjectName(QStringLiteral("menVzo1"));
        for (const int texte : {8161, 8162, 8163})
            QObject::connect(menu->addAction(Ressources::Texte(texte)), &QAction::triggered, &f, [] {
                const QString adresse = AdressesWeb::kEtudesAuteur;
                if (!ServicesDispatch.OuvrirPageWeb || !ServicesDispatch.OuvrirPageWeb(adresse))
                    Messages::Afficher(Ressources::Texte(4590) + u' ' + adresse);
            });
    }
    menu->menuAction()->setVisible(f.Famille() == 4);
}

// The output row: the karmic author's study (family 6) leaves the window only on paper, except
// under start codes 204 and 134; the export and mail buttons are hidden then (and the text box
// takes no key).
void SortiesFenetreTexte(FrmShowTextes& f)
{
    const bool sortie = f.Famille() != 6 || CodeDemarrage == 204 || CodeDemarrage == 134;
    f.CmdWordPad->setHidden(!sortie);
    f.CmdeMail->setHidden(!sortie);
}

// Under start code 195 the single-text window keeps the history of its searches: each search
// text goes first into MemoPop.dat of the local data folder (before the search runs), and the
// right button on the search box offers the history under the title "Rechercher textes :"; a line
// chosen becomes the search text. The history is read where it is written (the program folder's
// copy when the user has none yet).
void RelierHistoriqueRecherche(FrmUnTexte& f)
{
    QObject::connect(f.CmdRech, &QPushButton::pressed, &f, [p = &f] {
        if (CodeDemarrage == 195 && !p->TxtRech->text().trimmed().isEmpty())
            Visual::EnregistrerMemoPopup(p->TxtRech->text());
    });
    f.TxtRech->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(f.TxtRech, &QWidget::customContextMenuRequested, &f, [p = &f](const QPoint& ou) {
        if (CodeDemarrage != 195) {
            if (QMenu* m = p->TxtRech->createStandardContextMenu()) {
                m->setAttribute(Qt::WA_DeleteOnClose);
                m->popup(p->TxtRech->mapToGlobal(ou));
            }
            return;
        }
        QString chemin = DossierLocal + QStringLiteral("MemoPop.dat");
        if (!QFileInfo::exists(chemin)) chemin = DossierProgramme + QStringLiteral("MemoPop.dat");
        QFile fichier(chemin);
        QStringList lignes;
        if (fichier.open(QIODevice::ReadOnly))
            for (const QString& l : Cp1252::Decoder(fichier.readAll()).split(QStringLiteral("\r\n")))
                if (!l.isEmpty() && lignes.size() < 30) lignes << l;
        auto* menu = new QMenu(p);
        menu->setObjectName(QStringLiteral("MnuDiv"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction(Ressources::Texte(4575) + S0A::DeuxPointsLangue())->setEnabled(false);
        for (const QString& l : lignes)
            QObject::connect(menu->addAction(l), &QAction::triggered, p, [p, l] { p->TxtRech->setText(l); });
        menu->popup(p->TxtRech->mapToGlobal(ou));
    });
}

}  // namespace

FrmUnTexte* AfficherUnTexte(int16_t commande)
{
    FrmUnTexte* f = FrmUnTexte::Afficher(commande);
    if (!f || f->property("aideReliee").toBool()) return f;
    f->setProperty("aideReliee", true);
    f->CmdAid->setEnabled(true);
    RelierHistoriqueRecherche(*f);
    QObject::connect(f, &FrmUnTexte::AideDemandee, f,
                     [f](bool autreFormat) { PostMenu::AfficherAide(f->Commande(), autreFormat); });
    return f;
}

void MontrerPanneau(FrmShowTextes& f, int16_t commande, const QString& titre)
{
    const int16_t famille = f.Famille();
    f.CommandeTexte = commande;
    f.MajContexteAide();
    RelierAide(f);
    f.setProperty("commandeTexte", int(commande));
    f.setProperty("familleTexte", int(famille));
    f.setProperty("titreTexte", titre);
    f.CmdMoins1R->hide();
    f.CmdPlus1R->hide();
    f.CadForces->hide();
    MenusFenetreTexte(f);
    if (famille == 3 || famille == 5) {
        PanneauUranien(f, commande);
    } else if (famille == 7) {
        PanneauEnfant(f);
    } else if (famille == 9) {
        // No boxes: the frame's caption, and the language of the texts when there is one to choose.
        f.DefinirChoix(Ressources::Texte(8952), {});
        f.DefinirLangues(LanguesOffertes(commande, 9), OptInt[180], LangueCourante);
    }
}

void Installer()
{
    // The period of the portrait's solar-return year in its text's header: the caption of the
    // window's solar-return box, or the year of slot 2's return when the window has none.
    GestionShowTextes::ServicesEntete.PeriodeRevolutionFenetre = [] {
        const FrmShowTextes* f = FrmShowTextes::Fenetre(0, false);
        return f && f->QorChk.size() >= 11 ? f->QorChk[10]->text() : PeriodeRevolutionPortrait();
    };
    // The description of the item under the mouse (the chart options menu): the pop-up text window,
    // modeless.
    ServicesMenusCartes.AfficherPopUpTexte = [](const QString& titre, const QString& texte) {
        FrmShowPopUp::AfficherPopUpTexte(false, titre, texte);
    };
    // The summaries of positions (448, 557) list the aspects of the natal chart, then those of
    // their second chart, then, when the family's settings line asks for the third chart (its fifth
    // character), those of the level-3 chart.
    ASTHEME::ServicesCalculInstalles().SlotNiveauPrecedent = &GestionShowTextes::SlotSecondeCarteDonnees;
    ASTHEME::ServicesCalculInstalles().TroisiemePasseResume = [] {
        if (LigneChoixModule < 0 || size_t(LigneChoixModule) >= Fichiers.size()) return false;
        const QString& ligne = Fichiers[size_t(LigneChoixModule)];
        return ligne.size() >= 5 && ligne[4] == u'1';
    };
    ServicesDispatch.ExecuterAutre = [suivant = ServicesDispatch.ExecuterAutre](int16_t commande) {
        if (commande == 506)
            AfficherUnTexte(commande);
        else if (commande == 428)
            GestionTextes::ListerModulesTexte();
        else if (suivant)
            suivant(commande);
    };
    ServicesDispatch.AfficherTexte = [suivant = ServicesDispatch.AfficherTexte](int16_t commande) {
        // The windows of the program's own texts and of the user's are loaded afresh for every
        // text command: they take their choices back from the recorded line.
        if (AS::DansClasseCommande("texte-auteurs", commande)) FrmShowTextes::Decharger(1);
        else if (AS::DansClasseCommande("texte-utilisateur", commande)) FrmShowTextes::Decharger(2);
        if (commande == 323)
            TextePortrait();
        else if (commande == 468)
            TexteKarmique();
        else if (commande == 558)
            TexteEnfant(true);
        else if (commande == 437 || commande == 438 || commande == 466) {
            // The study window serves one study command: another one loads it afresh. The couple
            // study asks the partner's chart first, as the comparison does.
            if (const FrmShowTextes* f = FrmShowTextes::Fenetre(4, false); f && f->CommandeTexte != commande)
                FrmShowTextes::Decharger(4);
            if (commande != 466 || SaisirSecondTheme(commande, 85)) TexteEtude(commande, 14, true);
        }
        else if (commande == 421 || commande == 441)
            // The natal text of the program's module (421) or of the user's (441, shipped as a
            // starting copy of the program's).
            TexteModule(commande, Ressources::TexteParametres(1158, {QStringLiteral("|1"), TI::GetNomCompletCarte(0)}),
                        commande == 441 ? 2 : 1);
        else if (commande == 425)
            // The symbolic degrees of the natal points, from the degree modules the user holds.
            TexteModule(commande, 1163);
        else if (commande == 624)
            // The strengths text of the natal chart, from the user's strengths modules (the
            // dominants, or in French with method 18 the twelve keys).
            TexteModule(commande, Ressources::TexteParametres(1157, {QStringLiteral("|1"), TI::GetNomCompletCarte(0)}),
                        2);
        else if (commande == 448 || commande == 557) {
            // The general summary of the chart shown, from the user's data module: the levels of
            // the chart window as they are when the command starts.
            GestionShowTextes::CommandesNiveauxTexte = CommandesNiveaux;
            const auto commandes = CommandesNiveaux;
            const auto saisies = SaisiesNiveaux;
            TexteModule(commande,
                        TI::GetNomCompletCarte(0) + QStringLiteral(" - ") + Ressources::TextePartie(4791, 1), 2);
            CommandesNiveaux = commandes;
            SaisiesNiveaux = saisies;
        } else if (AS::DansClasseCommande("texte-deux-cartes", commande)) {
            // The levels of the text's charts for the entry and the text; the chart window's own
            // levels are given back afterwards.
            const auto commandes = CommandesNiveaux;
            const auto saisies = SaisiesNiveaux;
            AS::InitNiveauxTexte(GestionTextes::TypeTexteCommande(commande, CommandeFenetre, false));
            // The program's own modules (family 1) or the user's (family 2).
            const bool utilisateur = commande == 442 || commande == 443;
            const int16_t titre = commande == 422 || commande == 442 ? 1159 : 1161;
            if (SaisirSecondTheme(commande))
                TexteModule(commande,
                            Ressources::TexteParametres(titre, {QStringLiteral("|1"), TI::GetNomCompletCarte(0)}),
                            utilisateur ? 2 : 1);
            CommandesNiveaux = commandes;
            SaisiesNiveaux = saisies;
        } else if (AS::DansClasseCommande("texte-dates-transits", commande) &&
                   !AS::DansClasseCommande("texte-standard", commande)) {
            // The dated texts of the modules: the moment the period starts entered as the second
            // chart, then the events of the period written from the program's transits module
            // (424) or the user's modules (444, 590).
            const auto commandes = CommandesNiveaux;
            const auto saisies = SaisiesNiveaux;
            AS::InitNiveauxTexte(GestionTextes::TypeTexteCommande(commande, CommandeFenetre, false));
            if (SaisirSecondTheme(commande))
                TexteModule(commande,
                            Ressources::TexteParametres(
                                AS::DansClasseCommande("texte-dates-progressions", commande) ? 5202 : 1162,
                                {QStringLiteral("|1"), TI::GetNomCompletCarte(0)}),
                            AS::DansClasseCommande("texte-auteurs", commande) ? 1 : 2);
            CommandesNiveaux = commandes;
            SaisiesNiveaux = saisies;
        }
        else if (suivant)
            suivant(commande);
    };
    // The portraits' strengths of a method (4 Telmane, 17 Forvic) for the current slot.
    TelmaneForvic::ServicesPortrait.ForcesSelonMethode = [](int16_t methode) {
        FORCES::ForcesSelonMethode(methode);
        TelmaneForvic::ForcesPlanetes f{};
        const size_t s = size_t(SlotCourant & 3);
        for (size_t p = 0; p < f.size(); ++p) f[p] = ::ForcesPlanetes[s][p];
        return f;
    };
    TelmaneForvic::ServicesPortrait.CopierPositionsSlot = [](int16_t cible, int16_t source) {
        A2::CopierPositionsSlot(cible, source);
    };
    AccesTexte::ServicesAcces.PreparerTableau = [](int16_t genre) { CommandeTableau = genre; };
    AccesTexte::ServicesAcces.ChoisirDansListe = [](const S0A::DemandeChoix& d) {
        return S0A::ChoisirDansListe(d).tag;
    };
    GestionTextes::ServicesListes.PreparerTableau = [](int16_t genre) { CommandeTableau = genre; };
    GestionTextes::ServicesListes.TableauEnPlace = [avant = false](int16_t genre, bool enPlace) mutable {
        if (!enPlace) {
            FenetresTableau::DefinirRecalculEnPlace(avant);
            return;
        }
        avant = FenetresTableau::RecalculEnPlace();
        const int16_t courante = FenetresTableau::Courante();
        if (!FenetresTableau::Fenetre(courante)) return;
        FenetresTableau::DescripteurModifiable(courante).genre = genre;
        FenetresTableau::DefinirRecalculEnPlace(true);
    };
    // A double click in the module list: the module's keys (start code 250) or the user's copy of
    // the module opened in the word processor; in a module's key list under start code 250, the
    // user's copy of the module opened too; any other table keeps its row action.
    FenetresTableau::SurDoubleClic = [suivant = FenetresTableau::SurDoubleClic]() {
        const int16_t slot = FenetresTableau::Courante();
        FrmDonne* f = FenetresTableau::Fenetre(slot);
        const int16_t genre = f ? FenetresTableau::DescripteurSlot(slot).genre : 0;
        if (genre != 428 && genre != 540) {
            if (suivant) suivant();
            return;
        }
        if (f->LigneCourante() < 0) return;
        auto cellule = [f](size_t colonne) { return f->Modele().grille().texte(size_t(f->LigneCourante()), colonne); };
        const QString copie = genre == 428 ? GestionTextes::OuvrirLigneListeModules(cellule(1), cellule(2))
                                           : GestionTextes::OuvrirLigneListeClefs(f->Modele().grille().titre);
        if (copie.isEmpty()) return;
        // A key of the list: the text editor opens the user's copy on the key's line.
        const QString clef = genre == 540 ? cellule(1).section(u'_', 1).trimmed() : QString();
        const int ligne = clef.isEmpty() ? 0 : GestionTextes::LigneClefModule(copie, clef);
        if (ligne > 0 && !CheminWordPad.isEmpty())
            QProcess::startDetached(CheminWordPad, GestionTextes::ArgumentsEditeurALaLigne(CheminWordPad, copie, ligne),
                                    GestionShowTextes::DossierRtfUtilisateur());
        else if (ServicesDispatch.DemarrerProgramme)
            ServicesDispatch.DemarrerProgramme(QStringLiteral("wordpad"), copie);
    };
    // A click on a row of a module's key list browsed under start code 178: the row's paragraph.
    FenetresTableau::SurClicLigne = [suivant = FenetresTableau::SurClicLigne]() {
        if (!AfficherLigneParcours() && suivant) suivant();
    };
    // The midpoint list of a dial point (the point and dial pop-up menus): the text modules'
    // listing, with glyphs while the symbol font is used for texts.
    ServicesActionsMenus.ListerMiPoints = [](double harmonique, double arc, int16_t point, const QString& formule,
                                             int16_t largeur, const QString& titre) {
        GestionTextes::DemandeMiPoints d;
        d.harmonique = float(harmonique);
        d.arc = arc;
        d.centre = point;
        d.liste = formule;
        d.largeur = largeur;
        d.titre = titre;
        d.glyphes = GestionCarte::PoliceSymboleTexte;
        GestionTextes::ListerMiPoints(d);
    };
    // The significations of the chart in the description of the chart's point block (start code 369).
    Visual::ServicesDescriptions.EvaluerSignifications = [] { return Significat::EvaluerSignifications(false); };
    // The table window of a text's keys keeps what the text is written with.
    GestionShowTextes::ServicesCreation.MarquerTableauClefs = [](bool entete, int16_t genre, const QString& titre) {
        FrmDonne* f = FenetresTableau::Fenetre(FenetresTableau::Courante());
        if (!f) return;
        f->setProperty("clefsTexte", true);
        f->setProperty("enteteTexte", entete);
        f->setProperty("genreTexte", int(genre));
        f->setProperty("titreTexte", titre);
        f->setProperty("commandeTexte", int(CommandePrecedente));
        f->setProperty("familleTexte", int(FamilleTextes));
        f->setProperty("langueTexte", int(LangueTextes));
    };
    GestionShowTextes::ServicesCreation.LireTableauClefs = [](QStringList& clefs, bool& entete, int16_t& genre,
                                                               QString& titre) {
        const FrmDonne* f = FenetresTableau::Fenetre(FenetresTableau::Courante());
        if (!f || !f->property("clefsTexte").toBool()) return false;
        const GrilleTableau& g = f->Modele().grille();
        clefs.clear();
        for (size_t r = 1; r < g.lignes.size(); ++r) clefs << g.texte(r, 1).trimmed();
        entete = f->property("enteteTexte").toBool();
        genre = int16_t(f->property("genreTexte").toInt());
        titre = f->property("titreTexte").toString();
        return true;
    };
    // Item 5 of a table's pop-up menu: the text written from the keys of the table.
    ServicesActionsMenus.ActionTableau = [suivant = ServicesActionsMenus.ActionTableau](int16_t rang) {
        FrmDonne* f = FenetresTableau::Fenetre(FenetresTableau::Courante());
        if (rang == 5 && f && f->property("clefsTexte").toBool()) TexteDepuisTableau(*f);
        else if (suivant) suivant(rang);
    };
    GestionShowTextes::ServicesCreation.CalculerCarteTexte = [](int16_t commande) {
        CommandeCourante = CommandeCarte = commande;
        AS::NombreNiveauxCommande(commande);
        AS::PreparerTraceCarte();
        ASTHEME::LancerCalcul();
    };
    GestionShowTextes::ServicesCreation.AfficherSelection = [](const QString& titre, int16_t genre, bool entete) {
        FrmListView* f = FrmListView::Afficher(titre, genre, entete);
        if (!f) return;
        // The rows in the text font of the listings (the list's own when none of them is installed),
        // and the window's texts at the list's size.
        QFont liste = f->ListView1->font();
        if (const QString police = PO::NomPolice(false); !police.isEmpty()) liste.setFamily(police);
        f->ListView1->setFont(liste);
        QFont fenetre = f->font();
        fenetre.setPointSizeF(liste.pointSizeF());
        f->setFont(fenetre);
        if (f->property("aideReliee").toBool()) return;
        f->setProperty("aideReliee", true);
        f->CmdOP[2]->setEnabled(true);
        QObject::connect(f, &FrmListView::AideDemandee, f,
                         [f](bool autreFormat) { PostMenu::AfficherAide(f->Commande(), autreFormat); });
    };
    // The credits: the program's own texts in every family but the user's texts (1 and 2) and the
    // standard interpretations (5); named under the choice panel and at the end of the texts.
    const auto credit = [](int16_t famille) {
        return famille != 1 && famille != 2 && famille != 5 ? A2::CreditAuteurChiffre() : QString();
    };
    GestionShowTextes::ServicesCreation.CreditFenetreTexte = credit;
    GestionShowTextes::ServicesCreation.ImprimerBlocTexte = [](const QString& rtf,
                                                                const GestionShowTextes::BlocImprime& bloc) {
        if (!travailEtude.peintre) return int16_t(-1);
        QTextDocument document;
        DocumentBloc(rtf, document);
        return ImprimerBlocEtude(document, bloc);
    };
    GestionShowTextes::ServicesCreation.LegendeCaseTexte = [](int16_t famille, int16_t index) {
        const FrmShowTextes* f = FrmShowTextes::Fenetre(famille, false);
        if (!f || index < 0 || size_t(index) >= f->QorChk.size()) return QString();
        // The caption as the box shows it, without its accelerator mark.
        return QString(f->QorChk[size_t(index)]->text()).remove(u'&');
    };
    GestionShowTextes::ServicesCreation.AfficherTexteGenere = [credit](int16_t famille, const QString& titre,
                                                                        const QString& rtf) {
        FrmShowTextes* fenetre = FrmShowTextes::Fenetre(famille, true);
        if (!fenetre) return;
        fenetre->CommandeTexte = CommandePrecedente;
        fenetre->CommandeCarteTexte = CommandeCarte;
        fenetre->TitreTexte = titre;
        fenetre->LangueTexte = LangueTextes;
        fenetre->LibDonnees1->setText(LigneDonneesFenetre(*fenetre));
        fenetre->DefinirCredit(credit(famille));
        PageBlancheSurFondNoir(*fenetre->TxtLib);
        fenetre->MontrerTexte(titre, rtf);
        const QStringList erreurs = GestionShowTextes::GestionImage(
            *fenetre->TxtLib->document(), DocumentTexte.Images.mid(0, DocumentTexte.NbImages), CodeDemarrage != 161);
        for (const QString& e : erreurs) Messages::Afficher(e);
        GestionShowTextes::ReinitRetraitRtf(*fenetre->TxtLib->document());
        {
            QTextCursor debut(fenetre->TxtLib->document());
            fenetre->TxtLib->setTextCursor(debut);
        }
        RelierFenetre(*fenetre);
        // The Uranian texts of the natal chart show their panel; the midpoint report (413) only
        // the language of its texts.
        if ((famille == 3 && CommandePrecedente == 463) || (famille == 5 && CommandePrecedente == 449))
            MontrerPanneau(*fenetre, CommandePrecedente, titre);
        else if (famille == 3 && CommandePrecedente == 413)
            PanneauMiPoints(*fenetre);
        else if (famille == 3 || famille == 5)
            fenetre->CacherChoix();
        // The midpoint report's own layout (no OK, Help or data entry), or the window's buttons
        // given back when it served the report before; the menus of the text served.
        fenetre->DisposerModeMiPoints();
        MenusFenetreTexte(*fenetre);
    };
}

void ConvertirSourcesFamille(int16_t famille)
{
    if (DossierProgramme.contains(QStringLiteral("Program"))) {
        Messages::Afficher(Ressources::Texte(8164));
        return;
    }
    const QString langue = GestionLangue::CodeLangue(LangueTextes);
    QString dossier, modele;
    switch (famille) {
    case -1: dossier = DossierProgramme + QStringLiteral("Orvane/"); modele = QStringLiteral("OrvaneFR.rtf"); break;
    case 0: dossier = DossierProgramme + QStringLiteral("Telmane/"); break;
    case 1: dossier = DossierProgramme + QStringLiteral("Velmor/"); modele = QStringLiteral("*.*"); break;
    case 3: dossier = DossierCourant; modele = QStringLiteral("*.rtf"); break;
    case 4: dossier = DossierProgramme + QStringLiteral("Vossel/"); break;
    case 5: dossier = DossierProgramme + QStringLiteral("Dornic/"); modele = QStringLiteral("*.dat"); break;
    case 6: dossier = DossierProgramme + QStringLiteral("Pellador/"); break;
    case 7: dossier = DossierProgramme + QStringLiteral("Forvic/"); break;
    case 9: dossier = DossierProgramme + QStringLiteral("Quiran/"); break;
    default: QApplication::beep(); return;
    }
    if (modele.isEmpty()) modele = u'*' + langue + QStringLiteral(".rtf");
    const QDir source(dossier);
    for (const QString& nom : source.entryList({modele}, QDir::Files, QDir::Name)) {
        if (nom.startsWith(QStringLiteral("OLD"), Qt::CaseInsensitive)) continue;
        const qsizetype point = nom.indexOf(u'.');
        const QString base = point < 0 ? nom : nom.left(point);
        if (point >= 2) LangueTextes = GestionLangue::IndexLangue(nom.mid(point - 2, 2));
        QFile fichier(source.filePath(nom));
        if (!fichier.open(QIODevice::ReadOnly)) {
            Messages::Afficher(fichier.errorString() + u' ', fichier.fileName());
            continue;
        }
        QStringList lignes = Cp1252::Decoder(fichier.readAll()).split(u'\n');
        for (QString& l : lignes)
            if (l.endsWith(u'\r')) l.chop(1);
        if (!lignes.isEmpty() && lignes.back().isEmpty()) lignes.removeLast();
        QString cible;
        QStringList sortie;
        if (famille == 1 || famille == -1) {
            cible = (point < 0 ? nom + u'.' : nom.left(point + 2)) + QStringLiteral("ii");
            for (const QString& l : lignes) sortie << Blowfish::ChiffrerTexteHex(true, l);
        } else if (famille == 5) {
            cible = nom;
            sortie = GestionRTF::TranscoderFichierTexte(lignes, QStringLiteral("ZZ"));
        } else {
            if (base.compare(QStringLiteral("tlmintfr"), Qt::CaseInsensitive) == 0) continue;
            cible = base + QStringLiteral(".tyy");
            sortie = GestionRTF::ConvertirSourceModule(lignes, true);
        }
        QSaveFile ecrit(DossierProgramme + cible);
        if (!ecrit.open(QIODevice::WriteOnly) ||
            ecrit.write(Cp1252::Encoder(sortie.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))) < 0 ||
            !ecrit.commit())
            Messages::Afficher(ecrit.errorString() + u' ', DossierProgramme + cible);
    }
    Messages::Afficher(QStringLiteral("ok"));
}

void AjouterMenuMaintenance(QMenuBar& barre, const std::function<int16_t()>& famille)
{
    auto* cry = barre.findChild<QAction*>(QStringLiteral("MenCry"));
    if (!cry) {
        cry = barre.addAction(QStringLiteral("Cry"));
        cry->setObjectName(QStringLiteral("MenCry"));
        QObject::connect(cry, &QAction::triggered, &barre, [famille] { ConvertirSourcesFamille(famille()); });
    }
    cry->setVisible(LigneCommande.toUpper().contains(QStringLiteral("/123")));
}

bool LogosRemontes(int16_t modeAffichage, int16_t famille)
{
    // A study of several parts printed whole (rich-text page printing) from its family's window,
    // which offers the whole-study print button: its logo band stands a little higher.
    if (modeAffichage != 15 || famille < 0 || famille > 7) return false;
    const FrmShowTextes* f = FrmShowTextes::Fenetre(famille, false);
    const auto* bouton = f ? f->findChild<QPushButton*>(QStringLiteral("CmdPrintZvz")) : nullptr;
    return bouton && !bouton->isHidden();
}

void ImprimerDocument(QPrinter& imprimante, QTextDocument& document, const QString& titre,
                      const ImpressionTexteRiche::Marges& marges, bool couverture, bool arret)
{
    const int16_t mode = ModeAffichage;
    ModeAffichage = 7;
    if (FC::services.SetPointeurSouris) FC::services.SetPointeurSouris(11);
    if (arret) {
        FlagAbandon = false;
        if (Attente::Services.AfficherArret) Attente::Services.AfficherArret(true);
    }
    if (ServicesDialogues.AfficherAttente) ServicesDialogues.AfficherAttente(Ressources::Texte(2372), QString(), 0.1);
    ImpressionTexteRiche::Demande demande = DemandeTexte(titre, marges, couverture, mode);
    // Below a logo band the text starts 3000 twips down, as the study's later pages do.
    if (!demande.logo1.isEmpty()) demande.marges.haut = std::max(demande.marges.haut, 3000.0);
    // Between two pages the stop window is given its click.
    if (arret)
        demande.continuer = [] {
            FC::DoEventsSiLibre();
            return !FlagAbandon;
        };
    {
        QPainter peintre(&imprimante);
        if (peintre.isActive())
            ImpressionTexteRiche::Imprimer(peintre, imprimante, document, demande);
        else
            SignalerImprimanteRefusee(imprimante);
        // Stopped: the printer's job is cancelled; a file that cannot be is not left half written
        // as if the text had been printed.
        if (arret && FlagAbandon && !imprimante.abort()) {
            peintre.end();
            if (!imprimante.outputFileName().isEmpty()) QFile::remove(imprimante.outputFileName());
        }
    }
    if (arret && Attente::Services.AfficherArret) Attente::Services.AfficherArret(false);
    if (ServicesDialogues.FermerAttente) ServicesDialogues.FermerAttente();
    if (FC::services.SetPointeurSouris) FC::services.SetPointeurSouris(0);
    ModeAffichage = mode;
}

void PageBlancheSurFondNoir(QTextEdit& boite)
{
    constexpr int32_t kFondFenetreSysteme = int32_t(0x80000005u);
    if (CodeDemarrage == 380 || GestionCouleurs::GetCouleurSysteme(kFondFenetreSysteme) != 0) return;
    QPalette p = boite.palette();
    p.setColor(QPalette::Base, Qt::white);
    boite.setPalette(p);
}

int NombreImagesDocument(const QTextDocument& document)
{
    int n = 0;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) n += int(it.fragment().length());
    return n;
}

void ImprimerSelection(QPrinter& imprimante, const QTextCursor& selection)
{
    // The selected part as it stands, without title or page numbers.
    QTextDocument partie;
    QTextCursor(&partie).insertFragment(selection.selection());
    // Laid out on the printer's page: no page numbers are added.
    partie.documentLayout()->setPaintDevice(&imprimante);
    partie.setPageSize(imprimante.pageRect(QPrinter::DevicePixel).size());
    partie.print(&imprimante);
}

}  // namespace TextesFenetres

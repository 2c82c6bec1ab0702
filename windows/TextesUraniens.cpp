/*
 * Picks the text module for Uranian keys, shows the texts of given keys in a window, and writes
 * the keys of the natal chart's midpoint pictures into a document. The parts communicate through
 * globals: choosing the module sets the text language, the family, the module name and then the
 * module's path, which the key lookup reads straight afterwards. The document writer does not
 * choose a module itself; it takes whatever path is current when it starts. Menus and text
 * creation reach this code through hooks, so they do nothing here until Installer has run.
 */
#include "windows/TextesUraniens.h"

#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "shell/FichiersReglages.h"
#include "techniques/MiPointsUraniens.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Restaurer.h"
#include "core/Vb.h"
#include "options/GestionOptionsNoms.h"
#include "shell/EtatFenetres.h"
#include "tables/LegendesColonnes.h"
#include "tables/ListesMiPoints.h"
#include "techniques/PicturesUraniennes.h"
#include "techniques/Uranien.h"
#include "texts/CreationTexte.h"
#include "texts/DocumentTexte.h"
#include "texts/GenerationScript.h"
#include "core/LangueTextes.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "drawing/MenusOptionsCarte.h"
#include "options/Options.h"
#include "shell/ActionsMenus.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"
#include "texts/Abreviations.h"
#include "texts/AccesTexte.h"
#include "texts/ModulesTexte.h"
#include "texts/forms/FrmTexteCle.h"
#include "texts/forms/FrmUnTexte.h"
#include "windows/InstallationTextesFenetres.h"

#include <QLineEdit>
#include <algorithm>

namespace TextesUraniens {

void ChoisirModuleUranien()
{
    // A chosen language of 0 means that no text window imposed one.
    LangueTextes = LangueTextesChoisie != 0 ? LangueTextesChoisie : LangueCourante;
    FamilleTextes = 3;
    // The keys that follow are made of the point codes of the text language.
    GestionShowTextes::InitAbreviations(LangueTextes);
    const int16_t c = CommandeListeCourante;
    if (c == 412 || c == 414 || c == 426 || c == 451) NomModuleTexte = QStringLiteral("HlvTx2");
    else GestionShowTextes::ChoisirModuleParFamille(3);
    // Comes last because the path depends on the module name and the language settled above.
    GestionShowTextes::SetFichierModule(LangueTextes);
}

void TexteUranienParCle(const QString& clefs, const QString& titres)
{
    ChoisirModuleUranien();
    // The path is tested only after the module choice, which has just rewritten it; an earlier
    // value says nothing about this language.
    if (FichierTexteCourant.isEmpty()) {
        Messages::Afficher(Ressources::Texte(1574),
                           NomModuleTexte + GestionShowTextes::CodeLangueModule(LangueTextes));
        return;
    }
    FrmTexteCle::Afficher(titres, AccesTexte::ComposerTextesParClefs(FichierTexteCourant, clefs, titres));
}

QString LigneDetailPicture(int16_t a, int16_t b, int16_t c, double positionC, double positionMilieu, double orbe)
{
    // The sign is added apart from the orb: with C at 10 and the midpoint at 9.5 the bracket opens
    // with "-", while equal positions get no sign.
    const QString signe = positionMilieu < positionC ? QStringLiteral("-") : QString();
    return GestionOptions::NomPointCouleur(0, c, 2).Texte + u'=' + GestionOptions::AbreviationPoint(a) + u'/' +
           GestionOptions::NomPointCouleur(0, b, 2).Texte + QStringLiteral(" : ") +
           MiseEnForme::FormatAngle(positionC, 4) + QStringLiteral(".=.") +
           MiseEnForme::FormatAngle(positionMilieu, 4) + QStringLiteral(" (") + signe +
           MiseEnForme::FormatAngle(orbe, 4) + u')';
}

void TexteMiPointsRtf()
{
    if (!DocumentTexte.Dimensionne()) return;
    const bool details = DetailsCalculsTextes && CodeDemarrage != 210;
    const QString module = FichierTexteCourant;
    // The clamp keeps the index inside the list: -1 reads entry 0, and an index past the end reads
    // the last entry.
    const QString ligneChoix = Fichiers[size_t(std::clamp<int16_t>(LigneChoixModule, 0, int16_t(Fichiers.size() - 1)))];
    const Restaurer<int16_t> slot(SlotCourant), aspectA(SlotsAspects[0]), aspectB(SlotsAspects[1]),
        aspecte(SlotAspecte);
    // Must stand before the option writes below, so that the values saved are the user's and not
    // those of this run.
    const Uranian::ModeDial dial;
    SlotCourant = 0;
    // Without a natal date there is nothing to compute; the guards above still put the slots back
    // on this return.
    if (JourJulienSlot[0] == kSansDate) return;
    ASTHEME::CalculerTheme(JourJulienSlot[0], 0);
    // Harmonic 16 gives the dial, 360 / 16 = 22.5 degrees; the midpoint request below takes its
    // harmonic from here.
    OptSimple[10] = 16;
    OptInt[181] = 1;
    SlotsAspects[0] = SlotsAspects[1] = 0;
    SlotAspecte = 0;

    GestionListe::ListePoints& liste =
        GestionListe::Liste(false, 1, std::max<int16_t>(FenetreCarteCourante, 0), ModeAffichage == -1);
    GestionListe::DemandeMiPoints demande;
    demande.genre = 188;
    demande.harmonique = OptSimple[10];
    GestionListe::AjouterMiPointsListe(liste, demande);
    liste.Ouvrir();
    // The records are copied, so the loops below can go on using them once the list is closed.
    const std::vector<GestionListe::PointListe> records = liste.Records();
    liste.Fermer();

    if (details) {
        QString chemin = module;
        chemin.replace(u'\\', u'/');
        GestionRTF::AjouterParagraphe(false, 0, u'@' + Ressources::Texte(1807) + SeparateurDeuxPoints + chemin, module,
                                      QString());
    }
    // The Uranian order of the formulas: the Uranian list, the vernal point first.
    std::vector<int16_t> ordre;
    // Negative codes are dropped, leaving real points only; the sequence kept here decides how the
    // three points of a formula are arranged.
    for (const int16_t c :
         Uranian::CodesListe(Uranian::ListePointsUraniens(false, QStringLiteral("00"), true, QStringLiteral("-1"), 1)))
        if (c >= 0) ordre.push_back(c);
    const auto libelle = [](int16_t p) { return GestionOptions::NomPointCouleur(0, p, 256).Texte; };
    const auto code = [](int16_t p) { return GestionShowTextes::CodeDePoint(p); };
    // Codes are stored as characters offset by 48: character 48 is point 0, character 65 is point
    // 17. Positions 0 and 1 hold the pair A/B, position 2 holds C.
    const auto point = [](const GestionListe::PointListe& r, size_t i) { return int16_t(int(r.Codes[i]) - 48); };
    const size_t n = records.size();
    size_t r = 0;
    while (r < n) {
        const int16_t c = point(records[r], 2);
        // r to e, both included, is a run of neighbouring records with the same C. Only neighbours
        // are compared, so a C that came back later would open a new run.
        size_t e = r;
        while (e + 1 < n && point(records[e + 1], 2) == c) ++e;
        if (Uranian::EstFormuleActive(c, ligneChoix) || CodeDemarrage == 246) {
            if (details) {
                GestionRTF::AjouterParagraphe(false, 0, QString(), module, QString());
                for (size_t k = r; k <= e; ++k) {
                    const auto& x = records[k];
                    const int16_t a = point(x, 0), b = point(x, 1);
                    // Valeur2 is the position of C and Valeur1 that of the midpoint, both divided
                    // down to degrees; Valeur4 is passed as the orb unchanged.
                    QString ligne = LigneDetailPicture(a, b, c, double(x.Valeur2) / Vb::Degre,
                                                       double(x.Valeur1) / Vb::Degre, double(x.Valeur4));
                    const QString formule =
                        Uranian::TexteFormule({a, b, c}, ordre, true, CodeDemarrage == 233, libelle, code);
                    ligne = FamilleTextes == 5 ? ligne + QStringLiteral("  ") + formule
                                               : formule + QStringLiteral(", ") + ligne;
                    GestionRTF::AjouterParagraphe(false, 0, u'@' + ligne, module, QString());
                }
                GestionRTF::AjouterParagraphe(false, 0, QString(), module, QString());
            }
            // Stays empty unless titles are asked for, in which case the key paragraph carries the
            // same caption as its title entry.
            QString legende;
            for (size_t k = r; k <= e; ++k) {
                const auto& x = records[k];
                const int16_t a = point(x, 0), b = point(x, 1);
                // Start code 163 wants A and B ticked as well as C. A pair skipped here does not
                // reach the break below, so the search for the first formula goes on.
                if (CodeDemarrage == 163 &&
                    !(Uranian::EstFormuleActive(a, ligneChoix) && Uranian::EstFormuleActive(b, ligneChoix)))
                    continue;
                const QString f = GestionOptions::AbreviationPoint(c) + u'=' + GestionOptions::AbreviationPoint(a) +
                                  u'/' + GestionOptions::AbreviationPoint(b);
                const QString clef =
                    Uranian::TexteFormule({a, b, c}, ordre, false, CodeDemarrage == 233, libelle, code);
                if (clef.isEmpty()) continue;
                // The key arranges the three points in a fixed order, so A/B=C and A/C=B can yield
                // one key; a key already in section 0 is not written twice.
                if (GestionRTF::IndexParagraphe(0, clef) > 0) {
                    // The same three points met through another midpoint.
                    if (details)
                        GestionRTF::AjouterParagraphe(false, 0, u'@' + clef + u' ' + Ressources::Texte(4383), module,
                                                      QString());
                } else {
                    if (OptInt[14] == 1) {
                        QString codes = code(c) + u' ' + code(a) + u' ' + code(b), option;
                        legende = SC::LibelleClefTexte(QStringLiteral(" . "), codes, option);
                        GestionRTF::AjouterTitreParagraphe(0, legende + QStringLiteral(" [") + f + u']', module);
                    }
                    GestionRTF::AjouterParagraphe(false, 0, clef, module, legende);
                }
                // A formula already present counts as the first one too, whereas skipped pairs and
                // empty keys do not.
                if (OptInt[184] != 0) break;
            }
        }
        // Start code 246 moves on by one record instead of one run: a run of records 4 to 6 is
        // walked from 4, then from 5, then from 6.
        r = CodeDemarrage == 246 ? r + 1 : e + 1;
    }
}

void Installer()
{
    GestionShowTextes::ServicesCreation.AjouterClefsUraniennes = [] { TexteMiPointsRtf(); };
    ServicesActionsMenus.ChoisirModuleUranien = [] { ChoisirModuleUranien(); };
    // The hook's first argument is ignored; only the keys and titles are used.
    ServicesActionsMenus.TexteUranienParCle = [](int16_t, const QString& clefs, const QString& titres) {
        TexteUranienParCle(clefs, titres);
    };
    ServicesActionsMenus.TexteCelluleMiPoint = [](int32_t decalage) -> QString {
        const int16_t slot = FenetresTableau::Courante();
        const FrmDonne* f = FenetresTableau::Fenetre(slot);
        if (!f) return {};
        const FenetresTableau::Descripteur& d = FenetresTableau::DescripteurSlot(slot);
        // The midpoint tables are written joined unless their detailed layout was chosen when the
        // window's table was written (the option may have changed since).
        return CleCellulesMiPoint(f->DecrireSelection(1, decalage), !d.avecSymboles, f->ColonneCourante(), d.genre);
    };
    // Reuses the current single-text window and opens one under command 506 only when there is
    // none.
    ServicesActionsMenus.RechercherTexteUranien = [](const QString& texte) {
        FrmUnTexte* f = FrmUnTexte::Courante();
        if (!f) f = TextesFenetres::AfficherUnTexte(506);
        if (f) f->TxtRech->setText(texte);
    };
}

}  // namespace TextesUraniens

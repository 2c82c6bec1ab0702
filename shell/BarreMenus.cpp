/*
 * Turns a tab-separated menu layout into the menu bar and runs the command behind a clicked item.
 * LireDisposition parses the text, Construire joins it with the titles, availability and option
 * files supplied by Sources, and ConstruireMenus stores the result in BarreCourante before calling
 * AppliquerBarre. A click comes back as an array name and an index, is looked up in BarreCourante,
 * and reaches the dispatcher through the globals CommandeCourante and GroupeMenu. A dispatch can
 * rebuild the bar, so pointers into it must not be kept across one.
 */
#include "shell/BarreMenus.h"

#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/CycleOptions.h"
#include "options/JeuxOptions.h"
#include "options/OptionsFichier.h"
#include "options/OptionsChemins.h"
#include "options/OptionsVoisins.h"
#include "shell/ClassesCommandes.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/FichiersReglages.h"
#include "shell/GeometrieFenetre.h"
#include "shell/TableCommandes.h"

#include <QFile>
#include <QFileInfo>

namespace BarreMenus {

namespace {

// Accepts blanks around the number. On failure n is overwritten with 0, which is also a valid
// value, so callers must test the result.
bool Entier(const QString& t, int32_t& n)
{
    bool ok = false;
    n = t.trimmed().toInt(&ok);
    return ok;
}

// The caption of "|1" in the help and lesson titles: the name of the module each command serves
// (the help and lessons of Halvek's Uranian texts 538 and 455, of the author portrait 536, of the
// karmic study 539, of the study product 592, of the program's own studies 537 and 570), so that
// the Help menu holds each item once.
QString NomModuleAide(int32_t commande)
{
    switch (commande) {
    case 455:
    case 538: return QStringLiteral("Halvek");
    case 536: return QStringLiteral("Telmane");
    case 539: return QStringLiteral("Pellador");
    case 592: return QStringLiteral("Orvane");
    default: return QStringLiteral("Velmor 11");
    }
}

}  // namespace

// Top menus are searched before sub-menus, but LireDisposition refuses a repeated array name, so
// at most one entry of a parsed layout matches. Null when the name is unknown.
const MenuDispose* Disposition::Menu(const QString& tableau) const
{
    for (const auto* liste : {&menus, &sousMenus})
        for (const MenuDispose& m : *liste)
            if (m.tableau == tableau) return &m;
    return nullptr;
}

// Matches the item's own index, not its position in the list, since a layout may leave gaps
// between indexes. Null when no item has it.
const Article* Menu::ArticleDe(int16_t index) const
{
    for (const Article& a : articles)
        if (a.index == index) return &a;
    return nullptr;
}

// The result points into this bar and dies with it, so it must be fetched again after
// ConstruireMenus.
const Menu* Barre::MenuDe(const QString& tableau) const
{
    for (const auto* liste : {&menus, &sousMenus})
        for (const BarreMenus::Menu& m : *liste)
            if (m.tableau == tableau) return &m;
    return nullptr;
}

// A faulty line is reported, if the caller gave a list, and skipped; reading goes on with the next
// one. An item line must follow the line of its menu, because its array is looked up among those
// already read.
Disposition LireDisposition(const QString& texte, QStringList* erreurs)
{
    Disposition d;
    int numero = 0;
    auto erreur = [&](const QString& raison) {
        if (erreurs) erreurs->append(QStringLiteral("line %1: %2").arg(numero).arg(raison));
    };
    auto chercher = [&d](const QString& tableau) -> MenuDispose* {
        for (auto* liste : {&d.menus, &d.sousMenus})
            for (MenuDispose& m : *liste)
                if (m.tableau == tableau) return &m;
        return nullptr;
    };
    for (QString l : texte.split(u'\n')) {
        // Counted before blank and comment lines are skipped, so the number in a message is the
        // line's place in the text, starting at 1.
        ++numero;
        if (l.endsWith(u'\r')) l.chop(1);
        // The # must be the very first character; after a leading blank the line is read as data
        // and ends as an unknown kind.
        if (l.trimmed().isEmpty() || l.startsWith(u'#')) continue;
        // Empty fields are kept, so c[0] exists even for odd input, and an item without a shortcut
        // can still carry its sixth field.
        const QStringList c = l.split(u'\t');
        int32_t a = 0, b = 0, e = 0;
        if (c[0] == QLatin1String("menu")) {
            // The field count is tested first because the tests after it index c. The same order
            // holds for the other line kinds.
            if (c.size() != 5 || !Entier(c[1], a) || a < 0 || a > 9 || c[2].isEmpty() || !Entier(c[3], b) ||
                !Entier(c[4], e)) {
                erreur(QStringLiteral("a top menu needs a rank 0-9, an array, a title text and a group"));
                continue;
            }
            // The search covers both lists, so a top menu and a sub-menu cannot share a name; item
            // lines and clicks find their menu by that name alone.
            if (chercher(c[2])) {
                erreur(QStringLiteral("the array %1 is given twice").arg(c[2]));
                continue;
            }
            MenuDispose m;
            m.tableau = c[2];
            m.rang = static_cast<int16_t>(a);
            m.titre = b;
            m.groupe = static_cast<int16_t>(e);
            d.menus.push_back(m);
        } else if (c[0] == QLatin1String("sub")) {
            // The parent's name is only recorded, not looked up, so a sub-menu line may stand
            // before the line of its parent.
            if (c.size() != 5 || c[1].isEmpty() || c[2].isEmpty() || !Entier(c[3], a) || !Entier(c[4], e)) {
                erreur(QStringLiteral("a sub-menu needs an array, a parent array, a parent index and a group"));
                continue;
            }
            if (chercher(c[1])) {
                erreur(QStringLiteral("the array %1 is given twice").arg(c[1]));
                continue;
            }
            MenuDispose m;
            m.tableau = c[1];
            m.parent = c[2];
            m.indexParent = static_cast<int16_t>(a);
            m.groupe = static_cast<int16_t>(e);
            d.sousMenus.push_back(m);
        } else if (c[0] == QLatin1String("item")) {
            // Command 0 is accepted because Construire takes it as a separator in a top menu. The
            // shortcut and the last field may be left out.
            if (c.size() < 4 || c.size() > 6 || !Entier(c[2], a) || a < 0 || a > 45 || !Entier(c[3], b) || b < 0 ||
                b >= TableCommandes::kBorneCommandes) {
                erreur(QStringLiteral("an item needs an array, an index 0-45 and a command 0-999"));
                continue;
            }
            // This pointer goes into one of the vectors being filled, so it is used for this line
            // only: a later menu line may move the elements.
            MenuDispose* m = chercher(c[1]);
            if (!m) {
                erreur(QStringLiteral("the array %1 has no menu line before it").arg(c[1]));
                continue;
            }
            bool double_ = false;
            for (const ArticleDispose& x : m->articles) double_ = double_ || x.index == a;
            if (double_) {
                erreur(QStringLiteral("the item %1 of %2 is given twice").arg(a).arg(c[1]));
                continue;
            }
            ArticleDispose art;
            art.index = static_cast<int16_t>(a);
            art.commande = static_cast<int16_t>(b);
            if (c.size() > 4) art.raccourci = c[4].trimmed();
            art.cache = c.size() > 5 && c[5].trimmed() == QLatin1String("1");
            m->articles.push_back(art);
        } else {
            erreur(QStringLiteral("unknown line kind \"%1\"").arg(c[0]));
        }
    }
    // Items in index order, top menus in bar order.
    for (auto* liste : {&d.menus, &d.sousMenus})
        for (MenuDispose& m : *liste)
            std::sort(m.articles.begin(), m.articles.end(),
                      [](const ArticleDispose& x, const ArticleDispose& y) { return x.index < y.index; });
    // The order of lines in the text is therefore free. Construire relies on the sorted items to
    // place separators and on the sorted menus to fill the bar; sub-menus stay in text order.
    std::sort(d.menus.begin(), d.menus.end(),
              [](const MenuDispose& x, const MenuDispose& y) { return x.rang < y.rang; });
    return d;
}

// Parsed at the first call and kept until the program ends, so the reference stays valid and a
// rebuild of the menus does not read the resource again. No error list is passed, so refused lines
// are simply absent.
const Disposition& DispositionLivree()
{
    static const Disposition d = [] {
        QFile f(QStringLiteral(":/commandes/MenuPrincipal.tsv"));
        f.open(QIODevice::ReadOnly);
        return LireDisposition(QString::fromUtf8(f.readAll()));
    }();
    return d;
}

Sources SourcesProgramme()
{
    Sources s;
    // The title is read from the global TitreCommande after the call of the same name, so the two
    // lines cannot be swapped. It is handed over even when the command is not available, and
    // Construire uses that for sub-menus.
    s.Disponible = [](int32_t commande, int32_t& titre) {
        const bool dispo = AS1FO::TitreCommande(commande);
        titre = TitreCommande;
        return dispo;
    };
    s.Construite = &AS::EstCommandeConstruite;
    s.Credit = [](int32_t commande, int32_t titre) { return A2::CreditTexteCommande(commande, titre); };
    // ListeFichiers is filled from index 1, and its names must be copied out before the second
    // call empties it.
    s.JeuxOptions = [] {
        GestionOptions::ListerFichiersOptions(true, true, true);
        QStringList l;
        for (int i = 1; i <= NombreListeFichiers; ++i) l << ListeFichiers[i];
        // The shared file list is given back empty, as the other listers expect.
        GestionOptions::ListerFichiersOptions(false, false, false);
        return l;
    };
    return s;
}

// Entries of Sources may be empty: without Construite every command counts as built, without
// Disponible no top menu item with a command is shown, and without Credit the credit is an empty
// text. When CodeDemarrage is 30, command numbers and menu ranks replace the captions.
Barre Construire(const Disposition& disposition, const Sources& sources)
{
    const bool numeros = CodeDemarrage == 30;
    const auto construite = [&sources](int32_t commande) {
        return !sources.Construite || sources.Construite(commande);
    };
    Barre barre;
    for (const MenuDispose& md : disposition.menus) {
        Menu menu;
        menu.tableau = md.tableau;
        menu.groupe = md.groupe;
        int compte = 0;
        int etat = 0;               // 0 nothing shown yet, 1 an item shown, 2 a separator pending
        Article* enAttente = nullptr;
        // enAttente points at an element of articles, so the list must not reallocate while a
        // separator is pending. The extra 100 places are room for the option files, which are not
        // counted in the layout.
        menu.articles.reserve(md.articles.size() + 100);
        // Must be given the element stored in the list, not the local copy: it sets visible after
        // the push. A pending separator is shown only now, when an item really follows it.
        auto montrer = [&](Article& a) {
            a.visible = true;
            if (etat == 2 && enAttente) {
                enAttente->visible = true;
                ++compte;
            }
            etat = 1;
            ++compte;
        };
        for (const ArticleDispose& ad : md.articles) {
            Article a;
            a.index = ad.index;
            a.commande = ad.commande;
            a.raccourci = ad.raccourci;
            if (ad.commande == 0) {
                a.separateur = true;
                a.legende = QStringLiteral("-");
                menu.articles.push_back(a);
                // Only the first separator after a shown item is remembered. With A, separator,
                // separator, B the bar shows A, one separator, B; a separator at the start or end
                // of the shown items stays hidden, so nothing is divided from nothing.
                if (etat == 1) {
                    enAttente = &menu.articles.back();
                    etat = 2;
                }
                continue;
            }
            int32_t titre = 0;
            const bool dispo = sources.Disponible && sources.Disponible(ad.commande, titre);
            // An unavailable item is stored but bypasses montrer, so it neither counts for the
            // menu nor releases a pending separator.
            if (!dispo) {
                menu.articles.push_back(a);
                continue;
            }
            const QString credit = sources.Credit ? sources.Credit(ad.commande, titre) : QString();
            // The later assignments override this one in turn: the special captions first, then
            // the command number. Those special captions skip LegendeArticle, so its rules for
            // "..." and ^ do not apply to them.
            a.legende = A2::LegendeArticle(md.rang, ad.commande, titre, Ressources::Texte(titre), credit);
            if (ad.commande == 267)
                a.legende = Ressources::Texte(1202) + u' ' + LegendeFenetrePrincipale + QStringLiteral("...");
            if (ad.commande == 455 || (ad.commande >= 536 && ad.commande <= 539) || ad.commande == 570 ||
                ad.commande == 592)
                a.legende = Ressources::TexteParametres(titre, {QStringLiteral("|1"), NomModuleAide(ad.commande)});
            if (numeros) a.legende = QString::number(ad.commande);
            // Availability decides whether the item is shown, this whether it can be clicked: an
            // available command that is not built appears disabled.
            a.actif = construite(ad.commande);
            if (ad.commande == 269 && sources.JeuxOptions) {
                // The option-set list: the head item takes the first file, the others follow it
                // with the commands 901, 902 ...
                const QStringList jeux = sources.JeuxOptions();
                // Entries take consecutive indexes from the head item: with index 4 and three
                // files they get 4, 5 and 6 and the commands 269, 901 and 902. CliquerMenu turns
                // these commands back into positions in the list.
                const int16_t premier = ad.index;
                for (int k = 0; k < jeux.size(); ++k) {
                    Article j = a;
                    j.index = static_cast<int16_t>(premier + k);
                    j.commande = k == 0 ? int16_t{269} : static_cast<int16_t>(900 + k);
                    // The copy inherits the head item's shortcut, which would otherwise belong to
                    // several entries at once.
                    if (k > 0) j.raccourci.clear();
                    j.legende = numeros ? QString::number(j.commande) : OPNEW::TitreFichierOptions(1, jeux[k]);
                    // Compares bare file names without regard to case, so the folder plays no
                    // part. A blank Fichiers[16] ticks nothing.
                    j.coche = QFileInfo(jeux[k]).fileName().toUpper() == Fichiers[16].trimmed().toUpper() &&
                              !Fichiers[16].trimmed().isEmpty();
                    menu.articles.push_back(j);
                    montrer(menu.articles.back());
                }
                // With no file found, the head item is shown as an ordinary item by the lines
                // below.
                if (!jeux.isEmpty()) continue;
            }
            menu.articles.push_back(a);
            montrer(menu.articles.back());
        }
        // A menu of separators or unavailable items alone has a count of 0 and stays hidden. It is
        // still added to the bar, so MenuDe finds it.
        menu.visible = compte > 0;
        if (menu.visible) menu.legende = numeros ? QString::number(md.rang) : Ressources::Texte(md.titre);
        barre.menus.push_back(std::move(menu));
    }

    // The separate text-module product's item, captioned by its owner (by default in the interface
    // language).
    barre.produitTextes.legende =
        ServicesProduitTextes.LibelleMenu ? ServicesProduitTextes.LibelleMenu() : Ressources::Texte(8101);
    barre.produitTextes.visible = true;
    // Enabled only when a handler is installed, the same condition CliquerProduitTextes tests
    // before it calls.
    barre.produitTextes.actif = static_cast<bool>(ServicesProduitTextes.Afficher);

    // Sub-menus get no separator handling; how captions and states are found depends on the array,
    // in three ways.
    for (const MenuDispose& md : disposition.sousMenus) {
        Menu menu;
        menu.tableau = md.tableau;
        menu.groupe = md.groupe;
        menu.parent = md.parent;
        menu.indexParent = md.indexParent;
        for (const ArticleDispose& ad : md.articles) {
            Article a;
            a.index = ad.index;
            a.commande = ad.commande;
            a.raccourci = ad.raccourci;
            int32_t titre = 0;
            // No availability test here: the entries are shown and enabled in any case. Captions
            // are consecutive texts, so index 3 takes text 1191.
            if (md.tableau == QLatin1String("MenPr")) {
                a.legende = numeros ? QString::number(ad.commande) : Ressources::Texte(1188 + ad.index);
                a.visible = a.actif = true;
            } else if (md.tableau == QLatin1String("MenTxt6")) {
                const bool dispo = sources.Disponible && sources.Disponible(ad.commande, titre);
                if (dispo && ad.commande != kAucuneCommande) {
                    QString s = Ressources::Texte(1278);
                    if (LangueCourante == 1) s += QStringLiteral(" v8");
                    a.legende = Ressources::TexteParametres(titre, {QStringLiteral("|1"), s});
                }
                if (numeros) a.legende = QString::number(ad.commande);
                // Visibility follows from the caption, which stays empty for an unavailable
                // command. When numbers are shown, the entry gets a caption and is visible
                // regardless.
                a.visible = !a.legende.isEmpty();
                // Tests the command that a click will run, taken from CommandeMenuTxt6, and not
                // the layout's command, which serves for the caption.
                a.actif = a.visible && construite(A2::CommandeMenuTxt6(ad.index));
            } else {
                // titre keeps its 0 for a command below 1, so such an entry gets no caption and
                // stays hidden.
                const bool dispo = ad.commande >= 1 && sources.Disponible && sources.Disponible(ad.commande, titre);
                if (titre != 0) a.legende = numeros ? QString::number(ad.commande) : Ressources::Texte(titre);
                a.actif = dispo && construite(ad.commande);
                a.visible = titre != 0 && dispo;
            }
            menu.articles.push_back(a);
            menu.visible = menu.visible || a.visible;
        }
        barre.sousMenus.push_back(std::move(menu));
    }
    return barre;
}

}  // namespace BarreMenus

namespace A2 {

// Works in two steps: the caption is chosen by menu rank, kind of command and title, then the dots
// are added and the ^ cut is made. credit matters only in the menu of rank 6, for the module,
// author and user texts.
QString LegendeArticle(int16_t rangMenu, int32_t commande, int32_t titre, const QString& texteTitre,
                       const QString& credit)
{
    QString legende;
    if (rangMenu == 6) {
        if (titre == 4791) {
            legende = Ressources::PartieDeTexte(texteTitre, 1);
        } else if (AS::EstTexteModule(static_cast<int16_t>(commande)) ||
                   AS::EstTexteAuteurs(static_cast<int16_t>(commande)) ||
                   AS::EstTexteUtilisateur(static_cast<int16_t>(commande))) {
            // A credit replaces the whole title; without one the placeholder is removed so that
            // "|1" is not shown. replace changes its string in place, hence the copy of
            // texteTitre.
            legende = credit.isEmpty() ? QString(texteTitre).replace(QStringLiteral("|1"), QString()) : credit;
        } else if (AS::EstTexteStandard(static_cast<int16_t>(commande))) {
            QString s = Ressources::Texte(1278);
            if (LangueCourante == 1) s += QStringLiteral(" v8");
            legende = QString(texteTitre).replace(QStringLiteral("|1"), s);
        } else if (titre == 4087) {
            legende = QString(texteTitre).replace(QStringLiteral("|1"), QStringLiteral(" v8"));
        } else {
            legende = texteTitre;
        }
    } else if (titre == 4205) {
        legende = QString(texteTitre).replace(QStringLiteral("|1"), QStringLiteral("Velmor 11"));
    } else {
        legende = Ressources::PartieDeTexte(texteTitre, 1);
    }
    // "...": every item opens a dialog, but the lists of the menus and the Files and Help menus,
    // unless the command is a date search measured against the natal chart.
    const bool garder = !AS::EstRechercheDatesNatal(static_cast<int16_t>(commande)) &&
                        (AS::EstCommandeListe(static_cast<int16_t>(commande)) || rangMenu == 0 || rangMenu == 9);
    if (!garder && !legende.contains(QStringLiteral("..."))) legende += QStringLiteral("...");
    // The cut comes after the dots, so a caption holding ^ loses them with the rest: "Abc^def"
    // becomes "Abc^def..." and then "Abc".
    const qsizetype chapeau = legende.indexOf(u'^');
    if (chapeau >= 0) legende = legende.left(chapeau);
    return legende;
}

// The position in the list is the item's index: 4 gives 375. Construire and CliquerMenu both call
// this, so the enabled state and the command run agree. An index outside 0 to 8 gives
// kAucuneCommande.
int16_t CommandeMenuTxt6(int16_t index)
{
    static constexpr int16_t kListe[9] = {329, 330, 331, 332, 375, 35, 312, 311, 328};
    return index >= 0 && index <= 8 ? kListe[index] : kAucuneCommande;
}

// Replaces the whole bar, which invalidates pointers to the former menus and items. AppliquerBarre
// comes last, once the bar and the option-set entries are both up to date.
void ConstruireMenus()
{
    BarreMenus::BarreCourante = BarreMenus::Construire(BarreMenus::DispositionLivree(), BarreMenus::SourcesProgramme());
    // The entries of the option-set commands follow the files present.
    GestionOptions::RemplirEntreesJeuxOptions(1);
    OPNEW::MajMenuNouveauJeuOptions();
    OPNEW::MajMenuJeuxOptions();
    if (BarreMenus::AppliquerBarre) BarreMenus::AppliquerBarre();
}

void CliquerProduitTextes()
{
    if (BarreMenus::ServicesProduitTextes.Afficher) BarreMenus::ServicesProduitTextes.Afficher();
}

// Unknown arrays and indexes are ignored, and the globals are left untouched until the item has
// proved usable.
void CliquerMenu(const QString& tableau, int16_t index)
{
    const BarreMenus::Menu* menu = BarreMenus::BarreCourante.MenuDe(tableau);
    if (!menu) return;
    const BarreMenus::Article* article = menu->ArticleDe(index);
    // A disabled item (its command waits, or cannot run now) does nothing, however it was reached.
    if (!article || article->separateur || !article->actif) return;
    // A copy rather than a reference, because a rebuild during the dispatch would destroy the
    // caption inside the article.
    QString libelle = article->legende;
    // DispatcherCommande is given just the caption, so the group and the command must be in these
    // globals before it is called.
    GroupeMenu = menu->groupe;
    CommandeCourante = tableau == QLatin1String("MenTxt6") ? CommandeMenuTxt6(index) : article->commande;
    // These entries go to Arranger instead of the dispatcher; if none is installed, the click only
    // leaves the two globals set.
    if (tableau == QLatin1String("MenPr")) {
        if (ServicesFenetresPrincipales.Arranger) ServicesFenetresPrincipales.Arranger(CommandeCourante);
        return;
    }
    // For the option sets the command gives the offset: 269 selects PremierJeuOptions itself, 902
    // the set two places after it. Other commands leave JeuOptionsCourant alone.
    if (tableau == QLatin1String("Men6")) {
        // The option-set entries are numbered from the head item of the list.
        if (article->commande == 269 || article->commande > 900)
            JeuOptionsCourant =
                static_cast<int16_t>(PremierJeuOptions + (article->commande == 269 ? 0 : article->commande - 900));
        // The command may rebuild the menus (a new option set does), which frees `article`.
        const int32_t commande = article->commande;
        AS::DispatcherCommande(libelle);
        // After a cancelled dialog the local copy is not written and the menus are not rebuilt.
        if (DialogueAnnule) return;
        // The options of the command are kept in the local copy; school presets change the menus.
        OPNEW::LireEcrireFichierOptions(0, OPNEW::CheminCopieOptions(), true);
        if (commande == 272) ConstruireMenus();
        return;
    }
    AS::DispatcherCommande(libelle);
    // Reset after the dispatch, since the command may still need the group while it runs. For the
    // other arrays the group set above stays.
    if (tableau == QLatin1String("Men0")) GroupeMenu = 0;
}

}  // namespace A2

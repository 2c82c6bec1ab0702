// The menus speak the interface language. Every caption of the main menu bar (every item, as if
// every command could run), of its sub-menus, of the text-module product's item and of the popup
// menus is compared with the French caption of the same item. An English, Italian or Spanish
// caption equal to the French one is a French text left untranslated, unless it is a proper name
// or a word both languages write alike (the list below says which, and why); an English caption
// holding a French accent is one too.
#include "common/LangueChargee.h"
#include "core/LigneCommande.h"
#include "shell/BarreMenus.h"
#include "shell/GeometrieFenetre.h"
#include "shell/MenusPopup.h"
#include "shell/TableCommandes.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace essai_langue_menus {

namespace {

// Every caption a user can meet in the menus, by item ("Men1/12 #45": array, index, command).
std::map<QString, QString> Legendes(int16_t langue, const char* code)
{
    LangueChargee chargee(langue, QString::fromLatin1(code));
    EXPECT_TRUE(chargee.charge()) << code;
    CodeDemarrage = 0;
    LegendeFenetrePrincipale = QStringLiteral("Velmor 11 - ") + Ressources::Texte(1004);
    BarreMenus::ServicesProduitTextes = {};

    BarreMenus::Sources sources;
    sources.Disponible = [](int32_t commande, int32_t& titre) {
        const TableCommandes::Ligne* l = TableCommandes::LigneDe(commande);
        titre = l ? l->texte : 0;
        return titre != 0;
    };
    sources.Credit = [](int32_t commande, int32_t titre) { return A2::CreditTexteCommande(commande, titre); };
    sources.JeuxOptions = [] { return QStringList(); };
    const BarreMenus::Barre barre = BarreMenus::Construire(BarreMenus::DispositionLivree(), sources);

    std::map<QString, QString> l;
    for (const auto* liste : {&barre.menus, &barre.sousMenus})
        for (const BarreMenus::Menu& m : *liste) {
            if (!m.legende.isEmpty()) l[m.tableau] = m.legende;
            for (const BarreMenus::Article& a : m.articles)
                if (!a.separateur && !a.legende.isEmpty())
                    l[QStringLiteral("%1/%2 #%3").arg(m.tableau).arg(a.index).arg(a.commande)] = a.legende;
        }
    l[QStringLiteral("text-module product")] = barre.produitTextes.legende;
    // A command's other title under a start code (a lunar return in place of a solar one ...).
    for (const TableCommandes::Ligne& r : TableCommandes::Table())
        if (r.texteVariante != 0)
            l[QStringLiteral("#%1 under start code %2").arg(r.premiere).arg(r.codeVariante)] =
                Ressources::Texte(r.texteVariante);

    for (const MenusPopup::LigneMenu& r : MenusPopup::CatalogueLivre().lignes) {
        const QString cle = QStringLiteral("popup %1/%2").arg(static_cast<int>(r.menu)).arg(r.rang);
        l[cle] = MenusPopup::EvaluerLegende(r.legende);
        if (!r.autre.isEmpty())
            l[cle + QStringLiteral(" (") + r.condition + u')'] = MenusPopup::EvaluerLegende(r.autre);
    }
    return l;
}

// Captions that are the same in French and in another language, with the reason (written without
// their accelerator mark "&" and their closing "...").
const std::map<QString, const char*>& Admis()
{
    static const std::map<QString, const char*> admis = {
        // Names of people, products, places and techniques.
        {QStringLiteral("Alchocoden"), "a technique's name"},
        {QStringLiteral("Almuten"), "a technique's name"},
        {QStringLiteral("Ashtakavargas"), "a Sanskrit name"},
        {QStringLiteral("Shodashvargas"), "a Sanskrit name"},
        {QStringLiteral("Bonatti"), "an author"},
        {QStringLiteral("Trutine"), "a technique's name (English and French alike)"},
        {QStringLiteral("Excel"), "a program"},
        {QStringLiteral("OpenOffice Calc"), "a program (start code 395)"},
        {QStringLiteral("Word"), "a program"},
        {QStringLiteral("www.velmor.com"), "the web site"},
        {QStringLiteral("Astro Couple - Velmor"), "a product of the program"},
        {QStringLiteral("PELWICK"), "an earlier name of the product line"},
        // Words and abbreviations that English, Italian or Spanish write as French does.
        {QStringLiteral("Natal"), "English and Spanish"},
        {QStringLiteral("Natal->"), "English and Spanish"},
        {QStringLiteral("Synastries"), "English"},
        {QStringLiteral("Directions"), "English"},
        {QStringLiteral("Options"), "English"},
        {QStringLiteral("Transits"), "English"},
        {QStringLiteral("Cascade"), "English"},
        {QStringLiteral("Standard"), "English and Italian"},
        {QStringLiteral("Figure"), "English"},
        {QStringLiteral("Aspects"), "English"},
        {QStringLiteral("Triangles"), "English"},
        {QStringLiteral("Zoom"), "English, Italian and Spanish"},
        {QStringLiteral("Psycho"), "English"},
        {QStringLiteral("Min."), "an abbreviation"},
        {QStringLiteral("Deg."), "an abbreviation"},
        {QStringLiteral("Signif."), "an abbreviation"},
        {QStringLiteral("Domi."), "an abbreviation"},
        {QStringLiteral("Techn."), "an abbreviation"},
        {QStringLiteral("Karm."), "an abbreviation"},
        {QStringLiteral("Longi."), "an abbreviation"},
        {QStringLiteral("Antis."), "an abbreviation"},
        {QStringLiteral("//Dom"), "an abbreviation"},
        {QStringLiteral("Nat/Car"), "an abbreviation (Italian and Spanish)"},
        {QStringLiteral("Car/Nat"), "an abbreviation (Italian and Spanish)"},
        {QStringLiteral("N.3/Nat"), "an abbreviation (Spanish)"},
        {QStringLiteral("Niv.3"), "an abbreviation (Spanish)"},
        {QStringLiteral("Niv.2->"), "an abbreviation (Spanish)"},
        {QStringLiteral("Niv.3->"), "an abbreviation (Spanish)"},
    };
    return admis;
}

QString SansMarques(QString legende)
{
    legende.remove(u'&');
    if (legende.endsWith(QStringLiteral("..."))) legende.chop(3);
    return legende;
}

// Letters with the accents French writes and English does not.
const QRegularExpression kAccentsFrancais(QStringLiteral("[éèêëàâçùûüôîïœÉÈÊÀÇÔ]"));

}  // namespace

TEST(LangueMenus, EveryCaptionIsInTheInterfaceLanguage)
{
    const std::map<QString, QString> francais = Legendes(1, "FR");
    // The walk reaches the whole bar: a caption per top menu, the items of every menu.
    ASSERT_GT(francais.size(), 300u);
    // The French captions the English menus once showed.
    EXPECT_EQ(francais.at(QStringLiteral("text-module product")), QStringLiteral("Interprétation des thèmes..."));

    struct Langue { int16_t numero; const char* code; };
    for (const Langue& langue : {Langue{2, "US"}, Langue{3, "IT"}, Langue{4, "SP"}}) {
        SCOPED_TRACE(langue.code);
        const std::map<QString, QString> legendes = Legendes(langue.numero, langue.code);
        EXPECT_EQ(legendes.size(), francais.size());
        QStringList fautes;
        for (const auto& [cle, legende] : legendes) {
            const auto fr = francais.find(cle);
            const bool commeEnFrancais = fr != francais.end() && fr->second == legende &&
                                         legende.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")));
            if (commeEnFrancais && !Admis().count(SansMarques(legende)))
                fautes << cle + QStringLiteral(": \"") + legende + QStringLiteral("\" as in French");
            else if (langue.numero == 2 && legende.contains(kAccentsFrancais))
                fautes << cle + QStringLiteral(": \"") + legende + QStringLiteral("\" has a French accent");
        }
        EXPECT_TRUE(fautes.isEmpty()) << fautes.join(u'\n').toStdString();
    }
}

// The captions the English menus showed in French, as an English user reads them now.
TEST(LangueMenus, EnglishCaptionsOfTheItemsOnceInFrench)
{
    const std::map<QString, QString> l = Legendes(2, "US");
    EXPECT_EQ(l.at(QStringLiteral("text-module product")), QStringLiteral("Chart Interpretation..."));
    QStringList retours, textes;
    for (const auto& [cle, legende] : l) {
        if (cle.endsWith(QStringLiteral("#494"))) retours << legende;
        if (cle.endsWith(QStringLiteral("#558"))) textes << legende;
    }
    EXPECT_EQ(retours, QStringList{QStringLiteral("Solar Return in mundo...")});
    EXPECT_EQ(l.at(QStringLiteral("#494 under start code 189")), QStringLiteral("Lunar Return in mundo"));
    ASSERT_FALSE(textes.isEmpty());
    for (const QString& t : textes) EXPECT_EQ(t, QStringLiteral("Texts - Child's Chart Velmor...")) << t.toStdString();
}

}  // namespace essai_langue_menus

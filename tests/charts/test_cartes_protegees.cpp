// Charts of a protected chart file: whether read by number (a level's chart chosen in the entry)
// or one after another (stepping, statistics, searches), a country given by the number of its
// text (9000 and above) comes back as that country's name, as the chart lists show it.
#include "outils_cartes.h"

#include "charts/FichiersCartes.h"
#include "charts/LigneCarte.h"
#include "core/Restaurer.h"

namespace essai_cartes_protegees {

namespace {

class CartesProtegees : public CartesTest {};

// Canberra's chart, its country written as text 9009 of the language library.
const QString kLigneCanberra =
    QStringLiteral("Bray*Ana,1970061208.15,149E0800,35S1800,9009,Canberra,10E00,F.,,,,");

QString Pays(const QString& ligne) { return ligne.section(u',', 4, 4); }

TEST_F(CartesProtegees, AChartReadByNumberOrInTurnNamesItsCountry)
{
    // The French text 9009 is "Australie #Capitale": its "#" is dropped.
    const QString australie = QStringLiteral("Australie Capitale");
    ASSERT_EQ(QString(Ressources::Texte(9009)).remove(u'#'), australie);
    const Restaurer<QString> programme(DossierProgramme);
    DossierProgramme = dossier.path() + QStringLiteral("/programme/");
    QDir().mkpath(DossierProgramme);
    QFile f(DossierProgramme + QStringLiteral("Celebres.ga_"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        GestFichiersOctets({S0A::ChiffrerLigneProtegee(kLigneReference), S0A::ChiffrerLigneProtegee(kLigneCanberra)}));
    f.close();
    // The user chose the collection under its name in the chart folder.
    const QString vu = DossierCartes + QStringLiteral("Celebres.gam_");

    int32_t n = 1;
    GAM::LireCarteNumero(vu, n);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(Pays(LigneCarteCourante), australie) << LigneCarteCourante.toStdString();
    EXPECT_TRUE(LigneCarteCourante.startsWith(QStringLiteral("Bray*Ana,1970061208.15,149E0800,35S1800,")));

    GAM::LecteurCartes lecteur;
    ASSERT_TRUE(lecteur.ouvrir(vu)) << lecteur.erreur().toStdString();
    QStringList pays;
    while (lecteur.lireSuivante()) pays << Pays(LigneCarteCourante);
    EXPECT_EQ(pays, (QStringList{QStringLiteral("France #Ile-de-France"), australie}));
}

TEST_F(CartesProtegees, OnlyAFourDigitNumberFrom9000AfterTheFourthCommaIsReplaced)
{
    struct Cas {
        const char* quoi;
        QString ligne, attendu;
    };
    const Cas cas[] = {
        {"text 9009", kLigneCanberra,
         QString(kLigneCanberra).replace(QStringLiteral("9009"), QStringLiteral("Australie Capitale"))},
        {"a number below 9000", QString(kLigneCanberra).replace(QStringLiteral("9009"), QStringLiteral("8123")),
         QString(kLigneCanberra).replace(QStringLiteral("9009"), QStringLiteral("8123"))},
        {"three digits", QString(kLigneCanberra).replace(QStringLiteral("9009"), QStringLiteral("900")),
         QString(kLigneCanberra).replace(QStringLiteral("9009"), QStringLiteral("900"))},
        {"the fourth comma at position 8", QStringLiteral("A,1,2,3,9009,Canberra,10E00,F.,,,,"),
         QStringLiteral("A,1,2,3,9009,Canberra,10E00,F.,,,,")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(S0A::DechiffrerLigneProtegee(S0A::ChiffrerLigneProtegee(c.ligne), 2, true), c.attendu);
    }
}

}  // namespace

}  // namespace essai_cartes_protegees

// The recording of one found event into a results record: the value the list shows for each kind
// of label, the whole label of the rectification's house passages, the drop of the angles above a
// right angle for the pairs the charts' aspects take, and the one record left by the primary
// directions of both senses when the converse pass finds again the conjunction of the direct one.
// The angles are those of the aspects themselves (conjunction 0, square 90, opposition 180); the
// labels are the program's own texts (1819 "HOR+", the marks 1077 and 1078).
#include "EssaiFrancais.h"

#include "astro/Aspects.h"
#include "astro/OrbesAspects.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "predictive/Recherche.h"

#include <gtest/gtest.h>

namespace essai_enregistrement_dates {

namespace {

// The search list labels the aspects by their angles (" 090" increasing, "-090" decreasing).
const std::vector<DX::AspectRecherche> kAspects = {
    {QStringLiteral(" 000"), 1, 0.0f},
    {QStringLiteral(" 090"), 4, 90.0f},
    {QStringLiteral("-090"), 4, -90.0f},
    {QStringLiteral(" 180"), 7, 180.0f},
};

DX::Evenement Evenement(double jour, int entree, int16_t cible, int16_t mobile, const QString& libelle,
                        int16_t genre = 0)
{
    DX::Evenement e;
    e.jour = jour;
    e.entreeAspect = entree;
    e.cible = cible;
    e.mobile = mobile;
    e.libelle = libelle;
    e.genre = genre;
    e.second = 12.5f;
    e.evenement = entree >= 0 && size_t(entree) < kAspects.size() ? kAspects[size_t(entree)].code : int16_t(0);
    return e;
}

class EnregistrementDates : public EssaiFrancais {};

}  // namespace

// The value field by the label's last character (the label as stored, its bytes read as Latin-1): "¤" none, "#" the
// angle the caller named, "-" the angle of the current aspect (or a motion event after a motion mark), a motion mark a
// motion event, anything else the angle of the aspect entry (a decreasing square reads 270).
TEST_F(EnregistrementDates, TheValueFollowsTheLabelsLastCharacter)
{
    const Restaurer<int16_t> aspect(AspectCourant);
    const Restaurer<float> angle(AngleAspectCourant);
    const QString R = Ressources::Texte(1078), D = Ressources::Texte(1077);
    const struct {
        QString libelle;
        int entree;
        int16_t aspectCourant;
        float angleAppelant;
        float valeur, second;
        QString lu;   // the label as stored, right-aligned in 4 characters
    } cas[] = {
        {QStringLiteral("PH\u00A4"), -1, 0, 45, 0, 12.5f, QStringLiteral(" PH\u00A4")},
        {QStringLiteral("72#"), -1, 0, 72, 72, 12.5f, QStringLiteral("  72")},
        {QStringLiteral("Sq-"), -1, 4, 0, 90, 12.5f, QStringLiteral("  Sq")},
        {QStringLiteral("Op-"), -1, 7, 0, 180, 12.5f, QStringLiteral("  Op")},
        {u' ' + R + u'-', -1, 4, 0, 9999, 9999, QStringLiteral("   ") + R},
        {u' ' + D, -1, 0, 0, 9999, 9999, QStringLiteral("   ") + D},
        {QStringLiteral("2+"), 2, 4, 0, 270, 12.5f, QStringLiteral("-090")},
        {QStringLiteral("1+"), 1, 4, 0, 90, 12.5f, QStringLiteral(" 090")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "label " << qPrintable(c.libelle));
        DAT1::Enregistreur enregistreur(kAspects, {false, false, false}, 106);
        AspectCourant = c.aspectCourant;
        AngleAspectCourant = c.angleAppelant;
        enregistreur.Enregistrer(Evenement(9000.0, c.entree, 0, 5, c.libelle));
        ASSERT_EQ(enregistreur.enregistrements.size(), 1u);
        const EnregistrementDate& r = enregistreur.enregistrements.front();
        EXPECT_FLOAT_EQ(r.valeur, c.valeur);
        EXPECT_FLOAT_EQ(r.second, c.second);
        EXPECT_EQ(QString::fromLatin1(r.libelle.data(), 4), c.lu);
    }
}

// The house passages of the rectification by transits (kind 2 under command 339) carry the whole
// label "HOR+"; the same kind under another command keeps its label.
TEST_F(EnregistrementDates, TheRectificationsHousePassagesReadHOR)
{
    const Restaurer<int16_t> precedente(CommandePrecedente);
    const struct {
        int16_t commande, genre;
        QString lu;
    } cas[] = {
        {339, 2, Ressources::Texte(1819).right(4).rightJustified(4)},
        {339, 0, QStringLiteral(" 090")},
        {106, 2, QStringLiteral(" 090")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "command " << c.commande << " kind " << c.genre);
        CommandePrecedente = c.commande;
        DAT1::Enregistreur enregistreur(kAspects, {false, false, false}, 106);
        enregistreur.Enregistrer(Evenement(9000.0, 1, 0, 5, QStringLiteral("1+"), c.genre));
        ASSERT_EQ(enregistreur.enregistrements.size(), 1u);
        EXPECT_EQ(enregistreur.enregistrements.front().Libelle(), c.lu);
    }
    EXPECT_EQ(Ressources::Texte(1819), QStringLiteral("HOR+"));
}

// A label naming an angle above 90 degrees is dropped for a pair of points that form one of the
// charts' axes; another pair, or an angle of 90 or less, is recorded.
TEST_F(EnregistrementDates, AnglesAboveARightAngleAreDroppedForTheAxesPairs)
{
    const Restaurer<int16_t> a0(SlotsAspects[0]), a1(SlotsAspects[1]);
    SlotsAspects[0] = SlotsAspects[1] = 0;
    int16_t option = 0, a = -1, b = -1;
    ASP::GetPointsAxe(0, option, a, b);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    ASSERT_TRUE(ASP::EstPaireAspectable(0, a, 0, b)) << "the first axis of the factory options";
    int16_t autre = 0;
    while (autre == a || autre == b || ASP::EstPaireAspectable(0, autre, 0, a)) ++autre;
    const struct {
        QString libelle;
        int16_t cible, mobile;
        size_t gardes;
    } cas[] = {
        {QStringLiteral(" 135"), a, b, 0},  {QStringLiteral("-150"), b, a, 0},
        {QStringLiteral("  90"), a, b, 1},  {QStringLiteral(" 135"), autre, a, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << qPrintable(c.libelle) << " " << c.cible << "/" << c.mobile);
        DAT1::Enregistreur enregistreur(kAspects, {false, false, false}, 106);
        enregistreur.Enregistrer(Evenement(9000.0, -1, c.cible, c.mobile, c.libelle));
        EXPECT_EQ(enregistreur.enregistrements.size(), c.gardes);
    }
}

// The primary directions asked in both senses: the converse pass finding the conjunction (or the
// opposition) of the direct pass between the same two points within a thousandth of a day leaves
// one record, of the command of both senses; a square, a later date or another pair are recorded.
TEST_F(EnregistrementDates, BothSensesOfAPrimaryDirectionMergeIntoOneRecord)
{
    const Restaurer<int16_t> sens(OptInt[44]), methode(OptInt[46]);
    const struct {
        const char* quoi;
        int entree;
        double ecart;
        int16_t cible, mobile;
        int16_t methode;
        std::vector<int16_t> commandes;
    } cas[] = {
        {"conjunction, points exchanged", 0, 0.0005, 4, 0, 0, {112}},
        {"conjunction, same order", 0, 0.0009, 0, 4, 0, {112}},
        {"opposition", 3, 0.0, 4, 0, 0, {112}},
        {"square", 1, 0.0, 4, 0, 0, {110, 111}},
        {"two thousandths of a day later", 0, 0.002, 4, 0, 0, {110, 111}},
        {"another pair", 0, 0.0, 4, 2, 0, {110, 111}},
        {"another method", 0, 0.0, 4, 0, 1, {110, 111}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        OptInt[46] = c.methode;
        DAT1::Enregistreur enregistreur(kAspects, {false, false, false}, 112);
        enregistreur.fusionDeuxSens = true;
        const QString libelle = QString::number(c.entree) + u'+';
        OptInt[44] = 0;
        enregistreur.Enregistrer(Evenement(9000.0, c.entree, 0, 4, libelle));
        OptInt[44] = 1;
        enregistreur.Enregistrer(Evenement(9000.0 + c.ecart, c.entree, c.cible, c.mobile, libelle));
        std::vector<int16_t> commandes;
        for (const EnregistrementDate& r : enregistreur.enregistrements) commandes.push_back(r.commande);
        EXPECT_EQ(commandes, c.commandes);
    }
    // One sense asked: both passes keep their records.
    OptInt[46] = 0;
    DAT1::Enregistreur seul(kAspects, {false, false, false}, 112);
    OptInt[44] = 0;
    seul.Enregistrer(Evenement(9000.0, 0, 0, 4, QStringLiteral("0+")));
    OptInt[44] = 1;
    seul.Enregistrer(Evenement(9000.0, 0, 4, 0, QStringLiteral("0+")));
    EXPECT_EQ(seul.enregistrements.size(), 2u);
}

}  // namespace essai_enregistrement_dates

/*
 * Supplies the template of each condition kind and turns typed thresholds and entry criteria into
 * query text. A fixed table holds the templates, but the current command is looked at first and
 * can override the kind. Input that cannot be used comes back as an empty threshold code, or as
 * false with an empty condition, so callers must test the result before they build on it.
 */
#include "statistics/ModelesConditions.h"

#include "core/Commandes.h"
#include "core/LangueTextes.h"
#include "core/Ressources.h"
#include "texts/Abreviations.h"
#include "core/Vb.h"
#include "core/VbFormat.h"
#include "options/Options.h"

#include <array>

namespace GENSTT {

namespace {

struct ModeleGenre {
    int16_t genre;
    const char* modele;
};

// The templates of the condition kinds 1 to 28; kind 26 has none.
constexpr std::array<ModeleGenre, 27> kModeles{{
    {1, "P+M+"},   {2, "aP+"},    {3, "P+S"},    {4, "P+I"},    {5, "P+R"},    {6, "m+M+"},  {7, "m+S"},
    {8, "m+I"},    {9, "G+M+"},   {10, "G+S"},   {11, "G+I"},   {12, "X+M+"},  {13, "X+S"},  {14, "X+I"},
    {15, "AP+p+"}, {16, "AG+p+"}, {17, "P+p+q+"}, {18, "P+p+S"}, {19, "P+p+M+"}, {20, "1"},  {21, "1"},
    {22, "1"},     {23, "1"},     {24, "1"},     {25, "1"},     {27, "Q+F"},   {28, "1+S"},
}};

}  // namespace

void PreparerCodesScript()
{
    // A table whose first entry is filled is kept as it stands, whatever language it was read in.
    if (TableAbreviations[0].isEmpty())
        GestionShowTextes::InitAbreviations(LangueTextes != 0 ? LangueTextes : LangueCourante);
}

QString GetModeleCondition(int16_t genre, QString& modele)
{
    if (CommandeCourante == 348) {
        modele = QStringLiteral("P+");
        return {};
    }
    if (CommandeCourante == 36 || CommandeCourante == 266) {
        modele = OptInt2[279] == 8 ? QStringLiteral("P+p+") : QStringLiteral("P+");
        return {};
    }
    for (const ModeleGenre& m : kModeles)
        if (m.genre == genre) modele = QString::fromLatin1(m.modele);
    // Kinds 20 to 25 take their digit by offset, so kind 22 gives 2.
    if (genre >= 20 && genre <= 25) return QString(QChar(u'0' + (genre - 20)));
    if (genre == 2 || genre == 15 || genre == 16) return QStringLiteral("a");
    if (genre >= 17 && genre <= 19) return QStringLiteral("m");
    if (genre == 28) return QStringLiteral("s");
    return QStringLiteral("x");
}

QString CodeSeuilForces(int16_t choix, const QString& seuil)
{
    const double v = Vb::Val(seuil);
    switch (choix) {
    case 0:
        if (v <= 0) return QStringLiteral("D-1");
        if (v > 100) return QStringLiteral("D99");
        // Rounding comes before the subtraction: 18.5 goes to the even 18 and gives D17, 100 gives
        // D99.
        return u'D' + Vb::Format(static_cast<double>(Vb::CInt(v) - 1), QStringLiteral("00"));
    case 1: case 2: case 3:
        return QStringLiteral("FO") + QString::number(choix);
    case 4: {
        const int16_t n = Vb::CInt(v);
        if (n < 1 || n > 999) return {};
        // The leading 0 keeps a points code apart from the ranks FO1 to FO3.
        return QStringLiteral("FO0") + Vb::Format(static_cast<double>(n), QStringLiteral("000"));
    }
    default: return {};
    }
}

bool CritereSaisie(int16_t genre, const QString& code, const QString& colonne, const QString& chemin,
                   QString& condition)
{
    condition.clear();
    const auto dangereux = [](const QString& t) { return t.contains(u'"') || t.contains(u':'); };
    // The colon of a drive letter is skipped before the path is tested, as in C:\data; a colon
    // further on is still refused.
    if (dangereux(code) || (genre == 25 && dangereux(chemin.mid(chemin.size() > 1 && chemin[1] == u':' ? 2 : 0))))
        return false;
    if (genre >= 20 && genre <= 23) {
        condition = u'@' + QString(QChar(u'0' + (genre - 20))) + u'=' + (code + QStringLiteral("..")).left(2);
        return true;
    }
    if (genre == 24) {
        condition = QStringLiteral("@4\"") + code + QStringLiteral("\"\"\"");
        return true;
    }
    if (genre == 25) {
        const double c = Vb::Val(colonne);
        // A two-character code and column 3 end the query in 02, 0000, 03 and then the code.
        condition = QStringLiteral("@5\"") + chemin + u'"' +
                    Vb::Format(static_cast<double>(code.size()), QStringLiteral("00")) + QStringLiteral("0000") +
                    Vb::Format(static_cast<double>(Vb::CInt(c)), QStringLiteral("00")) + code;
        return true;
    }
    return false;
}

}  // namespace GENSTT

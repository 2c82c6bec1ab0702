#include "shell/GestionLangue.h"

#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/RegKeys.h"
#include "core/Ressources.h"
#include "core/Vb.h"

#include <QDir>
#include <array>

namespace GestionLangue {
namespace {

constexpr std::array<const char16_t*, 7> kCodes = {u"XX", u"FR", u"US", u"IT", u"SP", u"DE", u"AR"};

bool FichierPresent(const QString& motif)
{
    const QDir d(DossierProgramme);
    return !d.entryList({motif}, QDir::Files).isEmpty();
}

// Guess from the help and sample files the installation put in the program folder.
int16_t DevinerLangue()
{
    struct Indice { int16_t langue; const char* aide; const char* exemple; };
    static const Indice kIndices[] = {
        {1, "AideGen.*", "Clients.gam"},
        {3, "Aiuto.*", "Clienti.gam"},
        {2, "Help.*", "Customers.gam"},
        {4, "AyudaGen.*", "Clientes.gam"},
    };
    for (const Indice& i : kIndices)
        if (FichierPresent(QString::fromLatin1(i.aide)) || FichierPresent(QString::fromLatin1(i.exemple)))
            return i.langue;
    return 2;
}

bool FichierTexteExiste(const QString& code)
{
    return FichierPresent(QStringLiteral("HlvTxt") + code + QStringLiteral(".*"));
}

}  // namespace

QString CodeLangue(int16_t langue)
{
    if (langue < 0 || langue >= static_cast<int16_t>(kCodes.size())) return QString();
    return QString::fromUtf16(kCodes[langue]);
}

int16_t IndexLangue(const QString& code)
{
    const QString c = code.toUpper();
    for (size_t i = 1; i < kCodes.size(); ++i)
        if (c == QString::fromUtf16(kCodes[i])) return static_cast<int16_t>(i);
    return 0;
}

void ChoisirLangue()
{
    const QString stocke = RegKeys::LireOption(QStringLiteral("Language"));
    const double valeur = Vb::Val(stocke);
    int16_t langue = valeur > 0 ? Vb::CInt(valeur) : IndexLangue(stocke.trimmed());
    if (langue == 0) langue = DevinerLangue();

    // Switches are searched case-sensitively in the command line as typed.
    static const struct { const char* commutateur; int16_t langue; } kCommutateurs[] = {
        {"/FR", 1}, {"/US", 2}, {"/IT", 3}, {"/SP", 4}, {"/AR", 6}, {"/XX", 0},
    };
    for (const auto& c : kCommutateurs)
        if (LigneCommande.contains(QString::fromLatin1(c.commutateur), Qt::CaseSensitive)) {
            langue = c.langue;
            break;
        }

    LangueCourante = langue;
    CodeLangueTexte = CodeLangue(langue);
    LangueTextes = LangueTextesDemarrage = langue;

    if (CodeDemarrage == 252 && !FichierTexteExiste(CodeLangue(LangueTextesDemarrage))) {
        LangueTextesDemarrage = 2;
        if (!FichierTexteExiste(QStringLiteral("US"))) LangueTextesDemarrage = 0;
    }

    Ressources::ChargerLangue(true);
    RegKeys::EcrireOption(QStringLiteral("Language"), CodeLangue(LangueCourante));
    SeparateurDeuxPoints = LangueCourante == 2 ? QStringLiteral(":") : QStringLiteral(" :");
}

}  // namespace GestionLangue

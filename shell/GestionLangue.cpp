#include "shell/GestionLangue.h"

#include "core/Dossiers.h"
#include "core/LangueEnvironnement.h"
#include "core/LigneCommande.h"
#include "core/PostMenuGestion.h"
#include "core/RegKeys.h"
#include "core/Ressources.h"
#include "core/Vb.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <array>
#include <memory>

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

// Qt's own translations in use (none before the first choice).
std::unique_ptr<QTranslator> g_traductionsQt;

// The language code Qt names its translation files with, for an interface language.
QString CodeLangueQt(int16_t langue)
{
    switch (langue) {
    case 1: return QStringLiteral("fr");
    case 2: return QStringLiteral("en");
    case 3: return QStringLiteral("it");
    case 4: return QStringLiteral("es");
    default: return QString();
    }
}

}  // namespace

int16_t LangueEnvironnement() { return LangueSysteme::LangueEnvironnement(); }

bool ChargerTraductionsQt()
{
    if (g_traductionsQt) {
        QCoreApplication::removeTranslator(g_traductionsQt.get());
        g_traductionsQt.reset();
    }
    const QString code = CodeLangueQt(LangueCourante);
    if (code.isEmpty() || !QCoreApplication::instance()) return false;
    auto traductions = std::make_unique<QTranslator>();
    if (!traductions->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    if (!QCoreApplication::installTranslator(traductions.get())) return false;
    g_traductionsQt = std::move(traductions);
    return true;
}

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
    // The stored setting first: the language chosen in the tools program, or the one this
    // program started in last time. A first start takes the language the environment names,
    // else a guess from the program folder's files; the choice is then stored, so that the next
    // starts keep it until the user chooses another one in the tools program.
    RegKeys::RenommerOption(QStringLiteral("language"), QStringLiteral("Language"));
    const QString stocke = RegKeys::LireOption(QStringLiteral("Language"));
    const double valeur = Vb::Val(stocke);
    int16_t langue = valeur > 0 ? Vb::CInt(valeur) : IndexLangue(stocke.trimmed());
    if (langue == 0) langue = LangueEnvironnement();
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
    // The frame captions end as the language writes them from the first window on (English: no
    // blank before the colon), not only once a chart's dialog has opened.
    PostMenuGestion::DefinirSuffixeLibelle(langue == 2);

    if (CodeDemarrage == 252 && !FichierTexteExiste(CodeLangue(LangueTextesDemarrage))) {
        LangueTextesDemarrage = 2;
        if (!FichierTexteExiste(QStringLiteral("US"))) LangueTextesDemarrage = 0;
    }

    Ressources::ChargerLangue(true);
    ChargerTraductionsQt();
    RegKeys::EcrireOption(QStringLiteral("Language"), CodeLangue(LangueCourante));
    AppliquerSeparateurDeuxPoints();
}

void AppliquerSeparateurDeuxPoints()
{
    SeparateurDeuxPoints = LangueCourante == 2 ? QStringLiteral(":") : QStringLiteral(" :");
}

}  // namespace GestionLangue

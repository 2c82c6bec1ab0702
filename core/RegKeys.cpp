/*
 * Stores and reads named text values through QSettings, addressed by registry-style paths. Each
 * access splits the path with Decouper, opens its own QSettings with Ouvrir and drops it on
 * return, so no store stays open between calls. The option functions apply the same steps to the
 * fixed Options key, converting typed values to text first.
 */
#include "core/RegKeys.h"

#include "core/Vb.h"

#include <QSettings>
#include <QStringList>
#include <memory>

namespace RegKeys {
namespace {

struct Emplacement {
    QString organisation;
    QString application;
    QString groupe;   // the rest of the key path, "/"-separated
    bool valide = false;
};

// "Software\Org\App\Group..." -> organisation, application and group.
Emplacement Decouper(const QString& cle)
{
    // Empty parts are dropped, so doubled or trailing backslashes do not matter:
    // "Software\Org\App\A\B" gives Org, App and the group "A/B". Without the "Software" prefix the
    // result is the same.
    QStringList parties = cle.split(u'\\', Qt::SkipEmptyParts);
    Emplacement e;
    if (!parties.isEmpty() && parties.first().compare(QStringLiteral("Software"), Qt::CaseInsensitive) == 0)
        parties.removeFirst();
    // Organisation and application are both required; a shorter path returns with valide still
    // false.
    if (parties.size() < 2) return e;
    e.organisation = parties.takeFirst();
    e.application = parties.takeFirst();
    e.groupe = parties.join(u'/');
    e.valide = true;
    return e;
}

std::unique_ptr<QSettings> Ouvrir(Racine racine, const Emplacement& e)
{
    const auto portee = racine == Racine::HKEY_LOCAL_MACHINE ? QSettings::SystemScope : QSettings::UserScope;
    // QSettings falls back by default, so a read in the user scope can also find a value set for
    // the whole organisation or system.
    auto s = std::make_unique<QSettings>(QSettings::NativeFormat, portee, e.organisation, e.application);
    if (!e.groupe.isEmpty()) s->beginGroup(e.groupe);
    return s;
}

}  // namespace

bool EcrireRegistre(Racine racine, const QString& cle, const QString& nom, const QString& valeur)
{
    // The machine-wide root is never written by this program.
    if (racine == Racine::HKEY_LOCAL_MACHINE) return false;
    const Emplacement e = Decouper(cle);
    if (!e.valide || nom.isEmpty()) return false;
    auto s = Ouvrir(racine, e);
    if (!s->isWritable()) return false;
    // The blank lets a reader tell a text stored empty, read back as " ", from a missing value,
    // read back as an empty string.
    s->setValue(nom, valeur.isEmpty() ? QStringLiteral(" ") : valeur);
    // setValue only changes the copy in memory; sync writes it out, so status is meaningful only
    // afterwards.
    s->sync();
    return s->status() == QSettings::NoError;
}

bool SupprimerValeur(const QString& cle, const QString& nom)
{
    const Emplacement e = Decouper(cle);
    if (!e.valide || nom.isEmpty()) return false;
    auto s = Ouvrir(Racine::HKEY_CURRENT_USER, e);
    s->remove(nom);
    s->sync();
    return s->status() == QSettings::NoError;
}

QString LireRegistre(Racine racine, const QString& cle, const QString& nom)
{
    const Emplacement e = Decouper(cle);
    if (!e.valide || nom.isEmpty()) return QString();
    // A read opens the store read-only; it never needs the right to write.
    auto s = Ouvrir(racine, e);
    if (s->status() != QSettings::NoError) return QString();
    const QVariant v = s->value(nom);
    if (!v.isValid()) return QString();
    // The type depends on the store: a Windows DWORD arrives as an integer and is returned in
    // hexadecimal notation, 16 as "&h10", while an INI file gives strings.
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return QStringLiteral("&h") + Vb::Hex(v.toLongLong());
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        QString t = v.toString();
        // A text above 1023 characters counts as unreadable, and a shorter one ends at its first
        // null character.
        if (t.size() > 1023) return QString();
        const auto nul = t.indexOf(QChar(0));
        return nul < 0 ? t : t.left(nul);
    }
    case QMetaType::QStringList:
        return QString();
    default:
        return v.canConvert<QString>() ? v.toString() : QString();
    }
}

void EcrireOption(const QString& nom, const QVariant& valeur)
{
    QString texte;
    // Numbers and booleans are converted here because QVariant would write "true" where the stored
    // form is "True".
    switch (valeur.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        texte = Vb::CStr(valeur.toDouble());
        break;
    case QMetaType::Bool:
        texte = valeur.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        break;
    default:
        texte = valeur.toString();
    }
    EcrireRegistre(Racine::HKEY_CURRENT_USER, kCleOptions, nom, texte);
}

QString LireOption(const QString& nom) { return LireRegistre(Racine::HKEY_CURRENT_USER, kCleOptions, nom); }

void RenommerOption(const QString& ancien, const QString& nom)
{
    // With equal names the removal below would delete the value itself.
    if (ancien == nom) return;
    const Emplacement e = Decouper(kCleOptions);
    auto s = Ouvrir(Racine::HKEY_CURRENT_USER, e);
    if (!s->contains(ancien)) return;
    // A value already under the new name wins; the old entry is removed in both cases.
    if (!s->contains(nom)) s->setValue(nom, s->value(ancien));
    s->remove(ancien);
    s->sync();
}

void EcrireTaillePoliceEcran(float& pourcentage)
{
    // Rounding comes before the range test: 120.5 becomes 120 and is kept, 121 falls back to 100.
    double p = Vb::ArrondiBanquier(pourcentage);
    if (p < 80 || p > 120) p = 100;
    pourcentage = static_cast<float>(p);
    EcrireOption(QStringLiteral("Size Screen Font"), QString::number(static_cast<int>(p)));
}

}  // namespace RegKeys

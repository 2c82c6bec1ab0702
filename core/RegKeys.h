#pragma once
// The settings store that stands in for the registry. Keys keep their registry paths
// ("Software\VELMOR\Velmor11\Options"); on Linux they live in an INI file under the XDG
// config folder, on Windows in the same registry key. Every value is a string.

#include <QString>
#include <QVariant>

namespace RegKeys {

// The two roots. The machine root is read-only for this program.
enum class Racine { HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE };

inline const QString kCleProduit = QStringLiteral("Software\\VELMOR\\Velmor11");
inline const QString kCleOptions = kCleProduit + QStringLiteral("\\Options");
inline const QString kCleInstal = kCleProduit + QStringLiteral("\\Instal");
inline const QString kCleVilles = QStringLiteral("Software\\VELMOR\\VelmorCities");

// Writes a string value; an empty text is stored as " ". True when written.
bool EcrireRegistre(Racine racine, const QString& cle, const QString& nom, const QString& valeur);
// Removes a value of the user's root. True when it is gone (or was never there).
bool SupprimerValeur(const QString& cle, const QString& nom);
// Reads a value as text; empty when the key or value is missing or cannot be read.
QString LireRegistre(Racine racine, const QString& cle, const QString& nom);

// The same under the product's "Options" key.
void EcrireOption(const QString& nom, const QVariant& valeur);
QString LireOption(const QString& nom);

// A value of the "Options" key stored under another spelling by an older version (the store's
// names are case-sensitive on Linux): when `nom` holds nothing and `ancien` holds a value, the
// value moves to `nom` and `ancien` is removed. Read once: later calls find nothing to move.
void RenommerOption(const QString& ancien, const QString& nom);

// Bounds the screen-font percentage (banker's rounding; outside 80..120 gives 100), stores it
// as "Size Screen Font" and leaves the stored value in its argument.
void EcrireTaillePoliceEcran(float& pourcentage);

}  // namespace RegKeys

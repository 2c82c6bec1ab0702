#pragma once
// E-mail of results: the checks of what the user types (addresses, port, subject), the provider
// table that proposes a server from the sender's address, the message (an HTML body and one
// attachment) and its sending over SMTP with TLS (implicit on port 465, STARTTLS required on any
// other port, certificates verified; the password is never sent before TLS).

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

namespace Courriel {

// An attachment above this size may be refused by some providers: the user is warned.
inline constexpr qint64 kTailleAvertissement = 9'500'000;

// An address as the dialog accepts it: an "@" after at least one character and a "." after the
// "@"; no blank, no control character (a line break would add a header).
bool AdresseValide(const QString& adresse);
// A subject or an address holding a carriage return or a line feed is refused.
bool SansSautDeLigne(const QString& texte);

// ---- Providers -----------------------------------------------------------------------------------
struct Fournisseur {
    QString domaine;   // lower case
    QString regle;     // "smtp", "mail" or a fixed server name
    int port = 0;
};
// Reads the provider table (domain, rule, port separated by tabs; "#" comments). A faulty line
// stops the reading: `erreur` says which and why, and the rows read before it are not returned.
QList<Fournisseur> LireFournisseurs(const QString& texte, QString* erreur = nullptr);
// The table the guesses use (the program loads it from its data folder at start-up).
void DefinirFournisseurs(QList<Fournisseur> table);
bool ChargerFournisseurs(const QString& chemin, QString* erreur = nullptr);
// The server proposed for an address ("?" when its domain is not in the table) and its port (25
// when not). The domain is what follows the first "@", compared without case.
QString ServeurSmtp(const QString& adresse);
int PortSmtp(const QString& adresse);
// The port typed: its value rounded; 25 when empty, not a number, 0 or outside 1..65535.
int PortDepuisTexte(const QString& texte);

// ---- The message ---------------------------------------------------------------------------------
// The body as HTML: the text escaped, each line break ("\r\n", "\n" or "\r") a "<br>".
QString CorpsHtml(const QString& texte);
// The attachment's name as it travels: the characters a file name may hold on every system.
QString NomPieceJointe(const QString& nom);

struct Envoi {
    QString expediteur;
    QString motDePasse;
    QString destinataire;
    QString sujet;
    QString corps;          // plain text, sent as HTML
    QString pieceJointe;    // path of the file to attach; empty or missing: none
    QString serveur;        // empty: the one proposed for the sender's address
    int port = 25;
    // Certificates trusted besides the system's (a test's own authority); empty: the system's.
    QString autorites;
    int delaiSecondes = 120;
};
// The whole message in MIME form (CR LF line ends): headers with the subject and the names in
// UTF-8, the HTML body, the attachment in base64. `date` and `identifiant` make it repeatable.
QByteArray ComposerMessage(const Envoi& e, const QByteArray& piece, const QString& date, const QString& identifiant);

struct Resultat {
    int code = 0;            // 0 sent; 1 no server known; otherwise the transfer's error number
    QString description;     // the transfer's own words for an error
};
Resultat EnvoyerMessage(const Envoi& e);

}  // namespace Courriel

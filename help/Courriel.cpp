/*
 * Composes a message with an optional attachment and sends it by SMTP through libcurl, and finds a
 * sender's server and port in a table of providers. ChargerFournisseurs fills that table, one for
 * the whole program, and has to run before the lookups, which otherwise answer "?" and 25.
 * EnvoyerMessage checks what was typed, reads the attachment, has ComposerMessage build the whole
 * message in memory, then lets libcurl fetch it through Lire. A result code of 0 means sent, 1
 * with no text that no server is known, and the others are libcurl's own.
 */
#include "help/Courriel.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

#include <curl/curl.h>

#include <cmath>
#include <mutex>

namespace Courriel {

namespace {

QList<Fournisseur>& Table()
{
    static QList<Fournisseur> table;
    return table;
}

QString Domaine(const QString& adresse)
{
    // Without an @ the whole text is taken as the domain, so a bare domain can be looked up too.
    const qsizetype a = adresse.indexOf(u'@');
    return (a < 0 ? adresse : adresse.mid(a + 1)).trimmed().toLower();
}

// The pointer leads into the shared table and holds until DefinirFournisseurs replaces it.
const Fournisseur* Trouver(const QString& adresse)
{
    const QString d = Domaine(adresse);
    for (const Fournisseur& f : Table())
        if (f.domaine.compare(d, Qt::CaseInsensitive) == 0) return &f;
    return nullptr;
}

// A header value in UTF-8 (RFC 2047 "B" encoding) when it is not plain ASCII.
QByteArray EnTete(const QString& valeur)
{
    // Control characters count as not ASCII, so a line break would be encoded rather than begin a
    // new header line.
    bool ascii = true;
    for (QChar c : valeur)
        if (c.unicode() < 32 || c.unicode() > 126) ascii = false;
    if (ascii) return valeur.toLatin1();
    return "=?UTF-8?B?" + valeur.toUtf8().toBase64() + "?=";
}

QByteArray Base64EnLignes(const QByteArray& octets)
{
    const QByteArray b = octets.toBase64();
    QByteArray r;
    // MIME allows 76 characters a line. 100 bytes give 136 characters, cut into 76 and 60, and the
    // 140 reserved here just hold them with their two line ends.
    r.reserve(b.size() + b.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < b.size(); i += 76) r += b.mid(i, 76) + "\r\n";
    return r;
}

struct Lecture {
    QByteArray donnees;
    qsizetype position = 0;
};

size_t Lire(char* tampon, size_t taille, size_t nombre, void* utilisateur)
{
    auto* l = static_cast<Lecture*>(utilisateur);
    // position keeps the place between two calls; once nothing is left, the 0 returned tells
    // libcurl that the message has ended.
    const size_t reste = size_t(l->donnees.size() - l->position);
    const size_t n = std::min(reste, taille * nombre);
    if (n > 0) {
        memcpy(tampon, l->donnees.constData() + l->position, n);
        l->position += qsizetype(n);
    }
    return n;
}

}  // namespace

bool SansSautDeLigne(const QString& texte)
{
    return !texte.contains(u'\r') && !texte.contains(u'\n');
}

bool AdresseValide(const QString& adresse)
{
    for (QChar c : adresse)
        if (c.isSpace() || c.unicode() < 32 || c == u'<' || c == u'>' || c == u',' || c == u';') return false;
    const qsizetype a = adresse.indexOf(u'@');
    if (a < 1) return false;
    return adresse.indexOf(u'.', a + 1) > a;
}

// Takes the list whole or not at all: the first faulty line gives an empty table and a message
// with its number, blank lines and comments counted.
QList<Fournisseur> LireFournisseurs(const QString& texte, QString* erreur)
{
    QList<Fournisseur> table;
    const QStringList lignes = texte.split(u'\n');
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        QString ligne = lignes[i];
        if (ligne.endsWith(u'\r')) ligne.chop(1);
        if (ligne.trimmed().isEmpty() || ligne.startsWith(u'#')) continue;
        const QStringList champs = ligne.split(u'\t');
        auto faute = [&](const QString& pourquoi) {
            if (erreur) *erreur = QStringLiteral("line %1: %2").arg(i + 1).arg(pourquoi);
            return QList<Fournisseur>{};
        };
        if (champs.size() != 3) return faute(QStringLiteral("three fields separated by tabs expected"));
        Fournisseur f;
        f.domaine = champs[0].trimmed().toLower();
        f.regle = champs[1].trimmed();
        bool ok = false;
        f.port = champs[2].trimmed().toInt(&ok);
        // Two labels at least, so "localhost" fails; a rule written "SMTP" fails too, as the two
        // keywords are compared in lower case.
        static const QRegularExpression kNom(
            QStringLiteral("^[a-z0-9]([a-z0-9-]*[a-z0-9])?(\\.[a-z0-9]([a-z0-9-]*[a-z0-9])?)+$"));
        if (!kNom.match(f.domaine).hasMatch()) return faute(QStringLiteral("the domain is not a domain name"));
        if (f.regle != u"smtp" && f.regle != u"mail" && !kNom.match(f.regle.toLower()).hasMatch())
            return faute(QStringLiteral("the server rule is neither smtp, mail nor a server name"));
        if (!ok || f.port < 1 || f.port > 65535)
            return faute(QStringLiteral("the port is not a number from 1 to 65535"));
        for (const Fournisseur& autre : table)
            if (autre.domaine == f.domaine) return faute(QStringLiteral("the domain is listed twice"));
        table.append(f);
    }
    if (erreur) erreur->clear();
    return table;
}

void DefinirFournisseurs(QList<Fournisseur> table) { Table() = std::move(table); }

bool ChargerFournisseurs(const QString& chemin, QString* erreur)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        if (erreur) *erreur = QStringLiteral("%1: %2").arg(chemin, f.errorString());
        return false;
    }
    if (f.size() > 1'000'000) {
        if (erreur) *erreur = QStringLiteral("%1: too large").arg(chemin);
        return false;
    }
    QString faute;
    QList<Fournisseur> table = LireFournisseurs(QString::fromUtf8(f.readAll()), &faute);
    if (!faute.isEmpty()) {
        if (erreur) *erreur = chemin + QStringLiteral(", ") + faute;
        return false;
    }
    // Reached only once the whole file has been read without fault, so a failed load leaves the
    // former table in use.
    DefinirFournisseurs(std::move(table));
    return true;
}

QString ServeurSmtp(const QString& adresse)
{
    const Fournisseur* f = Trouver(adresse);
    if (!f) return QStringLiteral("?");
    if (f->regle == u"smtp" || f->regle == u"mail") return f->regle + u'.' + f->domaine;
    return f->regle;
}

int PortSmtp(const QString& adresse)
{
    const Fournisseur* f = Trouver(adresse);
    return f ? f->port : 25;
}

int PortDepuisTexte(const QString& texte)
{
    bool ok = false;
    const double v = texte.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return 25;
    // Decimals are rounded: "587.4" gives 587, while "0.4" gives 0 and falls back to 25.
    const double arrondi = std::nearbyint(v);
    if (arrondi < 1 || arrondi > 65535) return 25;
    return int(arrondi);
}

QString CorpsHtml(const QString& texte)
{
    // Escaping comes before the break tags are put in, or they would be escaped themselves. The
    // pair "\r\n" is reduced before the lone "\r", or one line end would give two breaks.
    QString t = texte.toHtmlEscaped();
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    t.replace(u'\n', QStringLiteral("<br>"));
    return t;
}

QString NomPieceJointe(const QString& nom)
{
    QString r;
    for (QChar c : QFileInfo(nom).fileName())
        r += (c.unicode() < 32 || QStringLiteral("\\/:*?\"<>|").contains(c)) ? u'_' : c;
    // Trimming and the removal of leading dots may leave nothing, as with "..", and the fallback
    // name then serves.
    r = r.trimmed();
    while (r.startsWith(u'.')) r.remove(0, 1);
    if (r.isEmpty()) r = QStringLiteral("Velmor");
    return r.left(120);
}

QByteArray ComposerMessage(const Envoi& e, const QByteArray& piece, const QString& date, const QString& identifiant)
{
    // The bodies are base64, whose alphabet has no underscore, so this boundary cannot turn up
    // inside a part.
    const QByteArray limite = "=_Velmor_" + identifiant.toLatin1();
    QByteArray m;
    m += "From: <" + e.expediteur.toUtf8() + ">\r\n";
    m += "To: <" + e.destinataire.toUtf8() + ">\r\n";
    m += "Subject: " + EnTete(e.sujet) + "\r\n";
    m += "Date: " + date.toLatin1() + "\r\n";
    const QString domaine = Domaine(e.expediteur);
    m += "Message-ID: <" + identifiant.toLatin1() + "@" +
         (domaine.isEmpty() ? QByteArray("velmor.invalid") : domaine.toUtf8()) + ">\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: multipart/mixed; boundary=\"" + limite + "\"\r\n\r\n";
    m += "--" + limite + "\r\n";
    m += "Content-Type: text/html; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    const QString html = QStringLiteral("<html><body>") + CorpsHtml(e.corps) + QStringLiteral("</body></html>");
    m += Base64EnLignes(html.toUtf8());
    if (!e.pieceJointe.isEmpty()) {
        const QByteArray nom = EnTete(NomPieceJointe(e.pieceJointe));
        m += "--" + limite + "\r\n";
        m += "Content-Type: application/octet-stream; name=\"" + nom + "\"\r\n";
        m += "Content-Transfer-Encoding: base64\r\n";
        m += "Content-Disposition: attachment; filename=\"" + nom + "\"\r\n\r\n";
        m += Base64EnLignes(piece);
    }
    m += "--" + limite + "--\r\n";
    return m;
}

Resultat EnvoyerMessage(const Envoi& entree)
{
    Envoi e = entree;
    if (e.serveur.trimmed().isEmpty()) e.serveur = ServeurSmtp(e.expediteur);
    e.serveur = e.serveur.trimmed();
    if (e.serveur == u"?" || e.serveur.isEmpty()) return {1, QString()};
    // What the user typed never becomes a header or an SMTP command of its own.
    if (!AdresseValide(e.expediteur) || !AdresseValide(e.destinataire) || !SansSautDeLigne(e.sujet))
        return {int(CURLE_BAD_FUNCTION_ARGUMENT), QStringLiteral("invalid address or subject")};
    // No slash, colon or @ can pass, so the name cannot alter the rest of the URL built below.
    static const QRegularExpression kServeur(QStringLiteral("^[A-Za-z0-9.-]+$"));
    if (!kServeur.match(e.serveur).hasMatch())
        return {int(CURLE_URL_MALFORMAT), QStringLiteral("invalid server name")};

    QByteArray piece;
    if (!e.pieceJointe.isEmpty() && QFileInfo(e.pieceJointe).isFile()) {
        QFile f(e.pieceJointe);
        if (!f.open(QIODevice::ReadOnly)) return {int(CURLE_READ_ERROR), f.errorString()};
        piece = f.readAll();
    } else {
        // A missing file does not stop the message: the name is cleared and ComposerMessage leaves
        // the part out.
        e.pieceJointe.clear();
    }
    // Base 36 and a dot give characters fit for both the boundary and the Message-ID.
    const QString identifiant = QString::number(QDateTime::currentMSecsSinceEpoch(), 36) + u'.' +
                                QString::number(QRandomGenerator::global()->generate64(), 36);
    Lecture lecture{ComposerMessage(e, piece, QDateTime::currentDateTime().toString(Qt::RFC2822Date), identifiant)};

    // libcurl wants its global set-up done once, ahead of the first handle; call_once holds even
    // for several threads.
    static std::once_flag init;
    std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* c = curl_easy_init();
    if (!c) return {int(CURLE_FAILED_INIT), QStringLiteral("no transfer")};
    // Port 465 speaks TLS from the first byte; on any other port STARTTLS is required before the
    // login, so the password never travels in clear.
    const QByteArray url = (e.port == 465 ? QStringLiteral("smtps://%1:%2") : QStringLiteral("smtp://%1:%2"))
                               .arg(e.serveur).arg(e.port).toUtf8();
    const QByteArray utilisateur = e.expediteur.toUtf8(), motDePasse = e.motDePasse.toUtf8();
    const QByteArray de = "<" + e.expediteur.toUtf8() + ">", a = "<" + e.destinataire.toUtf8() + ">";
    const QByteArray autorites = e.autorites.toUtf8();
    // libcurl does not copy this list, nor lecture and erreur, so they have to live until
    // curl_easy_perform returns.
    curl_slist* destinataires = curl_slist_append(nullptr, a.constData());
    char erreur[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    // The certificate must come from an accepted authority, and the 2 below has its name match the
    // server's.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!autorites.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, autorites.constData());
    curl_easy_setopt(c, CURLOPT_USERNAME, utilisateur.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, motDePasse.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, de.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, destinataires);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &Lire);
    curl_easy_setopt(c, CURLOPT_READDATA, &lecture);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(lecture.donnees.size()));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 30L);
    // libcurl reads 0 as no limit at all, so the floor of 5 seconds turns a delay of 0 into a
    // short one. The limit covers the whole exchange, connecting included.
    curl_easy_setopt(c, CURLOPT_TIMEOUT, long(std::max(5, e.delaiSecondes)));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erreur);
    const CURLcode code = curl_easy_perform(c);
    curl_slist_free_all(destinataires);
    curl_easy_cleanup(c);
    if (code == CURLE_OK) return {0, QString()};
    // The buffer holds the more detailed text but may stay empty, in which case the general one
    // for the code is used.
    const QString description = erreur[0] ? QString::fromUtf8(erreur) : QString::fromUtf8(curl_easy_strerror(code));
    return {int(code), description};
}

}  // namespace Courriel

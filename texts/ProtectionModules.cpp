/*
 * Turns plain module lines into protected ones with one yes/no state carried from line to line.
 * ConvertirSourceModule starts outside the protected stretch and hands the lines, in file order,
 * to ConvertirLigneSource, which appends up to three lines for one and returns the state for the
 * next. A line fed out of order would be judged by the wrong state. TranscoderFichierTexte keeps
 * no state and enciphers whole lines, keys included.
 */
#include "texts/ProtectionModules.h"

#include "core/Blowfish.h"
#include "core/Messages.h"
#include "texts/Brouilleur.h"
#include "texts/LectureClef.h"
#include "texts/ModulesTexte.h"

namespace GestionRTF {

namespace {

QString Proteger(bool chiffre, const QString& ligne)
{
    QString t = ligne;
    return chiffre ? Blowfish::ChiffrerTexteHex(true, t) : NumCry::BrouillerTexte(true, t);
}

}  // namespace

bool ConvertirLigneSource(bool chiffre, QStringList& sortie, bool etat, const QString& source, QString* erreur)
{
    QString ligne = source;
    qsizetype u = ligne.indexOf(u'_');
    if (u >= 0) {
        ligne.replace(QStringLiteral("\\'b0"), QStringLiteral("\u00B0"));
        // The replacement turns four characters into one, so the underscore's position has to be
        // looked up again.
        u = ligne.indexOf(u'_');
        if (u + 1 < ligne.size() && ligne[u + 1] == u'_')
            u = -1;
    }
    if (u < 0) {
        sortie.append(etat ? Proteger(chiffre, ligne) : ligne);
        return etat;
    }
    if (u > 0) {
        const QString avant = ligne.left(u);
        sortie.append(etat ? Proteger(chiffre, avant) : avant);
        ligne = ligne.mid(u);
    }
    const QString k = RtfVersTexte(true, ligne);
    if (!ligne.startsWith(QStringLiteral("_ ")) && k != ligne.left(k.size())) {
        if (erreur)
            *erreur = ligne + QStringLiteral("\r\n") + k;
        return etat;
    }
    sortie.append(k);
    bool nouvelEtat = etat;
    // The new state already rules the rest of this same line: text behind the comment key is
    // protected, text behind the end marker stays plain.
    if (PositionMarqueFin(k) > 0)
        nouvelEtat = false;
    else if (PositionCommentaire(k) > 0)
        nouvelEtat = true;
    if (ligne.size() > k.size()) {
        const QString reste = ligne.mid(k.size());
        if (reste != QStringLiteral("\\par"))
            sortie.append(nouvelEtat ? Proteger(chiffre, reste) : reste);
    }
    return nouvelEtat;
}

QStringList ConvertirSourceModule(const QStringList& lignes, bool chiffre, QStringList* erreurs)
{
    QStringList sortie;
    bool etat = false;
    for (const QString& l : lignes) {
        QString erreur;
        etat = ConvertirLigneSource(chiffre, sortie, etat, l, &erreur);
        if (erreur.isEmpty()) continue;
        // Without a list to take them, the refused lines are shown one by one.
        if (erreurs) erreurs->append(erreur);
        else Messages::Afficher(erreur, QStringLiteral("Erreur"));
    }
    return sortie;
}

QStringList TranscoderFichierTexte(const QStringList& lignes, const QString& prefixe)
{
    QStringList sortie;
    for (const QString& l : lignes)
        sortie.append(prefixe + Blowfish::ChiffrerTexteHex(true, l));
    return sortie;
}

}  // namespace GestionRTF

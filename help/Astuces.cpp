/*
 * Reads the lines of a tips file and keeps the per-user values that go with them. A file's text
 * goes through LignesAstuces; its lines then serve either Suivante, which walks round the general
 * tips, or LireContextuelle, which looks one up by key. The index Suivante leaves behind has to be
 * stored by the caller with SetIndexCourant for the walk to go on next time.
 */
#include "help/Astuces.h"

#include "core/Dossiers.h"
#include "core/RegKeys.h"

#include <algorithm>

namespace Astuces {

bool CodeEligible(const QString& code)
{
    static const QStringList eligibles = {
        QStringLiteral("VZO"), QStringLiteral("WIN"), QStringLiteral("TLM"), QStringLiteral("DAT"),
        QStringLiteral("IND"), QStringLiteral("DIR"), QStringLiteral("HUM"), QStringLiteral("HLV"),
        QStringLiteral("PRO"), QStringLiteral("BAS"), QStringLiteral("BAT"), QStringLiteral("PRT"),
        QStringLiteral("INT"), QStringLiteral("ZVZ"), QStringLiteral("PLD"), QStringLiteral("QOR"),
        QStringLiteral("QRN"), QStringLiteral("ENF"), QStringLiteral("OVN")};
    return eligibles.contains(code);
}

namespace {

QString Tete(const QString& ligne)
{
    const qsizetype barre = ligne.indexOf(u'|');
    return barre < 0 ? QString() : ligne.left(barre);
}

}  // namespace

bool LigneAcceptee(const QString& ligne)
{
    const QString tete = Tete(ligne);
    // A line without a bar and one that starts with it both give an empty head, and so pass.
    if (tete.isEmpty()) return true;
    if (tete.size() == 4 && tete.startsWith(u'Z')) return false;
    // "XXXPRO" passes on its second code, while "APROXX" is read as APR and OXX and does not.
    // "Y001" is refused too: Y00 is no code and the last character is not read.
    for (qsizetype i = 0; i + 3 <= tete.size(); i += 3)
        if (CodeEligible(tete.mid(i, 3))) return true;
    return false;
}

QString TexteLigne(const QString& ligne)
{
    const qsizetype barre = ligne.indexOf(u'|');
    return barre < 0 ? ligne : ligne.mid(barre + 1);
}

QStringList LignesAstuces(const QString& texte)
{
    QStringList lignes;
    for (QString l : texte.split(u'\n')) {
        if (l.endsWith(u'\r')) l.chop(1);
        if (!l.trimmed().isEmpty()) lignes << l;
    }
    return lignes;
}

QString Suivante(const QStringList& lignes, int32_t& index)
{
    if (lignes.isEmpty()) return {};
    const int32_t n = int32_t(lignes.size());
    if (index < 1) index = 1;
    if (index > n) index = n;
    QString ligne;
    for (int essai = 0; essai < 30; ++essai) {
        ++index;
        if (index > n) index = 1;
        ligne = lignes[index - 1];
        if (LigneAcceptee(ligne)) break;
    }
    return ligne;
}

Contextuelle LireContextuelle(const QStringList& lignes, const QString& cle)
{
    Contextuelle c;
    const QString debut = cle + u'|';
    for (const QString& l : lignes) {
        if (!l.startsWith(debut)) continue;
        c.trouvee = true;
        const QString reste = l.mid(debut.size());
        // The first ^ parts the caption from the text; a later one stays in the text.
        const qsizetype chapeau = reste.indexOf(u'^');
        if (chapeau >= 0) {
            c.legende = reste.left(chapeau);
            c.texte = reste.mid(chapeau + 1);
        } else {
            c.texte = reste;
        }
        break;
    }
    return c;
}

QStringList ClesContextuelles()
{
    QStringList cles;
    for (int i = 1; i <= 10; ++i) cles << QStringLiteral("Z%1").arg(i, 3, 10, QLatin1Char('0'));
    cles << QStringLiteral("Y001");
    return cles;
}

bool AuDemarrage()
{
    return RegKeys::LireOption(QStringLiteral("Tips at Startup")) == QStringLiteral("Yes");
}

void SetAuDemarrage(bool oui)
{
    RegKeys::EcrireOption(QStringLiteral("Tips at Startup"), oui ? QStringLiteral("Yes") : QStringLiteral("No"));
}

int32_t IndexCourant()
{
    bool ok = false;
    const int v = RegKeys::LireOption(QStringLiteral("Tips current")).trimmed().toInt(&ok);
    // A negative value counts as absent too; Suivante raises the 0 to 1.
    return ok && v > 0 ? v : 0;
}

void SetIndexCourant(int32_t index)
{
    RegKeys::EcrireOption(QStringLiteral("Tips current"), QString::number(index));
}

bool Arretee(const QString& cle)
{
    return RegKeys::LireOption(cle).trimmed() == QStringLiteral("1");
}

void SetArretee(const QString& cle, bool arretee)
{
    RegKeys::EcrireOption(cle, arretee ? QStringLiteral("1") : QStringLiteral("0"));
}

void ReactiverContextuelles()
{
    for (const QString& cle : ClesContextuelles()) SetArretee(cle, false);
}

QString CheminFichier(const QString& dossier, const QString& langue)
{
    return Dossiers::CheminSansCasse(dossier, QStringLiteral("Tip") + langue + QStringLiteral(".Txt"));
}

}  // namespace Astuces

/*
 * Moves text fields in and out of a record's bytes, and whole records in and out of their file,
 * where false reports a failure.
 */
#include "core/Enregistrement.h"

#include "core/Cp1252.h"

QString Enregistrement::lireTexte(qsizetype pos, qsizetype longueur) const
{
    if (pos < 0 || longueur <= 0 || pos >= m_octets.size()) return QString();
    longueur = std::min(longueur, m_octets.size() - pos);
    return Cp1252::Decoder(m_octets.constData() + pos, longueur);
}

void Enregistrement::ecrireTexte(qsizetype pos, qsizetype longueur, const QString& texte)
{
    // Unlike a read, which is cut at the record's end, a field that does not fit whole is not
    // written.
    if (pos < 0 || longueur <= 0 || pos + longueur > m_octets.size()) return;
    QByteArray b = Cp1252::Encoder(texte).left(longueur);
    b.append(QByteArray(longueur - b.size(), ' '));
    std::memcpy(m_octets.data() + pos, b.constData(), longueur);
}

bool FichierEnregistrements::lire(qint64 n, Enregistrement& e)
{
    if (n < 1 || n > nombre()) return false;
    if (!m_fichier.seek((n - 1) * m_taille)) return false;
    QByteArray b = m_fichier.read(m_taille);
    if (b.size() != m_taille) return false;
    e = Enregistrement(std::move(b));
    return true;
}

bool FichierEnregistrements::ecrire(qint64 n, const Enregistrement& e)
{
    // There is no upper limit on n, so nombre() + 1 appends; with 100-byte records, record 3
    // starts at byte 200.
    if (n < 1 || e.taille() != m_taille) return false;
    if (!m_fichier.seek((n - 1) * m_taille)) return false;
    return m_fichier.write(e.octets()) == m_taille;
}

#pragma once
// Fixed-length little-endian records, as the program's binary files store them:
// Integer 2 bytes, Long 4, Single 4, Double 8, fixed strings as Windows-1252 bytes padded with blanks.
// A record file is read and written by record number, counted from 1.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <bit>
#include <cstring>

class Enregistrement {
public:
    explicit Enregistrement(qsizetype taille = 0) : m_octets(taille, '\0') {}
    explicit Enregistrement(QByteArray octets) : m_octets(std::move(octets)) {}

    qsizetype taille() const { return m_octets.size(); }
    const QByteArray& octets() const { return m_octets; }
    QByteArray& octets() { return m_octets; }

    int16_t lireInt16(qsizetype pos) const { return lire<int16_t>(pos); }
    int32_t lireInt32(qsizetype pos) const { return lire<int32_t>(pos); }
    uint8_t lireOctet(qsizetype pos) const { return lire<uint8_t>(pos); }
    float lireSingle(qsizetype pos) const { return lire<float>(pos); }
    double lireDouble(qsizetype pos) const { return lire<double>(pos); }
    // Boolean fields store -1 for true and 0 for false.
    bool lireBooleen(qsizetype pos) const { return lire<int16_t>(pos) != 0; }
    // A fixed string, kept with its padding (callers trim where the format says so).
    QString lireTexte(qsizetype pos, qsizetype longueur) const;

    void ecrireInt16(qsizetype pos, int16_t v) { ecrire(pos, v); }
    void ecrireInt32(qsizetype pos, int32_t v) { ecrire(pos, v); }
    void ecrireOctet(qsizetype pos, uint8_t v) { ecrire(pos, v); }
    void ecrireSingle(qsizetype pos, float v) { ecrire(pos, v); }
    void ecrireDouble(qsizetype pos, double v) { ecrire(pos, v); }
    void ecrireBooleen(qsizetype pos, bool v) { ecrire<int16_t>(pos, v ? -1 : 0); }
    // Writes a fixed string: cut to its length, padded with blanks.
    void ecrireTexte(qsizetype pos, qsizetype longueur, const QString& texte);

private:
    template <typename T> T lire(qsizetype pos) const
    {
        T v{};
        if (pos >= 0 && pos + static_cast<qsizetype>(sizeof(T)) <= m_octets.size())
            std::memcpy(&v, m_octets.constData() + pos, sizeof(T));   // little-endian hosts only
        return v;
    }
    template <typename T> void ecrire(qsizetype pos, T v)
    {
        if (pos >= 0 && pos + static_cast<qsizetype>(sizeof(T)) <= m_octets.size())
            std::memcpy(m_octets.data() + pos, &v, sizeof(T));
    }
    QByteArray m_octets;
};

static_assert(std::endian::native == std::endian::little, "record files are little-endian");

// A file of fixed-length records, opened by record number (1 = first record).
class FichierEnregistrements {
public:
    FichierEnregistrements(const QString& chemin, qsizetype tailleEnregistrement)
        : m_fichier(chemin), m_taille(tailleEnregistrement) {}

    bool ouvrirLecture() { return m_fichier.open(QIODevice::ReadOnly); }
    bool ouvrirEcriture() { return m_fichier.open(QIODevice::ReadWrite); }
    bool estOuvert() const { return m_fichier.isOpen(); }
    void fermer() { m_fichier.close(); }

    // Number of whole records in the file.
    qint64 nombre() const { return m_taille > 0 ? m_fichier.size() / m_taille : 0; }

    // Reads record n; false when it lies past the end of the file.
    bool lire(qint64 n, Enregistrement& e);
    bool ecrire(qint64 n, const Enregistrement& e);

private:
    QFile m_fichier;
    qsizetype m_taille;
};

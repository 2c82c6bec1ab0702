/*
 * Turns a picture into palette indices, codes them with LZW and wraps the result in GIF blocks
 * before it is written to disk. Saving runs IndexerImage, then CoderGif, whose codes go from the
 * coder template through the bit packer into sub-blocks. CodesLzw runs the same coder with a
 * collecting sink, so its list matches what CoderGif packs. A picture without pixels travels
 * through as zero sizes and comes out as an empty byte array, which the save step reports as
 * failure.
 */
#include "drawing/Gif.h"

#include "core/FichierUtilisateur.h"

#include <QtEndian>

namespace GIF {

namespace {

// Channel levels of the cube.
constexpr std::array<int, 5> kNiveaux{0, 64, 128, 192, 255};

// While a GIF is written, a second call returns at once.
bool g_ecritureEnCours = false;

// Clears the flag in its destructor, so each way out of the writer releases it, early returns and
// exceptions included. Copying is disabled because a destroyed copy would release the flag too
// soon.
struct GardeEcriture {
    GardeEcriture() { g_ecritureEnCours = true; }
    ~GardeEcriture() { g_ecritureEnCours = false; }
    GardeEcriture(const GardeEcriture&) = delete;
    GardeEcriture& operator=(const GardeEcriture&) = delete;
};

// The string table between two clears: a string is its prefix's code followed by one pixel, so
// (prefix code, pixel) is an exact key of the string. Entries carry the generation of the clear
// that made them, so emptying the table is one increment.
class TableChaines {
public:
    // Generations start at 0 while the current one is 1, so a new table counts as empty before any
    // call to Vider.
    TableChaines() : m_generation(kCodesMax * 256, 0), m_code(kCodesMax * 256, 0) {}

    void Vider() {
        ++m_courante;
        m_nombre = 0;
    }
    int Nombre() const { return m_nombre; }
    // The code of (prefix, pixel), or -1 when the string is not in the table.
    int Chercher(int prefixe, int pixel) const {
        // Prefixes stay below 512 and pixels below 256, so the key stays inside the 512 * 256
        // slots. Prefix 258 with pixel 5 gives 66053.
        const size_t cle = static_cast<size_t>(prefixe) * 256 + static_cast<size_t>(pixel);
        return m_generation[cle] == m_courante ? m_code[cle] : -1;
    }
    void Entrer(int prefixe, int pixel) {
        const size_t cle = static_cast<size_t>(prefixe) * 256 + static_cast<size_t>(pixel);
        m_generation[cle] = m_courante;
        // Codes follow the order of entry: the first string after a clear gets 258, and the 253rd
        // gets 510.
        m_code[cle] = static_cast<uint16_t>(kPremierCodeLibre + m_nombre);
        ++m_nombre;
    }

private:
    static constexpr size_t kCodesMax = 512;
    std::vector<uint32_t> m_generation;
    std::vector<uint16_t> m_code;
    uint32_t m_courante = 1;
    int m_nombre = 0;
};

// The LZW coder writing into a code sink.
template <typename Sortie>
void Coder(const ImageIndexee& image, Sortie&& ecrire) {
    // Reads the first pixel of each row unconditionally, so the width must be at least 1; both
    // callers reject smaller sizes beforehand. A row 5 5 5 5 yields 256, 5, 258, 5: the pair (5,5)
    // is entered as 258 and matched at the third pixel.
    TableChaines table;
    for (int y = 0; y < image.hauteur; ++y) {
        const uint8_t* ligne = image.indices.data() + static_cast<size_t>(y) * image.largeur;
        ecrire(kCodeEffacement);
        table.Vider();
        int w = ligne[0];
        for (int x = 1; x < image.largeur; ++x) {
            const int c = ligne[x];
            const int code = table.Chercher(w, c);
            if (code >= 0) {
                w = code;
            } else if (table.Nombre() >= kEntreesMaxTable) {
                // The pending string must go out before the clear, since its code may refer to a
                // table entry that the clear removes. Pixel c is not part of it and starts the
                // next string.
                ecrire(w);
                ecrire(kCodeEffacement);
                table.Vider();
                w = c;
            } else {
                table.Entrer(w, c);
                ecrire(w);
                w = c;
            }
        }
        // The last string of the row is still pending here; without this write its pixels would be
        // lost.
        ecrire(w);
    }
    ecrire(kCodeFin);
}

// Packs 9-bit codes least significant bit first. A new byte is started as soon as the current one
// holds 8 bits, so the data always ends with the byte being filled (possibly still empty).
class Empaqueteur {
public:
    Empaqueteur() { m_octets.push_back(0); }
    void Ecrire(int code) {
        // Code 256 has just bit 8 set, so from an empty start it gives a byte 0 and then puts a 1
        // in the lowest bit of the next byte.
        for (int b = 0; b < 9; ++b) {
            if (code & (1 << b)) m_octets.back() = static_cast<uint8_t>(m_octets.back() | (1u << m_bit));
            if (++m_bit == 8) {
                m_bit = 0;
                m_octets.push_back(0);
            }
        }
    }
    const std::vector<uint8_t>& Octets() const { return m_octets; }

private:
    std::vector<uint8_t> m_octets;
    int m_bit = 0;
};

// GIF stores 16-bit values low byte first: 300 becomes 0x2C, 0x01.
void AjouterMot(QByteArray& sortie, int valeur) {
    sortie.append(static_cast<char>(valeur & 0xFF));
    sortie.append(static_cast<char>((valeur >> 8) & 0xFF));
}

}  // namespace

int NiveauCube(int valeur) {
    // Half-way points between the levels 0, 64, 128, 192, 255.
    if (valeur < 32) return 0;
    // A value midway between two levels goes to the upper one: 32 gives level 1, 31 gives level 0.
    if (valeur < 96) return 1;
    if (valeur < 160) return 2;
    if (valeur < 224) return 3;
    return 4;
}

QRgb CouleurCube(int index) {
    if (index < 0 || index >= 125) return qRgb(0, 0, 0);
    // Red varies fastest and blue slowest, the inverse of the packing in IndexerImage. Index 47
    // gives r = 2, g = 4, b = 1, hence the colour (128, 255, 64).
    const int r = index % 5;
    const int g = (index / 5) % 5;
    const int b = index / 25;
    return qRgb(kNiveaux[r], kNiveaux[g], kNiveaux[b]);
}

ImageIndexee IndexerImage(const QImage& image) {
    ImageIndexee resultat;
    if (image.isNull()) return resultat;
    resultat.largeur = image.width();
    resultat.hauteur = image.height();
    resultat.indices.resize(static_cast<size_t>(resultat.largeur) * resultat.hauteur);
    // Presets opaque black, which remains in the entries that neither a short colour table nor the
    // 125 cube colours fill.
    resultat.palette.fill(qRgb(0, 0, 0));
    if (image.format() == QImage::Format_Indexed8) {
        const QList<QRgb> table = image.colorTable();
        for (int k = 0; k < table.size() && k < 256; ++k) resultat.palette[k] = table[k];
        for (int y = 0; y < resultat.hauteur; ++y) {
            // Rows are copied one at a time because QImage pads its scan lines to 4 bytes, whereas
            // the index array is packed without gaps.
            const uchar* ligne = image.constScanLine(y);
            std::copy(ligne, ligne + resultat.largeur,
                      resultat.indices.begin() + static_cast<ptrdiff_t>(y) * resultat.largeur);
        }
        return resultat;
    }
    for (int k = 0; k < 125; ++k) resultat.palette[k] = CouleurCube(k);
    // Gives one 32-bit QRgb per pixel whatever the source format, which the cast below relies on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < resultat.hauteur; ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uint8_t* sortie = resultat.indices.data() + static_cast<size_t>(y) * resultat.largeur;
        for (int x = 0; x < resultat.largeur; ++x) {
            const QRgb p = ligne[x];
            sortie[x] =
                static_cast<uint8_t>(25 * NiveauCube(qBlue(p)) + 5 * NiveauCube(qGreen(p)) + NiveauCube(qRed(p)));
        }
    }
    return resultat;
}

std::vector<uint16_t> CodesLzw(const ImageIndexee& image) {
    std::vector<uint16_t> codes;
    if (image.largeur <= 0 || image.hauteur <= 0) return codes;
    Coder(image, [&codes](int code) { codes.push_back(static_cast<uint16_t>(code)); });
    return codes;
}

QByteArray CoderGif(const ImageIndexee& image) {
    QByteArray sortie;
    // The size fields of the format hold 16 bits, so a side above 65535 cannot be stored; the
    // empty result signals the refusal.
    if (image.largeur <= 0 || image.hauteur <= 0 || image.largeur > 0xFFFF || image.hauteur > 0xFFFF) return sortie;
    sortie.append("GIF87a", 6);
    AjouterMot(sortie, image.largeur);
    AjouterMot(sortie, image.hauteur);
    // Packed field 0xF7: the top bit announces a global colour table, and the low three bits (7)
    // give its size as 2^(7+1) = 256 entries. The two zero bytes after it are the background index
    // and the pixel aspect ratio.
    sortie.append(static_cast<char>(0xF7));
    sortie.append('\0');
    sortie.append('\0');
    for (QRgb c : image.palette) {
        sortie.append(static_cast<char>(qRed(c)));
        sortie.append(static_cast<char>(qGreen(c)));
        sortie.append(static_cast<char>(qBlue(c)));
    }
    sortie.append(',');
    AjouterMot(sortie, 0);
    AjouterMot(sortie, 0);
    AjouterMot(sortie, image.largeur);
    AjouterMot(sortie, image.hauteur);
    // With the top bits clear there is no local colour table and no interlacing, so rows are
    // stored top to bottom.
    sortie.append(static_cast<char>(0x07));
    // A minimum code size of 8 makes the reader expect 256 as clear, 257 as end and a starting
    // width of 9 bits, matching the constants of the coder.
    sortie.append(static_cast<char>(8));

    Empaqueteur paquets;
    Coder(image, [&paquets](int code) { paquets.Ecrire(code); });
    const std::vector<uint8_t>& octets = paquets.Octets();
    // Each sub-block is its length followed by its data: 600 bytes split into 255, 255 and 90. The
    // packer holds at least one byte, and no block of length 0 arises here, which would end the
    // data early.
    for (size_t debut = 0; debut < octets.size(); debut += 255) {
        const size_t n = std::min<size_t>(255, octets.size() - debut);
        sortie.append(static_cast<char>(n));
        sortie.append(reinterpret_cast<const char*>(octets.data() + debut), static_cast<qsizetype>(n));
    }
    // The zero length closes the image data, and the semicolon is the trailer that ends the file.
    sortie.append('\0');
    sortie.append(';');
    return sortie;
}

bool EnregistrerGIF(const QImage& image, const QString& chemin, QString* erreur) {
    // The test comes before the guard is built; otherwise a refused call would clear the flag of
    // the write still running. This exit leaves `erreur` untouched.
    if (g_ecritureEnCours) return false;
    GardeEcriture garde;
    const QByteArray octets = CoderGif(IndexerImage(image));
    if (octets.isEmpty()) {
        if (erreur) *erreur = QStringLiteral("empty picture");
        return false;
    }
    return FichierUtilisateur::Ecrire(chemin, octets, erreur, false, false) != FichierUtilisateur::Resultat::Echec;
}

}  // namespace GIF

#pragma once
// The GIF writer of the chart pictures: a single-image GIF87a file with a global colour table of
// 256 entries and LZW image data in fixed 9-bit codes.
//
// The picture is first reduced to one palette index a pixel: an 8-bit indexed picture keeps its
// own indices and colour table; any other picture is mapped onto the 125-colour cube (index
// 25 b + 5 g + r, each level 0, 64, 128, 192 or 255, the nearest level per channel; entries 125 to
// 255 are black). The LZW coder starts every row with a clear code, never lets a string run from
// one row into the next, and clears in mid-row when its table holds 253 entries, so the codes stay
// below 512 and any GIF reader decodes them at 9 bits. Codes are packed least significant bit
// first into sub-blocks of at most 255 bytes.
//
// The file goes through core/FichierUtilisateur (temp file of the same folder, then rename), so a
// failed write leaves an existing file as it was. Nothing is installed.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace GIF {

inline constexpr int kCodeEffacement = 256;   // clear code
inline constexpr int kCodeFin = 257;          // end-of-information code
inline constexpr int kPremierCodeLibre = 258;
inline constexpr int kEntreesMaxTable = 253;  // strings entered between two clears

// A picture reduced to palette indices: rows top to bottom, `largeur` bytes a row.
struct ImageIndexee {
    int largeur = 0;
    int hauteur = 0;
    std::vector<uint8_t> indices;
    std::array<QRgb, 256> palette{};
};

// The level index (0..4) of the cube nearest to a channel value 0..255.
int NiveauCube(int valeur);
// The colour of entry i of the 125-colour cube (black from 125 on).
QRgb CouleurCube(int index);

// The picture as palette indices (indexed pictures keep theirs, others take the cube).
ImageIndexee IndexerImage(const QImage& image);

// The LZW codes of the image data, clear and end codes included, in the order written.
std::vector<uint16_t> CodesLzw(const ImageIndexee& image);

// The whole file's bytes.
QByteArray CoderGif(const ImageIndexee& image);

// EnregistrerGIF: writes `image` to `chemin`, replacing an existing file. False when the picture
// is empty, the file cannot be written (`erreur` gets the system's reason), or another GIF is
// being written at that moment (the call then returns at once and touches no file).
bool EnregistrerGIF(const QImage& image, const QString& chemin, QString* erreur = nullptr);

}  // namespace GIF

// The GIF writer: file layout, LZW codes with their clears, sub-blocks, and pictures read back
// identical through Qt's reader and through giflib.
#include "drawing/Gif.h"

#include <gif_lib.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace essai_gif {

namespace {

// Builds an 8-bit picture whose pixel at (x, y) has the index given by the callback, cut to 8
// bits. Palette entry k is (k, 7k mod 256, 255 - k). The red value alone makes the 256 entries
// distinct, so a wrong index always shows as a wrong colour. The callback runs row by row from
// left to right, which matters to callers that draw their indices from a random generator.
QImage ImageIndexee8(int w, int h, const std::function<int(int, int)>& indice) {
    QImage image(w, h, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int k = 0; k < 256; ++k) table.append(qRgb(k, (k * 7) & 0xFF, 255 - k));
    image.setColorTable(table);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.scanLine(y)[x] = static_cast<uchar>(indice(x, y));
    return image;
}

// A drawn wheel: circles, spokes and text in several colours on white.
QImage RoueDessinee(int taille) {
    // A 32-bit picture has no palette, and antialiasing adds many intermediate colours, so this
    // one makes the indexer reduce the colours.
    QImage image(taille, taille, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(taille / 2.0, taille / 2.0);
    const double r = taille * 0.45;
    p.setPen(QPen(Qt::darkBlue, 3));
    p.drawEllipse(QPointF(0, 0), r, r);
    p.drawEllipse(QPointF(0, 0), r * 0.8, r * 0.8);
    for (int k = 0; k < 12; ++k) {
        p.setPen(QPen(QColor::fromHsv(k * 30, 255, 200), 2));
        // The rotation accumulates: each pass turns 30 degrees further, and twelve passes make the
        // full circle.
        p.rotate(30);
        p.drawLine(QPointF(r * 0.3, 0), QPointF(r, 0));
        p.drawText(QPointF(r * 0.85, -4), QString::number(k + 1));
    }
    return image;
}

// The data bytes of the image, sub-blocks joined, and the lengths of the sub-blocks.
struct Donnees {
    QByteArray octets;
    std::vector<int> blocs;
};

// Finds the data by fixed offsets, so it holds only for files laid out as our writer does it: a
// global table of 256 colours, no extension block and no local table. The first length byte is
// then at 13 + 768 + 10 + 1 = 792. Reading ends at a zero length or at the end of the array.
Donnees LireBlocs(const QByteArray& gif) {
    Donnees d;
    qsizetype i = 13 + 768 + 10 + 1;   // header, screen, colour table, image descriptor, code size
    while (i < gif.size()) {
        const int n = static_cast<uchar>(gif[i]);
        ++i;
        if (n == 0) break;
        d.blocs.push_back(n);
        d.octets.append(gif.mid(i, n));
        i += n;
    }
    return d;
}

// The 9-bit codes packed least significant bit first, up to the end code.
std::vector<int> DecouperCodes(const QByteArray& octets) {
    // A fixed width of 9 bits is enough because the writer clears its table before a code would
    // need a tenth bit. Up to 8 bits left after the last whole code are ignored.
    std::vector<int> codes;
    const qsizetype bits = octets.size() * 8;
    for (qsizetype pos = 0; pos + 9 <= bits; pos += 9) {
        int code = 0;
        for (int b = 0; b < 9; ++b) {
            // Bit number bit is found in byte bit / 8, counted from the low end. A leading clear
            // code of 256 has only its bit 8 set, so it appears as a first byte of 0 and the
            // lowest bit of the second byte.
            const qsizetype bit = pos + b;
            if (static_cast<uchar>(octets[bit / 8]) & (1 << (bit % 8))) code |= 1 << b;
        }
        codes.push_back(code);
        if (code == GIF::kCodeFin) break;
    }
    return codes;
}

// Pixels as read by giflib: colours of each pixel through the global colour table.
QImage LireAvecGiflib(const QString& chemin) {
    int erreur = 0;
    GifFileType* gif = DGifOpenFileName(QFile::encodeName(chemin).constData(), &erreur);
    if (gif == nullptr) return {};
    QImage image;
    // A picture comes back only if the whole file decodes, holds exactly one image and has a
    // global colour table. Otherwise the result is a null QImage, which the caller asserts
    // against; the file is closed either way.
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount == 1 && gif->SColorMap) {
        const SavedImage& s = gif->SavedImages[0];
        image = QImage(s.ImageDesc.Width, s.ImageDesc.Height, QImage::Format_RGB32);
        for (int y = 0; y < s.ImageDesc.Height; ++y)
            for (int x = 0; x < s.ImageDesc.Width; ++x) {
                const GifColorType c = gif->SColorMap->Colors[s.RasterBits[y * s.ImageDesc.Width + x]];
                image.setPixel(x, y, qRgb(c.Red, c.Green, c.Blue));
            }
    }
    DGifCloseFile(gif, &erreur);
    return image;
}

// The colours the writer is expected to store for a picture.
QImage CouleursAttendues(const QImage& source) {
    // Uses the writer's own indexer, so comparing with this picture tests the coding and the file
    // layout, not the choice of colours, which the cube test checks. The alpha byte is forced to
    // opaque.
    const GIF::ImageIndexee ix = GIF::IndexerImage(source);
    QImage image(ix.largeur, ix.hauteur, QImage::Format_RGB32);
    for (int y = 0; y < ix.hauteur; ++y)
        for (int x = 0; x < ix.largeur; ++x)
            image.setPixel(x, y, ix.palette[ix.indices[static_cast<size_t>(y * ix.largeur + x)]] | 0xFF000000u);
    return image;
}

}  // namespace

TEST(Gif, FileStartsWithTheHeaderScreenAndImageDescriptor) {
    // A width of 300 does not fit in one byte: it is stored as 44 then 1, which checks the
    // low-byte-first order in both the screen and the image descriptor.
    const QByteArray gif = GIF::CoderGif(GIF::IndexerImage(ImageIndexee8(300, 2, [](int x, int) { return x % 7; })));
    ASSERT_GT(gif.size(), 13 + 768 + 12);
    EXPECT_EQ(gif.left(6), QByteArray("GIF87a"));
    const auto octet = [&](qsizetype i) { return static_cast<int>(static_cast<uchar>(gif[i])); };
    EXPECT_EQ(octet(6) + 256 * octet(7), 300);
    EXPECT_EQ(octet(8) + 256 * octet(9), 2);
    // The high bit announces a global colour table and the low three bits, 7, give its size as
    // 2^(7+1) = 256 entries, hence the 768 bytes.
    EXPECT_EQ(octet(10), 0xF7);
    EXPECT_EQ(octet(11), 0);
    EXPECT_EQ(octet(12), 0);
    // Global colour table: entry 5 is the picture's colour 5.
    EXPECT_EQ(octet(13 + 15), 5);
    // Entry 5 starts at 13 + 3 × 5. Its green is 7 × 5 = 35 and its blue 255 - 5 = 250, from the
    // palette of ImageIndexee8.
    EXPECT_EQ(octet(13 + 16), 35);
    EXPECT_EQ(octet(13 + 17), 250);
    const qsizetype d = 13 + 768;
    EXPECT_EQ(octet(d), 0x2C);
    const std::array<int, 8> descripteur{0, 0, 0, 0, 300 & 0xFF, 300 >> 8, 2, 0};
    for (size_t k = 0; k < descripteur.size(); ++k)
        EXPECT_EQ(octet(d + 1 + static_cast<qsizetype>(k)), descripteur[k]) << k;
    // The high bit is clear: no local colour table follows, so the code size comes right after the
    // descriptor, as LireBlocs expects.
    EXPECT_EQ(octet(d + 9), 0x07);
    // With 8-bit pixels the clear code is 256, the end code 257, and codes start at 9 bits.
    EXPECT_EQ(octet(d + 10), 8);
    // The last two bytes are the empty sub-block that closes the data and the file's trailer.
    EXPECT_EQ(octet(gif.size() - 2), 0x00);
    EXPECT_EQ(octet(gif.size() - 1), 0x3B);
}

TEST(Gif, TheCubeMapsEachChannelToTheNearestLevel) {
    struct Cas {
        int valeur, niveau;
    };
    // The pairs sit on both sides of each threshold: the level goes up at 32, 96, 160 and 224,
    // halfway between the steps of 64.
    for (const Cas& c : {Cas{0, 0}, Cas{31, 0}, Cas{32, 1}, Cas{95, 1}, Cas{96, 2}, Cas{159, 2}, Cas{160, 3},
                         Cas{223, 3}, Cas{224, 4}, Cas{255, 4}}) {
        EXPECT_EQ(GIF::NiveauCube(c.valeur), c.niveau) << c.valeur;
    }
    // Index 25 b + 5 g + r; entries past 124 are black.
    EXPECT_EQ(GIF::CouleurCube(25 * 4 + 5 * 2 + 1), qRgb(64, 128, 255));
    // The last cube entry is 25 × 4 + 5 × 4 + 4 = 124, full level in all three channels.
    EXPECT_EQ(GIF::CouleurCube(124), qRgb(255, 255, 255));
    EXPECT_EQ(GIF::CouleurCube(200), qRgb(0, 0, 0));
    QImage rgb(1, 1, QImage::Format_RGB32);
    // Red 250 goes to level 4, green 70 to level 1 and blue 10 to level 0, giving index 9.
    rgb.setPixel(0, 0, qRgb(250, 70, 10));
    const GIF::ImageIndexee ix = GIF::IndexerImage(rgb);
    EXPECT_EQ(ix.indices[0], 25 * 0 + 5 * 1 + 4);
}

TEST(Gif, RowExamplesGiveTheirCodeCounts) {
    struct Cas {
        const char* nom;
        QImage image;
        std::vector<int> codesParSegment;   // codes between clears, row by row (end code excluded)
    };
    // In the 300-pixel row the values start again at x = 256, yet no pair is found twice: the
    // clear after 254 pixels has already emptied the table.
    const std::vector<Cas> cas{
        // One pixel wide: the clear and the pixel's code on every row.
        {"one pixel wide", ImageIndexee8(1, 3, [](int, int y) { return 10 + y; }), {1, 1, 1}},
        // Uniform row of 1000: strings of 1, 2, ... 44 pixels then the remaining 10.
        {"uniform row of 1000", ImageIndexee8(1000, 1, [](int, int) { return 3; }), {45}},
        // 300 pixels with no repeated neighbour pair: 253 entries, the pending string, a clear,
        // then the 46 codes of the rest of the row.
        {"300 distinct pairs", ImageIndexee8(300, 1, [](int x, int) { return x % 256; }), {254, 46}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::vector<uint16_t> codes = GIF::CodesLzw(GIF::IndexerImage(c.image));
        ASSERT_FALSE(codes.empty());
        EXPECT_EQ(codes.front(), GIF::kCodeEffacement);
        EXPECT_EQ(codes.back(), GIF::kCodeFin);
        std::vector<int> segments;
        // The end code is left out of the loop. Each clear opens a new count and every other code
        // adds to the latest one, so the list must begin with a clear.
        for (size_t i = 0; i + 1 < codes.size(); ++i) {
            if (codes[i] == GIF::kCodeEffacement) segments.push_back(0);
            else ++segments.back();
            // New entries are numbered from 258, so 253 of them end at 510, and every code still
            // fits in 9 bits.
            EXPECT_LT(codes[i], 512);
        }
        EXPECT_EQ(segments, c.codesParSegment);
    }
    // The one-pixel-wide picture names its pixels.
    const std::vector<uint16_t> etroit = GIF::CodesLzw(GIF::IndexerImage(cas[0].image));
    EXPECT_EQ(etroit, (std::vector<uint16_t>{256, 10, 256, 11, 256, 12, 257}));
}

TEST(Gif, EveryRowStartsWithAClearAndThePackedCodesMatch) {
    const QImage image = RoueDessinee(200);
    const GIF::ImageIndexee ix = GIF::IndexerImage(image);
    const std::vector<uint16_t> codes = GIF::CodesLzw(ix);
    const Donnees d = LireBlocs(GIF::CoderGif(ix));
    const std::vector<int> lus = DecouperCodes(d.octets);
    // The lengths are asserted first because std::equal takes its end from the first list alone.
    ASSERT_EQ(lus.size(), codes.size());
    EXPECT_TRUE(std::equal(lus.begin(), lus.end(), codes.begin()));
    // Row starts: the clear code before each row's first pixel; there are at least H clears.
    EXPECT_GE(std::count(codes.begin(), codes.end(), GIF::kCodeEffacement), 200);
}

TEST(Gif, DataIsSplitInto255ByteSubBlocksExceptTheLast) {
    QRandomGenerator hasard(42);
    // Random indices barely compress, so 120000 pixels fill far more than the ten sub-blocks
    // required below.
    const QImage bruit = ImageIndexee8(400, 300, [&](int, int) { return static_cast<int>(hasard.bounded(256)); });
    const Donnees d = LireBlocs(GIF::CoderGif(GIF::IndexerImage(bruit)));
    ASSERT_GT(d.blocs.size(), 10u);
    for (size_t i = 0; i + 1 < d.blocs.size(); ++i) ASSERT_EQ(d.blocs[i], 255) << i;
    // A length of zero would be the terminator, so the last sub-block holds at least one byte.
    EXPECT_GE(d.blocs.back(), 1);
    EXPECT_LE(d.blocs.back(), 255);
}

TEST(Gif, WrittenPicturesReadBackWithIdenticalPixels) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QRandomGenerator hasard(7);
    struct Cas {
        const char* nom;
        QImage image;
    };
    // The uniform rows matter most to the decoders: from the second code on, each string uses the
    // table entry created just before it, which a decoder must work out before it has stored it.
    const std::vector<Cas> cas{
        {"drawn wheel", RoueDessinee(333)},
        {"indexed noise", ImageIndexee8(257, 31, [&](int, int) { return static_cast<int>(hasard.bounded(256)); })},
        {"uniform long rows", ImageIndexee8(1000, 3, [](int, int y) { return y; })},
        {"one pixel", ImageIndexee8(1, 1, [](int, int) { return 200; })},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString chemin = dossier.filePath(QString::fromLatin1(c.nom) + QStringLiteral(".gif"));
        ASSERT_TRUE(GIF::EnregistrerGIF(c.image, chemin));
        const QImage attendue = CouleursAttendues(c.image);
        QImage parQt(chemin);
        ASSERT_FALSE(parQt.isNull());
        // QImage's comparison also looks at the pixel format, so the picture read is converted to
        // that of the expected one.
        parQt = parQt.convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(parQt, attendue);
        // A second, separate decoder guards against a file that only Qt's reader would accept.
        const QImage parGiflib = LireAvecGiflib(chemin);
        ASSERT_FALSE(parGiflib.isNull());
        EXPECT_EQ(parGiflib, attendue);
    }
}

TEST(Gif, WritingReplacesAnExistingFileAndFailsCleanlyElsewhere) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("carte.gif"));
    {
        QFile ancien(chemin);
        ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
        // The old content is longer than the new GIF, which stays near 900 bytes, so any remainder
        // of it would make the full comparison fail.
        ancien.write(QByteArray(5000, 'x'));
    }
    const QImage image = ImageIndexee8(10, 10, [](int x, int y) { return x + y; });
    ASSERT_TRUE(GIF::EnregistrerGIF(image, chemin));
    QFile lu(chemin);
    ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
    EXPECT_EQ(lu.readAll(), GIF::CoderGif(GIF::IndexerImage(image)));

    QString erreur;
    // A missing folder must give both a false result and an error text. A null picture must also
    // be refused, without creating a file; that call leaves out the error argument, which is
    // optional.
    EXPECT_FALSE(GIF::EnregistrerGIF(image, dossier.filePath(QStringLiteral("absent/carte.gif")), &erreur));
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_FALSE(GIF::EnregistrerGIF(QImage(), dossier.filePath(QStringLiteral("vide.gif"))));
    EXPECT_FALSE(QFile::exists(dossier.filePath(QStringLiteral("vide.gif"))));
}

}  // namespace essai_gif

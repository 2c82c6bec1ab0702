// The RTF layer: every construct the modules use read into a document and written back.

#include "impression_qstring.h"
#include "texts/Rtf.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <gtest/gtest.h>

namespace essai_rtf {

namespace {

// Encodes a solid red image, 3 by 2 pixels, as PNG in memory and returns the bytes in hexadecimal,
// the form in which picture data stands inside a \pict group. The size must agree with
// \picw3\pich2 in kRtf and with the checks in VerifierDocument.
QString PngHex()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    image.save(&b, "PNG");
    return QString::fromLatin1(png.toHex());
}

// Lengths are in twips, 20 to the point, and \fs counts half-points, so \sb120 is read as 6 points
// and \fs32 as 16. The first colour entry is empty and takes index 0, which makes \cf1 the red
// one. Changing a value here means changing the matching figure in VerifierDocument.
const QString kRtf = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil\\fcharset2 Velmor11;}"
    "{\\f2\\froman Times New Roman;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}\r\n"
    "{\\*\\generator un outil;}{\\info{\\title titre cach\\'e9}}\r\n"
    "\\pard\\qc\\sb120\\sa60\\plain\\f0\\fs32\\b Le Soleil en B\\'e9lier\\b0\\par\r\n"
    "\\pard\\li720\\ri360\\fi-360\\tx1440\\tx2880\\plain\\f2\\fs24 Un\\tab deux\\tab "
    "{\\i trois}\\line quatre {\\ul soulign\\'e9}{\\cf1 rouge}\\par\r\n"
    "\\pard\\plain\\fs20 Glyphe {\\f1 M\\'a2} fin \\u8364? \\{accolades\\} \\\\\\page\r\n"
    "\\pard\\qj\\plain Page deux {\\pict\\pngblip\\picw3\\pich2\\picwgoal600\\pichgoal400 ") + PngHex() +
    QStringLiteral("}\\par\r\n}");

struct Run {
    QString texte;
    QTextCharFormat format;
};

// Splits a block into its fragments, each a stretch of text with one character format, so a check
// can tie a format to the exact words that carry it.
std::vector<Run> Runs(const QTextBlock& b)
{
    std::vector<Run> r;
    for (auto it = b.begin(); !it.atEnd(); ++it)
        r.push_back({it.fragment().text(), it.fragment().charFormat()});
    return r;
}

// What the reader must make of kRtf, checked on a document (the first read or the re-read one).
void VerifierDocument(const QTextDocument& d)
{
    // Four paragraphs plus the empty block opened by the last \par. A fatal assertion leaves only
    // this function; the calling test goes on.
    ASSERT_EQ(d.blockCount(), 5);
    const QTextBlock b0 = d.begin();
    EXPECT_EQ(b0.text(), QStringLiteral("Le Soleil en B\u00e9lier"));
    EXPECT_EQ(b0.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_DOUBLE_EQ(b0.blockFormat().topMargin(), 6.0);
    EXPECT_DOUBLE_EQ(b0.blockFormat().bottomMargin(), 3.0);
    const auto r0 = Runs(b0);
    ASSERT_FALSE(r0.empty());
    EXPECT_EQ(r0[0].format.fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(r0[0].format.fontPointSize(), 16.0);
    EXPECT_EQ(r0[0].format.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});

    const QTextBlock b1 = b0.next();
    // \line stays inside the block as U+2028 instead of starting a new one, and the space after
    // \tab only ends the control word.
    EXPECT_EQ(b1.text(), QStringLiteral("Un\tdeux\ttrois\u2028quatre soulign\u00e9rouge"));
    EXPECT_DOUBLE_EQ(b1.blockFormat().leftMargin(), 36.0);
    EXPECT_DOUBLE_EQ(b1.blockFormat().rightMargin(), 18.0);
    // A negative indent makes the first line hang: -360 twips give -18 points, against a left
    // margin of 36.
    EXPECT_DOUBLE_EQ(b1.blockFormat().textIndent(), -18.0);
    const QList<QTextOption::Tab> tabs = b1.blockFormat().tabPositions();
    ASSERT_EQ(tabs.size(), 2);
    EXPECT_DOUBLE_EQ(tabs[0].position, 72.0);
    EXPECT_DOUBLE_EQ(tabs[1].position, 144.0);
    // The flags start false, so a run that is missing, or merged with its neighbour, fails just as
    // a wrong format does.
    bool italique = false, souligne = false, rouge = false;
    for (const Run& r : Runs(b1)) {
        if (r.texte == QStringLiteral("trois")) italique = r.format.fontItalic();
        if (r.texte == QStringLiteral("soulign\u00e9")) souligne = r.format.fontUnderline();
        if (r.texte == QStringLiteral("rouge")) rouge = r.format.foreground().color() == QColor(255, 0, 0);
    }
    EXPECT_TRUE(italique);
    EXPECT_TRUE(souligne);
    EXPECT_TRUE(rouge);

    const QTextBlock b2 = b1.next();
    EXPECT_EQ(b2.text(), QStringLiteral("Glyphe M\u00a2 fin \u20ac {accolades} \\"));
    bool glyphe = false;
    for (const Run& r : Runs(b2))
        if (r.texte == QStringLiteral("M\u00a2"))
            glyphe = r.format.fontFamilies().toStringList() == QStringList{QStringLiteral("Velmor11")};
    EXPECT_TRUE(glyphe);

    const QTextBlock b3 = b2.next();
    // \page ends the third paragraph without a \par, and the break is carried by the block that
    // follows it.
    EXPECT_TRUE(b3.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_EQ(b3.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    // Only the first ten characters are compared, because the image adds an object character of
    // its own to the block's text.
    EXPECT_EQ(b3.text().left(10), QStringLiteral("Page deux "));
    bool image = false;
    for (const Run& r : Runs(b3))
        if (r.format.isImageFormat()) {
            const QTextImageFormat f = r.format.toImageFormat();
            // The display size comes from the goal values, 600 and 400 twips, and is separate from
            // the 3 by 2 pixels checked below.
            EXPECT_DOUBLE_EQ(f.width(), 30.0);
            EXPECT_DOUBLE_EQ(f.height(), 20.0);
            // The format holds only a name; the pixels must be registered as a resource in this
            // same document.
            const QImage img = d.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
            EXPECT_EQ(img.size(), QSize(3, 2));
            EXPECT_EQ(img.pixelColor(1, 1), QColor(Qt::red));
            image = true;
        }
    EXPECT_TRUE(image);
    EXPECT_EQ(b3.next().text(), QString());
}

TEST(CoucheRtf, EveryConstructOfTheModulesSurvivesARoundTrip)
{
    QTextDocument d1;
    GestionRTF::RtfVersDocument(kRtf, d1);
    {
        SCOPED_TRACE("read");
        VerifierDocument(d1);
    }
    const QString ecrit = GestionRTF::DocumentVersRtf(d1);
    EXPECT_TRUE(ecrit.startsWith(QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0")));
    EXPECT_TRUE(ecrit.contains(QStringLiteral("\\fcharset2 Velmor11;")));
    EXPECT_TRUE(ecrit.contains(QStringLiteral("\\page")));
    EXPECT_TRUE(ecrit.contains(QStringLiteral("{\\pict\\pngblip\\picw3\\pich2\\picwgoal600\\pichgoal400")));
    // A fresh document ensures that fonts, formats and the image come from the written text and
    // not from d1.
    QTextDocument d2;
    GestionRTF::RtfVersDocument(ecrit, d2);
    {
        SCOPED_TRACE("written and read again");
        VerifierDocument(d2);
    }
    // A second round gives the same RTF text.
    EXPECT_EQ(GestionRTF::DocumentVersRtf(d2).toStdString(), ecrit.toStdString());
}

TEST(CoucheRtf, PlainTextWithoutADocument)
{
    struct Cas {
        QString rtf;
        QString texte;
    } cas[] = {
        {kRtf.left(kRtf.indexOf(QStringLiteral("\\pard\\qj"))),
         QStringLiteral("Le Soleil en B\u00e9lier\nUn\tdeux\ttrois\nquatre soulign\u00e9rouge\n"
                        "Glyphe M\u00a2 fin \u20ac {accolades} \\\f")},
        {QStringLiteral("{\\rtf1 a\\par b}"), QStringLiteral("a\nb")},
        {QStringLiteral("{\\rtf1 \\u-3913?x}"), QStringLiteral("\uF0B7x")},
        {QStringLiteral("{\\rtf1 \\uc0\\u233 x}"), QStringLiteral("\u00e9x")},
        {QStringLiteral("{\\rtf1 {\\*\\unknown skipped}kept}"), QStringLiteral("kept")},
        {QStringLiteral("{\\rtf1 {\\b unclosed"), QStringLiteral("unclosed")},
        {QStringLiteral("}}}{\\rtf1 x}}}"), QStringLiteral("x")},
        {QStringLiteral("\\"), QString()},
        {QStringLiteral("{\\rtf1 \\'4"), QStringLiteral("4")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.rtf.left(60).toStdString());
        EXPECT_EQ(GestionRTF::RtfVersTextePlain(c.rtf), c.texte);
    }
}

TEST(CoucheRtf, DeepNestingAndLongWordsAreBounded)
{
    // The letter sits 100000 groups deep and is expected to be dropped, with the call still
    // returning.
    const QString profond = QString(100000, u'{') + QStringLiteral("x") + QString(100000, u'}');
    EXPECT_EQ(GestionRTF::RtfVersTextePlain(profond), QString());
    // The twenty-digit parameter exceeds 64 bits. The unknown word must be swallowed whole, up to
    // its delimiting space, so that only y remains.
    const QString mot = QStringLiteral("{\\rtf1 \\") + QString(5000, u'a') + QStringLiteral("99999999999999999999 y}");
    EXPECT_EQ(GestionRTF::RtfVersTextePlain(mot), QStringLiteral("y"));
}

}  // namespace

}  // namespace essai_rtf

/*
 * Converts RTF text into a QTextDocument or plain text, and writes a QTextDocument back as RTF.
 * Reading is a single pass: the reader walks the string, keeps a stack of group states and sends
 * text, breaks and images to a sink, which either builds the document or gathers a string. Font
 * and colour tables fill up as they are met, so they have to precede the text that uses them.
 * Writing goes the other way round: the body is built first while it collects fonts and colours,
 * then the tables are put in front of it. Both directions share the glyph font test and the twip
 * scale.
 */
#include "texts/Rtf.h"

#include "core/Cp1252.h"

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <vector>

namespace GestionRTF {

// Matches the whole family name, ignoring case. In these fonts a code is a glyph number and not a
// character, so the reader keeps their bytes undecoded and the writer puts codes below 256 out as
// plain bytes under charset 2.
bool EstPoliceSymboles(const QString& famille)
{
    static const QStringList polices = {QStringLiteral("Velmor11"), QStringLiteral("VelmorA"),
                                        QStringLiteral("VelmorSymb"), QStringLiteral("Symbol"),
                                        QStringLiteral("Wingdings")};
    return polices.contains(famille, Qt::CaseInsensitive);
}

namespace {

// Limit of the group stack, the root entry included: a brace opened when 256 entries exist has its
// whole group skipped, which bounds the memory a deeply nested text can take.
constexpr int kProfondeurMax = 256;
constexpr int kLettresMax = 32;

// The flag is raised by charset 2 in the font table or by a known family name, in whichever order
// they come; nothing lowers it again.
struct Police {
    QString famille;
    bool symboles = false;
};

// Character state of a group.
struct EtatCaractere {
    bool gras = false, italique = false, souligne = false, barre = false;
    int exposant = 0;          // 1 super, -1 sub
    // Sizes are held in half-points as in RTF, so the default 24 is 12 points.
    int demiPoints = 24;
    int police = -1;           // index into the font table, -1 default
    int couleur = 0;           // colour table entry, 0 automatic
    int uc = 1;                // characters to skip after \uN
};

// Paragraph settings in the units of the file. A twip is a twentieth of a point, so 720 becomes 36
// points in FormatBloc.
struct EtatParagraphe {
    Qt::Alignment alignement = Qt::AlignLeft;
    int gauche = 0, droite = 0, premiere = 0, avant = 0, apres = 0;   // twips
    QList<int> tabs;                                                  // twips
};

// Decides what becomes of the characters of a group: sent to the sink, gathered as a font name,
// scanned for colour separators, gathered as hexadecimal digits, or dropped.
enum class Destination { Texte, Polices, Couleurs, Image, Ignoree };

// One stack entry. An opening brace copies the current entry, so inner groups inherit style and
// destination, and the closing brace restores the outer ones simply by dropping the copy.
struct Groupe {
    EtatCaractere car;
    Destination dest = Destination::Texte;
};

// What the reader produces: the document or plain text.
class Puits {
public:
    virtual ~Puits() = default;
    virtual void Texte(const QString& t, const EtatCaractere& c) = 0;
    // The settings are those in force at the end of the paragraph, which is why they arrive with
    // its end and not its start. With page true, the next paragraph begins a new page.
    virtual void FinParagraphe(const EtatParagraphe& p, bool page) = 0;
    virtual void SautLigne(const EtatCaractere& c) = 0;
    // The bytes are an encoded PNG or JPEG file; a size of 0 means that the text gave none.
    virtual void Image(const QByteArray& octets, int largeurTwips, int hauteurTwips) = 0;
    // Called once after the last character, since the last paragraph may have no end mark and
    // would otherwise miss its settings.
    virtual void Fin(const EtatParagraphe& p) = 0;
};

// Holds references to the text and the sink, so both must outlive it. Its state is not reset by
// Lire, so a reader serves for one reading.
class Lecteur {
public:
    Lecteur(const QString& rtf, Puits& puits) : m_s(rtf), m_puits(puits) {}

    // Keyed by the numbers used in the file, which may have gaps. They are public because
    // PuitsDocument looks fonts and colours up while the reading is still going on.
    std::map<int, Police> polices;
    std::map<int, QColor> couleurs;

    // Each turn of the loop consumes one brace, line break, run of plain text, control symbol or
    // control word. Malformed input does not stop it: unclosed groups just end with the text.
    void Lire()
    {
        std::vector<Groupe> pile;
        pile.push_back(Groupe{});
        qsizetype i = 0;
        const qsizetype n = m_s.size();
        int sauter = 0;   // characters still to skip after \uN
        while (i < n) {
            const QChar c = m_s[i];
            Groupe& g = pile.back();
            if (c == u'{') {
                ++i;
                if (static_cast<int>(pile.size()) >= kProfondeurMax) {
                    // Too deep: the rest of this group is skipped.
                    i = SauterGroupe(i);
                    continue;
                }
                // The push may move the entries of the vector, so g must not be used after it; the
                // code below goes through pile.back() again.
                pile.push_back(g);
                // Each font sits in its own group, so the number of the previous font is forgotten
                // until the next \f names a new one.
                if (pile.back().dest == Destination::Polices)
                    m_policeCourante = -1;
                continue;
            }
            if (c == u'}') {
                ++i;
                // Must run before the pop, because it needs the destination of the group being
                // closed to deliver its image or font name.
                FinirGroupe(pile.back());
                // The root entry stays, so a surplus closing brace cannot leave the stack empty.
                if (pile.size() > 1)
                    pile.pop_back();
                continue;
            }
            // Bare line breaks only lay out the file and carry no text; spaces, on the other hand,
            // are text.
            if (c == u'\r' || c == u'\n') {
                ++i;
                continue;
            }
            if (c != u'\\') {
                const qsizetype debut = i;
                while (i < n && m_s[i] != u'\\' && m_s[i] != u'{' && m_s[i] != u'}' && m_s[i] != u'\r' &&
                       m_s[i] != u'\n')
                    ++i;
                QString t = m_s.mid(debut, i - debut);
                if (sauter > 0) {
                    const qsizetype k = std::min<qsizetype>(sauter, t.size());
                    t.remove(0, k);
                    sauter -= static_cast<int>(k);
                }
                Caracteres(g, t);
                continue;
            }
            // A control symbol or word.
            ++i;
            if (i >= n)
                break;
            const QChar s = m_s[i];
            // A backslash before anything but an ASCII letter is a control symbol of one
            // character, with no number and no delimiting space.
            if (!s.isLetter() || s.unicode() > 127) {
                ++i;
                if (s == u'\'') {
                    const int o = Hex(i);
                    // When the two characters are not a hexadecimal pair, only the \' is consumed
                    // and what follows is read as ordinary text.
                    if (o >= 0) {
                        i += 2;
                        if (sauter > 0) {
                            --sauter;
                            continue;
                        }
                        Octet(g, static_cast<unsigned char>(o));
                    }
                } else if (s == u'\\' || s == u'{' || s == u'}') {
                    Caracteres(g, QString(s));
                } else if (s == u'~') {
                    Caracteres(g, QString(QChar(0x00A0)));
                } else if (s == u'_') {
                    Caracteres(g, QString(QChar(0x2011)));
                } else if (s == u'*') {
                    // Marks the group as one to drop, but a later word such as \pict can still
                    // give it, or a group inside it, another destination, because Mot tests those
                    // words first.
                    g.dest = Destination::Ignoree;
                } else if (s == u'\r' || s == u'\n') {
                    // A backslash at the end of a line counts as \par.
                    Paragraphe(g, false);
                }
                continue;   // \- and other symbols: nothing
            }
            const qsizetype debutMot = i;
            while (i < n && i - debutMot < kLettresMax && m_s[i].isLetter() && m_s[i].unicode() < 128)
                ++i;
            const QString mot = m_s.mid(debutMot, i - debutMot);
            while (i < n && m_s[i].isLetter() && m_s[i].unicode() < 128)
                ++i;   // an overlong word is cut, its tail dropped
            bool avecNombre = false;
            long long valeur = 0;
            bool negatif = false;
            // A minus belongs to the word only when a digit follows; otherwise it stays in the
            // text, as in "\par-".
            if (i < n && m_s[i] == u'-' && i + 1 < n && m_s[i + 1].isDigit()) {
                negatif = true;
                ++i;
            }
            int chiffres = 0;
            while (i < n && m_s[i].isDigit() && m_s[i].unicode() < 128) {
                // Digits after the tenth are consumed but not added, so the value stays below
                // 10^10 and cannot overflow before it is clamped to the range of an int.
                if (chiffres < 10)
                    valeur = valeur * 10 + (m_s[i].unicode() - u'0');
                ++chiffres;
                ++i;
                avecNombre = true;
            }
            if (negatif)
                valeur = -valeur;
            // One space ends a control word and is part of it; a second one is text.
            if (i < n && m_s[i] == u' ')
                ++i;
            const int v = static_cast<int>(std::clamp<long long>(valeur, -2000000000LL, 2000000000LL));
            if (mot == QLatin1String("u") && avecNombre) {
                if (g.dest == Destination::Texte || g.dest == Destination::Polices) {
                    const char16_t u = static_cast<char16_t>(v < 0 ? v + 65536 : v);
                    Caracteres(g, QString(QChar(u)));
                }
                sauter = std::clamp(g.car.uc, 0, 8);
                continue;
            }
            Mot(pile, mot, avecNombre, v, i);
        }
        m_puits.Fin(m_para);
    }

private:
    const QString& m_s;
    Puits& m_puits;
    // One state for the whole reading, not one per group: closing a brace leaves it as it is, and
    // \pard puts it back to the defaults.
    EtatParagraphe m_para;
    int m_policeCourante = -1;
    QString m_nomPolice;
    int m_rouge = 0, m_vert = 0, m_bleu = 0, m_couleurIndex = 1;
    bool m_couleurDefinie = false;
    QByteArray m_hexImage;
    int m_picwgoal = 0, m_pichgoal = 0;
    bool m_imageConnue = false;

    // Needs two characters from i on; gives -1 when the text ends sooner or they do not convert.
    int Hex(qsizetype i) const
    {
        if (i + 1 >= m_s.size())
            return -1;
        bool ok = false;
        const int o = m_s.mid(i, 2).toInt(&ok, 16);
        return ok ? o : -1;
    }

    // Starts just after an opening brace and returns the position after its matching one. The
    // character after a backslash is stepped over, so \{ and \} do not count. An unclosed group
    // runs to the end of the text.
    qsizetype SauterGroupe(qsizetype i) const
    {
        int profondeur = 1;
        for (; i < m_s.size() && profondeur > 0; ++i) {
            if (m_s[i] == u'\\') {
                ++i;
                continue;
            }
            if (m_s[i] == u'{')
                ++profondeur;
            else if (m_s[i] == u'}')
                --profondeur;
        }
        return i;
    }

    // Delivers what could only be complete at the closing brace: the image, and a font name that
    // had no final semicolon. Images that are not marked PNG or JPEG are not delivered.
    void FinirGroupe(const Groupe& g)
    {
        if (g.dest == Destination::Image && m_imageConnue && !m_hexImage.isEmpty()) {
            m_puits.Image(QByteArray::fromHex(m_hexImage), m_picwgoal, m_pichgoal);
            m_hexImage.clear();
            m_imageConnue = false;
        }
        if (g.dest == Destination::Polices && m_policeCourante >= 0 && !m_nomPolice.isEmpty()) {
            Police& p = polices[m_policeCourante];
            p.famille = m_nomPolice.trimmed();
            if (p.famille.endsWith(u';'))
                p.famille.chop(1);
            p.symboles = p.symboles || EstPoliceSymboles(p.famille);
            m_nomPolice.clear();
        }
    }

    // A font number that the table does not hold counts as an ordinary font.
    bool Symboles(const Groupe& g) const
    {
        const auto it = polices.find(g.car.police);
        return it != polices.end() && it->second.symboles;
    }

    // Byte 0x92 stays U+0092 in a glyph font, where it is a glyph number, while in other fonts
    // Cp1252 chooses the character.
    void Octet(Groupe& g, unsigned char o)
    {
        if (g.dest == Destination::Image) {
            return;
        }
        Caracteres(g, QString(Symboles(g) ? QChar(o) : QChar(Cp1252::CaractereDe(o))), true);
    }

    // Routes characters by the destination of the group, so the callers need not know whether they
    // are reading body text or a table.
    void Caracteres(Groupe& g, const QString& t, bool dejaDecode = false)
    {
        if (t.isEmpty())
            return;
        switch (g.dest) {
        case Destination::Texte:
            m_puits.Texte(t, g.car);
            break;
        case Destination::Polices:
            // A name may come in several pieces, for instance when it holds \'hh bytes, so they
            // are joined until the semicolon.
            m_nomPolice += t;
            if (m_nomPolice.endsWith(u';') && m_policeCourante >= 0) {
                Police& p = polices[m_policeCourante];
                p.famille = m_nomPolice.left(m_nomPolice.size() - 1).trimmed();
                p.symboles = p.symboles || EstPoliceSymboles(p.famille);
                m_nomPolice.clear();
            }
            break;
        case Destination::Couleurs:
            // A semicolon closes an entry. In ";\red255\green0\blue0;" the first closes entry 0
            // without a colour, so nothing is stored and 0 stays automatic; the second stores red
            // as entry 1.
            for (const QChar c : t)
                if (c == u';') {
                    if (m_couleurDefinie)
                        couleurs[m_couleurIndex] = QColor(m_rouge, m_vert, m_bleu);
                    ++m_couleurIndex;
                    m_couleurDefinie = false;
                    m_rouge = m_vert = m_bleu = 0;
                }
            break;
        case Destination::Image:
            // Stops gathering at 67108864 digits, or 32 MiB of image. The test is made once per
            // run of text, so the last run may go past it.
            if (m_hexImage.size() < (64 << 20))
                for (const QChar c : t)
                    if (std::isxdigit(c.unicode() < 128 ? c.unicode() : 0))
                        m_hexImage += static_cast<char>(c.unicode());
            break;
        case Destination::Ignoree:
            break;
        }
        (void)dejaDecode;
    }

    void Paragraphe(Groupe& g, bool page)
    {
        if (g.dest == Destination::Texte)
            m_puits.FinParagraphe(m_para, page);
    }

    // Applies one control word to the top group. The order matters: words that choose a
    // destination come first, then those the current destination understands, and only body text
    // reaches the formatting words. Unknown words have no effect. The position is passed by
    // reference for \bin alone.
    void Mot(std::vector<Groupe>& pile, const QString& mot, bool avecNombre, int v, qsizetype& i)
    {
        Groupe& g = pile.back();
        EtatCaractere& c = g.car;
        // Toggles are on without a number or with a nonzero one: \b and \b1 switch bold on, \b0
        // switches it off.
        const bool actif = !avecNombre || v != 0;
        // Destinations.
        if (mot == QLatin1String("fonttbl")) { g.dest = Destination::Polices; return; }
        if (mot == QLatin1String("colortbl")) {
            g.dest = Destination::Couleurs;
            m_couleurIndex = 0;
            m_couleurDefinie = false;
            return;
        }
        if (mot == QLatin1String("pict")) {
            g.dest = Destination::Image;
            m_hexImage.clear();
            m_imageConnue = false;
            m_picwgoal = m_pichgoal = 0;
            return;
        }
        static const QStringList ignorees = {"info", "stylesheet", "header", "footer", "headerl", "headerr",
                                             "footerl", "footerr", "footnote", "field", "fldinst", "object",
                                             "listtable", "listoverridetable", "rsidtbl", "generator", "xmlnstbl",
                                             "latentstyles", "themedata", "colorschememapping", "datastore"};
        // Groups inside inherit this destination, so their text is dropped as well unless one of
        // their words chooses another.
        if (ignorees.contains(mot)) { g.dest = Destination::Ignoree; return; }
        if (g.dest == Destination::Image) {
            if (mot == QLatin1String("pngblip") || mot == QLatin1String("jpegblip")) m_imageConnue = true;
            else if (mot == QLatin1String("picwgoal")) m_picwgoal = v;
            else if (mot == QLatin1String("pichgoal")) m_pichgoal = v;
            else if (mot == QLatin1String("bin") && avecNombre) {
                // Raw bytes: skipped, they are not hexadecimal text.
                i = std::min<qsizetype>(i + std::max(v, 0), m_s.size());
            }
            return;
        }
        if (g.dest == Destination::Polices) {
            // The index creates the entry at once, so the font exists even if no name follows.
            if (mot == QLatin1String("f")) { m_policeCourante = v; m_nomPolice.clear(); polices[v]; }
            else if (mot == QLatin1String("fcharset") && m_policeCourante >= 0 && v == 2)
                polices[m_policeCourante].symboles = true;
            return;
        }
        if (g.dest == Destination::Couleurs) {
            if (mot == QLatin1String("red")) { m_rouge = std::clamp(v, 0, 255); m_couleurDefinie = true; }
            else if (mot == QLatin1String("green")) { m_vert = std::clamp(v, 0, 255); m_couleurDefinie = true; }
            else if (mot == QLatin1String("blue")) { m_bleu = std::clamp(v, 0, 255); m_couleurDefinie = true; }
            return;
        }
        if (g.dest == Destination::Ignoree)
            return;
        // Text destination.
        if (mot == QLatin1String("par")) { Paragraphe(g, false); return; }
        if (mot == QLatin1String("page")) { Paragraphe(g, true); return; }
        if (mot == QLatin1String("line")) { m_puits.SautLigne(c); return; }
        if (mot == QLatin1String("tab")) { m_puits.Texte(QStringLiteral("\t"), c); return; }
        if (mot == QLatin1String("emdash")) { m_puits.Texte(QString(QChar(0x2014)), c); return; }
        if (mot == QLatin1String("endash")) { m_puits.Texte(QString(QChar(0x2013)), c); return; }
        if (mot == QLatin1String("bullet")) { m_puits.Texte(QString(QChar(0x2022)), c); return; }
        if (mot == QLatin1String("lquote")) { m_puits.Texte(QString(QChar(0x2018)), c); return; }
        if (mot == QLatin1String("rquote")) { m_puits.Texte(QString(QChar(0x2019)), c); return; }
        if (mot == QLatin1String("ldblquote")) { m_puits.Texte(QString(QChar(0x201C)), c); return; }
        if (mot == QLatin1String("rdblquote")) { m_puits.Texte(QString(QChar(0x201D)), c); return; }
        if (mot == QLatin1String("plain")) { const int uc = c.uc; c = EtatCaractere{}; c.uc = uc; return; }
        if (mot == QLatin1String("pard")) { m_para = EtatParagraphe{}; return; }
        if (mot == QLatin1String("b")) { c.gras = actif; return; }
        if (mot == QLatin1String("i")) { c.italique = actif; return; }
        if (mot == QLatin1String("ul")) { c.souligne = actif; return; }
        if (mot == QLatin1String("ulnone")) { c.souligne = false; return; }
        if (mot == QLatin1String("strike")) { c.barre = actif; return; }
        if (mot == QLatin1String("super")) { c.exposant = 1; return; }
        if (mot == QLatin1String("sub")) { c.exposant = -1; return; }
        if (mot == QLatin1String("nosupersub")) { c.exposant = 0; return; }
        // The limits stand for 1 to 1638 points; without a number the size goes back to 12 points.
        if (mot == QLatin1String("fs")) { c.demiPoints = avecNombre ? std::clamp(v, 2, 3276) : 24; return; }
        if (mot == QLatin1String("f")) { c.police = v; return; }
        if (mot == QLatin1String("cf")) { c.couleur = std::max(v, 0); return; }
        if (mot == QLatin1String("uc")) { c.uc = std::clamp(v, 0, 8); return; }
        if (mot == QLatin1String("ql")) { m_para.alignement = Qt::AlignLeft; return; }
        if (mot == QLatin1String("qc")) { m_para.alignement = Qt::AlignHCenter; return; }
        if (mot == QLatin1String("qr")) { m_para.alignement = Qt::AlignRight; return; }
        if (mot == QLatin1String("qj")) { m_para.alignement = Qt::AlignJustify; return; }
        // 31680 twips are 22 inches. Indents may be negative, for instance a hanging first line,
        // whereas the spacing before and after below starts at 0.
        if (mot == QLatin1String("li")) { m_para.gauche = std::clamp(v, -31680, 31680); return; }
        if (mot == QLatin1String("ri")) { m_para.droite = std::clamp(v, -31680, 31680); return; }
        if (mot == QLatin1String("fi")) { m_para.premiere = std::clamp(v, -31680, 31680); return; }
        if (mot == QLatin1String("sb")) { m_para.avant = std::clamp(v, 0, 31680); return; }
        if (mot == QLatin1String("sa")) { m_para.apres = std::clamp(v, 0, 31680); return; }
        if (mot == QLatin1String("tx")) {
            // Further tab stops are ignored, which keeps the list short whatever the file holds.
            if (m_para.tabs.size() < 64)
                m_para.tabs.append(std::clamp(v, 0, 31680));
            return;
        }
    }
};

// Tables are looked up without adding to them: an unknown font or colour leaves the property
// unset, and the document's default applies.
QTextCharFormat FormatDe(const EtatCaractere& c, const std::map<int, Police>& polices,
                         const std::map<int, QColor>& couleurs)
{
    QTextCharFormat f;
    f.setFontWeight(c.gras ? QFont::Bold : QFont::Normal);
    f.setFontItalic(c.italique);
    f.setFontUnderline(c.souligne);
    f.setFontStrikeOut(c.barre);
    f.setFontPointSize(c.demiPoints / 2.0);
    if (c.exposant != 0)
        f.setVerticalAlignment(c.exposant > 0 ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignSubScript);
    const auto p = polices.find(c.police);
    if (p != polices.end() && !p->second.famille.isEmpty())
        f.setFontFamilies({p->second.famille});
    const auto k = couleurs.find(c.couleur);
    // Entry 0 leaves the foreground unset, so DocumentVersRtf finds no brush later and writes no
    // \cf for the run.
    if (c.couleur > 0 && k != couleurs.end())
        f.setForeground(k->second);
    return f;
}

// The page argument asks for a break before this very block, not after it.
QTextBlockFormat FormatBloc(const EtatParagraphe& p, bool page)
{
    QTextBlockFormat b;
    b.setAlignment(p.alignement);
    b.setLeftMargin(p.gauche / 20.0);
    b.setRightMargin(p.droite / 20.0);
    b.setTextIndent(p.premiere / 20.0);
    b.setTopMargin(p.avant / 20.0);
    b.setBottomMargin(p.apres / 20.0);
    QList<QTextOption::Tab> tabs;
    for (const int t : p.tabs)
        tabs.append(QTextOption::Tab(t / 20.0, QTextOption::LeftTab));
    b.setTabPositions(tabs);
    if (page)
        b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return b;
}

// Sink and reader need each other, so the reader is reached through a reference to a pointer that
// may still be null at construction but must be set before the first text arrives.
class PuitsDocument : public Puits {
public:
    PuitsDocument(QTextDocument& d, const Lecteur*& lecteur) : m_doc(d), m_curseur(&d), m_lecteur(lecteur) {}
    void Texte(const QString& t, const EtatCaractere& c) override
    {
        m_curseur.insertText(t, FormatDe(c, m_lecteur->polices, m_lecteur->couleurs));
        m_vide = false;
    }
    // U+2028 breaks the line inside the same block, so the paragraph settings go on; the writer
    // turns it back into \line.
    void SautLigne(const EtatCaractere& c) override { Texte(QString(QChar(0x2028)), c); }
    void FinParagraphe(const EtatParagraphe& p, bool page) override
    {
        // The block just filled gets its format now, with the break asked for by the previous
        // \page. The new block starts with a copy of it, which is replaced when that block ends in
        // its turn.
        m_curseur.setBlockFormat(FormatBloc(p, m_pageSuivante));
        m_curseur.insertBlock();
        m_pageSuivante = page;
        m_vide = true;
    }
    void Image(const QByteArray& octets, int largeur, int hauteur) override
    {
        QImage image;
        // Data that Qt cannot decode is left out and the text goes on.
        if (!image.loadFromData(octets))
            return;
        // The counter gives each image a name of its own, under which the document, and later
        // DocumentVersRtf, finds the pixels.
        const QUrl nom(QStringLiteral("velmor-pict:%1").arg(++m_images));
        m_doc.addResource(QTextDocument::ImageResource, nom, image);
        QTextImageFormat f;
        f.setName(nom.toString());
        // Without a wanted size the image keeps its natural one.
        if (largeur > 0)
            f.setWidth(largeur / 20.0);
        if (hauteur > 0)
            f.setHeight(hauteur / 20.0);
        m_curseur.insertImage(f);
        m_vide = false;
    }
    void Fin(const EtatParagraphe& p) override { m_curseur.setBlockFormat(FormatBloc(p, m_pageSuivante)); }

private:
    QTextDocument& m_doc;
    QTextCursor m_curseur;
    const Lecteur*& m_lecteur;
    bool m_pageSuivante = false;
    bool m_vide = true;
    int m_images = 0;
};

// Keeps the characters and breaks only: a page break becomes a form feed, images vanish, and no
// line end is added after the last paragraph.
class PuitsTexte : public Puits {
public:
    QString texte;
    void Texte(const QString& t, const EtatCaractere&) override { texte += t; }
    void SautLigne(const EtatCaractere&) override { texte += u'\n'; }
    void FinParagraphe(const EtatParagraphe&, bool page) override { texte += page ? u'\f' : u'\n'; }
    void Image(const QByteArray&, int, int) override {}
    void Fin(const EtatParagraphe&) override {}
};

QString Twips(double points) { return QString::number(std::lround(points * 20.0)); }

// Text of a run in RTF: escapes, and the bytes of a glyph font as they are.
QString EchapperRun(const QString& t, bool symboles)
{
    QString r;
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        // These three have a meaning in RTF, so they would open a word or a group if written bare.
        if (u == u'\\' || u == u'{' || u == u'}') {
            r += u'\\';
            r += c;
        } else if (u == u'\t') {
            // The final space ends the control word; the reader swallows it, so it does not show
            // up in the text.
            r += QStringLiteral("\\tab ");
        } else if (u == 0x2028) {
            r += QStringLiteral("\\line ");
        } else if (u == 0x00A0) {
            r += QStringLiteral("\\~");
        } else if (u == 0x2011) {
            r += QStringLiteral("\\_");
        } else if (symboles && u < 256) {
            // Below 32 and from 128 on, the code is written as exactly two digits, as Hex expects:
            // U+00B7 becomes \'b7 and 7 becomes \'07.
            if (u >= 32 && u < 128)
                r += c;
            else
                r += QStringLiteral("\\'") + QString::number(u, 16).rightJustified(2, u'0');
        } else if (u >= 32 && u < 128) {
            r += c;
        } else {
            const int o = Cp1252::OctetDe(u);
            if (o >= 0)
                r += QStringLiteral("\\'") + QString::number(o, 16).rightJustified(2, u'0');
            else
                r += QStringLiteral("\\u") + QString::number(static_cast<int16_t>(u)) + u'?';
        }
    }
    return r;
}

}  // namespace

void RtfVersDocument(const QString& rtf, QTextDocument& document)
{
    document.clear();
    const Lecteur* l = nullptr;
    PuitsDocument puits(document, l);
    Lecteur lecteur(rtf, puits);
    // Closes the circle between sink and reader; Lire must not start before it, because the sink
    // follows the pointer at its first text.
    l = &lecteur;
    lecteur.Lire();
}

QString RtfVersTextePlain(const QString& rtf)
{
    PuitsTexte puits;
    Lecteur lecteur(rtf, puits);
    lecteur.Lire();
    return puits.texte;
}

QString DocumentVersRtf(const QTextDocument& document)
{
    // \f0 is the default font, Arial; a run without a family of its own is written in it.
    QStringList familles = {QStringLiteral("Arial")};
    QList<QColor> couleurs;
    QString corps;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat bf = b.blockFormat();
        // The separator is written before each block but the first, because the break is a
        // property of the block that follows it.
        if (b != document.begin())
            corps += bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore ? QStringLiteral("\\page\r\n")
                                                                                 : QStringLiteral("\\par\r\n");
        // Resets the settings left by the previous paragraph, so only values that differ from the
        // defaults need to be written.
        corps += QStringLiteral("\\pard");
        const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignHCenter) corps += QStringLiteral("\\qc");
        else if (a & Qt::AlignRight) corps += QStringLiteral("\\qr");
        else if (a & Qt::AlignJustify) corps += QStringLiteral("\\qj");
        if (bf.leftMargin() != 0) corps += QStringLiteral("\\li") + Twips(bf.leftMargin());
        if (bf.rightMargin() != 0) corps += QStringLiteral("\\ri") + Twips(bf.rightMargin());
        if (bf.textIndent() != 0) corps += QStringLiteral("\\fi") + Twips(bf.textIndent());
        if (bf.topMargin() != 0) corps += QStringLiteral("\\sb") + Twips(bf.topMargin());
        if (bf.bottomMargin() != 0) corps += QStringLiteral("\\sa") + Twips(bf.bottomMargin());
        for (const QTextOption::Tab& t : bf.tabPositions())
            corps += QStringLiteral("\\tx") + Twips(t.position);
        corps += u' ';
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            if (!fr.isValid())
                continue;
            const QTextCharFormat f = fr.charFormat();
            if (f.isImageFormat()) {
                const QTextImageFormat img = f.toImageFormat();
                const QVariant res = document.resource(QTextDocument::ImageResource, QUrl(img.name()));
                const QImage image = res.value<QImage>();
                // An image whose resource is missing or is not a QImage is left out.
                if (image.isNull())
                    continue;
                QByteArray png;
                QBuffer tampon(&png);
                tampon.open(QIODevice::WriteOnly);
                image.save(&tampon, "PNG");
                corps += QStringLiteral("{\\pict\\pngblip\\picw%1\\pich%2").arg(image.width()).arg(image.height());
                if (img.width() > 0) corps += QStringLiteral("\\picwgoal") + Twips(img.width());
                if (img.height() > 0) corps += QStringLiteral("\\pichgoal") + Twips(img.height());
                corps += QStringLiteral("\r\n");
                const QByteArray hex = png.toHex();
                // Lines of 128 digits, or 64 bytes; readers ignore the line breaks.
                for (qsizetype k = 0; k < hex.size(); k += 128)
                    corps += QString::fromLatin1(hex.mid(k, 128)) + QStringLiteral("\r\n");
                corps += u'}';
                continue;
            }
            QString famille;
            const QStringList fs = f.fontFamilies().toStringList();
            if (!fs.isEmpty())
                famille = fs.first();
            int indicePolice = 0;
            // The position in the list is the \f number, so a family is added once and the order
            // must not change before the table is written.
            if (!famille.isEmpty()) {
                indicePolice = static_cast<int>(familles.indexOf(famille));
                if (indicePolice < 0) {
                    familles.append(famille);
                    indicePolice = static_cast<int>(familles.size() - 1);
                }
            }
            int indiceCouleur = 0;
            if (f.hasProperty(QTextFormat::ForegroundBrush)) {
                const QColor c = f.foreground().color();
                indiceCouleur = static_cast<int>(couleurs.indexOf(c));
                if (indiceCouleur < 0) {
                    couleurs.append(c);
                    indiceCouleur = static_cast<int>(couleurs.size() - 1);
                }
                // The first colour found has index 0 in the list and becomes \cf1.
                ++indiceCouleur;   // entry 0 is automatic
            }
            const double taille = f.fontPointSize() > 0 ? f.fontPointSize() : 12.0;
            // Each run is a group of its own that starts from \plain, so no style leaks into the
            // next. Sizes are rounded to half-points: 10.5 becomes \fs21.
            corps += QStringLiteral("{\\plain\\f%1\\fs%2").arg(indicePolice).arg(std::lround(taille * 2));
            if (f.fontWeight() >= QFont::Bold) corps += QStringLiteral("\\b");
            if (f.fontItalic()) corps += QStringLiteral("\\i");
            if (f.fontUnderline()) corps += QStringLiteral("\\ul");
            if (f.fontStrikeOut()) corps += QStringLiteral("\\strike");
            if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) corps += QStringLiteral("\\super");
            if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) corps += QStringLiteral("\\sub");
            if (indiceCouleur > 0) corps += QStringLiteral("\\cf") + QString::number(indiceCouleur);
            // The space keeps the text apart from the last control word: without it, "23" after
            // \cf1 would read as \cf123.
            corps += u' ' + EchapperRun(fr.text(), EstPoliceSymboles(famille)) + u'}';
        }
    }
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\r\n{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}");
    // Starts at 1 because Arial is already written as \f0. Charset 2 lets the reader recognise a
    // glyph font without relying on its name.
    for (qsizetype k = 1; k < familles.size(); ++k)
        rtf += QStringLiteral("{\\f%1\\fnil\\fcharset%2 %3;}")
                   .arg(k)
                   .arg(EstPoliceSymboles(familles[k]) ? 2 : 0)
                   .arg(EchapperRun(familles[k], false));
    // The lone semicolon is the empty entry 0, which makes the colours below start at 1, as in the
    // \cf numbers of the body.
    rtf += QStringLiteral("}\r\n{\\colortbl ;");
    for (const QColor& c : couleurs)
        rtf += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
    rtf += QStringLiteral("}\r\n") + corps + QStringLiteral("\r\n}");
    return rtf;
}

}  // namespace GestionRTF

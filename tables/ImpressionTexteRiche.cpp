/*
 * Cuts a rich-text document at its page and chart tags and paints the pieces one after another on
 * a paged device. Each text piece becomes a temporary QTextDocument, gets its pictures, is laid
 * out in device pixels and is drawn page by page; each chart piece is handed to a callback.
 * Headings are computed in twips by functions that only do arithmetic, then converted to pixels by
 * the drawing functions. The page counter, the skip-heading flag and the failure flag live in
 * Imprimer and are shared by its two lambdas, one run before a page is drawn and the other after
 * it.
 */
#include "tables/ImpressionTexteRiche.h"

#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTextBlock>
#include <QUrl>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <cmath>
#include <memory>
#include <vector>

namespace ImpressionTexteRiche {

namespace {

// A run of the text printed on pages of its own, or a chart page.
struct Morceau {
    // Half-open range: fin is the position just after the last character. Both stay 0 for a chart
    // page.
    int debut = 0, fin = 0;  // positions in the document
    QString carte;           // a chart page when not empty
};

// Turns n tags into n + 1 text runs, some possibly empty, with a chart entry between two runs for
// each chart tag. "ab<page>cd" gives the runs 0-2 and 8-10, so the tag's six characters belong to
// neither.
std::vector<Morceau> Decouper(const QTextDocument& d)
{
    std::vector<Morceau> r;
    // A chart name has at most 40 characters before ".Tmp", with no blank or angle bracket in it.
    // A "<carte>" that does not fit this pattern is not a match and stays in the text as ordinary
    // characters.
    static const QRegularExpression balise(QStringLiteral("<page>|<carte>([^<>\\s]{0,40}?\\.Tmp)"));
    // The plain text has one character for each document position, so the match offsets can serve
    // directly as cursor positions in Imprimer.
    const QString texte = d.toPlainText();
    int debut = 0;
    for (auto it = balise.globalMatch(texte); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        r.push_back({debut, static_cast<int>(m.capturedStart()), {}});
        if (m.captured(0).startsWith(QLatin1String("<carte>"))) r.push_back({0, 0, m.captured(1)});
        debut = static_cast<int>(m.capturedEnd());
    }
    r.push_back({debut, static_cast<int>(texte.size()), {}});
    return r;
}

// The pictures a run shows that its source document holds as resources (the pictures put into a
// text window's document): a run is a document of its own, which would print them as empty boxes.
void CopierImages(const QTextDocument& source, QTextDocument& morceau)
{
    for (QTextBlock b = morceau.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat()) continue;
            const QUrl nom(f.toImageFormat().name());
            const QVariant image = source.resource(QTextDocument::ImageResource, nom);
            // A resource the run already has under that name is kept; one that the source cannot
            // supply is passed over.
            if (image.isValid() && !morceau.resource(QTextDocument::ImageResource, nom).isValid())
                morceau.addResource(QTextDocument::ImageResource, nom, image);
        }
}

}  // namespace

// Works through the document from top to bottom, editing it as it goes: each tag is removed first,
// then replaced by a picture block if its file can be read. The layout's paint device must be set
// before the call, because the picture sizes are derived from its resolution.
void PlacerImages(QTextDocument& document, double largeur, bool paysage, const Demande& demande,
                  QStringList* illisibles)
{
    const QString tag = QStringLiteral("<$");
    // Image sizes of a document are in pixels of a 96 dpi screen, scaled by the layout to its
    // device; block margins are in the device's pixels.
    const QPaintDevice* peripherique = document.documentLayout() ? document.documentLayout()->paintDevice() : nullptr;
    // At 1200 dpi the factor is 96 / 1200 = 0.08: a picture meant to be 1800 device pixels wide is
    // declared 144 wide, and the layout scales it back up to 1800.
    const double versEcran = peripherique && peripherique->logicalDpiY() > 0 ? 96.0 / peripherique->logicalDpiY() : 1.0;
    int numero = 0;
    for (QTextCursor trouve = document.find(tag, 0, QTextDocument::FindCaseSensitively); !trouve.isNull();
         trouve = document.find(tag, trouve.position(), QTextDocument::FindCaseSensitively)) {
        const int debut = trouve.selectionStart();
        // The name ends within 30 characters, on the tag's line, before any other tag.
        QString suite = document.toPlainText().mid(debut, 30);
        for (const QChar fin : {QChar(u'\n'), QChar(u'<')}) {
            // The search for "<" starts after the tag's own two characters, otherwise it would
            // find the tag itself and leave nothing of the name.
            const qsizetype k = suite.indexOf(fin, fin == u'<' ? tag.size() : 0);
            if (k >= 0) suite.truncate(k);
        }
        const qsizetype bmp = suite.indexOf(QLatin1String(".bmp"), 0, Qt::CaseInsensitive);
        QTextCursor c(&document);
        c.setPosition(debut);
        // With "<$OvnEntete.bmp" the extension is found at index 11, so 15 characters are selected
        // and the name is the 13 after the tag. Without ".bmp" only the two characters "<$" go and
        // the text behind them stays.
        c.setPosition(debut + static_cast<int>(bmp >= 0 ? bmp + 4 : tag.size()), QTextCursor::KeepAnchor);
        c.removeSelectedText();
        // The search resumes from the edited position, since the old match no longer exists. The
        // cases that leave the loop body early below rely on this.
        trouve = c;
        if (bmp < 0) continue;
        const QString nom = suite.mid(tag.size(), bmp + 4 - tag.size());
        const bool temporaire = nom.startsWith(QLatin1String("OvnTmp"));
        double echelle = temporaire ? 0.1 : nom.startsWith(QLatin1String("OvnEntete")) ? 0.4 : 0.2;
        // A heading picture on a landscape page thus takes 0.4 * 0.7 = 0.28 of the width; pictures
        // from the temporary folder keep 0.1 in both orientations.
        if (!temporaire && paysage) echelle *= 0.7;
        const QString dossier = temporaire ? demande.dossierTemp : demande.dossierProgramme;
        // A name that would leave its folder is no picture of it.
        QImageReader lecteur(dossier.isEmpty() || nom.contains(u'/') || nom.contains(u'\\')
                                 ? QString()
                                 : QDir(dossier).filePath(nom));
        // An empty path gives a null image, so a rejected name ends up in the same branch as an
        // unreadable file. The width test also protects the division in the height below.
        const QImage image = lecteur.read();
        if (image.isNull() || image.width() <= 0) {
            if (illisibles) illisibles->append(nom + QStringLiteral(": ") + lecteur.errorString());
            continue;
        }
        const double l = largeur * echelle;
        const double h = l * image.height() / image.width();
        // The number grows only for pictures that were read, which gives each its own resource
        // name within this document, even when one file is used twice.
        const QUrl url(QStringLiteral("image-page-%1").arg(++numero));
        document.addResource(QTextDocument::ImageResource, url, image);
        // The picture in a block of its own; the text after it goes on in a block like its own.
        const QTextBlockFormat formatTexte = c.blockFormat();
        // Splits the paragraph when text precedes the tag. At a block start no split is made,
        // which avoids an empty line above the picture.
        if (!c.atBlockStart()) c.insertBlock(formatTexte);
        QTextBlockFormat formatImage = formatTexte;
        formatImage.setAlignment(Qt::AlignLeft);
        // The margin is in device pixels and is therefore not multiplied by versEcran: for a width
        // of 9000 and a picture of 1800 it is 7200 * 0.55 = 3960.
        formatImage.setLeftMargin((largeur - l) * 0.55);
        formatImage.setRightMargin(0);
        formatImage.setTextIndent(0);
        formatImage.setTopMargin(0);
        formatImage.setBottomMargin(0);
        c.setBlockFormat(formatImage);
        QTextImageFormat f;
        f.setName(url.toString());
        f.setWidth(l * versEcran);
        f.setHeight(h * versEcran);
        c.insertImage(f);
        // Moves the rest of the paragraph to a new block with the text's own format, so that it
        // does not inherit the picture's margins. If the tag ended its paragraph, this block is
        // empty.
        c.insertBlock(formatTexte);
        trouve = c;
    }
}

// Pure computation, without painter or device, so the caller must supply line height and text
// widths in the same unit as the edges. xTitre serves only as the limit the title must not pass:
// the left edge of the logo band, or the middle of the printable width.
EnTetePage ComposerEnTete(const QString& titre, int numero, double bordGauche, double bordDroit, double hautEnTete,
                          double hauteurLigne, double largeurImprimable,
                          const std::function<double(const QString&)>& largeur, const LogosEnTete& logos) {
    EnTetePage e;
    double y = hautEnTete + hauteurLigne / 2;
    double xTitre = 0, yLigne = 0;
    if (logos.premier.width() > 0 && logos.premier.height() > 0) {
        // The logo band: the rule through its middle, the heading line just above the rule.
        const double l = largeurImprimable * 0.25;
        const double h = l * logos.premier.height() / logos.premier.width();
        yLigne = hautEnTete + h / 2;
        // For a printable width of 10000, one logo is 2500 wide and starts at 7500 * 0.55 = 4125;
        // with a second one named the band is 5000 wide and starts at 2750, which leaves the title
        // less room.
        const double zone = logos.secondNomme ? 2 * l : l;
        xTitre = (largeurImprimable - zone) * 0.55;
        // Raising moves only the pictures; the rule and the text lines keep the height computed
        // from hautEnTete.
        const double haut = logos.remonte ? hautEnTete * 0.8 : hautEnTete;
        e.logos.emplace_back(xTitre, haut, l, h);
        if (logos.secondNomme && logos.secondPresent) e.logos.emplace_back(xTitre + l, haut, l, h);
        y = yLigne - 1.1 * hauteurLigne;
    } else {
        xTitre = largeurImprimable / 2;
        yLigne = y + hauteurLigne;
        y = yLigne - hauteurLigne;
    }
    e.regle = QLineF(bordGauche, yLigne, bordDroit, yLigne);
    e.numero = QStringLiteral("Page ") + QString::number(numero);
    // Placed before the title is examined, so the number keeps its line even when the title is
    // moved up below.
    e.posNumero = QPointF(bordDroit - largeur(e.numero), y);
    e.titre = titre;
    if (xTitre - bordGauche < largeur(titre)) {
        // The first blank from 40 % of the title (rounded half to even, at least the first character).
        const int depuis = std::max(1, static_cast<int>(std::nearbyint(0.4 * static_cast<double>(titre.size()))));
        // For a title of 25 characters depuis is 10 and the search starts at index 9, the tenth
        // character. The blank found is dropped from both parts. Without a blank from there on,
        // the title stays in one piece, however wide.
        const int blanc = static_cast<int>(titre.indexOf(u' ', depuis - 1));
        if (blanc >= 0) {
            e.suite = titre.mid(blanc + 1);
            e.posSuite = QPointF(bordGauche, yLigne + 0.1 * hauteurLigne);
            e.titre = titre.left(blanc);
        }
        y = yLigne - 1.1 * hauteurLigne;
    }
    e.posTitre = QPointF(bordGauche, y);
    return e;
}

QPointF PlacerTexteEnTete(const QString& texte, double bordDroit, double hautEnTete, double hauteurLigne,
                          const std::function<double(const QString&)>& largeur)
{
    return QPointF(bordDroit - largeur(texte), hautEnTete + hauteurLigne / 2);
}

// Page layout values come in points, 20 twips each. Margins count from the paper's edge while the
// painter's origin is the printable area's corner, hence the subtraction: a left margin of 2000
// with a printable area starting at 12 points (240 twips) gives 1760.
GeometriePage Geometrie(const QPagedPaintDevice& peripherique, const Marges& marges)
{
    GeometriePage g;
    const QPageLayout mise = peripherique.pageLayout();
    const double dpi = peripherique.logicalDpiX() > 0 ? peripherique.logicalDpiX() : 72;
    g.pixelsParTwip = dpi / 1440.0;
    // The printable area's origin on the paper, and the paper's size, in twips.
    const QRectF papier = mise.fullRect(QPageLayout::Point);
    const QRectF imprimable = mise.paintRect(QPageLayout::Point);
    const double offsetX = imprimable.left() * 20, offsetY = imprimable.top() * 20;
    const double largeurPapier = papier.width() * 20, hauteurPapier = papier.height() * 20;
    g.bordGauche = marges.gauche - offsetX;
    double bordHaut = marges.haut - offsetY;
    // A landscape page keeps only half of the top distance: 760 becomes 380. The heading's top and
    // the text area below both use the halved value.
    if (mise.orientation() == QPageLayout::Landscape) bordHaut = std::round(bordHaut / 2);
    g.bordDroit = largeurPapier - marges.droite - offsetX;
    const double bordBas = hauteurPapier - marges.bas - offsetY;
    // With 240 twips of unprintable edge and a top distance of 760, the heading starts at max(240,
    // 152) = 240.
    g.hautEnTete = std::max(offsetY, 0.2 * bordHaut);
    g.largeurImprimable = imprimable.width() * 20;
    g.zoneTexte = QRectF(g.bordGauche * g.pixelsParTwip, bordHaut * g.pixelsParTwip,
                         (g.bordDroit - g.bordGauche) * g.pixelsParTwip, (bordBas - bordHaut) * g.pixelsParTwip);
    return g;
}

namespace {

struct PoliceEnTete {
    QFont police{QStringLiteral("Times New Roman")};
    std::unique_ptr<QFontMetricsF> mesure;
    double hauteurLigne = 0;
    // Measures on the printing device itself, so that widths and line height match what is drawn
    // there. The size must be set before the metrics are built, as they are taken from the font at
    // that moment; the height is then turned into twips for the layout functions.
    PoliceEnTete(const QPagedPaintDevice& peripherique, double pixelsParTwip)
    {
        police.setPointSizeF(10);
        mesure = std::make_unique<QFontMetricsF>(police, const_cast<QPagedPaintDevice*>(&peripherique));
        hauteurLigne = mesure->height() / pixelsParTwip;
    }
};

const QColor kVertEnTete(0, 96, 0);

}  // namespace

// Gathers the logo files and text measures, lets ComposerEnTete place everything in twips, then
// scales to pixels while drawing. The painter must be in untranslated page coordinates.
void DessinerEnTete(QPainter& peintre, const QPagedPaintDevice& peripherique, const GeometriePage& g,
                    const QString& titre, int numero, const FichiersLogos& fichiers)
{
    const PoliceEnTete p(peripherique, g.pixelsParTwip);
    const double pixelsParTwip = g.pixelsParTwip;
    auto largeur = [&](const QString& t) { return p.mesure->horizontalAdvance(t) / pixelsParTwip; };
    // The logos: the first one's file makes the band, the second is drawn beside it when its
    // file is there too.
    const auto fichierLogo = [&](const QString& nom) {
        return nom.isEmpty() || fichiers.dossier.isEmpty()
                   ? QString()
                   : QDir(fichiers.dossier).filePath(nom + QStringLiteral(".bmp"));
    };
    QImage logo1, logo2;
    if (const QString f = fichierLogo(fichiers.nom1); !f.isEmpty() && QFileInfo(f).isFile()) logo1.load(f);
    // The second logo is loaded only after the first has succeeded, as there is no band without
    // the first.
    if (const QString f = fichierLogo(fichiers.nom2); !logo1.isNull() && !f.isEmpty() && QFileInfo(f).isFile())
        logo2.load(f);
    LogosEnTete logos;
    if (!logo1.isNull() && logo1.width() > 0) {
        logos.premier = logo1.size();
        // Taken from the name, not from the loaded picture, so that the band keeps its double
        // width when the second file is missing.
        logos.secondNomme = !fichiers.nom2.isEmpty();
        logos.secondPresent = !logo2.isNull();
        logos.remonte = fichiers.remonte;
    }
    const EnTetePage e = ComposerEnTete(titre, numero, g.bordGauche, g.bordDroit, g.hautEnTete, p.hauteurLigne,
                                        g.largeurImprimable, largeur, logos);
    peintre.save();
    peintre.setFont(p.police);
    peintre.setPen(kVertEnTete);
    // drawText expects the baseline, whereas the computed positions are top left corners; the
    // ascent makes up the difference.
    const double base = p.mesure->ascent();
    auto ecrire = [&](const QString& t, QPointF q) {
        if (!t.isEmpty()) peintre.drawText(QPointF(q.x() * pixelsParTwip, q.y() * pixelsParTwip + base), t);
    };
    peintre.drawLine(QLineF(e.regle.p1() * pixelsParTwip, e.regle.p2() * pixelsParTwip));
    // The second rectangle exists only if the second picture was loaded, so the index is enough to
    // choose the image. The rule is already drawn at this point, and an opaque picture covers the
    // part behind it.
    for (size_t i = 0; i < e.logos.size(); ++i) {
        const QRectF r = e.logos[i];
        peintre.drawImage(QRectF(r.topLeft() * pixelsParTwip, r.size() * pixelsParTwip), i == 0 ? logo1 : logo2);
    }
    ecrire(e.numero, e.posNumero);
    ecrire(e.suite, e.posSuite);
    ecrire(e.titre, e.posTitre);
    peintre.restore();
}

void DessinerTexteEnTete(QPainter& peintre, const QPagedPaintDevice& peripherique, const GeometriePage& g,
                         const QString& texte)
{
    const PoliceEnTete p(peripherique, g.pixelsParTwip);
    auto largeur = [&](const QString& t) { return p.mesure->horizontalAdvance(t) / g.pixelsParTwip; };
    const QPointF q = PlacerTexteEnTete(texte, g.bordDroit, g.hautEnTete, p.hauteurLigne, largeur);
    peintre.save();
    peintre.setFont(p.police);
    peintre.setPen(kVertEnTete);
    if (!texte.isEmpty())
        peintre.drawText(QPointF(q.x() * g.pixelsParTwip, q.y() * g.pixelsParTwip + p.mesure->ascent()), texte);
    peintre.restore();
}

// Runs each piece through the same cycle: nouvellePage, drawing, finirPage. The first page is the
// one already open on the device.
int Imprimer(QPainter& peintre, QPagedPaintDevice& peripherique, const QTextDocument& document, const Demande& demande)
{
    const QPageLayout mise = peripherique.pageLayout();
    const GeometriePage geometrie = Geometrie(peripherique, demande.marges);
    const QRectF zoneTexte = geometrie.zoneTexte;

    int numero = demande.numeroPage;
    bool sansEnTete = demande.sansEnTete;
    bool premiere = true;
    // Closes a page with its heading and count. The number is raised before it is drawn, so a
    // counter starting at 0 prints "Page 1". Pages without a heading are counted too unless the
    // counter is negative, while pages with the short heading are not. The skip flag holds for one
    // page only.
    auto finirPage = [&] {
        if (!demande.titre.isEmpty() && !sansEnTete) {
            if (demande.enTeteComplet) {
                ++numero;
                DessinerEnTete(peintre, peripherique, geometrie, demande.titre, numero,
                               {demande.dossierProgramme, demande.logo1, demande.logo2, demande.logosRemontes});
            } else {
                DessinerTexteEnTete(peintre, peripherique, geometrie, demande.titre);
            }
        } else if (numero >= 0) {
            ++numero;
        }
        sansEnTete = false;
    };
    // A page the device refuses (the job cancelled at the printer, a failing printer) or a stop
    // asked ends the printing at once.
    bool echec = !peintre.isActive();
    auto nouvellePage = [&] {
        // The stop request is asked before newPage, so that stopping does not leave an extra blank
        // page.
        if (!premiere && demande.continuer && !demande.continuer()) echec = true;
        if (!premiere && !echec && !peripherique.newPage()) echec = true;
        premiere = false;
        return !echec;
    };

    const std::vector<Morceau> morceaux = Decouper(document);
    for (const Morceau& m : morceaux) {
        if (echec) break;
        if (!m.carte.isEmpty()) {
            if (!nouvellePage()) break;
            if (demande.dessinerCarte) demande.dessinerCarte(peintre, zoneTexte, m.carte);
            // Set just before finirPage, which clears it again: after "Page 1" a chart page counts
            // silently as 2 and the next text page shows "Page 3".
            sansEnTete = true;
            finirPage();
            continue;
        }
        // The run's text as a document of its own, laid out in pages of the text area.
        QTextDocument morceau;
        morceau.setDefaultFont(document.defaultFont());
        morceau.setDocumentMargin(0);
        {
            // QTextCursor takes a non-const document; the cast serves only to select and copy, and
            // the source is not changed.
            QTextCursor c(const_cast<QTextDocument*>(&document));
            c.setPosition(m.debut);
            c.setPosition(m.fin, QTextCursor::KeepAnchor);
            QTextCursor(&morceau).insertFragment(c.selection());
        }
        CopierImages(document, morceau);
        // The empty runs around tags print nothing; an empty document prints one page.
        if (morceau.isEmpty() && morceaux.size() > 1) continue;
        // Must come before PlacerImages, which reads this device's resolution, and before the page
        // size, which is in its pixels.
        morceau.documentLayout()->setPaintDevice(&peripherique);
        // The trace mode of start code 123 stops at a picture that cannot be read and says where.
        QStringList illisibles;
        PlacerImages(morceau, zoneTexte.width(), mise.orientation() == QPageLayout::Landscape, demande,
                     CodeDemarrage == 123 ? &illisibles : nullptr);
        if (!illisibles.isEmpty()) {
            Messages::Afficher(QStringLiteral("PrintRTF G: ") + illisibles.front());
            // Leaves DialogueAnnule untouched, unlike the failure exit at the end; pages of
            // earlier runs have already been drawn.
            return 0;
        }
        // Set once the pictures are in place, so that the page count includes the room they take.
        morceau.setPageSize(zoneTexte.size());
        const int pages = std::max(1, morceau.pageCount());
        for (int p = 0; p < pages; ++p) {
            if (!nouvellePage()) break;
            peintre.save();
            // Page p lies p heights down in the layout. For a height of 14000, page 2 covers 28000
            // to 42000 and is shifted up by 28000 to land on the text area; the rectangle passed
            // to drawContents clips away the other pages.
            peintre.translate(zoneTexte.left(), zoneTexte.top() - p * zoneTexte.height());
            const QRectF page(0, p * zoneTexte.height(), zoneTexte.width(), zoneTexte.height());
            morceau.drawContents(&peintre, page);
            // Undoes the shift before the heading is drawn, as that uses coordinates from the
            // printable area's origin.
            peintre.restore();
            finirPage();
        }
    }
    if (echec) {
        // The flag is what marks a failure: with short headings and a counter starting at 0, a
        // complete printing can return 0 as well.
        DialogueAnnule = true;
        return 0;
    }
    return numero;
}

}  // namespace ImpressionTexteRiche

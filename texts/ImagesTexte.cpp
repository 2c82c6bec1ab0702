/*
 * Turns the picture markers and tags of a loaded rich text into images inside that same document.
 * GestionImage makes two passes, first over the markers found in the text, then over the tags
 * given by the caller. Both resolve names to paths with Trouver, test them with Existe and hand
 * the file to Placement::Inserer, which registers the picture as a document resource and inserts
 * it at the cursor. One Placement serves both passes, so picture numbers and error messages run on
 * from one to the other.
 */
#include "texts/ImagesTexte.h"

#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

namespace GestionShowTextes {

namespace {

const QString kSignes[] = {QStringLiteral("BEL"), QStringLiteral("TAU"), QStringLiteral("GEM"), QStringLiteral("CAN"),
                           QStringLiteral("LIO"), QStringLiteral("VIE"), QStringLiteral("BAL"), QStringLiteral("SCO"),
                           QStringLiteral("SAG"), QStringLiteral("CAP"), QStringLiteral("VER"), QStringLiteral("POI")};

// A file of a folder whatever the case of its name (and of the folders in a relative name).
QString Trouver(const QString& dossier, const QString& nom)
{
    // Every folder part is resolved in turn before the file name, so each level may differ in case
    // on disk. An empty name gives an empty path, which Existe refuses.
    QString rep = Dossiers::TerminerParBarre(dossier);
    const QStringList parties = nom.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < parties.size(); ++i)
        rep = Dossiers::TerminerParBarre(Dossiers::CheminSansCasse(rep, parties[i]));
    return parties.isEmpty() ? QString() : Dossiers::CheminSansCasse(rep, parties.back());
}

bool Existe(const QString& chemin) { return !chemin.isEmpty() && QFileInfo(chemin).isFile(); }

struct Placement {
    QTextDocument& document;
    QStringList erreurs;
    int numero = 0;

    // The picture of a file at the cursor, at its own size; false (with a message) when the file
    // cannot be read as a picture.
    bool Inserer(QTextCursor& c, const QString& chemin)
    {
        QImageReader lecteur(chemin);
        // The bytes decide the format, so a JPEG stored under a .bmp name is still read.
        lecteur.setDecideFormatFromContent(true);
        const QImage image = lecteur.read();
        if (image.isNull()) {
            // Under the test start code 123 the path is named first.
            if (CodeDemarrageInitial == 123)
                erreurs << QStringLiteral("GestionImage (") + chemin + QStringLiteral(") : ") + lecteur.errorString() +
                               QStringLiteral("\r\n") + chemin;
            erreurs << QStringLiteral("Gestion Image ") + lecteur.errorString() + QStringLiteral("\r\n") + chemin;
            return false;
        }
        // The running number keeps resource names distinct when the same file is placed twice. The
        // image format refers to the picture by this name, so both must stay identical.
        const QUrl nom(QStringLiteral("velmor-image:%1/%2").arg(++numero).arg(QFileInfo(chemin).fileName()));
        document.addResource(QTextDocument::ImageResource, nom, image);
        QTextImageFormat f;
        f.setName(nom.toString());
        f.setWidth(image.width());
        f.setHeight(image.height());
        c.insertImage(f);
        return true;
    }
};

void Aligner(QTextCursor& c, Qt::Alignment a)
{
    // Starting from the paragraph's present format keeps its margins and spacing; only the
    // alignment changes, for the whole paragraph.
    QTextBlockFormat b = c.blockFormat();
    b.setAlignment(a);
    c.setBlockFormat(b);
}

}  // namespace

QStringList GestionImage(QTextDocument& document, const QStringList& etiquettes, bool imagesVoulues)
{
    Placement p{document, {}, 0};
    const QString marque = QStringLiteral("<$");

    // Markers, from the last one to the first.
    QTextCursor recherche(&document);
    recherche.movePosition(QTextCursor::End);
    for (int garde = 0; garde < 100000; ++garde) {
        const QTextCursor trouve = document.find(marque, recherche, QTextDocument::FindBackward);
        if (trouve.isNull()) break;
        const QTextBlock bloc = trouve.block();
        const int debut = trouve.selectionStart();
        // A block's length counts its separator, hence the -1. A block at position 10 holding
        // "<$A.BMP" has length 8, so fin is 17 and the reference is the 5 characters "A.BMP".
        int fin = bloc.position() + bloc.length() - 1;   // the end of the paragraph
        QString reference = bloc.text().mid(debut - bloc.position() + 2, fin - debut - 2);
        const qsizetype point = reference.lastIndexOf(u'.');
        QString ext = point >= 0 ? reference.mid(point) : QString();
        // Text stuck to the extension is left out of the selection and so survives: "A.BMPxyz" has
        // a 7-character extension, so fin moves back 3 and the reference becomes "A.BMP".
        if (ext.size() > 4) {
            const int n = int(ext.size() - 4);
            fin -= n;
            reference.chop(n);
            ext = ext.left(4);
        }
        ext = ext.toLower();
        QTextCursor c(&document);
        c.setPosition(debut);
        c.setPosition(fin, QTextCursor::KeepAnchor);
        if (ext == QStringLiteral(".bmp") || ext == QStringLiteral(".jpg") || ext == QStringLiteral(".gif")) {
            QString chemin;
            if (reference.startsWith(QStringLiteral("OvnTmp"))) {
                chemin = Trouver(DossierTemp, reference);
            } else {
                chemin = Trouver(DossierDocuments, QStringLiteral("Velmor_Symbols/") + reference);
                if (!Existe(chemin)) chemin = Trouver(DossierProgramme, QStringLiteral("Velmor_Symbols/") + reference);
                if (reference.startsWith(QStringLiteral("Ovn")) && !Existe(chemin))
                    chemin = Trouver(DossierProgramme, reference);
            }
            c.removeSelectedText();
            // A missing file adds no message; only a file that is found but cannot be read does.
            if (Existe(chemin)) p.Inserer(c, chemin);
        } else {
            const bool centre = reference.startsWith(u'%');
            if (centre) reference.remove(0, 1);
            QString nom = (reference + QStringLiteral(".bmp")).toUpper();
            // "dessin asc." becomes "DESSIN ASC..BMP", then "DESSIN-ASC.BMP", the form the table
            // below is compared with.
            nom.replace(QStringLiteral(".."), QStringLiteral(".")).replace(u' ', u'-');
            struct Texte {
                const char* nom;
                const char* texte;
                int taille;
            };
            static const Texte textes[] = {
                {"PICTO-ASCMC.BMP", "Asc MC", 32}, {"DESSIN-ASC.BMP", "Asc", 40}, {"DESSIN-MC.BMP", "MC", 40}};
            bool fait = false;
            for (const Texte& t : textes) {
                if (nom != QLatin1String(t.nom)) continue;
                QTextCharFormat f = c.charFormat();
                f.setFontPointSize(t.taille);
                f.setFontWeight(QFont::Bold);
                // Inserting replaces the selected marker. This happens whatever imagesVoulues
                // says, and the paragraph's alignment is untouched.
                c.insertText(QString::fromLatin1(t.texte), f);
                fait = true;
            }
            if (!fait) {
                // "TITRE-LION.BMP" is cut after its first dash; "LIO" is in kSignes, so the file
                // sought is "Img-Sol-LION.BMP".
                const qsizetype tiret = nom.indexOf(u'-');
                const QString avant = tiret >= 0 ? nom.left(tiret + 1) : QString();
                if ((avant == QStringLiteral("DESSIN-") || avant == QStringLiteral("TITRE-")) &&
                    std::find(std::begin(kSignes), std::end(kSignes), nom.mid(tiret + 1, 3)) != std::end(kSignes))
                    nom = QStringLiteral("Img-Sol-") + nom.mid(tiret + 1);
                const QString chemin = Trouver(DossierProgramme, nom);
                c.removeSelectedText();
                if (imagesVoulues && Existe(chemin) && p.Inserer(c, chemin)) {
                    Aligner(c, centre ? Qt::AlignHCenter : Qt::AlignLeft);
                } else {
                    // No picture: the marker goes with its line break.
                    c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
                    c.removeSelectedText();
                }
            }
        }
        // Edits touch only text from debut onwards, so earlier positions remain valid and the
        // backward search goes on from there.
        recherche = QTextCursor(&document);
        recherche.setPosition(debut);
    }

    // Tags, from the last listed to the first.
    for (qsizetype n = etiquettes.size(); n >= 1; --n) {
        const QString& etiquette = etiquettes[n - 1];
        if (etiquette.size() < 2) continue;
        const QString fichier = MiseEnForme::SansAccents(0, etiquette.mid(1)) + QStringLiteral(".bmp");
        const QString chemin = Trouver(DossierProgramme, fichier);
        if (!Existe(chemin)) continue;
        QTextCursor c = document.find(etiquette, 0, QTextDocument::FindCaseSensitively);
        if (c.isNull()) continue;
        // The tag goes even if the picture then fails to load, but its paragraph stays.
        c.removeSelectedText();
        if (imagesVoulues && p.Inserer(c, chemin)) Aligner(c, Qt::AlignHCenter);
    }
    return p.erreurs;
}

}  // namespace GestionShowTextes

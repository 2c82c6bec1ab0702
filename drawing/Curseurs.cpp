/*
 * Keeps four replaceable mouse pointers and shows the one that PointeurEcran asks for through Qt's
 * override cursor. SetPointeurSouris updates the wanted code and the count of open wait requests,
 * then Appliquer carries the code over to Qt. ChargerCurseurs swaps the four pointers for standard
 * shapes or for pictures read by LireCurseur, and applies the code again so that a visible pointer
 * changes at once.
 */
#include "drawing/Curseurs.h"

#include "core/Dossiers.h"
#include "core/LigneCommande.h"

#include <QGuiApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <QPixmap>

namespace {

std::array<QCursor, 4>& Jeu()
{
    // Built on the first call, not at program start. The order must match the rows of kNoms,
    // kStandard and the values of Curseur, since all are indexed alike.
    static std::array<QCursor, 4> jeu{QCursor(Qt::WaitCursor), QCursor(Qt::CrossCursor), QCursor(Qt::SizeAllCursor),
                                      QCursor(Qt::ArrowCursor)};
    return jeu;
}

// Whether this module has an override cursor on the application's stack.
bool SurchargeActive = false;

// The cursor of a pointer code (0 none).
const QCursor* CurseurDuCode(int16_t code)
{
    // Shared by all other codes and overwritten by the next such call, so the returned pointer is
    // for immediate use. Codes outside Qt's range become the arrow.
    static QCursor autres;
    switch (code) {
    case 0: return nullptr;
    case 11: return &Jeu()[0];
    case 2: return &Jeu()[1];
    case 15: return &Jeu()[2];
    case 1: return &Jeu()[3];
    default:
        autres =
            QCursor(static_cast<Qt::CursorShape>(code >= 0 && code <= Qt::LastCursor ? code : int(Qt::ArrowCursor)));
        return &autres;
    }
}

void Appliquer()
{
    if (!qGuiApp) return;
    const QCursor* c = CurseurDuCode(PointeurEcran);
    if (!c) {
        if (SurchargeActive) QGuiApplication::restoreOverrideCursor();
        SurchargeActive = false;
    } else if (SurchargeActive) {
        // Changes the existing entry instead of stacking another, so that a single restore is
        // enough to remove it.
        QGuiApplication::changeOverrideCursor(*c);
    } else {
        QGuiApplication::setOverrideCursor(*c);
        SurchargeActive = true;
    }
}

}  // namespace

namespace Visual {

QString FichierCurseur(Curseur c, int16_t jeu)
{
    static const char* const kNoms[4][3] = {
        {"QorBusy.Ani", "QorBusyT.Ani", "aero_busy.ani"},
        {"QorCross.Ani", "QorCrossNB.Cur", "cross_il.cur"},
        {"QorMove.Ani", "QorMoveNB.cur", "aero_move.cur"},
        {"QorArrow.ani", "QorArrowNB.cur", "aero_arrow.cur"},
    };
    const int colonne = jeu == 3 ? 0 : (jeu == 2 ? 1 : 2);
    return QString::fromLatin1(kNoms[int(c)][colonne]);
}

const QCursor& CurseurCourant(Curseur c) { return Jeu()[size_t(c)]; }

bool LireCurseur(const QByteArray& octets, QImage& image, QPoint& chaud)
{
    QByteArray cur = octets;
    // An animated cursor: its first frame ("icon" chunk of the "fram" list of a RIFF "ACON").
    if (octets.startsWith("RIFF") && octets.mid(8, 4) == "ACON") {
        cur.clear();
        // Skips "RIFF", the size and "ACON", 4 bytes each.
        qsizetype i = 12;
        while (i + 8 <= octets.size()) {
            const QByteArray id = octets.mid(i, 4);
            const quint32 taille = qFromLittleEndian<quint32>(octets.constData() + i + 4);
            if (id == "LIST") {
                i += 12;   // into the list, past its type
                continue;
            }
            // A size that runs past the data ends the search with cur still empty, and the length
            // test below then refuses the file.
            if (taille > quint32(octets.size() - i - 8)) break;
            if (id == "icon") {
                cur = octets.mid(i + 8, qsizetype(taille));
                break;
            }
            // Chunks are padded to an even length: 5 bytes of data take 8 + 5 + 1 = 14.
            i += 8 + qsizetype(taille) + (taille % 2);
        }
    }
    // 22 bytes are the 6-byte header and the first 16-byte directory entry, which covers the hot
    // spot read at offsets 10 and 12.
    if (cur.size() < 22 || qFromLittleEndian<quint16>(cur.constData()) != 0) return false;
    const quint16 type = qFromLittleEndian<quint16>(cur.constData() + 2);
    if (type != 1 && type != 2) return false;
    image = QImage::fromData(cur, "ICO");
    if (image.isNull()) return false;
    // A cursor file keeps its hot spot where an icon file keeps its colour planes and depth.
    chaud = type == 2 ? QPoint(qFromLittleEndian<quint16>(cur.constData() + 10),
                               qFromLittleEndian<quint16>(cur.constData() + 12))
                      : QPoint(image.width() / 2, image.height() / 2);
    if (chaud.x() >= image.width() || chaud.y() >= image.height())
        chaud = QPoint(image.width() / 2, image.height() / 2);
    return true;
}

void ChargerCurseurs(int16_t, int16_t jeu)
{
    // Cursors exist only in a GUI application (a run without one keeps no pointer).
    if (CodeDemarrage == 529 || !qGuiApp) return;
    static constexpr Qt::CursorShape kStandard[4] = {Qt::WaitCursor, Qt::CrossCursor, Qt::SizeAllCursor,
                                                     Qt::ArrowCursor};
    for (int i = 0; i < 4; ++i) {
        if (jeu != 2 && jeu != 3) {
            Jeu()[size_t(i)] = QCursor(kStandard[i]);
            continue;
        }
        QFile f(DossierProgramme + FichierCurseur(Curseur(i), jeu));
        if (!f.open(QIODevice::ReadOnly)) continue;   // missing: this pointer keeps its look
        const QByteArray octets = f.read(1 << 20);
        QImage image;
        QPoint chaud;
        if (!LireCurseur(octets, image, chaud)) {
            // Another picture format, its centre as the hot spot; none: the pointer keeps its look.
            image = QImage::fromData(octets);
            if (image.isNull()) continue;
            chaud = QPoint(image.width() / 2, image.height() / 2);
        }
        Jeu()[size_t(i)] = QCursor(QPixmap::fromImage(image), chaud.x(), chaud.y());
    }
    Appliquer();
}

void SetPointeurSouris(int16_t pointeur)
{
    // Wait requests are counted: after two calls with 11, one call with 0 keeps the wait pointer
    // and the second removes it. Other codes replace the pointer but leave the count alone.
    if (pointeur == 11) {
        ++CompteurAttente;
        PointeurEcran = CompteurAttente > 0 ? 11 : 0;
    } else if (pointeur == 0) {
        CompteurAttente = int16_t(CompteurAttente - 1);
        if (CompteurAttente < 0) CompteurAttente = 0;
        PointeurEcran = CompteurAttente > 0 ? 11 : 0;
    } else {
        PointeurEcran = pointeur;
    }
    Appliquer();
}

void ViderAttente()
{
    while (CompteurAttente > 0) SetPointeurSouris(0);
    // Clears a pointer that was set without counting; the count goes to -1 and is put back to 0.
    if (PointeurEcran != 0) SetPointeurSouris(0);
}

}  // namespace Visual

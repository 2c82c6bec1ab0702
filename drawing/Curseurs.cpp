#include "drawing/Curseurs.h"

#include "core/Dossiers.h"
#include "core/LigneCommande.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

namespace {

std::array<QCursor, 4>& Jeu()
{
    static std::array<QCursor, 4> jeu{QCursor(Qt::WaitCursor), QCursor(Qt::CrossCursor), QCursor(Qt::SizeAllCursor),
                                      QCursor(Qt::ArrowCursor)};
    return jeu;
}

// Whether this module has an override cursor on the application's stack.
bool SurchargeActive = false;

// The cursor of a pointer code (0 none).
const QCursor* CurseurDuCode(int16_t code)
{
    static QCursor autres;
    switch (code) {
    case 0: return nullptr;
    case 11: return &Jeu()[0];
    case 2: return &Jeu()[1];
    case 15: return &Jeu()[2];
    case 1: return &Jeu()[3];
    default:
        autres = QCursor(static_cast<Qt::CursorShape>(code >= 0 && code <= Qt::LastCursor ? code : Qt::ArrowCursor));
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
        QImageReader lecteur(DossierProgramme + FichierCurseur(Curseur(i), jeu));
        lecteur.setDecideFormatFromContent(true);
        const QImage image = lecteur.read();
        if (image.isNull()) continue;   // missing or not a cursor: this pointer keeps its look
        Jeu()[size_t(i)] = QCursor(QPixmap::fromImage(image), image.width() / 2, image.height() / 2);
    }
    Appliquer();
}

void SetPointeurSouris(int16_t pointeur)
{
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
    if (PointeurEcran != 0) SetPointeurSouris(0);
}

}  // namespace Visual

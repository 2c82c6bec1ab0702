/*
 * Builds the calculator's fixed-size window and ties its buttons to the working model in m_modele.
 * A click on a key calls the model, then Montrer copies the model's display text into ReadOut, so
 * no arithmetic is done here. The help button works apart from this, through an event filter that
 * acts on the mouse press. Ouvrir keeps one window at a time; closing destroys it, and its model
 * with it.
 */
#include "speciaux/forms/Calculator.h"

#include "core/DialoguesCommuns.h"
#include "core/forms/FontesApplication.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "help/SujetsAide.h"
#include "options/forms/AideDialoguesForms.h"
#include "shell/EtatDispatch.h"

#include <QEvent>
#include <QFont>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr int kTwips = 15;   // twips per pixel at 96 dots an inch

// Positions and sizes come in twips and the integer division drops the fraction: a height of 370
// gives 24 pixels. Without focus or auto-default, a button is reached by the mouse only and Enter
// does not press one.
QPushButton* Bouton(QWidget* parent, const QString& texte, int gauche, int haut, int largeur, int hauteur,
                    const QString& nom)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    b->setGeometry(gauche / kTwips, haut / kTwips, largeur / kTwips, hauteur / kTwips);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    return b;
}

// The help button acts on mouse-down; the right button asks for the other help format, this once.
class FiltreAide : public QObject {
public:
    using QObject::QObject;
    // Returning true keeps the press from the button, which therefore never goes down nor emits
    // clicked; a handler connected to clicked would not run for the mouse. Other events take the
    // normal path.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress) {
            AIDEWIN::CommandeAide = 268;
            const bool autreFormat = static_cast<QMouseEvent*>(e)->button() == Qt::RightButton;
            if (ServicesDialogues.AfficherAide) ServicesDialogues.AfficherAide(268, autreFormat);
            return true;
        }
        return QObject::eventFilter(o, e);
    }
};

}  // namespace

Calculator::Calculator(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Calculator"));
    setProperty("HelpContextID", 268);
    setWindowTitle(Ressources::Texte(2091));
    setFixedSize(5310 / kTwips, 3015 / kTwips);
    setModal(false);
    // Ouvrir relies on this: closing deletes the window, which empties its QPointer.
    setAttribute(Qt::WA_DeleteOnClose);

    ReadOut = new QLineEdit(this);
    ReadOut->setObjectName(QStringLiteral("ReadOut"));
    ReadOut->setGeometry(120 / kTwips, 120 / kTwips, 3015 / kTwips, 375 / kTwips);
    ReadOut->setAlignment(Qt::AlignRight);
    // Disabled, so that nothing can be typed into the display; its text comes from Montrer alone.
    ReadOut->setEnabled(false);
    QFont gras = ReadOut->font();
    gras.setBold(true);
    ReadOut->setFont(gras);

    const int colonnes[3] = {120, 720, 1320};
    const int rangees[4] = {600, 1200, 1800, 2400};
    const int chiffres[3][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}};
    // Row r and column k give both the digit and its place: r = 1, k = 2 is the 6, at 1320 and
    // 1200 twips, thus 88 and 80 pixels.
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) {
            const int n = chiffres[r][k];
            Number[size_t(n)] = Bouton(this, QString::number(n), colonnes[k], rangees[r], 480, 370,
                                       QStringLiteral("Number_%1").arg(n));
        }
    Number[0] = Bouton(this, QStringLiteral("0"), 120, 2400, 1080, 370, QStringLiteral("Number_0"));
    Decimal = Bouton(this, QStringLiteral("."), 1320, 2400, 480, 370, QStringLiteral("Decimal"));
    Cancel = Bouton(this, QStringLiteral("C"), 2040, 600, 480, 370, QStringLiteral("Cancel"));
    CancelEntry = Bouton(this, QStringLiteral("CE"), 2640, 600, 480, 370, QStringLiteral("CancelEntry"));
    const QString operateurs[5] = {QStringLiteral("/"), QStringLiteral("+"), QStringLiteral("X"), QStringLiteral("-"),
                                   QStringLiteral("=")};
    const int places[5][2] = {{2640, 1800}, {2040, 1200}, {2040, 1800}, {2640, 1200}, {2040, 2400}};
    for (int i = 0; i < 5; ++i)
        Operator[size_t(i)] = Bouton(this, operateurs[i], places[i][0], places[i][1], 480, 370,
                                     QStringLiteral("Operator_%1").arg(i));
    Percent = Bouton(this, QStringLiteral("%"), 2640, 2400, 480, 370, QStringLiteral("Percent"));
    const QString conversions[4] = {Ressources::Texte(2093), Ressources::Texte(2092),
                                    QStringLiteral("°°°.'' -> x.xxx"), QStringLiteral("x.xxx -> °°°.'' ")};
    const int hauts[4] = {120, 585, 1050, 1530};
    for (int i = 0; i < 4; ++i)
        Conv[size_t(i)] = Bouton(this, conversions[i], 3400, hauts[i], 1700, 375, QStringLiteral("Conv_%1").arg(i));
    CmdAid = Bouton(this, Ressources::Texte(1201), 4020, 2400, 1100, 375, QStringLiteral("CmdAid"));
    // The button is the filter's parent and deletes it, so the filter needs no other owner.
    CmdAid->installEventFilter(new FiltreAide(CmdAid));

    GestionFontes::AppliquerTailleEcran(this);

    // Capturing this is sound because the model is a member and ends with the window. The title is
    // read when the message is shown.
    m_modele.Message = [this](const QString& texte) { Messages::Afficher(texte, windowTitle()); };
    for (int n = 0; n < 10; ++n)
        connect(Number[size_t(n)], &QPushButton::clicked, this, [this, n] {
            m_modele.Chiffre(int16_t(n));
            Montrer();
        });
    connect(Decimal, &QPushButton::clicked, this, [this] {
        m_modele.Virgule();
        Montrer();
    });
    // The operator's text is copied into the handler, since the array is local to the constructor
    // and is gone by the time of a click.
    for (int i = 0; i < 5; ++i)
        connect(Operator[size_t(i)], &QPushButton::clicked, this, [this, c = operateurs[i]] {
            m_modele.Operateur(c);
            Montrer();
        });
    connect(Percent, &QPushButton::clicked, this, [this] {
        m_modele.Pourcent();
        Montrer();
    });
    connect(Cancel, &QPushButton::clicked, this, [this] {
        m_modele.Annuler();
        Montrer();
    });
    connect(CancelEntry, &QPushButton::clicked, this, [this] {
        m_modele.AnnulerSaisie();
        Montrer();
    });
    for (int i = 0; i < 4; ++i)
        connect(Conv[size_t(i)], &QPushButton::clicked, this, [this, i] {
            m_modele.Convertir(int16_t(i));
            Montrer();
        });
}

// Each key handler must call this after changing the model, as nothing else refreshes the display.
void Calculator::Montrer() { ReadOut->setText(m_modele.Affichage()); }

// Qt sends the activation change on losing activation as well as on gaining it, hence the
// isActiveWindow test.
void Calculator::changeEvent(QEvent* e)
{
    // The calculator's page is the help of whatever the user does while it is the active window.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) AIDEWIN::CommandeAide = 268;
    QDialog::changeEvent(e);
}

// When the window is already open it is only brought to the front: its place and the calculation
// under way are kept, and the parent passed in is not used.
Calculator* Calculator::Ouvrir(QWidget* parent)
{
    static QPointer<Calculator> ouverte;
    if (!ouverte) {
        ouverte = new Calculator(parent);
        GestionOptionsFenetres::CentrerDialogue(ouverte);
    }
    ouverte->show();
    ouverte->raise();
    ouverte->activateWindow();
    // Set here too, because a window that was already active receives no activation change.
    AIDEWIN::CommandeAide = 268;
    return ouverte;
}

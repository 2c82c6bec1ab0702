/*
 * Builds the tools program's window, its language dialog and the small progress window, and
 * carries out the button actions. The constructor turns the command line into a mode, a folder and
 * a language, and these decide which controls show and what quitting does. Web pages, questions,
 * messages and the uninstaller go through replaceable function members, so the actions do not
 * depend on real dialogs or a browser. The account check must come before the window is shown and
 * the mode 8 start after it. Endings decided by the actions pass through one place that closes the
 * window and emits the signal main connects to quit.
 */
#include "toolsprogram/forms/FrmRevaru.h"

#include "core/AdressesWeb.h"
#include "toolsprogram/Revaru.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Layout in twips, as the window was drawn, at 15 twips a pixel.
constexpr int Px(int twips) { return twips / 15; }

// The flag of a row of the language dialog (0 English, 1 French, 2 German, 3 Italian, 4 Spanish),
// drawn at 27 x 18 pixels.
QPixmap Drapeau(int ligne)
{
    // A pixmap of a given size starts with undefined pixels, so each case below has to paint the
    // whole 27 x 18 area; a new flag must do the same.
    QPixmap image(27, 18);
    QPainter p(&image);
    const int l = image.width(), h = image.height();
    auto bandesVerticales = [&](QColor a, QColor b, QColor c) {
        p.fillRect(0, 0, l / 3, h, a);
        p.fillRect(l / 3, 0, l / 3, h, b);
        // At 27 pixels the bands start at 0, 9 and 18. The last width is measured from its own
        // start to the right edge, so rounding cannot leave the edge unpainted.
        p.fillRect(2 * l / 3, 0, l - 2 * l / 3, h, c);
    };
    switch (ligne) {
    case 0: {
        p.fillRect(image.rect(), QColor(1, 33, 105));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 4));
        p.drawLine(0, 0, l, h);
        p.drawLine(0, h, l, 0);
        p.setPen(QPen(QColor(200, 16, 46), 1.5));
        p.drawLine(0, 0, l, h);
        p.drawLine(0, h, l, 0);
        // The order of painting matters: the upright cross covers the diagonals where they meet.
        // Its white arm spans columns 10 to 15 and the red one 11 to 14, which leaves a white
        // border one pixel wide on both sides.
        p.fillRect(l / 2 - 3, 0, 6, h, Qt::white);
        p.fillRect(0, h / 2 - 3, l, 6, Qt::white);
        p.fillRect(l / 2 - 2, 0, 4, h, QColor(200, 16, 46));
        p.fillRect(0, h / 2 - 2, l, 4, QColor(200, 16, 46));
        break;
    }
    case 1: bandesVerticales(QColor(0, 35, 149), Qt::white, QColor(237, 41, 57)); break;
    case 2:
        p.fillRect(0, 0, l, h / 3, Qt::black);
        p.fillRect(0, h / 3, l, h / 3, QColor(221, 0, 0));
        p.fillRect(0, 2 * h / 3, l, h - 2 * h / 3, QColor(255, 206, 0));
        break;
    case 3: bandesVerticales(QColor(0, 146, 70), Qt::white, QColor(206, 43, 55)); break;
    // Row 4 lands here, and so would a row outside 0 to 4, so the pixmap is painted in any case.
    // The yellow band starts at 18 / 4 = 4 and is 9 high, leaving 4 red rows above and 5 below.
    default:
        p.fillRect(image.rect(), QColor(170, 21, 27));
        p.fillRect(0, h / 4, l, h / 2, QColor(241, 191, 0));
        break;
    }
    return image;
}

}  // namespace

LangueRevaru::LangueRevaru(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Langue"));
    setFixedSize(Px(3825), Px(5535));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0, 0, 128));
    setPalette(p);
    auto* titre = new QLabel(QStringLiteral("VELMOR"), this);
    titre->setObjectName(QStringLiteral("Lb1"));
    QFont f = titre->font();
    f.setPointSize(24);
    f.setBold(true);
    f.setItalic(true);
    titre->setFont(f);
    titre->setStyleSheet(QStringLiteral("color: yellow;"));
    titre->setAlignment(Qt::AlignCenter);
    titre->setGeometry(0, Px(240), width(), Px(720));
    static const char* const kNoms[] = {"English", "Français", "Deutsch", "Italiano", "Español"};
    for (int n = 0; n < 5; ++n) {
        auto* b = new QPushButton(QString::fromUtf8(kNoms[n]), this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(n));
        // Rows are 480 twips apart, which is 32 pixels: row 0 starts at 88 and row 3 at 184.
        // Positions follow n even for the hidden row, so a gap stays between French and Italian.
        b->setGeometry(Px(960), Px(1320 + 480 * n), Px(1900), Px(360));
        // German has no texts of its own: its row stays hidden.
        b->setVisible(n != 2);
        auto* drapeau = new QPushButton(this);
        drapeau->setObjectName(QStringLiteral("Image1_%1").arg(n));
        drapeau->setFlat(true);
        drapeau->setIcon(Drapeau(n));
        drapeau->setIconSize(QSize(27, 18));
        drapeau->setGeometry(Px(360), Px(1320 + 480 * n), Px(480), Px(360));
        drapeau->setVisible(n != 2);
        // The caption button and its flag share one handler. It captures n by value because the
        // loop variable no longer exists when a click arrives.
        for (QPushButton* choix : {b, drapeau})
            connect(choix, &QPushButton::clicked, this, [this, n] {
                m_langue = Revaru::LangueDeLigne(n);
                accept();
            });
        Command1[n] = b;
        Image1[n] = drapeau;
    }
    CmdCan = new QPushButton(QStringLiteral("&Exit"), this);
    CmdCan->setObjectName(QStringLiteral("CmdCan"));
    CmdCan->setGeometry(Px(960), Px(1320 + 480 * 5 + 240), Px(1900), Px(360));
    connect(CmdCan, &QPushButton::clicked, this, [this] {
        // Zero tells the caller that nothing was chosen. Leaving by Escape, which QDialog turns
        // into reject(), gives the same answer because the member starts at zero.
        m_langue = 0;
        reject();
    });
    // Centred on the screen (its owner, the tools window, is hidden while it shows).
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
        const QRect r = ecran->availableGeometry();
        move(r.left() + (r.width() - width()) / 2, r.top() + (r.height() - height()) / 2);
    }
}

FrmShape::FrmShape(const QString& legende, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FrmShape"));
    setWindowTitle(legende);
    setFixedSize(Px(3510), Px(285));
    Lib = new QLabel(legende, this);
    Lib->setObjectName(QStringLiteral("Lib"));
    Lib->setAlignment(Qt::AlignCenter);
    Lib->setGeometry(rect());
    // The label stays hidden; the text is seen as the window's title.
    Lib->hide();
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setAutoFillBackground(true);
    QPalette p = Shape1->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 128));
    Shape1->setPalette(p);
    Shape1->setGeometry(0, 0, 0, height());
}

void FrmShape::Progresser()
{
    // In hundredths of a pixel, so that fifty steps of 2 % fill the window exactly.
    m_centiemes += 2 * width();
    // At 234 pixels wide a step adds 468 hundredths. Fifty steps reach 23400, which is not above
    // the limit, so the full bar is shown once; the fifty-first step returns it to zero.
    if (m_centiemes > 100 * width()) m_centiemes = 0;
    Shape1->resize(m_centiemes / 100, height());
}

int FrmShape::LargeurBarre() const
{
    return Shape1->width();
}

// The function members get their defaults first and are public, so a caller can replace them after
// construction and before an action runs. The language setting and the uninstaller's path are
// already consulted in here, so replacing those members does not affect that.
FrmRevaru::FrmRevaru(const QString& ligne, const QString& dossierExecutable, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_ligne(ligne)
{
    setObjectName(QStringLiteral("FrmRevaru"));
    OuvrirPage = [](const QString& adresse) { return QDesktopServices::openUrl(QUrl(adresse)); };
#ifdef Q_OS_WIN
    OuvrirProgramme = [](const QString& chemin) { return QDesktopServices::openUrl(QUrl::fromLocalFile(chemin)); };
#else
    OuvrirProgramme = &Revaru::DemarrerDesinstallation;
#endif
    // The title is read when the question is asked, so it is the one set further down, not the one
    // at this point.
    Demander = [this](const QString& question) {
        return QMessageBox::question(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    };
    Informer = [this](const QString& texte) { QMessageBox::information(this, windowTitle(), texte); };
    DossierBureau = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    EstAdministrateur = &Revaru::EstAdministrateur;

    const Revaru::LigneCommande l = Revaru::LireLigneCommande(ligne);
    m_mode = l.mode;
    m_dossier = Revaru::DossierProgramme(dossierExecutable, l.dossier);
    // A language switch found on the line is also stored, so building the window can change the
    // setting. The result may be 0; the member keeps that 0, and the texts fall back to the
    // proposed language without saving it.
    m_langue = Revaru::InitLangue(ligne);
    // Without a stored language the window speaks the one the main program will start in.
    const Revaru::Textes t = Revaru::TextesLangue(m_langue != 0 ? m_langue : Revaru::LangueProposee());

    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 255, 0));
    setPalette(p);
    QFont police = font();
    police.setBold(true);
    setFont(police);

    // Height taken by the menu bar, 0 outside mode 1. It shifts the buttons and enlarges the
    // window by the same amount, so the layout below the menu stays the same.
    int haut = 0;
    if (m_mode == 1) {
        Menus = new QMenuBar(this);
        QAction* raccourci = Menus->addAction(QStringLiteral("Raccourci"));
        raccourci->setObjectName(QStringLiteral("menShortcut"));
        connect(raccourci, &QAction::triggered, this, &FrmRevaru::CreerRaccourci);
        haut = Menus->sizeHint().height();
        Menus->setGeometry(0, 0, Px(4905), haut);
    }
    auto bouton = [&](const char* nom, const QString& texte, int y) {
        auto* b = new QPushButton(texte, this);
        b->setObjectName(QLatin1String(nom));
        QFont fb = b->font();
        fb.setPointSizeF(9.75);
        b->setFont(fb);
        b->setGeometry(Px(1020), haut + Px(y), Px(3345), Px(420));
        return b;
    };
    CmdLang = bouton("CmdLang", t.langue, 850);
    CmdLang->hide();
    CmdMAJ = bouton("CmdMAJ", t.miseAJour, 1550);
    CmdSup = bouton("CmdSup", t.desinstaller, 2250);
    // The path is looked up here just to decide visibility; the click looks it up again.
    CmdSup->setVisible(!Revaru::CheminDesinstallation(m_dossier).isEmpty());
    CmdQui = bouton("CmdQui", t.quitter, 2950);
    CmdQui->setDefault(true);
    CmdMAJ->setVisible(m_mode != 6 && m_mode != 7);
    setWindowTitle(t.fenetre + QStringLiteral(" v11.0"));
    // 4000 twips with the title bar and borders, which the window system adds here.
    setFixedSize(Px(4905), haut + Px(4000 - 500));

    connect(CmdMAJ, &QPushButton::clicked, this, &FrmRevaru::TelechargerMiseAJour);
    connect(CmdSup, &QPushButton::clicked, this, &FrmRevaru::Desinstaller);
    connect(CmdQui, &QPushButton::clicked, this, &FrmRevaru::Quitter);
    connect(CmdLang, &QPushButton::clicked, this, &FrmRevaru::ChoisirLangue);
    // Escape quits, as Enter does on the default button; the hidden language button by its keys.
    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(echap, &QShortcut::activated, this, &FrmRevaru::Quitter);
    auto* langue = new QShortcut(QKeySequence(QStringLiteral("Ctrl+L")), this);
    connect(langue, &QShortcut::activated, this, &FrmRevaru::ChoisirLangue);

    Timer1 = new QTimer(this);
    Timer1->setInterval(2500);
    connect(Timer1, &QTimer::timeout, this, &FrmRevaru::Tic);
    // The timer runs for the window's whole life, and its ticks do nothing until a progress window
    // exists.
    Timer1->start();

    if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
        const QRect r = ecran->availableGeometry();
        // The factor 0.35 puts the window above the middle: with 1000 pixels available and a
        // height of 233, the top lies 268 pixels down instead of 383.
        move(r.left() + (r.width() - width()) / 2, r.top() + int(0.35 * (r.height() - height())));
    }
}

void FrmRevaru::Tic()
{
    if (m_telechargement && m_progression) m_progression->Progresser();
}

bool FrmRevaru::AccepterCompte()
{
    // Administrator rights are checked in mode 15 alone. On refusal main must leave by the false
    // result, because the end signal comes before the event loop runs, when quit has no effect.
    if (m_mode != 15 || EstAdministrateur()) return true;
    Informer(QString::fromUtf16(Revaru::kCompteInvite));
    Terminer();
    return false;
}

void FrmRevaru::Demarrer()
{
    if (m_mode != 8) return;
    // Handed over, the update is the user's: the main program is not started under it.
    if (TelechargerMiseAJour()) return;
    // Reached when the user declined or the page did not open. In mode 8 this starts the main
    // program, so it must not follow a successful hand-over, which has already ended the tools
    // program.
    Quitter();
}

bool FrmRevaru::TelechargerMiseAJour()
{
    const int16_t langue = m_langue != 0 ? m_langue : Revaru::LangueProposee();
    // Declining returns false without a message, while a page that fails to open returns false
    // after one; the result does not tell the two apart.
    if (!Demander(Revaru::QuestionMiseAJour(langue, m_mode))) return false;
    m_telechargement = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_progression = new FrmShape(Revaru::TextesLangue(langue).progression, this);
    m_progression->show();
    const bool ouverte = OuvrirPage(AdressesWeb::kMiseAJour);
    // Override cursors are stacked, so this must match the single set above; a return added
    // between them would leave the wait cursor on.
    QApplication::restoreOverrideCursor();
    delete m_progression;
    // Tic tests this pointer, so it must be cleared with the deletion: the message box below runs
    // its own event loop, in which the timer can fire.
    m_progression = nullptr;
    // The release page is open in the browser, where the user downloads the new version: the
    // tools program ends.
    if (ouverte) {
        Terminer();
        return true;
    }
    Informer(Revaru::TextesLangue(langue).echecMiseAJour);
    return false;
}

void FrmRevaru::Desinstaller()
{
    const QString chemin = Revaru::CheminDesinstallation(m_dossier);
    if (chemin.isEmpty()) return;
    if (OuvrirProgramme(chemin)) {
        Terminer();
        return;
    }
    Informer(Revaru::TextesLangue(m_langue != 0 ? m_langue : Revaru::LangueProposee()).echecDesinstallation);
}

void FrmRevaru::Quitter()
{
    // The callee decides by mode whether to start anything. Its result is ignored, so the tools
    // program ends even when the main program did not start.
    Revaru::DemarrerProgrammePrincipal(m_mode, m_dossier);
    Terminer();
}

void FrmRevaru::ChoisirLangue()
{
    hide();
    const int16_t avant = m_langue;
    LangueRevaru dialogue(this);
    dialogue.exec();
    // The choice has to be stored before the language is read back below, or that reading would
    // return the old setting.
    if (dialogue.LangueChoisie() != 0) Revaru::StockerLangue(dialogue.LangueChoisie());
    else m_langue = avant;
    // Read back from the setting (the switches of the command line apply again); only the
    // language button's caption follows the new language.
    m_langue = Revaru::InitLangue(m_ligne);
    CmdLang->setText(Revaru::TextesLangue(m_langue).langue);
    show();
}

void FrmRevaru::CreerRaccourci()
{
    Revaru::CreerLanceurProgramme(DossierBureau, m_dossier);
}

void FrmRevaru::Terminer()
{
    close();
    emit Termine();
}

/*
 * Shows HTML help pages in a text browser, in a single window shared through Instance. Each
 * request passes a page, a contents page and a fallback message to Montrer, which loads what
 * exists, then settles the modality and shows the window. History and the state of the back and
 * forward buttons come from QTextBrowser's own signals and slots. The contents path kept by
 * Montrer serves the contents button until the next request.
 */
#include "help/forms/FenetreAide.h"

#include <QApplication>

#include "core/Ressources.h"
#include "help/SujetsAide.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Goes back to null if the window is destroyed, so Instance then makes a new one instead of
// returning a dangling pointer.
QPointer<FenetreAide> g_fenetre;

// Takes out the access key marks, which a window title would show as they are: "&Print" becomes
// "Print".
QString SansEsperluette(QString t)
{
    return t.remove(u'&');
}

}  // namespace

FenetreAide::FenetreAide(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FenetreAide"));
    // F1 in the viewer: the page on using help.
    setProperty("HelpContextID", AIDEWIN::kSujetAideSurAide);
    auto* colonne = new QVBoxLayout(this);
    auto* barre = new QHBoxLayout;
    m_precedent = new QPushButton(this);
    m_suivant = new QPushButton(this);
    m_sommaire = new QPushButton(this);
    m_imprimer = new QPushButton(this);
    m_libelleRecherche = new QLabel(this);
    m_recherche = new QLineEdit(this);
    for (QWidget* w : {static_cast<QWidget*>(m_precedent), static_cast<QWidget*>(m_suivant),
                       static_cast<QWidget*>(m_sommaire), static_cast<QWidget*>(m_libelleRecherche),
                       static_cast<QWidget*>(m_recherche), static_cast<QWidget*>(m_imprimer)})
        barre->addWidget(w);
    colonne->addLayout(barre);
    m_message = new QLabel(this);
    m_message->setWordWrap(true);
    m_message->setVisible(false);
    colonne->addWidget(m_message);
    m_navigateur = new QTextBrowser(this);
    m_navigateur->setOpenLinks(true);
    m_navigateur->setOpenExternalLinks(false);
    colonne->addWidget(m_navigateur, 1);

    // There is no history yet; the two signals connected below enable the buttons once there is.
    m_precedent->setEnabled(false);
    m_suivant->setEnabled(false);
    connect(m_navigateur, &QTextBrowser::backwardAvailable, m_precedent, &QWidget::setEnabled);
    connect(m_navigateur, &QTextBrowser::forwardAvailable, m_suivant, &QWidget::setEnabled);
    connect(m_precedent, &QPushButton::clicked, m_navigateur, &QTextBrowser::backward);
    connect(m_suivant, &QPushButton::clicked, m_navigateur, &QTextBrowser::forward);
    connect(m_sommaire, &QPushButton::clicked, this, [this] {
        if (!m_index.isEmpty()) m_navigateur->setSource(QUrl::fromLocalFile(m_index));
    });
    connect(m_recherche, &QLineEdit::returnPressed, this, [this] { Chercher(); });
    connect(m_imprimer, &QPushButton::clicked, this, [this] { Imprimer(); });
    // A link followed hides the message of a missing page.
    connect(m_navigateur, &QTextBrowser::sourceChanged, this, [this](const QUrl&) {
        // setSource emits sourceChanged while Montrer is still running: without this test, loading
        // the contents page would hide the message just shown above it.
        if (!m_montre) m_message->setVisible(false);
    });
    Legender();
    resize(720, 560);
}

void FenetreAide::Legender()
{
    setWindowTitle(Ressources::Texte(8960));
    m_precedent->setText(Ressources::Texte(8961));
    m_suivant->setText(Ressources::Texte(8962));
    m_sommaire->setText(Ressources::Texte(8963));
    m_libelleRecherche->setText(Ressources::Texte(8964));
    m_imprimer->setText(Ressources::Texte(8965));
}

void FenetreAide::Montrer(const QString& chemin, const QString& index, const QString& manque)
{
    // The same window serves one request after another, so its captions are read again in case the
    // language of the texts has changed.
    Legender();
    m_montre = true;
    m_index = index;
    m_message->clear();
    m_message->setVisible(false);
    if (!chemin.isEmpty() && QFileInfo::exists(chemin)) {
        m_navigateur->setSource(QUrl::fromLocalFile(chemin));
    } else {
        m_message->setText(manque);
        m_message->setVisible(true);
        // With neither page there, the message also becomes the page, escaped so that a "<" in it
        // is not read as HTML.
        if (!index.isEmpty() && QFileInfo::exists(index)) m_navigateur->setSource(QUrl::fromLocalFile(index));
        else m_navigateur->setHtml(QStringLiteral("<p>") + manque.toHtmlEscaped() + QStringLiteral("</p>"));
    }
    m_montre = false;
    // Help asked from a modal dialog opens above it and can be used: the viewer is then modal
    // itself (above the dialog, which waits for it), and modeless again when asked from a
    // modeless window.
    const QWidget* modal = QApplication::activeModalWidget();
    const Qt::WindowModality voulue = modal && modal != this ? Qt::ApplicationModal : Qt::NonModal;
    if (windowModality() != voulue) {
        // Qt ignores a change of modality on a visible window until it is hidden and shown again,
        // so the order hide, set, show matters.
        if (isVisible()) hide();
        setWindowModality(voulue);
    }
    show();
    raise();
    activateWindow();
}

// The browser selects what it finds, so pressing Enter again goes on to the next match. After a
// miss the cursor moves to the top for one more try, which also finds again a lone match that was
// already selected. An empty search box returns false and leaves the cursor alone.
bool FenetreAide::Chercher()
{
    const QString mots = m_recherche->text();
    if (mots.isEmpty()) return false;
    if (m_navigateur->find(mots)) return true;
    QTextCursor debut = m_navigateur->textCursor();
    debut.movePosition(QTextCursor::Start);
    m_navigateur->setTextCursor(debut);
    return m_navigateur->find(mots);
}

void FenetreAide::Imprimer()
{
    QPrinter imprimante;
    QPrintDialog dialogue(&imprimante, this);
    dialogue.setWindowTitle(SansEsperluette(Ressources::Texte(8965)));
    // The dialog writes its choices into imprimante, so the same object must go to print.
    if (dialogue.exec() == QDialog::Accepted) m_navigateur->document()->print(&imprimante);
}

FenetreAide* FenetreAide::Instance()
{
    // One viewer for the program: closing it hides it, and the next request shows it again.
    if (!g_fenetre) g_fenetre = new FenetreAide;
    return g_fenetre;
}

// Gives the viewer whether it is shown or hidden, and unlike Instance does not create it.
FenetreAide* FenetreAide::Ouverte()
{
    return g_fenetre;
}

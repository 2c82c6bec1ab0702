#pragma once
// The help viewer: the HTML pages of the help folder of the language in a text browser, with
// back, forward, the contents, a search in the page and printing. One window for the program,
// brought to the front by each request. A page that is not installed opens the contents page with
// a message above it; with no help folder at all the window says so, never an empty page.

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;

class FenetreAide : public QWidget {
public:
    explicit FenetreAide(QWidget* parent = nullptr);

    // Shows a page: `chemin` when it exists; otherwise the contents page `index` with the message
    // `manque` above it; otherwise only the message.
    void Montrer(const QString& chemin, const QString& index, const QString& manque);

    QTextBrowser* Navigateur() const { return m_navigateur; }
    QLabel* Message() const { return m_message; }
    QLineEdit* Recherche() const { return m_recherche; }
    // Finds the searched words from the cursor on, wrapping to the top once. False when absent.
    bool Chercher();
    // Prints the page shown through the print dialog.
    void Imprimer();

    // The program's viewer, made on the first request.
    static FenetreAide* Instance();
    // The viewer when one is open (null otherwise), for the tests.
    static FenetreAide* Ouverte();

private:
    void Legender();

    QTextBrowser* m_navigateur = nullptr;
    QLabel* m_message = nullptr;
    QLineEdit* m_recherche = nullptr;
    QPushButton* m_precedent = nullptr;
    QPushButton* m_suivant = nullptr;
    QPushButton* m_sommaire = nullptr;
    QPushButton* m_imprimer = nullptr;
    QLabel* m_libelleRecherche = nullptr;
    QString m_index;
    bool m_montre = false;  // a page requested is being shown (its message stays)
};

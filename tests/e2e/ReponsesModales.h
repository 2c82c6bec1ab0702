#pragma once
// Answers the modal windows of a user path in turn, as a user would: each step acts once on the
// first modal window of its class; any other modal window is noted and closed (a message box with
// its text). Only the newest living answerer acts: one that has done its steps no longer closes the
// windows that a later answerer waits for (a second launch of the same command in one test).
#include <QApplication>
#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

class Reponses : public QObject {
public:
    struct Etape {
        QString classe;
        std::function<void(QWidget*)> action;
    };
    explicit Reponses(std::vector<Etape> etapes) : m_etapes(std::move(etapes)), m_precedent(s_courant)
    {
        s_courant = this;
        m_minuterie.setInterval(10);
        connect(&m_minuterie, &QTimer::timeout, this, [this] { Regarder(); });
        m_minuterie.start();
    }
    ~Reponses() override
    {
        if (s_courant == this) s_courant = m_precedent;
    }
    Reponses(const Reponses&) = delete;
    Reponses& operator=(const Reponses&) = delete;
    QStringList autres;
    bool fini() const { return m_suivante >= m_etapes.size(); }

private:
    void Regarder()
    {
        if (s_courant != this) return;
        QWidget* w = QApplication::activeModalWidget();
        // A window whose step is still running (it opened a modal window of its own, now closed) is
        // not a new window: the step goes on with it.
        if (!w || !w->isVisible() || w == m_dernier || m_enCours.contains(w)) return;
        const QString classe = QString::fromLatin1(w->metaObject()->className());
        m_dernier = w;
        if (m_suivante < m_etapes.size() && m_etapes[m_suivante].classe == classe) {
            const auto action = m_etapes[m_suivante++].action;
            QTimer::singleShot(0, w, [w, action, this] {
                m_enCours.append(w);
                action(w);
                m_enCours.removeOne(w);
                m_dernier = nullptr;   // the same window may come back for the next step
            });
            return;
        }
        QString texte = classe;
        if (auto* m = qobject_cast<QMessageBox*>(w)) texte += QStringLiteral(": ") + m->text();
        autres << texte;
        if (auto* d = qobject_cast<QDialog*>(w)) QTimer::singleShot(0, d, &QDialog::reject);
    }
    std::vector<Etape> m_etapes;
    size_t m_suivante = 0;
    QPointer<QWidget> m_dernier;
    QList<const QWidget*> m_enCours;   // the windows whose step is running, innermost last
    QTimer m_minuterie;
    Reponses* m_precedent = nullptr;
    static inline Reponses* s_courant = nullptr;
};


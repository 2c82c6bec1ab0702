#include "predictive/forms/ChampDate.h"

#include "core/Messages.h"
#include "core/MiseEnForme.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace DialoguesDates {

namespace {

class SortieDate : public QObject {
public:
    SortieDate(QLineEdit* boite, const QWidget* sauf, std::function<std::optional<QString>()> verifier,
               const QString& titre)
        : QObject(boite), m_boite(boite), m_sauf(sauf), m_verifier(std::move(verifier)), m_titre(titre)
    {
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_boite && e->type() == QEvent::FocusOut && !m_enCours) {
            QWidget* suivant = QApplication::focusWidget();
            const bool dansDialogue = suivant && m_boite->window()->isAncestorOf(suivant);
            if (dansDialogue && suivant != m_sauf) {
                if (const auto message = m_verifier()) {
                    m_enCours = true;
                    // After the focus change has ended: the box is shown over the dialog.
                    QPointer<QLineEdit> boite(m_boite);
                    const QString texte = *message;
                    QTimer::singleShot(0, this, [this, boite, texte] {
                        Messages::Afficher(texte, m_titre);
                        if (boite) boite->setFocus();
                        m_enCours = false;
                    });
                }
            }
        }
        return false;
    }

private:
    QLineEdit* m_boite;
    const QWidget* m_sauf;
    std::function<std::optional<QString>()> m_verifier;
    QString m_titre;
    bool m_enCours = false;
};

}  // namespace

QString LegendeDateDebut()
{
    QString masque, exemple;
    MiseEnForme::GetMasqueDateChamp(masque, exemple, 2510);
    return MiseEnForme::RemplacerPremier(exemple, QStringLiteral(" ("), QStringLiteral("\n("));
}

void VerifierEnSortie(QLineEdit* boite, const QWidget* sauf, std::function<std::optional<QString>()> verifier,
                      const QString& titre)
{
    boite->installEventFilter(new SortieDate(boite, sauf, std::move(verifier), titre));
}

}  // namespace DialoguesDates

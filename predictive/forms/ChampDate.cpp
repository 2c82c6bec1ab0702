/*
 * Attaches event filters to a date box that act when it loses the focus: one checks the text and
 * brings the user back to a refused date, the other writes a readable date into a chart slot and
 * refreshes its palette line. Both filters are children of the box and are destroyed with it. The
 * slot filter also keeps the slot's moment as it was at the filter's creation, and puts it back if
 * the dialog ends without being accepted.
 */
#include "predictive/forms/ChampDate.h"

#include "core/CartesSlots.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "options/MemoMenu.h"

#include <QApplication>
#include <QDialog>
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
        // While a refusal waits for its message, m_enCours keeps another focus loss from queuing a
        // second one.
        if (o == m_boite && e->type() == QEvent::FocusOut && !m_enCours) {
            // Qt has already recorded the new focus widget when FocusOut arrives. If there is
            // none, or it belongs to another window, the text is not checked.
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
        // The event is never consumed, so the box still does its own focus handling.
        return false;
    }

private:
    QLineEdit* m_boite;
    const QWidget* m_sauf;
    std::function<std::optional<QString>()> m_verifier;
    QString m_titre;
    bool m_enCours = false;
};

// The moment of a chart slot as a date box changes it (its date, and the offset of a date alone).
struct MomentSlot {
    double jour = 0;
    int16_t typeDecalage = 0;
    float decalage = 0;
    int16_t heures = 0;

    static MomentSlot Prendre(int16_t s)
    {
        const size_t i = size_t(s);
        // The values fill the fields in declaration order, so this list must follow the order of
        // the members above.
        return {JourJulienSlot[i], TypeDecalageSlot[i], DecalageUTSlot[i], HeuresDecalageSlot[i]};
    }
    void Remettre(int16_t s) const
    {
        const size_t i = size_t(s);
        JourJulienSlot[i] = jour;
        TypeDecalageSlot[i] = typeDecalage;
        DecalageUTSlot[i] = decalage;
        HeuresDecalageSlot[i] = heures;
    }
};

// Gives the slot a valid date typed in the box; true when the text reads as a date.
bool PrendreDate(const QLineEdit* boite, int16_t slot)
{
    const QString texte = boite->text();
    // The first conversion gets -1 in place of the slot, and an empty result ends here with the
    // real slot untouched; only a readable text reaches the second call.
    if (GestionOptions::DateTexteCarte(-1, false, QStringLiteral("."), texte).isEmpty()) return false;
    GestionOptions::DateTexteCarte(slot, false, QStringLiteral("."), texte);
    return true;
}

class DatePalette : public QObject {
public:
    DatePalette(QLineEdit* boite, int16_t slot, int16_t ligne)
        : QObject(boite), m_boite(boite), m_slot(slot), m_ligne(ligne), m_ouverture(MomentSlot::Prendre(slot))
    {
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_boite && e->type() == QEvent::FocusOut && PrendreDate(m_boite, m_slot))
            MontrerSlotPalette(m_ligne, m_slot);
        return false;
    }
    void Fin(int resultat)
    {
        if (resultat != QDialog::Accepted) m_ouverture.Remettre(m_slot);
        MontrerSlotPalette(m_ligne, m_slot);
    }

private:
    QLineEdit* m_boite;
    int16_t m_slot, m_ligne;
    MomentSlot m_ouverture;
};

}  // namespace

void SuivreDatePalette(QLineEdit* boite, int16_t slot, int16_t ligne, bool aLOuverture)
{
    if (!boite || slot < 0 || slot > 3) return;
    // Creating the filter takes the snapshot of the slot, so it must come before PrendreDate
    // below. In the other order, cancelling would put back the date the dialog had just written.
    auto* suivi = new DatePalette(boite, slot, ligne);
    boite->installEventFilter(suivi);
    // The window is looked up once, so the box must already be inside its dialog; otherwise
    // nothing restores the slot on cancel.
    if (auto* dialogue = qobject_cast<QDialog*>(boite->window()))
        QObject::connect(dialogue, &QDialog::finished, suivi, [suivi](int r) { suivi->Fin(r); });
    if (aLOuverture && PrendreDate(boite, slot)) MontrerSlotPalette(ligne, slot);
}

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

/*
 * Builds the page from the record read by Ouvrir and turns its controls back into a record when
 * the options are written. Ecrire and Accepte hand over the opening record beside the current one
 * and differ only in the last argument. The size box has its own check, run when focus leaves it
 * and again from Valider, and both paths share m_texteTaille, the text to fall back on.
 */
#include "dialoguesoptions/forms/FrmOptRevaru.h"
#include "dialoguesoptions/forms/GroupeBoutons.h"

#include "core/Commandes.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "shell/EtatDispatch.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

using Ressources::Texte;

FrmOptRevaru::FrmOptRevaru(QWidget* parent) : PageOptions(500, 0, parent)
{
    setObjectName(QStringLiteral("FrmOptRevaru"));
    setWindowTitle(Ressources::TexteParametres(4373, {QStringLiteral("|1"), Texte(2465)}));
    SansApercu();
    m_reference = OptionsTableaux::Ouvrir();

    Contenu()->addWidget(
        GroupeBoutonsRadio<2>(this, "CadSymb", Texte(4481), "ChxSymb", {Texte(4482), Texte(4483)}, ChxSymb));
    ChxSymb[m_reference.symboles ? 0 : 1]->setChecked(true);
    Contenu()->addWidget(
        GroupeBoutonsRadio<2>(this, "CadCoul", Texte(4484), "ChxCoul", {Texte(4022), Texte(4485)}, ChxCoul));
    ChxCoul[m_reference.couleur ? 0 : 1]->setChecked(true);

    auto* ligne = new QHBoxLayout;
    auto* eti = new QLabel(Texte(4431), this);
    eti->setObjectName(QStringLiteral("EtiDimCar"));
    eti->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxtDimCar = new QLineEdit(m_reference.taille, this);
    TxtDimCar->setObjectName(QStringLiteral("TxtDimCar"));
    TxtDimCar->setMaximumWidth(70);
    TxtDimCar->installEventFilter(this);
    m_texteTaille = m_reference.taille;
    ligne->addWidget(eti, 1);
    ligne->addWidget(TxtDimCar);
    Contenu()->addLayout(ligne);

    CadDC = GroupeBoutonsRadio<4>(
        this, "CadDC", Texte(5071) + QStringLiteral(" - ") + Ressources::TextePartie(4360, 1), "ChxDC",
        {Texte(3418), Texte(5072), Texte(5049) + QStringLiteral(" (") + Texte(1087) + u')',
         Texte(5262) + QStringLiteral(" (") + Ressources::NettoyerLibelle(Ressources::TexteMenu(1357, 1)) + u')'},
        ChxDC);
    Contenu()->addWidget(CadDC);
    // Offered while the tabbed palette is in use.
    CadDC->setVisible(PaletteOnglets);
    // A negative complement leaves the four buttons unchecked, and the test keeps it from being
    // used as an array index.
    if (m_reference.complement >= 0) ChxDC[size_t(m_reference.complement)]->setChecked(true);
    FinChargement();
}

// The text is replaced in both outcomes: a refused entry gives way to m_texteTaille, an accepted
// one to the parsed number written out again. If the box held "100" on entry and the new text is
// refused, "100" returns and the result is false.
bool FrmOptRevaru::VerifierTaille()
{
    const auto t = OptionsTableaux::Taille(TxtDimCar->text());
    if (!t) {
        TxtDimCar->setText(m_texteTaille);
        if (ServicesDispatch.Bip) ServicesDispatch.Bip();
        // The focus change is still under way when FocusOut arrives, so the focus is taken back on
        // the next turn of the event loop. With the box as context, the call is dropped if the box
        // is destroyed first.
        QTimer::singleShot(0, TxtDimCar, [b = TxtDimCar] { b->setFocus(); });
        return false;
    }
    TxtDimCar->setText(QString::number(*t));
    return true;
}

bool FrmOptRevaru::eventFilter(QObject* o, QEvent* e)
{
    if (o == TxtDimCar && !Chargement()) {
        if (e->type() == QEvent::FocusIn) m_texteTaille = TxtDimCar->text();
        else if (e->type() == QEvent::FocusOut) VerifierTaille();
    }
    return PageOptions::eventFilter(o, e);
}

OptionsTableaux::Etat FrmOptRevaru::Record() const
{
    OptionsTableaux::Etat e;
    e.symboles = ChxSymb[0]->isChecked();
    e.couleur = ChxCoul[0]->isChecked();
    e.taille = TxtDimCar->text().trimmed();
    // The opening value stands unless the frame is on offer and one of its buttons is checked, so
    // a page opened without the frame cannot alter the choice. isVisibleTo(this) tells whether the
    // frame itself was hidden, even while the page is not on screen.
    e.complement = m_reference.complement;
    if (CadDC->isVisibleTo(this))
        for (size_t i = 0; i < ChxDC.size(); ++i)
            if (ChxDC[i]->isChecked()) e.complement = int16_t(i);
    return e;
}

bool FrmOptRevaru::Valider() { return VerifierTaille(); }

void FrmOptRevaru::Ecrire() { OptionsTableaux::Ecrire(m_reference, Record(), false); }

void FrmOptRevaru::Accepte() { OptionsTableaux::Ecrire(m_reference, Record(), true); }

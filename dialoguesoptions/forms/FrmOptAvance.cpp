/*
 * Builds the advanced options page and reads it back as one record. The constructor fills the
 * controls from m_reference; edits stay in the widgets until Record gathers them into a new Etat.
 * Valider tests that record, and both Ecrire and Accepte rebuild it to pass it on beside
 * m_reference, differing only in the last flag. An event filter adds mouse actions to the font
 * buttons and the emblem.
 */
#include "dialoguesoptions/forms/FrmOptAvance.h"

#include "core/Messages.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "shell/TableCommandes.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

using Ressources::Texte;

namespace {

// The validator belongs to the field and is deleted with it. It limits typing only: the stored
// text given to the constructor is not checked, and the field can still be left empty, so Record
// may return an empty string for it.
QLineEdit* Champ(QWidget* parent, const char* nom, const QString& texte, int bas, int haut)
{
    auto* t = new QLineEdit(texte, parent);
    t->setObjectName(QLatin1String(nom));
    t->setValidator(new QIntValidator(bas, haut, t));
    t->setMaximumWidth(80);
    return t;
}

QCheckBox* Case(QWidget* parent, const char* nom, int32_t texte, bool coche)
{
    auto* c = new QCheckBox(Texte(texte), parent);
    c->setObjectName(QLatin1String(nom));
    c->setChecked(coche);
    return c;
}

QLabel* Etiquette(QWidget* parent, const char* nom, const QString& texte)
{
    auto* l = new QLabel(texte, parent);
    l->setObjectName(QLatin1String(nom));
    l->setWordWrap(true);
    return l;
}

}  // namespace

FrmOptAvance::FrmOptAvance(QWidget* parent) : PageOptions(498, 0, parent)
{
    setObjectName(QStringLiteral("FrmOptAvance"));
    setWindowTitle(Texte(4458));
    // This page leads to no other page.
    MenuBarre->setVisible(false);
    m_reference = OptionsAvancees::Ouvrir();
    const OptionsAvancees::Etat& e = m_reference;

    auto* cadHelp = new QGroupBox(Texte(5220) + SuffixeLibelle, this);
    cadHelp->setObjectName(QStringLiteral("CadHelp"));
    auto* lh = new QVBoxLayout(cadHelp);
    for (int i = 0; i < 2; ++i) {
        ChxHelp[size_t(i)] = new QRadioButton(Texte(5221 + i), cadHelp);
        ChxHelp[size_t(i)]->setObjectName(QStringLiteral("ChxHelp(%1)").arg(i));
        lh->addWidget(ChxHelp[size_t(i)]);
    }
    // The stored bool picks the button: false is the first, true the second, which is why Record
    // needs to read only the second.
    ChxHelp[e.aideCompilee ? 1 : 0]->setChecked(true);
    Contenu()->addWidget(cadHelp);

    auto* cadFont = new QGroupBox(Texte(1199) + SuffixeLibelle, this);
    cadFont->setObjectName(QStringLiteral("CadFont"));
    auto* lf = new QVBoxLayout(cadFont);
    const char* const polices[2] = {"VelmorA", "Velmor11"};
    for (int i = 0; i < 2; ++i) {
        ChxFont[size_t(i)] = new QRadioButton(
            Texte(5457 + i) + QStringLiteral(" (%1)").arg(QLatin1String(polices[i])), cadFont);
        ChxFont[size_t(i)]->setObjectName(QStringLiteral("ChxFont(%1)").arg(i));
        // A double-click shows the font's characters in the chart picture.
        ChxFont[size_t(i)]->installEventFilter(this);
        lf->addWidget(ChxFont[size_t(i)]);
    }
    ChxFont[e.policeClassique ? 1 : 0]->setChecked(true);
    // Beside the font choice, the program's emblem in its fixed symbol font.
    Lib = new QLabel(QString(QChar(char16_t(0xF000 + 140))), this);
    Lib->setObjectName(QStringLiteral("Lib"));
    QFont embleme(QStringLiteral("VelmorSymb"));
    embleme.setPointSize(26);
    Lib->setFont(embleme);
    Lib->setAlignment(Qt::AlignCenter);
    // Its right button opens the folder of the user's copies of the program's files.
    Lib->installEventFilter(this);
    auto* rangFont = new QHBoxLayout;
    rangFont->addWidget(cadFont, 1);
    rangFont->addWidget(Lib);
    Contenu()->addLayout(rangFont);

    auto* cadHor = new QGroupBox(Texte(1964) + SuffixeLibelle, this);
    cadHor->setObjectName(QStringLiteral("CadHor"));
    auto* lho = new QHBoxLayout(cadHor);
    // Shown when the real-time clock chart (72) or the slow planets step by step (104) can run,
    // with the captions of those commands.
    QString commandes;
    // The global TitreCommande is read right after each availability test, so each test must stay
    // directly before its caption. The value found on entry is put back at the end for the rest of
    // the program.
    const int32_t titre = TitreCommande;
    const bool horloge = AS1FO::TitreCommande(72);
    if (horloge) commandes += Ressources::NettoyerLibelle(Ressources::TexteMenu(TitreCommande, 0));
    const bool pas = AS1FO::TitreCommande(104);
    if (pas) {
        // The separator is added only between two captions; with command 104 alone the text starts
        // with its own.
        if (horloge) commandes += QStringLiteral(",\n");
        commandes += Ressources::NettoyerLibelle(Ressources::TexteMenu(TitreCommande, 0));
    }
    TitreCommande = titre;
    cadHor->setVisible(horloge || pas);
    // Its lines are broken where the captions end.
    QLabel* etiHor =
        Etiquette(cadHor, "EtiHor", Texte(1965) + SuffixeLibelle + QStringLiteral("\n(") + commandes + u')');
    // Etiquette turns wrapping on; here the caption has its own line breaks, and its full height
    // is then reserved.
    etiHor->setWordWrap(false);
    etiHor->setMinimumHeight(etiHor->sizeHint().height());
    lho->addWidget(etiHor, 1);
    TxtHor = Champ(cadHor, "TxtHor", e.horloge, -32768, 32767);
    lho->addWidget(TxtHor);
    // The bar runs from 1 (top) to 60 (bottom), against the seconds: seconds = 61 - its value.
    V1Hor = new QScrollBar(Qt::Vertical, cadHor);
    V1Hor->setObjectName(QStringLiteral("V1Hor"));
    V1Hor->setRange(1, 60);
    V1Hor->setPageStep(10);
    // A time of 10 seconds puts the bar at 51, 60 at the top and 1 at the bottom. The value is set
    // before the handlers are connected, so opening the page does not rewrite the text.
    V1Hor->setValue(61 - OptionsAvancees::SecondesHorloge(e.horloge));
    lho->addWidget(V1Hor);
    Contenu()->addWidget(cadHor);
    connect(TxtHor, &QLineEdit::textEdited, this, [this](const QString& t) {
        // Moving the bar would otherwise send valueChanged, whose handler would replace the text
        // while the user is still typing it.
        const QSignalBlocker b(V1Hor);
        V1Hor->setValue(61 - OptionsAvancees::SecondesHorloge(t));
    });
    // setText does not emit textEdited, so the two handlers cannot call each other in a loop. A
    // bar moved to 56 writes 5.
    connect(V1Hor, &QScrollBar::valueChanged, this, [this](int v) {
        if (!Chargement()) TxtHor->setText(QString::number(61 - v));
    });

    // A caption that wraps beside its field.
    const auto ligne = [this](QLabel* etiquette, QWidget* champ) {
        auto* l = new QHBoxLayout;
        l->addWidget(etiquette, 1);
        l->addWidget(champ, 0, Qt::AlignTop);
        Contenu()->addLayout(l);
    };
    ligne(Etiquette(this, "EtiCle", QStringLiteral("Key :")), TxtCle = Champ(this, "TxtCle", e.cle, 0, 32767));
    ligne(Etiquette(this, "EtiOval", Texte(4761)), TxtOval = new QLineEdit(e.ovale, this));
    // TxtOval has no integer validator, unlike the other text fields, so its content is free until
    // Refus examines it.
    TxtOval->setObjectName(QStringLiteral("TxtOval"));
    TxtOval->setMaximumWidth(80);
    ligne(Etiquette(this, "EtiTailleFixe", Texte(4511)),
          TxtTailleFixe = Champ(this, "TxtTailleFixe", e.tailleFixe, 0, 32767));

    Contenu()->addWidget(ChkTraitsIP = Case(this, "ChkTraitsIP", 5031, e.traitsFins));
    Contenu()->addWidget(ChkContext = Case(this, "ChkContext", 4902, e.sansContexte));
    Contenu()->addWidget(ChkRosace = Case(this, "ChkRosace", 5239, e.sansRosace));
    Contenu()->addWidget(ChkLogo = Case(this, "ChkLogo", 5431, e.sansLogo));

    ligne(Etiquette(this, "EtiCarEcran", Texte(5135)), TxtCarEcran = Champ(this, "TxtCarEcran", e.carEcran, 0, 999));
    ligne(Etiquette(this, "EtiCarMandala", Texte(3626) + SuffixeLibelle + u' ' + Texte(5208)),
          TxtCarMandala = Champ(this, "TxtCarMandala", e.carMandala, 0, 999));

    TxtHor->setFocus();
    TxtHor->selectAll();
    FinChargement();
}

// Receives the events of the widgets on which the constructor installed it. Both actions are
// extras: the event still goes on to the base class, which decides whether it continues. The
// second font button passes true to EchantillonPolice, the first false.
bool FrmOptAvance::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < 2; ++i)
            if (objet == ChxFont[size_t(i)]) OptionsAvancees::EchantillonPolice(i == 1);
    }
    if (objet == Lib && evenement->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(evenement)->button() == Qt::RightButton)
        OptionsAvancees::OuvrirDossierCopies();
    return PageOptions::eventFilter(objet, evenement);
}

// Builds the record anew from the controls, with texts trimmed and numbers still kept as text. A
// field left out here would reach Refus and the writing with its default value.
OptionsAvancees::Etat FrmOptAvance::Record() const
{
    OptionsAvancees::Etat e;
    e.aideCompilee = ChxHelp[1]->isChecked();
    e.policeClassique = ChxFont[1]->isChecked();
    e.cle = TxtCle->text().trimmed();
    e.horloge = TxtHor->text().trimmed();
    e.ovale = TxtOval->text().trimmed();
    e.tailleFixe = TxtTailleFixe->text().trimmed();
    e.traitsFins = ChkTraitsIP->isChecked();
    e.sansContexte = ChkContext->isChecked();
    e.sansRosace = ChkRosace->isChecked();
    e.sansLogo = ChkLogo->isChecked();
    e.carEcran = TxtCarEcran->text().trimmed();
    e.carMandala = TxtCarMandala->text().trimmed();
    return e;
}

bool FrmOptAvance::Valider()
{
    // An empty string means the record is accepted; otherwise it is the message itself.
    const QString refus = OptionsAvancees::Refus(Record());
    if (refus.isEmpty()) return true;
    Messages::Afficher(refus, Texte(4458));
    return false;
}

void FrmOptAvance::Ecrire() { OptionsAvancees::Ecrire(m_reference, Record(), false); }

// Makes the same call as Ecrire with the last flag true. The controls are read again, so they must
// still exist at this point.
void FrmOptAvance::Accepte() { OptionsAvancees::Ecrire(m_reference, Record(), true); }

/*
 * Runs one dialog for two commands: the ephemerides of a year, or a table of houses for a
 * latitude. The constructor builds both groups of controls and shows the one asked for, and its
 * connections keep hints, limits and dependent boxes in step. Both outputs, screen and paper, pass
 * through LireControles, which checks the entries, copies them into the shared page settings or a
 * table, and saves them for next time. The latitude limit and the obliquity are shared variables,
 * so they must be up to date before a latitude is judged.
 */
#include "ephemeris/forms/EpGenererEph.h"

#include "astro/DeltaT.h"
#include "astro/FichiersEphemerides.h"
#include "astro/MomentTheme.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "ephemeris/EtatEphemerides.h"
#include "ephemeris/ReglagesEphemerides.h"
#include "ephemeris/TableMaisons.h"
#include "ephemeris/forms/EpPageEph.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "options/forms/AideDialoguesForms.h"
#include "platform/SurfaceImprimante.h"
#include "predictive/forms/BoutonsDialogue.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QPalette>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// The pointer turns null by itself when the dialog is destroyed, so Instance returns null once it
// has closed.
QPointer<EpGenererEph> g_instance;

}  // namespace

EpGenererEph* EpGenererEph::Instance() { return g_instance.data(); }

EpGenererEph* EpGenererEph::Afficher(int16_t commande)
{
    // Only one dialog lives at a time: the old one is destroyed before the new one is built, as
    // both write the same shared settings.
    if (g_instance) delete g_instance.data();
    g_instance = new EpGenererEph(commande);
    g_instance->setAttribute(Qt::WA_DeleteOnClose);
    // Sized by its layout and centred over the main window before it is shown: once shown, a
    // dialog taller than the screen is fitted to it, its content put into a scroll area whose own
    // small size a later sizing would take, and its place kept within the screen.
    g_instance->adjustSize();
    GestionOptionsFenetres::CentrerDialogue(g_instance.data());
    g_instance->show();
    return g_instance.data();
}

// Any command other than 550 opens the ephemerides form.
EpGenererEph::EpGenererEph(int16_t commande, QWidget* parent) : QDialog(parent), m_ephemerides(commande != 550)
{
    setObjectName(QStringLiteral("EpGenererEph"));
    setModal(false);
    EphemeridesUtilisateur = m_ephemerides;
    // The years covered by the ephemeris files; VerifierAnnee holds both year boxes to them.
    m_premiereAnnee = CANEW::GetAnneeDebutEphemeride(0);
    m_derniereAnnee = CANEW::GetAnneeFinEphemeride(0);
    setWindowTitle(ReglagesEph::Titre(m_ephemerides, m_premiereAnnee, m_derniereAnnee));
    const QString annee = QString::number(QDate::currentDate().year());
    const QString defaut = Ressources::Texte(4731);
    auto* principal = new QHBoxLayout(this);
    // The dialog takes the size of what it shows: it shrinks when the zodiac frame is hidden.
    principal->setSizeConstraint(QLayout::SetFixedSize);
    auto* colonne = new QVBoxLayout;
    principal->addLayout(colonne, 1);

    // ---- Command 549 ----
    CadEph = new QGroupBox(Ressources::Texte(4726), this);
    auto* eph = new QVBoxLayout(CadEph);
    auto* ligneAnnee = new QHBoxLayout;
    ligneAnnee->addWidget(new QLabel(Ressources::Texte(2202) + SeparateurDeuxPoints, CadEph));
    TxtAnnee[0] = new QLineEdit(annee, CadEph);
    TxtAnnee[0]->setValidator(new QIntValidator(-99999, 99999, TxtAnnee[0]));
    ligneAnnee->addWidget(TxtAnnee[0]);
    ChkCalend = new QCheckBox(Ressources::Texte(2214) + defaut, CadEph);
    ChkCalend->setChecked(true);
    ligneAnnee->addWidget(ChkCalend);
    eph->addLayout(ligneAnnee);
    // The position of a button here is the page content number that LireControles stores in
    // ChoixPageEph, so the order must not change alone.
    const int textesContenu[5] = {5228, 4942, 4943, 4944, 5229};
    for (int i = 0; i < 5; ++i) {
        ChxLaOuDe[static_cast<size_t>(i)] = new QRadioButton(Ressources::Texte(textesContenu[i]), CadEph);
        eph->addWidget(ChxLaOuDe[static_cast<size_t>(i)]);
    }
    ChxLaOuDe[1]->setChecked(true);
    CadSideral = new QGroupBox(Ressources::Texte(4728), CadEph);
    auto* sid = new QVBoxLayout(CadSideral);
    // The buttons do not follow the order of the zodiac numbers, so each carries its number in
    // "Tag"; the last one is zodiac 1, whose offset the user types.
    const int16_t tags[5] = {0, 3, 4, 2, 1};
    for (int i = 0; i < 5; ++i) {
        QString libelle = i == 0 ? Ressources::Texte(4729) + defaut : GestionOptions::NomZodiaque(tags[i]);
        if (i == 4) libelle += QStringLiteral(" (°°.''\"\")");
        ChxSid[static_cast<size_t>(i)] = new QRadioButton(libelle, CadSideral);
        ChxSid[static_cast<size_t>(i)]->setProperty("Tag", int(tags[i]));
        if (i == 1) sid->addWidget(new QLabel(Ressources::Texte(4730) + SeparateurDeuxPoints, CadSideral));
        sid->addWidget(ChxSid[static_cast<size_t>(i)]);
    }
    ChxSid[0]->setChecked(true);
    // The box opens locked and is freed only while zodiac 1 is chosen.
    TxtSideral = new QLineEdit(CANEW::GetAyanamsaTexte(1), CadSideral);
    TxtSideral->setEnabled(false);
    sid->addWidget(TxtSideral);
    eph->addWidget(CadSideral);
    cadDeltaT = new QGroupBox(Ressources::Texte(4740), CadEph);
    auto* dt = new QVBoxLayout(cadDeltaT);
    ChxDeltaT[0] = new QRadioButton(Ressources::Texte(1653) + QStringLiteral(" (Delta T = 0)"), cadDeltaT);
    ChxDeltaT[1] = new QRadioButton(Ressources::Texte(2442) + defaut, cadDeltaT);
    ChxDeltaT[2] = new QRadioButton(Ressources::Texte(4741), cadDeltaT);
    for (auto* b : ChxDeltaT) dt->addWidget(b);
    ChxDeltaT[1]->setChecked(true);
    TxtDeltaT =
        new QLineEdit(QString::number(std::nearbyint(DELTAT::CalculerDeltaT(annee.toFloat())), 'f', 0), cadDeltaT);
    TxtDeltaT->setValidator(new QDoubleValidator(-1e6, 1e6, 1, TxtDeltaT));
    TxtDeltaT->setEnabled(false);
    dt->addWidget(TxtDeltaT);
    eph->addWidget(cadDeltaT);
    colonne->addWidget(CadEph);

    // ---- Command 550 ----
    CadTables = new QGroupBox(Ressources::Texte(4727), this);
    auto* tab = new QGridLayout(CadTables);
    auto* libLat =
        new QLabel(Ressources::Texte(1683) + QStringLiteral(" (") + (Ressources::Texte(4226) + u'.').toLower() +
                       Ressources::Texte(2492) + u')' + SeparateurDeuxPoints,
                   CadTables);
    tab->addWidget(libLat, 0, 0);
    // The settings saved by the last table: the latitude text, the minutes choice and the position
    // of the system in the list.
    const ReglagesEph::Reglages reglages = ReglagesEph::LireReglages();
    TxtLat = new QLineEdit(reglages.derniereLatitude, CadTables);
    // This only limits the shape of the text: a sign, two digits, a point or comma and two digits.
    // "99.99" passes, so the range is checked separately in VerifierLatitude.
    TxtLat->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-+]?\\d{0,2}([.,]\\d{0,2})?")), TxtLat));
    tab->addWidget(TxtLat, 0, 1);
    ChkAffMin = new QCheckBox(Ressources::Texte(4743), CadTables);
    ChkAffMin->setChecked(reglages.minutes != 0);
    tab->addWidget(ChkAffMin, 1, 0, 1, 2);
    tab->addWidget(new QLabel(Ressources::Texte(2202) + SeparateurDeuxPoints, CadTables), 2, 0);
    TxtAnnee[1] = new QLineEdit(annee, CadTables);
    TxtAnnee[1]->setValidator(new QIntValidator(-99999, 99999, TxtAnnee[1]));
    tab->addWidget(TxtAnnee[1], 2, 1);
    cadSys = new QGroupBox(Ressources::Texte(4742) + SeparateurDeuxPoints, CadTables);
    auto* sys = new QGridLayout(cadSys);
    for (int i = 0; i < 15; ++i) {
        const int16_t s = EpGenTable::kSystemesTable[static_cast<size_t>(i)];
        auto* b = new QRadioButton(GestionOptions::NomSystemeMaisons(s, false), cadSys);
        b->setProperty("Tag", int(s));
        // Only the systems the program offers.
        b->setVisible(GestionOptions::SystemeMaisonsOffert(s));
        // Seven systems go in the left column and eight in the right: i = 7 starts again at row 0
        // of column 1.
        sys->addWidget(b, i < 7 ? i : i - 7, i < 7 ? 0 : 1);
        ChxSys[static_cast<size_t>(i)] = b;
        // The clicked signal answers only the user, so checking the saved system below does not
        // start a latitude check while the dialog is still being built.
        connect(b, &QRadioButton::clicked, this, &EpGenererEph::ChoisirSysteme);
    }
    // The first system of the list, Placidus, in bold.
    QFont gras = ChxSys[0]->font();
    gras.setBold(true);
    ChxSys[0]->setFont(gras);
    // The saved value is a position in kSystemesTable, not a system number: position 2 is system
    // 1.
    ChxSys[static_cast<size_t>(reglages.systeme)]->setChecked(true);
    tab->addWidget(cadSys, 3, 0, 1, 2);
    Cad66 = new QGroupBox(Ressources::Texte(4744), CadTables);
    auto* p66 = new QVBoxLayout(Cad66);
    Chx66[0] = new QRadioButton(Ressources::Texte(4745), Cad66);
    Chx66[1] = new QRadioButton(Ressources::Texte(4746), Cad66);
    p66->addWidget(Chx66[0]);
    p66->addWidget(Chx66[1]);
    // The polar MC of the charts (integer option 189) chosen first.
    Chx66[OptInt[189] == 1 ? 1 : 0]->setChecked(true);
    tab->addWidget(Cad66, 4, 0, 1, 2);
    colonne->addWidget(CadTables);

    auto* boutons = new QHBoxLayout;
    CmdOk[0] = new QPushButton(u'&' + Ressources::Texte(2042), this);
    CmdOk[1] = new QPushButton(Ressources::Texte(1076), this);
    CmdQuit = new QPushButton(Ressources::Texte(3499), this);
    CmdAid = DialoguesDates::BoutonAide(this, commande, QStringLiteral("CmdAid"));
    for (auto* b : {CmdOk[0], CmdOk[1], CmdQuit, CmdAid}) boutons->addWidget(b);
    TxtComment = new QLabel(this);
    TxtComment->setObjectName(QStringLiteral("TxtComment"));
    TxtComment->setWordWrap(true);
    TxtComment->setFrameShape(QFrame::StyledPanel);
    // Room for three lines, fixed, so that a longer or empty hint does not change the size of the
    // dialog.
    TxtComment->setFixedHeight(3 * fontMetrics().height() + 6);
    TxtComment->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    colonne->addWidget(TxtComment);
    colonne->addLayout(boutons);
    // Both groups exist whatever the command, so the connections, the destructor and SystemeChoisi
    // can use their controls without testing for null.
    CadEph->setVisible(m_ephemerides);
    CadTables->setVisible(!m_ephemerides);

    // The strip of the twelve signs (549) or houses (550), one a line.
    LibSig = new QLabel(this);
    LibSig->setObjectName(QStringLiteral("LibSig"));
    LibSig->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QFont police = LibSig->font();
    if (m_ephemerides) {
        police.setFamily(QStringLiteral("VelmorA"));
        police.setBold(true);
        LibSig->setText(QStringLiteral("A B C D E F G H I J K L").split(u' ').join(u'\n'));
    } else {
        police.setFamily(QStringLiteral("Arial"));
        police.setBold(false);
        LibSig->setText(QStringLiteral("I II III IV V VI VII VIII IX X XI XII").split(u' ').join(u'\n'));
    }
    police.setPointSizeF(police.pointSizeF() * 1.4);
    LibSig->setFont(police);
    principal->addWidget(LibSig);
    // A step of 0 applies the saved colour without changing to the next.
    CouleursEphemerides(0);

    // The hint line: filled when a button takes the focus, cleared when it leaves.
    for (auto* b : ChxDeltaT) b->installEventFilter(this);
    for (auto* b : ChxSid) b->installEventFilter(this);
    for (auto* b : ChxSys) b->installEventFilter(this);
    for (auto* b : Chx66) b->installEventFilter(this);
    for (auto* b : ChxLaOuDe) b->installEventFilter(this);
    // The textEdited signal comes from typing only, so filling the box by program leaves the hint
    // line alone.
    connect(TxtLat, &QLineEdit::textEdited, this, [this, libLat] {
        TxtComment->setText(libLat->text() + u' ' +
                            Ressources::TexteParametres(4751, {QStringLiteral("|1"), TexteLatitudeMaxTable}));
    });
    // Years are numbered astronomically: the hint says so while a year is typed.
    for (auto* t : TxtAnnee)
        connect(t, &QLineEdit::textEdited, this, [this] { TxtComment->setText(Ressources::Texte(5225)); });

    // Click rules.
    for (int i = 0; i < 5; ++i)
        connect(ChxLaOuDe[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this] {
            // Contents 2 and 3 take no zodiac. The first button is checked again before the frame
            // is hidden, because LireControles reads these buttons even when they are not visible.
            const bool sansZodiaque = ChxLaOuDe[2]->isChecked() || ChxLaOuDe[3]->isChecked();
            if (sansZodiaque) ChxSid[0]->setChecked(true);
            CadSideral->setVisible(!sansZodiaque);
        });
    for (auto* b : ChxSid)
        connect(b, &QRadioButton::toggled, this, [this, b](bool coche) {
            // The signal also comes from the button that goes off; only the one going on may set
            // the text.
            if (!coche) return;
            const int16_t tag = static_cast<int16_t>(b->property("Tag").toInt());
            // Tag 0 has no offset text of its own to show here, so the box keeps that of zodiac 1.
            TxtSideral->setText(CANEW::GetAyanamsaTexte(tag == 0 ? 1 : tag));
            TxtSideral->setEnabled(tag == 1);
        });
    connect(ChxDeltaT[0], &QRadioButton::toggled, this, [this](bool c) {
        if (c) TxtDeltaT->setText(QStringLiteral("0"));
    });
    // The typed delta T counts only with the third button, so the box is open for that one alone.
    for (auto* b : ChxDeltaT)
        connect(b, &QRadioButton::toggled, this, [this] { TxtDeltaT->setEnabled(ChxDeltaT[2]->isChecked()); });
    // A latitude beyond the limit of the chosen system is refused as the box is left for another
    // control of the dialog; the output buttons say it themselves, and a message box or another
    // window taking the focus leaves the box alone.
    connect(TxtLat, &QLineEdit::editingFinished, this, [this] {
        const QWidget* vers = QApplication::focusWidget();
        if (vers && (vers->window() != this || vers == CmdOk[0] || vers == CmdOk[1] || vers == CmdQuit)) return;
        // With the ephemerides the latitude box is hidden, and its text must not raise a message.
        if (TxtLat->isVisibleTo(this)) VerifierLatitude();
    });
    connect(TxtAnnee[0], &QLineEdit::editingFinished, this, [this] { VerifierAnnee(0); });
    connect(TxtAnnee[1], &QLineEdit::editingFinished, this, [this] { VerifierAnnee(1); });
    // A new year: the calendar box only after 1582, the delta T of that year in whole seconds; the
    // obliquity of the table's year and the latitude limit of its system.
    connect(TxtAnnee[0], &QLineEdit::textChanged, this, [this](const QString& t) {
        // A text that is not yet a number, such as an empty box or a lone minus sign, counts as
        // year 0 and hides the box.
        ChkCalend->setVisible(t.toInt() > 1582);
        TxtDeltaT->setText(
            QString::number(std::nearbyint(DELTAT::CalculerDeltaT(static_cast<float>(t.toInt()))), 'f', 0));
    });
    connect(TxtAnnee[1], &QLineEdit::textChanged, this, [this](const QString& t) {
        EpGenTable::Table table;
        // A latitude of "0" is passed so that the one being typed is not judged here; only the
        // values that depend on the year and the system are wanted.
        EpGenTable::PreparerTable(QStringLiteral("0"), SystemeChoisi(), t.toInt(), table);
        ObliquiteAnneeTable = table.obliquite;
    });
    connect(CmdOk[0], &QPushButton::clicked, this, &EpGenererEph::Imprimer);
    connect(CmdOk[1], &QPushButton::clicked, this, &EpGenererEph::GenererEcran);
    connect(CmdQuit, &QPushButton::clicked, this, &QDialog::close);

    // The house-system rule of the chosen system (Koch hides the polar MC choice), then the
    // latitude the box opens with.
    EpGenTable::Table t;
    EpGenTable::PreparerTable(QStringLiteral("0"), SystemeChoisi(), TxtAnnee[1]->text().toInt(), t);
    ObliquiteAnneeTable = t.obliquite;
    SystemeMaisonsTable = SystemeChoisi();
    Cad66->setVisible(SystemeChoisi() != 1);
    // This comes after the rule of the system is set, because LatitudeInitiale compares with
    // LatitudeMaxTable.
    if (!m_ephemerides) TxtLat->setText(LatitudeInitiale(reglages.derniereLatitude));
}

// Keeps the last latitude when it can be read and lies within the limit of the system; otherwise
// it takes the place of the first chart slot, so that 48°51' becomes "48.51", the form the box
// accepts.
QString EpGenererEph::LatitudeInitiale(const QString& derniere) const
{
    const auto l = ReglagesEph::LireLatitude(derniere, 90);
    if (l.valide && std::fabs(l.valeur) <= LatitudeMaxTable) return derniere;
    // Degrees, a point and minutes, the sign kept.
    QString texte = MiseEnForme::FormatAngleSigne(LatitudeLieuSlot[0], 41);
    texte.replace(u'°', u'.');
    texte.remove(u'\'');
    return texte.trimmed();
}

// Moves the strip's colour by `pas` and saves it. Entry 64 holds 0 or 1: a step of 1 from 1 gives
// 2, which wraps to 0, and an empty entry gives 0 whatever the step.
void EpGenererEph::CouleursEphemerides(int pas)
{
    const QString ligne = OptionsVoisins::Fichiers(64).trimmed();
    int valeur = ligne.isEmpty() ? 0 : ligne.toInt() + pas;
    if (valeur > 1) valeur = 0;
    if (valeur < 0) valeur = 0;
    // The comparison is on the text, so an empty or unreadable entry is also rewritten as a
    // number; an unchanged one is not saved again.
    if (ligne != QString::number(valeur)) {
        OptionsVoisins::DefinirFichiers(64, QString::number(valeur));
        OptionsVoisins::Appeler(OptionsVoisins::services.SauverFichiers);
    }
    const int32_t couleur = valeur == 0 ? 0x800080 : valeur == 1 ? Voisin::CouleurGrisFonce() : 0;
    QPalette palette = LibSig->palette();
    // The colour has red in its low byte and blue in its high one, the reverse of the usual order,
    // so it is taken apart byte by byte: 0x800080 gives red 128, green 0, blue 128.
    palette.setColor(QPalette::WindowText, QColor(couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF));
    LibSig->setPalette(palette);
}

bool EpGenererEph::eventFilter(QObject* objet, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) AideFocus(objet, true);
    else if (e->type() == QEvent::FocusOut) AideFocus(objet, false);
    // The event is passed on after the hint is set, so the buttons still handle their focus as
    // usual.
    return QDialog::eventFilter(objet, e);
}

// Finds which group holds the object and shows that group's hint on entry, or clears the line on
// leaving. Objects outside the five groups change nothing.
void EpGenererEph::AideFocus(QObject* objet, bool entree)
{
    auto dans = [objet](const auto& boutons) {
        return std::find(boutons.begin(), boutons.end(), objet) != boutons.end();
    };
    // The content buttons have no hint, so they clear the line on entry as well.
    if (dans(ChxLaOuDe) || !entree) {
        if (dans(ChxLaOuDe) || dans(ChxDeltaT) || dans(ChxSys) || dans(ChxSid) || dans(Chx66)) TxtComment->clear();
        return;
    }
    if (dans(ChxDeltaT))
        TxtComment->setText(cadDeltaT->title() + QStringLiteral(" : ") + Ressources::Texte(4754) +
                            QStringLiteral("\nDelta T = TDT - UT"));
    else if (dans(ChxSid))
        TxtComment->setText(CadSideral->title() + QStringLiteral(" : ") + Ressources::Texte(4753) +
                            QStringLiteral(" '") + ChxSid[0]->text() + u'\'');
    else if (dans(ChxSys))
        TxtComment->setText(Ressources::Texte(4749));
    else if (dans(Chx66))
        TxtComment->setText(Ressources::Texte(4748));
}

// The year and latitude boxes check their text when they lose the focus, which the dialog's own
// destruction makes them do once this class is gone: they are let go first.
EpGenererEph::~EpGenererEph()
{
    for (QLineEdit* t : TxtAnnee) disconnect(t, nullptr, this, nullptr);
    disconnect(TxtLat, nullptr, this, nullptr);
}

// Returns the number in the button's "Tag", not its position, and 0 when no button is checked.
int16_t EpGenererEph::SystemeChoisi() const
{
    for (auto* b : ChxSys)
        if (b->isChecked()) return static_cast<int16_t>(b->property("Tag").toInt());
    return 0;
}

// The order matters: the new system sets the limit first, then the latitude already typed is
// checked against it. A latitude of 70 accepted by system 0 is refused on changing to system 1,
// whose limit is near 66.5°.
void EpGenererEph::ChoisirSysteme()
{
    TxtComment->clear();
    SystemeMaisonsTable = SystemeChoisi();
    Cad66->setVisible(EpGenTable::FixerLatitudeMaxTable(SystemeMaisonsTable, ObliquiteAnneeTable));
    VerifierLatitude();
}

void EpGenererEph::VerifierLatitude()
{
    const auto l = ReglagesEph::LireLatitude(TxtLat->text(), 90);
    const QString message = ReglagesEph::MessageLatitude(l.valeur, LatitudeMaxTable, TexteLatitudeMaxTable);
    TxtComment->clear();
    // A text that cannot be read raises no message here; this check concerns only a readable
    // latitude beyond the limit.
    if (l.valide && !message.isEmpty()) {
        QApplication::beep();
        Messages::Afficher(message);
        TxtLat->setFocus();
    }
}

// `i` is the index of the year box, 0 for the ephemerides and 1 for the tables. A year outside the
// files is announced and the focus goes back to its box, the text being left as typed.
void EpGenererEph::VerifierAnnee(int i)
{
    const QString message = ReglagesEph::MessageAnnee(TxtAnnee[static_cast<size_t>(i)]->text().toInt(), m_premiereAnnee,
                                                       m_derniereAnnee);
    if (message.isEmpty()) return;
    QApplication::beep();
    Messages::Afficher(message);
    if (m_ephemerides) TxtComment->clear();
    TxtAnnee[static_cast<size_t>(i)]->setFocus();
}

// Copies the controls into the settings the pages read. For the ephemerides it fills shared
// variables, leaves `table` untouched and returns true; for a table it fills `table` and returns
// false if the entries are refused.
bool EpGenererEph::LireControles(EpGenTable::Table& table)
{
    CalendrierEphemerides = ChkCalend->isChecked() ? -1 : 0;
    CalendrierJulienCoche = ChkCalend->isChecked();
    if (m_ephemerides) {
        AnneePageEph = static_cast<int16_t>(TxtAnnee[0]->text().toInt());
        MoisPageEph = 1;
        ZodiaqueEphemeride = 0;
        LibelleZodiaqueEph.clear();
        for (auto* b : ChxSid)
            if (b->isChecked()) {
                ZodiaqueEphemeride = static_cast<int16_t>(b->property("Tag").toInt());
                LibelleZodiaqueEph = b->text();
                break;
            }
        // The user's own zodiac takes the offset typed, degrees, a point, then minutes and seconds
        // ("24.0650" for 24° 06' 50").
        if (ZodiaqueEphemeride == 1) OptReel[72] = FC::SexagesimalEnDecimal(true, FC::ValPoint(TxtSideral->text()));
        LibelleSideralEph = Ressources::Texte(4730);
        // The mode equals the button's index: 0 for none, 1 for the computed value, 2 for the
        // typed one.
        ModeDeltaTEph = ChxDeltaT[0]->isChecked() ? 0 : ChxDeltaT[2]->isChecked() ? 2 : 1;
        DeltaTUtilisateurEph = TxtDeltaT->text().replace(u',', u'.').toDouble();
        ChoixPageEph = ChxLaOuDe[4]->isChecked() ? 4 : ChxLaOuDe[3]->isChecked() ? 3 : ChxLaOuDe[2]->isChecked() ? 2
                       : ChxLaOuDe[0]->isChecked() ? 0 : 1;
        ReglagesEph::EnregistrerContenu(ChoixPageEph);
        return true;
    }
    const int16_t systeme = SystemeChoisi();
    // An empty message means the entries were accepted. On a refusal the function stops before the
    // polar option and the saved settings are changed.
    const QString message = EpGenTable::PreparerTable(TxtLat->text(), systeme, TxtAnnee[1]->text().toInt(), table);
    if (!message.isEmpty()) {
        Messages::Afficher(message);
        TxtLat->setFocus();
        return false;
    }
    table.polaire = Chx66[1]->isChecked();
    // The polar MC chosen here becomes the charts' too.
    OptInt[189] = table.polaire ? 1 : 0;
    table.minutes = ChkAffMin->isChecked();
    // The position is saved rather than the system number, matching what the constructor reads
    // back.
    int position = 0;
    for (int i = 0; i < 15; ++i)
        if (ChxSys[static_cast<size_t>(i)]->isChecked()) position = i;
    ReglagesEph::EnregistrerTable(position, TxtLat->text(), table.minutes ? 1 : 0);
    return true;
}

// Shows the result in the viewer, which is created on first use and then kept, so a second click
// refills the same window. Returns false, with nothing shown, when the entries are refused.
bool EpGenererEph::GenererEcran()
{
    EpGenTable::Table table;
    if (!LireControles(table)) return false;
    if (!m_visionneuse) m_visionneuse = std::make_unique<EpPageEph>();
    m_visionneuse->setWindowTitle(windowTitle());
    if (m_ephemerides) {
        // The year's aspectarian first; the viewer's months search again only outside it.
        EpGenEphUser::PreparerAspectarian(AnneePageEph);
        m_visionneuse->MontrerMois(AnneePageEph, 1);
    } else {
        // On the screen the table is divided into six pages, on paper into three; the count must
        // be set before a page is drawn.
        table.nombrePages = 6;
        m_visionneuse->DimensionnerPourTable();
        m_visionneuse->MontrerTable(table, 1);
    }
    m_visionneuse->show();
    // Shown, the window has its frame, which the screen's free area holds too.
    if (m_ephemerides) m_visionneuse->DimensionnerPourEphemerides();
    return true;
}

// Draws the whole document on any paged device. It returns false when the entries are refused or
// the surface cannot be started; the entries are read first, so they are already saved in the
// second case.
bool EpGenererEph::GenererSur(QPagedPaintDevice& peripherique)
{
    EpGenTable::Table table;
    if (!LireControles(table)) return false;
    SurfaceImprimante surface(&peripherique);
    if (!surface.Actif()) return false;
    if (m_ephemerides) {
        // AnneePageEph has just been set by LireControles; the twelve months of that year are
        // printed.
        EpGenEphUser::ImprimerMois(surface, AnneePageEph, 1, 12);
    } else {
        table.nombrePages = 3;
        for (int page = 1; page <= 3; ++page) {
            // A new page is asked for only between pages, so the document neither starts nor ends
            // with a blank one.
            if (page > 1) surface.NouvellePage();
            EpGenTable::DessinerPageTableMaisons(surface, table, page);
        }
    }
    surface.FinDocument();
    return true;
}

void EpGenererEph::Imprimer()
{
    QPrinter imprimante;
    // Under start code 2 the pages go to the default printer without the print dialog.
    if (CodeDemarrage != 2) {
        QPrintDialog dialogue(&imprimante, this);
        // Cancelling leaves before the controls are read, so no setting is changed or saved.
        if (dialogue.exec() != QDialog::Accepted) return;
    }
    GenererSur(imprimante);
}

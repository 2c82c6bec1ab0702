/*
 * Prepares the reminder's texts apart from its window, then lays them out in two columns, backup
 * on the left and update on the right. PreparerRappel chooses wording, link addresses and flags
 * from the date and language alone; the constructor calls it once and keeps the result in
 * m_textes, which the link handlers read at each click. The backup button starts command 379, and
 * the update button uses the installed hook or else opens the update page in the browser.
 */
#include "charts/forms/FrmBackInit.h"

#include "charts/forms/FrmBackUp.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/GestionDate.h"
#include "core/Mapi.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>

TextesRappel PreparerRappel(double maintenant, int16_t langue)
{
    auto texte = [](int32_t n) { return Ressources::Texte(n); };
    // Shared ending of the longer texts: a new line, then text 5542 and the colon separator of the
    // language.
    const QString fin = QStringLiteral("\r\n") + texte(5542) + SeparateurDeuxPoints;
    TextesRappel t;
    t.titre = texte(3339) + QStringLiteral(" & ") + texte(4121);
    t.titreBack = MESSAGE::TexteMenuCommande(9, 3339);
    t.titreMaj = MESSAGE::TexteMenuCommande(9, 4121);
    t.back = texte(5543) + fin;
    // The second backup text and its link are shown for language 1 alone; the text is prepared in
    // any case.
    t.lienBackVisible = langue == 1;
    t.back2 = texte(5544) + SeparateurDeuxPoints + QStringLiteral("\r\n") + texte(5545) + fin;
    t.adresseBack2 = AdressesWeb::kSauvegardes;
    t.maj = Ressources::TexteParametres(5547, {QStringLiteral("|1"), QStringLiteral("Velmor11update")}) + fin;
    // Early on 1 January 2023: 23 tropical years after J2000.
    t.noticeMiseAJour = maintenant >= 23 * 365.24219647 && langue != 1;
    // The limit is 23 * 365.24219647, about 8400.57 days. The update notice needs both a later
    // date and a language other than 1; in all other cases the summer-time notice is taken. Text
    // and address are set in the same branch, so the link opens the page its text speaks of.
    if (t.noticeMiseAJour) {
        t.maj2 = texte(5546) + SeparateurDeuxPoints + QStringLiteral("\r\n") + texte(5548) + fin;
        t.adresseMaj2 = AdressesWeb::kMiseAJour;
    } else {
        t.maj2 = QStringLiteral(
                     "*** Vos heures d'\u00E9t\u00E9 ne sont plus \u00E0 jour. Vous trouverez plus d'explications en "
                     "allant sur notre site ") +
                 AdressesWeb::kSite +
                 QStringLiteral(
                     ", rubrique 'Plan du Site', le lien 'Heures d'\u00E9t\u00E9 des programmes astrologiques' ***.") +
                 fin;
        t.adresseMaj2 = AdressesWeb::kHeuresEte;
    }
    return t;
}

namespace {

// A window colour value (blue in the high byte) as a style sheet background.
QString Fond(uint32_t bgr)
{
    // Red is in the low byte: 0x9FCCFF gives rgb(255,204,159), a light orange. Reading the value
    // as the usual RRGGBB would swap red and blue.
    return QStringLiteral("background-color: rgb(%1,%2,%3); padding: 6px;")
        .arg(bgr & 0xFF).arg((bgr >> 8) & 0xFF).arg((bgr >> 16) & 0xFF);
}

void OuvrirAdresse(const QString& adresse)
{
    // A refusal by the desktop is reported with the address, so the user can still open it by
    // hand.
    if (!AdressesWeb::Ouvrir(adresse)) Messages::Afficher(QStringLiteral("Error on access ") + adresse);
}

}  // namespace

bool AdressesWeb::Ouvrir(const QString& adresse) { return QDesktopServices::openUrl(QUrl(adresse)); }

FrmBackInit::FrmBackInit(QWidget* parent) : QDialog(parent)
{
    // Date and language are read once here; a window left open keeps its texts even if either
    // changes.
    m_textes = PreparerRappel(GestionDate::JourMaintenant(), LangueCourante);
    setWindowTitle(m_textes.titre);
    auto* g = new QGridLayout(this);
    auto etiquette = [this](const QString& t, uint32_t couleur) {
        auto* l = new QLabel(t, this);
        l->setWordWrap(true);
        l->setStyleSheet(Fond(couleur));
        return l;
    };
    LibTitBack = etiquette(m_textes.titreBack, 0x9FCCFF);
    LibTitMaj = etiquette(m_textes.titreMaj, 0x9FCCFF);
    LibBack = etiquette(m_textes.back, 0xEACDFF);
    LibMAJ = etiquette(m_textes.maj, 0x9FFFD7);
    PicBack = new QLabel(this);
    PicMaj = new QLabel(this);
    const QString usb = DossierProgramme + QStringLiteral("usb.bmp"),
                  www = DossierProgramme + QStringLiteral("www.bmp");
    // The pictures are optional: without its file the label stays empty but keeps its cell, so the
    // two columns remain aligned.
    if (QFileInfo(usb).isFile()) PicBack->setPixmap(QPixmap(usb));
    if (QFileInfo(www).isFile()) PicMaj->setPixmap(QPixmap(www));
    CmdBack = new QPushButton(Ressources::Texte(3339), this);
    CmdBack->setStyleSheet(Fond(0xEACDFF));
    CmdMAJ = new QPushButton(Ressources::Texte(4121), this);
    CmdMAJ->setStyleSheet(Fond(0x9FFFD7));
    LibBack2 = etiquette(m_textes.back2, 0xFFE39F);
    // The same flag that chose the update text picks its colour, shared by the text and the link
    // under it.
    const uint32_t couleurMaj = m_textes.noticeMiseAJour ? 0xFFE39F : 0x9FCCFF;
    LibMaj2 = etiquette(m_textes.maj2, couleurMaj);
    auto lien = [this](uint32_t couleur) {
        // The "#" target is a placeholder that makes the label send linkActivated; the address
        // really opened comes from m_textes and may differ from the site name displayed.
        auto* l = new QLabel(QStringLiteral("<a href=\"#\">") + AdressesWeb::kSite + QStringLiteral("</a>"), this);
        l->setStyleSheet(Fond(couleur));
        return l;
    };
    LibLienBack = lien(0xFFE39F);
    LibLienMaj = lien(couleurMaj);
    LibBack2->setVisible(m_textes.lienBackVisible);
    LibLienBack->setVisible(m_textes.lienBackVisible);
    CmdQuit = new QPushButton(Ressources::Texte(3499), this);
    int ligne = 0;
    // Each pair fills one row, 0 to 5, which leaves ligne at 6 for the Quit button. A new pair
    // added to the list moves that button down by itself.
    for (auto [gauche, droite] : std::initializer_list<std::pair<QWidget*, QWidget*>>{
             {LibTitBack, LibTitMaj}, {LibBack, LibMAJ}, {PicBack, PicMaj}, {CmdBack, CmdMAJ}, {LibBack2, LibMaj2},
             {LibLienBack, LibLienMaj}}) {
        g->addWidget(gauche, ligne, 0);
        g->addWidget(droite, ligne, 1);
        ++ligne;
    }
    g->addWidget(CmdQuit, ligne, 1, Qt::AlignRight);
    setMinimumWidth(640);

    connect(CmdBack, &QPushButton::clicked, this, [] {
        // The command is set before the call, so that code reading CommandeCourante, such as a
        // Help button with context 0, finds 379 during the backup.
        CommandeCourante = 379;
        PO::SauvegardeRestauration(379);
    });
    connect(CmdMAJ, &QPushButton::clicked, this, [] {
        // The hook is tested at the click, so it may be installed after the window is built;
        // calling it empty would throw std::bad_function_call.
        if (ServicesRappel.TelechargerMiseAJour) ServicesRappel.TelechargerMiseAJour();
        else OuvrirAdresse(AdressesWeb::kMiseAJour);
    });
    connect(CmdQuit, &QPushButton::clicked, this, &QDialog::close);
    connect(LibLienBack, &QLabel::linkActivated, this, [this] { OuvrirAdresse(m_textes.adresseBack2); });
    connect(LibLienMaj, &QLabel::linkActivated, this, [this] { OuvrirAdresse(m_textes.adresseMaj2); });
}

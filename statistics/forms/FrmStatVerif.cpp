#include "statistics/forms/FrmStatVerif.h"

#include "charts/forms/AideBouton.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "palette/EtatPalette.h"
#include "palette/GestionRevaru.h"
#include "statistics/EtatStatistiques.h"
#include "texts/GenerationScript.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using Ressources::Texte;

namespace {

// A date of the palette: its day, month and year labels of one chart line joined by ".".
QString DatePalette(int premier)
{
    QStringList parties;
    for (int i = premier; i < premier + 3; ++i) parties << Palette.LibDat[size_t(i)].trimmed();
    return parties.join(u'.');
}

}  // namespace

FrmStatVerif::FrmStatVerif(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmStatVerif"));
    setWindowTitle(Texte(2272));
    setModal(true);
    auto* principal = new QVBoxLayout(this);
    // The three modes always offered, mode 2 first as on the form, then mode 1 and its dates,
    // then mode 3 and the time advance.
    for (int i = 0; i < 3; ++i) {
        ChxVerif[size_t(i)] = new QRadioButton(Texte(2275 - i), this);
        ChxVerif[size_t(i)]->setObjectName(QStringLiteral("ChxVerif%1").arg(i));
    }
    ChxVerif[3] = new QRadioButton(
        Ressources::TexteParametres(4508, {QStringLiteral("|1"), QString::number(int(SC::FacteurPas()))}), this);
    ChxVerif[3]->setObjectName(QStringLiteral("ChxVerif3"));
    // The fixed slide of the hour is a tool of start code 179 only.
    ChxVerif[3]->setVisible(CodeDemarrage == 179);
    ChxVerif[3]->setEnabled(CodeDemarrage == 179);
    LibDat = new QLabel(Ressources::TexteParametres(1274, {QStringLiteral("|1"), DatePalette(0), QStringLiteral("|2"),
                                                          DatePalette(kChampsParLigne)}),
                        this);
    LibDat->setObjectName(QStringLiteral("LibDat"));
    Lib1 = new QLabel(u'(' + GestionRevaru::GetTexteAvanceTemps() + u')', this);
    Lib1->setObjectName(QStringLiteral("Lib1"));
    principal->addWidget(ChxVerif[1]);
    principal->addWidget(ChxVerif[0]);
    auto* dates = new QHBoxLayout;
    dates->addSpacing(16);
    dates->addWidget(LibDat);
    principal->addLayout(dates);
    principal->addWidget(ChxVerif[2]);
    auto* avance = new QHBoxLayout;
    avance->addSpacing(18);
    avance->addWidget(Lib1);
    principal->addLayout(avance);
    principal->addWidget(ChxVerif[3]);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    CmdAid = new QPushButton(Texte(1201), this);
    CmdAid->setObjectName(QStringLiteral("CmdAid"));
    // Help: the command's topic, the other help format with the right button.
    BrancherBoutonAide(CmdAid, 0);
    cmdCan = new QPushButton(Texte(1074), this);
    cmdOK = new QPushButton(Texte(1076), this);
    cmdCan->setObjectName(QStringLiteral("cmdCan"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    boutons->addWidget(CmdAid);
    boutons->addWidget(cmdCan);
    boutons->addWidget(cmdOK);
    principal->addLayout(boutons);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &FrmStatVerif::accept);
    connect(cmdCan, &QPushButton::clicked, this, &FrmStatVerif::reject);
}

void FrmStatVerif::Fermer(bool annule)
{
    if (m_ferme) return;
    m_ferme = true;
    DialogueAnnule = annule;
    if (!annule) {
        static constexpr int16_t kModes[] = {1, 2, 3, 4};
        for (size_t i = 0; i < ChxVerif.size(); ++i)
            if (ChxVerif[i]->isChecked() && ChxVerif[i]->isEnabled()) GENSTT::ModeVerificationStat = kModes[i];
    }
}

void FrmStatVerif::accept()
{
    Fermer(false);
    QDialog::accept();
}

void FrmStatVerif::reject()
{
    Fermer(true);
    QDialog::reject();
}

void FrmStatVerif::closeEvent(QCloseEvent* e)
{
    // The close box takes the selected mode, as OK does.
    Fermer(false);
    e->accept();
    QDialog::done(QDialog::Accepted);
}

int16_t FrmStatVerif::Choisir()
{
    GENSTT::ModeVerificationStat = 0;
    {
        FrmStatVerif f;
        f.exec();
    }
    if (DialogueAnnule) GENSTT::ModeVerificationStat = 0;
    return GENSTT::ModeVerificationStat;
}

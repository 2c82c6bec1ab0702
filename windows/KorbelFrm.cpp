#include "windows/KorbelFrm.h"

#include "charts/EtatCartes.h"
#include "charts/GestFichiers.h"
#include "charts/ImportNaissances.h"
#include "charts/LigneCarte.h"
#include "charts/Saisie.h"
#include "charts/forms/FrmSaisie9.h"
#include "atlas/EtatSaisie.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "core/forms/DialoguesCommuns.h"
#include "options/CycleOptions.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "options/AideDialogues.h"
#include "options/forms/AideDialoguesForms.h"
#include "predictive/forms/BoutonsDialogue.h"
#include "predictive/forms/ChampDate.h"
#include "core/Commandes.h"
#include "shell/EtatDispatch.h"
#include "shell/FichiersReglages.h"
#include "techniques/MiPointsSpeciaux.h"
#include "techniques/MiPointsUraniens.h"
#include "techniques/Uranien.h"
#include "windows/FrmShowPopUp.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <array>
#include <cmath>

namespace {

// The two-letter abbreviations of the dial's option set, as the batch table writes them; taken
// again each time the dialog opens.
std::array<QString, 47> g_abreviationsKorbel;

void PrendreAbreviationsKorbel()
{
    const Uranian::ModeDial dial;
    for (int16_t k = 0; k <= 46; ++k) g_abreviationsKorbel[size_t(k)] = GestionOptions::AbreviationPoint(k);
}

QString AbrevKorbel(int16_t p)
{
    return p >= 0 && p <= 46 ? g_abreviationsKorbel[size_t(p)] : QString();
}
QString NomKorbel(int16_t p) { return GestionOptions::NomPoint(p); }

// The chart command of the entry: the solar-arc directed chart.
constexpr int16_t kCommandeArcSolaire = 407;

QString CheminListe()
{
    return Fichiers[7] + Fichiers[5];
}

}  // namespace

KorbelFrm::KorbelFrm(QWidget* parent) : QDialog(parent)
{
    m_chargement = true;
    PrendreAbreviationsKorbel();
    setObjectName(QStringLiteral("KorbelFrm"));
    setWindowTitle(QStringLiteral("Special MidPoints"));
    // The entries on the left, the help and the table of abbreviations on the right.
    auto* fenetre = new QVBoxLayout(this);
    auto* colonnes = new QHBoxLayout;
    auto* principal = new QVBoxLayout;
    colonnes->addLayout(principal, 1);
    fenetre->addLayout(colonnes);

    auto* ligneOrbe = new QHBoxLayout;
    // The labels end with the interface language's colon (":" in English, " :" otherwise).
    auto* libOrb = new QLabel(Ressources::Texte(2054) + u' ' + Ressources::Texte(2123) + SeparateurDeuxPoints, this);
    libOrb->setObjectName(QStringLiteral("LibOrb"));
    TxtOrb = new QLineEdit(this);
    TxtOrb->setObjectName(QStringLiteral("TxtOrb"));
    TxtOrb->setText(QString::number(double(Uranian::GetOrbeHarmonique(4))));
    ligneOrbe->addWidget(libOrb);
    ligneOrbe->addWidget(TxtOrb);
    ChxType[0] = new QRadioButton(QStringLiteral("Data type A (Natal file)"), this);
    ChxType[1] = new QRadioButton(QStringLiteral("Data type C (Events file)"), this);
    for (int k = 0; k < 2; ++k) {
        ChxType[size_t(k)]->setObjectName(QStringLiteral("ChxType(%1)").arg(k));
        ligneOrbe->addWidget(ChxType[size_t(k)]);
    }
    ChxType[OptInt[249] == 1 ? 1 : 0]->setChecked(true);
    principal->addLayout(ligneOrbe);

    auto* cadData = new QGroupBox(QStringLiteral("Data entry :"), this);
    auto* grilleData = new QGridLayout(cadData);
    ChxSrc[0] = new QRadioButton(QStringLiteral("File input :"), cadData);
    ChxSrc[1] = new QRadioButton(QStringLiteral("Clipboad input :"), cadData);
    LibFile = new QLabel(cadData);
    LibFile->setObjectName(QStringLiteral("LibFile"));
    CmdFile = new QPushButton(Ressources::Texte(4966), cadData);
    CmdFile->setObjectName(QStringLiteral("CmdFile"));
    TxtData = new QPlainTextEdit(cadData);
    TxtData->setObjectName(QStringLiteral("TxtData"));
    for (int k = 0; k < 2; ++k) ChxSrc[size_t(k)]->setObjectName(QStringLiteral("ChxSrc(%1)").arg(k));
    grilleData->addWidget(ChxSrc[0], 0, 0);
    grilleData->addWidget(LibFile, 0, 1);
    grilleData->addWidget(CmdFile, 0, 2);
    grilleData->addWidget(ChxSrc[1], 1, 0);
    grilleData->addWidget(TxtData, 1, 1, 1, 2);
    CmdSaisie = new QPushButton(Ressources::Texte(4366), cadData);
    CmdSaisie->setObjectName(QStringLiteral("CmdSaisie"));
    connect(CmdSaisie, &QPushButton::clicked, this, &KorbelFrm::CmdSaisie_Click);
    grilleData->addWidget(CmdSaisie, 2, 2);
    principal->addWidget(cadData);
    ChxSrc[0]->setChecked(true);
    MontrerFichier();

    auto* cadMiPoint = new QGroupBox(QStringLiteral("MidPoint entry :"), this);
    auto* grilleMi = new QGridLayout(cadMiPoint);
    ChxMiPt[0] = new QRadioButton(QStringLiteral("Midpoint entry :"), cadMiPoint);
    ChxMiPt[1] = new QRadioButton(QStringLiteral("Clipboad input :"), cadMiPoint);
    for (int k = 0; k < 2; ++k) ChxMiPt[size_t(k)]->setObjectName(QStringLiteral("ChxMiPt(%1)").arg(k));
    grilleMi->addWidget(ChxMiPt[0], 0, 0);
    for (int k = 0; k < 7; ++k) {
        auto* lib = new QLabel(QStringLiteral("MiPt%1").arg(k + 1) + SeparateurDeuxPoints, cadMiPoint);
        lib->setObjectName(QStringLiteral("LibMiPt(%1)").arg(k));
        TxtMiPt[size_t(k)] = new QLineEdit(cadMiPoint);
        TxtMiPt[size_t(k)]->setObjectName(QStringLiteral("TxtMiPt(%1)").arg(k));
        NmMiPt[size_t(k)] = new QLabel(cadMiPoint);
        NmMiPt[size_t(k)]->setObjectName(QStringLiteral("NmMiPt(%1)").arg(k));
        grilleMi->addWidget(lib, k + 1, 0);
        grilleMi->addWidget(TxtMiPt[size_t(k)], k + 1, 1);
        grilleMi->addWidget(NmMiPt[size_t(k)], k + 1, 2);
        // The typed midpoint as the options keep it: its first point, its second, or both.
        const auto [f, g] = Uranian::LireMiPointSpecial(OptStr[size_t(55 + k)]);
        QString texte;
        if (f >= 0 && g >= 0) texte = AbrevKorbel(f) + u'/' + AbrevKorbel(g);
        else if (f >= 0) texte = AbrevKorbel(f);
        else if (g >= 0) texte = AbrevKorbel(g);
        TxtMiPt[size_t(k)]->setText(texte);
        NommerMiPoint(k);
        connect(TxtMiPt[size_t(k)], &QLineEdit::textChanged, this, [this, k] { NommerMiPoint(k); });
    }
    grilleMi->addWidget(ChxMiPt[1], 8, 0);
    TxtMiPtIn = new QPlainTextEdit(cadMiPoint);
    TxtMiPtIn->setObjectName(QStringLiteral("TxtMiPtIn"));
    grilleMi->addWidget(TxtMiPtIn, 8, 1, 1, 2);
    ChxMiPt[0]->setChecked(true);
    // The seven rows (label, typed midpoint, names found) follow the choice of typed midpoints.
    auto activerLignes = [this] {
        const bool tapes = ChxMiPt[0]->isChecked();
        for (int k = 0; k < 7; ++k) {
            TxtMiPt[size_t(k)]->setEnabled(tapes);
            NmMiPt[size_t(k)]->setEnabled(tapes);
            if (auto* l = findChild<QLabel*>(QStringLiteral("LibMiPt(%1)").arg(k))) l->setEnabled(tapes);
        }
    };
    connect(ChxMiPt[0], &QRadioButton::toggled, this, activerLignes);
    connect(TxtMiPtIn, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_chargement) ChxMiPt[1]->setChecked(true);
    });
    // Choosing the pasted rows starts an empty list; rows pasted while the file is chosen choose
    // the pasted rows and stay.
    connect(ChxSrc[1], &QRadioButton::toggled, this, [this](bool coche) {
        if (coche && !m_collage) TxtData->clear();
        LibFile->setEnabled(!coche);
        CmdFile->setEnabled(!coche);
    });
    connect(TxtData, &QPlainTextEdit::textChanged, this, [this] {
        if (m_chargement || TxtData->toPlainText().isEmpty()) return;
        const Restaurer<bool> collage(m_collage);
        m_collage = true;
        ChxSrc[1]->setChecked(true);
    });
    connect(CmdFile, &QPushButton::clicked, this, [this] {
        const QString chemin = QFileDialog::getOpenFileName(this, Ressources::Texte(4966), Fichiers[7] + Fichiers[5],
                                                            QStringLiteral("*.gam *.xls"));
        if (chemin.isEmpty()) return;
        const QString fin = chemin.right(4).toLower();
        if (fin != QLatin1String(".xls") && fin != QLatin1String(".gam")) {
            Messages::Afficher(QStringLiteral("Extension file is .gam or .xls"));
            return;
        }
        const QFileInfo info(chemin);
        Fichiers[5] = info.fileName();
        Fichiers[7] = QDir::toNativeSeparators(info.absolutePath()) + QDir::separator();
        A2::LireEcrireFichiers(true);
        MontrerFichier();
    });
    principal->addWidget(cadMiPoint);

    // The help text and the table of abbreviations of the Uranian points.
    QString aide = QStringLiteral("Type abbrevs of points; example 'VE', 'ME/JU'\n");
    {
        const Uranian::ModeDial dial;
        for (const int16_t c :
             Uranian::CodesListe(Uranian::ListePointsUraniens(false, QStringLiteral("00"), true, QString(), 1)))
            if (c >= 0) aide += u'\n' + NomKorbel(c) + QStringLiteral(" = ") + AbrevKorbel(c);
    }
    LibExplain = new QLabel(aide, this);
    LibExplain->setObjectName(QStringLiteral("LibExplain"));
    QFont police = LibExplain->font();
    police.setPointSize(10);
    LibExplain->setFont(police);
    auto* defilement = new QScrollArea(this);
    LibExplain->setWordWrap(true);
    defilement->setWidget(LibExplain);
    defilement->setWidgetResizable(true);
    defilement->setMinimumWidth(220);
    colonnes->addWidget(defilement);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    for (int k = 0; k < 2; ++k) {
        CmdOP[size_t(k)] = new QPushButton(this);
        CmdOP[size_t(k)]->setObjectName(QStringLiteral("CmdOP(%1)").arg(k));
        boutons->addWidget(CmdOP[size_t(k)]);
    }
    CmdOP[2] = DialoguesDates::BoutonAide(this, CommandePrecedente, QStringLiteral("CmdOP(2)"));
    CmdOP[2]->hide();
    boutons->addWidget(CmdOP[2]);
    fenetre->addLayout(boutons);
    GestionOptionsFenetres::InitBoutonsDialogue(this, false);
    CmdOP[0]->setDefault(true);
    connect(CmdOP[0], &QPushButton::clicked, this, &KorbelFrm::accept);
    connect(CmdOP[1], &QPushButton::clicked, this, &QDialog::reject);
    m_chargement = false;
    DialogueEnChargement = false;   // the controls are filled: their handlers act again
}

void KorbelFrm::MontrerFichier()
{
    LibFile->setText(Fichiers[5].toLower() + QStringLiteral(" (") + Fichiers[7] + u')');
}

void KorbelFrm::NommerMiPoint(int k)
{
    const QString noms = Uranian::NomsMiPointTape(TxtMiPt[size_t(k)]->text().trimmed().toUpper().replace(u'/', u'.'),
                                                  AbrevKorbel, NomKorbel);
    NmMiPt[size_t(k)]->setText(noms);
    // An abbreviation that names no point is left with its "." and shown red on light yellow.
    NmMiPt[size_t(k)]->setStyleSheet(noms.contains(u'.') ? QStringLiteral("color: #ff0000; background: #ffffc0;")
                                                         : QStringLiteral("color: #808080;"));
}

// The chart entry of a solar-arc directed chart: the event alone for event data, else the natal
// chart with the directed chart and the chart of level 3; the palette shows the charts entered.
void KorbelFrm::CmdSaisie_Click()
{
    NiveauxSaisie.TypeSaisie = ChxType[1]->isChecked() ? int16_t(1) : int16_t(5);
    TitreNiveau2 = Ressources::Texte(3620);
    TitreNiveau3 = Ressources::Texte(4474);
    FlagAbandon = false;
    SaisieFenetres::SaisirDonnees(kCommandeArcSolaire);
    DialoguesDates::MajPaletteCartes();
}

// The pasted rows into a chart file of the temporary folder, one chart line a row.
bool KorbelFrm::ConvertirLignes()
{
    m_resultat.lignesConverties = 0;
    m_resultat.erreursImport.clear();
    const QString texte = TxtData->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    if (texte.isEmpty()) return false;
    const bool evenements = ChxType[1]->isChecked();
    // Columns of name, first name, date, time, country and town (0: none).
    ColonnesImport = evenements ? std::array<int16_t, 6>{1, 0, 3, 4, 2, 1} : std::array<int16_t, 6>{1, 2, 3, 0, 0, 0};
    QByteArray contenu;
    for (const QStringList& champs : Uranian::LignesCollees(texte)) {
        EnregLigneCarte e;
        SA::ViderEnregCarte(e);
        QStringList cellules = QStringList{QString()} + champs;
        GAM::AnalyserLigneImport(e, cellules, evenements ? 4 : 3);
        contenu += SA::RecomposerLigneCarte(e).toUtf8() + "\r\n";
        const QString d = e.DateHeure;
        if (d.size() < 8 || d.left(4).toInt() == 0 || d.mid(4, 2).toInt() == 0 || d.mid(6, 2).toInt() == 0)
            m_resultat.erreursImport += u'\n' + champs.value(0) + u'\t' + champs.value(2);
        ++m_resultat.lignesConverties;
    }
    // A work file: in the temporary folder, never among the user's chart files.
    m_resultat.fichierListe = DossierTemp + QStringLiteral("QorKor.gam");
    if (!GestFichiers::EcrireFichierSur(m_resultat.fichierListe, contenu)) return false;
    if (!m_resultat.erreursImport.isEmpty()) {
        // The rows named, then the date forms read (and the hour forms for events).
        QString masque, exemple;
        MiseEnForme::GetMasqueDate(masque, exemple, 0);
        QString texte = QStringLiteral("Error(s) for:") + m_resultat.erreursImport
                        + QStringLiteral("\nDate format:\n   March 25th, 2006\n   25th March 2006\n   ") + masque
                        + QStringLiteral("\n   ") + QString(masque).replace(u'.', u'/');
        if (evenements) texte += QStringLiteral("\nHour format:\n   23:15\n   23h15");
        FrmShowPopUp::AfficherPopUpTexte(true, QStringLiteral("Error"), texte);
    }
    return m_resultat.lignesConverties > 0;
}

void KorbelFrm::accept()
{
    // The orb: "," read as ".", 0 counts as 1, above 3 degrees refused.
    float orbe = std::fabs(TxtOrb->text().trimmed().replace(u',', u'.').toFloat());
    if (orbe == 0) orbe = 1;
    if (orbe > 3) {
        Messages::Afficher(Ressources::TexteParametres(2024, {QStringLiteral("|1"), QStringLiteral("3")}));
        TxtOrb->setFocus();
        return;
    }
    // The typed midpoints, each naming at least one point.
    std::array<QString, 7> codes;
    m_resultat.colles.clear();
    if (ChxMiPt[1]->isChecked()) {
        QString t = TxtMiPtIn->toPlainText();
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
        m_resultat.colles = Uranian::MiPointsColles(t, AbrevKorbel);
    } else {
        for (int k = 0; k < 7; ++k) {
            QString reste;
            codes[size_t(k)] = Uranian::CodesMiPointTape(
                TxtMiPt[size_t(k)]->text().trimmed().toUpper().replace(u'/', u'.'), AbrevKorbel, reste);
            if (codes[size_t(k)].isEmpty()) {
                Messages::Afficher(QStringLiteral("MiPt%1 is not ok").arg(k + 1));
                TxtMiPt[size_t(k)]->setFocus();
                return;
            }
        }
    }
    // The data: the pasted rows converted, else the chart file of the file settings (a workbook
    // converted into the backup folder).
    if (ChxSrc[1]->isChecked()) {
        if (!ConvertirLignes()) m_resultat.fichierListe.clear();
    } else if (Fichiers[5].toLower().endsWith(QLatin1String(".xls")) && QFileInfo::exists(CheminListe())) {
        ListeErreursImport.clear();
        const GAM::ResultatImportXls x = GAM::ImporterExcel(Fichiers[7], Fichiers[5]);
        if (!x.erreur.isEmpty() || !ListeErreursImport.isEmpty())
            FrmShowPopUp::AfficherPopUpTexte(true, Ressources::Texte(1464), x.erreur + ListeErreursImport);
        m_resultat.fichierListe = x.chemin;
    } else {
        m_resultat.fichierListe = CheminListe();
    }
    Uranian::FixerOrbesHarmoniques(int16_t(std::lround(orbe * 100)));
    OptInt[249] = ChxType[1]->isChecked() ? 1 : 0;
    if (!ChxMiPt[1]->isChecked())
        for (int k = 0; k < 7; ++k) OptStr[size_t(55 + k)] = codes[size_t(k)];
    QDialog::accept();
}

void KorbelFrm::closeEvent(QCloseEvent* e)
{
    // The dialog closing itself by OK or Cancel goes; the title bar's close is OK: the same
    // checks, and the dialog stays open on a faulty field.
    if (m_fin) {
        e->accept();
        return;
    }
    e->ignore();
    accept();
}

void KorbelFrm::done(int r)
{
    const bool fin = m_fin;
    m_fin = true;
    QDialog::done(r);
    m_fin = fin;
}

bool KorbelFrm::Regler(Resultat& resultat)
{
    KorbelFrm f(FenetreParenteDialogue());
    if (f.exec() != QDialog::Accepted) return false;
    resultat = f.Choix();
    OPNEW::LireEcrireOptions(false, true);
    return true;
}

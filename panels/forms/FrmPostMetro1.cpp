#include "panels/forms/FrmPostMetro1.h"

#include "core/Ressources.h"
#include "panels/Couleurs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A colour &H00BBGGRR of the palette as Qt's.
QColor CouleurPanneau(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

FrmPostMetro1::FrmPostMetro1(PostMetro::ModelePostMetro& modele, const QString& titre, QWidget* parent)
    : QDialog(parent), m_modele(modele)
{
    setObjectName(QStringLiteral("FrmPostMetro1"));
    setWindowTitle(titre);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* principal = new QVBoxLayout(this);
    auto* defilement = new QScrollArea(this);
    defilement->setWidgetResizable(true);
    defilement->setFrameShape(QFrame::NoFrame);
    auto* contenu = new QWidget(defilement);
    auto* cadres = new QVBoxLayout(contenu);
    auto& m = m_modele;
    {
        // The data of the charts used, a line a level; the second one steps with the return buttons.
        auto* cadre = new QGroupBox(Ressources::Texte(4769), contenu);
        cadre->setObjectName(QStringLiteral("CadDonnees"));
        auto* l = new QGridLayout(cadre);
        for (size_t a = 0; a < LibDonnees.size(); ++a) {
            LibDonnees[a] = new QLabel(m.LignesDonnees[a], cadre);
            LibDonnees[a]->setObjectName(QStringLiteral("LibDonnees%1").arg(a));
            LibDonnees[a]->setVisible(!m.LignesDonnees[a].isEmpty());
            l->addWidget(LibDonnees[a], int(a), 0, 1, 2);
        }
        if (m.IndexRetour >= 0) {
            LibRetour = LibDonnees[1];
            CmdMoins1R = new QPushButton(m.LegendeRetourPrecedent(), cadre);
            CmdPlus1R = new QPushButton(m.LegendeRetourSuivant(), cadre);
            CmdMoins1R->setAutoDefault(false);
            CmdPlus1R->setAutoDefault(false);
            l->addWidget(CmdMoins1R, 3, 0);
            l->addWidget(CmdPlus1R, 3, 1);
            for (auto [b, sens] : {std::pair{CmdMoins1R, -1}, std::pair{CmdPlus1R, 1}})
                connect(b, &QPushButton::clicked, this, [this, sens = sens] {
                    m_modele.AvancerRetour(sens);
                    for (size_t a = 0; a < LibDonnees.size(); ++a) LibDonnees[a]->setText(m_modele.LignesDonnees[a]);
                });
        }
        cadres->addWidget(cadre);
    }
    if (m.ComLieu.Visible) {
        auto* ligne = new QHBoxLayout;
        LibLieu2 = new QLabel(m.LibLieu2.Caption, contenu);
        ComLieu = new QComboBox(contenu);
        ComLieu->setObjectName(QStringLiteral("ComLieu"));
        ComLieu->addItems(m.ComLieu.Elements);
        ComLieu->setCurrentIndex(m.ComLieu.ListIndex);
        ligne->addWidget(LibLieu2);
        ligne->addWidget(ComLieu, 1);
        cadres->addLayout(ligne);
    }
    CadFirst = Groupe(m.CadFirst, &m.ChxFirst, nullptr, nullptr);
    Cad2 = Groupe(m.Cad2, &m.Chx2, nullptr, nullptr);
    CadDir1 = Groupe(m.CadDir1, &m.ChxDir1, &m.ChkLati, nullptr);
    Cad3 = Groupe(m.Cad3, &m.Chx3, nullptr, nullptr);
    CadHor = Groupe(m.CadHor, nullptr, nullptr, &m.TxtHor);
    CadTxt = Groupe(m.CadTxt, nullptr, nullptr, &m.TxtTxt);
    if (m.CadCmd.Visible) {
        CadCmd = new QGroupBox(m.CadCmd.Caption);
        CadCmd->setObjectName(QStringLiteral("CadCmd"));
        auto* l = new QVBoxLayout(CadCmd);
        auto* b = new QPushButton(m.CmdCmd.Caption, CadCmd);
        b->setObjectName(QStringLiteral("CmdCmd"));
        l->addWidget(b);
        if (m.PositionCadreCmd == 2) {
            // The chart file of command 96, kept until OK.
            connect(b, &QPushButton::clicked, this, [this] {
                m_modele.ChoisirFichierCartes();
                CadCmd->setTitle(m_modele.CadCmd.Caption);
            });
        } else {
            // The further dialogs of the other commands open from the chart parameters dialog.
            b->setEnabled(false);
        }
    }
    for (QGroupBox* g : {CadFirst, Cad2, CadDir1, CadCmd, CadHor, CadTxt, Cad3})
        if (g) cadres->addWidget(g);
    auto caseACocher = [&](Controle& c, const char* nom) -> QCheckBox* {
        if (!c.Visible) return nullptr;
        auto* k = new QCheckBox(c.Caption, contenu);
        k->setObjectName(QLatin1String(nom));
        k->setChecked(c.Valeur);
        cadres->addWidget(k);
        m_liens.push_back({k, &c});
        return k;
    };
    Chk1 = caseACocher(m.Chk1, "Chk1");
    Chk3 = caseACocher(m.Chk3, "Chk3");
    Chk3Niv = caseACocher(m.Chk3Niv, "Chk3Niv");
    if (Chk3Niv) connect(Chk3Niv, &QCheckBox::toggled, this, [this] { MajBoutons(); });
    if (Cad3)
        for (QRadioButton* r : Cad3->findChildren<QRadioButton*>())
            connect(r, &QRadioButton::toggled, this, [this] { MajBoutons(); });
    cadres->addStretch(1);
    defilement->setWidget(contenu);
    principal->addWidget(defilement, 1);
    // The buttons, in columns of five.
    auto* rangee = new QGridLayout;
    for (size_t i = 0; i < m.Boutons.size(); ++i) {
        const PostMetro::BoutonDialogue& d = m.Boutons[i];
        auto* b = new QPushButton(d.tag.section(u'|', 0, 0), this);
        b->setObjectName(QStringLiteral("CmdMetro%1").arg(i));
        b->setToolTip(d.infobulle);
        b->setMinimumHeight(43);
        b->setAutoDefault(false);
        QPalette p = b->palette();
        p.setColor(QPalette::Button, CouleurPanneau(Metro::GetCouleurPalette(d.palette)));
        p.setColor(QPalette::ButtonText, Qt::white);
        b->setPalette(p);
        b->setAutoFillBackground(true);
        rangee->addWidget(b, int(i % 5), int(i / 5));
        connect(b, &QPushButton::clicked, this, [this, i] { Cliquer(i); });
        CmdMetro.push_back(b);
    }
    principal->addLayout(rangee);
    MajBoutons();
    resize(qMin(900, sizeHint().width() + 40), qMin(680, sizeHint().height() + 40));
}

QGroupBox* FrmPostMetro1::Groupe(const Controle& cadre, Tableau* options, Controle* caseEnPlus, Controle* texte)
{
    if (!cadre.Visible) return nullptr;
    auto* g = new QGroupBox(cadre.Caption);
    auto* l = new QGridLayout(g);
    if (options) {
        // Two columns when the frame asks for them.
        int n = 0;
        const bool deux = options == &m_modele.ChxFirst ? m_modele.DispositionFirst != 1
                          : options == &m_modele.Chx2   ? m_modele.DispositionChoix2 != 1
                                                        : false;
        for (Controle& o : *options) {
            if (!o.Existe || !o.Visible) continue;
            auto* r = new QRadioButton(o.Caption, g);
            r->setChecked(o.Valeur);
            l->addWidget(r, deux ? n / 2 : n, deux ? n % 2 : 0);
            m_liens.push_back({r, &o});
            ++n;
        }
    }
    if (caseEnPlus) {
        auto* k = new QCheckBox(caseEnPlus->Caption, g);
        k->setChecked(caseEnPlus->Valeur);
        l->addWidget(k, l->rowCount(), 0);
        m_liens.push_back({k, caseEnPlus});
    }
    if (texte && !texte->Enabled) {
        auto* note = new QLabel(texte->Texte, g);
        note->setWordWrap(true);
        l->addWidget(note, l->rowCount(), 0);
    } else if (texte) {
        auto* e = new QLineEdit(texte->Texte, g);
        const int longueur = texte->TagValeur();
        if (longueur > 0) e->setMaxLength(longueur);
        l->addWidget(e, l->rowCount(), 0);
        m_textes.push_back({e, texte});
    }
    return g;
}

void FrmPostMetro1::MajBoutons()
{
    VersModele();
    if (m_modele.Choix3Utilise)
        if (const int i = PostMetro::OptionChoisie(m_modele.Chx3); i >= 0)
            m_modele.TypeDessinChoisi = int16_t(m_modele.Chx3[size_t(i)].TagValeur());
    m_modele.Visibilite();
    for (size_t i = 0; i < CmdMetro.size() && i < m_modele.BoutonVisible.size(); ++i)
        CmdMetro[i]->setVisible(m_modele.BoutonVisible[i]);
}

void FrmPostMetro1::VersModele()
{
    for (const Lien& l : m_liens) l.controle->Valeur = l.bouton->isChecked();
    for (const LienTexte& t : m_textes) t.controle->Texte = t.boite->text();
    if (ComLieu) m_modele.ComLieu.ListIndex = ComLieu->currentIndex();
}

void FrmPostMetro1::Cliquer(size_t i)
{
    VersModele();
    m_modele.CliquerBouton(i);
    if (!m_modele.Visible()) {
        if (DialogueAnnule) QDialog::reject();
        else accept();
    }
}

void FrmPostMetro1::reject()
{
    // Escape and the window's close: Cancel.
    m_modele.Fermer(true);
    QDialog::reject();
}

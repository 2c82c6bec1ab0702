#include "dialoguesoptions/forms/Maitrise.h"

#include "core/Commandes.h"
#include "dialoguesoptions/forms/BoutonsDialogue.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "shell/EtatDispatch.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using Ressources::Texte;

Maitrise::Maitrise(int genre, QWidget* parent) : QDialog(parent), m_table(Maitrises::Ouvrir(genre))
{
    setObjectName(QStringLiteral("Maitrise"));
    setWindowTitle(Texte(Maitrises::TexteTitre(m_table.genre)));
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* l = new QVBoxLayout(this);
    auto* barre = new QMenuBar(this);
    QMenu* menu = barre->addMenu(Texte(2378));
    menu->setObjectName(QStringLiteral("MenIni"));
    for (int e = 0; e < 4; ++e) {
        Men1[size_t(e)] = menu->addAction(Maitrises::LegendeMenu(m_table.genre, e));
        Men1[size_t(e)]->setObjectName(QStringLiteral("Men1(%1)").arg(e));
        // The esoteric exaltations come only with a school preset.
        Men1[size_t(e)]->setVisible(e < Maitrises::NombrePresets(m_table.genre));
        connect(Men1[size_t(e)], &QAction::triggered, this, [this, e] {
            Maitrises::Preset(m_table, e);
            Afficher();
        });
    }
    l->setMenuBar(barre);

    auto* grille = new QGridLayout;
    grille->addWidget(new QLabel(Texte(2376) + SuffixeLibelle, this), 0, 0);
    const std::vector<int32_t> colonnes = Maitrises::TextesColonnes(m_table.genre);
    for (size_t c = 0; c < colonnes.size(); ++c) {
        auto* t = new QLabel(Texte(colonnes[c]) + SuffixeLibelle, this);
        t->setObjectName(QStringLiteral("LibSigne(%1)").arg(c));
        grille->addWidget(t, 0, int(c) + 1);
    }
    QStringList choix;
    for (int i = 0; i < Maitrises::TailleListe(); ++i) choix << Maitrises::LegendeListe(i);
    for (int r = 0; r < m_table.lignes; ++r) {
        const QString nom =
            m_table.genre == 2 ? GestionOptions::NomCritere(int16_t(3 + r)) : GestionOptions::NomSigne(int16_t(r));
        auto* lib = new QLabel(nom, this);
        lib->setObjectName(QStringLiteral("Lib(%1)").arg(r));
        grille->addWidget(lib, r + 1, 0);
    }
    Mait1.resize(size_t(m_table.lignes * m_table.colonnes));
    for (int c = 0; c < m_table.colonnes; ++c)
        for (int r = 0; r < m_table.lignes; ++r) {
            const size_t k = size_t(r + c * m_table.lignes);
            auto* b = new QComboBox(this);
            b->setObjectName(QStringLiteral("Mait1(%1)").arg(k));
            b->addItems(choix);
            grille->addWidget(b, r + 1, c + 1);
            Mait1[k] = b;
            connect(b, &QComboBox::activated, this, [this, k](int i) { m_table.choix[k] = int16_t(i); });
        }
    l->addLayout(grille);

    if (m_table.genre == 2 || m_table.genre == 3) {
        auto* cadre = new QGroupBox(Texte(m_table.genre == 3 ? 3573 : 3334) + SuffixeLibelle, this);
        cadre->setObjectName(QStringLiteral("CadMethode"));
        auto* lm = new QVBoxLayout(cadre);
        auto* g = new QButtonGroup(cadre);
        const std::array<int32_t, 3> textes = m_table.genre == 3 ? std::array<int32_t, 3>{3574, 3575, 0}
                                                                 : std::array<int32_t, 3>{3335, 3336, 3337};
        for (size_t i = 0; i < 3; ++i) {
            ChxMethode[i] = new QRadioButton(textes[i] ? Texte(textes[i]) : QString(), cadre);
            ChxMethode[i]->setObjectName(QStringLiteral("ChxMethode(%1)").arg(i));
            ChxMethode[i]->setVisible(textes[i] != 0);
            g->addButton(ChxMethode[i], int(i));
            lm->addWidget(ChxMethode[i]);
            connect(ChxMethode[i], &QRadioButton::clicked, this, [this, i] { m_table.methode = int16_t(i); });
        }
        l->addWidget(cadre);
    }

    // The help of the table: the decans, the triplicities, or the domiciles and exaltations; on
    // the Help button, and for F1 on every control and menu entry.
    const int16_t aide = m_table.genre == 1 ? 2697 : m_table.genre == 2 ? 2696 : 2690;
    CmdOP = BoutonsOkAnnulerAide(this, l, aide);
    setProperty("HelpContextID", aide);
    for (QAction* a : Men1) a->setProperty("HelpContextID", aide);
    Afficher();
}

void Maitrise::Afficher()
{
    for (size_t k = 0; k < Mait1.size(); ++k) {
        const int16_t c = m_table.choix[k];
        // A stored code the list cannot show selects nothing and is kept.
        Mait1[k]->setCurrentIndex(c >= 0 && c < Mait1[k]->count() ? c : -1);
    }
    if (ChxMethode[0]) ChxMethode[size_t(m_table.methode)]->setChecked(true);
}

void Maitrise::accept()
{
    if (m_ferme) return;
    m_ferme = true;
    Maitrises::Accepter(m_table);
    DialogueAnnule = false;
    QDialog::accept();
}

void Maitrise::reject()
{
    if (!m_ferme) DialogueAnnule = true;
    m_ferme = true;
    QDialog::reject();
}

void Maitrise::closeEvent(QCloseEvent* e)
{
    // The close box stores the choices, as OK does.
    e->ignore();
    accept();
}

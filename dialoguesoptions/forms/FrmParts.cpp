/*
 * The editor works on a list held in memory: the constructor loads it, the table shows one row a
 * part in the order of the vector, and the row index links the two. A click copies a part into the
 * edit frame, Replace and Add build a part back from the frame, and the table is then filled
 * again. The boxes hold the displayed name as text and the file's code as data, so the frame is
 * filled by code and read by name. On writing, the list is compared with the one kept from
 * opening, and only a difference reaches the file.
 */
#include "dialoguesoptions/forms/FrmParts.h"

#include "core/Cp1252.h"
#include "core/forms/DialoguesCommuns.h"
#include "core/Messages.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "platform/PeintreSurface.h"
#include "techniques/PartiesArabes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using Ressources::Texte;

// Figures have three factors and parts five; this count sizes the columns, the frame's rows and
// the per-factor vectors alike. The dictionary is filled here because the loading in the body
// already needs it.
FrmParts::FrmParts(int16_t commande, QWidget* parent)
    : PageOptions(commande, 0, parent), m_figures(commande == 504), m_facteurs(commande == 504 ? 3 : 5),
      m_dico(FichierParts::DictionnaireProgramme())
{
    setObjectName(QStringLiteral("FrmParts"));
    setWindowTitle(m_figures ? Ressources::TextePartie(4563, 3) + QStringLiteral(" (#1 + #2 - #3)")
                             : Ressources::TextePartie(4450, 3));
    SansApercu();   // the parts are computed in the tables, not drawn
    // Both copies start equal, which is what lets Ecrire tell an edited list from an untouched
    // one.
    m_fichier = m_ouverture = FichierParts::Charger(m_figures, m_dico, &m_defaut);

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    // Column 0 is the name, so factor k, counted from 0, stands in column k + 1.
    QStringList titres{Texte(1996) + SuffixeLibelle};
    for (int k = 1; k <= m_facteurs; ++k) titres << QStringLiteral("#%1").arg(k);
    ListView1->setHeaderLabels(titres);
    // Some ten parts in sight at once.
    ListView1->setMinimumHeight(ListView1->fontMetrics().height() * 14);
    Contenu()->addWidget(ListView1, 1);
    connect(ListView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { ChoisirLigne(ListView1->indexOfTopLevelItem(item)); });
    // A tick goes straight into the list, without Replace. Only column 0 carries a check box, so
    // changes in the other columns are passed over.
    connect(ListView1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int colonne) {
        const int i = ListView1->indexOfTopLevelItem(item);
        if (colonne == 0 && i >= 0 && size_t(i) < m_fichier.parts.size())
            m_fichier.parts[size_t(i)].affichee = item->checkState(0) == Qt::Checked;
    });

    // The edit frame: the name, then one row a factor.
    CadUnePart = new QGroupBox(this);
    CadUnePart->setObjectName(QStringLiteral("CadUnePart"));
    auto* g = new QGridLayout(CadUnePart);
    TxtPart = new QLineEdit(CadUnePart);
    TxtPart->setObjectName(QStringLiteral("TxtPart"));
    TxtPart->setMaxLength(60);
    g->addWidget(TxtPart, 0, 0, 1, 3);
    QStringList libelles;
    QStringList codes;
    // libelles and codes grow in step: entry i of one belongs to entry i of the other, and the
    // boxes below pair them by index. A point with a blank code is left out, as the file would
    // have nothing to name it by.
    for (int16_t p = 0; p <= 46; ++p) {
        const QString code = m_dico.codePoint(p);
        if (code.trimmed().isEmpty() || !I2::PointOffertPart(-1, p)) continue;
        libelles << GestionOptions::NomPoint(p);
        codes << code;
    }
    if (!m_figures) {
        for (int16_t m = 1; m <= 12; ++m) {
            libelles << NomMaison(m);
            codes << m_dico.codeMaison(m);
        }
        libelles << Texte(3250) << Texte(5029) << Texte(5038);
        codes << QStringLiteral("GHO") << QStringLiteral("PNL") << QStringLiteral("ESP");
    }
    // One slot a factor must exist before FacteurDuCadre can run, since it compares the typed text
    // with the slot of its factor.
    m_codesInconnus.assign(size_t(m_facteurs), QString());
    for (int k = 0; k < m_facteurs; ++k) {
        auto* sig = new QCheckBox(QStringLiteral("- (") + Texte(2172) + u')', CadUnePart);
        sig->setObjectName(QStringLiteral("ChkSig(%1)").arg(k));
        // The first factor shows no sign box. For figures the boxes are locked, because their
        // signs are fixed by the form #1 + #2 - #3.
        sig->setVisible(k > 0);
        sig->setEnabled(!m_figures);
        auto* domi = new QCheckBox(Texte(2377), CadUnePart);
        domi->setObjectName(QStringLiteral("ChkDomi1(%1)").arg(k));
        domi->setVisible(!m_figures && (k == 1 || k == 2));
        auto* cmb = new QComboBox(CadUnePart);
        cmb->setObjectName(QStringLiteral("CmbPla(%1)").arg(k));
        cmb->setEditable(true);
        // The blank entry at index 0 stands for no factor, which is why FacteurDuCadre accepts
        // only an index above 0.
        cmb->addItem(QString(), QString());
        for (qsizetype i = 0; i < libelles.size(); ++i) cmb->addItem(libelles[i], codes[i]);
        g->addWidget(sig, k + 1, 0);
        g->addWidget(domi, k + 1, 1);
        g->addWidget(cmb, k + 1, 2);
        ChkSig.push_back(sig);
        ChkDomi1.push_back(domi);
        CmbPla.push_back(cmb);
        // Connected after the entries are added: MajBoutons uses CmdEnr, CmdAdd and CmdSup, which
        // are created further down and are still null at this point.
        connect(cmb, &QComboBox::currentTextChanged, this, [this] { MajBoutons(); });
    }
    ChkDiurne = new QCheckBox(Texte(3282) + u'/' + Texte(3283), CadUnePart);
    ChkDiurne->setObjectName(QStringLiteral("ChkDiurne"));
    ChkDiurne->setVisible(!m_figures);
    ChkInMundo = new QCheckBox(Texte(4641), CadUnePart);
    ChkInMundo->setObjectName(QStringLiteral("ChkInMundo"));
    ChkInMundo->setVisible(commande == 502);
    g->addWidget(ChkDiurne, m_facteurs + 1, 0, 1, 2);
    g->addWidget(ChkInMundo, m_facteurs + 1, 2);
    if (m_figures) {
        // The minus of the third factor is set once here; ChoisirLigne leaves the sign boxes of
        // figures alone, so it stays set for each row.
        ChkSig[2]->setChecked(true);
    }
    // Also when a row put into the frame sets or clears the box: a part computed in the world
    // has its first factor and the fourth and fifth locked, any other part frees them.
    connect(ChkInMundo, &QCheckBox::toggled, this, [this](bool v) {
        if (v) {
            // The first factor becomes point 20 and index 0 empties the fourth and fifth, so only
            // the second and third remain to be chosen.
            CmbPla[0]->setCurrentIndex(CmbPla[0]->findData(m_dico.codePoint(20)));
            for (int k = 3; k < m_facteurs; ++k) CmbPla[size_t(k)]->setCurrentIndex(0);
        }
        CmbPla[0]->setEnabled(!v);
        for (int k = 3; k < m_facteurs; ++k) {
            CmbPla[size_t(k)]->setEnabled(!v);
            ChkSig[size_t(k)]->setEnabled(!v);
        }
    });
    auto* boutons = new QHBoxLayout;
    CmdEnr = new QPushButton(Texte(2089), CadUnePart);
    CmdEnr->setObjectName(QStringLiteral("CmdEnr"));
    CmdAdd = new QPushButton(Texte(4159), CadUnePart);
    CmdAdd->setObjectName(QStringLiteral("CmdAdd"));
    CmdSup = new QPushButton(Texte(2080), CadUnePart);
    CmdSup->setObjectName(QStringLiteral("CmdSup"));
    for (QPushButton* b : {CmdEnr, CmdAdd, CmdSup}) {
        b->setAutoDefault(false);
        boutons->addWidget(b);
    }
    g->addLayout(boutons, m_facteurs + 2, 0, 1, 3);
    Contenu()->addWidget(CadUnePart);
    LibExplain = new QLabel(Ressources::TexteParametres(4889, {QStringLiteral("|1"), Texte(m_figures ? 4888 : 4469),
                                                               QStringLiteral("|2"), QStringLiteral("\n")}),
                            this);
    LibExplain->setObjectName(QStringLiteral("LibExplain"));
    LibExplain->setWordWrap(true);
    Contenu()->addWidget(LibExplain);
    connect(TxtPart, &QLineEdit::textChanged, this, [this] { MajBoutons(); });
    connect(CmdEnr, &QPushButton::clicked, this, [this] {
        if (m_ligne < 0 || size_t(m_ligne) >= m_fichier.parts.size()) return;
        // The frame has no box for the tick of the list, so the old part's tick is carried over to
        // the part that replaces it.
        const bool affichee = m_fichier.parts[size_t(m_ligne)].affichee;
        m_fichier.parts[size_t(m_ligne)] = PartDuCadre();
        m_fichier.parts[size_t(m_ligne)].affichee = affichee;
        Remplir();
    });
    connect(CmdAdd, &QPushButton::clicked, this, [this] {
        FichierParts::Ajouter(m_fichier, PartDuCadre());
        Remplir();
        // The frame moves to the last row, so a Replace that follows changes that part and not the
        // one chosen before.
        ChoisirLigne(int(m_fichier.parts.size()) - 1);
    });
    connect(CmdSup, &QPushButton::clicked, this, [this] {
        // m_ligne is not checked here: MajBoutons enables the button only while a row is chosen. A
        // value of -1 would turn into a huge index in the cast.
        FichierParts::Supprimer(m_fichier, size_t(m_ligne));
        Remplir();
        // The rows after the deleted one have moved up, so the old index would now point to
        // another part; the choice is dropped.
        ChoisirLigne(-1);
    });

    if (!m_figures) {
        QMenu* ini = MenuBarre->addMenu(Texte(4456));
        ini->setObjectName(QStringLiteral("MenIni"));
        QAction* defaut = ini->addAction(Texte(4471));
        defaut->setObjectName(QStringLiteral("MenIni1(0)"));
        connect(defaut, &QAction::triggered, this, [this] { ChoixParDefaut(); });
    }
    Remplir();
    ChoisirLigne(-1);
    FinChargement();
}

QString FrmParts::NomMaison(int16_t maison)
{
    bool replier = false;
    int16_t drapeaux = 4;   // the word and the number
    return GestionOptions::NomMaison(replier, maison, drapeaux).Texte;
}

// A literal is shown as typed, and a code that no table knows is shown as the code itself. The
// marks are put on from the inside out: house 5 with inverse and diurne set gives "[ - Maison 5
// ]", and the In Mundo prefix would come before the bracket.
QString FrmParts::NomFacteur(const FichierParts::Facteur& f) const
{
    if (f.code.isEmpty()) return f.litteral;
    QString nom = f.code;
    for (int16_t p = 0; p <= 46; ++p)
        if (m_dico.codePoint(p) == f.code) nom = GestionOptions::NomPoint(p);
    for (int16_t m = 1; m <= 12; ++m)
        if (m_dico.codeMaison(m) == f.code) nom = NomMaison(m);
    if (f.code == QLatin1String("GHO")) nom = Texte(1896);
    if (f.code == QLatin1String("PNL")) nom = Texte(5029);
    if (f.code == QLatin1String("ESP")) nom = Texte(5038);
    if (f.maitre) nom = Texte(1714) + u' ' + nom;
    if (f.inverse) nom = QStringLiteral("- ") + nom;
    if (f.diurne) nom = QStringLiteral("[ ") + nom + QStringLiteral(" ]");
    if (f.inMundo) nom = QStringLiteral("In Mundo  ") + nom;
    return nom;
}

// Points are tried before houses and the first match decides. A literal, or a code found in
// neither table, takes the general colour OptCouleur[272].
int32_t FrmParts::CouleurFacteur(const FichierParts::Facteur& f) const
{
    if (!f.code.isEmpty()) {
        for (int16_t p = 0; p <= 46; ++p)
            if (m_dico.codePoint(p) == f.code) return GestionOptions::NomPointCouleur(0, p, 4).Couleur;
        for (int16_t m = 1; m <= 12; ++m)
            if (m_dico.codeMaison(m) == f.code) {
                bool replier = false;
                int16_t maison = m, drapeaux = 4;
                return GestionOptions::NomMaison(replier, maison, drapeaux).Couleur;
            }
    }
    return OptCouleur[272];
}

void FrmParts::Remplir()
{
    // Without the blocker, setting the name would run the itemChanged handler while the row has no
    // check state yet. It would read that as unticked and write it into the very part being shown,
    // so the ticks of the list would be lost.
    const QSignalBlocker bloque(ListView1);
    ListView1->clear();
    for (const FichierParts::Part& p : m_fichier.parts) {
        auto* item = new QTreeWidgetItem(ListView1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setText(0, p.nom);
        item->setCheckState(0, p.affichee ? Qt::Checked : Qt::Unchecked);
        // Stops at the shorter of the two: a part with fewer factors leaves its last cells blank,
        // and factors beyond the columns are not shown.
        for (int k = 0; k < m_facteurs && size_t(k) < p.facteurs.size(); ++k) {
            item->setText(k + 1, NomFacteur(p.facteurs[size_t(k)]));
            item->setForeground(k + 1, PeintreSurface::Couleur(CouleurFacteur(p.facteurs[size_t(k)])));
        }
    }
    // The names' column 3000 twips wide, each factor's 1400, or wider when a name or a factor needs
    // it; the list as wide as its columns, so that it never scrolls sideways.
    int largeur = 2 * ListView1->frameWidth() + ListView1->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c <= m_facteurs; ++c) {
        ListView1->resizeColumnToContents(c);
        // The column is first fitted to its content, so columnWidth then gives the width needed.
        // With a content of 210 pixels and a least width of 200, the column gets 210 + 8 = 218.
        const int voulue = std::max(TwipsEnPixels(this, c == 0 ? 3000 : 1400), ListView1->columnWidth(c) + 8);
        ListView1->setColumnWidth(c, voulue);
        largeur += voulue;
    }
    ListView1->setMinimumWidth(largeur);
}

// An index outside the list, such as -1, becomes -1 and fills the frame from an empty part, ready
// for a new one. Nothing is written to the list here, so entries in the frame that were not added
// or replaced are lost when another row is chosen.
void FrmParts::ChoisirLigne(int ligne)
{
    m_ligne = ligne >= 0 && size_t(ligne) < m_fichier.parts.size() ? ligne : -1;
    const FichierParts::Part vide;
    const FichierParts::Part& p = m_ligne >= 0 ? m_fichier.parts[size_t(m_ligne)] : vide;
    TxtPart->setText(p.nom);
    // One box stands for the whole part while the flag is kept on each factor: it is cleared
    // first, and the loop sets it again if a factor shown in the frame has the flag.
    ChkDiurne->setChecked(false);
    // This must come before the loop. A change of the box runs its handler, which overwrites the
    // first factor and empties the fourth and fifth; the loop then puts the part's own factors in.
    ChkInMundo->setChecked(!p.facteurs.empty() && p.facteurs[0].inMundo);
    for (int k = 0; k < m_facteurs; ++k) {
        const FichierParts::Facteur f = size_t(k) < p.facteurs.size() ? p.facteurs[size_t(k)] : FichierParts::Facteur{};
        if (!m_figures) ChkSig[size_t(k)]->setChecked(f.inverse);
        ChkDomi1[size_t(k)]->setChecked(f.maitre);
        // An index of -1 covers an empty factor, a literal and a code with no entry in the box;
        // all three go in as edit text instead of a chosen entry.
        const int i = f.code.isEmpty() ? -1 : CmbPla[size_t(k)]->findData(f.code);
        if (i >= 0) CmbPla[size_t(k)]->setCurrentIndex(i);
        else CmbPla[size_t(k)]->setEditText(f.code.isEmpty() ? f.litteral : f.code);
        m_codesInconnus[size_t(k)] = i < 0 ? f.code : QString();
        if (f.diurne) ChkDiurne->setChecked(true);
    }
    CadUnePart->setTitle(m_ligne >= 0 ? QString() : Texte(m_figures ? 4564 : 4470) + SuffixeLibelle);
    // The changes of text in the loop already ran this, but before the kept codes were up to date;
    // this last call decides the state of the buttons.
    MajBoutons();
}

// The order of the cases matters: a text with # is a literal even before the entries are
// considered, then comes an entry of the list, then the code kept by ChoisirLigne for this same
// factor. Any other text gives an empty factor.
FichierParts::Facteur FrmParts::FacteurDuCadre(int k) const
{
    FichierParts::Facteur f;
    const QComboBox* c = CmbPla[size_t(k)];
    const QString texte = c->currentText().trimmed();
    // A typed name stands for its entry whatever its case; any other typed text is no factor (it
    // would reach the file as a code the tables cannot read), but for a code the part had.
    const int i = c->findText(texte, Qt::MatchFixedString);
    if (texte.contains(u'#')) f.litteral = texte;
    else if (i > 0) f.code = c->itemData(i).toString();
    else if (!texte.isEmpty() && texte == m_codesInconnus[size_t(k)]) f.code = texte;
    // Left before the flags are read, so ticks on a row without a factor have no effect.
    if (f.vide()) return f;
    f.inMundo = k == 0 && ChkInMundo->isChecked();
    f.inverse = ChkSig[size_t(k)]->isChecked();
    // The day and night flag goes on every filled factor but the first, and the in mundo flag on
    // the first alone; ChoisirLigne reads them back from there.
    f.diurne = k > 0 && ChkDiurne->isChecked();
    f.maitre = ChkDomi1[size_t(k)]->isChecked();
    return f;
}

// Empty rows are skipped and the later factors close up: with only the first and third boxes
// filled, the part has two factors, and the third box comes back as the second when the row is
// chosen again. Each factor takes its own sign with it.
FichierParts::Part FrmParts::PartDuCadre() const
{
    FichierParts::Part p;
    p.nom = TxtPart->text().trimmed();
    for (int k = 0; k < m_facteurs; ++k)
        if (const FichierParts::Facteur f = FacteurDuCadre(k); !f.vide()) p.facteurs.push_back(f);
    // The commas, quotes and line ends of a typed name would break the line.
    p.nom.remove(u',').remove(u'\r').remove(u'\n');
    return p;
}

// Add needs a name and a first factor, whereas Replace and Delete need only a chosen row. Runs at
// each change of the name or of a factor's text.
void FrmParts::MajBoutons()
{
    CmdEnr->setEnabled(m_ligne >= 0);
    CmdSup->setEnabled(m_ligne >= 0);
    CmdAdd->setEnabled(!TxtPart->text().trimmed().isEmpty() && !FacteurDuCadre(0).vide());
}

// Replaces the whole list in memory, the user's own parts included. The file is untouched until
// Ecrire, so leaving without writing keeps the user's list.
void FrmParts::ChoixParDefaut()
{
    QFile fichier(FichierParts::CheminDefaut(false));
    QStringList lignes;
    if (fichier.open(QIODevice::ReadOnly)) lignes = Cp1252::Decoder(fichier.readAll()).split(u'\n');
    m_fichier = FichierParts::Lire(lignes, true, m_dico);
    Remplir();
    ChoisirLigne(-1);
}

void FrmParts::Ecrire()
{
    // The file is written only when the list changed: an untouched list (the program's defaults
    // among them) never replaces or creates the user's file.
    if (m_fichier == m_ouverture) return;
    QString erreur;
    // After a success the reference moves to the saved list, so another call without a new change
    // writes nothing. After a failure it stays as it was, and the next call tries again.
    if (!FichierParts::Enregistrer(m_figures, m_fichier, &erreur))
        Messages::Afficher(
            Ressources::TexteParametres(8815, {QStringLiteral("|1"), FichierParts::CheminUtilisateur(m_figures)}) +
            QStringLiteral("\r\n") + erreur);
    else m_ouverture = m_fichier;
}

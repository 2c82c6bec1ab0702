/*
 * Builds the techniques and calculations page and keeps an edited record, m_etat, in step with its
 * controls. The constructor learns what may be offered, opens the record, creates the widgets and
 * then fills them; the later steps need the earlier ones. User actions write straight into m_etat
 * through Qt signals, and the three Regles methods adjust the controls that depend on the house
 * system, zodiac or method. Valider tests m_etat, and Ecrire hands it over with m_reference, the
 * state last opened or written.
 */
#include "dialoguesoptions/forms/FrmOpt6.h"

#include "dialoguesoptions/forms/Fabrique.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "dialoguesoptions/forms/FrmEcranChoix.h"
#include "dialoguesoptions/forms/FrmForces.h"
#include "dialoguesoptions/forms/FrmZodInegal.h"
#include "dialoguesoptions/forms/Maitrise.h"
#include "drawing/Titres.h"
#include "options/AideDialogues.h"
#include "options/BoucleOptions.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using Ressources::Texte;

QString AvecSep(const QString& t) { return t + SuffixeLibelle; }

using FabriqueOptions::Nomme;
using FabriqueOptions::Choix;

// A group of option buttons in a frame; none need be chosen.
template <size_t N>
void Boutons(QWidget* parent, QBoxLayout* l, const char* nom, std::array<QRadioButton*, N>& b,
             const std::array<QString, N>& legendes, const std::array<int, N>& index)
{
    // Caption i goes to button index[i], which is also its group id and the number in its object
    // name. With {1, 0} the first button shown is b[1], so display order and stored value can
    // differ. The list must name each position once, or a slot stays null.
    auto* g = new QButtonGroup(parent);
    for (size_t i = 0; i < N; ++i) {
        const size_t k = size_t(index[i]);
        b[k] = Nomme(new QRadioButton(legendes[i], parent), QStringLiteral("%1(%2)").arg(QLatin1String(nom)).arg(k));
        g->addButton(b[k], int(k));
        l->addWidget(b[k]);
    }
}

// Checks the button at the stored position, or clears the group when the value is negative, too
// large or meets a null slot. With two buttons, 1 checks the second, while -1 and 2 leave none
// chosen.
template <size_t N>
void ChoisirOuAucun(const std::array<QRadioButton*, N>& b, int16_t i)
{
    if (i >= 0 && size_t(i) < N && b[size_t(i)]) b[size_t(i)]->setChecked(true);
    else
        for (QRadioButton* r : b)
            if (r && r->group()) {
                // No button for the stored value: none chosen.
                r->group()->setExclusive(false);
                // An exclusive group refuses to uncheck its chosen button, so exclusivity is
                // lifted around this line and restored at once.
                r->setChecked(false);
                r->group()->setExclusive(true);
            }
}

void Souligner(QWidget* w)
{
    QFont f = w->font();
    f.setUnderline(true);
    w->setFont(f);
}

// The caption is escaped so that an ampersand or angle bracket shows as such in the rich text. The
// href only makes QLabel emit linkActivated; the handlers ignore its value.
QLabel* Lien(QWidget* parent, const QString& texte, const QString& nom)
{
    auto* l = Nomme(new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(texte.toHtmlEscaped()), parent), nom);
    l->setTextFormat(Qt::RichText);
    return l;
}

}  // namespace

FrmOpt6::FrmOpt6(QWidget* parent) : PageOptions(264, 6, parent)
{
    setObjectName(QStringLiteral("frmOpt6"));
    setWindowTitle(Texte(1957));
    // The offers come first because Ouvrir takes them and Construire uses them to decide what
    // shows. Both copies of the record start equal, and only m_etat then follows the user.
    m_offre = PageTechniques::Offres();
    m_etat = m_reference = PageTechniques::Ouvrir(m_offre);
    Construire();
    Remplir();
    // The letters follow the order in which Construire adds the frames. With houses and strengths
    // both offered the string becomes MLZF; with neither it stays LZ.
    QString lettres = QStringLiteral("LZ");
    if (m_offre.pageMaisons) lettres.prepend(u'M');
    if (m_offre.pageForces) lettres += u'F';
    DefinirOnglets(lettres);
    FinChargement();
}

// Controls held in fixed members are created even when not offered and then hidden, so Remplir and
// the rules can use them without a null test. Handlers are connected before Remplir runs: those on
// toggled react to its setChecked calls, those on clicked do not.
void FrmOpt6::Construire()
{
    auto* pages = new QWidget(this);
    auto* lp = new QVBoxLayout(pages);
    lp->setContentsMargins(0, 0, 0, 0);
    Contenu()->addWidget(pages);
    const auto page = [&](const char* nom) {
        auto* w = Nomme(new QWidget(pages), QLatin1String(nom));
        lp->addWidget(w);
        return w;
    };

    // ---- M: houses ----
    QWidget* cadMaison = page("CadMaison");
    auto* gm = new QGridLayout(cadMaison);
    auto* cadMai1 = Nomme(new QGroupBox(Texte(1986), cadMaison), QStringLiteral("CadMai(1)"));
    QFont gras = cadMai1->font();
    gras.setBold(true);
    cadMai1->setFont(gras);
    auto* g1 = new QGridLayout(cadMai1);
    auto* groupeMai = new QButtonGroup(cadMai1);
    // All 22 buttons exist so that a system's number is also its index in ChxMai and its group id.
    // Those not offered are hidden and get no grid cell.
    for (int16_t s = 0; s <= 21; ++s) {
        auto* b = Nomme(new QRadioButton(GestionOptions::NomSystemeMaisons(s, true), cadMai1),
                        QStringLiteral("ChxMai(%1)").arg(s));
        b->setFont(font());
        ChxMai[size_t(s)] = b;
        groupeMai->addButton(b, s);
        const bool offert = std::find(m_offre.systemes.begin(), m_offre.systemes.end(), s) != m_offre.systemes.end();
        b->setVisible(offert);
        if (offert) {
            const PageTechniques::Cellule c = PageTechniques::CelluleSysteme(s);
            g1->addWidget(b, c.ligne, c.colonne);
        }
        connect(b, &QRadioButton::clicked, this, [this, s] {
            m_etat.maisons = s;
            ReglesMaisons();
        });
    }
    Souligner(ChxMai[0]);
    cadMai1->setVisible(m_offre.systemes.size() > 1);
    gm->addWidget(cadMai1, 0, 0, 3, 1);

    auto* cadMai3 = Nomme(new QGroupBox(Texte(1982), cadMaison), QStringLiteral("CadMai(3)"));
    auto* l3 = new QHBoxLayout(cadMai3);
    Boutons<4>(cadMai3, l3, "Chx30", Chx30,
               {Texte(1290), Texte(1983), Texte(1984), Ressources::TexteCourt(4644)}, {0, 1, 2, 3});
    Souligner(Chx30[0]);
    // Hidden or not, the fourth button stays in the group, so a stored 3 still checks it and
    // remains in the record.
    Chx30[3]->setVisible(CodeDemarrage == 251);
    cadMai3->setVisible(m_offre.outilsDomitude);
    gm->addWidget(cadMai3, 0, 1);
    auto* cadMai2 = Nomme(new QGroupBox(Texte(1985), cadMaison), QStringLiteral("CadMai(2)"));
    auto* l2 = new QVBoxLayout(cadMai2);
    // Button b stands for the system ValeurDomitude(b), but the record stores the position, 0 to
    // 4, because suivre writes the index.
    std::array<QString, 5> domi;
    for (int16_t b = 0; b < 5; ++b)
        domi[size_t(b)] = GestionOptions::NomSystemeDirections(PageTechniques::ValeurDomitude(b));
    Boutons<5>(cadMai2, l2, "ChxDomi", ChxDomi, domi, {0, 1, 2, 3, 4});
    Souligner(ChxDomi[0]);
    cadMai2->setVisible(m_offre.domitude);
    gm->addWidget(cadMai2, 1, 1);
    auto* cadMai0 =
        Nomme(new QGroupBox(Ressources::TexteParametres(1976, {QStringLiteral("|1"), Ressources::TextePartie(4444, 2)}),
                            cadMaison),
              QStringLiteral("CadMai(0)"));
    auto* l0 = new QVBoxLayout(cadMai0);
    std::array<QString, 7> genres;
    std::array<bool, 7> offerts{};
    // Each call returns a caption and, through d, whether the button is to show; d starts false on
    // every turn so that no answer carries over.
    for (int16_t i = 0; i < 7; ++i) {
        bool d = false;
        genres[size_t(i)] = TI::GetLibelleTypeMaisons(i, 3, d);
        offerts[size_t(i)] = d;
    }
    Boutons<7>(cadMai0, l0, "Chx52", Chx52, genres, {0, 1, 2, 3, 4, 5, 6});
    for (size_t i = 0; i < 7; ++i) Chx52[i]->setVisible(offerts[i]);
    Souligner(Chx52[1]);
    gm->addWidget(cadMai0, 2, 1);
    Chk66 = Nomme(new QCheckBox(Texte(4406), cadMaison), QStringLiteral("Chk66"));
    ChkLatGeogra = Nomme(new QCheckBox(Texte(4977), cadMaison), QStringLiteral("ChkLatGeogra"));
    gm->addWidget(Chk66, 3, 0, 1, 2);
    gm->addWidget(ChkLatGeogra, 4, 0, 1, 2);
    auto* anticip = new QHBoxLayout;
    auto* etiAnticip = Nomme(new QLabel(AvecSep(Texte(2304)) + Texte(2029), cadMaison), QStringLiteral("EtiAnticip"));
    etiAnticip->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxtAnticip = Nomme(new QLineEdit(cadMaison), QStringLiteral("TxtAnticip"));
    TxtAnticip->setMaximumWidth(60);
    anticip->addWidget(etiAnticip, 1);
    anticip->addWidget(TxtAnticip);
    gm->addLayout(anticip, 5, 0, 1, 2);
    cadMaison->setVisible(m_offre.pageMaisons);

    // ---- L: moon and other switches ----
    QWidget* cadDiv = page("CadDiv");
    auto* gl = new QGridLayout(cadDiv);
    auto* cadPla0 =
        Nomme(new QGroupBox(AvecSep(Ressources::TextePartie(1016, 1)), cadDiv), QStringLiteral("CadPla(0)"));
    auto* lpart = new QVBoxLayout(cadPla0);
    Boutons<3>(cadPla0, lpart, "ChxPart", ChxPart, {Texte(3016), Texte(3017), QStringLiteral("In mundo")}, {0, 1, 2});
    Souligner(ChxPart[0]);
    auto* cadPla2 = Nomme(new QGroupBox(AvecSep(Texte(1962)), cadDiv), QStringLiteral("CadPla(2)"));
    auto* lnl = new QVBoxLayout(cadPla2);
    Boutons<2>(cadPla2, lnl, "ChxNL", ChxNL, {Ressources::TextePartie(1961, 1), Ressources::TextePartie(1960, 1)},
               {0, 1});
    Souligner(ChxNL[0]);
    auto* cadPla1 = Nomme(new QGroupBox(AvecSep(Texte(1958) + QStringLiteral(" (") + Texte(1959) + u')'), cadDiv),
                          QStringLiteral("CadPla(1)"));
    auto* lln = new QVBoxLayout(cadPla1);
    Boutons<2>(cadPla1, lln, "ChxLN", ChxLN, {Ressources::TextePartie(1031, 1), Ressources::TextePartie(3408, 1)},
               {0, 1});
    Souligner(ChxLN[0]);
    // This array sets the order on screen and pairs with kPoints below: LibAff(1) sits in
    // CadPla(2), with the ChxNL buttons, and leads to point 12.
    const std::array<std::pair<QGroupBox*, QBoxLayout*>, 3> cadres{{{cadPla0, lpart}, {cadPla2, lnl}, {cadPla1, lln}}};
    for (size_t i = 0; i < 3; ++i) {
        LibAff[i] = Lien(cadres[i].first, Texte(5005), QStringLiteral("LibAff(%1)").arg(i));
        cadres[i].second->addWidget(LibAff[i], 0, Qt::AlignRight);
        gl->addWidget(cadres[i].first, int(i), 0);
        // The link accepts the page and opens the planets and points page next, on the point.
        static constexpr int16_t kPoints[3] = {16, 12, 18};
        const int16_t point = kPoints[i];
        // Both globals are set before Accepter, since the request must be in place when the page
        // is accepted. The point is captured by value because the loop has ended long before a
        // click.
        connect(LibAff[i], &QLabel::linkActivated, this, [this, point] {
            ZoneCommandeOptions = 4;
            PointDemandePage = point;
            Accepter(260);
            if (isVisible()) ZoneCommandeOptions = 0;   // refused: the page stays open
        });
    }
    auto* droite = new QVBoxLayout;
    CasDgh = Nomme(new QCheckBox(Texte(1963), cadDiv), QStringLiteral("CasDgh"));
    droite->addWidget(CasDgh);
    const auto ouiNon = [&](const char* cadre, const QString& titre, const char* libelle, const QString& texte,
                            const char* nom, std::array<QRadioButton*, 2>& b, bool ouiSouligne) {
        // The index {1, 0} gives the first caption to b[1], so choosing the first button stores 1
        // and the second stores 0. ouiSouligne says which of the two is underlined. Frames join
        // the right-hand column in the order of the calls.
        auto* c = Nomme(new QGroupBox(titre, cadDiv), QLatin1String(cadre));
        auto* l = new QHBoxLayout(c);
        l->addWidget(Nomme(new QLabel(texte, c), QLatin1String(libelle)), 1);
        Boutons<2>(c, l, nom, b, {Texte(1538), Texte(1967)}, {1, 0});
        Souligner(b[ouiSouligne ? 1 : 0]);
        droite->addWidget(c);
    };
    ouiNon("CadDT", AvecSep(Texte(4726)), "LibDT", AvecSep(Texte(1966)), "ChxDT", ChxDT, true);
    const QString lune = AvecSep(Ressources::TextePartie(2937, 1));
    ouiNon("CadPara", lune, "LibPara", AvecSep(Texte(3520)), "ChxPara", ChxPara, false);
    ouiNon("CadOccult", lune, "LibOccult", AvecSep(Texte(5371)), "ChxOccult", ChxOccult, false);
    ChkHelioLune = Nomme(new QCheckBox(Texte(5276), cadDiv), QStringLiteral("ChkHelioLune"));
    ChkHelioLune->setVisible(m_offre.luneHelio);
    droite->addWidget(ChkHelioLune);
    auto* cadIndien = Nomme(new QGroupBox(Texte(1100), cadDiv), QStringLiteral("CadIndien"));
    auto* li = new QVBoxLayout(cadIndien);
    Boutons<2>(cadIndien, li, "ChxDC2", ChxDC2, {Texte(5274), Texte(5275)}, {0, 1});
    droite->addWidget(cadIndien);
    gl->addLayout(droite, 0, 1, 3, 1);

    // ---- Z: zodiac ----
    QWidget* cadZod = page("CadZod");
    auto* gz = new QGridLayout(cadZod);
    auto* cadre = Nomme(new QGroupBox(Texte(1971), cadZod), QStringLiteral("CadreZod"));
    gz->addWidget(cadre, 0, 0);
    auto* lz = new QGridLayout(cadre);
    auto* groupeSid = new QButtonGroup(cadre);
    // The number z serves as position in ChxSid, group id, grid row and Tag, which Remplir
    // compares with the stored zodiac. The last button, 12, shows only when CodeDemarrage is 991.
    for (int16_t z = 0; z <= 12; ++z) {
        auto* b = Nomme(new QRadioButton(GestionOptions::NomZodiaque(z), cadre), QStringLiteral("ChxSid(%1)").arg(z));
        b->setProperty("Tag", QString::number(z));
        if (z == 0 || z == 3 || z == 4) {
            QFont f = b->font();
            f.setBold(true);
            b->setFont(f);
        }
        b->setVisible(z < 12 || CodeDemarrage == 991);
        groupeSid->addButton(b, z);
        lz->addWidget(b, z, 0);
        ChxSid.push_back(b);
        connect(b, &QRadioButton::clicked, this, [this, z] {
            m_etat.zodiaque = z;
            ReglesZodiaque();
        });
    }
    auto* colonne = new QVBoxLayout;
    auto* ligneZod = new QHBoxLayout;
    TxtZod = Nomme(new QLineEdit(cadre), QStringLiteral("TxtZod"));
    QFont fz = TxtZod->font();
    fz.setBold(true);
    TxtZod->setFont(fz);
    TxtZod->setMaximumWidth(110);
    ligneZod->addWidget(TxtZod);
    ligneZod->addWidget(
        Nomme(new QLabel(Texte(1975) + QStringLiteral(" ( \u00B0\u00B0.''\"\" )"), cadre), QStringLiteral("Eti(2)")),
        1);
    colonne->addLayout(ligneZod);
    ChkNut = Nomme(new QCheckBox(Texte(1972), cadre), QStringLiteral("ChkNut"));
    CasZodIne = Nomme(new QCheckBox(Texte(1974), cadre), QStringLiteral("CasZodIne"));
    CmdZodIne = Nomme(new QPushButton(Texte(1973), cadre), QStringLiteral("CmdZodIne"));
    CmdZodIne->setAutoDefault(false);
    for (QWidget* w :
         {static_cast<QWidget*>(ChkNut), static_cast<QWidget*>(CasZodIne), static_cast<QWidget*>(CmdZodIne)})
        colonne->addWidget(w);
    colonne->addStretch();
    lz->addLayout(colonne, 0, 1, 13, 1);
    // textEdited comes from the user's typing and not from setText, so what ReglesZodiaque
    // displays is not taken for input. Only zodiac 1 has an offset to type.
    connect(TxtZod, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (m_etat.zodiaque == 1) m_etat.decalage = t;
    });
    // This signal also comes when focus leaves an untouched field, hence the isModified test.
    // setText clears that flag, so the compacted offset is not processed again until the next
    // typing.
    connect(TxtZod, &QLineEdit::editingFinished, this, [this] {
        if (m_etat.zodiaque != 1 || !TxtZod->isModified()) return;
        m_etat.decalage = PageTechniques::DecalageCompacte(TxtZod->text());
        TxtZod->setText(m_etat.decalage);
    });
    connect(CasZodIne, &QCheckBox::toggled, this, [this](bool v) {
        m_etat.inegales = v;
        ReglesZodiaque();
    });
    connect(ChkNut, &QCheckBox::toggled, this, [this](bool v) { m_etat.sansNutation = v; });
    connect(CmdZodIne, &QPushButton::clicked, this, [this] {
        if (Chargement()) return;
        FrmZodInegal f(this);
        f.exec();
        DialogueAnnule = false;   // the sub-dialog's answer does not close this page
    });

    // ---- F: strengths ----
    QWidget* cadFor = page("CadFor");
    auto* gf = new QHBoxLayout(cadFor);
    auto* cadMethodes = Nomme(new QGroupBox(AvecSep(Texte(1968)), cadFor), QStringLiteral("CadreFor"));
    auto* lf = new QVBoxLayout(cadMethodes);
    auto* groupeFor = new QButtonGroup(cadMethodes);
    // Position and value differ here: k is the place in the offered list and the group id, m the
    // method number kept in Tag and in the record. With methodes {4, 16} the second button is
    // ChxFor(1), its Tag is 16 and a click stores 16. Methods past the end of disponibles stay
    // enabled.
    for (size_t k = 0; k < m_offre.methodes.size(); ++k) {
        const int16_t m = m_offre.methodes[k];
        bool suffixe = false;
        auto* b = Nomme(new QRadioButton(GestionOptions::NomMethodeDominante(m, suffixe, -2), cadMethodes),
                        QStringLiteral("ChxFor(%1)").arg(k));
        b->setProperty("Tag", QString::number(m));
        if (m == 4 || m == 16 || m == 17) Souligner(b);
        // A method whose data file is missing (a script, a weights or rulers file) is greyed.
        if (k < m_offre.disponibles.size()) b->setEnabled(m_offre.disponibles[k]);
        groupeFor->addButton(b, int(k));
        lf->addWidget(b);
        ChxFor.push_back(b);
        connect(b, &QRadioButton::clicked, this, [this, m] {
            m_etat.methode = m;
            ReglesMethode();
        });
    }
    gf->addWidget(cadMethodes, 1);
    auto* boutons = new QVBoxLayout;
    const auto bouton = [&](const QString& texte, const char* nom) {
        auto* b = Nomme(new QPushButton(texte, cadFor), QLatin1String(nom));
        b->setAutoDefault(false);
        boutons->addWidget(b);
        return b;
    };
    CmdDomi = bouton(Texte(3328) + QStringLiteral("..."), "CmdDomi");
    CmdExalt = bouton(Texte(1970) + QStringLiteral("..."), "CmdExalt");
    CmdTripl = bouton(Texte(3281) + QStringLiteral("..."), "CmdTripl");
    CmdDecan = bouton(Texte(3285) + QStringLiteral("..."), "CmdDecan");
    CmdTerme = bouton(Texte(3289) + QStringLiteral("..."), "CmdTerme");
    for (QPushButton* b : {CmdTripl, CmdDecan, CmdTerme}) b->setVisible(m_offre.tablesTraditionnelles);
    ChkDetail = Nomme(new QCheckBox(Texte(1969), cadFor), QStringLiteral("ChkDetail"));
    boutons->addWidget(ChkDetail);
    CmdUser = bouton(Texte(3357), "CmdUser");
    // This button serves method 15: it shows when that method is offered, and ReglesMethode
    // enables it when the method is chosen.
    CmdUser->setVisible(std::find(m_offre.methodes.begin(), m_offre.methodes.end(), 15) != m_offre.methodes.end());
    ChkForcesPtes = Nomme(new QCheckBox(cadFor), QStringLiteral("ChkForcesPtes"));
    boutons->addWidget(ChkForcesPtes);
    boutons->addStretch();
    gf->addLayout(boutons);
    // The number tells Maitrise which table is wanted. CmdTerme is not in the list because it
    // opens another dialog and must refresh a caption afterwards.
    const std::array<std::pair<QPushButton*, int>, 4> tables{
        {{CmdDecan, 1}, {CmdTripl, 2}, {CmdDomi, 3}, {CmdExalt, 4}}};
    for (const auto& [bouton, genre] : tables)
        connect(bouton, &QPushButton::clicked, this, [this, genre = genre] {
            if (Chargement()) return;
            Maitrise f(genre, this);
            f.exec();
            DialogueAnnule = false;   // the sub-dialog's answer does not close this page
        });
    connect(CmdTerme, &QPushButton::clicked, this, [this] {
        if (Chargement()) return;
        FrmEcranChoix f(1, this);
        f.exec();
        DialogueAnnule = false;
        // The houses' kinds name the terms system just chosen.
        bool d = false;
        // Position 5 is both the kind asked for and the button. The answer in d is not used here,
        // so the button's visibility stays as Construire set it.
        Chx52[5]->setText(TI::GetLibelleTypeMaisons(5, 3, d));
    });
    connect(CmdUser, &QPushButton::clicked, this, [this] {
        if (Chargement()) return;
        FrmForces f(this);
        f.exec();
        DialogueAnnule = false;
    });
    connect(ChkDetail, &QCheckBox::toggled, this, [this](bool v) { m_etat.detail = v; });
    connect(ChkForcesPtes, &QCheckBox::toggled, this, [this](bool v) { m_etat.forcesMaisons = v; });
    cadFor->setVisible(m_offre.pageForces);

    // The factory choices.
    LibReinit = Lien(this, Texte(5104), QStringLiteral("LibReinit"));
    Contenu()->addWidget(LibReinit, 0, Qt::AlignLeft);
    connect(LibReinit, &QLabel::linkActivated, this, [this] {
        // m_reference is left alone, so Ecrire still receives the state before the reset. Remplir
        // then brings the controls to the new record.
        PageTechniques::Reinitialiser(m_etat, m_offre);
        Remplir();
    });

    // Every control of the record follows the user.
    const auto suivre = [this](const auto& groupe, int16_t PageTechniques::Etat::*champ) {
        // Each click stores the button's position in the field that champ points to; for Chx30,
        // the third button stores 2 in chx30. clicked is not emitted by setChecked, so Remplir
        // does not pass here. ChxMai, ChxSid and ChxFor have their own handlers because they also
        // run rules.
        for (size_t i = 0; i < groupe.size(); ++i)
            if (groupe[i])
                connect(groupe[i], &QRadioButton::clicked, this, [this, champ, i] { m_etat.*champ = int16_t(i); });
    };
    suivre(Chx30, &PageTechniques::Etat::chx30);
    suivre(ChxDomi, &PageTechniques::Etat::domitude);
    suivre(Chx52, &PageTechniques::Etat::chx52);
    suivre(ChxPart, &PageTechniques::Etat::part);
    suivre(ChxNL, &PageTechniques::Etat::noeud);
    suivre(ChxLN, &PageTechniques::Etat::luneNoire);
    suivre(ChxDT, &PageTechniques::Etat::deltaT);
    suivre(ChxPara, &PageTechniques::Etat::parallaxe);
    suivre(ChxOccult, &PageTechniques::Etat::occultation);
    suivre(ChxDC2, &PageTechniques::Etat::hora);
    connect(Chk66, &QCheckBox::toggled, this, [this](bool v) { m_etat.polaire = v; });
    connect(ChkLatGeogra, &QCheckBox::toggled, this, [this](bool v) { m_etat.latitudeGeographique = v; });
    connect(TxtAnticip, &QLineEdit::textEdited, this, [this](const QString& t) { m_etat.anticipation = t; });
    connect(CasDgh, &QCheckBox::toggled, this, [this](bool v) { m_etat.heures = v; });
    connect(ChkHelioLune, &QCheckBox::toggled, this, [this](bool v) { m_etat.luneHelio = v; });
}

// Shows the record in the controls, at opening and after a reset. The loading flag is saved and
// put back rather than cleared, because the first call comes from the constructor, before
// FinChargement.
void FrmOpt6::Remplir()
{
    const bool chargement = DialogueEnChargement;
    DialogueEnChargement = true;
    const PageTechniques::Etat e = m_etat;   // the toggles below write the record again
    ChoisirOuAucun(ChxMai, e.maisons);
    ChoisirOuAucun(Chx30, e.chx30);
    ChoisirOuAucun(ChxDomi, e.domitude);
    ChoisirOuAucun(Chx52, e.chx52);
    Chk66->setChecked(e.polaire);
    ChkLatGeogra->setChecked(e.latitudeGeographique);
    TxtAnticip->setText(e.anticipation);
    ChoisirOuAucun(ChxPart, e.part);
    ChoisirOuAucun(ChxNL, e.noeud);
    ChoisirOuAucun(ChxLN, e.luneNoire);
    CasDgh->setChecked(e.heures);
    ChoisirOuAucun(ChxDT, e.deltaT);
    ChoisirOuAucun(ChxPara, e.parallaxe);
    ChoisirOuAucun(ChxOccult, e.occultation);
    ChoisirOuAucun(ChxDC2, e.hora);
    ChkHelioLune->setChecked(e.luneHelio);
    for (QRadioButton* b : ChxSid) b->setChecked(b->property("Tag").toInt() == e.zodiaque);
    CasZodIne->setChecked(e.inegales);
    ChkNut->setChecked(e.sansNutation);
    for (QRadioButton* b : ChxFor) b->setChecked(b->property("Tag").toInt() == e.methode);
    ChkDetail->setChecked(e.detail);
    ChkForcesPtes->setChecked(e.forcesMaisons);
    // The rules read m_etat, so it gets its full value back before they run. CasZodIne is already
    // set, as ReglesZodiaque reads it, and the same method fills TxtZod.
    m_etat = e;
    ReglesMaisons();
    ReglesZodiaque();
    ReglesMethode();
    DialogueEnChargement = chargement;
}

// The strengths box needs both a house system that allows it and the strengths tab. Otherwise it
// is hidden with its tick unchanged, so switching back finds the user's choice again.
void FrmOpt6::ReglesMaisons()
{
    const bool offert = PageTechniques::ForcesMaisonsOffertes(m_etat.maisons);
    ChkForcesPtes->setVisible(offert && m_offre.pageForces);
    if (offert) ChkForcesPtes->setText(Texte(PageTechniques::TexteForcesMaisons(m_etat.maisons)));
}

// With zodiac 0 all three controls are disabled; 1 lets the offset be typed; 2 and above only
// display it. CmdZodIne also needs its box ticked. Disabling does not untick CasZodIne, so
// inegales survives a passage through 0, and a negative zodiac leaves the text as it is.
void FrmOpt6::ReglesZodiaque()
{
    const int16_t z = m_etat.zodiaque;
    const bool sideral = z > 0;
    CasZodIne->setEnabled(sideral);
    CmdZodIne->setEnabled(sideral && CasZodIne->isChecked());
    TxtZod->setEnabled(z == 1);
    if (z >= 0) TxtZod->setText(PageTechniques::TexteDecalage(m_etat, z));
}

// The sign test comes first so that DetailOffert is not asked about a negative method; the box is
// then hidden, and m_etat.detail keeps its value.
void FrmOpt6::ReglesMethode()
{
    const int16_t m = m_etat.methode;
    ChkDetail->setVisible(m >= 0 && PageTechniques::DetailOffert(m));
    CmdUser->setEnabled(m == 15);
}

// Refus gives the number of the message to show, with 0 for a record that can be accepted.
bool FrmOpt6::Valider()
{
    const int32_t refus = PageTechniques::Refus(m_etat);
    if (refus == 0) return true;
    Messages::Afficher(Texte(refus));
    return false;
}

void FrmOpt6::Ecrire()
{
    // Accepter gets the old and the new state. m_reference then takes the new one, so another
    // write from the same page starts from what was last written.
    PageTechniques::Accepter(m_reference, m_etat, m_offre);
    m_reference = m_etat;
}

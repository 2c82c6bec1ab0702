/*
 * Lets the user pick a drawing style for the signs and one for the planets, with alternative
 * designs for some symbols, and shows previews of the result. The constructor creates the buttons
 * and picture rows, loads the pictures, checks the stored choices and then calls Appliquer. From
 * then on each click on a style or design runs Appliquer again, which takes the state from Lire
 * and refreshes the enabled frames and font previews. Ecrire passes that same state on, while the
 * advanced switches go straight into OptInt and may need Annule to rebuild the names.
 */
#include "dialoguesoptions/forms/FrmOptSymb.h"

#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "dialoguesoptions/forms/Chk1.h"
#include "drawing/DessinSymboles.h"
#include "drawing/TexteSymboles.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include <algorithm>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using Ressources::Texte;

namespace {

// The caption of a style button.
QString LegendeStyle(bool signes, int style)
{
    const QString qualite = QStringLiteral(" (") + Texte(5405) + u')';
    switch (style) {
    case 0: return Texte(4784);
    case 1:
        return Ressources::TexteParametres(
                   2153, {QStringLiteral("|1"), FonteSymbolesA ? QStringLiteral("A") : QStringLiteral("11")}) +
               qualite;
    case 2: return Texte(4785);
    case 3: return Texte(4786);
    // Styles 4 and 5 end here. For the signs the two captions need telling apart, so the number
    // style - 3 is added: 4 gives 1 and 5 gives 2. The planets have no style 5, so their caption
    // goes without a number.
    default: {
        QString t = Texte(5364) + u' ' + Texte(2514);
        if (signes) t += u' ' + Ressources::TexteParametres(5433, {QStringLiteral("|1"), QString::number(style - 3)});
        return t + qualite;
    }
    }
}

// The label is created without text, only with the font and size of its style; Appliquer fills it
// in.
QLabel* LibelleApercu(QWidget* parent, const QString& nom, const QString& police, int taille)
{
    auto* l = new QLabel(parent);
    l->setObjectName(nom);
    QFont f(police);
    f.setPointSize(taille);
    l->setFont(f);
    return l;
}

}  // namespace

FrmOptSymb::FrmOptSymb(QWidget* parent) : PageOptions(547, 8, parent)
{
    setObjectName(QStringLiteral("frmOptSymb"));
    setWindowTitle(Texte(4720));
    m_reference = PageSymboles::Ouvrir();

    auto* pages = new QWidget(this);
    auto* lp = new QVBoxLayout(pages);
    Contenu()->addWidget(pages);
    auto* cadPla = new QGroupBox(Texte(1850), pages);
    cadPla->setObjectName(QStringLiteral("CadPla"));
    auto* cadZod = new QGroupBox(Texte(4423), pages);
    cadZod->setObjectName(QStringLiteral("CadZod"));
    lp->addWidget(cadPla);
    lp->addWidget(cadZod);
    auto* lPla = new QVBoxLayout(cadPla);
    auto* lZod = new QVBoxLayout(cadZod);

    // The styles, from top to bottom 0, 2, 3, 4, (5,) 1, each with its preview: the symbols font at
    // 28 points, the astrological font at 28 (its asteroid version) or 24.
    const QString police = NomFonteSymboles;
    const auto taille = [](int style) { return style == 1 && !FonteSymbolesA ? 24 : 28; };
    auto* gZod = new QButtonGroup(this);
    auto* gPla = new QButtonGroup(this);
    // The loop order is the order on screen, while button ids and array slots keep the style
    // number. Moving an entry therefore changes the layout but not the value that is stored.
    for (int style : {0, 2, 3, 4, 5, 1}) {
        auto* z = new QRadioButton(LegendeStyle(true, style), cadZod);
        z->setObjectName(QStringLiteral("ChxSymbZod(%1)").arg(style));
        // Style 0 is hidden unless the start code is 396, but its button exists all the same. A
        // stored style 0 can thus still be checked, and Lire returns it unchanged.
        z->setVisible(style != 0 || CodeDemarrage == 396);
        gZod->addButton(z, style);
        lZod->addWidget(z);
        ChxSymbZod[size_t(style)] = z;
        if (style == 2 || style == 3) {
            auto& boites = style == 2 ? PicZod2 : PicZod3;
            CadZodAf[size_t(style)] = RangeeImages(cadZod, QStringLiteral("CadZodAf(%1)").arg(style),
                                                   QStringLiteral("PicZod%1").arg(style), boites);
            lZod->addWidget(CadZodAf[size_t(style)]);
        }
        if (style == 1 || style == 4 || style == 5) {
            LibZodAf[size_t(style)] = LibelleApercu(cadZod, QStringLiteral("LibZodAf(%1)").arg(style),
                                                    style == 1 ? police : QStringLiteral("VelmorSymb"), taille(style));
            lZod->addWidget(LibZodAf[size_t(style)]);
        }
        // The planets stop at style 4 and ChxSymbPla has five slots, so going on with style 5
        // would write past its end.
        if (style == 5) continue;
        auto* p = new QRadioButton(LegendeStyle(false, style), cadPla);
        p->setObjectName(QStringLiteral("ChxSymbPla(%1)").arg(style));
        p->setVisible(style != 0 || CodeDemarrage == 396);
        gPla->addButton(p, style);
        lPla->addWidget(p);
        ChxSymbPla[size_t(style)] = p;
        if (style == 2 || style == 3) {
            auto& boites = style == 2 ? PicPla2 : PicPla3;
            CadPlaAf[size_t(style)] = RangeeImages(cadPla, QStringLiteral("CadPlaAf(%1)").arg(style),
                                                   QStringLiteral("PicPla%1").arg(style), boites);
            lPla->addWidget(CadPlaAf[size_t(style)]);
        }
        if (style == 1 || style == 4) {
            LibPlaAf[size_t(style)] = LibelleApercu(cadPla, QStringLiteral("LibPlaAf(%1)").arg(style),
                                                    style == 1 ? police : QStringLiteral("VelmorSymb"), taille(style));
            lPla->addWidget(LibPlaAf[size_t(style)]);
        }
    }

    // The designs: Capricorn on the signs tab, the planets' groups in CadSymbPla.
    CadSymbPla = new QGroupBox(cadPla);
    CadSymbPla->setObjectName(QStringLiteral("CadSymbPla"));
    auto* lSym = new QHBoxLayout(CadSymbPla);
    lPla->addWidget(CadSymbPla);
    // Design buttons are numbered in one run across the six groups, starting at 2. The first group
    // has two designs and takes 2 and 3, so the second begins at 4. The constructor's later loop
    // and Lire repeat this count from the sizes of the groups' codes, and all three must stay in
    // step.
    int bouton = 2;
    for (size_t g = 0; g < 6; ++g) {
        const PageSymboles::Groupe& groupe = PageSymboles::Groupes()[g];
        // A group with its own text number uses that text; otherwise the title is the name of its
        // point, looked up 13 places further on for a group that is not of the signs.
        const QString titre =
            (groupe.texte ? Texte(groupe.texte) : NomsPoints[size_t(groupe.nomPoint + (groupe.signes ? 0 : 13))]) +
            SuffixeLibelle;
        QWidget* parent = groupe.signes ? static_cast<QWidget*>(cadZod) : static_cast<QWidget*>(CadSymbPla);
        auto* cadre = new QGroupBox(titre, parent);
        cadre->setObjectName(QStringLiteral("CadSym(%1)").arg(g + 1));
        CadSym[g + 1] = cadre;
        auto* lc = new QVBoxLayout(cadre);
        auto* exclusifs = new QButtonGroup(cadre);
        int montres = 0;
        for (size_t d = 0; d < groupe.codes.size(); ++d, ++bouton) {
            QString texte;
            // A design may consist of several codes, and its caption is their characters joined in
            // order.
            for (int16_t code : groupe.codes[d]) texte += GR1Caractere(code);
            auto* b = new QRadioButton(texte, cadre);
            b->setObjectName(QStringLiteral("ChxPla(%1)").arg(bouton));
            QFont f(NomFonteSymboles);
            f.setPointSize(14);
            b->setFont(f);
            // GR1Caractere returns "?" for a code without a usable character, so a design made of
            // one such code is hidden. The button is still created and numbered, which keeps the
            // later designs at their indexes.
            const bool montre = !texte.isEmpty() && texte != QStringLiteral("?");
            b->setVisible(montre);
            montres += montre ? 1 : 0;
            exclusifs->addButton(b, int(d));
            lc->addWidget(b);
            ChxPla[size_t(bouton)] = b;
            // The clicked signal comes from the user's action and not from setChecked, so
            // restoring the stored choices below does not run Appliquer once per button. The same
            // holds for idClicked on the style groups.
            connect(b, &QRadioButton::clicked, this, [this] { Appliquer(); });
        }
        // With fewer than two designs to show there is nothing to choose, so the whole frame is
        // hidden.
        cadre->setVisible(montres >= 2);
        if (groupe.signes) lZod->addWidget(cadre);
        else lSym->addWidget(cadre);
    }

    CmdAvance = new QPushButton(Texte(4458), cadPla);
    CmdAvance->setObjectName(QStringLiteral("CmdAvance"));
    lPla->addWidget(CmdAvance);
    CmdAvanceSigne = new QPushButton(Texte(4458), cadZod);
    CmdAvanceSigne->setObjectName(QStringLiteral("CmdAvanceSigne"));
    lZod->addWidget(CmdAvanceSigne);
    connect(CmdAvance, &QPushButton::clicked, this, [this] { Avance(false); });
    connect(CmdAvanceSigne, &QPushButton::clicked, this, [this] { Avance(true); });
    connect(gZod, &QButtonGroup::idClicked, this, [this](int) { Appliquer(); });
    connect(gPla, &QButtonGroup::idClicked, this, [this](int) { Appliquer(); });

    // The picture previews: the points 0 to 11 and the signs (codes -12 to -1), BMP then GIF.
    for (int16_t i = 0; i < 12; ++i) {
        // ChargerPic needs the picture rows to exist already, both for the boxes and for the
        // background colour it reads from CadZodAf[2]. Subtracting 12 turns box 0 into sign code
        // -12 and box 11 into -1.
        ChargerPic(GR1::GetFichierSymbole(true, i), PicPla2[size_t(i)]);
        ChargerPic(GR1::GetFichierSymbole(true, int16_t(i - 12)), PicZod2[size_t(i)]);
        ChargerPic(GR1::GetFichierSymbole(false, i), PicPla3[size_t(i)]);
        ChargerPic(GR1::GetFichierSymbole(false, int16_t(i - 12)), PicZod3[size_t(i)]);
    }

    // The stored choices.
    const PageSymboles::Etat& e = m_reference;
    if (e.styleSignes >= 0) ChxSymbZod[size_t(e.styleSignes)]->setChecked(true);
    if (e.stylePoints >= 0) ChxSymbPla[size_t(e.stylePoints)]->setChecked(true);
    int premier = 2;
    for (size_t g = 0; g < 6; ++g) {
        // A group without a stored design is skipped, but premier still advances by its size. For
        // the second group, where premier is 4, design 1 checks ChxPla[5].
        if (e.designs[g] >= 0) ChxPla[size_t(premier + e.designs[g])]->setChecked(true);
        premier += int(PageSymboles::Groupes()[g].codes.size());
    }
    // Run once after all stored choices are checked, since the previews and enabled frames are
    // worked out from the buttons.
    Appliquer();
    DefinirOnglets(QStringLiteral("PZ"));
    FinChargement();
}

// Character codes up to 32 are control characters or the space and would leave a blank caption.
// They come back as "?", which the constructor tests for when it decides which designs to show.
QString FrmOptSymb::GR1Caractere(int16_t code)
{
    const int32_t c = GestionFontes::CaractereSymbole(false, code);
    return c > 32 ? GR::CaracteresSymboles(QString(QChar(char16_t(c)))) : QStringLiteral("?");
}

QWidget* FrmOptSymb::RangeeImages(QWidget* parent, const QString& nom, const QString& nomBoite,
                                  std::array<QLabel*, 12>& boites)
{
    auto* rangee = new QWidget(parent);
    rangee->setObjectName(nom);
    rangee->setAutoFillBackground(true);
    QPalette p = rangee->palette();
    p.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));   // light yellow
    rangee->setPalette(p);
    auto* l = new QHBoxLayout(rangee);
    l->setContentsMargins(2, 2, 2, 2);
    // 500 twips a box, 50 between two boxes.
    const int cote = std::max(16, logicalDpiX() * 500 / 1440);
    // Twips are 1/1440 inch, and the integer division rounds down. At 96 dpi a box is 96 * 500 /
    // 1440 = 33 pixels and the gap 3; the lower limits of 16 and 1 keep the row usable at a very
    // low resolution.
    l->setSpacing(std::max(1, logicalDpiX() * 50 / 1440));
    for (size_t i = 0; i < boites.size(); ++i) {
        auto* b = new QLabel(rangee);
        b->setObjectName(QStringLiteral("%1(%2)").arg(nomBoite).arg(i));
        b->setFixedSize(cote, cote);
        // A box without its file keeps its room, so that each glyph stands at the place of its
        // point or sign; the first box stands empty on the row's background, the others hidden.
        QSizePolicy garde = b->sizePolicy();
        garde.setRetainSizeWhenHidden(true);
        b->setSizePolicy(garde);
        b->setVisible(i == 0);
        l->addWidget(b);
        // The box is handed back through the caller's array so that ChargerPic can reach it by
        // point or sign; the row widget owns it.
        boites[i] = b;
    }
    l->addStretch();
    return rangee;
}

void FrmOptSymb::ChargerPic(const QString& fichier, QLabel* boite) const
{
    // A path that is not an existing file, or a file that QImage cannot decode, leaves the box as
    // RangeeImages set it up: the first one visible and empty, the others hidden but keeping their
    // room.
    if (!boite || !QFileInfo(fichier).isFile()) return;
    const QImage glyphe(fichier);
    if (glyphe.isNull()) return;
    // The picture rows share one background colour, so the row of sign style 2 can stand for the
    // others. White is the fallback if that row has not been created.
    const QColor fond = CadZodAf[2] ? CadZodAf[2]->palette().color(QPalette::Window) : QColor(Qt::white);
    QImage image(boite->size(), QImage::Format_RGB32);
    image.fill(fond);
    {
        // AND of the picture and the background: the white of the glyph lets the background show.
        QPainter peintre(&image);
        // The AND works on the bits of each colour channel. A white pixel FFFFFF over FFFFE1 gives
        // FFFFE1, a black one stays 000000, and other colours are tinted a little by the
        // background. The braces end the painter before the image is turned into a pixmap.
        peintre.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        peintre.drawImage(image.rect(), glyphe.convertToFormat(QImage::Format_RGB32));
    }
    boite->setPixmap(QPixmap::fromImage(image));
    boite->setVisible(true);
}

// Reads the buttons and not m_reference, so it gives the state on screen at the moment of the
// call. A style or design with nothing checked comes back as -1. Hidden and disabled buttons count
// too, so a design choice survives a switch to a style that does not use it.
PageSymboles::Etat FrmOptSymb::Lire() const
{
    PageSymboles::Etat e;
    e.styleSignes = e.stylePoints = -1;
    for (size_t s = 0; s < 6; ++s)
        if (ChxSymbZod[s]->isChecked()) e.styleSignes = int16_t(s);
    for (size_t s = 0; s < 5; ++s)
        if (ChxSymbPla[s]->isChecked()) e.stylePoints = int16_t(s);
    int premier = 2;
    for (size_t g = 0; g < 6; ++g) {
        e.designs[g] = -1;
        const int n = int(PageSymboles::Groupes()[g].codes.size());
        for (int d = 0; d < n; ++d)
            if (ChxPla[size_t(premier + d)]->isChecked()) e.designs[g] = int16_t(d);
        premier += n;
    }
    return e;
}

void FrmOptSymb::Appliquer()
{
    const PageSymboles::Etat e = Lire();
    // CadSym[1] is the one design frame that stands with the signs and is switched by itself. The
    // planets' frames are children of CadSymbPla, so enabling or disabling that parent covers them
    // all.
    CadSym[1]->setEnabled(PageSymboles::DesignsSignesActifs(e.styleSignes));
    const bool points = PageSymboles::DesignsPointsActifs(e.stylePoints);
    CadSymbPla->setEnabled(points);
    // The font characters as the chart writes them (Aries of the symbols font, 173, is the soft
    // hyphen, which text shaping leaves out).
    LibPlaAf[4]->setText(GR::CaracteresSymboles(PageSymboles::ApercuPointsSymboles(e)));
    LibZodAf[4]->setText(GR::CaracteresSymboles(PageSymboles::ApercuSignesSymboles(e)));
    // This preview takes no state, unlike the others: the second symbols style for the signs does
    // not depend on the chosen designs.
    LibZodAf[5]->setText(GR::CaracteresSymboles(PageSymboles::ApercuSignesSymboles2()));
    LibPlaAf[1]->setText(GR::CaracteresSymboles(PageSymboles::ApercuPointsAstro(e)));
    LibZodAf[1]->setText(GR::CaracteresSymboles(PageSymboles::ApercuSignesAstro(e)));
}

// One small dialog serves both switches; signes selects the title, the texts and the option slot,
// 251 for the signs and 213 for the planets.
void FrmOptSymb::Avance(bool signes)
{
    Chk1 d(this);
    d.setWindowTitle((signes ? CmdAvanceSigne : CmdAvance)->text());
    d.LibExplain->setText(Texte(signes ? 5245 : 4881));
    d.CaseChk1->setText(Texte(signes ? 5245 : 4882));
    // A reference into OptInt, so the assignment after the dialog changes the live option. If the
    // dialog is not confirmed the slot keeps its value.
    int16_t& slot = OptInt[signes ? 251 : 213];
    d.CaseChk1->setChecked(slot != 0);
    // The switch takes effect at once; Cancel of the page puts it back with the other options.
    if (d.Montrer()) slot = d.CaseChk1->isChecked() ? 1 : 0;
    // The planets' switch affects names that are already built, so they are built again here. This
    // happens whatever the answer was, and m_nomsRefaits records it for Annule.
    if (!signes) {
        GestionOptions::InitNomsZodiaque();
        m_nomsRefaits = true;
    }
}

void FrmOptSymb::Annule()
{
    // The exchange was applied to the names at once; the options read back may undo it.
    if (m_nomsRefaits) GestionOptions::InitNomsZodiaque();
}

void FrmOptSymb::Ecrire()
{
    const PageSymboles::Etat e = Lire();
    PageSymboles::Accepter(m_reference, e);
    // The written state becomes the new reference, so a further call passes Accepter the last
    // written choices and not those from the opening of the page.
    m_reference = e;
}

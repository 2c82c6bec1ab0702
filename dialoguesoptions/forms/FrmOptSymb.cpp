#include "dialoguesoptions/forms/FrmOptSymb.h"

#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "dialoguesoptions/forms/Chk1.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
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
        return Ressources::TexteParametres(2153, {QStringLiteral("|1"), FonteSymbolesA ? QStringLiteral("A") : QStringLiteral("11")}) +
               qualite;
    case 2: return Texte(4785);
    case 3: return Texte(4786);
    default: {
        QString t = Texte(5364) + u' ' + Texte(2514);
        if (signes) t += u' ' + Ressources::TexteParametres(5433, {QStringLiteral("|1"), QString::number(style - 3)});
        return t + qualite;
    }
    }
}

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

    // The styles, from top to bottom 0, 2, 3, 4, (5,) 1, each with its preview.
    const QString police = NomFonteSymboles;
    auto* gZod = new QButtonGroup(this);
    auto* gPla = new QButtonGroup(this);
    for (int style : {0, 2, 3, 4, 5, 1}) {
        auto* z = new QRadioButton(LegendeStyle(true, style), cadZod);
        z->setObjectName(QStringLiteral("ChxSymbZod(%1)").arg(style));
        z->setVisible(style != 0 || CodeDemarrage == 396);
        gZod->addButton(z, style);
        lZod->addWidget(z);
        ChxSymbZod[size_t(style)] = z;
        if (style == 1 || style == 4 || style == 5) {
            LibZodAf[size_t(style)] = LibelleApercu(cadZod, QStringLiteral("LibZodAf(%1)").arg(style),
                                             style == 1 ? police : QStringLiteral("VelmorSymb"), 20);
            lZod->addWidget(LibZodAf[size_t(style)]);
        }
        if (style == 5) continue;
        auto* p = new QRadioButton(LegendeStyle(false, style), cadPla);
        p->setObjectName(QStringLiteral("ChxSymbPla(%1)").arg(style));
        p->setVisible(style != 0 || CodeDemarrage == 396);
        gPla->addButton(p, style);
        lPla->addWidget(p);
        ChxSymbPla[size_t(style)] = p;
        if (style == 1 || style == 4) {
            LibPlaAf[size_t(style)] = LibelleApercu(cadPla, QStringLiteral("LibPlaAf(%1)").arg(style),
                                             style == 1 ? police : QStringLiteral("VelmorSymb"), 20);
            lPla->addWidget(LibPlaAf[size_t(style)]);
        }
    }

    // The designs: Capricorn on the signs tab, the planets' groups in CadSymbPla.
    CadSymbPla = new QGroupBox(cadPla);
    CadSymbPla->setObjectName(QStringLiteral("CadSymbPla"));
    auto* lSym = new QHBoxLayout(CadSymbPla);
    lPla->addWidget(CadSymbPla);
    int bouton = 2;
    for (size_t g = 0; g < 6; ++g) {
        const PageSymboles::Groupe& groupe = PageSymboles::Groupes()[g];
        const QString titre = (groupe.texte ? Texte(groupe.texte) : NomsPoints[size_t(groupe.nomPoint + (groupe.signes ? 0 : 13))]) +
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
            for (int16_t code : groupe.codes[d]) texte += GR1Caractere(code);
            auto* b = new QRadioButton(texte, cadre);
            b->setObjectName(QStringLiteral("ChxPla(%1)").arg(bouton));
            QFont f(NomFonteSymboles);
            f.setPointSize(14);
            b->setFont(f);
            const bool montre = !texte.isEmpty() && texte != QStringLiteral("?");
            b->setVisible(montre);
            montres += montre ? 1 : 0;
            exclusifs->addButton(b, int(d));
            lc->addWidget(b);
            ChxPla[size_t(bouton)] = b;
            connect(b, &QRadioButton::clicked, this, [this] { Appliquer(); });
        }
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

    // The stored choices.
    const PageSymboles::Etat& e = m_reference;
    if (e.styleSignes >= 0) ChxSymbZod[size_t(e.styleSignes)]->setChecked(true);
    if (e.stylePoints >= 0) ChxSymbPla[size_t(e.stylePoints)]->setChecked(true);
    int premier = 2;
    for (size_t g = 0; g < 6; ++g) {
        if (e.designs[g] >= 0) ChxPla[size_t(premier + e.designs[g])]->setChecked(true);
        premier += int(PageSymboles::Groupes()[g].codes.size());
    }
    Appliquer();
    DefinirOnglets(QStringLiteral("PZ"));
    FinChargement();
}

QString FrmOptSymb::GR1Caractere(int16_t code)
{
    const int32_t c = GestionFontes::CaractereSymbole(false, code);
    return c > 32 ? QString(QChar(char16_t(c))) : QStringLiteral("?");
}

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
    CadSym[1]->setEnabled(PageSymboles::DesignsSignesActifs(e.styleSignes));
    const bool points = PageSymboles::DesignsPointsActifs(e.stylePoints);
    CadSymbPla->setEnabled(points);
    LibPlaAf[4]->setText(PageSymboles::ApercuPointsSymboles(e));
    LibZodAf[4]->setText(PageSymboles::ApercuSignesSymboles(e));
    LibZodAf[5]->setText(PageSymboles::ApercuSignesSymboles2());
    LibPlaAf[1]->setText(PageSymboles::ApercuPointsAstro(e));
    LibZodAf[1]->setText(PageSymboles::ApercuSignesAstro(e));
}

void FrmOptSymb::Avance(bool signes)
{
    Chk1 d(this);
    d.setWindowTitle((signes ? CmdAvanceSigne : CmdAvance)->text());
    d.LibExplain->setText(Texte(signes ? 5245 : 4881));
    d.CaseChk1->setText(Texte(signes ? 5245 : 4882));
    int16_t& slot = OptInt[signes ? 251 : 213];
    d.CaseChk1->setChecked(slot != 0);
    // The switch takes effect at once; Cancel of the page puts it back with the other options.
    if (d.Montrer()) slot = d.CaseChk1->isChecked() ? 1 : 0;
    if (!signes) GestionOptions::InitNomsZodiaque();
}

void FrmOptSymb::Ecrire()
{
    const PageSymboles::Etat e = Lire();
    PageSymboles::Accepter(m_reference, e);
    m_reference = e;
}

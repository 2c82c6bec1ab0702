#include "charts/forms/FrmSaisie9.h"
#include "charts/forms/NewEte.h"
#include "charts/forms/ChoixVillesAZ.h"
#include "charts/forms/FrmBackInit.h"
#include "charts/forms/FrmFichiers.h"
#include "charts/forms/MenusFenetreSaisie.h"

#include "astro/FichiersEphemerides.h"
#include "atlas/Atlas.h"
#include "atlas/forms/FrmNouvelleVille.h"
#include "atlas/AtlasSaisie.h"
#include "atlas/EtatSaisie.h"
#include "atlas/ServicesSaisie.h"
#include "charts/DispositionSaisie.h"
#include "charts/DonneesCarte.h"
#include "charts/FichierNiveau.h"
#include "charts/FlecheSaisie.h"
#include "charts/LibellesSaisie.h"
#include "charts/MenusSaisie.h"
#include "charts/RechercheNomsSaisie.h"
#include "charts/Saisie.h"
#include "charts/SaisieDates.h"
#include "charts/SaisieNiveaux.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/forms/FontesApplication.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "options/AideDialogues.h"
#include "options/OptionsVoisins.h"

#include <QFontMetrics>
#include <QApplication>
#include <QTextCursor>
#include <QCheckBox>
#include <QGroupBox>
#include <QIntValidator>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>

#include <memory>

namespace {

using Ressources::Texte;

// Letters (accented ones as their plain letter), digits and "*- .':/": the characters of a name.
// A comma, typed or pasted, becomes a blank.
class ValidateurNom : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texte, int&) const override
    {
        texte.replace(u',', u' ');
        const QString plie = MiseEnForme::SansAccents(0, texte).toUpper();
        for (QChar c : plie) {
            if ((c >= u'A' && c <= u'Z') || c.isDigit() || QStringLiteral("*- .':/").contains(c) || c.unicode() == 127)
                continue;
            return Invalid;
        }
        return Acceptable;
    }
};

// A text of a chart line's field: a comma, typed or pasted, becomes a blank.
class ValidateurChamp : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texte, int&) const override
    {
        texte.replace(u',', u' ');
        return Acceptable;
    }
};

// A date or time box: digits only, a year may start with "-" (the range is checked by the
// entry, which beeps and keeps the box's previous text).
class ValidateurDate : public QValidator {
public:
    ValidateurDate(bool annee, QObject* parent) : QValidator(parent), m_annee(annee) {}
    State validate(QString& texte, int&) const override
    {
        for (qsizetype i = 0; i < texte.size(); ++i) {
            if (texte[i].isDigit()) continue;
            if (texte[i] == u'-' && i == 0 && m_annee) continue;
            return Invalid;
        }
        return texte == QLatin1String("-") ? Intermediate : Acceptable;
    }

private:
    bool m_annee;
};

ChampsNiveau& N(int l) { return FormulaireSaisie.Niveaux[size_t(l)]; }

// The picture of the simplified form's name-search button: a magnifying glass.
QPixmap ImageLoupe(int cote)
{
    cote = std::max(cote, 8);
    QPixmap image(cote, cote);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double r = cote * 0.3;
    p.setPen(QPen(QColor(0, 0, 128), std::max(1.5, cote / 10.0)));
    p.setBrush(QColor(192, 224, 255));
    p.drawEllipse(QPointF(cote * 0.4, cote * 0.4), r, r);
    p.setPen(QPen(QColor(96, 64, 0), std::max(2.0, cote / 7.0), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cote * 0.4 + r * 0.75, cote * 0.4 + r * 0.75), QPointF(cote * 0.92, cote * 0.92));
    return image;
}

// A control in a bold font (the design's fonts, before the screen-font scaling).
void Gras(QWidget* w)
{
    QFont police = w->font();
    police.setBold(true);
    w->setFont(police);
}

void Texte(QLineEdit* e, const QString& t)
{
    if (e->text() == t) return;
    e->setText(t);
    // A text the form writes into a box the user is not typing in is shown from its beginning
    // (a long region name showed only its end: "D AUTONOMA DE BUENOS AIRES").
    if (!e->hasFocus()) e->setCursorPosition(0);
}

}  // namespace

FenetreSaisie::~FenetreSaisie()
{
    for (QObject* enfant : findChildren<QObject*>()) QObject::disconnect(enfant, nullptr, this, nullptr);
}

FenetreSaisie::FenetreSaisie(bool simplifiee, QWidget* parent) : QDialog(parent), m_simplifiee(simplifiee)
{
    setObjectName(simplifiee ? QStringLiteral("FrmSaisieSimpl") : QStringLiteral("FrmSaisie9"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    if (screen()) m_dpi = screen()->logicalDotsPerInch();
    Construire();
}

void FenetreSaisie::PlacerRect(QWidget* w, const QRect& r)
{
    w->setGeometry(DispositionSaisie::Pixels(r.left(), m_dpi), DispositionSaisie::Pixels(r.top(), m_dpi),
                   std::max(1, DispositionSaisie::Pixels(r.width(), m_dpi)),
                   std::max(1, DispositionSaisie::Pixels(r.height(), m_dpi)));
}

QRect FenetreSaisie::Agrandi(const QWidget* w, QRect r) const
{
    if (!DispositionSaisie::HautsAgrandis(m_simplifiee)) return r;
    if (const auto* f = qobject_cast<const QFrame*>(w);
        f && (f->frameShape() == QFrame::VLine || f->frameShape() == QFrame::HLine))
        return r;
    r.moveTop(DispositionSaisie::Agrandir(r.top(), m_simplifiee));
    if (qobject_cast<const QLabel*>(w) || qobject_cast<const QCheckBox*>(w))
        r.setHeight(DispositionSaisie::Agrandir(r.height(), m_simplifiee));
    return r;
}

void FenetreSaisie::Placer(QWidget* w, const QString& controle, int niveau)
{
    if (const auto r = DispositionSaisie::Position(controle, niveau, m_simplifiee)) PlacerDessin(w, *r);
}

void FenetreSaisie::Niveau(int l) { NiveauxSaisie.NiveauSaisieCourant = int16_t(l); }

bool FenetreSaisie::SousAutreDialogue() const
{
    // Another modal dialog open under the form (the chart parameters' or a map's) would keep the
    // world map from taking the click of the place pick.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && w->isModal()) return true;
    return false;
}

void FenetreSaisie::ConstruireNiveau(int l)
{
    // The controls of a level live in one column widget, which the entry kind places.
    QWidget* col = new QWidget(this);
    m_colonnes[size_t(l)] = col;
    const QRect forme =
        DispositionSaisie::Dessin(QStringLiteral("Form"), m_simplifiee).value_or(QRect(0, 0, 6000, 7200));
    PlacerRect(col, QRect(0, 0, DispositionSaisie::DecalageColonne(m_simplifiee),
                          DispositionSaisie::Agrandir(forme.height(), m_simplifiee)));
    // A control of the column, placed where the layout names it.
    auto creer = [&]<typename T>(const QString& nom, auto&&... arguments) {
        auto* w = new T(arguments..., col);
        Placer(w, nom, 0);
        return w;
    };
    auto etiquette = [&](const QString& nom) { return creer.template operator()<QLabel>(nom); };
    auto bouton = [&](const QString& nom, const QString& texte) {
        return creer.template operator()<QPushButton>(nom, texte);
    };
    auto boite = [&](const QString& nom) { return creer.template operator()<QLineEdit>(nom); };
    auto coche = [&](const QString& nom, const QString& texte) {
        return creer.template operator()<QCheckBox>(nom, texte);
    };
    const QString dp = LangueCourante == 2 ? QStringLiteral(":") : QStringLiteral(" :");
    Line1[size_t(l)] = new QFrame(col);
    Line1[size_t(l)]->setFrameShape(QFrame::VLine);
    Line1[size_t(l)]->setFrameShadow(QFrame::Sunken);
    Placer(Line1[size_t(l)], QStringLiteral("Line1"), 0);
    NatalEtude[size_t(l)] = etiquette(QStringLiteral("NatalEtude"));
    NatalEtude[size_t(l)]->setAlignment(Qt::AlignCenter);
    NatalEtude[size_t(l)]->setFrameShape(QFrame::Box);
    // The title: light yellow in the full form, purple letters on the form's colour in the other.
    Gras(NatalEtude[size_t(l)]);
    NatalEtude[size_t(l)]->setStyleSheet(m_simplifiee ? QStringLiteral("color: #800080;")
                                                      : QStringLiteral("background: #FFFFC0;"));
    CmdFichier[size_t(l)] = bouton(QStringLiteral("CmdFichier"), Texte(1807));
    EtiRep[size_t(l)] = etiquette(QStringLiteral("EtiRep"));
    EtiRep[size_t(l)]->setWordWrap(true);
    EtiFil[size_t(l)] = etiquette(QStringLiteral("EtiFil"));
    EtiFil[size_t(l)]->setWordWrap(true);
    Gras(EtiFil[size_t(l)]);
    CmdNom[size_t(l)] = bouton(QStringLiteral("CmdNom"), Texte(3214));
    TxtNom[size_t(l)] = boite(QStringLiteral("TxtNom"));
    TxtNom[size_t(l)]->setValidator(new ValidateurNom(TxtNom[size_t(l)]));
    CmdNamSrch[size_t(l)] = bouton(QStringLiteral("CmdNamSrch"), m_simplifiee ? QString() : QStringLiteral(">"));
    if (m_simplifiee) {
        CmdNamSrch[size_t(l)]->setIcon(QIcon(ImageLoupe(CmdNamSrch[size_t(l)]->height() * 2 / 3)));
        CmdNamSrch[size_t(l)]->setIconSize(
            QSize(CmdNamSrch[size_t(l)]->height() * 2 / 3, CmdNamSrch[size_t(l)]->height() * 2 / 3));
    }
    connect(CmdNamSrch[size_t(l)], &QPushButton::clicked, this, [this, l] { ChercherNom(l, false); });
    LibPrenom[size_t(l)] = etiquette(QStringLiteral("LibPrenom"));
    LibPrenom[size_t(l)]->setText(Texte(5199) + dp);
    LibPrenom[size_t(l)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxtPreNom[size_t(l)] = boite(QStringLiteral("TxtPreNom"));
    TxtPreNom[size_t(l)]->setValidator(new ValidateurChamp(TxtPreNom[size_t(l)]));
    // Tab goes from the name to the first name (the search button beside the name comes after).
    QWidget::setTabOrder(TxtNom[size_t(l)], TxtPreNom[size_t(l)]);
    BH1[size_t(l)] = new QScrollBar(Qt::Horizontal, col);
    Placer(BH1[size_t(l)], QStringLiteral("BH1"), 0);
    CmdPay[size_t(l)] = bouton(QStringLiteral("CmdPay"), Texte(3215) + QStringLiteral("..."));
    TxtPays[size_t(l)] = boite(QStringLiteral("TxtPays"));
    TxtPays[size_t(l)]->setValidator(new ValidateurChamp(TxtPays[size_t(l)]));
    CmdZon[size_t(l)] = bouton(QStringLiteral("CmdZon"), m_simplifiee ? Texte(4873) + QStringLiteral("...")
                                                                      : Texte(3215) + QStringLiteral("..."));
    TxtZon[size_t(l)] = boite(QStringLiteral("TxtZon"));
    TxtZon[size_t(l)]->setValidator(new ValidateurChamp(TxtZon[size_t(l)]));
    ChkBD[size_t(l)] = coche(QStringLiteral("ChkBD"), Texte(4353));
    CmdVil[size_t(l)] = bouton(QStringLiteral("CmdVil"), Texte(3216) + QStringLiteral("..."));
    TxtVil[size_t(l)] = boite(QStringLiteral("TxtVil"));
    TxtVil[size_t(l)]->setValidator(new ValidateurChamp(TxtVil[size_t(l)]));
    if (m_simplifiee && l <= 1) {
        // Transparent labels without caption at the back of the column, under the place boxes
        // (their tool tips are set with the form's captions).
        auto fond = [&](const QString& nom) {
            QLabel* e = etiquette(nom);
            e->setObjectName(nom);
            e->setAlignment(Qt::AlignCenter);
            e->lower();
            return e;
        };
        LblPays[size_t(l)] = fond(QStringLiteral("LblPays"));
        if (l == 1) TxtPays[size_t(l)]->lower();
        LblZon[size_t(l)] = fond(QStringLiteral("LblZon"));
        lblVil[size_t(l)] = fond(QStringLiteral("lblVil"));
    }
    CasVil[size_t(l)] = coche(QStringLiteral("CasVil"), Texte(2191));
    EtiLat[size_t(l)] = etiquette(QStringLiteral("EtiLat"));
    EtiLon[size_t(l)] = etiquette(QStringLiteral("EtiLon"));
    for (QLabel* e : {EtiLat[size_t(l)], EtiLon[size_t(l)]}) {
        e->setAlignment(Qt::AlignCenter);
        if (!m_simplifiee) Gras(e);
    }
    CasHM[size_t(l)] = coche(QStringLiteral("CasHM"), Texte(2190));
    // Date and time boxes, in the language's date order.
    static const int kLibelles[6] = {2199, 1820, 2202, 2201, 2200, 2198};
    static const int kBulles[6] = {2222, 2223, 2224, 2491, 2492, 2493};
    for (int k = 0; k < 6; ++k) {
        const size_t i = size_t(l * 6 + k);
        const QRect r = DispositionSaisie::CaseDate(k, 0, m_simplifiee, OrdreDate);
        const QRect b = DispositionSaisie::BarreDate(k, 0, m_simplifiee, OrdreDate);
        const QRect e0 = DispositionSaisie::Dessin(QStringLiteral("EtiS"), m_simplifiee).value_or(QRect());
        EtiS[i] = new QLabel(Texte(kLibelles[k]), col);
        EtiS[i]->setObjectName(QStringLiteral("EtiS"));
        EtiS[i]->setAlignment(Qt::AlignCenter);
        if (m_simplifiee) {
            // The caption stands over its box and the box's scroll bar ("Month" over a box of two
            // digits needs the room of both), in the row above the scroll bars' arrows.
            PlacerDessin(EtiS[i], QRect(r.left(), std::min(e0.top(), b.top() - e0.height()), r.width() + b.width(),
                                        e0.height()));
        } else {
            PlacerDessin(EtiS[i], QRect(r.left(), e0.top(), r.width(), e0.height()));
        }
        Txts[i] = new QLineEdit(col);
        Txts[i]->setToolTip(Ressources::TexteMenu(kBulles[k], 0));
        Txts[i]->setValidator(new ValidateurDate(k == 2, Txts[i]));
        Gras(Txts[i]);
        PlacerDessin(Txts[i], r);
        BV1S[i] = new QScrollBar(Qt::Vertical, col);
        const S0A::PlageCaseDate plage = S0A::GetPlageCaseDate(int16_t(k));
        BV1S[i]->setRange(-plage.maximum, -plage.minimum);
        PlacerDessin(BV1S[i], b);
        connect(Txts[i], &QLineEdit::textEdited, this, [this, l, k, i](const QString& t) {
            if (m_copie) return;
            Niveau(l);
            // A value beyond the box's range is refused: the box takes back its previous text.
            if (!S0A::ChangerCaseDate(int16_t(l), int16_t(k), t)) {
                m_copie = true;
                Txts[i]->setText(N(l).Dates[size_t(k)]);
                m_copie = false;
            }
            Rafraichir();
        });
        connect(Txts[i], &QLineEdit::editingFinished, this, [this, l] {
            if (m_copie || !isVisible()) return;
            Saisie::QuitterDate(int16_t(l));
            Rafraichir();
        });
        connect(BV1S[i], &QScrollBar::valueChanged, this, [this, l, k](int v) {
            if (m_copie) return;
            Niveau(l);
            S0A::DefilerCaseDate(int16_t(l), int16_t(k), -v);
            Rafraichir();
        });
    }
    {
        // The six boxes follow CasHM in the tab order, in the language's date order.
        QWidget* avant = CasHM[size_t(l)];
        const QString lettres = OrdreDate.left(3) + QStringLiteral("hms");
        for (QChar c : lettres) {
            const int k = c == u'J' ? 0 : c == u'M' ? 1 : c == u'A' ? 2 : c == u'h' ? 3 : c == u'm' ? 4 : 5;
            QWidget* boite = Txts[size_t(l * 6 + k)];
            QWidget::setTabOrder(avant, boite);
            avant = boite;
        }
    }
    CasDutAuto[size_t(l)] = coche(QStringLiteral("CasDutAuto"), Texte(4388));
    CmdDUT[size_t(l)] = bouton(QStringLiteral("CmdDUT"), Texte(4387));
    EtiUT[size_t(l)] = etiquette(QStringLiteral("EtiUT"));
    EtiDUT[size_t(l)] = etiquette(QStringLiteral("EtiDUT"));
    EtiDUT[size_t(l)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CmdEte[size_t(l)] = bouton(QStringLiteral("CmdEte"), Texte(2188));
    CmdSuite[size_t(l)] = bouton(QStringLiteral("CmdSuite"), Ressources::NettoyerLibelle(Texte(2187)));
    CadSx[size_t(l)] = new QGroupBox(Texte(1740), col);
    Placer(CadSx[size_t(l)], QStringLiteral("CadSx"), 0);
    for (int k = 0; k < 3; ++k) {
        const size_t i = size_t(l * 3 + k);
        Sx[i] = new QRadioButton(k == 0 ? Texte(2239) : k == 1 ? Texte(2240) : QStringLiteral("?"), CadSx[size_t(l)]);
        // Light blue, pink, and the face of the form; the full form's captions stand on the left.
        if (k < 2 || m_simplifiee)
            Sx[i]->setStyleSheet(k == 0   ? QStringLiteral("background: #C0C0FF;")
                                 : k == 1 ? QStringLiteral("background: #FFC0FF;")
                                          : QStringLiteral("background: #FFFFC0;"));
        if (!m_simplifiee) Sx[i]->setLayoutDirection(Qt::RightToLeft);
        if (const auto r = DispositionSaisie::Dessin(QStringLiteral("Sx%1").arg(k), m_simplifiee))
            PlacerDessin(Sx[i], *r);
        connect(Sx[i], &QRadioButton::toggled, this, [this, l, k](bool on) {
            if (!m_copie && on) N(l).Sexe = int16_t(k);
        });
        EtiSa[i] = etiquette(QStringLiteral("EtiSa%1").arg(k));
        EtiSa[i]->setText(Texte(2196) + u' ' + QString::number(k + 1));
        EtiSa[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        TxtSa[i] = boite(QStringLiteral("TxtSa%1").arg(k));
        TxtSa[i]->setValidator(new ValidateurChamp(TxtSa[i]));
        connect(TxtSa[i], &QLineEdit::textEdited, this, [this, l, k](const QString& t) {
            if (!m_copie) N(l).Codes[size_t(k)] = t;
        });
    }
    EtiSa3[size_t(l)] = etiquette(QStringLiteral("EtiSa3"));
    EtiSa3[size_t(l)]->setText(Texte(2195) + dp);
    TxtSa3[size_t(l)] = new QTextEdit(col);
    TxtSa3[size_t(l)]->setAcceptRichText(false);
    Placer(TxtSa3[size_t(l)], QStringLiteral("TxtSa3"), 0);
    connect(TxtSa3[size_t(l)], &QTextEdit::textChanged, this, [this, l] {
        if (m_copie) return;
        QString t = TxtSa3[size_t(l)]->toPlainText();
        if (t.contains(u'"')) {
            t.remove(u'"');
            TxtSa3[size_t(l)]->setPlainText(t);
        }
        N(l).Informations = t;
    });
    Notes[size_t(l)] = new QTextEdit(col);
    Notes[size_t(l)]->setReadOnly(true);
    Placer(Notes[size_t(l)], QStringLiteral("Notes"), 0);
    ConstruireLieux(l);
    // Bold boxes: every text box of the full form; the name, first-name, country and town boxes of
    // the simplified form (the date boxes are bold in both).
    for (QWidget* w : {static_cast<QWidget*>(TxtNom[size_t(l)]), static_cast<QWidget*>(TxtPreNom[size_t(l)]),
                       static_cast<QWidget*>(TxtPays[size_t(l)]), static_cast<QWidget*>(TxtVil[size_t(l)])})
        Gras(w);
    if (!m_simplifiee) {
        Gras(TxtZon[size_t(l)]);
        Gras(TxtSa3[size_t(l)]);
        for (int k = 0; k < 3; ++k) Gras(TxtSa[size_t(l * 3 + k)]);
    }

    connect(TxtNom[size_t(l)], &QLineEdit::textEdited, this, [this, l](const QString& t) {
        if (!m_copie) Saisie::ChangerTexteNom(int16_t(l), t, false);
    });
    connect(TxtPreNom[size_t(l)], &QLineEdit::textEdited, this, [this, l](const QString& t) {
        if (!m_copie) Saisie::ChangerTexteNom(int16_t(l), t, true);
    });
    connect(TxtPays[size_t(l)], &QLineEdit::textEdited, this, [this, l](const QString& t) {
        if (!m_copie) N(l).Pays = t;
    });
    connect(TxtVil[size_t(l)], &QLineEdit::textEdited, this, [this, l](const QString& t) {
        if (m_copie) return;
        Saisie::ChangerVille(int16_t(l), t);
        if (!ServicesMenusSaisie.InfoBullesActives || ServicesMenusSaisie.InfoBullesActives()) MajBullesVille(l);
    });
    connect(TxtVil[size_t(l)], &QLineEdit::editingFinished, this, [this, l] {
        if (m_copie || !isVisible()) return;
        Saisie::QuitterVille(int16_t(l));
        // The level's own town button lists the towns itself: the town typed is not sought first
        // (it is when the focus moves on from the button without a town chosen).
        if (QApplication::focusWidget() != CmdVil[size_t(l)]) GestionSaisie::TravailDiffere();
        Rafraichir();
    });
    connect(CasVil[size_t(l)], &QCheckBox::toggled, this, [this, l](bool on) {
        if (m_copie || RemplissageLieuEnCours) return;
        if (!m_simplifiee) {
            // The offset left to compute is computed first; the level that was being worked on
            // loses its notices, which no longer hold for the place now searched or typed.
            GestionSaisie::RecalculerDecalageDiffere();
            S0A::ViderNotes();
        }
        Niveau(l);
        N(l).VilleAuto = on;
        VilleARechercherNiveau[size_t(l)] = on;
        if (on) GestionSaisie::VilleTravailDiffere();
        else S0A::MessageTypeDecalage(true);
        Rafraichir();
    });
    connect(CasHM[size_t(l)], &QCheckBox::toggled, this, [this, l](bool on) {
        if (m_copie) return;
        Saisie::CliquerHeures(int16_t(l), on);
        Rafraichir();
    });
    connect(CmdEte[size_t(l)], &QPushButton::clicked, this, [this, l] {
        if (m_copie) return;
        Saisie::CliquerEte(int16_t(l));
        Rafraichir();
    });
    connect(ChkBD[size_t(l)], &QCheckBox::toggled, this, [this, l](bool on) {
        if (m_copie) return;
        Niveau(l);
        N(l).Base = on;
        S0A::AnalyserZoneSaisie();
        Rafraichir();
    });
    connect(CasDutAuto[size_t(l)], &QCheckBox::toggled, this, [this, l](bool on) {
        if (m_copie) return;
        Saisie::CliquerDecalageAuto(int16_t(l), on);
        Rafraichir();
    });
    connect(CmdDUT[size_t(l)], &QPushButton::clicked, this, [this, l] {
        Saisie::CliquerBoutonDecalage(int16_t(l));
        Rafraichir();
    });
}

void FenetreSaisie::ConstruireLieux(int l)
{
    QWidget* col = m_colonnes[size_t(l)];
    auto petit = [&](QPushButton*& b, const QString& nom, const QString& texte) {
        b = new QPushButton(texte, col);
        Placer(b, nom, 0);
    };
    petit(CmdZonSrch[size_t(l)], QStringLiteral("CmdZonSrch"), QStringLiteral(">"));
    petit(CmdVilSrch[size_t(l)], QStringLiteral("CmdVilSrch"), QStringLiteral(">"));
    petit(CmdVilSrch2[size_t(l)], QStringLiteral("CmdVilSrch2"), QStringLiteral(">>"));
    CmdZonSrch[size_t(l)]->setToolTip(Ressources::TexteParametres(4330, QStringList{QStringLiteral("|1"), QString()}));
    // The globe button: the form closes while the place is clicked on the world map, then comes
    // back with the level's coordinates.
    petit(CmdCarte[size_t(l)], QStringLiteral("CmdCarte"), QString(QChar(0x2295)));
    CmdCarte[size_t(l)]->setObjectName(QStringLiteral("CmdCarte%1").arg(l));
    CmdCarte[size_t(l)]->setToolTip(Texte(8979));
    const int16_t n = int16_t(l);
    connect(CmdCarte[size_t(l)], &QPushButton::clicked, this, [this, n] {
        if (m_copie || !servicesEntree.ChoisirLieuSurCarte) return;
        // A town typed just before the click counts as left.
        if (TxtVil[size_t(n)]->hasFocus()) Saisie::QuitterVille(n);
        Niveau(n);
        LieuSurCarteDemande = true;
        done(3);
    });
    auto puis = [this](auto action) {
        return [this, action] {
            if (m_copie) return;
            action();
            Rafraichir();
        };
    };
    connect(CmdZon[size_t(l)], &QPushButton::clicked, this, puis([n] { Saisie::CliquerZone(n); }));
    connect(CmdPay[size_t(l)], &QPushButton::clicked, this, puis([n] { Saisie::CliquerPays(n); }));
    connect(CmdNom[size_t(l)], &QPushButton::clicked, this, puis([n] { S0A::ListerNomsFichier(n); }));
    connect(CmdVil[size_t(l)], &QPushButton::clicked, this, puis([n] { Saisie::CliquerVille(n); }));
    connect(CmdZonSrch[size_t(l)], &QPushButton::clicked, this, puis([n] { Saisie::CliquerRechercheZone(n); }));
    connect(CmdVilSrch[size_t(l)], &QPushButton::clicked, this, puis([this, n] {
        Niveau(n);
        S0A::ViderNotes();
        const int16_t r = Geo::ChercherVille(false, false, true, false, N(n).Ville, !m_simplifiee, true);
        if (r == 0 && !m_simplifiee) VilleARechercherNiveau[size_t(n)] = false;
    }));
    connect(CmdVilSrch2[size_t(l)], &QPushButton::clicked, this, puis([this, n] {
        Niveau(n);
        Geo::ChercherVillesSuivantes(false, N(n).Ville);
    }));
    connect(TxtZon[size_t(l)], &QLineEdit::textEdited, this, [this, n](const QString& t) {
        if (m_copie || m_simplifiee) return;
        Saisie::ChangerZone(n, t);
        Rafraichir();
    });
    connect(TxtZon[size_t(l)], &QLineEdit::editingFinished, this, [this, n] {
        if (!m_copie && !m_simplifiee) Saisie::QuitterZone(n);
    });
    connect(BH1[size_t(l)], &QScrollBar::valueChanged, this, [this, n](int v) {
        if (m_copie) return;
        Saisie::ChangerCarteBarre(n, v);
        Rafraichir();
    });
    // The right button on the place and file buttons opens the recent lists.
    for (QPushButton* b : {CmdZon[size_t(l)], CmdPay[size_t(l)], CmdVil[size_t(l)], CmdFichier[size_t(l)]}) {
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        const MenuContextuel menu = b == CmdVil[size_t(l)]       ? MenuContextuel::Vil
                                    : b == CmdFichier[size_t(l)] ? MenuContextuel::Fichier
                                                                 : MenuContextuel::Pay;
        connect(b, &QWidget::customContextMenuRequested, this, [this, n, menu, b](const QPoint&) {
            if (menu == MenuContextuel::Pay && b == CmdZon[size_t(n)] && m_simplifiee) return;
            Saisie::MenuRecents(n, menu);
            if (menu == MenuContextuel::Pay && m_simplifiee) {
                // The simplified form's country menu empties the town, which is to be chosen again.
                N(n).Ville.clear();
                Niveau(n);
                S0A::PlacerFlecheControle(QStringLiteral("CmdVil"));
            }
            Rafraichir();
        });
    }
    if (m_simplifiee)
        for (QLineEdit* e : {TxtPays[size_t(l)], TxtZon[size_t(l)], TxtVil[size_t(l)]}) e->setReadOnly(true);
}

bool FenetreSaisie::eventFilter(QObject* objet, QEvent* evenement)
{
    // The form sees every key before its controls: "+" never reaches a box.
    if (evenement->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evenement)->text() == QLatin1String("+")) {
        if (auto* w = qobject_cast<QWidget*>(objet); w && w->window() == this) {
            TouchePlus();
            return true;
        }
    }
    if (evenement->type() == QEvent::FocusIn && !m_simplifiee && !m_copie &&
        std::find(TxtZon.cbegin(), TxtZon.cend(), objet) == TxtZon.cend()) {
        // The offset of a zone just typed is computed as soon as another control takes the focus,
        // and so is the search of a town left for its level's town button (Cancel excepted).
        const int16_t l = NiveauxSaisie.NiveauSaisieCourant;
        if (l >= 0 && l <= 2 && RecalculDecalageDiffere[size_t(l)]) {
            GestionSaisie::RecalculerDecalageDiffere();
            Rafraichir();
        }
        if (l >= 0 && l <= 2 && VilleARechercherNiveau[size_t(l)] && objet != CmdVil[size_t(l)] &&
            objet != TxtVil[size_t(l)] && objet != CmdCan && qobject_cast<QWidget*>(objet) &&
            static_cast<QWidget*>(objet)->window() == this) {
            GestionSaisie::VilleTravailDiffere();
            Rafraichir();
        }
    }
    if (objet == CmdAid && evenement->type() == QEvent::MouseButtonPress) {
        // Help on the form's topic; the right button asks for the other help format.
        if (servicesAtlas.AfficherAide)
            servicesAtlas.AfficherAide(FormulaireSaisie.ContexteAide,
                                       static_cast<QMouseEvent*>(evenement)->button() == Qt::RightButton);
        return false;
    }
    for (int l = 0; l < 3; ++l) {
        if (objet == CmdNamSrch[size_t(l)] && evenement->type() == QEvent::KeyPress) {
            // A key pressed on the search button with Ctrl held deciphers the protected lines.
            const auto* touche = static_cast<QKeyEvent*>(evenement);
            const int k = touche->key();
            const bool modificateur =
                k == Qt::Key_Control || k == Qt::Key_Shift || k == Qt::Key_Alt || k == Qt::Key_Meta;
            if ((touche->modifiers() & Qt::ControlModifier) && !modificateur) {
                ChercherNom(l, true);
                return true;
            }
            return false;
        }
        if (objet == TxtNom[size_t(l)] && evenement->type() == QEvent::FocusOut && m_simplifiee && !m_copie) {
            // Leaving the name: the arrow moves on to the country row.
            Niveau(l);
            S0A::PlacerFlecheControle(QStringLiteral("CmdPay"));
            PlacerFleche();
            return false;
        }
    }
    if (objet == CmdOk[1] && evenement->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_Shift) {
        // Shift on "Ok+Enregistrer" saves the second level's chart for the rest of the entry.
        NiveauEnregistre = 1;
        return false;
    }
    for (int l = 0; l < 3; ++l) {
        if (objet == TxtNom[size_t(l)] && evenement->type() == QEvent::KeyPress && !m_simplifiee) {
            // In entries of two or three levels from the natal chart, "<" and ">" go to the first
            // field of the other of the first two levels.
            const QString t = static_cast<QKeyEvent*>(evenement)->text();
            const int16_t type = NiveauxSaisie.TypeSaisie;
            if ((t == QLatin1String("<") || t == QLatin1String(">")) && (type == -1 || type == -2) && l <= 1) {
                Niveau(1 - l);
                S0A::FocusPremierChamp();
                AppliquerFocus();
                return true;
            }
        }
        if (objet == EtiLat[size_t(l)] && evenement->type() == QEvent::MouseButtonPress && !m_simplifiee &&
            CodeDemarrage == 245) {
            // Start code 245: a click on the latitude opens the web map of the level's place.
            Niveau(l);
            const QString adresse = S0A::AdresseCarteNiveau();
            if (!AdressesWeb::Ouvrir(adresse)) Messages::Afficher(QStringLiteral("Error on access ") + adresse);
            return true;
        }
        if (objet == TxtNom[size_t(l)] && evenement->type() == QEvent::MouseButtonDblClick && !m_copie) {
            // The word the double click selects moves to the end of the first name.
            QTimer::singleShot(0, this, [this, l] {
                QLineEdit* nom = TxtNom[size_t(l)];
                if (!nom->hasSelectedText()) return;
                GestionSaisie::DeplacerVersPrenom(int16_t(l), nom->selectionStart(), nom->selectedText().size());
                Rafraichir();
            });
            return false;
        }
    }
    if (m_simplifiee && evenement->type() == QEvent::MouseButtonPress) {
        // A date box still waiting for the level's place: the click points at the place button to
        // use, and the focus leaves the name, so that a date typed now does not go into it.
        for (int i = 0; i < int(Txts.size()); ++i) {
            if ((objet != Txts[size_t(i)] && objet != BV1S[size_t(i)]) || Txts[size_t(i)]->isEnabled()) continue;
            Saisie::DateAvantLieu(int16_t(i / 6));
            Rafraichir();
            return true;
        }
    }
    for (int i = 0; i < int(Txts.size()); ++i) {
        if (objet != Txts[size_t(i)] || evenement->type() != QEvent::KeyPress) continue;
        // The keys of a date box: some move the focus, a digit typed into a full box takes the
        // place of its last one, and only digits (and a year's leading "-") go in.
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        if (touche->text().isEmpty()) return false;
        // Keys that are no typing go their usual way: Tab and Shift+Tab move on, Enter and
        // Escape reach the form's buttons, Ctrl with a letter is the box's own shortcut (Ctrl+A
        // selects its text; a paste is checked by the box's validator and the entry).
        const int k = touche->key();
        if (k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Return || k == Qt::Key_Enter ||
            k == Qt::Key_Escape || (touche->modifiers() & Qt::ControlModifier))
            return false;
        QLineEdit* boite = Txts[size_t(i)];
        const S0A::ToucheCaseDate r =
            S0A::FiltrerToucheDate(int16_t(i / 6), int16_t(i % 6), touche->text().at(0).unicode(), boite->text(),
                                   boite->cursorPosition(), boite->hasSelectedText());
        if (r.texte != boite->text()) {
            boite->setText(r.texte);
            boite->setCursorPosition(r.curseur);
        }
        if (r.touche != 0) return false;
        AppliquerFocus();
        return true;
    }
    for (int l = 0; l < 3; ++l) {
        const bool zone = objet == TxtZon[size_t(l)], ville = objet == TxtVil[size_t(l)],
                   pays = objet == TxtPays[size_t(l)];
        if (!zone && !ville && !pays) continue;
        if (ville && !m_simplifiee && !m_copie && evenement->type() == QEvent::FocusIn) {
            // Entering a town box: a town left on another level is sought, and the whole town is
            // selected to type over.
            if (NiveauxSaisie.NiveauSaisieCourant != l) GestionSaisie::VilleTravailDiffere();
            Niveau(l);
            QTimer::singleShot(0, TxtVil[size_t(l)], [boite = TxtVil[size_t(l)]] { boite->selectAll(); });
            Rafraichir();
            return false;
        }
        if (m_simplifiee && evenement->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton) {
            if (pays) Saisie::CliquerPays(int16_t(l));
            else if (zone) Saisie::CliquerZone(int16_t(l));
            else Saisie::CliquerVille(int16_t(l));
            Rafraichir();
            return true;
        }
        if (evenement->type() != QEvent::KeyPress) return false;
        auto* touche = static_cast<QKeyEvent*>(evenement);
        if (m_simplifiee) return true;
        if (pays || touche->text().isEmpty()) return false;
        const int code = touche->text().at(0).unicode();
        if (code < 32 && code != 3 && code != 8 && code != 22 && code != 24) return false;
        if (S0A::FiltrerToucheLieu(int16_t(l), code, ville) != 0) return false;
        AppliquerFocus();
        return true;
    }
    return QDialog::eventFilter(objet, evenement);
}

void FenetreSaisie::Construire()
{
    for (int l = 0; l < 3; ++l) ConstruireNiveau(l);
    static const int kOk[3] = {1076, 2194, 2185};
    for (int i = 0; i < 3; ++i) {
        CmdOk[size_t(i)] = new QPushButton(Texte(kOk[i]), this);
        connect(CmdOk[size_t(i)], &QPushButton::clicked, this, [this, i] { Ok(int16_t(i)); });
    }
    CmdCan = new QPushButton(Texte(1074), this);
    connect(CmdCan, &QPushButton::clicked, this, &FenetreSaisie::reject);
    CmdAid = new QPushButton(Texte(1201), this);
    CmdSimpl = new QPushButton(Texte(m_simplifiee ? 4871 : 4837), this);
    CmdSimpl->setToolTip(
        Ressources::TexteParametres(4897, QStringList{QStringLiteral("|1"), Texte(m_simplifiee ? 4871 : 4837)}));
    connect(CmdSimpl, &QPushButton::clicked, this, [this] {
        S0A::BasculerFormeSaisie();
        done(2);
    });
    Cmd3Niveaux = new QPushButton(this);
    connect(Cmd3Niveaux, &QPushButton::clicked, this, [this] {
        S0A::BasculerTroisNiveaux();
        Rafraichir();
    });
    NewFen = new QCheckBox(Texte(1879), this);
    NewFen->setLayoutDirection(Qt::RightToLeft);
    connect(NewFen, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_copie) FormulaireSaisie.NouvelleFenetre = on;
    });
    if (m_simplifiee) {
        // The arrow label "=>", bold, right-aligned, and its half-second blinking.
        LibCli = new QLabel(QStringLiteral("=>"), this);
        LibCli->setObjectName(QStringLiteral("LibCli"));
        LibCli->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont gras = LibCli->font();
        gras.setBold(true);
        LibCli->setFont(gras);
        if (const auto r = DispositionSaisie::Dessin(QStringLiteral("LibCli"), true)) PlacerRect(LibCli, *r);
        LibCli->hide();
        Timer1 = new QTimer(this);
        Timer1->setInterval(500);
        connect(Timer1, &QTimer::timeout, this, &FenetreSaisie::TicFleche);
        Timer1->start();
    }
    setWindowTitle(Ressources::NettoyerLibelle(Texte(2184)));
    Menus = MenusFenetreSaisie::Construire(*this);
    // Every control's events pass the form first (keys, clicks on the place boxes, the name's
    // double click, the help button's mouse button).
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    // The user's screen-font size (the full form keeps the size of its text boxes).
    GestionFontes::AppliquerTailleEcran(this);
}

void FenetreSaisie::Ok(int16_t index)
{
    // A town typed just before the click counts as left.
    for (int l = 0; l < 3; ++l)
        if (TxtVil[size_t(l)]->hasFocus()) Saisie::QuitterVille(int16_t(l));
    if (S0A::ValiderSaisie(index)) {
        accept();
        return;
    }
    Rafraichir();
}

void FenetreSaisie::ChercherNom(int l, bool dechiffrer)
{
    if (m_copie) return;
    Niveau(l);
    S0A::ChercherNom(dechiffrer, 2, int16_t(l));
    Rafraichir();
}

void FenetreSaisie::TicFleche()
{
    if (!LibCli || !S0A::ClignoterFleche()) return;
    QFont police = LibCli->font();
    police.setBold(FlecheSaisie.gras);
    LibCli->setFont(police);
}

void FenetreSaisie::PlacerFleche()
{
    if (!LibCli) return;
    const bool vue = S0A::FlecheVisible();
    LibCli->setVisible(vue);
    if (!vue) return;
    const int l = std::clamp<int>(FlecheSaisie.niveau, 0, 2);
    // At the left of the level's column (the previous separator), at the row's top.
    const QWidget* col = m_colonnes[size_t(l)];
    const int gauche = l == 0 ? 0 : col->x() - DispositionSaisie::Pixels(60, m_dpi);
    LibCli->move(gauche, col->y() + DispositionSaisie::Pixels(FlecheSaisie.haut, m_dpi));
    LibCli->raise();
}

void FenetreSaisie::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The full form puts the mouse pointer back to normal (a search may have left it busy).
    if (!m_simplifiee && FC::services.SetPointeurSouris) FC::services.SetPointeurSouris(0);
    // The full form computes the offsets of its levels again as it comes up.
    if (!m_simplifiee && !e->spontaneous()) {
        GestionSaisie::RecalculerDecalagesAffichage();
        Rafraichir();
    }
    if (!ActualiserSaisieActivation) return;
    ActualiserSaisieActivation = false;
    DialogueAnnule = false;
    Niveau(0);
    S0A::FocusPremierChamp();
    AppliquerFocus();
}

void FenetreSaisie::reject()
{
    S0A::AnnulerSaisie();
    QDialog::reject();
}

void FenetreSaisie::keyPressEvent(QKeyEvent* e)
{
    if (e->text() == QLatin1String("+")) {
        TouchePlus();
        return;
    }
    QDialog::keyPressEvent(e);
}

void FenetreSaisie::TouchePlus()
{
    std::array<bool, 3> visible{}, actif{};
    for (size_t l = 0; l < 3; ++l) {
        visible[l] = Txts[l * 6]->isVisibleTo(this);
        actif[l] = Txts[l * 6]->isEnabled();
    }
    const int l = SaisieFenetres::NiveauJourPlus(m_simplifiee, NiveauxSaisie.TypeSaisie,
                                                 NiveauxSaisie.NiveauSaisieCourant, visible, actif);
    if (l >= 0) Txts[size_t(l * 6)]->setFocus();
}

void FenetreSaisie::PlacerBoutons(int colonnes)
{
    const EtatFormulaireSaisie& f = FormulaireSaisie;
    // The separator right of the last column, and the bottom of the natal message box.
    const QRect ligne = DispositionSaisie::Dessin(QStringLiteral("Line1"), m_simplifiee).value_or(QRect());
    const QRect notes =
        Agrandi(Notes[0], DispositionSaisie::Dessin(QStringLiteral("Notes"), m_simplifiee).value_or(QRect()));
    const int x = ligne.left() + std::max(0, colonnes - 1) * DispositionSaisie::DecalageColonne(m_simplifiee);
    // The window system adds the borders: the client area is computed without them.
    const S0A::PlacesBoutonsSaisie p = S0A::CalculerPlacesBoutons(
        NiveauxSaisie.TypeSaisie, x, notes.top() + notes.height(), 0, f.BoutonsOk, m_simplifiee);
    for (int i = 0; i < 3; ++i) {
        PlacerRect(CmdOk[size_t(i)], p.ok[size_t(i)]);
        CmdOk[size_t(i)]->setVisible(f.BoutonsOk[size_t(i)]);
    }
    CmdOk[f.BoutonsOk[1] ? 1 : 0]->setDefault(true);
    PlacerRect(CmdCan, p.annuler);
    PlacerRect(CmdAid, p.aide);
    PlacerRect(CmdSimpl, p.simplifiee);
    PlacerRect(Cmd3Niveaux, p.troisNiveaux);
    PlacerRect(NewFen, p.nouvelleFenetre);
    PlaceImage = p.image1;
    if (p.separateurCache) Line1[2]->setVisible(false);
    Cmd3Niveaux->setVisible(f.TroisNiveauxVisible);
    Cmd3Niveaux->setText(f.LegendeTroisNiveaux);
    Cmd3Niveaux->setToolTip(f.InfoBulleTroisNiveaux);
    NewFen->setVisible(f.NouvelleFenetreVisible);
    NewFen->setChecked(f.NouvelleFenetre);
    // The form's outer height holds its caption and borders (675 twips): the client is the rest.
    setFixedSize(DispositionSaisie::Pixels(p.largeurForme, m_dpi),
                 DispositionSaisie::Pixels(p.hauteurForme - 675, m_dpi));
}

void FenetreSaisie::AppliquerFocus()
{
    const QString f = FormulaireSaisie.Focus;
    const int i = FormulaireSaisie.IndexFocus;
    FormulaireSaisie.Focus.clear();
    QWidget* w = nullptr;
    if (f == QLatin1String("TxtNom")) w = TxtNom[size_t(std::clamp(i, 0, 2))];
    else if (f == QLatin1String("CmdVil")) w = CmdVil[size_t(std::clamp(i, 0, 2))];
    else if (f == QLatin1String("CmdZon")) w = CmdZon[size_t(std::clamp(i, 0, 2))];
    else if (f == QLatin1String("CmdPay")) w = CmdPay[size_t(std::clamp(i, 0, 2))];
    else if (f == QLatin1String("TxtZon")) w = TxtZon[size_t(std::clamp(i, 0, 2))];
    else if (f == QLatin1String("TxtVil")) w = TxtVil[size_t(std::clamp(i, 0, 2))];
    else if (f == QLatin1String("Txts")) w = Txts[size_t(std::clamp(i, 0, 17))];
    if (w && w->isVisible() && w->isEnabled()) w->setFocus();
}

void FenetreSaisie::MajBullesVille(int l)
{
    const ChampsNiveau& c = FormulaireSaisie.Niveaux[size_t(l)];
    if (m_simplifiee || c.Ville == m_villesBulles[size_t(l)]) return;
    // Each change of the town renews the town searches' tool tips: they name the town, and the
    // country it is sought in as it stands then.
    m_villesBulles[size_t(l)] = c.Ville;
    CmdVilSrch[size_t(l)]->setToolTip(S0A::InfoBulleRechercheVille(c.Ville, c.Pays, c.Zone));
    CmdVilSrch2[size_t(l)]->setToolTip(S0A::InfoBulleRechercheVillePartout(c.Ville));
}

void FenetreSaisie::Rafraichir()
{
    m_copie = true;
    const EtatFormulaireSaisie& f = FormulaireSaisie;
    int colonnes = 0;
    const bool bulles = ServicesMenusSaisie.InfoBullesActives ? ServicesMenusSaisie.InfoBullesActives() : true;
    for (int l = 0; l < 3; ++l) {
        const ChampsNiveau& c = f.Niveaux[size_t(l)];
        EnregNiveauSaisie e = NiveauxSaisie.Niveaux[size_t(l)];
        if (l == 0 && f.LieuSeul) e.Fichier = e.Nom = e.Annee = e.Mois = e.Jour = e.Heure = e.Minute = e.Seconde = 0;
        const bool vu = c.Affiche;
        // A level shown in the natal column (entry kinds 3, 4, 5) takes the place of the first.
        m_colonnes[size_t(l)]->setVisible(vu);
        if (vu) {
            m_colonnes[size_t(l)]->move(
                DispositionSaisie::Pixels(colonnes * DispositionSaisie::DecalageColonne(m_simplifiee), m_dpi), 0);
            ++colonnes;
        }
        NatalEtude[size_t(l)]->setVisible(vu);
        NatalEtude[size_t(l)]->setText(f.Titres[size_t(l)]);
        Line1[size_t(l)]->setVisible(vu);
        auto montrer = [&](QWidget* w, bool oui) { w->setVisible(vu && oui); };
        montrer(CmdFichier[size_t(l)], e.Fichier);
        montrer(EtiFil[size_t(l)], e.Fichier);
        montrer(EtiRep[size_t(l)], e.Fichier);
        montrer(CmdNom[size_t(l)], e.Nom);
        montrer(TxtNom[size_t(l)], e.Nom);
        montrer(LibPrenom[size_t(l)], e.Nom);
        montrer(TxtPreNom[size_t(l)], e.Nom);
        montrer(BH1[size_t(l)], e.Nom);
        montrer(CmdNamSrch[size_t(l)], e.Nom);
        if (bulles) {
            // Renewed with the name and the level's chart file; kept as it was with tool tips off.
            const QString bulle = S0A::InfoBulleRechercheNom(c.Nom, c.CheminFichier);
            if (CmdNamSrch[size_t(l)]->toolTip() != bulle) CmdNamSrch[size_t(l)]->setToolTip(bulle);
            MajBullesVille(l);
        }
        // The place rows: the full form's zone row follows the record; the simplified form's
        // zone row is shown for a divided country only.
        const bool lieu = e.Pays || e.DecalageAuto;
        const bool zone = lieu && (!m_simplifiee || c.ZoneVisible);
        const bool cases = !(m_simplifiee && c.CasesCachees);
        montrer(CmdPay[size_t(l)], m_simplifiee && lieu);
        montrer(TxtPays[size_t(l)], m_simplifiee && lieu);
        montrer(CmdZon[size_t(l)], zone);
        montrer(TxtZon[size_t(l)], zone);
        montrer(CmdZonSrch[size_t(l)], !m_simplifiee && zone);
        montrer(CmdVilSrch[size_t(l)], !m_simplifiee && e.Ville);
        montrer(CmdVilSrch2[size_t(l)], !m_simplifiee && e.Ville);
        montrer(ChkBD[size_t(l)], e.Ville && !CheminBaseVilles.isEmpty());
        montrer(CmdVil[size_t(l)], e.Ville);
        montrer(TxtVil[size_t(l)], e.Ville);
        if (m_simplifiee && l <= 1) {
            montrer(LblPays[size_t(l)], lieu);
            montrer(LblZon[size_t(l)], lieu);
            montrer(lblVil[size_t(l)], e.Ville);
        }
        montrer(CasVil[size_t(l)], e.Ville && cases);
        montrer(EtiLat[size_t(l)], e.Coordonnees);
        montrer(EtiLon[size_t(l)], e.Coordonnees);
        montrer(CasHM[size_t(l)], e.Coordonnees && cases);
        montrer(CmdCarte[size_t(l)], e.Coordonnees);
        CmdCarte[size_t(l)]->setEnabled(static_cast<bool>(servicesEntree.ChoisirLieuSurCarte) && !SousAutreDialogue());
        montrer(CasDutAuto[size_t(l)], e.DecalageAuto && cases);
        montrer(CmdDUT[size_t(l)], e.Decalage);
        montrer(EtiUT[size_t(l)], e.Decalage);
        montrer(EtiDUT[size_t(l)], e.Decalage);
        montrer(CmdEte[size_t(l)], e.Decalage);
        if (m_simplifiee) {
            CmdZon[size_t(l)]->setText(c.LegendeZone.isEmpty() ? Texte(4873) + QStringLiteral("...") : c.LegendeZone);
            CmdVil[size_t(l)]->setEnabled(c.VilleActive || !c.Zone.isEmpty());
        } else {
            CmdZonSrch[size_t(l)]->setToolTip(c.InfoBulleZoneRecherche);
        }
        if (!c.LegendeVille.isEmpty()) CmdVil[size_t(l)]->setText(c.LegendeVille);
        if (!c.InfoBulleVille.isEmpty()) CmdVil[size_t(l)]->setToolTip(c.InfoBulleVille);
        BH1[size_t(l)]->setRange(0, std::max<int>(c.MaxCartes, c.NumeroCarte));
        BH1[size_t(l)]->setValue(c.NumeroCarte);
        montrer(CmdSuite[size_t(l)], e.Nom);
        montrer(CadSx[size_t(l)], e.Nom);
        montrer(EtiSa3[size_t(l)], e.Nom);
        montrer(TxtSa3[size_t(l)], e.Nom);
        const std::array<int16_t, 6> utilises{e.Jour, e.Mois, e.Annee, e.Heure, e.Minute, e.Seconde};
        for (int k = 0; k < 6; ++k) {
            const size_t i = size_t(l * 6 + k);
            montrer(Txts[i], utilises[size_t(k)]);
            montrer(EtiS[i], utilises[size_t(k)]);
            montrer(BV1S[i], utilises[size_t(k)]);
            Texte(Txts[i], c.Dates[size_t(k)]);
            const bool actif = !m_simplifiee || c.DatesActives || k == 5;
            Txts[i]->setEnabled(actif);
            BV1S[i]->setEnabled(actif);
            bool ok = false;
            const int v = c.Dates[size_t(k)].toInt(&ok);
            if (ok) BV1S[i]->setValue(-v);
        }
        for (int k = 0; k < 3; ++k) {
            const size_t i = size_t(l * 3 + k);
            montrer(EtiSa[i], e.Nom);
            montrer(TxtSa[i], e.Nom);
            Texte(TxtSa[i], c.Codes[size_t(k)]);
            Sx[i]->setChecked(c.Sexe == k);
        }
        Texte(TxtNom[size_t(l)], c.Nom);
        Texte(TxtPreNom[size_t(l)], c.Prenom);
        Texte(TxtPays[size_t(l)], c.Pays);
        Texte(TxtZon[size_t(l)], c.Zone);
        Texte(TxtVil[size_t(l)], c.Ville);
        CasVil[size_t(l)]->setChecked(c.VilleAuto);
        ChkBD[size_t(l)]->setChecked(c.Base);
        CasHM[size_t(l)]->setChecked(c.EnHeures);
        CasDutAuto[size_t(l)]->setChecked(c.DecalageAuto);
        CmdDUT[size_t(l)]->setText(c.LegendeBoutonDUT);
        CmdDUT[size_t(l)]->setToolTip(c.InfoBulleBoutonDUT);
        CmdDUT[size_t(l)]->setEnabled(!m_simplifiee || c.BoutonDUTActif);
        // The simplified form's column shares one row between the moment in UT and the offset:
        // the offset of levels 2 and 3 keeps its short form (the hours), and so does the natal
        // level's when its whole text would run into the moment's line.
        QString decalage = c.LegendeDUT;
        if (m_simplifiee) {
            const QString court = DispositionSaisie::LegendeDecalageCourte(c.LegendeDUT);
            if (l > 0) {
                decalage = court;
            } else if (!c.LegendeUT.isEmpty() && Colonne(l)) {
                const QFontMetrics m(Colonne(l)->font());
                const auto b = DispositionSaisie::Position(QStringLiteral("CmdDUT"), 0, true);
                const int droite = b ? DispositionSaisie::Pixels(b->right(), m_dpi) : Colonne(l)->width();
                if (EtiUT[size_t(l)]->x() + m.horizontalAdvance(c.LegendeUT) + 8 >
                    droite - m.horizontalAdvance(decalage))
                    decalage = court;
            }
        }
        EtiDUT[size_t(l)]->setText(decalage);
        EtiDUT[size_t(l)]->setStyleSheet(c.EtiquetteDUTOpaque ? QStringLiteral("background: white; color: black;")
                                                              : QString());
        EtiDUT[size_t(l)]->adjustSize();
        if (const auto b = DispositionSaisie::Position(QStringLiteral("CmdDUT"), 0, m_simplifiee)) {
            const int droite = DispositionSaisie::Pixels(b->right(), m_dpi);
            EtiDUT[size_t(l)]->move(droite - EtiDUT[size_t(l)]->width(), EtiDUT[size_t(l)]->y());
        }
        if (m_simplifiee) {
            // The moment's line ends where the offset begins.
            const auto d = DispositionSaisie::Dessin(QStringLiteral("EtiUT"), true);
            const int largeur = d ? DispositionSaisie::Pixels(d->width(), m_dpi) : EtiUT[size_t(l)]->width();
            const int fin =
                EtiDUT[size_t(l)]->text().isEmpty() ? EtiUT[size_t(l)]->x() + largeur : EtiDUT[size_t(l)]->x() - 4;
            EtiUT[size_t(l)]->resize(
                std::max(0, std::min(fin, Colonne(l) ? Colonne(l)->width() : fin) - EtiUT[size_t(l)]->x()),
                EtiUT[size_t(l)]->height());
        }
        EtiUT[size_t(l)]->setText(c.LegendeUT);
        EtiUT[size_t(l)]->setToolTip(c.InfoBulleUT);
        EtiLat[size_t(l)]->setText(c.LegendeLat);
        EtiLat[size_t(l)]->setToolTip(c.InfoBulleLat);
        EtiLon[size_t(l)]->setText(c.LegendeLon);
        EtiLon[size_t(l)]->setToolTip(c.InfoBulleLon);
        const S0A::EtiquettesFichier fichier = S0A::EtiquettesFichierNiveau(c.CheminFichier);
        EtiFil[size_t(l)]->setText(fichier.nom);
        EtiFil[size_t(l)]->setToolTip(fichier.nom.isEmpty() ? QString() : fichier.bulleNom);
        EtiRep[size_t(l)]->setText(fichier.dossier);
        EtiRep[size_t(l)]->setToolTip(fichier.dossier.isEmpty() ? QString() : fichier.bulleDossier);
        if (TxtSa3[size_t(l)]->toPlainText() != c.Informations) TxtSa3[size_t(l)]->setPlainText(c.Informations);
        QString html;
        for (const auto& m : c.Messages) {
            const int32_t v = m.couleur;   // the program's colours are &HBBGGRR
            const QColor couleur((v & 0xFF), (v >> 8) & 0xFF, (v >> 16) & 0xFF);
            html +=
                QStringLiteral("<span style=\"color:%1\">%2</span><br>").arg(couleur.name(), m.texte.toHtmlEscaped());
        }
        Notes[size_t(l)]->setHtml(html);
        Notes[size_t(l)]->setVisible(vu && !c.Messages.isEmpty());
    }
    PlacerBoutons(colonnes);
    if (Menus) MenusFenetreSaisie::Rafraichir(*this, *Menus);
    PlacerFleche();
    SaisieFenetres::AjusterLegendes(this);
    m_copie = false;
    AppliquerFocus();
}

namespace SaisieFenetres {

namespace {
FenetreSaisie* g_courant = nullptr;

const char* kLegendeOrigine = "legendeOrigine";
const char* kLegendeAjustee = "legendeAjustee";
const char* kTailleAjustee = "tailleAjustee";
const char* kPoliceDessin = "policeDessin";

// The point size the control was designed with, kept on its first fitting.
double PoliceDessin(QWidget* w)
{
    bool ok = false;
    double base = w->property(kPoliceDessin).toDouble(&ok);
    if (!ok || base <= 0) {
        base = w->font().pointSizeF();
        w->setProperty(kPoliceDessin, base);
    }
    return base;
}

// A caption as it is drawn: "&" marks the shortcut letter, "&&" is a "&".
QString Visible(const QString& t)
{
    QString v = t;
    v.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    v.remove(u'&');
    v.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return v;
}

// Where the caption of a button, check box or option button is drawn.
QRect PlaceLegende(QAbstractButton* b)
{
    QStyle* st = b->style();
    QStyleOptionButton o;
    o.initFrom(b);
    if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
        QRect r = st->subElementRect(
            qobject_cast<QCheckBox*>(b) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &o, b);
        // A button laid over the box (the offset button over its automatic box) ends the room.
        if (b->parentWidget() && b->layoutDirection() == Qt::LeftToRight)
            for (QPushButton* dessus : b->parentWidget()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
                if (!dessus->isHidden() && dessus->geometry().intersects(b->geometry()) && dessus->x() > b->x())
                    r.setRight(std::min(r.right(), dessus->x() - b->x() - 2));
        return r;
    }
    const QRect r = st->subElementRect(QStyle::SE_PushButtonContents, &o, b);
    const int marge = st->pixelMetric(QStyle::PM_ButtonMargin, &o, b);
    return r.adjusted(marge / 2, 0, -(marge - marge / 2), 0);
}

void AjusterLegende(QAbstractButton* b)
{
    const QString texte = b->text();
    if (texte.isEmpty()) return;
    const bool dejaFaite = texte == b->property(kLegendeAjustee).toString();
    if (dejaFaite && b->size() == b->property(kTailleAjustee).toSize()) return;
    QString origine = dejaFaite ? b->property(kLegendeOrigine).toString() : texte;
    origine.replace(u'\n', u' ');
    QFont police = b->font();
    const double base = PoliceDessin(b);
    const QRect place = PlaceLegende(b);
    QString resultat = origine.simplified();
    double choisie = base;
    int lignesPrises = 1;
    if (base > 0) {
        for (double taille = base; taille >= base * 0.75 - 1e-9; taille -= 0.5) {
            police.setPointSizeF(taille);
            const QFontMetrics fm(police);
            const int lignes = std::max(1, place.height() / std::max(1, fm.lineSpacing()));
            const QStringList l = DispositionSaisie::CouperLegende(
                origine, place.width(), lignes, [&fm](const QString& t) { return fm.horizontalAdvance(Visible(t)); });
            choisie = taille;
            if (!l.isEmpty()) {
                resultat = l.join(u'\n');
                lignesPrises = int(l.size());
                break;
            }
        }
        police.setPointSizeF(choisie);
        if (b->font() != police) b->setFont(police);
    }
    b->setText(resultat);
    // A check box or option button designed lower than the font's lines grows about its middle.
    if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
        const QFontMetrics fm(police);
        const int manque = (lignesPrises - 1) * fm.lineSpacing() + fm.height() - place.height();
        if (manque > 0) b->setGeometry(b->x(), b->y() - manque / 2, b->width(), b->height() + manque);
    }
    b->setProperty(kLegendeOrigine, origine);
    b->setProperty(kLegendeAjustee, resultat);
    b->setProperty(kTailleAjustee, b->size());
}

// A one-line label too wide for its text: its font made smaller, down to three quarters; a date
// or time caption that is still too wide keeps the longest beginning that fits.
void AjusterEtiquette(QLabel* e)
{
    const QString texte = e->text();
    if (texte.isEmpty() || e->wordWrap() || !e->pixmap().isNull() || e->textFormat() == Qt::RichText) return;
    const bool dejaFaite = texte == e->property(kLegendeAjustee).toString();
    if (dejaFaite && e->size() == e->property(kTailleAjustee).toSize()) return;
    const QString origine = dejaFaite ? e->property(kLegendeOrigine).toString() : texte;
    QFont police = e->font();
    const double base = PoliceDessin(e);
    const int place = e->contentsRect().width();
    QString resultat = origine;
    if (base > 0) {
        double taille = base;
        for (; taille >= base * 0.75 - 1e-9; taille -= 0.5) {
            police.setPointSizeF(taille);
            if (QFontMetrics(police).horizontalAdvance(origine) <= place) break;
        }
        police.setPointSizeF(std::max(taille, base * 0.75));
        if (e->font() != police) e->setFont(police);
        const QFontMetrics fm(police);
        if (fm.horizontalAdvance(origine) > place && e->objectName() == QLatin1String("EtiS"))
            resultat = GestionOptions::DebutTenant(origine, place,
                                                   [&fm](const QString& t) { return fm.horizontalAdvance(t); });
    }
    if (resultat != texte) e->setText(resultat);
    e->setProperty(kLegendeOrigine, origine);
    e->setProperty(kLegendeAjustee, resultat);
    e->setProperty(kTailleAjustee, e->size());
}

// A frame's title kept clear of the controls it holds: a frame whose controls stand higher than
// the title's lower edge grows upwards by the difference, its controls keeping their places.
void DegagerTitre(QGroupBox* g)
{
    if (g->title().isEmpty()) return;
    const QRect titre = RectTitreCadre(*g);
    int haut = g->height();
    for (QWidget* w : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) haut = std::min(haut, w->y());
    const int manque = std::min(titre.bottom() + 1 - haut, g->y());
    if (manque <= 0) return;
    g->setGeometry(g->x(), g->y() - manque, g->width(), g->height() + manque);
    for (QWidget* w : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->move(w->x(), w->y() + manque);
}

}  // namespace

QRect RectTitreCadre(const QGroupBox& g)
{
    QStyleOptionGroupBox o;
    o.initFrom(&g);
    o.text = g.title();
    o.textAlignment = g.alignment();
    o.lineWidth = 1;
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g.isFlat()) o.features |= QStyleOptionFrame::Flat;
    return g.style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, &g);
}

void AjusterLegendes(QWidget* fenetre)
{
    for (QAbstractButton* b : fenetre->findChildren<QAbstractButton*>()) AjusterLegende(b);
    for (QLabel* e : fenetre->findChildren<QLabel*>()) AjusterEtiquette(e);
    for (QGroupBox* g : fenetre->findChildren<QGroupBox*>()) DegagerTitre(g);
}

FenetreSaisie* FormulaireCourant() { return g_courant; }

int NiveauJourPlus(bool simplifiee, int16_t type, int courant, const std::array<bool, 3>& visible,
                   const std::array<bool, 3>& actif)
{
    if (type != -1 && type != -2) return -1;
    const int l = std::clamp(courant, 0, 2);
    int choisi = l;
    if (simplifiee) {
        if (!(visible[size_t(l)] && actif[size_t(l)]) && l > 0) choisi = l - 1;
    } else if (!actif[size_t(l)]) {
        choisi = l == 0 ? 1 : l - 1;
    }
    return visible[size_t(choisi)] && actif[size_t(choisi)] ? choisi : -1;
}

void Installer()
{
    MenusFenetreSaisie::Installer();
    servicesEntree.Bip = [] { QApplication::beep(); };
    servicesEntree.ChoisirListe = [](const S0A::DemandeChoix& d) { return S0A::ChoisirDansListe(d); };
    servicesAtlas.ChoisirLettres = [] { return ChoixVillesAZFenetre::Choisir(); };
    // The summer-time check of a level leaves nothing selected in that level's notes box.
    servicesSaisie.ViderSelectionNotes = [] {
        if (!g_courant) return;
        QTextEdit* notes = g_courant->Notes[size_t(SaisieNiveaux::Courant())];
        if (!notes) return;
        QTextCursor curseur = notes->textCursor();
        curseur.clearSelection();
        notes->setTextCursor(curseur);
    };
    servicesEntree.SaisirDecalage = [] {
        NewEte dialogue(g_courant);
        dialogue.exec();
    };
    // A town the atlas does not know, typed by hand: the dialog writes the town and its
    // coordinates into the level itself; its plain OK keeps the town out of the place file.
    servicesEntree.SaisirVilleManuelle = [](bool& sansEnregistrer) {
        QString ville;
        return NewVille::Saisir(g_courant, ville, sansEnregistrer);
    };
}

Fin SaisirDonnees(int16_t commande)
{
    const SA::FinSaisie fin = SA::SaisirCommande(commande, [](bool simplifiee) {
        std::unique_ptr<FenetreSaisie> f(simplifiee ? static_cast<FenetreSaisie*>(new FrmSaisieSimpl)
                                                    : static_cast<FenetreSaisie*>(new FrmSaisie9));
        g_courant = f.get();
        f->Rafraichir();
        if (AvantAffichage) AvantAffichage(*f);
        const int r = f->exec();
        g_courant = nullptr;
        return r == QDialog::Accepted;
    });
    switch (fin) {
    case SA::FinSaisie::Entree: return Fin::Entree;
    case SA::FinSaisie::LieuParDefaut: return Fin::LieuParDefaut;
    default: return Fin::Annulee;
    }
}

}  // namespace SaisieFenetres

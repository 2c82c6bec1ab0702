#include "texts/RequetesScript.h"
#include "techniques/Forces.h"
#include "charts/EcritureCartes.h"

#include "core/CartesSlots.h"
#include "core/Cp1252.h"
#include "core/FichierUtilisateur.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "core/Vb.h"
#include "texts/Abreviations.h"
#include "texts/CheminsScript.h"
#include "texts/CodesScript.h"
#include "texts/EtatScript.h"
#include "texts/LecteurScript.h"
#include "texts/TestsCarteScript.h"

#include <QDir>
#include <QHash>
#include <memory>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <optional>

namespace SC2 {

void ReinitialiserEtat()
{
    TableCriteres = {};
    std::fill(VariablesScript.begin(), VariablesScript.end(), 0.0f);
    DecalageVariables = 0;
    RotationSecteurs = 0;
    SautScript = 0;
    EtatTexteConditionnel = 0;
    PositionRequete = 1;
    SignesOperandes = {-99, -99, -99};
    PointsOperandes = {-1, -1, -1};
    MaisonsOperandes = {-1, -1, -1};
    TechniquesOperandes = {-1, -1, -1};
    TextesOperandes = {};
    SelecteursOperandes = {};
    AspectRequete = 0;
    NombreSecondOperande = {1000, 0};
    SeuilForceRequete = 0;
    CodeEnMajuscules = false;
    ValeursRequete = {};
    LigneFichierAnnexe = QStringLiteral("\u00FE");
    OublierClassements();
}

namespace {

constexpr int16_t Vrai = -1;
constexpr int16_t Faux = 0;

QString RTrim(const QString& t)
{
    qsizetype n = t.size();
    while (n > 0 && t[n - 1] == u' ') --n;
    return t.left(n);
}

void Bip()
{
    if (ServicesSortieScript.Bip) ServicesSortieScript.Bip();
}

int16_t Sature(int64_t v) { return static_cast<int16_t>(std::clamp<int64_t>(v, -32768, 32767)); }

// The characters of the query from a 1-based position (VB's Mid).
QString Mid(const QString& t, int position, int longueur = -1)
{
    if (position < 1 || position > t.size()) return {};
    return t.mid(position - 1, longueur);
}
QChar Car(const QString& t, int position)
{
    return position >= 1 && position <= t.size() ? t[position - 1] : QChar();
}

int NumeroOperateur(QChar c)
{
    if (c.isNull()) return 0;
    return static_cast<int>(Operateurs.indexOf(c)) + 1;
}

// The chart selector of a character: 0 natal, 1 level 2, 2 either, 3 both; -1 none.
int16_t Selecteur(QChar c)
{
    switch (c.unicode()) {
    case u'-': case 0x00B0: case 0x00F8: return 0;
    case u'=': case u'^': return 1;
    case u'*': return 2;
    case u'.': return 3;
    case 0x00F9: return SlotCourant == 0 ? 0 : 1;
    default: return -1;
    }
}

// The evaluation state of one query.
struct Evaluation {
    QString q;
    int16_t courante = Vrai;
    int16_t terme = Faux;
    int16_t connectif = 0;
    bool negation = false;
    int profondeur = 0;
    bool fin = false;
};
// Saved by "(": one level only. The saved connective is kept from query to query.
int16_t gCouranteSauvee = Faux;
int16_t gConnectifSauve = 0;
bool gNegationSauvee = false;

QString TitrePosition(int position, const QString& q) { return QString::number(position) + u':' + q; }

// ---- Criteria -----------------------------------------------------------------------------------

// An operand of a criterion: a number, or a reference to a criterion letter at the current row
// ("^L") or at a given row ("L" followed by digits).
struct OperandeCritere {
    enum class Genre { Nombre, RefCourante, RefRangee } genre = Genre::Nombre;
    QChar lettre;
    int nombre = 0;   // the number, the row of a RefRangee, or the letter's rank (1..23)
};

OperandeCritere LireOperandeCritere(const QString& q, int& pos, int chiffres)
{
    OperandeCritere o;
    const QChar c = Car(q, pos);
    static const QString kReferences = QStringLiteral("QRSTUVWXYZ[$]");
    if (c == u'^' && LettresCriteres.contains(Car(q, pos + 1)) && !Car(q, pos + 1).isNull()) {
        o.genre = OperandeCritere::Genre::RefCourante;
        o.lettre = Car(q, pos + 1);
        o.nombre = static_cast<int>(LettresCriteres.indexOf(o.lettre)) + 1;
        pos += 2;
    } else if (!c.isNull() && kReferences.contains(c)) {
        o.genre = OperandeCritere::Genre::RefRangee;
        o.lettre = c;
        o.nombre = ValEntier(Mid(q, pos + 1, chiffres));
        pos += 1 + chiffres;
    } else {
        o.nombre = ValEntier(Mid(q, pos, chiffres));
        pos += chiffres;
    }
    return o;
}

float VariableOuNumero(int n)
{
    if (n >= 0 && n < static_cast<int>(VariablesScript.size())) return VariablesScript[size_t(n)];
    return static_cast<float>(n);
}

int16_t ForceOuZero(int16_t point)
{
    if (point < 0 || point > 9) return 0;
    const float f = ServicesForcesScript.ForcePoint ? ServicesForcesScript.ForcePoint(SlotCourant, point) : 360000.0f;
    return f == 360000.0f ? int16_t(0) : Sature(std::llround(f));
}

int16_t RangPoint(int point)
{
    if (point < 0 || point >= 48 || SlotCourant < 0 || SlotCourant >= kNombreSlots) return 0;
    return OrdrePointsSlot[size_t(SlotCourant)][size_t(point)];
}

// The value of a letter with a written row: row n of the table, point n, variable n + offset.
int16_t ValeurRangee(QChar lettre, int n)
{
    if (lettre == u'[') return ForceOuZero(static_cast<int16_t>(n));
    if (lettre == u']') return RangPoint(n);
    if (lettre == u'$') return Sature(std::lround(VariableOuNumero(n + DecalageVariables)));
    return TableCriteres.Lire(static_cast<int>(LettresTable.indexOf(lettre)), n);
}

int16_t ValeurOperande(const OperandeCritere& o, int rangee)
{
    switch (o.genre) {
    case OperandeCritere::Genre::Nombre: return Sature(o.nombre);
    case OperandeCritere::Genre::RefCourante: return ValeurCritere(o.lettre, rangee);
    case OperandeCritere::Genre::RefRangee: return ValeurRangee(o.lettre, o.nombre);
    }
    return 0;
}

void Stocker(QChar lettre, int rangee, int16_t valeur, Evaluation& e)
{
    const int colonne = static_cast<int>(LettresTable.indexOf(lettre));
    if (colonne >= kColonneQ) {
        TableCriteres.Ecrire(colonne, rangee, valeur);
        if (colonne != kColonneY) return;
        switch (rangee) {
        case 5: DecalageVariables = Sature(int64_t(valeur) * 12); break;
        case 6: RotationSecteurs = valeur * 5.0; break;
        case 8: case 9: e.terme = Faux; break;
        case 10:
            if (valeur >= 0 && valeur < kNombrePoints && SlotCourant >= 0 && SlotCourant < kNombreSlots)
                RotationSecteurs = 375.0 - LongitudePoint[size_t(SlotCourant)][size_t(valeur)] * 180.0 / FC::Pi;
            break;
        default: break;
        }
    } else if (lettre == u'[') {
        const int p = rangee - 1;
        if (((p >= 0 && p <= 9) || p == 19 || p == 20) && ServicesForcesScript.FixerForcePoint)
            ServicesForcesScript.FixerForcePoint(SlotCourant, static_cast<int16_t>(p), valeur);
    } else if (lettre == u']') {
        const int p = rangee - 1;
        if (p >= 0 && p < 48 && SlotCourant >= 0 && SlotCourant < kNombreSlots)
            OrdrePointsSlot[size_t(SlotCourant)][size_t(p)] = valeur;
    } else if (lettre == u'$') {
        const int n = rangee + DecalageVariables;
        if (TableCriteres.Lire(kColonneY, 3) == 1 && n >= 0 && n < static_cast<int>(VariablesScript.size()))
            VariablesScript[size_t(n)] = valeur;
    }
}

// A criterion term as its text gives it.
struct CritereLu {
    QChar lettre;
    int cible = -1;     // the target row; -1 after "="
    int colonne = -1;   // the table column of the letter (-1 for "[", "$", "]")
    OperandeCritere a, b;
    int op = 0;
};

CritereLu ParserCritere(QChar lettre, const QString& q, int& pos)
{
    CritereLu c;
    c.lettre = lettre;
    // The target row, or none after "=".
    if (Car(q, pos) == u'=') {
        ++pos;
    } else {
        c.cible = ValEntier(Mid(q, pos, 3));
        pos += 3;
    }
    c.colonne = static_cast<int>(LettresTable.indexOf(lettre));
    if (c.colonne >= 0 && c.colonne < kColonneQ) {
        // A flag: its row.
        c.a = LireOperandeCritere(q, pos, 2);
        return c;
    }
    c.a = LireOperandeCritere(q, pos, 2);
    c.op = NumeroOperateur(Car(q, pos));
    if (c.op == 4) c.op = 11;
    ++pos;
    const int chiffres = (c.op == 6 && Car(q, pos + 2).isDigit()) ? 3 : 2;
    c.b = LireOperandeCritere(q, pos, chiffres);
    return c;
}

void AppliquerCritere(const CritereLu& c, Evaluation& e)
{
    const QChar lettre = c.lettre;
    const int colonne = c.colonne;
    const int cible = c.cible;
    if (colonne >= 0 && colonne < kColonneQ) {
        // A flag: assigned after "=", else tested.
        const int rangee = c.a.nombre;
        if (e.connectif == 4) TableCriteres.Ecrire(colonne, rangee, e.terme);
        else e.terme = TableCriteres.Lire(colonne, rangee) != 0 ? Vrai : Faux;
        return;
    }
    const OperandeCritere& a = c.a;
    const OperandeCritere& b = c.b;
    const int op = c.op;
    e.terme = Vrai;
    const bool lignes =
        a.genre == OperandeCritere::Genre::RefCourante || b.genre == OperandeCritere::Genre::RefCourante;
    const int premiere = lignes ? 1 : a.nombre;
    const int derniere = lignes ? 12 : a.nombre;
    for (int r = premiere; r <= derniere; ++r) {
        const int16_t v1 = ValeurOperande(a, r);
        const int16_t v2 = ValeurOperande(b, r);
        if (e.connectif < 0 || e.connectif > 4) {   // a connective that forbids the criterion
            Bip();
            continue;
        }
        int64_t resultat = 0;
        int operateur = op;
        switch (operateur) {
        case 6: resultat = v2; break;
        case 7: resultat = int64_t(v1) + v2; break;
        case 8: resultat = int64_t(v1) - v2; break;
        case 9: resultat = int64_t(v1) * v2; break;
        case 10: resultat = v2 == 0 ? 0 : Vb::CInt(double(v1) / double(v2)); break;
        case 11: resultat = v1 == v2 ? Vrai : Faux; break;
        case 12: resultat = v1 != v2 ? Vrai : Faux; break;
        case 13: resultat = v1 < v2 ? Vrai : Faux; break;
        case 14: resultat = v1 > v2 ? Vrai : Faux; break;
        case 15: resultat = v1 <= v2 ? Vrai : Faux; break;
        case 16: resultat = v1 >= v2 ? Vrai : Faux; break;
        case 17: break;
        case 18:
            e.terme = e.courante;
            resultat = e.courante != Faux ? int64_t(v1) + v2 : v1;
            break;
        case 19:
            e.terme = static_cast<int16_t>(~e.courante);
            resultat = e.courante == Faux ? int64_t(v1) + v2 : v1;
            break;
        default: Bip(); operateur = 0; resultat = 0; break;
        }
        if (operateur >= 11 && operateur <= 16) e.terme = static_cast<int16_t>(e.terme & resultat);
        if (operateur == 17) {
            if (DetailForces && (CommandeCourante == 70 || CommandeCourante == 357))
                FORCES::CelluleTableauScript(QString::number(v1));
            continue;
        }
        Stocker(lettre, cible >= 0 ? cible : r, Sature(resultat), e);
    }
}

void LireCritere(QChar lettre, Evaluation& e) { AppliquerCritere(ParserCritere(lettre, e.q, PositionRequete), e); }

// ---- Chart-data terms ---------------------------------------------------------------------------

// The companion file's next line (opened on the first chart of a run); false at its end.
QFile gAnnexe;

void LireLigneAnnexe(int entetes)
{
    if (LigneFichierAnnexe != QStringLiteral("\u00FE")) return;
    if (CompteurCartes <= 1 || !gAnnexe.isOpen()) {
        gAnnexe.close();
        QString erreur;
        const QString chemin = CheminsScript::CheminLecture(NomFichierAnnexe, erreur);
        if (!chemin.isEmpty()) gAnnexe.setFileName(chemin);
        if (chemin.isEmpty() || !gAnnexe.open(QIODevice::ReadOnly)) {
            if (chemin.isEmpty()) Messages::Afficher(erreur, NomFichierAnnexe);
            else SignalerErreur(1574, NomFichierAnnexe);
            NumFichierAnnexe = -1;
            return;
        }
        NumFichierAnnexe = 1;
        for (int i = 0; i < entetes && !gAnnexe.atEnd(); ++i) gAnnexe.readLine();
    }
    if (gAnnexe.atEnd()) {
        Bip();
        FlagAbandon = true;
        return;
    }
    QByteArray l = gAnnexe.readLine(64 * 1024);
    while (l.endsWith('\n') || l.endsWith('\r')) l.chop(1);
    LigneFichierAnnexe = Cp1252::Decoder(l);
}

QString ChampCourt(const QString& champ) { return (RTrim(champ) + QStringLiteral("..")).left(2); }

// An entered-data term "0".."4" as its text gives it: the field compared ("0" the sex, "1".."3"
// the code fields) or the notes searched ("4"), the operator and the literal.
struct DonneesLues {
    int genre = 0;
    bool cite = false;
    int op = 0;
    int positionOp = 0;
    int32_t longueur = 2;   // ValeursRequete[0]
    QString literal;
};

// Genres 0 to 4 (5 reads the companion file as it goes).
DonneesLues ParserDonnees(int genre, const QString& q, int& pos)
{
    DonneesLues d;
    d.genre = genre;
    d.positionOp = pos;
    if (genre == 4 && Car(q, pos) == u'"') {
        d.cite = true;
        const QString fermeture = QStringLiteral("\"\"\"");
        const qsizetype fin = q.indexOf(fermeture, pos);   // pos is the quote; search after it
        d.literal = fin < 0 ? q.mid(pos) : q.mid(pos, fin - pos);
        d.longueur = static_cast<int32_t>(d.literal.size());
        pos = fin < 0 ? int(q.size()) + 1 : int(fin) + 1 + int(fermeture.size());
        return d;
    }
    d.op = NumeroOperateur(Car(q, pos));
    ++pos;
    d.literal = Mid(q, pos, d.longueur);
    pos += static_cast<int>(d.longueur);
    return d;
}

// The operators an entered-data field accepts.
bool OperateurDonnees(int op) { return op == 4 || (op >= 11 && op <= 16); }

void AppliquerDonnees(const DonneesLues& d, const QString& q, Evaluation& e)
{
    ValeursRequete[0] = d.longueur;
    const QString& literal = d.literal;
    const Complements& c = ComplementsSlot[0];
    if (d.genre == 4) {
        QString notes = RTrim(c.Informations);
        if (!notes.endsWith(u'|')) notes += u'|';
        if (literal.contains(u'|')) {
            e.terme = Faux;
            qsizetype debut = 0;
            for (qsizetype barre = literal.indexOf(u'|'); barre >= 0; barre = literal.indexOf(u'|', debut)) {
                if (notes.contains(literal.mid(debut, barre - debut + 1))) {
                    e.terme = Vrai;
                    break;
                }
                debut = barre + 1;
            }
        } else {
            e.terme = notes.contains(literal) ? Vrai : Faux;
        }
        return;
    }
    const int genre = d.genre;
    const QString champ = genre == 0 ? ChampCourt(c.Sexe.left(1))
                          : ChampCourt(genre == 1 ? c.Codage1 : genre == 2 ? c.Codage2 : c.Codage3);
    const int comparaison = QString::compare(champ, literal);
    switch (d.op) {
    case 4: case 11: e.terme = comparaison == 0 ? Vrai : Faux; break;
    case 12: e.terme = comparaison != 0 ? Vrai : Faux; break;
    case 13: e.terme = comparaison < 0 ? Vrai : Faux; break;
    case 14: e.terme = comparaison > 0 ? Vrai : Faux; break;
    case 15: e.terme = comparaison <= 0 ? Vrai : Faux; break;
    case 16: e.terme = comparaison >= 0 ? Vrai : Faux; break;
    default: SignalerErreur(1602, TitrePosition(d.positionOp, q)); break;
    }
}

void LireTermeDonnees(QChar selecteur, Evaluation& e)
{
    const QString& q = e.q;
    int& pos = PositionRequete;
    const int genre = selecteur.digitValue();
    if (genre != 5) {
        AppliquerDonnees(ParserDonnees(genre, q, pos), q, e);
        return;
    }
    ValeursRequete[0] = 2;
    if (Car(q, pos) == u'"') {
        const qsizetype fin = q.indexOf(QStringLiteral("\""), pos);   // pos is the quote; search after it
        NomFichierAnnexe = fin < 0 ? q.mid(pos) : q.mid(pos, fin - pos);
        pos = fin < 0 ? int(q.size()) + 1 : int(fin) + 2;
    }
    for (int i = 0; i < 4; ++i) ValeursRequete[size_t(i)] = ValEntier(Mid(q, pos + 2 * i, 2));
    pos += 8;
    const int L = ValeursRequete[0], C = ValeursRequete[1], H = ValeursRequete[2], D = ValeursRequete[3];
    LireLigneAnnexe(H);
    const QString champ =
        LigneFichierAnnexe == QStringLiteral("\u00FE") ? QString() : Mid(LigneFichierAnnexe, C + D, L);
    const QString literal = Mid(q, pos, L);
    pos += L;
    e.terme = champ == literal ? Vrai : Faux;
}

}  // namespace

namespace {

// What a code reads as: a sign, a house, a point or a technique (-99 / -1 where it is not one).
struct ClassementCode {
    int16_t signe = -99, maison = -1, point = -1, technique = -1;
    bool majuscules = false;   // a sign or house code typed in capitals
};

ClassementCode Classer(const QString& code)
{
    ClassementCode c;
    const QString majuscules = code.toUpper();
    if (const int16_t s = SC3::IndexDeCodeSigne(majuscules); s != -99) {
        c.signe = s;
        c.majuscules = code == majuscules;
    } else if (const int16_t m = SC3::IndexDeCodeMaison(majuscules); m != -1) {
        c.maison = m;
        c.majuscules = code == majuscules;
    } else if (const int16_t p = SC3::IndexDePoint(code); p != -1) {
        c.point = p;
    } else {
        c.technique = SC3::IndexDeCodeTechnique(code);
    }
    return c;
}

// The codes met since the engine was last reset, so that a script read once per chart of a file
// looks each of its codes up once. Forgotten at every reset of the engine and whenever the code
// tables of the text language are filled again.
QHash<QString, ClassementCode> gClassements;
uint32_t gGenerationClassements = 0;

}  // namespace

void OublierClassements()
{
    gClassements.clear();
    gGenerationClassements = GenerationAbreviations;
    OublierRequetesLues();
}

namespace {

// What a code reads as, looked up once.
ClassementCode ClassementDe(const QString& code)
{
    if (gGenerationClassements != GenerationAbreviations || gClassements.size() > 4096) OublierClassements();
    auto it = gClassements.constFind(code);
    if (it == gClassements.cend()) it = gClassements.insert(code, Classer(code));
    return it.value();
}

bool Classe(const ClassementCode& c) { return c.signe != -99 || c.maison != -1 || c.point != -1 || c.technique != -1; }

// Operand k takes what its code reads as.
void EcrireClassement(int k, const ClassementCode& c)
{
    const size_t n = static_cast<size_t>(k);
    SignesOperandes[n] = c.signe;
    MaisonsOperandes[n] = c.maison;
    PointsOperandes[n] = c.point;
    TechniquesOperandes[n] = c.technique;
    if (k == 0) CodeEnMajuscules = c.majuscules;
}

}  // namespace

int16_t ClasserCode(int k, const QString& code)
{
    const ClassementCode c = ClassementDe(code);
    EcrireClassement(k, c);
    return Classe(c) ? 0 : -1;
}


namespace {

// ---- Chart terms: their operands ---------------------------------------------------------------

bool ListeNombres(int16_t signe, int16_t maison, int16_t p)
{
    return signe == 12 || maison == 12 || p == 200 || (p >= 202 && p <= 206);
}

// One operand of a chart term as its text gives it.
struct OperandeLu {
    bool cite = false;              // a quoted text (point entry -3)
    QString texte;                  // the quoted text, or the numbers of a list
    QString code;
    ClassementCode classement;
    bool nombreSecond = false;      // the second operand is a number: NombreSecondOperande
    std::array<int16_t, 2> nombre{1000, 0};
    bool seuil = false;             // "FO0" and its threshold
    int16_t valeurSeuil = 0;
    bool erreurCode = false;
    QChar selecteur;
    int positionSelecteur = 0;
    bool liste = false;
};

// The operands of a chart term ("a" with its aspect code first).
struct OperandesLus {
    bool avecAspect = false;
    int16_t aspect = 0;
    int positionAspect = 0;
    std::array<OperandeLu, 2> operandes;
    // A fault the reading tells (an unknown aspect, code or chart selector).
    bool Faute() const
    {
        if (avecAspect && aspect == -99) return true;
        for (size_t k = 0; k < 2; ++k) {
            const int16_t s = Selecteur(operandes[k].selecteur);
            if (operandes[k].erreurCode || s < 0 || (k == 0 && s >= 2)) return true;
        }
        return false;
    }
};

// Reads the operands from `pos`. A quoted operand's list reading depends on what the operand read
// as before (its sign and house entries are left as they were).
OperandesLus ParserOperandes(const QString& q, int& pos, bool avecAspect)
{
    OperandesLus r;
    r.avecAspect = avecAspect;
    if (avecAspect) {
        r.aspect = SC3::IndexDeCodeAspect(Mid(q, pos, 3));
        r.positionAspect = pos;
        pos += 3;
    }
    for (int k = 0; k < 2; ++k) {
        OperandeLu& o = r.operandes[size_t(k)];
        const qsizetype fermante = Car(q, pos) == u'"' ? q.indexOf(u'"', pos) : -1;
        int16_t signe = SignesOperandes[size_t(k)], maison = MaisonsOperandes[size_t(k)], point = -3;
        if (fermante >= 0) {
            o.cite = true;
            o.texte = q.mid(pos - 1, fermante - (pos - 1) + 1);
            pos = int(fermante) + 2;
        } else {
            o.code = Mid(q, pos, 3);
            o.classement = ClassementDe(o.code);
            signe = o.classement.signe;
            maison = o.classement.maison;
            point = o.classement.point;
            bool accepte = Classe(o.classement);
            if (!accepte && k == 1) {
                const int rang = static_cast<int>(LettresCriteres.indexOf(o.code.left(1))) + 1;
                const double v = o.code.isEmpty() ? 0 : rang > 0 ? ValTexte(o.code.mid(1)) : ValTexte(o.code);
                o.nombreSecond = true;
                o.nombre = {v != 0 ? Sature(std::llround(std::clamp(v, -1.0e9, 1.0e9))) : int16_t(1000),
                            static_cast<int16_t>(rang > 0 && v != 0 ? rang : 0)};
                accepte = v != 0;
            }
            if (o.code == QLatin1String("D-1")) accepte = true;
            pos += 3;
            if (o.code == QLatin1String("FO0")) {
                o.seuil = true;
                o.valeurSeuil = Sature(ValEntier(Mid(q, pos, 3)));
                pos += 3;
            }
            o.erreurCode = !accepte;
        }
        o.selecteur = Car(q, pos);
        o.positionSelecteur = pos;
        ++pos;
        if (ListeNombres(signe, maison, point)) {
            o.liste = true;
            const int debut = pos;
            for (;;) {
                const QString paire = Mid(q, pos, 2);
                if (paire.size() < 2) break;
                if (paire == QLatin1String("00") || paire == QLatin1String("..") || Vb::Val(paire) != 0) pos += 2;
                else break;
            }
            o.texte = Mid(q, debut, pos - debut);
        }
    }
    return r;
}

// The operands read into the shared operand entries, each fault told as it comes.
void AppliquerOperandes(const OperandesLus& r, const QString& q)
{
    if (r.avecAspect) {
        AspectRequete = r.aspect;
        if (AspectRequete == -99) SignalerErreur(1600, TitrePosition(r.positionAspect, q));
    }
    NombreSecondOperande = {1000, 0};
    for (int k = 0; k < 2; ++k) {
        const OperandeLu& o = r.operandes[size_t(k)];
        TextesOperandes[size_t(k)].clear();
        if (o.cite) {
            TextesOperandes[size_t(k)] = o.texte;
            PointsOperandes[size_t(k)] = -3;
        } else {
            EcrireClassement(k, o.classement);
            if (o.nombreSecond) NombreSecondOperande = o.nombre;
            if (o.seuil) SeuilForceRequete = o.valeurSeuil;
            if (o.erreurCode) {
                ErreurCodeRequete = true;
                SignalerErreur(1599, o.code + u':' + q);
            }
        }
        int16_t s = Selecteur(o.selecteur);
        if (s < 0 || (k == 0 && s >= 2)) {
            SignalerErreur(1603, TitrePosition(o.positionSelecteur, q));
            s = 0;
        }
        SelecteursOperandes[size_t(k)] = s;
        if (o.liste) TextesOperandes[size_t(k)] = o.texte;
        if (PointsOperandes[size_t(k)] == -2) {
            QString t = QStringLiteral("\"");
            const int16_t slot = s == 0 ? 0 : 2;
            for (int16_t p = 0; p <= 9; ++p)
                if (FC::PointSelectionne(false, slot, p, 1)) t += SC3::CodeDePoint(p);
            TextesOperandes[size_t(k)] = t + u'"';
        }
    }
}

void LireOperandes(Evaluation& e, bool avecAspect)
{
    AppliquerOperandes(ParserOperandes(e.q, PositionRequete, avecAspect), e.q);
}

// The third operand of a midpoint term: its code and its chart.
struct TroisiemeLu {
    ClassementCode classement;
    int16_t selecteur = 0;
};

TroisiemeLu ParserTroisieme(const QString& q, int& pos)
{
    TroisiemeLu t;
    t.classement = ClassementDe(Mid(q, pos, 3));
    t.selecteur = Car(q, pos + 3) == u'^' ? 1 : 0;
    pos += 4;
    return t;
}

void AppliquerTroisieme(const TroisiemeLu& t)
{
    EcrireClassement(2, t.classement);
    SelecteursOperandes[2] = t.selecteur;
}

void LireTroisiemeOperande(Evaluation& e) { AppliquerTroisieme(ParserTroisieme(e.q, PositionRequete)); }

// ---- End of a query ----------------------------------------------------------------------------

void ActionsFinales(int16_t resultat)
{
    if (resultat == Faux) return;
    if ((CommandeCourante == 245 || CommandeCourante == 266)
        && (TableCriteres.Lire(kColonneY, 3) == 0 || ModeSelectionEtendue)) {
        const int n = NombreFinal(LigneScript);
        const int borne = static_cast<int>(VariablesScript.size()) - 1;
        if (n > 0 && n <= borne) VariablesScript[size_t(n)] += 1;
        if (!VariablesScript.empty()) VariablesScript[0] += 1;
    }
    if (CommandeCourante == 245) AjouterSelection();
}

}  // namespace

void SignalerErreur(int32_t texte, const QString& titre)
{
    const Messages::Reponse r = Messages::Afficher(Ressources::Texte(texte), titre, Messages::Boutons::OkAnnuler);
    FlagAbandon = r == Messages::Reponse::Annuler;
}

void CombinerValeur(int16_t connectif, bool& negation, int16_t& terme, int16_t& courante)
{
    if (negation) {
        terme = static_cast<int16_t>(~terme);
        negation = false;
    }
    switch (connectif) {
    case 0: case 2: terme = static_cast<int16_t>(terme & courante); break;
    case 1: terme = static_cast<int16_t>(terme | courante); break;
    case 3: terme = static_cast<int16_t>(terme ^ courante); break;
    default: break;
    }
    courante = terme;
}

int16_t NombreFinal(const QString& texte)
{
    qsizetype i = texte.size();
    while (i > 0 && texte[i - 1] >= u'0' && texte[i - 1] <= u'9') --i;
    if (i == texte.size()) return 0;
    return Sature(ValEntier(texte.mid(i)));
}

bool EstCodeListe(int16_t point) { return (point >= 200 && point <= 206) || point == -2 || point == -3; }

int16_t ValeurCritere(QChar lettre, int rangee)
{
    if (lettre == u'[') return ForceOuZero(static_cast<int16_t>(rangee - 1));
    if (lettre == u']') return RangPoint(rangee - 1);
    if (lettre == u'$') return Sature(std::lround(VariableOuNumero(rangee - 1 + DecalageVariables)));
    return TableCriteres.Lire(static_cast<int>(LettresTable.indexOf(lettre)), rangee);
}

namespace {

// The selection file last resolved: a run over a chart file writes every chart it selects to the
// same file, whose path is checked once (the checks read the links of every folder above it).
// Forgotten with the queries read, at every reset of the engine.
struct CheminSelection {
    QString nom, sousDossier, documents, chemin;
};
std::optional<CheminSelection> gCheminSelection;

QString CheminSortieSelection(const QString& nom, const QString& sousDossier, QString& erreur)
{
    erreur.clear();
    if (gCheminSelection && gCheminSelection->nom == nom && gCheminSelection->sousDossier == sousDossier
        && gCheminSelection->documents == DossierDocuments)
        return gCheminSelection->chemin;
    const QString chemin = CheminsScript::CheminEcriture(nom, sousDossier, erreur);
    if (chemin.isEmpty()) gCheminSelection.reset();
    else gCheminSelection = CheminSelection{nom, sousDossier, DossierDocuments, chemin};
    return chemin;
}

}  // namespace

bool AjouterSelection()
{
    const qsizetype guillemet = LigneScript.indexOf(u'"', std::max(PositionRequete - 1, 0));
    QString chemin;
    QString erreur;
    if (guillemet < 0) {
        chemin = CheminSortieSelection(FichierSortie, QString(), erreur);
    } else {
        const qsizetype fin = LigneScript.indexOf(u'"', guillemet + 1);
        const QString nom = LigneScript.mid(guillemet + 1, fin < 0 ? -1 : fin - guillemet - 1);
        if (nom.isEmpty()) return true;
        // The selection is a chart file of the chart folder: never a file of another kind there.
        if (!nom.trimmed().endsWith(QStringLiteral(".gam"), Qt::CaseInsensitive)) {
            Messages::Afficher(Ressources::TexteParametres(7872, {QStringLiteral("|1"), nom}),
                               Messages::TitreProgramme);
            return false;
        }
        chemin = CheminSortieSelection(nom, QStringLiteral("Velmor_Gam"), erreur);
    }
    if (chemin.isEmpty()) {
        if (!erreur.isEmpty()) Messages::Afficher(erreur, Messages::TitreProgramme);
        return false;
    }
    const bool ajout = NouveauFichierSortie != 1 && QFile::exists(chemin);
    const QByteArray ligne = Cp1252::Encoder(LigneCarteCourante) + "\r\n";
    // A file the selection starts anew keeps its old content in the backup folder first: a script
    // received from someone may name one of the user's chart files.
    if (!ajout && QFileInfo(chemin).isFile() &&
        !FichierUtilisateur::Copier(chemin, S0A::CheminSauvegarde(QFileInfo(chemin).fileName()), &erreur)) {
        FichierUtilisateur::SignalerEchec(chemin, erreur);
        FlagAbandon = true;
        return false;
    }
    // Checked like every write of a user file: on a full disk the user is told, the file keeps
    // its whole lines and the run stops.
    const bool ecrit = ajout
                           ? FichierUtilisateur::Ajouter(chemin, ligne, &erreur)
                           : FichierUtilisateur::Ecrire(chemin, ligne, &erreur) != FichierUtilisateur::Resultat::Echec;
    if (!ecrit) {
        FichierUtilisateur::SignalerEchec(chemin, erreur);
        FlagAbandon = true;
        return false;
    }
    if (!ajout) NouveauFichierSortie = 0;
    return true;
}

namespace {

enum class FamilleSelecteur { Aucune, Donnees, Carte, Critere };

FamilleSelecteur FamilleDuSelecteur(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'5') return FamilleSelecteur::Donnees;
    if ((u >= u'A' && u <= u'J') || (u >= u'Q' && u <= u'Z') || u == u'[' || u == u'$' || u == u']')
        return FamilleSelecteur::Critere;
    switch (u) {
    case u'a': case u'x': case u'd': case u'\u00FE': case u'v': case u's': case u'm': return FamilleSelecteur::Carte;
    default: return FamilleSelecteur::Aucune;
    }
}

// ---- Queries read once ---------------------------------------------------------------------------
//
// A script run over a chart file evaluates the same queries at every chart: each query is read
// once into its terms (the operands, codes, positions and connectives its text gives), and the
// later evaluations run the terms on the chart at hand. A query whose reading tells a fault, or
// whose reading depends on more than its text (the companion file of "5", a quoted operand), is
// read anew at every evaluation, faults told each time. What the codes read as belongs to the
// language's code tables: the read queries are forgotten with them.

struct TermeLu {
    QString prefixe;          // "(", "|" and ")" before the "@"
    bool arobase = true;      // false: the query ends in its prefix
    int positionPrefixe = 0;  // the position after the prefix (and its "@")
    QChar selecteur;
    FamilleSelecteur famille = FamilleSelecteur::Aucune;
    int positionTerme = 0;    // after the selector
    DonneesLues donnees;
    CritereLu critere;
    QString mot;              // "þ" and its word
    OperandesLus operandes;
    TroisiemeLu troisieme;
    int positionFinTerme = 0;
    bool fermante = false;    // a ")" follows
    QChar suivant;            // the character after the term (null at the end)
    int positionSuivante = 0; // after that character
    int16_t connectif = 0;
};

struct RequeteLue {
    bool valide = false;
    std::vector<TermeLu> termes;
};

RequeteLue LireRequete(const QString& q)
{
    RequeteLue r;
    const int longueur = static_cast<int>(q.size());
    int pos = 1;
    int profondeur = 0;
    bool fin = false;
    while (pos >= 1 && pos <= longueur && !fin) {
        TermeLu t;
        bool arobase = false;
        while (pos <= longueur) {
            const QChar c = q[pos - 1];
            ++pos;
            if (c == u'@') {
                arobase = true;
                break;
            }
            if (c != u'(' && c != u'|' && c != u')') return r;
            if (c == u'(') ++profondeur;
            t.prefixe += c;
        }
        t.positionPrefixe = pos;
        if (!arobase) {
            t.arobase = false;
            r.termes.push_back(std::move(t));
            break;
        }
        t.selecteur = Car(q, pos);
        ++pos;
        t.positionTerme = pos;
        t.famille = FamilleDuSelecteur(t.selecteur);
        switch (t.famille) {
        case FamilleSelecteur::Aucune: return r;
        case FamilleSelecteur::Donnees: {
            const int genre = t.selecteur.digitValue();
            if (genre == 5) return r;
            t.donnees = ParserDonnees(genre, q, pos);
            if (genre < 4 && !OperateurDonnees(t.donnees.op)) return r;
            break;
        }
        case FamilleSelecteur::Critere: t.critere = ParserCritere(t.selecteur, q, pos); break;
        case FamilleSelecteur::Carte: {
            const char16_t u = t.selecteur.unicode();
            if (u == u'\u00FE') {
                t.mot = Mid(q, pos, 3);
                pos += 3;
            } else if (u == u'a' || u == u'x' || u == u'v' || u == u's' || u == u'm') {
                t.operandes = ParserOperandes(q, pos, u == u'a');
                if (t.operandes.Faute() || t.operandes.operandes[0].cite || t.operandes.operandes[1].cite) return r;
                if (u == u'm') t.troisieme = ParserTroisieme(q, pos);
            }
            break;
        }
        }
        t.positionFinTerme = pos;
        if (Car(q, pos) == u')') {
            if (--profondeur < 0) return r;
            t.fermante = true;
            ++pos;
        }
        t.suivant = Car(q, pos);
        if (!t.suivant.isNull()) {
            ++pos;
            if (t.suivant == u':') {
                fin = true;
            } else {
                t.connectif = static_cast<int16_t>(NumeroOperateur(t.suivant));
                if (t.connectif < 1 || t.connectif > 10) return r;
            }
        }
        t.positionSuivante = pos;
        const bool derniere = t.suivant.isNull();
        r.termes.push_back(std::move(t));
        if (derniere) break;
    }
    r.valide = true;
    return r;
}

// The queries read, by their text.
QHash<QString, std::shared_ptr<const RequeteLue>> gRequetesLues;
uint32_t gGenerationRequetes = 0;

std::shared_ptr<const RequeteLue> RequeteLueDe(const QString& q)
{
    if (gGenerationRequetes != GenerationAbreviations || gRequetesLues.size() > 4096) {
        gRequetesLues.clear();
        gGenerationRequetes = GenerationAbreviations;
    }
    auto it = gRequetesLues.constFind(q);
    if (it == gRequetesLues.cend()) it = gRequetesLues.insert(q, std::make_shared<const RequeteLue>(LireRequete(q)));
    return it.value();
}

// The start of an evaluation of `requete`: read from its first character, nothing kept of a group.
Evaluation DebutEvaluation(const QString& requete)
{
    Evaluation e;
    e.q = requete;
    PositionRequete = 1;
    gCouranteSauvee = Faux;
    gNegationSauvee = false;
    return e;
}

// An opening parenthesis: the running value, connective and negation are kept for its end, and
// the group starts true.
void OuvrirParenthese(Evaluation& e)
{
    gCouranteSauvee = e.courante;
    gConnectifSauve = e.connectif;
    gNegationSauvee = e.negation;
    e.courante = Vrai;
    e.connectif = 0;
    e.negation = false;
    ++e.profondeur;
}

// The evaluation of a query read before: the same steps as the reading evaluation below.
int16_t EvaluerRequeteLue(const RequeteLue& r, const QString& requete)
{
    Evaluation e = DebutEvaluation(requete);
    const QString& q = e.q;
    int& pos = PositionRequete;
    const int longueur = static_cast<int>(q.size());
    for (const TermeLu& t : r.termes) {
        if (!(FC::TestInterruption() && pos >= 1 && pos <= longueur && SautScript == 0 && !e.fin)) break;
        for (const QChar c : t.prefixe) {
            if (c == u'(') OuvrirParenthese(e);
            else if (c == u'|') e.negation = true;
        }
        pos = t.positionPrefixe;
        if (!t.arobase) break;
        pos = t.positionTerme;
        switch (t.famille) {
        case FamilleSelecteur::Aucune: break;
        case FamilleSelecteur::Donnees: AppliquerDonnees(t.donnees, q, e); break;
        case FamilleSelecteur::Critere: AppliquerCritere(t.critere, e); break;
        case FamilleSelecteur::Carte: {
            const char16_t u = t.selecteur.unicode();
            if (u == u'\u00FE') {
                if (e.terme != Faux)
                    SautScript = t.mot == QLatin1String("END") ? 0 : t.mot == QLatin1String("FF.") ? 1 : -1;
            } else if (u == u'a' || u == u'x') {
                AppliquerOperandes(t.operandes, q);
                TestsCarte::PreparerSecondMoment();
                e.terme = TestsCarte::EvaluerTermeAspect(u == u'a' ? 1 : 2);
            } else if (u == u'v' || u == u's') {
                AppliquerOperandes(t.operandes, q);
                TestsCarte::PreparerSecondMoment();
                e.terme = TestsCarte::ScoresSignesMaisons();
            } else if (u == u'm') {
                AppliquerOperandes(t.operandes, q);
                AppliquerTroisieme(t.troisieme);
                TestsCarte::PreparerSecondMoment();
                e.terme = TestsCarte::TesterMilieu() ? Vrai : Faux;
            }
            break;
        }
        }
        pos = t.positionFinTerme;
        if (SautScript != 0) return e.terme;
        CombinerValeur(e.connectif, e.negation, e.terme, e.courante);
        if (t.fermante) {
            --e.profondeur;
            e.courante = gCouranteSauvee;
            CombinerValeur(gConnectifSauve, gNegationSauvee, e.terme, e.courante);
        }
        pos = t.positionSuivante;
        if (t.suivant.isNull()) break;
        if (t.suivant == u':') e.fin = true;
        else e.connectif = t.connectif;
    }
    if (e.fin) ActionsFinales(e.terme);
    return e.terme;
}

}  // namespace

void OublierRequetesLues()
{
    gRequetesLues.clear();
    gCheminSelection.reset();
    gGenerationRequetes = GenerationAbreviations;
}

int16_t EvaluerRequete(const QString& requete)
{
    if (RequetesLues) {
        const std::shared_ptr<const RequeteLue> lue = RequeteLueDe(requete);
        if (lue->valide) return EvaluerRequeteLue(*lue, requete);
    }
    Evaluation e = DebutEvaluation(requete);
    const QString& q = e.q;
    int& pos = PositionRequete;
    const int longueur = static_cast<int>(q.size());
    while (FC::TestInterruption() && pos >= 1 && pos <= longueur && SautScript == 0 && !e.fin) {
        // The prefix up to "@".
        bool arobase = false;
        while (!e.fin && pos <= longueur && FC::TestInterruption()) {
            const QChar c = q[pos - 1];
            ++pos;
            if (c == u'@') {
                arobase = true;
                break;
            }
            if (c == u'(') {
                OuvrirParenthese(e);
            } else if (c == u'|') {
                e.negation = true;
            } else if (c != u')') {
                SignalerErreur(1596, q);
                e.fin = true;
            }
        }
        if (!arobase) break;
        // The selector and the term.
        const QChar selecteur = Car(q, pos);
        ++pos;
        // The selector's family: entered data "0".."5", chart terms "axdþvsm", flags "A".."J",
        // values "Q".."Z", "[", "$", "]" (a switch: this runs for every term of every chart).
        const FamilleSelecteur famille = FamilleDuSelecteur(selecteur);
        if (famille == FamilleSelecteur::Aucune) {
            SignalerErreur(1587, TitrePosition(pos - 1, q));
        } else if (famille == FamilleSelecteur::Donnees) {
            LireTermeDonnees(selecteur, e);
        } else if (famille == FamilleSelecteur::Critere) {
            LireCritere(selecteur, e);
        } else if (selecteur == u'\u00FE') {
            if (e.terme != Faux) {
                const QString mot = Mid(q, pos, 3);
                SautScript = mot == QLatin1String("END") ? 0 : mot == QLatin1String("FF.") ? 1 : -1;
            }
            pos += 3;
        } else if (selecteur == u'a' || selecteur == u'x') {
            LireOperandes(e, selecteur == u'a');
            TestsCarte::PreparerSecondMoment();
            e.terme = TestsCarte::EvaluerTermeAspect(selecteur == u'a' ? 1 : 2);
        } else if (selecteur == u'v' || selecteur == u's') {
            LireOperandes(e, false);
            TestsCarte::PreparerSecondMoment();
            e.terme = TestsCarte::ScoresSignesMaisons();
        } else if (selecteur == u'm') {
            LireOperandes(e, false);
            LireTroisiemeOperande(e);
            TestsCarte::PreparerSecondMoment();
            e.terme = TestsCarte::TesterMilieu() ? Vrai : Faux;
        }
        // "d" reads nothing and keeps the term value.
        if (SautScript != 0) return e.terme;
        CombinerValeur(e.connectif, e.negation, e.terme, e.courante);
        if (Car(q, pos) == u')') {
            if (--e.profondeur < 0) SignalerErreur(1604, TitrePosition(pos, q));
            e.courante = gCouranteSauvee;
            CombinerValeur(gConnectifSauve, gNegationSauvee, e.terme, e.courante);
            ++pos;
        }
        const QChar suivant = Car(q, pos);
        if (suivant.isNull()) break;
        ++pos;
        if (suivant == u':') {
            e.fin = true;
        } else {
            e.connectif = static_cast<int16_t>(NumeroOperateur(suivant));
            if (e.connectif < 1 || e.connectif > 10) {
                SignalerErreur(1605, TitrePosition(pos - 1, q));
                e.connectif = 0;
            }
        }
    }
    if (e.fin) ActionsFinales(e.terme);
    return e.terme;
}

}  // namespace SC2

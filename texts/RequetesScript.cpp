#include "texts/RequetesScript.h"
#include "techniques/Forces.h"

#include "core/CartesSlots.h"
#include "core/Cp1252.h"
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
#include "texts/TestsCarteScript.h"

#include <QDir>
#include <QHash>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <cmath>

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
                RotationSecteurs = 375.0 - LongitudePoint[size_t(SlotCourant)][size_t(valeur)];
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

void LireCritere(QChar lettre, Evaluation& e)
{
    const QString& q = e.q;
    int& pos = PositionRequete;
    // The target row, or none after "=".
    int cible = -1;
    if (Car(q, pos) == u'=') {
        ++pos;
    } else {
        cible = ValEntier(Mid(q, pos, 3));
        pos += 3;
    }
    const int colonne = static_cast<int>(LettresTable.indexOf(lettre));
    if (colonne >= 0 && colonne < kColonneQ) {
        // A flag: assigned after "=", else tested.
        const OperandeCritere o = LireOperandeCritere(q, pos, 2);
        const int rangee = o.nombre;
        if (e.connectif == 4) TableCriteres.Ecrire(colonne, rangee, e.terme);
        else e.terme = TableCriteres.Lire(colonne, rangee) != 0 ? Vrai : Faux;
        return;
    }
    const OperandeCritere a = LireOperandeCritere(q, pos, 2);
    int op = NumeroOperateur(Car(q, pos));
    if (op == 4) op = 11;
    ++pos;
    const int chiffres = (op == 6 && Car(q, pos + 2).isDigit()) ? 3 : 2;
    const OperandeCritere b = LireOperandeCritere(q, pos, chiffres);
    e.terme = Vrai;
    const bool lignes = a.genre == OperandeCritere::Genre::RefCourante || b.genre == OperandeCritere::Genre::RefCourante;
    const int premiere = lignes ? 1 : a.nombre;
    const int derniere = lignes ? 12 : a.nombre;
    for (int r = premiere; r <= derniere; ++r) {
        const int16_t v1 = ValeurOperande(a, r);
        const int16_t v2 = ValeurOperande(b, r);
        if (e.connectif < 0 || e.connectif > 4) continue;   // a connective that forbids the criterion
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
        default: operateur = 0; resultat = 0; break;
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
        FlagAbandon = true;
        return;
    }
    QByteArray l = gAnnexe.readLine(64 * 1024);
    while (l.endsWith('\n') || l.endsWith('\r')) l.chop(1);
    LigneFichierAnnexe = Cp1252::Decoder(l);
}

QString ChampCourt(const QString& champ) { return (RTrim(champ) + QStringLiteral("..")).left(2); }

void LireTermeDonnees(QChar selecteur, Evaluation& e)
{
    const QString& q = e.q;
    int& pos = PositionRequete;
    ValeursRequete[0] = 2;
    QString literal;
    bool cite = false;
    const int genre = selecteur.digitValue();
    if ((genre == 4 || genre == 5) && Car(q, pos) == u'"') {
        cite = true;
        const QString fermeture = genre == 4 ? QStringLiteral("\"\"\"") : QStringLiteral("\"");
        const qsizetype fin = q.indexOf(fermeture, pos);   // pos is the quote; search after it
        const QString texte = fin < 0 ? q.mid(pos) : q.mid(pos, fin - pos);
        if (genre == 4) {
            literal = texte;
            ValeursRequete[0] = static_cast<int32_t>(texte.size());
            pos = fin < 0 ? int(q.size()) + 1 : int(fin) + 1 + int(fermeture.size());
        } else {
            NomFichierAnnexe = texte;
            pos = fin < 0 ? int(q.size()) + 1 : int(fin) + 2;
        }
    }
    if (genre == 5) {
        for (int i = 0; i < 4; ++i) ValeursRequete[size_t(i)] = ValEntier(Mid(q, pos + 2 * i, 2));
        pos += 8;
        const int L = ValeursRequete[0], C = ValeursRequete[1], H = ValeursRequete[2], D = ValeursRequete[3];
        LireLigneAnnexe(H);
        const QString champ = LigneFichierAnnexe == QStringLiteral("\u00FE") ? QString() : Mid(LigneFichierAnnexe, C + D, L);
        literal = Mid(q, pos, L);
        pos += L;
        e.terme = champ == literal ? Vrai : Faux;
        return;
    }
    int op = 0;
    int positionOp = pos;
    if (!cite) {
        op = NumeroOperateur(Car(q, pos));
        ++pos;
        literal = Mid(q, pos, ValeursRequete[0]);
        pos += static_cast<int>(ValeursRequete[0]);
    }
    const Complements& c = ComplementsSlot[0];
    if (genre == 4) {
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
    const QString champ = genre == 0 ? ChampCourt(c.Sexe.left(1))
                          : ChampCourt(genre == 1 ? c.Codage1 : genre == 2 ? c.Codage2 : c.Codage3);
    const int comparaison = QString::compare(champ, literal);
    switch (op) {
    case 4: case 11: e.terme = comparaison == 0 ? Vrai : Faux; break;
    case 12: e.terme = comparaison != 0 ? Vrai : Faux; break;
    case 13: e.terme = comparaison < 0 ? Vrai : Faux; break;
    case 14: e.terme = comparaison > 0 ? Vrai : Faux; break;
    case 15: e.terme = comparaison <= 0 ? Vrai : Faux; break;
    case 16: e.terme = comparaison >= 0 ? Vrai : Faux; break;
    default: SignalerErreur(1602, TitrePosition(positionOp, q)); break;
    }
}

// ---- Chart terms: their operands ---------------------------------------------------------------

bool ListeNombres(int k)
{
    const int16_t p = PointsOperandes[size_t(k)];
    return SignesOperandes[size_t(k)] == 12 || MaisonsOperandes[size_t(k)] == 12 || p == 200 || (p >= 202 && p <= 206);
}

void LireOperandes(Evaluation& e, bool avecAspect)
{
    const QString& q = e.q;
    int& pos = PositionRequete;
    if (avecAspect) {
        AspectRequete = SC3::IndexDeCodeAspect(Mid(q, pos, 3));
        if (AspectRequete == -99) SignalerErreur(1600, TitrePosition(pos, q));
        pos += 3;
    }
    NombreSecondOperande = {1000, 0};
    for (int k = 0; k < 2; ++k) {
        TextesOperandes[size_t(k)].clear();
        const qsizetype fermante = Car(q, pos) == u'"' ? q.indexOf(u'"', pos) : -1;
        if (fermante >= 0) {
            TextesOperandes[size_t(k)] = q.mid(pos - 1, fermante - (pos - 1) + 1);
            PointsOperandes[size_t(k)] = -3;
            pos = int(fermante) + 2;
        } else {
            const QString code = Mid(q, pos, 3);
            bool accepte = ClasserCode(k, code) == 0;
            if (!accepte && k == 1) {
                const int rang = static_cast<int>(LettresCriteres.indexOf(code.left(1))) + 1;
                const double v = code.isEmpty() ? 0 : rang > 0 ? ValTexte(code.mid(1)) : ValTexte(code);
                NombreSecondOperande = {v != 0 ? Sature(std::llround(std::clamp(v, -1.0e9, 1.0e9))) : int16_t(1000),
                                        static_cast<int16_t>(rang > 0 && v != 0 ? rang : 0)};
                accepte = v != 0;
            }
            if (code == QLatin1String("D-1")) accepte = true;
            pos += 3;
            if (code == QLatin1String("FO0")) {
                SeuilForceRequete = Sature(ValEntier(Mid(q, pos, 3)));
                pos += 3;
            }
            if (!accepte) {
                ErreurCodeRequete = true;
                SignalerErreur(1599, code + u':' + q);
            }
        }
        int16_t s = Selecteur(Car(q, pos));
        if (s < 0 || (k == 0 && s >= 2)) {
            SignalerErreur(1603, TitrePosition(pos, q));
            s = 0;
        }
        SelecteursOperandes[size_t(k)] = s;
        ++pos;
        if (ListeNombres(k)) {
            const int debut = pos;
            for (;;) {
                const QString paire = Mid(q, pos, 2);
                if (paire.size() < 2) break;
                if (paire == QLatin1String("00") || paire == QLatin1String("..") || Vb::Val(paire) != 0) pos += 2;
                else break;
            }
            TextesOperandes[size_t(k)] = Mid(q, debut, pos - debut);
        }
        if (PointsOperandes[size_t(k)] == -2) {
            QString t = QStringLiteral("\"");
            const int16_t slot = s == 0 ? 0 : 2;
            for (int16_t p = 0; p <= 9; ++p)
                if (FC::PointSelectionne(false, slot, p, 1)) t += SC3::CodeDePoint(p);
            TextesOperandes[size_t(k)] = t + u'"';
        }
    }
}

void LireTroisiemeOperande(Evaluation& e)
{
    int& pos = PositionRequete;
    ClasserCode(2, Mid(e.q, pos, 3));
    SelecteursOperandes[2] = Car(e.q, pos + 3) == u'^' ? 1 : 0;
    pos += 4;
}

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
}

int16_t ClasserCode(int k, const QString& code)
{
    const size_t n = static_cast<size_t>(k);
    if (gGenerationClassements != GenerationAbreviations || gClassements.size() > 4096) OublierClassements();
    auto it = gClassements.constFind(code);
    if (it == gClassements.cend()) it = gClassements.insert(code, Classer(code));
    const ClassementCode& c = it.value();
    SignesOperandes[n] = c.signe;
    MaisonsOperandes[n] = c.maison;
    PointsOperandes[n] = c.point;
    TechniquesOperandes[n] = c.technique;
    if (k == 0) CodeEnMajuscules = c.majuscules;
    return c.signe != -99 || c.maison != -1 || c.point != -1 || c.technique != -1 ? 0 : -1;
}

bool EstCodeListe(int16_t point) { return (point >= 200 && point <= 206) || point == -2 || point == -3; }

int16_t ValeurCritere(QChar lettre, int rangee)
{
    if (lettre == u'[') return ForceOuZero(static_cast<int16_t>(rangee - 1));
    if (lettre == u']') return RangPoint(rangee - 1);
    if (lettre == u'$') return Sature(std::lround(VariableOuNumero(rangee - 1 + DecalageVariables)));
    return TableCriteres.Lire(static_cast<int>(LettresTable.indexOf(lettre)), rangee);
}

bool AjouterSelection()
{
    const qsizetype guillemet = LigneScript.indexOf(u'"', std::max(PositionRequete - 1, 0));
    QString chemin;
    QString erreur;
    if (guillemet < 0) {
        chemin = CheminsScript::CheminEcriture(FichierSortie, QString(), erreur);
    } else {
        const qsizetype fin = LigneScript.indexOf(u'"', guillemet + 1);
        const QString nom = LigneScript.mid(guillemet + 1, fin < 0 ? -1 : fin - guillemet - 1);
        if (nom.isEmpty()) return true;
        chemin = CheminsScript::CheminEcriture(nom, QStringLiteral("Velmor_Gam"), erreur);
    }
    if (chemin.isEmpty()) {
        if (!erreur.isEmpty()) Messages::Afficher(erreur, Messages::TitreProgramme);
        return false;
    }
    QFile f(chemin);
    const bool ajout = NouveauFichierSortie != 1 && f.exists();
    if (!f.open(ajout ? (QIODevice::WriteOnly | QIODevice::Append) : QIODevice::WriteOnly)) {
        Messages::Afficher(f.errorString(), chemin);
        return false;
    }
    if (!ajout) NouveauFichierSortie = 0;
    f.write(Cp1252::Encoder(LigneCarteCourante) + "\r\n");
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

}  // namespace

int16_t EvaluerRequete(const QString& requete)
{
    Evaluation e;
    e.q = requete;
    const QString& q = e.q;
    int& pos = PositionRequete;
    pos = 1;
    gCouranteSauvee = Faux;
    gNegationSauvee = false;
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
                gCouranteSauvee = e.courante;
                gConnectifSauve = e.connectif;
                gNegationSauvee = e.negation;
                e.courante = Vrai;
                e.connectif = 0;
                e.negation = false;
                ++e.profondeur;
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

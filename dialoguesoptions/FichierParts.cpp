#include "dialoguesoptions/FichierParts.h"

#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/OptionsVoisins.h"
#include "texts/Abreviations.h"
#include "core/EntierSur.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace FichierParts {

namespace {

const QString kInMundo = QStringLiteral("In Mundo ");

bool EstCommentaire(const QString& ligne) { return ligne.startsWith(u'\''); }

bool EstDonnees(const QString& ligne)
{
    const qsizetype virgule = ligne.indexOf(u',');
    return !EstCommentaire(ligne) && virgule > 0;
}

// The code of an older numeric factor, empty when the number names nothing.
QString CodeNumerique(int n, const Dictionnaire& d)
{
    if (n >= 0 && n <= 46) {
        const int16_t p = d.convertirIndexPoint ? d.convertirIndexPoint(int16_t(n)) : int16_t(n);
        return p >= 0 && p <= 46 && d.codePoint ? d.codePoint(p) : QString();
    }
    if (n >= 101 && n <= 112) return d.codeMaison ? d.codeMaison(int16_t(n - 100)) : QString();
    // The Part of Spirit and the Part of Fortune (chart point 16) as the program computes them.
    if (n == 200) return QStringLiteral("ESP");
    if (n == 201) return d.codePoint ? d.codePoint(16) : QString();
    return {};
}

Facteur LireFacteur(QString t, int position, bool ancien, const Dictionnaire& d)
{
    Facteur f;
    t = t.trimmed();
    if (t.startsWith(kInMundo, Qt::CaseInsensitive)) {
        f.inMundo = true;
        t = t.mid(kInMundo.size()).trimmed();
    }
    if (t.startsWith(u'-')) {
        f.inverse = true;
        t = t.mid(1);
    }
    // Everything up to the mark goes with it: a code holds neither "$" nor "^".
    const qsizetype dollar = t.lastIndexOf(u'$');
    if (dollar >= 0) {
        f.diurne = true;
        t = t.mid(dollar + 1);
    }
    const qsizetype chapeau = t.lastIndexOf(u'^');
    if (chapeau >= 0) {
        f.maitre = true;
        t = t.mid(chapeau + 1);
    }
    // What is left names the factor: marks repeated there mean nothing more.
    for (t = t.trimmed(); t.startsWith(u'-') || t.startsWith(kInMundo, Qt::CaseInsensitive); t = t.trimmed())
        t = t.mid(t.startsWith(u'-') ? 1 : kInMundo.size());
    if (t.contains(u'#')) {
        f.litteral = t;
        return f;
    }
    if (ancien) {
        // The third and fifth factors are subtracted unless marked.
        if (position == 2 || position == 4) f.inverse = !f.inverse;
        f.code = CodeNumerique(Vb::EntierTronque<int>(Vb::Val(t)), d);
        if (f.code.isEmpty()) f = Facteur{};
        return f;
    }
    f.code = t;
    return f;
}

}  // namespace

Dictionnaire DictionnaireProgramme()
{
    // The points' codes are the three-letter abbreviations of the text language; before any table
    // has asked for them they are not loaded yet, and every point of a part would read as nothing.
    OptionsVoisins::Appeler(OptionsVoisins::services.InitAbreviationsSiVides);
    Dictionnaire d;
    d.codePoint = [](int16_t p) { return GestionShowTextes::CodeDePoint(p).trimmed(); };
    d.codeMaison = &GestionShowTextes::CodeMaisonTexte;
    d.convertirIndexPoint = &Voisin::ConvertirIndexPoint;
    return d;
}

Part LirePart(const QString& ligne, bool ancien, const Dictionnaire& d)
{
    Part p;
    const QStringList champs = ligne.split(u',');
    QString nom = champs.value(0);
    if (nom.startsWith(u'!')) {
        p.affichee = false;
        nom = nom.mid(1);
    }
    // The older form's operand count; a name made of that digit alone stays a name.
    if (ancien && nom.size() > 1 && nom.back() >= u'1' && nom.back() <= u'9') nom.chop(1);
    p.nom = nom;
    for (qsizetype i = 1; i < champs.size(); ++i) {
        if (champs[i].trimmed().isEmpty()) continue;
        const Facteur f = LireFacteur(champs[i], int(i - 1), ancien, d);
        if (!f.vide()) p.facteurs.push_back(f);
    }
    // In mundo belongs to the first factor, the day/night swap never does.
    for (size_t k = 0; k < p.facteurs.size(); ++k) {
        if (k > 0) p.facteurs[k].inMundo = false;
        else p.facteurs[k].diurne = false;
    }
    return p;
}

QString EcrireLigne(const Part& p)
{
    QString l = (p.affichee ? QString() : QStringLiteral("!")) + p.nom;
    int position = 0;
    for (const Facteur& f : p.facteurs) {
        if (f.vide()) continue;
        l += u',';
        if (position == 0 && f.inMundo) l += kInMundo;
        if (f.inverse) l += u'-';
        if (position > 0 && f.diurne) l += u'$';
        if (f.maitre) l += u'^';
        l += f.code.isEmpty() ? f.litteral : f.code;
        ++position;
    }
    // A part without any factor keeps its comma, so that it stays a part of the file.
    if (position == 0) l += u',';
    return l;
}

Fichier Lire(const QStringList& lignes, bool ancien, const Dictionnaire& d)
{
    Fichier f;
    for (const QString& brute : lignes) {
        const QString ligne = QString(brute).remove(u'\r');
        if (EstCommentaire(ligne)) {
            f.commentaires.back() << ligne;
            continue;
        }
        if (!EstDonnees(ligne)) continue;
        // A remark after the factors ("'" on) stays, as a comment line before its part: the
        // factors themselves must stay codes the tables can read. An apostrophe of the name
        // ("Part de l'Esprit") is no remark.
        const qsizetype remarque = ligne.indexOf(u'\'', ligne.indexOf(u','));
        if (remarque > 0) f.commentaires.back() << ligne.mid(remarque).trimmed();
        f.parts.push_back(LirePart(remarque > 0 ? ligne.left(remarque) : ligne, ancien, d));
        f.commentaires.emplace_back();
    }
    return f;
}

void Ajouter(Fichier& f, const Part& p)
{
    if (f.commentaires.size() < f.parts.size() + 1) f.commentaires.resize(f.parts.size() + 1);
    f.parts.push_back(p);
    f.commentaires.insert(f.commentaires.end() - 1, QStringList());
}

void Supprimer(Fichier& f, size_t i)
{
    if (i >= f.parts.size()) return;
    if (f.commentaires.size() < f.parts.size() + 1) f.commentaires.resize(f.parts.size() + 1);
    f.commentaires[i + 1] = f.commentaires[i] + f.commentaires[i + 1];
    f.commentaires.erase(f.commentaires.begin() + qsizetype(i));
    f.parts.erase(f.parts.begin() + qsizetype(i));
}

QStringList Ecrire(const Fichier& f)
{
    QStringList r;
    for (size_t i = 0; i < f.parts.size(); ++i) {
        if (i < f.commentaires.size()) r << f.commentaires[i];
        r << EcrireLigne(f.parts[i]);
    }
    if (f.commentaires.size() > f.parts.size()) r << f.commentaires.back();
    return r;
}

QString CheminUtilisateur(bool figures)
{
    return DossierDocuments + QStringLiteral("Velmor_Options/") +
           (figures ? QStringLiteral("UrFigU.dat") : QStringLiteral("PartsU.dat"));
}

QString CheminDefaut(bool figures)
{
    return Dossiers::CheminSansCasse(DossierProgramme, (figures ? QStringLiteral("UrFig") : QStringLiteral("Parts")) +
                                                           CodeLangueTexte + QStringLiteral(".dat"));
}

Fichier Charger(bool figures, const Dictionnaire& d, bool* defaut)
{
    const QString utilisateur = CheminUtilisateur(figures);
    const bool parDefaut = !QFileInfo(utilisateur).isFile();
    if (defaut) *defaut = parDefaut;
    QFile fichier(parDefaut ? CheminDefaut(figures) : utilisateur);
    if (!fichier.open(QIODevice::ReadOnly)) return {};
    const QString texte = Cp1252::Decoder(fichier.readAll());
    return Lire(texte.split(u'\n'), parDefaut && !figures, d);
}

bool Enregistrer(bool figures, const Fichier& f, QString* erreur)
{
    QSaveFile fichier(CheminUtilisateur(figures));
    if (!fichier.open(QIODevice::WriteOnly)) {
        if (erreur) *erreur = fichier.errorString();
        return false;
    }
    for (const QString& ligne : Ecrire(f)) fichier.write(Cp1252::Encoder(ligne + QStringLiteral("\r\n")));
    if (!fichier.commit()) {
        if (erreur) *erreur = fichier.errorString();
        return false;
    }
    return true;
}

}  // namespace FichierParts

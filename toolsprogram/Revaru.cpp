/*
 * Holds the logic of the tools program apart from its windows: the command line, the language
 * setting, the interface texts, and the start of the main program or its uninstaller. The command
 * line is split at the point DebutDossier finds: LireLigneCommande takes the folder from there on,
 * and InitLangue looks for language switches only before it. Paths are built through
 * AvecSeparateur, so callers may pass folders with or without a final separator. The start
 * functions check their input and return false rather than report an error.
 */
#include "toolsprogram/Revaru.h"

#include "core/Lanceurs.h"
#include "core/LangueEnvironnement.h"
#include "core/RegKeys.h"
#include "core/Vb.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#ifndef Q_OS_WIN
#include <grp.h>
#include <unistd.h>
#endif

#include <vector>

namespace Revaru {

namespace {

const QString kNomOption = QStringLiteral("Language");

// Where the folder of the command line starts: a Windows folder at the character before the
// first ":\"; a Linux folder at the first word that begins with "/" and is not a language
// switch. -1 without a folder.
qsizetype DebutDossier(const QString& ligne)
{
    // In "7 C:\Velmor" the mark ":\" is at 3, so the folder starts at 2, on the drive letter. A
    // mark at 0 has no letter before it and is not taken.
    const qsizetype deuxPoints = ligne.indexOf(QStringLiteral(":\\"));
    if (deuxPoints >= 1) return deuxPoints - 1;
    // A slash counts only at the start of the line or after white space. In "/FR /opt/velmor" the
    // first word is skipped as a switch and the result is 4; the captured group leaves out the
    // space before the word.
    static const QRegularExpression kMot(QStringLiteral("(?:^|\\s)(/\\S*)"));
    for (auto it = kMot.globalMatch(ligne); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString mot = m.captured(1).toUpper();
        if (mot == u"/FR" || mot == u"/US" || mot == u"/IT" || mot == u"/SP") continue;
        return m.capturedStart(1);
    }
    return -1;
}

QString AvecSeparateur(QString dossier)
{
    if (!dossier.endsWith(u'/') && !dossier.endsWith(u'\\')) dossier += u'/';
    return dossier;
}

}  // namespace

LigneCommande LireLigneCommande(const QString& ligne)
{
    LigneCommande l;
    const QString t = ligne.trimmed();
    // The mode is read only when the line begins with a digit, or with a sign or point that has
    // something after it; otherwise l.mode keeps its initial value. "7 /opt/velmor" gives mode 7.
    if (!t.isEmpty() &&
        (t.at(0).isDigit() || ((t.at(0) == u'-' || t.at(0) == u'.' || t.at(0) == u'+') && t.size() > 1)))
        l.mode = Vb::CInt(Vb::Val(t));
    const qsizetype debut = DebutDossier(ligne);
    // The folder runs to the end of the line, so it may contain spaces, and the mode and switches
    // have to stand before it.
    if (debut >= 0) l.dossier = ligne.mid(debut).trimmed();
    return l;
}

QString DossierProgramme(const QString& dossierExecutable, const QString& dossierLigne)
{
    // A folder given on the line wins; the executable's own folder is only the fallback.
    if (!dossierLigne.isEmpty()) return AvecSeparateur(dossierLigne);
    QString d = QDir::cleanPath(dossierExecutable);
    // "/opt/velmor/Revaru" loses its last six characters and becomes "/opt/velmor/". The test is
    // case-sensitive and on the ending alone, and a path that is just "Revaru" stays whole.
    if (d.right(6) == QLatin1String("Revaru") && d.size() > 6) d.chop(6);
    return AvecSeparateur(d);
}

QString ProgrammePrincipal(const QString& dossierProgramme)
{
#ifdef Q_OS_WIN
    return AvecSeparateur(dossierProgramme) + QStringLiteral("Qor11.exe");
#else
    return AvecSeparateur(dossierProgramme) + QStringLiteral("Qor11");
#endif
}

int16_t LangueStockee()
{
    // An older version stored the setting as "language": read once under its one spelling.
    RegKeys::RenommerOption(QStringLiteral("language"), kNomOption);
    const QString v = RegKeys::LireOption(kNomOption).trimmed().toUpper();
    const double n = Vb::Val(v);
    if (n > 0) return Vb::CInt(n);
    static const char* const kCodes[] = {"XX", "FR", "US", "IT", "SP", "DE", "AR"};
    // "XX" fills index 0 so that a code's index is its language number: "FR" gives 1 and "AR"
    // gives 6. Zero is left to mean that nothing usable is stored.
    for (int16_t i = 1; i < 7; ++i)
        if (v == QLatin1String(kCodes[i])) return i;
    return 0;
}

int16_t LangueProposee()
{
    const int16_t stockee = LangueStockee();
    // LangueStockee can also return 5 or 6, but only 1 to 4 are proposed; with "DE" stored the
    // environment's language is used, or 2 when that is 0.
    if (stockee > 0 && stockee <= 4) return stockee;
    const int16_t environnement = LangueSysteme::LangueEnvironnement();
    return environnement != 0 ? environnement : int16_t{2};
}

bool StockerLangue(int16_t langue)
{
    return RegKeys::EcrireRegistre(RegKeys::Racine::HKEY_CURRENT_USER, RegKeys::kCleOptions, kNomOption,
                                   QString::number(langue));
}

int16_t InitLangue(const QString& ligne)
{
    int16_t langue = LangueStockee();
    // A folder on the line is a path, not switches ("/srv/spool" holds no Spanish switch).
    QString commutateurs = ligne;
    const qsizetype debut = DebutDossier(ligne);
    if (debut >= 0) commutateurs.truncate(debut);
    commutateurs = commutateurs.trimmed().toUpper();
    // Without a switch the stored number is returned unchanged, which is 0 when nothing is stored.
    if (commutateurs.isEmpty()) return langue;
    static const struct { const char* code; int16_t langue; } kCommutateurs[] = {
        {"/FR", 1}, {"/US", 2}, {"/IT", 3}, {"/SP", 4}};
    // The loop does not stop at the first match, so the last match in table order wins, whatever
    // the order on the line: "/IT /FR" stores 1, then 3, and returns 3.
    for (const auto& c : kCommutateurs)
        if (commutateurs.contains(QLatin1String(c.code))) {
            langue = c.langue;
            StockerLangue(langue);
        }
    return langue;
}

// The strings fill the members of Textes by position, so each language must list them in the same
// order as the structure.
Textes TextesLangue(int16_t langue)
{
    switch (langue) {
    case 1:
        return {
            QStringLiteral("Velmor Revaru"),
            QStringLiteral("Quitter"),
            QStringLiteral("Télécharger la mise à jour."),
            QStringLiteral("Désinstaller le programme"),
            QStringLiteral("Langue"),
            QStringLiteral("Quitter votre programme astrologique s'il est en cours de fonctionnement."),
            QStringLiteral(
                "Connecter votre ordinateur au réseau Internet si cette connection ne se fait pas automatiquement."),
            QStringLiteral("Continuer ?"),
            QStringLiteral("La mise à jour du programme n'a pas pu être réalisée."),
            QStringLiteral("Le logiciel ne peut accéder au programme de désinstallation"),
            QStringLiteral("Téléchargement...")};
    case 3:
        return {QStringLiteral("VELMOR Utilità"), QStringLiteral("Esci"), QStringLiteral("Scaricare l'aggiornamento."),
                QStringLiteral("Disinstallare il programma"), QStringLiteral("Lingua"),
                QStringLiteral("Abbandonate il programma astrologico se sta in funzione."),
                QStringLiteral("Se la connessione Internet non si fa automaticamente, farlo manualmente."),
                QStringLiteral("Continuare ?"),
                QStringLiteral("L'aggiornamento non è possibile (problema con la connessione Internet)."),
                QStringLiteral("Impossibile accedere al programma di disinstallazione"),
                QStringLiteral("Telecaricamento...")};
    case 4:
        return {QStringLiteral("Herramientas Velmor"),
                QStringLiteral("Salir"),
                QStringLiteral("Bajar actualizaciones."),
                QStringLiteral("Desinstalar el programa"),
                QStringLiteral("Idioma"),
                QStringLiteral("Salga del programa astrológico si está cargado en memoria."),
                QStringLiteral("Conecte su PC a internet si la conexión no se hace automáticamente."),
                QStringLiteral("Continuar ?"),
                QStringLiteral("La actualización no se puede hacer (problema de conexión con internet)."),
                QStringLiteral("No se puede acceder al programa de desinstalación"),
                QStringLiteral("Bajando...")};
    // Every number without a case of its own gets the English texts, 0 and 5 included.
    default:
        return {QStringLiteral("Velmor Tools"), QStringLiteral("Exit"), QStringLiteral("Download updates."),
                QStringLiteral("Uninstall the software"), QStringLiteral("Language"),
                QStringLiteral("Exit the program if it is now running."),
                QStringLiteral("Connect your computer to the internet if this is not done automatically."),
                QStringLiteral("Continue ?"), QStringLiteral("The program update was not completed successfully."),
                QStringLiteral("Unable to access the uninstallation program"), QStringLiteral("Downloading...")};
    }
}

QString QuestionMiseAJour(int16_t langue, int mode)
{
    const Textes t = TextesLangue(langue);
    QString q;
    // Mode 8 leaves out the first advice; the other modes show both before the question.
    if (mode != 8) q = t.conseilA + QStringLiteral("\n\n");
    return q + QStringLiteral("\n\n") + t.conseilB + QStringLiteral("\n\n") + t.questionC;
}

int16_t LangueDeLigne(int ligne)
{
    // Maps a row of the language list to its number: row 0 is 2, row 1 is 1 and row 2 is 5. A row
    // outside 0 to 4, such as -1 for no selection, gives 0.
    static const int16_t kLangues[] = {2, 1, 5, 3, 4};
    return ligne >= 0 && ligne < 5 ? kLangues[ligne] : int16_t{0};
}

bool EstAdministrateur()
{
#ifdef Q_OS_WIN
    return true;
#else
    if (geteuid() == 0) return true;
    // Called with size 0, getgroups only returns the number of groups, which sizes the buffer for
    // the second call.
    const int n = getgroups(0, nullptr);
    if (n <= 0) return false;
    std::vector<gid_t> groupes(static_cast<size_t>(n));
    const int lus = getgroups(n, groupes.data());
    // A failed second call returns -1, and the loop then does not run.
    for (int i = 0; i < lus; ++i) {
        const group* g = getgrgid(groupes[static_cast<size_t>(i)]);
        // getgrgid returns null for a group number without an entry in the group database; such a
        // group is passed over.
        if (!g || !g->gr_name) continue;
        const QLatin1String nom(g->gr_name);
        if (nom == QLatin1String("sudo") || nom == QLatin1String("wheel") || nom == QLatin1String("admin")) return true;
    }
    return false;
#endif
}

QString CheminDesinstallation(const QString& dossierProgramme)
{
#ifdef Q_OS_WIN
    const QString v =
        RegKeys::LireRegistre(RegKeys::Racine::HKEY_LOCAL_MACHINE,
                              QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Velmor11_is1"),
                              QStringLiteral("UninstallString"));
    // The registered command is returned as it stands; the program folder is searched only when it
    // is blank. An empty result means that no uninstaller was found, and DemarrerDesinstallation
    // refuses it.
    if (!v.trimmed().isEmpty()) return v;
    const QString unins = AvecSeparateur(dossierProgramme) + QStringLiteral("unins000.exe");
    return QFileInfo::exists(unins) ? unins : QString();
#else
    // The uninstaller an installation leaves in the program folder: the program "unins000".
    const QFileInfo f(AvecSeparateur(dossierProgramme) + QStringLiteral("unins000"));
    return f.isFile() && f.isExecutable() ? f.filePath() : QString();
#endif
}

bool DemarrerDesinstallation(const QString& chemin)
{
    if (chemin.isEmpty()) return false;
    // The detached process outlives this program; true says that it started, not that it finished.
    return QProcess::startDetached(chemin, {});
}

bool DemarrerProgrammePrincipal(int mode, const QString& dossierProgramme)
{
    // Only modes 7 and 8 start the main program; it gets no arguments and runs with the program
    // folder as its working directory.
    if (mode != 7 && mode != 8) return false;
    const QString programme = ProgrammePrincipal(dossierProgramme);
    const QFileInfo f(programme);
    if (!f.isFile() || !f.isExecutable()) return false;
    return QProcess::startDetached(programme, {}, QDir::cleanPath(dossierProgramme));
}

bool CreerLanceurProgramme(const QString& dossierBureau, const QString& dossierProgramme)
{
    // AvecSeparateur would turn an empty folder into "/", and the launcher would be aimed at the
    // root directory.
    if (dossierBureau.isEmpty()) return false;
    return Lanceurs::EcrireLanceur(AvecSeparateur(dossierBureau) + QStringLiteral("Velmor 11.desktop"),
                                   QStringLiteral("Velmor 11"), ProgrammePrincipal(dossierProgramme),
                                   QDir::cleanPath(dossierProgramme));
}

}  // namespace Revaru

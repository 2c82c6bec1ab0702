#pragma once
// Text module files and their indexes. A module is one file per module and language holding keyed
// paragraphs (.rtf plain RTF, .tyy with its protected stretch enciphered as hexadecimal, .ryy with
// it scrambled, .dat named directly); this file chooses the module of a text family and command,
// finds its file (the user's edited copy in Velmor_Rtf/ first), and keeps beside each RTF or
// enciphered module an ".idy" index of its key lines in the user's local folder.
//
// The index's first line records the module's size and full modification time (milliseconds): an
// index is rebuilt whenever either differs, and when a reading finds its offsets inconsistent with
// the module (LectureClef.cpp). Offsets are the 1-based byte positions of the key underscores in
// the module as it is on disk (Windows-1252, one byte a character), whatever its line ends.
//
// Owns NomModuleTexte, LigneChoixModule, FichierTexteCourant, AfficherClefsTextes and
// MethodeForcesTexte; installs no hook.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

inline QString NomModuleTexte;
inline int16_t LigneChoixModule = 0;
inline QString FichierTexteCourant;
// Keys-only display of a text window: the reading shows the keys in place of their paragraphs.
inline bool AfficherClefsTextes = false;
// The text windows' calculation details: the texts also receive the module's file, the detail
// line of each entry and the raw values.
inline bool DetailsCalculsTextes = false;
// The strength method of the strengths text (18 the method with a module of its own).
inline int16_t MethodeForcesTexte = 0;

namespace GestionShowTextes {

// Sets NomModuleTexte and LigneChoixModule for a family and CommandePrecedente.
int16_t ChoisirModuleParFamille(int16_t famille);
// NomModuleTexte + the language's code ("FR", "US", "IT", "SP"; language 5 reads 2's modules but
// in family 3) looked up by TrouverFichierModule into FichierTexteCourant.
void SetFichierModule(int16_t langue);
// The module file for a name: Velmor_Rtf/B.rtf of the documents, then B.rtf of the program
// folder, B.ryy, B.tyy of the text data folder, B.tyy; "" when none exists. A name ending in
// ".dat" is returned as it is.
QString TrouverFichierModule(const QString& nom);
// FichierTexteCourant = the module found for the name; for an RTF or .tyy module, the path of its
// up-to-date index (built or rebuilt when needed); "" otherwise (the module is read sequentially).
QString PreparerIndexModule(const QString& nom);
// The index path of a module: DossierLocal + its file name without extension + ".idy".
QString CheminIndex(const QString& module);
// The two-letter code of a text language in file names ("XX" for 0, "FR", "US", "IT", "SP", "DE",
// "AR"; "" beyond 6).
QString CodeLangueModule(int16_t langue);
// The text data folder (DossierAppData unless set).
QString DossierDonneesTextes();
void DefinirDossierDonneesTextes(const QString& dossier);
// The user's folder of edited modules: DossierDocuments + "Velmor_Rtf/".
QString DossierRtfUtilisateur();
// Copies a module into the user's Velmor_Rtf folder as B.rtf (B its base name), the copy that
// TrouverFichierModule finds first, and returns that path. An existing copy is kept as it is.
// "" with a message when the copy cannot be made: the module is missing, protected (.tyy, .ryy:
// only plain RTF modules are edited) or the folder cannot be written.
QString CopierModuleUtilisateur(const QString& module);

}  // namespace GestionShowTextes

namespace GestionRTF {

// The first line of the file holds "{\rtf"; false for a missing, empty or unreadable file.
bool EstFichierRtf(const QString& chemin);
// The comment word of a text language: 1 "COMMENTAIRE", 2 and 5 "COMMENTARY", 4 "COMENTARIOS",
// others text 4179.
QString MotCommentaire(int16_t langue);
QString MotCommentaire();   // of LangueTextes
// Position (1-based) of the first "_" of a line whose RTF-stripped text holds "_" + the comment word.
int PositionCommentaire(const QString& ligne);
// Position of "_" + text 4180 ("END"); else of "_FIN" unless the line holds "_FINAL"; 0 when none.
int PositionMarqueFin(const QString& ligne);

// One entry of an index: the key text (as the index stores it) and its 1-based offset.
struct EntreeIndex {
    QString texte;
    qint64 position = 0;
};
// The entries of a module as its index records them (the index's lines 2..); `lu`, when given, is
// told the number of bytes read before each line.
std::vector<EntreeIndex> EntreesModule(const QByteArray& module,
                                       const std::function<void(qsizetype lu)>& lu = {});
// Writes the index of a module (QSaveFile); false with nothing written when the module cannot be
// read or the index cannot be written.
bool ConstruireIndex(const QString& module, const QString& index);
// The size and full modification time (nanoseconds) of a file; taille -1 when it is missing.
struct EtatFichier {
    qint64 taille = -1;
    qint64 date = 0;
    bool Existe() const { return taille >= 0; }
    bool operator==(const EtatFichier&) const = default;
};
EtatFichier EtatDe(const QString& chemin);
// While one reading of a paragraph runs, the module's state is taken once: EtatDe of that path
// answers the state read when the scope opened (the reading sees one state of the module, and
// asks the system once). Scopes do not nest: an inner one changes nothing.
class EtatModuleFixe {
public:
    explicit EtatModuleFixe(const QString& chemin);
    ~EtatModuleFixe();
    EtatModuleFixe(const EtatModuleFixe&) = delete;
    EtatModuleFixe& operator=(const EtatModuleFixe&) = delete;

private:
    bool m_actif = false;
};
// The first line of an index for the module as it is now on disk ("" when it cannot be read).
QString EmpreinteModule(const QString& module);
// True when the index is missing, unreadable or made for another state of the module.
bool IndexPerime(const QString& module, const QString& index);

}  // namespace GestionRTF

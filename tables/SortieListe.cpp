#include "tables/SortieListe.h"

#include "charts/EtatCartes.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "drawing/EtatDessin.h"
#include "drawing/Titres.h"
#include "options/Options.h"
#include "platform/SurfaceImprimante.h"
#include "texts/Substitution.h"

#include <QClipboard>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QSaveFile>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace PO {

namespace {

const QString kFinLigne = QStringLiteral("\r\n");

// The open listing file: a new file is written beside the old one and replaces it at the close;
// an appended file is written in place.
struct FichierListe {
    std::unique_ptr<QSaveFile> neuf;
    std::unique_ptr<QFile> ajout;
    QFileDevice* Peripherique() const
    {
        if (neuf) return neuf.get();
        return ajout.get();
    }
};
FichierListe g_fichier;

// The clipboard gathering of mode 6: the clipboard's text when the first piece came, and the
// pieces since.
struct PressePapiersListe {
    bool enCours = false;
    bool posePrevue = false;
    QString texte;
};
PressePapiersListe g_presse;
// Counts the gatherings, so that the late setting of a closed one leaves the next one alone.
quint64 g_generationPresse = 0;

// A failure was already reported for the running listing.
bool g_echecSignale = false;

bool ModeImprimante() { return ModeAffichage == 2 || ModeAffichage == 7; }

// A failure while a line is handled: the first one of a listing is shown, with OK and Cancel;
// Cancel asks the command to stop. OK leaves the stop request as it is.
void SignalerEchec(const QString& detail)
{
    if (g_echecSignale) return;
    g_echecSignale = true;
    const QString texte =
        Ressources::TexteParametres(8295, {QStringLiteral("|1"), CheminListe}) + QStringLiteral("\n") + detail;
    if (Messages::Afficher(texte, QString(), Messages::Boutons::OkAnnuler) == Messages::Reponse::Annuler)
        FlagAbandon = true;
}

void FermerFichier()
{
    QFileDevice* f = g_fichier.Peripherique();
    if (f == nullptr) return;
    if (g_fichier.neuf) {
        if (!g_fichier.neuf->commit()) SignalerEchec(g_fichier.neuf->errorString());
    } else {
        g_fichier.ajout->close();
    }
    g_fichier.neuf.reset();
    g_fichier.ajout.reset();
}

void PoserPressePapiersMaintenant()
{
    if (!g_presse.enCours) return;
    const QString texte = g_presse.texte;
    g_presse = {};
    ++g_generationPresse;
    if (QClipboard* c = QGuiApplication::clipboard()) c->setText(texte);
}

void AjouterPressePapiers(const QString& piece)
{
    if (!g_presse.enCours) {
        g_presse.enCours = true;
        const QClipboard* c = QGuiApplication::clipboard();
        g_presse.texte = c ? c->text() : QString();
    }
    g_presse.texte += piece;
    if (!g_presse.posePrevue && QCoreApplication::instance()) {
        g_presse.posePrevue = true;
        // A writer that never closes its listing still gets its text on the clipboard once, when
        // the command it runs is over.
        QTimer::singleShot(0, QCoreApplication::instance(), [generation = g_generationPresse] {
            if (generation == g_generationPresse) PoserPressePapiersMaintenant();
        });
    }
}

// Opens the listing file for the next line when it has to be (re)opened. False when it could not
// be opened (reported, the stop request set).
bool OuvrirSiNecessaire()
{
    const bool ouvert = g_fichier.Peripherique() != nullptr;
    if (ouvert && !(OptInt[102] == 0 && ModeOuvertureListe != 0)) return true;
    const QString majuscules = CheminListe.toUpper();
    if (!majuscules.contains(QStringLiteral(".RTF")) && !majuscules.contains(QStringLiteral(".STA")) &&
        ModeOuvertureListe != 3) {
        // Not a listing file's name: nothing is opened; the lines go to the file already open.
        ModeOuvertureListe = 0;
        return true;
    }
    FermerFichier();
    g_echecSignale = false;
    if (QFile::exists(CheminListe)) {
        QFile::setPermissions(CheminListe, QFile::permissions(CheminListe) | QFileDevice::WriteOwner |
                                               QFileDevice::WriteUser);
    }
    bool ok = false;
    if (ModeOuvertureListe == 1) {
        g_fichier.neuf = std::make_unique<QSaveFile>(CheminListe);
        ok = g_fichier.neuf->open(QIODevice::WriteOnly);
    } else {
        g_fichier.ajout = std::make_unique<QFile>(CheminListe);
        ok = g_fichier.ajout->open(QIODevice::WriteOnly | QIODevice::Append);
    }
    if (!ok) {
        g_fichier.neuf.reset();
        g_fichier.ajout.reset();
        Messages::Afficher(Ressources::Texte(1594), CheminListe);
        FlagAbandon = true;
        return false;
    }
    ModeOuvertureListe = 0;
    return true;
}

void EcrireFichier(const QString& texte, int n)
{
    QFileDevice* f = g_fichier.Peripherique();
    if (f == nullptr) {
        SignalerEchec(Ressources::Texte(8296));
        return;
    }
    QString t = texte;
    for (int i = 0; i < n; ++i) t += kFinLigne;
    const QByteArray octets = Cp1252::Encoder(t);
    if (f->write(octets) != octets.size()) SignalerEchec(f->errorString());
}

// The font of a printer code: size, bold, italic; false for a code that sets none.
bool PoliceDuCode(int code, float& taille, bool& gras, bool& italique)
{
    gras = italique = false;
    switch (code) {
    case 19: taille = 9; italique = true; return true;
    case 20: case 25: taille = 8.5f; return true;
    case 21: case 26: taille = 11; return true;
    case 22: case 27: taille = 11; italique = true; return true;
    case 23: case 28: taille = 11; gras = true; return true;
    case 24: case 29: taille = 14; return true;
    default: return false;
    }
}

// Applies the printer font codes of a line in their order: the last one decides the font of the
// whole line. 31 stands for the last code other than 19.
void AppliquerCodesPolice(const QString& texte)
{
    SurfaceDessin* p = Surfaces.imprimante;
    for (qsizetype i = texte.indexOf(QStringLiteral("$_")); i >= 0; i = texte.indexOf(QStringLiteral("$_"), i + 2)) {
        bool ok = false;
        const int n = texte.mid(i + 2, 2).toInt(&ok);
        if (!ok || n <= 0) continue;
        int code = n;
        if (n == 31) code = EnteteListe.codePolice;
        else if (n != 19) EnteteListe.codePolice = static_cast<int16_t>(n);
        float taille = 0;
        bool gras = false;
        bool italique = false;
        if (p && PoliceDuCode(code, taille, gras, italique)) {
            p->Font().Size = taille;
            p->Font().Bold = gras;
            p->Font().Italic = italique;
        }
    }
}

void Imprimer(const QString& texte, int n)
{
    SurfaceDessin* p = Surfaces.imprimante;
    if (p == nullptr) return;
    if (n <= 0) {
        if (!texte.isEmpty()) p->Print(texte, false);
        return;
    }
    p->Print(texte, true);
    for (int i = 1; i < n; ++i) p->Print(QString(), true);
}

QString TexteDate()
{
    const QDate d = DateDuJour ? DateDuJour() : QDate::currentDate();
    return Ressources::Texte(1273) + QStringLiteral(" ") + QLocale().toString(d, QLocale::LongFormat);
}

// Runs f with the printer's text in the title colour (printer modes).
template <class F>
void EnCouleurTitre(F f)
{
    SurfaceDessin* p = ModeImprimante() ? Surfaces.imprimante : nullptr;
    const int32_t ancienne = p ? p->ForeColor() : 0;
    if (p) p->SetForeColor(OptCouleur[245]);
    f();
    if (p) p->SetForeColor(ancienne);
}

bool PoliceInstallee(const QString& nom)
{
    return QFontDatabase::families().contains(nom, Qt::CaseInsensitive);
}

}  // namespace

void ImprimerLigne(QString& texte, int16_t finLigne)
{
    // 1. Closing.
    if (finLigne == 99 || FlagAbandon) {
        if (ModeAffichage == 3) FermerFichier();
        else if (ModeAffichage == 6) PoserPressePapiersMaintenant();
        else FinDocumentImprimante();
        g_echecSignale = false;
        return;
    }
    // 2. Opening.
    if (ModeAffichage == 3 && !OuvrirSiNecessaire()) return;
    // 3. Substitution: the printer codes are applied in the printer modes, then removed.
    if (ModeImprimante()) AppliquerCodesPolice(texte);
    QString rien;
    texte = SubstituerVariables(2, rien, texte);
    if (CommandeCourante == 328) texte = SubstituerVariables(3, rien, texte);
    // 4. Writing.
    const int n = std::max<int>(finLigne, 0);
    switch (ModeAffichage) {
    case 3: EcrireFichier(texte, n); break;
    case 6:
    case 13:
    case 14:
        for (int i = 0; i < n; ++i) texte += kFinLigne;
        if (ModeAffichage == 6) AjouterPressePapiers(texte);
        else LigneCarteCourante += texte;
        break;
    default: Imprimer(texte, n); break;
    }
    // 5. Counting.
    if (LignesPage < 999) LignesPage += finLigne;
    // 6. The stop button.
    if (FenetreArretAffichee) FC::DoEventsSiLibre();
}

void ImprimerLigne(const QString& texte, int16_t finLigne)
{
    QString t = texte;
    ImprimerLigne(t, finLigne);
}

bool FichierListeOuvert() { return g_fichier.Peripherique() != nullptr; }

void PiedDePage()
{
    if (ModeAffichage == 15 || ModeAffichage == 16) return;
    EnCouleurTitre([] {
        SurfaceDessin* p = ModeImprimante() ? Surfaces.imprimante : nullptr;
        if (p) {
            p->SetCurrentX(p->ScaleLeft());
            p->SetCurrentY(p->ScaleTop() + 0.95f * p->ScaleHeight());
        } else {
            ImprimerLigne(QString(), 2);
        }
        ImprimerLigne(QStringLiteral("$_19") + OptStr[0], 0);
        ImprimerLigne(QStringLiteral("$_31") + kFinLigne, 0);
    });
}

void EnTetePage()
{
    if (ModeAffichage == 15 || ModeAffichage == 16) return;
    EnCouleurTitre([] {
        if (LignesPage == -1) {
            NumeroPageListe = 0;
            LignesPage = 1;
            SurfaceDessin* p = Surfaces.imprimante;
            if (ModeAffichage == 2 && p) {
                const float largeur = p->ScaleWidth();
                p->SetScaleLeft(-0.1f * largeur);
                p->SetScaleWidth(0.9f * largeur);
                p->SetCurrentX(p->ScaleLeft());
            }
        } else {
            LignesPage = 0;
        }
        ++NumeroPageListe;
        if (OptInt[102] != 0 || (ModeAffichage != 2 && ModeAffichage != 3)) return;
        if (NumeroPageListe == 1) {
            EnteteListe.texteDate = TexteDate();
            EnteteListe.texteTitre = TI::GetNomsTitre();
            return;
        }
        const QString cinq(5, u' ');
        ImprimerLigne(QStringLiteral("$_19Page ") + QString::number(NumeroPageListe) + cinq + EnteteListe.texteTitre +
                          cinq + EnteteListe.texteDate + QStringLiteral("$_31"),
                      OptInt[101]);
    });
}

void SautDePage()
{
    switch (ModeAffichage) {
    case 2:
    case 7: {
        FC::DoEventsSiLibre();
        if (FlagAbandon) return;
        SurfaceDessin* p = Surfaces.imprimante;
        if (p == nullptr) return;
        if (auto* papier = dynamic_cast<SurfaceImprimante*>(p)) {
            papier->NouvellePage();
        } else {
            // A surface that is not paper (the recording surface) marks the page with a clear.
            p->Cls();
        }
        p->SetCurrentX(p->ScaleLeft());
        p->SetCurrentY(p->ScaleTop());
        return;
    }
    default:
        // No paper to change (a file, the clipboard, a buffer, a window): the output pauses
        // between its pages.
        Messages::Afficher(Ressources::Texte(1467));
        return;
    }
}

void FinDocumentImprimante()
{
    if (ModeAffichage != 2 && ModeAffichage != 7 && ModeAffichage != 15) return;
    if (auto* papier = dynamic_cast<SurfaceImprimante*>(Surfaces.imprimante)) papier->FinDocument();
}

void NumeroPage(SurfaceDessin& papier, int page, float yTexte, float yApres, float x, const QString& texte,
                float largeur)
{
    papier.SetForeColor(OptCouleur[245]);
    papier.SetCurrentX(x);
    papier.SetCurrentY(yTexte);
    papier.Print(texte);
    const QString libelle = Ressources::Texte(1471) + u' ' + QString::number(page);
    papier.SetCurrentX(float(x + largeur - papier.TextWidth(libelle)));
    papier.SetCurrentY(yTexte);
    papier.Print(libelle);
    papier.SetCurrentY(yApres);
    papier.SetForeColor(0);
}

bool PaginerSiNecessaire()
{
    SurfaceDessin* p = Surfaces.imprimante;
    if (ModeAffichage != 2 || p == nullptr || BasPageListe <= 0) return false;
    if (p->CurrentY() + p->TextHeight(QStringLiteral("X")) <= BasPageListe) return false;
    // The footer and the header set fonts of their own; the rows go on in theirs.
    const PoliceSurface police = p->Font();
    PiedDePage();
    SautDePage();
    EnTetePage();
    p->Font() = police;
    return true;
}

void PreparerPolicesImprimante()
{
    SurfaceDessin* p = Surfaces.imprimante;
    if (p == nullptr) return;
    auto* papier = dynamic_cast<SurfaceImprimante*>(p);
    const int lignesLibres = papier && papier->Orientation() == 2 ? 5 : 7;
    const int marge = static_cast<int>(std::lround(p->ScaleX(2.3, ModeEchelle::Centimetres, p->ScaleMode())));
    LargeurUtileListe = static_cast<int32_t>(std::lround(p->ScaleWidth())) - 2 * marge;
    for (const QString& nom : {QStringLiteral("Arial"), QStringLiteral("MS Sans Serif"),
                               QStringLiteral("Times New Roman")}) {
        if (PoliceInstallee(nom)) {
            p->Font().Name = nom;
            break;
        }
    }
    p->Font().Size = 11;
    p->Font().Bold = false;
    p->Font().Underline = false;
    const long hauteur = std::lround(p->TextHeight(QStringLiteral("X")));
    BasPageListe = static_cast<int32_t>(std::lround(p->ScaleHeight() - double(hauteur) * lignesLibres));
}

void ImprimerLigneAjustee(QString& texte, float taille, float largeur, int16_t finLigne)
{
    SurfaceDessin* p = Surfaces.imprimante;
    if (ModeImprimante() && p) {
        p->Font().Size = taille;
        while (p->TextWidth(texte) > largeur && p->Font().Size >= 6) p->Font().Size = p->Font().Size - 1;
    }
    ImprimerLigne(texte, finLigne);
}

int CoupureLigne(const QString& texte)
{
    if (texte.isEmpty()) return 1;
    const qsizetype premier = texte.indexOf(u' ');
    if (premier < 0) return static_cast<int>(texte.size()) + 1;
    const SurfaceDessin* p = Surfaces.imprimante;
    const auto largeur = [p](const QString& t) { return p ? p->TextWidth(t) : double(t.size()); };
    if (largeur(texte) < LargeurUtileListe) return static_cast<int>(texte.size()) + 1;
    int reponse = static_cast<int>(premier) + 1;
    for (qsizetype i = premier; i >= 0; i = texte.indexOf(u' ', i + 1)) {
        if (largeur(texte.left(i)) < LargeurUtileListe) reponse = static_cast<int>(i) + 1;
        else break;
    }
    return reponse;
}

QString NomPolice(bool symbole)
{
    if (symbole) return FonteSymbolesA ? QStringLiteral("VelmorA") : QStringLiteral("Velmor11");
    if (LangueCourante == 6) return QStringLiteral("MS Sans Serif");
    for (const QString& nom : {QStringLiteral("Arial"), QStringLiteral("MS Sans Serif"),
                               QStringLiteral("Times New Roman")})
        if (PoliceInstallee(nom)) return nom;
    return {};
}

void PoserPressePapiers() { PoserPressePapiersMaintenant(); }

void Reinitialiser()
{
    FermerFichier();
    PoserPressePapiersMaintenant();
    g_echecSignale = false;
}

}  // namespace PO

/*
 * Moves the advanced settings between their stores and an editable record of mostly typed texts.
 * Ouvrir fills the record, Refus tests the two numbers that must lie in a range, and Ecrire
 * compares the edited record with the one first opened and writes the differences. Ecrire has two
 * stages: drawing options, which a preview also needs, then file settings, session start code and
 * settings store. Two further actions stand apart from the record: drawing a font sample in the
 * chart window and opening the user's data folder.
 */
#include "dialoguesoptions/OptionsAvancees.h"

#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/RegKeys.h"
#include "core/Dossiers.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "core/Commandes.h"
#include "drawing/EtatDessin.h"
#include "drawing/SurfacesDessin.h"
#include "options/Options.h"
#include "options/OptionsFichier.h"
#include "options/OptionsVoisins.h"
#include "shell/FichiersReglages.h"
#include "shell/OuvertureBureau.h"
#include "shell/SequenceDemarrage.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace OptionsAvancees {

namespace {

const QString kMandala = QStringLiteral("Mandala Size Font");
const QString kEcran = QStringLiteral("Size Screen Font");

}  // namespace

int16_t SecondesHorloge(const QString& texte)
{
    const double n = Vb::Val(texte);
    // The bounds are tested before rounding, so 0.6 gives 1 and 60.4 gives 60.
    if (!std::isfinite(n) || n < 1) return 1;
    if (n > 60) return 60;
    // The value is mirrored in 1 to 60 and mirrored back: "2.5" rounds to 2, becomes 59, and
    // returns as 61 - 59 = 2.
    const double a = std::clamp(61.0 - Vb::ArrondiBanquier(n), 1.0, 60.0);
    return int16_t(61 - int(a));
}

std::optional<int16_t> Entier(const QString& texte, int32_t bas, int32_t haut)
{
    // A text that does not start with a number is no number (it is not taken as 0).
    const QString t = texte.trimmed();
    // Only the beginning is examined: "12abc" goes on as 12, while "abc" or a lone "-" stops here.
    if (t.isEmpty() || !(t[0].isDigit() || ((t[0] == u'-' || t[0] == u'+' || t[0] == u'.') && t.size() > 1 &&
                                            (t[1].isDigit() || t[1] == u'.'))))
        return std::nullopt;
    const double n = Vb::Val(texte);
    if (!std::isfinite(n)) return std::nullopt;
    const double r = Vb::ArrondiBanquier(n);
    // The range applies to the rounded number: with a top of 150, "150.4" is accepted as 150 and
    // "150.6" is refused as 151. The cast below relies on callers giving bounds that fit 16 bits.
    if (r < bas || r > haut) return std::nullopt;
    return int16_t(r);
}

QString DrapeauxContexte(const QString& ancien, bool sansContexte)
{
    // Characters 4 to 10 keep their old flags; a shorter line gets blanks, so "ab" switched off
    // becomes "yyy" and seven blanks.
    QString l = ancien.left(10).leftJustified(10, u' ');
    const QChar c = sansContexte ? u'y' : u'n';
    for (int i = 0; i < 3; ++i) l[i] = c;
    return l;
}

Etat Ouvrir()
{
    Etat e;
    // Any value but "hlp" opens as ".chm". Ecrire compares records rather than stored values, so
    // an unusual value survives as long as the box is unchanged.
    e.aideCompilee = Fichiers[88] != QLatin1String("hlp");
    e.policeClassique = Fichiers[110].compare(QLatin1String("Velmor11"), Qt::CaseInsensitive) == 0;
    e.cle = QString::number(CodeDemarrage);
    e.horloge = QString::number(SecondesHorloge(QString::number(OptInt[50])));
    e.ovale = Vb::Val(Fichiers[65]) < 20 ? QStringLiteral("100") : Fichiers[65].trimmed();
    e.tailleFixe = QString::number(OptInt[194]);
    e.traitsFins = OptInt[232] != 0;
    e.sansContexte = OptionsVoisins::InfoContextuelleCoupee();
    e.sansRosace = Vb::Val(Fichiers[89]) == 1;
    e.sansLogo = Vb::Val(Fichiers[114]) == 1;
    e.carEcran = RegKeys::LireOption(kEcran).trimmed();
    e.carMandala = RegKeys::LireOption(kMandala).trimmed();
    return e;
}

QString Refus(const Etat& e)
{
    // Only these two fields can block the page. The clock text is brought into range when written,
    // and the remaining numeric texts go through Vb::Val.
    if (!Entier(e.cle, 0, 32767)) return Ressources::Texte(8872);
    if (!Entier(e.tailleFixe, 50, 150)) return Ressources::Texte(8871);
    return {};
}

bool Ecrire(const Etat& reference, const Etat& e, bool reglages)
{
    // The options first: a preview draws the chart with them.
    if (e.horloge != reference.horloge) OptInt[50] = SecondesHorloge(e.horloge);
    // A text that Entier refuses leaves the slot as it was, even when the caller did not ask Refus
    // first.
    if (e.tailleFixe != reference.tailleFixe)
        if (const auto t = Entier(e.tailleFixe, 50, 150)) OptInt[194] = *t;
    if (e.traitsFins != reference.traitsFins) OptInt[232] = e.traitsFins ? 1 : 0;
    // A preview ends here: the drawing options are changed in memory and nothing is saved.
    if (!reglages) return true;

    bool fichiers = false;
    // Notes a change only when the stored text really differs, so that several changes lead to a
    // single save at the end.
    const auto regler = [&fichiers](int n, const QString& v) {
        if (Fichiers[size_t(n)] == v) return;
        Fichiers[size_t(n)] = v;
        fichiers = true;
    };
    if (e.aideCompilee != reference.aideCompilee)
        regler(88, e.aideCompilee ? QStringLiteral("chm") : QStringLiteral("hlp"));
    if (e.policeClassique != reference.policeClassique) {
        // The other font is stored as an empty name, which Ouvrir reads as not classic. The
        // setting changes before the symbol font is set up again, and the menus and palette are
        // rebuilt last.
        regler(110, e.policeClassique ? QStringLiteral("Velmor11") : QString());
        GestionFontes::InitFonteSymboles();
        OptionsVoisins::Appeler(OptionsVoisins::services.ConstruireMenus);
        OptionsVoisins::Appeler(OptionsVoisins::services.RedessinerPalette);
    }
    // The start code holds for this session: it is not stored with the options.
    if (e.cle != reference.cle)
        if (const auto c = Entier(e.cle, 0, 32767)) {
            // Both copies of the start code are set together; Ouvrir shows CodeDemarrage.
            CodeDemarrage = *c;
            OPNEW::CodeDemarrageSession = *c;
        }
    if (e.ovale != reference.ovale) {
        // The typed text is reduced to its number, so "95 %" keeps 95. A number below 20 is stored
        // as typed, though Ouvrir will show "100" for it.
        regler(65, Vb::Str(Vb::Val(e.ovale)));
        GR1::LireRapportEcran();
    }
    if (e.sansRosace != reference.sansRosace) regler(89, e.sansRosace ? QStringLiteral("1") : QStringLiteral("0"));
    if (e.sansLogo != reference.sansLogo) regler(114, e.sansLogo ? QStringLiteral("1") : QStringLiteral("0"));
    if (e.sansContexte != reference.sansContexte) {
        regler(77, DrapeauxContexte(Fichiers[77], e.sansContexte));
        InfoBullesMasquees = e.sansContexte;   // the windows opened from now on follow the box
    }
    // The two character sizes go straight to the settings store; they neither trigger the file
    // save nor affect the returned value.
    if (e.carEcran != reference.carEcran) {
        float p = float(Vb::Val(e.carEcran));
        RegKeys::EcrireTaillePoliceEcran(p);
    }
    if (e.carMandala != reference.carMandala)
        RegKeys::EcrireOption(kMandala, QString::number(Vb::Val(e.carMandala)));
    return !fichiers || A2::LireEcrireFichiers(true);
}

void EchantillonPolice(bool classique)
{
    // The level serves as an array index, so it is held to the three chart pictures.
    SurfaceDessin* s = Surfaces.fenetre[size_t(std::clamp<int16_t>(NiveauCourant, 0, 2))];
    if (!s) return;
    constexpr int32_t kVert = 0x00FF00, kBleu = 0xFF0000;   // colours as 0xBBGGRR
    // A copy is needed because the loop alters the surface's own font in place; the font and
    // colour are put back at the end, the writing position is not.
    const PoliceSurface avant = s->Font();
    const int32_t couleurAvant = s->ForeColor();
    s->Cls();
    s->SetCurrentX(-500);
    s->SetCurrentY(-470);
    for (int code = 32; code <= 255; ++code) {
        if (code >= 129 && code <= 157) continue;
        // Tested before each code, so a pair begun just short of 420 may run past it. A new line
        // returns to -500, and its first number starts at -480 after the step of 20.
        if (s->CurrentX() > 420) {
            s->SetCurrentX(-500);
            s->SetCurrentY(s->CurrentY() + 60);
        }
        s->SetCurrentX(s->CurrentX() + 20);
        s->SetForeColor(kVert);
        s->Font().Name = QStringLiteral("Arial");
        s->Font().Size = 10;
        s->Font().Charset = 0;
        s->Print(QString::number(code));
        s->SetForeColor(kBleu);
        s->Font().Name = classique ? QStringLiteral("Velmor11") : QStringLiteral("VelmorA");
        s->Font().Size = 25;
        // The symbol fonts' characters in their private-use form (U+F000 + code).
        s->Print(QString(QChar(char16_t(0xF000 + code))));
    }
    s->Font() = avant;
    s->SetForeColor(couleurAvant);
    s->Refresh();
}

bool OuvrirDossierCopies()
{
    QString dossier = DossierAppData;
    // cleanPath removes a closing slash; without that, path() would give the missing folder itself
    // instead of its parent.
    if (!QFileInfo(dossier).isDir())
        dossier = Dossiers::TerminerParBarre(QFileInfo(QDir::cleanPath(dossier)).path());
    // The service may be unset, so it is tested before the call; an unset service and a refusal
    // both lead to the message.
    if (ServicesBureau::OuvrirDossier && ServicesBureau::OuvrirDossier(dossier)) return true;
    Messages::Afficher(Ressources::TexteParametres(8760, {QStringLiteral("|1"), dossier}));
    return false;
}

}  // namespace OptionsAvancees

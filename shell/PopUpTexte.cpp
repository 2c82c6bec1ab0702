/*
 * Computes a window's size in twips, then places the text box and buttons inside it. Unless full
 * size is asked, each line is measured through the caller's function: the widest sets the width,
 * the row count the height. Borders are added last, giving the outer size the placing step
 * expects.
 */
#include "shell/PopUpTexte.h"

#include "core/Vb.h"
#include "shell/EtatDispatch.h"

#include <algorithm>

namespace AS {

TailleFenetre DimensionnerPopUp(const QString& texteBoite, bool retour, bool pleineTaille, const MesuresPopUp& m)
{
    double h = 0;
    double w = 0;
    if (pleineTaille) {
        h = Vb::CLng(m.hauteurEcran * 0.9);
        w = m.largeurEcran * 0.9;
    } else {
        QString texte = texteBoite;
        // The box's lines end with CR LF; a lone LF is a line end as well.
        for (qsizetype i = 0; i < texte.size(); ++i)
            if (texte[i] == u'\n' && (i == 0 || texte[i - 1] != u'\r')) texte.insert(i++, u'\r');
        // Ends the last line too, since the loop measures only text closed by CR LF; an empty text
        // counts as one empty line.
        texte += QStringLiteral("\r\n");
        const double x = m.largeurX;
        double marge = 3;
        double largeurRetour = 0;
        if (retour) {
            // 2000 characters give 100 widths of X; short texts get 45, and the screen share caps
            // both.
            const double n = std::max<double>(Vb::CLng(texteBoite.size() / 20.0), 45);
            const double l = std::min(n * x, m.largeurEcran * 0.7);
            largeurRetour = 9 * x + l;
            marge = 9;
        }
        double lignes = 1;
        double largeurMax = 0;
        qsizetype debut = 0;
        for (;;) {
            const qsizetype cr = texte.indexOf(QStringLiteral("\r\n"), debut);
            if (cr < 0) break;
            QString piece = texte.mid(debut, cr - debut).left(4000);
            if (piece.startsWith(u'\n')) piece.remove(0, 1);
            const double mesure = Vb::CLng(m.LargeurTexte ? m.LargeurTexte(piece) : 0.0);
            largeurMax = std::max(largeurMax, marge * x + mesure);
            if (retour) {
                // A line twice the wrap width adds 3 rows, so the estimate leans high rather than
                // cutting text.
                lignes += Vb::CLng(mesure / largeurRetour) + 1;
                largeurMax = std::min(largeurMax, largeurRetour);
            } else {
                lignes += 1;
            }
            // Skips the CR only; the LF then opens the next piece and is stripped there.
            debut = cr + 1;
        }
        h = retour ? Vb::CLng(lignes * m.hauteurX * 1.15 + 1000) : Vb::CLng(lignes * m.hauteurX);
        h = std::min(h, m.hauteurEcran * 0.8);
        w = largeurMax + (CommandePrecedente == 434 ? 20 : 3) * x;
    }
    TailleFenetre t;
    t.hauteur = int32_t(Vb::CLng(HauteurBordsFenetre + h));
    t.largeur = int32_t(Vb::CLng(LargeurBordsFenetre + w));
    return t;
}

DispositionPopUp DisposerPopUp(int32_t largeurFenetre, int32_t hauteurFenetre)
{
    DispositionPopUp d;
    d.largeurTexte = std::max<int32_t>(0, int32_t(largeurFenetre - 100 - LargeurBordsFenetre));
    d.hauteurTexte = std::max<int32_t>(0, hauteurFenetre - 1000);
    d.hautBoutons = hauteurFenetre - 950;
    return d;
}

}  // namespace AS

#pragma once
// The script engine's code tables (texts/CodesScript.h), installed at start-up into the hooks that
// ask for them: the fixed point codes of the text modules (GestionShowTextes::ServicesCodes), the
// stars' point codes (Etoiles::Services.IndexDePoint), the study-engine point numbers of the glyph
// fonts (GestionFontes::services.ConvertirIndexPoint, the study engine's table of
// texts/EtudeSelection.h), the aspect codes and point numbers of the
// options (Voisins), the codes of the drawing (ServicesDuDessin: grid captions and the glyph ring
// numbering; its point-list and picture-name codes, which read numbers, are not these) and those
// of the point menus (ServicesActionsMenus); the listing writer that receives the lines scripts write
// (ServicesSortieScript); the default folder of the scripts for the backup
// (PO::ServicesSauvegarde.DossierScriptsDefaut).

namespace ScriptsFenetres {

void Installer();

}  // namespace ScriptsFenetres

#pragma once
// The command list (the key of command 434 under start code 828): the tables of five classical
// astrology commands of the natal chart written one after the other into the pop-up text window,
// each under its coloured bold heading, on a light yellow page whose tab stops follow the widest
// cell of each column. The options, the charts and the output mode are as before afterwards.

namespace ListeCommandesFenetre {

// The five commands, in the order of the list.
inline constexpr int kCommandesListe[] = {378, 370, 368, 101, 371};

// Writes and shows the command list.
void Afficher();
// Installs Afficher as the keyboard's command list (Clavier::Services.ListeCommandes).
void Installer();

}  // namespace ListeCommandesFenetre

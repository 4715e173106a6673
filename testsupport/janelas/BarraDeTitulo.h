#pragma once

class QString;

namespace teste {

// The width a window needs for the window manager to draw its title whole:
// the title in the program's face in bold, beside four squares of the title
// bar (the window's icon and its three buttons), each two lines of that
// face wide, as a bar of openbox's draws them.
int larguraDaBarraDeTitulo(const QString& titulo);

}  // namespace teste

#pragma once

class QString;

// The width a window needs for its title whole: the window manager draws
// it in its own face, commonly the program's in bold, beside the window's
// icon and its buttons.
int larguraDoTitulo(const QString& titulo);

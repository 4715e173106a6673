#pragma once

class Catalogo;

namespace teste {

// The schema of a station database at stored version 307, where the steps
// of the later upgrade start: every table the system's catalogue declares,
// without what the steps after 307 add and with what they change in its
// former form. No reference rows.
const Catalogo& catalogoNaVersao307();

}  // namespace teste

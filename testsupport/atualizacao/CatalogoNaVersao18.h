#pragma once

class Catalogo;

namespace teste {

// The schema of a station database at stored version 18, where the upgrade's
// first step starts: every table of the schema at 307 (catalogoNaVersao307)
// as it stands before that step, without what the upgrade's steps add (tables,
// columns, keys, indexes, foreign keys), with what they remove or rename in
// its old form and name. No reference rows.
const Catalogo& catalogoNaVersao18();

}  // namespace teste

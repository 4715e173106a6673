#pragma once

// The program's windows hidden while whole, before any of them is
// destroyed, with nothing hearing the focus leave them: at the end the
// windows go, not their fields, so no control's reaction to losing the
// focus and no follower of the focus runs (one would read the database,
// ask, or sell what was being typed). A window destroyed while shown would
// move the focus from inside its own destructor, into handlers of a window
// half gone.
void esconderJanelasAoEncerrar();

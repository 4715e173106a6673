#pragma once

// Gives the printing of the pre-printed forms its faces: the print surface on
// the system's printers (the catalogue's default made current), and the
// printers of the bank slip and of the outgoing invoice. Each program calls
// it at its start; a second call starts again from the catalogue of the time.
void instalarImpressaoDosDocumentos();

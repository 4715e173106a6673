#pragma once

// Gives the printing of the pre-printed forms its faces: the print surface on
// the system's printers (the catalogue's default made current), and the
// printers of the bank slip and of the outgoing invoice. On a machine with no
// printer each document goes to a PDF file the user names in the save
// dialog, "Salvar documento em PDF"; cancelled, it is dropped unwritten.
// Each program calls it at its start; a second call starts again from the
// catalogue of the time.
void instalarImpressaoDosDocumentos();

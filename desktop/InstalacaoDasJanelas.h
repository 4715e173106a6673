#pragma once

// Gives the library code's message box, the business library's wait dialog
// and spreadsheet application, and the reports' preview, their desktop faces. Each program calls it
// once, after its QApplication exists. The progress and waiting windows need no installing: the program
// creates a JanelaAndamento or JanelaMensagemProcessamento and hands it to
// the task; a task deep in the library opens the waiting window itself.
void instalarJanelasDaAreaDeTrabalho();

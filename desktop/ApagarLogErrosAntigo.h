#pragma once

// Deletes the stray "C:\200*.log" files of the drive root, then every file of
// the program folder's "LogErros" whose last change lies more than 7
// calendar days before today (one changed 7 days ago stays). A failure is
// raised with " -> Erros.ApagarLogErrosAntigo, " appended to its source.
void ApagarLogErrosAntigo();

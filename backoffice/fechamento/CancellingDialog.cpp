#include "CancellingDialog.h"

// An unload by the opener closes it too; only the user's close cancels.
void CancellingDialog::closeEvent(QCloseEvent* e)
{
    if (Carregado() && isVisible())
        marcarCancelado();
    Formulario::closeEvent(e);
}

/*
 * Runs a dialog through the installed runner or its own exec(), reporting its opening and closing
 * to ComandoComDialogo.
 */
#include "ExecutorModal.h"

#include "ComandoComDialogo.h"

#include <QDialog>
#include <QScopeGuard>

namespace {
ExecutorModal* instalado = nullptr;
}

int ExecutorModal::executar(QDialog& dialogo)
{
    ComandoComDialogo::aberto();
    // The guard reports the closing even when the run throws.
    const auto fechado = qScopeGuard([] { ComandoComDialogo::fechado(); });
    return instalado ? instalado->rodar(dialogo) : dialogo.exec();
}

ExecutorModal* ExecutorModal::instalar(ExecutorModal* executor)
{
    return std::exchange(instalado, executor);
}

#include "ExecutorModal.h"

#include <QDialog>

namespace {
ExecutorModal* instalado = nullptr;
}

int ExecutorModal::executar(QDialog& dialogo)
{
    return instalado ? instalado->rodar(dialogo) : dialogo.exec();
}

ExecutorModal* ExecutorModal::instalar(ExecutorModal* executor)
{
    return std::exchange(instalado, executor);
}

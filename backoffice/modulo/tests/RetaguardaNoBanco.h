#pragma once

#include "ModuleVarnelo.h"
#include "ProgramaNoBanco.h"

// The back office's start on a new database of the engine under test.
class RetaguardaNoBanco : public teste::ProgramaNoBanco {
protected:
    RetaguardaNoBanco() : ProgramaNoBanco(QStringLiteral("Varnelo")) {}

    void descarregarModulo() override { ModuleVarnelo::Descarregar(); }
};

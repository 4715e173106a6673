#pragma once

#include "ProgramaNoBanco.h"
#include "Vexo.h"

// The point of sale's start on a new database of the engine under test: a
// company selling fuel and a lock folder of the test besides.
class PontoDeVendaNoBanco : public teste::ProgramaNoBanco {
protected:
    PontoDeVendaNoBanco() : ProgramaNoBanco(QStringLiteral("ZAV")) {}

    void prepararBanco(db::Connection& conexao) override
    {
        conexao.Execute(QStringLiteral("INSERT INTO AtividadeEconomica (Cd_AtividadeEconomica, "
                                       "Nm_AtividadeEconomica, Ic_VendeCombustiveis) VALUES ('47', 'Posto', 1)"));
        conexao.Execute(QStringLiteral("UPDATE EmpresaUsuaria SET Cd_AtividadeEconomica = '47'"));
    }
    void descarregarModulo() override { Vexo::Descarregar(); }

    teste::VariavelDeAmbiente execucao{"XDG_RUNTIME_DIR", pasta.caminho(QStringLiteral("run"))};
};

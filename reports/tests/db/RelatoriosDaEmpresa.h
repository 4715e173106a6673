#pragma once

#include "RelatoriosNoBanco.h"

#include "FormatoBR.h"
#include "RLEmpresaUsuaria.h"

namespace teste {

// The company reports' database: beside the fixture's user company a second
// one, "OUTRO POSTO" (2), whose rows must never show; the report class on
// the program's system object; the period 2 to 5 March 2009.
class RelatoriosDaEmpresa : public RelatoriosNoBanco {
protected:
    void SetUp() override
    {
        RelatoriosNoBanco::SetUp();
        if (!IsSkipped())
            r.setObBOSistema(bo);
    }

    void segundaEmpresa()
    {
        inserir(QStringLiteral("Pessoa"), {{"Cd_Pessoa", "2"}, {"Nm_Pessoa", "'OUTRO POSTO'"}});
        inserir(QStringLiteral("EmpresaUsuaria"), {{"Cd_PessoaUsuaria", "2"}});
    }

    // A plain sum of `coluna` over `origem` (tables and condition), written
    // as the reports print money.
    QString soma(const QString& coluna, const QString& origem)
    {
        return FormatoBR::numero(
            ler(QStringLiteral("SELECT COALESCE(SUM(%1), 0) AS S FROM %2").arg(coluna, origem), QStringLiteral("S"))
                .paraDouble(),
            QStringLiteral("###,###,###,##0.00"));
    }

    const QDateTime inicio = data(2);
    const QDateTime fim = data(5);
    RLEmpresaUsuaria r;
};

}  // namespace teste

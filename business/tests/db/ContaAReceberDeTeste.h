#pragma once

#include "Currency.h"
#include "Data.h"
#include "VOContaAReceber.h"

#include <QStringList>

namespace teste {

// A natural person of Santos who is a released customer of company 1 and
// passes the customer's own validation, so a receivable's block can be
// written on him; `bloqueioAutomatico` is his Fl_BloqAutCredito.
inline QStringList clienteDaConta(int32_t codigo, const char* nome, const char* cpf, int bloqueioAutomatico = 1)
{
    return {QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa, Cd_CgcCpf) VALUES (%1, '%2', 1, '%3')")
                .arg(codigo)
                .arg(QLatin1String(nome), QLatin1String(cpf)),
            QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, No_SituacaoCredito, Fl_BloqAutCredito, "
                           "Cd_UF, Cd_Cidade) VALUES (1, %1, 2, %2, 35, 10)")
                .arg(codigo)
                .arg(bloqueioAutomatico)};
}

// A receivable number 50 of company 1 that breaks no rule: debtor 7,
// portfolio 2, type 1, issued on 01/03/2024 and due on the 20th, 100.00
// owed, entered on 05/03/2024 10:30 by employee 5 from origin 10.
inline void contaCompleta(VOContaAReceber& vo)
{
    const auto dia = [](int d) { return Data::civil(QDate(2024, 3, d), QTime(0, 0)); };
    vo.Default();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_ContaAReceber = 50;
    vo.setCd_Pessoa(7);
    vo.Cd_CarCob = 2;
    vo.setCd_TipoContaAReceber(1);
    vo.Dt_Emissao = dia(1);
    vo.Dt_Vencimento = dia(20);
    vo.Dt_VencPro = dia(20);
    vo.Vl_Debito = Currency::deInteiro(100);
    vo.Dt_Lanc = Data::civil(QDate(2024, 3, 5), QTime(10, 30));
    vo.setCd_Funcionario(5);
    vo.Cd_Origem = 10;
}

}  // namespace teste

#pragma once

#include <QString>
#include <cstdint>

// The statements that list the entries carrying out the payments of one
// document (a payable or an expense): its payment links (`ligacao`, keyed
// by company, `campoDoDocumento` and Cd_Pagamento) joined with Pagamento and
// with the link of each way of paying to its entry. Inner joins: a payment
// without that way does not appear.
struct PostagensDosPagamentos {
    QString ligacao;
    QString campoDoDocumento;

    // Person-account entries: No_LancamentoCcPessoa, Cd_Pagamento,
    // Dt_Lancamento, Ds_Historico, Vl_Lancamento.
    QString contaCorrente(int32_t empresa, int32_t documento) const;
    // Cash-book entries: No_LancamentoCaixaGeral and the same four.
    QString caixaGeral(int32_t empresa, int32_t documento) const;
    // Bank entries: No_LanCcBancaria, Nm_TipoLanCcBancaria, Id_Lancamento,
    // Vl_Lancamento.
    QString contaBancaria(int32_t empresa, int32_t documento) const;

private:
    QString comPagamento(const QString& selecao, const QString& juncoes, int32_t empresa, int32_t documento) const;
};

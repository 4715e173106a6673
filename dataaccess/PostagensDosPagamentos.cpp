#include "PostagensDosPagamentos.h"

#include "InstrucaoEmLinhas.h"

#include <QStringList>

QString PostagensDosPagamentos::comPagamento(const QString& selecao, const QString& juncoes, int32_t empresa,
                                             int32_t documento) const
{
    return instrucaoEmLinhas(
        {selecao, QStringLiteral("FROM   ") + ligacao + QStringLiteral(" A"),
         QStringLiteral("       INNER JOIN Pagamento B On A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria"),
         QStringLiteral("                  And A.Cd_Pagamento = B.Cd_Pagamento"), juncoes,
         QStringLiteral("WHERE  A.Cd_PessoaUsuaria = %1").arg(empresa),
         QStringLiteral("       And A.%1 = %2").arg(campoDoDocumento).arg(documento)});
}

QString PostagensDosPagamentos::contaCorrente(int32_t empresa, int32_t documento) const
{
    return comPagamento(
        instrucaoEmLinhas({QStringLiteral("SELECT D.No_LancamentoCcPessoa,"), QStringLiteral("       B.Cd_Pagamento,"),
                           QStringLiteral("       D.Dt_Lancamento,"), QStringLiteral("       D.Ds_Historico,"),
                           QStringLiteral("       D.Vl_Lancamento")}),
        instrucaoEmLinhas(
            {QStringLiteral("       INNER JOIN PagamentoPorLanCcPessoa C On A.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria"),
             QStringLiteral("                  And A.Cd_Pagamento = C.Cd_Pagamento"),
             QStringLiteral("       INNER JOIN LanCcPessoa D On C.Cd_Pessoa = D.Cd_Pessoa"),
             QStringLiteral("                  And C.Dt_Lancamento = D.Dt_Lancamento"),
             QStringLiteral("                  And C.No_LancamentoCcPessoa = D.No_LancamentoCcPessoa")}),
        empresa, documento);
}

QString PostagensDosPagamentos::caixaGeral(int32_t empresa, int32_t documento) const
{
    return comPagamento(
        instrucaoEmLinhas({QStringLiteral("SELECT D.No_LancamentoCaixaGeral,"), QStringLiteral("       B.Cd_Pagamento,"),
                           QStringLiteral("       D.Dt_Lancamento,"), QStringLiteral("       D.Ds_Historico,"),
                           QStringLiteral("       D.Vl_Lancamento")}),
        instrucaoEmLinhas(
            {QStringLiteral("       INNER JOIN PagamentoPorCaixa C On A.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria"),
             QStringLiteral("                  And A.Cd_Pagamento = C.Cd_Pagamento"),
             QStringLiteral("       INNER JOIN LanCaixaGeral D On C.Cd_PessoaUsuaria = D.Cd_PessoaUsuaria"),
             QStringLiteral("                  And C.Dt_Lancamento = D.Dt_Lancamento"),
             QStringLiteral("                  And C.No_LancamentoCaixaGeral = D.No_LancamentoCaixaGeral")}),
        empresa, documento);
}

QString PostagensDosPagamentos::contaBancaria(int32_t empresa, int32_t documento) const
{
    return comPagamento(
        instrucaoEmLinhas({QStringLiteral("SELECT D.No_LanCcBancaria,"), QStringLiteral("       E.Nm_TipoLanCcBancaria,"),
                           QStringLiteral("       D.Id_Lancamento,"), QStringLiteral("       D.Vl_Lancamento")}),
        instrucaoEmLinhas(
            {QStringLiteral("       INNER JOIN PagamentoPorLanCCBancaria C On A.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria"),
             QStringLiteral("                  And A.Cd_Pagamento = C.Cd_Pagamento"),
             QStringLiteral("       INNER JOIN LanCcBancaria D On C.Cd_PessoaUsuaria = D.Cd_PessoaUsuaria"),
             QStringLiteral("                  And C.No_LanCcBancaria = D.No_LanCcBancaria"),
             QStringLiteral("       INNER JOIN TipoLanCcBancaria E On D.Cd_TipoLanCcBancaria = E.Cd_TipoLanCcBancaria")}),
        empresa, documento);
}

#include "ComandoDeRelatorio.h"

#include "TiposAdo.h"

// The supplier reports: its purchase invoices of a period and its payables
// in one situation. Its current account is the person's, with the
// employee's command.

namespace {

using db::adDate;
using db::adInteger;
using db::adUnsignedTinyInt;

ComandoDeRelatorio::Texto fixo(const char* sql)
{
    const QString t = QString::fromUtf8(sql);
    return [t](const ContextoDoComando&) { return t; };
}

// By emission date, both ends included; in emission order, so that both
// engines list them alike.
ComandoDeRelatorio notasDeEntrada()
{
    return {QStringLiteral("NotaEntrada2"), {adInteger, adInteger, adDate, adDate},
            fixo("SELECT TipoNF.Ds_TipoNF, NotaEntrada.No_Nota, Pessoa.Nm_Pessoa, NotaEntrada.Dt_Emissao,"
                 " NotaEntrada.Dt_Saida, NotaEntrada.Dt_Entrega, NotaEntrada.Vl_Total"
                 " FROM NotaEntrada INNER JOIN Pessoa ON NotaEntrada.Cd_Fornecedor = Pessoa.Cd_Pessoa"
                 " INNER JOIN TipoNF ON NotaEntrada.Cd_TipoNF = TipoNF.Cd_TipoNF"
                 " WHERE NotaEntrada.Cd_PessoaUsuaria = ? AND NotaEntrada.Cd_Fornecedor = ?"
                 " AND NotaEntrada.Dt_Emissao BETWEEN ? AND ?"
                 " ORDER BY NotaEntrada.Dt_Emissao, NotaEntrada.Cd_TipoNF, NotaEntrada.No_Nota"),
            {}, {}, {}};
}

// A payable without a bank is listed with an empty bank name.
ComandoDeRelatorio contasAPagar()
{
    return {QStringLiteral("ContaAPagar1"), {adInteger, adUnsignedTinyInt, adInteger},
            fixo("SELECT A.No_ContasAPagar, A.Id_DocumentoFornecedor, A.Dt_Vencimento, A.Vl_Debito,"
                 " B.Ds_ContaAPagar, C.Nm_Banco"
                 " FROM ContaAPagar A INNER JOIN TipoContaAPagar B ON A.Cd_TipoContaAPagar = B.Cd_TipoContaAPagar"
                 " LEFT JOIN Banco C ON A.Cd_BancoContaAPagar = C.Cd_Banco"
                 " WHERE A.Cd_PessoaUsuaria = ? AND A.No_Situacao = ? AND A.Cd_Fornecedor = ?"
                 " ORDER BY A.Dt_Vencimento, A.Vl_Debito, A.No_ContasAPagar"),
            {}, {}, {}};
}

}  // namespace

QList<ComandoDeRelatorio> comandosDoFornecedor()
{
    return {notasDeEntrada(), contasAPagar()};
}

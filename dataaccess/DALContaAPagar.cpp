/*
 * Looks for accounts payable entered twice and lists what was paid on an account and where those
 * payments were posted. The two duplicate checks build their own condition and share duplicada,
 * which runs it and writes the message. The listings start from the account number in the record
 * and go through the link table PagamentoDeConta, the three posting ones by way of a shared
 * helper.
 */
#include "DALContaAPagar.h"

#include "FormatoBR.h"
#include "InstrucaoEmLinhas.h"
#include "PostagensDosPagamentos.h"
#include "Recordset.h"

namespace {

// The helper is told the link table and its account column once; the three posting queries below
// differ only in the method called on it.
const PostagensDosPagamentos postagens{QStringLiteral("PagamentoDeConta"), QStringLiteral("No_ContasAPagar")};

}  // namespace

DALContaAPagar::DALContaAPagar()
    : DAL("DALContaAPagar", "ContaAPagar", {{{"Cd_PessoaUsuaria", "No_ContasAPagar"}}}, {"No_ContasAPagar"})
{
}

QString DALContaAPagar::origemDaInclusao() const
{
    return QStringLiteral("Select * From ContaAPagar Where Cd_PessoaUsuaria = 0 and No_ContasAPagar = 0");
}

// Expects a statement with exactly one marker, which takes the value, and with No_ContasAPagar
// among its columns. The message names the first account returned, and the output text is left as
// it was when there is none.
bool DALContaAPagar::duplicada(const QString& sql, const Variant& valor, const QString& mensagem,
                               QString& Ds_Resultado) const
{
    db::Recordset rs = abrir(sql, {valor});
    if (rs.Eof() && rs.BOF())
        return false;
    Ds_Resultado = mensagem + FormatoBR::numero(rs.valor(QStringLiteral("No_ContasAPagar")).paraDouble(),
                                                QStringLiteral("###,###,##0"));
    rs.Close();
    return true;
}

bool DALContaAPagar::ExisteCodigoBarras(QString& Ds_Resultado)
{
    return protegido("ExisteCodigoBarras", [&] {
        const VOContaAPagar& vo = ObVO();
        // An account without a bar code is never a duplicate; otherwise all accounts with the
        // field empty could match one another.
        if (vo.No_CodigoBarras.isEmpty())
            return false;
        QStringList sql{QStringLiteral("SELECT *"), QStringLiteral("FROM   ContaAPagar"),
                        QStringLiteral("WHERE  No_CodigoBarras = ?")};
        // A number other than 0 means the account may already be stored, so it is kept from
        // matching itself: account 1234 checked with its own bar code finds nothing, while account
        // 1300 with the same code is reported.
        if (vo.No_ContasAPagar != 0)
            sql << QStringLiteral("       And No_ContasAPagar <> %1").arg(vo.No_ContasAPagar);
        return duplicada(instrucaoEmLinhas(sql), Variant(vo.No_CodigoBarras),
                         QStringLiteral("Esse código de barras foi cadastrado anteriormente, conta número:"),
                         Ds_Resultado);
    });
}

bool DALContaAPagar::ExisteDocumentoFornecedor(QString& Ds_Resultado, Tp_EdicaoEnum No_TipoEdicao)
{
    return protegido("ExisteDocumentoFornecedor", [&] {
        const VOContaAPagar& vo = ObVO();
        // The document number means something only together with its supplier, so the check is
        // skipped when either is absent. Two suppliers may use the same number without being
        // reported.
        if (vo.Id_DocumentoFornecedor.isEmpty() || vo.Cd_Fornecedor == 0)
            return false;
        QStringList sql{QStringLiteral("SELECT *"), QStringLiteral("FROM   ContaAPagar"),
                        QStringLiteral("WHERE  Cd_PessoaUsuaria = %1").arg(vo.Cd_PessoaUsuaria),
                        QStringLiteral("       And Cd_Fornecedor = %1").arg(vo.Cd_Fornecedor),
                        QStringLiteral("       And Id_DocumentoFornecedor = ?")};
        // Here the edit type decides, not the account number: only a change leaves the account
        // itself out of the search.
        if (No_TipoEdicao == Tp_EdicaoAlteracao)
            sql << QStringLiteral("       And No_ContasAPagar <> %1").arg(vo.No_ContasAPagar);
        return duplicada(instrucaoEmLinhas(sql), Variant(vo.Id_DocumentoFornecedor),
                         QStringLiteral("Esse número de documento foi cadastrado anteriormente, conta número:"),
                         Ds_Resultado);
    });
}

db::Recordset DALContaAPagar::PagamentosRs()
{
    const VOContaAPagar& vo = ObVO();
    // Yields one row per payment linked to the account, so an account paid in three parts gives
    // three rows and an unpaid one an empty set.
    return abrirDesligada(
        "PagamentosRs",
        instrucaoEmLinhas({QStringLiteral("SELECT B.*"), QStringLiteral("FROM   PagamentoDeConta A"),
                           QStringLiteral("       INNER JOIN Pagamento B On A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria"),
                           QStringLiteral("       And A.Cd_Pagamento = B.Cd_Pagamento"),
                           QStringLiteral("WHERE  A.Cd_PessoaUsuaria = %1").arg(vo.Cd_PessoaUsuaria),
                           QStringLiteral("       And A.No_ContasAPagar = %1").arg(vo.No_ContasAPagar)}));
}

db::Recordset DALContaAPagar::ContaCorrenteRs()
{
    return abrirDesligada("ContaCorrenteRs", postagens.contaCorrente(ObVO().Cd_PessoaUsuaria, ObVO().No_ContasAPagar));
}

db::Recordset DALContaAPagar::CaixaGeralRs()
{
    return abrirDesligada("CaixaGeralRs", postagens.caixaGeral(ObVO().Cd_PessoaUsuaria, ObVO().No_ContasAPagar));
}

db::Recordset DALContaAPagar::LanCCBancariaRs()
{
    return abrirDesligada("LanCCBancariaRs", postagens.contaBancaria(ObVO().Cd_PessoaUsuaria, ObVO().No_ContasAPagar));
}

db::Recordset DALContaAPagar::SomaDosPagamentosRs()
{
    // A Sum without grouping returns one row even when no payment is linked, and its total is then
    // Null; callers have to test the value, not the end of the set.
    return abrirDesligada(
        "SomaDosPagamentosRs",
        instrucaoEmLinhas({QStringLiteral("SELECT Sum(Vl_Pagamento) As Vl_TotalPagamento"), QStringLiteral("FROM   Pagamento"),
                           QStringLiteral("       INNER JOIN PagamentoDeConta On Pagamento.Cd_PessoaUsuaria = "
                                          "PagamentoDeConta.Cd_PessoaUsuaria"),
                           QStringLiteral("                  And Pagamento.Cd_Pagamento =  PagamentoDeConta.Cd_Pagamento"),
                           QStringLiteral("WHERE  PagamentoDeConta.No_ContasAPagar = %1").arg(ObVO().No_ContasAPagar)}));
}

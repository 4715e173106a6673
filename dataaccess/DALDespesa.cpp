/*
 * Deletes an expense together with its items and reads what hangs on it: items, payables, taxes,
 * payments and the postings those payments made. The reads build their text from the record in
 * memory, so its company and expense number must be set before a call. Items are reached through
 * Cd_SeqDespesa, while the links to payments, payables and taxes use No_Despesa. Apart from the
 * items, which the object keeps, each result is returned by value and belongs to the caller. The
 * reads named for exclusion just list keys and delete nothing themselves.
 */
#include "DALDespesa.h"

#include "DALModulo.h"
#include "Erro.h"
#include "InstrucaoEmLinhas.h"
#include "PontoDeParada.h"
#include "PostagensDosPagamentos.h"
#include "Recordset.h"
#include "TransacaoAberta.h"

namespace {

// Built with the link table and the column that names the expense in it; the three posting reads
// below share it and pass the company and number at each call.
const PostagensDosPagamentos postagens{QStringLiteral("PagamentoDeDespesa"), QStringLiteral("No_Despesa")};

// The joins from the expense A through its payment links B to Pagamento C.
const QStringList pagamentosDaDespesa{
    QStringLiteral("FROM   Despesa A"),
    QStringLiteral("INNER JOIN PagamentoDeDespesa B On B.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria"),
    QStringLiteral("And B.No_Despesa = A.No_Despesa"),
    QStringLiteral("INNER JOIN Pagamento C On C.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria"),
    QStringLiteral("And C.Cd_Pagamento = B.Cd_Pagamento")};

}  // namespace

DALDespesa::DALDespesa()
    : DAL("DALDespesa", "Despesa", {{{"Cd_PessoaUsuaria", "No_Despesa"}}}, {"No_Despesa", "Cd_SeqDespesa"})
{
}

// Defined where Recordset.h is included, so the recordset held by m_itens is destroyed with its
// full type known.
DALDespesa::~DALDespesa() = default;

// The condition matches only an expense whose company and number are both 0, so while none is
// stored the result brings the table's columns and no row.
QString DALDespesa::origemDaInclusao() const
{
    return QStringLiteral("Select * From Despesa Where Cd_PessoaUsuaria = 0 and No_Despesa = 0");
}

// The closing filter of most reads here. The alias must bring its own dot: with "A.", company 3
// and expense 15 the lines are "WHERE  A.Cd_PessoaUsuaria = 3" and "And A.No_Despesa = 15". It
// opens with WHERE, so it goes after the last join, and a statement using it must not add a WHERE
// of its own.
QStringList DALDespesa::daDespesa(const QString& alias) const
{
    return {QStringLiteral("WHERE  %1Cd_PessoaUsuaria = %2").arg(alias).arg(ObVO().Cd_PessoaUsuaria),
            QStringLiteral("And %1No_Despesa = %2").arg(alias).arg(ObVO().No_Despesa)};
}

void DALDespesa::Excluir()
{
    protegido("Excluir", [&] {
        // A null result means the key was not given. It is tested before the transaction starts,
        // so a refused call deletes nothing.
        const QStringList* chave = chaveInformada(UsoExcluir);
        if (!chave) {
            ObVO().Default();
            // The code below dereferences chave, so it relies on this call leaving by exception.
            recusar(ErroNumero::ChaveNaoInformada, "Excluir");
        }
        // An expense left without its items, or items without their expense,
        // is what a kill between the two deletes must not leave.
        TransacaoAberta transacao(ObVOSistema(), QStringLiteral("DALDespesa.Excluir"));
        // Items are matched by Cd_SeqDespesa, which is not one of the key columns used for the
        // expense itself, so the record must already hold that value and not just company and
        // number.
        executar(instrucaoEmLinhas({QStringLiteral("DELETE "), QStringLiteral("FROM   ItemDespesa"),
                                    QStringLiteral("WHERE  Cd_SeqDespesa = %1").arg(ObVO().Cd_SeqDespesa)}));
        // Sits at the one moment when the items are deleted and the expense is not, still inside
        // the transaction. Moving it before the first delete or after the second would no longer
        // mark that state.
        PontoDeParada::aqui(pontoItensExcluidos);
        executar(DALModulo::sqlDelete(ObVOSistema(), tabela(), ObVO(), *chave));
        // Reached only when both deletes returned without an exception; keep it as the last step.
        transacao.gravar();
    });
}

db::Recordset& DALDespesa::rsItens()
{
    // The reference return type is spelled out because a lambda would otherwise deduce a plain
    // db::Recordset and not refer to the one kept in m_itens.
    return protegido("rsItens", [&]() -> db::Recordset& {
        // Each call queries again and replaces the kept recordset, so a reference from an earlier
        // call is no longer valid afterwards. The new one is opened before the assignment: if
        // opening throws, the previous recordset stays in place.
        m_itens = std::make_unique<db::Recordset>(abrir(instrucaoEmLinhas(
            {QStringLiteral("SELECT"), QStringLiteral("A.*"), QStringLiteral("FROM"), QStringLiteral("ItemDespesa A"),
             QStringLiteral("WHERE"), QStringLiteral("A.Cd_PessoaUsuaria = %1").arg(ObVO().Cd_PessoaUsuaria),
             QStringLiteral("AND A.Cd_SeqDespesa = %1").arg(ObVO().Cd_SeqDespesa), QStringLiteral("ORDER BY"),
             QStringLiteral("A.No_ItemDespesa"), QStringLiteral(" ;")})));
        return *m_itens;
    });
}

// Goes through the link table, so an expense without linked payables gives an empty result, as
// does a link whose payable row is missing.
db::Recordset DALDespesa::ContasAPagarRs()
{
    return abrirDesligada(
        "ContasAPagarRs",
        instrucaoEmLinhas(QStringList{QStringLiteral("SELECT B.*"), QStringLiteral("FROM   ContaAPagarDeDespesa A"),
                                      QStringLiteral("INNER JOIN ContaAPagar B On A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria"),
                                      QStringLiteral("And A.No_ContasAPagar = B.No_ContasAPagar")}
                          + daDespesa(QStringLiteral("A."))));
}

db::Recordset DALDespesa::ContaCorrenteRs()
{
    return abrirDesligada("ContaCorrenteRs", postagens.contaCorrente(ObVO().Cd_PessoaUsuaria, ObVO().No_Despesa));
}

db::Recordset DALDespesa::CaixaGeralRs()
{
    return abrirDesligada("CaixaGeralRs", postagens.caixaGeral(ObVO().Cd_PessoaUsuaria, ObVO().No_Despesa));
}

db::Recordset DALDespesa::LanCCBancariaRs()
{
    return abrirDesligada("LanCCBancariaRs", postagens.contaBancaria(ObVO().Cd_PessoaUsuaria, ObVO().No_Despesa));
}

db::Recordset DALDespesa::TributosDespesaRs()
{
    // A single table needs no alias, so an empty one is passed and the filter names the bare
    // columns.
    return abrirDesligada("TributosDespesaRs",
                          instrucaoEmLinhas(QStringList{QStringLiteral("SELECT *"), QStringLiteral("FROM   TributosDespesa")}
                                            + daDespesa({})));
}

// Gives two rows, payments as a positive sum and payables as a negative one: payments of 100 and
// 50 with a payable of 30 give 150 and -30, which add up to 120. COALESCE turns the Null sum of an
// empty side into 0. UNION ALL is needed because a plain UNION would merge two equal rows, such as
// 0 and 0. There is no ORDER BY, so do not rely on which row comes first.
db::Recordset DALDespesa::ObterContrapartidaRs()
{
    return abrirDesligada(
        "ObterContrapartidaRs",
        instrucaoEmLinhas(
            QStringList{QStringLiteral("SELECT COALESCE(Sum(Pagamento.Vl_Pagamento),0) As SomaDeVl_Pagamento"),
                        QStringLiteral("FROM   Despesa"),
                        QStringLiteral("INNER JOIN PagamentoDeDespesa On Despesa.Cd_PessoaUsuaria = "
                                       "PagamentoDeDespesa.Cd_PessoaUsuaria"),
                        QStringLiteral("And Despesa.No_Despesa = PagamentoDeDespesa.No_Despesa"),
                        QStringLiteral("INNER JOIN Pagamento On PagamentoDeDespesa.Cd_PessoaUsuaria = "
                                       "Pagamento.Cd_PessoaUsuaria"),
                        QStringLiteral("And PagamentoDeDespesa.Cd_Pagamento = Pagamento.Cd_Pagamento")}
            + daDespesa(QStringLiteral("Despesa."))
            + QStringList{QStringLiteral("UNION ALL"),
                          QStringLiteral("SELECT COALESCE(Sum(ContaAPagar.Vl_Debito),0) * -1 As SomaDeVl_Pagamento"),
                          QStringLiteral("FROM   Despesa"),
                          QStringLiteral("INNER JOIN ContaAPagarDeDespesa On Despesa.Cd_PessoaUsuaria = "
                                         "ContaAPagarDeDespesa.Cd_PessoaUsuaria"),
                          QStringLiteral("And Despesa.No_Despesa = ContaAPagarDeDespesa.No_Despesa"),
                          QStringLiteral("INNER JOIN ContaAPagar On ContaAPagarDeDespesa.Cd_PessoaUsuaria = "
                                         "ContaAPagar.Cd_PessoaUsuaria"),
                          QStringLiteral("And ContaAPagarDeDespesa.No_ContasAPagar = ContaAPagar.No_ContasAPagar")}
            + daDespesa(QStringLiteral("Despesa."))));
}

// One row comes back even for an expense without taxes, and its sum is then Null, not 0, because
// there is no COALESCE here.
db::Recordset DALDespesa::ObterValorTributosRs()
{
    return abrirDesligada(
        "ObterValorTributosRs",
        instrucaoEmLinhas(QStringList{QStringLiteral("SELECT Sum(Vl_TotalItem) As SomaDeVl_TotalItem"),
                                      QStringLiteral("FROM   TributosDespesa")}
                          + daDespesa({})));
}

// The joins are inner, so a payment without a bank posting is left out, and an expense with none
// gives no rows. A payment with two postings gives two rows, one for each No_LanCcBancaria.
db::Recordset DALDespesa::ObterChavesParaExclusaoLancamentoContaBancaria()
{
    return abrirDesligada(
        "ObterChavesParaExclusaoLancamentoContaBancaria",
        instrucaoEmLinhas(
            QStringList{QStringLiteral("SELECT Distinct"), QStringLiteral("A.Cd_PessoaUsuaria,"),
                        QStringLiteral("COALESCE(A.No_Despesa,0) As No_Despesa,"),
                        QStringLiteral("COALESCE(B.Cd_Pagamento,0) As Cd_Pagamento,"),
                        QStringLiteral("COALESCE(D.No_LanCcBancaria,0) As No_LanCcBancaria")}
            + pagamentosDaDespesa
            + QStringList{QStringLiteral("INNER JOIN PagamentoPorLanCcBancaria D On D.Cd_PessoaUsuaria = "
                                         "B.Cd_PessoaUsuaria"),
                          QStringLiteral("And D.Cd_Pagamento = B.Cd_Pagamento"),
                          QStringLiteral("INNER JOIN LanCcBancaria E On E.Cd_PessoaUsuaria = D.Cd_PessoaUsuaria"),
                          QStringLiteral("And E.No_LanCcBancaria = D.No_LanCcBancaria")}
            + daDespesa(QStringLiteral("A."))));
}

// The person's posting is identified by person, date and number together, so all three are
// compared and returned. Cd_Pagamento appears twice, from B and from D, with the same value
// because the join equates them.
db::Recordset DALDespesa::ObterChavesParaExclusaoLancamentoContaCorrentePessoa()
{
    return abrirDesligada(
        "ObterChavesParaExclusaoLancamentoContaCorrentePessoa",
        instrucaoEmLinhas(
            QStringList{QStringLiteral("SELECT Distinct"), QStringLiteral("A.No_Despesa,"), QStringLiteral("B.Cd_Pagamento,"),
                        QStringLiteral("D.Cd_PessoaUsuaria,"), QStringLiteral("D.Cd_Pessoa,"),
                        QStringLiteral("D.Dt_Lancamento,"), QStringLiteral("D.No_LancamentoCcPessoa,"),
                        QStringLiteral("D.Cd_Pagamento")}
            + pagamentosDaDespesa
            + QStringList{QStringLiteral("INNER JOIN PagamentoPorLanCcPessoa D On D.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria"),
                          QStringLiteral("And D.Cd_Pagamento = B.Cd_Pagamento"),
                          QStringLiteral("INNER JOIN LanCcPessoa E On E.Cd_Pessoa = D.Cd_Pessoa"),
                          QStringLiteral("And E.Dt_Lancamento = D.Dt_Lancamento"),
                          QStringLiteral("And E.No_LancamentoCcPessoa = D.No_LancamentoCcPessoa")}
            + daDespesa(QStringLiteral("A."))));
}

// Left joins keep the expense even when nothing follows it, so rows can hold Nulls. With payment 8
// posted as 40 and payment 9 not posted, the rows are 8 with 40 and 9 with Null; an expense
// without payments gives one row with both Null. Callers must check for Null before using a key.
db::Recordset DALDespesa::ObterChavesParaExclusaoLancamentoCaixa()
{
    return abrirDesligada(
        "ObterChavesParaExclusaoLancamentoCaixa",
        instrucaoEmLinhas(
            QStringList{QStringLiteral("SELECT Distinct"), QStringLiteral("A.Cd_PessoaUsuaria,"), QStringLiteral("A.No_Despesa,"),
                        QStringLiteral("B.Cd_Pagamento,"), QStringLiteral("D.No_LancamentoCaixaGeral"),
                        QStringLiteral("FROM   Despesa A"),
                        QStringLiteral("LEFT JOIN PagamentoDeDespesa B On B.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria"),
                        QStringLiteral("And B.No_Despesa = A.No_Despesa"),
                        QStringLiteral("LEFT JOIN Pagamento C On C.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria"),
                        QStringLiteral("And C.Cd_Pagamento = B.Cd_Pagamento"),
                        QStringLiteral("LEFT JOIN PagamentoPorCaixa D On D.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria"),
                        QStringLiteral("And D.Cd_Pagamento = B.Cd_Pagamento"),
                        QStringLiteral("LEFT JOIN LanCaixaGeral E On E.Cd_PessoaUsuaria = D.Cd_PessoaUsuaria"),
                        QStringLiteral("And E.No_LancamentoCaixaGeral = D.No_LancamentoCaixaGeral")}
            + daDespesa(QStringLiteral("A."))));
}

// The payable's number is read from the link table alone, so a link is listed even if its
// ContaAPagar row is gone, unlike in ContasAPagarRs.
db::Recordset DALDespesa::ObterChavesParaExclusaoContaAPagar()
{
    return abrirDesligada(
        "ObterChavesParaExclusaoContaAPagar",
        instrucaoEmLinhas(QStringList{QStringLiteral("SELECT Distinct"), QStringLiteral("A.Cd_PessoaUsuaria,"),
                                      QStringLiteral("A.No_Despesa,"), QStringLiteral("B.No_ContasAPagar"),
                                      QStringLiteral("FROM   Despesa A"),
                                      QStringLiteral("INNER JOIN ContaAPagarDeDespesa B On B.Cd_PessoaUsuaria = "
                                                     "A.Cd_PessoaUsuaria"),
                                      QStringLiteral("And B.No_Despesa = A.No_Despesa")}
                          + daDespesa(QStringLiteral("A."))));
}

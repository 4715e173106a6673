/*
 * Writes and deletes receivables and undoes the billing behind them. Incluir runs the text that
 * instrucaoInsert builds from the record. Excluir rereads the stored row, then, for a billing,
 * frees the coupons and cancels the invoice before it deletes the row, with gravar as the last
 * step of one transaction. The two undo steps are also callable alone and find their rows by the
 * company and receivable code in ObVO, so both must be set.
 */
#include "DALContaAReceber.h"

#include "DALModulo.h"
#include "DALNotaSaida.h"
#include "Erro.h"
#include "InstrucaoEmLinhas.h"
#include "PontoDeParada.h"
#include "Recordset.h"
#include "TransacaoAberta.h"

#include <utility>
#include <vector>

using namespace DALModulo;

DALContaAReceber::DALContaAReceber()
    : DAL("DALContaAReceber", "ContaAReceber", {{{"Cd_PessoaUsuaria", "Cd_ContaAReceber"}}}, {"Cd_ContaAReceber"})
{
}

QString DALContaAReceber::instrucaoInsert() const
{
    return protegerMembroDAL(&ObVOSistema(), classe(), "instrucaoInsert", [&] {
        const VOContaAReceber& vo = ObVO();
        // Each column stands beside its value, so a column added or removed here changes both
        // halves of the statement together. Vl_ComJuros, Qt_DiasAtraso and Ic_Avalista start at
        // zero or false whatever the record holds.
        const std::vector<std::pair<const char*, QString>> colunas{
            {"Cd_PessoaUsuaria", IntToSql(vo.Cd_PessoaUsuaria, true)},
            {"Cd_ContaAReceber", IntToSql(vo.Cd_ContaAReceber, true)},
            {"Cd_TipoContaAReceber", TinyIntToSql(vo.Cd_TipoContaAReceber(), true)},
            {"Cd_Banco", SmallIntToSql(vo.Cd_Banco, true)},
            {"Cd_Agencia", SmallIntToSql(vo.Cd_Agencia, false)},
            {"Cd_Conta", VarCharToSql(dialeto(), vo.Cd_Conta, 20, false)},
            {"Nm_IdDocumento", VarCharToSql(dialeto(), vo.Nm_IdDocumento, 20, false)},
            {"Dt_Emissao", DateSemHoraToSql(vo.Dt_Emissao)},
            {"No_SituacaoPagamento", TinyIntToSql(vo.No_SituacaoPagamento, false)},
            {"Dt_Vencimento", DateSemHoraToSql(vo.Dt_Vencimento)},
            {"Qt_DiasPro", SmallIntToSql(vo.Qt_DiasPro, false)},
            {"Dt_VencPro", DateSemHoraToSql(vo.Dt_VencPro)},
            {"Tx_Mora", MoneyToSql(vo.Tx_Mora, 4)},
            {"Vl_Debito", MoneyToSql(vo.Vl_Debito, 2)},
            {"Vl_DesPag", MoneyToSql(vo.Vl_DesPag, 2)},
            {"Vl_AcrPag", MoneyToSql(vo.Vl_AcrPag, 2)},
            {"Vl_Pagamentos", MoneyToSql(vo.Vl_Pagamentos, 2)},
            {"Vl_Saldo", MoneyToSql(vo.Vl_Saldo(), 2)},
            {"Dt_Lanc", DateSemHoraToSql(vo.Dt_Lanc)},
            {"Ic_EFechamento", BitToSql(vo.Ic_EFechamento)},
            {"Dt_ProCarCob", DateSemHoraToSql(vo.Dt_ProCarCob)},
            {"Tp_ProCarCob", VarCharToSql(dialeto(), vo.Tp_ProCarCob, 1, false)},
            {"Dt_IncNegativo", DateSemHoraToSql(vo.Dt_IncNegativo)},
            {"Dt_ExcNegativo", DateSemHoraToSql(vo.Dt_ExcNegativo)},
            {"Dt_IncInsoluvel", DateSemHoraToSql(vo.Dt_IncInsoluvel)},
            {"Dt_BloqueioCredito", DateSemHoraToSql(vo.Dt_BloqueioCredito)},
            {"Fl_LiberarXdiasJuros", TinyIntToSql(vo.Fl_LiberarXdiasJuros, false)},
            {"Cd_Origem", TinyIntToSql(vo.Cd_Origem, false)},
            {"Cd_RecebimentoOrigem", TinyIntToSql(vo.Cd_RecebimentoOrigem, true)},
            {"Cd_Pessoa", IntToSql(vo.Cd_Pessoa(), true)},
            {"Cd_CarCob", IntToSql(vo.Cd_CarCob, true)},
            {"Cd_Funcionario", IntToSql(vo.Cd_Funcionario(), true)},
            {"Vl_ComJuros", MoneyToSql(Currency(), 2)},
            {"Qt_DiasAtraso", IntToSql(0, false)},
            {"Cd_Cmc7", VarCharToSql(dialeto(), vo.Cd_Cmc7, 30, false)},
            {"Ds_Observacao", VarCharToSql(dialeto(), vo.Ds_Observacao, 100, false)},
            {"Cd_PessoaAvalista", IntToSql(vo.Cd_PessoaAvalista(), true)},
            {"Ic_Avalista", BitToSql(false)},
        };
        QStringList nomes, valores;
        // Names and values are collected in the same pass, which keeps the nth value under the nth
        // column.
        for (const auto& [nome, valor] : colunas) {
            nomes << QLatin1String(nome);
            valores << valor;
        }
        return QStringLiteral("INSERT INTO ContaAReceber (") + nomes.join(QLatin1Char(','))
               + QStringLiteral(") Values (") + valores.join(QLatin1Char(',')) + QLatin1Char(')');
    });
}

void DALContaAReceber::Incluir()
{
    protegido("Incluir", [&] { executar(instrucaoInsert()); });
}

void DALContaAReceber::Excluir()
{
    protegido("Excluir", [&] {
        const QStringList* chave = chaveInformada(UsoExcluir);
        // Without a key the record goes back to its defaults before the refusal. recusar has to
        // leave by exception, since chave is dereferenced further down.
        if (!chave) {
            ObVO().Default();
            recusar(ErroNumero::ChaveNaoInformada, "Excluir");
        }
        // Must come before the test of Ic_EFechamento: a caller may have filled in nothing but the
        // key.
        Consultar(false);
        // A kill between the steps must not leave coupons billable while the
        // receivable still charges them.
        TransacaoAberta transacao(ObVOSistema(), QStringLiteral("DALContaAReceber.Excluir"));
        // Both steps search by the receivable's code, and MudarCupomFaturadoParaPendente also
        // clears that code from the coupons, so the row itself goes last.
        if (ObVO().Ic_EFechamento) {
            if (!MudarCupomFaturadoParaPendente())
                return;
            PontoDeParada::aqui(pontoCuponsPendentes);
            if (!ExluirNotaDeFaturamento())
                return;
            PontoDeParada::aqui(pontoNotaCancelada);
        }
        executar(sqlDelete(ObVOSistema(), tabela(), ObVO(), *chave));
        // Reached only when each statement before it has succeeded; an exception leaves the block
        // without it.
        transacao.gravar();
    });
}

bool DALContaAReceber::MudarCupomFaturadoParaPendente()
{
    return protegido("MudarCupomFaturadoParaPendente", [&] {
        // Takes back what DALCupomFiscal::AlterarParaFaturado wrote: the 'S' flag, the receivable,
        // the billing date and the employee. Dt_Vencimento and Dt_Fechamento, which that method
        // also sets, keep their values.
        executar(instrucaoEmLinhas({QStringLiteral("UPDATE CupomFiscal"),
                                    QStringLiteral("SET    Fl_Fechada = 'N',"),
                                    QStringLiteral("       Cd_ContaAReceber = Null,"),
                                    QStringLiteral("       Dt_EfeFechamento = Null,"),
                                    QStringLiteral("       Cd_FuncionarioEfeFechamento = Null"),
                                    QStringLiteral("WHERE  Cd_PessoaUsuaria = %1").arg(ObVO().Cd_PessoaUsuaria),
                                    QStringLiteral("       And Cd_ContaAReceber = %1").arg(ObVO().Cd_ContaAReceber)}));
        return true;
    });
}

bool DALContaAReceber::ExluirNotaDeFaturamento()
{
    return protegido("ExluirNotaDeFaturamento", [&] {
        DALNotaSaida nota;
        // The invoice object works on the same system record as this one, and gets only the
        // company and the receivable to find its row by.
        nota.setObVOSistema(&ObVOSistema());
        nota.ObVO().Cd_PessoaUsuaria = ObVO().Cd_PessoaUsuaria;
        nota.ObVO().Cd_ContaAReceber = ObVO().Cd_ContaAReceber;
        try {
            nota.Excluir(CdTipoExclusaoLogica);
        } catch (const Erro& e) {
            // A billing without an invoice is deleted all the same.
            if (e.numero() != ErroNumero::RegistroNaoEncontrado)
                throw;
        }
        return true;
    });
}

db::Recordset DALContaAReceber::RecebimentosRs()
{
    // The shift is joined by company and number, because the number alone could match shifts of
    // several companies and repeat a receipt. Left joins keep receipts that have no shift or whose
    // shift has no matching person.
    return abrirDesligada(
        "RecebimentosRs",
        instrucaoEmLinhas({QStringLiteral("SELECT Recebimento.*,"), QStringLiteral("       Pessoa.Nm_Pessoa"),
                           QStringLiteral("FROM   Recebimento"),
                           QStringLiteral("       LEFT JOIN Caixa On Recebimento.Cd_PessoaUsuaria = Caixa.Cd_PessoaUsuaria"),
                           QStringLiteral("                     And Recebimento.Cd_Caixa = Caixa.Cd_Caixa"),
                           QStringLiteral("       LEFT JOIN Pessoa On Caixa.Cd_Funcionario = Pessoa.Cd_Pessoa"),
                           QStringLiteral("WHERE  Tp_DocDebito = 10"),
                           QStringLiteral("       And No_DocDebito = %1").arg(ObVO().Cd_ContaAReceber)}));
}

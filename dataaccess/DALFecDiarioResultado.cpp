#include "DALFecDiario.h"

#include "Data.h"
#include "DialetoSql.h"
#include "Recordset.h"

#include <QDateTime>
#include <QStringList>

// The queries that feed a closed day's result statement.

namespace {

QString dia(const QDateTime& d)
{
    return DialetoSql::date(d);
}

}  // namespace

db::Recordset DALFecDiario::Rs_TodosLancamentosIncFecDiario()
{
    return abrirDesligada("rsTodosLancamentosIncFecDiario",
                          QStringLiteral("SELECT A.*\r"
                                         "FROM LanContaContabil A\r"
                                         "WHERE A.Cd_PessoaUsuaria = %1\r"
                                         "  And A.Fl_IncluidoPorFecDiario <> 0\r"
                                         "  And A.Dt_Lancamento = %2\r")
                              .arg(empresa(), dia(ObVO().Dt_FecDiario)));
}

db::Recordset DALFecDiario::somaDoDia(const char* membro, const QString& tabela, const QString& coluna,
                                      const QString& colunaData)
{
    const QDateTime& d = ObVO().Dt_FecDiario;
    return abrirDesligada(membro, QStringLiteral("SELECT Sum(%2) AS SomaDe%2\r"
                                                 "FROM %1\r"
                                                 "WHERE Cd_PessoaUsuaria = %3\r"
                                                 "  And %4 Between %5 And %6\r")
                                      .arg(tabela, coluna, empresa(), colunaData, dia(d), DialetoSql::endOfDay(d)));
}

db::Recordset DALFecDiario::Rs_JurosRecebidos()
{
    return somaDoDia("rsJurosRecebidos", QStringLiteral("Recebimento"), QStringLiteral("Vl_JurosRec"),
                     QStringLiteral("Dt_Lancamento"));
}

db::Recordset DALFecDiario::Rs_AcrescimentoFaturamento()
{
    return somaDoDia("rsAcrescimentoFatutamento", QStringLiteral("ContaAReceber"), QStringLiteral("Vl_AcrPag"),
                     QStringLiteral("Dt_Lanc"));
}

db::Recordset DALFecDiario::Rs_DescontoFaturamento()
{
    return somaDoDia("rsDescontoFaturamento", QStringLiteral("ContaAReceber"), QStringLiteral("Vl_DesPag"),
                     QStringLiteral("Dt_Lanc"));
}

// A receipt posted after the insolvency day is that later day's recovery,
// not a smaller loss: only the receipts up to the day's end count here.
db::Recordset DALFecDiario::Rs_ContasInsolventes()
{
    const QDateTime& d = ObVO().Dt_FecDiario;
    return abrirDesligada(
        "rsContasInsolventes",
        QStringLiteral("SELECT TipoContaAReceber.Nm_ContaReceber, ContaAReceber.Cd_ContaAReceber, Pessoa.Nm_Pessoa,\r"
                       "       ContaAReceber.Vl_Debito, Sum(Recebimento.Vl_Amortizacao) AS SomaDeVl_Amortizacao,\r"
                       "       ContaAReceber.Cd_Origem, ContaAReceber.Cd_RecebimentoOrigem,\r"
                       "       TipoRecebimento.Nm_TipoRecebimento\r"
                       "FROM ContaAReceber\r"
                       "LEFT JOIN Recebimento ON ContaAReceber.Cd_ContaAReceber = Recebimento.No_DocDebito\r"
                       "       And Recebimento.Dt_Lancamento <= %3\r"
                       "LEFT JOIN Pessoa ON ContaAReceber.Cd_Pessoa = Pessoa.Cd_Pessoa\r"
                       "LEFT JOIN TipoContaAReceber ON ContaAReceber.Cd_TipoContaAReceber = TipoContaAReceber.Cd_TipoContaAReceber\r"
                       "LEFT JOIN TipoRecebimento ON ContaAReceber.Cd_RecebimentoOrigem = TipoRecebimento.Cd_TipoRecebimento\r"
                       "WHERE ContaAReceber.Cd_PessoaUsuaria = %1\r"
                       "  And ContaAReceber.Dt_IncInsoluvel = %2\r"
                       "GROUP BY TipoContaAReceber.Nm_ContaReceber, ContaAReceber.Cd_ContaAReceber, Pessoa.Nm_Pessoa,\r"
                       "       ContaAReceber.Vl_Debito, ContaAReceber.Dt_IncInsoluvel, ContaAReceber.Cd_Origem,\r"
                       "       ContaAReceber.Cd_RecebimentoOrigem, TipoRecebimento.Nm_TipoRecebimento\r")
            .arg(empresa(), dia(d), DialetoSql::endOfDay(d)));
}

// A receipt stores the time it was posted: the day's receipts are those of
// its window, a recovery when the insolvency was declared on an earlier day.
db::Recordset DALFecDiario::Rs_InadiplenciaRecuperada()
{
    const QDateTime& d = ObVO().Dt_FecDiario;
    return abrirDesligada(
        "rsInadiplenciaRecuperada",
        QStringLiteral("SELECT ContaAReceber.Cd_ContaAReceber, TipoRecebimento.Nm_TipoRecebimento, Pessoa.Nm_Pessoa,\r"
                       "       Sum(Recebimento.Vl_Amortizacao) AS SomaDeVl_Amortizacao, ContaAReceber.Cd_Origem,\r"
                       "       ContaAReceber.Cd_RecebimentoOrigem\r"
                       "FROM Recebimento\r"
                       "LEFT JOIN ContaAReceber ON Recebimento.No_DocDebito = ContaAReceber.Cd_ContaAReceber\r"
                       "LEFT JOIN Pessoa ON ContaAReceber.Cd_Pessoa = Pessoa.Cd_Pessoa\r"
                       "LEFT JOIN TipoRecebimento ON ContaAReceber.Cd_RecebimentoOrigem = TipoRecebimento.Cd_TipoRecebimento\r"
                       "WHERE ContaAReceber.Cd_PessoaUsuaria = %1\r"
                       "  And ContaAReceber.Dt_IncInsoluvel < %2\r"
                       "  And Recebimento.Dt_Lancamento Between %2 And %3\r"
                       "GROUP BY ContaAReceber.Cd_ContaAReceber, TipoRecebimento.Nm_TipoRecebimento, Pessoa.Nm_Pessoa,\r"
                       "       ContaAReceber.Cd_Origem, ContaAReceber.Cd_RecebimentoOrigem\r")
            .arg(empresa(), dia(d), DialetoSql::endOfDay(d)));
}

// Products are told apart by name: two of one name come back as one row.
db::Recordset DALFecDiario::movimentosDoCardex(const char* membro, const QString& tipos, const QString& condicao,
                                               const QString& colunaExtra)
{
    return abrirDesligada(
        membro, QStringLiteral("SELECT Produto.Cd_ContaMargemContribuicao, Produto.Nm_Produto, Cardex.Vl_Unitario,\r"
                               "       Cardex.Vl_CustoMedio, Sum(Cardex.Qt_Unidade) AS SomaDeQt_Unidade%5\r"
                               "FROM Cardex\r"
                               "LEFT JOIN Produto ON Cardex.Cd_PessoaUsuaria = Produto.Cd_PessoaUsuaria\r"
                               "       And Cardex.Cd_Produto = Produto.Cd_Produto\r"
                               "WHERE Cardex.Cd_PessoaUsuaria = %1\r"
                               "  And Cardex.Dt_Emissao = %2\r"
                               "  And %3\r"
                               "%4"
                               "GROUP BY Produto.Cd_ContaMargemContribuicao, Produto.Nm_Produto, Cardex.Vl_Unitario,\r"
                               "       Cardex.Vl_CustoMedio, Cardex.No_Tipo, Cardex.Dt_Emissao\r"
                               "ORDER BY Produto.Cd_ContaMargemContribuicao, Cardex.Vl_Unitario\r")
                    .arg(empresa(), dia(ObVO().Dt_FecDiario), tipos,
                         condicao.isEmpty() ? QString() : QStringLiteral("  And ") + condicao + QLatin1Char('\r'),
                         colunaExtra.isEmpty() ? QString() : QStringLiteral(", ") + colunaExtra));
}

db::Recordset DALFecDiario::Rs_MargemContribuicao()
{
    return movimentosDoCardex("rsMargemContribuicao", QStringLiteral("Cardex.No_Tipo=20"), {}, {});
}

db::Recordset DALFecDiario::Rs_DevolucaoDeVendas()
{
    return movimentosDoCardex("rsDevolucaoDeVendas", QStringLiteral("Cardex.No_Tipo=12"), {}, {});
}

db::Recordset DALFecDiario::Rs_PerdasESobrasCombustiveis()
{
    return movimentosDoCardex("rsPerdasESobrasCombustiveis", QStringLiteral("(Cardex.No_Tipo=11 Or Cardex.No_Tipo=21)"),
                              QStringLiteral("Produto.Fl_VendBomba = 1"), QStringLiteral("Cardex.No_Tipo"));
}

db::Recordset DALFecDiario::Rs_Despesas()
{
    return abrirDesligada(
        "Rs_Despesas",
        QStringLiteral("SELECT Despesa.No_Despesa, Despesa.Cd_Despesa, ItemDespesa.Cd_ContaContabil, Pessoa.Nm_Pessoa,\r"
                       "       Despesa.No_Nota, TipoDespesa.Nm_Despesa, ItemDespesa.Nm_HistoricoComplementar,\r"
                       "       ItemDespesa.Vl_Lancamento\r"
                       "FROM Despesa\r"
                       "LEFT JOIN Pessoa ON Despesa.Cd_Fornecedor = Pessoa.Cd_Pessoa\r"
                       "LEFT JOIN TipoDespesa ON Despesa.Cd_Despesa = TipoDespesa.Cd_Despesa\r"
                       "INNER JOIN ItemDespesa ON Despesa.Cd_SeqDespesa = ItemDespesa.Cd_SeqDespesa\r"
                       "WHERE Despesa.Cd_PessoaUsuaria = %1\r"
                       "  And Despesa.Dt_Lancamento = %2\r")
            .arg(empresa(), dia(ObVO().Dt_FecDiario)));
}

db::Recordset DALFecDiario::Rs_DespesasTotalizadasNoMes()
{
    const QDateTime& d = ObVO().Dt_FecDiario;
    const QDateTime primeiro = Data::civil(QDate(d.date().year(), d.date().month(), 1), QTime(0, 0));
    return abrirDesligada("Rs_DespesasTotalizadasNoMes",
                          QStringLiteral("SELECT Cd_ContaContabil, Sum(Vl_Lancamento) AS SomaDeVl_Lancamento\r"
                                         "FROM LanContaContabil\r"
                                         "WHERE Cd_PessoaUsuaria = %1\r"
                                         "  And Dt_Lancamento Between %2 And %3\r"
                                         "GROUP BY Cd_ContaContabil\r")
                              .arg(empresa(), dia(primeiro), dia(d)));
}

// An account without a level-1 code stands outside the chart's levels: it
// totals no other account, and its own consolidated row is left as summed.
db::Recordset DALFecDiario::contasDoNivel(const char* membro, const QString& condicao)
{
    return abrirDesligada(membro, QStringLiteral("SELECT A.*\r"
                                                 "FROM ContaContabil A\r"
                                                 "WHERE A.Cd_PessoaUsuaria = %1\r"
                                                 "  And A.Cd_Nivel1 Is Not Null\r"
                                                 "  And %2\r")
                                      .arg(empresa(), condicao));
}

db::Recordset DALFecDiario::Rs_ContasNivel1()
{
    return contasDoNivel("Rs_ContasNivel1", QStringLiteral("A.Cd_Nivel2 Is Null And A.Cd_Nivel3 Is Null"));
}

db::Recordset DALFecDiario::Rs_ContasNivel2()
{
    return contasDoNivel("Rs_ContasNivel2", QStringLiteral("A.Cd_Nivel2 Is Not Null And A.Cd_Nivel3 Is Null"));
}

db::Recordset DALFecDiario::somasConsolidadas(const char* membro, const QString& contas)
{
    QStringList somas{QStringLiteral("Sum(A.Vl_Resultado) AS SomaDeVl_Resultado")};
    for (int mes = 1; mes <= 12; ++mes)
        somas << QStringLiteral("Sum(A.Vl_Resultado%1) AS SomaDeVl_Resultado%1").arg(mes, 2, 10, QLatin1Char('0'));
    const QDate d = ObVO().Dt_FecDiario.date();
    return abrirDesligada(membro, QStringLiteral("SELECT %1\r"
                                                 "FROM LanContaContabilConsolidado A\r"
                                                 "INNER JOIN ContaContabil B ON A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria\r"
                                                 "       And A.Cd_ContaContabil = B.Cd_ContaContabil\r"
                                                 "WHERE A.Cd_PessoaUsuaria = %2\r"
                                                 "  And A.No_Ano = %3\r"
                                                 "  And A.No_Mes = %4\r"
                                                 "  And %5\r")
                                      .arg(somas.join(QStringLiteral(",\r       ")), empresa())
                                      .arg(d.year())
                                      .arg(d.month())
                                      .arg(contas));
}

db::Recordset DALFecDiario::Rs_SomaContasNivel1(uint8_t Cd_Nivel1)
{
    return somasConsolidadas(
        "Rs_SomaContasNivel1",
        QStringLiteral("B.Cd_Nivel1 = %1 And B.Cd_Nivel2 Is Not Null And B.Cd_Nivel3 Is Not Null").arg(Cd_Nivel1));
}

db::Recordset DALFecDiario::Rs_SomaContasNivel2(uint8_t Cd_Nivel1, uint8_t Cd_Nivel2)
{
    return somasConsolidadas(
        "Rs_SomaContasNivel2",
        QStringLiteral("B.Cd_Nivel1 = %1 And B.Cd_Nivel2 = %2 And B.Cd_Nivel3 Is Not Null").arg(Cd_Nivel1).arg(Cd_Nivel2));
}

db::Recordset DALFecDiario::Rs_SomaResultado()
{
    return somasConsolidadas("Rs_SomaResultado",
                             QStringLiteral("B.Cd_Nivel1 Is Not Null And B.Cd_Nivel2 Is Not Null And B.Cd_Nivel3 Is Not Null"));
}

#include "ListasDaEmpresaNoBanco.h"

namespace {

class RLEmpresaUsuariaRecebimentosTest : public teste::ListasDaEmpresaNoBanco {};

// Cheque receipts and defaults, fuel prices, payments, tank stock by day,
// cheques by deposit and the cash book of the first company for 5 and 6
// March: caption, title and body after the last column caption.
TEST_F(RLEmpresaUsuariaRecebimentosTest, CadaListaComSeusCasos)
{
    conferirListas({
        {"cheques de venda e inadimplência", [&] { r.RelatorioRecebimentoEInadiplenciaPeriodo(bo, 1, 20, inicio, fim); },
         "Recebimentos em cheque + Inadiplencia",
         "RECEBIMENTOS EM CHEQUE (DE VENDA) E INADIPLENCIA NO PERÍODO ENTRE:05/03/09 E 06/03/09", "VALOR DEB.",
         // a cheque matched to two receivables prints and counts twice; one
         // of a CPF of two persons prints once per person, without a debt
         {"CHEQUE", "BANCO DO BRASIL", "1", "MARIA", "222", "10/03/2009", "DEVOLVIDO", "100,00", "100,00",
          "BANCO DO BRASIL", "1", "MARIA", "222", "10/03/2009", "SEM FUNDOS", "100,00", "40,00", "SOMA", "200,00",
          "140,00", "CHEQUE PRE", "BRADESCO", "2", "JOAO", "111", "05/03/2009", "", "50,00", "", "BRADESCO", "2",
          "JOAO SILVA", "111", "05/03/2009", "", "50,00", "", "SOMA", "100,00", "0,00", "TOTAL", "300,00", "140,00"}},
        {"cheques de conta", [&] { r.RelatorioRecebimentoEInadiplenciaPeriodo(bo, 1, 10, inicio, fim); },
         "Recebimentos em cheque + Inadiplencia",
         "RECEBIMENTOS EM CHEQUE (DE CONTA) E INADIPLENCIA NO PERÍODO ENTRE:05/03/09 E 06/03/09", "VALOR DEB.",
         {"CHEQUE", "BANCO DO BRASIL", "5", "MARIA", "222", "06/03/2009", "", "30,00", "", "SOMA", "30,00", "0,00",
          "TOTAL", "30,00", "0,00"}},
        {"histórico de preços", [&] { r.RelatorioHistoricoPrecosCombustiveis(inicio, fim); }, "Histórico de Preços",
         "HISTÓRICO DOS PREÇOS DE COMBUSTÍVEIS ENTRE:05/03/2009 E 06/03/2009", "PREÇO",
         // a price going back to an earlier one adds no line; a deleted
         // item and goods not sold at the pump are left out
         {"05 março 2009 quinta-feira", "1", "GASOLINA", "1", "3,00", "06 março 2009 sexta-feira", "1", "GASOLINA",
          "1", "2,50", "1", "GASOLINA", "1", "2,60", "1", "GASOLINA", "2", "3,00"}},
        {"pagamentos com nota", [&] { r.RelatorioPagamentoComNotaFiscal(inicio, fim); }, "Pagamentos",
         "PAGAMENTOS ENTRE:05/03/2009 E 06/03/2009 (COMPRAS C/NF)", "VALOR PAG.",
         {"DESPESA", "50", "FORNECEDOR A", "05/03/09", "5/03/2009", "123", "0", "", "100,00", "100,00", "TOTAL",
          "100,00"}},
        {"pagamentos do período", [&] { r.RelatorioPagamentoDeContasNoPeriodo(inicio, fim); }, "Pagamentos",
         "PAGAMENTOS ENTRE:05/03/2009 E 06/03/2009", "VALOR PAG.",
         // a negative payment prints positive; without a supplier, empty
         // person columns and the payment day as the due day
         {"DESPESA", "50", "FORNECEDOR A", "05/03/09", "5/03/2009", "123", "0", "", "100,00", "", "", "06/03/09",
          "6/03/2009", "0", "0", "", "50,00", "150,00", "TOTAL", "150,00"}},
        {"estoque dos tanques por dia", [&] { r.RelatorioEstoqueSisTubulacaoPorPerido(inicio, fim); },
         "Estoque Tanques", "ESTOQUE TANQUES ENTRE:05/03/2009 E 06/03/2009", "ESTOQUE",
         // entries, surpluses, outputs and losses summed; never the stocks
         {"ALCOOL", "05/03/2009 qui", "2", "400,0", "0,0", "0,0", "150,0", "0,0", "250,0", "SOMA PRODUTO", "0,0",
          "0,0", "150,0", "0,0", "GASOLINA", "05/03/2009 qui", "1", "1.000,0", "500,0", "10,5", "300,0", "2,25",
          "1.208,25", "06/03/2009 sex", "1", "1.208,25", "0,0", "0,0", "200,125", "0,0", "1.008,125", "SOMA PRODUTO",
          "500,0", "10,5", "500,125", "2,25", "SOMA GERAL", "500,0", "10,5", "650,125", "2,25"}},
        {"cheques por depósito", [&] { r.RelatorioChequesRecebidosPeriodo(inicio, fim); },
         "Recebimentos em cheque por data de depósito", "CHEQUES DATA DE DEPÓSITO ENTRE:05/03/2009 E 06/03/2009",
         "VALOR",
         {"05/03/2009 qui", "BRADESCO", "000202", "JOAO", "111", "2", "1", "50,00", "BRADESCO", "000202", "JOAO SILVA",
          "111", "2", "1", "50,00", "SOMA", "100,00", "06/03/2009 sex", "BANCO DO BRASIL", "000505", "MARIA", "222",
          "5", "1", "30,00", "SOMA", "30,00", "TOTAL", "130,00"}},
        {"caixa geral", [&] { r.RelatorioCaixaGeralPoPeriodo(inicio, fim); }, "Caixa Geral",
         "CAIXA GERAL NO PERÍODO:05/03/2009 E 06/03/2009", "SALDO",
         // the stored balances, no totals
         {"05/03/2009", "ABERTURA", "1 ", "100,00 ", "100,00 ", "SANGRIA", "2 ", "-30,00 ", "70,00 ", "06/03/2009",
          "DEPOSITO", "3 ", "1.234.567,80 ", "1.234.637,80 "}},
    });
}

// The receipts' report reads connection, company name and settings from
// the system object handed in, even when the report object's own has none.
TEST_F(RLEmpresaUsuariaRecebimentosTest, RecebimentosPeloSistemaRecebido)
{
    RLEmpresaUsuaria semSistema;
    semSistema.RelatorioRecebimentoEInadiplenciaPeriodo(bo, 2, 20, inicio, fim);
    EXPECT_EQ(ultimo().paginas[0].textos("Nm_Empresa"), QStringList{"POSTO TESTE"});
    EXPECT_EQ(ultimo().paginas[0].textos("Vl_Recebimento"), QStringList{"70,00"});
    EXPECT_EQ(ultimo().paginas[0].textos("Vl_Saldo"), QStringList{"70,00"});
}

// The printed sums against plain sums over the same selection.
TEST_F(RLEmpresaUsuariaRecebimentosTest, TotaisSaoAsSomasDasLinhas)
{
    const QString periodo = QStringLiteral(" BETWEEN ") + teste::dia(5) + QStringLiteral(" AND ") + teste::dia(6);
    r.RelatorioRecebimentoEInadiplenciaPeriodo(bo, 1, 20, inicio, fim);
    // each cheque once per receivable and person it matches
    const QString cheques = QStringLiteral(
        " FROM Recebimento R INNER JOIN TipoRecebimento T ON T.Cd_TipoRecebimento = R.Cd_TipoRecebimento"
        " INNER JOIN Banco B ON B.Cd_Banco = R.Cd_BancoRec"
        " LEFT JOIN ContaAReceber C ON C.Cd_PessoaUsuaria = R.Cd_PessoaUsuaria AND C.Cd_Cmc7 = R.Cd_Cmc7Rec"
        " LEFT JOIN Pessoa P ON P.Cd_CgcCpf = R.Cd_CgcCpf0"
        " WHERE R.Cd_PessoaUsuaria = 1 AND R.Tp_DocDebito = 20 AND T.Fl_eCheque <> 0 AND R.Dt_Lancamento")
                            + periodo;
    EXPECT_EQ(ultimo().paginas[0].textos("SomaTotalVl_Recebimento"),
              QStringList{somaSql(QStringLiteral("SELECT SUM(R.Vl_Recebimento) AS S") + cheques)});
    EXPECT_EQ(ultimo().paginas[0].textos("SomaTotalVl_Saldo"),
              QStringList{somaSql(QStringLiteral("SELECT SUM(C.Vl_Saldo) AS S") + cheques)});

    r.RelatorioEstoqueSisTubulacaoPorPerido(inicio, fim);
    for (const char* coluna : {"Qt_Entradas", "Qt_Sobras", "Qt_Saidas", "Qt_Perdas"})
        EXPECT_EQ(ultimo().paginas[0].textos(QStringLiteral("SomaTotal") + QLatin1String(coluna)),
                  QStringList{somaSql(QStringLiteral("SELECT SUM(%1) AS S FROM EstoqueSisTubulacao"
                                                     " WHERE Cd_PessoaUsuaria = 1 AND Dt_Estoque")
                                          .arg(QLatin1String(coluna))
                                          + periodo,
                                      "###,###,##0.0##")})
            << coluna;

    r.RelatorioChequesRecebidosPeriodo(inicio, fim);
    EXPECT_EQ(ultimo().paginas[0].textos("SomaTotalVl_Recebimento"),
              QStringList{somaSql(QStringLiteral("SELECT SUM(R.Vl_Recebimento) AS S FROM Recebimento R"
                                                 " INNER JOIN TipoRecebimento T ON T.Cd_TipoRecebimento = R.Cd_TipoRecebimento"
                                                 " INNER JOIN Banco B ON B.Cd_Banco = R.Cd_BancoRec"
                                                 " LEFT JOIN Pessoa P ON P.Cd_CgcCpf = R.Cd_CgcCpf0"
                                                 " WHERE R.Cd_PessoaUsuaria = 1 AND T.Fl_eCheque <> 0"
                                                 " AND R.Dt_Recebimento")
                                  + periodo)});

    r.RelatorioPagamentoDeContasNoPeriodo(inicio, fim);
    EXPECT_EQ(ultimo().paginas[0].textos("Total"),
              QStringList{somaSql(QStringLiteral("SELECT SUM(ABS(Vl_Pagamento)) AS S FROM Pagamento"
                                                 " WHERE Cd_PessoaUsuaria = 1 AND Dt_Pagamento")
                                      + periodo,
                                  "#,##0.00")});
}

// Each member's failing command through the frame's error path; the
// payments' failing fill closes its bracket before it leaves.
TEST_F(RLEmpresaUsuariaRecebimentosTest, ComandoQueFalhaSaiPeloQuadro)
{
    conferirFalhas({
        {"TipoContaAReceber", "RelatorioRecebimentoEInadiplenciaPeriodo",
         [&] { r.RelatorioRecebimentoEInadiplenciaPeriodo(bo, 1, 20, inicio, fim); }},
        {"ItemCupomFiscal", "RelatorioHistoricoPrecosCombustiveis",
         [&] { r.RelatorioHistoricoPrecosCombustiveis(inicio, fim); }},
        {"EstoqueSisTubulacao", "RelatorioEstoqueSisTubulacaoPorPerido",
         [&] { r.RelatorioEstoqueSisTubulacaoPorPerido(inicio, fim); }},
        {"Recebimento", "RelatorioChequesRecebidosPeriodo", [&] { r.RelatorioChequesRecebidosPeriodo(inicio, fim); }},
        {"LanCaixaGeral", "RelatorioCaixaGeralPoPeriodo", [&] { r.RelatorioCaixaGeralPoPeriodo(inicio, fim); }},
        {"PagamentoDeDespesa", "RelatorioPagamentoComNotaFiscal",
         [&] { r.RelatorioPagamentoComNotaFiscal(inicio, fim); }},
    });
}

// With the shared connection closed, the payments' fill opens it under the
// member's name and closes it again, also when the fill fails.
TEST_F(RLEmpresaUsuariaRecebimentosTest, PagamentosFechamASuaConexao)
{
    sistema.FecharConexao(QStringLiteral("Teste"));
    r.RelatorioPagamentoDeContasNoPeriodo(inicio, fim);
    EXPECT_EQ(sistema.ConnectionDb().State(), db::adStateClosed);
    sistema.AbrirConexao(QStringLiteral("Teste"));
    executar(QStringLiteral("DROP TABLE PagamentoDeDespesa"));
    sistema.FecharConexao(QStringLiteral("Teste"));
    const Erro e = teste::erroDe([&] { r.RelatorioPagamentoDeContasNoPeriodo(inicio, fim); });
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> RLEmpresaUsuaria.RelatorioPagamentoDeContasNoPeriodo, ")))
        << e.fonte().toStdString();
    EXPECT_EQ(sistema.ConnectionDb().State(), db::adStateClosed);
    sistema.AbrirConexao(QStringLiteral("Teste"));
}

TEST_F(RLEmpresaUsuariaRecebimentosTest, PaginasEmPdf)
{
    r.RelatorioRecebimentoEInadiplenciaPeriodo(bo, 1, 20, inicio, fim);
    blocosDoPdf(ultimo(), {"RECEBIMENTOS EM CHEQUE (DE VENDA)", "MOTIVO DEV.", "CHEQUE", "DEVOLVIDO", "SEM FUNDOS",
                           "SOMA", "200,00", "CHEQUE PRE", "JOAO SILVA", "SOMA", "TOTAL", "300,00"});
    r.RelatorioHistoricoPrecosCombustiveis(inicio, fim);
    blocosDoPdf(ultimo(), {"HISTÓRICO DOS PREÇOS", "DATA", "PREÇO", "05 março 2009 quinta-feira", "GASOLINA",
                           "06 março 2009 sexta-feira", "2,60"});
    r.RelatorioChequesRecebidosPeriodo(inicio, fim);
    blocosDoPdf(ultimo(), {"CHEQUES DATA DE DEPÓSITO", "NUM. CH.", "05/03/2009 qui", "000202", "SOMA", "06/03/2009 sex",
                           "000505", "TOTAL", "130,00"});
    r.RelatorioPagamentoDeContasNoPeriodo(inicio, fim);
    blocosDoPdf(ultimo(), {"PAGAMENTOS ENTRE:05/03/2009 E 06/03/2009", "VALOR PAG.", "DESPESA", "FORNECEDOR A",
                           "100,00", "50,00", "150,00", "TOTAL", "150,00"});
    r.RelatorioEstoqueSisTubulacaoPorPerido(inicio, fim);
    blocosDoPdf(ultimo(), {"ESTOQUE TANQUES ENTRE:", "ANTERIOR", "ESTOQUE", "ALCOOL", "SOMA PRODUTO", "GASOLINA",
                           "1.008,125", "SOMA PRODUTO", "SOMA GERAL", "650,125"});
    r.RelatorioCaixaGeralPoPeriodo(inicio, fim);
    blocosDoPdf(ultimo(), {"CAIXA GERAL NO PERÍODO:05/03/2009 E 06/03/2009", "HISTÓRICO", "SALDO", "05/03/2009",
                           "ABERTURA", "SANGRIA", "06/03/2009", "DEPOSITO", "1.234.637,80"});
}

}  // namespace

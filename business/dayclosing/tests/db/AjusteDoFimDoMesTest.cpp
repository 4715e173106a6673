#include "DiaTrabalhadoDeTeste.h"

#include "../AndamentoGravado.h"
#include "BOProduto.h"
#include "DALExportacaoFiscoEstadual.h"
#include "LeitorDeRegistrosFiscais.h"

namespace {

// The month-end closing of the worked day (31/03, its fuel book closing at
// the page's measure) with sales already in the ledger on 1 April.
class AjusteDoFimDoMesTest : public DiaTrabalhadoDeTeste {
protected:
    // A coupon of 01/04 at `hora` selling `litros` of fuel 10, its ledger
    // row of that day named by the item, the product's stock taken down.
    void vendaDeAbril(int cupom, const char* hora, double litros, const QString& abastecimento)
    {
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                                "Dt_Movimento, Hr_Emissao, Vl_TotalLiquido, Vl_Total, Ic_CupomConcluido, Ic_Excluido, "
                                "Tp_Venda) VALUES (1, 1, %1, %2, %2, '%3', %4, %4, 1, 0, 20)")
                     .arg(cupom)
                     .arg(sql(1, 4), QLatin1String(hora))
                     .arg(litros * 5.899, 0, 'f', 2));
        // Its code far past those the sequencer hands the book and the closing.
        m_lancamentos = std::max(m_lancamentos, 900);
        cardex(1, 10, 20, litros, 5.899, 32);
        executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitVenda, Cd_LancamentoCardex, "
                                "Cd_Abastecimento, Ic_Excluido, Tx_Icms, No_SitTributaria, Cd_Unidade, No_TribIcms) "
                                "VALUES (1, 1, %1, %2, 1, 10, %3, 5.899, %4, %5, 0, 17, '00', 'L', 1)")
                     .arg(cupom)
                     .arg(sql(1, 4))
                     .arg(litros)
                     .arg(m_lancamentos)
                     .arg(abastecimento));
        executar(QStringLiteral("UPDATE Produto SET Qt_Estoque = Qt_Estoque - %1 WHERE Cd_Produto = 10").arg(litros));
    }
    // A dispensing of nozzle `bico` ended at `termino`, its totaliser after
    // it; settled unless it waits on the pump list.
    void abastecimentoAs(int codigo, int bico, const char* termino, double litros, double encerrante,
                         bool baixado = true, bool afericao = false)
    {
        executar(QStringLiteral("INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, De_EnderecoLogicoBico, "
                                "Dt_Termino, Qt_Litros, Vl_Preco, Vl_Total, Ic_Afericao, No_EncerranteFechamento, "
                                "No_Contador, Ic_Baixado) VALUES (1, %1, '0%2', '%3', %4, 5.899, %5, %6, %7, %1, %8)")
                     .arg(codigo)
                     .arg(bico)
                     .arg(QLatin1String(termino))
                     .arg(litros)
                     .arg(litros * 5.899, 0, 'f', 4)
                     .arg(afericao ? 1 : 0)
                     .arg(encerrante, 0, 'f', 3)
                     .arg(baixado ? 1 : 0));
    }
    // The product row's stock and the pipe system's on day `d` of April.
    double produto() { return numero(QStringLiteral("SELECT Qt_Estoque AS v FROM Produto WHERE Cd_Produto = 10")); }
    double sistemaDeTubulacaoEm(int d, int mes)
    {
        return numero(QStringLiteral("SELECT Qt_Estoque AS v FROM EstoqueSisTubulacao WHERE Dt_Estoque = %1")
                          .arg(sql(d, mes)));
    }
    // The next day's page, then its closing's ledger step.
    void fecharOLivroDeAbril()
    {
        QString texto;
        ASSERT_TRUE(incluir(texto, 32)) << texto.toStdString();
        BOFecDiario abril;
        abril.setObBOSistema(&sistema);
        abril.ObVO().Cd_PessoaUsuaria = 1;
        abril.ObVO().Dt_FecDiario = dia(1, 4);
        ASSERT_TRUE(abril.VerificarProdutosVendidosEAtualizaEstoqueKardex(dia(31), texto, true, false))
            << texto.toStdString();
    }

    double paginaDe(int d, int mes = 3)
    {
        BOLmc lmc;
        lmc.setObBOSistema(&sistema);
        lmc.ObVO().Cd_PessoaUsuaria = 1;
        lmc.ObVO().Cd_Produto = 10;
        lmc.ObVO().Dt_Lmc = dia(d, mes);
        lmc.Consultar(false);
        return lmc.ObVO().Qt_TotEstFechamento;
    }
    float estoqueDoKardexEm(int d, int mes = 3)
    {
        BOProduto produto;
        produto.setObBOSistema(&sistema);
        produto.ObVO().Cd_PessoaUsuaria = 1;
        produto.ObVO().Cd_Produto = 10;
        return produto.QuantidadeEstoqueEmDeterminadaData(dia(d, mes));
    }
    // The closed day's consolidation of fuel 10, as the fiscal files build it.
    double consolidadoEm(int d)
    {
        AndamentoGravado andamento;
        sistema.ObBOEmpresaUsuaria().PreparaEstoqueConsolidadoFechado(dia(d), andamento);
        return numero(QStringLiteral("SELECT Qt_Estoque AS v FROM EstoqueConsolidado WHERE Cd_Produto = 10 AND "
                                     "Dt_Referencia = %1")
                          .arg(sql(d)));
    }
    // The quantity of fuel 10 in the state file's inventory lines (type 74) of
    // the month ending on day `d`, in thousandths.
    int64_t inventarioDoSintegra(int d)
    {
        DALExportacaoFiscoEstadual construtor;
        construtor.setObVOSistema(&sistema.ObVO());
        QString texto;
        int32_t registros = 0;
        EXPECT_TRUE(construtor.geraRegistro74(dia(d), texto, registros, QStringLiteral("SP"))) << texto.toStdString();
        for (const teste::RegistroFiscalLido& r : teste::LeitorDeRegistrosFiscais::lerTexto(texto))
            if (r.texto(QStringLiteral("Produto")).trimmed() == QStringLiteral("10"))
                return r.inteiro(QStringLiteral("Quantidade"));
        return -1;
    }
    // The same of the GAM file's inventory line (type 88Q) of day `d`.
    int64_t inventarioDoGam(int d)
    {
        DALExportacaoFiscoEstadual construtor;
        construtor.setObVOSistema(&sistema.ObVO());
        QString texto;
        int32_t registros = 0;
        EXPECT_TRUE(construtor.geraRegistro88q(dia(d), texto, registros, true)) << texto.toStdString();
        for (const teste::RegistroFiscalLido& r : teste::LeitorDeRegistrosFiscais::lerTexto(texto))
            if (r.texto(QStringLiteral("Produto")).trimmed() == QStringLiteral("10"))
                return r.inteiro(QStringLiteral("Quantidade"));
        return -1;
    }
    QStringList kardexDoCombustivel()
    {
        return linhas(QStringLiteral("SELECT Dt_Emissao, Nm_Doc, No_Tipo, Qt_Unidade, Qt_Estoque FROM Cardex WHERE "
                                     "Cd_Produto = 10 AND Dt_Emissao >= %1 ORDER BY Dt_Emissao, Cd_LancamentoCardex")
                          .arg(sql(31)));
    }
    // What the closing left, in the run's report (--gtest_output), to be read by a person.
    void relatarODia(const char* quando)
    {
        const auto relatar = [&](const char* nome, const QStringList& valor) {
            RecordProperty(std::string(quando) + "." + nome, valor.join(QStringLiteral(" | ")).toStdString());
        };
        relatar("kardex", kardexDoCombustivel());
        relatar("livro", linhas(QStringLiteral("SELECT Dt_Lmc, Qt_EstoqueEscritural, Qt_PerdasSobras, Qt_TotEstFechamento "
                                               "FROM Lmc WHERE Cd_Produto = 10 ORDER BY Dt_Lmc")));
        relatar("sistubulacao", linhas(QStringLiteral("SELECT Dt_Estoque, Qt_Saidas, Qt_Estoque FROM EstoqueSisTubulacao "
                                                      "ORDER BY Dt_Estoque")));
        relatar("consolidado", linhas(QStringLiteral("SELECT Dt_Referencia, Qt_Estoque FROM EstoqueConsolidado "
                                                     "WHERE Cd_Produto = 10 ORDER BY Dt_Referencia")));
        relatar("postagens", postagens());
        relatar("produto", linhas(QStringLiteral("SELECT Qt_Estoque FROM Produto WHERE Cd_Produto = 10")));
        RecordProperty(std::string(quando) + ".registro74", std::to_string(inventarioDoSintegra(31)));
        RecordProperty(std::string(quando) + ".registro88Q", std::to_string(inventarioDoGam(31)));
    }
    QStringList ajustes()
    {
        return linhas(QStringLiteral("SELECT No_Tipo, Qt_Unidade, Qt_Estoque FROM Cardex WHERE Nm_Doc = 'AJ.KARDEX LMC'"));
    }
};

// 40 and 300 l sold on 1 April before the closing ran: the adjustment and
// every reader of the closed day give the page's closing, and April's rows
// run on from it.
class VendidoEmAbrilTest : public AjusteDoFimDoMesTest, public testing::WithParamInterface<double> {};

TEST_P(VendidoEmAbrilTest, ODiaFechadoGuardaOEstoqueDoLivro)
{
    const double litros = GetParam();
    vendaDeAbril(40, "09:00:00", litros, QStringLiteral("NULL"));
    QString texto;
    ASSERT_TRUE(fechar(sistema, texto)) << texto.toStdString();
    const double livro = paginaDe(31);
    EXPECT_DOUBLE_EQ(livro, 10052);
    SCOPED_TRACE(kardexDoCombustivel().join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(ajustes().join(QLatin1Char('|')).toStdString(), "14 0,5 10052");
    EXPECT_FLOAT_EQ(estoqueDoKardexEm(31), float(livro));
    EXPECT_DOUBLE_EQ(consolidadoEm(31), livro);
    EXPECT_EQ(inventarioDoSintegra(31), int64_t(livro * 1000));
    EXPECT_EQ(inventarioDoGam(31), int64_t(livro * 1000));
    relatarODia("fechado");
    EXPECT_FLOAT_EQ(estoqueDoKardexEm(1, 4), float(livro - litros));
    EXPECT_NEAR(numero(QStringLiteral("SELECT Qt_Estoque AS v FROM Produto WHERE Cd_Produto = 10")), livro - litros, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Litros, VendidoEmAbrilTest, testing::Values(40.0, 300.0));

// 40 l of nozzle 1 the book takes out by their end and the ledger only on
// their coupon's day after the month: ended at 23:55 on the 31st and sold at
// 00:10, ended at 23:55 on the 30th and sold at 00:10, or ended at 23:55 on
// the 31st and still on the pump list when the closing runs, sold at 08:00.
// Beside it, 20 l of nozzle 2 ended at 00:05 and sold at 00:10 of 1 April
// belong to April in both. The adjustment books only the worked day's half
// litre; the closed day's readers give the page; April's sale takes the 40 l
// out once.
struct CasoDaMeiaNoite {
    const char* nome;
    const char* termino;
    double encerrante;
    bool vendidoAntesDoFechamento;
    // What the ledger carries past the book before the day: a fuelling the
    // book took out on an earlier page and no coupon has yet.
    double kardexAcimaDoLivro;
};
void PrintTo(const CasoDaMeiaNoite& caso, std::ostream* saida) { *saida << caso.nome; }

class AbastecimentoDaMeiaNoiteTest : public AjusteDoFimDoMesTest, public testing::WithParamInterface<CasoDaMeiaNoite> {
protected:
    void antesDoLivro() override
    {
        const CasoDaMeiaNoite& caso = GetParam();
        executar(QStringLiteral("UPDATE Produto SET Qt_EstoqueInicial = Qt_EstoqueInicial + %1 WHERE Cd_Produto = 10")
                     .arg(caso.kardexAcimaDoLivro));
        abastecimentoAs(20, 1, caso.termino, 40, caso.encerrante, caso.vendidoAntesDoFechamento);
        abastecimentoAs(21, 2, "2027-04-01 00:05:00", 20, 20440);
        if (caso.vendidoAntesDoFechamento)
            vendaDeAbril(40, "00:10:00", 40, QStringLiteral("20"));
        vendaDeAbril(41, "00:10:30", 20, QStringLiteral("21"));
    }
};

TEST_P(AbastecimentoDaMeiaNoiteTest, ContadoUmaVezNoLivroENoKardex)
{
    QString texto;
    ASSERT_TRUE(fechar(sistema, texto)) << texto.toStdString();
    SCOPED_TRACE(kardexDoCombustivel().join(QLatin1Char('\n')).toStdString());
    const double livro = paginaDe(31);
    ASSERT_EQ(ajustes().size(), 1);
    EXPECT_EQ(ajustes().first().section(QLatin1Char(' '), 0, 1).toStdString(), "14 0,5");
    // The raw ledger still holds the 40 l its sale of 1 April takes out.
    EXPECT_FLOAT_EQ(estoqueDoKardexEm(31), float(livro + 40));
    EXPECT_DOUBLE_EQ(consolidadoEm(31), livro);
    EXPECT_EQ(inventarioDoSintegra(31), int64_t(livro * 1000));
    EXPECT_EQ(inventarioDoGam(31), int64_t(livro * 1000));
    relatarODia("marco");

    if (!GetParam().vendidoAntesDoFechamento) {
        vendaDeAbril(40, "08:00:00", 40, QStringLiteral("20"));
        executar(QStringLiteral("UPDATE Abastecimento SET Ic_Baixado = 1 WHERE Cd_Abastecimento = 20"));
    }
    fecharOLivroDeAbril();
    const double livroDeAbril = paginaDe(1, 4);
    EXPECT_FLOAT_EQ(estoqueDoKardexEm(1, 4), float(livroDeAbril));
    EXPECT_NEAR(produto(), livroDeAbril, 1e-3);
    EXPECT_NEAR(sistemaDeTubulacaoEm(1, 4), livroDeAbril, 1e-3);
    EXPECT_DOUBLE_EQ(consolidadoEm(31), livro);
    EXPECT_EQ(inventarioDoSintegra(31), int64_t(livro * 1000));
    EXPECT_EQ(inventarioDoGam(31), int64_t(livro * 1000));
    relatarODia("abril");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AbastecimentoDaMeiaNoiteTest,
    testing::Values(CasoDaMeiaNoite{"TerminadoNoDia", "2027-03-31 23:55:00", 10540, true, 0},
                    CasoDaMeiaNoite{"TerminadoNaVespera", "2027-03-30 23:55:00", 10000, true, 40},
                    CasoDaMeiaNoite{"PendenteNoFechamento", "2027-03-31 23:55:00", 10540, false, 0}),
    [](const testing::TestParamInfo<CasoDaMeiaNoite>& info) { return std::string(info.param.nome); });

// What the book takes out on the last day with no coupon ever to take it out
// of the ledger is booked; a calibration, in neither, is not, even while it
// waits on the pump list.
struct CasoSemCupom {
    const char* nome;
    bool baixado;
    bool afericao;
    const char* ajuste;
};
void PrintTo(const CasoSemCupom& caso, std::ostream* saida) { *saida << caso.nome; }

class AbastecimentoSemCupomTest : public AjusteDoFimDoMesTest, public testing::WithParamInterface<CasoSemCupom> {
protected:
    void antesDoLivro() override
    {
        abastecimentoAs(20, 1, "2027-03-31 23:55:00", 40, 10540, GetParam().baixado, GetParam().afericao);
    }
};

TEST_P(AbastecimentoSemCupomTest, OAjusteLevaOQueOKardexNuncaLevara)
{
    QString texto;
    ASSERT_TRUE(fechar(sistema, texto)) << texto.toStdString();
    SCOPED_TRACE(kardexDoCombustivel().join(QLatin1Char('\n')).toStdString());
    const double livro = paginaDe(31);
    ASSERT_EQ(ajustes().size(), 1);
    EXPECT_EQ(ajustes().first().section(QLatin1Char(' '), 0, 1).toStdString(), GetParam().ajuste);
    EXPECT_FLOAT_EQ(estoqueDoKardexEm(31), float(livro));
    EXPECT_NEAR(produto(), livro, 1e-3);
    EXPECT_DOUBLE_EQ(consolidadoEm(31), livro);
    relatarODia("marco");
}

INSTANTIATE_TEST_SUITE_P(Casos, AbastecimentoSemCupomTest,
                         testing::Values(CasoSemCupom{"BaixadoAMao", true, false, "24 39,5"},
                                         CasoSemCupom{"AfericaoNaLista", false, true, "14 0,5"}),
                         [](const testing::TestParamInfo<CasoSemCupom>& info) { return std::string(info.param.nome); });

}  // namespace

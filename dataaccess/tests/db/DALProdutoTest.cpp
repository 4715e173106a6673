#include "BancoComCatalogo.h"
#include "LinhasDeProdutos.h"

#include "Connection.h"
#include "DALProduto.h"
#include "Recordset.h"

namespace {

using produtos::dia;
using teste::erroDe;
using teste::numeroDoErro;

class DALProdutoTest : public BancoComDAL<DALProduto> {
protected:
    DALProdutoTest() = default;

    void dados() override
    {
        produtos::cadastrosBasicos(con());
        produtos::empresa(con(), 2);
        produtos::Produto oleo = produtos::produto(10, 12);
        oleo.codBarras = QStringLiteral("789100");
        oleo.estoqueInicial = 4;
        produtos::inserir(con(), oleo);
        produtos::Produto outro = produtos::produto(11, 0);
        outro.codBarras = QStringLiteral("789200");
        produtos::inserir(con(), outro);
    }

    db::Connection& con() { return sistema.ConnectionDb(); }

    VOProduto& chave(int32_t empresa, int32_t codigo, const QString& codBarras = {})
    {
        VOProduto& vo = dal.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = empresa;
        vo.Cd_Produto = codigo;
        vo.Cd_CodBarras = codBarras;
        return vo;
    }

    void lancar(int32_t codigo, int32_t produto, const QDateTime& data, No_TipoEstoqueEnum tipo, double quantidade,
                double unitario, double estoque)
    {
        produtos::Lancamento l = produtos::lancamento(codigo, produto, data, tipo, quantidade);
        l.unitario = unitario;
        l.estoque = estoque;
        l.custoMedio = unitario;
        produtos::inserir(con(), l);
    }

    int linhas(db::Recordset rs) { return static_cast<int>(rs.RecordCount()); }
};

TEST_F(DALProdutoTest, ProcuraPelaChaveOuPeloCodigoDeBarras)
{
    chave(1, 10, QStringLiteral("789200"));
    EXPECT_EQ(dal.Consultar().Nm_Produto, QStringLiteral("PRODUTO 10"));

    chave(0, 10, QStringLiteral("789200"));
    EXPECT_EQ(dal.Consultar().Cd_Produto, 11);
    EXPECT_EQ(dal.ObVO().Cd_PessoaUsuaria, 1);

    chave(0, 0, QStringLiteral(" 789100"));
    const Erro e = erroDe([&] { dal.Consultar(true); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(e.descricao(), QStringLiteral("Registro nao encontrado(Produto)"));
    EXPECT_TRUE(dal.ObVO().Cd_CodBarras.isEmpty());

    chave(1, 0);
    EXPECT_EQ(numeroDoErro([&] { dal.Consultar(); }), ErroNumero::ChaveNaoInformada);
}

// The newest purchase's unit value, whatever the sales after it; 0 without
// a purchase.
TEST_F(DALProdutoTest, UltimoCustoEOValorDaCompraMaisRecente)
{
    lancar(1, 10, dia(1), EntradaCompras, 5, 3.10, 5);
    lancar(2, 10, dia(3), EntradaCompras, 5, 3.25, 10);
    lancar(3, 10, dia(4), SaidaVendas, 1, 9.99, 9);
    lancar(4, 11, dia(4), SaidaVendas, 1, 9.99, -1);
    chave(1, 10);
    EXPECT_EQ(dal.Consultar().Vl_CustoUltimo, Currency::deDouble(3.25));

    dal.ObVO().Vl_CustoUltimo = Currency::deInteiro(7);
    EXPECT_EQ(dal.Consultar(false, false).Vl_CustoUltimo, Currency::deInteiro(7));

    chave(1, 11);
    EXPECT_EQ(dal.Consultar().Vl_CustoUltimo, Currency());
}

TEST_F(DALProdutoTest, SalvarPedeNovoPrecoATodasAsBombasDoProduto)
{
    con().Execute(QStringLiteral("INSERT INTO Bomba (Cd_PessoaUsuaria, Cd_Bomba, Cd_Produto, Fl_AlterarPrecoAutomacao) "
                                 "VALUES (1, 1, 10, 0), (1, 2, 10, 0), (1, 3, 11, 0)"));
    chave(1, 10);
    dal.Consultar();
    dal.Alterar();
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS n FROM Bomba WHERE Fl_AlterarPrecoAutomacao <> 0"),
                  QStringLiteral("n")).paraLong(),
              2);
    EXPECT_EQ(ler(QStringLiteral("SELECT Fl_AlterarPrecoAutomacao AS f FROM Bomba WHERE Cd_Bomba = 3"),
                  QStringLiteral("f")).paraLong(),
              0);

    // No row: nothing flagged.
    con().Execute(QStringLiteral("UPDATE Bomba SET Fl_AlterarPrecoAutomacao = 0"));
    chave(1, 99);
    EXPECT_EQ(numeroDoErro([&] { dal.Alterar(); }), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS n FROM Bomba WHERE Fl_AlterarPrecoAutomacao <> 0"),
                  QStringLiteral("n")).paraLong(),
              0);
}

TEST_F(DALProdutoTest, IncluirEExcluir)
{
    VOProduto& vo = chave(0, 50);
    vo.Nm_Produto = QStringLiteral("FILTRO");
    vo.setCd_GrupoProduto(1);
    vo.setCd_Natureza(1);
    vo.Vl_Preco = Currency::deDouble(12.5);
    dal.Incluir();
    EXPECT_TRUE(ler(QStringLiteral("SELECT Ds_CalculoValorTotal FROM Produto WHERE Cd_Produto = 50"),
                    QStringLiteral("Ds_CalculoValorTotal")).ehNull());
    chave(1, 50);
    EXPECT_EQ(dal.Consultar().Vl_Preco, Currency::deDouble(12.5));
    dal.Excluir();
    EXPECT_EQ(numeroDoErro([&] { dal.Consultar(); }), ErroNumero::RegistroNaoEncontrado);
}

TEST_F(DALProdutoTest, UltimoEstoqueAntesDoDia)
{
    float estoque = -1, custo = -1, credito = -1;
    chave(1, 10);
    // Only rows on the day or after: the initial figures (a Null cost is 0).
    lancar(1, 10, dia(5), EntradaCompras, 3, 2.0, 7);
    EXPECT_TRUE(dal.UltimoEstoqueDeKardexAtualizado(dia(5, 3, 2024, QTime(23, 59, 59)), estoque, custo, credito));
    EXPECT_FLOAT_EQ(estoque, 4);
    EXPECT_FLOAT_EQ(custo, 0);

    // Two rows on the last day before: the higher entry code.
    lancar(3, 10, dia(2), EntradaCompras, 1, 2.5, 9);
    lancar(2, 10, dia(2), EntradaCompras, 1, 2.0, 8);
    lancar(4, 10, dia(1), EntradaCompras, 1, 1.0, 1);
    EXPECT_TRUE(dal.UltimoEstoqueDeKardexAtualizado(dia(5), estoque, custo, credito));
    EXPECT_FLOAT_EQ(estoque, 9);
    EXPECT_FLOAT_EQ(custo, 2.5);

    chave(1, 0);
    EXPECT_EQ(numeroDoErro([&] { dal.UltimoEstoqueDeKardexAtualizado(dia(5), estoque, custo, credito); }),
              ErroNumero::ChaveNaoInformada);
}

TEST_F(DALProdutoTest, EstoqueNoFimDoDiaELancamentosDoPeriodo)
{
    lancar(1, 10, dia(5), EntradaCompras, 3, 2.0, 3);
    lancar(2, 10, dia(7), SaidaVendas, 3, 2.0, 0);
    lancar(3, 10, dia(8), SaidaVendas, 1, 2.0, -1);
    chave(1, 10);

    db::Recordset rs = dal.rsEstoque(dia(5, 3, 2024, QTime(23, 59, 59)));
    ASSERT_FALSE(rs.Eof());
    EXPECT_DOUBLE_EQ(rs.valor(QStringLiteral("Qt_Estoque")).paraDouble(), 3);
    EXPECT_EQ(rs.valor(QStringLiteral("Nm_GrupoProduto")).paraString(), QStringLiteral("LUBRIFICANTES"));
    EXPECT_TRUE(dal.rsEstoque(dia(4)).Eof());

    EXPECT_EQ(linhas(dal.rsKardex(dia(5), dia(7))), 2);
    EXPECT_EQ(linhas(dal.rsKardex(dia(5, 3, 2024, QTime(23, 59, 59)), dia(7, 3, 2024, QTime(23, 59, 59)))), 2);
    EXPECT_EQ(linhas(dal.rsKardex(dia(7), dia(5))), 0);
    EXPECT_EQ(linhas(dal.rsKardexNegativo(dia(1), dia(31))), 1);
}

// A fuelling of nozzle "01" (product 10) ended at 23:30 on the 5th and was
// sold, settled, on a coupon of the 6th; another of the 5th was never sold.
TEST_F(DALProdutoTest, AbastecimentosVendidosEmCupomDeOutroDia)
{
    con().Execute(QStringLiteral("INSERT INTO Bomba (Cd_PessoaUsuaria, Cd_Bomba, De_EnderecoLogicoBico, Cd_Produto) "
                                 "VALUES (1, 1, '01', 10)"));
    con().Execute(QStringLiteral("INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, De_EnderecoLogicoBico, "
                                 "Qt_Litros, Dt_Termino, Ic_Baixado) VALUES (1, 1, '01', 20.5, %1, 1), "
                                 "(1, 2, '01', 7, %2, 0), (1, 3, '01', 3, %3, 1)")
                      .arg(DialetoSql::dateTime(dia(5, 3, 2024, QTime(23, 30))),
                           DialetoSql::dateTime(dia(5, 3, 2024, QTime(10, 0))),
                           DialetoSql::dateTime(dia(6, 3, 2024, QTime(0, 0)))));
    con().Execute(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                 "Dt_Emissao) VALUES (1, 1, 500, %1)")
                      .arg(DialetoSql::date(dia(6))));
    con().Execute(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                 "Dt_Emissao, No_Item, Cd_Produto, Cd_Abastecimento) VALUES (1, 1, 500, %1, 1, 10, 1), "
                                 "(1, 1, 500, %1, 2, 10, 3)")
                      .arg(DialetoSql::date(dia(6))));
    chave(1, 10);
    const auto soma = [](db::Recordset rs) { return rs.valor(QStringLiteral("SomaDeQt_Litros")); };
    EXPECT_DOUBLE_EQ(soma(dal.rsSomaDeAbastecimentoDoDiaBaixadoEmOutraData(dia(5))).paraDouble(), 20.5);
    EXPECT_DOUBLE_EQ(soma(dal.rsSomaDeAbastecimentoDeOutraDataBaixadoNoDia(dia(6))).paraDouble(), 20.5);
    // The fuelling that ended at midnight on the 6th belongs to the 6th.
    EXPECT_TRUE(soma(dal.rsSomaDeAbastecimentoDoDiaBaixadoEmOutraData(dia(6))).ehNull());
    EXPECT_TRUE(soma(dal.rsSomaDeAbastecimentoDeOutraDataBaixadoNoDia(dia(5))).ehNull());
}

}  // namespace

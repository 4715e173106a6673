#include "BancoComCatalogo.h"
#include "LinhasDeProdutos.h"

#include "Connection.h"
#include "DALCardex.h"
#include "EstacaoNoOutroMotor.h"

#include <cstdio>

namespace {

using produtos::dia;
using teste::erroDe;

class DALCardexTest : public BancoComDAL<DALCardex> {
protected:
    DALCardexTest() = default;

    void dados() override { produtos::cadastrosBasicos(sistema.ConnectionDb()); }

    void produto(int32_t codigo, double estoque, double custo = 0, double credito = 0,
                 TipoProdutoServico tipo = TipoProdutos)
    {
        produtos::Produto p = produtos::produto(codigo, estoque, tipo);
        p.custoMedio = Currency::deDouble(custo);
        p.credIcmsMedio = Currency::deDouble(credito);
        produtos::inserir(sistema.ConnectionDb(), p);
    }

    VOCardex& movimento(int32_t lancamento, int32_t produto, No_TipoEstoqueEnum tipo, double quantidade,
                        double unitario = 0, double icms = 0)
    {
        VOCardex& vo = dal.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_LancamentoCardex = lancamento;
        vo.Cd_Produto = produto;
        vo.Dt_Emissao = dia(5);
        vo.setNm_Doc(QStringLiteral("NF-123"));
        vo.No_Tipo = tipo;
        vo.Qt_Unidade = quantidade;
        vo.Vl_Unitario = unitario;
        vo.Tx_Icms = Currency::deDouble(icms);
        return vo;
    }

    Variant doProduto(int32_t codigo, const char* campo)
    {
        return ler(QStringLiteral("SELECT %1 FROM Produto WHERE Cd_Produto = %2").arg(QLatin1String(campo)).arg(codigo),
                   QLatin1String(campo));
    }
    // The product's averages stored as those texts of four places, compared
    // by the engine itself: read back through the layer a money value shows
    // four places whatever is stored, so a difference is shown in millionths.
    void conferirMedias(int32_t codigo, const char* custo, const char* credito)
    {
        const QString guardado = QStringLiteral("SELECT COUNT(*) AS n FROM Produto WHERE Cd_Produto = %1 "
                                                "AND Vl_CustoMedio = %2 AND Vl_CredIcmsMedio = %3")
                                     .arg(codigo)
                                     .arg(QLatin1String(custo), QLatin1String(credito));
        const QString milionesimos = QStringLiteral("SELECT Vl_CustoMedio * 1000000 AS c, Vl_CredIcmsMedio * 1000000 "
                                                    "AS i FROM Produto WHERE Cd_Produto = %1")
                                         .arg(codigo);
        EXPECT_EQ(ler(guardado, QStringLiteral("n")).paraLong(), 1)
            << ler(milionesimos, QStringLiteral("c")).paraDouble() << " "
            << ler(milionesimos, QStringLiteral("i")).paraDouble();
    }
    Variant doLancamento(int32_t codigo, const char* campo)
    {
        return ler(QStringLiteral("SELECT %1 FROM Cardex WHERE Cd_LancamentoCardex = %2")
                       .arg(QLatin1String(campo))
                       .arg(codigo),
                   QLatin1String(campo));
    }
};

// 20 units at 4.00 (credit 0.60) receive 10 at 5.00 with 17 % ICMS:
// cost (20 x 4 + 10 x 5) / 30 = 130 / 30 = 4.333333;
// credit (20 x 0.60 + 17 x 50 / 100) / 30 = 20.5 / 30 = 0.683333.
TEST_F(DALCardexTest, CompraRecalculaMediasEGravaNoProdutoENoLancamento)
{
    produto(10, 20, 4.0, 0.6);
    VOCardex& vo = movimento(100, 10, EntradaCompras, 10, 5.0, 17);
    EXPECT_FLOAT_EQ(dal.AtualizarEstoqueProduto(vo, Tp_EdicaoInclusao), 30.0f);
    EXPECT_DOUBLE_EQ(vo.Qt_Estoque, 30);
    EXPECT_DOUBLE_EQ(vo.Vl_CustoMedio, 4.333333);
    EXPECT_DOUBLE_EQ(vo.Vl_CredIcmsMedio, 0.683333);
    dal.Incluir();

    EXPECT_DOUBLE_EQ(doProduto(10, "Qt_Estoque").paraDouble(), 30);
    // The product keeps money: four places.
    EXPECT_EQ(Currency::deDouble(doProduto(10, "Vl_CustoMedio").paraDouble()), Currency::deDouble(4.3333));
    EXPECT_EQ(Currency::deDouble(doProduto(10, "Vl_CredIcmsMedio").paraDouble()), Currency::deDouble(0.6833));
    EXPECT_DOUBLE_EQ(doLancamento(100, "Qt_Estoque").paraDouble(), 30);
    EXPECT_NEAR(doLancamento(100, "Vl_CustoMedio").paraDouble(), 4.333333, 1e-6);
}

// The product's averages are money, four places on both engines: the
// six-place figure rounded as the server rounds it, halves away from zero.
// 20 units at 4.00 (credit 0.60) receive 10 more at each unit cost.
TEST_F(DALCardexTest, MediasDoProdutoGravadasNasQuatroCasasDoDinheiroEmCadaMotor)
{
    struct Caso {
        double unitario;
        double icms;
        const char* custo;    // (80 + 10 x unitario) / 30
        const char* credito;  // (12 + icms x 10 x unitario / 100) / 30
    } casos[] = {
        {5.0, 17, "4.3333", "0.6833"},      // 4.333333 and 0.683333
        {4.00015, 0, "4.0001", "0.4"},      // 4.000050: a half, away from zero
        {5.00168, 17, "4.3339", "0.6834"},  // 4.333893 and 0.683429
    };
    int32_t codigo = 10;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.custo);
        produto(codigo, 20, 4.0, 0.6);
        VOCardex& vo = movimento(100 + codigo, codigo, EntradaCompras, 10, c.unitario, c.icms);
        dal.AtualizarEstoqueProduto(vo, Tp_EdicaoInclusao);
        conferirMedias(codigo, c.custo, c.credito);
        ++codigo;
    }
}

// A month of purchases and sales of one product, 20 units at 1.6187
// (credit 0.1943) to start: each purchase's averages start from those the
// product stored, so a place kept on one engine and not on the other would
// drift apart. After each movement, the averages a PostgreSQL station
// stores.
struct MovimentoDoMes {
    No_TipoEstoqueEnum tipo;
    double quantidade;
    double unitario;
    double icms;
    const char* custo;
    const char* credito;
};
const MovimentoDoMes mes[] = {
    // (20 x 1.6187 + 37 x 1.61) / 57 = 1.613053; (3.886 + 7.1484) / 57 = 0.193586
    {EntradaCompras, 37, 1.61, 12, "1.6131", "0.1936"},
    {SaidaVendas, 11, 0, 0, "1.6131", "0.1936"},
    {EntradaCompras, 13, 1.6271, 17, "1.6162", "0.2119"},
    {SaidaVendas, 25, 0, 0, "1.6162", "0.2119"},
    {EntradaCompras, 7, 1.59993, 12, "1.6134", "0.2085"},
    {EntradaCompras, 19, 1.61777, 18, "1.6148", "0.2347"},
};

TEST_F(DALCardexTest, MesDeComprasEVendasGuardaNoProdutoOMesmoEmCadaMotor)
{
    produto(10, 20, 1.6187, 0.1943);
    int32_t lancamento = 100;
    for (const MovimentoDoMes& m : mes) {
        SCOPED_TRACE(lancamento);
        VOCardex& vo = movimento(lancamento++, 10, m.tipo, m.quantidade, m.unitario, m.icms);
        dal.AtualizarEstoqueProduto(vo, Tp_EdicaoInclusao);
        dal.Incluir();
        conferirMedias(10, m.custo, m.credito);
    }
}

// The same month on the other engine leaves the product with the same
// figures, movement after movement, read by each engine in millionths.
TEST_F(DALCardexTest, MesDeComprasEVendasIgualNosDoisMotores)
{
    const auto mesEm = [&](VOSistema& estacao, DALCardex& dalDaEstacao) {
        produtos::Produto p = produtos::produto(10, 20, TipoProdutos);
        p.custoMedio = Currency::deDouble(1.6187);
        p.credIcmsMedio = Currency::deDouble(0.1943);
        produtos::inserir(estacao.ConnectionDb(), p);
        QStringList lidos;
        int32_t lancamento = 100;
        for (const MovimentoDoMes& m : mes) {
            dalDaEstacao.ObVO() = movimento(lancamento++, 10, m.tipo, m.quantidade, m.unitario, m.icms);
            dalDaEstacao.AtualizarEstoqueProduto(dalDaEstacao.ObVO(), Tp_EdicaoInclusao);
            dalDaEstacao.Incluir();
            db::Recordset rs;
            rs.Open(QStringLiteral("SELECT Qt_Estoque * 1000000 AS e, Vl_CustoMedio * 1000000 AS c, "
                                   "Vl_CredIcmsMedio * 1000000 AS i FROM Produto WHERE Cd_Produto = 10"),
                    &estacao.ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
            QStringList figuras;
            for (const char* campo : {"e", "c", "i"})
                figuras << QString::number(rs.valor(QLatin1String(campo)).paraDouble(), 'f', 3);
            lidos << figuras.join(QLatin1Char(' '));
        }
        return lidos;
    };
    const QStringList aqui = mesEm(sistema, dal);
    const char* const esteMotor = teste::emPostgreSQL() ? "PostgreSQL" : "SQLite";
    const char* const outroMotor = teste::emPostgreSQL() ? "SQLite" : "PostgreSQL";

    EstacaoNoOutroMotor outro(catalogo, empresa);
    if (!outro.disponivel())
        GTEST_SKIP() << "the other engine is not reachable";
    produtos::cadastrosBasicos(outro.sistema().ConnectionDb());
    DALCardex outroDal;
    outroDal.setObVOSistema(&outro.sistema());
    const QStringList la = mesEm(outro.sistema(), outroDal);
    EXPECT_EQ(la, aqui);
    std::printf("[ mês ] %s: %s\n[ mês ] %s: %s\n", esteMotor, aqui.join(QStringLiteral(" | ")).toUtf8().constData(),
                outroMotor, la.join(QStringLiteral(" | ")).toUtf8().constData());
}

// A product holding nothing (or less than nothing, the sum still positive)
// takes the entry's cost as it is: 5.00 and 17 % of 5.00 = 0.85.
TEST_F(DALCardexTest, CompraSemEstoqueAnteriorTomaOCustoDaEntrada)
{
    struct Caso {
        double estoque;
        double custo, credito, resultante;
    };
    const Caso casos[] = {{0, 5.0, 0.85, 10}, {-4, 5.0, 0.85, 6}, {-30, 0, 0, -20}};
    int32_t codigo = 20;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.estoque);
        produto(++codigo, c.estoque, 9.0, 1.0);
        VOCardex& vo = movimento(codigo, codigo, EntradaCompras, 10, 5.0, 17);
        dal.AtualizarEstoqueProduto(vo, Tp_EdicaoInclusao, false);
        EXPECT_DOUBLE_EQ(vo.Qt_Estoque, c.resultante);
        EXPECT_DOUBLE_EQ(vo.Vl_CustoMedio, c.custo);
        EXPECT_DOUBLE_EQ(vo.Vl_CredIcmsMedio, c.credito);
    }
    // Still below zero after the entry: refused too when asked.
    produto(30, -30);
    VOCardex& vo = movimento(30, 30, EntradaCompras, 10, 5.0, 17);
    EXPECT_EQ(teste::numeroDoErro([&] { dal.AtualizarEstoqueProduto(vo, Tp_EdicaoInclusao, true); }),
              ErroNumero::EstoqueInsuficiente);
}

TEST_F(DALCardexTest, VendaQueDeixariaEstoqueNegativoERecusadaComAQuantidadeDisponivel)
{
    produto(10, 3, 4.1234567, 0.5);
    VOCardex& vo = movimento(100, 10, SaidaVendas, 5);
    const Erro e = erroDe([&] { dal.AtualizarEstoqueProduto(vo, Tp_EdicaoInclusao, true); });
    EXPECT_EQ(e.numero(), ErroNumero::EstoqueInsuficiente);
    EXPECT_EQ(e.descricao(), QStringLiteral("Estoque insuficiente, quantidade disponível: 3,0"));
    EXPECT_TRUE(e.fonte().startsWith(QStringLiteral(" -> DALCardex.AtualizarEstoqueProduto, ")))
        << e.fonte().toStdString();
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> DALCardex.AtualizarEstoqueProduto")));
    EXPECT_DOUBLE_EQ(doProduto(10, "Qt_Estoque").paraDouble(), 3);

    // Let through: the exit carries the product's averages.
    vo = movimento(100, 10, SaidaVendas, 5);
    EXPECT_FLOAT_EQ(dal.AtualizarEstoqueProduto(vo, Tp_EdicaoInclusao, false), -2.0f);
    EXPECT_DOUBLE_EQ(vo.Vl_CustoMedio, 4.1235);
    EXPECT_DOUBLE_EQ(vo.Vl_CredIcmsMedio, 0.5);
    EXPECT_DOUBLE_EQ(doProduto(10, "Qt_Estoque").paraDouble(), -2);

    // Down to exactly zero is no shortage.
    produto(11, 5);
    VOCardex& zero = movimento(101, 11, SaidaVendas, 5);
    EXPECT_FLOAT_EQ(dal.AtualizarEstoqueProduto(zero, Tp_EdicaoInclusao, true), 0.0f);
}

TEST_F(DALCardexTest, ServicoNaoTemEstoque)
{
    produto(10, 7, 1.0, 0, TipoServicos);
    VOCardex& vo = movimento(100, 10, SaidaVendas, 50);
    vo.Qt_Estoque = 123;
    vo.Vl_CustoMedio = 4;
    EXPECT_FLOAT_EQ(dal.AtualizarEstoqueProduto(vo, Tp_EdicaoInclusao, true), 0.0f);
    EXPECT_DOUBLE_EQ(vo.Qt_Estoque, 123);
    EXPECT_DOUBLE_EQ(vo.Vl_CustoMedio, 4);
    EXPECT_DOUBLE_EQ(doProduto(10, "Qt_Estoque").paraDouble(), 7);
}

TEST_F(DALCardexTest, AlteracaoTrocaAQuantidadeAntigaPelaNova)
{
    produto(10, 20);
    produtos::inserir(sistema.ConnectionDb(), produtos::lancamento(100, 10, dia(4), SaidaVendas, 5));
    VOCardex& vo = movimento(100, 10, SaidaVendas, 8);
    EXPECT_FLOAT_EQ(dal.AtualizarEstoqueProduto(vo, Tp_EdicaoAlteracao, true), 17.0f);
}

// The stored movement comes off the product: a purchase of 10 leaves 30 at
// 20 with the deleted row's averages; a sale of 5 gives 5 back, never refused.
TEST_F(DALCardexTest, ExclusaoDesfazOMovimentoAntesDeApagar)
{
    produto(10, 30, 9.0, 9.0);
    produtos::Lancamento compra = produtos::lancamento(100, 10, dia(4), EntradaCompras, 10);
    compra.estoque = 30;
    compra.custoMedio = 4.5;
    compra.credIcmsMedio = 0.7;
    produtos::inserir(sistema.ConnectionDb(), compra);
    produto(11, -20);
    produtos::inserir(sistema.ConnectionDb(), produtos::lancamento(101, 11, dia(4), SaidaVendas, 5));
    movimento(100, 0, TipoEstoqueInvalido, 0);
    dal.Excluir();
    EXPECT_DOUBLE_EQ(doProduto(10, "Qt_Estoque").paraDouble(), 20);
    EXPECT_DOUBLE_EQ(doProduto(10, "Vl_CustoMedio").paraDouble(), 4.5);
    EXPECT_DOUBLE_EQ(doProduto(10, "Vl_CredIcmsMedio").paraDouble(), 0.7);
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS n FROM Cardex WHERE Cd_LancamentoCardex = 100"),
                  QStringLiteral("n")).paraLong(),
              0);

    movimento(101, 0, TipoEstoqueInvalido, 0);
    dal.Excluir();
    EXPECT_DOUBLE_EQ(doProduto(11, "Qt_Estoque").paraDouble(), -15);

    // An absent row changes neither table.
    movimento(999, 0, TipoEstoqueInvalido, 0);
    EXPECT_EQ(teste::numeroDoErro([&] { dal.Excluir(); }), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(dal.ObVO().Cd_LancamentoCardex, 0);
}

TEST_F(DALCardexTest, InsercaoEAlteracaoEscrevemCadaColunaASuaManeira)
{
    produto(10, 0);
    VOCardex& vo = movimento(100, 10, EntradaCompras, 123456.789, 2.5, 17.126);
    dal.Incluir(false);
    EXPECT_TRUE(doLancamento(100, "Cd_SisTubulacao").ehNull());
    EXPECT_EQ(Currency::deDouble(doLancamento(100, "Tx_Icms").paraDouble()), Currency::deDouble(17.126));
    // Kept only to single precision.
    const double quantidade = doLancamento(100, "Qt_Unidade").paraDouble();
    EXPECT_EQ(static_cast<float>(quantidade), static_cast<float>(123456.789));
    EXPECT_NE(quantidade, 123456.789);
    EXPECT_EQ(doLancamento(100, "Nm_Doc").paraString(), QStringLiteral("NF-123"));
    EXPECT_EQ(ler(QStringLiteral("SELECT Dt_Emissao FROM Cardex"), QStringLiteral("Dt_Emissao")).paraData(), dia(5));

    vo.setNm_Doc(QStringLiteral("D'AVILA"));
    vo.Qt_Unidade = 3;
    dal.Alterar();
    EXPECT_EQ(Currency::deDouble(doLancamento(100, "Tx_Icms").paraDouble()), Currency::deDouble(17.13));
    EXPECT_EQ(doLancamento(100, "Nm_Doc").paraString(), QStringLiteral("D'AVILA"));
    EXPECT_TRUE(doLancamento(100, "Cd_SisTubulacao").ehNull());
    // A percent sign and a digit in the document's text stay as written.
    vo.setNm_Doc(QStringLiteral("NF 50%5 %9"));
    dal.Alterar();
    EXPECT_EQ(doLancamento(100, "Nm_Doc").paraString(), QStringLiteral("NF 50%5 %9"));
    EXPECT_EQ(Currency::deDouble(doLancamento(100, "Qt_Unidade").paraDouble()), Currency::deDouble(3));
    // Rewriting the row applies no stock.
    EXPECT_DOUBLE_EQ(doProduto(10, "Qt_Estoque").paraDouble(), 0);

    // A key without row updates nothing and raises nothing.
    vo.Cd_LancamentoCardex = 555;
    dal.Alterar();
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS n FROM Cardex"), QStringLiteral("n")).paraLong(), 1);
}

TEST_F(DALCardexTest, AlteracaoSemChaveRecusaERestauraSalvoAoSalvar)
{
    for (const bool salvando : {false, true}) {
        SCOPED_TRACE(salvando);
        VOCardex& vo = movimento(0, 10, EntradaCompras, 4);
        EXPECT_EQ(teste::numeroDoErro([&] { dal.Alterar(salvando, true); }), ErroNumero::ChaveNaoInformada);
        EXPECT_DOUBLE_EQ(vo.Qt_Unidade, salvando ? 4 : 0);
    }
}

}  // namespace

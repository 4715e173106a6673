/*
 * Checks how the day's movements of one pipe system are summed and how its daily stock row is
 * stored, on a database seeded with two companies. dados() fills the catalogue and points the
 * object behind dal.ObVO() at company 1, system 1, product 1 and 5 March 2024. The sums take no
 * arguments and read their filters from that shared object, so a test steers them by changing its
 * fields. Tests add movements through descarga, cardex or the patio helpers, then compare totals;
 * many of the rows meant to stay out miss on a single condition, such as time, product or system.
 */
#include "BancoComCatalogo.h"
#include "LinhasDoPatio.h"

#include "DALEstoqueSisTubulacao.h"

namespace {

using teste::erroDe;

// Company 1: fuels 1 and 2 sold at the pump, product 3 not; pipe systems 1
// (fuel 1: tank 1, nozzle A1), 2 (fuel 2: tank 2, nozzle B2) and 3
// (product 3). Company 2 has the same numbers for other things: its tank 2
// and its nozzle B2 belong to its pipe system 1.
class EstoqueDoDiaTest : public BancoComDAL<DALEstoqueSisTubulacao> {
protected:
    void dados() override
    {
        const patio::Executar ex = [this](const QString& sql) { executar(sql); };
        patio::empresa(ex, 2);
        // arg() replaces each occurrence of the lowest marker, so one arg(produto) fills both the
        // code and the name: 2 and 'PRODUTO 2'.
        for (const auto& [empresa, produto, bomba] :
             {std::tuple{1, 1, true}, {1, 2, true}, {1, 3, false}, {2, 1, true}})
            executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Fl_VendBomba) "
                                    "VALUES (%1, %2, 'PRODUTO %2', %3)")
                         .arg(empresa)
                         .arg(produto)
                         .arg(bomba ? 1 : 0));
        for (const auto& [empresa, sistema, produto] : {std::tuple{1, 1, 1}, {1, 2, 2}, {1, 3, 3}, {2, 1, 1}})
            executar(QStringLiteral("INSERT INTO SisTubulacao (Cd_PessoaUsuaria, Cd_SisTubulacao, Cd_Produto) "
                                    "VALUES (%1, %2, %3)")
                         .arg(empresa)
                         .arg(sistema)
                         .arg(produto));
        // Tanks are stored with product 1, tank 2 too, although its pipe system in company 1
        // carries product 2.
        for (const auto& [empresa, tanque, sistema] : {std::tuple{1, 1, 1}, {1, 2, 2}, {2, 2, 1}})
            executar(QStringLiteral("INSERT INTO Tanque (Cd_PessoaUsuaria, No_Tanque, Cd_SisTubulacao, Cd_Produto) "
                                    "VALUES (%1, %2, %3, 1)")
                         .arg(empresa)
                         .arg(tanque)
                         .arg(sistema));
        patio::bomba(ex, {.codigo = 1, .endereco = "A1", .sistema = 1});
        patio::bomba(ex, {.codigo = 2, .endereco = "B2", .sistema = 2});
        patio::bomba(ex, {.empresa = 2, .codigo = 1, .endereco = "B2", .sistema = 1});

        // Taken by reference, so these assignments are the starting filter of the queries. The
        // date has no time part.
        VOEstoqueSisTubulacao& vo = dal.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_SisTubulacao = 1;
        vo.Cd_Produto = 1;
        vo.Dt_Estoque = Data::civil(QDate(2024, 3, 5));
    }

    // A purchase invoice of company 1 delivered at `entrega` unloading
    // `quantidade` of the product into the tank.
    void descarga(int32_t entrada, const char* entrega, int32_t tanque, int32_t produto, double quantidade)
    {
        // entrada fills both No_Entrada and No_Nota. An invoice row is written on every call, so a
        // second unloading on the same invoice needs its Descarga row inserted directly.
        executar(QStringLiteral("INSERT INTO NotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Nota, Cd_Fornecedor, Cd_TipoNF, "
                                "Dt_Entrega) VALUES (1, %1, %1, 7, 1, '%2')")
                     .arg(entrada)
                     .arg(QLatin1String(entrega)));
        executar(QStringLiteral("INSERT INTO Descarga (Cd_PessoaUsuaria, No_Entrada, No_Tanque, Cd_ProdutoDescarga, "
                                "Qt_UnidadeDescarga) VALUES (1, %1, %2, %3, %4)")
                     .arg(entrada)
                     .arg(tanque)
                     .arg(produto)
                     .arg(quantidade));
    }

    // sistema is text because it goes into the SQL unquoted: "1" becomes a number and "Null" a
    // database Null, which an integer parameter could not express.
    void cardex(int32_t lancamento, const char* emissao, int tipo, const char* sistema, int32_t produto,
                double quantidade)
    {
        executar(QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, "
                                "No_Tipo, Cd_SisTubulacao, Qt_Unidade) VALUES (1, %1, %2, '%3', %4, %5, %6)")
                     .arg(lancamento)
                     .arg(produto)
                     .arg(QLatin1String(emissao))
                     .arg(tipo)
                     .arg(QLatin1String(sistema))
                     .arg(quantidade));
    }
};

TEST_F(EstoqueDoDiaTest, EntradasPelaEntregaNoTanqueDaEmpresa)
{
    EXPECT_FLOAT_EQ(dal.QuantidadeDeEntradas(), 0);
    descarga(100, "2024-03-05 00:00:00", 1, 1, 1000);
    // Fuel 1 into company 1's tank 2 (pipe system 2): company 2's tank 2
    // belongs to its pipe system 1, and does not make it count here.
    executar(QStringLiteral("INSERT INTO Descarga (Cd_PessoaUsuaria, No_Entrada, No_Tanque, Cd_ProdutoDescarga, "
                            "Qt_UnidadeDescarga) VALUES (1, 100, 2, 1, 300)"));
    // The delivery must fall on the day's midnight exactly: 10:00 on the same day stays out, as
    // does the next midnight. Invoice 103 misses on the product.
    descarga(101, "2024-03-05 10:00:00", 1, 1, 50);
    descarga(102, "2024-03-06 00:00:00", 1, 1, 70);
    descarga(103, "2024-03-05 00:00:00", 1, 2, 80);
    EXPECT_FLOAT_EQ(dal.QuantidadeDeEntradas(), 1000);

    // Tank 2 now matches by system but received just the 300 of product 1, while the 80 of product
    // 2 went into tank 1.
    dal.ObVO().Cd_SisTubulacao = 2;
    dal.ObVO().Cd_Produto = 2;
    EXPECT_FLOAT_EQ(dal.QuantidadeDeEntradas(), 0) << "another product into its tank is no entry";
}

TEST_F(EstoqueDoDiaTest, SobrasEPerdasDoCardexDoSistema)
{
    cardex(1, "2024-03-05 00:00:00", Sobras, "1", 1, 5);
    // Another product on the same system still counts, so the surplus is 5 + 2 = 7: these sums go
    // by system, not by the product in the value object.
    cardex(2, "2024-03-05 00:00:00", Sobras, "1", 2, 2);
    cardex(3, "2024-03-05 00:00:00", Perdas, "1", 1, 3);
    cardex(4, "2024-03-05 00:00:00", EntradaCompras, "1", 1, 100);
    cardex(5, "2024-03-05 00:00:00", SaidaVendas, "1", 1, 100);
    // Rows 6 to 9 miss by time of day, Null system, other system and previous day. Counting row 6
    // would turn the losses from 3 into 43.
    cardex(6, "2024-03-05 10:00:00", Perdas, "1", 1, 40);
    cardex(7, "2024-03-05 00:00:00", Sobras, "Null", 1, 60);
    cardex(8, "2024-03-05 00:00:00", Perdas, "2", 1, 80);
    cardex(9, "2024-03-04 00:00:00", Sobras, "1", 1, 90);
    EXPECT_FLOAT_EQ(dal.QuantidadeDeSobras(), 7);
    EXPECT_FLOAT_EQ(dal.QuantidadeDePerdas(), 3);
}

TEST_F(EstoqueDoDiaTest, SaidasDoDiaInteiroSemAfericoesNosBicosDaEmpresa)
{
    EXPECT_FLOAT_EQ(dal.QuantidadeDeSaida(), 0);
    const patio::Executar ex = [this](const QString& sql) { executar(sql); };
    const auto a = [&](patio::Abastecimento linha) { patio::abastecimento(ex, linha); };
    // Unlike deliveries, dispensings count over the whole day by their end time: 00:00:00 and
    // 23:59:59 are in, the second before and the next midnight are out. That leaves 10 + 20.5 =
    // 30.5.
    a({.codigo = 1, .endereco = "A1", .termino = "2024-03-05 00:00:00", .litros = 10});
    a({.codigo = 2, .endereco = "A1", .termino = "2024-03-05 23:59:59", .litros = 20.5});
    a({.codigo = 3, .endereco = "A1", .termino = "2024-03-04 23:59:59", .litros = 100});
    a({.codigo = 4, .endereco = "A1", .termino = "2024-03-06 00:00:00", .litros = 100});
    a({.codigo = 5, .endereco = "A1", .termino = "2024-03-05 12:00:00", .litros = 40, .afericao = true});
    // Company 1's B2 feeds pipe system 2; company 2's B2 feeds its pipe system 1.
    a({.codigo = 6, .endereco = "B2", .termino = "2024-03-05 12:00:00", .litros = 7});
    a({.empresa = 2, .codigo = 7, .endereco = "B2", .termino = "2024-03-05 12:00:00", .litros = 9});
    EXPECT_FLOAT_EQ(dal.QuantidadeDeSaida(), 30.5);
}

TEST_F(EstoqueDoDiaTest, SistemasVendidosNaBombaDaEmpresaLidosSemConexao)
{
    db::Recordset rs = dal.adorsSistemasTubulacao();
    sistema.FecharConexao(QStringLiteral("Teste"));
    QList<int32_t> sistemas;
    for (; !rs.Eof(); rs.MoveNext()) {
        EXPECT_EQ(rs.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong(), 1);
        sistemas << rs.valor(QStringLiteral("Cd_SisTubulacao")).paraLong();
    }
    // Row order is not part of the check, hence the sort. System 3 is absent because its product
    // has Fl_VendBomba 0; a leak from company 2 would add a second 1.
    std::sort(sistemas.begin(), sistemas.end());
    EXPECT_EQ(sistemas, (QList<int32_t>{1, 2}));
}

TEST_F(EstoqueDoDiaTest, LinhaDoDiaGravadaPelaChave)
{
    VOEstoqueSisTubulacao& vo = dal.ObVO();
    vo.Qt_Estoque = 1234.5f;
    vo.Fl_CalcFecDiario = true;
    // No row exists yet, so the update must fail rather than pass with nothing changed.
    EXPECT_EQ(erroDe([&] { dal.Alterar(true); }).numero(), ErroNumero::RegistroNaoEncontrado);
    dal.Incluir();
    // Overwrite the fields in memory, or a Consultar that loads nothing would still pass the
    // comparison.
    vo.Qt_Estoque = 0;
    vo.Fl_CalcFecDiario = false;
    dal.Consultar();
    EXPECT_FLOAT_EQ(vo.Qt_Estoque, 1234.5f);
    EXPECT_TRUE(vo.Fl_CalcFecDiario);

    for (const auto& limpar : std::vector<std::function<void(VOEstoqueSisTubulacao&)>>{
             [](VOEstoqueSisTubulacao& v) { v.Cd_SisTubulacao = 0; },
             [](VOEstoqueSisTubulacao& v) { v.Cd_PessoaUsuaria = 0; },
             [](VOEstoqueSisTubulacao& v) { v.Dt_Estoque = Data::zero(); }}) {
        // Restore the whole key in each round, since the previous limpar left one part empty and
        // the error could then come from that part.
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_SisTubulacao = 1;
        vo.Dt_Estoque = Data::civil(QDate(2024, 3, 5));
        limpar(vo);
        EXPECT_EQ(erroDe([&] { dal.Consultar(); }).numero(), ErroNumero::ChaveNaoInformada);
    }
}

}  // namespace

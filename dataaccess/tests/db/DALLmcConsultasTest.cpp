#include "BancoComCatalogo.h"
#include "LinhasDoPatio.h"

#include "DALLmc.h"
#include "DALModulo.h"
#include "Data.h"

#include <optional>
#include <vector>

namespace {

QDateTime dia(int d, int mes = 3) { return Data::civil(QDate(2024, mes, d)); }

QString data(int d, int mes = 3) { return DALModulo::DateSemHoraToSql(dia(d, mes)); }

// The values of one column, row by row ("Null" for a Null), from the first row.
QStringList coluna(db::Recordset& rs, const QString& nome)
{
    QStringList valores;
    if (rs.RecordCount() == 0)
        return valores;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const Variant v = rs.valor(nome);
        if (v.ehNull())
            valores << QStringLiteral("Null");
        else if (v.tipo() == VarType::String)
            valores << v.paraString();
        else
            valores << QString::number(v.paraDouble(), 'g', 15);
    }
    return valores;
}

// The one value of an aggregate's row; nullopt for Null.
std::optional<double> unico(db::Recordset rs, const QString& nome)
{
    EXPECT_EQ(rs.RecordCount(), 1);
    if (rs.RecordCount() != 1)
        return std::nullopt;
    rs.MoveFirst();
    const Variant v = rs.valor(nome);
    return v.ehNull() ? std::nullopt : std::optional<double>(v.paraDouble());
}

// Two companies in one database. Company 1: fuels 1 and 2 and shop product 3;
// pipe system 1 (fuel 1) with tanks 3 and 1, pipe system 2 (fuel 2) with
// tank 2; nozzles 1, 2 and 3 of fuel 1 at "01", "02" and "03". Company 2:
// fuel 1, pipe system 1 with tanks 5 and 6, its nozzle 1 at "02" (company
// 1's nozzle 2's address) and nozzle 2 at "03", each with a dispensing on the
// day. The day is 15 March 2024.
class DALLmcConsultasTest : public BancoComDAL<DALLmc> {
protected:
    void dados() override
    {
        const patio::Executar ex = [this](const QString& sql) { executar(sql); };
        patio::empresa(ex, 2);
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Fl_VendBomba) VALUES "
                                "(1, 1, 'GASOLINA', 1), (1, 2, 'DIESEL', 1), (1, 3, 'AGUA', 0), (2, 1, 'ETANOL', 1)"));
        executar(QStringLiteral("INSERT INTO SisTubulacao (Cd_PessoaUsuaria, Cd_SisTubulacao, Cd_Produto) VALUES "
                                "(1, 1, 1), (1, 2, 2), (2, 1, 1)"));
        executar(QStringLiteral("INSERT INTO Tanque (Cd_PessoaUsuaria, No_Tanque, Cd_SisTubulacao, Cd_Produto, "
                                "Tp_MedidaTanque, Qt_Capacidade) VALUES (1, 3, 1, 1, 7, 15000), (1, 1, 1, 1, 7, 10000), "
                                "(1, 2, 2, 2, 7, 5000), (1, 4, 2, 2, 9, 5000), (2, 6, 1, 1, 8, 1), (2, 5, 1, 1, 8, 1)"));
        for (const auto& [empresa, codigo, endereco] :
             {std::tuple{1, 1, "01"}, {1, 2, "02"}, {1, 3, "03"}, {2, 1, "02"}, {2, 2, "03"}})
            patio::bomba(ex, {.empresa = empresa, .codigo = codigo, .endereco = endereco, .sistema = 1});
        executar(QStringLiteral("UPDATE Bomba SET Cd_Produto = 1"));
        abastecimentos();
    }

    // Company 1's nozzle 1: the day's first and last second, a calibration, a
    // dispensing whose calibration flag is Null and one ending in the same
    // second after it (written first), the next day's midnight, the day
    // before and the month's edges. Company 1's nozzle 2 and company 2's two
    // nozzles, one dispensing each on the day.
    void abastecimentos()
    {
        struct Linha {
            int32_t empresa;
            int32_t codigo;
            const char* endereco;
            const char* termino;
            double litros;
            double preco;
            double total;
            const char* afericao;
            double encerrante;
            int contador;
        };
        const std::vector<Linha> linhas{
            {1, 1, "01", "2024-03-15 00:00:00", 10, 5, 50, "0", 110, 1},
            {1, 2, "01", "2024-03-15 12:00:00", 20, 5, 100, "1", 130, 2},
            {1, 3, "01", "2024-03-15 23:59:59", 4, 6, 24, "0", 139, 4},
            {1, 4, "01", "2024-03-15 23:59:59", 5, 6, 30, "Null", 135, 3},
            {1, 5, "01", "2024-03-16 00:00:00", 7, 9, 63, "0", 146, 5},
            {1, 6, "01", "2024-03-14 23:59:59", 8, 5, 70, "0", 100, 9},
            {1, 7, "01", "2024-02-29 23:59:59", 9, 5, 1000, "0", 90, 8},
            {1, 8, "01", "2024-03-01 00:00:00", 2, 5, 11, "0", 50, 7},
            {1, 9, "02", "2024-03-15 10:00:00", 15, 5, 75, "0", 515, 1},
            {2, 1, "02", "2024-03-15 11:00:00", 8, 7, 40, "1", 908, 1},
            {2, 2, "03", "2024-03-15 11:30:00", 3, 7, 21, "0", 303, 1},
        };
        for (const Linha& l : linhas)
            executar(QStringLiteral("INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, "
                                    "De_EnderecoLogicoBico, Dt_Termino, Qt_Litros, Vl_Preco, Vl_Total, Ic_Afericao, "
                                    "No_EncerranteFechamento, No_Contador) VALUES (%1, %2, '%3', '%4', %5, %6, %7, %8, "
                                    "%9, %10)")
                         .arg(l.empresa)
                         .arg(l.codigo)
                         .arg(QLatin1String(l.endereco), QLatin1String(l.termino))
                         .arg(l.litros)
                         .arg(l.preco)
                         .arg(l.total)
                         .arg(QLatin1String(l.afericao))
                         .arg(l.encerrante)
                         .arg(l.contador));
    }

    // Invoices: company 1's entry 1 delivered on the day into tanks 1 and 3
    // of fuel 1 and tank 2 of fuel 2, entry 2 the day before; company 2's
    // entry 1 (the same number) into its tank 5 on another day.
    void compras()
    {
        executar(QStringLiteral("INSERT INTO NotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Nota, Cd_Fornecedor, Cd_TipoNF, "
                                "Dt_Emissao, Dt_Entrega) VALUES (1, 1, 501, 7, 1, %1, %2), (1, 2, 502, 7, 1, %3, %3), "
                                "(2, 3, 901, 7, 1, %4, %4)")
                     .arg(data(10), data(15), data(14), data(20)));
        executar(QStringLiteral("INSERT INTO Descarga (Cd_PessoaUsuaria, No_Entrada, No_Tanque, Cd_ProdutoDescarga, "
                                "Qt_UnidadeDescarga) VALUES (1, 1, 1, 1, 3000), (1, 1, 3, 1, 2000), (1, 1, 2, 2, 900), "
                                "(1, 2, 1, 1, 999), (2, 3, 5, 1, 777)"));
    }

    void cardex(int32_t empresa, int32_t lancamento, int32_t produto, int tipo, int d, double quantidade)
    {
        executar(QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, "
                                "No_Tipo, Qt_Unidade) VALUES (%1, %2, %3, %4, %5, %6)")
                     .arg(empresa)
                     .arg(lancamento)
                     .arg(produto)
                     .arg(data(d))
                     .arg(tipo)
                     .arg(quantidade));
    }

    VOLMC& pagina(int32_t produto = 1, const QDateTime& quando = dia(15))
    {
        VOLMC& vo = dal.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_Produto = produto;
        vo.Dt_Lmc = quando;
        return vo;
    }
};

// Per nozzle of company 1: the day's totalisers oldest first (the last the
// latest, also within one second), its calibrations and its sales; the
// dispensing whose flag is Null in neither sum. Company 2's nozzle at
// nozzle 2's address counts for nobody of company 1.
TEST_F(DALLmcConsultasTest, BicosDoDia)
{
    pagina();
    struct Caso {
        uint8_t bico;
        const char* encerrantes;
        std::optional<double> afericoes;
        std::optional<double> vendas;
    };
    const std::vector<Caso> casos{
        {1, "110,130,135,139", 20, 14},
        {2, "515", std::nullopt, 15},
        {3, "", std::nullopt, std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.bico);
        db::Recordset venda = dal.rsVendaDoBicoNoDia(c.bico);
        EXPECT_EQ(coluna(venda, QStringLiteral("No_EncerranteFechamento")).join(QLatin1Char(',')),
                  QLatin1String(c.encerrantes));
        EXPECT_EQ(unico(dal.rsSomaDasAfericoesDoBicoNoDia(c.bico), QStringLiteral("SomaQt_Litros")), c.afericoes);
        EXPECT_EQ(unico(dal.rsSomaDasVendasDoBicoNoDia(c.bico), QStringLiteral("SomaQt_Litros")), c.vendas);
    }
    db::Recordset comVenda = dal.rsBicosComVendaNoDia();
    QStringList bicos = coluna(comVenda, QStringLiteral("Cd_Bomba"));
    bicos.sort();
    EXPECT_EQ(bicos.join(QLatin1Char(',')), QStringLiteral("1,2"));
}

// The fuel's value in the day and from the first of the month, calibrations
// and the Null flag included; its prices in the day, once each.
TEST_F(DALLmcConsultasTest, ValoresEPrecos)
{
    pagina();
    EXPECT_EQ(unico(dal.rsSomaDosValoresVendidosDoProdutoNoDiaEmMoeda(), QStringLiteral("SomaDeVl_Venda")), 279);
    EXPECT_EQ(unico(dal.rsSomaDosValoresVendidosDoProdutoNoMesEmMoeda(), QStringLiteral("SomaDeVl_Venda")), 360);
    db::Recordset precos = dal.rsPrecosCombustivel();
    EXPECT_EQ(coluna(precos, QStringLiteral("Vl_Preco")).join(QLatin1Char(',')), QStringLiteral("5,6"));

    // A time of day on the page's date still means the whole day.
    pagina().Dt_Lmc = Data::civil(QDate(2024, 3, 15), QTime(18, 30));
    EXPECT_EQ(unico(dal.rsSomaDosValoresVendidosDoProdutoNoDiaEmMoeda(), QStringLiteral("SomaDeVl_Venda")), 279);
}

// Tanks of company 1 alone, in number order, by nozzle and by pipe system.
TEST_F(DALLmcConsultasTest, TanquesDaEmpresa)
{
    pagina();
    db::Recordset doBico = dal.rsTanquesLigadosAoBico(1);
    EXPECT_EQ(coluna(doBico, QStringLiteral("No_Tanque")).join(QLatin1Char('-')), QStringLiteral("1-3"));
    db::Recordset doSistema = dal.rsTanquesLigadosAoSistemaDeTubulacao(1);
    EXPECT_EQ(coluna(doSistema, QStringLiteral("No_Tanque")).join(QLatin1Char('-')), QStringLiteral("1-3"));
    EXPECT_EQ(coluna(doSistema, QStringLiteral("Qt_Capacidade")).join(QLatin1Char('-')), QStringLiteral("10000-15000"));
    db::Recordset sistemas = dal.rsSistemasDeTubulacaoDoProduto();
    EXPECT_EQ(coluna(sistemas, QStringLiteral("Cd_SisTubulacao")).join(QLatin1Char(',')), QStringLiteral("1"));
}

// Unloadings of the invoices delivered on the day, of the fuel and company,
// with the invoice's number and issue date, by invoice number and tank
// whatever order they were written in; the stock card's purchases.
TEST_F(DALLmcConsultasTest, ComprasDoDia)
{
    compras();
    executar(QStringLiteral("INSERT INTO NotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Nota, Cd_Fornecedor, Cd_TipoNF, "
                            "Dt_Emissao, Dt_Entrega) VALUES (1, 4, 500, 7, 1, %1, %1)")
                 .arg(data(15)));
    executar(QStringLiteral("INSERT INTO Descarga (Cd_PessoaUsuaria, No_Entrada, No_Tanque, Cd_ProdutoDescarga, "
                            "Qt_UnidadeDescarga) VALUES (1, 4, 3, 1, 10), (1, 4, 1, 1, 20)"));
    cardex(1, 1, 1, 10, 15, 3000);
    cardex(1, 2, 1, 10, 15, 2000);
    cardex(1, 3, 1, 10, 14, 999);
    cardex(1, 4, 2, 10, 15, 900);
    cardex(1, 5, 1, 11, 15, 4);
    cardex(2, 1, 1, 10, 15, 777);
    pagina();
    db::Recordset rs = dal.rsCompras();
    QStringList linhas;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        linhas << QStringLiteral("%1/%2/%3/%4")
                      .arg(QString::number(rs.valor(QStringLiteral("No_Nota")).paraLong()),
                           rs.valor(QStringLiteral("Dt_Emissao")).paraData().toString(QStringLiteral("dd/MM")),
                           QString::number(rs.valor(QStringLiteral("No_Tanque")).paraLong()),
                           QString::number(rs.valor(QStringLiteral("Qt_UnidadeDescarga")).paraDouble()));
    EXPECT_EQ(linhas.join(QLatin1Char(' ')),
              QStringLiteral("500/15/03/1/20 500/15/03/3/10 501/10/03/1/3000 501/10/03/3/2000"));
    EXPECT_EQ(unico(dal.rsComprasNoCardex(), QStringLiteral("SomaDeQt_Unidade")), 5000);
}

// Losses, gains and their adjustments of pump products of the company on the
// given day; rsCombustiveis lists the fuels of both companies, by company
// and code whatever order they were written in.
TEST_F(DALLmcConsultasTest, PerdasESobrasECombustiveis)
{
    executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Fl_VendBomba) VALUES "
                            "(1, 9, 'ETANOL', 1), (1, 5, 'DIESEL S10', 1)"));
    int32_t lancamento = 0;
    for (int tipo : {10, 11, 12, 14, 21, 24})
        cardex(1, ++lancamento, 1, tipo, 15, 1);
    cardex(1, ++lancamento, 3, 21, 15, 1);  // shop product
    cardex(1, ++lancamento, 1, 11, 14, 1);  // day before
    cardex(2, 50, 1, 11, 15, 1);            // other company
    pagina(2, dia(1));
    db::Recordset rs = dal.rsPerdasESobrasDoCardex(dia(15));
    QStringList lancamentos = coluna(rs, QStringLiteral("Cd_LancamentoCardex"));
    lancamentos.sort();
    EXPECT_EQ(lancamentos.join(QLatin1Char(',')), QStringLiteral("2,4,5,6"));
    EXPECT_EQ(coluna(rs, QStringLiteral("Cd_PessoaUsuaria")).join(QLatin1Char(',')), QStringLiteral("1,1,1,1"));

    db::Recordset combustiveis = dal.rsCombustiveis();
    QStringList pares;
    for (combustiveis.MoveFirst(); !combustiveis.Eof(); combustiveis.MoveNext())
        pares << combustiveis.valor(QStringLiteral("Cd_PessoaUsuaria")).paraString() + QLatin1Char('.')
                     + combustiveis.valor(QStringLiteral("Cd_Produto")).paraString();
    EXPECT_EQ(pares.join(QLatin1Char(',')), QStringLiteral("1.1,1.2,1.5,1.9,2.1"));
}

// The pipe system's stock row of the day only.
TEST_F(DALLmcConsultasTest, EstoqueDoSistemaNoDia)
{
    executar(QStringLiteral("INSERT INTO EstoqueSisTubulacao (Cd_PessoaUsuaria, Dt_Estoque, Cd_SisTubulacao, Cd_Produto, "
                            "Qt_Estoque) VALUES (1, %1, 1, 1, 4321), (1, %2, 1, 1, 1111), (2, %1, 1, 1, 999)")
                 .arg(data(15), data(14)));
    pagina();
    db::Recordset rs = dal.EstoqueParaSistemaDeTubulacao(1);
    EXPECT_EQ(coluna(rs, QStringLiteral("Qt_Estoque")).join(QLatin1Char(',')), QStringLiteral("4321"));
    EXPECT_EQ(dal.EstoqueParaSistemaDeTubulacao(2).RecordCount(), 0);
}

// The day sums' columns come back named as the queries write them, on an
// engine that folds unquoted names too.
TEST_F(DALLmcConsultasTest, SomasComOsNomesDasConsultas)
{
    pagina();
    db::Recordset afericoes = dal.rsSomaDasAfericoesDoBicoNoDia(1);
    db::Recordset vendas = dal.rsSomaDasVendasDoBicoNoDia(1);
    db::Recordset doDia = dal.rsSomaDosValoresVendidosDoProdutoNoDiaEmMoeda();
    db::Recordset doMes = dal.rsSomaDosValoresVendidosDoProdutoNoMesEmMoeda();
    EXPECT_EQ(afericoes.Fields(0).Name(), QStringLiteral("SomaQt_Litros"));
    EXPECT_EQ(vendas.Fields(0).Name(), QStringLiteral("SomaQt_Litros"));
    EXPECT_EQ(doDia.Fields(0).Name(), QStringLiteral("SomaDeVl_Venda"));
    EXPECT_EQ(doMes.Fields(0).Name(), QStringLiteral("SomaDeVl_Venda"));
}

// A fuel and day with nothing: each aggregate one row holding Null.
TEST_F(DALLmcConsultasTest, AgregadosSemLinhas)
{
    pagina(2, dia(20, 4));
    EXPECT_EQ(unico(dal.rsComprasNoCardex(), QStringLiteral("SomaDeQt_Unidade")), std::nullopt);
    EXPECT_EQ(unico(dal.rsSomaDasAfericoesDoBicoNoDia(1), QStringLiteral("SomaQt_Litros")), std::nullopt);
    EXPECT_EQ(unico(dal.rsSomaDasVendasDoBicoNoDia(1), QStringLiteral("SomaQt_Litros")), std::nullopt);
    EXPECT_EQ(unico(dal.rsSomaDosValoresVendidosDoProdutoNoDiaEmMoeda(), QStringLiteral("SomaDeVl_Venda")),
              std::nullopt);
    EXPECT_EQ(unico(dal.rsSomaDosValoresVendidosDoProdutoNoMesEmMoeda(), QStringLiteral("SomaDeVl_Venda")),
              std::nullopt);
    EXPECT_EQ(unico(dal.EstoqueParaTanque(2, 100, 0), QStringLiteral("Qt_Litros")), std::nullopt);
    EXPECT_EQ(dal.rsPrecosCombustivel().RecordCount(), 0);
    EXPECT_EQ(dal.rsCompras().RecordCount(), 0);
}

// Tank 2 (strapping 1000, 1200, 1250) and tank 4, whose table has no rows.
TEST_F(DALLmcConsultasTest, VolumeDoEstrapeamento)
{
    for (const auto& [cm, litros] : {std::pair{100, 1000}, {120, 1200}, {125, 1250}})
        executar(QStringLiteral("INSERT INTO MedidaTanque (Tp_MedidaTanque, Qt_Centimetros, Qt_Litros) VALUES (7, %1, %2)")
                     .arg(cm)
                     .arg(litros));
    pagina();
    struct Caso {
        double maximo;
        double minimo;
        std::optional<double> tanque2;
    };
    const std::vector<Caso> casos{
        {1234.5, 0, 1200},  // the bound 1234
        {0, 1234.5, 1250},
        {0, 1300, 1250},    // nothing above: the whole table's largest
        {900, 0, std::nullopt},
        {1200.5, 0, 1000},  // the bound 1200, strictly below
        {1235.5, 0, 1200},  // the bound 1236
        {1250.5, 0, 1200},  // the bound 1250
        {-5, 998.5, 1000},  // the bound 998
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.maximo << " / " << c.minimo);
        EXPECT_EQ(unico(dal.EstoqueParaTanque(2, c.maximo, c.minimo), QStringLiteral("Qt_Litros")), c.tanque2);
        EXPECT_EQ(unico(dal.EstoqueParaTanque(4, c.maximo, c.minimo), QStringLiteral("Qt_Litros")), std::nullopt);
    }
}

// The pipe systems' stock is worked out in the returned rows: each keeps
// its value after moving back and after the connection has closed, and the
// table is as it was.
TEST_F(DALLmcConsultasTest, EstoqueEscritoNaMemoriaDosSistemas)
{
    executar(QStringLiteral("INSERT INTO SisTubulacao (Cd_PessoaUsuaria, Cd_SisTubulacao, Cd_Produto, Qt_Estoque) "
                            "VALUES (1, 3, 1, 50)"));
    pagina();
    db::Recordset rs = dal.rsSistemasDeTubulacaoDoProduto();
    for (double estoque = 1000; !rs.Eof(); rs.MoveNext(), estoque += 500)
        rs.Fields(QStringLiteral("Qt_Estoque")).setValue(Variant(estoque));
    rs.MoveFirst();
    EXPECT_EQ(coluna(rs, QStringLiteral("Qt_Estoque")).join(QLatin1Char(',')), QStringLiteral("1000,1500"));

    sistema.FecharConexao(QStringLiteral("Teste"));
    ASSERT_FALSE(aberta());
    rs.MoveFirst();
    rs.Fields(QStringLiteral("Qt_Estoque")).setValue(Variant(2000.0));
    EXPECT_EQ(coluna(rs, QStringLiteral("Qt_Estoque")).join(QLatin1Char(',')), QStringLiteral("2000,1500"));

    sistema.AbrirConexao(QStringLiteral("Teste"));
    db::Recordset tabela;
    tabela.Open(QStringLiteral("SELECT Qt_Estoque FROM SisTubulacao WHERE Cd_PessoaUsuaria = 1 AND Cd_Produto = 1 "
                               "ORDER BY Cd_SisTubulacao"),
                &sistema.ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
    EXPECT_EQ(coluna(tabela, QStringLiteral("Qt_Estoque")).join(QLatin1Char(',')), QStringLiteral("Null,50"));
}

}  // namespace

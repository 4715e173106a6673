#include "BOEmpresaUsuaria.h"
#include "BOFecDiario.h"
#include "BOFornecedor.h"
#include "BOLmc.h"
#include "BOSistema.h"
#include "BPExportacaoSintegra.h"
#include "CaixaMensagemRoteirizada.h"
#include "ConteudoDeArquivo.h"
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "ConferenciaDasCompras.h"
#include "ConferenciaDosArquivosFiscais.h"
#include "Connection.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Esquema.h"
#include "Enumeracoes.h"
#include "EstacaoDaEstrada.h"
#include "EstacaoDemo.h"
#include "LeitorDeRegistrosFiscais.h"
#include "FechamentoDoDia.h"
#include "PastaDeProgramaTemporaria.h"
#include "RLLmc.h"
#include "Recordset.h"
#include "RelogioFalso.h"
#include "VOLMC.h"
#include "VOEmpresaUsuaria.h"
#include "VOFornecedor.h"
#include "VOSistema.h"
#include "VisualizadorQueGuarda.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Rotulo = QStringLiteral("Teste");
const QDate Preparo(2027, 5, 10);

// A field as the rows below list it: an unwritten one as "NULL".
QString texto(const Variant& campo)
{
    return campo.ehNull() ? QStringLiteral("NULL") : campo.paraString();
}

// The fuel book's first page of each fuel, on the eve of the station's
// day, as "fuel | opening tank and litres, total | received | available |
// sold | book | closing tank and litres, totals | loss or gain | value
// sold"; then, for each nozzle slot of a page, whether its totaliser opens
// where it closes.
const QString FigurasDaPrimeiraPagina = QStringLiteral(
    "SELECT Cd_Produto, '|', Nm_EstAbeTanq1, Qt_EstAbeTanq1, Qt_TotEstAbertura, '|', Qt_TotVolumeRec, '|', "
    "Qt_VolumeDisp, '|', Qt_VendaDia, '|', Qt_EstoqueEscritural, '|', Nm_EstFecTanq1, Qt_EstFecTanq1, "
    "Qt_TotEstFechamento, Qt_EstoqueFechamento, '|', Qt_PerdasSobras, '|', Vl_VendasDia FROM Lmc WHERE Dt_Lmc = %1 "
    "ORDER BY Cd_Produto");
const QString BicosDaPrimeiraPagina = QStringLiteral(
    "SELECT COUNT(*) FROM Lmc WHERE Dt_Lmc = %1 AND No_Bico%2 IS NOT NULL AND No_Bico%2 <> 0 AND "
    "(No_EncAbe%2 IS NULL OR No_EncAbe%2 <> No_EncFec%2 OR Qt_Venda%2 IS NULL OR Qt_Venda%2 <> 0)");

// Tank n of fuel n opening at what it held before the receipts and
// closing at 10,000 l, its book.
QStringList primeirasPaginas(double recebidosNoPrimeiro)
{
    const auto pagina = [](int32_t produto, int tanque, double recebidos) {
        return QStringLiteral("%1 | %2 %3 %3 | %4 | 10000 | 0 | 10000 | %2 10000 10000 10000 | 0 | 0")
            .arg(produto)
            .arg(tanque)
            .arg(10000 - recebidos)
            .arg(recebidos);
    };
    return {pagina(EstacaoDemo::Combustivel, 1, recebidosNoPrimeiro), pagina(EstacaoDemo::SegundoCombustivel, 2, 0)};
}

// A demonstration station made fresh on the engine under test, on the
// 10/05/2027 of the fake clock: its fuel book starts on the 9th.
class DiaDaEstacaoDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!banco.disponivel())
            GTEST_SKIP() << "no database server";
        m_esquemaAnterior = db::Esquema::atual();
        Catalogo::padrao().tornarAtual();
        ASSERT_EQ(EstacaoDemo::preparar([this](VOSistema& vo) { banco.apontar(vo); }), EstacaoDemo::Preparo::Preparada);
        banco.apontar(sistema.ObVO());
        sistema.AbrirConexao(Rotulo);
        empresa().setObBOSistema(&sistema);
        empresa().ObVO().setCd_PessoaUsuaria(EstacaoDemo::Empresa);
        empresa().Consultar(false);
    }
    void TearDown() override
    {
        if (!m_esquemaAnterior)
            return;
        sistema.FecharConexao(Rotulo);
        db::Esquema::instalar(m_esquemaAnterior);
    }

    BOEmpresaUsuaria& empresa() { return sistema.ObBOEmpresaUsuaria(); }
    // The clock moved with the connection closed, as a program's next run
    // finds it.
    void emOutroDia(const QDate& dia)
    {
        sistema.FecharConexao(Rotulo);
        relogio.definir(Data::civil(dia, QTime(8, 0)));
        sistema.AbrirConexao(Rotulo);
    }

    QStringList linhas(const QString& consulta)
    {
        db::Recordset rs;
        rs.Open(consulta, &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        QStringList lista;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList campos;
            for (int i = 0; i < rs.FieldCount(); ++i)
                campos << texto(rs.Fields(i).Value());
            lista << campos.join(QLatin1Char(' '));
        }
        return lista;
    }

    // The day's fuel-book task; each fuel's page of the day as "fuel page opening".
    QStringList gerarLivro(const QDate& dia)
    {
        BOFecDiario livro;
        livro.setObBOSistema(&sistema);
        livro.ObVO().Cd_PessoaUsuaria = EstacaoDemo::Empresa;
        livro.ObVO().Dt_FecDiario = Data::civil(dia);
        QString texto;
        EXPECT_TRUE(livro.IncluirLmc(false, texto)) << texto.toStdString();
        QStringList paginas;
        for (const int32_t produto : {EstacaoDemo::Combustivel, EstacaoDemo::SegundoCombustivel}) {
            BOLmc lmc;
            lmc.setObBOSistema(&sistema);
            lmc.ObVO().Cd_PessoaUsuaria = EstacaoDemo::Empresa;
            lmc.ObVO().Cd_Produto = produto;
            lmc.ObVO().Dt_Lmc = Data::civil(dia);
            const VOLMC& pagina = lmc.Consultar(false);
            paginas << QStringLiteral("%1 %2 %3").arg(produto).arg(pagina.No_Pagina).arg(pagina.Qt_TotEstAbertura);
        }
        return paginas;
    }

    QDate ultimoFechamento() { return empresa().ConsultarUltimoFechamento().date(); }

    // That many litres of each fuel dispensed at its first nozzle on the
    // station's first day.
    void venderNosPrimeirosBicos(double litros)
    {
        int32_t abastecimento = 0;
        for (const int32_t produto : {EstacaoDemo::Combustivel, EstacaoDemo::SegundoCombustivel}) {
            const QStringList bico = linhas(QStringLiteral("SELECT De_EnderecoLogicoBico, No_UltEncerrante FROM Bomba "
                                                           "WHERE Cd_PessoaUsuaria = %1 AND Cd_Produto = %2 ORDER BY Cd_Bomba")
                                                .arg(EstacaoDemo::Empresa)
                                                .arg(produto))
                                         .value(0)
                                         .split(QLatin1Char(' '));
            ASSERT_EQ(bico.size(), 2);
            sistema.ObVO().ConnectionDb().Execute(
                QStringLiteral("INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, De_EnderecoLogicoBico, "
                               "Dt_Termino, Qt_Litros, Vl_Preco, Vl_Total, Ic_Afericao, No_EncerranteFechamento, "
                               "No_Contador) VALUES (%1, %2, '%3', %4, %5, 5, %6, 0, %7, %2)")
                    .arg(EstacaoDemo::Empresa)
                    .arg(++abastecimento)
                    .arg(bico.at(0), DialetoSql::date(Data::civil(Preparo, QTime(10, 0))))
                    .arg(litros)
                    .arg(litros * 5)
                    .arg(bico.at(1).toDouble() + litros, 0, 'f', 3));
        }
    }

    teste::BancoDeTeste banco;
    teste::PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio{Data::civil(Preparo, QTime(9, 0))};
    BOSistema sistema;

private:
    const db::Esquema* m_esquemaAnterior = nullptr;
};

// The road sells a later day than the one the station was made on: the
// whole start of the fuel book moves with the last closed day (a page, a
// stock row or the company's date left behind and the next day's page is
// not the second of its fuel, or not generated at all), and the
// attendant's shift opens on the day after it.
TEST_F(DiaDaEstacaoDemo, InicioDoLivroMovidoGeraODiaSeguinteDosDoisCombustiveis)
{
    const QDate vespera = Preparo.addDays(20);
    EstacaoDemo::iniciarLivroEm(sistema.ObVO().ConnectionDb(), vespera);
    const QString dia = DialetoSql::date(Data::civil(vespera));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_Produto, No_Pagina FROM Lmc WHERE Dt_Lmc = %1 ORDER BY Cd_Produto").arg(dia)),
              (QStringList{QStringLiteral("10 1"), QStringLiteral("11 1")}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_SisTubulacao FROM EstoqueSisTubulacao WHERE Dt_Estoque = %1 "
                                    "ORDER BY Cd_SisTubulacao")
                         .arg(dia)),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM Lmc WHERE Dt_Lmc <> %1").arg(dia)), QStringList{QStringLiteral("0")});
    EXPECT_EQ(ultimoFechamento(), vespera);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Dt_Abertura FROM Caixa WHERE Cd_Caixa = %1").arg(EstacaoDemo::Turno))
                  .value(0)
                  .left(10)
                  .toStdString(),
              vespera.addDays(1).toString(QStringLiteral("dd/MM/yyyy")).toStdString())
        << "the attendant's shift opens on the first day sold";
    emOutroDia(vespera.addDays(2));
    EXPECT_EQ(gerarLivro(vespera.addDays(1)), (QStringList{QStringLiteral("10 2 10000"), QStringLiteral("11 2 10000")}));
}

// The station's first day, booked and closed at the business level from
// the day after, once the office conferred the attendant's shift of that
// day: the fuel book is generated for both fuels from their opening pages
// (a page is refused once its day is closed), every step of the closing
// then passes (the fuel steps too), the record says so and the last closed
// day is that day.
TEST_F(DiaDaEstacaoDemo, GeraOLivroEFechaODiaDosDoisCombustiveis)
{
    emOutroDia(Preparo.addDays(1));
    sistema.ObVO().ConnectionDb().Execute(QStringLiteral("UPDATE Caixa SET Cd_Situacao = %1, Fl_Conferido = 1 WHERE "
                                                         "Cd_Caixa = %2")
                                              .arg(static_cast<int>(Cd_SituacaoConferido))
                                              .arg(EstacaoDemo::Turno));
    EXPECT_EQ(gerarLivro(Preparo), (QStringList{QStringLiteral("10 2 10000"), QStringLiteral("11 2 10000")}));
    FechamentoDoDia fechamento(sistema);
    ASSERT_TRUE(fechamento.vendeCombustivel());
    QStringList falhas;
    int passaram = 0;
    fechamento.aoTerminarPasso = [&](const RelatoDoPasso& r) {
        if (r.desfecho == DesfechoDoPasso::Passou)
            ++passaram;
        else
            falhas << QStringLiteral("%1 %2").arg(r.numero).arg(r.texto);
    };
    QString texto;
    EXPECT_TRUE(fechamento.fecharDia(Data::civil(Preparo), false, texto)) << texto.toStdString();
    EXPECT_EQ(falhas, QStringList());
    EXPECT_EQ(passaram, FechamentoDoDia::passos().size());
    EXPECT_EQ(linhas(QStringLiteral("SELECT Ds_Resultado FROM FecDiario WHERE Dt_FecDiario = %1")
                         .arg(DialetoSql::date(Data::civil(Preparo)))),
              QStringList{QStringLiteral("Realizado com sucesso!")});
    EXPECT_EQ(ultimoFechamento(), Preparo);
}

// A sold day, tanks measured at their book, which lies between two volumes
// of the station's table (it steps 50 l): the fuel book closes each tank at
// the largest strapping volume below its book stock, books what lies
// between as the fuel's loss, on the pipe system's stock and in the day's
// result, and keeps it pending as a gain.
TEST_F(DiaDaEstacaoDemo, DiaVendidoFechaCadaTanqueNoVolumeDaTabelaAbaixoDoLivro)
{
    constexpr double Vendidos = 10;
    const QString dia = DialetoSql::date(Data::civil(Preparo));
    ASSERT_NO_FATAL_FAILURE(venderNosPrimeirosBicos(Vendidos));
    emOutroDia(Preparo.addDays(1));
    sistema.ObVO().ConnectionDb().Execute(QStringLiteral("UPDATE Caixa SET Cd_Situacao = %1, Fl_Conferido = 1 WHERE "
                                                         "Cd_Caixa = %2")
                                              .arg(static_cast<int>(Cd_SituacaoConferido))
                                              .arg(EstacaoDemo::Turno));
    gerarLivro(Preparo);
    FechamentoDoDia fechamento(sistema);
    QString texto;
    ASSERT_TRUE(fechamento.fecharDia(Data::civil(Preparo), false, texto)) << texto.toStdString();
    const double livro = 10000 - Vendidos;
    double perda = 0;
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        const double tabela = linhas(QStringLiteral("SELECT MAX(Qt_Litros) FROM MedidaTanque WHERE Tp_MedidaTanque = %1 "
                                                    "AND Qt_Litros < %2")
                                         .arg(n)
                                         .arg(livro))
                                  .value(0)
                                  .toDouble();
        ASSERT_GT(tabela, 0);
        perda = livro - tabela;
        EXPECT_EQ(linhas(QStringLiteral("SELECT Nm_Doc, No_Tipo, Qt_Unidade FROM Cardex WHERE Dt_Emissao = %1 AND "
                                        "Cd_SisTubulacao = %2 AND No_Tipo IN (11, 21)")
                             .arg(dia)
                             .arg(n)),
                  QStringList{QStringLiteral("PERDA 21 %1").arg(perda)});
        EXPECT_EQ(linhas(QStringLiteral("SELECT Qt_Saidas, Qt_Perdas, Qt_Estoque FROM EstoqueSisTubulacao WHERE "
                                        "Dt_Estoque = %1 AND Cd_SisTubulacao = %2")
                             .arg(dia)
                             .arg(n)),
                  QStringList{QStringLiteral("%1 %2 %3").arg(Vendidos).arg(perda).arg(tabela)});
        EXPECT_EQ(linhas(QStringLiteral("SELECT Qt_Diferenca FROM SisTubulacao WHERE Cd_SisTubulacao = %1").arg(n)),
                  QStringList{QString::number(perda)});
    }
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM LanContaContabil WHERE Dt_Lancamento = %1 AND "
                                    "Cd_ContaContabil = %2 AND Vl_Lancamento < 0 AND Nm_Historico LIKE 'PERDAS %QT:%3,000) %'")
                         .arg(dia)
                         .arg(empresa().ObVO().Cd_ContaPerdaEvaporacao)
                         .arg(perda)),
              QStringList{QStringLiteral("2")});
}

// Days without sales, tanks measured at their book of 10,000 l, a volume of
// the station's table: the fuel book closes each tank there on both days,
// books no loss or gain and leaves nothing pending.
TEST_F(DiaDaEstacaoDemo, TanqueMedidoNumVolumeDaTabelaFechaNele)
{
    emOutroDia(Preparo.addDays(2));
    for (const QDate& dia : {Preparo, Preparo.addDays(1)}) {
        SCOPED_TRACE(dia.toString(Qt::ISODate).toStdString());
        gerarLivro(dia);
        EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_Produto, Qt_EstFecTanq1, Qt_EstoqueFechamento FROM Lmc WHERE "
                                        "Dt_Lmc = %1 ORDER BY Cd_Produto")
                             .arg(DialetoSql::date(Data::civil(dia)))),
                  (QStringList{QStringLiteral("%1 10000 10000").arg(EstacaoDemo::Combustivel),
                               QStringLiteral("%1 10000 10000").arg(EstacaoDemo::SegundoCombustivel)}));
    }
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM Cardex WHERE No_Tipo IN (11, 21)")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT Qt_Diferenca FROM SisTubulacao ORDER BY Cd_SisTubulacao")),
              (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
}

// The demonstration's first page of each fuel adds up as a generated one
// does: its opening, receipts, volume available and book stock written,
// the tank closing at its book, each nozzle opening where it closes; the
// book's tolerance is the company's.
TEST_F(DiaDaEstacaoDemo, PrimeiraPaginaDeCadaCombustivelInteira)
{
    const QString vespera = DialetoSql::date(Data::civil(Preparo.addDays(-1)));
    EXPECT_EQ(linhas(FigurasDaPrimeiraPagina.arg(vespera)).join(u'\n').toStdString(),
              primeirasPaginas(0).join(u'\n').toStdString());
    for (int bico = 1; bico <= 10; ++bico)
        EXPECT_EQ(linhas(BicosDaPrimeiraPagina.arg(vespera).arg(bico)), QStringList{QStringLiteral("0")}) << bico;
    EXPECT_DOUBLE_EQ(empresa().ObVO().Tx_MaxPerdaSobra.paraDouble(), 1);
}

// The fuel book's header names the station as the book's format gives it:
// the street's type, "." and its name, the number, the city and state.
TEST_F(DiaDaEstacaoDemo, CabecalhoDoLivroComOTipoDaRua)
{
    teste::VisualizadorQueGuarda visualizador;
    RLLmc livro;
    livro.setObBOSistema(sistema);
    const QDateTime vespera = Data::civil(Preparo.addDays(-1));
    livro.ImprimirLmcTodosCombustiveis(vespera, vespera, true);
    ASSERT_EQ(visualizador.documentos.size(), 1u);
    const QList<Pagina>& paginas = visualizador.documentos.front()->paginas;
    ASSERT_EQ(paginas.size(), 2);
    for (const Pagina& p : paginas) {
        EXPECT_EQ(p.textos(QStringLiteral("ENDERECO")).join(u'|').toStdString(), "R.DAS FLORES, 1.500 ");
        EXPECT_EQ(p.textos(QStringLiteral("CIDADE")).join(u'|').toStdString(), "SAO PAULO/SP");
    }
}

// A sold day whose tanks were measured above their book: tank 1 at
// 10,050 l, a volume of its table, over a book of 9,990 (60 l pending, more
// than half a percent of the book): it closes at that measure, books the
// gain and leaves nothing pending; tank 2 at 10,034.83 l, between two
// volumes: it closes at the volume its stock and pending gain reach,
// 10,000, and the rest stays pending.
TEST_F(DiaDaEstacaoDemo, TanqueMedidoAcimaDoLivroFechaNaMedidaDentroDaTolerancia)
{
    ASSERT_NO_FATAL_FAILURE(venderNosPrimeirosBicos(10));
    for (const auto& [sistemaDoTanque, pendente] : {std::pair{1, 60.0}, std::pair{2, 44.83}})
        sistema.ObVO().ConnectionDb().Execute(
            QStringLiteral("UPDATE SisTubulacao SET Qt_Diferenca = %1 WHERE Cd_SisTubulacao = %2").arg(pendente).arg(sistemaDoTanque));
    emOutroDia(Preparo.addDays(1));
    gerarLivro(Preparo);
    const QString dia = DialetoSql::date(Data::civil(Preparo));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_Produto, Qt_EstoqueEscritural, Qt_EstFecTanq1, Qt_PerdasSobras FROM Lmc "
                                    "WHERE Dt_Lmc = %1 ORDER BY Cd_Produto")
                         .arg(dia)),
              (QStringList{QStringLiteral("%1 9990 10050 60").arg(EstacaoDemo::Combustivel),
                           QStringLiteral("%1 9990 10000 10").arg(EstacaoDemo::SegundoCombustivel)}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_SisTubulacao, Nm_Doc, Qt_Unidade FROM Cardex WHERE Dt_Emissao = %1 AND "
                                    "No_Tipo IN (11, 21) ORDER BY Cd_SisTubulacao")
                         .arg(dia)),
              (QStringList{QStringLiteral("1 SOBRA 60"), QStringLiteral("2 SOBRA 10")}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_SisTubulacao, Qt_Diferenca FROM SisTubulacao ORDER BY Cd_SisTubulacao")),
              (QStringList{QStringLiteral("1 0"), QStringLiteral("2 34,83")}));
}

// Every account the day's result is booked on (the company's five and each
// fuel's margin) is a bottom-level account of the chart, where the month's
// consolidation sums it into its groups.
TEST_F(DiaDaEstacaoDemo, ContasDoResultadoSaoDoPlano)
{
    const VOEmpresaUsuaria& e = empresa().ObVO();
    QList<int32_t> contas{e.Cd_ContaContJurosRecebidos, e.Cd_ContaContAcreFatura, e.Cd_ContaContDesFatura,
                          e.Cd_ContaContabilInadiplencia, e.Cd_ContaPerdaEvaporacao};
    for (const QString& conta : linhas(QStringLiteral("SELECT Cd_ContaMargemContribuicao FROM Produto WHERE "
                                                      "Fl_VendBomba <> 0 ORDER BY Cd_Produto")))
        contas << conta.toInt();
    ASSERT_EQ(contas.size(), 7);
    for (const int32_t conta : contas) {
        SCOPED_TRACE(conta);
        EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM ContaContabil c WHERE c.Cd_ContaContabil = %1 AND "
                                        "c.Cd_Nivel3 IS NOT NULL AND EXISTS (SELECT 1 FROM ContaContabil g WHERE "
                                        "g.Cd_Nivel1 = c.Cd_Nivel1 AND g.Cd_Nivel2 = c.Cd_Nivel2 AND g.Cd_Nivel3 IS NULL)")
                             .arg(conta)),
                  QStringList{QStringLiteral("1")});
        EXPECT_EQ(contas.count(conta), 1);
    }
    EXPECT_TRUE(e.Ic_LancarInadiplenciaPerdidaNoFechamentoDiario);
}

// The codes its invoices name: its own CFOP rows beside those every new
// database holds, the types with the billing one, the series.
TEST_F(DiaDaEstacaoDemo, CodigosDasNotasFiscais)
{
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_Cfop FROM CFOP ORDER BY Cd_Cfop")),
              (QStringList{"1551", "1556", "1652", "1949", "2551", "2556", "2652", "2949", "5102", "5656", "5912", "5913",
                           "5929", "6102", "6656", "6929"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_TipoNF FROM TipoNF ORDER BY Cd_TipoNF")), (QStringList{"1", "2"}));
    EXPECT_EQ(empresa().ObVO().Cd_TipoNfFaturamento, EstacaoDemo::TipoNFDeVenda);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Ic_PermitirVenda FROM TipoNF WHERE Cd_TipoNF = %1")
                         .arg(EstacaoDemo::TipoNFDeVenda)),
              QStringList{QStringLiteral("True")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_Serie FROM SerieNF WHERE Cd_PessoaUsuaria = %1").arg(EstacaoDemo::Empresa)),
              QStringList{QStringLiteral("1")});
}

// The supplier of the demonstration is one its screen saves as it stands:
// a company of the demonstration's state and city, on its street and district.
TEST_F(DiaDaEstacaoDemo, FornecedorSalvoComoEsta)
{
    BOFornecedor fornecedor;
    fornecedor.setObBOSistema(&sistema);
    fornecedor.ObVO().Cd_PessoaUsuaria = EstacaoDemo::Empresa;
    fornecedor.ObVO().setCd_Fornecedor(EstacaoDemo::Fornecedor);
    fornecedor.Consultar(false);
    EXPECT_EQ(fornecedor.ObVO().Nm_Pessoa, QStringLiteral("DISTRIBUIDORA DEMONSTRAÇÃO"));
    EXPECT_EQ(fornecedor.ObVO().Cd_UF, EstacaoDemo::Estado);
    EXPECT_NO_THROW(EXPECT_TRUE(fornecedor.Validar(Tp_EdicaoAlteracao)));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Nm_Banco FROM Banco WHERE Cd_Banco = 237")), QStringList{QStringLiteral("BRADESCO")});
}

// The station with the office's demonstration rows, made on the same day:
// they are of the 9th, its last closed day.
class DiaDaEstacaoDemoComEscritorio : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!estacao.disponivel())
            GTEST_SKIP() << "no database server";
        estacao.preparar(EstacaoDemo::Movimento::DoEscritorio);
    }

    // The query's rows, each its fields joined by blanks.
    QStringList linhas(const QString& consulta)
    {
        QStringList lista;
        for (const QList<Variant>& linha : estacao.linhas(consulta)) {
            QStringList campos;
            for (const Variant& campo : linha)
                campos << texto(campo);
            lista << campos.join(QLatin1Char(' '));
        }
        return lista;
    }

    static QDate vespera() { return Preparo.addDays(-1); }
    static QString vesperaSql() { return DialetoSql::date(Data::civil(vespera())); }

    RelogioFalso relogio{Data::civil(Preparo, QTime(9, 0))};
    teste::EstacaoDaEstrada estacao;
};

// The credit customer pays by the "Forma Pgto" the customer screen lists
// as "CARTEIRA" (1 BALCÃO, 2 CARTEIRA, 3 BANCÁRIA), his titles collected
// in the company's wallet he is given.
TEST_F(DiaDaEstacaoDemoComEscritorio, ClienteComFormaDePagamentoDaLista)
{
    EXPECT_EQ(linhas(QStringLiteral("SELECT No_TipoPagamento, Cd_CarCob FROM Cliente WHERE Cd_Cliente = %1")
                         .arg(EstacaoDemo::ClienteACredito)),
              QStringList{QStringLiteral("2 %1").arg(EstacaoDemo::Carteira)});
}

// The supplier's invoice, concluded on the last closed day, is whole and
// booked: its ledger entry, its discharge into the fuel's tank, its bill
// of the total pending to him, and the day's page holding the receipt over
// an opening that leaves the tank and the product's stock at the book's
// 10,000 l.
TEST_F(DiaDaEstacaoDemoComEscritorio, CompraConcluidaConfereComOLivroEOEstoque)
{
    EXPECT_EQ(teste::divergenciasDasCompras(estacao, vespera(), true), QStringList());
    EXPECT_EQ(linhas(QStringLiteral("SELECT No_Nota, Cd_Fornecedor, Vl_Total FROM NotaEntrada WHERE Dt_Entrega = %1 AND "
                                    "Ic_Concluido <> 0")
                         .arg(vesperaSql())),
              QStringList{QStringLiteral("%1 %2 24000").arg(EstacaoDemo::NotaDeCompra).arg(EstacaoDemo::Fornecedor)});
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_Fornecedor, Vl_Debito, No_Situacao FROM ContaAPagar")),
              QStringList{QStringLiteral("%1 24000 1").arg(EstacaoDemo::Fornecedor)});
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_Produto, Qt_TotEstAbertura, Qt_TotVolumeRec, Qt_VolumeDisp, "
                                    "Qt_EstoqueFechamento FROM Lmc WHERE Dt_Lmc = %1 AND Qt_TotVolumeRec > 0")
                         .arg(vesperaSql())),
              QStringList{QStringLiteral("%1 5000 5000 10000 10000").arg(EstacaoDemo::Combustivel)});
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_SisTubulacao, Qt_EstoqueAnt, Qt_Entradas, Qt_Estoque FROM "
                                    "EstoqueSisTubulacao ORDER BY Cd_SisTubulacao")),
              (QStringList{QStringLiteral("1 5000 5000 10000"), QStringLiteral("2 10000 0 10000")}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_Produto, Qt_Estoque FROM Produto WHERE Fl_VendBomba <> 0 ORDER BY Cd_Produto")),
              (QStringList{QStringLiteral("%1 10000").arg(EstacaoDemo::Combustivel),
                           QStringLiteral("%1 10000").arg(EstacaoDemo::SegundoCombustivel)}));
}

// The first page of the station the run command makes adds up for each
// fuel: the first one's over the invoice's 5,000 l received into its tank,
// its receipt's number, date and tank in the page's first slot.
TEST_F(DiaDaEstacaoDemoComEscritorio, PrimeiraPaginaDeCadaCombustivelInteiraSobreARecepcao)
{
    EXPECT_EQ(linhas(FigurasDaPrimeiraPagina.arg(vesperaSql())).join(u'\n').toStdString(),
              primeirasPaginas(EstacaoDemo::LitrosComprados).join(u'\n').toStdString());
    for (int bico = 1; bico <= 10; ++bico)
        EXPECT_EQ(linhas(BicosDaPrimeiraPagina.arg(vesperaSql()).arg(bico)), QStringList{QStringLiteral("0")}) << bico;
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_Produto, No_NF1, No_TanqDes1, Qt_VolumeRec1 FROM Lmc WHERE Dt_Lmc = %1 "
                                    "AND No_NF1 IS NOT NULL AND No_NF1 <> 0")
                         .arg(vesperaSql())),
              QStringList{QStringLiteral("%1 %2 %3 %4")
                              .arg(EstacaoDemo::Combustivel)
                              .arg(EstacaoDemo::NotaDeCompra)
                              .arg(EstacaoDemo::TanqueDaCompra)
                              .arg(EstacaoDemo::LitrosComprados)});
    EXPECT_EQ(linhas(QStringLiteral("SELECT Tx_MaxPerdaSobra FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = %1")
                         .arg(EstacaoDemo::Empresa)),
              QStringList{QStringLiteral("1")});
}

// The credit customer's two signed coupons are what the selective billing
// looks for (closed, of a credit sale, on no receivable, due by today),
// each worth its item, the lubricant's stock down by them in its ledger;
// the customer released on his term, wallet and limit.
TEST_F(DiaDaEstacaoDemoComEscritorio, CuponsACreditoPendentesDoCliente)
{
    const QString hoje = DialetoSql::date(Data::civil(Preparo));
    EXPECT_EQ(linhas(QStringLiteral("SELECT C.No_CupomFiscal, C.Vl_TotalLiquido, (SELECT SUM(I.Qt_Unidade * I.Vl_UnitVenda) "
                                    "FROM ItemCupomFiscal I WHERE I.No_Impressora = C.No_Impressora AND I.No_CupomFiscal = "
                                    "C.No_CupomFiscal AND I.Dt_Emissao = C.Dt_Emissao AND I.Ic_Excluido = 0) FROM CupomFiscal C "
                                    "WHERE C.Cd_Cliente = %1 AND C.FL_Fechada = 'N' AND COALESCE(C.Cd_ContaAReceber, 0) = 0 "
                                    "AND C.Tp_Venda BETWEEN 10 AND 19 AND C.Dt_Fechamento <= %2 AND C.Dt_Emissao = %3 "
                                    "ORDER BY C.No_CupomFiscal")
                         .arg(EstacaoDemo::ClienteACredito)
                         .arg(hoje, vesperaSql())),
              (QStringList{QStringLiteral("%1 50 50").arg(EstacaoDemo::PrimeiroCupomACredito),
                           QStringLiteral("%1 75 75").arg(EstacaoDemo::PrimeiroCupomACredito + 1)}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT P.Qt_Estoque, (SELECT SUM(C.Qt_Unidade) FROM Cardex C WHERE C.Cd_Produto = "
                                    "P.Cd_Produto AND C.No_Tipo BETWEEN 20 AND 29 AND C.Dt_Emissao = %1) FROM Produto P "
                                    "WHERE P.Cd_Produto = %2")
                         .arg(vesperaSql())
                         .arg(EstacaoDemo::Lubrificante)),
              QStringList{QStringLiteral("%1 5").arg(EstacaoDemo::EstoqueDoLubrificante - 5)});
    EXPECT_EQ(linhas(QStringLiteral("SELECT C.No_SituacaoCredito, C.Fl_CupomAssinado, C.Vl_Limite, C.Cd_Pag, C.Cd_CarCob, "
                                    "G.Qt_DiasPrazo FROM Cliente C INNER JOIN ConPag G ON G.Cd_PessoaUsuaria = "
                                    "C.Cd_PessoaUsuaria AND G.Cd_ConPag = C.Cd_Pag WHERE C.Cd_Cliente = %1")
                         .arg(EstacaoDemo::ClienteACredito)),
              QStringList{QStringLiteral("2 1 500 %1 %2 30").arg(EstacaoDemo::CondicaoDePagamento).arg(EstacaoDemo::Carteira)});
}

// The office's credit coupons carry the lubricant's own taxation, as the
// till writes its items, so the Sintegra export of their month passes their
// items (taxed by substitution) and writes its file to record 90; records
// 10 and 11 name the company whole: its CNPJ and state registration, valid,
// its city, state and address, the exporting user as the contact.
TEST_F(DiaDaEstacaoDemoComEscritorio, SintegraDoMesSaiInteiro)
{
    EXPECT_EQ(linhas(QStringLiteral("SELECT DISTINCT I.No_TribIcms, I.No_SitTributaria, I.Cd_Unidade FROM "
                                    "ItemCupomFiscal I WHERE I.Cd_Produto = %1")
                         .arg(EstacaoDemo::Lubrificante)),
              QStringList{QStringLiteral("6 060 UN")});
    const QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("sintegra.txt"));
    teste::CaixaMensagemRoteirizada caixa;
    BOSistema sistema;
    estacao.banco().apontar(sistema.ObVO());
    sistema.AbrirConexao(Rotulo);
    sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
    sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(EstacaoDemo::Empresa);
    sistema.ObBOEmpresaUsuaria().Consultar(false);
    BPExportacaoSintegra sintegra;
    sintegra.setObBOSistema(&sistema);
    sintegra.setDt_Inicial(Data::civil(QDate(vespera().year(), vespera().month(), 1)));
    sintegra.setDt_Final(Data::civil(vespera()));
    sintegra.setNm_Funcionario(EstacaoDemo::LoginDoGerente);
    sintegra.setDs_Caminho(caminho);
    EXPECT_TRUE(sintegra.ExportaSintegra());
    sistema.FecharConexao(Rotulo);
    EXPECT_EQ(caixa.pendentes(), 0u);
    // Each line read by its record's published layout; the lubricant's day
    // item (60D) taxed as substitution, "F".
    QStringList tipos;
    QString doLubrificante;
    QList<teste::RegistroFiscalLido> registros;
    for (const QByteArray& linha : teste::conteudo(caminho).split('\n')) {
        if (linha.trimmed().isEmpty())
            continue;
        const teste::RegistroFiscalLido r = teste::LeitorDeRegistrosFiscais::ler(QString::fromLatin1(linha.chopped(1)));
        registros << r;
        tipos << r.tipo();
        if (r.tipo() == QLatin1String("60D") && r.texto(QStringLiteral("Produto")).trimmed().toInt() == EstacaoDemo::Lubrificante)
            doLubrificante = r.texto(QStringLiteral("SituacaoTributaria")).trimmed();
    }
    ASSERT_FALSE(tipos.isEmpty());
    EXPECT_EQ(tipos.first(), QStringLiteral("10"));
    EXPECT_EQ(tipos.last(), QStringLiteral("90"));
    EXPECT_TRUE(tipos.contains(QStringLiteral("60D"))) << tipos.join(' ').toStdString();
    EXPECT_EQ(doLubrificante, QStringLiteral("F"));

    EXPECT_EQ(teste::divergenciasDaEmpresa(estacao, registros).join(u'\n').toStdString(), "");
    const teste::RegistroFiscalLido& r10 = registros.first();
    EXPECT_EQ(r10.texto(QStringLiteral("Cnpj")).toStdString(),
              QString(EstacaoDemo::CnpjDaEmpresa).remove(QRegularExpression(QStringLiteral("\\D"))).toStdString());
    EXPECT_EQ((r10.texto(QStringLiteral("Municipio")).trimmed() + u'/' + r10.texto(QStringLiteral("UF"))).toStdString(),
              "SAO PAULO/SP");
}

// The first sold day, closed at the business level from the day after with
// its attendant's shift conferred: its fuel book opens on the receipt's
// page and every step of the closing passes, the fuel book's checks against
// the stock among them.
TEST_F(DiaDaEstacaoDemoComEscritorio, DiaSeguinteFechaSobreARecepcao)
{
    relogio.definir(Data::civil(Preparo.addDays(1), QTime(8, 0)));
    estacao.executar(QStringLiteral("UPDATE Caixa SET Cd_Situacao = %1, Fl_Conferido = 1 WHERE Cd_Caixa = %2")
                         .arg(static_cast<int>(Cd_SituacaoConferido))
                         .arg(EstacaoDemo::Turno));
    BOSistema sistema;
    estacao.banco().apontar(sistema.ObVO());
    sistema.AbrirConexao(Rotulo);
    BOEmpresaUsuaria& empresa = sistema.ObBOEmpresaUsuaria();
    empresa.setObBOSistema(&sistema);
    empresa.ObVO().setCd_PessoaUsuaria(EstacaoDemo::Empresa);
    empresa.Consultar(false);
    BOFecDiario livro;
    livro.setObBOSistema(&sistema);
    livro.ObVO().Cd_PessoaUsuaria = EstacaoDemo::Empresa;
    livro.ObVO().Dt_FecDiario = Data::civil(Preparo);
    QString texto;
    EXPECT_TRUE(livro.IncluirLmc(false, texto)) << texto.toStdString();
    FechamentoDoDia fechamento(sistema);
    QStringList falhas;
    fechamento.aoTerminarPasso = [&](const RelatoDoPasso& r) {
        if (r.desfecho != DesfechoDoPasso::Passou)
            falhas << QStringLiteral("%1 %2").arg(r.numero).arg(r.texto);
    };
    EXPECT_TRUE(fechamento.fecharDia(Data::civil(Preparo), false, texto)) << texto.toStdString();
    sistema.FecharConexao(Rotulo);
    EXPECT_EQ(falhas, QStringList());
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_Produto, No_Pagina, Qt_TotEstAbertura, Qt_TotVolumeRec FROM Lmc WHERE "
                                    "Dt_Lmc = %1 ORDER BY Cd_Produto")
                         .arg(DialetoSql::date(Data::civil(Preparo)))),
              (QStringList{QStringLiteral("%1 2 10000 0").arg(EstacaoDemo::Combustivel),
                           QStringLiteral("%1 2 10000 0").arg(EstacaoDemo::SegundoCombustivel)}));
}

}  // namespace

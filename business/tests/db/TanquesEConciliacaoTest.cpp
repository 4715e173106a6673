#include "BancoDoNegocio.h"

#include "../../../dataaccess/tests/db/LinhasDoPatio.h"
#include "../ValidacaoEsperada.h"
#include "BOConciliacaoEstoqueSisTubulacao.h"
#include "BOConciliacaoEstoqueTanques.h"
#include "BOEmpresaUsuaria.h"
#include "BOLogLiberacaoBico.h"
#include "BOMedidaTanque.h"
#include "BOProduto.h"
#include "BORespBomba.h"
#include "BOSisTubulacao.h"
#include "BOTanque.h"
#include "BancoDeTeste.h"
#include "CaixaMensagemRoteirizada.h"
#include "DALModulo.h"
#include "Data.h"
#include "Erro.h"

#include <QCoreApplication>
#include <latch>
#include <thread>
#include <tuple>

namespace {

using teste::erroDe;

QDateTime momento(int segundo) { return Data::civil(QDate(2024, 3, 5), QTime(14, 5, segundo)); }

// Company 1: fuels 1 and 2; pipe system 1 (fuel 1) with tanks 1 and 2, pipe
// system 2 (fuel 2) with tank 3; day stock of 05/03 9000 and 4000 litres;
// nozzle 3 and employee 7.
class TanquesTest : public BancoDoNegocio {
protected:
    void SetUp() override
    {
        BancoDoNegocio::SetUp();
        if (IsSkipped())
            return;
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        for (int produto : {1, 2})
            executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto) "
                                    "VALUES (1, %1, 'COMBUSTIVEL %1')")
                         .arg(produto));
        for (int sistemaTub : {1, 2})
            executar(QStringLiteral("INSERT INTO SisTubulacao (Cd_PessoaUsuaria, Cd_SisTubulacao, Cd_Produto) "
                                    "VALUES (1, %1, %1)")
                         .arg(sistemaTub));
        for (const auto& [tanque, sistemaTub] : {std::pair{1, 1}, {2, 1}, {3, 2}})
            executar(QStringLiteral("INSERT INTO Tanque (Cd_PessoaUsuaria, No_Tanque, Cd_SisTubulacao, Cd_Produto, "
                                    "Qt_Capacidade, Tp_MedidaTanque) VALUES (1, %1, %2, %2, 15000, 8)")
                         .arg(tanque)
                         .arg(sistemaTub));
        for (const auto& [sistemaTub, estoque] : {std::pair{1, 9000}, {2, 4000}})
            executar(QStringLiteral("INSERT INTO EstoqueSisTubulacao (Cd_PessoaUsuaria, Dt_Estoque, Cd_SisTubulacao, "
                                    "Cd_Produto, Qt_Estoque) VALUES (1, %1, %2, %2, %3)")
                         .arg(DALModulo::DateSemHoraToSql(Data::civil(QDate(2024, 3, 5))))
                         .arg(sistemaTub)
                         .arg(estoque));
        const patio::Executar ex = [this](const QString& sql) { executar(sql); };
        patio::bomba(ex, {.codigo = 3, .endereco = "A3"});
        patio::funcionario(ex, 7, "FRENTISTA");
    }

    static void liberacao(VOLogLiberacaoBico& vo)
    {
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_Bomba = 3;
        vo.Cd_Caixa = 40;
        vo.Cd_Funcionario = 7;
        vo.Dt_Liberacao = momento(9);
        vo.No_TipoPagamento = PagamentoDinheiro;
        vo.No_TipoHardware = HardwarePc;
    }

    int32_t linhasDe(const QString& tabela)
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS v FROM %1").arg(tabela)).paraLong();
    }
};

TEST_F(TanquesTest, LiberacaoValidada)
{
    BOLogLiberacaoBico log;
    log.setObBOSistema(&sistema);
    teste::esperarValidacao(log, "BOLogLiberacaoBico", teste::Inclusao,
                            {QStringLiteral(") É obrigatório informar código da Empresa usuária"),
                             QStringLiteral(") É obrigatório informar a data de liberação"),
                             QStringLiteral(") É obrigatório informar o código do caixa")});
    log.ObVO().Cd_PessoaUsuaria = 1;
    teste::esperarValidacao(log, "BOLogLiberacaoBico", teste::Exclusao, {});
    liberacao(log.ObVO());
    for (uint8_t tipo = 0; tipo <= 4; ++tipo) {
        log.ObVO().No_TipoPagamento = tipo;
        teste::esperarValidacao(log, "BOLogLiberacaoBico", teste::Alteracao, {});
    }
    log.ObVO().No_TipoPagamento = 5;
    teste::esperarValidacao(log, "BOLogLiberacaoBico", teste::Alteracao,
                            {QStringLiteral(") O tipo de pagamento informado é invalido")});
}

// Two stations releasing nozzles at once draw their numbers from the one
// sequencer row: every release is stored under a number of its own.
TEST_F(TanquesTest, DuasEstacoesLiberamAoMesmoTempo)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "SQLite serve um computador; várias estações usam PostgreSQL";
    BOSistema& a = estacao();
    BOSistema& b = estacao();
    for (BOSistema* s : {&a, &b})
        s->ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
    int32_t numeros[2] = {0, 0};
    QString falhas[2];
    {
        std::latch largada(2);
        const auto liberar = [&](BOSistema& s, int i) {
            BOLogLiberacaoBico log;
            log.setObBOSistema(&s);
            liberacao(log.ObVO());
            largada.arrive_and_wait();
            try {
                log.Incluir();
                numeros[i] = log.ObVO().No_Liberacao;
            } catch (const Erro& e) {
                falhas[i] = e.descricao();
            }
        };
        std::thread ta([&] { liberar(a, 0); });
        std::thread tb([&] { liberar(b, 1); });
        ta.join();
        tb.join();
    }
    EXPECT_TRUE(falhas[0].isEmpty() && falhas[1].isEmpty()) << (falhas[0] + falhas[1]).toStdString();
    EXPECT_NE(numeros[0], numeros[1]);
    EXPECT_GT(numeros[0], 0);
    EXPECT_GT(numeros[1], 0);
    EXPECT_EQ(linhasDe(QStringLiteral("LogLiberacaoBico")), 2);
    EXPECT_GT(contador(QStringLiteral("No_Liberacao")).paraLong(), std::max(numeros[0], numeros[1]));
}

TEST_F(TanquesTest, LiberacoesNumeradasEmSequencia)
{
    BOLogLiberacaoBico log;
    log.setObBOSistema(&sistema);
    for (int32_t esperado : {1, 2}) {
        liberacao(log.ObVO());
        log.Incluir();
        EXPECT_EQ(log.ObVO().No_Liberacao, esperado);
    }
    EXPECT_EQ(contador(QStringLiteral("No_Liberacao")).paraLong(), 3);
}

TEST_F(TanquesTest, ResponsabilidadeExigeAChaveInteira)
{
    BORespBomba resp;
    resp.setObBOSistema(&sistema);
    const QStringList todos{QStringLiteral(") É obrigatório informar o código da pessoa usuária"),
                            QStringLiteral(") É obrigatório informar o código do caixa"),
                            QStringLiteral(") É obrigatório informar o código da bomba"),
                            QStringLiteral(") É obrigatório informar a data")};
    teste::esperarValidacao(resp, "BORespBomba", teste::Exclusao, todos);
    resp.ObVO().Cd_PessoaUsuaria = 1;
    resp.ObVO().Cd_Caixa = 40;
    resp.ObVO().Cd_Bomba = 3;
    teste::esperarValidacao(resp, "BORespBomba", teste::Consulta, {todos[3]});
}

// Two takes-over of one nozzle by one shift: closing updates the later only,
// selling from its own opening reading.
TEST_F(TanquesTest, FecharResponsabilidadeDaUltimaTomada)
{
    BORespBomba resp;
    resp.setObBOSistema(&sistema);
    for (const auto& [segundo, abertura] : {std::pair{9, 100.0}, {20, 250.0}}) {
        VORespBomba& vo = resp.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_Caixa = 40;
        vo.Cd_Bomba = 3;
        vo.Dt_RespBomba = momento(segundo);
        vo.No_EncerranteEletronicoAbertura = abertura;
        resp.Incluir();
    }
    resp.ObVO().No_EncerranteEletronicoFechamento = 240;
    resp.ObVO().No_EncerranteMecanicoFechamento = 241;
    resp.FecharResponsabilidade();
    EXPECT_DOUBLE_EQ(ler(QStringLiteral("SELECT Qt_Venda AS v FROM RespBomba WHERE No_EncerranteEletronicoAbertura = 250"))
                         .paraDouble(),
                     -10);
    EXPECT_DOUBLE_EQ(ler(QStringLiteral("SELECT Qt_Venda AS v FROM RespBomba WHERE No_EncerranteEletronicoAbertura = 100"))
                         .paraDouble(),
                     0);
}

TEST_F(TanquesTest, TanqueValidadoEComSeuProduto)
{
    BOTanque tanque;
    tanque.setObBOSistema(&sistema);
    tanque.ObVO().Cd_PessoaUsuaria = 1;
    teste::esperarValidacao(tanque, "BOTanque", teste::Consulta,
                            {QStringLiteral(") É obrigatório informar o número do tanque")});
    tanque.ObVO().No_Tanque = 9;
    tanque.ObVO().Qt_Capacidade = Currency::deInteiro(-1);
    teste::esperarValidacao(tanque, "BOTanque", teste::Inclusao,
                            {QStringLiteral(") É obrigatório informar o produto"),
                             QStringLiteral(") É obrigatório informar o sistema de tubulação"),
                             QStringLiteral(") É obrigatório informar a medida de tanque")});

    tanque.ObVO().No_Tanque = 3;
    tanque.Consultar();
    EXPECT_EQ(tanque.ObVO().Cd_SisTubulacao, 2);
    EXPECT_EQ(tanque.ObBOProduto().ObVO().Nm_Produto, QStringLiteral("COMBUSTIVEL 2"));
    tanque.ObVO().setCd_Produto(5);
    EXPECT_TRUE(tanque.ObBOProduto().ObVO().Nm_Produto.isEmpty());
}

// The height is taken to the step at or below it; a height or type of 0 is
// refused before the database.
TEST_F(TanquesTest, AlturaEmLitrosPeloDegrauAbaixo)
{
    for (const auto& [centimetros, litros] : {std::pair{123, 5000}, {124, 5040}})
        executar(QStringLiteral("INSERT INTO MedidaTanque (Tp_MedidaTanque, Qt_Centimetros, Qt_Litros) "
                                "VALUES (8, %1, %2)")
                     .arg(centimetros)
                     .arg(litros));
    BOMedidaTanque medida;
    medida.setObBOSistema(&sistema);
    medida.ObVO().Tp_MedidaTanque = 8;
    medida.ObVO().Qt_Centimetros = Currency::deDouble(123.45);
    medida.Consultar();
    EXPECT_EQ(medida.ObVO().Qt_Litros, Currency::deInteiro(5000));
    EXPECT_EQ(medida.ObVO().Qt_Centimetros, Currency::deInteiro(123));

    medida.ObVO().Qt_Centimetros = Currency::deDouble(122.99);
    EXPECT_EQ(erroDe([&] { medida.Consultar(); }).numero(), ErroNumero::RegistroNaoEncontrado);
    medida.ObVO().Qt_Centimetros = Currency();
    medida.ObVO().Tp_MedidaTanque = 0;
    teste::esperarValidacao(medida, "BOMedidaTanque", teste::Consulta,
                            {QStringLiteral(") É obrigatório informar o tipo da medida de tanque"),
                             QStringLiteral(") É obrigatório informar os centimetros da medida")});
}

// Through the tank: a falling table shows its box once, and the run goes on.
TEST_F(TanquesTest, MedidasIntermediariasDoTanque)
{
    for (const auto& [centimetros, litros] : {std::pair{10, 100}, {11, 90}, {12, 100}})
        executar(QStringLiteral("INSERT INTO MedidaTanque (Tp_MedidaTanque, Qt_Centimetros, Qt_Litros) "
                                "VALUES (8, %1, %2)")
                     .arg(centimetros)
                     .arg(litros));
    teste::CaixaMensagemRoteirizada caixas;
    caixas.esperar({QStringLiteral("Diferença negativa"), QCoreApplication::applicationName(), vbOKOnly}, vbOK);
    BOTanque tanque;
    tanque.setObBOSistema(&sistema);
    tanque.TempCriarMedidasIntermediarias();
    EXPECT_EQ(linhasDe(QStringLiteral("MedidaTanque")), 3 + 9 + 9);
    EXPECT_EQ(ler(QStringLiteral("SELECT Qt_Litros AS v FROM MedidaTanque WHERE Qt_Centimetros = 10.9")).paraLong(),
              91);
    EXPECT_EQ(ler(QStringLiteral("SELECT Qt_Litros AS v FROM MedidaTanque WHERE Qt_Centimetros = 11.1")).paraLong(),
              91);
}

// Three tanks on two pipe systems measured at one moment: one difference row
// per pipe system.
TEST_F(TanquesTest, ConciliacaoPorSistemaDeTubulacao)
{
    BOConciliacaoEstoqueTanques leitura;
    leitura.setObBOSistema(&sistema);
    for (const auto& [tanque, estoque] : {std::pair{1, 5000.f}, {2, 4500.f}, {3, 3900.f}}) {
        VOConciliacaoEstoqueTanques& vo = leitura.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.setNo_Tanque(static_cast<uint8_t>(tanque));
        vo.Dt_Conciliacao = momento(9);
        vo.Qt_Estoque = estoque;
        leitura.Incluir();
    }
    db::Recordset rs = leitura.DiferencasRs();
    BOConciliacaoEstoqueSisTubulacao resultado;
    resultado.setObBOSistema(&sistema);
    struct Linha {
        int sistema;
        double fisico, livro, diferenca;
    };
    for (const Linha& l : {Linha{1, 9500, 9000, 500}, Linha{2, 3900, 4000, -100}}) {
        ASSERT_FALSE(rs.Eof());
        EXPECT_EQ(rs.valor(QStringLiteral("Cd_SisTubulacao")).paraLong(), l.sistema);
        EXPECT_DOUBLE_EQ(rs.valor(QStringLiteral("Qt_EstoqueFisico")).paraDouble(), l.fisico);
        EXPECT_DOUBLE_EQ(rs.valor(QStringLiteral("Qt_EstoqueSistema")).paraDouble(), l.livro);
        EXPECT_DOUBLE_EQ(rs.valor(QStringLiteral("Qt_Diferenca")).paraDouble(), l.diferenca);
        VOConciliacaoEstoqueSisTubulacao& vo = resultado.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.setCd_SisTubulacao(static_cast<uint8_t>(l.sistema));
        vo.Dt_Conciliacao = momento(30);
        vo.Qt_Diferenca = rs.valor(QStringLiteral("Qt_Diferenca")).paraSingle();
        resultado.Incluir();
        rs.MoveNext();
    }
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(linhasDe(QStringLiteral("ConciliacaoEstoqueSisTubulacao")), 2);

    // Read with the screen's connection closed: the query opens its own.
    sistema.FecharConexao(QStringLiteral("Tela"));
    resultado.ObVO().setCd_SisTubulacao(2);
    EXPECT_FLOAT_EQ(resultado.Consultar().Qt_Diferenca, -100);
    EXPECT_EQ(resultado.ObBOSisTubulacao().ObVO().Cd_Produto, 2);
    sistema.AbrirConexao(QStringLiteral("Tela"));
}

TEST_F(TanquesTest, LeituraValidada)
{
    BOConciliacaoEstoqueTanques leitura;
    leitura.setObBOSistema(&sistema);
    VOConciliacaoEstoqueTanques& vo = leitura.ObVO();
    vo.Dt_Conciliacao = momento(9);
    teste::esperarValidacao(leitura, "BOConciliacaoEstoqueTanques", teste::Consulta,
                            {QStringLiteral(") É obrigatório informar a empresa usuária"),
                             QStringLiteral(") É obrigatório informar o tanque")});
    vo.Cd_PessoaUsuaria = 1;
    vo.setNo_Tanque(7);
    teste::esperarValidacao(leitura, "BOConciliacaoEstoqueTanques", teste::Exclusao,
                            {QStringLiteral(") Tanque ou produto do tanque não encontrado na empresa usuária")});
    vo.setNo_Tanque(1);
    vo.Qt_Estoque = -0.5f;
    teste::esperarValidacao(leitura, "BOConciliacaoEstoqueTanques", teste::Consulta, {});
    teste::esperarValidacao(leitura, "BOConciliacaoEstoqueTanques", teste::Inclusao,
                            {QStringLiteral(") Não é permitido estoque negativo")});
    vo.Qt_Estoque = 0;
    vo.Dt_Conciliacao = Data::zero();
    teste::esperarValidacao(leitura, "BOConciliacaoEstoqueTanques", teste::Exclusao,
                            {QStringLiteral(") É obrigatório informar a data de conciliação")});
}

}  // namespace

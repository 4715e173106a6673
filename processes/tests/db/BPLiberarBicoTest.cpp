/*
 * Tests how BPLiberarBico decides whether a nozzle may be released and how it records the release,
 * against real tables. The fixture wraps the two calls under test, BicoPodeSerLiberado and
 * GravarResponsabilidade, with fixed arguments, so a test varies just what it is about. Effects
 * are read back by SQL from ConsultaCheque, Bomba and LogLiberacaoBico, and failures are checked
 * by number and by the end of their call chain. The decision tests need a shift open on the day
 * asked for. The process object keeps state between calls, so the order of calls inside a test
 * matters.
 */
#include "PatioDeLiberacao.h"

#include "BOCaixa.h"
#include "BPLiberarBico.h"
#include "ErroLancado.h"
#include "VOCaixa.h"

#include <functional>
#include <latch>
#include <optional>
#include <thread>

namespace {

using teste::erroDe;

constexpr int32_t naoLiberavel = ErroNumero::hr(0x800405F8);
constexpr int32_t documentoInvalido = ErroNumero::hr(0x8004032C);

class BPLiberarBicoTest : public PatioDeLiberacao {
protected:
    void preparar() override
    {
        // The base prepares first; the process then gets the fixture's own sistema, the one the
        // log line is later read through.
        PatioDeLiberacao::preparar();
        processo.setBOSistema(&sistema);
    }

    // Fixes the day at dia(5), the same day the rules test opens its shift on. resultado goes in
    // and out: the process may leave it, add to it or fill it, so callers seed it according to
    // what they want to prove.
    bool podeLiberar(QString& resultado, TipoPagamentoEnum tipo, const QString& senhaDada, const QString& placa,
                     const QString& linha, const QString& documento = {},
                     const Currency& valor = Currency::deInteiro(50))
    {
        return processo.BicoPodeSerLiberado(funcionario, senhaDada, tipo, placa, linha, documento, dia(5), bico, true,
                                            valor, 0, resultado);
    }
    // A cheque of the line cmc7 with the right password.
    bool cheque(QString& resultado, const QString& documento, const Currency& valor = Currency::deInteiro(50))
    {
        return podeLiberar(resultado, PagamentoCheque, senha, {}, cmc7, documento, valor);
    }

    // The process is a parameter because the two-station test runs this on several threads, each
    // with its own. The values are fixed here and expected again in GravaBicoELinhaDoLog, so
    // change both together. A caixa of 0 is how a test makes the log line fail.
    bool gravar(BPLiberarBico& bp, const QString& placa, int32_t caixa = turno)
    {
        // A marker text: a recording that succeeds must not touch resultado. When the call throws,
        // the check below is not reached.
        QString resultado = QStringLiteral("intocado");
        const bool gravado = bp.GravarResponsabilidade(caixa, bico, funcionario, senha, placa, QStringLiteral("CMC7"),
                                                       PagamentoCredito, VencimentoAPrazo, true, dinheiro("80.5"),
                                                       dinheiro("2.5"), 4321, resultado, HardwareTerminalWilbor);
        EXPECT_EQ(resultado, QStringLiteral("intocado"));
        return gravado;
    }

    // Has no WHERE, so the answer is clear just while ConsultaCheque holds a single row; tests
    // count or empty the table first.
    Variant daConsulta(const char* coluna)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM ConsultaCheque").arg(QLatin1String(coluna)));
    }
    int32_t consultas() { return ler(QStringLiteral("SELECT COUNT(*) AS v FROM ConsultaCheque")).paraLong(); }

    // Lives for one test and remembers things between its calls, such as the last cheque issuer
    // and the shift found.
    BPLiberarBico processo;
};

// One row of the rules table. erro and fonte are read when resposta is empty; resultado is
// compared in both cases, so a failing call must leave the text as it was.
struct Regra {
    const char* nome;
    std::function<void()> preparar;
    TipoPagamentoEnum tipo;
    const char* senha;
    const char* placa;
    const char* cmc7;
    std::optional<bool> resposta;  // none: the check fails
    int32_t erro;
    const char* fonte;             // the end of the failure's call chain
    const char* resultado;
};

TEST_F(BPLiberarBicoTest, RegrasPorTurnoETipoDePagamento)
{
    // A shift deleted and a shift closed must both look like no open shift and end in the same
    // error.
    const auto semTurno = [this] { executar(QStringLiteral("DELETE FROM Caixa")); };
    const auto turnoFechado = [this] { executar(QStringLiteral("UPDATE Caixa SET Cd_Situacao = 2")); };
    const auto nada = [] {};
    // Call chains grow outwards, with the outermost method last. Matching the end pins the path
    // through BPLiberarBico without depending on the deeper methods named before it.
    const char* regraDinheiro =
        " -> BPLiberarBico.BicoPodeSerLiberadoDinheiroOuCartao -> BPLiberarBico.BicoPodeSerLiberado";
    const char* regraCheque = " -> BPLiberarBico.BicoPodeSerLiberadoVendaCheque -> BPLiberarBico.BicoPodeSerLiberado";
    const char* semCaixa = " -> BOCaixa.ConsultarUltimoCaixa -> BPLiberarBico.BicoPodeSerLiberado";
    // Several rows fix an order of checks. An undefined type answers false with a shift open but
    // fails without one, so the shift is looked up before the type is judged. Type 5 with password
    // 9999 answers false instead of failing, so the password is not reached there. Card ignores
    // the unknown plate XYZ, while credit refuses ZZZ0000 and appends its reason to the text
    // already there. A CMC7 of blanks counts as none, yet the password is still checked.
    const Regra regras[] = {
        {"indefinido", nada, PagamentoIndefinido, "1234", "", "", false, 0, "", "antes"},
        {"tipo 5", nada, TipoPagamentoEnum(5), "9999", "", "", false, 0, "", "antes"},
        {"dinheiro", nada, PagamentoDinheiro, "1234", "", "", true, 0, "", "antes"},
        {"cartao", nada, PagamentoCartao, "1234", "XYZ", "", true, 0, "", "antes"},
        {"dinheiro senha errada", nada, PagamentoDinheiro, "9999", "", "", {}, ErroNumero::RegistroNaoEncontrado,
         regraDinheiro, "antes"},
        {"credito", nada, PagamentoCredito, "1234", "ABC1234", "", true, 0, "", "antes"},
        {"credito sem veiculo", nada, PagamentoCredito, "1234", "ZZZ0000", "", false, 0, "",
         "antes, VEÍCULO NAO CADASTRADO"},
        {"cheque sem CMC7", nada, PagamentoCheque, "1234", "", "   ", true, 0, "", "antes"},
        {"cheque senha errada", nada, PagamentoCheque, "9999", "", "   ", {}, ErroNumero::RegistroNaoEncontrado,
         regraCheque, "antes"},
        {"sem turno aberto", turnoFechado, PagamentoDinheiro, "1234", "", "", {}, ErroNumero::RegistroNaoEncontrado,
         semCaixa, "antes"},
        {"sem turno, tipo indefinido", semTurno, PagamentoIndefinido, "1234", "", "", {},
         ErroNumero::RegistroNaoEncontrado, semCaixa, "antes"},
    };
    for (const Regra& r : regras) {
        SCOPED_TRACE(r.nome);
        // An earlier row may have closed or deleted the shift, so each one starts from a single
        // open shift. The row's own preparar must come after that, since it changes the shift just
        // opened.
        executar(QStringLiteral("DELETE FROM Caixa"));
        turnoAberto(turno, dia(5));
        r.preparar();
        QString resultado = QStringLiteral("antes");
        const auto pedir = [&] {
            return podeLiberar(resultado, r.tipo, QLatin1String(r.senha), QLatin1String(r.placa),
                               QLatin1String(r.cmc7));
        };
        // Asks whether an answer is expected, not whether it is true: a row expecting false also
        // takes this branch.
        if (r.resposta) {
            EXPECT_EQ(pedir(), *r.resposta);
        } else {
            const Erro e = erroDe([&] { pedir(); });
            EXPECT_EQ(e.numero(), r.erro);
            EXPECT_TRUE(e.fonte().endsWith(QLatin1String(r.fonte))) << e.fonte().toStdString();
        }
        EXPECT_EQ(resultado, QString::fromUtf8(r.resultado));
        // Holds for the cheque rows too: without a CMC7, or with a wrong password, no consultation
        // is stored.
        EXPECT_EQ(consultas(), 0);
    }
    // The shift found is the one the release is recorded under.
    turnoAberto(turno, dia(5));
    QString resultado;
    ASSERT_TRUE(podeLiberar(resultado, PagamentoDinheiro, senha, {}, {}));
    // The call leaves the shift it found in the process's BOCaixa. The table's last row had
    // deleted the shift, so this code comes from the one opened just above.
    EXPECT_EQ(processo.ObBOCaixa().ObVO().Cd_Caixa, turno);
}

// A cheque with its line is consulted once and stored; the issuer's document
// is punctuated by its length, and a value of 0 is consulted as 1.00.
TEST_F(BPLiberarBicoTest, ChequeConsultadoEGuardado)
{
    QString resultado;
    EXPECT_TRUE(cheque(resultado, cpf, Currency()));
    EXPECT_EQ(resultado, QStringLiteral("CONSULTA LOCAL.LIM.DISP.(1.000,00 FORA O CH)."));
    ASSERT_EQ(consultas(), 1);
    EXPECT_EQ(daConsulta("Cd_CgcCpf0").paraString(), QStringLiteral("123.456.789-09"));
    EXPECT_EQ(daConsulta("Cd_Tipo0").paraLong(), Tp_PessoaFisica);
    EXPECT_EQ(daConsulta("Vl_Cheque").paraCurrency(), Currency::deInteiro(1));
    EXPECT_TRUE(daConsulta("Fl_Consultado").paraBoolean());
    EXPECT_TRUE(daConsulta("Fl_ReceberCheque").paraBoolean());

    // Stored and receivable: its text is the answer, the register is not asked again.
    executar(QStringLiteral("UPDATE Cliente SET No_SituacaoCredito = 3 WHERE Cd_Cliente = 10"));
    // Emptied so that the same text below has to come from the second call.
    resultado.clear();
    EXPECT_TRUE(cheque(resultado, cpf));
    EXPECT_EQ(resultado, QStringLiteral("CONSULTA LOCAL.LIM.DISP.(1.000,00 FORA O CH)."));
    EXPECT_EQ(consultas(), 1);
    // The second call asks with the default value of 50, yet the row still holds the 1.00 of the
    // first: a stored answer is reused without being updated.
    EXPECT_EQ(daConsulta("Vl_Cheque").paraCurrency(), Currency::deInteiro(1));
}

// Eleven digits are stored as a person's document and fourteen as a company's.
TEST_F(BPLiberarBicoTest, DocumentoDoEmitentePeloTamanho)
{
    struct Caso {
        const char* documento;
        const char* gravado;
        Tp_PessoaEnum tipo;
    };
    // 12 digits keep the issuer of the call before.
    const Caso casos[] = {{"12345678909", "123.456.789-09", Tp_PessoaFisica},
                          {"11222333000181", "11.222.333/0001-81", Tp_PessoaJuridica},
                          {"112223330001", "11.222.333/0001-81", Tp_PessoaJuridica}};
    // The order of the cases matters. The third passes 112223330001, the first twelve digits of
    // the second, and still expects the ending 81, which can come just from the issuer the process
    // kept. Run alone or first, it would fail.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.documento);
        // The cases share one cmc7, so a stored cheque could answer in place of a new
        // consultation. Emptying the table also leaves daConsulta a single row to read.
        executar(QStringLiteral("DELETE FROM ConsultaCheque"));
        QString resultado;
        cheque(resultado, QLatin1String(c.documento));
        EXPECT_EQ(daConsulta("Cd_CgcCpf0").paraString(), QLatin1String(c.gravado));
        EXPECT_EQ(daConsulta("Cd_Tipo0").paraLong(), c.tipo);
    }
}

TEST_F(BPLiberarBicoTest, DocumentoInvalidoFalhaDepoisDasRetentativas)
{
    // For the base 111111111 the CPF check digits come out as 11 (54 and 65 both leave 10 when
    // divided by 11, and 11 - 10 = 1), so the ending 12 is wrong in its last digit.
    QString resultado;
    const Erro e = erroDe(
        [&] { cheque(resultado, QStringLiteral("11111111112")); });
    EXPECT_EQ(e.numero(), documentoInvalido);
    EXPECT_TRUE(e.fonte().endsWith(
        QStringLiteral(" -> BPLiberarBico.BicoPodeSerLiberadoVendaCheque -> BPLiberarBico.BicoPodeSerLiberado")));
    EXPECT_EQ(consultas(), 0);
}

TEST_F(BPLiberarBicoTest, GravaBicoELinhaDoLog)
{
    // The clock is set to a known second so that Dt_Liberacao can be compared exactly.
    relogio.definir(Data::civil(QDate(2024, 3, 5), QTime(10, 31, 7)));
    EXPECT_TRUE(gravar(processo, QStringLiteral("ABC1234")));
    EXPECT_TRUE(doBico("Fl_AutorizarAbastecimento").paraBoolean());
    EXPECT_EQ(doBico("Cd_Caixa").paraLong(), turno);
    EXPECT_EQ(doBico("Cd_Veiculo").paraString(), QStringLiteral("ABC1234"));
    EXPECT_EQ(doBico("Vl_Abastecimento").paraCurrency(), dinheiro("80.5"));
    EXPECT_EQ(doBico("Tx_DescontoAbastecimento").paraCurrency(), dinheiro("2.5"));
    EXPECT_EQ(doBico("No_Hodometro").paraLong(), 4321);
    // Stops the test unless there is exactly one line, because the recordset below is read at its
    // first row without a filter.
    ASSERT_EQ(liberacoes(), 1);
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM LogLiberacaoBico"), &sistema.ObVO().ConnectionDb(), db::adOpenStatic,
            db::adLockReadOnly);
    EXPECT_EQ(rs.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong(), 1);
    EXPECT_EQ(rs.valor(QStringLiteral("Cd_Bomba")).paraLong(), bico);
    EXPECT_EQ(rs.valor(QStringLiteral("Cd_Caixa")).paraLong(), turno);
    EXPECT_EQ(rs.valor(QStringLiteral("Cd_Veiculo")).paraString(), QStringLiteral("ABC1234"));
    EXPECT_EQ(rs.valor(QStringLiteral("Dt_Liberacao")).paraData(), Data::civil(QDate(2024, 3, 5), QTime(10, 31, 7)));
    EXPECT_TRUE(rs.valor(QStringLiteral("Ic_BaixaAutomatica")).paraBoolean());
    EXPECT_EQ(rs.valor(QStringLiteral("Cd_Funcionario")).paraLong(), funcionario);
    EXPECT_EQ(rs.valor(QStringLiteral("No_TipoPagamento")).paraLong(), PagamentoCredito);
    EXPECT_EQ(rs.valor(QStringLiteral("No_TipoVencimento")).paraLong(), VencimentoAPrazo);
    EXPECT_EQ(rs.valor(QStringLiteral("No_TipoHardware")).paraLong(), HardwareTerminalWilbor);
    // The release number is not among the arguments of the call, so the test asks just that one
    // was given.
    EXPECT_NE(rs.valor(QStringLiteral("No_Liberacao")).paraLong(), 0);
}

// Nothing is written when the nozzle refuses, when a release is still
// pending on it, or when the log line cannot be written.
TEST_F(BPLiberarBicoTest, RecusaNaoDeixaNada)
{
    // pendente is both the flag the nozzle starts with and the one it must still have afterwards.
    // A null descricao means the text is not compared.
    struct Caso {
        const char* nome;
        const char* estado;
        bool pendente;
        int32_t caixa;
        int32_t erro;
        const char* descricao;
    };
    // The third case has a nozzle that could be released and fails on caixa 0 alone. The checks on
    // the nozzle then show that its update does not outlive a failed log line.
    const Caso casos[] = {
        {"abastecendo", "A", false, turno, naoLiberavel, "Bico está abastecendo"},
        {"pendente", "B", true, turno, naoLiberavel, "Bico já foi liberado e aguarda o abastecimento"},
        {"log sem caixa", "B", false, 0, ErroNumero::Validacao, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Clears what the case before may have left; with Cd_Caixa at Null, a write that slipped
        // through would show below.
        executar(QStringLiteral("UPDATE Bomba SET De_Status = '%1', Fl_AutorizarAbastecimento = %2, "
                                "Cd_Veiculo = Null, Cd_Caixa = Null")
                     .arg(QLatin1String(c.estado))
                     .arg(c.pendente ? 1 : 0));
        const Erro e = erroDe([&] { gravar(processo, QStringLiteral("ABC1234"), c.caixa); });
        EXPECT_EQ(e.numero(), c.erro);
        if (c.descricao) {
            EXPECT_EQ(e.descricao(), QString::fromUtf8(c.descricao));
        }
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BPLiberarBico.GravarResponsabilidade")));
        EXPECT_EQ(doBico("Fl_AutorizarAbastecimento").paraBoolean(), c.pendente);
        EXPECT_TRUE(doBico("Cd_Caixa").ehNull());
        EXPECT_EQ(liberacoes(), 0);
    }
}

// Two stations release the same nozzle at the same moment: one release is
// stored with its log line, the other refused without overwriting it.
TEST_F(BPLiberarBicoTest, DuasLiberacoesDoMesmoBico)
{
    // The second station needs a plate of its own, so that the plate stored tells which station
    // won.
    executar(QStringLiteral("INSERT INTO Veiculo (Cd_PessoaUsuaria, Cd_Veiculo, Cd_Cliente, No_SituacaoCredito, "
                            "Fl_AbastecerSomento1VezDia, Vl_Limite) VALUES (1, 'DEF5678', 7, 2, 0, 0)"));
    // The count must equal the number of stations: with fewer arrivals, those waiting would never
    // go on.
    std::latch largada(2);
    // Written by the station's own thread and read after the join, so it needs no lock.
    struct Estacao {
        QString placa;
        bool gravado = false;
        std::optional<Erro> falha;
    };
    Estacao estacoes[] = {{QStringLiteral("ABC1234"), false, {}}, {QStringLiteral("DEF5678"), false, {}}};
    {
        std::vector<std::thread> fios;
        // The lambda's e refers to the array element itself, not to the loop variable's turn, so
        // it stays valid after the loop moves on. estacoes is declared outside this block and
        // outlives the threads.
        for (Estacao& e : estacoes)
            fios.emplace_back([&] {
                // Each station on its own connection, made on its own thread.
                BOSistema outra;
                apontar(outra);
                outra.ObBOEmpresaUsuaria().setObBOSistema(&outra);
                outra.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
                outra.AbrirConexao(QStringLiteral("Tela"));
                BPLiberarBico bp;
                bp.setBOSistema(&outra);
                // Waits after the connection is open, so a slow connection does not spread the two
                // recordings apart.
                largada.arrive_and_wait();
                try {
                    e.gravado = gravar(bp, e.placa);
                } catch (const Erro& erro) {
                    // Kept for the main thread to check. An exception leaving a thread's function
                    // would end the whole program, and catching it here also lets the connection
                    // be closed below.
                    e.falha = erro;
                }
                outra.FecharConexao(QStringLiteral("Tela"));
            });
        for (std::thread& f : fios)
            f.join();
    }
    // Exactly one may succeed: two successes or two refusals both fail here, and the choice of
    // winner below relies on it.
    ASSERT_NE(estacoes[0].gravado, estacoes[1].gravado);
    const Estacao& vencedora = estacoes[0].gravado ? estacoes[0] : estacoes[1];
    const Estacao& recusada = estacoes[0].gravado ? estacoes[1] : estacoes[0];
    // Must stop the test when empty, since the optional is dereferenced next.
    ASSERT_TRUE(recusada.falha);
    EXPECT_EQ(recusada.falha->numero(), naoLiberavel);
    EXPECT_EQ(recusada.falha->descricao(), QStringLiteral("Bico já foi liberado e aguarda o abastecimento"));
    EXPECT_EQ(doBico("Cd_Veiculo").paraString(), vencedora.placa);
    // The nozzle and the single log line must name the same winner, so the refused station left no
    // trace in either.
    EXPECT_EQ(liberacoes(), 1);
    EXPECT_EQ(ler(QStringLiteral("SELECT Cd_Veiculo AS v FROM LogLiberacaoBico")).paraString(), vencedora.placa);
}

}  // namespace

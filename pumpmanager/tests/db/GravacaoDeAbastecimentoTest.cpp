#include "CicloNoBanco.h"

#include "BOAbastecimento.h"
#include "BOBomba.h"
#include "BOFecDiario.h"
#include "ConexaoDeTeste.h"
#include "PontoDeParada.h"

#include <QRegularExpression>

namespace {

using Gravacao = CicloNoBanco;

const QString ponteiro = QStringLiteral("(&I)");

QString aposAsOito(const char* endereco, const char* campo)
{
    return QStringLiteral("SELECT %1 AS v FROM Abastecimento WHERE De_EnderecoLogicoBico = '%2' "
                          "AND Dt_Termino > '2026-12-16 08:00:00' ORDER BY Dt_Termino DESC")
        .arg(QLatin1String(campo), QLatin1String(endereco));
}

// A dispensing at the box becomes one committed row with its closing
// totaliser before the box is told to move on; the stored counter and the
// nozzle's totaliser follow it.
TEST_F(Gravacao, UmAbastecimentoViraUmaLinhaAntesDoPonteiroAndar)
{
    ligar();
    abastecer("05", 417);
    int32_t linhasQuandoOPonteiroAndou = -1;
    antesDoQuadro = [&](const QString& quadro) {
        if (quadro == ponteiro)
            linhasQuandoOPonteiroAndou = linhasDe("05");
    };
    ciclo->TimerAutomacao_Timer();

    EXPECT_EQ(linhasQuandoOPonteiroAndou, 1);
    EXPECT_EQ(linhasDe("05"), 1);
    EXPECT_DOUBLE_EQ(valor(aposAsOito("05", "No_EncerranteFechamento")).paraDouble(), 1004.17);
    EXPECT_EQ(valor(aposAsOito("05", "No_Contador")).paraLong(), 0);
    EXPECT_DOUBLE_EQ(
        valor(QStringLiteral("SELECT No_UltEncerrante AS v FROM Bomba WHERE De_EnderecoLogicoBico = '05'")).paraDouble(),
        1004.17);
    EXPECT_EQ(contadorGuardado(), 0);
    EXPECT_EQ(caixa.ponteiro(), 1);
    ASSERT_EQ(painel.abastecimentos.size(), 1u);
    const AbastecimentoMostrado& mostrado = painel.abastecimentos.front();
    EXPECT_EQ(mostrado.De_EnderecoLogicoBico, QStringLiteral("2"));
    EXPECT_EQ(mostrado.Dt_Termino, QStringLiteral("16/12/26 09:00:00"));
    EXPECT_EQ(mostrado.Qt_Litros, QStringLiteral("4,171"));  // the amount over the price
    EXPECT_EQ(mostrado.No_EncerranteFechamento, QStringLiteral("1004,17"));
    EXPECT_EQ(ciclo->Texto(CaixaDeLeitura::Qt_TentativaLeituraProximo), QStringLiteral("1"));
    EXPECT_TRUE(painel.log.isEmpty()) << painel.log.join(u'\n').toStdString();
    EXPECT_TRUE(painel.timer);

    ciclo->TimerAutomacao_Timer();
    EXPECT_EQ(linhasDe("05"), 1);
    EXPECT_EQ(caixa.ponteiro(), 1);
}

// The line fails after the commit and before the pointer moves: the box
// hands the same record again, and neither it nor the totaliser gap recorded
// with it is stored twice, whatever its litres.
struct Reentrega {
    int64_t centilitros;
    double encerranteAnterior;  // the nozzle's last closing totaliser
    int32_t linhas;
};

class EntregueDeNovo : public CicloNoBanco, public ::testing::WithParamInterface<Reentrega> {};

TEST_P(EntregueDeNovo, AposFalhaAntesDoPonteiroNaoDobra)
{
    const Reentrega& caso = GetParam();
    executarNaOutra(QStringLiteral("UPDATE Abastecimento SET No_EncerranteFechamento = %1 "
                                   "WHERE De_EnderecoLogicoBico = '05'")
                        .arg(caso.encerranteAnterior));
    ligar();
    abastecer("05", caso.centilitros);
    quebrarEm = ponteiro;
    ciclo->TimerAutomacao_Timer();
    EXPECT_EQ(linhasDe("05"), caso.linhas);
    EXPECT_EQ(caixa.ponteiro(), 0);
    ASSERT_EQ(painel.log.size(), 1);
    EXPECT_TRUE(painel.log.front().endsWith(QStringLiteral("-LINHA INTERROMPIDA"))) << painel.log.front().toStdString();

    ciclo->TimerAutomacao_Timer();
    EXPECT_EQ(linhasDe("05"), caso.linhas);
    EXPECT_EQ(caixa.ponteiro(), 1);
    EXPECT_EQ(contadorGuardado(), 0);
    EXPECT_EQ(painel.log.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Litros, EntregueDeNovo,
                         ::testing::Values(Reentrega{417, 1000, 1}, Reentrega{50, 1000, 1},
                                           Reentrega{417, 998, 2}));

// Records 0 to 2 at the box, its pointer already past 0 and 1 and the
// stored counter at 0: record 1 is read by its number, then 2 as the next.
TEST_F(Gravacao, RegistroPuladoLidoPeloNumero)
{
    executarNaOutra(QStringLiteral("UPDATE AutomacaoBomba SET No_ContadorAutomacaoBombas = 0"));
    ligar();
    abastecer("05", 100);
    abastecer("45", 200);
    abastecer("85", 300);
    passarNaCaixa();
    passarNaCaixa();

    ciclo->TimerAutomacao_Timer();
    EXPECT_EQ(vezesNoDiario(QStringLiteral("(&LR0001")), 1);
    EXPECT_EQ(linhasDe("45"), 1);
    EXPECT_EQ(linhasDe("85"), 0);
    EXPECT_EQ(contadorGuardado(), 1);
    EXPECT_EQ(caixa.ponteiro(), 2);
    EXPECT_EQ(ciclo->Texto(CaixaDeLeitura::No_ProximoContadorAutomacao), QStringLiteral("1"));
    EXPECT_EQ(painel.selecionada, LeituraFeita::Fl_TentativaLeituraEspecifico);

    ciclo->TimerAutomacao_Timer();
    EXPECT_EQ(linhasDe("85"), 1);
    EXPECT_EQ(linhasDe("05"), 0);
    EXPECT_EQ(contadorGuardado(), 2);
    EXPECT_EQ(caixa.ponteiro(), 3);
    EXPECT_TRUE(painel.log.isEmpty()) << painel.log.join(u'\n').toStdString();
}

// A record the box never delivers is given up at the tenth try: the stored
// counter steps past it, the give-up line goes to the automation-read log,
// and the record after it is read by number and not doubled when it comes
// again as the next one.
TEST_F(Gravacao, NuncaEntregueAbandonadoNaDecimaTentativa)
{
    executarNaOutra(QStringLiteral("UPDATE AutomacaoBomba SET No_ContadorAutomacaoBombas = 0"));
    ligar();
    abastecer("05", 100);
    abastecer("45", 200);
    abastecer("85", 300);
    passarNaCaixa();
    passarNaCaixa();
    calarEm = QStringLiteral("(&LR0001");

    for (int tique = 1; tique < 10; ++tique)
        ciclo->TimerAutomacao_Timer();
    EXPECT_EQ(contadorGuardado(), 0);
    EXPECT_EQ(ciclo->Texto(CaixaDeLeitura::Qt_TentativaLeituraEspecifico), QStringLiteral("9"));
    EXPECT_TRUE(arquivoDoDia(GravadorDeLogDoGerenciador::sufixoErroAutomacao).isEmpty());

    ciclo->TimerAutomacao_Timer();
    const QString mensagem =
        QStringLiteral("Ignorado abastecimento apos 10 tentativas de leitura, Abastecimento nº 1 Bicos:");
    const QString registro = arquivoDoDia(GravadorDeLogDoGerenciador::sufixoErroAutomacao);
    EXPECT_TRUE(registro.startsWith(QStringLiteral("Data....:16/12/2026 10:00:"))) << registro.toStdString();
    EXPECT_TRUE(registro.endsWith(QStringLiteral("\r\nArquivo.:Hidrax\r\nErro....:0-") + mensagem
                                  + QStringLiteral("\r\nFonte...:Principal\r\n\r\n\r\n")))
        << registro.toStdString();
    EXPECT_TRUE(painel.log.contains(QStringLiteral("0-") + mensagem.toUpper()));
    EXPECT_EQ(ciclo->Texto(CaixaDeLeitura::Qt_ErrosTentativaLeituraEspecifico), QStringLiteral("1"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COALESCE(Qt_AbastecimentosPerdidos, 0) AS v FROM AutomacaoBomba")).paraLong(), 1);
    EXPECT_EQ(linhasDe("85"), 1);
    EXPECT_EQ(contadorGuardado(), 2);
    EXPECT_EQ(caixa.ponteiro(), 2);

    ciclo->TimerAutomacao_Timer();
    EXPECT_EQ(linhasDe("85"), 1);
    EXPECT_EQ(linhasDe("45"), 0);
    EXPECT_EQ(caixa.ponteiro(), 3);
}

// The box numbers 0 to 999 and starts again: the record after 999 is 0, a
// skip across the wrap is seen, and record 0 is asked for as 1000.
struct Volta {
    int32_t guardado;
    int registros;
    int passados;
    const char* pedidoPorNumero;  // nullptr: none
    const char* gravado;          // nullptr: nothing recorded
};

class NumeracaoDaCaixa : public CicloNoBanco, public ::testing::WithParamInterface<Volta> {};

TEST_P(NumeracaoDaCaixa, DaAVoltaDepoisDe999)
{
    const Volta& caso = GetParam();
    const char* enderecos[] = {"05", "45", "85"};
    executarNaOutra(QStringLiteral("UPDATE AutomacaoBomba SET No_ContadorAutomacaoBombas = %1").arg(caso.guardado));
    ligar();
    for (int i = 0; i < caso.registros; ++i)
        abastecer(enderecos[i], 100);
    for (int i = 0; i < caso.passados; ++i)
        passarNaCaixa();
    ciclo->TimerAutomacao_Timer();
    const int porNumero = caso.pedidoPorNumero ? 1 : 0;
    EXPECT_EQ(vezesNoDiario(QStringLiteral("(&LR")), porNumero);
    if (caso.pedidoPorNumero) {
        EXPECT_EQ(vezesNoDiario(QLatin1String(caso.pedidoPorNumero)), 1);
    }
    for (const char* endereco : enderecos)
        EXPECT_EQ(linhasDe(endereco), caso.gravado && QLatin1String(endereco) == QLatin1String(caso.gravado))
            << endereco;
}

// A box reset numbers from 0 again whatever the stored counter: its record
// is recorded at once, not sought as records skipped.
INSTANTIATE_TEST_SUITE_P(Contadores, NumeracaoDaCaixa,
                         ::testing::Values(Volta{999, 1, 0, nullptr, "05"}, Volta{995, 3, 2, "(&LR0996", nullptr},
                                           Volta{999, 2, 1, "(&LR1000", "05"}, Volta{700, 1, 0, nullptr, "05"},
                                           Volta{995, 1, 0, nullptr, "05"}));

// A record with the closing totaliser of the one before (0 litres) is a row
// of its own: the sale before it stays as it was, still to be sold.
TEST_F(Gravacao, ZeroLitroNaoApagaOAbastecimentoAnterior)
{
    ligar();
    abastecer("05", 417);
    abastecer("05", 0, 1);
    ciclo->TimerAutomacao_Timer();
    ciclo->TimerAutomacao_Timer();
    db::Recordset rs = linhasApos("05");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.valor(QStringLiteral("Vl_Total")).paraCurrency(), Currency::deUnidades(250200));
    EXPECT_FALSE(rs.valor(QStringLiteral("Ic_Baixado")).paraBoolean());
    rs.MoveNext();
    EXPECT_EQ(rs.valor(QStringLiteral("Vl_Total")).paraCurrency(), Currency());
    EXPECT_DOUBLE_EQ(rs.valor(QStringLiteral("No_EncerranteFechamento")).paraDouble(), 1004.17);
    EXPECT_TRUE(painel.log.isEmpty()) << painel.log.join(u'\n').toStdString();
}

// A nozzle with neither a dispensing nor a stored totaliser takes its first
// reading as where its totaliser starts: no gap of the whole totaliser, one
// line in the automation-read log and nothing for the operator to act on; a
// later gap is generated as before.
TEST_F(Gravacao, BicoNovoTomaAPrimeiraLeituraComoBase)
{
    executarNaOutra(QStringLiteral("DELETE FROM Abastecimento WHERE De_EnderecoLogicoBico = '05'"));
    executarNaOutra(QStringLiteral("UPDATE Bomba SET No_UltEncerrante = 0 WHERE De_EnderecoLogicoBico = '05'"));
    ligar();
    abastecer("05", 400);
    ciclo->TimerAutomacao_Timer();
    EXPECT_EQ(linhasDe("05"), 1);
    EXPECT_DOUBLE_EQ(valor(aposAsOito("05", "No_EncerranteFechamento")).paraDouble(), 1004.0);
    const QString base = QStringLiteral("Bico 2 sem leitura anterior: encerrante 1000,00 tomado como base");
    EXPECT_EQ(arquivoDoDia(GravadorDeLogDoGerenciador::sufixoErroAutomacao).count(base), 1);
    EXPECT_TRUE(painel.log.isEmpty()) << painel.log.join(u'\n').toStdString();

    executarNaOutra(QStringLiteral("UPDATE Abastecimento SET No_EncerranteFechamento = 1002 "
                                   "WHERE De_EnderecoLogicoBico = '05'"));
    abastecer("05", 100, 1);
    ciclo->TimerAutomacao_Timer();
    EXPECT_EQ(linhasDe("05"), 3);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) AS v FROM Abastecimento WHERE De_EnderecoLogicoBico = '05' "
                                   "AND Tp_OrigemRegistro = %1")
                        .arg(Tp_OrigemRegistroGerado))
                  .paraLong(),
              1);
    EXPECT_EQ(arquivoDoDia(GravadorDeLogDoGerenciador::sufixoErroAutomacao).count(base), 1);
}

// A record the driver cannot read (litres wider than their field, so no
// nozzle where its address should be) stays at the box for the ten tries, is
// then given up with its frame, counted with the settings, and the box moves
// on: the dispensing behind it is stored.
TEST_F(Gravacao, RegistroIlegivelNaoParaOsSeguintes)
{
    ligar();
    abastecer("05", 12345678);
    abastecer("45", 200, 1);
    for (int tique = 0; tique < 9; ++tique)
        ciclo->TimerAutomacao_Timer();
    EXPECT_EQ(caixa.ponteiro(), 0);
    EXPECT_TRUE(painel.log.isEmpty()) << painel.log.join(u'\n').toStdString();
    for (int tique = 0; tique < 2; ++tique)
        ciclo->TimerAutomacao_Timer();
    EXPECT_EQ(linhasDe("05"), 0);
    EXPECT_EQ(linhasDe("45"), 1);
    EXPECT_EQ(caixa.ponteiro(), 2);
    EXPECT_EQ(contadorGuardado(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT COALESCE(Qt_AbastecimentosPerdidos, 0) AS v FROM AutomacaoBomba")).paraLong(), 1);
    const QString registro = arquivoDoDia(GravadorDeLogDoGerenciador::sufixoErroAutomacao);
    EXPECT_TRUE(registro.contains(QStringLiteral("Erro....:0-Abastecimento perdido: registro nº 0 da automação "
                                                 "ilegível em 10 tentativas, sem bico reconhecível; seus litros "
                                                 "ficarão pendentes no caixa pela diferença de encerrante da próxima "
                                                 "leitura do bico. Registro: (7406172212345678")))
        << registro.toStdString();
    ASSERT_EQ(painel.log.size(), 1) << painel.log.join(u'\n').toStdString();
    EXPECT_TRUE(painel.log.front().startsWith(QStringLiteral("0-ABASTECIMENTO PERDIDO"))) << painel.log.front().toStdString();
}

// A record given up whose nozzle cannot be read (litres wider than their
// field) is made pending at the next clean record that shows a totaliser
// gap: nozzle "05"'s next record finds its totaliser 123,456.78 l on, and
// that gap becomes one pending lost dispensing, whether or not gaps generate
// dispensings, and never a generated one too; the record is stored after it.
class SemBicoLegivel : public CicloNoBanco, public ::testing::WithParamInterface<bool> {};

TEST_P(SemBicoLegivel, LacunaSeguinteViraOPerdido)
{
    executarNaOutra(QStringLiteral("UPDATE AutomacaoBomba SET Ic_GerarAbastecimentoDasDiferencasDeEncerrante = %1")
                        .arg(GetParam() ? 1 : 0));
    ligar();
    abastecer("05", 12345678);
    abastecer("05", 200, 1);
    for (int tique = 0; tique < 11; ++tique)
        ciclo->TimerAutomacao_Timer();
    db::Recordset rs = linhasApos("05");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.valor(QStringLiteral("Tp_OrigemRegistro")).paraLong(), Tp_OrigemRegistroPerdido);
    EXPECT_EQ(rs.valor(QStringLiteral("Ic_Baixado")).paraLong(), 0);
    EXPECT_NEAR(rs.valor(QStringLiteral("Qt_Litros")).paraDouble(), 123456.78, 0.01);
    EXPECT_NEAR(rs.valor(QStringLiteral("No_EncerranteFechamento")).paraDouble(), 124456.78, 0.005);
    rs.MoveNext();
    EXPECT_EQ(rs.valor(QStringLiteral("Tp_OrigemRegistro")).paraLong(), Tp_OrigemRegistroAutomacao);
    EXPECT_NEAR(rs.valor(QStringLiteral("No_EncerranteFechamento")).paraDouble(), 124458.78, 0.005);
    EXPECT_TRUE(arquivoDoDia(GravadorDeLogDoGerenciador::sufixoErroAutomacao)
                    .contains(QStringLiteral("Abastecimento perdido lançado pela diferença de encerrante do bico 2: ")));
}

INSTANTIATE_TEST_SUITE_P(GerarDasDiferencas, SemBicoLegivel, ::testing::Bool());

// Record 0 of nozzle "C5" (15.93 l) answered with the same bad check value
// at `vezes` reads in a row: read clean within the ten tries, the ninth bad
// one included, it is stored once with the box's litres and amount; spoiled
// at all ten it is given up after the tenth as the nozzle's pending lost
// dispensing with the record's litres and amount, counted, shown and logged
// in words beside its frame, and the record behind it is stored.
struct CheckRepetido {
    int vezes;
    int32_t perdidos;
};

class CheckErradoRepetido : public CicloNoBanco, public ::testing::WithParamInterface<CheckRepetido> {};

TEST_P(CheckErradoRepetido, GuardadoAoLerLimpoOuPendentePerdidoDepoisDasTentativas)
{
    const CheckRepetido& caso = GetParam();
    ligar();
    abastecer("C5", 1593);
    abastecer("45", 200, 1);
    caixa.injetar(CaixaSimulada::Falha::CheckErrado, caso.vezes);
    for (int tique = 1; tique <= caso.vezes; ++tique) {
        ciclo->TimerAutomacao_Timer();
        EXPECT_EQ(linhasDe("C5"), tique < 10 ? 0 : 1) << tique;
    }
    EXPECT_EQ(caixa.ponteiro(), caso.perdidos);
    ciclo->TimerAutomacao_Timer();
    if (!caso.perdidos)
        ciclo->TimerAutomacao_Timer();
    EXPECT_EQ(linhasDe("C5"), 1);
    EXPECT_EQ(linhasDe("45"), 1);
    EXPECT_EQ(caixa.ponteiro(), 2);
    EXPECT_EQ(contadorGuardado(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT COALESCE(Qt_AbastecimentosPerdidos, 0) AS v FROM AutomacaoBomba")).paraLong(),
              caso.perdidos);
    EXPECT_EQ(valor(aposAsOito("C5", "Tp_OrigemRegistro")).paraLong(),
              caso.perdidos ? Tp_OrigemRegistroPerdido : Tp_OrigemRegistroAutomacao);
    EXPECT_EQ(valor(aposAsOito("C5", "Ic_Baixado")).paraLong(), 0);
    EXPECT_DOUBLE_EQ(valor(aposAsOito("C5", "No_EncerranteFechamento")).paraDouble(), 1015.93);
    EXPECT_DOUBLE_EQ(valor(aposAsOito("C5", "Vl_Total")).paraDouble(), 95.56);
    EXPECT_EQ(valor(aposAsOito("C5", "No_Contador")).paraLong(), 0);
    // What the run left, in its report (--gtest_output), to be read by a person.
    RecordProperty("Abastecimento", QStringLiteral("No_Contador %1 Tp_OrigemRegistro %2 Qt_Litros %3 Vl_Total %4")
                                        .arg(valor(aposAsOito("C5", "No_Contador")).paraLong())
                                        .arg(valor(aposAsOito("C5", "Tp_OrigemRegistro")).paraLong())
                                        .arg(valor(aposAsOito("C5", "Qt_Litros")).paraDouble())
                                        .arg(valor(aposAsOito("C5", "Vl_Total")).paraDouble())
                                        .toStdString());
    RecordProperty("log", arquivoDoDia(GravadorDeLogDoGerenciador::sufixoErroAutomacao).toStdString());
    if (!caso.perdidos) {
        EXPECT_TRUE(painel.log.isEmpty()) << painel.log.join(u'\n').toStdString();
        return;
    }
    ASSERT_EQ(painel.log.size(), 1) << painel.log.join(u'\n').toStdString();
    EXPECT_TRUE(painel.log.front().startsWith(QStringLiteral("0-ABASTECIMENTO PERDIDO"))) << painel.log.front().toStdString();
    EXPECT_EQ(ciclo->Texto(CaixaDeLeitura::Qt_ErrosTentativaLeituraEspecifico), QStringLiteral("1"));
    const QString registro = arquivoDoDia(GravadorDeLogDoGerenciador::sufixoErroAutomacao);
    EXPECT_TRUE(registro.contains(QStringLiteral("Abastecimento perdido: registro nº 0 da automação ilegível em 10 "
                                                 "tentativas. Bico 5, 15,929 litros, R$ 95,56, terminado em 16/12/2026 "
                                                 "09:00 (valores do registro, não conferidos): está pendente no caixa "
                                                 "para ser vendido à mão pelo bico 5.")))
        << registro.toStdString();
    // The box's record as it came, nozzle C5's 15.93 l among its digits.
    EXPECT_EQ(registro.count(QRegularExpression(QStringLiteral("Registro: \\(\\d{12}\\d{4}[123][AEF5B][0-9A-F]{4}C5"
                                                               "[0-9A-F]{26}\\)"))),
              1)
        << registro.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Vezes, CheckErradoRepetido,
                         ::testing::Values(CheckRepetido{2, 0}, CheckRepetido{5, 0}, CheckRepetido{9, 0},
                                           CheckRepetido{10, 1}));

// Nine bad reads of record 0 and a clean one: stored, and the count of bad
// reads starts again, so record 1 read badly nine times is not given up at
// its first bad read but stored clean at its tenth.
TEST_F(Gravacao, LeituraLimpaRecomecaAContagemDoRegistroSeguinte)
{
    ligar();
    abastecer("C5", 1593);
    abastecer("45", 200, 1);
    for (const char* endereco : {"C5", "45"}) {
        caixa.injetar(CaixaSimulada::Falha::CheckErrado, 9);
        for (int tique = 0; tique < 10; ++tique)
            ciclo->TimerAutomacao_Timer();
        EXPECT_EQ(linhasDe(endereco), 1) << endereco;
    }
    EXPECT_EQ(caixa.ponteiro(), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) AS v FROM Abastecimento WHERE Tp_OrigemRegistro = %1")
                        .arg(Tp_OrigemRegistroPerdido))
                  .paraLong(),
              0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COALESCE(Qt_AbastecimentosPerdidos, 0) AS v FROM AutomacaoBomba")).paraLong(), 0);
    EXPECT_TRUE(painel.log.isEmpty()) << painel.log.join(u'\n').toStdString();
}

// The lost dispensing's row fails to be stored: the error box tells it,
// nothing of the give-up is kept (no row, not counted, the counter and the
// box's pointer where they were), and the next bad read stores it once.
TEST_F(Gravacao, PerdidoQueNaoGravaTentadoDeNovoNaLeituraSeguinte)
{
    ligar();
    abastecer("C5", 1593);
    abastecer("45", 200, 1);
    caixa.injetar(CaixaSimulada::Falha::CheckErrado, 11);
    int falhas = 1;
    PontoDeParada::instalarAcao([&](const char* ponto) {
        if (QLatin1String(ponto) == QLatin1String("CicloAutomacao.gravarPerdido") && falhas-- > 0)
            throw Erro(ErroNumero::FalhaGenerica, QStringLiteral("falha do teste"), QStringLiteral("Teste"));
    });
    for (int tique = 0; tique < 10; ++tique)
        ciclo->TimerAutomacao_Timer();
    EXPECT_EQ(linhasDe("C5"), 0);
    EXPECT_EQ(caixa.ponteiro(), 0);
    EXPECT_EQ(contadorGuardado(), 999);
    EXPECT_EQ(valor(QStringLiteral("SELECT COALESCE(Qt_AbastecimentosPerdidos, 0) AS v FROM AutomacaoBomba")).paraLong(), 0);
    ASSERT_EQ(painel.log.size(), 1) << painel.log.join(u'\n').toStdString();
    EXPECT_TRUE(painel.log.front().contains(QStringLiteral("FALHA DO TESTE"))) << painel.log.front().toStdString();

    ciclo->TimerAutomacao_Timer();
    ciclo->TimerAutomacao_Timer();
    PontoDeParada::instalarAcao({});
    EXPECT_EQ(linhasDe("C5"), 1);
    EXPECT_EQ(valor(aposAsOito("C5", "Tp_OrigemRegistro")).paraLong(), Tp_OrigemRegistroPerdido);
    EXPECT_EQ(linhasDe("45"), 1);
    EXPECT_EQ(caixa.ponteiro(), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT COALESCE(Qt_AbastecimentosPerdidos, 0) AS v FROM AutomacaoBomba")).paraLong(), 1);
    EXPECT_EQ(arquivoDoDia(GravadorDeLogDoGerenciador::sufixoErroAutomacao).count(QStringLiteral("Abastecimento perdido")),
              1);
}

// The record given up after its tries, answered with the same bad check
// value every time or with its first amount digit spoiled (R$ 1.095,56 read
// for 95,56, or half its litres), with totaliser-gap rows on and off: one
// pending row of nozzle 5
// for the lost litres, its figures the record's until the nozzle's next clean
// record measures them by its totaliser, and never a second row for them; sold
// by hand (before or after that record) it is stored once, leaves the pending
// list, and the day's totaliser sequence and its fuel items' dispensings pass.
struct Perda {
    CaixaSimulada::Falha falha;
    bool gerarDasDiferencas;
    bool vendidoAntes;
    double totalLido;
    // The row then altered as a record read with half its litres would have
    // left it, so the nozzle's next record finds the totaliser further on.
    bool lidoAMenos = false;
};

class PerdidoVendidoAMao : public CicloNoBanco, public ::testing::WithParamInterface<Perda> {
protected:
    // The pending list the till shows for pump 5: each row's code and amount.
    QList<std::pair<int32_t, double>> pendentes()
    {
        BOBomba bomba;
        bomba.setObBOSistema(outra);
        bomba.ObVO().Cd_PessoaUsuaria = 1;
        bomba.ObVO().Cd_Bomba = 5;
        db::Recordset rs = bomba.Rs_AbastecimentosPendentes(bomba.ObVO());
        QList<std::pair<int32_t, double>> lista;
        for (; !rs.Eof(); rs.MoveNext())
            lista.append({rs.valor(QStringLiteral("Cd_Abastecimento")).paraLong(),
                          rs.valor(QStringLiteral("Vl_Total")).paraDouble()});
        return lista;
    }
    // Sold as the till writes a fuel item off its dispensing.
    void vender(int32_t codigo, int item)
    {
        executarNaOutra(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                       "Dt_Emissao) VALUES (1, 1, %1, '2026-12-16')")
                            .arg(item));
        executarNaOutra(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                       "Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Cd_Abastecimento) SELECT 1, 1, %1, "
                                       "'2026-12-16', 1, 10, Qt_Litros, Cd_Abastecimento FROM Abastecimento "
                                       "WHERE Cd_Abastecimento = %2")
                            .arg(item)
                            .arg(codigo));
        BOAbastecimento abastecimento;
        abastecimento.setObBOSistema(outra);
        abastecimento.ObVO().Cd_PessoaUsuaria = 1;
        abastecimento.ObVO().Cd_Abastecimento = codigo;
        abastecimento.BaixarAbastecimento();
        EXPECT_TRUE(abastecimento.ConferirBaixa());
    }
};

TEST_P(PerdidoVendidoAMao, UmaLinhaPendenteVendidaUmaVez)
{
    const Perda& caso = GetParam();
    executarNaOutra(QStringLiteral("UPDATE AutomacaoBomba SET Ic_GerarAbastecimentoDasDiferencasDeEncerrante = %1")
                        .arg(caso.gerarDasDiferencas ? 1 : 0));
    executarNaOutra(QStringLiteral("UPDATE Produto SET Fl_VendBomba = 1"));
    executarNaOutra(QStringLiteral("UPDATE Abastecimento SET Ic_Baixado = 1"));
    ligar();
    abastecer("C5", 1593);
    abastecer("45", 200, 1);
    caixa.injetar(caso.falha, 10);
    for (int tique = 0; tique < 11; ++tique)
        ciclo->TimerAutomacao_Timer();
    EXPECT_EQ(linhasDe("45"), 1);
    const auto lista = pendentes();
    QStringList mostrada;
    for (const auto& [codigo, total] : lista)
        mostrada << QStringLiteral("%1: R$ %2").arg(codigo).arg(total, 0, 'f', 2);
    RecordProperty("pendentes da bomba 5", mostrada.join(QStringLiteral("; ")).toStdString());
    ASSERT_EQ(lista.size(), 1);
    const int32_t perdido = lista.front().first;
    EXPECT_DOUBLE_EQ(lista.front().second, caso.totalLido);
    EXPECT_EQ(valor(aposAsOito("C5", "Tp_OrigemRegistro")).paraLong(), Tp_OrigemRegistroPerdido);
    if (caso.lidoAMenos)
        executarNaOutra(QStringLiteral("UPDATE Abastecimento SET Vl_Total = 47.78, Qt_Litros = 7.96466, "
                                       "Qt_LitrosAutomacao = 7.96, No_EncerranteFechamento = 1007.96 "
                                       "WHERE Cd_Abastecimento = %1")
                            .arg(perdido));
    if (caso.vendidoAntes)
        vender(perdido, 1);

    abastecer("C5", 200, 2);
    ciclo->TimerAutomacao_Timer();
    EXPECT_EQ(linhasDe("C5"), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) AS v FROM Abastecimento WHERE Tp_OrigemRegistro = %1")
                        .arg(Tp_OrigemRegistroGerado))
                  .paraLong(),
              0);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT Vl_Total AS v FROM Abastecimento WHERE Cd_Abastecimento = %1")
                               .arg(perdido))
                         .paraDouble(),
                     95.56);
    EXPECT_NEAR(valor(QStringLiteral("SELECT No_EncerranteFechamento AS v FROM Abastecimento WHERE Cd_Abastecimento = %1")
                          .arg(perdido))
                    .paraDouble(),
                1015.93, 0.005);
    if (!caso.vendidoAntes)
        vender(perdido, 1);
    const auto depois = pendentes();
    ASSERT_EQ(depois.size(), 1);
    EXPECT_NE(depois.front().first, perdido);
    EXPECT_DOUBLE_EQ(depois.front().second, 12.0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) AS v FROM ItemCupomFiscal WHERE Cd_Abastecimento = %1").arg(perdido))
                  .paraLong(),
              1);

    // What the run left, in its report (--gtest_output), to be read by a person.
    RecordProperty("perdido",
                   QStringLiteral("Cd_Abastecimento %1 Tp_OrigemRegistro %2 Ic_Baixado %3 Qt_Litros %4 Vl_Total %5 "
                                  "No_EncerranteFechamento %6")
                       .arg(perdido)
                       .arg(valor(QStringLiteral("SELECT Tp_OrigemRegistro AS v FROM Abastecimento WHERE "
                                                 "Cd_Abastecimento = %1").arg(perdido)).paraLong())
                       .arg(valor(QStringLiteral("SELECT Ic_Baixado AS v FROM Abastecimento WHERE Cd_Abastecimento = %1")
                                      .arg(perdido)).paraLong())
                       .arg(valor(QStringLiteral("SELECT Qt_Litros AS v FROM Abastecimento WHERE Cd_Abastecimento = %1")
                                      .arg(perdido)).paraDouble())
                       .arg(valor(QStringLiteral("SELECT Vl_Total AS v FROM Abastecimento WHERE Cd_Abastecimento = %1")
                                      .arg(perdido)).paraDouble())
                       .arg(valor(QStringLiteral("SELECT No_EncerranteFechamento AS v FROM Abastecimento WHERE "
                                                 "Cd_Abastecimento = %1").arg(perdido)).paraDouble())
                       .toStdString());
    RecordProperty("log", arquivoDoDia(GravadorDeLogDoGerenciador::sufixoErroAutomacao).toStdString());
    BOFecDiario fechamento;
    fechamento.setObBOSistema(outra);
    fechamento.ObVO().Cd_PessoaUsuaria = 1;
    fechamento.ObVO().Dt_FecDiario = Data::civil(QDate(2026, 12, 16));
    QString sequencia;
    EXPECT_TRUE(fechamento.VerificarSequenciaDeAbastecimentos(sequencia)) << sequencia.toStdString();
    QString semAbastecimento;
    EXPECT_TRUE(fechamento.VerificarItemCupomFiscalCombustivelSemAbastecimentoCorrespondente(semAbastecimento))
        << semAbastecimento.toStdString();
    RecordProperty("passos 5 e 7", (QStringLiteral("[") + sequencia + QStringLiteral("] [") + semAbastecimento
                                    + QStringLiteral("]"))
                                       .toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Faltas, PerdidoVendidoAMao,
    ::testing::Values(Perda{CaixaSimulada::Falha::CheckErrado, true, false, 95.56},
                      Perda{CaixaSimulada::Falha::CheckErrado, false, false, 95.56},
                      Perda{CaixaSimulada::Falha::CheckErrado, true, true, 95.56},
                      Perda{CaixaSimulada::Falha::CheckErrado, true, false, 95.56, true},
                      Perda{CaixaSimulada::Falha::DigitoErrado, true, false, 1095.56},
                      Perda{CaixaSimulada::Falha::DigitoErrado, false, false, 1095.56}));

// The line breaks on the pointer's move after the record was given up: the
// box hands the same record again, and at the end of its next ten tries it
// is moved past without being counted, told or made pending a second time;
// the record behind it is stored.
TEST_F(Gravacao, RegistroPerdidoComALinhaInterrompidaContadoUmaVez)
{
    ligar();
    abastecer("C5", 1593);
    abastecer("45", 200, 1);
    caixa.injetar(CaixaSimulada::Falha::CheckErrado, 2 * 10);
    quebrarEm = ponteiro;
    const auto perdidos = [&] {
        return valor(QStringLiteral("SELECT COALESCE(Qt_AbastecimentosPerdidos, 0) AS v FROM AutomacaoBomba")).paraLong();
    };
    for (int tique = 0; tique < 10; ++tique)
        ciclo->TimerAutomacao_Timer();
    EXPECT_TRUE(quebrarEm.isEmpty());
    EXPECT_EQ(caixa.ponteiro(), 0);
    EXPECT_EQ(perdidos(), 1);
    for (int tique = 0; tique < 11; ++tique)
        ciclo->TimerAutomacao_Timer();
    EXPECT_EQ(caixa.ponteiro(), 2);
    EXPECT_EQ(perdidos(), 1);
    EXPECT_EQ(contadorGuardado(), 1);
    EXPECT_EQ(linhasDe("C5"), 1);
    EXPECT_EQ(linhasDe("45"), 1);
    const QString registro = arquivoDoDia(GravadorDeLogDoGerenciador::sufixoErroAutomacao);
    EXPECT_EQ(registro.count(QStringLiteral("Abastecimento perdido")), 1) << registro.toStdString();
    EXPECT_EQ(painel.log.filter(QStringLiteral("ABASTECIMENTO PERDIDO")).size(), 1) << painel.log.join(u'\n').toStdString();
}

// While the database cannot be reached the cycle goes on ticking: the outage
// is logged when it starts and when it ends, with its length, and the
// dispensing the box kept meanwhile is stored once it is back.
TEST_F(Gravacao, BancoForaDoArUmRegistroNaQuedaEOutroNaVolta)
{
    ligar();
    ciclo->TimerAutomacao_Timer();
    auto queda = std::make_unique<teste::ConexaoDeTeste>();
    teste::ConexaoDeTeste& conexao = *queda;
    conexao.falhasGenericasPendentes = 1000000;
    sistema.ObVO().setConnectionDb(std::move(queda));
    abastecer("05", 417);
    for (int segundo = 0; segundo < 60; ++segundo) {
        relogio.avancar(1000);
        ciclo->TimerAutomacao_Timer();
        EXPECT_TRUE(painel.timer);
    }
    EXPECT_EQ(linhasDe("05"), 0);
    conexao.falhasGenericasPendentes = 0;
    relogio.avancar(1000);
    ciclo->TimerAutomacao_Timer();
    ciclo->TimerAutomacao_Timer();
    EXPECT_EQ(linhasDe("05"), 1);
    const QString registros = arquivoDoDia(GravadorDeLogDoGerenciador::sufixoErros);
    EXPECT_EQ(registros.count(QStringLiteral("Data....:")), 2) << registros.toStdString();
    EXPECT_TRUE(registros.contains(QStringLiteral("Banco de dados fora do alcance"))) << registros.toStdString();
    const QRegularExpressionMatch volta =
        QRegularExpression(QStringLiteral("Erro....:0-Banco de dados de volta após (\\d+) segundo")).match(registros);
    ASSERT_TRUE(volta.hasMatch()) << registros.toStdString();
    EXPECT_GE(volta.captured(1).toInt(), 60);
    EXPECT_EQ(painel.log.size(), 2) << painel.log.join(u'\n').toStdString();
}

// A tick delivered while one runs (message processing inside it) is refused:
// the box is asked once.
TEST_F(Gravacao, TiqueDentroDeTiqueRecusado)
{
    ligar();
    abastecer("05", 417);
    relogio.aoCeder = [this] { ciclo->TimerAutomacao_Timer(); };
    ciclo->TimerAutomacao_Timer();
    EXPECT_EQ(vezesNoDiario(QStringLiteral("(&A)")), 1);
    EXPECT_EQ(linhasDe("05"), 1);
}

// With no box model in the settings the first tick says so once and the
// cycle stays stopped, its connection closed.
TEST_F(Gravacao, SemModeloDesabilita)
{
    executarNaOutra(QStringLiteral("UPDATE AutomacaoBomba SET Cd_ModeloAutomacaoBombas = 0"));
    ciclo = std::make_unique<CicloAutomacao>(sistema, painel, QStringLiteral("Hidrax"), QStringLiteral("Vexo Hidrax"));
    EXPECT_EQ(ciclo->IniciarAutomacao(), nullptr);
    mensagens.esperar({QStringLiteral("O gerenciador de automação será desabilitado porque não foi configurado o "
                                      "modelo de automação"),
                       QStringLiteral("Automação desabilitada"), vbOKOnly, vbExclamation},
                      vbOK);
    painel.timer = true;
    ciclo->TimerAutomacao_Timer();
    EXPECT_FALSE(painel.timer);
    EXPECT_EQ(sistema.ObVO().ConnectionDb().State(), db::adStateClosed);
    EXPECT_EQ(mensagens.pendentes(), 0u);
}

// A totaliser gap above half a litre before a dispensing becomes a
// generated cash dispensing of its own, one second after the nozzle's last,
// when the settings ask for it; the dispensing itself follows it.
struct Diferenca {
    const char* nome;
    double encerranteAnterior;
    bool gerar;
    const char* litrosGerados;  // nullptr: none generated
};

class DiferencaDeEncerrante : public CicloNoBanco, public ::testing::WithParamInterface<Diferenca> {};

TEST_P(DiferencaDeEncerrante, ViraAbastecimentoGerado)
{
    const Diferenca& caso = GetParam();
    executarNaOutra(QStringLiteral("UPDATE Abastecimento SET No_EncerranteFechamento = %1 "
                                   "WHERE De_EnderecoLogicoBico = '05'")
                        .arg(caso.encerranteAnterior, 0, 'f', 2));
    executarNaOutra(QStringLiteral("UPDATE AutomacaoBomba SET Ic_GerarAbastecimentoDasDiferencasDeEncerrante = %1")
                        .arg(caso.gerar ? 1 : 0));
    ligar();
    abastecer("05", 417);
    ciclo->TimerAutomacao_Timer();
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM Abastecimento WHERE De_EnderecoLogicoBico = '05' "
                           "AND Dt_Termino > '2026-12-16 08:00:00' ORDER BY Dt_Termino"),
            &outra->ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
    if (caso.litrosGerados) {
        ASSERT_FALSE(rs.Eof());
        EXPECT_EQ(rs.valor(QStringLiteral("Tp_OrigemRegistro")).paraLong(), Tp_OrigemRegistroGerado);
        EXPECT_EQ(rs.valor(QStringLiteral("Dt_Termino")).paraData(), Data::civil(QDate(2026, 12, 16), QTime(8, 0, 1)));
        EXPECT_EQ(rs.valor(QStringLiteral("No_TipoPagamento")).paraLong(), PagamentoDinheiro);
        EXPECT_EQ(rs.valor(QStringLiteral("Vl_Preco")).paraCurrency(), Currency::deInteiro(5));
        EXPECT_EQ(QString::number(rs.valor(QStringLiteral("No_EncerranteFechamento")).paraDouble() -
                                      caso.encerranteAnterior, 'f', 2),
                  QLatin1String(caso.litrosGerados));
        rs.MoveNext();
    }
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.valor(QStringLiteral("Tp_OrigemRegistro")).paraLong(), Tp_OrigemRegistroAutomacao);
    EXPECT_DOUBLE_EQ(rs.valor(QStringLiteral("No_EncerranteFechamento")).paraDouble(), 1004.17);
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_TRUE(painel.log.isEmpty()) << painel.log.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Encerrantes, DiferencaDeEncerrante,
                         ::testing::Values(Diferenca{"meioLitro", 999.5, true, nullptr},
                                           Diferenca{"acimaDeMeio", 999.49, true, "0.51"},
                                           Diferenca{"semGerar", 990, false, nullptr}),
                         [](const auto& info) { return std::string(info.param.nome); });

// Each arrival works on the nozzle as its row stands then: a shift and a
// totaliser gap another station stored between two dispensings reach both
// the generated dispensing and the recorded one.
TEST_F(Gravacao, BicoAlteradoEntreChegadasVistoNaSeguinte)
{
    executarNaOutra(QStringLiteral("UPDATE AutomacaoBomba SET Ic_GerarAbastecimentoDasDiferencasDeEncerrante = 1"));
    ligar();
    abastecer("05", 417);
    ciclo->TimerAutomacao_Timer();
    patio::caixa([this](const QString& sql) { executarNaOutra(sql); }, 8, 50);
    executarNaOutra(QStringLiteral("UPDATE Bomba SET Cd_Caixa = 8 WHERE De_EnderecoLogicoBico = '05'"));
    executarNaOutra(QStringLiteral("UPDATE Abastecimento SET No_EncerranteFechamento = 1002.17 "
                                   "WHERE De_EnderecoLogicoBico = '05' AND Dt_Termino > '2026-12-16 08:00:00'"));
    abastecer("05", 200, 1);
    ciclo->TimerAutomacao_Timer();

    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT Tp_OrigemRegistro, Cd_Caixa, No_EncerranteFechamento FROM Abastecimento "
                           "WHERE De_EnderecoLogicoBico = '05' AND Dt_Termino > '2026-12-16 09:00:00' "
                           "ORDER BY Dt_Termino"),
            &outra->ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
    for (const int origem : {Tp_OrigemRegistroGerado, Tp_OrigemRegistroAutomacao}) {
        ASSERT_FALSE(rs.Eof());
        EXPECT_EQ(rs.valor(QStringLiteral("Tp_OrigemRegistro")).paraLong(), origem);
        EXPECT_EQ(rs.valor(QStringLiteral("Cd_Caixa")).paraLong(), 8);
        rs.MoveNext();
    }
    EXPECT_TRUE(rs.Eof());
    EXPECT_DOUBLE_EQ(
        valor(QStringLiteral("SELECT No_UltEncerrante AS v FROM Bomba WHERE De_EnderecoLogicoBico = '05'")).paraDouble(),
        1006.17);
    EXPECT_TRUE(painel.log.isEmpty()) << painel.log.join(u'\n').toStdString();
}

// A nozzle whose row no longer passes the nozzle's rules (here another
// station cleared its computer for automatic settlement) refuses the
// totaliser's write: nothing of the arrival is kept and the box keeps it.
TEST_F(Gravacao, BicoQueNaoPassaNasRegrasNaoGravaOAbastecimento)
{
    executarNaOutra(QStringLiteral("UPDATE Bomba SET Nm_ComputadorBaixaAutomatica = '' "
                                   "WHERE De_EnderecoLogicoBico = '05'"));
    ligar();
    abastecer("05", 417);
    ciclo->TimerAutomacao_Timer();
    EXPECT_EQ(linhasDe("05"), 0);
    EXPECT_EQ(caixa.ponteiro(), 0);
    EXPECT_EQ(contadorGuardado(), 999);
    ASSERT_EQ(painel.log.size(), 1);
    EXPECT_TRUE(painel.log.front().contains(QStringLiteral("computador para baixa autom"), Qt::CaseInsensitive))
        << painel.log.front().toStdString();
}

// Another station named another computer the automation manager: this one
// stores nothing of the record, which stays at the box, and the settings it
// holds stay as that station left them.
TEST_F(Gravacao, OutroComputadorGerenciadorNadaGrava)
{
    ligar();
    executarNaOutra(QStringLiteral("UPDATE AutomacaoBomba SET Nm_ComputadorAutomacao = 'PISTA'"));
    abastecer("05", 417);
    ciclo->TimerAutomacao_Timer();
    EXPECT_EQ(linhasDe("05"), 0);
    EXPECT_EQ(caixa.ponteiro(), 0);
    EXPECT_EQ(contadorGuardado(), 999);
    EXPECT_EQ(valor(QStringLiteral("SELECT Nm_ComputadorAutomacao AS v FROM AutomacaoBomba")).paraString(),
              QStringLiteral("PISTA"));
    ASSERT_FALSE(painel.log.isEmpty());
    EXPECT_TRUE(painel.log.front().contains(QStringLiteral("configurado como sendo o gerenciador"), Qt::CaseInsensitive))
        << painel.log.front().toStdString();
}

// A record of an address no nozzle has fails each cycle with one error entry
// and stays at the box.
TEST_F(Gravacao, EnderecoSemBicoFicaNaCaixa)
{
    ligar();
    abastecer("77", 417);
    ciclo->TimerAutomacao_Timer();
    ciclo->TimerAutomacao_Timer();
    EXPECT_EQ(linhasDe("77"), 0);
    EXPECT_EQ(caixa.ponteiro(), 0);
    EXPECT_EQ(contadorGuardado(), 999);
    EXPECT_EQ(painel.log.size(), 2);
    EXPECT_TRUE(arquivoDoDia(GravadorDeLogDoGerenciador::sufixoErros)
                    .contains(QStringLiteral(", Principal.mObBOAutomacaoCBC04_ChegouAbastecimento\r\n")));
}

}  // namespace

#include "DiaTrabalhadoDeTeste.h"

#include "BOFecDiario.h"
#include "Erro.h"
#include "ErroLancado.h"

namespace {

class FechamentoDoDiaTest : public DiaTrabalhadoDeTeste {};

const QString todosPassaram = QStringLiteral("1:P 2:P 3:P 4:P 5:P 6:P 7:P 8:P 9:P 10:P 11:P 12:P 13:P 14:P 15:P 16:P");

TEST_F(FechamentoDoDiaTest, DiaTrabalhadoFechaInteiro)
{
    QString texto;
    QStringList relatos;
    EXPECT_TRUE(fechar(sistema, texto, &relatos)) << texto.toStdString();
    EXPECT_EQ(relatos.join(QLatin1Char(' ')), todosPassaram);
    EXPECT_EQ(texto.toStdString(), "Realizado com sucesso!");
    EXPECT_EQ(registros(), QStringList{QStringLiteral("31/03/2027 Realizado com sucesso!")});
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_SalAtuProIns + Vl_InsRecDia + Vl_NovInsDia + Vl_ProvInsDia + "
                                 "Vl_SalAntProIns + Vl_JurosRec + Vl_PagCob + Vl_AcrFat + Vl_DesFat + Vl_CobFat + "
                                 "Vl_CobDig + Vl_SalAntCob + Vl_CupomFat + Vl_CupomDig + Vl_SalAntCupom AS v FROM FecDiario"))
                  .paraDouble(),
              0.0);
    EXPECT_EQ(ultimoFechamento(), dia(31));
    EXPECT_EQ(postagens().join(QLatin1Char('|')).toStdString(), postagensDoDia().toStdString());
    EXPECT_EQ(marco().join(QLatin1Char('|')).toStdString(), marcoDoDia().toStdString());
    // The cancelled coupon's item stays without a ledger entry; the fuel's
    // book and ledger meet through the month-end adjustment.
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM ItemCupomFiscal WHERE No_CupomFiscal = 9 AND "
                                 "Cd_LancamentoCardex IS NULL")).paraLong(), 1);
    EXPECT_EQ(linhas(QStringLiteral("SELECT No_Tipo, Qt_Unidade FROM Cardex WHERE Nm_Doc = 'AJ.KARDEX LMC'"))
                  .join(QLatin1Char('|')).toStdString(), "14 0,5");
}

// The oil sold on the day without a margin account stops the closing at the
// result with the product named and what to fill in; nothing of the run
// stays and the day is open; once the account is given, the same closing
// closes the day.
TEST_F(FechamentoDoDiaTest, ProdutoSemContaDeMargemParaNoResultadoEFechaDepoisDeInformada)
{
    executar(QStringLiteral("UPDATE Produto SET Cd_ContaMargemContribuicao = NULL WHERE Cd_Produto = 20"));
    const QStringList antes = estadoDoDia();
    QString texto;
    QStringList relatos;
    const Erro e = teste::erroDe([&] { fechar(sistema, texto, &relatos); });
    EXPECT_EQ(e.numero(), ErroNumero::UsoInvalidoDeNull);
    EXPECT_EQ(e.descricao().toStdString(),
              "O produto OLEO 1L, vendido no dia, não tem conta margem contribuição: informe a \"Conta Margem "
              "Contrib.\" do produto em Cadastro › Produto / Serviço e feche o dia novamente.");
    EXPECT_EQ(relatos.join(QLatin1Char(' ')).toStdString(), todosPassaram.section(u' ', 0, 13).toStdString())
        << "the steps before the result passed";
    EXPECT_EQ(ultimoFechamento(), dia(30));
    EXPECT_EQ(estadoDoDia().join(u'\n').toStdString(), antes.join(u'\n').toStdString());

    executar(QStringLiteral("UPDATE Produto SET Cd_ContaMargemContribuicao = 202 WHERE Cd_Produto = 20"));
    EXPECT_TRUE(fechar(sistema, texto)) << texto.toStdString();
    EXPECT_EQ(ultimoFechamento(), dia(31));
    EXPECT_EQ(postagens().join(QLatin1Char('|')).toStdString(), postagensDoDia().toStdString());
}

}  // namespace

namespace {

struct DiaEstragado {
    const char* nome;
    QStringList comandos;
    bool ignorarEncerrantes;
    const char* falhos;  // the failed steps, "n:F"
    QString texto;       // the record's text
};

const QString passo1 = QStringLiteral("Erro no procedimento que Confere o total de cupons com a soma dos itens\r\n");
const QString cupom2 = QStringLiteral("000.002 emitido em:31/03/2027 no ECF:1. Valor total do cupom:589,90");
const QString cupom3 = QStringLiteral("000.003 emitido em:31/03/2027 no ECF:1. Valor total do cupom:1.179,80");

const DiaEstragado estragos[] = {
    // The printer's totals cannot agree with a coupon whose items do not:
    // the map takes its discount off the items' shares, and so differs from
    // the coupons' sales by it.
    {"DescontoDeTresCentavosFalha", {"UPDATE CupomFiscal SET Vl_DescontoCF = 0.03 WHERE No_CupomFiscal = 2"}, false,
     "1:F 8:F",
     passo1 + "Encontrado divergência entre o cupom:" + cupom2 +
         " valor encontrado através da soma dos itens:589,90;\r\r\n\r\nErro no procedimento que Verifica seqüência "
         "de vendas com GT dos ECFs\r\nEncontrado inconsistência entre os valores das venda no arquivo dos cupons "
         "fiscais e mapa resumo, conforme segue:\r\r\n1) O valor das vendas esta divergente: no arquivo de mapa resumo "
         "é 7.138,77 no arquivo de cupom fiscal é 7.138,80 diferença -0,03. "},
    {"CupomQuitadoSemRecebimentosEDoisPassosFalhos", {"DELETE FROM RecebimentoCupom WHERE No_CupomFiscal = 3"}, false,
     "9:F 10:F",
     "Erro no procedimento que Confere recebimento e troco\r\nEncontrado divergência nos recebimentos do cupom:" + cupom3 +
         " valor encontrado através da soma dos recebimentos:0,00;Encontrado recebimento:000.002 sem cupom\r"
         "\r\n\r\nErro no procedimento que Verifica recebimentos sem cupom correspondente\r\n"
         "Encontrado recebimento:000.002 sem cupom\r"},
    {"NotaDeEntradaNaoConcluida", {"UPDATE NotaEntrada SET Ic_Concluido = 0, Cd_Fornecedor = 9"}, false, "12:F",
     "Erro no procedimento que Verifica se toda nota de entrada foi concluída\r\n"
     "A nota fiscal de entrada número:4567, fornecedor:9 não foi concluída; "},
    {"CaixaNaoConferido", {"UPDATE Caixa SET Cd_Situacao = 1 WHERE Cd_Caixa = 2"}, false, "13:F",
     "Erro no procedimento que Verifica se todo caixa foi conferido\r\n"
     "Caixa do Funcionário:6, Sequencial:2 não foi conferido; "},
    {"EncerranteForaDaSequencia",
     {"UPDATE Abastecimento SET No_EncerranteFechamento = 10251.5 WHERE Cd_Abastecimento = 4"}, false, "5:F",
     "Erro no procedimento que Confere seqüência de abastecimentos\r\nDiferença de -1,5 antes do abastecimento 4 "
     "bico:1, \rDiferença de 1,5 antes do abastecimento 6 bico:1"},
    // The day before ends at another grand total: the day's map has a warning.
    {"MapaQueNaoSePodeFazer", {"UPDATE MapaResumoECF SET Vl_GTotalFinal = 999"}, false, "8:F",
     "Erro no procedimento que Verifica seqüência de vendas com GT dos ECFs\r\nNão foi possível gerar o mapa resumo "
     "automaticamente, faça inclusão e tente novamente"},
    {"EncerranteUmLitroForaPassa",
     {"UPDATE Abastecimento SET No_EncerranteFechamento = 10251 WHERE Cd_Abastecimento = 4"}, false, "",
     "Realizado com sucesso!"},
    // Coupon 3's 200 l written off against coupon 2's 100 l dispensing.
    {"AbastecimentoBaixadoDuasVezes", {"UPDATE ItemCupomFiscal SET Cd_Abastecimento = 1 WHERE No_CupomFiscal = 3"}, false,
     "6:F 11:F",
     "Erro no procedimento que Verifica baixa de abastecimento em duplicidade\r\nO abastecimento :1 foi baixado em "
     "duplicidade, solicite orientação ao suporte técnico.\r\n\r\nErro no procedimento que Verifica quantidade "
     "baixada em item de cupom e abastecimento\r\nEncontrado divergência baixa do abastecimento:1, quantidade do "
     "abastecimento:100,0 quantidade baixado:200,0;"},
    // A coupon whose items have no unit price adds up to 0.
    {"ItemSemPreco", {"UPDATE ItemCupomFiscal SET Vl_UnitVenda = NULL WHERE No_CupomFiscal = 2"}, false, "1:F 8:F",
     passo1 + "Encontrado divergência entre o cupom:" + cupom2 +
         " valor encontrado através da soma dos itens:0,00;\r\r\n\r\nErro no procedimento que Verifica seqüência "
         "de vendas com GT dos ECFs\r\nNão foi possível gerar o mapa resumo automaticamente, faça inclusão e tente "
         "novamente"},
    // A Null running stock is not rewritten, so the newest row's check
    // fails, without a text; one before the open days leaves the product
    // without a start, without a text too.
    {"EstoqueDoKardexNuloNosDiasAbertos",
     {"UPDATE Cardex SET Qt_Estoque = NULL, Vl_CustoMedio = NULL WHERE Dt_Emissao >= '2027-03-30 00:00:00'"}, false,
     "14:F", "Erro no procedimento que Atualiza estoque de kardex\r\n"},
    {"EstoqueDoKardexNuloAntesDosDiasAbertos",
     {"UPDATE Cardex SET Qt_Estoque = NULL WHERE Dt_Emissao < '2027-03-30 00:00:00'"}, false, "14:F",
     "Erro no procedimento que Atualiza estoque de kardex\r\n"},
    {"EncerranteForaDaSequenciaIgnorado",
     {"UPDATE Abastecimento SET No_EncerranteFechamento = 10251.5 WHERE Cd_Abastecimento = 4"}, true, "",
     "Realizado com sucesso!"},
};

class DiaEstragadoTest : public DiaTrabalhadoDeTeste, public testing::WithParamInterface<DiaEstragado> {};

void PrintTo(const DiaEstragado& d, std::ostream* saida) { *saida << d.nome; }

// One fault per row: its step fails with its report in the record's text,
// the later steps still run, the record is saved and the last closed day
// stays, unless nothing failed.
TEST_P(DiaEstragadoTest, PassoFalhoRelatadoEDiaNaoFechado)
{
    const DiaEstragado& caso = GetParam();
    for (const QString& comando : caso.comandos)
        executar(comando);
    QString texto;
    QStringList relatos;
    const bool passou = fechar(sistema, texto, &relatos, caso.ignorarEncerrantes);
    QStringList falhos = relatos.filter(QStringLiteral(":F"));
    EXPECT_EQ(falhos.join(QLatin1Char(' ')).toStdString(), caso.falhos) << texto.toStdString();
    EXPECT_EQ(relatos.size(), 16);
    EXPECT_EQ(passou, falhos.isEmpty());
    if (!caso.texto.isEmpty()) {
        EXPECT_EQ(texto.toStdString(), caso.texto.toStdString());
    }
    EXPECT_EQ(registros().join(QLatin1Char('|')).toStdString(), ("31/03/2027 " + texto).toStdString());
    EXPECT_EQ(ultimoFechamento(), passou ? dia(31) : dia(30));
}

INSTANTIATE_TEST_SUITE_P(Estragos, DiaEstragadoTest, testing::ValuesIn(estragos),
                         [](const testing::TestParamInfo<DiaEstragado>& i) { return std::string(i.param.nome); });

}  // namespace

namespace {

class FechamentoInteiroTest : public DiaTrabalhadoDeTeste {};

// Stopped before its last step, the day is open whole: not a map, a
// repair, a ledger row or a posting of the run is left.
TEST_F(FechamentoInteiroTest, ParadoAntesDoRegistroNadaFica)
{
    for (int ultimo : {1, 9, 15, 16}) {
        const QStringList antes = estadoDoDia();
        FechamentoDoDia run(sistema);
        QList<int> iniciados;
        run.aoIniciarPasso = [&](int n) { iniciados << n; };
        int perguntas = 0;
        run.deveParar = [&] { return ++perguntas == ultimo; };
        QString texto;
        EXPECT_FALSE(run.fecharDia(dia(31), false, texto));
        EXPECT_EQ(iniciados.isEmpty() ? 0 : iniciados.last(), ultimo - 1);
        EXPECT_EQ(estadoDoDia().join(QLatin1Char('\n')).toStdString(), antes.join(QLatin1Char('\n')).toStdString()) << ultimo;
    }
}

// With no screen holding it, the run opens the connection for the day,
// every step works on it, and it is closed after the day.
TEST_F(FechamentoInteiroTest, UmaConexaoParaODia)
{
    sistema.FecharConexao(QStringLiteral("Tela"));
    FechamentoDoDia run(sistema);
    QStringList donos;
    run.aoIniciarPasso = [&](int) { donos << sistema.ObVO().Nm_MetodoAbriuConexao; };
    QString texto;
    const bool passou = run.fecharDia(dia(31), false, texto);
    const QString depois = sistema.ObVO().Nm_MetodoAbriuConexao;
    sistema.AbrirConexao(QStringLiteral("Tela"));
    EXPECT_TRUE(passou) << texto.toStdString();
    EXPECT_EQ(donos.size(), 16);
    EXPECT_EQ(donos.filter(QStringLiteral("FechamentoDoDia.fecharDia")).size(), 16);
    EXPECT_TRUE(depois.isEmpty()) << depois.toStdString();
}

TEST_F(FechamentoInteiroTest, DiaJaFechadoRecusadoAntesDoPrimeiroPasso)
{
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1").arg(sql(31)));
    const QStringList antes = estadoDoDia();
    FechamentoDoDia run(sistema);
    bool iniciou = false;
    run.aoIniciarPasso = [&](int) { iniciou = true; };
    QString texto;
    const Erro e = teste::erroDe([&] { run.fecharDia(dia(31), false, texto); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_EQ(e.descricao().toStdString(), "O movimento desse dia foi fechado, operação não permitida.");
    EXPECT_FALSE(iniciou);
    EXPECT_EQ(estadoDoDia().join(QLatin1Char('\n')).toStdString(), antes.join(QLatin1Char('\n')).toStdString());
}

// Re-opened, the day keeps its row with the text of success and the last
// closed day goes back; closed again it gives the same postings and month.
TEST_F(FechamentoInteiroTest, ReabertoEFechadoDeNovoDaOMesmoDia)
{
    QString texto;
    ASSERT_TRUE(fechar(sistema, texto)) << texto.toStdString();
    const QStringList postadas = postagens();
    const QStringList mes = marco();
    const QStringList numeros = linhas(QStringLiteral("SELECT No_Lancamento FROM LanContaContabil ORDER BY No_Lancamento"));

    FechamentoDoDia(sistema).reabrirDia(dia(31));
    EXPECT_EQ(ultimoFechamento(), dia(30));
    EXPECT_EQ(registros(), QStringList{QStringLiteral("31/03/2027 Realizado com sucesso!")});

    ASSERT_TRUE(fechar(sistema, texto)) << texto.toStdString();
    EXPECT_EQ(postagens(), postadas);
    EXPECT_EQ(marco(), mes);
    EXPECT_NE(linhas(QStringLiteral("SELECT No_Lancamento FROM LanContaContabil ORDER BY No_Lancamento")), numeros);
    EXPECT_EQ(ultimoFechamento(), dia(31));
    EXPECT_EQ(registros().size(), 1);
}

}  // namespace

namespace {

class VerificacaoDoDiaTest : public DiaTrabalhadoDeTeste {};

// The verification runs steps 1 to 13 on the connection it holds for the
// whole run, and writes no record nor moves the last closed day.
TEST_F(VerificacaoDoDiaTest, TrezePassosNaConexaoDaVerificacao)
{
    executar(QStringLiteral("UPDATE Caixa SET Cd_Situacao = 1 WHERE Cd_Caixa = 2"));
    sistema.FecharConexao(QStringLiteral("Tela"));
    FechamentoDoDia run(sistema);
    QStringList relatos;
    QStringList donos;
    run.aoIniciarPasso = [&](int) { donos << sistema.ObVO().Nm_MetodoAbriuConexao; };
    run.aoTerminarPasso = [&](const RelatoDoPasso& r) {
        relatos << QStringLiteral("%1:%2").arg(r.numero).arg(r.desfecho == DesfechoDoPasso::Falhou ? 'F' : 'P');
    };
    QString texto;
    const bool passou = run.verificarDia(dia(31), texto);
    const bool fechada = sistema.ObVO().Nm_MetodoAbriuConexao.isEmpty();
    sistema.AbrirConexao(QStringLiteral("Tela"));
    EXPECT_FALSE(passou);
    EXPECT_TRUE(fechada);
    EXPECT_EQ(relatos.join(QLatin1Char(' ')).toStdString(), "1:P 2:P 3:P 4:P 5:P 6:P 7:P 8:P 9:P 10:P 11:P 12:P 13:F");
    EXPECT_EQ(donos.size(), 13);
    EXPECT_EQ(donos.filter(QStringLiteral("FechamentoDoDia.verificarDia")).size(), 13);
    EXPECT_EQ(texto.toStdString(), "Erro no procedimento que Verifica se todo caixa foi conferido\r\n"
                                   "Caixa do Funcionário:6, Sequencial:2 não foi conferido; ");
    EXPECT_TRUE(registros().isEmpty());
    EXPECT_EQ(ultimoFechamento(), dia(30));
}

// A company that sells no fuel skips the fuel steps, reported as not
// applying, and its grid has no fuel rows to show.
TEST_F(VerificacaoDoDiaTest, SemCombustivelOsPassosDeCombustivelNaoSeAplicam)
{
    executar(QStringLiteral("UPDATE AtividadeEconomica SET Ic_VendeCombustiveis = 0"));
    FechamentoDoDia run(sistema);
    EXPECT_FALSE(run.vendeCombustivel());
    QStringList naoAplicados;
    QList<int> iniciados;
    run.aoIniciarPasso = [&](int n) { iniciados << n; };
    run.aoTerminarPasso = [&](const RelatoDoPasso& r) {
        if (r.desfecho == DesfechoDoPasso::NaoSeAplica)
            naoAplicados << QString::number(r.numero);
    };
    QString texto;
    EXPECT_TRUE(run.verificarDia(dia(31), texto)) << texto.toStdString();
    EXPECT_EQ(naoAplicados.join(QLatin1Char(' ')).toStdString(), "5 6 7 11");
    EXPECT_FALSE(iniciados.contains(5));
    EXPECT_EQ(iniciados.size(), 9);
}

}  // namespace

namespace {

struct ErroDoDia {
    const char* nome;
    const char* comando;
    int32_t numero;
    int passo;
    const char* fonte;  // what the error's source ends with
};

const ErroDoDia errosDoDia[] = {
    {"ContaDePerdaZero", "UPDATE EmpresaUsuaria SET Cd_ContaPerdaEvaporacao = 0", ErroNumero::Validacao, 15,
     " -> BOFecDiario.IncluirVl_PerdaESobrasCombLanContaContabil -> BOFecDiario.ApurarResultado"},
    {"ProdutoSemContaDeMargem", "UPDATE Produto SET Cd_ContaMargemContribuicao = NULL", ErroNumero::UsoInvalidoDeNull,
     15, " -> BOFecDiario.IncluirVl_MargemContribuicaoContaContabil -> BOFecDiario.ApurarResultado"},
    {"DigitadoSemEncerrante",
     "UPDATE Abastecimento SET Tp_OrigemRegistro = 3, No_EncerranteFechamento = NULL WHERE Cd_Abastecimento = 4",
     ErroNumero::UsoInvalidoDeNull, 5,
     " -> DALFecDiario.CorrigeProblemaIntervaloNosAbastecimentosDigitados -> "
     "BOFecDiario.VerificarSequenciaDeAbastecimentos"},
};

class ErroDoDiaTest : public DiaTrabalhadoDeTeste, public testing::WithParamInterface<ErroDoDia> {};

void PrintTo(const ErroDoDia& e, std::ostream* saida) { *saida << e.nome; }

// An error raised by a step reaches the caller and takes the day back whole.
TEST_P(ErroDoDiaTest, ErroDeUmPassoDesfazODia)
{
    const ErroDoDia& caso = GetParam();
    executar(QString::fromUtf8(caso.comando));
    const QStringList antes = estadoDoDia();
    FechamentoDoDia run(sistema);
    QList<int> iniciados;
    run.aoIniciarPasso = [&](int n) { iniciados << n; };
    QString texto;
    const Erro e = teste::erroDe([&] { run.fecharDia(dia(31), false, texto); });
    EXPECT_EQ(e.numero(), caso.numero);
    EXPECT_TRUE(e.fonte().endsWith(QString::fromUtf8(caso.fonte))) << e.fonte().toStdString();
    EXPECT_EQ(iniciados.last(), caso.passo);
    EXPECT_EQ(estadoDoDia().join(QLatin1Char('\n')).toStdString(), antes.join(QLatin1Char('\n')).toStdString());
    EXPECT_FALSE(sistema.ObVO().ConnectionDb().emTransacao());
}

INSTANTIATE_TEST_SUITE_P(Erros, ErroDoDiaTest, testing::ValuesIn(errosDoDia),
                         [](const testing::TestParamInfo<ErroDoDia>& i) { return std::string(i.param.nome); });

}  // namespace

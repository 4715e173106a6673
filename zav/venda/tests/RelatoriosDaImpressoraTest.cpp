#include "ComandosFiscaisNoBanco.h"

#include "BOCaixa.h"
#include "EstadoECF.h"
#include "VOCaixa.h"

#include <algorithm>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

const QDate dia(2026, 12, 17);
const QString encerrantesAtuais = QStringLiteral("RELATORIO ENCERRANTES ATUAIS");
const Caixa trocaDeBobina{QStringLiteral("Troque a bobina e clique em 'Sim'."), QStringLiteral("Substituicao de bobina"),
                          vbYesNo, vbInformation, vbDefaultButton2};

// The printer's documents that are no sale, on the software printer, with
// the open shift 7 of the station handed to the commands.
class RelatoriosDaImpressora : public ComandosFiscaisNoBanco {
protected:
    void preparar() override
    {
        ComandosFiscaisNoBanco::preparar();
        turno.setObBOSistema(&sistema);
        turno.ObVO().Cd_PessoaUsuaria = 1;
        turno.ObVO().Cd_Caixa = 7;
        comandos->setObBOCaixa([this] { return &turno; });
        telaEm(Data::civil(dia, QTime(21, 0)));
    }
    int leiturasX() const { return int(ecf.funcoesChamadas().count(QStringLiteral("LeituraX"))); }
    void viasDaBobina(int vias)
    {
        executar(QStringLiteral("UPDATE ECF SET Qt_ViasBobinaECF = %1 WHERE No_Impressora = 1").arg(vias));
    }

    BOCaixa turno;
};

// No brings the question back; only Yes leads to the reading on the new
// roll, which still waits for the printer's pace after the first one.
TEST_F(RelatoriosDaImpressora, TrocaDeBobinaPerguntaAteOSim)
{
    ecf.limparChamadas();
    caixa.esperar(trocaDeBobina, vbNo);
    caixa.esperar(trocaDeBobina, vbNo);
    caixa.esperar(trocaDeBobina, vbYes);
    const QDateTime inicio = relogio.agora();
    comandos->TrocarBobina();
    EXPECT_EQ(caixa.pendentes(), 0u);
    EXPECT_EQ(leiturasX(), 2);
    EXPECT_GE(inicio.secsTo(relogio.agora()), 15);
}

// A first reading that fails skips the question and the second reading.
TEST_F(RelatoriosDaImpressora, TrocaDeBobinaSemAPrimeiraLeituraNaoPergunta)
{
    ecf.definirLigada(false);
    caixa.esperar({QStringLiteral("Problemas ao acessar a impressora de cupom fiscal. Erro na comunicacao"),
                   QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical},
                  vbOK);
    comandos->TrocarBobina();
    ecf.definirLigada(true);
    EXPECT_EQ(caixa.pendentes(), 0u);
    EXPECT_EQ(caixa.mostradas().size(), 1u);
}

// A roll of one ply (or none recorded) gets the shift change's report
// twice, a roll with copies once; each copy is followed by its pause, and
// an empty title gives the current totalisers' heading.
TEST_F(RelatoriosDaImpressora, EncerrantesDaTrocaDeTurnoPorViasDaBobina)
{
    const struct {
        int vias;
        QString titulo;
        int copias;
    } casos[] = {{0, QStringLiteral("ABERTURA DO TURNO 7"), 2},
                 {1, QString(), 2},
                 {2, QStringLiteral("ABERTURA DO TURNO 7"), 1},
                 {3, QString(), 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.vias);
        viasDaBobina(c.vias);
        const QString cabecalho = c.titulo.isEmpty() ? encerrantesAtuais : c.titulo;
        const int antes = int(bobina().count(cabecalho));
        const size_t sonos = relogio.sonos().size();
        comandos->RelatorioEncerranteAberturaTurno(c.titulo);
        EXPECT_EQ(bobina().count(cabecalho) - antes, c.copias);
        const std::vector<int> novos(relogio.sonos().begin() + long(sonos), relogio.sonos().end());
        // The thermal driver's own pause after each report, and ours.
        EXPECT_EQ(std::count(novos.begin(), novos.end(), 1000), 2 * c.copias);
        EXPECT_TRUE(caixa.mostradas().empty());
    }
}

// Without the printer's row nothing is printed and the cashier is told.
TEST_F(RelatoriosDaImpressora, EncerrantesSemORegistroDaImpressora)
{
    comandos->setNo_CheckOut(9);
    caixa.esperar({QStringLiteral("Registro nao encontrado(ECF)"), QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical},
                  vbOK);
    const QString antes = bobina();
    comandos->RelatorioEncerranteAberturaTurno(QStringLiteral("ABERTURA DO TURNO 7"));
    EXPECT_EQ(caixa.pendentes(), 0u);
    EXPECT_EQ(bobina(), antes);
}

// A failing report is logged under its member; the means of payment and the
// identification name no coupon, the others the sale's coupon and printer.
TEST_F(RelatoriosDaImpressora, FalhaRegistradaPorMembro)
{
    const QDateTime d = Data::civil(dia);
    const struct {
        const char* fonte;
        std::function<void()> chamar;
    } casos[] = {
        {"CupomFiscal.ImprimirLeituraX(Cupom:0 ECF:0)\r\n", [&] { comandos->ImprimirLeituraX(); }},
        {"CupomFiscal.ImprimirConfiguracaoECF(Cupom:0 ECF:0)\r\n", [&] { comandos->ImprimirConfiguracaoECF(); }},
        {"CupomFiscal.ImprimirVolumeCombustivelVendidoHoje(Cupom:0 ECF:0)\r\n",
         [&] { comandos->ImprimirVolumeCombustivelVendidoHoje(); }},
        {"CupomFiscal.ImprimirVolumeCombustivelVendido(Cupom:0 ECF:0)\r\n",
         [&] { comandos->ImprimirVolumeCombustivelVendido(d, d); }},
        {"CupomFiscal.ImprimirVolumeCombustivelVendidoCaixa(Cupom:0 ECF:0)\r\n",
         [&] { comandos->ImprimirVolumeCombustivelVendidoCaixa(); }},
        {"CupomFiscal.ImprimirRecebimentosECF\r\n", [&] { comandos->ImprimirRecebimentosECF(d, d); }},
        {"CupomFiscal.ImprimirIdentificacaoPAFECF\r\n", [&] { comandos->ImprimirIdentificacaoPAFECF(); }},
    };
    ecf.definirLigada(false);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fonte);
        caixa.esperar({QStringLiteral("Problemas ao acessar a impressora de cupom fiscal. Erro na comunicacao"),
                       QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical},
                      vbOK);
        c.chamar();
        EXPECT_EQ(caixa.pendentes(), 0u);
        EXPECT_TRUE(logDaVenda(dia).contains(QLatin1String(c.fonte))) << logDaVenda(dia).toStdString();
    }
    ecf.definirLigada(true);
}

// The summer-time switch: refused while the printer has a movement, asked
// otherwise; the flag read again decides the message.
TEST_F(RelatoriosDaImpressora, HorarioDeVerao)
{
    const QString adiantado = QStringLiteral("Relógio será adiantado em 1 hora");
    const QString atrasado = QStringLiteral("Relógio será atrasado em 1 hora");
    const QString programar = QStringLiteral("Para programar horário de verão, somente após a Redução Z e não pode "
                                             "ter havido movimento na impressora.");
    const QString desprogramar = QStringLiteral("Para desprogramar horário de verão, somente 1 (uma) hora após a "
                                                "Redução Z e não pode ter havido movimento na impressora.");
    const QString continuar = QStringLiteral(" Deseja continuar?");
    const struct {
        const char* nome;
        bool ligado;
        bool comMovimento;
        bool impressoraIgnora;
        std::vector<std::pair<Caixa, RespostaMsgBox>> caixas;
        bool ligadoDepois;
    } casos[] = {
        {"com movimento", false, true, false, {{{programar, adiantado, vbOKOnly, vbExclamation}, vbOK}}, false},
        {"programado", false, false, false,
         {{{programar + continuar, adiantado, vbYesNo, vbQuestion, vbDefaultButton2}, vbYes},
          {{QStringLiteral("O horário de verão foi programado com sucesso."), QStringLiteral("Relógio adiantado em 1 hora"),
            vbOKOnly, vbInformation},
           vbOK}},
         true},
        {"desprogramado", true, false, false,
         {{{desprogramar + continuar, atrasado, vbYesNo, vbQuestion, vbDefaultButton2}, vbYes},
          {{QStringLiteral("O horário de verão foi desprogramado com sucesso."),
            QStringLiteral("Relógio atrasado em 1 hora"), vbOKOnly, vbInformation},
           vbOK}},
         false},
        {"nao", true, false, false, {{{desprogramar + continuar, atrasado, vbYesNo, vbQuestion, vbDefaultButton2}, vbNo}},
         true},
        {"impressora nao aceitou", false, false, true,
         {{{programar + continuar, adiantado, vbYesNo, vbQuestion, vbDefaultButton2}, vbYes},
          {{QStringLiteral("O horário de verão NÃO foi programado com sucesso, o comando deverá ser executado após a "
                           "Redução Z e não pode ter havido movimento na impressora."),
            adiantado, vbOKOnly, vbExclamation},
           vbOK}},
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ecf.alterar([&](EstadoECF& e) {
            e.horarioVerao = c.ligado;
            e.movimento = c.comMovimento ? dia : QDate();
        });
        if (c.impressoraIgnora)
            ecf.injetarCodigo(QStringLiteral("ProgramaHorarioVerao"), 1);
        for (const auto& [caixaEsperada, resposta] : c.caixas)
            caixa.esperar(caixaEsperada, resposta);
        comandos->EntradaSaidaHorarioVerao();
        EXPECT_EQ(caixa.pendentes(), 0u);
        EXPECT_EQ(ecf.estado().horarioVerao, c.ligadoDepois);
    }
}

// The bare reduction Z after Yes: the movement date the screen had cached,
// and the screen's cache refreshed; No leaves the printer alone.
TEST_F(RelatoriosDaImpressora, ReducaoZAvulsa)
{
    const Caixa pergunta{QStringLiteral("Apos a impressao da redução Z não sera possivel efetuar nenhuma venda com a "
                                        "data de movimento atual, deseja continuar?"),
                         QStringLiteral("Imprimir reducaoZ ?"), vbYesNo, vbQuestion, vbDefaultButton2};
    diaDeVendas();
    const QDateTime cacheado = Data::civil(dia);
    int atualizacoes = 0;
    caixa.esperar(pergunta, vbNo);
    EXPECT_TRUE(Data::ehZero(comandos->ImprimirReducaoZ(cacheado, [&] { ++atualizacoes; })));
    EXPECT_TRUE(ecf.estado().memoriaFiscal.empty());
    EXPECT_EQ(atualizacoes, 0);

    caixa.esperar(pergunta, vbYes);
    EXPECT_EQ(comandos->ImprimirReducaoZ(cacheado, [&] { ++atualizacoes; }), cacheado);
    EXPECT_EQ(ecf.estado().memoriaFiscal.size(), 1u);
    EXPECT_EQ(atualizacoes, 1);
}

}  // namespace

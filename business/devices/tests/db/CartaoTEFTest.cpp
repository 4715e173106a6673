#include "TrocaComGerenciador.h"

#include "Cp1252.h"
#include "registroTEF.h"
#include "TituloDoPrograma.h"

namespace {

const QString crlf = QStringLiteral("\r\n");
const QString semResposta =
    QStringLiteral("Erro de leitura do arquivo de resposta TEF Arquivo TEF de resposta nao encontrado");

QString pedido(const QStringList& linhas)
{
    return linhas.join(crlf) + crlf;
}

class CartaoTEF : public TrocaComGerenciador {
protected:
    // The reply's field, as the manager wrote it.
    QString daResposta(const char* prefixo) const
    {
        for (const QString& linha : gerenciador.ultimaResposta(G::TEF).split(crlf))
            if (linha.startsWith(QLatin1String(prefixo)))
                return linha.mid(10);
        return {};
    }
    QString ultimoPedido() const
    {
        const auto pedidos = gerenciador.solicitacoes(G::TEF);
        return pedidos.empty() ? QString() : pedidos.back();
    }
    const Mensagem desfeita(const QString& documento)
    {
        return {QStringLiteral("Cancelada a transacao:\r\nRede:REDECARD\r\nDocumento:") + documento
                    + QStringLiteral("\r\nValor:15,00\r\n"),
                QStringLiteral("Mensagem ao Operador"), -1};
    }
};

// The road of a card sale: the receipt stored, the charge approved and kept
// as a TEF row while the coupon is concluded, then the voucher linked to the
// card payment in as many copies as the setting says and the confirmation.
TEST_F(CartaoTEF, VendaAprovadaImprimeAsViasEConfirma)
{
    registroTEF r;
    const int32_t id = cobrar(15, r);
    EXPECT_EQ(r.C009_StatusTransacao(), QStringLiteral("0"));
    EXPECT_EQ(r.C001_Identificacao(), QString::number(id));
    EXPECT_TRUE(QFile::exists(resp("IntPos.001"))) << "the reply stays for phase 2";
    EXPECT_FALSE(QFile::exists(resp("IntPos.Sts")));
    EXPECT_EQ(ler(QStringLiteral("SELECT Ds_Status AS v FROM TEF WHERE Cd_PessoaUsuaria = 1 AND No_Identificacao = %1")
                      .arg(id))
                  .paraString(),
              QStringLiteral("0"));
    EXPECT_EQ(ler(QStringLiteral("SELECT Nm_Rede AS v FROM TEF WHERE No_Identificacao = %1").arg(id)).paraString(),
              QStringLiteral("REDECARD"));
    EXPECT_FALSE(bobina().contains(QStringLiteral("REDECARD VIA"))) << "nothing printed in phase 1";

    concluirCupom(15);
    registroTEF fase2;
    EXPECT_TRUE(tef.CRT(driver.get(), fase2, ImprimirVendaTEF));
    EXPECT_EQ(bobina().count(QStringLiteral("REDECARD VIA 1")), 2);
    EXPECT_EQ(bobina().count(QStringLiteral("REDECARD VIA 3")), 2);
    const std::vector<teste::DocumentoRegistrado> log = teste::documentosRegistrados(sistema);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].No_TipoDocumento, ComprovanteCreditoOuDebitoEnum);
    EXPECT_FALSE(QFile::exists(resp("IntPos.001")));

    const QString numero = daResposta("012-000 = ");
    EXPECT_EQ(gerenciador.solicitacoes(G::TEF),
              std::vector<QString>({pedido({QStringLiteral("000-000 = CRT"), QStringLiteral("001-000 = %1").arg(id),
                                            QStringLiteral("003-000 = 1500"),
                                            QStringLiteral("777-777 = Teste Redecard"), QStringLiteral("999-999 = 0")}),
                                    pedido({QStringLiteral("000-000 = CNF"), QStringLiteral("001-000 = %1").arg(id),
                                            QStringLiteral("010-000 = REDECARD"), QStringLiteral("012-000 = ") + numero,
                                            QStringLiteral("027-000 = FIN") + numero,
                                            QStringLiteral("777-777 = Teste Redecard"),
                                            QStringLiteral("999-999 = 0")})}));
    // The operator's message, with a voucher, closes by itself; it shows in
    // both phases.
    const Mensagem operador{QStringLiteral("TRANSACAO APROVADA"), QStringLiteral("Mensagem ao Operador"), 15};
    EXPECT_EQ(std::count(mensagens.begin(), mensagens.end(), operador), 2);
}

// A refused charge: the sale screen drops the reply and the receipt; nothing
// reaches the printer.
TEST_F(CartaoTEF, RecusadaRemoveORecebimento)
{
    Roteiro recusa;
    recusa.resposta = Roteiro::Resposta::Recusada;
    gerenciador.programar(G::TEF, recusa);
    registroTEF r;
    const int32_t id = cobrar(15, r);
    EXPECT_EQ(r.C009_StatusTransacao(), QStringLiteral("5"));
    EXPECT_TRUE(tef.ApagarArquivo(QStringLiteral("C:\\tef_dial\\resp\\IntPos.001")));
    removerRecebimento(id);
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM Recebimento WHERE No_Recebimento = %1").arg(id)).paraLong(),
              0);
    EXPECT_FALSE(QFile::exists(resp("IntPos.001")));
    EXPECT_EQ(mensagens, std::vector<Mensagem>({{QStringLiteral("TRANSACAO NEGADA"), QStringLiteral("Mensagem ao Operador"), -1},
                                                {QStringLiteral("TRANSACAO NEGADA"), QStringLiteral("Mensagem ao Cliente"), -1}}));
    EXPECT_FALSE(ecf.funcoesChamadas().contains(QStringLiteral("RelatorioGerencialTEF")));
}

// A manager that takes no request: after 10 seconds the operator is told,
// the request is withdrawn; the activity check reports 0x80040650.
TEST_F(CartaoTEF, SemStatusEm10SegundosGerenciadorInativo)
{
    Roteiro parado;
    parado.status = Roteiro::Status::Nunca;
    gerenciador.programar(G::TEF, parado);
    const QDateTime inicio = relogio.agora();
    caixa.esperar({QStringLiteral("Gerenciador Padrao nao está ativo."), QStringLiteral("Gerenciador padrão TEF inativo"),
                   vbOKOnly, vbExclamation},
                  vbOK);
    registroTEF r;
    cobrar(15, r, false);
    const qint64 esperou = inicio.msecsTo(relogio.agora());
    EXPECT_GT(esperou, 10000);
    EXPECT_LE(esperou, 11000);
    EXPECT_FALSE(QFile::exists(req("IntPos.001")));

    caixa.esperar({QStringLiteral("Erro de escrita do arquivo de requisicao TecBan"), TituloDoPrograma::atual(), vbOKOnly,
                   vbCritical},
                  vbOK);
    EXPECT_FALSE(tef.GerenciadorEstaAtivo());
    EXPECT_TRUE(QFile::exists(req("IntPos.001"))) << "the unanswered check stays";
}

// A reply later than the setting's bound: the operator is asked and waits
// on, and the sale goes through.
TEST_F(CartaoTEF, RespostaAlemDoLimiteAguardadaEAprovada)
{
    Roteiro lento;
    lento.msAteResposta = 90000;
    gerenciador.programar(G::TEF, lento);
    caixa.esperar({QStringLiteral("O gerenciador TEF não respondeu em 60 segundos.\r\nDeseja continuar aguardando?"),
                   QStringLiteral("Aguardando o gerenciador TEF"), vbYesNo, vbQuestion},
                  vbYes);
    registroTEF r;
    cobrar(15, r);
    EXPECT_EQ(r.C009_StatusTransacao(), QStringLiteral("0"));
    concluirCupom(15);
    registroTEF fase2;
    EXPECT_TRUE(tef.CRT(driver.get(), fase2, ImprimirVendaTEF));
    EXPECT_EQ(bobina().count(QStringLiteral("REDECARD VIA 1")), 2);
}

// Given up: the charge fails as a missing reply and nothing is printed; the
// reply that comes later is undone before the next coupon.
TEST_F(CartaoTEF, RespostaAlemDoLimiteAbandonadaEDesfeitaDepois)
{
    Roteiro lento;
    lento.msAteResposta = 90000;
    gerenciador.programar(G::TEF, lento);
    caixa.esperar({QStringLiteral("O gerenciador TEF não respondeu em 60 segundos.\r\nDeseja continuar aguardando?"),
                   QStringLiteral("Aguardando o gerenciador TEF"), vbYesNo, vbQuestion},
                  vbNo);
    registroTEF r;
    const int32_t id = cobrar(15, r, false);
    EXPECT_EQ(mensagens.back(), (Mensagem{semResposta, QStringLiteral("Mensagem ao operador"), -1}));
    // The failure ended the screen's connection; it opens it again.
    sistema.AbrirConexao(QStringLiteral("Tela"));
    EXPECT_EQ(linhasTEF(id), 0);
    tef.ApagarArquivo(QStringLiteral("C:\\tef_dial\\resp\\IntPos.001"));
    removerRecebimento(id);

    relogio.avancar(60000);
    gerenciador.atender();
    ASSERT_TRUE(QFile::exists(resp("IntPos.001"))) << "the late reply";
    mensagens.clear();
    registroTEF desfazer;
    EXPECT_TRUE(tef.NCN(driver.get(), desfazer));
    EXPECT_TRUE(ultimoPedido().startsWith(QStringLiteral("000-000 = NCN\r\n001-000 = %1\r\n").arg(id)));
    EXPECT_EQ(mensagens, std::vector<Mensagem>({desfeita(daResposta("012-000 = "))}));
    EXPECT_FALSE(QFile::exists(resp("IntPos.001")));
    EXPECT_FALSE(bobina().contains(QStringLiteral("REDECARD VIA")));
}

// A reply written in two pieces is read only once it is whole; status and
// reply files of other requests are set aside.
TEST_F(CartaoTEF, RespostaEmPedacosEIdentificacoesEstranhas)
{
    struct Caso {
        const char* nome;
        Roteiro roteiro;
    };
    Roteiro pedacos;
    pedacos.respostaEmPedacos = true;
    Roteiro estranhos;
    estranhos.status = Roteiro::Status::PrimeiroDeOutraSolicitacao;
    estranhos.respostaDeOutraSolicitacaoAntes = true;
    for (const Caso& c : {Caso{"em pedacos", pedacos}, Caso{"estranhos", estranhos}}) {
        SCOPED_TRACE(c.nome);
        gerenciador.programar(G::TEF, c.roteiro);
        registroTEF r;
        const int32_t id = cobrar(15, r);
        EXPECT_EQ(r.C009_StatusTransacao(), QStringLiteral("0"));
        EXPECT_EQ(r.C001_Identificacao(), QString::number(id));
        EXPECT_EQ(r.C012_NumeroTransacao(), daResposta("012-000 = "));
        EXPECT_EQ(linhasTEF(id), 1);
        concluirCupom(15);
        registroTEF fase2;
        EXPECT_TRUE(tef.CRT(driver.get(), fase2, ImprimirVendaTEF));
    }
    EXPECT_EQ(gerenciador.solicitacoes(G::TEF).size(), 4u) << "one charge and one confirmation each";
}

// The printer fails the voucher: the transaction is undone and the
// operator told.
TEST_F(CartaoTEF, FalhaDaImpressoraNaFase2DesfazATransacao)
{
    registroTEF r;
    const int32_t id = cobrar(15, r);
    concluirCupom(15);
    ecf.definirPapel(EstadoPapelECF::Fim);
    mensagens.clear();
    registroTEF fase2;
    EXPECT_FALSE(tef.CRT(driver.get(), fase2, ImprimirVendaTEF));
    EXPECT_TRUE(ultimoPedido().startsWith(QStringLiteral("000-000 = NCN\r\n001-000 = %1\r\n").arg(id)));
    EXPECT_EQ(mensagens.back(), desfeita(daResposta("012-000 = ")));
    EXPECT_FALSE(QFile::exists(resp("IntPos.001")));
    EXPECT_EQ(ecf.funcoesChamadas().count(QStringLiteral("FechaRelatorioGerencial")), 1);
}

// A client that ended after the charge left the approved reply behind: the
// next client undoes it with the reply's own fields.
TEST_F(CartaoTEF, RespostaDeixadaPorClienteEncerradoEDesfeitaPeloNovo)
{
    int32_t id = 0;
    {
        BOTEF anterior;
        anterior.setObBOSistema(&sistema);
        const int32_t numero = receber(15);
        registroTEF r;
        r.setC001_Identificacao(QString::number(numero));
        r.setC003_Valor(QStringLiteral("1500"));
        anterior.ObVO().Cd_PessoaUsuaria = 1;
        ASSERT_TRUE(anterior.CRT(driver.get(), r, ProcessarVendaTEF));
        id = numero;
    }
    ASSERT_TRUE(QFile::exists(resp("IntPos.001")));
    registroTEF novo;
    EXPECT_TRUE(tef.NCN(driver.get(), novo));
    const QString numero = daResposta("012-000 = ");
    EXPECT_EQ(ultimoPedido(),
              pedido({QStringLiteral("000-000 = NCN"), QStringLiteral("001-000 = %1").arg(id),
                      QStringLiteral("010-000 = REDECARD"), QStringLiteral("012-000 = ") + numero,
                      QStringLiteral("022-000 = 18122026"), QStringLiteral("023-000 = 100000"),
                      QStringLiteral("027-000 = FIN") + numero, QStringLiteral("777-777 = Teste Redecard"),
                      QStringLiteral("999-999 = 0")}));
    EXPECT_EQ(mensagens, std::vector<Mensagem>({desfeita(numero)}));
    EXPECT_FALSE(QFile::exists(resp("IntPos.001")));
}

// The kept reply gone before phase 2: it fails at once, without waiting.
TEST_F(CartaoTEF, RespostaGuardadaSumidaFalhaNaHora)
{
    registroTEF r;
    cobrar(15, r);
    concluirCupom(15);
    QFile::remove(resp("IntPos.001"));
    const QDateTime antes = relogio.agora();
    mensagens.clear();
    registroTEF fase2;
    EXPECT_FALSE(tef.CRT(driver.get(), fase2, ImprimirVendaTEF));
    EXPECT_EQ(relogio.agora(), antes);
    EXPECT_EQ(mensagens, std::vector<Mensagem>({{semResposta, QStringLiteral("Mensagem ao operador"), -1}}));
}

// While a charge waits, the screen's events run: a second card operation
// started from one of them is refused and writes nothing.
TEST_F(CartaoTEF, SegundaOperacaoDuranteAEsperaRecusada)
{
    Roteiro lento;
    lento.msAteResposta = 5000;
    gerenciador.programar(G::TEF, lento);
    BOTEF outro;
    ouvir(outro);
    bool tentou = false;
    relogio.aoCeder = [&] {
        if (!tentou) {
            tentou = true;
            registroTEF r;
            EXPECT_FALSE(outro.ADM(driver.get(), r));
        }
        gerenciador.atender();
    };
    registroTEF r;
    cobrar(15, r);
    relogio.aoCeder = [this] { gerenciador.atender(); };
    EXPECT_TRUE(tentou);
    EXPECT_EQ(gerenciador.solicitacoes(G::TEF).size(), 1u);
    EXPECT_EQ(mensagens.front().texto,
              QStringLiteral("Já existe uma operação de cartão em andamento; aguarde o seu término."));
}

// Identifications the client makes fit the signed 32-bit record and column
// on both engines, and two asked for in the same second differ, also after
// the clock went back (another run of the program).
TEST_F(CartaoTEF, IdentificacoesCabemENaoSeRepetem)
{
    const int32_t primeira = ClienteDeCartao::GerarIdentificacao();
    const int32_t segunda = ClienteDeCartao::GerarIdentificacao();
    EXPECT_NE(primeira, segunda);
    relogio.avancar(-3600 * 1000);
    const int32_t depois = ClienteDeCartao::GerarIdentificacao();
    EXPECT_GT(depois, segunda);
    EXPECT_EQ(QString::number(primeira).size(), 9);

    // An activity check carries one in its request; a stored transaction
    // keeps the largest.
    registroTEF r;
    EXPECT_TRUE(tef.ATV(r));
    EXPECT_EQ(r.C001_Identificacao().toLongLong(), depois + 1);
    VOTEF& vo = tef.ObVO();
    vo.Default();
    vo.Cd_PessoaUsuaria = 1;
    vo.Ds_TipoOperacao = QStringLiteral("ATV");
    vo.No_Identificacao = r.C001_Identificacao().toInt();
    tef.Salvar();
    EXPECT_EQ(ler(QStringLiteral("SELECT No_Identificacao AS v FROM TEF")).paraLong(), depois + 1);
}

}  // namespace

namespace {

struct PedidoEsperado {
    const char* operacao;
    QString valor, rede, numero;
    QStringList linhasDoMeio;   // between the identification and the test line
};

// The request of each one-phase operation carries the lines of its kind: the
// value at least three digits (empty stays empty), network and number for
// the cancellation; a record without identification gets a new one.
TEST_F(CartaoTEF, PedidosDeCadaOperacao)
{
    Roteiro semComprovante;
    semComprovante.linhasDeComprovante = 0;
    gerenciador.programar(G::TEF, semComprovante);
    const PedidoEsperado casos[] = {
        {"ADM", {}, {}, {}, {}},
        {"CNC", "5", "REDE X", "77", {"003-000 = 005", "010-000 = REDE X", "012-000 = 77"}},
        {"CHQ", {}, {}, {}, {"003-000 = "}},
    };
    for (const PedidoEsperado& c : casos) {
        SCOPED_TRACE(c.operacao);
        registroTEF r;
        r.setC003_Valor(c.valor);
        r.setC010_Rede(c.rede);
        r.setC012_NumeroTransacao(c.numero);
        const QString operacao = QLatin1String(c.operacao);
        const bool ok = operacao == QLatin1String("ADM")   ? tef.ADM(driver.get(), r)
                        : operacao == QLatin1String("CNC") ? tef.CNC(driver.get(), r)
                                                           : tef.CHQ(driver.get(), r);
        EXPECT_TRUE(ok);
        const QString id = ler(QStringLiteral("SELECT MAX(No_Identificacao) AS v FROM TEF")).paraString();
        EXPECT_EQ(id.size(), 9);
        EXPECT_EQ(ultimoPedido(), pedido(QStringList{QStringLiteral("000-000 = ") + operacao,
                                                     QStringLiteral("001-000 = ") + id}
                                         + c.linhasDoMeio
                                         + QStringList{QStringLiteral("777-777 = Teste Redecard"),
                                                       QStringLiteral("999-999 = 0")}));
        EXPECT_FALSE(QFile::exists(resp("IntPos.001")));
        EXPECT_FALSE(QFile::exists(resp("IntPos.Sts")));
    }
}

// With the log switch on, writing a request leaves two records (the request
// under its working name, then its rename) and each deletion one.
TEST_F(CartaoTEF, LogDasOperacoesDeArquivo)
{
    sistema.ObVO().Ic_GravarLogTEF = sim;
    registroTEF r;
    r.setC001_Identificacao(QStringLiteral("123"));
    EXPECT_TRUE(tef.ATV(r));
    QFile f(pasta.caminho(QStringLiteral("LogTEF.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString log = Cp1252::decodificar(f.readAll());
    const QString estrelas = QString(90, QLatin1Char('*')) + crlf;
    const QString data = QStringLiteral("Data....:18/12/2026 10:00:00") + crlf;
    EXPECT_TRUE(log.startsWith(
        data + QStringLiteral("Título..:Gravou Arquivo:C:\\TEF_DIAL\\REQ\\IntPos.tmp") + crlf
        + pedido({QStringLiteral("000-000 = ATV"), QStringLiteral("001-000 = 123"),
                  QStringLiteral("777-777 = Teste Redecard"), QStringLiteral("999-999 = 0")})
        + estrelas + data
        + QStringLiteral("Título..:Renomeou Arquivo:C:\\TEF_DIAL\\REQ\\IntPos.tmp Para: C:\\TEF_DIAL\\REQ\\IntPos.001")
        + crlf + estrelas))
        << qPrintable(log);
    EXPECT_EQ(log.count(QStringLiteral("Título..:Apagou arquivo:C:\\TEF_DIAL\\resp\\IntPos.Sts")), 1);
    EXPECT_EQ(log.count(QStringLiteral("Apagou arquivo:")), 1) << "files that are not there leave no record";
}

}  // namespace

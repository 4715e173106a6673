#include "ComandosFiscaisNoBanco.h"

#include "Caminhos.h"
#include "Cp1252.h"
#include "DialetoSql.h"
#include "GerenciadorCartaoSimulado.h"
#include "registroTEF.h"

#include <QFile>

namespace {

using G = GerenciadorCartaoSimulado::Gerenciador;
using Roteiro = GerenciadorCartaoSimulado::Roteiro;
using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

// Both card managers simulated in the station's drive C, acting when a wait
// yields on the fake clock; the screen's card clients' messages kept.
class CartaoPendenteNaVenda : public ComandosFiscaisNoBanco {
protected:
    struct Gerenciador {
        const char* nome;
        G qual;
        const char* pasta;
        const char* tituloInativo;
        std::function<bool(ComandosFiscais&)> recuperar;
    };

    void preparar() override
    {
        ComandosFiscaisNoBanco::preparar();
        sistema.ObVO().No_ViasTEF = 1;
        sistema.ObVO().No_ViasTecBan = 1;
        sistema.ObVO().Qt_SegundosEsperaGerenciadorCartao = 60;
        relogio.aoCeder = [this] { gerenciador.atender(); };
        ouvir(comandos->ObBOTEF());
        ouvir(comandos->ObBOTecBan());
        executar(QStringLiteral("INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento, Fl_eTefCRT) "
                                "VALUES (10, 'CARTAO TEF', 1)"));
    }
    template <class B> void ouvir(B& bo)
    {
        QObject::connect(&bo, &B::MostrarMensagem, [this](const QString& texto, const QString& titulo) {
            mensagens << titulo + QLatin1Char('|') + texto;
        });
    }

    QString resposta(const Gerenciador& g) const
    {
        return Caminhos::juntar(driveC, QLatin1Char('\\') + QLatin1String(g.pasta) + QStringLiteral("\\RESP\\IntPos.001"));
    }
    // The reply of a card sale the manager approved and nobody confirmed.
    void deixarPendente(const Gerenciador& g, const QString& rede)
    {
        Roteiro aprovada;
        aprovada.rede = rede;
        const QString texto = GerenciadorCartaoSimulado::resposta(QStringLiteral("CRT"), QStringLiteral("77"),
                                                                  QStringLiteral("1250"), aprovada, relogio.agora(),
                                                                  123456);
        QDir().mkpath(QFileInfo(resposta(g)).path());
        QFile f(resposta(g));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Cp1252::codificar(texto));
    }

    // A coupon of one item of 20,00 the printer holds open; its number.
    int32_t cupomAberto()
    {
        driver->AbrirCupomFiscal(QString(), QString(), QString());
        driver->VenderItemPP(1, Currency::deInteiro(1), Currency::deInteiro(20), QStringLiteral("ITEM"),
                             QStringLiteral("FF"));
        return driver->No_Cupom();
    }
    // A receipt of that value stored and linked to that coupon of the day,
    // as a payment stores it before the printer takes its line.
    void recebimentoDoCupom(int32_t numero, int32_t No_CupomFiscal, const char* valor)
    {
        const QString dia = DialetoSql::date(Data::semHora(relogio.agora()));
        executar(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Cd_TipoRecebimento, "
                                "Vl_Recebimento, Tp_DocDebito, Dt_Recebimento, Dt_Lancamento) VALUES (1, %1, 10, %2, "
                                "20, %3, %3)")
                     .arg(numero)
                     .arg(QLatin1String(valor), dia));
        executar(QStringLiteral("INSERT INTO RecebimentoCupom (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, No_Recebimento) VALUES (1, 1, %1, %2, %3)")
                     .arg(No_CupomFiscal)
                     .arg(dia)
                     .arg(numero));
    }
    // Rows of that receipt and of its links.
    int32_t linhasDoRecebimento(int32_t numero)
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS v FROM Recebimento WHERE No_Recebimento = %1").arg(numero))
                   .paraLong()
               + ler(QStringLiteral("SELECT COUNT(*) AS v FROM RecebimentoCupom WHERE No_Recebimento = %1").arg(numero))
                     .paraLong();
    }

    QString pedido(const Gerenciador& g) const
    {
        return Caminhos::juntar(driveC, QLatin1Char('\\') + QLatin1String(g.pasta) + QStringLiteral("\\REQ\\IntPos.001"));
    }
    // A request its manager never took, as the run that wrote it left it.
    void deixarPedido(const Gerenciador& g, const QString& operacao, int32_t identificacao)
    {
        QDir().mkpath(QFileInfo(pedido(g)).path());
        QFile f(pedido(g));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("000-000 = %1\r\n001-000 = %2\r\n003-000 = 1250\r\n777-777 = Teste Redecard\r\n"
                               "999-999 = 0\r\n")
                    .arg(operacao)
                    .arg(identificacao)
                    .toLatin1());
    }

    GerenciadorCartaoSimulado gerenciador{driveC};
    QStringList mensagens;
    const Gerenciador gerenciadores[2] = {
        {"TEF", G::TEF, "TEF_DIAL", "Gerenciador padrão TEF inativo",
         [](ComandosFiscais& c) { return c.ContinuaProcessamentoTEFAndamento(); }},
        {"TecBan", G::TecBan, "Tef_disc", "Gerenciador Tecban padrão inativo",
         [](ComandosFiscais& c) { return c.ContinuaProcessamentoTecBanAndamento(); }},
    };
};

// A reply left pending is undone with its own network and transaction, the
// operator is told what was cancelled, and both reply files go. The card's
// receipt the reply names, whose line the printer's open coupon never took,
// goes with its link.
TEST_F(CartaoPendenteNaVenda, RespostaPendenteDesfeita)
{
    const int32_t numero = cupomAberto();
    for (const Gerenciador& g : gerenciadores) {
        SCOPED_TRACE(g.nome);
        mensagens.clear();
        recebimentoDoCupom(77, numero, "12.50");
        deixarPendente(g, QStringLiteral("REDE01"));
        EXPECT_TRUE(g.recuperar(*comandos));
        const auto pedidos = gerenciador.solicitacoes(g.qual);
        ASSERT_EQ(pedidos.size(), 1u);
        EXPECT_TRUE(pedidos.back().startsWith(QStringLiteral("000-000 = NCN\r\n001-000 = 77\r\n010-000 = REDE01\r\n"
                                                             "012-000 = 123456\r\n")))
            << pedidos.back().toStdString();
        EXPECT_EQ(mensagens, QStringList{QStringLiteral("Mensagem ao Operador|Cancelada a transacao:\r\nRede:REDE01\r\n"
                                                        "Documento:123456\r\nValor:12,50\r\n")});
        EXPECT_FALSE(QFile::exists(resposta(g)));
        EXPECT_FALSE(QFile::exists(QFileInfo(resposta(g)).path() + QStringLiteral("/IntPos.Sts")));
        EXPECT_EQ(linhasDoRecebimento(77), 0);
    }
}

// The undo takes the card's receipt only while it is exactly what the
// printer's open coupon lacks: a line the printer took, another coupon's
// receipt, or no coupon open on the printer keep it; the coupon's other
// receipts always stay, and a receipt already gone is no failure.
TEST_F(CartaoPendenteNaVenda, RecebimentoQueAImpressoraNaoTomouSaiComODesfeito)
{
    const struct {
        const char* caso;
        std::function<void(int32_t cupom)> depois;  // of the card's receipt stored
        int32_t cupomDoRecebimento;  // relative to the coupon open: 0 is that one
        int32_t linhasDoCartao;  // left of the card's receipt 77 and its link
        int32_t linhasDoDinheiro;  // of the cash receipt 76 and its link
    } casos[] = {
        {"dinheiro na impressora, cartao nao",
         [this](int32_t cupom) {
             driver->IniciarFechamentoDeCupom(Currency(), Currency());
             ASSERT_TRUE(driver->LancarRecebimento(QStringLiteral("Dinheiro"), Currency::deUnidades(75000)));
             recebimentoDoCupom(76, cupom, "7.50");
         },
         0, 0, 2},
        {"linha do cartao na impressora",
         [this](int32_t) {
             driver->IniciarFechamentoDeCupom(Currency(), Currency());
             ASSERT_TRUE(driver->LancarRecebimento(QStringLiteral("Dinheiro"), Currency::deUnidades(125000)));
         },
         0, 2, 0},
        {"recebimento de outro cupom", [](int32_t) {}, -1, 2, 0},
        {"nenhum cupom aberto",
         [this](int32_t) {
             driver->IniciarFechamentoDeCupom(Currency(), Currency());
             ASSERT_TRUE(driver->LancarRecebimento(QStringLiteral("Dinheiro"), Currency::deInteiro(20)));
             QString mensagem;
             ASSERT_TRUE(driver->TerminarFechamentoDeCupom(mensagem));
         },
         0, 2, 0},
        {"recebimento ja removido",
         [this](int32_t) {
             executar(QStringLiteral("DELETE FROM RecebimentoCupom WHERE No_Recebimento = 77"));
             executar(QStringLiteral("DELETE FROM Recebimento WHERE No_Recebimento = 77"));
         },
         0, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executar(QStringLiteral("DELETE FROM RecebimentoCupom"));
        executar(QStringLiteral("DELETE FROM Recebimento"));
        if (driver->CupomFiscalEstaAberto())
            driver->CancelarUltimoCupom();
        const int32_t cupom = cupomAberto();
        recebimentoDoCupom(77, cupom + c.cupomDoRecebimento, "12.50");
        ASSERT_NO_FATAL_FAILURE(c.depois(cupom));
        deixarPendente(gerenciadores[0], QStringLiteral("REDE01"));
        EXPECT_TRUE(gerenciadores[0].recuperar(*comandos));
        EXPECT_FALSE(QFile::exists(resposta(gerenciadores[0])));
        EXPECT_EQ(linhasDoRecebimento(77), c.linhasDoCartao);
        EXPECT_EQ(linhasDoRecebimento(76), c.linhasDoDinheiro);
    }
}

// Nothing pending: true at once, the manager never asked. A reply naming no
// network is discarded without asking it either.
TEST_F(CartaoPendenteNaVenda, NadaPendenteOuRespostaSemRede)
{
    for (const Gerenciador& g : gerenciadores) {
        SCOPED_TRACE(g.nome);
        EXPECT_TRUE(g.recuperar(*comandos));
        deixarPendente(g, QString());
        EXPECT_TRUE(g.recuperar(*comandos));
        EXPECT_TRUE(gerenciador.solicitacoes(g.qual).empty());
        EXPECT_FALSE(QFile::exists(resposta(g)));
    }
    EXPECT_TRUE(mensagens.isEmpty());
}

// A manager that is not running: the warning, false, and the reply kept
// for the next attempt.
TEST_F(CartaoPendenteNaVenda, GerenciadorParadoGuardaAResposta)
{
    Roteiro parado;
    parado.status = Roteiro::Status::Nunca;
    for (const Gerenciador& g : gerenciadores) {
        SCOPED_TRACE(g.nome);
        gerenciador.programar(g.qual, parado);
        deixarPendente(g, QStringLiteral("REDE01"));
        caixa.esperar({QStringLiteral("Gerenciador Padrao nao está ativo."), QString::fromUtf8(g.tituloInativo),
                       vbOKOnly, vbExclamation},
                      vbOK);
        EXPECT_FALSE(g.recuperar(*comandos));
        EXPECT_TRUE(QFile::exists(resposta(g)));
        EXPECT_EQ(caixa.pendentes(), 0u);
    }
}

// Each manager function first undoes the reply left pending, then sends
// its own request; the manager check answers whether the manager did.
TEST_F(CartaoPendenteNaVenda, FuncoesDesfazemOPendenteAntes)
{
    Roteiro semComprovante;
    semComprovante.linhasDeComprovante = 0;
    const struct {
        const char* nome;
        const Gerenciador& g;
        const char* operacao;
        std::function<bool(ComandosFiscais&)> chamar;
    } casos[] = {
        {"TEF administrativas", gerenciadores[0], "ADM",
         [](ComandosFiscais& c) {
             c.TEFFuncoesAdministrativas();
             return true;
         }},
        {"TecBan administrativas", gerenciadores[1], "ADM",
         [](ComandosFiscais& c) {
             c.TecBanFuncoesAdministrativas();
             return true;
         }},
        {"TEF ativo", gerenciadores[0], "ATV", [](ComandosFiscais& c) { return c.TEFEstaAtivo(); }},
        {"TecBan ativo", gerenciadores[1], "ATV", [](ComandosFiscais& c) { return c.TecBanEstaAtivo(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        gerenciador.programar(c.g.qual, semComprovante);
        const size_t antes = gerenciador.solicitacoes(c.g.qual).size();
        deixarPendente(c.g, QStringLiteral("REDE01"));
        EXPECT_TRUE(c.chamar(*comandos));
        const auto pedidos = gerenciador.solicitacoes(c.g.qual);
        ASSERT_EQ(pedidos.size(), antes + 2);
        EXPECT_TRUE(pedidos[antes].startsWith(QStringLiteral("000-000 = NCN"))) << pedidos[antes].toStdString();
        EXPECT_TRUE(pedidos[antes + 1].startsWith(QStringLiteral("000-000 = ") + QLatin1String(c.operacao)))
            << pedidos[antes + 1].toStdString();
        EXPECT_TRUE(mensagens.contains(QStringLiteral("Mensagem ao Operador|Cancelada a transacao:\r\nRede:REDE01\r\n"
                                                      "Documento:123456\r\nValor:12,50\r\n")));
        mensagens.clear();
    }
}

// The card sale's cancellation goes to the manager with no undo before it
// (one inactive-manager warning, not two); its failure is told, and the
// reply file goes all the same.
TEST_F(CartaoPendenteNaVenda, CancelamentoDeVendaSemDesfazerAntes)
{
    Roteiro parado;
    parado.status = Roteiro::Status::Nunca;
    gerenciador.programar(G::TEF, parado);
    deixarPendente(gerenciadores[0], QStringLiteral("REDE01"));
    caixa.esperar({QStringLiteral("Gerenciador Padrao nao está ativo."), QStringLiteral("Gerenciador padrão TEF inativo"),
                   vbOKOnly, vbExclamation},
                  vbOK);
    caixa.esperar({QStringLiteral("Erro no cancelamento do cartao no modulo TEF"),
                   QStringLiteral("Erro no processamento TEF"), vbOKOnly, vbExclamation},
                  vbOK);
    comandos->TEFCancelamentoVenda();
    EXPECT_EQ(caixa.pendentes(), 0u);
    EXPECT_EQ(caixa.mostradas().size(), 2u);
    EXPECT_FALSE(QFile::exists(resposta(gerenciadores[0])));
}

// The cheque operation removes the reply file whatever the manager said.
TEST_F(CartaoPendenteNaVenda, OperacaoComChequeApagaAResposta)
{
    Roteiro recusada;
    recusada.resposta = Roteiro::Resposta::Recusada;
    recusada.linhasDeComprovante = 0;
    gerenciador.programar(G::TEF, recusada);
    comandos->TEFOperacaoCH();
    const auto pedidos = gerenciador.solicitacoes(G::TEF);
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_TRUE(pedidos.front().startsWith(QStringLiteral("000-000 = CHQ"))) << pedidos.front().toStdString();
    EXPECT_FALSE(QFile::exists(resposta(gerenciadores[0])));
}

// A request left in its manager's folder by a run that ended is taken
// back before the manager, started later, can take it: no charge is made.
// A sale's request takes its card's receipt with it, as an undo does; the
// receipt of any other request's number stays.
TEST_F(CartaoPendenteNaVenda, SolicitacaoDeixadaERetiradaAntesDoGerenciador)
{
    const int32_t numero = cupomAberto();
    for (const char* operacao : {"ADM", "CRT"}) {
        for (const Gerenciador& g : gerenciadores) {
            SCOPED_TRACE(std::string(operacao) + ' ' + g.nome);
            recebimentoDoCupom(77, numero, "12.50");
            deixarPedido(g, QLatin1String(operacao), 77);
            comandos->RetirarSolicitacoesPendentes();
            EXPECT_FALSE(QFile::exists(pedido(g)));
            gerenciador.atender();
            gerenciador.atender();
            EXPECT_TRUE(gerenciador.solicitacoes(g.qual).empty());
            EXPECT_EQ(linhasDoRecebimento(77), QLatin1String(operacao) == QLatin1String("CRT") ? 0 : 2);
            executar(QStringLiteral("DELETE FROM RecebimentoCupom"));
            executar(QStringLiteral("DELETE FROM Recebimento"));
        }
    }
    EXPECT_EQ(caixa.mostradas().size(), 0u);
}

// A request the manager took, its status left unread by the run that
// ended: the status goes at the start, so the manager's reply comes, and
// the undo before the next coupon undoes it with the card's receipt.
TEST_F(CartaoPendenteNaVenda, RespostaQueChegaDepoisDoReinicioEDesfeita)
{
    const int32_t numero = cupomAberto();
    recebimentoDoCupom(77, numero, "12.50");
    deixarPedido(gerenciadores[0], QStringLiteral("CRT"), 77);
    gerenciador.atender();
    ASSERT_TRUE(QFile::exists(QFileInfo(resposta(gerenciadores[0])).path() + QStringLiteral("/IntPos.Sts")));
    comandos->RetirarSolicitacoesPendentes();
    gerenciador.atender();
    ASSERT_TRUE(QFile::exists(resposta(gerenciadores[0])));
    EXPECT_TRUE(gerenciadores[0].recuperar(*comandos));
    const auto pedidos = gerenciador.solicitacoes(G::TEF);
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_TRUE(pedidos[1].startsWith(QStringLiteral("000-000 = NCN\r\n001-000 = 77\r\n"))) << pedidos[1].toStdString();
    EXPECT_FALSE(QFile::exists(resposta(gerenciadores[0])));
    EXPECT_EQ(linhasDoRecebimento(77), 0);
}

// A charge undone at the start under a coupon already concluded (the run
// ended while the voucher printed): the undo stands, the sale stays booked
// as it was, and the cashier and the error log are told which coupon and
// amount to collect another way. A receipt of a coupon not concluded, or
// none, tells nothing.
TEST_F(CartaoPendenteNaVenda, CobrancaDesfeitaDeCupomConcluidoEAvisada)
{
    const QString texto = QStringLiteral("A operação de cartão do cupom 41 (ECF:1), no valor de 12,50, foi desfeita "
                                         "depois de o cupom ser concluído: nada foi cobrado no cartão. Receba esse "
                                         "valor do cliente de outra forma.");
    const QString dia = DialetoSql::date(Data::semHora(relogio.agora()));
    const struct {
        const char* caso;
        int concluido;  // -1: no receipt
        bool avisado;
    } casos[] = {{"nao concluido", 0, false}, {"sem recebimento", -1, false}, {"concluido", 1, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executar(QStringLiteral("DELETE FROM RecebimentoCupom"));
        executar(QStringLiteral("DELETE FROM Recebimento"));
        executar(QStringLiteral("DELETE FROM CupomFiscal"));
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, Ic_CupomConcluido, Ic_Excluido) VALUES (1, 1, 41, %1, %2, 0)")
                     .arg(dia)
                     .arg(std::max(c.concluido, 0)));
        if (c.concluido >= 0)
            recebimentoDoCupom(77, 41, "12.50");
        deixarPendente(gerenciadores[0], QStringLiteral("REDE01"));
        if (c.avisado)
            caixa.esperar({texto, QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical}, vbOK);
        EXPECT_TRUE(gerenciadores[0].recuperar(*comandos));
        EXPECT_EQ(caixa.pendentes(), 0u);
        EXPECT_EQ(logDaVenda(relogio.agora().date()).contains(texto), c.avisado);
        EXPECT_TRUE(gerenciador.solicitacoes(G::TEF).back().startsWith(QStringLiteral("000-000 = NCN")));
        EXPECT_EQ(linhasDoRecebimento(77), c.concluido >= 0 ? 2 : 0);
    }
}

// While a card sale waits for its reply the screen's events run; no card
// path of the screen started from one of them takes that reply away: each
// is refused, and the waiting sale gets its approval and keeps its reply
// for the voucher.
TEST_F(CartaoPendenteNaVenda, OperacaoEmEsperaGuardaSuaResposta)
{
    Roteiro demorada;
    demorada.msAteResposta = 5000;
    const Caixa erroNoCancelamento{QStringLiteral("Erro no cancelamento do cartao no modulo TEF"),
                                   QStringLiteral("Erro no processamento TEF"), vbOKOnly, vbExclamation};
    const struct {
        const char* caminho;
        std::function<void(ComandosFiscais&)> percorrer;
        std::vector<Caixa> caixas;
    } casos[] = {
        {"operacao com cheque", [](ComandosFiscais& c) { c.TEFOperacaoCH(); }, {}},
        {"cancelamento de venda", [](ComandosFiscais& c) { c.TEFCancelamentoVenda(); }, {erroNoCancelamento}},
        {"gerenciador TEF ativo", [](ComandosFiscais& c) { c.TEFEstaAtivo(); }, {}},
        {"gerenciador TecBan ativo", [](ComandosFiscais& c) { c.TecBanEstaAtivo(); }, {}},
        {"funcoes administrativas", [](ComandosFiscais& c) { c.TEFFuncoesAdministrativas(); }, {}},
        // The payment step: a card refused, its reply dropped.
        {"pagamento com cartao recusado",
         [this](ComandosFiscais& c) {
             registroTEF outro;
             if (!c.ObBOTEF().CRT(&*driver, outro, ProcessarVendaTEF))
                 c.ObBOTEF().ApagarArquivo(QStringLiteral("C:\\tef_dial\\resp\\IntPos.001"));
         },
         {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caminho);
        gerenciador = GerenciadorCartaoSimulado{driveC};
        gerenciador.programar(G::TEF, demorada);
        bool percorrido = false;
        relogio.aoCeder = [&] {
            gerenciador.atender();
            if (!percorrido && QFile::exists(resposta(gerenciadores[0]))) {
                percorrido = true;
                for (const Caixa& esperada : c.caixas)
                    caixa.esperar(esperada, vbOK);
                c.percorrer(*comandos);
            }
        };
        registroTEF venda;
        venda.setC001_Identificacao(QStringLiteral("77"));
        venda.setC003_Valor(QStringLiteral("1250"));
        EXPECT_TRUE(comandos->ObBOTEF().CRT(&*driver, venda, ProcessarVendaTEF));
        relogio.aoCeder = [this] { gerenciador.atender(); };
        EXPECT_TRUE(percorrido);
        EXPECT_EQ(venda.C009_StatusTransacao(), QStringLiteral("0"));
        EXPECT_TRUE(QFile::exists(resposta(gerenciadores[0])));
        EXPECT_EQ(caixa.pendentes(), 0u);
        ASSERT_EQ(gerenciador.solicitacoes(G::TEF).size(), 1u);
        QFile::remove(resposta(gerenciadores[0]));
    }
}

}  // namespace

#include "TesteDaEstrada.h"

#include "CaixaCBC04EmProcesso.h"
#include "ConferenciaDaVenda.h"
#include "ConteudoDeArquivo.h"
#include "Data.h"
#include "Erro.h"
#include "EsperaComPrazo.h"
#include "EstacaoDemo.h"
#include "PrazosDeEspera.h"
#include "Variant.h"

#include <QDateTime>
#include <QDir>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTime>

namespace teste {

const QString TesteDaEstrada::AcertadaSemNota = QStringLiteral("ACERTADA(S/EMISSÃO N.F.");
const QString TesteDaEstrada::ValorRecebido = QStringLiteral("CupomFiscal/Vl_Recebimento");

TesteDaEstrada::TesteDaEstrada(const QString& executavelZAV, const QString& ecfsim)
    : impressora(ecfsim, estacao.pastaImpressora(), estacao.raizDrive())
    , zav(executavelZAV)
{
}

void TesteDaEstrada::SetUp()
{
    if (!estacao.disponivel())
        GTEST_SKIP() << "banco de teste indisponivel";
    if (peloComandoDoServidor && !emPostgreSQL())
        GTEST_SKIP() << "o comando do servidor prepara a estação só no PostgreSQL";
    try {
        if (peloComandoDoServidor)
            estacao.prepararPeloComandoDoServidor(diaDaEstrada.ambiente(QProcessEnvironment::systemEnvironment()));
        else
            estacao.preparar(movimentoDaEstacao);
    } catch (const Erro& e) {
        FAIL() << e.numero() << ' ' << e.descricao().toStdString() << ' ' << e.fonte().toStdString();
    }
}

void TesteDaEstrada::TearDown()
{
    if (IsSkipped())
        return;
    EXPECT_EQ(texto(divergenciasDaVenda(impressora.estado(), estacao)), "");
}

std::string TesteDaEstrada::texto(const QStringList& linhas)
{
    return linhas.join(QLatin1Char('\n')).toStdString();
}

void TesteDaEstrada::iniciarZAV(qint64 aFrente)
{
    m_zavAFrente = aFrente;
    ASSERT_TRUE(zav.iniciar(diaDaEstrada.ambiente(estacao.ambiente(), aFrente)));
    ASSERT_TRUE(canal.conectar(QDir(estacao.pastaExecucao()).filePath(QStringLiteral("ZAV.canal")), Prazo));
}

void TesteDaEstrada::sairDoZAV()
{
    ASSERT_EQ(canal.menu(QStringLiteral("mnuSair")).toStdString(), "");
    ASSERT_TRUE(zav.esperarFim(Prazo)) << texto(dialogosSemResposta());
    EXPECT_EQ(zav.fim().toStdString(), "código 0") << logDeErros();
}

QDate TesteDaEstrada::hojeNoZAV() const
{
    return diaDaEstrada.hoje(m_zavAFrente);
}

void TesteDaEstrada::iniciarHidrax(CaixaCBC04EmProcesso& caixa, ProgramaEmProcesso& hidrax)
{
    ASSERT_FALSE(caixa.dispositivo().isEmpty());
    // The box dates its records, and Hidrax reads their day, on the till's clock.
    caixa.adiantar(diaDaEstrada.adiantamento());
    hidrax.matar();
    ASSERT_TRUE(hidrax.iniciar(diaDaEstrada.ambiente(estacao.ambiente(caixa.dispositivo()))));
}

bool TesteDaEstrada::janelaVisivel(const QString& nome)
{
    return canal.janelas().contains(nome);
}

bool TesteDaEstrada::controleVisivel(const QString& nome)
{
    return canal.ler(nome).visivel;
}

void TesteDaEstrada::entrar(bool abrirCaixa)
{
    ASSERT_TRUE(esperarAte([&] { return janelaVisivel(QStringLiteral("Senha")); }, Prazo));
    if (abrirCaixa) {
        ASSERT_EQ(canal.responderCaixa(QStringLiteral("&Sim")).toStdString(), "");
    }
    ASSERT_EQ(canal.escrever(QStringLiteral("Senha/Nm_Usuario"), EstacaoDemo::Login).toStdString(), "");
    ASSERT_EQ(canal.escrever(QStringLiteral("Senha/Ds_Senha"), EstacaoDemo::Senha).toStdString(), "");
    // Before dawn the login offers yesterday's shift: the cashier opens today's.
    ASSERT_EQ(canal.escrever(QStringLiteral("Senha/Dt_Abertura"), hojeNoZAV().toString(QStringLiteral("dd/MM/yyyy")))
                  .toStdString(),
              "");
    ASSERT_EQ(canal.clicar(QStringLiteral("Senha/cmdOk")).toStdString(), "");
    // The login is over when it clears the password it took; the main
    // window shows a moment before.
    ASSERT_TRUE(esperarAte([&] {
        return janelaVisivel(QStringLiteral("Principal")) && canal.ler(QStringLiteral("Senha/Ds_Senha")).texto.isEmpty();
    }, Prazo)) << texto(canal.janelas());
}

void TesteDaEstrada::abrirVenda()
{
    ASSERT_EQ(canal.menu(QStringLiteral("mnuVender")).toStdString(), "");
    ASSERT_TRUE(esperarAte([&] { return controleVisivel(QStringLiteral("CupomFiscal/Tp_Venda")); }, Prazo))
        << canal.ler(QStringLiteral("CupomFiscal/Tp_Venda")).erro.toStdString() << texto(canal.janelas())
        << texto(dialogosSemResposta()) << logDeErros();
}

void TesteDaEstrada::abrirCupom()
{
    ASSERT_EQ(canal.selecionar(QStringLiteral("CupomFiscal/Tp_Venda"), AcertadaSemNota).toStdString(), "");
    ASSERT_TRUE(
        esperarAte([&] { return canal.ler(QStringLiteral("CupomFiscal/cmdVenderItens")).habilitado; }, Prazo));
    ASSERT_EQ(canal.clicar(QStringLiteral("CupomFiscal/cmdVenderItens")).toStdString(), "");
}

bool TesteDaEstrada::cupomAbertoGravado()
{
    const EstadoECF e = impressora.estado();
    return e.cupomAberto() && divergenciasDaVenda(e, estacao).isEmpty();
}

void TesteDaEstrada::venderAbastecimento(int bomba, const QString& total)
{
    escolherAbastecimento(bomba, total);
    ASSERT_FALSE(HasFatalFailure());
    clicarQuandoHabilitado(QStringLiteral("CupomFiscal/cmdConcluir(3)"));
}

void TesteDaEstrada::escolherAbastecimento(int bomba, const QString& total)
{
    // The coupon is on the printer and in the database a moment before
    // "&Vender" brings the item's page forward.
    ASSERT_TRUE(esperarAte([&] { return controleVisivel(QStringLiteral("CupomFiscal/Tp_NaturezaProduto")); }, Prazo));
    ASSERT_EQ(
        canal.selecionar(QStringLiteral("CupomFiscal/Tp_NaturezaProduto"), QStringLiteral("COMBUSTÍVEL")).toStdString(),
        "");
    ASSERT_TRUE(esperarAte([&] { return controleVisivel(QStringLiteral("CupomFiscal/Cd_Bomba")); }, Prazo));
    ASSERT_EQ(canal.escrever(QStringLiteral("CupomFiscal/Cd_Bomba"), QString::number(bomba)).toStdString(), "");
    ASSERT_TRUE(
        esperarAte([&] { return canal.ler(QStringLiteral("CupomFiscal/Vl_Total")).texto.contains(total); }, Prazo))
        << canal.ler(QStringLiteral("CupomFiscal/Vl_Total")).texto.toStdString() << texto(dialogosSemResposta());
    if (abastecimentoAntesDoCaixa(bomba)) {
        ASSERT_EQ(canal.responderCaixa(QStringLiteral("&Sim")).toStdString(), "");
    }
}

void TesteDaEstrada::clicarQuandoHabilitado(const QString& botao)
{
    QString recusa;
    ASSERT_TRUE(esperarAte([&] { return (recusa = canal.clicar(botao)).isEmpty(); }, Prazo)) << recusa.toStdString();
}

bool TesteDaEstrada::abastecimentoAntesDoCaixa(int bomba)
{
    const QDateTime termino =
        estacao
            .ler(QStringLiteral("SELECT A.Dt_Termino FROM Abastecimento A INNER JOIN Bomba B ON "
                                "B.De_EnderecoLogicoBico = A.De_EnderecoLogicoBico WHERE B.Cd_Bomba = %1 AND "
                                "A.Ic_Baixado = 0")
                     .arg(bomba))
            .paraData();
    const QTime abertura = QTime::fromString(
        estacao
            .ler(QStringLiteral("SELECT Hr_Abertura FROM Caixa WHERE Cd_Funcionario = %1 ORDER BY Dt_Abertura DESC")
                     .arg(EstacaoDemo::Caixa))
            .paraString()
            .trimmed(),
        QStringLiteral("hh:mm:ss"));
    return Data::civil(termino.date(), abertura) > termino;
}

void TesteDaEstrada::receber(const QString& tipo, const QString& valor)
{
    // The item's sale hides the bottom buttons a moment, "&Receber" enabled.
    ASSERT_NO_FATAL_FAILURE(clicarQuandoHabilitado(QStringLiteral("CupomFiscal/cmdReceberVenda")))
        << texto(dialogosSemResposta()) << logDeErros();
    ASSERT_TRUE(esperarAte([&] { return controleVisivel(QStringLiteral("CupomFiscal/Cd_TipoRecebimento")); }, Prazo));
    // The list taking the focus sets up the type's fields, the value
    // emptied. A screen retaken after a restart may give the focus to
    // nothing, which sets up nothing.
    esperarAte([&] { return canal.ler(ClienteDoCanal::Foco).nome == u"Cd_TipoRecebimento"; }, prazo::MudancaQuePodeNaoVir);
    ASSERT_EQ(canal.selecionar(QStringLiteral("CupomFiscal/Cd_TipoRecebimento"), tipo).toStdString(), "");
    // The type chosen sets the value's field and dates the receipt today.
    ASSERT_TRUE(esperarAte([&] {
        return canal.ler(QStringLiteral("CupomFiscal/Cd_TipoRecebimento")).texto == tipo
            && canal.ler(QStringLiteral("CupomFiscal/Dt_Recebimento")).texto.contains(QRegularExpression(QStringLiteral("\\d")));
    }, Prazo));
    if (!tipoDeCartao(tipo)) {
        ASSERT_NO_FATAL_FAILURE(digitarValorEConcluir(valor));
        return;
    }
    // A card's value is all that is due, proposed in a field the cashier
    // cannot change; the field is turned off last.
    ASSERT_TRUE(esperarAte([&] {
        const ClienteDoCanal::Leitura campo = canal.ler(ValorRecebido);
        return campo.texto == valor && !campo.habilitado;
    }, Prazo)) << canal.ler(ValorRecebido).texto.toStdString();
    clicarQuandoHabilitado(QStringLiteral("CupomFiscal/cmdConcluir(4)"));
}

bool TesteDaEstrada::tipoDeCartao(const QString& tipo)
{
    return estacao
               .ler(QStringLiteral("SELECT COUNT(*) FROM TipoRecebimento WHERE TRIM(Nm_TipoRecebimento) = '%1' AND "
                                   "(Fl_eTefCRT <> 0 OR Fl_eTecBanCRT <> 0 OR Fl_eTecBanCHQ <> 0)")
                        .arg(tipo))
               .paraLong()
        > 0;
}

// The list sets the type's fields up each time it is entered (a click on
// ">" while it has the focus enters it again on the way), emptying a value
// written while it had the focus, and the channel answers reads in the
// middle of a set-up. The click into the value field waits its turn behind
// the type's choice; the value is then typed into it, as the cashier types
// it, and Enter, on it then on ">", concludes only while it shows the value.
void TesteDaEstrada::digitarValorEConcluir(const QString& valor)
{
    const auto foco = [&] { return canal.ler(ClienteDoCanal::Foco).nome; };
    ASSERT_NO_FATAL_FAILURE(clicarQuandoHabilitado(ValorRecebido));
    ASSERT_TRUE(esperarAte([&] { return foco() == u"Vl_Recebimento"; }, Prazo)) << foco().toStdString();
    ASSERT_EQ(canal.teclas(ClienteDoCanal::Foco, valor).toStdString(), "");
    ASSERT_TRUE(esperarAte([&] { return canal.ler(ValorRecebido).texto == valor; }, Prazo))
        << canal.ler(ValorRecebido).texto.toStdString() << texto(dialogosSemResposta());
    ASSERT_EQ(canal.tecla(ClienteDoCanal::Foco, QStringLiteral("Return")).toStdString(), "");
    ASSERT_TRUE(esperarAte([&] { return foco() == u"cmdConcluir(4)"; }, Prazo))
        << foco().toStdString() << texto(dialogosSemResposta());
    ASSERT_EQ(canal.ler(ValorRecebido).texto.toStdString(), valor.toStdString()) << "the value left as typed";
    ASSERT_EQ(canal.tecla(ClienteDoCanal::Foco, QStringLiteral("Return")).toStdString(), "");
}

bool TesteDaEstrada::impressoraEBancoConcordam(std::optional<size_t> itensAbertos)
{
    const EstadoECF e = impressora.estado();
    const bool fase = itensAbertos ? e.cupomAberto() && e.cupom.itens.size() == *itensAbertos : !e.cupomAberto();
    return fase && divergenciasDaVenda(e, estacao).isEmpty();
}

std::string TesteDaEstrada::divergencias()
{
    return texto(divergenciasDaVenda(impressora.estado(), estacao));
}

void TesteDaEstrada::abastecerEAbrirVenda(CaixaCBC04EmProcesso& caixa, ProgramaEmProcesso& hidrax)
{
    ASSERT_NO_FATAL_FAILURE(iniciarHidrax(caixa, hidrax));
    iniciarZAV();
    entrar(true);
    abrirVenda();
    ASSERT_EQ(caixa.abastecer(QStringLiteral("05"), 1000), 0);
    ASSERT_TRUE(esperarAte([&] { return abastecimentoPendente() == 1; }, Prazo));
}

void TesteDaEstrada::venderAbastecimentoEmDinheiro()
{
    abrirCupom();
    ASSERT_TRUE(esperarAte([&] { return cupomAbertoGravado(); }, Prazo)) << divergencias();
    venderAbastecimento(2, QStringLiteral("59,99"));
    ASSERT_TRUE(esperarAte([&] { return impressoraEBancoConcordam(1); }, Prazo))
        << divergencias() << texto(dialogosSemResposta()) << logDeErros();
    receber(QStringLiteral("DINHEIRO"), QStringLiteral("100,00"));
    ASSERT_TRUE(esperarAte([&] { return impressoraEBancoConcordam(); }, Prazo))
        << divergencias() << texto(dialogosSemResposta()) << logDeErros();
}

void TesteDaEstrada::reduzirPeloMenuFiscal()
{
    // A later day of a month may find earlier days' reductions.
    const auto reducoes = [&] { return estacao.ler(QStringLiteral("SELECT COUNT(*) FROM ReducaoZ")).paraLong(); };
    const QDir movimento(estacao.pastaDoMovimento());
    const size_t naMemoria = impressora.estado().memoriaFiscal.size();
    const int64_t noBanco = reducoes();
    ASSERT_EQ(canal.responderCaixa(QStringLiteral("&Sim")).toStdString(), "");
    ASSERT_EQ(canal.menu(QStringLiteral("mnuImpressoraCupomFiscalReducaoZ")).toStdString(), "");
    ASSERT_TRUE(esperarAte([&] {
        return impressora.estado().memoriaFiscal.size() == naMemoria + 1 && reducoes() == noBanco + 1
            && !movimento.entryList({QStringLiteral("*.txt")}, QDir::Files).isEmpty();
    }, Prazo)) << texto(dialogosSemResposta()) << logDeErros();
}

int64_t TesteDaEstrada::abastecimentoPendente()
{
    return estacao
        .ler(QStringLiteral("SELECT COUNT(*) FROM Abastecimento WHERE De_EnderecoLogicoBico = '05' "
                            "AND Ic_Baixado = 0 AND Vl_Total = 59.99"))
        .paraLong();
}

bool TesteDaEstrada::cancelarHabilitado()
{
    return canal.ler(QStringLiteral("CupomFiscal/cmdCancelarVenda")).habilitado;
}

std::string TesteDaEstrada::logDeErros() const
{
    QByteArray logs;
    const QDir pasta(estacao.caminho(QStringLiteral("LogErros")));
    for (const QString& log : pasta.entryList({QStringLiteral("*.log")}, QDir::Files))
        logs += log.toUtf8() + ":\n" + conteudo(pasta.filePath(log));
    return logs.toStdString();
}

QStringList TesteDaEstrada::dialogosSemResposta()
{
    return canal.dialogosSemResposta();
}

void TesteDaEstrada::venderProdutoPeloCodigo(const ProdutoNoCaixa& p, size_t itens)
{
    // By keys alone. The item step starts from its first field, the nature,
    // or, after an item of goods or a service, from the bar code with the
    // nature kept; a sold item leaves the focus on "Vender", which Enter
    // presses for the next one, or a good's on the bar code.
    QString foco;
    ASSERT_TRUE(focoAssentadoEm({QStringLiteral("cmdVenderItens"), QStringLiteral("Tp_NaturezaProduto"),
                                 QStringLiteral("Cd_CodBarras")},
                                foco))
        << foco.toStdString();
    if (foco == u"cmdVenderItens") {
        ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Return")));
    }
    ASSERT_TRUE(focoAssentadoEm({QStringLiteral("Tp_NaturezaProduto"), QStringLiteral("Cd_CodBarras")}, foco))
        << foco.toStdString();
    // Enter leaves the nature for "Produto"; Esc goes back field by field.
    if (foco == u"Tp_NaturezaProduto") {
        ASSERT_NO_FATAL_FAILURE(escolherNoFoco(canal, QStringLiteral("PRODUTO")));
        ASSERT_NO_FATAL_FAILURE(teclarAteOFoco(QStringLiteral("Return"), QStringLiteral("Cd_Produto")));
        ASSERT_NO_FATAL_FAILURE(teclarAteOFoco(QStringLiteral("Escape"), QStringLiteral("Cd_CodBarras")));
    }
    ASSERT_EQ(canal.ler(QStringLiteral("CupomFiscal/Tp_NaturezaProduto")).texto.toStdString(), "PRODUTO");
    ASSERT_NO_FATAL_FAILURE(teclarAteOFoco(QStringLiteral("Escape"), QStringLiteral("Qt_Unidade")));
    ASSERT_NO_FATAL_FAILURE(digitarNoFoco(canal, QString::number(p.unidades)));
    ASSERT_NO_FATAL_FAILURE(teclarAteOFoco(QStringLiteral("Return"), QStringLiteral("Cd_CodBarras")));
    ASSERT_NO_FATAL_FAILURE(teclarAteOFoco(QStringLiteral("Return"), QStringLiteral("Cd_Produto")));
    ASSERT_EQ(canal.ler(QStringLiteral("CupomFiscal/Qt_Unidade")).texto.toStdString(), QString::number(p.unidades).toStdString());
    ASSERT_NO_FATAL_FAILURE(digitarNoFoco(canal, QString::number(p.codigo)));
    // Leaving the code for the point of sale reads the product: its name and
    // the units' total shown. A service's point of sale is none, closed: the
    // focus goes past it once the product is read, so the focus seen on the
    // point of sale before the form is done decides nothing.
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Tab")));
    ASSERT_TRUE(focoAssentadoEm({QStringLiteral("Cd_PonVen"), QStringLiteral("cmdConcluir(3)")}, foco))
        << foco.toStdString() << texto(dialogosSemResposta());
    ASSERT_TRUE(esperarAte([&] {
        return canal.ler(QStringLiteral("CupomFiscal/Nm_Produto")).texto == p.nome
            && canal.ler(QStringLiteral("CupomFiscal/Vl_TotalLiquido")).texto == p.total;
    }, Prazo)) << canal.ler(QStringLiteral("CupomFiscal/Nm_Produto")).texto.toStdString()
               << " " << canal.ler(QStringLiteral("CupomFiscal/Vl_TotalLiquido")).texto.toStdString()
               << texto(dialogosSemResposta());
    // Past the point of sale the tab order reaches the step's ">", which Enter presses.
    if (foco == u"Cd_PonVen") {
        ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Tab")));
    }
    ASSERT_TRUE(focoAssentadoEm({QStringLiteral("cmdConcluir(3)")}, foco)) << foco.toStdString();
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Return")));
    ASSERT_TRUE(esperarAte([&] { return impressoraEBancoConcordam(itens); }, Prazo))
        << divergencias() << texto(dialogosSemResposta()) << logDeErros();
}

void TesteDaEstrada::teclarAteOFoco(const QString& tecla, const QString& campo)
{
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, tecla));
    QString visto;
    ASSERT_TRUE(focoAssentadoEm({campo}, visto)) << tecla.toStdString() << " " << visto.toStdString()
                                                 << texto(dialogosSemResposta());
}

bool TesteDaEstrada::focoAssentadoEm(const QStringList& campos, QString& visto)
{
    return esperarAte([&] {
        const ClienteDoCanal::Leitura foco = canal.ler(ClienteDoCanal::Foco);
        visto = foco.nome;
        return foco.assentado && campos.contains(foco.nome);
    }, Prazo);
}

void TesteDaEstrada::digitarNoFoco(ClienteDoCanal& canal, const QString& texto)
{
    feito(canal, canal.teclas(ClienteDoCanal::Foco, texto));
}

void TesteDaEstrada::teclarNoFoco(ClienteDoCanal& canal, const QString& tecla)
{
    feito(canal, canal.tecla(ClienteDoCanal::Foco, tecla));
}

void TesteDaEstrada::escolherNoFoco(ClienteDoCanal& canal, const QString& texto)
{
    // Each key seen to change the entry before the next; one that does not is the list's end.
    constexpr int Entradas = 30;
    for (const char* tecla : {"Down", "Up"})
        for (int i = 0; i < Entradas && canal.ler(ClienteDoCanal::Foco).texto != texto; ++i) {
            const QString antes = canal.ler(ClienteDoCanal::Foco).texto;
            ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QLatin1String(tecla)));
            if (!esperarAte([&] { return canal.ler(ClienteDoCanal::Foco).texto != antes; }, prazo::MudancaQuePodeNaoVir))
                break;
        }
    ASSERT_EQ(canal.ler(ClienteDoCanal::Foco).texto.toStdString(), texto.toStdString());
}

void TesteDaEstrada::feito(ClienteDoCanal& canal, const QString& recusa)
{
    ASSERT_EQ(recusa.toStdString(), "") << texto(canal.dialogosSemResposta()) << logDeErros();
}

}  // namespace teste

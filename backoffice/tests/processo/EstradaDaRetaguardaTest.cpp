#include "BancoDeTeste.h"
#include "CaixaCBC04EmProcesso.h"
#include "CaminhosDaConstrucao.h"
#include "ConferenciaDosArquivosFiscais.h"
#include "Data.h"
#include "DialetoSql.h"
#include "EsperaComPrazo.h"
#include "Enumeracoes.h"
#include "EstacaoDemo.h"
#include "TesteDaRetaguarda.h"
#include "TravaNoPostgreSQL.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <iterator>
#include <gtest/gtest.h>

namespace {

// A figure as the fuel book prints it: Brazilian digits, `casas` decimals
// with trailing zeros dropped down to `minimas`.
QString comoNoLivro(double valor, int casas, int minimas)
{
    QString t = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(valor, 'f', casas);
    while (casas-- > minimas && t.endsWith(u'0'))
        t.chop(1);
    return t;
}

class EstradaDaRetaguarda : public teste::TesteDaRetaguarda {
protected:
    EstradaDaRetaguarda()
        : TesteDaRetaguarda(teste::programaConstruido(u"ZAV"), teste::programaConstruido(u"ecfsim"), teste::programaConstruido(u"Varnelo"))
    {
    }

    // The day sold, then Varnelo started on the day after, the manager logged in.
    void venderEEntrarNaRetaguarda(teste::CaixaCBC04EmProcesso& caixa, teste::ProgramaEmProcesso& hidrax)
    {
        ASSERT_NO_FATAL_FAILURE(venderODia(caixa, hidrax));
        ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
        entrarNaRetaguarda();
    }

    // Each fuel's page of the sold day in the printed book: its title, the
    // fuel, the day, its page number in the sheet box, and the figures its
    // row stores (each nozzle's totalisers and sale, the day's litres and value).
    void conferirLivroImpresso(const QString& impresso)
    {
        const QStringList paginas = impresso.split(u'\f', Qt::SkipEmptyParts);
        const auto lmc = estacao.linhas(
            QStringLiteral("SELECT P.Nm_Produto, L.No_Pagina, L.Qt_VendaDia, L.Vl_VendasDia, L.No_Bico1, L.No_EncAbe1, "
                           "L.No_EncFec1, L.Qt_Venda1 FROM Lmc L INNER JOIN Produto P ON P.Cd_PessoaUsuaria = "
                           "L.Cd_PessoaUsuaria AND P.Cd_Produto = L.Cd_Produto WHERE L.Dt_Lmc = %1 ORDER BY P.Nm_Produto")
                .arg(DialetoSql::date(Data::civil(diaVendido()))));
        ASSERT_EQ(lmc.size(), 2) << "one page a fuel";
        EXPECT_EQ(paginas.size(), lmc.size()) << impresso.toStdString();
        for (const QList<Variant>& linha : lmc) {
            const QString combustivel = linha.at(0).paraString();
            SCOPED_TRACE(combustivel.toStdString());
            const QRegularExpression doCombustivel(QStringLiteral("Produto:\\s+") + combustivel + QStringLiteral("\\b"));
            const auto pagina = std::find_if(paginas.begin(), paginas.end(),
                                             [&](const QString& p) { return p.contains(doCombustivel); });
            ASSERT_NE(pagina, paginas.end()) << impresso.toStdString();
            EXPECT_NE(linha.at(4).paraLong(), 0) << "the fuel's nozzle on the page's first slot";
            const QString numeroDaFolha = QString::number(linha.at(1).paraLong());
            const QStringList esperados{
                QStringLiteral("Livro de Movimentação de Combustíveis (LMC)"),
                diaVendido().toString(QStringLiteral("dd/MM/yyyy")),
                comoNoLivro(linha.at(5).paraDouble(), 3, 1),
                comoNoLivro(linha.at(6).paraDouble(), 3, 1),
                comoNoLivro(linha.at(7).paraDouble(), 3, 1),
                comoNoLivro(linha.at(2).paraDouble(), 3, 1),
                comoNoLivro(linha.at(3).paraDouble(), 2, 2),
            };
            for (const QString& esperado : esperados)
                EXPECT_TRUE(pagina->contains(esperado)) << esperado.toStdString() << "\n" << pagina->toStdString();
            EXPECT_TRUE(pagina->contains(QRegularExpression(QStringLiteral("fl\\.nº\\.\\s+") + numeroDaFolha + QStringLiteral("\\b"))))
                << "page number " << numeroDaFolha.toStdString() << "\n" << pagina->toStdString();
        }
    }
};

// The day sold at the till (both fuels, the fiscal day closed), then the
// office on the day after: the manager logs in, moves every shift of the day
// (the cashier's and the attendant's that holds the nozzles) to "FECHADO"
// and "CONFERIDO" in the cash-closing screen, prints the cashier's "Resumo"
// to PDF, reconciles each tank at its book's litres, every difference
// nought; verifies the day (every task green), generates its fuel book,
// closes it and prints the book with page numbers to PDF; the day's books
// agree and the printed book carries each page's figures.
TEST_F(EstradaDaRetaguarda, DiaVendidoFechadoComLivroImpresso)
{
    teste::CaixaCBC04EmProcesso caixa{teste::programaConstruido(u"cbc04sim")};
    teste::ProgramaEmProcesso hidrax{teste::programaConstruido(u"Hidrax")};
    ASSERT_NO_FATAL_FAILURE(venderEEntrarNaRetaguarda(caixa, hidrax));
    for (const int32_t funcionario : {EstacaoDemo::Caixa, EstacaoDemo::Frentista}) {
        SCOPED_TRACE(funcionario);
        ASSERT_NO_FATAL_FAILURE(fecharEConferirCaixa(funcionario));
        // Queried again, the shift shows as the office left it.
        ASSERT_NO_FATAL_FAILURE(consultarCaixa(funcionario));
        EXPECT_EQ(retaguarda.ler(QStringLiteral("Caixa/Cd_Situacao")).texto.toStdString(), "CONFERIDO");
    }
    const QString resumo = estacao.caminho(QStringLiteral("resumo.pdf"));
    ASSERT_NO_FATAL_FAILURE(consultarCaixa(EstacaoDemo::Caixa));
    ASSERT_NO_FATAL_FAILURE(imprimirResumoDoCaixa(resumo));
    const QString impresso = textoDoPdf(resumo);
    for (const char* linha : {"DÉBITOS", "CRÉDITOS", "1 - VENDAS DE COMBUSTIVEIS", "7 - RECEBIMENTOS", "119,98"})
        EXPECT_TRUE(impresso.contains(QString::fromUtf8(linha))) << linha << "\n" << impresso.toStdString();

    ASSERT_NO_FATAL_FAILURE(conciliarTanques());
    EXPECT_EQ(estacao.coluna(QStringLiteral("SELECT Qt_Diferenca FROM SisTubulacao ORDER BY Cd_SisTubulacao")),
              (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(texto(divergenciasDoDiaVendido({false, false})), "");

    // The pages of a closed day are refused: the book comes before the closing.
    ASSERT_NO_FATAL_FAILURE(verificarDia());
    ASSERT_NO_FATAL_FAILURE(gerarLivro());
    ASSERT_NO_FATAL_FAILURE(fecharDia());
    const QString livro = estacao.caminho(QStringLiteral("livro.pdf"));
    ASSERT_NO_FATAL_FAILURE(imprimirLivro(livro));
    EXPECT_EQ(texto(divergenciasDoDiaVendido()), "");
    conferirLivroImpresso(textoDoPdf(livro));
    EXPECT_TRUE(retaguarda.errosAdiados().isEmpty()) << QJsonDocument(retaguarda.errosAdiados()).toJson().toStdString();
    EXPECT_TRUE(hidrax.rodando());
}

// The company's row as the database holds it, column by column.
QStringList linhaDaEmpresa(teste::EstacaoDaEstrada& estacao)
{
    QStringList linha;
    for (const Variant& v : estacao.linhas(QStringLiteral("SELECT * FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = %1")
                                                .arg(EstacaoDemo::Empresa))
                                .value(0))
        linha << (v.ehNull() ? QStringLiteral("NULL") : v.paraString());
    return linha;
}

// The next morning the till starts and its cashier logs in while the office
// closes yesterday inside the closing's transaction: ZAV's start and login
// complete, the closing ends, the day is closed and the company row is the
// one a closing alone leaves (the reference closing, then reopened). On
// PostgreSQL the closing is held at its day record's write while ZAV starts
// and logs in (its new shift points at the company row the closing holds);
// on SQLite ZAV starts at moments spread over a closing's measured length,
// its writes waiting within their busy wait.
TEST_F(EstradaDaRetaguarda, ZAVEntraDuranteOFechamentoDoDia)
{
    teste::CaixaCBC04EmProcesso caixa{teste::programaConstruido(u"cbc04sim")};
    teste::ProgramaEmProcesso hidrax{teste::programaConstruido(u"Hidrax")};
    ASSERT_NO_FATAL_FAILURE(venderEEntrarNaRetaguarda(caixa, hidrax));
    for (const int32_t funcionario : {EstacaoDemo::Caixa, EstacaoDemo::Frentista})
        ASSERT_NO_FATAL_FAILURE(fecharEConferirCaixa(funcionario));
    ASSERT_NO_FATAL_FAILURE(conciliarTanques());
    ASSERT_NO_FATAL_FAILURE(verificarDia());
    ASSERT_NO_FATAL_FAILURE(gerarLivro());
    QElapsedTimer relogio;
    relogio.start();
    ASSERT_NO_FATAL_FAILURE(fecharDia());
    const qint64 duracao = relogio.elapsed();
    const QStringList fechada = linhaDaEmpresa(estacao);
    const qint64 amanha = UmDia;  // ZAV on Varnelo's day

    const auto conferirFechado = [&] {
        EXPECT_EQ(linhaDaEmpresa(estacao), fechada);
        EXPECT_EQ(texto(divergenciasDoDiaVendido()), "");
    };
    if (teste::emPostgreSQL()) {
        ASSERT_NO_FATAL_FAILURE(reabrirDia());
        teste::TravaNoPostgreSQL trava(estacao.banco(), QStringLiteral("FecDiario"), QStringLiteral("true"));
        ASSERT_TRUE(trava.ativa()) << trava.erro().toStdString();
        ASSERT_NO_FATAL_FAILURE(iniciarFechamento());
        ASSERT_TRUE(teste::esperarAte([&] { return trava.sessaoEsperando() != 0; }, PrazoDoDia))
            << "the closing held at its day record";
        ASSERT_NO_FATAL_FAILURE(iniciarZAV(amanha));
        ASSERT_NO_FATAL_FAILURE(entrar(true));
        EXPECT_NE(trava.sessaoEsperando(), 0) << "the closing still held once ZAV is in";
        trava.soltar();
        ASSERT_NO_FATAL_FAILURE(esperarFimDoFechamento());
        ASSERT_NO_FATAL_FAILURE(sairDoZAV());
        conferirFechado();
        return;
    }
    // ZAV started at moments after the closing's window shows, as parts of
    // its length; the day reopened first. ZAV opens today's shift at its first login only.
    bool primeira = true;
    for (const double parte : {0.0, 0.3, 0.6}) {
        SCOPED_TRACE(parte);
        ASSERT_NO_FATAL_FAILURE(reabrirDia());
        relogio.restart();
        ASSERT_NO_FATAL_FAILURE(iniciarFechamento());
        const qint64 momento = static_cast<qint64>(parte * static_cast<double>(duracao));
        teste::esperarAte([&] { return relogio.elapsed() >= momento; }, Prazo);
        ASSERT_NO_FATAL_FAILURE(iniciarZAV(amanha));
        ASSERT_NO_FATAL_FAILURE(entrar(primeira));
        primeira = false;
        ASSERT_NO_FATAL_FAILURE(esperarFimDoFechamento());
        ASSERT_NO_FATAL_FAILURE(sairDoZAV());
        conferirFechado();
    }
}

// A coupon open at the till, one item sold and the next asked for, while
// the office closes its shift: the move to "FECHADO" is refused with the
// coupon's line, nothing is stored and "ABERTO" shows again; the till sells
// the second item and concludes; the office then closes and confers the
// shift, whose totals hold both items (a sale begun at the till once it is
// closed is refused at its opening, nothing printed or stored); the shifts'
// books agree.
TEST_F(EstradaDaRetaguarda, CupomAbertoNoCaixaImpedeOFechamento)
{
    teste::CaixaCBC04EmProcesso caixa{teste::programaConstruido(u"cbc04sim")};
    teste::ProgramaEmProcesso hidrax{teste::programaConstruido(u"Hidrax")};
    ASSERT_NO_FATAL_FAILURE(abrirODia(caixa, hidrax));
    ASSERT_NO_FATAL_FAILURE(abastecerNoBico(caixa, QStringLiteral("05")));
    abrirCupom();
    ASSERT_TRUE(teste::esperarAte([&] { return cupomAbertoGravado(); }, Prazo)) << divergencias();
    ASSERT_NO_FATAL_FAILURE(venderItemDaBomba(2, 1));
    ASSERT_TRUE(teste::esperarAte([&] { return controleVisivel(QStringLiteral("CupomFiscal/Cd_Bomba")); }, Prazo))
        << "the next item asked for";
    const int coo = impressora.estado().coo;

    ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
    ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
    ASSERT_NO_FATAL_FAILURE(alterarCaixa(EstacaoDemo::Caixa));
    ASSERT_EQ(retaguarda.responderCaixa(QStringLiteral("OK")).toStdString(), "");
    ASSERT_NO_FATAL_FAILURE(escolherSituacao(QStringLiteral("FECHADO")));
    ASSERT_TRUE(teste::esperarAte([&] { return retaguarda.respostasPendentes() == 0; }, Prazo));
    const QString recusa = retaguarda.dialogos().last().toObject().value(QStringLiteral("texto")).toString();
    // The coupon's number as the message writes it, "000.003".
    const QString numero = QStringLiteral("%1.%2").arg(coo / 1000, 3, 10, QLatin1Char('0')).arg(coo % 1000, 3, 10, QLatin1Char('0'));
    EXPECT_TRUE(recusa.contains(QStringLiteral("Não é permitido fechar um caixa que tenha cupom fiscal em aberto, "
                                               "cupom: %1, ECF: 1")
                                    .arg(numero)))
        << recusa.toStdString();
    EXPECT_TRUE(teste::esperarAte([&] { return retaguarda.ler(QStringLiteral("Caixa/Cd_Situacao")).texto == "ABERTO"; }, Prazo));
    EXPECT_EQ(situacaoDoCaixa(EstacaoDemo::Caixa), Cd_SituacaoAberto);

    ASSERT_NO_FATAL_FAILURE(abastecerNoBico(caixa, QStringLiteral("C5")));
    ASSERT_NO_FATAL_FAILURE(venderItemDaBomba(5, 2));
    ASSERT_NO_FATAL_FAILURE(pagarEmDinheiro(QStringLiteral("120,00")));
    ASSERT_NO_FATAL_FAILURE(fecharCaixa(EstacaoDemo::Caixa));

    const EstadoECF antes = impressora.estado();
    ASSERT_TRUE(teste::esperarAte([&] { return controleVisivel(QStringLiteral("CupomFiscal/Tp_Venda")); }, Prazo))
        << texto(canal.janelas()) << texto(dialogosSemResposta());
    ASSERT_EQ(canal.responderCaixa(QStringLiteral("OK")).toStdString(), "");
    abrirCupom();
    ASSERT_TRUE(teste::esperarAte([&] { return canal.respostasPendentes() == 0; }, Prazo));
    EXPECT_EQ(canal.dialogos().last().toObject().value(QStringLiteral("texto")).toString().toStdString(),
              "Este caixa esta fechado, nao podera haver venda nesse.");
    EXPECT_EQ(impressora.estado().coo, antes.coo) << "nothing printed";
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT COUNT(*) FROM CupomFiscal")).paraLong(), 1);

    ASSERT_NO_FATAL_FAILURE(conferirCaixa(EstacaoDemo::Caixa));
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT Vl_TotCombustiveisVend FROM Caixa WHERE Cd_Funcionario = %1")
                              .arg(EstacaoDemo::Caixa))
                  .paraCurrency()
                  .paraTextoSql()
                  .toStdString(),
              "119.98")
        << "both items in the shift's totals";
    EXPECT_EQ(texto(divergenciasDoDiaVendido({false, false})), "");
}

// A coupon cancelled at the till, by the cashier's keys, and the day's
// "Conferência" after it, on the station the run command makes (the
// lubricant is its own).
class CuponsCanceladosNoCaixa : public EstradaDaRetaguarda {
protected:
    CuponsCanceladosNoCaixa() { movimentoDaEstacao = EstacaoDemo::Movimento::DoEscritorio; }

    // A coupon opened with the lubricant typed by its code (`itens` units, one an item).
    void abrirCupomComLubrificante(size_t itens = 1)
    {
        abrirCupom();
        ASSERT_TRUE(teste::esperarAte([&] { return cupomAbertoGravado(); }, Prazo)) << divergencias();
        for (size_t n = 1; n <= itens; ++n)
            ASSERT_NO_FATAL_FAILURE(venderProdutoPeloCodigo(
                {EstacaoDemo::Lubrificante, 1, QStringLiteral("ÓLEO LUBRIFICANTE 1L"), QStringLiteral("25,00")}, n));
    }

    // "Cance&lar" by its access key (Alt+L) and "Sim": done when the printer
    // cancelled the coupon and the database agrees.
    void cancelarPeloTeclado()
    {
        const EstadoECF aberto = impressora.estado();
        ASSERT_EQ(canal.responderCaixa(QStringLiteral("&Sim")).toStdString(), "");
        ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Alt+L")));
        ASSERT_TRUE(teste::esperarAte([&] {
            return impressora.estado().cancelados == aberto.cancelados + 1 && impressoraEBancoConcordam();
        }, Prazo)) << divergencias() << texto(dialogosSemResposta()) << logDeErros();
        cancelados << QString::number(aberto.coo);
    }

    // "&Excluir Item" (Alt+E), the item's number typed into "Cancelamento de
    // item" and Enter: done when the printer cancelled it and the database agrees.
    void excluirItemPeloTeclado(int numero, size_t itens)
    {
        const QString resposta = QStringLiteral("Resposta");
        ASSERT_EQ(canal.responder(QStringLiteral("CaixaDeEntrada"),
                                  {teste::ClienteDoCanal::passo(QStringLiteral("teclas"), resposta, QString::number(numero)),
                                   teste::ClienteDoCanal::passo(QStringLiteral("tecla"), resposta, QStringLiteral("Return"))})
                      .toStdString(),
                  "");
        ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Alt+E")));
        ASSERT_TRUE(teste::esperarAte([&] {
            const EstadoECF e = impressora.estado();
            return e.cupom.itens.size() == itens && e.cupom.itens.at(size_t(numero - 1)).cancelado
                   && impressoraEBancoConcordam(itens);
        }, Prazo)) << divergencias() << texto(dialogosSemResposta()) << logDeErros();
    }

    // "Cancelar última venda" from the menu and "Sim": done when the printer
    // cancelled the last coupon and the database agrees.
    void cancelarUltimaVenda()
    {
        const EstadoECF antes = impressora.estado();
        ASSERT_EQ(canal.responderCaixa(QStringLiteral("&Sim")).toStdString(), "");
        ASSERT_EQ(canal.menu(QStringLiteral("mnuCancelarVenda")).toStdString(), "");
        ASSERT_TRUE(teste::esperarAte([&] {
            return impressora.estado().cancelados == antes.cancelados + 1 && canal.respostasPendentes() == 0
                   && impressoraEBancoConcordam();
        }, Prazo)) << divergencias() << texto(dialogosSemResposta()) << logDeErros();
        cancelados << QString::number(antes.coo);
    }

    // The day's coupons as stored: number, deleted, grand total, cancellations.
    QStringList cuponsDoDia()
    {
        QStringList linhas;
        for (const QList<Variant>& c : estacao.linhas(
                 QStringLiteral("SELECT No_CupomFiscal, Ic_Excluido, Vl_GTotal, Vl_Cancelamentos FROM CupomFiscal "
                                "ORDER BY No_CupomFiscal")))
            linhas << QStringLiteral("%1 %2 %3 %4")
                          .arg(c.at(0).paraString(), c.at(1).paraBoolean() ? QStringLiteral("excluído") : QStringLiteral("-"),
                               c.at(2).paraCurrency().paraTextoSql(), c.at(3).paraCurrency().paraTextoSql());
        return linhas;
    }

    // The day below sold, verified and closed.
    void venderCancelandoEConferir();

    QStringList cancelados;  // the coupons cancelled, by number
};

// The day at the till, by keys alone on the software printer: the day's
// first coupon cancelled whole ("Cance&lar", Alt+L, "Sim"), a fuel sold,
// two coupons cancelled in a row (the second after one of its two items
// was cancelled), the second fuel sold, a sale paid and then cancelled by
// "Cancelar última venda", and a coupon cancelled last before the
// reduction Z. Each cancelled coupon stays marked deleted, as the till
// left it; the next day's "Conferência" makes the printer's map by itself,
// its grand total and cancellations the reduction's, every task green, and
// the day closes with its books agreeing.
TEST_F(CuponsCanceladosNoCaixa, DiaConferidoEFechadoComOMapaDaImpressora)
{
    venderCancelandoEConferir();
}

// The same on a server station, as the README's server command makes it
// (PostgreSQL's alone).
class CuponsCanceladosNoServidor : public CuponsCanceladosNoCaixa {
protected:
    CuponsCanceladosNoServidor() { peloComandoDoServidor = true; }
};

TEST_F(CuponsCanceladosNoServidor, DiaConferidoEFechadoComOMapaDaImpressora)
{
    venderCancelandoEConferir();
}

void CuponsCanceladosNoCaixa::venderCancelandoEConferir()
{
    teste::CaixaCBC04EmProcesso caixa{teste::programaConstruido(u"cbc04sim")};
    teste::ProgramaEmProcesso hidrax{teste::programaConstruido(u"Hidrax")};
    ASSERT_NO_FATAL_FAILURE(abrirODia(caixa, hidrax));
    ASSERT_NO_FATAL_FAILURE(abrirCupomComLubrificante());
    ASSERT_NO_FATAL_FAILURE(cancelarPeloTeclado());
    ASSERT_NO_FATAL_FAILURE(venderNoBico(caixa, QStringLiteral("05"), 2));
    ASSERT_NO_FATAL_FAILURE(abrirCupomComLubrificante());
    ASSERT_NO_FATAL_FAILURE(cancelarPeloTeclado());
    ASSERT_NO_FATAL_FAILURE(abrirCupomComLubrificante(2));
    ASSERT_NO_FATAL_FAILURE(excluirItemPeloTeclado(1, 2));
    ASSERT_NO_FATAL_FAILURE(cancelarPeloTeclado());
    ASSERT_NO_FATAL_FAILURE(venderNoBico(caixa, QStringLiteral("C5"), 5));
    ASSERT_NO_FATAL_FAILURE(abrirCupomComLubrificante());
    ASSERT_NO_FATAL_FAILURE(pagarEmDinheiro(QStringLiteral("25,00")));
    ASSERT_NO_FATAL_FAILURE(cancelarUltimaVenda());
    ASSERT_NO_FATAL_FAILURE(abrirCupomComLubrificante());
    ASSERT_NO_FATAL_FAILURE(cancelarPeloTeclado());
    reduzirPeloMenuFiscal();
    ASSERT_FALSE(HasFatalFailure());
    sairDoZAV();
    const QStringList cupons = cuponsDoDia();
    EXPECT_EQ(estacao.coluna(QStringLiteral("SELECT No_CupomFiscal FROM CupomFiscal WHERE Ic_Excluido <> 0 ORDER BY "
                                            "No_CupomFiscal")),
              cancelados)
        << texto(cupons);

    ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
    ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
    ASSERT_NO_FATAL_FAILURE(fecharEConferirCaixasDoDia());
    ASSERT_NO_FATAL_FAILURE(conciliarTanques());
    ASSERT_NO_FATAL_FAILURE(verificarDia()) << texto(cupons);
    const QString doDia = DialetoSql::date(Data::civil(diaVendido()));
    ASSERT_EQ(estacao.ler(QStringLiteral("SELECT COUNT(*) FROM MapaResumoECF WHERE No_Impressora = 1 AND "
                                         "Dt_Movimento = %1")
                              .arg(doDia))
                  .paraLong(),
              1)
        << "the printer's map of the day";
    const QList<QList<Variant>> mapaEReducao = estacao.linhas(
        QStringLiteral("SELECT M.Vl_GTotalFinal - R.Vl_GTotalFinal, M.Vl_Cancelamentos - R.Vl_CancelamentosICMS - "
                       "R.Vl_CancelamentosISS FROM MapaResumoECF M, ReducaoZ R WHERE M.No_Impressora = 1 AND "
                       "R.No_Impressora = 1 AND M.Dt_Movimento = %1 AND R.Dt_Movimento = %1")
            .arg(doDia));
    ASSERT_EQ(mapaEReducao.size(), 1) << "the day's reduction";
    for (const Variant& diferenca : mapaEReducao.at(0))
        EXPECT_EQ(diferenca.paraCurrency(), Currency()) << "the map's grand total and cancellations the reduction's";
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT Vl_Cancelamentos FROM MapaResumoECF WHERE No_Impressora = 1 AND "
                                         "Dt_Movimento = %1")
                              .arg(doDia))
                  .paraCurrency(),
              Currency::deInteiro(5 * EstacaoDemo::PrecoDoLubrificante + EstacaoDemo::PrecoDoLubrificante))
        << "five coupons of one lubricant cancelled whole, and one item";
    EXPECT_EQ(cuponsDoDia(), cupons) << "the cancelled coupons as the till left them";
    ASSERT_NO_FATAL_FAILURE(gerarLivro());
    ASSERT_NO_FATAL_FAILURE(fecharDia());
    EXPECT_EQ(texto(divergenciasDoDiaVendido()), "");
    EXPECT_TRUE(retaguarda.errosAdiados().isEmpty()) << QJsonDocument(retaguarda.errosAdiados()).toJson().toStdString();
}

// The road on the station the run command makes: with the office's rows
// of its last closed day, the supplier's invoice received into tank 1.
class LivroDaEstacaoDemo : public EstradaDaRetaguarda {
protected:
    LivroDaEstacaoDemo() { movimentoDaEstacao = EstacaoDemo::Movimento::DoEscritorio; }

    // One fuel's page of the book: litres at the opening, received,
    // available, sold, of the book, at the closing, lost or gained.
    struct Pagina {
        QDate dia;
        QString combustivel;
        double abertura, recebidos, disponivel, vendidos, escritural, fechamento, perdasSobras;
    };

    // The page as the database holds it, each figure in the order of
    // `Pagina` to the book's third decimal ("NULL" when not written).
    QStringList figurasGravadas(const Pagina& p)
    {
        const QList<Variant> linha =
            estacao
                .linhas(QStringLiteral("SELECT L.Qt_TotEstAbertura, L.Qt_TotVolumeRec, L.Qt_VolumeDisp, L.Qt_VendaDia, "
                                       "L.Qt_EstoqueEscritural, L.Qt_EstoqueFechamento, L.Qt_PerdasSobras FROM Lmc L "
                                       "INNER JOIN Produto P ON P.Cd_PessoaUsuaria = L.Cd_PessoaUsuaria AND P.Cd_Produto "
                                       "= L.Cd_Produto WHERE L.Dt_Lmc = %1 AND P.Nm_Produto = '%2'")
                            .arg(DialetoSql::date(Data::civil(p.dia)), p.combustivel))
                .value(0);
        QStringList figuras;
        for (const Variant& v : linha)
            figuras << (v.ehNull() ? QStringLiteral("NULL") : litros(v.paraDouble()));
        return figuras;
    }
    static QString litros(double v) { return QString::number(v, 'f', 3); }

    // The sold day closed in Varnelo on the day after it, by its menus and
    // keys: its shifts closed and conferred, its tanks measured, the day
    // verified, its book generated and the day closed; the day's books
    // agreeing; Varnelo ended.
    void fecharNaRetaguarda()
    {
        ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
        ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
        ASSERT_NO_FATAL_FAILURE(fecharEConferirCaixasDoDia());
        ASSERT_NO_FATAL_FAILURE(conciliarTanques());
        ASSERT_NO_FATAL_FAILURE(verificarDia());
        ASSERT_NO_FATAL_FAILURE(gerarLivro());
        ASSERT_NO_FATAL_FAILURE(fecharDia());
        EXPECT_EQ(texto(divergenciasDoDiaVendido()), "");
        EXPECT_TRUE(retaguarda.errosAdiados().isEmpty())
            << QJsonDocument(retaguarda.errosAdiados()).toJson().toStdString();
        sairDaRetaguarda();
    }

    // Its printed page, found by fuel and day, carries each figure on its
    // item's line (the opening on the page).
    void conferirImpressa(const QStringList& impressas, const Pagina& p)
    {
        const QString dia = p.dia.toString(QStringLiteral("dd/MM/yyyy"));
        const auto impressa = std::find_if(impressas.begin(), impressas.end(), [&](const QString& i) {
            return i.contains(QRegularExpression(QStringLiteral("Produto:\\s+") + p.combustivel + QStringLiteral("\\b")))
                   && i.contains(dia);
        });
        ASSERT_NE(impressa, impressas.end()) << impressas.join(u'\f').toStdString();
        const QPair<QString, double> itens[] = {
            {QStringLiteral("Total Recebido"), p.recebidos},
            {QStringLiteral("Volume Disponível (3.1 + 4.3)"), p.disponivel},
            {QStringLiteral("Vendas no dia"), p.vendidos},
            {QStringLiteral("Estoque Escritural (4.4 - 5.7)"), p.escritural},
            {QStringLiteral("Estoque de Fechamento (9.1)"), p.fechamento},
            {QStringLiteral("(*)"), p.perdasSobras},
        };
        for (const auto& [rotulo, litros] : itens)
            EXPECT_TRUE(impressa->contains(QRegularExpression(QRegularExpression::escape(rotulo) + QStringLiteral("\\s+")
                                                              + QRegularExpression::escape(comoNoLivro(litros, 3, 1))
                                                              + QStringLiteral("(\\s|$)"))))
                << rotulo.toStdString() << " " << comoNoLivro(litros, 3, 1).toStdString() << "\n"
                << impressa->toStdString();
        EXPECT_TRUE(impressa->contains(comoNoLivro(p.abertura, 1, 1))) << impressa->toStdString();
    }

    // In Varnelo, typed into "Produto / Serviço" and each concluded: a
    // service, whole units at 30,00, and a good taxed at the printer's 17 %,
    // at 12,00, both of the lubricants' group and the fuels' nature, their
    // margins on the shop's account; their codes into `servico` and
    // `mercadoria`.
    void cadastrarServicoEMercadoria()
    {
        ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
        ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
        ASSERT_NO_FATAL_FAILURE(abrirCadastro(retaguarda, QStringLiteral("mnuCadProdutoServico"), TelaDoProduto));
        const QList<CampoDaTela> doServico{
            {"No_Tipo", QStringLiteral("SERVIÇO"), true},
            {"Cd_Unidade", QStringLiteral("UN"), false},
            {"Fl_Complemento", QStringLiteral("NÃO"), true},
            {"Vl_Preco", QStringLiteral("30,00"), false},
            {"No_CalculoValorTotal", QStringLiteral("ARREDONDAMENTO"), true},
            {"Ic_PermitidoVenderFracaoDeUnidade", QStringLiteral("NÃO"), true},
        };
        ASSERT_NO_FATAL_FAILURE(incluirProduto(NomeDoServico, doServico, servico));
        const QString integral = QStringLiteral("TRIBUTADO INTEGRALMENTE");
        const QList<CampoDaTela> daMercadoria{
            {"No_Tipo", QStringLiteral("PRODUTO"), true},
            {"No_TribPIS", integral, true},
            {"No_TribCofins", integral, true},
            {"No_TribICMS", integral, true},
            {"Tx_Icms", QStringLiteral("17"), false},
            {"Cd_Unidade", QStringLiteral("UN"), false},
            {"Cd_CodBarras", CodigoDeBarrasDaMercadoria, false},
            {"Fl_Complemento", QStringLiteral("NÃO"), true},
            {"Vl_Preco", QStringLiteral("12,00"), false},
            {"No_CalculoValorTotal", QStringLiteral("ARREDONDAMENTO"), true},
            {"Ic_PermitidoVenderFracaoDeUnidade", QStringLiteral("NÃO"), true},
            {"Fl_VendBomba", QStringLiteral("NÃO"), true},
        };
        ASSERT_NO_FATAL_FAILURE(incluirProduto(NomeDaMercadoria, daMercadoria, mercadoria));
        sairDaRetaguarda();
    }

    // On the product screen, one of the lubricants' group and the fuels'
    // nature, its margin on the shop's account, named `nome`, with `campos`
    // after those; its code into `codigo`.
    void incluirProduto(const QString& nome, const QList<CampoDaTela>& campos, int32_t& codigo)
    {
        SCOPED_TRACE(nome.toStdString());
        ASSERT_NO_FATAL_FAILURE(incluirNaTela(TelaDoProduto, QStringLiteral("Nm_Produto")));
        const QList<CampoDaTela> classificacao{
            {"Nm_Produto", nome, false},
            {"Cd_GrupoProduto", QString::number(EstacaoDemo::GrupoDosLubrificantes), false},
            {"Cd_Natureza", QString::number(EstacaoDemo::NaturezaDosCombustiveis), false},
            {"Cd_ContaMargemContribuicao", QString::number(EstacaoDemo::ContaDaMargemDaLoja), false},
        };
        ASSERT_NO_FATAL_FAILURE(preencherCampos(retaguarda, classificacao + campos));
        ASSERT_NO_FATAL_FAILURE(concluirInclusao());
        codigo = static_cast<int32_t>(
            estacao.ler(QStringLiteral("SELECT Cd_Produto FROM Produto WHERE Nm_Produto = '%1'").arg(nome)).paraLong());
        ASSERT_NE(codigo, 0);
    }

    // At the till, 3 units of the service on a coupon of its own, with the
    // taxed good and then the lubricant typed by their codes after it when
    // `comMercadorias`, paid in cash.
    void venderServico(bool comMercadorias = false)
    {
        abrirCupom();
        ASSERT_TRUE(teste::esperarAte([&] { return cupomAbertoGravado(); }, Prazo)) << divergencias();
        ASSERT_NO_FATAL_FAILURE(venderProdutoPeloCodigo({servico, 3, NomeDoServico, QStringLiteral("90,00")}, 1));
        if (comMercadorias) {
            ASSERT_NO_FATAL_FAILURE(
                venderProdutoPeloCodigo({mercadoria, 1, NomeDaMercadoria, QStringLiteral("12,00")}, 2));
            ASSERT_NO_FATAL_FAILURE(venderProdutoPeloCodigo(
                {EstacaoDemo::Lubrificante, 1, QStringLiteral("ÓLEO LUBRIFICANTE 1L"), QStringLiteral("25,00")}, 3));
        }
        ASSERT_NO_FATAL_FAILURE(pagarEmDinheiro(comMercadorias ? QStringLiteral("127,00") : QStringLiteral("100,00")));
    }

    // The manager's walk's two fiscal days on the station (docs/), no row written by the test,
    // by keys at the till and in the office: on the first day a dispensing of
    // the first fuel on a coupon with the lubricant typed by its code, one of
    // the second fuel, and the reduction Z; on the day after, the till's first
    // sale opens the new fiscal day (its identification found for the
    // reduction's file), a dispensing, and its reduction Z; the office closes
    // each day on the day after it. Both days are closed, each with its result
    // booked, the lubricant's margin on its own account. With `comServico`,
    // a service registered in the office first is also sold on each day on a
    // coupon of its own, 3 × 30,00, on the second day's followed by a good
    // the office registered with it, taxed at 17 %, and the lubricant: each
    // day's summary map, which no one typed, carries the services in the
    // printer's ISS slot at the company's 5 % and the taxed good in its 17 %
    // one, and the two days' Sintegra file each in the day's 60A.
    void venderEFecharOsDoisDias(bool comServico = false)
    {
        teste::CaixaCBC04EmProcesso caixa{teste::programaConstruido(u"cbc04sim")};
        teste::ProgramaEmProcesso hidrax{teste::programaConstruido(u"Hidrax")};
        const QDate primeiro = diaDaEstrada.hoje();
        if (comServico) {
            ASSERT_NO_FATAL_FAILURE(cadastrarServicoEMercadoria());
        }
        ASSERT_NO_FATAL_FAILURE(abrirODia(caixa, hidrax));
        ASSERT_NO_FATAL_FAILURE(abastecerNoBico(caixa, QStringLiteral("05")));
        abrirCupom();
        ASSERT_TRUE(teste::esperarAte([&] { return cupomAbertoGravado(); }, Prazo)) << divergencias();
        ASSERT_NO_FATAL_FAILURE(venderProdutoPeloCodigo(
            {EstacaoDemo::Lubrificante, 1, QStringLiteral("ÓLEO LUBRIFICANTE 1L"), QStringLiteral("25,00")}, 1));
        ASSERT_NO_FATAL_FAILURE(venderItemDaBomba(2, 2));
        ASSERT_NO_FATAL_FAILURE(pagarEmDinheiro());
        ASSERT_NO_FATAL_FAILURE(venderNoBico(caixa, QStringLiteral("C5"), 5));
        if (comServico) {
            ASSERT_NO_FATAL_FAILURE(venderServico());
        }
        reduzirPeloMenuFiscal();
        ASSERT_FALSE(HasFatalFailure());
        sairDoZAV();
        ASSERT_NO_FATAL_FAILURE(fecharNaRetaguarda());

        ASSERT_NO_FATAL_FAILURE(abrirODia(caixa, hidrax, primeiro.addDays(1), false));
        ASSERT_NO_FATAL_FAILURE(venderNoBico(caixa, QStringLiteral("05"), 2));
        if (comServico) {
            ASSERT_NO_FATAL_FAILURE(venderServico(true));
        }
        reduzirPeloMenuFiscal();
        ASSERT_FALSE(HasFatalFailure());
        sairDoZAV();
        ASSERT_NO_FATAL_FAILURE(fecharNaRetaguarda());

        const auto dia = [](const QDate& d) { return DialetoSql::date(Data::civil(d)); };
        EXPECT_EQ(estacao.coluna(QStringLiteral("SELECT Ds_Resultado FROM FecDiario WHERE Dt_FecDiario >= %1 ORDER BY "
                                                "Dt_FecDiario")
                                     .arg(dia(primeiro))),
                  (QStringList{QStringLiteral("Realizado com sucesso!"), QStringLiteral("Realizado com sucesso!")}));
        EXPECT_EQ(estacao.ler(QStringLiteral("SELECT Dt_UltimoFechamento FROM EmpresaUsuaria")).paraData().date(),
                  primeiro.addDays(1));
        EXPECT_EQ(estacao.coluna(QStringLiteral("SELECT COUNT(*) FROM ReducaoZ WHERE Dt_Movimento >= %1").arg(dia(primeiro))),
                  QStringList{QStringLiteral("2")});
        EXPECT_EQ(estacao.coluna(QStringLiteral("SELECT Nm_Historico FROM LanContaContabil WHERE Cd_ContaContabil = %1 AND "
                                                "Dt_Lancamento = %2")
                                     .arg(EstacaoDemo::ContaDaMargemDosLubrificantes)
                                     .arg(dia(primeiro))),
                  QStringList{QStringLiteral("VENDA (PV:25,000 - CM:15,000 = MC:10,000 * QT:1,000) ÓLEO LUBRIFICANTE 1L")});
        if (!comServico)
            return;
        // Each day's map: its services, the software printer's first slot,
        // its 17 % ICMS one, with the day's taxed goods, and its sixth, its
        // ISS one, at the company's rate with the day's services.
        QStringList mapas;
        for (const QList<Variant>& m : estacao.linhas(
                 QStringLiteral("SELECT Dt_Movimento, Vl_Servicos, Tp_T01, Al_T01, Vl_T01, Tp_T06, Al_T06, Vl_T06 FROM "
                                "MapaResumoECF WHERE Dt_Movimento >= %1 ORDER BY Dt_Movimento")
                     .arg(dia(primeiro)))) {
            QStringList figuras{m.at(0).paraData().date().toString(Qt::ISODate), m.at(1).paraCurrency().paraTextoSql()};
            for (const int slot : {2, 5})
                figuras << QString::number(m.at(slot).paraLong()) << m.at(slot + 1).paraCurrency().paraTextoSql()
                        << m.at(slot + 2).paraCurrency().paraTextoSql();
            mapas << figuras.join(u' ');
        }
        EXPECT_EQ(mapas, (QStringList{primeiro.toString(Qt::ISODate) + QStringLiteral(" 90 0 17 0 1 5 90"),
                                      primeiro.addDays(1).toString(Qt::ISODate) + QStringLiteral(" 90 0 17 12 1 5 90")}));

        // The two days' Sintegra file: each day's services and taxed goods in its 60A.
        ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
        ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
        const QString arquivo = estacao.caminho(QStringLiteral("sintegra.txt"));
        ASSERT_EQ(exportarSintegra(primeiro, primeiro.addDays(1), arquivo).toStdString(),
                  "Exportação concluída com sucesso!");
        const QList<teste::RegistroFiscalLido> registros = lerSintegra(arquivo);
        QStringList tributados;
        for (const teste::RegistroFiscalLido& r : teste::doTipo(registros, "60A"))
            if (const QString t = r.texto(QStringLiteral("Totalizador")).trimmed(); t == u"ISS" || t == u"1700")
                tributados << r.data(QStringLiteral("Data")).toString(Qt::ISODate) + u' ' + t + u' '
                                  + QString::number(r.inteiro(QStringLiteral("Valor")));
        tributados.sort();
        EXPECT_EQ(tributados, (QStringList{primeiro.toString(Qt::ISODate) + QStringLiteral(" ISS 9000"),
                                           primeiro.addDays(1).toString(Qt::ISODate) + QStringLiteral(" 1700 1200"),
                                           primeiro.addDays(1).toString(Qt::ISODate) + QStringLiteral(" ISS 9000")}));
        EXPECT_EQ(texto(teste::divergenciasDoSintegra(estacao, registros, primeiro, primeiro.addDays(1))), "");
        sairDaRetaguarda();
    }

    static inline const QString TelaDoProduto = QStringLiteral("Produto");
    static inline const QString NomeDoServico = QStringLiteral("LAVAGEM SIMPLES");
    static inline const QString NomeDaMercadoria = QStringLiteral("FLUIDO DE FREIO 500ML");
    static inline const QString CodigoDeBarrasDaMercadoria = QStringLiteral("7891000053508");
    int32_t servico = 0;
    int32_t mercadoria = 0;
};

// The manager's walk's two days (docs/) on the station the run command makes: the book's
// first page, its last closed day, whole for each fuel (the first one's
// opening under the invoice's 5,000 l it received); then the day sold at
// the till, 10 l of each fuel, its shifts conferred, tank 1 measured at
// 10,050 l, a volume of its table 60 l above its book, tank 2 at its book
// of 9,990 l, between two volumes; the day verified, its book generated,
// the day closed and the book of both days printed. Tank 1 closes at its
// measure with the gain booked and nothing pending; tank 2 at the volume
// below its book, the gap a loss kept pending as a gain. The pages stored
// and printed carry those figures, and the day's books agree.
TEST_F(LivroDaEstacaoDemo, PaginasDosDoisDiasFechamNaMedidaDaTabela)
{
    teste::CaixaCBC04EmProcesso caixa{teste::programaConstruido(u"cbc04sim")};
    teste::ProgramaEmProcesso hidrax{teste::programaConstruido(u"Hidrax")};
    ASSERT_NO_FATAL_FAILURE(venderEEntrarNaRetaguarda(caixa, hidrax));
    for (const int32_t funcionario : {EstacaoDemo::Caixa, EstacaoDemo::Frentista})
        ASSERT_NO_FATAL_FAILURE(fecharEConferirCaixa(funcionario));
    constexpr int Sobra = 60;
    ASSERT_NO_FATAL_FAILURE(conciliarTanquesComEntradas({{EstacaoDemo::TanqueDaCompra, Sobra}}));
    ASSERT_NO_FATAL_FAILURE(verificarDia());
    ASSERT_NO_FATAL_FAILURE(gerarLivro());
    ASSERT_NO_FATAL_FAILURE(fecharDia());
    const QDate vespera = diaVendido().addDays(-1);
    const QString impresso = estacao.caminho(QStringLiteral("livro.pdf"));
    ASSERT_NO_FATAL_FAILURE(imprimirRelatorio(QStringLiteral("mnuRelAdmLMC"),
                                              {{QStringLiteral("PeriodoDiaMesAno"), periodoDosDias(vespera, diaVendido())},
                                               {QStringLiteral("OpcoesImpressaoLmc"), livroComPaginas()}},
                                              impresso));
    EXPECT_EQ(texto(divergenciasDoDiaVendido()), "");

    constexpr double Comprados = EstacaoDemo::LitrosComprados;
    constexpr double Livro = 10000 - Litros;
    const Pagina paginas[] = {
        {vespera, QStringLiteral("GASOLINA"), 10000 - Comprados, Comprados, 10000, 0, 10000, 10000, 0},
        {vespera, QStringLiteral("ETANOL"), 10000, 0, 10000, 0, 10000, 10000, 0},
        {diaVendido(), QStringLiteral("GASOLINA"), 10000, 0, 10000, Litros, Livro, Livro + Sobra, Sobra},
        {diaVendido(), QStringLiteral("ETANOL"), 10000, 0, 10000, Litros, Livro, 9950, 9950 - Livro},
    };
    const QStringList impressas = textoDoPdf(impresso).split(u'\f', Qt::SkipEmptyParts);
    EXPECT_EQ(impressas.size(), static_cast<qsizetype>(std::size(paginas)));
    for (const Pagina& p : paginas) {
        SCOPED_TRACE((p.dia.toString(Qt::ISODate) + u' ' + p.combustivel).toStdString());
        QStringList esperadas;
        for (const double v : {p.abertura, p.recebidos, p.disponivel, p.vendidos, p.escritural, p.fechamento, p.perdasSobras})
            esperadas << litros(v);
        EXPECT_EQ(figurasGravadas(p).join(u' ').toStdString(), esperadas.join(u' ').toStdString());
        conferirImpressa(impressas, p);
    }
    EXPECT_EQ(estacao.coluna(QStringLiteral("SELECT Qt_Diferenca FROM SisTubulacao ORDER BY Cd_SisTubulacao")),
              (QStringList{QStringLiteral("0"), QString::number(Livro - 9950)}));
    EXPECT_TRUE(retaguarda.errosAdiados().isEmpty()) << QJsonDocument(retaguarda.errosAdiados()).toJson().toStdString();
}

// On the station the run command makes.
TEST_F(LivroDaEstacaoDemo, DoisDiasFiscaisComOLubrificanteFechados)
{
    venderEFecharOsDoisDias();
}

// The same with a service sold on each day: each day verified and closed
// with no summary map typed.
TEST_F(LivroDaEstacaoDemo, DoisDiasFiscaisComServicoFechados)
{
    venderEFecharOsDoisDias(true);
}

// On a server station, as the README's server command makes it
// (PostgreSQL's alone).
class LivroDaEstacaoNoServidor : public LivroDaEstacaoDemo {
protected:
    LivroDaEstacaoNoServidor() { peloComandoDoServidor = true; }
};

TEST_F(LivroDaEstacaoNoServidor, DoisDiasFiscaisComOLubrificanteFechados)
{
    venderEFecharOsDoisDias();
}

TEST_F(LivroDaEstacaoNoServidor, DoisDiasFiscaisComServicoFechados)
{
    venderEFecharOsDoisDias(true);
}

// The same with a second computer's folder pointed at the station by the
// server command, its printer of its own registered, which never sells:
// each day closes, mapped from the first till's reduction alone.
class LivroComSegundoComputadorParado : public LivroDaEstacaoNoServidor {
protected:
    void SetUp() override
    {
        LivroDaEstacaoNoServidor::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(segundo.isValid());
        QProcessEnvironment ambiente = diaDaEstrada.ambiente(QProcessEnvironment::systemEnvironment());
        ambiente.remove(QStringLiteral("VEXO_ECF"));
        ambiente.insert(QStringLiteral("VEXO_BIN"), teste::pastaDosProgramas());
        ambiente.insert(QStringLiteral("VEXO_HOME"), segundo.path());
        ambiente.insert(QStringLiteral("PGPASSWORD"), estacao.banco().senha());
        QProcess comando;
        comando.setProcessEnvironment(ambiente);
        comando.start(teste::naPastaDasFontes(u"run.sh"),
                      {QStringLiteral("--postgresql"), estacao.banco().servidor(), estacao.banco().nomeBanco(),
                       estacao.banco().usuario()});
        comando.closeWriteChannel();
        ASSERT_TRUE(comando.waitForFinished(Prazo) && comando.exitCode() == 0)
            << comando.readAllStandardError().toStdString();
        ASSERT_TRUE(comando.readAllStandardOutput().contains("A impressora fiscal desta pasta é a 2 da estação"));
    }

    QTemporaryDir segundo;
};

TEST_F(LivroComSegundoComputadorParado, DoisDiasFiscaisFechados)
{
    venderEFecharOsDoisDias();
    EXPECT_EQ(estacao.coluna(QStringLiteral("SELECT No_Impressora FROM ECF ORDER BY No_Impressora")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // The days' maps are the first till's printer's alone.
    EXPECT_EQ(estacao.coluna(QStringLiteral("SELECT DISTINCT No_Impressora FROM MapaResumoECF WHERE Dt_Movimento >= %1")
                                 .arg(DialetoSql::date(Data::civil(diaDaEstrada.hoje())))),
              QStringList{QStringLiteral("1")});
}

}  // namespace

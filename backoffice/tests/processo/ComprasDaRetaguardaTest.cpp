#include "BOEmpresaUsuaria.h"
#include "BONotaEntrada.h"
#include "BOSistema.h"
#include "CaixaCBC04EmProcesso.h"
#include "CaminhosDaConstrucao.h"
#include "CopiaDoBanco.h"
#include "Data.h"
#include "DialetoSql.h"
#include "EsperaComPrazo.h"
#include "EstacaoDemo.h"
#include "RetratoDoDia.h"
#include "TesteDasComprasDaRetaguarda.h"
#include "TravaNoPostgreSQL.h"
#include "VOSistema.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>

namespace {

const QString Incluido = QStringLiteral("Registro incluído com sucesso!");

// The office's fuel purchase over the real programs, each a process of its own.
class ComprasDaRetaguarda : public teste::TesteDasComprasDaRetaguarda {
protected:
    ComprasDaRetaguarda()
        : TesteDasComprasDaRetaguarda(teste::programaConstruido(u"ZAV"), teste::programaConstruido(u"ecfsim"), teste::programaConstruido(u"Varnelo"))
    {
    }

    // The day sold, Varnelo started on the day after, the manager logged
    // in, the supplier registered and his invoice typed, delivered on the
    // sold day (the day after the book's last page), and concluded.
    void comprarNoDiaVendido(teste::CaixaCBC04EmProcesso& caixa, teste::ProgramaEmProcesso& hidrax)
    {
        ASSERT_NO_FATAL_FAILURE(venderODia(caixa, hidrax));
        ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
        ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
        m_fornecedor = cadastrarFornecedor();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_FALSE(m_fornecedor.isEmpty()) << "the supplier stored";
        ASSERT_NO_FATAL_FAILURE(digitarCompra(m_fornecedor, diaVendido()));
        // Begun as an inclusion, the invoice is one to the person though its sub-editors stored it already.
        ASSERT_EQ(concluirCompra().toStdString(), Incluido.toStdString());
    }
    // The sold day's shifts closed and conferred, its tanks reconciled with
    // the purchase in the fuel's tank, the day verified, its book generated,
    // the day closed and the book printed to that PDF.
    void fecharODiaDaCompra(const QString& pdf)
    {
        for (const int32_t funcionario : {EstacaoDemo::Caixa, EstacaoDemo::Frentista})
            ASSERT_NO_FATAL_FAILURE(fecharEConferirCaixa(funcionario));
        ASSERT_NO_FATAL_FAILURE(conciliarTanquesComEntradas({{TanqueDoCombustivel, LitrosComprados}}));
        ASSERT_NO_FATAL_FAILURE(verificarDia());
        ASSERT_NO_FATAL_FAILURE(gerarLivro());
        ASSERT_NO_FATAL_FAILURE(fecharDia());
        imprimirLivro(pdf);
    }

    QList<Variant> paginaDoCombustivel()
    {
        return estacao
            .linhas(QStringLiteral("SELECT No_NF1, Dt_NF1, No_TanqDes1, Qt_VolumeRec1, Qt_TotVolumeRec, Qt_VolumeDisp, "
                                   "Qt_TotEstAbertura, No_NF2 FROM Lmc WHERE Cd_PessoaUsuaria = %1 AND Cd_Produto = %2 "
                                   "AND Dt_Lmc = %3")
                        .arg(EstacaoDemo::Empresa)
                        .arg(EstacaoDemo::Combustivel)
                        .arg(DialetoSql::date(Data::civil(diaVendido()))))
            .value(0);
    }

    QString m_fornecedor;
};

// A supplier registered by keys, his invoice of 5.000 l of the first fuel
// typed with its discharge into the fuel's tank and a bill from a bank
// slip's line, and concluded from the toolbar; the day's fuel book, made
// after, holds the receipt in its first slot (number, date, tank, volume)
// with the day's received and available volumes, and its printed page
// shows them; the bill is a pending payable of the supplier; the day's
// books agree, the purchase among them.
TEST_F(ComprasDaRetaguarda, CompraDeCombustivelNoLivroDoDia)
{
    teste::CaixaCBC04EmProcesso caixa{teste::programaConstruido(u"cbc04sim")};
    teste::ProgramaEmProcesso hidrax{teste::programaConstruido(u"Hidrax")};
    ASSERT_NO_FATAL_FAILURE(comprarNoDiaVendido(caixa, hidrax));
    EXPECT_NE(estacao.ler(QStringLiteral("SELECT Ic_Concluido FROM NotaEntrada WHERE No_Entrada = %1").arg(entradaDaCompra()))
                  .paraLong(),
              0);
    const QString livro = estacao.caminho(QStringLiteral("livro.pdf"));
    ASSERT_NO_FATAL_FAILURE(fecharODiaDaCompra(livro));

    const QList<Variant> pagina = paginaDoCombustivel();
    ASSERT_EQ(pagina.size(), 8) << "the fuel's page of the day";
    EXPECT_EQ(pagina.at(0).paraString(), NumeroDaNota);
    EXPECT_EQ(pagina.at(1).paraData().date(), diaVendido());
    EXPECT_EQ(pagina.at(2).paraLong(), TanqueDoCombustivel);
    EXPECT_EQ(pagina.at(3).paraDouble(), LitrosComprados);
    EXPECT_EQ(pagina.at(4).paraDouble(), LitrosComprados);
    EXPECT_EQ(pagina.at(5).paraDouble(), pagina.at(6).paraDouble() + LitrosComprados);
    EXPECT_EQ(pagina.at(6).paraDouble(), 10000.0) << "the opening page's closing stock";
    EXPECT_TRUE(pagina.at(7).ehNull() || pagina.at(7).paraLong() == 0) << "one receipt";

    const QString impresso = textoDoPdf(livro);
    const QStringList paginas = impresso.split(u'\f', Qt::SkipEmptyParts);
    const auto daGasolina = std::find_if(paginas.begin(), paginas.end(), [](const QString& p) {
        return p.contains(QRegularExpression(QStringLiteral("Produto:\\s+GASOLINA\\b")));
    });
    ASSERT_NE(daGasolina, paginas.end()) << impresso.toStdString();
    // The receipt's line: number, date, discharge tank and volume; then the day's received and available volumes.
    const QString data = diaVendido().toString(QStringLiteral("dd/MM/yyyy"));
    for (const QString& linha : {QStringLiteral("Nota Fiscal nr\\.\\s+8\\.123\\s+de %1\\s+%2\\s+5\\.000,0\\n")
                                     .arg(QRegularExpression::escape(data))
                                     .arg(TanqueDoCombustivel),
                                 QStringLiteral("Total Recebido\\s+5\\.000,0\\n"),
                                 QStringLiteral("Volume Disponível \\(3\\.1 \\+ 4\\.3\\)\\s+15\\.000,0\\n")})
        EXPECT_TRUE(daGasolina->contains(QRegularExpression(linha))) << linha.toStdString() << "\n" << daGasolina->toStdString();

    const auto conta = estacao.linhas(
        QStringLiteral("SELECT C.Cd_Fornecedor, C.Vl_Debito, C.Vl_SaldoDebito, C.Dt_Vencimento, C.Cd_BancoContaAPagar, "
                       "(SELECT COUNT(*) FROM PagamentoDeConta P WHERE P.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria AND "
                       "P.No_ContasAPagar = C.No_ContasAPagar) FROM ContaAPagar C INNER JOIN ContaAPagarDeNotaEntrada L "
                       "ON L.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria AND L.No_ContasAPagar = C.No_ContasAPagar "
                       "WHERE L.No_Nota = %1")
            .arg(NumeroDaNota));
    ASSERT_EQ(conta.size(), 1) << "one bill of the invoice";
    EXPECT_EQ(conta[0].at(0).paraString(), m_fornecedor);
    EXPECT_EQ(conta[0].at(1).paraCurrency().paraTextoSql().toStdString(), "24000");
    EXPECT_EQ(conta[0].at(2).paraCurrency().paraTextoSql().toStdString(), "24000") << "nothing paid";
    EXPECT_EQ(conta[0].at(3).paraData().date(), diaVendido().addDays(30));
    EXPECT_EQ(conta[0].at(4).paraLong(), 237);
    EXPECT_EQ(conta[0].at(5).paraLong(), 0);
    EXPECT_EQ(texto(divergenciasDoDiaVendido()), "");
    EXPECT_TRUE(retaguarda.errosAdiados().isEmpty()) << QJsonDocument(retaguarda.errosAdiados()).toJson().toStdString();
}

}  // namespace

namespace {

// The month of the purchase exported from the menu once its sold day is
// closed, and read back by the test's own reader: every line of its width
// and CR LF, each field of its kind, record 90 counting the lines of each
// type; the purchase in record 50 (its supplier, number, CFOP and total)
// and its item in 54; each printer's reduction in 60M; the month's coupon
// items by product in 60R; a record 75 for every product the file names.
// The month before, without purchases, has no record 50 or 54.
TEST_F(ComprasDaRetaguarda, SintegraDoMesDaCompra)
{
    teste::CaixaCBC04EmProcesso caixa{teste::programaConstruido(u"cbc04sim")};
    teste::ProgramaEmProcesso hidrax{teste::programaConstruido(u"Hidrax")};
    ASSERT_NO_FATAL_FAILURE(comprarNoDiaVendido(caixa, hidrax));
    ASSERT_NO_FATAL_FAILURE(fecharODiaDaCompra(estacao.caminho(QStringLiteral("livro.pdf"))));
    const QDate inicio(diaVendido().year(), diaVendido().month(), 1);
    const QString arquivo = estacao.caminho(QStringLiteral("sintegra.txt"));
    ASSERT_EQ(exportarSintegra(inicio, diaVendido(), arquivo).toStdString(), "Exportação concluída com sucesso!");
    const QList<teste::RegistroFiscalLido> registros = lerSintegra(arquivo);
    ASSERT_FALSE(registros.isEmpty());
    EXPECT_EQ(registros.first().data(QStringLiteral("DataInicial")), inicio);
    EXPECT_EQ(registros.first().data(QStringLiteral("DataFinal")), diaVendido());

    const QString doItem = QStringLiteral("FROM ItemNotaEntrada I INNER JOIN NotaEntrada N ON N.Cd_PessoaUsuaria = "
                                          "I.Cd_PessoaUsuaria AND N.No_Entrada = I.No_Entrada WHERE N.No_Nota = %1")
                               .arg(NumeroDaNota);
    const auto notas = doTipo(registros, "50");
    ASSERT_EQ(notas.size(), 1) << "the purchase, the month's one invoice";
    const teste::RegistroFiscalLido& nota = notas.first();
    EXPECT_EQ(nota.texto(QStringLiteral("CnpjCpf")), QString(CnpjDoFornecedor).remove(QRegularExpression(QStringLiteral("\\D"))));
    EXPECT_EQ(nota.inteiro(QStringLiteral("Numero")), NumeroDaNota.toLongLong());
    // The company and the supplier's states choose it: the item's code.
    const QString cfop =
        estacao.ler(QStringLiteral("SELECT Cd_Cfop FROM NotaEntrada WHERE No_Nota = %1").arg(NumeroDaNota)).paraString().trimmed();
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT I.Cd_CfopItem ") + doItem).paraString(), cfop);
    EXPECT_EQ(nota.texto(QStringLiteral("Cfop")), cfop);
    EXPECT_EQ(nota.texto(QStringLiteral("Emitente")).toStdString(), "T");
    EXPECT_EQ(nota.data(QStringLiteral("Data")), diaVendido());
    const auto itens = doTipo(registros, "54");
    ASSERT_EQ(itens.size(), 1) << "its one item";
    const teste::RegistroFiscalLido& item = itens.first();
    EXPECT_EQ(item.inteiro(QStringLiteral("Numero")), NumeroDaNota.toLongLong());
    EXPECT_EQ(item.texto(QStringLiteral("Cfop")), cfop);
    EXPECT_EQ(item.inteiro(QStringLiteral("Item")), 1);
    EXPECT_EQ(item.texto(QStringLiteral("Produto")).trimmed(), QString::number(EstacaoDemo::Combustivel));

    ASSERT_EQ(doTipo(registros, "60M").size(), 1) << "the sold day's reduction";
    ASSERT_EQ(doTipo(registros, "60R").size(), 2) << "both fuels sold";
    // Totals and sums of 50 and 54, 60M and 60A, 60R and 75 against the database.
    EXPECT_EQ(texto(teste::divergenciasDoSintegra(estacao, registros, inicio, diaVendido())), "");

    // The save dialog opens on the last file, which a typed name would race with: it is gone first.
    ASSERT_TRUE(QFile::remove(arquivo));
    const QString anterior = estacao.caminho(QStringLiteral("sintegra-anterior.txt"));
    ASSERT_EQ(exportarSintegra(inicio.addMonths(-1), inicio.addDays(-1), anterior).toStdString(),
              "Exportação concluída com sucesso!");
    const QList<teste::RegistroFiscalLido> semCompras = lerSintegra(anterior);
    ASSERT_FALSE(semCompras.isEmpty());
    EXPECT_TRUE(doTipo(semCompras, "50").isEmpty());
    EXPECT_TRUE(doTipo(semCompras, "54").isEmpty());
}

}  // namespace

namespace {

// Where the kills of the conclusion land, as fractions of its measured
// length (from the toolbar's command to its answer), the last past it.
constexpr double MomentosDaConclusao[] = {0.2, 0.4, 0.6, 0.8, 0.9, 1.25};

// Varnelo killed with SIGKILL while it concludes the purchase: the invoice
// typed with two fuels and a general discount (so that each item and its
// ledger entry are rewritten with its share),
// kept aside unconcluded, and concluded whole in this process on a copy for
// the reference.
class MortesDaCompra : public ComprasDaRetaguarda {
protected:
    void prepararACompra()
    {
        ASSERT_NO_FATAL_FAILURE(venderODia(caixa, hidrax));
        ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
        ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
        m_fornecedor = cadastrarFornecedor();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NO_FATAL_FAILURE(digitarCompra(
            m_fornecedor, diaVendido(),
            {combustivelComprado(),
             {EstacaoDemo::SegundoCombustivel, 2, SegundosLitros, QStringLiteral("4,20"), QStringLiteral("12600,00")}},
            DescontoGeral));
        varnelo.matar();
        hidrax.matar();
        ASSERT_NO_FATAL_FAILURE(esperarSemSessoes());
        m_guardado.emplace(estacao.banco());
        m_copiaDaReferencia.emplace(estacao.banco());
        m_retratoGuardado = retrato(estacao.banco());
        ASSERT_NO_FATAL_FAILURE(concluirNaReferencia());
    }
    // The reference: the invoice concluded by its business object, on Varnelo's day.
    void concluirNaReferencia()
    {
        noRelogioDaRetaguarda([&] {
            BOSistema referencia;
            m_copiaDaReferencia->apontar(referencia.ObVO());
            BOEmpresaUsuaria& empresa = referencia.ObBOEmpresaUsuaria();
            empresa.setObBOSistema(&referencia);
            empresa.ObVO().setCd_PessoaUsuaria(EstacaoDemo::Empresa);
            const QString rotulo = QStringLiteral("MortesDaCompra");
            referencia.AbrirConexao(rotulo);
            empresa.Consultar();
            BONotaEntrada nota;
            nota.setObBOSistema(&referencia);
            nota.ObVO().Cd_PessoaUsuaria = EstacaoDemo::Empresa;
            nota.ObVO().No_Entrada = entradaDaCompra();
            nota.Consultar();
            // As the screen concludes it: a purchase's entry kind with the flag.
            constexpr uint8_t EntradaDeCompra = 10;
            nota.ObVO().Ic_Concluido = true;
            nota.ObVO().No_TipoEntrada = EntradaDeCompra;
            nota.Alterar();
            referencia.FecharConexao(rotulo);
            m_retratoDaReferencia = teste::RetratoDoDia::tirar(referencia);
        });
    }
    template <class Banco> static teste::RetratoDoDia retrato(const Banco& banco)
    {
        BOSistema sistema;
        banco.apontar(sistema.ObVO());
        return teste::RetratoDoDia::tirar(sistema);
    }
    // The kept invoice put back, Varnelo started on it, the invoice found for alteration.
    void voltarACompraGuardada()
    {
        varnelo.matar();
        ASSERT_NO_FATAL_FAILURE(esperarSemSessoes());
        m_guardado->restaurar();
        ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
        ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
        alterarCompra(m_fornecedor);
    }
    void reiniciarDepoisDaMorte()
    {
        ASSERT_NO_FATAL_FAILURE(esperarSemSessoes());
        ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
        entrarNaRetaguarda();
    }
    // After a kill: the invoice concluded whole, as the reference, or as it
    // was kept; then concluded again it is the reference's; its books agree.
    void conferirCompra(bool podeTerConcluido)
    {
        const bool concluida =
            estacao.ler(QStringLiteral("SELECT COALESCE(Ic_Concluido, 0) FROM NotaEntrada WHERE No_Entrada = %1")
                            .arg(entradaDaCompra()))
                .paraLong()
            != 0;
        std::cout << "invoice " << (concluida ? "concluded whole" : "as kept") << std::endl;
        if (concluida) {
            EXPECT_TRUE(podeTerConcluido) << "killed before it could commit, the invoice cannot be concluded";
            EXPECT_EQ(texto(diferencas(*m_retratoDaReferencia)), "") << "concluded whole";
        } else {
            EXPECT_EQ(texto(diferencas(*m_retratoGuardado)), "") << "as kept";
            ASSERT_NO_FATAL_FAILURE(alterarCompra(m_fornecedor));
            ASSERT_EQ(concluirCompra().toStdString(), "Registro alterado com sucesso!");
            EXPECT_EQ(texto(diferencas(*m_retratoDaReferencia)), "") << "concluded again";
        }
        EXPECT_EQ(texto(divergenciasDoDiaVendido({false, false})), "");
    }
    QStringList diferencas(const teste::RetratoDoDia& de) { return retrato(estacao.banco()).diferencas(de); }
    void esperarSemSessoes()
    {
        if (!teste::emPostgreSQL())
            return;
        ASSERT_TRUE(teste::esperarAte([&] {
            return estacao
                       .ler(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                                           "AND pid <> pg_backend_pid()"))
                       .paraLong()
                   == 0;
        }, Prazo));
    }

    static constexpr int SegundosLitros = 3000;
    // Shared out over the items by the conclusion, which so rewrites each one.
    static constexpr int DescontoGeral = 366;
    teste::CaixaCBC04EmProcesso caixa{teste::programaConstruido(u"cbc04sim")};
    teste::ProgramaEmProcesso hidrax{teste::programaConstruido(u"Hidrax")};
    std::optional<teste::CopiaDoBanco> m_guardado;
    std::optional<teste::CopiaDoBanco> m_copiaDaReferencia;
    std::optional<teste::RetratoDoDia> m_retratoGuardado;
    std::optional<teste::RetratoDoDia> m_retratoDaReferencia;
};

// The conclusion held at a write, Varnelo killed while the write waits: the
// invoice is left as it was kept, and concluding it again gives the reference.
TEST_F(MortesDaCompra, ConclusaoMortaNaGravacaoPresa)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "the write is held by a PostgreSQL trigger";
    ASSERT_NO_FATAL_FAILURE(prepararACompra());
    const struct {
        const char* nome;
        QString tabela;
        QString quando;
    } casos[] = {
        {"no lançamento do segundo item", QStringLiteral("Cardex"),
         QStringLiteral("NEW.Cd_Produto = %1").arg(EstacaoDemo::SegundoCombustivel)},
        {"na alteração do cabeçalho", QStringLiteral("NotaEntrada"), QStringLiteral("NEW.Ic_Concluido <> 0")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ASSERT_NO_FATAL_FAILURE(voltarACompraGuardada());
        {
            teste::TravaNoPostgreSQL trava(estacao.banco(), caso.tabela, caso.quando);
            ASSERT_TRUE(trava.ativa()) << trava.erro().toStdString();
            ASSERT_NO_FATAL_FAILURE(pedirConclusao(retaguarda));
            int sessao = 0;
            ASSERT_TRUE(teste::esperarAte([&] { return (sessao = trava.sessaoEsperando()) != 0; }, Prazo))
                << "the conclusion never reached " << caso.tabela.toStdString() << texto(retaguarda.dialogosSemResposta());
            varnelo.matar();
            trava.soltar();
            ASSERT_TRUE(trava.esperarFimDaSessao(sessao, Prazo));
        }
        ASSERT_NO_FATAL_FAILURE(reiniciarDepoisDaMorte());
        ASSERT_NO_FATAL_FAILURE(conferirCompra(false));
    }
}

// A first conclusion measured whole (the reference's), then Varnelo killed
// at moments spread over its length, each from the kept invoice.
TEST_F(MortesDaCompra, ConclusaoMortaEmMomentos)
{
    ASSERT_NO_FATAL_FAILURE(prepararACompra());
    ASSERT_NO_FATAL_FAILURE(voltarACompraGuardada());
    QElapsedTimer relogio;
    relogio.start();
    ASSERT_EQ(concluirCompra().toStdString(), "Registro alterado com sucesso!");
    const qint64 duracao = relogio.elapsed();
    std::cout << "conclusion whole in " << duracao << " ms" << std::endl;
    EXPECT_EQ(texto(diferencas(*m_retratoDaReferencia)), "");
    EXPECT_FALSE(diferencas(*m_retratoGuardado).isEmpty()) << "the conclusion wrote the invoice";
    for (const double fracao : MomentosDaConclusao) {
        SCOPED_TRACE(fracao);
        ASSERT_NO_FATAL_FAILURE(voltarACompraGuardada());
        relogio.restart();
        ASSERT_NO_FATAL_FAILURE(pedirConclusao(retaguarda));
        const qint64 resta = static_cast<qint64>(fracao * static_cast<double>(duracao)) - relogio.elapsed();
        if (resta > 0)
            QThread::msleep(static_cast<unsigned long>(resta));
        varnelo.matar();
        ASSERT_NO_FATAL_FAILURE(reiniciarDepoisDaMorte());
        ASSERT_NO_FATAL_FAILURE(conferirCompra(true));
    }
}

}  // namespace

#include "PostoNoBanco.h"

#include "../../fiscal/tests/GrupoNBMSoParaConsulta.h"

#include "CaixaQueAnota.h"
#include "ConteudoDeArquivo.h"
#include "ConciliacaoEstoqueTanques.h"
#include "FlexGrid.h"
#include "GatilhoNoSQLite.h"
#include "JanelaAndamento.h"
#include "MainWindowEditing.h"
#include "Retrato.h"
#include "TextBox.h"
#include "cihGerenciamentoFormulario.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

namespace {

class ConciliacaoTest : public PostoNoBanco {
protected:
    void SetUp() override
    {
        PostoNoBanco::SetUp();
        if (IsSkipped())
            return;
        abrir();
    }

    void abrir()
    {
        tela = new ConciliacaoEstoqueTanques;
        ASSERT_TRUE(janela->abrir(tela));
        aberta_ = tela;
    }
    bool aberta() const { return !aberta_.isNull() && janela->edicao().ActiveForm() == tela; }

    QString texto(const char* campo) const { return tela->controle<TextBox>(campo)->Text(); }
    TextBox& campo(const char* nome) const { return *tela->controle<TextBox>(nome); }
    FlexGrid& grade(const char* nome) const { return *tela->controle<FlexGrid>(nome); }
    int32_t andamento() const { return tela->ObcihGerenciamentoConciliacaoEstoqueTanques().No_Andamento(); }
    int pagina() const { return tela->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->currentIndex(); }
    QDateTime momento() const { return Variant(texto("Dt_Conciliacao")).paraData(); }
    QStringList linha(const char* nome, int n) const
    {
        QStringList celulas;
        for (int c = 1; c < grade(nome).Cols(); ++c)
            celulas << grade(nome).TextMatrix(n, c);
        return celulas;
    }

    // Presses the button as the keyboard does: the focus brought to it
    // backwards with Escape, then Enter.
    static void pressionar(const char* botao)
    {
        ASSERT_TRUE(irPara(QLatin1String(botao), Qt::Key_Escape)) << botao;
        teclar(Qt::Key_Return);
    }
    // One measurement typed in: the tank, no reading, the tank's litres
    // and the filter's, then concluded.
    void medir(const char* tanque, const char* litros, const char* filtro = "")
    {
        pressionar("cmdIncluir");
        ASSERT_EQ(foco(), QStringLiteral("No_Tanque"));
        digitar(QLatin1String(tanque));
        ASSERT_TRUE(irPara(QStringLiteral("Qt_EstoqueTanque")));
        digitar(QLatin1String(litros));
        teclar(Qt::Key_Return);
        digitar(QLatin1String(filtro));
        teclar(Qt::Key_Return);
        pressionar("cmdConcluir");
    }
    void gravarMedida(int tanque, double estoque)
    {
        executar(QStringLiteral("INSERT INTO ConciliacaoEstoqueTanques (Cd_PessoaUsuaria, No_Tanque, Dt_Conciliacao, "
                                "Qt_Estoque) VALUES (1, %1, %2, %3)")
                     .arg(tanque)
                     .arg(DialetoSql::dateTime(momento()))
                     .arg(estoque));
    }
    double diferenca(int sisTubulacao)
    {
        return ler(QStringLiteral("SELECT Qt_Diferenca AS v FROM SisTubulacao WHERE Cd_SisTubulacao = %1")
                       .arg(sisTubulacao))
            .paraDouble();
    }
    int reconciliacoes() { return contar(QStringLiteral("ConciliacaoEstoqueSisTubulacao")); }
    // The pipe systems 1 (tanks 1 and 2: 8.000 against 9.000) and 2 (tank
    // 3: 4.500 against 4.000) apurated.
    void apurar()
    {
        gravarMedida(1, 5000);
        gravarMedida(2, 3000);
        gravarMedida(3, 4500);
        pressionar("cmdApurar");
        ASSERT_EQ(pagina(), 1);
    }

    ConciliacaoEstoqueTanques* tela = nullptr;
    QPointer<ConciliacaoEstoqueTanques> aberta_;
};

// The measurement by the keyboard alone: the tank's product, no gauge
// reading so the tank's litres are typed, "." in the filter's litres, the
// total shown with its thousands separator, stored and listed.
TEST_F(ConciliacaoTest, MedidaPeloTecladoComTotalDoTanqueEDoFiltro)
{
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Conciliação de Estoques dos Tanques"));
    EXPECT_EQ(grade("GridConciliacaoEstoqueTanques").Rows(), 2) << "one empty row";
    EXPECT_EQ(momento(), hoje.addSecs(10 * 3600));
    pressionar("cmdIncluir");
    EXPECT_EQ(tela->controle<QLabel>("AndamentoConciliacao")->text(), QStringLiteral("Em Inclusão"));
    EXPECT_FALSE(tela->controle<QWidget>("cmdBuscaRecebimento")->isEnabled());
    ASSERT_EQ(foco(), QStringLiteral("No_Tanque"));
    digitar(QStringLiteral("1"));
    EXPECT_EQ(texto("Cd_Produto"), QStringLiteral("1"));
    EXPECT_EQ(texto("Nm_Produto"), QStringLiteral("GASOLINA COMUM"));
    teclar(Qt::Key_Return);
    EXPECT_EQ(foco(), QStringLiteral("Qt_Centimetros"));
    teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("Qt_EstoqueTanque")) << "no reading: the litres are typed";
    digitar(QStringLiteral("1000,25"));
    teclar(Qt::Key_Return);
    EXPECT_EQ(texto("Qt_EstoqueTanque"), QStringLiteral("1.000,25"));
    digitar(QStringLiteral("1.5"));
    EXPECT_EQ(texto("Qt_EstoqueFiltro"), QStringLiteral("1,5"));
    EXPECT_EQ(texto("Qt_Estoque"), QStringLiteral("1.001,75"));
    teclar(Qt::Key_Return);
    EXPECT_EQ(foco(), QStringLiteral("Qt_Estoque"));
    fotografar(*tela, QStringLiteral("ConciliacaoEstoqueTanques-medida"));
    pressionar("cmdConcluir");
    EXPECT_EQ(caixas.mostradas().size(), size_t(0));
    EXPECT_EQ(andamento(), 0);
    EXPECT_EQ(foco(), QStringLiteral("cmdIncluir"));
    EXPECT_EQ(texto("No_Tanque"), QString());
    EXPECT_EQ(texto("Qt_Estoque"), QString());
    EXPECT_NEAR(ler(QStringLiteral("SELECT Qt_Estoque AS v FROM ConciliacaoEstoqueTanques WHERE No_Tanque = 1"))
                    .paraDouble(),
                1001.75, 1e-3);
    EXPECT_EQ(grade("GridConciliacaoEstoqueTanques").Rows(), 2);
    EXPECT_EQ(linha("GridConciliacaoEstoqueTanques", 1),
              (QStringList{"1", "GASOLINA COMUM", "1.001,75"}));
}

// The gauge reading turns into the litres of the mark at or below it, on
// every keystroke; none locks the field again for typing.
TEST_F(ConciliacaoTest, LeituraDaReguaPelaTabelaDeArqueacao)
{
    pressionar("cmdIncluir");
    digitar(QStringLiteral("2"));
    teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("Qt_Centimetros"));
    const struct {
        const char* tecla;
        const char* litros;
    } passos[] = {{"1", "100,0"}, {"0", "1.000,0"}, {"1", "9.975,0"}, {",", "9.975,0"}, {"5", "9.975,0"}};
    for (const auto& p : passos) {
        digitar(QLatin1String(p.tecla));
        EXPECT_EQ(texto("Qt_EstoqueTanque"), QLatin1String(p.litros)) << texto("Qt_Centimetros").toStdString();
    }
    EXPECT_TRUE(campo("Qt_EstoqueTanque").Locked());
    EXPECT_EQ(texto("Qt_Estoque"), QStringLiteral("9.975,0"));
    teclar(Qt::Key_Return);
    EXPECT_EQ(foco(), QStringLiteral("Qt_EstoqueFiltro")) << "the looked-up litres are passed over";
    teclar(Qt::Key_Escape);
    ASSERT_EQ(foco(), QStringLiteral("Qt_Centimetros"));
    teclar(Qt::Key_End);
    for (int i = 0; i < 5; ++i)
        teclar(Qt::Key_Backspace);
    EXPECT_EQ(texto("Qt_EstoqueTanque"), QString());
    EXPECT_FALSE(campo("Qt_EstoqueTanque").Locked());
    teclar(Qt::Key_Return);
    EXPECT_EQ(foco(), QStringLiteral("Qt_EstoqueTanque"));
}

// A reading below the table's first mark fails on its keystroke and keeps
// the litres of the reading before.
TEST_F(ConciliacaoTest, LeituraAbaixoDaPrimeiraMarcaMantemOsLitros)
{
    executar(QStringLiteral("INSERT INTO MedidaTanque (Tp_MedidaTanque, Qt_Centimetros, Qt_Litros) VALUES "
                            "(2, 150, 20000)"));
    executar(QStringLiteral("UPDATE Tanque SET Tp_MedidaTanque = 2 WHERE No_Tanque = 3"));
    pressionar("cmdIncluir");
    digitar(QStringLiteral("1"));
    teclar(Qt::Key_Return);
    digitar(QStringLiteral("100"));
    EXPECT_EQ(texto("Qt_EstoqueTanque"), QStringLiteral("9.964,0"));
    teclar(Qt::Key_Escape);
    ASSERT_EQ(foco(), QStringLiteral("No_Tanque"));
    teclar(Qt::Key_Backspace);
    digitar(QStringLiteral("3"));
    EXPECT_EQ(texto("Nm_Produto"), QStringLiteral("OLEO DIESEL"));
    teclar(Qt::Key_Return);
    teclar(Qt::Key_End);
    caixas.esperar(erro(QStringLiteral("Registro nao encontrado(MedidaTanque)")), vbOK);
    digitar(QStringLiteral(","));
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(texto("Qt_EstoqueTanque"), QStringLiteral("9.964,0"));
    EXPECT_TRUE(campo("Qt_EstoqueTanque").Locked());
}

// The product follows the tank number as it is typed: a number without a
// tank shows "0" and no name; one beyond a byte keeps the tank before it,
// and cannot be concluded.
TEST_F(ConciliacaoTest, ProdutoSegueONumeroDoTanque)
{
    executar(QStringLiteral("INSERT INTO Tanque (Cd_PessoaUsuaria, No_Tanque, Cd_SisTubulacao, Cd_Produto, "
                            "Tp_MedidaTanque, Qt_Capacidade) VALUES (1, 25, 2, 2, 1, 15000)"));
    pressionar("cmdIncluir");
    const struct {
        const char* tecla;
        const char* codigo;
        const char* nome;
    } passos[] = {{"2", "1", "GASOLINA COMUM"}, {"5", "2", "OLEO DIESEL"}, {"6", "2", "OLEO DIESEL"}};
    for (const auto& p : passos) {
        digitar(QLatin1String(p.tecla));
        EXPECT_EQ(texto("Cd_Produto"), QLatin1String(p.codigo)) << texto("No_Tanque").toStdString();
        EXPECT_EQ(texto("Nm_Produto"), QLatin1String(p.nome)) << texto("No_Tanque").toStdString();
    }
    ASSERT_TRUE(irPara(QStringLiteral("Qt_EstoqueTanque")));
    digitar(QStringLiteral("10"));
    {
        teste::CaixaQueAnota anotadas;
        pressionar("cmdConcluir");
        EXPECT_EQ(anotadas.textos.size(), 1);
    }
    EXPECT_EQ(contar(QStringLiteral("ConciliacaoEstoqueTanques")), 0);
    EXPECT_EQ(andamento(), 1);
    ASSERT_TRUE(irPara(QStringLiteral("No_Tanque"), Qt::Key_Tab));
    campo("No_Tanque").clear();
    digitar(QStringLiteral("9"));
    EXPECT_EQ(texto("Cd_Produto"), QStringLiteral("0"));
    EXPECT_EQ(texto("Nm_Produto"), QString());
}

// The tank typed is read through the connection's opening and closing,
// which let the events waiting meanwhile run, as the real clock does: a
// click on "Cancelar" made then is not taken under the reading, whose
// product would otherwise land in the cancelled entry; and the main
// window closing its screens then closes this one once the reading ends.
TEST_F(ConciliacaoTest, TanqueLidoSemInterrupcaoPorCliqueOuFechamento)
{
    QMdiArea& area = *tela->window()->findChild<QMdiArea*>();
    bool primeira = true;
    enum { Cancelar, FecharTelas } acao = Cancelar;
    relogio.aoCeder = [&] {
        if (std::exchange(primeira, false)) {
            if (acao == Cancelar) {
                QWidget* botao = tela->controle<QWidget>("cmdCancelar");
                const QPoint meio = botao->rect().center();
                for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                    QCoreApplication::postEvent(botao, new QMouseEvent(tipo, meio, botao->mapToGlobal(meio),
                                                                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            } else {
                QTimer::singleShot(0, &area, [&area] { area.closeAllSubWindows(); });
            }
        }
        QCoreApplication::processEvents();
    };
    pressionar("cmdIncluir");
    ASSERT_EQ(foco(), QStringLiteral("No_Tanque"));
    digitar(QStringLiteral("1"));
    QCoreApplication::processEvents();
    EXPECT_EQ(andamento(), 1) << "the click under the reading is dropped";
    EXPECT_EQ(texto("No_Tanque"), QStringLiteral("1"));
    EXPECT_EQ(texto("Nm_Produto"), QStringLiteral("GASOLINA COMUM"));
    pressionar("cmdCancelar");
    EXPECT_EQ(andamento(), 0);
    EXPECT_EQ(texto("Cd_Produto"), QString());
    EXPECT_EQ(texto("Nm_Produto"), QString());

    pressionar("cmdIncluir");
    primeira = true;
    acao = FecharTelas;
    digitar(QStringLiteral("2"));
    relogio.aoCeder = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(aberta_.isNull()) << "closed once the reading ended";
}

// The measurement's conclusion, the apuration and the reconciliation's
// conclusion open and close connections, which let waiting events run: a
// click on "Cancelar" then is dropped (the measurement typed is stored),
// and the main window closing its screens then closes this one once the
// work ended, with the work done.
TEST_F(ConciliacaoTest, ConclusaoEApuracaoSemInterrupcaoPorCliqueOuFechamento)
{
    const auto medida = [&] {
        pressionar("cmdIncluir");
        digitar(QStringLiteral("1"));
        ASSERT_TRUE(irPara(QStringLiteral("Qt_EstoqueTanque")));
        digitar(QStringLiteral("1000"));
    };
    const struct Caso {
        const char* nome;
        const char* botao;
        bool fechar;
        std::function<void()> preparar;
        std::function<void()> verificar;
    } casos[] = {
        {"medida, clique", "cmdConcluir", false,
         medida,
         [&] {
             EXPECT_EQ(ler(QStringLiteral("SELECT Qt_Estoque AS v FROM ConciliacaoEstoqueTanques")).paraDouble(),
                       1000.0);
             EXPECT_EQ(andamento(), 0);
         }},
        {"medida, fechamento", "cmdConcluir", true,
         medida,
         [&] { EXPECT_EQ(contar(QStringLiteral("ConciliacaoEstoqueTanques")), 1); }},
        {"apuracao, fechamento", "cmdApurar", true,
         [&] {
             gravarMedida(1, 5000);
             gravarMedida(2, 3000);
             gravarMedida(3, 4500);
         },
         [] {}},
        {"conciliacao, fechamento", "cmdConcluirConciliacao", true, [&] { apurar(); },
         [&] { EXPECT_EQ(reconciliacoes(), 2); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        for (const char* tabela : {"ConciliacaoEstoqueTanques", "ConciliacaoEstoqueSisTubulacao"})
            executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));
        if (aberta_.isNull())
            abrir();
        caso.preparar();
        ASSERT_TRUE(irPara(QLatin1String(caso.botao), Qt::Key_Escape));
        bool primeira = true;
        bool vivaDentro = false;
        relogio.aoCeder = [&] {
            if (!std::exchange(primeira, false))
                return;
            if (caso.fechar) {
                tela->window()->findChild<QMdiArea*>()->closeAllSubWindows();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                vivaDentro = !aberta_.isNull();
            } else {
                QTest::mouseClick(tela->controle<QPushButton>("cmdCancelar"), Qt::LeftButton);
            }
        };
        teclar(Qt::Key_Return);
        relogio.aoCeder = nullptr;
        EXPECT_FALSE(primeira) << "the work yielded";
        caso.verificar();
        if (caso.fechar) {
            EXPECT_TRUE(vivaDentro) << "the screen outlives its own work";
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(aberta_.isNull()) << "closed once the work ended";
        }
        EXPECT_EQ(caixas.mostradas().size(), size_t(0));
    }
}

// Alter and delete change the stored row; a second include of the tank
// is refused by the database and the entry stays as it was.
TEST_F(ConciliacaoTest, AlteracaoExclusaoESegundaInclusaoRecusada)
{
    medir("1", "1000");
    ASSERT_EQ(contar(QStringLiteral("ConciliacaoEstoqueTanques")), 1);
    {
        teste::CaixaQueAnota anotadas;
        medir("1", "2000");
        ASSERT_EQ(anotadas.textos.size(), 1);
        EXPECT_EQ(anotadas.titulos.at(0), QStringLiteral("Vexo - Retaguarda"));
    }
    EXPECT_EQ(andamento(), 1) << "the failed conclusion keeps the entry";
    EXPECT_EQ(foco(), QStringLiteral("cmdConcluir"));
    EXPECT_TRUE(tela->controle<QWidget>("cmdCancelar")->isEnabled());
    EXPECT_EQ(texto("Qt_EstoqueTanque"), QStringLiteral("2.000,0"));
    pressionar("cmdCancelar");
    EXPECT_EQ(andamento(), 0);
    EXPECT_EQ(texto("Qt_EstoqueTanque"), QString());

    pressionar("cmdAlterar");
    digitar(QStringLiteral("1"));
    teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("cmdBuscaRecebimento"));
    teclar(Qt::Key_Return);
    EXPECT_EQ(Variant(texto("Qt_Estoque")).paraDouble(), 1000.0) << "the stored measurement";
    ASSERT_TRUE(irPara(QStringLiteral("Qt_EstoqueTanque")));
    digitar(QStringLiteral("1500"));
    pressionar("cmdConcluir");
    EXPECT_EQ(ler(QStringLiteral("SELECT Qt_Estoque AS v FROM ConciliacaoEstoqueTanques")).paraDouble(), 1500.0);
    EXPECT_EQ(linha("GridConciliacaoEstoqueTanques", 1), (QStringList{"1", "GASOLINA COMUM", "1.500,0"}));

    pressionar("cmdExcluir");
    EXPECT_EQ(tela->controle<QLabel>("AndamentoConciliacao")->text(), QStringLiteral("Em Exclusão"));
    digitar(QStringLiteral("1"));
    pressionar("cmdConcluir");
    EXPECT_EQ(contar(QStringLiteral("ConciliacaoEstoqueTanques")), 0);
    EXPECT_EQ(grade("GridConciliacaoEstoqueTanques").Rows(), 2);
    EXPECT_EQ(grade("GridConciliacaoEstoqueTanques").TextMatrix(1, 1), QString());
}

// A measurement another office changed after the search is neither written
// over nor deleted: the row's conclusion is refused, nothing of it stored
// and the entry kept; read again, the same keys conclude it.
TEST_F(ConciliacaoTest, MedidaAlteradaEmOutroComputadorRecusada)
{
    const struct Caso {
        const char* botao;
        const char* litros;
        int32_t andamento;
        int linhasDepois;
    } casos[] = {{"cmdAlterar", "1500", 2, 1}, {"cmdExcluir", nullptr, 4, 0}};
    const auto estoque = [&] {
        return ler(QStringLiteral("SELECT Qt_Estoque AS v FROM ConciliacaoEstoqueTanques")).paraDouble();
    };
    const auto linhas = [&] { return contar(QStringLiteral("ConciliacaoEstoqueTanques")); };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.botao);
        executar(QStringLiteral("DELETE FROM ConciliacaoEstoqueTanques"));
        medir("1", "1000");
        const auto consultar = [&] {
            pressionar(caso.botao);
            digitar(QStringLiteral("1"));
            teclar(Qt::Key_Return);
            ASSERT_EQ(foco(), QStringLiteral("cmdBuscaRecebimento"));
            teclar(Qt::Key_Return);
            ASSERT_EQ(Variant(texto("Qt_Estoque")).paraDouble(), estoque()) << "the measurement as stored";
            if (caso.litros) {
                ASSERT_TRUE(irPara(QStringLiteral("Qt_EstoqueTanque")));
                digitar(QLatin1String(caso.litros));
            }
        };
        ASSERT_NO_FATAL_FAILURE(consultar());
        banco.executarDeFora(QStringLiteral("UPDATE ConciliacaoEstoqueTanques SET Qt_Estoque = 1200"));
        caixas.esperar(erro(QStringLiteral(
                           "Este registro foi alterado em outro computador depois da consulta. Consulte-o novamente.")),
                       vbOK);
        pressionar("cmdConcluir");
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(linhas(), 1);
        EXPECT_EQ(estoque(), 1200.0);
        EXPECT_EQ(andamento(), caso.andamento) << "the refused conclusion keeps the entry";
        teste::fotografar(*tela, QStringLiteral("ConciliacaoRecusada-%1").arg(QLatin1String(caso.botao)));

        pressionar("cmdCancelar");
        ASSERT_NO_FATAL_FAILURE(consultar());
        pressionar("cmdConcluir");
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(andamento(), 0);
        EXPECT_EQ(linhas(), caso.linhasDepois);
        if (caso.litros) {
            EXPECT_EQ(estoque(), 1500.0);
        }
    }
}

// Inside a main window whose bar has "&Ajuda": Enter on the total goes on
// to the row's ✓, and a second Enter concludes it; Alt+A with a row typed
// and not concluded concludes it first, then apurates with it, rather than
// dropping it or opening the menu.
TEST_F(ConciliacaoTest, EnterNoTotalVaiAoConcluirEAltAConcluiAMedidaEApura)
{
    auto* principal = qobject_cast<QMainWindow*>(tela->window());
    ASSERT_NE(principal, nullptr);
    QMenu* ajuda = principal->menuBar()->addMenu(QStringLiteral("&Ajuda"));
    ajuda->addAction(QStringLiteral("Sobre"));
    gravarMedida(1, 5000);
    pressionar("cmdIncluir");
    digitar(QStringLiteral("2"));
    ASSERT_TRUE(irPara(QStringLiteral("Qt_EstoqueTanque")));
    digitar(QStringLiteral("3000"));
    ASSERT_TRUE(irPara(QStringLiteral("Qt_Estoque")));
    teclar(Qt::Key_Return);
    EXPECT_EQ(foco(), QStringLiteral("cmdConcluir"));
    teclar(Qt::Key_Return);
    EXPECT_EQ(andamento(), 0);
    EXPECT_EQ(contar(QStringLiteral("ConciliacaoEstoqueTanques")), 2);

    pressionar("cmdIncluir");
    digitar(QStringLiteral("3"));
    ASSERT_TRUE(irPara(QStringLiteral("Qt_EstoqueTanque")));
    digitar(QStringLiteral("4500"));
    teclar(Qt::Key_A, Qt::AltModifier);
    QTest::qWait(250);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu stays shut";
    EXPECT_EQ(andamento(), 0);
    EXPECT_EQ(contar(QStringLiteral("ConciliacaoEstoqueTanques")), 3);
    ASSERT_EQ(pagina(), 1);
    EXPECT_EQ(linha("GridDiferencas", 2), (QStringList{"2", "OLEO DIESEL", "4.500,0", "4.000,0", "500,0"}));
    EXPECT_EQ(caixas.mostradas().size(), size_t(0));
}

// With the entry begun and no tank typed, "&Apurar >" only leaves it.
TEST_F(ConciliacaoTest, ApurarComEntradaVaziaSoADeixa)
{
    gravarMedida(1, 5000);
    gravarMedida(2, 3000);
    gravarMedida(3, 4500);
    pressionar("cmdIncluir");
    ASSERT_EQ(andamento(), 1);
    pressionar("cmdApurar");
    EXPECT_EQ(andamento(), 0);
    ASSERT_EQ(pagina(), 1);
    EXPECT_EQ(grade("GridDiferencas").Rows(), 3);
    EXPECT_EQ(caixas.mostradas().size(), size_t(0));
}

// "&Apurar >" with an alteration typed and not yet concluded concludes it
// first and computes with the litres typed over the stored ones, as it
// does with an inclusion.
TEST_F(ConciliacaoTest, ApurarComAlteracaoDigitadaUsaOsLitrosDigitados)
{
    medir("3", "4500");
    ASSERT_EQ(andamento(), 0);
    pressionar("cmdAlterar");
    ASSERT_EQ(foco(), QStringLiteral("No_Tanque"));
    digitar(QStringLiteral("3"));
    teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("cmdBuscaRecebimento"));
    teclar(Qt::Key_Return);
    ASSERT_EQ(Variant(texto("Qt_Estoque")).paraDouble(), 4500.0) << "the stored measurement";
    ASSERT_TRUE(irPara(QStringLiteral("Qt_EstoqueTanque")));
    digitar(QStringLiteral("4200"));
    EXPECT_EQ(andamento(), 2);
    pressionar("cmdApurar");
    EXPECT_EQ(caixas.mostradas().size(), size_t(0));
    EXPECT_EQ(andamento(), 0);
    ASSERT_EQ(pagina(), 1);
    EXPECT_EQ(grade("GridDiferencas").Rows(), 2);
    EXPECT_EQ(linha("GridDiferencas", 1), (QStringList{"2", "OLEO DIESEL", "4.200,0", "4.000,0", "200,0"}));
    EXPECT_EQ(contar(QStringLiteral("ConciliacaoEstoqueTanques")), 1);
    EXPECT_EQ(ler(QStringLiteral("SELECT Qt_Estoque AS v FROM ConciliacaoEstoqueTanques WHERE No_Tanque = 3"))
                  .paraDouble(),
              4200.0);
    pressionar("cmdConcluirConciliacao");
    EXPECT_DOUBLE_EQ(diferenca(2), 200);
}

// Litres typed with decimals show in both grids with their column's three
// decimals, as the entry showed them: the single precision they are kept
// in adds no digit of its own.
struct CasoDeDecimais {
    const char* nome;
    const char* digitado;
    const char* estoque;    // the measurement's and the physical stock's cell
    const char* diferenca;  // against the book's 4.000
};

const CasoDeDecimais casosDeDecimais[] = {
    {"duasCasas", "9894,83", "9.894,83", "5.894,83"},
    {"umaCasa", "4000,1", "4.000,1", "0,1"},
    {"tresCasas", "1000,125", "1.000,125", "-2.999,875"},
    {"inteiro", "4500", "4.500,0", "500,0"},
};

class DecimaisDaGradeTest : public ConciliacaoTest, public testing::WithParamInterface<CasoDeDecimais> {};

TEST_P(DecimaisDaGradeTest, CelulasComOsDecimaisDaColuna)
{
    const CasoDeDecimais& c = GetParam();
    medir("3", c.digitado);
    EXPECT_EQ(caixas.mostradas().size(), size_t(0));
    ASSERT_EQ(andamento(), 0);
    EXPECT_EQ(linha("GridConciliacaoEstoqueTanques", 1), (QStringList{"3", "OLEO DIESEL", c.estoque}));
    fotografar(*tela, QStringLiteral("ConciliacaoEstoqueTanques-decimais-medidas-%1").arg(QLatin1String(c.nome)));
    pressionar("cmdApurar");
    ASSERT_EQ(pagina(), 1);
    EXPECT_EQ(linha("GridDiferencas", 1), (QStringList{"2", "OLEO DIESEL", c.estoque, "4.000,0", c.diferenca}));
    fotografar(*tela, QStringLiteral("ConciliacaoEstoqueTanques-decimais-diferencas-%1").arg(QLatin1String(c.nome)));
}

INSTANTIATE_TEST_SUITE_P(Casos, DecimaisDaGradeTest, testing::ValuesIn(casosDeDecimais),
                         [](const testing::TestParamInfo<CasoDeDecimais>& i) { return std::string(i.param.nome); });

// "&Apurar >" computes the day's system stock under its progress window
// and lists the differences; concluding stores each pipe system's
// difference and one reconciliation row each, and closes the screen.
TEST_F(ConciliacaoTest, ApuracaoEConclusao)
{
    QStringList vistas;
    relogio.aoCeder = [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* j = qobject_cast<JanelaAndamento*>(w); j && j->isVisible())
                vistas << j->windowTitle();
    };
    apurar();
    relogio.aoCeder = nullptr;
    EXPECT_TRUE(vistas.contains(QStringLiteral("Calculando estoques combustíveis")));
    EXPECT_TRUE(vistas.contains(QStringLiteral("Calculando estoque de combustíveis")));
    EXPECT_TRUE(tela->controle<QWidget>("cmdApurar")->isEnabled());
    EXPECT_EQ(grade("GridDiferencas").Rows(), 3);
    EXPECT_EQ(linha("GridDiferencas", 1),
              (QStringList{"1", "GASOLINA COMUM", "8.000,0", "9.000,0", "-1.000,0"}));
    EXPECT_EQ(linha("GridDiferencas", 2), (QStringList{"2", "OLEO DIESEL", "4.500,0", "4.000,0", "500,0"}));
    fotografar(*tela, QStringLiteral("ConciliacaoEstoqueTanques-diferencas"));
    pressionar("cmdAnterior");
    EXPECT_EQ(pagina(), 0);
    pressionar("cmdApurar");
    ASSERT_EQ(pagina(), 1);
    QAction* incluir = janela->edicao().itemDoMenu(QStringLiteral("mnuEdicaoIncluir"));
    EXPECT_FALSE(incluir->isVisible()) << "no edit command of the main window here";
    pressionar("cmdConcluirConciliacao");
    EXPECT_TRUE(incluir->isVisible()) << "the toolbar laid out for no screen";
    EXPECT_EQ(caixas.mostradas().size(), size_t(0));
    EXPECT_DOUBLE_EQ(diferenca(1), -1000);
    EXPECT_DOUBLE_EQ(diferenca(2), 500);
    EXPECT_EQ(reconciliacoes(), 2);
    EXPECT_EQ(contar(QStringLiteral("ConciliacaoEstoqueSisTubulacao"),
                     QStringLiteral("Cd_SisTubulacao = 2 AND Qt_Diferenca = 500")),
              1);
    EXPECT_FALSE(aberta()) << "the screen closes";
}

// "Grupo NBM" left open under the reconciliation by a user who may only
// query it: once the reconciliation concluded by Space on "Concluir" (the
// window active again since the computing window went) and closed itself,
// the user is back on it with the query alone, and no key stores a group.
TEST_F(ConciliacaoTest, ConcluidaDeixaATelaDeBaixoComSeusDireitos)
{
    janela->menu("mnuEdicaoFecharFormulario");
    QCoreApplication::processEvents();
    ASSERT_FALSE(aberta());
    GrupoNBMSoParaConsulta grupo(*janela, usuario.ObVO());
    abrir();
    apurar();
    ASSERT_TRUE(janela->ativar());
    ASSERT_EQ(foco(), QStringLiteral("cmdConcluirConciliacao"));
    teclar(Qt::Key_Space);
    ASSERT_FALSE(aberta());
    EXPECT_EQ(reconciliacoes(), 2);
    grupo.conferirAoVoltar([this] { return contar(QStringLiteral("GrupoNBM")); });
}

// A computation that fails is reported; the page stays and "&Apurar >"
// is offered again.
TEST_F(ConciliacaoTest, ApuracaoComErroFicaNaPrimeiraPagina)
{
    executar(QStringLiteral("DELETE FROM EstoqueSisTubulacao WHERE Cd_SisTubulacao = 2"));
    gravarMedida(1, 5000);
    {
        teste::CaixaQueAnota anotadas;
        pressionar("cmdApurar");
        EXPECT_EQ(anotadas.textos.size(), 1);
    }
    EXPECT_EQ(pagina(), 0);
    EXPECT_TRUE(tela->controle<QWidget>("cmdApurar")->isEnabled());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<JanelaAndamento*>(w) && w->isVisible()) << "the progress window is gone";
}

// An error at the second pipe system leaves nothing of the conclusion
// stored: no difference moved, no reconciliation row; the screen stays.
TEST_F(ConciliacaoTest, ErroNoSegundoSistemaNaoGravaNada)
{
    if (banco.cdBD() == 21) {
        executar(QStringLiteral("CREATE FUNCTION sem_conciliacao() RETURNS trigger AS 'BEGIN IF NEW.Cd_SisTubulacao "
                                "= 2 THEN RAISE EXCEPTION ''sem conciliacao''; END IF; RETURN NEW; END' "
                                "LANGUAGE plpgsql"));
        executar(QStringLiteral("CREATE TRIGGER sem_conciliacao BEFORE INSERT ON ConciliacaoEstoqueSisTubulacao "
                                "FOR EACH ROW EXECUTE FUNCTION sem_conciliacao()"));
    } else {
        ASSERT_NO_FATAL_FAILURE(teste::criarGatilhoNoSQLite(
            banco, QStringLiteral("CREATE TRIGGER sem_conciliacao BEFORE INSERT ON ConciliacaoEstoqueSisTubulacao "
                                  "WHEN NEW.Cd_SisTubulacao = 2 BEGIN SELECT RAISE(ABORT, 'sem conciliacao'); END")));
    }
    apurar();
    {
        teste::CaixaQueAnota anotadas;
        pressionar("cmdConcluirConciliacao");
        ASSERT_EQ(anotadas.textos.size(), 1);
        EXPECT_TRUE(anotadas.textos.at(0).contains(QStringLiteral("sem conciliacao"))) << anotadas.textos.at(0).toStdString();
    }
    EXPECT_DOUBLE_EQ(diferenca(1), 0);
    EXPECT_DOUBLE_EQ(diferenca(2), 0);
    EXPECT_EQ(reconciliacoes(), 0);
    EXPECT_TRUE(aberta());
}

// Two reconciliations of one day: two rows per pipe system, the later
// difference on each. Without any measurement the screen closes at once
// and writes nothing.
TEST_F(ConciliacaoTest, DuasConciliacoesNoDiaFicaADiferencaDaUltima)
{
    apurar();
    pressionar("cmdConcluirConciliacao");
    ASSERT_FALSE(aberta());
    relogio.avancar(60 * 1000);
    abrir();
    gravarMedida(1, 4000);
    gravarMedida(3, 4000);
    pressionar("cmdApurar");
    EXPECT_EQ(grade("GridDiferencas").Rows(), 3) << "this reconciliation's measurements only";
    pressionar("cmdConcluirConciliacao");
    EXPECT_EQ(reconciliacoes(), 4);
    EXPECT_DOUBLE_EQ(diferenca(1), -5000);
    EXPECT_DOUBLE_EQ(diferenca(2), 0);

    relogio.avancar(60 * 1000);
    abrir();
    pressionar("cmdApurar");
    EXPECT_EQ(grade("GridDiferencas").Rows(), 2);
    pressionar("cmdConcluirConciliacao");
    EXPECT_FALSE(aberta());
    EXPECT_EQ(reconciliacoes(), 4);
    EXPECT_DOUBLE_EQ(diferenca(1), -5000);
}

// The litres fields take numbers only, and no more litres than the measured
// stock's column holds: the keys beyond are refused with a word, and what
// is stored is what the screen shows.
TEST_F(ConciliacaoTest, LitrosSoNumerosEAteOMaximoDaColuna)
{
    const Caixa numeros{QStringLiteral("Aqui so e permitido a digitacao de Numeros"), QStringLiteral("Atencao"),
                        vbOKOnly, vbExclamation};
    const Caixa maximo{QStringLiteral("Estoque acima do máximo permitido (9.999.999,999 litros)"),
                       QStringLiteral("Atencao"), vbOKOnly, vbExclamation};
    const struct {
        const char* campo;
        const char* teclas;
        const char* fica;
        const Caixa* caixa;
        int recusas;
    } casos[] = {
        {"Qt_EstoqueTanque", "abc", "", &numeros, 3},
        {"Qt_EstoqueTanque", "1e15", "115", &numeros, 1},
        {"Qt_EstoqueFiltro", "1234567890123456", "1234567", &maximo, 9},
        {"Qt_Estoque", "99999999", "9999999", &maximo, 1},
        {"Qt_EstoqueTanque", "9999999,9999", "9999999,999", &maximo, 1},
        {"Qt_EstoqueTanque", "-99999999", "-9999999", &maximo, 1},
    };
    pressionar("cmdIncluir");
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.teclas);
        ASSERT_TRUE(irPara(QLatin1String(c.campo), Qt::Key_Tab));
        campo(c.campo).clear();
        for (int i = 0; i < c.recusas; ++i)
            caixas.esperar(*c.caixa, vbOK);
        digitar(QLatin1String(c.teclas));
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(texto(c.campo), QLatin1String(c.fica));
    }
    pressionar("cmdCancelar");

    // 16 digits typed in the tank's litres: the seven the column holds stay.
    pressionar("cmdIncluir");
    digitar(QStringLiteral("1"));
    ASSERT_TRUE(irPara(QStringLiteral("Qt_EstoqueTanque")));
    for (int i = 0; i < 9; ++i)
        caixas.esperar(maximo, vbOK);
    digitar(QStringLiteral("1234567890123456"));
    teclar(Qt::Key_Return);
    EXPECT_EQ(texto("Qt_EstoqueTanque"), QStringLiteral("1.234.567,0"));
    EXPECT_EQ(texto("Qt_Estoque"), QStringLiteral("1.234.567,0"));
    fotografar(*tela, QStringLiteral("ConciliacaoEstoqueTanques-litros-maximos"));
    pressionar("cmdConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(andamento(), 0);
    EXPECT_EQ(ler(QStringLiteral("SELECT Qt_Estoque AS v FROM ConciliacaoEstoqueTanques WHERE No_Tanque = 1"))
                  .paraDouble(),
              1234567.0);

    // Two addends that each fit add up to a total that does not: refused
    // at the conclusion, the entry kept for a correction.
    pressionar("cmdIncluir");
    digitar(QStringLiteral("2"));
    ASSERT_TRUE(irPara(QStringLiteral("Qt_EstoqueTanque")));
    digitar(QStringLiteral("9999999"));
    teclar(Qt::Key_Return);
    digitar(QStringLiteral("9999999"));
    teclar(Qt::Key_Return);
    EXPECT_EQ(texto("Qt_Estoque"), QStringLiteral("19.999.998,0"));
    fotografar(*tela, QStringLiteral("ConciliacaoEstoqueTanques-total-acima-do-maximo"));
    caixas.esperar(maximo, vbOK);
    pressionar("cmdConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(andamento(), 1);
    EXPECT_EQ(foco(), QStringLiteral("Qt_Estoque"));
    EXPECT_EQ(contar(QStringLiteral("ConciliacaoEstoqueTanques")), 1);
}

// A handler that fails on a change reports the error and the screen goes
// on: a pasted total too large to add does not end the program.
TEST_F(ConciliacaoTest, FalhaNaMudancaDeUmCampoEMostradaERegistrada)
{
    pressionar("cmdIncluir");
    digitar(QStringLiteral("1"));
    ASSERT_TRUE(irPara(QStringLiteral("Qt_EstoqueFiltro")));
    QGuiApplication::clipboard()->setText(QStringLiteral("1000000000000000"));
    caixas.esperar(erro(QStringLiteral("Estouro")), vbOK);
    teclar(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(texto("Qt_EstoqueFiltro"), QStringLiteral("1000000000000000"));
    EXPECT_TRUE(aberta());
    const QByteArray log = teste::conteudo(gravador.ArquivoDoDia());
    EXPECT_TRUE(log.contains(", ConciliacaoEstoqueTanques.CalcularEstoqueTotal\r\n")) << log.constData();
    campo("Qt_EstoqueFiltro").selectAll();
    digitar(QStringLiteral("2"));
    EXPECT_EQ(texto("Qt_Estoque"), QStringLiteral("2,0"));
}

// The screen's own key filter, field by field.
TEST_F(ConciliacaoTest, FiltroDeTeclas)
{
    const Caixa numeros{QStringLiteral("Aqui so e permitido a digitacao de Numeros"), QStringLiteral("Atencao"),
                        vbOKOnly, vbExclamation};
    const Caixa proibido{QStringLiteral("Caractere nao permitido"), QStringLiteral("Caractere nao permitido"),
                         vbOKOnly, vbExclamation};
    const struct {
        const char* campo;
        const char* teclas;
        const char* fica;
        const Caixa* caixa;
    } casos[] = {
        {"No_Tanque", "1a", "1", &numeros},      {"Qt_Centimetros", "1a", "1A", nullptr},
        {"Qt_EstoqueFiltro", "2.5", "2,5", nullptr}, {"Qt_Centimetros", "'", "", &proibido},
        {"Qt_Centimetros", "%", "", &proibido},    {"Qt_Centimetros", "\"", "", &proibido},
        {"Qt_EstoqueFiltro", "%", "", &numeros},   {"Qt_EstoqueFiltro", "'", "", &numeros},
    };
    pressionar("cmdIncluir");
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.teclas);
        ASSERT_TRUE(irPara(QLatin1String(c.campo), Qt::Key_Tab));
        campo(c.campo).clear();
        if (c.caixa)
            caixas.esperar(*c.caixa, vbOK);
        digitar(QLatin1String(c.teclas));
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(texto(c.campo), QLatin1String(c.fica));
    }
    int menus = 0;
    QObject::connect(&janela->edicao(), &MainWindowEditing::edicaoVaiAparecer, [&] {
        ++menus;
        QTimer::singleShot(0, &janela->edicao().mnuEdicao(), [&] { janela->edicao().mnuEdicao().close(); });
    });
    ASSERT_TRUE(irPara(QStringLiteral("Qt_Centimetros"), Qt::Key_Escape));
    campo("Qt_Centimetros").clear();
    digitar(QStringLiteral("*"));
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(texto("Qt_Centimetros"), QString());
}

}  // namespace


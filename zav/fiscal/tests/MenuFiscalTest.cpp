#include "IdentificacaoDoSimulador.h"
#include "MenuFiscalNoBanco.h"

#include "ComboBox.h"
#include "ConteudoDeArquivo.h"
#include "DigitacaoNoFoco.h"
#include "ExecutorModalRoteirizado.h"
#include "OpcoesECF2.h"

#include <QApplication>
#include <QDialog>
#include <algorithm>
#include <QFile>
#include <QTest>
#include <functional>
#include <QDir>
#include <QPushButton>
#include "EstadoECF.h"
#include "GerenciadorCartaoSimulado.h"

#include <QMdiArea>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

const Caixa foraDoMovimento{QStringLiteral("O Fisco permitido movimentos somente após abertura do primeiro cupom "
                                           "fiscal do dia e antes da redução Z."),
                            QStringLiteral("Operacao não permitida"), vbOKOnly, vbExclamation};
const Caixa excluirUltima{QStringLiteral("Voce tem certeza que deseja excluir a ultima venda?"),
                          QStringLiteral("Cancelar ultima venda?"), vbYesNo, vbQuestion, vbDefaultButton2};

// "Redução Z" closes the printer's day after the cashier's Yes, and the
// stored reduction carries the printer's own counters and grand total.
TEST_F(MenuFiscal, ReducaoZGuardaOsContadoresDaImpressora)
{
    executarNoBanco({teste::identificacaoDoSimulador()});
    vendasDoDia();
    caixas.esperar({QStringLiteral("Tem certeza que deseja imprimir redução Z, esse procedimento fecha o movimento de "
                                   "hoje, ou seja, não será possível nenhum novo movimento."),
                    QStringLiteral("Imprimir Redução Z"), vbYesNo, vbQuestion, vbDefaultButton2},
                   vbYes);
    acionar("mnuImpressoraCupomFiscalReducaoZ");
    EXPECT_EQ(caixas.pendentes(), 0u);
    const EstadoECF e = ecf.estado();
    ASSERT_EQ(e.memoriaFiscal.size(), 1u);
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM ReducaoZ")).paraLong(), 1);
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT No_ContadorReducaoZ FROM ReducaoZ")).paraLong(), e.crz);
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT No_ContadorCupomFiscal FROM ReducaoZ")).paraLong(), e.ccf);
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT Vl_GTotalFinal FROM ReducaoZ")).paraCurrency(), Currency::deInteiro(42));
}

// The movement of the printer chosen goes into the folder chosen, under
// the name of the fiscal rules (the model's code, the serial's last 14
// characters, today), signed.
TEST_F(MenuFiscal, MovimentoPorECFAssinadoNaPastaEscolhida)
{
    executarNoBanco({teste::identificacaoDoSimulador()});
    vendasDoDia();
    caixas.esperar({QStringLiteral("Tem certeza que deseja imprimir redução Z, esse procedimento fecha o movimento de "
                                   "hoje, ou seja, não será possível nenhum novo movimento."),
                    QStringLiteral("Imprimir Redução Z"), vbYesNo, vbQuestion, vbDefaultButton2},
                   vbYes);
    acionar("mnuImpressoraCupomFiscalReducaoZ");
    const QString pastaEscolhida = pasta.caminho(QStringLiteral("movimento"));
    QDir().mkpath(pastaEscolhida);
    teste::ExecutorModalRoteirizado executor;
    // OK refused while the empty first entry is chosen, then accepted.
    executor.esperar(QStringLiteral("OpcoesECF2"), [&](QDialog& d) {
        auto& opcoes = static_cast<OpcoesECF2&>(d);
        opcoes.controle<QPushButton>("OKButton")->click();
        opcoes.controle<ComboBox>("No_Impressora")->setListIndex(1);
        ASSERT_TRUE(opcoes.abrirPasta(pastaEscolhida));
        opcoes.controle<QPushButton>("OKButton")->click();
    });
    caixas.esperar({QStringLiteral("É obrigatório selecionar o ECF"), QStringLiteral("Vexo - ZAV"), vbOKOnly,
                    vbExclamation},
                   vbOK);
    const QString arquivo = pastaEscolhida + QStringLiteral("/030502E0000SIM00000105032024.txt");
    caixas.esperar({QStringLiteral("Arquivo com 'Movimento por ECF' gravado com sucesso em:") + arquivo,
                    QStringLiteral("Arquivo gravado com sucesso"), vbOKOnly, vbInformation},
                   vbOK);
    acionar("mnuFiscalMovimentoPorECF");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_TRUE(chave.confere(teste::conteudo(arquivo)));
}

// Supply and withdrawal keep to the movement day and its night until
// 01:59 too.
TEST_F(MenuFiscal, CaixaSomenteNoMovimento)
{
    vendasDoDia();
    executarNoBanco({QStringLiteral("UPDATE TipoRecebimento SET Fl_DisParaSuprimento = 1")});
    teste::ExecutorModalRoteirizado executor;
    const auto fechar = [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("cmdFecharSemGravar"))->click(); };
    relogio.definir(Data::civil(hoje.addDays(1), QTime(1, 30)));
    executor.esperar(QStringLiteral("Suprimento"), fechar);
    acionar("mnuSuprirCaixa");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(executor.executados(), QStringList{QStringLiteral("Suprimento")});

    relogio.definir(Data::civil(hoje.addDays(1), QTime(2, 0)));
    for (const char* entrada : {"mnuSuprirCaixa", "mnuSangrarCaixa"}) {
        caixas.esperar(foraDoMovimento, vbOK);
        acionar(entrada);
        EXPECT_EQ(caixas.pendentes(), 0u) << entrada;
    }
    EXPECT_EQ(executor.executados(), QStringList{QStringLiteral("Suprimento")});
}

// On 2 January 2030 the printer's movement day, answered with a two-digit
// year, is the computer's day: the supply goes on.
TEST_F(MenuFiscal, CaixaNoMovimentoDe2030)
{
    relogio.definir(Data::civil(QDate(2030, 1, 2), QTime(10, 0)));
    vendasDoDia();
    executarNoBanco({QStringLiteral("UPDATE TipoRecebimento SET Fl_DisParaSuprimento = 1")});
    teste::ExecutorModalRoteirizado executor;
    executor.esperar(QStringLiteral("Suprimento"),
                     [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("cmdFecharSemGravar"))->click(); });
    acionar("mnuSuprirCaixa");
    EXPECT_EQ(caixas.mostradas().size(), 0u) << caixas.mostradas().front().texto.toStdString();
    EXPECT_EQ(executor.executados(), QStringList{QStringLiteral("Suprimento")});
}

// The last sale's cancellation keeps to the movement day and its night
// until 01:59, and asks before it reaches the sale screen's member.
TEST_F(MenuFiscal, CancelarUltimaVendaNoMovimentoEComPergunta)
{
    vendasDoDia();
    relogio.definir(Data::civil(hoje.addDays(1), QTime(2, 0)));
    caixas.esperar(foraDoMovimento, vbOK);
    acionar("mnuCancelarVenda");
    EXPECT_EQ(caixas.pendentes(), 0u);

    relogio.definir(Data::civil(hoje.addDays(1), QTime(1, 59)));
    caixas.esperar(excluirUltima, vbNo);
    acionar("mnuCancelarVenda");
    EXPECT_EQ(caixas.pendentes(), 0u);
    const int cancelados = ecf.estado().cancelados;

    // On Yes the member cancels the movement day's last coupon, past
    // midnight too.
    caixas.esperar(excluirUltima, vbYes);
    acionar("mnuCancelarVenda");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(caixas.mostradas().size(), 3u) << caixas.mostradas().back().texto.toStdString();
    EXPECT_EQ(ecf.estado().cancelados, cancelados + 1);
}

// Before anybody logged in the sale screen is loaded but not shown, and
// the printer still prints.
TEST_F(MenuFiscal, LeituraXAntesDoLogin)
{
    Vexo::setIc_UsuarioLogado(false);
    acionar("mnuImpressoraCupomFiscalLeituraX");
    EXPECT_EQ(leiturasX(), 1);
    EXPECT_TRUE(principal->Frame().subWindowList().isEmpty());
    EXPECT_TRUE(caixas.mostradas().empty());
}

// A printer other than the registered one: the check's reason shown by the
// command and nothing printed.
TEST_F(MenuFiscal, ImpressoraTrocadaNadaImprime)
{
    principal->CarregarCupomFiscal();
    QString outra = QStringLiteral("BE0000SIM000009");
    executarNoBanco({QStringLiteral("UPDATE ECF SET No_Serie = '%1', No_SerieCriptografadaBLOWFISH = '%2'")
                         .arg(outra, sistema.Encriptar(outra))});
    ecf.limparChamadas();
    caixas.esperar(erro(QStringLiteral("A impressora de cupom fiscal foi substituida, impressora instalada:"
                                       "BE0000SIM000009, impressora configurada:BE0000SIM000001 consequentemente nao e "
                                       "permitido nenhuma operacao. Solicite intervencao do suporte técnico.")),
                   vbOK);
    acionar("mnuImpressoraCupomFiscalLeituraX");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(leiturasX(), 0);
}

// The managers' check answers "TEF ativo" when the manager answers, and the
// options and windows menus come back enabled.
TEST_F(MenuFiscal, GerenciadorTEFAtivo)
{
    GerenciadorCartaoSimulado gerenciador{driveC};
    relogio.aoCeder = [&] { gerenciador.atender(); };
    caixas.esperar({QStringLiteral("TEF ativo"), QStringLiteral("Ativo"), vbOKOnly, vbInformation}, vbOK);
    acionar("mnuTEFVerificarEstaAtivo");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(gerenciador.solicitacoes(GerenciadorCartaoSimulado::Gerenciador::TEF).size(), 1u);
    EXPECT_TRUE(habilitado("mnuOpcoes"));
    EXPECT_TRUE(habilitado("mnuJanelas"));
}

}  // namespace

namespace {

// "Tab. Prod." and "Estoque" write their file where the save dialog's typed
// name says and sign it; a cancelled dialog ends silently.
TEST_F(MenuFiscal, TabelaDeProdutosEEstoqueAssinados)
{
    executarNoBanco({QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) "
                                    "VALUES ('Cd_LancamentoCardex', 100)")});
    const struct {
        const char* entrada;
        const char* titulo;
        const char* cabeca;
    } casos[] = {
        {"mnuFiscalTabelaDeProdutos", "Exportação de produtos", "P1"},
        {"mnuFiscalEstoque", "Exportação de Estoque", "E1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entrada);
        const QString arquivo = pasta.caminho(QLatin1String(c.entrada) + QStringLiteral(".txt"));
        teste::ExecutorModalRoteirizado executor;
        const auto salvar = [&](std::function<void()> teclas) {
            executor.esperar(QStringLiteral("DialogoSalvarArquivo"), [&, teclas](QDialog& d) {
                EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.titulo));
                d.activateWindow();
                ASSERT_TRUE(QTest::qWaitFor([&] { return d.isAncestorOf(QApplication::focusWidget()); }, 1000));
                teclas();
            });
        };
        salvar([] { teste::DigitacaoNoFoco::teclar(Qt::Key_Escape); });
        acionar(c.entrada);
        EXPECT_FALSE(QFile::exists(arquivo));

        salvar([&] {
            teste::DigitacaoNoFoco::digitar(arquivo);
            teste::DigitacaoNoFoco::teclar(Qt::Key_Return);
        });
        caixas.esperar({QStringLiteral("Exportação concluída com sucesso!"), QStringLiteral("Exportação concluída"),
                        vbOKOnly, vbInformation},
                       vbOK);
        acionar(c.entrada);
        EXPECT_EQ(caixas.pendentes(), 0u);
        const QByteArray bytes = teste::conteudo(arquivo);
        EXPECT_TRUE(bytes.startsWith(c.cabeca)) << bytes.left(40).constData();
        EXPECT_TRUE(chave.confere(bytes));
    }
}

// A refused signature says why and that the export failed, and the name
// keeps the older file; with the key back the same command signs the new one.
TEST_F(MenuFiscal, AssinaturaRecusadaMantemOArquivoAnterior)
{
    executarNoBanco({QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) "
                                    "VALUES ('Cd_LancamentoCardex', 100)")});
    for (const char* entrada : {"mnuFiscalTabelaDeProdutos", "mnuFiscalEstoque"}) {
        SCOPED_TRACE(entrada);
        const QString arquivo = pasta.caminho(QLatin1String(entrada) + QStringLiteral(".txt"));
        teste::substituirConteudo(arquivo, "antigo\r\n");
        const Caixa sobrescrever{QStringLiteral("O arquivo:  '") + arquivo
                                     + QStringLiteral("'  já existe deseja sobrescreve-lo ? 'Não' cancela a exportaçao."),
                                 QStringLiteral("Sobrescrever arquivo"), vbYesNo, vbQuestion, vbDefaultButton2};
        teste::ExecutorModalRoteirizado executor;
        const auto salvar = [&] {
            executor.esperar(QStringLiteral("DialogoSalvarArquivo"), [&](QDialog& d) {
                d.activateWindow();
                ASSERT_TRUE(QTest::qWaitFor([&] { return d.isAncestorOf(QApplication::focusWidget()); }, 1000));
                teste::DigitacaoNoFoco::digitar(arquivo);
                teste::DigitacaoNoFoco::teclar(Qt::Key_Return);
            });
        };
        teste::ChaveEADDeTeste::semChave(pasta.caminho());
        salvar();
        caixas.esperar(sobrescrever, vbYes);
        caixas.esperar(erro(QStringLiteral("Erro na assinatura do arquivo: o arquivo da chave %1 não pôde ser aberto")
                                .arg(pasta.caminho(QStringLiteral("sem-chave.pem")))),
                       vbOK);
        caixas.esperar({QStringLiteral("Exportação concluída com erro!"), QStringLiteral("Exportação concluída"),
                        vbOKOnly, vbExclamation},
                       vbOK);
        acionar(entrada);
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(teste::conteudo(arquivo), "antigo\r\n");

        chave.configurar(pasta.caminho());
        salvar();
        caixas.esperar(sobrescrever, vbYes);
        caixas.esperar({QStringLiteral("Exportação concluída com sucesso!"), QStringLiteral("Exportação concluída"),
                        vbOKOnly, vbInformation},
                       vbOK);
        acionar(entrada);
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_TRUE(chave.confere(teste::conteudo(arquivo)));
    }
}

}  // namespace

namespace {

using teste::DigitacaoNoFoco;

// The step tabs of the sale screen in the main window's multi-window area,
// turned by the keys typed where the focus is: Ctrl+Tab and Ctrl+PageDown
// to the next page, Ctrl+Shift+Tab and Ctrl+PageUp to the one before,
// round the ends, and the arrows on the bar; the customer's display shows
// the step of every page turned to.
TEST_F(MenuFiscal, AbasDosPassosPeloTecladoComATelaDoCliente)
{
    principal->show();
    QApplication::setActiveWindow(principal.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principal.get()));
    CupomFiscal& venda = principal->CarregarCupomFiscal();
    auto& passos = *venda.findChild<QTabWidget*>(QStringLiteral("SSTabPassos"));
    const auto banner = [&] {
        return QStringList{venda.findChild<QLabel*>(QStringLiteral("Linha(0)"))->text(),
                           venda.findChild<QLabel*>(QStringLiteral("Linha(1)"))->text()};
    };
    const QStringList doPasso[] = {{QStringLiteral("CAIXA LIVRE"), QStringLiteral("PRÓXIMO CLIENTE")},
                                   {QStringLiteral("BEM-VINDO"), QString()},
                                   {QStringLiteral("BEM-VINDO"), QString()},
                                   {QStringLiteral("BEM-VINDO"), QStringLiteral("SUB-TOTAL 0,00")},
                                   {QStringLiteral("TOTAL DEVIDO:0,00"), QString()}};
    const auto conferir = [&](int pagina) {
        EXPECT_EQ(passos.currentIndex(), pagina);
        EXPECT_TRUE(QTest::qWaitFor([&] { return banner() == doPasso[pagina]; }, 5000))
            << banner().join(QLatin1Char('|')).toStdString();
    };
    venda.findChild<QWidget*>(QStringLiteral("Cd_Veiculo"))->setFocus();
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), "Cd_Veiculo");
    ASSERT_EQ(banner(), doPasso[0]);
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const struct {
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        int pagina;
    } teclas[] = {
        {Qt::Key_PageUp, ctrl, 4},   {Qt::Key_Tab, ctrl, 0},           {Qt::Key_Tab, ctrlShift, 4},
        {Qt::Key_Backtab, ctrlShift, 3}, {Qt::Key_PageDown, ctrl, 4}, {Qt::Key_PageDown, ctrl, 0},
        {Qt::Key_Tab, ctrl, 1},      {Qt::Key_PageDown, ctrl, 2},      {Qt::Key_Tab, ctrl, 3},
    };
    for (const auto& t : teclas) {
        SCOPED_TRACE(testing::Message() << QKeySequence(t.tecla | t.modificadores).toString().toStdString() << " em "
                                        << DigitacaoNoFoco::nomeDoFoco().toStdString());
        DigitacaoNoFoco::teclar(t.tecla, t.modificadores);
        ASSERT_NO_FATAL_FAILURE(conferir(t.pagina));
        EXPECT_TRUE(passos.isAncestorOf(QApplication::focusWidget())) << "the focus stays on the steps";
    }
    // The bar with the focus: its arrows.
    QTabBar& barra = *passos.tabBar();
    QTest::mouseClick(&barra, Qt::LeftButton, {}, barra.tabRect(2).center());
    ASSERT_NO_FATAL_FAILURE(conferir(2));
    ASSERT_EQ(QApplication::focusWidget(), &barra);
    for (const auto& [tecla, pagina] : {std::pair{Qt::Key_Right, 3}, std::pair{Qt::Key_Right, 4},
                                        std::pair{Qt::Key_Left, 3}}) {
        SCOPED_TRACE(pagina);
        DigitacaoNoFoco::teclar(tecla);
        ASSERT_NO_FATAL_FAILURE(conferir(pagina));
    }
}

// "Movimento por ECF" offers this folder's printer first: Down on "ECF"
// chooses printer 2 on the second computer of a station, printer 1 on the
// first.
TEST_F(MenuFiscal, MovimentoPorECFOfereceAImpressoraDaPasta)
{
    QString serie = QStringLiteral("BE0000SIM000002");
    executarNoBanco({QStringLiteral("INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora, No_Serie, "
                                    "No_SerieCriptografadaBLOWFISH, Cd_ModeloECF) VALUES (1, 2, '%1', '%2', 4)")
                         .arg(serie, Vexo::ObBOSistema().Encriptar(serie))});
    teste::ExecutorModalRoteirizado executor;
    for (const uint8_t daPasta : {uint8_t(2), uint8_t(1)}) {
        SCOPED_TRACE(int(daPasta));
        Vexo::ObBOSistema().ObVO().No_Ecf = daPasta;
        int escolhida = -1;
        executor.esperar(QStringLiteral("OpcoesECF2"), [&](QDialog& d) {
            auto& opcoes = static_cast<OpcoesECF2&>(d);
            ASSERT_TRUE(QTest::qWaitFor([] { return DigitacaoNoFoco::nomeDoFoco() == QLatin1String("No_Impressora"); },
                                        5000))
                << DigitacaoNoFoco::nomeDoFoco().toStdString();
            DigitacaoNoFoco::teclar(Qt::Key_Down);
            escolhida = opcoes.No_Impressora();
            opcoes.controle<QPushButton>("CancelButton")->click();
        });
        acionar("mnuFiscalMovimentoPorECF");
        EXPECT_EQ(escolhida, daPasta);
    }
    EXPECT_EQ(caixas.pendentes(), 0u);
}

}  // namespace

namespace {

// "Sangrar caixa" by Shift+F6 on a station that takes cash alone, by keys
// typed where the focus is: no type chosen at first, Down chooses
// "DINHEIRO", Enter goes on to "Valor", 50 typed, Enter to "Gravar e
// fechar" and Enter: «SANGRIA 50,00» on the tape and the withdrawal in the
// printer's document log; a press before the amount is typed says so,
// prints and stores nothing and keeps the box for the amount.
TEST_F(MenuFiscal, SangriaPeloTecladoDesdeOMenu)
{
    vendasDoDia();
    principal->show();
    QApplication::setActiveWindow(principal.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(principal.get()));
    principal->CarregarCupomFiscal();
    const auto sangrias = [&] {
        return lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM LogDocumentoEmitidoECF WHERE Ic_Sangria = 1")).paraLong();
    };
    const Caixa segundaVia{QStringLiteral("Imprimir 2ª via da sangria em relatório gerencial?"),
                           QStringLiteral("Imprimir 2ª via da sangria"), vbYesNo, vbQuestion, vbDefaultButton2};
    teste::ExecutorModalRoteirizado executor;
    QString escolhido;
    executor.esperar(QStringLiteral("Sangria"), [&](QDialog&) {
        ASSERT_TRUE(QTest::qWaitFor([] { return DigitacaoNoFoco::nomeDoFoco() == QLatin1String("Cd_TipoRecebimento"); },
                                    5000))
            << DigitacaoNoFoco::nomeDoFoco().toStdString();
        auto* tipo = qobject_cast<ComboBox*>(QApplication::focusWidget());
        EXPECT_EQ(tipo->currentText().toStdString(), "");
        DigitacaoNoFoco::teclar(Qt::Key_Down);
        escolhido = tipo->currentText();
        DigitacaoNoFoco::teclar(Qt::Key_Return);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), "Vl_Total");
        caixas.esperar({QStringLiteral("Digite o valor da sangria, maior que zero."), QStringLiteral("Sangria"),
                        vbOKOnly, vbExclamation},
                       vbOK);
        DigitacaoNoFoco::teclar(Qt::Key_G, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return caixas.pendentes() == 0; }, 5000));
        EXPECT_EQ(sangrias(), 0);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), "Vl_Total");
        DigitacaoNoFoco::digitar(QStringLiteral("50"));
        DigitacaoNoFoco::teclar(Qt::Key_Return);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco().toStdString(), "cmdGravarFechar");
        caixas.esperar(segundaVia, vbNo);
        DigitacaoNoFoco::teclar(Qt::Key_Return);
    });
    DigitacaoNoFoco::teclar(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(executor.executados(), QStringList{QStringLiteral("Sangria")});
    EXPECT_EQ(escolhido.toStdString(), "DINHEIRO");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(sangrias(), 1);
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT Vl_Documento FROM LogDocumentoEmitidoECF WHERE Ic_Sangria = 1"))
                  .paraCurrency(),
              Currency::deInteiro(50));
    const QStringList linhas = bobina().split(QLatin1Char('\n'));
    EXPECT_EQ(std::count_if(linhas.begin(), linhas.end(),
                            [](const QString& l) { return l.simplified() == QLatin1String("SANGRIA 50,00"); }),
              1)
        << bobina().toStdString();
}

}  // namespace

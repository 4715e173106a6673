/*
 * Exercises the reports popup from three sides: popping a submenu over a screen, running its items
 * against that screen's members, and reporting an item whose member the screen lacks. The popup
 * tests hook submenuVaiAparecer first, queue their steps with a zero timer and then call mostrar,
 * whose return they take as the menu having closed. The tree test pops nothing: it walks the
 * actions, triggers the leaves and compares the result with a written list. PopUpRelatorios is one
 * shared instance, so what a test connects to it must be undone; PopUpDeTeste is built per test
 * and shows that the common behaviour holds for another table of items.
 */
#include "CaminhoNoMenu.h"
#include "DigitacaoNoFoco.h"
#include "PopUpRelatorios.h"
#include "TelaDeTeste.h"
#include "TextBox.h"
#include "cihGerenciamentoFormulario.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class PopUp : public EdicaoNaJanela {};

// The screen pops its submenu at its top-left corner; the item chosen calls
// the screen's member of its name.
TEST_F(PopUp, ItemEscolhidoChamaOMembroDaTelaAtiva)
{
    // The rights go into abrir, so they are set before the screen is opened.
    DireitosDeEdicao d;
    d.Ic_PermitirConsulta = true;
    TelaDeTeste& tela = abrir(d);
    PopUpRelatorios& holder = PopUpRelatorios::instancia();
    // Fatal on purpose: the next line dereferences this submenu.
    ASSERT_NE(holder.submenu(QStringLiteral("mnuMapaResumoECF")), nullptr);
    EXPECT_EQ(holder.submenu(QStringLiteral("mnuMapaResumoECF"))->title(), QStringLiteral("Mapa Resumo ECF"));
    QPoint onde;
    // Connected before mostrar, since the signal comes from inside that call. The zero timer puts
    // the steps off to the next turn of the event loop, when the menu is already up and placed, so
    // menu.pos() is the place where it really popped.
    const auto conexao = QObject::connect(&holder, &PopUpRelatorios::submenuVaiAparecer, [&](QMenu& menu) {
        QTimer::singleShot(0, &menu, [&menu, &onde, &holder] {
            onde = menu.pos();
            // trigger() runs the action without a click, so the menu stays open; the close() after
            // it is what lets mostrar return.
            holder.item(QStringLiteral("mnuMapaResumoECFFormulario"))->trigger();
            menu.close();
        });
    });
    holder.mostrar(QStringLiteral("mnuMapaResumoECF"), tela);
    // The holder outlives this test while the lambda refers to its local variable onde, so a
    // connection left behind would write to a dead variable the next time a submenu popped.
    QObject::disconnect(conexao);
    EXPECT_EQ(tela.concluidas, 1) << "ImprimeFormulario ran";
    // A popup menu is a window of its own and its position is in screen coordinates, hence the
    // corner is mapped to global before comparing.
    EXPECT_EQ(onde, tela.mapToGlobal(QPoint(0, 0)));
}

// On a screen without the item's member: one report of 438 naming the
// item's handler, and the screen as it was.
TEST_F(PopUp, TelaSemOMembroRelataUmaVez)
{
    // A local class cannot carry Q_OBJECT, so it adds no invokable member to what EditingScreen
    // already publishes.
    class SemRelatorios : public EditingScreen {
    public:
        SemRelatorios()
        {
            setObjectName(QStringLiteral("SemRelatorios"));
            construirControles({{"Nm_Registro", TipoControle::TextBox, {}, 1}});
        }
    };
    // No delete is needed: addSubWindow puts the screen inside a subwindow that the area owns.
    auto* tela = new SemRelatorios;
    QMdiSubWindow* sub = area->addSubWindow(tela);
    sub->show();
    // The item acts on the active screen, so this one is made active explicitly.
    area->setActiveSubWindow(sub);
    TextBox& nome = *tela->controle<TextBox>("Nm_Registro");
    // digitar names no target and types into whatever has the focus, so the click must come first.
    QTest::mouseClick(&nome, Qt::LeftButton, {}, QPoint(4, 4));
    teste::DigitacaoNoFoco::digitar(QStringLiteral("FICA"));
    // Without this stop, a text that never arrived would look at the end like one the failed item
    // had wiped.
    ASSERT_EQ(nome.Text(), QStringLiteral("FICA"));
    escolherSemOMembro(PopUpRelatorios::instancia(), "mnuMapaResumoECFFormulario");
    // The box is looked up again by name, so the check reads the control the screen holds now and
    // not one remembered from before the error.
    EXPECT_EQ(tela->controle<TextBox>("Nm_Registro")->Text(), QStringLiteral("FICA"));
    EXPECT_EQ(area->currentSubWindow(), sub);
}

// One line per entry of the tree, in menu order: the captions' path, the
// control (a separator's is "-") and, for an item, the member it calls on a
// screen that publishes every member, with its state when not plain.
std::vector<std::string> arvore(QMenu& menu, const QString& caminho, TelaQuePublica& tela)
{
    std::vector<std::string> linhas;
    for (QAction* a : menu.actions()) {
        // The path grows with each level: the separator under Caixa gives "Caixa › -" and the item
        // Resumo gives "Caixa › Resumo".
        const QString aqui = caminho + (a->isSeparator() ? QStringLiteral("-") : a->text());
        // Separators go first because they have no member to call; their line is complete with the
        // second "-".
        if (a->isSeparator()) {
            linhas.push_back((aqui + QStringLiteral(" | -")).toStdString());
            continue;
        }
        // A submenu gives its own line, with the name of the menu and not of the action, and then
        // the lines of its entries, so the list reads top to bottom as the open menu would. It is
        // never triggered itself.
        if (a->menu()) {
            linhas.push_back((aqui + QStringLiteral(" | ") + a->menu()->objectName()).toStdString());
            const auto dentro = arvore(*a->menu(), aqui + QStringLiteral(" › "), tela);
            linhas.insert(linhas.end(), dentro.begin(), dentro.end());
            continue;
        }
        // Emptied before each item so that the line holds this item's calls alone. An item that
        // called twice would show both names joined by a comma and fail the comparison.
        tela.chamados.clear();
        // A hidden action reads as disabled too; only a shown one is awaited.
        const bool aguardado = a->isVisible() && !a->isEnabled();
        // A hidden item still answers trigger(), which is why its line carries a member, as in
        // "ClienteNotasFiscaisFaturamento [oculto]".
        a->trigger();
        // A disabled item is run by name through the holder instead. The call goes to the
        // PopUpRelatorios instance, so this walk suits that holder's menus and no other's.
        if (aguardado)
            PopUpRelatorios::instancia().executarItem(a->objectName());
        QString linha = aqui + QStringLiteral(" | ") + a->objectName() + QStringLiteral(" | ") + tela.chamados.join(QLatin1Char(','));
        // No expected line has this suffix, so an item that becomes disabled fails the tree test
        // and shows its tooltip and status tip in the difference.
        if (aguardado)
            linha += QStringLiteral(" [desabilitado: ") + a->toolTip() + QStringLiteral(" / ") + a->statusTip() + QLatin1Char(']');
        if (!a->isVisible())
            linha += QStringLiteral(" [oculto]");
        linhas.push_back(linha.toStdString());
    }
    return linhas;
}

// The whole tree under "Cadastros", each item calling its own member once.
TEST_F(PopUp, ArvoreInteiraComCaptionsControlesEMembros)
{
    // The list is used twice: it is the expected result, and the members the screen publishes are
    // read from it. A new menu item therefore needs just one line here, at its place in menu
    // order, in the exact format that arvore writes.
    const char* esperado[] = {
        "Bombas | mnuBomba",
        "Bombas › Abastecimentos (todos em um período) | mnuBombaAbastecimentoTodosPeriodo | BombaAbastecimentoTodosPeriodo",
        "Bombas › Abastecimentos (baixados em um período) | mnuBombaAbastecimentoBaixadosPeriodo | BombaAbastecimentoBaixadosPeriodo",
        "Bombas › Abastecimentos (pendentes em um período) | mnuBombaAbastecimentoPendentesPeriodo | BombaAbastecimentoPendentesPeriodo",
        "Caixa | mnuCaixa",
        "Caixa › Resumo | mnuResumoCaixa | RelatorioResumoCaixa",
        "Caixa › - | -",
        "Caixa › Abastecimentos baixados | mnuCaixaAbastecimentosBaixados | CaixaAbastecimentosBaixados",
        "Caixa › Abastecimentos pendentes | mnuCaixaAbastecimentosPendentes",
        "Caixa › Abastecimentos pendentes › Analítico | mnuCaixaAbastecimentosPendentesAnalitico | CaixaAbastecimentosPendentes",
        "Caixa › Abastecimentos pendentes › Sintético | mnuCaixaAbastecimentosPendentesSintetico | CaixaAbastecimentosPendentesSintetico",
        "Caixa › Encerrantes | mnuCaixaEncerrantes | RelatorioResponsabilidades",
        "Caixa › - | -",
        "Caixa › Combustíveis vendidos | mnuCaixaCombustiveisVendido",
        "Caixa › Combustíveis vendidos › Agrupado por bomba | mnuCaixaCombustiveisVendidoSintetico | CaixaCombustiveisVendidoSintetico",
        "Caixa › Combustíveis vendidos › Agrupado por produto | mnuCaixaCombustiveisVendidoSinteticoAgrupadoPorCombustivel | CaixaCombustiveisVendidoAgrupadoPorProduto",
        "Caixa › Descontos | mnuCaixaDescontos | CaixaDescontos",
        "Caixa › Produtos vendidos (sintético) | mnuCaixaProdutosVendidos | CaixaProdutosVendidos",
        "Caixa › Serviços vendidos (sintético) | mnuCaixaServicosVendidos | CaixaServicosVendidos",
        "Caixa › - | -",
        "Caixa › Contas Recebidas (analítico) | mnuCaixaContasRecebidas | CaixaContasRecebidas",
        "Caixa › Recebimento | mnuCaixaRecebimentos",
        "Caixa › Recebimento › Agrupados por sangria (analítico) | mnuCaixaRecebimentosAnalitico | CaixaRecebimentosAnalitico",
        "Caixa › Recebimento › Agrupados por cupom (analítico) | mnuCaixaRecebimentosAnaliticoAgrupadoPorCupom | CaixaRecebimentosAnaliticoAgrupadoPorCupom",
        "Caixa › Recebimento › Agrupados por forma pgto (sintético) | mnuCaixaRecebimentosSintetico | CaixaRecebimentosSintetico",
        "Caixa › Recebimento › Com dois ou mais itens vendidos (auditoria) | mnuCaixaRecebimentoComMaisQueUmItemVendido | CaixaRecebimentosComMaisQueUmItemVendido",
        "Caixa › Recebimento › Cheques c/restrições | mnuCaixaRecebimentoChequesRecebidosComRestricoes | ChequesRecebidosComRestricoes",
        "Caixa › Vendas a crédito (analítico) | mnuCaixaVendaACreditoAnalitico | CaixaVendaACreditoAnalitico",
        "Cliente | mnuCliente",
        "Cliente › Consumo de combustível | mnuClienteConsumoDeCombustivel | RelConsumoDeCombustivel",
        "Cliente › - | -",
        "Cliente › Conta Corrente | mnuClienteContaCorrente | ClienteContaCorrente",
        "Cliente › - | -",
        "Cliente › Contas a Receber (pendente) | mnuClienteContaAReceberPendente | ClienteContaAReceberPendente",
        "Cliente › Contas a Receber (liquidadas) | mnuClienteContaAReceberLiquidada | ClienteContaAReceberLiquidada",
        "Cliente › - | -",
        "Cliente › Cupons a crédito (não faturado) | mnuClienteCuponsACreditoNaoFaturado",
        "Cliente › Cupons a crédito (não faturado) › Agrupado por placa | mnuClienteCuponsACreditoNaoFaturadoPlaca | ClienteCuponsACreditoNaoFaturado",
        "Cliente › Cupons a crédito (não faturado) › Agrupado por cartão convênio | mnuClienteCuponsACreditoNaoFaturadoCartao | ClienteCuponsACreditoNaoFaturadoCartao",
        "Cliente › Cupons a crédito (não faturado) › Agrupado por cartão convênio (não aprovado) | mnuClienteCuponsACreditoNaoFaturadoCartaoNaoAprovado | ClienteCuponsACreditoNaoFaturadoCartaoNaoAprovado",
        "Cliente › Cupons a credito (faturado) | mnuClienteCuponsACreditoFaturado",
        "Cliente › Cupons a credito (faturado) › Agrupado por placa | mnuClienteCuponsACreditoFaturadoPlaca | ClienteCuponsACreditoFaturado",
        "Cliente › Cupons a credito (faturado) › Agrupado por cartão convênio | mnuClienteCuponsACreditoFaturadoCartao | ClienteCuponsACreditoFaturadoCartao",
        "Cliente › - | -",
        "Cliente › Endereço (Envelope Médio) | mnuClienteEnvelopeComEndereco | ImprimirEnvelopeComEndereco",
        "Cliente › - | -",
        "Cliente › Itens com liberação e/ou bloqueio de venda | mnuClienteItensComLiberacaoEOuBloqueioDeVenda | ClienteItensComLiberacaoEOuBloqueioDeVenda",
        "Cliente › - | -",
        "Cliente › Compras c/cupons Fiscais (Agrupado por produto) | mnuClienteComprasComCuponsFiscais | RelatorioCuponsAgrupadoPorProduto",
        "Cliente › - | -",
        "Cliente › Notas Fiscais (p/faturamento) | mnuClienteNotasFiscaisFaturamento | ClienteNotasFiscaisFaturamento [oculto]",
        "Cliente › Notas Fiscais | mnuClienteNotasFiscaisTodas | ClienteNotasFiscaisTodas",
        "Cliente › Produtos c/preço diferenciado | mnuClienteProdutoComPrecoDiferenciado | ClienteProdutoComPrecoDiferenciado",
        "Cliente › Recebimentos | mnuClienteRecebimentos",
        "Cliente › Recebimentos › Em cheque | mnuClienteRecebimentoEmCheque | RecebimentosEmCheque",
        "Cliente › Recebimentos › De Conta a Receber | mnuClienteRecebimentoDeConta | ClienteRecebimentoDeConta",
        "Cliente › Recebimentos › Recebimentos (de venda) | mnuClienteRecebimentoDeVenda | ClienteRecebimentoDeVenda [oculto]",
        "Cliente › - | -",
        "Cliente › Identificação do Cliente | mnuClienteIdentificacaoDoCliente | RelIdentificacaoDoCliente",
        "Cliente › Veículos | mnuClienteVeiculo | ClienteVeiculo",
        "ContaAReceber | mnuContaAReceber",
        "ContaAReceber › Boleta | mnuContaAReceberBoleta | ContaAReceberBoleta",
        "ContaAReceber › Consumo de combustível | mnuContaAReceberConsumoDeCombustivel | RelConsumoDeCombustivel",
        "ContaAReceber › Espelho de cupom | mnuContaAReceberEspelhoDeCupom | RelEspelhoDeCupom",
        "ContaAReceber › Nota Fiscal de Faturamento | mnuContaAReceberNotaFiscalFaturamento | ContaAReceberNotaFiscalFaturamento",
        "ContaAReceber › Relação de cupons | mnuContaAReceberRelacaoDeCupons",
        "ContaAReceber › Relação de cupons › Agrupado por produto | mnuContaAReceberRelacaoDeCuponsAgrupadoPorProduto | RelCuponsAgrupadoPorProduto",
        "ContaAReceber › Relação de cupons › Agrupado por cartão convênio | mnuContaAReceberRelacaoDeCuponsCartao | ContaAReceberRelacaoDeCuponsCartao",
        "ContaAReceber › Relação de cupons › Agrupado por veículo | mnuContaAReceberRelacaoDeCuponsVeiculo | ContaAReceberRelacaoDeCupons",
        "ContaAReceber › Relação de cupons › Agrupado por identificação do cliente | mnuContaAReceberRelacaoDeCuponsAgrupadosIdCliente | ContaAReceberRelacaoDeCuponsAgrupadosIdCliente",
        "ContaAReceber › Relação de cupons › Cupom(ns) com serviço(s) | mnuContaAReceberRelacaoDeCuponsComServicos | ContaAReceberRelacaoDeCuponsComServicos",
        "ContaAReceber › Produtos e/ou Serviços Adquiridos | mnuContaAReceberProdutosServicosAdquiridos | ContaAReceberProdutosServicosAdquiridos",
        "Funcionario | mnuFuncionario",
        "Funcionario › Comissão | mnuFuncionarioComissao | FuncionarioRelatorioComissao",
        "Funcionario › Conta Corrente | mnuFuncionarioContaCorrente | FuncionarioContaCorrente",
        "Funcionario › Furo de Caixa | mnuFuncionarioFuroDeCaixa | FuncionarioFuroDeCaixa",
        "Fornecedor | mnuFornecedor",
        "Fornecedor › Conta Corrente | mnuFornecedorContaCorrente | FornecedorContaCorrente",
        "Fornecedor › Contas a pagar pendentes | mnuFornecedorContaAPagarPendentes | RelContaAPagarPendentes",
        "Fornecedor › Contas a pagar liquidadas | mnuFornecedorContaAPagarLiquidadas | RelContaAPagarLiquidadas",
        "Fornecedor › Despesas | mnuFornecedorDespesas | RelDespesasFornecedor",
        "Fornecedor › Notas Fiscais de Entrada | mnuFornecedorNotasFiscaisTodas | FornecedorNotasFiscaisTodas",
        "Produto | mnuProduto",
        "Produto › Kardex (Analítico) | mnuProdutoCardex | RelatorioCardex",
        "Produto › Kardex (Sintético) | mnuProdutoCardexSintetico | RelatorioCardexSintetico",
        "Produto › Transferencia | mnuProdutoTransfEmbalagem | RelatorioTransferenciaEmbalagem",
        "Veiculo | mnuVeiculo",
        "Veiculo › Consumo de combustível | mnuVeiculoConsumoDeCombustivel | RelConsumoDeCombustivel",
        "Veiculo › Cupons fiscais a crédito | mnuVeiculoCupomFiscalACredito | RelatorioCupomFiscalACredito",
        "Cartao | mnuCartao",
        "Cartao › Cupons fiscais a crédito | mnuCartaoCupomFiscalACredito | RelatorioCupomFiscalACredito",
        "Mapa Resumo ECF | mnuMapaResumoECF",
        "Mapa Resumo ECF › Formulário | mnuMapaResumoECFFormulario | ImprimeFormulario",
        "Conta Banco | mnuConBan",
        "Conta Banco › Extrato (não conciliado) | mnuImprimirExtratoContaBanco | ImprimirExtratoNaoConciliado",
        "Conta Banco › Extrato (conciliado) | mnuImprimirExtratoContaBancoConciliado | ImprimirExtratoConciliado",
    };
    QStringList membros;
    for (const char* linha : esperado) {
        // fromUtf8 because the captions have accents and the path has "›". Submenus and separators
        // split into two parts and are passed over; an item gives three, the last being its
        // member. Cutting at the first space drops the state: "ClienteRecebimentoDeVenda [oculto]"
        // publishes "ClienteRecebimentoDeVenda".
        const QStringList partes = QString::fromUtf8(linha).split(QStringLiteral(" | "));
        if (partes.size() > 2)
            membros << partes[2].section(QLatin1Char(' '), 0, 0);
    }
    // Items may share a member: RelConsumoDeCombustivel is called from Cliente, ContaAReceber and
    // Veiculo, and is published once.
    membros.removeDuplicates();
    TelaQuePublica& tela = abrirQuePublica(membros);
    PopUpRelatorios& holder = PopUpRelatorios::instancia();
    // The root is reached as the parent of its first submenu, then checked by name and title.
    auto* raiz = qobject_cast<QMenu*>(holder.submenu(QStringLiteral("mnuBomba"))->parent());
    ASSERT_NE(raiz, nullptr);
    EXPECT_EQ(raiz->objectName(), QStringLiteral("mnuCadastros"));
    EXPECT_EQ(raiz->title(), QStringLiteral("Cadastros"));
    // The walk starts with an empty path, so the top lines have no prefix: "Bombas | mnuBomba".
    // Whole vectors are compared, so an item that is missing, added, renamed or moved fails.
    EXPECT_EQ(arvore(*raiz, {}, tela), std::vector<std::string>(std::begin(esperado), std::end(esperado)));
    // Checked after the walk, which has by then triggered the items; an error logged by one of
    // them would appear here.
    EXPECT_EQ(logDeHoje(), QByteArray()) << "no item failed";
}

// An item no screen of the program pops: on a screen without its member,
// 438 naming its own handler.
TEST_F(PopUp, ItemSemTelaComOMembroRelata438)
{
    // With an empty list the screen publishes none of the members, while the tree test shows the
    // same item working once ImprimirExtratoConciliado is there.
    abrirQuePublica({});
    escolherSemOMembro(PopUpRelatorios::instancia(), "mnuImprimirExtratoContaBancoConciliado");
}

// A holder of the test's own, on the shared item command: its items name it
// in their source, and its submenu pops at the place asked in twips.
class PopUpDeTeste : public PopUpHolder {
public:
    // The base is built before the members of this class, so the table it receives has to be
    // static: an ordinary member array would not be initialised yet.
    PopUpDeTeste() : PopUpHolder(QStringLiteral("PopUpDeTeste"), itens) {}

private:
    // Columns are the parent's name, the item's own name, caption and member, then the flags for
    // awaited and hidden. The row without a parent is the submenu that the others name as theirs.
    // Each remaining row serves one case: Imprimir runs, Ausente has no member on the screen,
    // Oculto is built hidden and Aguardado is built disabled.
    static constexpr ItemDoPopUp itens[] = {
        {nullptr, "mnuTeste", "Teste", nullptr},
        {"mnuTeste", "mnuTesteImprimir", "Imprimir", "ImprimeFormulario"},
        {"mnuTeste", "mnuTesteAusente", "Ausente", "MembroAusente"},
        {"mnuTeste", "mnuTesteOculto", "Oculto", "ImprimeFormulario", false, true},
        {"mnuTeste", "mnuTesteAguardado", "Aguardado", "ImprimeFormulario", true},
    };
};

// The place is given relative to the screen in twips, 15 to a pixel here: 1100 / 15 is 73.3, taken
// as 73, and 300 / 15 is 20, so the menu must open at (73, 20) from the screen's corner.
TEST_F(PopUp, OutroHolderPopaNoLugarEmTwipsEChamaOMembro)
{
    DireitosDeEdicao d;
    d.Ic_PermitirConsulta = true;
    TelaDeTeste& tela = abrir(d);
    PopUpDeTeste holder;
    QPoint onde;
    // Nothing to disconnect in this test: the holder is local and its connections end with it.
    QObject::connect(&holder, &PopUpHolder::submenuVaiAparecer, [&](QMenu& menu) {
        QTimer::singleShot(0, &menu, [&menu, &onde, &holder] {
            onde = menu.pos();
            holder.item(QStringLiteral("mnuTesteImprimir"))->trigger();
            menu.close();
        });
    });
    holder.mostrar(QStringLiteral("mnuTeste"), tela, QPoint(1100, 300));
    // Exactly one call: Oculto and Aguardado name the same member, so a second run from either
    // would also count here.
    EXPECT_EQ(tela.concluidas, 1);
    // isVisible on an action tells its own flag and not whether the menu is on screen, so it can
    // be read after the menu closed.
    EXPECT_FALSE(holder.item(QStringLiteral("mnuTesteOculto"))->isVisible()) << "a row built hidden";
    EXPECT_TRUE(holder.item(QStringLiteral("mnuTesteImprimir"))->isVisible());
    EXPECT_EQ(onde, tela.mapToGlobal(QPoint(73, 20)));
}

// A disabled item reached by the keyboard tells its reason in the status bar
// of the window the submenu popped up over, as the main menus do.
TEST_F(PopUp, ItemAguardadoDizOMotivoNaBarraDeStatus)
{
    DireitosDeEdicao d;
    d.Ic_PermitirConsulta = true;
    TelaDeTeste& tela = abrir(d);
    PopUpDeTeste holder;
    QAction* aguardado = holder.item(QStringLiteral("mnuTesteAguardado"));
    // The test means something only with a disabled item, so it stops here if the flag in the
    // table did not take effect.
    ASSERT_FALSE(aguardado->isEnabled());
    // The bar belongs to the window that holds the screen, not to the popup.
    QStatusBar* barra = janela->statusBar();
    QString naBarra;
    QObject::connect(&holder, &PopUpHolder::submenuVaiAparecer, [&](QMenu& menu) {
        QTimer::singleShot(0, &menu, [&] {
            teste::descerAte(menu, aguardado);
            // Copied while the menu is still open and the item is the current one, as the message
            // need not outlive the popup.
            naBarra = barra->currentMessage();
            // Escape closes the menu without choosing anything, and mostrar can return.
            QTest::keyClick(&menu, Qt::Key_Escape);
        });
    });
    holder.mostrar(QStringLiteral("mnuTeste"), tela);
    EXPECT_EQ(naBarra, QStringLiteral("Ainda não disponível nesta versão."));
}

// The source of the error must come from the holder that ran the item; a name fixed in the shared
// code would pass the other tests, which use PopUpRelatorios, and fail here.
TEST_F(PopUp, OutroHolderSeNomeiaNaFonteDoErro)
{
    DireitosDeEdicao d;
    d.Ic_PermitirConsulta = true;
    // The returned screen is not needed: the item finds it as the active one. It has the member
    // that Imprimir calls but not MembroAusente, so the failure is about that one item.
    abrir(d);
    PopUpDeTeste holder;
    const QByteArray log = escolherSemOMembro(holder, "mnuTesteAusente");
    // The log is added to the failure message so that the wrong source can be read there.
    EXPECT_FALSE(log.contains("PopUpRelatorios")) << log.toStdString();
}

}  // namespace

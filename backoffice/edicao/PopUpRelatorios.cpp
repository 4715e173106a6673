#include "PopUpRelatorios.h"

#include "EditingContext.h"
#include "EditingErrors.h"
#include "EditingScreen.h"
#include "MainWindowEditing.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

namespace {

// One row of the holder, in menu order: an item (its control and the
// member it calls), a submenu (no member) or a separator (no control), each
// placed in the submenu named `menu` (none: the holder's root).
struct ItemDeRelatorio {
    const char* menu;
    const char* controle;
    const char* caption;
    const char* membro;
    // Shown disabled: its report is not built yet.
    bool aguardado = false;
};
constexpr bool aguardado = true;

const ItemDeRelatorio itens[] = {
    {nullptr, "mnuMapaResumoECF", "Mapa Resumo ECF", nullptr},
    {"mnuMapaResumoECF", "mnuMapaResumoECFFormulario", "Formulário", "ImprimeFormulario"},

    {nullptr, "mnuCaixa", "Caixa", nullptr},
    {"mnuCaixa", "mnuResumoCaixa", "Resumo", "RelatorioResumoCaixa"},
    {"mnuCaixa", nullptr, nullptr, nullptr},
    {"mnuCaixa", "mnuCaixaAbastecimentosBaixados", "Abastecimentos baixados", "CaixaAbastecimentosBaixados"},
    {"mnuCaixa", "mnuCaixaAbastecimentosPendentes", "Abastecimentos pendentes", nullptr},
    {"mnuCaixaAbastecimentosPendentes", "mnuCaixaAbastecimentosPendentesAnalitico", "Analítico",
     "CaixaAbastecimentosPendentes"},
    {"mnuCaixaAbastecimentosPendentes", "mnuCaixaAbastecimentosPendentesSintetico", "Sintético",
     "CaixaAbastecimentosPendentesSintetico"},
    {"mnuCaixa", "mnuCaixaEncerrantes", "Encerrantes", "RelatorioResponsabilidades"},
    {"mnuCaixa", nullptr, nullptr, nullptr},
    {"mnuCaixa", "mnuCaixaCombustiveisVendido", "Combustíveis vendidos", nullptr},
    {"mnuCaixaCombustiveisVendido", "mnuCaixaCombustiveisVendidoSintetico", "Agrupado por bomba",
     "CaixaCombustiveisVendidoSintetico"},
    {"mnuCaixaCombustiveisVendido", "mnuCaixaCombustiveisVendidoSinteticoAgrupadoPorCombustivel",
     "Agrupado por produto", "CaixaCombustiveisVendidoAgrupadoPorProduto"},
    {"mnuCaixa", "mnuCaixaDescontos", "Descontos", "CaixaDescontos"},
    {"mnuCaixa", "mnuCaixaProdutosVendidos", "Produtos vendidos (sintético)", "CaixaProdutosVendidos"},
    {"mnuCaixa", "mnuCaixaServicosVendidos", "Serviços vendidos (sintético)", "CaixaServicosVendidos"},
    {"mnuCaixa", nullptr, nullptr, nullptr},
    {"mnuCaixa", "mnuCaixaContasRecebidas", "Contas Recebidas (analítico)", "CaixaContasRecebidas"},
    {"mnuCaixa", "mnuCaixaRecebimentos", "Recebimento", nullptr},
    {"mnuCaixaRecebimentos", "mnuCaixaRecebimentosAnalitico", "Agrupados por sangria (analítico)",
     "CaixaRecebimentosAnalitico"},
    {"mnuCaixaRecebimentos", "mnuCaixaRecebimentosAnaliticoAgrupadoPorCupom", "Agrupados por cupom (analítico)",
     "CaixaRecebimentosAnaliticoAgrupadoPorCupom"},
    {"mnuCaixaRecebimentos", "mnuCaixaRecebimentosSintetico", "Agrupados por forma pgto (sintético)",
     "CaixaRecebimentosSintetico"},
    {"mnuCaixaRecebimentos", "mnuCaixaRecebimentoComMaisQueUmItemVendido",
     "Com dois ou mais itens vendidos (auditoria)", "CaixaRecebimentosComMaisQueUmItemVendido"},
    {"mnuCaixaRecebimentos", "mnuCaixaRecebimentoChequesRecebidosComRestricoes", "Cheques c/restrições",
     "ChequesRecebidosComRestricoes"},
    {"mnuCaixa", "mnuCaixaVendaACreditoAnalitico", "Vendas a crédito (analítico)", "CaixaVendaACreditoAnalitico"},

    {nullptr, "mnuCliente", "Cliente", nullptr},
    {"mnuCliente", "mnuClienteConsumoDeCombustivel", "Consumo de combustível", "RelConsumoDeCombustivel", aguardado},
    {"mnuCliente", nullptr, nullptr, nullptr},
    {"mnuCliente", "mnuClienteContaCorrente", "Conta Corrente", "ClienteContaCorrente", aguardado},
    {"mnuCliente", nullptr, nullptr, nullptr},
    {"mnuCliente", "mnuClienteContaAReceberPendente", "Contas a Receber (pendente)", "ClienteContaAReceberPendente",
     aguardado},
    {"mnuCliente", "mnuClienteContaAReceberLiquidada", "Contas a Receber (liquidadas)",
     "ClienteContaAReceberLiquidada", aguardado},
    {"mnuCliente", nullptr, nullptr, nullptr},
    {"mnuCliente", "mnuClienteCuponsACreditoNaoFaturado", "Cupons a crédito (não faturado)", nullptr},
    {"mnuClienteCuponsACreditoNaoFaturado", "mnuClienteCuponsACreditoNaoFaturadoPlaca", "Agrupado por placa",
     "ClienteCuponsACreditoNaoFaturado", aguardado},
    {"mnuClienteCuponsACreditoNaoFaturado", "mnuClienteCuponsACreditoNaoFaturadoCartao",
     "Agrupado por cartão convênio", "ClienteCuponsACreditoNaoFaturadoCartao", aguardado},
    {"mnuClienteCuponsACreditoNaoFaturado", "mnuClienteCuponsACreditoNaoFaturadoCartaoNaoAprovado",
     "Agrupado por cartão convênio (não aprovado)", "ClienteCuponsACreditoNaoFaturadoCartaoNaoAprovado", aguardado},
    {"mnuCliente", "mnuClienteCuponsACreditoFaturado", "Cupons a credito (faturado)", nullptr},
    {"mnuClienteCuponsACreditoFaturado", "mnuClienteCuponsACreditoFaturadoPlaca", "Agrupado por placa",
     "ClienteCuponsACreditoFaturado", aguardado},
    {"mnuClienteCuponsACreditoFaturado", "mnuClienteCuponsACreditoFaturadoCartao", "Agrupado por cartão convênio",
     "ClienteCuponsACreditoFaturadoCartao", aguardado},
    {"mnuCliente", nullptr, nullptr, nullptr},
    {"mnuCliente", "mnuClienteEnvelopeComEndereco", "Endereço (Envelope Médio)", "ImprimirEnvelopeComEndereco",
     aguardado},
    {"mnuCliente", nullptr, nullptr, nullptr},
    {"mnuCliente", "mnuClienteItensComLiberacaoEOuBloqueioDeVenda", "Itens com liberação e/ou bloqueio de venda",
     "ClienteItensComLiberacaoEOuBloqueioDeVenda", aguardado},
    {"mnuCliente", nullptr, nullptr, nullptr},
    {"mnuCliente", "mnuClienteComprasComCuponsFiscais", "Compras c/cupons Fiscais (Agrupado por produto)",
     "RelatorioCuponsAgrupadoPorProduto", aguardado},
    {"mnuCliente", nullptr, nullptr, nullptr},
    {"mnuCliente", "mnuClienteNotasFiscaisFaturamento", "Notas Fiscais (p/faturamento)",
     "ClienteNotasFiscaisFaturamento"},
    {"mnuCliente", "mnuClienteNotasFiscaisTodas", "Notas Fiscais", "ClienteNotasFiscaisTodas", aguardado},
    {"mnuCliente", "mnuClienteProdutoComPrecoDiferenciado", "Produtos c/preço diferenciado",
     "ClienteProdutoComPrecoDiferenciado", aguardado},
    {"mnuCliente", "mnuClienteRecebimentos", "Recebimentos", nullptr},
    {"mnuClienteRecebimentos", "mnuClienteRecebimentoEmCheque", "Em cheque", "RecebimentosEmCheque", aguardado},
    {"mnuClienteRecebimentos", "mnuClienteRecebimentoDeConta", "De Conta a Receber", "ClienteRecebimentoDeConta",
     aguardado},
    {"mnuClienteRecebimentos", "mnuClienteRecebimentoDeVenda", "Recebimentos (de venda)",
     "ClienteRecebimentoDeVenda"},
    {"mnuCliente", nullptr, nullptr, nullptr},
    {"mnuCliente", "mnuClienteIdentificacaoDoCliente", "Identificação do Cliente", "RelIdentificacaoDoCliente",
     aguardado},
    {"mnuCliente", "mnuClienteVeiculo", "Veículos", "ClienteVeiculo", aguardado},
};

}  // namespace

PopUpRelatorios& PopUpRelatorios::instancia()
{
    static PopUpRelatorios holder;
    return holder;
}

PopUpRelatorios::PopUpRelatorios()
{
    setObjectName(QStringLiteral("PopUpRelatorios"));
    m_raiz = new QMenu(QStringLiteral("Cadastros"));
    m_raiz->setObjectName(QStringLiteral("mnuCadastros"));
    for (const ItemDeRelatorio& i : itens) {
        QMenu* dono = i.menu ? submenu(QLatin1String(i.menu)) : m_raiz;
        if (!i.controle) {
            dono->addSeparator();
            continue;
        }
        const QString controle = QLatin1String(i.controle);
        if (!i.membro) {
            QMenu* sub = dono->addMenu(QString::fromUtf8(i.caption));
            sub->setObjectName(controle);
            sub->menuAction()->setObjectName(controle);
            continue;
        }
        QAction* acao = dono->addAction(QString::fromUtf8(i.caption));
        acao->setObjectName(controle);
        if (i.aguardado) {
            acao->setEnabled(false);
            acao->setToolTip(QStringLiteral("Ainda não disponível nesta versão."));
            dono->setToolTipsVisible(true);
        }
        connect(acao, &QAction::triggered, this, [this, controle] { executarItem(controle); });
    }
}

// The holder outlives the application; a menu that was shown has a window
// that went with it and must not be touched after.
PopUpRelatorios::~PopUpRelatorios()
{
    if (QCoreApplication::instance())
        delete m_raiz;
}

QMenu* PopUpRelatorios::submenu(const QString& nome) const
{
    return m_raiz->findChild<QMenu*>(nome);
}

QAction* PopUpRelatorios::item(const QString& nome) const
{
    return m_raiz->findChild<QAction*>(nome);
}

void PopUpRelatorios::executarItem(const QString& nome)
{
    const QString handler = nome + QStringLiteral("_Click");
    try {
        const auto achado = std::find_if(std::begin(itens), std::end(itens),
                                         [&](const ItemDeRelatorio& i) {
                                             return i.membro && nome == QLatin1String(i.controle);
                                         });
        MainWindowEditing* edicao = EditingContext::edicao();
        QWidget* tela = edicao ? edicao->ActiveForm() : nullptr;
        if (!tela)
            ErroEdicao::lancar(ErroEdicao::ObjetoNaoDefinido, QStringLiteral("ActiveForm"));
        auto* contrato = dynamic_cast<EditingScreen*>(tela);
        if (!contrato || achado == std::end(itens))
            ErroEdicao::lancar(ErroEdicao::MembroInexistente, tela->objectName());
        contrato->ChamarMembro(QLatin1String(achado->membro));
    } catch (...) {
        const Erro e = Erro::atual();
        semPropagarFalha([&] {
            EditingContext::registrar(e.numero(), e.descricao(), e.fonte() + QStringLiteral(", PopUpRelatorios.") + handler,
                                      handler);
        });
    }
}

void PopUpRelatorios::mostrar(const QString& nome, QWidget& tela)
{
    QMenu* menu = submenu(nome);
    if (!menu)
        return;
    emit submenuVaiAparecer(*menu);
    menu->exec(tela.mapToGlobal(QPoint(0, 0)));
}

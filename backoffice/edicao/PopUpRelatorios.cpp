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
};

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

#include "Cliente.h"

#include "BOSistema.h"
#include "DTPicker.h"
#include "Data.h"
#include "EditingContext.h"
#include "DiaMesAno.h"
#include "RLCliente.h"

#include <functional>

// The customer's receivables, credit coupons and special prices from the
// report menu. The pending receivables are updated to the day asked first,
// the special prices to today's list prices, each step in the member's own
// bracket; the report then prints what the step stored.

namespace {

using Relatorio = void (RLCliente::*)(BOCliente&);

// The day the debts are updated to; false when the dialog was cancelled.
bool diaDaAtualizacao(QWidget& tela, QDateTime& dia)
{
    DiaMesAno dialogo(&tela);
    const QString titulo = QStringLiteral("Data para atualização dos débitos");
    dialogo.setWindowTitle(titulo);
    // Wide enough for the whole caption beside the title bar's buttons.
    dialogo.setMinimumWidth(dialogo.fontMetrics().horizontalAdvance(titulo) + 140);
    dialogo.MostrarModal();
    tela.activateWindow();
    if (dialogo.Fl_Cancelado)
        return false;
    dia = Data::semHora(dialogo.Dt_Referencia()->Value());
    return true;
}

}  // namespace

void Cliente::publicarRelatoriosDasContas()
{
    const std::pair<const char*, Relatorio> diretos[] = {
        {"ClienteContaAReceberLiquidada", &RLCliente::RelatorioContaAReceberLiquidada},
        {"ClienteCuponsACreditoNaoFaturado", &RLCliente::RelatorioCuponsACreditoNaoFaturado},
        {"ClienteCuponsACreditoNaoFaturadoCartao", &RLCliente::RelatorioCuponsACreditoNaoFaturadoCartao},
        {"ClienteCuponsACreditoNaoFaturadoCartaoNaoAprovado",
         &RLCliente::RelatorioCuponsACreditoNaoFaturadoCartaoNaoAprovado},
        {"ClienteCuponsACreditoFaturado", &RLCliente::RelatorioCuponsACreditoFaturado},
        {"ClienteCuponsACreditoFaturadoCartao", &RLCliente::RelatorioCuponsACreditoFaturadoCartao},
    };
    for (const auto& [membro, relatorio] : diretos)
        publicarRelatorio(membro, [this, relatorio](RLCliente& rl) { (rl.*relatorio)(m_cliente); });
    publicarRelatorio("ClienteContaAReceberPendente", [this](RLCliente& rl) {
        QDateTime dia;
        if (!diaDaAtualizacao(*this, dia))
            return;
        passoNoColchete("ClienteContaAReceberPendente", [&] { m_cliente.atualizarDebito(dia); });
        rl.RelatorioContaAReceberPendente(m_cliente, dia);
    });
    publicarRelatorio("ClienteProdutoComPrecoDiferenciado", [this](RLCliente& rl) {
        passoNoColchete("ClienteProdutoComPrecoDiferenciado", [&] { m_cliente.AtualizarPrecoCondicaoEspecial(); });
        rl.RelatorioProdutoComPrecoDiferenciado(m_cliente);
    });
}

// A failure leaves the connection to the error log writer, which closes it.
void Cliente::passoNoColchete(const char* membro, const std::function<void()>& passo)
{
    const QString rotulo = objectName() + QLatin1Char('.') + QLatin1String(membro);
    BOSistema& sistema = EditingContext::ObBOSistema();
    sistema.AbrirConexao(rotulo);
    passo();
    sistema.FecharConexao(rotulo);
}

#include "LiberacaoDeVenda.h"

#include "BOCliente.h"
#include "BOCupomFiscal.h"
#include "BOVeiculo.h"
#include "Currency.h"
#include "Erro.h"
#include "Erros.h"
#include "FormatoBR.h"
#include "VOCliente.h"
#include "VOCupomFiscal.h"
#include "VOVeiculo.h"

bool LiberacaoDeVenda::vendaEstaLiberada(Currency& Vl_LimiteDisponivel)
{
    switch (m_cupom.ObVO().Tp_Venda) {
    case Tp_VendaACreditoPlaca:
    case Tp_VendaACreditoRequisicao:
        return liberadaPorClienteEVeiculo(Vl_LimiteDisponivel);
    case Tp_VendaACreditoCartao:
        return liberadaPorCliente(Vl_LimiteDisponivel);
    default:
        m_cupom.RecebimentosLiberados();
        return true;
    }
}

// Each read under its own bracket of the member's label.
void LiberacaoDeVenda::lerCliente()
{
    m_cupom.abrirConexao(membro);
    m_cupom.ObBOCliente().Consultar(true, false);
    m_cupom.fecharConexao(membro);
}

void LiberacaoDeVenda::lerVeiculo()
{
    m_cupom.abrirConexao(membro);
    m_cupom.ObBOVeiculo().Consultar(true);
    m_cupom.fecharConexao(membro);
}

bool LiberacaoDeVenda::liberadaPorCliente(Currency& Vl_LimiteDisponivel)
{
    lerCliente();
    return m_cupom.clienteMantido().VendaACreditoLiberada() && m_cupom.LimiteDisponivelSuficiente(Vl_LimiteDisponivel);
}

bool LiberacaoDeVenda::liberadaPorClienteEVeiculo(Currency& Vl_LimiteDisponivel)
{
    lerCliente();
    lerVeiculo();
    const VOCupomFiscal& cupom = m_cupom.ObVO();
    if (!m_cupom.clienteMantido().VendaACreditoLiberada())
        return false;
    QDateTime Dt_CupomFiscal = cupom.Dt_Emissao();
    if (!m_cupom.m_veiculo->VendaPorCfACreditoLiberada(cupom.No_Impressora, cupom.No_CupomFiscal, Dt_CupomFiscal))
        return false;
    return m_cupom.LimiteDisponivelSuficiente(Vl_LimiteDisponivel);
}

bool LiberacaoDeVenda::limiteDisponivelSuficiente(const VOCliente& cliente, const VOVeiculo& veiculo,
                                                  const Currency& Vl_TotalLiquido, Currency& Vl_LimiteDisponivel)
{
    Vl_LimiteDisponivel = Currency();
    QString mensagem;
    if (cliente.Ic_ClienteTemLimite() && veiculo.Ic_VeiculoTemLimite()) {
        Vl_LimiteDisponivel = std::min(cliente.Vl_LimiteDisponivel(), veiculo.Vl_LimiteDisponivel());
        mensagem = QStringLiteral("Limite de credito insuficiente");
    } else if (veiculo.Ic_VeiculoTemLimite()) {
        Vl_LimiteDisponivel = veiculo.Vl_LimiteDisponivel();
        mensagem = QStringLiteral("Limite do veiculo insuficiente");
    } else if (cliente.Ic_ClienteTemLimite()) {
        Vl_LimiteDisponivel = cliente.Vl_LimiteDisponivel();
        mensagem = QStringLiteral("Limite do cliente insuficiente");
    } else {
        return true;
    }
    mensagem += QStringLiteral(". Disponivel:") + FormatoBR::numero(Vl_LimiteDisponivel, QStringLiteral("###,###,##0.00"))
                + QLatin1Char('.');
    // A limit equal to the net total is enough.
    if (Vl_LimiteDisponivel < Vl_TotalLiquido) {
        constexpr int32_t naoLiberada = ErroNumero::hr(0x80040269);
        throw Erro(naoLiberada, Erros::RetornaDescricaoErro(naoLiberada) + QLatin1Char(':') + mensagem,
                   QStringLiteral(" -> BOCupomFiscal.LimiteDisponivelSuficiente, "));
    }
    return true;
}

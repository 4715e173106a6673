#include "BOVendaCartaoPorCupomFiscal.h"

#include "BOAutorizarCartaoConvenioP01.h"
#include "BOCartao.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BOTipoCartao.h"
#include "BOTipoCartaoCliente.h"
#include "Data.h"
#include "Erro.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"

namespace {
// The only procedure with an authorisation of its own: the file exchange.
constexpr int32_t ProcedimentoTrocaDeArquivos = 1;
}  // namespace

BOVendaCartaoPorCupomFiscal::BOVendaCartaoPorCupomFiscal()
    : BO("BOVendaCartaoPorCupomFiscal"), m_cartao(std::make_shared<BOCartao>())
{
}

BOVendaCartaoPorCupomFiscal::~BOVendaCartaoPorCupomFiscal() = default;

void BOVendaCartaoPorCupomFiscal::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_cartao->setObBOSistema(sistema);
}

BOCartao& BOVendaCartaoPorCupomFiscal::ObBOCartao() const
{
    AtualizarCartao();
    return *m_cartao;
}

void BOVendaCartaoPorCupomFiscal::setObBOCartao(std::shared_ptr<BOCartao> cartao)
{
    m_cartao = std::move(cartao);
}

// The card belongs to the process's user company, not to the sale's own.
void BOVendaCartaoPorCupomFiscal::AtualizarCartao() const
{
    BOSistema* sistema = ObBOSistema();
    const auto& venda = ObVO();
    VOCartao& cartao = m_cartao->ObVO();
    atualizarRelacionado(
        sistema, classe(), "AtualizarCartao",
        [&] {
            return cartao.Cd_Cartao != venda.Cd_Cartao || cartao.Cd_TipoCartao != venda.Cd_TipoCartao
                   || cartao.Cd_PessoaUsuaria != sistema->ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
        },
        [&] {
            m_cartao->setObBOSistema(sistema);
            cartao.Default();
            cartao.Cd_PessoaUsuaria = sistema->ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
            cartao.Cd_TipoCartao = venda.Cd_TipoCartao;
            cartao.Cd_Cartao = venda.Cd_Cartao;
            m_cartao->Consultar(true);
        },
        [&] { cartao.Default(); });
}

bool BOVendaCartaoPorCupomFiscal::VendaCartaoConvenioAutorizada(BOCupomFiscal& ObBOCupomFiscal)
{
    return protegido("VendaCartaoConvenioAutorizada", [&] {
        const int32_t procedimento =
            ObBOCartao().ObBOTipoCartao().ObBOTipoCartaoCliente().ObVO().No_ProcedimentoAutorizacao;
        if (procedimento != ProcedimentoTrocaDeArquivos)
            return false;
        BOAutorizarCartaoConvenioP01 autorizador;
        autorizador.setObBOSistema(ObBOSistema());
        return autorizador.VendaCartaoConvenioAutorizada(ObBOCupomFiscal);
    });
}

bool BOVendaCartaoPorCupomFiscal::eValido(Tp_EdicaoEnum No_TipoEdicao)
{
    try {
        return Validar(No_TipoEdicao);
    } catch (const Erro&) {
        return false;
    }
}

// A coupon field is asked for only when no card field is given, and a card
// field only when no coupon field is: either key addresses the row. Writing
// needs all five, so a field missing both ways is listed twice.
void BOVendaCartaoPorCupomFiscal::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const auto& v = ObVO();
    const bool semImpressora = v.No_Impressora == 0;
    const bool semCupom = v.No_CupomFiscal == 0;
    const bool semEmissao = Data::ehZero(v.Dt_Emissao());
    const bool semTipo = v.Cd_TipoCartao == 0;
    const bool semCartao = v.Cd_Cartao == 0;
    const QString impressora = QStringLiteral(") É obrigatório informar o número da impressora");
    const QString cupom = QStringLiteral(") É obrigatório informar o Número do cupom fiscal");
    const QString emissao = QStringLiteral(") É obrigatório informar a data de emissão");
    const QString tipo = QStringLiteral(") É obrigatório informar o tipo de cartão");
    const QString cartao = QStringLiteral(") É obrigatório informar o código do cartão");

    falhas.se(v.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(semImpressora && semTipo && semCartao, impressora);
    falhas.se(semCupom && semTipo && semCartao, cupom);
    falhas.se(semEmissao && semTipo && semCartao, emissao);
    falhas.se(semTipo && semImpressora && semCupom && semEmissao, tipo);
    falhas.se(semCartao && semImpressora && semCupom && semEmissao, cartao);
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    falhas.se(semImpressora, impressora);
    falhas.se(semCupom, cupom);
    falhas.se(semEmissao, emissao);
    falhas.se(semTipo, tipo);
    falhas.se(semCartao, cartao);
}

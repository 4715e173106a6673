#include "BODescarga.h"

#include "BONotaEntrada.h"
#include "BOProduto.h"
#include "BOTanque.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"

BODescarga::BODescarga()
    : BO("BODescarga"), m_produto(std::make_shared<BOProduto>()), m_tanque(std::make_shared<BOTanque>())
{
}

BODescarga::~BODescarga() = default;

void BODescarga::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_produto->setObBOSistema(sistema);
    m_tanque->setObBOSistema(sistema);
}

BOProduto& BODescarga::ObBOProduto() const
{
    AtualizarProduto();
    return *m_produto;
}

void BODescarga::setObBOProduto(std::shared_ptr<BOProduto> produto)
{
    m_produto = std::move(produto);
}

BOTanque& BODescarga::ObBOTanque() const
{
    AtualizarTanque();
    return *m_tanque;
}

void BODescarga::setObBOTanque(std::shared_ptr<BOTanque> tanque)
{
    m_tanque = std::move(tanque);
}

void BODescarga::AtualizarProduto() const
{
    const int32_t codigo = ObVO().Cd_ProdutoDescarga();
    atualizarNaEmpresa(
        ObBOSistema(), classe(), "AtualizarProduto", *m_produto,
        [&](const VOProduto& p) { return p.Cd_Produto != codigo; }, [&](VOProduto& p) { p.Cd_Produto = codigo; },
        [](BOProduto& p) { p.Consultar(true, true); }, 0, false);
}

void BODescarga::AtualizarTanque() const
{
    VODescarga& descarga = ObVO();
    const uint8_t tanque = descarga.No_Tanque();
    atualizarNaEmpresa(
        ObBOSistema(), classe(), "AtualizarTanque", *m_tanque,
        [&](const VOTanque& t) { return t.No_Tanque != tanque; }, [&](VOTanque& t) { t.No_Tanque = tanque; },
        [&](BOTanque& t) {
            t.Consultar(true);
            descarga.setCd_ProdutoDescarga(t.ObVO().Cd_Produto());
        },
        0, false);
}

bool BODescarga::VerificarSeENotaDeCombustivelESeFoiFeitoLmc() const
{
    return BONotaEntrada::coberturaDoLmc(ObBOSistema(), classe(), ObVO().Cd_PessoaUsuaria, ObVO().No_Entrada);
}

// An insert may go without the company; a query or a delete needs only the
// key.
void BODescarga::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const VODescarga& descarga = ObVO();
    const bool gravando = No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao;
    falhas.se(No_TipoEdicao != Tp_EdicaoInclusao && descarga.Cd_PessoaUsuaria == 0,
              QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(descarga.No_Entrada == 0, QStringLiteral(") Número de entrada inválido"));
    falhas.se(descarga.No_Tanque() == 0, QStringLiteral(") Número do tanque inválido"));
    if (No_TipoEdicao == Tp_EdicaoAlteracao || No_TipoEdicao == Tp_EdicaoExclusao)
        falhas.se(VerificarSeENotaDeCombustivelESeFoiFeitoLmc(), QStringLiteral(") Foi gerado LMC para essa data"));
    if (!gravando)
        return;
    if (descarga.Cd_ProdutoDescarga() == 0)
        falhas.se(true, QStringLiteral(") Código do produto de descarga inválido"));
    else
        falhas.se(ObBOProduto().ObVO().Nm_Produto.isEmpty(), QStringLiteral(") Produto inválido"));
    falhas.se(descarga.Qt_UnidadeDescarga == 0, QStringLiteral(") Quantidade de descarga inválida"));
}

void BODescarga::antesDaInclusao()
{
    if (VerificarSeENotaDeCombustivelESeFoiFeitoLmc())
        throw Erro(ErroNumero::Validacao, QStringLiteral("Erro na inclusão do item, já foi gerado LMC para essa data."),
                   QStringLiteral("BODescarga.Incluir"));
}

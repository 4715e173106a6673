#include "BOTanque.h"

#include "BOEmpresaUsuaria.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"
#include "VOEmpresaUsuaria.h"

BOTanque::BOTanque() : BO("BOTanque"), m_produto(std::make_shared<BOProduto>()) {}

BOTanque::~BOTanque() = default;

void BOTanque::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_produto->setObBOSistema(sistema);
}

BOProduto& BOTanque::ObBOProduto() const
{
    AtualizarProduto();
    return *m_produto;
}

void BOTanque::setObBOProduto(std::shared_ptr<BOProduto> produto)
{
    m_produto = std::move(produto);
}

void BOTanque::TempCriarMedidasIntermediarias()
{
    protegido("TempCriarMedidasIntermediarias", [&] { dal().TempCriarMedidasIntermediarias(); });
}

// Sought in the system's user company, not the tank's own.
void BOTanque::AtualizarProduto() const
{
    const int32_t codigo = ObVO().Cd_Produto();
    atualizarNaEmpresa(
        ObBOSistema(), classe(), "AtualizarProduto", *m_produto,
        [&](const VOProduto& p) { return p.Cd_Produto != codigo; }, [&](VOProduto& p) { p.Cd_Produto = codigo; },
        [](BOProduto& p) { p.Consultar(true, true); });
}

// Only a zero capacity is refused; product and pipe system are required, not
// looked up.
void BOTanque::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const VOTanque& vo = ObVO();
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(vo.No_Tanque == 0, QStringLiteral(") É obrigatório informar o número do tanque"));
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    falhas.se(vo.Cd_Produto() == 0, QStringLiteral(") É obrigatório informar o produto"));
    falhas.se(vo.Qt_Capacidade == Currency(), QStringLiteral(") É obrigatório informar o capacidade do tanque"));
    falhas.se(vo.Cd_SisTubulacao == 0, QStringLiteral(") É obrigatório informar o sistema de tubulação"));
    falhas.se(vo.Tp_MedidaTanque == 0, QStringLiteral(") É obrigatório informar a medida de tanque"));
}

/*
 * Validates one tank reading and gives access to its tank, its strapping step and the lists of the
 * reconciliation. The tank is refreshed on access from the number in the record, while the
 * strapping step is handed out as it stands. The rules go through that same access, so validating
 * a reading can itself read the tank and its product; the system object therefore has to be set
 * first.
 */
#include "BOConciliacaoEstoqueTanques.h"

#include "BOMedidaTanque.h"
#include "BOProduto.h"
#include "BOTanque.h"
#include "Data.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"
#include "Recordset.h"

BOConciliacaoEstoqueTanques::BOConciliacaoEstoqueTanques()
    : BO("BOConciliacaoEstoqueTanques"),
      m_tanque(std::make_shared<BOTanque>()),
      m_medida(std::make_shared<BOMedidaTanque>())
{
}

BOConciliacaoEstoqueTanques::~BOConciliacaoEstoqueTanques() = default;

void BOConciliacaoEstoqueTanques::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_tanque->setObBOSistema(sistema);
    // Objects put in later through the setters do not pass here, so they must bring their own
    // system object or this method must be called again.
    m_medida->setObBOSistema(sistema);
}

BOTanque& BOConciliacaoEstoqueTanques::ObBOTanque() const
{
    AtualizarTanque();
    return *m_tanque;
}

void BOConciliacaoEstoqueTanques::setObBOTanque(std::shared_ptr<BOTanque> tanque)
{
    m_tanque = std::move(tanque);
}

void BOConciliacaoEstoqueTanques::setObBOMedidaTanque(std::shared_ptr<BOMedidaTanque> medida)
{
    m_medida = std::move(medida);
}

VOConciliacaoEstoqueTanques& BOConciliacaoEstoqueTanques::Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return static_cast<VOConciliacaoEstoqueTanques&>(consultarNoProprioColchete(Ic_RestaurarDefaulSeNaoEcontrarRegistro));
}

db::Recordset BOConciliacaoEstoqueTanques::MedidasRs()
{
    return protegido("MedidasRs", [&] { return dal().MedidasRs(); });
}

db::Recordset BOConciliacaoEstoqueTanques::DiferencasRs()
{
    return protegido("DiferencasRs", [&] { return dal().DiferencasRs(); });
}

// Sought in the system's user company, not the reading's own.
void BOConciliacaoEstoqueTanques::AtualizarTanque() const
{
    const uint8_t numero = ObVO().No_Tanque();
    // Held and wanted tank numbers are compared first, so repeated access for the same reading
    // does not need another read.
    atualizarNaEmpresa(
        ObBOSistema(), classe(), "AtualizarTanque", *m_tanque,
        [&](const VOTanque& t) { return t.No_Tanque != numero; }, [&](VOTanque& t) { t.No_Tanque = numero; },
        [](BOTanque& t) { t.Consultar(true); });
}

// A tank not registered in the user company, or whose product is not, is
// refused for every edit type.
void BOConciliacaoEstoqueTanques::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const VOConciliacaoEstoqueTanques& vo = ObVO();
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar a empresa usuária"));
    falhas.se(Data::ehZero(vo.Dt_Conciliacao), QStringLiteral(") É obrigatório informar a data de conciliação"));
    // Number 0 is reported as missing and the lookup is skipped, which keeps a second, misleading
    // message away. For other numbers the empty product name stands for both cases: no such tank,
    // or a tank whose product was not found.
    if (vo.No_Tanque() == 0)
        falhas.se(true, QStringLiteral(") É obrigatório informar o tanque"));
    else
        falhas.se(ObBOTanque().ObBOProduto().ObVO().Nm_Produto.isEmpty(),
                  QStringLiteral(") Tanque ou produto do tanque não encontrado na empresa usuária"));
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    // An empty tank is a valid reading: 0 passes, and just values below it are refused.
    falhas.se(vo.Qt_Estoque < 0, QStringLiteral(") Não é permitido estoque negativo"));
}

#include "BOContaAReceber.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "Data.h"
#include "FalhasDeValidacao.h"
#include "Relogio.h"
#include "VOEmpresaUsuaria.h"

namespace {

bool gravando(Tp_EdicaoEnum No_TipoEdicao)
{
    return No_TipoEdicao == Tp_EdicaoInclusao || No_TipoEdicao == Tp_EdicaoAlteracao;
}

}  // namespace

BOContaAReceber::BOContaAReceber() : BO("BOContaAReceber") {}

void BOContaAReceber::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    if (gravando(No_TipoEdicao))
        falhas.se(ObVO().Cd_CarCob == 0, QStringLiteral(") É obrigatório informar a carteira de cobrança"));
}

void BOContaAReceber::antesDoVeredito(Tp_EdicaoEnum No_TipoEdicao)
{
    if (!gravando(No_TipoEdicao))
        return;
    VOContaAReceber& vo = ObVO();
    const Currency saldo = vo.Vl_Saldo();
    if (saldo == Currency())
        vo.No_SituacaoPagamento = 3;
    else
        vo.No_SituacaoPagamento = saldo == vo.Vl_Debito ? 1 : 2;
    if (saldo == Currency())
        vo.Dt_BloqueioCredito = Data::zero();
    if (No_TipoEdicao != Tp_EdicaoInclusao)
        return;
    const QDateTime hoje = Data::semHora(Relogio::atual().agora());
    const QDateTime insolvencia = vo.Dt_VencPro.addDays(sistema().ObBOEmpresaUsuaria().ObVO().Qt_DiasConCobIns);
    vo.Dt_IncInsoluvel = insolvencia < hoje ? hoje : insolvencia;
}

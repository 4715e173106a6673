#include "BOCaixa.h"

#include "BOSistema.h"
#include "Data.h"
#include "DiaFechado.h"
#include "Erro.h"
#include "FalhasDeValidacao.h"
#include "Recordset.h"

BOCaixa::BOCaixa() : BO("BOCaixa") {}

db::Recordset BOCaixa::Rs_VolumeCombustiveisVendidos()
{
    const QString rotulo = QStringLiteral("BOCaixa.Rs_VolumeCombustiveisVendidos");
    return protegido("Rs_VolumeCombustiveisVendidos", [&] {
        sistema().AbrirConexao(rotulo);
        db::Recordset rs = dal().Rs_VolumeCombustiveisVendidos();
        sistema().FecharConexao(rotulo);
        return rs;
    });
}

VOCaixa& BOCaixa::ConsultarUltimoCaixa()
{
    return protegido("ConsultarUltimoCaixa", [&]() -> VOCaixa& { return dal().ConsultarUltimoCaixa(); });
}

int32_t BOCaixa::ConsultarUltimoSequencial(int32_t Cd_PessoaUsuaria, int32_t Cd_Funcionario)
{
    return protegido("ConsultarUltimoSequencial",
                     [&] { return dal().ConsultarUltimoSequencial(Cd_PessoaUsuaria, Cd_Funcionario); });
}

// The refusal comes alone, before the other rules.
void BOCaixa::recusarDiaFechado() const
{
    DiaFechado::recusar(sistema(), classe(), Data::semHora(ObVO().Dt_Abertura));
}

void BOCaixa::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    if (No_TipoEdicao != Tp_EdicaoConsulta)
        recusarDiaFechado();
    const VOCaixa& vo = ObVO();
    const bool semCodigo = vo.Cd_Caixa == 0;
    falhas.se(No_TipoEdicao != Tp_EdicaoInclusao && vo.Cd_PessoaUsuaria == 0,
              QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(semCodigo && vo.Cd_Funcionario() == 0, QStringLiteral(") É obrigatório informar o código do funcionário"));
    falhas.se(semCodigo && vo.No_Sequencial == 0, QStringLiteral(") É obrigatório informar o sequêncial do caixa"));
    falhas.se(semCodigo && vo.No_Sequencial == 0 && vo.Cd_Funcionario() == 0,
              QStringLiteral(") É obrigatório informar codigo do caixa quando as opções funcionário e sequencial são "
                             "omitidas"));
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    falhas.se(vo.Cd_TipoCaixa == 0 && vo.Cd_Situacao != Cd_SituacaoAberto,
              QStringLiteral(") É obrigatório informar o grupo do caixa"));
}

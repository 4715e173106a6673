#include "BOCaixa.h"

#include "BOSistema.h"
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

#include "BOAutomacaoBomba.h"

#include "BOSistema.h"
#include "FalhasDeValidacao.h"
#include "VOSistema.h"

// Outside queries and deletes an empty manager name becomes this computer's
// (as the system record spells it), which the calling write then stores.
void BOAutomacaoBomba::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    VOAutomacaoBomba& vo = ObVO();
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar codigo da pessoa usuaria"));
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    const QString esteComputador = sistema().ObVO().Nm_Computador();
    if (vo.Nm_ComputadorAutomacao.isEmpty())
        vo.Nm_ComputadorAutomacao = esteComputador;
    else
        falhas.se(vo.Nm_ComputadorAutomacao.toUpper() != esteComputador.toUpper(),
                  QStringLiteral(") Esse computador não está configurado como sendo o gerenciador de automação"));
}

void BOAutomacaoBomba::GravarContador()
{
    const bool gravado = !ObVO().Nm_ComputadorAutomacao.isEmpty() && protegido("GravarContador", [&] {
        Validar(Tp_EdicaoAlteracao);
        return dal().GravarContador();
    });
    if (!gravado)
        Salvar();
}

#include "BOContaAPagarDeDespesa.h"

#include "BOContaAPagar.h"
#include "ObjetoRelacionado.h"

BOContaAPagarDeDespesa::BOContaAPagarDeDespesa() : BO("BOContaAPagarDeDespesa") {}

BOContaAPagarDeDespesa::~BOContaAPagarDeDespesa() = default;

std::unique_ptr<BOContaAPagar> BOContaAPagarDeDespesa::ObBOContaAPagar() const
{
    auto conta = std::make_unique<BOContaAPagar>();
    VOContaAPagar& vo = conta->ObVO();
    atualizarRelacionado(
        ObBOSistema(), classe(), "ObBOContaAPagar", [] { return true; },
        [&] {
            conta->setObBOSistema(ObBOSistema());
            vo.Default();
            vo.Cd_PessoaUsuaria = empresaUsuaria(ObBOSistema());
            vo.No_ContasAPagar = ObVO().No_ContasAPagar;
            conta->Consultar(true);
        },
        [&] { vo.Default(); }, reaberturasDaAtualizacao);
    return conta;
}

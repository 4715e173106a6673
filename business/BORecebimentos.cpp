#include "BORecebimentos.h"

#include "BOEmpresaUsuaria.h"
#include "BORecebimento.h"
#include "BOSistema.h"
#include "DALRecebimento.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

BORecebimentos::BORecebimentos() : BOColecao("BORecebimentos", "Recebimento") {}

BORecebimentos::~BORecebimentos() = default;

void BORecebimentos::ConsultarRecebimentos(const QList<int32_t>& numeros)
{
    protegido("ConsultarRecebimentos", [&] {
        BOSistema& sistema = *ObBOSistema();
        DALRecebimento leitura;
        leitura.setObVOSistema(&sistema.ObVO());
        leitura.ObVO().Cd_PessoaUsuaria = sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
        for (std::shared_ptr<VORecebimento>& lido : leitura.ConsultarRecebimentos(numeros)) {
            auto recebimento = std::make_shared<BORecebimento>();
            recebimento->setObBOSistema(&sistema);
            recebimento->setObVO(lido);
            AdicionarRecebimento(recebimento, QString::number(lido->No_Recebimento()));
        }
    });
}

#include "BORecebimento.h"

#include "BOSistema.h"
#include "DALRecebimentoCupom.h"
#include "VORecebimentoCupom.h"

namespace {

constexpr uint8_t docDebitoVenda = 20;  // the payment of a sale

}  // namespace

BORecebimento::BORecebimento() : BO("BORecebimento") {}

bool BORecebimento::pagaCupom() const
{
    return ObVO().Tp_DocDebito == docDebitoVenda && !ObVO().Ic_Suprimento;
}

void BORecebimento::Incluir()
{
    BO::Incluir();
    if (!pagaCupom())
        return;
    protegido("Incluir", [&] {
        DALRecebimentoCupom vinculo;
        vinculo.setObVOSistema(&sistema().ObVO());
        vinculo.setObVO(ObVO().ObVORecebimentoCupom());
        vinculo.ObVO().Cd_PessoaUsuaria = ObVO().Cd_PessoaUsuaria;
        vinculo.ObVO().No_Recebimento = ObVO().No_Recebimento();
        vinculo.Incluir();
    });
}

bool BORecebimento::Incluir(bool)
{
    Incluir();
    return true;
}

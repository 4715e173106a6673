#include "BOReducaoZ.h"

BOReducaoZ::BOReducaoZ() : BO("BOReducaoZ") {}

VOReducaoZ& BOReducaoZ::ConsultarUltima(int32_t Cd_PessoaUsuaria, int32_t No_Impressora)
{
    return protegido("ConsultarUltima",
                     [&]() -> VOReducaoZ& { return dal().ConsultarUltima(Cd_PessoaUsuaria, No_Impressora); });
}

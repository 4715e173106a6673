#include "BORecebimentoCupom.h"

#include "Data.h"
#include "FalhasDeValidacao.h"

BORecebimentoCupom::BORecebimentoCupom() : BO("BORecebimentoCupom") {}

void BORecebimentoCupom::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum) const
{
    const VORecebimentoCupom& v = ObVO();
    falhas.se(v.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(v.No_Impressora == 0, QStringLiteral(") É obrigatório informar a impressora fiscal"));
    falhas.se(v.No_CupomFiscal == 0, QStringLiteral(") É obrigatório informar o cupom fiscal"));
    falhas.se(Data::ehZero(v.Dt_Emissao), QStringLiteral(") É obrigatório informar a data de emissão"));
    falhas.se(v.No_Recebimento == 0, QStringLiteral(") É obrigatório informar o número do recebimento"));
}

/*
 * Applies the same four checks to every edit type, which is why the edit type parameter has no
 * name: company, batch and receipt must not be 0 and the clearing date must be set.
 */
#include "BOChequeEmLote.h"

#include "Data.h"
#include "FalhasDeValidacao.h"

void BOChequeEmLote::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum) const
{
    const VOChequeEmLote& vo = ObVO();
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(vo.No_LoteSaidaCheque == 0,
              QStringLiteral(") É obrigatório informar o número do lote de saída de cheque"));
    falhas.se(vo.No_Recebimento == 0, QStringLiteral(") É obrigatório informar o número do recebimento"));
    falhas.se(Data::ehZero(vo.Dt_Compensacao), QStringLiteral(") É obrigatório informar a data de compensação"));
}

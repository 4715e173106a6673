#include "BOLoteSaidaCheque.h"

#include "Data.h"
#include "FalhasDeValidacao.h"

void BOLoteSaidaCheque::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const VOLoteSaidaCheque& lote = ObVO();
    falhas.se(lote.No_LoteSaidaCheque == 0, QStringLiteral(") É obrigatório informar o número do lote"));
    falhas.se(lote.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    falhas.se(lote.Dt_Abertura == Data::zero(), QStringLiteral(") É obrigatório informar a data de abertura do lote"));
    falhas.se(lote.Cd_SaidaCheque == 0, QStringLiteral(") É obrigatório informar o código da saída de cheque"));
    falhas.se(lote.Cd_Banco == 0, QStringLiteral(") É obrigatório informar o banco"));
    falhas.se(lote.Cd_Agencia == 0, QStringLiteral(") É obrigatório informar a agência"));
    falhas.se(lote.Cd_Conta == 0, QStringLiteral(") É obrigatório informar a conta"));
    falhas.se(lote.Vl_ChequeMaior == Currency(), QStringLiteral(") É obrigatório informar o valor do cheque maior"));
}

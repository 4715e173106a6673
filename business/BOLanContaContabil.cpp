#include "BOLanContaContabil.h"

#include "Data.h"
#include "FalhasDeValidacao.h"
#include "TextosECF.h"

void BOLanContaContabil::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const VOLanContaContabil& vo = ObVO();
    const bool gravando = No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao;
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar codigo da pessoa usuária"));
    falhas.se(No_TipoEdicao != Tp_EdicaoInclusao && vo.No_Lancamento == 0,
              QStringLiteral(") É obrigatório informar o número do lançamento"));
    falhas.se(gravando && vo.Cd_ContaContabil == 0,
              QStringLiteral(") É obrigatório informar o código da conta contábil"));
    falhas.se(gravando && Data::ehZero(vo.Dt_Lancamento),
              QStringLiteral(") É obrigatório informar a data do lançamento"));
}

// No rule reads the amount, so rounding it here is as good as before them;
// the record keeps the rounded amount even when the rules fail.
void BOLanContaContabil::antesDoVeredito(Tp_EdicaoEnum)
{
    ObVO().Vl_Lancamento = TextosECF::arredondarCentavos(ObVO().Vl_Lancamento);
}

#include "BOMedidaTanque.h"

#include "FalhasDeValidacao.h"

// Every edit type needs both key parts: a height of 0 is neither stored nor
// looked up.
void BOMedidaTanque::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum) const
{
    const VOMedidaTanque& vo = ObVO();
    falhas.se(vo.Tp_MedidaTanque == 0, QStringLiteral(") É obrigatório informar o tipo da medida de tanque"));
    falhas.se(vo.Qt_Centimetros == Currency(), QStringLiteral(") É obrigatório informar os centimetros da medida"));
}

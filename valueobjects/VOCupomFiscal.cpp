#include "VOCupomFiscal.h"

VO_TABELA(VOCupomFiscal, VOCUPOMFISCAL_PROPRIEDADES)

void VOCupomFiscal::setCd_Cliente(int32_t valor)
{
    m_Cd_Cliente = valor;
    mudouCliente();
}

// The coupon's key holds the issue day only.
void VOCupomFiscal::setDt_Emissao(QDateTime valor)
{
    m_Dt_Emissao = Data::semHora(valor);
}

void VOCupomFiscal::setVl_DescontoCF(Currency valor)
{
    m_Vl_DescontoCF = valor;
    mudouDescontoCF();
}

#include "VOVendaCartaoPorCupomFiscal.h"

VO_TABELA(VOVendaCartaoPorCupomFiscal, VOVENDACARTAOPORCUPOMFISCAL_PROPRIEDADES)

void VOVendaCartaoPorCupomFiscal::setDt_Emissao(QDateTime valor)
{
    m_Dt_Emissao = Data::semHora(valor);
}

void VOVendaCartaoPorCupomFiscal::setDt_Aprovacao(QDateTime valor)
{
    m_Dt_Aprovacao = Data::semHora(valor);
}

/*
 * Passes queries, updates and inserts on to the coupon's business object behind the BOBase
 * interface; the coupon is held by reference, so it must outlive this object.
 */
#include "CouponEditingFace.h"

#include "BOCupomFiscal.h"

CouponEditingFace::CouponEditingFace(BOCupomFiscal& cupom) : BOBase("BOCupomFiscal"), m_cupom(cupom) {}

CouponEditingFace::~CouponEditingFace() = default;

void CouponEditingFace::setObBOSistema(BOSistema* sistema)
{
    // Both need the system: the base part for its own use and the wrapped coupon for its queries.
    BOBase::setObBOSistema(sistema);
    m_cupom.setObBOSistema(sistema);
}

ObjetoValor& CouponEditingFace::Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return m_cupom.Consultar(Ic_RestaurarDefaulSeNaoEcontrarRegistro);
}

void CouponEditingFace::Alterar(bool Ic_Salvando)
{
    // The coupon's own Alterar takes another flag first, fixed here at false; Ic_Salvando is its
    // second argument.
    m_cupom.Alterar(false, Ic_Salvando);
}

void CouponEditingFace::Incluir()
{
    m_cupom.Incluir();
}

// The coupon may have been given another record since the last call.
DALBase& CouponEditingFace::dal()
{
    m_registro.setObVO(m_cupom.ObVOCompartilhado());
    return m_registro;
}

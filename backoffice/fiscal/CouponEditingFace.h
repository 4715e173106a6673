#pragma once

#include "BOBase.h"
#include "DALCupomFiscal.h"

class BOCupomFiscal;

// The coupon's business object as the form-editing routines reach a
// business object: its record, its query and its update, each the coupon's
// own member. The coupon object is older than the family's common face,
// so the coupon screens hand the routines this one.
class CouponEditingFace : public BOBase {
public:
    explicit CouponEditingFace(BOCupomFiscal& cupom);
    ~CouponEditingFace() override;

    void setObBOSistema(BOSistema* sistema) override;
    ObjetoValor& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false) override;
    void Alterar(bool Ic_Salvando = false) override;
    void Incluir() override;

protected:
    // Shares the coupon's record and runs nothing itself.
    DALBase& dal() override;

private:
    BOCupomFiscal& m_cupom;
    DALCupomFiscal m_registro;
};

#pragma once

#include "DALBase.h"

// A table's data-access class over its record VO. The record is shared with the
// owner that hands it in (a BO and its DAL work on one record, so what one sets
// the other reads); a new one is created with the object. Base is DALBase or a
// family class standing on it with DALBase's constructor.
//
//   class DALPonVen : public DAL<VOPonVen> {
//   public:
//       DALPonVen() : DAL("DALPonVen", "PonVen", {{{"Cd_PessoaUsuaria", "Cd_PonVen"}}}, {"Cd_PonVen"}) {}
//   };
template <class VO, class Base = DALBase>
class DAL : public Base {
public:
    VO& ObVO() const override { return static_cast<VO&>(Base::ObVO()); }
    std::shared_ptr<VO> ObVOCompartilhado() const { return std::static_pointer_cast<VO>(this->registro()); }
    void setObVO(std::shared_ptr<VO> vo) { this->trocarObVO(std::move(vo)); }

    VO& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false) override
    {
        return static_cast<VO&>(Base::Consultar(Ic_RestaurarDefaulSeNaoEcontrarRegistro));
    }

protected:
    DAL(const char* classe, QString tabela, std::vector<DALBase::Chave> chaves, QStringList camposSequenciais = {})
        : Base(classe, std::move(tabela), std::move(chaves), std::move(camposSequenciais), std::make_shared<VO>())
    {
    }
};

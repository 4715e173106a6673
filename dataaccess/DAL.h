#pragma once

#include "DALBase.h"

// A table's data-access class over its record VO. The record is shared with
// the owner that hands it in (as the original's object references were); a
// new one is created with the object.
//
//   class DALPonVen : public DAL<VOPonVen> {
//   public:
//       DALPonVen() : DAL("DALPonVen", "PonVen", {{{"Cd_PessoaUsuaria", "Cd_PonVen"}}}, {"Cd_PonVen"}) {}
//   };
template <class VO>
class DAL : public DALBase {
public:
    VO& ObVO() const override { return static_cast<VO&>(DALBase::ObVO()); }
    std::shared_ptr<VO> ObVOCompartilhado() const { return std::static_pointer_cast<VO>(registro()); }
    void setObVO(std::shared_ptr<VO> vo) { trocarObVO(std::move(vo)); }

    VO& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false) override
    {
        return static_cast<VO&>(DALBase::Consultar(Ic_RestaurarDefaulSeNaoEcontrarRegistro));
    }

protected:
    DAL(const char* classe, QString tabela, std::vector<Chave> chaves, QStringList camposSequenciais = {})
        : DALBase(classe, std::move(tabela), std::move(chaves), std::move(camposSequenciais), std::make_shared<VO>())
    {
    }
};

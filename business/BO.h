#pragma once

#include "BOBase.h"

#include <memory>

// A register's business object over its record VO and its data-access class
// D (a DAL<VO>). The record is created with the object and always shared
// with its data access. A class adds its Validar rules, related objects and
// own members:
//
//   class BOBanco : public BO<VOBanco, DALBanco> {
//   public:
//       BOBanco() : BO("BOBanco") {}
//   };
template <class VO, class D>
class BO : public BOBase {
public:
    VO& ObVO() const { return m_dal.ObVO(); }
    std::shared_ptr<VO> ObVOCompartilhado() const { return m_dal.ObVOCompartilhado(); }
    void setObVO(std::shared_ptr<VO> vo) { m_dal.setObVO(std::move(vo)); }

    // Validates for a query and fills the record from the row of its key; with
    // the flag, a missing key or row resets the record before the error.
    VO& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false) override
    {
        return static_cast<VO&>(consultar(Ic_RestaurarDefaulSeNaoEcontrarRegistro));
    }

protected:
    explicit BO(const char* classe) : BOBase(classe) {}

    D& dal() override { return m_dal; }

private:
    D m_dal;
};

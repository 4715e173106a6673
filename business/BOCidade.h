#pragma once

#include "BO.h"
#include "DALCidade.h"
#include "VOCidade.h"

#include <memory>

class BOUF;

// A city and its federal state, kept as a related business object that
// follows the city's state code; Incluir generates the city's code.
class BOCidade : public BO<VOCidade, DALCidade> {
public:
    BOCidade();
    ~BOCidade() override;

    // Also hands the system object to the state.
    void setObBOSistema(BOSistema* sistema) override;

    // The state of the city's Cd_UF, read from the database only when the
    // state object holds another code; a code of 0 or one that names no state
    // leaves it empty and raises nothing.
    BOUF& ObBOUF() const;
    // The city uses the given state from now on; no refresh, no system
    // object handed at this moment.
    void setObBOUF(std::shared_ptr<BOUF> uf);

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void AtualizarUF() const;

    std::shared_ptr<BOUF> m_uf;
};

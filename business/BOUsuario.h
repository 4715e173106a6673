#pragma once

#include "BO.h"
#include "DALUsuario.h"
#include "VOUsuario.h"

// A login user of a user company: its name, password digest and rights. The
// login screens fill the company, the name (or the employee code) and the
// typed password and call Consultar with no user code.
class BOUsuario : public BO<VOUsuario, DALUsuario> {
public:
    BOUsuario();

    // Finds the row of the company, the name (or, with no name, the employee
    // code) and the password's digest, and copies it into the record; no row
    // raises 0x80040202 with the record as the caller left it. No validation.
    bool SenhaConfere();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    bool ExisteLoginCadastrado() const;
};

#pragma once

#include "DAL.h"
#include "VOUsuario.h"

// The user table and the login: a record holding the company, the login name
// (or the employee code) and the password's digest finds its row only when
// name and password belong together.
class DALUsuario : public DAL<VOUsuario> {
public:
    DALUsuario();

protected:
    QString descricaoSemRegistroAoConsultar() const override;
};

#pragma once

#include "BO.h"
#include "DALUsuario.h"
#include "VOUsuario.h"

#include <memory>

class BOFuncionario;

// A login user of a user company: its name, password digest and rights. The
// login screens fill the company, the name (or the employee code) and the
// typed password and call Consultar with no user code.
class BOUsuario : public BO<VOUsuario, DALUsuario> {
public:
    BOUsuario();
    ~BOUsuario() override;

    // Also hands the system object to the employee.
    void setObBOSistema(BOSistema* sistema) override;

    // The employee the user stands for, under the current user company. It
    // is read again when its code differs from the user's, and at every
    // access for a user of another company than the current one; a code of
    // 0 or one that names no employee raises nothing.
    BOFuncionario& ObBOFuncionario() const;
    // The user uses the given object from now on; no refresh.
    void setObBOFuncionario(std::shared_ptr<BOFuncionario> funcionario);

    // Finds the row of the company, the name (or, with no name, the employee
    // code) and the password's digest, and copies it into the record; no row
    // raises 0x80040202 with the record as the caller left it. No validation.
    bool SenhaConfere();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    bool ExisteLoginCadastrado() const;
    void AtualizarFuncionario() const;

    std::shared_ptr<BOFuncionario> m_funcionario;
};

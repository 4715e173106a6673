#pragma once

#include "BO.h"
#include "DALPessoa.h"
#include "VOPessoa.h"

#include <memory>

class BOBairro;
class BOLogradouro;
namespace db {
class Recordset;
}

// The person record that customers, suppliers, employees and the user
// company share, read by its code or by its CPF or CNPJ, with the districts
// and streets of its main and billing addresses kept as related objects that
// follow the record's codes. Its validation makes an undefined person type a
// natural person and checks a company's state registration against the
// state of its main street's city.
class BOPessoa : public BO<VOPessoa, DALPessoa> {
public:
    BOPessoa();
    ~BOPessoa() override;

    // Also hands the system object to the four address objects.
    void setObBOSistema(BOSistema* sistema) override;

    // Each is read again only when it holds another code than the record's
    // field; a code of 0 or one that names no row leaves it empty and raises
    // nothing. The setters replace the held object, with no query.
    BOBairro& ObBOBairro() const;
    void setObBOBairro(std::shared_ptr<BOBairro> bairro);
    BOLogradouro& ObBOLogradouro() const;
    void setObBOLogradouro(std::shared_ptr<BOLogradouro> logradouro);
    BOBairro& ObBOBairroCob() const;
    void setObBOBairroCob(std::shared_ptr<BOBairro> bairro);
    BOLogradouro& ObBOLogradouroCob() const;
    void setObBOLogradouroCob(std::shared_ptr<BOLogradouro> logradouro);

    // Every person row, detached and read-only, in the database's order.
    db::Recordset RsTodasPessoas();

protected:
    // Unless querying or deleting: the type 0 becomes 1 in the record, and a
    // company whose registration is not "ISENTO" (trimmed, in capitals) is
    // refused with 0x8004032E when the check finds it wrong for the state.
    void antesDoVeredito(Tp_EdicaoEnum No_TipoEdicao) override;

private:
    void AtualizarBairro() const;
    void AtualizarLogradouro() const;
    void AtualizarBairroCob() const;
    void AtualizarLogradouroCob() const;

    std::shared_ptr<BOBairro> m_bairro;
    std::shared_ptr<BOLogradouro> m_logradouro;
    std::shared_ptr<BOBairro> m_bairroCob;
    std::shared_ptr<BOLogradouro> m_logradouroCob;
};

#pragma once

#include "BO.h"
#include "DALNotaEntrada.h"
#include "VONotaEntrada.h"

#include <memory>

class BOFornecedor;

// A purchase invoice, read here: its header by either of its keys, its
// supplier, and whether the fuel book already covers its delivery. It
// writes nothing: the family's write members are closed to its callers
// until the invoice's own checks of a concluded invoice stand beside them.
class BONotaEntrada : public BO<VONotaEntrada, DALNotaEntrada> {
public:
    BONotaEntrada();
    ~BONotaEntrada() override;

    // Also hands the system object to the supplier.
    void setObBOSistema(BOSistema* sistema) override;

    // The supplier of the record's Cd_Fornecedor in the user company, read
    // again only when it holds another one; a code naming no supplier leaves
    // it empty.
    BOFornecedor& ObBOFornecedor() const;
    void setObBOFornecedor(std::shared_ptr<BOFornecedor> fornecedor);

    // True when an item of the invoice as stored is of a pump product and
    // its delivery is on or before the user company's last fuel-book page.
    bool VerificarSeENotaDeCombustivelESeFoiFeitoLmc();
    // The same question asked by an invoice's dependant (an item, a
    // discharge) of the invoice of its keys, read on its own under the
    // bracket "<classe>.VerificarSeENotaDeCombustivelESeFoiFeitoLmc"; an
    // invoice that cannot be read answers false.
    static bool coberturaDoLmc(BOSistema* sistema, const char* classe, int32_t Cd_PessoaUsuaria, int32_t No_Entrada);

protected:
    // The fields that identify the invoice; a record with its entry number
    // needs no supplier, type or number.
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    using BOBase::Alterar;
    using BOBase::Excluir;
    using BOBase::Incluir;
    using BOBase::Salvar;

    bool temItemDeBomba();
    bool entregueAteOUltimoLmc();

    mutable std::shared_ptr<BOFornecedor> m_fornecedor;
};

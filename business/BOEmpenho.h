#pragma once

#include "BO.h"
#include "DALEmpenho.h"
#include "VOEmpenho.h"

#include <memory>

class BOCliente;
namespace db {
class Recordset;
}

// A customer's commitment: its total is the sum of its stored items,
// worked out again by every validation, so a total the caller typed is
// never stored. The caller owns the transaction over header and items.
class BOEmpenho : public BO<VOEmpenho, DALEmpenho> {
public:
    BOEmpenho();
    ~BOEmpenho() override;

    void setObBOSistema(BOSistema* sistema) override;
    // A new customer object on every read, holding the commitment's
    // customer, reset when there is none.
    std::shared_ptr<BOCliente> ObBOCliente();
    void setObBOCliente(std::shared_ptr<BOCliente> cliente);

    // The total of the stored items, each rounded to cents; writes nothing.
    void CalcularValores();
    // The commitment's items by number with their product's name, detached;
    // every kind of query gives them all.
    db::Recordset rsItens(TipoConsultaItensEnum Tp_Consulta = TodosItens);
    // Coupons are not kept for commitments: always an empty record set.
    db::Recordset ConsultarCupons();

protected:
    void regrasQueGravam(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) override;
    // A header refused for its company alone is inserted under the user
    // company.
    bool levaAInclusao(int32_t numero) const override;

private:
    void AtualizarCliente();

    std::shared_ptr<BOCliente> m_cliente;
};

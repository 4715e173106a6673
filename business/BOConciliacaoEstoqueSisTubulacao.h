#pragma once

#include "BO.h"
#include "DALConciliacaoEstoqueSisTubulacao.h"
#include "VOConciliacaoEstoqueSisTubulacao.h"

#include <memory>

class BOSisTubulacao;

// The outcome of a reconciliation for one pipe system at one moment: its
// measured stock minus its booked stock.
class BOConciliacaoEstoqueSisTubulacao
    : public BO<VOConciliacaoEstoqueSisTubulacao, DALConciliacaoEstoqueSisTubulacao> {
public:
    BOConciliacaoEstoqueSisTubulacao();
    ~BOConciliacaoEstoqueSisTubulacao() override;

    // Also hands the system object to the pipe system.
    void setObBOSistema(BOSistema* sistema) override;

    // The record's pipe system in the user company, read only when the object
    // holds another; one that names no row leaves it empty.
    BOSisTubulacao& ObBOSisTubulacao() const;
    void setObBOSisTubulacao(std::shared_ptr<BOSisTubulacao> sisTubulacao);

    // Reads the row of the key, the moment matched to the second, in a
    // connection bracket of its own.
    VOConciliacaoEstoqueSisTubulacao& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false);

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void AtualizarSisTubulacao() const;

    std::shared_ptr<BOSisTubulacao> m_sisTubulacao;
};

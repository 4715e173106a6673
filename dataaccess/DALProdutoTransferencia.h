#pragma once

#include "DAL.h"
#include "VOProdutoTransferencia.h"

#include <optional>

// The packaging-transfer rules of each user company: one unit of the source
// product (Baixa) yields Qt_FatorMultiplicacao units of the target (Entrada).
// The whole key comes from the caller.
class DALProdutoTransferencia : public DAL<VOProdutoTransferencia> {
public:
    DALProdutoTransferencia();

    // By the whole key; else the company's automatic rule of the target when
    // the record's flag is set; else any rule of the target. Without company
    // or target, 0x80040201.
    VOProdutoTransferencia& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false) override;
    // The same look-up; the record is never touched.
    bool Existe() override;
    // The company's rules of the source product; with any, the first is
    // copied into the record. 0 without company or source, and no query.
    int32_t QuantidadeProdutoTransferencia();
    // Clears the automatic flag of the company's rules that share the
    // record's source or its target.
    void LimparTransferenciaAutomaticaProduto();

protected:
    QString origemDaInclusao() const override;

private:
    std::optional<QStringList> condicoesDaBusca() const;
};

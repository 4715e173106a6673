#pragma once

class ImpressoraFiscal;

// The type-60 records of the fiscal day, read from the printer's return file
// and stored; the day opening of a driver runs both before anything else.
class GeradorRegistro60 {
public:
    virtual ~GeradorRegistro60() = default;
    virtual void GeraRegistro60Mestre(ImpressoraFiscal& impressora) = 0;
    virtual void GeraRegistro60Analitico(ImpressoraFiscal& impressora) = 0;
};

#pragma once

#include "BO.h"
#include "DALEstoqueSisTubulacao.h"
#include "VOEstoqueSisTubulacao.h"

// The stock of one pipe system of the user company on one day, and the
// computation of a day's rows for every pipe system sold at the pumps.
class BOEstoqueSisTubulacao : public BO<VOEstoqueSisTubulacao, DALEstoqueSisTubulacao> {
public:
    BOEstoqueSisTubulacao() : BO("BOEstoqueSisTubulacao") {}

    // For the record's company and Dt_Estoque (and its Fl_CalcFecDiario as
    // set), each pipe system's row from the previous day's row and the day's
    // movements, in order of pipe-system code, saved as it is made; inside a
    // closing every stock is whole litres. A pipe system without the
    // previous day's row stops it with 0x80040202.
    bool CalcularESalvarEstoqueTodosSistemasDeTubulacao(bool Ic_DentroDeConclusaoDeFecDiario);

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    std::vector<uint8_t> sistemasEmOrdem();
    void calcularDia(uint8_t Cd_SisTubulacao, bool Ic_DentroDeConclusaoDeFecDiario);
};

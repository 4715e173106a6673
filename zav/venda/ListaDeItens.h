#pragma once

#include <QString>

class BOCupomFiscal;
class Currency;
class FlexGrid;
class VOSistema;

// The sale screen's item grid: a heading row, one row per item of the open
// coupon and a blank row that always closes the list. It keeps no data of
// its own: a row is added right after an item is sold, or the whole list is
// read again from the coupon's item rows.
class ListaDeItens {
public:
    explicit ListaDeItens(FlexGrid& grade);

    void ConfigurarMSHLstItens();
    void LimparMSHLstItens();
    // The row of an item just sold, or, when no item is given (no name,
    // quantity or price), the list read again from the database. The row
    // shows the item as the printer charged it and as it is stored: a
    // service's quantity the printer rounded, or a quantity it adjusted to
    // its price, and their total, so that the row equals the one read back.
    void AtualizarMSHLstItens(BOCupomFiscal& cupom, VOSistema& sistema, const QString& Nm_Produto, double Qt_Unidade,
                              const Currency& Vl_UnitVenda, int32_t No_Item, const QString& Cd_Unidade,
                              int32_t Cd_Produto, const Currency& Vl_UnitTabela);
    void CarregarMSHLstItens(BOCupomFiscal& cupom, VOSistema& sistema);

private:
    void inserir(int32_t No_Item, int32_t Cd_Produto, const QString& Nm_Produto, const QString& Cd_Unidade,
                 double Qt_Unidade, double Vl_UnitTabela);

    FlexGrid& m_grade;
};

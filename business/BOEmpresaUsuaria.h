#pragma once

#include "BO.h"
#include "DALEmpresaUsuaria.h"
#include "VOEmpresaUsuaria.h"

class Andamento;
class BOProduto;
class QDateTime;

// The user company: the station whose data the database holds, with the
// operating settings of the whole station. Every program reads its row at
// start and writes it back whole (Consultar, then Alterar): the last writer
// wins.
class BOEmpresaUsuaria : public BO<VOEmpresaUsuaria, DALEmpresaUsuaria> {
public:
    BOEmpresaUsuaria();

    // The automatic credit block, when the company has it switched on
    // (Fl_BloqAutCredito 1); false, and nothing done, otherwise. The caller
    // holds the connection.
    bool RotinaDiaria();

    // The back office's daily-routine tick: while the last routine's day is
    // before today (the clock's), re-reads the row and runs RotinaDiaria;
    // only when it ran is today stamped and the row written back. True when
    // it stamped.
    bool ExecutarRotinaDiariaPendente();

    // Lays the period's pump sales out day by day (one month) on the first
    // three worksheets of the workbook at the path, or of a new one when no
    // file is there, and leaves it open in the spreadsheet application; the
    // file itself is neither written nor created. The result is always false.
    bool GerarArquivoExcelVendaCombustivel(const QString& Ds_CaminhoArquivoExcel, const QDateTime& Dt_Inicial,
                                           const QDateTime& Dt_Final);
    // Turns every non-zero amount of the workbook's first worksheet into an
    // item of the expense No_Despesa (see ImportacaoDeDespesas), numbered from
    // No_ItemDespesa on; all items or none. ObAndamento may be null.
    void ImportarDespesasDeArquivoExcel(Andamento* ObAndamento, const QString& Ds_pathArquivoExcel,
                                        int16_t No_Despesa, int16_t& No_ItemDespesa);

    // One automatic packaging transfer into the product, enough packs of the
    // source of its automatic rule to cover Qt_UnidadeVenda beyond the stock
    // its record holds, with one pack over; the write-off may leave the
    // source short. A zero date is now. False when the product has no
    // automatic rule.
    bool TransferenciaAutomaticaEmbalagem(BOProduto& ObBOProduto, double Qt_UnidadeVenda, QDateTime Dt_Transferencia);

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    bool rotinaPendente() const;
};

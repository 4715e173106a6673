#pragma once

#include "DAL.h"
#include "Recordset.h"
#include "VOLMC.h"

// The fuel movement book: one page per company, fuel and day (table LMC),
// and the day queries the page is worked out from. The page's company,
// fuel and day are those of the record. Every query answers a static set
// read in full and detached from the connection, whose rows take values in
// memory alone; none writes to the database.
class DALLmc : public DAL<VOLMC> {
public:
    DALLmc();

    // Without a key it refuses (0x80040201) and leaves the record as it is.
    bool Existe() override;

    // The company's stock-card losses, gains and their adjustments (kinds
    // 11, 14, 21, 24) of pump-sold products dated Dt_Emissao, with their
    // product row, in the order they were made: each one taken back leaves
    // its product its own averages, so every engine must take them alike.
    db::Recordset rsPerdasESobrasDoCardex(const QDateTime& Dt_Emissao);
    // The pump-sold products of every company, by company and code.
    db::Recordset rsCombustiveis();
    // The fuel's unloadings whose invoice was delivered on the day, with the
    // invoice's number and issue date, by delivery, invoice number and tank.
    db::Recordset rsCompras();
    // SomaDeQt_Unidade: the fuel's purchases on the day's stock card.
    db::Recordset rsComprasNoCardex();
    // Cd_Bomba, Cd_Produto of the fuel's nozzles with a dispensing on the day.
    db::Recordset rsBicosComVendaNoDia();
    // No_EncerranteFechamento, Qt_Litros of the nozzle's dispensings of the
    // day, the latest last.
    db::Recordset rsVendaDoBicoNoDia(uint8_t Cd_Bomba);
    // No_Tanque of the tanks of the nozzle's pipe system, ascending.
    db::Recordset rsTanquesLigadosAoBico(uint8_t Cd_Bomba);
    // The pipe system's tanks, by number.
    db::Recordset rsTanquesLigadosAoSistemaDeTubulacao(uint8_t Cd_SisTubulacao);
    // SomaQt_Litros: the nozzle's calibrations of the day.
    db::Recordset rsSomaDasAfericoesDoBicoNoDia(uint8_t Cd_Bomba);
    // SomaQt_Litros: the nozzle's sales of the day.
    db::Recordset rsSomaDasVendasDoBicoNoDia(uint8_t Cd_Bomba);
    // SomaDeVl_Venda: the value of the fuel's dispensings of the day.
    db::Recordset rsSomaDosValoresVendidosDoProdutoNoDiaEmMoeda();
    // Vl_Preco: each unit price of the fuel's dispensings of the day.
    db::Recordset rsPrecosCombustivel();
    // SomaDeVl_Venda: the value of the fuel's dispensings from the first of
    // the day's month to the day.
    db::Recordset rsSomaDosValoresVendidosDoProdutoNoMesEmMoeda();
    // The fuel's pipe systems.
    db::Recordset rsSistemasDeTubulacaoDoProduto();
    // The pipe system's stock row of the day.
    db::Recordset EstoqueParaSistemaDeTubulacao(uint8_t Cd_SisTubulacao);
    // Qt_Litros: with a maximum above 0 the largest strapping volume of the
    // tank below it, else the smallest above the minimum; when that finds
    // nothing and the minimum is above 0, the largest of the whole table.
    db::Recordset EstoqueParaTanque(uint8_t No_Tanque, double Qt_EstoqueMaximo, double Qt_EstoqueMinimo);
    // Qt_Litros: the tank's strapping volumes within the margin of the
    // litres, in ascending order.
    db::Recordset VolumesDaMedida(uint8_t No_Tanque, double litros, double margem);

protected:
    QString origemDaInclusao() const override;

private:
    db::Recordset consulta(const char* membro, const QString& sql);
    QString estrapeamento(uint8_t No_Tanque, const QString& litros, const QString& condicao) const;
    QString empresa() const;
    QString produto() const;
    QString dia() const;
    // Abastecimento.Dt_Termino from `inicio` to the day's last second.
    QString terminoAte(const QString& inicio) const;
    QString noDia() const;
    QString vendaDoBicoNoDia(const QString& colunas, uint8_t Cd_Bomba, const QString& mais = {}) const;
    QString valorVendidoDesde(const QString& inicio) const;
};

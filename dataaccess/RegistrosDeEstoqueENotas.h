#pragma once

#include "ConstrutorDeRegistros.h"

// The state file's records of the stock, the product codes, the invoices
// and the fuel: 74, 75 and 50 to 88, each appended to the caller's text.
class RegistrosDeEstoqueENotas : public virtual ConstrutorDeRegistros {
public:
    // ---- State file: stock and product codes ----
    // Lines of 126 characters, appended to the text and added to the count.

    // The products of the company with a positive consolidated stock on the
    // day, by code.
    bool geraRegistro74(const QDateTime& Dt_Final, QString& Ds_Resultado, int32_t& Qt_Registros74,
                        const QString& Ds_SiglaUF);
    // Every goods product (only pump products when asked) that moved in the
    // period or has stock at its end, by name.
    bool geraRegistro75(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final, QString& Ds_Resultado,
                        int32_t& Qt_Registros75, bool Ic_SomenteCombustivel = false);

    // ---- Invoices and fuel records of the state files ----
    // One day each; the lines are appended to the text and counted. Where
    // a database would leave the order open it is fixed (by rate, then
    // CFOP; items by their number), so both engines write the same bytes.

    // Issued invoices of model 1: one line per rate and CFOP of an
    // invoice's items, even without item rows; a Null CFOP is refused with
    // 0x80040661. A customer without a state takes Sg_UfEmpresaUsuaria.
    bool geraRegistro50NfEmitida(const QDateTime& Dt_Referencia, QString& Ds_Resultado, int32_t& Qt_Registros50,
                                 const QString& Sg_UfEmpresaUsuaria);
    // Received invoices: one line per effective rate and CFOP that has item
    // rows; an item without CST, or with one the table lacks, is refused.
    bool geraRegistro50NfRecebida(const QDateTime& Dt_Referencia, QString& Ds_Resultado, int32_t& Qt_Registros50,
                                  bool Ic_SomenteCombustivel = false);
    // One line per item. A received item without CFOP is written with
    // "0000" once the user closed the warning box.
    bool geraRegistro54NfRecebida(const QDateTime& Dt_Referencia, QString& Ds_Resultado, int32_t& Qt_Registros54,
                                  bool Ic_SomenteCombustivel = false);
    bool geraRegistro54NfEmitida(const QDateTime& Dt_Referencia, QString& Ds_Resultado, int32_t& Qt_Registros54);
    // Substitution totals: issued per invoice and CFOP of the items with a
    // previous base, by number then CFOP; received per invoice.
    bool geraRegistro53NfEmitida(const QDateTime& Dt_Referencia, QString& Ds_Resultado, int32_t& Qt_Registros53,
                                 const QString& Sg_UfEmpresaUsuaria);
    bool geraRegistro53NfRecebida(const QDateTime& Dt_Referencia, QString& Ds_Resultado, int32_t& Qt_Registros53,
                                  const QString& Sg_UfEmpresaUsuaria, bool Ic_SomenteCombustivel = false);
    // The company's products with their state codes, by code.
    bool geraRegistro88e(QString& Ds_Resultado, int32_t& Qt_Registros88, bool Ic_SomenteCombustivel = false);
    // Each product's last stock-card row up to the day; a negative stock is
    // "-" and twelve digits, so the line keeps its 114 characters.
    bool geraRegistro88q(const QDateTime& Dt_Final, QString& Ds_Resultado, int32_t& Qt_Registros88,
                         bool Ic_SomenteCombustivel = false);
    // Received invoices with a carrier; a missing second plate is blanks.
    bool geraRegistro88t(const QDateTime& Dt_Referencia, QString& Ds_Resultado, int32_t& Qt_Registros88,
                         bool Ic_SomenteCombustivel = false);
    bool geraRegistro88cNfRecebida(const QDateTime& Dt_Referencia, QString& Ds_Resultado, int32_t& Qt_Registros88,
                                   bool Ic_SomenteCombustivel = false);
    bool geraRegistro88cNfEmitida(const QDateTime& Dt_Referencia, QString& Ds_Resultado, int32_t& Qt_Registros88);
    // One line per rate and CFOP of an invoice's items; the rate is not
    // written, so two rates under one CFOP give two equal lines.
    bool geraRegistro88dNfRecebida(const QDateTime& Dt_Referencia, QString& Ds_Resultado, int32_t& Qt_Registros88,
                                   bool Ic_SomenteCombustivel = false);
    bool geraRegistro88dNfEmitida(const QDateTime& Dt_Referencia, QString& Ds_Resultado, int32_t& Qt_Registros88);

private:
    // Whether the product moved in the period, on coupons or invoices, or
    // has stock at its end.
    bool movimentadoOuEmEstoque(const char* membro, const QString& codigo, const QDateTime& Dt_Inicial,
                                const QDateTime& Dt_Final);
    // The received invoice's items, joined to their products by company.
    QString itensRecebidos(const db::Recordset& nota, const QString& empresa, bool Ic_SomenteCombustivel) const;
    // A builder over each invoice's own rows (its items, from the query
    // `itensDaNota` writes for it), numbered from 1 per invoice by `linha`.
    using PorItem = std::function<void(const db::Recordset& nota, const db::Recordset& itens, int16_t& item,
                                       Linhas& linhas)>;
    bool porItem(const char* membro, QString& Ds_Resultado, int32_t& contagem, const std::function<QString()>& notas,
                 const std::function<QString(const db::Recordset&)>& itensDaNota, const PorItem& linha);
    static PorLinha linhas53(const char* membro, bool emitida, const QString& Sg_UfEmpresaUsuaria);
    bool gera50(const char* membro, const QDateTime& dia, QString& Ds_Resultado, int32_t& Qt_Registros50,
                bool emitidas, const QString& Sg_UfEmpresaUsuaria, bool Ic_SomenteCombustivel);
    bool gera88d(const char* membro, const QDateTime& dia, QString& Ds_Resultado, int32_t& Qt_Registros88,
                 bool emitidas, bool Ic_SomenteCombustivel);
};

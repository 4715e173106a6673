#pragma once

#include "ConstrutorDeRegistros.h"

class VOECF;

// The records of the fiscal printers and of their program: the PAF-ECF
// product and stock files, its printer movement file (R01 to R07, each
// replacing the caller's text) and the state file's printer days (type 60,
// appended to it).
class RegistrosDoECF : public virtual ConstrutorDeRegistros {
public:
    // ---- PAF-ECF products and stock ----
    // The head of the product file and of the stock file: the company.
    // Replace the text.
    bool geraRegistroP1(QString& Ds_Resultado, const QString& Cd_CgcCpf, const QString& Cd_IEstRg,
                        const QString& Cd_IMunicipal, const QString& Nm_Pessoa);
    bool geraRegistroE01(QString& Ds_Resultado, const QString& Cd_CgcCpf, const QString& Cd_IEstRg,
                         const QString& Cd_IMunicipal, const QString& Nm_Pessoa);
    // One line per product of the company, inactive ones too, by code,
    // appended to the text; the count is set to the lines appended.
    bool geraRegistroP2(QString& Ds_Resultado, int32_t& Qt_Registros, const QString& Cd_CgcCpf);
    // One line per product with its consolidated stock of the day: a product
    // without any consolidated stock with none, one whose stock that day is
    // zero or below, or kept only on other days, not at all.
    bool geraRegistroE02(QString& Ds_Resultado, int32_t& Qt_Registros, const QString& Cd_CgcCpf,
                         const QDateTime& Dt_Referencia);
    // The tails with the number of detail lines. Replace the text.
    bool geraRegistroP9(QString& Ds_Resultado, int32_t Qt_RegistrosP2, const QString& Cd_CgcCpf,
                        const QString& Cd_IEstRg);
    bool geraRegistroE09(QString& Ds_Resultado, int32_t Qt_RegistrosE2, const QString& Cd_CgcCpf,
                         const QString& Cd_IEstRg);

    // ---- PAF-ECF printer movement ----
    // The head of one printer's movement over a period: the printer, the
    // company, the program's developer and the period.
    bool geraRegistroR01(QString& Ds_Resultado, const QDateTime& Dt_Inicio, const QDateTime& Dt_Final,
                         const QString& No_SerieFabricacao, const QString& Ds_LetraIndicativaMemoriaAdicional,
                         const QString& Ds_TipoECF, const QString& Ds_MarcaECF, const QString& Ds_ModeloECF,
                         const QString& Ds_VersaoSoftwareBasicoECF, const QDateTime& Dt_InstalacaoSoftwareECF,
                         uint8_t No_CheckOut, const QString& No_CnpjEmpresaUsuariaECF,
                         const QString& Cd_IEstadualEmpresaUsuariaECF);
    // One line per reduction Z of the printer in the period (whole days),
    // those with their type-60 master row, by day; the day's gross sale is
    // the final grand total less that of the printer's latest earlier
    // reduction. Replaces the text. No reduction, or a negative gross sale,
    // is refused (the text then kept as it was).
    bool geraRegistroR02(QString& Ds_Resultado, uint8_t No_Impressora, const QDateTime& Dt_Inicio,
                         const QDateTime& Dt_Final, const QString& No_SerieFabricacao,
                         const QString& Ds_LetraIndicativaMemoriaAdicional, const QString& Ds_ModeloECF,
                         bool Ic_PermiteDescontoISS, int32_t& Qt_RegistrosR02);

    // The partial totalizers of each reduction Z of the printer in the
    // period: one line per tax slot with a rate, then the thirteen fixed
    // ones; one count per reduction. Replaces the text; none is no failure.
    bool geraRegistroR03(QString& Ds_Resultado, uint8_t No_Impressora, const QDateTime& Dt_Inicio,
                         const QDateTime& Dt_Final, const QString& No_SerieFabricacao,
                         const QString& Ds_LetraIndicativaMemoriaAdicional, const QString& Ds_ModeloECF,
                         int32_t& Qt_RegistrosR03);

    // One line per coupon of the printer whose movement day lies in the
    // period, cancelled ones included, by number. Replaces the text.
    bool geraRegistroR04(QString& Ds_Resultado, uint8_t No_Impressora, const QDateTime& Dt_Inicio,
                         const QDateTime& Dt_Final, const QString& No_SerieFabricacao,
                         const QString& Ds_LetraIndicativaMemoriaAdicional, const QString& Ds_ModeloECF,
                         int32_t No_OrdemUsuario, int32_t& Qt_RegistrosR04);
    // One line per item of those coupons that were not cancelled, by coupon
    // and item; each item names the printer's totalizer that holds it.
    bool geraRegistroR05(QString& Ds_Resultado, const VOECF& ObVOEcf, uint8_t No_Impressora,
                         const QDateTime& Dt_Inicio, const QDateTime& Dt_Final, const QString& No_SerieFabricacao,
                         const QString& Ds_LetraIndicativaMemoriaAdicional, const QString& Ds_ModeloECF,
                         int32_t No_OrdemUsuario, int32_t& Qt_RegistrosR05);

    // One line per document the printer logged on a day of the period
    // (non-fiscal vouchers, credit/debit vouchers, management reports), by
    // day and number. Replaces the text.
    bool geraRegistroR06(QString& Ds_Resultado, const VOECF& ObVOEcf, uint8_t No_Impressora,
                         const QDateTime& Dt_Inicio, const QDateTime& Dt_Final, const QString& No_SerieFabricacao,
                         const QString& Ds_LetraIndicativaMemoriaAdicional, const QString& Ds_ModeloECF,
                         int32_t No_OrdemUsuario, int32_t& Qt_RegistrosR06);
    // One line per means of payment: each receipt of the printer's coupons
    // issued in the period (the change given back, a negative receipt, is no
    // means of payment and is left out), and each logged document as cash.
    // Replaces the text.
    bool geraRegistroR07(QString& Ds_Resultado, const VOECF& ObVOEcf, uint8_t No_Impressora,
                         const QDateTime& Dt_Inicio, const QDateTime& Dt_Final, const QString& No_SerieFabricacao,
                         const QString& Ds_LetraIndicativaMemoriaAdicional, const QString& Ds_ModeloECF,
                         int32_t No_OrdemUsuario, int32_t& Qt_RegistrosR07);

    // ---- State file: printer days and coupon products ----
    // Lines of 126 characters, appended to the text and added to the count.
    // Every order is fixed, so both engines write the same bytes.

    // The printer days of the period: every movement day on which a printer
    // with its ECF row issued coupons with items (Dt_Movimento, No_Serie,
    // No_Impressora), by printer, then day. Detached; the caller closes it.
    db::Recordset rsRegistro60CF(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    // The day's summary maps of the printer (60M) and their totalizers above
    // zero (60A), maps of one day by their reduction counter.
    bool geraRegistro60_CF_M(const QDateTime& Dt_Emissao, uint8_t No_Impressora, QString& Ds_Resultado,
                             int32_t& Qt_Registros60M);
    bool geraRegistro60_CF_A(const QDateTime& Dt_Emissao, uint8_t No_Impressora, QString& Ds_Resultado,
                             int32_t& Qt_Registros60A);
    // One line per goods product and tax code sold on the printer's coupons
    // of the movement day, each with that code's items only.
    bool geraRegistro60_CF_D(const QDateTime& Dt_Emissao, uint8_t No_Impressora, QString& Ds_Resultado,
                             int32_t& Qt_Registros60D);
    // One line per goods item of those coupons, by coupon and item.
    bool geraRegistro60_CF_I(const QDateTime& Dt_Emissao, uint8_t No_Impressora, QString& Ds_Resultado,
                             int32_t& Qt_Registros60I);
    // One line per goods product sold on coupons moved in the period. The
    // count starts again from 0.
    bool geraRegistro60_CF_R(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final, QString& Ds_Resultado,
                             int32_t& Qt_Registros60R);

private:
    bool cabeca(const char* membro, const char* registro, QString& Ds_Resultado, const QString& Cd_CgcCpf,
                const QString& Cd_IEstRg, const QString& Cd_IMunicipal, const QString& Nm_Pessoa);
    bool cauda(const char* membro, const char* registro, QString& Ds_Resultado, int32_t Qt_Registros,
               const QString& Cd_CgcCpf, const QString& Cd_IEstRg);
    // One line per product of the query, begun with its code, name and unit
    // and ended by `resto`; the count is set to the lines once all are
    // written.
    bool porProduto(const char* membro, const char* registro, QString& Ds_Resultado, int32_t& Qt_Registros,
                    const QString& Cd_CgcCpf, const std::function<QString()>& consulta,
                    const std::function<void(LinhaDeRegistro&, const db::Recordset&)>& resto);
    // The printer's partial totalizer of a rate: its first slot of the kind
    // (1 goods, ICMS; 2 services, ISS) with that rate, 00 when none.
    static QString ObterCodigoTotalizador(const VOECF& ObVOEcf, int32_t tipo, const Currency& Pc_Icms,
                                          const Currency& Pc_Iss);
    static QString codigoDoTotalizador(const db::Recordset& rs, const VOECF& ObVOEcf);
    // Record type, serial, letter and model, as R02 to R07 begin.
    static LinhaDeRegistro inicioDaImpressora(const char* membro, const QString& registro,
                                              const QString& No_SerieFabricacao,
                                              const QString& Ds_LetraIndicativaMemoriaAdicional,
                                              const QString& Ds_ModeloECF);
    // The rows of the company's printer (table alias `alias`) whose day
    // column lies in the period.
    QString daImpressoraNoPeriodo(const QString& alias, uint8_t No_Impressora, const QDateTime& Dt_Inicio,
                                  const QDateTime& Dt_Final, const char* dia = "Dt_Movimento") const;
    // The maps of the printer's day, with the printer's serial.
    db::Recordset mapasDoDia(const char* membro, const QDateTime& Dt_Emissao, uint8_t No_Impressora);
    // The day's goods lines of one product and tax code, first item first.
    db::Recordset itensDoProdutoNoDia(const char* membro, const QDateTime& Dt_Emissao, const db::Recordset& grupo);
};

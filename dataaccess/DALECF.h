#pragma once

#include "DAL.h"
#include "VOECF.h"

class Currency;
class ListaDeCodigos;
class QDateTime;

// The fiscal printers of a user company, keyed by company and printer
// number, and the printer's own questions to the database: its issued-
// document log, its grand total, its fuel volume and last movement day, its
// type-60 rows, its receipts of a period and the identification of a
// printer model.
//
// The queries act on the printer of the held record (company and number,
// set by the caller, not tested) on the connection the caller opened; their
// record sets are detached from it unless a member says otherwise.
class DALECF : public DAL<VOECF> {
public:
    DALECF();

    // Empties the list, then, when the printers the caller's condition keeps
    // (a WHERE clause or nothing) have rows: an empty entry with code 0 and
    // "ECF:<number, 3 digits>-SERIE:<deciphered serial>" for each printer with
    // an enciphered serial, by printer number, carrying that number. Opens
    // its own bracket.
    void CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao = {});

    // Logs one document the printer issued; a second log of the same day and
    // operation counter is refused by the key. Opens its own bracket.
    void IncluirLogDocumentoEmitidoECF(const QDateTime& Dt_Emissao, int32_t No_COO, int32_t No_ContadorGNF,
                                       int32_t No_ContadorGRG, int32_t No_ContadorCDC,
                                       const QString& Ds_TipoDocumento, const QDateTime& Dt_Inicio,
                                       const QDateTime& Dt_Fim, bool Ic_Sangria, bool Ic_Suprimento,
                                       const Currency& Vl_Documento);
    // Stores the grand total enciphered as the record reads it back; a
    // printer without a row is changed nowhere. Opens its own bracket.
    void AtualizarValorGT(const Currency& Vl_GTotal);
    // The highest grand total recorded on the printer's coupons, 0 without any.
    Currency ObterGTotalDeCupons();
    // When the point of sale last ran the printer's day opening; the zero
    // date when it never did (or the printer has no row).
    QDateTime Dt_UltimaAberturaDia();
    // Stores that moment; a printer without a row is changed nowhere. Opens
    // its own bracket.
    void GravarAberturaDoDia(const QDateTime& momento);

    // Per fuel name and pump, the quantity sold on the printer's coupons of
    // that movement day, whatever their state.
    db::Recordset Rs_VolumeCombustiveisVendidos(const QDateTime& Dt_Emissao);
    // The latest movement day of the printer's coupons; the empty date when
    // it has none.
    QDateTime DataUltimoMovimento();
    db::Recordset Rs_Registro60Analitico(const QDateTime& Dt_Movimento);
    db::Recordset Rs_Registro60Mestre(const QDateTime& Dt_Movimento);
    // Per receipt type name: what paid the printer's coupons from the start
    // of Dt_Inicial to the start of Dt_Final (fiscal), and the company's
    // cash supplies posted in that span at any printer (non-fiscal).
    db::Recordset rsRecebimentosPorPeriodo(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    // The identification rows of a printer model, for every company; the
    // texts are compared trimmed, the version without its special characters.
    db::Recordset rsIdentificacaoECF(const QString& Ds_TipoECF, const QString& Ds_MarcaECF,
                                     const QString& Ds_ModeloECF, const QString& Ds_VersaoSoftwareBasicoECF);

private:
    // "WHERE  Cd_PessoaUsuaria = <company>\r       And No_Impressora = <printer>\r"
    QString condicaoDaImpressora() const;
    db::Recordset registro60(const char* membro, const QString& tabela, const QDateTime& Dt_Movimento);
};

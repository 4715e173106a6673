#pragma once

#include "DAL.h"
#include "TabelaDePreparo.h"
#include "VOCaixa.h"

#include <optional>

class ListaDeCodigos;

// The cashier shifts of a user company; the shift code is generated.
// Excluir and Alterar find a shift by company, cashier, sequence number and
// opening date when all four are set, else by its code; Consultar and Existe
// take that first way as soon as cashier and sequence number are set.
class DALCaixa : public DAL<VOCaixa> {
public:
    DALCaixa();

    // Without cashier and sequence number or a code: 0x80040201.
    bool Existe() override;
    // The cashier's open shift opened latest up to today (the highest
    // sequence number of that day); none: 0x80040202, the record untouched.
    VOCaixa& ConsultarUltimoCaixa();
    // The highest sequence number of the cashier's shifts opened today, of
    // any situation; 0 when none.
    int32_t ConsultarUltimoSequencial(int32_t Cd_PessoaUsuaria, int32_t Cd_Funcionario);
    // Whether the shift took over any pump.
    bool ExisteRespBomba();
    // The stored situation of the shift of the record's company and code,
    // its row held until the running transaction ends, so that two stations
    // changing the shift take turns; none without the row.
    std::optional<Cd_SituacaoEnum> SituacaoGuardada();

    // The shifts the condition (a WHERE clause of the caller's, or empty)
    // keeps, by sequence number, shown as "01 - dd/mm/yyyy hh:mm:ss".
    void CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao = {});
    // The same shifts by cashier name, shown as "<name>-SEQ:<number>" with
    // the number whole.
    void CarregarComboBox2(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao = {});

    // Recomputes the shift's totals into the record from the tables (the row
    // is not written), after deleting the shift's sale receipts that pay no
    // coupon. Runs on the caller's connection.
    void CalcularCaixa();

    // Snapshots detached from the connection, readable after it closes.
    // The shift's live coupons of sales settled at once (20 to 29) with a
    // total whose receipts, through their links from any shift, do not add
    // up to it (SomaVl_Recebimento, Null without any); the text is the
    // caller's and stays as it is.
    db::Recordset Rs_RecebimentosETroco(QString& Ds_Resultado);
    // The shift's live coupons in issue order.
    db::Recordset Rs_CuponsFiscais();
    // Per nozzle with fuellings and a product: the litres it ever sold and
    // its last totaliser readings.
    db::Recordset Rs_VolumeCombustiveisVendidos();
    // One shift's rows in another database (a point of sale's own), read on
    // a connection of their own to `strConexao` and detached from it: every
    // coupon of the shift, deleted ones too, and the rows its coupons and
    // items name, one row per naming coupon, item or link.
    db::Recordset rsAbastecimento(const QString& strConexao);
    db::Recordset rsPessoa(const QString& strConexao);
    // The customer's columns, then its person's.
    db::Recordset rsCliente(const QString& strConexao);
    db::Recordset rsVeiculo(const QString& strConexao);
    db::Recordset rsCardex(const QString& strConexao);
    db::Recordset rsCupomFiscal(const QString& strConexao);
    db::Recordset rsItemCupomFiscal(const QString& strConexao);
    // Only receipts linked to a coupon of the shift.
    db::Recordset rsRecebimento(const QString& strConexao);
    db::Recordset rsRecebimentoCupom(const QString& strConexao);

    // Replaces the system record's lines of the cash summary work table
    // (TempRelCaixa14, a TabelaDePreparo) with the shift's: the result,
    // debit and credit lines from the record's totals and the tables, and the
    // detail groups behind them, in one transaction (the caller's when one
    // runs). Lines another system record prepares at the same time stay.
    void GerarDadosParaResumoDeCaixa();

    // The shift's receipts of the cash type (5), of any company.
    Currency ValorRecebimentosEmDinheiro();
    // The shift's divergences of type 2, other cash receipts.
    Currency ValorOutrosRecebimentosEmDinheiro();

protected:
    db::Recordset abrirPelaChave(const QString& tabela, const QStringList& chave, const QString& fim) const override;

private:
    // The cashier's shifts the day's condition keeps, in opening order.
    db::Recordset turnosDoFuncionario(int32_t empresa, int32_t funcionario, const QString& condicaoDoDia);
    void VerificarEExcluirRecebimentoSemCupomCorrespondente();
    void CalcularVendas();
    // The shift's coupons joined as `juncoes` says, read from the other
    // database under the member's name.
    db::Recordset linhasDoTurno(const char* membro, const QString& strConexao, const QString& selecao,
                                const QString& juncoes);
    // Lines of the summary: each line's number (an expression over the
    // row), heading (labels, code and title), item and values, from
    // `origem` (a FROM clause onwards).
    TabelaDePreparo::Selecao linhasDoResumo(const QString& numero, const QString& cabecalho, const QString& cdItem,
                                            const QString& nmItem, const QString& valores,
                                            const QString& origem) const;
    // The lines of one group, numbered after `ordem` * 100000 in the order
    // `ordenacao` gives.
    TabelaDePreparo::Selecao linhasDoGrupo(int ordem, const QStringList& grupo, const QString& cdItem,
                                           const QString& nmItem, const QString& valores, const QString& origem,
                                           const QString& ordenacao = {}) const;
    TabelaDePreparo::Selecao totaisDoResumo() const;
    // The WITH clause of the shift's items (ItensDoTurno).
    QString itensDoTurno() const;
    // One statement writing the selections' lines.
    void inserirNoResumo(const QList<TabelaDePreparo::Selecao>& selecoes, const QString& com = {});
    // The sum a statement's first column gives; 0 for no row or Null.
    Currency somar(const char* membro, const QString& sql);
};

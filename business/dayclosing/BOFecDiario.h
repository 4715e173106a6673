#pragma once

#include "BO.h"
#include "DALFecDiario.h"
#include "VOFecDiario.h"

#include <functional>

class BOLmc;
class QDateTime;

// The day closing: here, the stock-ledger repair of one product that the
// product object drives. The record's company is the one whose unsold
// ledger rows the rewrite removes first.
class BOFecDiario : public BO<VOFecDiario, DALFecDiario> {
public:
    BOFecDiario();

    // Removes the product's purchase and sale rows that no document points
    // to, then rewrites its ledger from the day starting from the three
    // values (which come back as carried). A failing step is run again, at
    // most three repeats in all. False when the removal reports False.
    bool AtualizaEstoqueCardex(const QDateTime& Dt_InicialDeAtualizacao, int32_t Cd_Produto, float& Qt_EstoqueAnt,
                               float& Vl_CustoMedioAnt, float& Vl_CredIcmsMedioAnt, bool Ic_AtualizarKardex = true);
    // Deletes, through the ledger object (which takes each back off the
    // stock), the rows RsCardexSemVenda lists.
    bool ExcluirCardexSemVenda(int32_t Cd_Produto, QString& Ds_Resultado);
    // The product's stock against its ledger, under a 240-second time-out
    // that is 30 seconds again afterwards.
    bool ConferirCalculoEstoque(const QDateTime& Dt_InicialDeAtualizacao, int32_t Cd_Produto, QString& Ds_Resultado,
                                int16_t Qt_Tentativas);

    // The record's day of the fuel book for its company: every page with its
    // losses and gains, stored whole or not at all. False when a page failed
    // its rules (stored all the same, its line in Ds_Resultado) or the day
    // is closed.
    bool IncluirLmc(bool Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida, QString& Ds_Resultado);
    // Withdraws that day's pages and their losses and gains, whole or not at all.
    bool ExcluirLmc(QString& Ds_Resultado);

private:
    // One transaction (a caller's is joined) over the work on a BOLmc set to
    // the record's company and day, after the company's row was read locked.
    bool diaDoLivro(const char* membro, const std::function<bool(BOLmc&)>& trabalho);
};

#pragma once

#include <QDateTime>

class Andamento;
class BOProduto;
class BOSistema;
class DALEmpresaUsuaria;

// The consolidated stock of a day for the system object's user company, in
// one of two builds. Each step runs in a connection bracket of its own
// under the member's label; no transaction: a failure leaves the rows
// written so far. The progress window is shown and left shown.
class PreparacaoEstoqueConsolidado {
public:
    PreparacaoEstoqueConsolidado(BOSistema& sistema, DALEmpresaUsuaria& dal, Andamento& ObAndamento);

    // For a day after the last closed one: every goods product starts at its
    // initial figures; each with ledger rows up to the day has its ledger
    // recomputed from the last closed day and takes its latest figures,
    // ledger rows drawn after the run began left out. With the flag, the
    // rows whose stock is 0 go at the end.
    void preparar(const QDateTime& Dt_Referencia, bool Ic_ApagaEstoqueConsolidadoIgualZero);
    // For a closed day: the figures copied from the ledger as it stands,
    // then the rows whose stock is 0 deleted.
    void prepararFechado(const QDateTime& Dt_Referencia);

private:
    int32_t limiteDoKardex(const QString& rotulo);
    void consolidarProduto(const QDateTime& Dt_Referencia, int32_t Cd_Produto, int32_t limite, int contador,
                           BOProduto& produto);
    void apagarIgualZero(const QDateTime& Dt_Referencia, const QString& rotulo);

    BOSistema& m_sistema;
    DALEmpresaUsuaria& m_dal;
    Andamento& m_andamento;
};

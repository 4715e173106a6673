#pragma once

#include "DAL.h"
#include "DALPapelDePessoa.h"
#include "VOEmpresaUsuaria.h"

class QDateTime;
namespace db {
class Recordset;
}

// The user company: its person row in Pessoa and the station's operating
// settings in EmpresaUsuaria under the same code. The caller supplies the
// code; nothing is generated.
class DALEmpresaUsuaria : public DAL<VOEmpresaUsuaria, DALPapelDePessoa> {
public:
    DALEmpresaUsuaria();

    // The person row, then the company row, each with the caller's flag.
    VOEmpresaUsuaria& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false) override;
    // Saves the person row (update, or insert when missing), then updates the
    // company row.
    void Alterar(bool Ic_Salvando = false) override;
    // Updates the company row alone.
    void AlterarEmpresaUsuaria(bool Ic_Salvando = false);
    bool temCampoSequencial() const override { return false; }
    // Whether the company of the record's own code is stored with a person
    // holding exactly the record's CPF/CNPJ.
    bool CnpjOuCpfCadastradoComoEmpresaUsuaria();
    using DALPapelDePessoa::SalvarPessoa;

    // The daily credit policy over every receivable of the database: blocks
    // (3) released customers with automatic block whose unpaid receivable's
    // block date has come, and those receivables' guarantors; then cancels (4)
    // customers with automatic cancellation whose unpaid receivable is due
    // Qt_CanCredito days ago or more. True once both passes ran; the caller
    // holds the connection.
    bool BloqueiaAutomaticamenteCreditoClienteEmAtraso();

    // Per nozzle of the company, by nozzle code: its labels, its product's
    // name, the closing totaliser of its highest-numbered delivery ended
    // before the first day (No_EncerranteInicial) and before 23:59:59 of the
    // last (No_EncerranteFinal), and the litres of its deliveries ended in the
    // period (SomaDeQt_Litros); 0 where there is none. The caller holds the
    // connection; the work tables live on it only during the call.
    db::Recordset rsEncerranteInicialFinalEVenda(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    // The company's stock-card sales (movement 20) of the period, both days
    // whole, per day and product, ordered by group name, product name and
    // code: Dt_Emissao, Cd_Produto, Nm_Produto, Nm_GrupoProduto, Qt_Unidade,
    // Vl_VendaMedio, Vl_TotalVenda, Vl_CustoMedio, Vl_TotalCusto,
    // Vl_MargemContribuicaoUnitaria, Vl_TotalMargemContribuicao; each row's
    // amount rounded to cents before the sums. Only pump-sold products with
    // Ic_SomenteCombustiveis. Detached; the caller holds the connection.
    db::Recordset rsMargemContribuicaoPorProdutoEDia(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                                     bool Ic_SomenteCombustiveis);

protected:
    QString codigoDoPapel() const override;

private:
    // The user company of the system record.
    int32_t empresaDoSistema() const;
    // The distinct debtor and guarantor pairs of the qualifying receivables.
    QString listaDeRecebiveis(const QString& condicoes) const;
    void elevarSituacao(int32_t Cd_Cliente, int situacao) const;
};

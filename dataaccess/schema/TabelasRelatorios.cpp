#include "Catalogo.h"
#include "TabelaDePreparo.h"
#include "Tabelas.h"

using namespace tipos;

// Report work tables filled before a report prints; the reports read their
// columns by position, so the order is fixed. The receivables summary holds
// the last run only, for the whole database; the others keep each
// preparer's last run apart (TabelaDePreparo).
void declararTabelasRelatorios(Catalogo& c)
{
    TabelaDePreparo::declarar(c, "TempRelPagamento1")
        .coluna("Ds_Origem", VarChar(100))
        .coluna("Cd_Pessoa", Long)
        .coluna("Nm_Pessoa", VarChar(100))
        .coluna("Dt_Pagamento", DateTime)
        .coluna("No_ContasAPagar", Long)
        .coluna("Dt_Vencimento", DateTime)
        .coluna("No_Nota", Long)
        .coluna("Id_DocumentoFornecedor", VarChar(50))
        .coluna("Vl_Pagamento", Double);

    TabelaDePreparo::declarar(c, "TempRelRecebimento4")
        .coluna("Nm_GrupoRecebimento", VarChar(40))
        .coluna("Nm_TipoRecebimento", VarChar(40))
        .coluna("Vl_SomaGrupo", Money)
        .coluna("Vl_SomaTipo", Money)
        .coluna("Vl_VendaTotal", Money)
        .coluna("Tx_ParticipacaoDaFormaNoGrupo", Money)
        .coluna("Tx_ParticipacaoDaFormaNaVenda", Money)
        .coluna("Tx_ParticipacaoDoGrupoNaVenda", Money);

    c.tabela("TempContaAReceber10")
        .coluna("No_Grupo", Long)
        .coluna("Nm_Grupo", VarChar(200))
        .coluna("No_Lancamento", Long)
        .coluna("Label1", VarChar(100))
        .coluna("Ds_Lancamento", VarChar(200))
        .coluna("Vl_Lancamento", Money);

    // Three price labels to a row.
    Tabela& etiquetas = TabelaDePreparo::declarar(c, "TempRelProduto5");
    for (int i = 1; i <= 3; ++i)
        etiquetas.coluna(QStringLiteral("Cd_Produto%1").arg(i), Long, NaoNulo)
            .coluna(QStringLiteral("Nm_Produto%1").arg(i), VarChar(40), NaoNulo)
            .coluna(QStringLiteral("Vl_Preco%1").arg(i), Double)
            .coluna(QStringLiteral("Cd_CodBarras%1").arg(i), VarChar(15));

    // The cash summary lines of a shift.
    TabelaDePreparo::declarar(c, "TempRelCaixa14")
        .coluna("Cd_Caixa", Long, NaoNulo)
        .coluna("Label1", VarChar(80))
        .coluna("Label2", VarChar(80))
        .coluna("Label3", VarChar(80))
        .coluna("Label4", VarChar(80))
        .coluna("Cd_Grupo", VarChar(5))
        .coluna("Nm_Grupo", VarChar(80))
        .coluna("Cd_Item", Long)
        .coluna("Nm_Item", VarChar(80))
        .coluna("Valor1", Money)
        .coluna("Valor2", Money)
        .coluna("Valor3", Money);

    // Figures of the company-wide queries: a condition's list price, the
    // count of nozzles with a responsibility control, the reconciliations of
    // a pipe system on a day.
    c.registrarNomes({"Vl_UnitTabela", "Qt_Bombas", "Qt_Conciliacao"});
}

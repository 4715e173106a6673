#include "ColunasDosItens.h"

#include "Tabela.h"

using namespace tipos;

void colunasDoItemDoCupom(Tabela& tabela, int larguraSitTributaria)
{
    tabela.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("No_Impressora", Byte, NaoNulo)
        .coluna("No_CupomFiscal", Long, NaoNulo)
        .coluna("Dt_Emissao", DateTime, NaoNulo)
        .coluna("No_Item", Byte, NaoNulo)
        .coluna("Cd_Produto", Long, NaoNulo)
        .coluna("Qt_Unidade", Double)
        .coluna("Vl_UnitTabela", Money)
        .coluna("Vl_UnitVenda", Money)
        .coluna("Vl_AltAut", Money)
        .coluna("Vl_AltDig", Money)
        .coluna("No_SitTributaria", VarChar(larguraSitTributaria))
        .coluna("Cd_Unidade", VarChar(2))
        .coluna("Tx_Icms", Real)
        .coluna("Tx_BaseCalculo", Real)
        .coluna("No_TribIcms", VarChar(1))
        .coluna("Cd_SisTubulacao", Byte)
        .coluna("Cd_PonVen", Long)
        .coluna("Cd_CFOP", VarChar(4))
        .coluna("Cd_CompCFOP", VarChar(2))
        .coluna("Cd_Abastecimento", Long)
        .coluna("Cd_LancamentoCardex", Long)
        .coluna("Cd_Bomba", Byte);
}

void colunasDoItemDaNota(Tabela& tabela, int larguraSitTributaria)
{
    tabela.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("No_Nota", Long, NaoNulo)
        .coluna("Cd_TipoNF", Byte, NaoNulo)
        .coluna("No_Item", Integer, NaoNulo)
        .coluna("Cd_Produto", Long, NaoNulo)
        .coluna("Qt_Unidade", Double)
        .coluna("Vl_UnitTabela", Money)
        .coluna("Vl_UnitVenda", Money)
        .coluna("Vl_AltAut", Money)
        .coluna("Vl_AltDig", Money)
        .coluna("No_SitTributaria", VarChar(larguraSitTributaria))
        .coluna("Tx_Icms", Real)
        .coluna("Fl_IssRetido", Bit)
        .coluna("Cd_Cfop", VarChar(4))
        .coluna("Cd_CompCFOP", VarChar(2))
        .coluna("Tx_BaseCalculo", Real)
        .coluna("No_TribIcms", VarChar(1))
        .coluna("Cd_SisTubulacao", Byte)
        .coluna("Cd_LancamentoCardex", Long)
        .coluna("Cd_Abastecimento", Long);
}

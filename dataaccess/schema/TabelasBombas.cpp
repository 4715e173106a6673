#include "Catalogo.h"
#include "ColunasDoRegistro.h"
#include "Tabelas.h"
#include "VOAbastecimento.h"
#include "VOAutomacaoBomba.h"
#include "VOBomba.h"
#include "VOLogLiberacaoBico.h"
#include "VORespBomba.h"

using namespace tipos;

namespace {

// The texts a nozzle and its deliveries share: the nozzle's address on the
// automation box, the released vehicle and the paying cheque's CMC7.
const TiposProprios textosDoBico{{"De_EnderecoLogicoBico", VarChar(2)},
                                 {"Cd_Veiculo", VarChar(8)},
                                 {"Cd_Cmc7", VarChar(30)}};

TiposProprios com(TiposProprios tipos, const TiposProprios& mais)
{
    tipos.insert(mais);
    return tipos;
}

}  // namespace

// Pumps, nozzles, dispensings and the automation settings.
void declararTabelasBombas(Catalogo& c)
{
    // The prices the record works out (table price, sale price) are not
    // stored; the pump and nozzle labels have no property in the record.
    colunasDoRegistro(c.tabela("Bomba"), VOBomba::Tabela(),
                      com(textosDoBico, {{"De_Status", VarChar(2)}, {"Nm_ComputadorBaixaAutomatica", VarChar(30)}}),
                      {"Vl_PrecoTabela", "Vl_PrecoVenda"})
        .coluna("Ds_Bomba", VarChar(2))
        .coluna("Ds_Bico", VarChar(2))
        .chave({"Cd_PessoaUsuaria", "Cd_Bomba"})
        .indice("Bomba_01", {"Cd_PessoaUsuaria", "De_EnderecoLogicoBico"})
        .estrangeira("FK_Bomba_EmpresaUsuaria", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria")
        .retirados({"Prod_Bom"});

    // A delivery names its nozzle by the logical address, not by a key.
    colunasDoRegistro(c.tabela("Abastecimento"), VOAbastecimento::Tabela(), textosDoBico)
        .chave({"Cd_PessoaUsuaria", "Cd_Abastecimento"})
        .indice("Abastecimento_03", {"Dt_Termino", "De_EnderecoLogicoBico"})
        .indice("Abastecimento_04", {"Cd_PessoaUsuaria", "De_EnderecoLogicoBico", "Ic_Baixado"})
        .indice("Abastecimento_05", {"Cd_PessoaUsuaria", "Ic_Baixado"})
        .indice("XIE4Abastecimento", {"Cd_Cmc7"})
        .indice("XIF11Abastecimento", {"Cd_Veiculo", "Cd_PessoaUsuaria"})
        .indice("XIF123Abastecimento", {"De_EnderecoLogicoBico"})
        .indice("XIF13Abastecimento", {"Cd_Caixa"})
        .indice("XIF1Abastecimento", {"Cd_PessoaUsuaria"})
        .indice("Abastecimento_01", {"Cd_PessoaUsuaria", "De_EnderecoLogicoBico", "No_EncerranteFechamento"})
        .indice("Abastecimento_02", {"Cd_PessoaUsuaria", "Dt_Termino"})
        .indice("Abastecimento_06", {"Cd_PessoaUsuaria", "De_EnderecoLogicoBico"})
        .indice("Abastecimento_07", {"Cd_PessoaUsuaria", "Qt_Litros"})
        .indice("Abastecimento_08", {"Tp_OrigemRegistro", "Dt_Termino"})
        .indice("Abastecimento_09", {"Cd_PessoaUsuaria", "De_EnderecoLogicoBico", "Dt_Termino"})
        .indice("Abastecimento_10", {"Cd_PessoaUsuaria", "Dt_Termino"})
        .indice("Abastecimento_11", {"Cd_PessoaUsuaria", "De_EnderecoLogicoBico"})
        .indice("Abastecimento_12", {"Cd_PessoaUsuaria", "De_EnderecoLogicoBico"})
        .retirados({"EmpUsu_Abas", "Vei_Aba"});

    // A cash shift's spell at a nozzle, from take-over to hand-over.
    colunasDoRegistro(c.tabela("RespBomba"), VORespBomba::Tabela(), {})
        .chave({"Cd_PessoaUsuaria", "Cd_Caixa", "Dt_RespBomba", "Cd_Bomba"});

    // The last column came with a later version: rows stored before it read True.
    colunasDoRegistro(c.tabela("AutomacaoBomba"), VOAutomacaoBomba::Tabela(),
                      {{"Nm_ComputadorAutomacao", VarChar(30)}, {"Cd_ModeloAutomacaoBombas", Integer}},
                      {"Ic_GerarAbastecimentoDasDiferencasDeEncerrante"})
        .coluna("Ic_GerarAbastecimentoDasDiferencasDeEncerrante", Bit, NaoNulo, "1")
        .chave({"Cd_PessoaUsuaria"})
        .estrangeira("R_257", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria");

    // One row per nozzle release, numbered within the company by the general
    // sequencer.
    colunasDoRegistro(c.tabela("LogLiberacaoBico"), VOLogLiberacaoBico::Tabela(),
                      {{"Cd_Veiculo", VarChar(8)}, {"No_TipoHardware", Integer}},
                      {"Cd_Bomba", "Cd_Caixa", "Dt_Liberacao"})
        .coluna("Cd_Bomba", Byte, NaoNulo)
        .coluna("Cd_Caixa", Long, NaoNulo)
        .coluna("Dt_Liberacao", DateTime, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "No_Liberacao"})
        .indice("XIF204LogLiberacaoBico", {"Cd_PessoaUsuaria"})
        .indice("XIF205LogLiberacaoBico", {"Cd_PessoaUsuaria", "Cd_Bomba"})
        .indice("XIF206LogLiberacaoBico", {"Cd_PessoaUsuaria", "Cd_Veiculo"})
        .indice("XIF414LogLiberacaoBico", {"Cd_PessoaUsuaria", "Cd_Funcionario"})
        .estrangeira("R_280", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria")
        .estrangeira("R_281", {"Cd_PessoaUsuaria", "Cd_Bomba"}, "Bomba")
        .estrangeira("R_282", {"Cd_PessoaUsuaria", "Cd_Veiculo"}, "Veiculo")
        .estrangeira("R_284", {"Cd_PessoaUsuaria", "Cd_Funcionario"}, "Funcionario");

    // The figures of the totaliser and sales per nozzle.
    c.registrarNomes({"No_EncerranteFinal", "SomaDeQt_Litros"});
}

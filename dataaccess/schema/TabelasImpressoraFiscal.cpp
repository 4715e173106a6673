#include "Catalogo.h"
#include "ColunasDoRegistro.h"
#include "IdentificacoesDoECF.h"
#include "Tabelas.h"
#include "VOECF.h"
#include "VOECFRegistro60Analitico.h"
#include "VOECFRegistro60Mestre.h"
#include "VOReducaoZ.h"

using namespace tipos;

namespace {

// The printer's own texts; the enciphered ones are as wide as the cipher's
// output of what they hold (a grand total, a date, a firmware version).
TiposProprios tiposDoECF()
{
    TiposProprios t{{"No_Serie", VarChar(100)},
                    {"No_SerieCriptografadaBLOWFISH", VarChar(150)},
                    {"Ds_GTotalCriptografado", VarChar(100)},
                    {"Ds_DataUsuarioCriptografado", VarChar(50)},
                    {"Ds_DataSWBasicoCriptografado", VarChar(50)},
                    {"Ds_MFAdicionalCriptografado", VarChar(50)},
                    {"Ds_VersaoSoftwareBasicoCriptografado", VarChar(50)}};
    for (int slot = 1; slot <= 20; ++slot)
        t.insert(QStringLiteral("Tp_T%1").arg(slot, 2, 10, QLatin1Char('0')), Byte);
    return t;
}

const QStringList chaveDoECF{"Cd_PessoaUsuaria", "No_Impressora"};

}  // namespace

// Fiscal printers, their issued-document log and their days.
void declararTabelasImpressoraFiscal(Catalogo& c)
{
    // The grand total and the identification values are kept only
    // enciphered; the record's deciphered readings are no columns.
    colunasDoRegistro(c.tabela("ECF"), VOECF::Tabela(), tiposDoECF(),
                      {"Vl_GTotal", "Dt_Usuario", "Dt_SWBasico", "Ds_MFAdicional", "Ds_VersaoSoftwareBasico",
                       "Ic_ImprimirNomeCnpjEnderecoFinalCupom"})
        .coluna("Ic_ImprimirNomeCnpjEnderecoFinalCupom", Bit, NaoNulo, "1")
        // When the point of sale last opened the printer's day: a reduction Z
        // after it leaves the day to open at the next coupon.
        .coluna("Dt_UltimaAberturaDia", DateTime)
        .retirados({"No_SerieCriptografada"})
        .chave(chaveDoECF)
        .estrangeira("FK_ECF_EmpresaUsuaria", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria");

    // One row per document a printer issued, by its operation counter.
    c.tabela("LogDocumentoEmitidoECF")
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("No_Impressora", Byte, NaoNulo)
        .coluna("Dt_Emissao", DateTime, NaoNulo)
        .coluna("No_COO", Long, NaoNulo)
        .coluna("No_ContadorGNF", Long)
        .coluna("No_ContadorGRG", Long)
        .coluna("No_ContadorCDC", Long)
        .coluna("Ds_TipoDocumento", VarChar(3), NaoNulo)
        .coluna("Dt_Inicio", DateTime, NaoNulo)
        .coluna("Dt_Fim", DateTime, NaoNulo)
        .coluna("Ic_Sangria", Bit, NaoNulo, "0")
        .coluna("Ic_Suprimento", Bit, NaoNulo, "0")
        .coluna("Vl_Documento", Money)
        .chave({"Cd_PessoaUsuaria", "No_Impressora", "Dt_Emissao", "No_COO"})
        .estrangeira("FK_LogDocumentoEmitidoECF_ECF", chaveDoECF, "ECF");

    // The type-60 reports of a printer's day: one master row, one analytic
    // row per tax situation. The master always holds the model it was read
    // from (an empty text when the report gave none).
    colunasDoRegistro(c.tabela("ECFRegistro60Mestre"), VOECFRegistro60Mestre::Tabela(),
                      {{"No_Impressora", Byte}, {"Ds_ModeloECF", VarChar(5)}, {"Ds_Transferiu", Char(1)}})
        .naoNulas({"Ds_ModeloECF"})
        .chave({"Cd_PessoaUsuaria", "No_Impressora", "Dt_Movimento"})
        .indice("XIF268ECFRegistro60Mestre", {"Cd_PessoaUsuaria", "No_Impressora"})
        .estrangeira("FK_ECFRegistro60Mestre_ECF", chaveDoECF, "ECF")
        .retirados({"R_288"});
    colunasDoRegistro(c.tabela("ECFRegistro60Analitico"), VOECFRegistro60Analitico::Tabela(),
                      {{"No_Impressora", Byte}, {"Ds_TipoRegistro", VarChar(4)}, {"Ds_Transferiu", Char(1)}})
        .chave({"Cd_PessoaUsuaria", "No_Impressora", "Ds_TipoRegistro", "Dt_Movimento"})
        .estrangeira("FK_ECFRegistro60Analitico_Mestre", {"Cd_PessoaUsuaria", "No_Impressora", "Dt_Movimento"},
                     "ECFRegistro60Mestre")
        .retirados({"R_289"});

    // The printer's reduction Z of each movement day, with its identification.
    TiposProprios daReducao{{"No_Impressora", Byte},
                            {"Ds_ContadorEspecificoOperacoesNaoFiscais", VarChar(120)},
                            {"Ds_ContadorEspecificoRelatoriosGerenciais", VarChar(120)},
                            {"Ds_TotalizadoresParciaisNaoSujeitosAoICMS", VarChar(392)},
                            {"Ds_LetraIndicativaMemoriaAdicional", VarChar(5)},
                            {"Ds_TipoECF", VarChar(7)},
                            {"Ds_MarcaECF", VarChar(15)},
                            {"Ds_ModeloECF", VarChar(20)},
                            {"Ds_VersaoSoftwareBasicoECF", VarChar(20)},
                            {"No_CnpjEmpresaUsuariaECF", VarChar(20)},
                            {"Cd_IEstadualEmpresaUsuariaECF", VarChar(20)}};
    for (int slot = 1; slot <= 20; ++slot)
        daReducao.insert(QStringLiteral("Tp_T%1").arg(slot, 2, 10, QLatin1Char('0')), Byte);
    colunasDoRegistro(c.tabela("ReducaoZ"), VOReducaoZ::Tabela(), daReducao, {"Qt_ContReducoes", "Vl_GTotalFinal"})
        .coluna("Qt_ContReducoes", Long, NaoNulo)
        .coluna("Vl_GTotalFinal", Money, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "Dt_Movimento", "No_Impressora"})
        .retirados({"Ecf_ReducaoZ", "EmpUsu_ReducaoZ"})
        .estrangeira("FK_ReducaoZ_ECF", chaveDoECF, "ECF")
        .estrangeira("FK_ReducaoZ_EmpresaUsuaria", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria");

    // Printer types, brands, models and firmware versions with their codes,
    // for every company alike.
    IdentificacoesDoECF::linhas(c.tabela("IdentificacaoECF"))
        .coluna("Cd_MarcaECF", Long, NaoNulo)
        .coluna("Cd_Modelo", Long, NaoNulo)
        .coluna("Cd_Versao", Long, NaoNulo)
        .coluna("Ds_TipoECF", VarChar(20), NaoNulo)
        .coluna("Ds_MarcaECF", VarChar(30), NaoNulo)
        .coluna("Ds_ModeloECF", VarChar(40), NaoNulo)
        .coluna("Ds_VersaoSoftwareBasicoECF", VarChar(20), NaoNulo)
        .chave({"Cd_MarcaECF", "Cd_Modelo", "Cd_Versao"});

    // Names the printer's queries give their computed columns.
    c.registrarNomes({"UltimoVl_GTotal", "SomaDeQt_Unidade", "Vl_RecebimentoFiscal", "Vl_RecebimentoNaoFiscal"});
}

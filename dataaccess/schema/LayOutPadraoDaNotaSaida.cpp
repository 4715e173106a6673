/*
 * Supplies the starting positions for printing an invoice as initial rows: one row for the form
 * and one per field. Each method stamps the given company code on its rows, passes them to the
 * table the caller hands in and returns what linhasIniciais gives back; no state is shared between
 * them.
 */
#include "LayOutPadraoDaNotaSaida.h"

#include "Tabela.h"

namespace {

struct Campo {
    const char* nome;
    // Millimetres from the left edge of the form; topo counts from the top.
    int esquerda;
    int topo;
};

// The item-line fields store top 0: the print puts them on each item's line.
constexpr Campo Campos[] = {
    {"X", 99, 0},
    {"No_Nota1", 135, 0},
    {"No_Nota2", 159, 0},
    {"Cd_Operacao", 16, 0},
    {"Cd_Cfop", 34, 16},
    {"Nm_Pessoa", 0, 25},
    {"Cd_Pessoa", 83, 25},
    {"Cd_CgcCpf", 100, 25},
    {"Dt_Emissao", 135, 25},
    {"Nm_Logradouro", 0, 31},
    {"Nm_Bairro", 59, 31},
    {"Cd_Ep", 114, 31},
    {"Dt_Emissao2", 135, 31},
    {"Nm_Cidade", 0, 37},
    {"Cd_Telefone", 49, 37},
    {"Ds_SiglaUF", 89, 37},
    {"Cd_IEstRg", 97, 37},
    {"Hr_Emissao", 135, 37},
    {"Cd_Produto", 0, 0},
    {"Nm_Produto", 12, 0},
    {"Cd_CfopItem", 78, 0},
    {"No_SitTributaria", 86, 0},
    {"Cd_Unidade", 92, 0},
    {"Qt_Unidade", 97, 0},
    {"Vl_UnitVenda", 113, 0},
    {"Vl_TotalItem", 124, 0},
    {"Tx_Icms", 141, 0},
    {"Vl_BasCalIcms", 0, 133},
    {"Vl_Icms", 24, 133},
    {"Vl_BasCalIcmsST", 51, 133},
    {"Vl_IcmsST", 80, 133},
    {"Vl_TotProd", 106, 133},
    {"Vl_Frete", 0, 139},
    {"Vl_Seguro", 24, 139},
    {"Vl_OutrasDespesas", 51, 139},
    {"Vl_IPI", 80, 139},
    {"Vl_TotalLiquido", 106, 139},
    {"Cd_Veiculo", 11, 176},
    {"No_Km", 28, 176},
    {"Dt_Vencimento", 43, 176},
};

}  // namespace

// Paper width 8000 twips, the last item line at 111 mm, the first at 52,
// the observation line at 115 and the receipt stub with the header.
Tabela& LayOutPadraoDaNotaSaida::linhaDoFormulario(Tabela& layOut, int32_t empresa)
{
    // The values match the column names by position alone, so a new column needs its place in both
    // lists. The 0 is the paper length.
    return layOut.linhasIniciais(
        {"Cd_PessoaUsuaria", "Qt_LarguraPapel", "Qt_ComprimentoPapel", "Qt_DistanciaDoTopoUltimoItem",
         "Qt_DistanciaDoTopoPrimeiroItem", "Qt_DistanciaDoTopoLinhaObservacao", "No_LocalNFCanhoto"},
        {{empresa, 8000, 0, 111, 52, 115, 1}});
}

Tabela& LayOutPadraoDaNotaSaida::linhasDosCampos(Tabela& campos, int32_t empresa)
{
    QList<QList<Variant>> linhas;
    // Qt_Caracter is 0 for every field. Cd_Cfop, for example, becomes {empresa, "Cd_Cfop", 0, 34,
    // 16}.
    for (const Campo& c : Campos) linhas.append({empresa, QString::fromLatin1(c.nome), 0, c.esquerda, c.topo});
    return campos.linhasIniciais({"Cd_PessoaUsuaria", "Nm_Campo", "Qt_Caracter", "Qt_DistanciaEsquerdaEmMilimetro",
                                  "Qt_DistanciaTopoEmMilimetro"},
                                 linhas);
}

/*
 * Writes the rows of one printable invoice through the caller's runner and points the invoice
 * printer settings at the PDF queue. Company 1 must already exist, since its row is only updated
 * here.
 */
#include "NotaParaImprimir.h"

#include "FilaEmPdf.h"
#include "VOSistema.h"

namespace teste {

// The codes are fixed, so a second call on the same database would insert the same rows again.
void NotaParaImprimir::gravar(const std::function<void(const QString&)>& executar, VOSistema& sistema)
{
    // The inserts go from the referenced row to the one that uses it: state 71, city 7101, street
    // 7101, person 801, customer 801, and invoice 1234 before its item. Numero, Cliente and
    // Produto in the header repeat values written here, so they change together.
    for (const char* sql : {
             "UPDATE EmpresaUsuaria SET Cd_TipoNfFaturamento = 71 WHERE Cd_PessoaUsuaria = 1",
             "INSERT INTO UF (Cd_UF, Ds_SiglaUF, Nm_UF) VALUES (71, 'SP', 'São Paulo')",
             "INSERT INTO Cidade (Cd_Cidade, Nm_Cidade, Cd_UF) VALUES (7101, 'Santos', 71)",
             "INSERT INTO Logradouro (Cd_Logradouro, Nm_Logradouro, Cd_Cidade) VALUES (7101, 'Rua A', 7101)",
             "INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa, Cd_Logradouro) "
             "VALUES (801, 'BETO PRINTER', 1, 7101)",
             "INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, No_SituacaoCredito) VALUES (1, 801, 2)",
             "INSERT INTO TipoNF (Cd_TipoNF, Ds_TipoNF, Tp_Numeracao, No_LayOutNF) VALUES (71, 'NF 71', 2, 2)",
             "INSERT INTO NaturezaProduto (Cd_Natureza, Nm_Natureza) VALUES (71, 'REVENDA')",
             "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_Natureza) "
             "VALUES (1, 7101, 'OLEO PRINTER', 1, 71)",
             "INSERT INTO NotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota, Cd_Operacao, Dt_Emissao, Cd_Pessoa, "
             "Cd_SequencialNota) VALUES (1, 71, 1234, 10, '2025-03-11 00:00:00', 801, 1234)",
             "INSERT INTO ItemNotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota, No_Item, Cd_Produto, Qt_Unidade, "
             "Vl_UnitVenda, No_SitTributaria, Tx_BaseCalculo, Tx_Icms, Cd_CfopItem) "
             "VALUES (1, 71, 1234, 1, 7101, 2, 10.5, '000', 100, 17, '5102')"})
        executar(QString::fromUtf8(sql));
    // Changes only the object passed in; a program that reads saved settings needs the caller to
    // save them.
    sistema.Nm_ImpressoraNF = FilaEmPdf::Nome;
    sistema.Nm_FonteImpressoraNF = QStringLiteral("Liberation Mono");
    sistema.Qt_TamanhoFonteImpressoraNF = 10;
}

}  // namespace teste

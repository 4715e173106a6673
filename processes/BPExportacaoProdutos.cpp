/*
 * Supplies the three builders, for header, products and trailer, that exportarRegistrosDaEmpresa
 * combines with the company's data.
 */
#include "BPExportacaoProdutos.h"

#include "VOEmpresaUsuaria.h"

BPExportacaoProdutos::BPExportacaoProdutos() : ExportacaoPAFECF(QStringLiteral("Exportação Cadastro de Produtos")) {}

bool BPExportacaoProdutos::ExportaProdutos()
{
    DALExportacaoFiscoEstadual& c = construtor();
    return exportarRegistrosDaEmpresa(
        "BPExportacaoProdutos", "ExportaProdutos", {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P9")},
        [&](QString& texto, const VOEmpresaUsuaria& e) {
            return c.geraRegistroP1(texto, e.Cd_CgcCpf, e.Cd_IEstRg, e.Cd_IMunicipal, e.Nm_Pessoa);
        },
        [&](QString& texto, int32_t& quantos, const VOEmpresaUsuaria& e) {
            // Here quantos is a reference, so the builder's count outlives the call; the trailer
            // below takes it by value. Three products thus give P9 a count of 3.
            return c.geraRegistroP2(texto, quantos, e.Cd_CgcCpf);
        },
        [&](QString& texto, int32_t quantos, const VOEmpresaUsuaria& e) {
            return c.geraRegistroP9(texto, quantos, e.Cd_CgcCpf, e.Cd_IEstRg);
        });
}

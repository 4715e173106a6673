/*
 * Binds the opening, product and closing record builders of the stock file to the steps that
 * ExportacaoPAFECF runs for the company.
 */
#include "BPExportarEstoque.h"

#include "VOEmpresaUsuaria.h"

BPExportarEstoque::BPExportarEstoque() : ExportacaoPAFECF(QStringLiteral("Exportação Estoque")) {}

bool BPExportarEstoque::ExportarEstoque(const QDateTime& Dt_Referencia)
{
    DALExportacaoFiscoEstadual& c = construtor();
    return exportarRegistrosDaEmpresa(
        "BPExportarEstoque", "ExportarEstoque", {QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("E9")},
        [&](QString& texto, const VOEmpresaUsuaria& e) {
            return c.geraRegistroE01(texto, e.Cd_CgcCpf, e.Cd_IEstRg, e.Cd_IMunicipal, e.Nm_Pessoa);
        },
        [&](QString& texto, int32_t& quantos, const VOEmpresaUsuaria& e) {
            // The builder receives quantos by reference and so can set the count, which the E9
            // builder then takes by value.
            return c.geraRegistroE02(texto, quantos, e.Cd_CgcCpf, Dt_Referencia);
        },
        [&](QString& texto, int32_t quantos, const VOEmpresaUsuaria& e) {
            return c.geraRegistroE09(texto, quantos, e.Cd_CgcCpf, e.Cd_IEstRg);
        });
}

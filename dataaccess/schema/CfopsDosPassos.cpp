#include "CfopsDosPassos.h"

#include "Tabela.h"

namespace {

struct Cfop {
    int versao;
    int codigo;
    const char* descricao;
};

const Cfop Cfops[] = {
    {317, 5912, "MERCADORIA RECEBIDA P/DEMONSTRAÇÃO (DE)"},
    {317, 5913, "RETORNO MERCADORIA RECEBIDA P/DEMONSTRAÇÃO (DE)"},
    {323, 1949, "OUTRA ENTRADA DE MERCADORIA NAO ESPECIFICADA(DE)"},
    {323, 2949, "OUTRA ENTRADA DE MERCADORIA NAO ESPECIFICADA(FE)"},
    {327, 1551, "COMPRA PARA ATIVO IMOBILIZADO (DE)"},
    {327, 1556, "COMPRA PARA USO OU CONSUMO (DE)"},
    {327, 2551, "COMPRA PARA ATIVO IMOBILIZADO (FE)"},
    {327, 2556, "COMPRA PARA USO OU CONSUMO (FE)"},
};

}  // namespace

Tabela& CfopsDosPassos::linhas(Tabela& cfop, int versao)
{
    QList<QList<Variant>> linhas;
    for (const Cfop& c : Cfops)
        if (versao == 0 || c.versao == versao) linhas.append({c.codigo, QString::fromUtf8(c.descricao)});
    return cfop.linhasIniciais({"Cd_Cfop", "Ds_Cfop"}, linhas);
}

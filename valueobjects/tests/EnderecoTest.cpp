#include "ContratoDeRegistro.h"

#include "VOAtividadeEconomica.h"
#include "VOBairro.h"
#include "VOBanco.h"
#include "VOCidade.h"
#include "VOLogradouro.h"
#include "VOTipoLogradouro.h"
#include "VOUF.h"

namespace contrato {
namespace {

const std::vector<Registro> registros = {
    {.nome = "VOUF",
     .criar = criar<VOUF>(),
     .colunas = {
     {"Nm_UF", Texto}, {"Ds_SiglaUF", Texto}, {"Cd_UF", Long}
     },
     .eventos = {{"Cd_UF", evento<VOUF, &VOUF::mudouUF>(), false}}},
    {.nome = "VOCidade",
     .criar = criar<VOCidade>(),
     .colunas = {
     {"Cd_UF", Long}, {"Nm_Cidade", Texto}, {"Cd_Cidade", Long}
     },
     .eventos = {{"Cd_UF", evento<VOCidade, &VOCidade::mudouUF>(), false}}},
    {.nome = "VOBairro",
     .criar = criar<VOBairro>(),
     .colunas = {
     {"Cd_Cidade", Long}, {"Nm_Bairro", Texto}, {"Cd_Bairro", Long}
     },
     .eventos = {{"Cd_Cidade", evento<VOBairro, &VOBairro::mudouCidade>(), false}}},
    {.nome = "VOTipoLogradouro",
     .criar = criar<VOTipoLogradouro>(),
     .colunas = {
     {"Ds_AbreviadoTipoLogradouro", Texto}, {"Nm_TipoLogradouro", Texto}, {"Cd_TipoLogradouro", Long}
     }},
    {.nome = "VOLogradouro",
     .criar = criar<VOLogradouro>(),
     .colunas = {
     {"Cd_Cidade", Long}, {"Cd_TipoLogradouro", Long}, {"Nm_Logradouro", Texto}, {"Cd_Logradouro", Long},
     {"Cd_TituloEPatente", Long}
     },
     .eventos = {{"Cd_Cidade", evento<VOLogradouro, &VOLogradouro::mudouCidade>(), true},
                 {"Cd_TipoLogradouro", evento<VOLogradouro, &VOLogradouro::mudouTipoLogradouro>(), false}}},
    {.nome = "VOBanco",
     .criar = criar<VOBanco>(),
     .colunas = {
     {"Nm_Banco", Texto}, {"Cd_Banco", Long}
     }},
    {.nome = "VOAtividadeEconomica",
     .criar = criar<VOAtividadeEconomica>(),
     .colunas = {
     {"Ic_VendeCombustiveis", Bool}, {"Nm_AtividadeEconomica", Texto}, {"Cd_AtividadeEconomica", Texto}
     }},
};

CONTRATO_INSTANCIAR(Endereco, registros);

}  // namespace
}  // namespace contrato

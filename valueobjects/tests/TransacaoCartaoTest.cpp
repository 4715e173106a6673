#include "ContratoDeRegistro.h"
#include "VOTEF.h"
#include "VOTecBan.h"

namespace contrato {
namespace {

const Colunas colunas = {
    {"Cd_PessoaUsuaria", Long},  {"Ds_TipoOperacao", Texto}, {"Dt_PreDatado", Date},
    {"Dt_Transacao", Date},      {"Qt_Parcelas", Byte},      {"No_TipoParcelamento", Byte},
    {"Hr_TransacaoLocal", Date}, {"Hr_TransacaoHost", Date}, {"No_Lote", Long},
    {"No_Autorizacao", Long},    {"No_Transacao", Texto},    {"No_TipoTransacao", Byte},
    {"Nm_Rede", Texto},          {"Ds_Status", Texto},       {"No_Identificacao", Long},
};

// "0", not the empty text, after creation and after Default().
const std::map<QString, Variant> padroes = {{"No_Transacao", "0"}};

const std::vector<Registro> registros = {
    {.nome = "VOTEF", .criar = criar<VOTEF>(), .colunas = colunas, .padroes = padroes},
    {.nome = "VOTecBan", .criar = criar<VOTecBan>(), .colunas = colunas, .padroes = padroes},
};

CONTRATO_INSTANCIAR(TransacoesDeCartao, registros);

}  // namespace
}  // namespace contrato

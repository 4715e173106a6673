#pragma once

#include <QString>
#include <cstdint>

class ComboBox;
class GravadorDeLogDeErros;
class VOSistema;

// Fills a screen's code list by the list's name (or the start of it, in any
// case): Cd_UF..., Cd_Cidade..., Cd_Bairro, Cd_Logradouro, Cd_TipoLogradouro,
// Cd_TipoCartao, Cd_TipoCaixa, Cd_TipoDivergenciaCaixa, Cd_TipoContaAReceber,
// Cd_TipoContaAPagar, Cd_TipoLanCCBancaria, Cd_Banco, Cd_CarCob, Cd_PessoaUsuaria,
// No_Impressora, Cd_TipoRecebimento, Cd_Caixa (variant 0 by sequence, 1 by
// cashier name, under "CarregarComboBox_Cd_Caixa2"), Cd_GrupoCliente...,
// Cd_HorarioTrabalho, Cd_Funcao, Cd_GrupoProduto, Cd_TituloEPatente. Each loader
// holds the shared connection under "CarregarComboBox_<name>" around the
// table's filler, then selects the first entry when there is one (firing the
// list's Click). Nothing reaches the caller: an empty table (0x80040202) is
// only logged, any other failure is logged and shown.
class LoadCombo {
public:
    static void CarregaComboBox(VOSistema& sistema, GravadorDeLogDeErros& gravador, ComboBox& combo,
                                const QString& Ds_Condicao = {}, uint8_t variante = 0);
};

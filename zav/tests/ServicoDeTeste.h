#pragma once

#include "Enumeracoes.h"
#include "EstacaoDemo.h"

#include <QString>

// "LAVAGEM", a SERVIÇO at 30,00 sold by fractions, its taxes as the product
// screen fixes them (CST 041, not taxed by ICMS), beside the demonstration
// station's rows: the text that stores it under the code given.
inline QString insercaoDoServico(int32_t codigo)
{
    return QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_Unidade, "
                          "Vl_Preco, No_SitTributaria, No_TribIcms, No_TribPIS, No_TribCofins, Tx_Icms, "
                          "Tx_BaseCalculo, Ic_Ativo, Ic_PermitidoVenderFracaoDeUnidade, Fl_VendBomba, "
                          "Cd_GrupoProduto, Cd_Natureza, Cd_ContaMargemContribuicao) VALUES (%1, %2, 'LAVAGEM', "
                          "%3, 'SV', 30, '041', 8, 0, 0, 0, 0, 1, 1, 0, %4, %5, %6)")
        .arg(EstacaoDemo::Empresa)
        .arg(codigo)
        .arg(int(TipoServicos))
        .arg(EstacaoDemo::GrupoDosLubrificantes)
        .arg(EstacaoDemo::NaturezaDosCombustiveis)
        .arg(EstacaoDemo::ContaDaMargemDaLoja);
}

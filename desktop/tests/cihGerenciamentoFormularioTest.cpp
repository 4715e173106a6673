#include "cihGerenciamentoFormulario.h"

#include <gtest/gtest.h>
#include <vector>

TEST(cihGerenciamentoFormulario, NovoOciosoESemDireitos)
{
    const cihGerenciamentoFormulario estado;
    EXPECT_EQ(estado.No_Andamento(), 0);
    for (bool direito : {estado.Ic_PermitirExclusao, estado.Ic_PermitirConsulta, estado.Ic_PermitirAlteracao,
                         estado.Ic_PermitirInclusao, estado.Ic_PermitirImpressao, estado.Ic_PermitirImportacao,
                         estado.Ic_PermitirExportacao})
        EXPECT_FALSE(direito);
}

// Each assignment is announced once, after the store, the same value and
// values out of the table included.
TEST(cihGerenciamentoFormulario, MudouAndamentoEmCadaAtribuicao)
{
    cihGerenciamentoFormulario estado;
    std::vector<int32_t> vistos;
    QObject::connect(&estado, &cihGerenciamentoFormulario::MudouAndamento,
                     [&] { vistos.push_back(estado.No_Andamento()); });
    for (int32_t valor : {1, 1, 0, 0, 5, 99, -1})
        estado.setNo_Andamento(valor);
    EXPECT_EQ(vistos, (std::vector<int32_t>{1, 1, 0, 0, 5, 99, -1}));
    estado.Ic_PermitirInclusao = true;
    EXPECT_EQ(vistos.size(), 7u) << "a right announces nothing";
}

// A listener that assigns again (back to idle after a conclusion) is
// announced again inside the first announcement.
TEST(cihGerenciamentoFormulario, AtribuicaoAninhadaAnunciadaDentroDaPrimeira)
{
    cihGerenciamentoFormulario estado;
    std::vector<int32_t> vistos;
    QObject::connect(&estado, &cihGerenciamentoFormulario::MudouAndamento, [&] {
        vistos.push_back(estado.No_Andamento());
        if (estado.No_Andamento() == 4)
            estado.setNo_Andamento(0);
        vistos.push_back(100 + estado.No_Andamento());  // on leaving
    });
    estado.setNo_Andamento(4);
    EXPECT_EQ(vistos, (std::vector<int32_t>{4, 0, 100, 100}));
    EXPECT_EQ(estado.No_Andamento(), 0);
}

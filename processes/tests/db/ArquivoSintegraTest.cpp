#include "ArquivoDoFiscoNoBanco.h"

#include "BPExportacaoGam.h"
#include "BPExportacaoSintegra.h"

namespace {

using teste::LeitorDeRegistrosFiscais;
using Arquivo = LeitorDeRegistrosFiscais::Arquivo;

class ArquivoSintegra : public ArquivoDoFiscoNoBanco {
protected:
    BPExportacaoSintegra sintegra;
};

TEST_F(ArquivoSintegra, MesLidoPeloLeitorComEmpresaEPeriodo)
{
    mesDeNotas();
    periodo(sintegra, dia(1), dia(31));
    ASSERT_TRUE(sintegra.ExportaSintegra());
    const auto r = lido(Arquivo::Sintegra);
    EXPECT_EQ(tipos(r), (QStringList{"10", "11", "50", "50", "50", "50", "54", "54", "54", "54", "74", "74", "75",
                                     "75", "90"}));
    const auto& r10 = r[0];
    EXPECT_EQ(r10.texto("Cnpj"), QStringLiteral("11111111000191"));
    EXPECT_EQ(r10.texto("InscricaoEstadual"), QStringLiteral("111222333444  "));
    EXPECT_EQ(r10.texto("RazaoSocial").trimmed(), QStringLiteral("AUTO POSTO VEXO LTDA"));
    EXPECT_EQ(r10.texto("Municipio").trimmed(), QStringLiteral("SANTOS"));
    EXPECT_EQ(r10.texto("UF"), QStringLiteral("SP"));
    EXPECT_EQ(r10.texto("Fax"), QStringLiteral("1133334444"));
    EXPECT_EQ(r10.data("DataInicial"), QDate(2024, 3, 1));
    EXPECT_EQ(r10.data("DataFinal"), QDate(2024, 3, 31));
    EXPECT_EQ(r10.texto("Finalidade"), QStringLiteral("1"));
    const auto& r11 = r[1];
    EXPECT_EQ(r11.texto("Logradouro").trimmed(), QStringLiteral("RUA DAS FLORES"));
    EXPECT_EQ(r11.texto("Numero"), QStringLiteral("00150"));
    EXPECT_EQ(r11.texto("Complemento").trimmed(), QStringLiteral("LOJA 2"));
    EXPECT_EQ(r11.texto("Bairro").trimmed(), QStringLiteral("CENTRO"));
    EXPECT_EQ(r11.texto("Cep"), QStringLiteral("11010000"));
    EXPECT_EQ(r11.texto("Contato").trimmed(), QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(r11.texto("Telefone"), QStringLiteral("001133334444"));
    EXPECT_EQ(LeitorDeRegistrosFiscais::totaisDoRegistro90(r.back()),
              (QList<QPair<QString, int64_t>>{{"50", 4}, {"54", 4}, {"74", 2}, {"75", 2}, {"99", 15}}));
}

TEST_F(ArquivoSintegra, RetificacaoNaColuna126DoRegistro10)
{
    periodo(sintegra, dia(1), dia(31));
    sintegra.setIc_Retificacao(sim);
    ASSERT_TRUE(sintegra.ExportaSintegra());
    const auto r = lido(Arquivo::Sintegra);
    EXPECT_EQ(r[0].texto("Finalidade"), QStringLiteral("2"));
}

TEST_F(ArquivoSintegra, SemMovimentoSoRegistros10_11E90)
{
    periodo(sintegra, dia(1, 2), dia(29, 2));
    ASSERT_TRUE(sintegra.ExportaSintegra());
    const auto r = lido(Arquivo::Sintegra);
    EXPECT_EQ(tipos(r), (QStringList{"10", "11", "90"}));
    EXPECT_EQ(r[2].texto("Cnpj"), QStringLiteral("11111111000191"));
    EXPECT_EQ(LeitorDeRegistrosFiscais::totaisDoRegistro90(r[2]), (QList<QPair<QString, int64_t>>{{"99", 3}}));
}

}  // namespace

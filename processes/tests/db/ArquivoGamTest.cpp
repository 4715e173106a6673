#include "ArquivoDoFiscoNoBanco.h"

#include "BPExportacaoGam.h"
#include "BPExportacaoSintegra.h"
#include "ErroLancado.h"

#include <functional>

namespace {

using teste::LeitorDeRegistrosFiscais;
using Arquivo = LeitorDeRegistrosFiscais::Arquivo;

class ArquivoGam : public ArquivoDoFiscoNoBanco {
protected:
    BPExportacaoGam gam;
};

// Only the received fuel: its invoice and item, the pump product, the 88
// records of the 6th, the codes and stock on the last day.
TEST_F(ArquivoGam, SoCombustivelRecebidoE88NoUltimoDia)
{
    mesDeNotas();
    periodo(gam, dia(1), dia(31));
    ASSERT_TRUE(gam.ExportaGAM());
    const auto r = lido(Arquivo::Gam);
    EXPECT_EQ(tipos(r), (QStringList{"10", "11", "50", "54", "75", "88C", "88D", "88T", "88E", "88Q", "90"}));
    EXPECT_EQ(r[3].texto("Produto").trimmed(), QStringLiteral("7"));
    EXPECT_EQ(r[9].data("Data"), QDate(2024, 3, 31));
    EXPECT_EQ(LeitorDeRegistrosFiscais::totaisDoRegistro90(r.back()),
              (QList<QPair<QString, int64_t>>{{"50", 1}, {"54", 1}, {"75", 1}, {"88", 5}, {"99", 11}}));
}

// The last day's 88E and 88Q come before its 88T, even when the first day
// carries a later time than the last.
TEST_F(ArquivoGam, UltimoDiaDoPeriodoComHoraNoPrimeiro)
{
    mesDeNotas();
    periodo(gam, Data::civil(QDate(2024, 3, 1), QTime(18, 0)), dia(6));
    ASSERT_TRUE(gam.ExportaGAM());
    EXPECT_EQ(tipos(lido(Arquivo::Gam)),
              (QStringList{"10", "11", "50", "54", "75", "88C", "88D", "88E", "88Q", "88T", "90"}));
}

// A received fuel item on the 9th whose quantity its item line cannot
// hold (the invoice line can): the items' step fails after the 6th's line;
// raised, not logged, and no file left with the lines written before it.
TEST_F(ArquivoGam, ErroNosItensELancadoSemRegistro)
{
    mesDeNotas();
    executar(teste::insercao("NotaEntrada", {{"Cd_PessoaUsuaria", "1"},
                                             {"No_Entrada", "2"},
                                             {"Cd_Fornecedor", "55"},
                                             {"Cd_TipoNF", "1"},
                                             {"No_Nota", "902"},
                                             {"Dt_Emissao", teste::diaDe(9)},
                                             {"Dt_Entrega", teste::diaDe(9)}}));
    executar(itemEntrada(2, 1, 7, "200000000", "0.0001", "1652", "060"));
    periodo(gam, dia(1), dia(31));
    const Erro e = teste::erroDe([&] { gam.ExportaGAM(); });
    EXPECT_NE(e.numero(), 0);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BPExportacaoGam.geraRegistro54,  -> BPExportacaoGam.ExportaGAM, ")))
        << e.fonte().toStdString();
    EXPECT_FALSE(QFile::exists(caminho));
    EXPECT_TRUE(logDoDia().isEmpty());
}

// The stock of the last day: rebuilt from the ledger after the last closed
// day, copied as closed on or before it.
TEST_F(ArquivoGam, EstoqueDoUltimoDiaPeloFechamento)
{
    mesDeNotas();
    struct Caso {
        const char* nome;
        int fechado;
        const char* passo;
    };
    for (const Caso& c : {Caso{"aberto", 30, "Acao=Atualizando estoque consolidado PRODUTO 7"},
                          Caso{"fechado no dia", 31, "Acao=Atualizando Kardex "}}) {
        SCOPED_TRACE(c.nome);
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1").arg(teste::diaDe(c.fechado)));
        QFile::remove(caminho);
        BPExportacaoSintegra sintegra;
        periodo(sintegra, dia(1), dia(31));
        const auto janelas = janelasDe([&] { ASSERT_TRUE(sintegra.ExportaSintegra()); });
        ASSERT_EQ(janelas.size(), 1u);
        EXPECT_TRUE(janelas[0].contains(QLatin1String(c.passo))) << janelas[0].join(' ').toStdString();
        EXPECT_EQ(tipos(lido(Arquivo::Sintegra)).count(QStringLiteral("74")), 2);
    }
}

TEST_F(ArquivoGam, AndamentoDosPassosDoSintegraEDoGam)
{
    struct Caso {
        const char* nome;
        std::function<bool()> exportar;
        QStringList textos;
    };
    BPExportacaoSintegra sintegra;
    periodo(sintegra, dia(1), dia(31));
    periodo(gam, dia(1), dia(31));
    const Caso casos[] = {
        {"Sintegra", [&] { return sintegra.ExportaSintegra(); },
         {"Caption=Gerando arquivo Sintegra", "Acao=Crindo registro 10", "Acao=Criando registros 11",
          "Acao=Exportando os registros tipo 50 (notas fiscais)", "Acao=Exportando os registros tipo 53 (notas fiscais)",
          "Acao=Exportando os registros tipo 54 (notas fiscais)", "Acao=Exportando os registros tipo 60R",
          "Acao=Exportando os registros tipo 74", "Acao=Exportando os registros tipo 75",
          "Acao=Exportando os registros tipo 90"}},
        {"GAM", [&] { return gam.ExportaGAM(); },
         {"Acao=Abrindo arquivo de destino", "Caption=Exportação GAM", "Acao=Crindo registro 10",
          "Acao=Criando registros 11", "Acao=Exportando os registros tipo 50 (notas fiscais)",
          "Acao=Exportando os registros tipo 54 (notas fiscais)", "Acao=Exportando os registros tipo 75",
          "Acao=Exportando os registros tipo 88 (notas fiscais)", "Acao=Exportando os registros tipo 90"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(caminho);
        const auto janelas = janelasDe([&] { ASSERT_TRUE(c.exportar()); });
        ASSERT_EQ(janelas.size(), 1u);
        QStringList textos;
        for (const QString& chamada : janelas[0])
            if ((chamada.startsWith(QStringLiteral("Acao=Exp")) || chamada.startsWith(QStringLiteral("Acao=Cri"))
                 || chamada.startsWith(QStringLiteral("Acao=Abr")) || chamada.startsWith(QStringLiteral("Caption=")))
                && (textos.isEmpty() || textos.back() != chamada) && chamada.indexOf(QStringLiteral("Kardex")) < 0
                && chamada.indexOf(QStringLiteral("banco de dados")) < 0)
                textos << chamada;
        EXPECT_EQ(textos, c.textos);
        EXPECT_EQ(janelas[0].filter(QStringLiteral("Percentual.Caption=")).back(), QStringLiteral("Percentual.Caption=100%"));
    }
}

}  // namespace

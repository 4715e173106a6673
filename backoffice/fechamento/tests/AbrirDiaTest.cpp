#include "TelaDoDiaNoBanco.h"

#include "AbrirDia.h"

namespace {

class AbrirDiaTest : public TelaDoDiaNoBanco {
protected:
    void SetUp() override
    {
        TelaDoDiaNoBanco::SetUp();
        if (IsSkipped())
            return;
        for (int d = 1; d <= 3; ++d)
            if (d != 2)
                executar(QStringLiteral("INSERT INTO FecDiario (Cd_PessoaUsuaria, Dt_FecDiario, Ds_Resultado, "
                                        "Vl_JurosRec) VALUES (1, %1, 'Erro antigo', 7)")
                             .arg(DialetoSql::date(dia(d))));
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = ") + DialetoSql::date(dia(3)));
        carregarEmpresa();
    }
    QStringList registros()
    {
        QStringList lista;
        for (int d = 1; d <= 3; ++d)
            lista << ler(QStringLiteral("SELECT Ds_Resultado AS v FROM FecDiario WHERE Dt_FecDiario = ") +
                         DialetoSql::date(dia(d)))
                         .paraString();
        return lista;
    }
};

// Three days from the last closed one back, as the main window calls them;
// the day without a record gets one. A company without fuel runs it too.
TEST_F(AbrirDiaTest, TresDiasDoMaisNovoAoMaisAntigo)
{
    for (bool combustivel : {true, false}) {
        SCOPED_TRACE(combustivel);
        if (!combustivel) {
            executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = ") + DialetoSql::date(dia(3)));
            semCombustivel();
        }
        AbrirDia tela;
        ASSERT_TRUE(tela.Mostrar());
        EXPECT_EQ(tela.Height(), 1100);
        for (int d = 3; d >= 1; --d) {
            QString texto;
            EXPECT_TRUE(tela.abrirDia(dia(d), texto));
            EXPECT_EQ(texto, QStringLiteral("Realizado com sucesso!"));
            EXPECT_EQ(figuras(tela.Grid()), QStringList{QStringLiteral("verde")});
            EXPECT_EQ(textos(tela.Grid()), QStringList{QStringLiteral("Grava abertura do dia")});
            EXPECT_EQ(ultimoFechamento(), dia(d).addDays(-1));
        }
        EXPECT_EQ(tela.windowTitle(), QStringLiteral("Cancelando fechamento do dia 01/03/2024"));
        EXPECT_EQ(registros(), QStringList(3, QStringLiteral("Realizado com sucesso!")));
        EXPECT_EQ(ler(QStringLiteral("SELECT SUM(Vl_JurosRec) AS v FROM FecDiario")).paraDouble(), 0);
    }
}

// Another program that read the company row before the re-opening and
// writes it back after it does not close the day again.
TEST_F(AbrirDiaTest, OutroProgramaGravandoAEmpresaNaoFechaODiaDeNovo)
{
    OutroProgramaComAEmpresa outro(banco);

    AbrirDia tela;
    ASSERT_TRUE(tela.Mostrar());
    QString texto;
    ASSERT_TRUE(tela.abrirDia(dia(3), texto));

    outro.gravarComRotinaDiaria(dia(5));
    EXPECT_EQ(ultimoFechamento(), dia(2));
}

}  // namespace

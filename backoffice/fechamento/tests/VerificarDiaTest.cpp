/*
 * Runs the day verification against the test database and compares what the grid, the returned
 * text and the tables hold afterwards. A case prepares rows for 01/03/2024, then shows the screen
 * and verifies the day through one helper. Green marks a check that passed, red one that failed
 * and yellow one that did not finish.
 */
#include "TelaDoDiaNoBanco.h"

#include "ErroLancado.h"
#include "VerificarDia.h"

namespace {

class VerificarDiaTest : public TelaDoDiaNoBanco {
protected:
    // EXPECT_TRUE, since the ASSERT macros return void and cannot stand in a function that returns
    // a value.
    bool verificar(VerificarDia& tela, QString& texto)
    {
        EXPECT_TRUE(tela.Mostrar());
        return tela.verificarDia(dia(1), texto);
    }
};

// Nothing of the day is stored and the last closed day stays.
TEST_F(VerificarDiaTest, TodasPassam)
{
    const struct {
        const char* caso;
        bool combustivel;
        int linhas, altura;
    } casos[] = {{"com combustivel", true, 13, 4100}, {"sem combustivel", false, 9, 3100}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The stored activity is changed and not restored, so the case with fuel has to come first
        // in the table.
        if (!c.combustivel)
            semCombustivel();
        VerificarDia tela;
        QString texto;
        EXPECT_TRUE(verificar(tela, texto)) << texto.toStdString();
        EXPECT_EQ(texto, QString());
        EXPECT_EQ(figuras(tela.Grid()), QStringList(c.linhas, QStringLiteral("verde")));
        EXPECT_EQ(tela.Height(), c.altura);
        EXPECT_EQ(tela.windowTitle(), QStringLiteral("Verificando dia 01/03/2024"));
        EXPECT_EQ(contar(QStringLiteral("FecDiario")), 0);
        EXPECT_EQ(ultimoFechamento(), dia(29, 2));
    }
}

TEST_F(VerificarDiaTest, ChecagensUmETrezeFalhamETodasRodam)
{
    const QString d = DialetoSql::date(dia(1));
    // A coupon of 10 with no item rows makes the first check fail, while the printer's map below
    // carries the same 10.
    executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                            "Dt_Movimento, Vl_TotalLiquido) VALUES (1, 1, 5, %1, %1, 10)")
                 .arg(d));
    mapaDoDia(10);
    // This shift in situation 1 is what the thirteenth check refuses.
    executar(QStringLiteral("INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario, No_Sequencial, Dt_Abertura, "
                            "Cd_Situacao) VALUES (1, 1, 5, 1, %1, 1)")
                 .arg(d));
    VerificarDia tela;
    QString texto;
    EXPECT_FALSE(verificar(tela, texto));
    QStringList esperadas(13, QStringLiteral("verde"));
    esperadas[0] = esperadas[12] = QStringLiteral("vermelho");
    EXPECT_EQ(figuras(tela.Grid()), esperadas);
    // Each failed check adds a paragraph and a blank line parts them, so two failures split into
    // two pieces.
    const QStringList paragrafos = texto.split(QStringLiteral("\r\n\r\n"));
    ASSERT_EQ(paragrafos.size(), 2) << texto.toStdString();
    EXPECT_TRUE(paragrafos[0].startsWith(
        QStringLiteral("Erro no procedimento que Confere o total de cupons com a soma dos itens\r\n")));
    EXPECT_TRUE(paragrafos[1].startsWith(QStringLiteral("Erro no procedimento que Verifica se todo caixa foi conferido\r\n")));
    EXPECT_EQ(contar(QStringLiteral("FecDiario")), 0);
}

// A check that raises ends the day at once; the grid keeps what it reached.
TEST_F(VerificarDiaTest, ErroDeUmaChecagemChegaAQuemChamou)
{
    executar(QStringLiteral("DROP TABLE Caixa"));
    VerificarDia tela;
    QString texto;
    const Erro e = teste::erroDe([&] { verificar(tela, texto); });
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" ->  ,  vexo.Verificar"))) << e.fonte().toStdString();
    // The receipts check is the first to read the shifts.
    QStringList esperadas(8, QStringLiteral("verde"));
    // 8 green and 5 yellow make the 13 rows: the ninth check raised, so its own row stays yellow
    // along with the four after it.
    esperadas << QStringList(5, QStringLiteral("amarelo"));
    EXPECT_EQ(figuras(tela.Grid()), esperadas);
}

}  // namespace

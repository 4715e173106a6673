#include "LoteDoPasso.h"
#include "PassoDeAtualizacao.h"
#include "QuadroDoPasso.h"

namespace {

class LoteDoPassoTest : public PassoDeAtualizacao {
protected:
    // The keys 1 to `ate` sent through a step's batch, `repetida` twice.
    Erro enviar(int ate, int repetida = 0)
    {
        try {
            QuadroDoPasso(*sistema, "TesteDoLote").rodar([&](QuadroDoPasso& p) {
                p.abrir();
                LoteDoPasso lote(p);
                for (int chave = 1; chave <= ate; ++chave) {
                    lote.executar(QStringLiteral("INSERT INTO Lote_Teste (Cd_Chave) VALUES (%1)").arg(chave));
                    if (chave == repetida)
                        lote.executar(QStringLiteral("INSERT INTO Lote_Teste (Cd_Chave) VALUES (%1)").arg(chave));
                }
                lote.enviar();
                p.fechar();
            });
        } catch (const Erro& e) {
            return e;
        }
        return Erro();
    }
    int linhasGravadas() { return linhas(QStringLiteral("SELECT COUNT(*) FROM Lote_Teste")).value(0).toInt(); }
};

// Every statement is sent once, across the texts' boundary, the last text
// when the batch is sent; a failure names its statement and its place in
// its text, which it undoes whole, the texts before it kept (outside the
// driver's transaction, each text is one of its own); sent again without
// the failing statement, the batch stores every row.
TEST_F(LoteDoPassoTest, CadaInstrucaoUmaVezEmTextosDeTodasOuNenhuma)
{
    if (!naVersao(18))
        GTEST_SKIP() << "banco de teste indisponivel";
    executar(QStringLiteral("CREATE TABLE Lote_Teste (Cd_Chave INTEGER PRIMARY KEY)"));
    const int ate = 2 * LoteDoPasso::PorTexto + 1;
    EXPECT_EQ(enviar(ate).numero(), 0);
    EXPECT_EQ(linhasGravadas(), ate);

    executar(QStringLiteral("DELETE FROM Lote_Teste"));
    const int repetida = LoteDoPasso::PorTexto + 50;
    const Erro e = enviar(ate, repetida);
    EXPECT_EQ(e.numero(), ErroNumero::ViolacaoIntegridade);
    const QString dito = QStringLiteral("\"INSERT INTO Lote_Teste (Cd_Chave) VALUES (%1)\" (instrução 51 de %2 do texto")
                             .arg(repetida)
                             .arg(LoteDoPasso::PorTexto);
    EXPECT_TRUE(e.descricao().contains(dito)) << e.descricao().toStdString();
    EXPECT_TRUE(e.fonte().contains(QStringLiteral("BPAtualizarBancoDeDados.TesteDoLote"))) << e.fonte().toStdString();
    EXPECT_EQ(linhasGravadas(), LoteDoPasso::PorTexto);

    executar(QStringLiteral("DELETE FROM Lote_Teste"));
    EXPECT_EQ(enviar(ate).numero(), 0);
    EXPECT_EQ(linhasGravadas(), ate);
}

}  // namespace

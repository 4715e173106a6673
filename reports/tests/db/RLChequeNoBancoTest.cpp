/*
 * Prints cheques for real against the test database and compares what reached a recording print
 * surface with positions worked out from the bank's stored layout. SetUp stores the layout and the
 * address rows and names the cheque printer. Each test then calls ImprimirCheque2 and reads the
 * surface's journal, either for the texts and where they fell or to see that a refused cheque left
 * it empty.
 */
#include "RelatoriosNoBanco.h"

#include "Data.h"
#include "ErroLancado.h"
#include "RLCheque.h"
#include "SuperficieDeTeste.h"
#include "VOSistema.h"

namespace {

using teste::erroDe;

// The cheque by its bank's stored layout, placed in the user company's city.
class RLChequeNoBancoTest : public teste::RelatoriosNoBanco {
protected:
    void SetUp() override
    {
        RelatoriosNoBanco::SetUp();
        // A skip raised in the base SetUp returns only from that function, so this one has to stop
        // by itself before it runs any SQL.
        if (IsSkipped())
            return;
        // Rows go in parents first: UF, then Cidade, then Bairro. Bank 237 gets a name but no
        // LayoutCheque row, which the refusal test relies on.
        for (const char* sql :
             {"INSERT INTO Banco (Cd_Banco, Nm_Banco) VALUES (341, 'ITAU')",
              "INSERT INTO Banco (Cd_Banco, Nm_Banco) VALUES (237, 'BRADESCO')",
              "INSERT INTO UF (Cd_UF, Ds_SiglaUF) VALUES (1, 'SP')",
              "INSERT INTO Cidade (Cd_Cidade, Cd_UF, Nm_Cidade) VALUES (10, 1, 'CAMPINAS')",
              "INSERT INTO Bairro (Cd_Bairro, Cd_Cidade, Nm_Bairro) VALUES (30, 10, 'CENTRO')",
              "INSERT INTO LayoutCheque (Cd_Banco, Qt_DistanciaTopoValor, Qt_DistanciaEsquerdaValor, "
              "Qt_CaracteresValor, Qt_DistanciaTopoExtenso1, Qt_DistanciaEsquerdaExtenso1, Qt_CaracteresExtenso1, "
              "Qt_DistanciaTopoExtenso2, Qt_DistanciaEsquerdaExtenso2, Qt_CaracteresExtenso2, "
              "Qt_DistanciaTopoFavorecido, Qt_DistanciaEsquerdaFavorecido, Qt_CaracteresFavorecido, "
              "Qt_DistanciaTopoData, Qt_DistanciaEsquerdaLocalidade, Qt_DistanciaEsquerdaDiaMes, "
              "Qt_DistanciaEsquerdaExtensoMes, Qt_DistanciaEsquerdaAno) "
              "VALUES (341, 10, 140, 13, 20, 30, 50, 26, 10, 40, 33, 20, 60, 40, 80, 110, 120, 150)"})
            executar(QLatin1String(sql));
        // Must be one of the names given to impressoras below, since the test looks for the
        // printed files under it.
        sistema.Nm_ImpressoraCheque = QStringLiteral("CHEQUES");
        sistema.Nm_FonteImpressoraCheque = QStringLiteral("Liberation Mono");
        sistema.Qt_TamanhoFonteImpressoraCheque = 10;
        cheque.setObBOSistema(bo);
    }

    QStringList textos() const { return impressoras.textos(); }

    teste::SuperficieDeTeste impressoras{{QStringLiteral("laser"), QStringLiteral("CHEQUES")}};
    SuperficieEmPdf& superficie = impressoras.superficie;
    RLCheque cheque;
};

TEST_F(RLChequeNoBancoTest, PosicoesDoBancoECidadeDaEmpresa)
{
    const QDateTime dia = Data::civil(QDate(2024, 3, 5), QTime(0, 0));
    const struct {
        const char* nome;
        int bairro;
        const char* localidade;
    } casos[] = {{"bairro com cidade", 30, "CAMPINAS"}, {"bairro não cadastrado", 99, ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Neighbourhood 30 leads to city 10, CAMPINAS. 99 has no row, and the cheque still prints,
        // with an empty text in the city's place.
        empresa.setCd_Bairro(c.bairro);
        superficie.tornarAtual(QStringLiteral("laser"));
        EXPECT_TRUE(cheque.ImprimirCheque2(341, teste::reais("115.50"), QStringLiteral("MARIA"), dia));
        // One cheque writes eight texts, and the journal keeps growing across the cases, so only
        // the last eight count. Stored distances come out multiplied by 56.7, left before top: 140
        // and 10 give 7938 and 567, and a top of 26 gives 1474. The amount fills its 13
        // characters, and the words are padded with X to 50 and 40.
        EXPECT_EQ(textos().mid(textos().size() - 8),
                  QStringList({QStringLiteral("texto 7938 567     115,50   "),
                               QStringLiteral("texto 1701 1134 CENTO E QUINZE REAIS, CINQUENTA CENTAVOS.XXXXXXXXX"),
                               QStringLiteral("texto 567 1474 ") + QString(40, QLatin1Char('X')),
                               QStringLiteral("texto 1134 1871 MARIA"),
                               QStringLiteral("texto 4536 2268 ") + QString::fromUtf8(c.localidade),
                               QStringLiteral("texto 6237 2268 05"), QStringLiteral("texto 6804 2268 MARÇO"),
                               QStringLiteral("texto 8505 2268 2024")}));
        // The loop made laser current before the call, so this shows that printing on CHEQUES puts
        // the earlier printer back.
        EXPECT_EQ(superficie.impressoraAtual(), QStringLiteral("laser"));
    }
    EXPECT_EQ(superficie.arquivos(QStringLiteral("CHEQUES")).size(), 2);
}

// A bank without a layout is refused before the printer is touched, the
// connection closed; bank 0 is refused by the layout's lookup.
TEST_F(RLChequeNoBancoTest, BancoSemLayoutRecusado)
{
    // With the connection closed beforehand, the empty name checked after each failure shows that
    // the call left none open.
    sistema.FecharConexao(QStringLiteral("Teste"));
    const Erro e = erroDe([&] { cheque.ImprimirCheque2(237, teste::reais("10"), QString(), Data::zero()); });
    EXPECT_EQ(e.numero(), ErroNumero::hr(0x80042D72));
    EXPECT_EQ(e.descricao(), QStringLiteral("Não encontrado lay-out cadastrado para o banco:237 solicite orientação "
                                            "ao suporte técnico."));
    EXPECT_EQ(e.fonte(), QStringLiteral("RLCheque.ImprimirCheque2 -> RLCheque.ImprimirCheque2, "));
    EXPECT_TRUE(sistema.Nm_MetodoAbriuConexao.isEmpty()) << sistema.Nm_MetodoAbriuConexao.toStdString();
    EXPECT_TRUE(superficie.diario().isEmpty());

    const Erro zero = erroDe([&] { cheque.ImprimirCheque2(0, teste::reais("10"), QString(), Data::zero()); });
    EXPECT_EQ(zero.numero(), ErroNumero::ChaveNaoInformada);
    EXPECT_TRUE(zero.fonte().endsWith(QLatin1String(" -> RLCheque.ImprimirCheque2, ")));
    EXPECT_TRUE(sistema.Nm_MetodoAbriuConexao.isEmpty());
    EXPECT_TRUE(superficie.diario().isEmpty());
    sistema.AbrirConexao(QStringLiteral("Teste"));
}

// A stored position past 16 bits fails with overflow before anything prints.
TEST_F(RLChequeNoBancoTest, PosicaoForaDosDezesseisBits)
{
    // 40000 exceeds 32767, the signed 16-bit maximum. Only the date's position is changed, yet
    // even the amount, printed first, must not appear.
    executar(QStringLiteral("UPDATE LayoutCheque SET Qt_DistanciaTopoData = 40000 WHERE Cd_Banco = 341"));
    const Erro e = erroDe([&] { cheque.ImprimirCheque2(341, teste::reais("10"), QString(), Data::zero()); });
    EXPECT_EQ(e.numero(), ErroNumero::Overflow);
    EXPECT_TRUE(superficie.diario().isEmpty());
}

}  // namespace

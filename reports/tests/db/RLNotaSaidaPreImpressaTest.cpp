/*
 * Sends invoice 5 through RLNotaSaidaPreImpressa, which picks a layout from the company's billing
 * type and the TipoNF row of that type. Each test calls tipo() to choose the type and its layout,
 * then prints and looks at the two possible outputs: the journal and files of a PDF surface, or a
 * text file. Refusals are checked by error number and by the source, to which the layout adds its
 * name first and the entry adds its own last.
 */
#include "../../../business/tests/db/NotaSaidaDeTeste.h"

#include "CaixaMensagemRoteirizada.h"
#include "ErroLancado.h"
#include "RLNotaSaidaPreImpressa.h"
#include "SuperficieEmPdf.h"
#include "VOSistema.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using teste::erroDe;

// The entry signs errors as RLNotaSaida, which is not the name of its class. Tests that compare
// sources depend on this text.
const QString Fonte = QStringLiteral(" -> RLNotaSaida.ImprimirNotaDestinadaCliente, ");

// Invoice 5 of type 1 with one product; layout 2 draws on the "NOTAS"
// printer of a PDF surface, layout 3 writes the file the same setting names.
class RLNotaSaidaPreImpressaTest : public NotaSaidaDeTeste {
protected:
    void preparar() override
    {
        NotaSaidaDeTeste::preparar();
        // The installed surface is global to the program, so the earlier one is kept and put back
        // in TearDown(), before the fixture and its own surface are destroyed.
        m_anterior = SuperficieDeImpressao::instalar(&superficie);
        notaGravada(5);
        executar(QStringLiteral("UPDATE NotaSaida SET Cd_Pessoa = 8 WHERE No_Nota = 5"));
        itemGravado(5, 1, 10, "2", "10.5");
        // Type 0 gets a row with a valid layout, so the refusal of a company without a billing
        // type cannot come from a missing row.
        executar(QStringLiteral("INSERT INTO TipoNF (Cd_TipoNF, Ds_TipoNF, Tp_Numeracao, No_LayOutNF) "
                                "VALUES (0, 'NF 0', 1, 2)"));
        sistema.ObVO().Nm_ImpressoraNF = QStringLiteral("NOTAS");
        entrada.setObBOSistema(&sistema);
        cabecalho(1, 5);
        // The invoice is loaded once, here. A test that changes its row afterwards has to call
        // Consultar() again.
        nota.Consultar();
    }
    void TearDown() override
    {
        SuperficieDeImpressao::instalar(m_anterior);
        NotaSaidaDeTeste::TearDown();
    }

    // The UPDATE adds no row: a code that TipoNF lacks, such as 9, becomes the company's type and
    // stays without a row. The code has to fit in 8 bits.
    void tipo(int codigo, int layout, int modelo = 1)
    {
        sistema.ObBOEmpresaUsuaria().ObVO().Cd_TipoNfFaturamento = static_cast<uint8_t>(codigo);
        executar(QStringLiteral("UPDATE TipoNF SET No_LayOutNF = %1, Cd_Modelo = %2 WHERE Cd_TipoNF = %3")
                     .arg(layout)
                     .arg(modelo)
                     .arg(codigo));
    }
    QStringList textos() const { return superficie.diario().filter(QStringLiteral("texto ")); }

    QTemporaryDir pasta;
    // Declared after pasta, whose path it needs when it is built. Members are destroyed in reverse
    // order, so the folder also outlives the surface.
    SuperficieEmPdf superficie{{QStringLiteral("Laser"), QStringLiteral("NOTAS")}, pasta.path()};
    SuperficieDeImpressao* m_anterior = nullptr;
    RLNotaSaidaPreImpressa entrada;
};

// Without a billing type nothing is read: the refusal comes even with the
// invoice-type table out of reach.
TEST_F(RLNotaSaidaPreImpressaTest, RecusasSemNadaImpresso)
{
    struct Caso {
        const char* nome;
        int codigo, layout, modelo;
        int32_t numero;
        QString descricao;
    };
    // An empty description means that the text of the error is not compared.
    const Caso casos[] = {
        {"sem tipo de faturamento, mesmo com um tipo 0", 0, 2, 1, ErroNumero::RegraDeNegocio,
         QStringLiteral("Não foi configurado o tipo da nota fiscal de faturamento")},
        {"tipo sem linha", 9, 2, 1, ErroNumero::RegistroNaoEncontrado, QString()},
        {"layout 0 do modelo 55", 1, 0, 55, ErroNumero::RegraDeNegocio,
         QStringLiteral("Não foi configurado o lay-out da nota fiscal modelo 55")},
    };
    teste::CaixaMensagemRoteirizada caixas;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        tipo(c.codigo, c.layout, c.modelo);
        const bool semLeitura = c.codigo == 0;
        // With the table renamed, an attempt to read the type would fail with a different error
        // number, so the expected refusal proves that the billing type is checked first.
        if (semLeitura)
            executar(QStringLiteral("ALTER TABLE TipoNF RENAME TO TipoNFForaDeAlcance"));
        const Erro e = erroDe([&] { entrada.ImprimirNotaDestinadaCliente(nota); });
        // The name goes back before the checks, because the next case needs the table.
        if (semLeitura)
            executar(QStringLiteral("ALTER TABLE TipoNFForaDeAlcance RENAME TO TipoNF"));
        EXPECT_EQ(e.numero(), c.numero);
        if (!c.descricao.isEmpty()) {
            EXPECT_EQ(e.descricao(), c.descricao);
        }
        EXPECT_TRUE(e.fonte().endsWith(Fonte)) << e.fonte().toStdString();
    }
    EXPECT_TRUE(superficie.diario().isEmpty());
    EXPECT_TRUE(caixas.mostradas().empty());
}

TEST_F(RLNotaSaidaPreImpressaTest, LayoutSemImpressoraDevolveFalso)
{
    teste::CaixaMensagemRoteirizada caixas;
    // Layout 4 has no printing behind it: the entry answers false without an error, a message box
    // or any output.
    tipo(1, 4);
    EXPECT_FALSE(entrada.ImprimirNotaDestinadaCliente(nota));
    EXPECT_TRUE(superficie.diario().isEmpty());
    EXPECT_TRUE(caixas.mostradas().empty());
}

TEST_F(RLNotaSaidaPreImpressaTest, LayoutDoisImprimeNaImpressoraDaNota)
{
    tipo(1, 2);
    EXPECT_TRUE(entrada.ImprimirNotaDestinadaCliente(nota));
    EXPECT_EQ(superficie.arquivos(QStringLiteral("NOTAS")).size(), 1);
    // The journal counts in twips: 99 mm x 1440 / 25.4 = 5612.6, rounded to 5613.
    EXPECT_TRUE(textos().contains(QStringLiteral("texto 5613 0 X"))) << "the mark at 99 mm";
}

TEST_F(RLNotaSaidaPreImpressaTest, LayoutTresEscreveNaPortaDaConfiguracao)
{
    const QString porta = pasta.filePath(QStringLiteral("lpt1.txt"));
    // The layout takes the text before the first blank as the port, so the file is lpt1.txt and
    // EPSON is not part of its name.
    sistema.ObVO().Nm_ImpressoraNF = porta + QStringLiteral(" EPSON");
    tipo(1, 3);
    EXPECT_TRUE(entrada.ImprimirNotaDestinadaCliente(nota));
    QFile f(porta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("\x1b@\x1b\x0f\x1b" "0\r\n"));
    // Layout 3 writes to the port directly, so the print surface records nothing.
    EXPECT_TRUE(superficie.diario().isEmpty());
}

// Layout 1 on the form a new database holds for company 1 prints one job.
TEST_F(RLNotaSaidaPreImpressaTest, LayoutUmNoFormularioPadrao)
{
    tipo(1, 1);
    EXPECT_TRUE(entrada.ImprimirNotaDestinadaCliente(nota));
    EXPECT_EQ(superficie.arquivos(QStringLiteral("NOTAS")).size(), 1);
    EXPECT_FALSE(textos().isEmpty());
}

// Layout 1 without its form's field rows fails at its first field, the
// source naming layout 1 and then the entry; with the paper question
// cancelled it answers true.
TEST_F(RLNotaSaidaPreImpressaTest, LayoutUm)
{
    executar(QStringLiteral("DELETE FROM LayOutCamposNotaFiscalSaida"));
    tipo(1, 1);
    const Erro e = erroDe([&] { entrada.ImprimirNotaDestinadaCliente(nota); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    const QString fonte = e.fonte();
    const qsizetype camada = fonte.indexOf(QLatin1String(" -> RLNotaSaida1.ImprimirNotaDestinadaCliente, "));
    EXPECT_GE(camada, 0) << fonte.toStdString();
    EXPECT_TRUE(fonte.endsWith(Fonte));
    // The entry's name takes up the last Fonte.size() characters, so a smaller index puts layout 1
    // in front of it.
    EXPECT_LT(camada, fonte.size() - Fonte.size());

    sistema.ObVO().Ic_SolicitarInsercaoDePapelImpressoraNF = true;
    teste::CaixaMensagemRoteirizada caixas;
    caixas.esperar({QStringLiteral("Verifique o posicionamento do papel, deseja iniciar a impressão da nota fiscal?"),
                    QStringLiteral("Posicionamento do papel"), vbYesNoCancel, vbQuestion, vbDefaultButton2},
                   vbCancel);
    // The field rows are still deleted, so an answer without an error shows that the question
    // comes before the fields are read. Layout 3 answers false to the same Cancel, so a caller
    // cannot take true as proof that something was printed.
    EXPECT_TRUE(entrada.ImprimirNotaDestinadaCliente(nota));
}

// A layout's failure leaves with both members on its source, innermost first.
TEST_F(RLNotaSaidaPreImpressaTest, FalhaDoLayoutPassaPelaEntrada)
{
    tipo(1, 2);
    executar(QStringLiteral("UPDATE NotaSaida SET Ic_Cancelada = 1 WHERE No_Nota = 5"));
    // Without this second reading the object would still hold the invoice as it was before the
    // cancellation.
    nota.Consultar();
    const Erro e = erroDe([&] { entrada.ImprimirNotaDestinadaCliente(nota); });
    EXPECT_EQ(e.descricao(), QStringLiteral("Essa nota fiscal foi cancelada, não é permitido imprimi-la"));
    EXPECT_EQ(e.fonte(), QStringLiteral(" -> RLNotaSaida2.ImprimirNotaDestinadaCliente,  -> "
                                        "RLNotaSaida2.ImprimirNotaDestinadaCliente, ") +
                             Fonte);
}

}  // namespace

/*
 * Exercises a fiscal printer's record against the database: its enciphered grand total, the daily
 * master row, the model identification code and the log of emitted documents. Each test starts
 * with one printer already inserted with a total of 500, acts through the held business object,
 * and compares the outcome with rows read or planted by direct SQL. Writing rows directly lets the
 * tests create states the business rules would refuse, such as an unreadable total.
 */
#include "BancoDoNegocio.h"

#include "../ValidacaoEsperada.h"
#include "BOECF.h"
#include "Currency.h"
#include "Data.h"
#include "DialetoSql.h"

namespace {

using teste::erroDe;

QDateTime dia(int d)
{
    return Data::civil(QDate(2024, 3, d), QTime(0, 0));
}

class BOECFTest : public BancoDoNegocio {
protected:
    // The total is set after chave, whose Default would clear it, and before Incluir, because the
    // rules refuse an insert without a readable total.
    void preparar() override
    {
        impressora.setObBOSistema(&sistema);
        chave(1);
        impressora.ObVO().setVl_GTotal(Currency::deInteiro(500));
        impressora.Incluir();
    }

    void chave(uint8_t numero)
    {
        impressora.ObVO().Default();
        impressora.ObVO().Cd_PessoaUsuaria = 1;
        impressora.ObVO().No_Impressora = numero;
    }

    // Gives the column as it is stored, without the deciphering a query through the business
    // object does, so a test can look at the enciphered text itself.
    QString gravado()
    {
        return ler(QStringLiteral("SELECT Ds_GTotalCriptografado AS v FROM ECF WHERE No_Impressora = 1")).paraString();
    }

    BOECF impressora;
};

// The printer's total travels in the row enciphered: the column shows no
// digit of the amount, and reading it back gives every decimal.
TEST_F(BOECFTest, GrandeTotalCifradoNaLinhaELidoExato)
{
    for (const Currency valor : {Currency::deDouble(1234567.8912), Currency::deDouble(-3.21)}) {
        SCOPED_TRACE(Variant(valor).paraString().toStdString());
        chave(1);
        impressora.Consultar(false);
        // On the first pass this is the 500 from preparar, on the second the 1234567.8912 the
        // first pass wrote. AtualizarValorGT changes the row only, so a caller sees the new total
        // after the next query.
        const Currency anterior = impressora.ObVO().Vl_GTotal();
        impressora.AtualizarValorGT(valor);
        EXPECT_EQ(impressora.ObVO().Vl_GTotal(), anterior) << "the held record keeps what it read";
        const QString coluna = gravado();
        EXPECT_FALSE(coluna.contains(QStringLiteral("1234"))) << coluna.toStdString();
        // The decimal separator could be a comma or a point, so both spellings of 3.21 are looked
        // for.
        EXPECT_FALSE(coluna.contains(QStringLiteral("3,21")) || coluna.contains(QStringLiteral("3.21")));
        EXPECT_EQ(impressora.Consultar(false).Vl_GTotal(), valor);
    }
}

TEST_F(BOECFTest, GrandeTotalZeroRecusadoSemGravar)
{
    const QString antes = gravado();
    // A default Currency is zero. The held record still has its 500, so the refusal concerns the
    // argument and not the record.
    const Erro e = erroDe([&] { impressora.AtualizarValorGT(Currency()); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_EQ(e.descricao(), QStringLiteral("Não é permitido atualizar o valor do grande total do ECF para zero."));
    EXPECT_TRUE(e.fonte().startsWith(QStringLiteral("BOECF.AtualizarValorGT"))) << e.fonte().toStdString();
    EXPECT_EQ(gravado(), antes);
}

// A record without a readable total (empty, or not a number) is refused on
// every write and still read and deleted.
TEST_F(BOECFTest, SemGrandeTotalLegivelSoConsultaEExclui)
{
    const QString item = QStringLiteral(") É obrigatório informar o valor do Grande Total do ECF");
    QString naoNumerico = QStringLiteral("abc");
    // Two ways to have no total: an empty column, and a text that deciphers properly but to abc,
    // which is no number. Both are read as zero without an error.
    for (const QString& texto : {QString(), sistema.Encriptar(naoNumerico)}) {
        SCOPED_TRACE(texto.toStdString());
        executar(QStringLiteral("UPDATE ECF SET Ds_GTotalCriptografado = '%1'").arg(texto));
        chave(1);
        EXPECT_EQ(impressora.Consultar(false).Vl_GTotal(), Currency());
        for (auto tipo : {teste::Omitido, teste::Inclusao, teste::Alteracao})
            teste::esperarValidacao(impressora, "BOECF", tipo, {item});
        // Reading and deleting must stay possible, or a row with a damaged total could not even be
        // removed.
        for (auto tipo : {teste::Consulta, teste::Exclusao})
            teste::esperarValidacao(impressora, "BOECF", tipo, {});
        EXPECT_EQ(erroDe([&] { impressora.Salvar(); }).descricao(), teste::mensagemDeValidacao({item}));
    }
    impressora.Excluir();
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM ECF")).paraLong(), 0);
}

// The day's master row is loaded for the held printer; a day without one,
// or a printer without coupons, leaves an empty record, key included.
TEST_F(BOECFTest, MestreDoRegistro60DoDiaOuVazio)
{
    executar(QStringLiteral("INSERT INTO ECFRegistro60Mestre (Cd_PessoaUsuaria, No_Impressora, Dt_Movimento, "
                            "Ds_ModeloECF, No_CupomFiscalInicial, No_CupomFiscalFinal, Qt_ContReducoes, "
                            "No_ReinicioDaOperacao, Vl_GTotalInicial, Vl_GTotalFinal) "
                            "VALUES (1, 1, %1, '2D', 10, 20, 3, 1, 100, 250)")
                 .arg(DialetoSql::date(dia(5))));
    VOECFRegistro60Mestre& mestre = impressora.ObBOECFRegistro60Mestre(dia(5)).ObVO();
    EXPECT_EQ(mestre.No_Impressora, 1);
    EXPECT_EQ(mestre.No_CupomFiscalFinal, 20);
    EXPECT_EQ(mestre.Vl_GTotalFinal, Currency::deInteiro(250));

    // Only day 5 has a master row, so day 6 gives a record whose company code is 0; a caller can
    // tell a missing day by that key.
    EXPECT_EQ(impressora.ObBOECFRegistro60Mestre(dia(6)).ObVO().Cd_PessoaUsuaria, 0);
    // The last movement comes from the coupons, not from the master rows: day 5 already has its
    // master row here, yet the date is still zero.
    EXPECT_TRUE(Data::ehZero(impressora.DataUltimoMovimento()));
    EXPECT_EQ(impressora.ObBOECFRegistro60MestreUltimoMovimento().ObVO().No_CupomFiscalFinal, 0);

    // One coupon dated day 5 makes that day the last movement, and its master row, with final
    // coupon 20, is now found. The single date argument fills both %1 places.
    executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                            "Dt_Movimento) VALUES (1, 1, 15, %1, %1)")
                 .arg(DialetoSql::date(dia(5))));
    EXPECT_EQ(impressora.ObBOECFRegistro60MestreUltimoMovimento().ObVO().No_CupomFiscalFinal, 20);
}

TEST_F(BOECFTest, CodigoDeIdentificacaoDoModelo)
{
    // The rows share type, brand and model, so the software version alone decides which one a
    // search finds.
    const auto identificacao = [&](int marca, int modelo, int versao, const char* texto) {
        executar(QStringLiteral("INSERT INTO IdentificacaoECF (Cd_MarcaECF, Cd_Modelo, Cd_Versao, Ds_TipoECF, "
                                "Ds_MarcaECF, Ds_ModeloECF, Ds_VersaoSoftwareBasicoECF) "
                                "VALUES (%1, %2, %3, 'ECF-IF', 'BEMATECH', 'MP-2100', '%4')")
                     .arg(marca)
                     .arg(modelo)
                     .arg(versao)
                     .arg(QLatin1String(texto)));
    };
    identificacao(1, 23, 4, "01.00.01");
    identificacao(100, 2, 3, "01.00.02");
    const struct {
        const char* versao;
        const char* codigo;
    } casos[] = {{"01.00.01", "012304"}, {"01.00.02", "1000203"}};
    for (const auto& c : casos)
        EXPECT_EQ(impressora.Cd_IdentificacaoECF(" ECF-IF", "BEMATECH ", "MP-2100", QLatin1String(c.versao)),
                  QLatin1String(c.codigo));

    // Outer spaces do not stop type and brand from matching above, and the message shows the type
    // without them; the version is quoted with the spaces it was given.
    const Erro e = erroDe([&] { impressora.Cd_IdentificacaoECF(" ECF-IF ", "BEMATECH", "MP-2100", " 09.9 "); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_EQ(e.descricao(), QStringLiteral("Não localizado identificação do ECF, Tipo:'ECF-IF' Marca:'BEMATECH', "
                                            "Modelo:'MP-2100', Versão Software Básico:' 09.9 ' na tabela: "
                                            "'IdentificacaoECF'"));
}

TEST_F(BOECFTest, LogGuardaOCodigoDoTipoDeDocumento)
{
    const struct {
        int tipo;
        const char* codigo;
    } casos[] = {{0, ""}, {3, "CC"}, {4, "CN"}, {6, "RG"}, {7, ""}};
    int32_t coo = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        // A new number for each case keeps the lookup below on the row just written.
        ++coo;
        impressora.IncluirLogDocumentoEmitidoECF(dia(5), coo, 1, 2, 3, static_cast<TipoDocumentoEcfEnum>(c.tipo),
                                                 dia(5), dia(5), true, false, Currency::deInteiro(9));
        // COALESCE makes a null code and an empty one read alike, so for types 0 and 7 either
        // would pass.
        EXPECT_EQ(ler(QStringLiteral("SELECT COALESCE(Ds_TipoDocumento, '') AS v FROM LogDocumentoEmitidoECF "
                                     "WHERE No_COO = %1")
                          .arg(coo))
                      .paraString(),
                  QLatin1String(c.codigo));
    }
}

}  // namespace

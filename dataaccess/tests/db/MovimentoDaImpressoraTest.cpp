/*
 * Exports printer-movement records from rows with chosen values and compares the bytes with
 * expected files, along with line widths, counts and refusals. The fixtures build on each other:
 * printers and reductions first, then products and coupons, then documents and payments, and each
 * dados runs the one below it before adding rows. The builders return text and a running count
 * through reference arguments, and the tests start both with a value to see whether it is
 * replaced, added to or kept. The text is turned into Cp1252 before it is compared with a file.
 */
#include "CuponsDeTeste.h"

#include "CaminhosDaConstrucao.h"
#include "Connection.h"
#include "Cp1252.h"
#include "DALExportacaoFiscoEstadual.h"
#include "Erro.h"
#include "VOECF.h"

#include <QFile>

// The printer-movement head and reductions against lines worked out by hand
// from the layouts.
namespace {

using teste::data;
using teste::diaHora;
using teste::erroDe;

// Opened without text mode, so the CR LF pairs stay as stored. If the file cannot be opened the
// expectation fails and the test goes on with an empty array.
QByteArray esperado(const char* arquivo)
{
    QFile f(teste::naPastaDasFontes(u"dataaccess/tests/db/esperados/") + QLatin1String(arquivo));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo;
    return f.readAll();
}

// The year comes last so it can default: em(2, 3, 18, 0, 0) is 02/03/2009 18:00.
QDateTime em(int d, int m, int h, int n, int s, int a = 2009)
{
    return Data::civil(QDate(a, m, d), QTime(h, n, s));
}

// Has 21 characters, while the refusal for a negative sale in RecusasDasReducoes quotes the first
// 20, without the last 5.
const QString serie = QStringLiteral("BE0910101000112233445");
const QString modelo = QStringLiteral("MP-2100 TH FI");

// Company 1 with printers 1 and 2. Printer 1 closed 28/02 and the two days
// of the period, its second reduction issued after midnight; printer 2 has
// a day of its own in the period; printer 1's day after the period is out.
class MovimentoDaImpressoraTest : public teste::CuponsNoBanco<DALExportacaoFiscoEstadual> {
protected:
    void dados() override
    {
        // The values carry punctuation, leading blanks, accents and mixed case on purpose of the
        // comparison: how they come out in the head is settled by the expected file.
        sistema.Cd_CnpjDesenvolvedor = QStringLiteral("98.765.432/0001-10");
        sistema.Cd_IEstDesenvolvedor = QStringLiteral("ISENTO");
        sistema.Cd_IMunicipalDesenvolvedor = QStringLiteral("1.234-5");
        sistema.Nm_Desenvolvedor = QStringLiteral("  Vexo Automação Ltda");
        sistema.Nm_PAFECF = QStringLiteral("VEXO-ZAV");
        sistema.Ds_VersaoPAFECF = QStringLiteral("1.0.3");
        sistema.Ds_Md5PAFECF = QStringLiteral("0123456789abcdef0123456789ABCDEF");
        for (int impressora : {1, 2})
            inserir(QStringLiteral("ECF"), {{"Cd_PessoaUsuaria", "1"}, {"No_Impressora", QString::number(impressora)}});
        // The day before the period supplies the grand total that day 1 is measured from: 1250.125
        // - 1000 = 250.125 sold. Without it day 1 would have no starting total.
        reducao(1, diaHora(28, "00:00:00", 2), "100", "2300", "1000.0000", "NULL");
        reducao(1, diaHora(1, "00:00:00"), "101", "2345", "1250.1250", diaHora(1, "23:10:05"));
        // Issued on day 3 for the movement of day 2. It belongs to the period by its movement
        // date.
        reducao(1, diaHora(2, "00:00:00"), "102", "2400", "1500.2600", diaHora(3, "00:05:00"));
        reducao(1, diaHora(3, "00:00:00"), "103", "2500", "1600.0000", diaHora(3, "23:00:00"));
        reducao(2, diaHora(1, "00:00:00"), "7", "80", "90.0000", diaHora(1, "22:00:00"));
    }

    // Dates arrive as ready SQL literals, so the word NULL passed as emissao is stored as a null.
    void reducao(int impressora, const QString& movimento, const char* reducoes, const char* operacoes,
                 const char* gtFinal, const QString& emissao)
    {
        const QString numero = QString::number(impressora);
        inserir(QStringLiteral("ReducaoZ"), {{"Cd_PessoaUsuaria", "1"},
                                             {"No_Impressora", numero},
                                             {"Dt_Movimento", movimento},
                                             {"No_OrdemUsuario", "1"},
                                             {"Qt_ContReducoes", QLatin1String(reducoes)},
                                             {"Qt_ContOperacoes", QLatin1String(operacoes)},
                                             {"Vl_GTotalFinal", QLatin1String(gtFinal)},
                                             {"Dt_EmissaoReducaoZ", emissao}});
        // Each reduction gets its register row for the same printer and day.
        inserir(QStringLiteral("ECFRegistro60Mestre"), {{"Cd_PessoaUsuaria", "1"},
                                                        {"No_Impressora", numero},
                                                        {"Ds_ModeloECF", "'2D'"},
                                                        {"Dt_Movimento", movimento},
                                                        {"No_ReinicioDaOperacao", "2"}});
    }

    QString r02(int32_t& contagem, const QDateTime& inicio, const QDateTime& fim)
    {
        QString texto;
        dal.geraRegistroR02(texto, 1, inicio, fim, serie, QStringLiteral("A"), modelo, false, contagem);
        return texto;
    }
};

TEST_F(MovimentoDaImpressoraTest, CabecaEReducoesComoOsArquivosFeitosAMao)
{
    // Starts with other text, so the comparison with the file fails if the builder appends to it
    // instead of replacing it.
    QString r01 = QStringLiteral("o que havia");
    EXPECT_TRUE(dal.geraRegistroR01(r01, data(1), em(2, 3, 18, 0, 0), serie, QStringLiteral("A"),
                                    QStringLiteral("ECF-IF"), QStringLiteral("BEMATECH"), modelo,
                                    QStringLiteral("01.00.01"), em(5, 12, 14, 30, 7, 2008), 7,
                                    QStringLiteral("12.345.678/0001-95"), QStringLiteral("110.042.490.114")));
    // Starts at 5 so that adding can be told from setting: two reductions make 7.
    int32_t contagem = 5;
    // The period starts at noon, but the reduction of day 1 is stored at midnight and still has to
    // be included, so the hour of the start must not shut it out.
    const QString reducoes = r02(contagem, em(1, 3, 12, 0, 0), data(2));
    EXPECT_EQ(contagem, 7) << "the count is added to";

    // The break is added here because the head comes without one at its end.
    const QByteArray arquivo = Cp1252::codificar(r01 + QStringLiteral("\r\n") + reducoes);
    EXPECT_EQ(arquivo, esperado("R01R02.txt"));
    // One byte becomes one character through Latin-1, so these are widths in bytes. A break after
    // the last line would give a fourth entry and stop the test at the size check.
    const QList<int> larguras{310, 101, 101};
    const QStringList linhas = QString::fromLatin1(arquivo).split(QStringLiteral("\r\n"));
    ASSERT_EQ(linhas.size(), larguras.size());
    for (qsizetype i = 0; i < linhas.size(); ++i)
        EXPECT_EQ(linhas[i].size(), larguras[i]) << i;
}

// Day 1 has an ICMS slot whose amount ends in half a cent, an ISS slot with
// nothing sold, a slot of no kind (ISS), a slot without rate but with an
// amount, tax substitution just below half a cent and both non-fiscal
// totalizers; day 2 has no rate at all.
TEST_F(MovimentoDaImpressoraTest, TotalizadoresDasReducoesComoOArquivoFeitoAMao)
{
    // Changes only the reduction of day 1, number 101; day 2 keeps the fixture's values.
    executar(QStringLiteral("UPDATE ReducaoZ SET Tp_T01 = 0, Al_T01 = 17, Vl_T01 = 100.005, "
                            "Tp_T02 = 1, Al_T02 = 5, Vl_T02 = 0, Al_T03 = 7.5, Vl_T03 = 20, "
                            "Tp_T04 = 0, Al_T04 = 0, Vl_T04 = 99, Vl_SubTribICMS = 50.1249, "
                            "Vl_TotalizadorSangria = 10, Vl_TotalizadorSuprimento = 5.5 "
                            "WHERE No_Impressora = 1 AND Qt_ContReducoes = 101"));
    QString texto = QStringLiteral("o que havia");
    int32_t contagem = 0;
    EXPECT_TRUE(dal.geraRegistroR03(texto, 1, data(1), data(2), serie, QStringLiteral("A"), modelo, contagem));
    EXPECT_EQ(contagem, 2) << "one per reduction, not per line";
    const QByteArray arquivo = Cp1252::codificar(texto);
    EXPECT_EQ(arquivo, esperado("R03.txt"));
    for (const QString& linha : QString::fromLatin1(arquivo).split(QStringLiteral("\r\n")))
        EXPECT_EQ(linha.size(), 72) << linha.toStdString();

    // The count is left at 2 on purpose of the last check. A period without reductions succeeds
    // here with an emptied text, while R02 refuses such a period.
    texto = QStringLiteral("o que havia");
    EXPECT_TRUE(dal.geraRegistroR03(texto, 1, data(10), data(20), serie, QStringLiteral("A"), modelo, contagem));
    EXPECT_EQ(texto, QString()) << "a period without reductions";
    EXPECT_EQ(contagem, 2);
}

// Coupons of the period on printer 1: a fuel sale with a fraction of a litre
// and a subtotal ending in half a cent, a cancelled coupon, and a coupon of a
// buyer with a CPF and a surcharge holding an oil with a typed surcharge, a
// service and a cancelled oil with an automatic discount. Printer 2's
// coupon of the same number and printer 1's coupon after the period are out.
class CuponsDaImpressoraTest : public MovimentoDaImpressoraTest {
protected:
    void dados() override
    {
        MovimentoDaImpressoraTest::dados();
        // Equals the 5 of the ISS slot in impressora(), so a service finds its slot by this rate.
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Tx_Iss = 5 WHERE Cd_PessoaUsuaria = 1"));
        // The numbers after the unit are type, calculation and production. TotalizadorDeCadaItem
        // treats type 2 as a service, as LAVAGEM is here.
        produtoDe(10, "GASOLINA COMUM", "L", 1, 2, 2);
        produtoDe(20, "ÓLEO MOTOR 1L", "UN", 1, 1, 1);
        produtoDe(30, "LAVAGEM", "SV", 2, 2, 2);
        inserir(QStringLiteral("Pessoa"), {{"Cd_Pessoa", "500"},
                                           {"Nm_Pessoa", QStringLiteral("'JOSÉ DA SILVA'")},
                                           {"Cd_CgcCpf", "'123.456.789-09'"}});
        const QString dia1 = teste::dia(1);
        const QString dia2 = teste::dia(2);
        cupom(1, 1001, dia1, {{"No_ContadorCupomFiscal", "501"}, {"Vl_Total", "30.005"}, {"Vl_DesAcr", "0"},
                              {"Vl_TotalLiquido", "30.005"}});
        item(1, 1001, dia1, 1, 10, "10.125", "2.999", {{"Vl_UnitTabela", "2.999"}, {"No_SitTributaria", "'060'"}});
        cupom(1, 1002, dia1, {{"No_ContadorCupomFiscal", "502"}, {"Vl_Total", "5"}, {"Vl_TotalLiquido", "5"},
                              {"Ic_Excluido", "1"}});
        item(1, 1002, dia1, 1, 20, "1", "5", {{"Vl_UnitTabela", "5"}, {"Tx_Icms", "18"}});
        // A negative Vl_DesAcr is a surcharge: 62.50 - (-2.50) = 65.00. The 62.50 is 2 x 26.25 +
        // 10; the cancelled third item is not in it.
        cupom(1, 1003, dia2, {{"No_ContadorCupomFiscal", "503"}, {"Vl_Total", "62.50"}, {"Vl_DesAcr", "-2.50"},
                              {"Vl_TotalLiquido", "65.00"}, {"Cd_Cliente", "500"}});
        // The same sign rule on an item: the table price 25 less -1.25 gives the unit price 26.25.
        item(1, 1003, dia2, 1, 20, "2", "26.25",
             {{"Vl_UnitTabela", "25"}, {"Vl_AltDig", "-1.25"}, {"Tx_Icms", "18"}, {"No_SitTributaria", "'000'"}});
        item(1, 1003, dia2, 2, 30, "1", "10", {{"Vl_UnitTabela", "10"}, {"Tx_Icms", "0"}});
        // Here the adjustment is positive and lowers the price: 25 - 0.20 = 24.80.
        item(1, 1003, dia2, 3, 20, "1", "24.80",
             {{"Vl_UnitTabela", "25"}, {"Vl_AltAut", "0.20"}, {"Tx_Icms", "18"}, {"Ic_Excluido", "1"}});
        cupom(1, 1004, teste::dia(3), {{"No_ContadorCupomFiscal", "504"}});
        item(1, 1004, teste::dia(3), 1, 30, "1", "10");
        cupom(2, 1001, dia1, {{"No_ContadorCupomFiscal", "9"}});
        item(2, 1001, dia1, 1, 30, "1", "10");
    }

    // The name is read as UTF-8 because it may hold accents; as Latin-1 the accented letter of
    // product 20 would become two characters.
    void produtoDe(int codigo, const char* nome, const char* unidade, int tipo, int calculo, int producao)
    {
        inserir(QStringLiteral("Produto"), {{"Cd_PessoaUsuaria", "1"},
                                            {"Cd_Produto", QString::number(codigo)},
                                            {"Nm_Produto", QStringLiteral("'%1'").arg(QString::fromUtf8(nome))},
                                            {"Cd_Unidade", QStringLiteral("'%1'").arg(QLatin1String(unidade))},
                                            {"No_Tipo", QString::number(tipo)},
                                            {"No_CalculoValorTotal", QString::number(calculo)},
                                            {"No_TipoProducao", QString::number(producao)}});
    }

    // ICMS 18 % in slot 1, ISS 5 % in slot 2.
    static VOECF impressora()
    {
        VOECF ecf;
        ecf.Tp_T01 = No_TotalizadorECFIcms;
        ecf.Al_T01 = teste::reais("18");
        ecf.Tp_T02 = No_TotalizadorECFIss;
        ecf.Al_T02 = teste::reais("5");
        return ecf;
    }
};

TEST_F(CuponsDaImpressoraTest, CuponsEItensComoOsArquivosFeitosAMao)
{
    QString cupons = QStringLiteral("o que havia");
    // Starts at 1 and ends at 4: coupons 1001, 1002 and 1003 count, the cancelled one among them.
    int32_t contagem = 1;
    EXPECT_TRUE(dal.geraRegistroR04(cupons, 1, data(1), data(2), serie, QStringLiteral("A"), modelo, 1, contagem));
    EXPECT_EQ(contagem, 4);
    EXPECT_EQ(Cp1252::codificar(cupons), esperado("R04.txt"));

    QString itens;
    contagem = 0;
    EXPECT_TRUE(dal.geraRegistroR05(itens, impressora(), 1, data(1), data(2), serie, QStringLiteral("A"), modelo, 1,
                                    contagem));
    // The fixture has five item rows on printer 1 in the period, so this count is not one per row.
    EXPECT_EQ(contagem, 4);
    EXPECT_EQ(Cp1252::codificar(itens), esperado("R05.txt"));

    // The widths are counted in characters of the text before it is encoded, so an accented letter
    // counts as one.
    for (const auto& [texto, largura] : {std::pair{cupons, 191}, std::pair{itens, 268}})
        for (const QString& linha : texto.split(QStringLiteral("\r\n")))
            EXPECT_EQ(linha.size(), largura) << linha.toStdString();
}

// A company row whose ISS rate was never set (Null) exports its items as
// of a rate 0, as the coupons' own rows hold it.
TEST_F(CuponsDaImpressoraTest, EmpresaSemTaxaDeIssExportaOsItens)
{
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Tx_Iss = NULL WHERE Cd_PessoaUsuaria = 1"));
    QString itens;
    int32_t contagem = 0;
    EXPECT_TRUE(dal.geraRegistroR05(itens, impressora(), 1, data(1), data(2), serie, QStringLiteral("A"), modelo, 1,
                                    contagem));
    // The same four as with a rate of 5: a null rate drops no item.
    EXPECT_EQ(contagem, 4);
}

// A withdrawal and a management report logged in the period and one after
// it; coupon 1001 paid in cash and by a card whose name passes the field,
// coupon 1003 by cheque with change given back.
class DocumentosEPagamentosTest : public CuponsDaImpressoraTest {
protected:
    void dados() override
    {
        // The coupons have to be there before the payments below refer to them by number and date.
        CuponsDaImpressoraTest::dados();
        documento(1010, 7, 15, "CN", diaHora(1, "10:00:00"), diaHora(1, "10:00:30"), "50");
        documento(1011, 8, 16, "RG", diaHora(2, "18:40:00"), diaHora(2, "18:45:09"), "NULL");
        documento(1020, 9, 17, "RG", diaHora(3, "08:00:00"), diaHora(3, "08:01:00"), "NULL");
        for (const auto& [codigo, nomeDoMeio] : {std::pair{1, "DINHEIRO"}, std::pair{2, "CARTAO DE CREDITO"},
                                                 std::pair{3, "CHEQUE"}})
            inserir(QStringLiteral("TipoRecebimento"),
                    {{"Cd_TipoRecebimento", QString::number(codigo)},
                     {"Nm_TipoRecebimento", QStringLiteral("'%1'").arg(QLatin1String(nomeDoMeio))}});
        // Coupon 1001 is paid in two parts, 20 + 10.005 = 30.005, its exact total with the half
        // cent.
        recebimento(1, 1001, teste::dia(1), 1, "20");
        recebimento(2, 1001, teste::dia(1), 2, "10.005");
        recebimento(3, 1003, teste::dia(2), 3, "65");
        // Change is stored as a cash receipt with a negative value.
        recebimento(4, 1003, teste::dia(2), 1, "-5");
    }

    void documento(int coo, int gnf, int grg, const char* tipo, const QString& inicio, const QString& fim,
                   const char* valor)
    {
        // Dt_Emissao is the day of fim at midnight: the first 11 characters are the opening quote
        // and the ten of the date, and the added text closes the quote. So fim must be a quoted
        // literal, never NULL.
        inserir(QStringLiteral("LogDocumentoEmitidoECF"),
                {{"Cd_PessoaUsuaria", "1"},
                 {"No_Impressora", "1"},
                 {"Dt_Emissao", fim.left(11) + QStringLiteral(" 00:00:00'")},
                 {"No_COO", QString::number(coo)}, {"No_ContadorGNF", QString::number(gnf)},
                 {"No_ContadorGRG", QString::number(grg)}, {"No_ContadorCDC", "0"},
                 {"Ds_TipoDocumento", QStringLiteral("'%1'").arg(QLatin1String(tipo))}, {"Dt_Inicio", inicio},
                 {"Dt_Fim", fim}, {"Vl_Documento", QLatin1String(valor)}});
    }

    // The receipt goes in before the row that links it to a coupon. The emissao passed has to be
    // the coupon's own date, as it is part of what names the coupon.
    void recebimento(int numero, int cupomPago, const QString& emissao, int meio, const char* valor)
    {
        inserir(QStringLiteral("Recebimento"), {{"Cd_PessoaUsuaria", "1"},
                                                {"No_Recebimento", QString::number(numero)},
                                                {"Cd_TipoRecebimento", QString::number(meio)},
                                                {"Vl_Recebimento", QLatin1String(valor)}});
        inserir(QStringLiteral("RecebimentoCupom"), {{"Cd_PessoaUsuaria", "1"},
                                                     {"No_Impressora", "1"},
                                                     {"No_CupomFiscal", QString::number(cupomPago)},
                                                     {"Dt_Emissao", emissao},
                                                     {"No_Recebimento", QString::number(numero)}});
    }
};

TEST_F(DocumentosEPagamentosTest, DocumentosEPagamentosComoOsArquivosFeitosAMao)
{
    // Both builders have the same signature, so one loop calls them through member pointers. R06
    // gives two lines, for the two documents logged in the period.
    for (const auto& [membro, arquivoEsperado, largura, linhas] :
         {std::tuple{&DALExportacaoFiscoEstadual::geraRegistroR06, "R06.txt", 84, 2},
          std::tuple{&DALExportacaoFiscoEstadual::geraRegistroR07, "R07.txt", 106, 5}}) {
        SCOPED_TRACE(arquivoEsperado);
        QString texto = QStringLiteral("o que havia");
        int32_t contagem = 10;
        // Unlike the plain A of the other tests, this argument has a blank, a small letter and a
        // dash; the expected file settles how they come out.
        EXPECT_TRUE((dal.*membro)(texto, impressora(), 1, data(1), data(2), serie, QStringLiteral(" a-"), modelo, 1,
                                  contagem));
        EXPECT_EQ(contagem, 10 + linhas);
        EXPECT_EQ(Cp1252::codificar(texto), esperado(arquivoEsperado));
        for (const QString& linha : texto.split(QStringLiteral("\r\n")))
            EXPECT_EQ(linha.size(), largura) << linha.toStdString();

        // Printer 2 has a coupon in the period but no document or payment, so the old text has to
        // be cleared and the count must not move.
        texto = QStringLiteral("o que havia");
        EXPECT_TRUE((dal.*membro)(texto, impressora(), 2, data(1), data(2), serie, {}, modelo, 1, contagem));
        EXPECT_EQ(texto, QString()) << "nothing of another printer";
        EXPECT_EQ(contagem, 10 + linhas);
    }
}

TEST_F(CuponsDaImpressoraTest, TotalizadorDeCadaItem)
{
    struct Caso {
        const char* nome;
        QString mudanca;
        const char* codigo;
    };
    // The changes pile up: the rate 5 set by the third case still holds in the last two. A code
    // reads as slot, kind and rate in hundredths, so 02T0500 is slot 2 at 5.00, and slot 00 stands
    // for a rate found in none. The exempt code is filled with blanks to seven characters.
    const std::vector<Caso> casos{
        {"exempt goods", QStringLiteral("UPDATE ItemCupomFiscal SET No_SitTributaria = '040'"), "I1     "},
        {"a rate in no slot", QStringLiteral("UPDATE ItemCupomFiscal SET Tx_Icms = 12"), "00T1200"},
        {"a rate in two slots: the lower", QStringLiteral("UPDATE ItemCupomFiscal SET Tx_Icms = 5"), "02T0500"},
        {"a service whatever the item's rate", QStringLiteral("UPDATE Produto SET No_Tipo = 2"), "03S0500"},
        {"a product of no kind as goods", QStringLiteral("UPDATE Produto SET No_Tipo = 0"), "02T0500"},
    };
    VOECF ecf = impressora();
    // Slot 2 keeps its rate 5 but turns to ICMS, so slots 2 and 4 compete for the same rate. ISS
    // moves to slot 3, also at 5, so a match needs the kind as well as the rate.
    ecf.Tp_T02 = No_TotalizadorECFIcms;
    ecf.Tp_T03 = No_TotalizadorECFIss;
    ecf.Al_T03 = teste::reais("5");
    ecf.Tp_T04 = No_TotalizadorECFIcms;
    ecf.Al_T04 = teste::reais("5");
    // Leaves a single item, the first of coupon 1003, so the text is one line and the fixed offset
    // below reads that item.
    executar(QStringLiteral("DELETE FROM ItemCupomFiscal WHERE No_CupomFiscal <> 1003 OR No_Item <> 1"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(c.mudanca);
        QString itens;
        int32_t contagem = 0;
        // Day 2 alone is enough, as coupon 1003 was issued then.
        dal.geraRegistroR05(itens, ecf, 1, data(2), data(2), serie, {}, modelo, 1, contagem);
        // The offset counts from zero: characters 224 to 230 of the 268 in a line.
        EXPECT_EQ(itens.mid(223, 7), QLatin1String(c.codigo));
        // Undoes the 040 of the first case, which would otherwise make the later items exempt too.
        executar(QStringLiteral("UPDATE ItemCupomFiscal SET No_SitTributaria = '000'"));
    }
}

TEST_F(MovimentoDaImpressoraTest, RecusasDasReducoes)
{
    struct Caso {
        const char* nome;
        QString mudanca;  // an UPDATE of the fixture's rows, kept for the cases after it
        QDateTime inicio;
        QDateTime fim;
        QString descricao;
    };
    // The second case lowers day 2's total below day 1's: 1234.5 - 1250.125 = -15.625, shown as
    // -15,63. That row is still there in the third case, yet the counter is the refusal expected:
    // day 1, with a sale of 250.125, already holds the counter 1234567, above the 999999 that six
    // positions allow.
    const std::vector<Caso> casos{
        {"a period without reductions", {}, data(4), data(30),
         QStringLiteral("Erro na geração do Registro R02, não foi encontrado registros")},
        {"a gross sale below zero",
         QStringLiteral("UPDATE ReducaoZ SET Vl_GTotalFinal = 1234.5 WHERE No_Impressora = 1 "
                        "AND Qt_ContReducoes = 102"),
         data(1), data(2),
         QStringLiteral("Erro na exportação do registro R02, para o dia: 02/03/2009, ECF:BE091010100011223344. "
                        "Valor negativo para venda bruta (-15,63)")},
        {"a counter of seven digits",
         QStringLiteral("UPDATE ReducaoZ SET Qt_ContReducoes = 1234567 WHERE No_Impressora = 1"),
         data(1), data(2),
         QStringLiteral("Erro na geração do Registro R02, o campo Qt_ContReducoes (1234567) não cabe em 6 "
                        "posições")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!c.mudanca.isEmpty())
            executar(c.mudanca);
        // A refusal must leave the caller's text as it was, so it starts with a value that can be
        // recognised.
        QString texto = QStringLiteral("anterior");
        int32_t contagem = 0;
        const Erro e = erroDe([&] {
            dal.geraRegistroR02(texto, 1, c.inicio, c.fim, serie, QStringLiteral("A"), modelo, false, contagem);
        });
        EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
        EXPECT_EQ(e.descricao().toStdString(), c.descricao.toStdString());
        // Only the last link of the source is compared, so whatever comes before it is free to
        // change.
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> DALExportacaoFiscoEstadual.geraRegistroR02")));
        EXPECT_EQ(texto, QStringLiteral("anterior"));
        EXPECT_EQ(sistema.ConnectionDb().State(), db::adStateOpen) << "the caller's bracket stays open";
    }
}

}  // namespace

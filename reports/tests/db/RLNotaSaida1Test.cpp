/*
 * Prints outgoing invoices with RLNotaSaida1 onto a recording surface and checks which text lands
 * at which millimetre of which sheet. The form is data: the fixture stores the positions of the
 * Campos table in the layout tables, the tests add items and coupons to invoice 5, print, and look
 * texts up with em() by left and top. Recorded sheets pile up over the prints of one test, so a
 * test that prints again must skip the earlier ones. The last tests read real PDF files back, one
 * on the fixture's form and one on the form of a new database.
 */
#include "NotaNoFormularioDeTeste.h"

#include "BOLayOutNotaFiscalSaida.h"
#include "CaixaMensagem.h"
#include "CaixaMensagemRoteirizada.h"
#include "ErroLancado.h"
#include "PalavrasDoPdf.h"
#include "RLNotaSaida1.h"
#include "VOLayOutNotaFiscalSaida.h"

#include <functional>


namespace {

using teste::erroDe;

// One field of the form. Header and foot fields hold their place on the sheet; the item columns
// have a top of 0, because their height comes from the item line. Qt_Unidade at {96, 0} is
// therefore looked up at 96,52 for the first item and 96,56 for the second.
struct Campo {
    // Stored as Nm_Campo, the key by which the print finds the position; a missing row is an
    // error, as RecusasEFalhas shows.
    const char* nome;
    int esquerda, topo;
};

// The company's form: items from 52 to 108 mm (15 a sheet), the
// observation base at 115 mm, coupon lines of 8000 twips.
const Campo Campos[] = {
    {"X", 99, 0},           {"No_Nota1", 135, 0},       {"No_Nota2", 159, 0},        {"Cd_Operacao", 0, 16},
    {"Cd_Cfop", 34, 16},    {"Nm_Pessoa", 0, 25},       {"Cd_Pessoa", 83, 25},       {"Cd_CgcCpf", 100, 25},
    {"Dt_Emissao", 135, 25}, {"Nm_Logradouro", 0, 31},  {"Nm_Bairro", 59, 31},       {"Cd_Ep", 114, 31},
    {"Dt_Emissao2", 135, 31}, {"Nm_Cidade", 0, 37},     {"Cd_Telefone", 49, 37},     {"Ds_SiglaUF", 89, 37},
    {"Cd_IEstRg", 97, 37},  {"Hr_Emissao", 135, 37},    {"Cd_Produto", 0, 0},        {"Nm_Produto", 12, 0},
    {"Cd_CfopItem", 78, 0}, {"No_SitTributaria", 86, 0}, {"Cd_Unidade", 92, 0},      {"Qt_Unidade", 96, 0},
    {"Vl_UnitVenda", 110, 0}, {"Vl_TotalItem", 124, 0}, {"Tx_Icms", 141, 0},         {"Vl_BasCalIcms", 0, 134},
    {"Vl_Icms", 24, 134},   {"Vl_BasCalIcmsST", 51, 134}, {"Vl_IcmsST", 80, 134},    {"Vl_TotProd", 106, 134},
    {"Vl_Frete", 0, 140},   {"Vl_Seguro", 24, 140},     {"Vl_OutrasDespesas", 51, 140}, {"Vl_IPI", 80, 140},
    {"Vl_TotalLiquido", 106, 140}, {"Cd_Veiculo", 11, 172}, {"No_Km", 28, 172},      {"Dt_Vencimento", 43, 172},
};

// Layout 1 with the company's form above.
class RLNotaSaida1Test : public NotaNoFormularioDeTeste<RLNotaSaida1> {
protected:
    // The base must prepare first, because it leaves the standard form behind with its own field
    // rows. Without the two deletions the rows below would be added to those and fields would have
    // two positions.
    void preparar() override
    {
        NotaNoFormularioDeTeste::preparar();
        executar(QStringLiteral("DELETE FROM LayOutCamposNotaFiscalSaida"));
        executar(QStringLiteral("DELETE FROM LayOutNotaFiscalSaida"));
        // Items run from 52 to 108 mm in steps of 4, which gives (108 - 52) / 4 + 1 = 15 lines.
        // The observation prints one step below its base, at 119 mm. The last value, 0, means no
        // stub number.
        executar(QStringLiteral("INSERT INTO LayOutNotaFiscalSaida (Cd_PessoaUsuaria, Qt_LarguraPapel, "
                                "Qt_ComprimentoPapel, Qt_DistanciaDoTopoPrimeiroItem, Qt_DistanciaDoTopoUltimoItem, "
                                "Qt_DistanciaDoTopoLinhaObservacao, No_LocalNFCanhoto) VALUES (1, 8000, 0, 52, 108, 115, 0)"));
        for (const Campo& c : Campos)
            executar(QStringLiteral("INSERT INTO LayOutCamposNotaFiscalSaida (Cd_PessoaUsuaria, Nm_Campo, Qt_Caracter, "
                                    "Qt_DistanciaTopoEmMilimetro, Qt_DistanciaEsquerdaEmMilimetro) "
                                    "VALUES (1, '%1', 0, %2, %3)")
                         .arg(QLatin1String(c.nome))
                         .arg(c.topo)
                         .arg(c.esquerda));
    }

    // Gives the form's record in memory by reference. A test that assigns to it changes the next
    // print without touching the stored row.
    VOLayOutNotaFiscalSaida& formulario() { return sistema.ObBOEmpresaUsuaria().ObBOLayOutNotaFiscalSaida().ObVO(); }
    // Holds the sheets of all prints since the test began; callers that print more than once note
    // the size before and take the rest with mid().
    QList<QStringList> folhas() const { return paginas(); }
    // The tops of the product code column of a sheet.
    static QList<int> linhasDeItens(const QStringList& folha)
    {
        // A recorded text starts with its left and top, as in "0,52 000010": the part after the
        // comma, cut at the first space, is 52. Only product 10 in the column at 0 mm is
        // recognised, so tests that use this must take their items from that product.
        QList<int> r;
        for (const QString& t : folha)
            if (t.startsWith(QLatin1String("0,")) && t.endsWith(QLatin1String(" 000010")))
                r << t.section(QLatin1Char(','), 1).section(QLatin1Char(' '), 0, 0).toInt();
        return r;
    }
};

TEST_F(RLNotaSaida1Test, CabecalhoItensETotaisNasPosicoesDosCampos)
{
    // 1234.5 at 2 each gives the line total 2.469,00 expected at 124,52; the second item comes 4
    // mm lower.
    itemGravado(5, 1, 10, "1234.5", "2");
    itemGravado(5, 2, 10, "12345.125", "1");
    executar(QStringLiteral("UPDATE NotaSaida SET Ic_DestacadoIcmsST = 2 WHERE No_Nota = 5"));
    EXPECT_TRUE(imprimir());
    const QList<QStringList> f = folhas();
    ASSERT_EQ(f.size(), 1);
    const std::pair<std::pair<int, int>, QString> esperados[] = {
        {{99, 0}, QStringLiteral("X")},
        {{135, 0}, QStringLiteral("000.005")},
        {{0, 16}, QStringLiteral("VENDA")},
        {{34, 16}, QStringLiteral("5102")},
        {{0, 25}, QStringLiteral("BETO")},
        {{83, 25}, QStringLiteral(" 8 ")},
        {{135, 25}, QStringLiteral("11/03/25")},
        {{0, 37}, QStringLiteral("Santos")},
        {{89, 37}, QStringLiteral("SP")},
        {{135, 37}, QStringLiteral("10:30")},
        {{96, 52}, QStringLiteral(" 1234,5")},
        {{96, 56}, QStringLiteral("12345,125")},
        {{110, 52}, QStringLiteral("   2,000")},
        {{124, 52}, QStringLiteral("    2.469,00")},
        {{141, 52}, QStringLiteral("17,00")},
        {{11, 172}, QStringLiteral("ABC1234")},
        {{28, 172}, QStringLiteral("12.345")},
        {{43, 172}, QStringLiteral(" 20/03/25 ")},
    };
    // em() gives all texts found at the position, so comparing with a list of one also shows that
    // nothing else was printed there. Padding spaces are part of the expected text.
    for (const auto& [posicao, texto] : esperados)
        EXPECT_EQ(em(f[0], posicao.first, posicao.second), QStringList{texto}) << posicao.first << "," << posicao.second;
    // An empty list means nothing was printed at the place, whereas a list holding an empty string
    // means that an empty text was. The difference matters for the coupon line: items at 52 and
    // 56, the blank line at 60, then a coupon line at 64 even without coupons.
    EXPECT_EQ(em(f[0], 159, 0), QStringList()) << "no stub number with 0";
    EXPECT_EQ(em(f[0], 97, 37), QStringList());
    EXPECT_EQ(em(f[0], 0, 64), QStringList{QString()}) << "the empty coupon line after one empty line";
    EXPECT_EQ(em(f[0], 0, 119), QStringList()) << "no observation line";
    EXPECT_EQ(superficie.impressoraAtual(), QStringLiteral("Laser")) << "the previous printer current again";
    EXPECT_EQ(destacado(), NaoFoiDestacadoIcmsST);
}

// A flag stored as Null is written at the print: it is the stored value
// that is compared, not the record's default.
TEST_F(RLNotaSaida1Test, FlagNuloGravadoNaImpressao)
{
    // The invoice stays as it was saved apart from the flag, so the Null set next is the only
    // thing that can call for the write.
    itemGravado(5, 1, 10, "1234.5", "1");
    executar(QStringLiteral("UPDATE NotaSaida SET Ic_DestacadoIcmsST = NULL WHERE No_Nota = 5"));
    EXPECT_TRUE(imprimir());
    EXPECT_EQ(destacado(), NaoFoiDestacadoIcmsST);
}

// Each operation's text in its field, none for a code without one; the
// stub number with the header on every sheet when the stub is at the top.
TEST_F(RLNotaSaida1Test, OperacaoENumeroDoCanhotoNoCabecalho)
{
    const std::pair<int, const char*> operacoes[] = {
        {31, "DEVOLUCAO COMODATO"}, {30, "DEVOLUCAO COMPRA"}, {32, "DEV.MERC.REC.P/DEMON."}, {91, "NOTA DE CUPOM"},
        {90, "OUTRAS SAIDAS"},      {10, "VENDA"},            {11, "VENDA IMOBILIZADO"},     {92, "REMESSA P/CONSERTO"},
        {81, "BONIF.DOAÇÃO OU BRINDE"}, {93, "RECLAMAÇÃO GARANTIA"}, {0, nullptr},           {50, nullptr},
    };
    // Sixteen items are one more than a sheet holds, so each operation is checked on a first sheet
    // and on a following one.
    produtos(16);
    formulario().No_LocalNFCanhoto = 1;
    for (const auto& [codigo, texto] : operacoes) {
        SCOPED_TRACE(codigo);
        executar(QStringLiteral("UPDATE NotaSaida SET Cd_Operacao = %1 WHERE No_Nota = 5").arg(codigo));
        // Each pass prints the same invoice again, so the sheets of earlier passes must be left
        // out; the difference is always two.
        const qsizetype antes = folhas().size();
        EXPECT_TRUE(imprimir());
        const QList<QStringList> f = folhas().mid(antes);
        ASSERT_EQ(f.size(), 2);
        for (const QStringList& folha : f) {
            // Codes 0 and 50 have no text and must leave the field empty, while the fiscal code
            // beside it still prints.
            EXPECT_EQ(em(folha, 0, 16), texto ? QStringList{QString::fromUtf8(texto)} : QStringList());
            EXPECT_EQ(em(folha, 34, 16), QStringList{QStringLiteral("5102")});
            EXPECT_EQ(em(folha, 159, 0), QStringList{QStringLiteral("000.005")});
        }
    }
}

TEST_F(RLNotaSaida1Test, FolhasPelaAreaDeItens)
{
    struct Caso {
        const char* nome;
        int itens, cupons;
        // The tops expected in the product column, one list for each sheet.
        QList<QList<int>> linhas;
    };
    // The lines of a full sheet: 52, 56 and so on up to 108, fifteen in all.
    QList<int> cheia;
    for (int topo = 52; topo <= 108; topo += 4)
        cheia << topo;
    const Caso casos[] = {
        {"15 itens numa folha", 15, 0, {cheia}},
        {"o 16º na folha seguinte", 16, 0, {cheia, {52}}},
        {"40 itens em três folhas", 40, 0, {cheia, cheia, cheia.mid(0, 10)}},
        {"itens e cupons até o fim da área", 13, 1, {cheia.mid(0, 13)}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Items and coupons of the case before must go, or the counts would add up over the cases.
        executar(QStringLiteral("DELETE FROM ItemNotaSaida"));
        executar(QStringLiteral("DELETE FROM CupomFiscal"));
        produtos(c.itens);
        cupons(c.cupons);
        const qsizetype antes = folhas().size();
        EXPECT_TRUE(imprimir());
        const QList<QStringList> f = folhas().mid(antes);
        ASSERT_EQ(f.size(), c.linhas.size());
        for (qsizetype k = 0; k < f.size(); ++k)
            EXPECT_EQ(linhasDeItens(f[k]), c.linhas[k]) << k;
        if (c.cupons > 0) {
            EXPECT_EQ(em(f.last(), 0, 108), QStringList{QStringLiteral("000101")});
        }
    }
}

// The foot: FOLHA 02 CONTINUA and asterisks on the middle sheet, FOLHA 03
// on the last, the identification and observation with their stops.
TEST_F(RLNotaSaida1Test, RodapeDasFolhas)
{
    produtos(40);
    executar(QStringLiteral("UPDATE NotaSaida SET Nm_IdCliente = 'PLACA ABC1234', Nm_Observacao = 'PAGAR EM 30 DIAS' "
                            "WHERE No_Nota = 5"));
    EXPECT_TRUE(imprimir());
    const QList<QStringList> f = folhas();
    ASSERT_EQ(f.size(), 3);
    // The first sheet carries no sheet mark. The parts are joined without a space, each closed by
    // its own full stop, and the mark follows directly.
    EXPECT_EQ(em(f[0], 0, 119), QStringList{QStringLiteral("PLACA ABC1234.PAGAR EM 30 DIAS.")});
    EXPECT_EQ(em(f[1], 0, 119), QStringList{QStringLiteral("PLACA ABC1234.PAGAR EM 30 DIAS.FOLHA 02 CONTINUA")});
    EXPECT_EQ(em(f[2], 0, 119), QStringList{QStringLiteral("PLACA ABC1234.PAGAR EM 30 DIAS.FOLHA 03")});
    for (const Campo& c : Campos) {
        // Tops 134 and 140 belong to the ten fields of the totals and to no other field of the
        // table.
        if (c.topo != 134 && c.topo != 140)
            continue;
        const QStringList texto = em(f[1], c.esquerda, c.topo);
        ASSERT_EQ(texto.size(), 1) << c.nome;
        EXPECT_EQ(texto[0].trimmed(), QStringLiteral("**********")) << c.nome;
        EXPECT_TRUE(texto[0].endsWith(QLatin1String("**********"))) << c.nome;
        // Totals are right-aligned by leading spaces to a fixed number of characters: 30 for the
        // two names starting with Vl_Tot, 17 for Vl_BasCalIcms and Vl_Frete, 19 for the rest. Ten
        // asterisks in a field of 30 thus follow 20 spaces. Vl_BasCalIcms is compared whole, since
        // Vl_BasCalIcmsST starts the same and has 19.
        EXPECT_EQ(texto[0].size(), QLatin1String(c.nome).startsWith(QLatin1String("Vl_Tot")) ? 30
                                   : QLatin1String(c.nome) == QLatin1String("Vl_BasCalIcms") ||
                                           QLatin1String(c.nome) == QLatin1String("Vl_Frete")
                                       ? 17
                                       : 19)
            << c.nome;
    }
    // Only the last sheet shows amounts. Fifteen spaces and "0,00" make the same 19 characters as
    // the asterisks had, and a zero is printed, not left blank.
    EXPECT_EQ(em(f[2], 24, 140), QStringList{QString(15, ' ') + QStringLiteral("0,00")}) << "the insurance's 0";
}

TEST_F(RLNotaSaida1Test, IcmsStEDataVaziaENumeroDoCanhoto)
{
    produtos(1);
    // The tax amounts reach the observation line only because customer 8 is set below to have them
    // shown; the test also expects the print to store the matching flag.
    executar(QStringLiteral("UPDATE NotaSaida SET Vl_BaseCalculoIcmsStAnterior = 100, Vl_IcmsStAnterior = 12.5, "
                            "Dt_Vencimento = NULL, No_Km = 0 WHERE No_Nota = 5"));
    executar(QStringLiteral("UPDATE Cliente SET Ic_DestacarIcmsST = 1 WHERE Cd_Cliente = 8"));
    // With 0 no stub number prints, with 1 it comes with the header and with 2 with the foot. The
    // position on the sheet is the same for both.
    formulario().No_LocalNFCanhoto = 2;
    EXPECT_TRUE(imprimir());
    const QList<QStringList> f = folhas();
    ASSERT_EQ(f.size(), 1);
    EXPECT_EQ(em(f[0], 0, 119), QStringList{QStringLiteral("BASE CALCULO ICMS ST=100,00 - VALOR ICMS ST=12,50.")});
    EXPECT_EQ(destacado(), FoiDestacadoIcmsST);
    // A Null date prints as the zero date, 30 December 1899, and a mileage of 0 prints as "0";
    // neither field is left empty.
    EXPECT_EQ(em(f[0], 43, 172), QStringList{QStringLiteral(" 30/12/99 ")});
    EXPECT_EQ(em(f[0], 28, 172), QStringList{QStringLiteral("0")});
    EXPECT_EQ(em(f[0], 159, 0), QStringList{QStringLiteral("000.005")}) << "the stub at the foot";
}

TEST_F(RLNotaSaida1Test, CuponsPorLarguraEPelaFolhaSeguinte)
{
    // Fourteen items end at 104 mm and the blank line takes 108, so the coupons would start at
    // 112, beyond the area. They move to the next sheet, where the blank line takes 52 and the
    // coupons begin at 56.
    produtos(14);
    cupons(3);
    // A character of 0.6 of the font size is 6 points or 120 twips wide, so the 14 characters of
    // "000101, 000102" need 1680 twips and fit in 1700; a third number does not.
    formulario().Qt_LarguraPapel = 1700;  // two numbers at 10 points
    EXPECT_TRUE(imprimir());
    const QList<QStringList> f = folhas();
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(em(f[0], 0, 108), QStringList()) << "the coupons after one empty line do not fit";
    EXPECT_EQ(em(f[1], 0, 56), QStringList{QStringLiteral("000101, 000102")});
    EXPECT_EQ(em(f[1], 0, 60), QStringList{QStringLiteral("000103")});
}

// A coupon wider than the paper, or an item area too small for a coupon
// line: each sheet still takes the next coupon, so the print ends.
TEST_F(RLNotaSaida1Test, FolhasQueNaoAvancariamTerminam)
{
    cupons(2);
    // 100 twips are less than one character at 10 points, so no number fits. Each line still takes
    // one coupon.
    formulario().Qt_LarguraPapel = 100;
    EXPECT_TRUE(imprimir());
    QList<QStringList> f = folhas();
    ASSERT_EQ(f.size(), 1);
    EXPECT_EQ(em(f[0], 0, 56), QStringList{QStringLiteral("000101")});
    EXPECT_EQ(em(f[0], 0, 60), QStringList{QStringLiteral("000102")});

    // The area now holds the line at 52 alone. The item fills the first sheet, and each coupon
    // gets a sheet of its own, at 52 because there is no room for the blank line. The narrow paper
    // stays in force.
    formulario().Qt_DistanciaDoTopoUltimoItem = 53;
    produtos(1);
    EXPECT_TRUE(imprimir());
    // Leaves out the single sheet of the first print.
    f = folhas().mid(1);
    ASSERT_EQ(f.size(), 3);
    EXPECT_EQ(linhasDeItens(f[0]), QList<int>{52});
    EXPECT_EQ(em(f[1], 0, 52), QStringList{QStringLiteral("000101")});
    EXPECT_EQ(em(f[2], 0, 52), QStringList{QStringLiteral("000102")});
}

TEST_F(RLNotaSaida1Test, SoServicosNenhumaFolha)
{
    itemGravado(5, 1, 20, "1", "30");
    EXPECT_TRUE(imprimir());
    // The answer is true although nothing is printed: the surface's log must hold no text entry,
    // which also rules out a sheet with only header and foot.
    EXPECT_TRUE(superficie.diario().filter(QStringLiteral("texto")).isEmpty());
}

TEST_F(RLNotaSaida1Test, RecusasEFalhas)
{
    produtos(1);
    executar(QStringLiteral("DELETE FROM LayOutCamposNotaFiscalSaida WHERE Nm_Campo = 'Cd_Cfop'"));
    const Erro falta = erroDe([&] { imprimir(); });
    EXPECT_EQ(falta.numero(), ErroNumero::RegistroNaoEncontrado);
    // The message about the field is put directly in front of the text of the original error, with
    // no separator between them.
    EXPECT_TRUE(falta.descricao().startsWith(QStringLiteral(
        "Não encontrado configuração para o campo: Cd_Cfop na tabela LayOutCamposNotaFiscalSaidaRegistro nao encontrado")))
        << falta.descricao().toStdString();
    // The source grows as the error passes up, the innermost method first, so the end of the
    // string shows the way from the field through the header to the print.
    EXPECT_TRUE(falta.fonte().endsWith(QLatin1String(" -> RLNotaSaida1.ImprimirCampo,  -> RLNotaSaida1.Cabecalho,  -> "
                                                     "RLNotaSaida1.ImprimirNotaDestinadaCliente, ")))
        << falta.fonte().toStdString();
    EXPECT_EQ(superficie.diario().last(), QStringLiteral("descartado")) << "the stopped sheet goes nowhere";
    // After a failure the form printer stays current; only a completed print puts the previous one
    // back, as the first test checks.
    EXPECT_EQ(superficie.impressoraAtual(), QStringLiteral("NOTAS"));

    executar(QStringLiteral("UPDATE NotaSaida SET Ic_Cancelada = 1 WHERE No_Nota = 5"));
    const qsizetype antes = superficie.diario().size();
    // The row of Cd_Cfop is still missing here, so getting the cancellation message shows that the
    // cancelled state is checked before any field is looked up.
    const Erro cancelada = erroDe([&] { imprimir(); });
    EXPECT_EQ(cancelada.descricao(), QStringLiteral("Essa nota fiscal foi cancelada, não é permitido imprimi-la"));
    EXPECT_EQ(superficie.diario().size(), antes) << "the printer untouched";
}

// Answers the paper question Yes, with what the office does meanwhile
// before the given sheet.
class PapelComIntervalo : public CaixaMensagem {
public:
    // Puts itself in place as the current message box and keeps the one it replaces. The object
    // must live as long as prints may ask, and boxes installed one inside the other must end in
    // reverse order.
    PapelComIntervalo(int folha, std::function<void()> intervalo)
        : m_folha(folha), m_intervalo(std::move(intervalo)), m_anterior(instalar(this))
    {
    }
    ~PapelComIntervalo() override { instalar(m_anterior); }
    // A copy would also put the previous box back when it ends, while the first object still
    // counts as installed.
    PapelComIntervalo(const PapelComIntervalo&) = delete;
    PapelComIntervalo& operator=(const PapelComIntervalo&) = delete;

protected:
    RespostaMsgBox exibir(const QString&, const QString&, BotoesMsgBox, IconeMsgBox, BotaoPadraoMsgBox) override
    {
        // Since every answer is Yes, there is one question for each sheet and the count equals the
        // sheet number. The action runs before the answer is given, so with 2 the first sheet is
        // already printed and the second not yet begun.
        if (++m_perguntas == m_folha)
            m_intervalo();
        return vbYes;
    }

private:
    int m_folha;
    std::function<void()> m_intervalo;
    // The box to put back on destruction; it is not owned.
    CaixaMensagem* m_anterior;
    int m_perguntas = 0;
};

// The form's field rows are read once for the invoice: a row changed while
// its sheets print moves nothing on its later sheets.
TEST_F(RLNotaSaida1Test, PosicoesDosCamposLidasUmaVezPorNota)
{
    produtos(16);
    sistema.ObVO().Ic_SolicitarInsercaoDePapelImpressoraNF = true;
    {
        // The block ends the box's life before the second print, and papel must not outlive the
        // test's fixture, whose database its action uses.
        const PapelComIntervalo papel(2, [&] {
            executar(QStringLiteral("UPDATE LayOutCamposNotaFiscalSaida SET Qt_DistanciaEsquerdaEmMilimetro = 50 "
                                    "WHERE Nm_Campo = 'X'"));
        });
        EXPECT_TRUE(imprimir());
    }
    QList<QStringList> f = folhas();
    ASSERT_EQ(f.size(), 2);
    for (const QStringList& folha : f) {
        EXPECT_EQ(em(folha, 99, 0), QStringList{QStringLiteral("X")});
        EXPECT_EQ(em(folha, 50, 0), QStringList());
    }

    // The next invoice reads them again.
    sistema.ObVO().Ic_SolicitarInsercaoDePapelImpressoraNF = false;
    EXPECT_TRUE(imprimir());
    f = folhas().mid(2);
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(em(f[0], 50, 0), QStringList{QStringLiteral("X")});
}

// The paper question: No three times, then Yes, prints the sheet once;
// Cancel stops and still answers true.
TEST_F(RLNotaSaida1Test, PerguntaDoPapel)
{
    produtos(1);
    sistema.ObVO().Ic_SolicitarInsercaoDePapelImpressoraNF = true;
    // The second button is the default one, so pressing Enter by mistake answers No and the print
    // does not start.
    const teste::CaixaMensagemRoteirizada::Caixa pergunta{
        QStringLiteral("Verifique o posicionamento do papel, deseja iniciar a impressão da nota fiscal?"),
        QStringLiteral("Posicionamento do papel"), vbYesNoCancel, vbQuestion, vbDefaultButton2};
    {
        teste::CaixaMensagemRoteirizada caixas;
        for (int i = 0; i < 3; ++i)
            caixas.esperar(pergunta, vbNo);
        caixas.esperar(pergunta, vbYes);
        EXPECT_TRUE(imprimir());
    }
    EXPECT_EQ(folhas().size(), 1);
    teste::CaixaMensagemRoteirizada caixas;
    caixas.esperar(pergunta, vbCancel);
    EXPECT_TRUE(imprimir());
    // The count covers both prints, so a size still at 1 means that the cancelled print added no
    // sheet.
    EXPECT_EQ(folhas().size(), 1);
}

// A reprint of a closed day's invoice whose flag is stored prints its
// totals; a first print there is refused by the update.
TEST_F(RLNotaSaida1Test, NotaDeDiaFechado)
{
    produtos(1);
    executar(QStringLiteral("UPDATE NotaSaida SET Dt_Emissao = %1, Ic_DestacadoIcmsST = 1 WHERE No_Nota = 5")
                 .arg(DialetoSql::date(dia(3))));
    EXPECT_TRUE(imprimir());
    ASSERT_EQ(folhas().size(), 1);
    // 22 spaces and the 8 characters of "1.234,50" fill the 30 of this field.
    EXPECT_EQ(em(folhas()[0], 106, 134), QStringList{QString(22, ' ') + QStringLiteral("1.234,50")});

    executar(QStringLiteral("UPDATE NotaSaida SET Ic_DestacadoIcmsST = 2 WHERE No_Nota = 5"));
    const Erro e = erroDe([&] { imprimir(); });
    // The update is made in the foot, after header and items, so the error comes when the sheet is
    // already begun. The count below stays at 1 because that sheet is not delivered.
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> RLNotaSaida1.Rodape,  -> RLNotaSaida1.ImprimirNotaDestinadaCliente, ")))
        << e.fonte().toStdString();
    EXPECT_EQ(folhas().size(), 1);
}

// Two sheets as PDF files at the size the form's columns suit, left margin
// 5 mm: each word read back at its field's position plus the margins.
TEST_F(RLNotaSaida1Test, DuasFolhasEmPdf)
{
    produtos(16);
    cupons(2);
    // Printed before with its flag: the stored totals print as they are.
    executar(QStringLiteral("UPDATE NotaSaida SET Nm_Observacao = 'PAGAR EM 30 DIAS', Ic_DestacadoIcmsST = 1 "
                            "WHERE No_Nota = 5"));
    sistema.ObVO().Qt_MargemEsquerdaNF = 5;
    sistema.ObVO().Qt_TamanhoFonteImpressoraNF = 6;
    EXPECT_TRUE(imprimir());
    const QStringList arquivos = superficie.arquivos(QStringLiteral("NOTAS"));
    ASSERT_EQ(arquivos.size(), 2);
    // A character of 6-point Liberation Mono, in millimetres.
    const double avanco = 6 * 0.6 * 25.4 / 72;
    struct Esperada {
        int folha;
        const char* texto;
        double esquerda;
        int topo;
    };
    // At 6 points a character is 3.6 points or 1.27 mm wide. Leading spaces move a right-aligned
    // word: the asterisks start 20 characters into their field, at 106 + 25.4 = 131.4 mm, and
    // "1.234,50" 22 characters in, at about 133.9 mm. On the second sheet the sixteenth item is at
    // 52 and the blank line at 56, so the coupons are at 60; the comma belongs to the word read
    // back.
    const Esperada esperadas[] = {
        {0, "X", 99, 0},           {0, "000.005", 135, 0},   {0, "BETO", 0, 25},      {0, "Santos", 0, 37},
        {0, "000010", 0, 52},      {0, "000010", 0, 108},    {0, "OLEO", 12, 108},    {0, "17,00", 141, 108},
        {0, "PAGAR", 0, 119},      {0, "**********", 106 + 20 * avanco, 134}, {1, "000010", 0, 52}, {1, "000101,", 0, 60},
        {1, "1.234,50", 106 + 22 * avanco, 134}, {1, "ABC1234", 11, 172},
    };
    // From here on the name stands for the words read from the files and hides the fixture's
    // method.
    const QList<teste::PalavraDoPdf> folhas[] = {teste::palavrasDoPdf(arquivos[0]), teste::palavrasDoPdf(arquivos[1])};
    for (const Esperada& e : esperadas)
        EXPECT_TRUE(teste::temPalavra(folhas[e.folha], QLatin1String(e.texto), e.esquerda + 5, e.topo + 5)) << e.texto;
}

}  // namespace

// The form a new database holds, printed at 10 points: its columns are
// narrower than the values at that size, its item lines 4 mm apart.
class RLNotaSaida1NoFormularioPadraoTest : public NotaNoFormularioDeTeste<RLNotaSaida1> {};

// A six-digit code, a product's name of 40 characters (its column's
// widest), a customer's of 60 and totals in the millions stay
// each in its box: no two words of the sheet cross, each where its field is.
TEST_F(RLNotaSaida1NoFormularioPadraoTest, ValoresLongosNaoSeSobrepoem)
{
    // The test rests on the form that the base prepares, so it first makes sure that its forty
    // field rows are there.
    ASSERT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM LayOutCamposNotaFiscalSaida")), 40);
    const QString nome = QStringLiteral("OLEO LUBRIFICANTE SINTETICO DIESEL 15W40");
    ASSERT_EQ(nome.size(), 40);
    executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Cd_Unidade, No_Tipo, "
                            "Cd_Natureza, Qt_Estoque) VALUES (1, 123456, '%1', 'LT', 1, 1, 5000)")
                 .arg(nome));
    executar(QStringLiteral("UPDATE Pessoa SET Nm_Pessoa = 'TRANSPORTADORA RODOVIARIA DE CARGAS E ENCOMENDAS LITORAL "
                            "LTD', No_TipoPessoa = 2, Cd_CgcCpf = '12.345.678/0001-90', Cd_IEstRg = '633.123.456.789', "
                            "Cd_Telefone = '(13) 3333-4444', Cd_Ep = '11010-000' WHERE Cd_Pessoa = 8"));
    // 1234.5 at 987.654 is 1,219,258.863, printed as 1.219.258,86. The invoice's total adds the
    // rounded lines, 2 x 1,219,258.86 = 2,438,517.72; rounding the exact sum would give ,73.
    itemGravado(5, 1, 123456, "1234.5", "987.654");
    itemGravado(5, 2, 123456, "1234.5", "987.654");
    EXPECT_TRUE(imprimir());
    const QStringList arquivos = superficie.arquivos(QStringLiteral("NOTAS"));
    ASSERT_EQ(arquivos.size(), 1);
    const QList<teste::PalavraDoPdf> folha = teste::palavrasDoPdf(arquivos[0]);
    EXPECT_EQ(teste::cruzamentos(folha), QStringList());
    struct Esperada {
        const char* texto;
        double esquerda;
        int topo;
    };
    // These words begin at the left edge of their field, so they can be looked up by position. No
    // left margin is set here, and only the top is moved by 5 mm.
    const Esperada esperadas[] = {
        {"TRANSPORTADORA", 0, 25}, {"12.345.678/0001-90", 100, 25}, {"123456", 0, 52},  {"OLEO", 12, 52},
        {"5102", 78, 52},          {"000", 86, 52},                 {"LT", 92, 52},     {"123456", 0, 56},
        {"17,00", 141, 56},
    };
    for (const Esperada& e : esperadas)
        EXPECT_TRUE(teste::temPalavra(folha, QLatin1String(e.texto), e.esquerda, e.topo + 5)) << e.texto;
    const auto achada = [&](const char* texto) {
        return std::any_of(folha.begin(), folha.end(), [&](const teste::PalavraDoPdf& w) { return w.texto == QLatin1String(texto); });
    };
    // The padded amounts are looked for anywhere on the sheet: this shows that they print in full,
    // while the check for crossing words covers their place among the others.
    for (const char* texto : {"1.219.258,86", "987,654", "1234,5", "2.438.517,72"})
        EXPECT_TRUE(achada(texto)) << texto;
}

/*
 * Prints invoice 5 through RLNotaSaida2 and checks which text stands where, in millimetres from
 * the left and the top of the sheet. A test writes items, coupons and flags to the database, calls
 * imprimir(), then reads the pages, the journal and files of the print surface, and the stored
 * ICMS ST flag. Products start at 49 mm, with the coupons below them, and services start at 103
 * mm. When one of these areas overflows, another page follows and the totals of the earlier page
 * are masked. The last tests cover refused prints and real PDF sheets.
 */
#include "NotaNoFormularioDeTeste.h"

#include "ErroLancado.h"
#include "PalavrasDoPdf.h"
#include "RLNotaSaida2.h"

namespace {

using teste::erroDe;

// What a masked amount reads on a page that is followed by another.
const QString Estrelas = QStringLiteral("**********");

// Adds services to the products and coupons of the base fixture. Item 20 prints as a service, in
// its own block, so it takes no product row.
class RLNotaSaida2Test : public NotaNoFormularioDeTeste<RLNotaSaida2> {
protected:
    void servicos(int quantos, int desde)
    {
        // The item numbers run from desde to desde + quantos - 1, so servicos(5, 2) writes items 2
        // to 6. A test that also has products starts after their last number, as servicos(1, 3)
        // does after two products; otherwise two items of the invoice would share a number.
        for (int i = desde; i < desde + quantos; ++i)
            itemGravado(5, i, 20, "1", "30");
    }
};

TEST_F(RLNotaSaida2Test, PaginaUnicaComProdutosCuponsEServicos)
{
    // Two products take the rows at 49 and 53 mm, the row at 57 mm stays blank and the coupons
    // come at 61 mm.
    produtos(2);
    servicos(1, 3);
    cupons(2);
    // The flag starts as 2, the value of FoiDestacadoIcmsST, and the final check expects
    // NaoFoiDestacadoIcmsST. The print itself has to write it.
    executar(QStringLiteral("UPDATE NotaSaida SET Cd_Operacao = 81, Nm_IdCliente = 'PLACA XYZ9876', "
                            "Nm_Observacao = 'PAGAR EM 30 DIAS', Ic_DestacadoIcmsST = 2 WHERE No_Nota = 5"));
    // This telephone has 20 characters and its column takes 18, so "r 987" is expected as "r 9".
    executar(QStringLiteral("UPDATE Pessoa SET Cd_CgcCpf = '123.456.789-09', Cd_Telefone = '(13) 3222-1111 r 987', "
                            "No_Imovel = 45, Ds_Complemento = 'FUNDOS', Cd_Ep = '11010-000' WHERE Cd_Pessoa = 8"));
    EXPECT_TRUE(imprimir());
    const QList<QStringList> p = paginas();
    ASSERT_EQ(p.size(), 1);
    // The blanks belong to the expected text. Amounts are padded on the left to a fixed width, as
    // 7 blanks and 21,00 make 12 characters, and descriptions on the right, OLEO to 50 characters
    // and LAVAGEM to 80.
    const std::pair<std::pair<int, int>, QString> campos[] = {
        {{99, 0}, QStringLiteral("X")},
        {{135, 0}, QStringLiteral("000.005")},
        {{159, 0}, QStringLiteral("000.005")},
        {{0, 16}, QStringLiteral("BONIF.DOAÇÃO OU BRINDE")},
        {{34, 16}, QStringLiteral("5102")},
        {{0, 25}, QStringLiteral("BETO")},
        {{83, 25}, QStringLiteral(" 8 ")},
        {{100, 25}, QStringLiteral("123.456.789-09")},
        {{135, 25}, QStringLiteral("11/03/25")},
        {{0, 31}, QStringLiteral(". Rua A, 45 FUNDOS")},
        {{114, 31}, QStringLiteral("11010-000")},
        {{135, 31}, QStringLiteral("11/03/25")},
        {{0, 37}, QStringLiteral("Santos")},
        {{49, 37}, QStringLiteral("(13) 3222-1111 r 9")},
        {{89, 37}, QStringLiteral("SP")},
        {{135, 37}, QStringLiteral("10:30")},
        {{0, 49}, QStringLiteral("000010")},
        {{12, 49}, QStringLiteral("OLEO") + QString(46, ' ')},
        {{78, 49}, QStringLiteral("5102")},
        {{86, 49}, QStringLiteral("000")},
        {{98, 49}, QStringLiteral("   2,0")},
        {{103, 49}, QStringLiteral("          10,500")},
        {{124, 49}, QStringLiteral("       21,00")},
        {{141, 49}, QStringLiteral("17,00")},
        {{0, 53}, QStringLiteral("000010")},
        {{0, 61}, QStringLiteral("000101, 000102")},
        {{0, 103}, QStringLiteral("000020")},
        {{12, 103}, QStringLiteral("LAVAGEM") + QString(73, ' ')},
        {{98, 103}, QStringLiteral("     1")},
        {{103, 103}, QStringLiteral("           30,00")},
        {{124, 103}, QStringLiteral("       30,00")},
        {{106, 134}, QString(22, ' ') + QStringLiteral("1.234,50")},
        {{140 - 140, 140}, QString(13, ' ') + QStringLiteral("0,00")},
        {{106, 140}, QString(22, ' ') + QStringLiteral("1.234,50")},
        {{11, 172}, QStringLiteral("ABC1234")},
        {{28, 172}, QStringLiteral("12.345")},
        {{43, 172}, QStringLiteral(" 20/03/25 ")},
        {{0, 180}, QStringLiteral("PLACA XYZ9876")},
        {{0, 184}, QStringLiteral("PAGAR EM 30 DIAS")},
    };
    // em() gives a list, so comparing it with a list of one text fails both when the text is
    // absent and when it is drawn twice at the same place.
    for (const auto& [posicao, texto] : campos)
        EXPECT_EQ(em(p[0], posicao.first, posicao.second), QStringList{texto}) << posicao.first << "," << posicao.second;
    EXPECT_EQ(em(p[0], 97, 37), QStringList()) << "no state registration for a natural person";
    EXPECT_EQ(naLinha(p[0], 124).size(), 4);
    EXPECT_EQ(naLinha(p[0], 188), QStringList()) << "a single page carries no mark";
    // Service rows are 4 mm apart: a second service would show up at 107 mm.
    EXPECT_EQ(naLinha(p[0], 107), QStringList());
    EXPECT_EQ(superficie.impressoraAtual(), QStringLiteral("NOTAS")) << "the invoice printer stays current";
    EXPECT_EQ(superficie.arquivos(QStringLiteral("NOTAS")).size(), 1);
    EXPECT_EQ(superficie.diario().filter(QStringLiteral("fonte")).last(), QStringLiteral("fonte Liberation Mono 10"));
    EXPECT_EQ(destacado(), NaoFoiDestacadoIcmsST);
}

// A flag stored as Null is written at the print: it is the stored value
// that is compared, not the record's default.
TEST_F(RLNotaSaida2Test, FlagNuloGravadoNaImpressao)
{
    produtos(1);
    executar(QStringLiteral("UPDATE NotaSaida SET Ic_DestacadoIcmsST = NULL WHERE No_Nota = 5"));
    EXPECT_TRUE(imprimir());
    EXPECT_EQ(destacado(), NaoFoiDestacadoIcmsST);
}

// Twelve products fill the area; the thirteenth opens a page of its own.
TEST_F(RLNotaSaida2Test, DozeProdutosNumaPaginaTrezeEmDuas)
{
    struct Caso {
        int produtos;
        int paginas;
    };
    // Printed before with its flag: the stored totals print as they are.
    executar(QStringLiteral("UPDATE NotaSaida SET Ic_DestacadoIcmsST = 1 WHERE No_Nota = 5"));
    for (const Caso c : {Caso{12, 1}, Caso{13, 2}}) {
        SCOPED_TRACE(c.produtos);
        // Both cases print the same invoice, so the items of the first must go before the second
        // writes its own.
        executar(QStringLiteral("DELETE FROM ItemNotaSaida"));
        produtos(c.produtos);
        EXPECT_TRUE(imprimir());
        const QList<QStringList> todas = paginas();
        // paginas() still holds the pages of earlier prints. After the second case it has 1 + 2 =
        // 3, and the last two belong to this print.
        const QList<QStringList> p = todas.mid(todas.size() - c.paginas);
        ASSERT_EQ(p.size(), c.paginas);
        // Rows from 49 to 93 mm in steps of 4 make (93 - 49) / 4 + 1 = 12 products.
        for (int topo = 49; topo <= 93; topo += 4)
            EXPECT_EQ(em(p[0], 0, topo), QStringList{QStringLiteral("000010")}) << topo;
        EXPECT_EQ(em(p[0], 0, 97), QStringList()) << "only the empty coupon line";
        if (c.paginas == 1)
            continue;
        EXPECT_EQ(em(p[0], 0, 188), QStringList{QStringLiteral("FOLHA 01 - CONTINUA")});
        int estrelas = 0;
        // Whatever stands before the first blank is dropped before the comparison, so a label in
        // front of the stars does not matter. Stars without a blank before them would not be
        // counted.
        for (int topo : {124, 134, 140})
            for (const QString& t : naLinha(p[0], topo))
                estrelas += t.section(QLatin1Char(' '), 1).trimmed() == Estrelas;
        EXPECT_EQ(estrelas, 14);
        EXPECT_EQ(em(p[1], 0, 49), QStringList{QStringLiteral("000010")});
        // The coupon line comes two rows below the last product, 49 + 8 = 57 mm, and is drawn even
        // without coupons. The expected value is therefore a list holding one empty text, which
        // differs from an empty list.
        EXPECT_EQ(em(p[1], 0, 57), QStringList{QString()}) << "the empty coupon line after the one product";
        EXPECT_EQ(em(p[1], 106, 134), QStringList{QString(22, ' ') + QStringLiteral("1.234,50")});
        EXPECT_EQ(em(p[1], 0, 180), QStringList{QStringLiteral("FOLHA 02")});
    }
}

TEST_F(RLNotaSaida2Test, CincoServicosEUmProduto)
{
    produtos(1);
    // The service block has four rows, from 103 to 115 mm, so the fifth service needs a second
    // page although the products fit on one.
    servicos(5, 2);
    EXPECT_TRUE(imprimir());
    const QList<QStringList> p = paginas();
    ASSERT_EQ(p.size(), 2);
    for (int topo : {103, 107, 111, 115})
        EXPECT_EQ(em(p[0], 0, topo), QStringList{QStringLiteral("000020")}) << topo;
    EXPECT_EQ(em(p[0], 0, 49), QStringList{QStringLiteral("000010")});
    EXPECT_EQ(em(p[1], 0, 103), QStringList{QStringLiteral("000020")});
    EXPECT_EQ(em(p[1], 0, 107), QStringList());
    EXPECT_EQ(em(p[1], 0, 49), QStringList()) << "the product only on page 1";
}

// Products down to 93 mm: the coupons begin the next page at 53 mm, each
// once; a line takes the numbers that fit 8000 twips, eight at 10 points.
TEST_F(RLNotaSaida2Test, CuponsNaPaginaSeguinteELinhasDe8000Twips)
{
    // Twelve products end at 93 mm, and two rows further down would be 101 mm, past the product
    // area. The coupons have no room left on page 1.
    produtos(12);
    cupons(10);
    EXPECT_TRUE(imprimir());
    const QList<QStringList> p = paginas();
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(naLinha(p[0], 97), QStringList());
    // A Liberation Mono character is 0.6 of the font size wide, which is 6 points or 120 twips at
    // size 10. Eight numbers with seven separators are 8 x 6 + 7 x 2 = 62 characters, or 7440
    // twips; a ninth would make 70 characters and 8400 twips.
    EXPECT_EQ(em(p[1], 0, 53), QStringList{QStringLiteral("000101, 000102, 000103, 000104, 000105, 000106, 000107, 000108")});
    EXPECT_EQ(em(p[1], 0, 57), QStringList{QStringLiteral("000109, 000110")});
    // The blank row before the coupons is kept even with no product above them, so they start at
    // 49 + 4 = 53 mm.
    EXPECT_EQ(em(p[1], 0, 49), QStringList());
}

// A number wider than the line still goes alone on its line: the print ends.
TEST_F(RLNotaSaida2Test, CupomMaisLargoQueALinhaSaiSozinho)
{
    // At 255 points, six digits of Liberation Mono take about 6 x 153 = 918 points, or 18360
    // twips, more than twice the line. An empty line has to accept a number whatever its width, or
    // the search for a line that fits would not end.
    sistema.ObVO().Qt_TamanhoFonteImpressoraNF = 255;
    cupons(3);
    EXPECT_TRUE(imprimir());
    const QList<QStringList> p = paginas();
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(em(p[0], 0, 53), QStringList{QStringLiteral("000101")});
    EXPECT_EQ(em(p[0], 0, 57), QStringList{QStringLiteral("000102")});
    EXPECT_EQ(em(p[0], 0, 61), QStringList{QStringLiteral("000103")});
}

TEST_F(RLNotaSaida2Test, OperacaoZeroSemTextoComCfop)
{
    produtos(1);
    // Printed before: the store, which refuses an operation 0, does not run.
    executar(QStringLiteral("UPDATE NotaSaida SET Cd_Operacao = 0, Ic_DestacadoIcmsST = 1 WHERE No_Nota = 5"));
    EXPECT_TRUE(imprimir());
    const QList<QStringList> p = paginas();
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(em(p[0], 0, 16), QStringList());
    // The missing operation text does not move the CFOP, which keeps its own column at 34 mm.
    EXPECT_EQ(em(p[0], 34, 16), QStringList{QStringLiteral("5102")});
}

// Below 1 a product's total has no leading zero, a service's has.
TEST_F(RLNotaSaida2Test, TotalAbaixoDeUm)
{
    itemGravado(5, 1, 10, "1", "0.5");
    itemGravado(5, 2, 20, "1", "0.5");
    EXPECT_TRUE(imprimir());
    const QList<QStringList> p = paginas();
    ASSERT_EQ(p.size(), 1);
    // Both totals are 12 characters wide, 9 blanks with ,50 and 8 blanks with 0,50, so the
    // decimals stay aligned although the formats differ.
    EXPECT_EQ(em(p[0], 124, 49), QStringList{QString(9, ' ') + QStringLiteral(",50")});
    EXPECT_EQ(em(p[0], 124, 103), QStringList{QString(8, ' ') + QStringLiteral("0,50")});
}

// The earlier ICMS ST on the last page, after the page mark, on two lines;
// the flag stored as printed.
TEST_F(RLNotaSaida2Test, IcmsStNasLinhasLivresEGravado)
{
    struct Caso {
        const char* nome;
        const char* base;
        const char* valor;
        bool clienteDestaca;
        int antes;
        bool linhas;
        int gravado;
    };
    // Each case starts from the opposite of the flag it expects, 1 before FoiDestacadoIcmsST and 2
    // before NaoFoiDestacadoIcmsST, so a print that stored nothing would fail. The first case
    // meets the three conditions; each of the others removes one: the customer's setting, the
    // value or the base.
    const Caso casos[] = {
        {"devido", "100", "12.5", true, 1, true, FoiDestacadoIcmsST},
        {"cliente sem destaque", "100", "12.5", false, 2, false, NaoFoiDestacadoIcmsST},
        {"valor zero", "100", "0", true, 2, false, NaoFoiDestacadoIcmsST},
        {"base zero", "0", "12.5", true, 2, false, NaoFoiDestacadoIcmsST},
    };
    produtos(13);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QStringLiteral("UPDATE NotaSaida SET Vl_BaseCalculoIcmsStAnterior = %1, Vl_IcmsStAnterior = %2, "
                                "Ic_DestacadoIcmsST = %3 WHERE No_Nota = 5")
                     .arg(QLatin1String(c.base), QLatin1String(c.valor))
                     .arg(c.antes));
        executar(QStringLiteral("UPDATE Cliente SET Ic_DestacarIcmsST = %1 WHERE Cd_Cliente = 8").arg(int(c.clienteDestaca)));
        EXPECT_TRUE(imprimir());
        const QStringList ultima = paginas().last();
        // The free lines of the last page fill in order: the page mark at 180 mm, the base at 184
        // and the value at 188.
        EXPECT_EQ(em(ultima, 0, 180), QStringList{QStringLiteral("FOLHA 02")});
        EXPECT_EQ(em(ultima, 0, 184), c.linhas ? QStringList{QStringLiteral("BASE CALCULO ICMS ST=100,00")} : QStringList());
        EXPECT_EQ(em(ultima, 0, 188), c.linhas ? QStringList{QStringLiteral("VALOR ICMS ST=12,50")} : QStringList());
        EXPECT_EQ(destacado(), c.gravado);
    }
}

// A reprint of a closed day's invoice whose flag is already stored prints
// its totals; one that would change the flag is refused by the update, its
// page thrown away.
TEST_F(RLNotaSaida2Test, NotaDeDiaFechado)
{
    produtos(1);
    // Flag 1 is what this print works out, so there is nothing to update and the closed day does
    // not get in the way.
    executar(QStringLiteral("UPDATE NotaSaida SET Dt_Emissao = %1, Ic_DestacadoIcmsST = 1 WHERE No_Nota = 5")
                 .arg(DialetoSql::date(dia(3))));
    EXPECT_TRUE(imprimir());
    ASSERT_EQ(paginas().size(), 1);
    EXPECT_EQ(em(paginas()[0], 106, 134), QStringList{QString(22, ' ') + QStringLiteral("1.234,50")});

    // Flag 2 differs from the result of the print, which now has to update an invoice of a closed
    // day.
    executar(QStringLiteral("UPDATE NotaSaida SET Ic_DestacadoIcmsST = 2 WHERE No_Nota = 5"));
    const int antes = int(superficie.arquivos(QStringLiteral("NOTAS")).size());
    const Erro e = erroDe([&] { imprimir(); });
    // Only the end of the source is compared, because the layers below the update stand in front
    // of it. Rodape in it shows that the flag is stored while the footer is being made, with the
    // page already begun; that is why the page has to be discarded.
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> RLNotaSaida2.Rodape,  -> RLNotaSaida2.ImprimirNotaDestinadaCliente, ")))
        << e.fonte().toStdString();
    EXPECT_EQ(superficie.diario().last(), QStringLiteral("descartado"));
    EXPECT_EQ(superficie.arquivos(QStringLiteral("NOTAS")).size(), antes);
    EXPECT_EQ(destacado(), FoiDestacadoIcmsST);
}

TEST_F(RLNotaSaida2Test, CanceladaOuVazia)
{
    EXPECT_TRUE(imprimir()) << "no products, services or coupons: no page";
    EXPECT_TRUE(superficie.diario().filter(QStringLiteral("texto")).isEmpty());
    EXPECT_TRUE(superficie.arquivos(QStringLiteral("NOTAS")).isEmpty());

    produtos(1);
    executar(QStringLiteral("UPDATE NotaSaida SET Ic_Cancelada = 1 WHERE No_Nota = 5"));
    const int antes = int(superficie.diario().size());
    const Erro e = erroDe([&] { imprimir(); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_EQ(e.descricao(), QStringLiteral("Essa nota fiscal foi cancelada, não é permitido imprimi-la"));
    // The member stands twice in the source and no lower layer comes before it: the refusal arises
    // in the member itself, before anything is drawn.
    EXPECT_EQ(e.fonte(), QStringLiteral(" -> RLNotaSaida2.ImprimirNotaDestinadaCliente,  -> "
                                        "RLNotaSaida2.ImprimirNotaDestinadaCliente, "));
    EXPECT_EQ(superficie.diario().size(), antes) << "the printer untouched";
}

// Two sheets as PDF files at the size the form's columns are drawn for:
// each word read back at its position plus the margins, within half a
// millimetre.
TEST_F(RLNotaSaida2Test, DuasFolhasEmPdf)
{
    // The thirteenth product goes to 49 mm on the second sheet and the coupons to 57 mm below it,
    // while item 14, the service, stays at 103 mm on the first.
    produtos(13);
    servicos(1, 14);
    cupons(2);
    sistema.ObVO().Qt_MargemEsquerdaNF = 5;
    sistema.ObVO().Qt_TamanhoFonteImpressoraNF = 6;
    EXPECT_TRUE(imprimir());
    const QStringList arquivos = superficie.arquivos(QStringLiteral("NOTAS"));
    ASSERT_EQ(arquivos.size(), 2);
    struct Esperada {
        int folha;
        const char* texto;
        int esquerda, topo;
    };
    // The page mark sits at 188 mm on a sheet that continues and at 180 mm on the last one. Words
    // are split at blanks, so 000101 keeps its comma and FOLHA stands without its number.
    const Esperada esperadas[] = {
        {0, "X", 99, 0},         {0, "000.005", 135, 0}, {0, "000.005", 159, 0}, {0, "BETO", 0, 25},
        {0, "Santos", 0, 37},    {0, "10:30", 135, 37},  {0, "FOLHA", 0, 188},
        {1, "000101,", 0, 57},   {0, "LAVAGEM", 12, 103}, {0, "17,00", 141, 49},   {1, "FOLHA", 0, 180},   {1, "ABC1234", 11, 172},
    };
    const QList<teste::PalavraDoPdf> folhas[] = {teste::palavrasDoPdf(arquivos[0]), teste::palavrasDoPdf(arquivos[1])};
    for (const Esperada& e : esperadas)
        EXPECT_TRUE(teste::temPalavra(folhas[e.folha], QLatin1String(e.texto), e.esquerda + 5, e.topo + 5)) << e.texto;
}

}  // namespace

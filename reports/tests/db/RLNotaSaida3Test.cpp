#include "../../../business/tests/db/NotaSaidaDeTeste.h"

#include "CaixaMensagemRoteirizada.h"
#include "Cp1252.h"
#include "ErroLancado.h"
#include "RLNotaSaida3.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using teste::erroDe;

// The literal is split before the final 0 because a hexadecimal escape takes as many hex digits as
// follow it: "\x1b0" would be read as one escape, not as ESC and the character 0.
const QByteArray Controle("\x1b@\x1b\x0f\x1b" "0");

// Invoice 5 of type 1 for customer 8 "BETO" (Santos), written as text lines
// to a file the invoice printer's setting names.
class RLNotaSaida3Test : public NotaSaidaDeTeste {
protected:
    void preparar() override
    {
        NotaSaidaDeTeste::preparar();
        notaGravada(5);
        executar(QStringLiteral("UPDATE NotaSaida SET Cd_Pessoa = 8, Cd_Cfop = '5102', Hr_Emissao = '10:30', "
                                "Vl_TotProd = 1234.5, Vl_TotalLiquido = 1234.5, Cd_Veiculo = 'ABC1234', "
                                "No_Km = 12345, Dt_Vencimento = %1 WHERE No_Nota = 5")
                     .arg(DialetoSql::date(dia(20))));
        // The port is the part before the first blank, here the path of the file; the printer
        // description after it is ignored.
        sistema.ObVO().Nm_ImpressoraNF = arquivo() + QStringLiteral(" EPSON LX-300 na sala");
        // Tests change the settings in sistema after this call and expect the layout to follow
        // them, so the layout has to work on this same object.
        layout.setObBOSistema(sistema);
    }

    QString arquivo() const { return pasta.filePath(QStringLiteral("lpt1.txt")); }

    void itens(int quantos, int produto = 10)
    {
        for (int i = 1; i <= quantos; ++i)
            itemGravado(5, i, produto, "2", "10.5");
    }
    void cupons(int quantos)
    {
        for (int c = 1; c <= quantos; ++c)
            executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                    "Dt_Emissao, No_NF) VALUES (1, 1, %1, %2, 5)")
                         .arg(100 + c)
                         .arg(DialetoSql::date(dia(11))));
    }
    bool imprimir()
    {
        // The invoice is read again at each print, so changes a test made directly by SQL reach
        // the layout.
        cabecalho(1, 5);
        nota.Consultar();
        return layout.ImprimirNotaDestinadaCliente(nota);
    }
    // A file that does not exist also reads as empty here, so a test that needs to tell the two
    // apart asks QFile::exists as well.
    QByteArray bytes() const
    {
        QFile f(arquivo());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // The pages: each the control line's lines 0 to 56, as text.
    QList<QStringList> paginas() const
    {
        QList<QStringList> r;
        const QByteArray tudo = bytes();
        // An empty file splits into a single empty string, which passes the check below and is
        // then removed, leaving no pages.
        QStringList linhas = Cp1252::decodificar(tudo).split(QStringLiteral("\r\n"));
        EXPECT_TRUE(linhas.last().isEmpty()) << "every line ends with CR LF";
        linhas.removeLast();
        const QString controle = QString::fromLatin1(Controle);
        for (const QString& l : linhas) {
            // The control line opens a page and is not kept in it, so index 0 is the first line
            // after it. Text before the first control line would be dropped.
            if (l == controle)
                r.append(QStringList());
            else if (!r.isEmpty())
                r.last().append(l);
        }
        return r;
    }
    // An index past the end gives an empty string, so a blank line and an unwritten one look the
    // same. The size of the page has to be checked separately.
    static QString em(const QStringList& pagina, int linha) { return pagina.value(linha); }

    QTemporaryDir pasta;
    RLNotaSaida3 layout;
};

TEST_F(RLNotaSaida3Test, PaginaUnicaEmTextoCp1252)
{
    itens(2);
    itemGravado(5, 3, 20, "1", "30");
    cupons(2);
    // Printed before with its flag: the stored totals print as they are.
    executar(QStringLiteral("UPDATE NotaSaida SET Cd_Operacao = 81, Ic_DestacadoIcmsST = 1 WHERE No_Nota = 5"));
    EXPECT_TRUE(imprimir());
    const QByteArray b = bytes();
    EXPECT_TRUE(b.startsWith(Controle + "\r\n"));
    EXPECT_TRUE(b.contains(Cp1252::codificar(u"BONIF.DOA\u00C7\u00C3O OU BRINDE")));
    // The two bytes are written out here, so this check does not depend on the encoder used in the
    // line above. In UTF-8 the same letters would take four bytes.
    EXPECT_TRUE(b.contains("\xC7\xC3"));
    const QList<QStringList> p = paginas();
    ASSERT_EQ(p.size(), 1);
    ASSERT_EQ(p[0].size(), 57) << "lines 0 to 56; 57 stays unwritten";
    // The columns count from 0: X stands at 67, the first number at 67 + 1 + 23 = 91 and the
    // second at 91 + 7 + 9 = 107.
    EXPECT_EQ(em(p[0], 0), QString(67, ' ') + QStringLiteral("X") + QString(23, ' ') + QStringLiteral("000.005") +
                               QString(9, ' ') + QStringLiteral("000.005"));
    // The operation text has 22 characters and two blanks follow, which puts the CFOP at column
    // 24.
    EXPECT_EQ(em(p[0], 5), QStringLiteral("BONIF.DOAÇÃO OU BRINDE  5102"));
    EXPECT_TRUE(em(p[0], 8).startsWith(QStringLiteral("BETO")));
    EXPECT_EQ(em(p[0], 8).mid(58, 1), QStringLiteral("8"));
    const QString item = em(p[0], 16);
    // The fields follow each other without a gap: 54 + 12 = 66, 66 + 9 = 75, 75 + 11 = 86, 86 + 11
    // = 97, and the last 5 characters give the 102 checked below. Widening one field shifts those
    // to its right on the form.
    const std::pair<int, const char*> colunas[] = {{0, "000010  OLEO "},   {54, "5102  000   "}, {66, "    2,0  "},
                                                   {75, "   10,500  "}, {86, "     21,00 "}, {97, "17,00"}};
    for (const auto& [coluna, texto] : colunas)
        EXPECT_EQ(item.mid(coluna, int(qstrlen(texto))), QLatin1String(texto)) << coluna;
    EXPECT_EQ(item.size(), 102);
    EXPECT_TRUE(em(p[0], 18).isEmpty()) << "services are neither printed nor counted";
    EXPECT_EQ(em(p[0], 19), QStringLiteral("000101, 000102"));
    EXPECT_EQ(em(p[0], 42).right(25), QStringLiteral("                 1.234,50"));
    EXPECT_EQ(em(p[0], 47), QString(63, ' ') + QStringLiteral("2"));
    EXPECT_EQ(em(p[0], 55), QStringLiteral("         ABC1234    12.345            20/03/25 "));
    EXPECT_EQ(em(p[0], 56), QStringLiteral("\x1b\x0c"));
}

TEST_F(RLNotaSaida3Test, VinteEDoisItensEmDuasPaginas)
{
    itens(22);
    cupons(3);
    executar(QStringLiteral("UPDATE NotaSaida SET Ic_DestacadoIcmsST = 1 WHERE No_Nota = 5"));
    EXPECT_TRUE(imprimir());
    const QList<QStringList> p = paginas();
    ASSERT_EQ(p.size(), 2);
    for (int linha = 16; linha <= 36; ++linha)
        EXPECT_TRUE(em(p[0], linha).startsWith(QStringLiteral("000010"))) << linha;
    EXPECT_TRUE(em(p[0], 38).isEmpty()) << "page 1 carries no page mark";
    // Totals are masked with stars on a page that is followed by another, and the real amounts
    // come on the last one.
    EXPECT_EQ(em(p[0], 42).right(25).trimmed(), QStringLiteral("**********"));
    EXPECT_EQ(em(p[0], 44).left(16), QStringLiteral("      **********"));
    EXPECT_TRUE(em(p[1], 16).startsWith(QStringLiteral("000010")));
    EXPECT_TRUE(em(p[1], 17).isEmpty());
    EXPECT_EQ(em(p[1], 18), QStringLiteral("000101, 000102, 000103"));
    EXPECT_EQ(em(p[1], 38), QStringLiteral("FOLHA 02"));
    EXPECT_EQ(em(p[1], 42).right(25).trimmed(), QStringLiteral("1.234,50"));
}

// Thirteen numbers fill a line; the coupons past line 36 open the next
// page, each printed once.
TEST_F(RLNotaSaida3Test, CuponsEmLinhasDeTrezeEAtravessandoAPagina)
{
    itens(15);
    cupons(13 * 5 + 2);
    EXPECT_TRUE(imprimir());
    const QList<QStringList> p = paginas();
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(em(p[0], 32).split(QStringLiteral(", ")).size(), 13);
    // Thirteen numbers and twelve separators make 78 + 24 = 102 characters, the same width as an
    // item line. A fourteenth would need 110.
    EXPECT_EQ(em(p[0], 32).size(), 13 * 6 + 12 * 2);
    QStringList impressos;
    for (const QStringList& pagina : p)
        for (int linha = 16; linha <= 37; ++linha)
            if (em(pagina, linha).startsWith(QStringLiteral("0001")))
                impressos << em(pagina, linha).split(QStringLiteral(", "));
    EXPECT_EQ(impressos.size(), 67);
    EXPECT_EQ(impressos.removeDuplicates(), 0);
    EXPECT_EQ(em(p[0], 38), QString()) << "a first page carries no mark";
    EXPECT_EQ(em(p[1], 38), QStringLiteral("FOLHA 02"));
}

// A full page of items, no coupons and a due ICMS ST text: the stream is
// already past line 37, so the text goes to 39 and the totals keep their
// lines 42 and 44.
TEST_F(RLNotaSaida3Test, IcmsStDepoisDeUmaPaginaCheiaNaoEmpurraOsTotais)
{
    itens(21);
    executar(QStringLiteral("UPDATE NotaSaida SET Vl_BaseCalculoIcmsStAnterior = 100, Vl_IcmsStAnterior = 12.5 "
                            "WHERE No_Nota = 5"));
    executar(QStringLiteral("UPDATE Cliente SET Ic_DestacarIcmsST = 1 WHERE Cd_Cliente = 8"));
    EXPECT_TRUE(imprimir());
    const QList<QStringList> p = paginas();
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(em(p[0], 39), QStringLiteral("BASE CALCULO ICMS ST=100,00 - VALOR ICMS ST=12,50."));
    // The flag changes here, so the invoice is stored again and its total comes from the items: 21
    // x 21,00 = 441,00, not the 1.234,50 written by preparar().
    EXPECT_EQ(em(p[0], 42).right(25).trimmed(), QStringLiteral("441,00")) << "the totals the store worked out";
    EXPECT_EQ(em(p[0], 47).trimmed(), QStringLiteral("2"));
    EXPECT_EQ(ler(QStringLiteral("SELECT COALESCE(Ic_DestacadoIcmsST, 0) AS v FROM NotaSaida WHERE No_Nota = 5"), "v").paraLong(),
              FoiDestacadoIcmsST);
}

// A flag stored as Null is written at the print: it is the stored value
// that is compared, not the record's default.
TEST_F(RLNotaSaida3Test, FlagNuloGravadoNaImpressao)
{
    itens(1);
    // COALESCE in the check below turns a flag left as Null into 0, which is neither of the two
    // flag values, so a print that wrote nothing fails.
    executar(QStringLiteral("UPDATE NotaSaida SET Ic_DestacadoIcmsST = NULL WHERE No_Nota = 5"));
    EXPECT_TRUE(imprimir());
    EXPECT_EQ(ler(QStringLiteral("SELECT COALESCE(Ic_DestacadoIcmsST, 0) AS v FROM NotaSaida WHERE No_Nota = 5"), "v").paraLong(),
              NaoFoiDestacadoIcmsST);
}

// A reprint on a closed day whose flag is already stored prints its totals
// and stores nothing.
TEST_F(RLNotaSaida3Test, ReimpressaoDeDiaFechadoImprimeOsTotais)
{
    itens(1);
    executar(QStringLiteral("UPDATE NotaSaida SET Ic_DestacadoIcmsST = 1, Dt_Emissao = %1 WHERE No_Nota = 5")
                 .arg(DialetoSql::date(dia(3))));
    EXPECT_TRUE(imprimir());
    const QList<QStringList> p = paginas();
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(em(p[0], 42).right(25).trimmed(), QStringLiteral("1.234,50"));
    EXPECT_EQ(em(p[0], 56), QStringLiteral("\x1b\x0c"));
}

TEST_F(RLNotaSaida3Test, SemItensNemCuponsNenhumaPagina)
{
    itemGravado(5, 1, 20, "1", "30");
    EXPECT_TRUE(imprimir());
    // The file is opened before it is known that there is nothing to print. A service does not
    // count as an item here, so no page comes out, the flag stays unwritten and the result is
    // still true.
    EXPECT_TRUE(QFile::exists(arquivo()));
    EXPECT_TRUE(bytes().isEmpty());
    EXPECT_EQ(ler(QStringLiteral("SELECT COALESCE(Ic_DestacadoIcmsST, 0) AS v FROM NotaSaida WHERE No_Nota = 5"), "v").paraLong(), 0);
}

TEST_F(RLNotaSaida3Test, RecusasDaImpressao)
{
    itens(1);
    // The blank comes first, so the part that names the port is empty and the print fails.
    sistema.ObVO().Nm_ImpressoraNF = QStringLiteral(" LPT1");
    const Erro vazia = erroDe([&] { imprimir(); });
    EXPECT_TRUE(vazia.fonte().endsWith(QLatin1String(" -> RLNotaSaida3.ImprimirNotaDestinadaCliente, ")));
    executar(QStringLiteral("UPDATE NotaSaida SET Ic_Cancelada = 1 WHERE No_Nota = 5"));
    // The port is valid again, so the next error can come only from the cancelled invoice.
    sistema.ObVO().Nm_ImpressoraNF = arquivo();
    const Erro cancelada = erroDe([&] { imprimir(); });
    EXPECT_EQ(cancelada.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_EQ(cancelada.descricao(), QStringLiteral("Essa nota fiscal foi cancelada, não é permitido imprimi-la"));
    EXPECT_EQ(cancelada.fonte(), QStringLiteral(" -> RLNotaSaida3.ImprimirNotaDestinadaCliente,  -> "
                                                "RLNotaSaida3.ImprimirNotaDestinadaCliente, "));
    // The cancelled invoice is refused before the port is opened, so not even an empty file is
    // left.
    EXPECT_FALSE(QFile::exists(arquivo()));
}

TEST_F(RLNotaSaida3Test, CancelarNaPerguntaDoPapel)
{
    itens(1);
    sistema.ObVO().Ic_SolicitarInsercaoDePapelImpressoraNF = true;
    teste::CaixaMensagemRoteirizada caixas;
    const teste::CaixaMensagemRoteirizada::Caixa pergunta{
        QStringLiteral("Verifique o posicionamento do papel, deseja iniciar a impressão da nota fiscal?"),
        QStringLiteral("Posicionamento do papel"), vbYesNoCancel, vbQuestion, vbDefaultButton2};
    // The same box is expected twice: No asks the question again, and Cancel gives up the print
    // with false, leaving the flag as it was.
    caixas.esperar(pergunta, vbNo);
    caixas.esperar(pergunta, vbCancel);
    EXPECT_FALSE(imprimir());
    EXPECT_TRUE(bytes().isEmpty());
    EXPECT_EQ(ler(QStringLiteral("SELECT COALESCE(Ic_DestacadoIcmsST, 0) AS v FROM NotaSaida WHERE No_Nota = 5"), "v").paraLong(), 0);
}

}  // namespace

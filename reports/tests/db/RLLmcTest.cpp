/*
 * Prints the fuel book through RLLmc from rows in a test database and compares the resulting
 * document with those rows. dados() stores the address, products and daily pages and sets the
 * company's fields in memory; livro() then runs the report and hands back the last document shown.
 * A test that needs other data changes the rows or empresa first, because the report reads them
 * while it prints. The checks go from the texts of each control to the words of a PDF file and the
 * rectangles of the page's items.
 */
#include "RelatoriosNoBanco.h"

#include "BOLogradouro.h"
#include "RLLmc.h"
#include "Renderizador.h"
#include "TintaDaPagina.h"

#include <QProcess>
#include <QTemporaryDir>
#include <stdexcept>

namespace {

using teste::data;
using teste::dia;

// Two fuels of the company over 3, 4 and 5 March, ALCOOL sorting first;
// a third fuel of a second company in the same days. The company lives at
// "R.das Flores, <number> Sala 2", in Curitiba/PR; ALCOOL has a standing
// note, and each page its own notes with the middle one empty.
class RLLmcTest : public teste::RelatoriosNoBanco {
protected:
    void dados() override
    {
        inserir(QStringLiteral("EmpresaUsuaria"), {{"Cd_PessoaUsuaria", "2"}});
        inserir(QStringLiteral("UF"), {{"Cd_UF", "41"}, {"Ds_SiglaUF", "'PR'"}, {"Nm_UF", "'PARANA'"}});
        // The names of city, street and street type are stored with spaces around them. The
        // expected "Curitiba/PR" and "R.das Flores" hold only if each part is trimmed before it is
        // joined.
        inserir(QStringLiteral("Cidade"), {{"Cd_Cidade", "7"}, {"Nm_Cidade", "' Curitiba '"}, {"Cd_UF", "41"}});
        inserir(QStringLiteral("TipoLogradouro"), {{"Cd_TipoLogradouro", "3"}, {"Nm_TipoLogradouro", "'RUA'"},
                                                   {"Ds_AbreviadoTipoLogradouro", "' R '"}});
        inserir(QStringLiteral("Logradouro"), {{"Cd_Logradouro", "9"}, {"Nm_Logradouro", "' das Flores '"},
                                               {"Cd_TipoLogradouro", "3"}, {"Cd_Cidade", "7"}});
        produto(1, "GASOLINA", 1, true);
        produto(2, "ALCOOL", 1, true);
        inserir(QStringLiteral("Produto"), {{"Cd_PessoaUsuaria", "2"}, {"Cd_Produto", "3"}, {"Nm_Produto", "'DIESEL'"}});
        // The standing note belongs to product 2 alone, so it opens the notes of the ALCOOL pages
        // and is missing from those of GASOLINA.
        inserir(QStringLiteral("ParametroLmc"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Produto", "2"},
                                                 {"Ds_Observacao", "'NOTA FIXA  '"}});
        // Numbers are handed out in insertion order: GASOLINA gets 41 to 43, ALCOOL 44 to 46,
        // DIESEL 47 to 49. The book prints ALCOOL first, so its first sheet carries 44, not 41.
        int pagina = 40;
        for (const auto& [empresa, produto] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{2, 3}})
            for (int d = 3; d <= 5; ++d)
                inserir(QStringLiteral("Lmc"), {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                                {"Cd_Produto", QString::number(produto)},
                                                {"Dt_Lmc", dia(d)},
                                                {"No_Pagina", QString::number(++pagina)},
                                                {"Ds_Precos", "'5,00'"},
                                                {"Qt_VendaDia", QString::number(1000 + d) + ".5"},
                                                {"Ds_Observacao1", "'DESCARGA'"},
                                                {"Ds_Observacao2", "''"},
                                                {"Ds_Observacao3", "'AFERIDO  '"}});
        // These values are set on the object and not in the database, so a test can still change
        // them before it calls livro().
        empresa.Cd_CgcCpf = QStringLiteral("12.345.678/0001-90");
        empresa.setCd_Logradouro(9);
        empresa.No_Imovel = 1234;
        empresa.Ds_Complemento = QStringLiteral(" Sala 2 ");
    }

    // The report is a local that dies on return, while the document stays with the viewer; that is
    // why a reference can be returned and its pages used afterwards.
    const Documento& livro(bool comNumero = true)
    {
        RLLmc r;
        r.setObBOSistema(bo);
        r.ImprimirLmcTodosCombustiveis(data(3), data(5), comNumero);
        return ultimo();
    }
};

TEST_F(RLLmcTest, UmaPaginaPorLinhaOCombustivelPeloNomeEOsDiasEmOrdem)
{
    const Documento& d = livro();
    EXPECT_EQ(d.legenda, QStringLiteral("LMC"));
    // The size is asserted, not just expected, so a wrong page count stops the test before the
    // page texts are gathered.
    ASSERT_EQ(d.paginas.size(), 6);
    QStringList paginas;
    // Each control's texts are joined with a bar, so a control printed twice on a page would give
    // "ALCOOL|ALCOOL" and fail the comparison.
    for (const Pagina& p : d.paginas)
        paginas << p.textos("Nm_Produto").join(u'|') + u' ' + p.textos("Dt_Lmc").join(u'|') + u' '
                       + p.textos("No_PaginaFolha").join(u'|') + u' ' + p.textos("Qt_VendaDia").join(u'|');
    // The second company's DIESEL is not in this company's book.
    EXPECT_EQ(paginas, (QStringList{"ALCOOL 03/03/2009 44 1.003,5", "ALCOOL 04/03/2009 45 1.004,5",
                                    "ALCOOL 05/03/2009 46 1.005,5", "GASOLINA 03/03/2009 41 1.003,5",
                                    "GASOLINA 04/03/2009 42 1.004,5", "GASOLINA 05/03/2009 43 1.005,5"}));
}

TEST_F(RLLmcTest, RevendedorEObservacoesEmCadaPagina)
{
    const Documento& d = livro();
    for (const Pagina& p : d.paginas) {
        EXPECT_EQ(p.textos("RAZAOSOCIAL"), QStringList{"POSTO TESTE"});
        EXPECT_EQ(p.textos("CNPJ"), QStringList{"12.345.678/0001-90"});
        // The type's abbreviation gets a full stop and no space, the number a thousands separator,
        // and the complement loses its outer spaces: "R" + "." + "das Flores" + ", " + "1.234" + "
        // " + "Sala 2".
        EXPECT_EQ(p.textos("ENDERECO"), QStringList{"R.das Flores, 1.234 Sala 2"});
        EXPECT_EQ(p.textos("CIDADE"), QStringList{"Curitiba/PR"});
        EXPECT_EQ(p.textos("Ds_PrecosCompleto"), QStringList{"Valor vendas dia 5.7 x preço 5,00"});
    }
    // The empty middle note still takes its separator, hence two spaces between DESCARGA and
    // AFERIDO. Page 0 is the first of ALCOOL and page 3 the first of GASOLINA, which has no
    // standing note.
    EXPECT_EQ(d.paginas[0].textos("Ds_Observacao"), QStringList{"NOTA FIXA DESCARGA  AFERIDO"});
    EXPECT_EQ(d.paginas[3].textos("Ds_Observacao"), QStringList{"DESCARGA  AFERIDO"});
}

TEST_F(RLLmcTest, NumeroDaFolhaNaCaixaSoQuandoPedido)
{
    for (const bool comNumero : {true, false}) {
        // Only the No_Pagina text depends on the argument; the label and No_PaginaFolha must be
        // there in both cases.
        const Pagina& p = livro(comNumero).paginas.front();
        EXPECT_EQ(p.textos("LblFl"), QStringList{"fl.nº."});
        EXPECT_EQ(p.textos("No_Pagina"), comNumero ? QStringList{"44"} : QStringList{}) << comNumero;
        EXPECT_EQ(p.textos("No_PaginaFolha"), QStringList{"44"}) << comNumero;
    }
}

TEST_F(RLLmcTest, NumeroZeroDaRuaNaoEscreveNada)
{
    empresa.No_Imovel = 0;
    // The comma and both separating spaces stay when the number is 0: "R.das Flores," + " " + "" +
    // " " + "Sala 2".
    EXPECT_EQ(livro().paginas.front().textos("ENDERECO"), QStringList{"R.das Flores,  Sala 2"});
}

TEST_F(RLLmcTest, PeriodoSemPaginasNaoEErro)
{
    // livro() has fixed dates, so the report is run here directly. A period without rows must
    // still show exactly one document, and that document holds no text.
    RLLmc r;
    r.setObBOSistema(bo);
    r.ImprimirLmcTodosCombustiveis(data(1, 1, 2001), data(2, 1, 2001), true);
    ASSERT_EQ(visualizador.documentos.size(), 1u);
    EXPECT_TRUE(textos(ultimo()).isEmpty());
}

TEST_F(RLLmcTest, PdfComOsTextosDasPaginas)
{
    const Documento& d = livro();
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("lmc.pdf"));
    Renderizador::salvarPdf(d, pdf);
    QProcess p;
    // The -layout option keeps words of one printed line together, which the searches for whole
    // phrases such as the address need; the final "-" sends the text to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // The wait also fails when the program could not be started, so the message names the package
    // that provides it.
    ASSERT_TRUE(p.waitForFinished(30000)) << "pdftotext (poppler-utils)";
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(texto.count(QStringLiteral("Livro de Movimentação de Combustíveis (LMC)")), 6);
    for (const char* t : {"ALCOOL", "GASOLINA", "03/03/2009", "04/03/2009", "05/03/2009", "1.003,5", "1.005,5",
                          "R.das Flores, 1.234 Sala 2", "Curitiba/PR"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(texto.contains(QStringLiteral("DIESEL")));
}

// Gives the first item with that control name. A missing item throws with the name as its message,
// so the test fails there instead of using an invalid reference; the result lives as long as the
// page.
const ItemDePagina& itemDe(const Pagina& p, const char* controle)
{
    for (const ItemDePagina& i : p.itens)
        if (i.controle == QLatin1String(controle))
            return i;
    throw std::runtime_error(controle);
}

// Block 13 in the left half below block 11, its number and notes inside
// it, block 12 beside both.
TEST_F(RLLmcTest, ObservacoesNaMetadeEsquerdaAbaixoDoRevendedor)
{
    const Pagina& p = livro().paginas.front();
    const QRect b11 = itemDe(p, "Bloco11").area, b12 = itemDe(p, "Bloco12").area, b13 = itemDe(p, "Bloco13").area;
    EXPECT_EQ(b13.left(), b11.left());
    EXPECT_EQ(b13.width(), b11.width());
    // QRect's bottom() and right() are the last row and column inside the rectangle, so the strict
    // comparisons allow blocks that touch but none that share a line.
    EXPECT_GT(b13.top(), b11.bottom());
    EXPECT_LT(b13.right(), b12.left());
    EXPECT_GE(b12.bottom(), b13.bottom());
    for (const char* dentro : {"LblObservacoes", "LblFolha", "No_PaginaFolha", "Ds_Observacao"})
        EXPECT_TRUE(b13.contains(itemDe(p, dentro).area)) << dentro;
}

// A 56-character company name and a day of three prices print whole in
// the page's texts, and on the page inside their boxes, which overlap no
// other text's.
TEST_F(RLLmcTest, TextosLongosNaoPassamDaSuaCaixa)
{
    const QString nome = QStringLiteral("AUTO POSTO E CONVENIENCIA IRMAOS FERREIRA DE OLIVEIRA LT");
    ASSERT_EQ(nome.size(), 56);
    empresa.Nm_Pessoa = nome;
    executar(QStringLiteral("UPDATE Lmc SET Ds_Precos = '(5,899; 5,949; 6,099)'"));
    const Documento& d = livro();
    const Pagina& p = d.paginas.front();
    EXPECT_EQ(p.textos("RAZAOSOCIAL"), QStringList{nome});
    EXPECT_EQ(p.textos("Ds_PrecosCompleto"), QStringList{"Valor vendas dia 5.7 x preço (5,899; 5,949; 6,099)"});
    for (const char* controle : {"RAZAOSOCIAL", "Ds_PrecosCompleto", "CNPJ", "Lbl102"}) {
        const ItemDePagina& i = itemDe(p, controle);
        // The text lists above give the strings whatever their drawn size, so the extent of the
        // ink is measured separately against the item's box.
        EXPECT_TRUE(i.area.contains(teste::tintaDoItem(d, i))) << controle;
    }
    // Comparing addresses takes each pair once and leaves out an item with itself. Only text items
    // count, since a block's rectangle does contain the texts printed in it.
    for (const ItemDePagina& a : p.itens)
        for (const ItemDePagina& b : p.itens)
            if (&a < &b && a.tipo == ItemDePagina::Tipo::Texto && b.tipo == ItemDePagina::Tipo::Texto) {
                EXPECT_FALSE(a.area.intersects(b.area)) << a.controle.toStdString() << " " << b.controle.toStdString();
            }
}

}  // namespace

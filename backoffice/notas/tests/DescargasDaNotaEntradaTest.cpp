/*
 * Drives the incoming invoice screen by keys and buttons and checks the discharges page: what it
 * shows, what it stores and what it refuses. The fixture adds tanks to the base's data, and each
 * screen test then opens the window, brings a new or a stored invoice to that page and concludes
 * discharges there. Results are read twice, from the screen's boxes and grid and from the tables
 * by SQL, so a right display cannot hide a wrong row. Message boxes go through caixas, where an
 * expected box has to be announced before the press that shows it. Two tests go beyond the page:
 * one generates the fuel book from the stored discharge, the other kills a deletion halfway in
 * another process.
 */
#include "NotaEntradaNaTela.h"

#include "BOLmc.h"
#include "CaixaQueAnota.h"
#include "PassoEmOutroProcesso.h"
#include "PassoMorto.h"
#include "Retrato.h"
#include "VOLMC.h"

#include <QHeaderView>
#include <QStyle>

namespace {

// Besides the invoices: tanks 1 and 2 of DIESEL (product 30) and tank 3 of
// the shop product 10, all on pipe system 1.
class DescargasDaNotaEntradaTest : public NotaEntradaNaTela {
protected:
    void SetUp() override
    {
        NotaEntradaNaTela::SetUp();
        // A skip in the base's SetUp returns from that function alone, so without this test the
        // tanks would be written with no database prepared.
        if (IsSkipped())
            return;
        tanques({{1, 30}, {2, 30}, {3, 10}});
    }

    // A new invoice 555 of supplier 30 and the discharges page forward.
    void novaNota() { novaNota555("30", Qt::Key_D, 3); }
    // The stored invoice 88 (entry 72, a diesel item) in alteration, its
    // discharges page forward.
    void alterar88()
    {
        // The assertions in this helper return from it alone; the calling test goes on with its
        // next line after one fails.
        buscar("mnuEdicaoAlterar", "88");
        ASSERT_EQ(andamento(), 2);
        teclar(Qt::Key_D, Qt::AltModifier);
        ASSERT_EQ(guias().currentIndex(), 3);
    }
    // Tank and quantity typed after the button.
    void digitarDescarga(const char* botao, const char* tanque, const char* quantidade)
    {
        // Stops with the quantity typed and the discharge not concluded, so that the caller can
        // announce an expected box before pressing the conclusion.
        pressionar(botao);
        ASSERT_EQ(foco(), QStringLiteral("No_Tanque"));
        digitar(QLatin1String(tanque));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdBuscaItemDescarga"));
        // Space presses the search button that holds the focus. The focus then lands on the
        // quantity even for tanks 9 and 300, which have no product.
        teclar(Qt::Key_Space);
        ASSERT_EQ(foco(), QStringLiteral("Qt_UnidadeDescarga")) << "the product boxes are skipped";
        digitar(QLatin1String(quantidade));
        teclar(Qt::Key_Return);
    }
    // The call names the base class because this one-parameter function hides the base's function
    // of the same name.
    QStringList linhaDaGrade(int linha) const { return NotaEntradaNaTela::linhaDaGrade("GridDescargas", linha); }
    // The heading row is counted: three discharges give 4.
    int linhasDaGrade() const { return tela->controle<FlexGrid>("GridDescargas")->Rows(); }
    QString legenda() const { return tela->controle<QLabel>("AndamentoDescarga")->text(); }
    int descargas(const QString& condicao = QStringLiteral("1 = 1"))
    {
        return contar(QStringLiteral("Descarga"), condicao);
    }
    // Writes the row past the screen and its checks, so call it before the invoice is fetched. The
    // product is fixed at 30, which fits tanks 1 and 2 only, and the quantity is SQL text with a
    // decimal point ("1234.5"), unlike the comma typed on the screen.
    void descargaGravada(int entrada, int tanque, const char* quantidade)
    {
        executar(QStringLiteral("INSERT INTO Descarga (Cd_PessoaUsuaria, No_Entrada, No_Tanque, Cd_ProdutoDescarga, "
                                "Qt_UnidadeDescarga) VALUES (1, %1, %2, 30, %3)")
                     .arg(entrada)
                     .arg(tanque)
                     .arg(QLatin1String(quantidade)));
    }
};

// The tank typed fills its product, key by key; no tank, 0, one past 255
// and an empty box give "0" and no name, silently.
TEST_F(DescargasDaNotaEntradaTest, ProdutoDoTanque)
{
    abrirComTodos();
    novaNota();
    pressionar("cmdIncluirDescarga");
    // The cases share one inclusion, so an empty result also shows that the previous product was
    // cleared: "0" comes right after tank 3's "OLEO 1L". "300" passes through "3" on its first key
    // and must lose that product again as the number grows.
    const struct {
        const char* texto;
        const char* codigo;
        const char* nome;
    } casos[] = {{"1", "30", "DIESEL"}, {"3", "10", "OLEO 1L"}, {"0", "0", ""},
                 {"9", "0", ""},        {"300", "0", ""},       {"", "0", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        apagar();
        // The last case types nothing, so it checks what emptying the box leaves by itself.
        digitar(QLatin1String(c.texto));
        EXPECT_EQ(texto("Cd_ProdutoDescarga"), QLatin1String(c.codigo));
        EXPECT_EQ(texto("Nm_ProdutoDescarga"), QString::fromUtf8(c.nome));
    }
    EXPECT_TRUE(caixas.mostradas().empty());
}

// Each heading of the discharges grid shows whole in its column.
TEST_F(DescargasDaNotaEntradaTest, TitulosDaGradeInteiros)
{
    abrirComTodos();
    novaNota();
    teste::fotografar(*tela, QStringLiteral("NotaEntrada-descargas"));
    const FlexGrid& grade = *tela->controle<FlexGrid>("GridDescargas");
    const QHeaderView& cabecalho = *grade.horizontalHeader();
    // A heading needs its text width plus the style's margin on both sides. Both are measured at
    // run time, so the check follows the font and style in use.
    const int margens = 2 * cabecalho.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &cabecalho);
    for (int coluna = 1; coluna < grade.Cols(); ++coluna) {
        const QString titulo = grade.TextMatrix(0, coluna);
        EXPECT_LE(cabecalho.fontMetrics().horizontalAdvance(titulo) + margens, grade.columnWidth(coluna))
            << titulo.toStdString();
    }
}

// The first discharge of a new invoice stores the invoice and turns it to
// alteration; the next ones only alter it; the grid in tank order with the
// quantity's format; a second discharge of one tank is refused whole.
TEST_F(DescargasDaNotaEntradaTest, DescargasDeUmaNotaNova)
{
    abrirComTodos();
    // A grid without discharges still has row 1, with three empty cells.
    EXPECT_EQ(linhaDaGrade(1), QStringList(3, QString()));
    novaNota();
    EXPECT_EQ(foco(), QStringLiteral("cmdIncluirDescarga"));
    // Tank 2 goes in first, then 1 and 3, so the order 1, 2, 3 checked in the grid cannot come
    // from the order of typing.
    digitarDescarga("cmdIncluirDescarga", "2", "2500,125");
    EXPECT_EQ(legenda(), QStringLiteral("Em Inclusão"));
    pressionar("cmdConcluirDescarga");
    EXPECT_TRUE(caixas.mostradas().empty());
    const int entrada = ler(QStringLiteral("SELECT No_Entrada AS v FROM NotaEntrada WHERE No_Nota = 555")).paraLong();
    ASSERT_GT(entrada, 0);
    // The two states differ on purpose: the invoice is now in alteration, while the page's own
    // caption stays in inclusion, ready for another discharge.
    EXPECT_EQ(andamento(), 2);
    EXPECT_EQ(legenda(), QStringLiteral("Em Inclusão"));
    EXPECT_EQ(foco(), QStringLiteral("No_Tanque"));
    EXPECT_EQ(texto("No_Tanque"), QString());
    EXPECT_EQ(texto("Qt_UnidadeDescarga"), QString());
    // No button is pressed between discharges: the page is still including and the focus is
    // already on the tank.
    for (const auto& [tanque, quantidade] : {std::pair{"1", "10000"}, {"3", "0,5"}}) {
        digitar(QLatin1String(tanque));
        ASSERT_TRUE(irPara(QStringLiteral("Qt_UnidadeDescarga")));
        digitar(QLatin1String(quantidade));
        pressionar("cmdConcluirDescarga");
        EXPECT_TRUE(caixas.mostradas().empty()) << tanque;
    }
    EXPECT_EQ(contar(QStringLiteral("NotaEntrada"), QStringLiteral("No_Nota = 555")), 1);
    EXPECT_EQ(descargas(QStringLiteral("No_Entrada = %1").arg(entrada)), 3);
    ASSERT_EQ(linhasDaGrade(), 4);
    // The format keeps at least one decimal and shows up to three here: 10000 gives "10.000,0" and
    // 2500,125 gives "2.500,125".
    EXPECT_EQ(linhaDaGrade(1), (QStringList{"1", "DIESEL", "10.000,0"}));
    EXPECT_EQ(linhaDaGrade(2), (QStringList{"2", "DIESEL", "2.500,125"}));
    EXPECT_EQ(linhaDaGrade(3), (QStringList{"3", "OLEO 1L", "0,5"}));
    teste::fotografar(*tela, QStringLiteral("NotaEntrada-descargas"));

    // Tab passes the search button by without pressing it.
    digitar(QStringLiteral("1"));
    // The product was filled while the tank was typed, so the discharge is complete without the
    // search and gets as far as the database's refusal.
    teclar(Qt::Key_Tab);
    teclar(Qt::Key_Tab);
    ASSERT_EQ(foco(), QStringLiteral("Qt_UnidadeDescarga"));
    digitar(QStringLiteral("7"));
    {
        // The database's own refusal text.
        teste::CaixaQueAnota recusa;
        pressionar("cmdConcluirDescarga");
        EXPECT_EQ(recusa.textos.size(), qsizetype(1));
    }
    // One row with 10000 shows that the refused 7 was neither added beside the first discharge nor
    // written over it.
    EXPECT_EQ(descargas(QStringLiteral("No_Entrada = %1 AND No_Tanque = 1").arg(entrada)), 1);
    EXPECT_EQ(ler(QStringLiteral("SELECT Qt_UnidadeDescarga AS v FROM Descarga WHERE No_Tanque = 1")).paraDouble(),
              10000.0);
    // After a refusal the page keeps what was typed and leaves both ways out open, concluding
    // again or cancelling.
    EXPECT_EQ(foco(), QStringLiteral("cmdConcluirDescarga"));
    EXPECT_TRUE(tela->controle<QWidget>("cmdCancelarDescarga")->isEnabled());
    EXPECT_EQ(texto("Qt_UnidadeDescarga"), QStringLiteral("7"));
}

// The discharge's refusals, in the conclusion's box, nothing stored.
TEST_F(DescargasDaNotaEntradaTest, Recusas)
{
    // Tank 9 does not exist, so its product stays 0 and adds a second error to the missing
    // quantity. The heading turns plural, and the errors are numbered, parted by a comma and ended
    // by a full stop.
    const struct {
        const char* tanque;
        const char* quantidade;
        const char* texto;
    } casos[] = {
        {"1", "", "Erro:\r01) Quantidade de descarga inválida."},
        {"9", "", "Erros:\r01) Código do produto de descarga inválido,\r02) Quantidade de descarga inválida."},
    };
    abrirComTodos();
    novaNota();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tanque);
        digitarDescarga("cmdIncluirDescarga", c.tanque, c.quantidade);
        // The box and its answer are announced before the press; the zero pending afterwards
        // proves that it did appear.
        caixas.esperar(erro(QString::fromUtf8(c.texto)), vbOK);
        pressionar("cmdConcluirDescarga");
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        // A first discharge also stores its invoice, so a refusal has to leave neither of them.
        EXPECT_EQ(contar(QStringLiteral("NotaEntrada"), QStringLiteral("No_Nota = 555")), 0);
        EXPECT_EQ(texto("No_Tanque"), QLatin1String(c.tanque));
        EXPECT_EQ(foco(), QStringLiteral("cmdConcluirDescarga"));
        pressionar("cmdCancelarDescarga");
        EXPECT_EQ(legenda(), QString());
        EXPECT_EQ(foco(), QStringLiteral("cmdIncluirDescarga"));
    }
    // The quantity is valid here, so the tank alone causes the refusal. Unlike 9, which is looked
    // up and not found, 300 does not fit the field and gets a message naming it instead of the
    // numbered list.
    digitarDescarga("cmdIncluirDescarga", "300", "5");
    {
        // While this object lives it takes the messages in place of caixas, hence the inner block
        // around it.
        teste::CaixaQueAnota recusa;
        pressionar("cmdConcluirDescarga");
        ASSERT_EQ(recusa.textos.size(), qsizetype(1));
        EXPECT_EQ(recusa.textos[0], QString::fromUtf8("O valor de Tanque é grande demais."));
    }
    EXPECT_EQ(contar(QStringLiteral("NotaEntrada"), QStringLiteral("No_Nota = 555")), 0);
    EXPECT_EQ(descargas(), 0);
}

// A discharged tank searched shows its quantity and locks the tank; its
// deletion empties the grid and goes back to inclusion.
TEST_F(DescargasDaNotaEntradaTest, BuscaEExclusao)
{
    descargaGravada(72, 1, "1234.5");
    abrirComTodos();
    alterar88();
    EXPECT_EQ(linhaDaGrade(1), (QStringList{"1", "DIESEL", "1.234,5"}));
    pressionar("cmdAlterarDescarga");
    EXPECT_EQ(legenda(), QStringLiteral("Em Alteração"));
    digitar(QStringLiteral("2"));
    // Tank 2 exists but has no discharge on this invoice, and that is what the search looks for:
    // nothing is filled or locked.
    pressionar("cmdBuscaItemDescarga");
    EXPECT_TRUE(tela->controle<QWidget>("No_Tanque")->isEnabled()) << "no discharge of tank 2";
    EXPECT_EQ(texto("Qt_UnidadeDescarga"), QString());
    pressionar("cmdCancelarDescarga");
    pressionar("cmdExcluirDescarga");
    digitar(QStringLiteral("1"));
    pressionar("cmdBuscaItemDescarga");
    // Once found, the tank cannot be typed over, so the conclusion acts on the discharge that was
    // fetched.
    EXPECT_FALSE(tela->controle<QWidget>("No_Tanque")->isEnabled());
    EXPECT_EQ(foco(), QStringLiteral("Qt_UnidadeDescarga"));
    EXPECT_EQ(texto("Nm_ProdutoDescarga"), QStringLiteral("DIESEL"));
    pressionar("cmdConcluirDescarga");
    EXPECT_TRUE(caixas.mostradas().empty());
    EXPECT_EQ(descargas(), 0);
    EXPECT_EQ(linhaDaGrade(1), QStringList(3, QString()));
    EXPECT_EQ(legenda(), QStringLiteral("Em Inclusão"));
}

// With the fuel book up to the delivery, a fuel invoice's discharges are
// neither changed, deleted nor added.
TEST_F(DescargasDaNotaEntradaTest, LivroDeCombustivelTrava)
{
    // Written straight to the table, this discharge can exist on a date the book covers; through
    // the screen it would be refused, as the inclusion below is.
    descargaGravada(72, 1, "10");
    paginaDoLmc(entrega);
    abrirComTodos();
    alterar88();
    for (const char* botao : {"cmdAlterarDescarga", "cmdExcluirDescarga"}) {
        SCOPED_TRACE(botao);
        pressionar(botao);
        digitar(QStringLiteral("1"));
        pressionar("cmdBuscaItemDescarga");
        // The search still works under the lock; the refusal comes only at the conclusion.
        caixas.esperar(erro(QStringLiteral("Erro:\r01) Foi gerado LMC para essa data.")), vbOK);
        pressionar("cmdConcluirDescarga");
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        pressionar("cmdCancelarDescarga");
    }
    // Tank 2 has no discharge yet, so this refusal comes from the book and not from a repeated
    // tank. An inclusion has its own message, without the numbered list.
    digitarDescarga("cmdIncluirDescarga", "2", "5");
    caixas.esperar(erro(QStringLiteral("Erro na inclusão do item, já foi gerado LMC para essa data.")), vbOK);
    pressionar("cmdConcluirDescarga");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(descargas(), 1);
    EXPECT_EQ(ler(QStringLiteral("SELECT Qt_UnidadeDescarga AS v FROM Descarga")).paraDouble(), 10.0);
}

// An invoice of 5.000 l of diesel typed and concluded through the screen,
// delivered the day after the fuel book's last page: that day's page takes
// its discharge; bought for consumption, the stock ledger has no purchase
// and the page says so.
TEST_F(DescargasDaNotaEntradaTest, LivroDeCombustivelVeADescarga)
{
    const QDateTime pagina = hoje.addDays(-2), dia = hoje.addDays(-1);
    // The statements run in the order they depend on one another: operation code 1102, the nature
    // that uses it, then product 30 taking that nature.
    for (const char* sql : {"INSERT INTO CFOP (Cd_Cfop, Ds_Cfop) VALUES (1102, 'COMPRA')",
                            "INSERT INTO NaturezaProduto (Cd_Natureza, Nm_Natureza, Cd_CFOPCompraEstadual, "
                            "Cd_CFOPCompraInterestadual, Ic_DestacarIcmsST) VALUES (1, 'COMBUSTIVEL', '1102', '1102', 0)",
                            "UPDATE Produto SET Cd_Natureza = 1 WHERE Cd_Produto = 30"})
        executar(QString::fromUtf8(sql));
    // The earlier page closes with 6000, and the pipe system's stock below holds the same 6000 for
    // the same day; the next day's page opens from this.
    executar(QStringLiteral("INSERT INTO Lmc (Cd_PessoaUsuaria, Cd_Produto, Dt_Lmc, No_Pagina, Nm_EstFecTanq1, "
                            "Qt_EstFecTanq1, Qt_TotEstFechamento, Qt_EstoqueFechamento) VALUES (1, 30, %1, 1, '1', "
                            "6000, 6000, 6000)")
                 .arg(DialetoSql::date(pagina)));
    executar(QStringLiteral("INSERT INTO EstoqueSisTubulacao (Cd_PessoaUsuaria, Dt_Estoque, Cd_SisTubulacao, "
                            "Cd_Produto, Qt_Estoque) VALUES (1, %1, 1, 30, 6000)")
                 .arg(DialetoSql::date(pagina)));
    const QString kardex = QStringLiteral("A quantidade comprada pelo LMC não confere com o Kardex");
    const struct {
        const char* numero;
        int operacao;  // position in the list: 1 resale, 2 consumption
        bool confere;
    } casos[] = {{"777", 1, true}, {"778", 2, false}};
    abrirComTodos();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        // The boxes shown pile up over both cases, so each case compares with the count at its own
        // start instead of with zero.
        const size_t vistas = caixas.mostradas().size();
        janela->menu("mnuEdicaoIncluir");
        teclar(Qt::Key_Down);
        teclar(Qt::Key_Return);
        digitar(QLatin1String(c.numero));
        teclar(Qt::Key_Return);
        digitar(QStringLiteral("30"));
        ASSERT_TRUE(irPara(QStringLiteral("Dt_Emissao")));
        digitar(dia.toString(QStringLiteral("dd/MM/yyyy")));
        teclar(Qt::Key_Return);
        // Nothing types the delivery date: it follows the issue date, and it decides which day's
        // page takes the discharge.
        ASSERT_EQ(data("Dt_Entrega"), dia.date());
        for (const char* valor : {"Vl_TotProd", "Vl_Total"}) {
            ASSERT_TRUE(irPara(QLatin1String(valor)));
            digitar(QStringLiteral("5000"));
        }
        ASSERT_TRUE(irPara(QStringLiteral("Cd_Operacao")));
        for (int i = 0; i < c.operacao; ++i)
            teclar(Qt::Key_Down);
        ASSERT_TRUE(irPara(QStringLiteral("No_TipoFrete")));
        teclar(Qt::Key_Down);
        ASSERT_TRUE(irPara(QStringLiteral("Cd_ForFrete")));
        digitar(QStringLiteral("31"));
        teclar(Qt::Key_I, Qt::AltModifier);
        pressionar("cmdIncluirItem");
        digitar(QStringLiteral("30"));
        // 5000 units at 1 make 5000, equal to the product total and invoice total typed in the
        // header.
        for (const auto& [campo, valor] : {std::pair{"No_SitTributaria", "040"}, {"Qt_UnidadeItem", "5000"},
                                           {"Vl_UnitNota", "1"}, {"Vl_TotalItem", "5000"}}) {
            ASSERT_TRUE(irPara(QLatin1String(campo)));
            digitar(QLatin1String(valor));
        }
        teclar(Qt::Key_Return);
        pressionar("cmdConcluirItem");
        // The text after the assertion is read only when it fails, and then there is at least one
        // box for back() to return.
        ASSERT_EQ(caixas.mostradas().size(), vistas) << caixas.mostradas().back().texto.toStdString();
        teclar(Qt::Key_D, Qt::AltModifier);
        digitarDescarga("cmdIncluirDescarga", "1", "5000");
        pressionar("cmdConcluirDescarga");
        ASSERT_EQ(caixas.mostradas().size(), vistas) << caixas.mostradas().back().texto.toStdString();
        caixas.esperar({QStringLiteral("Registro incluído com sucesso!"), QStringLiteral("Registro incluído"),
                        vbOKOnly, vbInformation},
                       vbOK);
        janela->menu("mnuEdicaoConcluir");
        ASSERT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(ler(QStringLiteral("SELECT Ic_Concluido AS v FROM NotaEntrada WHERE No_Nota = %1")
                          .arg(QLatin1String(c.numero)))
                      .paraLong(),
                  1);

        // The book is generated by its own class from the stored rows, not from the screen, so the
        // invoice must be concluded first.
        BOLmc lmc;
        lmc.setObBOSistema(&sistema);
        lmc.ObVO().Cd_PessoaUsuaria = 1;
        lmc.ObVO().Dt_Lmc = dia;
        QString resultado;
        lmc.GerarLmcParaTodosProdutos(dia, true, resultado);
        // The message must be present exactly when the case does not match: absent for 777,
        // present for 778.
        EXPECT_EQ(resultado.contains(kardex), !c.confere) << resultado.toStdString();
        const auto naPagina = [&](const char* coluna) {
            return ler(QStringLiteral("SELECT %1 AS v FROM Lmc WHERE Cd_Produto = 30 AND Dt_Lmc = %2")
                           .arg(QLatin1String(coluna), DialetoSql::date(dia)));
        };
        EXPECT_EQ(naPagina("No_NF1").paraLong(), QString::fromLatin1(c.numero).toInt());
        EXPECT_EQ(naPagina("Dt_NF1").paraData().date(), dia.date());
        EXPECT_EQ(naPagina("No_TanqDes1").paraLong(), 1);
        EXPECT_EQ(naPagina("Qt_VolumeRec1").paraDouble(), 5000.0);
        EXPECT_EQ(naPagina("Qt_TotVolumeRec").paraDouble(), 5000.0);
        // The volume available is the earlier closing plus the discharge, 6000 + 5000 = 11000. It
        // is the same in both cases, as the missing purchase brings a warning and does not change
        // the page.
        EXPECT_EQ(naPagina("Qt_VolumeDisp").paraDouble(), 11000.0);
        // The next case's invoice alone on that day.
        executar(QStringLiteral("DELETE FROM Lmc WHERE Dt_Lmc = %1").arg(DialetoSql::date(dia)));
        // Discharges and items go before the invoice, because their entry number is found through
        // its row.
        for (const char* tabela : {"Descarga", "ItemNotaEntrada"})
            executar(QStringLiteral("DELETE FROM %1 WHERE No_Entrada IN (SELECT No_Entrada FROM NotaEntrada "
                                    "WHERE No_Nota = %2)")
                         .arg(QLatin1String(tabela), QLatin1String(c.numero)));
        executar(QStringLiteral("DELETE FROM NotaEntrada WHERE No_Nota = %1").arg(QLatin1String(c.numero)));
        // The purchase left by 777 would otherwise still be in the ledger when 778 is compared
        // with it.
        executar(QStringLiteral("DELETE FROM Cardex"));
    }
}

// The deletion of an invoice with items and discharges killed after its
// items, before its discharges: the invoice is whole.
TEST_F(DescargasDaNotaEntradaTest, ExclusaoMortaNoMeio)
{
    descargaGravada(72, 1, "6");
    descargaGravada(72, 2, "4");
    const QString passo = QStringLiteral("exclusao da nota de entrada");
    // This body runs in two processes: the one started to be killed takes this branch, and the
    // test itself skips it, starts that process and inspects what is left.
    if (teste::PassoMorto::ehOPasso(passo)) {
        // Points the second process at this test's database, where the rows are counted
        // afterwards.
        teste::PassoEmOutroProcesso::apontarPeloAmbiente(sistema.ObVO());
        abrirComTodos();
        buscar("mnuEdicaoExcluir", "88");
        caixas.esperar({QStringLiteral("Confirma a exclusão desse registro?"), QStringLiteral("Confirma exclusão?"),
                        vbYesNo, vbQuestion, vbDefaultButton2},
                       vbYes);
        janela->menu("mnuEdicaoConcluir");
        FAIL() << "the step went past its point";
    }
    const teste::PassoMorto::Resultado r = teste::PassoMorto::matar(
        passo, "BONotaEntrada.Excluir.depoisDosItens", teste::PassoEmOutroProcesso::ambienteDoBanco(banco));
    // This comes first because untouched rows prove nothing by themselves: a process that never
    // began the deletion would leave the same counts.
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    EXPECT_EQ(contar(QStringLiteral("NotaEntrada"), QStringLiteral("No_Entrada = 72")), 1);
    // The telling count: the items were already deleted at the point of the kill, so finding 1
    // shows that the deletion was undone.
    EXPECT_EQ(contar(QStringLiteral("ItemNotaEntrada"), QStringLiteral("No_Entrada = 72")), 1);
    EXPECT_EQ(descargas(QStringLiteral("No_Entrada = 72")), 2);
}

}  // namespace

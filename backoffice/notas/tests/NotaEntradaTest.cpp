#include "../../fiscal/tests/EscolhaNaBusca.h"
#include "../../fiscal/tests/JanelaDeEdicao.h"
#include "../../fiscal/tests/TelaFiscalNoBanco.h"

#include "ComboBox.h"
#include "ConteudoDeArquivo.h"
#include "DTPicker.h"
#include "NotaEntrada.h"
#include "Retrato.h"
#include "TextBox.h"

#include <QLineEdit>
#include <QTabWidget>

namespace {

// Suppliers 30 "ABC LTDA" and 31 "POSTO SUL" of company 1, 40 "OUTRA" of
// company 2; invoice types 1 "NF MODELO 1" and 2 "NF MODELO 2"; invoice
// 4567 of supplier 30 (entry 71, type 1, a purchase for consumption) delivered on
// 14/12/2026 with a shop item, entry 72 (number 88) the same with a diesel
// item, entry 73 (number 99) a donation; the screen in a bare main window.
class NotaEntradaTest : public TelaFiscalNoBanco {
protected:
    static inline const QDateTime entrega = hoje.addDays(-3);

    void SetUp() override
    {
        TelaFiscalNoBanco::SetUp();
        if (IsSkipped())
            return;
        for (const char* sql : {
                 "INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (30, 'ABC LTDA'), (31, 'POSTO SUL'), (40, 'OUTRA')",
                 "INSERT INTO Fornecedor (Cd_PessoaUsuaria, Cd_Fornecedor) VALUES (1, 30), (1, 31), (2, 40)",
                 "INSERT INTO TipoNF (Cd_TipoNF, Ds_TipoNF) VALUES (1, 'NF MODELO 1'), (2, 'NF MODELO 2')",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Fl_VendBomba) "
                 "VALUES (1, 10, 'OLEO 1L', 1, 0)",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Fl_VendBomba) "
                 "VALUES (1, 30, 'DIESEL', 1, 1)",
             })
            executar(QString::fromUtf8(sql));
        nota(71, 4567, 10);
        nota(72, 88, 10);
        nota(73, 99, 20);
        item(71, 10);
        item(72, 30);
        item(73, 10);
        janela = std::make_unique<JanelaDeEdicao>();
    }
    void TearDown() override
    {
        janela.reset();
        TelaFiscalNoBanco::TearDown();
    }

    void nota(int entrada, int numero, int tipoDeEntrada)
    {
        executar(QStringLiteral("INSERT INTO NotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Nota, Cd_Fornecedor, "
                                "Cd_TipoNF, Cd_Operacao, No_TipoEntrada, Dt_Emissao, Dt_Saida, Dt_Entrega, "
                                "Vl_TotProd, Vl_Total) VALUES (1, %1, %2, 30, 1, 40, %3, %4, %4, %4, 50, 50)")
                     .arg(entrada)
                     .arg(numero)
                     .arg(tipoDeEntrada)
                     .arg(DialetoSql::date(entrega)));
    }
    void item(int entrada, int32_t produto)
    {
        executar(QStringLiteral("INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, Cd_ProdutoItem, "
                                "Cd_CfopItem, No_SitTributaria, Qt_UnidadeItem, Vl_UnitNota, Vl_TotalItem) "
                                "VALUES (1, %1, 1, %2, '1102', '040', 10, 5, 50)")
                     .arg(entrada)
                     .arg(produto));
    }
    void paginaDoLmc(const QDateTime& dia)
    {
        executar(QStringLiteral("INSERT INTO Lmc (Cd_PessoaUsuaria, Cd_Produto, Dt_Lmc, No_Pagina) VALUES (1, 30, %1, 1)")
                     .arg(DialetoSql::date(dia)));
    }

    void definirDireitos(int32_t I, int32_t A, int32_t C, int32_t E)
    {
        VOUsuario& u = usuario.ObVO();
        for (const auto& [nome, valor] : {std::pair{"FlMNotaEntrada_I", I}, {"FlMNotaEntrada_A", A},
                                          {"FlMNotaEntrada_C", C}, {"FlMNotaEntrada_E", E}})
            u.definir(QString::fromLatin1(nome), Variant(valor));
    }
    bool abrir()
    {
        tela = new NotaEntrada;
        const QSize desenho = tela->size();
        if (janela->abrir(tela)) {
            // At its designed size, as the main window shows it.
            QWidget& sub = *tela->parentWidget();
            sub.resize(desenho + (sub.size() - tela->size()));
            return true;
        }
        tela = nullptr;
        return false;
    }
    void abrirComTodos()
    {
        definirDireitos(1, 1, 1, 1);
        ASSERT_TRUE(abrir());
    }
    // The command, then type 1, the number and supplier 30 typed and the
    // search pressed, all by keys.
    void buscar(const char* comando, const char* numero)
    {
        janela->menu(comando);
        ASSERT_EQ(foco(), QStringLiteral("Cd_TipoNF"));
        teclar(Qt::Key_Down);
        ASSERT_EQ(lista("Cd_TipoNF").Text(), QStringLiteral("NF MODELO 1"));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("No_Nota"));
        digitar(QLatin1String(numero));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("Cd_Fornecedor"));
        digitar(QStringLiteral("30"));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
        teclar(Qt::Key_Return);
    }
    // Enter until the control has the focus; false when it never comes.
    static bool irPara(const QString& controle)
    {
        for (int i = 0; i < 40 && foco() != controle; ++i)
            teclar(Qt::Key_Return);
        return foco() == controle;
    }
    static void apagar()
    {
        teclar(Qt::Key_End);
        for (int i = 0; i < 16; ++i)
            teclar(Qt::Key_Backspace);
    }
    static Caixa informacao(const char* texto) { return {QString::fromUtf8(texto), QStringLiteral("Registro existente"), vbOKOnly, vbInformation}; }

    QTabWidget& guias() const { return *tela->findChild<QTabWidget*>(QStringLiteral("SSTab1")); }
    ComboBox& lista(const char* nome) const { return *tela->controle<ComboBox>(nome); }
    QString texto(const char* nome) const { return tela->controle<QLineEdit>(nome)->text(); }
    QDate data(const char* nome) const { return tela->controle<DTPicker>(nome)->Value().date(); }
    int32_t andamento() const { return tela->ObcihGerenciamentoFormulario()->No_Andamento(); }
    bool algumaGuiaHabilitada() const
    {
        for (int i = 0; i < guias().count(); ++i)
            if (guias().isTabEnabled(i))
                return true;
        return false;
    }

    std::unique_ptr<JanelaDeEdicao> janela;
    NotaEntrada* tela = nullptr;
};

// Any non-zero flag grants; with none the refusal is shown and logged once
// and no screen is left.
TEST_F(NotaEntradaTest, Direitos)
{
    const char* const comandos[] = {"mnuEdicaoIncluir", "mnuEdicaoAlterar", "mnuEdicaoConsultar",
                                    "mnuEdicaoExcluir"};
    const struct {
        int32_t I, A, C, E;
    } casos[] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}, {0, 0, 2, 0}, {1, 1, 1, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.I << c.A << c.C << c.E);
        definirDireitos(c.I, c.A, c.C, c.E);
        const bool abre = c.I || c.A || c.C || c.E;
        if (!abre)
            caixas.esperar(erro(QStringLiteral("Acesso negado")), vbOK);
        ASSERT_EQ(abrir(), abre);
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        if (!abre)
            continue;
        const bool direito[] = {c.I != 0, c.A != 0, c.C != 0, c.E != 0};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(janela->edicao().itemDoMenu(QLatin1String(comandos[i]))->isVisible(), direito[i]) << comandos[i];
        EXPECT_FALSE(tela->ObcihGerenciamentoFormulario()->Ic_PermitirImpressao);
        tela->close();
        QCoreApplication::processEvents();
    }
    const QByteArray log = teste::conteudo(pasta.logErros() + QLatin1Char('/')
                                           + relogio.agora().toString(QStringLiteral("yyyy-MM-dd"))
                                           + QStringLiteral("Varnelo.log"));
    EXPECT_EQ(log.count("Acesso negado"), 1);
}

// Idle: the tabs cannot be chosen and page 0 shows; every other state
// enables them; a key typed on the idle screen starts the first operation
// the rights allow.
TEST_F(NotaEntradaTest, EstadosEGuias)
{
    abrirComTodos();
    teste::fotografar(*tela, QStringLiteral("NotaEntrada-ociosa"));
    EXPECT_FALSE(algumaGuiaHabilitada());
    EXPECT_EQ(guias().currentIndex(), 0);
    const struct {
        const char* comando;
        int32_t estado;
        const char* legenda;
    } casos[] = {{"mnuEdicaoIncluir", 1, " - Inclusao"},
                 {"mnuEdicaoAlterar", 2, " - Alteracao"},
                 {"mnuEdicaoConsultar", 3, " - Consulta"},
                 {"mnuEdicaoExcluir", 4, " - Exclusao"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.comando);
        janela->menu(c.comando);
        EXPECT_EQ(andamento(), c.estado);
        EXPECT_TRUE(tela->windowTitle().endsWith(QLatin1String(c.legenda))) << tela->windowTitle().toStdString();
        for (int i = 0; i < guias().count(); ++i)
            EXPECT_TRUE(guias().isTabEnabled(i)) << i;
        EXPECT_EQ(foco(), QStringLiteral("Cd_TipoNF"));
        teclar(Qt::Key_I, Qt::AltModifier);
        EXPECT_EQ(guias().currentIndex(), 2);
        janela->menu("mnuEdicaoCancelar");
        EXPECT_EQ(andamento(), 0);
        EXPECT_FALSE(algumaGuiaHabilitada());
        EXPECT_EQ(guias().currentIndex(), 0);
    }
    tela->controle<QWidget>("Cd_TipoNF")->setFocus();
    digitar(QStringLiteral("5"));
    EXPECT_EQ(andamento(), 3);
    EXPECT_TRUE(tela->windowTitle().endsWith(QLatin1String(" - Consulta")));
    tela->close();
    QCoreApplication::processEvents();

    definirDireitos(1, 0, 0, 0);
    ASSERT_TRUE(abrir());
    tela->controle<QWidget>("Cd_TipoNF")->setFocus();
    digitar(QStringLiteral("5"));
    EXPECT_EQ(andamento(), 1);
}

// The supplier's name follows each key; an unknown code or one of another
// company shows none, silently.
TEST_F(NotaEntradaTest, NomeDoFornecedorPorTecla)
{
    abrirComTodos();
    janela->menu("mnuEdicaoIncluir");
    ASSERT_TRUE(irPara(QStringLiteral("Cd_Fornecedor")));
    const struct {
        const char* tecla;
        const char* nome;
    } casos[] = {{"3", ""}, {"0", "ABC LTDA"}, {"1", ""}};
    for (const auto& c : casos) {
        digitar(QLatin1String(c.tecla));
        EXPECT_EQ(texto("Nm_Fornecedor"), QString::fromUtf8(c.nome)) << texto("Cd_Fornecedor").toStdString();
    }
    apagar();
    digitar(QStringLiteral("31"));
    EXPECT_EQ(texto("Nm_Fornecedor"), QStringLiteral("POSTO SUL"));
    apagar();
    digitar(QStringLiteral("40"));
    EXPECT_EQ(texto("Nm_Fornecedor"), QString());
    EXPECT_EQ(caixas.pendentes(), size_t(0));
}

// "?" in the supplier box searches the company's suppliers; the code chosen
// fills the box and the focus moves on; closed without a choice, empty.
TEST_F(NotaEntradaTest, BuscaDoFornecedor)
{
    abrirComTodos();
    janela->menu("mnuEdicaoIncluir");
    ASSERT_TRUE(irPara(QStringLiteral("Cd_Fornecedor")));
    auto legenda = std::make_shared<QString>();
    escolherNaBusca(modais, 1, QStringLiteral("31"), legenda);
    digitar(QStringLiteral("?"));
    QCoreApplication::processEvents();
    EXPECT_EQ(texto("Cd_Fornecedor"), QStringLiteral("31"));
    EXPECT_EQ(texto("Nm_Fornecedor"), QStringLiteral("POSTO SUL"));
    EXPECT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
    EXPECT_EQ(modais.executados().size(), qsizetype(1));
}

// "?" in the number searches the company's invoices; the one chosen fills
// type, number and supplier and is fetched.
TEST_F(NotaEntradaTest, BuscaDaNota)
{
    abrirComTodos();
    janela->menu("mnuEdicaoConsultar");
    ASSERT_TRUE(irPara(QStringLiteral("No_Nota")));
    auto legenda = std::make_shared<QString>();
    escolherNaBusca(modais, 2, QStringLiteral("4567"), legenda);
    digitar(QStringLiteral("?"));
    QCoreApplication::processEvents();
    EXPECT_EQ(modais.executados().size(), qsizetype(1));
    EXPECT_EQ(lista("Cd_TipoNF").Text(), QStringLiteral("NF MODELO 1"));
    EXPECT_EQ(texto("No_Nota"), QStringLiteral("4567"));
    EXPECT_EQ(texto("Cd_Fornecedor"), QStringLiteral("30"));
    EXPECT_EQ(texto("Nm_Fornecedor"), QStringLiteral("ABC LTDA"));
    EXPECT_EQ(texto("No_Entrada"), QStringLiteral("71"));
    EXPECT_EQ(texto("Vl_Total"), QStringLiteral("50,00"));
    teste::fotografar(*tela, QStringLiteral("NotaEntrada-consulta"));
}

// The search closed without a choice leaves the number empty and fetches
// nothing.
TEST_F(NotaEntradaTest, BuscaDaNotaSemEscolha)
{
    abrirComTodos();
    janela->menu("mnuEdicaoConsultar");
    ASSERT_TRUE(irPara(QStringLiteral("No_Nota")));
    modais.esperar(QStringLiteral("BuscaGenerica"), [](QDialog& d) { d.reject(); });
    digitar(QStringLiteral("?"));
    QCoreApplication::processEvents();
    EXPECT_EQ(modais.executados().size(), qsizetype(1));
    EXPECT_EQ(texto("No_Nota"), QString());
    EXPECT_EQ(texto("No_Entrada"), QString());
    EXPECT_EQ(andamento(), 3);
    EXPECT_TRUE(caixas.mostradas().empty());
}

// Outside an inclusion or alteration only the key fields take typing.
TEST_F(NotaEntradaTest, DigitacaoSomenteAoEditar)
{
    abrirComTodos();
    buscar("mnuEdicaoConsultar", "4567");
    ASSERT_EQ(andamento(), 3);
    ASSERT_TRUE(irPara(QStringLiteral("Vl_Total")));
    caixas.esperar({QStringLiteral("Digitação permitida somente em procedimentos de inclusão ou alteração."),
                    QStringLiteral("Digitação não permitida"), vbOKOnly, vbCritical},
                   vbOK);
    digitar(QStringLiteral("9"));
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(texto("Vl_Total"), QStringLiteral("50,00"));
}

// A window shrunk under the tabs keeps their height, silently.
TEST_F(NotaEntradaTest, JanelaEncolhidaSemMensagem)
{
    abrirComTodos();
    const int altura = guias().height();
    tela->resize(tela->width(), guias().y() + 10);
    QCoreApplication::processEvents();
    EXPECT_EQ(guias().height(), altura);
    tela->resize(tela->width(), guias().y() + altura + 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(guias().height(), altura + 200 - 40);
    EXPECT_TRUE(caixas.mostradas().empty());
}

// A list of one type chooses it when it gets the focus.
TEST_F(NotaEntradaTest, UnicoTipoEscolhidoAoEntrar)
{
    executar(QStringLiteral("DELETE FROM TipoNF WHERE Cd_TipoNF = 2"));
    abrirComTodos();
    ASSERT_EQ(lista("Cd_TipoNF").ListCount(), 2);
    janela->menu("mnuEdicaoIncluir");
    EXPECT_EQ(foco(), QStringLiteral("Cd_TipoNF"));
    EXPECT_EQ(lista("Cd_TipoNF").Text(), QStringLiteral("NF MODELO 1"));
}

// A value box holding "-" shows 0,00 once left, and 0,00 is emptied when
// the box is entered again; the CTRC freight takes six characters, the
// other values fourteen.
TEST_F(NotaEntradaTest, CaixasDeValor)
{
    abrirComTodos();
    janela->menu("mnuEdicaoIncluir");
    ASSERT_TRUE(irPara(QStringLiteral("Vl_DescontoGeral")));
    EXPECT_EQ(guias().currentIndex(), 0);
    digitar(QStringLiteral("-"));
    teclar(Qt::Key_Return);
    EXPECT_EQ(texto("Vl_DescontoGeral"), QStringLiteral("0,00"));
    EXPECT_EQ(foco(), QStringLiteral("Vl_AcrescimoGeral"));
    digitar(QStringLiteral("1234.5"));
    teclar(Qt::Key_Return);
    EXPECT_EQ(texto("Vl_AcrescimoGeral"), QStringLiteral("1.234,50"));
    teste::fotografar(*tela, QStringLiteral("NotaEntrada-inclusao"));
    teclar(Qt::Key_Tab, Qt::ShiftModifier);
    teclar(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(foco(), QStringLiteral("Vl_DescontoGeral"));
    EXPECT_EQ(texto("Vl_DescontoGeral"), QString());
    digitar(QStringLiteral("123456789012345678"));
    EXPECT_EQ(texto("Vl_DescontoGeral"), QStringLiteral("12345678901234"));
    ASSERT_TRUE(irPara(QStringLiteral("Vl_FreteCTRC")));
    digitar(QStringLiteral("12345678"));
    EXPECT_EQ(texto("Vl_FreteCTRC"), QStringLiteral("123456"));
    apagar();
    caixas.esperar({QStringLiteral("Aqui só é permitido a digitacao de Numeros"), QStringLiteral("Atencao"), vbOKOnly,
                    vbExclamation},
                   vbOK);
    digitar(QStringLiteral("A"));
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(texto("Vl_FreteCTRC"), QString());
}

// The issue date carries the exit and delivery dates still on today, and
// only while including.
TEST_F(NotaEntradaTest, DataDeEmissaoLevaAsOutras)
{
    abrirComTodos();
    janela->menu("mnuEdicaoIncluir");
    ASSERT_TRUE(irPara(QStringLiteral("Dt_Emissao")));
    EXPECT_EQ(data("Dt_Emissao"), hoje.date());
    digitar(QStringLiteral("10/12/2026"));
    EXPECT_EQ(data("Dt_Emissao"), QDate(2026, 12, 10));
    teclar(Qt::Key_Return);
    EXPECT_EQ(foco(), QStringLiteral("Dt_Saida"));
    EXPECT_EQ(data("Dt_Saida"), QDate(2026, 12, 10));
    EXPECT_EQ(data("Dt_Entrega"), QDate(2026, 12, 10));
    digitar(QStringLiteral("11/12/2026"));
    teclar(Qt::Key_Escape);
    ASSERT_EQ(foco(), QStringLiteral("Dt_Emissao"));
    digitar(QStringLiteral("09/12/2026"));
    teclar(Qt::Key_Return);
    EXPECT_EQ(data("Dt_Saida"), QDate(2026, 12, 11)) << "no longer today";
    EXPECT_EQ(data("Dt_Entrega"), QDate(2026, 12, 10)) << "no longer today";
    janela->menu("mnuEdicaoCancelar");

    executar(QStringLiteral("UPDATE NotaEntrada SET Dt_Saida = %1, Dt_Entrega = %1 WHERE No_Entrada = 71")
                 .arg(DialetoSql::date(hoje)));
    buscar("mnuEdicaoAlterar", "4567");
    ASSERT_EQ(andamento(), 2);
    ASSERT_TRUE(irPara(QStringLiteral("Dt_Emissao")));
    digitar(QStringLiteral("01/12/2026"));
    teclar(Qt::Key_Return);
    EXPECT_EQ(data("Dt_Emissao"), QDate(2026, 12, 1));
    EXPECT_EQ(data("Dt_Saida"), hoje.date());
    EXPECT_EQ(data("Dt_Entrega"), hoje.date());
}

// The fetch's refusals: an entry that is not a purchase, an invoice
// already stored when including, an invoice of pump products before the
// fuel book's last page.
TEST_F(NotaEntradaTest, RecusasDaBusca)
{
    abrirComTodos();
    caixas.esperar({QStringLiteral("Essa nota de entrada não é a uma compra, essa operação será cancelada."),
                    QLatin1String(Titulo), vbOKOnly, vbCritical},
                   vbOK);
    buscar("mnuEdicaoAlterar", "99");
    EXPECT_EQ(caixas.pendentes(), size_t(0));

    EXPECT_EQ(andamento(), 0);
    EXPECT_EQ(texto("No_Nota"), QString());

    caixas.esperar(informacao("Já existe registro dessa nota fiscal no banco de dados, não é permitdo inclusão, o "
                              "sistema vai continuar com consulta."),
                   vbOK);
    buscar("mnuEdicaoIncluir", "4567");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(andamento(), 3);
    EXPECT_EQ(tela->No_AndamentoParaConcluirEReiniciar(), 3);
    EXPECT_EQ(texto("No_Entrada"), QStringLiteral("71"));
    janela->menu("mnuEdicaoCancelar");

    const char* const trava = "Foi feito LMC para essa nota, não é permitido alterá-la ou excluí-la, o sistema vai "
                              "continuar com consulta.";
    paginaDoLmc(entrega.addDays(1));
    for (const char* comando : {"mnuEdicaoAlterar", "mnuEdicaoExcluir"}) {
        SCOPED_TRACE(comando);
        caixas.esperar(informacao(trava), vbOK);
        buscar(comando, "88");
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(andamento(), 3);
        EXPECT_EQ(texto("No_Entrada"), QStringLiteral("72"));
        janela->menu("mnuEdicaoCancelar");
    }
    buscar("mnuEdicaoAlterar", "4567");
    EXPECT_EQ(andamento(), 2) << "no pump item, no lock";
    janela->menu("mnuEdicaoCancelar");

    executar(QStringLiteral("DELETE FROM Lmc"));
    paginaDoLmc(entrega);
    buscar("mnuEdicaoAlterar", "88");
    EXPECT_EQ(andamento(), 2) << "delivered on the page's own day";
    EXPECT_EQ(caixas.pendentes(), size_t(0));
}

// The warning of a total that leaves the ICMS ST out, read from the record
// as the last fetch left it.
TEST_F(NotaEntradaTest, AvisoDosTotais)
{
    const QString aviso = QStringLiteral("01) Os valores informados na NF estão inconsistentes, o soma de ");
    const struct {
        const char* nome;
        const char* tp;
        const char* st;
        const char* dg;
        const char* fr;
        const char* tot;
        QString esperado;
    } casos[] = {
        {"sem ST no total", "1000", "50", "10", "0", "990",
         aviso + QStringLiteral("'Total de produtos' + 'Valor Icms ST' totaliza: 1.050,00, esse valor é diferente do "
                                "valor total da nota: 990,00")},
        {"com desconto", "1000", "50", "10", "0", "1040", {}},
        {"sem desconto", "1000", "50", "10", "0", "1050", {}},
        {"tudo zero", "0", "0", "0", "0", "0", {}},
        {"ST zero", "1000", "0", "10", "0", "990", {}},
        {"0,02", "1000", "50", "10", "0", "990.02", aviso + QStringLiteral("'Total de produtos' + 'Valor Icms ST' "
                                                                          "totaliza: 1.050,00, esse valor é diferente "
                                                                          "do valor total da nota: 990,02")},
        {"0,025", "1000", "50", "10", "0", "990.025", aviso + QStringLiteral("'Total de produtos' + 'Valor Icms ST' "
                                                                            "totaliza: 1.050,00, esse valor é "
                                                                            "diferente do valor total da nota: 990,03")},
        {"0,03", "1000", "50", "10", "0", "990.03", {}},
        {"sem produtos", "0", "50", "10", "1000", "990",
         aviso + QStringLiteral(" + 'Valor Icms ST' + 'Valor Frete' totaliza: 1.050,00, esse valor é diferente do "
                                "valor total da nota: 990,00")},
    };
    abrirComTodos();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QStringLiteral("UPDATE NotaEntrada SET Vl_TotProd = %1, Vl_IcmsST = %2, Vl_DescontoGeral = %3, "
                                "Vl_Frete = %4, Vl_Total = %5 WHERE No_Entrada = 71")
                     .arg(QLatin1String(c.tp), QLatin1String(c.st), QLatin1String(c.dg), QLatin1String(c.fr),
                          QLatin1String(c.tot)));
        buscar("mnuEdicaoAlterar", "4567");
        ASSERT_EQ(andamento(), 2);
        EXPECT_EQ(tela->Avisos().toStdString(), c.esperado.toStdString());
        janela->menu("mnuEdicaoCancelar");
    }
}

// The main window asks the warning before concluding; No stores nothing,
// and a value typed after the fetch is not seen by it.
TEST_F(NotaEntradaTest, AvisoAntesDeConcluir)
{
    executar(QStringLiteral("UPDATE NotaEntrada SET Vl_TotProd = 1000, Vl_IcmsST = 50, Vl_DescontoGeral = 10, "
                            "Vl_Total = 990 WHERE No_Entrada = 71"));
    abrirComTodos();
    buscar("mnuEdicaoAlterar", "4567");
    ASSERT_EQ(andamento(), 2);
    ASSERT_TRUE(irPara(QStringLiteral("Vl_Total")));
    apagar();
    digitar(QStringLiteral("1040"));
    teclar(Qt::Key_Return);
    caixas.esperar({QStringLiteral("01) Os valores informados na NF estão inconsistentes, o soma de 'Total de "
                                   "produtos' + 'Valor Icms ST' totaliza: 1.050,00, esse valor é diferente do valor "
                                   "total da nota: 990,00, deseja continuar?"),
                    QStringLiteral("Continuar?"), vbYesNo, vbQuestion, vbDefaultButton2},
                   vbNo);
    janela->menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Total AS v FROM NotaEntrada WHERE No_Entrada = 71")).paraDouble(), 990.0);
    EXPECT_EQ(andamento(), 2);
}

// Deleting through the screen removes the invoice with its item.
TEST_F(NotaEntradaTest, ExclusaoDaNota)
{
    abrirComTodos();
    buscar("mnuEdicaoExcluir", "4567");
    ASSERT_EQ(andamento(), 4);
    caixas.esperar({QStringLiteral("Confirma a exclusão desse registro?"), QStringLiteral("Confirma exclusão?"),
                    vbYesNo, vbQuestion, vbDefaultButton2},
                   vbYes);
    caixas.esperar({QStringLiteral("Registro excluído com sucesso!"), QStringLiteral("Registro excluído"), vbOKOnly,
                    vbInformation},
                   vbOK);
    janela->menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(contar(QStringLiteral("NotaEntrada"), QStringLiteral("No_Entrada = 71")), 0);
    EXPECT_EQ(contar(QStringLiteral("ItemNotaEntrada"), QStringLiteral("No_Entrada = 71")), 0);
    EXPECT_EQ(contar(QStringLiteral("NotaEntrada")), 2);
}

// A refusal of the invoice object reaches the main window with the
// screen's member appended to its source; nothing is stored.
TEST_F(NotaEntradaTest, ConcluirPassaARecusa)
{
    abrirComTodos();
    janela->menu("mnuEdicaoIncluir");
    teclar(Qt::Key_Down);
    teclar(Qt::Key_Return);
    digitar(QStringLiteral("555"));
    teclar(Qt::Key_Return);
    digitar(QStringLiteral("99"));
    try {
        tela->Concluir();
        FAIL() << "no refusal";
    } catch (const Erro& e) {
        EXPECT_EQ(static_cast<uint32_t>(e.numero()), 0x80040661u);
        EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> NotaEntrada.Concluir, "))) << e.fonte().toStdString();
        EXPECT_TRUE(e.descricao().contains(QStringLiteral("Fornecedor inválido"))) << e.descricao().toStdString();
    }
    EXPECT_EQ(contar(QStringLiteral("NotaEntrada"), QStringLiteral("No_Nota = 555")), 0);
}

}  // namespace

#include "NotaSaidaNaTela.h"

#include "MaskEdBox.h"
#include "ModuleVarnelo.h"
#include "NotaFiscalDeCupom.h"
#include "PassoEmOutroProcesso.h"
#include "PassoMorto.h"
#include "PontoDeParada.h"

#include <QByteArray>

#include <QMdiSubWindow>

namespace {

const char* const SemLinha = "Não existe linha selecionada";
const char* const SemCliente = "É obrigatório informar o cliente da Nota Fiscal";
const char* const JaEmitida = "Existe cupom fiscal selecionado que já possui nota fiscal emitida";

// The invoice-from-coupons screen over the invoice screen's station, with
// customers 7 "ANA" and 8 "BETO", the billing type 7 (numbered by the
// system, after type 1 by code) and settled coupons without an invoice:
// 900 of ANA on the 4th (dispensing 51, 10 of OLEO at 5,00, paid in cash),
// 901 of BETO today (dispensing 52, 2 at 12,50, and an item without a
// dispensing, 1 at 3,00), 902 of ANA today (dispensing 53, 20 at 4,00, paid
// by card). Coupon 903 was invoiced already, 904 is a credit sale.
class NotaFiscalDeCupomTest : public NotaSaidaTest {
protected:
    void SetUp() override
    {
        NotaSaidaTest::SetUp();
        if (IsSkipped())
            return;
        for (const char* sql : {
                 "INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, No_SituacaoCredito) VALUES (1, 7, 2)",
                 "INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, No_SituacaoCredito) VALUES (1, 8, 2)",
                 "INSERT INTO TipoNF (Cd_TipoNF, Ds_TipoNF, Tp_Numeracao, Tp_Emissao) VALUES (7, 'NF 7', 2, 2)",
                 "UPDATE EmpresaUsuaria SET Cd_TipoNfFaturamento = 7 WHERE Cd_PessoaUsuaria = 1"})
            executar(QString::fromUtf8(sql));
        empresaLida();
        ModuleVarnelo::ObBOSistema().ObBOEmpresaUsuaria().ObVO().Cd_UF = 35;
        const QDateTime ontem = hoje.addDays(-1);
        cupomAcertado(900, ontem, 7);
        itemAbastecido(900, ontem, 1, "10", "5", 51);
        cupomAcertado(901, hoje, 8);
        itemAbastecido(901, hoje, 1, "2", "12.5", 52);
        itemAbastecido(901, hoje, 2, "1", "3", 0);
        cupomAcertado(902, hoje, 7);
        itemAbastecido(902, hoje, 1, "20", "4", 53);
        cupomAcertado(903, hoje, 7, 555);
        itemAbastecido(903, hoje, 1, "1", "7", 54);
        cupomAcertado(904, hoje, 7, 0, 12);
        itemAbastecido(904, hoje, 1, "1", "8", 55);
        pagamento(1, 900, ontem, 1);
        pagamento(2, 902, hoje, 2);
    }

    void cupomAcertado(int32_t numero, const QDateTime& dia, int32_t cliente, int32_t nota = 0, int venda = 21)
    {
        inserir("CupomFiscal", {{"Cd_PessoaUsuaria", "1"}, {"No_Impressora", "1"},
                                {"No_CupomFiscal", QString::number(numero)}, {"Dt_Emissao", DialetoSql::date(dia)},
                                {"Dt_Movimento", DialetoSql::date(dia)}, {"Cd_Cliente", QString::number(cliente)},
                                {"Tp_Venda", QString::number(venda)}, {"No_NF", QString::number(nota)},
                                {"Fl_IssRetido", "0"}, {"Ic_Excluido", "0"}});
    }
    // An item of product 10; a dispensing of 0 leaves it without one.
    void itemAbastecido(int32_t cupom, const QDateTime& dia, int noItem, const char* quantidade, const char* preco,
                        int32_t abastecimento)
    {
        inserir("ItemCupomFiscal",
                {{"Cd_PessoaUsuaria", "1"}, {"No_Impressora", "1"}, {"No_CupomFiscal", QString::number(cupom)},
                 {"Dt_Emissao", DialetoSql::date(dia)}, {"No_Item", QString::number(noItem)}, {"Cd_Produto", "10"},
                 {"Qt_Unidade", QLatin1String(quantidade)}, {"Vl_UnitVenda", QLatin1String(preco)},
                 {"No_SitTributaria", "'060'"}, {"Tx_Icms", "0"}, {"Tx_BaseCalculo", "100"},
                 {"No_TribIcms", "'F'"},
                 {"Cd_Abastecimento", abastecimento ? QString::number(abastecimento) : QStringLiteral("NULL")},
                 {"Ic_Excluido", "0"}});
    }
    void pagamento(int32_t numero, int32_t cupomPago, const QDateTime& dia, int32_t tipo)
    {
        inserir("Recebimento", {{"Cd_PessoaUsuaria", "1"}, {"No_Recebimento", QString::number(numero)},
                                {"Cd_Caixa", QString::number(turno)}, {"Cd_TipoRecebimento", QString::number(tipo)},
                                {"Vl_Recebimento", "1"}, {"Tp_DocDebito", "20"}});
        inserir("RecebimentoCupom", {{"Cd_PessoaUsuaria", "1"}, {"No_Impressora", "1"},
                                     {"No_CupomFiscal", QString::number(cupomPago)},
                                     {"Dt_Emissao", DialetoSql::date(dia)}, {"No_Recebimento", QString::number(numero)}});
    }

    bool abrirCupons()
    {
        cupons = new NotaFiscalDeCupom;
        return janela->abrir(cupons);
    }
    void fechar()
    {
        cupons->window()->findChild<QMdiArea*>()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
    QString campo(const char* nome) const { return cupons->controle<QLineEdit>(nome)->text(); }
    FlexGrid& disponiveis() const { return *cupons->controle<FlexGrid>("GridItensDisponiveis"); }
    FlexGrid& selecionados() const { return *cupons->controle<FlexGrid>("GridSelecionados"); }
    // The coupon and dispensing of each row.
    static QStringList linhas(const FlexGrid& grade)
    {
        QStringList r;
        for (int i = 1; i < grade.Rows(); ++i)
            r << grade.TextMatrix(i, 3) + QLatin1Char('/') + grade.TextMatrix(i, 8);
        return r;
    }
    // Tab until the control has the focus, then Enter on it.
    static void pressionar(const char* botao)
    {
        ASSERT_TRUE(tabPara(QLatin1String(botao))) << botao;
        teclar(Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // The row of that coupon chosen in the focused grid by arrow keys.
    static void escolherLinha(FlexGrid& grade, const QString& cupom)
    {
        ASSERT_EQ(foco(), grade.objectName());
        teclar(Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < grade.Rows() && grade.TextMatrix(grade.Row(), 3) != cupom; ++i)
            teclar(Qt::Key_Down);
        ASSERT_EQ(grade.TextMatrix(grade.Row(), 3), cupom);
    }
    // The search run with every filter empty, then the rows of those
    // coupons moved to the chosen grid.
    void escolher(std::initializer_list<const char*> cuponsEscolhidos)
    {
        pressionar("cmdBuscar");
        for (const char* c : cuponsEscolhidos) {
            ASSERT_TRUE(tabPara(QStringLiteral("GridItensDisponiveis")));
            escolherLinha(disponiveis(), QLatin1String(c));
            pressionar("cmdSelecionar");
        }
    }
    void clienteDaNota(const char* codigo)
    {
        ASSERT_TRUE(tabPara(QStringLiteral("Cd_ClienteNF")));
        digitar(QLatin1String(codigo));
    }
    NotaSaida* notaAberta() const
    {
        for (QMdiSubWindow* filha : cupons->window()->findChild<QMdiArea*>()->subWindowList())
            if (auto* nota = qobject_cast<NotaSaida*>(filha->widget()))
                return nota;
        return nullptr;
    }
    int32_t proximaNota() { return ler(QStringLiteral("SELECT No_Sequencial AS v FROM SequenciadorGeral "
                                                      "WHERE Nm_Atributo = 'No_Nota'")).paraLong(); }

    NotaFiscalDeCupom* cupons = nullptr;
};

// Opened only with the invoice's inclusion right, whatever the other three
// say, and then with no edit command on the toolbar.
TEST_F(NotaFiscalDeCupomTest, AbreSomenteComODireitoDeIncluirNota)
{
    struct Caso {
        std::vector<const char*> flags;
        bool abre;
    };
    for (const Caso& c : {Caso{{}, false}, Caso{{"FlMNotaSaida_A", "FlMNotaSaida_C", "FlMNotaSaida_E"}, false},
                          Caso{{"FlMNotaSaida_I"}, true}, Caso{{"FlMNotaSaida_I", "FlMNotaSaida_A"}, true}}) {
        SCOPED_TRACE(c.flags.size());
        VOUsuario& u = ModuleVarnelo::ObBOUsuario().ObVO();
        for (const char* f : Todos)
            u.definir(QString::fromLatin1(f), Variant(int32_t(0)));
        for (const char* f : c.flags)
            u.definir(QString::fromLatin1(f), Variant(int32_t(1)));
        if (!c.abre)
            caixas.esperar(erro(QStringLiteral("Acesso negado")), vbOK);
        EXPECT_EQ(abrirCupons(), c.abre);
        EXPECT_EQ(caixas.pendentes(), 0u);
        if (!c.abre)
            continue;
        const cihGerenciamentoFormulario& estado = *cupons->ObcihGerenciamentoFormulario();
        EXPECT_FALSE(estado.Ic_PermitirInclusao || estado.Ic_PermitirAlteracao || estado.Ic_PermitirConsulta
                     || estado.Ic_PermitirExclusao || estado.Ic_PermitirImpressao);
        for (const char* botao : {"Incluir", "Alterar", "Consultar", "Excluir"})
            EXPECT_FALSE(janela->edicao().botao(QLatin1String(botao))->isVisible()) << botao;
        EXPECT_EQ(cupons->windowTitle(), QStringLiteral("Nota de Cupom"));
        EXPECT_EQ(cupons->controle<ComboBox>("Cd_TipoRecebimento")->Text(), QStringLiteral("SELECIONE ->"));
        EXPECT_EQ(disponiveis().Rows(), 1);
        EXPECT_EQ(selecionados().Rows(), 1);
        fechar();
    }
}

// Each filter typed into its field narrows the search; the rows come
// smallest total first, one per item with a dispensing.
TEST_F(NotaFiscalDeCupomTest, FiltrosDaBusca)
{
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, const char*>> filtros;
        int tipoDeRecebimento;
        QStringList linhas;
    };
    const Caso casos[] = {
        {"nenhum", {}, 0, {"901/52", "900/51", "902/53"}},
        {"uma data só", {{"Dt_EmissaoInicial", "05032024"}}, 0, {"901/52", "900/51", "902/53"}},
        {"as duas datas", {{"Dt_EmissaoInicial", "04032024"}, {"Dt_EmissaoFinal", "04032024"}}, 0, {"900/51"}},
        {"quantidade inicial só", {{"Qt_UnidadeInicial", "10"}}, 0, {}},
        {"quantidade final só", {{"Qt_UnidadeFinal", "10"}}, 0, {"901/52", "900/51"}},
        {"quantidade entre", {{"Qt_UnidadeInicial", "2.5"}, {"Qt_UnidadeFinal", "20"}}, 0, {"900/51", "902/53"}},
        {"preço", {{"Vl_UnitVenda", "12.5"}}, 0, {"901/52"}},
        {"cliente", {{"Cd_Cliente", "7"}}, 0, {"900/51", "902/53"}},
        {"cliente não numérico", {{"Cd_Cliente", "x"}}, 0, {"901/52", "900/51", "902/53"}},
        {"produto", {{"Cd_Produto", "11"}}, 0, {}},
        {"itens do cupom", {{"Qt_Itens", "2"}}, 0, {"901/52"}},
        {"forma de pagamento", {}, 2, {"902/53"}},
    };
    ASSERT_TRUE(abrirCupons());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const auto& [nome, valor] : c.filtros) {
            ASSERT_TRUE(tabPara(QLatin1String(nome)));
            teclar(Qt::Key_Home);
            digitar(QLatin1String(valor));
        }
        if (c.tipoDeRecebimento) {
            ASSERT_TRUE(tabPara(QStringLiteral("Cd_TipoRecebimento")));
            escolherNaLista(*cupons->controle<ComboBox>("Cd_TipoRecebimento"), c.tipoDeRecebimento);
        }
        pressionar("cmdBuscar");
        EXPECT_EQ(linhas(disponiveis()), c.linhas);
        fechar();
        ASSERT_TRUE(abrirCupons());
    }
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_TRUE(caixas.mostradas().empty());
}

// The row's cells as the grid shows them, under its nine columns.
TEST_F(NotaFiscalDeCupomTest, CelulasDaLinha)
{
    ASSERT_TRUE(abrirCupons());
    pressionar("cmdBuscar");
    ASSERT_EQ(disponiveis().Rows(), 4);
    QStringList celulas;
    for (int coluna = 0; coluna < 9; ++coluna)
        celulas << disponiveis().TextMatrix(2, coluna);
    EXPECT_EQ(celulas, (QStringList{"", "1", "04/03/24", "900", "10-OLEO", "10,000", "5,000", "50,00", "51"}));
    QStringList titulos;
    for (int coluna = 0; coluna < 9; ++coluna)
        titulos << disponiveis().horizontalHeaderItem(coluna)->text();
    EXPECT_EQ(titulos, (QStringList{"", "Imp ", "Data ", "Cupom ", "Produto ", "Litros ", "Preco ", "Total",
                                    "Abastecimento"}));
    EXPECT_TRUE(disponiveis().isColumnHidden(0) || disponiveis().columnWidth(0) == 0);
    EXPECT_TRUE(disponiveis().isColumnHidden(8) || disponiveis().columnWidth(8) == 0);
}

// Rows move either way by the two buttons and the total follows; with
// no row selected, or none left, nothing moves.
TEST_F(NotaFiscalDeCupomTest, EscolhaEDevolucaoDeItens)
{
    ASSERT_TRUE(abrirCupons());
    ASSERT_TRUE(tabPara(QStringLiteral("Cd_Produto")));
    digitar(QStringLiteral("10"));
    ASSERT_TRUE(tabPara(QStringLiteral("Vl_UnitVenda")));
    digitar(QStringLiteral("5"));
    escolher({"900"});
    EXPECT_EQ(linhas(disponiveis()), QStringList());
    EXPECT_EQ(linhas(selecionados()), QStringList{"900/51"});
    EXPECT_EQ(campo("Vl_TotalProdutos"), QStringLiteral("50,00"));
    EXPECT_EQ(campo("Nm_Produto"), QStringLiteral("OLEO"));

    caixas.esperar(aviso(SemLinha, "Linha não encontrada"), vbOK);
    pressionar("cmdSelecionar");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(linhas(selecionados()), QStringList{"900/51"});

    ASSERT_TRUE(tabPara(QStringLiteral("GridSelecionados")));
    escolherLinha(selecionados(), QStringLiteral("900"));
    pressionar("cmdExcluirDaSelecao");
    EXPECT_EQ(linhas(disponiveis()), QStringList{"900/51"});
    EXPECT_EQ(linhas(selecionados()), QStringList());
    EXPECT_EQ(campo("Vl_TotalProdutos"), QStringLiteral("0,00"));

    caixas.esperar(aviso(SemLinha, "Linha não encontrada"), vbOK);
    pressionar("cmdExcluirDaSelecao");
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// An item chosen before a new search is not listed again: it cannot be
// chosen twice, and the total is the invoice's.
TEST_F(NotaFiscalDeCupomTest, ItemEscolhidoNaoVoltaNaProximaBusca)
{
    ASSERT_TRUE(abrirCupons());
    escolher({"902", "901"});
    pressionar("cmdBuscar");
    EXPECT_EQ(linhas(disponiveis()), QStringList{"900/51"});
    EXPECT_EQ(linhas(selecionados()), (QStringList{"902/53", "901/52"}));
    EXPECT_EQ(campo("Vl_TotalProdutos"), QStringLiteral("105,00"));
}

// Without a total, and without a customer code that is a number above 0,
// nothing is issued; the customer's refusal puts the focus on its field.
TEST_F(NotaFiscalDeCupomTest, ValidacaoAntesDaEmissao)
{
    ASSERT_TRUE(abrirCupons());
    caixas.esperar({QStringLiteral("Não foi selecionado itens"), ModuleVarnelo::TituloAplicacao, vbOKOnly,
                    vbExclamation},
                   vbOK);
    clienteDaNota("7");
    pressionar("cmdIncluirNotaFiscal");
    EXPECT_EQ(caixas.pendentes(), 0u);
    escolher({"900"});
    for (const char* cliente : {"", "0", "abc"}) {
        SCOPED_TRACE(cliente);
        ASSERT_TRUE(tabPara(QStringLiteral("Cd_ClienteNF")));
        cupons->controle<QLineEdit>("Cd_ClienteNF")->selectAll();
        teclar(Qt::Key_Delete);
        digitar(QLatin1String(cliente));
        caixas.esperar({QString::fromUtf8(SemCliente), ModuleVarnelo::TituloAplicacao, vbOKOnly, vbExclamation}, vbOK);
        pressionar("cmdIncluirNotaFiscal");
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(foco(), QStringLiteral("Cd_ClienteNF"));
    }
    EXPECT_EQ(contar(QStringLiteral("NotaSaida")), 0);
}

// The issue: the invoice of the billing type for the chosen dispensings,
// told with its number; the screen emptied; the invoice opened in a new
// window on that type, in alteration for a user who may alter it and in
// consultation otherwise. A type-1 invoice of the same number is not the
// one shown.
TEST_F(NotaFiscalDeCupomTest, EmissaoAbreANotaDoTipoDeFaturamento)
{
    for (const bool altera : {true, false}) {
        SCOPED_TRACE(altera);
        direitos({"FlMNotaSaida_A"}, altera ? 1 : 0);
        const int32_t numero = proximaNota();
        notaGuardada(1, numero);
        ASSERT_TRUE(abrirCupons());
        escolher({"900", "902"});
        clienteDaNota("7");
        EXPECT_EQ(campo("Nm_ClienteNF"), QStringLiteral("ANA"));
        caixas.esperar({QStringLiteral("Registro inserido com sucesso! Nota Fiscal nº:%1").arg(numero),
                        ModuleVarnelo::TituloAplicacao, vbOKOnly, vbInformation},
                       vbOK);
        pressionar("cmdIncluirNotaFiscal");
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(daNota("Cd_Pessoa", numero, 7).paraLong(), 7);
        EXPECT_EQ(contar(QStringLiteral("CupomFiscal"), QStringLiteral("No_NF = %1").arg(numero)), 2);
        // One line per price.
        EXPECT_EQ(contar(QStringLiteral("ItemNotaSaida"), QStringLiteral("Cd_TipoNF = 7 AND No_Nota = %1").arg(numero)),
                  2);
        for (const char* nome : {"Cd_ClienteNF", "Nm_ClienteNF", "Vl_TotalProdutos", "Cd_Cliente"})
            EXPECT_EQ(campo(nome), QString()) << nome;
        EXPECT_EQ(disponiveis().Rows(), 1);
        EXPECT_EQ(selecionados().Rows(), 1);
        NotaSaida* nota = notaAberta();
        ASSERT_NE(nota, nullptr);
        EXPECT_EQ(nota->controle<ComboBox>("Cd_TipoNF")->ItemData(nota->controle<ComboBox>("Cd_TipoNF")->ListIndex()),
                  7);
        EXPECT_EQ(nota->controle<TextBox>("No_Nota")->Text(), QString::number(numero));
        EXPECT_EQ(nota->controle<TextBox>("Cd_Pessoa")->Text(), QStringLiteral("7"));
        EXPECT_EQ(nota->ObcihGerenciamentoFormulario()->No_Andamento(), altera ? 2 : 3);
        fechar();
        executar(QStringLiteral("UPDATE CupomFiscal SET No_NF = 0 WHERE No_CupomFiscal IN (900, 902)"));
    }
}

// A customer code that names no customer, or a coupon another station
// invoiced after this screen's search: refused, nothing of it stored, the
// choice kept for another try.
TEST_F(NotaFiscalDeCupomTest, EmissaoRecusadaNaoGravaNada)
{
    struct Caso {
        const char* cliente;
        const char* antes;
        QString mensagem;
    };
    const Caso casos[] = {
        {"55", "", QStringLiteral("Registro nao encontrado(Cliente)")},
        {"7", "UPDATE CupomFiscal SET No_NF = 999 WHERE No_CupomFiscal = 902", QString::fromUtf8(JaEmitida)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cliente);
        const int32_t numero = proximaNota();
        ASSERT_TRUE(abrirCupons());
        escolher({"900", "902"});
        clienteDaNota(c.cliente);
        if (*c.antes)
            executar(QLatin1String(c.antes));
        caixas.esperar(erro(c.mensagem), vbOK);
        pressionar("cmdIncluirNotaFiscal");
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(contar(QStringLiteral("NotaSaida")), 0);
        EXPECT_EQ(contar(QStringLiteral("ItemNotaSaida")), 0);
        EXPECT_EQ(contar(QStringLiteral("CupomFiscal"), QStringLiteral("No_NF = %1").arg(numero)), 0);
        EXPECT_EQ(proximaNota(), numero);
        EXPECT_EQ(linhas(selecionados()), (QStringList{"900/51", "902/53"}));
        EXPECT_EQ(notaAberta(), nullptr);
        fechar();
    }
}

// The issue killed after the invoice's lines and before the coupons take
// its number: no invoice, no line, no coupon marked, no number used.
TEST_F(NotaFiscalDeCupomTest, EmissaoMortaAntesDasMarcasNaoDeixaNada)
{
    const QString passo = QStringLiteral("nota de cupons");
    if (teste::PassoMorto::ehOPasso(passo)) {
        teste::PassoEmOutroProcesso::apontarPeloAmbiente(ModuleVarnelo::ObBOSistema().ObVO());
        PontoDeParada::instalarAcao([](const char* nome) {
            static int vistos = 0;
            if (QByteArray(nome) == BONotaSaida::pontoItemDeAbastecimento && ++vistos == 2)
                PontoDeParada::aqui("nota-de-cupom-segundo-item");
        });
        ASSERT_TRUE(abrirCupons());
        escolher({"900", "902"});
        clienteDaNota("7");
        pressionar("cmdIncluirNotaFiscal");
        FAIL() << "the step went past its point";
    }
    const int32_t numero = proximaNota();
    const teste::PassoMorto::Resultado r = teste::PassoMorto::matar(
        passo, "nota-de-cupom-segundo-item", teste::PassoEmOutroProcesso::ambienteDoBanco(banco));
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    EXPECT_EQ(contar(QStringLiteral("NotaSaida")), 0);
    EXPECT_EQ(contar(QStringLiteral("ItemNotaSaida")), 0);
    EXPECT_EQ(contar(QStringLiteral("CupomFiscal"), QStringLiteral("No_NF <> 0")), 1) << "only 903's own";
    EXPECT_EQ(proximaNota(), numero);
}

// "?" in the two customer fields opens the person search and in the
// product field the product search: a choice fills the code and its name
// and moves on; closed without a choice the field stays empty and keeps
// the focus.
TEST_F(NotaFiscalDeCupomTest, BuscaPelaInterrogacao)
{
    struct Caso {
        const char* campo;
        const char* nome;
        const char* valor;
        const char* nomeLido;
        const char* legenda;
    };
    const Caso casos[] = {
        {"Cd_Cliente", "Nm_Cliente", "ANA", "ANA", "Busca por Pessoa"},
        {"Cd_ClienteNF", "Nm_ClienteNF", "BETO", "BETO", "Busca por Pessoa"},
        {"Cd_Produto", "Nm_Produto", "OLEO", "OLEO", "Busca por Produto"},
    };
    ASSERT_TRUE(abrirCupons());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        ASSERT_TRUE(tabPara(QLatin1String(c.campo)));
        fecharABusca();
        EXPECT_EQ(campo(c.campo), QString());
        EXPECT_EQ(foco(), QLatin1String(c.campo));
        EXPECT_EQ(escolherNaBusca(2, QLatin1String(c.valor)), QLatin1String(c.legenda));
        QCoreApplication::processEvents();
        EXPECT_FALSE(campo(c.campo).isEmpty());
        EXPECT_EQ(campo(c.nome), QLatin1String(c.nomeLido));
        EXPECT_NE(foco(), QLatin1String(c.campo));
    }
}

// The screen's keys: Enter and Escape move, "." is the decimal comma of
// the quantity and price fields, "/" is dropped in the dates, letters are
// refused in the numeric fields and upper-cased elsewhere, four characters
// refused everywhere.
TEST_F(NotaFiscalDeCupomTest, FiltroDeTeclas)
{
    const Mensagem numeros{QStringLiteral("Aqui so e permitido a digitacao de Numeros"), QStringLiteral("Atencao"),
                           vbOKOnly, vbExclamation};
    const Mensagem proibido{QStringLiteral("Caractere nao permitido"), QStringLiteral("Caractere nao permitido"),
                            vbOKOnly, vbExclamation};
    struct Caso {
        const char* campo;
        const char* digitado;
        const char* mostrado;
        const Mensagem* aviso;
    };
    const Caso casos[] = {
        {"Qt_UnidadeInicial", "2.5", "2,5", nullptr},
        {"Vl_UnitVenda", "4.1", "4,1", nullptr},
        {"Qt_Itens", "a", "", &numeros},
        {"Qt_UnidadeFinal", "x", "", &numeros},
        {"Vl_UnitVenda", "b", "", &numeros},
        {"Dt_EmissaoInicial", "a", "  /  /    ", &numeros},
        {"Dt_EmissaoInicial", "05/03/2024", "05/03/2024", nullptr},
        {"Cd_Cliente", "ab", "AB", nullptr},
        {"Cd_Produto", "%", "", &proibido},
        {"Cd_ClienteNF", "'", "", &proibido},
        {"Cd_Cliente", "_", "", &proibido},
        {"Cd_Produto", "\"", "", &proibido},
    };
    ASSERT_TRUE(abrirCupons());
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.digitado);
        ASSERT_TRUE(tabPara(QLatin1String(c.campo)));
        auto* caixa = cupons->controle<QLineEdit>(c.campo);
        caixa->selectAll();
        if (!qobject_cast<MaskEdBox*>(caixa))
            teclar(Qt::Key_Delete);
        teclar(Qt::Key_Home);
        if (c.aviso)
            caixas.esperar(*c.aviso, vbOK);
        digitar(QLatin1String(c.digitado));
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(caixa->displayText(), QLatin1String(c.mostrado));
    }
    ASSERT_TRUE(tabPara(QStringLiteral("Qt_Itens")));
    teclar(Qt::Key_Return);
    EXPECT_EQ(foco(), QStringLiteral("Qt_UnidadeInicial"));
    teclar(Qt::Key_Escape);
    teclar(Qt::Key_Escape);
    EXPECT_EQ(foco(), QStringLiteral("Cd_TipoRecebimento"));
}

}  // namespace

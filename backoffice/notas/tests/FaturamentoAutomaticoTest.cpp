#include "FaturamentoNaTela.h"

#include "../../../business/tests/AndamentoGravado.h"
#include "BONotaSaida.h"
#include "DTPicker.h"
#include "Erro.h"
#include "FaturamentoAutomatico.h"
#include "FilaEmPdf.h"
#include "MaquinaSemImpressora.h"
#include "PrazosDeEspera.h"
#include "TextoDoPdf.h"
#include "InstalacaoDaImpressao.h"
#include "RLNotaSaida.h"
#include "VOEmpresaUsuaria.h"
#include "VONotaSaida.h"

#include <QTemporaryDir>

namespace {

class FaturamentoAutomaticoTest : public FaturamentoNaTela {
protected:
    bool abrir() { return FaturamentoNaTela::abrir(new FaturamentoAutomatico); }
    // The customers to bill up to the date shown (today, 05/03/2024), by
    // Enter from the date to the search button.
    void buscar()
    {
        ASSERT_EQ(foco(), QStringLiteral("Dt_Faturamento"));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
        teclar(Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Every line chosen from the focused list.
    void escolherTodas()
    {
        ASSERT_EQ(foco(), QStringLiteral("Lista0"));
        teclar(Qt::Key_Home);
        teclar(Qt::Key_End, Qt::ShiftModifier);
        if (!lista(0).Selected(0))
            teclar(Qt::Key_Space);
    }
    Variant daConta(const char* coluna, int32_t cliente)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM ContaAReceber WHERE Cd_Pessoa = %2")
                       .arg(QLatin1String(coluna))
                       .arg(cliente));
    }
};

// Nothing to bill up to the date: the message and the focus on the date;
// coupons that sum to nothing: no line, no message, the focus on the empty
// list and "Faturar" as it was.
TEST_F(FaturamentoAutomaticoTest, BuscaSemNadaOuSomaNula)
{
    ASSERT_TRUE(abrir());
    caixas.esperar({QString::fromUtf8("Não existe nenhum cupom fiscal para ser faturado até a data informada."),
                    QString::fromUtf8("Não existe faturamento"), vbOKOnly, vbInformation},
                   vbOK);
    buscar();
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(foco(), QStringLiteral("Dt_Faturamento"));
    pendente(1, "10");
    pendente(2, "-10");
    buscar();
    EXPECT_EQ(lista(0).ListCount(), 0);
    EXPECT_EQ(foco(), QStringLiteral("Lista0"));
    EXPECT_FALSE(ativo("cmdFaturar"));
    EXPECT_EQ(caixas.mostradas().size(), 1u);
}

// The date typed with "/" of the keypad and of the ABNT2 keyboard moving
// within it: the search bills up to that day only.
TEST_F(FaturamentoAutomaticoTest, DataDigitadaComAsBarras)
{
    pendente(1, "10", 8, QDate(2024, 3, 3));
    pendente(2, "20", 7, QDate(2024, 3, 5));
    ASSERT_TRUE(abrir());
    ASSERT_EQ(foco(), QStringLiteral("Dt_Faturamento"));
    digitar(QStringLiteral("04"));
    teclar(Qt::Key_Slash, Qt::KeypadModifier);
    digitar(QStringLiteral("03"));
    teclar(Qt::Key_Slash);
    digitar(QStringLiteral("2024"));
    EXPECT_EQ(tela->controle<DTPicker>("Dt_Faturamento")->Value(), Data::civil(QDate(2024, 3, 4)));
    buscar();
    ASSERT_EQ(lista(0).ListCount(), 1);
    EXPECT_TRUE(lista(0).List(0).startsWith(QStringLiteral("AUTO POSTO SUL")));
}

// A day its month lacks: the search says so by the date's caption and
// finds nothing, the typed text kept and the focus back on it; the day
// typed again, the search lists the coupon before it.
TEST_F(FaturamentoAutomaticoTest, DataQueNaoExisteRecusadaNaBusca)
{
    pendente(1, "10", 8, QDate(2024, 2, 20));
    ASSERT_TRUE(abrir());
    const DTPicker& data = *tela->controle<DTPicker>("Dt_Faturamento");
    digitar(QStringLiteral("31022024"));
    ASSERT_EQ(data.text(), QStringLiteral("31/02/2024"));
    caixas.esperar({QString::fromUtf8("O valor de Data não é uma data válida."), QStringLiteral("Erro na data"),
                    vbOKOnly, vbExclamation},
                   vbOK);
    buscar();
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(lista(0).ListCount(), 0);
    EXPECT_FALSE(ativo("cmdFaturar"));
    EXPECT_EQ(data.text(), QStringLiteral("31/02/2024"));
    EXPECT_EQ(foco(), QStringLiteral("Dt_Faturamento"));

    teclar(Qt::Key_A, Qt::ControlModifier);
    digitar(QStringLiteral("29022024"));
    buscar();
    ASSERT_EQ(lista(0).ListCount(), 1);
    EXPECT_TRUE(lista(0).List(0).startsWith(QStringLiteral("AUTO POSTO SUL")));
}

// One line per customer and closing date, in the order of the text: by
// name, then by the "dd/mm/yy" of the closing date; 88 characters under
// the header; the total of the lines chosen by keys.
TEST_F(FaturamentoAutomaticoTest, LinhasOrdenadasETotal)
{
    pendente(1, "1234.56", 7);
    pendente(2, "3", 7, QDate(2024, 2, 10));
    pendente(3, "10", 8);
    ASSERT_TRUE(abrir());
    buscar();
    const QStringList esperadas{
        QStringLiteral("AUTO POSTO SUL             -     8 - 04/03/24 - 20/03/24 -   2 -        10,00 -  1 - CAR"),
        QStringLiteral("TRANSPORTES LIMA           -     7 - 04/03/24 - 20/03/24 -   2 -     1.234,56 -  1 - CAR"),
        QStringLiteral("TRANSPORTES LIMA           -     7 - 10/02/24 - 20/03/24 -   2 -         3,00 -  1 - CAR")};
    ASSERT_EQ(linhas(0), esperadas);
    EXPECT_EQ(esperadas[0].size(), 88);
    EXPECT_EQ(tela->controle<QLabel>("LblList0")->text().size(), 88);
    EXPECT_TRUE(ativo("cmdFaturar"));
    ASSERT_EQ(foco(), QStringLiteral("Lista0"));
    teclar(Qt::Key_Home);
    if (!lista(0).Selected(0))
        teclar(Qt::Key_Space);
    teclar(Qt::Key_Down, Qt::ControlModifier);
    teclar(Qt::Key_Space);
    EXPECT_EQ(selecionadas(0), QList<bool>({true, true, false}));
    EXPECT_EQ(naTela("Vl_TotalSelecionado"), QStringLiteral("1.244,56"));
}

// Three customers billed, each into its receivable; the range spans them;
// page 1 the chosen lines, page 2 the receivables unselected, page 3 no
// invoice; the two reports of the range.
TEST_F(FaturamentoAutomaticoTest, TresClientesFaturados)
{
    cliente(9, "OFICINA NORTE");
    pendente(1, "60", 7);
    pendente(2, "40", 7);
    pendente(3, "10", 8);
    pendente(4, "7", 9);
    teste::VisualizadorQueGuarda visualizador;
    ASSERT_TRUE(abrir());
    buscar();
    escolherTodas();
    faturar(vbYes);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(contar(QStringLiteral("ContaAReceber")), 3);
    EXPECT_FALSE(ModuleVarnelo::ObBOSistema().ObVO().ConnectionDb().emTransacao());
    for (const auto& [cliente, debito] : {std::pair{7, 100}, std::pair{8, 10}, std::pair{9, 7}})
        EXPECT_EQ(daConta("Vl_Debito", cliente).paraCurrency(), Currency::deInteiro(debito)) << cliente;
    for (int32_t numero : {1, 2, 3, 4})
        EXPECT_GT(doCupom(numero), 0) << numero;
    EXPECT_EQ(tela->Cd_ContaAReceberInicial(),
              ler(QStringLiteral("SELECT MIN(Cd_ContaAReceber) AS v FROM ContaAReceber")).paraLong());
    EXPECT_EQ(tela->Cd_ContaAReceberFinal(), ultimaConta());
    EXPECT_NE(tela->Cd_ContaAReceberInicial(), tela->Cd_ContaAReceberFinal());
    for (const char* parado : {"cmdFaturar", "cmdBuscarDadosPersistidos", "Lista0"})
        EXPECT_FALSE(ativo(parado)) << parado;
    ASSERT_EQ(foco(), QStringLiteral("cmdProximo0"));

    teclar(Qt::Key_Return);
    EXPECT_EQ(pagina(), 1);
    EXPECT_EQ(linhas(1), linhas(0));
    EXPECT_EQ(selecionadas(1), QList<bool>({true, true, true}));
    for (const char* botao : {"cmdMostrarRelatorio", "cmdMostrarRelatorioPorCartao"}) {
        for (int i = 0; i < 20 && foco() != QLatin1String(botao); ++i)
            teclar(Qt::Key_Tab);
        ASSERT_EQ(foco(), QLatin1String(botao));
        teclar(Qt::Key_Return);
    }
    ASSERT_EQ(visualizador.documentos.size(), 2u);

    atalho(Qt::Key_X);
    EXPECT_EQ(pagina(), 2);
    ASSERT_EQ(lista(2).ListCount(), 3);
    EXPECT_TRUE(lista(2).List(0).startsWith(QStringLiteral("AUTO POSTO SUL")));
    EXPECT_EQ(selecionadas(2), QList<bool>({false, false, false}));
    atalho(Qt::Key_X);
    EXPECT_EQ(pagina(), 3);
    EXPECT_EQ(lista(3).ListCount(), 0);
}

// The second of three customers' group billed by another station after
// the search: the first stays billed, the second's refusal is reported and
// ends the run, the third is not tried; the search, the list and
// "Faturar" are usable again and the wizard does not lead on.
TEST_F(FaturamentoAutomaticoTest, ClienteFaturadoPorOutraEstacaoEncerraORun)
{
    cliente(10, "VIACAO OESTE");
    pendente(1, "10", 8);
    pendente(2, "60", 7);
    pendente(3, "5", 10);
    ASSERT_TRUE(abrir());
    buscar();
    escolherTodas();
    executar(QStringLiteral("UPDATE CupomFiscal SET Fl_Fechada = 'S', Cd_ContaAReceber = 999 WHERE Cd_Cliente = 7"));
    faturar(vbYes, {{erro(QString::fromUtf8("Erro na coferencia entre o valor da conta a receber e a soma a partir "
                                            "dos cupons, não encontrado nenhum cupom para a conta:2")),
                     vbOK}});
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(contar(QStringLiteral("ContaAReceber")), 1);
    EXPECT_GT(doCupom(1), 0);
    EXPECT_EQ(doCupom(3), 0);
    EXPECT_EQ(daConta("COUNT(*)", 10).paraLong(), 0);
    for (const char* usavel : {"cmdFaturar", "cmdBuscarDadosPersistidos", "Lista0"})
        EXPECT_TRUE(ativo(usavel)) << usavel;
    EXPECT_FALSE(ativo("cmdProximo0"));
    EXPECT_FALSE(ModuleVarnelo::ObBOSistema().ObVO().ConnectionDb().emTransacao());
}

// A run with nothing chosen bills nothing and leads on.
TEST_F(FaturamentoAutomaticoTest, NadaEscolhidoNaoFaturaNada)
{
    pendente(1, "60");
    ASSERT_TRUE(abrir());
    buscar();
    faturar(vbYes);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(contar(QStringLiteral("ContaAReceber")), 0);
    EXPECT_TRUE(ativo("cmdProximo0"));
    EXPECT_EQ(tela->Cd_ContaAReceberFinal(), 0);
}

// A customer code and an amount wider than their columns: the line cut as
// its layout says, the billing of the values themselves.
TEST_F(FaturamentoAutomaticoTest, CodigoEValorAlemDasColunas)
{
    cliente(123456, "FROTA GRANDE");
    pendente(1, "12345678.9", 123456);
    ASSERT_TRUE(abrir());
    buscar();
    ASSERT_EQ(linhas(0), QStringList{QStringLiteral(
                             "FROTA GRANDE               - 12345 - 04/03/24 - 20/03/24 -   2 - 12.345.678,9 -  1 - CAR")});
    escolherTodas();
    EXPECT_EQ(naTela("Vl_TotalSelecionado"), QStringLiteral("12.345.678,90"));
    faturar(vbYes);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(daConta("Vl_Debito", 123456).paraCurrency(), Currency::deDouble(12345678.9));
    EXPECT_GT(doCupom(1), 0);
}

// A customer of no portfolio has blanks in its column, the other columns
// where the others have theirs, and his line is chosen as theirs are.
TEST_F(FaturamentoAutomaticoTest, ClienteSemCarteira)
{
    cliente(55, "SEM CARTEIRA");
    executar(QStringLiteral("UPDATE Cliente SET Cd_CarCob = NULL WHERE Cd_Cliente = 55"));
    pendente(1, "40", 55);
    pendente(2, "10", 8);
    ASSERT_TRUE(abrir());
    buscar();
    ASSERT_EQ(linhas(0), (QStringList{
                             QStringLiteral("AUTO POSTO SUL             -     8 - 04/03/24 - 20/03/24 -   2 -        10,00 -  1 - CAR"),
                             QStringLiteral("SEM CARTEIRA               -    55 - 04/03/24 - 20/03/24 -     -        40,00 -  1 - CAR")}));
    escolherTodas();
    EXPECT_EQ(naTela("Vl_TotalSelecionado"), QStringLiteral("50,00"));
}

}  // namespace

namespace {

// An invoice printer that records the invoices it printed, by type and number.
struct NotaQueGuarda : RLNotaSaida {
    static inline std::vector<std::pair<int, int32_t>> impressas;
    void setObBOSistema(BOSistema*) override {}
    // The call of this number, from 1, fails.
    static inline size_t falhaNa = 0;
    bool ImprimirNotaDestinadaCliente(BONotaSaida& nota) override
    {
        if (impressas.size() + 1 == falhaNa)
            throw Erro(ErroNumero::RegraDeNegocio, QStringLiteral("Impressora sem papel"));
        impressas.emplace_back(nota.ObVO().Cd_TipoNF(), nota.ObVO().No_Nota);
        return true;
    }
};

// A customer invoiced at billing, on a company that issues invoices of
// type 2: page 3 offers the run's invoice chosen, and the printer gets
// that invoice of the billing type.
class NotaDoFaturamentoAutomaticoTest : public FaturamentoAutomaticoTest {
protected:
    void SetUp() override
    {
        FaturamentoAutomaticoTest::SetUp();
        if (IsSkipped())
            return;
        for (const char* sql : {
                 "INSERT INTO UF (Cd_UF, Ds_SiglaUF, Nm_UF) VALUES (35, 'SP', 'São Paulo')",
                 "INSERT INTO Cidade (Cd_Cidade, Nm_Cidade, Cd_UF) VALUES (10, 'Santos', 35)",
                 "INSERT INTO Logradouro (Cd_Logradouro, Nm_Logradouro, Cd_Cidade) VALUES (1000, 'Rua A', 10)",
                 "UPDATE Pessoa SET Cd_Logradouro = 1000",
                 "INSERT INTO TipoNF (Cd_TipoNF, Ds_TipoNF, Tp_Numeracao, Tp_Emissao) VALUES (1, 'NF 1', 2, 2)",
                 "INSERT INTO TipoNF (Cd_TipoNF, Ds_TipoNF, Tp_Numeracao, Tp_Emissao) VALUES (2, 'NF 2', 2, 2)",
                 "INSERT INTO NaturezaProduto (Cd_Natureza, Nm_Natureza, Cd_CFOPNotaCupomEstadual, "
                 "Cd_CFOPNotaCupomInterestadual) VALUES (1, 'Revenda', '5929', '6929')",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_Natureza) "
                 "VALUES (1, 10, 'OLEO', 1, 1)",
                 "UPDATE Cliente SET No_TipoEnvioNF = 12 WHERE Cd_Cliente = 7",
                 "UPDATE EmpresaUsuaria SET Fl_ImpNfFechamento = 1, Cd_TipoNfFaturamento = 2"})
            executar(QString::fromUtf8(sql));
        empresaLida();
        ModuleVarnelo::ObBOSistema().ObBOEmpresaUsuaria().ObVO().Cd_UF = 35;
        RLNotaSaida::instalar([] { return std::make_unique<NotaQueGuarda>(); });
    }
    void TearDown() override
    {
        RLNotaSaida::instalar({});
        NotaQueGuarda::impressas.clear();
        NotaQueGuarda::falhaNa = 0;
        FaturamentoAutomaticoTest::TearDown();
    }
};

TEST_F(NotaDoFaturamentoAutomaticoTest, NotaImpressaPeloTipoDoFaturamento)
{
    pendente(1, "30");
    executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                            "Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitVenda, Tx_Icms, No_SitTributaria, "
                            "Tx_BaseCalculo, No_TribIcms) VALUES (1, 1, 1, %1, 1, 10, 2, 15, 18, '000', 100, 'T')")
                 .arg(DialetoSql::date(Data::civil(QDate(2024, 3, 4)))));
    ASSERT_TRUE(abrir());
    buscar();
    escolherTodas();
    faturar(vbYes);
    EXPECT_EQ(caixas.pendentes(), 0u);
    const int32_t nota = ler(QStringLiteral("SELECT No_Nota AS v FROM NotaSaida WHERE Cd_TipoNF = 2")).paraLong();
    ASSERT_GT(nota, 0);
    teclar(Qt::Key_Return);
    atalho(Qt::Key_X);
    atalho(Qt::Key_X);
    ASSERT_EQ(pagina(), 3);
    ASSERT_EQ(lista(3).ListCount(), 1);
    EXPECT_EQ(selecionadas(3), QList<bool>({true}));
    EXPECT_TRUE(lista(3).List(0).startsWith(QStringLiteral("TRANSPORTES LIMA")));
    ASSERT_TRUE(ativo("cmdImprimirNotaFiscal"));
    atalho(Qt::Key_P);
    EXPECT_EQ(NotaQueGuarda::impressas, (std::vector<std::pair<int, int32_t>>{{2, nota}}));
    EXPECT_TRUE(ativo("cmdImprimirNotaFiscal"));
    EXPECT_EQ(foco(), QStringLiteral("Lista3"));
}

// Both customers invoiced at billing for a coupon of 2 OLEO each, their
// invoices chosen on page 3; "Im&primir"
// runs them in order.
class NotasDoFaturamentoAutomaticoTest : public NotaDoFaturamentoAutomaticoTest {
protected:
    void SetUp() override
    {
        NotaDoFaturamentoAutomaticoTest::SetUp();
        if (IsSkipped())
            return;
        executar(QStringLiteral("UPDATE Cliente SET No_TipoEnvioNF = 12"));
        for (const int cupom : {1, 2}) {
            pendente(cupom, "30", cupom == 1 ? 7 : 8);
            executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                    "Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitVenda, Tx_Icms, "
                                    "No_SitTributaria, Tx_BaseCalculo, No_TribIcms) VALUES (1, 1, %1, %2, 1, 10, 2, 15, "
                                    "18, '000', 100, 'T')")
                         .arg(cupom)
                         .arg(DialetoSql::date(Data::civil(QDate(2024, 3, 4)))));
        }
        ASSERT_TRUE(abrir());
        buscar();
        escolherTodas();
        faturar(vbYes);
        teclar(Qt::Key_Return);
        atalho(Qt::Key_X);
        atalho(Qt::Key_X);
        ASSERT_EQ(pagina(), 3);
        ASSERT_EQ(selecionadas(3), QList<bool>({true, true}));
    }
};

// A failure stops the loop: the invoices before it stay printed, the
// failure is shown and the button is there for another try.
TEST_F(NotasDoFaturamentoAutomaticoTest, FalhaParaOLacoComAsAnterioresImpressas)
{
    NotaQueGuarda::falhaNa = 2;
    caixas.esperar(erro(QStringLiteral("Impressora sem papel")), vbOK);
    atalho(Qt::Key_P);
    EXPECT_EQ(caixas.pendentes(), 0u);
    ASSERT_EQ(NotaQueGuarda::impressas.size(), 1u);
    EXPECT_EQ(NotaQueGuarda::impressas.front().second, lista(3).ItemData(0).toInt());
    EXPECT_TRUE(ativo("cmdImprimirNotaFiscal"));
    EXPECT_EQ(foco(), QStringLiteral("Lista3"));
}

// With the program's printers each chosen invoice is one job on the
// invoice printer, here the PDF queue, on the billing type's layout.
TEST_F(NotasDoFaturamentoAutomaticoTest, NotasNaFilaDoPrograma)
{
    const teste::FilaEmPdf fila;
    instalarImpressaoDosDocumentos();
    executar(QStringLiteral("UPDATE TipoNF SET No_LayOutNF = 2 WHERE Cd_TipoNF = 2"));
    ModuleVarnelo::ObBOSistema().ObVO().Nm_ImpressoraNF = teste::FilaEmPdf::Nome;
    atalho(Qt::Key_P);
    EXPECT_EQ(caixas.pendentes(), 0u);
    const QStringList impressas = fila.textos();
    ASSERT_EQ(impressas.size(), 2);
    QStringList clientes;
    for (const QString& texto : impressas)
        for (const char* nome : {"TRANSPORTES LIMA", "AUTO POSTO SUL"})
            if (texto.contains(QLatin1String(nome)))
                clientes << QLatin1String(nome);
    clientes.sort();
    EXPECT_EQ(clientes, QStringList({QStringLiteral("AUTO POSTO SUL"), QStringLiteral("TRANSPORTES LIMA")}));
    EXPECT_TRUE(ativo("cmdImprimirNotaFiscal"));
}

// A machine with no printer: each chosen invoice asks for its file in the
// save dialog, in Portuguese, and the PDF named holds that invoice, its
// customer's and not the other's.
TEST_F(NotasDoFaturamentoAutomaticoTest, NotasSemImpressoraNosArquivosQueSeNomeiam)
{
    teste::MaquinaSemImpressora maquina(modais);
    executar(QStringLiteral("UPDATE TipoNF SET No_LayOutNF = 2 WHERE Cd_TipoNF = 2"));
    const QTemporaryDir pasta;
    const QStringList arquivos{pasta.filePath(QStringLiteral("primeira.pdf")),
                               pasta.filePath(QStringLiteral("segunda.pdf"))};
    for (const QString& arquivo : arquivos)
        maquina.nomear(arquivo);
    atalho(Qt::Key_P);
    EXPECT_EQ(caixas.pendentes(), 0u);
    const QStringList clientes{QStringLiteral("TRANSPORTES LIMA"), QStringLiteral("AUTO POSTO SUL")};
    for (int i = 0; i < 2; ++i) {
        const QString texto = teste::textoDoPdf(arquivos[i], teste::prazo::Arquivo);
        const bool primeiro = lista(3).List(i).startsWith(clientes[0]);
        EXPECT_TRUE(texto.contains(clientes[primeiro ? 0 : 1])) << i << texto.toStdString();
        EXPECT_FALSE(texto.contains(clientes[primeiro ? 1 : 0])) << i << texto.toStdString();
    }
    EXPECT_TRUE(ativo("cmdImprimirNotaFiscal"));
}

}  // namespace

namespace {

// Three customers billed by keys in a child killed inside the third one's
// billing, once its receivable's validation wrote his block: the first
// two stay billed whole, the third has no receivable, his coupons pending
// and his situation as before, and a new search lists exactly his line.
TEST_F(FaturamentoAutomaticoTest, MortoNoTerceiroClienteGuardaOsDoisPrimeiros)
{
    cliente(9, "OFICINA NORTE");
    pendente(1, "10", 8);
    pendente(2, "7", 9);
    clienteQueSeBloqueia(3);
    const QString passo = QStringLiteral("faturamento-automatico-de-tres");
    if (teste::PassoMorto::ehOPasso(passo)) {
        noBancoDoPai();
        ASSERT_TRUE(abrir());
        buscar();
        escolherTodas();
        faturar(vbYes);
        FAIL() << "the step went past its point";
    }
    const int32_t situacao = ler(QStringLiteral("SELECT No_SituacaoCredito AS v FROM Cliente WHERE Cd_Cliente = 7")).paraLong();
    ASSERT_TRUE(matar(passo));
    EXPECT_EQ(contar(QStringLiteral("ContaAReceber")), 2);
    EXPECT_EQ(daConta("Vl_Debito", 8).paraCurrency(), Currency::deInteiro(10));
    EXPECT_EQ(daConta("Vl_Debito", 9).paraCurrency(), Currency::deInteiro(7));
    EXPECT_GT(doCupom(1), 0);
    EXPECT_GT(doCupom(2), 0);
    EXPECT_EQ(doCupom(3), 0);
    EXPECT_EQ(daConta("COUNT(*)", 7).paraLong(), 0);
    EXPECT_EQ(ler(QStringLiteral("SELECT No_SituacaoCredito AS v FROM Cliente WHERE Cd_Cliente = 7")).paraLong(),
              situacao);

    ASSERT_TRUE(abrir());
    buscar();
    EXPECT_EQ(linhas(0), QStringList{QStringLiteral(
                             "TRANSPORTES LIMA           -     7 - 01/03/24 - 01/03/24 -   2 -        60,00 -  1 - CAR")});
}

}  // namespace

namespace {

// A progress window whose calls outlive it.
struct AndamentoQueFica : AndamentoGravado {
    static inline QStringList visto;
    ~AndamentoQueFica() override { visto << chamadas; }
};

// Three customers billed by the wizard, their three receivables on the
// slip page, printed by a slip printer that records them.
class BoletasDoFaturamentoAutomaticoTest : public FaturamentoAutomaticoTest {
protected:
    void SetUp() override
    {
        FaturamentoAutomaticoTest::SetUp();
        if (IsSkipped())
            return;
        RLBoleta::instalar([] { return std::make_unique<BoletaQueGuarda>(); });
        cliente(9, "OFICINA NORTE");
        pendente(1, "10", 8);
        pendente(2, "7", 9);
        pendente(3, "60", 7);
        ASSERT_TRUE(abrir());
        buscar();
        escolherTodas();
        faturar(vbYes);
        teclar(Qt::Key_Return);
        atalho(Qt::Key_X);
        ASSERT_EQ(pagina(), 2);
        ASSERT_EQ(lista(2).ListCount(), 3);
    }
};

// The slip loop over three receivables with the first and the last
// chosen: each printed, in order, under the progress protocol; the
// percentages from the second line on.
TEST_F(BoletasDoFaturamentoAutomaticoTest, BoletasComAndamento)
{
    ASSERT_EQ(foco(), QStringLiteral("Lista2"));
    teclar(Qt::Key_Space);
    teclar(Qt::Key_Down, Qt::ControlModifier);
    teclar(Qt::Key_Down, Qt::ControlModifier);
    teclar(Qt::Key_Space);
    ASSERT_EQ(selecionadas(2), QList<bool>({true, false, true}));
    const auto anterior = Andamento::instalar([] { return std::make_unique<AndamentoQueFica>(); });
    AndamentoQueFica::visto.clear();
    atalho(Qt::Key_T);
    Andamento::instalar(anterior);
    EXPECT_EQ(BoletaQueGuarda::impressas,
              (std::vector<int32_t>{ler(QStringLiteral("SELECT Cd_ContaAReceber AS v FROM ContaAReceber WHERE Cd_Pessoa = 8")).paraLong(),
                                    ler(QStringLiteral("SELECT Cd_ContaAReceber AS v FROM ContaAReceber WHERE Cd_Pessoa = 7")).paraLong()}));
    QStringList textos;
    for (const QString& c : AndamentoQueFica::visto) {
        if (c.startsWith(QLatin1String("Caption=")) || c.startsWith(QLatin1String("Acao="))
            || c.startsWith(QLatin1String("Percentual")))
            textos << c;
    }
    const QString nome8 = QStringLiteral("AUTO POSTO SUL").leftJustified(40);
    const QString nome7 = QStringLiteral("TRANSPORTES LIMA").leftJustified(40);
    EXPECT_EQ(textos, (QStringList{QString::fromUtf8("Caption=Andamento da impressão"),
                                   QString::fromUtf8("Acao=Iniciando impressão"), QStringLiteral("Percentual.Caption=0%"),
                                   QString::fromUtf8("Caption=Andamento do impressão"),
                                   QStringLiteral("Acao=Imprimindo Boleta de:") + nome8,
                                   QString::fromUtf8("Acao=Localizando próximo registro"),
                                   QStringLiteral("Percentual.Caption=50,00%"),
                                   QString::fromUtf8("Caption=Andamento do impressão"),
                                   QStringLiteral("Acao=Imprimindo Boleta de:") + nome7,
                                   QString::fromUtf8("Acao=Localizando próximo registro"),
                                   QStringLiteral("Percentual.Caption=100,00%")}));
    EXPECT_EQ(AndamentoQueFica::visto.last(), QStringLiteral("Hide"));
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// A slip that fails stops the loop: the slips before it stay printed, the
// failure is shown, the progress window goes and the button and the list
// are there for another try.
TEST_F(BoletasDoFaturamentoAutomaticoTest, BoletaQueFalhaParaOLacoComAsAnterioresImpressas)
{
    for (int i = 0; i < 3; ++i) {
        teclar(Qt::Key_Space);
        teclar(Qt::Key_Down, Qt::ControlModifier);
    }
    ASSERT_EQ(selecionadas(2), QList<bool>({true, true, true}));
    BoletaQueGuarda::falhaNa = 2;
    caixas.esperar(erro(QStringLiteral("Impressora sem papel")), vbOK);
    const auto anterior = Andamento::instalar([] { return std::make_unique<AndamentoQueFica>(); });
    AndamentoQueFica::visto.clear();
    atalho(Qt::Key_T);
    Andamento::instalar(anterior);
    EXPECT_EQ(caixas.pendentes(), 0u);
    ASSERT_EQ(BoletaQueGuarda::impressas, std::vector<int32_t>{lista(2).ItemData(0).toInt()});
    EXPECT_EQ(AndamentoQueFica::visto.last(), QStringLiteral("Hide"));
    EXPECT_TRUE(ativo("cmdEmitirBoleta"));
    EXPECT_TRUE(lista(2).isEnabled());
    EXPECT_EQ(foco(), QStringLiteral("Lista2"));
    BoletaQueGuarda::falhaNa = 0;
    atalho(Qt::Key_T);
    EXPECT_EQ(BoletaQueGuarda::impressas.size(), 4u);
}

}  // namespace

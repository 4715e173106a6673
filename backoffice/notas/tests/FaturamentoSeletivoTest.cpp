#include "FaturamentoNaTela.h"

#include "../../fiscal/tests/GrupoNBMSoParaConsulta.h"

#include "FaturamentoAutomatico.h"
#include "BOCliente.h"
#include "BPFaturamento.h"
#include "FaturamentoSeletivo.h"
#include "FilaEmPdf.h"
#include "InstalacaoDaImpressao.h"
#include "MaquinaSemImpressora.h"
#include "PrazosDeEspera.h"
#include "TextoDoPdf.h"
#include "RLCliente.h"
#include "GatilhoNoSQLite.h"
#include "VOCliente.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <functional>

namespace {

const QString Cabecalho =
    QString::fromUtf8("IMP - CUPOM  - EMISSÃO  - FATURA     VENCIMENTO CAR          VALOR   NF   PAG");

class FaturamentoSeletivoTest : public FaturamentoNaTela {
protected:
    bool abrir() { return FaturamentoNaTela::abrir(new FaturamentoSeletivo); }
    // A wizard opened and tabbed through to the field.
    void abrirNoCampo(BillingWizard* assistente, const char* campo)
    {
        ASSERT_TRUE(FaturamentoNaTela::abrir(assistente));
        for (int i = 0; i < 10 && foco() != QLatin1String(campo); ++i)
            teclar(Qt::Key_Tab);
        ASSERT_EQ(foco(), QLatin1String(campo));
    }
    // The customer's code typed and his coupons listed by Enter on the button.
    void listar(const char* codigo)
    {
        ASSERT_EQ(foco(), QStringLiteral("Cd_Pessoa"));
        digitar(QLatin1String(codigo));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
        teclar(Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Customer 7's one coupon billed on bank 237's slip printed by the
    // program's printers, its receivable chosen for "Emitir Boleta", by keys.
    void escolherBoletaDoFaturado(const QString& impressora)
    {
        instalarImpressaoDosDocumentos();
        executar(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES "
                                "('Cd_ContaAReceber', 1234567)"));
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET No_TipoImpressaoBoleta = 1, Cd_BancoEmissaoBoleta = 237"));
        empresaLida();
        ModuleVarnelo::ObBOSistema().ObVO().Nm_ImpressoraBoleta = impressora;
        pendente(1, "60");
        ASSERT_TRUE(abrir());
        listar("7");
        escolherAsPrimeiras(1);
        faturar(vbYes);
        teclar(Qt::Key_Return);
        atalho(Qt::Key_X);
        ASSERT_EQ(pagina(), 2);
        ASSERT_EQ(foco(), QStringLiteral("Lista2"));
        teclar(Qt::Key_Space);
    }
};

// Both wizards' digits-only rule, by keys: a letter typed in a value or
// date field warns and is dropped; in the customer's code it goes in, in
// upper case.
TEST_F(FaturamentoSeletivoTest, SoNumerosNosCamposDeValorEDeData)
{
    struct Caso {
        const char* nome;
        std::function<BillingWizard*()> criar;
        const char* campo;
        bool recusa;
    };
    const auto seletivo = [] { return new FaturamentoSeletivo; };
    const auto automatico = [] { return new FaturamentoAutomatico; };
    const Caso casos[] = {
        {"seletivo, total", seletivo, "Vl_TotalSelecionado", true},
        {"seletivo, cliente", seletivo, "Cd_Pessoa", false},
        {"automático, data", automatico, "Dt_Faturamento", true},
        {"automático, total", automatico, "Vl_TotalSelecionado", true},
    };
    const Mensagem aviso{QStringLiteral("Aqui so e permitido a digitacao de Numeros"), QStringLiteral("Atencao"),
                         vbOKOnly, vbExclamation};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_NO_FATAL_FAILURE(abrirNoCampo(c.criar(), c.campo));
        const size_t antes = caixas.mostradas().size();
        if (c.recusa)
            caixas.esperar(aviso, vbOK);
        digitar(QStringLiteral("a"));
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(caixas.mostradas().size(), antes + (c.recusa ? 1 : 0));
        if (auto* caixa = tela->controle<TextBox>(c.campo)) {
            EXPECT_EQ(caixa->Text(), c.recusa ? QString() : QStringLiteral("A"));
        }
        tela->window()->findChild<QMdiArea*>()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

// Ctrl+A in both wizards' fields selects the whole text with no warning,
// the date and value fields too, and what is typed next replaces it: the
// customer's code and the billing date; the total, locked, takes no key.
TEST_F(FaturamentoSeletivoTest, CtrlASelecionaTudoNosCamposDosAssistentes)
{
    struct Caso {
        const char* nome;
        std::function<BillingWizard*()> criar;
        const char* campo;
        const char* digitado;  // none: nothing typed after
        const char* naTela;
    };
    const auto seletivo = [] { return new FaturamentoSeletivo; };
    const auto automatico = [] { return new FaturamentoAutomatico; };
    const Caso casos[] = {
        {"seletivo, cliente", seletivo, "Cd_Pessoa", "8", "8"},
        {"seletivo, total", seletivo, "Vl_TotalSelecionado", nullptr, ""},
        {"automático, data", automatico, "Dt_Faturamento", "10032024", "10/03/2024"},
        {"automático, total", automatico, "Vl_TotalSelecionado", nullptr, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_NO_FATAL_FAILURE(abrirNoCampo(c.criar(), c.campo));
        if (qstrcmp(c.campo, "Cd_Pessoa") == 0)
            digitar(QStringLiteral("7"));
        const size_t antes = caixas.mostradas().size();
        // The date picker edits its text in a box of its own.
        QWidget* focado = QApplication::focusWidget();
        auto* texto = qobject_cast<QLineEdit*>(focado) ? qobject_cast<QLineEdit*>(focado) : focado->findChild<QLineEdit*>();
        ASSERT_NE(texto, nullptr);
        const QString mostrado = texto->displayText();
        teclar(Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(texto->selectedText(), mostrado);
        if (c.digitado)
            digitar(QLatin1String(c.digitado));
        EXPECT_EQ(texto->displayText(), QLatin1String(c.naTela));
        EXPECT_EQ(caixas.mostradas().size(), antes) << "no warning";
        tela->window()->findChild<QMdiArea*>()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

// Both wizards: the employee code first, then the right; a refusal shown
// once and logged, no window; with both the wizard opens on its first
// field, every right off, the printing waiting for its lines.
TEST_F(FaturamentoSeletivoTest, AberturaPeloUsuario)
{
    const struct Tela {
        std::function<BillingWizard*()> criar;
        const char* nome;
        const char* titulo;
        const char* primeiro;
    } telas[] = {
        {[] { return new FaturamentoSeletivo; }, "FaturamentoSeletivo", "Faturamento Seletivo", "Cd_Pessoa"},
        {[] { return new FaturamentoAutomatico; }, "FaturamentoAutomatico", "Faturamento Automático",
         "Dt_Faturamento"},
    };
    const struct Caso {
        int32_t funcionario;
        int32_t direito;
        const char* recusa;
    } casos[] = {
        {0, 1, SemFuncionario},
        {0, 0, SemFuncionario},
        {12, 0, "Acesso negado"},
        {12, 2, nullptr},
    };
    for (const Tela& t : telas) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(t.nome)).arg(c.funcionario).arg(c.direito).toStdString());
            usuario(c.funcionario, c.direito);
            if (c.recusa) {
                caixas.esperar(erro(QString::fromUtf8(c.recusa)), vbOK);
                EXPECT_FALSE(FaturamentoNaTela::abrir(t.criar()));
                EXPECT_EQ(caixas.pendentes(), 0u);
                EXPECT_TRUE(logDoDia().contains(QLatin1String(t.nome) + QStringLiteral(".Form_Load, ")));
                continue;
            }
            ASSERT_TRUE(FaturamentoNaTela::abrir(t.criar()));
            EXPECT_EQ(foco(), QLatin1String(t.primeiro));
            EXPECT_EQ(tela->windowTitle(), QString::fromUtf8(t.titulo));
            const cihGerenciamentoFormulario& e = *tela->ObcihGerenciamentoFormulario();
            EXPECT_FALSE(e.Ic_PermitirConsulta || e.Ic_PermitirInclusao || e.Ic_PermitirAlteracao
                         || e.Ic_PermitirExclusao || e.Ic_PermitirImpressao);
            for (const char* parado : {"cmdFaturar", "cmdProximo0", "cmdEmitirBoleta", "cmdImprimirNotaFiscal"})
                EXPECT_FALSE(ativo(parado)) << parado;
            for (const char* impressao : {"cmdEmitirBoleta", "cmdImprimirNotaFiscal"})
                EXPECT_EQ(tela->controle<QWidget>(impressao)->statusTip(), QString()) << impressao;
            EXPECT_EQ(tela->Cd_ContaAReceberInicial(), 0);
            tela->close();
        }
    }
    EXPECT_EQ(tela->controle<QLabel>("LblList0")->text(),
              QString::fromUtf8(" NOME DO CLIENTE             CÓDIGO  FATURA     VENCIMENTO CAR          VALOR   NF   PAG"));
}

// Without pending coupons the message and the focus back on the code; with
// only coupons of nothing to bill an empty list that takes the focus.
TEST_F(FaturamentoSeletivoTest, ListagemSemCuponsParaFaturar)
{
    pendente(1, "0");
    pendente(2, "-5");
    ASSERT_TRUE(abrir());
    EXPECT_EQ(tela->controle<QLabel>("LblList0")->text(), Cabecalho);
    caixas.esperar({QString::fromUtf8("Não existe nenhum cupom fiscal para ser faturado."),
                    QString::fromUtf8("Não existe faturamento"), vbOKOnly, vbInformation},
                   vbOK);
    listar("8");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(foco(), QStringLiteral("Cd_Pessoa"));
    teclar(Qt::Key_Backspace);
    listar("7");
    EXPECT_EQ(lista(0).ListCount(), 0);
    EXPECT_EQ(foco(), QStringLiteral("Lista0"));
    EXPECT_FALSE(ativo("cmdFaturar"));
    EXPECT_EQ(caixas.mostradas().size(), 1u);
}

// The rows as fixed-width text under their header; the total of the rows
// chosen by keys; each key typed in the code clears the list and looks
// the code up again.
TEST_F(FaturamentoSeletivoTest, LinhasTotalENomePorTecla)
{
    pendente(1, "1234.56");
    pendente(23, "10");
    ASSERT_TRUE(abrir());
    listar("7");
    EXPECT_EQ(naTela("Nm_Pessoa"), QStringLiteral("TRANSPORTES LIMA"));
    const QStringList esperadas{
        QStringLiteral("001 - 000001 - 04/03/24 - 04/03/24 - 20/03/24 -   2 -     1.234,56 -  1 - CAR"),
        QStringLiteral("001 - 000023 - 04/03/24 - 04/03/24 - 20/03/24 -   2 -        10,00 -  1 - CAR")};
    ASSERT_EQ(linhas(0), esperadas);
    EXPECT_EQ(esperadas[0].size(), 77);
    EXPECT_EQ(Cabecalho.size(), 77);
    EXPECT_TRUE(ativo("cmdFaturar"));
    escolherAsPrimeiras(2);
    EXPECT_EQ(naTela("Vl_TotalSelecionado"), QStringLiteral("1.244,56"));
    teclar(Qt::Key_Home);
    EXPECT_EQ(selecionadas(0), QList<bool>({true, false}));
    EXPECT_EQ(naTela("Vl_TotalSelecionado"), QStringLiteral("1.234,56"));
    teclar(Qt::Key_Down);
    EXPECT_EQ(selecionadas(0), QList<bool>({false, true}));
    EXPECT_EQ(naTela("Vl_TotalSelecionado"), QStringLiteral("10,00"));
    teclar(Qt::Key_Space);
    EXPECT_EQ(naTela("Vl_TotalSelecionado"), QStringLiteral("0,00"));

    for (int i = 0; i < 4 && foco() != QStringLiteral("Cd_Pessoa"); ++i)
        teclar(Qt::Key_Escape);
    ASSERT_EQ(foco(), QStringLiteral("Cd_Pessoa"));
    teclar(Qt::Key_End);
    digitar(QStringLiteral("1"));
    EXPECT_EQ(lista(0).ListCount(), 0);
    EXPECT_EQ(naTela("Nm_Pessoa"), QString());
    teclar(Qt::Key_Backspace);
    EXPECT_EQ(naTela("Nm_Pessoa"), QStringLiteral("TRANSPORTES LIMA"));
    EXPECT_EQ(caixas.mostradas().size(), 0u);
}

// "?" opens the person search: closed without a choice the code stays
// empty and the focus stays; a choice fills it and moves on.
TEST_F(FaturamentoSeletivoTest, BuscaDePessoa)
{
    ASSERT_TRUE(abrir());
    fecharABusca();
    EXPECT_EQ(naTela("Cd_Pessoa"), QString());
    EXPECT_EQ(foco(), QStringLiteral("Cd_Pessoa"));
    EXPECT_EQ(escolherNaBusca(1, QStringLiteral("8")), QStringLiteral("Busca por Pessoa"));
    QCoreApplication::processEvents();
    EXPECT_EQ(naTela("Cd_Pessoa"), QStringLiteral("8"));
    EXPECT_EQ(naTela("Nm_Pessoa"), QStringLiteral("AUTO POSTO SUL"));
    EXPECT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
}

// A code that is no number (a letter, a letter after the digits, nothing)
// typed and its coupons asked for: the search says in words that the code
// is a number, and the screen stays as the typing left it.
TEST_F(FaturamentoSeletivoTest, CodigoQueNaoENumeroNaBusca)
{
    const struct Caso {
        const char* digitado;
        const char* nome;  // of the person the leading digits name
    } casos[] = {{"A", ""}, {"7A", "TRANSPORTES LIMA"}, {"", ""}};
    pendente(1, "60");
    const Mensagem aviso = erro(QString::fromUtf8("O código do cliente deve ser um número: digite apenas algarismos."));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        ASSERT_TRUE(abrir());
        const size_t antes = caixas.mostradas().size();
        caixas.esperar(aviso, vbOK);
        listar(c.digitado);
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(caixas.mostradas().size(), antes + 1);
        EXPECT_FALSE(logDoDia().contains(QString::fromUtf8("Tipos incompatíveis")));
        EXPECT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
        EXPECT_EQ(naTela("Cd_Pessoa"), QLatin1String(c.digitado));
        EXPECT_EQ(naTela("Nm_Pessoa"), QString::fromUtf8(c.nome));
        EXPECT_EQ(lista(0).ListCount(), 0);
        EXPECT_FALSE(ativo("cmdFaturar"));
        EXPECT_TRUE(ativo("cmdBuscarDadosPersistidos"));
        EXPECT_EQ(pagina(), 0);
        tela->window()->findChild<QMdiArea*>()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(contar(QStringLiteral("ContaAReceber")), 0);
    EXPECT_EQ(doCupom(1), 0);
}

// Billing with no row chosen is refused and changes nothing; No at the
// question leaves the billing and the list usable, not the listing.
TEST_F(FaturamentoSeletivoTest, NadaEscolhidoENaoNaPergunta)
{
    pendente(1, "60");
    ASSERT_TRUE(abrir());
    listar("7");
    caixas.esperar({QString::fromUtf8("Não foi selecionado cupom fiscal para faturamento."),
                    QString::fromUtf8("Não foi selecionado faturamento"), vbOKOnly, vbExclamation},
                   vbOK);
    atalho(Qt::Key_F);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_TRUE(ativo("cmdFaturar"));
    EXPECT_TRUE(ativo("cmdBuscarDadosPersistidos"));
    EXPECT_EQ(contar(QStringLiteral("ContaAReceber")), 0);

    escolherAsPrimeiras(1);
    faturar(vbNo);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_TRUE(ativo("cmdFaturar"));
    EXPECT_TRUE(ativo("Lista0"));
    EXPECT_FALSE(ativo("cmdBuscarDadosPersistidos"));
    EXPECT_FALSE(ativo("cmdProximo0"));
    EXPECT_EQ(contar(QStringLiteral("ContaAReceber")), 0);
    EXPECT_EQ(doCupom(1), 0);
}

// Three of four coupons billed into one receivable that is the whole
// range; page 1 the chosen rows, page 2 the receivable unselected, page 3
// no invoice; one screen bills once; "Fim" asks before closing.
TEST_F(FaturamentoSeletivoTest, FaturamentoDeTresCupons)
{
    for (const auto& [numero, total] : {std::pair{1, "60"}, std::pair{2, "40.5"}, std::pair{3, "7"}, std::pair{4, "9"}})
        pendente(numero, total);
    ASSERT_TRUE(abrir());
    listar("7");
    escolherAsPrimeiras(3);
    EXPECT_EQ(naTela("Vl_TotalSelecionado"), QStringLiteral("107,50"));
    faturar(vbYes);
    EXPECT_EQ(caixas.pendentes(), 0u);
    const int32_t conta = ultimaConta();
    ASSERT_GT(conta, 0);
    EXPECT_EQ(contar(QStringLiteral("ContaAReceber")), 1);
    for (int32_t numero : {1, 2, 3})
        EXPECT_EQ(doCupom(numero), conta) << numero;
    EXPECT_EQ(doCupom(4), 0);
    EXPECT_EQ(tela->Cd_ContaAReceberInicial(), conta);
    EXPECT_EQ(tela->Cd_ContaAReceberFinal(), conta);
    for (const char* parado : {"cmdFaturar", "cmdBuscarDadosPersistidos", "Lista0"})
        EXPECT_FALSE(ativo(parado)) << parado;
    ASSERT_EQ(foco(), QStringLiteral("cmdProximo0"));

    teclar(Qt::Key_Return);
    EXPECT_EQ(pagina(), 1);
    EXPECT_EQ(linhas(1), linhas(0).mid(0, 3));
    EXPECT_EQ(selecionadas(1), QList<bool>({true, true, true}));
    EXPECT_EQ(tela->controle<QLabel>("LblList1")->text(), Cabecalho);

    atalho(Qt::Key_X);
    EXPECT_EQ(pagina(), 2);
    EXPECT_EQ(tela->controle<QLabel>("LblList2")->text(),
              QString::fromUtf8(" NOME DO CLIENTE                            CONTA Nº        VALOR"));
    EXPECT_EQ(linhas(2), QStringList{QStringLiteral("TRANSPORTES LIMA                         - %1 -       107,50 - CARTEIRA")
                                         .arg(QStringLiteral("000.%1").arg(conta, 3, 10, QLatin1Char('0')))});
    EXPECT_EQ(selecionadas(2), QList<bool>({false}));
    EXPECT_EQ(foco(), QStringLiteral("Lista2"));

    atalho(Qt::Key_X);
    EXPECT_EQ(pagina(), 3);
    EXPECT_EQ(lista(3).ListCount(), 0);
    const QPointer<BillingWizard> aberta(tela);
    caixas.esperar(pergunta("Tem certeza que deseja concluir esse faturamento?", "Concluir fechamento?"), vbNo);
    atalho(Qt::Key_I);
    EXPECT_FALSE(aberta.isNull());
    caixas.esperar(pergunta("Tem certeza que deseja concluir esse faturamento?", "Concluir fechamento?"), vbYes);
    atalho(Qt::Key_I);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(aberta.isNull() || !aberta->isVisible());
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// "Grupo NBM" left open under each billing wizard by a user who may only
// query it: a coupon of customer 7 billed ("&Faturar", "Sim"), "Pró&ximo >"
// to the last page and "F&im" answered "Sim", the wizard closes and the
// user is back on it with the query alone.
TEST_F(FaturamentoSeletivoTest, FimDeixaATelaDeBaixoComSeusDireitos)
{
    struct Caso {
        const char* nome;
        std::function<BillingWizard*()> criar;
        std::function<void()> buscar;
    };
    const Caso casos[] = {
        {"seletivo", [] { return new FaturamentoSeletivo; }, [this] { listar("7"); }},
        {"automatico", [] { return new FaturamentoAutomatico; },
         [] {
             ASSERT_EQ(foco(), QStringLiteral("Dt_Faturamento"));
             teclar(Qt::Key_Return);
             teclar(Qt::Key_Space);
             QCoreApplication::processEvents();
         }},
    };
    int32_t cupom = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        pendente(++cupom, "60");
        GrupoNBMSoParaConsulta grupo(*janela, ModuleVarnelo::ObBOUsuario().ObVO());
        ASSERT_TRUE(FaturamentoNaTela::abrir(caso.criar()));
        caso.buscar();
        escolherAsPrimeiras(1);
        faturar(vbYes);
        ASSERT_EQ(doCupom(cupom), ultimaConta());
        for (int i = 0; i < 3; ++i)
            atalho(Qt::Key_X);
        ASSERT_EQ(pagina(), 3);
        const QPointer<BillingWizard> aberta(tela);
        caixas.esperar(pergunta("Tem certeza que deseja concluir esse faturamento?", "Concluir fechamento?"), vbYes);
        ASSERT_TRUE(janela->ativar());
        atalho(Qt::Key_I);
        ASSERT_TRUE(aberta.isNull() || !aberta->isVisible());
        grupo.conferirAoVoltar([this] { return contar(QStringLiteral("GrupoNBM")); });
        janela->menu("mnuEdicaoFecharFormulario");
        QCoreApplication::processEvents();
    }
}

// The customer's statement as the customer screen prints it, its texts
// after the last column caption joined by "|".
QString extrato(bool pendentes)
{
    teste::VisualizadorQueGuarda visualizador;
    BOCliente cliente;
    cliente.ObVO().setCd_Cliente(7);
    cliente.ObVO().Nm_Pessoa = QStringLiteral("TRANSPORTES LIMA");
    RLCliente relatorio;
    relatorio.setObBOSistema(ModuleVarnelo::ObBOSistema());
    if (pendentes)
        relatorio.RelatorioContaAReceberPendente(cliente, Data::civil(QDate(2024, 3, 5)));
    else
        relatorio.RelatorioContaAReceberLiquidada(cliente);
    if (visualizador.documentos.size() != 1)
        return {};
    QStringList textos = visualizador.documentos.back()->paginas.at(0).textos();
    return textos.mid(textos.indexOf(QStringLiteral("C/JUROS")) + 1).join(QLatin1Char('|'));
}

// On a database as a new station's, whose one portfolio the customer holds,
// the receivable the billing writes is in his pending statement under the
// billing's type and that portfolio, and once a receipt settles it, in his
// settled one.
TEST_F(FaturamentoSeletivoTest, ContaFaturadaNosExtratosDoCliente)
{
    executar(QStringLiteral("UPDATE Cliente SET Cd_CarCob = 1 WHERE Cd_Cliente = 7"));
    pendente(1, "125");
    ASSERT_TRUE(abrir());
    listar("7");
    escolherAsPrimeiras(1);
    faturar(vbYes);
    const int32_t conta = ultimaConta();
    ASSERT_GT(conta, 0);
    const QString numero = QStringLiteral("|%1|").arg(conta);

    const QString pendente = extrato(true);
    EXPECT_TRUE(pendente.startsWith(QStringLiteral("FATURA|"))) << pendente.toStdString();
    EXPECT_TRUE(pendente.contains(numero)) << pendente.toStdString();
    EXPECT_TRUE(pendente.contains(QStringLiteral("|CARTEIRA|"))) << pendente.toStdString();
    EXPECT_TRUE(pendente.contains(QStringLiteral("TOTAL GERAL|125,00|0,00|125,00|"))) << pendente.toStdString();
    EXPECT_TRUE(extrato(false).startsWith(QStringLiteral("TOTAL GERAL|0,00|")));

    executar(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Tp_DocDebito, No_DocDebito, "
                            "Vl_Amortizacao, Vl_Recebimento) VALUES (1, 1, 10, %1, 125, 125)")
                 .arg(conta));
    BOSistema& sistema = ModuleVarnelo::ObBOSistema();
    sistema.AbrirConexao(QStringLiteral("Teste"));
    BOContaAReceber recebida;
    recebida.setObBOSistema(&sistema);
    recebida.ObVO().Cd_PessoaUsuaria = 1;
    recebida.ObVO().Cd_ContaAReceber = conta;
    recebida.Consultar();
    recebida.Alterar();
    sistema.FecharConexao(QStringLiteral("Teste"));
    ASSERT_EQ(ler(QStringLiteral("SELECT Vl_Saldo AS v FROM ContaAReceber WHERE Cd_ContaAReceber = %1").arg(conta))
                  .paraDouble(),
              0.0);

    const QString liquidada = extrato(false);
    EXPECT_TRUE(liquidada.startsWith(QStringLiteral("FATURA|"))) << liquidada.toStdString();
    EXPECT_TRUE(liquidada.contains(numero)) << liquidada.toStdString();
    EXPECT_TRUE(liquidada.contains(QStringLiteral("|CARTEIRA|"))) << liquidada.toStdString();
    EXPECT_TRUE(liquidada.contains(QStringLiteral("TOTAL GERAL|125,00|125,00|0,00"))) << liquidada.toStdString();
    EXPECT_TRUE(extrato(true).startsWith(QStringLiteral("TOTAL GERAL|0,00|")));
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// A coupon moved to another customer after the listing: the process's
// refusal reported, nothing billed, page 0 usable again.
TEST_F(FaturamentoSeletivoTest, RecusaDoProcessoDeixaAPaginaUsavel)
{
    pendente(1, "60");
    pendente(2, "40");
    ASSERT_TRUE(abrir());
    listar("7");
    escolherAsPrimeiras(2);
    executar(QStringLiteral("UPDATE CupomFiscal SET Cd_Cliente = 8 WHERE No_CupomFiscal = 2"));
    faturar(vbYes, {{erro(QString::fromUtf8("Existe cupom fiscal selecionado que não pertence ao cliente do "
                                            "faturamento")),
                      vbOK}});
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(contar(QStringLiteral("ContaAReceber")), 0);
    EXPECT_EQ(doCupom(1), 0);
    for (const char* usavel : {"cmdFaturar", "cmdBuscarDadosPersistidos", "Lista0"})
        EXPECT_TRUE(ativo(usavel)) << usavel;
    EXPECT_FALSE(ativo("cmdProximo0"));
    EXPECT_EQ(tela->Cd_ContaAReceberInicial(), 0);
}

// A customer selling through commitments: the question after the run, Yes
// concluding his pending commitments.
TEST_F(FaturamentoSeletivoTest, EmpenhosConcluidosAposFaturar)
{
    executar(QStringLiteral("UPDATE Cliente SET No_RestricaoDeVenda = 3 WHERE Cd_Cliente = 7"));
    executar(QStringLiteral("INSERT INTO Empenho (Cd_PessoaUsuaria, Cd_Cliente, Id_Empenho, Dt_Emissao, Vl_Total, "
                            "No_Situacao) VALUES (1, 7, 'E1', %1, 6, 1)")
                 .arg(DialetoSql::date(Data::civil(QDate(2024, 2, 20)))));
    pendente(1, "60");
    ASSERT_TRUE(abrir());
    listar("7");
    escolherAsPrimeiras(1);
    faturar(vbYes, {{pergunta("Você acabou de faturar as vendas de um cliente com permissão de venda através de "
                              "empenho, gostaria de alterar a situação dos empenhos pendentes deste cliente para "
                              "'CONCLUÍDO'?",
                              "Confirma conclusão dos empenhos deste cliente?"),
                     vbYes}});
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_NE(ler(QStringLiteral("SELECT No_Situacao AS v FROM Empenho WHERE Id_Empenho = 'E1'")).paraLong(), 1);
    EXPECT_GT(doCupom(1), 0);
}

// The report of the run's range in the viewer; with a slip printer the
// slip of the chosen receivable, whose code passes the line's six digits,
// and the warning with none chosen.
TEST_F(FaturamentoSeletivoTest, RelatorioEBoletaDoFaturamento)
{
    executar(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('Cd_ContaAReceber', "
                            "1234567)"));
    RLBoleta::instalar([] { return std::make_unique<BoletaQueGuarda>(); });
    teste::VisualizadorQueGuarda visualizador;
    pendente(1, "60");
    ASSERT_TRUE(abrir());
    listar("7");
    escolherAsPrimeiras(1);
    faturar(vbYes);
    ASSERT_EQ(tela->Cd_ContaAReceberFinal(), 1234567);
    teclar(Qt::Key_Return);
    ASSERT_EQ(pagina(), 1);
    atalho(Qt::Key_S);
    ASSERT_EQ(visualizador.documentos.size(), 1u);
    EXPECT_TRUE(visualizador.documentos.back()->paginas.at(0).textos().join(QLatin1Char('|')).contains(
        QString::fromUtf8("FATURAMENTO")));

    atalho(Qt::Key_X);
    ASSERT_EQ(pagina(), 2);
    ASSERT_EQ(lista(2).ListCount(), 1);
    EXPECT_TRUE(lista(2).List(0).contains(QStringLiteral(" - 1.234.567 - ")));
    EXPECT_TRUE(ativo("cmdEmitirBoleta"));
    caixas.esperar({QString::fromUtf8("Não foi selecionado faturamento para emissão de boleta."),
                    QString::fromUtf8("Não foi selecionado faturamento"), vbOKOnly, vbExclamation},
                   vbOK);
    atalho(Qt::Key_T);
    EXPECT_TRUE(BoletaQueGuarda::impressas.empty());
    ASSERT_EQ(foco(), QStringLiteral("Lista2"));
    teclar(Qt::Key_Space);
    atalho(Qt::Key_T);
    EXPECT_EQ(BoletaQueGuarda::impressas, std::vector<int32_t>{1234567});
    EXPECT_TRUE(ativo("cmdEmitirBoleta"));
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// With the program's printers the slip of the chosen receivable comes out
// on the slip printer, here the PDF queue, on its bank's form.
TEST_F(FaturamentoSeletivoTest, BoletaNaFilaDoPrograma)
{
    const teste::FilaEmPdf fila;
    ASSERT_NO_FATAL_FAILURE(escolherBoletaDoFaturado(teste::FilaEmPdf::Nome));
    atalho(Qt::Key_T);
    EXPECT_EQ(caixas.pendentes(), 0u);
    const QStringList impressas = fila.textos();
    ASSERT_EQ(impressas.size(), 1);
    for (const char* texto : {"TRANSPORTES LIMA", "1.234.567"})
        EXPECT_TRUE(impressas.front().contains(QLatin1String(texto))) << texto << impressas.front().toStdString();
    EXPECT_TRUE(ativo("cmdEmitirBoleta"));
}

// A machine with no printer and none named for the slip: "Emitir Boleta"
// asks for the slip's file in the save dialog, in Portuguese. Escape drops
// the slip, no file and no box. A folder that cannot be written is told,
// naming the file, and nothing is written; the retry, named where it can be
// written, leaves the slip's PDF, its words the slip's.
TEST_F(FaturamentoSeletivoTest, BoletaSemImpressoraNoArquivoQueSeNomeia)
{
    teste::MaquinaSemImpressora maquina(modais);
    ASSERT_NO_FATAL_FAILURE(escolherBoletaDoFaturado(QString()));
    const QTemporaryDir pasta;
    const QString negado = pasta.filePath(QStringLiteral("sem-pasta/boleta.pdf"));
    const QString gravado = pasta.filePath(QStringLiteral("boleta.pdf"));
    // "Emi&tir Boleta" pressed and its dialog answered; the dialog gone, the
    // window system gives the activation back to the wizard's window.
    const auto emitir = [&] {
        atalho(Qt::Key_T);
        QApplication::setActiveWindow(tela->window());
    };

    maquina.nomear(QString());
    emitir();
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_TRUE(QDir(pasta.path()).isEmpty());

    maquina.nomear(negado);
    caixas.esperar({QStringLiteral("Não foi possível gravar o arquivo %1: nada foi gravado.").arg(negado),
                    QStringLiteral("Vexo - Retaguarda"), vbOKOnly, vbCritical},
                   vbOK);
    emitir();
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_TRUE(QDir(pasta.path()).isEmpty());
    EXPECT_TRUE(ativo("cmdEmitirBoleta"));

    maquina.nomear(pasta.filePath(QStringLiteral("boleta")));
    emitir();
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{QStringLiteral("boleta.pdf")});
    const QString texto = teste::textoDoPdf(gravado, teste::prazo::Arquivo);
    for (const char* palavra : {"TRANSPORTES LIMA", "1.234.567", "60,00"})
        EXPECT_TRUE(texto.contains(QLatin1String(palavra))) << palavra << texto.toStdString();
    EXPECT_TRUE(ativo("cmdEmitirBoleta"));
}

}  // namespace

namespace {

// Yes to every question; the other boxes noted, their text being the
// engine's own.
struct CaixaQueConfirma : CaixaMensagem {
    CaixaQueConfirma() : anterior(instalar(this)) {}
    ~CaixaQueConfirma() override { instalar(anterior); }
    RespostaMsgBox exibir(const QString& texto, const QString&, BotoesMsgBox botoes, IconeMsgBox icone,
                          BotaoPadraoMsgBox) override
    {
        if (botoes == vbYesNo)
            return vbYes;
        avisos << QStringLiteral("%1|%2").arg(int(icone)).arg(texto);
        return vbOK;
    }
    QStringList avisos;
    CaixaMensagem* anterior;
};

// A customer invoiced at billing whose invoice the database refuses: the
// error reported, and the run's one transaction rolled back with it, so no
// receivable, every coupon pending and no invoice number taken.
TEST_F(FaturamentoSeletivoTest, FalhaNaNotaDesfazOFaturamento)
{
    executar(QStringLiteral("UPDATE Cliente SET No_TipoEnvioNF = 12 WHERE Cd_Cliente = 7"));
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Fl_ImpNfFechamento = 1"));
    executar(QStringLiteral("INSERT INTO TipoNF (Cd_TipoNF, Ds_TipoNF, Tp_Numeracao, Tp_Emissao) VALUES (1, 'NF 1', 2, 2)"));
    empresaLida();
    teste::criarRecusa(banco, [this](const QString& sql) { executar(sql); },
                       QStringLiteral("BEFORE INSERT ON NotaSaida"));
    const Variant numeroAntes = ler(QStringLiteral("SELECT No_Sequencial AS v FROM SequenciadorGeral WHERE Nm_Atributo = 'No_Nota'"));
    pendente(1, "60");
    pendente(2, "40");
    ASSERT_TRUE(abrir());
    listar("7");
    escolherAsPrimeiras(2);
    {
        CaixaQueConfirma respostas;
        atalho(Qt::Key_F);
        ASSERT_EQ(respostas.avisos.size(), 1);
        EXPECT_TRUE(respostas.avisos[0].startsWith(QStringLiteral("%1|").arg(int(vbCritical))));
        EXPECT_TRUE(respostas.avisos[0].contains(QStringLiteral("recusado"))) << respostas.avisos[0].toStdString();
    }    EXPECT_EQ(contar(QStringLiteral("ContaAReceber")), 0);
    EXPECT_EQ(doCupom(1), 0);
    EXPECT_EQ(doCupom(2), 0);
    EXPECT_EQ(contar(QStringLiteral("NotaSaida")), 0);
    EXPECT_EQ(ler(QStringLiteral("SELECT No_Sequencial AS v FROM SequenciadorGeral WHERE Nm_Atributo = 'No_Nota'")).paraString(),
              numeroAntes.paraString());
    EXPECT_FALSE(ModuleVarnelo::ObBOSistema().ObVO().ConnectionDb().emTransacao());
    for (const char* usavel : {"cmdFaturar", "cmdBuscarDadosPersistidos", "Lista0"})
        EXPECT_TRUE(ativo(usavel)) << usavel;
}

}  // namespace

namespace {

// The run of five coupons killed inside the process's transaction, its
// receivable inserted and two coupons marked: no receivable, every coupon
// pending, no invoice number taken.
TEST_F(FaturamentoSeletivoTest, MortoNasMarcasNaoDeixaNada)
{
    for (int32_t numero = 1; numero <= 5; ++numero)
        pendente(numero, "10");
    const QString passo = QStringLiteral("faturamento-seletivo-morto");
    if (teste::PassoMorto::ehOPasso(passo)) {
        noBancoDoPai();
        ASSERT_TRUE(abrir());
        listar("7");
        escolherAsPrimeiras(5);
        faturar(vbYes);
        FAIL() << "the step went past its point";
    }
    const Variant nota = ler(QStringLiteral("SELECT No_Sequencial AS v FROM SequenciadorGeral WHERE Nm_Atributo = 'No_Nota'"));
    ASSERT_TRUE(matar(passo, BPFaturamento::pontoDoisCuponsMarcados));
    EXPECT_EQ(contar(QStringLiteral("ContaAReceber")), 0);
    EXPECT_EQ(contar(QStringLiteral("CupomFiscal"), QStringLiteral("FL_Fechada = 'N' AND Cd_ContaAReceber IS NULL")), 5);
    EXPECT_EQ(ler(QStringLiteral("SELECT No_Sequencial AS v FROM SequenciadorGeral WHERE Nm_Atributo = 'No_Nota'")).paraString(),
              nota.paraString());
}

}  // namespace

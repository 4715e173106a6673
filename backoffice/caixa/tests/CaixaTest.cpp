#include "TelaDeCaixaNoBanco.h"

#include "Retrato.h"
#include "TextosCortados.h"

#include "BOCaixa.h"
#include "BuscaGenerica.h"
#include "Caixa.h"
#include "ComboBox.h"
#include "DTPicker.h"
#include "ErroLancado.h"
#include "FlexGrid.h"
#include "PopUpRelatorios.h"
#include "TextBox.h"
#include "Twips.h"
#include "VOCaixa.h"

#include <QAction>
#include <iostream>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

const QString Abrir = QStringLiteral("mnuEdicaoAlterar");

class CaixaTest : public TelaDeCaixaNoBanco {
protected:
    void SetUp() override
    {
        TelaDeCaixaNoBanco::SetUp();
        if (IsSkipped())
            return;
        empresaLida();
    }

    // A new screen as the active sub-window; false when it refused to load.
    bool abrir()
    {
        tela = new Caixa;
        if (janela->abrir(tela))
            return true;
        tela = nullptr;
        return false;
    }
    void menu(const char* item) { janela->menu(item); }
    int32_t andamento() const { return tela->ObcihGerenciamentoFormulario()->No_Andamento(); }
    QString texto(const char* campo) const { return tela->controle<QLineEdit>(campo)->text(); }
    ComboBox& situacao() const { return *tela->controle<ComboBox>("Cd_Situacao"); }
    QTabWidget& guias() const { return *tela->findChild<QTabWidget*>(QStringLiteral("SSTab1")); }

    // The key of cashier 12's shift of today typed, and searched with Space on the button.
    static void chave(const char* sequencia = "1")
    {
        chaveDigitada(sequencia);
        teclar(Qt::Key_Space);
    }
    // The key typed up to the search button.
    static void chaveDigitada(const char* sequencia = "1")
    {
        ASSERT_EQ(foco(), QStringLiteral("Cd_Funcionario"));
        digitar(QStringLiteral("12"));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("Dt_Abertura"));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("No_Sequencial"));
        digitar(QLatin1String(sequencia));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
    }
    // The shift read in the state the menu item starts.
    void consultar(const char* item = "mnuEdicaoAlterar", const char* sequencia = "1")
    {
        menu(item);
        chave(sequencia);
    }
    // The situation list reached by Tab from the search button, its entry
    // picked by its first letter.
    void escolherSituacao(const char* entrada)
    {
        irParaSituacao();
        digitar(QString(QLatin1Char(entrada[0])));
    }
    static void irParaSituacao()
    {
        for (int i = 0; i < 5 && foco() != QStringLiteral("Cd_Situacao"); ++i)
            teclar(Qt::Key_Tab);
        ASSERT_EQ(foco(), QStringLiteral("Cd_Situacao"));
        // A letter struck soon after the last one would extend its search.
        QTest::qWait(QApplication::keyboardInputInterval() + 20);
    }

    // A statement of another computer, on a system object of its own.
    void naOutraConexao(const QString& sql)
    {
        BOSistema outra;
        banco.apontar(outra.ObVO());
        outra.AbrirConexao(QStringLiteral("Outra"));
        outra.ObVO().ConnectionDb().Execute(sql);
        outra.FecharConexao(QStringLiteral("Outra"));
    }

    Caixa* tela = nullptr;
};

// Only a flag of 1 grants; a user with none of the four sees the refusal
// and no screen.
TEST_F(CaixaTest, DireitosDaTela)
{
    struct Caso {
        int32_t I, A, C, E;
        bool abre;
    };
    const Caso casos[] = {{0, 0, 1, 0, true}, {1, 0, 0, 0, true}, {0, 1, 0, 0, true}, {0, 0, 0, 1, true},
                          {0, 0, 0, 0, false}, {2, 2, 2, 2, false}, {2, 0, 1, 2, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.I << c.A << c.C << c.E);
        direitos({"FlMFecCai_I"}, c.I);
        direitos({"FlMFecCai_A"}, c.A);
        direitos({"FlMFecCai_C"}, c.C);
        direitos({"FlMFecCai_E"}, c.E);
        if (!c.abre)
            caixas.esperar(erro(QStringLiteral("Acesso negado")), vbOK);
        ASSERT_EQ(abrir(), c.abre);
        if (!tela)
            continue;
        const cihGerenciamentoFormulario& estado = *tela->ObcihGerenciamentoFormulario();
        EXPECT_EQ(estado.Ic_PermitirInclusao, c.I == 1);
        EXPECT_EQ(estado.Ic_PermitirAlteracao, c.A == 1);
        EXPECT_EQ(estado.Ic_PermitirConsulta, c.C == 1);
        EXPECT_EQ(estado.Ic_PermitirExclusao, c.E == 1);
        EXPECT_TRUE(estado.Ic_PermitirImpressao);
        tela->close();
        QCoreApplication::processEvents();
    }
}

TEST_F(CaixaTest, TelaNovaAbertaDeHojeSemTotais)
{
    direitos({"FlMFecCai_C"});
    PopUpRelatorios::instancia().item(QStringLiteral("mnuCaixaEncerrantes"))->setVisible(true);
    ASSERT_TRUE(abrir());
    EXPECT_EQ(situacao().currentText(), QStringLiteral("ABERTO"));
    EXPECT_EQ(tela->controle<DTPicker>("Dt_Abertura")->Value(), hoje);
    EXPECT_FALSE(guias().isVisible());
    auto* aviso = tela->controle<QLabel>("lblMensagem");
    EXPECT_TRUE(aviso->isVisible());
    EXPECT_EQ(aviso->text(), QStringLiteral("É necessário fechar o caixa para visualizar os valores"));
    EXPECT_FALSE(PopUpRelatorios::instancia().item(QStringLiteral("mnuCaixaEncerrantes"))->isVisible());
    const ComboBox& grupos = *tela->controle<ComboBox>("Cd_TipoCaixa");
    EXPECT_EQ(grupos.ListCount(), 2);
    EXPECT_EQ(grupos.Text(), QStringLiteral("SELECIONE ->"));
}

// "?" while querying lists the company's shifts; the chosen row fills the
// key and loads it, a search closed without a choice loads nothing.
TEST_F(CaixaTest, InterrogacaoBuscaOsTurnos)
{
    direitos({"FlMFecCai_C"});
    caixa(9, 2, Data::civil(QDate(2024, 5, 3)), 2);
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoConsultar");
    ASSERT_EQ(foco(), QStringLiteral("Cd_Funcionario"));
    const QString legenda = escolherNaBusca(6, QStringLiteral("9"));
    EXPECT_EQ(legenda, QStringLiteral("Busca por Caixa"));
    EXPECT_EQ(texto("Cd_Funcionario"), QStringLiteral("12"));
    EXPECT_EQ(texto("Nm_Funcionario"), QStringLiteral("MARIA"));
    EXPECT_EQ(texto("No_Sequencial"), QStringLiteral("2"));
    EXPECT_EQ(tela->controle<DTPicker>("Dt_Abertura")->Value(), Data::civil(QDate(2024, 5, 3)));
    EXPECT_EQ(texto("Cd_Caixa"), QStringLiteral("9"));
    EXPECT_EQ(tela->ObBOCaixa().ObVO().Cd_Caixa, 9);
    EXPECT_EQ(situacao().currentText(), QStringLiteral("FECHADO"));

    menu("mnuEdicaoCancelar");
    menu("mnuEdicaoConsultar");
    ASSERT_EQ(foco(), QStringLiteral("Cd_Funcionario"));
    fecharABusca();
    EXPECT_EQ(texto("Cd_Funcionario"), QString());
    EXPECT_EQ(texto("Cd_Caixa"), QString());
    EXPECT_EQ(andamento(), 3);
}

// An unknown cashier leaves the name empty, without a word.
TEST_F(CaixaTest, FuncionarioDesconhecidoDeixaONomeVazio)
{
    direitos({"FlMFecCai_C"});
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoConsultar");
    digitar(QStringLiteral("12"));
    EXPECT_EQ(texto("Nm_Funcionario"), QStringLiteral("MARIA"));
    digitar(QStringLiteral("3"));
    EXPECT_EQ(texto("Nm_Funcionario"), QString());
}

// Leaving "ABERTO" while altering stores the shift at once, recomputed, with
// what another station committed before; the tabs come into view.
TEST_F(CaixaTest, FecharGravaNaHoraRecalculado)
{
    direitos({"FlMFecCai_A"});
    cupom(7, 21, "50");
    recebimento(1, "50", 7);
    ASSERT_TRUE(abrir());
    consultar();
    ASSERT_EQ(texto("Cd_Caixa"), QStringLiteral("4"));
    naOutraConexao(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                  "Dt_Emissao, Dt_Movimento, Hr_Emissao, Cd_Caixa, Tp_Venda, Vl_TotalLiquido, "
                                  "Ic_CupomConcluido, Ic_Excluido) VALUES (1, 1, 8, %1, %1, '11:00:00', 4, 11, 30, "
                                  "1, 0)")
                       .arg(DialetoSql::date(hoje)));
    escolherSituacao("FECHADO");
    EXPECT_EQ(doCaixa("Cd_Situacao").paraLong(), 2);
    EXPECT_EQ(doCaixa("Vl_Recebimentos").paraCurrency(), Currency::deInteiro(50));
    EXPECT_EQ(doCaixa("Vl_VendaCredito").paraCurrency(), Currency::deInteiro(30));
    EXPECT_EQ(situacao().currentText(), QStringLiteral("FECHADO"));
    EXPECT_TRUE(guias().isVisible());
    EXPECT_EQ(texto("Vl_VendaCredito"), QStringLiteral("30,00"));
    for (const char* b : {"cmdAjustarTipoDeRecebimento", "cmdAjustarVendasACredito", "cmdAjustarOutrosCreditos",
                          "cmdAjustarOutrosDebitos"})
        EXPECT_TRUE(tela->controle<QPushButton>(b)->isEnabled()) << b;
    EXPECT_FALSE(ModuleVarnelo::ObBOSistema().ObVO().ConnectionDb().State()) << "the handler's bracket is closed";
}

struct Recusa {
    const char* nome;
    std::function<void()> preparar;
    const char* escolha;
    QString mensagem;  // empty: nothing shown, nothing stored
};

// Every refused immediate save is rolled back and shows the stored "ABERTO"
// again; a closed day stores nothing and says nothing.
TEST_F(CaixaTest, SaidaDoAbertoRecusada)
{
    const std::vector<Recusa> casos{
        {"cupom a crédito em aberto",
         [this] {
             cupom(1234, 11, "25", false);
             item(1234, 1, "5", "5");
         },
         "FECHADO",
         QStringLiteral("Erro:\r01) Não é permitido fechar um caixa que tenha cupom fiscal em aberto, cupom: 001.234, "
                        "ECF: 1.")},
        {"cupom em aberto ao conferir",
         [this] {
             direitos({"FlmCaixaConferencia_U"});
             cupom(1234, 11, "25", false);
         },
         "CONFERIDO",
         QStringLiteral("Erro:\r01) Não é permitido fechar um caixa que tenha cupom fiscal em aberto, cupom: 001.234, "
                        "ECF: 1.")},
        {"abastecimentos pendentes", [this] { abastecimentoPendente(1, "0.11"); }, "FECHADO",
         QStringLiteral("Erro:\r01) Não é permitido fechar um caixa que tenha abastecimentos pendentes, valor "
                        "pendente: 0,11.")},
        {"dia fechado", [this] { fecharDia(hoje); }, "FECHADO", {}},
    };
    direitos({"FlMFecCai_A"});
    for (const Recusa& c : casos) {
        SCOPED_TRACE(c.nome);
        c.preparar();
        empresaLida();
        ASSERT_TRUE(abrir());
        consultar();
        if (!c.mensagem.isEmpty())
            caixas.esperar(erro(c.mensagem), vbOK);
        escolherSituacao(c.escolha);
        EXPECT_EQ(doCaixa("Cd_Situacao").paraLong(), 1);
        EXPECT_EQ(situacao().currentText(), QStringLiteral("ABERTO"));
        EXPECT_FALSE(guias().isVisible());
        EXPECT_EQ(foco(), QStringLiteral("Cd_Situacao"));
        EXPECT_FALSE(ModuleVarnelo::ObBOSistema().ObVO().ConnectionDb().State());
        tela->close();
        QCoreApplication::processEvents();
        for (const char* t : {"ItemCupomFiscal", "CupomFiscal", "Abastecimento"})
            executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        fecharDia(Data::civil(QDate(2024, 3, 1)));
    }
}

// A shift another office changed after the search is not written over when
// it leaves "ABERTO": the save is refused and rolled back, the stored shift
// shown again; left again, the shift is stored with the other's change. The
// cashier's shift of the same number of an earlier day, stored first, is
// not the one compared.
TEST_F(CaixaTest, SaidaDoAbertoSobreMudancaDeOutroComputadorRecusada)
{
    executar(QStringLiteral("DELETE FROM Caixa WHERE Cd_Caixa = %1").arg(turno));
    caixa(3, 1, hoje.addDays(-1));
    caixa(turno, 1, hoje);
    direitos({"FlMFecCai_A"});
    cupom(8, 11, "30");
    ASSERT_TRUE(abrir());
    consultar();
    naOutraConexao(QStringLiteral("UPDATE Caixa SET Vl_SobraSangria = 7 WHERE Cd_Caixa = 4"));
    caixas.esperar(alteradoEmOutroComputador(), vbOK);
    escolherSituacao("FECHADO");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(doCaixa("Cd_Situacao").paraLong(), 1);
    EXPECT_TRUE(doCaixa("Vl_VendaCredito").ehNull()) << "nothing of the save stored";
    EXPECT_EQ(doCaixa("Vl_SobraSangria").paraCurrency(), Currency::deInteiro(7));
    EXPECT_EQ(situacao().currentText(), QStringLiteral("ABERTO"));
    EXPECT_FALSE(ModuleVarnelo::ObBOSistema().ObVO().ConnectionDb().State());

    escolherSituacao("FECHADO");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(doCaixa("Cd_Situacao").paraLong(), 2);
    EXPECT_EQ(doCaixa("Vl_VendaCredito").paraCurrency(), Currency::deInteiro(30));
    EXPECT_EQ(doCaixa("Vl_SobraSangria").paraCurrency(), Currency::deInteiro(7));
}

// A day closed at another computer after the screen read the company is
// seen when the shift leaves "ABERTO": nothing is stored, nothing is said.
TEST_F(CaixaTest, DiaFechadoEmOutroComputadorDepoisDaCarga)
{
    direitos({"FlMFecCai_A"});
    ASSERT_TRUE(abrir());
    consultar();
    naOutraConexao(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1 WHERE Cd_PessoaUsuaria = 1")
                       .arg(DialetoSql::date(hoje)));
    escolherSituacao("FECHADO");
    EXPECT_EQ(doCaixa("Cd_Situacao").paraLong(), 1);
    EXPECT_EQ(situacao().currentText(), QStringLiteral("ABERTO"));
    EXPECT_FALSE(guias().isVisible());
    EXPECT_FALSE(ModuleVarnelo::ObBOSistema().ObVO().ConnectionDb().State());
}

// Once the till concluded the coupon, the shift closes with its item in the totals.
TEST_F(CaixaTest, CupomConcluidoEntraNosTotaisAoFechar)
{
    direitos({"FlMFecCai_A"});
    cupom(1234, 11, "25", false);
    item(1234, 1, "5", "5");
    ASSERT_TRUE(abrir());
    consultar();
    caixas.esperar(erro(QStringLiteral("Erro:\r01) Não é permitido fechar um caixa que tenha cupom fiscal em aberto, "
                                       "cupom: 001.234, ECF: 1.")),
                   vbOK);
    escolherSituacao("FECHADO");
    ASSERT_EQ(doCaixa("Cd_Situacao").paraLong(), 1);
    executar(QStringLiteral("UPDATE CupomFiscal SET Ic_CupomConcluido = 1"));
    escolherSituacao("FECHADO");
    EXPECT_EQ(doCaixa("Cd_Situacao").paraLong(), 2);
    EXPECT_EQ(doCaixa("Vl_TotProdutosVend").paraCurrency(), Currency::deInteiro(25));
    EXPECT_EQ(doCaixa("Vl_VendaCredito").paraCurrency(), Currency::deInteiro(25));
}

// A closed shift the fixture gives an open coupon is refused its conference
// when the alteration is concluded.
TEST_F(CaixaTest, ConferenciaComCupomEmAbertoRecusadaNaConclusao)
{
    direitos({"FlMFecCai_A", "FlmCaixaConferencia_U"});
    executar(QStringLiteral("UPDATE Caixa SET Cd_Situacao = 2 WHERE Cd_Caixa = 4"));
    cupom(1234, 11, "25", false);
    ASSERT_TRUE(abrir());
    consultar();
    escolherSituacao("CONFERIDO");
    EXPECT_EQ(doCaixa("Cd_Situacao").paraLong(), 2) << "no immediate save";
    caixas.esperar(erro(QStringLiteral("Erro:\r01) Não é permitido fechar um caixa que tenha cupom fiscal em aberto, "
                                       "cupom: 001.234, ECF: 1.")),
                   vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(doCaixa("Cd_Situacao").paraLong(), 2);
}

TEST_F(CaixaTest, ConferenciaSemDireito)
{
    direitos({"FlMFecCai_A"});
    executar(QStringLiteral("UPDATE Caixa SET Cd_Situacao = 2 WHERE Cd_Caixa = 4"));
    caixa(5, 2, hoje, 3);
    ASSERT_TRUE(abrir());
    consultar();
    caixas.esperar({QStringLiteral("Você não está autorizado alterar caixa para conferido."),
                    QStringLiteral("Operação não permitida"), vbOKOnly, vbExclamation},
                   vbOK);
    escolherSituacao("CONFERIDO");
    EXPECT_EQ(situacao().currentText(), QStringLiteral("FECHADO"));
    EXPECT_TRUE(situacao().isEnabled());
    EXPECT_EQ(doCaixa("Cd_Situacao").paraLong(), 2);

    menu("mnuEdicaoCancelar");
    consultar("mnuEdicaoAlterar", "2");
    EXPECT_EQ(situacao().currentText(), QStringLiteral("CONFERIDO"));
    EXPECT_FALSE(situacao().isEnabled());
}

// With the right, "FECHADO" to "CONFERIDO" waits for the conclusion, which
// posts the shift's cash when the company asks for it.
TEST_F(CaixaTest, ConferenciaGravadaNaConclusao)
{
    direitos({"FlMFecCai_A", "FlmCaixaConferencia_U"});
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Ic_LancarRecebimentosCaixaDeVendasNoCaixaGeral = 1"));
    executar(QStringLiteral("UPDATE Caixa SET Cd_Situacao = 2 WHERE Cd_Caixa = 4"));
    cupom(7, 21, "50");
    recebimento(1, "50", 7, 5);
    ASSERT_TRUE(abrir());
    consultar();
    escolherSituacao("CONFERIDO");
    EXPECT_EQ(doCaixa("Cd_Situacao").paraLong(), 2);
    EXPECT_EQ(contar(QStringLiteral("LanCaixaGeral")), 0);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(doCaixa("Cd_Situacao").paraLong(), 3);
    EXPECT_EQ(contar(QStringLiteral("LanCaixaGeral"), QStringLiteral("Cd_Caixa = 4")), 1);
    EXPECT_EQ(andamento(), 0);
}

// The difference is credits less debits plus surplus less shortage; a zero
// is emptied for typing and a number shown with two decimals on leaving.
TEST_F(CaixaTest, DiferencaEPreenchimentoDasSangrias)
{
    direitos({"FlMFecCai_A"});
    executar(QStringLiteral("UPDATE Caixa SET Cd_Situacao = 2, Vl_TotCreditos = 1000, Vl_TotDebitos = 1050, "
                            "Vl_FaltaSangria = 0, Vl_SobraSangria = 0.5 WHERE Cd_Caixa = 4"));
    ASSERT_TRUE(abrir());
    consultar();
    EXPECT_EQ(texto("Vl_Diferenca"), QStringLiteral("-49,50"));
    teclar(Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(guias().currentIndex(), 2);
    ASSERT_TRUE(irPara(QStringLiteral("Vl_SobraSangria")));
    EXPECT_EQ(texto("Vl_SobraSangria"), QStringLiteral("0,50")) << "0,50 is kept";
    teclar(Qt::Key_End);
    for (int i = 0; i < 4; ++i)
        teclar(Qt::Key_Backspace);
    digitar(QStringLiteral("10"));
    EXPECT_EQ(texto("Vl_Diferenca"), QStringLiteral("-40,00"));
    teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("Vl_FaltaSangria"));
    EXPECT_EQ(texto("Vl_SobraSangria"), QStringLiteral("10,00"));
    EXPECT_EQ(texto("Vl_FaltaSangria"), QString()) << "0,00 is emptied on entry";
    const Mensagem soNumeros{QStringLiteral("Aqui só é permitido a digitacao de Numeros"), QStringLiteral("Atencao"),
                             vbOKOnly, vbExclamation};
    for (int i = 0; i < 3; ++i)
        caixas.esperar(soNumeros, vbOK);
    digitar(QStringLiteral("abc"));
    EXPECT_EQ(texto("Vl_Diferenca"), QStringLiteral("-40,00"));
    digitar(QStringLiteral("12.5"));
    EXPECT_EQ(texto("Vl_Diferenca"), QStringLiteral("-52,50"));
    teclar(Qt::Key_Escape);
    EXPECT_EQ(texto("Vl_FaltaSangria"), QStringLiteral("12,50"));
    ASSERT_EQ(foco(), QStringLiteral("Vl_SobraSangria"));
    teclar(Qt::Key_End);
    for (int i = 0; i < 5; ++i)
        teclar(Qt::Key_Backspace);
    digitar(QStringLiteral("1234,5"));
    teclar(Qt::Key_Return);
    EXPECT_EQ(texto("Vl_SobraSangria"), QStringLiteral("1.234,50"));
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(doCaixa("Vl_SobraSangria").paraCurrency(), Currency::deUnidades(12345000));
    EXPECT_EQ(doCaixa("Vl_FaltaSangria").paraCurrency(), Currency::deUnidades(125000));
}

// The adjustments only for a closed shift while altering.
TEST_F(CaixaTest, AjustesSoNoFechadoEmAlteracao)
{
    struct Caso {
        int situacao;
        const char* item;
        bool habilitados;
    };
    const Caso casos[] = {{2, "mnuEdicaoAlterar", true}, {2, "mnuEdicaoConsultar", false},
                          {1, "mnuEdicaoAlterar", false}, {3, "mnuEdicaoAlterar", false}};
    direitos({"FlMFecCai_A", "FlMFecCai_C", "FlmCaixaConferencia_U"});
    ASSERT_TRUE(abrir());
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.situacao << c.item);
        executar(QStringLiteral("UPDATE Caixa SET Cd_Situacao = %1 WHERE Cd_Caixa = 4").arg(c.situacao));
        consultar(c.item);
        for (const char* b : {"cmdAjustarTipoDeRecebimento", "cmdAjustarVendasACredito", "cmdAjustarOutrosCreditos",
                              "cmdAjustarOutrosDebitos"})
            EXPECT_EQ(tela->controle<QPushButton>(b)->isEnabled(), c.habilitados) << b;
        menu("mnuEdicaoCancelar");
    }
}

TEST_F(CaixaTest, AbasOcupamATelaMenos600Twips)
{
    direitos({"FlMFecCai_C"});
    ASSERT_TRUE(abrir());
    QTabWidget& abas = guias();
    tela->setMinimumSize(0, 0);  // a screen smaller than its own
    abas.move(abas.x(), Twips::pixels(3495));
    tela->resize(tela->width(), Twips::pixels(7000));
    QCoreApplication::processEvents();
    tela->resize(tela->width(), Twips::pixels(6000));
    QCoreApplication::processEvents();
    EXPECT_EQ(abas.height(), Twips::pixels(1905));
}

// What Concluir passes to the dispatcher: the validation's refusal with the
// screen's member appended. A shift another computer deleted since the
// search is refused as one it changed, the screen left altering it.
TEST_F(CaixaTest, ConcluirPassaOErroAoDespachante)
{
    direitos({"FlMFecCai_A"});
    ASSERT_TRUE(abrir());
    consultar();
    abastecimentoPendente(1, "5");
    const Erro validacao = teste::erroDe([&] { tela->Concluir(); });
    EXPECT_EQ(validacao.numero(), ErroNumero::Validacao);
    EXPECT_TRUE(validacao.fonte().endsWith(QStringLiteral("BOCaixa.Alterar -> Caixa.Concluir, ")))
        << validacao.fonte().toStdString();

    executar(QStringLiteral("DELETE FROM Abastecimento"));
    executar(QStringLiteral("DELETE FROM Caixa WHERE Cd_Caixa = 4"));
    const Erro recusa = teste::erroDe([&] { tela->Concluir(); });
    EXPECT_EQ(recusa.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_EQ(recusa.descricao(), QStringLiteral("Este registro foi alterado em outro computador depois da consulta. "
                                                 "Consulte-o novamente."));
    EXPECT_EQ(andamento(), 2);
    EXPECT_EQ(contar(QStringLiteral("Caixa"), QStringLiteral("Cd_Caixa = 4")), 0);
}

}  // namespace

namespace {

// A shift found, closed and conferred by the keyboard alone: Enter and Esc
// through the key, "/" of the keypad and of the ABNT2 keyboard within the
// date, the tabs' access keys.
TEST_F(CaixaTest, FechadoEConferidoSoPeloTeclado)
{
    direitos({"FlMFecCai_A", "FlmCaixaConferencia_U"});
    caixa(9, 2, hoje);
    cupom(7, 21, "50", true, 9);
    inserir("Recebimento", {{"Cd_PessoaUsuaria", "1"}, {"No_Recebimento", "1"}, {"Cd_Caixa", "9"},
                            {"Cd_TipoRecebimento", "5"}, {"Vl_Recebimento", "50"}, {"Tp_DocDebito", "20"}});
    inserir("RecebimentoCupom", {{"Cd_PessoaUsuaria", "1"}, {"No_Impressora", "1"}, {"No_CupomFiscal", "7"},
                                 {"Dt_Emissao", DialetoSql::date(hoje)}, {"No_Recebimento", "1"}});
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoAlterar");
    digitar(QStringLiteral("12"));
    teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("Dt_Abertura"));
    auto& data = *tela->controle<DTPicker>("Dt_Abertura");
    digitar(QStringLiteral("1/2/2020"));
    EXPECT_EQ(data.Value(), Data::civil(QDate(2020, 2, 1))) << "each slash ends its part";
    teclar(Qt::Key_Escape);
    teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("Dt_Abertura"));
    digitar(QStringLiteral("05"));
    teclar(Qt::Key_Slash, Qt::KeypadModifier);
    digitar(QStringLiteral("3"));
    teclar(Qt::Key_Slash, Qt::KeypadModifier);
    digitar(QStringLiteral("2024"));
    EXPECT_EQ(data.Value(), hoje) << "a slash after a part filled moves nothing";
    teclar(Qt::Key_Escape);
    EXPECT_EQ(foco(), QStringLiteral("Cd_Funcionario"));
    teclar(Qt::Key_Return);
    teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("No_Sequencial"));
    digitar(QStringLiteral("2"));
    teclar(Qt::Key_Return);
    teclar(Qt::Key_Space);
    ASSERT_EQ(texto("Cd_Caixa"), QStringLiteral("9"));

    escolherSituacao("FECHADO");
    EXPECT_EQ(doCaixa("Cd_Situacao", 9).paraLong(), 2);
    EXPECT_EQ(doCaixa("Vl_Recebimentos", 9).paraCurrency(), Currency::deInteiro(50));
    for (const auto& [tecla, aba] : {std::pair{Qt::Key_D, 1}, std::pair{Qt::Key_U, 2}, std::pair{Qt::Key_B, 0}}) {
        teclar(tecla, Qt::AltModifier);
        EXPECT_EQ(guias().currentIndex(), aba);
        teste::fotografar(*tela, QStringLiteral("Caixa-aba%1").arg(aba));
        EXPECT_EQ(teste::textosCortados(*tela).join(QStringLiteral("; ")).toStdString(), "");
    }
    escolherSituacao("CONFERIDO");
    EXPECT_EQ(situacao().currentText(), QStringLiteral("CONFERIDO"));
    EXPECT_EQ(doCaixa("Cd_Situacao", 9).paraLong(), 2);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(doCaixa("Cd_Situacao", 9).paraLong(), 3);
    EXPECT_EQ(andamento(), 0);
}

// The search and the situation stored at once open and close connections,
// which let waiting events run. A click on "Buscar" then, or the main window closing its screens then, wait for the work: no second
// search closes the connection the first still reads through, and the
// screen is deleted once the work ended.
TEST_F(CaixaTest, BuscaESituacaoSemReentrada)
{
    direitos({"FlMFecCai_A"});
    const struct {
        bool situacao;
        bool fechar;
    } casos[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(int(caso.situacao) * 10 + int(caso.fechar));
        executar(QStringLiteral("UPDATE Caixa SET Cd_Situacao = 1 WHERE Cd_Caixa = 4"));
        if (!tela) {
            ASSERT_TRUE(abrir());
        }
        const QPointer<Caixa> aberta(tela);
        menu("mnuEdicaoAlterar");
        chaveDigitada();
        if (caso.situacao) {
            teclar(Qt::Key_Space);
            irParaSituacao();
        }
        const NaCedencia visto = interromper(*tela, caso.fechar, [&] {
            if (caso.situacao)
                digitar(QStringLiteral("F"));
            else
                teclar(Qt::Key_Space);
        });
        EXPECT_TRUE(visto.cedeu);
        EXPECT_EQ(visto.aberturas, 0) << "nothing ran under the work";
        EXPECT_TRUE(visto.viva) << "the screen outlives its own work";
        EXPECT_EQ(doCaixa("Cd_Situacao").paraLong(), caso.situacao ? 2 : 1);
        if (caso.fechar) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(aberta.isNull()) << "closed once the work ended";
            tela = nullptr;
        } else {
            EXPECT_EQ(texto("Cd_Caixa"), QStringLiteral("4"));
            menu("mnuEdicaoCancelar");
        }
        EXPECT_EQ(caixas.mostradas().size(), size_t(0));
        EXPECT_FALSE(ModuleVarnelo::ObBOSistema().ObVO().ConnectionDb().State()) << "the work's bracket is closed";
    }
}

}  // namespace

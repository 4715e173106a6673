#include "TelaDeCaixaNoBanco.h"

#include "Retrato.h"
#include "TextosCortados.h"

#include "CaixaQueAnota.h"
#include "BuscaGenerica.h"
#include "ComboBox.h"
#include "FlexGrid.h"
#include "MaskEdBox.h"
#include "Recebimento.h"
#include "TextBox.h"

namespace {

// The receipt screen as a sub-window; cheque type 9 "CHEQUE" offered at the
// sale and cheque type 10 "CHEQUE PRE" not.
class RecebimentoTest : public TelaDeCaixaNoBanco {
protected:
    void SetUp() override
    {
        TelaDeCaixaNoBanco::SetUp();
        if (IsSkipped())
            return;
        tipoDeRecebimento(9, "CHEQUE");
        tipoDeRecebimento(10, "CHEQUE PRE", false);
        executar(QStringLiteral("UPDATE TipoRecebimento SET Fl_eCheque = 1 WHERE Cd_TipoRecebimento IN (9, 10)"));
        empresaLida();
    }
    bool abrir()
    {
        tela = new Recebimento;
        if (janela->abrir(tela))
            return true;
        tela = nullptr;
        return false;
    }
    QString texto(const char* campo) const { return tela->controle<QLineEdit>(campo)->text(); }
    bool habilitado(const char* campo) const { return tela->controle<QWidget>(campo)->isEnabled(); }
    // Insert started and the cheque type picked by its first letter.
    void incluirCheque()
    {
        janela->menu("mnuEdicaoIncluir");
        ASSERT_TRUE(irPara(QStringLiteral("Cd_TipoRecebimento")));
        digitar(QStringLiteral("C"));
    }

    // The complete cheque typed in: its line, today's date, the amount and
    // the issuer's CPF; then concluded.
    void incluirChequeCompleto()
    {
        incluirCheque();
        ASSERT_TRUE(irPara(QStringLiteral("Cd_Cmc7Rec")));
        digitar(Linha);
        ASSERT_TRUE(irPara(QStringLiteral("Dt_Recebimento")));
        teclar(Qt::Key_Home);
        digitar(QStringLiteral("05032024"));
        ASSERT_TRUE(irPara(QStringLiteral("Vl_Recebimento")));
        digitar(QStringLiteral("150"));
        ASSERT_TRUE(irPara(QStringLiteral("Cd_Tipo0")));
        digitar(QStringLiteral("F"));
        ASSERT_TRUE(irPara(QStringLiteral("Cd_CgcCpf0")));
        teclar(Qt::Key_Home);
        digitar(QStringLiteral("12345678909"));
        ASSERT_TRUE(irPara(QStringLiteral("Cd_Caixa")));
        digitar(QString::number(turno));
        caixas.esperar({QStringLiteral("01) Pessoa não cadastrada como cliente, deseja continuar?"),
                        QStringLiteral("Continuar?"), vbYesNo, vbQuestion, vbDefaultButton2},
                       vbYes);
        caixas.esperar({QStringLiteral("Registro incluído com sucesso!"), QStringLiteral("Registro incluído"), vbOKOnly,
                        vbInformation},
                       vbOK);
        janela->menu("mnuEdicaoConcluir");
    }
    // A stored cheque receipt of the shift, of another bank than the line's.
    void recebimentoGuardado(int32_t numero)
    {
        inserir("Recebimento", {{"Cd_PessoaUsuaria", "1"}, {"No_Recebimento", QString::number(numero)},
                                {"Cd_Caixa", QString::number(turno)}, {"Cd_TipoRecebimento", "9"},
                                {"Cd_BancoRec", "341"}, {"Cd_AgenciaRec", "77"}, {"Cd_ContaRec", "'55'"},
                                {"Nm_IdDocumentoRec", "'000900'"}, {"Dt_Recebimento", DialetoSql::date(hoje)},
                                {"Vl_Recebimento", "80"}, {"Vl_Amortizacao", "80"}, {"Tp_Operacao", "1"}});
    }

    // Bank 001, agency 0234, cheque 004567, account 0012345678.
    static inline const QString Linha = QStringLiteral("001023460180045675300123456782");
    Recebimento* tela = nullptr;
};

// Alteration only with the cash closing's alteration right; never deletion
// or printing.
TEST_F(RecebimentoTest, DireitosDaTela)
{
    for (const int32_t valor : {1, 0, 2}) {
        SCOPED_TRACE(valor);
        direitos({"FlMFecCai_A"}, valor);
        ASSERT_TRUE(abrir());
        const cihGerenciamentoFormulario& estado = *tela->ObcihGerenciamentoFormulario();
        EXPECT_EQ(estado.Ic_PermitirAlteracao, valor == 1);
        EXPECT_TRUE(estado.Ic_PermitirInclusao);
        EXPECT_TRUE(estado.Ic_PermitirConsulta);
        EXPECT_FALSE(estado.Ic_PermitirExclusao);
        EXPECT_FALSE(estado.Ic_PermitirImpressao);
        tela->close();
        QCoreApplication::processEvents();
    }
}

// Inserting lists the cheque types of the sale only and presets the
// issuer's cheque; a cheque type opens the cheque's fields.
TEST_F(RecebimentoTest, InclusaoOfereceChequesDaVenda)
{
    ASSERT_TRUE(abrir());
    const ComboBox& tipos = *tela->controle<ComboBox>("Cd_TipoRecebimento");
    EXPECT_EQ(tipos.ListCount(), 6) << "every type outside an insert";
    janela->menu("mnuEdicaoIncluir");
    ASSERT_EQ(tipos.ListCount(), 2);
    EXPECT_EQ(tipos.List(0), QStringLiteral("SELECIONE ->"));
    EXPECT_EQ(tipos.List(1), QStringLiteral("CHEQUE"));
    EXPECT_EQ(tipos.Text(), QStringLiteral("SELECIONE ->"));
    EXPECT_EQ(tela->controle<ComboBox>("Tp_Operacao")->Text(), QStringLiteral("CHEQUE DO EMITENTE"));
    EXPECT_TRUE(habilitado("Cd_Tipo0"));
    EXPECT_TRUE(habilitado("Cd_CgcCpf0"));
    EXPECT_FALSE(habilitado("Cd_Tipo1"));
    EXPECT_FALSE(habilitado("Cd_CgcCpf1"));
    ASSERT_TRUE(irPara(QStringLiteral("Cd_TipoRecebimento")));
    digitar(QStringLiteral("C"));
    for (const char* n : {"Tp_Operacao", "Cd_Tipo0", "Cd_CgcCpf0", "Cd_Tipo1", "Cd_CgcCpf1"})
        EXPECT_TRUE(habilitado(n)) << n;
    teste::fotografar(*tela, QStringLiteral("Recebimento"));
    EXPECT_EQ(teste::textosCortados(*tela).join(QStringLiteral("; ")).toStdString(), "");
}

// A complete line gives bank, agency, cheque number and account; a shorter
// one empties them.
TEST_F(RecebimentoTest, LinhaCmc7Repartida)
{
    ASSERT_TRUE(abrir());
    incluirCheque();
    ASSERT_TRUE(irPara(QStringLiteral("Cd_Cmc7Rec")));
    digitar(QStringLiteral("001234560180000123458987654321"));
    EXPECT_EQ(texto("Cd_BancoRec"), QStringLiteral("001"));
    EXPECT_EQ(texto("Cd_AgenciaRec"), QStringLiteral("2345"));
    EXPECT_EQ(texto("Nm_IdDocumentoRec"), QStringLiteral("000012"));
    EXPECT_EQ(texto("Cd_ContaRec"), QStringLiteral("5898765432"));
    teclar(Qt::Key_Backspace);
    for (const char* n : {"Cd_BancoRec", "Cd_AgenciaRec", "Nm_IdDocumentoRec", "Cd_ContaRec"})
        EXPECT_EQ(texto(n), QString()) << n;
}

// 1500 typed reads 1.500,00, all of it amortisation; an impossible date
// becomes today.
TEST_F(RecebimentoTest, ValorEDataAoSair)
{
    ASSERT_TRUE(abrir());
    incluirCheque();
    ASSERT_TRUE(irPara(QStringLiteral("Dt_Recebimento")));
    teclar(Qt::Key_Home);
    digitar(QStringLiteral("31022024"));
    ASSERT_TRUE(irPara(QStringLiteral("Vl_Recebimento")));
    EXPECT_EQ(tela->controle<MaskEdBox>("Dt_Recebimento")->Text(), QStringLiteral("05/03/2024"));
    digitar(QStringLiteral("1500"));
    EXPECT_EQ(texto("Vl_Amortizacao"), QStringLiteral("1.500,00"));
    teclar(Qt::Key_Return);
    EXPECT_EQ(texto("Vl_Recebimento"), QStringLiteral("1.500,00"));
    for (const char* n : {"Tx_MoraRec", "Qt_DiasAtraso", "Vl_JurosRec"})
        EXPECT_EQ(texto(n), QStringLiteral("0")) << n;
}

// Incomplete cheque data stops the conclusion before the receipt is
// saved, and the dispatcher's rollback leaves nothing.
TEST_F(RecebimentoTest, ChequeIncompletoImpedeAConclusao)
{
    ASSERT_TRUE(abrir());
    incluirCheque();
    ASSERT_TRUE(irPara(QStringLiteral("Vl_Recebimento")));
    digitar(QStringLiteral("100"));
    teclar(Qt::Key_Return);
    teste::CaixaQueAnota anotadas;
    janela->menu("mnuEdicaoConcluir");
    ASSERT_EQ(anotadas.textos.size(), 1);
    EXPECT_TRUE(logDoDia().contains(QStringLiteral("BOConsultaCheque"))) << logDoDia().toStdString();
    EXPECT_EQ(contar(QStringLiteral("ConsultaCheque")), 0);
    EXPECT_EQ(contar(QStringLiteral("Recebimento")), 0);
}

// A cheque receipt records its cheque as not consulted; a cheque already
// recorded (by the till's consultation) is kept as it was, and the receipt
// is stored all the same.
TEST_F(RecebimentoTest, ChequeRegistradoUmaSoVez)
{
    const QString doCheque = QStringLiteral("Cd_Banco = 1 AND Cd_Agencia = 234 AND Cd_Conta = '0012345678' AND "
                                            "Nm_IdDocumento = '004567'");
    executar(QStringLiteral("UPDATE TipoRecebimento SET Fl_DigCmc7 = 1, Fl_DigBanco = 1, Fl_DigAgencia = 1, "
                            "Fl_DigConta = 1, Fl_DigNumero = 1 WHERE Cd_TipoRecebimento = 9"));
    for (const bool jaRegistrado : {false, true}) {
        SCOPED_TRACE(jaRegistrado);
        executar(QStringLiteral("DELETE FROM Recebimento"));
        executar(QStringLiteral("DELETE FROM ConsultaCheque"));
        if (jaRegistrado)
            inserir("ConsultaCheque", {{"Cd_Banco", "1"}, {"Cd_Agencia", "234"}, {"Cd_Conta", "'0012345678'"},
                                       {"Nm_IdDocumento", "'004567'"}, {"Fl_Consultado", "1"},
                                       {"Nm_ResConsulta0", "'CHEQUE LIBERADO'"}, {"Vl_Cheque", "150"}});
        ASSERT_TRUE(abrir());
        ASSERT_NO_FATAL_FAILURE(incluirChequeCompleto());
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(contar(QStringLiteral("Recebimento"), QStringLiteral("Vl_Recebimento = 150")), 1);
        ASSERT_EQ(contar(QStringLiteral("ConsultaCheque")), 1);
        EXPECT_EQ(ler(QStringLiteral("SELECT Nm_ResConsulta0 AS v FROM ConsultaCheque WHERE ") + doCheque).paraString(),
                  jaRegistrado ? QStringLiteral("CHEQUE LIBERADO")
                               : QStringLiteral("NÃO CONSULTADO, LANÇAMENTO FORA DO CAIXA"));
        EXPECT_EQ(ler(QStringLiteral("SELECT Fl_Consultado AS v FROM ConsultaCheque")).paraLong(), jaRegistrado ? 1 : 0);
        tela->close();
        QCoreApplication::processEvents();
    }
}

// "?" typed at the number lists the company's receipts; the chosen one is
// read and shown, the focus moved on; a search closed without a choice
// leaves the number empty and reads nothing.
TEST_F(RecebimentoTest, InterrogacaoBuscaOsRecebimentos)
{
    recebimentoGuardado(7);
    recebimentoGuardado(8);
    ASSERT_TRUE(abrir());
    janela->menu("mnuEdicaoConsultar");
    ASSERT_EQ(foco(), QStringLiteral("No_Recebimento"));
    const QString legenda = escolherNaBusca(1, QStringLiteral("7"));
    EXPECT_EQ(legenda, QStringLiteral("Busca por Recebimento"));
    EXPECT_EQ(modais.executados(), QStringList{QStringLiteral("BuscaGenerica")});
    EXPECT_EQ(texto("No_Recebimento"), QStringLiteral("7"));
    EXPECT_EQ(texto("Cd_BancoRec"), QStringLiteral("341"));
    EXPECT_EQ(texto("Nm_IdDocumentoRec"), QStringLiteral("000900"));
    EXPECT_EQ(tela->controle<ComboBox>("Cd_TipoRecebimento")->Text(), QStringLiteral("CHEQUE"));
    EXPECT_EQ(texto("Nm_Funcionario"), QStringLiteral("MARIA"));
    EXPECT_EQ(foco(), QStringLiteral("Cd_TipoRecebimento")) << "the focus moved on, with no box";

    janela->menu("mnuEdicaoCancelar");
    janela->menu("mnuEdicaoConsultar");
    ASSERT_EQ(foco(), QStringLiteral("No_Recebimento"));
    fecharABusca();
    EXPECT_EQ(texto("No_Recebimento"), QString());
    EXPECT_EQ(texto("Cd_BancoRec"), QString());
    EXPECT_EQ(foco(), QStringLiteral("No_Recebimento"));
}

// Outside an insert the CMC7 line typed splits nothing: a receipt read for
// alteration keeps its bank, agency, cheque number and account.
TEST_F(RecebimentoTest, LinhaCmc7ForaDaInclusaoNaoReparte)
{
    direitos({"FlMFecCai_A"});
    recebimentoGuardado(7);
    ASSERT_TRUE(abrir());
    janela->menu("mnuEdicaoAlterar");
    ASSERT_EQ(foco(), QStringLiteral("No_Recebimento"));
    digitar(QStringLiteral("7"));
    teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
    teclar(Qt::Key_Space);
    ASSERT_EQ(texto("Cd_BancoRec"), QStringLiteral("341"));
    ASSERT_TRUE(irPara(QStringLiteral("Cd_Cmc7Rec")));
    digitar(Linha);
    EXPECT_EQ(texto("Cd_Cmc7Rec"), Linha);
    EXPECT_EQ(texto("Cd_BancoRec"), QStringLiteral("341"));
    EXPECT_EQ(texto("Cd_AgenciaRec"), QStringLiteral("77"));
    EXPECT_EQ(texto("Nm_IdDocumentoRec"), QStringLiteral("000900"));
    EXPECT_EQ(texto("Cd_ContaRec"), QStringLiteral("55"));
}

TEST_F(RecebimentoTest, ImprimirSemRecebimentoConsultado)
{
    ASSERT_TRUE(abrir());
    janela->menu("mnuEdicaoConsultar");
    caixas.esperar({QStringLiteral("Antes de acessar os relatórios é necessário consultar o recebimento."),
                    QStringLiteral("Consultar registro"), vbOKOnly, vbExclamation},
                   vbOK);
    tela->Imprimir();
}

// The search of "Caixa Vendas/Recebimento Contas" reads through its own
// connection and the framework's: a second search clicked, or the screen
// closed, under their yields waits for the first to end, whose record shows.
TEST_F(RecebimentoTest, BuscaSemReentrada)
{
    direitos({"FlMFecCai_A"});
    recebimentoGuardado(7);
    for (const bool fechar : {false, true}) {
        SCOPED_TRACE(fechar);
        if (!tela) {
            ASSERT_TRUE(abrir());
        }
        const QPointer<Recebimento> aberta(tela);
        janela->menu("mnuEdicaoAlterar");
        digitar(QStringLiteral("7"));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
        const NaCedencia visto = interromper(*tela, fechar, [] { teclar(Qt::Key_Space); });
        EXPECT_TRUE(visto.cedeu);
        EXPECT_EQ(visto.aberturas, 0) << "nothing ran under the search";
        EXPECT_TRUE(visto.viva) << "the screen outlives its own search";
        EXPECT_EQ(caixas.mostradas().size(), size_t(0)) << "no failure of a closed connection";
        if (fechar) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(aberta.isNull()) << "closed once the search ended";
        } else {
            EXPECT_EQ(texto("Cd_BancoRec"), QStringLiteral("341"));
            janela->menu("mnuEdicaoCancelar");
        }
    }
}

}  // namespace

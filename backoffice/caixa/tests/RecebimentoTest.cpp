#include "TelaDeCaixaNoBanco.h"

#include "CaixaQueAnota.h"
#include "ComboBox.h"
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

TEST_F(RecebimentoTest, ImprimirSemRecebimentoConsultado)
{
    ASSERT_TRUE(abrir());
    janela->menu("mnuEdicaoConsultar");
    caixas.esperar({QStringLiteral("Antes de acessar os relatórios é necessário consultar o recebimento."),
                    QStringLiteral("Consultar registro"), vbOKOnly, vbExclamation},
                   vbOK);
    tela->Imprimir();
}

}  // namespace

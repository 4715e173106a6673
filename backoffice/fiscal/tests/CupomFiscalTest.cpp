#include "CupomNoBanco.h"

#include "Retrato.h"
#include "TextosCortados.h"

#include "ComboBox.h"
#include "CupomFiscal.h"
#include "FlexGrid.h"
#include "JanelaDeEdicao.h"
#include "TextBox.h"

#include <QToolBar>

namespace {

// Coupon 4700 sold on card 77 of card type 2, its sale not approved yet.
class CupomFiscalTest : public CupomNoBanco {
protected:
    void SetUp() override
    {
        CupomNoBanco::SetUp();
        if (IsSkipped())
            return;
        cupom(Tp_VendaACreditoCartao);
        executar(QStringLiteral("INSERT INTO TipoCartao (Cd_TipoCartao, Nm_TipoCartao, Qt_PendenciasPermitidas) "
                                "VALUES (2, 'FROTA', 3)"));
        executar(QStringLiteral("INSERT INTO Cartao (Cd_PessoaUsuaria, Cd_TipoCartao, Cd_Cartao, Nm_Pessoa, "
                                "Cd_Cliente) VALUES (1, 2, 77, 'JOAO MOTORISTA', 300)"));
        item(1, 20, "1234");
        executar(QStringLiteral("INSERT INTO VendaCartaoPorCupomFiscal (Cd_PessoaUsuaria, No_Impressora, "
                                "No_CupomFiscal, Dt_Emissao, Cd_TipoCartao, Cd_Cartao, Ic_Aprovado) "
                                "VALUES (1, 1, %1, %2, 2, 77, 0)")
                     .arg(numero)
                     .arg(DialetoSql::date(hoje)));
    }

    bool abrir()
    {
        tela = new CupomFiscal;
        return janela.abrir(tela);
    }
    // The key typed: printer, Enter, coupon, Enter over the issue date
    // (today), Enter on the search button.
    static void buscar()
    {
        ASSERT_EQ(foco(), QStringLiteral("No_Impressora"));
        digitar(QStringLiteral("1"));
        teclar(Qt::Key_Return);
        digitar(QString::number(numero));
        teclar(Qt::Key_Return);
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
        teclar(Qt::Key_Return);
    }
    bool aprovadoGravado()
    {
        return ler(QStringLiteral("SELECT Ic_Aprovado AS v FROM VendaCartaoPorCupomFiscal")).paraLong() != 0;
    }

    JanelaDeEdicao janela;
    CupomFiscal* tela = nullptr;
};

TEST_F(CupomFiscalTest, ConsultadoComGradesENomes)
{
    direitos({"FlMCupomFiscal_C"});
    ASSERT_TRUE(abrir());
    janela.menu("mnuEdicaoConsultar");
    buscar();
    EXPECT_EQ(tela->controle<TextBox>("Nm_Pessoa")->Text(), QStringLiteral("TRANSPORTES ALFA"));
    EXPECT_EQ(tela->controle<TextBox>("Nm_Vendedor")->Text(), QStringLiteral("MARIA VENDEDORA"));
    EXPECT_EQ(tela->controle<TextBox>("Nm_Funcionario")->Text(), QStringLiteral("JOAO DO CAIXA"));
    EXPECT_EQ(tela->controle<ComboBox>("Tp_Venda")->Text(), QStringLiteral("A CREDITO C/CARTÃO"));
    EXPECT_EQ(tela->controle<FlexGrid>("GridItens")->TextMatrix(1, 2), QStringLiteral("GASOLINA COMUM"));
    EXPECT_EQ(tela->controle<FlexGrid>("GridRecebimentos")->Rows(), 2) << "one empty row";
    EXPECT_TRUE(tela->controle<ComboBox>("Ic_Aprovado")->isVisible());
    EXPECT_EQ(tela->controle<ComboBox>("Ic_Aprovado")->Text(), QStringLiteral("NÃO"));
    teste::fotografar(*tela, QStringLiteral("CupomFiscal"));
    EXPECT_EQ(teste::textosCortados(*tela).join(QStringLiteral("; ")).toStdString(), "");
}

TEST_F(CupomFiscalTest, AprovacaoAlteradaEGravada)
{
    direitos({"FlMCupomFiscal_C", "FlMCupomFiscal_A"});
    ASSERT_TRUE(abrir());
    janela.menu("mnuEdicaoAlterar");
    buscar();
    auto* aprovado = tela->controle<ComboBox>("Ic_Aprovado");
    aprovado->setFocus();
    teclar(Qt::Key_Down);
    ASSERT_EQ(aprovado->Text(), QStringLiteral("SIM"));
    caixas.esperar({QStringLiteral("Registro alterado com sucesso!"), QStringLiteral("Registro alterado"), vbOKOnly,
                    vbInformation},
                   vbOK);
    janela.menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_TRUE(aprovadoGravado());
    EXPECT_EQ(ler(QStringLiteral("SELECT Tp_Venda AS v FROM CupomFiscal")).paraLong(),
              static_cast<int>(Tp_VendaACreditoCartao))
        << "the coupon itself is not written";
    EXPECT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), 0);
}

TEST_F(CupomFiscalTest, SoConsultaNaoOfereceAlteracao)
{
    direitos({"FlMCupomFiscal_C"});
    ASSERT_TRUE(abrir());
    EXPECT_TRUE(janela.edicao().botao(QStringLiteral("Consultar"))->isVisible());
    EXPECT_FALSE(janela.edicao().botao(QStringLiteral("Alterar"))->isVisible());
    EXPECT_FALSE(janela.edicao().botao(QStringLiteral("Incluir"))->isVisible());
    EXPECT_FALSE(janela.edicao().botao(QStringLiteral("Excluir"))->isVisible());
    EXPECT_FALSE(janela.edicao().itemDoMenu(QStringLiteral("mnuEdicaoAlterar"))->isVisible());
}

}  // namespace

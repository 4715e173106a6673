#include "CaixaNoBanco.h"

#include "Cliente.h"
#include "ComboBox.h"
#include "MaskEdBox.h"
#include "TextBox.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QString cpf = QStringLiteral("111.444.777-35");
const Caixa jaCadastrado{QStringLiteral("Cliente cadastrado, deseja alterar?"), QStringLiteral("Cliente Cadastrado"),
                         vbYesNo, vbQuestion, vbDefaultButton2};

// States SP (35, city Santos 10) and RJ (33, no city).
class ClienteTest : public CaixaNoBanco {
protected:
    void SetUp() override
    {
        CaixaNoBanco::SetUp();
        if (IsSkipped())
            return;
        for (const char* sql : {"INSERT INTO UF (Cd_UF, Ds_SiglaUF, Nm_UF) VALUES (35, 'SP', 'São Paulo')",
                                "INSERT INTO UF (Cd_UF, Ds_SiglaUF, Nm_UF) VALUES (33, 'RJ', 'Rio de Janeiro')",
                                "INSERT INTO Cidade (Cd_Cidade, Nm_Cidade, Cd_UF) VALUES (10, 'Santos', 35)"})
            executar(QString::fromUtf8(sql));
    }

    std::unique_ptr<Cliente> abrir()
    {
        auto janela = std::make_unique<Cliente>(Vexo::ObBOSistema());
        EXPECT_TRUE(janela->Mostrar());
        return janela;
    }
    static void escolher(Cliente& janela, const char* lista, const QString& texto)
    {
        auto* combo = janela.controle<ComboBox>(lista);
        const int i = combo->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        combo->setListIndex(i);
    }
    // A person of São Paulo, Santos, with the CPF and name.
    static void digitar(Cliente& janela, const QString& nome)
    {
        escolher(janela, "No_TipoPessoa", QStringLiteral("FÍSICA"));
        janela.controle<MaskEdBox>("Cd_CgcCpf")->setText(cpf);
        janela.controle<TextBox>("Nm_Pessoa")->setText(nome);
        janela.controle<TextBox>("Ds_Complemento")->setText(QStringLiteral("RUA A, 10"));
        escolher(janela, "Cd_Uf", QStringLiteral("São Paulo"));
    }
    static void gravar(Cliente& janela) { janela.controle<QPushButton>("cmdGravarFechar")->click(); }
    int clientes() { return ler(QStringLiteral("SELECT COUNT(*) AS v FROM Cliente")).paraLong(); }
    QString nomeDe(int32_t codigo)
    {
        return ler(QStringLiteral("SELECT Nm_Pessoa AS v FROM Pessoa WHERE Cd_Pessoa = %1").arg(codigo)).paraString();
    }
    int32_t situacaoDe(int32_t codigo)
    {
        return ler(QStringLiteral("SELECT No_SituacaoCredito AS v FROM Cliente WHERE Cd_Cliente = %1").arg(codigo))
            .paraLong();
    }
};

// A new customer, credit to be defined, hands back its new code.
TEST_F(ClienteTest, NovoClienteDevolveOCodigo)
{
    auto janela = abrir();
    EXPECT_FALSE(janela->controle<ComboBox>("Cd_Cidade")->isEnabled());
    digitar(*janela, QStringLiteral("ANA"));
    EXPECT_TRUE(janela->controle<ComboBox>("Cd_Cidade")->isEnabled());
    EXPECT_EQ(janela->controle<ComboBox>("Cd_Cidade")->ListCount(), 2);
    escolher(*janela, "Cd_Cidade", QStringLiteral("Santos"));
    gravar(*janela);
    ASSERT_NE(janela->Retorno(), 0);
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(clientes(), 1);
    EXPECT_EQ(nomeDe(janela->Retorno()), QStringLiteral("ANA"));
    EXPECT_EQ(situacaoDe(janela->Retorno()), 1);
}

// The same CPF again: No writes nothing and hands the stored customer back;
// Yes takes the typed fields and keeps the credit situation.
TEST_F(ClienteTest, CpfJaCadastradoNaoEDepoisSim)
{
    auto primeira = abrir();
    digitar(*primeira, QStringLiteral("ANA"));
    escolher(*primeira, "Cd_Cidade", QStringLiteral("Santos"));
    gravar(*primeira);
    const int32_t codigo = primeira->Retorno();
    ASSERT_NE(codigo, 0);
    executar(QStringLiteral("UPDATE Cliente SET No_SituacaoCredito = 2 WHERE Cd_Cliente = %1").arg(codigo));

    const struct {
        RespostaMsgBox resposta;
        QString nome;
    } casos[] = {{vbNo, QStringLiteral("ANA")}, {vbYes, QStringLiteral("ANA MARIA")}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta);
        auto janela = abrir();
        digitar(*janela, QStringLiteral("ANA MARIA"));
        escolher(*janela, "Cd_Cidade", QStringLiteral("Santos"));
        caixas.esperar(jaCadastrado, c.resposta);
        gravar(*janela);
        EXPECT_EQ(janela->Retorno(), codigo);
        EXPECT_EQ(clientes(), 1);
        EXPECT_EQ(nomeDe(codigo), c.nome);
        EXPECT_EQ(situacaoDe(codigo), 2);
    }
}

// A state without cities leaves no city chosen: nothing is written and the
// screen stays open.
TEST_F(ClienteTest, SemCidadeEscolhidaNadaGrava)
{
    auto janela = abrir();
    digitar(*janela, QStringLiteral("ANA"));
    escolher(*janela, "Cd_Uf", QStringLiteral("Rio de Janeiro"));
    caixas.esperar(erro(QStringLiteral("Invalid property array index")), vbOK);
    gravar(*janela);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->Retorno(), 0);
    EXPECT_EQ(clientes(), 0);
}

TEST_F(ClienteTest, FecharSemGravarDevolveZero)
{
    auto janela = abrir();
    janela->controle<QPushButton>("cmdFecharSemGravar")->click();
    EXPECT_EQ(janela->Retorno(), 0);
    EXPECT_FALSE(janela->isVisible());
}

// A company's empty or "ISENTA" registration becomes "ISENTO"; only a
// company's registration field is enabled.
TEST_F(ClienteTest, InscricaoDaEmpresa)
{
    auto janela = abrir();
    auto* inscricao = janela->controle<MaskEdBox>("Cd_IestRg");
    EXPECT_FALSE(inscricao->isEnabled());
    escolher(*janela, "No_TipoPessoa", QStringLiteral("JURÍDICA"));
    EXPECT_TRUE(inscricao->isEnabled());
    EXPECT_EQ(janela->controle<QLabel>("Lbl(3)")->text(), QStringLiteral("CNPJ"));
    for (const char* digitado : {"", "ISENTA"}) {
        inscricao->setText(QLatin1String(digitado));
        janela->Cd_IestRg_LostFocus();
        EXPECT_EQ(inscricao->Text(), QStringLiteral("ISENTO"));
    }
}

}  // namespace

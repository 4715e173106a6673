#include "CaixaNoBanco.h"

#include "BOFornecedor.h"
#include "Cliente.h"
#include "ComboBox.h"
#include "MaskEdBox.h"
#include "PassoEmOutroProcesso.h"
#include "PassoMorto.h"
#include "Retrato.h"
#include "TextBox.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QPushButton>
#include <chrono>
#include <cstdio>
#include <thread>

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
    // Keys into the field that has the focus, then Tab.
    static void teclar(const QString& texto)
    {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClicks(foco, texto);
        QTest::keyClick(foco, Qt::Key_Tab);
    }
    // The form as the cashier fills it from its first field: the type's
    // initial, the document's digits, the name and the address, "S" for
    // São Paulo and again for Santos; a company's registration after its
    // document.
    static void digitar(Cliente& janela, const QString& tipo, const QString& documento, const QString& nome,
                        const QString& inscricao = {})
    {
        QApplication::setActiveWindow(&janela);
        janela.controle<QWidget>("No_TipoPessoa")->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), janela.controle<QWidget>("No_TipoPessoa"));
        teclar(tipo);
        ASSERT_EQ(QApplication::focusWidget(), janela.controle<QWidget>("Cd_CgcCpf"));
        teclar(documento);
        if (tipo == u"J")
            teclar(inscricao);
        ASSERT_EQ(QApplication::focusWidget(), janela.controle<QWidget>("Nm_Pessoa"));
        teclar(nome);
        teclar(QStringLiteral("RUA A, 10"));
        teclar(QStringLiteral("S"));
        ASSERT_EQ(QApplication::focusWidget(), janela.controle<QWidget>("Cd_Cidade"));
        teclar(QStringLiteral("S"));
    }
    // A person of São Paulo, Santos, with the CPF and name.
    static void digitar(Cliente& janela, const QString& nome)
    {
        digitar(janela, QStringLiteral("F"), QStringLiteral("11144477735"), nome);
    }
    // The space bar on "&Gravar e fechar", where the Tab after the city leaves the focus.
    static void gravar(Cliente& janela)
    {
        ASSERT_EQ(QApplication::focusWidget(), janela.controle<QWidget>("cmdGravarFechar"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
    int clientes() { return ler(QStringLiteral("SELECT COUNT(*) AS v FROM Cliente")).paraLong(); }
    int pessoasDoDocumento(const QString& documento)
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS v FROM Pessoa WHERE Cd_CgcCpf = '%1'").arg(documento)).paraLong();
    }
    QString doCliente(const char* coluna, int32_t codigo)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM Cliente WHERE Cd_Cliente = %2").arg(QLatin1String(coluna)).arg(codigo))
            .paraString();
    }
    // A supplier of company 1: his person row, of the columns and values given.
    void gravarFornecedor(int32_t codigo, const QString& colunas, const QString& valores)
    {
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, %2) VALUES (%1, %3)").arg(codigo).arg(colunas, valores));
        executar(QStringLiteral("INSERT INTO Fornecedor (Cd_PessoaUsuaria, Cd_Fornecedor) VALUES (1, %1)").arg(codigo));
    }
    // The person row's columns as stored, for what the save must not touch.
    QString pessoaGravada(int32_t codigo)
    {
        QStringList valores;
        for (const char* coluna : {"Nm_Pessoa", "No_TipoPessoa", "Cd_CgcCpf", "Cd_IEstRg", "Ds_Complemento",
                                   "Cd_Logradouro", "Cd_Telefone"}) {
            const Variant v = ler(
                QStringLiteral("SELECT %1 AS v FROM Pessoa WHERE Cd_Pessoa = %2").arg(QLatin1String(coluna)).arg(codigo));
            valores << (v.ehNull() ? QStringLiteral("NULL") : v.paraString());
        }
        return valores.join(u'/');
    }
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
    EXPECT_EQ(janela->controle<ComboBox>("Cd_Cidade")->currentText(), QStringLiteral("Santos"));
    EXPECT_EQ(janela->controle<MaskEdBox>("Cd_CgcCpf")->Text(), cpf);
    gravar(*janela);
    ASSERT_NE(janela->Retorno(), 0);
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(clientes(), 1);
    EXPECT_EQ(nomeDe(janela->Retorno()), QStringLiteral("ANA"));
    EXPECT_EQ(situacaoDe(janela->Retorno()), 1);
}

// A customer the validation refuses is told with its numbered reasons and
// nothing is written; the screen stays open with what was typed.
TEST_F(ClienteTest, ClienteRecusadoPelaValidacaoNadaGrava)
{
    const struct {
        const char* caso;
        QString tipo, documento, nome, descricao;
    } casos[] = {
        {"sem nome", QStringLiteral("F"), QStringLiteral("11144477735"), QString(),
         QStringLiteral("Erro:\r01) É obrigatório informar o nome do cliente.")},
        {"cpf com digito errado", QStringLiteral("F"), QStringLiteral("11144477736"), QStringLiteral("ANA"),
         QStringLiteral("Erro:\r01) CPF inválido.")},
        {"cnpj com digito errado", QStringLiteral("J"), QStringLiteral("11222333000182"), QStringLiteral("POSTO"),
         QStringLiteral("Erro:\r01) CNPJ inválido.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        auto janela = abrir();
        digitar(*janela, c.tipo, c.documento, c.nome);
        caixas.esperar(erro(c.descricao), vbOK);
        gravar(*janela);
        EXPECT_TRUE(janela->isVisible());
        EXPECT_EQ(janela->Retorno(), 0);
        EXPECT_EQ(clientes(), 0);
        EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM Pessoa WHERE Cd_Pessoa <> 1")).paraLong(), 0);
    }
}

// A company with a valid CNPJ and its registration left empty is saved as
// exempt.
TEST_F(ClienteTest, EmpresaValidaGravada)
{
    auto janela = abrir();
    digitar(*janela, QStringLiteral("J"), QStringLiteral("11222333000181"), QStringLiteral("POSTO"));
    gravar(*janela);
    ASSERT_NE(janela->Retorno(), 0);
    EXPECT_EQ(nomeDe(janela->Retorno()), QStringLiteral("POSTO"));
    EXPECT_EQ(ler(QStringLiteral("SELECT Cd_IEstRg AS v FROM Pessoa WHERE Cd_Pessoa = %1").arg(janela->Retorno()))
                  .paraString(),
              QStringLiteral("ISENTO"));
}

// The same CPF again: No writes nothing and hands the stored customer back;
// Yes takes the typed fields and keeps the credit situation.
TEST_F(ClienteTest, CpfJaCadastradoNaoEDepoisSim)
{
    auto primeira = abrir();
    digitar(*primeira, QStringLiteral("ANA"));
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
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), janela->controle<QWidget>("Cd_Uf"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    ASSERT_EQ(janela->controle<ComboBox>("Cd_Uf")->currentText(), QStringLiteral("Rio de Janeiro"));
    EXPECT_EQ(janela->controle<ComboBox>("Cd_Cidade")->ListCount(), 0);
    teclar(QString());  // through the empty city list
    teclar(QString());
    caixas.esperar(erro(QStringLiteral("Índice de matriz de propriedade inválido")), vbOK);
    gravar(*janela);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->Retorno(), 0);
    EXPECT_EQ(clientes(), 0);
}

// Alt+G typed in the city field presses "&Gravar e fechar": Qt's access key
// presses the button a moment later, as a click shows, and only then the
// customer is saved and the form closed.
TEST_F(ClienteTest, AltGGravaEFecha)
{
    auto janela = abrir();
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    digitar(*janela, QStringLiteral("ANA"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), janela->controle<QWidget>("Cd_Cidade"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !janela->isVisible(); }, 1000));
    ASSERT_NE(janela->Retorno(), 0);
    EXPECT_EQ(clientes(), 1);
    EXPECT_EQ(nomeDe(janela->Retorno()), QStringLiteral("ANA"));
}

// A CPF a supplier holds makes him the customer under his code: one person
// of the document, his row as stored (name, address, phone), the customer
// row with the state and city of his street, or those typed when his row
// names no address, and the credit to be defined.
TEST_F(ClienteTest, CpfDeFornecedorViraCliente)
{
    executar(QStringLiteral("INSERT INTO Cidade (Cd_Cidade, Nm_Cidade, Cd_UF) VALUES (11, 'Niteroi', 33)"));
    executar(QStringLiteral("INSERT INTO Logradouro (Cd_Logradouro, Cd_Cidade, Cd_TipoLogradouro, Nm_Logradouro, "
                            "Cd_TituloEPatente) VALUES (7, 11, 0, 'RUA DA PRAIA', 0)"));
    const struct {
        const char* caso;
        const char* endereco;
        const char* uf;
        const char* cidade;
    } casos[] = {
        {"sem endereco", "NULL", "35", "10"},
        {"com rua em Niteroi", "7", "33", "11"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        gravarFornecedor(60, QStringLiteral("Nm_Pessoa, No_TipoPessoa, Cd_CgcCpf, Cd_IEstRg, Ds_Complemento, "
                                            "Cd_Logradouro, Cd_Telefone"),
                         QStringLiteral("'CARLOS', 1, '%1', 'MG555', 'FUNDOS', %2, '(21)2222-3333'")
                             .arg(cpf, QLatin1String(c.endereco)));
        const QString antes = pessoaGravada(60);
        auto janela = abrir();
        digitar(*janela, QStringLiteral("ANA"));
        teste::fotografar(*janela, QStringLiteral("ZAV-Cliente-cpf-de-fornecedor"));
        gravar(*janela);
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(janela->Retorno(), 60);
        EXPECT_FALSE(janela->isVisible());
        EXPECT_EQ(pessoasDoDocumento(cpf), 1);
        EXPECT_EQ(pessoaGravada(60).toStdString(), antes.toStdString());
        EXPECT_EQ(clientes(), 1);
        EXPECT_EQ(doCliente("Cd_PessoaUsuaria", 60), QStringLiteral("1"));
        EXPECT_EQ(doCliente("Cd_UF", 60), QLatin1String(c.uf));
        EXPECT_EQ(doCliente("Cd_Cidade", 60), QLatin1String(c.cidade));
        EXPECT_EQ(situacaoDe(60), 1);
        EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM Fornecedor WHERE Cd_Fornecedor = 60")).paraLong(), 1);
        for (const char* tabela : {"Cliente", "Fornecedor"})
            executar(QStringLiteral("DELETE FROM %1 WHERE Cd_%1 = 60").arg(QLatin1String(tabela)));
        executar(QStringLiteral("DELETE FROM Pessoa WHERE Cd_Pessoa = 60"));
    }
}

// A supplier the customer's rules refuse (his stored state registration):
// told, nothing stored, his row untouched and the screen open as typed;
// once the office mends his row, the same save makes him the customer.
TEST_F(ClienteTest, FornecedorRecusadoComoClienteNadaGrava)
{
    const QString cnpj = QStringLiteral("11.222.333/0001-81");
    gravarFornecedor(61, QStringLiteral("Nm_Pessoa, No_TipoPessoa, Cd_CgcCpf, Cd_IEstRg"),
                     QStringLiteral("'POSTO BOM', 2, '%1', 'X1'").arg(cnpj));
    const QString antes = pessoaGravada(61);
    auto janela = abrir();
    digitar(*janela, QStringLiteral("J"), QStringLiteral("11222333000181"), QStringLiteral("POSTO"));
    caixas.esperar(erro(QStringLiteral("Erro:\r01) A Inscrição estadual não foi informada, ou está inconsistente.")),
                   vbOK);
    gravar(*janela);
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    ASSERT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->Retorno(), 0);
    EXPECT_EQ(clientes(), 0);
    EXPECT_EQ(pessoasDoDocumento(cnpj), 1);
    EXPECT_EQ(pessoaGravada(61).toStdString(), antes.toStdString());
    EXPECT_EQ(janela->controle<TextBox>("Nm_Pessoa")->Text(), QStringLiteral("POSTO"));

    executar(QStringLiteral("UPDATE Pessoa SET Cd_IEstRg = 'ISENTO' WHERE Cd_Pessoa = 61"));
    gravar(*janela);
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(janela->Retorno(), 61);
    EXPECT_EQ(clientes(), 1);
    EXPECT_EQ(pessoasDoDocumento(cnpj), 1);
    EXPECT_EQ(nomeDe(61), QStringLiteral("POSTO BOM"));
}

// Another till registers a supplier of the CPF at the same instant, holding
// the document until this save waits on it: this save finds him and makes
// him the customer, never a second person of the CPF.
TEST_F(ClienteTest, DoisCaixasAoMesmoTempo)
{
    const QString passo = QStringLiteral("cliente-outro-caixa-ao-mesmo-tempo");
    if (teste::PassoMorto::ehOPasso(passo)) {
        BOSistema outra;
        teste::PassoEmOutroProcesso::apontarPeloAmbiente(outra.ObVO());
        const QString rotulo = QStringLiteral("OutroCaixa");
        outra.AbrirConexao(rotulo);
        outra.ObVO().IniciarTransacao(rotulo);
        BOFornecedor fornecedor;
        fornecedor.setObBOSistema(&outra);
        fornecedor.ObVO().Cd_CgcCpf = cpf;
        fornecedor.ObVO().Cd_PessoaUsuaria = 1;
        fornecedor.TravarDocumento();
        ASSERT_FALSE(fornecedor.CnpjOuCpfCadastradoComoPessoa());
        for (const QString& sql :
             {QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa, Cd_CgcCpf) VALUES (70, 'DO OUTRO', "
                             "1, '%1')")
                  .arg(cpf),
              QStringLiteral("INSERT INTO Fornecedor (Cd_PessoaUsuaria, Cd_Fornecedor) VALUES (1, 70)")})
            outra.ObVO().ConnectionDb().Execute(sql);
        teste::PassoEmOutroProcesso::segurarAteOutroEsperar(outra.ObVO());
        outra.ObVO().GravarTransacao(rotulo);
        outra.FecharConexao(rotulo);
        return;
    }
    auto janela = abrir();
    digitar(*janela, QStringLiteral("ANA"));
    teste::PassoEmOutroProcesso outro(passo, banco);
    QString saida;
    ASSERT_TRUE(outro.esperar("segurando\n")) << (outro.terminar(saida, 0), saida.toStdString());
    gravar(*janela);
    EXPECT_TRUE(outro.terminar(saida)) << saida.toStdString();
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(janela->Retorno(), 70);
    EXPECT_EQ(pessoasDoDocumento(cpf), 1);
    EXPECT_EQ(nomeDe(70), QStringLiteral("DO OUTRO"));
    EXPECT_EQ(situacaoDe(70), 1);
}

TEST_F(ClienteTest, FecharSemGravarDevolveZero)
{
    auto janela = abrir();
    janela->controle<QPushButton>("cmdFecharSemGravar")->click();
    EXPECT_EQ(janela->Retorno(), 0);
    EXPECT_FALSE(janela->isVisible());
}

// A company's empty or "ISENTA" registration becomes "ISENTO" as it is
// left; only a company's registration field is enabled.
TEST_F(ClienteTest, InscricaoDaEmpresa)
{
    auto janela = abrir();
    auto* inscricao = janela->controle<MaskEdBox>("Cd_IestRg");
    EXPECT_FALSE(inscricao->isEnabled());
    QApplication::setActiveWindow(janela.get());
    janela->controle<QWidget>("No_TipoPessoa")->setFocus();
    teclar(QStringLiteral("J"));
    EXPECT_TRUE(inscricao->isEnabled());
    EXPECT_EQ(janela->controle<QLabel>("Lbl(3)")->text(), QStringLiteral("CNPJ"));
    teclar(QString());
    ASSERT_EQ(QApplication::focusWidget(), inscricao);
    teclar(QString());
    EXPECT_EQ(inscricao->Text(), QStringLiteral("ISENTO"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), inscricao);
    inscricao->selectAll();
    teclar(QStringLiteral("ISENTA"));
    EXPECT_EQ(inscricao->Text(), QStringLiteral("ISENTO"));
}

}  // namespace

#include "../../caixa/tests/TelaDeCaixaNoBanco.h"
#include "../../cadastro/tests/CamposPorTeclas.h"

#include "ComboBox.h"
#include "DTPicker.h"
#include "Empenho.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "Retrato.h"
#include "TextBox.h"
#include "TextosCortados.h"

namespace {

using campos::irA;

// Company 1 with customers 40 "AUTO VIACAO" and 41 "FROTA SUL", the person
// 42 "POSTO VIZINHO" who is no customer, products 10 "GASOLINA" at 4,599
// and 11 "ETANOL" at 3,50, the commitment "E1" of customer 40 with one item
// of 2 × 3,00, and a user granted the screen.
class EmpenhoTest : public TelaDeCaixaNoBanco {
protected:
    void SetUp() override
    {
        TelaDeCaixaNoBanco::SetUp();
        if (IsSkipped())
            return;
        direitos({"FlcClienteCom_I"});
        empresaLida();
        for (const auto& [codigo, nome] :
             {std::pair{40, "AUTO VIACAO"}, std::pair{41, "FROTA SUL"}, std::pair{42, "POSTO VIZINHO"}})
            executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (%1, '%2')")
                         .arg(codigo)
                         .arg(QLatin1String(nome)));
        for (const int codigo : {40, 41})
            executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente) VALUES (1, %1)").arg(codigo));
        for (const auto& [codigo, nome, preco] : {std::tuple{10, "GASOLINA", "4.599"}, std::tuple{11, "ETANOL", "3.5"}})
            executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Vl_Preco) "
                                    "VALUES (1, %1, '%2', %3)")
                         .arg(codigo)
                         .arg(QLatin1String(nome), QLatin1String(preco)));
        executar(QStringLiteral("INSERT INTO Empenho (Cd_PessoaUsuaria, Cd_Cliente, Id_Empenho, Dt_Emissao, Vl_Total, "
                                "No_Situacao, Ds_IdentificadorEmpenhoNaVenda, Ds_Observacao) VALUES (1, 40, 'E1', %1, "
                                "6, 1, 'FROTA', 'PRIMEIRO')")
                     .arg(DialetoSql::date(Data::civil(QDate(2024, 2, 20)))));
        executar(QStringLiteral("INSERT INTO ItemEmpenho (Cd_PessoaUsuaria, Cd_Cliente, Id_Empenho, No_Item, Cd_Produto, "
                                "Qt_Unidade, Vl_Unitario) VALUES (1, 40, 'E1', 1, 11, 2, 3)"));
    }

    bool abrir()
    {
        tela = new Empenho;
        return janela->abrir(tela);
    }
    void menu(const char* item) { janela->menu(item); }
    QString naTela(const char* nome) const { return tela->controle<TextBox>(nome)->Text(); }
    static void digitarEm(const char* campo, const QString& texto) { campos::digitarEm(QLatin1String(campo), texto); }
    // The commitment E1 of customer 40 read by its keys, as typed.
    void consultarE1(const char* comando)
    {
        menu(comando);
        ASSERT_EQ(foco(), QStringLiteral("Id_Empenho"));
        digitar(QStringLiteral("E1"));
        digitarEm("Cd_Cliente", QStringLiteral("40"));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
        teclar(Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    QString doE1(const char* coluna)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM Empenho WHERE Id_Empenho = 'E1'").arg(QLatin1String(coluna)))
            .paraString();
    }

    Empenho* tela = nullptr;
};

// At opening: today's date, the first situation, the caption "Empenho",
// then the state in the caption.
TEST_F(EmpenhoTest, AberturaELegendas)
{
    ASSERT_TRUE(abrir());
    EXPECT_EQ(tela->controle<DTPicker>("Dt_Emissao")->Value(), hoje);
    EXPECT_EQ(tela->controle<ComboBox>("No_Situacao")->Text(), QStringLiteral("PENDENTE"));
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Empenho"));
    const cihGerenciamentoFormulario& e = *tela->ObcihGerenciamentoFormulario();
    EXPECT_FALSE(e.Ic_PermitirImpressao);
    for (const auto& [comando, legenda] :
         {std::pair{"mnuEdicaoIncluir", "Empenho - Inclusao"}, std::pair{"mnuEdicaoCancelar", "Empenho"},
          std::pair{"mnuEdicaoAlterar", "Empenho - Alteracao"}, std::pair{"mnuEdicaoCancelar", "Empenho"},
          std::pair{"mnuEdicaoConsultar", "Empenho - Consulta"}, std::pair{"mnuEdicaoCancelar", "Empenho"},
          std::pair{"mnuEdicaoExcluir", "Empenho - Exclusao"}}) {
        menu(comando);
        EXPECT_EQ(tela->windowTitle(), QLatin1String(legenda)) << comando;
    }
}

// The customer's name as the code is typed: a code that begins with a
// number looks that number up; one of no customer, or none, shows none.
TEST_F(EmpenhoTest, NomeDoClientePeloCodigo)
{
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoIncluir");
    for (const auto& [codigo, nome] : {std::pair{"41x", "FROTA SUL"}, std::pair{"40", "AUTO VIACAO"},
                                       std::pair{"42", ""}, std::pair{"", ""}}) {
        digitarEm("Cd_Cliente", QLatin1String(codigo));
        EXPECT_EQ(naTela("Nm_Pessoa"), QLatin1String(nome)) << codigo;
    }
    EXPECT_EQ(tela->ObBOEmpenho().ObVO().Cd_Cliente, 0);
    EXPECT_EQ(caixas.mostradas().size(), 0u);
}

// "?" in the number: closed without a pick nothing is filled nor read; a
// pick fills number and customer and shows the commitment.
TEST_F(EmpenhoTest, BuscaDoEmpenho)
{
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoConsultar");
    ASSERT_EQ(foco(), QStringLiteral("Id_Empenho"));
    fecharABusca();
    EXPECT_EQ(naTela("Id_Empenho"), QString());
    EXPECT_EQ(naTela("Cd_Cliente"), QString());
    EXPECT_EQ(naTela("Ds_Observacao"), QString());
    EXPECT_EQ(escolherNaBusca(1, QStringLiteral("E1")), QStringLiteral("Busca Empenho"));
    QCoreApplication::processEvents();
    EXPECT_EQ(naTela("Id_Empenho"), QStringLiteral("E1"));
    EXPECT_EQ(naTela("Cd_Cliente"), QStringLiteral("40"));
    EXPECT_EQ(naTela("Nm_Pessoa"), QStringLiteral("AUTO VIACAO"));
    EXPECT_EQ(naTela("Ds_Observacao"), QStringLiteral("PRIMEIRO"));
    EXPECT_EQ(naTela("Vl_Total"), QStringLiteral("6,00"));
    EXPECT_EQ(tela->controle<DTPicker>("Dt_Emissao")->Value(), Data::civil(QDate(2024, 2, 20)));
    EXPECT_EQ(caixas.mostradas().size(), 0u);
}

// "?" in the customer lists every person; one who is no customer shows no
// name.
TEST_F(EmpenhoTest, BuscaDePessoaNoCliente)
{
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoIncluir");
    irA(QStringLiteral("Cd_Cliente"));
    EXPECT_EQ(escolherNaBusca(1, QStringLiteral("42")), QStringLiteral("Busca por Pessoa"));
    QCoreApplication::processEvents();
    EXPECT_EQ(naTela("Cd_Cliente"), QStringLiteral("42"));
    EXPECT_EQ(naTela("Nm_Pessoa"), QString());
    EXPECT_NE(foco(), QStringLiteral("Cd_Cliente"));
}

// A stored commitment altered by keys: its issue date typed with "/" of the
// keypad moving on, its sale text and note; the total stays its items'.
TEST_F(EmpenhoTest, AlteracaoPelasTeclas)
{
    ASSERT_TRUE(abrir());
    consultarE1("mnuEdicaoAlterar");
    ASSERT_EQ(naTela("Ds_Observacao"), QStringLiteral("PRIMEIRO"));
    irA(QStringLiteral("Dt_Emissao"));
    for (const char* parte : {"12", "1"}) {
        digitar(QLatin1String(parte));
        teclar(Qt::Key_Slash, Qt::KeypadModifier);
    }
    digitar(QStringLiteral("2024"));
    ASSERT_EQ(tela->controle<DTPicker>("Dt_Emissao")->Value().toString().toStdString(),
              Data::civil(QDate(2024, 1, 12)).toString().toStdString());
    campos::escolher(*tela->controle<ComboBox>("No_Situacao"), 1);
    digitarEm("Ds_IdentificadorEmpenhoNaVenda", QStringLiteral("frota sul"));
    digitarEm("Ds_Observacao", QStringLiteral("SEGUNDO"));
    caixas.esperar({QStringLiteral("Registro alterado com sucesso!"), QStringLiteral("Registro alterado"), vbOKOnly,
                    vbInformation},
                   vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(doE1("Ds_Observacao"), QStringLiteral("SEGUNDO"));
    EXPECT_EQ(doE1("Ds_IdentificadorEmpenhoNaVenda"), QStringLiteral("FROTA SUL"));
    EXPECT_EQ(ler(QStringLiteral("SELECT No_Situacao AS v FROM Empenho")).paraLong(), 2);
    EXPECT_EQ(ler(QStringLiteral("SELECT Dt_Emissao AS v FROM Empenho")).paraData(), Data::civil(QDate(2024, 1, 12)));
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Total AS v FROM Empenho")).paraCurrency(), Currency::deDouble(6));
}

// Concluded from the toolbar, a commitment with no item or no number is
// refused by its validation, the screen's member in the source; nothing
// stored.
TEST_F(EmpenhoTest, ConclusaoRecusada)
{
    struct Caso {
        const char* numero;
        const char* item;
    } const casos[] = {
        {"E2", ") Valor do empenho não informado"},
        {"", ") Não foi informado o número do empenho"},
    };
    ASSERT_TRUE(abrir());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        menu("mnuEdicaoIncluir");
        if (*c.numero)
            digitar(QLatin1String(c.numero));
        digitarEm("Cd_Cliente", QStringLiteral("41"));
        const Erro e = teste::erroDe([&] { tela->Concluir(); });
        EXPECT_EQ(e.numero(), ErroNumero::Validacao);
        EXPECT_TRUE(e.descricao().contains(QString::fromUtf8(c.item))) << e.descricao().toStdString();
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> Empenho.Concluir, "))) << e.fonte().toStdString();
        EXPECT_EQ(contar(QStringLiteral("Empenho")), 1);
        menu("mnuEdicaoCancelar");
    }
}

// A commitment another computer changed after this screen's search is not
// altered over that change.
TEST_F(EmpenhoTest, AlteradoEmOutroComputadorRecusado)
{
    ASSERT_TRUE(abrir());
    consultarE1("mnuEdicaoAlterar");
    executar(QStringLiteral("UPDATE Empenho SET Ds_Observacao = 'OUTRO'"));
    digitarEm("Ds_Observacao", QStringLiteral("MEU"));
    caixas.esperar(erro(QStringLiteral(
                       "Este registro foi alterado em outro computador depois da consulta. Consulte-o novamente.")),
                   vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(doE1("Ds_Observacao"), QStringLiteral("OUTRO"));
}

TEST_F(EmpenhoTest, Retrato)
{
    ASSERT_TRUE(abrir());
    consultarE1("mnuEdicaoConsultar");
    teste::fotografar(*tela, QStringLiteral("Empenho"));
    EXPECT_EQ(teste::textosCortados(*tela).join(QStringLiteral("; ")).toStdString(), "");
}

}  // namespace

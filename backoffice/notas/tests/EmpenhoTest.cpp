#include "../../caixa/tests/TelaDeCaixaNoBanco.h"
#include "../../cadastro/tests/CamposPorTeclas.h"
#include "../../cadastro/tests/ErrosDaConclusao.h"
#include "../../cadastro/tests/EscritaDuranteACaixa.h"
#include "RecusaDaConclusao.h"

#include "CaixasAnotadas.h"
#include "ComboBox.h"
#include "DTPicker.h"
#include "Empenho.h"
#include "Erro.h"
#include "FlexGrid.h"
#include "PassoEmOutroProcesso.h"
#include "PassoMorto.h"
#include "PontoDeParada.h"
#include "ErroLancado.h"
#include "Retrato.h"
#include "TextBox.h"
#include "TextosCortados.h"

#include <QLabel>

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
        teclar(Qt::Key_Space);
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

// An issue date that does not exist, typed: "Concluir" refuses it by the
// field, nothing stored and the picker keeping what was typed; the date
// typed again over the whole text, the retry stores it.
TEST_F(EmpenhoTest, DataQueNaoExisteRecusadaPeloCampo)
{
    ASSERT_TRUE(abrir());
    consultarE1("mnuEdicaoAlterar");
    const DTPicker& emissao = *tela->controle<DTPicker>("Dt_Emissao");
    irA(QStringLiteral("Dt_Emissao"));
    teclar(Qt::Key_A, Qt::ControlModifier);
    digitar(QStringLiteral("31022026"));
    ASSERT_EQ(emissao.text(), QStringLiteral("31/02/2026"));
    caixas.esperar(erro(QStringLiteral("O valor de Data Emissão não é uma data válida.")), vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(ler(QStringLiteral("SELECT Dt_Emissao AS v FROM Empenho")).paraData(), Data::civil(QDate(2024, 2, 20)));
    EXPECT_EQ(emissao.text(), QStringLiteral("31/02/2026"));
    EXPECT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), 2);
    teste::fotografar(*tela, QStringLiteral("EmpenhoDataRecusada"));

    irA(QStringLiteral("Dt_Emissao"));
    teclar(Qt::Key_A, Qt::ControlModifier);
    digitar(QStringLiteral("28022026"));
    caixas.esperar({QStringLiteral("Registro alterado com sucesso!"), QStringLiteral("Registro alterado"), vbOKOnly,
                    vbInformation},
                   vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(ler(QStringLiteral("SELECT Dt_Emissao AS v FROM Empenho")).paraData(), Data::civil(QDate(2026, 2, 28)));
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

// Another computer alters the commitment this screen searched: this
// screen's alteration is refused, the other's note stored.
TEST_F(EmpenhoTest, AlteradoEmOutroComputadorRecusado)
{
    const QString passo = QStringLiteral("outro computador altera o empenho");
    if (ehOOutroComputador(passo)) {
        ASSERT_TRUE(abrir());
        consultarE1("mnuEdicaoAlterar");
        digitarEm("Ds_Observacao", QStringLiteral("OUTRO"));
        caixas.esperar({QStringLiteral("Registro alterado com sucesso!"), QStringLiteral("Registro alterado"),
                        vbOKOnly, vbInformation},
                       vbOK);
        menu("mnuEdicaoConcluir");
        EXPECT_EQ(caixas.pendentes(), 0u);
        return;
    }
    ASSERT_TRUE(abrir());
    consultarE1("mnuEdicaoAlterar");
    noOutroComputador(passo);
    digitarEm("Ds_Observacao", QStringLiteral("MEU"));
    caixas.esperar(alteradoEmOutroComputador(),
                   vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(doE1("Ds_Observacao"), QStringLiteral("OUTRO"));
}

// A failure while the header is written leaves Concluir in the form of its
// number, nothing stored.
TEST_F(EmpenhoTest, FalhasDaGravacaoPorNumero)
{
    ASSERT_TRUE(abrir());
    consultarE1("mnuEdicaoAlterar");
    digitarEm("Ds_Observacao", QStringLiteral("NOVO"));
    campos::conferirErrosDaConclusao("Empenho", [&] { tela->Concluir(); });
    EXPECT_EQ(doE1("Ds_Observacao"), QStringLiteral("PRIMEIRO"));
}

// The total, clicked into and left, shows as money with two decimals
// whatever it held.
TEST_F(EmpenhoTest, TotalFormatadoAoSair)
{
    executar(QStringLiteral("UPDATE Empenho SET Vl_Total = 1234567.5"));
    ASSERT_TRUE(abrir());
    const auto sair = [&] {
        QTest::mouseClick(tela->controle<QWidget>("Vl_Total"), Qt::LeftButton);
        EXPECT_EQ(foco(), QStringLiteral("Vl_Total"));
        teclar(Qt::Key_Tab);
        EXPECT_NE(foco(), QStringLiteral("Vl_Total"));
        return naTela("Vl_Total");
    };
    menu("mnuEdicaoIncluir");
    EXPECT_EQ(sair(), QStringLiteral("0,00"));
    menu("mnuEdicaoCancelar");
    consultarE1("mnuEdicaoConsultar");
    EXPECT_EQ(sair(), QStringLiteral("1.234.567,50"));
}

TEST_F(EmpenhoTest, Retrato)
{
    ASSERT_TRUE(abrir());
    consultarE1("mnuEdicaoAlterar");
    QTest::mouseClick(tela->controle<QPushButton>("cmdIncluirItem"), Qt::LeftButton);
    digitar(QStringLiteral("10"));
    campos::digitarEm(QStringLiteral("Qt_Unidade"), QStringLiteral("3"));
    campos::digitarEm(QStringLiteral("Vl_Unitario"), QStringLiteral("2,335"));
    teste::fotografar(*tela, QStringLiteral("Empenho"));
    EXPECT_EQ(teste::textosCortados(*tela).join(QStringLiteral("; ")).toStdString(), "");
}

}  // namespace

namespace {

// The item editor driven by keys on the commitments of EmpenhoTest.
class ItensDoEmpenhoTest : public EmpenhoTest {
protected:
    static Mensagem pergunta(const QString& texto, const char* titulo)
    {
        return {texto, QString::fromUtf8(titulo), vbYesNo, vbQuestion, vbDefaultButton2};
    }
    static Mensagem criar(const char* produto)
    {
        return pergunta(QStringLiteral("Não foi encontrado preço diferenciado para o produto:") + QLatin1String(produto)
                            + QStringLiteral(". Você gostaria de criá-la?"),
                        "Criar preço diferenciado?");
    }
    static Mensagem alterar(const char* produto)
    {
        return pergunta(QStringLiteral("O preço diferenciado cadastrado para o produto:") + QLatin1String(produto)
                            + QStringLiteral(" não corresponde ao informado nesse empenho. Você gostaria de alterá-lo?"),
                        "Alterar preço diferenciado?");
    }
    // The item's picture button clicked, as a person does.
    void pressionar(const char* botao)
    {
        QTest::mouseClick(tela->controle<QPushButton>(botao), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // An item typed after the include button proposed its number.
    void incluirItem(const char* produto, const char* quantidade, const char* unitario)
    {
        pressionar("cmdIncluirItem");
        ASSERT_EQ(foco(), QStringLiteral("Cd_Produto"));
        digitar(QLatin1String(produto));
        digitarEm("Qt_Unidade", QLatin1String(quantidade));
        digitarEm("Vl_Unitario", QLatin1String(unitario));
    }
    void condicao(int32_t produto, int tipo, const char* valor)
    {
        executar(QStringLiteral("INSERT INTO CondEspecialPreco (Cd_PessoaUsuaria, Cd_Cliente, Cd_Produto, Tp_Condicao, "
                                "Vl_Alteracao) VALUES (1, 40, %1, %2, %3)")
                     .arg(produto)
                     .arg(tipo)
                     .arg(QLatin1String(valor)));
    }
    QStringList linhaDaGrade(int linha) const
    {
        const FlexGrid& grade = *tela->controle<FlexGrid>("GridItens");
        QStringList r;
        for (int c = 1; c < grade.Cols(); ++c)
            r << grade.TextMatrix(linha, c);
        return r;
    }
    int linhasDaGrade() const { return tela->controle<FlexGrid>("GridItens")->Rows(); }
    int32_t andamentoDoItem() const { return tela->ObcihGerenciamentoItem().No_Andamento(); }
    QString somaDosItens()
    {
        return ler(QStringLiteral("SELECT SUM(Qt_Unidade * Vl_Unitario) AS v FROM ItemEmpenho WHERE Id_Empenho = 'E1'"))
            .paraCurrency()
            .paraTextoSql();
    }
};

// A new commitment's first item: the total as typed, the special price
// created on Yes, header and item stored with the item's total, the header
// now altered, the grid's row and the next number proposed.
TEST_F(ItensDoEmpenhoTest, PrimeiroItemDeUmEmpenhoNovo)
{
    ASSERT_TRUE(abrir());
    EXPECT_EQ(linhasDaGrade(), 2);
    EXPECT_EQ(linhaDaGrade(1), QStringList(5, QString()));
    menu("mnuEdicaoIncluir");
    digitar(QStringLiteral("E2"));
    digitarEm("Cd_Cliente", QStringLiteral("41"));
    incluirItem("10", "3", "2,335");
    EXPECT_EQ(naTela("Nm_Produto"), QStringLiteral("GASOLINA"));
    EXPECT_EQ(naTela("Vl_TotalItem"), QStringLiteral("7,00"));
    EXPECT_EQ(tela->controle<QLabel>("AndamentoItem")->text(), QStringLiteral("Em Inclusão"));
    caixas.esperar(criar("GASOLINA"), vbYes);
    teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("cmdConcluirItem"));
    teclar(Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Total AS v FROM Empenho WHERE Id_Empenho = 'E2'")).paraCurrency().paraTextoSql(),
              QStringLiteral("7"));
    EXPECT_EQ(contar(QStringLiteral("ItemEmpenho"), QStringLiteral("Id_Empenho = 'E2' AND No_Item = 1")), 1);
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Alteracao AS v FROM CondEspecialPreco WHERE Cd_Cliente = 41 AND "
                                 "Cd_Produto = 10 AND Tp_Condicao = 30"))
                  .paraCurrency()
                  .paraTextoSql(),
              QStringLiteral("2.335"));
    EXPECT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), 2);
    EXPECT_EQ(naTela("Vl_Total"), QStringLiteral("7,00"));
    ASSERT_EQ(linhasDaGrade(), 2);
    EXPECT_EQ(linhaDaGrade(1), (QStringList{"1", "GASOLINA(10)", "3,0", "2,335", "7,00"}))
        << "the total of the item box and of the header";
    EXPECT_EQ(andamentoDoItem(), 1);
    EXPECT_EQ(naTela("No_Item"), QStringLiteral("2"));
    EXPECT_EQ(foco(), QStringLiteral("Cd_Produto"));
}

// The special price an item's conclusion sets: asked when it creates or
// changes a condition, not when the fixed price is the same money; No or an
// unit price that is no number stores nothing and keeps the editor.
TEST_F(ItensDoEmpenhoTest, PrecoDiferenciadoDoItem)
{
    struct Caso {
        int tipoGuardado;  // 0: none
        const char* guardado;
        const char* unitario;
        int pergunta;  // 0 none, 1 create, 2 alter
        RespostaMsgBox resposta;
        bool gravado;
    } const casos[] = {
        {0, "", "4", 1, vbYes, true},      {0, "", "4", 1, vbNo, false},
        {30, "3.9", "4", 2, vbYes, true},  {11, "4", "4", 2, vbYes, true},
        {30, "4", "4,00", 0, vbYes, true}, {30, "4", "4,001", 2, vbNo, false},
        {30, "4", "", 0, vbYes, false},
    };
    ASSERT_TRUE(abrir());
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.tipoGuardado << " " << c.guardado << " " << c.unitario);
        executar(QStringLiteral("DELETE FROM CondEspecialPreco"));
        executar(QStringLiteral("DELETE FROM ItemEmpenho WHERE No_Item > 1"));
        if (c.tipoGuardado)
            condicao(10, c.tipoGuardado, c.guardado);
        consultarE1("mnuEdicaoAlterar");
        incluirItem("10", "1", c.unitario);
        if (c.pergunta)
            caixas.esperar(c.pergunta == 1 ? criar("GASOLINA") : alterar("GASOLINA"), c.resposta);
        if (!*c.unitario)
            caixas.esperar(erro(QStringLiteral("Tipo incompatível: o valor unitário não é um número")), vbOK);
        pressionar("cmdConcluirItem");
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(contar(QStringLiteral("ItemEmpenho"), QStringLiteral("No_Item = 2")), c.gravado ? 1 : 0);
        if (c.gravado) {
            EXPECT_EQ(ler(QStringLiteral("SELECT Tp_Condicao AS v FROM CondEspecialPreco")).paraLong(), 30);
            EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Alteracao AS v FROM CondEspecialPreco")).paraCurrency(),
                      Currency::deInteiro(4));
        } else {
            EXPECT_EQ(andamentoDoItem(), 1);
            EXPECT_EQ(naTela("No_Item"), QStringLiteral("2"));
            EXPECT_TRUE(tela->controle<QWidget>("cmdConcluirItem")->isEnabled());
        }
        EXPECT_EQ(contar(QStringLiteral("CondEspecialPreco")), c.tipoGuardado || c.gravado ? 1 : 0);
        menu("mnuEdicaoCancelar");
    }
}

// Another computer stores a special price while the question to change or
// to create one is up: Yes is refused with the framework's words, the
// other's price kept and the item not stored; concluded again, the price
// stored now is asked about and Yes stores this one's with the item.
TEST_F(ItensDoEmpenhoTest, PrecoDeOutroComputadorDuranteAPergunta)
{
    const struct {
        const char* nome;
        bool guardado;
        const char* doOutro;
    } casos[] = {
        {"alterado", true, "UPDATE CondEspecialPreco SET Vl_Alteracao = 4.5"},
        {"criado", false, "INSERT INTO CondEspecialPreco (Cd_PessoaUsuaria, Cd_Cliente, Cd_Produto, Tp_Condicao, "
                          "Vl_Alteracao) VALUES (1, 40, 10, 30, 4.5)"},
    };
    ASSERT_TRUE(abrir());
    const auto guardado = [&] {
        return ler(QStringLiteral("SELECT Vl_Alteracao AS v FROM CondEspecialPreco")).paraCurrency().paraTextoSql().toStdString();
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QStringLiteral("DELETE FROM CondEspecialPreco"));
        executar(QStringLiteral("DELETE FROM ItemEmpenho WHERE No_Item > 1"));
        if (c.guardado)
            condicao(10, 30, "3.9");
        consultarE1("mnuEdicaoAlterar");
        incluirItem("10", "1", "4");
        {
            teste::EscritaDuranteACaixa outra(banco, QString(), QString::fromUtf8(c.doOutro));
            caixas.esperar(c.guardado ? alterar("GASOLINA") : criar("GASOLINA"), vbYes);
            caixas.esperar(erro(QStringLiteral("Este registro foi alterado em outro computador depois da consulta. "
                                               "Consulte-o novamente.")),
                           vbOK);
            pressionar("cmdConcluirItem");
            EXPECT_EQ(caixas.pendentes(), 0u);
            EXPECT_EQ(outra.falha.toStdString(), "");
        }
        EXPECT_EQ(guardado(), "4.5");
        EXPECT_EQ(contar(QStringLiteral("ItemEmpenho"), QStringLiteral("No_Item = 2")), 0);
        EXPECT_EQ(andamentoDoItem(), 1);
        caixas.esperar(alterar("GASOLINA"), vbYes);
        pressionar("cmdConcluirItem");
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(guardado(), "4");
        EXPECT_EQ(contar(QStringLiteral("CondEspecialPreco")), 1);
        EXPECT_EQ(contar(QStringLiteral("ItemEmpenho"), QStringLiteral("No_Item = 2")), 1);
        menu("mnuEdicaoCancelar");
    }
}

// Items 1 to 3, item 2 deleted: two rows, and the number proposed next is
// 3, which the database refuses; nothing stored and the total still the
// items'.
TEST_F(ItensDoEmpenhoTest, ExclusaoEONumeroRepetido)
{
    condicao(10, 30, "4");
    condicao(11, 30, "3");
    ASSERT_TRUE(abrir());
    consultarE1("mnuEdicaoAlterar");
    for (const char* produto : {"10", "11"}) {
        incluirItem(produto, "1", produto == QLatin1String("10") ? "4" : "3");
        pressionar("cmdConcluirItem");
    }
    ASSERT_EQ(contar(QStringLiteral("ItemEmpenho")), 3);
    pressionar("cmdCancelarItem");
    pressionar("cmdExcluirItem");
    ASSERT_EQ(foco(), QStringLiteral("No_Item"));
    digitar(QStringLiteral("2"));
    pressionar("cmdBuscaItem");
    EXPECT_EQ(naTela("Cd_Produto"), QStringLiteral("10"));
    pressionar("cmdConcluirItem");
    EXPECT_EQ(contar(QStringLiteral("ItemEmpenho")), 2);
    EXPECT_EQ(linhasDaGrade(), 3);
    EXPECT_EQ(naTela("No_Item"), QStringLiteral("3"));
    EXPECT_EQ(somaDosItens(), QStringLiteral("9"));
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Total AS v FROM Empenho")).paraCurrency().paraTextoSql(), somaDosItens());
    digitarEm("Cd_Produto", QStringLiteral("10"));
    digitarEm("Qt_Unidade", QStringLiteral("2"));
    digitarEm("Vl_Unitario", QStringLiteral("4"));
    {
        teste::CaixasAnotadas recusa;
        pressionar("cmdConcluirItem");
        ASSERT_EQ(recusa.textos.size(), 1);
        EXPECT_TRUE(recusa.textos[0].contains(QStringLiteral("ItemEmpenho"))) << recusa.textos[0].toStdString();
    }
    EXPECT_EQ(contar(QStringLiteral("ItemEmpenho")), 2);
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Total AS v FROM Empenho")).paraCurrency().paraTextoSql(), somaDosItens());
    EXPECT_EQ(andamentoDoItem(), 1);
}

// The item buttons by the header's state and the item's, with the item's
// state in its caption.
TEST_F(ItensDoEmpenhoTest, BotoesELegendaPorAndamento)
{
    const auto habilitados = [this] {
        QString r;
        for (const char* b : {"cmdIncluirItem", "cmdAlterarItem", "cmdExcluirItem", "cmdConcluirItem", "cmdCancelarItem"})
            r += tela->controle<QWidget>(b)->isEnabled() ? QLatin1Char(b[3]) : QLatin1Char('-');
        return r;
    };
    ASSERT_TRUE(abrir());
    EXPECT_EQ(habilitados(), QStringLiteral("-----"));
    for (const auto& [comando, esperado] : {std::pair{"mnuEdicaoConsultar", "-----"}, {"mnuEdicaoCancelar", "-----"},
                                            {"mnuEdicaoExcluir", "-----"}, {"mnuEdicaoCancelar", "-----"},
                                            {"mnuEdicaoIncluir", "IAE--"}}) {
        menu(comando);
        EXPECT_EQ(habilitados(), QLatin1String(esperado)) << comando;
    }
    for (const auto& [botao, esperado, legenda] :
         {std::tuple{"cmdIncluirItem", "---CC", "Em Inclusão"}, {"cmdCancelarItem", "IAE--", ""},
          {"cmdAlterarItem", "---CC", "Em Alteração"}, {"cmdCancelarItem", "IAE--", ""},
          {"cmdExcluirItem", "---CC", "Em Exclusão"}}) {
        pressionar(botao);
        EXPECT_EQ(habilitados(), QLatin1String(esperado)) << botao;
        EXPECT_EQ(tela->controle<QLabel>("AndamentoItem")->text(), QString::fromUtf8(legenda)) << botao;
    }
    menu("mnuEdicaoCancelar");
    EXPECT_EQ(habilitados(), QStringLiteral("-----"));
    EXPECT_EQ(andamentoDoItem(), 0);
}

// The quantity's field: a text no number left as zero, a zero typed over;
// the total empty, without a word, while either part is no number or too
// large to compute with.
TEST_F(ItensDoEmpenhoTest, QuantidadeETotalDoItem)
{
    ASSERT_TRUE(abrir());
    consultarE1("mnuEdicaoAlterar");
    incluirItem("11", "x", "3");
    EXPECT_EQ(naTela("Qt_Unidade"), QStringLiteral("0,0"));
    EXPECT_EQ(naTela("Vl_TotalItem"), QStringLiteral("0,00"));
    teclar(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(foco(), QStringLiteral("Qt_Unidade"));
    EXPECT_EQ(naTela("Qt_Unidade"), QString());
    EXPECT_EQ(naTela("Vl_TotalItem"), QString());
    digitar(QStringLiteral("1234567890123456"));
    EXPECT_EQ(naTela("Vl_TotalItem"), QString());
    EXPECT_EQ(caixas.mostradas().size(), 0u);
    tela->controle<TextBox>("Qt_Unidade")->selectAll();
    digitar(QStringLiteral("1,5"));
    teclar(Qt::Key_Tab);
    EXPECT_EQ(naTela("Qt_Unidade"), QStringLiteral("1,5"));
    EXPECT_EQ(naTela("Vl_TotalItem"), QStringLiteral("4,50"));
}

// A commitment of 255 items takes no more: the include button says so.
TEST_F(ItensDoEmpenhoTest, NoMaximoDeItens)
{
    for (int n = 2; n <= 255; ++n)
        executar(QStringLiteral("INSERT INTO ItemEmpenho (Cd_PessoaUsuaria, Cd_Cliente, Id_Empenho, No_Item, Cd_Produto, "
                                "Qt_Unidade, Vl_Unitario) VALUES (1, 40, 'E1', %1, 11, 1, 1)")
                     .arg(n));
    ASSERT_TRUE(abrir());
    consultarE1("mnuEdicaoAlterar");
    ASSERT_EQ(tela->itensCarregados(), 255);
    caixas.esperar({QStringLiteral("O empenho já tem 255 itens, o máximo permitido."), QStringLiteral("Empenho"),
                    vbOKOnly, vbExclamation},
                   vbOK);
    pressionar("cmdIncluirItem");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(andamentoDoItem(), 0);
    EXPECT_EQ(naTela("No_Item"), QString());
}

// A failure after the item's write, before the header's new total, leaves
// neither the new commitment nor its item.
TEST_F(ItensDoEmpenhoTest, FalhaAntesDoTotalNaoGravaNada)
{
    ASSERT_TRUE(abrir());
    PontoDeParada::instalarAcao([](const char* ponto) {
        if (QLatin1String(ponto) == QLatin1String(Empenho::PontoItemGravado))
            throw Erro(ErroNumero::RegraDeNegocio, QStringLiteral("falha no meio"), QStringLiteral("teste"));
    });
    menu("mnuEdicaoIncluir");
    digitar(QStringLiteral("E2"));
    digitarEm("Cd_Cliente", QStringLiteral("41"));
    incluirItem("10", "3", "2");
    caixas.esperar(criar("GASOLINA"), vbYes);
    caixas.esperar(erro(QStringLiteral("falha no meio")), vbOK);
    pressionar("cmdConcluirItem");
    PontoDeParada::instalarAcao(nullptr);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(contar(QStringLiteral("Empenho"), QStringLiteral("Id_Empenho = 'E2'")), 0);
    EXPECT_EQ(contar(QStringLiteral("ItemEmpenho"), QStringLiteral("Id_Empenho = 'E2'")), 0);
    EXPECT_EQ(contar(QStringLiteral("CondEspecialPreco")), 1);
    EXPECT_EQ(andamentoDoItem(), 1);
    EXPECT_TRUE(tela->controle<QWidget>("cmdConcluirItem")->isEnabled());
}

// Killed after the item's write, before the header's new total: neither the
// new commitment nor its item is stored; the special price agreed to on its
// own question is.
TEST_F(ItensDoEmpenhoTest, MortoAntesDoTotalNaoGravaNada)
{
    const QString passo = QStringLiteral("item do empenho");
    if (ehOOutroComputador(passo)) {
        ASSERT_TRUE(abrir());
        menu("mnuEdicaoIncluir");
        digitar(QStringLiteral("E2"));
        digitarEm("Cd_Cliente", QStringLiteral("41"));
        incluirItem("10", "3", "2");
        caixas.esperar(criar("GASOLINA"), vbYes);
        pressionar("cmdConcluirItem");
        FAIL() << "the step went past its point";
    }
    const teste::PassoMorto::Resultado r = teste::PassoMorto::matar(
        passo, Empenho::PontoItemGravado, teste::PassoEmOutroProcesso::ambienteDoBanco(banco));
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    EXPECT_EQ(contar(QStringLiteral("Empenho"), QStringLiteral("Id_Empenho = 'E2'")), 0);
    EXPECT_EQ(contar(QStringLiteral("ItemEmpenho"), QStringLiteral("Id_Empenho = 'E2'")), 0);
    EXPECT_EQ(contar(QStringLiteral("CondEspecialPreco"), QStringLiteral("Cd_Cliente = 41 AND Cd_Produto = 10")), 1);
    EXPECT_EQ(doE1("Vl_Total"), QStringLiteral("6"));
}

}  // namespace

namespace {

// The header's note changed and an item added in one conclusion: the
// header's own first write does not stop its new total.
TEST_F(ItensDoEmpenhoTest, ItemComOCabecalhoAlterado)
{
    condicao(10, 30, "4");
    ASSERT_TRUE(abrir());
    consultarE1("mnuEdicaoAlterar");
    digitarEm("Ds_Observacao", QStringLiteral("COM ITEM"));
    incluirItem("10", "2", "4");
    pressionar("cmdConcluirItem");
    EXPECT_EQ(caixas.mostradas().size(), 0u);
    EXPECT_EQ(doE1("Ds_Observacao"), QStringLiteral("COM ITEM"));
    EXPECT_EQ(contar(QStringLiteral("ItemEmpenho")), 2);
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Total AS v FROM Empenho")).paraCurrency().paraTextoSql(), somaDosItens());
}

// Another computer adds an item to the commitment this screen searched:
// this one's item is refused until it searches again, and the stored total
// stays the stored items'.
TEST_F(ItensDoEmpenhoTest, ItensDeDoisComputadores)
{
    const QString passo = QStringLiteral("outro computador inclui um item");
    if (ehOOutroComputador(passo)) {
        ASSERT_TRUE(abrir());
        consultarE1("mnuEdicaoAlterar");
        incluirItem("10", "1", "4");
        pressionar("cmdConcluirItem");
        EXPECT_EQ(caixas.mostradas().size(), 0u);
        return;
    }
    condicao(10, 30, "4");
    ASSERT_TRUE(abrir());
    consultarE1("mnuEdicaoAlterar");
    noOutroComputador(passo);
    ASSERT_EQ(contar(QStringLiteral("ItemEmpenho")), 2);
    incluirItem("10", "2", "4");
    caixas.esperar(alteradoEmOutroComputador(),
                   vbOK);
    pressionar("cmdConcluirItem");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(contar(QStringLiteral("ItemEmpenho")), 2);
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Total AS v FROM Empenho")).paraCurrency().paraTextoSql(), somaDosItens());
    menu("mnuEdicaoCancelar");
    consultarE1("mnuEdicaoAlterar");
    EXPECT_EQ(tela->itensCarregados(), 2);
    incluirItem("10", "2", "4");
    pressionar("cmdConcluirItem");
    EXPECT_EQ(contar(QStringLiteral("ItemEmpenho")), 3);
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Total AS v FROM Empenho")).paraCurrency().paraTextoSql(), somaDosItens());
}

}  // namespace

namespace {

// "?" in the product picks one of the company's products and moves on; the
// item search of a number not stored changes nothing, silently; a click on
// the grid reloads it and leaves the editor as it was.
TEST_F(ItensDoEmpenhoTest, BuscasDoItemEClickNaGrade)
{
    ASSERT_TRUE(abrir());
    consultarE1("mnuEdicaoAlterar");
    pressionar("cmdIncluirItem");
    ASSERT_EQ(foco(), QStringLiteral("Cd_Produto"));
    EXPECT_EQ(escolherNaBusca(1, QStringLiteral("10")), QStringLiteral("Busca por Produto"));
    QCoreApplication::processEvents();
    EXPECT_EQ(naTela("Cd_Produto"), QStringLiteral("10"));
    EXPECT_EQ(naTela("Nm_Produto"), QStringLiteral("GASOLINA"));
    EXPECT_EQ(foco(), QStringLiteral("Qt_Unidade"));
    pressionar("cmdCancelarItem");
    pressionar("cmdAlterarItem");
    ASSERT_EQ(foco(), QStringLiteral("No_Item"));
    digitar(QStringLiteral("9"));
    pressionar("cmdBuscaItem");
    EXPECT_EQ(naTela("No_Item"), QStringLiteral("9"));
    EXPECT_EQ(naTela("Cd_Produto"), QString());
    for (int i = 0; i < 5 && foco() != QStringLiteral("No_Item"); ++i)
        teclar(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(foco(), QStringLiteral("No_Item"));
    teclar(Qt::Key_Backspace);
    digitar(QStringLiteral("1"));
    pressionar("cmdBuscaItem");
    EXPECT_EQ(naTela("Cd_Produto"), QStringLiteral("11"));
    EXPECT_EQ(naTela("Qt_Unidade"), QStringLiteral("2,00"));
    executar(QStringLiteral("INSERT INTO ItemEmpenho (Cd_PessoaUsuaria, Cd_Cliente, Id_Empenho, No_Item, Cd_Produto, "
                            "Qt_Unidade, Vl_Unitario) VALUES (1, 40, 'E1', 2, 10, 1, 4)"));
    auto* grade = tela->controle<FlexGrid>("GridItens");
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualItemRect(grade->item(0, 1)).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(linhasDaGrade(), 3);
    EXPECT_EQ(tela->itensCarregados(), 2);
    EXPECT_EQ(naTela("Cd_Produto"), QStringLiteral("11"));
    EXPECT_EQ(andamentoDoItem(), 2);
    EXPECT_EQ(caixas.mostradas().size(), 0u);
}

}  // namespace

namespace {

class ItemDoEmpenhoRecusado : public ItensDoEmpenhoTest,
                              public testing::WithParamInterface<RecusaDaConclusao::Onde> {
protected:
    std::string digitados() const
    {
        return caixasNaTela(*tela, {"Id_Empenho", "Cd_Cliente", "Nm_Pessoa", "Vl_Total", "No_Item", "Cd_Produto",
                                    "Nm_Produto", "Qt_Unidade", "Vl_Unitario", "Vl_TotalItem"});
    }
};

// The header's save with its total, or the commit, refused on a new
// commitment's first item: the refusal shown, nothing stored, commitment and
// item still as typed, both still included; with the refusal gone,
// concluding the item again stores both and lists the item.
TEST_P(ItemDoEmpenhoRecusado, ConcluidoDeNovoDepoisDaRecusa)
{
    condicao(10, 30, "2");
    ASSERT_TRUE(abrir());
    RecusaDaConclusao recusa(GetParam(), banco, [this](const QString& sql) { executar(sql); }, "Empenho",
                             Empenho::PontoItemGravado);
    menu("mnuEdicaoIncluir");
    digitar(QStringLiteral("E2"));
    digitarEm("Cd_Cliente", QStringLiteral("40"));
    incluirItem("10", "3", "2");
    const std::string antes = digitados();
    {
        teste::CaixasAnotadas recusada;
        pressionar("cmdConcluirItem");
        ASSERT_EQ(recusada.textos.size(), 1) << recusada.textos.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(recusa.explica(recusada.textos[0])) << recusada.textos[0].toStdString();
        EXPECT_EQ(recusada.titulos[0], ModuleVarnelo::TituloAplicacao);
    }
    teste::fotografar(*tela, QStringLiteral("EmpenhoRecusado-") + QLatin1String(RecusaDaConclusao::nomeDe(GetParam())));
    EXPECT_EQ(contar(QStringLiteral("Empenho"), QStringLiteral("Id_Empenho = 'E2'")), 0);
    EXPECT_EQ(contar(QStringLiteral("ItemEmpenho"), QStringLiteral("Id_Empenho = 'E2'")), 0);
    EXPECT_EQ(doE1("Vl_Total"), QStringLiteral("6"));
    EXPECT_EQ(digitados(), antes);
    EXPECT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), 1);
    EXPECT_EQ(andamentoDoItem(), 1);
    EXPECT_EQ(foco(), QStringLiteral("cmdConcluirItem"));
    EXPECT_EQ(linhaDaGrade(1), QStringList(5, QString()));

    recusa.retirar();
    pressionar("cmdConcluirItem");
    EXPECT_EQ(caixas.mostradas().size(), 0u);
    EXPECT_EQ(
        ler(QStringLiteral("SELECT Vl_Total AS v FROM Empenho WHERE Id_Empenho = 'E2'")).paraCurrency().paraTextoSql(),
        QStringLiteral("6"));
    EXPECT_EQ(contar(QStringLiteral("ItemEmpenho"), QStringLiteral("Id_Empenho = 'E2' AND No_Item = 1")), 1);
    EXPECT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), 2);
    ASSERT_EQ(linhasDaGrade(), 2);
    EXPECT_EQ(linhaDaGrade(1), (QStringList{"1", "GASOLINA(10)", "3,0", "2,00", "6,00"}));
    EXPECT_EQ(andamentoDoItem(), 1);
    EXPECT_EQ(naTela("No_Item"), QStringLiteral("2"));
}

INSTANTIATE_TEST_SUITE_P(Recusas, ItemDoEmpenhoRecusado,
                         testing::Values(RecusaDaConclusao::NaGravacaoDosTotais, RecusaDaConclusao::NoCommit),
                         RecusaDaConclusao::nome);

struct ChaveDoEmpenho {
    const char* texto;
    const char* nome;
    friend void PrintTo(const ChaveDoEmpenho& c, std::ostream* os) { *os << c.texto; }
};

class EmpenhoPelaChave : public ItensDoEmpenhoTest, public testing::WithParamInterface<ChaveDoEmpenho> {};

// A commitment's identifier is a key whenever it is typed, a number or not:
// its first item stores it, and a second item goes on the same commitment.
TEST_P(EmpenhoPelaChave, DoisItensNoMesmoEmpenho)
{
    const QString chave = QLatin1String(GetParam().texto);
    condicao(10, 30, "4");
    condicao(11, 30, "3");
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoIncluir");
    digitar(chave);
    digitarEm("Cd_Cliente", QStringLiteral("40"));
    incluirItem("10", "1", "4");
    pressionar("cmdConcluirItem");
    EXPECT_EQ(caixas.mostradas().size(), 0u);
    EXPECT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), 2);
    ASSERT_EQ(foco(), QStringLiteral("Cd_Produto"));
    digitar(QStringLiteral("11"));
    digitarEm("Qt_Unidade", QStringLiteral("2"));
    digitarEm("Vl_Unitario", QStringLiteral("3"));
    pressionar("cmdConcluirItem");
    EXPECT_EQ(caixas.mostradas().size(), 0u);
    const QString doEmpenho = QStringLiteral("Cd_Cliente = 40 AND Id_Empenho = '%1'").arg(chave);
    EXPECT_EQ(contar(QStringLiteral("Empenho"), doEmpenho), 1);
    EXPECT_EQ(contar(QStringLiteral("ItemEmpenho"), doEmpenho), 2);
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Total AS v FROM Empenho WHERE ") + doEmpenho).paraCurrency().paraTextoSql(),
              QStringLiteral("10"));
    EXPECT_EQ(naTela("Id_Empenho"), chave);
    EXPECT_EQ(linhasDaGrade(), 3);
    EXPECT_EQ(naTela("No_Item"), QStringLiteral("3"));
}

INSTANTIATE_TEST_SUITE_P(Chaves, EmpenhoPelaChave,
                         testing::Values(ChaveDoEmpenho{"0", "Zero"}, ChaveDoEmpenho{"-1", "MenosUm"},
                                         ChaveDoEmpenho{"0,5", "ZeroVirgulaCinco"}, ChaveDoEmpenho{"E2", "Letras"}),
                         [](const testing::TestParamInfo<ChaveDoEmpenho>& info) { return std::string(info.param.nome); });

}  // namespace

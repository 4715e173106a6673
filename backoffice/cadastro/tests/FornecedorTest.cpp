#include "../../../reports/testsupport/VisualizadorQueGuarda.h"
#include "../../fiscal/tests/JanelaDeEdicao.h"
#include "../../fiscal/tests/TelaFiscalNoBanco.h"

#include "CaminhoNoMenu.h"
#include "ComboBox.h"
#include "ConteudoDeArquivo.h"
#include "Connection.h"
#include "DialetoSql.h"
#include "EscritaDuranteACaixa.h"
#include "Fornecedor.h"
#include "MaskEdBox.h"
#include "PassoEmOutroProcesso.h"
#include "PassoMorto.h"
#include "PeriodoPeloTeclado.h"
#include "PessoaDoBairro.h"
#include "PopUpRelatorios.h"
#include "Retrato.h"
#include "TextBox.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTabWidget>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// States 1 (MINAS GERAIS, city 10 with street 7 and district 5) and 3
// (without cities); supplier 30 "ABC LTDA" of company 1 with its CNPJ;
// person 50 "JOAO DA SILVA", only a customer, with his CPF and address;
// the screen opened in a bare main window.
class FornecedorTest : public TelaFiscalNoBanco {
protected:
    static inline const char* const Cnpj = "11.222.333/0001-81";
    static inline const char* const Cpf = "529.982.247-25";

    void SetUp() override
    {
        TelaFiscalNoBanco::SetUp();
        if (IsSkipped())
            return;
        for (const char* sql : {
                 "INSERT INTO UF (Cd_UF, Nm_UF, Ds_SiglaUF) VALUES (1, 'MINAS GERAIS', 'MG'), (3, 'ACRE', 'AC')",
                 "INSERT INTO Cidade (Cd_Cidade, Cd_UF, Nm_Cidade) VALUES (10, 1, 'BELO HORIZONTE')",
                 "INSERT INTO Bairro (Cd_Bairro, Cd_Cidade, Nm_Bairro) VALUES (5, 10, 'CENTRO')",
                 "INSERT INTO Logradouro (Cd_Logradouro, Cd_Cidade, Cd_TipoLogradouro, Nm_Logradouro, "
                 "Cd_TituloEPatente) VALUES (7, 10, 0, 'RUA DA BAHIA', 0)",
                 "INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa, Cd_CgcCpf, Cd_Logradouro, Cd_Bairro) "
                 "VALUES (30, 'ABC LTDA', 2, '11.222.333/0001-81', 7, 5), "
                 "(50, 'JOAO DA SILVA', 1, '529.982.247-25', 7, 5)",
                 "INSERT INTO Fornecedor (Cd_PessoaUsuaria, Cd_Fornecedor) VALUES (1, 30)",
             })
            executar(QString::fromUtf8(sql));
        janela = std::make_unique<JanelaDeEdicao>();
    }
    void TearDown() override
    {
        janela.reset();
        TelaFiscalNoBanco::TearDown();
    }

    void definirDireitos(int32_t I, int32_t A, int32_t C, int32_t E)
    {
        VOUsuario& u = usuario.ObVO();
        for (const auto& [nome, valor] : {std::pair{"FlCFornecedor_I", I}, {"FlCFornecedor_A", A},
                                          {"FlCFornecedor_C", C}, {"FlCFornecedor_E", E}})
            u.definir(QString::fromLatin1(nome), Variant(valor));
    }
    bool abrir()
    {
        tela = new Fornecedor;
        const QSize desenho = tela->size();
        if (!janela->abrir(tela)) {
            tela = nullptr;
            return false;
        }
        // At its designed size, as the main window shows it.
        QWidget& sub = *tela->parentWidget();
        sub.resize(desenho + (sub.size() - tela->size()));
        return true;
    }
    void abrirComTodos()
    {
        definirDireitos(1, 1, 1, 1);
        ASSERT_TRUE(abrir());
    }
    // Inclusion, the person type chosen by the arrow keys and the document
    // typed, the focus leaving it with Enter.
    void incluirDocumento(int setas, const char* digitos)
    {
        janela->menu("mnuEdicaoIncluir");
        ASSERT_EQ(foco(), QStringLiteral("No_TipoPessoa"));
        for (int i = 0; i < setas; ++i)
            teclar(Qt::Key_Down);
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("Cd_CgcCpf"));
        digitar(QLatin1String(digitos));
        teclar(Qt::Key_Return);
    }
    // The inclusion concluded: "Registro incluído com sucesso!", the
    // supplier stored in MINAS GERAIS, BELO HORIZONTE.
    void concluirEmBeloHorizonte(int32_t fornecedor)
    {
        caixas.esperar(incluido(), vbOK);
        janela->menu("mnuEdicaoConcluir");
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(ler(QStringLiteral("SELECT Cd_UF * 100 + Cd_Cidade AS v FROM Fornecedor WHERE Cd_PessoaUsuaria = 1 "
                                     "AND Cd_Fornecedor = %1")
                          .arg(fornecedor))
                      .paraLong(),
                  110);
    }
    // From the name on, by keys: MINAS GERAIS, BELO HORIZONTE, street 7 and
    // district 5.
    void enderecoEmBeloHorizonte()
    {
        ASSERT_TRUE(irPara(QStringLiteral("Cd_Uf")));
        teclar(Qt::Key_Home);
        teclar(Qt::Key_Down);
        teclar(Qt::Key_Down);
        ASSERT_EQ(lista("Cd_Uf").Text(), QStringLiteral("MINAS GERAIS"));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("Cd_Cidade"));
        teclar(Qt::Key_Down);
        ASSERT_EQ(lista("Cd_Cidade").Text(), QStringLiteral("BELO HORIZONTE"));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("Cd_Logradouro"));
        teclar(Qt::Key_End);
        teclar(Qt::Key_Backspace);
        digitar(QStringLiteral("7"));
        ASSERT_TRUE(irPara(QStringLiteral("Cd_Bairro")));
        teclar(Qt::Key_End);
        teclar(Qt::Key_Backspace);
        digitar(QStringLiteral("5"));
        ASSERT_EQ(texto("Nm_Bairro"), QStringLiteral("CENTRO"));
    }
    // An inclusion typed by keys, the person type by its arrows, the name
    // and the address, the document typed last into its box, which keeps
    // the focus.
    void incluirComODocumentoPorUltimo(int setas, const char* nome, const char* digitos)
    {
        ASSERT_NO_FATAL_FAILURE(incluirDocumento(setas, ""));
        ASSERT_EQ(foco(), QStringLiteral("Nm_Pessoa"));
        digitar(QLatin1String(nome));
        ASSERT_NO_FATAL_FAILURE(enderecoEmBeloHorizonte());
        QTest::mouseClick(tela->controle<QWidget>("Cd_CgcCpf"), Qt::LeftButton);
        ASSERT_EQ(foco(), QStringLiteral("Cd_CgcCpf"));
        teclar(Qt::Key_Home);
        digitar(QLatin1String(digitos));
    }
    int pessoasDoDocumento(const char* documento)
    {
        return contar(QStringLiteral("Pessoa"), QStringLiteral("Cd_CgcCpf = '%1'").arg(QLatin1String(documento)));
    }
    static Caixa fornecedorEncontrado(const char* tipo)
    {
        const QString t = QLatin1String(tipo);
        return {QStringLiteral("Encontrado registro do ") + t
                    + QStringLiteral(" no cadastro de Fornecedor, inclusão não permitida, a operação poderá ser "
                                     "continuada como alteração."),
                t + QStringLiteral(" Cadastrado"), vbOKOnly, vbExclamation};
    }
    static Caixa incluido()
    {
        return {QStringLiteral("Registro incluído com sucesso!"), QStringLiteral("Registro incluído"), vbOKOnly,
                vbInformation};
    }
    // Person 70 "DO OUTRO" of the CPF 123.456.789-09 in the centre of BELO
    // HORIZONTE, with his row of the role (Cliente or Fornecedor) in company 1.
    static QStringList pessoaDeOutroEscritorio(const char* papel)
    {
        const bool cliente = qstrcmp(papel, "Cliente") == 0;
        return {QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa, Cd_CgcCpf, Cd_Logradouro, "
                               "Cd_Bairro) VALUES (70, 'DO OUTRO', 1, '123.456.789-09', 7, 5)"),
                cliente ? QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, Cd_UF, Cd_Cidade, Cd_UFCob, "
                                         "Cd_CidadeCob, No_SituacaoCredito) VALUES (1, 70, 1, 10, 1, 10, 2)")
                        : QStringLiteral("INSERT INTO Fornecedor (Cd_PessoaUsuaria, Cd_Fornecedor) VALUES (1, 70)")};
    }

    static bool irPara(const QString& controle)
    {
        for (int i = 0; i < 60 && foco() != controle; ++i)
            teclar(Qt::Key_Return);
        return foco() == controle;
    }

    ComboBox& lista(const char* nome) const { return *tela->controle<ComboBox>(nome); }
    QString texto(const char* nome) const { return tela->controle<QLineEdit>(nome)->text(); }
    QString legenda(const char* nome) const { return tela->controle<QLabel>(nome)->text(); }
    int32_t andamento() const { return tela->ObcihGerenciamentoFormulario()->No_Andamento(); }
    QTabWidget& guias() const { return *tela->findChild<QTabWidget*>(QStringLiteral("SSTabForm")); }

    std::unique_ptr<JanelaDeEdicao> janela;
    Fornecedor* tela = nullptr;
};

// Only a flag of 1 grants; printing is always offered; with no right the
// refusal is shown and logged and no screen stays.
TEST_F(FornecedorTest, Direitos)
{
    const char* const comandos[] = {"mnuEdicaoIncluir", "mnuEdicaoAlterar", "mnuEdicaoConsultar",
                                    "mnuEdicaoExcluir"};
    const struct {
        int32_t I, A, C, E;
    } casos[] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}, {0, 0, 2, 0}, {1, 1, 1, 1}};
    int recusas = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.I << c.A << c.C << c.E);
        definirDireitos(c.I, c.A, c.C, c.E);
        const bool direito[] = {c.I == 1, c.A == 1, c.C == 1, c.E == 1};
        const bool abre = direito[0] || direito[1] || direito[2] || direito[3];
        if (!abre) {
            ++recusas;
            caixas.esperar(erro(QStringLiteral("Acesso negado")), vbOK);
        }
        ASSERT_EQ(abrir(), abre);
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        if (!abre)
            continue;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(janela->edicao().itemDoMenu(QLatin1String(comandos[i]))->isVisible(), direito[i]) << comandos[i];
        EXPECT_TRUE(tela->ObcihGerenciamentoFormulario()->Ic_PermitirImpressao);
        tela->close();
        QCoreApplication::processEvents();
    }
    const QByteArray log = teste::conteudo(pasta.logErros() + QLatin1Char('/')
                                           + relogio.agora().toString(QStringLiteral("yyyy-MM-dd"))
                                           + QStringLiteral("Varnelo.log"));
    EXPECT_EQ(log.count("Acesso negado"), recusas);
}

// The person type's captions and mask, by the entry the arrow keys reach.
TEST_F(FornecedorTest, TipoDePessoa)
{
    abrirComTodos();
    const struct {
        Qt::Key tecla;
        const char* texto;
        const char* mascara;
        const char* documento;
        const char* registro;
        const char* data;
        const char* filiacao;
    } casos[] = {
        {Qt::Key_Down, "FÍSICA", "###.###.###-##", "CPF", "R.G", "Data Nascimento", "Filiação"},
        {Qt::Key_Down, "JURÍDICA", "##.###.###/####-##", "CNPJ", "Insc.Est", "Data Fundação", "Contato"},
        {Qt::Key_Home, "SELECIONE ->", "", "CPF/CNPJ", "Insc.Est/R.G", "Data Fund/Nascim.", "Filiação/Contato"},
    };
    janela->menu("mnuEdicaoIncluir");
    ASSERT_EQ(foco(), QStringLiteral("No_TipoPessoa"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        teclar(c.tecla);
        EXPECT_EQ(lista("No_TipoPessoa").Text(), QString::fromUtf8(c.texto));
        EXPECT_EQ(tela->controle<MaskEdBox>("Cd_CgcCpf")->Mask(), QString::fromUtf8(c.mascara));
        EXPECT_EQ(legenda("Lbl(3)"), QString::fromUtf8(c.documento));
        EXPECT_EQ(legenda("Lbl(13)"), QString::fromUtf8(c.registro));
        EXPECT_EQ(legenda("Lbl(7)"), QString::fromUtf8(c.data));
        EXPECT_EQ(legenda("Lbl(5)"), QString::fromUtf8(c.filiacao));
    }
    janela->menu("mnuEdicaoCancelar");
    janela->menu("mnuEdicaoAlterar");
    EXPECT_EQ(foco(), QStringLiteral("Cd_Fornecedor"));
    EXPECT_FALSE(lista("No_TipoPessoa").isEnabled());
    EXPECT_FALSE(tela->controle<QWidget>("Cd_CgcCpf")->isEnabled());
    teclar(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(guias().currentIndex(), 1);
    EXPECT_EQ(foco(), QStringLiteral("Cd_Banco"));
    teste::fotografar(*tela, QStringLiteral("Fornecedor-conta"));
    // The other page's controls are out of reach until it is shown again.
    teclar(Qt::Key_Escape);
    EXPECT_EQ(guias().currentIndex(), 1);
    EXPECT_FALSE(tela->controle<QWidget>("Cd_Ep")->hasFocus());
}

// A CNPJ one of the company's suppliers has turns the inclusion into its
// alteration.
TEST_F(FornecedorTest, CnpjDeFornecedorViraAlteracao)
{
    abrirComTodos();
    caixas.esperar({QStringLiteral("Encontrado registro do CNPJ no cadastro de Fornecedor, inclusão não permitida, a "
                                   "operação poderá ser continuada como alteração."),
                    QStringLiteral("CNPJ Cadastrado"), vbOKOnly, vbExclamation},
                   vbOK);
    incluirDocumento(2, "11222333000181");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(andamento(), 2);
    EXPECT_EQ(texto("Cd_Fornecedor"), QStringLiteral("30"));
    EXPECT_EQ(texto("Nm_Pessoa"), QStringLiteral("ABC LTDA"));
    EXPECT_EQ(foco(), QStringLiteral("Cd_IestRg"));
}

// A CPF only a customer has brings his data and address, with the state
// and city of his street: concluding at once stores a supplier of his code
// in that city.
TEST_F(FornecedorTest, CpfDePessoaTrazSeusDados)
{
    abrirComTodos();
    incluirDocumento(1, "52998224725");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(andamento(), 1);
    EXPECT_EQ(texto("Cd_Fornecedor"), QStringLiteral("50"));
    EXPECT_EQ(texto("Nm_Pessoa"), QStringLiteral("JOAO DA SILVA"));
    EXPECT_EQ(lista("Cd_Uf").Text(), QStringLiteral("MINAS GERAIS"));
    EXPECT_EQ(lista("Cd_Cidade").Text(), QStringLiteral("BELO HORIZONTE"));
    EXPECT_EQ(texto("Nm_Logradouro"), QStringLiteral("RUA DA BAHIA"));
    EXPECT_EQ(texto("Nm_Bairro"), QStringLiteral("CENTRO"));
    EXPECT_EQ(foco(), QStringLiteral("Cd_IestRg"));
    teste::fotografar(*tela, QStringLiteral("Fornecedor-pessoa"));
    ASSERT_NO_FATAL_FAILURE(concluirEmBeloHorizonte(50));
}

// A person with a district and no street brought in by his CPF: the state
// and city of his district, no street ("0" in its box, no name), the
// district with its name. A supplier with a document needs a street: the
// conclusion names it and stores nothing; the street typed, the supplier
// is stored in that city, the person on that street and district.
TEST_F(FornecedorTest, PessoaComBairroSemLogradouroTrazida)
{
    using teste::PessoaDoBairro;
    executar(PessoaDoBairro::inclusao());
    const auto endereco = [&] { return ler(PessoaDoBairro::endereco()).paraLong(); };
    abrirComTodos();
    incluirDocumento(1, PessoaDoBairro::Digitos);
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    ASSERT_EQ(texto("Cd_Fornecedor"), QStringLiteral("60"));
    const std::pair<const char*, const char*> vistos[] = {
        {"Nm_Pessoa", "MARIA DO BAIRRO"}, {"Cd_Uf", "MINAS GERAIS"}, {"Cd_Cidade", "BELO HORIZONTE"},
        {"Cd_Logradouro", "0"},           {"Nm_Logradouro", ""},     {"Cd_Bairro", "5"},
        {"Nm_Bairro", "CENTRO"},
    };
    for (const auto& [nome, visto] : vistos) {
        auto* l = tela->controle<ComboBox>(nome);
        EXPECT_EQ((l ? l->Text() : texto(nome)).toStdString(), visto) << nome;
    }
    EXPECT_EQ(foco(), QStringLiteral("Cd_IestRg"));
    caixas.esperar(erro(QStringLiteral("Erros:\r01) É obrigatório informar o logradouro,\r02) O logradouro não está "
                                       "localizado na cidade informada.")),
                   vbOK);
    janela->menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(contar(QStringLiteral("Fornecedor"), QStringLiteral("Cd_Fornecedor = 60")), 0);
    EXPECT_EQ(endereco(), -95) << "no street, district 5";
    ASSERT_TRUE(irPara(QStringLiteral("Cd_Logradouro")));
    teclar(Qt::Key_End);
    teclar(Qt::Key_Backspace);
    digitar(QStringLiteral("7"));
    EXPECT_EQ(texto("Nm_Logradouro"), QStringLiteral("RUA DA BAHIA"));
    EXPECT_EQ(texto("Nm_Bairro"), QStringLiteral("CENTRO"));
    ASSERT_NO_FATAL_FAILURE(concluirEmBeloHorizonte(60));
    EXPECT_EQ(endereco(), 705);
}

// A company may leave its CNPJ out: a second supplier without one, concluded
// with the focus in the empty box, is included as the first was, never
// taken for the first one's person.
TEST_F(FornecedorTest, SegundoFornecedorSemCnpj)
{
    abrirComTodos();
    for (const char* nome : {"SEM CNPJ UM", "SEM CNPJ DOIS"}) {
        SCOPED_TRACE(nome);
        ASSERT_NO_FATAL_FAILURE(incluirDocumento(2, ""));
        ASSERT_EQ(foco(), QStringLiteral("Nm_Pessoa"));
        digitar(QLatin1String(nome));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("Cd_IestRg"));
        digitar(QStringLiteral("isenta"));
        ASSERT_NO_FATAL_FAILURE(enderecoEmBeloHorizonte());
        QTest::mouseClick(tela->controle<QWidget>("Cd_CgcCpf"), Qt::LeftButton);
        ASSERT_EQ(foco(), QStringLiteral("Cd_CgcCpf"));
        caixas.esperar(incluido(), vbOK);
        janela->menu("mnuEdicaoConcluir");
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(andamento(), 0);
        EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM Pessoa INNER JOIN Fornecedor ON "
                                     "Fornecedor.Cd_Fornecedor = Pessoa.Cd_Pessoa WHERE Pessoa.Nm_Pessoa = '%1'")
                          .arg(QLatin1String(nome)))
                      .paraLong(),
                  1);
    }
    EXPECT_EQ(contar(QStringLiteral("Fornecedor")), 3);
}

// Punctuation only, or a document typed outside an inclusion, looks
// nothing up.
TEST_F(FornecedorTest, SemDigitosNaoProcura)
{
    abrirComTodos();
    incluirDocumento(2, "");
    EXPECT_EQ(andamento(), 1);
    EXPECT_EQ(texto("Cd_Fornecedor"), QString());
    EXPECT_EQ(caixas.pendentes(), size_t(0));
}

// A street or district code needs a city first: the key is dropped and
// the focus goes to the cities.
TEST_F(FornecedorTest, EnderecoSemCidade)
{
    abrirComTodos();
    janela->menu("mnuEdicaoIncluir");
    for (const char* campo : {"Cd_Logradouro", "Cd_Bairro"}) {
        SCOPED_TRACE(campo);
        const bool bairro = QLatin1String(campo) == QLatin1String("Cd_Bairro");
        ASSERT_TRUE(irPara(QLatin1String(campo)));
        caixas.esperar({bairro ? QStringLiteral("Antes de informar o bairro selecione a cidade.")
                               : QStringLiteral("Antes de informar o logradouro selecione a cidade."),
                        QStringLiteral("Selecione cidade"), vbOKOnly, vbInformation},
                       vbOK);
        digitar(QStringLiteral("7"));
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(texto(campo), QString());
        EXPECT_EQ(foco(), QStringLiteral("Cd_Cidade"));
    }
}

// The state's cities under "SELECIONE ->"; a state without cities leaves
// the list empty; "SELECIONE ->" as city empties both codes.
TEST_F(FornecedorTest, CidadesDoEstado)
{
    abrirComTodos();
    janela->menu("mnuEdicaoIncluir");
    ASSERT_TRUE(irPara(QStringLiteral("Cd_Uf")));
    teclar(Qt::Key_Down);
    ASSERT_EQ(lista("Cd_Uf").Text(), QStringLiteral("ACRE"));
    EXPECT_EQ(lista("Cd_Cidade").ListCount(), 0);
    teclar(Qt::Key_Down);
    ASSERT_EQ(lista("Cd_Uf").Text(), QStringLiteral("MINAS GERAIS"));
    ASSERT_EQ(lista("Cd_Cidade").ListCount(), 2);
    EXPECT_EQ(lista("Cd_Cidade").Text(), QStringLiteral("SELECIONE ->"));
    teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("Cd_Cidade"));
    teclar(Qt::Key_Down);
    EXPECT_EQ(texto("Cd_Logradouro"), QStringLiteral("0"));
    EXPECT_EQ(texto("Cd_Bairro"), QStringLiteral("0"));
    teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("Cd_Logradouro"));
    teclar(Qt::Key_Backspace);
    digitar(QStringLiteral("7"));
    EXPECT_EQ(texto("Nm_Logradouro"), QStringLiteral("RUA DA BAHIA"));
    tela->controle<QWidget>("Cd_Cidade")->setFocus();
    teclar(Qt::Key_Home);
    EXPECT_EQ(texto("Cd_Logradouro"), QString());
    EXPECT_EQ(texto("Cd_Bairro"), QString());
}

// The reports only once the supplier typed is the one fetched.
TEST_F(FornecedorTest, ImprimirPedeConsulta)
{
    abrirComTodos();
    const Caixa consultar{QStringLiteral("Antes de acessar os relatórios é necessário consultar o fornecedor."),
                          QStringLiteral("Consultar registro"), vbOKOnly, vbExclamation};
    caixas.esperar(consultar, vbOK);
    tela->Imprimir();
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    janela->menu("mnuEdicaoConsultar");
    ASSERT_EQ(foco(), QStringLiteral("Cd_Fornecedor"));
    digitar(QStringLiteral("30"));
    caixas.esperar(consultar, vbOK);
    tela->Imprimir();
    EXPECT_EQ(caixas.pendentes(), size_t(0));
}

// In an alteration, the name and the state registration typed over, Enter
// to the last stop and Esc back past the first: the screen stays with what
// was typed, asking nothing, and "Concluir" stores it.
TEST_F(FornecedorTest, EscAlemDaPrimeiraParadaMantemAAlteracao)
{
    abrirComTodos();
    janela->menu("mnuEdicaoAlterar");
    digitar(QStringLiteral("30"));
    teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
    teclar(Qt::Key_Space);
    ASSERT_EQ(texto("Nm_Pessoa"), QStringLiteral("ABC LTDA"));
    QTest::mouseClick(tela->controle<QWidget>("Nm_Pessoa"), Qt::LeftButton);
    ASSERT_EQ(foco(), QStringLiteral("Nm_Pessoa"));
    teclar(Qt::Key_End);
    teclar(Qt::Key_Home, Qt::ShiftModifier);
    digitar(QStringLiteral("novo nome"));
    teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("Cd_IestRg"));
    digitar(QStringLiteral("isento"));
    const QPointer<Fornecedor> aberta(tela);
    const QStringList adiante = DigitacaoNoFoco::andarAteParar(Qt::Key_Return);
    ASSERT_FALSE(adiante.isEmpty());
    EXPECT_EQ(adiante.last(), QStringLiteral("SSTabFormAbas"));
    const QStringList volta = DigitacaoNoFoco::escAlemDaPrimeiraParada();
    ASSERT_FALSE(aberta.isNull());
    ASSERT_TRUE(volta.contains(QStringLiteral("Nm_Pessoa")));
    EXPECT_TRUE(tela->isVisible());
    EXPECT_EQ(foco(), volta.last());
    EXPECT_EQ(texto("Nm_Pessoa"), QStringLiteral("NOVO NOME"));
    EXPECT_EQ(texto("Cd_IestRg"), QStringLiteral("ISENTO"));
    EXPECT_EQ(andamento(), 2);
    caixas.esperar({QStringLiteral("Registro alterado com sucesso!"), QStringLiteral("Registro alterado"), vbOKOnly,
                    vbInformation},
                   vbOK);
    janela->menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(ler(QStringLiteral("SELECT Nm_Pessoa || '/' || Cd_IEstRg AS v FROM Pessoa WHERE Cd_Pessoa = 30"))
                  .paraString(),
              QStringLiteral("NOVO NOME/ISENTO"));
}

// A new company typed by keys alone, its state registration "ISENTA"
// stored as "ISENTO".
TEST_F(FornecedorTest, EmpresaNovaPeloTeclado)
{
    abrirComTodos();
    incluirDocumento(2, "11444777000161");
    ASSERT_EQ(foco(), QStringLiteral("Nm_Pessoa"));
    digitar(QStringLiteral("posto norte"));
    teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("Cd_IestRg"));
    digitar(QStringLiteral("isenta"));
    ASSERT_TRUE(irPara(QStringLiteral("Cd_Uf")));
    teclar(Qt::Key_Down);
    teclar(Qt::Key_Down);
    teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("Cd_Cidade"));
    teclar(Qt::Key_Down);
    teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("Cd_Logradouro"));
    teclar(Qt::Key_Backspace);
    digitar(QStringLiteral("7"));
    ASSERT_TRUE(irPara(QStringLiteral("Cd_Bairro")));
    teclar(Qt::Key_End);
    teclar(Qt::Key_Backspace);
    digitar(QStringLiteral("5"));
    EXPECT_EQ(texto("Nm_Bairro"), QStringLiteral("CENTRO"));
    caixas.esperar({QStringLiteral("Registro incluído com sucesso!"), QStringLiteral("Registro incluído"), vbOKOnly,
                    vbInformation},
                   vbOK);
    janela->menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(ler(QStringLiteral("SELECT Pessoa.Cd_IEstRg AS v FROM Pessoa INNER JOIN Fornecedor ON "
                                 "Fornecedor.Cd_Fornecedor = Pessoa.Cd_Pessoa WHERE Pessoa.Nm_Pessoa = 'POSTO NORTE' "
                                 "AND Fornecedor.Cd_PessoaUsuaria = 1"))
                  .paraString(),
              QStringLiteral("ISENTO"));
}

// The supplier's own refusal reaches the main window, nothing stored.
TEST_F(FornecedorTest, RecusaDoCpf)
{
    abrirComTodos();
    incluirDocumento(1, "11111111112");
    ASSERT_EQ(foco(), QStringLiteral("Nm_Pessoa"));
    digitar(QStringLiteral("MARIA"));
    try {
        tela->Concluir();
        FAIL() << "no refusal";
    } catch (const Erro& e) {
        EXPECT_TRUE(e.descricao().contains(QStringLiteral("CPF inválido"))) << e.descricao().toStdString();
        EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> Fornecedor.Concluir, "))) << e.fonte().toStdString();
    }
    EXPECT_EQ(contar(QStringLiteral("Pessoa"), QStringLiteral("Nm_Pessoa = 'MARIA'")), 0);
}

// "Concluir" with the focus still in the document's box runs the box's
// check before the conclusion's transaction: a person of the document
// (only a customer's) is brought in and nothing stored; a supplier's is
// asked about, while another computer writes at once, and goes on as his
// alteration; nobody's is included. Never a second person of a document.
TEST_F(FornecedorTest, DocumentoNoFocoNaConclusao)
{
    const struct {
        const char* caso;
        int setas;
        const char* digitos;
        const char* gravado;
        int32_t dono;  // 0: nobody
        bool pergunta;
    } casos[] = {
        {"pessoa", 1, "52998224725", Cpf, 50, false},
        {"fornecedor", 2, "11222333000181", Cnpj, 30, true},
        {"ninguem", 1, "12345678909", "123.456.789-09", 0, false},
    };
    abrirComTodos();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_NO_FATAL_FAILURE(incluirComODocumentoPorUltimo(c.setas, "NOME DIGITADO", c.digitos));
        teste::EscritaDuranteACaixa outra(banco, QLatin1String(c.gravado),
                                          QStringLiteral("INSERT INTO Banco (Cd_Banco, Nm_Banco) VALUES (%1, 'DE FORA')")
                                              .arg(900 + c.setas * 10 + c.dono));
        if (c.pergunta)
            caixas.esperar(fornecedorEncontrado("CNPJ"), vbOK);
        if (c.dono == 0)
            caixas.esperar(incluido(), vbOK);
        janela->menu("mnuEdicaoConcluir");
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(pessoasDoDocumento(c.gravado), 1);
        EXPECT_EQ(contar(QStringLiteral("Pessoa"), QStringLiteral("Nm_Pessoa = 'NOME DIGITADO'")), c.dono == 0 ? 1 : 0);
        if (c.dono == 0) {
            EXPECT_EQ(andamento(), 0);
            EXPECT_EQ(contar(QStringLiteral("Fornecedor")), 2);
            executar(QStringLiteral("DELETE FROM Fornecedor WHERE Cd_Fornecedor <> 30"));
            continue;
        }
        EXPECT_EQ(contar(QStringLiteral("Fornecedor")), 1) << "nobody made a supplier";
        EXPECT_EQ(texto("Cd_Fornecedor"), QString::number(c.dono));
        EXPECT_EQ(foco(), QStringLiteral("Cd_IestRg"));
        if (c.pergunta) {
            EXPECT_EQ(outra.falha.toStdString(), "");
            EXPECT_LT(outra.milissegundos, 1000) << "another writer waited on the box";
            EXPECT_EQ(andamento(), 2);
            EXPECT_EQ(texto("Nm_Pessoa"), QStringLiteral("ABC LTDA"));
        } else {
            EXPECT_EQ(andamento(), 1);
            EXPECT_EQ(texto("Nm_Pessoa"), QStringLiteral("JOAO DA SILVA"));
        }
        janela->menu("mnuEdicaoCancelar");
    }
}

// Another computer writing, holding the station's file (SQLite) or the
// document (PostgreSQL), while this screen concludes with the focus in the
// document's box: its check reads before any transaction, so the question
// comes at once instead of after the other's wait, and nothing is stored.
TEST_F(FornecedorTest, PerguntaDoDocumentoComOutroComputadorGravando)
{
    abrirComTodos();
    ASSERT_NO_FATAL_FAILURE(incluirComODocumentoPorUltimo(2, "NOME DIGITADO", "11222333000181"));
    db::Connection outra;
    outra.setConnectionString(banco.stringConexao());
    outra.Open();
    outra.BeginTrans();
    const QString travar = DialetoSql::doBanco(banco.cdBD())->travarDocumento(QStringLiteral("11222333000181"));
    if (!travar.isEmpty())
        outra.Execute(travar);
    outra.Execute(QStringLiteral("INSERT INTO Banco (Cd_Banco, Nm_Banco) VALUES (990, 'DE FORA')"));
    caixas.esperar(fornecedorEncontrado("CNPJ"), vbOK);
    janela->menu("mnuEdicaoConcluir");
    outra.CommitTrans();
    outra.Close();
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(pessoasDoDocumento(Cnpj), 1);
    EXPECT_EQ(contar(QStringLiteral("Pessoa"), QStringLiteral("Nm_Pessoa = 'NOME DIGITADO'")), 0);
    EXPECT_EQ(contar(QStringLiteral("Banco"), QStringLiteral("Cd_Banco = 990")), 1);
    EXPECT_EQ(andamento(), 2);
    EXPECT_EQ(texto("Nm_Pessoa"), QStringLiteral("ABC LTDA"));
}

// The document checked as nobody's when its box was left, then stored by
// another office before the conclusion: a customer of it is brought in with
// the state and city of his street and nothing stored, the next conclusion,
// nothing chosen again, making him the supplier of the one person; a supplier of it is asked about once the conclusion's transaction
// is closed, another computer writing at once meanwhile, and the inclusion
// goes on as his alteration.
TEST_F(FornecedorTest, DocumentoGravadoPorOutroEscritorioDepoisDeDeixado)
{
    abrirComTodos();
    for (const char* papel : {"Cliente", "Fornecedor"}) {
        SCOPED_TRACE(papel);
        const bool fornecedor = qstrcmp(papel, "Fornecedor") == 0;
        ASSERT_NO_FATAL_FAILURE(incluirComODocumentoPorUltimo(1, "NOME DIGITADO", "12345678909"));
        teclar(Qt::Key_Tab);
        ASSERT_EQ(texto("Cd_Fornecedor"), QString());
        for (const QString& sql : pessoaDeOutroEscritorio(papel))
            banco.executarDeFora(sql);
        teste::EscritaDuranteACaixa outra(banco, QStringLiteral("123.456.789-09"),
                                          QStringLiteral("INSERT INTO Banco (Cd_Banco, Nm_Banco) VALUES (%1, 'DE FORA')")
                                              .arg(fornecedor ? 991 : 990));
        if (fornecedor)
            caixas.esperar(fornecedorEncontrado("CPF"), vbOK);
        janela->menu("mnuEdicaoConcluir");
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(pessoasDoDocumento("123.456.789-09"), 1);
        EXPECT_EQ(contar(QStringLiteral("Pessoa"), QStringLiteral("Nm_Pessoa = 'NOME DIGITADO'")), 0);
        EXPECT_EQ(contar(QStringLiteral("Fornecedor"), QStringLiteral("Cd_Fornecedor = 70")), fornecedor ? 1 : 0);
        EXPECT_EQ(texto("Cd_Fornecedor"), QStringLiteral("70"));
        EXPECT_EQ(texto("Nm_Pessoa"), QStringLiteral("DO OUTRO"));
        EXPECT_EQ(texto("Nm_Logradouro"), QStringLiteral("RUA DA BAHIA"));
        EXPECT_EQ(texto("Nm_Bairro"), QStringLiteral("CENTRO"));
        EXPECT_EQ(foco(), QStringLiteral("Cd_IestRg"));
        if (fornecedor) {
            EXPECT_EQ(andamento(), 2);
            EXPECT_EQ(outra.falha.toStdString(), "");
            EXPECT_LT(outra.milissegundos, 1000) << "another writer waited on the box";
            continue;
        }
        EXPECT_EQ(andamento(), 1);
        EXPECT_FALSE(outra.escreveu()) << "no box";
        EXPECT_EQ(lista("Cd_Uf").Text(), QStringLiteral("MINAS GERAIS"));
        EXPECT_EQ(lista("Cd_Cidade").Text(), QStringLiteral("BELO HORIZONTE"));
        teste::fotografar(*tela, QStringLiteral("Fornecedor-pessoa-de-outro-escritorio-trazida-na-conclusao"));
        caixas.esperar(incluido(), vbOK);
        janela->menu("mnuEdicaoConcluir");
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(pessoasDoDocumento("123.456.789-09"), 1);
        EXPECT_EQ(contar(QStringLiteral("Fornecedor"), QStringLiteral("Cd_Fornecedor = 70")), 1);
        EXPECT_EQ(ler(QStringLiteral("SELECT Nm_Pessoa AS v FROM Pessoa WHERE Cd_Pessoa = 70")).paraString(),
                  QStringLiteral("DO OUTRO"));
        for (const char* tabela : {"Cliente", "Fornecedor"})
            executar(QStringLiteral("DELETE FROM %1 WHERE %1.Cd_%1 = 70").arg(QLatin1String(tabela)));
        executar(QStringLiteral("DELETE FROM Pessoa WHERE Cd_Pessoa = 70"));
    }
}

// Another office concludes a customer of the document at the same instant,
// holding the document until this conclusion waits on it: the conclusion
// stores nothing and brings that person in with the city of his street,
// and the next one, nothing chosen again, makes him the supplier of the one
// person.
TEST_F(FornecedorTest, DoisEscritoriosAoMesmoTempo)
{
    const QString passo = QStringLiteral("fornecedor-outro-escritorio-ao-mesmo-tempo");
    if (teste::PassoMorto::ehOPasso(passo)) {
        teste::PassoEmOutroProcesso::apontarPeloAmbiente(sistema.ObVO());
        const QString rotulo = QStringLiteral("OutroEscritorio");
        sistema.AbrirConexao(rotulo);
        sistema.ObVO().IniciarTransacao(rotulo);
        BOFornecedor outro;
        outro.setObBOSistema(&sistema);
        outro.ObVO().Cd_CgcCpf = QStringLiteral("123.456.789-09");
        outro.ObVO().Cd_PessoaUsuaria = 1;
        outro.TravarDocumento();
        ASSERT_FALSE(outro.CnpjOuCpfCadastradoComoPessoa());
        for (const QString& sql : pessoaDeOutroEscritorio("Cliente"))
            sistema.ObVO().ConnectionDb().Execute(sql);
        teste::PassoEmOutroProcesso::segurarAteOutroEsperar(sistema.ObVO());
        sistema.ObVO().GravarTransacao(rotulo);
        sistema.FecharConexao(rotulo);
        return;
    }
    abrirComTodos();
    ASSERT_NO_FATAL_FAILURE(incluirComODocumentoPorUltimo(1, "NOME DIGITADO", "12345678909"));
    teclar(Qt::Key_Tab);
    ASSERT_EQ(texto("Cd_Fornecedor"), QString());
    teste::PassoEmOutroProcesso outro(passo, banco);
    QString saida;
    ASSERT_TRUE(outro.esperar("segurando\n")) << (outro.terminar(saida, 0), saida.toStdString());
    janela->menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_TRUE(outro.terminar(saida)) << saida.toStdString();
    EXPECT_EQ(pessoasDoDocumento("123.456.789-09"), 1);
    EXPECT_EQ(contar(QStringLiteral("Fornecedor"), QStringLiteral("Cd_Fornecedor = 70")), 0);
    EXPECT_EQ(andamento(), 1);
    EXPECT_EQ(texto("Cd_Fornecedor"), QStringLiteral("70"));
    EXPECT_EQ(texto("Nm_Pessoa"), QStringLiteral("DO OUTRO"));
    EXPECT_EQ(lista("Cd_Cidade").Text(), QStringLiteral("BELO HORIZONTE"));

    caixas.esperar(incluido(), vbOK);
    janela->menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(pessoasDoDocumento("123.456.789-09"), 1);
    EXPECT_EQ(contar(QStringLiteral("Fornecedor"), QStringLiteral("Cd_Fornecedor = 70")), 1);
}

}  // namespace

namespace {

// The supplier's report entries, chosen by keys in its pop-up, on the
// supplier fetched: ABC LTDA's payables and current account.
class FornecedorRelatoriosTest : public FornecedorTest {
protected:
    void SetUp() override
    {
        FornecedorTest::SetUp();
        if (IsSkipped())
            return;
        for (const char* sql : {
                 "INSERT INTO TipoContaAPagar (Cd_TipoContaAPagar, Ds_ContaAPagar) VALUES (99, 'DUPLICATA')",
                 "INSERT INTO ContaAPagar (Cd_PessoaUsuaria, No_ContasAPagar, Cd_TipoContaAPagar, Cd_Fornecedor, "
                 "No_Situacao, Vl_Debito, Vl_SaldoDebito, Dt_Vencimento) VALUES (1, 7, 99, 30, 1, 250, 250, "
                 "'2009-03-10')",
                 "INSERT INTO LanCcPessoa (Cd_Pessoa, Dt_Lancamento, No_LancamentoCcPessoa, Ds_Historico, "
                 "Vl_Lancamento, Vl_Saldo) VALUES (30, '2009-03-06 09:00:00', 3, 'COMPRA', 150, 400)",
             })
            executar(QString::fromUtf8(sql));
        abrirComTodos();
        janela->menu("mnuEdicaoConsultar");
        digitar(QStringLiteral("30"));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
        teclar(Qt::Key_Space);
        QCoreApplication::processEvents();
        ASSERT_EQ(texto("Nm_Pessoa"), QStringLiteral("ABC LTDA"));
    }

    // "Imprimir", then the item reached with the arrow keys and Enter.
    void escolher(const char* item)
    {
        QAction* alvo = PopUpRelatorios::instancia().item(QLatin1String(item));
        const auto conexao = QObject::connect(&PopUpRelatorios::instancia(), &PopUpRelatorios::submenuVaiAparecer,
                                              [alvo](QMenu& m) {
                                                  QTimer::singleShot(0, &m, [&m, alvo] {
                                                      teste::descerAte(m, alvo);
                                                      QTest::keyClick(&m, Qt::Key_Return);
                                                  });
                                              });
        janela->menu("mnuEdicaoImprimir");
        QObject::disconnect(conexao);
    }
    void periodo(const QString& inicio, const QString& fim, bool cancelar = false)
    {
        teste::responderPeriodo(modais, inicio, fim, cancelar);
    }
    QString titulo() const
    {
        return visualizador.documentos.back()->paginas.value(0).textos(QStringLiteral("Nm_Relatorio")).join(QString());
    }

    teste::VisualizadorQueGuarda visualizador;
};

TEST_F(FornecedorRelatoriosTest, ContasAPagarSemPeriodo)
{
    escolher("mnuFornecedorContaAPagarPendentes");
    ASSERT_EQ(visualizador.documentos.size(), 1u);
    EXPECT_EQ(titulo(), QStringLiteral("CONTAS A PAGAR PENDENTES - ABC LTDA"));
    EXPECT_TRUE(visualizador.documentos.back()->paginas.value(0).textos().contains(QStringLiteral("250,00")));
    escolher("mnuFornecedorContaAPagarLiquidadas");
    ASSERT_EQ(visualizador.documentos.size(), 2u);
    EXPECT_EQ(titulo(), QStringLiteral("CONTAS A PAGAR LIQUIDADAS - ABC LTDA"));
}

TEST_F(FornecedorRelatoriosTest, ContaCorrenteDoPeriodoDigitado)
{
    periodo(QStringLiteral("01032009"), QStringLiteral("31032009"));
    escolher("mnuFornecedorContaCorrente");
    ASSERT_EQ(visualizador.documentos.size(), 1u);
    EXPECT_EQ(titulo(), QStringLiteral("CONTA CORRENTE - ENTRE:01/03/2009 E 31/03/2009"));
    const QStringList textos = visualizador.documentos.back()->paginas.value(0).textos();
    EXPECT_TRUE(textos.contains(QStringLiteral("ABC LTDA")));
    EXPECT_TRUE(textos.contains(QStringLiteral("250,00 "))) << "the balance before the entry";
}

// "Despesas": the company's expenses of the typed period bought from the
// supplier shown, named in the title by his code and name.
TEST_F(FornecedorRelatoriosTest, DespesasDoFornecedorNoPeriodo)
{
    periodo(QStringLiteral("01032009"), QStringLiteral("31032009"));
    escolher("mnuFornecedorDespesas");
    ASSERT_EQ(visualizador.documentos.size(), 1u);
    EXPECT_TRUE(visualizador.documentos.back()->paginas.value(0).textos().join(QLatin1Char('|')).contains(
        QStringLiteral("01/03/2009 A 31/03/2009 - FORNECEDOR:30 ABC LTDA")))
        << visualizador.documentos.back()->paginas.value(0).textos().join(QLatin1Char('|')).toStdString();
}

TEST_F(FornecedorRelatoriosTest, PeriodoCanceladoNaoMostraRelatorio)
{
    periodo({}, {}, true);
    caixas.esperar({QStringLiteral("Relatório Cancelado pelo usuário"), QStringLiteral("Cancelado"), vbOKOnly,
                    vbInformation},
                   vbOK);
    escolher("mnuFornecedorNotasFiscaisTodas");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_TRUE(visualizador.documentos.empty());
}

}  // namespace

#include "../../fiscal/tests/EscolhaNaBusca.h"
#include "../../fiscal/tests/JanelaDeEdicao.h"
#include "../../fiscal/tests/TelaFiscalNoBanco.h"

#include "BuscaContaContabil.h"
#include "ComboBox.h"
#include "EmpresaUsuaria.h"
#include "ConteudoDeArquivo.h"
#include "ErroLancado.h"
#include "FacadeForm.h"
#include "MaskEdBox.h"
#include "Retrato.h"
#include "TextBox.h"
#include "Twips.h"

#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>

namespace {

// Company 1 "POSTO TESTE" in state 1 (MINAS GERAIS), on street 7 and
// district 5 of city 10; the states 1 and 2 with their cities, two
// customer groups; the screen opened in a bare main window.
class EmpresaUsuariaTest : public TelaFiscalNoBanco {
protected:
    void SetUp() override
    {
        TelaFiscalNoBanco::SetUp();
        if (IsSkipped())
            return;
        executar(QStringLiteral("INSERT INTO UF (Cd_UF, Nm_UF, Ds_SiglaUF) VALUES (1, 'MINAS GERAIS', 'MG'), "
                                "(2, 'SAO PAULO', 'SP')"));
        executar(QStringLiteral("INSERT INTO Cidade (Cd_Cidade, Cd_UF, Nm_Cidade) VALUES (10, 1, 'BELO HORIZONTE'), "
                                "(11, 1, 'UBERLANDIA'), (20, 2, 'CAMPINAS')"));
        executar(QStringLiteral("INSERT INTO Bairro (Cd_Bairro, Cd_Cidade, Nm_Bairro) VALUES (5, 10, 'CENTRO')"));
        executar(QStringLiteral("INSERT INTO Logradouro (Cd_Logradouro, Cd_Cidade, Cd_TipoLogradouro, Nm_Logradouro, "
                                "Cd_TituloEPatente) VALUES (7, 10, 0, 'RUA DA BAHIA', 0)"));
        executar(QStringLiteral("INSERT INTO GrupoCliente (Cd_GrupoCliente, Nm_GrupoCliente) VALUES (3, 'FROTAS'), "
                                "(4, 'TAXIS')"));
        executar(QStringLiteral("UPDATE Pessoa SET Nm_Pessoa = 'POSTO TESTE', No_TipoPessoa = 2, "
                                "Cd_CgcCpf = '11.222.333/0001-81', Cd_Logradouro = 7, Cd_Bairro = 5 "
                                "WHERE Cd_Pessoa = 1"));
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Cd_UF = 1, Tx_Mora = 2, Qt_CarCob1 = 0, Fl_CarCob1 = 0, Fl_BloqAutCredito = 0, "
                                "Cd_IMunicipal = '778899', "
                                "Cd_BancoEmissaoBoleta = 341, Ic_LancarRecebimentosCaixaDeVendasNoCaixaGeral = 1, "
                                "Dt_UltimaRotinaDiaria = %1")
                     .arg(DialetoSql::date(hoje.addDays(-1))));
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
        for (const auto& [nome, valor] : {std::pair{"FlCUsuarios_I", I}, {"FlCUsuarios_A", A}, {"FlCUsuarios_C", C},
                                          {"FlCUsuarios_E", E}})
            u.definir(QString::fromLatin1(nome), Variant(valor));
    }
    bool abrir()
    {
        tela = new EmpresaUsuaria;
        if (janela->abrir(tela))
            return true;
        tela = nullptr;
        return false;
    }
    void abrirComTodos()
    {
        definirDireitos(1, 1, 1, 1);
        ASSERT_TRUE(abrir());
    }
    // The command, then company 1 typed and found with Space on the search button.
    void buscar(const char* comando)
    {
        janela->menu(comando);
        ASSERT_EQ(foco(), QStringLiteral("Cd_Pessoa"));
        digitar(QStringLiteral("1"));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
        teclar(Qt::Key_Space);
    }
    // Enter until the control has the focus; false when it never comes.
    static bool irPara(const QString& controle)
    {
        for (int i = 0; i < 90 && foco() != controle; ++i)
            teclar(Qt::Key_Return);
        return foco() == controle;
    }
    // The options page shown from the tab control, as the keyboard turns it.
    void paginaDeOpcoes()
    {
        ASSERT_TRUE(irPara(QStringLiteral("SSTabFormAbas")));
        if (guias().currentIndex() == 0)
            teclar(Qt::Key_Right);
        ASSERT_EQ(guias().currentIndex(), 1);
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("Tx_Mora"));
    }
    // The focused box emptied by the keyboard.
    static void apagar()
    {
        teclar(Qt::Key_End);
        for (int i = 0; i < 12; ++i)
            teclar(Qt::Key_Backspace);
    }
    void concluir(const char* texto, const char* titulo)
    {
        caixas.esperar({QString::fromUtf8(texto), QString::fromUtf8(titulo), vbOKOnly, vbInformation}, vbOK);
        janela->menu("mnuEdicaoConcluir");
        EXPECT_EQ(caixas.pendentes(), size_t(0));
    }
    Variant daEmpresa(const char* coluna)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = 1")
                       .arg(QLatin1String(coluna)));
    }
    // The column as a number; a null one as -999, to fail the comparison.
    int32_t inteiro(const char* coluna)
    {
        const Variant v = daEmpresa(coluna);
        return v.ehNull() ? -999 : v.paraLong();
    }
    QTabWidget& guias() const { return *tela->findChild<QTabWidget*>(QStringLiteral("SSTabForm")); }
    ComboBox& lista(const char* nome) const { return *tela->controle<ComboBox>(nome); }
    QString texto(const char* nome) const { return tela->controle<QLineEdit>(nome)->text(); }
    QString legenda(const char* nome) const { return tela->controle<QLabel>(nome)->text(); }
    int32_t andamento() const { return tela->ObcihGerenciamentoFormulario()->No_Andamento(); }
    int twipsDe(const char* nome) const { return tela->findChild<QWidget*>(QLatin1String(nome))->height() * 15; }

    std::unique_ptr<JanelaDeEdicao> janela;
    EmpresaUsuaria* tela = nullptr;
};

// Only a flag of 1 grants, each of the users screen's four rights alone; a
// user with none sees the refusal, logged, and no screen.
TEST_F(EmpresaUsuariaTest, DireitosDosUsuarios)
{
    const char* const comandos[] = {"mnuEdicaoIncluir", "mnuEdicaoAlterar", "mnuEdicaoConsultar",
                                    "mnuEdicaoExcluir"};
    for (int direito = 0; direito < 4; ++direito) {
        for (const int32_t valor : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << comandos[direito] << " " << valor);
            int32_t v[4] = {0, 0, 0, 0};
            v[direito] = valor;
            definirDireitos(v[0], v[1], v[2], v[3]);
            const bool abre = valor == 1;
            if (!abre)
                caixas.esperar(erro(QStringLiteral("Acesso negado")), vbOK);
            ASSERT_EQ(abrir(), abre);
            EXPECT_EQ(caixas.pendentes(), size_t(0));
            if (!abre)
                continue;
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(janela->edicao().itemDoMenu(QLatin1String(comandos[i]))->isVisible(), i == direito)
                    << comandos[i];
            EXPECT_FALSE(tela->ObcihGerenciamentoFormulario()->Ic_PermitirImpressao);
            tela->close();
            QCoreApplication::processEvents();
        }
    }
    const QByteArray log = teste::conteudo(pasta.logErros() + QLatin1Char('/')
                                           + relogio.agora().toString(QStringLiteral("yyyy-MM-dd"))
                                           + QStringLiteral("Varnelo.log"));
    EXPECT_EQ(log.count("Acesso negado"), 8) << "one record each refusal";
}

// The person type's mask and captions, by the entry the arrow keys reach;
// the type and the document are editable only while including.
TEST_F(EmpresaUsuariaTest, TipoDePessoaPelasSetas)
{
    abrirComTodos();
    struct Caso {
        Qt::Key tecla;
        const char* texto;
        const char* mascara;
        const char* documento;
        const char* registro;
        const char* data;
        const char* filiacao;
    };
    const Caso casos[] = {
        {Qt::Key_Down, "FÍSICA", "###.###.###-##", "CPF", "R.G", "Data Nascimento", "Filiação"},
        {Qt::Key_Down, "JURÍDICA", "##.###.###/####-##", "CNPJ", "Insc.Est", "Data Fundação", "Contato"},
        {Qt::Key_Home, "SELECIONE ->", "", "CPF/CNPJ", "Insc.Est/R.G", "Data Fund/Nascim.", "Filiação/Contato"},
        {Qt::Key_End, "JURÍDICA", "##.###.###/####-##", "CNPJ", "Insc.Est", "Data Fundação", "Contato"},
    };
    janela->menu("mnuEdicaoIncluir");
    ASSERT_EQ(foco(), QStringLiteral("No_TipoPessoa"));
    EXPECT_TRUE(tela->controle<QWidget>("Cd_CgcCpf")->isEnabled());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        teclar(c.tecla);
        EXPECT_EQ(lista("No_TipoPessoa").Text(), QString::fromUtf8(c.texto));
        EXPECT_EQ(tela->controle<MaskEdBox>("Cd_CgcCpf")->Mask(), QString::fromUtf8(c.mascara));
        EXPECT_EQ(legenda("Lbl(3)"), QString::fromUtf8(c.documento));
        EXPECT_EQ(legenda("Lbl(13)"), QString::fromUtf8(c.registro));
        EXPECT_EQ(legenda("Lbl(7)"), QString::fromUtf8(c.data));
        EXPECT_EQ(legenda("Lbl(5)"), QString::fromUtf8(c.filiacao));
    }
    teclar(Qt::Key_Return);
    EXPECT_EQ(foco(), QStringLiteral("Cd_CgcCpf"));
    digitar(QStringLiteral("11222333000181"));
    EXPECT_EQ(texto("Cd_CgcCpf"), QStringLiteral("11.222.333/0001-81"));
    janela->menu("mnuEdicaoCancelar");
    buscar("mnuEdicaoAlterar");
    EXPECT_EQ(lista("No_TipoPessoa").Text(), QStringLiteral("JURÍDICA"));
    EXPECT_FALSE(lista("No_TipoPessoa").isEnabled());
    EXPECT_FALSE(tela->controle<QWidget>("Cd_CgcCpf")->isEnabled());
    EXPECT_EQ(texto("Nm_Pessoa"), QStringLiteral("POSTO TESTE"));
}

// A state chosen fills its cities under "SELECIONE ->"; "SELECIONE ->" in
// the states leaves them. The company read keeps its street and district
// though the cities were refilled; "SELECIONE ->" in the cities empties
// both codes and their names.
TEST_F(EmpresaUsuariaTest, EstadosCidadesEEndereco)
{
    abrirComTodos();
    buscar("mnuEdicaoAlterar");
    EXPECT_EQ(lista("Cd_Uf").Text(), QStringLiteral("MINAS GERAIS"));
    ComboBox& cidades = lista("Cd_Cidade");
    ASSERT_EQ(cidades.ListCount(), 3);
    EXPECT_EQ(cidades.Text(), QStringLiteral("SELECIONE ->"));
    EXPECT_EQ(texto("Cd_Logradouro"), QStringLiteral("7"));
    EXPECT_EQ(texto("Nm_Logradouro"), QStringLiteral("RUA DA BAHIA"));
    EXPECT_EQ(texto("Cd_Bairro"), QStringLiteral("5"));
    EXPECT_EQ(texto("Nm_Bairro"), QStringLiteral("CENTRO"));

    ASSERT_TRUE(irPara(QStringLiteral("Cd_Cidade")));
    teclar(Qt::Key_Down);
    EXPECT_EQ(cidades.Text(), QStringLiteral("BELO HORIZONTE"));
    EXPECT_EQ(texto("Cd_Logradouro"), QStringLiteral("7"));
    EXPECT_EQ(texto("Nm_Logradouro"), QStringLiteral("RUA DA BAHIA"));
    EXPECT_EQ(texto("Nm_Bairro"), QStringLiteral("CENTRO"));
    teclar(Qt::Key_Up);
    EXPECT_EQ(texto("Cd_Logradouro"), QString());
    EXPECT_EQ(texto("Nm_Logradouro"), QString());
    EXPECT_EQ(texto("Cd_Bairro"), QString());
    EXPECT_EQ(texto("Nm_Bairro"), QString());

    teclar(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(foco(), QStringLiteral("Cd_Uf"));
    teclar(Qt::Key_End);
    EXPECT_EQ(lista("Cd_Uf").Text(), QStringLiteral("SAO PAULO"));
    ASSERT_EQ(cidades.ListCount(), 2);
    EXPECT_EQ(cidades.List(0), QStringLiteral("SELECIONE ->"));
    EXPECT_EQ(cidades.List(1), QStringLiteral("CAMPINAS"));
    teclar(Qt::Key_Home);
    EXPECT_EQ(lista("Cd_Uf").Text(), QStringLiteral("SELECIONE ->"));
    EXPECT_EQ(cidades.ListCount(), 2) << "the cities stay";
    teclar(Qt::Key_Down);
    EXPECT_EQ(cidades.ListCount(), 3);
    teste::fotografar(*tela, QStringLiteral("EmpresaUsuaria_Geral"));
}

// A key in the district or street box with no city chosen searches
// nothing: the message, and the focus on the cities.
TEST_F(EmpresaUsuariaTest, BairroSemCidade)
{
    abrirComTodos();
    buscar("mnuEdicaoAlterar");
    struct Caso {
        const char* campo;
        const char* tecla;
        const char* aviso;
    };
    const Caso casos[] = {{"Cd_Bairro", "?", "Antes de informar o bairro selecione a cidade."},
                          {"Cd_Bairro", "9", "Antes de informar o bairro selecione a cidade."},
                          {"Cd_Logradouro", "?", "Antes de informar o logradouro selecione a cidade."}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        ASSERT_TRUE(irPara(QLatin1String(c.campo)));
        caixas.esperar({QString::fromUtf8(c.aviso), QStringLiteral("Selecione cidade"), vbOKOnly, vbInformation},
                       vbOK);
        digitar(QLatin1String(c.tecla));
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(foco(), QStringLiteral("Cd_Cidade"));
        EXPECT_TRUE(modais.executados().isEmpty());
    }
    EXPECT_EQ(texto("Cd_Bairro"), QStringLiteral("5"));
}

// "?" in the code searches the user company; the company chosen is read,
// then the focus moves on while altering; a query holds the key.
TEST_F(EmpresaUsuariaTest, BuscaDaEmpresa)
{
    abrirComTodos();
    for (const auto& [comando, ficaNoCodigo] : {std::pair{"mnuEdicaoAlterar", false},
                                                 std::pair{"mnuEdicaoConsultar", true}}) {
        SCOPED_TRACE(comando);
        janela->menu(comando);
        ASSERT_EQ(foco(), QStringLiteral("Cd_Pessoa"));
        const auto legenda = std::make_shared<QString>();
        escolherNaBusca(modais, 1, QStringLiteral("1"), legenda);
        digitar(QStringLiteral("?"));
        QCoreApplication::processEvents();
        EXPECT_EQ(*legenda, QStringLiteral("Busca por Empresa Usuária"));
        EXPECT_EQ(texto("Cd_Pessoa"), QStringLiteral("1"));
        EXPECT_EQ(texto("Nm_Pessoa"), QStringLiteral("POSTO TESTE"));
        if (ficaNoCodigo)
            EXPECT_FALSE(tela->controle<QWidget>("Cd_Pessoa")->isEnabled()) << "the key while the query runs";
        else
            EXPECT_NE(foco(), QStringLiteral("Cd_Pessoa"));
        janela->menu("mnuEdicaoCancelar");
    }
}

// With a city chosen, "?" searches its districts and streets; the one
// chosen fills the code and its name.
TEST_F(EmpresaUsuariaTest, BuscaDeBairroELogradouroDaCidade)
{
    executar(QStringLiteral("INSERT INTO Bairro (Cd_Bairro, Cd_Cidade, Nm_Bairro) VALUES (6, 10, 'SAVASSI'), "
                            "(9, 20, 'CAMBUI')"));
    abrirComTodos();
    buscar("mnuEdicaoAlterar");
    ASSERT_TRUE(irPara(QStringLiteral("Cd_Cidade")));
    teclar(Qt::Key_Down);
    ASSERT_EQ(lista("Cd_Cidade").Text(), QStringLiteral("BELO HORIZONTE"));
    const struct {
        const char* campo;
        const char* nome;
        const char* titulo;
        const char* codigo;
        const char* mostrado;
    } casos[] = {{"Cd_Logradouro", "RUA DA BAHIA", "Busca por Logradouro", "7", "Nm_Logradouro"},
                 {"Cd_Bairro", "SAVASSI", "Busca por Bairro", "6", "Nm_Bairro"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        ASSERT_TRUE(irPara(QLatin1String(c.campo)));
        const auto legenda = std::make_shared<QString>();
        escolherNaBusca(modais, 2, QLatin1String(c.nome), legenda);
        digitar(QStringLiteral("?"));
        QCoreApplication::processEvents();
        EXPECT_EQ(*legenda, QLatin1String(c.titulo));
        EXPECT_EQ(texto(c.campo), QLatin1String(c.codigo));
        EXPECT_EQ(texto(c.mostrado), QLatin1String(c.nome));
        EXPECT_NE(foco(), QLatin1String(c.campo)) << "the code chosen moves the focus on";
    }
    auto* busca = BuilderBusca::instancia().FactoryBusca(QStringLiteral("Bairro"), QStringLiteral("Bairro.Cd_Cidade = 10"));
    FlexGrid& grade = *busca->controle<FlexGrid>("Grid");
    QStringList nomes;
    for (int linha = 1; linha < grade.Rows(); ++linha)
        nomes << grade.TextMatrix(linha, 2);
    EXPECT_FALSE(nomes.contains(QStringLiteral("CAMBUI"))) << "only the city's districts";
    EXPECT_TRUE(nomes.contains(QStringLiteral("CENTRO")));
}

// "?" in the four account boxes opens the chart of accounts on its group;
// the inadimplence account takes only a typed code.
TEST_F(EmpresaUsuariaTest, ContasPorGrupo)
{
    abrirComTodos();
    buscar("mnuEdicaoAlterar");
    paginaDeOpcoes();
    const std::pair<const char*, int> contas[] = {{"Cd_ContaContJurosRecebidos", 3},
                                                  {"Cd_ContaContAcreFatura", 3},
                                                  {"Cd_ContaContDesFatura", 3},
                                                  {"Cd_ContaPerdaEvaporacao", 4}};
    for (const auto& [campo, grupo] : contas) {
        SCOPED_TRACE(campo);
        ASSERT_TRUE(irPara(QLatin1String(campo)));
        int visto = -1;
        modais.esperar(QStringLiteral("BuscaContaContabil"), [&visto](QDialog& d) {
            visto = static_cast<BuscaContaContabil&>(d).Cd_Nivel1Mostrar;
            d.reject();
        });
        digitar(QStringLiteral("?"));
        EXPECT_EQ(visto, grupo);
        EXPECT_EQ(foco(), QLatin1String(campo));
    }
    const auto antes = modais.executados().size();
    ASSERT_TRUE(irPara(QStringLiteral("Cd_ContaContabilInadiplencia")));
    digitar(QStringLiteral("?"));
    EXPECT_EQ(modais.executados().size(), antes);
}

// Enter walks the 61 options in their order, past the dates shown only,
// each reached inside the options window.
TEST_F(EmpresaUsuariaTest, EnterPercorreAsOpcoesRolando)
{
    abrirComTodos();
    buscar("mnuEdicaoAlterar");
    paginaDeOpcoes();
    auto* janelaDasOpcoes = tela->findChild<QWidget*>(QStringLiteral("PicContainerDeOpcoes"));
    QStringList percorridos;
    for (int i = 0; i < 70; ++i) {
        QWidget* w = QApplication::focusWidget();
        if (!w || w->parentWidget()->objectName() != QLatin1String("PicOpcoes") || percorridos.contains(w->objectName()))
            break;
        const QRect naJanela(w->mapTo(janelaDasOpcoes, QPoint(0, 0)), w->size());
        EXPECT_TRUE(janelaDasOpcoes->rect().contains(naJanela))
            << w->objectName().toStdString() << " " << naJanela.y() << "+" << naJanela.height() << " in "
            << janelaDasOpcoes->width() << "x" << janelaDasOpcoes->height();
        percorridos << w->objectName();
        teclar(Qt::Key_Return);
    }
    ASSERT_EQ(percorridos.size(), 58) << percorridos.join(QLatin1Char(' ')).toStdString();
    for (const char* data : {"Dt_UltimoFechamento", "Dt_InicialContEstoque", "Dt_UltimaRotinaDiaria"})
        EXPECT_FALSE(percorridos.contains(QLatin1String(data))) << data;
    EXPECT_EQ(percorridos.first(), QStringLiteral("Tx_Mora"));
    EXPECT_EQ(percorridos.at(2), QStringLiteral("Fl_ImpNfFechamento"));
    EXPECT_EQ(percorridos.last(), QStringLiteral("Ic_PermitirSelecionarMuitosAbastecimentoNaBaixa"));
    teste::fotografar(*tela, QStringLiteral("EmpresaUsuaria_Opcoes"));
}

// Only the shown page's controls take the focus: going back from the first
// option never lands on the hidden page "&Geral"; Alt+G shows it again.
TEST_F(EmpresaUsuariaTest, PaginaEscondidaNaoRecebeFoco)
{
    abrirComTodos();
    buscar("mnuEdicaoAlterar");
    paginaDeOpcoes();
    teclar(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(guias().currentIndex(), 1);
    EXPECT_NE(QApplication::focusWidget()->parentWidget(), guias().widget(0)) << foco().toStdString();
    teclar(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(guias().currentIndex(), 0);
    EXPECT_TRUE(tela->controle<QWidget>("Cd_Ep")->isVisible());
    EXPECT_FALSE(tela->controle<QWidget>("Tx_Mora")->isVisible());
}

// In twips: a window 7 200 high with the tabs at 1 020 shows 14 rows; an
// option 350 below the window's edge scrolls the panel so it ends there.
TEST_F(EmpresaUsuariaTest, JanelaDasOpcoesEmTwips)
{
    abrirComTodos();
    tela->resize(tela->width(), Twips::pixels(7200));
    QCoreApplication::processEvents();
    EXPECT_EQ(guias().y() * 15, 1020);
    EXPECT_EQ(twipsDe("PicContainerDeOpcoes"), Twips::pixels(4900) * 15);
    auto* rolagem = tela->findChild<QScrollBar*>(QStringLiteral("VScrollPicOpcoes"));
    EXPECT_EQ(rolagem->maximum(), 350 * 51);
    EXPECT_EQ(rolagem->singleStep(), 350);
    EXPECT_EQ(rolagem->pageStep(), 700);
    guias().setCurrentIndex(1);
    // Row 16 stands 350 twips below the window's edge.
    QWidget* abaixo = tela->controle<QWidget>("Fl_CarCob2");
    tela->trazerParaAJanela(*abaixo);
    EXPECT_EQ(rolagem->value(), 5250 - 4900 + 350);
    EXPECT_EQ(tela->findChild<QWidget*>(QStringLiteral("PicOpcoes"))->y(), Twips::pixels(-700));
    tela->trazerParaAJanela(*tela->controle<QWidget>("Tx_Mora"));
    EXPECT_EQ(rolagem->value(), 0);
    teste::fotografar(*tela, QStringLiteral("EmpresaUsuaria_OpcoesDoTopo"));
}

// The options as they load and save: yes/no by their column's item data,
// the credit limit's own format, "." typed as ",", the customer groups
// under "SELECIONE ->" while the company has none.
TEST_F(EmpresaUsuariaTest, OpcoesCarregadasEGravadas)
{
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Fl_BloqAutCredito = 1, Fl_PerTpVenda11 = 1, "
                            "Fl_CarCob1 = 0, Fl_ControlarLimiteCreditoVendaCheque = 0"));
    abrirComTodos();
    buscar("mnuEdicaoAlterar");
    EXPECT_EQ(lista("Fl_BloqAutCredito").Text(), QStringLiteral("SIM"));
    EXPECT_EQ(lista("Fl_PerTpVenda11").Text(), QStringLiteral("SIM"));
    EXPECT_EQ(lista("Cd_GrupoClientePadrao").Text(), QStringLiteral("SELECIONE ->"));
    ASSERT_GE(lista("Cd_GrupoClientePadrao").ListCount(), 3);
    paginaDeOpcoes();
    apagar();
    digitar(QStringLiteral("2.5"));
    EXPECT_EQ(texto("Tx_Mora"), QStringLiteral("2,5"));
    for (const char* campo : {"Fl_CarCob1", "Fl_ControlarLimiteCreditoVendaCheque"}) {
        ASSERT_TRUE(irPara(QLatin1String(campo)));
        teclar(Qt::Key_Down);
        EXPECT_EQ(lista(campo).Text(), QStringLiteral("SIM"));
    }
    teste::fotografar(*tela, QStringLiteral("EmpresaUsuaria_OpcoesDoMeio"));
    ASSERT_TRUE(irPara(QStringLiteral("Vl_PadraoLimiteCreditoCliente")));
    EXPECT_EQ(texto("Vl_PadraoLimiteCreditoCliente"), QString()) << "zero is an empty box to type into";
    teclar(Qt::Key_Return);
    EXPECT_EQ(texto("Vl_PadraoLimiteCreditoCliente"), QStringLiteral("0,00"));
    ASSERT_TRUE(irPara(QStringLiteral("Cd_GrupoClientePadrao")));
    teclar(Qt::Key_End);
    EXPECT_EQ(lista("Cd_GrupoClientePadrao").Text(), QStringLiteral("TAXIS"));
    EXPECT_EQ(lista("Cd_GrupoClientePadrao").ItemData(lista("Cd_GrupoClientePadrao").ListIndex()), 4);
    concluir("Registro alterado com sucesso!", "Registro alterado");
    EXPECT_EQ(inteiro("Fl_CarCob1"), 1);
    EXPECT_NE(inteiro("Fl_ControlarLimiteCreditoVendaCheque"), 0);
    EXPECT_EQ(inteiro("Fl_BloqAutCredito"), 1);
    EXPECT_NE(inteiro("Fl_PerTpVenda11"), 0);
    EXPECT_EQ(inteiro("Cd_GrupoClientePadrao"), 4) << "a column stored Null takes the choice";
    EXPECT_DOUBLE_EQ(daEmpresa("Tx_Mora").paraDouble(), 2.5);
}

// A number box takes six characters typed; a longer value stored is shown
// whole and saved back unchanged.
TEST_F(EmpresaUsuariaTest, NumeroDigitadoAteSeisCaracteres)
{
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Vl_ChequeMaior = 1500, "
                            "Qt_SegundosBaixarAbastecimentoSemBaixaAutomatica = 1234567"));
    abrirComTodos();
    buscar("mnuEdicaoAlterar");
    EXPECT_EQ(texto("Vl_ChequeMaior"), QStringLiteral("1.500,00"));
    EXPECT_EQ(texto("Qt_SegundosBaixarAbastecimentoSemBaixaAutomatica"), QStringLiteral("1234567"));
    paginaDeOpcoes();
    apagar();
    digitar(QStringLiteral("12345678"));
    EXPECT_EQ(texto("Tx_Mora"), QStringLiteral("123456"));
    apagar();
    digitar(QStringLiteral("4"));
    concluir("Registro alterado com sucesso!", "Registro alterado");
    EXPECT_DOUBLE_EQ(daEmpresa("Vl_ChequeMaior").paraDouble(), 1500);
    EXPECT_EQ(inteiro("Qt_SegundosBaixarAbastecimentoSemBaixaAutomatica"), 1234567);
    EXPECT_DOUBLE_EQ(daEmpresa("Tx_Mora").paraDouble(), 4);
}

// A number too large for its byte column stops the save: nothing written.
TEST_F(EmpresaUsuariaTest, NumeroGrandeDemaisNaoGrava)
{
    abrirComTodos();
    buscar("mnuEdicaoAlterar");
    paginaDeOpcoes();
    apagar();
    digitar(QStringLiteral("9"));
    ASSERT_TRUE(irPara(QStringLiteral("Qt_CarCob1")));
    digitar(QStringLiteral("300"));
    const Erro e = teste::erroDe([&] { tela->Concluir(); });
    EXPECT_EQ(e.numero(), ErroNumero::Overflow);
    EXPECT_DOUBLE_EQ(daEmpresa("Tx_Mora").paraDouble(), 2);
    EXPECT_EQ(inteiro("Qt_CarCob1"), 0);
}

// The validation's refusal reaches the dispatcher with the screen's member
// appended to its source.
TEST_F(EmpresaUsuariaTest, ConcluirPassaAValidacaoAoDespachante)
{
    abrirComTodos();
    buscar("mnuEdicaoAlterar");
    sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(0);
    const Erro e = teste::erroDe([&] { tela->Concluir(); });
    sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> EmpresaUsuaria.Concluir, "))) << e.fonte().toStdString();
}

// Another computer closes a day and stamps the daily routine while the
// screen holds the company: the save keeps the other's dates, takes the
// rate typed and leaves every column without control as stored.
TEST_F(EmpresaUsuariaTest, FechamentoDeOutroComputadorMantido)
{
    abrirComTodos();
    buscar("mnuEdicaoAlterar");
    EXPECT_EQ(texto("Dt_UltimoFechamento"), QStringLiteral("15/12/2026"));
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1, Dt_UltimaRotinaDiaria = %2")
                 .arg(DialetoSql::date(hoje.addDays(-1)), DialetoSql::date(hoje)));
    paginaDeOpcoes();
    apagar();
    digitar(QStringLiteral("3"));
    concluir("Registro alterado com sucesso!", "Registro alterado");
    EXPECT_DOUBLE_EQ(daEmpresa("Tx_Mora").paraDouble(), 3);
    EXPECT_EQ(daEmpresa("Dt_UltimoFechamento").paraData().date(), QDate(2026, 12, 16));
    EXPECT_EQ(daEmpresa("Dt_UltimaRotinaDiaria").paraData().date(), QDate(2026, 12, 17));
    EXPECT_EQ(daEmpresa("Cd_IMunicipal").paraString(), QStringLiteral("778899"));
    EXPECT_EQ(inteiro("Cd_BancoEmissaoBoleta"), 341);
    EXPECT_NE(inteiro("Ic_LancarRecebimentosCaixaDeVendasNoCaixaGeral"), 0);
}

// An option the screen writes, changed by another computer after the
// search, refuses the save: nothing of the screen is written over it.
TEST_F(EmpresaUsuariaTest, OpcaoAlteradaEmOutroComputadorRecusada)
{
    abrirComTodos();
    buscar("mnuEdicaoAlterar");
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Tx_Iss = 5"));
    paginaDeOpcoes();
    apagar();
    digitar(QStringLiteral("3"));
    caixas.esperar(erro(QStringLiteral(
                       "Este registro foi alterado em outro computador depois da consulta. Consulte-o novamente.")),
                   vbOK);
    janela->menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_DOUBLE_EQ(daEmpresa("Tx_Mora").paraDouble(), 2);
    EXPECT_DOUBLE_EQ(daEmpresa("Tx_Iss").paraDouble(), 5);
}

// The guide's way to the ISS rate, by keys from the screen just opened:
// F2 and "2 - Alterar", the code, Enter, Space on the search button, Enter
// thirteen times to the tabs, Right and Enter to the options, Enter to the
// rate, the rate typed, F2 and "6 - Concluir". The rate is typed as the
// guide says, over the one the field shows, and that is what is stored.
TEST_F(EmpresaUsuariaTest, AliquotaDeIssPeloCaminhoDoGuia)
{
    definirDireitos(1, 1, 1, 1);
    const auto enter = [](int vezes) {
        for (int i = 0; i < vezes; ++i)
            teclar(Qt::Key_Return);
    };
    const struct {
        const char* antes;
        const char* mostrada;
        const char* digitada;
        double gravada;
    } casos[] = {
        {"0", "0,00", "5", 5},
        {"5", "5,00", "3", 3},
        {"2.5", "2,50", "12", 12},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mostrada);
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Tx_Iss = %1").arg(QLatin1String(caso.antes)));
        ASSERT_TRUE(abrir());
        janela->opcao(Qt::Key_2);
        ASSERT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), 2);
        ASSERT_EQ(foco(), QStringLiteral("Cd_Pessoa"));
        digitar(QStringLiteral("1"));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
        teclar(Qt::Key_Space);
        enter(13);
        ASSERT_EQ(foco(), QStringLiteral("SSTabFormAbas"));
        teclar(Qt::Key_Right);
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("Tx_Mora"));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("Tx_Iss"));
        EXPECT_EQ(texto("Tx_Iss"), QLatin1String(caso.mostrada));
        digitar(QLatin1String(caso.digitada));
        EXPECT_EQ(texto("Tx_Iss"), QLatin1String(caso.digitada));
        teste::fotografar(*tela, QStringLiteral("EmpresaUsuaria_AliquotaDeIss"));
        caixas.esperar({QStringLiteral("Registro alterado com sucesso!"), QStringLiteral("Registro alterado"),
                        vbOKOnly, vbInformation},
                       vbOK);
        janela->opcao(Qt::Key_6);
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_DOUBLE_EQ(daEmpresa("Tx_Iss").paraDouble(), caso.gravada);
        EXPECT_DOUBLE_EQ(daEmpresa("Tx_Mora").paraDouble(), 2) << "the fields walked through keep their values";
        FacadeForm::FecharFormulario(*tela);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The guide's way to allowing a discount at payment, by keys from the
// screen just opened: F2 and "2 - Alterar", the code, Enter, Space on the
// search button, Enter thirteen times to the tabs, Right and Enter to the
// options, Enter 44 times to "Permitir desconto na emissão de cupons
// fiscais", Down to "SIM", F2 and "6 - Concluir": stored allowed.
TEST_F(EmpresaUsuariaTest, DescontoNoCupomPeloCaminhoDoGuia)
{
    definirDireitos(1, 1, 1, 1);
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Ic_PermitirDescontoCF = 0"));
    const auto enter = [](int vezes) {
        for (int i = 0; i < vezes; ++i)
            teclar(Qt::Key_Return);
    };
    ASSERT_TRUE(abrir());
    janela->opcao(Qt::Key_2);
    ASSERT_EQ(foco(), QStringLiteral("Cd_Pessoa"));
    digitar(QStringLiteral("1"));
    teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
    teclar(Qt::Key_Space);
    enter(13);
    ASSERT_EQ(foco(), QStringLiteral("SSTabFormAbas"));
    teclar(Qt::Key_Right);
    teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("Tx_Mora"));
    enter(44);
    ASSERT_EQ(foco(), QStringLiteral("Ic_PermitirDescontoCF"));
    ComboBox& permitir = lista("Ic_PermitirDescontoCF");
    EXPECT_EQ(permitir.Text(), QStringLiteral("NÃO"));
    teclar(Qt::Key_Down);
    EXPECT_EQ(permitir.Text(), QStringLiteral("SIM"));
    caixas.esperar({QStringLiteral("Registro alterado com sucesso!"), QStringLiteral("Registro alterado"), vbOKOnly,
                    vbInformation},
                   vbOK);
    janela->opcao(Qt::Key_6);
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_TRUE(daEmpresa("Ic_PermitirDescontoCF").paraBoolean());
}

}  // namespace

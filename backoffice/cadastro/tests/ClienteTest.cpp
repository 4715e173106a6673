#include "../../../reports/testsupport/VisualizadorQueGuarda.h"
#include "../../fiscal/tests/EscolhaNaBusca.h"
#include "../../fiscal/tests/JanelaDeEdicao.h"
#include "../../fiscal/tests/TelaFiscalNoBanco.h"

#include "BOCliente.h"
#include "CaminhosDaConstrucao.h"
#include "CaixaQueAnota.h"
#include "Cliente.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "EscritaDuranteACaixa.h"
#include "GatilhoNoSQLite.h"
#include "RLCliente.h"
#include "PassoEmOutroProcesso.h"
#include "PassoMorto.h"
#include "PontoDeParada.h"
#include "PopUpImportacao.h"
#include "PeriodoPeloTeclado.h"
#include "PessoaDoBairro.h"
#include "PopUpRelatorios.h"
#include "../../../reports/testsupport/VisualizadorQueGuarda.h"
#include "Cp1252.h"
#include "LeitorRtf.h"
#include "RichTextBox.h"
#include "SelecaoDeData.h"
#include "DTPicker.h"
#include "ComboBox.h"
#include "Connection.h"
#include "DialetoSql.h"
#include "ConteudoDeArquivo.h"
#include "MainWindowEditing.h"
#include "MaskEdBox.h"
#include "Retrato.h"
#include "TabbedPages.h"
#include "TextBox.h"
#include "Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdio>
#include <chrono>
#include <functional>
#include <ostream>
#include <thread>
#include <tuple>

namespace {

const char* const Comandos[] = {"mnuEdicaoIncluir", "mnuEdicaoAlterar", "mnuEdicaoConsultar", "mnuEdicaoExcluir"};
const char* const Flags[] = {"FlCCliente_I", "FlCCliente_A", "FlCCliente_C", "FlCCliente_E"};
const char* const FlagsDosCampos[] = {"FlcClienteCobBloq_I", "FlcClienteCom_I", "FlCClienteCred_I",
                                      "FlCClienteLibVendaCupomAssinado_I"};

// Company 1 counting 15, 30 and 60 days for collection, block and
// cancellation; the states MG and SP with their cities; two customer
// groups; the screen opened in a bare main window.
class ClienteTest : public TelaFiscalNoBanco {
protected:
    void SetUp() override
    {
        TelaFiscalNoBanco::SetUp();
        if (IsSkipped())
            return;
        executar(QStringLiteral("INSERT INTO UF (Cd_UF, Nm_UF, Ds_SiglaUF) VALUES (1, 'MINAS GERAIS', 'MG'), "
                                "(2, 'SP', 'SP')"));
        executar(QStringLiteral("INSERT INTO Cidade (Cd_Cidade, Cd_UF, Nm_Cidade) VALUES (10, 1, 'BELO HORIZONTE'), "
                                "(20, 2, 'CAMPINAS'), (21, 2, 'SANTOS')"));
        executar(QStringLiteral("INSERT INTO Bairro (Cd_Bairro, Cd_Cidade, Nm_Bairro) VALUES (5, 10, 'SAVASSI'), "
                                "(6, 20, 'CAMBUI')"));
        executar(QStringLiteral("INSERT INTO Logradouro (Cd_Logradouro, Cd_Cidade, Cd_TipoLogradouro, Nm_Logradouro, "
                                "Cd_TituloEPatente) VALUES (7, 20, 0, 'RUA BARAO', 0), (8, 20, 0, 'AV NORTE SUL', 0)"));
        executar(QStringLiteral("INSERT INTO GrupoCliente (Cd_GrupoCliente, Nm_GrupoCliente) VALUES (3, 'FROTAS'), "
                                "(4, 'TAXIS')"));
        sistema.ObBOEmpresaUsuaria().ObVO().Qt_ProAdmCobranca = 15;
        sistema.ObBOEmpresaUsuaria().ObVO().Qt_BloqAutCredito = 30;
        sistema.ObBOEmpresaUsuaria().ObVO().Qt_CanCredito = 60;
        janela = std::make_unique<JanelaDeEdicao>();
    }
    void TearDown() override
    {
        janela.reset();
        TelaFiscalNoBanco::TearDown();
    }

    void flag(const char* nome, int32_t valor) { usuario.ObVO().definir(QString::fromLatin1(nome), Variant(valor)); }
    bool abrir()
    {
        tela = new Cliente;
        if (janela->abrir(tela))
            return true;
        tela = nullptr;
        return false;
    }
    void abrirComTodos()
    {
        for (const char* f : Flags)
            flag(f, 1);
        for (const char* f : FlagsDosCampos)
            flag(f, 1);
        ASSERT_TRUE(abrir());
    }
    // Tab out of the document's box while including: the customer's box
    // when his number is stored, then what the screen shows of whom it found.
    void deixarODocumento(const char* nome, int32_t andamento, bool mensagem)
    {
        if (mensagem)
            caixas.esperar({QStringLiteral("Encontrado registro do CPF no cadastro de cliente, inclusão não permitida, "
                                           "a operação poderá ser continuada como alteração."),
                            QStringLiteral("CPF Cadastrado"), vbOKOnly, vbExclamation},
                           vbOK);
        teclar(Qt::Key_Tab);
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), andamento);
        EXPECT_EQ(tela->controle<QLineEdit>("Nm_Pessoa")->text(), QLatin1String(nome));
        EXPECT_EQ(foco(), QStringLiteral("Cd_IestRg"));
    }

    TabbedPages& guias() const { return *tela->findChild<TabbedPages*>(QStringLiteral("SSTabForm")); }
    ComboBox& lista(const char* nome) const { return *tela->controle<ComboBox>(nome); }
    QWidget& campo(const char* nome) const { return *tela->controle<QWidget>(nome); }
    // The control's own enabled state, its page's aside.
    bool habilitado(const char* nome) const { return campo(nome).isEnabledTo(campo(nome).parentWidget()); }
    QString legenda(const char* nome) const { return tela->controle<QLabel>(nome)->text(); }
    QString logDoDia()
    {
        return QString::fromUtf8(teste::conteudo(pasta.logErros() + QLatin1Char('/')
                                                 + relogio.agora().toString(QStringLiteral("yyyy-MM-dd"))
                                                 + QStringLiteral("Varnelo.log")));
    }

    static Caixa informacao(const char* texto, const char* titulo)
    {
        return {QString::fromUtf8(texto), QString::fromUtf8(titulo), vbOKOnly, vbInformation};
    }
    // A stored customer of company 1 in CAMPINAS, situation 2.
    void gravarCliente(int32_t codigo, const char* nome, const char* cpf)
    {
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa, Cd_CgcCpf, Cd_Logradouro, "
                                "Cd_Bairro, Cd_LogradouroCob, Cd_BairroCob, Dt_Inclusao) "
                                "VALUES (%1, '%2', 1, '%3', 7, 6, 7, 6, '2024-05-06 00:00:00')")
                     .arg(codigo)
                     .arg(QLatin1String(nome), QLatin1String(cpf)));
        executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, Cd_UF, Cd_Cidade, Cd_UFCob, "
                                "Cd_CidadeCob, No_SituacaoCredito) VALUES (1, %1, 2, 20, 2, 20, 2)")
                     .arg(codigo));
    }
    // The command, then the code typed, Enter to the search button and
    // Space on it.
    void buscar(const char* comando, const QString& codigo)
    {
        janela->menu(comando);
        ASSERT_EQ(foco(), QStringLiteral("Cd_Cliente"));
        digitar(codigo);
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
        teclar(Qt::Key_Space);
    }
    // The shared folder with its two document folders.
    QString pastaCompartilhada()
    {
        const QString raiz = pasta.caminho(QStringLiteral("Compartilhada"));
        QDir().mkpath(raiz + QStringLiteral("/Assinaturas"));
        QDir().mkpath(raiz + QStringLiteral("/IVenda/Cliente"));
        sistema.ObVO().Ds_PathArquivos = raiz;
        return raiz;
    }
    static QString textoDoArquivo(const QString& caminho)
    {
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::ReadOnly))
            return QStringLiteral("<sem arquivo>");
        QTextDocument documento;
        LeitorRtf::ler(arquivo.readAll(), documento);
        return documento.toPlainText();
    }
    QString textoDaCaixa(const char* nome) const { return tela->controle<RichTextBox>(nome)->toPlainText(); }

    static Caixa aviso(const char* texto, const char* titulo)
    {
        return {QString::fromUtf8(texto), QString::fromUtf8(titulo), vbOKOnly, vbExclamation};
    }
    // The next date dialog answered with that day, or cancelled.
    void responderData(const QDate& dia, bool selecionar)
    {
        modais.esperar(QStringLiteral("SelecaoDeData"), [dia, selecionar](QDialog& d) {
            auto& dialogo = static_cast<SelecaoDeData&>(d);
            ASSERT_EQ(dialogo.windowTitle(), QStringLiteral("Selecione"));
            dialogo.Data()->setFocus();
            dialogo.Data()->setValue(QDateTime(dia, QTime(0, 0)));
            QTest::keyClick(&dialogo, selecionar ? Qt::Key_S : Qt::Key_C, Qt::AltModifier);
            QTest::qWait(250);
        });
    }
    // Alt+N presses "Co&nceder prazo", whose click comes after the button's press is shown.
    static void concederPrazo()
    {
        teclar(Qt::Key_N, Qt::AltModifier);
        QTest::qWait(250);
    }
    QString bloqueio(int32_t conta)
    {
        return ler(QStringLiteral("SELECT Dt_BloqueioCredito AS v FROM ContaAReceber WHERE Cd_ContaAReceber = %1")
                       .arg(conta))
            .paraString()
            .left(10);
    }
    int32_t situacao(int32_t cliente)
    {
        return ler(QStringLiteral("SELECT No_SituacaoCredito AS v FROM Cliente WHERE Cd_Cliente = %1").arg(cliente))
            .paraLong();
    }

    // "Imprimir" from the Edição menu; `escolha` runs on the customer menu
    // while it is up (nothing: the menu is dismissed). False when no menu came.
    bool imprimir(const std::function<void(QMenu&)>& escolha = {})
    {
        bool apareceu = false;
        const auto conexao = QObject::connect(&PopUpRelatorios::instancia(), &PopUpRelatorios::submenuVaiAparecer,
                                              [&](QMenu& m) {
                                                  apareceu = true;
                                                  QTimer::singleShot(0, &m, [&m, escolha] {
                                                      if (escolha)
                                                          escolha(m);
                                                      m.close();
                                                  });
                                              });
        janela->menu("mnuEdicaoImprimir");
        QObject::disconnect(conexao);
        QApplication::setActiveWindow(janela->edicao().ActiveForm()->window());
        return apareceu;
    }
    static QAction& itemDoMenu(const char* nome) { return *PopUpRelatorios::instancia().item(QLatin1String(nome)); }

    // Tab until the control has the focus; false when it never comes.
    static bool tabAte(const char* controle)
    {
        for (int i = 0; i < 40 && foco() != QLatin1String(controle); ++i)
            teclar(Qt::Key_Tab);
        return foco() == QLatin1String(controle);
    }

    // From the focused box on, the state SP and the city CAMPINAS (the
    // first after "SELECIONE ->" and the state's list).
    void escolherCampinas()
    {
        ASSERT_TRUE(tabAte("Cd_Uf"));
        teclar(Qt::Key_End);
        teclar(Qt::Key_Tab);
        ASSERT_EQ(foco(), QStringLiteral("Cd_Cidade"));
        teclar(Qt::Key_Home);
        teclar(Qt::Key_Down);
        ASSERT_EQ(lista("Cd_Cidade").Text(), QStringLiteral("CAMPINAS"));
    }
    // From the document's box on, SP and CAMPINAS, street 7 and district 6
    // typed.
    void enderecoEmCampinas()
    {
        ASSERT_NO_FATAL_FAILURE(escolherCampinas());
        ASSERT_TRUE(tabAte("Cd_Logradouro"));
        digitar(QStringLiteral("7"));
        ASSERT_TRUE(tabAte("Cd_Bairro"));
        digitar(QStringLiteral("6"));
    }
    // A new person's name and address typed on an inclusion, a natural
    // person's unless told, the document typed last into its box, which
    // keeps the focus.
    void novoClienteComODocumentoPorUltimo(const char* nome, const char* documento, bool juridica = false)
    {
        janela->menu("mnuEdicaoIncluir");
        ASSERT_NO_FATAL_FAILURE(digitarClienteComODocumentoPorUltimo(nome, documento, juridica));
    }
    // The same on a screen already including, from the type's box.
    void digitarClienteComODocumentoPorUltimo(const char* nome, const char* documento, bool juridica)
    {
        ASSERT_EQ(foco(), QStringLiteral("No_TipoPessoa"));
        teclar(juridica ? Qt::Key_End : Qt::Key_Down);
        teclar(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(foco(), QStringLiteral("Nm_Pessoa"));
        digitar(QLatin1String(nome));
        enderecoEmCampinas();
        QTest::mouseClick(&campo("Cd_CgcCpf"), Qt::LeftButton);
        ASSERT_EQ(foco(), QStringLiteral("Cd_CgcCpf"));
        teclar(Qt::Key_Home);
        digitar(QLatin1String(documento));
    }

    // Closed by its frame, as the main window's screens are, which go with
    // their frame once closed.
    void fecharPelaMoldura()
    {
        auto* moldura = qobject_cast<QMdiSubWindow*>(tela->parentWidget());
        ASSERT_NE(moldura, nullptr);
        const QPointer<Cliente> fechada(tela);
        tela->setAttribute(Qt::WA_DeleteOnClose);
        moldura->setAttribute(Qt::WA_DeleteOnClose);
        EXPECT_TRUE(moldura->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(fechada.isNull());
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        tela = nullptr;
    }

    std::unique_ptr<JanelaDeEdicao> janela;
    Cliente* tela = nullptr;
};

// A right is granted by the value 1 only: each of the four alone offers its
// command; with none the refusal is shown and logged and no screen stays.
// Print and import are offered, export never.
TEST_F(ClienteTest, DireitosDoCliente)
{
    int recusas = 0;
    for (int direito = 0; direito < 4; ++direito)
        for (const int32_t valor : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << Flags[direito] << " " << valor);
            for (int i = 0; i < 4; ++i)
                flag(Flags[i], i == direito ? valor : 0);
            const bool abre = valor == 1;
            if (!abre) {
                caixas.esperar(erro(QStringLiteral("Acesso negado")), vbOK);
                ++recusas;
            }
            ASSERT_EQ(abrir(), abre);
            EXPECT_EQ(caixas.pendentes(), size_t(0));
            if (!abre)
                continue;
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(janela->edicao().itemDoMenu(QLatin1String(Comandos[i]))->isVisible(), i == direito)
                    << Comandos[i];
            const cihGerenciamentoFormulario& estado = *tela->ObcihGerenciamentoFormulario();
            EXPECT_TRUE(estado.Ic_PermitirImpressao);
            EXPECT_TRUE(estado.Ic_PermitirImportacao);
            EXPECT_FALSE(estado.Ic_PermitirExportacao);
            tela->close();
            QCoreApplication::processEvents();
        }
    EXPECT_EQ(logDoDia().count(QStringLiteral("Acesso negado")), recusas) << "one record each refusal";
}

// With the query right alone only Consultar is offered while idle; in the
// query Imprimir and Importar come, Exportar never.
TEST_F(ClienteTest, SoConsultaOfereceConsultarEDepoisImprimirEImportar)
{
    flag("FlCCliente_C", 1);
    ASSERT_TRUE(abrir());
    MainWindowEditing& edicao = janela->edicao();
    for (const char* c : {"Incluir", "Alterar", "Excluir", "Imprimir", "Importar", "Exportar"})
        EXPECT_FALSE(edicao.botao(QLatin1String(c))->isVisible()) << c;
    EXPECT_TRUE(edicao.botao(QStringLiteral("Consultar"))->isVisible());
    janela->menu("mnuEdicaoConsultar");
    EXPECT_TRUE(edicao.botao(QStringLiteral("Imprimir"))->isVisible());
    EXPECT_TRUE(edicao.botao(QStringLiteral("Importar"))->isVisible());
    EXPECT_FALSE(edicao.botao(QStringLiteral("Exportar"))->isVisible());
}

// Each field flag of the user enables exactly its own controls.
TEST_F(ClienteTest, DireitosDosCampos)
{
    const std::pair<const char*, std::vector<const char*>> casos[] = {
        {"FlcClienteCobBloq_I",
         {"Fl_CarCob1", "Fl_CarCob2", "Fl_CarCob3", "Fl_ProAdmCobranca", "Fl_BloqAutCredito", "Fl_CanCredito",
          "Fl_SempreConsultarCheque"}},
        {"FlcClienteCom_I",
         {"Cd_Pag", "Tx_DesPag", "Tx_AcrPag", "Tx_DesNf", "Tx_AcrNf", "No_TipoPagamento", "No_TipoEnvioNF",
          "Fl_IssRetido"}},
        {"FlCClienteCred_I",
         {"No_SituacaoCredito", "Fl_ChequeEmissao", "Fl_ChequeEmissaoPreDatado", "Fl_ChequeTerceiro"}},
        {"FlCClienteLibVendaCupomAssinado_I", {"Fl_CupomAssinado"}},
    };
    const char* const livres[] = {"Cd_GrupoCliente", "Cd_CarCob", "Te_LblCampoExtraCF", "Nm_InfFreAba"};
    for (const auto& [dono, controles] : casos)
        for (const int32_t valor : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << dono << " " << valor);
            for (const auto& [f, c] : casos)
                flag(f, f == dono ? valor : 0);
            flag("FlCCliente_C", 1);
            ASSERT_TRUE(abrir());
            for (const auto& [f, c] : casos)
                for (const char* nome : c)
                    EXPECT_EQ(habilitado(nome), f == dono && valor == 1) << nome;
            for (const char* nome : livres)
                EXPECT_TRUE(habilitado(nome)) << nome;
            tela->close();
            QCoreApplication::processEvents();
        }
}

// Including: the key disabled, the type and the document enabled, the
// focus on the type; the arrow keys on the type change the captions and
// the document's mask. Altering enables the extension and disables both.
TEST_F(ClienteTest, InclusaoETipoDePessoa)
{
    abrirComTodos();
    EXPECT_EQ(foco(), QStringLiteral("Cd_Cliente"));
    EXPECT_FALSE(habilitado("cmdConcederPrazo"));
    janela->menu("mnuEdicaoIncluir");
    EXPECT_FALSE(campo("Cd_Cliente").isEnabled());
    EXPECT_TRUE(campo("Cd_CgcCpf").isEnabled());
    EXPECT_FALSE(habilitado("cmdConcederPrazo"));
    ASSERT_EQ(foco(), QStringLiteral("No_TipoPessoa"));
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
        {Qt::Key_End, "JURÍDICA", "##.###.###/####-##", "CNPJ", "Insc.Est", "Data Fundação", "Contato"},
        {Qt::Key_Up, "FÍSICA", "###.###.###-##", "CPF", "R.G", "Data Nascimento", "Filiação"},
        {Qt::Key_Home, "SELECIONE ->", "", "CPF/CNPJ", "Insc.Est/R.G", "Data Fund/Nascim.", "Filiação/Contato"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        teclar(c.tecla);
        EXPECT_EQ(lista("No_TipoPessoa").Text(), QString::fromUtf8(c.texto));
        EXPECT_EQ(tela->controle<MaskEdBox>("Cd_CgcCpf")->Mask(), QString::fromUtf8(c.mascara));
        EXPECT_EQ(legenda("Lbl(3)"), QString::fromUtf8(c.documento));
        EXPECT_EQ(legenda("Lbl(61)"), QString::fromUtf8(c.registro));
        EXPECT_EQ(legenda("Lbl(7)"), QString::fromUtf8(c.data));
        EXPECT_EQ(legenda("Lbl(5)"), QString::fromUtf8(c.filiacao));
    }
    janela->menu("mnuEdicaoCancelar");
    janela->menu("mnuEdicaoAlterar");
    EXPECT_TRUE(habilitado("cmdConcederPrazo"));
    EXPECT_FALSE(campo("No_TipoPessoa").isEnabled());
    EXPECT_FALSE(campo("Cd_CgcCpf").isEnabled());
    EXPECT_EQ(foco(), QStringLiteral("Cd_Cliente"));
    for (const char* c : {"mnuEdicaoCancelar", "mnuEdicaoConsultar"}) {
        janela->menu(c);
        EXPECT_FALSE(habilitado("cmdConcederPrazo")) << c;
    }
}

// A customer concluded from any page, then "Incluir" again on the same
// screen: the first page is shown with the type focused and enabled, and
// the next customer's type is chosen by the keys and stored.
TEST_F(ClienteTest, SegundaInclusaoNaMesmaTela)
{
    pastaCompartilhada();
    abrirComTodos();
    const struct {
        Qt::Key pagina;
        const char* nome;
        const char* cpf;
    } casos[] = {
        {Qt::Key_G, "ANA", "52998224725"},
        {Qt::Key_Z, "BETO", "11144477735"},
        {Qt::Key_D, "CARLOS", "12345678909"},
        {Qt::Key_I, "DORA", "98765432100"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        janela->menu("mnuEdicaoIncluir");
        EXPECT_EQ(guias().currentIndex(), 0);
        for (int p = 0; p < guias().count(); ++p)
            EXPECT_EQ(guias().pagina(p).isEnabled(), p == 0) << p;
        ASSERT_EQ(foco(), QStringLiteral("No_TipoPessoa"));
        teclar(Qt::Key_Down);
        ASSERT_EQ(lista("No_TipoPessoa").Text(), QStringLiteral("FÍSICA"));
        teclar(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(foco(), QStringLiteral("Nm_Pessoa"));
        digitar(QLatin1String(c.nome));
        ASSERT_TRUE(tabAte("Cd_CgcCpf"));
        teclar(Qt::Key_Home);
        digitar(QLatin1String(c.cpf));
        // The state and city stay from the last customer.
        enderecoEmCampinas();
        teclar(c.pagina, Qt::AltModifier);
        caixas.esperar(informacao("Registro incluído com sucesso!", "Registro incluído"), vbOK);
        janela->menu("mnuEdicaoConcluir");
        ASSERT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(ler(QStringLiteral("SELECT No_TipoPessoa AS v FROM Pessoa WHERE Nm_Pessoa = '%1'")
                          .arg(QLatin1String(c.nome)))
                      .paraString(),
                  QStringLiteral("1"));
    }
    janela->menu("mnuEdicaoIncluir");
    teclar(Qt::Key_End);
    EXPECT_EQ(lista("No_TipoPessoa").Text(), QStringLiteral("JURÍDICA"));
    EXPECT_EQ(legenda("Lbl(3)"), QStringLiteral("CNPJ"));
    teste::fotografar(*tela, QStringLiteral("Cliente-nova-inclusao"));
}

// Where the company takes customers without a document, a second one
// without it, concluded with the focus in the empty box, is included as the
// first was, never taken for the first one's person.
TEST_F(ClienteTest, SegundoClienteSemCpf)
{
    sistema.ObBOEmpresaUsuaria().ObVO().Ic_AceitarClienteSemCpfOuCnpj = true;
    pastaCompartilhada();
    abrirComTodos();
    for (const char* nome : {"SEM CPF UM", "SEM CPF DOIS"}) {
        SCOPED_TRACE(nome);
        ASSERT_NO_FATAL_FAILURE(novoClienteComODocumentoPorUltimo(nome, ""));
        caixas.esperar(informacao("Registro incluído com sucesso!", "Registro incluído"), vbOK);
        janela->menu("mnuEdicaoConcluir");
        ASSERT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM Pessoa INNER JOIN Cliente ON Cliente.Cd_Cliente = "
                                     "Pessoa.Cd_Pessoa WHERE Pessoa.Nm_Pessoa = '%1'")
                          .arg(QLatin1String(nome)))
                      .paraLong(),
                  1);
    }
}

// Alt and each page's letter shows the page, enables its container alone
// and puts the focus on its first field; the captions of the days are the
// company's as read at load.
TEST_F(ClienteTest, PaginasPelasTeclasDeAcesso)
{
    abrirComTodos();
    janela->menu("mnuEdicaoIncluir");
    const struct {
        Qt::Key letra;
        const char* campo;
    } paginas[] = {{Qt::Key_D, "No_SituacaoCredito"}, {Qt::Key_B, "Cd_UFCob"}, {Qt::Key_Z, "Cd_Pag"},
                   {Qt::Key_F, "Nm_RefPes1"},         {Qt::Key_S, "Rt_Assinatura"}, {Qt::Key_I, "Rt_IVenda"},
                   {Qt::Key_G, "No_TipoPessoa"}};
    sistema.ObBOEmpresaUsuaria().ObVO().Qt_CanCredito = 90;
    for (int i = 0; i < int(std::size(paginas)); ++i) {
        SCOPED_TRACE(paginas[i].campo);
        teclar(paginas[i].letra, Qt::AltModifier);
        const int indice = (i + 1) % 7;
        ASSERT_EQ(guias().currentIndex(), indice);
        EXPECT_EQ(foco(), QLatin1String(paginas[i].campo));
        for (int p = 0; p < 7; ++p)
            EXPECT_EQ(guias().pagina(p).isEnabled(), p == indice) << p;
        teste::fotografar(*tela, QStringLiteral("Cliente-%1").arg(indice));
    }
    EXPECT_EQ(legenda("Lbl(28)"), QStringLiteral("Cobrar após 15 dias"));
    EXPECT_EQ(legenda("Lbl(31)"), QStringLiteral("Bloquear após 30 dias"));
    EXPECT_EQ(legenda("Lbl(32)"), QStringLiteral("Cancelar após 60 dias"));
}

// Including, both states chosen: on each page shown, Enter walks from the
// name through every field of the page in its order, each once, and Esc
// from its last field back through the same fields to the name, where it
// stays (the code and the search button wait while including); the fields
// of the pages not shown are out of the walk.
TEST_F(ClienteTest, EnterEEscPelosCamposDaPaginaMostrada)
{
    abrirComTodos();
    janela->menu("mnuEdicaoIncluir");
    ASSERT_NO_FATAL_FAILURE(escolherCampinas());
    teclar(Qt::Key_B, Qt::AltModifier);
    ASSERT_EQ(foco(), QStringLiteral("Cd_UFCob"));
    teclar(Qt::Key_End);
    const struct {
        Qt::Key acesso;
        QStringList campos;
    } paginas[] = {
        {Qt::Key_G,
         {"No_TipoPessoa", "Cd_CgcCpf", "Cd_IestRg", "Nm_Fantasia", "Nm_Filiacao", "Cd_Telefone", "Dt_FundNasc",
          "Cd_Uf", "Cd_Cidade", "Cd_Logradouro", "No_Imovel", "Ds_Complemento", "Cd_Bairro", "Cd_Ep"}},
        {Qt::Key_D,
         {"No_SituacaoCredito", "Nm_Observacao", "Fl_CupomAssinado", "Fl_ChequeEmissao", "Fl_ChequeEmissaoPreDatado",
          "Fl_ChequeTerceiro", "Vl_Limite"}},
        {Qt::Key_B,
         {"Cd_UFCob", "Cd_CidadeCob", "Cd_LogradouroCob", "No_ImovelCob", "Ds_ComplementoCob", "Cd_BairroCob",
          "Cd_EpCob", "Fl_CarCob1", "Fl_CarCob2", "Fl_CarCob3", "Fl_ProAdmCobranca", "Fl_BloqAutCredito",
          "Fl_CanCredito", "Fl_SempreConsultarCheque"}},
        {Qt::Key_Z,
         {"Cd_Pag", "Cd_GrupoCliente", "Tx_DesPag", "Tx_AcrPag", "Tx_DesNf", "Tx_AcrNf", "No_TipoPagamento",
          "Cd_CarCob", "No_TipoEnvioNF", "Fl_IssRetido", "Ic_DestacarIcmsST", "Ic_ExigirHodometroNaVenda",
          "Fl_DigCampoExtraCF", "Te_LblCampoExtraCF", "No_LayOutArqImpCartoes", "Nm_InfFreAba",
          "Ds_ObservacaoNfFatura", "No_RestricaoDeVenda", "Dt_Inclusao"}},
        {Qt::Key_F,
         {"Nm_RefPes1", "Tl_RefPes1", "Nm_RefPes2", "Tl_RefPes2", "Nm_RefPes3", "Tl_RefPes3", "Nm_RefCom1",
          "Tl_RefCom1", "Nm_RefCom2", "Tl_RefCom2", "Nm_RefCom3", "Tl_RefCom3"}},
        {Qt::Key_S, {"Rt_Assinatura"}},
        {Qt::Key_I, {"Rt_IVenda"}},
    };
    for (const auto& p : paginas) {
        SCOPED_TRACE(p.campos.first().toStdString());
        teclar(p.acesso, Qt::AltModifier);
        QTest::mouseClick(&campo("Nm_Pessoa"), Qt::LeftButton);
        ASSERT_EQ(foco(), QStringLiteral("Nm_Pessoa"));
        EXPECT_EQ(DigitacaoNoFoco::andarAteParar(Qt::Key_Return).join(QLatin1Char(' ')).toStdString(),
                  p.campos.join(QLatin1Char(' ')).toStdString());
        QStringList volta;
        for (qsizetype i = p.campos.size() - 2; i >= 0; --i)
            volta << p.campos[i];
        volta << QStringLiteral("Nm_Pessoa");
        EXPECT_EQ(DigitacaoNoFoco::andarAteParar(Qt::Key_Escape).join(QLatin1Char(' ')).toStdString(),
                  volta.join(QLatin1Char(' ')).toStdString());
    }
    EXPECT_EQ(caixas.mostradas().size(), size_t(0));
}

// In an alteration, the name typed over, Enter to the last field of the
// page and Esc back past the first stop: the screen stays with the new
// name, asking nothing, and "Concluir" stores it.
TEST_F(ClienteTest, EscAlemDaPrimeiraParadaMantemAAlteracao)
{
    pastaCompartilhada();
    gravarCliente(45, "ANA", "529.982.247-25");
    abrirComTodos();
    buscar("mnuEdicaoAlterar", QStringLiteral("45"));
    QTest::mouseClick(&campo("Nm_Pessoa"), Qt::LeftButton);
    ASSERT_EQ(foco(), QStringLiteral("Nm_Pessoa"));
    teclar(Qt::Key_End);
    digitar(QStringLiteral(" x"));
    const QPointer<Cliente> aberta(tela);
    DigitacaoNoFoco::andarAteParar(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("Cd_Ep"));
    DigitacaoNoFoco::escAlemDaPrimeiraParada();
    ASSERT_FALSE(aberta.isNull());
    EXPECT_TRUE(tela->isVisible());
    EXPECT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
    EXPECT_EQ(tela->controle<TextBox>("Nm_Pessoa")->Text(), QStringLiteral("ANA X"));
    EXPECT_EQ(caixas.mostradas().size(), size_t(0));
    caixas.esperar(informacao("Registro alterado com sucesso!", "Registro alterado"), vbOK);
    janela->menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(ler(QStringLiteral("SELECT Nm_Pessoa AS v FROM Pessoa WHERE Cd_Pessoa = 45")).paraString(),
              QStringLiteral("ANA X"));
}

// A payment form stored that the "Forma Pgto" list lacks (an older
// station's 0, or 9) shows as none, and a save that did not touch it keeps
// it as stored; one the list holds shows its entry and stays.
TEST_F(ClienteTest, FormaDePagamentoQueAListaNaoTemFicaComoEstava)
{
    pastaCompartilhada();
    const struct {
        int32_t codigo;
        int guardada;
        const char* mostrada;
    } casos[] = {{45, 0, ""}, {46, 9, ""}, {47, 2, "CARTEIRA"}};
    for (const auto& c : casos) {
        gravarCliente(c.codigo, "ANA", "529.982.247-25");
        executar(QStringLiteral("UPDATE Cliente SET No_TipoPagamento = %1 WHERE Cd_Cliente = %2").arg(c.guardada).arg(c.codigo));
    }
    abrirComTodos();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        buscar("mnuEdicaoAlterar", QString::number(c.codigo));
        const auto* lista = tela->controle<ComboBox>("No_TipoPagamento");
        EXPECT_EQ(lista->currentText().toStdString(), c.mostrada);
        QTest::mouseClick(&campo("Nm_Pessoa"), Qt::LeftButton);
        ASSERT_EQ(foco(), QStringLiteral("Nm_Pessoa"));
        teclar(Qt::Key_End);
        digitar(QStringLiteral(" x"));
        caixas.esperar(informacao("Registro alterado com sucesso!", "Registro alterado"), vbOK);
        janela->menu("mnuEdicaoConcluir");
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(ler(QStringLiteral("SELECT Nm_Pessoa AS v FROM Pessoa WHERE Cd_Pessoa = %1").arg(c.codigo)).paraString(),
                  QStringLiteral("ANA X"));
        EXPECT_EQ(ler(QStringLiteral("SELECT No_TipoPagamento AS v FROM Cliente WHERE Cd_Cliente = %1").arg(c.codigo))
                      .paraLong(),
                  c.guardada);
    }
}

// Every list of the screen is wide enough for its longest entry.
TEST_F(ClienteTest, ListasMostramSuasEntradasInteiras)
{
    abrirComTodos();
    for (const ComboBox* lista : tela->findChildren<ComboBox*>())
        EXPECT_GE(lista->width(), lista->sizeHint().width()) << lista->objectName().toStdString();
}

// The tabs reach 600 twips above the screen's bottom and the instructions
// at least 500 above the tabs', within their page; a screen too small for them leaves both as they were.
TEST_F(ClienteTest, AlturasAoRedimensionar)
{
    abrirComTodos();
    QWidget& guias = *tela->findChild<QWidget*>(QStringLiteral("SSTabForm"));
    QWidget& instrucao = campo("Rt_IVenda");
    tela->resize(tela->width(), Twips::pixels(9000));
    EXPECT_EQ(guias.height(), Twips::pixels(9000) - guias.y() - Twips::pixels(600));
    EXPECT_LE(instrucao.height(), guias.height() - Twips::pixels(500));
    EXPECT_LE(instrucao.mapTo(&guias, QPoint(0, instrucao.height())).y(), guias.height()) << "within its page";
    EXPECT_GT(instrucao.height(), Twips::pixels(4000));
    const int alturaDasGuias = guias.height();
    tela->resize(tela->width(), Twips::pixels(1200));
    EXPECT_EQ(guias.height(), alturaDasGuias);
    EXPECT_TRUE(caixas.mostradas().empty());
    teste::fotografar(*tela, QStringLiteral("Cliente-pequeno"));
}

// The house number "0" is emptied as its box takes the focus; "00" stays,
// and so does the billing number's "0".
TEST_F(ClienteTest, NumeroZeroApagadoAoEntrar)
{
    abrirComTodos();
    janela->menu("mnuEdicaoIncluir");
    const struct {
        const char* campo;
        const char* digitado;
        const char* visto;
        Qt::Key pagina;
    } casos[] = {{"No_Imovel", "0", "", Qt::Key_G},
                 {"No_Imovel", "00", "00", Qt::Key_G},
                 {"No_ImovelCob", "0", "0", Qt::Key_B}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.campo << " " << c.digitado);
        teclar(c.pagina, Qt::AltModifier);
        campo(c.campo).setFocus();
        ASSERT_EQ(foco(), QLatin1String(c.campo));
        digitar(QLatin1String(c.digitado));
        teclar(Qt::Key_Tab, Qt::ShiftModifier);
        teclar(Qt::Key_Tab);
        ASSERT_EQ(foco(), QLatin1String(c.campo));
        EXPECT_EQ(tela->controle<QLineEdit>(c.campo)->text(), QLatin1String(c.visto));
        tela->controle<QLineEdit>(c.campo)->clear();
    }
}

// A customer typed from the first field to the last and concluded: the
// street found by "?" over the chosen city, a district of another city
// shown by its code and refused at the conclusion, then mended; the row
// stored holds what was typed and the billing address the main one.
TEST_F(ClienteTest, ClienteIncluidoPeloTeclado)
{
    const QString raiz = pastaCompartilhada();
    abrirComTodos();
    janela->menu("mnuEdicaoIncluir");
    teclar(Qt::Key_Down);
    ASSERT_EQ(lista("No_TipoPessoa").Text(), QStringLiteral("FÍSICA"));
    teclar(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(foco(), QStringLiteral("Nm_Pessoa"));
    digitar(QStringLiteral("joao da silva"));
    ASSERT_TRUE(tabAte("Cd_CgcCpf"));
    digitar(QStringLiteral("52998224725"));
    teclar(Qt::Key_Tab);
    ASSERT_EQ(foco(), QStringLiteral("Cd_IestRg"));
    digitar(QStringLiteral("mg1234"));
    teclar(Qt::Key_Tab);
    digitar(QStringLiteral("joaozinho"));
    ASSERT_TRUE(tabAte("Cd_Telefone"));
    teclar(Qt::Key_Home);
    digitar(QStringLiteral("11333344445"));
    teclar(Qt::Key_Tab);
    ASSERT_EQ(foco(), QStringLiteral("Dt_FundNasc"));
    teclar(Qt::Key_Home);
    digitar(QStringLiteral("01021980"));
    teclar(Qt::Key_Tab);
    ASSERT_EQ(foco(), QStringLiteral("Cd_Uf"));
    teclar(Qt::Key_End);
    ASSERT_EQ(lista("Cd_Uf").Text(), QStringLiteral("SP"));
    ComboBox& cidades = lista("Cd_Cidade");
    ASSERT_EQ(cidades.ListCount(), 3);
    EXPECT_EQ(cidades.Text(), QStringLiteral("SELECIONE ->"));
    ASSERT_TRUE(tabAte("Cd_Logradouro"));
    caixas.esperar(informacao("Antes de informar o logradouro selecione a cidade.", "Selecione cidade"), vbOK);
    digitar(QStringLiteral("7"));
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    ASSERT_EQ(foco(), QStringLiteral("Cd_Cidade"));
    EXPECT_TRUE(tela->controle<QLineEdit>("Cd_Logradouro")->text().isEmpty());
    teclar(Qt::Key_Down);
    ASSERT_EQ(cidades.Text(), QStringLiteral("CAMPINAS"));
    ASSERT_TRUE(tabAte("Cd_Logradouro"));
    auto legenda = std::make_shared<QString>();
    escolherNaBusca(modais, 2, QStringLiteral("AV NORTE SUL"), legenda);
    digitar(QStringLiteral("?"));
    QCoreApplication::processEvents();
    EXPECT_EQ(*legenda, QStringLiteral("Busca por Logradouro"));
    EXPECT_EQ(tela->controle<QLineEdit>("Cd_Logradouro")->text(), QStringLiteral("8"));
    EXPECT_EQ(tela->controle<QLineEdit>("Nm_Logradouro")->text(), QStringLiteral("AV NORTE SUL"));
    EXPECT_EQ(foco(), QStringLiteral("No_Imovel"));
    digitar(QStringLiteral("100"));
    ASSERT_TRUE(tabAte("Cd_Bairro"));
    digitar(QStringLiteral("5"));
    EXPECT_EQ(tela->controle<QLineEdit>("Nm_Bairro")->text(), QStringLiteral("SAVASSI")) << "another city's";
    teclar(Qt::Key_Tab);
    ASSERT_EQ(foco(), QStringLiteral("Cd_Ep"));
    teclar(Qt::Key_Home);
    digitar(QStringLiteral("13010000"));

    caixas.esperar(erro(QStringLiteral("Erros:\r01) O bairro não está localizado na cidade informada,\r02) O bairro de "
                                       "cobrança não está localizado na cidade informada.")),
                   vbOK);
    janela->menu("mnuEdicaoConcluir");
    ASSERT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(contar(QStringLiteral("Cliente")), 0);

    teclar(Qt::Key_G, Qt::AltModifier);
    ASSERT_TRUE(tabAte("Cd_Bairro"));
    teclar(Qt::Key_Backspace);
    digitar(QStringLiteral("6"));
    EXPECT_EQ(tela->controle<QLineEdit>("Nm_Bairro")->text(), QStringLiteral("CAMBUI"));
    caixas.esperar(informacao("Registro incluído com sucesso!", "Registro incluído"), vbOK);
    janela->menu("mnuEdicaoConcluir");
    ASSERT_EQ(caixas.pendentes(), size_t(0));
    ASSERT_EQ(contar(QStringLiteral("Cliente")), 1);
    const int32_t codigo = ler(QStringLiteral("SELECT Cd_Cliente AS v FROM Cliente")).paraLong();
    const std::pair<const char*, QString> esperados[] = {
        {"Cd_Logradouro", QStringLiteral("8")},
        {"Cd_Bairro", QStringLiteral("6")},    {"No_Imovel", QStringLiteral("100")},
        {"Cd_LogradouroCob", QStringLiteral("8")}, {"Cd_BairroCob", QStringLiteral("6")},
    };
    const auto daPessoa = [&](const char* coluna) {
        return ler(QStringLiteral("SELECT %1 AS v FROM Pessoa WHERE Cd_Pessoa = %2").arg(QLatin1String(coluna)).arg(codigo))
            .paraString();
    };
    for (const auto& [coluna, valor] : esperados)
        EXPECT_EQ(daPessoa(coluna), valor) << coluna;
    EXPECT_EQ(daPessoa("Nm_Pessoa"), QStringLiteral("JOAO DA SILVA"));
    EXPECT_EQ(daPessoa("Cd_CgcCpf"), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(daPessoa("Cd_IEstRg"), QStringLiteral("MG1234"));
    EXPECT_EQ(daPessoa("Nm_Fantasia"), QStringLiteral("JOAOZINHO"));
    EXPECT_TRUE(daPessoa("Cd_Telefone").startsWith(QStringLiteral("(11)3333-4444-5  /("))) << daPessoa("Cd_Telefone").toStdString();
    EXPECT_EQ(daPessoa("No_TipoPessoa"), QStringLiteral("1"));
    EXPECT_EQ(daPessoa("Dt_FundNasc").left(10), QStringLiteral("01/02/1980"));
    EXPECT_EQ(daPessoa("Cd_Ep"), QStringLiteral("13010-000"));
    const auto doCliente = [&](const char* coluna) {
        return ler(QStringLiteral("SELECT %1 AS v FROM Cliente WHERE Cd_Cliente = %2").arg(QLatin1String(coluna)).arg(codigo))
            .paraString();
    };
    for (const auto& [coluna, valor] : {std::pair{"Cd_UF", "2"}, {"Cd_Cidade", "20"}, {"Cd_UFCob", "2"},
                                        {"Cd_CidadeCob", "20"}})
        EXPECT_EQ(doCliente(coluna), QLatin1String(valor)) << coluna;
    for (const char* documento : {"/Assinaturas/", "/IVenda/Cliente/"})
        EXPECT_EQ(textoDoArquivo(raiz + QLatin1String(documento) + QString::number(codigo) + QStringLiteral(".rtf")),
                  QString())
            << documento;
}

// The station manager's guide's steps of a customer who may buy on credit,
// from its "1." to its "7.", what it puts in brackets left out.
QString passosDoClienteACredito()
{
    QFile guia(teste::naPastaDasFontes(u"docs/station-manager.md"));
    if (!guia.open(QIODevice::ReadOnly))
        return {};
    const QString texto = QString::fromUtf8(guia.readAll());
    const qsizetype secao = texto.indexOf(QStringLiteral("### A customer who may buy on credit"));
    const qsizetype inicio = texto.indexOf(QStringLiteral("\n1. "), secao);
    const qsizetype fim = texto.indexOf(QStringLiteral("\n7. "), inicio);
    if (secao < 0 || inicio < 0 || fim < 0)
        return {};
    QString passos = texto.mid(inicio, fim - inicio).simplified();
    static const QRegularExpression entreParenteses(QStringLiteral(" ?\\([^()]*\\)"));
    return passos.remove(entreParenteses);
}

// The registration of a customer who may buy on credit by the keys the
// station manager's guide gives, read from its text: the page's Alt keys,
// the Enters from field to field, End and Down on a list, each field the
// guide names where it says the focus is; "Incluir" and "Concluir" by the
// menu. The customer is stored released for signed coupons on his term and
// wallet, as the till's credit sale asks.
TEST_F(ClienteTest, ClienteACreditoPelasTeclasDoGuia)
{
    executar(QStringLiteral("INSERT INTO Logradouro (Cd_Logradouro, Cd_Cidade, Cd_TipoLogradouro, Nm_Logradouro, "
                            "Cd_TituloEPatente) VALUES (9, 21, 0, 'RUA DO PORTO', 0)"));
    executar(QStringLiteral("INSERT INTO Bairro (Cd_Bairro, Cd_Cidade, Nm_Bairro) VALUES (9, 21, 'GONZAGA')"));
    executar(QStringLiteral("INSERT INTO ConPag (Cd_PessoaUsuaria, Cd_ConPag, No_TipoFaturamento, Qt_DiasPrazo) "
                            "VALUES (1, 4, 3, 30)"));
    const QString passos = passosDoClienteACredito();
    ASSERT_FALSE(passos.isEmpty()) << "the guide's steps of a customer on credit";
    // Each field the guide names, and what this station's customer types there.
    const QMap<QString, std::pair<QString, QString>> campos = {
        {QStringLiteral("Tipo"), {QStringLiteral("No_TipoPessoa"), {}}},
        {QStringLiteral("Nome"), {QStringLiteral("Nm_Pessoa"), QStringLiteral("transportes santos")}},
        {QStringLiteral("CPF"), {QStringLiteral("Cd_CgcCpf"), QStringLiteral("52998224725")}},
        {QStringLiteral("UF"), {QStringLiteral("Cd_Uf"), {}}},
        {QStringLiteral("Cidade"), {QStringLiteral("Cd_Cidade"), {}}},
        {QStringLiteral("Logradouro"), {QStringLiteral("Cd_Logradouro"), QStringLiteral("9")}},
        {QStringLiteral("Número"), {QStringLiteral("No_Imovel"), QStringLiteral("100")}},
        {QStringLiteral("Bairro"), {QStringLiteral("Cd_Bairro"), QStringLiteral("9")}},
        {QStringLiteral("Cep"), {QStringLiteral("Cd_Ep"), QStringLiteral("11010000")}},
        {QStringLiteral("Situação"), {QStringLiteral("No_SituacaoCredito"), {}}},
        {QStringLiteral("Permitido CF Assinado"), {QStringLiteral("Fl_CupomAssinado"), {}}},
        {QStringLiteral("Limite Crédito"), {QStringLiteral("Vl_Limite"), QStringLiteral("500")}},
        {QStringLiteral("Codigo pagamento"), {QStringLiteral("Cd_Pag"), QStringLiteral("4")}},
        {QStringLiteral("Carteira"), {QStringLiteral("Cd_CarCob"), {}}},
        {QStringLiteral("Permissão de venda"), {QStringLiteral("No_RestricaoDeVenda"), {}}},
    };
    const QMap<QString, int> vezes = {{QString(), 1},
                                      {QStringLiteral("twice"), 2},
                                      {QStringLiteral("three times"), 3},
                                      {QStringLiteral("four times"), 4},
                                      {QStringLiteral("five times"), 5},
                                      {QStringLiteral("six times"), 6},
                                      {QStringLiteral("seven times"), 7},
                                      {QStringLiteral("eight times"), 8},
                                      {QStringLiteral("nine times"), 9},
                                      {QStringLiteral("ten times"), 10}};
    // The guide's keys in its order: Shift+Tab or Enters on to a field, a
    // page's Alt key and its name, the field the focus is on, End or Down.
    static const QRegularExpression teclas(
        QStringLiteral("Shift\\+Tab to \"(?<recuo>[^\"]+)\""
                       "|Enter(?: (?<vezes>twice|\\w+ times))?(?:, past [^,]+,)? to \"(?<avanco>[^\"]+)\""
                       "|Alt\\+(?<pagina>[A-Z]), \"[^\"]+\""
                       "|(?:on \"(?<naquele>[^\"]+)\"|\"(?<neste>[^\"]+)\" takes)"
                       "|\\b(?<lista>End|Down)\\b"));
    pastaCompartilhada();
    abrirComTodos();
    janela->menu("mnuEdicaoIncluir");
    // The focus where the guide says it is, and what is typed there.
    const auto em = [&](const QString& rotulo) {
        ASSERT_TRUE(campos.contains(rotulo)) << "a field of the guide: " << rotulo.toStdString();
        const auto& [campo, texto] = campos.value(rotulo);
        ASSERT_EQ(foco(), campo) << rotulo.toStdString();
        if (!texto.isEmpty())
            digitar(texto);
    };
    int paradas = 0;
    for (auto m = teclas.globalMatch(passos); m.hasNext();) {
        const QRegularExpressionMatch t = m.next();
        SCOPED_TRACE(t.captured().toStdString());
        if (t.hasCaptured(u"recuo")) {
            teclar(Qt::Key_Tab, Qt::ShiftModifier);
            ASSERT_NO_FATAL_FAILURE(em(t.captured(u"recuo")));
        } else if (t.hasCaptured(u"avanco")) {
            ASSERT_TRUE(vezes.contains(t.captured(u"vezes")));
            for (int i = 0; i < vezes.value(t.captured(u"vezes")); ++i)
                teclar(Qt::Key_Return);
            ASSERT_NO_FATAL_FAILURE(em(t.captured(u"avanco")));
        } else if (t.hasCaptured(u"pagina")) {
            teclar(static_cast<Qt::Key>(Qt::Key_A + (t.captured(u"pagina").at(0).unicode() - u'A')), Qt::AltModifier);
        } else if (t.hasCaptured(u"lista")) {
            teclar(t.captured(u"lista") == QLatin1String("End") ? Qt::Key_End : Qt::Key_Down);
        } else {
            ASSERT_NO_FATAL_FAILURE(em(t.hasCaptured(u"naquele") ? t.captured(u"naquele") : t.captured(u"neste")));
        }
        ++paradas;
    }
    EXPECT_GT(paradas, 0) << passos.toStdString();

    caixas.esperar(informacao("Registro incluído com sucesso!", "Registro incluído"), vbOK);
    janela->menu("mnuEdicaoConcluir");
    ASSERT_EQ(caixas.pendentes(), size_t(0));
    const std::pair<const char*, const char*> gravados[] = {
        {"No_SituacaoCredito", "2"}, {"Fl_CupomAssinado", "1"}, {"Cd_Pag", "4"},      {"Cd_CarCob", "1"},
        {"No_RestricaoDeVenda", "1"}, {"Cd_UF", "2"},           {"Cd_Cidade", "21"}, {"Vl_Limite", "500"},
    };
    for (const auto& [coluna, valor] : gravados)
        EXPECT_EQ(ler(QStringLiteral("SELECT %1 AS v FROM Cliente").arg(QLatin1String(coluna))).paraString().toStdString(),
                  valor)
            << coluna;
    EXPECT_EQ(ler(QStringLiteral("SELECT Nm_Pessoa AS v FROM Pessoa P INNER JOIN Cliente C ON C.Cd_Cliente = "
                                 "P.Cd_Pessoa"))
                  .paraString()
                  .toStdString(),
              "TRANSPORTES SANTOS");
    BOCliente cliente;
    cliente.setObBOSistema(&sistema);
    cliente.ObVO().Cd_PessoaUsuaria = 1;
    cliente.ObVO().setCd_Cliente(ler(QStringLiteral("SELECT Cd_Cliente AS v FROM Cliente")).paraLong());
    cliente.Consultar(false, false);
    EXPECT_NO_THROW(EXPECT_TRUE(cliente.VendaACreditoLiberada()));
}

// With the state chosen and no city yet, a key typed into a district or
// street box is refused with the side's own message and takes the focus to
// that city; the billing side asks for its own city whatever the main one.
TEST_F(ClienteTest, EnderecoAntesDaCidade)
{
    const struct {
        const char* pagina;
        const char* uf;
        const char* campo;
        const char* mensagem;
        const char* titulo;
        const char* cidade;
    } casos[] = {
        {"G", "Cd_Uf", "Cd_Bairro", "Antes de informar o bairro selecione a cidade.", "Selecione cidade",
         "Cd_Cidade"},
        {"B", "Cd_UFCob", "Cd_BairroCob", "Antes de informar o bairro selecione a cidade de cobrança.",
         "Selecione cidade de cobrança", "Cd_CidadeCob"},
        {"B", "Cd_UFCob", "Cd_LogradouroCob", "Antes de informar o logradouro selecione a Cidade Cobrança.",
         "Selecione Cidade Cobrança", "Cd_CidadeCob"},
    };
    abrirComTodos();
    janela->menu("mnuEdicaoIncluir");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        teclar(Qt::Key(c.pagina[0]), Qt::AltModifier);
        ASSERT_TRUE(tabAte(c.uf));
        teclar(Qt::Key_End);
        ASSERT_EQ(lista(c.uf).Text(), QStringLiteral("SP"));
        EXPECT_EQ(lista(c.cidade).Text(), QStringLiteral("SELECIONE ->"));
        ASSERT_TRUE(tabAte(c.campo));
        caixas.esperar(informacao(c.mensagem, c.titulo), vbOK);
        digitar(QStringLiteral("6"));
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(foco(), QLatin1String(c.cidade));
        EXPECT_TRUE(tela->controle<QLineEdit>(c.campo)->text().isEmpty());
        if (qstrcmp(c.campo, "Cd_Bairro") == 0) {
            teclar(Qt::Key_Down);
            ASSERT_EQ(lista("Cd_Cidade").Text(), QStringLiteral("CAMPINAS"));
        }
    }
}

// The billing side's searches over its own city: a pick fills code and
// name; a district typed by code shows its name.
TEST_F(ClienteTest, BuscasDoEnderecoDeCobranca)
{
    abrirComTodos();
    janela->menu("mnuEdicaoIncluir");
    teclar(Qt::Key_B, Qt::AltModifier);
    ASSERT_TRUE(tabAte("Cd_UFCob"));
    teclar(Qt::Key_End);
    ASSERT_EQ(lista("Cd_UFCob").Text(), QStringLiteral("SP"));
    ASSERT_TRUE(tabAte("Cd_CidadeCob"));
    teclar(Qt::Key_Down);
    ASSERT_EQ(lista("Cd_CidadeCob").Text(), QStringLiteral("CAMPINAS"));
    const struct {
        const char* campo;
        const char* nome;
        const char* escolhido;
        const char* codigo;
        const char* legenda;
    } buscas[] = {
        {"Cd_LogradouroCob", "Nm_LogradouroCob", "AV NORTE SUL", "8", "Busca por Logradouro"},
        {"Cd_BairroCob", "Nm_BairroCob", "CAMBUI", "6", "Busca por Bairro"},
    };
    for (const auto& b : buscas) {
        SCOPED_TRACE(b.campo);
        ASSERT_TRUE(tabAte(b.campo));
        auto legenda = std::make_shared<QString>();
        escolherNaBusca(modais, 2, QLatin1String(b.escolhido), legenda);
        digitar(QStringLiteral("?"));
        QCoreApplication::processEvents();
        EXPECT_EQ(*legenda, QLatin1String(b.legenda));
        EXPECT_EQ(tela->controle<QLineEdit>(b.campo)->text(), QLatin1String(b.codigo));
        EXPECT_EQ(tela->controle<QLineEdit>(b.nome)->text(), QLatin1String(b.escolhido));
    }
    ASSERT_TRUE(tabAte("Cd_BairroCob"));
    teclar(Qt::Key_End);
    teclar(Qt::Key_Home, Qt::ShiftModifier);
    digitar(QStringLiteral("5"));
    EXPECT_EQ(tela->controle<QLineEdit>("Nm_BairroCob")->text(), QStringLiteral("SAVASSI"));
}

// The four rates show with two decimals when a customer is read and when a
// typed rate is left.
TEST_F(ClienteTest, TaxasComDuasCasas)
{
    gravarCliente(45, "ANA", "529.982.247-25");
    executar(QStringLiteral("UPDATE Cliente SET Tx_DesPag = 2.5, Tx_AcrPag = 10, Tx_DesNf = 0.126, Tx_AcrNf = 0"));
    abrirComTodos();
    buscar("mnuEdicaoAlterar", QStringLiteral("45"));
    const auto texto = [&](const char* taxa) { return tela->controle<QLineEdit>(taxa)->text(); };
    for (const auto& [taxa, mostrado] : {std::pair{"Tx_DesPag", "2,50"}, std::pair{"Tx_AcrPag", "10,00"},
                                         std::pair{"Tx_DesNf", "0,13"}, std::pair{"Tx_AcrNf", "0,00"}})
        EXPECT_EQ(texto(taxa), QLatin1String(mostrado)) << taxa;
    teclar(Qt::Key_Z, Qt::AltModifier);
    for (const auto& [digitado, mostrado] : {std::pair{"1,5", "1,50"}, std::pair{"3", "3,00"}, std::pair{"", ""}}) {
        SCOPED_TRACE(digitado);
        ASSERT_TRUE(tabAte("Tx_AcrNf"));
        teclar(Qt::Key_End);
        teclar(Qt::Key_Home, Qt::ShiftModifier);
        teclar(Qt::Key_Delete);
        digitar(QLatin1String(digitado));
        EXPECT_EQ(texto("Tx_AcrNf"), QLatin1String(digitado));
        teclar(Qt::Key_Tab);
        EXPECT_EQ(texto("Tx_AcrNf"), QLatin1String(mostrado));
    }
    teste::fotografar(*tela, QStringLiteral("ClienteTaxas"));
}

// A credit limit, a house number, a payment code or a rate too large for
// its column, typed: one box at Concluir names the field by its caption
// (a rate's own, not the "%" after the rate before it), nothing is stored
// and the inclusion goes on.
TEST_F(ClienteTest, ValorQueNaoCabeNomeiaOCampo)
{
    const struct {
        Qt::Key pagina;
        const char* campo;
        const char* legenda;
    } casos[] = {{Qt::Key_D, "Vl_Limite", "Limite Crédito"},  {Qt::Key_G, "No_Imovel", "Número"},
                 {Qt::Key_Z, "Cd_Pag", "Codigo pagamento"},     {Qt::Key_Z, "Tx_DesPag", "Desconto Fatura"},
                 {Qt::Key_Z, "Tx_AcrPag", "Acréscimo Fatura"},  {Qt::Key_Z, "Tx_DesNf", "Desconto NF"},
                 {Qt::Key_Z, "Tx_AcrNf", "Acréscimo NF"}};
    abrirComTodos();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        janela->menu("mnuEdicaoIncluir");
        teclar(c.pagina, Qt::AltModifier);
        ASSERT_TRUE(tabAte(c.campo));
        digitar(QStringLiteral("1234567890123456"));
        const size_t antes = caixas.mostradas().size();
        caixas.esperar(erro(QStringLiteral("O valor de %1 é grande demais.").arg(QString::fromUtf8(c.legenda))), vbOK);
        janela->menu("mnuEdicaoConcluir");
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(caixas.mostradas().size(), antes + 1);
        EXPECT_EQ(contar(QStringLiteral("Cliente")), 0);
        EXPECT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), 1);
        teste::fotografar(*tela, QStringLiteral("ClienteRecusa_") + QLatin1String(c.campo));
        janela->menu("mnuEdicaoCancelar");
    }
}

// A birth date that does not exist, typed: "Concluir" refuses it naming
// the field by the caption the person's type gives it, nothing is stored and the screen keeps what was typed; the
// date selected whole by Ctrl+A and typed again, the retry stores it.
TEST_F(ClienteTest, DataQueNaoExisteRecusadaNaConclusao)
{
    const struct {
        const char* nome;
        const char* cpf;
        const char* digitado;
        const char* naTela;
    } casos[] = {{"ANA", "52998224725", "31022026", "31/02/2026"}, {"BETO", "11144477735", "99999999", "99/99/9999"}};
    pastaCompartilhada();
    abrirComTodos();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.naTela);
        const QString daPessoa = QStringLiteral("Nm_Pessoa = '%1'").arg(QLatin1String(c.nome));
        janela->menu("mnuEdicaoIncluir");
        teclar(Qt::Key_Down);
        teclar(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(foco(), QStringLiteral("Nm_Pessoa"));
        digitar(QLatin1String(c.nome));
        ASSERT_TRUE(tabAte("Cd_CgcCpf"));
        teclar(Qt::Key_Home);
        digitar(QLatin1String(c.cpf));
        ASSERT_TRUE(tabAte("Dt_FundNasc"));
        teclar(Qt::Key_Home);
        digitar(QLatin1String(c.digitado));
        enderecoEmCampinas();
        caixas.esperar(erro(QStringLiteral("O valor de Data Nascimento não é uma data válida.")), vbOK);
        janela->menu("mnuEdicaoConcluir");
        ASSERT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(contar(QStringLiteral("Pessoa"), daPessoa), 0);
        EXPECT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), 1);
        EXPECT_EQ(tela->controle<MaskEdBox>("Dt_FundNasc")->Text(), QLatin1String(c.naTela));
        EXPECT_EQ(tela->controle<QLineEdit>("Nm_Pessoa")->text(), QLatin1String(c.nome));
        EXPECT_EQ(tela->controle<QLineEdit>("Cd_Bairro")->text(), QStringLiteral("6"));
        teste::fotografar(*tela, QStringLiteral("ClienteDataRecusada"));

        teclar(Qt::Key_G, Qt::AltModifier);
        ASSERT_TRUE(tabAte("Dt_FundNasc"));
        teclar(Qt::Key_A, Qt::ControlModifier);
        digitar(QStringLiteral("28022026"));
        ASSERT_EQ(tela->controle<MaskEdBox>("Dt_FundNasc")->Text(), QStringLiteral("28/02/2026"));
        caixas.esperar(informacao("Registro incluído com sucesso!", "Registro incluído"), vbOK);
        janela->menu("mnuEdicaoConcluir");
        ASSERT_EQ(caixas.pendentes(), size_t(0));
        ASSERT_EQ(contar(QStringLiteral("Pessoa"), daPessoa), 1);
        EXPECT_EQ(ler(QStringLiteral("SELECT Dt_FundNasc AS v FROM Pessoa WHERE ") + daPessoa).paraString().left(10),
                  QStringLiteral("28/02/2026"));
    }
}

// "Cliente desde" shows the person's registration day as dd/mm/yyyy, the
// time of day aside, and each fetch shows its own customer's; a person
// registered without the day shows none.
TEST_F(ClienteTest, ClienteDesde)
{
    const std::pair<int32_t, QString> casos[] = {
        {45, DialetoSql::dateTime(Data::civil(QDate(2023, 12, 31), QTime(23, 59, 59)))},
        {46, DialetoSql::dateTime(Data::civil(QDate(2024, 2, 29)))},
        {47, QStringLiteral("NULL")}};
    for (const auto& [codigo, inclusao] : casos) {
        gravarCliente(codigo, "ANA", "529.982.247-25");
        executar(QStringLiteral("UPDATE Pessoa SET Dt_Inclusao = %1 WHERE Cd_Pessoa = %2").arg(inclusao).arg(codigo));
    }
    abrirComTodos();
    for (const auto& [codigo, mostrado] : {std::pair{"45", "31/12/2023"}, std::pair{"46", "29/02/2024"},
                                           std::pair{"47", ""}, std::pair{"45", "31/12/2023"}}) {
        SCOPED_TRACE(codigo);
        buscar("mnuEdicaoConsultar", QLatin1String(codigo));
        EXPECT_EQ(tela->controle<QLineEdit>("Dt_Inclusao")->text(), QLatin1String(mostrado));
        janela->menu("mnuEdicaoCancelar");
    }
}

// The documents of the code typed, written at the conclusion and read at
// the fetch: "0045" names 45.rtf; a missing instructions folder fails that
// file alone; a customer without files empties both boxes.
TEST_F(ClienteTest, DocumentosDoCliente)
{
    const QString raiz = pastaCompartilhada();
    gravarCliente(45, "ANA", "529.982.247-25");
    gravarCliente(46, "BETO", "111.444.777-35");
    abrirComTodos();
    buscar("mnuEdicaoAlterar", QStringLiteral("0045"));
    ASSERT_EQ(tela->controle<QLineEdit>("Nm_Pessoa")->text(), QStringLiteral("ANA"));
    EXPECT_EQ(tela->controle<QLineEdit>("Dt_Inclusao")->text(), QStringLiteral("06/05/2024"));
    teclar(Qt::Key_S, Qt::AltModifier);
    ASSERT_EQ(foco(), QStringLiteral("Rt_Assinatura"));
    digitar(QStringLiteral("Ana Souza"));
    teclar(Qt::Key_I, Qt::AltModifier);
    ASSERT_EQ(foco(), QStringLiteral("Rt_IVenda"));
    // Accents, bold and colour as a pasted note brings them.
    QTextCursor cursor(tela->controle<RichTextBox>("Rt_IVenda")->document());
    QTextCharFormat negrito;
    negrito.setFontWeight(QFont::Bold);
    negrito.setForeground(QColor(255, 0, 0));
    cursor.insertText(QStringLiteral("Só diesel"), negrito);
    cursor.insertText(QStringLiteral(", não gasolina"), QTextCharFormat());
    caixas.esperar(informacao("Registro alterado com sucesso!", "Registro alterado"), vbOK);
    janela->menu("mnuEdicaoConcluir");
    ASSERT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(textoDoArquivo(raiz + QStringLiteral("/Assinaturas/45.rtf")), QStringLiteral("Ana Souza"));
    EXPECT_EQ(textoDoArquivo(raiz + QStringLiteral("/IVenda/Cliente/45.rtf")), QStringLiteral("Só diesel, não gasolina"));
    QFile gravado(raiz + QStringLiteral("/IVenda/Cliente/45.rtf"));
    ASSERT_TRUE(gravado.open(QIODevice::ReadOnly));
    EXPECT_TRUE(gravado.readAll().endsWith("}\r\n\r\n"));

    buscar("mnuEdicaoConsultar", QStringLiteral("45"));
    EXPECT_EQ(textoDaCaixa("Rt_Assinatura"), QStringLiteral("Ana Souza"));
    EXPECT_EQ(textoDaCaixa("Rt_IVenda"), QStringLiteral("Só diesel, não gasolina"));
    QTextCursor lido(tela->controle<RichTextBox>("Rt_IVenda")->document());
    lido.setPosition(2);
    EXPECT_EQ(lido.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(lido.charFormat().foreground().color(), QColor(255, 0, 0));
    lido.setPosition(14);
    EXPECT_NE(lido.charFormat().fontWeight(), QFont::Bold);
    janela->menu("mnuEdicaoCancelar");
    buscar("mnuEdicaoConsultar", QStringLiteral("46"));
    EXPECT_EQ(tela->controle<QLineEdit>("Nm_Pessoa")->text(), QStringLiteral("BETO"));
    EXPECT_TRUE(textoDaCaixa("Rt_Assinatura").isEmpty());
    EXPECT_TRUE(textoDaCaixa("Rt_IVenda").isEmpty());
    janela->menu("mnuEdicaoCancelar");

    // A blank signature box still writes its empty document.
    QDir(raiz + QStringLiteral("/IVenda/Cliente")).removeRecursively();
    buscar("mnuEdicaoAlterar", QStringLiteral("46"));
    caixas.esperar(erro(QStringLiteral("Não foi possível gravar o arquivo ") + raiz
                        + QStringLiteral("/IVenda/Cliente/46.rtf")),
                   vbOK);
    caixas.esperar(informacao("Registro alterado com sucesso!", "Registro alterado"), vbOK);
    janela->menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(textoDoArquivo(raiz + QStringLiteral("/Assinaturas/46.rtf")), QString());
    EXPECT_TRUE(QFile::exists(raiz + QStringLiteral("/Assinaturas/46.rtf")));
    EXPECT_TRUE(logDoDia().contains(QStringLiteral("Cliente.GravarIVenda"))) << logDoDia().toStdString();
    EXPECT_FALSE(logDoDia().contains(QStringLiteral("Cliente.GravarAssinatura")));

    // A missing folder reads as no file, silently.
    QDir(raiz).removeRecursively();
    buscar("mnuEdicaoConsultar", QStringLiteral("45"));
    EXPECT_EQ(tela->controle<QLineEdit>("Nm_Pessoa")->text(), QStringLiteral("ANA"));
    EXPECT_TRUE(textoDaCaixa("Rt_Assinatura").isEmpty());
    EXPECT_TRUE(textoDaCaixa("Rt_IVenda").isEmpty());
}

// A document file the shared folder cannot take is a message of its own
// naming it, after the customer is stored: he stays stored, included or
// altered, and the success is told for him.
TEST_F(ClienteTest, DocumentoQueNaoSeGravaNaoDesfazOCliente)
{
    const QString raiz = pastaCompartilhada();
    gravarCliente(45, "ANA", "529.982.247-25");
    const struct {
        const char* nome;
        const char* cpf;  // null: customer 45 altered
        const char* removida;
        std::vector<const char*> falhas;
    } casos[] = {
        {"ANA MARIA", nullptr, "/IVenda/Cliente", {"/IVenda/Cliente/"}},
        {"BETO", "11144477735", "/IVenda/Cliente", {"/IVenda/Cliente/"}},
        {"ANA PAULA", nullptr, "", {"/Assinaturas/", "/IVenda/Cliente/"}},
        {"CARLOS", "12345678909", "", {"/Assinaturas/", "/IVenda/Cliente/"}},
    };
    abrirComTodos();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        pastaCompartilhada();
        QDir(raiz + QLatin1String(c.removida)).removeRecursively();
        if (c.cpf) {
            novoClienteComODocumentoPorUltimo(c.nome, c.cpf);
            teclar(Qt::Key_Tab);
        } else {
            buscar("mnuEdicaoAlterar", QStringLiteral("45"));
            QTest::mouseClick(&campo("Nm_Pessoa"), Qt::LeftButton);
            teclar(Qt::Key_Home);
            teclar(Qt::Key_End, Qt::ShiftModifier);
            digitar(QLatin1String(c.nome));
        }
        teste::CaixaQueAnota vistas;
        janela->menu("mnuEdicaoConcluir");
        const int32_t codigo =
            ler(QStringLiteral("SELECT Cd_Pessoa AS v FROM Pessoa WHERE Nm_Pessoa = '%1'").arg(QLatin1String(c.nome)))
                .paraLong();
        EXPECT_NE(codigo, 0) << "the customer stored";
        if (codigo == 0)
            continue;
        EXPECT_EQ(contar(QStringLiteral("Cliente"), QStringLiteral("Cd_Cliente = %1").arg(codigo)), 1);
        QStringList textos, titulos;
        for (const char* pasta : c.falhas) {
            textos << QStringLiteral("Não foi possível gravar o arquivo ") + raiz + QLatin1String(pasta)
                          + QString::number(codigo) + QStringLiteral(".rtf");
            titulos << QLatin1String(Titulo);
        }
        textos << (c.cpf ? QStringLiteral("Registro incluído com sucesso!") : QStringLiteral("Registro alterado com sucesso!"));
        titulos << (c.cpf ? QStringLiteral("Registro incluído") : QStringLiteral("Registro alterado"));
        EXPECT_EQ(vistas.textos, textos);
        EXPECT_EQ(vistas.titulos, titulos);
        EXPECT_EQ(QFile::exists(raiz + QStringLiteral("/Assinaturas/") + QString::number(codigo) + QStringLiteral(".rtf")),
                  c.falhas.size() == 1);
        EXPECT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), 0);
    }
    EXPECT_EQ(ler(QStringLiteral("SELECT Nm_Pessoa AS v FROM Pessoa WHERE Cd_Pessoa = 45")).paraString(),
              QStringLiteral("ANA PAULA"));
}

// A document of a customer of the company still in its box when the
// inclusion is concluded, however the conclusion is asked for: the box's
// check runs once, its message shown once, the customer loaded to go on
// as an alteration, nothing stored.
TEST_F(ClienteTest, DocumentoDeClienteChecadoNaConclusao)
{
    pastaCompartilhada();
    gravarCliente(45, "ANA", "529.982.247-25");
    const Caixa encontrado{QStringLiteral("Encontrado registro do CPF no cadastro de cliente, inclusão não permitida, "
                                          "a operação poderá ser continuada como alteração."),
                           QStringLiteral("CPF Cadastrado"), vbOKOnly, vbExclamation};
    const std::pair<const char*, std::function<void()>> maneiras[] = {
        {"barra",
         [&] {
             QToolBar& barra = janela->edicao().ToolbarPrincipal();
             QTest::mouseClick(barra.widgetForAction(janela->edicao().botao(QStringLiteral("Concluir"))), Qt::LeftButton);
         }},
        {"menu", [&] { janela->menu("mnuEdicaoConcluir"); }},
        {"F2", [&] { janela->opcao(Qt::Key_6); }},
        {"asterisco", [&] { janela->opcao(Qt::Key_6, [] { digitar(QStringLiteral("*")); }); }},
    };
    abrirComTodos();
    for (const auto& [maneira, concluir] : maneiras) {
        SCOPED_TRACE(maneira);
        novoClienteComODocumentoPorUltimo("OUTRA ANA", "52998224725");
        caixas.esperar(encontrado, vbOK);
        concluir();
        QApplication::setActiveWindow(tela->window());
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(contar(QStringLiteral("Pessoa"), QStringLiteral("Cd_CgcCpf = '529.982.247-25'")), 1);
        EXPECT_EQ(contar(QStringLiteral("Pessoa"), QStringLiteral("Nm_Pessoa = 'OUTRA ANA'")), 0);
        EXPECT_EQ(contar(QStringLiteral("Cliente")), 1);
        EXPECT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), 2);
        EXPECT_EQ(tela->controle<QLineEdit>("Nm_Pessoa")->text(), QStringLiteral("ANA"));
        EXPECT_EQ(foco(), QStringLiteral("Cd_IestRg"));
        janela->menu("mnuEdicaoCancelar");
    }
}

// A document that was nobody's when its box was left, and is a customer's
// of the company by the conclusion (stored from another computer): the
// check inside the conclusion's transaction refuses, nothing stored, and
// the screen then asks, once the transaction is closed, going on as that
// customer's alteration.
TEST_F(ClienteTest, DocumentoDeClienteGravadoDepoisDeChecadoRecusado)
{
    pastaCompartilhada();
    abrirComTodos();
    novoClienteComODocumentoPorUltimo("OUTRA ANA", "52998224725");
    teclar(Qt::Key_Tab);
    ASSERT_EQ(foco(), QStringLiteral("Cd_IestRg"));
    gravarCliente(45, "ANA", "529.982.247-25");
    caixas.esperar({QStringLiteral("Encontrado registro do CPF no cadastro de cliente, inclusão não permitida, "
                                   "a operação poderá ser continuada como alteração."),
                    QStringLiteral("CPF Cadastrado"), vbOKOnly, vbExclamation},
                   vbOK);
    teste::EscritaDuranteACaixa outra(banco, QStringLiteral("529.982.247-25"),
                                      QStringLiteral("INSERT INTO GrupoCliente (Cd_GrupoCliente, Nm_GrupoCliente) "
                                                     "VALUES (9, 'DE FORA')"));
    janela->menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(outra.falha.toStdString(), "");
    EXPECT_LT(outra.milissegundos, 1000) << "another writer waited on the box";
    EXPECT_EQ(contar(QStringLiteral("GrupoCliente"), QStringLiteral("Cd_GrupoCliente = 9")), 1);
    EXPECT_EQ(contar(QStringLiteral("Pessoa"), QStringLiteral("Cd_CgcCpf = '529.982.247-25'")), 1);
    EXPECT_EQ(contar(QStringLiteral("Pessoa"), QStringLiteral("Nm_Pessoa = 'OUTRA ANA'")), 0);
    EXPECT_EQ(contar(QStringLiteral("Cliente")), 1);
    EXPECT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), 2);
    EXPECT_EQ(tela->controle<QLineEdit>("Cd_Cliente")->text(), QStringLiteral("45"));
    EXPECT_EQ(tela->controle<QLineEdit>("Nm_Pessoa")->text(), QStringLiteral("ANA"));
    EXPECT_EQ(foco(), QStringLiteral("Cd_IestRg"));
}

// "Concluir" with the focus still in the document's box: its question is
// asked before the conclusion's transaction begins, so another computer
// (the till on the station's file, an office holding the same document)
// writes at once while the box is up, and nothing of the inclusion is
// stored; the screen goes on as the customer's alteration.
TEST_F(ClienteTest, PerguntaDoDocumentoNaConclusaoForaDaTransacao)
{
    pastaCompartilhada();
    gravarCliente(45, "ANA", "529.982.247-25");
    abrirComTodos();
    novoClienteComODocumentoPorUltimo("OUTRA ANA", "52998224725");
    ASSERT_EQ(foco(), QStringLiteral("Cd_CgcCpf"));
    caixas.esperar({QStringLiteral("Encontrado registro do CPF no cadastro de cliente, inclusão não permitida, "
                                   "a operação poderá ser continuada como alteração."),
                    QStringLiteral("CPF Cadastrado"), vbOKOnly, vbExclamation},
                   vbOK);
    teste::EscritaDuranteACaixa outra(banco, QStringLiteral("529.982.247-25"),
                                      QStringLiteral("INSERT INTO GrupoCliente (Cd_GrupoCliente, Nm_GrupoCliente) "
                                                     "VALUES (9, 'DE FORA')"));
    janela->menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    ASSERT_TRUE(outra.escreveu());
    EXPECT_EQ(outra.falha.toStdString(), "");
    EXPECT_LT(outra.milissegundos, 1000) << "another writer waited on the box";
    EXPECT_EQ(contar(QStringLiteral("GrupoCliente"), QStringLiteral("Cd_GrupoCliente = 9")), 1);
    EXPECT_EQ(contar(QStringLiteral("Pessoa"), QStringLiteral("Nm_Pessoa = 'OUTRA ANA'")), 0);
    EXPECT_EQ(contar(QStringLiteral("Cliente")), 1);
    EXPECT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), 2);
    EXPECT_EQ(tela->controle<QLineEdit>("Nm_Pessoa")->text(), QStringLiteral("ANA"));
}

// Another computer writing, holding the station's file (SQLite) or the
// document (an office concluding a person of it, PostgreSQL) while this
// screen concludes with the focus in the document's box: the box's check
// reads before any transaction, so its question comes at once instead of
// after the other's wait, and nothing is stored.
TEST_F(ClienteTest, PerguntaDoDocumentoComOutroComputadorGravando)
{
    pastaCompartilhada();
    gravarCliente(45, "ANA", "529.982.247-25");
    abrirComTodos();
    novoClienteComODocumentoPorUltimo("OUTRA ANA", "52998224725");
    ASSERT_EQ(foco(), QStringLiteral("Cd_CgcCpf"));
    db::Connection outra;
    outra.setConnectionString(banco.stringConexao());
    outra.Open();
    outra.BeginTrans();
    const QString travar = DialetoSql::doBanco(banco.cdBD())->travarDocumento(QStringLiteral("52998224725"));
    if (!travar.isEmpty())
        outra.Execute(travar);
    outra.Execute(QStringLiteral("INSERT INTO GrupoCliente (Cd_GrupoCliente, Nm_GrupoCliente) VALUES (9, 'DE FORA')"));
    caixas.esperar({QStringLiteral("Encontrado registro do CPF no cadastro de cliente, inclusão não permitida, "
                                   "a operação poderá ser continuada como alteração."),
                    QStringLiteral("CPF Cadastrado"), vbOKOnly, vbExclamation},
                   vbOK);
    janela->menu("mnuEdicaoConcluir");
    outra.CommitTrans();
    outra.Close();
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(contar(QStringLiteral("Pessoa"), QStringLiteral("Nm_Pessoa = 'OUTRA ANA'")), 0);
    EXPECT_EQ(contar(QStringLiteral("GrupoCliente"), QStringLiteral("Cd_GrupoCliente = 9")), 1);
    EXPECT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), 2);
    EXPECT_EQ(tela->controle<QLineEdit>("Nm_Pessoa")->text(), QStringLiteral("ANA"));
}

// The two rich-text boxes keep accents and lower case as typed, on the
// screen and in their files after the save.
TEST_F(ClienteTest, CaixasDeTextoRicoGuardamOQueSeDigita)
{
    const QString raiz = pastaCompartilhada();
    gravarCliente(45, "ANA", "529.982.247-25");
    struct Caso {
        const char* caixa;
        Qt::Key acesso;
        const char* pasta;
        const char* digitado;
    };
    const Caso casos[] = {
        {"Rt_IVenda", Qt::Key_I, "/IVenda/Cliente/45.rtf", "não É"},
        {"Rt_Assinatura", Qt::Key_S, "/Assinaturas/45.rtf", "José da Conceição"},
    };
    abrirComTodos();
    buscar("mnuEdicaoAlterar", QStringLiteral("45"));
    for (const Caso& c : casos) {
        teclar(c.acesso, Qt::AltModifier);
        ASSERT_EQ(foco(), QLatin1String(c.caixa));
        digitar(QString::fromUtf8(c.digitado));
        teste::fotografar(*tela, QStringLiteral("Cliente") + QLatin1String(c.caixa));
    }
    caixas.esperar(informacao("Registro alterado com sucesso!", "Registro alterado"), vbOK);
    janela->menu("mnuEdicaoConcluir");
    ASSERT_EQ(caixas.pendentes(), size_t(0));
    buscar("mnuEdicaoConsultar", QStringLiteral("45"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caixa);
        EXPECT_EQ(textoDaCaixa(c.caixa), QString::fromUtf8(c.digitado));
        EXPECT_EQ(textoDoArquivo(raiz + QLatin1String(c.pasta)), QString::fromUtf8(c.digitado));
    }
}

// A code that is no whole number names no file: nothing is written
// anywhere and reading empties the box.
TEST_F(ClienteTest, CodigoQueNaoENumeroNaoNomeiaArquivo)
{
    const QString raiz = pastaCompartilhada();
    abrirComTodos();
    for (const char* codigo : {"1/../x", "../1", "1.5"}) {
        SCOPED_TRACE(codigo);
        tela->controle<QLineEdit>("Cd_Cliente")->clear();
        tela->controle<QWidget>("Cd_Cliente")->setFocus();
        digitar(QLatin1String(codigo));
        tela->controle<RichTextBox>("Rt_Assinatura")->setPlainText(QStringLiteral("texto"));
        EXPECT_TRUE(tela->GravarAssinatura());
        EXPECT_TRUE(tela->GravarIVenda());
        EXPECT_TRUE(tela->ConsultarAssinatura());
        EXPECT_TRUE(textoDaCaixa("Rt_Assinatura").isEmpty());
    }
    QStringList escritos;
    for (const QString& dir : {raiz, raiz + QStringLiteral("/Assinaturas"), raiz + QStringLiteral("/IVenda"),
                               raiz + QStringLiteral("/IVenda/Cliente")})
        escritos << QDir(dir).entryList(QDir::Files);
    EXPECT_TRUE(escritos.isEmpty()) << escritos.join(QLatin1Char(' ')).toStdString();
}

// A customer another computer changed after this screen read him is
// neither altered nor deleted over that change (a blocked customer is not
// released by an edit of his telephone, a telephone changed there is not
// typed over); read again, the edit passes, and a change to another
// customer refuses nothing.
TEST_F(ClienteTest, AlteradoEmOutroComputadorRecusado)
{
    const Caixa recusa = erro(
        QStringLiteral("Este registro foi alterado em outro computador depois da consulta. Consulte-o novamente."));
    const Caixa confirma{QStringLiteral("Confirma a exclusão desse registro?"), QStringLiteral("Confirma exclusão?"),
                         vbYesNo, vbQuestion, vbDefaultButton2};
    const Caixa alterado = informacao("Registro alterado com sucesso!", "Registro alterado");
    pastaCompartilhada();
    gravarCliente(12, "ANA", "529.982.247-25");
    gravarCliente(13, "BETO", "111.444.777-35");
    const auto telefone = [&] {
        return ler(QStringLiteral("SELECT COALESCE(Cd_Telefone, '') AS v FROM Pessoa WHERE Cd_Pessoa = 12")).paraString().left(13);
    };
    const auto digitarTelefone = [&] {
        ASSERT_TRUE(tabAte("Cd_Telefone"));
        teclar(Qt::Key_Home);
        digitar(QStringLiteral("1133334444"));
    };
    struct Caso {
        const char* nome;
        const char* comando;
        int32_t clienteDoOutro;  // 0: the other computer changes nothing
        Cd_SituacaoCreditoEnum situacaoDoOutro;
        const char* telefoneDoOutro;  // in the person row; null: unchanged
        std::vector<std::pair<Caixa, RespostaMsgBox>> caixas;
        int32_t situacao;
        const char* telefone;
    };
    const Caso casos[] = {
        {"bloqueadoNoOutro", "mnuEdicaoAlterar", 12, SituacaoCreditoBloqueado, nullptr, {{recusa, vbOK}}, 3, ""},
        {"excluidoSobreMudanca", "mnuEdicaoExcluir", 12, SituacaoCreditoADefinir, nullptr,
         {{confirma, vbYes}, {recusa, vbOK}}, 1, ""},
        {"consultadoDeNovo", "mnuEdicaoAlterar", 0, SituacaoCreditoADefinir, nullptr, {{alterado, vbOK}}, 1,
         "(11)3333-4444"},
        {"outroClienteMudado", "mnuEdicaoAlterar", 13, SituacaoCreditoBloqueado, nullptr, {{alterado, vbOK}}, 1,
         "(11)3333-4444"},
        {"telefoneNoOutro", "mnuEdicaoAlterar", 12, SituacaoCreditoADefinir, "(21)5555-6666", {{recusa, vbOK}}, 1,
         "(21)5555-6666"},
    };
    // The other computer's program changes the customer's credit situation
    // through the business object, as the billing does.
    for (const Caso& c : casos) {
        if (c.clienteDoOutro == 0 || !teste::PassoMorto::ehOPasso(QLatin1String(c.nome)))
            continue;
        teste::PassoEmOutroProcesso::apontarPeloAmbiente(sistema.ObVO());
        BOCliente cliente;
        cliente.setObBOSistema(&sistema);
        cliente.ObVO().Cd_PessoaUsuaria = 1;
        cliente.ObVO().setCd_Cliente(c.clienteDoOutro);
        sistema.AbrirConexao(QStringLiteral("OutroComputador"));
        cliente.Consultar(false);
        cliente.ObVO().No_SituacaoCredito = c.situacaoDoOutro;
        if (c.telefoneDoOutro)
            cliente.ObVO().Cd_Telefone = QLatin1String(c.telefoneDoOutro);
        cliente.Alterar(false);
        sistema.FecharConexao(QStringLiteral("OutroComputador"));
        return;
    }
    abrirComTodos();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        buscar(c.comando, QStringLiteral("12"));
        ASSERT_EQ(tela->controle<QLineEdit>("Nm_Pessoa")->text(), QStringLiteral("ANA"));
        if (c.clienteDoOutro != 0) {
            teste::PassoEmOutroProcesso outro(QLatin1String(c.nome), banco);
            QString saida;
            ASSERT_TRUE(outro.terminar(saida)) << saida.toStdString();
        }
        if (QLatin1String(c.comando) == QLatin1String("mnuEdicaoAlterar"))
            digitarTelefone();
        for (const auto& [caixa, resposta] : c.caixas)
            caixas.esperar(caixa, resposta);
        janela->menu("mnuEdicaoConcluir");
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(contar(QStringLiteral("Cliente"), QStringLiteral("Cd_Cliente = 12")), 1);
        EXPECT_EQ(situacao(12), c.situacao);
        EXPECT_EQ(telefone(), QLatin1String(c.telefone));
        janela->menu("mnuEdicaoCancelar");
    }
}

// Three phones typed to the mask's last position survive a save, a read
// and a second save whole: the stored text is what the box shows.
TEST_F(ClienteTest, TelefoneInteiroEmDuasGravacoes)
{
    const Caixa alterado = informacao("Registro alterado com sucesso!", "Registro alterado");
    const QString inteiro = QStringLiteral("(11)3333-4444-555/(22)5555-6666-777/(33)7777-8888-999");
    const auto guardado = [&] {
        return ler(QStringLiteral("SELECT COALESCE(Cd_Telefone, '') AS v FROM Pessoa WHERE Cd_Pessoa = 12")).paraString();
    };
    const auto mostrado = [&] { return tela->controle<QLineEdit>("Cd_Telefone")->text(); };
    pastaCompartilhada();
    gravarCliente(12, "ANA", "529.982.247-25");
    abrirComTodos();
    buscar("mnuEdicaoAlterar", QStringLiteral("12"));
    ASSERT_TRUE(tabAte("Cd_Telefone"));
    teclar(Qt::Key_Home);
    digitar(QStringLiteral("113333444455522555566667773377778888999"));
    ASSERT_EQ(mostrado(), inteiro);
    caixas.esperar(alterado, vbOK);
    janela->menu("mnuEdicaoConcluir");
    ASSERT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(guardado(), inteiro);
    janela->menu("mnuEdicaoCancelar");

    buscar("mnuEdicaoAlterar", QStringLiteral("12"));
    EXPECT_EQ(mostrado(), inteiro);
    caixas.esperar(alterado, vbOK);
    janela->menu("mnuEdicaoConcluir");
    ASSERT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(guardado(), inteiro);
}

// The extension asks the day first, then the rights and the situation
// decide; a granted day moves the block dates, releases the customer and
// saves him; a past day or a cancelled dialog changes nothing.
TEST_F(ClienteTest, ConcessaoDePrazo)
{
    gravarCliente(45, "ANA", "529.982.247-25");
    executar(QStringLiteral("INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Cd_Pessoa, "
                            "Dt_BloqueioCredito) VALUES (1, 50, 45, '2026-12-18 00:00:00'), "
                            "(1, 51, 45, '2027-03-01 00:00:00')"));
    struct Caso {
        const char* nome;
        int32_t credito, cobranca, situacaoAntes;
        int diaDesdeHoje;
        bool selecionar;
        std::vector<Caixa> caixas;
        const char* bloqueio50;
        int32_t situacaoDepois;
    };
    const Caso casos[] = {
        {"semDireito", 0, 0, 3, 10, true, {aviso("Você não está autorizado a conceder prazo.", "Operação não permitida")},
         "18/12/2026", 3},
        {"canceladoSoComCredito", 1, 0, 4, 10, true,
         {aviso("Você não está autorizado a conceder prazo se o cliente estiver cancelado.", "Operação não permitida")},
         "18/12/2026", 4},
        {"insolventeSoComCredito", 1, 0, 5, 10, true,
         {aviso("Você não está autorizado a conceder prazo se o cliente estiver cancelado.", "Operação não permitida")},
         "18/12/2026", 5},
        {"cancelado", 1, 1, 3, 10, false, {informacao("Cancelado pelo usuário", "Cancelado pelo usuário")},
         "18/12/2026", 3},
        {"ontem", 1, 0, 3, -1, true,
         {erro(QStringLiteral("Não é permitido informar uma data passada."))}, "18/12/2026", 3},
        {"bloqueadoLiberado", 1, 0, 3, 10, true, {informacao("Prazo concedido com sucesso.", "Prazo concedido")},
         "27/12/2026", 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QStringLiteral("UPDATE Cliente SET No_SituacaoCredito = %1").arg(c.situacaoAntes));
        executar(QStringLiteral("UPDATE ContaAReceber SET Dt_BloqueioCredito = '2026-12-18 00:00:00' "
                                "WHERE Cd_ContaAReceber = 50"));
        abrirComTodos();
        flag("FlCClienteCred_I", c.credito);
        flag("FlcClienteCobBloq_I", c.cobranca);
        buscar("mnuEdicaoAlterar", QStringLiteral("45"));
        teclar(Qt::Key_D, Qt::AltModifier);
        responderData(hoje.date().addDays(c.diaDesdeHoje), c.selecionar);
        for (const Caixa& caixa : c.caixas)
            caixas.esperar(caixa, vbOK);
        concederPrazo();
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(modais.executados().count(QStringLiteral("SelecaoDeData")), 1 + int(&c - casos));
        EXPECT_EQ(bloqueio(50), QLatin1String(c.bloqueio50));
        EXPECT_EQ(bloqueio(51), QStringLiteral("01/03/2027")) << "a later block stays";
        EXPECT_EQ(situacao(45), c.situacaoDepois);
        tela->close();
        QCoreApplication::processEvents();
    }
}

// Altering a blocked customer, Enter moves on from the search button and
// walks every page, the extension's button among its stops, and presses no
// button: the name typed stays (no search read the record over it), no day
// is asked, the customer stays blocked. Space on the
// extension's button grants the day and releases him.
TEST_F(ClienteTest, EnterPassaPelosBotoesESpacoOsPressiona)
{
    gravarCliente(45, "ANA", "529.982.247-25");
    executar(QStringLiteral("INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Cd_Pessoa, "
                            "Dt_BloqueioCredito) VALUES (1, 50, 45, '2026-12-18 00:00:00')"));
    executar(QStringLiteral("UPDATE Cliente SET No_SituacaoCredito = 3"));
    abrirComTodos();
    buscar("mnuEdicaoAlterar", QStringLiteral("45"));
    ASSERT_EQ(tela->controle<TextBox>("Nm_Pessoa")->Text(), QStringLiteral("ANA"));
    QTest::mouseClick(&campo("Nm_Pessoa"), Qt::LeftButton);
    teclar(Qt::Key_End);
    digitar(QStringLiteral(" x"));
    teclar(Qt::Key_Escape);
    ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
    teclar(Qt::Key_Return);
    EXPECT_EQ(foco(), QStringLiteral("Nm_Pessoa"));
    const std::pair<Qt::Key, const char*> paginas[] = {
        {Qt::Key_G, "Cd_IestRg"}, {Qt::Key_D, "cmdConcederPrazo"}, {Qt::Key_B, "Cd_UFCob"}, {Qt::Key_Z, "Cd_Pag"},
        {Qt::Key_F, "Nm_RefPes1"}, {Qt::Key_S, "Rt_Assinatura"},  {Qt::Key_I, "Rt_IVenda"},
    };
    for (const auto& [acesso, daPagina] : paginas) {
        SCOPED_TRACE(daPagina);
        teclar(acesso, Qt::AltModifier);
        QTest::mouseClick(&campo("Nm_Pessoa"), Qt::LeftButton);
        ASSERT_EQ(foco(), QStringLiteral("Nm_Pessoa"));
        const QStringList caminho = DigitacaoNoFoco::andarAteParar(Qt::Key_Return);
        EXPECT_TRUE(caminho.contains(QLatin1String(daPagina))) << caminho.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(tela->controle<TextBox>("Nm_Pessoa")->Text(), QStringLiteral("ANA X"));
    }
    EXPECT_EQ(caixas.mostradas().size(), size_t(0));
    EXPECT_EQ(modais.executados(), QStringList());
    EXPECT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), cihGerenciamentoFormulario::Alteracao);
    EXPECT_EQ(situacao(45), 3);
    EXPECT_EQ(bloqueio(50), QStringLiteral("18/12/2026"));

    teclar(Qt::Key_D, Qt::AltModifier);
    QTest::mouseClick(&campo("Nm_Pessoa"), Qt::LeftButton);
    for (int i = 0; i < 3 && foco() != QLatin1String("cmdConcederPrazo"); ++i)
        teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("cmdConcederPrazo"));
    responderData(hoje.date().addDays(10), true);
    caixas.esperar(informacao("Prazo concedido com sucesso.", "Prazo concedido"), vbOK);
    teclar(Qt::Key_Space);
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(situacao(45), 2);
    EXPECT_EQ(bloqueio(50), QStringLiteral("27/12/2026"));
}

// The customer's validation failing at the save leaves the block dates
// where they were: the extension is whole or nothing.
TEST_F(ClienteTest, PrazoRecusadoNaGravacaoNaoMoveOBloqueio)
{
    gravarCliente(45, "ANA", "123.456.789-00");
    executar(QStringLiteral("INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Cd_Pessoa, "
                            "Dt_BloqueioCredito) VALUES (1, 50, 45, '2026-12-18 00:00:00')"));
    executar(QStringLiteral("UPDATE Cliente SET No_SituacaoCredito = 3"));
    abrirComTodos();
    buscar("mnuEdicaoAlterar", QStringLiteral("45"));
    teclar(Qt::Key_D, Qt::AltModifier);
    responderData(hoje.date().addDays(10), true);
    caixas.esperar(erro(QStringLiteral("Erro:\r01) CPF inválido.")), vbOK);
    concederPrazo();
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(bloqueio(50), QStringLiteral("18/12/2026"));
    EXPECT_EQ(situacao(45), 3);
}

// A customer another office changed after the search is not written over
// by the credit term: the block dates stay, the situation too, and the
// other's change stays.
TEST_F(ClienteTest, PrazoSobreMudancaDeOutroComputadorRecusado)
{
    gravarCliente(45, "ANA", "529.982.247-25");
    executar(QStringLiteral("INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Cd_Pessoa, "
                            "Dt_BloqueioCredito) VALUES (1, 50, 45, '2026-12-18 00:00:00')"));
    executar(QStringLiteral("UPDATE Cliente SET No_SituacaoCredito = 3"));
    abrirComTodos();
    buscar("mnuEdicaoAlterar", QStringLiteral("45"));
    banco.executarDeFora(QStringLiteral("UPDATE Pessoa SET Nm_Pessoa = 'ANA DO OUTRO' WHERE Cd_Pessoa = 45"));
    teclar(Qt::Key_D, Qt::AltModifier);
    responderData(hoje.date().addDays(10), true);
    caixas.esperar(erro(QStringLiteral(
                       "Este registro foi alterado em outro computador depois da consulta. Consulte-o novamente.")),
                   vbOK);
    concederPrazo();
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(bloqueio(50), QStringLiteral("18/12/2026"));
    EXPECT_EQ(situacao(45), 3);
    EXPECT_EQ(ler(QStringLiteral("SELECT Nm_Pessoa AS v FROM Pessoa WHERE Cd_Pessoa = 45")).paraString(),
              QStringLiteral("ANA DO OUTRO"));
}

// Killed between the moved block dates and the customer's save: neither
// the dates nor the released situation are stored.
TEST_F(ClienteTest, PrazoMortoAntesDaGravacaoNaoGuardaNada)
{
    const QString passo = QStringLiteral("prazo do cliente");
    if (teste::PassoMorto::ehOPasso(passo)) {
        teste::PassoEmOutroProcesso::apontarPeloAmbiente(sistema.ObVO());
        abrirComTodos();
        buscar("mnuEdicaoAlterar", QStringLiteral("45"));
        teclar(Qt::Key_D, Qt::AltModifier);
        responderData(hoje.date().addDays(10), true);
        concederPrazo();
        FAIL() << "the step went past its point";
    }
    gravarCliente(45, "ANA", "529.982.247-25");
    executar(QStringLiteral("INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Cd_Pessoa, "
                            "Dt_BloqueioCredito) VALUES (1, 50, 45, '2026-12-18 00:00:00')"));
    executar(QStringLiteral("UPDATE Cliente SET No_SituacaoCredito = 3"));
    const teste::PassoMorto::Resultado r = teste::PassoMorto::matar(
        passo, "Cliente.concederPrazo", teste::PassoEmOutroProcesso::ambienteDoBanco(banco));
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    EXPECT_EQ(bloqueio(50), QStringLiteral("18/12/2026"));
    EXPECT_EQ(situacao(45), 3);
}

// Leaving the document while including: a customer's number loads him and
// goes on as an alteration; a person's fills the screen and stays an
// inclusion; only the mask's punctuation does nothing.
TEST_F(ClienteTest, DocumentoJaCadastrado)
{
    gravarCliente(45, "ANA", "529.982.247-25");
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa, Cd_CgcCpf) "
                            "VALUES (60, 'CARLOS', 1, '111.444.777-35')"));
    abrirComTodos();
    struct Caso {
        const char* numero;
        const char* nome;
        int32_t andamento;
        bool mensagem;
    };
    const Caso casos[] = {
        {"52998224725", "ANA", 2, true},
        {"11144477735", "CARLOS", 1, false},
        {"", "", 1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        janela->menu("mnuEdicaoIncluir");
        teclar(Qt::Key_Down);
        teclar(Qt::Key_Tab);
        ASSERT_EQ(foco(), QStringLiteral("Cd_CgcCpf"));
        teclar(Qt::Key_Home);
        digitar(QLatin1String(c.numero));
        deixarODocumento(c.nome, c.andamento, c.mensagem);
        janela->menu("mnuEdicaoCancelar");
    }
}

// With no person type chosen the document's box has no mask: a text copied
// from another program is pasted whole, a percent sign too, and looked up
// as it stands, never read as another customer's document nor breaking the
// lookup; a person found brings his own type (both here are natural).
TEST_F(ClienteTest, DocumentoColadoSemTipoDePessoaProcuradoComoEsta)
{
    gravarCliente(45, "ANA", "121");
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa, Cd_CgcCpf) "
                            "VALUES (60, 'CARLOS', 1, '50%1 OFF')"));
    abrirComTodos();
    struct Caso {
        const char* colado;
        const char* nome;
        int32_t andamento;
        bool mensagem;
    };
    const Caso casos[] = {
        {"12%4", "", 1, false},
        {"%1", "", 1, false},
        {"50%1 OFF", "CARLOS", 1, false},
        {"121", "ANA", 2, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.colado);
        janela->menu("mnuEdicaoIncluir");
        ASSERT_EQ(foco(), QStringLiteral("No_TipoPessoa"));
        teclar(Qt::Key_Tab);
        ASSERT_EQ(foco(), QStringLiteral("Cd_CgcCpf"));
        EXPECT_EQ(tela->controle<MaskEdBox>("Cd_CgcCpf")->Mask(), QString());
        QApplication::clipboard()->setText(QLatin1String(c.colado));
        teclar(Qt::Key_V, Qt::ControlModifier);
        deixarODocumento(c.nome, c.andamento, c.mensagem);
        if (*c.nome == '\0') {
            EXPECT_EQ(tela->controle<MaskEdBox>("Cd_CgcCpf")->Text(), QLatin1String(c.colado)) << "left as pasted";
        }
        janela->menu("mnuEdicaoCancelar");
    }
}

// Whose document is typed last, concluded with the focus still in its box.
struct DocumentoNaConclusao {
    const char* caso;
    bool juridica;
    const char* digitado;
    const char* gravado;
    enum Dono { Ninguem, Fornecedor, DaEmpresa } dono;
    int32_t codigo;  // of the person the document is stored for
    const char* nome;
    const char* inscricao;
};

void PrintTo(const DocumentoNaConclusao& c, std::ostream* saida)
{
    *saida << c.caso;
}

// A customer of the company (45, ANA) in CAMPINAS and two suppliers only: a
// natural person (60, CARLOS) of a street and district in CAMPINAS, billed
// at a street and district of BELO HORIZONTE, and a company (61, POSTO BOM)
// of a district alone on both addresses, CAMPINAS's and BELO HORIZONTE's.
class ConclusaoComODocumentoNoFoco : public ClienteTest, public ::testing::WithParamInterface<DocumentoNaConclusao> {
protected:
    void SetUp() override
    {
        ClienteTest::SetUp();
        if (IsSkipped())
            return;
        pastaCompartilhada();
        gravarCliente(45, "ANA", "529.982.247-25");
        executar(QStringLiteral("INSERT INTO Logradouro (Cd_Logradouro, Cd_Cidade, Cd_TipoLogradouro, Nm_Logradouro, "
                                "Cd_TituloEPatente) VALUES (9, 10, 0, 'RUA DA BAHIA', 0)"));
        gravarFornecedor(60, "CARLOS", 1, "111.444.777-35", "MG555",
                         "7, 100, 'FUNDOS', 6, '13010-000', 9, 200, 'SALA 2', 5, '30110-000'");
        gravarFornecedor(61, "POSTO BOM", 2, "11.222.333/0001-81", "ISENTO",
                         "NULL, 1500, '', 6, '13020-000', NULL, 0, '', 5, '30120-000'");
    }
    // A person with no customer's state and city: his address given in the
    // order of EnderecoDaPessoa's columns.
    void gravarFornecedor(int32_t codigo, const char* nome, int tipo, const char* documento, const char* inscricao,
                          const char* endereco)
    {
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa, Cd_CgcCpf, Cd_IEstRg, "
                                "Nm_Fantasia, %6) VALUES (%1, '%2', %3, '%4', '%5', 'FANTASIA %1', %7)")
                     .arg(QString::number(codigo), QLatin1String(nome), QString::number(tipo),
                          QLatin1String(documento), QLatin1String(inscricao), EnderecoDaPessoa.join(u','),
                          QLatin1String(endereco)));
        executar(QStringLiteral("INSERT INTO Fornecedor (Cd_PessoaUsuaria, Cd_Fornecedor) VALUES (1, %1)").arg(codigo));
    }
    // The person row's address columns as stored, NULL told apart.
    QStringList enderecoGravado(int32_t pessoa)
    {
        QStringList valores;
        for (const QString& coluna : EnderecoDaPessoa) {
            const Variant v =
                ler(QStringLiteral("SELECT %1 AS v FROM Pessoa WHERE Cd_Pessoa = %2").arg(coluna).arg(pessoa));
            valores << coluna + QLatin1Char('=') + (v.ehNull() ? QStringLiteral("NULL") : v.paraString());
        }
        return valores;
    }
    QString doCliente(const char* coluna, int32_t cliente)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM Cliente WHERE Cd_Cliente = %2").arg(QLatin1String(coluna)).arg(cliente))
            .paraString();
    }
    static inline const QStringList EnderecoDaPessoa{
        QStringLiteral("Cd_Logradouro"),    QStringLiteral("No_Imovel"),    QStringLiteral("Ds_Complemento"),
        QStringLiteral("Cd_Bairro"),        QStringLiteral("Cd_Ep"),        QStringLiteral("Cd_LogradouroCob"),
        QStringLiteral("No_ImovelCob"),     QStringLiteral("Ds_ComplementoCob"), QStringLiteral("Cd_BairroCob"),
        QStringLiteral("Cd_EpCob")};
    int pessoasDoDocumento(const DocumentoNaConclusao& c)
    {
        return contar(QStringLiteral("Pessoa"), QStringLiteral("Cd_CgcCpf = '%1'").arg(QLatin1String(c.gravado)));
    }
    int32_t clienteDoDocumento(const DocumentoNaConclusao& c)
    {
        return ler(QStringLiteral("SELECT COALESCE(MAX(Cliente.Cd_Cliente), 0) AS v FROM Cliente INNER JOIN Pessoa ON "
                                  "Pessoa.Cd_Pessoa = Cliente.Cd_Cliente WHERE Pessoa.Cd_CgcCpf = '%1'")
                       .arg(QLatin1String(c.gravado)))
            .paraLong();
    }
    QString texto(const char* nome) const { return tela->controle<QLineEdit>(nome)->text(); }
    // The person of the document on the screen, brought in to be included:
    // his name, code and registration, the focus on the registration.
    void pessoaNaTela(const DocumentoNaConclusao& c)
    {
        EXPECT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), 1);
        EXPECT_EQ(texto("Nm_Pessoa"), QLatin1String(c.nome));
        EXPECT_EQ(texto("Cd_Cliente"), QString::number(c.codigo));
        EXPECT_EQ(texto("Cd_IestRg"), QLatin1String(c.inscricao));
        EXPECT_EQ(texto("Nm_Fantasia"), QStringLiteral("FANTASIA %1").arg(c.codigo));
        EXPECT_EQ(foco(), QStringLiteral("Cd_IestRg"));
    }
};

// The check of the box's leaving runs at the conclusion: a supplier's
// document brings him in and stops there, shown, and the next conclusion
// makes him a customer; a customer's is his message and his alteration;
// anyone else's is included at once. Never a second person of one
// document, never a success told for nothing stored.
TEST_P(ConclusaoComODocumentoNoFoco, ChecaODocumentoAntesDeGravar)
{
    const DocumentoNaConclusao& c = GetParam();
    abrirComTodos();
    novoClienteComODocumentoPorUltimo("NOME DIGITADO", c.digitado, c.juridica);
    ASSERT_EQ(foco(), QStringLiteral("Cd_CgcCpf"));
    const QString tipo = QLatin1String(c.juridica ? "CNPJ" : "CPF");
    const Caixa sucesso = informacao("Registro incluído com sucesso!", "Registro incluído");
    if (c.dono == DocumentoNaConclusao::Ninguem)
        caixas.esperar(sucesso, vbOK);
    if (c.dono == DocumentoNaConclusao::DaEmpresa)
        caixas.esperar({QStringLiteral("Encontrado registro do ") + tipo
                            + QStringLiteral(" no cadastro de cliente, inclusão não permitida, a operação poderá ser "
                                             "continuada como alteração."),
                        tipo + QStringLiteral(" Cadastrado"), vbOKOnly, vbExclamation},
                       vbOK);
    janela->menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(pessoasDoDocumento(c), 1);
    EXPECT_EQ(contar(QStringLiteral("Pessoa"), QStringLiteral("Nm_Pessoa = 'NOME DIGITADO'")),
              c.dono == DocumentoNaConclusao::Ninguem ? 1 : 0);
    switch (c.dono) {
    case DocumentoNaConclusao::Ninguem:
        EXPECT_NE(clienteDoDocumento(c), 0);
        EXPECT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), 0);
        return;
    case DocumentoNaConclusao::DaEmpresa:
        EXPECT_EQ(contar(QStringLiteral("Cliente")), 1);
        EXPECT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), 2);
        EXPECT_EQ(texto("Nm_Pessoa"), QLatin1String(c.nome));
        EXPECT_EQ(texto("Cd_Cliente"), QString::number(c.codigo));
        EXPECT_EQ(foco(), QStringLiteral("Cd_IestRg"));
        return;
    case DocumentoNaConclusao::Fornecedor: break;
    }
    pessoaNaTela(c);
    EXPECT_EQ(contar(QStringLiteral("Cliente")), 1) << "nobody made a customer yet";
    teste::fotografar(*tela, QStringLiteral("Cliente-pessoa-trazida-na-conclusao-") + QLatin1String(c.caso));

    caixas.esperar(sucesso, vbOK);
    janela->menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(pessoasDoDocumento(c), 1);
    EXPECT_EQ(clienteDoDocumento(c), c.codigo);
    EXPECT_EQ(contar(QStringLiteral("Fornecedor"), QStringLiteral("Cd_Fornecedor = %1").arg(c.codigo)), 1);
    EXPECT_EQ(ler(QStringLiteral("SELECT Nm_Pessoa AS v FROM Pessoa WHERE Cd_Pessoa = %1").arg(c.codigo)).paraString(),
              QLatin1String(c.nome));
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, ConclusaoComODocumentoNoFoco,
    ::testing::Values(
        DocumentoNaConclusao{"FornecedorPorCpf", false, "11144477735", "111.444.777-35",
                             DocumentoNaConclusao::Fornecedor, 60, "CARLOS", "MG555"},
        DocumentoNaConclusao{"FornecedorPorCnpj", true, "11222333000181", "11.222.333/0001-81",
                             DocumentoNaConclusao::Fornecedor, 61, "POSTO BOM", "ISENTO"},
        DocumentoNaConclusao{"ClienteDaEmpresa", false, "52998224725", "529.982.247-25",
                             DocumentoNaConclusao::DaEmpresa, 45, "ANA", ""},
        DocumentoNaConclusao{"DeNinguem", false, "12345678909", "123.456.789-09", DocumentoNaConclusao::Ninguem, 0,
                             "NOME DIGITADO", ""}),
    [](const ::testing::TestParamInfo<DocumentoNaConclusao>& info) { return std::string(info.param.caso); });

// The supplier brought in by the conclusion, his registration typed anew,
// and the customer's row refused by the database: its error shown, no
// success, the person as stored before and no customer; the screen keeps
// the person and what was typed, and the retry makes him a customer. The
// error's text is the engine's.
TEST_F(ConclusaoComODocumentoNoFoco, GravacaoRecusadaDepoisDaPessoaTrazida)
{
    const DocumentoNaConclusao c{"FornecedorPorCpf", false, "11144477735", "111.444.777-35",
                                 DocumentoNaConclusao::Fornecedor, 60, "CARLOS", "MG555"};
    abrirComTodos();
    novoClienteComODocumentoPorUltimo("NOME DIGITADO", c.digitado);
    janela->menu("mnuEdicaoConcluir");
    pessoaNaTela(c);
    teclar(Qt::Key_End);
    teclar(Qt::Key_Home, Qt::ShiftModifier);
    digitar(QStringLiteral("MG777"));
    teste::criarRecusa(banco, [this](const QString& sql) { executar(sql); }, QStringLiteral("BEFORE INSERT ON Cliente"));
    {
        teste::CaixaQueAnota vistas;
        janela->menu("mnuEdicaoConcluir");
        EXPECT_EQ(vistas.titulos, QStringList{QLatin1String(Titulo)}) << vistas.textos.join(u'|').toStdString();
    }
    const auto inscricao = [&] {
        return ler(QStringLiteral("SELECT Cd_IEstRg AS v FROM Pessoa WHERE Cd_Pessoa = 60")).paraString();
    };
    EXPECT_EQ(inscricao(), QStringLiteral("MG555"));
    EXPECT_EQ(pessoasDoDocumento(c), 1);
    EXPECT_EQ(clienteDoDocumento(c), 0);
    EXPECT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), 1);
    EXPECT_EQ(texto("Nm_Pessoa"), QStringLiteral("CARLOS"));
    EXPECT_EQ(texto("Cd_Cliente"), QStringLiteral("60"));
    EXPECT_EQ(texto("Cd_IestRg"), QStringLiteral("MG777"));

    executar(banco.cdBD() == 21 ? QStringLiteral("DROP TRIGGER recusa ON Cliente") : QStringLiteral("DROP TRIGGER recusa"));
    caixas.esperar(informacao("Registro incluído com sucesso!", "Registro incluído"), vbOK);
    janela->menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(inscricao(), QStringLiteral("MG777"));
    EXPECT_EQ(pessoasDoDocumento(c), 1);
    EXPECT_EQ(clienteDoDocumento(c), 60);
}

// A supplier brought in by the document's Tab or by the conclusion shows
// his address as his row keeps it: the state and city of his street (of
// his district when he has none) on both addresses, street and district
// with their names. Concluded untouched, his row's address stays as it
// was and the customer row holds those states and cities.
TEST_F(ConclusaoComODocumentoNoFoco, EnderecoDaPessoaTrazidaComoGravado)
{
    struct Caso {
        const char* nome;
        bool juridica;
        const char* digitado;
        int32_t codigo;
        bool pelaConclusao;
        const char* logradouro;
        const char* bairro;
        const char* logradouroCob;
        const char* bairroCob;
    };
    const Caso casos[] = {
        {"FornecedorPorCpfPeloTab", false, "11144477735", 60, false, "RUA BARAO", "CAMBUI", "RUA DA BAHIA", "SAVASSI"},
        {"FornecedorPorCpfPelaConclusao", false, "11144477735", 60, true, "RUA BARAO", "CAMBUI", "RUA DA BAHIA",
         "SAVASSI"},
        {"EmpresaPorCnpjPeloTab", true, "11222333000181", 61, false, "", "CAMBUI", "", "SAVASSI"},
        {"EmpresaPorCnpjPelaConclusao", true, "11222333000181", 61, true, "", "CAMBUI", "", "SAVASSI"},
    };
    abrirComTodos();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QStringList antes = enderecoGravado(c.codigo);
        janela->menu("mnuEdicaoIncluir");
        teclar(c.juridica ? Qt::Key_End : Qt::Key_Down);
        teclar(Qt::Key_Tab);
        ASSERT_EQ(foco(), QStringLiteral("Cd_CgcCpf"));
        teclar(Qt::Key_Home);
        digitar(QLatin1String(c.digitado));
        if (c.pelaConclusao)
            janela->menu("mnuEdicaoConcluir");
        else
            teclar(Qt::Key_Tab);
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        ASSERT_EQ(texto("Cd_Cliente"), QString::number(c.codigo));
        EXPECT_EQ(foco(), QStringLiteral("Cd_IestRg"));
        EXPECT_EQ(contar(QStringLiteral("Cliente"), QStringLiteral("Cd_Cliente = %1").arg(c.codigo)), 0);
        const std::pair<const char*, QString> vistos[] = {
            {"Cd_Uf", QStringLiteral("SP")},
            {"Cd_Cidade", QStringLiteral("CAMPINAS")},
            {"Nm_Logradouro", QLatin1String(c.logradouro)},
            {"Cd_Bairro", QStringLiteral("6")},
            {"Nm_Bairro", QLatin1String(c.bairro)},
            {"Cd_UFCob", QStringLiteral("MINAS GERAIS")},
            {"Cd_CidadeCob", QStringLiteral("BELO HORIZONTE")},
            {"Nm_LogradouroCob", QLatin1String(c.logradouroCob)},
            {"Cd_BairroCob", QStringLiteral("5")},
            {"Nm_BairroCob", QLatin1String(c.bairroCob)},
        };
        for (const auto& [nome, visto] : vistos) {
            auto* l = tela->controle<ComboBox>(nome);
            EXPECT_EQ((l ? l->Text() : texto(nome)).toStdString(), visto.toStdString()) << nome;
        }
        EXPECT_EQ(texto("Cd_Logradouro"), QLatin1String(c.codigo == 60 ? "7" : "0"));
        EXPECT_EQ(texto("Cd_LogradouroCob"), QLatin1String(c.codigo == 60 ? "9" : "0"));
        if (c.codigo == 60 && c.pelaConclusao) {
            teste::fotografar(*tela, QStringLiteral("Cliente-fornecedor-trazido-geral"));
            teclar(Qt::Key_B, Qt::AltModifier);
            teste::fotografar(*tela, QStringLiteral("Cliente-fornecedor-trazido-cobranca"));
            teclar(Qt::Key_G, Qt::AltModifier);
        }

        caixas.esperar(informacao("Registro incluído com sucesso!", "Registro incluído"), vbOK);
        janela->menu("mnuEdicaoConcluir");
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(enderecoGravado(c.codigo).join(u' ').toStdString(), antes.join(u' ').toStdString());
        const std::pair<const char*, const char*> doRegistro[] = {
            {"Cd_UF", "2"}, {"Cd_Cidade", "20"}, {"Cd_UFCob", "1"}, {"Cd_CidadeCob", "10"}};
        for (const auto& [coluna, valor] : doRegistro)
            EXPECT_EQ(doCliente(coluna, c.codigo), QLatin1String(valor)) << coluna;
        executar(QStringLiteral("DELETE FROM Cliente WHERE Cd_Cliente = %1").arg(c.codigo));
    }
}

// The state changed after the supplier came across still gets the
// cascade: its "SELECIONE ->" disables the city; another state reloads the
// cities and empties the street and district, and a city chosen then shows
// "0" in both.
TEST_F(ConclusaoComODocumentoNoFoco, EstadoMudadoDepoisDaPessoaTrazida)
{
    abrirComTodos();
    janela->menu("mnuEdicaoIncluir");
    teclar(Qt::Key_Down);
    teclar(Qt::Key_Tab);
    teclar(Qt::Key_Home);
    digitar(QStringLiteral("11144477735"));
    teclar(Qt::Key_Tab);
    ASSERT_EQ(texto("Cd_Cliente"), QStringLiteral("60"));
    ASSERT_TRUE(tabAte("Cd_Uf"));
    teclar(Qt::Key_Home);
    EXPECT_FALSE(lista("Cd_Cidade").isEnabled());
    EXPECT_EQ(texto("Cd_Logradouro"), QStringLiteral("7"));
    teclar(Qt::Key_Down);
    ASSERT_EQ(lista("Cd_Uf").Text(), QStringLiteral("MINAS GERAIS"));
    EXPECT_EQ(lista("Cd_Cidade").Text(), QStringLiteral("SELECIONE ->"));
    EXPECT_EQ(texto("Cd_Logradouro"), QString());
    EXPECT_EQ(texto("Cd_Bairro"), QString());
    ASSERT_TRUE(tabAte("Cd_Cidade"));
    teclar(Qt::Key_Down);
    ASSERT_EQ(lista("Cd_Cidade").Text(), QStringLiteral("BELO HORIZONTE"));
    EXPECT_EQ(texto("Cd_Logradouro"), QStringLiteral("0"));
    EXPECT_EQ(texto("Cd_Bairro"), QStringLiteral("0"));
}

// A person with a district and no street, of no billing address and in no
// role, brought in by her CPF: the state and city of her district, no
// street ("0" in its box, no name), the district with its name, nothing on
// the billing address. A customer with neither cheques nor signed coupons
// needs no street: the customer's row refused by the database stores
// nothing and the screen keeps what it shows; the retry stores her as a
// customer of that state and city, billed there, her row keeping no street
// and given her district as the billing one.
TEST_F(ClienteTest, PessoaComBairroSemLogradouroTrazida)
{
    using teste::PessoaDoBairro;
    executar(PessoaDoBairro::inclusao());
    const auto endereco = [&](const char* sufixo) { return ler(PessoaDoBairro::endereco(sufixo)).paraLong(); };
    const auto texto = [&](const char* nome) {
        auto* l = tela->controle<ComboBox>(nome);
        return (l ? l->Text() : tela->controle<QLineEdit>(nome)->text()).toStdString();
    };
    const auto conferirTela = [&] {
        EXPECT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), 1);
        const std::pair<const char*, const char*> vistos[] = {
            {"Cd_Cliente", "60"},         {"Nm_Pessoa", "MARIA DO BAIRRO"},
            {"Cd_Uf", "MINAS GERAIS"},    {"Cd_Cidade", "BELO HORIZONTE"},
            {"Cd_Logradouro", "0"},       {"Nm_Logradouro", ""},
            {"Cd_Bairro", "5"},           {"Nm_Bairro", "SAVASSI"},
            {"Cd_UFCob", "SELECIONE ->"}, {"Cd_CidadeCob", ""},
            {"Nm_LogradouroCob", ""},     {"Nm_BairroCob", ""},
        };
        for (const auto& [nome, visto] : vistos)
            EXPECT_EQ(texto(nome), visto) << nome;
        EXPECT_TRUE(lista("Cd_Cidade").isEnabled());
        EXPECT_FALSE(lista("Cd_CidadeCob").isEnabled()) << "no billing state";
    };
    pastaCompartilhada();
    abrirComTodos();
    janela->menu("mnuEdicaoIncluir");
    ASSERT_EQ(foco(), QStringLiteral("No_TipoPessoa"));
    teclar(Qt::Key_Down);
    teclar(Qt::Key_Tab);
    ASSERT_EQ(foco(), QStringLiteral("Cd_CgcCpf"));
    teclar(Qt::Key_Home);
    digitar(QLatin1String(PessoaDoBairro::Digitos));
    teclar(Qt::Key_Tab);
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    ASSERT_EQ(texto("Cd_Cliente"), "60");
    conferirTela();
    EXPECT_EQ(foco(), QStringLiteral("Cd_IestRg"));
    teste::fotografar(*tela, QStringLiteral("Cliente-pessoa-do-bairro-trazida"));

    teste::criarRecusa(banco, [this](const QString& sql) { executar(sql); }, QStringLiteral("BEFORE INSERT ON Cliente"));
    {
        teste::CaixaQueAnota vistas;
        janela->menu("mnuEdicaoConcluir");
        EXPECT_EQ(vistas.titulos, QStringList{QLatin1String(Titulo)}) << vistas.textos.join(u'|').toStdString();
        // The database's refusal, no rule of the record, in the engine's
        // words: SQLite's abort is read as a constraint's.
        const QString visto = vistas.textos.join(u'|');
        if (banco.cdBD() == 21)
            EXPECT_TRUE(visto.contains(QStringLiteral("ERROR: recusado"))) << visto.toStdString();
        else
            EXPECT_EQ(visto.toStdString(), "Registro existente, não permitido inclusão.");
    }
    EXPECT_EQ(contar(QStringLiteral("Cliente")), 0);
    EXPECT_EQ(contar(QStringLiteral("Pessoa"), QStringLiteral("Cd_CgcCpf = '111.444.777-35'")), 1);
    EXPECT_EQ(endereco(""), -95) << "no street, district 5";
    EXPECT_EQ(endereco("Cob"), -101) << "no billing address";
    conferirTela();

    teste::retirarRecusa(banco, [this](const QString& sql) { executar(sql); }, QStringLiteral("Cliente"));
    caixas.esperar(informacao("Registro incluído com sucesso!", "Registro incluído"), vbOK);
    janela->menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(ler(QStringLiteral("SELECT Cd_UF * 100 + Cd_Cidade AS v FROM Cliente WHERE Cd_PessoaUsuaria = 1 AND "
                                 "Cd_Cliente = 60"))
                  .paraLong(),
              110);
    EXPECT_EQ(ler(QStringLiteral("SELECT Cd_UFCob * 100 + Cd_CidadeCob AS v FROM Cliente WHERE Cd_Cliente = 60"))
                  .paraLong(),
              110);
    EXPECT_EQ(contar(QStringLiteral("Cliente")), 1);
    EXPECT_EQ(contar(QStringLiteral("Pessoa"), QStringLiteral("Cd_CgcCpf = '111.444.777-35'")), 1);
    EXPECT_EQ(ler(QStringLiteral("SELECT Nm_Pessoa AS v FROM Pessoa WHERE Cd_Pessoa = 60")).paraString(),
              QLatin1String(PessoaDoBairro::Nome));
    EXPECT_EQ(endereco(""), -95);
    EXPECT_EQ(endereco("Cob"), -95) << "billed at her district";
}

// A customer's document found by Tab or by the conclusion goes on as an
// alteration: its success is told as an alteration, the person altered
// and no other stored. "Concluir e Reiniciar" then includes again, as the
// user began: the next customer typed is told included.
TEST_F(ClienteTest, InclusaoContinuadaComoAlteracao)
{
    const Caixa encontrado{QStringLiteral("Encontrado registro do CPF no cadastro de cliente, inclusão não permitida, "
                                          "a operação poderá ser continuada como alteração."),
                           QStringLiteral("CPF Cadastrado"), vbOKOnly, vbExclamation};
    struct Caso {
        const char* nome;
        bool pelaConclusao;
        bool reiniciar;
    };
    const Caso casos[] = {
        {"PeloTab", false, false},
        {"PelaConclusao", true, false},
        {"PeloTabEReiniciar", false, true},
        {"PelaConclusaoEReiniciar", true, true},
    };
    pastaCompartilhada();
    gravarCliente(45, "ANA", "529.982.247-25");
    abrirComTodos();
    int novos = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        janela->menu("mnuEdicaoIncluir");
        teclar(Qt::Key_Down);
        teclar(Qt::Key_Tab);
        ASSERT_EQ(foco(), QStringLiteral("Cd_CgcCpf"));
        teclar(Qt::Key_Home);
        digitar(QStringLiteral("52998224725"));
        caixas.esperar(encontrado, vbOK);
        c.pelaConclusao ? janela->menu("mnuEdicaoConcluir") : teclar(Qt::Key_Tab);
        ASSERT_EQ(caixas.pendentes(), size_t(0));
        ASSERT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), 2);
        EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cliente - Alteracao"));
        ASSERT_TRUE(tabAte("Nm_Fantasia"));
        teclar(Qt::Key_End);
        teclar(Qt::Key_Home, Qt::ShiftModifier);
        const QString fantasia = QStringLiteral("FANTASIA ") + QString::fromLatin1(c.nome).toUpper();
        digitar(fantasia);
        caixas.esperar(informacao("Registro alterado com sucesso!", "Registro alterado"), vbOK);
        janela->menu(c.reiniciar ? "mnuEdicaoConcluirINovo" : "mnuEdicaoConcluir");
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(ler(QStringLiteral("SELECT Nm_Fantasia AS v FROM Pessoa WHERE Cd_Pessoa = 45")).paraString(), fantasia);
        EXPECT_EQ(contar(QStringLiteral("Pessoa"), QStringLiteral("Cd_CgcCpf = '529.982.247-25'")), 1);
        EXPECT_EQ(contar(QStringLiteral("Cliente")), 1 + novos);
        if (!c.reiniciar) {
            EXPECT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), 0);
            continue;
        }
        ASSERT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), 1);
        EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cliente - Inclusao"));
        const QByteArray nome = QByteArray("NOVO ") + c.nome;
        const QByteArray documento = novos == 0 ? "12345678909" : "98765432100";
        ASSERT_NO_FATAL_FAILURE(digitarClienteComODocumentoPorUltimo(nome.constData(), documento.constData(), false));
        caixas.esperar(informacao("Registro incluído com sucesso!", "Registro incluído"), vbOK);
        janela->menu("mnuEdicaoConcluir");
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(contar(QStringLiteral("Pessoa"), QStringLiteral("Nm_Pessoa = '%1'").arg(QString::fromLatin1(nome).toUpper())), 1);
        EXPECT_EQ(contar(QStringLiteral("Cliente")), 2 + novos++);
    }
}

// A customer included by keys, the screen closed by its frame.
TEST_F(ClienteTest, FechadaDepoisDaInclusao)
{
    pastaCompartilhada();
    abrirComTodos();
    ASSERT_NO_FATAL_FAILURE(novoClienteComODocumentoPorUltimo("NOVO", "12345678909"));
    caixas.esperar(informacao("Registro incluído com sucesso!", "Registro incluído"), vbOK);
    janela->menu("mnuEdicaoConcluir");
    ASSERT_EQ(caixas.pendentes(), size_t(0));
    ASSERT_EQ(contar(QStringLiteral("Pessoa"), QStringLiteral("Nm_Pessoa = 'NOVO'")), 1);
    fecharPelaMoldura();
}

// Another computer stores a supplier of the document checked as nobody's,
// before this screen concludes or while it concludes (holding the
// document until this conclusion waits on it): the conclusion stores
// nothing and brings that supplier in; the next one makes him the one
// customer of the document.
TEST_F(ClienteTest, DocumentoGravadoPorOutroComputadorTrazidoNaConclusao)
{
    const QString documento = QStringLiteral("123.456.789-09");
    const char* const casos[] = {"outro-computador-antes", "outro-computador-ao-mesmo-tempo"};
    for (const char* caso : casos) {
        if (!teste::PassoMorto::ehOPasso(QLatin1String(caso)))
            continue;
        teste::PassoEmOutroProcesso::apontarPeloAmbiente(sistema.ObVO());
        const QString rotulo = QStringLiteral("OutroComputador");
        sistema.AbrirConexao(rotulo);
        sistema.ObVO().IniciarTransacao(rotulo);
        BOCliente outro;
        outro.setObBOSistema(&sistema);
        outro.ObVO().Cd_CgcCpf = documento;
        outro.ObVO().Cd_PessoaUsuaria = 1;
        outro.TravarDocumento();
        ASSERT_FALSE(outro.CnpjOuCpfCadastradoComoOutraPessoa());
        db::Connection& conexao = sistema.ObVO().ConnectionDb();
        conexao.Execute(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa, Cd_CgcCpf, Cd_Logradouro, "
                                       "Cd_Bairro, Cd_LogradouroCob, Cd_BairroCob) VALUES (70, 'DO OUTRO', 1, '%1', "
                                       "7, 6, 7, 6)")
                            .arg(documento));
        conexao.Execute(QStringLiteral("INSERT INTO Fornecedor (Cd_PessoaUsuaria, Cd_Fornecedor) VALUES (1, 70)"));
        if (qstrcmp(caso, "outro-computador-ao-mesmo-tempo") == 0) {
            teste::PassoEmOutroProcesso::segurarAteOutroEsperar(sistema.ObVO());
        }
        sistema.ObVO().GravarTransacao(rotulo);
        sistema.FecharConexao(rotulo);
        return;
    }
    pastaCompartilhada();
    abrirComTodos();
    for (const char* caso : casos) {
        SCOPED_TRACE(caso);
        executar(QStringLiteral("DELETE FROM Cliente"));
        executar(QStringLiteral("DELETE FROM Fornecedor"));
        executar(QStringLiteral("DELETE FROM Pessoa"));
        novoClienteComODocumentoPorUltimo("NOME DIGITADO", "12345678909");
        teclar(Qt::Key_Tab);
        ASSERT_EQ(foco(), QStringLiteral("Cd_IestRg"));
        ASSERT_EQ(tela->controle<QLineEdit>("Cd_Cliente")->text(), QString());
        teste::PassoEmOutroProcesso outro(QLatin1String(caso), banco);
        QString saida;
        const bool aoMesmoTempo = qstrcmp(caso, "outro-computador-ao-mesmo-tempo") == 0;
        if (aoMesmoTempo) {
            ASSERT_TRUE(outro.esperar("segurando\n")) << (outro.terminar(saida, 0), saida.toStdString());
        } else {
            ASSERT_TRUE(outro.terminar(saida)) << saida.toStdString();
        }
        janela->menu("mnuEdicaoConcluir");
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        if (aoMesmoTempo) {
            EXPECT_TRUE(outro.terminar(saida)) << saida.toStdString();
        }
        EXPECT_EQ(contar(QStringLiteral("Pessoa"), QStringLiteral("Cd_CgcCpf = '%1'").arg(documento)), 1);
        EXPECT_EQ(contar(QStringLiteral("Cliente")), 0);
        EXPECT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), 1);
        EXPECT_EQ(tela->controle<QLineEdit>("Cd_Cliente")->text(), QStringLiteral("70"));
        EXPECT_EQ(tela->controle<QLineEdit>("Nm_Pessoa")->text(), QStringLiteral("DO OUTRO"));
        EXPECT_EQ(lista("Cd_Cidade").Text(), QStringLiteral("CAMPINAS"));
        EXPECT_EQ(foco(), QStringLiteral("Cd_IestRg"));

        caixas.esperar(informacao("Registro incluído com sucesso!", "Registro incluído"), vbOK);
        janela->menu("mnuEdicaoConcluir");
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(contar(QStringLiteral("Pessoa"), QStringLiteral("Cd_CgcCpf = '%1'").arg(documento)), 1);
        EXPECT_EQ(contar(QStringLiteral("Cliente"), QStringLiteral("Cd_Cliente = 70")), 1);
        EXPECT_EQ(contar(QStringLiteral("Cliente")), 1);
    }
}

// An unknown code is reported and the screen goes idle; a stored valid
// document cannot be changed, an invalid one can.
TEST_F(ClienteTest, BuscaDoCliente)
{
    gravarCliente(45, "ANA", "529.982.247-25");
    gravarCliente(46, "BETO", "123");
    abrirComTodos();
    caixas.esperar({QStringLiteral("Registro não encontrado"), QStringLiteral("Registro inexistente"), vbOKOnly,
                    vbCritical},
                   vbOK);
    buscar("mnuEdicaoAlterar", QStringLiteral("99"));
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), 0);
    for (const auto& [codigo, habilitado] : {std::pair{"45", false}, std::pair{"46", true}}) {
        SCOPED_TRACE(codigo);
        buscar("mnuEdicaoAlterar", QLatin1String(codigo));
        EXPECT_EQ(campo("Cd_CgcCpf").isEnabled(), habilitado);
        EXPECT_EQ(lista("Cd_Cidade").Text(), QStringLiteral("CAMPINAS"));
        EXPECT_EQ(tela->controle<QLineEdit>("Nm_Logradouro")->text(), QStringLiteral("RUA BARAO"));
        janela->menu("mnuEdicaoCancelar");
    }
}

// A stored customer read by each way in shows the names of his districts
// and streets beside their codes, the billing ones apart from the main
// ones.
TEST_F(ClienteTest, NomesDoEnderecoDoClienteLido)
{
    const Caixa encontrado{QStringLiteral("Encontrado registro do CPF no cadastro de cliente, inclusão não permitida, "
                                          "a operação poderá ser continuada como alteração."),
                           QStringLiteral("CPF Cadastrado"), vbOKOnly, vbExclamation};
    executar(QStringLiteral("INSERT INTO Bairro (Cd_Bairro, Cd_Cidade, Nm_Bairro) VALUES (9, 20, 'TAQUARAL')"));
    gravarCliente(45, "ANA", "529.982.247-25");
    executar(QStringLiteral("UPDATE Pessoa SET Cd_LogradouroCob = 8, Cd_BairroCob = 9 WHERE Cd_Pessoa = 45"));
    pastaCompartilhada();
    abrirComTodos();
    const std::pair<const char*, const char*> nomes[] = {{"Nm_Logradouro", "RUA BARAO"},
                                                         {"Nm_Bairro", "CAMBUI"},
                                                         {"Nm_LogradouroCob", "AV NORTE SUL"},
                                                         {"Nm_BairroCob", "TAQUARAL"}};
    const auto conferir = [&] {
        EXPECT_EQ(tela->controle<QLineEdit>("Cd_Bairro")->text(), QStringLiteral("6"));
        EXPECT_EQ(tela->controle<QLineEdit>("Cd_BairroCob")->text(), QStringLiteral("9"));
        for (const auto& [caixa, nome] : nomes)
            EXPECT_EQ(tela->controle<QLineEdit>(caixa)->text(), QLatin1String(nome)) << caixa;
    };
    const std::pair<const char*, std::function<void()>> casos[] = {
        {"Consultar", [&] { buscar("mnuEdicaoConsultar", QStringLiteral("45")); }},
        {"Alterar", [&] { buscar("mnuEdicaoAlterar", QStringLiteral("45")); }},
        {"DocumentoNaInclusao",
         [&] {
             janela->menu("mnuEdicaoIncluir");
             teclar(Qt::Key_Down);
             teclar(Qt::Key_Tab);
             ASSERT_EQ(foco(), QStringLiteral("Cd_CgcCpf"));
             teclar(Qt::Key_Home);
             digitar(QStringLiteral("52998224725"));
             caixas.esperar(encontrado, vbOK);
             teclar(Qt::Key_Tab);
             ASSERT_EQ(caixas.pendentes(), size_t(0));
             ASSERT_EQ(tela->ObcihGerenciamentoFormulario()->No_Andamento(), 2);
         }},
    };
    for (const auto& [caso, ler] : casos) {
        SCOPED_TRACE(caso);
        ASSERT_NO_FATAL_FAILURE(ler());
        ASSERT_EQ(tela->controle<QLineEdit>("Cd_Cliente")->text(), QStringLiteral("45"));
        conferir();
        janela->menu("mnuEdicaoCancelar");
    }
}

// The credit figures beside the limit are the customer's own: his open
// credit coupons and pending receivables, nothing billed, settled, sold
// for cash or of another customer.
TEST_F(ClienteTest, AcumulosDoClienteNaBusca)
{
    gravarCliente(45, "ANA", "529.982.247-25");
    gravarCliente(46, "BETO", "123");
    executar(QStringLiteral("UPDATE Cliente SET Vl_Limite = 1000 WHERE Cd_Cliente = 45"));
    struct Cupom {
        int empresa, numero, cliente, tipoDeVenda;
        const char* fechada;
        const char* valor;
    };
    for (const Cupom& c : {Cupom{1, 1, 45, 11, "N", "100.25"}, Cupom{1, 2, 45, 19, "N", "50"},
                           Cupom{1, 3, 45, 11, "S", "70"}, Cupom{1, 4, 45, 1, "N", "9"},
                           Cupom{1, 6, 46, 11, "N", "7"}})
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, Dt_Movimento, Hr_Emissao, Cd_Caixa, Tp_Venda, Vl_TotalLiquido, "
                                "Ic_CupomConcluido, Ic_Excluido, Cd_Cliente, Fl_Fechada) "
                                "VALUES (%1, 1, %2, '2026-12-20 00:00:00', '2026-12-20 00:00:00', '11:00:00', 4, "
                                "%3, %4, 1, 0, %5, '%6')")
                     .arg(c.empresa)
                     .arg(c.numero)
                     .arg(c.tipoDeVenda)
                     .arg(QLatin1String(c.valor))
                     .arg(c.cliente)
                     .arg(QLatin1String(c.fechada)));
    executar(QStringLiteral("INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Cd_Pessoa, Vl_Saldo, "
                            "No_SituacaoPagamento) VALUES (1, 60, 45, 150, 1), (1, 61, 45, 40, 2)"));
    abrirComTodos();
    buscar("mnuEdicaoAlterar", QStringLiteral("45"));
    EXPECT_EQ(tela->controle<QLineEdit>("Vl_AcumuloAFaturar")->text(), QStringLiteral("150,25"));
    EXPECT_EQ(tela->controle<QLineEdit>("Vl_AcumuloFaturado")->text(), QStringLiteral("150,00"));
    EXPECT_EQ(tela->controle<QLineEdit>("Vl_LimiteDisponivel")->text(), QStringLiteral("699,75"));
}

// Tabbing over the billing page: the frame goes round each control that
// takes part, and stays where it was while the focus passes from one
// control left out (the billing state and city, the search button) to
// another.
TEST_F(ClienteTest, MolduraDoFocoPulaOsControlesDeFora)
{
    const QStringList deFora = {"Cd_UFCob",      "Cd_CidadeCob",     "Cd_CarCob",        "Dt_Inclusao",
                                "Nm_Logradouro", "Nm_Bairro",        "Nm_LogradouroCob", "Nm_BairroCob",
                                "FixaCd_UFCob",  "FixaCd_CidadeCob", "FixaCd_LogradouroCob",
                                "SSTabForm",     "cmdBuscarDadosPersistidos"};
    gravarCliente(45, "ANA", "529.982.247-25");
    abrirComTodos();
    buscar("mnuEdicaoAlterar", QStringLiteral("45"));
    teclar(Qt::Key_B, Qt::AltModifier);
    auto* moldura = tela->findChild<QWidget*>(QStringLiteral("ShapeFoco"));
    ASSERT_NE(moldura, nullptr);
    int ficou = 0, moveu = 0;
    QString antes = foco();
    for (int i = 0; i < 30; ++i) {
        const QRect onde = moldura->geometry();
        QWidget* pai = moldura->parentWidget();
        teclar(Qt::Key_Tab);
        const QString agora = foco();
        SCOPED_TRACE((antes + QStringLiteral(" -> ") + agora).toStdString());
        if (deFora.contains(antes) && deFora.contains(agora)) {
            ++ficou;
            EXPECT_EQ(moldura->geometry(), onde);
            EXPECT_EQ(moldura->parentWidget(), pai);
        } else {
            ++moveu;
            const QWidget& controle = campo(agora.toLatin1().constData());
            EXPECT_EQ(moldura->parentWidget(), controle.parentWidget());
            EXPECT_TRUE(moldura->geometry().contains(controle.geometry()));
        }
        antes = agora;
    }
    EXPECT_GT(ficou, 0) << "no step between two controls left out";
    EXPECT_GT(moveu, 0);
}

// The menu comes only for a customer loaded; none of its reports is left
// disabled; the two that answer "Em desenvolvimento" are hidden, as
// designed, and answer under their members' names when their items run; an
// item the screen has no member for is reported with the item's handler.
TEST_F(ClienteTest, RelatoriosDoCliente)
{
    gravarCliente(12, "ANA", "529.982.247-25");
    abrirComTodos();
    const Caixa consultarAntes{QStringLiteral("Antes de acessar os relatórios é necessário consultar o cliente."),
                               QStringLiteral("Consultar registro"), vbOKOnly, vbExclamation};
    janela->menu("mnuEdicaoConsultar");
    caixas.esperar(consultarAntes, vbOK);
    EXPECT_FALSE(imprimir());
    janela->menu("mnuEdicaoCancelar");
    buscar("mnuEdicaoConsultar", QStringLiteral("12"));
    ASSERT_EQ(tela->controle<QLineEdit>("Nm_Pessoa")->text(), QStringLiteral("ANA"));
    QStringList aguardados;
    EXPECT_TRUE(imprimir([&](QMenu& m) {
        for (QAction* a : m.findChildren<QAction*>())
            if (a->isVisible() && !a->isEnabled() && !a->isSeparator() && !a->menu())
                aguardados << a->objectName() + QLatin1Char(' ') + a->toolTip();
    }));
    EXPECT_TRUE(aguardados.isEmpty()) << aguardados.join(QLatin1Char('\n')).toStdString();
    for (const char* membro : {"RelatorioNotasFiscaisFaturamento", "RelatorioRecebimentoDeVenda"}) {
        SCOPED_TRACE(membro);
        caixas.esperar({QStringLiteral("Em desenvolvimento"), QLatin1String(membro), vbOKOnly, vbInformation}, vbOK);
        const char* item = qstrcmp(membro, "RelatorioRecebimentoDeVenda") == 0 ? "mnuClienteRecebimentoDeVenda"
                                                                               : "mnuClienteNotasFiscaisFaturamento";
        EXPECT_FALSE(itemDoMenu(item).isVisible());
        EXPECT_TRUE(imprimir([item](QMenu&) { PopUpRelatorios::instancia().executarItem(QLatin1String(item)); }));
        EXPECT_EQ(caixas.pendentes(), size_t(0));
    }
    caixas.esperar(erro(QStringLiteral("O objeto não dá suporte para a propriedade ou método")), vbOK);
    PopUpRelatorios::instancia().executarItem(QStringLiteral("mnuFornecedorContaCorrente"));
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_TRUE(logDoDia().contains(QStringLiteral(", PopUpRelatorios.mnuFornecedorContaCorrente_Click")))
        << logDoDia().toStdString();
}

// Customer 12 read, then a new search begun: the code box's text decides,
// its leading number must be the customer read for the report menu to come.
TEST_F(ClienteTest, RelatoriosPeloCodigoDaCaixa)
{
    gravarCliente(12, "ANA", "529.982.247-25");
    gravarCliente(13, "BETO", "111.444.777-35");
    abrirComTodos();
    buscar("mnuEdicaoConsultar", QStringLiteral("12"));
    ASSERT_EQ(tela->controle<QLineEdit>("Nm_Pessoa")->text(), QStringLiteral("ANA"));
    const Caixa consultarAntes{QStringLiteral("Antes de acessar os relatórios é necessário consultar o cliente."),
                               QStringLiteral("Consultar registro"), vbOKOnly, vbExclamation};
    for (const auto& [texto, menu] : {std::pair{"13", false}, std::pair{"12ab", true}, std::pair{"12", true}}) {
        SCOPED_TRACE(texto);
        janela->menu("mnuEdicaoCancelar");
        janela->menu("mnuEdicaoConsultar");
        ASSERT_EQ(foco(), QStringLiteral("Cd_Cliente"));
        digitar(QLatin1String(texto));
        ASSERT_EQ(tela->controle<QLineEdit>("Cd_Cliente")->text(), QString::fromLatin1(texto).toUpper());
        if (!menu)
            caixas.esperar(consultarAntes, vbOK);
        EXPECT_EQ(imprimir(), menu);
        EXPECT_EQ(caixas.pendentes(), size_t(0));
    }
}

// The sale-permission entry of the customer fetched names the menu's item
// of permitted or forbidden items; no entry leaves it as it was.
TEST_F(ClienteTest, LegendaDosItensLiberadosPelaPermissao)
{
    gravarCliente(12, "ANA", "529.982.247-25");
    abrirComTodos();
    const std::pair<int, const char*> casos[] = {{1, "Itens com venda proibida"},
                                                 {2, "Itens com venda permitida"},
                                                 {0, "Itens com venda permitida"},
                                                 {3, "Empenhos pendentes"}};
    for (const auto& [codigo, legenda] : casos) {
        SCOPED_TRACE(codigo);
        executar(QStringLiteral("UPDATE Cliente SET No_RestricaoDeVenda = %1").arg(codigo));
        buscar("mnuEdicaoConsultar", QStringLiteral("12"));
        EXPECT_EQ(itemDoMenu("mnuClienteItensComLiberacaoEOuBloqueioDeVenda").text(), QString::fromUtf8(legenda));
        janela->menu("mnuEdicaoCancelar");
    }
}

// The situation list of a customer fetched is enabled for the credit
// right, and for a cancelled or insolvent customer only with the blocking
// right too.
TEST_F(ClienteTest, SituacaoDeCreditoPelosDireitos)
{
    gravarCliente(45, "ANA", "529.982.247-25");
    for (const int32_t credito : {0, 1})
        for (const int32_t cobranca : {0, 1}) {
            for (const char* f : Flags)
                flag(f, 1);
            flag("FlCClienteCred_I", credito);
            flag("FlcClienteCobBloq_I", cobranca);
            ASSERT_TRUE(abrir());
            for (int32_t situacao = 1; situacao <= 5; ++situacao) {
                SCOPED_TRACE(testing::Message() << "credito " << credito << " cobranca " << cobranca << " situacao "
                                                << situacao);
                executar(QStringLiteral("UPDATE Cliente SET No_SituacaoCredito = %1").arg(situacao));
                buscar("mnuEdicaoAlterar", QStringLiteral("45"));
                EXPECT_EQ(lista("No_SituacaoCredito").ListIndex(), situacao - 1);
                const bool encerrada = situacao >= 4;
                EXPECT_EQ(habilitado("No_SituacaoCredito"), credito == 1 && (!encerrada || cobranca == 1));
                janela->menu("mnuEdicaoCancelar");
            }
            tela->close();
            QCoreApplication::processEvents();
        }
}

// One card line: type at 1, number at 2-6, holder at 7-46, documents after 160.
QByteArray linhaDeCartao(const char* tipo, const char* numero, const char* nome)
{
    const auto campo = [](const char* texto, int largura) {
        return Cp1252::codificar(QString::fromUtf8(texto)).leftJustified(largura, ' ', true);
    };
    return campo(tipo, 1) + campo(numero, 5) + campo(nome, 40) + QByteArray(114, ' ') + campo("", 36);
}

// Customer 40 "FROTA" (card types 2) and 41 "OUTRA" (types 1, 3 and 4),
// the card type 5 linked to no customer; customer 40 altered with the
// layout "CARTÕES CALU" chosen by keys.
class ImportacaoDeCartoesTest : public ClienteTest {
protected:
    void SetUp() override
    {
        ClienteTest::SetUp();
        if (IsSkipped())
            return;
        gravarCliente(40, "FROTA", "529.982.247-25");
        gravarCliente(41, "OUTRA", "111.444.777-35");
        for (int tipo = 1; tipo <= 5; ++tipo)
            executar(QStringLiteral("INSERT INTO TipoCartao (Cd_TipoCartao, Nm_TipoCartao) VALUES (%1, 'TIPO %1')")
                         .arg(tipo));
        for (const auto& [tipo, dono] : {std::pair{1, 41}, {2, 40}, {3, 41}, {4, 41}})
            executar(QStringLiteral("INSERT INTO TipoCartaoCliente (Cd_TipoCartao, Cd_Cliente, Cd_PessoaUsuaria, "
                                    "No_Estabelecimento, No_ProcedimentoAutorizacao) VALUES (%1, %2, 1, 1, 1)")
                         .arg(tipo)
                         .arg(dono));
    }
    void abrirNoCliente40()
    {
        abrirComTodos();
        buscar("mnuEdicaoAlterar", QStringLiteral("40"));
        teclar(Qt::Key_Z, Qt::AltModifier);
        ASSERT_TRUE(tabAte("No_LayOutArqImpCartoes"));
        teclar(Qt::Key_End);
        ASSERT_EQ(lista("No_LayOutArqImpCartoes").Text(), QStringLiteral("CARTÕES CALU"));
    }
    void escrever(const QByteArray& bytes)
    {
        QFile f(caminho());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QString caminho() { return pasta.caminho(QStringLiteral("cartoes.txt")); }
    // Importar from the toolbar, its one item, the file dialog chosen or cancelled.
    void importar(bool escolhe, const QString& arquivo = {})
    {
        const QString escolhido = arquivo.isEmpty() ? caminho() : arquivo;
        modais.esperar(QStringLiteral("DialogoAbrirArquivo"), [escolhido, escolhe](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Importação arquivos cartões"));
            if (!escolhe) {
                d.reject();
                return;
            }
            static_cast<QFileDialog&>(d).selectFile(escolhido);
            d.accept();
        });
        bool apareceu = false;
        const auto conexao = QObject::connect(&PopUpImportacao::instancia(), &PopUpImportacao::submenuVaiAparecer,
                                              [&](QMenu& m) {
                                                  apareceu = true;
                                                  QTimer::singleShot(0, &m, [&m] {
                                                      PopUpImportacao::instancia()
                                                          .item(QStringLiteral("mnuClienteImportarCartao"))
                                                          ->trigger();
                                                      m.close();
                                                  });
                                              });
        janela->edicao().botao(QStringLiteral("Importar"))->trigger();
        QObject::disconnect(conexao);
        QApplication::setActiveWindow(janela->edicao().ActiveForm()->window());
        EXPECT_TRUE(apareceu);
    }
    int cartoes() { return contar(QStringLiteral("Cartao")); }
};

// The import from the toolbar's Importar: the customer's menu, its one
// item, the file dialog; good cards stored with the success message; a
// cancelled dialog does nothing.
TEST_F(ImportacaoDeCartoesTest, ArquivoBomECancelado)
{
    abrirNoCliente40();
    escrever(linhaDeCartao("2", "00101", "JOSÉ CONCEIÇÃO") + "\r\n" + linhaDeCartao("2", "00102", "ANA") + "\r\n");
    caixas.esperar(informacao("Importação concluída com sucesso!", "Importação concluída"), vbOK);
    importar(true);
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(cartoes(), 2);
    EXPECT_EQ(ler(QStringLiteral("SELECT Nm_Pessoa AS v FROM Cartao WHERE Cd_Cartao = 101")).paraString(),
              QStringLiteral("JOSÉ CONCEIÇÃO"));
    executar(QStringLiteral("DELETE FROM Cartao"));
    importar(false);
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(cartoes(), 0);
}

// Hostile or damaged files: each fails on its line through the error log
// writer, shows no success and leaves none of its cards, the good lines
// before the failing one included.
TEST_F(ImportacaoDeCartoesTest, ArquivosHostis)
{
    const QByteArray boas = linhaDeCartao("2", "00201", "A") + "\r\n" + linhaDeCartao("2", "00202", "B") + "\r\n";
    QByteArray comByte = linhaDeCartao("2", "00203", "C");
    comByte[10] = char(0x81);
    QByteArray comNulo = linhaDeCartao("2", "00203", "C");
    comNulo[10] = '\0';
    const QString semTipoNemCodigo = QStringLiteral(
        "Erros:\r01) É obrigatório informar o tipo do cartão,\r02) É obrigatório informar o código do cartão.\r"
        "Linha do arquivo: 3");
    const struct {
        const char* nome;
        QByteArray conteudo;
        QString mensagem;
    } casos[] = {
        {"numero so de letras", boas + linhaDeCartao("2", "ABCDE", "C") + "\r\n",
         QStringLiteral("Erro:\r01) É obrigatório informar o código do cartão.\rLinha do arquivo: 3")},
        {"linha vazia", boas + "\r\n", semTipoNemCodigo},
        {"tipo 0", boas + linhaDeCartao("0", "00203", "C") + "\r\n", semTipoNemCodigo},
        {"byte 81", boas + comByte + "\r\n", QStringLiteral("Caractere inválido no arquivo.\rLinha do arquivo: 3")},
        {"nulo", boas + comNulo + "\r\n", QStringLiteral("Caractere inválido no arquivo.\rLinha do arquivo: 3")},
        {"tipo sem vinculo", boas + linhaDeCartao("5", "00203", "C") + "\r\n",
         QStringLiteral("Registro nao encontrado(TipoCartaoCliente)\rLinha do arquivo: 3")},
    };
    abrirNoCliente40();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        escrever(caso.conteudo);
        caixas.esperar(erro(caso.mensagem), vbOK);
        importar(true);
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(cartoes(), 0);
        EXPECT_TRUE(logDoDia().contains(QStringLiteral("Cliente.ImportarCartaoConvenioCliente")))
            << logDoDia().toStdString();
    }
}

// Killed half-way through a file of 2,000 cards: none of them is stored.
TEST_F(ImportacaoDeCartoesTest, MortoNoMeioDoArquivo)
{
    const QString passo = QStringLiteral("importação de cartões");
    const char* const meio = "ImportacaoDeCartoesTest.meio";
    const QString variavel = QStringLiteral("VEXO_ARQUIVO_DE_CARTOES");
    if (teste::PassoMorto::ehOPasso(passo)) {
        teste::PassoEmOutroProcesso::apontarPeloAmbiente(sistema.ObVO());
        abrirNoCliente40();
        int cedencias = 0;
        relogio.aoCeder = [&] {
            if (++cedencias == 1000)
                PontoDeParada::aqui(meio);
        };
        importar(true, teste::PassoMorto::valor(variavel));
        FAIL() << "the step went past its point";
    }
    QByteArray arquivo;
    for (int n = 1; n <= 2000; ++n)
        arquivo += linhaDeCartao("2", QByteArray::number(n).rightJustified(5, '0').constData(), "PORTADOR") + "\r\n";
    escrever(arquivo);
    QMap<QString, QString> ambiente = teste::PassoEmOutroProcesso::ambienteDoBanco(banco);
    ambiente.insert(variavel, caminho());
    const teste::PassoMorto::Resultado r = teste::PassoMorto::matar(passo, meio, ambiente);
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    EXPECT_EQ(cartoes(), 0);
}

// Customer 12 "ANA" of company 1 loaded by keys, with a receivable paid in
// shift 1234, a cheque, an invoice, a vehicle of each situation, a product
// restriction, an identification and a pending commitment; the billing
// address on "AV." BRASIL.
class ClienteRelatoriosMovimentoTest : public ClienteTest {
public:
    void SetUp() override
    {
        ClienteTest::SetUp();
        if (IsSkipped())
            return;
        gravarCliente(12, "ANA", "529.982.247-25");
        for (const char* sql : {
                 "INSERT INTO TipoLogradouro (Cd_TipoLogradouro, Nm_TipoLogradouro, Ds_AbreviadoTipoLogradouro) "
                 "VALUES (3, 'AVENIDA', 'AV.')",
                 "INSERT INTO Logradouro (Cd_Logradouro, Cd_Cidade, Cd_TipoLogradouro, Nm_Logradouro, "
                 "Cd_TituloEPatente) VALUES (9, 20, 3, 'BRASIL', 0)",
                 "UPDATE Pessoa SET Cd_LogradouroCob = 9, No_ImovelCob = 120, Ds_ComplementoCob = 'SALA 2' "
                 "WHERE Cd_Pessoa = 12",
                 "UPDATE Pessoa SET Cd_EpCob = '13000000' WHERE Cd_Pessoa = 12",
                 "INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (40, 'MARIA')",
                 "INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario, Dt_Abertura) VALUES (1, 1234, 40, "
                 "'2009-03-05')",
                 "INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento) VALUES (2, 'CHEQUE')",
                 "INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Cd_Pessoa, Dt_Vencimento) VALUES (1, "
                 "500, 12, '2009-03-10')",
                 "INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Cd_Caixa, Cd_TipoRecebimento, "
                 "Tp_DocDebito, No_DocDebito, Dt_Recebimento, Dt_Lancamento, Vl_Recebimento, Vl_Amortizacao, "
                 "Cd_CgcCpf0) VALUES (1, 1, 1234, 2, 10, 500, '2009-03-13', '2009-03-13', 321.5, 321.5, "
                 "'529.982.247-25')",
                 "INSERT INTO NotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota, Cd_Pessoa, Dt_Emissao, Vl_TotalLiquido, "
                 "Ic_Cancelada) VALUES (1, 1, 77, 12, '2009-03-09', 654.25, 0)",
                 "INSERT INTO Veiculo (Cd_PessoaUsuaria, Cd_Veiculo, Cd_Cliente, No_SituacaoCredito, Nm_IdCliente, "
                 "Vl_Limite) VALUES (1, 'LIB0001', 12, 2, 'FROTA', 100), (1, 'BLQ0002', 12, 3, 'FROTA', 200)",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Fl_VendBomba) VALUES "
                 "(1, 1, 'GASOLINA', 1, 1), (1, 2, 'OLEO', 1, 0)",
                 "INSERT INTO RestricaoDeVenda (Cd_PessoaUsuaria, Cd_Cliente, Cd_Produto, No_PermitirVenda) VALUES "
                 "(1, 12, 1, 0), (1, 12, 2, 1)",
                 "INSERT INTO IdentificacaoDoCliente (Cd_PessoaUsuaria, Cd_Cliente, Id_CampoExtraCF, "
                 "Nm_IdentificacaoDoCliente) VALUES (1, 12, '5', 'JOSE')",
                 "INSERT INTO Empenho (Cd_PessoaUsuaria, Cd_Cliente, Id_Empenho, Ds_IdentificadorEmpenhoNaVenda, "
                 "No_Situacao, Dt_Emissao) VALUES (1, 12, 'E7', 'OBRA', 1, '2009-03-02')",
                 "INSERT INTO ItemEmpenho (Cd_PessoaUsuaria, Cd_Cliente, Id_Empenho, No_Item, Cd_Produto, Qt_Unidade, "
                 "Vl_Unitario) VALUES (1, 12, 'E7', 1, 2, 10, 3)",
             })
            executar(QString::fromUtf8(sql));
        abrirComTodos();
        carregar();
    }
    void carregar()
    {
        buscar("mnuEdicaoConsultar", QStringLiteral("12"));
        ASSERT_EQ(tela->controle<QLineEdit>("Nm_Pessoa")->text(), QStringLiteral("ANA"));
    }

    // "Imprimir", then the item reached with the arrow keys (into its
    // submenu with Right) and Enter.
    void escolher(const char* item)
    {
        QAction* alvo = &itemDoMenu(item);
        const auto conexao = QObject::connect(
            &PopUpRelatorios::instancia(), &PopUpRelatorios::submenuVaiAparecer, [alvo](QMenu& m) {
                QTimer::singleShot(0, &m, [&m, alvo] {
                    teste::fotografar(m, m.objectName());
                    QMenu* menu = &m;
                    for (int i = 0; i < 40 && menu->activeAction() != alvo; ++i) {
                        QTest::keyClick(menu, Qt::Key_Down);
                        QMenu* sub = menu->activeAction() ? menu->activeAction()->menu() : nullptr;
                        if (sub && sub->actions().contains(alvo)) {
                            QTest::keyClick(menu, Qt::Key_Right);
                            (void)QTest::qWaitFor([sub] { return sub->isVisible(); }, 1000);
                            menu = sub;
                        }
                    }
                    QTest::keyClick(menu, Qt::Key_Return);
                });
            });
        janela->menu("mnuEdicaoImprimir");
        QObject::disconnect(conexao);
        QApplication::setActiveWindow(janela->edicao().ActiveForm()->window());
    }
    void periodo(const QString& inicio, const QString& fim, bool cancelar = false)
    {
        teste::responderPeriodo(modais, inicio, fim, cancelar);
    }
    // The vehicle filter answered by keys: the option reached by Tab and
    // arrows and pressed with Space, then Enter; or Esc.
    void filtro(const char* opcao, bool cancelar = false)
    {
        const QString alvo = opcao ? QLatin1String(opcao) : QString();
        modais.esperar(QStringLiteral("FiltroRelatorioVeiculosDoCliente"), [alvo, cancelar](QDialog& d) {
            d.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            ASSERT_TRUE(QTest::qWaitFor([&] { return d.isAncestorOf(QApplication::focusWidget()); }, 1000));
            ASSERT_EQ(foco(), QStringLiteral("OKButton"));
            if (!alvo.isEmpty()) {
                teclar(Qt::Key_Tab);
                teclar(Qt::Key_Tab);
                const Qt::Key seta = alvo == QLatin1String("OptTodos") ? Qt::Key_Up : Qt::Key_Down;
                for (int i = 0; i < 3 && foco() != alvo; ++i)
                    teclar(seta);
                ASSERT_EQ(foco(), alvo);
                teclar(Qt::Key_Space);
            }
            teclar(cancelar ? Qt::Key_Escape : Qt::Key_Return);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 1000));
        });
    }
    size_t relatorios() const { return visualizador.documentos.size(); }
    QStringList textos() const { return visualizador.documentos.back()->paginas.value(0).textos(); }
    QString titulo() const
    {
        return visualizador.documentos.back()->paginas.value(0).textos(QStringLiteral("Nm_Relatorio")).join(QString());
    }

    teste::VisualizadorQueGuarda visualizador;
};

// Each entry enabled, without the awaiting tip, and showing its report of
// the customer loaded, with what it asked for.
TEST_F(ClienteRelatoriosMovimentoTest, CadaEntradaMostraSeuRelatorio)
{
    const struct {
        const char* item;
        std::function<void(ClienteRelatoriosMovimentoTest&)> pergunta;
        const char* titulo;
        const char* texto;
    } casos[] = {
        {"mnuClienteConsumoDeCombustivel",
         [](auto& t) { t.periodo(QStringLiteral("01032009"), QStringLiteral("31032009")); },
         "CONSUMO DE COMBUSTÍVEL - ANA - ENTRE:01/03/09 E 31/03/09", "MÉDIA"},
        {"mnuClienteContaCorrente", [](auto& t) { t.periodo(QStringLiteral("01032009"), QStringLiteral("31032009")); },
         "CONTA CORRENTE - ENTRE:01/03/2009 E 31/03/2009", "ANTERIOR"},
        {"mnuClienteComprasComCuponsFiscais",
         [](auto& t) { t.periodo(QStringLiteral("01032009"), QStringLiteral("31032009")); },
         "RELATÓRIO DE CUPONS AGRUPADO POR PRODUTO - CLIENTE:ANA - PERÍODO:01/03/2009 A 31/03/2009", "VALOR TOTAL"},
        {"mnuClienteNotasFiscaisTodas", {}, "NOTAS FISCAIS - ANA(12)", "654,25"},
        {"mnuClienteRecebimentoEmCheque", {}, "RECEBIMENTOS EM CHEQUE - ANA(12)", "R$ 321,50"},
        {"mnuClienteRecebimentoDeConta", {}, "RECEBIMENTOS DE CONTA - ANA(12)", "MARIA"},
        {"mnuClienteIdentificacaoDoCliente", {}, "IDENTIFICAÇÃO DO CLIENTE: ANA", "JOSE"},
        {"mnuClienteItensComLiberacaoEOuBloqueioDeVenda", {}, "PRODUTOS COM VENDA BLOQUEADA - ANA(12)", "GASOLINA"},
        {"mnuClienteVeiculo", [](auto& t) { t.filtro(nullptr); }, "VEÍCULOS CADASTRADOS - ANA(12) - TODOS", "BLQ0002"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.item);
        QAction& item = itemDoMenu(c.item);
        EXPECT_TRUE(item.isEnabled());
        EXPECT_EQ(item.toolTip(), item.text().remove(QLatin1Char('&')));
        const size_t antes = relatorios();
        if (c.pergunta)
            c.pergunta(*this);
        escolher(c.item);
        ASSERT_EQ(relatorios(), antes + 1);
        EXPECT_EQ(titulo(), QString::fromUtf8(c.titulo));
        EXPECT_TRUE(textos().contains(QString::fromUtf8(c.texto))) << textos().join(QLatin1Char('|')).toStdString();
    }
}

// Cancelled, the period gives the message and no report; backwards, the
// picker's own message and nothing after it.
TEST_F(ClienteRelatoriosMovimentoTest, PeriodoCanceladoOuInvertido)
{
    for (const char* item :
         {"mnuClienteConsumoDeCombustivel", "mnuClienteContaCorrente", "mnuClienteComprasComCuponsFiscais"}) {
        SCOPED_TRACE(item);
        periodo({}, {}, true);
        caixas.esperar(informacao("Relatório Cancelado pelo usuário", "Cancelado"), vbOK);
        escolher(item);
        EXPECT_EQ(caixas.pendentes(), 0u);
        periodo(QStringLiteral("31032009"), QStringLiteral("01032009"));
        caixas.esperar(aviso("Data final nao pode ser menor que a inicial.", "Erro na data"), vbOK);
        escolher(item);
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(relatorios(), 0u);
    }
}

// The sale-permission list's choice: through commitments the pending
// ones, forbidding the blocked products, releasing the released ones.
TEST_F(ClienteRelatoriosMovimentoTest, ItensPelaPermissaoDaLista)
{
    const std::tuple<int, const char*, const char*> casos[] = {
        {3, "ANA - EMPENHO(S) PENDENTE(S)", "E7 - OBRA"},
        {1, "PRODUTOS COM VENDA BLOQUEADA - ANA(12)", "GASOLINA"},
        {2, "PRODUTOS COM VENDA LIBERADA - ANA(12)", "OLEO"},
    };
    for (const auto& [codigo, esperado, linha] : casos) {
        SCOPED_TRACE(codigo);
        janela->menu("mnuEdicaoCancelar");
        executar(QStringLiteral("UPDATE Cliente SET No_RestricaoDeVenda = %1").arg(codigo));
        carregar();
        escolher("mnuClienteItensComLiberacaoEOuBloqueioDeVenda");
        EXPECT_EQ(titulo(), QString::fromUtf8(esperado));
        EXPECT_TRUE(textos().contains(QString::fromUtf8(linha))) << textos().join(QLatin1Char('|')).toStdString();
    }
}

// Each option of the vehicle filter lists its vehicles; cancelled, nothing.
TEST_F(ClienteRelatoriosMovimentoTest, VeiculosPeloFiltro)
{
    const std::tuple<const char*, const char*, QStringList, QStringList> casos[] = {
        {"OptTodos", "VEÍCULOS CADASTRADOS - ANA(12) - TODOS", {"LIB0001", "BLQ0002"}, {}},
        {"OptLiberados", "VEÍCULOS CADASTRADOS - ANA(12) - LIBERADOS", {"LIB0001"}, {"BLQ0002"}},
        {"OptBloqueados", "VEÍCULOS CADASTRADOS - ANA(12) - BLOQUEADOS", {"BLQ0002"}, {"LIB0001"}},
    };
    for (const auto& [opcao, esperado, presentes, ausentes] : casos) {
        SCOPED_TRACE(opcao);
        filtro(opcao);
        escolher("mnuClienteVeiculo");
        EXPECT_EQ(titulo(), QString::fromUtf8(esperado));
        for (const QString& p : presentes)
            EXPECT_TRUE(textos().contains(p)) << p.toStdString();
        for (const QString& a : ausentes)
            EXPECT_FALSE(textos().contains(a)) << a.toStdString();
    }
    filtro("OptBloqueados", true);
    escolher("mnuClienteVeiculo");
    EXPECT_EQ(relatorios(), 3u);
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// The billing address on four lines: the street type's abbreviation runs
// into the street, the number or " S/N" for none or 0, the complement.
TEST_F(ClienteRelatoriosMovimentoTest, EnvelopeDoEnderecoDeCobranca)
{
    const std::pair<const char*, const char*> casos[] = {
        {"120", "AV.BRASIL, 120 SALA 2 - CAMBUI"}, {"0", "AV.BRASIL S/N SALA 2 - CAMBUI"},
        {"NULL", "AV.BRASIL S/N SALA 2 - CAMBUI"}};
    for (const auto& [numero, linha] : casos) {
        SCOPED_TRACE(numero);
        janela->menu("mnuEdicaoCancelar");
        executar(QStringLiteral("UPDATE Pessoa SET No_ImovelCob = %1 WHERE Cd_Pessoa = 12").arg(QLatin1String(numero)));
        carregar();
        escolher("mnuClienteEnvelopeComEndereco");
        EXPECT_EQ(textos(), (QStringList{"ANA", QString::fromUtf8(linha), "CAMPINAS / SP",
                                         tela->controle<MaskEdBox>("Cd_EpCob")->Text()}));
    }
    EXPECT_EQ(visualizador.documentos.back()->legenda, QStringLiteral("Endereço"));
}

// A report that fails: one message, one line of the day's log naming the
// screen's member, the customer still shown; the next report runs.
TEST_F(ClienteRelatoriosMovimentoTest, RelatorioQueFalhaFicaNoLog)
{
    const CdBancoDadosEnum banco = sistema.ObVO().Cd_BD;
    sistema.ObVO().Cd_BD = CdBancoDadosEnum(99);
    const QString antes = logDoDia();
    caixas.esperar(erro(QStringLiteral("Provedor não encontrado: a string de conexão não informa Provider (SQLite ou "
                                       "PostgreSQL).")),
                   vbOK);
    escolher("mnuClienteIdentificacaoDoCliente");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(relatorios(), 0u);
    const QString novo = logDoDia().mid(antes.size());
    EXPECT_EQ(novo.count(QStringLiteral(", Cliente.RelIdentificacaoDoCliente")), 1) << novo.toStdString();
    EXPECT_TRUE(novo.contains(QStringLiteral("RLCliente.RelIdentificacaoDoCliente"))) << novo.toStdString();
    EXPECT_EQ(tela->controle<QLineEdit>("Nm_Pessoa")->text(), QStringLiteral("ANA"));
    sistema.ObVO().Cd_BD = banco;
    escolher("mnuClienteNotasFiscaisTodas");
    EXPECT_EQ(relatorios(), 1u);
}

}  // namespace

namespace {

// ANA (12) fetched on the screen, with an open receivable of 100,00 at 3 %
// a month due 07/12/2026 whose last update stored no days nor interest, a
// settled one, a credit coupon of each kind and a special price of DIESEL
// (list price 5,00, 10 % off) stored before the list price changed.
class ClienteRelatoriosDasContasTest : public ClienteTest {
protected:
    void SetUp() override
    {
        ClienteTest::SetUp();
        if (IsSkipped())
            return;
        gravarCliente(12, "ANA", "529.982.247-25");
        for (const char* sql : {
                 "INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Cd_Pessoa, Cd_TipoContaAReceber, "
                 "Cd_CarCob, Dt_VencPro, Vl_Debito, Vl_Pagamentos, Vl_Saldo, Tx_Mora, Qt_DiasAtraso, Vl_ComJuros) "
                 "VALUES (1, 1, 12, 1, 1, '2026-12-07 00:00:00', 100, 0, 100, 3, 0, 0), "
                 "(1, 2, 12, 1, 1, '2026-12-01 00:00:00', 40, 40, 0, 3, 0, 0)",
                 "INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, Dt_Movimento, "
                 "Cd_Cliente, Tp_Venda, Fl_Fechada, Dt_Fechamento, Dt_Vencimento, Vl_TotalLiquido, Cd_ContaAReceber) "
                 "VALUES (1, 1, 301, '2026-12-10 00:00:00', '2026-12-10 00:00:00', 12, 12, 'N', "
                 "'2026-12-15 00:00:00', '2026-12-30 00:00:00', 70, 0), "
                 "(1, 1, 302, '2026-12-11 00:00:00', '2026-12-11 00:00:00', 12, 11, 'N', '2026-12-15 00:00:00', "
                 "'2026-12-30 00:00:00', 80, 0), "
                 "(1, 1, 303, '2026-12-12 00:00:00', '2026-12-12 00:00:00', 12, 12, 'S', '2026-12-15 00:00:00', "
                 "'2026-12-30 00:00:00', 90, 600)",
                 "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Vl_Preco) VALUES (1, 1, 'DIESEL', 5)",
                 "INSERT INTO CondEspecialPreco (Cd_PessoaUsuaria, Cd_Cliente, Cd_Produto, Tp_Condicao, "
                 "Vl_Alteracao, Vl_Preco) VALUES (1, 12, 1, 11, 10, 4.5)",
             })
            executar(QString::fromUtf8(sql));
        executar(QStringLiteral("UPDATE Cliente SET No_TipoPagamento = 3 WHERE Cd_Cliente = 12"));
        abrirComTodos();
        buscar("mnuEdicaoConsultar", QStringLiteral("12"));
        QCoreApplication::processEvents();
        ASSERT_EQ(tela->controle<QLineEdit>("Nm_Pessoa")->text(), QStringLiteral("ANA"));
    }

    // "Imprimir", then the item reached by the arrow keys, through its
    // submenu when it has one, and Enter.
    void escolher(const char* item)
    {
        QAction* alvo = &itemDoMenu(item);
        const auto conexao = QObject::connect(&PopUpRelatorios::instancia(), &PopUpRelatorios::submenuVaiAparecer,
                                              [alvo](QMenu& m) {
                                                  QTimer::singleShot(0, &m, [&m, alvo] { irAte(m, alvo); });
                                              });
        janela->menu("mnuEdicaoImprimir");
        QObject::disconnect(conexao);
        QApplication::setActiveWindow(janela->edicao().ActiveForm()->window());
    }
    static void irAte(QMenu& m, QAction* alvo)
    {
        QMenu* menu = &m;
        if (!m.actions().contains(alvo))
            for (QAction* a : m.actions())
                if (a->menu() != nullptr && a->menu()->actions().contains(alvo)) {
                    for (int i = 0; i < 30 && m.activeAction() != a; ++i)
                        QTest::keyClick(&m, Qt::Key_Down);
                    QTest::keyClick(&m, Qt::Key_Right);
                    menu = a->menu();
                    EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000));
                }
        for (int i = 0; i < 30 && menu->activeAction() != alvo; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        EXPECT_EQ(menu->activeAction(), alvo);
        // An item the keys cannot reach (disabled) leaves the menu unanswered.
        if (menu->activeAction() != alvo) {
            m.close();
            return;
        }
        QTest::keyClick(menu, Qt::Key_Return);
    }
    // The next update-date dialog answered by keys: the day typed and
    // Alt+O, or Alt+C.
    void dataDaAtualizacao(const QString& dia, bool cancelar = false)
    {
        modais.esperar(QStringLiteral("DiaMesAno"), [=](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Data para atualização dos débitos"));
            d.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            ASSERT_TRUE(QTest::qWaitFor([&] { return d.isAncestorOf(QApplication::focusWidget()); }, 1000));
            if (!cancelar)
                digitar(dia);
            teclar(cancelar ? Qt::Key_C : Qt::Key_O, Qt::AltModifier);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 1000));
        });
    }
    size_t mostrados() const { return visualizador.documentos.size(); }
    const Pagina& pagina() const { return visualizador.documentos.back()->paginas.front(); }
    QString titulo() const { return pagina().textos(QStringLiteral("Nm_Relatorio")).join(QString()); }
    QString guardado(const char* coluna)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM ContaAReceber WHERE Cd_ContaAReceber = 1")
                       .arg(QLatin1String(coluna)))
            .paraString();
    }

    teste::VisualizadorQueGuarda visualizador;
};

// The eight entries are offered; each shows its report of ANA, the coupon
// titles with her bank payment form.
TEST_F(ClienteRelatoriosDasContasTest, CadaEntradaMostraSeuRelatorio)
{
    const std::pair<const char*, const char*> casos[] = {
        {"mnuClienteContaAReceberLiquidada", "CONTAS A RECEBER LIQUIDADAS - ANA(12)"},
        {"mnuClienteCuponsACreditoNaoFaturadoPlaca", "CUPONS A CRÉDITO NÃO FATURADO - ANA(12) - BANCÁRIA"},
        {"mnuClienteCuponsACreditoNaoFaturadoCartao",
         "CUPONS A CRÉDITO NÃO FATURADO - ANA(12) - AGRUPADO POR CARTÃO - BANCÁRIA"},
        {"mnuClienteCuponsACreditoNaoFaturadoCartaoNaoAprovado",
         "CUPONS A CRÉDITO NÃO FATURADO - ANA(12) - AGRUPADO POR CARTÃO (NÃO APROVADO) - BANCÁRIA"},
        {"mnuClienteCuponsACreditoFaturadoPlaca", "CUPONS A CRÉDITO FATURADO - ANA - 12(12) - BANCÁRIA"},
        {"mnuClienteCuponsACreditoFaturadoCartao",
         "CUPONS A CRÉDITO FATURADO - ANA - 12(12) AGRUPADO POR CARTÃO - BANCÁRIA"},
    };
    for (const auto& [item, esperado] : casos) {
        SCOPED_TRACE(item);
        ASSERT_TRUE(itemDoMenu(item).isEnabled());
        EXPECT_FALSE(itemDoMenu(item).toolTip().contains(QStringLiteral("Ainda não disponível")));
        const size_t antes = mostrados();
        escolher(item);
        ASSERT_EQ(mostrados(), antes + 1);
        EXPECT_EQ(titulo(), QString::fromUtf8(esperado));
        EXPECT_EQ(caixas.pendentes(), size_t(0));
    }
    // The settled receivable of 40,00 and the invoiced coupon of 90,00 are ANA's.
    escolher("mnuClienteContaAReceberLiquidada");
    EXPECT_TRUE(pagina().textos().contains(QStringLiteral("40,00")));
    escolher("mnuClienteCuponsACreditoFaturadoPlaca");
    EXPECT_TRUE(pagina().textos().contains(QStringLiteral("90,00")));
}

// Cancelled: nothing stored, nothing shown. Run for 27/12/2026: the debt is
// updated to 20 days and 102,00 before the report, which prints those.
TEST_F(ClienteRelatoriosDasContasTest, PendentesAtualizadosNaDataDigitada)
{
    dataDaAtualizacao({}, true);
    escolher("mnuClienteContaAReceberPendente");
    EXPECT_EQ(modais.executados(), QStringList{QStringLiteral("DiaMesAno")});
    EXPECT_EQ(mostrados(), size_t(0));
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(guardado("Qt_DiasAtraso"), QStringLiteral("0"));

    dataDaAtualizacao(QStringLiteral("27122026"));
    escolher("mnuClienteContaAReceberPendente");
    ASSERT_EQ(mostrados(), size_t(1));
    EXPECT_FALSE(sistema.ObVO().ConnectionDb().State()) << "the step's bracket is closed";
    EXPECT_EQ(guardado("Qt_DiasAtraso"), QStringLiteral("20"));
    EXPECT_DOUBLE_EQ(ler(QStringLiteral("SELECT Vl_ComJuros AS v FROM ContaAReceber WHERE Cd_ContaAReceber = 1"))
                         .paraDouble(),
                     102.0);
    EXPECT_EQ(titulo(), QStringLiteral("CONTAS A RECEBER PENDENTE - ANA(12)"));
    EXPECT_EQ(pagina().textos(QStringLiteral("Ds_Atualizacao")),
              QStringList{QStringLiteral("VALORES ATUALIZADO ATÉ: 27/12/2026")});
    EXPECT_EQ(pagina().textos(QStringLiteral("Qt_DiasAtraso")), QStringList{QStringLiteral("20")});
    EXPECT_EQ(pagina().textos(QStringLiteral("Vl_ComJuros")), QStringList{QStringLiteral("102,00")});
}

// The pending statement printed from the consulted customer, the screen
// closed by its frame.
TEST_F(ClienteRelatoriosDasContasTest, FechadaDepoisDoExtratoPendente)
{
    dataDaAtualizacao(QStringLiteral("27122026"));
    escolher("mnuClienteContaAReceberPendente");
    ASSERT_EQ(mostrados(), size_t(1));
    fecharPelaMoldura();
}

// The list price goes to 6,00: the special price is worked out again
// before the report, which prints 5,40 beside the new list price.
TEST_F(ClienteRelatoriosDasContasTest, PrecoDiferenciadoDepoisDaMudancaDePreco)
{
    executar(QStringLiteral("UPDATE Produto SET Vl_Preco = 6 WHERE Cd_Produto = 1"));
    escolher("mnuClienteProdutoComPrecoDiferenciado");
    ASSERT_EQ(mostrados(), size_t(1));
    EXPECT_EQ(titulo(), QStringLiteral("PRODUTOS COM PREÇO DIFERENCIADO - ANA (12)"));
    EXPECT_EQ(pagina().textos(QStringLiteral("Vl_PrecoTabela")), QStringList{QStringLiteral("6,00")});
    EXPECT_EQ(pagina().textos(QStringLiteral("Vl_PrecoDiferenciado")), QStringList{QStringLiteral("5,40")});
}

// A report that fails: one message with the database's error, one log line
// naming the screen's member, no report, the screen as it was.
TEST_F(ClienteRelatoriosDasContasTest, RelatorioQueFalha)
{
    executar(QStringLiteral("DROP TABLE CarCob"));
    RLCliente rl;
    rl.setObBOSistema(sistema);
    const Erro e = teste::erroDe([&] { rl.RelatorioContaAReceberLiquidada(tela->ObBOCliente()); });
    caixas.esperar(erro(e.descricao()), vbOK);
    escolher("mnuClienteContaAReceberLiquidada");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(mostrados(), size_t(0));
    EXPECT_EQ(logDoDia().count(QStringLiteral(", Cliente.ClienteContaAReceberLiquidada")), 1)
        << logDoDia().toStdString();
    EXPECT_EQ(tela->controle<QLineEdit>("Nm_Pessoa")->text(), QStringLiteral("ANA"));
    EXPECT_EQ(tela->controle<QLineEdit>("Cd_Cliente")->text(), QStringLiteral("12"));
    // The next report is asked for at once.
    escolher("mnuClienteCuponsACreditoNaoFaturadoPlaca");
    EXPECT_EQ(mostrados(), size_t(1));
}

}  // namespace

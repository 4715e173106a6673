/*
 * Builds the screen the editing tests work on and the fixtures around it. A fixture's SetUp hands
 * its own business objects to the global EditingContext and opens a main window; abrir() then
 * creates a screen, gives it its rights and shows it. The database fixture adds a catalogue of its
 * own as the current schema, with the tables created from it. Teardown runs in reverse: the window
 * goes first, then the context, then the earlier schema comes back.
 */
#include "TelaDeTeste.h"

#include "ColunasDoRegistro.h"
#include "ComboBox.h"
#include "ConteudoDeArquivo.h"
#include "CriadorBanco.h"
#include "EditingContext.h"
#include "Esquema.h"
#include "FacadeForm.h"
#include "FlexGrid.h"
#include "MaskEdBox.h"
#include "PopUpHolder.h"
#include "Recordset.h"
#include "ScreenControls.h"
#include "Tabelas.h"
#include "Twips.h"
#include "Connection.h"
#include "TextBox.h"
#include "VOSistema.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTextEdit>
#include <QToolBar>
#include <utility>

VO_TABELA(VOEdicaoTeste, VOEDICAOTESTE_PROPRIEDADES)

namespace CaixasDaEdicao {
const Caixa incluido{QStringLiteral("Registro incluído com sucesso!"), QStringLiteral("Registro incluído"), vbOKOnly,
                     vbInformation};
const Caixa alterado{QStringLiteral("Registro alterado com sucesso!"), QStringLiteral("Registro alterado"), vbOKOnly,
                     vbInformation};
const Caixa excluido{QStringLiteral("Registro excluído com sucesso!"), QStringLiteral("Registro excluído"), vbOKOnly,
                     vbInformation};
// The second button is the default, so Enter alone answers No and nothing is deleted.
const Caixa confirmaExclusao{QStringLiteral("Confirma a exclusão desse registro?"), QStringLiteral("Confirma exclusão?"),
                             vbYesNo, vbQuestion, vbDefaultButton2};
const Caixa naoEncontrado{QStringLiteral("Registro não encontrado"), QStringLiteral("Registro inexistente"), vbOKOnly,
                          vbCritical};
}  // namespace CaixasDaEdicao

// The same two columns as the key declareEdicaoTeste gives the table; the two lists have to change
// together.
DALEdicaoTeste::DALEdicaoTeste() : DAL("DALEdicaoTeste", "EdicaoTeste", {{{"Cd_PessoaUsuaria", "Cd_Registro"}}}) {}

void declararEdicaoTeste(Catalogo& c)
{
    using namespace tipos;
    colunasDoRegistro(c.tabela("EdicaoTeste"), VOEdicaoTeste::Tabela(), {{"Nm_Registro", VarChar(40)}, {"No_Placa", VarChar(8)}, {"Nm_Apelido", VarChar(20)}},
                      {"Nm_FormularioEdicao"})
        .chave({"Cd_PessoaUsuaria", "Cd_Registro"});
}

TelaQuePublica::TelaQuePublica(const QStringList& membros)
{
    setObjectName(QStringLiteral("TelaQuePublica"));
    construirControles({{"Nm_Registro", TipoControle::TextBox, {}, 1}});
    // Each published member only notes its own name, so chamados shows which were called and in
    // what order. The name is captured by copy, as m ends with its turn of the loop.
    for (const QString& m : membros)
        publicarMembro(m, [this, m] { chamados << m; });
}

TelaDeTeste::TelaDeTeste(QWidget* pai, Opcoes opcoes)
    : EditingScreen(pai, opcoes)
{
    setObjectName(QStringLiteral("TelaDeTeste"));
    definirTamanhoTwips(9000, 6600);
    // Tab indexes run from 1 to 22 and the focus tests rely on them, so a control put in the
    // middle shifts their expected stops. The two Nm_Apelido share a name on purpose and are
    // placed relative to fraApelidos: the second ends at 1950 + 1700 = 3650, inside the frame's
    // 3800.
    construirControles({
        {"lblRegistro", TipoControle::Label, QStringLiteral("Código"), 0, {120, 120, 1200, 255}},
        {"Cd_Registro", TipoControle::TextBox, {}, 1, {1400, 120, 1200, 315}, QStringLiteral("PKI")},
        {"Nm_Registro", TipoControle::TextBox, {}, 2, {1400, 480, 3000, 315}},
        {"Vl_Valor", TipoControle::TextBox, {}, 3, {1400, 840, 1500, 315}},
        {"Qt_Quantidade", TipoControle::TextBox, {}, 4, {1400, 1200, 1500, 315}},
        {"Dt_Movimento", TipoControle::MaskEdBox, {}, 5, {1400, 1560, 1200, 315}},
        {"Dt_Hora", TipoControle::MaskEdBox, {}, 6, {1400, 1920, 1800, 315}},
        {"No_Placa", TipoControle::MaskEdBox, {}, 7, {1400, 2280, 1200, 315}},
        {"Cd_Tipo", TipoControle::ComboBox, {}, 8, {1400, 2640, 2400, 315}},
        {"Cd_Cidade", TipoControle::ComboBox, {}, 9, {1400, 3000, 2400, 315}},
        {"FixaCd_Cidade", TipoControle::CheckBox, QStringLiteral("Fixar"), 10, {3900, 3000, 900, 315}},
        {"Ic_Ativo", TipoControle::CheckBox, QStringLiteral("Ativo"), 11, {1400, 3360, 1200, 315}},
        {"Ic_Opcao", TipoControle::OptionButton, QStringLiteral("Opção"), 12, {1400, 3720, 1200, 315}},
        {"optOutra", TipoControle::OptionButton, QStringLiteral("Outra"), 13, {2700, 3720, 1200, 315}},
        {"Dt_Escolhida", TipoControle::DTPicker, {}, 14, {1400, 4080, 1500, 315}},
        {"fraApelidos", TipoControle::Frame, QStringLiteral("Apelidos"), 15, {5000, 120, 3800, 1100}},
        {"Nm_Apelido", TipoControle::TextBox, {}, 16, {120, 300, 1700, 315}, {}, 0, "fraApelidos"},
        {"Nm_Apelido", TipoControle::TextBox, {}, 17, {1950, 300, 1700, 315}, {}, 0, "fraApelidos"},
        {"Nm_Vinculo", TipoControle::TextBox, {}, 18, {5000, 1400, 2000, 315}, QStringLiteral("Relacionamento")},
        {"No_Lista", TipoControle::ComboBox, {}, 19, {5000, 1760, 2000, 315}, QStringLiteral("NL")},
        {"Grade", TipoControle::FlexGrid, {}, 20, {5000, 2120, 3800, 1500}},
        {"cmdBuscarDadosPersistidos", TipoControle::CommandButton, QStringLiteral("&Buscar"), 21,
         {5000, 3800, 1200, 375}},
        {"No_Documento", TipoControle::TextBox, {}, 22, {6400, 3800, 1500, 315}},
        {"PicLogo", TipoControle::TextBox, {}, -1, {120, 4800, 1200, 315}},
        {"ShapeFoco", TipoControle::ShapeFoco},
    });
    controle<MaskEdBox>("Dt_Movimento")->setMask(QStringLiteral("##/##/####"));
    controle<MaskEdBox>("Dt_Hora")->setMask(QStringLiteral("##/##/#### ##:##"));
    // The question marks are escaped because two of them followed by "-" form a trigraph, which a
    // compiler that honours trigraphs would turn into "~".
    controle<MaskEdBox>("No_Placa")->setMask(QStringLiteral("\?\?\?-####"));
    auto* tipo = controle<ComboBox>("Cd_Tipo");
    // DIESEL is there twice, with codes 1 and 3, so the text alone doesn't tell which entry is
    // meant.
    for (auto [texto, codigo] : {std::pair{"SELECIONE ->", 0}, {"DIESEL", 1}, {"GASOLINA", 2}, {"DIESEL", 3}}) {
        tipo->AddItem(QLatin1String(texto));
        tipo->setItemData(tipo->NewIndex(), codigo);
    }
    auto* cidade = controle<ComboBox>("Cd_Cidade");
    // The codes 10 and 20 differ from the positions 1 and 2, so taking one for the other shows up
    // in a test.
    for (auto [texto, codigo] : {std::pair{"SELECIONE ->", 0}, {"CAMPINAS", 10}, {"SANTOS", 20}}) {
        cidade->AddItem(QLatin1String(texto));
        cidade->setItemData(cidade->NewIndex(), codigo);
    }
    auto* lista = controle<ComboBox>("No_Lista");
    for (const char* texto : {"PRIMEIRA", "SEGUNDA"})
        lista->AddItem(QLatin1String(texto));
    ScreenControls::setTabStop(controle<TextBox>("Nm_Vinculo"), false);
    auto* grade = controle<FlexGrid>("Grade");
    // Two columns parted by "|": Item aligned left, Valor aligned right.
    grade->setFormatString(QStringLiteral("<Item|>Valor"));
    m_rico = new QTextEdit(this);
    m_rico->setObjectName(QStringLiteral("Ds_Observacao"));
    m_rico->setGeometry(Twips::retangulo(5000, 4300, 3800, 900));
    // textChanged also fires when code sets the text, not just on typing, so both are counted.
    connect(controle<TextBox>("Nm_Registro"), &QLineEdit::textChanged, this, [this] { ++mudancasDoNome; });
    connect(controle<QPushButton>("cmdBuscarDadosPersistidos"), &QPushButton::clicked, this,
            &TelaDeTeste::cmdBuscarDadosPersistidos_Click);
    definirTitulo(QStringLiteral("Tela de Teste"));
    definirObjetoDeNegocio(bo);
    publicarMembro(QStringLiteral("ImprimeFormulario"), [this] { ++concluidas; });
}

bool TelaDeTeste::Form_Load()
{
    // The rights are read here, so a test has to set direitos before the form loads, as abrir()
    // does between creating the screen and showing it.
    return iniciarEdicao(direitos);
}

void TelaDeTeste::Concluir()
{
    // The test's hook runs before the real conclusion; if it throws, the base class is not
    // reached.
    if (aoConcluir)
        aoConcluir();
    EditingScreen::Concluir();
}

void TelaDeTeste::antesDeConcluir()
{
    // Reading the flag also clears it, so just one conclusion is suspended and the next goes
    // through.
    if (std::exchange(suspenderAProxima, false))
        suspenderConclusao();
}

QString TelaDeTeste::Avisos()
{
    // A flag of its own, rather than a check for empty text, lets a test answer with an empty
    // warning too.
    return temAvisos ? avisos : EditingScreen::Avisos();
}

void TelaDeTeste::cmdBuscarDadosPersistidos_Click()
{
    try {
        FacadeForm::BuscarDadosPersistidos(*this, bo, false, QString());
    } catch (const Erro& e) {
        // The error ends here, in the log, instead of leaving a Qt slot; this method's name is
        // added to the source to show the path it took.
        EditingContext::registrar(e.numero(), e.descricao(), e.fonte() + QStringLiteral(", TelaDeTeste.cmdBuscarDadosPersistidos_Click"),
                                  QStringLiteral("cmdBuscarDadosPersistidos_Click"));
    }
}

// ---- fixtures ----

void EdicaoNaJanela::SetUp()
{
    empresa->ObVO().setCd_PessoaUsuaria(1);
    sistema.setObBOEmpresaUsuaria(empresa);
    gravador.setObBOSistema(&sistema);
    // The context gets pointers to members of this fixture, so TearDown has to clear them before
    // the members die.
    EditingContext::setObBOSistema(&sistema);
    EditingContext::setObBOUsuario(&usuario);
    EditingContext::setGravador(&gravador);
    janela = std::make_unique<QMainWindow>();
    janela->setObjectName(QStringLiteral("Principal"));
    area = new QMdiArea(janela.get());
    janela->setCentralWidget(area);
    edicao = new MainWindowEditing(*janela, *area);
    edicao->ReiniciarToolbarPrincipal();
    janela->resize(1024, 700);
    janela->show();
    QApplication::setActiveWindow(janela.get());
}

void EdicaoNaJanela::TearDown()
{
    // The window goes first, and its screens with it, so whatever they do while closing still
    // finds the context filled.
    janela.reset();
    EditingContext::limpar();
}

TelaDeTeste& EdicaoNaJanela::abrir(const DireitosDeEdicao& direitos, EditingScreen::Opcoes opcoes)
{
    auto* tela = new TelaDeTeste(nullptr, opcoes);
    tela->direitos = direitos;
    edicao->mostrarFilha(tela);
    QApplication::processEvents();
    return *tela;
}

TelaQuePublica& EdicaoNaJanela::abrirQuePublica(const QStringList& membros)
{
    auto* tela = new TelaQuePublica(membros);
    // The sub-window takes ownership of the screen. It enters the area directly, not through
    // mostrarFilha() as in abrir().
    QMdiSubWindow* sub = area->addSubWindow(tela);
    sub->show();
    area->setActiveSubWindow(sub);
    return *tela;
}

QAction& EdicaoNaJanela::botao(const char* chave)
{
    QAction* a = edicao->botao(QLatin1String(chave));
    EXPECT_NE(a, nullptr) << chave;
    return *a;
}

QAction& EdicaoNaJanela::item(const char* nome)
{
    QAction* a = edicao->itemDoMenu(QLatin1String(nome));
    EXPECT_NE(a, nullptr) << nome;
    return *a;
}

QByteArray EdicaoNaJanela::logDeHoje()
{
    // The day comes from the fixture's clock, not from the system's.
    return teste::conteudo(pasta.logErros() + QLatin1Char('/') + relogio.agora().toString(QStringLiteral("yyyy-MM-dd"))
                           + QStringLiteral("Varnelo.log"));
}

QByteArray EdicaoNaJanela::escolherSemOMembro(PopUpHolder& holder, const char* item)
{
    // The answer is scripted before the item is triggered, as the box comes up during trigger().
    caixa.esperar(teste::CaixaMensagemRoteirizada::Caixa{QStringLiteral("O objeto não dá suporte para a propriedade ou método"),
                                                         QStringLiteral("Vexo - Retaguarda"), vbOKOnly, vbCritical},
                  vbOK);
    holder.item(QLatin1String(item))->trigger();
    const QByteArray log = logDeHoje();
    // The whole log of the day is counted, not just this call's part, so an earlier 438 still in
    // it would fail the check.
    EXPECT_EQ(log.count("Erro...............:438"), 1) << log.toStdString();
    // For a holder named Menu and an item mnuX this is ", Menu.mnuX_Click" and a line end, so the
    // handler has to be the last step in the logged source.
    const QByteArray fonte = ", " + holder.objectName().toLatin1() + '.' + item + "_Click\r\n";
    EXPECT_TRUE(log.contains(fonte)) << log.toStdString();
    return log;
}

void EdicaoNoBanco::SetUp()
{
    EdicaoNaJanela::SetUp();
    // A skip leaves SetUp at once but TearDown still runs, with no earlier schema saved; that is
    // why it tests m_esquemaAnterior.
    if (!banco.disponivel())
        GTEST_SKIP() << "banco de teste indisponivel";
    for (auto declarar : gruposDeTabelas)
        declarar(catalogo);
    declararEdicaoTeste(catalogo);
    catalogo.concluir();
    // Saved before tornarAtual() replaces it; afterwards the earlier schema could no longer be
    // read from here.
    m_esquemaAnterior = db::Esquema::atual();
    catalogo.tornarAtual();
    // The connection data must point at the test database before AbrirConexao, or the tables would
    // be created elsewhere.
    banco.apontar(sistema.ObVO());
    sistema.AbrirConexao(QStringLiteral("Teste"));
    CriadorBanco(catalogo).criar(sistema.ObVO().ConnectionDb());
    sistema.FecharConexao(QStringLiteral("Teste"));
}

void EdicaoNoBanco::TearDown()
{
    // The window closes while this catalogue is still the current schema; only then is the earlier
    // one put back for the tests that follow.
    EdicaoNaJanela::TearDown();
    if (m_esquemaAnterior)
        db::Esquema::instalar(m_esquemaAnterior);
}

int EdicaoNoBanco::linhasVistasDeFora(const QString& where)
{
    // Reads through the test database's connection string, not the ConnectionDb() that executar()
    // uses. An empty where counts the whole table; "Cd_Registro = 'A1'" is appended after WHERE as
    // it stands.
    db::Recordset rs = sistema.ObVO().CarregarRs(
        banco.stringConexao(), QStringLiteral("SELECT COUNT(*) AS n FROM EdicaoTeste") + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where));
    return rs.valor(QStringLiteral("n")).paraLong();
}

void EdicaoNoBanco::executar(const QString& sql)
{
    sistema.AbrirConexao(QStringLiteral("Teste"));
    sistema.ObVO().ConnectionDb().Execute(sql);
    sistema.FecharConexao(QStringLiteral("Teste"));
}

#include "../../caixa/tests/TelaDeCaixaNoBanco.h"

#include "CheckBox.h"
#include "EscritaDuranteACaixa.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "GradeDeDireitos.h"
#include "Retrato.h"
#include "Senha.h"
#include "TabbedPages.h"
#include "TextBox.h"
#include "TextosCortados.h"
#include "Twips.h"
#include "Usuario.h"

#include <QLabel>
#include <QPushButton>
#include <array>
#include <tuple>
#include <QMainWindow>

namespace {

const QString SenhaInicial = QStringLiteral("OLA AMIGO");

Mensagem sucesso(const char* texto, const char* titulo)
{
    return {QString::fromUtf8(texto), QString::fromUtf8(titulo), vbOKOnly, vbInformation};
}
Mensagem avisoDeSenha(const QString& nome)
{
    return {QStringLiteral("Avise a(o) ") + nome + QStringLiteral(" que sua senha incial será ") + SenhaInicial,
            QStringLiteral("Senha inicial"), vbOKOnly, vbInformation};
}

// The digest the user record keeps of a password.
QString digestoDe(const QString& senha)
{
    VOUsuario vo;
    vo.setDs_Senha(senha);
    return vo.Ds_CriptoSenha;
}

// The users screen of company 1, opened by ANA with every right of the row
// "Usuário"; employees 12 "MARIA" and 77, whose name is blanks.
class UsuarioTest : public TelaDeCaixaNoBanco {
protected:
    void SetUp() override
    {
        TelaDeCaixaNoBanco::SetUp();
        if (IsSkipped())
            return;
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (77, '   ')"));
        executar(QStringLiteral("INSERT INTO Funcionario (Cd_PessoaUsuaria, Cd_Funcionario) VALUES (1, 77)"));
        direitos({"FlCUsuarios_I", "FlCUsuarios_A", "FlCUsuarios_C", "FlCUsuarios_E"});
        empresaLida();
    }

    bool abrir()
    {
        tela = new Usuario;
        return janela->abrir(tela);
    }
    void menu(const char* item) { janela->menu(item); }
    int32_t andamento() const { return tela->ObcihGerenciamentoFormulario()->No_Andamento(); }
    QString naTela(const char* campo) const { return tela->controle<TextBox>(campo)->Text(); }
    CheckBox& caixa(const char* nome) const { return *tela->controle<CheckBox>(nome); }
    int paginaMostrada() const { return tela->findChild<TabbedPages*>(QStringLiteral("SSTabForm"))->currentIndex(); }
    Variant doUsuario(const char* coluna, const QString& login)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM Usuario WHERE Nm_Usuario = '%2'").arg(QLatin1String(coluna), login));
    }
    int32_t codigoDe(const QString& login) { return doUsuario("Cd_Usuario", login).paraLong(); }

    // A user typed in: the login, Enter, the employee code, concluded by the
    // Edição menu with the boxes that come.
    void incluir(const QString& login, const QString& funcionario, const std::vector<Mensagem>& mensagens)
    {
        menu("mnuEdicaoIncluir");
        ASSERT_EQ(foco(), QStringLiteral("Nm_Usuario"));
        digitar(login);
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("Cd_Funcionario"));
        digitar(funcionario);
        for (const Mensagem& m : mensagens)
            caixas.esperar(m, vbOK);
        menu("mnuEdicaoConcluir");
        EXPECT_EQ(caixas.pendentes(), 0u);
    }
    // A stored user brought on the screen for altering by its code.
    void alterar(int32_t codigo)
    {
        menu("mnuEdicaoAlterar");
        ASSERT_EQ(foco(), QStringLiteral("Cd_Usuario"));
        digitar(QString::number(codigo));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
        teclar(Qt::Key_Space);
        ASSERT_EQ(naTela("Cd_Usuario"), QString::number(codigo));
        ASSERT_FALSE(naTela("Ds_CriptoSenha").isEmpty());
    }
    // The back office's login typed in; whether it let the user in.
    bool entraPeloLogin(const QString& login, const QString& senha)
    {
        QMainWindow principal;
        Senha::Ligacoes l;
        l.principal = &principal;
        l.carregarPrincipal = [] {};
        l.atualizarStatusBar = [] {};
        l.configurarOpcoesDaAtividadeEconomica = [] {};
        l.encerrar = [] {};
        Senha login_(l);
        EXPECT_TRUE(login_.Mostrar());
        login_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&login_));
        teclar(Qt::Key_Down);
        QApplication::processEvents();
        if (foco() == QLatin1String("Cd_PessoaUsuaria"))
            teclar(Qt::Key_Tab);
        EXPECT_EQ(foco(), QStringLiteral("Nm_Usuario"));
        digitar(login);
        teclar(Qt::Key_Return);
        digitar(senha);
        teclar(Qt::Key_Return);
        teclar(Qt::Key_Return);
        return principal.isVisible() && !login_.isVisible();
    }

    // Enter until the control has the focus, across the whole grid.
    static bool irPara(const QString& controle)
    {
        for (int i = 0; i < 130 && foco() != controle; ++i)
            teclar(Qt::Key_Return);
        return foco() == controle;
    }

    Usuario* tela = nullptr;
};

// Including, by keys on both engines: the password message names the
// employee, or the login when there is none or its name is blanks; the
// login is stored in capitals with the digest of the initial password and
// every right at 0, the two boxes never shown included.
TEST_F(UsuarioTest, InclusaoDaSenhaInicialComOuSemFuncionario)
{
    struct Caso {
        QString digitado, funcionario, guardado, nomeNoAviso, nomeNaTela;
    };
    const Caso casos[] = {
        {"joao", "12", "JOAO", "MARIA", "MARIA"},
        {"pedro", "", "PEDRO", "PEDRO", ""},
        {"luis", "77", "LUIS", "LUIS", "   "},
    };
    ASSERT_TRUE(abrir());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.guardado.toStdString());
        menu("mnuEdicaoIncluir");
        ASSERT_EQ(foco(), QStringLiteral("Nm_Usuario"));
        digitar(c.digitado);
        EXPECT_EQ(naTela("Nm_Usuario"), c.guardado);
        teclar(Qt::Key_Return);
        digitar(c.funcionario);
        EXPECT_EQ(naTela("Nm_Funcionario"), c.nomeNaTela);
        caixas.esperar(avisoDeSenha(c.nomeNoAviso), vbOK);
        caixas.esperar(sucesso("Registro incluído com sucesso!", "Registro incluído"), vbOK);
        menu("mnuEdicaoConcluir");
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(andamento(), 0);
        EXPECT_EQ(doUsuario("Ds_CriptoSenha", c.guardado).paraString(), digestoDe(SenhaInicial));
        const Variant funcionario = doUsuario("Cd_Funcionario", c.guardado);
        EXPECT_EQ(funcionario.ehNull() ? 0 : funcionario.paraLong(), c.funcionario.toInt());
        for (const char* direito : {"FlEFecDiario_A", "FlMCupomFiscal_E", "FlCUsuarios_I", "FlcCarCObA"})
            EXPECT_EQ(doUsuario(direito, c.guardado).paraLong(), 0) << direito;
    }
}

// The new user gets in with the initial password through the login.
TEST_F(UsuarioTest, NovoUsuarioEntraComASenhaInicial)
{
    ASSERT_TRUE(abrir());
    incluir(QStringLiteral("joao"), QStringLiteral("12"),
            {avisoDeSenha(QStringLiteral("MARIA")), sucesso("Registro incluído com sucesso!", "Registro incluído")});
    janela.reset();
    EXPECT_TRUE(entraPeloLogin(QStringLiteral("JOAO"), SenhaInicial));
    EXPECT_EQ(ModuleVarnelo::ObBOUsuario().ObVO().Nm_Usuario, QStringLiteral("JOAO"));
}

// A second user of a login the company has is refused by the record's
// rule, nothing is written and the screen keeps what was typed.
TEST_F(UsuarioTest, SegundoUsuarioDoMesmoLoginRecusado)
{
    ASSERT_TRUE(abrir());
    incluir(QStringLiteral("ana"), QString(), {erro(QStringLiteral("Erro:\r01) Já existe usuário cadastrado com esse Nome (Login)."))});
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM Usuario WHERE Nm_Usuario = 'ANA'")).paraLong(), 1);
    EXPECT_EQ(andamento(), 1);
    EXPECT_EQ(naTela("Nm_Usuario"), QStringLiteral("ANA"));
}

// "?" in the code: while altering the chosen user is shown and a Tab moves
// the focus on to the login; while querying no Tab follows; closed without
// a choice nothing is read.
TEST_F(UsuarioTest, BuscaDoUsuarioPeloCodigo)
{
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoAlterar");
    ASSERT_EQ(foco(), QStringLiteral("Cd_Usuario"));
    EXPECT_EQ(escolherNaBusca(2, QStringLiteral("ANA")), QStringLiteral("Busca por Usuário"));
    QCoreApplication::processEvents();
    EXPECT_EQ(naTela("Nm_Usuario"), QStringLiteral("ANA"));
    EXPECT_EQ(naTela("Cd_Funcionario"), QStringLiteral("42"));
    EXPECT_EQ(foco(), QStringLiteral("Nm_Usuario"));

    menu("mnuEdicaoCancelar");
    menu("mnuEdicaoConsultar");
    ASSERT_EQ(foco(), QStringLiteral("Cd_Usuario"));
    escolherNaBusca(2, QStringLiteral("ANA"));
    QCoreApplication::processEvents();
    EXPECT_EQ(naTela("Nm_Usuario"), QStringLiteral("ANA"));
    EXPECT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos")) << "no Tab: the key, disabled once read, hands it on";

    menu("mnuEdicaoCancelar");
    menu("mnuEdicaoConsultar");
    fecharABusca();
    EXPECT_EQ(naTela("Cd_Usuario"), QString());
    EXPECT_EQ(naTela("Nm_Usuario"), QString());
    EXPECT_EQ(andamento(), 3);
}

// The employee code: letters make it 0 with no name, a code of the company
// shows its employee, and "?" finds one among the company's.
TEST_F(UsuarioTest, CodigoDoFuncionarioDigitado)
{
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoIncluir");
    teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("Cd_Funcionario"));
    for (const auto& [digitado, codigo, nome] :
         {std::tuple{"12", 12, "MARIA"}, std::tuple{"abc", 0, ""}, std::tuple{"12", 12, "MARIA"}}) {
        tela->controle<TextBox>("Cd_Funcionario")->selectAll();
        digitar(QLatin1String(digitado));
        EXPECT_EQ(tela->ObBOUsuario().ObVO().Cd_Funcionario(), codigo) << digitado;
        EXPECT_EQ(naTela("Nm_Funcionario"), QLatin1String(nome)) << digitado;
    }
    tela->controle<TextBox>("Cd_Funcionario")->selectAll();
    digitar(QStringLiteral("abc"));
    EXPECT_EQ(escolherNaBusca(2, QStringLiteral("MARIA")), QStringLiteral("Busca por Funcionário"));
    EXPECT_EQ(naTela("Cd_Funcionario"), QStringLiteral("12"));
    EXPECT_EQ(naTela("Nm_Funcionario"), QStringLiteral("MARIA"));
    EXPECT_EQ(foco(), QStringLiteral("Cd_Funcionario"));
}

// The grid row of the credit release names the company's days of delay.
TEST_F(UsuarioTest, LinhaDoDesbloqueioComOsDiasDaEmpresa)
{
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Qt_DiasAtrasoPermitirLibCredito = 5 WHERE Cd_PessoaUsuaria = 1"));
    empresaLida();
    ASSERT_TRUE(abrir());
    EXPECT_EQ(tela->controle<QLabel>("lblFlCClienteLibCredito_I")->text(),
              QStringLiteral("Cliente(Desbloqueio com atraso superior a 5 dias)"));
}

// The rights grid row by row: page, block, caption and the boxes of the
// columns I, A, C, E (none: no box).
struct LinhaDaGrade {
    int pagina;
    int bloco;
    const char* legenda;
    std::array<const char*, 4> caixas;
};
const LinhaDaGrade Grade[] = {
    {0, 0, "Bancos", {"FlCBancos_I", "FlCBancos_A", "FlcBancos_C", "FlcBancos_E"}},
    {0, 0, "Bombas", {"FlCBombas_I", "FlCBombas_A", "FlCBombas_C", "FlCBombas_E"}},
    {0, 0, "Cartão", {"FlCCartao_I", "FlCCartao_A", "FlCCartao_C", "FlCCartao_E"}},
    {0, 0, "Carteira de Contas a Receber", {"FlcCarCObI", "FlcCarCObA", "FlcCarCObC", "FlcCarCObE"}},
    {0, 0, "Cliente", {"FlCCliente_I", "FlCCliente_A", "FlCCliente_C", "FlCCliente_E"}},
    {0, 0, "Cliente(Cobrança, Bloqueio autom.e Lib.cancelado)", {"FlcClienteCobBloq_I"}},
    {0, 0, "Cliente(Comercialização)", {"FlcClienteCom_I"}},
    {0, 0, "Cliente(Concessão de Crédito)", {"FlCClienteCred_I"}},
    {0, 0, "Cliente(Preço diferenciado)", {"FlcCondEspecialPreco_U"}},
    {0, 0, "Cliente(Desbloqueio com atraso superior a 0 dias)", {"FlCClienteLibCredito_I"}},
    {0, 0, "Cliente(Liberação de venda a crédito)", {"FlCClienteLibVendaCupomAssinado_I"}},
    {0, 0, "Contas/Banco", {"FlCConBan_I", "FlCConBan_A", "FlCConBan_C", "FlCConBan_E"}},
    {0, 0, "Fornecedor", {"FlCFornecedor_I", "FlCFornecedor_A", "FlCFornecedor_C", "FlCFornecedor_E"}},
    {0, 1, "Funcionário", {"FlCFuncionario_I", "FlCFuncionario_A", "FlCFuncionario_C", "FlCFuncionario_E"}},
    {0, 1, "Pontos/Venda", {"FlCPonVen_I", "FlCPonVen_A", "FlCPonVen_C", "FlCPonVen_E"}},
    {0, 1, "Produto", {"FlCProdutos_I", "FlCProdutos_A", "FlCProdutos_C", "FlCProdutos_E"}},
    {0, 1, "Grupo Mercadoria", {"FlCSecoes_I", "FlCSecoes_A", "FlCSecoes_C", "FlCSecoes_E"}},
    {0, 1, "Usuário", {"FlCUsuarios_I", "FlCUsuarios_A", "FlCUsuarios_C", "FlCUsuarios_E"}},
    {0, 1, "Veículo", {"FlCVeiculos_I", "FlCVeiculos_A", "FlCVeiculos_C", "FlCVeiculos_E"}},
    {1, 0, "Aferição", {"FlMPermitidoAfericoes"}},
    {1, 0, "Condição Pgto", {"FlMConPag_I", "FlMConPag_A", "FlMConPag_C", "FlMConPag_E"}},
    {1, 0, "Conta corrente de funcionário", {"FlMConCor_I", "FlMConCor_A", "FlMConCor_C", "FlMConCor_E"}},
    {1, 0, "Contas a pagar", {"FlMContasAPagar_I", "FlMContasAPagar_A", "FlMContasAPagar_C", "FlMContasAPagar_E"}},
    {1, 0, "Contas a Receber", {"FlMCobrancas_I", "FlMCobrancas_A", "FlMCobrancas_C", "FlMCobrancas_E"}},
    {1, 0, "Contas a Receber (Lib.de juros e prorrogação)", {"FlMContasReceberLibJuros_I"}},
    {1, 0, "Entrada de Produtos", {"FlMNotaEntrada_I", "FlMNotaEntrada_A", "FlMNotaEntrada_C", "FlMNotaEntrada_E"}},
    {1, 0, "Caixa", {"FlMFecCai_I", "FlMFecCai_A", "FlMFecCai_C", "FlMFecCai_E"}},
    {1, 0, "Caixa (Conferência)", {"FlmCaixaConferencia_U"}},
    {1, 0, "Despesas", {"FlMDespesas_I", "FlMDespesas_A", "FlMDespesas_C", "FlMDespesas_E"}},
    {1, 0, "Faturamento", {"FlEFaturamento_U"}},
    {1, 0, "Fechamento Diário", {"FlEFecDiario_I", "FlEFecDiario_A", "FlEFecDiario_C", "FlEFecDiario_E"}},
    {1, 0, "Lancamento Bancário", {"FlMLanBan_I", "FlMLanBan_A", "FlMLanBan_C", "FlMLanBan_E"}},
    {1, 1, "Transferência de Estoque", {"FlMTraEst_I", "FlMTraEst_A", "FlMTraEst_C", "FlMTraEst_E"}},
    {1, 1, "Fluxo Caixa", {"FlMPosFin_I"}},
    {1, 1, "Cupom Fiscal", {"FlMCupomFiscal_I", "FlMCupomFiscal_A", "FlMCupomFiscal_C", "FlMCupomFiscal_E"}},
    {1, 1, "Nota Saída", {"FlMNotaSaida_I", "FlMNotaSaida_A", "FlMNotaSaida_C", "FlMNotaSaida_E"}},
    {1, 1, "O.S.", {"FlMOS_I", "FlMOS_A", "FlMOS_C", "FlMOS_E"}},
    {1, 1, "Liberar cheque com restrições", {"FlMLiberarChequeRestricao"}},
    {1, 1, "Permitido conceder desconto nas vendas", {"Fl_DescontoAbastecimento"}},
    {1, 1, "Pagamento de Conta", {"FlMPagamentos_I"}},
    {2, 0, "Balancete", {"FlRBalancete_I"}},
};
// The screen's twips, and the place of a page's container on it.
const int EsquerdaDaColuna[2][4] = {{4000, 4240, 4480, 4720}, {8800, 9045, 9285, 9525}};
constexpr int EsquerdaDaPagina = 345;
constexpr int TopoDaPagina = 1300;
bool nuncaVisivel(const QString& nome)
{
    return nome == QLatin1String("FlEFecDiario_A") || nome == QLatin1String("FlMCupomFiscal_E");
}

// Every box on its page at its place, with its row's caption beside it,
// the headers over the columns and the 119 boxes in the table's tab order:
// Enter from the employee walks them all, but the two never shown, each
// with its page brought forward.
TEST_F(UsuarioTest, GradeDeDireitosLinhaALinha)
{
    ASSERT_TRUE(abrir());
    std::vector<QString> ordem;
    int linhas[3][2] = {};
    for (const LinhaDaGrade& l : Grade) {
        SCOPED_TRACE(l.legenda);
        const int linha = linhas[l.pagina][l.bloco]++;
        const int topo = 2000 + 350 * linha - TopoDaPagina;
        QWidget& pagina = *tela->findChild<TabbedPages*>(QStringLiteral("SSTabForm"))->widget(l.pagina);
        for (int coluna = 0; coluna < 4; ++coluna) {
            if (!l.caixas[coluna])
                continue;
            CheckBox& c = caixa(l.caixas[coluna]);
            EXPECT_EQ(c.parentWidget(), &pagina) << l.caixas[coluna];
            EXPECT_EQ(c.geometry(), Twips::retangulo(EsquerdaDaColuna[l.bloco][coluna] - EsquerdaDaPagina, topo, 200, 200))
                << l.caixas[coluna];
            EXPECT_TRUE(c.text().isEmpty());
            ordem.push_back(QLatin1String(l.caixas[coluna]));
            auto* legenda = tela->findChild<QLabel*>(QStringLiteral("lbl") + QLatin1String(l.caixas[0]));
            ASSERT_NE(legenda, nullptr);
            EXPECT_EQ(legenda->text(), QString::fromUtf8(l.legenda));
            EXPECT_EQ(legenda->x(), Twips::pixels((l.bloco == 0 ? 350 : 5150) - EsquerdaDaPagina));
            const QString cabecalho = QStringLiteral("lbl%1%2%3").arg(QLatin1Char("IACE"[coluna])).arg(l.pagina).arg(l.bloco);
            auto* titulo = pagina.findChild<QLabel*>(cabecalho);
            ASSERT_NE(titulo, nullptr) << cabecalho.toStdString();
            EXPECT_EQ(titulo->text(), QString(QLatin1Char("IACE"[coluna])));
            EXPECT_EQ(titulo->geometry().topLeft(),
                      Twips::retangulo(EsquerdaDaColuna[l.bloco][coluna] - EsquerdaDaPagina, 1650 - TopoDaPagina, 1, 1)
                          .topLeft());
        }
    }
    ASSERT_EQ(ordem.size(), 119u);
    EXPECT_EQ(tela->findChildren<CheckBox*>().size(), 119);
    EXPECT_EQ(tela->findChild<QLabel*>(QStringLiteral("lblA20")), nullptr) << "the reports have the header I alone";

    alterar(codigoDe(QStringLiteral("ANA")));
    ASSERT_TRUE(irPara(QStringLiteral("Cd_Funcionario")));
    for (const QString& nome : ordem) {
        if (nuncaVisivel(nome))
            continue;
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), nome);
        EXPECT_EQ(paginaMostrada(), caixa(nome.toLatin1().constData()).parentWidget()->objectName().back().digitValue())
            << nome.toStdString();
    }
    teclar(Qt::Key_Return);
    EXPECT_EQ(foco(), QStringLiteral("cmdReiniciarSenha"));
}

// The focus entering the first box of the registers from another page
// brings their page, the report's box its page.
TEST_F(UsuarioTest, FocoNaCaixaTrazSuaPagina)
{
    ASSERT_TRUE(abrir());
    alterar(codigoDe(QStringLiteral("ANA")));
    ASSERT_TRUE(irPara(QStringLiteral("Cd_Funcionario")));
    atalho(Qt::Key_V);
    ASSERT_EQ(paginaMostrada(), 1);
    teclar(Qt::Key_Return);
    EXPECT_EQ(foco(), QStringLiteral("FlCBancos_I"));
    EXPECT_EQ(paginaMostrada(), 0);
    ASSERT_TRUE(irPara(QStringLiteral("FlMPagamentos_I")));
    atalho(Qt::Key_D);
    ASSERT_EQ(paginaMostrada(), 0);
    tela->controle<QWidget>("FlMPagamentos_I")->setFocus();
    teclar(Qt::Key_Return);
    EXPECT_EQ(foco(), QStringLiteral("FlRBalancete_I"));
    EXPECT_EQ(paginaMostrada(), 2);
}

// Each right stored as its box shows it: checked by the space bar 1 and read
// back checked, the text rights "1" and "0"; the rights with no box shown,
// or no box at all, keep their stored values through any save.
TEST_F(UsuarioTest, DireitosGuardadosPelasCaixas)
{
    executar(QStringLiteral("UPDATE Usuario SET FlEFecDiario_A = 1, FlMCupomFiscal_E = 1, "
                            "FlCLiberarLimiteCreditoAcimaValorPadrao_I = 1, FlMPermitidoAfericoes = '1' "
                            "WHERE Nm_Usuario = 'ANA'"));
    const int32_t ana = codigoDe(QStringLiteral("ANA"));
    ASSERT_TRUE(abrir());
    alterar(ana);
    EXPECT_EQ(caixa("FlMPermitidoAfericoes").Value(), 1);
    for (const char* n : {"FlcCarCObA", "FlMPermitidoAfericoes", "Fl_DescontoAbastecimento"}) {
        ASSERT_TRUE(irPara(QLatin1String(n)));
        digitar(QStringLiteral(" "));
    }
    EXPECT_EQ(caixa("FlcCarCObA").Value(), 1);
    caixas.esperar(sucesso("Registro alterado com sucesso!", "Registro alterado"), vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(doUsuario("FlcCarCObA", QStringLiteral("ANA")).paraLong(), 1);
    EXPECT_EQ(doUsuario("Fl_DescontoAbastecimento", QStringLiteral("ANA")).paraString(), QStringLiteral("1"));
    EXPECT_EQ(doUsuario("FlMPermitidoAfericoes", QStringLiteral("ANA")).paraString(), QStringLiteral("0"));
    for (const char* mantido : {"FlEFecDiario_A", "FlMCupomFiscal_E", "FlCLiberarLimiteCreditoAcimaValorPadrao_I"})
        EXPECT_EQ(doUsuario(mantido, QStringLiteral("ANA")).paraLong(), 1) << mantido;
    EXPECT_EQ(doUsuario("Ds_CriptoSenha", QStringLiteral("ANA")).paraString(), digestoDe(QStringLiteral("SEGREDO")))
        << "no reset, the password stays";

    menu("mnuEdicaoConsultar");
    digitar(QString::number(ana));
    teclar(Qt::Key_Return);
    teclar(Qt::Key_Space);
    EXPECT_EQ(caixa("FlcCarCObA").Value(), 1);
    EXPECT_EQ(caixa("FlEFecDiario_A").Value(), 1);
}

// "Reiniciar Senha": refused with no user; No changes nothing; Yes stores
// the initial password's digest with the other edits, the state kept and no
// message; the old password no longer lets the user in.
TEST_F(UsuarioTest, ReinicioDaSenha)
{
    const int32_t ana = codigoDe(QStringLiteral("ANA"));
    const Mensagem pergunta{
        QStringLiteral("Esse procedimento vai alterar a senha desse usuário para: 'OLA AMIGO' deseja continuar?"),
        QStringLiteral("Reiniciar senha?"), vbYesNo, vbQuestion, vbDefaultButton2};
    ASSERT_TRUE(abrir());
    menu("mnuEdicaoAlterar");
    QPushButton& reiniciar = *tela->controle<QPushButton>("cmdReiniciarSenha");
    ASSERT_TRUE(reiniciar.isVisible());
    caixas.esperar({QStringLiteral("Antes desse procedimento será necessário selecionar o usuário"),
                    QStringLiteral("Selecionar usuário"), vbOKOnly, vbExclamation},
                   vbOK);
    reiniciar.setFocus();
    teclar(Qt::Key_Space);
    EXPECT_EQ(caixas.pendentes(), 0u);

    tela->controle<QWidget>("Cd_Usuario")->setFocus();
    digitar(QString::number(ana));
    teclar(Qt::Key_Return);
    teclar(Qt::Key_Space);
    ASSERT_TRUE(irPara(QStringLiteral("FlCBancos_I")));
    digitar(QStringLiteral(" "));
    caixas.esperar(pergunta, vbNo);
    ASSERT_TRUE(irPara(QStringLiteral("cmdReiniciarSenha")));
    teclar(Qt::Key_Space);
    EXPECT_EQ(doUsuario("Ds_CriptoSenha", QStringLiteral("ANA")).paraString(), digestoDe(QStringLiteral("SEGREDO")));
    EXPECT_EQ(doUsuario("FlCBancos_I", QStringLiteral("ANA")).paraLong(), 0);

    caixas.esperar(pergunta, vbYes);
    teclar(Qt::Key_Space);
    EXPECT_EQ(caixas.pendentes(), 0u) << "no message of success";
    EXPECT_EQ(andamento(), 2);
    EXPECT_EQ(doUsuario("Ds_CriptoSenha", QStringLiteral("ANA")).paraString(), digestoDe(SenhaInicial));
    EXPECT_EQ(doUsuario("FlCBancos_I", QStringLiteral("ANA")).paraLong(), 1) << "the other edits saved too";
    EXPECT_EQ(naTela("Ds_CriptoSenha"), digestoDe(SenhaInicial));

    janela.reset();
    caixas.esperar({QStringLiteral("Senha invalida, 1 tentativa(s)."), QStringLiteral("Erro Senha"), vbOKOnly,
                    vbCritical},
                   vbOK);
    EXPECT_FALSE(entraPeloLogin(QStringLiteral("ANA"), QStringLiteral("SEGREDO")));
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// What Concluir passes to the dispatcher: the record's refusal with the
// screen's member appended; the application's own errors as they came.
TEST_F(UsuarioTest, ConcluirPassaOErroAoDespachante)
{
    ASSERT_TRUE(abrir());
    struct Caso {
        const char* login;
        int32_t numero;
        bool comATela;
    };
    const Caso casos[] = {{"ana", ErroNumero::Validacao, true}, {"", ErroNumero::hr(0x80040201), false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.login);
        menu("mnuEdicaoIncluir");
        ASSERT_EQ(foco(), QStringLiteral("Nm_Usuario"));
        digitar(QLatin1String(c.login));
        const Erro e = teste::erroDe([&] { tela->Concluir(); });
        EXPECT_EQ(e.numero(), c.numero);
        EXPECT_EQ(e.fonte().endsWith(QStringLiteral(" -> Usuario.Concluir, ")), c.comATela) << e.fonte().toStdString();
        menu("mnuEdicaoCancelar");
    }
}

// The screen and its three pages as a person sees them.
TEST_F(UsuarioTest, Retratos)
{
    ASSERT_TRUE(abrir());
    alterar(codigoDe(QStringLiteral("ANA")));
    for (const auto& [tecla, aba] : {std::pair{Qt::Key_D, 0}, std::pair{Qt::Key_V, 1}, std::pair{Qt::Key_L, 2}}) {
        atalho(tecla);
        EXPECT_EQ(paginaMostrada(), aba);
        teste::fotografar(*tela, QStringLiteral("Usuario-pagina%1").arg(aba));
        EXPECT_EQ(teste::textosCortados(*tela).join(QStringLiteral("; ")).toStdString(), "");
    }
}

// The reset is offered to a user who may include users: with query alone
// the screen opens for querying only and the button stays disabled.
TEST_F(UsuarioTest, ReinicioSoParaQuemIncluiUsuarios)
{
    struct Caso {
        std::vector<const char*> direitos;
        const char* oferecidos;
        bool reinicia;
    };
    const Caso casos[] = {{{"FlCUsuarios_C"}, "C", false},
                          {{"FlCUsuarios_I", "FlCUsuarios_A"}, "IA", true},
                          {{"FlCUsuarios_A"}, "A", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oferecidos);
        direitos({"FlCUsuarios_I", "FlCUsuarios_A", "FlCUsuarios_C", "FlCUsuarios_E"}, 0);
        for (const char* d : c.direitos)
            direitos({d});
        ASSERT_TRUE(abrir());
        QString oferecidos;
        for (const char* botao : {"Incluir", "Alterar", "Consultar", "Excluir"})
            if (janela->edicao().botao(QLatin1String(botao))->isVisible())
                oferecidos += QLatin1Char(botao[0]);
        EXPECT_EQ(oferecidos, QLatin1String(c.oferecidos));
        EXPECT_EQ(tela->controle<QWidget>("cmdReiniciarSenha")->isEnabled(), c.reinicia);
        tela->window()->findChild<QMdiArea*>()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

// A user another computer changed after the screen read it is not
// altered: the conclusion refuses and the other computer's change stays.
TEST_F(UsuarioTest, AlteracaoRecusadaSobreMudancaDeOutroComputador)
{
    ASSERT_TRUE(abrir());
    alterar(codigoDe(QStringLiteral("ANA")));
    executar(QStringLiteral("UPDATE Usuario SET FlMOS_C = 1 WHERE Nm_Usuario = 'ANA'"));
    ASSERT_TRUE(irPara(QStringLiteral("FlCBancos_I")));
    digitar(QStringLiteral(" "));
    caixas.esperar(erro(QStringLiteral(
                       "Este registro foi alterado em outro computador depois da consulta. Consulte-o novamente.")),
                   vbOK);
    menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(doUsuario("FlMOS_C", QStringLiteral("ANA")).paraLong(), 1);
    EXPECT_EQ(doUsuario("FlCBancos_I", QStringLiteral("ANA")).paraLong(), 0);
}

// The initial password's notice comes once the user is committed: another
// office including a user meanwhile, which takes the next code from the
// same counter, writes at once while the notice is up, and the notice is
// followed by the success.
TEST_F(UsuarioTest, AvisoDaSenhaInicialDepoisDeGravado)
{
    ASSERT_TRUE(abrir());
    teste::EscritaDuranteACaixa outra(banco, QString(),
                                      QStringLiteral("UPDATE SequenciadorGeral SET No_Sequencial = No_Sequencial + 1 "
                                                     "WHERE Nm_Atributo = 'Cd_Usuario'"));
    incluir(QStringLiteral("joao"), QStringLiteral("12"),
            {avisoDeSenha(QStringLiteral("MARIA")), sucesso("Registro incluído com sucesso!", "Registro incluído")});
    EXPECT_EQ(outra.falha.toStdString(), "");
    EXPECT_LT(outra.milissegundos, 1000) << "the other office waited on the notice";
    EXPECT_NE(codigoDe(QStringLiteral("JOAO")), 0);
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM SequenciadorGeral WHERE Nm_Atributo = 'Cd_Usuario'"))
                  .paraLong(),
              1)
        << "the counter the inclusion holds";
}

}  // namespace

/*
 * Gives the login tests a fixture that builds a fresh database with one company, one employee and
 * one user, and then a login window wired to callbacks that mostly count their calls. The expected
 * message boxes are built apart from it, so that a test scripts the box and its answer first and
 * only then clicks. Derived fixtures run this SetUp first, load the window, fill its fields and
 * press the button. They then read the outcome from the counters, the module's global objects, the
 * tables and the log.
 */
#pragma once

#include "tests/ComandosNoBanco.h"
#include "tests/ModuloNoBanco.h"
#include "LinhasDoPatio.h"

#include "BOAtividadeEconomica.h"
#include "BOCaixa.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "BancoDeTeste.h"
#include "CaixaMensagemRoteirizada.h"
#include "Catalogo.h"
#include "Connection.h"
#include "ConteudoDeArquivo.h"
#include "CriadorBanco.h"
#include "DTPicker.h"
#include "DialetoSql.h"
#include "Esquema.h"
#include "GravadorDeLogDeErros.h"
#include "PastaDeProgramaTemporaria.h"
#include "Recordset.h"
#include "RelogioFalso.h"
#include "Senha.h"
#include "TextBox.h"
#include "VOSistema.h"
#include "Vexo.h"

#include <QAction>
#include <QDir>
#include <QMainWindow>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

// The boxes of the login, as the cashier sees them.
namespace caixas {

// The number shown is the window's running count, to which refused dates also add: after two of
// them the first wrong password expects 3 here, followed by the abort box.
inline Caixa senhaInvalida(int tentativa)
{
    return {QStringLiteral("Senha invalida, %1 tentativa(s).").arg(tentativa), QStringLiteral("Erro Senha"),
            vbOKOnly, vbCritical};
}
const Caixa abortado{QStringLiteral("É permitido no maximo 3 tentativas, programa abortado."),
                     QStringLiteral("3 tentativas com senha incorreta"), vbOKOnly, vbCritical};
const Caixa dataFutura{QStringLiteral("Nao e permitido abrir um caixa com data futura."),
                       QStringLiteral("Data invalida"), vbOKOnly, vbExclamation};
// Depends on the hour as well as the day: at 07:59:59 two days back is still accepted, at 08:00:01
// only one, and three days back is refused even before eight.
const Caixa dataAntiga{QStringLiteral("Nao e permitido abrir um caixa antigo."), QStringLiteral("Data invalida"),
                       vbOKOnly, vbExclamation};
const Caixa caixaNaoExiste{QStringLiteral("Este caixa não existe, deixa criá-lo?"), QStringLiteral("Iniciar caixa?"),
                           vbYesNo, vbQuestion, vbDefaultButton2};
// The number offered is one past the shift just found not open, so 1 closed gives 2. It is an int
// because the box may offer 256 after 255, though that number can open nothing.
inline Caixa caixaNaoAberto(int proximo)
{
    return {QStringLiteral("Esse caixa nao esta aberto. Deseja tentar abrir o sequencial %1 ?").arg(proximo),
            QStringLiteral("Esse caixa nao esta aberto, incluir um novo?"), vbYesNo, vbQuestion, vbDefaultButton2};
}
// Follows a Yes to caixaNaoExiste when the date is an earlier day, so both boxes must be scripted,
// in that order.
const Caixa somenteHoje{
    QStringLiteral("É permitido abertura de caixa somente para a data atual, esse caixa nao foi criado"),
    QStringLiteral("Erro inclusao de caixa"), vbOKOnly, vbExclamation};
inline Caixa erro(const QString& texto)
{
    return {texto, QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical};
}

}  // namespace caixas

// The login on a new database of the engine under test: company 1 selling
// fuel, the cashier ANA (employee 42, password SEGREDO) made through the
// user object as the back office makes it, the module's objects bound to
// the database, a fake clock on 05/03/2024, scripted boxes, and a main
// window of its own holding the menu entries the login sets. What the
// login asks of the rest of the program is counted.
class LoginNoBanco : public ComandosNoBanco {
protected:
    // Midnight of the fake clock's day; static so that it can serve as a default argument.
    static inline const QDateTime hoje = Data::civil(QDate(2024, 3, 5));

    // A skip or a failed assertion leaves only this function, so a derived SetUp must test
    // IsSkipped() before it goes on.
    void SetUp() override
    {
        if (!banco.disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
        // Kept before the catalogue takes its place, for TearDown to put back.
        m_esquemaAnterior = db::Esquema::atual();
        Catalogo::padrao().tornarAtual();
        teste::moduloNoBanco(banco, pasta.caminho(QStringLiteral("compartilhado")));
        ASSERT_TRUE(Vexo::ConsultarEmpresaUsuaria());
        Vexo::ObBOAtividadeEconomica().ObVO().Ic_VendeCombustiveis = true;
        incluirFuncionario(42, "ANA");
        incluirUsuario(QStringLiteral("ANA"), QStringLiteral("SEGREDO"), 42);
        for (const char* nome : {"mnuVender", "mnuCancelarVenda", "mnuSuprirCaixa", "mnuSangrarCaixa",
                                 "mnuResponsabilidades", "mnuResponsabilidadesAntiga", "mnuImpressoraCupomFiscal",
                                 "mnuRelatorios", "mnuImpressoraCupomFiscalLeituraX"}) {
            // The main window owns the actions, and menu() finds them by object name.
            auto* acao = new QAction(&principal);
            acao->setObjectName(QLatin1String(nome));
        }
        janela = std::make_unique<Senha>(ligacoes());
    }

    void TearDown() override
    {
        if (IsSkipped())
            return;
        // The window goes before the module is unloaded, as its callbacks point into this fixture
        // and the main window.
        janela.reset();
        Vexo::Descarregar();
        db::Esquema::instalar(m_esquemaAnterior);
    }

    // Returned by value, so a test can replace one callback and build its own window with the rest
    // unchanged.
    Senha::Ligacoes ligacoes()
    {
        Senha::Ligacoes l;
        l.principal = &principal;
        l.carregarPrincipal = [this] { ++cargasDaPrincipal; };
        l.atualizarStatusBar = [this] { ++statusAtualizado; };
        l.verificarDiretorios = &Vexo::VerificarExistenciaTodosDiretorios;
        l.responsabilidadesCaixa = [this] {
            // Pins the moment of the call: the main window is already shown, but the cashier does
            // not yet count as logged in.
            EXPECT_TRUE(principal.isVisible()) << "over the main window";
            EXPECT_FALSE(Vexo::Ic_UsuarioLogado());
            ++trocasDeTurno;
        };
        l.encerrar = [this] { ++encerramentos; };
        return l;
    }

    // The employee a shift's cashier must be.
    void incluirFuncionario(int32_t codigo, const char* nome)
    {
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (%1, '%2')")
                     .arg(codigo)
                     .arg(QLatin1String(nome)));
        executar(QStringLiteral("INSERT INTO Funcionario (Cd_PessoaUsuaria, Cd_Funcionario) VALUES (1, %1)").arg(codigo));
    }

    void incluirUsuario(const QString& nome, const QString& senha, int32_t funcionario)
    {
        BOUsuario usuario;
        usuario.setObBOSistema(&Vexo::ObBOSistema());
        VOUsuario& vo = usuario.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.Nm_Usuario = nome;
        vo.setCd_Funcionario(funcionario);
        // Setting the password also fills its digest, Ds_CriptoSenha.
        vo.setDs_Senha(senha);
        Vexo::ObBOSistema().AbrirConexao(QStringLiteral("Teste"));
        usuario.Incluir();
        Vexo::ObBOSistema().FecharConexao(QStringLiteral("Teste"));
    }

    // A shift of cashier 42 on the day, in that situation.
    void gravarCaixa(int32_t codigo, int sequencial, const QDateTime& dia, Cd_SituacaoEnum situacao)
    {
        // Written straight to the table, so a test can have a closed shift or one of an earlier
        // day. The date comes as a literal ready for the engine, hence no quotes around %3.
        executar(QStringLiteral("INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario, No_Sequencial, "
                                "Dt_Abertura, Hr_Abertura, Cd_Situacao, Cd_TipoCaixa) VALUES (1, %1, 42, %2, %3, "
                                "'06:00:00', %4, 1)")
                     .arg(codigo)
                     .arg(sequencial)
                     .arg(DialetoSql::date(dia))
                     .arg(int(situacao)));
    }
    int32_t caixasGravados() { return ler(QStringLiteral("SELECT COUNT(*) AS v FROM Caixa")).paraLong(); }

    // A nozzle of company 1 under that kind of responsibility control.
    void bicoComControle(int32_t codigo, int tipo)
    {
        const auto sql = [this](const QString& s) { executar(s); };
        patio::bomba(sql, {.codigo = codigo, .endereco = "04"});
        // Kind 1 leads to the shift-change menu entry, kind 2 to the one that unlocks the nozzle.
        executar(QStringLiteral("UPDATE Bomba SET No_TipoControleResponsabilidade = %1 WHERE Cd_Bomba = %2")
                     .arg(tipo)
                     .arg(codigo));
    }

    // The window loaded as the start-up shows it, "Entrar" chosen.
    void carregar()
    {
        ASSERT_TRUE(janela->Mostrar());
    }
    // Call it after choosing the kind of entry, because each choice empties these fields. The
    // sequence is left as it stands.
    void digitar(const QString& usuario, const QString& senha, const QDateTime& abertura = hoje)
    {
        janela->controle<TextBox>("Nm_Usuario")->setText(usuario);
        janela->controle<TextBox>("Ds_Senha")->setText(senha);
        janela->controle<DTPicker>("Dt_Abertura")->setValue(abertura);
    }
    // The click runs the whole login before it returns, so the expected boxes must be scripted
    // beforehand.
    void ok() { janela->controle<QPushButton>("cmdOk")->click(); }
    QAction& menu(const char* nome) { return *principal.findChild<QAction*>(QLatin1String(nome)); }
    // The program's error log of the day, as written (Windows-1252).
    static QString logDoDia() { return QString::fromLatin1(teste::conteudo(Vexo::gravador().ArquivoDoDia())); }
    QString senhaDigitada() const { return janela->controle<TextBox>("Ds_Senha")->Text(); }

    teste::PastaDeProgramaTemporaria pasta;
    // 09:15:07 is past 05:30, so the window offers today, and past 08:00, so a date two days back
    // is refused.
    RelogioFalso relogio{Data::civil(QDate(2024, 3, 5), QTime(9, 15, 7))};
    teste::BancoDeTeste banco;
    // Shares its name with the namespace; caixas::erro still reaches the function, since a name
    // before :: is never looked up as a variable.
    teste::CaixaMensagemRoteirizada caixas;
    QMainWindow principal;
    // Declared after the main window and the database, so it would be destroyed before them.
    std::unique_ptr<Senha> janela;
    int cargasDaPrincipal = 0;
    int statusAtualizado = 0;
    int trocasDeTurno = 0;
    int encerramentos = 0;

private:
    const db::Esquema* m_esquemaAnterior = nullptr;
};

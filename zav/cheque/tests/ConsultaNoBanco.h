/*
 * Gives the tests a consultation screen wired to a test database, a simulated service, scripted
 * message boxes and a false clock. SetUp() fills the program's global objects, creates the tables
 * and builds the screen last; TearDown() takes these down in the opposite order. A test then calls
 * abrir() or abrirDaVenda(), works the controls by name and compares the screen's record,
 * registro(), with the stored row, guardada(). The global objects are shared by the whole process,
 * so what SetUp() changes there has to be undone before the next test.
 */
#pragma once

#include "tests/ComandosNoBanco.h"

#include "BOConsultaCheque.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "BancoDeTeste.h"
#include "CaixaMensagemRoteirizada.h"
#include "Catalogo.h"
#include "Connection.h"
#include "ComboBox.h"
#include "ConsultaCheque.h"
#include "ConteudoDeArquivo.h"
#include "CriadorBanco.h"
#include "Data.h"
#include "Esquema.h"
#include "GravadorDeLogDeErros.h"
#include "MaskEdBox.h"
#include "PastaDeProgramaTemporaria.h"
#include "Recordset.h"
#include "RelogioFalso.h"
#include "SimuladorConsultaCheque.h"
#include "TextBox.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "VOUsuario.h"
#include "Vexo.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

// The consultation screen of company 1 on 05/03/2024 on a new database of
// the engine under test: the point of sale's objects bound to it, the
// CheckExpress service simulated on a loopback port as both provider
// settings, scripted boxes, a clock that moves on while the screen waits,
// the cashier ANA (employee 42), and the result pages the screen hands to
// the viewer counted.
class ConsultaNoBanco : public ComandosNoBanco {
protected:
    // A valid line: bank 001, agency 0234, cheque 004567, account 0012345678.
    static inline const QString cmc7 = QStringLiteral("001023460180045675300123456782");
    // Written with the mask's punctuation, which is how the screen shows it and the database keeps
    // it.
    static inline const QString cpf = QStringLiteral("123.456.789-09");
    static inline const QString outroCpf = QStringLiteral("111.444.777-35");
    static inline const QString mensagemZav = QStringLiteral("BEM-VINDO AO POSTO");

    void SetUp() override
    {
        // This leaves only this SetUp(): a derived fixture has to test IsSkipped() before it goes
        // on with its own.
        if (!banco.disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
        // The current schema belongs to the process, so the previous one is kept for TearDown() to
        // put back.
        m_esquemaAnterior = db::Esquema::atual();
        Catalogo::padrao().tornarAtual();
        Vexo::IniciarVariaveisGlobais();
        BOSistema& sistema = Vexo::ObBOSistema();
        VOSistema& vo = sistema.ObVO();
        banco.apontar(vo);
        vo.Cd_PessoaUsuaria = 1;
        vo.Ds_PathArquivos = pasta.caminho(QStringLiteral("compartilhado"));
        QDir().mkpath(vo.Ds_PathArquivos + QStringLiteral("/CheckExpress/HTML"));
        QDir().mkpath(vo.Ds_PathArquivos + QStringLiteral("/Assinaturas"));
        vo.Nm_ArquivoFrameSuperior = pasta.caminho(QStringLiteral("frame.png"));
        // A real picture, so that opening the screen raises no box; a test for a missing picture
        // changes the path before abrir().
        QImage(40, 10, QImage::Format_RGB32).save(vo.Nm_ArquivoFrameSuperior);
        // Both settings are alike and share one address and port, so requests to either provider
        // land in the same simulator.
        vo.Tp_ConsultaCredCliente = 5;
        vo.Tp_ConsultaCredCliente2 = 5;
        vo.No_IP = QStringLiteral("127.0.0.1");
        // The cast keeps the port's sixteen bits in a signed number: 50000 is stored as -15536.
        vo.No_PortaSocket = static_cast<int16_t>(servico.porta());
        vo.Qt_TimeOut = 1;
        vo.Ds_Login = QStringLiteral("LOJA1");
        vo.Ds_Senha = QStringLiteral("SEGREDO");
        vo.No_SerieVolumeC = QStringLiteral("987");
        sistema.AbrirConexao(QStringLiteral("Teste"));
        // The tables are created over the connection opened just above, and have to exist before
        // the company is read below.
        CriadorBanco(Catalogo::padrao()).criar(vo.ConnectionDb());
        sistema.FecharConexao(QStringLiteral("Teste"));
        ASSERT_TRUE(Vexo::ConsultarEmpresaUsuaria());
        Vexo::ObBOEmpresaUsuaria().ObVO().Ds_MensagemZAV = mensagemZav;
        // The payment condition 3 of company 1, which cliente() gives to each customer it inserts.
        executar(QStringLiteral("INSERT INTO ConPag (Cd_PessoaUsuaria, Cd_ConPag, No_TipoFaturamento) VALUES (1, 3, 2)"));
        VOUsuario& ana = Vexo::ObBOUsuario().ObVO();
        ana.Nm_Usuario = QStringLiteral("ANA");
        ana.setCd_Funcionario(42);
        // Each time the waiting code yields, the false clock jumps ahead, so a silent service
        // times out without the test waiting as long.
        relogio.aoCeder = [this] { relogio.avancar(500); };
        // Built but not yet shown, so a test can still change the global settings before abrir().
        tela = std::make_unique<ConsultaCheque>(ligacoes());
    }

    void TearDown() override
    {
        // After a skip the earlier schema was never saved, and installing it would put a null
        // pointer in its place.
        if (IsSkipped())
            return;
        // The screen works on the global objects, so it goes before they are unloaded.
        tela.reset();
        Vexo::Descarregar();
        db::Esquema::instalar(m_esquemaAnterior);
    }

    ConsultaCheque::Ligacoes ligacoes()
    {
        ConsultaCheque::Ligacoes l;
        // Notes the page's path and reports success, so no viewer starts. It captures the fixture,
        // which outlives the screen.
        l.abrirPagina = [this](const QUrl& url) {
            paginasAbertas << url.toLocalFile();
            return true;
        };
        return l;
    }

    // A customer of company 1 whose cheques the station takes and always
    // has consulted.
    void cliente(int32_t codigo, const char* nome, const QString& documento)
    {
        // The two texts are filled in by one arg() call, so a percent sign in the name is not
        // taken for a place marker.
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_CgcCpf) VALUES (%1, '%2', '%3')")
                     .arg(codigo)
                     .arg(QLatin1String(nome), documento));
        executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, Cd_Pag, No_SituacaoCredito, "
                                "Vl_Limite, Fl_SempreConsultarCheque, Fl_ChequeEmissao, Fl_ChequeTerceiro) "
                                "VALUES (1, %1, 3, 2, 0, 1, 1, 1)")
                     .arg(codigo));
    }

    // The stored consultation of the line, read as the sale screen reads it.
    std::unique_ptr<BOConsultaCheque> guardada(const QString& linha = cmc7)
    {
        // A fresh object, not the screen's, so that what it holds has been read from the database.
        // The line is the key and must be set before Consultar().
        auto bo = std::make_unique<BOConsultaCheque>();
        bo->setObBOSistema(&Vexo::ObBOSistema());
        bo->ObVO().setCd_Cmc7(linha);
        Vexo::ObBOSistema().AbrirConexao(QStringLiteral("Teste"));
        bo->Consultar(false);
        Vexo::ObBOSistema().FecharConexao(QStringLiteral("Teste"));
        return bo;
    }
    int32_t consultasGuardadas() { return ler(QStringLiteral("SELECT COUNT(*) AS v FROM ConsultaCheque")).paraLong(); }

    // Loaded and shown as the menu shows it, active for the focus rules.
    void abrir()
    {
        ASSERT_TRUE(tela->Mostrar());
        // Qt gives focus events to the active window only; without this the fields would miss the
        // focus handling that the tests check.
        tela->activateWindow();
        QApplication::setActiveWindow(tela.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tela.get()));
    }
    // As the sale screen opens it for a cheque nobody consulted.
    void abrirDaVenda(const QString& linha, const QString& data, const QString& valor)
    {
        abrir();
        // Clears first, as it would otherwise wipe the values set below. The line has to be in
        // place before ObterDadosDoCmc7(), which splits it and looks for its stored row.
        tela->LimparCampos();
        tela->setValorCmc7(linha);
        mascara("Dt_Vencimento").setText(data);
        texto("Vl_Cheque").setText(valor);
        tela->ObterDadosDoCmc7();
        // A hidden or disabled field cannot take the focus, so it then stays where the screen put
        // it.
        if (texto("Vl_Cheque").isVisible() && texto("Vl_Cheque").isEnabled())
            texto("Vl_Cheque").setFocus();
    }

    // These four reach a control by its name and type and dereference the result, so the name must
    // be one the screen has.
    TextBox& texto(const char* nome) { return *tela->controle<TextBox>(nome); }
    MaskEdBox& mascara(const char* nome) { return *tela->controle<MaskEdBox>(nome); }
    ComboBox& lista(const char* nome) { return *tela->controle<ComboBox>(nome); }
    QPushButton& botao(const char* nome) { return *tela->controle<QPushButton>(nome); }
    QString linha(int i) { return tela->findChild<QLabel*>(QStringLiteral("Linha(%1)").arg(i))->text(); }
    int passo() { return tela->findChild<QTabWidget*>(QStringLiteral("SSTabPassos"))->currentIndex(); }
    // What the screen holds in memory, which may differ from the stored row until a consultation
    // saves it.
    VOConsultaCheque& registro() { return tela->ObBO().ObVO(); }
    // The program's error log of the day, as written (Windows-1252).
    static QString logDoDia() { return QString::fromLatin1(teste::conteudo(Vexo::gravador().ArquivoDoDia())); }
    // Counts a heading that each record carries once. It is plain ASCII, so reading the
    // Windows-1252 log as Latin-1 does not affect the count.
    static int registrosNoLog() { return int(logDoDia().count(QStringLiteral("Erro...............:"))); }
    static Caixa erro(const QString& texto) { return {texto, QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical}; }

    // Members are destroyed from last to first, so the folder, declared first, outlasts the
    // database, the service and the screen.
    teste::PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio{Data::civil(QDate(2024, 3, 5), QTime(9, 15, 7))};
    teste::BancoDeTeste banco;
    teste::CaixaMensagemRoteirizada caixas;
    SimuladorConsultaCheque servico;
    std::unique_ptr<ConsultaCheque> tela;
    QStringList paginasAbertas;

private:
    const db::Esquema* m_esquemaAnterior = nullptr;
};

#include "DigitacaoNoFoco.h"
#include "EditingContext.h"
#include "FacadeForm.h"
#include "PassoEmOutroProcesso.h"
#include "PassoMorto.h"
#include "Recordset.h"
#include "ScreenControls.h"
#include "TelaDeTeste.h"
#include "TextBox.h"
#include "VOSistema.h"
#include "cihGerenciamentoFormulario.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using teste::DigitacaoNoFoco;

using namespace CaixasDaEdicao;

const Caixa alteradoEmOutroComputador{
    QStringLiteral("Este registro foi alterado em outro computador depois da consulta. Consulte-o novamente."),
    QStringLiteral("Vexo - Retaguarda"), vbOKOnly, vbCritical};

// The file the parent writes once its conclusion holds the record; the
// child inherits its name.
const char* const Sinal = "VEXO_SINAL_DA_CONCLUSAO";

// A small register screen of the test record: its key, the name it writes
// and the value it only shows; the quantity has no control.
class TelaPequena : public EditingScreen {
public:
    explicit TelaPequena(bool conferir)
    {
        setObjectName(QStringLiteral("TelaPequena"));
        definirTamanhoTwips(5400, 1500);
        construirControles({
            {"lblRegistro", TipoControle::Label, QStringLiteral("Código"), -1, {120, 150, 1200, 255}},
            {"Cd_Registro", TipoControle::TextBox, {}, 1, {1400, 120, 1200, 315}, QStringLiteral("PKI")},
            {"cmdBuscarDadosPersistidos", TipoControle::CommandButton, QStringLiteral("&Buscar"), 2,
             {2700, 90, 1100, 375}},
            {"lblNome", TipoControle::Label, QStringLiteral("Nome"), -1, {120, 510, 1200, 255}},
            {"Nm_Registro", TipoControle::TextBox, {}, 3, {1400, 480, 3000, 315}},
            {"lblValor", TipoControle::Label, QStringLiteral("Valor"), -1, {120, 870, 1200, 255}},
            {"Vl_Valor", TipoControle::TextBox, {}, 4, {1400, 840, 1500, 315}},
        });
        ScreenControls::setLocked(controle<TextBox>("Vl_Valor"), true);
        definirSomenteExibicao({QStringLiteral("Vl_Valor")});
        if (!conferir)
            semConferenciaDaConsulta(QStringLiteral("Só o que a tela escreve vai sobre o registro como outro computador o deixou."));
        connect(controle<QPushButton>("cmdBuscarDadosPersistidos"), &QPushButton::clicked, this, [this] {
            try {
                FacadeForm::BuscarDadosPersistidos(*this, bo, false);
            } catch (const Erro& e) {
                EditingContext::registrar(e.numero(), e.descricao(), e.fonte(), QStringLiteral("cmdBuscarDadosPersistidos_Click"));
            }
        });
        definirTitulo(QStringLiteral("Tela Pequena"));
        definirObjetoDeNegocio(bo);
    }

    BOEdicaoTeste bo;
    TextBox& campo(const char* nome) const { return *controle<TextBox>(nome); }
    int andamento() const { return ObcihGerenciamentoFormulario()->No_Andamento(); }

protected:
    bool Form_Load() override
    {
        DireitosDeEdicao d;
        d.Ic_PermitirConsulta = d.Ic_PermitirInclusao = d.Ic_PermitirAlteracao = d.Ic_PermitirExclusao = true;
        return iniciarEdicao(d);
    }
};

class AlteracaoSobreORegistro : public EdicaoNoBanco {
protected:
    void SetUp() override
    {
        EdicaoNoBanco::SetUp();
        if (IsSkipped())
            return;
        executar(QStringLiteral("INSERT INTO EdicaoTeste (Cd_PessoaUsuaria, Cd_Registro, Nm_Registro, Vl_Valor, "
                                "Qt_Quantidade) VALUES (1, 7, 'ANA', 2.5, 3)"));
    }

    TelaPequena& abrirPequena(bool conferir)
    {
        auto* tela = new TelaPequena(conferir);
        edicao->mostrarFilha(tela);
        QApplication::processEvents();
        return *tela;
    }
    // The key typed where the command put the focus and the search button pressed.
    void buscar(TelaPequena& tela)
    {
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_Registro"));
        DigitacaoNoFoco::digitar(QStringLiteral("7"));
        QTest::mouseClick(tela.controle<QPushButton>("cmdBuscarDadosPersistidos"), Qt::LeftButton);
    }
    // A click into the name, its text selected and typed over.
    void digitarNome(TelaPequena& tela, const QString& nome)
    {
        QTest::mouseClick(&tela.campo("Nm_Registro"), Qt::LeftButton, {}, QPoint(4, 4));
        DigitacaoNoFoco::teclar(Qt::Key_Home);
        DigitacaoNoFoco::teclar(Qt::Key_End, Qt::ShiftModifier);
        DigitacaoNoFoco::digitar(nome);
        ASSERT_EQ(tela.campo("Nm_Registro").Text(), nome);
    }
    void executarDeFora(const QString& sql) { banco.executarDeFora(sql); }
    QString gravado(const char* colunas)
    {
        // The system record's database: the child's points at the parent's.
        db::Recordset rs = sistema.ObVO().CarregarRs(
            sistema.ObVO().StringConexao(),
            QStringLiteral("SELECT %1 FROM EdicaoTeste WHERE Cd_Registro = 7").arg(QLatin1String(colunas)));
        if (rs.Eof())
            return QStringLiteral("(nenhum)");
        QStringList valores;
        for (int i = 0; i < rs.FieldCount(); ++i)
            valores << rs.Fields(i).Value().paraString();
        return valores.join(QLatin1Char('|'));
    }

    // The other computer: it reads the record, waits until the test's
    // conclusion holds it, concludes its own operation, is refused, reads
    // the record again and concludes.
    void concluirNoFilho(int andamento)
    {
        teste::PassoEmOutroProcesso::apontarPeloAmbiente(sistema.ObVO());
        TelaPequena& tela = abrirPequena(true);
        andamento == 2 ? edicao->mnuEdicaoAlterar_Click() : edicao->mnuEdicaoExcluir_Click();
        buscar(tela);
        ASSERT_EQ(tela.campo("Nm_Registro").Text(), QStringLiteral("ANA"));
        std::printf("consultou\n");
        std::fflush(stdout);
        const QString arquivo = qEnvironmentVariable(Sinal);
        for (int i = 0; i < 600 && !QFile::exists(arquivo); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const QString nome = andamento == 2 ? QStringLiteral("FILHO") : QStringLiteral("ANA");
        if (andamento == 2)
            digitarNome(tela, nome);
        const auto concluir = [&](const Caixa& resposta) {
            if (andamento == 4)
                caixa.esperar(confirmaExclusao, vbYes);
            caixa.esperar(resposta, vbOK);
            edicao->mnuEdicaoConcluir_Click();
        };
        std::printf("concluindo\n");
        std::fflush(stdout);
        concluir(alteradoEmOutroComputador);
        EXPECT_EQ(tela.andamento(), andamento);
        EXPECT_EQ(tela.campo("Nm_Registro").Text(), nome);
        EXPECT_EQ(gravado("Nm_Registro"), QStringLiteral("PAI")) << "nothing written";
        EXPECT_FALSE(sistema.ObVO().Ic_DentroDeTransacao());

        QTest::mouseClick(tela.controle<QPushButton>("cmdBuscarDadosPersistidos"), Qt::LeftButton);
        ASSERT_EQ(tela.campo("Nm_Registro").Text(), QStringLiteral("PAI"));
        if (andamento == 2)
            digitarNome(tela, nome);
        concluir(andamento == 2 ? alterado : excluido);
        EXPECT_EQ(caixa.pendentes(), size_t(0));
    }
};

// The name typed is written over the record as another computer left it
// after the search: the quantity, which has no control, and the value, which
// the screen only shows, keep what it wrote.
TEST_F(AlteracaoSobreORegistro, OQueATelaNaoEscreveFicaComoGravadoDepoisDaConsulta)
{
    TelaPequena& tela = abrirPequena(false);
    EXPECT_EQ(tela.conferenciaDaConsulta(), nullptr);
    EXPECT_FALSE(tela.motivoSemConferencia().isEmpty()) << "a screen without the check says why";
    edicao->mnuEdicaoAlterar_Click();
    buscar(tela);
    ASSERT_EQ(tela.campo("Vl_Valor").Text(), QStringLiteral("2,50"));
    executarDeFora(QStringLiteral("UPDATE EdicaoTeste SET Qt_Quantidade = 9, Vl_Valor = 4.75 WHERE Cd_Registro = 7"));
    digitarNome(tela, QStringLiteral("BIA"));
    caixa.esperar(alterado, vbOK);
    edicao->mnuEdicaoConcluir_Click();
    EXPECT_EQ(gravado("Nm_Registro, Qt_Quantidade, Vl_Valor"), QStringLiteral("BIA|9|4,75"));
    EXPECT_EQ(caixa.pendentes(), size_t(0));
}

// A record another computer deleted after the search is refused as one it
// changed: the alteration writes no row back and the deletion announces
// nothing, the screen staying as it was for a new search.
TEST_F(AlteracaoSobreORegistro, ExcluidoEmOutroComputadorDepoisDaConsulta)
{
    for (const int andamento : {2, 4}) {
        SCOPED_TRACE(andamento);
        executar(QStringLiteral("DELETE FROM EdicaoTeste"));
        executar(QStringLiteral("INSERT INTO EdicaoTeste (Cd_PessoaUsuaria, Cd_Registro, Nm_Registro) VALUES (1, 7, 'ANA')"));
        TelaPequena& tela = abrirPequena(true);
        andamento == 2 ? edicao->mnuEdicaoAlterar_Click() : edicao->mnuEdicaoExcluir_Click();
        buscar(tela);
        ASSERT_EQ(tela.campo("Nm_Registro").Text(), QStringLiteral("ANA"));
        executarDeFora(QStringLiteral("DELETE FROM EdicaoTeste WHERE Cd_Registro = 7"));
        if (andamento == 2)
            digitarNome(tela, QStringLiteral("BIA"));
        else
            caixa.esperar(confirmaExclusao, vbYes);
        caixa.esperar(alteradoEmOutroComputador, vbOK);
        edicao->mnuEdicaoConcluir_Click();
        EXPECT_EQ(caixa.pendentes(), size_t(0));
        EXPECT_EQ(tela.andamento(), andamento);
        EXPECT_EQ(gravado("Nm_Registro"), QStringLiteral("(nenhum)"));
        EXPECT_FALSE(sistema.ObVO().Ic_DentroDeTransacao());
        FacadeForm::FecharFormulario(tela);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// An inclusion takes the whole screen, what it only shows too (a screen
// fills such a field itself for a new record).
TEST_F(AlteracaoSobreORegistro, InclusaoGuardaTambemOQueATelaSoMostra)
{
    TelaPequena& tela = abrirPequena(false);
    edicao->mnuEdicaoIncluir_Click();
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_Registro"));
    DigitacaoNoFoco::digitar(QStringLiteral("8"));
    tela.campo("Vl_Valor").setText(QStringLiteral("1,25"));
    digitarNome(tela, QStringLiteral("EVA"));
    caixa.esperar(incluido, vbOK);
    edicao->mnuEdicaoConcluir_Click();
    db::Recordset rs = sistema.ObVO().CarregarRs(
        banco.stringConexao(), QStringLiteral("SELECT Nm_Registro, Vl_Valor FROM EdicaoTeste WHERE Cd_Registro = 8"));
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.valor(QStringLiteral("Nm_Registro")).paraString(), QStringLiteral("EVA"));
    EXPECT_EQ(rs.valor(QStringLiteral("Vl_Valor")).paraCurrency(), Currency::deDouble(1.25));
}

// A field entered by Enter from the one before it, or by Esc from the one
// after it, shows its text selected (a masked one its first place), and
// what is typed replaces it and is stored. Refused because another
// computer changed the record after the search, the conclusion stores
// nothing and the screen keeps what was typed; searched again, the same
// keys type over the other computer's value.
TEST_F(AlteracaoSobreORegistro, EnterEEscEntramNoCampoParaDigitarPorCima)
{
    struct Caso {
        const char* campo;
        const char* de;
        Qt::Key tecla;
        const char* digitado;
        const char* mostrado;
        const char* deFora;
        const char* gravado;
    };
    const Caso casos[] = {
        {"Nm_Registro", "Vl_Valor", Qt::Key_Escape, "BIA", "BIA", "Nm_Registro = 'CEL'", "Nm_Registro = 'BIA'"},
        {"Vl_Valor", "Nm_Registro", Qt::Key_Return, "7", "7", "Vl_Valor = 4.75", "Vl_Valor = 7"},
        {"Qt_Quantidade", "Dt_Movimento", Qt::Key_Escape, "8", "8", "Qt_Quantidade = 9", "Qt_Quantidade = 8"},
        {"Dt_Movimento", "Qt_Quantidade", Qt::Key_Return, "06042025", "06/04/2025",
         "Dt_Movimento = '2024-03-09 00:00:00'", "Dt_Movimento = '2025-04-06 00:00:00'"},
    };
    DireitosDeEdicao d;
    d.Ic_PermitirConsulta = d.Ic_PermitirAlteracao = true;
    TelaDeTeste& tela = abrir(d);
    const auto clicar = [&](const char* nome) {
        QTest::mouseClick(tela.controle<QWidget>(nome), Qt::LeftButton, {}, QPoint(4, 4));
        QApplication::processEvents();
    };
    // From the field before or after it by the key, the value typed over.
    const auto entrarEDigitar = [&](const Caso& caso) {
        clicar(caso.de);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QLatin1String(caso.de));
        DigitacaoNoFoco::teclar(caso.tecla);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QLatin1String(caso.campo));
        auto& campo = *tela.controle<QLineEdit>(caso.campo);
        // A masked box types over place by place from its first one.
        if (campo.inputMask().isEmpty())
            EXPECT_EQ(campo.selectedText(), campo.displayText()) << "entered with its text selected";
        else
            EXPECT_EQ(campo.cursorPosition(), 0) << "entered at its first place";
        DigitacaoNoFoco::digitar(QLatin1String(caso.digitado));
        EXPECT_EQ(campo.displayText(), QLatin1String(caso.mostrado));
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.campo);
        executar(QStringLiteral("UPDATE EdicaoTeste SET Nm_Registro = 'ANA', Vl_Valor = 2.5, Qt_Quantidade = 3, "
                                "Dt_Movimento = '2024-03-05 00:00:00'"));
        edicao->mnuEdicaoAlterar_Click();
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_Registro"));
        DigitacaoNoFoco::digitar(QStringLiteral("7"));
        clicar("cmdBuscarDadosPersistidos");
        ASSERT_EQ(tela.controle<QLineEdit>("Vl_Valor")->text(), QStringLiteral("2,50"));
        ASSERT_NO_FATAL_FAILURE(entrarEDigitar(caso));

        executarDeFora(QStringLiteral("UPDATE EdicaoTeste SET %1").arg(QLatin1String(caso.deFora)));
        caixa.esperar(alteradoEmOutroComputador, vbOK);
        edicao->mnuEdicaoConcluir_Click();
        EXPECT_EQ(linhasVistasDeFora(QLatin1String(caso.deFora)), 1) << "nothing stored";
        EXPECT_EQ(tela.controle<QLineEdit>(caso.campo)->displayText(), QLatin1String(caso.mostrado));

        clicar("cmdBuscarDadosPersistidos");
        ASSERT_NO_FATAL_FAILURE(entrarEDigitar(caso));
        caixa.esperar(alterado, vbOK);
        edicao->mnuEdicaoConcluir_Click();
        EXPECT_EQ(linhasVistasDeFora(QLatin1String(caso.gravado)), 1);
        EXPECT_EQ(caixa.pendentes(), size_t(0));
    }
}

// Two computers on one record, each having read it: the first to conclude
// holds the record until it commits; the other's alteration or deletion,
// concluded meanwhile, waits, is refused and writes nothing, its screen as
// it was; read again, it concludes.
TEST_F(AlteracaoSobreORegistro, DoisComputadoresNoMesmoRegistro)
{
    const struct {
        const char* passo;
        int andamento;
        QString depois;
    } casos[] = {
        {"outro-computador-altera", 2, QStringLiteral("FILHO")},
        {"outro-computador-exclui", 4, QStringLiteral("(nenhum)")},
    };
    for (const auto& caso : casos) {
        if (teste::PassoMorto::ehOPasso(QLatin1String(caso.passo))) {
            concluirNoFilho(caso.andamento);
            return;
        }
    }
    QTemporaryDir pastaDoSinal;
    ASSERT_TRUE(pastaDoSinal.isValid());
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.passo);
        executar(QStringLiteral("DELETE FROM EdicaoTeste"));
        executar(QStringLiteral("INSERT INTO EdicaoTeste (Cd_PessoaUsuaria, Cd_Registro, Nm_Registro) VALUES (1, 7, 'ANA')"));
        const QString arquivo = QDir(pastaDoSinal.path()).filePath(QLatin1String(caso.passo));
        qputenv(Sinal, arquivo.toLocal8Bit());
        TelaPequena& tela = abrirPequena(true);
        edicao->mnuEdicaoAlterar_Click();
        buscar(tela);
        teste::PassoEmOutroProcesso outro(QLatin1String(caso.passo), banco);
        QString saida;
        ASSERT_TRUE(outro.esperar("consultou\n")) << (outro.terminar(saida, 0), saida.toStdString());
        digitarNome(tela, QStringLiteral("PAI"));
        bool segurando = false;
        tela.bo.antesDe = [&](const QString& membro) {
            if (membro != QLatin1String("Consultar") || std::exchange(segurando, true))
                return;
            QFile(arquivo).open(QIODevice::WriteOnly);
            EXPECT_TRUE(outro.esperar("concluindo\n"));
            // Time for the other computer to reach the record and wait on it.
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
        };
        caixa.esperar(alterado, vbOK);
        edicao->mnuEdicaoConcluir_Click();
        tela.bo.antesDe = nullptr;
        EXPECT_TRUE(segurando);
        EXPECT_TRUE(outro.terminar(saida)) << saida.toStdString();
        EXPECT_EQ(gravado("Nm_Registro"), caso.depois);
        FacadeForm::FecharFormulario(tela);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    qunsetenv(Sinal);
}

}  // namespace

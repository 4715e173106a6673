#pragma once

#include "BO.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "BancoDeTeste.h"
#include "CaixaMensagemRoteirizada.h"
#include "Catalogo.h"
#include "DAL.h"
#include "EditingScreen.h"
#include "GravadorDeLogDeErros.h"
#include "MainWindowEditing.h"
#include "ObjetoValor.h"
#include "PastaDeProgramaTemporaria.h"
#include "RelogioFalso.h"

#include <QMainWindow>
#include <QMdiArea>
#include <gtest/gtest.h>
#include <memory>

class PopUpHolder;
class QTextEdit;
namespace db {
class Esquema;
}

// A record with a property of every kind a screen binds, its table
// "EdicaoTeste" keyed by company and code, and its business object.
#define VOEDICAOTESTE_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(int32_t, Cd_Registro, vo::zero) \
    P(QString, Nm_Registro, vo::zero) \
    P(Currency, Vl_Valor, vo::zero) \
    P(double, Qt_Quantidade, vo::zero) \
    P(QDateTime, Dt_Movimento, vo::zero) \
    P(QDateTime, Dt_Hora, vo::zero) \
    P(QString, No_Placa, vo::zero) \
    P(int32_t, Cd_Tipo, vo::zero) \
    P(int32_t, Cd_Cidade, vo::zero) \
    P(int16_t, Ic_Ativo, vo::zero) \
    P(bool, Ic_Opcao, vo::zero) \
    P(QDateTime, Dt_Escolhida, vo::zero) \
    P(QString, Nm_Apelido, vo::zero) \
    P(Currency, Tx_Taxa, vo::zero) \
    K(QString, Nm_FormularioEdicao)

class VOEdicaoTeste : public ObjetoValor {
    VO_PROPRIEDADES(VOEDICAOTESTE_PROPRIEDADES)
public:
    VOEdicaoTeste() { Default(); }
};

class DALEdicaoTeste : public DAL<VOEdicaoTeste> {
public:
    DALEdicaoTeste();
};

class BOEdicaoTeste : public BO<VOEdicaoTeste, DALEdicaoTeste> {
public:
    BOEdicaoTeste() : BO("BOEdicaoTeste") {}
    // Runs before each query and each insert, given the member's name, so
    // a test can make one fail.
    std::function<void(const QString& membro)> antesDe;
    VOEdicaoTeste& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false) override
    {
        if (antesDe)
            antesDe(QStringLiteral("Consultar"));
        return BO::Consultar(Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    }
    void Incluir() override
    {
        if (antesDe)
            antesDe(QStringLiteral("Incluir"));
        BO::Incluir();
    }
};

void declararEdicaoTeste(Catalogo& c);

// A register screen holding every kind of control the framework binds,
// with a search button, a pin box for the city, a "Relacionamento" field,
// an "NL" list, a control array and a grid; the Change runs of Nm_Registro
// are counted. Built SemCopiaDoAndamento when asked.
class TelaDeTeste : public EditingScreen {
    Q_OBJECT
public:
    explicit TelaDeTeste(QWidget* pai = nullptr, Opcoes opcoes = ComCopiaDoAndamento);
    // For the cases that write under the screen as another computer: its
    // conclusion writes over them, as a screen without the check does.
    void escreverSobreOutroComputador()
    {
        semConferenciaDaConsulta(QStringLiteral("Os casos escrevem por baixo da tela como outro computador."));
    }

    DireitosDeEdicao direitos;
    BOEdicaoTeste bo;
    int mudancasDoNome = 0;
    QString avisos;
    bool temAvisos = false;
    int concluidas = 0;
    std::function<void()> aoConcluir;
    // The next conclusion stops at the screen's checks.
    bool suspenderAProxima = false;
    int gravacoesDeFora = 0;

    void Concluir() override;
    void antesDeConcluir() override;
    void depoisDaGravacao(int32_t) override { ++gravacoesDeFora; }
    QString Avisos() override;
    QTextEdit* rico() const { return m_rico; }
    void cmdBuscarDadosPersistidos_Click();

protected:
    bool Form_Load() override;

private:
    QTextEdit* m_rico = nullptr;
};

// A screen that publishes the given members and records which ones ran.
class TelaQuePublica : public EditingScreen {
public:
    explicit TelaQuePublica(const QStringList& membros);
    QStringList chamados;
};

// The back office's editing part on a bare main window with an MDI area:
// the system object, a user company 1, a user, a scripted message box and
// the program's error log writer in the framework's context.
class EdicaoNaJanela : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens a screen as a sub-window of the MDI area and shows it.
    TelaDeTeste& abrir(const DireitosDeEdicao& direitos,
                       EditingScreen::Opcoes opcoes = EditingScreen::ComCopiaDoAndamento);
    // Opens a TelaQuePublica as the active sub-window.
    TelaQuePublica& abrirQuePublica(const QStringList& membros);
    QAction& botao(const char* chave);
    QAction& item(const char* nome);
    QByteArray logDeHoje();
    // Chooses the holder's item on an active screen without its member: one
    // 438 shown and logged, its source ending ", <holder>.<item>_Click".
    // Gives the day's log.
    QByteArray escolherSemOMembro(PopUpHolder& holder, const char* item);

    teste::PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio{QDateTime(QDate(2024, 3, 1), QTime(14, 0))};
    BOSistema sistema;
    std::shared_ptr<BOEmpresaUsuaria> empresa = std::make_shared<BOEmpresaUsuaria>();
    BOUsuario usuario;
    GravadorDeLogDeErros gravador{Programa::Retaguarda, QStringLiteral("Vexo - Retaguarda"), QStringLiteral("Varnelo")};
    teste::CaixaMensagemRoteirizada caixa;
    std::unique_ptr<QMainWindow> janela;
    QMdiArea* area = nullptr;
    MainWindowEditing* edicao = nullptr;
};

// The same over a new database of the engine under test holding the test
// table, the shared connection closed.
class EdicaoNoBanco : public EdicaoNaJanela {
protected:
    void SetUp() override;
    void TearDown() override;
    // Rows of the test table as another connection sees them (committed work only).
    int linhasVistasDeFora(const QString& where = {});
    void executar(const QString& sql);

    teste::BancoDeTeste banco;
    Catalogo catalogo;

private:
    const db::Esquema* m_esquemaAnterior = nullptr;
};

// The dispatcher's boxes the tests answer.
namespace CaixasDaEdicao {
using Caixa = teste::CaixaMensagemRoteirizada::Caixa;
extern const Caixa incluido;
extern const Caixa alterado;
extern const Caixa excluido;
extern const Caixa confirmaExclusao;
extern const Caixa naoEncontrado;
}  // namespace CaixasDaEdicao

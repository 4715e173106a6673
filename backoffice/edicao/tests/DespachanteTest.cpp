/*
 * Drives the edit menu's commands against a test screen and a database, then checks three things
 * after each command: the stored rows, the screen's state and the message boxes shown. The fixture
 * opens the screen with full record rights and types through the focused field, so a command must
 * have placed the focus before a helper types. Each expected box is scripted before the command
 * that raises it, because the answer has to be ready while the command is still running. Failures
 * are provoked by hooks that throw from a chosen business-object member, or by changing the table
 * from outside.
 */
#include "Connection.h"
#include "DigitacaoNoFoco.h"
#include "Erro.h"
#include "FacadeForm.h"
#include "Recordset.h"
#include "TelaDeTeste.h"
#include "TextBox.h"
#include "VOSistema.h"
#include "cihGerenciamentoFormulario.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;
using teste::DigitacaoNoFoco;

// Title expected on the failure boxes; the warning question has a title of its own.
const QString Titulo = QStringLiteral("Vexo - Retaguarda");

using namespace CaixasDaEdicao;

// Each test assigns tela itself after preparing its rows or rights, so campo, andamento and the
// typing helpers can't be used before abrir has returned.
class Despachante : public EdicaoNoBanco {
protected:
    void SetUp() override
    {
        EdicaoNoBanco::SetUp();
        // A skip raised in the base SetUp only leaves that function, so this one has to check for
        // it and return too.
        if (IsSkipped())
            return;
        // Grants the four record rights; a test can then enter any operation without a refusal
        // getting in its way.
        todos.Ic_PermitirConsulta = todos.Ic_PermitirInclusao = todos.Ic_PermitirAlteracao =
            todos.Ic_PermitirExclusao = true;
    }
    // Dereferences the lookup without a check, so the name must be that of a TextBox on the open
    // screen.
    TextBox& campo(const char* nome) { return *tela->controle<TextBox>(nome); }
    // State number of the open screen, as these tests see it: 0 idle, 1 inclusion, 2 alteration, 4
    // deletion.
    int andamento() { return tela->ObcihGerenciamentoFormulario()->No_Andamento(); }
    void enter() { DigitacaoNoFoco::teclar(Qt::Key_Return); }
    // The key typed where the command put the focus, then the name after Enter.
    void digitarRegistro(const QString& codigo, const QString& nome)
    {
        // A failed ASSERT leaves only this helper, not the test that called it; the test carries
        // on and its later expectations fail as well.
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_Registro"));
        DigitacaoNoFoco::digitar(codigo);
        enter();
        // Goes to whichever field Enter moved the focus to. No name is given here, so the tab
        // order from the key to Nm_Registro is exercised too.
        DigitacaoNoFoco::digitar(nome);
    }
    // The key typed and the search button pressed, as the user loads a record.
    void buscar(const QString& codigo)
    {
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_Registro"));
        DigitacaoNoFoco::digitar(codigo);
        QTest::mouseClick(tela->controle<QPushButton>("cmdBuscarDadosPersistidos"), Qt::LeftButton);
    }
    // The user puts the cursor at the field's end and types over its text.
    void redigitar(const char* nome, const QString& texto)
    {
        // Clicking gives the field real focus, as the key events that follow are sent to the
        // focused widget.
        QTest::mouseClick(&campo(nome), Qt::LeftButton, {}, QPoint(4, 4));
        // The click may leave the cursor in mid-text. Backspace removes only what is before the
        // cursor, so without End some old letters would survive.
        DigitacaoNoFoco::teclar(Qt::Key_End);
        // The length is read once, before anything is deleted: "ANA" gives three Backspaces. An
        // empty field gives none.
        for (int i = campo(nome).Text().size(); i > 0; --i)
            DigitacaoNoFoco::teclar(Qt::Key_Backspace);
        DigitacaoNoFoco::digitar(texto);
    }
    // Reads the name back from the table rather than from the screen. A missing row gives
    // "(none)", which can't be confused with a row whose name is empty.
    QString nomeGravado(int codigo)
    {
        db::Recordset rs = sistema.ObVO().CarregarRs(
            banco.stringConexao(), QStringLiteral("SELECT Nm_Registro FROM EdicaoTeste WHERE Cd_Registro = %1").arg(codigo));
        return rs.Eof() ? QStringLiteral("(none)") : rs.valor(QStringLiteral("Nm_Registro")).paraString();
    }
    // Puts a record in the table without going through the screen, so no box, log entry or state
    // change comes from preparing the test.
    void inserirDeFora(int codigo, const char* nome)
    {
        executar(QStringLiteral("INSERT INTO EdicaoTeste (Cd_PessoaUsuaria, Cd_Registro, Nm_Registro, Vl_Valor, Qt_Quantidade, "
                                "Dt_Movimento, Dt_Hora, No_Placa, Cd_Tipo, Cd_Cidade, Ic_Ativo, Ic_Opcao, Dt_Escolhida, "
                                "Nm_Apelido) VALUES (1, %1, '%2', 0, 0, '1899-12-30 00:00:00', '1899-12-30 00:00:00', '', "
                                "0, 0, 0, 0, '1899-12-30 00:00:00', '')")
                     .arg(codigo)
                     .arg(QLatin1String(nome)));
    }

    DireitosDeEdicao todos;
    TelaDeTeste* tela = nullptr;
};

TEST_F(Despachante, InclusaoPeloMenuEChaveExistenteDesfeita)
{
    tela = &abrir(todos);
    QStringList aberturas;
    // Connected after the screen is open, so openings made while loading aren't collected. Empty
    // labels are dropped, which leaves one entry for each labelled opening.
    QObject::connect(&sistema, &BOSistema::MudouEstadoConexao, [&](const QString& rotulo) {
        if (!rotulo.isEmpty())
            aberturas << rotulo;
    });
    edicao->mnuEdicaoIncluir_Click();
    digitarRegistro(QStringLiteral("7"), QStringLiteral("ana"));
    caixa.esperar(incluido, vbOK);
    edicao->mnuEdicaoConcluir_Click();
    // Compares the whole list: a search that opened a connection of its own would add a second
    // label and fail here.
    EXPECT_EQ(aberturas, QStringList{QStringLiteral("Principal.ProcessaOpcaoDeEdicao")})
        << "the conclusion, its search included, runs on the dispatcher's connection";
    // Typed as "ana" and stored as "ANA": the field turns the text into capitals.
    EXPECT_EQ(nomeGravado(7), QStringLiteral("ANA"));
    EXPECT_EQ(andamento(), 0);
    EXPECT_EQ(campo("Nm_Registro").Text(), QString());

    edicao->mnuEdicaoIncluir_Click();
    digitarRegistro(QStringLiteral("7"), QStringLiteral("bia"));
    caixa.esperar({QStringLiteral("Registro existente, não permitido inclusão."), Titulo, vbOKOnly, vbCritical}, vbOK);
    edicao->mnuEdicaoConcluir_Click();
    // The refused insert must not overwrite the first record, so key 7 still holds "ANA" and not
    // "BIA".
    EXPECT_EQ(nomeGravado(7), QStringLiteral("ANA"));
    EXPECT_EQ(linhasVistasDeFora(), 1);
    // A refusal keeps the inclusion open with its text, so the user can correct the key.
    EXPECT_EQ(andamento(), 1);
    EXPECT_EQ(campo("Nm_Registro").Text(), QStringLiteral("BIA"));
    EXPECT_FALSE(sistema.ObVO().Ic_DentroDeTransacao());
    // The log is compared as single-byte text, where \xE3 is the letter ã. The escape ends at the
    // "o" because that isn't a hexadecimal digit.
    EXPECT_TRUE(logDeHoje().contains("Registro existente, n\xE3o permitido inclus\xE3o.")) << logDeHoje().toStdString();
}

// An insert whose own work meets a missing row (a rule reading another
// record) fails: the user is told, nothing is stored, no success is shown
// and the screen keeps what was typed, so the retry stores the record once.
TEST_F(Despachante, InclusaoQueNaoAchaUmRegistroDaRegraNaoGrava)
{
    tela = &abrir(todos);
    edicao->mnuEdicaoIncluir_Click();
    digitarRegistro(QStringLiteral("7"), QStringLiteral("ana"));
    // Throws only for the member "Incluir"; other members run normally, so the failure falls on
    // the insert itself.
    tela->bo.antesDe = [](const QString& membro) {
        if (membro == QLatin1String("Incluir"))
            throw Erro(ErroNumero::RegistroNaoEncontrado, QStringLiteral("Registro nao encontrado(CupomFiscal)"),
                       QStringLiteral("BOCupomFiscal.Consultar"));
    };
    caixa.esperar({QStringLiteral("Registro nao encontrado(CupomFiscal)"), Titulo, vbOKOnly, vbCritical}, vbOK);
    edicao->mnuEdicaoConcluir_Click();
    EXPECT_EQ(caixa.pendentes(), size_t(0)) << "the failure told, no success";
    EXPECT_EQ(linhasVistasDeFora(), 0);
    EXPECT_EQ(andamento(), 1);
    EXPECT_EQ(campo("Nm_Registro").Text(), QStringLiteral("ANA"));
    EXPECT_FALSE(sistema.ObVO().Ic_DentroDeTransacao());

    // With the hook removed, the same command is repeated without retyping, which proves that the
    // kept fields are enough to store the record.
    tela->bo.antesDe = nullptr;
    caixa.esperar(incluido, vbOK);
    edicao->mnuEdicaoConcluir_Click();
    EXPECT_EQ(caixa.pendentes(), size_t(0));
    EXPECT_EQ(linhasVistasDeFora(), 1);
    EXPECT_EQ(nomeGravado(7), QStringLiteral("ANA"));
}

// The screen's warnings are asked before an insertion concludes, trimmed;
// No leaves everything as it was; blanks ask nothing.
TEST_F(Despachante, AvisosPerguntadosERecusados)
{
    tela = &abrir(todos);
    tela->temAvisos = true;
    // The surrounding blanks must be gone from the question, which adds ", deseja continuar?" to
    // the trimmed text.
    tela->avisos = QStringLiteral("  Valor acima do limite  ");
    edicao->mnuEdicaoIncluir_Click();
    digitarRegistro(QStringLiteral("3"), QStringLiteral("x"));
    const Caixa pergunta{QStringLiteral("Valor acima do limite, deseja continuar?"), QStringLiteral("Continuar?"), vbYesNo,
                         vbQuestion, vbDefaultButton2};
    // The button constant makes No the default, so the scripted box must match on that as well as
    // on its text.
    caixa.esperar(pergunta, vbNo);
    edicao->mnuEdicaoConcluir_Click();
    EXPECT_EQ(linhasVistasDeFora(), 0);
    EXPECT_EQ(andamento(), 1);
    // The same conclusion now raises two boxes, scripted in the order they appear: the question,
    // then the success message.
    caixa.esperar(pergunta, vbYes);
    caixa.esperar(incluido, vbOK);
    edicao->mnuEdicaoConcluir_Click();
    EXPECT_EQ(linhasVistasDeFora(), 1);
    // temAvisos is still true here, so it is the trimmed text being empty that suppresses the
    // question.
    tela->avisos = QStringLiteral("   ");
    edicao->mnuEdicaoIncluir_Click();
    digitarRegistro(QStringLiteral("4"), QStringLiteral("y"));
    caixa.esperar(incluido, vbOK);
    edicao->mnuEdicaoConcluir_Click();
    EXPECT_EQ(linhasVistasDeFora(), 2);
}

// Salvar stores and stays in the alteration with the record; Concluir
// stores again, announces it and returns to idle.
TEST_F(Despachante, AlteracaoSalvarEConcluir)
{
    inserirDeFora(7, "ANA");
    tela = &abrir(todos);
    edicao->mnuEdicaoAlterar_Click();
    buscar(QStringLiteral("7"));
    EXPECT_EQ(campo("Nm_Registro").Text(), QStringLiteral("ANA"));
    EXPECT_FALSE(campo("Cd_Registro").isEnabled()) << "the key of a loaded record is locked";
    redigitar("Nm_Registro", QStringLiteral("carla"));
    // No box is scripted, since Salvar stores without announcing it.
    edicao->mnuEdicaoSalvar_Click();
    EXPECT_EQ(nomeGravado(7), QStringLiteral("CARLA"));
    EXPECT_EQ(andamento(), 2);
    EXPECT_EQ(campo("Nm_Registro").Text(), QStringLiteral("CARLA"));
    redigitar("Nm_Registro", QStringLiteral("dora"));
    caixa.esperar(alterado, vbOK);
    edicao->mnuEdicaoConcluir_Click();
    EXPECT_EQ(nomeGravado(7), QStringLiteral("DORA"));
    EXPECT_EQ(andamento(), 0);
}

// Answering No must leave the row, the deletion state 4 and the loaded fields as they were, so the
// second conclusion can ask again without a new search.
TEST_F(Despachante, ExclusaoRespondidaNaoESim)
{
    inserirDeFora(7, "ANA");
    tela = &abrir(todos);
    edicao->mnuEdicaoExcluir_Click();
    buscar(QStringLiteral("7"));
    caixa.esperar(confirmaExclusao, vbNo);
    edicao->mnuEdicaoConcluir_Click();
    EXPECT_EQ(linhasVistasDeFora(), 1);
    EXPECT_EQ(andamento(), 4);
    EXPECT_EQ(campo("Nm_Registro").Text(), QStringLiteral("ANA"));
    caixa.esperar(confirmaExclusao, vbYes);
    caixa.esperar(excluido, vbOK);
    edicao->mnuEdicaoConcluir_Click();
    EXPECT_EQ(linhasVistasDeFora(), 0);
    EXPECT_EQ(andamento(), 0);
}

// Concluding a consultation has nothing to store or announce, so no box is scripted; the fields
// empty and the state returns to 0.
TEST_F(Despachante, ConsultaConcluidaSoLimpa)
{
    inserirDeFora(7, "ANA");
    tela = &abrir(todos);
    edicao->mnuEdicaoConsultar_Click();
    buscar(QStringLiteral("7"));
    EXPECT_EQ(campo("Nm_Registro").Text(), QStringLiteral("ANA"));
    edicao->mnuEdicaoConcluir_Click();
    EXPECT_EQ(campo("Nm_Registro").Text(), QString());
    EXPECT_EQ(andamento(), 0);
}

// Concluir e Reiniciar announces the insertion and is ready for the next
// record in the same operation; a failure after the insert, in its
// search, undoes the insert.
TEST_F(Despachante, ConcluirEReiniciarNaMesmaOperacaoEDesfeitoNaFalha)
{
    tela = &abrir(todos);
    edicao->mnuEdicaoIncluir_Click();
    digitarRegistro(QStringLiteral("8"), QStringLiteral("eva"));
    caixa.esperar(incluido, vbOK);
    edicao->mnuEdicaoConcluirINovo_Click();
    EXPECT_EQ(nomeGravado(8), QStringLiteral("EVA"));
    EXPECT_EQ(andamento(), 1);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Tela de Teste - Inclusao"));
    EXPECT_EQ(campo("Cd_Registro").Text(), QString());

    // Throwing from "Consultar" rather than "Incluir" lets the insert run first, so there is
    // something to roll back.
    tela->bo.antesDe = [](const QString& membro) {
        if (membro == QLatin1String("Consultar"))
            throw Erro(ErroNumero::FalhaGenerica, QStringLiteral("Falha forçada"), QStringLiteral("Teste"));
    };
    // Returns the focus to the start of the screen, because digitarRegistro asserts that it is on
    // Cd_Registro before typing.
    FacadeForm::PosicionarFoco(*tela, QString(), 0, 1);
    digitarRegistro(QStringLiteral("9"), QStringLiteral("fabio"));
    caixa.esperar({QStringLiteral("Falha forçada"), Titulo, vbOKOnly, vbCritical}, vbOK);
    edicao->mnuEdicaoConcluirINovo_Click();
    // The remaining row is record 8, concluded before the hook was set.
    EXPECT_EQ(linhasVistasDeFora(), 1) << "the insert of 9 rolled back";
    EXPECT_EQ(nomeGravado(9), QStringLiteral("(none)"));
    EXPECT_EQ(andamento(), 1);
    EXPECT_FALSE(sistema.ObVO().Ic_DentroDeTransacao());
}

// A record another station deleted while a screen without the check
// altered it: "Registro não encontrado", the screen idle, and no success
// message.
TEST_F(Despachante, RegistroExcluidoPorOutraEstacaoSemMensagemDeSucesso)
{
    inserirDeFora(7, "ANA");
    tela = &abrir(todos);
    tela->escreverSobreOutroComputador();
    edicao->mnuEdicaoAlterar_Click();
    buscar(QStringLiteral("7"));
    redigitar("Nm_Registro", QStringLiteral("bia"));
    // A connection apart from the screen's plays the other station. It deletes after the record
    // was loaded and is closed before the conclusion, so the update finds no row.
    db::Connection outra;
    outra.setConnectionString(banco.stringConexao());
    outra.Open();
    outra.Execute(QStringLiteral("DELETE FROM EdicaoTeste"));
    outra.Close();
    caixa.esperar(naoEncontrado, vbOK);
    edicao->mnuEdicaoConcluir_Click();
    EXPECT_EQ(andamento(), 0);
    EXPECT_EQ(linhasVistasDeFora(), 0);
    EXPECT_EQ(caixa.pendentes(), 0u);
}

// A second Concluir the user gives while the first lets events run is
// ignored: one row, one message.
TEST_F(Despachante, ConcluirDobradoDuranteOutroGravaUmaVez)
{
    tela = &abrir(todos);
    // Makes each yield of the clock process pending events; this is what lets the queued second
    // command run inside the first.
    relogio.aoCeder = [] { QApplication::processEvents(); };
    bool repetido = false;
    int conclusoes = 0;
    tela->aoConcluir = [&] {
        ++conclusoes;
        // Stops a conclusion that did get through from queueing yet another; it would still be
        // counted above.
        if (repetido)
            return;
        repetido = true;
        // A zero timer queues the command instead of calling it directly, so it arrives through
        // the event loop as a user's click would.
        QTimer::singleShot(0, edicao, [this] { edicao->mnuEdicaoConcluir_Click(); });
    };
    edicao->mnuEdicaoIncluir_Click();
    digitarRegistro(QStringLiteral("5"), QStringLiteral("gil"));
    caixa.esperar(incluido, vbOK);
    edicao->mnuEdicaoConcluir_Click();
    // Delivers anything still queued before the counts are checked, so a late second conclusion
    // can't escape them.
    QApplication::processEvents();
    EXPECT_TRUE(repetido);
    EXPECT_EQ(conclusoes, 1);
    EXPECT_EQ(linhasVistasDeFora(), 1);
    EXPECT_EQ(caixa.mostradas().size(), 1u);
}

// A conclusion the screen's checks suspend, by any command: nothing
// stored in the database or beside it, no message, the operation and what
// was typed kept, no transaction left; the next conclusion stores and
// announces.
TEST_F(Despachante, ConclusaoSuspensaPelaTelaFicaComoEstava)
{
    tela = &abrir(todos);
    edicao->mnuEdicaoIncluir_Click();
    digitarRegistro(QStringLiteral("4"), QStringLiteral("lia"));
    const std::function<void()> comandos[] = {[this] { edicao->mnuEdicaoConcluir_Click(); },
                                              [this] { edicao->mnuEdicaoConcluirINovo_Click(); },
                                              [this] { edicao->mnuEdicaoSalvar_Click(); }};
    for (const auto& comando : comandos) {
        // Set again on each pass because it suspends a single conclusion; the last conclusion
        // below goes through without it being cleared.
        tela->suspenderAProxima = true;
        comando();
        EXPECT_TRUE(caixa.mostradas().empty());
        EXPECT_EQ(linhasVistasDeFora(), 0);
        EXPECT_EQ(andamento(), 1);
        EXPECT_EQ(campo("Cd_Registro").Text(), QStringLiteral("4"));
        EXPECT_EQ(campo("Nm_Registro").Text(), QStringLiteral("LIA"));
        EXPECT_FALSE(sistema.ObVO().Ic_DentroDeTransacao());
        EXPECT_EQ(tela->gravacoesDeFora, 0);
    }
    caixa.esperar(incluido, vbOK);
    edicao->mnuEdicaoConcluir_Click();
    EXPECT_EQ(caixa.pendentes(), 0u);
    EXPECT_EQ(nomeGravado(4), QStringLiteral("LIA"));
    EXPECT_EQ(andamento(), 0);
    // Exactly one outside write after four conclusions: the three suspended ones added none.
    EXPECT_EQ(tela->gravacoesDeFora, 1);
}

// A screen without the copy of the operation concludes alike, without a
// success message and without a failure.
TEST_F(Despachante, TelaSemCopiaDoAndamentoConcluiSemMensagem)
{
    tela = &abrir(todos, EditingScreen::SemCopiaDoAndamento);
    edicao->mnuEdicaoIncluir_Click();
    digitarRegistro(QStringLiteral("1"), QStringLiteral("hugo"));
    edicao->mnuEdicaoConcluir_Click();
    EXPECT_EQ(nomeGravado(1), QStringLiteral("HUGO"));
    EXPECT_EQ(andamento(), 0);
    // The second round repeats the check with Concluir e Reiniciar, which must stay in inclusion
    // (1) where Concluir went back to 0.
    edicao->mnuEdicaoIncluir_Click();
    digitarRegistro(QStringLiteral("2"), QStringLiteral("iara"));
    edicao->mnuEdicaoConcluirINovo_Click();
    EXPECT_EQ(nomeGravado(2), QStringLiteral("IARA"));
    EXPECT_EQ(andamento(), 1);
    EXPECT_TRUE(caixa.mostradas().empty());
    // An empty log shows that the missing copy wasn't met as an error and quietly recorded.
    EXPECT_TRUE(logDeHoje().isEmpty()) << logDeHoje().toStdString();
}

}  // namespace

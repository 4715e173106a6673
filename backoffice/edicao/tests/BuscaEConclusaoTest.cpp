#include "Connection.h"
#include "DigitacaoNoFoco.h"
#include "EditingErrors.h"
#include "ErroLancado.h"
#include "FacadeForm.h"
#include "PontoDeParada.h"
#include "Recordset.h"
#include "TelaDeTeste.h"
#include "TextBox.h"
#include "VOSistema.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include "cihGerenciamentoFormulario.h"

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;
using teste::DigitacaoNoFoco;

using CaixasDaEdicao::naoEncontrado;

class BuscaEConclusao : public EdicaoNoBanco {
protected:
    void SetUp() override
    {
        EdicaoNoBanco::SetUp();
        if (IsSkipped())
            return;
        executar(QStringLiteral("INSERT INTO EdicaoTeste (Cd_PessoaUsuaria, Cd_Registro, Nm_Registro, Vl_Valor, "
                                "Qt_Quantidade, Dt_Movimento, Dt_Hora, No_Placa, Cd_Tipo, Cd_Cidade, Ic_Ativo, Ic_Opcao, "
                                "Dt_Escolhida, Nm_Apelido) VALUES (1, 7, 'ANA', 2.5, 0, '1899-12-30 00:00:00', "
                                "'1899-12-30 00:00:00', '', 0, 0, 0, 0, '1899-12-30 00:00:00', '')"));
        tela = &abrir(todosOsDireitos());
    }
    static DireitosDeEdicao todosOsDireitos()
    {
        DireitosDeEdicao d;
        d.Ic_PermitirConsulta = d.Ic_PermitirInclusao = d.Ic_PermitirAlteracao = d.Ic_PermitirExclusao = true;
        return d;
    }
    TextBox& campo(const char* nome) { return *tela->controle<TextBox>(nome); }
    cihGerenciamentoFormulario& estado() { return *tela->ObcihGerenciamentoFormulario(); }
    void digitarChave(const QString& codigo)
    {
        campo("Cd_Registro").setFocus();
        QApplication::processEvents();
        DigitacaoNoFoco::digitar(codigo);
    }
    // A person's typing over what the field holds: it takes the focus, its
    // text is selected and the new one typed.
    void digitarEm(const char* nome, const QString& texto)
    {
        campo(nome).setFocus();
        QApplication::processEvents();
        DigitacaoNoFoco::teclar(Qt::Key_Home);
        DigitacaoNoFoco::teclar(Qt::Key_End, Qt::ShiftModifier);
        DigitacaoNoFoco::digitar(texto);
    }

    TelaDeTeste* tela = nullptr;
};

// A record found shows with its key locked and the focus on the next
// field; a missing one as the state asks.
TEST_F(BuscaEConclusao, BuscaPorEstado)
{
    struct Caso {
        int andamento;
        bool silencioso;
        const char* codigo;
        bool achou;
        int andamentoDepois;
        QString nomeDepois;
        QString focoDepois;
        bool mensagem;
    };
    const Caso casos[] = {
        {2, false, "7", true, 2, "ANA", "Nm_Registro", false},
        {0, false, "8", false, 0, "", "Cd_Registro", true},
        {2, false, "8", false, 0, "", "Cd_Registro", true},
        {1, false, "8", false, 1, "X", "Nm_Registro", false},
        {2, true, "8", false, 2, "X", "Cd_Registro", false},
    };
    for (const Caso& caso : casos) {
        estado().setNo_Andamento(caso.andamento);
        FacadeForm::LimparFormulario(*tela);
        campo("Cd_Registro").setEnabled(true);
        digitarChave(QLatin1String(caso.codigo));
        // An idle screen takes typing in its key alone.
        if (caso.andamento != 0) {
            digitarEm("Nm_Registro", QStringLiteral("X"));
            ASSERT_EQ(campo("Nm_Registro").Text(), QStringLiteral("X"));
        }
        campo("Cd_Registro").setFocus();
        QApplication::processEvents();
        if (caso.mensagem)
            caixa.esperar(naoEncontrado, vbOK);
        const int linhasDoLog = logDeHoje().count("Erro...............:");
        const bool achou = FacadeForm::BuscarDadosPersistidos(*tela, tela->bo, caso.silencioso);
        EXPECT_EQ(achou, caso.achou) << caso.andamento << caso.codigo;
        EXPECT_EQ(estado().No_Andamento(), caso.andamentoDepois) << caso.andamento << caso.codigo;
        EXPECT_EQ(campo("Nm_Registro").Text(), caso.nomeDepois) << caso.andamento << caso.codigo;
        EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), caso.focoDepois) << caso.andamento << caso.codigo;
        EXPECT_EQ(logDeHoje().count("Erro...............:") - linhasDoLog, caso.mensagem ? 1 : 0);
        EXPECT_EQ(campo("Cd_Registro").isEnabled(), !caso.achou || caso.andamentoDepois == 0);
        EXPECT_EQ(sistema.ObVO().ConnectionDb().State(), 0) << "the search's bracket closed";
    }
}

// A missing record outside insertion rolls the running transaction back.
TEST_F(BuscaEConclusao, RegistroAusenteDesfazATransacaoEmCurso)
{
    sistema.AbrirConexao(QStringLiteral("Outro.Metodo"));
    sistema.ObVO().IniciarTransacao(QStringLiteral("Outro.Metodo"));
    sistema.ObVO().ConnectionDb().Execute(QStringLiteral("DELETE FROM EdicaoTeste"));
    estado().setNo_Andamento(2);
    digitarChave(QStringLiteral("9"));
    caixa.esperar(naoEncontrado, vbOK);
    FacadeForm::BuscarDadosPersistidos(*tela, tela->bo, false);
    EXPECT_FALSE(sistema.ObVO().Ic_DentroDeTransacao());
    EXPECT_EQ(linhasVistasDeFora(), 1);
}

// What a failure of the record's query becomes on its way out of the
// conclusion: some are passed over and the update goes on; the others leave
// in the form of their band.
TEST_F(BuscaEConclusao, FalhasDaConclusaoPorNumero)
{
    struct Caso {
        int32_t numero;
        bool gravou;
        QString fonteDepois;  // empty: not raised
    };
    const Caso casos[] = {
        {ErroEdicao::MembroInexistente, true, {}},
        {ErroEdicao::ValorRecusado, true, {}},
        {ErroNumero::RegistroNaoEncontrado, true, {}},
        {ErroNumero::Validacao, false, "BOEdicaoTeste.Validar"},
        {ErroNumero::ViolacaoIntegridade, false, "BOEdicaoTeste.Validar"},
        {ErroNumero::hr(0x80040265), false, "Recusado pela regra"},
        {ErroNumero::hr(0x8004032C), false, "Recusado pela regra"},
    };
    tela->escreverSobreOutroComputador();
    for (const Caso& caso : casos) {
        executar(QStringLiteral("UPDATE EdicaoTeste SET Nm_Registro = 'ANA'"));
        estado().setNo_Andamento(2);
        campo("Cd_Registro").setEnabled(true);
        digitarEm("Cd_Registro", QStringLiteral("7"));
        digitarEm("Nm_Registro", QStringLiteral("NOVO"));
        campo("Cd_Registro").setFocus();
        int consultas = 0;
        tela->bo.antesDe = [&](const QString&) {
            if (consultas++ == 0)
                throw Erro(caso.numero, QStringLiteral("Recusado pela regra"), QStringLiteral("BOEdicaoTeste.Validar"));
        };
        QString fonte;
        try {
            FacadeForm::ConcluirForm(*tela, tela->bo, estado(), true, false);
        } catch (const Erro& e) {
            EXPECT_EQ(e.numero(), caso.numero);
            EXPECT_EQ(e.descricao(), QStringLiteral("Recusado pela regra"));
            fonte = e.fonte();
        }
        EXPECT_EQ(fonte, caso.fonteDepois) << std::hex << caso.numero;
        db::Recordset rs = sistema.ObVO().CarregarRs(banco.stringConexao(), QStringLiteral("SELECT Nm_Registro FROM EdicaoTeste"));
        EXPECT_EQ(rs.valor(QStringLiteral("Nm_Registro")).paraString() == QLatin1String("NOVO"), caso.gravou)
            << std::hex << caso.numero;
        EXPECT_EQ(sistema.ObVO().ConnectionDb().State(), 0) << "the conclusion's bracket closed";
        tela->bo.antesDe = nullptr;
    }
}

// A missing key met by the insert leaves with the routine's name in its description.
TEST_F(BuscaEConclusao, ChaveAusenteDepoisDaInclusaoNomeiaARotina)
{
    estado().setNo_Andamento(1);
    digitarEm("Cd_Registro", QStringLiteral("12"));
    tela->bo.antesDe = [](const QString& membro) {
        if (membro == QLatin1String("Incluir"))
            throw Erro(ErroNumero::ChaveNaoInformada, QStringLiteral("Sem chave"), QStringLiteral("DALEdicaoTeste.Incluir"));
    };
    try {
        FacadeForm::ConcluirForm(*tela, tela->bo, estado(), true, false);
        ADD_FAILURE() << "no error";
    } catch (const Erro& e) {
        EXPECT_EQ(e.numero(), ErroNumero::ChaveNaoInformada);
        EXPECT_EQ(e.fonte(), QStringLiteral("Sem chave"));
        EXPECT_EQ(e.descricao(), QStringLiteral("Sem chave(DALEdicaoTeste.Incluir, EdicaoDeFormularios.ConcluirForm)"));
    }
}

// Idle does nothing and opens nothing; a query concluded only clears.
TEST_F(BuscaEConclusao, OciosoNadaConsultaSoLimpa)
{
    campo("Nm_Registro").setText(QStringLiteral("FICA"));
    int aberturas = 0;
    QObject::connect(&sistema, &BOSistema::MudouEstadoConexao, [&](const QString& m) { aberturas += !m.isEmpty(); });
    FacadeForm::ConcluirForm(*tela, tela->bo, estado(), true, false);
    EXPECT_EQ(campo("Nm_Registro").Text(), QStringLiteral("FICA"));
    estado().setNo_Andamento(3);
    campo("Nm_Registro").setText(QStringLiteral("SAI"));
    FacadeForm::ConcluirForm(*tela, tela->bo, estado(), true, false);
    EXPECT_EQ(campo("Nm_Registro").Text(), QString());
    EXPECT_EQ(aberturas, 0);
}

// The connection's opening and closing let waiting events run, as the real
// clock does. A click on the search button and a key typed meanwhile, or
// the main window closing its screens, come in the first of those yields of
// a search and of a conclusion: no second search runs inside the first, the
// key lands once the work ended, and the screen is deleted only then.
TEST_F(BuscaEConclusao, SemReentradaNasCedenciasDaBuscaEDaConclusao)
{
    enum class Operacao { Buscar, Concluir };
    enum class Interrupcao { CliqueETecla, Fechamento };
    // The key typed lands, after a conclusion, on an idle screen, which
    // refuses typing: only the search's is looked for.
    const struct {
        Operacao operacao;
        Interrupcao interrupcao;
        bool tecla;
    } casos[] = {
        {Operacao::Buscar, Interrupcao::CliqueETecla, true},
        {Operacao::Buscar, Interrupcao::Fechamento, false},
        {Operacao::Concluir, Interrupcao::CliqueETecla, false},
        {Operacao::Concluir, Interrupcao::Fechamento, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(int(caso.operacao) * 10 + int(caso.interrupcao));
        if (!tela)
            tela = &abrir(todosOsDireitos());
        const QPointer<TelaDeTeste> aberta(tela);
        auto* buscar = tela->controle<QPushButton>("cmdBuscarDadosPersistidos");
        bool naCedencia = false;
        int consultasDentro = 0;
        tela->bo.antesDe = [&](const QString& membro) { consultasDentro += naCedencia && membro == "Consultar"; };
        estado().setNo_Andamento(2);
        digitarChave(QStringLiteral("7"));
        if (caso.operacao == Operacao::Concluir) {
            QTest::mouseClick(buscar, Qt::LeftButton);
            digitarEm("Nm_Registro", QStringLiteral("BIA"));
        }
        bool primeira = true;
        bool teclaDentro = false;
        bool vivaDentro = false;
        relogio.aoCeder = [&] {
            if (!std::exchange(primeira, false))
                return;
            naCedencia = true;
            if (caso.interrupcao == Interrupcao::CliqueETecla) {
                QTest::mouseClick(buscar, Qt::LeftButton);
                if (caso.tecla) {
                    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
                    auto* campoComFoco = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                    teclaDentro = campoComFoco && campoComFoco->text().contains(QLatin1Char('5'));
                }
            } else {
                area->closeAllSubWindows();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                vivaDentro = !aberta.isNull();
            }
            naCedencia = false;
        };
        if (caso.operacao == Operacao::Buscar)
            QTest::mouseClick(buscar, Qt::LeftButton);
        else
            edicao->mnuEdicaoConcluir_Click();
        relogio.aoCeder = nullptr;
        EXPECT_FALSE(primeira) << "the work yielded";
        if (caso.interrupcao == Interrupcao::CliqueETecla) {
            EXPECT_EQ(consultasDentro, 0) << "the click under the work is dropped";
            if (caso.tecla) {
                EXPECT_FALSE(teclaDentro) << "the key waits for the work";
                auto* campoComFoco = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                ASSERT_NE(campoComFoco, nullptr);
                EXPECT_TRUE(campoComFoco->text().contains(QLatin1Char('5'))) << "the key is delivered after the work";
            }
            tela->bo.antesDe = nullptr;
            estado().setNo_Andamento(0);
        } else {
            EXPECT_TRUE(vivaDentro) << "the screen outlives its own work";
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(aberta.isNull()) << "closed once the work ended";
            tela = nullptr;
        }
        EXPECT_EQ(caixa.pendentes(), size_t(0));
        EXPECT_EQ(sistema.ObVO().ConnectionDb().State(), 0) << "the work's bracket closed";
    }
}


// The test screen, keeping the source of the application's own errors when
// asked; its step before the conclusion fails when given a failure.
class TelaDaFonte : public TelaDeTeste {
public:
    explicit TelaDaFonte(bool conservar)
    {
        if (conservar)
            conservarFonteNaFaixa();
    }
    std::function<void()> falhaAntes;

protected:
    void antesDeConcluir() override
    {
        if (falhaAntes)
            falhaAntes();
    }
};

// A failure of the screen's step before the conclusion or of the record's
// write leaves the screen's Concluir with its number and description, and
// by its number: the application's own with its description as source (or
// its source, where the screen keeps it; the write's own guard has made it
// the description already), any other with the screen's name added to its
// source.
TEST_F(BuscaEConclusao, ErroDaConclusaoComONomeDaTela)
{
    const QString descricao = QStringLiteral("Recusado na gravação");
    const QString fonte = QStringLiteral("BOEdicaoTeste.Incluir");
    const QString comATela = fonte + QStringLiteral(" -> TelaDeTeste.Concluir, ");
    const struct {
        uint32_t numero;
        bool naGravacao;
        bool conservar;
        QString fonteDepois;
    } casos[] = {
        {0x80040265, false, false, descricao}, {0x8004032C, false, false, descricao},
        {0x80004005, false, false, descricao}, {0x8004032D, false, false, comATela},
        {0x8004032C, false, true, fonte},      {0x8004032D, false, true, comATela},
        {0x8004032C, true, false, descricao},  {0x8004032D, true, false, comATela},
        {0x8004032C, true, true, descricao},   {0x8004032D, true, true, comATela},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << std::hex << caso.numero << " na gravação " << caso.naGravacao
                                        << " conservar " << caso.conservar);
        auto* propria = new TelaDaFonte(caso.conservar);
        propria->direitos = todosOsDireitos();
        edicao->mostrarFilha(propria);
        QApplication::processEvents();
        propria->ObcihGerenciamentoFormulario()->setNo_Andamento(1);
        propria->controle<TextBox>("Cd_Registro")->setFocus();
        QApplication::processEvents();
        DigitacaoNoFoco::digitar(QStringLiteral("8"));
        const Erro falha(ErroNumero::hr(caso.numero), descricao, fonte);
        if (caso.naGravacao)
            PontoDeParada::instalarAcao([&](const char* ponto) {
                if (QLatin1String(ponto) == QLatin1String(FacadeForm::PontoDaGravacao))
                    throw falha;
            });
        else
            propria->falhaAntes = [&] { throw falha; };
        const Erro e = teste::erroDe([&] { propria->Concluir(); });
        PontoDeParada::instalarAcao(nullptr);
        EXPECT_EQ(e.numero(), ErroNumero::hr(caso.numero));
        EXPECT_EQ(e.descricao(), descricao);
        EXPECT_EQ(e.fonte(), caso.fonteDepois);
        EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Cd_Registro = 8")), 0);
        propria->ObcihGerenciamentoFormulario()->setNo_Andamento(0);
        delete propria;
    }
}


// A screen without a business object has no conclusion: the member is
// missing, as its caller reports it, without the screen's name added.
class TelaSemConclusao : public EditingScreen {
public:
    TelaSemConclusao()
    {
        setObjectName(QStringLiteral("TelaSemConclusao"));
        DireitosDeEdicao d;
        d.Ic_PermitirConsulta = true;
        EXPECT_TRUE(definirDireitos(d));
    }
};

TEST_F(BuscaEConclusao, TelaSemObjetoNaoTemConclusao)
{
    TelaSemConclusao semObjeto;
    const Erro e = teste::erroDe([&] { semObjeto.Concluir(); });
    EXPECT_EQ(e.numero(), ErroEdicao::MembroInexistente);
    EXPECT_EQ(e.fonte(), QStringLiteral("TelaSemConclusao.Concluir"));
}

}  // namespace

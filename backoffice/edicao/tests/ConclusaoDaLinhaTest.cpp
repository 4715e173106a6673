#include "CaixasAnotadas.h"
#include "Connection.h"
#include "DigitacaoNoFoco.h"
#include "EditingContext.h"
#include "Erro.h"
#include "GatilhoNoSQLite.h"
#include "ItemSubEditor.h"
#include "OptionButton.h"
#include "PontoDeParada.h"
#include "Recordset.h"
#include "TelaDeTeste.h"
#include "TextBox.h"
#include "VOSistema.h"
#include "cihGerenciamentoFormulario.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using teste::DigitacaoNoFoco;
using enum cihGerenciamentoFormulario::Andamento;

constexpr const char* Ponto = "ConclusaoDaLinha.ponto";
const char* const Acoes[] = {"Incluir", "Alterar", "Excluir", "Concluir", "Cancelar"};

// The test screen with rows of its own: the five buttons of "Linha", their
// caption and the header's Ic_Concluido. Each row is one more record of
// the test table, code 100 on; every hook the editor calls is noted. With
// totals, they rename the header "TOTAL".
class TelaComLinhas : public TelaDeTeste {
public:
    explicit TelaComLinhas(bool comTotais)
    {
        std::function<void()> totais;
        if (comTotais)
            totais = [this] {
                notas << QStringLiteral("totais");
                controle<TextBox>("Nm_Registro")->setText(QStringLiteral("TOTAL"));
            };
        construirControles({
            {"Ic_Concluido", TipoControle::OptionButton, QStringLiteral("Concluído"), 23, {120, 5200, 1500, 315}},
            {"cmdIncluirLinha", TipoControle::CommandButton, QStringLiteral("I"), 24, {120, 5600, 450, 375}},
            {"cmdAlterarLinha", TipoControle::CommandButton, QStringLiteral("A"), 25, {600, 5600, 450, 375}},
            {"cmdExcluirLinha", TipoControle::CommandButton, QStringLiteral("E"), 26, {1080, 5600, 450, 375}},
            {"cmdConcluirLinha", TipoControle::CommandButton, QStringLiteral("C"), 27, {1560, 5600, 450, 375}},
            {"cmdCancelarLinha", TipoControle::CommandButton, QStringLiteral("X"), 28, {2040, 5600, 450, 375}},
            {"AndamentoLinha", TipoControle::Label, {}, -1, {2600, 5660, 2400, 255}},
        });
        editor = new ItemSubEditor(*this, QStringLiteral("Linha"), [this] { notas << QStringLiteral("limpar"); },
                                   {.gravar = [this] { gravarLinha(); },
                                    .editar = [this](int32_t a) { notas << QStringLiteral("editar %1").arg(a); },
                                    .pronto =
                                        [this] {
                                            notas << QStringLiteral("pronto %1").arg(editor->andamento());
                                        },
                                    .recarregar =
                                        [this] {
                                            notas << QStringLiteral("recarregar %1").arg(andamento());
                                        },
                                    .chaveDoCabecalho = {"Cd_Registro", ItemSubEditor::Chave::Numero},
                                    .validar =
                                        [this] {
                                            notas << QStringLiteral("validar");
                                            return valida;
                                        },
                                    .podeIncluir = [this] { return cabe; },
                                    .totais = totais,
                                    .gravarCabecalho = nullptr,
                                    .cabecalhoRecusado = nullptr,
                                    .pontoDeParada = Ponto});
    }

    void mObcihGerenciamentoFormulario_MudouAndamento() override
    {
        EditingScreen::mObcihGerenciamentoFormulario_MudouAndamento();
        editor->cabecalhoMudou(andamento());
    }

    // The row as the shared connection writes it; what the header looks
    // like from inside and from outside the transaction then is noted.
    void gravarLinha()
    {
        VOSistema& vo = EditingContext::ObBOSistema().ObVO();
        notas << QStringLiteral("gravar %1 %2").arg(vo.Ic_DentroDeTransacao()).arg(cabecalhoDeFora());
        vo.ConnectionDb().Execute(QStringLiteral("INSERT INTO EdicaoTeste (Cd_PessoaUsuaria, Cd_Registro, Nm_Registro) "
                                                 "VALUES (1, %1, 'LINHA')")
                                      .arg(100 + linhas++));
        if (falha)
            throw Erro(ErroNumero::RegraDeNegocio, QStringLiteral("Linha recusada"), QStringLiteral("Teste"));
    }

    ItemSubEditor* editor = nullptr;
    std::function<int()> cabecalhoDeFora;
    QStringList notas;
    bool valida = true;
    bool cabe = true;
    bool falha = false;
    int linhas = 0;
};

class ConclusaoDaLinha : public EdicaoNoBanco {
protected:
    void SetUp() override
    {
        EdicaoNoBanco::SetUp();
        if (IsSkipped())
            return;
        tela = new TelaComLinhas(comTotais());
        tela->direitos.Ic_PermitirConsulta = tela->direitos.Ic_PermitirInclusao = true;
        tela->direitos.Ic_PermitirAlteracao = tela->direitos.Ic_PermitirExclusao = true;
        tela->cabecalhoDeFora = [this] { return linhasVistasDeFora(QStringLiteral("Cd_Registro = 5")); };
        edicao->mostrarFilha(tela);
        QApplication::processEvents();
        PontoDeParada::instalarAcao([this](const char* ponto) {
            if (QLatin1String(ponto) == QLatin1String(Ponto))
                tela->notas << QStringLiteral("ponto");
        });
    }
    void TearDown() override
    {
        PontoDeParada::instalarAcao(nullptr);
        EdicaoNoBanco::TearDown();
    }

    QPushButton& botaoDaLinha(const char* acao) const
    {
        return *tela->controle<QPushButton>(QByteArray("cmd") + acao + "Linha");
    }
    void clicar(const char* acao) const
    {
        QTest::mouseClick(&botaoDaLinha(acao), Qt::LeftButton);
        QApplication::processEvents();
    }
    // The buttons enabled, as "IAECX" letters of Incluir … Cancelar.
    std::string habilitados() const
    {
        std::string letras;
        for (const char* acao : Acoes)
            if (botaoDaLinha(acao).isEnabled())
                letras += acao == QLatin1String("Cancelar") ? 'X' : acao[0];
        return letras;
    }
    // A new header, code 5, typed; then a row included and concluded.
    void incluirCabecalho()
    {
        item("mnuEdicaoIncluir").trigger();
        QApplication::processEvents();
        DigitacaoNoFoco::digitar(QStringLiteral("5"));
        tela->controle<TextBox>("Nm_Registro")->setFocus();
        QApplication::processEvents();
        DigitacaoNoFoco::digitar(QStringLiteral("CABECALHO"));
        tela->controle<OptionButton>("Ic_Concluido")->setValue(true);
    }
    int32_t andamentoDoCabecalho() const { return tela->andamento(); }
    std::string notas() const { return juntas(tela->notas); }
    static std::string juntas(const QStringList& l) { return l.join(QStringLiteral(", ")).toStdString(); }
    virtual bool comTotais() const { return false; }

    TelaComLinhas* tela = nullptr;
};

// The header saved as not concluded, the stop point, the row, in one
// transaction; once committed the header altered, the grid, the editor
// through idle to inclusion and its focus, in that order.
TEST_F(ConclusaoDaLinha, OrdemETransacao)
{
    incluirCabecalho();
    clicar("Incluir");
    ASSERT_EQ(tela->editor->andamento(), Inclusao);
    tela->notas.clear();
    clicar("Concluir");
    EXPECT_EQ(notas(), juntas({QStringLiteral("validar"), QStringLiteral("ponto"),
                                        QStringLiteral("gravar 1 0"), QStringLiteral("recarregar 2"),
                                        QStringLiteral("limpar"), QStringLiteral("pronto 1")}));
    EXPECT_EQ(caixa.mostradas().size(), 0u);
    EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Cd_Registro = 5 AND Nm_Registro = 'CABECALHO'")), 1);
    EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Cd_Registro = 100")), 1);
    EXPECT_FALSE(tela->controle<OptionButton>("Ic_Concluido")->Value());
    EXPECT_EQ(andamentoDoCabecalho(), Alteracao);
    EXPECT_EQ(tela->editor->andamento(), Inclusao);
    EXPECT_EQ(tela->controle<QLabel>("AndamentoLinha")->text(), QStringLiteral("Em Inclusão"));
    EXPECT_EQ(habilitados(), "CX");
    EXPECT_FALSE(sistema.ObVO().Ic_DentroDeTransacao());
}

// A row refused after its write leaves nothing stored, the header not
// concluded and still included, the row as it was with its conclusion and
// cancellation enabled and the focus on the conclusion.
TEST_F(ConclusaoDaLinha, FalhaDaLinhaNaoGravaNada)
{
    incluirCabecalho();
    clicar("Incluir");
    tela->falha = true;
    tela->notas.clear();
    caixa.esperar({QStringLiteral("Linha recusada"), QStringLiteral("Vexo - Retaguarda"), vbOKOnly, vbCritical}, vbOK);
    clicar("Concluir");
    EXPECT_EQ(caixa.pendentes(), 0u);
    EXPECT_EQ(notas(), juntas({QStringLiteral("validar"), QStringLiteral("ponto"),
                                        QStringLiteral("gravar 1 0")}));
    EXPECT_EQ(linhasVistasDeFora(), 0);
    EXPECT_EQ(andamentoDoCabecalho(), Inclusao);
    EXPECT_EQ(tela->editor->andamento(), Inclusao);
    EXPECT_EQ(habilitados(), "CX");
    EXPECT_EQ(QApplication::focusWidget(), &botaoDaLinha("Concluir"));
    EXPECT_FALSE(sistema.ObVO().Ic_DentroDeTransacao());
    EXPECT_TRUE(logDeHoje().contains("EdicaoDeFormularios.cmdConcluirLinha_Click"));
    // Corrected, the same row concludes.
    tela->falha = false;
    clicar("Concluir");
    EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Cd_Registro IN (5, 101)")), 2);
    EXPECT_EQ(andamentoDoCabecalho(), Alteracao);
}

// A header altered from its search is saved by each row's own conclusion:
// once that commits, what it stored is the header the next conclusion
// must find, so another office that puts back the header as searched, or
// stores the one a failed conclusion would have, is refused in the
// framework's words, its header kept and the row not stored; a conclusion
// failed after the header's save leaves the header as searched, so the
// next one of the same search stores both.
TEST_F(ConclusaoDaLinha, CabecalhoGuardadoPeloCommitDaLinha)
{
    using CaixasDaEdicao::Caixa;
    const Caixa alteradoEmOutroComputador{
        QStringLiteral("Este registro foi alterado em outro computador depois da consulta. Consulte-o novamente."),
        QStringLiteral("Vexo - Retaguarda"), vbOKOnly, vbCritical};
    const Caixa linhaRecusada{QStringLiteral("Linha recusada"), QStringLiteral("Vexo - Retaguarda"), vbOKOnly,
                              vbCritical};
    const char* const consultado = "ANA";
    const struct {
        const char* nome;
        bool primeiraFalha;                // the first conclusion's row refused after the header's save
        std::vector<const char*> deFora;   // another office's writes before the last conclusion
        bool recusado;
        const char* cabecalho;             // the header's name stored at the end
    } casos[] = {
        {"outro volta ao cabecalho da consulta", false,
         {"DELETE FROM EdicaoTeste WHERE Cd_Registro = 5", "INSERT INTO EdicaoTeste SELECT * FROM Consultado"}, true,
         consultado},
        {"linha recusada e concluida de novo", true, {}, false, "PRIMEIRO"},
        {"linha recusada e outro grava o cabecalho que ela gravaria", true,
         {"UPDATE EdicaoTeste SET Nm_Registro = 'PRIMEIRO' WHERE Cd_Registro = 5"}, true, "PRIMEIRO"},
    };
    const auto buscar = [this] {
        item("mnuEdicaoAlterar").trigger();
        QApplication::processEvents();
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_Registro"));
        DigitacaoNoFoco::digitar(QStringLiteral("5"));
        QTest::mouseClick(tela->controle<QPushButton>("cmdBuscarDadosPersistidos"), Qt::LeftButton);
        QApplication::processEvents();
    };
    // The header as the screen stores it, so that a name written back by
    // another office makes the row the screen's search reads.
    executar(QStringLiteral("INSERT INTO EdicaoTeste (Cd_PessoaUsuaria, Cd_Registro, Nm_Registro) "
                            "VALUES (1, 5, 'ANA')"));
    ASSERT_NO_FATAL_FAILURE(buscar());
    caixa.esperar(CaixasDaEdicao::alterado, vbOK);
    item("mnuEdicaoConcluir").trigger();
    QApplication::processEvents();
    ASSERT_EQ(andamentoDoCabecalho(), Ocioso);
    executar(QStringLiteral("CREATE TABLE Consultado AS SELECT * FROM EdicaoTeste"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QStringLiteral("DELETE FROM EdicaoTeste"));
        executar(QStringLiteral("INSERT INTO EdicaoTeste SELECT * FROM Consultado"));
        ASSERT_NO_FATAL_FAILURE(buscar());
        TextBox& nome = *tela->controle<TextBox>("Nm_Registro");
        ASSERT_EQ(nome.Text(), QLatin1String(consultado));
        QTest::mouseClick(&nome, Qt::LeftButton, {}, QPoint(4, 4));
        DigitacaoNoFoco::teclar(Qt::Key_Home);
        DigitacaoNoFoco::teclar(Qt::Key_End, Qt::ShiftModifier);
        DigitacaoNoFoco::digitar(QStringLiteral("PRIMEIRO"));
        clicar("Incluir");
        tela->falha = c.primeiraFalha;
        if (c.primeiraFalha)
            caixa.esperar(linhaRecusada, vbOK);
        clicar("Concluir");
        tela->falha = false;
        EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Cd_Registro = 5 AND Nm_Registro = '%1'")
                                         .arg(QLatin1String(c.primeiraFalha ? consultado : "PRIMEIRO"))),
                  1);
        const int linhas = linhasVistasDeFora(QStringLiteral("Cd_Registro >= 100"));
        EXPECT_EQ(linhas, c.primeiraFalha ? 0 : 1);
        ASSERT_EQ(tela->editor->andamento(), Inclusao);
        for (const char* sql : c.deFora)
            banco.executarDeFora(QLatin1String(sql));
        if (c.recusado)
            caixa.esperar(alteradoEmOutroComputador, vbOK);
        clicar("Concluir");
        EXPECT_EQ(caixa.pendentes(), 0u);
        EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Cd_Registro = 5 AND Nm_Registro = '%1'")
                                         .arg(QLatin1String(c.cabecalho))),
                  1);
        EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Cd_Registro >= 100")), linhas + (c.recusado ? 0 : 1));
        EXPECT_EQ(andamentoDoCabecalho(), Alteracao);
        EXPECT_FALSE(sistema.ObVO().Ic_DentroDeTransacao());
        item("mnuEdicaoCancelar").trigger();
        QApplication::processEvents();
    }
}

// A conclusion the screen does not validate, or an inclusion it has no
// room for, changes nothing.
TEST_F(ConclusaoDaLinha, RecusasDaTela)
{
    incluirCabecalho();
    tela->cabe = false;
    clicar("Incluir");
    EXPECT_EQ(tela->editor->andamento(), Ocioso);
    EXPECT_EQ(habilitados(), "IAE");
    tela->cabe = true;
    clicar("Incluir");
    tela->valida = false;
    tela->notas.clear();
    clicar("Concluir");
    EXPECT_EQ(notas(), juntas({QStringLiteral("validar")}));
    EXPECT_EQ(linhasVistasDeFora(), 0);
    EXPECT_EQ(tela->editor->andamento(), Inclusao);
    EXPECT_EQ(habilitados(), "CX");
    EXPECT_EQ(caixa.mostradas().size(), 0u);
}

// The buttons by the header's state and the row's: the row's commands
// only while the header is included or altered, an edited row only its
// conclusion and cancellation; each click its state and caption, the
// screen told of the editing state; the header idle empties the row.
TEST_F(ConclusaoDaLinha, BotoesPorEstado)
{
    EXPECT_EQ(habilitados(), "");
    const struct {
        const char* passo;
        int32_t andamento;
        const char* legenda;
        const char* botoes;
        const char* nota;
    } casos[] = {
        {"mnuEdicaoConsultar", Ocioso, "", "", nullptr},
        {"mnuEdicaoCancelar", Ocioso, "", "", "limpar"},
        {"mnuEdicaoAlterar", Ocioso, "", "IAE", nullptr},
        {"Alterar", Alteracao, "Em Alteração", "CX", "editar 2"},
        {"Cancelar", Ocioso, "", "IAE", "limpar"},
        {"Excluir", Exclusao, "Em Exclusão", "CX", "editar 4"},
        {"mnuEdicaoCancelar", Ocioso, "", "", "limpar"},
        {"mnuEdicaoIncluir", Ocioso, "", "IAE", nullptr},
        {"Incluir", Inclusao, "Em Inclusão", "CX", "editar 1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.passo);
        tela->notas.clear();
        if (QLatin1String(c.passo).startsWith(QLatin1String("mnu"))) {
            item(c.passo).trigger();
            QApplication::processEvents();
        } else {
            clicar(c.passo);
        }
        EXPECT_EQ(tela->editor->andamento(), c.andamento);
        EXPECT_EQ(tela->controle<QLabel>("AndamentoLinha")->text().toStdString(), c.legenda);
        EXPECT_EQ(habilitados(), c.botoes);
        if (c.nota) {
            EXPECT_TRUE(tela->notas.contains(QLatin1String(c.nota))) << tela->notas.join(QLatin1Char(',')).toStdString();
        }
    }
}

// Totals recomputed after the row: the header, now altered, saved again in
// the same transaction, the stop point just before that last write.
class ConclusaoComTotais : public ConclusaoDaLinha {
protected:
    bool comTotais() const override { return true; }
};

TEST_F(ConclusaoComTotais, CabecalhoDeNovoNaTransacao)
{
    incluirCabecalho();
    clicar("Incluir");
    tela->notas.clear();
    clicar("Concluir");
    EXPECT_EQ(notas(), juntas({QStringLiteral("validar"), QStringLiteral("gravar 1 0"),
                                        QStringLiteral("totais"), QStringLiteral("ponto"),
                                        QStringLiteral("recarregar 2"), QStringLiteral("limpar"),
                                        QStringLiteral("pronto 1")}));
    EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Cd_Registro = 5 AND Nm_Registro = 'TOTAL'")), 1);
    EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Cd_Registro = 100")), 1);
    EXPECT_EQ(andamentoDoCabecalho(), Alteracao);
    EXPECT_EQ(tela->editor->andamento(), Inclusao);
}

// The header's save with its totals refused: nothing stored, the header
// still included, the screen as it was before the saves loaded it (the
// key box open, the name not renamed by the totals), the row still typed;
// with the refusal gone, concluding the row again stores both.
TEST_F(ConclusaoComTotais, RecusaDosTotaisDeixaOCabecalhoIncluido)
{
    incluirCabecalho();
    clicar("Incluir");
    TextBox& chave = *tela->controle<TextBox>("Cd_Registro");
    TextBox& nome = *tela->controle<TextBox>("Nm_Registro");
    ASSERT_TRUE(chave.isEnabled());
    teste::criarRecusa(banco, [this](const QString& sql) { executar(sql); },
                       QStringLiteral("BEFORE UPDATE ON EdicaoTeste"));
    {
        teste::CaixasAnotadas recusada;
        clicar("Concluir");
        ASSERT_EQ(recusada.textos.size(), 1);
        EXPECT_TRUE(recusada.textos[0].contains(QStringLiteral("UPDATE EdicaoTeste "))
                    && recusada.textos[0].contains(QStringLiteral("recusado")))
            << recusada.textos[0].toStdString();
    }
    EXPECT_EQ(linhasVistasDeFora(), 0);
    EXPECT_EQ(andamentoDoCabecalho(), Inclusao);
    EXPECT_EQ(tela->editor->andamento(), Inclusao);
    EXPECT_EQ(nome.Text(), QStringLiteral("CABECALHO"));
    EXPECT_EQ(chave.Text(), QStringLiteral("5"));
    EXPECT_TRUE(chave.isEnabled());
    EXPECT_EQ(habilitados(), "CX");
    EXPECT_FALSE(sistema.ObVO().Ic_DentroDeTransacao());
    teste::retirarRecusa(banco, [this](const QString& sql) { executar(sql); }, QStringLiteral("EdicaoTeste"));
    tela->notas.clear();
    clicar("Concluir");
    EXPECT_EQ(caixa.pendentes(), 0u);
    EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Cd_Registro = 5 AND Nm_Registro = 'TOTAL'")), 1);
    EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Cd_Registro = 101")), 1);
    EXPECT_EQ(andamentoDoCabecalho(), Alteracao);
    EXPECT_EQ(tela->editor->andamento(), Inclusao);
}

struct ChaveDigitada {
    ItemSubEditor::Chave::Tipo tipo;
    const char* texto;
    bool preenchida;
    const char* nome;
    friend void PrintTo(const ChaveDigitada& c, std::ostream* os) { *os << c.nome; }
};

class ChaveDoCabecalho : public testing::TestWithParam<ChaveDigitada> {};

// A number is a key above 0; a text is one whenever it is not empty, a
// number or not.
TEST_P(ChaveDoCabecalho, PreenchidaPeloTipo)
{
    const ChaveDigitada& c = GetParam();
    EXPECT_EQ((ItemSubEditor::Chave{"Chave", c.tipo}.preenchida(QString::fromUtf8(c.texto))), c.preenchida);
}

using enum ItemSubEditor::Chave::Tipo;
INSTANTIATE_TEST_SUITE_P(Tipos, ChaveDoCabecalho,
                         testing::Values(ChaveDigitada{Numero, "", false, "NumeroVazio"},
                                         ChaveDigitada{Numero, "0", false, "NumeroZero"},
                                         ChaveDigitada{Numero, "-1", false, "NumeroNegativo"},
                                         ChaveDigitada{Numero, "0,5", false, "NumeroAbaixoDeUm"},
                                         ChaveDigitada{Numero, "1", true, "NumeroUm"},
                                         ChaveDigitada{Texto, "", false, "TextoVazio"},
                                         ChaveDigitada{Texto, "0", true, "TextoZero"},
                                         ChaveDigitada{Texto, "-1", true, "TextoNegativo"},
                                         ChaveDigitada{Texto, "0,5", true, "TextoAbaixoDeUm"},
                                         ChaveDigitada{Texto, "E2", true, "TextoDeLetras"},
                                         ChaveDigitada{Texto, " ", true, "TextoDeEspaco"}),
                         [](const testing::TestParamInfo<ChaveDigitada>& info) { return std::string(info.param.nome); });

}  // namespace

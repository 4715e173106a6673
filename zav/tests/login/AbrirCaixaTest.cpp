#include "LoginNoBanco.h"
#include "Erro.h"

#include <vector>

namespace {

using namespace caixas;

// The opening of the cashier's shift as the login runs it: ANA found, the
// window naming the date and the sequence.
class AbrirCaixaTest : public LoginNoBanco {
protected:
    void SetUp() override
    {
        LoginNoBanco::SetUp();
        if (IsSkipped())
            return;
        carregar();
        BOUsuario& usuario = Vexo::ObBOUsuario();
        usuario.ObVO().setCd_Funcionario(42);
    }

    bool abrir(const QDateTime& dia = hoje)
    {
        janela->controle<DTPicker>("Dt_Abertura")->setValue(dia);
        return janela->AbrirCaixa(incluido);
    }
    QString sequencial() const { return janela->controle<TextBox>("No_Sequencial")->Text(); }
    const VOCaixa& aberto() const { return Vexo::ObBOCaixa()->ObVO(); }
    void fecharDia(const QDateTime& dia)
    {
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1 WHERE Cd_PessoaUsuaria = 1")
                     .arg(DialetoSql::date(dia)));
    }

    bool incluido = false;
};

// The first login of the day: shift 1 does not exist; Yes creates it open,
// today, at the clock's time, and reads its generated code back. The next
// login finds it open and asks nothing.
TEST_F(AbrirCaixaTest, PrimeiroLoginDoDiaCriaOTurno)
{
    caixas.esperar(caixaNaoExiste, vbYes);
    EXPECT_TRUE(abrir());
    EXPECT_TRUE(incluido);
    EXPECT_EQ(caixasGravados(), 1);
    EXPECT_NE(aberto().Cd_Caixa, 0);
    EXPECT_EQ(ler(QStringLiteral("SELECT Cd_Caixa AS v FROM Caixa")).paraLong(), aberto().Cd_Caixa);
    EXPECT_EQ(ler(QStringLiteral("SELECT Hr_Abertura AS v FROM Caixa")).paraString(), QStringLiteral("09:15:07"));
    EXPECT_EQ(ler(QStringLiteral("SELECT Cd_Situacao AS v FROM Caixa")).paraLong(), 1);
    EXPECT_EQ(ler(QStringLiteral("SELECT Cd_Funcionario AS v FROM Caixa")).paraLong(), 42);
    EXPECT_EQ(aberto().Dt_Abertura, hoje);
    EXPECT_TRUE(Vexo::ObBOSistema().ObVO().Nm_MetodoAbriuConexao.isEmpty());

    incluido = false;
    const BOCaixa* anterior = Vexo::ObBOCaixa();
    EXPECT_TRUE(abrir());
    EXPECT_FALSE(incluido);
    EXPECT_NE(Vexo::ObBOCaixa(), anterior) << "a new shift object at every call";
    EXPECT_EQ(caixasGravados(), 1);
}

// No to the creation leaves no shift: the global holds only the four
// values that named it.
TEST_F(AbrirCaixaTest, NaoCriarDeixaSemTurno)
{
    caixas.esperar(caixaNaoExiste, vbNo);
    EXPECT_FALSE(abrir());
    EXPECT_FALSE(incluido);
    EXPECT_EQ(caixasGravados(), 0);
    EXPECT_EQ(aberto().Cd_Caixa, 0);
    EXPECT_EQ(aberto().Cd_Funcionario(), 42);
    EXPECT_EQ(aberto().No_Sequencial, 1);
    EXPECT_EQ(aberto().Dt_Abertura, hoje);
}

struct Resposta {
    Caixa caixa;
    RespostaMsgBox resposta;
};

struct CasoDeTurno {
    const char* nome;
    std::vector<std::pair<int, Cd_SituacaoEnum>> turnosDeHoje;  // sequence, situation
    std::vector<Resposta> respostas;
    bool aberto;
    int sequencialFinal;
    int caixasNoFim;
};

// Closed shifts of today offer the next number; each Yes tries it, and a
// number that does not exist may then be created.
TEST_F(AbrirCaixaTest, TurnoFechadoDeHojeOfereceOProximo)
{
    const CasoDeTurno casos[] = {
        {"sim e sim", {{1, Cd_SituacaoFechado}}, {{caixaNaoAberto(2), vbYes}, {caixaNaoExiste, vbYes}}, true, 2, 2},
        {"sim e nao", {{1, Cd_SituacaoFechado}}, {{caixaNaoAberto(2), vbYes}, {caixaNaoExiste, vbNo}}, false, 2, 1},
        {"nao", {{1, Cd_SituacaoFechado}}, {{caixaNaoAberto(2), vbNo}}, false, 1, 1},
        {"conferido", {{1, Cd_SituacaoConferido}}, {{caixaNaoAberto(2), vbNo}}, false, 1, 1},
        {"dois fechados",
         {{1, Cd_SituacaoFechado}, {2, Cd_SituacaoFechado}},
         {{caixaNaoAberto(2), vbYes}, {caixaNaoAberto(3), vbYes}, {caixaNaoExiste, vbYes}},
         true,
         3,
         3},
        {"segundo aberto", {{1, Cd_SituacaoFechado}, {2, Cd_SituacaoAberto}}, {{caixaNaoAberto(2), vbYes}}, true, 2,
         2},
    };
    for (const CasoDeTurno& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QStringLiteral("DELETE FROM Caixa"));
        for (const auto& [numero, situacao] : c.turnosDeHoje)
            gravarCaixa(100 + numero, numero, hoje, situacao);
        janela->OptEntrada_Click(1);
        for (const Resposta& r : c.respostas)
            caixas.esperar(r.caixa, r.resposta);
        incluido = false;
        EXPECT_EQ(abrir(), c.aberto);
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(sequencial(), QString::number(c.sequencialFinal));
        EXPECT_EQ(caixasGravados(), c.caixasNoFim);
        EXPECT_EQ(incluido, c.caixasNoFim > int(c.turnosDeHoje.size()));
        if (c.aberto) {
            EXPECT_EQ(aberto().No_Sequencial, c.sequencialFinal);
            EXPECT_EQ(aberto().Cd_Situacao, Cd_SituacaoAberto);
        }
    }
}

// Only today's shift is created; a shift of an earlier day is taken as it
// is, open or closed, without a question.
TEST_F(AbrirCaixaTest, DiaAnteriorNaoCriaMasAceitaOQueExiste)
{
    const QDateTime ontem = hoje.addDays(-1);
    caixas.esperar(caixaNaoExiste, vbYes);
    caixas.esperar(somenteHoje, vbOK);
    EXPECT_FALSE(abrir(ontem));
    EXPECT_FALSE(incluido);
    EXPECT_EQ(caixasGravados(), 0);

    gravarCaixa(7, 1, ontem, Cd_SituacaoFechado);
    EXPECT_TRUE(abrir(ontem));
    EXPECT_EQ(aberto().Cd_Caixa, 7);
    EXPECT_EQ(aberto().Cd_Situacao, Cd_SituacaoFechado);
    EXPECT_FALSE(incluido);
}

// A day closed in the back office refuses the insert: the refusal is
// reported and logged under the opening's name, no shift is open and the
// connection is left closed.
TEST_F(AbrirCaixaTest, DiaFechadoRecusaACriacao)
{
    fecharDia(hoje);
    caixas.esperar(caixaNaoExiste, vbYes);
    caixas.esperar(erro(QStringLiteral("O movimento desse dia foi fechado, operação não permitida.")), vbOK);
    EXPECT_FALSE(abrir());
    EXPECT_FALSE(incluido);
    EXPECT_EQ(caixasGravados(), 0);
    EXPECT_TRUE(Vexo::ObBOSistema().ObVO().Nm_MetodoAbriuConexao.isEmpty());
    const QString log = logDoDia();
    EXPECT_TRUE(log.contains(QStringLiteral("BOCaixa.Validar"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral(", Senha.AbrirCaixa"))) << log.toStdString();
}

// The sequence is a byte: past 255 nothing can be named, and no shift opens.
TEST_F(AbrirCaixaTest, SequencialAlemDe255Falha)
{
    gravarCaixa(9, 255, hoje, Cd_SituacaoFechado);
    janela->controle<TextBox>("No_Sequencial")->setText(QStringLiteral("255"));
    caixas.esperar(caixaNaoAberto(256), vbYes);
    caixas.esperar(erro(Erro::doRuntime(ErroNumero::Overflow).descricao()), vbOK);
    EXPECT_FALSE(abrir());
    EXPECT_EQ(caixasGravados(), 1);
}

}  // namespace

namespace {

// Rows that belong to no shift (code 0), an unsold dispensing over the
// pending tolerance and a sale receipt without coupon, neither refuse the
// new shift nor lose the receipt.
TEST_F(AbrirCaixaTest, LinhasSemTurnoNaoImpedemONovo)
{
    executar(QStringLiteral("INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, No_EncerranteFechamento, "
                            "Dt_Termino, De_EnderecoLogicoBico, Vl_Preco, Vl_Total, Cd_Caixa, Tp_OrigemRegistro, "
                            "No_TipoPagamento, Ic_Baixado) VALUES (1, 1, 1000, %1, '01', 5, 25, 0, 1, 1, 0)")
                 .arg(DialetoSql::date(hoje)));
    executar(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Cd_Caixa, Cd_TipoRecebimento, "
                            "Vl_Recebimento) VALUES (1, 1, 0, 5, 10)"));
    caixas.esperar(caixaNaoExiste, vbYes);
    EXPECT_TRUE(abrir());
    EXPECT_TRUE(incluido);
    EXPECT_EQ(caixasGravados(), 1);
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM Recebimento WHERE Cd_Caixa = 0")).paraLong(), 1);
}

}  // namespace

#include "LivroNaRetaguarda.h"

#include "ErroLancado.h"
#include "FecharDia.h"

namespace {

const QStringList TextosDasTarefas{
    QStringLiteral("Confere o total de cupons com a soma dos itens"),
    QStringLiteral("Verifica a integridade referencial entre itens de cupom e kardex"),
    QStringLiteral("Verifica integridade referencial entre item de nota de saída e kardex"),
    QStringLiteral("Verifica integridade referencial entre item de nota de entrada e kardex"),
    QStringLiteral("Confere seqüência de abastecimentos"),
    QStringLiteral("Verifica baixa de abastecimento em duplicidade"),
    QStringLiteral("Verifica integridade referencial em item de cupom fiscal e abastecimento"),
    QStringLiteral("Verifica seqüência de vendas com GT dos ECFs"),
    QStringLiteral("Confere recebimento e troco"),
    QStringLiteral("Verifica recebimentos sem cupom correspondente"),
    QStringLiteral("Verifica quantidade baixada em item de cupom e abastecimento"),
    QStringLiteral("Verifica se toda nota de entrada foi concluída"),
    QStringLiteral("Verifica se todo caixa foi conferido"),
    QStringLiteral("Atualiza estoque de kardex"),
    QStringLiteral("Apura resultado econômico"),
    QStringLiteral("Grava fechamento diário"),
};
const QString ErroNa = QStringLiteral("Erro no procedimento que ");
const QString Realizado = QStringLiteral("Realizado com sucesso!");

// The tasks' pictures from task numbers: `verdes` and `vermelhos` name the
// marked ones, the rest of the applicable tasks are pending.
QStringList estados(const QList<int>& aplicaveis, const QList<int>& verdes, const QList<int>& vermelhos = {})
{
    QStringList lista;
    for (int n : aplicaveis)
        lista << (vermelhos.contains(n) ? QStringLiteral("vermelho")
                                        : verdes.contains(n) ? QStringLiteral("verde") : QStringLiteral("amarelo"));
    return lista;
}
QList<int> intervalo(int de, int ate)
{
    QList<int> l;
    for (int n = de; n <= ate; ++n)
        l << n;
    return l;
}
const QList<int> Todas = intervalo(1, 16);
const QList<int> SemCombustivel{1, 2, 3, 4, 8, 9, 10, 12, 13, 14, 15, 16};

class FecharDiaTest : public TelaDoDiaNoBanco {
protected:
    bool fechar(FecharDia& tela, QString& texto, int d = 1, bool ignorar = false)
    {
        EXPECT_TRUE(tela.Mostrar());
        return tela.fecharDia(dia(d), texto, ignorar, false);
    }
    QVariant registro(int d = 1)
    {
        const Variant v = ler(QStringLiteral("SELECT Ds_Resultado AS v FROM FecDiario WHERE Dt_FecDiario = ") +
                              DialetoSql::date(dia(d)));
        return v.ehEmpty() ? QVariant() : QVariant(v.paraString());
    }
};

TEST_F(FecharDiaTest, DiaBomFechaComTodasAsTarefasVerdes)
{
    FecharDia tela;
    ASSERT_TRUE(tela.Mostrar());
    EXPECT_EQ(tela.windowTitle(), QStringLiteral("Fechamento diário"));
    EXPECT_EQ(figuras(tela.Grid()), estados(Todas, {}));
    QString texto;
    EXPECT_TRUE(tela.fecharDia(dia(1), texto, false, false)) << texto.toStdString();
    EXPECT_EQ(texto, Realizado);
    EXPECT_EQ(textos(tela.Grid()), TextosDasTarefas);
    EXPECT_EQ(figuras(tela.Grid()), estados(Todas, Todas));
    EXPECT_EQ(registro(), QVariant(Realizado));
    EXPECT_EQ(ultimoFechamento(), dia(1));
    EXPECT_EQ(tela.windowTitle(), QStringLiteral("Fechando dia 01/03/2024"));
    EXPECT_EQ(tela.Height(), 5350);
    EXPECT_GE(tela.height(), Twips::pixels(5350 - 450)) << "the height rule gives the least";
}

struct DiaQueFalha {
    const char* caso;
    QStringList estragos;  // SQL on the day
    bool semCombustivel;
    QList<int> vermelhos;
    QStringList paragrafos;  // the failed tasks' first lines
    bool fecha;
};
void PrintTo(const DiaQueFalha& d, std::ostream* saida) { *saida << d.caso; }

class FecharDiaFalhaTest : public FecharDiaTest, public ::testing::WithParamInterface<DiaQueFalha> {};

// A failed task stops nothing: the rest run, the record is stored with the
// failures, only the last closed day stays.
TEST_P(FecharDiaFalhaTest, OsOutrosPassosSeguem)
{
    const DiaQueFalha& c = GetParam();
    if (c.semCombustivel)
        semCombustivel();
    for (const QString& sql : c.estragos)
        executar(QString(sql).replace(QStringLiteral("%D"), DialetoSql::date(dia(1))));
    FecharDia tela;
    QString texto;
    EXPECT_EQ(fechar(tela, texto), c.fecha);
    const QList<int>& aplicaveis = c.semCombustivel ? SemCombustivel : Todas;
    EXPECT_EQ(figuras(tela.Grid()), estados(aplicaveis, aplicaveis, c.vermelhos));
    EXPECT_EQ(tela.Grid().Rows(), aplicaveis.size() + 1);
    const QStringList paragrafos = texto.split(QStringLiteral("\r\n\r\n"));
    ASSERT_EQ(paragrafos.size(), c.paragrafos.size()) << texto.toStdString();
    for (qsizetype i = 0; i < paragrafos.size(); ++i)
        EXPECT_TRUE(paragrafos[i].startsWith(c.paragrafos[i])) << paragrafos[i].toStdString();
    EXPECT_EQ(registro(), QVariant(texto));
    EXPECT_EQ(ultimoFechamento(), c.fecha ? dia(1) : dia(29, 2));
    EXPECT_EQ(tela.Height(), c.semCombustivel ? 4350 : 5350);
}

// In the day's summary map, so only the sum of its items fails.
const QString CupomSemItem = QStringLiteral(
    "INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, Dt_Movimento, "
    "Vl_TotalLiquido) VALUES (1, 1, 5, %D, %D, 10)");
const QString MapaDoCupom = QStringLiteral(
    "INSERT INTO MapaResumoECF (Cd_PessoaUsuaria, No_Impressora, Dt_Movimento, Qt_ContReducoes, Vl_GTotalInicial, "
    "Vl_GTotalFinal, Vl_Cancelamentos, Vl_Descontos) VALUES (1, 1, %D, 1, 0, 10, 0, 0)");
const QString CaixaNaoConferido = QStringLiteral(
    "INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario, No_Sequencial, Dt_Abertura, Cd_Situacao) "
    "VALUES (1, 1, 5, 1, %D, 1)");

INSTANTIATE_TEST_SUITE_P(
    Casos, FecharDiaFalhaTest,
    ::testing::Values(
        DiaQueFalha{"so a tarefa 1", {CupomSemItem, MapaDoCupom}, false, {1}, {ErroNa + TextosDasTarefas[0] + "\r\n"}, false},
        DiaQueFalha{"tarefas 1 e 13",
                    {CupomSemItem, MapaDoCupom, CaixaNaoConferido},
                    false,
                    {1, 13},
                    {ErroNa + TextosDasTarefas[0] + "\r\n", ErroNa + TextosDasTarefas[12] + "\r\n"},
                    false},
        DiaQueFalha{"empresa sem combustivel", {}, true, {}, {Realizado}, true}));

// A run cancelled before its last task leaves nothing of the day; after it
// the day is closed, yet the answer is False.
TEST_F(FecharDiaTest, Cancelamento)
{
    const struct {
        const char* caso;
        int marcadaAntes;
        QList<int> verdes;
        bool fechado;
    } casos[] = {
        {"depois da tarefa 8", 8, intervalo(1, 8), false},
        {"depois da tarefa 16", 16, Todas, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executar(QStringLiteral("DELETE FROM FecDiario"));
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = ") + DialetoSql::date(dia(29, 2)));
        FecharDia tela;
        cancelarQuando(tela, [&] { return tela.tarefa(c.marcadaAntes).No_Estado == EstadoTarefaConcluida; });
        QString texto;
        EXPECT_FALSE(fechar(tela, texto));
        EXPECT_EQ(figuras(tela.Grid()), estados(Todas, c.verdes));
        EXPECT_EQ(ultimoFechamento(), c.fechado ? dia(1) : dia(29, 2));
        EXPECT_EQ(registro(), c.fechado ? QVariant(Realizado) : QVariant());
        relogio.aoCeder = nullptr;
    }
}

// The opener refreshes the form between two days; a click then is undone
// by the next day's call, which runs whole.
TEST_F(FecharDiaTest, CancelarEntreDoisDiasNaoParaOSeguinte)
{
    FecharDia tela;
    QString texto;
    ASSERT_TRUE(fechar(tela, texto, 1)) << texto.toStdString();
    QTest::mouseClick(tela.findChild<QPushButton*>(QStringLiteral("cmdCancelar")), Qt::LeftButton);
    EXPECT_TRUE(fechar(tela, texto, 2)) << texto.toStdString();
    EXPECT_EQ(figuras(tela.Grid()), estados(Todas, Todas));
    EXPECT_EQ(ultimoFechamento(), dia(2));
}

// Another program that read the company row before the closing and
// writes it back after it does not open the closed day again.
TEST_F(FecharDiaTest, OutroProgramaGravandoAEmpresaNaoReabreODia)
{
    OutroProgramaComAEmpresa outro(banco);

    FecharDia tela;
    QString texto;
    ASSERT_TRUE(fechar(tela, texto)) << texto.toStdString();

    outro.gravarComRotinaDiaria(dia(5));
    EXPECT_EQ(ultimoFechamento(), dia(1));
    EXPECT_EQ(ler(QStringLiteral("SELECT Dt_UltimaRotinaDiaria AS v FROM EmpresaUsuaria")).paraData(), dia(5));
}

class FecharDiaDoLivroTest : public LivroNaRetaguarda {};

// The totaliser sequence broken and "Ignorar erro sequencia encerrantes"
// ticked: task 5 green, nothing in the text, the day closes.
TEST_F(FecharDiaDoLivroTest, SequenciaIgnoradaFechaODia)
{
    executar(QStringLiteral("UPDATE Abastecimento SET No_EncerranteFechamento = No_EncerranteFechamento + 50 "
                            "WHERE Cd_Abastecimento = 2"));
    FecharDia tela;
    ASSERT_TRUE(tela.Mostrar());
    QString texto;
    EXPECT_TRUE(tela.fecharDia(dia(1), texto, true, false)) << texto.toStdString();
    EXPECT_EQ(texto, Realizado);
    EXPECT_EQ(figuras(tela.Grid()), estados(Todas, Todas));
    EXPECT_EQ(ultimoFechamento(), dia(1));
}

// A cancel taken inside a task, where the ledger update lets events run:
// the task's outcome is dropped and the day rolled back whole.
TEST_F(FecharDiaDoLivroTest, CancelarDentroDeUmaTarefaDesfazODia)
{
    const int32_t cardex = contar(QStringLiteral("Cardex"));
    FecharDia tela;
    cancelarQuando(tela, [&] { return tela.tarefaAtual() == 14; });
    ASSERT_TRUE(tela.Mostrar());
    QString texto;
    EXPECT_FALSE(tela.fecharDia(dia(1), texto, false, false));
    EXPECT_TRUE(m_cancelou);
    EXPECT_EQ(figuras(tela.Grid()), estados(Todas, intervalo(1, 13)));
    EXPECT_EQ(contar(QStringLiteral("FecDiario")), 0);
    EXPECT_EQ(ultimoFechamento(), dia(29, 2));
    EXPECT_EQ(contar(QStringLiteral("Cardex")), cardex) << "the repairs of the tasks before are undone too";
}

// The last closed day's write refused: nothing of the day stays (its
// repairs' ledger rows, its postings, its record), and the error reaches the
// opener with the screen's place in its source.
TEST_F(FecharDiaDoLivroTest, ErroAoGravarOUltimoFechamentoDesfazODia)
{
    const int32_t cardex = contar(QStringLiteral("Cardex"));
    recusar(QStringLiteral("BEFORE UPDATE ON EmpresaUsuaria"),
            QStringLiteral("NEW.Dt_UltimoFechamento <> OLD.Dt_UltimoFechamento"));
    FecharDia tela;
    ASSERT_TRUE(tela.Mostrar());
    QString texto;
    const Erro e = teste::erroDe([&] { tela.fecharDia(dia(1), texto, false, false); });
    EXPECT_TRUE(e.descricao().contains(QStringLiteral("recusado"))) << e.descricao().toStdString() << " @ " << e.fonte().toStdString();
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> , vexo.FecharDia, "))) << e.fonte().toStdString();
    EXPECT_EQ(contar(QStringLiteral("FecDiario")), 0);
    EXPECT_EQ(ultimoFechamento(), dia(29, 2));
    EXPECT_EQ(contar(QStringLiteral("Cardex")), cardex);
    EXPECT_EQ(contar(QStringLiteral("LanContaContabil")), 0);
}

}  // namespace

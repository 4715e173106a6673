#include "ContagemDeEstoqueDeTeste.h"

#include "ErroLancado.h"

namespace {

using produtos::dia;
using teste::erroDe;

const QDateTime referencia = dia(5);

// ADITIVO (10) opens with 4 and is found 2 over on the 2nd and 3 over on the
// 6th; FLUIDO (11) opens with none, NEGATIVO (12) with -2, SERVICO (13) is a
// service with 7.
class EstoqueConsolidadoTest : public ContagemDeEstoqueDeTeste {
protected:
    void SetUp() override
    {
        ContagemDeEstoqueDeTeste::SetUp();
        if (IsSkipped())
            return;
        produtoNomeado(10, QStringLiteral("ADITIVO"), 1, 0, 4, 2.5);
        produtoNomeado(11, QStringLiteral("FLUIDO"), 1, 0, 0, 3);
        produtoNomeado(12, QStringLiteral("NEGATIVO"), 2, 0, -2, 1);
        produtoNomeado(13, QStringLiteral("SERVICO"), 1, 0, 7, 0);
        executar(QStringLiteral("UPDATE Produto SET No_Tipo = %1 WHERE Cd_Produto = 13").arg(TipoServicos));
    }
};

// The ledger is recomputed before its latest figures up to the day are
// taken (a running stock written wrong is put right), later days stay out;
// services have no row; with the flag the zero-stock row goes and the
// negative one stays.
TEST_F(EstoqueConsolidadoTest, PreparaDepoisDoUltimoFechamento)
{
    sobra(10, 2, dia(2));
    sobra(10, 3, dia(6));
    executar(QStringLiteral("UPDATE Cardex SET Qt_Estoque = 999"));

    empresaDoSistema().PreparaEstoqueConsolidado(referencia, andamento, false);
    EXPECT_EQ(consolidado(referencia), (QStringList{QStringLiteral("10: 6 2.5"), QStringLiteral("11: 0 3"),
                                                    QStringLiteral("12: -2 1")}));
    EXPECT_EQ(andamento.chamadas,
              (QStringList{QStringLiteral("Caption=Atualização do Kardex"), QStringLiteral("Show"),
                           QStringLiteral("Progresso.Max=1"), QStringLiteral("Caption=Atualização do banco de dados"),
                           QStringLiteral("Acao=Atualizando estoque consolidado ADITIVO"), QStringLiteral("Refresh")}));

    empresaDoSistema().PreparaEstoqueConsolidado(referencia, andamento);
    EXPECT_EQ(consolidado(referencia), (QStringList{QStringLiteral("10: 6 2.5"), QStringLiteral("12: -2 1")}));
}

// The bar follows the products until the last one, which leaves it a step
// short of its maximum.
TEST_F(EstoqueConsolidadoTest, AndamentoParaUmPassoAntesDoFim)
{
    sobra(10, 1);
    sobra(11, 1);
    empresaDoSistema().PreparaEstoqueConsolidado(referencia, andamento);
    EXPECT_EQ(andamento.chamadas.filter(QStringLiteral("Progresso.")),
              (QStringList{QStringLiteral("Progresso.Max=2"), QStringLiteral("Progresso.Value=1")}));
    EXPECT_TRUE(andamento.chamadas.contains(QStringLiteral("Percentual.Caption=50%")));
}

// Without the ledger's counter the run stops before touching the day.
TEST_F(EstoqueConsolidadoTest, SemContadorDoKardexNadaMuda)
{
    executar(QStringLiteral("INSERT INTO EstoqueConsolidado (Cd_PessoaUsuaria, Dt_Referencia, Cd_Produto, Qt_Estoque)"
                            " VALUES (1, %1, 10, 50)")
                 .arg(DialetoSql::date(referencia)));
    const Erro e = erroDe([&] { empresaDoSistema().PreparaEstoqueConsolidado(referencia, andamento); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> BOEmpresaUsuaria.PreparaEstoqueConsolidado")))
        << e.fonte().toStdString();
    EXPECT_EQ(consolidado(referencia), QStringList{QStringLiteral("10: 50 -")});
}

// A closed day takes every grouped product, the service too, from the ledger
// as it stands (the surplus of 2 at no cost brought the average to
// (4 x 2.5) / 6), and always drops the zero-stock rows.
TEST_F(EstoqueConsolidadoTest, PreparaDiaFechado)
{
    sobra(10, 2, dia(2));
    sobra(10, 3, dia(6));
    empresaDoSistema().PreparaEstoqueConsolidadoFechado(referencia, andamento);
    EXPECT_EQ(consolidado(referencia), (QStringList{QStringLiteral("10: 6 1.6667"), QStringLiteral("12: -2 1"),
                                                    QStringLiteral("13: 7 0")}));
    EXPECT_EQ(andamento.chamadas.mid(0, 3), (QStringList{QStringLiteral("Caption=Atualização do Kardex"),
                                                         QStringLiteral("Show"), QStringLiteral("Progresso.Max=4")}));
    EXPECT_EQ(andamento.chamadas.filter(QStringLiteral("Acao=")).size(), 4);
    EXPECT_TRUE(andamento.chamadas.contains(QStringLiteral("Acao=Atualizando Kardex ")));
    EXPECT_TRUE(andamento.chamadas.contains(QStringLiteral("Percentual.Caption=75%")));
}

}  // namespace

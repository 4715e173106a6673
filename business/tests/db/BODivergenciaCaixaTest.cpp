/*
 * Checks the rules, events and stored rows of a cash difference keyed by shift and type. The
 * fixture holds one business object; chave fills the key in its record, the tests then validate,
 * query, save or delete with that record, and direct SQL counts what is in the table. Because the
 * same record serves a whole test, a step that must start from a bare key resets it first.
 */
#include "BancoDoNegocio.h"

#include "../ValidacaoEsperada.h"
#include "BODivergenciaCaixa.h"

namespace {

using teste::erroDe;

class BODivergenciaCaixaTest : public BancoDoNegocio {
protected:
    void preparar() override { divergencia.setObBOSistema(&sistema); }

    // Default runs before the two key fields are set; the other way round it would wipe them. The
    // returned reference is to the record the business object itself holds, so writing through it
    // changes what the next Salvar uses.
    VODivergenciaCaixa& chave(int32_t caixa, int32_t tipo)
    {
        VODivergenciaCaixa& vo = divergencia.ObVO();
        vo.Default();
        vo.Cd_Caixa = caixa;
        vo.Cd_TipoDivergenciaCaixa = tipo;
        return vo;
    }
    int linhas() { return ler(QStringLiteral("SELECT COUNT(*) AS v FROM DivergenciaCaixa")).paraLong(); }

    BODivergenciaCaixa divergencia;
};

// Both keys in every edit type, a query and a deletion included.
TEST_F(BODivergenciaCaixaTest, AsDuasChavesEmTodoTipoDeEdicao)
{
    const QString semCaixa = QStringLiteral(") É obrigatório informar o caixa");
    const QString semTipo = QStringLiteral(") É obrigatório informar o tipo da divergencia");
    struct Caso {
        int32_t caixa, tipo;
        QStringList itens;
    };
    // Zero counts as not informed. With 0 and 0 both messages are expected, the shift's before the
    // type's; with 7 and 0 the type's alone; with 7 and 3 none.
    const Caso casos[] = {{0, 0, {semCaixa, semTipo}}, {0, 3, {semCaixa}}, {7, 0, {semTipo}}, {7, 3, {}}};
    for (const Caso& c : casos) {
        chave(c.caixa, c.tipo);
        for (const Tp_EdicaoEnum tipo : {teste::Omitido, teste::Inclusao, teste::Alteracao, teste::Consulta,
                                         teste::Exclusao})
            teste::esperarValidacao(divergencia, "BODivergenciaCaixa", tipo, c.itens);
    }
}

// A query of shift 0 is refused by the rules before any read.
TEST_F(BODivergenciaCaixaTest, ConsultaSemCaixaRecusadaAntesDeLer)
{
    // The type is filled in, so the shift is the one rule broken and its message gets number 01.
    chave(0, 2);
    const Erro e = erroDe([&] { divergencia.Consultar(false); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_EQ(e.descricao(), QStringLiteral("Erro:\r01) É obrigatório informar o caixa."));
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BODivergenciaCaixa.Consultar")));
}

// One row per shift and type: the first save inserts, the next replaces the
// amount and description; a deletion takes it away, and one of no row
// raises nothing.
TEST_F(BODivergenciaCaixaTest, SalvarIncluiDepoisSubstituiEExcluirRemove)
{
    VODivergenciaCaixa& vo = chave(7, 2);
    vo.Vl_Divergencia = Currency::deInteiro(150);
    vo.Ds_Divergencia = QStringLiteral("TROCO");
    QStringList eventos;
    QObject::connect(&divergencia, &BODivergenciaCaixa::RegistroIncluido, [&] { eventos << "incluido"; });
    QObject::connect(&divergencia, &BODivergenciaCaixa::RegistroAlterado, [&] { eventos << "alterado"; });
    QObject::connect(&divergencia, &BODivergenciaCaixa::RegistroSalvo, [&] { eventos << "salvo"; });
    EXPECT_EQ(divergencia.Salvar(), Tp_EdicaoInclusao);
    vo.Vl_Divergencia = Currency::deInteiro(180);
    vo.Ds_Divergencia = QStringLiteral("SOBRA");
    EXPECT_EQ(divergencia.Salvar(), Tp_EdicaoAlteracao);
    EXPECT_EQ(eventos, (QStringList{"incluido", "salvo", "alterado", "salvo"}));
    EXPECT_EQ(linhas(), 1);
    // vo still refers to the held record, so this clears its 180 and SOBRA; the values checked
    // below can only have come from the row.
    chave(7, 2);
    divergencia.Consultar(false);
    EXPECT_EQ(vo.Vl_Divergencia, Currency::deInteiro(180));
    EXPECT_EQ(vo.Ds_Divergencia, QStringLiteral("SOBRA"));

    divergencia.Excluir();
    EXPECT_EQ(linhas(), 0);
    chave(7, 2);
    EXPECT_EQ(erroDe([&] { divergencia.Consultar(false); }).numero(), ErroNumero::RegistroNaoEncontrado);
    chave(7, 2);
    divergencia.Excluir();
    EXPECT_EQ(linhas(), 0);
}

}  // namespace

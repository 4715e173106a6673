/*
 * Runs the validation of BOConPag over payment terms and compares the failures with the expected
 * texts through esperarValidacao. One table covers the rules on billing periods, and a second test
 * covers the two codes that identify the record. What is demanded depends on the kind of edit: the
 * period rules are checked on inclusion and alteration, while the consultation and exclusion cases
 * pass with incomplete periods.
 */
#include "BOConPag.h"
#include "BOSistema.h"
#include "PastaDeProgramaTemporaria.h"
#include "ValidacaoEsperada.h"

namespace {

using namespace teste;

// The expected texts start at the closing parenthesis; whatever precedes it in a message is not
// part of these constants.
const QString semEmpresa = QStringLiteral(") É obrigatório codigo da pessoa usuaria");
const QString semCodigo = QStringLiteral(") É obrigatório informar o código da condição de pagamento");
const QString semTipo = QStringLiteral(") É obrigatório informar o tipo de faturamento");
const QString semanaSemDomingo =
    QStringLiteral(") Para períodos baseados em dias da semana o primeiro dia deverá ser sempre domingo");
const QString segundoFora = QStringLiteral(") O inicio do segundo período deverá ser o ultimo dia do período anterior + 1");
const QString quintoFora = QStringLiteral(") O inicio do quinto período deverá ser o ultimo dia do período anterior + 1");
const QString mesSemDiaPrimeiro = QStringLiteral(
    ") Para períodos baseados em dias do mês o faturamento deverá começar sempre pelo dia primeiro");
const QString semanaSemSabado =
    QStringLiteral(") Para períodos baseados em dias da semana o final do periodo deverá ser sempre sábado");
const QString mesSem31 =
    QStringLiteral(") Para períodos baseados em dias do mês o final do período deverá ser sempre no dia 31");

class BOConPagTest : public ::testing::Test {
protected:
    void SetUp() override { bo.setObBOSistema(&sistema); }

    teste::PastaDeProgramaTemporaria pasta;
    BOSistema sistema;
    BOConPag bo;
};

// periodos holds pairs of first and last day, in the order of the numbered fields; an empty falhas
// means the validation must pass.
struct Caso {
    const char* nome;
    int32_t tipo;
    std::vector<std::pair<uint8_t, uint8_t>> periodos;
    Tp_EdicaoEnum edicao;
    QStringList falhas;
};

TEST_F(BOConPagTest, RegrasDosPeriodos)
{
    // In type 1 the days run from 1 (Sunday) to 7 (Saturday), in type 2 from 1 to 31. Each period
    // must start on the day after the previous one ends: with {1, 10}, {12, 31} the second should
    // start on 11, so segundoFora is expected. That rule holds even when no type was chosen.
    const Caso casos[] = {
        {"semanal 1-3, 4-7", 1, {{1, 3}, {4, 7}}, Alteracao, {}},
        {"semanal comecando segunda", 1, {{2, 7}}, Alteracao, {semanaSemDomingo}},
        {"semanal terminando sexta", 1, {{1, 6}}, Alteracao, {semanaSemSabado}},
        {"mensal em tres", 2, {{1, 10}, {11, 20}, {21, 31}}, Alteracao, {}},
        {"mensal com buraco", 2, {{1, 10}, {12, 31}}, Alteracao, {segundoFora}},
        {"mensal ate 30", 2, {{1, 15}, {16, 30}}, Alteracao, {mesSem31}},
        {"mensal comecando dia 2", 2, {{2, 31}}, Inclusao, {mesSemDiaPrimeiro}},
        {"tipo nao escolhido", 0, {{1, 10}, {12, 31}}, Alteracao, {semTipo, segundoFora}},
        {"prazo fixo", 3, {}, Alteracao, {}},
        {"quinto periodo", 2, {{1, 5}, {6, 10}, {11, 15}, {16, 20}, {22, 31}}, Alteracao, {quintoFora}},
        {"consulta com periodos incompletos", 2, {{1, 10}, {12, 30}}, Consulta, {}},
        {"exclusao com periodos incompletos", 0, {}, Exclusao, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        VOConPag& c = bo.ObVO();
        // One object serves the whole table. Without this reset the third period of "mensal em
        // tres" would still be there for the two-period case after it.
        c.Default();
        c.Cd_PessoaUsuaria = 1;
        c.Cd_ConPag = 4;
        c.No_TipoFaturamento = caso.tipo;
        for (size_t n = 0; n < caso.periodos.size(); ++n) {
            // The fields count from 1 and the vector from 0, so the first pair goes to Qt_De1 and
            // Qt_A1.
            const QString s = QString::number(n + 1);
            c.definir(QStringLiteral("Qt_De") + s, Variant(caso.periodos[n].first));
            c.definir(QStringLiteral("Qt_A") + s, Variant(caso.periodos[n].second));
        }
        esperarValidacao(bo, "BOConPag", caso.edicao, caso.falhas);
    }
}

TEST_F(BOConPagTest, EmpresaSempreECodigoForaDaInclusao)
{
    // Nothing has been filled in yet, so both codes are reported, the company first.
    esperarValidacao(bo, "BOConPag", Consulta, {semEmpresa, semCodigo});
    bo.ObVO().Cd_PessoaUsuaria = 1;
    bo.ObVO().No_TipoFaturamento = 3;
    // Passes with no Cd_ConPag and no periods: an inclusion does not ask for the code, and type 3
    // needs no periods.
    esperarValidacao(bo, "BOConPag", Inclusao, {});
    esperarValidacao(bo, "BOConPag", Alteracao, {semCodigo});
}

}  // namespace

/*
 * Tests the daily summary map of a fiscal printer: the arithmetic its validation demands, the
 * closed-day guard and the refusal of a repeated reduction counter. The fixture fills one map that
 * adds up, and a table of cases departs from it and lists the failures expected, in order.
 * Validation compares the sale worked out from the grand totals with the sum of the totalizers,
 * split into products and services as well as whole. Later tests call the same object with a bare
 * date, or store two maps and try to make them collide.
 */
#include "BancoDoNegocio.h"

#include "../ValidacaoEsperada.h"
#include "BOEmpresaUsuaria.h"
#include "BOMapaResumoECF.h"
#include "Currency.h"
#include "Data.h"
#include "DialetoSql.h"

#include <functional>

namespace {

using teste::erroDe;

QDateTime dia(int d)
{
    return Data::civil(QDate(2024, 3, d), QTime(0, 0));
}

Currency reais(const char* texto)
{
    return Currency::deTextoSql(QLatin1String(texto));
}

const QString diaFechado = QStringLiteral("O movimento desse dia foi fechado, operação não permitida.");

// Company 1 closed up to 04/03/2024; the map held is printer 1's of
// 05/03/2024 whose net sale of 120.00 (GT 1000.00 to 1150.00, 20.00
// cancelled, 10.00 discounted) splits into 100.00 at 18% and 20.00 exempt.
class BOMapaResumoECFTest : public BancoDoNegocio {
protected:
    void preparar() override
    {
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1 WHERE Cd_PessoaUsuaria = 1")
                     .arg(DialetoSql::date(dia(4))));
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        mapa.setObBOSistema(&sistema);
        preencher(mapa.ObVO());
    }

    static void preencher(VOMapaResumoECF& m)
    {
        m.Default();
        m.Cd_PessoaUsuaria = 1;
        m.No_Impressora = 1;
        m.Dt_Movimento = dia(5);
        m.Qt_ContReducoes = 7;
        m.No_CupomFiscalInicial = 10;
        m.No_CupomFiscalFinal = 20;
        m.Vl_GTotalInicial = reais("1000");
        m.Vl_GTotalFinal = reais("1150");
        m.Vl_Cancelamentos = reais("20");
        m.Vl_Descontos = reais("10");
        m.Al_T01 = reais("18");
        m.Vl_T01 = reais("100");
        m.Vl_Isentas = reais("20");
    }

    BOMapaResumoECF mapa;
};

const QString produtos =
    QStringLiteral(") Total da venda de produtos calculado no mapa resumo não confere com a soma dos totalizadores");
const QString servicos =
    QStringLiteral(") Total de venda de serviços calculado no mapa resumo não confere com a soma dos totalizadores");

// Takes the figures as already formatted text. The difference is sale minus totalizers, so it
// turns negative when the totalizers are larger.
QString liquida(const char* venda, const char* totalizadores, const char* diferenca)
{
    return QStringLiteral(") Venda líquida não confere com a soma dos totalizadores (Venda Líquida =%1 "
                          "Totalizadores=%2 diferença:%3)")
        .arg(QLatin1String(venda), QLatin1String(totalizadores), QLatin1String(diferenca));
}

// Every rule in its order, as inserts and updates see it; amounts compared
// to the ten-thousandth, written the Brazilian way.
TEST_F(BOMapaResumoECFTest, RegrasDoMapaComoTabela)
{
    // A totalizer of 100.0001 against 100.00 fails although the message prints 120,00 twice and a
    // difference of 0,00, because the text is written in cents. A final GT of 900 gives 900 - 1000
    // - 20 - 10 = -130, and -130 - 120 = -250.
    const struct {
        const char* nome;
        std::function<void(VOMapaResumoECF&)> mudar;
        QStringList itens;
    } casos[] = {
        {"confere", [](VOMapaResumoECF&) {}, {}},
        {"servico num totalizador ISS",
         [](VOMapaResumoECF& m) {
             // 30.00 of service leaves 90.00 of products, which 70.00 in T01 plus 20.00 exempt
             // match; T02, marked ISS, carries the 30.00. Without that totalizer, as in the next
             // case, both partial sums fail while the net sale still agrees at 120.00.
             m.Vl_T01 = reais("70");
             m.Tp_T02 = No_TotalizadorECFIss;
             m.Vl_T02 = reais("30");
             m.Vl_Servicos = reais("30");
         },
         {}},
        {"servico sem totalizador",
         [](VOMapaResumoECF& m) { m.Vl_Servicos = reais("30"); },
         {produtos, servicos}},
        {"um décimo de milésimo a mais",
         [](VOMapaResumoECF& m) { m.Vl_T01 = reais("100.0001"); },
         {produtos, liquida("120,00", "120,00", "0,00")}},
        {"milhares agrupados",
         [](VOMapaResumoECF& m) {
             // 1001150 - 1000 - 20 - 10 = 1000120 against 1000000 + 20 = 1000020, hence the
             // difference of 100,00.
             m.Vl_GTotalFinal = reais("1001150");
             m.Vl_T01 = reais("1000000");
         },
         {produtos, liquida("1.000.120,00", "1.000.020,00", "100,00")}},
        {"GT final abaixo do inicial",
         [](VOMapaResumoECF& m) { m.Vl_GTotalFinal = reais("900"); },
         {produtos, QStringLiteral(") O valor da venda não pode ser menor que zero"),
          QStringLiteral(") não é permitido GT inicial maior que GT final"),
          liquida("-130,00", "120,00", "-250,00")}},
        {"venda zero com GT igual",
         [](VOMapaResumoECF& m) {
             // A net sale of exactly 0 and equal GTs are allowed; the rules refuse a sale below
             // zero and an initial GT above the final one.
             m.Vl_GTotalFinal = reais("1000");
             m.Vl_Cancelamentos = m.Vl_Descontos = m.Vl_T01 = m.Vl_Isentas = Currency();
         },
         {}},
        {"contadores zerados",
         [](VOMapaResumoECF& m) { m.Qt_ContReducoes = m.No_CupomFiscalInicial = 0; },
         {QStringLiteral(") Contador de reduções não pode ser zero"),
          QStringLiteral(") Cupom fiscal inicial não pode ser zero")}},
        {"sem empresa, impressora nem cupom final",
         [](VOMapaResumoECF& m) {
             m.Cd_PessoaUsuaria = 0;
             m.No_Impressora = 0;
             m.No_CupomFiscalFinal = 0;
         },
         {QStringLiteral(") É obrigatório informar a empresa usuária"),
          QStringLiteral(") É obrigatório informar o número do ECF"),
          QStringLiteral(") Cupom fiscal final não pode ser zero")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The record is rebuilt for each case, as the changes would otherwise add up.
        preencher(mapa.ObVO());
        c.mudar(mapa.ObVO());
        for (auto tipo : {teste::Inclusao, teste::Alteracao})
            teste::esperarValidacao(mapa, "BOMapaResumoECF", tipo, c.itens);
        // The same map, failing or not, raises nothing on a query.
        teste::esperarValidacao(mapa, "BOMapaResumoECF", teste::Consulta, {});
    }
}

// The closed day, its own day included and the empty date, refuses every
// write before any rule; a query is never refused, and a delete of an open
// day needs no key.
TEST_F(BOMapaResumoECFTest, DiaFechadoRecusaAntesDasRegras)
{
    const struct {
        QDateTime movimento;
        Tp_EdicaoEnum tipo;
        bool recusado;
    } casos[] = {
        {dia(4), teste::Inclusao, true},  {dia(4), teste::Alteracao, true}, {dia(4), teste::Exclusao, true},
        {QDateTime(), teste::Inclusao, true}, {dia(3), teste::Consulta, false}, {dia(5), teste::Exclusao, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.movimento.toString().toStdString() << " tipo " << c.tipo);
        VOMapaResumoECF& m = mapa.ObVO();
        // Left at its defaults apart from the date, the record would fail several key rules;
        // getting the closed-day text alone shows that the guard runs first.
        m.Default();
        m.Dt_Movimento = c.movimento;
        if (!c.recusado) {
            EXPECT_TRUE(mapa.Validar(c.tipo));
            continue;
        }
        const Erro e = erroDe([&] { mapa.Validar(c.tipo); });
        EXPECT_EQ(e.numero(), ErroNumero::Validacao);
        EXPECT_EQ(e.descricao(), diaFechado);
    }
}

// Two maps of the printer's day under different reduction counters: an
// update that gives one the other's counter is the integrity refusal, and a
// save passes it on without inserting.
TEST_F(BOMapaResumoECFTest, ContadorDeReducoesRepetidoNoMesmoDia)
{
    // The second insert is accepted because its counter, 8, differs from the first map's 7 for the
    // same printer and day.
    mapa.Incluir();
    mapa.ObVO().Qt_ContReducoes = 8;
    mapa.Incluir();
    // The record still carries counter 8, which one row of the day already has. Salvar must let
    // the refusal through; an insert in its place would raise the count above 2.
    for (const auto& gravar : std::vector<std::function<void()>>{[&] { mapa.Alterar(); }, [&] { mapa.Salvar(); }}) {
        const Erro e = erroDe(gravar);
        EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
        EXPECT_EQ(e.descricao(), QStringLiteral("Erro de integridade referencial, provavelmente já existe mapa resumo "
                                                "para essa impressora com número de contador de reduções igual "
                                                "nesta mesma data."));
        EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM MapaResumoECF")).paraLong(), 2);
    }
}

}  // namespace

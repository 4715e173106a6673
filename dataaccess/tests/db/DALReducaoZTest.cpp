/*
 * Checks how a printer's day closings are found by date and how a day's sales are summed for one
 * tax rate. The searches run over four planted rows whose times sit at the edges of a day, since
 * the bounds are given as days while the rows carry seconds. Every search fills the one record
 * inside dal, which registro() sets up again beforehand. The sales tests add coupons and items of
 * their own, and the last one holds the total against the map's figure for the same day.
 */
#include "CuponsDeTeste.h"

#include "DALMapaResumoECF.h"
#include "DALReducaoZ.h"
#include "Erro.h"

#include <functional>
#include <optional>

namespace {

using teste::data;
using teste::dia;
using teste::diaHora;
using teste::erroDe;
using teste::reais;

// A moment of March 2009, the month of the planted rows, for comparing the date found down to the
// second.
QDateTime em(int d, int h, int m, int s)
{
    return Data::civil(QDate(2009, 3, d), QTime(h, m, s));
}

// Printer 1 closed its days at the first and at the last second of a day;
// printer 2 has a later day of its own.
class DALReducaoZTest : public teste::CuponsNoBanco<DALReducaoZ> {
protected:
    void dados() override
    {
        // The printers go in first, as the ReducaoZ rows below name them.
        for (int impressora : {1, 2})
            inserir(QStringLiteral("ECF"), {{"Cd_PessoaUsuaria", "1"}, {"No_Impressora", QString::number(impressora)}});
        reducao(1, diaHora(10, "00:00:00"));
        reducao(1, diaHora(11, "23:59:59"));
        reducao(1, diaHora(12, "00:00:00"));
        reducao(2, diaHora(13, "00:00:00"));
    }

    // Only these columns are given. The text column that registro() fills with "ANTES" stays Null
    // in the row, and the tests use it to see what a read leaves alone.
    void reducao(int impressora, const QString& movimento)
    {
        inserir(QStringLiteral("ReducaoZ"), {{"Cd_PessoaUsuaria", "1"},
                                             {"No_Impressora", QString::number(impressora)},
                                             {"Dt_Movimento", movimento},
                                             {"Qt_ContReducoes", "1"},
                                             {"Vl_GTotalFinal", "0"}});
    }

    // The record of printer 1 on a day, carrying a text no row has.
    VOReducaoZ& registro(const QDateTime& movimento)
    {
        VOReducaoZ& vo = dal.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.No_Impressora = 1;
        vo.Dt_Movimento = movimento;
        vo.Ds_ContadorEspecificoOperacoesNaoFiscais = QStringLiteral("ANTES");
        return vo;
    }
};

TEST_F(DALReducaoZTest, UltimaAnteriorENoPeriodoPorDiasInteiros)
{
    struct Caso {
        const char* nome;
        QDateTime diaDoRegistro;
        // Asks the query to reset the record when nothing is found; with false the record keeps
        // what it had.
        bool restaurar;
        // Lets one loop run four different methods. ConsultarUltima is called without a flag, so
        // its lambdas ignore the bool.
        std::function<void(DALReducaoZ&, bool)> consulta;
        std::optional<QDateTime> achada;  // none: 0x80040202
    };
    // The inner lambda is kept in the table after this one returns, so de and ate have to be
    // captured by value; references to them would dangle.
    const auto noPeriodo = [](int de, int ate) {
        return [=](DALReducaoZ& d, bool r) { d.ConsultarUltimaNoPeriodo(1, 1, data(de), data(ate), r); };
    };
    // The two differ in whether the record's own day counts. For the 11th, ultimo takes in the
    // whole day and finds 23:59:59 of the 11th, while anterior stops before the day and finds
    // midnight of the 10th.
    const auto ultimo = [](DALReducaoZ& d, bool r) { d.ConsultarUltimo(r); };
    const auto anterior = [](DALReducaoZ& d, bool r) { d.ConsultarAnterior(r); };
    // Day bounds must reach the last second without touching the next day. A period of 1 to 11 has
    // to keep the row at 23:59:59 of the 11th and leave out the one at 00:00:00 of the 12th, a
    // single second later; otherwise the latest row found would be the 12th's.
    const std::vector<Caso> casos{
        {"latest of the printer", data(1), false, [](DALReducaoZ& d, bool) { d.ConsultarUltima(1, 1); },
         em(12, 0, 0, 0)},
        {"latest of another printer", data(1), false, [](DALReducaoZ& d, bool) { d.ConsultarUltima(1, 2); },
         em(13, 0, 0, 0)},
        {"none for a printer without rows", data(1), false, [](DALReducaoZ& d, bool) { d.ConsultarUltima(1, 3); }, {}},
        {"period 1 to 11 keeps 11 at 23:59:59", data(1), false, noPeriodo(1, 11), em(11, 23, 59, 59)},
        {"period of one day holds its last second", data(1), false, noPeriodo(11, 11), em(11, 23, 59, 59)},
        {"period 12 to 12, bounds included", data(1), false, noPeriodo(12, 12), em(12, 0, 0, 0)},
        {"period 10 to 10 holds midnight", data(1), false, noPeriodo(10, 10), em(10, 0, 0, 0)},
        {"period after the rows, flag kept", data(1), false, noPeriodo(13, 31), {}},
        {"period after the rows, flag reset", data(1), true, noPeriodo(13, 31), {}},
        {"on or before 11 holds its last second", data(11), false, ultimo, em(11, 23, 59, 59)},
        {"on or before 12", data(12), false, ultimo, em(12, 0, 0, 0)},
        {"on or before 9: none", data(9), true, ultimo, {}},
        {"before 12 is 11 at 23:59:59", data(12), false, anterior, em(11, 23, 59, 59)},
        {"before 11 is 10", data(11), false, anterior, em(10, 0, 0, 0)},
        {"before 10: none, kept", data(10), false, anterior, {}},
        {"before 10: none, reset", data(10), true, anterior, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Filled again for each case, because a hit overwrites the date that ConsultarUltimo and
        // ConsultarAnterior start from.
        VOReducaoZ& vo = registro(c.diaDoRegistro);
        const auto consultar = [&] { c.consulta(dal, c.restaurar); };
        if (c.achada) {
            EXPECT_EQ(teste::numeroDoErro(consultar), 0);
            EXPECT_EQ(vo.Dt_Movimento, *c.achada);
            EXPECT_EQ(vo.Qt_ContReducoes, 1);
            EXPECT_EQ(vo.Ds_ContadorEspecificoOperacoesNaoFiscais, QStringLiteral("ANTES"))
                << "a Null column leaves its property alone";
            continue;
        }
        const Erro e = erroDe(consultar);
        EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
        EXPECT_EQ(e.descricao(), QStringLiteral("Registro nao encontrado(ReducaoZ)"));
        // The text serves as the probe: it survives a miss without the flag and is emptied by a
        // miss with it.
        EXPECT_EQ(vo.Ds_ContadorEspecificoOperacoesNaoFiscais, c.restaurar ? QString() : QStringLiteral("ANTES"));
    }
}

TEST_F(DALReducaoZTest, ExistePelaChaveCompleta)
{
    registro(data(12));
    EXPECT_TRUE(dal.Existe());
    // The 13th has a row, but it is printer 2's, so a search by date alone would wrongly answer
    // true.
    registro(data(13));
    EXPECT_FALSE(dal.Existe());
    // Printer 0 is a missing key, which raises an error instead of answering false, and the record
    // is left as it was.
    registro(data(11)).No_Impressora = 0;
    EXPECT_EQ(erroDe([&] { dal.Existe(); }).numero(), ErroNumero::ChaveNaoInformada);
    EXPECT_EQ(dal.ObVO().Ds_ContadorEspecificoOperacoesNaoFiscais, QStringLiteral("ANTES"));
}

TEST_F(DALReducaoZTest, VendaDoDiaNumaAliquota)
{
    produto(5, "OLEO", 1);
    cupom(1, 100, dia(12));
    // The one line that counts: 3 times 1.999 is 5.997, which comes out as 6.00. The 50, the 9 and
    // the 40 below would each show up in that total if their line were let in.
    item(1, 100, dia(12), 1, 5, "3", "1.999", {{"Tx_Icms", "7"}, {"Vl_AltFinalCupom", "0"}});
    item(1, 100, dia(12), 2, 5, "1", "50", {{"Tx_Icms", "7"}});  // no share of the final discount: not counted
    item(1, 100, dia(12), 3, 5, "1", "9", {{"Tx_Icms", "17"}, {"Vl_AltFinalCupom", "0"}});
    cupom(1, 101, dia(12), {}, dia(13));  // issued on the day, moved to the next
    item(1, 101, dia(12), 1, 5, "1", "40", {{"Tx_Icms", "7"}, {"Vl_AltFinalCupom", "0"}});

    registro(data(12));
    EXPECT_EQ(dal.ConsultaVendaParaAliquota(reais("7")), reais("6.00"));
    // A rate without sales gives 0, not an error.
    EXPECT_EQ(dal.ConsultaVendaParaAliquota(reais("12")), reais("0"));
}

// A coupon's final discount counts whole, as the printer took it and as the
// map spreads it: two lines of 5,00 at 17 % with 0,5 % off share 0,05, not
// 0,02 each rounded apart, so the rate's day is 9,95, the map's; a rate
// without a discount is as before, and a cancelled coupon counts nowhere.
TEST_F(DALReducaoZTest, DescontoFinalInteiroNaAliquotaComoNoMapa)
{
    // Each line of 5.00 carries a share of 0.025, half a cent. Summed first, the shares make 0.05
    // and the rate 10.00 - 0.05 = 9.95; cut to 0.02 apiece they would make 0.04 and the rate 9.96.
    const teste::Colunas aMeioPorCento{
        {"Tx_Icms", "17"}, {"No_TribIcms", "'0'"}, {"No_SitTributaria", "'000'"}, {"Vl_AltFinalCupom", "0.025"}};
    produto(5, "OLEO", 1);
    cupom(1, 100, dia(12), {{"Vl_DescontoCF", "0.05"}});
    for (int noItem : {1, 2})
        item(1, 100, dia(12), noItem, 5, "1", "5", aMeioPorCento);
    cupom(1, 101, dia(12));
    item(1, 101, dia(12), 1, 5, "3", "1.999", {{"Tx_Icms", "7"}, {"Vl_AltFinalCupom", "0"}});
    // Same rate and same discount as coupon 100 but marked as excluded, so letting it in would
    // change both the sales and the discount at 17.
    cupom(1, 102, dia(12), {{"Vl_DescontoCF", "0.05"}, {"Ic_Excluido", "1"}});
    item(1, 102, dia(12), 1, 5, "1", "5", aMeioPorCento);
    registro(data(12));

    // The map's access gets the same company, printer and day as the record above, so both sides
    // work from the same coupons.
    DALMapaResumoECF mapa;
    mapa.setObVOSistema(&sistema);
    mapa.ObVO().Cd_PessoaUsuaria = 1;
    mapa.ObVO().No_Impressora = 1;
    mapa.ObVO().Dt_Movimento = data(12);
    // Worked out once for the day and then asked for each rate. The map's own sale leaves the
    // discount's adjustment apart, so the two are added before the comparison; for rate 7 the sum
    // has to stay at 6.00.
    const RateioDoDescontoFinal rateio = mapa.RateioDoDescontoFinalDoDia();
    for (const auto& [aliquota, venda] : {std::pair{"17", "9.95"}, std::pair{"7", "6.00"}}) {
        SCOPED_TRACE(aliquota);
        EXPECT_EQ(dal.ConsultaVendaParaAliquota(reais(aliquota)), reais(venda));
        EXPECT_EQ(mapa.ConsultaVendaParaAliquota(reais(aliquota)) + rateio.ajusteDaAliquota(reais(aliquota)),
                  reais(venda));
    }
}

}  // namespace

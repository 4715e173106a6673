/*
 * Seeds coupons billed on two receivables and checks the queries that break a receivable down by
 * vehicle: billed totals, item lines, and litres with distance. dados() builds one fixed data set,
 * with venda for a coupon and item for its lines, tied together by printer, number and day. One
 * test compares rows as sorted text through linhas; the other walks the recordsets directly,
 * because it is after the row order and the balance against the debit.
 */
#include "CuponsDeTeste.h"

#include "DALFaturamento.h"
#include "BancoDeTeste.h"
#include "DialetoSql.h"
#include "Recordset.h"

#include <functional>

namespace {

using namespace teste;

// Receivable 500 of three vehicles (one plate with an apostrophe) and a
// coupon without a vehicle; printers 1 and 2 issue coupon 10 on the same
// day, only printer 1's on the receivable. Fuel 20 is sold at the pump,
// goods 21 are not. Receivable 600 carries another coupon.
class DALFaturamentoVeiculosTest : public CuponsNoBanco<DALFaturamento> {
protected:
    void dados() override
    {
        executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente) VALUES (1, 40)"));
        // MOT1 is the one identification registered. Coupon 11 carries 'XX', and its line must
        // still appear, without a name.
        inserir(QStringLiteral("IdentificacaoDoCliente"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Cliente", "40"},
                                                            {"Id_CampoExtraCF", "'MOT1'"},
                                                            {"Nm_IdentificacaoDoCliente", "'JOAO'"}});
        // DialetoSql quotes the text for the engine under test, since the apostrophe in D'A3333
        // would end a plain literal early. venda takes ready-made SQL, so there the apostrophe is
        // doubled by hand.
        for (const auto& [placa, marca] : {std::pair{"AAA1111", "FIAT"}, {"BBB2222", "VW"}, {"D'A3333", "FORD"}})
            inserir(QStringLiteral("Veiculo"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Veiculo", DialetoSql::de(teste::motorEmTeste()).text(QLatin1String(placa))},
                                                {"Nm_Marca", DialetoSql::de(teste::motorEmTeste()).text(QLatin1String(marca))},
                                                {"Nm_Cor", "'PRATA'"}, {"Nm_IdCliente", "'FROTA'"}});
        produto(20, "DIESEL", 1, true);
        produto(21, "OLEO", 1);
        // 275 is the sum of the coupons on this receivable: 100 + 40 + 20 + 40 + 30 + 45. The
        // balance test relies on it, so a changed coupon total needs a changed debit.
        inserir(QStringLiteral("ContaAReceber"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_ContaAReceber", "500"},
                                                  {"Cd_Pessoa", "40"}, {"Dt_Emissao", dia(31)},
                                                  {"Vl_Debito", "275"}});
        inserir(QStringLiteral("ContaAReceber"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_ContaAReceber", "600"},
                                                  {"Cd_Pessoa", "40"}, {"Dt_Emissao", dia(31)}, {"Vl_Debito", "9"}});
        // Printer, coupon, day, time, vehicle, odometer, identification, total, receivable.
        venda(1, 10, 2, "09:00:00", "'AAA1111'", 1000, "'MOT1'", "100", 500);
        item(1, 10, dia(2), 1, 20, "20", "4", {{"Qt_KmPorLitro", "10"}});
        item(1, 10, dia(2), 2, 21, "1", "20");
        // Same number and day as printer 1's coupon. Matching items without the printer would add
        // these 12.5 litres to AAA1111.
        venda(2, 10, 2, "09:30:00", "'AAA1111'", 1100, "'MOT1'", "50", 0);
        item(2, 10, dia(2), 1, 20, "12.5", "4", {{"Qt_KmPorLitro", "10"}});
        // The last argument sets Ic_Excluido to 1, yet the coupon still counts: its 40 is part of
        // AAA1111's 160 and its 10 litres part of the 35.
        venda(1, 11, 5, "18:00:00", "'AAA1111'", 1400, "'XX'", "40", 500, "1");
        item(1, 11, dia(5), 1, 20, "10", "4", {{"Qt_KmPorLitro", "12"}});
        // A higher number but an earlier hour than coupon 11 on the same day, so sorting by number
        // and by time give different results.
        venda(1, 12, 5, "07:00:00", "'AAA1111'", 1300, "'MOT1'", "20", 500);
        item(1, 12, dia(5), 1, 20, "5", "4", {{"Qt_KmPorLitro", "0"}});
        venda(1, 13, 3, "10:00:00", "'BBB2222'", 500, "NULL", "40", 500);
        item(1, 13, dia(3), 1, 20, "10", "4", {{"Qt_KmPorLitro", "8"}});
        venda(1, 14, 4, "10:00:00", "'D''A3333'", 70, "NULL", "30", 500);
        item(1, 14, dia(4), 1, 21, "1", "30");
        venda(1, 15, 4, "11:00:00", "NULL", 0, "NULL", "45", 500);
        item(1, 15, dia(4), 1, 20, "11.25", "4");
        venda(1, 16, 6, "11:00:00", "'AAA1111'", 1500, "NULL", "9", 600);
        item(1, 16, dia(6), 1, 20, "2.25", "4", {{"Qt_KmPorLitro", "10"}});
    }

    // veiculo and id are SQL fragments, quoted by the caller or NULL, while hora is bare text and
    // gets its quotes here. A conta of 0 is stored as NULL.
    void venda(int impressora, int numero, int d, const char* hora, const char* veiculo, int km, const char* id,
               const char* total, int conta, const char* excluido = "0")
    {
        cupom(impressora, numero, dia(d),
              {{"Hr_Emissao", QStringLiteral("'%1'").arg(QLatin1String(hora))},
               {"Cd_Cliente", "40"},
               {"Cd_Veiculo", QLatin1String(veiculo)},
               {"No_Km", QString::number(km)},
               {"Id_CampoExtraCF", QLatin1String(id)},
               {"Vl_TotalLiquido", QLatin1String(total)},
               {"Cd_ContaAReceber", conta ? QString::number(conta) : QStringLiteral("NULL")},
               {"Ic_Excluido", QLatin1String(excluido)}});
    }

    // Each row as its columns joined by "/" (Null as "-"), read after the
    // connection closed.
    QStringList linhas(const std::function<db::Recordset()>& consulta, const QStringList& campos)
    {
        db::Recordset rs = consulta();
        sistema.FecharConexao(QStringLiteral("Teste"));
        QStringList lidas;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList valores;
            for (const QString& c : campos) {
                // An empty string becomes "-" as well, so this form does not tell it from Null.
                const Variant v = rs.valor(c);
                valores << (v.ehNull() || v.paraString().isEmpty() ? QStringLiteral("-")
                                                                                      : v.paraString());
            }
            lidas << valores.join(QLatin1Char('/'));
        }
        // The next case runs its query on this connection, so it has to be open again.
        sistema.AbrirConexao(QStringLiteral("Teste"));
        lidas.sort();
        return lidas;
    }
};

TEST_F(DALFaturamentoVeiculosTest, OsQuatroExtratosPorVeiculo)
{
    const QStringList linha{"Dt_Emissao", "Cd_Veiculo", "Nm_Produto", "Qt_Unidade", "Qt_KmPorLitro",
                            "Vl_UnitVenda", "Id_CampoExtraCF", "Nm_IdCliente", "No_Km", "Nm_IdentificacaoDoCliente"};
    // Lambdas delay the queries until the loop calls them. For AAA1111 the results are 100 + 40 +
    // 20 = 160 billed, 20 + 10 + 5 = 35 litres, and 20 x 10 + 10 x 12 + 5 x 0 = 320 km. D'A3333
    // bought goods alone, so the litre summary leaves it out; the coupon without a vehicle shows
    // in the grouped totals but not in the item lines.
    const struct {
        const char* nome;
        std::function<db::Recordset()> consulta;
        QStringList campos;
        QStringList esperadas;
    } casos[] = {
        {"agrupado", [&] { return dal.RsCuponsAgrupadosPorVeiculo(1, 500); },
         {"Cd_Veiculo", "SomaDeVl_TotalLiquido", "Vl_Debito"},
         {"-/45/275", "AAA1111/160/275", "BBB2222/40/275", "D'A3333/30/275"}},
        {"analitico", [&] { return dal.RsCuponsAnalitico(1, 500); }, linha,
         {"02/03/2009/AAA1111/DIESEL/20/10/4/MOT1/FROTA/1000/JOAO",
          "02/03/2009/AAA1111/OLEO/1/-/20/MOT1/FROTA/1000/JOAO",
          "03/03/2009/BBB2222/DIESEL/10/8/4/-/FROTA/500/-",
          "04/03/2009/D'A3333/OLEO/1/-/30/-/FROTA/70/-",
          "05/03/2009/AAA1111/DIESEL/10/12/4/XX/FROTA/1400/-",
          "05/03/2009/AAA1111/DIESEL/5/0/4/MOT1/FROTA/1300/JOAO"}},
        {"sintetico", [&] { return dal.RsCuponsSintetico(1, 500); },
         {"Cd_Veiculo", "Nm_Marca", "Nm_Cor", "Qt_Litros", "Qt_KmRodado"},
         {"AAA1111/FIAT/PRATA/35/320", "BBB2222/VW/PRATA/10/80"}},
        {"do veiculo com apostrofo", [&] { return dal.RsCuponsAnaliticoDoVeiculo(1, 500, QStringLiteral("D'A3333")); },
         {"Nm_Produto", "No_Km"}, {"OLEO/70"}},
        {"conta sem cupons", [&] { return dal.RsCuponsAgrupadosPorVeiculo(1, 700); }, {"Cd_Veiculo"}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QStringList lidas = linhas(c.consulta, c.campos);
        EXPECT_EQ(lidas, c.esperadas) << lidas.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(DALFaturamentoVeiculosTest, LinhasDoVeiculoEmOrdemDeTempoESomaContraODebito)
{
    db::Recordset rs = dal.RsCuponsAnaliticoDoVeiculo(1, 500, QStringLiteral("AAA1111"));
    QStringList km;
    for (; !rs.Eof(); rs.MoveNext())
        km << rs.valor(QStringLiteral("No_Km")).paraString();
    // Coupon 10 has two items, hence 1000 twice; then 07:00 comes before 18:00. 1100 has no
    // receivable and 1500 belongs to receivable 600.
    EXPECT_EQ(km, (QStringList{"1000", "1000", "1300", "1400"}));

    db::Recordset grupos = dal.RsCuponsAgrupadosPorVeiculo(1, 500);
    Currency soma;
    for (; !grupos.Eof(); grupos.MoveNext())
        soma += grupos.valor(QStringLiteral("SomaDeVl_TotalLiquido")).paraCurrency();
    // The loop ended past the last row, where there is no current row, so move back to one. The
    // debit is repeated on each group row, so the last one will do.
    grupos.MoveLast();
    EXPECT_EQ(soma, grupos.valor(QStringLiteral("Vl_Debito")).paraCurrency());
}

}  // namespace

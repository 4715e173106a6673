/*
 * Runs the listings of a pump's fuellings against a real database and compares the printed texts
 * with rows worked out by hand. dados() inserts pumps, shifts, fuellings and coupons; relatorio()
 * then calls one report member for the pump held in bomba and hands back the document it produced.
 * The same period members exist in RLLmc and RLBomba, and their settled and pending listings must
 * agree. The last test breaks the schema to see how a failure is reported.
 */
#include "RelatoriosNoBanco.h"

#include "BOBomba.h"
#include "Data.h"
#include "Erro.h"
#include "RLBomba.h"
#include "RLLmc.h"

namespace {

using teste::dia;
using teste::diaHora;

// The report members of both classes differ only in their class, so one alias serves both and lets
// relatorio() deduce the class from the pointer it is given.
template <class R>
using MembroDe = void (R::*)(BOBomba&, const QDateTime&, const QDateTime&);
using Membro = MembroDe<RLLmc>;

// Pump 1 (nozzle address "01") and pump 2 ("02"); shifts 1234 (MARIA) and
// 1000 (PEDRO). Fuellings of 5 March at pump 1, each an edge case:
// - 1 pending, of shift 1234, vehicle ABC1234;
// - 2 pending, of shift 999, which has no row;
// - 3 of shift 1000, settled on coupon 107 of shift 1234;
// - 4 settled on coupon 108, deleted afterwards;
// - 5 settled on two live items of coupon 109, and on a deleted one;
// - 6 pending, on 4 March; 7 pending, at pump 2.
class AbastecimentosDaBombaTest : public teste::RelatoriosNoBanco {
protected:
    void dados() override
    {
        produto(1, "GASOLINA", 1, true);
        // The addresses carry their own SQL quotes. A fuelling row stores only this address and no
        // pump code, so the address is what ties fuelling 7 to pump 2.
        for (const auto& [codigo, endereco] : {std::pair{1, "'01'"}, std::pair{2, "'02'"}})
            inserir(QStringLiteral("Bomba"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Bomba", QString::number(codigo)},
                                              {"Cd_Produto", "1"}, {"De_EnderecoLogicoBico", QLatin1String(endereco)}});
        pessoa(12, "MARIA");
        pessoa(13, "PEDRO");
        // Only these two shifts get a row. Fuelling 2 names shift 999, which must stay absent for
        // the empty cashier cell to be tested.
        turno(1234, 12);
        turno(1000, 13);
        abastecimento(1, 1234, "10:00:00", false, "'01'", 5, "'ABC1234'");
        abastecimento(2, 999, "10:05:00", false);
        // The fuelling belongs to shift 1000 but its coupon 107 to shift 1234, so the settled
        // listing has to show PEDRO first and MARIA as the one who settled it.
        abastecimento(3, 1000, "09:00:00", true);
        abastecimento(4, 1234, "11:00:00", true);
        abastecimento(5, 1234, "12:00:00", true);
        abastecimento(6, 1234, "12:00:00", false, "'01'", 4);
        abastecimento(7, 1234, "12:30:00", false, "'02'");
        cupom(1, 107, dia(5), {{"Cd_Caixa", "1234"}});
        item(1, 107, dia(5), 1, 1, "3", "5", {{"Cd_Bomba", "1"}, {"Cd_Abastecimento", "3"}});
        // The deletion mark is on the coupon alone; its item stays unmarked. A listing that looked
        // only at the item's mark would still show fuelling 4 as settled.
        cupom(1, 108, dia(5), {{"Cd_Caixa", "1234"}, {"Ic_Excluido", "1"}});
        item(1, 108, dia(5), 1, 1, "4", "5", {{"Cd_Bomba", "1"}, {"Cd_Abastecimento", "4"}});
        cupom(1, 109, dia(5), {{"Cd_Caixa", "1000"}});
        // Here the coupon is live and the mark is on item 3 only, so items 1 and 2 each give a
        // row: fuelling 5 is listed twice, not once or three times.
        for (int n = 1; n <= 3; ++n)
            item(1, 109, dia(5), n, 1, "1", "5",
                 {{"Cd_Bomba", "1"}, {"Cd_Abastecimento", "5"}, {"Ic_Excluido", n == 3 ? "1" : "0"}});
        // The reports take the pump from this object, so it must be set before relatorio() is
        // called; a test changes it to list another pump.
        bomba.ObVO().Cd_Bomba = 1;
    }

    void pessoa(int codigo, const char* nome)
    {
        inserir(QStringLiteral("Pessoa"),
                {{"Cd_Pessoa", QString::number(codigo)}, {"Nm_Pessoa", QStringLiteral("'%1'").arg(QLatin1String(nome))}});
    }
    void turno(int codigo, int funcionario)
    {
        inserir(QStringLiteral("Caixa"), {{"Cd_PessoaUsuaria", "1"},
                                          {"Cd_Caixa", QString::number(codigo)},
                                          {"Cd_Funcionario", QString::number(funcionario)},
                                          {"Dt_Abertura", dia(5)}});
    }
    // Inside the body the parameters dia and turno hide the functions of the same names, so the
    // date is built with diaHora(). The texts bico and veiculo go in as SQL, which is why they
    // bring their own quotes or are NULL.
    void abastecimento(int codigo, int turno, const char* termino, bool baixado, const char* bico = "'01'",
                       int dia = 5, const char* veiculo = "NULL")
    {
        // The figures derive from the code, so a printed row can be traced to its fuelling. Code 3
        // gives counter 103, 3.5 litres at 2, total 2 * 3 + 1 = 7 and closing reading 1003. The
        // total must stay litres times price if either is changed.
        inserir(QStringLiteral("Abastecimento"), {{"Cd_PessoaUsuaria", "1"},
                                                  {"Cd_Abastecimento", QString::number(codigo)},
                                                  {"De_EnderecoLogicoBico", QLatin1String(bico)},
                                                  {"Cd_Caixa", QString::number(turno)},
                                                  {"Tp_OrigemRegistro", "1"},
                                                  {"Dt_Termino", diaHora(dia, termino)},
                                                  {"No_Contador", QString::number(100 + codigo)},
                                                  {"Qt_Litros", QString::number(codigo) + QStringLiteral(".5")},
                                                  {"Vl_Preco", "2"},
                                                  {"Vl_Total", QString::number(2 * codigo + 1)},
                                                  {"No_EncerranteFechamento", QString::number(1000 + codigo)},
                                                  {"Cd_Veiculo", QLatin1String(veiculo)},
                                                  {"Ic_Baixado", baixado ? "1" : "0"}});
    }

    // The period starts at midnight of 5 March and by default ends at the last second of that day,
    // which leaves out fuelling 6 of 4 March.
    template <class R = RLLmc>
    const Documento& relatorio(MembroDe<R> m, const QDateTime& fim = Data::civil(QDate(2009, 3, 5), QTime(23, 59, 59)))
    {
        R r;
        r.setObBOSistema(bo);
        (r.*m)(bomba, Data::civil(QDate(2009, 3, 5), QTime(0, 0)), fim);
        // The report object r ends with this call; the document comes from the fixture, not from
        // r.
        return ultimo();
    }

    BOBomba bomba;
};

// Each listing's caption, title and body (what follows the last column
// caption), the frame's company name on top.
TEST_F(AbastecimentosDaBombaTest, BaixadosEPendentesDaBombaNoPeriodo)
{
    using Caso = teste::CasoDeListagem<Membro>;
    // The totals count printed rows, not distinct fuellings: the settled listing adds 3.5 + 5.5 +
    // 5.5 = 14.50 litres and 7 + 11 + 11 = 29.00, because fuelling 5 appears twice. Fuelling 4 is
    // in neither listing: it is marked settled, but its coupon is deleted.
    const Caso casos[] = {
        {"baixados", &RLLmc::RelatorioAbastecimentoBaixadosPeriodo,
         "ABASTECIMENTOS BAIXADOS BOMBA:1 - ENTRE:05/03/2009 00:00:00 E 05/03/2009 23:59:59", "CAIXA BAIXA",
         // the earlier shift's fuelling under the shift that settled it;
         // the one on two live items twice; none on a deleted coupon
         {"3", "1", "05/03/09 09:00:00", "103", "3,500", "2,000", "7,00 ", "1.003,0", "1.000", "PEDRO", "1.234", "MARIA",
          "5", "1", "05/03/09 12:00:00", "105", "5,500", "2,000", "11,00 ", "1.005,0", "1.234", "MARIA", "1.000", "PEDRO",
          "5", "1", "05/03/09 12:00:00", "105", "5,500", "2,000", "11,00 ", "1.005,0", "1.234", "MARIA", "1.000", "PEDRO",
          "TOTAIS", "14,50", "29,00"}},
        {"pendentes", &RLLmc::RelatorioAbastecimentoPendentesPeriodo,
         "ABASTECIMENTOS PENDENTES BOMBA:1 - ENTRE:05/03/2009 00:00:00 E 05/03/2009 23:59:59", "VEÍCULO",
         // a shift without its row leaves its cashier empty
         {"1", "1", "05/03/09 10:00:00", "101", "1,500", "2,000", "3,00 ", "1.001,0", "1.234", "MARIA", "ABC1234",
          "2", "1", "05/03/09 10:05:00", "102", "2,500", "2,000", "5,00 ", "1.002,0", "999", "", "",
          "TOTAIS", "4,00", "8,00"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Documento& d = relatorio(c.membro);
        EXPECT_EQ(d.legenda, QStringLiteral("Abastecimentos (Automação)"));
        conferir(d, c.titulo, c.ultimaLegenda, c.corpo);
    }
}

// The period's ends are kept to the second; another pump has none.
TEST_F(AbastecimentosDaBombaTest, PeriodoAteOSegundoEOutraBomba)
{
    // Fuelling 1 ends at exactly 10:00:00 and is kept, so the end of the period is inclusive;
    // fuelling 2, five minutes later, is not.
    const Documento& ate10 = relatorio(&RLLmc::RelatorioAbastecimentoPendentesPeriodo,
                                       Data::civil(QDate(2009, 3, 5), QTime(10, 0, 0)));
    EXPECT_EQ(ate10.paginas[0].textos("Cd_Abastecimento"), QStringList{"1"});
    // Only the pump code changes, yet the next report must find its fuelling through address 02
    // and show the new code in the title.
    bomba.ObVO().Cd_Bomba = 2;
    const Documento& outra = relatorio(&RLLmc::RelatorioAbastecimentoPendentesPeriodo);
    EXPECT_EQ(outra.paginas[0].textos("Cd_Abastecimento"), QStringList{"7"});
    EXPECT_EQ(outra.paginas[0].textos("Nm_Relatorio"),
              QStringList{"ABASTECIMENTOS PENDENTES BOMBA:2 - ENTRE:05/03/2009 00:00:00 E 05/03/2009 23:59:59"});
}

// The pump's report class: every fuelling of the period, settled or not,
// and the settled and pending listings the fuel book's class shows.
TEST_F(AbastecimentosDaBombaTest, RelatoriosDaBomba)
{
    using Caso = teste::CasoDeListagem<MembroDe<RLBomba>>;
    // Fuelling 4 shows up here despite its deleted coupon, and fuelling 5 once despite its two
    // live items. The rows follow the end time, not the code, and add up to 3.5 + 1.5 + 2.5 + 4.5
    // + 5.5 = 17.50 litres.
    const Caso todos{"todos", &RLBomba::RelatorioAbastecimentoTodosPeriodo,
                     "ABASTECIMENTOS BOMBA:1 - ENTRE:05/03/2009 00:00:00 E 05/03/2009 23:59:59", "VEÍCULO",
                     {"3", "1", "05/03/09 09:00:00", "103", "3,500", "2,000", "7,00 ", "1.003,0", "1.000", "PEDRO", "",
                      "1", "1", "05/03/09 10:00:00", "101", "1,500", "2,000", "3,00 ", "1.001,0", "1.234", "MARIA",
                      "ABC1234", "2", "1", "05/03/09 10:05:00", "102", "2,500", "2,000", "5,00 ", "1.002,0", "999", "",
                      "", "4", "1", "05/03/09 11:00:00", "104", "4,500", "2,000", "9,00 ", "1.004,0", "1.234", "MARIA",
                      "", "5", "1", "05/03/09 12:00:00", "105", "5,500", "2,000", "11,00 ", "1.005,0", "1.234", "MARIA",
                      "", "TOTAIS", "17,50", "35,00"}};
    const Documento& d = relatorio(todos.membro);
    EXPECT_EQ(d.legenda, QStringLiteral("Abastecimentos (Automação)"));
    conferir(d, todos.titulo, todos.ultimaLegenda, todos.corpo);
    const std::pair<MembroDe<RLBomba>, Membro> iguais[] = {
        {&RLBomba::RelatorioAbastecimentoBaixadosPeriodo, &RLLmc::RelatorioAbastecimentoBaixadosPeriodo},
        {&RLBomba::RelatorioAbastecimentoPendentesPeriodo, &RLLmc::RelatorioAbastecimentoPendentesPeriodo}};
    for (const auto& [daBomba, doLivro] : iguais) {
        // The texts are copied before the second report runs, so the comparison does not rely on
        // the first document's reference outliving that run.
        const QStringList textos = relatorio(daBomba).paginas.at(0).textos();
        EXPECT_EQ(textos, relatorio(doLivro).paginas.at(0).textos());
    }
    // An empty period is an empty report, not an error.
    const Documento& vazio = relatorio(todos.membro, Data::civil(QDate(2009, 3, 4), QTime(23, 0)));
    // The end given, 4 March 23:00, lies before the fixed start, so no fuelling can match. A first
    // page is still expected, since at(0) needs one.
    EXPECT_EQ(vazio.paginas.at(0).textos("Cd_Abastecimento"), QStringList{});
}

// A failing command leaves no preview and names the member in the source.
TEST_F(AbastecimentosDaBombaTest, ErroComOMembroNaOrigem)
{
    // The settled listing needs the coupon items, so without this table its command fails. The
    // drop comes after dados() has filled the table.
    executar(QStringLiteral("DROP TABLE ItemCupomFiscal"));
    RLLmc r;
    r.setObBOSistema(bo);
    // The member is called directly instead of through relatorio(), which would go on to ask for a
    // document that a failed report does not leave.
    try {
        r.RelatorioAbastecimentoBaixadosPeriodo(bomba, teste::data(5), teste::data(6));
        FAIL() << "no error";
    } catch (const Erro& e) {
        // The member's name must close the source text, after whatever was recorded before it; the
        // trailing comma and blank are part of the expected format.
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> RLLmc.RelatorioAbastecimentoBaixadosPeriodo, ")))
            << e.fonte().toStdString();
    }
    EXPECT_TRUE(visualizador.documentos.empty());
}

}  // namespace

/*
 * Runs the five kinds of fuelling report of RLEmpresaUsuaria against rows written to a test
 * database and compares what they print with figures worked out by hand. The fixture fills pumps,
 * shifts and fuellings through dados, then hands bo to the report object that the tests share
 * through r. A test calls a report and reads the result back through ultimo(), so its checks must
 * follow that call before another report runs. Later tests recompute the totals in plain SQL and
 * look for the printed blocks in the PDF text. The expected figures depend on the exact fixture
 * rows, so a changed row means reworking them.
 */
#include "RelatoriosNoBanco.h"

#include "Data.h"
#include "RLEmpresaUsuaria.h"

namespace {

using teste::diaHora;

// A moment in March 2009, the month of all the fixture's fuellings. As a period's end the time
// matters: em(6, 0) leaves out fuelling 3 at 08:00 on the 6th, while em(6, 23, 59, 59) takes it
// in.
QDateTime em(int dia, int h, int m = 0, int s = 0)
{
    return Data::civil(QDate(2009, 3, dia), QTime(h, m, s));
}

// A time of day for the window's ends. Its date lies far outside the period, so the window test
// passes only if the report uses the time part alone.
QDateTime hora(int h, int m = 0, int s = 0)
{
    return Data::civil(QDate(1900, 1, 1), QTime(h, m, s));
}

// GASOLINA at pump 1 (nozzle "01"), ALCOOL at pump 2 ("02"); MARIA's shift
// 1234 opened on 5 March, PEDRO's 1000 on 4 March. Fuellings, each an edge
// case:
// - 1: 5 March 07:00, 10 l at 2,999 (29,99; 30 stored), shift 1234;
// - 2: 5 March 15:00, ALCOOL, 4 l at 2,50 (11 stored), shift 1234;
// - 3: 6 March 08:00, 3 l at 3, shift 1000;
// - 4: 5 March 23:30, 2 l at 3, shift 1234;
// - 5: 7 March, after the period; 6: of another company;
// - 7: 5 March at nozzle "09", of no pump and no shift: in no report.
// Company 2 has pumps at the same nozzles with products of the same codes
// and names: none of them may count company 1's fuellings again.
class RLEmpresaUsuariaAbastecimentosTest : public teste::RelatoriosNoBanco {
protected:
    void dados() override
    {
        // Product codes 1 and 2 must match the Cd_Produto of the pumps below, where pump 1 sells
        // product 1 and pump 2 sells product 2.
        produto(1, "GASOLINA", 1, true);
        produto(2, "ALCOOL", 1, true);
        // Text values carry their own SQL quotes, here and in the other rows, while numbers go
        // without.
        for (const auto& [codigo, endereco] : {std::pair{1, "'01'"}, std::pair{2, "'02'"}})
            inserir(QStringLiteral("Bomba"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Bomba", QString::number(codigo)},
                                              {"Cd_Produto", QString::number(codigo)},
                                              {"De_EnderecoLogicoBico", QLatin1String(endereco)}});
        inserir(QStringLiteral("Pessoa"), {{"Cd_Pessoa", "2"}, {"Nm_Pessoa", "'OUTRO POSTO'"}});
        inserir(QStringLiteral("EmpresaUsuaria"), {{"Cd_PessoaUsuaria", "2"}});
        // A join on the nozzle alone would match each of company 1's fuellings at "01" and "02"
        // twice, so GASOLINA on 5 March would print 24,0 litres instead of 12,0.
        for (const auto& [codigo, nome] : {std::pair{1, "'GASOLINA'"}, std::pair{2, "'ALCOOL'"}}) {
            inserir(QStringLiteral("Produto"), {{"Cd_PessoaUsuaria", "2"}, {"Cd_Produto", QString::number(codigo)},
                                                {"Nm_Produto", QLatin1String(nome)}, {"No_Tipo", "1"},
                                                {"Fl_VendBomba", "1"}});
            inserir(QStringLiteral("Bomba"), {{"Cd_PessoaUsuaria", "2"}, {"Cd_Bomba", QString::number(codigo)},
                                              {"Cd_Produto", QString::number(codigo)},
                                              {"De_EnderecoLogicoBico", QStringLiteral("'0%1'").arg(codigo)}});
        }
        // Codes 12 and 13 are the attendants that the two shifts below refer to; the productivity
        // report prints the name found here.
        inserir(QStringLiteral("Pessoa"), {{"Cd_Pessoa", "12"}, {"Nm_Pessoa", "'MARIA'"}});
        inserir(QStringLiteral("Pessoa"), {{"Cd_Pessoa", "13"}, {"Nm_Pessoa", "'PEDRO'"}});
        turno(1234, 12, 5);
        turno(1000, 13, 4);
        // The stored totals of fuellings 1 and 2 differ from litres times price on purpose of the
        // checks: 30 against 29,99 and 11 against 10,00 show which of the two a report adds up.
        // Their times, 07:00:00 and 15:00:00, fall exactly on the ends of the first window tested.
        abastecimento(1, 1, "'01'", 1234, diaHora(5, "07:00:00"), "10", "2.999", "30");
        abastecimento(2, 1, "'02'", 1234, diaHora(5, "15:00:00"), "4", "2.5", "11");
        abastecimento(3, 1, "'01'", 1000, diaHora(6, "08:00:00"), "3", "3", "9");
        abastecimento(4, 1, "'01'", 1234, diaHora(5, "23:30:00"), "2", "3", "6");
        // Outside the period by its own date, yet part of shift 1234, which opened on the 5th; the
        // productivity report must therefore count it.
        abastecimento(5, 1, "'01'", 1234, diaHora(7, "08:00:00"), "1", "3", "3");
        // Shift 1234 exists only for company 1, so a join on the shift number without the company
        // would wrongly add this row to MARIA's line.
        abastecimento(6, 2, "'01'", 1234, diaHora(5, "08:00:00"), "1", "3", "3");
        abastecimento(7, 1, "'09'", 0, diaHora(5, "09:00:00"), "5", "3", "15");
    }

    // Opens a shift of company 1. The int parameter hides any unqualified dia, so the helper has
    // to be called as teste::dia.
    void turno(int codigo, int funcionario, int dia)
    {
        inserir(QStringLiteral("Caixa"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Caixa", QString::number(codigo)},
                                          {"Cd_Funcionario", QString::number(funcionario)},
                                          {"Dt_Abertura", teste::dia(dia)}});
    }
    // Writes one fuelling. Its duration is ten seconds times its code, so a printed sum tells
    // which rows were counted: 120 is 10 + 20 + 40 + 50, fuellings 1, 2, 4 and 5. Litres, price
    // and total are independent, and nothing here makes them agree.
    void abastecimento(int codigo, int empresa, const char* bico, int turno, const QString& termino,
                       const char* litros, const char* preco, const char* total)
    {
        inserir(QStringLiteral("Abastecimento"), {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                                  {"Cd_Abastecimento", QString::number(codigo)},
                                                  {"De_EnderecoLogicoBico", QLatin1String(bico)},
                                                  {"Cd_Caixa", QString::number(turno)},
                                                  {"Dt_Termino", termino},
                                                  {"Qt_TempoSegundos", QString::number(10 * codigo)},
                                                  {"Qt_Litros", QLatin1String(litros)},
                                                  {"Vl_Preco", QLatin1String(preco)},
                                                  {"Vl_Total", QLatin1String(total)}});
    }

    // The base set-up runs first because bo is inherited from that class; the report must have it
    // before a test calls any of its members.
    void SetUp() override
    {
        teste::RelatoriosNoBanco::SetUp();
        r.setObBOSistema(bo);
    }

    // GoogleTest builds a new fixture for each test, so this object is shared by the cases of one
    // test but not between tests.
    RLEmpresaUsuaria r;
};

using Membro = void (RLEmpresaUsuaria::*)(const QDateTime&, const QDateTime&);

// Each report of 5 and 6 March: caption, title and body after the last
// column caption.
TEST_F(RLEmpresaUsuariaAbastecimentosTest, CadaRelatorioDoPeriodo)
{
    struct Caso {
        const char* nome;
        Membro membro;
        const char* legenda;
        const char* titulo;
        // The caption of the rightmost column; the body to compare starts after it, so it has to
        // be the last heading the report prints.
        const char* ultimaLegenda;
        QStringList corpo;
    };
    // MARIA's 17,0 litres are 10 + 4 + 2 + 1 and her 50,00 the stored 30 + 11 + 6 + 3; the same
    // figures follow again as the report's totals. By day, GASOLINA's 35,99 on the 5th is 29,99 +
    // 6,00, where stored totals would give 36,00. The blank after some amounts is part of the
    // expected text.
    const Caso casos[] = {
        {"produtividade", &RLEmpresaUsuaria::RelatorioProdutividadeAbastecimento, "Produtividade Frentista",
         "PRODUTIVIDADE FRENTISTA - PERÍODO:05/03/2009 A 06/03/2009", "MOEDA",
         // by the shift's opening day: PEDRO's fuelling of the 6th is out,
         // MARIA's of the 7th in
         {"MARIA", "120", "4", "17,0", "50,00 ", "120", "4", "17,0", "50,00"}},
        {"por dia", &RLEmpresaUsuaria::RelatorioAbastecimentoAgrupadosPorDia, "Abastecimento agrupados por data",
         "ABASTECIMENTOS AGRUPADOS POR DIA - PERÍODO:05/03/2009 A 06/03/2009", "VALOR",
         // litres times price to the cent, not the stored totals
         {"05 março 2009 quinta-feira", "ALCOOL", "4,0", "10,00 ", "GASOLINA", "12,0", "35,99 ", "SOMA DIA", "16,0",
          "45,99 ", "06 março 2009 sexta-feira", "GASOLINA", "3,0", "9,00 ", "SOMA DIA", "3,0", "9,00 ", "TOTAL",
          "19,0", "54,99 "}},
        {"por produto", &RLEmpresaUsuaria::RelatorioAbastecimentoAgrupadosPorProduto,
         "Abastecimento agrupados por combustível",
         "ABASTECIMENTOS AGRUPADOS POR PRODUTO - PERÍODO:05/03/2009 A 06/03/2009", "VALOR",
         {"ALCOOL", "05 março 2009 quinta-feira", "4,0", "10,00 ", "ALCOOL", "4,0", "10,00 ", "GASOLINA",
          "05 março 2009 quinta-feira", "12,0", "35,99 ", "06 março 2009 sexta-feira", "3,0", "9,00 ", "GASOLINA",
          "15,0", "44,99 ", "TOTAL", "19,0", "54,99 "}},
    };
    for (const Caso& c : casos) {
        // All cases share the same check lines, so the trace tells which one failed.
        SCOPED_TRACE(c.nome);
        (r.*c.membro)(em(5, 0), em(6, 23, 59, 59));
        EXPECT_EQ(ultimo().legenda, QString::fromUtf8(c.legenda));
        conferir(ultimo(), c.titulo, c.ultimaLegenda, c.corpo);
    }
}

// The window applies to each day, both ends to the second, with the stored
// totals; one that crosses midnight selects nothing.
TEST_F(RLEmpresaUsuariaAbastecimentosTest, JanelaDeHorarioEmCadaDia)
{
    struct Caso {
        // Only the time of day of these two counts; the period itself is the same for all cases.
        QDateTime de, ate;
        const char* titulo;
        QStringList corpo;
    };
    // From 07:00:00 to 15:00:00, fuellings 1, 2 and 3 are in: 30 + 11 + 9 gives 50,00. Moving each
    // end inwards by one second drops 1 and 2 and leaves only number 3, at 08:00. The last window
    // would catch number 4, at 23:30, if it wrapped round midnight, so the zero totals prove that
    // it does not.
    const Caso casos[] = {
        {hora(7), hora(15), "ABASTECIMENTOS - PERÍODO:05/03/2009 A 06/03/2009 - HORÁRIO:07:00:00 A 15:00:00",
         {"05 março 2009 quinta-feira", "ALCOOL", "4,0", "11,00 ", "GASOLINA", "10,0", "30,00 ", "SOMA DIA", "14,0",
          "41,00 ", "06 março 2009 sexta-feira", "GASOLINA", "3,0", "9,00 ", "SOMA DIA", "3,0", "9,00 ", "TOTAL",
          "17,0", "50,00 "}},
        {hora(7, 0, 1), hora(14, 59, 59), "ABASTECIMENTOS - PERÍODO:05/03/2009 A 06/03/2009 - HORÁRIO:07:00:01 A 14:59:59",
         {"06 março 2009 sexta-feira", "GASOLINA", "3,0", "9,00 ", "SOMA DIA", "3,0", "9,00 ", "TOTAL", "3,0",
          "9,00 "}},
        {hora(22), hora(6), "ABASTECIMENTOS - PERÍODO:05/03/2009 A 06/03/2009 - HORÁRIO:22:00:00 A 06:00:00",
         {"TOTAL", "0,0", "0,00 "}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        r.RelatorioAbastecimentoPorPeriodoEHorarioDeAbastecimento(em(5, 0), em(6, 23, 59, 59), c.de, c.ate);
        EXPECT_EQ(ultimo().legenda, QStringLiteral("Abastecimento por perído e horário"));
        conferir(ultimo(), c.titulo, "VALOR", c.corpo);
    }
}

// A printed figure read back as a number: "1.234,50 " as 1234.5.
double numero(const QString& impresso)
{
    QString t = impresso.trimmed();
    // The thousands dots must go before the comma becomes a dot; the other way round "1.234,50"
    // would lose its decimal point and read as 123450.
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    // Text that is not a number, the empty string included, comes back as 0.
    return t.toDouble();
}

// The report's edge cases, each on the fixture with its own rows added: a
// period without fuellings shows its headings and zero totals; a bare last
// day leaves out that day's fuellings after midnight; two attendants of one
// name share one line; the longest product name and a seven-digit value
// print inside their columns. Each case's rows stay for the next.
TEST_F(RLEmpresaUsuariaAbastecimentosTest, CasosDeBorda)
{
    struct Caso {
        const char* nome;
        // SQL statements run in this order before the report, so a row may rely on those above it.
        QStringList linhas;  // added first
        // A callable rather than a member pointer, because each case brings its own period.
        std::function<void(RLEmpresaUsuaria&)> membro;
        const char* titulo;
        const char* ultimaLegenda;
        QStringList corpo;
    };
    // Exactly 40 characters, used both in the inserted row and in the expected body so that the
    // two cannot drift apart.
    const char* longo = "OLEO DIESEL S10 ADITIVADO PREMIUM MAXIMO";
    // Both dates are captured by value: the returned function runs later, in the loop, when the
    // parameters of this one no longer exist.
    const auto porDia = [](QDateTime de, QDateTime ate) {
        return [de, ate](RLEmpresaUsuaria& r) { r.RelatorioAbastecimentoAgrupadosPorDia(de, ate); };
    };
    // The order of the cases matters, since added rows stay. The second MARIA adds 5 seconds, 2
    // litres and 5,00, turning 120, 17,0 and 50,00 into 125, 19,0 and 55,00. Her fuelling 8 then
    // appears as ALCOOL in the last case, where 411.522,63 + 2 + 3 litres prints as 411.527,6 and
    // 1.234.567,89 + 5 + 9 as 1.234.581,89. A period without shifts prints only the line of zero
    // totals.
    const Caso casos[] = {
        {"por dia sem abastecimentos", {}, porDia(em(1, 0), em(2, 23, 59, 59)),
         "ABASTECIMENTOS AGRUPADOS POR DIA - PERÍODO:01/03/2009 A 02/03/2009", "VALOR", {"TOTAL", "0,0", "0,00 "}},
        {"por produto sem abastecimentos", {},
         [](RLEmpresaUsuaria& r) { r.RelatorioAbastecimentoAgrupadosPorProduto(em(1, 0), em(2, 23, 59, 59)); },
         "ABASTECIMENTOS AGRUPADOS POR PRODUTO - PERÍODO:01/03/2009 A 02/03/2009", "VALOR", {"TOTAL", "0,0", "0,00 "}},
        {"produtividade sem turnos", {},
         [](RLEmpresaUsuaria& r) { r.RelatorioProdutividadeAbastecimento(em(1, 0), em(2, 0)); },
         "PRODUTIVIDADE FRENTISTA - PERÍODO:01/03/2009 A 02/03/2009", "MOEDA",
         {"0", "0", "0,0", "0,00"}},
        {"ultimo dia sem hora", {}, porDia(em(5, 0), em(6, 0)),
         "ABASTECIMENTOS AGRUPADOS POR DIA - PERÍODO:05/03/2009 A 06/03/2009", "VALOR",
         {"05 março 2009 quinta-feira", "ALCOOL", "4,0", "10,00 ", "GASOLINA", "12,0", "35,99 ", "SOMA DIA", "16,0",
          "45,99 ", "TOTAL", "16,0", "45,99 "}},
        {"homonimos numa linha",
         {"INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (14, 'MARIA')",
          "INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario, Dt_Abertura) VALUES (1, 1300, 14, "
              + teste::dia(6) + ")",
          "INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, De_EnderecoLogicoBico, Cd_Caixa, Dt_Termino,"
          " Qt_TempoSegundos, Qt_Litros, Vl_Preco, Vl_Total) VALUES (1, 8, '02', 1300, "
              + diaHora(6, "09:00:00") + ", 5, 2, 2.5, 5)"},
         [](RLEmpresaUsuaria& r) { r.RelatorioProdutividadeAbastecimento(em(5, 0), em(6, 0)); },
         "PRODUTIVIDADE FRENTISTA - PERÍODO:05/03/2009 A 06/03/2009", "MOEDA",
         {"MARIA", "125", "5", "19,0", "55,00 ", "125", "5", "19,0", "55,00"}},
        {"nome de 40 letras e valor de sete digitos",
         {QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Fl_VendBomba)"
                         " VALUES (1, 3, '%1', 1, 1)")
              .arg(QString::fromUtf8(longo)),
          "INSERT INTO Bomba (Cd_PessoaUsuaria, Cd_Bomba, Cd_Produto, De_EnderecoLogicoBico) VALUES (1, 3, 3, '03')",
          "INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, De_EnderecoLogicoBico, Cd_Caixa, Dt_Termino,"
          " Qt_TempoSegundos, Qt_Litros, Vl_Preco, Vl_Total) VALUES (1, 9, '03', 0, "
              + diaHora(6, "10:00:00") + ", 5, 411522.63, 3, 1234567.89)"},
         porDia(em(6, 0), em(6, 23, 59, 59)), "ABASTECIMENTOS AGRUPADOS POR DIA - PERÍODO:06/03/2009 A 06/03/2009",
         "VALOR",
         // with the namesake's fuelling of the case before
         {"06 março 2009 sexta-feira", "ALCOOL", "2,0", "5,00 ", "GASOLINA", "3,0", "9,00 ", QString::fromUtf8(longo),
          "411.522,6", "1.234.567,89 ", "SOMA DIA", "411.527,6", "1.234.581,89 ", "TOTAL", "411.527,6",
          "1.234.581,89 "}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const QString& linha : c.linhas)
            executar(linha);
        c.membro(r);
        conferir(ultimo(), c.titulo, c.ultimaLegenda, c.corpo);
    }
}

// Each report's totals are the plain sums over the same selection: the
// company's fuellings of the period at its own pumps (by the shift's
// opening day for the productivity), litres times price to the cent for
// the by-day and by-product values, the stored totals in the window.
TEST_F(RLEmpresaUsuariaAbastecimentosTest, TotaisIguaisASomaSimples)
{
    // BETWEEN includes both ends, so a fuelling at 23:59:59 on the 6th would count.
    const QString periodo = QStringLiteral(" AND A.Dt_Termino BETWEEN %1 AND %2")
                                .arg(diaHora(5, "00:00:00"), diaHora(6, "23:59:59"));
    // The inner join drops fuelling 7, whose nozzle has no pump. Matching the company as well
    // keeps company 2's pumps from doubling the sums.
    const QString nasBombas = QStringLiteral(
        " FROM Abastecimento A INNER JOIN Bomba B ON A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria"
        " AND A.De_EnderecoLogicoBico = B.De_EnderecoLogicoBico WHERE A.Cd_PessoaUsuaria = 1");
    // Adds up one SQL expression over the rows that resto selects; the caller passes the FROM and
    // WHERE parts in it.
    const auto soma = [this](const QString& expressao, const QString& resto) {
        return ler(QStringLiteral("SELECT SUM(") + expressao + QStringLiteral(") AS S") + resto, QStringLiteral("S"))
            .paraDouble();
    };
    // Reads a total from the last page, where the report's footer ends up. If the control is not
    // there, value(0) gives an empty string and numero makes it 0, which fails against a sum that
    // is not zero.
    const auto impresso = [this](const char* controle) {
        return numero(ultimo().paginas.back().textos(QLatin1String(controle)).value(0));
    };
    const double litros = soma(QStringLiteral("A.Qt_Litros"), nasBombas + periodo);
    // Rounds each fuelling before adding, as the reports are expected to: 29,99 + 10,00 + 9,00 +
    // 6,00 = 54,99.
    const double aoCentavo =
        soma(QStringLiteral("ROUND(CAST(A.Qt_Litros * A.Vl_Preco AS NUMERIC), 2)"), nasBombas + periodo);
    // 10 + 4 + 3 + 2 litres. An assertion that stops the test here keeps the comparisons below
    // from passing on an empty selection, as 0 against 0.
    ASSERT_DOUBLE_EQ(litros, 19.0);

    r.RelatorioAbastecimentoAgrupadosPorDia(em(5, 0), em(6, 23, 59, 59));
    EXPECT_DOUBLE_EQ(impresso("TotalLitros"), litros);
    EXPECT_DOUBLE_EQ(impresso("TotalValor"), aoCentavo);
    r.RelatorioAbastecimentoAgrupadosPorProduto(em(5, 0), em(6, 23, 59, 59));
    EXPECT_DOUBLE_EQ(impresso("TotalLitros"), litros);
    EXPECT_DOUBLE_EQ(impresso("TotalValor"), aoCentavo);
    // A window over the whole day selects the same fuellings as the two reports above, so the
    // litres must agree with theirs.
    r.RelatorioAbastecimentoPorPeriodoEHorarioDeAbastecimento(em(5, 0), em(6, 23, 59, 59), hora(0), hora(23, 59, 59));
    EXPECT_DOUBLE_EQ(impresso("TotalLitros"), litros);
    // The stored totals add up to 30 + 11 + 9 + 6 = 56,00, not the 54,99 of the other two reports.
    EXPECT_DOUBLE_EQ(impresso("TotalValor"), soma(QStringLiteral("A.Vl_Total"), nasBombas + periodo));

    // Selects by the shift and its opening day and leaves the pumps out: fuelling 5 of the 7th
    // comes in through shift 1234, while number 3 stays out because shift 1000 opened on the 4th.
    const QString nosTurnos = QStringLiteral(
        " FROM Abastecimento A INNER JOIN Caixa B ON A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria AND A.Cd_Caixa = B.Cd_Caixa"
        " WHERE A.Cd_PessoaUsuaria = 1 AND B.Dt_Abertura BETWEEN %1 AND %2")
                                  .arg(teste::dia(5), teste::dia(6));
    r.RelatorioProdutividadeAbastecimento(em(5, 0), em(6, 0));
    EXPECT_DOUBLE_EQ(impresso("TotalTempo"), soma(QStringLiteral("A.Qt_TempoSegundos"), nosTurnos));
    // Summing the constant 1 counts the rows.
    EXPECT_DOUBLE_EQ(impresso("TotalAbastecimentos"), soma(QStringLiteral("1"), nosTurnos));
    EXPECT_DOUBLE_EQ(impresso("TotalLitros"), soma(QStringLiteral("A.Qt_Litros"), nosTurnos));
    EXPECT_DOUBLE_EQ(impresso("TotalMoeda"), soma(QStringLiteral("A.Vl_Total"), nosTurnos));
}

// Printed to PDF, each report reads back its blocks in order: company and
// title, captions, group header, detail, group footer, report footer.
TEST_F(RLEmpresaUsuariaAbastecimentosTest, PdfComOsBlocosEmOrdem)
{
    struct Caso {
        const char* nome;
        std::function<void(RLEmpresaUsuaria&)> membro;
        // Pieces of text in reading order. They are matched as substrings, so the blanks after
        // amounts are left out here.
        QStringList blocos;
    };
    const Caso casos[] = {
        {"produtividade", [](RLEmpresaUsuaria& r) { r.RelatorioProdutividadeAbastecimento(em(5, 0), em(6, 0)); },
         {"POSTO TESTE", "PRODUTIVIDADE FRENTISTA - PERÍODO:05/03/2009 A 06/03/2009", "FUNCIONARIO", "TEMPO Seg.",
          "QTDE ABAST.", "LITROS", "MOEDA", "MARIA", "120", "17,0", "50,00"}},
        {"por dia", [](RLEmpresaUsuaria& r) { r.RelatorioAbastecimentoAgrupadosPorDia(em(5, 0), em(6, 23, 59, 59)); },
         {"POSTO TESTE", "ABASTECIMENTOS AGRUPADOS POR DIA - PERÍODO:05/03/2009 A 06/03/2009", "PRODUTO", "LITROS",
          "VALOR", "05 março 2009 quinta-feira", "ALCOOL", "10,00", "GASOLINA", "35,99", "SOMA DIA", "45,99",
          "06 março 2009 sexta-feira", "TOTAL", "54,99"}},
        {"por produto",
         [](RLEmpresaUsuaria& r) { r.RelatorioAbastecimentoAgrupadosPorProduto(em(5, 0), em(6, 23, 59, 59)); },
         {"POSTO TESTE", "ABASTECIMENTOS AGRUPADOS POR PRODUTO - PERÍODO:05/03/2009 A 06/03/2009", "DATA", "LITROS",
          "VALOR", "ALCOOL", "05 março 2009 quinta-feira", "10,00", "GASOLINA", "06 março 2009 sexta-feira", "44,99",
          "TOTAL", "54,99"}},
        {"no horario",
         [](RLEmpresaUsuaria& r) {
             r.RelatorioAbastecimentoPorPeriodoEHorarioDeAbastecimento(em(5, 0), em(6, 23, 59, 59), hora(7), hora(15));
         },
         {"POSTO TESTE", "ABASTECIMENTOS - PERÍODO:05/03/2009 A 06/03/2009 - HORÁRIO:07:00:00 A 15:00:00", "PRODUTO",
          "LITROS", "VALOR", "05 março 2009 quinta-feira", "ALCOOL", "11,00", "SOMA DIA", "41,00", "TOTAL", "50,00"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.membro(r);
        const QString texto = textoDoPdf(ultimo());
        // The search for each block starts where the one before ended, so text that exists only
        // earlier in the page does not count. This is what checks the order.
        qsizetype desde = 0;
        for (const QString& bloco : c.blocos) {
            const qsizetype onde = texto.indexOf(bloco, desde);
            EXPECT_GE(onde, 0) << bloco.toStdString() << "\n" << texto.toStdString();
            // After a miss the position stays put, so one absent block gives one failure and the
            // later ones are still looked for.
            if (onde >= 0)
                desde = onde + bloco.size();
        }
    }
}

}  // namespace

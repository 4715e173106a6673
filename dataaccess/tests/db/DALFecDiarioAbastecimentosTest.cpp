/*
 * Checks two repairs of a day's dispensings: putting typed closing readings back in line, and
 * filling zero-litre dispensings from the coupon items that sold them. In a chain, a closing
 * reading is the previous one plus the litres dispensed. dados() sets company 1 and day 5 in the
 * value object, from which both repairs take their scope. Tests seed nozzles with bico and
 * dispensings with cadeia or abastecimento, run a repair, then read the tables back. A dispensing
 * row names its nozzle by company and address, not by the nozzle's code.
 */
#include "CuponsDeTeste.h"
#include "GatilhoNoSQLite.h"

#include "DALFecDiario.h"

#include <vector>

namespace {

using teste::Colunas;
using teste::data;
using teste::dia;
using teste::diaHora;

// Values stored in Tp_OrigemRegistro. The readings that get moved in the cases below are digitado
// ones.
constexpr int automacao = 1;
constexpr int digitado = 3;

// One dispensing: its origin, its litres and the nozzle's closing reading after it. If {automacao,
// 10, 1000} is followed by 20 litres, the next closing is 1020.
struct Leitura {
    int origem;
    double litros;
    double fechamento;
};

class DALFecDiarioAbastecimentosTest : public teste::CuponsNoBanco<DALFecDiario> {
protected:
    void dados() override
    {
        // Company 2 serves the tests that set rows of another company beside those being repaired.
        executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
        dal.ObVO().Cd_PessoaUsuaria = 1;
        dal.ObVO().Dt_FecDiario = data(5);
    }

    void bico(int empresa, int codigo, const char* endereco, double ultimo)
    {
        // Both readings start out equal; the tests look at the two columns separately, since a
        // write may reach just one of them.
        inserir(QStringLiteral("Bomba"), {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                          {"Cd_Bomba", QString::number(codigo)},
                                          {"De_EnderecoLogicoBico", QStringLiteral("'%1'").arg(QLatin1String(endereco))},
                                          {"No_UltEncerrante", QString::number(ultimo, 'f', 3)},
                                          {"No_UltEncerranteAutomacao", QString::number(ultimo, 'f', 3)}});
    }
    void abastecimento(int empresa, int codigo, const char* endereco, const QString& termino, const Leitura& l)
    {
        // Seventeen significant digits carry a double through text unchanged, so a reading such as
        // 98765.43 is not rounded by the test itself.
        inserir(QStringLiteral("Abastecimento"),
                {{"Cd_PessoaUsuaria", QString::number(empresa)},
                 {"Cd_Abastecimento", QString::number(codigo)},
                 {"De_EnderecoLogicoBico", QStringLiteral("'%1'").arg(QLatin1String(endereco))},
                 {"Dt_Termino", termino},
                 {"No_Contador", QString::number(codigo % 1000)},
                 {"Tp_OrigemRegistro", QString::number(l.origem)},
                 {"Qt_Litros", QString::number(l.litros, 'g', 17)},
                 {"No_EncerranteFechamento", QString::number(l.fechamento, 'g', 17)}});
    }
    // The nozzle's dispensings of the day, an hour apart, codes from 1000.
    void cadeia(const std::vector<Leitura>& leituras, int empresa = 1, int primeiroCodigo = 1000)
    {
        // The place in the list sets both time and code: by default the first entry ends at 08:00
        // with code 1000, the second at 09:00 with 1001. Sixteen entries fit before the hour runs
        // past 23.
        int hora = 8;
        for (const Leitura& l : leituras)
            abastecimento(empresa, primeiroCodigo++, "01",
                          diaHora(5, qPrintable(QStringLiteral("%1:00:00").arg(hora++, 2, 10, QLatin1Char('0')))), l);
    }
    // The company comes after the code here and in doBico, the reverse of bico and abastecimento.
    // A double cannot show Null, so the test of a Null reading calls ler itself.
    double fechamento(int codigo, int empresa = 1)
    {
        return ler(QStringLiteral("SELECT No_EncerranteFechamento FROM Abastecimento WHERE Cd_PessoaUsuaria = %1 "
                                  "And Cd_Abastecimento = %2")
                       .arg(empresa)
                       .arg(codigo),
                   QStringLiteral("No_EncerranteFechamento"))
            .paraDouble();
    }
    // coluna is placed in the SQL as a column name. With arguments 1 and 2 it reads nozzle 1 of
    // company 2.
    double doBico(const char* coluna, int codigo = 1, int empresa = 1)
    {
        return ler(QStringLiteral("SELECT %1 FROM Bomba WHERE Cd_PessoaUsuaria = %2 And Cd_Bomba = %3")
                       .arg(QLatin1String(coluna))
                       .arg(empresa)
                       .arg(codigo),
                   QLatin1String(coluna))
            .paraDouble();
    }
    double litros(int codigo)
    {
        // The condition names no company, so a test using this needs codes that are unique across
        // companies.
        return ler(QStringLiteral("SELECT Qt_Litros FROM Abastecimento WHERE Cd_Abastecimento = %1").arg(codigo),
                   QStringLiteral("Qt_Litros"))
            .paraDouble();
    }
};

// Typed readings are put back in their nozzle's chain; the nozzle takes the
// chain's end, at the readings' own precision.
TEST_F(DALFecDiarioAbastecimentosTest, LeiturasDigitadasVoltamACadeia)
{
    // depois lists the expected closing readings in the order of leituras; bico is the value
    // expected in both nozzle columns.
    struct Caso {
        const char* nome;
        std::vector<Leitura> leituras;
        std::vector<double> depois;
        double bico;
    };
    // In the first case 1000 + 20 = 1020 replaces the typed 1050, and 1020 + 40 = 1060 already
    // agrees. A gap of exactly 1 litre, 1021 against 1020, is left alone. After a break the sum
    // goes on from the corrected value, so 1090 becomes 1020 + 10 = 1030, not 1050 + 10 = 1060.
    const Caso casos[] = {
        {"the chain of the example",
         {{automacao, 10, 1000}, {digitado, 20, 1050}, {automacao, 40, 1060}},
         {1000, 1020, 1060},
         1060},
        {"a typed 10 litres out of line after 98765.43",
         {{automacao, 10, 98765.43}, {digitado, 10, 98790}},
         {98765.43, 98775.43},
         98775.43},
        {"a typed reading exactly 1 litre off", {{automacao, 10, 1000}, {digitado, 20, 1021}}, {1000, 1021}, 1021},
        {"a typed first dispensing anchors the chain",
         {{digitado, 20, 5000}, {digitado, 10, 5010}},
         {5000, 5010},
         5010},
        {"two typed after a break",
         {{automacao, 10, 1000}, {digitado, 20, 1050}, {digitado, 10, 1090}},
         {1000, 1020, 1030},
         1030},
        {"nothing moved, the readings written as they are",
         {{automacao, 10, 654311.37}, {digitado, 10, 654321.37}},
         {654311.37, 654321.37},
         654321.37},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases reuse the same codes and nozzle, so both tables are emptied first.
        executar(QStringLiteral("DELETE FROM Abastecimento"));
        executar(QStringLiteral("DELETE FROM Bomba"));
        // No case ends on 1, so the final case shows that the nozzle is written even when no
        // dispensing moves.
        bico(1, 1, "01", 1);
        abastecimento(1, 900, "01", diaHora(4, "23:00:00"), {digitado, 5, 1});  // the day before: not walked
        cadeia(c.leituras);
        EXPECT_TRUE(dal.CorrigeProblemaIntervaloNosAbastecimentosDigitados());
        for (size_t i = 0; i < c.depois.size(); ++i)
            EXPECT_DOUBLE_EQ(fechamento(1000 + static_cast<int>(i)), c.depois[i]) << i;
        // The previous day's reading does not start the chain either: the typed 5000 would
        // otherwise have become 1 + 20 = 21.
        EXPECT_DOUBLE_EQ(fechamento(900), 1);
        EXPECT_DOUBLE_EQ(doBico("No_UltEncerrante"), c.bico);
        EXPECT_DOUBLE_EQ(doBico("No_UltEncerranteAutomacao"), c.bico);
    }
}

// Another company's nozzle at the same address, and a nozzle with no typed
// dispensing, are not walked.
TEST_F(DALFecDiarioAbastecimentosTest, OutrosBicosFicamComoEstao)
{
    bico(1, 1, "01", 7);
    bico(2, 1, "01", 8);
    bico(1, 2, "02", 9);
    // The typed 1050 is 30 litres off the 1020 its chain gives, so it would move if the walk took
    // in company 2. Company 1's own nozzle 01 has no dispensings and must keep its 7.
    cadeia({{automacao, 10, 1000}, {digitado, 20, 1050}}, 2, 2000);
    // With an automation dispensing alone, the closing 500 is not copied to the nozzle, which
    // keeps 9.
    abastecimento(1, 3000, "02", diaHora(5, "10:00:00"), {automacao, 10, 500});
    EXPECT_TRUE(dal.CorrigeProblemaIntervaloNosAbastecimentosDigitados());
    EXPECT_DOUBLE_EQ(fechamento(2001, 2), 1050);
    EXPECT_DOUBLE_EQ(doBico("No_UltEncerrante", 1, 1), 7);
    EXPECT_DOUBLE_EQ(doBico("No_UltEncerrante", 1, 2), 8);
    EXPECT_DOUBLE_EQ(doBico("No_UltEncerrante", 2, 1), 9);
}

// A typed dispensing without its closing reading gets none from the chain:
// the repair fails through its error path, the reading stays Null and the
// nozzle keeps its readings.
TEST_F(DALFecDiarioAbastecimentosTest, DigitadoSemEncerranteFalhaSemInventarLeitura)
{
    bico(1, 1, "01", 7);
    cadeia({{automacao, 10, 1000}, {digitado, 20, 1020}});
    // Leitura cannot express Null, so the reading is cleared after the insert.
    executar(QStringLiteral("UPDATE Abastecimento SET No_EncerranteFechamento = Null WHERE Cd_Abastecimento = 1001"));
    const Erro e = teste::erroDe([&] { dal.CorrigeProblemaIntervaloNosAbastecimentosDigitados(); });
    EXPECT_EQ(e.numero(), ErroNumero::UsoInvalidoDeNull);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> DALFecDiario.CorrigeProblemaIntervaloNosAbastecimentosDigitados")))
        << e.fonte().toStdString();
    EXPECT_TRUE(ler(QStringLiteral("SELECT No_EncerranteFechamento FROM Abastecimento WHERE Cd_Abastecimento = 1001"),
                    QStringLiteral("No_EncerranteFechamento"))
                    .ehNull());
    EXPECT_DOUBLE_EQ(doBico("No_UltEncerrante"), 7);
    EXPECT_DOUBLE_EQ(doBico("No_UltEncerranteAutomacao"), 7);
}

// The pump manager records a dispensing and sets the nozzle's readings
// while the walk runs (after the moved dispensing is written): the newer
// readings stand, the moved dispensing stays moved.
TEST_F(DALFecDiarioAbastecimentosTest, LeiturasGravadasDuranteACorrecaoPrevalecem)
{
    struct Caso {
        const char* gravacao;
        QString colunas;
    };
    const Caso casos[] = {
        {"the CBC04 recording, the last reading alone", QStringLiteral("No_UltEncerrante = 1075")},
        {"the IMS02 recording, both", QStringLiteral("No_UltEncerrante = 1075, No_UltEncerranteAutomacao = 1075")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.gravacao);
        executar(QStringLiteral("DELETE FROM Abastecimento"));
        executar(QStringLiteral("DELETE FROM Bomba"));
        // The nozzle starts at the chain's own end, 1060, and the write made during the walk sets
        // 1075 = 1060 + 15. A repair that finished by storing its 1060 regardless would lose the
        // newer value.
        bico(1, 1, "01", 1060);
        cadeia({{automacao, 10, 1000}, {digitado, 20, 1050}, {automacao, 40, 1060}});
        const QString novo = QStringLiteral("INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, "
                                            "De_EnderecoLogicoBico, Dt_Termino, Tp_OrigemRegistro, Qt_Litros, "
                                            "No_EncerranteFechamento) VALUES (1, 1100, '01', %1, 1, 15, 1075)")
                                 .arg(diaHora(5, "20:00:00"));
        const QString bomba = QStringLiteral("UPDATE Bomba SET %1 WHERE Cd_PessoaUsuaria = 1 And Cd_Bomba = 1").arg(c.colunas);
        // The database plays the pump manager, set off by the repair's own update of a dispensing.
        // PostgreSQL applies rules in order of name, so gravacao_a inserts before gravacao_b sets
        // the nozzle, the same order as in the trigger body. The added row is an insert, so it
        // does not set them off again.
        if (teste::emPostgreSQL()) {
            executar(QStringLiteral("CREATE RULE gravacao_a AS ON UPDATE TO Abastecimento DO ALSO ") + novo);
            executar(QStringLiteral("CREATE RULE gravacao_b AS ON UPDATE TO Abastecimento DO ALSO ") + bomba);
        } else {
            teste::criarGatilhoNoSQLite(banco, QStringLiteral("CREATE TRIGGER gravacao AFTER UPDATE ON Abastecimento "
                                                              "BEGIN %1; %2; END")
                                                   .arg(novo, bomba));
        }
        EXPECT_TRUE(dal.CorrigeProblemaIntervaloNosAbastecimentosDigitados());
        // Removed within the round, because the next case creates them again under the same names.
        if (teste::emPostgreSQL()) {
            executar(QStringLiteral("DROP RULE gravacao_a ON Abastecimento"));
            executar(QStringLiteral("DROP RULE gravacao_b ON Abastecimento"));
        } else {
            executar(QStringLiteral("DROP TRIGGER gravacao"));
        }
        EXPECT_DOUBLE_EQ(fechamento(1001), 1020);
        EXPECT_DOUBLE_EQ(fechamento(1100), 1075);
        EXPECT_DOUBLE_EQ(doBico("No_UltEncerrante"), 1075);
        // When the automation reading is not part of the recording, 1060 is both its start and the
        // chain's end, so this value does not tell whether the repair wrote it.
        EXPECT_DOUBLE_EQ(doBico("No_UltEncerranteAutomacao"), c.colunas.contains(QStringLiteral("Automacao")) ? 1075 : 1060);
    }
}

// Zero-litre dispensings settled by an item of the day (or ending on the
// day) take the item's quantity.
TEST_F(DALFecDiarioAbastecimentosTest, AbastecimentoZeradoTomaAQuantidadeDoItem)
{
    const Leitura zerado{automacao, 0, 1000};
    abastecimento(1, 1, "01", diaHora(5, "10:00:00"), zerado);
    // Ends the evening before but is sold by an item of day 5, which is enough for it to take the
    // 7.25.
    abastecimento(1, 2, "01", diaHora(4, "23:50:00"), zerado);
    abastecimento(1, 3, "01", diaHora(5, "11:00:00"), zerado);
    abastecimento(1, 4, "01", diaHora(5, "12:00:00"), zerado);
    abastecimento(1, 5, "01", diaHora(5, "13:00:00"), zerado);
    abastecimento(1, 6, "01", diaHora(3, "13:00:00"), zerado);
    abastecimento(2, 7, "01", diaHora(5, "13:00:00"), zerado);
    cupom(1, 1, dia(5));
    item(1, 1, dia(5), 1, 10, "12.5", "1", {{"Cd_Abastecimento", "1"}});
    item(1, 1, dia(5), 2, 10, "7.25", "1", {{"Cd_Abastecimento", "2"}});
    // Items with a quantity of 0 or below: the -1 must not reach dispensing 5, which stays at 0.
    item(1, 1, dia(5), 3, 10, "0", "1", {{"Cd_Abastecimento", "4"}});
    item(1, 1, dia(5), 4, 10, "-1", "1", {{"Cd_Abastecimento", "5"}});
    // Printer 1 and number 1 again, yet another coupon, because the day is part of what identifies
    // it.
    cupom(1, 1, dia(3));
    item(1, 1, dia(3), 5, 10, "3", "1", {{"Cd_Abastecimento", "6"}});  // neither ends nor is sold on the day
    // Written column by column because the cupom and item calls here carry no company. The repair
    // runs for company 1, so these 9 litres must not reach dispensing 7.
    inserir(QStringLiteral("CupomFiscal"), {{"Cd_PessoaUsuaria", "2"}, {"No_Impressora", "1"}, {"No_CupomFiscal", "1"},
                                            {"Dt_Emissao", dia(5)}, {"Dt_Movimento", dia(5)}});
    inserir(QStringLiteral("ItemCupomFiscal"), {{"Cd_PessoaUsuaria", "2"}, {"No_Impressora", "1"}, {"No_CupomFiscal", "1"},
                                                {"Dt_Emissao", dia(5)}, {"No_Item", "1"}, {"Cd_Produto", "10"},
                                                {"Qt_Unidade", "9"}, {"Cd_Abastecimento", "7"}});
    EXPECT_TRUE(dal.CorrigeProblemaAbastecimentoZerado());
    // Dispensing 3 has no item and stays at 0; 6 has one with 3 litres, but both its end and its
    // sale are on day 3.
    const std::pair<int, double> esperados[] = {{1, 12.5}, {2, 7.25}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}};
    for (const auto& [codigo, quantidade] : esperados)
        EXPECT_DOUBLE_EQ(litros(codigo), quantidade) << codigo;
}

}  // namespace

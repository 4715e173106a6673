/*
 * Checks the employee listings (current account, cash shift differences, commission) on rows of a
 * test database. dados adds what the tests share; lancamento, turnos and vendas then lay down the
 * rows for one listing, mixing expected ones with rows of another employee, company or period or
 * with deleted ones. A test calls a member of rl and compares the newest preview, and two of them
 * also have the database compute the total itself. The last two tests cover printing and a failing
 * query.
 */
#include "RelatoriosNoBanco.h"

#include "Data.h"
#include "Erro.h"
#include "RLFuncionario.h"

namespace {

using teste::dia;
using teste::diaHora;

// The fixture's employee MARIA (12) and PEDRO (13); companies 1 and 2.
class RLFuncionarioTest : public teste::RelatoriosNoBanco {
protected:
    void dados() override
    {
        inserir(QStringLiteral("EmpresaUsuaria"), {{"Cd_PessoaUsuaria", "2"}});
        for (const auto& [codigo, nome] : {std::pair{12, "MARIA"}, std::pair{13, "PEDRO"}})
            inserir(QStringLiteral("Pessoa"), {{"Cd_Pessoa", QString::number(codigo)},
                                               {"Nm_Pessoa", QStringLiteral("'%1'").arg(QLatin1String(nome))}});
        // The blanks at the end are deliberate: the expected titles read "MARIA - ", so a listing
        // that did not trim the name would fail.
        funcionario.ObVO().Nm_Pessoa = QStringLiteral("MARIA  ");
        rl.setObBOSistema(bo);
    }

    // The balance is stored as given and not computed, so the caller has to pick a valor and saldo
    // that fit: 100 and 300 make the listing show 200,00 as the balance before.
    void lancamento(int pessoa, const QString& quando, int numero, const char* historico, const char* valor,
                    const char* saldo)
    {
        inserir(QStringLiteral("LanCcPessoa"), {{"Cd_Pessoa", QString::number(pessoa)},
                                                {"Dt_Lancamento", quando},
                                                {"No_LancamentoCcPessoa", QString::number(numero)},
                                                {"Ds_Historico", QStringLiteral("'%1'").arg(QLatin1String(historico))},
                                                {"Vl_Lancamento", QLatin1String(valor)},
                                                {"Vl_Saldo", QLatin1String(saldo)}});
    }
    // The parameters dia and funcionario hide the helper and the fixture's employee object of the
    // same names, hence the qualified teste::dia below. Debits are fixed at 100 and the credits go
    // in as an SQL sum, so "-10" is stored as 100 + -10 = 90 and the difference always agrees with
    // the two totals.
    void turno(int empresa, int codigo, int funcionario, int dia, int sequencia, int situacao, const char* diferenca)
    {
        inserir(QStringLiteral("Caixa"), {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                          {"Cd_Caixa", QString::number(codigo)},
                                          {"Cd_Funcionario", QString::number(funcionario)},
                                          {"Dt_Abertura", teste::dia(dia)},
                                          {"No_Sequencial", QString::number(sequencia)},
                                          {"Hr_Abertura", "'08:00'"},
                                          {"Cd_Situacao", QString::number(situacao)},
                                          {"Cd_TipoCaixa", "1"},
                                          {"Vl_TotDebitos", "100"},
                                          {"Vl_TotCreditos", QStringLiteral("100 + ") + QLatin1String(diferenca)},
                                          {"Vl_Diferenca", QLatin1String(diferenca)}});
    }
    // The item is dated the 5th of March for company 1, so it belongs only to coupons created with
    // that same day, as those in vendas are. comissao is the amount for the whole line, not a
    // rate.
    void comissionado(int numero, int noItem, int produto, const char* quantidade, const char* unitario,
                      const char* comissao, const char* excluido = "0")
    {
        item(1, numero, dia(5), noItem, produto, quantidade, unitario,
             {{"Vl_ComissaoVendedor", QLatin1String(comissao)}, {"Ic_Excluido", QLatin1String(excluido)}});
    }
    // Shifts of MARIA in March with each situation, one of PEDRO and one of
    // company 2.
    void turnos()
    {
        // The shift type goes in first, because the shifts refer to it by code 1.
        inserir(QStringLiteral("TipoCaixa"), {{"Cd_TipoCaixa", "1"}, {"Nm_TipoCaixa", "'NORMAL'"}});
        // Situations 0 and 4 are both expected as "-"; 1, 2 and 3 have names of their own. MARIA's
        // differences in company 1 add up to -10 + 2.5 + 0 + 1 - 0.25 = -6.75.
        turno(1, 1234, 12, 5, 2, 0, "-10");
        turno(1, 1235, 12, 6, 1, 1, "2.5");
        turno(1, 1236, 12, 6, 2, 2, "0");
        turno(1, 1237, 12, 7, 1, 3, "1");
        turno(1, 1238, 12, 8, 1, 4, "-0.25");
        // The 50 of PEDRO and the 70 of company 2 are large enough to change the total plainly if
        // a filter were lost.
        turno(1, 1300, 13, 5, 1, 1, "50");
        turno(2, 1239, 12, 5, 1, 1, "70");
    }
    // MARIA's coupons 301 and 304 (her commissioned and other items), her
    // deleted 302, PEDRO's 303.
    void vendas()
    {
        produto(1, "GASOLINA", 1, true);
        produto(2, "OLEO", 2);
        cupom(1, 301, dia(5), {{"Cd_Vendedor", "12"}});
        // Two items at the same price make one line: 10 + 5 = 15 units, 75,00, commission 0.5 +
        // 0.25 = 0.75. The next item is the same product at 5.5 and has to stay a line apart.
        comissionado(301, 1, 1, "10", "5", "0.5");
        comissionado(301, 2, 1, "5", "5", "0.25");
        comissionado(301, 3, 1, "4", "5.5", "0.2");
        // Left out for having no commission, while the item after it has one but is deleted; each
        // tests one condition alone.
        comissionado(301, 4, 2, "1", "30", "0");
        comissionado(301, 5, 2, "2", "30", "1.5", "1");
        cupom(1, 302, dia(5), {{"Cd_Vendedor", "12"}, {"Ic_Excluido", "1"}});
        // The item itself is not deleted, only its coupon is, so the listing has to look at both
        // flags.
        comissionado(302, 1, 1, "100", "5", "5");
        cupom(1, 303, dia(5), {{"Cd_Vendedor", "13"}});
        comissionado(303, 1, 1, "7", "5", "0.7");
        cupom(1, 304, dia(5), {{"Cd_Vendedor", "12"}});
        comissionado(304, 1, 2, "3", "30", "0.9");
    }

    const QDateTime inicio = teste::data(1);
    const QDateTime fim = teste::data(31);
    RLFuncionario rl;
};

// The employee's entries of the period by day, by entry number within a
// day; the balance before each is the stored balance less the amount.
TEST_F(RLFuncionarioTest, ContaCorrentePorDia)
{
    // Entry 2 goes in before entry 1 with the same time, so insertion order cannot pass for the
    // order by number.
    lancamento(12, diaHora(5, "10:00:00"), 2, "VALE", "100", "300");
    lancamento(12, diaHora(5, "10:00:00"), 1, "COMPRA", "50", "200");
    lancamento(12, diaHora(6, "09:00:00"), 3, "ACERTO", "150", "400");
    // The last argument is the month: this entry is of 4 February and lies before the period.
    lancamento(12, diaHora(4, "09:00:00", 2), 9, "ANTES", "1", "1");
    lancamento(13, diaHora(5, "10:00:00"), 4, "OUTRO", "7", "7");
    rl.RelatorioContaCorrente(funcionario, inicio, fim);
    // "SALDO" heads two columns: the body follows the first.
    conferir(ultimo(), "CONTA CORRENTE - ENTRE:01/03/2009 E 31/03/2009", "SALDO",
             {"ANTERIOR", "VALOR", "SALDO", "MARIA", "05/03/2009", "COMPRA", "1 ", "150,00 ", "50,00 ", "200,00 ", "VALE",
              "2 ", "200,00 ", "100,00 ", "300,00 ", "06/03/2009", "ACERTO", "3 ", "250,00 ", "150,00 ", "400,00 "});
}

// MARIA's shifts of company 1 with each situation's name, and the summed
// difference against the database's own sum.
TEST_F(RLFuncionarioTest, FuroDeCaixa)
{
    turnos();
    rl.RelatorioFuroDeCaixa(funcionario, inicio, fim);
    // This layout writes days without leading zeros and the register code with one decimal. The
    // closing -6,75 stands alone, without a TOTAL text before it.
    conferir(ultimo(), "DIFERENÇA CAIXA FUNCIONÁRIO: MARIA - PERÍODO:01/03/2009 A 31/03/2009", "DIFERENÇA",
             {"2", "5/3/2009", "08:00", "-", "NORMAL", "1234,0", "100,00", "90,00", "-10,00",
              "1", "6/3/2009", "08:00", "PENDENTE", "NORMAL", "1235,0", "100,00", "102,50", "2,50",
              "2", "6/3/2009", "08:00", "BAIXADO", "NORMAL", "1236,0", "100,00", "100,00", "0,00",
              "1", "7/3/2009", "08:00", "CONFERIDO", "NORMAL", "1237,0", "100,00", "101,00", "1,00",
              "1", "8/3/2009", "08:00", "-", "NORMAL", "1238,0", "100,00", "99,75", "-0,25", "-6,75"});
    // No date filter is needed, since the shifts inserted all fall within March.
    EXPECT_DOUBLE_EQ(ler(QStringLiteral("SELECT SUM(Vl_Diferenca) AS S FROM Caixa WHERE Cd_PessoaUsuaria = 1"
                                        " AND Cd_Funcionario = 12"),
                         QStringLiteral("S"))
                         .paraDouble(),
                     -6.75);
}

// Per product and price, the seller's live commissioned items of live
// coupons; the line total is the price times the summed quantity.
TEST_F(RLFuncionarioTest, Comissao)
{
    vendas();
    rl.RelComissao(funcionario, inicio, fim);
    // Totals cover the three lines: 75 + 22 + 90 = 187 and 0.75 + 0.20 + 0.90 = 1.85.
    conferir(ultimo(), "COMISSÃO - MARIA - ENTRE:01/03/2009 E 31/03/2009", "COMISSÃO",
             {"15,0", "GASOLINA", "5,00", "75,00", "0,75", "4,0", "GASOLINA", "5,50", "22,00", "0,20", "3,0", "OLEO",
              "30,00", "90,00", "0,90", "TOTAL", "187,00", "1,85"});
    // Items without commission need no filter here, as they add zero. Joining on the coupon number
    // alone is enough because the numbers in vendas do not repeat. The tolerance allows for
    // amounts such as 0.2 that have no exact binary form.
    EXPECT_NEAR(ler(QStringLiteral("SELECT SUM(A.Vl_ComissaoVendedor) AS S FROM ItemCupomFiscal A"
                                   " INNER JOIN CupomFiscal B ON A.No_CupomFiscal = B.No_CupomFiscal"
                                   " WHERE B.Cd_Vendedor = 12 AND B.Ic_Excluido = 0 AND A.Ic_Excluido = 0"),
                    QStringLiteral("S"))
                    .paraDouble(),
                1.85, 1e-9);
}

// Each listing printed: captions, title, a line and a total.
TEST_F(RLFuncionarioTest, ImpressosEmPdf)
{
    lancamento(12, diaHora(5, "10:00:00"), 1, "COMPRA", "50", "200");
    turnos();
    vendas();
    rl.RelatorioContaCorrente(funcionario, inicio, fim);
    rl.RelatorioFuroDeCaixa(funcionario, inicio, fim);
    rl.RelComissao(funcionario, inicio, fim);
    // The entries follow the order of the three calls above, since the loop pairs them with the
    // previews by index. A further listing needs its entry in the same place and a higher loop
    // bound.
    const QStringList esperados[] = {
        {"DATA", "HISTÓRICO", "LANÇ.", "ANTERIOR", "VALOR", "CONTA CORRENTE - ENTRE:01/03/2009 E 31/03/2009", "MARIA",
         "05/03/2009", "COMPRA", "150,00", "200,00"},
        {"SEQ.", "SITUAÇÃO", "CAIXA", "DÉBITOS", "CRÉDITOS", "DIFERENÇA CAIXA FUNCIONÁRIO: MARIA", "CONFERIDO", "1237,0",
         "101,00", "-6,75"},
        {"QUANT.", "PRODUTO", "PREÇO", "COMISSÃO", "COMISSÃO - MARIA - ENTRE:01/03/2009 E 31/03/2009", "OLEO", "90,00",
         "TOTAL", "187,00", "1,85"}};
    for (int i = 0; i < 3; ++i)
        conferirPdf(*visualizador.documentos.at(i), esperados[i]);
}

// A failing command leaves no preview and names the member in the source.
TEST_F(RLFuncionarioTest, ErroComOMembroNaOrigem)
{
    // dados inserts no sales, so the error comes from the absent table and not from the data.
    executar(QStringLiteral("DROP TABLE ItemCupomFiscal"));
    try {
        rl.RelComissao(funcionario, inicio, fim);
        // Reached only if the listing did not throw; it ends the test there, before the check on
        // the previews.
        FAIL() << "no error";
    } catch (const Erro& e) {
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> RLFuncionario.RelComissao, "))) << e.fonte().toStdString();
    }
    EXPECT_TRUE(visualizador.documentos.empty());
}

}  // namespace

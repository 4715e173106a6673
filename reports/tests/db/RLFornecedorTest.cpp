/*
 * Runs the supplier listings (incoming invoices, payables by situation, current account) on rows
 * of a test database and compares the texts of the resulting preview with expected ones. dados
 * puts in the rows that others refer to and fills the supplier object; a test then adds its own
 * rows, calls a member of rl and reads the newest preview through ultimo(). Values reach inserir
 * as SQL text, so strings carry their own quotes and an absent bank is the word NULL. Rows that
 * must be left out sit beside the expected ones, and the last test makes a query fail.
 */
#include "RelatoriosNoBanco.h"

#include "BOFornecedor.h"
#include "Data.h"
#include "Erro.h"
#include "RLFornecedor.h"

namespace {

using teste::dia;
using teste::diaHora;

// Supplier 55 "DISTRIBUIDORA SUL" of company 1, another supplier 56, and
// company 2 with an invoice of supplier 55 of its own.
class RLFornecedorTest : public teste::RelatoriosNoBanco {
protected:
    // Invoices and payables carry the company, person, type and bank codes inserted here, so these
    // rows have to be in place before nota or conta is called.
    void dados() override
    {
        inserir(QStringLiteral("EmpresaUsuaria"), {{"Cd_PessoaUsuaria", "2"}});
        for (const auto& [codigo, nome] : {std::pair{55, "DISTRIBUIDORA SUL"}, std::pair{56, "OUTRO"}})
            inserir(QStringLiteral("Pessoa"), {{"Cd_Pessoa", QString::number(codigo)},
                                               {"Nm_Pessoa", QStringLiteral("'%1'").arg(QLatin1String(nome))}});
        inserir(QStringLiteral("TipoNF"), {{"Cd_TipoNF", "1"}, {"Ds_TipoNF", "'NF MODELO 1'"}});
        inserir(QStringLiteral("TipoContaAPagar"), {{"Cd_TipoContaAPagar", "99"}, {"Ds_ContaAPagar", "'DUPLICATA'"}});
        inserir(QStringLiteral("Banco"), {{"Cd_Banco", "341"}, {"Nm_Banco", "'ITAU'"}});
        // Filled by hand and not loaded from the database, so code and name have to be kept in
        // step with the Pessoa row for 55.
        fornecedor.ObVO().setCd_Fornecedor(55);
        fornecedor.ObVO().setCd_Pessoa(55);
        fornecedor.ObVO().Nm_Pessoa = QStringLiteral("DISTRIBUIDORA SUL");
        rl.setObBOSistema(bo);
    }

    // numero serves as entry and invoice number, and emissao as issue and exit date, which is why
    // the expected lines show the same day twice. Days fall in March 2009. total is an SQL number
    // with a decimal point: "250.5" is listed as 250,50.
    void nota(int empresa, int numero, int fornecedorDaNota, int emissao, int entrega, const char* total)
    {
        inserir(QStringLiteral("NotaEntrada"), {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                                {"No_Entrada", QString::number(numero)},
                                                {"Cd_TipoNF", "1"},
                                                {"No_Nota", QString::number(numero)},
                                                {"Cd_Fornecedor", QString::number(fornecedorDaNota)},
                                                {"Dt_Emissao", dia(emissao)},
                                                {"Dt_Saida", dia(emissao)},
                                                {"Dt_Entrega", dia(entrega)},
                                                {"Vl_Total", QLatin1String(total)}});
    }
    // Debit and balance both get debito whatever the situation, so in these rows No_Situacao alone
    // tells a pending payable (1) from a partly paid (2) or a settled one (3). banco goes in
    // unquoted, which lets a test pass "NULL".
    void conta(int numero, int situacao, int vencimento, const char* debito, const char* banco = "341",
               int fornecedorDaConta = 55)
    {
        inserir(QStringLiteral("ContaAPagar"), {{"Cd_PessoaUsuaria", "1"},
                                                {"No_ContasAPagar", QString::number(numero)},
                                                {"Cd_TipoContaAPagar", "99"},
                                                {"Cd_Fornecedor", QString::number(fornecedorDaConta)},
                                                {"No_Situacao", QString::number(situacao)},
                                                {"Id_DocumentoFornecedor", QStringLiteral("'DOC%1'").arg(numero)},
                                                {"Cd_BancoContaAPagar", QLatin1String(banco)},
                                                {"Dt_Vencimento", dia(vencimento)},
                                                {"Vl_Debito", QLatin1String(debito)},
                                                {"Vl_SaldoDebito", QLatin1String(debito)}});
    }

    const QDateTime inicio = teste::data(1);
    const QDateTime fim = teste::data(31);
    BOFornecedor fornecedor;
    RLFornecedor rl;
};

// By emission date within the period, of this company and supplier only;
// the name runs into the code in the title.
TEST_F(RLFornecedorTest, NotasDeEntradaDoPeriodo)
{
    nota(1, 10, 55, 5, 6, "1500");
    nota(1, 11, 55, 20, 21, "250.5");
    // Issued last but delivered on the 5th, before the other two: its place at the end of the list
    // shows that the order follows the issue date.
    nota(1, 12, 55, 28, 5, "99");
    // Entries 13 and 14 differ from entry 10 in supplier and in company; their 7 and 8 would show
    // up in the total if either got through.
    nota(1, 13, 56, 5, 6, "7");
    nota(2, 14, 55, 5, 6, "8");
    // Issued on 28 February and delivered on 2 March, so a filter on the delivery date would let
    // it in. It bypasses nota, which cannot set another month.
    inserir(QStringLiteral("NotaEntrada"), {{"Cd_PessoaUsuaria", "1"}, {"No_Entrada", "15"}, {"Cd_TipoNF", "1"},
                                            {"No_Nota", "15"}, {"Cd_Fornecedor", "55"},
                                            {"Dt_Emissao", dia(28, 2)}, {"Dt_Entrega", dia(2)}, {"Vl_Total", "5"}});
    rl.RelatorioNotasFiscaisEntradaPeriodo(fornecedor, inicio, fim);
    conferir(ultimo(), "NOTAS FISCAIS ENTRADA - DISTRIBUIDORA SUL(55)", "TOTAL",
             {"NF MODELO 1", "10", "DISTRIBUIDORA SUL", "05/03/09", "05/03/09", "06/03/09", "1.500,00",
              "NF MODELO 1", "11", "DISTRIBUIDORA SUL", "20/03/09", "20/03/09", "21/03/09", "250,50",
              "NF MODELO 1", "12", "DISTRIBUIDORA SUL", "28/03/09", "28/03/09", "05/03/09", "99,00", "1.849,50"});
    EXPECT_EQ(ultimo().legenda, QStringLiteral("Notas Fiscais de Entrada"));
    // The database adds up the same rows on its own: 1500 + 250.5 + 99 = 1849.5, so the printed
    // total is checked against more than a typed text.
    EXPECT_DOUBLE_EQ(ler(QStringLiteral("SELECT SUM(Vl_Total) AS S FROM NotaEntrada WHERE Cd_PessoaUsuaria = 1 AND "
                                        "Cd_Fornecedor = 55 AND Dt_Emissao BETWEEN %1 AND %2")
                             .arg(dia(1), dia(31)),
                         QStringLiteral("S"))
                         .paraDouble(),
                     1849.5);
}

// Pending lists the payables with nothing paid, settled those with a zero
// balance; a partly paid one is in neither; by due date, then amount; one
// without a bank is listed with no bank name.
TEST_F(RLFornecedorTest, ContasAPagarPorSituacao)
{
    // Inserted out of listing order: 3 and 2 share the 10th and are told apart by amount, 100
    // before 500, then comes 1 on the 20th. The total is 100 + 500 + 300 = 900.
    conta(1, 1, 20, "300");
    // With a null bank code, an inner join to Banco would drop this payable; the listing has to
    // keep it with an empty bank text.
    conta(2, 1, 10, "500", "NULL");
    conta(3, 1, 10, "100");
    conta(4, 2, 15, "700");
    conta(5, 3, 12, "80");
    conta(6, 1, 12, "60", "341", 56);
    rl.RelatorioContaAPagarPendentes(fornecedor);
    conferir(ultimo(), "CONTAS A PAGAR PENDENTES - DISTRIBUIDORA SUL", "VALOR",
             {"3", "DUPLICATA", "DOC3", "ITAU", "10/03/09", "100,00", "2", "DUPLICATA", "DOC2", "", "10/03/09", "500,00",
              "1", "DUPLICATA", "DOC1", "ITAU", "20/03/09", "300,00", "TOTAL", "900,00"});
    EXPECT_EQ(ultimo().legenda, QStringLiteral("Contas a Pagar"));
    // From here ultimo() gives the new preview, so the pending listing has to be checked before
    // this call.
    rl.RelatorioContaAPagarLiquidadas(fornecedor);
    conferir(ultimo(), "CONTAS A PAGAR LIQUIDADAS - DISTRIBUIDORA SUL", "VALOR",
             {"5", "DUPLICATA", "DOC5", "ITAU", "12/03/09", "80,00", "TOTAL", "80,00"});
}

// The supplier's entries by day, the previous balance derived from the stored
// one; the title names no supplier.
TEST_F(RLFornecedorTest, ContaCorrente)
{
    // Stored are the amount and the balance after it; the listing has to work back to the balance
    // before, 400 - 150 = 250.
    inserir(QStringLiteral("LanCcPessoa"), {{"Cd_Pessoa", "55"}, {"Dt_Lancamento", diaHora(6, "09:00:00")},
                                            {"No_LancamentoCcPessoa", "3"}, {"Ds_Historico", "'COMPRA'"},
                                            {"Vl_Lancamento", "150"}, {"Vl_Saldo", "400"}});
    rl.RelatorioContaCorrente(fornecedor, inicio, fim);
    // The caption SALDO occurs twice and the comparison starts after the first, so the remaining
    // captions ANTERIOR, VALOR and SALDO lead the expected texts. The blanks after the numbers
    // belong to the cells.
    conferir(ultimo(), "CONTA CORRENTE - ENTRE:01/03/2009 E 31/03/2009", "SALDO",
             {"ANTERIOR", "VALOR", "SALDO", "DISTRIBUIDORA SUL", "06/03/2009", "COMPRA", "3 ", "250,00 ", "150,00 ",
              "400,00 "});
}

TEST_F(RLFornecedorTest, ImpressosEmPdf)
{
    nota(1, 10, 55, 5, 6, "1500");
    conta(1, 1, 20, "300");
    rl.RelatorioNotasFiscaisEntradaPeriodo(fornecedor, inicio, fim);
    rl.RelatorioContaAPagarPendentes(fornecedor);
    // Previews are kept in the order of the calls: 0 is the invoice listing, 1 the payables.
    conferirPdf(*visualizador.documentos.at(0),
                {"TIPO", "Nº NF.", "FORNECEDOR", "DATA", "EMISSÃO", "SAIDA", "ENTREGA", "TOTAL",
                 "NOTAS FISCAIS ENTRADA - DISTRIBUIDORA SUL(55)", "1.500,00"});
    conferirPdf(*visualizador.documentos.at(1), {"CONTA", "DESCRIÇÃO", "DOCUMENTO", "BANCO", "VENCIMENTO", "VALOR",
                                                 "CONTAS A PAGAR PENDENTES - DISTRIBUIDORA SUL", "300,00", "TOTAL"});
}

TEST_F(RLFornecedorTest, ErroComOMembroNaOrigem)
{
    // With the type table under another name the invoice query cannot run, which forces the error
    // path.
    executar(QStringLiteral("ALTER TABLE TipoNF RENAME TO TipoNFAntigo"));
    try {
        rl.RelatorioNotasFiscaisEntradaPeriodo(fornecedor, inicio, fim);
        // FAIL() also leaves the test function, so the check on the previews below runs only after
        // an error was caught.
        FAIL() << "no error";
    } catch (const Erro& e) {
        // Only the end of the source is compared, as the member adds its name after whatever the
        // lower levels put there.
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> RLFornecedor.RelatorioNotasFiscaisEntradaPeriodo, ")))
            << e.fonte().toStdString();
    }
    EXPECT_TRUE(visualizador.documentos.empty());
}

}  // namespace

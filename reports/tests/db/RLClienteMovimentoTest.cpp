/*
 * Runs the customer movement reports of RLCliente against rows stored in a test database and
 * compares the documents they produce with expected text. The fixture seeds companies, persons and
 * products, fills one customer object and hands the session to the report object. A test then adds
 * its own rows, calls a report and reads the newest captured document through ultimo(), checking
 * title, body and legend. Several tests also recompute the printed total in plain SQL, so the
 * figure is confirmed by a second route. The customer object is shared state that some tests
 * change before calling.
 */
#include "RelatoriosNoBanco.h"

#include "BOCliente.h"
#include "Connection.h"
#include "DialetoSql.h"
#include "Erro.h"
#include "RLCliente.h"
#include "Layouts.h"
#include "VOSistema.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include <QDir>
#include <QFile>

namespace {

using teste::dia;
using teste::diaHora;

// Stored both in the customer object and in the receipts of the cheque tests. The match is made on
// the text, so the two must stay identical, punctuation included.
const char* const Documento3 = "11.222.333/0001-81";
// The page header's last line at the fixture's clock.
const char* const DataEPaginas = "01/03/2024 14:00 - PÁGINA: 1 DE 1 ";

// Customer 3 "ALFA TRANSPORTES" of companies 1 and 2 (the user company
// is 1), customer 4 "BETA" of company 1, the cashier 12 "MARIA" with her
// shift 1234 opened 05/03/2009; the receipt types 1 "DINHEIRO" and 2
// "CHEQUE"; products 1 "GASOLINA" (pump) and 2 "OLEO" of company 1 and 1
// "ETANOL" of company 2.
class RLClienteMovimentoTest : public teste::RelatoriosNoBanco {
protected:
    // Persons go in before the customers and the shift that carry their codes; tests then add
    // movements on top. Codes used here (3, 4, 12, shift 1234) reappear as literals in the tests
    // and in their expected text, so a change here must be followed there.
    void dados() override
    {
        inserir(QStringLiteral("EmpresaUsuaria"), {{"Cd_PessoaUsuaria", "2"}});
        for (const auto& [codigo, nome] :
             {std::pair{3, "ALFA TRANSPORTES"}, std::pair{4, "BETA"}, std::pair{12, "MARIA"}})
            inserir(QStringLiteral("Pessoa"), {{"Cd_Pessoa", QString::number(codigo)},
                                               {"Nm_Pessoa", QStringLiteral("'%1'").arg(QLatin1String(nome))}});
        // Customer 3 exists in both companies, which lets a test tell a filter by company from a
        // filter by customer. Customer 4 exists in company 1 alone and serves for the rows that
        // must stay out.
        for (const auto& [empresa, codigo] : {std::pair{1, 3}, std::pair{2, 3}, std::pair{1, 4}})
            inserir(QStringLiteral("Cliente"),
                    {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"Cd_Cliente", QString::number(codigo)}});
        inserir(QStringLiteral("Caixa"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Caixa", "1234"}, {"Cd_Funcionario", "12"},
                                          {"Dt_Abertura", dia(5)}});
        for (const auto& [codigo, nome] : {std::pair{1, "DINHEIRO"}, std::pair{2, "CHEQUE"}})
            inserir(QStringLiteral("TipoRecebimento"),
                    {{"Cd_TipoRecebimento", QString::number(codigo)},
                     {"Nm_TipoRecebimento", QStringLiteral("'%1'").arg(QLatin1String(nome))}});
        produto(1, "GASOLINA", 1, true);
        produto(2, "OLEO", 1);
        // Shares code 1 with GASOLINA of company 1. A product looked up by code without its
        // company would bring the wrong name, or both.
        inserir(QStringLiteral("Produto"), {{"Cd_PessoaUsuaria", "2"}, {"Cd_Produto", "1"}, {"Nm_Produto", "'ETANOL'"},
                                            {"No_Tipo", "1"}, {"Fl_VendBomba", "1"}});
        auto& vo = cliente.ObVO();
        vo.setCd_Cliente(3);
        vo.setCd_Pessoa(3);
        // The blanks around the name are deliberate data: they show which titles trim it. The
        // receivables title expects "- ALFA TRANSPORTES(3)", the cheque title "-  ALFA TRANSPORTES
        // (3)" with the blanks kept. Without them here the untrimmed titles would no longer match.
        vo.Nm_Pessoa = QStringLiteral(" ALFA TRANSPORTES ");
        vo.Cd_CgcCpf = QLatin1String(Documento3);
        // The customer record's own company, separate from the company of the session. The sales
        // restriction test changes it to 2 while the session stays in company 1.
        vo.Cd_PessoaUsuaria = 1;
        rl.setObBOSistema(bo);
    }

    // The due date is a day of March 2009, as with the other one-argument dates of this fixture.
    // Days late are later counted from it.
    void conta(int empresa, int codigo, int pessoa, int vencimento)
    {
        inserir(QStringLiteral("ContaAReceber"), {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                                  {"Cd_ContaAReceber", QString::number(codigo)},
                                                  {"Cd_Pessoa", QString::number(pessoa)},
                                                  {"Dt_Vencimento", dia(vencimento)}});
    }
    // Puts the key columns first and appends what the caller gives, so callers pass only the
    // columns beyond company and number.
    void recebimento(int empresa, int numero, teste::Colunas outras)
    {
        inserir(QStringLiteral("Recebimento"), teste::Colunas{{"Cd_PessoaUsuaria", QString::number(empresa)},
                                                              {"No_Recebimento", QString::number(numero)}}
                                                   + outras);
    }
    // The owner is fixed as customer 3, the make as FORD and the colour as PRATA, and the expected
    // rows rely on these. The limit arrives as text and goes into the statement unquoted, as a
    // number with a decimal point.
    void veiculo(int empresa, const char* placa, int situacao, const char* identificacao, const char* limite)
    {
        inserir(QStringLiteral("Veiculo"), {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                            {"Cd_Veiculo", QStringLiteral("'%1'").arg(QLatin1String(placa))},
                                            {"Cd_Cliente", "3"},
                                            {"No_SituacaoCredito", QString::number(situacao)},
                                            {"Nm_IdCliente", QStringLiteral("'%1'").arg(QLatin1String(identificacao))},
                                            {"Nm_Marca", "'FORD'"},
                                            {"Nm_Cor", "'PRATA'"},
                                            {"Vl_Limite", QLatin1String(limite)}});
    }
    // Reads the column named S, so the query must give its sum that alias.
    double soma(const QString& sql) { return ler(sql, QStringLiteral("S")).paraDouble(); }
    // The body of the one page after its last column caption.
    QStringList corpoDe(const char* ultimaLegenda) const { return corpo(ultimo(), QString::fromUtf8(ultimaLegenda)); }
    // value(0) yields an empty page when the document has none, so the title becomes an empty
    // string and the comparison fails instead of an index going out of range. Several pieces of
    // text under the title control are joined without a separator.
    QString titulo() const { return ultimo().paginas.value(0).textos(QStringLiteral("Nm_Relatorio")).join(QString()); }

    // Each member called on the fixture's customer, with a caption its
    // page shows even without rows (none for the envelope).
    struct Chamada {
        // Compared with the end of the error's source text, so it must be spelled exactly as the
        // method's name in RLCliente.
        const char* membro;
        std::function<void()> chamar;
        // Null means that no caption is to be looked for; the test without rows checks the pointer
        // before using it.
        const char* legenda;
    };
    // The lambdas copy the two dates, which end with this function, but reach the customer and the
    // report object through this. They therefore see the state at the time of the call, and must
    // not be kept beyond the fixture.
    std::vector<Chamada> membros()
    {
        const QDateTime i = teste::data(1);
        const QDateTime f = teste::data(2);
        return {
            {"RelatorioRecebimentoDeConta", [=, this] { rl.RelatorioRecebimentoDeConta(cliente); }, "VL.JUROS"},
            {"RelatorioRecebimentosEmCheque", [=, this] { rl.RelatorioRecebimentosEmCheque(cliente); }, "DATA COM"},
            {"RelatorioContaCorrente", [=, this] { rl.RelatorioContaCorrente(cliente, i, f); }, "SALDO"},
            {"RelatorioEmpenho", [=, this] { rl.RelatorioEmpenho(cliente, 1); }, "DISPONÍVEL"},
            {"RelConsumoDeCombustivel", [=, this] { rl.RelConsumoDeCombustivel(cliente, i, f); }, "MÉDIA"},
            {"RelatorioCuponsAgrupadoPorProduto", [=, this] { rl.RelatorioCuponsAgrupadoPorProduto(cliente, i, f); },
             "VALOR TOTAL"},
            {"RelatorioVeiculo", [=, this] { rl.RelatorioVeiculo(cliente, 0); }, "SIT.CRÉDITO"},
            {"RelatorioNotasFiscaisTodas", [=, this] { rl.RelatorioNotasFiscaisTodas(cliente); }, "FAT.UN.CF"},
            {"RelatorioItensComLiberacaoEOuBloqueioDeVenda",
             [=, this] { rl.RelatorioItensComLiberacaoEOuBloqueioDeVenda(cliente); }, "DESCRIÇÃO"},
            {"RelIdentificacaoDoCliente", [=, this] { rl.RelIdentificacaoDoCliente(cliente); }, "NOME"},
            {"ImprimirEnvelopeComEndereco", [=, this] { rl.ImprimirEnvelopeComEndereco({}, {}, {}, {}, {}, {}); },
             nullptr},
        };
    }

    BOCliente cliente;
    RLCliente rl;
};

// Settlements of the customer's receivables made in a shift, by the
// shift's day and cashier, with days late negative when paid early;
// without a shift, of a sale, of another customer or company: absent.
TEST_F(RLClienteMovimentoTest, RecebimentosDeConta)
{
    // Account 500 is the one to be listed. 501 belongs to customer 4, and 502 to customer 3 but in
    // company 2, so each of these two differs from it in one respect.
    conta(1, 500, 3, 10);
    conta(1, 501, 4, 10);
    conta(2, 502, 3, 10);
    // Builds a settlement from its account. The shift is passed as text so that a case can write
    // NULL, and the document type separates a receivable (10) from a sale (20). The same value
    // fills the received and the amortized amount, which is why both columns print equal figures.
    const auto deConta = [](int contaPaga, const char* caixa, int tipoDoc, int recebido, const char* valor,
                            const char* mora = "0", const char* juros = "0") {
        return teste::Colunas{{"Cd_Caixa", QLatin1String(caixa)},      {"Cd_TipoRecebimento", "1"},
                              {"Tp_DocDebito", QString::number(tipoDoc)}, {"No_DocDebito", QString::number(contaPaga)},
                              {"Dt_Recebimento", dia(recebido)},          {"Vl_Recebimento", QLatin1String(valor)},
                              {"Vl_Amortizacao", QLatin1String(valor)},   {"Tx_MoraRec", QLatin1String(mora)},
                              {"Vl_JurosRec", QLatin1String(juros)},                       {"Nm_IdDocumentoRec", "'7788'"}};
    };
    // Received on the 13th against a due date of the 10th: 13 - 10 gives the 3 days late expected
    // below. It has no bank, which prints as an empty text.
    recebimento(1, 1, deConta(500, "1234", 10, 13, "1234567.8", "2", "10.5"));
    // Received on the 8th, so 8 - 10 gives -2. Bank 1 is expected padded to three digits, as 001.
    recebimento(1, 2, teste::Colunas{{"Cd_BancoRec", "1"}} + deConta(500, "1234", 10, 8, "50"));
    // These rows carry the amount 7, so one that slipped through would show as an extra line and
    // also move the total away from 1.234.617,80.
    const std::pair<const char*, teste::Colunas> ausentes[] = {
        {"sem caixa", deConta(500, "NULL", 10, 13, "7")},
        {"de venda", deConta(500, "1234", 20, 13, "7")},
        {"de outro cliente", deConta(501, "1234", 10, 13, "7")},
    };
    // Starts at 10 to keep clear of receipts 1 and 2 of the same company.
    int numero = 10;
    for (const auto& [caso, colunas] : ausentes)
        recebimento(1, numero++, colunas);
    // Settles the customer's own account in a shift, so only the company keeps it out.
    recebimento(2, 20, deConta(502, "1234", 10, 13, "7"));
    rl.RelatorioRecebimentoDeConta(cliente);
    // The shift's day and cashier head the group, followed by its two rows. The sum is 1234567.8 +
    // 50 = 1234617.8, and with a single shift the group sum and the report total are the same.
    conferir(ultimo(), "RECEBIMENTOS DE CONTA - ALFA TRANSPORTES(3)", "VL.JUROS",
             {"05/03/09", "MARIA",
              "DINHEIRO", "", "7788", "500", "10/03/2009", "13/03/2009", "3", "1.234.567,80 ", "1.234.567,80 ", "2,00",
              "10,50 ",
              "DINHEIRO", "001", "7788", "500", "10/03/2009", "08/03/2009", "-2", "50,00 ", "50,00 ", "0,00", "0,00 ",
              "SOMA", "1.234.617,80", "1.234.617,80", "10,50", "TOTAL", "1.234.617,80", "1.234.617,80", "10,50"});
    EXPECT_EQ(ultimo().legenda, QStringLiteral("Recebimentos Cliente"));
    // Repeats the report's conditions directly on the tables: receivable type, customer of the
    // account, company and a shift present. It has to give the printed total.
    EXPECT_DOUBLE_EQ(soma(QStringLiteral("SELECT SUM(R.Vl_Recebimento) AS S FROM Recebimento R INNER JOIN ContaAReceber C"
                                         " ON R.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria AND R.No_DocDebito = "
                                         "C.Cd_ContaAReceber WHERE R.Cd_PessoaUsuaria = 1 AND R.Tp_DocDebito = 10 AND "
                                         "C.Cd_Pessoa = 3 AND R.Cd_Caixa IS NOT NULL")),
                     1234617.8);
}

// A cheque naming the customer's document as issuer, or as third person
// in the other company; another document absent. In posting order.
TEST_F(RLClienteMovimentoTest, RecebimentosEmCheque)
{
    // The receipt date falls on the same day one month after the posting, in April, so the two
    // printed dates cannot be mistaken for each other.
    const auto cheque = [](const char* emitente, const char* terceiro, int lancado, const char* valor) {
        return teste::Colunas{{"Cd_TipoRecebimento", "2"},
                              {"Cd_CgcCpf0", QStringLiteral("'%1'").arg(QLatin1String(emitente))},
                              {"Cd_CgcCpf1", QStringLiteral("'%1'").arg(QLatin1String(terceiro))},
                              {"Dt_Lancamento", dia(lancado)},
                              {"Dt_Recebimento", dia(lancado, 4)},
                              {"Cd_BancoRec", "341"},
                              {"Cd_AgenciaRec", "1234"},
                              {"Cd_ContaRec", "'55667'"},
                              {"Nm_IdDocumentoRec", "'900001'"},
                              {"Tp_Operacao", "1"},
                              {"Vl_Recebimento", QLatin1String(valor)}};
    };
    recebimento(1, 1, cheque(Documento3, "", 9, "1234567.5"));
    // Stored second but posted on the 2nd, before the 9th of receipt 1, so it must print first. It
    // belongs to company 2 and names the customer only as third person.
    recebimento(2, 2, cheque("999", Documento3, 2, "80"));
    // Posted on the 1st, it would head the list if the document were not checked.
    recebimento(1, 3, cheque("999", "888", 1, "5"));
    rl.RelatorioRecebimentosEmCheque(cliente);
    // The third value of a row is the receipt number, 2 and then 1; the receipt type is 2 in both
    // rows and appears as CHEQUE. The total is 80 + 1234567.5 = 1234647.5.
    conferir(ultimo(), "RECEBIMENTOS EM CHEQUE -  ALFA TRANSPORTES (3)", "OP",
             {"02/03/2009", "CHEQUE", "2", "341", "1234", "55667", "900001", "R$ 80,00", "02/04/2009", "1",
              "09/03/2009", "CHEQUE", "1", "341", "1234", "55667", "900001", "R$ 1.234.567,50", "09/04/2009", "1",
              "TOTAL", "R$ 1.234.647,50"});
    // Has no condition on the company, since the report is expected to gather cheques from both.
    EXPECT_DOUBLE_EQ(soma(QStringLiteral("SELECT SUM(Vl_Recebimento) AS S FROM Recebimento WHERE Cd_CgcCpf0 = '%1' OR "
                                         "Cd_CgcCpf1 = '%1'")
                              .arg(QLatin1String(Documento3))),
                     1234647.5);
}

// The person's entries of the period; a period given backwards lists
// nothing and still shows both days.
TEST_F(RLClienteMovimentoTest, ContaCorrente)
{
    // No previous balance is stored. The expected 250,00 is the balance less the entry: 400 - 150.
    inserir(QStringLiteral("LanCcPessoa"), {{"Cd_Pessoa", "3"}, {"Dt_Lancamento", diaHora(6, "09:00:00")},
                                            {"No_LancamentoCcPessoa", "3"}, {"Ds_Historico", "'ABASTECIMENTO'"},
                                            {"Vl_Lancamento", "150"}, {"Vl_Saldo", "400"}});
    rl.RelatorioContaCorrente(cliente, teste::data(1), teste::data(31));
    conferir(ultimo(), "CONTA CORRENTE - ENTRE:01/03/2009 E 31/03/2009", "SALDO",
             {"ANTERIOR", "VALOR", "SALDO", "ALFA TRANSPORTES", "06/03/2009", "ABASTECIMENTO", "3 ", "250,00 ",
              "150,00 ", "400,00 "});
    // The days are not swapped: the title keeps them in the order given, and no entry lies both
    // after the 31st and before the 1st.
    rl.RelatorioContaCorrente(cliente, teste::data(31), teste::data(1));
    EXPECT_EQ(titulo(), QStringLiteral("CONTA CORRENTE - ENTRE:31/03/2009 E 01/03/2009"));
    // Only captions are left, the same three that open the body of the filled report above.
    EXPECT_EQ(corpoDe("SALDO"), (QStringList{"ANTERIOR", "VALOR", "SALDO"}));
}

// A pending commitment: the gasoline sold on the customer's live coupons
// carrying it, nothing of another product, customer, deleted item or
// coupon; the oil without sales shows 0 sold. A concluded one only under
// its own situation; another situation keeps the layout's title.
TEST_F(RLClienteMovimentoTest, Empenhos)
{
    // The customer is a parameter because a commitment is identified by company, customer and id
    // together: the same id is stored below for customers 3 and 4.
    const auto empenho = [this](const char* id, int situacao, int emitido, const char* doCliente = "3") {
        inserir(QStringLiteral("Empenho"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Cliente", doCliente},
                                            {"Id_Empenho", QStringLiteral("'%1'").arg(QLatin1String(id))},
                                            {"Ds_IdentificadorEmpenhoNaVenda", "'FROTA '"},
                                            {"No_Situacao", QString::number(situacao)}, {"Dt_Emissao", dia(emitido)}});
    };
    const auto itemDoEmpenho = [this](const char* id, int item, int produto, const char* qtd, const char* preco) {
        inserir(QStringLiteral("ItemEmpenho"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Cliente", "3"},
                                                {"Id_Empenho", QStringLiteral("'%1'").arg(QLatin1String(id))},
                                                {"No_Item", QString::number(item)}, {"Cd_Produto", QString::number(produto)},
                                                {"Qt_Unidade", QLatin1String(qtd)}, {"Vl_Unitario", QLatin1String(preco)}});
    };
    // The id ends in a blank and is written the same way in the commitment, its items and the
    // coupons, while the page is expected to show it trimmed as "E1 - FROTA". Commitments go in
    // before the coupons that refer to them.
    empenho("E1 ", 1, 2);
    itemDoEmpenho("E1 ", 1, 1, "1000", "2.5");
    itemDoEmpenho("E1 ", 2, 2, "10", "1234567.25");
    empenho("E2", 2, 3);
    itemDoEmpenho("E2", 1, 1, "5", "3");
    // Another customer's commitment of the same name and another situation's,
    // as the coupons' keys to them ask.
    empenho("E1 ", 1, 2, "4");
    empenho("E9", 9, 2);
    // Writes a coupon of company 1 on day 5; its items are added separately. Customer, deletion
    // mark and commitment are the three things that decide whether its sales count.
    const auto venda = [this](int numero, int clienteDoCupom, const char* exclusao, const char* empenhoDoCupom) {
        cupom(1, numero, dia(5), {{"Cd_Cliente", QString::number(clienteDoCupom)}, {"Ic_Excluido", QLatin1String(exclusao)},
                                  {"Id_Empenho", QStringLiteral("'%1'").arg(QLatin1String(empenhoDoCupom))}});
    };
    venda(1, 3, "0", "E1 ");
    // The sold quantity is made of this item and the one of coupon 2: 300.5 + 100 = 400.5, which
    // leaves 1000 - 400.5 = 599.5 available.
    item(1, 1, dia(5), 1, 1, "300.5", "2.5");
    // The item is deleted although its coupon is live. Counted by mistake, it would raise the sold
    // quantity to 440,5.
    item(1, 1, dia(5), 2, 1, "40", "2.5", {{"Ic_Excluido", "1"}});
    venda(2, 3, "0", "E1 ");
    item(1, 2, dia(5), 1, 1, "100", "2.5");
    // Coupons 3, 4 and 5 each break one condition: another customer, a deleted coupon, another
    // commitment. Their quantities 7, 9 and 11 differ, so a wrong sold figure tells which one was
    // counted.
    venda(3, 4, "0", "E1 ");
    item(1, 3, dia(5), 1, 1, "7", "2.5");
    venda(4, 3, "1", "E1 ");
    item(1, 4, dia(5), 1, 1, "9", "2.5");
    venda(5, 3, "0", "E9");
    item(1, 5, dia(5), 1, 1, "11", "2.5");
    rl.RelatorioEmpenho(cliente, 1);
    // Line totals use the committed quantity, not the sold one: 1000 x 2.5 = 2500 and 10 x
    // 1234567.25 = 12345672.5, together 12348172.5.
    conferir(ultimo(), " ALFA TRANSPORTES  - EMPENHO(S) PENDENTE(S)", "VALOR TOTAL",
             {"E1 - FROTA", "02/03/2009", "1", "GASOLINA", "1.000,0", "400,5", "599,5", "2,50", "2.500,00", "2",
              "OLEO", "10,0", "0,0", "10,0", "1.234.567,25", "12.345.672,50", "SOMA", "12.348.172,50"});
    EXPECT_EQ(ultimo().legenda, QStringLiteral("Empenho"));
    EXPECT_DOUBLE_EQ(soma(QStringLiteral("SELECT SUM(Qt_Unidade * Vl_Unitario) AS S FROM ItemEmpenho WHERE "
                                         "Id_Empenho = 'E1 '")),
                     12348172.5);
    // Situation 5 is neither pending nor concluded, and no commitment stored here has it, so the
    // run shows the untouched title and an empty list at once.
    const std::pair<uint8_t, const char*> situacoes[] = {{2, " ALFA TRANSPORTES  - EMPENHO(S) CONCLUÍDO(S)"},
                                                         {5, "NOME DO RELATÓRIO"}};
    for (const auto& [situacao, esperado] : situacoes) {
        rl.RelatorioEmpenho(cliente, situacao);
        // Read as UTF-8 because the titles hold accented letters; as Latin-1 the Í of CONCLUÍDO
        // would turn into two characters.
        EXPECT_EQ(titulo(), QString::fromUtf8(esperado));
    }
    // Looks at the last run of the loop, the one for situation 5. The order of the pairs above
    // matters for it.
    EXPECT_TRUE(corpoDe("VALOR TOTAL").isEmpty());
}

// The fuel items of the customer's coupons of the period on his
// registered vehicles; an unregistered plate, oil, another customer and a
// day outside: absent. Two fuel items of one coupon show its odometer.
TEST_F(RLClienteMovimentoTest, ConsumoDeCombustivel)
{
    veiculo(1, "ABC1234", 2, "CAMINHAO 1", "0");
    // The odometer belongs to the coupon, not to the item, so two fuel items of one coupon print
    // the same reading.
    const auto abastecida = [this](int numero, const char* placa, int clienteDoCupom, int emitido, const char* km) {
        cupom(1, numero, dia(emitido), {{"Cd_Cliente", QString::number(clienteDoCupom)},
                                        {"Cd_Veiculo", QStringLiteral("'%1'").arg(QLatin1String(placa))},
                                        {"No_Km", QLatin1String(km)}, {"Nm_IdCliente", "'JOAO'"},
                                        {"Hr_Emissao", "'08:00:00'"}});
    };
    abastecida(1, "ABC1234", 3, 5, "1500");
    item(1, 1, dia(5), 1, 1, "40", "2.5", {{"Qt_KmPorLitro", "12.5"}});
    item(1, 1, dia(5), 2, 1, "10", "2.5", {{"Qt_KmPorLitro", "12.5"}});
    // Oil on the same coupon as the fuel: what keeps it out is the product, not the coupon.
    item(1, 1, dia(5), 3, 2, "1", "20");
    // This coupon and the two after it fail one condition each: the plate, the customer, the day.
    // They hold fuel and would otherwise be listed.
    abastecida(2, "ZZZ9999", 3, 6, "900");
    item(1, 2, dia(6), 1, 1, "30", "2.5");
    abastecida(3, "ABC1234", 4, 6, "900");
    item(1, 3, dia(6), 1, 1, "30", "2.5");
    abastecida(4, "ABC1234", 3, 20, "900");
    item(1, 4, dia(20), 1, 1, "30", "2.5");
    // The period ends on the 10th, which is what leaves the coupon of day 20 outside.
    rl.RelConsumoDeCombustivel(cliente, teste::data(1), teste::data(10));
    conferir(ultimo(), "CONSUMO DE COMBUSTÍVEL - ALFA TRANSPORTES - ENTRE:01/03/09 E 10/03/09", "MÉDIA",
             {"ABC1234", "FORD", "1", "1", "05/03/2009", "JOAO", "GASOLINA", "40,000", "1500", "12,500", "1", "1",
              "05/03/2009", "JOAO", "GASOLINA", "10,000", "1500", "12,500"});
    EXPECT_EQ(ultimo().legenda, QStringLiteral("Media de consumo"));
}

// By product: the quantity of the cent-rounded total at the unit price; a
// free item its stored quantity and 0; a coupon without vehicle with an
// empty plate. Sums per product and over the report.
TEST_F(RLClienteMovimentoTest, CuponsAgrupadosPorProduto)
{
    veiculo(1, "ABC1234", 2, "CAMINHAO 1", "0");
    cupom(1, 1, dia(5), {{"Cd_Cliente", "3"}, {"Cd_Veiculo", "'ABC1234'"}, {"No_Km", "1500"}, {"Nm_IdCliente", "'77'"}});
    // 10.123 x 2.459 = 24.892457, rounded to 24.89. The printed quantity is worked back from it:
    // 24.89 / 2.459 = 10.12200081, not the stored 10.123.
    item(1, 1, dia(5), 1, 1, "10.123", "2.459");
    // With a unit price of 0 the quantity cannot be worked back by division, so the stored 2 is
    // expected.
    item(1, 1, dia(5), 2, 2, "2", "0");
    cupom(1, 2, dia(6), {{"Cd_Cliente", "3"}, {"No_Km", "0"}});
    item(1, 2, dia(6), 1, 1, "493827", "2.5");
    cupom(1, 3, dia(6), {{"Cd_Cliente", "4"}});
    item(1, 3, dia(6), 1, 1, "1", "2.5");
    rl.RelatorioCuponsAgrupadoPorProduto(cliente, teste::data(1), teste::data(31));
    // The body is cut after the header's date and page line rather than after a column caption,
    // because here the captions repeat inside each product group. The sums are 493827 +
    // 10.12200081 = 493837.12200081 and, with the 2 of oil, 493839.12200081.
    conferir(ultimo(), "RELATÓRIO DE CUPONS AGRUPADO POR PRODUTO - CLIENTE:ALFA TRANSPORTES - PERÍODO:01/03/2009 A "
                       "31/03/2009",
             DataEPaginas,
             {"GASOLINA", "IMP", "CUPOM", "EMISSÃO", "PLACA", "HODÔMETRO", "ID.CLIENTE",
                                  "QUANTIDADE", "UNITÁRIO", "TOTAL",
                                  "1", "1", "05/03/2009", "ABC1234", "1500", "77", "10,12200081", "2,459", "24,89",
                                  "1", "2", "06/03/2009", "", "0", "", "493.827,0", "2,500", "1.234.567,50",
                                  "SOMA DO PRODUTO", "493.837,12200081", "1.234.592,39",
                                  "OLEO", "IMP", "CUPOM", "EMISSÃO", "PLACA", "HODÔMETRO", "ID.CLIENTE",
                                  "QUANTIDADE", "UNITÁRIO", "TOTAL",
                                  "1", "1", "05/03/2009", "ABC1234", "1500", "77", "2,0", "0,000", "0,00",
                                  "SOMA DO PRODUTO", "2,0", "0,00",
                                  "VALOR TOTAL", "493.839,12200081", "1.234.592,39"});
    // The rounding is written by the dialect of the engine in use, so the query fits that engine.
    // It rounds item by item before adding: 24.89 + 0 + 1234567.5 = 1234592.39, where an unrounded
    // sum would give 1234592.392457.
    EXPECT_DOUBLE_EQ(soma(QStringLiteral("SELECT SUM(%1) AS S FROM ItemCupomFiscal WHERE Cd_PessoaUsuaria = 1 AND "
                                         "No_CupomFiscal IN (1, 2)")
                              .arg(DialetoSql::de(sistema.ConnectionDb().motor()).round(QStringLiteral("Qt_Unidade * Vl_UnitVenda"), 2))),
                     1234592.39);
}

// The selector against the vehicles of every situation: 0 all, 2 and 3
// theirs, 1 its own with the layout's title; the situation outside 1 to 4
// shows no text. Out of a byte it fails before the command runs.
TEST_F(RLClienteMovimentoTest, Veiculos)
{
    // The vehicles of FROTA are stored before those of DIRETORIA, yet the expected list puts
    // DIRETORIA first, so the order of groups comes from the report and not from storage.
    veiculo(1, "AAA0001", 2, "FROTA", "1234567.5");
    veiculo(1, "BBB0002", 3, "FROTA", "100");
    veiculo(1, "CCC0003", 1, "DIRETORIA", "50");
    veiculo(1, "DDD0004", 7, "DIRETORIA", "0");
    const auto linha = [](const char* placa, const char* situacao, const char* limite) {
        return QStringList{QLatin1String(placa), "FORD", "PRATA", QString::fromUtf8(situacao), QLatin1String(limite)};
    };
    // The five dashes are texts printed with the group's heading, and they have to be in the
    // expected list because the body is compared text by text.
    const QStringList diretoria{"DIRETORIA", "-", "-", "-", "-", "-"};
    const QStringList frota{"FROTA", "-", "-", "-", "-", "-"};
    const QStringList somaDoGrupo{"-", "-", "-", "SOMA"};
    struct Caso {
        int16_t selecao;
        const char* titulo;
        QStringList corpo;
    };
    // For selector 0 the groups give 50 + 0 = 50 and 1234567.5 + 100 = 1234667.5, and the report
    // 1234717.5. The vehicle of situation 7 appears here alone, since no other selector used
    // matches it.
    const Caso casos[] = {
        {0, "VEÍCULOS CADASTRADOS -  ALFA TRANSPORTES (3) - TODOS",
         diretoria + linha("CCC0003", "A DEFINIR", "50,00") + linha("DDD0004", "", "0,00") + somaDoGrupo + QStringList{"50,00"}
             + frota + linha("AAA0001", "LIBERADO", "1.234.567,50") + linha("BBB0002", "BLOQUEADO", "100,00") + somaDoGrupo
             + QStringList{"1.234.667,50", "TOTAL", "1.234.717,50"}},
        {2, "VEÍCULOS CADASTRADOS -  ALFA TRANSPORTES (3) - LIBERADOS",
         frota + linha("AAA0001", "LIBERADO", "1.234.567,50") + somaDoGrupo + QStringList{"1.234.567,50", "TOTAL", "1.234.567,50"}},
        {3, "VEÍCULOS CADASTRADOS -  ALFA TRANSPORTES (3) - BLOQUEADOS",
         frota + linha("BBB0002", "BLOQUEADO", "100,00") + somaDoGrupo + QStringList{"100,00", "TOTAL", "100,00"}},
        {1, "NOME DO RELATÓRIO",
         diretoria + linha("CCC0003", "A DEFINIR", "50,00") + somaDoGrupo + QStringList{"50,00", "TOTAL", "50,00"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.selecao);
        rl.RelatorioVeiculo(cliente, c.selecao);
        conferir(ultimo(), c.titulo, "LIMITE", c.corpo);
    }
    EXPECT_EQ(ultimo().legenda, QStringLiteral("Veículos cadastrados"));
    EXPECT_DOUBLE_EQ(soma(QStringLiteral("SELECT SUM(Vl_Limite) AS S FROM Veiculo WHERE Cd_Cliente = 3")), 1234717.5);
    // With the table gone under its old name, a command that ran would fail with a database error.
    // Getting Overflow instead shows that the value is refused earlier. The rename has to come
    // after the sum above, which still reads the table.
    executar(QStringLiteral("ALTER TABLE Veiculo RENAME TO VeiculoAntigo"));
    try {
        // 256 is the first value past a byte, whose range ends at 255. A silent wrap would turn it
        // into 0 and ask for all vehicles.
        rl.RelatorioVeiculo(cliente, 256);
        FAIL() << "no error";
    } catch (const Erro& e) {
        EXPECT_EQ(e.numero(), ErroNumero::Overflow);
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> RLCliente.RelatorioVeiculo, "))) << e.fonte().toStdString();
    }
    // One document for each of the four selectors and none from the failed call.
    EXPECT_EQ(visualizador.documentos.size(), 4u);
}

// The customer's invoices of the company by emission: a cancelled one and
// one of the other company absent; the billing flags as SIM or NÃO.
TEST_F(RLClienteMovimentoTest, NotasFiscais)
{
    // The due date is the same day in April, and the final coupon number is fixed at 1234,
    // expected as 001.234. Only the several-coupons flag varies; the single-coupon flag stays 0
    // and prints NÃO.
    const auto nota = [this](int empresa, int numero, int emitida, const char* total, const char* cancelada,
                             const char* variosCupons) {
        inserir(QStringLiteral("NotaSaida"), {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"Cd_TipoNF", "1"},
                                              {"No_Nota", QString::number(numero)}, {"Cd_Pessoa", "3"},
                                              {"Dt_Emissao", dia(emitida)}, {"Hr_Emissao", "'10:15:00'"},
                                              {"Dt_Vencimento", dia(emitida, 4)}, {"Cd_Veiculo", "'ABC1234'"},
                                              {"Vl_TotalLiquido", QLatin1String(total)}, {"Cd_ContaAReceber", "77"},
                                              {"Fl_FatVariosCupons", QLatin1String(variosCupons)},
                                              {"Fl_FatUnicoCupom", "0"}, {"No_CupomFinal", "1234"},
                                              {"Ic_Cancelada", QLatin1String(cancelada)}});
    };
    // Stored before invoice 11 but issued on the 9th against the 5th, so it prints second.
    nota(1, 12, 9, "1234567.5", "0", "1");
    nota(1, 11, 5, "80", "0", "0");
    // The cancelled invoice and the one of company 2 are both dated the 6th. They would fall
    // between the two listed ones and add 5 or 6 to the total of 1234647.5.
    nota(1, 13, 6, "5", "1", "0");
    nota(2, 14, 6, "6", "0", "0");
    rl.RelatorioNotasFiscaisTodas(cliente);
    conferir(ultimo(), "NOTAS FISCAIS -  ALFA TRANSPORTES (3)", "FAT.UN.CF",
             {"000.011", "05/03 2009", "10:15:00", "05/04 2009", "ABC1234", "80,00", "77", "001.234", "NÃO", "NÃO",
              "000.012", "09/03 2009", "10:15:00", "09/04 2009", "ABC1234", "1.234.567,50", "77", "001.234", "SIM", "NÃO",
              "TOTAL", "1.234.647,50"});
    EXPECT_EQ(ultimo().legenda, QStringLiteral("Notas Fiscais"));
    EXPECT_DOUBLE_EQ(soma(QStringLiteral("SELECT SUM(Vl_TotalLiquido) AS S FROM NotaSaida WHERE Cd_PessoaUsuaria = 1 "
                                         "AND Cd_Pessoa = 3 AND Ic_Cancelada = 0")),
                     1234647.5);
}

// Only the mode that sells all but the forbidden lists the forbidden
// products; the others list the released ones. The customer record's own
// company is read, not the user company.
TEST_F(RLClienteMovimentoTest, ItensComLiberacaoOuBloqueio)
{
    // Company, product, and 1 to release or 0 to forbid. In company 1 gasoline is forbidden and
    // oil released, so the two kinds of list have no product in common.
    for (const auto& [empresa, produtoDaRegra, permitir] :
         {std::tuple{1, 1, 0}, std::tuple{1, 2, 1}, std::tuple{2, 1, 1}})
        inserir(QStringLiteral("RestricaoDeVenda"), {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                                     {"Cd_Cliente", "3"},
                                                     {"Cd_Produto", QString::number(produtoDaRegra)},
                                                     {"No_PermitirVenda", QString::number(permitir)}});
    struct Caso {
        TipoRestricaoDeVenda modo;
        int32_t empresaDoCliente;
        const char* titulo;
        QStringList corpo;
    };
    // The last case repeats a mode with the customer moved to company 2, where product 1 is
    // ETANOL. Both the rule and the product's name must come from that company.
    const Caso casos[] = {
        {NaoDefinido, 1, "PRODUTOS COM VENDA LIBERADA -  ALFA TRANSPORTES (3)", {"2", "OLEO"}},
        {TodosDesdeQueNaoConsteProibicao, 1, "PRODUTOS COM VENDA BLOQUEADA -  ALFA TRANSPORTES (3)", {"1", "GASOLINA"}},
        {SomenteItensComLiberacao, 1, "PRODUTOS COM VENDA LIBERADA -  ALFA TRANSPORTES (3)", {"2", "OLEO"}},
        {AtravesDeEmpenho, 1, "PRODUTOS COM VENDA LIBERADA -  ALFA TRANSPORTES (3)", {"2", "OLEO"}},
        {SomenteItensComLiberacao, 2, "PRODUTOS COM VENDA LIBERADA -  ALFA TRANSPORTES (3)", {"1", "ETANOL"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.modo));
        // Mode and company are both set on each turn, since the customer object keeps what the
        // previous case left in it.
        cliente.ObVO().No_RestricaoDeVenda = c.modo;
        cliente.ObVO().Cd_PessoaUsuaria = c.empresaDoCliente;
        rl.RelatorioItensComLiberacaoEOuBloqueioDeVenda(cliente);
        conferir(ultimo(), c.titulo, "DESCRIÇÃO", c.corpo);
    }
    EXPECT_EQ(ultimo().legenda, QStringLiteral("Liberação/Bloqueio de venda"));
}

// By name, of this company and customer only.
TEST_F(RLClienteMovimentoTest, IdentificacoesDoCliente)
{
    // ZECA goes in before ANA, so the expected order is not the order of storage. OUTRA differs in
    // the company and BETO in the customer.
    for (const auto& [empresa, codigoDoCliente, id, nome] :
         {std::tuple{1, 3, "7", "ZECA"}, std::tuple{1, 3, "12", "ANA"}, std::tuple{2, 3, "9", "OUTRA"},
          std::tuple{1, 4, "8", "BETO"}})
        inserir(QStringLiteral("IdentificacaoDoCliente"),
                {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"Cd_Cliente", QString::number(codigoDoCliente)},
                 {"Id_CampoExtraCF", QStringLiteral("'%1'").arg(QLatin1String(id))},
                 {"Nm_IdentificacaoDoCliente", QStringLiteral("'%1'").arg(QLatin1String(nome))}});
    rl.RelIdentificacaoDoCliente(cliente);
    conferir(ultimo(), "IDENTIFICAÇÃO DO CLIENTE: ALFA TRANSPORTES", "NOME", {"12", "ANA", "7", "ZECA"});
    EXPECT_EQ(ultimo().legenda, QStringLiteral("Identificação do cliente"));
}

// The four lines at their places and fonts: the street and district joined
// by " - ", the city and state by " / ", only those two trimmed; an empty
// district or state leaves its joint at the end. No header of the frame.
TEST_F(RLClienteMovimentoTest, EnvelopeComEndereco)
{
    struct Caso {
        const char* bairro;
        const char* estado;
        const char* endereco;
        const char* cidade;
    };
    // The second and third cases empty one part at a time, to show that the separator stays even
    // with nothing after it.
    const Caso casos[] = {{"CAMBUI", "SP", "RUA BARAO, 10 - CAMBUI", "CAMPINAS / SP"},
                          {"", "SP", "RUA BARAO, 10 - ", "CAMPINAS / SP"},
                          {"CAMBUI", "", "RUA BARAO, 10 - CAMBUI", "CAMPINAS / "}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.bairro);
        // Blanks surround the name and the city and precede the postal code. The expected texts
        // lose them in the street and city lines and keep them in the other two.
        rl.ImprimirEnvelopeComEndereco(QStringLiteral(" ALFA "), QStringLiteral(" RUA BARAO, 10 "),
                                       QLatin1String(c.bairro), QStringLiteral(" CAMPINAS "), QLatin1String(c.estado),
                                       QStringLiteral(" 13000-000"));
        // Stops the test here if the page count is wrong, before the page is taken by index.
        ASSERT_EQ(ultimo().paginas.size(), 1);
        const Pagina& p = ultimo().paginas[0];
        EXPECT_EQ(p.textos(), (QStringList{" ALFA ", QString::fromUtf8(c.endereco), QString::fromUtf8(c.cidade),
                                           " 13000-000"}));
    }
    EXPECT_EQ(ultimo().legenda, QStringLiteral("Endereço"));
    const Layout l = RelCliente4();
    // Tops of the four lines as the layout defines them. On the page they are measured from the
    // first line: 5100 - 4530 = 570, 5670 - 4530 = 1140 and 6225 - 4530 = 1695.
    const struct {
        const char* nome;
        int y;
        Fonte fonte;
    } linhas[] = {{"Nm_Cliente", 4530, {QStringLiteral("Arial"), 15.75, false, false}},
                  {"Ds_Endereco", 5100, {QStringLiteral("Arial"), 12, false, false}},
                  {"Nm_Cidade", 5670, {QStringLiteral("Arial"), 12, false, false}},
                  {"Cd_Ep", 6225, {QStringLiteral("Arial"), 15.75, true, true}}};
    // The page of the last case above. Changing the district or the state alters the text but not
    // the places or fonts checked here.
    const Pagina& p = ultimo().paginas[0];
    for (const auto& linha : linhas) {
        SCOPED_TRACE(linha.nome);
        const Controle& c = const_cast<Layout&>(l).controle(QLatin1String(linha.nome));
        EXPECT_EQ(c.x, 750);
        EXPECT_EQ(c.y, linha.y);
        EXPECT_EQ(c.largura, 9000);
        const auto item = std::find_if(p.itens.begin(), p.itens.end(),
                                       [&](const ItemDePagina& i) { return i.controle == QLatin1String(linha.nome); });
        // Must come before the iterator is used below, as a line missing from the page gives
        // end().
        ASSERT_NE(item, p.itens.end());
        EXPECT_EQ(item->fonte, linha.fonte);
        EXPECT_EQ(item->area.left() - p.itens[0].area.left(), 0);
        // Both positions are taken from the first item, so the page's margin cancels out. This
        // needs the first item to be the customer's name: a header printed before it would shift
        // the differences.
        EXPECT_EQ(item->area.top() - p.itens[0].area.top(), linha.y - 4530);
    }
    EXPECT_EQ(cortados(ultimo()), QStringList{});
    EXPECT_EQ(sobrepostos(ultimo()), QStringList{});
}

// Every member gives its own name after the class when its connection
// cannot open, and shows nothing.
TEST_F(RLClienteMovimentoTest, ErroComOMembroNaOrigem)
{
    // Set once for the whole loop. The change stays within this test, since GoogleTest builds a
    // new fixture object for each one.
    sistema.Cd_BD = CdBancoDadosEnum(99);
    for (const auto& [membro, chamar, legenda] : membros()) {
        SCOPED_TRACE(membro);
        try {
            chamar();
            // Records the failure without leaving the loop, so one run reports all the members
            // that did not raise.
            ADD_FAILURE() << "no error";
        } catch (const Erro& e) {
            // Checks only the end of the source, for example " -> RLCliente.RelatorioEmpenho, ",
            // because what comes before it depends on where the error started.
            EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> RLCliente.") + QLatin1String(membro) + QStringLiteral(", ")))
                << e.fonte().toStdString();
        }
    }
    // Checked after the loop, so it covers all the calls together.
    EXPECT_TRUE(visualizador.documentos.empty());
}

// With nothing of the customer stored each list still shows its page with
// its captions, and raises nothing.
TEST_F(RLClienteMovimentoTest, SemLinhasMostraOsCabecalhos)
{
    for (const auto& [membro, chamar, legenda] : membros()) {
        SCOPED_TRACE(membro);
        // Documents pile up in the viewer over the loop, so the count is compared with the one
        // just before the call. A call that showed nothing would otherwise leave the previous
        // document to be examined.
        const size_t antes = visualizador.documentos.size();
        chamar();
        ASSERT_EQ(visualizador.documentos.size(), antes + 1);
        ASSERT_EQ(ultimo().paginas.size(), 1);
        if (legenda) {
            // contains() on a string list compares whole texts, so the caption must be a text of
            // its own on the page, not part of a longer one.
            EXPECT_TRUE(ultimo().paginas[0].textos().contains(QString::fromUtf8(legenda)));
        }
    }
}

// Each layout printed: its captions, groups, details and footers in the
// PDF's text, a sixty-character name and a seven-digit amount among them.
TEST_F(RLClienteMovimentoTest, ImpressosEmPdf)
{
    const QString nome60 = QStringLiteral("TRANSPORTADORA DE COMBUSTIVEIS E DERIVADOS DO SUL DE MINAS L");
    // Guards the premise of the test: if the literal were edited to another length, the width
    // check would no longer be about sixty characters.
    ASSERT_EQ(nome60.size(), 60);
    // Person 12 is the cashier, so the long name lands in the shift heading of the receivables
    // report. The customer object gets the same name below.
    executar(QStringLiteral("UPDATE Pessoa SET Nm_Pessoa = '%1' WHERE Cd_Pessoa = 12").arg(nome60));
    const QString produto = QStringLiteral("GASOLINA COMUM ADITIVADA");
    executar(QStringLiteral("UPDATE Produto SET Nm_Produto = '%1' WHERE Cd_Produto = 1").arg(produto));
    cliente.ObVO().Nm_Pessoa = nome60;
    conta(1, 500, 3, 10);
    // One receipt serves two reports. The account and the shift bring it into the receivables
    // list, the issuer's document into the cheque list. Its type is DINHEIRO, so the cheque list
    // is expected to select by document and not by type.
    recebimento(1, 1, {{"Cd_Caixa", "1234"}, {"Cd_TipoRecebimento", "1"}, {"Tp_DocDebito", "10"}, {"No_DocDebito", "500"},
                       {"Dt_Recebimento", dia(13)}, {"Vl_Recebimento", "1234567.8"}, {"Vl_Amortizacao", "1234567.8"},
                       {"Cd_CgcCpf0", QStringLiteral("'%1'").arg(QLatin1String(Documento3))},
                       {"Dt_Lancamento", dia(13)}});
    veiculo(1, "ABC1234", 2, "FROTA", "1234567.5");
    cupom(1, 1, dia(5), {{"Cd_Cliente", "3"}, {"Cd_Veiculo", "'ABC1234'"}, {"No_Km", "1500"}});
    // 493827 x 2.5 = 1234567.5, the seven-digit total of the grouped report. The same item gives
    // the consumption report its quantity, 493.827,000, and its average, 12,500.
    item(1, 1, dia(5), 1, 1, "493827", "2.5", {{"Qt_KmPorLitro", "12.5"}});
    inserir(QStringLiteral("NotaSaida"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_TipoNF", "1"}, {"No_Nota", "12"},
                                          {"Cd_Pessoa", "3"}, {"Dt_Emissao", dia(9)}, {"Vl_TotalLiquido", "1234567.5"},
                                          {"Ic_Cancelada", "0"}});
    // The rule forbids the product, and this test sets no restriction mode. OLEO is listed only if
    // the mode the customer object starts with is the one that lists forbidden products.
    inserir(QStringLiteral("RestricaoDeVenda"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Cliente", "3"}, {"Cd_Produto", "2"},
                                                 {"No_PermitirVenda", "0"}});
    inserir(QStringLiteral("IdentificacaoDoCliente"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Cliente", "3"},
                                                       {"Id_CampoExtraCF", "'12'"}, {"Nm_IdentificacaoDoCliente", "'ANA'"}});
    inserir(QStringLiteral("Empenho"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Cliente", "3"}, {"Id_Empenho", "'E1'"},
                                        {"Ds_IdentificadorEmpenhoNaVenda", "'FROTA'"}, {"No_Situacao", "1"},
                                        {"Dt_Emissao", dia(2)}});
    // 1000 x 1234.5 = 1234500, expected as 1.234.500,00. The coupon above names no commitment, so
    // it does not draw on this quantity.
    inserir(QStringLiteral("ItemEmpenho"), {{"Cd_PessoaUsuaria", "1"}, {"Cd_Cliente", "3"}, {"Id_Empenho", "'E1'"},
                                            {"No_Item", "1"}, {"Cd_Produto", "1"}, {"Qt_Unidade", "1000"},
                                            {"Vl_Unitario", "1234.5"}});
    struct Caso {
        // These lambdas capture by reference and are called only inside this test, while the
        // objects they refer to exist.
        std::function<void()> chamar;
        QStringList esperados;
    };
    const Caso casos[] = {
        {[&] { rl.RelatorioRecebimentoDeConta(cliente); },
         {"RECEBIMENTO", "VL.AMORTIZADO", "05/03/09", nome60, "1.234.567,80", "SOMA", "TOTAL"}},
        {[&] { rl.RelatorioRecebimentosEmCheque(cliente); }, {"DATA REC.", "DATA COM", "R$ 1.234.567,80", "TOTAL"}},
        {[&] { rl.RelatorioEmpenho(cliente, 1); },
         {"QUANTIDADE", "DISPONÍVEL", "E1 - FROTA", produto, "1.234.500,00", "SOMA"}},
        {[&] { rl.RelConsumoDeCombustivel(cliente, teste::data(1), teste::data(31)); },
         {"ID. CLIENTE", "MÉDIA", "ABC1234", produto, "493.827,000", "12,500"}},
        {[&] { rl.RelatorioCuponsAgrupadoPorProduto(cliente, teste::data(1), teste::data(31)); },
         {produto, "HODÔMETRO", "1.234.567,50", "SOMA DO PRODUTO", "VALOR TOTAL"}},
        {[&] { rl.RelatorioVeiculo(cliente, 0); }, {"SIT.CRÉDITO", "FROTA", "LIBERADO", "1.234.567,50", "SOMA", "TOTAL"}},
        {[&] { rl.RelatorioNotasFiscaisTodas(cliente); }, {"Nº N.F.", "FAT.UN.CF", "000.012", "1.234.567,50", "TOTAL"}},
        {[&] { rl.RelatorioItensComLiberacaoEOuBloqueioDeVenda(cliente); }, {"CÓDIGO", "DESCRIÇÃO", "OLEO"}},
        {[&] { rl.RelIdentificacaoDoCliente(cliente); }, {"ID", "NOME", "ANA"}},
    };
    // Names a folder where the PDFs are kept for viewing. When it is unset or empty nothing is
    // saved, and the checks run all the same.
    const QString pasta = qEnvironmentVariable("VEXO_PDF_DOS_RELATORIOS");
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(n);
        c.chamar();
        // An empty list is required from both checks, so a cut or overlapping text fails here with
        // its entry shown, even if the PDF's text below is complete.
        EXPECT_EQ(cortados(ultimo()), QStringList{});
        EXPECT_EQ(sobrepostos(ultimo()), QStringList{});
        conferirPdf(ultimo(), c.esperados);
        // The counter goes up before it is used, so the saved files are numbered from
        // cliente1.pdf, in the order of the cases.
        if (!pasta.isEmpty())
            Renderizador::salvarPdf(ultimo(), QDir(pasta).filePath(QStringLiteral("cliente%1.pdf").arg(++n)));
    }
    // The envelope stands apart from the table because it takes its lines as arguments and needs
    // no stored rows. Its text is looked up directly in the PDF, including the joined street and
    // city lines.
    rl.ImprimirEnvelopeComEndereco(QStringLiteral("ALFA TRANSPORTES"), QStringLiteral("RUA BARAO, 10"), QStringLiteral("CAMBUI"),
                                   QStringLiteral("CAMPINAS"), QStringLiteral("SP"), QStringLiteral("13000-000"));
    const QString envelope = textoDoPdf(ultimo());
    for (const char* t : {"ALFA TRANSPORTES", "RUA BARAO, 10 - CAMBUI", "CAMPINAS / SP", "13000-000"})
        EXPECT_TRUE(envelope.contains(QLatin1String(t))) << t;
    if (!pasta.isEmpty())
        Renderizador::salvarPdf(ultimo(), QDir(pasta).filePath(QStringLiteral("envelope.pdf")));
}

}  // namespace

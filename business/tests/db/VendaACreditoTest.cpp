/*
 * Checks, against a real database, what decides a sale on credit: the customer's debts and next
 * closing date, and the vehicle's record, open coupons and permission to fuel. A test writes rows
 * with the insert helpers, puts the keys in the record held by a business object, calls the object
 * and compares the same record or the error raised. Both business objects work through the
 * fixture's system object, so the rows and the "today" prepared by a test are what they see. The
 * record keeps its content between calls, which is why tests that loop over cases reset or refill
 * it first. Amounts are chosen so that a wrongly included row changes the total.
 */
#include "ClientesEVeiculos.h"

#include "../ValidacaoEsperada.h"
#include "BOCliente.h"
#include "BOVeiculo.h"
#include "Data.h"
#include "ErroLancado.h"
#include "Recordset.h"

#include <functional>

namespace {

using teste::erroDe;

// Customer 7 is the base of the tests: payment term 3 and a credit limit of 1000. Expected dates
// and limits further down depend on those two values, so changing them here breaks several tests
// at once.
class VendaACreditoTest : public ClientesEVeiculos {
protected:
    void SetUp() override
    {
        // The base class has to run first, because the customer inserted below and the system
        // object both depend on what it prepares.
        ClientesEVeiculos::SetUp();
        // A skip raised inside the base SetUp returns only from that function, so without this
        // test the inserts below would still run after the base had given up.
        if (IsSkipped())
            return;
        cliente(7, "Transportes Lima", "11.222.333/0001-81", 3, "1000");
        bo.setObBOSistema(&sistema);
        veiculo.setObBOSistema(&sistema);
    }

    // The row goes to company 2 while the tests consult as company 1, so a cheque that is counted
    // proves that the company does not limit the sum. The link to the customer is by document
    // only: the issuer in Cd_CgcCpf0, whoever passed it on in Cd_CgcCpf1.
    void cheque(int32_t numero, const char* emitente, const char* repassador, const QDateTime& quando,
                const char* valor, int tipo = 5)
    {
        // The two numbers are filled in first, since digits cannot contain a marker. The four
        // texts then go in one arg call, which replaces them together, so a percent sign inside
        // one of them is not taken for a marker.
        executar(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Cd_TipoRecebimento, "
                                "Cd_CgcCpf0, Cd_CgcCpf1, Dt_Recebimento, Vl_Recebimento) "
                                "VALUES (2, %1, %2, '%3', '%4', %5, %6)")
                     .arg(numero)
                     .arg(tipo)
                     .arg(QLatin1String(emitente), QLatin1String(repassador), DialetoSql::dateTime(quando),
                          QLatin1String(valor)));
    }
    // The balance travels as text, so "150.5" reaches the statement exactly as written, with no
    // floating point or locale conversion between. Situation 1 is the open one in these tests; a
    // row with 2 must stay out of the sum.
    void conta(int32_t codigo, int32_t pessoa, int situacao, const QDateTime& vencimento, const char* saldo,
               int32_t empresa = 1)
    {
        executar(QStringLiteral("INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Cd_Pessoa, "
                                "No_SituacaoPagamento, Dt_VencPro, Vl_Saldo) VALUES (%1, %2, %3, %4, %5, %6)")
                     .arg(empresa)
                     .arg(codigo)
                     .arg(pessoa)
                     .arg(situacao)
                     .arg(DialetoSql::date(vencimento), QLatin1String(saldo)));
    }
    // A vehicle of customer 7 straight into the table.
    void veiculoGravado(const char* placa, int situacao = 2, int umaVezAoDia = 0, const char* limite = "0")
    {
        // All four values must stay in a single arg call. Chained calls would search the text
        // already inserted, and a plate such as "%1" would be replaced by the next value, spoiling
        // the rows that the percent sign test relies on.
        executar(QStringLiteral("INSERT INTO Veiculo (Cd_PessoaUsuaria, Cd_Veiculo, Cd_Cliente, Nm_Marca, Nm_Cor, "
                                "No_SituacaoCredito, Fl_AbastecerSomento1VezDia, Vl_Limite) "
                                "VALUES (1, '%1', 7, 'Volvo FH', 'Branco', %2, %3, %4)")
                     .arg(QLatin1String(placa), QString::number(situacao), QString::number(umaVezAoDia),
                          QLatin1String(limite)));
    }
    void kmPorLitro(int32_t numeroDoCupom, int item, const char* km)
    {
        // The item row holds no plate. It reaches a vehicle only through its coupon, so the
        // printer, number and date written here have to agree with a coupon inserted by the test.
        executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, No_Item, Cd_Produto, Qt_KmPorLitro) VALUES (1, 1, %1, %2, %3, 1, %4)")
                     .arg(numeroDoCupom)
                     .arg(data(5))
                     .arg(item)
                     .arg(QLatin1String(km)));
    }

    // A complete vehicle of customer 7, released for credit.
    static VOVeiculo& preencher(VOVeiculo& vo)
    {
        // Clearing first removes whatever an earlier case left, so the record depends only on the
        // lines below. The reference returned is the one received, not a copy.
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_Veiculo = QStringLiteral("ABC1234");
        vo.setCd_Cliente(7);
        vo.Nm_Marca = QStringLiteral("Volvo FH");
        vo.Nm_Cor = QStringLiteral("Branco");
        vo.No_SituacaoCredito = 2;
        return vo;
    }

    // GoogleTest builds a new fixture for each test, so these records are not carried from one
    // test to another, only between calls inside the same test.
    BOCliente bo;
    BOVeiculo veiculo;
};

// The customer's four figures: cheques of today and the five days before
// (his own and those he passed on, of cheque types only, in any company),
// credit coupons not yet invoiced and open receivables of his company.
TEST_F(VendaACreditoTest, FigurasDeCreditoDoCliente)
{
    // Whether a receipt is a cheque comes from this flag on its type, not from the type's number.
    // Type 5 is switched on and type 6 is added switched off, so cheque 3 differs from the counted
    // ones by type.
    executar(QStringLiteral("UPDATE TipoRecebimento SET Fl_eCheque = 1 WHERE Cd_TipoRecebimento = 5"));
    executar(QStringLiteral("INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Fl_eCheque) VALUES (6, 0)"));
    const char* doc = "11.222.333/0001-81";
    cheque(1, doc, "", Data::civil(QDate(2024, 2, 29), QTime(8, 0)), "100");  // five days before: counts
    cheque(2, doc, "", Data::civil(QDate(2024, 2, 28), QTime(23, 0)), "200"); // six days before
    cheque(3, doc, "", Data::civil(QDate(2024, 3, 5), QTime(9, 0)), "30", 6);  // not a cheque
    cheque(4, "999", doc, Data::civil(QDate(2024, 3, 4), QTime(9, 0)), "40");  // passed on by him
    cheque(5, doc, "", Data::civil(QDate(2024, 3, 5), QTime(9, 0)), "7");
    // The first three add up to 10 + 20 + 30 = 60. Each of the others carries 1000 and fails on
    // one point: already closed, sale type 21, company 2, or customer 8. A single one let in would
    // push the sum past 1000.
    for (const Cupom& c : {Cupom{.numero = 1, .cliente = 7, .tpVenda = 11, .total = "10"},
                           Cupom{.numero = 2, .cliente = 7, .tpVenda = 12, .total = "20"},
                           Cupom{.numero = 3, .cliente = 7, .tpVenda = 13, .total = "30"},
                           Cupom{.numero = 4, .cliente = 7, .fechada = "S", .total = "1000"},
                           Cupom{.numero = 5, .cliente = 7, .tpVenda = 21, .total = "1000"},
                           Cupom{.numero = 6, .cliente = 7, .total = "1000", .empresa = 2},
                           Cupom{.numero = 7, .cliente = 8, .total = "1000"}})
        cupom(c);
    // Open in company 1 are 150.5 + 50 = 200.5. The third is in situation 2 and the fourth belongs
    // to company 2.
    conta(1, 7, 1, dia(1), "150.5");
    conta(2, 7, 1, dia(5), "50");
    conta(3, 7, 2, dia(1), "1000");
    conta(4, 7, 1, dia(1), "1000", 2);

    VOCliente& vo = bo.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.setCd_Cliente(7);
    // Without the accumulation the debts stay at zero, so the available limit is the full 1000
    // even though the debts are already in the tables.
    bo.Consultar(false);
    EXPECT_EQ(vo.Nm_Pessoa, QStringLiteral("Transportes Lima"));
    EXPECT_EQ(vo.Vl_AcumuloAFaturar, Currency());
    EXPECT_EQ(vo.Vl_LimiteDisponivel(), dinheiro("1000"));

    // The available limit is what remains after all four figures: 1000 - 107 - 40 - 60 - 200.5 =
    // 592.5. The 107 is cheque 1 plus cheque 5.
    bo.Consultar(true);
    EXPECT_EQ(vo.Vl_AcumuloChequeEmitente, dinheiro("107"));
    EXPECT_EQ(vo.Vl_AcumuloChequeTerceiro, dinheiro("40"));
    EXPECT_EQ(vo.Vl_AcumuloAFaturar, dinheiro("60"));
    EXPECT_EQ(vo.Vl_AcumuloFaturado, dinheiro("200.5"));
    EXPECT_EQ(vo.Vl_LimiteDisponivel(), dinheiro("592.5"));
    // Due before today: the one of 01/03 only.
    EXPECT_EQ(bo.ValorDasContasVencida(), dinheiro("150.5"));
}

TEST_F(VendaACreditoTest, ClienteSemDocumentoNaoSomaCheques)
{
    // Needed for the test to mean something: with type 5 not marked as a cheque, the sums could be
    // zero for that reason alone.
    executar(QStringLiteral("UPDATE TipoRecebimento SET Fl_eCheque = 1 WHERE Cd_TipoRecebimento = 5"));
    cheque(1, "", "", dia(5), "100");
    cliente(8, "Sem Documento", "");
    bo.ObVO().Cd_PessoaUsuaria = 1;
    bo.ObVO().setCd_Cliente(8);
    // Cheques are found by document, so a customer who has none must get zero, not the cheques
    // that lack one too.
    bo.Consultar(true);
    EXPECT_EQ(bo.ObVO().Vl_AcumuloChequeEmitente, Currency());
    EXPECT_EQ(bo.ObVO().Vl_AcumuloChequeTerceiro, Currency());
}

// A person known only as a person: the figures are worked out, then the
// record is reset and the missing customer row reported.
TEST_F(VendaACreditoTest, PessoaQueNaoEClienteNaoELida)
{
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (9, 'Fornecedor')"));
    bo.ObVO().Cd_PessoaUsuaria = 1;
    bo.ObVO().setCd_Cliente(9);
    const Erro e = erroDe([&] { bo.Consultar(true, true); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(e.descricao(), QStringLiteral("Registro nao encontrado(Cliente)"));
    EXPECT_TRUE(bo.ObVO().Nm_Pessoa.isEmpty());
    EXPECT_EQ(bo.ObVO().Cd_Cliente(), 0);
}

// The closing date of today's period under the customer's terms.
TEST_F(VendaACreditoTest, DataDoProximoFaturamento)
{
    // Each triple is first day, last day and closing day of a period. The second argument sets how
    // days are read: 2 by day of the month, 1 by day of the week, 3 a fixed term without periods.
    prazo(4, 2, {{1, 15, 10}});
    prazo(5, 2, {{1, 15, 20}, {16, 31, 31}});
    prazo(6, 1, {{1, 7, 2}});
    prazo(7, 1, {{1, 7, 9}});
    prazo(8, 3, {});
    prazo(9, 2, {{1, 10, 20}, {5, 31, 12}});
    // Some results need working out. Under term 4 closing day 10 falls before the period's end,
    // and the 15th is expected. Under term 5 day 31 is sought in the following month: 31 March
    // from 20 February, but 30 April from 20 March, as April is shorter. In weekly terms 1 is
    // Sunday, so day 2 from Wednesday 8 July 2009 gives Monday the 13th, and day 9 gives the zero
    // date. Under term 9 the 7th lies in both periods and the later one wins, closing on 12 April.
    const struct {
        const char* caso;
        int prazo;
        QDate hoje;
        QDateTime esperado;
    } casos[] = {
        {"primeiro periodo do mes", 3, QDate(2024, 3, 5), dia(20)},
        {"segundo periodo fecha no mes seguinte", 3, QDate(2024, 3, 20), dia(5, 4)},
        {"virada do ano", 3, QDate(2024, 12, 20), dia(5, 1, 2025)},
        {"fechamento antes do fim do periodo", 4, QDate(2024, 3, 3), dia(15)},
        {"dia fora dos periodos", 4, QDate(2024, 3, 20), Data::zero()},
        {"fevereiro bissexto e mes de 30 dias", 5, QDate(2024, 2, 20), dia(31)},
        {"dia 31 em abril", 5, QDate(2024, 3, 20), dia(30, 4)},
        {"semana: quarta fecha na segunda seguinte", 6, QDate(2009, 7, 8), dia(13, 7, 2009)},
        {"semana: dia que nenhuma data tem", 7, QDate(2009, 7, 8), Data::zero()},
        {"prazo fixo", 8, QDate(2024, 3, 5), Data::zero()},
        {"o ultimo periodo que contem hoje", 9, QDate(2024, 3, 7), dia(12, 4)},
    };
    bo.ObVO().Cd_PessoaUsuaria = 1;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executar(QStringLiteral("UPDATE Cliente SET Cd_Pag = %1 WHERE Cd_Cliente = 7").arg(c.prazo));
        agora(Data::civil(c.hoje, QTime(16, 0)));
        bo.ObVO().setCd_Cliente(7);
        EXPECT_EQ(bo.PegaDataProximoFaturamento(), c.esperado);
        // No Consultar is called in this loop, so this also checks that the term just written to
        // the table reached the record.
        EXPECT_EQ(bo.ObVO().Cd_Pag(), c.prazo);
    }
}

const QString semCliente = QStringLiteral(") É obrigatório informar o código do cliente");
const QString clienteInvalido = QStringLiteral(") Cliente inválido");
const QString semMarca = QStringLiteral(") É obrigatório informar a marca/modelo do veiculo");
const QString semCor = QStringLiteral(") É obrigatório informar a cor do veiculo");
const QString semPlaca = QStringLiteral(") É obrigatório informar a placa do veiculo");

TEST_F(VendaACreditoTest, ValidarVeiculo)
{
    using namespace teste;
    // A customer is demanded, and must exist, only when the vehicle is released (situation 2);
    // blocked (3) and undefined (1) vehicles pass without one. A query or a deletion needs just
    // the keys, so make and colour are not asked for. Text made only of spaces counts as missing.
    // Items are expected in the order user company, plate, make, colour.
    const struct {
        const char* caso;
        Tp_EdicaoEnum tipo;
        std::function<void(VOVeiculo&)> mudar;
        QStringList itens;
    } casos[] = {
        {"completo", Inclusao, [](VOVeiculo&) {}, {}},
        {"liberado sem cliente", Alteracao, [](VOVeiculo& v) { v.setCd_Cliente(0); }, {semCliente}},
        {"liberado de cliente desconhecido", Inclusao, [](VOVeiculo& v) { v.setCd_Cliente(99); }, {clienteInvalido}},
        {"bloqueado sem cliente", Inclusao,
         [](VOVeiculo& v) {
             v.setCd_Cliente(0);
             v.No_SituacaoCredito = 3;
         },
         {}},
        {"a definir de cliente desconhecido", Omitido,
         [](VOVeiculo& v) {
             v.setCd_Cliente(99);
             v.No_SituacaoCredito = 1;
         },
         {}},
        {"sem marca nem cor", Inclusao,
         [](VOVeiculo& v) {
             v.Nm_Marca = QStringLiteral("  ");
             v.Nm_Cor.clear();
         },
         {semMarca, semCor}},
        {"consulta so com as chaves", Consulta,
         [](VOVeiculo& v) {
             v.Default();
             v.Cd_PessoaUsuaria = 1;
             v.Cd_Veiculo = QStringLiteral("ABC1234");
             v.No_SituacaoCredito = 2;
         },
         {}},
        {"placa em branco", Exclusao,
         [](VOVeiculo& v) {
             v.Default();
             v.Cd_PessoaUsuaria = 1;
             v.Cd_Veiculo = QStringLiteral("   ");
         },
         {semPlaca}},
        {"vazio", Inclusao, [](VOVeiculo& v) { v.Default(); },
         {QStringLiteral(") É obrigatório informar o código da pessoa usuária"), semPlaca, semMarca, semCor}},
    };
    for (const auto& c : casos) {
        // The record is refilled on each pass and changed through a reference to the object's own
        // record, so a field cleared by one case does not leak into the next.
        VOVeiculo& vo = preencher(veiculo.ObVO());
        c.mudar(vo);
        SCOPED_TRACE(c.caso);
        esperarValidacao(veiculo, "BOVeiculo", c.tipo, c.itens);
    }
}

// Saved through the business object: an insert first, an update after.
TEST_F(VendaACreditoTest, SalvarVeiculo)
{
    VOVeiculo& vo = preencher(veiculo.ObVO());
    veiculo.Salvar();
    vo.Nm_Cor = QStringLiteral("Azul");
    veiculo.Salvar();
    EXPECT_EQ(ler(QStringLiteral("SELECT Nm_Cor AS v FROM Veiculo WHERE Cd_Veiculo = 'ABC1234'")).paraString(),
              QStringLiteral("Azul"));
    // The count tells an update from a second insert, which the colour alone would not show.
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM Veiculo")).paraLong(), 1);
    veiculo.Excluir();
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM Veiculo")).paraLong(), 0);
}

// With the accumulation: the customer's next closing date (20/03 on 05/03)
// and the vehicle's credit coupons still open that close on it; the average
// consumption of items of 1 to 50 km per litre, 12.5 going to 12.
TEST_F(VendaACreditoTest, VeiculoComCreditoDoPeriodo)
{
    veiculoGravado("ABC1234", 2, 0, "500");
    // Coupons 1 to 3 give 100 + 50.25 + 25 = 175.25, leaving 324.75 of the limit of 500. Those
    // that set no closing date rely on the fixture's default, which has to be 20/03 for the sum to
    // hold. The rest fail on one point each: closed, sale type 22, closing on 05/04, company 2,
    // another plate.
    for (const Cupom& c : {Cupom{.numero = 1, .placa = "ABC1234", .tpVenda = 11, .total = "100"},
                           Cupom{.numero = 2, .placa = "ABC1234", .tpVenda = 12, .total = "50.25"},
                           Cupom{.numero = 3, .placa = "ABC1234", .tpVenda = 13, .total = "25"},
                           Cupom{.numero = 4, .placa = "ABC1234", .fechada = "S", .total = "1000"},
                           Cupom{.numero = 5, .placa = "ABC1234", .tpVenda = 22, .total = "1000"},
                           Cupom{.numero = 6, .placa = "ABC1234", .fechamento = dia(5, 4), .total = "1000"},
                           Cupom{.numero = 7, .placa = "ABC1234", .total = "1000", .empresa = 2},
                           Cupom{.numero = 8, .placa = "XYZ9876", .total = "1000"}})
        cupom(c);
    // Only 12 and 13 enter the average: 0.5 and 51 are outside the range, and 40 belongs to the
    // coupon of the other plate.
    kmPorLitro(1, 1, "12");
    kmPorLitro(2, 1, "13");
    kmPorLitro(3, 1, "0.5");
    kmPorLitro(3, 2, "51");
    kmPorLitro(8, 1, "40");

    VOVeiculo& vo = veiculo.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_Veiculo = QStringLiteral("ABC1234");
    veiculo.Consultar(false);
    EXPECT_EQ(vo.Nm_Marca, QStringLiteral("Volvo FH"));
    EXPECT_TRUE(Data::ehZero(vo.Dt_Faturamento));
    EXPECT_EQ(vo.Vl_AcumuloPeriodoAtual, Currency());
    EXPECT_EQ(vo.Qt_ConsumoMedio, 12);

    // The average is there with or without the accumulation, but the closing date and the open
    // amount are filled in only by this form of the call.
    veiculo.Consultar(true);
    EXPECT_EQ(vo.Dt_Faturamento, dia(20));
    EXPECT_EQ(vo.Vl_AcumuloPeriodoAtual, dinheiro("175.25"));
    EXPECT_TRUE(vo.Ic_VeiculoTemLimite());
    EXPECT_EQ(vo.Vl_LimiteDisponivel(), dinheiro("324.75"));

    // 12, 13 and 14: 13 exactly; 12, 13, 14, 15: 13.5 goes to 14.
    kmPorLitro(1, 2, "14");
    // Together with the earlier 12.5 going to 12, this shows that halves go to the even number: 54
    // / 4 = 13.5 gives 14, where plain rounding up would also have turned 12.5 into 13.
    veiculo.Consultar(false);
    EXPECT_EQ(vo.Qt_ConsumoMedio, 13);
    kmPorLitro(1, 3, "15");
    veiculo.Consultar(false);
    EXPECT_EQ(vo.Qt_ConsumoMedio, 14);
}

// A plate holding what reads as a marker of the statement it is put in
// reads the open credit of its own coupons only, never those of the plate
// the marker's substitution would spell, and no statement breaks.
TEST_F(VendaACreditoTest, PlacaComPorcentoSomaSoOsSeusCupons)
{
    // Each total occupies its own decimal place, so a wrong sum shows which plates were mixed:
    // 50001 would mean that "%1" also took the coupon of plate "1".
    const struct {
        const char* placa;
        const char* total;
    } placas[] = {{"%1", "1"}, {"%3", "20"}, {"%4", "300"}, {"50%1 OFF", "4000"}, {"1", "50000"}, {"ABC1234", "600000"}};
    int32_t numero = 0;
    // All the rows must exist before the first query; otherwise a plate read by mistake might have
    // no coupon yet and the error would go unnoticed.
    for (const auto& p : placas) {
        veiculoGravado(p.placa);
        cupom({.numero = ++numero, .placa = p.placa, .tpVenda = 11, .total = p.total});
    }
    VOVeiculo& vo = veiculo.ObVO();
    for (const auto& p : placas) {
        SCOPED_TRACE(p.placa);
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_Veiculo = QLatin1String(p.placa);
        // A broken statement is recorded as a failure of its plate, and the loop goes on to the
        // remaining ones.
        try {
            veiculo.Consultar(true);
        } catch (const Erro& e) {
            ADD_FAILURE() << e.descricao().toStdString();
        }
        EXPECT_EQ(vo.Nm_Marca, QStringLiteral("Volvo FH"));
        EXPECT_EQ(vo.Vl_AcumuloPeriodoAtual, dinheiro(p.total)) << vo.Vl_AcumuloPeriodoAtual.paraTextoSql().toStdString();
    }
}

// A customer without payment terms, or with no row, leaves the billing date
// as it was and still gives the vehicle.
TEST_F(VendaACreditoTest, VeiculoDeClienteSemPrazo)
{
    veiculoGravado("ABC1234");
    // With no term the billing date remains zero, and the coupon is given that same zero closing
    // date, so it still matches and its 80 is summed.
    cupom({.numero = 1, .placa = "ABC1234", .fechamento = Data::zero(), .total = "80"});
    executar(QStringLiteral("UPDATE Cliente SET Cd_Pag = 0 WHERE Cd_Cliente = 7"));
    VOVeiculo& vo = veiculo.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_Veiculo = QStringLiteral("ABC1234");
    veiculo.Consultar(true);
    EXPECT_TRUE(Data::ehZero(vo.Dt_Faturamento));
    EXPECT_EQ(vo.Vl_AcumuloPeriodoAtual, dinheiro("80"));

    // No row exists for customer 99. The vehicle must still be read, keeping the code as stored.
    executar(QStringLiteral("UPDATE Veiculo SET Cd_Cliente = 99"));
    veiculo.Consultar(true);
    EXPECT_EQ(vo.Cd_Cliente(), 99);
    EXPECT_EQ(vo.Nm_Marca, QStringLiteral("Volvo FH"));
}

TEST_F(VendaACreditoTest, VeiculoCadastrado)
{
    veiculoGravado("ABC1234");
    VOVeiculo& vo = veiculo.ObVO();
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_Veiculo = QStringLiteral("NOV0001");
    vo.Nm_Marca = QStringLiteral("Fiat Uno");
    // When the plate is not found, what the caller had already typed must survive, so a new
    // vehicle can go on being filled in. When it is found, the stored row replaces the typed
    // values, as the make below shows.
    EXPECT_FALSE(veiculo.VeiculoCadastrado());
    EXPECT_EQ(vo.Cd_Veiculo, QStringLiteral("NOV0001"));
    EXPECT_EQ(vo.Nm_Marca, QStringLiteral("Fiat Uno"));

    vo.Cd_Veiculo = QStringLiteral("ABC1234");
    EXPECT_TRUE(veiculo.VeiculoCadastrado());
    EXPECT_EQ(vo.Nm_Marca, QStringLiteral("Volvo FH"));
    EXPECT_EQ(vo.Cd_Cliente(), 7);
}

// Coupon 10 of printer 1 on 05/03 is the one under sale.
TEST_F(VendaACreditoTest, VendaPorCupomACreditoDoVeiculo)
{
    const QString bloqueado = QStringLiteral("Venda bloqueada para veiculo");
    const QString jaAbasteceu =
        QStringLiteral("e permitido que o veiculo abasteca somente 1 vez ao dia, ele ja abasteceu em 05/03/2024");
    // The coupon under sale is recognised by printer and number together: number 10 on printer 2
    // counts as an earlier fuelling, while number 10 on printer 1 does not. Coupons of another day
    // or another company do not count either. Situations 1 and 3 both block, and when two reasons
    // apply they are joined by a comma, the block first.
    const struct {
        const char* caso;
        int situacao;
        int umaVezAoDia;
        std::vector<Cupom> cupons;
        QString motivos;  // empty: released
    } casos[] = {
        {"liberado", 2, 0, {Cupom{.numero = 9}}, {}},
        {"so o cupom em venda no dia", 2, 1, {Cupom{.numero = 10}, Cupom{.numero = 9, .emissao = dia(4)}}, {}},
        {"outro cupom da mesma impressora", 2, 1, {Cupom{.numero = 10}, Cupom{.numero = 9}}, jaAbasteceu},
        {"mesmo numero de outra impressora", 2, 1, {Cupom{.numero = 10, .impressora = 2}}, jaAbasteceu},
        {"cupom de outra empresa", 2, 1, {Cupom{.numero = 11, .empresa = 2}}, {}},
        {"bloqueado", 3, 0, {Cupom{.numero = 9}}, bloqueado},
        {"a definir e ja abasteceu", 1, 1, {Cupom{.numero = 9}}, bloqueado + QStringLiteral(", ") + jaAbasteceu},
    };
    VOVeiculo& vo = veiculo.ObVO();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case describes the whole day, so coupons and vehicle of the previous one are
        // removed; a leftover coupon would refuse a vehicle limited to one fuelling.
        executar(QStringLiteral("DELETE FROM CupomFiscal"));
        executar(QStringLiteral("DELETE FROM Veiculo"));
        veiculoGravado("ABC1234", c.situacao, c.umaVezAoDia);
        // Taken by value because the case list is constant and the plate still has to be set.
        for (Cupom cupomDoDia : c.cupons) {
            cupomDoDia.placa = "ABC1234";
            cupom(cupomDoDia);
        }
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_Veiculo = QStringLiteral("ABC1234");
        veiculo.Consultar(false);
        // A named variable is needed, since the method takes the date by reference and may write
        // to it.
        QDateTime emissao = dia(5);
        if (c.motivos.isEmpty()) {
            EXPECT_TRUE(veiculo.VendaPorCfACreditoLiberada(1, 10, emissao));
            continue;
        }
        const Erro e = erroDe([&] { veiculo.VendaPorCfACreditoLiberada(1, 10, emissao); });
        EXPECT_EQ(e.numero(), ErroNumero::VendaNaoLiberadaAoVeiculo);
        EXPECT_EQ(e.descricao(), QStringLiteral("Venda nao liberado ao veiculo:") + c.motivos + QLatin1Char('.'));
        // The whole source text is compared, so the method's name must appear twice, with two
        // spaces after the comma.
        EXPECT_EQ(e.fonte(),
                  QStringLiteral(" -> BOVeiculo.VendaPorCfACreditoLiberada,  -> BOVeiculo.VendaPorCfACreditoLiberada"));
    }
}

// The empty date stands for today, in the caller's variable and the message.
TEST_F(VendaACreditoTest, DataVaziaEHoje)
{
    // The clock is moved to 6 March so that "today" cannot be confused with the 5th used by the
    // other tests.
    agora(Data::civil(QDate(2024, 3, 6), QTime(9, 15)));
    veiculoGravado("ABC1234", 2, 1);
    cupom({.numero = 3, .emissao = dia(6), .placa = "ABC1234"});
    veiculo.ObVO().Cd_PessoaUsuaria = 1;
    veiculo.ObVO().Cd_Veiculo = QStringLiteral("ABC1234");
    veiculo.Consultar(false);
    QDateTime emissao = Data::zero();
    const Erro e = erroDe([&] { veiculo.VendaPorCfACreditoLiberada(1, 10, emissao); });
    EXPECT_TRUE(e.descricao().endsWith(QStringLiteral("ele ja abasteceu em 06/03/2024.")))
        << e.descricao().toStdString();
    // The caller's variable receives the day itself, without the 09:15 of the clock.
    EXPECT_EQ(emissao, dia(6));

    QDateTime pesquisa = Data::zero();
    // This search receives only a date, with no coupon to leave out, and the zero date again
    // stands for the 6th, so coupon 3 is its single row.
    db::Recordset rs = veiculo.Rs_AbastecimentosVeiculoNoDia(pesquisa);
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.valor(QStringLiteral("No_CupomFiscal")).paraLong(), 3);
}

}  // namespace

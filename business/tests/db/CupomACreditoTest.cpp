/*
 * Checks what a credit sale to a registered customer does: whether it is released, at what price,
 * with which closing and due dates, and which receipt, invoice or card record goes with it.
 * CupomACreditoTest stores customer 300 with its terms and points the held coupon at it; tests
 * then change rows by SQL and call the coupon. AjusteTest builds on that with a stored coupon
 * 4700, whose sale condition is changed in the object and passed to Ajustar. Refusals are caught
 * by erroDe and compared by number, text or source chain.
 */
#include "CupomDeTeste.h"

#include "BOCliente.h"
#include "BOVeiculo.h"
#include "BOVendaCartaoPorCupomFiscal.h"
#include "ErroLancado.h"
#include "TiposDeRecebimento.h"
#include "VOCliente.h"
#include "VOItemCupomFiscal.h"
#include "VOVendaCartaoPorCupomFiscal.h"
#include "TransacaoAberta.h"

#include <chrono>
#include <future>
#include <thread>

namespace {

using teste::erroDe;

constexpr int32_t cliente = 300;

// Customer 300 of company 1 released for credit by signed coupon with
// payment terms 4 (monthly, one period closing on day 5, paid on day 10),
// and the coupon under sale made a credit sale by card to it.
class CupomACreditoTest : public CupomDeTeste {
protected:
    void SetUp() override
    {
        // A skip raised in the base SetUp returns from that function alone, so IsSkipped has to be
        // asked again here before any SQL is run.
        CupomDeTeste::SetUp();
        if (IsSkipped())
            return;
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (%1, 'TRANSPORTES ALFA')").arg(cliente));
        executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, Fl_CupomAssinado, Cd_Pag, "
                                "No_SituacaoCredito, Vl_Limite, Tx_DesNf, Tx_AcrNF, Cd_GrupoCliente) "
                                "VALUES (1, %1, 1, 4, 2, 0, 0, 0, NULL)")
                     .arg(cliente));
        // Days 1 to 31 all fall in the one period. The coupon is issued on 5 March, the closing
        // day itself, and the date tests below expect it to close on 5 April and fall due on 10
        // April, so a sale on the closing day goes to the next month's closing.
        executar(QStringLiteral("INSERT INTO ConPag (Cd_PessoaUsuaria, Cd_ConPag, No_TipoFaturamento, Qt_De1, Qt_A1, "
                                "Qt_Fechamento1, Qt_Pagamento1, Qt_DiasPrazo) VALUES (1, 4, 2, 1, 31, 5, 10, 0)"));
        // The coupon is changed in memory only; a test that needs its row calls Salvar itself.
        cupom.ObVO().setCd_Cliente(cliente);
        cupom.ObVO().Tp_Venda = Tp_VendaACreditoCartao;
    }

    // `atribuicoes` is pasted in as the SET list, so one call can change several columns. It
    // changes the row and not the customer object the coupon holds.
    void doCliente(const QString& atribuicoes)
    {
        executar(QStringLiteral("UPDATE Cliente SET %1 WHERE Cd_Cliente = %2").arg(atribuicoes).arg(cliente));
    }
};

TEST_F(CupomACreditoTest, LimiteDoClienteInsuficienteRecusaAVenda)
{
    // The limit of 300 is below the total of 350, so the sale is refused and the amount available
    // is still handed back.
    doCliente(QStringLiteral("Vl_Limite = 300"));
    cupom.ObVO().Vl_TotalLiquido = Currency::deInteiro(350);
    // Starts at -1, a value no case here expects, so that the 300 checked below must have been
    // written by the call that failed.
    Currency disponivel = Currency::deInteiro(-1);

    const Erro e = erroDe([&] { cupom.VendaEstaLiberada(disponivel); });

    EXPECT_EQ(e.numero(), ErroNumero::hr(0x80040269));
    EXPECT_EQ(e.descricao(),
              QStringLiteral("Venda nao liberado ao cliente:Limite do cliente insuficiente. Disponivel:300,00."));
    // Each method adds its name to the source as the error passes outward, so the limit check
    // comes before the method that called it.
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOCupomFiscal.LimiteDisponivelSuficiente -> "
                                                  "BOCupomFiscal.VendaEstaLiberada")))
        << e.fonte().toStdString();
    EXPECT_EQ(disponivel, Currency::deInteiro(300));

    // A total equal to the limit is still released: 300 against 300 passes, where 350 did not.
    cupom.ObVO().Vl_TotalLiquido = Currency::deInteiro(300);
    EXPECT_TRUE(cupom.VendaEstaLiberada(disponivel));
    EXPECT_EQ(disponivel, Currency::deInteiro(300));
}

TEST_F(CupomACreditoTest, ClienteBloqueadoRecusadoAntesDoLimite)
{
    // Both faults are present, the block (3) and a limit of 10 against a total of 350, so the
    // message tells which check comes first.
    doCliente(QStringLiteral("No_SituacaoCredito = 3, Vl_Limite = 10"));
    cupom.ObVO().Vl_TotalLiquido = Currency::deInteiro(350);
    Currency disponivel = Currency::deInteiro(7);
    const Erro e = erroDe([&] { cupom.VendaEstaLiberada(disponivel); });
    EXPECT_EQ(e.numero(), ErroNumero::hr(0x80040269));
    EXPECT_TRUE(e.descricao().contains(QStringLiteral("Credito do cliente encontra-se bloqueado")));
    // The 7 given by the caller is untouched, which shows the refusal came before the available
    // limit was worked out.
    EXPECT_EQ(disponivel, Currency::deInteiro(7));
}

TEST_F(CupomACreditoTest, VendaAcertadaNaoLeNadaENaoMexeNoLimite)
{
    // The same block refuses a credit sale in the test above; here the settled condition alone
    // lets the sale through, and the caller's 7 stays as it was.
    doCliente(QStringLiteral("No_SituacaoCredito = 3"));
    cupom.ObVO().Tp_Venda = Tp_VendaAcertadaComEmissaoNF;
    Currency disponivel = Currency::deInteiro(7);
    EXPECT_TRUE(cupom.VendaEstaLiberada(disponivel));
    EXPECT_EQ(disponivel, Currency::deInteiro(7));
}

TEST_F(CupomACreditoTest, PorPlacaComVeiculoBloqueado)
{
    // Only the vehicle is blocked. The customer keeps the situation 2 given in SetUp, so the
    // refusal can come from the vehicle alone, and it has an error number of its own.
    executar(QStringLiteral("INSERT INTO Veiculo (Cd_PessoaUsuaria, Cd_Veiculo, Cd_Cliente, No_SituacaoCredito, "
                            "Fl_AbastecerSomento1VezDia, Vl_Limite) VALUES (1, 'ABC1234', %1, 3, 0, 0)")
                 .arg(cliente));
    cupom.ObVO().Tp_Venda = Tp_VendaACreditoPlaca;
    cupom.ObVO().Cd_Veiculo = QStringLiteral("ABC1234");
    Currency disponivel;
    const Erro e = erroDe([&] { cupom.VendaEstaLiberada(disponivel); });
    EXPECT_EQ(e.numero(), ErroNumero::hr(0x8004026A));
    EXPECT_EQ(e.descricao(), QStringLiteral("Venda nao liberado ao veiculo:Venda bloqueada para veiculo."));
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOCupomFiscal.VendaEstaLiberada")));
}

TEST_F(CupomACreditoTest, PorPlacaOMenorDosDoisLimites)
{
    // The customer's 500 would cover the sale of 350 but the vehicle's 300 does not. The smaller
    // limit decides and is the amount reported, though the message speaks of the customer.
    executar(QStringLiteral("INSERT INTO Veiculo (Cd_PessoaUsuaria, Cd_Veiculo, Cd_Cliente, No_SituacaoCredito, "
                            "Fl_AbastecerSomento1VezDia, Vl_Limite) VALUES (1, 'ABC1234', %1, 2, 0, 300)")
                 .arg(cliente));
    doCliente(QStringLiteral("Vl_Limite = 500"));
    cupom.ObVO().Tp_Venda = Tp_VendaACreditoPlaca;
    cupom.ObVO().Cd_Veiculo = QStringLiteral("ABC1234");
    cupom.ObVO().Vl_TotalLiquido = Currency::deInteiro(350);
    Currency disponivel;
    const Erro e = erroDe([&] { cupom.VendaEstaLiberada(disponivel); });
    EXPECT_EQ(e.descricao(),
              QStringLiteral("Venda nao liberado ao cliente:Limite de credito insuficiente. Disponivel:300,00."));
    EXPECT_EQ(disponivel, Currency::deInteiro(300));
}

TEST_F(CupomACreditoTest, PrecoPelasTaxasDoClienteOuPelaCondicaoEspecial)
{
    // The register price of 4.599 differs from the 5.00 the item is sold with, so the expected
    // prices show which of the two the calculation starts from.
    executar(QStringLiteral("UPDATE Produto SET Vl_Preco = 4.599 WHERE Cd_Produto = %1").arg(loja));
    executar(QStringLiteral("INSERT INTO CondEspecialPreco (Cd_PessoaUsuaria, Cd_Cliente, Cd_Produto, Tp_Condicao, "
                            "Vl_Alteracao) VALUES (1, %1, %2, 30, 4)")
                 .arg(cliente)
                 .arg(loja));
    // The two rates are netted first: 5 less 3 leaves a discount of 2%, and 0 less 2 is a
    // surcharge of 2%. With the discount the price comes from the product's 4.599, kept to four
    // decimals as 4.5070; with the surcharge the special condition's 4 is taken.
    const struct {
        const char* taxas;
        Currency preco;
    } casos[] = {
        {"Tx_DesNf = 5, Tx_AcrNF = 3", Currency::deUnidades(45070)},  // 4.599 x 98% = 4.50702
        {"Tx_DesNf = 0, Tx_AcrNF = 2", Currency::deInteiro(4)},       // a surcharge: the fixed price
    };
    cupom.ObVO().Tp_Venda = Tp_VendaACreditoRequisicao;
    cupom.Salvar();
    uint8_t noItem = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.taxas);
        doCliente(QLatin1String(caso.taxas));
        // The coupon already holds a customer object, so it is read again here to bring in the
        // rates just stored; otherwise the second case could be priced with the rates of the
        // first.
        cupom.ObBOCliente().Consultar(true, false);
        // Both cases sell on the same coupon, so the item number has to move on: 1 for the first
        // case, 2 for the second.
        ASSERT_TRUE(vender(loja, 1, ++noItem));
        const VOItemCupomFiscal& item = cupom.ObBOItemCupomFiscal().ObVO();
        EXPECT_EQ(item.Vl_UnitVenda, caso.preco);
        // The automatic change is the final price less the 5.00 given at the till, and so negative
        // when the price falls: 4.5070 - 5 = -0.4930, and 4 - 5 = -1.
        EXPECT_EQ(item.Vl_AltAut, caso.preco - Currency::deInteiro(5));
        EXPECT_EQ(ler(QStringLiteral("SELECT Vl_UnitVenda AS v FROM ItemCupomFiscal WHERE No_CupomFiscal = %1 "
                                     "AND No_Item = %2")
                          .arg(numero)
                          .arg(noItem))
                      .paraCurrency(),
                  caso.preco);
    }
}

// With both rates at zero and no special condition stored, the 5.00 from the till stands and the
// automatic change is zero.
TEST_F(CupomACreditoTest, SemCondicaoOPrecoDoCaixaFica)
{
    cupom.ObVO().Tp_Venda = Tp_VendaACreditoRequisicao;
    cupom.Salvar();
    ASSERT_TRUE(vender(loja, 1, 1));
    EXPECT_EQ(cupom.ObBOItemCupomFiscal().ObVO().Vl_UnitVenda, Currency::deInteiro(5));
    EXPECT_EQ(cupom.ObBOItemCupomFiscal().ObVO().Vl_AltAut, Currency());
}

TEST_F(CupomACreditoTest, FaturamentoEVencimentoPelaCondicaoDoCliente)
{
    cupom.ObBOCliente();  // the held customer follows the coupon
    cupom.VerificarFaturamentoEVencimento();
    EXPECT_EQ(cupom.ObVO().Dt_Fechamento, produtos::dia(5, 4));
    EXPECT_EQ(cupom.ObVO().Dt_Vencimento, produtos::dia(10, 4));

    // The customer is not read again by the test, yet the second call sees the new value, so the
    // terms come from the stored row at each call. A payment code of 0 is a validation error.
    doCliente(QStringLiteral("Cd_Pag = 0"));
    const Erro e = erroDe([&] { cupom.VerificarFaturamentoEVencimento(); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_EQ(e.descricao(),
              QStringLiteral("Erro:\r01) É obrigatório informar o código da condição de pagamento."));
}

// The dates a concluded sale takes by its condition: the customer's terms
// (closing on 5 April, due on the 10th) on credit by card or by plate, the
// issue day, 5 March, under any other, credit by requisition among them.
TEST_F(CupomACreditoTest, FechamentoEVencimentoPelaCondicaoDaVenda)
{
    const QDateTime emissao = produtos::dia(5);
    const struct {
        Tp_VendaEnum condicao;
        QDateTime fechamento;
        QDateTime vencimento;
    } casos[] = {
        {Tp_VendaACreditoCartao, produtos::dia(5, 4), produtos::dia(10, 4)},
        {Tp_VendaACreditoPlaca, produtos::dia(5, 4), produtos::dia(10, 4)},
        {Tp_VendaACreditoRequisicao, emissao, emissao},
        {Tp_VendaAcertadaSemEmissaoNF, emissao, emissao},
        {Tp_VendaAcertadaComEmissaoNF, emissao, emissao},
    };
    cupom.ObBOCliente();  // the held customer follows the coupon
    for (const auto& caso : casos) {
        SCOPED_TRACE(static_cast<int>(caso.condicao));
        VOCupomFiscal& vo = cupom.ObVO();
        vo.Tp_Venda = caso.condicao;
        // Both dates are cleared for each case, so that dates left by the case before cannot pass
        // for the result of this one.
        vo.Dt_Fechamento = vo.Dt_Vencimento = Data::zero();
        cupom.DefinirFechamentoEVencimento();
        // Compared as ISO text, which shows readable dates when a case fails.
        EXPECT_EQ(vo.Dt_Fechamento.toString(Qt::ISODate), caso.fechamento.toString(Qt::ISODate));
        EXPECT_EQ(vo.Dt_Vencimento.toString(Qt::ISODate), caso.vencimento.toString(Qt::ISODate));
    }
}

}  // namespace

namespace {

// Coupon 4700 stored with the given condition and a net total of 120.00 in
// cash shift 3, then read into the coupon object.
class AjusteTest : public CupomACreditoTest {
protected:
    // Receipt type 5 is stored for the receipts in these tests: the one Ajustar makes is expected
    // to carry it, and receber uses it too. Nothing is stored when the base fixture was skipped.
    void SetUp() override
    {
        CupomACreditoTest::SetUp();
        if (!IsSkipped())
            recebimentos::gravarTipo(sistema, 5, QStringLiteral("DINHEIRO"));
    }

    // Stores the row by plain SQL, so that any condition can be the starting point. preencherCupom
    // then sets the same company, printer, number and issue day in the object, and Consultar reads
    // the row into it.
    void gravado(Tp_VendaEnum condicao)
    {
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                                "Dt_Movimento, Hr_Emissao, Tp_Venda, Cd_Cliente, Vl_TotalLiquido, Cd_Caixa) "
                                "VALUES (1, 1, 4700, %1, %1, '10:00:00', %2, %3, 120, 3)")
                     .arg(DialetoSql::date(produtos::dia(5)))
                     .arg(static_cast<int>(condicao))
                     .arg(cliente));
        preencherCupom(cupom.ObVO(), 4700);
        cupom.Consultar();
    }
    // Read from the row and not from the object, because Ajustar may leave the two different.
    Tp_VendaEnum condicaoGravada() { return static_cast<Tp_VendaEnum>(doCupom("Tp_Venda", 4700).paraLong()); }
    // Counts the links in the whole table, so a receipt linked to some other coupon would show up
    // as well.
    int recebimentos() { return contar(QStringLiteral("SELECT COUNT(*) AS v FROM RecebimentoCupom")); }

    // One station turning coupon 4700 into a settled sale in a transaction
    // of its own: it waits for `vez`, adjusts, says so through `ajustado`
    // and holds its transaction open for `espera` before committing.
    void ajustarNaEstacao(std::shared_future<void> vez, std::promise<void>& ajustado,
                          std::chrono::milliseconds espera, QString& falha)
    {
        // Each station has its own system object and connection, as two separate programs would;
        // the fixture's own system is not used by the threads.
        BOSistema estacao;
        apontar(estacao);
        estacao.ObBOEmpresaUsuaria().setObBOSistema(&estacao);
        estacao.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        estacao.ObBOEmpresaUsuaria().ObVO().Dt_InicialContEstoque = produtos::dia(1);
        estacao.AbrirConexao(QStringLiteral("Tela"));
        BOCupomFiscal bo;
        bo.setObBOSistema(&estacao);
        preencherCupom(bo.ObVO(), 4700);
        // The connection is opened and the coupon's key filled before the wait, so that once its
        // turn comes the station goes straight to reading the coupon.
        vez.wait();
        bool avisado = false;
        try {
            bo.Consultar();
            bo.ObVO().Tp_Venda = Tp_VendaAcertadaSemEmissaoNF;
            TransacaoAberta transacao(estacao.ObVO(), QStringLiteral("Tela"));
            bo.Ajustar();
            // Signalled before the commit on purpose: the other station must start while this
            // transaction is still open, or the two would simply run one after the other.
            ajustado.set_value();
            avisado = true;
            std::this_thread::sleep_for(espera);
            transacao.gravar();
        } catch (const Erro& e) {
            // The error is kept as text for the test to check after the threads have been joined.
            falha = e.descricao();
        }
        // After an error before the signal, the other station would wait for ever and the join
        // would never return. The flag is needed because setting a promise twice throws.
        if (!avisado)
            ajustado.set_value();
        estacao.FecharConexao(QStringLiteral("Tela"));
    }
};

TEST_F(AjusteTest, CreditoAcertadoGanhaRecebimentoEmDinheiro)
{
    // Going from credit by card to settled makes one receipt for the coupon's net total of 120, in
    // its cash shift 3, and one link to the coupon.
    gravado(Tp_VendaACreditoCartao);
    cupom.ObVO().Tp_Venda = Tp_VendaAcertadaComEmissaoNF;
    cupom.Ajustar();

    EXPECT_EQ(condicaoGravada(), Tp_VendaAcertadaComEmissaoNF);
    EXPECT_EQ(recebimentos(), 1);
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM Recebimento"), &con(), db::adOpenStatic, db::adLockReadOnly);
    EXPECT_EQ(rs.valor(QStringLiteral("Vl_Recebimento")).paraCurrency(), Currency::deInteiro(120));
    EXPECT_EQ(rs.valor(QStringLiteral("Cd_TipoRecebimento")).paraLong(), 5);
    // The same document type that receber writes for a receipt linked to a coupon.
    EXPECT_EQ(rs.valor(QStringLiteral("Tp_DocDebito")).paraLong(), 20);
    EXPECT_EQ(rs.valor(QStringLiteral("Cd_Caixa")).paraLong(), 3);
}

TEST_F(AjusteTest, AcertadoDeVoltaACreditoPerdeSeusRecebimentos)
{
    // The opposite way: the receipt of 120 linked to the settled coupon must go together with its
    // link, leaving both tables empty.
    gravado(Tp_VendaAcertadaSemEmissaoNF);
    receber(1, "120", 4700);
    cupom.ObVO().Tp_Venda = Tp_VendaACreditoCartao;
    cupom.Ajustar();
    EXPECT_EQ(condicaoGravada(), Tp_VendaACreditoCartao);
    EXPECT_EQ(recebimentos(), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM Recebimento")), 0);
}

TEST_F(AjusteTest, MudancasQueNaoSeGravam)
{
    // Neither a change from one credit condition to another nor one from requisition to settled is
    // stored. The row keeps its condition and no receipt is made, while the object keeps the new
    // condition it was given.
    const struct {
        Tp_VendaEnum gravada, nova;
    } casos[] = {{Tp_VendaACreditoCartao, Tp_VendaACreditoPlaca}, {Tp_VendaACreditoRequisicao, Tp_VendaAcertadaSemEmissaoNF}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(static_cast<int>(caso.gravada));
        // gravado inserts the same coupon number in each round, so the row of the round before is
        // removed first; in the first round there is nothing to remove.
        executar(QStringLiteral("DELETE FROM CupomFiscal WHERE No_CupomFiscal = 4700"));
        gravado(caso.gravada);
        cupom.ObVO().Tp_Venda = caso.nova;
        cupom.Ajustar();
        EXPECT_EQ(condicaoGravada(), caso.gravada);
        EXPECT_EQ(cupom.ObVO().Tp_Venda, caso.nova);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM Recebimento")), 0);
    }
}

TEST_F(AjusteTest, CupomQueNaoExiste)
{
    // Only the key in the object changes and no row has number 4799, so Ajustar must fail as not
    // found and leave no receipt behind.
    preencherCupom(cupom.ObVO(), 4799);
    const Erro e = erroDe([&] { cupom.Ajustar(); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOCupomFiscal.Ajustar"))) << e.fonte().toStdString();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM Recebimento")), 0);
}

// Two stations settle the same card sale at once: the second reads the
// coupon only after the first has committed, finds it settled and receives
// nothing a second time.
TEST_F(AjusteTest, DuasEstacoesAoMesmoTempoUmSoRecebimento)
{
    gravado(Tp_VendaACreditoCartao);
    // The promises and the texts are used by reference in both threads, so they are declared
    // before the threads and outlive them through the joins below.
    std::promise<void> largada, primeiroAjustado, segundoAjustado;
    QString falhaA, falhaB;
    std::thread a([&] {
        ajustarNaEstacao(largada.get_future().share(), primeiroAjustado, std::chrono::milliseconds(600), falhaA);
    });
    std::thread b([&] {
        // Station B waits for A's signal and not for the common start, which fixes the order: A
        // has adjusted but holds its transaction open for another 600 ms when B begins to read.
        ajustarNaEstacao(primeiroAjustado.get_future().share(), segundoAjustado, std::chrono::milliseconds(0), falhaB);
    });
    largada.set_value();
    // The texts may be read only after both joins, since the threads write them.
    a.join();
    b.join();

    EXPECT_EQ(falhaA, QString());
    EXPECT_EQ(falhaB, QString());
    EXPECT_EQ(condicaoGravada(), Tp_VendaAcertadaSemEmissaoNF);
    // B also asked for the settled condition, but found the coupon already settled by A, so the
    // 120 is received once.
    EXPECT_EQ(recebimentos(), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM Recebimento")), 1);
}

TEST_F(CupomACreditoTest, NotaNaVendaComUmItemPorItemECanceladaComOCupom)
{
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Cd_TipoNfFaturamento = 3"));
    // Set on every product nature, so that whichever one the product has, its invoice items take
    // the code 5929 counted below.
    executar(QStringLiteral("UPDATE NaturezaProduto SET Cd_CFOPNotaCupomEstadual = '5929', "
                            "Cd_CompCFOPNotaCupomEstadual = '01'"));
    // A reference to the coupon's own value object, so what Salvar and Alterar write into it, such
    // as the invoice number, is seen here.
    VOCupomFiscal& vo = cupom.ObVO();
    vo.Tp_Venda = Tp_VendaACreditoRequisicao;
    vo.Tp_ImpNf = Tp_ImpNfEnumNaVenda;
    cupom.Salvar();
    // Saving the open coupon makes no invoice yet, even with the customer set to receive one at
    // the sale; the number is filled when Alterar concludes it.
    EXPECT_EQ(vo.No_NF, 0);
    ASSERT_TRUE(vender(loja, 2, 1));
    ASSERT_TRUE(vender(loja, 1, 2));

    vo.Dt_Fechamento = produtos::dia(5, 4);
    vo.Dt_Vencimento = produtos::dia(10, 4);
    cupom.Alterar(true);

    EXPECT_TRUE(vo.Ic_CupomConcluido);
    ASSERT_NE(vo.No_NF, 0);
    EXPECT_EQ(doCupom("No_NF").paraLong(), vo.No_NF);
    db::Recordset nota;
    nota.Open(QStringLiteral("SELECT * FROM NotaSaida WHERE No_Nota = %1").arg(vo.No_NF), &con(), db::adOpenStatic,
              db::adLockReadOnly);
    ASSERT_FALSE(nota.Eof());
    EXPECT_EQ(nota.valor(QStringLiteral("Nm_IdCliente")).paraString(), QStringLiteral("TRIBUTADO PELO CF:4600 CX:1"));
    EXPECT_EQ(nota.valor(QStringLiteral("Cd_Operacao")).paraLong(), 91);
    EXPECT_EQ(nota.valor(QStringLiteral("Cd_Pessoa")).paraLong(), cliente);
    // Three units in two items at 5.00 each: 2 x 5 + 1 x 5 = 15.
    EXPECT_EQ(nota.valor(QStringLiteral("Vl_TotalLiquido")).paraCurrency(), Currency::deInteiro(15));
    // The same product sold twice is not merged: two coupon items give two invoice items.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM ItemNotaSaida WHERE Cd_CfopItem = '5929'")), 2);

    // Deleting the coupon keeps the invoice row, marked as cancelled, but removes its items.
    EXPECT_TRUE(cupom.Excluir());
    EXPECT_NE(ler(QStringLiteral("SELECT Ic_Cancelada AS v FROM NotaSaida")).paraLong(), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM ItemNotaSaida")), 0);
}

}  // namespace

namespace {

TEST_F(CupomACreditoTest, VendaComCartaoConvenioGuardaOCartaoACadaItemEAoConcluir)
{
    // Runs its query at each call, so the same lambda shows the stored card type before and after
    // each change.
    const auto tipoGravado = [&] {
        return ler(QStringLiteral("SELECT Cd_TipoCartao AS v FROM VendaCartaoPorCupomFiscal WHERE No_CupomFiscal = %1")
                       .arg(numero));
    };
    // Card number 77 exists under both types, so the type alone tells which card was stored.
    for (int tipo : {2, 3}) {
        executar(QStringLiteral("INSERT INTO TipoCartao (Cd_TipoCartao, Nm_TipoCartao) VALUES (%1, 'FROTA')").arg(tipo));
        executar(QStringLiteral("INSERT INTO Cartao (Cd_PessoaUsuaria, Cd_TipoCartao, Cd_Cartao, Cd_Cliente, "
                                "Nm_Pessoa) VALUES (1, %1, 77, 5, 'ANA')")
                     .arg(tipo));
    }
    cupom.Salvar();
    BOVendaCartaoPorCupomFiscal& cartao = cupom.ObBOVendaCartaoPorCupomFiscal();
    cartao.ObVO().Cd_Cartao = 77;
    cartao.ObVO().Cd_TipoCartao = 2;
    // Selling the item is enough to store the card chosen in the object; no call is made on the
    // card object itself.
    ASSERT_TRUE(vender(loja, 1, 1));
    EXPECT_EQ(tipoGravado().paraLong(), 2);

    // A card-sale record its own rules refuse is left as stored, without error.
    cartao.ObVO().Cd_TipoCartao = 0;
    VOCupomFiscal& vo = cupom.ObVO();
    vo.Ic_CupomConcluido = true;
    vo.Dt_Fechamento = produtos::dia(5, 4);
    vo.Dt_Vencimento = produtos::dia(10, 4);
    cupom.Alterar();
    EXPECT_NE(doCupom("Ic_CupomConcluido").paraLong(), 0);
    EXPECT_EQ(tipoGravado().paraLong(), 2);

    // With a valid type again, the next Alterar replaces the stored card, even though the coupon
    // is already concluded.
    cartao.ObVO().Cd_TipoCartao = 3;
    cupom.Alterar();
    EXPECT_EQ(tipoGravado().paraLong(), 3);
}

}  // namespace

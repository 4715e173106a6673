/*
 * Checks how an outgoing invoice is issued from fuel dispensings already sold on fiscal coupons,
 * and also how validation registers a vehicle and how a discount is spread over stored lines. The
 * issuing tests start from two seeded coupons, call the invoice object, then read back the header,
 * the lines, the number written on the coupons and the number counter, which must all agree. Three
 * tests involve a second process running the same test body: the branch under ehOPasso is the
 * child's part, and what follows it is the parent's. The child reports through its output or is
 * killed at a named stop point, and the parent judges the result from the database.
 */
#include "NotaSaidaDeTeste.h"

#include "ErroLancado.h"
#include "PassoEmOutroProcesso.h"
#include "PassoMorto.h"
#include "PontoDeParada.h"

#include <QByteArray>
#include <cstdio>

namespace {

using teste::erroDe;

// Coupons 4600 and 4601 of printer 1 on the 11th. Dispensings 1 and 2 sold
// DIESEL at 5.00 on each coupon, 3 at 5.50 on 4601; 4 sold OLEO on 4601 and
// was deleted.
class NotaSaidaDeAbastecimentoTest : public NotaSaidaDeTeste {
protected:
    // The base fixture goes first because the coupon items refer to the company and products it
    // inserts. Dispensings 1 and 2 share product and price across two coupons, so 10 + 20 must
    // merge into one line of 30, while 3 has the same product at another price and must stay
    // apart.
    void preparar() override
    {
        NotaSaidaDeTeste::preparar();
        cupom(4600);
        cupom(4601);
        item(4600, 1, 30, "10", "5", 1);
        item(4601, 1, 30, "20", "5", 2);
        item(4601, 2, 30, "4", "5.5", 3);
        item(4601, 3, 10, "1", "9", 4, 1);
    }

    void cupom(int32_t numero)
    {
        // The date marker appears twice, so issue and movement dates are both the 11th. No_NF
        // starts at 0, the value these tests read as a coupon without an invoice.
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, Dt_Movimento, No_NF, Fl_IssRetido) VALUES (1, 1, %1, %2, %2, 0, 0)")
                     .arg(numero)
                     .arg(DialetoSql::date(dia(11))));
    }
    // Quantity and price are passed as text and land unquoted in the SQL, so "5.5" reaches the
    // database exactly as written, with no trip through a double. Only dispensing 4 passes
    // `excluido`; the other items keep 0.
    void item(int32_t cupom, int noItem, int produto, const char* quantidade, const char* preco,
              int32_t abastecimento, int excluido = 0)
    {
        executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitVenda, No_SitTributaria, "
                                "Tx_Icms, Tx_BaseCalculo, No_TribIcms, Cd_Abastecimento, Ic_Excluido) "
                                "VALUES (1, 1, %1, %2, %3, %4, %5, %6, '060', 0, 100, 'F', %7, %8)")
                     .arg(cupom)
                     .arg(DialetoSql::date(dia(11)))
                     .arg(noItem)
                     .arg(produto)
                     .arg(QLatin1String(quantidade), QLatin1String(preco))
                     .arg(abastecimento)
                     .arg(excluido));
    }
    // Gives one text per line, such as "30 4 5.5 5102 01" for product, quantity, price and CFOP
    // pair. Ordering by price makes the list comparable whatever order the lines were written in;
    // No_Item is left out of the text, so numbering is not compared.
    QStringList itensDaNota()
    {
        return linhas(QStringLiteral("SELECT No_Item, Cd_Produto, Qt_Unidade, Vl_UnitVenda, Cd_CfopItem, Cd_CompCFOP "
                                     "FROM ItemNotaSaida ORDER BY Vl_UnitVenda"),
                      [](db::Recordset& rs) {
                          return QStringLiteral("%1 %2 %3 %4 %5")
                              .arg(rs.valor(QStringLiteral("Cd_Produto")).paraLong())
                              .arg(rs.valor(QStringLiteral("Qt_Unidade")).paraDouble())
                              .arg(rs.valor(QStringLiteral("Vl_UnitVenda")).paraCurrency().paraDouble())
                              .arg(rs.valor(QStringLiteral("Cd_CfopItem")).paraString(),
                                   rs.valor(QStringLiteral("Cd_CompCFOP")).paraString());
                      });
    }
    // Ordered by coupon number, so the first entry belongs to 4600 and the second to 4601.
    QStringList notasDosCupons()
    {
        return linhas(QStringLiteral("SELECT No_NF FROM CupomFiscal ORDER BY No_CupomFiscal"),
                      [](db::Recordset& rs) { return rs.valor(QStringLiteral("No_NF")).paraString(); });
    }
    // The step in a child process: this test's company and database.
    struct NotaNoOutroProcesso {
        // The connection has to be open before the company is read through it, and the company is
        // loaded before the invoice object is put to use.
        NotaNoOutroProcesso()
        {
            abrirNoOutroProcesso(sistema);
            sistema.ObBOEmpresaUsuaria().Consultar();
            nota.setObBOSistema(&sistema);
        }
        // Declared before `nota` so that it is built first and destroyed last, since `nota` is
        // given its address.
        BOSistema sistema;
        BONotaSaida nota;
    };
    // In the child, stops at the point's `vez`-th pass under the name
    // `parada`.
    static void pararNaVez(const char* ponto, int vez, const char* parada)
    {
        // Static, so the count lasts for the whole process and a second call would go on from it
        // instead of from zero. Each child that uses it calls pararNaVez once.
        static int vistos = 0;
        PontoDeParada::instalarAcao([=](const char* nome) {
            // The name is compared first, so passes through other points do not advance the count.
            // With `vez` 8, seven matching passes go by and the eighth stops under `parada`, the
            // name the parent waits for.
            if (QByteArray(nome) == ponto && ++vistos == vez)
                PontoDeParada::aqui(parada);
        });
    }
};

// One line per product and price of the dispensings, the addressee's state
// choosing the CFOP pair; the coupons carry the new number.
TEST_F(NotaSaidaDeAbastecimentoTest, UmaLinhaPorProdutoEPreco)
{
    // Customer 7 lives in another state and gets 6102/02; 8 is in the company's state and gets
    // 5102/01. Customer 9 has no address and is treated as in-state, and its list includes the
    // deleted dispensing 4, which must add no line.
    const struct {
        int32_t cliente;
        const char* abastecimentos;
        QStringList itens;
    } casos[] = {
        {7, "1, 2", {"30 30 5 6102 02"}},
        {8, "1, 2, 3", {"30 30 5 5102 01", "30 4 5.5 5102 01"}},
        {9, "1, 2, 4", {"30 30 5 5102 01"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cliente);
        // The cases share one database, so lines and coupon numbers are reset between them;
        // otherwise the second case would find its coupons taken. Headers are kept, which is why
        // later queries filter by number or person.
        executar(QStringLiteral("DELETE FROM ItemNotaSaida"));
        executar(QStringLiteral("UPDATE CupomFiscal SET No_NF = 0"));
        // The counter holds the next number to hand out, so it is read before issuing.
        const int32_t esperado = contador(QStringLiteral("No_Nota")).paraLong();
        const int32_t numero = nota.IncluirNotaSaidaDeAbastecimento(c.cliente, QLatin1String(c.abastecimentos));
        EXPECT_EQ(numero, esperado);
        EXPECT_EQ(itensDaNota(), c.itens);
        EXPECT_EQ(notasDosCupons(), (QStringList{QString::number(numero), QString::number(numero)}));
        const VONotaSaida& n = nota.ObVO();
        EXPECT_EQ(n.Cd_Operacao, OperacaoNotaCupom);
        EXPECT_EQ(n.Nm_IdCliente, QStringLiteral("TRIBUTADO PELOS CUPONS FISCAIS"));
        EXPECT_EQ(n.Dt_Emissao, dia(12));
        EXPECT_EQ(n.Dt_Vencimento, dia(12));
        EXPECT_EQ(n.Hr_Emissao, QStringLiteral("10:30:00"));
        const QString daNota = QStringLiteral("FROM NotaSaida WHERE No_Nota = %1").arg(numero);
        // Two lines mean dispensing 3 took part: 30 x 5 + 4 x 5.5 = 172. With one line the total
        // is 30 x 5 = 150.
        EXPECT_EQ(ler(QStringLiteral("SELECT Vl_TotalLiquido AS v ") + daNota).paraCurrency(),
                  c.itens.size() == 2 ? reais("172") : reais("150"));
        EXPECT_EQ(ler(QStringLiteral("SELECT Cd_Cfop AS v ") + daNota).paraString(),
                  c.cliente == 7 ? QStringLiteral("6102") : QStringLiteral("5102"));
    }
    // Customer 7 is the one seeded with an invoice remark, and the header from the first case is
    // still stored here.
    EXPECT_EQ(ler(QStringLiteral("SELECT Nm_Observacao AS v FROM NotaSaida WHERE Cd_Pessoa = 7")).paraString(),
              QStringLiteral("ENTREGA NA OBRA"));
    EXPECT_EQ(linhasDe("Cardex"), 0) << "fuel lines write no stock";
}

TEST_F(NotaSaidaDeAbastecimentoTest, ClienteSemLinhaNaoGravaNada)
{
    // The fixture inserts no customer 55, so the lookup must fail before a header is stored or a
    // coupon is marked.
    const Erro e = erroDe([&] { nota.IncluirNotaSaidaDeAbastecimento(55, QStringLiteral("1, 2")); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(linhasDe("NotaSaida"), 0);
    EXPECT_EQ(notasDosCupons(), (QStringList{"0", "0"}));
}

// A dispensing whose coupon another invoice took in the meantime: the
// issue is refused and nothing of it stays, not even its number.
TEST_F(NotaSaidaDeAbastecimentoTest, CupomJaComNotaRecusaAEmissaoInteira)
{
    // Only 4601 is taken. Dispensing 1 sits on the free coupon 4600, so the checks below also show
    // that a partly valid selection does not leave 4600 marked.
    executar(QStringLiteral("UPDATE CupomFiscal SET No_NF = 77 WHERE No_CupomFiscal = 4601"));
    const int32_t numero = contador(QStringLiteral("No_Nota")).paraLong();
    const Erro e = erroDe([&] { nota.IncluirNotaSaidaDeAbastecimento(8, QStringLiteral("1, 2, 3")); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_TRUE(e.descricao().contains(QStringLiteral("Existe cupom fiscal selecionado que já possui nota fiscal "
                                                      "emitida")))
        << e.descricao().toStdString();
    EXPECT_EQ(linhasDe("NotaSaida"), 0);
    EXPECT_EQ(linhasDe("ItemNotaSaida"), 0);
    EXPECT_EQ(notasDosCupons(), (QStringList{"0", "77"}));
    EXPECT_EQ(contador(QStringLiteral("No_Nota")).paraLong(), numero);
}

// Two back offices issuing for the same dispensings at once: the second
// waits on the first's coupons, then finds them taken and stores nothing.
TEST_F(NotaSaidaDeAbastecimentoTest, DuasEstacoesEmitemParaOsMesmosAbastecimentos)
{
    const QString passo = QStringLiteral("segunda emissao");
    // True only in the child, which must return before the parent's part; otherwise it would issue
    // the first invoice too.
    if (teste::PassoMorto::ehOPasso(passo)) {
        NotaNoOutroProcesso outro;
        // Must match the text the parent hands to gravarComOutroProcessoEsperando.
        marcar("pronto\n");
        try {
            outro.nota.IncluirNotaSaidaDeAbastecimento(8, QStringLiteral("1, 2, 3"));
        } catch (const Erro& e) {
            // The comparison prints as 1 or 0, so the parent's search for "recusada 1:" covers
            // both the error number and the message. If the issue went through, nothing would be
            // printed and that search would fail.
            std::printf("recusada %d: %s\n", e.numero() == ErroNumero::RegraDeNegocio,
                        e.descricao().toUtf8().constData());
        }
        outro.sistema.FecharConexao(QStringLiteral("Tela"));
        return;
    }
    // Opened here, around the issue, so that the coupon changes are still uncommitted when the
    // child tries the same dispensings.
    ASSERT_TRUE(sistema.ObVO().IniciarTransacao(QStringLiteral("Tela")));
    const int32_t numero = nota.IncluirNotaSaidaDeAbastecimento(7, QStringLiteral("1, 2, 3"));
    QString saida;
    ASSERT_TRUE(gravarComOutroProcessoEsperando(passo, "pronto\n", saida)) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("recusada 1: Existe cupom fiscal selecionado que já possui nota "
                                              "fiscal emitida")))
        << saida.toStdString();
    EXPECT_EQ(linhasDe("NotaSaida"), 1);
    // The parent issues for 7 and the child for 8, so the person stored tells which of them won.
    EXPECT_EQ(ler(QStringLiteral("SELECT Cd_Pessoa AS v FROM NotaSaida")).paraLong(), 7);
    EXPECT_EQ(notasDosCupons(), (QStringList{QString::number(numero), QString::number(numero)}));
    // One step past the parent's number: the refused issue used up none.
    EXPECT_EQ(contador(QStringLiteral("No_Nota")).paraLong(), numero + 1);
}

// A plate not registered is registered once for the addressee; blanks are
// no plate.
TEST_F(NotaSaidaDeAbastecimentoTest, PlacaNovaRegistradaUmaVez)
{
    VONotaSaida& n = cabecalho(1, 5);
    n.setCd_Pessoa(7);
    n.Cd_Veiculo = QStringLiteral("ABC1234");
    // The second pass meets the plate stored by the first. The query below expects exactly one
    // row, so a repeated insert would show as a second entry.
    for (int vez = 0; vez < 2; ++vez)
        EXPECT_TRUE(nota.Validar(Tp_EdicaoConsulta));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_Cliente, Nm_Cor, Nm_Marca, No_SituacaoCredito, Ds_SituacaoCredito "
                                    "FROM Veiculo WHERE Cd_Veiculo = 'ABC1234'"),
                     [](db::Recordset& rs) {
                         QStringList campos;
                         for (const char* c :
                              {"Cd_Cliente", "Nm_Cor", "Nm_Marca", "No_SituacaoCredito", "Ds_SituacaoCredito"})
                             campos << rs.valor(QLatin1String(c)).paraString();
                         return campos.join(QLatin1Char('|'));
                     }),
              QStringList{QStringLiteral("7|-|-|3|INCLUSÃO AUTOMÁTICA P/EMISSÃO DE NOTA FISCAL")});

    n.Cd_Veiculo = QStringLiteral("   ");
    nota.Validar(Tp_EdicaoConsulta);
    EXPECT_EQ(n.Cd_Veiculo, QString());
    EXPECT_EQ(linhasDe("Veiculo"), 1);
}

// Killed after the header and the second line: nothing of the invoice
// stays, the coupons keep no number.
TEST_F(NotaSaidaDeAbastecimentoTest, MortaNoMeioNaoDeixaNada)
{
    const QString passo = QStringLiteral("nota de abastecimentos");
    if (teste::PassoMorto::ehOPasso(passo)) {
        NotaNoOutroProcesso outro;
        // Dispensings 1, 2 and 3 give two lines, at 5 and 5.5, so the second pass comes when both
        // lines have been handled but the issue has not returned.
        pararNaVez(BONotaSaida::pontoItemDeAbastecimento, 2, "nota-saida-segundo-item");
        outro.nota.IncluirNotaSaidaDeAbastecimento(8, QStringLiteral("1, 2, 3"));
        FAIL() << "the step went past its point";
    }
    const int32_t numero = contador(QStringLiteral("No_Nota")).paraLong();
    const teste::PassoMorto::Resultado r = teste::PassoMorto::matar(
        passo, "nota-saida-segundo-item", teste::PassoEmOutroProcesso::ambienteDoBanco(banco));
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    EXPECT_EQ(linhasDe("NotaSaida"), 0);
    EXPECT_EQ(linhasDe("ItemNotaSaida"), 0);
    EXPECT_EQ(notasDosCupons(), (QStringList{"0", "0"}));
    EXPECT_EQ(contador(QStringLiteral("No_Nota")).paraLong(), numero);
    // Issuing again in the parent gets the very number the killed process had been using, so the
    // sequence keeps no gap and the coupons are still available.
    EXPECT_EQ(nota.IncluirNotaSaidaDeAbastecimento(8, QStringLiteral("1, 2, 3")), numero);
}

// Killed after the eighth of twenty lines: every line keeps its price.
TEST_F(NotaSaidaDeAbastecimentoTest, RateioMortoNoMeioNaoMudaNenhumItem)
{
    const QString passo = QStringLiteral("rateio");
    if (teste::PassoMorto::ehOPasso(passo)) {
        NotaNoOutroProcesso outro;
        pararNaVez(BONotaSaida::pontoItemRateado, 8, "nota-saida-oitavo-item");
        // `cabecalho` fills the fixture's own `nota`, so the child sets the invoice's key by hand
        // on its separate object.
        VONotaSaida& n = outro.nota.ObVO();
        n.Cd_PessoaUsuaria = 1;
        n.setCd_TipoNF(1);
        n.No_Nota = 5;
        outro.nota.RatearDesconto(Currency::deInteiro(20));
        FAIL() << "the step went past its point";
    }
    // Stored by the parent before it starts the child, which needs these rows to work on. Twenty
    // lines of 1 x 10 make a total of 200.
    notaGravada(5);
    for (int i = 1; i <= 20; ++i)
        itemGravado(5, i, 10, "1", "10");
    const teste::PassoMorto::Resultado r =
        teste::PassoMorto::matar(passo, "nota-saida-oitavo-item", teste::PassoEmOutroProcesso::ambienteDoBanco(banco));
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM ItemNotaSaida WHERE Vl_UnitVenda = 10")), 20);
    // Points `nota` at the stored invoice 5. A discount of 20 on 200 is 10 %, taking each price
    // from 10 to 9. Had eight lines kept the lower price, the total would be 192 and the result
    // would no longer be 9 throughout.
    cabecalho(1, 5);
    nota.RatearDesconto(Currency::deInteiro(20));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM ItemNotaSaida WHERE Vl_UnitVenda = 9")), 20);
}

}  // namespace

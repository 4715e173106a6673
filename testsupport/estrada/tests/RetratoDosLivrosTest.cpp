/*
 * Checks which changes to the station's books show in a picture of them and which are ignored.
 * SetUp builds a billed day on a prepared station; the test pictures it, copies the database and
 * runs a table of cases, putting the copy back before each. Changes of codes and clock stamps must
 * give no lines, while changes of figures, links or dates must give the lines named in the case.
 * Lines are matched by position and beginning, so their order counts as well as their number.
 */
#include "CopiaDoBanco.h"
#include "Data.h"
#include "DialetoSql.h"
#include "EstacaoDaEstrada.h"
#include "EstacaoDemo.h"
#include "RetratoDosLivros.h"

#include <gtest/gtest.h>

namespace {

// The day of the billing, the invoice, the stock entry and the day record; the due date and the
// changed dates in the cases are reckoned from it.
const QDate Dia(2027, 5, 10);

QString data(const QDate& d)
{
    return DialetoSql::date(Data::civil(d));
}

// The beginnings of a book's difference lines: a row only in the new
// picture, only in the reference, or one of each (a row changed).
QString neste(const char* livro)
{
    // The table's name stands at the start of the line and is matched with startsWith, so a line
    // of ItemCupomFiscal does not pass for one of CupomFiscal.
    return QLatin1String(livro) + QStringLiteral(", só neste: ");
}
QString naReferencia(const char* livro)
{
    return QLatin1String(livro) + QStringLiteral(", só na referência: ");
}
// The new row comes before the reference's; swapping them would fail the cases, which compare line
// by line.
QStringList trocada(const char* livro)
{
    return {neste(livro), naReferencia(livro)};
}

// The demonstration station with the office's movement (the credit
// customer's two pending coupons, the fuel purchase and its payable), the
// coupons then billed on receivable 70 and invoice 9001, a fuel-book page
// a fuel, a day record and a stock entry.
class RetratoDosLivrosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!estacao.disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
        estacao.preparar(EstacaoDemo::Movimento::DoEscritorio);
        // The fuel-book page case updates Lmc rows that no statement here inserts; they must be
        // there before the reference picture is taken.
        estacao.iniciarLivroEm(Dia);
        conta(70);
        // Held as text so that it can share one arg call with a date: the overload that fills
        // several placeholders at once takes strings.
        const QString empresa = QString::number(EstacaoDemo::Empresa);
        // The invoice repeats the account's amount: one item of 2 at 20 makes 40, the debit and
        // balance that conta gives to account 70.
        for (const QString& sql : {
                 QStringLiteral("UPDATE CupomFiscal SET Cd_ContaAReceber = 70, Dt_Fechamento = %1 WHERE "
                                "Cd_PessoaUsuaria = %2 AND Cd_Cliente = %3")
                     .arg(data(Dia), empresa)
                     .arg(EstacaoDemo::ClienteACredito),
                 QStringLiteral("INSERT INTO NotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota, Cd_Pessoa, "
                                "Cd_ContaAReceber, Dt_Emissao, Hr_Emissao, Vl_TotalLiquido) VALUES (%1, %2, 9001, %3, "
                                "70, %4, '10:00:00', 40)")
                     .arg(empresa)
                     .arg(EstacaoDemo::TipoNFDeVenda)
                     .arg(EstacaoDemo::ClienteACredito)
                     .arg(data(Dia)),
                 QStringLiteral("INSERT INTO ItemNotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota, No_Item, Cd_Produto, "
                                "Qt_Unidade, Vl_UnitVenda) VALUES (%1, %2, 9001, 1, %3, 2, 20)")
                     .arg(empresa)
                     .arg(EstacaoDemo::TipoNFDeVenda)
                     .arg(EstacaoDemo::Lubrificante),
                 diaFechado(),
                 estoque(900, 7),
             })
            estacao.executar(sql);
    }

    // Runs its INSERT at once, unlike the two helpers below, which return theirs as text. Dt_Lanc
    // is a fixed stamp that one case moves to another day and time, expecting no difference.
    void conta(int numero)
    {
        estacao.executar(QStringLiteral("INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Cd_Pessoa, "
                                        "Dt_Emissao, Dt_Vencimento, Dt_Lanc, Vl_Debito, Vl_Saldo) VALUES (%1, %2, %3, "
                                        "%4, %5, '2027-05-11 10:00:00', 40, 40)")
                             .arg(EstacaoDemo::Empresa)
                             .arg(numero)
                             .arg(EstacaoDemo::ClienteACredito)
                             .arg(data(Dia), data(Dia.addDays(30))));
    }
    // The parameter lets a case add a second record, for 11 May, beside the one SetUp writes for
    // Dia.
    static QString diaFechado(const QDate& dia = Dia)
    {
        return QStringLiteral("INSERT INTO FecDiario (Cd_PessoaUsuaria, Dt_FecDiario, Ds_Resultado) VALUES (%1, %2, "
                              "'Realizado com sucesso!')")
            .arg(EstacaoDemo::Empresa)
            .arg(data(dia));
    }
    // Code and quantity are apart so that a case can change one and keep the other: code 77 with
    // quantity 7 must look the same as code 900 with 7.
    static QString estoque(int codigo, int quantidade)
    {
        return QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, "
                              "No_Tipo, Qt_Unidade, Vl_Unitario, Qt_Estoque) VALUES (%1, %2, %3, %4, 2, 1, 5.999, %5)")
            .arg(EstacaoDemo::Empresa)
            .arg(codigo)
            .arg(EstacaoDemo::Combustivel)
            .arg(data(Dia))
            .arg(quantidade);
    }

    teste::EstacaoDaEstrada estacao;
};

// The same books pictured again agree, whatever codes and clock stamps the
// run gave them; each changed figure shows as its book's rows on one side
// or the other.
TEST_F(RetratoDosLivrosTest, IgualSemOsCodigosEORelogioDiferenteNumaFigura)
{
    // The reference for all the cases, taken while the database is the same as the copy made next.
    const teste::RetratoDosLivros antes = teste::RetratoDosLivros::tirar(estacao);
    teste::CopiaDoBanco copia(estacao.banco());
    // There is a page for each fuel; this keeps the change to one page, and so to one pair of
    // lines.
    const QString noLivro = QStringLiteral(" WHERE Cd_Produto = %1").arg(EstacaoDemo::Combustivel);
    // Picks one of the customer's two coupons, so the other stays as it was in the reference.
    const QString umCupom = QStringLiteral(" WHERE No_CupomFiscal = %1").arg(EstacaoDemo::PrimeiroCupomACredito);
    // Renumbering an account or invoice also updates the rows that refer to it, so the links hold
    // and nothing shows. Taking a coupon off its account changes the account's row and gives no
    // CupomFiscal line. Moving one coupon's closing to 11 May gives two new CupomFiscal rows
    // against one in the reference: coupons are pictured in groups, and the two that shared a row
    // now have one each.
    const struct {
        const char* nome;
        // Run in this order; an empty list leaves the books as copied.
        QStringList comandos;
        QStringList comecos;  // of the difference lines, in order
    } casos[] = {
        {"nada muda", {}, {}},
        {"conta renumerada",
         {QStringLiteral("UPDATE ContaAReceber SET Cd_ContaAReceber = 71"),
          QStringLiteral("UPDATE CupomFiscal SET Cd_ContaAReceber = 71 WHERE Cd_ContaAReceber = 70"),
          QStringLiteral("UPDATE NotaSaida SET Cd_ContaAReceber = 71")},
         {}},
        {"nota renumerada",
         {QStringLiteral("UPDATE ItemNotaSaida SET No_Nota = 9002"),
          QStringLiteral("UPDATE NotaSaida SET No_Nota = 9002")},
         {}},
        {"estoque com outro código",
         {QStringLiteral("DELETE FROM Cardex WHERE Cd_LancamentoCardex = 900"), estoque(77, 7)},
         {}},
        {"horas da execução",
         {QStringLiteral("UPDATE CupomFiscal SET Hr_Emissao = '23:59:59'"),
          QStringLiteral("UPDATE NotaSaida SET Hr_Emissao = '23:59:59'"),
          QStringLiteral("UPDATE ContaAReceber SET Dt_Lanc = '2027-05-12 23:59:59'")},
         {}},
        {"saldo da conta", {QStringLiteral("UPDATE ContaAReceber SET Vl_Saldo = 39.99")}, trocada("ContaAReceber")},
        {"cupom fora da conta", {QStringLiteral("UPDATE CupomFiscal SET Cd_ContaAReceber = 0") + umCupom},
         trocada("ContaAReceber")},
        {"fechamento do cupom",
         {QStringLiteral("UPDATE CupomFiscal SET Dt_Fechamento = %1").arg(data(Dia.addDays(1))) + umCupom},
         trocada("ContaAReceber")
             + QStringList{neste("CupomFiscal"), neste("CupomFiscal"), naReferencia("CupomFiscal")}},
        {"item do cupom", {QStringLiteral("UPDATE ItemCupomFiscal SET Qt_Unidade = Qt_Unidade + 1") + umCupom},
         trocada("ItemCupomFiscal")},
        {"total da nota", {QStringLiteral("UPDATE NotaSaida SET Vl_TotalLiquido = 40.01")},
         trocada("NotaSaida")},
        {"página do livro", {QStringLiteral("UPDATE Lmc SET Qt_TotEstFechamento = 9999") + noLivro},
         trocada("Lmc")},
        {"dia a mais", {diaFechado(Dia.addDays(1))}, {neste("FecDiario")}},
        {"estoque do lançamento", {QStringLiteral("UPDATE Cardex SET Qt_Estoque = 8 WHERE Cd_LancamentoCardex = 900")},
         trocada("Cardex")},
        {"conta a pagar paga", {QStringLiteral("UPDATE ContaAPagar SET Vl_SaldoDebito = 0")},
         trocada("ContaAPagar")},
        {"nota de compra", {QStringLiteral("UPDATE NotaEntrada SET Vl_Total = Vl_Total + 1")},
         trocada("NotaEntrada")},
        {"lançamento de resultado",
         {QStringLiteral("INSERT INTO LanContaContabil (Cd_PessoaUsuaria, No_Lancamento, Cd_ContaContabil, "
                         "Dt_Lancamento, Nm_Historico, Vl_Lancamento) VALUES (%1, 900, 301, %2, 'VENDAS', 10.5)")
              .arg(EstacaoDemo::Empresa)
              .arg(data(Dia))},
         {neste("LanContaContabil")}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Cases must not see each other's changes: with stock entry 900 replaced by 77 in one
        // case, the later UPDATE of entry 900 would match no row and its two expected lines would
        // be missing.
        copia.restaurar();
        for (const QString& sql : caso.comandos)
            estacao.executar(sql);
        // The new picture is the one asked, so its rows are "só neste" and those of antes are "só
        // na referência".
        const QStringList d = teste::RetratoDosLivros::tirar(estacao).diferencas(antes);
        // Ends the test on a wrong count, before the loop reads past the end of the shorter list;
        // the message shows the lines found.
        ASSERT_EQ(d.size(), caso.comecos.size()) << d.join(QLatin1Char('\n')).toStdString();
        for (int i = 0; i < d.size(); ++i)
            EXPECT_TRUE(d.at(i).startsWith(caso.comecos.at(i))) << d.at(i).toStdString();
        // Takes the picture again with nothing changed in between, so this also needs two pictures
        // of the same books to agree.
        EXPECT_EQ(antes.diferencas(teste::RetratoDosLivros::tirar(estacao)).size(), d.size()) << "the sides swap";
    }
}

}  // namespace

/*
 * Runs steps 86, 89, 92, 94, 97 and 106, each a lambda that works through the QuadroDoPasso and
 * ends by closing it. The first five change the schema by adding columns, and step 97 also adds an
 * index and a foreign key on one of them. Step 106 changes data instead: it lists the affected
 * products and stock card entries, deletes the entries and then has the product business object
 * correct the stock card.
 */
#include "BPAtualizarBancoDeDados.h"
#include "QuadroDoPasso.h"

#include "BOProduto.h"
#include "BOSistema.h"
#include "Recordset.h"
#include "VOProduto.h"

using namespace tipos;

namespace {

// The items of invoices of operations 90 and 91 with their stock-card rows.
const QString ItensDasOperacoes90e91 = QStringLiteral(
    "FROM   ItemNotaSaida A\r"
    "       INNER JOIN NotaSaida B ON A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria AND A.Cd_TipoNF = B.Cd_TipoNF\r"
    "                             AND A.No_Nota = B.No_Nota\r"
    "       INNER JOIN Cardex C ON A.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria\r"
    "                          AND A.Cd_LancamentoCardex = C.Cd_LancamentoCardex\r"
    "WHERE  B.Cd_Operacao = 90 OR B.Cd_Operacao = 91\r");

}  // namespace

// Adds one flag to the pumps. No UPDATE follows, so the step itself sets no value in the stored
// rows.
void BPAtualizarBancoDeDados::AtualizarVersao86()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao86").rodar([](QuadroDoPasso& p) {
        p.adicionarColunas(QStringLiteral("Bomba"), {{"Fl_BloquearBico", Bit}});
        p.fechar();
    });
}

// Both columns go to the company table in one call, a flag and a Long, again without an UPDATE to
// fill them.
void BPAtualizarBancoDeDados::AtualizarVersao89()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao89").rodar([](QuadroDoPasso& p) {
        p.adicionarColunas(QStringLiteral("EmpresaUsuaria"),
                  {{"Ic_BaixarAbastecimentoSemBaixaAutomatica", Bit},
                   {"Qt_SegundosBaixarAbastecimentoSemBaixaAutomatica", Long}});
        p.fechar();
    });
}

// Two unrelated tables gain a column each, hence the two calls.
void BPAtualizarBancoDeDados::AtualizarVersao92()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao92").rodar([](QuadroDoPasso& p) {
        p.adicionarColunas(QStringLiteral("CupomFiscal"), {{"Ic_BaixaAutomatica", Bit}});
        p.adicionarColunas(QStringLiteral("CondEspecialPreco"), {{"Vl_Preco", Money}});
        p.fechar();
    });
}

// The CFOP codes of goods sent for repair, within and between states.
void BPAtualizarBancoDeDados::AtualizarVersao94()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao94").rodar([](QuadroDoPasso& p) {
        // Each of the two codes takes a pair of columns, four characters for the code and two for
        // its complement.
        p.adicionarColunas(QStringLiteral("NaturezaProduto"),
                  {{"Cd_CFOPCompRemessaConsertoInterestadual", VarChar(2)},
                   {"Cd_CFOPRemessaConsertoInterestadual", VarChar(4)},
                   {"Cd_CompCFOPRemessaConsertoEstadual", VarChar(2)},
                   {"Cd_CFOPRemessaConsertoEstadual", VarChar(4)}});
        p.fechar();
    });
}

// A receivable's guarantor, a person.
void BPAtualizarBancoDeDados::AtualizarVersao97()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao97").rodar([](QuadroDoPasso& p) {
        const QString conta = QStringLiteral("ContaAReceber");
        // The columns come first because the index and the foreign key below both name
        // Cd_PessoaAvalista.
        p.adicionarColunas(conta, {{"Cd_PessoaAvalista", Long}, {"Ic_Avalista", Bit}});
        p.abrir();
        p.alterador().criarIndice(conta, {QStringLiteral("XIF160ContaAReceber"), {"Cd_PessoaAvalista"}});
        p.abrir();
        // Stored rows are checked against Pessoa, but a receivable without a guarantor passes,
        // since a null foreign key is not compared.
        p.alterador().adicionarEstrangeira(conta, {QStringLiteral("R_223"), {"Cd_PessoaAvalista"}, "Pessoa", {}},
                                           AlteradorDeEsquema::Verificacao::Verificar);
        p.fechar();
    });
}

// The stock-card rows of invoices of operations 90 and 91 deleted, and the
// stock card of each product concerned verified from 1 January 2005 on.
void BPAtualizarBancoDeDados::AtualizarVersao106()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao106").rodar([](QuadroDoPasso& p) {
        p.abrir();
        // Both lists must be read before the first delete, as the join to Cardex would no longer
        // find the deleted entries. If product 15 has three such entries, this query gives it once
        // and the next gives three rows, so three deletes lead to one correction.
        db::Recordset produtos = p.retentar(
            [&] { return p.ler(QStringLiteral("SELECT C.Cd_Produto\r") + ItensDasOperacoes90e91 + "GROUP BY C.Cd_Produto\r"); });
        db::Recordset lancamentos = p.retentar([&] { return p.ler(QStringLiteral("SELECT C.*\r") + ItensDasOperacoes90e91); });
        for (; !lancamentos.Eof(); lancamentos.MoveNext()) {
            const QString sql = QStringLiteral("DELETE FROM Cardex\rWHERE  Cd_LancamentoCardex = %1\r")
                                    .arg(lancamentos.valor(QStringLiteral("Cd_LancamentoCardex")).paraLong());
            // Each delete is retried by itself. Repeating one that already took effect finds no
            // row and changes nothing more.
            p.retentar([&] { p.executar(sql); });
        }
        BOProduto produto;
        produto.setObBOSistema(&p.sistema());
        p.abrir();
        // One starting moment, midnight of that day, serves every product in the loop.
        const QDateTime inicio = Data::civil(QDate(2005, 1, 1), QTime(0, 0));
        for (; !produtos.Eof(); produtos.MoveNext())
            p.retentar([&] {
                // The key is set again on each attempt, and Consultar has to come before the
                // correction so that it works on this product.
                produto.ObVO().Cd_PessoaUsuaria = 1;
                produto.ObVO().Cd_Produto = produtos.valor(QStringLiteral("Cd_Produto")).paraLong();
                produto.Consultar(false, true);
                produto.ConferirECorrigirEstoqueCardex(inicio);
            });
        p.fechar();
    });
}

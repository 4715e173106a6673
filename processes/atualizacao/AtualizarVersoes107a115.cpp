/*
 * Holds one step that corrects data and three that only alter the schema. AtualizarVersao107 lists
 * the products and takes them one at a time through a single BOProduto, while the others hand
 * cadaUm their operations as separate lambdas. Each step builds its own QuadroDoPasso on m_sistema
 * and does its work inside rodar.
 */
#include "BPAtualizarBancoDeDados.h"
#include "ProgressoDoPasso.h"
#include "QuadroDoPasso.h"

#include "BOProduto.h"
#include "BOSistema.h"
#include "Recordset.h"
#include "Tabela.h"
#include "VOProduto.h"

using namespace tipos;

namespace {

// Account codes are numbered within a company: the key takes both columns, so (1, 5) and (2, 5)
// can stand side by side. The description may stay Null.
Tabela contaDRE()
{
    Tabela t(QStringLiteral("ContaDRE"));
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Ds_ContaDRE", VarChar(25))
        .coluna("Cd_ContaDRE", Long, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "Cd_ContaDRE"})
        .indice("XIF161ContaDRE", {"Cd_PessoaUsuaria"})
        .estrangeira("R_225", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria");
    return t;
}


}  // namespace

// The stock card of every product of every company verified and corrected
// from 1 January 2005 on. Each product is read first and marked as one whose
// stock is asked for: the check passes over any other, which would leave
// every stock card unverified while the step reports success.
void BPAtualizarBancoDeDados::AtualizarVersao107()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao107").rodar([](QuadroDoPasso& p) {
        ProgressoDoPasso progresso;
        p.abrir();
        db::Recordset produtos = p.retentar(
            [&] { return p.ler(QStringLiteral("SELECT Cd_PessoaUsuaria, Cd_Produto, Nm_Produto\rFROM   Produto\r")); });
        // One object serves all products, so each pass must set both key fields before it reads.
        BOProduto produto;
        produto.setObBOSistema(&p.sistema());
        progresso.passo(produtos.RecordCount());
        const QDateTime inicio = Data::civil(QDate(2005, 1, 1), QTime(0, 0));
        for (; !produtos.Eof(); produtos.MoveNext()) {
            const Variant nome = produtos.valor(QStringLiteral("Nm_Produto"));
            // A Null name only shortens the progress line; the product is still checked.
            progresso.linha(QStringLiteral("Atualizando produto ") + (nome.ehNull() ? QString() : nome.paraString()));
            // Keys, read and mark all sit inside the block, so running it again starts from the
            // stored product.
            p.retentar([&] {
                produto.ObVO().Cd_PessoaUsuaria = produtos.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong();
                produto.ObVO().Cd_Produto = produtos.valor(QStringLiteral("Cd_Produto")).paraLong();
                produto.Consultar(false, true);
                // Set after Consultar, so that the read cannot undo it.
                produto.ObVO().Ic_MostrarEstoque = true;
                produto.ConferirECorrigirEstoqueCardex(inicio);
            });
        }
        p.fechar();
    });
}

// Dispensing discounts on dispensings, pumps and users.
void BPAtualizarBancoDeDados::AtualizarVersao108()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao108").rodar([](QuadroDoPasso& p) {
        AlteradorDeEsquema& a = p.alterador();
        // All three columns are nullable, so rows already there need no value.
        p.cadaUm([&] {
                a.adicionarColuna(QStringLiteral("Abastecimento"),
                                  colunaNula(QStringLiteral("Tx_DescontoAbastecimento"), Money));
            },
            [&] { a.adicionarColuna(QStringLiteral("Bomba"), colunaNula(QStringLiteral("Tx_DescontoAbastecimento"), Money)); },
            [&] {
                a.adicionarColuna(QStringLiteral("Usuario"), colunaNula(QStringLiteral("Fl_DescontoAbastecimento"), VarChar(1)));
            });
    });
}

// The income-statement accounts, named by the chart's accounts, whose
// fourth level goes.
void BPAtualizarBancoDeDados::AtualizarVersao111()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao111").rodar([](QuadroDoPasso& p) {
        AlteradorDeEsquema& a = p.alterador();
        const QString conta = QStringLiteral("ContaContabil");
        // The order matters: ContaDRE must exist before R_226 refers to it, and the new column
        // before the index and foreign key that use it. Accounts already stored hold Null there,
        // and a foreign key with a Null part is not checked, so they need no ContaDRE row.
        p.cadaUm([&] { a.criarTabela(contaDRE()); },
            [&] { a.adicionarColuna(conta, colunaNula(QStringLiteral("Cd_ContaDRE"), Long)); },
            [&] { a.criarIndice(conta, {QStringLiteral("XIF162ContaContabil"), {"Cd_PessoaUsuaria", "Cd_ContaDRE"}}); },
            [&] {
                a.adicionarEstrangeira(conta, {QStringLiteral("R_226"), {"Cd_PessoaUsuaria", "Cd_ContaDRE"}, "ContaDRE", {}},
                                       AlteradorDeEsquema::Verificacao::Verificar);
            },
            [&] { a.removerColuna(conta, QStringLiteral("Cd_Nivel4")); });
    });
}

// Note types already stored hold Null in the new column until a layout number is written.
void BPAtualizarBancoDeDados::AtualizarVersao115()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao115").rodar([](QuadroDoPasso& p) {
        p.cadaUm([&] { p.alterador().adicionarColuna(QStringLiteral("TipoNF"), colunaNula(QStringLiteral("No_LayOutNF"), Long)); });
    });
}

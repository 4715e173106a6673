/*
 * Runs steps 67, 70, 71, 73, 74 and 76 of the database update, each as a lambda handed to a
 * QuadroDoPasso with the step's name. Steps 70 to 76 pass their changes to cadaUm as separate
 * lambdas, listed so that a change comes after the ones it depends on. Step 67 instead opens,
 * reads, writes and closes by itself, because it walks through products with the business object
 * before it touches the schema. The layouts of the two new tables are built by local functions.
 */
#include "BPAtualizarBancoDeDados.h"
#include "ProgressoDoPasso.h"
#include "QuadroDoPasso.h"

#include "BOEmpresaUsuaria.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "Erros.h"
#include "Recordset.h"
#include "Tabela.h"
#include "VOEmpresaUsuaria.h"
#include "VOProduto.h"

using namespace tipos;

namespace {

// The key allows one row per company, customer and product, and No_PermitirVenda is the one column
// that may be null. Cliente, Produto and EmpresaUsuaria must already exist when this is created,
// since the foreign keys name them.
Tabela restricaoDeVenda()
{
    Tabela t(QStringLiteral("RestricaoDeVenda"));
    t.coluna("No_PermitirVenda", Long)
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_Cliente", Long, NaoNulo)
        .coluna("Cd_Produto", Long, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "Cd_Cliente", "Cd_Produto"})
        .indice("XIF156RestricaoDeVenda", {"Cd_PessoaUsuaria"})
        .indice("XIF157RestricaoDeVenda", {"Cd_PessoaUsuaria", "Cd_Cliente"})
        .indice("XIF158RestricaoDeVenda", {"Cd_PessoaUsuaria", "Cd_Produto"})
        .estrangeira("R_219", {"Cd_PessoaUsuaria", "Cd_Cliente"}, "Cliente")
        .estrangeira("R_220", {"Cd_PessoaUsuaria", "Cd_Produto"}, "Produto")
        .estrangeira("R_218", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria");
    return t;
}

// The date and time close the key, so a tank keeps a history: tank 2 reconciled at 08:00 and again
// at 18:00 gives two rows, while a second row for the same moment is refused.
Tabela conciliacaoEstoqueTanques()
{
    Tabela t(QStringLiteral("ConciliacaoEstoqueTanques"));
    t.coluna("Dt_Conciliacao", DateTime, NaoNulo)
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("No_Tanque", Byte, NaoNulo)
        .coluna("Qt_Estoque", Double)
        .chave({"Cd_PessoaUsuaria", "No_Tanque", "Dt_Conciliacao"})
        .indice("XIF159ConciliacaoEstoqueTanques", {"Cd_PessoaUsuaria", "No_Tanque"})
        .estrangeira("R_222", {"Cd_PessoaUsuaria", "No_Tanque"}, "Tanque");
    return t;
}


// The columns go in as nullable because the table may already hold rows, and those have no value
// to offer for a new column.
void adicionarColunas(AlteradorDeEsquema& a, const QString& tabela, const QList<QPair<QString, TipoColuna>>& colunas)
{
    for (const auto& [nome, tipo] : colunas) a.adicionarColuna(tabela, colunaNula(nome, tipo));
}

}  // namespace

// Every product with purchase items on the stock card gets its stock card
// rebuilt from the company's last closing (under company 1); then products
// may be sold in fractions of their unit, none of the stored ones.
void BPAtualizarBancoDeDados::AtualizarVersao67()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao67").rodar([](QuadroDoPasso& p) {
        BOProduto produto;
        // The business object needs the system object before its first query in the loop below.
        produto.setObBOSistema(&p.sistema());
        ProgressoDoPasso progresso;
        p.abrir();
        // The inner join leaves out purchase items without a stock card entry, and the grouping
        // yields a product once however many items it has: 40 items of product 7 cause one
        // rebuild.
        db::Recordset produtos = p.retentar([&] {
            return p.ler(QStringLiteral("SELECT ItemNotaEntrada.Cd_ProdutoItem\r"
                                        "FROM   ItemNotaEntrada INNER JOIN Cardex\r"
                                        "       ON ItemNotaEntrada.Cd_LancamentoCardex = Cardex.Cd_LancamentoCardex\r"
                                        "GROUP BY ItemNotaEntrada.Cd_ProdutoItem\r"));
        });
        progresso.passo(produtos.RecordCount());
        for (; !produtos.Eof(); produtos.MoveNext()) {
            progresso.linha(QStringLiteral("Atualizando estoque nos registros do cardex"));
            // A reference to the product object's own record, so the key filled in below is the
            // one Consultar works with, and the error message takes its code and name from the
            // same record.
            VOProduto& vo = produto.ObVO();
            const bool conferido = p.retentar([&] {
                // Resetting the record inside the retried lambda makes a second attempt start from
                // defaults, not from what a failed attempt left behind.
                vo.Default();
                vo.Cd_PessoaUsuaria = 1;
                vo.Cd_Produto = produtos.valor(QStringLiteral("Cd_ProdutoItem")).paraLong();
                p.abrir();
                produto.Consultar(false, true);
                // The result travels out through retentar, so a plain false is not an exception to
                // retry but an answer, judged just below.
                return produto.AtualizaEstoqueCardex(p.sistema().ObBOEmpresaUsuaria().ObVO().Dt_UltimoFechamento, true);
            });
            // The first product that cannot be rebuilt stops the step: the exception leaves the
            // lambda before the new column is added, and its text names the product concerned.
            if (!conferido)
                throw Erro(ErroNumero::RegraDeNegocio,
                           Erros::RetornaDescricaoErro(ErroNumero::RegraDeNegocio) +
                               QStringLiteral("Erro na atualização do cardex, produto:%1-%2")
                                   .arg(vo.Cd_Produto)
                                   .arg(vo.Nm_Produto),
                           QStringLiteral(" -> BPAtualizarBancoDeDados.AtualizarVersao67, "));
        }
        // The column arrives nullable and the UPDATE after it has no WHERE, so the stored products
        // end up with 0 and not null.
        p.alterador().adicionarColuna(QStringLiteral("Produto"),
                                      colunaNula(QStringLiteral("Ic_PermitidoVenderFracaoDeUnidade"), Bit));
        p.executar(QStringLiteral("UPDATE Produto\rSET    Ic_PermitidoVenderFracaoDeUnidade = 0\r"));
        p.fechar();
    });
}

// Sale restrictions per customer and product.
void BPAtualizarBancoDeDados::AtualizarVersao70()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao70").rodar([](QuadroDoPasso& p) {
        AlteradorDeEsquema& a = p.alterador();
        p.cadaUm([&] { a.adicionarColuna(QStringLiteral("Cliente"), colunaNula(QStringLiteral("No_RestricaoDeVenda"), Long)); },
            [&] { a.criarTabela(restricaoDeVenda()); });
    });
}

// The invoice loses its employee and closing columns and gains a carrier
// and two flags; its items lose six columns and their CFOP is renamed.
void BPAtualizarBancoDeDados::AtualizarVersao71()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao71").rodar([](QuadroDoPasso& p) {
        AlteradorDeEsquema& a = p.alterador();
        const QString nota = QStringLiteral("NotaSaida");
        const QString item = QStringLiteral("ItemNotaSaida");
        // The foreign key and the index go first, because a column that a key or an index still
        // uses cannot be dropped.
        p.cadaUm([&] { a.removerEstrangeira(nota, QStringLiteral("Fun_NotSai")); },
            [&] { a.removerIndice(QStringLiteral("XIF98NotaSaida")); },
            [&] {
                // Nothing copies these values elsewhere first, so what the stored invoices held in
                // the seven columns is gone after this.
                a.removerColunas(nota,
                               {"Cd_Funcionario", "Vl_DesAcr", "FL_Fechado", "Dt_Fechamento", "Dt_EfeFechamento",
                                "Cd_UsuarioEfeFechamento", "Tp_Nota"});
            },
            [&] { adicionarColunas(a, nota, {{"Cd_Transportador", Long}, {"Ic_Concluido", Bit}, {"Ic_Cancelada", Bit}}); },
            [&] { a.criarIndice(nota, {QStringLiteral("XIF159NotaSaida"), {"Cd_Transportador"}}); },
            [&] {
                // The carrier column must exist by now. It was added empty two changes earlier,
                // and a null foreign key is not compared with the parent, so checking the stored
                // invoices finds nothing to reject.
                a.adicionarEstrangeira(nota, {QStringLiteral("R_221"), {"Cd_Transportador"}, "Pessoa", {}},
                                       AlteradorDeEsquema::Verificacao::Verificar);
            },
            [&] {
                // These values are lost as well. The CFOP column, by contrast, keeps its contents,
                // since it is renamed in two moves, by way of Tmp_Cd_CfopItem, and not dropped and
                // added.
                a.removerColunas(item,
                               {"Vl_UnitTabela", "Vl_AltAut", "Vl_AltDig", "Fl_IssRetido", "Cd_Abastecimento",
                                "Cd_SisTubulacao"});
            },
            [&] { a.renomearColuna(item, QStringLiteral("Cd_Cfop"), QStringLiteral("Tmp_Cd_CfopItem")); },
            [&] { a.renomearColuna(item, QStringLiteral("Tmp_Cd_CfopItem"), QStringLiteral("Cd_CfopItem")); });
    });
}

// The tanks' reconciled stock, and a note on receivables.
void BPAtualizarBancoDeDados::AtualizarVersao73()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao73").rodar([](QuadroDoPasso& p) {
        AlteradorDeEsquema& a = p.alterador();
        // The two changes do not depend on each other. Receivables already stored have null in the
        // note, which takes up to 100 characters.
        p.cadaUm([&] { a.criarTabela(conciliacaoEstoqueTanques()); },
            [&] { a.adicionarColuna(QStringLiteral("ContaAReceber"), colunaNula(QStringLiteral("Ds_Observacao"), VarChar(100))); });
    });
}

// The responsibility control moves from the company to each pump, type 1.
void BPAtualizarBancoDeDados::AtualizarVersao74()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao74").rodar([](QuadroDoPasso& p) {
        AlteradorDeEsquema& a = p.alterador();
        // The pump column has to be there before the UPDATE fills it. The company's old setting is
        // dropped without being read, so a pump gets 1 whatever its company had chosen.
        p.cadaUm([&] {
                a.adicionarColuna(QStringLiteral("Bomba"),
                                  colunaNula(QStringLiteral("No_TipoControleResponsabilidade"), Byte));
            },
            [&] { a.removerColuna(QStringLiteral("EmpresaUsuaria"), QStringLiteral("No_MetodoControleRespBomba")); },
            [&] { p.executar(QStringLiteral("UPDATE Bomba\rSET    No_TipoControleResponsabilidade = 1\r")); });
    });
}

// The cheque's CMC7 code on a dispensing, indexed.
void BPAtualizarBancoDeDados::AtualizarVersao76()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao76").rodar([](QuadroDoPasso& p) {
        AlteradorDeEsquema& a = p.alterador();
        // The index names the new column and so must follow it. Dispensings already stored hold
        // null there.
        p.cadaUm([&] { a.adicionarColuna(QStringLiteral("Abastecimento"), colunaNula(QStringLiteral("Cd_Cmc7"), VarChar(30))); },
            [&] { a.criarIndice(QStringLiteral("Abastecimento"), {QStringLiteral("XIE4Abastecimento"), {"Cd_Cmc7"}}); });
    });
}

#include "BPAtualizarBancoDeDados.h"
#include "QuadroDoPasso.h"

#include "Catalogo.h"
#include "Connection.h"
#include "EsquemaNoBanco.h"

// The project's own steps: a database stored at 501 came either through
// every step of the chain or from an earlier build's catalogue, stamped 501
// while tables, keys and indexes were added in place; these bring either to
// the catalogue, table by table.

namespace {

void ajustar(QuadroDoPasso& p, const QStringList& tabelas)
{
    for (const QString& tabela : tabelas) {
        p.abrir();
        p.alterador().ajustarAoCatalogo(tabela, p.semNulos(tabela));
    }
}

// Only the named columns brought to the catalogue's: added where missing,
// widened where the type differs; the table's other columns are another
// step's business.
void ajustarColunas(QuadroDoPasso& p, const QString& tabela, const QStringList& colunas)
{
    p.abrir();
    const std::optional<FormaDaTabela> atual = EsquemaNoBanco::lerTabela(p.conexao(), tabela);
    const Tabela& declaracao = *Catalogo::padrao().achar(tabela);
    const FormaDaTabela declarada = FormaDaTabela::daDeclaracao(declaracao, p.conexao().motor());
    for (const QString& nome : colunas) {
        const FormaDaTabela::Coluna* guardada = atual->coluna(nome);
        const Coluna& coluna = *declaracao.achar(nome);
        if (!guardada)
            p.alterador().adicionarColuna(atual->nome, coluna);
        else if (guardada->tipo != declarada.coluna(nome)->tipo)
            p.alterador().alterarTipo(atual->nome, nome, coluna.tipo);
    }
}

}  // namespace

// Every catalogue table the database lacks, created with its reference
// rows; in those it holds, each reference row whose key is missing.
void BPAtualizarBancoDeDados::AtualizarVersao502()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao502").rodar([](QuadroDoPasso& p) {
        p.abrir();
        const EsquemaNoBanco existente = EsquemaNoBanco::ler(p.conexao());
        QStringList criadas;
        for (const Tabela* t : Catalogo::padrao().ordemDeCriacao()) {
            p.abrir();
            if (!existente.tabela(t->nome())) {
                p.alterador().ajustarAoCatalogo(t->nome());
                criadas << t->nome();
            } else {
                for (const QString& insercao : t->insercoesDasLinhasAusentes()) p.executar(insercao);
            }
        }
        // A table the database held could not name a parent it lacked: its
        // keys to the new tables come now, over rows nothing checked.
        for (const Tabela* t : Catalogo::padrao().ordemDeCriacao()) {
            if (criadas.contains(t->nome()))
                continue;
            QStringList semConferir;
            for (const Tabela::Estrangeira& e : t->estrangeiras())
                if (criadas.contains(e.tabelaPai))
                    semConferir << e.nome;
            if (semConferir.isEmpty())
                continue;
            p.abrir();
            p.alterador().ajustarAoCatalogo(t->nome(), p.semNulos(t->nome()), semConferir);
        }
        p.fechar();
    });
}

// Earlier builds keyed the card sales by the coupon alone.
void BPAtualizarBancoDeDados::AtualizarVersao503()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao503").rodar([](QuadroDoPasso& p) {
        ajustar(p, {QStringLiteral("VendaCartaoPorCupomFiscal"), QStringLiteral("IdentificacaoDoCliente")});
        p.fechar();
    });
}

// The report work tables keyed by their preparer: every preparation writes
// its rows again, so none is kept.
void BPAtualizarBancoDeDados::AtualizarVersao504()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao504").rodar([](QuadroDoPasso& p) {
        for (const char* tabela : {"TempRelPagamento1", "TempRelRecebimento4", "TempRelProduto5", "TempRelCaixa14"}) {
            p.abrir();
            p.alterador().recriarDoCatalogo(QLatin1String(tabela));
        }
        p.fechar();
    });
}

// The income statement's levels and the printer's receipt copies, which no
// step of the chain adds.
void BPAtualizarBancoDeDados::AtualizarVersao505()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao505").rodar([](QuadroDoPasso& p) {
        ajustar(p, {QStringLiteral("ContaDRE"), QStringLiteral("ECF")});
        p.fechar();
    });
}

// The tables changed in place since, each to its declaration, and those an
// earlier build declared otherwise than the chain's steps make them. The
// CFOP codes of purchase items and expense tax lines stored before their
// foreign key stay unchecked, as the chain's step adds that key; a printer's
// reduction stored without counter or grand total holds 0 in them.
void BPAtualizarBancoDeDados::AtualizarVersao506()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao506").rodar([](QuadroDoPasso& p) {
        ajustar(p, {QStringLiteral("NotaEntrada")});
        p.abrir();
        p.alterador().ajustarAoCatalogo(QStringLiteral("ItemNotaEntrada"), {}, {QStringLiteral("R_207")});
        ajustar(p, {QStringLiteral("AutomacaoBomba"), QStringLiteral("ContaAPagarDeNotaEntrada")});
        p.abrir();
        p.alterador().ajustarAoCatalogo(QStringLiteral("TributosDespesa"), {}, {QStringLiteral("R_291")});
        ajustar(p, {QStringLiteral("NotaSaida"), QStringLiteral("GradeComissao"), QStringLiteral("ItemEmpenho"),
                    QStringLiteral("CupomFiscal"), QStringLiteral("ItemNotaSaida"), QStringLiteral("DivergenciaCaixa"),
                    QStringLiteral("ConciliacaoEstoqueSisTubulacao"), QStringLiteral("ZAV"), QStringLiteral("ConPag"),
                    QStringLiteral("EmpresaUsuaria")});
        p.abrir();
        const QString reducao = QStringLiteral("ReducaoZ");
        p.alterador().ajustarAoCatalogo(reducao, p.alterador().semNulos(reducao, QStringLiteral("0")));
        ajustarColunas(p, QStringLiteral("Pessoa"), {QStringLiteral("Cd_IMunicipal"), QStringLiteral("Ds_Complemento")});
        p.fechar();
    });
}

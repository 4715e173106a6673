#include "BPAtualizarBancoDeDados.h"
#include "QuadroDoPasso.h"

// The tables the chain's steps leave in the layout of their time, each
// brought to its declaration: the foreign keys the program no longer
// declares dropped (none holds data), the NOT NULLs of columns the records
// may leave empty relaxed, the product's codes and amounts and the few
// other columns in the kinds the records read, the coupon item's service
// mark added. The receipts' ties to bank entries, which an earlier
// build left out, come with their table.
void BPAtualizarBancoDeDados::AtualizarVersao508()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao508").rodar([](QuadroDoPasso& p) {
        p.ajustarAoCatalogo({"Abastecimento", "Bomba", "Cardex", "Cartao", "Cliente", "ConciliacaoEstoqueTanques",
                             "ContaAPagar", "ContaAReceber", "ContaContabil", "Descarga", "ECFRegistro60Mestre", "Empenho",
                             "EstoqueConsolidado", "ItemCupomFiscal", "LanCcPessoa", "Pagamento", "PagamentoDeConta",
                             "Produto", "RecebimentoPorLanCcBancaria", "RestricaoDeVenda", "SisTubulacao", "TipoCartao",
                             "TipoCartaoCliente", "TipoNF"});
    });
}

// A database an earlier build of this project made from its catalogue of
// the time, stamped 508, brought to the NOT NULLs the chain's steps make,
// which the catalogue now declares too. The chain's indexes, declared with
// them, come with the index pass after the last step, as every declared
// index does.
void BPAtualizarBancoDeDados::AtualizarVersao509()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao509").rodar([](QuadroDoPasso& p) {
        p.ajustarAoCatalogo({"TipoCartao"});
    });
}

// The same for a database stamped 509: the NOT NULLs of the chain's
// products, cards, card types' customers, payables and printers' type-60
// reports, and the card sales' indexes under the names the chain gives
// them. The chain's other indexes come with the index pass.
void BPAtualizarBancoDeDados::AtualizarVersao510()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao510").rodar([](QuadroDoPasso& p) {
        p.ajustarAoCatalogo({"Cartao", "ContaAPagar", "ECFRegistro60Mestre", "Produto", "TipoCartaoCliente",
                             "VendaCartaoPorCupomFiscal"});
    });
}

#include "BPAtualizarBancoDeDados.h"
#include "QuadroDoPasso.h"

// The tables the chain's steps leave in the layout of their time, each
// brought to its declaration: the indexes and foreign keys the program no
// longer declares dropped (none holds data), the NOT NULLs of columns the
// records may leave empty relaxed, the product's codes and amounts and the
// few other columns in the kinds the records read, the coupon item's
// service mark added. The receipts' ties to bank entries, which an earlier
// build left out, come with their table.
void BPAtualizarBancoDeDados::AtualizarVersao508()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao508").rodar([](QuadroDoPasso& p) {
        for (const char* tabela :
             {"Abastecimento", "Bomba", "Cardex", "Cartao", "Cliente", "ConciliacaoEstoqueTanques", "ContaAPagar",
              "ContaAReceber", "ContaContabil", "Descarga", "ECFRegistro60Mestre", "Empenho", "EstoqueConsolidado",
              "ItemCupomFiscal", "LanCcPessoa", "Pagamento", "PagamentoDeConta", "Produto", "RecebimentoPorLanCcBancaria",
              "RestricaoDeVenda", "SisTubulacao", "TipoCartao", "TipoCartaoCliente", "TipoNF"}) {
            p.abrir();
            const QString nome = QLatin1String(tabela);
            p.alterador().ajustarAoCatalogo(nome, p.alterador().semNulos(nome));
        }
        p.fechar();
    });
}

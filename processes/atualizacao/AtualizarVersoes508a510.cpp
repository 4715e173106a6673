#include "BPAtualizarBancoDeDados.h"
#include "QuadroDoPasso.h"

namespace {

// A NULL stored where the catalogue now says NOT NULL without a default
// takes what the record reads for it: the empty text, the 0. A payable's
// type is the exception: no type 0 exists, so it takes type 4 "OUTROS",
// and where a database lacks that type the NULL stays and the step fails
// rather than store a type that names nothing.
const QuadroDoPasso::Preenchimentos& oQueORegistroLe()
{
    const auto nuloVira = [](const char* valor) {
        return [valor](const char* coluna) {
            const QString nome = QLatin1String(coluna);
            return QPair<QString, QString>{nome, QStringLiteral("COALESCE(%1, %2)").arg(nome, QLatin1String(valor))};
        };
    };
    const auto vazio = nuloVira("''");
    const auto zero = nuloVira("0");
    static const QuadroDoPasso::Preenchimentos regras{
        {QStringLiteral("TipoCartao"), {vazio("Nm_TipoCartao")}},
        {QStringLiteral("Produto"), {vazio("Nm_Produto")}},
        {QStringLiteral("Cartao"), {zero("Cd_Cliente"), vazio("Nm_Pessoa")}},
        {QStringLiteral("ContaAPagar"),
         {zero("Cd_Fornecedor"),
          {QStringLiteral("Cd_TipoContaAPagar"),
           QStringLiteral("COALESCE(Cd_TipoContaAPagar, (SELECT T.Cd_TipoContaAPagar FROM TipoContaAPagar T "
                          "WHERE T.Cd_TipoContaAPagar = 4))")}}},
        {QStringLiteral("ECFRegistro60Mestre"), {vazio("Ds_ModeloECF")}},
        {QStringLiteral("TipoCartaoCliente"), {zero("Cd_Cliente"), zero("Cd_PessoaUsuaria")}},
    };
    return regras;
}

}  // namespace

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
                             "TipoCartaoCliente", "TipoNF"},
                            oQueORegistroLe());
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
        p.ajustarAoCatalogo({"TipoCartao"}, oQueORegistroLe());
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
                             "VendaCartaoPorCupomFiscal"},
                            oQueORegistroLe());
    });
}

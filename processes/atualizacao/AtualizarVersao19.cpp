#include "BPAtualizarBancoDeDados.h"
#include "LoteDoPasso.h"
#include "ColunasDosItens.h"
#include "DialetoSql.h"
#include "QuadroDoPasso.h"

#include "Recordset.h"
#include "Tabela.h"

namespace {

// The sale items' tax codes as the products hold them, from "Cd_" to "No_".
const AlteradorDeEsquema::Copia CodigosRenomeados = {{"No_SitTributaria", "Cd_SitTributaria"},
                                                     {"No_TribIcms", "Cd_TribIcms"}};

Tabela itemDoCupom()
{
    Tabela t(QStringLiteral("ItemCupomFiscal"));
    colunasDoItemDoCupom(t, 2);
    chavesDoItemDoCupom(t);
    return t;
}

Tabela itemDaNota()
{
    Tabela t(QStringLiteral("ItemNotaSaida"));
    colunasDoItemDaNota(t, 2);
    chavesDoItemDaNota(t);
    return t;
}

// The old foreign keys are named before the rebuild replaces them: a
// database without one of them fails the step.
void reconstruir(QuadroDoPasso& p, const Tabela& forma, const QStringList& estrangeiras)
{
    p.alterador().exigirEstrangeiras(forma.nome(), estrangeiras);
    p.alterador().reconstruir(forma.nome(), forma, CodigosRenomeados);
}

// Renamed through a temporary name, as the column's first name is taken.
void renomearPorTemporario(QuadroDoPasso& p, const QString& tabela, const QString& de, const QString& temporario,
                           const QString& para)
{
    p.alterador().renomearColuna(tabela, de, temporario);
    p.alterador().renomearColuna(tabela, temporario, para);
}

// A text code between quotes (Null as the empty text); the ICMS code as the
// number it holds, Null when the product has none.
QString codigosDoProduto(const DialetoSql& dialeto, const db::Recordset& item)
{
    const Variant sit = item.valor(QStringLiteral("No_SitTributariaProd"));
    const Variant trib = item.valor(QStringLiteral("No_TribIcmsProd"));
    return QStringLiteral("No_SitTributaria = %1, No_TribIcms = %2")
        .arg(dialeto.text(sit.ehNull() ? QString() : sit.paraString()),
             trib.ehNull() ? QStringLiteral("Null") : dialeto.text(trib.paraString()));
}

void completarItensDoCupom(QuadroDoPasso& p)
{
    db::Recordset itens = p.ler(QStringLiteral(
        "SELECT I.Cd_PessoaUsuaria, I.No_Impressora, I.No_CupomFiscal, I.Dt_Emissao, I.No_Item,\r"
        "       I.No_SitTributaria, I.No_TribIcms,\r"
        "       P.No_SitTributaria AS No_SitTributariaProd, P.No_TribIcms AS No_TribIcmsProd\r"
        "FROM   ItemCupomFiscal I\r"
        "       INNER JOIN Produto P ON I.Cd_Produto = P.Cd_Produto\r"
        "WHERE  (I.No_SitTributaria IS NULL OR I.No_TribIcms IS NULL)\r"
        "AND    P.No_Tipo = 1\r"));
    LoteDoPasso lote(p);
    // One substitution for all: a stored text holding "%2" stays as it is.
    const auto numero = [&](const char* coluna) {
        return QString::number(itens.valor(QLatin1String(coluna)).paraLong());
    };
    for (; !itens.Eof(); itens.MoveNext())
        lote.executar(QStringLiteral("\rUPDATE ItemCupomFiscal\rSET    %1\rWHERE  Cd_PessoaUsuaria = %2\r"
                                      "AND    No_Impressora = %3\rAND    No_CuPomFiscal = %4\r"
                                      "AND    Dt_Emissao = %5\rAND    No_Item = %6\r")
                           .arg(codigosDoProduto(p.dialeto(), itens), numero("Cd_PessoaUsuaria"),
                                numero("No_Impressora"), numero("No_CupomFiscal"),
                                p.data(itens.valor(QStringLiteral("Dt_Emissao")).paraData()), numero("No_Item")));
    lote.enviar();
}

}  // namespace

// The tax codes of the sale documents and products move from the prefix
// Cd_ to No_; products of type 1 without codes get them from their ICMS
// rate, and coupon items lacking codes take their product's, the items'
// updates sent to the server together.
void BPAtualizarBancoDeDados::AtualizarVersao19()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao19").rodar([](QuadroDoPasso& p) {
        p.abrir();
        reconstruir(p, itemDoCupom(),
                    {"CupFis_IteCupFis", "Aba_IteCupFis", "SisTub_IteCupFis", "Pro_IteCupFis", "R_165"});
        renomearPorTemporario(p, "ItemNotaEntrada", "Cd_SitTributaria", "Tmp_No_SitTributaria_5", "No_SitTributaria");
        reconstruir(p, itemDaNota(),
                    {"NotSai_IteNotSai", "Pro_IteNotSai", "SisTub_ItemNotSai", "Car_IteNotFis", "Aba_IteNotSai"});
        renomearPorTemporario(p, "Produto", "Cd_SitTributaria", "Tmp_No_SitTributaria", "No_SitTributaria");
        renomearPorTemporario(p, "Produto", "Cd_TribIcms", "Tmp_No_TribIcms_1", "No_TribIcms");
        renomearPorTemporario(p, "Produto", "Cd_PresIcms", "Tmp_No_PresIcms_2", "No_PresIcms");
        renomearPorTemporario(p, "Produto", "Cd_TribPis", "Tmp_No_TribPis_3", "No_TribPis");
        renomearPorTemporario(p, "Produto", "Cd_TribCofins", "Tmp_No_TribCofins_4", "No_TribCofins");
        p.executar(QStringLiteral(
            "UPDATE Produto\rSET    No_TribIcms = '0', Tx_BaseCalculo = 100, No_SitTributaria = '00',\r"
            "       No_PresIcms = '0', No_TribPis = '0', No_TribCofins = '0'\r"
            "WHERE  No_TribIcms IS NULL\rAND    No_Tipo = 1\rAND    Tx_Icms > 0\r"));
        p.executar(QStringLiteral(
            "UPDATE Produto\rSET    No_TribIcms = '6', Tx_BaseCalculo = 0, No_SitTributaria = '06',\r"
            "       No_PresIcms = '0', No_TribPis = '0', No_TribCofins = '0'\r"
            "WHERE  No_TribIcms IS NULL\rAND    No_Tipo = 1\rAND    Tx_Icms = 0\r"));
        p.executar(QStringLiteral(
            "UPDATE Produto\rSET    No_SitTributaria = '00'\rWHERE  No_SitTributaria IS NULL\rAND    No_TribIcms = '0'\r"));
        completarItensDoCupom(p);
        p.fechar();
    });
}

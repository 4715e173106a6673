#include "PrecoCondicaoEspecial.h"

#include "Connection.h"
#include "Currency.h"
#include "DialetoSql.h"
#include "Enumeracoes.h"
#include "Recordset.h"
#include "VOSistema.h"

#include <optional>

namespace {

// The values a kind uses, converted: a Null that it uses fails the
// conversion (94); a kind without a formula converts nothing.
std::optional<Currency> precoDaCondicao(int tipo, const Variant& T, const Variant& A)
{
    if (!PrecoCondicaoEspecial::preco(tipo, {}, {}))
        return std::nullopt;
    const Currency tabela = tipo == Tp_CondicaoPrecoFixo ? Currency() : T.paraCurrency();
    return PrecoCondicaoEspecial::preco(tipo, tabela, A.paraCurrency());
}

// Three decimals at most, halves away from zero, as the price is written.
Currency emMilesimos(Currency valor)
{
    const int64_t u = valor.unidades();
    const int64_t milesimos = (u < 0 ? -(-u + 5) : u + 5) / 10;
    return Currency::deUnidades(milesimos * 10);
}

}  // namespace

std::optional<Currency> PrecoCondicaoEspecial::preco(int tipo, Currency tabela, Currency alteracao)
{
    const Currency cem = Currency::deInteiro(100);
    switch (tipo) {
    case Tp_CondicaoDescontoPercentual: return tabela.vezesSobre(cem - alteracao, 100);
    case Tp_CondicaoDescontoValor: return tabela - alteracao;
    case Tp_CondicaoAcrescimoPercentual: return tabela.vezesSobre(cem + alteracao, 100);
    case Tp_CondicaoAcrescimoValor: return tabela + alteracao;
    case Tp_CondicaoPrecoFixo: return alteracao;
    default: return std::nullopt;
    }
}

void PrecoCondicaoEspecial::atualizar(VOSistema& sistema, const QString& rotulo, const QString& condicao)
{
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT CondEspecialPreco.*, Produto.Vl_Preco AS Vl_UnitTabela"
                           " FROM CondEspecialPreco INNER JOIN Produto"
                           " ON Produto.Cd_PessoaUsuaria = CondEspecialPreco.Cd_PessoaUsuaria"
                           " AND Produto.Cd_Produto = CondEspecialPreco.Cd_Produto"
                           " WHERE ")
                + condicao,
            &sistema.ConnectionDb(), sistema.Cursor, sistema.LockType != 0 ? sistema.LockType : -1);
    for (; !rs.Eof(); rs.MoveNext()) {
        const std::optional<Currency> preco =
            precoDaCondicao(rs.valor(QStringLiteral("Tp_Condicao")).paraLong(), rs.valor(QStringLiteral("Vl_UnitTabela")),
                            rs.valor(QStringLiteral("Vl_Alteracao")));
        if (!preco)
            continue;
        sistema.AbrirConexao(rotulo);
        sistema.ConnectionDb().Execute(QStringLiteral("UPDATE CondEspecialPreco SET Vl_Preco = %1 WHERE Cd_PessoaUsuaria = %2"
                                                      " AND Cd_Cliente = %3 AND Cd_Produto = %4")
                                           .arg(DialetoSql::money(emMilesimos(*preco)))
                                           .arg(rs.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong())
                                           .arg(rs.valor(QStringLiteral("Cd_Cliente")).paraLong())
                                           .arg(rs.valor(QStringLiteral("Cd_Produto")).paraLong()));
    }
    rs.Close();
}

#include "UnidadeDoLivro.h"

#include "Connection.h"
#include "VOSistema.h"

UnidadeDoLivro::UnidadeDoLivro(VOSistema& sistema, const QString& rotulo, DialetoSql::Livro livro, int32_t dono)
    : m_transacao(sistema, rotulo), m_propria(sistema.Nm_MetodoIniciouTransacao == rotulo)
{
    travarNaTransacao(sistema, livro, dono);
}

void UnidadeDoLivro::travarNaTransacao(VOSistema& sistema, DialetoSql::Livro livro, int32_t dono)
{
    db::Connection& conexao = sistema.ConnectionDb();
    if (!conexao.emTransacao())
        return;
    const QString sql = DialetoSql::de(conexao.motor()).travarLivro(livro, dono);
    if (!sql.isEmpty())
        conexao.Execute(sql);
}

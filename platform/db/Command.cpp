#include "Command.h"
#include "Connection.h"
#include "MapaErros.h"
#include "Sessao.h"
#include "TextoSql.h"
#include "TiposAdo.h"

namespace db {

Command::Command(Connection* conexao, const QString& texto) : m_conexao(conexao), m_texto(texto)
{
}

void Command::adicionarParametro(int tipoAdo, const Variant& valor)
{
    m_parametros.append({tipoAdo, valor});
}

void Command::setValorParametro(int posicao, const Variant& valor)
{
    if (posicao < 0 || posicao >= m_parametros.size())
        throw Erro(ErroNumero::CampoInexistente,
                   QStringLiteral("Item não encontrado: o comando não tem o parâmetro de posição %1.").arg(posicao),
                   QStringLiteral("Command.Parameters"));
    m_parametros[posicao].valor = valor;
}

Recordset Command::Execute()
{
    QList<Variant> valores;
    for (const Parametro& p : m_parametros)
        valores << p.valor;
    return Execute(valores);
}

Recordset Command::Execute(const QList<Variant>& valores)
{
    const QString fonte = QStringLiteral("Command.Execute");
    // A closed connection fails at the opening, after the count.
    const std::shared_ptr<Sessao> sessao = m_conexao ? m_conexao->sessao() : nullptr;
    const int marcas = TextoSql::marcadores(m_texto, sessao ? sessao->motor() : Motor::SQLite);
    if (marcas != valores.size())
        throw Erro(ErroAdo::ParametroSemValor,
                   QStringLiteral("O comando \"%1\" tem %2 parâmetros (?) e recebeu %3 valores.")
                       .arg(TextoSql::resumo(m_texto), QString::number(marcas), QString::number(valores.size())),
                   fonte);
    QList<std::pair<Variant, VarType>> vinculados;
    for (qsizetype i = 0; i < valores.size(); ++i) {
        const int tipoAdo = i < m_parametros.size() ? m_parametros[i].tipoAdo : 0;
        vinculados.append({valores[i], tipoAdo ? varTypeDeAdo(tipoAdo) : VarType::Empty});
    }
    Recordset rs;
    rs.abrirConsulta(m_texto, m_conexao, vinculados, fonte);
    return rs;
}

}  // namespace db

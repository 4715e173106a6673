/*
 * Points the settings at an empty database of the engine under test, words the box expected for it
 * and, on request, creates the catalogue's tables there.
 */
#include "BancoVazio.h"

#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "VOSistema.h"

namespace teste {

void BancoVazio::apontar(VOSistema& vo) const
{
    m_banco.apontar(vo);
    // Copied from the current server, so it has to follow m_banco.apontar().
    vo.ServidorBdPadrao = vo.ServidorBd;
}

CaixaMensagemRoteirizada::Caixa BancoVazio::aviso() const
{
    const QString texto =
        emPostgreSQL()
            ? QStringLiteral("O banco de dados \"%1\" do servidor \"%2\" está vazio: não tem as tabelas do sistema.\r\n"
                             "Prepare-o com o comando:\r\n./run.sh --postgresql HOST[:PORTA] BANCO USUARIO")
                  .arg(m_banco.nomeBanco(), m_banco.servidor())
            : QStringLiteral("O banco de dados SQLite \"%1\" está vazio: não tem as tabelas do sistema.")
                  .arg(m_banco.servidor());
    return {texto, QStringLiteral("Banco de dados vazio"), vbOKOnly, vbCritical};
}

void BancoVazio::preparar(const std::function<void(db::Connection&)>& linhas) const
{
    db::Connection conexao;
    conexao.setConnectionString(m_banco.stringConexao());
    conexao.Open();
    CriadorBanco(Catalogo::padrao()).criar(conexao);
    // The default argument is an empty function, and calling one throws; the rows need the tables
    // made just before.
    if (linhas)
        linhas(conexao);
    conexao.Close();
}

}  // namespace teste

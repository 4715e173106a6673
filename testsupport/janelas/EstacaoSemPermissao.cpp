#include "EstacaoSemPermissao.h"

#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Erro.h"
#include "VOSistema.h"

#include <QCoreApplication>
#include <atomic>

namespace teste {

namespace {

const QString SenhaDoPapel = QStringLiteral("sem-permissao");

}  // namespace

EstacaoSemPermissao::EstacaoSemPermissao()
{
    static std::atomic<int> feitos{0};
    m_papel = QStringLiteral("vexo_sem_permissao_%1_%2").arg(QCoreApplication::applicationPid()).arg(++feitos);
    if (!emPostgreSQL() || !m_banco.disponivel()) {
        m_falha = QStringLiteral("sem o servidor PostgreSQL de teste");
        return;
    }
    try {
        db::Connection conexao;
        conexao.setConnectionString(m_banco.stringConexao());
        conexao.Open();
        CriadorBanco(Catalogo::padrao()).criar(conexao);
        conexao.Close();
        m_banco.administrar({QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(m_papel, SenhaDoPapel)});
    } catch (const Erro& e) {
        m_falha = e.descricao();
    }
}

EstacaoSemPermissao::~EstacaoSemPermissao()
{
    if (!emPostgreSQL() || !m_banco.disponivel())
        return;
    try {
        m_banco.soltarSessoes();
        m_banco.administrar({QStringLiteral("DROP ROLE IF EXISTS %1").arg(m_papel)});
    } catch (...) {
    }
}

void EstacaoSemPermissao::apontar(VOSistema& vo) const
{
    m_banco.apontar(vo);
    vo.ServidorBdPadrao = vo.ServidorBd;
    vo.Nm_UsuarioBD = m_papel;
    vo.Ds_SenhaDB = SenhaDoPapel;
}

CaixaMensagemRoteirizada::Caixa EstacaoSemPermissao::aviso() const
{
    return {QStringLiteral("O banco de dados \"%1\" do servidor \"%2\" tem a estação, mas o usuário \"%3\" não tem "
                           "permissão nas suas tabelas.\r\nO administrador do servidor a dá com o comando:\r\nGRANT %4 "
                           "TO %3")
                .arg(m_banco.nomeBanco(), m_banco.servidor(), m_papel, m_banco.usuario()),
            QStringLiteral("Banco de dados sem permissão"), vbOKOnly, vbCritical};
}

}  // namespace teste

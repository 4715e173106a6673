#include "EstacaoDeTeste.h"

#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "ConexaoAberta.h"
#include "Connection.h"
#include "EstacaoDemo.h"
#include "FigurasDosEstados.h"
#include "Recordset.h"
#include "VOSistema.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace teste {

EstacaoDeTeste::EstacaoDeTeste(const BancoDeTeste& banco) : m_banco(banco)
{
    Catalogo::padrao().tornarAtual();
    QDir().mkpath(pastaExecucao());
    // The runtime folder is private, as the user's session makes it.
    QFile::setPermissions(pastaExecucao(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void EstacaoDeTeste::preparar() const
{
    BOSistema sistema;
    VOSistema& vo = sistema.ObVO();
    m_banco.apontar(vo);
    vo.ServidorBdPadrao = vo.ServidorBd;
    vo.Ds_PathArquivos = m_pasta.caminho(QStringLiteral("compartilhado"));
    vo.Cd_PessoaUsuaria = EstacaoDemo::Empresa;
    vo.No_CorFundo = 0xFFFFFF;
    vo.No_CorRealceFoco = 0xFFC0C0;
    ASSERT_TRUE(QDir().mkpath(vo.Ds_PathArquivos));
    ASSERT_TRUE(FigurasDosEstados::desenhar(vo.Ds_PathArquivos));
    sistema.Salvar();
}

QProcessEnvironment EstacaoDeTeste::ambiente() const
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ambiente.insert(QStringLiteral("VEXO_HOME"), m_pasta.caminho());
    ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), pastaExecucao());
    return ambiente;
}

int32_t EstacaoDeTeste::versaoGravada() const
{
    return coluna(QStringLiteral("SELECT No_VersaoBD FROM Parametro")).value(0).toInt();
}

QStringList EstacaoDeTeste::coluna(const QString& sql) const
{
    BOSistema sistema;
    m_banco.apontar(sistema.ObVO());
    ConexaoAberta aberta(sistema.ObVO(), QStringLiteral("EstacaoDeTeste"));
    db::Recordset rs;
    rs.Open(sql, &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
    QStringList valores;
    for (; !rs.Eof(); rs.MoveNext())
        valores << rs.Fields(0).Value().paraString();
    rs.Close();
    aberta.fechar();
    return valores;
}

}  // namespace teste

#include "EstacaoNaVersao18.h"

#include "BOSistema.h"
#include "BPAtualizarBancoDeDados.h"
#include "ClienteDoCanal.h"
#include "Catalogo.h"
#include "CatalogoNaVersao18.h"
#include "ColunasDaTabela.h"
#include "Connection.h"
#include "DialetoSql.h"
#include "EsperaComPrazo.h"
#include "EstacaoDemo.h"
#include "FigurasDosEstados.h"
#include "ProgramaEmProcesso.h"
#include "Recordset.h"
#include "VOSistema.h"
#include "VOUsuario.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace teste {
namespace {

const QString Rotulo = QStringLiteral("EstacaoNaVersao18");

// The manager as the demonstration station's, its employee's, with every
// right column the old table holds set.
QString gerente()
{
    VOUsuario usuario;
    usuario.setDs_Senha(EstacaoDemo::Senha);
    QStringList colunas{QStringLiteral("Cd_PessoaUsuaria"), QStringLiteral("Cd_Usuario"),
                        QStringLiteral("Nm_Usuario"), QStringLiteral("Ds_CriptoSenha"), QStringLiteral("Cd_Funcionario")};
    QStringList valores{QString::number(EstacaoDemo::Empresa), QString::number(EstacaoDemo::UsuarioDoGerente),
                        QLatin1Char('\'') + EstacaoDemo::LoginDoGerente + QLatin1Char('\''),
                        QLatin1Char('\'') + usuario.Ds_CriptoSenha + QLatin1Char('\''), QString::number(EstacaoDemo::Gerente)};
    for (const db::InfoColuna& coluna : catalogoNaVersao18().colunas(QStringLiteral("Usuario"))->lista()) {
        if (coluna.nome.startsWith(QLatin1String("Fl"))) {
            colunas << coluna.nome;
            valores << QStringLiteral("'1'");
        }
    }
    return QStringLiteral("INSERT INTO Usuario (%1) VALUES (%2)").arg(colunas.join(QStringLiteral(", ")),
                                                                     valores.join(QStringLiteral(", ")));
}

}  // namespace

EstacaoNaVersao18::EstacaoNaVersao18()
{
    Catalogo::padrao().tornarAtual();
    QDir().mkpath(pastaExecucao());
    // The runtime folder is private, as the user's session makes it.
    QFile::setPermissions(pastaExecucao(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void EstacaoNaVersao18::preparar()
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
    sistema.AbrirConexao(Rotulo);
    for (const QString& sql : {
             QStringLiteral("INSERT INTO AtividadeEconomica (Cd_AtividadeEconomica, Nm_AtividadeEconomica, "
                            "Ic_VendeCombustiveis) VALUES ('4731', 'Comércio varejista de combustíveis', 1)"),
             QStringLiteral("UPDATE Pessoa SET Nm_Pessoa = 'POSTO VEXO DEMONSTRAÇÃO', Nm_Fantasia = 'POSTO VEXO' "
                            "WHERE Cd_Pessoa = 1"),
             QStringLiteral("UPDATE EmpresaUsuaria SET Cd_AtividadeEconomica = '4731'"),
             QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (%1, %2)")
                 .arg(EstacaoDemo::Gerente)
                 .arg(DialetoSql::text(EstacaoDemo::NomeDoGerente)),
             QStringLiteral("INSERT INTO Funcionario (Cd_PessoaUsuaria, Cd_Funcionario) VALUES (%1, %2)")
                 .arg(EstacaoDemo::Empresa)
                 .arg(EstacaoDemo::Gerente),
             gerente()})
        vo.ConnectionDb().Execute(sql);
    sistema.FecharConexao(Rotulo);
    sistema.Salvar();
}

QProcessEnvironment EstacaoNaVersao18::ambiente() const
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ambiente.insert(QStringLiteral("VEXO_HOME"), m_pasta.caminho());
    ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), pastaExecucao());
    return ambiente;
}

void EstacaoNaVersao18::iniciarAteALogin(ProgramaEmProcesso& programa, ClienteDoCanal& canal, const QString& nome,
                                         int prazoMs) const
{
    ASSERT_TRUE(programa.iniciar(ambiente()));
    ASSERT_TRUE(canal.conectar(QDir(pastaExecucao()).filePath(nome + QStringLiteral(".canal")), prazoMs));
    for (int aviso = 0; aviso < Avisos; ++aviso)
        ASSERT_EQ(canal.responderCaixa(QStringLiteral("OK")).toStdString(), "");
    ASSERT_TRUE(esperarAte([&] { return canal.ler(QStringLiteral("Senha/cmdOk")).visivel; }, prazoMs))
        << canal.dialogosSemResposta().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(versaoGravada(), BPAtualizarBancoDeDados::Revisao) << "the whole chain committed before the login";
}

int32_t EstacaoNaVersao18::versaoGravada() const
{
    return coluna(QStringLiteral("SELECT No_VersaoBD FROM Parametro")).value(0).toInt();
}

QStringList EstacaoNaVersao18::coluna(const QString& sql) const
{
    BOSistema sistema;
    m_banco.apontar(sistema.ObVO());
    sistema.AbrirConexao(Rotulo);
    db::Recordset rs;
    rs.Open(sql, &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
    QStringList valores;
    for (; !rs.Eof(); rs.MoveNext())
        valores << rs.Fields(0).Value().paraString();
    rs.Close();
    sistema.FecharConexao(Rotulo);
    return valores;
}

}  // namespace teste

/*
 * Gives tests a program folder whose settings point at a given test database, and drives the
 * program's login through its channel. The constructor makes the private runtime folder,
 * preparar() writes the settings, and ambiente() yields the variables that lead a started program
 * to both. cadastroDoPosto() only returns statements, leaving the caller to execute them in order.
 * versaoGravada() and coluna() open a connection of their own at each call, so they need nothing
 * left open by the caller.
 */
#include "EstacaoDeTeste.h"

#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "ClienteDoCanal.h"
#include "ConexaoAberta.h"
#include "Connection.h"
#include "EsperaComPrazo.h"
#include "DialetoSql.h"
#include "EsquemaNoBanco.h"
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

// The manager as the demonstration station's, its employee's, with every
// right column the user table holds set.
QString gerente(const DialetoSql& d, const FormaDaTabela& usuarios)
{
    // The object is used only to turn the password into Ds_CriptoSenha: the setter must run before
    // that field is read below.
    VOUsuario usuario;
    usuario.setDs_Senha(EstacaoDemo::Senha);
    QStringList colunas{QStringLiteral("Cd_PessoaUsuaria"), QStringLiteral("Cd_Usuario"),
                        QStringLiteral("Nm_Usuario"), QStringLiteral("Ds_CriptoSenha"), QStringLiteral("Cd_Funcionario")};
    QStringList valores{QString::number(EstacaoDemo::Empresa), QString::number(EstacaoDemo::UsuarioDoGerente),
                        d.text(EstacaoDemo::LoginDoGerente), d.text(usuario.Ds_CriptoSenha),
                        QString::number(EstacaoDemo::Gerente)};
    // The flags come from the table as it stands in the database, so the same code suits an old
    // schema with fewer of them and the current one. Names and values are appended in step, as the
    // INSERT pairs them by position.
    for (const FormaDaTabela::Coluna& coluna : usuarios.colunas) {
        if (coluna.nome.startsWith(QLatin1String("fl"), Qt::CaseInsensitive)) {
            colunas << coluna.nome;
            valores << QStringLiteral("'1'");
        }
    }
    // Both texts go into one arg() call, which replaces in a single pass; a percent sign followed
    // by a digit inside a value would survive, unlike with two chained calls.
    return QStringLiteral("INSERT INTO Usuario (%1) VALUES (%2)")
        .arg(colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
}

}  // namespace

// Rows referred to come first: the activity before the company that names it, the person before
// the employee, the employee before the user. The UPDATEs expect the company to exist already as
// person 1, and the Usuario table must exist, because the result of lerTabela is dereferenced.
QStringList EstacaoDeTeste::cadastroDoPosto(db::Connection& conexao)
{
    return {QStringLiteral("INSERT INTO AtividadeEconomica (Cd_AtividadeEconomica, Nm_AtividadeEconomica, "
                           "Ic_VendeCombustiveis) VALUES ('4731', 'Comércio varejista de combustíveis', 1)"),
            QStringLiteral("UPDATE Pessoa SET Nm_Pessoa = 'POSTO VEXO DEMONSTRAÇÃO', Nm_Fantasia = 'POSTO VEXO' "
                           "WHERE Cd_Pessoa = 1"),
            QStringLiteral("UPDATE EmpresaUsuaria SET Cd_AtividadeEconomica = '4731'"),
            QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (%1, %2)")
                .arg(EstacaoDemo::Gerente)
                .arg(DialetoSql::de(conexao.motor()).text(EstacaoDemo::NomeDoGerente)),
            QStringLiteral("INSERT INTO Funcionario (Cd_PessoaUsuaria, Cd_Funcionario) VALUES (%1, %2)")
                .arg(EstacaoDemo::Empresa)
                .arg(EstacaoDemo::Gerente),
            gerente(DialetoSql::de(conexao.motor()), *EsquemaNoBanco::lerTabela(conexao, QStringLiteral("Usuario")))};
}

// Only a reference to the database is kept, so it must outlive the station.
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
    // Copied after apontar(), which points the settings at the test database; done earlier, it
    // would copy the previous value.
    vo.ServidorBdPadrao = vo.ServidorBd;
    vo.Ds_PathArquivos = m_pasta.caminho(QStringLiteral("compartilhado"));
    vo.Cd_PessoaUsuaria = EstacaoDemo::Empresa;
    // A failed ASSERT leaves this function at once, before Salvar(), so no settings are written
    // without the shared folder and its figures.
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
    // With no row, or a text that is not a number, the result is 0.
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

// An empty text from the channel means that the action succeeded. The time limit applies to each
// wait separately, so 5000 ms allows up to 10000 in all. A failed ASSERT returns only from here;
// the calling test goes on unless it checks for the failure.
void EstacaoDeTeste::entrarComoGerente(ClienteDoCanal& canal, int prazoMs)
{
    ASSERT_EQ(canal.clicar(QStringLiteral("Senha/OptEntrada(1)")).toStdString(), "");
    ASSERT_TRUE(esperarAte([&] { return canal.ler(QStringLiteral("Senha/Nm_Usuario")).habilitado; }, prazoMs));
    ASSERT_EQ(canal.teclas(QStringLiteral("Senha/Nm_Usuario"), QStringLiteral("gerente")).toStdString(), "");
    ASSERT_EQ(canal.teclas(QStringLiteral("Senha/Ds_Senha"), EstacaoDemo::Senha).toStdString(), "");
    ASSERT_EQ(canal.clicar(QStringLiteral("Senha/cmdOk")).toStdString(), "");
    // Both conditions are needed: the main window may be listed while the login is still open.
    ASSERT_TRUE(esperarAte([&] { return canal.janelas().contains(QStringLiteral("Principal")) &&
                                        !canal.janelas().contains(QStringLiteral("Senha")); }, prazoMs))
        << canal.dialogosSemResposta().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(canal.ler(QStringLiteral("Principal/Panel3")).texto, EstacaoDemo::LoginDoGerente);
    // This is the trade name, Nm_Fantasia, that cadastroDoPosto() writes, not the longer
    // Nm_Pessoa.
    EXPECT_EQ(canal.ler(QStringLiteral("Principal/Panel2")).texto, QStringLiteral("POSTO VEXO"));
}

void EstacaoDeTeste::sairPelaSenha(ClienteDoCanal& canal, ProgramaEmProcesso& programa, int prazoMs)
{
    ASSERT_EQ(canal.tecla(QStringLiteral("Senha/OptEntrada(0)"), QStringLiteral("Space")).toStdString(), "");
    ASSERT_EQ(canal.clicar(QStringLiteral("Senha/cmdOk")).toStdString(), "");
    EXPECT_TRUE(programa.esperarFim(prazoMs));
}

}  // namespace teste

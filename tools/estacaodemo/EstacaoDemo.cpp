#include "EstacaoDemo.h"

#include "BOSistema.h"
#include "Caminhos.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "DALECF.h"
#include "VOECF.h"
#include "VOSistema.h"
#include "VOUsuario.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace {

const QString Rotulo = QStringLiteral("EstacaoDemo.preparar");

// The software fiscal printer's own serial number and the model whose driver
// speaks to it.
const QString SerieDoSimulador = QStringLiteral("BE0000SIM000001");
constexpr NmModeloECFEnum ModeloDoSimulador = ModeloECFBematechMP3000FITH;

// Every right of the demonstration's cashier is granted.
QString usuarioComTodosOsDireitos(const VOUsuario& usuario)
{
    QStringList colunas{QStringLiteral("Cd_PessoaUsuaria"), QStringLiteral("Cd_Usuario"),
                        QStringLiteral("Nm_Usuario"), QStringLiteral("Ds_CriptoSenha"),
                        QStringLiteral("Cd_Funcionario")};
    QStringList valores{QString::number(EstacaoDemo::Empresa), QString::number(EstacaoDemo::Usuario),
                        QLatin1Char('\'') + EstacaoDemo::Login + QLatin1Char('\''),
                        QLatin1Char('\'') + usuario.Ds_CriptoSenha + QLatin1Char('\''),
                        QString::number(EstacaoDemo::Caixa)};
    for (const DescritorPropriedade& p : VOUsuario::Tabela().itens()) {
        if (QLatin1String(p.nome).startsWith(QLatin1String("Fl"))) {
            colunas << QLatin1String(p.nome);
            valores << QStringLiteral("'1'");
        }
    }
    return QStringLiteral("INSERT INTO Usuario (%1) VALUES (%2)").arg(colunas.join(QStringLiteral(", ")),
                                                                     valores.join(QStringLiteral(", ")));
}

void preencherBanco(BOSistema& sistema)
{
    VOSistema& vo = sistema.ObVO();
    db::Connection& conexao = vo.ConnectionDb();
    CriadorBanco().criar(conexao);
    VOUsuario usuario;
    usuario.setDs_Senha(EstacaoDemo::Senha);
    vo.IniciarTransacao(Rotulo);
    for (const QString& sql : {
             QStringLiteral("INSERT INTO AtividadeEconomica (Cd_AtividadeEconomica, Nm_AtividadeEconomica, "
                            "Ic_VendeCombustiveis) VALUES ('4731', 'Comércio varejista de combustíveis', 1)"),
             QStringLiteral("UPDATE Pessoa SET Nm_Pessoa = 'POSTO VEXO DEMONSTRAÇÃO', Nm_Fantasia = 'POSTO VEXO' "
                            "WHERE Cd_Pessoa = 1"),
             QStringLiteral("UPDATE EmpresaUsuaria SET Cd_AtividadeEconomica = '4731'"),
             QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (2, 'OPERADOR DE CAIXA')"),
             QStringLiteral("INSERT INTO Funcionario (Cd_PessoaUsuaria, Cd_Funcionario) VALUES (1, 2)"),
             QStringLiteral("UPDATE SequenciadorGeral SET No_Sequencial = 3 WHERE Nm_Atributo = 'Cd_Pessoa'"),
             usuarioComTodosOsDireitos(usuario),
         })
        conexao.Execute(sql);
    DALECF impressora;
    impressora.setObVOSistema(&vo);
    VOECF& ecf = impressora.ObVO();
    ecf.Cd_PessoaUsuaria = EstacaoDemo::Empresa;
    ecf.No_Impressora = EstacaoDemo::Impressora;
    ecf.Cd_ModeloECF = ModeloDoSimulador;
    ecf.No_Serie = SerieDoSimulador;
    // The point of sale binds its printer by the enciphered serial.
    QString serie = SerieDoSimulador;
    ecf.No_SerieCriptografadaBLOWFISH = sistema.Encriptar(serie);
    impressora.Incluir();
    vo.GravarTransacao(Rotulo);
}

}  // namespace

bool EstacaoDemo::preparar(const Banco& banco)
{
    const QString programa = Caminhos::pastaPrograma();
    BOSistema sistema;
    VOSistema& vo = sistema.ObVO();
    vo.ServidorBdPadrao = QDir(programa).filePath(QStringLiteral("Vexo.db"));
    if (QFile::exists(QDir(programa).filePath(QStringLiteral("Vexo.ini"))) || QFile::exists(vo.ServidorBdPadrao))
        return false;
    vo.ServidorBd = vo.ServidorBdPadrao;
    if (banco)
        banco(vo);
    vo.Ds_PathArquivos = QDir(programa).filePath(QStringLiteral("compartilhado"));
    vo.Cd_PessoaUsuaria = Empresa;
    vo.No_Ecf = Impressora;
    // Unset colours are black: the station starts with the programs' own.
    vo.No_CorFundo = 0xFFFFFF;
    vo.No_CorRealceFoco = 0xFFC0C0;
    QDir().mkpath(vo.Ds_PathArquivos);
    sistema.AbrirConexao(Rotulo);
    preencherBanco(sistema);
    sistema.FecharConexao(Rotulo);
    sistema.Salvar();
    return true;
}

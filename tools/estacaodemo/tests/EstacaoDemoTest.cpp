#include "ArquivoDeChavePrivada.h"
#include "AssinaturaDigital.h"
#include "BOAtividadeEconomica.h"
#include "BOAutomacaoBomba.h"
#include "BOAutomacaoCBC04.h"
#include "BOBomba.h"
#include "BOEmpresaUsuaria.h"
#include "BOFecDiario.h"
#include "BOLmc.h"
#include "Data.h"
#include "VOLMC.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "Catalogo.h"
#include "Connection.h"
#include "ConteudoDeArquivo.h"
#include "DALECF.h"
#include "EstacaoDemo.h"
#include "Erro.h"
#include "Esquema.h"
#include "GravacaoInterrompida.h"
#include "EsquemasDaEstacao.h"
#include "ImpressoraFiscal.h"
#include "LinhaRoteirizada.h"
#include "PastaDeProgramaTemporaria.h"
#include "PastaSemEscrita.h"
#include "PontoDeParada.h"
#include "Recordset.h"
#include "ReservaSQLite.h"
#include "RelogioFalso.h"
#include "SimuladorCBC04.h"
#include "SimuladorECF.h"
#include "VOECF.h"
#include "VOSistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QScopeGuard>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

class EstacaoDemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_esquemaAnterior = db::Esquema::atual();
        Catalogo::padrao().tornarAtual();
    }
    void TearDown() override { db::Esquema::instalar(m_esquemaAnterior); }

    QString banco() const { return pasta.caminho(QStringLiteral("Vexo.db")); }
    QByteArray configuracoes() const
    {
        return teste::conteudo(pasta.caminho(QStringLiteral("Vexo.ini")))
               + teste::conteudo(pasta.caminho(QStringLiteral("Source")));
    }

    teste::PastaDeProgramaTemporaria pasta;

private:
    const db::Esquema* m_esquemaAnterior = nullptr;
};

// What the point of sale reads at its start is there: its settings point at
// the embedded database and a shared folder that exists, the company sells
// fuel, the demo login passes the login's own password check and the
// printer row names the software printer, its serial also enciphered, under
// a model that has a driver.
TEST_F(EstacaoDemoTest, PreparaOQueAPartidaEOLoginLeem)
{
    ASSERT_EQ(EstacaoDemo::preparar(), EstacaoDemo::Preparo::Preparada);
    BOSistema sistema;
    const VOSistema& vo = sistema.Consultar(false);
    EXPECT_EQ(vo.ServidorBdPadrao, banco());
    EXPECT_EQ(vo.Cd_PessoaUsuaria, EstacaoDemo::Empresa);
    EXPECT_TRUE(QDir(vo.Ds_PathArquivos).exists());
    EXPECT_EQ(vo.No_CorFundo, 0xFFFFFF) << "windows not black";
    EXPECT_EQ(vo.No_CorRealceFoco, 0xFFC0C0);
    sistema.ObVO().ServidorBd = vo.ServidorBdPadrao;
    // The fiscal files are signed with a key file only this user may read.
    EXPECT_EQ(QFile::permissions(pasta.caminho(QStringLiteral("chave-ead.pem"))),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    QString assinado = pasta.caminho(QStringLiteral("assinado.txt"));
    teste::substituirConteudo(assinado, "E1ABC\r\n");
    bool quebra = false;
    EXPECT_EQ(Criptografia::AssinarArquivoDigitalmente(assinado, quebra).size(), 256);

    const QString rotulo = QStringLiteral("Teste");
    sistema.AbrirConexao(rotulo);
    BOEmpresaUsuaria empresa;
    empresa.setObBOSistema(&sistema);
    empresa.ObVO().setCd_PessoaUsuaria(EstacaoDemo::Empresa);
    empresa.Consultar(false);
    BOAtividadeEconomica atividade;
    atividade.setObBOSistema(&sistema);
    atividade.ObVO().Cd_AtividadeEconomica = empresa.ObVO().Cd_AtividadeEconomica;
    EXPECT_TRUE(atividade.Consultar(false).Ic_VendeCombustiveis);

    // The cashier and the office's manager log in with the same password;
    // the manager's staff member has a name of its own.
    struct Login {
        QString nome;
        int32_t usuario, funcionario;
    };
    for (const Login& l : {Login{EstacaoDemo::Login, EstacaoDemo::Usuario, EstacaoDemo::Caixa},
                           Login{EstacaoDemo::LoginDoGerente, EstacaoDemo::UsuarioDoGerente, EstacaoDemo::Gerente}}) {
        SCOPED_TRACE(l.nome.toStdString());
        BOUsuario usuario;
        usuario.setObBOSistema(&sistema);
        usuario.ObVO().Cd_PessoaUsuaria = EstacaoDemo::Empresa;
        usuario.ObVO().Nm_Usuario = l.nome;
        usuario.ObVO().setDs_Senha(EstacaoDemo::Senha);
        EXPECT_TRUE(usuario.SenhaConfere());
        EXPECT_EQ(usuario.ObVO().Cd_Usuario, l.usuario);
        EXPECT_EQ(usuario.ObVO().Cd_Funcionario(), l.funcionario);
        EXPECT_EQ(usuario.ObVO().FlMCupomFiscal_I, 1);
    }
    db::Recordset pessoa;
    pessoa.Open(QStringLiteral("SELECT Nm_Pessoa FROM Pessoa INNER JOIN Funcionario ON Funcionario.Cd_Funcionario = "
                               "Pessoa.Cd_Pessoa WHERE Cd_Pessoa = %1")
                    .arg(EstacaoDemo::Gerente),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
    ASSERT_FALSE(pessoa.Eof());
    EXPECT_EQ(pessoa.valor(QStringLiteral("Nm_Pessoa")).paraString(), EstacaoDemo::NomeDoGerente);

    DALECF impressora;
    impressora.setObVOSistema(&sistema.ObVO());
    impressora.ObVO().Cd_PessoaUsuaria = EstacaoDemo::Empresa;
    impressora.ObVO().No_Impressora = vo.No_Ecf;
    impressora.Consultar(false);
    EXPECT_EQ(impressora.ObVO().No_Serie, QStringLiteral("BE0000SIM000001"));
    QString cifrada = impressora.ObVO().No_SerieCriptografadaBLOWFISH;
    EXPECT_EQ(sistema.Desencriptar(cifrada), QStringLiteral("BE0000SIM000001")) << "the sale screen binds by it";
    EXPECT_NE(ImpressoraFiscal::criar(impressora.ObVO().Cd_ModeloECF), nullptr) << "a model with a driver";
    sistema.FecharConexao(rotulo);
}

// The forecourt is the one the box simulator serves: a nozzle row for each
// of its nozzles, pumps numbered in its order, whose totaliser the CBC04
// driver reads from the box, selling at the box's price, rows that pass the
// nozzle's own rules and held by a shift of a cash group that exists (the
// manager stores a dispensing with its nozzle's shift, which the office
// closes only under a group); the last nozzle sells the second fuel. The automation is this computer's
// CBC04 on the run command's port, its counter just before the box's first
// record.
TEST_F(EstacaoDemoTest, PistaEhADoSimuladorDaCaixa)
{
    ASSERT_EQ(EstacaoDemo::preparar(), EstacaoDemo::Preparo::Preparada);
    RelogioFalso relogio{Data::civil(QDate(2026, 12, 16), QTime(14, 0))};
    SimuladorCBC04 caixa;
    BOSistema sistema;
    sistema.Consultar(false);
    sistema.ObVO().ServidorBd = sistema.ObVO().ServidorBdPadrao;
    sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(EstacaoDemo::Empresa);
    auto linha = std::make_unique<LinhaRoteirizada>();
    linha->aoEscrever = [&](const QByteArray& bytes) { return caixa.receber(bytes); };
    BOAutomacaoCBC04 driver(std::move(linha));
    driver.setObBOSistema(&sistema);

    const QString rotulo = QStringLiteral("Teste");
    sistema.AbrirConexao(rotulo);
    db::Recordset bicos;
    bicos.Open(QStringLiteral("SELECT Cd_Bomba, Ds_Bomba, Ds_Bico, De_EnderecoLogicoBico FROM Bomba ORDER BY Cd_Bomba"),
               &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
    QStringList enderecos;
    for (; !bicos.Eof(); bicos.MoveNext()) {
        enderecos << bicos.valor(QStringLiteral("De_EnderecoLogicoBico")).paraString();
        EXPECT_EQ(bicos.valor(QStringLiteral("Cd_Bomba")).paraLong(), enderecos.size());
        // The pump and nozzle the coupon's closing text names.
        EXPECT_EQ(bicos.valor(QStringLiteral("Ds_Bomba")).paraString(), QStringLiteral("0%1").arg(enderecos.size()));
        EXPECT_EQ(bicos.valor(QStringLiteral("Ds_Bico")).paraString(), QStringLiteral("1"));
    }
    bicos.Close();
    EXPECT_EQ(enderecos, SimuladorCBC04::Bicos);

    for (const QString& endereco : std::as_const(enderecos)) {
        SCOPED_TRACE(endereco.toStdString());
        BOBomba bico;
        bico.setObBOSistema(&sistema);
        bico.ObVO().Cd_PessoaUsuaria = EstacaoDemo::Empresa;
        bico.ObVO().Cd_Bomba = static_cast<uint8_t>(enderecos.indexOf(endereco) + 1);
        bico.Consultar(false);
        EXPECT_NO_THROW(bico.Validar(Tp_EdicaoAlteracao));
        EXPECT_EQ(bico.ObVO().Cd_Produto(), endereco == SimuladorCBC04::Bicos.last() ? EstacaoDemo::SegundoCombustivel
                                                                                 : EstacaoDemo::Combustivel);
        EXPECT_EQ(bico.ObVO().Vl_PrecoVenda(), Currency::deUnidades(caixa.precoEmMilesimos(endereco) * 10));
        EXPECT_NO_THROW(driver.LerEncerranteBomba(bico));
        EXPECT_DOUBLE_EQ(bico.ObVO().No_UltEncerranteAutomacao, caixa.encerrante(endereco) / 100.0);
        db::Recordset turno;
        turno.Open(QStringLiteral("SELECT Cd_Caixa FROM Caixa INNER JOIN TipoCaixa ON TipoCaixa.Cd_TipoCaixa = "
                                  "Caixa.Cd_TipoCaixa WHERE Cd_Caixa = %1")
                       .arg(bico.ObVO().Cd_Caixa),
                   &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        EXPECT_FALSE(bico.ObVO().Cd_Caixa == 0 || turno.Eof()) << "no shift holds the nozzle";
        turno.Close();
    }

    BOAutomacaoBomba& automacao = sistema.ObBOAutomacaoBomba();
    automacao.ObVO().Cd_PessoaUsuaria = EstacaoDemo::Empresa;
    automacao.Consultar(false);
    EXPECT_EQ(automacao.ObVO().Cd_ModeloAutomacaoBombas, ModeloAutomacaoBombasCBC04);
    EXPECT_EQ(automacao.ObVO().No_PortaAutomacao, EstacaoDemo::PortaDaAutomacao);
    EXPECT_EQ((automacao.ObVO().No_ContadorAutomacaoBombas + 1) % 1000, caixa.ponteiro());
    EXPECT_NO_THROW(automacao.Validar(Tp_EdicaoAlteracao)) << "this computer is the automation's";
    sistema.FecharConexao(rotulo);
}

// The day screens' three state pictures, each its own colour at the centre.
TEST_F(EstacaoDemoTest, FigurasDosEstadosDasTarefas)
{
    ASSERT_EQ(EstacaoDemo::preparar(), EstacaoDemo::Preparo::Preparada);
    BOSistema sistema;
    const VOSistema& vo = sistema.Consultar(false);
    QList<QRgb> centros;
    for (const char* nome : {"amarelo.bmp", "verde.bmp", "vermelho.bmp"}) {
        SCOPED_TRACE(nome);
        const QImage figura(QDir(vo.Ds_PathArquivos).filePath(QStringLiteral("Imagens/") + QLatin1String(nome)));
        ASSERT_FALSE(figura.isNull());
        EXPECT_LE(figura.height(), 16) << "fits a grid row";
        centros << figura.pixel(figura.width() / 2, figura.height() / 2);
    }
    EXPECT_GT(qRed(centros[0]), 200);
    EXPECT_GT(qGreen(centros[0]), 150);
    EXPECT_LT(qBlue(centros[0]), 100);
    EXPECT_GT(qGreen(centros[1]), qRed(centros[1]) + 100);
    EXPECT_GT(qRed(centros[2]), qGreen(centros[2]) + 100);
}

// What the folder holds after a preparation, as the programs need it: the
// station's tables with its two logins, the settings naming the folder's
// database and a shared folder that exists, the signing key, and nothing
// left under the name the database is made under.
std::string pastaDaEstacao(const teste::PastaDeProgramaTemporaria& pasta)
{
    QStringList partes;
    {
        db::Connection conexao;
        conexao.setConnectionString(
            QStringLiteral("Provider=SQLite;Data Source=%1;").arg(pasta.caminho(QStringLiteral("Vexo.db"))));
        try {
            conexao.Open();
            db::Recordset rs;
            rs.Open(QStringLiteral("SELECT COUNT(*) AS Qt FROM Usuario"), &conexao, db::adOpenStatic, db::adLockReadOnly);
            partes << QStringLiteral("estacao=%1 usuarios=%2")
                          .arg(db::EsquemasDaEstacao::ler(conexao).join(u','),
                               QString::number(rs.valor(QStringLiteral("Qt")).paraLong()));
            rs.Close();
            conexao.Close();
        } catch (const Erro& e) {
            partes << e.descricao();
        }
    }
    db::ReservaSQLite::esvaziar();
    BOSistema sistema;
    const VOSistema& vo = sistema.Consultar(false);
    partes << QStringLiteral("banco=%1 compartilhado=%2 chave=%3")
                  .arg(QFileInfo(vo.ServidorBdPadrao).fileName(), QString::number(QDir(vo.Ds_PathArquivos).exists()),
                       QString::number(QFile::exists(pasta.caminho(QStringLiteral("chave-ead.pem")))));
    partes << QDir(pasta.caminho()).entryList({QStringLiteral("Vexo.db.preparo*")}, QDir::Files).join(u' ');
    return partes.join(u' ').trimmed().toStdString();
}

const std::string Inteira = "estacao=main usuarios=2 banco=Vexo.db compartilhado=1 chave=1";

// A folder already prepared is left as it is, settings and database byte
// for byte.
TEST_F(EstacaoDemoTest, PastaJaPreparadaFicaComoEsta)
{
    ASSERT_EQ(EstacaoDemo::preparar(), EstacaoDemo::Preparo::Preparada);
    const QByteArray ini = configuracoes();
    const QByteArray dados = teste::conteudo(banco());
    EXPECT_EQ(EstacaoDemo::preparar(), EstacaoDemo::Preparo::JaPreparada);
    EXPECT_EQ(configuracoes(), ini);
    EXPECT_EQ(teste::conteudo(banco()), dados);
}

// A station's database without the folder's settings (brought from
// another folder, or an earlier build's run stopped before its settings)
// is never prepared over: the database stays byte for byte, and the folder
// gets the settings and a key the programs open it with.
TEST_F(EstacaoDemoTest, BancoDeEstacaoSemConfiguracoesGanhaAsConfiguracoes)
{
    ASSERT_EQ(EstacaoDemo::preparar(), EstacaoDemo::Preparo::Preparada);
    db::ReservaSQLite::esvaziar();
    const QByteArray dados = teste::conteudo(banco());
    for (const char* nome : {"Vexo.ini", "Source", "chave-ead.pem"})
        ASSERT_TRUE(QFile::remove(pasta.caminho(QLatin1String(nome)))) << nome;
    EXPECT_EQ(EstacaoDemo::preparar(), EstacaoDemo::Preparo::SoConfiguracoes);
    EXPECT_EQ(teste::conteudo(banco()), dados);
    EXPECT_EQ(pastaDaEstacao(pasta), Inteira);
}

// What a stopped preparation left, this build's (the database under the
// name it is made under, maybe the settings and key already written) or
// an earlier build's (a Vexo.db born a station's that never got its
// tables): discarded, and the station prepared whole.
TEST_F(EstacaoDemoTest, SobraDeUmPreparoInterrompidoDaLugarAEstacaoInteira)
{
    const struct {
        const char* caso;
        const char* arquivo;  // the file the stopped run made, born a station's
        bool comConfiguracoes;
    } casos[] = {
        {"banco em preparo", "Vexo.db.preparo", false},
        {"banco em preparo com as configuracoes", "Vexo.db.preparo", true},
        {"banco nascido sem tabelas", "Vexo.db", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const teste::PastaDeProgramaTemporaria outra;
        db::Connection::criarBancoSQLite(outra.caminho(QLatin1String(c.arquivo)));
        if (c.comConfiguracoes)
            teste::substituirConteudo(outra.caminho(QStringLiteral("Vexo.ini")), "[Persistencia]\r\nCd_BD=11\r\n");
        EXPECT_EQ(EstacaoDemo::preparar(), EstacaoDemo::Preparo::Refeita);
        EXPECT_EQ(pastaDaEstacao(outra), Inteira);
    }
}

// What a stopped preparation left, in a folder then pointed at a server's
// station: it goes with the pointing, and the next run keeps the folder on
// that server, preparing nothing over its settings.
TEST_F(EstacaoDemoTest, SobraDeUmPreparoNaoTiraAPastaDoServidor)
{
    const EstacaoDemo::Banco servidor = [](VOSistema& vo) {
        vo.Cd_BD = BancoDadosSqlServer2000;
        vo.Provider = QStringLiteral("PostgreSQL");
        vo.ServidorBd = vo.ServidorBdPadrao = QStringLiteral("127.0.0.1:5432");
        vo.Nm_BancoDeDados = QStringLiteral("posto1");
        vo.Nm_UsuarioBD = QStringLiteral("gerente");
    };
    for (const bool comConfiguracoes : {false, true}) {
        SCOPED_TRACE(comConfiguracoes ? "com as configuracoes" : "so o banco");
        const teste::PastaDeProgramaTemporaria outra;
        db::Connection::criarBancoSQLite(outra.caminho(QStringLiteral("Vexo.db.preparo")));
        db::ReservaSQLite::esvaziar();
        if (comConfiguracoes)
            teste::substituirConteudo(outra.caminho(QStringLiteral("Vexo.ini")), "[Persistencia]\r\nCd_BD=11\r\n");
        EXPECT_EQ(EstacaoDemo::configurar(servidor), !comConfiguracoes);
        EXPECT_EQ(QDir(outra.caminho()).entryList({QStringLiteral("Vexo.db*")}, QDir::Files).join(u' ').toStdString(), "");
        if (comConfiguracoes) {
            // As the server command goes on: the settings it keeps name its database.
            BOSistema sistema;
            sistema.Consultar(false);
            servidor(sistema.ObVO());
            sistema.Salvar();
        }
        const QByteArray ini = teste::conteudo(outra.caminho(QStringLiteral("Vexo.ini")));
        EXPECT_EQ(EstacaoDemo::preparar(), EstacaoDemo::Preparo::JaPreparada);
        EXPECT_EQ(teste::conteudo(outra.caminho(QStringLiteral("Vexo.ini"))), ini);
        BOSistema sistema;
        EXPECT_EQ(sistema.Consultar(false).Nm_BancoDeDados.toStdString(), "posto1");
        EXPECT_FALSE(QFile::exists(outra.caminho(QStringLiteral("Vexo.db"))));
    }
}

// A Vexo.db that is no station's (another program's, a table of the
// version table's name among its own) is refused saying what it is, and
// left byte for byte with its journal; nothing is written in the folder.
TEST_F(EstacaoDemoTest, BancoDeOutroProgramaRecusadoSemTocarNada)
{
    // Written as another program writes it: an empty file made a database
    // of its own, with no mark, in the rollback journal.
    teste::substituirConteudo(banco(), QByteArray());
    {
        db::Connection conexao;
        conexao.setConnectionString(QStringLiteral("Provider=SQLite;Data Source=%1;").arg(banco()));
        conexao.Open();
        conexao.Execute(QStringLiteral("CREATE TABLE parametro (chave TEXT, valor TEXT)"));
        conexao.Execute(QStringLiteral("INSERT INTO parametro VALUES ('tema', 'escuro')"));
        conexao.Close();
    }
    db::ReservaSQLite::esvaziar();
    const QByteArray antes = teste::conteudo(banco());
    QString recusa;
    try {
        EstacaoDemo::preparar();
    } catch (const Erro& e) {
        recusa = e.descricao();
    }
    EXPECT_TRUE(recusa.contains(QStringLiteral("não é o banco de uma estação: é de outro programa, com 1 tabela "
                                               "(parametro)")))
        << recusa.toStdString();
    EXPECT_EQ(teste::conteudo(banco()), antes);
    EXPECT_EQ(QDir(pasta.caminho()).entryList(QDir::Files).join(u' ').toStdString(), "Vexo.db");
}

// The folder's software printer is programmed with the station's company
// as its user when the station installs it. A printer whose memory cannot
// be read fails the preparation in the printer's words, naming its file,
// which stays as it was, and no Vexo.db is made; once the file is gone (a
// printer from the factory), the next run prepares the station and
// programs the printer.
TEST_F(EstacaoDemoTest, ImpressoraProgramadaComAEmpresaDaEstacao)
{
    SimuladorECF impressora(SimuladorECF::pastaPadrao());
    ASSERT_TRUE(QDir().mkpath(impressora.pasta()));
    teste::substituirConteudo(impressora.arquivoEstado(), "{ estragado");
    QString recusa;
    try {
        EstacaoDemo::preparar();
    } catch (const Erro& e) {
        recusa = e.descricao();
    }
    EXPECT_TRUE(recusa.contains(impressora.arquivoEstado())) << recusa.toStdString();
    EXPECT_EQ(teste::conteudo(impressora.arquivoEstado()), QByteArray("{ estragado"));
    EXPECT_FALSE(QFile::exists(banco()));

    ASSERT_TRUE(QFile::remove(impressora.arquivoEstado()));
    EXPECT_EQ(EstacaoDemo::preparar(), EstacaoDemo::Preparo::Refeita);
    const EstadoECF programada = impressora.estado();
    EXPECT_EQ(programada.cnpj.toStdString(), EstacaoDemo::CnpjDaEmpresa.toStdString());
    EXPECT_EQ(programada.ie.toStdString(), EstacaoDemo::InscricaoDaEmpresa.toStdString());
}

// A folder an earlier build prepared, whose printer its first program made
// from the factory (the factory's codes): its next run gives the printer
// the station's codes before its next document, the user order moved on as
// a fiscal printer records a new user, its number and serial (the
// station's printer 1) kept, also when it printed under the factory's codes;
// the run after that changes nothing, and the station registers no printer
// more.
TEST_F(EstacaoDemoTest, ImpressoraComOsCodigosDeFabricaProgramadaNaProximaExecucao)
{
    ASSERT_EQ(EstacaoDemo::preparar(), EstacaoDemo::Preparo::Preparada);
    SimuladorECF impressora(SimuladorECF::pastaPadrao());
    for (const int coo : {0, 7}) {
        SCOPED_TRACE(coo);
        ASSERT_TRUE(QFile::remove(impressora.arquivoEstado()));
        impressora.alterar([&](EstadoECF& e) { e.coo = coo; });
        ASSERT_EQ(impressora.estado().cnpj.toStdString(), "00000000000191");
        for (const char* vez : {"programada", "de novo"}) {
            SCOPED_TRACE(vez);
            EXPECT_EQ(EstacaoDemo::preparar(), EstacaoDemo::Preparo::JaPreparada);
            const EstadoECF e = impressora.estado();
            EXPECT_EQ(e.cnpj.toStdString(), EstacaoDemo::CnpjDaEmpresa.toStdString());
            EXPECT_EQ(e.ie.toStdString(), EstacaoDemo::InscricaoDaEmpresa.toStdString());
            EXPECT_EQ(e.usuario, 2);
            EXPECT_EQ(e.caixa, EstacaoDemo::Impressora);
            EXPECT_EQ(e.serie.toStdString(), "BE0000SIM000001");
            EXPECT_EQ(e.coo, coo);
        }
    }
    BOSistema sistema;
    sistema.Consultar(false);
    EXPECT_EQ(sistema.ObVO().No_Ecf, EstacaoDemo::Impressora);
    sistema.ObVO().ServidorBd = banco();
    sistema.AbrirConexao(QStringLiteral("Teste"));
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT COUNT(*) FROM ECF"), &sistema.ObVO().ConnectionDb(), db::adOpenStatic,
            db::adLockReadOnly);
    EXPECT_EQ(rs.Fields(0).Value().paraLong(), 1);
    rs.Close();
    sistema.FecharConexao(QStringLiteral("Teste"));
}

// A failure part-way (the shared folder's place taken by a file) is
// raised and leaves what the next run knows to discard, never a Vexo.db:
// once the cause is gone, the next run prepares the station whole.
TEST_F(EstacaoDemoTest, FalhaNoMeioDeixaASobraEANovaTentativaPrepara)
{
    teste::substituirConteudo(pasta.caminho(QStringLiteral("compartilhado")), "um arquivo");
    EXPECT_THROW(EstacaoDemo::preparar(), Erro);
    EXPECT_FALSE(QFile::exists(banco()));
    EXPECT_TRUE(QFile::exists(pasta.caminho(QStringLiteral("Vexo.db.preparo"))));
    ASSERT_TRUE(QFile::remove(pasta.caminho(QStringLiteral("compartilhado"))));
    EXPECT_EQ(EstacaoDemo::preparar(), EstacaoDemo::Preparo::Refeita);
    EXPECT_EQ(pastaDaEstacao(pasta), Inteira);
}

// What a stopped run left cannot be removed (the folder refuses changes):
// the run is refused saying so, the leftover stays and no Vexo.db is made;
// once the folder takes changes again, the next run prepares the station.
TEST_F(EstacaoDemoTest, SobraQueNaoSeRemoveFicaEANovaTentativaPrepara)
{
    db::Connection::criarBancoSQLite(pasta.caminho(QStringLiteral("Vexo.db.preparo")));
    {
        const teste::PastaSemEscrita semEscrita(pasta.caminho());
        if (!semEscrita.recusaEscrita())
            GTEST_SKIP() << "o sistema de arquivos aceita a escrita";
        QString recusa;
        try {
            EstacaoDemo::preparar();
        } catch (const Erro& e) {
            recusa = e.descricao();
        }
        EXPECT_TRUE(recusa.contains(QStringLiteral("deixado por uma preparação interrompida, não pôde ser removido")))
            << recusa.toStdString();
        EXPECT_TRUE(QFile::exists(pasta.caminho(QStringLiteral("Vexo.db.preparo"))));
        EXPECT_FALSE(QFile::exists(banco()));
    }
    EXPECT_EQ(EstacaoDemo::preparar(), EstacaoDemo::Preparo::Refeita);
    EXPECT_EQ(pastaDaEstacao(pasta), Inteira);
}

// Every file of the folder with its bytes.
QMap<QString, QByteArray> arquivosDa(const QString& pasta)
{
    QMap<QString, QByteArray> arquivos;
    for (const QString& nome : QDir(pasta).entryList(QDir::Files))
        arquivos.insert(nome, teste::conteudo(QDir(pasta).filePath(nome)));
    return arquivos;
}

// Why the folder's preparation was refused; empty when it was not.
std::string recusaDoPreparo()
{
    try {
        EstacaoDemo::preparar();
    } catch (const Erro& e) {
        return e.descricao().toStdString();
    }
    return {};
}

// A database of another program's in the folder's Vexo.db.
void gravarBancoDeOutroPrograma(const QString& arquivo)
{
    teste::substituirConteudo(arquivo, QByteArray());
    db::Connection conexao;
    conexao.setConnectionString(QStringLiteral("Provider=SQLite;Data Source=%1;").arg(arquivo));
    conexao.Open();
    conexao.Execute(QStringLiteral("CREATE TABLE parametro (chave TEXT, valor TEXT)"));
    conexao.Close();
    db::ReservaSQLite::esvaziar();
}

// The folder's station as an administrator's copy (VACUUM INTO, in the
// rollback journal's mode) left it by a writer killed mid-write: Vexo.db
// with the journal of that unfinished write beside it.
void gravarEstacaoComDiarioPendente(const teste::PastaDeProgramaTemporaria& p)
{
    const QString banco = p.caminho(QStringLiteral("Vexo.db"));
    const QString copia = p.caminho(QStringLiteral("LogErros/copia.db"));
    sqlite3* alca = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(banco).constData(), &alca, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(alca, ("VACUUM INTO '" + copia.toUtf8() + "'").constData(), nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(alca);
    sqlite3_close(alca);
    for (const char* diario : {"-wal", "-shm"})
        QFile::remove(banco + QLatin1String(diario));
    ASSERT_TRUE(QFile::remove(banco));
    ASSERT_NO_FATAL_FAILURE(teste::copiarNoMeioDeUmaGravacao(copia, banco));
}

// Settings naming the folder's own Vexo.db make a station only with that
// file holding one. A Vexo.db born a station's with no table (two first runs
// at once left one under an earlier build) is what a stopped preparation
// left: discarded, the station prepared whole, the key the folder had kept
// beside the new one. Another program's Vexo.db, a station's with the
// journal of an unfinished write beside it, or none at all (removed to
// start over), is refused in words naming the file and what to do, nothing
// written, and a second run is refused the same; a missing one's advice
// followed (the settings removed), the next run prepares the station.
TEST_F(EstacaoDemoTest, ConfiguracoesDoProprioBancoSoSaoEstacaoComEle)
{
    const auto preparada = [](const teste::PastaDeProgramaTemporaria& p) {
        ASSERT_EQ(EstacaoDemo::preparar(), EstacaoDemo::Preparo::Preparada);
        db::ReservaSQLite::esvaziar();
        ASSERT_TRUE(QFile::remove(p.caminho(QStringLiteral("Vexo.db"))));
    };
    const struct {
        const char* caso;
        std::function<void(const teste::PastaDeProgramaTemporaria&)> montar;
        const char* recusa;  // none: prepared again
        bool mover = false;  // told to move the file out of the folder: only another program's
    } casos[] = {
        {"banco nascido sem tabelas",
         [&](const teste::PastaDeProgramaTemporaria& p) {
             preparada(p);
             db::Connection::criarBancoSQLite(p.caminho(QStringLiteral("Vexo.db")));
             db::ReservaSQLite::esvaziar();
         },
         nullptr},
        {"banco de outro programa",
         [&](const teste::PastaDeProgramaTemporaria& p) {
             preparada(p);
             gravarBancoDeOutroPrograma(p.caminho(QStringLiteral("Vexo.db")));
         },
         "não é o banco de uma estação: é de outro programa", true},
        {"banco com o diario de uma gravacao pela metade",
         [](const teste::PastaDeProgramaTemporaria& p) {
             ASSERT_EQ(EstacaoDemo::preparar(), EstacaoDemo::Preparo::Preparada);
             db::ReservaSQLite::esvaziar();
             ASSERT_NO_FATAL_FAILURE(gravarEstacaoComDiarioPendente(p));
         },
         "Vexo.db-journal\" de uma gravação que não terminou, e o sistema não o desfaz; nada foi gravado no banco"},
        {"banco removido", preparada, "que não existe. Se ele foi movido, traga-o de volta para"},
        {"banco removido, configuracoes sem o nome do arquivo",
         [](const teste::PastaDeProgramaTemporaria& p) {
             teste::substituirConteudo(p.caminho(QStringLiteral("Vexo.ini")), "[Persistencia]\r\nCd_BD=11\r\n");
         },
         "que não existe. Se ele foi movido, traga-o de volta para"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const teste::PastaDeProgramaTemporaria outra;
        ASSERT_NO_FATAL_FAILURE(c.montar(outra));
        const QMap<QString, QByteArray> antes = arquivosDa(outra.caminho());
        const QByteArray chave = teste::conteudo(outra.caminho(QStringLiteral("chave-ead.pem")));
        if (!c.recusa) {
            EXPECT_EQ(EstacaoDemo::preparar(), EstacaoDemo::Preparo::Refeita);
            EXPECT_EQ(pastaDaEstacao(outra), Inteira);
            EXPECT_EQ(teste::conteudo(outra.caminho(QStringLiteral("chave-ead.anterior-1.pem"))), chave);
            continue;
        }
        const QString ini = outra.caminho(QStringLiteral("Vexo.ini"));
        for (const char* vez : {"primeira", "segunda"}) {
            SCOPED_TRACE(vez);
            const std::string recusa = recusaDoPreparo();
            EXPECT_NE(recusa.find(c.recusa), std::string::npos) << recusa;
            EXPECT_NE(recusa.find(outra.caminho(QStringLiteral("Vexo.db")).toStdString()), std::string::npos) << recusa;
            EXPECT_EQ(recusa.find("Mova-o para fora da pasta") != std::string::npos, c.mover) << recusa;
            EXPECT_EQ(arquivosDa(outra.caminho()), antes);
        }
        if (QFile::exists(outra.caminho(QStringLiteral("Vexo.db"))))
            continue;
        EXPECT_NE(recusaDoPreparo().find("remova também " + ini.toStdString() + " e rode de novo este comando"),
                  std::string::npos);
        ASSERT_TRUE(QFile::remove(ini));
        EXPECT_EQ(EstacaoDemo::preparar(), EstacaoDemo::Preparo::Preparada);
        EXPECT_EQ(pastaDaEstacao(outra), Inteira);
    }
}

// A prepared station's folder the user running the command may not write:
// the engine reads the station's file, in WAL mode, only by making its
// shared-memory file there. The run is refused naming the folder, the user
// and what to do, never advising to move the station out of its folder;
// nothing is written, a second run is refused the same, and once the folder
// takes writes the run finds the station as it was.
TEST_F(EstacaoDemoTest, PastaSemDireitoDeGravarRecusadaSemTirarAEstacao)
{
    ASSERT_EQ(EstacaoDemo::preparar(), EstacaoDemo::Preparo::Preparada);
    db::ReservaSQLite::esvaziar();
    const QMap<QString, QByteArray> antes = arquivosDa(pasta.caminho());
    ASSERT_FALSE(antes.contains(QStringLiteral("Vexo.db-shm")));
    {
        const teste::PastaSemEscrita semEscrita(pasta.caminho());
        if (!semEscrita.recusaEscrita())
            GTEST_SKIP() << "o sistema de arquivos aceita a escrita";
        for (const char* vez : {"primeira", "segunda"}) {
            SCOPED_TRACE(vez);
            const std::string recusa = recusaDoPreparo();
            EXPECT_NE(recusa.find(QStringLiteral("a pasta \"%1\" não pode ser gravada pelo usuário \"")
                                      .arg(pasta.caminho())
                                      .toStdString()),
                      std::string::npos)
                << recusa;
            EXPECT_NE(recusa.find(QStringLiteral("o direito de gravar na pasta \"%1\", ou rode o programa como o dono "
                                                 "dela")
                                      .arg(pasta.caminho())
                                      .toStdString()),
                      std::string::npos)
                << recusa;
            EXPECT_EQ(recusa.find("Mova-o"), std::string::npos) << recusa;
            EXPECT_EQ(arquivosDa(pasta.caminho()), antes);
        }
    }
    EXPECT_EQ(EstacaoDemo::preparar(), EstacaoDemo::Preparo::JaPreparada);
    EXPECT_EQ(pastaDaEstacao(pasta), Inteira);
}

// A whole station with what a stopped preparation left beside it (a file
// born a station's, or a whole station's, under the name the database is
// made under): never prepared over, the leftover discarded and told; the
// station's database, settings and key byte for byte. A leftover that
// cannot be removed (a folder under that name, holding a file) is refused
// saying so, the station untouched; the next run, that gone, discards the
// file left there.
TEST_F(EstacaoDemoTest, EstacaoInteiraComSobraAoLadoNuncaEhRefeita)
{
    for (const bool sobraInteira : {false, true}) {
        SCOPED_TRACE(sobraInteira ? "sobra de uma estacao inteira" : "sobra nascida da estacao");
        const teste::PastaDeProgramaTemporaria outra;
        ASSERT_EQ(EstacaoDemo::preparar(), EstacaoDemo::Preparo::Preparada);
        db::ReservaSQLite::esvaziar();
        const QMap<QString, QByteArray> estacao = arquivosDa(outra.caminho());
        const QString sobra = outra.caminho(QStringLiteral("Vexo.db.preparo"));
        ASSERT_TRUE(QDir().mkpath(sobra));
        teste::substituirConteudo(QDir(sobra).filePath(QStringLiteral("dentro")), "x");
        const std::string recusa = recusaDoPreparo();
        EXPECT_NE(recusa.find("Vexo.db.preparo, deixado por uma preparação interrompida, não pôde ser removido"),
                  std::string::npos)
            << recusa;
        EXPECT_EQ(arquivosDa(outra.caminho()), estacao);
        ASSERT_TRUE(QDir(sobra).removeRecursively());
        if (sobraInteira)
            ASSERT_TRUE(QFile::copy(outra.caminho(QStringLiteral("Vexo.db")), sobra));
        else
            db::Connection::criarBancoSQLite(sobra);
        db::ReservaSQLite::esvaziar();
        EXPECT_EQ(EstacaoDemo::preparar(), EstacaoDemo::Preparo::JaPreparadaSemASobra);
        EXPECT_EQ(arquivosDa(outra.caminho()), estacao);
        EXPECT_EQ(EstacaoDemo::preparar(), EstacaoDemo::Preparo::JaPreparada);
        EXPECT_EQ(arquivosDa(outra.caminho()), estacao);
        EXPECT_EQ(pastaDaEstacao(outra), Inteira);
    }
}

// The station's file emptied between its commit and its name (another
// writer's doing, as two first runs once did): the run is refused saying
// the station did not read back whole, never told prepared; the next run
// takes the empty file for a stopped preparation's and prepares the station
// whole.
TEST_F(EstacaoDemoTest, EstacaoQueNaoSeLeInteiraNaoEhDadaComoPreparada)
{
    const QString emPreparo = pasta.caminho(QStringLiteral("Vexo.db.preparo"));
    PontoDeParada::instalarAcao([&](const char* ponto) {
        if (qstrcmp(ponto, "EstacaoDemo.chaveGravada") != 0)
            return;
        for (const char* diario : {"", "-wal", "-shm"})
            QFile::remove(emPreparo + QLatin1String(diario));
        db::Connection::criarBancoSQLite(emPreparo);
        db::ReservaSQLite::esvaziar();
    });
    const auto semAcao = qScopeGuard([] { PontoDeParada::instalarAcao({}); });
    const std::string recusa = recusaDoPreparo();
    EXPECT_NE(recusa.find("a estação gravada em " + banco().toStdString() + " não foi lida de volta inteira"),
              std::string::npos)
        << recusa;
    PontoDeParada::instalarAcao({});
    EXPECT_EQ(EstacaoDemo::preparar(), EstacaoDemo::Preparo::Refeita);
    EXPECT_EQ(pastaDaEstacao(pasta), Inteira);
}

// A folder holding only a key (a server preparation killed before it
// committed) prepared as the embedded demonstration: the station signs with
// a key of its own, and the folder's earlier key is kept, byte for byte, in
// a file of its own beside it.
TEST_F(EstacaoDemoTest, ChaveQueAPastaJaTinhaFicaGuardada)
{
    const QString chave = pasta.caminho(QStringLiteral("chave-ead.pem"));
    const QByteArray anterior = ArquivoDeChavePrivada::gerarRSA(1024);
    ASSERT_TRUE(ArquivoDeChavePrivada::gravar(chave, anterior));
    ASSERT_EQ(EstacaoDemo::preparar(), EstacaoDemo::Preparo::Preparada);
    EXPECT_EQ(teste::conteudo(pasta.caminho(QStringLiteral("chave-ead.anterior-1.pem"))), anterior);
    const QByteArray nova = teste::conteudo(chave);
    EXPECT_TRUE(nova.startsWith("-----BEGIN PRIVATE KEY-----"));
    EXPECT_NE(nova, anterior);
}

}  // namespace

namespace {

// The demo station's fuel book starts the day before: today's page is
// generated from yesterday's, on the pipe system, tank and stock row made
// for it, its nozzles opening at the box's totalisers.
TEST_F(EstacaoDemoTest, GeraOLivroDeCombustivelDeHoje)
{
    RelogioFalso relogio(Data::civil(QDate(2027, 5, 10), QTime(9, 0)));
    ASSERT_EQ(EstacaoDemo::preparar(), EstacaoDemo::Preparo::Preparada);
    BOSistema sistema;
    sistema.Consultar(false);
    sistema.ObVO().ServidorBd = sistema.ObVO().ServidorBdPadrao;
    const QString rotulo = QStringLiteral("Teste");
    sistema.AbrirConexao(rotulo);
    sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
    sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(EstacaoDemo::Empresa);
    sistema.ObBOEmpresaUsuaria().Consultar(false);
    BOFecDiario fechamento;
    fechamento.setObBOSistema(&sistema);
    fechamento.ObVO().Cd_PessoaUsuaria = EstacaoDemo::Empresa;
    fechamento.ObVO().Dt_FecDiario = Data::civil(QDate(2027, 5, 10));
    QString texto;
    EXPECT_TRUE(fechamento.IncluirLmc(false, texto)) << texto.toStdString();
    BOLmc lmc;
    lmc.setObBOSistema(&sistema);
    lmc.ObVO().Cd_PessoaUsuaria = EstacaoDemo::Empresa;
    lmc.ObVO().Cd_Produto = EstacaoDemo::Combustivel;
    lmc.ObVO().Dt_Lmc = Data::civil(QDate(2027, 5, 10));
    const VOLMC& pagina = lmc.Consultar(false);
    EXPECT_EQ(pagina.No_Pagina, 2);
    EXPECT_DOUBLE_EQ(pagina.Qt_TotEstAbertura, 10000);
    EXPECT_EQ(pagina.Nm_EstFecTanq1, QStringLiteral("1"));
    EXPECT_EQ(pagina.No_Bico1, 1);
    // The day's sale at a nozzle is its totaliser's run from where the box starts.
    EXPECT_DOUBLE_EQ(pagina.No_EncAbe1, SimuladorCBC04().encerrante(SimuladorCBC04::Bicos.first()) / 100.0);
    sistema.FecharConexao(rotulo);
}

}  // namespace

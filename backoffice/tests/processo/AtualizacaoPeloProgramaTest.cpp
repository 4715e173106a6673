#include "BOSistema.h"
#include "BPAtualizarBancoDeDados.h"
#include "BancoNaVersao.h"
#include "CaixaQueAnota.h"
#include "CaminhosDaConstrucao.h"
#include "CaixaQueAnota.h"
#include "ClienteDoCanal.h"
#include "Connection.h"
#include "CopiaDoBanco.h"
#include "EsperaComPrazo.h"
#include "EstacaoAntiga.h"
#include "EstacaoDemo.h"
#include "EstacaoDeTeste.h"
#include "PrazosDeEspera.h"
#include "ProgramaEmProcesso.h"
#include "RetratoDoBanco.h"
#include "TravaNoPostgreSQL.h"
#include "VOSistema.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QThread>

#include <gtest/gtest.h>
#include <iostream>
#include <algorithm>
#include <optional>

namespace {

using teste::ClienteDoCanal;
using teste::CopiaDoBanco;
using teste::EstacaoAntiga;
using teste::ProgramaEmProcesso;
using teste::RetratoDoBanco;
using teste::TravaNoPostgreSQL;

constexpr int Prazo = 2 * teste::prazo::Janela;  // ms: a start and the whole upgrade

QString texto(const QStringList& linhas)
{
    return linhas.join(QLatin1Char('\n'));
}

// A box the upgrade's driver shows, by the stored version it comes at.
struct Aviso {
    int32_t versao;
    QString titulo;
    QString texto;
};

QList<Aviso> avisosDoDriver()
{
    const QString titulo = QStringLiteral("Atualização do banco de dados");
    const auto antes = [](int32_t v) {
        return QStringLiteral("Será iniciado atualização da estrutura do banco de dados versão %1, esse processo "
                              "poderá demorar alguns minutos").arg(v);
    };
    const auto depois = [](int32_t v) {
        return QStringLiteral("Atualização da estrutura do banco de dados versão %1 realizada com sucesso!").arg(v);
    };
    QList<Aviso> avisos = {
        {244, titulo, QStringLiteral("Será iniciado atualização da estrutura do banco de dados, esse processo poderá "
                                     "demorar alguns minutos")},
        {244, titulo, QStringLiteral("Atualização da estrutura do banco de dados realizada com sucesso!")},
    };
    for (const int32_t v : {271, 274, 276, 277, 285, 294})
        avisos << Aviso{v, titulo, antes(v + 1)} << Aviso{v, titulo, depois(v + 1)};
    // These two name the version they come at, and the second says no success.
    for (const int32_t v : {307, 323})
        avisos << Aviso{v, titulo, antes(v)}
               << Aviso{v, titulo, QStringLiteral("Atualização da estrutura do banco de dados versão %1, esse processo "
                                                  "poderá demorar alguns minutos").arg(v)};
    avisos << Aviso{452, QStringLiteral("Versão 2.1.453"),
                    QStringLiteral("Serão criados novos indices no banco de dados, esse processo pode demorar alguns "
                                   "minutos")};
    return avisos;
}

// The boxes of the way from a stored version to the revision, in order,
// as "title: text"; or only up to the step of the version `ate`, that one's
// boxes included.
QStringList avisosDesde(int32_t versao, int32_t ate = BPAtualizarBancoDeDados::Revisao)
{
    QStringList avisos;
    for (const Aviso& a : avisosDoDriver())
        if (a.versao >= versao && a.versao <= ate)
            avisos << a.titulo + QStringLiteral(": ") + a.texto;
    return avisos;
}

// The upgrade run in this process on a copy, up to a stored version, the
// driver's boxes answered.
void atualizarCopia(const CopiaDoBanco& copia, int32_t versao)
{
    const teste::CaixaQueAnota caixas;
    BOSistema sistema;
    copia.apontar(sistema.ObVO());
    sistema.ObVO().Cd_PessoaUsuaria = EstacaoDemo::Empresa;
    teste::atualizarAte(sistema, versao);
}

// A program that the harness starts on the station.
struct Programa {
    const char* nome;  // its channel's
    const char16_t* arquivo;  // built beside the test
};
const Programa Varnelo{"Varnelo", u"Varnelo"};
const Programa Zav{"ZAV", u"ZAV"};

class AtualizacaoPeloPrograma : public ::testing::Test {
protected:
    // The program started on the station and its channel connected, the
    // driver's boxes from `desde` to the revision each closed by its OK, the
    // login awaited: the boxes shown are those, in their order, and no other.
    void iniciarAteALogin(const EstacaoAntiga& estacao, const Programa& qual, int32_t desde)
    {
        programa.emplace(teste::programaConstruido(qual.arquivo));
        ASSERT_TRUE(programa->iniciar(estacao.estacao().ambiente()));
        ASSERT_TRUE(canal.conectar(
            QDir(estacao.estacao().pastaExecucao()).filePath(QLatin1String(qual.nome) + QStringLiteral(".canal")),
            Prazo));
        const QStringList esperados = avisosDesde(desde);
        for (qsizetype i = 0; i < esperados.size(); ++i)
            ASSERT_EQ(canal.responderCaixa(QStringLiteral("OK")).toStdString(), "");
        ASSERT_TRUE(teste::esperarAte([&] { return canal.ler(QStringLiteral("Senha/cmdOk")).visivel ||
                                                   !canal.dialogosSemResposta().isEmpty(); }, Prazo));
        ASSERT_EQ(texto(canal.dialogosSemResposta()).toStdString(), "");
        EXPECT_EQ(texto(mostrados()).toStdString(), texto(esperados).toStdString());
        EXPECT_EQ(canal.respostasPendentes(), 0);
    }
    // The boxes the program has shown, as "title: text".
    QStringList mostrados()
    {
        QStringList caixas;
        for (const QJsonValue& d : canal.dialogos())
            caixas << d.toObject().value(QStringLiteral("titulo")).toString() + QStringLiteral(": ")
                          + d.toObject().value(QStringLiteral("texto")).toString();
        return caixas;
    }
    void sair()
    {
        teste::EstacaoDeTeste::sairPelaSenha(canal, *programa, Prazo);
    }
    // A session whose program died ends once the server notices.
    static void esperarSemSessoes(const EstacaoAntiga& estacao)
    {
        if (!teste::emPostgreSQL())
            return;
        ASSERT_TRUE(teste::esperarAte([&] {
            return estacao.estacao()
                       .coluna(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = "
                                              "current_database() AND pid <> pg_backend_pid()"))
                       .value(0)
                   == QLatin1String("0");
        }, Prazo));
    }
    // Varnelo started on the station with an OK queued for every box of the
    // way up to the step of `ate` (while the upgrade waits on the database,
    // the program answers no request), and the time it started at.
    void iniciarVarneloParaMorrer(const EstacaoAntiga& estacao, int32_t ate = BPAtualizarBancoDeDados::Revisao)
    {
        programa.emplace(teste::programaConstruido(Varnelo.arquivo));
        inicioDoPrograma.start();
        ASSERT_TRUE(programa->iniciar(estacao.estacao().ambiente()));
        ASSERT_TRUE(canal.conectar(QDir(estacao.estacao().pastaExecucao()).filePath(QStringLiteral("Varnelo.canal")),
                                   Prazo));
        for (qsizetype i = 0; i < avisosDesde(estacao.versaoInicial(), ate).size(); ++i)
            ASSERT_EQ(canal.responderCaixa(QStringLiteral("OK")).toStdString(), "");
    }

    // After a kill, before any restart: the stored version whole, the
    // database what the driver makes of a copy of the start up to it here;
    // then `quem` started on it brings it up from there, showing the boxes
    // of that way only, and ends as the upgrade without a kill. The version
    // the kill left is given back.
    int32_t retomar(const EstacaoAntiga& estacao, const CopiaDoBanco& daPartida, const Programa& quem,
                    const RetratoDoBanco& semMorte)
    {
        esperarSemSessoes(estacao);
        const int32_t versao = estacao.estacao().versaoGravada();
        std::cout << "killed at stored version " << versao << ", restarted by " << quem.nome << std::endl;
        EXPECT_GE(versao, estacao.versaoInicial());
        EXPECT_LE(versao, BPAtualizarBancoDeDados::Revisao);
        atualizarCopia(daPartida, versao);
        const RetratoDoBanco retomado = RetratoDoBanco::de(estacao.banco());
        EXPECT_EQ(texto(retomado.diferencas(RetratoDoBanco::de(daPartida))).toStdString(), "")
            << "the kill at " << versao;
        iniciarAteALogin(estacao, quem, versao);
        if (HasFatalFailure())
            return versao;
        EXPECT_EQ(estacao.estacao().versaoGravada(), BPAtualizarBancoDeDados::Revisao);
        EXPECT_EQ(texto(RetratoDoBanco::de(estacao.banco()).diferencas(semMorte)).toStdString(), "");
        programa->matar();
        esperarSemSessoes(estacao);
        return versao;
    }

    // The upgrade done here on a copy of the station as it stands, pictured.
    static RetratoDoBanco atualizadoSemMorte(const EstacaoAntiga& estacao)
    {
        const CopiaDoBanco copia(estacao.banco());
        atualizarCopia(copia, BPAtualizarBancoDeDados::Revisao);
        return RetratoDoBanco::de(copia);
    }

    std::optional<ProgramaEmProcesso> programa;
    ClienteDoCanal canal;
    QElapsedTimer inicioDoPrograma;
};

// From each starting point, Varnelo's first start upgrades the database at
// its main window's load, showing only the driver's boxes, none naming the
// version the database held or holds; the database is then what the
// driver makes of a copy of the start in this process, schema and rows. The
// manager logs in on it, the status bar naming neither version. ZAV started
// next finds nothing left: no box, the schema and every row as Varnelo left
// them. Either start ends as a new database made from the catalogue.
TEST_F(AtualizacaoPeloPrograma, CadaPartidaAtualizadaPeloVarneloENadaFicaParaOZAV)
{
    for (const auto partida : {EstacaoAntiga::Versao18, EstacaoAntiga::ConstrucaoAnterior}) {
        SCOPED_TRACE(partida == EstacaoAntiga::Versao18 ? "versão 18" : "construção anterior");
        const EstacaoAntiga estacao(partida);
        if (!estacao.disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
        ASSERT_EQ(estacao.estacao().versaoGravada(), estacao.versaoInicial());
        const CopiaDoBanco inicio(estacao.banco());
        atualizarCopia(inicio, BPAtualizarBancoDeDados::Revisao);
        const RetratoDoBanco referencia = RetratoDoBanco::de(inicio);

        ASSERT_NO_FATAL_FAILURE(iniciarAteALogin(estacao, Varnelo, estacao.versaoInicial()));
        EXPECT_EQ(estacao.estacao().versaoGravada(), BPAtualizarBancoDeDados::Revisao);
        EXPECT_EQ(texto(RetratoDoBanco::de(estacao.banco()).diferencas(referencia)).toStdString(), "");
        ASSERT_NO_FATAL_FAILURE(teste::EstacaoDeTeste::entrarComoGerente(canal, Prazo));
        for (const char* painel : {"Panel1", "Panel2", "Panel3", "Panel4", "Data"}) {
            // The database's place is named there, and a temporary one may hold any digits.
            const QString lido = canal.ler(QStringLiteral("Principal/") + QLatin1String(painel)).texto;
            const QString semOBanco = QString(lido)
                                          .remove(estacao.banco().servidor(), Qt::CaseInsensitive)
                                          .remove(estacao.banco().nomeBanco(), Qt::CaseInsensitive);
            for (const int32_t versao : {estacao.versaoInicial(), BPAtualizarBancoDeDados::Revisao})
                EXPECT_FALSE(semOBanco.contains(QString::number(versao))) << painel << ": " << lido.toStdString();
        }
        EXPECT_EQ(canal.dialogos().size(), avisosDesde(estacao.versaoInicial()).size())
            << texto(mostrados()).toStdString();
        EXPECT_TRUE(canal.errosAdiados().isEmpty());
        ASSERT_EQ(canal.menu(QStringLiteral("mnuMovMudarUsuario")).toStdString(), "");
        ASSERT_TRUE(teste::esperarAte([&] { return canal.ler(QStringLiteral("Senha/cmdOk")).visivel; }, Prazo));
        ASSERT_NO_FATAL_FAILURE(sair());
        EXPECT_EQ(texto(EstacaoAntiga::diferencasDoCatalogo(estacao.banco())).toStdString(), "");

        const RetratoDoBanco deixado = RetratoDoBanco::de(estacao.banco());
        ASSERT_NO_FATAL_FAILURE(iniciarAteALogin(estacao, Zav, BPAtualizarBancoDeDados::Revisao));
        EXPECT_EQ(estacao.estacao().versaoGravada(), BPAtualizarBancoDeDados::Revisao);
        ASSERT_NO_FATAL_FAILURE(sair());
        EXPECT_EQ(texto(RetratoDoBanco::de(estacao.banco()).diferencas(deixado)).toStdString(), "");
    }
}

// Varnelo killed while the upgrade from 18 waits on PostgreSQL, at the end
// of a step's DDL or at the write of a stored version, from the start put
// back; then restarted by ZAV or Varnelo, as each case says.
class AtualizacaoPresaNoPostgreSQL : public AtualizacaoPeloPrograma {
protected:
    struct Presa {
        TravaNoPostgreSQL::ComandoDDL comando;  // none: the version's write
        int32_t versao;  // the stored version whose step is held
        const Programa& retoma;
    };

    void SetUp() override
    {
        if (!teste::emPostgreSQL())
            GTEST_SKIP() << "the hold is a PostgreSQL trigger";
        estacao.emplace(EstacaoAntiga::Versao18);
        if (!estacao->disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
        inicio.emplace(estacao->banco());
        semMorte = atualizadoSemMorte(*estacao);
    }

    // The kill held there: the step's transaction lost whole, the version
    // before it stored, the step's table not there; the restart from it ends
    // as the upgrade without a kill.
    void matarPresoERetomar(const Presa& caso)
    {
        inicio->restaurar();
        const CopiaDoBanco daPartida(estacao->banco());
        {
            std::optional<TravaNoPostgreSQL> trava;
            if (caso.comando.objeto.isEmpty())
                trava.emplace(estacao->banco(), QStringLiteral("Parametro"),
                              QStringLiteral("NEW.No_VersaoBD = %1").arg(caso.versao + 1));
            else
                trava.emplace(estacao->banco(), caso.comando);
            ASSERT_TRUE(trava->ativa()) << trava->erro().toStdString();
            ASSERT_NO_FATAL_FAILURE(iniciarVarneloParaMorrer(*estacao, caso.versao));
            int sessao = 0;
            ASSERT_TRUE(teste::esperarAte([&] { return (sessao = trava->sessaoEsperando()) != 0; }, Prazo))
                << "the upgrade never reached the hold";
            programa->matar();
            trava->soltar();
            ASSERT_TRUE(trava->esperarFimDaSessao(sessao, Prazo)) << "session " << sessao << " still on the server";
        }
        EXPECT_EQ(estacao->estacao().versaoGravada(), caso.versao);
        if (!caso.comando.objeto.isEmpty()) {
            EXPECT_EQ(RetratoDoBanco::de(estacao->banco()).esquema().tabela(caso.comando.objeto), nullptr);
        }
        retomar(*estacao, daPartida, caso.retoma, *semMorte);
    }

    std::optional<EstacaoAntiga> estacao;
    std::optional<CopiaDoBanco> inicio;
    std::optional<RetratoDoBanco> semMorte;
};

// Held at the creation of a table by a step of each range of the way, the
// layout's fields of step 451 among them.
TEST_F(AtualizacaoPresaNoPostgreSQL, MortaNoDDLDeUmPassoERetomadaDaVersaoAnterior)
{
    const Presa casos[] = {
        {{QStringLiteral("CREATE TABLE"), QStringLiteral("ContaDRE")}, 110, Zav},
        {{QStringLiteral("CREATE TABLE"), QStringLiteral("TipoContaAPagar")}, 124, Varnelo},
        {{QStringLiteral("CREATE TABLE"), QStringLiteral("ConciliacaoEstoqueSisTubulacao")}, 330, Zav},
        {{QStringLiteral("CREATE TABLE"), QStringLiteral("LayOutCamposNotaFiscalSaida")}, 450, Varnelo},
    };
    for (const Presa& caso : casos) {
        SCOPED_TRACE(caso.comando.objeto.toStdString());
        ASSERT_NO_FATAL_FAILURE(matarPresoERetomar(caso));
    }
}

// Held at the write of the next number after a step: the first step's, the
// one whose boxes came before the write, and a step past 501.
TEST_F(AtualizacaoPresaNoPostgreSQL, MortaNaGravacaoDaVersaoERetomadaDaAnterior)
{
    const Presa casos[] = {{{}, 19, Zav}, {{}, 244, Varnelo}, {{}, 503, Zav}};
    for (const Presa& caso : casos) {
        SCOPED_TRACE(caso.versao + 1);
        ASSERT_NO_FATAL_FAILURE(matarPresoERetomar(caso));
    }
}

// Where the kills of the upgrade land, as fractions of Varnelo's measured
// start up to its login over the whole way from 18, each restarted by the
// program beside it.
const struct {
    double fracao;
    const Programa& retoma;
} Momentos[] = {
    {0.15, Varnelo}, {0.3, Zav}, {0.45, Varnelo}, {0.6, Zav}, {0.75, Varnelo}, {0.9, Zav},
};

// Varnelo's start on the version-18 station measured whole, then Varnelo
// killed at moments spread over it, each from the start put back: every
// kill leaves a whole stored version, and the restart ends as the upgrade
// without a kill.
TEST_F(AtualizacaoPeloPrograma, MortaEmMomentosDaAtualizacaoERetomada)
{
    const EstacaoAntiga estacao(EstacaoAntiga::Versao18);
    if (!estacao.disponivel())
        GTEST_SKIP() << "banco de teste indisponivel";
    CopiaDoBanco inicio(estacao.banco());
    const RetratoDoBanco semMorte = atualizadoSemMorte(estacao);
    ASSERT_NO_FATAL_FAILURE(iniciarVarneloParaMorrer(estacao));
    ASSERT_TRUE(teste::esperarAte([&] { return canal.ler(QStringLiteral("Senha/cmdOk")).visivel; }, Prazo));
    const qint64 duracao = inicioDoPrograma.elapsed();
    std::cout << "start and upgrade whole in " << duracao << " ms" << std::endl;
    EXPECT_EQ(texto(RetratoDoBanco::de(estacao.banco()).diferencas(semMorte)).toStdString(), "");
    programa->matar();
    QList<int32_t> versoes;
    for (const auto& momento : Momentos) {
        SCOPED_TRACE(momento.fracao);
        ASSERT_NO_FATAL_FAILURE(esperarSemSessoes(estacao));
        inicio.restaurar();
        const CopiaDoBanco daPartida(estacao.banco());
        ASSERT_NO_FATAL_FAILURE(iniciarVarneloParaMorrer(estacao));
        const qint64 resta = static_cast<qint64>(momento.fracao * static_cast<double>(duracao)) - inicioDoPrograma.elapsed();
        // The moment is the point of the case, not a wait for the program.
        if (resta > 0)
            QThread::msleep(static_cast<unsigned long>(resta));
        programa->matar();
        versoes << retomar(estacao, daPartida, momento.retoma, semMorte);
        ASSERT_FALSE(HasFatalFailure());
    }
    // The moments fell inside the upgrade, not all before or after it.
    EXPECT_TRUE(std::any_of(versoes.begin(), versoes.end(), [&](int32_t v) {
        return v > estacao.versaoInicial() && v < BPAtualizarBancoDeDados::Revisao;
    })) << "stored versions at the kills all at an end";
}

}  // namespace

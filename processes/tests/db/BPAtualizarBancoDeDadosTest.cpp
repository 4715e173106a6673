#include "BOSistema.h"
#include "AlteradorDeEsquema.h"
#include "BPAtualizarBancoDeDados.h"
#include "BancoDeTeste.h"
#include "CaixaMensagemRoteirizada.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "ErroLancado.h"
#include "EsquemaNoBanco.h"
#include "IndiceNoBanco.h"
#include "PassoDeAtualizacao.h"
#include "Esquema.h"
#include "PastaDeProgramaTemporaria.h"
#include "PontoDeParada.h"
#include "Recordset.h"
#include "RelogioFalso.h"
#include "VOSistema.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <gtest/gtest.h>

namespace {

const QString Teste = QStringLiteral("Teste");

// The driver with the steps of chosen stored versions replaced by the test's
// own: each writes what happened into a shared log; the others run as built.
class AtualizadorDeTeste : public BPAtualizarBancoDeDados {
public:
    using BPAtualizarBancoDeDados::atualizarAte;

    std::map<int32_t, std::function<void()>> passos;

protected:
    void executarPasso(int32_t atual) override
    {
        const auto passo = passos.find(atual);
        if (passo == passos.end())
            BPAtualizarBancoDeDados::executarPasso(atual);
        else
            passo->second();
    }
};

// A box that answers OK, writes what it showed into the log with whether a
// transaction was open, and lets time pass while it is up.
class CaixaNoRegistro : public CaixaMensagem {
public:
    CaixaNoRegistro(QStringList& registro, VOSistema& vo) : m_registro(registro), m_vo(vo)
    {
        m_anterior = CaixaMensagem::instalar(this);
    }
    ~CaixaNoRegistro() override { CaixaMensagem::instalar(m_anterior); }
    CaixaNoRegistro(const CaixaNoRegistro&) = delete;
    CaixaNoRegistro& operator=(const CaixaNoRegistro&) = delete;

    std::function<void()> enquantoAberta;

protected:
    RespostaMsgBox exibir(const QString& texto, const QString& titulo, BotoesMsgBox botoes, IconeMsgBox icone,
                          BotaoPadraoMsgBox) override
    {
        m_registro << QStringLiteral("%1 | %2 | %3 | %4 | %5")
                          .arg(texto, titulo, QString::number(int(botoes)), QString::number(int(icone)),
                               m_vo.Ic_DentroDeTransacao() ? QStringLiteral("em transação") : QStringLiteral("fora"));
        if (enquantoAberta)
            enquantoAberta();
        return vbOK;
    }

private:
    QStringList& m_registro;
    VOSistema& m_vo;
    CaixaMensagem* m_anterior;
};

QString caixa(const QString& texto, const QString& titulo = QStringLiteral("Atualização do banco de dados"),
              IconeMsgBox icone = vbInformation)
{
    return QStringLiteral("%1 | %2 | %3 | %4 | em transação").arg(texto, titulo, QString::number(int(vbOKOnly)),
                                                                  QString::number(int(icone)));
}

// A new database of the engine under test whose Parametro rows the case
// sets, the shared connection closed as the main windows leave it.
class BPAtualizarBancoDeDadosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!banco.disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
        m_esquemaAnterior = db::Esquema::atual();
        Catalogo::padrao().tornarAtual();
        banco.apontar(sistema.ObVO());
        sistema.AbrirConexao(Teste);
        CriadorBanco().criar(conexao());
        sistema.FecharConexao(Teste);
        bp.setObBOSistema(&sistema);
    }
    void TearDown() override
    {
        PontoDeParada::instalarAcao({});
        if (!IsSkipped())
            db::Esquema::instalar(m_esquemaAnterior);
    }

    db::Connection& conexao() { return sistema.ObVO().ConnectionDb(); }

    void executar(const QString& sql)
    {
        sistema.AbrirConexao(Teste);
        conexao().Execute(sql);
        sistema.FecharConexao(Teste);
    }
    void gravarVersao(const QString& valor) { executar(QStringLiteral("UPDATE Parametro SET No_VersaoBD = ") + valor); }
    static QString revisao() { return QString::number(BPAtualizarBancoDeDados::Revisao); }
    // One version past the program's.
    static QString maisNova() { return QString::number(BPAtualizarBancoDeDados::Revisao + 1); }

    // Every row's stored version, as text ("NULL" for a null).
    QStringList versoes()
    {
        sistema.AbrirConexao(Teste);
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT No_VersaoBD FROM Parametro"), &conexao(), db::adOpenStatic, db::adLockReadOnly);
        QStringList lidas;
        for (; !rs.Eof(); rs.MoveNext()) {
            const Variant v = rs.valor(QStringLiteral("No_VersaoBD"));
            lidas << (v.ehNull() ? QStringLiteral("NULL") : QString::number(v.paraLong()));
        }
        sistema.FecharConexao(Teste);
        return lidas;
    }

    bool fechada() { return conexao().State() == db::adStateClosed && !conexao().emTransacao(); }

    teste::PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio{Data::civil(QDate(2024, 3, 5), QTime(9, 0))};
    teste::BancoDeTeste banco;
    BOSistema sistema;
    teste::CaixaMensagemRoteirizada caixas;
    AtualizadorDeTeste bp;
    QStringList registro;

    // A step of the test's own for the stored version: it logs itself.
    void passoQueAnota(int32_t versao, std::function<void()> tambem = {})
    {
        bp.passos[versao] = [this, versao, tambem] {
            registro << QStringLiteral("passo %1").arg(versao);
            if (tambem)
                tambem();
        };
    }

    int linhasDoLogDeConexao() const
    {
        QFile log(QDir(pasta.logErros()).filePath(QStringLiteral("2024-03-05ConexaoAberta.log")));
        if (!log.open(QIODevice::ReadOnly))
            return 0;
        return int(log.readAll().count("Metodo Abriu Conex"));
    }

private:
    const db::Esquema* m_esquemaAnterior = nullptr;
};

// At the revision nothing is shown or written; only the connection time-out
// is put back (15 for one that read 0), the command time-out untouched.
TEST_F(BPAtualizarBancoDeDadosTest, NaRevisaoSoRepoeOTempoDeConexao)
{
    for (const auto& [lido, posto] : {std::pair{0, 15}, std::pair{40, 40}}) {
        conexao().setConnectionTimeout(lido);
        conexao().setCommandTimeout(77);
        bp.Atualizar(true);
        EXPECT_EQ(conexao().ConnectionTimeout(), posto);
        EXPECT_EQ(conexao().CommandTimeout(), 77);
        EXPECT_TRUE(fechada());
    }
    EXPECT_EQ(versoes(), QStringList{revisao()});
}

// A newer database is reported when asked, with both time-outs left alone;
// not asked, nothing is shown. Nothing is written either way.
TEST_F(BPAtualizarBancoDeDadosTest, BancoMaisNovoSoAvisa)
{
    gravarVersao(maisNova());
    conexao().setConnectionTimeout(0);
    conexao().setCommandTimeout(77);
    caixas.esperar({QStringLiteral("Existe uma nova versão do Vexo disponível, a utilização dessa versão poderá "
                                   "provocar erros imprevisíveis, solicite atualização o mais breve possível."),
                    QStringLiteral("Atualizar versão"), vbOKOnly, vbExclamation},
                   vbOK);
    bp.Atualizar(true);
    EXPECT_EQ(conexao().ConnectionTimeout(), 0);
    EXPECT_EQ(conexao().CommandTimeout(), 77);
    EXPECT_TRUE(fechada());

    bp.Atualizar(false);
    EXPECT_EQ(conexao().ConnectionTimeout(), 15);
    EXPECT_EQ(caixas.mostradas().size(), 1u);
    EXPECT_EQ(versoes(), QStringList{maisNova()});
}

// A new database run through the project's steps from 501 is left as a
// new one: the schema the catalogue's, every table's rows as they were (the
// reference rows once, a report's work rows being prepared kept).
TEST_F(BPAtualizarBancoDeDadosTest, BancoNovoPelosPassosDoProjetoNaoMuda)
{
    QStringList tabelas;
    for (const Tabela* t : Catalogo::padrao().ordemDeCriacao())
        if (t->nome().compare(QLatin1String("Parametro"), Qt::CaseInsensitive) != 0)
            tabelas << t->nome();
    executar(QStringLiteral("INSERT INTO TempRelCaixa14 (Id_Preparador, No_Ordem, Cd_Caixa, Label1) "
                            "VALUES ('OUTRO PROGRAMA', 1, 7, 'EM PREPARO')"));
    const auto retrato = [&] {
        sistema.AbrirConexao(Teste);
        const std::pair<QStringList, QStringList> r{
            EsquemaNoBanco::diferencas(EsquemaNoBanco::ler(conexao()),
                                       EsquemaNoBanco::doCatalogo(Catalogo::padrao(), conexao().motor())),
            EsquemaNoBanco::retratoDasLinhas(conexao(), tabelas)};
        sistema.FecharConexao(Teste);
        return r;
    };
    const auto novo = retrato();
    EXPECT_EQ(novo.first, QStringList());
    gravarVersao(QStringLiteral("501"));
    bp.Atualizar(false);
    EXPECT_EQ(versoes(), QStringList{revisao()});
    EXPECT_EQ(retrato(), novo);
}

// A database in use made without an index of the catalogue gets it at the
// run; one newer than the programs is left as it is.
TEST_F(BPAtualizarBancoDeDadosTest, IndiceAusenteDoCatalogoECriado)
{
    for (const auto& [versao, criado] : {std::pair{revisao(), true}, std::pair{maisNova(), false}}) {
        SCOPED_TRACE(versao.toStdString());
        gravarVersao(versao);
        executar(QStringLiteral("DROP INDEX Cardex_Dia"));
        bp.Atualizar(false);
        EXPECT_TRUE(fechada());
        sistema.AbrirConexao(Teste);
        EXPECT_EQ(teste::temIndice(conexao(), QStringLiteral("Cardex_Dia")), criado);
        sistema.FecharConexao(Teste);
        if (!criado)
            continue;
        bp.Atualizar(false);
        EXPECT_TRUE(fechada()) << "a second run finds it there";
    }
}

TEST_F(BPAtualizarBancoDeDadosTest, SemLinhaDeVersaoLanca)
{
    executar(QStringLiteral("DELETE FROM Parametro"));
    const Erro e = teste::erroDe([&] { bp.Atualizar(false); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_EQ(e.descricao(), QStringLiteral("Não existe registro de controle de versão na tabela de Parametro, "
                                            "solicite intervenção técnica."));
    EXPECT_EQ(e.fonte().toStdString(),
              " -> BPAtualizarBancoDeDados.Atualizar,  -> BPAtualizarBancoDeDados.Atualizar");
    EXPECT_TRUE(fechada());
    EXPECT_TRUE(versoes().isEmpty());
}

// Versions without a step only write the next number, into every row; the
// first row decides where the run starts.
TEST_F(BPAtualizarBancoDeDadosTest, VersoesSemPassoSobemUmaAUma)
{
    gravarVersao(QStringLiteral("500"));
    executar(QStringLiteral("INSERT INTO Parametro (No_VersaoBD) VALUES (3)"));
    conexao().setConnectionTimeout(20);
    conexao().setCommandTimeout(77);
    bp.Atualizar(false);
    EXPECT_EQ(versoes(), (QStringList{revisao(), revisao()}));
    EXPECT_EQ(conexao().ConnectionTimeout(), 20);
    EXPECT_EQ(conexao().CommandTimeout(), 20) << "both take the saved connection time-out";
    EXPECT_TRUE(fechada());
}

// The driver's own boxes come around their steps with the transaction
// open; the after box only when the step returned.
TEST_F(BPAtualizarBancoDeDadosTest, CaixasEmVoltaDosPassos)
{
    const auto inicio = [](const QString& versao) {
        return QStringLiteral("Será iniciado atualização da estrutura do banco de dados%1, esse processo poderá "
                              "demorar alguns minutos")
            .arg(versao);
    };
    const auto sucesso = [](const QString& versao) {
        return QStringLiteral("Atualização da estrutura do banco de dados%1 realizada com sucesso!").arg(versao);
    };
    const auto repetida = [](int versao) {
        return QStringLiteral("Atualização da estrutura do banco de dados versão %1, esse processo poderá demorar "
                              "alguns minutos")
            .arg(versao);
    };
    struct Caso {
        int32_t versao;
        QStringList esperado;
    };
    const QList<Caso> casos = {
        {244, {caixa(inicio({})), QStringLiteral("passo 244"), caixa(sucesso({}))}},
        {271, {caixa(inicio(QStringLiteral(" versão 272"))), QStringLiteral("passo 271"),
               caixa(sucesso(QStringLiteral(" versão 272")))}},
        {274, {caixa(inicio(QStringLiteral(" versão 275"))), QStringLiteral("passo 274"),
               caixa(sucesso(QStringLiteral(" versão 275")))}},
        {276, {caixa(inicio(QStringLiteral(" versão 277"))), QStringLiteral("passo 276"),
               caixa(sucesso(QStringLiteral(" versão 277")))}},
        {277, {caixa(inicio(QStringLiteral(" versão 278"))), QStringLiteral("passo 277"),
               caixa(sucesso(QStringLiteral(" versão 278")))}},
        {285, {caixa(inicio(QStringLiteral(" versão 286"))), QStringLiteral("passo 285"),
               caixa(sucesso(QStringLiteral(" versão 286")))}},
        {294, {caixa(inicio(QStringLiteral(" versão 295"))), QStringLiteral("passo 294"),
               caixa(sucesso(QStringLiteral(" versão 295")))}},
        {307, {caixa(inicio(QStringLiteral(" versão 307"))), QStringLiteral("passo 307"), caixa(repetida(307))}},
        {323, {caixa(inicio(QStringLiteral(" versão 323"))), QStringLiteral("passo 323"), caixa(repetida(323))}},
        {452, {caixa(QStringLiteral("Serão criados novos indices no banco de dados, esse processo pode demorar "
                                    "alguns minutos"),
                     QStringLiteral("Versão 2.1.453"), vbExclamation),
               QStringLiteral("passo 452")}},
        {243, {QStringLiteral("passo 243"), caixa(inicio({})), QStringLiteral("passo 244"), caixa(sucesso({}))}},
        {306, {QStringLiteral("passo 306")}},
    };
    CaixaNoRegistro caixas(registro, sistema.ObVO());
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.versao);
        registro.clear();
        for (const int32_t v : {caso.versao, caso.versao + 1})
            passoQueAnota(v);
        gravarVersao(QString::number(caso.versao));
        bp.atualizarAte(caso.versao == 243 ? 245 : caso.versao + 1);
        EXPECT_EQ(registro, caso.esperado);
    }
}

// A failing step gets the box before it and not the one after; its
// iteration is rolled back.
TEST_F(BPAtualizarBancoDeDadosTest, PassoQueFalhaNaoTemCaixaDepois)
{
    CaixaNoRegistro caixas(registro, sistema.ObVO());
    passoQueAnota(271, [] { throw Erro(5, QStringLiteral("falhou"), QStringLiteral("Teste.Passo")); });
    gravarVersao(QStringLiteral("271"));
    const Erro e = teste::erroDe([&] { bp.Atualizar(false); });
    EXPECT_EQ(e.fonte(), QStringLiteral("Teste.Passo -> BPAtualizarBancoDeDados.Atualizar"));
    ASSERT_EQ(registro.size(), 2);
    EXPECT_TRUE(registro[0].startsWith(QStringLiteral("Será iniciado atualização da estrutura do banco de dados versão 272")));
    EXPECT_EQ(registro[1], QStringLiteral("passo 271"));
    EXPECT_EQ(versoes(), QStringList{QStringLiteral("271")});
    EXPECT_TRUE(fechada());
}

// Stopped below the revision, the run commits each version up to the target
// and leaves the index pass undone; a run to the revision then does it.
TEST_F(BPAtualizarBancoDeDadosTest, AteUmaVersaoParaNelaSemIndices)
{
    gravarVersao(QStringLiteral("477"));
    executar(QStringLiteral("DROP INDEX Cardex_Dia"));
    bp.atualizarAte(490);
    EXPECT_EQ(versoes(), QStringList{QStringLiteral("490")});
    EXPECT_TRUE(fechada());
    sistema.AbrirConexao(Teste);
    EXPECT_FALSE(teste::temIndice(conexao(), QStringLiteral("Cardex_Dia")));
    sistema.FecharConexao(Teste);

    passoQueAnota(499);
    bp.Atualizar(false);
    EXPECT_EQ(versoes(), QStringList{revisao()});
    sistema.AbrirConexao(Teste);
    EXPECT_TRUE(teste::temIndice(conexao(), QStringLiteral("Cardex_Dia")));
    sistema.FecharConexao(Teste);
}

// Another program that upgraded the version after this run read it: the
// iteration reads the version again in its transaction, runs nothing and the
// loop goes on from there, so the step runs once.
TEST_F(BPAtualizarBancoDeDadosTest, OutroProgramaJaSubiuAVersao)
{
    BOSistema outroSistema;
    banco.apontar(outroSistema.ObVO());
    AtualizadorDeTeste outro;
    outro.setObBOSistema(&outroSistema);
    int vezes = 0;
    const auto passo = [&] { ++vezes; };
    outro.passos[480] = passo;
    bp.passos[480] = passo;
    bool passou = false;
    PontoDeParada::instalarAcao([&](const char* ponto) {
        if (passou || QLatin1String(ponto) != QLatin1String("BPAtualizarBancoDeDados.antesDaTransacao"))
            return;
        passou = true;
        outro.atualizarAte(481);
    });
    gravarVersao(QStringLiteral("480"));
    bp.atualizarAte(482);
    EXPECT_TRUE(passou);
    EXPECT_EQ(vezes, 1);
    EXPECT_EQ(versoes(), QStringList{QStringLiteral("482")});
    EXPECT_TRUE(fechada());
}

// The driver's iteration may run longer than a connection may be held: a
// step opening the connection again for 200 s of work, or a box left open
// as long, still commits, with the connection log written once. Outside the
// upgrade the connection's age is refused as before.
TEST_F(BPAtualizarBancoDeDadosTest, IteracaoLongaNaoEnvelheceAConexao)
{
    CaixaNoRegistro caixas(registro, sistema.ObVO());
    bp.passos[480] = [&] {
        for (int segundo = 0; segundo < 200; ++segundo) {
            relogio.avancar(1000);
            sistema.AbrirConexao(QStringLiteral("BPAtualizarBancoDeDados.AtualizarVersao481"));
        }
    };
    passoQueAnota(244);
    caixas.enquantoAberta = [&] { relogio.avancar(200000); };
    for (const char* versao : {"480", "244"}) {
        SCOPED_TRACE(versao);
        gravarVersao(QLatin1String(versao));
        const int antes = linhasDoLogDeConexao();
        bp.atualizarAte(QByteArray(versao).toInt() + 1);
        EXPECT_EQ(versoes(), QStringList{QString::number(QByteArray(versao).toInt() + 1)});
        EXPECT_EQ(linhasDoLogDeConexao() - antes, 1);
        EXPECT_TRUE(fechada());
    }

    sistema.AbrirConexao(Teste);
    relogio.avancar(180000);
    const Erro e = teste::erroDe([&] { sistema.AbrirConexao(Teste); });
    EXPECT_EQ(e.descricao(), QStringLiteral("Conexão aberta a mais de 180 segundos."));
    EXPECT_TRUE(fechada());
}

// The last step rebuilds two tables, one of them holding a cheque whose
// receipt is not there: the end of the run validates the key whose rows
// allow it, names both primary keys as a new database does, and leaves the
// refused key unchecked, written to the error log with its table and the
// count of refusing rows; the run ends at the revision all the same.
TEST_F(BPAtualizarBancoDeDadosTest, FimDaAtualizacaoAcertaAsChavesDasTabelasReconstruidas)
{
    gravarVersao(QString::number(BPAtualizarBancoDeDados::Revisao - 1));
    bp.passos[BPAtualizarBancoDeDados::Revisao - 1] = [this] {
        AlteradorDeEsquema alterador(conexao());
        alterador.removerEstrangeira(QStringLiteral("ChequeEmLote"), QStringLiteral("FK_ChequeEmLote_Recebimento"));
        conexao().Execute(QStringLiteral("INSERT INTO ChequeEmLote (Cd_PessoaUsuaria, No_LoteSaidaCheque, "
                                         "No_Recebimento) VALUES (1, 5, 41)"));
        for (const char* tabela : {"ChequeEmLote", "LayoutCheque"})
            alterador.reconstruir(QLatin1String(tabela), *Catalogo::padrao().achar(QLatin1String(tabela)));
    };
    bp.Atualizar(false);
    EXPECT_EQ(versoes(), QStringList{revisao()});
    sistema.AbrirConexao(Teste);
    const QStringList diferencas = EsquemaNoBanco::diferencas(
        EsquemaNoBanco::ler(conexao()), EsquemaNoBanco::doCatalogo(Catalogo::padrao(), conexao().motor()));
    sistema.FecharConexao(Teste);
    const QStringList esperadas =
        conexao().motor() == db::Motor::SQLite
            ? QStringList()
            : QStringList{QStringLiteral("Estrangeira chequeemlote (cd_pessoausuaria, no_recebimento): NOT VALID em a, "
                                         "validada em b")};
    EXPECT_EQ(diferencas.join(QLatin1Char('\n')).toStdString(), esperadas.join(QLatin1Char('\n')).toStdString());
    QFile log(QDir(pasta.logErros()).filePath(QStringLiteral("2024-03-05Olvesk.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString registrado = QString::fromLatin1(log.readAll());
    EXPECT_EQ(registrado.count(QStringLiteral("A chave estrangeira")), 1) << registrado.toStdString();
    EXPECT_TRUE(registrado.contains(QStringLiteral("A chave estrangeira FK_ChequeEmLote_Recebimento da tabela "
                                                   "ChequeEmLote não foi validada: 1 linhas não têm o registro a que "
                                                   "se referem"),
                                    Qt::CaseInsensitive))
        << registrado.toStdString();
}

}  // namespace

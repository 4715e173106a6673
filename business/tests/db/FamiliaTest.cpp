/*
 * Tests a small register's insert, change, query, delete and save against the database, with keys
 * drawn from a counter row in SequenciadorGeral. The fixture's object works on the main system and
 * logs its events in order, while some tests add a neighbour on a second station to force a key
 * collision. Failures are checked by error number, by the trail of members in the error's source,
 * and by the state of record, events and connection afterwards.
 */
#include "BancoDoNegocio.h"
#include "ErroLancado.h"

namespace {

using teste::erroDe;

class FamiliaTest : public BancoDoNegocio {
protected:
    void preparar() override
    {
        bo.setObBOSistema(&sistema);
        gravarEventos(bo, eventos);
    }

    // A row of the register written straight into the table.
    void ocupar(int32_t codigo)
    {
        // The counter is not moved, so a key drawn later can run into this row.
        executar(QStringLiteral("INSERT INTO CadastroTeste (Cd_Cadastro, Nm_Cadastro) VALUES (%1, 'ocupado')")
                     .arg(codigo));
    }

    // Default() clears what an earlier use left in the record. The returned key is the one the
    // insert settled on, which after a collision is not the first one drawn.
    int32_t incluir(BOCadastroTeste& quem, const QString& nome)
    {
        quem.ObVO().Default();
        quem.ObVO().Nm_Cadastro = nome;
        quem.Incluir();
        return quem.ObVO().Cd_Cadastro;
    }

    BOCadastroTeste bo;
    QStringList eventos;
};

// The events of one successful insert; adding the list to itself gives the log of two.
const QStringList incluido = {QStringLiteral("RegistroIncluido")};

// The counter holds the next key to hand out, not the last one used: it is absent before the first
// insert, 2 after key 1 and 3 after key 2.
TEST_F(FamiliaTest, IncluirTomaOCodigoDoSequenciador)
{
    EXPECT_TRUE(contador(QStringLiteral("Cd_Cadastro")).ehEmpty());
    EXPECT_EQ(incluir(bo, QStringLiteral("Ana")), 1) << "a new counter starts at 1";
    EXPECT_EQ(contador(QStringLiteral("Cd_Cadastro")).paraLong(), 2);
    EXPECT_EQ(incluir(bo, QStringLiteral("Bia")), 2);
    EXPECT_EQ(contador(QStringLiteral("Cd_Cadastro")).paraLong(), 3);
    EXPECT_EQ(nomeDoCadastro(1), QStringLiteral("Ana"));
    EXPECT_EQ(nomeDoCadastro(2), QStringLiteral("Bia"));
    EXPECT_EQ(eventos, incluido + incluido);
}

// Each duplicate moves the counter past the value that collided; the tenth
// retry is the last.
TEST_F(FamiliaTest, ChaveDuplicadaRetentadaDezVezes)
{
    for (const int ocupados : {10, 11}) {
        SCOPED_TRACE(ocupados);
        // Without its counter row the sequence begins at 1 again, so both rounds collide from the
        // first draw.
        executar(QStringLiteral("DELETE FROM CadastroTeste"));
        executar(QStringLiteral("DELETE FROM SequenciadorGeral"));
        for (int codigo = 1; codigo <= ocupados; ++codigo)
            ocupar(codigo);
        eventos.clear();
        bo.acesso().tentativas = 0;
        bo.acesso().codigosTentados.clear();
        // In the second round the record still carries key 11 from the first. The insert ignores
        // it and draws its own, which is why the keys tried start at 1 both times.
        bo.ObVO().Nm_Cadastro = QStringLiteral("Novo");

        QList<int32_t> tentados;
        for (int32_t codigo = 1; codigo <= 11; ++codigo)
            tentados << codigo;
        // With 1 to 10 taken, ten collisions bring the counter to 11, and the eleventh attempt
        // stores key 11 and leaves 12. With 11 taken as well, that attempt also fails, the
        // duplicate error reaches the caller and the counter stays at 11.
        if (ocupados == 10) {
            bo.Incluir();
            EXPECT_EQ(bo.ObVO().Cd_Cadastro, 11);
            EXPECT_EQ(nomeDoCadastro(11), QStringLiteral("Novo"));
            EXPECT_EQ(contador(QStringLiteral("Cd_Cadastro")).paraLong(), 12);
            EXPECT_EQ(eventos, incluido);
        } else {
            const Erro e = erroDe([&] { bo.Incluir(); });
            EXPECT_EQ(e.numero(), ErroNumero::ViolacaoIntegridade);
            EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> DALCadastroTeste.Incluir -> BOCadastroTeste.Incluir")))
                << e.fonte().toStdString();
            EXPECT_EQ(cadastros(), 11);
            EXPECT_EQ(contador(QStringLiteral("Cd_Cadastro")).paraLong(), 11) << "the last value tried";
            EXPECT_TRUE(eventos.isEmpty());
        }
        // One first attempt and ten retries, whether the last one succeeds or not.
        EXPECT_EQ(bo.acesso().tentativas, 11);
        EXPECT_EQ(bo.acesso().codigosTentados, tentados);
    }
}

// Another station draws the same value and inserts first: this one collides,
// skips a value and lands too.
TEST_F(FamiliaTest, DuasEstacoesComOMesmoValorGravamAsDuas)
{
    BOCadastroTeste vizinho;
    vizinho.setObBOSistema(&estacao());
    QStringList eventosDoVizinho;
    gravarEventos(vizinho, eventosDoVizinho);
    int32_t codigoDoVizinho = 0;
    // Runs once this object has drawn its key but before its row goes in, so the neighbour draws
    // the same 1 and stores it first.
    bo.acesso().antesDaProximaInclusao = [&] { codigoDoVizinho = incluir(vizinho, QStringLiteral("Vizinho")); };

    // The neighbour's insert leaves the counter at 2, the collision moves it on to 3, and the
    // retry stores 3 and leaves 4. Key 2 is never used.
    EXPECT_EQ(incluir(bo, QStringLiteral("Local")), 3);
    EXPECT_EQ(codigoDoVizinho, 1);
    EXPECT_EQ(bo.acesso().codigosTentados, (QList<int32_t>{1, 3}));
    EXPECT_EQ(nomeDoCadastro(1), QStringLiteral("Vizinho"));
    EXPECT_EQ(nomeDoCadastro(3), QStringLiteral("Local"));
    EXPECT_EQ(cadastros(), 2);
    EXPECT_EQ(contador(QStringLiteral("Cd_Cadastro")).paraLong(), 4);
    EXPECT_EQ(eventos, incluido);
    EXPECT_EQ(eventosDoVizinho, incluido);
}

// The retried insert runs inside the caller's open transaction, which must
// stay usable after the database refused the duplicate. Two writers at once
// are a PostgreSQL station's case: SQLite serves one computer, one writer.
TEST_F(FamiliaTest, RetentativaDentroDaTransacaoDoChamador)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "SQLite admite um gravador por vez";
    BOCadastroTeste vizinho;
    BOSistema& outra = estacao();
    vizinho.setObBOSistema(&outra);
    incluir(bo, QStringLiteral("Primeiro"));  // the counter row exists, committed
    bo.acesso().antesDaProximaInclusao = [&] { incluir(vizinho, QStringLiteral("Vizinho")); };

    // PostgreSQL rejects every further statement of a transaction after one fails, until a
    // rollback, whole or to a savepoint. The retry therefore has to recover from the duplicate
    // without ending the bracket the caller opened.
    ASSERT_TRUE(sistema.ObVO().IniciarTransacao(QStringLiteral("Tela")));
    // Key 1 is taken, so both stations draw 2. The neighbour stores it and leaves 3, the collision
    // moves the counter to 4, and the retry takes that.
    EXPECT_EQ(incluir(bo, QStringLiteral("Local")), 4);
    ASSERT_TRUE(sistema.ObVO().GravarTransacao(QStringLiteral("Tela")));

    db::Recordset rs;
    // Read over the other station's connection, which cannot see uncommitted rows; the writer's
    // own connection would count its row even before the commit.
    rs.Open(QStringLiteral("SELECT COUNT(*) AS v FROM CadastroTeste"), &outra.ObVO().ConnectionDb(), db::adOpenStatic,
            db::adLockReadOnly);
    EXPECT_EQ(rs.valor(QStringLiteral("v")).paraLong(), 3) << "every row committed";
    EXPECT_EQ(nomeDoCadastro(2), QStringLiteral("Vizinho"));
    EXPECT_EQ(contador(QStringLiteral("Cd_Cadastro")).paraLong(), 5);
}

TEST_F(FamiliaTest, AlterarConsultarExcluir)
{
    const int32_t codigo = incluir(bo, QStringLiteral("Ana"));
    bo.ObVO().Nm_Cadastro = QStringLiteral("Ana Maria");
    bo.Alterar();
    EXPECT_EQ(nomeDoCadastro(codigo), QStringLiteral("Ana Maria"));

    // A second object with its own log, so what it reads comes from the table and not from the
    // record that was just written.
    BOCadastroTeste leitor;
    leitor.setObBOSistema(&sistema);
    QStringList eventosDoLeitor;
    gravarEventos(leitor, eventosDoLeitor);
    leitor.ObVO().Cd_Cadastro = codigo;
    EXPECT_EQ(&leitor.Consultar(), &leitor.ObVO());
    EXPECT_EQ(leitor.ObVO().Nm_Cadastro, QStringLiteral("Ana Maria"));
    EXPECT_TRUE(eventosDoLeitor.isEmpty()) << "a query raises no event";

    // The record still holds the key from the insert, so it can be deleted without a query first.
    bo.Excluir();
    EXPECT_EQ(cadastros(), 0);
    EXPECT_EQ(eventos, (QStringList{"RegistroIncluido", "RegistroAlterado", "RegistroExcluido"}));
}

// Existe answers for the record's key without validating or raising events.
TEST_F(FamiliaTest, ExisteSemValidarNemEvento)
{
    const int32_t codigo = incluir(bo, QStringLiteral("Bia"));
    eventos.clear();
    EXPECT_TRUE(bo.Existe());
    bo.ObVO().Cd_Cadastro = codigo + 1;
    EXPECT_FALSE(bo.Existe());
    EXPECT_TRUE(eventos.isEmpty());
}

TEST_F(FamiliaTest, ConsultarSemLinhaRestauraSoComOIndicador)
{
    for (const bool restaurar : {false, true}) {
        SCOPED_TRACE(restaurar);
        // Both fields are set again in each round, because the restoring query resets them. The
        // table is empty, so 42 is never found.
        bo.ObVO().Cd_Cadastro = 42;
        bo.ObVO().Nm_Cadastro = QStringLiteral("Procurado");
        const Erro e = erroDe([&] { bo.Consultar(restaurar); });
        EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
        // Each layer adds its own name as the error passes up, the data access member first and
        // the business member last.
        EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> DALCadastroTeste.Consultar -> BOCadastroTeste.Consultar")))
            << e.fonte().toStdString();
        EXPECT_EQ(bo.ObVO().Cd_Cadastro, restaurar ? 0 : 42);
        EXPECT_EQ(bo.ObVO().Nm_Cadastro, restaurar ? QString() : QStringLiteral("Procurado"));
    }
}

// An UPDATE that matches no row is no error to the database, so the missing record has to be
// detected and raised by the member itself.
TEST_F(FamiliaTest, AlterarSemLinhaFalhaSemEvento)
{
    bo.ObVO().Cd_Cadastro = 42;
    bo.ObVO().Nm_Cadastro = QStringLiteral("Fantasma");
    const Erro e = erroDe([&] { bo.Alterar(); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> DALCadastroTeste.Alterar -> BOCadastroTeste.Alterar")))
        << e.fonte().toStdString();
    EXPECT_EQ(bo.ObVO().Cd_Cadastro, 0) << "without Ic_Salvando the record is reset";
    EXPECT_TRUE(eventos.isEmpty());
    EXPECT_EQ(sistema.ObVO().Nm_MetodoAbriuConexao, QStringLiteral("Tela")) << "the caller's bracket stays open";
}

// The event of the operation actually done comes first and RegistroSalvo after it, so a listener
// can tell a change from an insert.
TEST_F(FamiliaTest, SalvarAlteraOuInclui)
{
    const int32_t codigo = incluir(bo, QStringLiteral("Ana"));
    eventos.clear();
    bo.ObVO().Nm_Cadastro = QStringLiteral("Ana Salva");
    bo.Salvar();
    EXPECT_EQ(eventos, (QStringList{"RegistroAlterado", "RegistroSalvo"}));
    EXPECT_EQ(nomeDoCadastro(codigo), QStringLiteral("Ana Salva"));

    eventos.clear();
    bo.ObVO().Cd_Cadastro = 50;  // no such row: the save inserts, under a generated code
    bo.ObVO().Nm_Cadastro = QStringLiteral("Nova");
    bo.Salvar();
    EXPECT_EQ(eventos, (QStringList{"RegistroIncluido", "RegistroSalvo"}));
    EXPECT_EQ(bo.ObVO().Cd_Cadastro, 2);
    EXPECT_EQ(nomeDoCadastro(2), QStringLiteral("Nova"));
    EXPECT_EQ(cadastros(), 2);
}

// A member's failure releases the connection when its own label owns it.
TEST_F(FamiliaTest, FalhaFechaAConexaoQueOMembroAbriu)
{
    // The connection is normally held under "Tela", and a failing member leaves that one open. It
    // is opened again here under the member's own label, so that the member counts as its owner.
    sistema.FecharConexao(QStringLiteral("Tela"));
    sistema.AbrirConexao(QStringLiteral("BOCadastroTeste.Alterar"));
    bo.ObVO().Cd_Cadastro = 42;
    bo.ObVO().Nm_Cadastro = QStringLiteral("Fantasma");
    EXPECT_EQ(erroDe([&] { bo.Alterar(); }).numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(sistema.ObVO().ConnectionDb().State(), db::adStateClosed);
    // Puts back the bracket the test began with.
    sistema.AbrirConexao(QStringLiteral("Tela"));
}

}  // namespace

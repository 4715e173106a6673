/*
 * Checks the two combo box fillers of DALCaixa and its lookups by cashier, sequence number and
 * code. The base fixture seeds three shifts and records what the fillers put in a list, with the
 * connection closed beforehand or already open. The derived one adds shifts of cashier 10 around a
 * fixed clock, because "last" and "today" depend on it. Its tests fill the record behind
 * dal.ObVO() through turno() and then call the DAL, which takes its keys from that record except
 * where they are passed as arguments.
 */
#include "BancoComCatalogo.h"

#include "DALCaixa.h"
#include "Data.h"
#include "DialetoSql.h"
#include "ListaGravada.h"
#include "RelogioFalso.h"

namespace {

using teste::ListaGravada;

// Three shifts whose orders by code, by sequence number and by name all differ, so a list sorted
// by the wrong column fails. Sequence number 130 has three digits, one more than the two the first
// filler pads to.
class DALCaixaTest : public BancoComDAL<DALCaixa> {
protected:
    void dados() override
    {
        pessoa(10, "MARIA");
        pessoa(11, "ANA");
        pessoa(12, "BRUNO");
        caixa(5, 10, 2, QDate(2026, 12, 17), "07:00:00");
        caixa(6, 11, 1, QDate(2026, 12, 17), "06:00:00");
        caixa(7, 12, 130, QDate(2026, 12, 16), "22:15:00");
    }

    void pessoa(int32_t codigo, const char* nome)
    {
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (%1, '%2')")
                     .arg(codigo)
                     .arg(QLatin1String(nome)));
    }

    // The date placeholder has no quotes because DialetoSql::date writes the complete literal for
    // the database in use; the hour is plain text and gets them here. Every shift belongs to
    // company 1.
    void caixa(int32_t codigo, int32_t funcionario, int sequencial, const QDate& dia, const char* hora)
    {
        executar(QStringLiteral("INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario, No_Sequencial, "
                                "Dt_Abertura, Hr_Abertura) VALUES (1, %1, %2, %3, %4, '%5')")
                     .arg(codigo)
                     .arg(funcionario)
                     .arg(sequencial)
                     .arg(DialetoSql::date(Data::civil(dia)), QLatin1String(hora)));
    }

    // Runs with the connection closed and checks the filler closed it again.
    template <class F> void comConexaoFechada(F&& f)
    {
        sistema.FecharConexao(QStringLiteral("Teste"));
        f();
        EXPECT_FALSE(aberta());
        // Opened again so that later statements of the test and the fixture's teardown find the
        // connection as they left it.
        sistema.AbrirConexao(QStringLiteral("Teste"));
    }

    ListaGravada lista;
};

TEST_F(DALCaixaTest, CarregarComboBoxPorSequencialComDataEHora)
{
    comConexaoFechada([&] { dal.CarregarComboBox(&lista); });
    // Entries read "text=code". The prompt comes first with code 0, then the shifts by sequence
    // number: 1, 2 and 130, although 130 is the oldest by date.
    EXPECT_EQ(lista.itens(), (QStringList{"SELECIONE ->=0", "01 - 17/12/2026 06:00:00=6",
                                          "02 - 17/12/2026 07:00:00=5", "130 - 16/12/2026 22:15:00=7"}));

    // Here the connection is already open, so the filler has to use it and leave it open.
    dal.CarregarComboBox(&lista, QStringLiteral("WHERE Cd_Funcionario = 10"));
    EXPECT_EQ(lista.itens(), (QStringList{"SELECIONE ->=0", "02 - 17/12/2026 07:00:00=5"}));
    EXPECT_TRUE(aberta()) << "the caller's bracket stays open";
}

// The cashier's name with the whole shift number, 100 and over too.
TEST_F(DALCaixaTest, CarregarComboBox2PorNomeDoCaixaComONumeroInteiro)
{
    comConexaoFechada([&] { dal.CarregarComboBox2(&lista); });
    EXPECT_EQ(lista.itens(),
              (QStringList{"SELECIONE ->=0", "ANA-SEQ:1=6", "BRUNO-SEQ:130=7", "MARIA-SEQ:2=5"}));
}

TEST_F(DALCaixaTest, CondicaoSemLinhasDeixaAListaVazia)
{
    for (const bool segunda : {false, true}) {
        SCOPED_TRACE(segunda);
        // A stale entry shows that the list is cleared even when nothing is found; the prompt must
        // not appear either.
        lista.entradas = {{QStringLiteral("antigo"), 1}};
        comConexaoFechada([&] {
            if (segunda)
                dal.CarregarComboBox2(&lista, QStringLiteral("WHERE Caixa.Cd_Caixa = 99"));
            else
                dal.CarregarComboBox(&lista, QStringLiteral("WHERE Cd_Caixa = 99"));
        });
        EXPECT_TRUE(lista.entradas.empty());
    }
}

// A failing statement closes the filler's bracket and names the member.
TEST_F(DALCaixaTest, FalhaNomeiaOMembro)
{
    for (const char* membro : {"CarregarComboBox", "CarregarComboBox2"}) {
        SCOPED_TRACE(membro);
        comConexaoFechada([&] {
            const Erro e = teste::erroDe([&] {
                // Wrapped in QLatin1String so that the texts are compared; comparing the bare
                // pointers would compare addresses.
                if (QLatin1String(membro) == QLatin1String("CarregarComboBox2"))
                    dal.CarregarComboBox2(&lista, QStringLiteral("WHERE Nao_Existe = 1"));
                else
                    dal.CarregarComboBox(&lista, QStringLiteral("WHERE Nao_Existe = 1"));
            });
            EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> DALCaixa.") + QLatin1String(membro)))
                << e.fonte().toStdString();
        });
    }
}

// The day's shifts of cashier 10 beside older, later and closed ones.
class DALCaixaTurnosTest : public DALCaixaTest {
protected:
    void dados() override
    {
        DALCaixaTest::dados();
        caixa(8, 10, 1, QDate(2026, 12, 16), "06:00:00");
        caixa(9, 10, 3, QDate(2026, 12, 17), "13:00:00");
        caixa(10, 10, 1, QDate(2026, 12, 18), "06:00:00");
        // Situation 1 goes to cashier 10's shifts other than 9, and to 6. Shift 7 keeps what its
        // insert gave it, so cashier 12 has no shift that counts as open.
        executar(QStringLiteral("UPDATE Caixa SET Cd_Situacao = 1 WHERE Cd_Caixa <> 9 AND Cd_Caixa <> 7"));
        executar(QStringLiteral("UPDATE Caixa SET Cd_Situacao = 2 WHERE Cd_Caixa = 9"));
    }

    // Starts from a cleared record each time, so nothing from the previous step leaks into the
    // next lookup. Without a date the opening date stays as Default() leaves it, and a sequence
    // number of 0 stands for none given. The reference lets a test set further fields in the same
    // statement.
    VOCaixa& turno(int32_t funcionario, int32_t sequencial = 0, const QDate& dia = {})
    {
        VOCaixa& c = dal.ObVO();
        c.Default();
        c.Cd_PessoaUsuaria = 1;
        c.setCd_Funcionario(funcionario);
        c.No_Sequencial = static_cast<uint8_t>(sequencial);
        if (dia.isValid())
            c.Dt_Abertura = Data::civil(dia);
        return c;
    }

    // Fixed at 15:00 on 17/12/2026, so shift 10 on the 18th lies in the future until a test moves
    // the clock.
    RelogioFalso relogio{Data::civil(QDate(2026, 12, 17), QTime(15, 0))};
};

TEST_F(DALCaixaTurnosTest, UltimoCaixaAbertoAteHoje)
{
    turno(10);
    // Shift 9 is later the same day but in situation 2, shift 10 is dated tomorrow and shift 8
    // yesterday, which leaves 5.
    EXPECT_EQ(dal.ConsultarUltimoCaixa().Cd_Caixa, 5);
    EXPECT_EQ(dal.ObVO().No_Sequencial, 2);

    // The marker proves that a lookup without a result leaves the record as it was.
    turno(12).Hr_Abertura = QStringLiteral("mantida");
    const Erro e = teste::erroDe([&] { dal.ConsultarUltimoCaixa(); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(e.descricao(), QStringLiteral("Registro nao encontrado(Caixa)"));
    EXPECT_EQ(dal.ObVO().Hr_Abertura, QStringLiteral("mantida"));

    turno(0);
    EXPECT_EQ(teste::erroDe([&] { dal.ConsultarUltimoCaixa(); }).numero(), ErroNumero::ChaveNaoInformada);
}

TEST_F(DALCaixaTurnosTest, UltimoSequencialDoDiaDeQualquerSituacao)
{
    // Shift 9 counts here despite its situation, hence 3. Cashier 12 worked only on the 16th, so
    // the result is 0 and not an error. One second before midnight on the 18th, shift 10 gives 1.
    EXPECT_EQ(dal.ConsultarUltimoSequencial(1, 10), 3);
    EXPECT_EQ(dal.ConsultarUltimoSequencial(1, 12), 0);
    relogio.definir(Data::civil(QDate(2026, 12, 18), QTime(23, 59, 59)));
    EXPECT_EQ(dal.ConsultarUltimoSequencial(1, 10), 1);
    EXPECT_EQ(teste::erroDe([&] { dal.ConsultarUltimoSequencial(0, 10); }).numero(), ErroNumero::ChaveNaoInformada);
}

// Cashier and sequence number pick the shift with the company and date the
// record holds; an update through them keeps the shift's code.
TEST_F(DALCaixaTurnosTest, ChaveDoTurnoAntesDoCodigo)
{
    // Code 9 contradicts the key on purpose: cashier 10, number 2 and the 17th belong to shift 5,
    // and that key wins.
    turno(10, 2, QDate(2026, 12, 17)).Cd_Caixa = 9;
    EXPECT_EQ(dal.Consultar().Cd_Caixa, 5);

    turno(10, 2);
    EXPECT_FALSE(dal.Existe()) << "the empty opening date is looked up as it is";
    turno(0);
    EXPECT_EQ(teste::erroDe([&] { dal.Existe(); }).numero(), ErroNumero::ChaveNaoInformada);

    // The record has no code at this point. The update finds shift 9 by its key and must fill the
    // code in, not store an empty one.
    turno(10, 3, QDate(2026, 12, 17)).Hr_Abertura = QStringLiteral("13:30:00");
    dal.Alterar();
    EXPECT_EQ(dal.ObVO().Cd_Caixa, 9);
    EXPECT_EQ(ler(QStringLiteral("SELECT Hr_Abertura FROM Caixa WHERE Cd_Caixa = 9"), QStringLiteral("Hr_Abertura"))
                  .paraString(),
              QStringLiteral("13:30:00"));

    // Without the date the code decides.
    turno(10, 3).Cd_Caixa = 8;
    dal.Excluir();
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS n FROM Caixa WHERE Cd_Caixa = 8"), QStringLiteral("n")).paraLong(), 0);
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS n FROM Caixa WHERE Cd_Caixa = 9"), QStringLiteral("n")).paraLong(), 1);
}

TEST_F(DALCaixaTurnosTest, ExisteRespBomba)
{
    executar(QStringLiteral("INSERT INTO RespBomba (Cd_PessoaUsuaria, Cd_Caixa, Dt_RespBomba, Cd_Bomba) VALUES (1, 5, %1, 1)")
                 .arg(DialetoSql::dateTime(Data::civil(QDate(2026, 12, 17), QTime(7, 0)))));
    for (const auto& [caixaDoTurno, existe] : {std::pair{5, true}, std::pair{6, false}}) {
        // Cashier 10 stays the same in both rounds, so the answer can only follow the shift's
        // code.
        turno(10).Cd_Caixa = caixaDoTurno;
        EXPECT_EQ(dal.ExisteRespBomba(), existe) << caixaDoTurno;
    }
}

}  // namespace

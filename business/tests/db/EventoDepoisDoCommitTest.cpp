/*
 * Writes, changes and deletes cash-book and bank entries, first with a commit the database refuses
 * and then with one it accepts, and counts the record events raised. The two write helpers pick
 * the operation from the member's name, and one template runs either of them with a counter
 * connected to the event. For a refusal it also plants a row through the process-wide stop-point
 * hook, so that hook has to be cleared after each run.
 */
#include "FinancasDeTeste.h"

#include "BOLanCaixaGeral.h"
#include "BOLanCcBancaria.h"
#include "PontoDeParada.h"

#include <QScopeGuard>

namespace {

using Evento = void (EventosDeRegistro::*)();

// Company 1's cash book of three entries and bank account 500 with one
// entry, 1 of 100.00 planned today; a table whose key is checked only at
// the commit, so that a row of it left dangling makes the commit fail.
class EventoDepoisDoCommitTest : public FinancasDeTeste {
protected:
    void preparar() override
    {
        FinancasDeTeste::preparar();
        livroDeTresLancamentos();
        contaBancaria();
        tipoLancamentoBancario(3, "'MOVIMENTO'", true, true);
        inserir("LanCcBancaria", {{"Cd_PessoaUsuaria", "1"}, {"No_LanCcBancaria", "1"}, {"Cd_Banco", "341"},
                                  {"Cd_Agencia", "10"}, {"Cd_Conta", "500"}, {"Cd_TipoLanCCBancaria", "3"},
                                  {"Id_Lancamento", "'D1'"}, {"Ic_Conciliado", DialetoSql::boolean(false)},
                                  {"Dt_LanPrevisto", DialetoSql::date(hoje)}, {"Vl_Lancamento", "100"},
                                  {"Vl_Saldo", "100"}});
        // Stays empty for the whole test, so a row of Adiada that names any Cd_Pendente dangles.
        // The deferred key still lets that insert through and objects only at the commit.
        executar(QStringLiteral("CREATE TABLE Pendente (Cd_Pendente INTEGER PRIMARY KEY)"));
        executar(QStringLiteral("CREATE TABLE Adiada (Cd_Adiada INTEGER PRIMARY KEY, Cd_Pendente INTEGER "
                                "REFERENCES Pendente (Cd_Pendente) DEFERRABLE INITIALLY DEFERRED)"));
    }

    // One "number/amount" text per entry in key order, so comparing two lists shows an added, a
    // removed or a re-priced entry alike.
    QStringList livroDoBanco()
    {
        return linhas(QStringLiteral("SELECT No_LanCcBancaria, Vl_Lancamento FROM LanCcBancaria ORDER BY 1"),
                      [](db::Recordset& rs) {
                          return rs.valor(QStringLiteral("No_LanCcBancaria")).paraString() + QLatin1Char('/')
                                 + rs.valor(QStringLiteral("Vl_Lancamento")).paraCurrency().paraTextoSql();
                      });
    }

    // Any name other than "Incluir" and "Alterar" ends in Excluir. An insert fills the record from
    // nothing and leaves No_LanCcBancaria unset.
    void bancario(BOLanCcBancaria& l, const char* membro)
    {
        l.setObBOSistema(&sistema);
        VOLanCcBancaria& vo = l.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        if (QLatin1String(membro) == QLatin1String("Incluir")) {
            vo.Cd_Banco = 341;
            vo.Cd_Agencia = 10;
            vo.Cd_Conta = 500;
            vo.Cd_TipoLanCCBancaria = 3;
            vo.Id_Lancamento = QStringLiteral("D2");
            vo.Dt_LanPrevisto = hoje;
            vo.Vl_Lancamento = Currency::deInteiro(20);
            l.Incluir();
            return;
        }
        // Entry 1 is read first, so that the change differs from the stored row in its amount
        // alone, 100 becoming 150.
        vo.No_LanCcBancaria = 1;
        l.Consultar();
        if (QLatin1String(membro) == QLatin1String("Alterar")) {
            vo.Vl_Lancamento = Currency::deInteiro(150);
            l.Alterar();
        } else {
            l.Excluir();
        }
    }

    void deCaixa(BOLanCaixaGeral& l, const char* membro)
    {
        l.setObBOSistema(&sistema);
        VOLanCaixaGeral& vo = l.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        if (QLatin1String(membro) == QLatin1String("Incluir")) {
            vo.Dt_Lancamento = hoje;
            vo.Ds_Historico = QStringLiteral("SUPRIMENTO");
            vo.Vl_Lancamento = Currency::deInteiro(20);
            l.Incluir();
            return;
        }
        // The change takes entry 3 and the delete entry 2 of the three prepared, so neither
        // depends on what the other did.
        vo.No_LancamentoCaixaGeral = QLatin1String(membro) == QLatin1String("Alterar") ? 3 : 2;
        l.Consultar();
        if (QLatin1String(membro) == QLatin1String("Alterar")) {
            vo.Vl_Lancamento = Currency::deInteiro(80);
            l.Alterar();
        } else {
            l.Excluir();
        }
    }

    // The member on a fresh object, its record event counted, and at the
    // member's own point inside its transaction a dangling row when asked.
    template <class Objeto, class Escrever>
    int ouvidos(Escrever escrever, const char* classe, const char* membro, Evento evento, bool recusar)
    {
        Objeto l;
        int vezes = 0;
        QObject::connect(&l, evento, [&] { ++vezes; });
        // For example "BOLanCaixaGeral.Incluir". Points passed under another name, such as those
        // of members called on the way, do not match and plant nothing.
        const QString ponto = QLatin1String(classe) + QLatin1Char('.') + QLatin1String(membro);
        if (recusar)
            PontoDeParada::instalarAcao([&](const char* passando) {
                // No Pendente 99 exists. The key 1 can be used again in every refused run because
                // the rollback takes the row away; one left behind would collide here instead of
                // failing at the commit.
                if (ponto == QLatin1String(passando))
                    executar(QStringLiteral("INSERT INTO Adiada (Cd_Adiada, Cd_Pendente) VALUES (1, 99)"));
            });
        // The action refers to locals of this call, so it must be gone on every way out, a thrown
        // error included; otherwise a later write would call into a dead frame.
        const auto semAcao = qScopeGuard([] { PontoDeParada::instalarAcao({}); });
        // The error is caught here, so the count is still returned after a refusal and the caller
        // can tell silence from a missing failure.
        if (recusar)
            EXPECT_NE(teste::erroDe([&] { escrever(l, membro); }).numero(), 0);
        else
            escrever(l, membro);
        return vezes;
    }
};

// A commit refused by a key checked at its end: nothing stored, and the
// listeners hear of nothing; the same write committed is heard once.
TEST_F(EventoDepoisDoCommitTest, CommitRecusadoNaoAnunciaNada)
{
    const struct {
        const char* membro;
        Evento evento;
    } casos[] = {
        {"Incluir", &EventosDeRegistro::RegistroIncluido},
        {"Alterar", &EventosDeRegistro::RegistroAlterado},
        {"Excluir", &EventosDeRegistro::RegistroExcluido},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.membro);
        // Taken anew for each member, just before its write, as the state the refused commit must
        // leave behind.
        const QString livro = livroDoCaixa();
        const auto caixa = [&](BOLanCaixaGeral& l, const char* m) { deCaixa(l, m); };
        EXPECT_EQ(ouvidos<BOLanCaixaGeral>(caixa, "BOLanCaixaGeral", c.membro, c.evento, true), 0);
        EXPECT_EQ(livroDoCaixa(), livro);
        // The planted row shares the member's transaction, so its absence shows that the whole
        // transaction was undone, not just the entry.
        EXPECT_EQ(contar(QStringLiteral("Adiada")), 0);
        const auto banco = [&](BOLanCcBancaria& l, const char* m) { bancario(l, m); };
        const QStringList contas = livroDoBanco();
        EXPECT_EQ(ouvidos<BOLanCcBancaria>(banco, "BOLanCcBancaria", c.membro, c.evento, true), 0);
        EXPECT_EQ(livroDoBanco(), contas);
    }
    // A separate pass, because these writes do change the books and the refused ones need them as
    // prepared. The order matters too: the bank's change and delete both read entry 1, so the
    // delete has to come last.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.membro);
        const auto caixa = [&](BOLanCaixaGeral& l, const char* m) { deCaixa(l, m); };
        EXPECT_EQ(ouvidos<BOLanCaixaGeral>(caixa, "BOLanCaixaGeral", c.membro, c.evento, false), 1);
        const auto banco = [&](BOLanCcBancaria& l, const char* m) { bancario(l, m); };
        EXPECT_EQ(ouvidos<BOLanCcBancaria>(banco, "BOLanCcBancaria", c.membro, c.evento, false), 1);
    }
}

}  // namespace

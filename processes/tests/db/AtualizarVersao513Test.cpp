#include "PassoDeAtualizacao.h"

#include "ArmazenamentoNoServidor.h"
#include "PontoDeParada.h"

namespace {

class AtualizarVersao513 : public PassoDeAtualizacao {
protected:
    void TearDown() override
    {
        PontoDeParada::instalarAcao({});
        PassoDeAtualizacao::TearDown();
    }

    // A station at 512 whose ledger an earlier build stored with full pages:
    // no fill factor, 3,000 rows written after it was taken off.
    bool naVersao512ComPaginasCheias()
    {
        if (!naVersao(512))
            return false;
        QStringList sqls;
        if (postgres())
            sqls << QStringLiteral("ALTER TABLE Cardex RESET (fillfactor)");
        sqls << QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                               "INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, "
                               "No_Tipo, Qt_Unidade, Vl_Unitario) SELECT 1, i, 1 + i % 7, '2024-03-01 00:00:00', 10, i, 9 "
                               "FROM n");
        semVerificar(sqls);
        return true;
    }

    template <class F>
    auto noBanco(F&& ler)
    {
        sistema->AbrirConexao(QStringLiteral("Teste"));
        auto lido = ler(conexao());
        sistema->FecharConexao(QStringLiteral("Teste"));
        return lido;
    }

    // The ledger as the server stores it: its options, the pages its rows
    // sit on and its file.
    struct Armazenado {
        QStringList opcoes;
        qint64 paginas = 0;
        qint64 arquivo = 0;
    };
    Armazenado armazenado()
    {
        return noBanco([](db::Connection& c) {
            return Armazenado{teste::tabelasComOpcoes(c), teste::paginasOcupadas(c, QStringLiteral("Cardex")),
                              teste::arquivoDaTabela(c, QStringLiteral("Cardex"))};
        });
    }
    QStringList retratoDoCardex()
    {
        return noBanco([](db::Connection& c) { return EsquemaNoBanco::retratoDasLinhas(c, {QStringLiteral("Cardex")}); });
    }
    QStringList criacaoNoSQLite() { return linhas(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'Cardex'")); }
};

// On PostgreSQL the ledger ends with its fill factor as the server reports
// it and its stored rows written again at it, each page left with a fifth
// free (a quarter more pages than packed), the rows as they were; SQLite's
// table stays as it was created. Both end with the catalogue's schema.
TEST_F(AtualizarVersao513, CardexComFolgaNasPaginas)
{
    if (!naVersao512ComPaginasCheias())
        GTEST_SKIP() << "banco de teste indisponivel";
    const QStringList retrato = retratoDoCardex();
    const QStringList criacao = postgres() ? QStringList() : criacaoNoSQLite();
    const Armazenado antes = postgres() ? armazenado() : Armazenado{};
    if (postgres()) {
        EXPECT_EQ(antes.opcoes, QStringList());
    }
    atualizarAte(513);
    EXPECT_EQ(versao(), 513);
    EXPECT_EQ(retratoDoCardex(), retrato);
    semDiferencas(diferencasDoCatalogo());
    if (!postgres()) {
        EXPECT_EQ(criacaoNoSQLite(), criacao);
        return;
    }
    const Armazenado depois = armazenado();
    EXPECT_EQ(depois.opcoes, QStringList{"cardex|fillfactor=80"});
    EXPECT_NE(depois.arquivo, antes.arquivo);
    EXPECT_GE(depois.paginas * 100, antes.paginas * 118) << antes.paginas << " -> " << depois.paginas;
}

// A failure between the setting and the table's rewrite undoes both: the
// user is told the failure under the step's name, the station stays at 512
// with its ledger as stored; the next start's run completes the step.
TEST_F(AtualizarVersao513, FalhaDeixaOCardexComoEstavaEOutraVezConclui)
{
    if (!naVersao512ComPaginasCheias())
        GTEST_SKIP() << "banco de teste indisponivel";
    if (!postgres())
        GTEST_SKIP() << "SQLite keeps no fill factor: the step changes nothing there";
    const Armazenado antes = armazenado();
    const QStringList retrato = retratoDoCardex();
    PontoDeParada::instalarAcao([](const char* ponto) {
        if (QLatin1String(ponto) == QLatin1String("AlteradorDeEsquema.ajustarPreenchimento"))
            throw Erro(ErroNumero::FalhaGenerica, QStringLiteral("falha do teste"), QStringLiteral("Teste"));
    });
    const Erro e = teste::erroDe([&] { atualizarAte(513); });
    EXPECT_EQ(e.descricao().toStdString(), "falha do teste");
    EXPECT_NE(e.fonte().indexOf(QLatin1String("BPAtualizarBancoDeDados.AtualizarVersao513")), -1)
        << e.fonte().toStdString();
    PontoDeParada::instalarAcao({});
    EXPECT_EQ(versao(), 512);
    const Armazenado falhou = armazenado();
    EXPECT_EQ(falhou.opcoes, antes.opcoes);
    EXPECT_EQ(falhou.arquivo, antes.arquivo);
    EXPECT_EQ(falhou.paginas, antes.paginas);
    EXPECT_EQ(retratoDoCardex(), retrato);
    atualizarAte(513);
    EXPECT_EQ(versao(), 513);
    EXPECT_EQ(armazenado().opcoes, QStringList{"cardex|fillfactor=80"});
    EXPECT_EQ(retratoDoCardex(), retrato);
}

}  // namespace

#include "AlteradorDeEsquema.h"
#include "BPAtualizarBancoDeDados.h"
#include "CaixaQueAnota.h"
#include "PassoDeAtualizacao.h"

#include <QDir>
#include <QFile>

#include <string>

namespace {

// A message longer than the catalogue's 90 characters, as an earlier build's
// 200 let a station store.
const QString MensagemLonga = QStringLiteral("Obrigado pela preferência! Troca de óleo grátis na 10ª visita. Posto "
                                             "aberto 24 horas, de segunda a domingo. Volte sempre, 31/12/2030.");

const QString Palavras = QStringLiteral("A coluna %1 da tabela %2 guarda valores que o tipo declarado %3 cortaria (o "
                                        "mais largo com %4): a atualização manteve o tipo %5, e nenhum valor foi "
                                        "cortado.");

class AtualizacaoSemCorte : public PassoDeAtualizacao {
protected:
    QString registrado()
    {
        QFile log(QDir(pasta.logErros()).filePath(QStringLiteral("2024-03-05Olvesk.log")));
        return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
    }
};

class AtualizacaoSemCorteDaEstacao : public AtualizacaoSemCorte, public ::testing::WithParamInterface<int32_t> {
protected:
    bool daConstrucaoAnterior() const { return GetParam() == teste::BancoDaConstrucaoAnterior::Versao; }
    bool naVersaoDoCaso() { return daConstrucaoAnterior() ? naConstrucaoAnterior() : naVersao(GetParam()); }

    // The ledger in a form the project's steps rebuild (its entry kind as
    // text), a document number and a rate wider than declared, as an
    // administrator widened the columns on the server; the user company's
    // message as long as an earlier build let it be.
    void comoOAdministradorDeixou()
    {
        sistema->AbrirConexao(QStringLiteral("Teste"));
        AlteradorDeEsquema(conexao()).alterarTipo(QStringLiteral("Cardex"), QStringLiteral("No_Tipo"), tipos::VarChar(3));
        sistema->FecharConexao(QStringLiteral("Teste"));
        if (postgres()) {
            executar(QStringLiteral("ALTER TABLE Cardex ALTER COLUMN Nm_Doc TYPE varchar(40)"));
            executar(QStringLiteral("ALTER TABLE Cardex ALTER COLUMN Tx_Icms TYPE numeric(19,6)"));
        }
        semVerificar({QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto) VALUES "
                                     "(1, 13, 'GASOLINA'), (1, 14, 'ETANOL')"),
                      QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, "
                                     "No_Tipo, Qt_Unidade, Vl_Unitario, Tx_Icms, Nm_Doc) VALUES "
                                     "(1, 71, 13, '2030-01-13 00:00:00', 10, 5, 5.79, 17.123456, 'NF-E 35270112345678000190'), "
                                     "(1, 72, 14, '2031-12-31 00:00:00', 20, 7, 4.5, -0.5, 'NF 31')")});
        if (daConstrucaoAnterior())
            executar(QStringLiteral("UPDATE EmpresaUsuaria SET Ds_MensagemZAV = '%1' WHERE Cd_PessoaUsuaria = 1")
                         .arg(MensagemLonga));
    }

    QStringList valores()
    {
        return linhas(QStringLiteral("SELECT Cd_LancamentoCardex, Nm_Doc, 'taxa ' || CAST(Tx_Icms AS text) FROM Cardex "
                                     "ORDER BY 1"))
               + linhas(QStringLiteral("SELECT Ds_MensagemZAV FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = 1"));
    }

    // The lines an upgrade on PostgreSQL writes for the columns it keeps;
    // SQLite holds no width, and so cuts nothing and keeps nothing.
    QStringList palavrasEsperadas()
    {
        if (!postgres()) return {};
        QStringList esperadas{Palavras.arg(QStringLiteral("Nm_Doc"), QStringLiteral("Cardex"), QStringLiteral("varchar(13)"),
                                           QStringLiteral("25 caracteres"), QStringLiteral("varchar(40)")),
                              Palavras.arg(QStringLiteral("Tx_Icms"), QStringLiteral("Cardex"),
                                           QStringLiteral("numeric(19,4)"),
                                           QStringLiteral("2 dígitos antes da vírgula e 6 depois"),
                                           QStringLiteral("numeric(19,6)"))};
        if (daConstrucaoAnterior())
            esperadas << Palavras.arg(QStringLiteral("Ds_MensagemZAV"), QStringLiteral("EmpresaUsuaria"),
                                      QStringLiteral("varchar(90)"),
                                      QStringLiteral("%1 caracteres").arg(MensagemLonga.size()),
                                      QStringLiteral("varchar(200)"));
        return esperadas;
    }
    QStringList retrato()
    {
        sistema->AbrirConexao(QStringLiteral("Teste"));
        const QStringList r = EsquemaNoBanco::retratoDasLinhas(conexao(), {QStringLiteral("Cardex"),
                                                                           QStringLiteral("EmpresaUsuaria")});
        sistema->FecharConexao(QStringLiteral("Teste"));
        return r;
    }
    EsquemaNoBanco esquema()
    {
        sistema->AbrirConexao(QStringLiteral("Teste"));
        EsquemaNoBanco e = EsquemaNoBanco::ler(conexao());
        sistema->FecharConexao(QStringLiteral("Teste"));
        return e;
    }

    teste::CaixaQueAnota caixas;
};

// A station at 507 and one an earlier build left at 501, whose ledger the
// project's steps rebuild, with values wider than the catalogue declares: a
// 25-character document number, a rate with six decimals and, from the
// earlier build, a 133-character message. After the upgrade every value
// reads as it was stored, each such column kept in its wider type and told
// once in the error log by its width, never its value; a second start
// changes and writes nothing.
TEST_P(AtualizacaoSemCorteDaEstacao, ValorMaisLargoQueODeclaradoFicaInteiro)
{
    if (!naVersaoDoCaso())
        GTEST_SKIP() << "banco de teste indisponivel";
    comoOAdministradorDeixou();
    const QStringList antes = valores();
    ASSERT_EQ(antes.value(0).toStdString(), "71|NF-E 35270112345678000190|taxa 17.123456");

    atualizarAte(BPAtualizarBancoDeDados::Revisao);

    EXPECT_EQ(versao(), BPAtualizarBancoDeDados::Revisao);
    EXPECT_EQ(valores(), antes);
    EXPECT_EQ(linhas(QStringLiteral("SELECT No_Tipo + 1 FROM Cardex ORDER BY Cd_LancamentoCardex")),
              (QStringList{QStringLiteral("11"), QStringLiteral("21")}));
    if (postgres()) {
        EXPECT_EQ(tipoDe(tabela(QStringLiteral("Cardex")), QStringLiteral("Nm_Doc")).toStdString(), "varchar(40)");
        EXPECT_EQ(tipoDe(tabela(QStringLiteral("Cardex")), QStringLiteral("Tx_Icms")).toStdString(), "numeric(19,6)");
    }
    const QString log = registrado();
    for (const QString& palavras : palavrasEsperadas()) EXPECT_EQ(log.count(palavras), 1) << palavras.toStdString();
    EXPECT_EQ(log.count(QStringLiteral("nenhum valor foi cortado")), palavrasEsperadas().size()) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("35270112345678000190")));
    EXPECT_FALSE(log.contains(QStringLiteral("123456")));

    const EsquemaNoBanco depois = esquema();
    const QStringList linhasDepois = retrato();
    atualizarAte(BPAtualizarBancoDeDados::Revisao);
    semDiferencas(EsquemaNoBanco::diferencas(esquema(), depois));
    EXPECT_EQ(retrato(), linhasDepois);
    EXPECT_EQ(registrado(), log);
}

// A step that widens a column in place over a value wider still: the value
// stays whole and the column keeps its type, told once; on SQLite, which
// holds no width, the column and the value stay as they are, nothing told.
TEST_F(AtualizacaoSemCorte, TipoMudadoNoLugarNaoCortaOValor)
{
    if (!naVersao(506))
        GTEST_SKIP() << "banco de teste indisponivel";
    const QString telefone = QStringLiteral("(11) 3456-7890 / (11) 98765-4321 / (19) 3333-2222 ramal 45");
    if (postgres()) executar(QStringLiteral("ALTER TABLE Pessoa ALTER COLUMN Cd_Telefone TYPE varchar(80)"));
    executar(QStringLiteral("UPDATE Pessoa SET Cd_Telefone = '%1' WHERE Cd_Pessoa = 1").arg(telefone));
    const teste::CaixaQueAnota caixas;

    atualizarAte(507);

    EXPECT_EQ(versao(), 507);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_Telefone FROM Pessoa WHERE Cd_Pessoa = 1")), QStringList{telefone});
    if (!postgres()) {
        EXPECT_EQ(registrado(), QString());
        return;
    }
    EXPECT_EQ(tipoDe(tabela(QStringLiteral("Pessoa")), QStringLiteral("Cd_Telefone")).toStdString(), "varchar(80)");
    EXPECT_EQ(registrado().count(Palavras.arg(QStringLiteral("Cd_Telefone"), QStringLiteral("Pessoa"),
                                              QStringLiteral("varchar(53)"),
                                              QStringLiteral("%1 caracteres").arg(telefone.size()),
                                              QStringLiteral("varchar(80)"))),
              1)
        << registrado().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Estacoes, AtualizacaoSemCorteDaEstacao,
                         ::testing::Values(507, teste::BancoDaConstrucaoAnterior::Versao),
                         [](const ::testing::TestParamInfo<int32_t>& info) { return "De" + std::to_string(info.param); });

}  // namespace

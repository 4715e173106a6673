// An agreement-card file of 5,000 new cards (card types 1 and 2, both linked
// to the importing customer) through BOCliente.ImportarCartoesCliente, beside
// the same cards written by one plain upsert each; every run starts from an
// empty card table. Runs on the engine the
// tests use (VEXO_TEST_BD); prints both in ms and their ratio, and fails
// when the two leave different card tables.
#include "BOCliente.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "Connection.h"
#include "Cp1252.h"
#include "CriadorBanco.h"
#include "DialetoSql.h"
#include "Recordset.h"
#include "VOCliente.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include "Escala.h"
#include "RelatorDeTempos.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

constexpr int32_t cliente = 5;
// The number is also the card number, which has five columns in the file, so a size above 99999
// would be cut there.
const int linhas = Escala::de(5000, 50);

struct Cartao {
    int tipo;
    int numero;
    QString nome, documento, registro;
};

// Every card of the file; every third a company with its CNPJ.
std::vector<Cartao> cartoesDoArquivo()
{
    std::vector<Cartao> cartoes;
    for (int n = 1; n <= linhas; ++n) {
        const bool empresa = n % 3 == 0;
        // Types alternate and the numbers are unique, while the remainders keep the documents at a
        // fixed length. Card 6 is type 1 with "11.222.333/0006-81"; card 7 is type 2 with
        // "123.456.789-07", a document that card 107 repeats.
        cartoes.push_back({n % 2 + 1, n, QStringLiteral("MOTORISTA %1 CONCEIÇÃO").arg(n),
                           empresa ? QStringLiteral("11.222.333/%1-81").arg(n % 10000, 4, 10, QLatin1Char('0'))
                                   : QStringLiteral("123.456.789-%1").arg(n % 100, 2, 10, QLatin1Char('0')),
                           QStringLiteral("MG-%1").arg(n)});
    }
    return cartoes;
}

// Encoding comes before padding so that the width counts bytes: Ç and Ã take one byte each in this
// code page. Shorter text is filled with spaces on the right, and longer text is cut to the width,
// which keeps later fields in their columns.
QByteArray campo(const QString& texto, int largura)
{
    return Cp1252::codificar(texto).leftJustified(largura, ' ', true);
}

struct Banco {
    teste::BancoDeTeste banco;
    BOSistema sistema;
    QTemporaryDir pasta;
    // Initialised from pasta, so it has to stay declared after it. The temporary directory, and
    // the file with it, goes away when this object is destroyed.
    QString arquivo = pasta.filePath(QStringLiteral("cartoes.txt"));
    std::vector<Cartao> cartoes = cartoesDoArquivo();

    Banco()
    {
        banco.apontar(sistema.ObVO());
        sistema.ObVO().Cd_PessoaUsuaria = 1;
        Catalogo::padrao().tornarAtual();
        sistema.AbrirConexao(QStringLiteral("Bench"));
        db::Connection& c = conexao();
        CriadorBanco(Catalogo::padrao()).criar(c);
        auto empresa = std::make_shared<BOEmpresaUsuaria>();
        empresa->setObBOSistema(&sistema);
        empresa->ObVO().setCd_PessoaUsuaria(1);
        empresa->Consultar();
        sistema.setObBOEmpresaUsuaria(empresa);
        c.Execute(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_CgcCpf) VALUES (%1, 'TRANSPORTES ALFA', "
                                 "'11222333000181')")
                      .arg(cliente));
        c.Execute(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente) VALUES (1, %1)").arg(cliente));
        // Types 1 and 2, the only ones in the file, belong to the importing customer; 3 and 4 go
        // to customer 99.
        for (int tipo = 1; tipo <= 4; ++tipo) {
            c.Execute(QStringLiteral("INSERT INTO TipoCartao (Cd_TipoCartao, Nm_TipoCartao) VALUES (%1, 'FROTA')")
                          .arg(tipo));
            c.Execute(QStringLiteral("INSERT INTO TipoCartaoCliente (Cd_TipoCartao, Cd_Cliente, Cd_PessoaUsuaria, "
                                     "No_Estabelecimento, No_ProcedimentoAutorizacao) VALUES (%1, %2, 1, 1, 1)")
                          .arg(tipo)
                          .arg(tipo <= 2 ? cliente : 99));
        }
        escreverArquivo();
        // Each path opens its own connection, so neither inherits its age.
        sistema.FecharConexao(QStringLiteral("Bench"));
    }
    void escreverArquivo()
    {
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        // A record is 196 bytes plus the line end: type 1, number 5, name 40, 114 blanks, document
        // 18 and registration 18. The document thus starts at offset 160, and a changed width
        // shifts everything after it.
        for (const Cartao& k : cartoes)
            f.write(campo(QString::number(k.tipo), 1) + campo(QString::number(k.numero), 5) + campo(k.nome, 40)
                    + QByteArray(114, ' ') + campo(k.documento, 18) + campo(k.registro, 18) + "\r\n");
    }
    db::Connection& conexao() { return sistema.ObVO().ConnectionDb(); }
    // The card table in short, the connection opened and closed around it.
    QString resumo()
    {
        sistema.AbrirConexao(QStringLiteral("Resumo"));
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT COUNT(*) AS n, SUM(Cd_Cartao) AS c, SUM(No_TipoPessoa) AS p, "
                               "MAX(Nm_Pessoa) AS m, MAX(Cd_CnpjCpf) AS d, MAX(Cd_IEstRg) AS r, "
                               "SUM(Cd_Cliente) AS k FROM Cartao"),
                &conexao(), db::adOpenStatic, db::adLockReadOnly);
        QStringList campos;
        for (const char* nome : {"n", "c", "p", "m", "d", "r", "k"}) {
            // SUM and MAX over an empty table give null, written here as empty text. The summary
            // is then "0" followed by six slashes, and main recognises it by its "0/" start.
            const Variant v = rs.valor(QLatin1String(nome));
            campos << (v.ehNull() ? QString() : v.paraString());
        }
        rs.Close();
        sistema.FecharConexao(QStringLiteral("Resumo"));
        return campos.join(QLatin1Char('/'));
    }
    // Called with the timing paused before each run of both paths. Otherwise a second run would
    // meet the cards of the first and measure updates instead of inserts.
    void esvaziar()
    {
        sistema.AbrirConexao(QStringLiteral("Esvaziar"));
        conexao().Execute(QStringLiteral("DELETE FROM Cartao"));
        sistema.FecharConexao(QStringLiteral("Esvaziar"));
    }
};

Banco& banco()
{
    // Shared by both benchmarks and built on the first call, which each makes before its timed
    // loop, so creating the tables and the file is not measured.
    static Banco b;
    return b;
}

std::map<std::string, QString> resultado;

void BM_ImportarCartoesCliente(benchmark::State& state)
{
    Banco& b = banco();
    BOCliente bo;
    bo.setObBOSistema(&b.sistema);
    bo.ObVO().Cd_PessoaUsuaria = 1;
    bo.ObVO().setCd_Cliente(cliente);
    for (auto _ : state) {
        state.PauseTiming();
        b.esvaziar();
        state.ResumeTiming();
        bo.ImportarCartoesCliente(b.arquivo, TipoLayOutCALU);
    }
    // Taken once after the loop, so it describes the last run only; the earlier ones were emptied
    // away.
    resultado["importacao"] = b.resumo();
}

void BM_UpsertsSimples(benchmark::State& state)
{
    Banco& b = banco();
    for (auto _ : state) {
        state.PauseTiming();
        b.esvaziar();
        state.ResumeTiming();
        // Opening and closing the connection are inside the timed part of this path.
        b.sistema.AbrirConexao(QStringLiteral("Upserts"));
        // With the table emptied and the card numbers distinct, the conflict branch is not taken.
        // All seven values go in one arg call, so a percent sign inside a name could not be taken
        // for a placeholder. The person type comes from the document's length: a punctuated CPF
        // has 14 characters and gives 1, a CNPJ has 18 and gives 2.
        for (const Cartao& k : b.cartoes)
            b.conexao().Execute(
                QStringLiteral("INSERT INTO Cartao (Cd_PessoaUsuaria, Cd_TipoCartao, Cd_Cartao, Nm_Pessoa, No_TipoPessoa, "
                               "Cd_CnpjCpf, Cd_IEstRg, Cd_Cliente) VALUES (1, %1, %2, %3, %4, %5, %6, %7) "
                               "ON CONFLICT (Cd_PessoaUsuaria, Cd_TipoCartao, Cd_Cartao) DO UPDATE SET "
                               "Nm_Pessoa = excluded.Nm_Pessoa, No_TipoPessoa = excluded.No_TipoPessoa, "
                               "Cd_CnpjCpf = excluded.Cd_CnpjCpf, Cd_IEstRg = excluded.Cd_IEstRg, "
                               "Cd_Cliente = excluded.Cd_Cliente")
                    .arg(QString::number(k.tipo), QString::number(k.numero),
                         DialetoSql::de(teste::motorEmTeste()).text(k.nome),
                         QString::number(k.documento.size() > 14 ? 2 : 1),
                         DialetoSql::de(teste::motorEmTeste()).text(k.documento),
                         DialetoSql::de(teste::motorEmTeste()).text(k.registro), QString::number(cliente)));
        b.sistema.FecharConexao(QStringLiteral("Upserts"));
    }
    resultado["upserts"] = b.resumo();
}

BENCHMARK(BM_ImportarCartoesCliente)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_UpsertsSimples)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

}  // namespace

int main(int argc, char** argv)
{
    RelatorDeTempos relator;
    relator.executar(argc, argv);
    // Equality alone is not enough: two paths that did not run, or that both left an empty table,
    // would agree as well. The upserts' summary must therefore exist and count at least one card.
    const bool concordam = resultado["importacao"] == resultado["upserts"] && !resultado["upserts"].isEmpty()
                           && !resultado["upserts"].startsWith(QStringLiteral("0/"));
    std::printf("import %s, upserts %s\n", qPrintable(resultado["importacao"]), qPrintable(resultado["upserts"]));
    double razao = 0;
    if (relator.razao("BM_ImportarCartoesCliente", "BM_UpsertsSimples", razao))
        std::printf("ImportarCartoesCliente / plain upserts = %.2f (target: at most 5)\n", razao);
    benchmark::Shutdown();
    return relator.status(concordam);
}

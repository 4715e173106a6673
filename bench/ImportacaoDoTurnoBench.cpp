// A point of sale's shift at station scale (one shift of the bench station's
// day: 400 coupons with their items, 250 dispensings, 300 receipts with their
// links; 20, 12 and 15 at the small size) written into a terminal's own
// database and brought into the station through
// BPImportarMovimentoCaixa.Importar, beside plain statements copying the same
// rows (and moving the same stock) in one transaction. Every run starts from a
// station holding only its registers. Runs on the engine the tests use
// (VEXO_TEST_BD), both databases on it; prints both in ms and their ratio,
// and fails when the two leave different stations.
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BPImportarMovimentoCaixa.h"
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "Command.h"
#include "Connection.h"
#include "Erro.h"
#include "CriadorBanco.h"
#include "PostoComCaixa.h"
#include "Recordset.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include "Escala.h"
#include "RelatorDeTempos.h"

#include <QDate>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>

namespace {

constexpr int32_t zav = 3;
const QDate dia(2024, 5, 6);

TamanhoDoPosto tamanhoDoPosto()
{
    TamanhoDoPosto t;
    t.abastecimentosPorDia = Escala::de(250, 12);
    return t;
}

TamanhoDoCaixa tamanhoDoCaixa()
{
    TamanhoDoCaixa t;
    t.cupons = Escala::de(400, 20);
    t.itensDeLoja = Escala::de(350, 10);
    t.recebimentos = Escala::de(300, 15);
    t.digitados = Escala::de(20, 1);
    t.turnos = 1;
    return t;
}

// The shift's tables in an order their references allow, each with the
// statement choosing its rows in the terminal's database; ":turno" stands for the shift's code.
struct Tabela {
    const char* nome;
    const char* selecao;
};
const Tabela tabelasDoTurno[] = {
    {"Caixa", "SELECT * FROM Caixa WHERE Cd_PessoaUsuaria = 1 AND Cd_Caixa = :turno"},
    {"Abastecimento",
     "SELECT * FROM Abastecimento WHERE Cd_PessoaUsuaria = 1 AND Cd_Abastecimento IN (SELECT I.Cd_Abastecimento FROM "
     "ItemCupomFiscal I INNER JOIN CupomFiscal C ON I.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria AND I.No_Impressora = "
     "C.No_Impressora AND I.No_CupomFiscal = C.No_CupomFiscal AND I.Dt_Emissao = C.Dt_Emissao WHERE C.Cd_Caixa = :turno)"},
    {"CupomFiscal", "SELECT * FROM CupomFiscal WHERE Cd_PessoaUsuaria = 1 AND Cd_Caixa = :turno"},
    {"Cardex",
     "SELECT K.* FROM Cardex K INNER JOIN ItemCupomFiscal I ON K.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND "
     "K.Cd_LancamentoCardex = I.Cd_LancamentoCardex INNER JOIN CupomFiscal C ON I.Cd_PessoaUsuaria = "
     "C.Cd_PessoaUsuaria AND I.No_Impressora = C.No_Impressora AND I.No_CupomFiscal = C.No_CupomFiscal AND "
     "I.Dt_Emissao = C.Dt_Emissao WHERE C.Cd_Caixa = :turno"},
    {"ItemCupomFiscal",
     "SELECT I.* FROM ItemCupomFiscal I INNER JOIN CupomFiscal C ON I.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria AND "
     "I.No_Impressora = C.No_Impressora AND I.No_CupomFiscal = C.No_CupomFiscal AND I.Dt_Emissao = C.Dt_Emissao "
     "WHERE C.Cd_Caixa = :turno"},
    {"Recebimento",
     "SELECT * FROM Recebimento WHERE Cd_PessoaUsuaria = 1 AND No_Recebimento IN (SELECT V.No_Recebimento FROM "
     "RecebimentoCupom V INNER JOIN CupomFiscal C ON V.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria AND V.No_Impressora = "
     "C.No_Impressora AND V.No_CupomFiscal = C.No_CupomFiscal AND V.Dt_Emissao = C.Dt_Emissao WHERE C.Cd_Caixa = :turno)"},
    {"RecebimentoCupom",
     "SELECT V.* FROM RecebimentoCupom V INNER JOIN CupomFiscal C ON V.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria AND "
     "V.No_Impressora = C.No_Impressora AND V.No_CupomFiscal = C.No_CupomFiscal AND V.Dt_Emissao = C.Dt_Emissao "
     "WHERE C.Cd_Caixa = :turno"},
};

// The terminal's generated codes moved into its range, as a prepared
// terminal draws them; an empty code stays empty.
void paraAFaixa(db::Connection& c, int32_t inicio)
{
    const std::pair<const char*, const char*> codigos[] = {
        {"Caixa", "Cd_Caixa"},           {"CupomFiscal", "Cd_Caixa"},
        {"Recebimento", "Cd_Caixa"},     {"Recebimento", "No_Recebimento"},
        {"RecebimentoCupom", "No_Recebimento"}, {"Abastecimento", "Cd_Caixa"},
        {"Abastecimento", "Cd_Abastecimento"}, {"ItemCupomFiscal", "Cd_Abastecimento"},
        {"ItemCupomFiscal", "Cd_LancamentoCardex"}, {"Cardex", "Cd_LancamentoCardex"}};
    for (const auto& [tabela, coluna] : codigos)
        c.Execute(QStringLiteral("UPDATE %1 SET %2 = %2 + %3 WHERE %2 <> 0")
                      .arg(QLatin1String(tabela), QLatin1String(coluna))
                      .arg(inicio));
}

// What the station holds of a shift, one text per table.
const char* const resumoDaEstacao[] = {
    "SELECT COUNT(*) AS n, 0 AS s FROM Caixa",
    // The litres are the amount over the price, never as stored.
    "SELECT COUNT(*) AS n, SUM(Vl_Total) + SUM(Ic_Baixado) AS s FROM Abastecimento",
    "SELECT COUNT(*) AS n, SUM(Vl_TotalLiquido) AS s FROM CupomFiscal",
    "SELECT COUNT(*) AS n, SUM(Qt_Unidade * Vl_UnitVenda) AS s FROM ItemCupomFiscal",
    "SELECT COUNT(*) AS n, SUM(Qt_Unidade) AS s FROM Cardex",
    "SELECT COUNT(*) AS n, SUM(Vl_Recebimento) AS s FROM Recebimento",
    "SELECT COUNT(*) AS n, SUM(No_Recebimento) AS s FROM RecebimentoCupom",
    "SELECT COUNT(*) AS n, SUM(COALESCE(Qt_Estoque, 0)) AS s FROM Produto",
};

struct Bancos {
    teste::BancoDeTeste estacao;
    teste::BancoDeTeste terminal;
    BOSistema sistema;
    int32_t turno = 0;
    std::map<int32_t, double> estoqueInicial;  // per product

    Bancos()
    {
        VOSistema& vo = sistema.ObVO();
        estacao.apontar(vo);
        vo.Cd_PessoaUsuaria = 1;
        Catalogo::padrao().tornarAtual();
        sistema.AbrirConexao(QStringLiteral("Bench"));
        db::Connection& c = conexao();
        CriadorBanco(Catalogo::padrao()).criar(c);
        PostoComCaixa(c, 1, tamanhoDoPosto(), tamanhoDoCaixa()).cadastrar();
        // Stock for the whole shift, which the sales take.
        c.Execute(QStringLiteral("UPDATE Abastecimento SET Ic_Baixado = 1 WHERE Cd_PessoaUsuaria = 1 AND Cd_Abastecimento "
                             "IN (SELECT Cd_Abastecimento FROM ItemCupomFiscal)"));
    c.Execute(QStringLiteral("UPDATE Produto SET Qt_Estoque = 100000"));
        PostoComCaixa::receberEmTresFormas(c);
        // The station's own counters, which the stock postings and receipts draw.
        PostoComCaixa::tomarCodigosDoCardex(c);
        c.Execute(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES "
                                 "('No_Recebimento', 1)"));
        auto empresa = std::make_shared<BOEmpresaUsuaria>();
        empresa->setObBOSistema(&sistema);
        empresa->ObVO().setCd_PessoaUsuaria(1);
        empresa->Consultar();
        sistema.setObBOEmpresaUsuaria(empresa);
        escreverTerminal();
        for (db::Recordset rs = abrir(c, QStringLiteral("SELECT Cd_Produto, COALESCE(Qt_Estoque, 0) AS q FROM Produto"));
             !rs.Eof(); rs.MoveNext())
            estoqueInicial[rs.valor(QStringLiteral("Cd_Produto")).paraLong()] = rs.valor(QStringLiteral("q")).paraDouble();
    }

    db::Connection& conexao() { return sistema.ObVO().ConnectionDb(); }

    static db::Recordset abrir(db::Connection& c, const QString& sql)
    {
        db::Recordset rs;
        rs.Open(sql, &c, db::adOpenStatic, db::adLockReadOnly);
        return rs;
    }

    // The day of the bench station at the terminal, its codes in the range.
    void escreverTerminal()
    {
        db::Connection t;
        t.setConnectionString(terminal.stringConexao());
        t.Open();
        CriadorBanco(Catalogo::padrao()).criar(t);
        PostoComCaixa posto(t, 1, tamanhoDoPosto(), tamanhoDoCaixa());
        posto.cadastrar();
        posto.escreverDias(dia, 1);
        PostoComCaixa::receberEmTresFormas(t);
        paraAFaixa(t, BPImportarMovimentoCaixa::inicioDaFaixa(zav));
        // Every sale in cash: a credit coupon would need a customer of the range.
        t.Execute(QStringLiteral("UPDATE CupomFiscal SET Tp_Venda = 21"));
        turno = abrir(t, QStringLiteral("SELECT MAX(Cd_Caixa) AS c FROM Caixa")).valor(QStringLiteral("c")).paraLong();
    }

    // The station as before the shift came.
    void semOTurno()
    {
        db::Connection& c = conexao();
        for (auto t = std::rbegin(tabelasDoTurno); t != std::rend(tabelasDoTurno); ++t)
            c.Execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t->nome)));
        for (const auto& [produto, estoque] : estoqueInicial)
            c.Execute(QStringLiteral("UPDATE Produto SET Qt_Estoque = %1 WHERE Cd_PessoaUsuaria = 1 AND Cd_Produto = %2")
                          .arg(estoque)
                          .arg(produto));
    }

    QString resumo()
    {
        QStringList r;
        for (const char* sql : resumoDaEstacao) {
            db::Recordset rs = abrir(conexao(), QString::fromLatin1(sql));
            const Variant s = rs.valor(QStringLiteral("s"));
            r << QStringLiteral("%1/%2").arg(rs.valor(QStringLiteral("n")).paraLong())
                     .arg(s.ehNull() ? 0.0 : s.paraDouble(), 0, 'f', 2);
        }
        return r.join(QLatin1Char(' '));
    }
};

Bancos& bancos()
{
    static Bancos b;
    return b;
}

std::map<std::string, QString> resultado;

// Every run from a station holding only its registers; what the last run
// left, kept under the path's name.
void aPartirDaEstacaoVazia(benchmark::State& state, const char* caminho, const std::function<void(Bancos&)>& trabalho)
{
    Bancos& b = bancos();
    for (auto _ : state) {
        state.PauseTiming();
        b.semOTurno();
        state.ResumeTiming();
        try {
            trabalho(b);
        } catch (const Erro& e) {
            state.SkipWithError(qPrintable(e.descricao() + e.fonte()));
            return;
        }
    }
    resultado[caminho] = b.resumo();
}

void BM_Importar(benchmark::State& state)
{
    BPImportarMovimentoCaixa importacao;
    importacao.setObBOSistema(&bancos().sistema);
    aPartirDaEstacaoVazia(state, "importacao", [&](Bancos& b) {
        importacao.Importar(b.terminal.servidor(), b.terminal.nomeBanco(), b.turno, zav);
    });
}

// Each table's rows read from the terminal and written by one parameterised
// INSERT each; then, as the items' sales do, their dispensings settled and
// their products' stock taken.
void copiarTurno(Bancos& b)
{
    db::Connection terminal;
    terminal.setConnectionString(b.terminal.stringConexao());
    terminal.Open();
    db::Connection& c = b.conexao();
    c.BeginTrans();
    for (const Tabela& t : tabelasDoTurno) {
        db::Recordset rs =
            Bancos::abrir(terminal, QString::fromLatin1(t.selecao).replace(QLatin1String(":turno"), QString::number(b.turno)));
        QStringList colunas, marcas;
        for (int i = 0; i < rs.FieldCount(); ++i) {
            colunas << rs.Fields(i).Name();
            marcas << QStringLiteral("?");
        }
        db::Command insercao(&c, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(QLatin1String(t.nome), colunas.join(QStringLiteral(", ")),
                                          marcas.join(QStringLiteral(", "))));
        for (; !rs.Eof(); rs.MoveNext()) {
            QList<Variant> valores;
            for (int i = 0; i < rs.FieldCount(); ++i)
                valores << rs.Fields(i).Value();
            insercao.Execute(valores);
        }
    }
    c.Execute(QStringLiteral("UPDATE Abastecimento SET Ic_Baixado = 1 WHERE Cd_PessoaUsuaria = 1 AND Cd_Abastecimento "
                             "IN (SELECT Cd_Abastecimento FROM ItemCupomFiscal)"));
    c.Execute(QStringLiteral("UPDATE Produto SET Qt_Estoque = COALESCE(Qt_Estoque, 0) - (SELECT SUM(I.Qt_Unidade) FROM "
                             "ItemCupomFiscal I WHERE I.Cd_PessoaUsuaria = Produto.Cd_PessoaUsuaria AND I.Cd_Produto = "
                             "Produto.Cd_Produto) WHERE Cd_PessoaUsuaria = 1 AND Cd_Produto IN (SELECT Cd_Produto FROM "
                             "ItemCupomFiscal)"));
    c.CommitTrans();
}

void BM_CopiaSimples(benchmark::State& state)
{
    aPartirDaEstacaoVazia(state, "copia", copiarTurno);
}

BENCHMARK(BM_Importar)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_CopiaSimples)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

}  // namespace

int main(int argc, char** argv)
{
    RelatorDeTempos relator;
    relator.executar(argc, argv);
    const QString& copia = resultado["copia"];
    const bool concordam = !copia.isEmpty() && resultado["importacao"] == copia && !copia.contains(QLatin1String(" 0/"));
    std::printf("import %s\nplain copy %s\n", qPrintable(resultado["importacao"]), qPrintable(copia));
    if (!concordam)
        std::printf("The import and the plain copy left different stations\n");
    double razao = 0;
    if (relator.razao("BM_Importar", "BM_CopiaSimples", razao))
        std::printf("Importar / plain copy = %.2f (target: at most 5)\n", razao);
    benchmark::Shutdown();
    return relator.status(concordam);
}

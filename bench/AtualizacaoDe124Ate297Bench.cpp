// The schema upgrade from stored version 124 to 297 over a year of one
// station, on the engine under test (VEXO_TEST_BD): the bench station's
// year, its stock card and packaging transfers between the shop's goods
// written into a database of the version-124 layout, then brought to 297 by
// the driver one stored version at a time, each step beside the plain
// statements making the same change on a copy at the same version (see
// AtualizacaoDeBancada.h). Beside the transfers' cost correction, one
// hand-written set-based UPDATE per side of the transfer, which must leave
// the same unit values; beside the summary map's recount of reduction
// counters, one grouped recount of the year, which must leave the same
// counters. Prints each step's ms and ratio, the totals and the ratios
// against their targets; fails when a step fails or a pair disagrees.
//
// Two arguments, the first and last stored versions, measure a part of the
// range on a database made at the first; the test run's small size takes
// 214 to 273.

#include "AtualizacaoDeBancada.h"
#include "BancoNaVersao.h"
#include "Catalogo.h"
#include "Connection.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Escala.h"
#include "PostoComCaixa.h"
#include "Recordset.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {

const char* const Nome = "de 124 a 297";
constexpr int32_t Empresa = 1;
// The stored versions the correction's and the recount's steps leave: the
// correction runs on a database at 217, the recount on one at 271.
constexpr int32_t VersaoDaCorrecao = 218;
constexpr int32_t VersaoDaRecontagem = 272;
// The step leaving 164 rewrites the stock card through the day closing's
// business objects, which no statement here stands beside: it is printed
// apart from the statement steps.
constexpr int32_t VersaoDoCardex = 164;
const QDate PrimeiroDia(2025, 1, 1);

// The shop's first four goods are taken out, the next four put in; each
// pair's factor is how many units one of the first yields.
constexpr int32_t PrimeiraBaixa = PostoComCaixa::primeiroProdutoDaLoja;
constexpr int32_t PrimeiraEntrada = PrimeiraBaixa + 4;
constexpr int Fatores[4] = {12, 6, 24, 2};
constexpr int LinhasPorInstrucao = 500;

void inserir(db::Connection& conexao, const QString& tabelaEColunas, const QStringList& linhas)
{
    for (qsizetype i = 0; i < linhas.size(); i += LinhasPorInstrucao)
        conexao.Execute(QStringLiteral("INSERT INTO %1 VALUES %2")
                            .arg(tabelaEColunas, linhas.mid(i, LinhasPorInstrucao).join(QStringLiteral(", "))));
}

// The goods' costs, so that the correction meets each of its sources: a
// cost of its own, a price alone (the last good taken out), neither (the
// last good put in).
void custosDosProdutos(db::Connection& conexao)
{
    const auto custo = [&](int32_t de, int32_t ate, const char* custoMedio, const char* preco) {
        conexao.Execute(QStringLiteral("UPDATE Produto SET Vl_CustoMedio = %1, Vl_Preco = %2 WHERE Cd_PessoaUsuaria = %3 "
                                       "AND Cd_Produto BETWEEN %4 AND %5")
                            .arg(QLatin1String(custoMedio), QLatin1String(preco))
                            .arg(Empresa)
                            .arg(de)
                            .arg(ate));
    };
    custo(PrimeiraBaixa, PrimeiraBaixa + 2, "20", "30");
    custo(PrimeiraBaixa + 3, PrimeiraBaixa + 3, "0", "30");
    custo(PrimeiraEntrada, PrimeiraEntrada + 2, "2.5", "4");
    custo(PrimeiraEntrada + 3, PrimeiraEntrada + 3, "0", "0");
}

// The year's packaging transfers, spread over its days: each one's two
// stock-card entries (the withdrawal holding a cost, the entry none or one)
// and its row.
void escreverTransferencias(db::Connection& conexao)
{
    custosDosProdutos(conexao);
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT MAX(Cd_LancamentoCardex) AS Cd_Ultimo FROM Cardex"), &conexao, db::adOpenStatic,
            db::adLockReadOnly);
    const int32_t ultimo = rs.valor(QStringLiteral("Cd_Ultimo")).paraLong();
    const int transferencias = Escala::de(2000, 40);
    const int dias = Escala::de(365, 3);
    QStringList cardex, itens;
    for (int i = 0; i < transferencias; ++i) {
        const int par = i % 4;
        const int baixa = 1 + i % 3;
        const int entrada = baixa * Fatores[par];
        const int32_t lancamento = ultimo + 2 * i + 1;
        const QString dia = DialetoSql::date(Data::civil(PrimeiroDia.addDays(i % dias)));
        const auto lancar = [&](int32_t codigo, int32_t produto, int tipo, int quantidade, const QString& custo) {
            cardex << QStringLiteral("(%1, %2, %3, %4, %5, 'TRANSF', %6, 0, %7)")
                          .arg(Empresa)
                          .arg(codigo)
                          .arg(produto)
                          .arg(dia)
                          .arg(tipo)
                          .arg(quantidade)
                          .arg(custo);
        };
        lancar(lancamento, PrimeiraBaixa + par, 23, baixa, QString::number(2.5 + i % 7));
        lancar(lancamento + 1, PrimeiraEntrada + par, 13, entrada, QLatin1String(i % 3 ? "0" : "0.4"));
        itens << QStringLiteral("(%1, %2, %3, %4, %5, %6, %7, %8)")
                     .arg(i + 1)
                     .arg(PrimeiraBaixa + par)
                     .arg(PrimeiraEntrada + par)
                     .arg(Empresa)
                     .arg(lancamento)
                     .arg(lancamento + 1)
                     .arg(entrada)
                     .arg(baixa);
    }
    conexao.BeginTrans();
    inserir(conexao, QStringLiteral("Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, No_Tipo, "
                                    "Nm_Doc, Qt_Unidade, Vl_Unitario, Vl_CustoMedio)"),
            cardex);
    inserir(conexao, QStringLiteral("ItemTransfEmbalagem (No_Transferencia, Cd_ProdutoBaixa, Cd_ProdutoEntrada, "
                                    "Cd_PessoaUsuaria, Cd_LancamentoCardexBaixa, Cd_LancamentoCardexEntrada, "
                                    "Qt_UnidadeEntrada, Qt_UnidadeBaixa)"),
            itens);
    conexao.CommitTrans();
}

// The first of the stock-card entry's cost, its good's cost and 70% of its
// good's price that is above 0, or Null; `l` names the entry, `p` its good.
QString custoDaOrigem(const char* l, const char* p)
{
    return QStringLiteral("CASE WHEN %1.Vl_CustoMedio > 0 THEN %1.Vl_CustoMedio WHEN %2.Vl_CustoMedio > 0 THEN "
                          "%2.Vl_CustoMedio WHEN %2.Vl_Preco * 0.7 > 0 THEN %2.Vl_Preco * 0.7 END")
        .arg(QLatin1String(l), QLatin1String(p));
}

// One side of every transfer re-priced at once: the entry `alvo` names
// (Entrada or Baixa) takes the cost of the other side times the quantity it
// moved over its own, where that cost is found; `onde` limits the
// transfers. The factor 1.0 keeps SQLite from dividing integers.
QString reprecificacao(const char* alvo, const char* origem, const QString& onde)
{
    return QStringLiteral(
               "UPDATE Cardex SET Vl_Unitario = X.Vl_Custo * 1.0 * X.Qt_Unidade / Cardex.Qt_Unidade "
               "FROM (SELECT T.Cd_PessoaUsuaria, T.Cd_LancamentoCardex%1 AS Cd_Alvo, O.Qt_Unidade, %3 AS Vl_Custo "
               "      FROM ItemTransfEmbalagem T "
               "           JOIN Cardex O ON O.Cd_PessoaUsuaria = T.Cd_PessoaUsuaria "
               "                        AND O.Cd_LancamentoCardex = T.Cd_LancamentoCardex%2 "
               "           JOIN Cardex B ON B.Cd_PessoaUsuaria = T.Cd_PessoaUsuaria "
               "                        AND B.Cd_LancamentoCardex = T.Cd_LancamentoCardexBaixa "
               "           JOIN Produto P ON P.Cd_PessoaUsuaria = %4 AND P.Cd_Produto = O.Cd_Produto "
               "      WHERE %5) X "
               "WHERE Cardex.Cd_PessoaUsuaria = X.Cd_PessoaUsuaria AND Cardex.Cd_LancamentoCardex = X.Cd_Alvo "
               "  AND X.Vl_Custo IS NOT NULL")
        .arg(QLatin1String(alvo), QLatin1String(origem), custoDaOrigem("O", "P"))
        .arg(Empresa)
        .arg(onde);
}

// The correction: every entry re-priced from its withdrawal, then each
// withdrawal holding no cost re-priced from its entry.
PassoAcompanhado correcao()
{
    PassoAcompanhado passo;
    // A fifth of the withdrawals without a cost, whatever the stock card's
    // rewrite of an earlier step left in them.
    passo.preparar = [](db::Connection& conexao) {
        conexao.Execute(QStringLiteral("UPDATE Cardex SET Vl_CustoMedio = 0 WHERE Cd_LancamentoCardex IN "
                                       "(SELECT Cd_LancamentoCardexBaixa FROM ItemTransfEmbalagem "
                                       "WHERE No_Transferencia % 5 = 0)"));
    };
    passo.comandos = {reprecificacao("Entrada", "Baixa", QStringLiteral("1 = 1")),
                      reprecificacao("Baixa", "Entrada", QStringLiteral("COALESCE(B.Vl_CustoMedio, 0) = 0"))};
    // The system writes a unit value through single precision: four places
    // are what both forms hold alike.
    passo.linhas = QStringLiteral("SELECT C.Cd_LancamentoCardex, ROUND(CAST(C.Vl_Unitario AS NUMERIC), 4) FROM Cardex C "
                                  "WHERE C.Cd_LancamentoCardex IN (SELECT Cd_LancamentoCardexBaixa FROM ItemTransfEmbalagem "
                                  "UNION SELECT Cd_LancamentoCardexEntrada FROM ItemTransfEmbalagem) "
                                  "ORDER BY C.Cd_LancamentoCardex");
    return passo;
}

// The recount: each day's counter of the company's maps from its printer's
// greatest coupon counter of that day. The counters are zeroed first, so
// that a day the recount misses shows.
PassoAcompanhado recontagem()
{
    PassoAcompanhado passo;
    passo.preparar = [](db::Connection& conexao) {
        conexao.Execute(QStringLiteral("UPDATE MapaResumoECF SET Qt_ContReducoes = 0"));
    };
    passo.comandos = {QStringLiteral("UPDATE MapaResumoECF SET Qt_ContReducoes = G.Qt_ContReducoes "
                                     "FROM (SELECT Cd_PessoaUsuaria, No_Impressora, Dt_Emissao, "
                                     "             MAX(Qt_ContReducoes) AS Qt_ContReducoes "
                                     "      FROM CupomFiscal WHERE Cd_PessoaUsuaria = %1 "
                                     "      GROUP BY Cd_PessoaUsuaria, No_Impressora, Dt_Emissao) G "
                                     "WHERE MapaResumoECF.Cd_PessoaUsuaria = G.Cd_PessoaUsuaria "
                                     "  AND MapaResumoECF.No_Impressora = G.No_Impressora "
                                     "  AND MapaResumoECF.Dt_Movimento = G.Dt_Emissao")
                          .arg(Empresa)};
    passo.linhas = QStringLiteral("SELECT Cd_PessoaUsuaria, No_Impressora, Dt_Movimento, Qt_ContReducoes "
                                  "FROM MapaResumoECF ORDER BY Cd_PessoaUsuaria, No_Impressora, Dt_Movimento");
    return passo;
}

void imprimirRazao(const char* texto, qint64 ms, qint64 msSimples, double alvo)
{
    std::printf("%s: %s %lld ms, simples %lld ms, razão %s (alvo: no máximo %.1f)\n", Nome, texto,
                static_cast<long long>(ms), static_cast<long long>(msSimples),
                qPrintable(razaoDosTempos(ms, msSimples)), alvo);
}

// The statement steps together against their plain statements, each of
// the two steps set beside its hand-written form, and the stock card's
// rewrite alone.
void imprimirAlvos(const PassosMedidos& medidos)
{
    qint64 ms = 0, msSimples = 0;
    for (const TempoDoPasso& t : medidos.tempos) {
        if (t.versao == VersaoDaCorrecao)
            imprimirRazao("correção dos custos das transferências (de 217 a 218)", t.ms, t.msSimples, 5);
        else if (t.versao == VersaoDaRecontagem)
            imprimirRazao("recontagem das reduções (de 271 a 272)", t.ms, t.msSimples, 5);
        else if (t.versao == VersaoDoCardex)
            std::printf("%s: recálculo do cardex (de 163 a 164) %lld ms, sem forma simples\n", Nome,
                        static_cast<long long>(t.ms));
        else {
            ms += t.ms;
            msSimples += t.msSimples;
        }
    }
    imprimirRazao("passos de comandos", ms, msSimples, 1.5);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Catalogo::padrao().tornarAtual();
    // The test run's small size walks the stretch holding the two steps set
    // beside hand-written forms: the whole range, each step beside its
    // statements, outlasts a smoke run under the sanitizers.
    const int32_t de = argc > 2 ? std::atoi(argv[1]) : Escala::de(124, 214);
    const int32_t ate = argc > 2 ? std::atoi(argv[2]) : Escala::de(297, 273);
    const teste::BancoNaVersao banco(de);
    if (!banco.disponivel()) {
        std::printf("banco de teste indisponível\n");
        return 0;
    }
    escreverNoBanco(Nome, banco.banco(), oAnoDaBancada(escreverTransferencias));
    const PassosMedidos medidos =
        medirPassos(Nome, banco.banco(), de, ate, {{VersaoDaCorrecao, correcao()}, {VersaoDaRecontagem, recontagem()}});
    imprimirAlvos(medidos);
    return medidos.ok() ? 0 : 1;
}

/*
 * Generates a month of daily fuel-book pages twice, on two databases filled the same way, times
 * each day and checks that both end with the same rows. One month goes through
 * BOFecDiario::IncluirLmc, the other through GeracaoAMao, which does the work in SQL written out
 * here. Both run in date order through gerarOMes, because a page opens from the previous day's
 * page and the stock rows chain in the same way. Nearly all state lives in the databases, where
 * Cardex, EstoqueSisTubulacao, SisTubulacao, Produto and Lmc feed one another from day to day.
 * concordam reads both databases back as text, so it belongs after both months have run.
 */
#include "LivroDoMes.h"

#include "BancoDeTeste.h"
#include "BOEmpresaUsuaria.h"
#include "BOFecDiario.h"
#include "BOSistema.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Data.h"
#include "DialetoSql.h"
#include "FormatoBR.h"
#include "Recordset.h"
#include "RelogioFalso.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include "Escala.h"
#include "PostoComCaixa.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

namespace {

const QDate primeiroDoMes(2026, 3, 1);
const int diasDoMes = Escala::de(31, 3);
const int diasDeHistoria = Escala::de(365, 3);
// 28 February 2026. Initialisation within a file follows declaration order, so this has to stay
// below primeiroDoMes.
const QDate ultimoFechado = primeiroDoMes.addDays(-1);
// Tank columns and nozzle lines of a page. Arrays sized by these two get one extra slot so that
// the index equals the column number: slot 1 goes with No_Bico1 or Qt_EstFecTanq1, and slot 0
// stays unused.
constexpr int colunasDeTanque = 6;
constexpr int linhasDeBico = 10;
constexpr double estoqueDeAbertura = 20000;
// A percentage of the book stock: 0.6 on 20000 litres allows 120. It is written to EmpresaUsuaria
// for the station and also used directly by GeracaoAMao, so a change here reaches both.
constexpr double taxaDePerdaSobra = 0.6;

// Both stations are built with these sizes. The final comparison depends on the two databases
// starting from equal data.
TamanhoDoPosto tamanhoDoPosto()
{
    TamanhoDoPosto t;
    t.bicos = 12;
    t.abastecimentosPorDia = Escala::de(250, 24);
    return t;
}
TamanhoDoCaixa tamanhoDoCaixa()
{
    TamanhoDoCaixa t;
    t.cupons = Escala::de(400, 40);
    t.itensDeLoja = Escala::de(350, 30);
    t.recebimentos = Escala::de(300, 30);
    return t;
}

QDateTime data(const QDate& d) { return Data::civil(d); }
// dia and fimDoDia return SQL literals for the engine's dialect, ready to paste into a statement
// without quoting. Used together they are the two ends of a BETWEEN that covers one day.
QString dia(const QDate& d) { return DialetoSql::date(data(d)); }
QString fimDoDia(const QDate& d) { return DialetoSql::endOfDay(data(d)); }
// A SUM or MAX over no rows gives null, and valor gives a default Variant when there is no row at
// all. Here null and empty both count as 0.
double numeroOuZero(const Variant& v) { return v.ehNull() || v.ehEmpty() ? 0.0 : v.paraDouble(); }

// The station's database: the maker's year and month, then the opening of
// the fuel book on the last closed day: a page per fuel (its nozzles'
// totalisers, one closing column per pipe system) and a stock row per pipe
// system, each pipe system with a pending difference of its own.
struct Posto {
    // Declared before sistema, so it is built first and destroyed last: the database outlives the
    // object whose connection points at it.
    teste::BancoDeTeste banco;
    BOSistema sistema;

    // The steps depend on one another: the connection data is set before the connection opens, the
    // tables are created before rows are written, and the book is opened only once the fuellings
    // it takes its totalisers from exist.
    Posto()
    {
        banco.apontar(sistema.ObVO());
        Catalogo::padrao().tornarAtual();
        sistema.AbrirConexao(QStringLiteral("Bench"));
        CriadorBanco(Catalogo::padrao()).criar(conexao());
        PostoComCaixa posto(conexao(), 1, tamanhoDoPosto(), tamanhoDoCaixa());
        posto.cadastrar();
        // The history ends on the last closed day and the month follows without a gap. With 3 days
        // of each, writing starts on 26 February (28 minus 2) and runs for 6 days, to 3 March.
        posto.escreverDias(ultimoFechado.addDays(1 - diasDeHistoria), diasDeHistoria + diasDoMes);
        abrirOLivro(posto);
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        // This comes after abrirOLivro, which changes row 1 of EmpresaUsuaria. A read made earlier
        // would miss the loss rate and the date of the last closing.
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistema.ObBOEmpresaUsuaria().Consultar();
    }
    db::Connection& conexao() { return sistema.ObVO().ConnectionDb(); }
    void executar(const QString& sql) { conexao().Execute(sql); }
    db::Recordset abrir(const QString& sql)
    {
        // A static client-side cursor. Callers rely on this when they count rows, jump to the last
        // one, or run other statements on the same connection while still walking the result.
        db::Recordset rs;
        rs.CursorLocation = db::adUseClient;
        rs.Open(sql, &conexao(), db::adOpenStatic, db::adLockReadOnly);
        return rs;
    }
    Variant valor(const QString& sql)
    {
        // Gives the first column of the first row. A default Variant means no row was found, while
        // an aggregate over nothing still returns one row, holding null.
        db::Recordset rs = abrir(sql);
        return rs.Eof() ? Variant() : rs.Fields(0).Value();
    }
    // The tank numbers of a pipe system joined by "-".
    QString rotulo(int sistemaDeTubulacao)
    {
        // Tanks 3 and 4 give "3-4", and a system without tanks gives an empty string. The order by
        // tank number matters because labels are stored and compared as text, and conferir splits
        // them at the dash again.
        QStringList numeros;
        for (db::Recordset rs = abrir(QStringLiteral("SELECT No_Tanque FROM Tanque WHERE Cd_PessoaUsuaria = 1 AND "
                                                     "Cd_SisTubulacao = %1 ORDER BY No_Tanque")
                                          .arg(sistemaDeTubulacao));
             !rs.Eof(); rs.MoveNext())
            numeros << QString::number(rs.Fields(0).Value().paraLong());
        return numeros.join(QLatin1Char('-'));
    }

    // Writes the state that the first generated day reads as its yesterday. Without the page and
    // the stock rows of ultimoFechado, neither pagina nor calcularSistemas would have a previous
    // row to start from.
    void abrirOLivro(const PostoDeBancada& posto)
    {
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Tx_MaxPerdaSobra = %1, Dt_UltimoFechamento = %2, "
                                "Dt_InicialContEstoque = %3 WHERE Cd_PessoaUsuaria = 1")
                     .arg(DialetoSql::number(taxaDePerdaSobra), dia(ultimoFechado), dia(QDate(2000, 1, 1))));
        // Spreads the pending differences over both signs: system 1 gets -50, system 2 gets -10,
        // system 3 gets 30. Losses and gains take different paths in fecharSistema, so both need
        // to occur.
        executar(QStringLiteral("UPDATE SisTubulacao SET Qt_Diferenca = 40 * Cd_SisTubulacao - 90"));
        // The maker numbers its ledger rows itself; the ledger's own entries follow them.
        executar(QStringLiteral("DELETE FROM SequenciadorGeral WHERE Nm_Atributo = 'Cd_LancamentoCardex'"));
        executar(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) "
                                "SELECT 'Cd_LancamentoCardex', MAX(Cd_LancamentoCardex) + 1 FROM Cardex"));
        // These rows are the start of the daily chain. The stock of 1 March is computed from the
        // Qt_Estoque stored here for 28 February.
        for (const auto& s : posto.sistemas())
            executar(QStringLiteral("INSERT INTO EstoqueSisTubulacao (Cd_PessoaUsuaria, Dt_Estoque, Cd_SisTubulacao, "
                                    "Cd_Produto, Qt_EstoqueAnt, Qt_Entradas, Qt_Sobras, Qt_Saidas, Qt_Perdas, Qt_Estoque, "
                                    "Fl_CalcFecDiario) VALUES (1, %1, %2, %3, 0, 0, 0, 0, 0, %4, 0)")
                         .arg(dia(ultimoFechado))
                         .arg(s.codigo)
                         .arg(s.produto)
                         .arg(DialetoSql::number(estoqueDeAbertura)));
        for (const auto& c : posto.combustiveis()) {
            // Column names and values grow in step, since the number of nozzle and tank columns
            // differs from fuel to fuel. Each name added needs its value at the same position.
            QStringList colunas{QStringLiteral("Cd_PessoaUsuaria"), QStringLiteral("Cd_Produto"),
                                QStringLiteral("Dt_Lmc"), QStringLiteral("No_Pagina")};
            QStringList valores{QStringLiteral("1"), QString::number(c.produto), dia(ultimoFechado), QStringLiteral("1")};
            int n = 0;
            for (const auto& b : posto.bicos()) {
                // n counts the lines used by this fuel, not the nozzles of the station. Nozzles
                // past the tenth of a fuel get no line on its page.
                if (b.produto != c.produto || n == linhasDeBico)
                    continue;
                ++n;
                colunas << QStringLiteral("No_Bico%1").arg(n) << QStringLiteral("No_EncFec%1").arg(n)
                        << QStringLiteral("No_Tanque%1").arg(n);
                // The closing totaliser is the highest reading up to the end of the last closed
                // day, or 0 for a nozzle with no fuelling by then. The next page takes it as its
                // opening reading.
                valores << QString::number(b.codigo)
                        << DialetoSql::number(numeroOuZero(valor(
                               QStringLiteral("SELECT MAX(No_EncerranteFechamento) FROM Abastecimento WHERE "
                                              "Cd_PessoaUsuaria = 1 AND De_EnderecoLogicoBico = '%1' AND Dt_Termino <= %2")
                                   .arg(b.endereco, fimDoDia(ultimoFechado)))))
                        << DialetoSql::de(teste::motorEmTeste()).text(rotulo(b.sistema));
            }
            int coluna = 0;
            for (const auto& s : posto.sistemas()) {
                if (s.produto != c.produto)
                    continue;
                // Columns follow the order of posto.sistemas(), while later pages number theirs by
                // Cd_SisTubulacao.
                ++coluna;
                colunas << QStringLiteral("Nm_EstFecTanq%1").arg(coluna) << QStringLiteral("Qt_EstFecTanq%1").arg(coluna);
                valores << DialetoSql::de(teste::motorEmTeste()).text(rotulo(s.codigo)) << DialetoSql::number(estoqueDeAbertura);
            }
            colunas << QStringLiteral("Qt_TotEstFechamento") << QStringLiteral("Qt_EstoqueFechamento");
            // Each pipe system opens with the same stock, so a fuel with two of them totals 40000.
            // This has to agree with the EstoqueSisTubulacao rows written above, or the first page
            // would show a loss or gain that never happened.
            valores << DialetoSql::number(estoqueDeAbertura * coluna) << DialetoSql::number(estoqueDeAbertura * coluna);
            // The two-argument form of arg replaces both markers in one pass, so a percent sign
            // inside the values would not be taken for a marker.
            executar(QStringLiteral("INSERT INTO Lmc (%1) VALUES (%2)")
                         .arg(colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
        }
    }

    // What the month leaves: pages, the fuels' losses and gains, the pipe
    // systems' stock rows and pending differences, the fuels' stock.
    QStringList resultado()
    {
        QStringList linhas;
        // Turns each row into one line of text, which makes the two databases comparable by
        // position. Each query therefore has a fixed ORDER BY.
        const auto juntar = [&](const QString& sql) {
            for (db::Recordset rs = abrir(sql); !rs.Eof(); rs.MoveNext()) {
                QStringList campos;
                for (int i = 0; i < rs.FieldCount(); ++i) {
                    const Variant v = rs.Fields(i).Value();
                    // Values other than text and null are printed with two decimals. Both sides
                    // mix float and double, and differences too small to show at that precision
                    // should not count as a disagreement.
                    campos << (v.ehNull() ? QStringLiteral("null")
                               : v.tipo() == VarType::String ? v.paraString()
                                                             : QString::number(v.paraDouble(), 'f', 2));
                }
                linhas << campos.join(QLatin1Char(' '));
            }
        };
        juntar(QStringLiteral("SELECT Cd_Produto, Dt_Lmc, No_Pagina, Qt_TotEstAbertura, No_NF1, No_TanqDes1, Qt_VolumeRec1, "
                              "Qt_TotVolumeRec, Qt_VolumeDisp, No_Bico1, No_EncAbe1, No_EncFec1, Qt_Afericoes1, Qt_Venda1, "
                              "No_Tanque1, No_EncFec3, Qt_Venda3, Qt_VendaDia, Qt_EstoqueEscritural, Ds_Precos, "
                              "Vl_VendasDia, Vl_VendasAcuMes, Nm_EstFecTanq1, Qt_EstFecTanq1, Qt_TotEstFechamento, "
                              "Qt_EstoqueFechamento, Qt_PerdasSobras FROM Lmc ORDER BY Cd_Produto, Dt_Lmc"));
        // Cd_LancamentoCardex is left out, so the two sides may number their entries differently
        // and still agree. Quantity is the last sort key, to order entries of the same day, fuel
        // and type.
        juntar(QStringLiteral("SELECT Dt_Emissao, Cd_Produto, No_Tipo, Nm_Doc, Qt_Unidade, Cd_SisTubulacao FROM Cardex "
                              "WHERE No_Tipo IN (11, 14, 21, 24) AND Dt_Emissao >= %1 "
                              "ORDER BY Dt_Emissao, Cd_Produto, No_Tipo, Qt_Unidade")
                   .arg(dia(primeiroDoMes)));
        juntar(QStringLiteral("SELECT Dt_Estoque, Cd_SisTubulacao, Cd_Produto, Qt_EstoqueAnt, Qt_Entradas, Qt_Sobras, "
                              "Qt_Saidas, Qt_Perdas, Qt_Estoque, Fl_CalcFecDiario FROM EstoqueSisTubulacao "
                              "ORDER BY Dt_Estoque, Cd_SisTubulacao"));
        juntar(QStringLiteral("SELECT Cd_SisTubulacao, Qt_Diferenca FROM SisTubulacao ORDER BY Cd_SisTubulacao"));
        juntar(QStringLiteral("SELECT Cd_Produto, Qt_Estoque FROM Produto WHERE Fl_VendBomba <> 0 ORDER BY Cd_Produto"));
        return linhas;
    }
};

// ---- The hand-written generation ----------------------------------------

// One day, as the generation takes it: the day's losses and gains taken
// back, the pipe systems' stock from the day after the last closed one to
// this one, every
// fuel's page with its closing stock and booking, then the pipe systems'
// stock from that day to today, rounded as inside a closing.
class GeracaoAMao {
public:
    // Keeps a reference to the station, which has to outlive this object. One object handles one
    // day.
    GeracaoAMao(Posto& posto, const QDate& dia) : p(posto), d(dia) {}

    // The page's validation verdict comes back as the number of fuels refused.
    int gerar()
    {
        int recusadas = 0;
        p.conexao().BeginTrans();
        // The company row is read with the dialect's locking suffix inside the transaction, so
        // where the engine supports it the closing date cannot change before the commit.
        const QString trava = DialetoSql::de(p.conexao().motor()).forUpdate();
        const QDate fechado = p.valor(QStringLiteral("SELECT Dt_UltimoFechamento FROM EmpresaUsuaria "
                                                     "WHERE Cd_PessoaUsuaria = 1") +
                                      trava)
                                  .paraData()
                                  .date();
        // A day on or before the last closing is left untouched: nothing is written, the
        // transaction just commits and 0 pages count as refused.
        if (d > fechado) {
            // Has to come first. calcularSistemas adds the Cardex entries of types 11 and 21 to
            // the stock, so entries from an earlier generation of the same day would be counted
            // again.
            devolverPerdasESobras();
            // First pass, unrounded: it gives fecharSistema the book stock of the day. Nothing
            // here moves the closing date, so each pass starts at 1 March again; for 5 March this
            // one covers five days.
            calcularSistemas(fechado.addDays(1), d, false, fechado);
            for (db::Recordset rs = p.abrir(QStringLiteral("SELECT Cd_Produto, Nm_Produto FROM Produto WHERE "
                                                           "Cd_PessoaUsuaria = 1 AND Fl_VendBomba <> 0 ORDER BY Cd_Produto"));
                 !rs.Eof(); rs.MoveNext())
                recusadas += pagina(rs.Fields(0).Value().paraLong()) ? 0 : 1;
            // Second pass, after the pages have booked their losses and gains. It carries those
            // entries forward to the clock's today, so with 31 days it rewrites the whole month
            // for each day generated.
            calcularSistemas(fechado.addDays(1), Relogio::atual().agora().date(), true, fechado);
        }
        p.conexao().CommitTrans();
        return recusadas;
    }

private:
    // A ledger entry's effect on its product, in the single precision the
    // ledger keeps.
    void moverEstoque(int32_t produto, double quantidade)
    {
        // The stock is read as float, added to in double and narrowed to float again. Doing it all
        // in double would keep digits that the ledger drops, and the sums could drift apart over
        // the month.
        const auto atual = static_cast<float>(numeroOuZero(
            p.valor(QStringLiteral("SELECT Qt_Estoque FROM Produto WHERE Cd_PessoaUsuaria = 1 AND Cd_Produto = %1")
                        .arg(produto))));
        const auto novo = static_cast<float>(static_cast<double>(atual) + quantidade);
        // Seventeen significant digits are enough for a double to read back unchanged. Fewer could
        // alter the value on its way through the SQL text.
        p.executar(QStringLiteral("UPDATE Produto SET Qt_Estoque = %1 WHERE Cd_PessoaUsuaria = 1 AND Cd_Produto = %2")
                       .arg(QString::number(static_cast<double>(novo), 'g', 17))
                       .arg(produto));
    }
    // Adds to the pending difference, so the sign is up to the caller. A closing passes the
    // negated difference it booked, and taking an entry back passes the opposite.
    void pendente(int sistema, double quantidade)
    {
        p.executar(QStringLiteral("UPDATE SisTubulacao SET Qt_Diferenca = Qt_Diferenca + %1 "
                                  "WHERE Cd_PessoaUsuaria = 1 AND Cd_SisTubulacao = %2")
                       .arg(QString::number(quantidade, 'g', 17))
                       .arg(sistema));
    }

    void devolverPerdasESobras()
    {
        // Undoes what fecharSistema did for this day, which is what lets a day be generated again.
        // For a gain of 30 the stock goes down by 30 and the pending difference up by 30; for a
        // loss of 50 the stock goes up by 50 and the pending difference down by 50.
        for (db::Recordset rs = p.abrir(QStringLiteral("SELECT C.Cd_LancamentoCardex, C.Cd_Produto, C.No_Tipo, C.Qt_Unidade, "
                                                       "C.Cd_SisTubulacao FROM Cardex C INNER JOIN Produto P ON "
                                                       "P.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria AND P.Cd_Produto = C.Cd_Produto "
                                                       "WHERE C.Cd_PessoaUsuaria = 1 AND C.No_Tipo IN (11, 14, 21, 24) "
                                                       "AND C.Dt_Emissao = %1 AND P.Fl_VendBomba = 1")
                                            .arg(dia(d)));
             !rs.Eof(); rs.MoveNext()) {
            const int tipo = rs.Fields(2).Value().paraLong();
            const double quantidade = numeroOuZero(rs.Fields(3).Value());
            const auto sistema = static_cast<int>(numeroOuZero(rs.Fields(4).Value()));
            p.executar(QStringLiteral("DELETE FROM Cardex WHERE Cd_PessoaUsuaria = 1 AND Cd_LancamentoCardex = %1")
                           .arg(rs.Fields(0).Value().paraLong()));
            // Types 11 and 14 had raised the stock and types 21 and 24 had lowered it, so the sign
            // is reversed here.
            moverEstoque(rs.Fields(1).Value().paraLong(), tipo < 20 ? -quantidade : quantidade);
            // Only types 11 and 21 belong to a pipe system's pending difference. Types 14 and 24,
            // or an entry without a system, change just the product's stock.
            if ((tipo == 11 || tipo == 21) && sistema != 0)
                pendente(sistema, tipo == 11 ? quantidade : -quantidade);
        }
    }

    float soma(const QString& sql)
    {
        // A day without matching rows sums to null and counts as 0. The result is narrowed to
        // float, as are the other terms of the stock sum.
        const Variant v = p.valor(sql);
        return v.ehNull() ? 0.0f : static_cast<float>(v.paraDouble());
    }
    // Computes one stock row per pipe system and day: previous stock plus deliveries and gains,
    // minus sales and losses. It needs a row for the day before primeiro in every pump-sold
    // system; for the first open day that is the row abrirOLivro wrote.
    void calcularSistemas(const QDate& primeiro, const QDate& ultimo, bool noFechamento, const QDate& fechado)
    {
        // The codes are collected first, because the list is walked again for each day.
        std::vector<int> sistemas;
        for (db::Recordset rs = p.abrir(QStringLiteral("SELECT S.Cd_SisTubulacao FROM SisTubulacao S INNER JOIN Produto P "
                                                       "ON P.Cd_PessoaUsuaria = S.Cd_PessoaUsuaria AND "
                                                       "P.Cd_Produto = S.Cd_Produto WHERE P.Cd_PessoaUsuaria = 1 "
                                                       "AND P.Fl_VendBomba <> 0 ORDER BY S.Cd_SisTubulacao"));
             !rs.Eof(); rs.MoveNext())
            sistemas.push_back(rs.Fields(0).Value().paraLong());
        // Days must be on the outside and ascending: each day starts from the row just written for
        // the day before. For the same reason a rounded stock in the second pass is carried into
        // the next day.
        for (QDate x = primeiro; x <= ultimo; x = x.addDays(1))
            for (int s : sistemas) {
                db::Recordset ant = p.abrir(QStringLiteral("SELECT Cd_Produto, Qt_Estoque FROM EstoqueSisTubulacao WHERE "
                                                           "Cd_PessoaUsuaria = 1 AND Dt_Estoque = %1 AND Cd_SisTubulacao = %2")
                                                .arg(dia(x.addDays(-1)))
                                                .arg(s));
                // The product comes from the previous day's row, so a pipe system keeps its fuel
                // along the chain.
                const int32_t produto = ant.Fields(0).Value().paraLong();
                const auto anterior = static_cast<float>(numeroOuZero(ant.Fields(1).Value()));
                const float entradas = soma(QStringLiteral("SELECT SUM(D.Qt_UnidadeDescarga) FROM Descarga D INNER JOIN "
                                                           "NotaEntrada N ON N.Cd_PessoaUsuaria = D.Cd_PessoaUsuaria AND "
                                                           "N.No_Entrada = D.No_Entrada INNER JOIN Tanque T ON "
                                                           "T.Cd_PessoaUsuaria = D.Cd_PessoaUsuaria AND T.No_Tanque = D.No_Tanque "
                                                           "WHERE D.Cd_PessoaUsuaria = 1 AND D.Cd_ProdutoDescarga = %1 AND "
                                                           "N.Dt_Entrega = %2 AND T.Cd_SisTubulacao = %3")
                                                .arg(produto)
                                                .arg(dia(x))
                                                .arg(s));
                const auto doCardex = [&](int tipo) {
                    return soma(QStringLiteral("SELECT SUM(Qt_Unidade) FROM Cardex WHERE Cd_PessoaUsuaria = 1 AND "
                                               "Dt_Emissao = %1 AND Cd_SisTubulacao = %2 AND No_Tipo = %3")
                                    .arg(dia(x))
                                    .arg(s)
                                    .arg(tipo));
                };
                const float sobras = doCardex(11);
                // Calibration fuellings are left out of the sales: the fuel they draw does not
                // reduce the system's stock.
                const float saidas = soma(QStringLiteral("SELECT SUM(A.Qt_Litros) FROM Abastecimento A INNER JOIN Bomba B ON "
                                                         "B.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria AND "
                                                         "B.De_EnderecoLogicoBico = A.De_EnderecoLogicoBico WHERE "
                                                         "A.Cd_PessoaUsuaria = 1 AND A.Dt_Termino BETWEEN %1 AND %2 AND "
                                                         "B.Cd_SisTubulacao = %3 AND A.Ic_Afericao = 0")
                                              .arg(dia(x), fimDoDia(x))
                                              .arg(s));
                const float perdas = doCardex(21);
                // Summed in float on purpose, and in this order. Near 20000 litres a float moves
                // in steps of about 0.002, so double arithmetic or another order could end on a
                // slightly different stock.
                float estoque = anterior + entradas + sobras - saidas - perdas;
                // Whole litres in the second pass only. nearbyint takes an exact half to the even
                // number under the default rounding mode, so 19876.5 becomes 19876.
                if (noFechamento)
                    estoque = std::nearbyint(estoque);
                // Only the first open day is flagged, and only in the second pass. The first pass
                // of the next generated day clears the flag for a moment and its second pass sets
                // it again.
                const bool marcado = noFechamento && x == fechado.addDays(1);
                const auto n = [](float v) { return QString::number(static_cast<double>(v), 'g', 17); };
                const QString chave = QStringLiteral("Cd_PessoaUsuaria = 1 AND Dt_Estoque = %1 AND Cd_SisTubulacao = %2")
                                          .arg(dia(x))
                                          .arg(s);
                // The passes meet the same days again and again, so an existing row is updated and
                // only a new day is inserted. In the INSERT, Qt reads up to two digits after a
                // percent sign, so %10 is the tenth marker and not %1 followed by a zero.
                if (p.valor(QStringLiteral("SELECT COUNT(*) FROM EstoqueSisTubulacao WHERE ") + chave).paraLong() > 0)
                    p.executar(QStringLiteral("UPDATE EstoqueSisTubulacao SET Cd_Produto = %1, Qt_EstoqueAnt = %2, "
                                              "Qt_Entradas = %3, Qt_Sobras = %4, Qt_Saidas = %5, Qt_Perdas = %6, "
                                              "Qt_Estoque = %7, Fl_CalcFecDiario = %8 WHERE ")
                                   .arg(produto)
                                   .arg(n(anterior), n(entradas), n(sobras), n(saidas), n(perdas), n(estoque),
                                        DialetoSql::boolean(marcado)) +
                               chave);
                else
                    p.executar(QStringLiteral("INSERT INTO EstoqueSisTubulacao (Cd_PessoaUsuaria, Dt_Estoque, "
                                              "Cd_SisTubulacao, Cd_Produto, Qt_EstoqueAnt, Qt_Entradas, Qt_Sobras, "
                                              "Qt_Saidas, Qt_Perdas, Qt_Estoque, Fl_CalcFecDiario) VALUES "
                                              "(1, %1, %2, %3, %4, %5, %6, %7, %8, %9, %10)")
                                   .arg(dia(x))
                                   .arg(s)
                                   .arg(produto)
                                   .arg(n(anterior), n(entradas), n(sobras), n(saidas), n(perdas), n(estoque),
                                        DialetoSql::boolean(marcado)));
            }
    }

    // The strapping volume at the target (whole litres), else the one next
    // to it, or the target itself when the table gives none.
    double estoqueDoTanque(int tanque, double maximo, double minimo)
    {
        // The aggregate makes sure there is one row: when no volume in the tank's table fits the
        // limit, the value is null, and the tests below rely on that.
        const auto estrapeamento = [&](const char* agregado, const QString& limite) {
            return p.valor(QStringLiteral("SELECT %1(M.Qt_Litros) FROM Tanque T INNER JOIN MedidaTanque M ON "
                                          "M.Tp_MedidaTanque = T.Tp_MedidaTanque WHERE T.Cd_PessoaUsuaria = 1 "
                                          "AND T.No_Tanque = %2%3")
                               .arg(QLatin1String(agregado))
                               .arg(tanque)
                               .arg(limite));
        };
        const auto inteiro = [](double v) { return QString::number(static_cast<qint64>(std::nearbyint(v))); };
        // Exactly one of the two limits is meant to be set: maximo when the pending difference is
        // a gain or zero, minimo when it is a loss. The other is passed as 0.
        const QString alvo = inteiro(maximo > 0 ? maximo : minimo);
        if (!estrapeamento("MAX", QStringLiteral(" AND M.Qt_Litros = ") + alvo).ehNull())
            return alvo.toDouble();
        // Without an exact match the search stays on the cautious side: not above a maximum, not
        // below a minimum. In a table with a row every 100 litres, a maximum of 19950 gives 19900
        // and a minimum of 19950 gives 20000.
        Variant litros = maximo > 0 ? estrapeamento("MAX", QStringLiteral(" AND M.Qt_Litros < ") + inteiro(maximo))
                                    : estrapeamento("MIN", QStringLiteral(" AND M.Qt_Litros > ") + inteiro(minimo));
        // A minimum above the top of the table falls back to the largest volume the table has.
        if (litros.ehNull() && minimo > 0)
            litros = estrapeamento("MAX", {});
        // Reached when the search found no volume at all, for instance for a tank without a table.
        // The target in whole litres then stands as the stock.
        if (litros.ehNull())
            return std::nearbyint(maximo != 0 ? maximo : minimo);
        return litros.paraDouble();
    }

    // Spreads the system's book stock over its tanks, moved towards the pending difference, and
    // books what the tank volumes add up to beyond or below it. Returns the stock found and hands
    // the book stock back through escritural. It reads the row of the day, so the first pass of
    // calcularSistemas must have run.
    double fecharSistema(int32_t produto, int sistema, double diferencaPendente, double& escritural)
    {
        escritural = numeroOuZero(p.valor(QStringLiteral("SELECT Qt_Estoque FROM EstoqueSisTubulacao WHERE "
                                                         "Cd_PessoaUsuaria = 1 AND Dt_Estoque = %1 AND Cd_SisTubulacao = %2")
                                              .arg(dia(d))
                                              .arg(sistema)));
        const double tolerancia = escritural * taxaDePerdaSobra / 100;
        // At most the tolerance is applied in one day and the rest stays pending. With 20000
        // litres the tolerance is 120: a pending 70 is applied whole, a pending 200 only up to
        // 120.
        const double aplicada = std::min(std::abs(diferencaPendente), tolerancia);
        double restante = escritural;
        double encontrado = 0;
        for (db::Recordset t = p.abrir(QStringLiteral("SELECT No_Tanque, Qt_Capacidade FROM Tanque WHERE "
                                                      "Cd_PessoaUsuaria = 1 AND Cd_SisTubulacao = %1 ORDER BY No_Tanque")
                                           .arg(sistema));
             !t.Eof() && restante > 0; t.MoveNext()) {
            // Tanks fill in order of their number. With 20000 litres, 70 pending and two tanks of
            // 15000, the first aims at 15000, leaving 5000, and the second at 5070. If the tables
            // have those volumes, 20070 is found, a gain of 70. Once nothing remains, the loop
            // ends and later tanks add nothing.
            const double capacidade = numeroOuZero(t.Fields(1).Value());
            const double alvo =
                std::min(diferencaPendente >= 0 ? restante + aplicada : restante - aplicada, capacidade);
            const int tanque = t.Fields(0).Value().paraLong();
            const double estoque =
                diferencaPendente >= 0 ? estoqueDoTanque(tanque, alvo, 0) : estoqueDoTanque(tanque, 0, alvo);
            restante -= estoque;
            encontrado += estoque;
        }
        const double diferenca = encontrado - escritural;
        // The sign decides the entry: above zero is type 11 with SOBRA, below zero type 21 with
        // PERDA, and the quantity is stored without sign. When the volumes match the book stock
        // exactly, no entry is written.
        if (diferenca != 0) {
            // Numbered from the highest entry in Cardex, inside the transaction opened by gerar.
            // The counter in SequenciadorGeral is not touched on this path.
            const int32_t codigo =
                static_cast<int32_t>(numeroOuZero(p.valor(QStringLiteral("SELECT MAX(Cd_LancamentoCardex) FROM Cardex")))) + 1;
            p.executar(QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, "
                                      "No_Tipo, Nm_Doc, Qt_Unidade, Vl_Unitario, Cd_SisTubulacao) VALUES "
                                      "(1, %1, %2, %3, %4, '%5', %6, 0, %7)")
                           .arg(codigo)
                           .arg(produto)
                           .arg(dia(d))
                           .arg(diferenca > 0 ? 11 : 21)
                           .arg(diferenca > 0 ? QStringLiteral("SOBRA") : QStringLiteral("PERDA"))
                           .arg(QString::number(std::abs(diferenca), 'g', 17))
                           .arg(sistema));
            moverEstoque(produto, diferenca);
        }
        // Takes what was booked off the pending difference: 70 pending and 70 found leaves 0, and
        // -50 pending with a loss of 50 also leaves 0. If rounding to the table gave less, the
        // remainder waits for the next day.
        pendente(sistema, -diferenca);
        return encontrado;
    }

    // The fuel's page of the day; whether it passed the page's checks.
    bool pagina(int32_t produto)
    {
        // Collects column names with their values as finished SQL text. A later assignment
        // replaces an earlier one, so the defaults set first survive only where nothing else is
        // filled in.
        std::map<QString, QString> campos;
        const auto pagina = [&](const QString& nome, const QString& valor) { campos[nome] = valor; };
        const auto numero = [&](const QString& nome, double valor) { pagina(nome, QString::number(valor, 'g', 17)); };
        // Yesterday's page, from which numbering, openings and labels come. It has to exist for
        // the fuel, so days are generated without gaps, starting from the page of the last closed
        // day.
        db::Recordset ant = p.abrir(QStringLiteral("SELECT * FROM Lmc WHERE Cd_PessoaUsuaria = 1 AND Cd_Produto = %1 "
                                                   "AND Dt_Lmc = %2")
                                        .arg(produto)
                                        .arg(dia(d.addDays(-1))));
        const auto anterior = [&](const QString& campo) { return ant.Fields(campo).Value(); };
        // Numbering starts over at 2 on the first of a month: 1 March is page 2 and 2 March page
        // 3.
        numero(QStringLiteral("No_Pagina"), d.day() == 1 ? 2 : anterior(QStringLiteral("No_Pagina")).paraLong() + 1);
        double abertura[colunasDeTanque + 1] = {};
        for (int n = 1; n <= colunasDeTanque; ++n) {
            const Variant rotulo = anterior(QStringLiteral("Nm_EstFecTanq%1").arg(n));
            pagina(QStringLiteral("Nm_EstAbeTanq%1").arg(n), DialetoSql::de(teste::motorEmTeste()).text(rotulo.ehNull() ? QString() : rotulo.paraString()));
            // Yesterday's label also serves as the default for the closing column. Columns that
            // have a pipe system get a freshly built label further down.
            pagina(QStringLiteral("Nm_EstFecTanq%1").arg(n), DialetoSql::de(teste::motorEmTeste()).text(rotulo.ehNull() ? QString() : rotulo.paraString()));
            abertura[n] = numeroOuZero(anterior(QStringLiteral("Qt_EstFecTanq%1").arg(n)));
            numero(QStringLiteral("Qt_EstAbeTanq%1").arg(n), abertura[n]);
        }
        const double totalDeAbertura = numeroOuZero(anterior(QStringLiteral("Qt_TotEstFechamento")));
        numero(QStringLiteral("Qt_TotEstAbertura"), totalDeAbertura);
        struct Linha {
            int bico;
            double abertura, fechamento, afericoes, venda;
        } linhas[linhasDeBico + 1] = {};
        for (int n = 1; n <= linhasDeBico; ++n) {
            linhas[n].bico = static_cast<int>(numeroOuZero(anterior(QStringLiteral("No_Bico%1").arg(n))));
            // Closing starts equal to opening. A nozzle without fuellings that day keeps its
            // totaliser and passes the balance check with a difference of 0.
            linhas[n].abertura = linhas[n].fechamento = numeroOuZero(anterior(QStringLiteral("No_EncFec%1").arg(n)));
            const Variant tanque = anterior(QStringLiteral("No_Tanque%1").arg(n));
            pagina(QStringLiteral("No_Tanque%1").arg(n), DialetoSql::de(teste::motorEmTeste()).text(tanque.ehNull() ? QString() : tanque.paraString()));
        }
        // Every column the record carries is written, the unused ones as 0.
        for (int c = 1; c <= colunasDeTanque; ++c)
            for (const char* coluna : {"No_NF", "No_TanqDes", "Qt_VolumeRec", "Qt_EstFecTanq"})
                numero(QLatin1String(coluna) + QString::number(c), 0);
        double recebido = 0;
        int n = 0;
        for (db::Recordset rs = p.abrir(QStringLiteral("SELECT D.No_Tanque, D.Qt_UnidadeDescarga, N.No_Nota, N.Dt_Emissao "
                                                       "FROM Descarga D INNER JOIN NotaEntrada N ON N.Cd_PessoaUsuaria = "
                                                       "D.Cd_PessoaUsuaria AND N.No_Entrada = D.No_Entrada WHERE "
                                                       "N.Cd_PessoaUsuaria = 1 AND D.Cd_ProdutoDescarga = %1 AND "
                                                       "N.Dt_Entrega = %2")
                                            .arg(produto)
                                            .arg(dia(d)));
             !rs.Eof() && n < colunasDeTanque; rs.MoveNext()) {
            // Deliveries fill the columns from the left, over the zeros set before. The loop ends
            // after six, so recebido holds the sum of the deliveries shown on the page.
            ++n;
            numero(QStringLiteral("No_NF%1").arg(n), rs.Fields(2).Value().paraLong());
            pagina(QStringLiteral("Dt_NF%1").arg(n), DialetoSql::dateTime(rs.Fields(3).Value().paraData()));
            numero(QStringLiteral("No_TanqDes%1").arg(n), rs.Fields(0).Value().paraLong());
            numero(QStringLiteral("Qt_VolumeRec%1").arg(n), numeroOuZero(rs.Fields(1).Value()));
            recebido += numeroOuZero(rs.Fields(1).Value());
        }
        numero(QStringLiteral("Qt_TotVolumeRec"), recebido);
        const double disponivel = recebido + totalDeAbertura;
        numero(QStringLiteral("Qt_VolumeDisp"), disponivel);
        double vendaDoDia = 0;
        for (int b = 1; b <= linhasDeBico; ++b) {
            Linha& l = linhas[b];
            if (l.bico == 0)
                continue;
            const QString doBico = QStringLiteral("FROM Abastecimento A INNER JOIN Bomba B ON B.Cd_PessoaUsuaria = "
                                                  "A.Cd_PessoaUsuaria AND B.De_EnderecoLogicoBico = A.De_EnderecoLogicoBico "
                                                  "WHERE A.Cd_PessoaUsuaria = 1 AND A.Dt_Termino BETWEEN %1 AND %2 "
                                                  "AND B.Cd_Bomba = %3")
                                       .arg(dia(d), fimDoDia(d))
                                       .arg(l.bico);
            // The last row in this order gives the closing totaliser, with counter and code
            // settling equal times. Calibrations are included, since the balance check in conferir
            // expects them within the totaliser's advance.
            db::Recordset rs = p.abrir(QStringLiteral("SELECT A.No_EncerranteFechamento ") + doBico +
                                       QStringLiteral(" ORDER BY A.Dt_Termino, A.No_Contador, A.Cd_Abastecimento"));
            if (rs.RecordCount() == 0)
                continue;
            rs.MoveLast();
            l.fechamento = numeroOuZero(rs.Fields(0).Value());
            QStringList tanques;
            for (db::Recordset t = p.abrir(QStringLiteral("SELECT T.No_Tanque FROM Bomba B INNER JOIN Tanque T ON "
                                                          "T.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria AND "
                                                          "T.Cd_SisTubulacao = B.Cd_SisTubulacao WHERE "
                                                          "B.Cd_PessoaUsuaria = 1 AND B.Cd_Bomba = %1 ORDER BY T.No_Tanque")
                                               .arg(l.bico));
                 !t.Eof(); t.MoveNext())
                tanques << QString::number(t.Fields(0).Value().paraLong());
            pagina(QStringLiteral("No_Tanque%1").arg(b), DialetoSql::de(teste::motorEmTeste()).text(tanques.join(QLatin1Char('-'))));
            // Calibrations and sales are summed apart, as only sales reduce the stock. An opening
            // of 1000, 20 litres of calibration and 230 sold should close at 1250.
            l.afericoes = numeroOuZero(p.valor(QStringLiteral("SELECT SUM(A.Qt_Litros) ") + doBico +
                                               QStringLiteral(" AND A.Ic_Afericao <> 0")));
            l.venda = numeroOuZero(p.valor(QStringLiteral("SELECT SUM(A.Qt_Litros) ") + doBico +
                                           QStringLiteral(" AND A.Ic_Afericao = 0")));
        }
        for (int b = 1; b <= linhasDeBico; ++b) {
            numero(QStringLiteral("No_Bico%1").arg(b), linhas[b].bico);
            numero(QStringLiteral("No_EncAbe%1").arg(b), linhas[b].abertura);
            numero(QStringLiteral("No_EncFec%1").arg(b), linhas[b].fechamento);
            numero(QStringLiteral("Qt_Afericoes%1").arg(b), linhas[b].afericoes);
            numero(QStringLiteral("Qt_Venda%1").arg(b), linhas[b].venda);
            vendaDoDia += linhas[b].venda;
        }
        numero(QStringLiteral("Qt_VendaDia"), vendaDoDia);
        // The page's own book stock, counted from the total opening. It is separate from the
        // per-system stock that fecharSistema reads from EstoqueSisTubulacao.
        const double escritural = disponivel - vendaDoDia;
        numero(QStringLiteral("Qt_EstoqueEscritural"), escritural);

        // Kept with its markers open because it is filled twice: for the day, and from the first
        // of the month to the day. It goes by fuel and not by page line, and unlike the litres
        // sold it does not leave calibrations out.
        const QString vendidoDesde = QStringLiteral("SELECT SUM(A.Vl_Total) FROM Abastecimento A INNER JOIN Bomba B ON "
                                                    "B.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria AND B.De_EnderecoLogicoBico = "
                                                    "A.De_EnderecoLogicoBico WHERE A.Cd_PessoaUsuaria = 1 AND "
                                                    "A.Dt_Termino BETWEEN %1 AND %2 AND B.Cd_Produto = %3");
        // One entry per distinct price, lowest first, joined by semicolons within parentheses. A
        // day without fuellings gives "()".
        QStringList precos;
        for (db::Recordset rs = p.abrir(QStringLiteral("SELECT A.Vl_Preco FROM Abastecimento A INNER JOIN Bomba B ON "
                                                       "B.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria AND B.De_EnderecoLogicoBico = "
                                                       "A.De_EnderecoLogicoBico WHERE A.Cd_PessoaUsuaria = 1 AND "
                                                       "A.Dt_Termino BETWEEN %1 AND %2 AND B.Cd_Produto = %3 "
                                                       "GROUP BY A.Vl_Preco ORDER BY A.Vl_Preco")
                                            .arg(dia(d), fimDoDia(d))
                                            .arg(produto));
             !rs.Eof(); rs.MoveNext())
            precos << FormatoBR::numero(numeroOuZero(rs.Fields(0).Value()), QStringLiteral("###,###,#0.00#")).trimmed();
        pagina(QStringLiteral("Ds_Precos"),
               DialetoSql::de(teste::motorEmTeste()).text(QStringLiteral("(") + precos.join(QStringLiteral("; ")) + QStringLiteral(")")));
        numero(QStringLiteral("Vl_VendasDia"),
               numeroOuZero(p.valor(vendidoDesde.arg(dia(d), fimDoDia(d)).arg(produto))));
        numero(QStringLiteral("Vl_VendasAcuMes"),
               numeroOuZero(p.valor(vendidoDesde.arg(dia(QDate(d.year(), d.month(), 1)), fimDoDia(d)).arg(produto))));

        // Copied out before any system is closed, because fecharSistema updates Qt_Diferenca. Each
        // closing works with the difference as it stood before this page.
        std::vector<std::pair<int, double>> sistemas;
        for (db::Recordset rs = p.abrir(QStringLiteral("SELECT Cd_SisTubulacao, Qt_Diferenca FROM SisTubulacao WHERE "
                                                       "Cd_PessoaUsuaria = 1 AND Cd_Produto = %1 ORDER BY Cd_SisTubulacao")
                                            .arg(produto));
             !rs.Eof(); rs.MoveNext())
            sistemas.emplace_back(rs.Fields(0).Value().paraLong(), numeroOuZero(rs.Fields(1).Value()));
        double fechamento = 0;
        double fechamentos[colunasDeTanque + 1] = {};
        QString rotulos[colunasDeTanque + 1];
        int coluna = 0;
        for (const auto& [sistema, diferenca] : sistemas) {
            ++coluna;
            // Slots run from 1 to 6, one per pipe system in code order, so a fuel may have at most
            // six systems.
            rotulos[coluna] = p.rotulo(sistema);
            pagina(QStringLiteral("Nm_EstFecTanq%1").arg(coluna), DialetoSql::de(teste::motorEmTeste()).text(rotulos[coluna]));
            double escrituralDoSistema = 0;
            fechamentos[coluna] = fecharSistema(produto, sistema, diferenca, escrituralDoSistema);
            numero(QStringLiteral("Qt_EstFecTanq%1").arg(coluna), fechamentos[coluna]);
        }
        for (int c = 1; c <= colunasDeTanque; ++c)
            fechamento += fechamentos[c];
        numero(QStringLiteral("Qt_TotEstFechamento"), fechamento);
        numero(QStringLiteral("Qt_EstoqueFechamento"), fechamento);
        // Positive for a gain, negative for a loss.
        const double perdasSobras = fechamento - escritural;
        numero(QStringLiteral("Qt_PerdasSobras"), perdasSobras);

        const bool valida = conferir(produto, linhas, recebido, escritural, perdasSobras, rotulos, fechamentos);
        // The page is stored whatever the verdict. A refused page is only counted, and the next
        // day still opens from it.
        gravar(produto, campos);
        return valida;
    }

    // The page's rules as the generation applies them, their reads included.
    template <class Linhas>
    bool conferir(int32_t produto, const Linhas& linhas, double recebido, double escritural, double perdasSobras,
                  const QString (&rotulos)[colunasDeTanque + 1], const double (&fechamentos)[colunasDeTanque + 1])
    {
        // The queries stand in statements of their own, so all of them run even after a rule has
        // failed. That keeps the number of reads the same for accepted and refused pages. It is a
        // template because the line type is local to pagina and cannot be named here.
        bool valida = p.valor(QStringLiteral("SELECT Dt_UltimoFechamento FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = 1"))
                          .paraData()
                          .date() < d;
        for (int b = 1; b <= linhasDeBico; ++b) {
            const double dif =
                std::abs(linhas[b].fechamento - linhas[b].abertura - linhas[b].afericoes - linhas[b].venda);
            // Up to 5 litres of imbalance are accepted, and so is a difference of 999999 or more:
            // a totaliser going from 999990 to 10 with 20 litres sold gives 1000000 and passes.
            valida = valida && !(dif > 5 && dif < 999999);
        }
        const double compras = numeroOuZero(p.valor(QStringLiteral("SELECT SUM(Qt_Unidade) FROM Cardex WHERE "
                                                                   "Cd_PessoaUsuaria = 1 AND No_Tipo = 10 AND "
                                                                   "Dt_Emissao = %1 AND Cd_Produto = %2")
                                                        .arg(dia(d))
                                                        .arg(produto)));
        // Deliveries on the page may differ by at most one litre from the type 10 entries the
        // ledger holds for that fuel and day.
        valida = valida && std::abs(recebido - compras) <= 1;
        for (int c = 1; c <= colunasDeTanque; ++c) {
            // The capacity of a column is the sum of the tanks named in its label. An unused
            // column has no label, so 0 litres against a capacity of 0 passes.
            float capacidade = 0;
            for (const QString& tanque : rotulos[c].split(QLatin1Char('-'), Qt::SkipEmptyParts))
                capacidade += static_cast<float>(numeroOuZero(p.valor(
                    QStringLiteral("SELECT Qt_Capacidade FROM Tanque WHERE Cd_PessoaUsuaria = 1 AND No_Tanque = %1")
                        .arg(tanque))));
            valida = valida && fechamentos[c] >= 0 && static_cast<float>(fechamentos[c]) <= capacidade;
        }
        const double limite = taxaDePerdaSobra / 100 * escritural;
        // Refused only when both limits are exceeded. At 10000 litres of book stock the rate
        // allows 60, yet a difference of 80 passes for being under 100; at 20000 the rate allows
        // 120, so 110 passes and 130 is refused.
        return valida && !(std::abs(perdasSobras) > limite && std::abs(perdasSobras) > 100);
    }

    void gravar(int32_t produto, std::map<QString, QString>& campos)
    {
        const QString chave =
            QStringLiteral("Cd_PessoaUsuaria = 1 AND Cd_Produto = %1 AND Dt_Lmc = %2").arg(produto).arg(dia(d));
        // A page already there for the day is overwritten in place, so generating again adds no
        // second one. campos does not yet hold the key columns, which keeps them out of the SET
        // list.
        if (p.valor(QStringLiteral("SELECT COUNT(*) FROM Lmc WHERE ") + chave).paraLong() > 0) {
            QStringList pares;
            for (const auto& [nome, valor] : campos)
                pares << nome + QStringLiteral(" = ") + valor;
            p.executar(QStringLiteral("UPDATE Lmc SET ") + pares.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") +
                       chave);
            return;
        }
        campos[QStringLiteral("Cd_PessoaUsuaria")] = QStringLiteral("1");
        campos[QStringLiteral("Cd_Produto")] = QString::number(produto);
        campos[QStringLiteral("Dt_Lmc")] = dia(d);
        // Both lists come from one walk over the map, so names and values stay paired.
        QStringList nomes, valores;
        for (const auto& [nome, valor] : campos) {
            nomes << nome;
            valores << valor;
        }
        p.executar(QStringLiteral("INSERT INTO Lmc (%1) VALUES (%2)")
                       .arg(nomes.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
    }

    Posto& p;
    const QDate d;
};

// A month generated day by day by `gerarDia`, which gives the fuels refused.
template <class Dia>
LivroDoMes::Mes gerarOMes(const Dia& gerarDia)
{
    LivroDoMes::Mes m;
    // Days go in ascending order, as each one builds on the one before. The time covers everything
    // gerarDia does, its transaction included, and is kept per day in milliseconds.
    for (int d = 0; d < diasDoMes; ++d) {
        QElapsedTimer relogio;
        relogio.start();
        m.recusadas += gerarDia(primeiroDoMes.addDays(d));
        m.ms.push_back(static_cast<double>(relogio.nsecsElapsed()) / 1e6);
    }
    return m;
}

}  // namespace

// Today is the month's last day: every generation also computes the pipe
// systems' stock up to it.
struct LivroDoMes::Postos {
    // First member, so the clock exists before either station is built and is destroyed after
    // both. It stands at 23:00 on the last generated day, which is where the second pass of
    // calcularSistemas ends.
    RelogioFalso relogio{Data::civil(primeiroDoMes.addDays(diasDoMes - 1), QTime(23, 0))};
    Posto doLivro;
    Posto aMao;
};

LivroDoMes::LivroDoMes() : m_postos(std::make_unique<Postos>()) {}
// Defined here because unique_ptr needs the complete type of Postos to delete it.
LivroDoMes::~LivroDoMes() = default;

LivroDoMes::Mes LivroDoMes::pelaGeracao()
{
    Posto& p = m_postos->doLivro;
    return gerarOMes([&](const QDate& d) {
    // A new object for each day, so what passes from one day to the next goes through the database
    // and the station's sistema.
    BOFecDiario fechamento;
    fechamento.setObBOSistema(&p.sistema);
    fechamento.ObVO().Cd_PessoaUsuaria = 1;
    fechamento.ObVO().Dt_FecDiario = data(d);
    QString texto;
    fechamento.IncluirLmc(false, texto);
    // The messages come back as text lines ended by CR LF, and each non-empty line counts as one
    // refusal. "a\r\nb\r\n" counts 2. This is compared with the number of refused fuels from
    // GeracaoAMao.
    return static_cast<int>(texto.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size());
    });
}

LivroDoMes::Mes LivroDoMes::aMao()
{
    Posto& p = m_postos->aMao;
    return gerarOMes([&](const QDate& d) { return GeracaoAMao(p, d).gerar(); });
}

double LivroDoMes::Mes::total() const
{
    double t = 0;
    for (double dia : ms)
        t += dia;
    return t;
}

// True only if the rows match in content and order, the refusal counts are equal and there was
// something to compare: two empty results do not count as agreement.
bool LivroDoMes::concordam(const Mes& peloLivro, const Mes& manualmente)
{
    const QStringList livro = m_postos->doLivro.resultado();
    const QStringList manual = m_postos->aMao.resultado();
    bool iguais = livro == manual && peloLivro.recusadas == manualmente.recusadas;
    // Prints only the first differing row, as later ones often follow from it through the daily
    // chain. If one list is merely longer, nothing prints here and the row counts below tell the
    // difference.
    for (qsizetype i = 0; i < std::min(livro.size(), manual.size()); ++i)
        if (livro[i] != manual[i]) {
            std::printf("first difference:\n  livro: %s\n  a mao: %s\n", qPrintable(livro[i]), qPrintable(manual[i]));
            break;
        }
    if (livro.size() != manual.size())
        std::printf("rows: %lld / %lld\n", static_cast<long long>(livro.size()), static_cast<long long>(manual.size()));
    std::printf("pages refused: %d / %d\n", peloLivro.recusadas, manualmente.recusadas);
    return iguais && !livro.isEmpty();
}


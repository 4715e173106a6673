/*
 * Closes a month of days on copies of a test station in three ways, by keys through the screens,
 * by business calls and by plain SQL, and times each one. pelasTelas, pelosObjetos and
 * porInstrucoes each build a CopiaDoPosto and hand percorrer a function that runs one day;
 * percorrer sets the fake clock, times that function and reads the figures back into a Caminho.
 * concordam compares the resulting Caminhos and prints times and faults. Days must run in date
 * order, since a page written by plain SQL takes its number, nozzles and opening totalisers from
 * the page of the day before.
 */
#include "FechamentosDoMes.h"

#include "BOEmpresaUsuaria.h"
#include "BOFecDiario.h"
#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "BancoNaVersao.h"
#include "Connection.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Enumeracoes.h"
#include "FechamentoDoDia.h"
#include "PastaDeProgramaTemporaria.h"
#include "RelogioFalso.h"
#include "TransacaoAberta.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include "LinhasDoBanco.h"
#include "PostoDoMes.h"
#include "RetaguardaPorTeclas.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace {

const QString Rotulo = QStringLiteral("Bench");
// Must equal the Ds_Resultado that the other paths record: fechamentos reads that column and
// concordam compares it as text.
const QString Sucesso = QStringLiteral("Realizado com sucesso!");

QString data(const QDate& d) { return DialetoSql::date(Data::civil(d)); }
QString fimDoDia(const QDate& d) { return DialetoSql::endOfDay(Data::civil(d)); }
// The office's morning after the day, when it closes it.
QDateTime manhaSeguinte(const QDate& d) { return Data::civil(d.addDays(1), QTime(9, 0)); }

// Builds 5 x 10 = 50 column names grouped by prefix, No_Bico1 to No_Bico10 first, then No_EncAbe1
// and so on. pagina writes the same columns grouped by nozzle instead, which does no harm because
// its INSERT names them.
QString colunasDosBicos()
{
    QStringList c;
    for (const char* prefixo : {"No_Bico", "No_EncAbe", "No_EncFec", "Qt_Afericoes", "Qt_Venda"})
        for (int n = 1; n <= 10; ++n)
            c << QStringLiteral("%1%2").arg(QLatin1String(prefixo)).arg(n);
    return c.join(QStringLiteral(", "));
}

// A fuel's page of the day by plain statements (see gerarLivroAMao).
void pagina(db::Connection& c, const QDate& dia, int32_t produto)
{
    // Only %1 is filled here; %2 stays open so that the next line can put in the eve's date.
    const QString deProduto = QStringLiteral("FROM Lmc WHERE Cd_Produto = %1 AND Dt_Lmc = %2").arg(produto);
    db::Recordset anterior = lerDoBanco(c, QStringLiteral("SELECT * ") + deProduto.arg(data(dia.addDays(-1))));
    QStringList colunas{QStringLiteral("Cd_PessoaUsuaria"), QStringLiteral("Cd_Produto"), QStringLiteral("Dt_Lmc"),
                        QStringLiteral("No_Pagina")};
    // The page number continues the same fuel's numbering: an eve's page 41 gives page 42 today.
    QStringList valores{QStringLiteral("1"), QString::number(produto), data(dia),
                        QString::number(anterior.valor(QStringLiteral("No_Pagina")).paraLong() + 1)};
    double vendaDoDia = 0;
    // Ten slots are written whether used or not. Each turn appends five names and must append five
    // values, or the two lists of the INSERT fall out of step.
    for (int n = 1; n <= 10; ++n) {
        // Which nozzle sits in which slot is carried over from the eve's page, not looked up in
        // Bomba, so a nozzle keeps its slot from day to day.
        const int bico = static_cast<int>(numeroDoBanco(anterior.valor(QStringLiteral("No_Bico%1").arg(n))));
        colunas << QStringLiteral("No_Bico%1").arg(n) << QStringLiteral("No_EncAbe%1").arg(n)
                << QStringLiteral("No_EncFec%1").arg(n) << QStringLiteral("Qt_Afericoes%1").arg(n)
                << QStringLiteral("Qt_Venda%1").arg(n);
        // An empty slot gets zeros for its number, two totalisers, calibrations and sale. The
        // names were already appended above, so the five values are needed before moving on.
        if (bico == 0) {
            valores << QStringList(5, QStringLiteral("0"));
            continue;
        }
        // Today's opening totaliser is the eve's closing one, which keeps the book continuous even
        // over a day without sales.
        const double abertura = numeroDoBanco(anterior.valor(QStringLiteral("No_EncFec%1").arg(n)));
        // Shared tail of the three queries below. Dispensings carry the nozzle's logical address
        // and not its pump code, so Bomba translates one into the other; the day is taken by the
        // time the dispensing ended.
        const QString doBico = QStringLiteral("FROM Abastecimento A INNER JOIN Bomba B ON B.Cd_PessoaUsuaria = "
                                              "A.Cd_PessoaUsuaria AND B.De_EnderecoLogicoBico = "
                                              "A.De_EnderecoLogicoBico WHERE B.Cd_Bomba = %1 AND A.Dt_Termino "
                                              "BETWEEN %2 AND %3")
                                   .arg(bico)
                                   .arg(data(dia), fimDoDia(dia));
        // Newest first, so the first row holds the day's last totaliser. The counter and then the
        // code settle dispensings that ended at the same moment.
        db::Recordset ultimo = lerDoBanco(c, QStringLiteral("SELECT A.No_EncerranteFechamento ") + doBico +
                                                 QStringLiteral(" ORDER BY A.Dt_Termino DESC, A.No_Contador DESC, "
                                                                "A.Cd_Abastecimento DESC"));
        // With no dispensing in the day the totaliser has not moved: an opening of 1500 also
        // closes at 1500.
        const double fechamento = ultimo.Eof() ? abertura : numeroDoBanco(ultimo.Fields(0).Value());
        // SUM over no rows gives NULL rather than 0, so the result goes through numeroDoBanco
        // before it is used as a number.
        const double afericoes = numeroDoBanco(
            valorDoBanco(c, QStringLiteral("SELECT SUM(A.Qt_Litros) ") + doBico +
                                QStringLiteral(" AND A.Ic_Afericao <> 0")));
        const double venda = numeroDoBanco(
            valorDoBanco(c, QStringLiteral("SELECT SUM(A.Qt_Litros) ") + doBico +
                                QStringLiteral(" AND A.Ic_Afericao = 0")));
        // Calibrations stay out of the day's litres: 100 litres sold and 20 of calibration add 100
        // here.
        vendaDoDia += venda;
        valores << QString::number(bico) << DialetoSql::number(abertura) << DialetoSql::number(fechamento)
                << DialetoSql::number(afericoes) << DialetoSql::number(venda);
    }
    // Summed by fuel over the pumps in Bomba, not by the slots above, and without a filter on
    // Ic_Afericao. Dividing this value by Qt_VendaDia therefore does not give a price on a day
    // with calibrations.
    const double valorDoDia =
        numeroDoBanco(valorDoBanco(c, QStringLiteral("SELECT SUM(A.Vl_Total) FROM Abastecimento A INNER JOIN Bomba B "
                                                     "ON B.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria AND "
                                                     "B.De_EnderecoLogicoBico = A.De_EnderecoLogicoBico WHERE "
                                                     "B.Cd_Produto = %1 AND A.Dt_Termino BETWEEN %2 AND %3")
                                          .arg(produto)
                                          .arg(data(dia), fimDoDia(dia))));
    colunas << QStringLiteral("Qt_VendaDia") << QStringLiteral("Vl_VendasDia");
    valores << DialetoSql::number(vendaDoDia) << DialetoSql::number(valorDoDia);
    c.Execute(QStringLiteral("INSERT INTO Lmc (%1) VALUES (%2)")
                  .arg(colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
}

}  // namespace

// ---- A day's two steps ---------------------------------------------------------

QString FechamentosDoMes::gerarLivroPelosObjetos(BOSistema& sistema, const QDate& dia)
{
    BOFecDiario livro;
    livro.setObBOSistema(&sistema);
    livro.ObVO().Cd_PessoaUsuaria = 1;
    livro.ObVO().Dt_FecDiario = Data::civil(dia);
    QString texto;
    // The checks stop at the first that fails, so texto comes back with that one's message and the
    // later ones do not run.
    const bool passou = livro.VerificarSequenciaDeAbastecimentos(texto) &&
                        livro.VerificarBaixaAbastecimentoDuplicidade(texto) &&
                        livro.VerificarItemCupomFiscalCombustivelSemAbastecimentoCorrespondente(texto) &&
                        livro.VerificarQuantidadeBaixaEAbastecimento(texto);
    // Left before a transaction is opened, so a day refused by a check has nothing to undo here.
    if (!passou)
        return texto;
    TransacaoAberta transacao(sistema.ObVO(), Rotulo);
    const bool incluido = livro.IncluirLmc(false, texto);
    // The pages already written are deleted inside the same transaction, which is then recorded in
    // both cases.
    if (!incluido)
        livro.ExcluirLmc(texto);
    transacao.gravar();
    // On success the fixed text is returned instead of texto, so the paths can be compared on the
    // same words.
    return incluido ? LivroGerado : texto;
}

QString FechamentosDoMes::fecharDiaPelosObjetos(BOSistema& sistema, const QDate& dia)
{
    FechamentoDoDia fechamento(sistema);
    QString texto;
    return fechamento.fecharDia(Data::civil(dia), false, texto) ? DiaFechado : texto;
}

QString FechamentosDoMes::verificarDiaAMao(db::Connection& conexao, const QDate& dia)
{
    // Relies on the coupon table being aliased C, which the fourth rule below keeps to as well.
    const QString doDia = QStringLiteral("C.Dt_Emissao = %1").arg(data(dia));
    // The LEFT JOIN keeps items whose dispensing does not exist; an inner join would drop them and
    // the first rule would always count zero. Excluded items and products not sold at the pump are
    // left out.
    const QString itemDeCombustivel = QStringLiteral(
        "FROM ItemCupomFiscal I INNER JOIN CupomFiscal C ON C.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND "
        "C.No_Impressora = I.No_Impressora AND C.No_CupomFiscal = I.No_CupomFiscal AND C.Dt_Emissao = I.Dt_Emissao "
        "INNER JOIN Produto P ON P.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND P.Cd_Produto = I.Cd_Produto "
        "LEFT JOIN Abastecimento A ON A.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND A.Cd_Abastecimento = "
        "I.Cd_Abastecimento WHERE P.Fl_VendBomba <> 0 AND I.Ic_Excluido = 0 AND ") +
                                        doDia;
    // Each query returns one number, zero when the rule holds. The second rule lets litres differ
    // by up to 0.001, so 20.000 against 20.002 counts, and it passes over missing dispensings
    // because a comparison with NULL is not true. The third counts dispensings, not items: one
    // sold on three items counts as 1.
    const QString regras[] = {
        QStringLiteral("SELECT COUNT(*) ") + itemDeCombustivel + QStringLiteral(" AND A.Cd_Abastecimento IS NULL"),
        QStringLiteral("SELECT COUNT(*) ") + itemDeCombustivel +
            QStringLiteral(" AND ABS(A.Qt_Litros - I.Qt_Unidade) > 0.001"),
        QStringLiteral("SELECT COUNT(*) FROM (SELECT I.Cd_Abastecimento ") + itemDeCombustivel +
            QStringLiteral(" GROUP BY I.Cd_Abastecimento HAVING COUNT(*) > 1) X"),
        QStringLiteral("SELECT COUNT(*) FROM CupomFiscal C WHERE Ic_CupomConcluido = 0 AND ") + doDia,
        QStringLiteral("SELECT COUNT(*) FROM Caixa WHERE Cd_Situacao <> %1 AND Dt_Abertura = %2")
            .arg(static_cast<int>(Cd_SituacaoConferido))
            .arg(data(dia)),
    };
    QStringList quebradas;
    // Only the counts that are not zero are kept, in the order of the rules: 0, 2, 0, 1, 0 comes
    // back as "2 1", which does not say which rules broke.
    for (const QString& regra : regras)
        if (const int n = valorDoBanco(conexao, regra).paraLong(); n != 0)
            quebradas << QString::number(n);
    return quebradas.isEmpty() ? Verificado : quebradas.join(QLatin1Char(' '));
}

QString FechamentosDoMes::gerarLivroAMao(db::Connection& conexao, const QDate& dia)
{
    // One transaction holds the pages of all the fuels, so the day's book is recorded as a whole.
    conexao.BeginTrans();
    for (db::Recordset rs = lerDoBanco(conexao, QStringLiteral("SELECT Cd_Produto FROM Produto WHERE Fl_VendBomba <> 0 "
                                                               "ORDER BY Cd_Produto"));
         !rs.Eof(); rs.MoveNext())
        pagina(conexao, dia, rs.Fields(0).Value().paraLong());
    conexao.CommitTrans();
    return LivroGerado;
}

QString FechamentosDoMes::fecharDiaAMao(db::Connection& conexao, const QDate& dia)
{
    // The record and the last closed day change together; fechamentos reads both.
    conexao.BeginTrans();
    conexao.Execute(QStringLiteral("INSERT INTO FecDiario (Cd_PessoaUsuaria, Dt_FecDiario, Ds_Resultado) VALUES "
                                   "(1, %1, '%2')")
                        .arg(data(dia), Sucesso));
    conexao.Execute(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1").arg(data(dia)));
    conexao.CommitTrans();
    return DiaFechado;
}

QStringList FechamentosDoMes::paginasDoDia(db::Connection& conexao, const QDate& dia)
{
    // The fixed order by product lets lists read from different databases be compared position by
    // position.
    return camposDoBanco(conexao,
                         QStringLiteral("SELECT Cd_Produto, Dt_Lmc, No_Pagina, %1, Qt_VendaDia, Vl_VendasDia FROM Lmc "
                                        "WHERE Dt_Lmc = %2 ORDER BY Cd_Produto")
                             .arg(colunasDosBicos(), data(dia)),
                         3);
}

QStringList FechamentosDoMes::fechamentos(db::Connection& conexao)
{
    // Reads the closing records of all days, not just the latest, so a change to an earlier one
    // also shows up as a difference.
    return camposDoBanco(conexao,
                         QStringLiteral("SELECT Dt_FecDiario, Ds_Resultado FROM FecDiario ORDER BY Dt_FecDiario")) +
           camposDoBanco(conexao, QStringLiteral("SELECT Dt_UltimoFechamento FROM EmpresaUsuaria"));
}

// ---- The month -------------------------------------------------------------------

double FechamentosDoMes::Caminho::total() const
{
    double t = 0;
    for (double dia : ms)
        t += dia;
    return t;
}

namespace {

// A path on its own copy of the station, the clock on each day's next
// morning (a connection is refused once a day old, so none is held across
// days): `dia` runs the day's two steps, timed; the figures are read on a
// connection of `leitor`'s after it, untimed.
template <class Dia>
FechamentosDoMes::Caminho percorrer(const char* nome, BOSistema& leitor, RelogioFalso& relogio, Dia&& dia)
{
    FechamentosDoMes::Caminho r{nome, {}, {}, {}, {}};
    for (int d = 0; d < PostoDoMes::dias(); ++d) {
        const QDate hoje = PostoDoMes::primeiroDia.addDays(d);
        // The clock must move before the day's steps run: the screens are given no date, and
        // connections are opened under this time.
        relogio.definir(manhaSeguinte(hoje));
        QString livro, fechamento;
        QElapsedTimer cronometro;
        // The timed stretch is the call to dia alone, including any connection opened and closed
        // inside it.
        cronometro.start();
        dia(hoje, livro, fechamento);
        // Nanoseconds to milliseconds: 2,500,000 becomes 2.5.
        r.ms.push_back(static_cast<double>(cronometro.nsecsElapsed()) / 1e6);
        r.livros.push_back(livro);
        r.fechamentos.push_back(fechamento);
        // Two of the paths pass the system they work with as the reader, so dia must have closed
        // its connection by now.
        leitor.AbrirConexao(Rotulo);
        db::Connection& c = leitor.ObVO().ConnectionDb();
        r.figuras.push_back(FechamentosDoMes::paginasDoDia(c, hoje) + FechamentosDoMes::fechamentos(c));
        leitor.FecharConexao(Rotulo);
    }
    return r;
}

// A path's own copy of the station as the steps before left it, the clock
// on the first day's next morning.
struct CopiaDoPosto {
    teste::BancoDeTeste banco;
    RelogioFalso relogio{manhaSeguinte(PostoDoMes::primeiroDia)};

    // Each path writes to its own banco, so the next path still starts from the station's state
    // and not from this one's result.
    explicit CopiaDoPosto(const PostoDoMes& posto) { teste::copiarBanco(posto.banco(), banco); }
};

// A system of the station's company on the path's database.
void apontar(BOSistema& sistema, const teste::BancoDeTeste& banco)
{
    banco.apontar(sistema.ObVO());
    sistema.ObVO().Cd_PessoaUsuaria = PostoDoMes::empresa;
}

}  // namespace

FechamentosDoMes::Caminho FechamentosDoMes::pelasTelas()
{
    CopiaDoPosto copia(m_posto);
    // Declared before retaguarda, which receives a path inside it, and therefore destroyed after
    // it.
    teste::PastaDeProgramaTemporaria programa;
    BOSistema leitor;
    apontar(leitor, copia.banco);
    RetaguardaPorTeclas retaguarda(copia.banco, programa.caminho(QStringLiteral("compartilhado")), {"FlEFecDiario_I"});
    // The date is ignored: the period dialogs' presets have to land on the right day by the clock
    // that percorrer has set.
    return percorrer("screens", leitor, copia.relogio, [&](const QDate&, QString& livro, QString& fechamento) {
        livro = retaguarda.comandoDoDia("mnuLmcInclusao", "PeriodoDiaMesAno");
        fechamento = retaguarda.comandoDoDia("mnuMovFechamentoDiario", "PeriodoFechamentoDiario");
    });
}

// The company read once, as the main window reads it at its load.
FechamentosDoMes::Caminho FechamentosDoMes::pelosObjetos()
{
    CopiaDoPosto copia(m_posto);
    BOSistema sistema;
    apontar(sistema, copia.banco);
    // Done before percorrer starts, so this reading is not part of any day's time. The company's
    // code has to be set before Consultar runs, and the connection has to be open around it.
    sistema.AbrirConexao(Rotulo);
    sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
    sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(PostoDoMes::empresa);
    sistema.ObBOEmpresaUsuaria().Consultar(false);
    sistema.FecharConexao(Rotulo);
    // One connection serves both steps of a day and is closed at the end, since percorrer opens it
    // again to read the figures. The closing is run even when the book was refused.
    const auto passos = [&](const QDate& dia, QString& livro, QString& fechamento) {
        sistema.AbrirConexao(Rotulo);
        livro = gerarLivroPelosObjetos(sistema, dia);
        fechamento = fecharDiaPelosObjetos(sistema, dia);
        sistema.FecharConexao(Rotulo);
    };
    Caminho r = percorrer("business", sistema, copia.relogio, passos);
    // Taken only after the figures are in r; from here on the station has the month closed.
    m_posto.tomar(copia.banco);
    return r;
}

FechamentosDoMes::Caminho FechamentosDoMes::porInstrucoes()
{
    CopiaDoPosto copia(m_posto);
    BOSistema sistema;
    apontar(sistema, copia.banco);
    return percorrer("plain", sistema, copia.relogio, [&](const QDate& dia, QString& livro, QString& fechamento) {
        sistema.AbrirConexao(Rotulo);
        db::Connection& c = sistema.ObVO().ConnectionDb();
        livro = gerarLivroAMao(c, dia);
        // fechamento first holds the outcome of the rules. If one broke, the day is not closed and
        // the counts stay as its text, which concordam reports because it differs from DiaFechado.
        fechamento = verificarDiaAMao(c, dia);
        if (fechamento == Verificado)
            fechamento = fecharDiaAMao(c, dia);
        sistema.FecharConexao(Rotulo);
    });
}

bool FechamentosDoMes::concordam(const std::vector<Caminho>& caminhos)
{
    // Starts from the stumbles of the key-driven path; if there are any, the days are not compared
    // and the result is false.
    QStringList faltas = RetaguardaPorTeclas::tropecos();
    // The reference the other paths are measured against, so the list must hold at least one path.
    const Caminho& primeiro = caminhos.front();
    const int dias = PostoDoMes::dias();
    for (const Caminho& c : caminhos) {
        // A path with missing days is reported and not indexed. If the first path is the short
        // one, faltas is no longer empty and the loop below does not run for the others, so
        // primeiro.figuras[d] stays within range.
        if (c.figuras.size() != static_cast<size_t>(dias)) {
            faltas << QStringLiteral("%1: %2 days of %3").arg(QLatin1String(c.nome)).arg(c.figuras.size()).arg(dias);
            continue;
        }
        // Ends after the first day with a fault, as later days build on it and would only repeat
        // the difference. That one day may still add up to three messages.
        for (int d = 0; d < dias && faltas.isEmpty(); ++d) {
            const QString dia = PostoDoMes::primeiroDia.addDays(d).toString(Qt::ISODate);
            // The book's text need only begin with the success message, while the closing's must
            // match exactly.
            if (!c.livros[d].startsWith(LivroGerado))
                faltas << QStringLiteral("%1, %2: the fuel book said %3")
                              .arg(QLatin1String(c.nome), dia, c.livros[d].left(600));
            if (c.fechamentos[d] != DiaFechado)
                faltas << QStringLiteral("%1, %2: the closing said %3")
                              .arg(QLatin1String(c.nome), dia, c.fechamentos[d].left(600));
            if (c.figuras[d] == primeiro.figuras[d])
                continue;
            // Runs to the longer of the two lists; value(i) gives an empty string past the end, so
            // a missing field is reported as a difference.
            for (qsizetype i = 0; i < std::max(c.figuras[d].size(), primeiro.figuras[d].size()); ++i)
                if (c.figuras[d].value(i) != primeiro.figuras[d].value(i)) {
                    faltas << QStringLiteral("%1, first difference:\n    %2: %3\n    %4: %5")
                                  .arg(dia, QLatin1String(primeiro.nome), primeiro.figuras[d].value(i).left(400),
                                       QLatin1String(c.nome), c.figuras[d].value(i).left(400));
                    break;
                }
        }
    }
    // The times are printed even when there are faults. A path without days shows 0.0 instead of
    // dividing by zero; 3000 ms over 30 days shows 100.0.
    for (const Caminho& c : caminhos)
        std::printf("  %s: %d days, %.1f ms a day\n", c.nome, static_cast<int>(c.ms.size()),
                    c.ms.empty() ? 0.0 : c.total() / static_cast<double>(c.ms.size()));
    for (const QString& f : faltas)
        std::printf("  %s\n", qPrintable(f));
    return faltas.isEmpty();
}

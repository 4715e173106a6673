// The day's reports at station scale on the engine the tests use
// (VEXO_TEST_BD): a month of the fuel book (31 days x 4 fuels; 3 x 2 at the
// small size) from its command to a PDF file, beside the same rows read by
// one plain query and their texts drawn straight with QPainter on a
// QPdfWriter; and the summary of a shift of 400 coupons (20 at the small
// size) from its work table to the page model, beside the plain query of
// the table's rows. Both paths of each must give the same texts. Prints the
// ratios.
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "DALCaixa.h"
#include "DALModulo.h"
#include "Data.h"
#include "DataEnvironment1.h"
#include "DialetoSql.h"
#include "FormatoBR.h"
#include "Layouts.h"
#include "Paginador.h"
#include "RLLmc.h"
#include "Recordset.h"
#include "Relogio.h"
#include "Renderizador.h"
#include "TabelaDePreparo.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "VisualizadorDeRelatorio.h"

#include "EntradaDeRelatorios.h"
#include "Escala.h"
#include "RelatoriosDeBancada.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

namespace {

const int dias = Escala::de(31, 3);
const int combustiveis = Escala::de(4, 2);
const int cupons = Escala::de(400, 20);
// The coupons, the receipts and the DALCaixa call in Banco must all name this one shift, or the
// summary would not find their rows.
const int32_t turno = 7;
const QDateTime primeiroDia = Data::civil(QDate(2026, 12, 1));

// Writes fixed keys counted from 1, so it needs empty tables and runs once, from Banco's
// constructor. One transaction holds it all, so the inserts are not committed one by one.
void preencher(db::Connection& c)
{
    c.BeginTrans();
    for (int p = 1; p <= combustiveis; ++p)
        c.Execute(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Fl_VendBomba) "
                                 "VALUES (1, %1, 'COMBUSTIVEL %1', 1, 1)")
                      .arg(p));
    // Shop products take codes 101 to 120, clear of the fuels' 1 to 4; the coupon items below draw
    // from exactly this range.
    for (int p = 1; p <= 20; ++p)
        c.Execute(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Fl_VendBomba) "
                                 "VALUES (1, %1, 'PRODUTO %1', 1, 0)")
                      .arg(100 + p));
    // One page for each fuel and day. The page number carries both, fuel 2 on the fourth day
    // giving 2 * 100 + 3 = 203, and stays unique up to 100 days. The sale grows by 10.5 a day,
    // 3000 then 3010.5, so days out of order show when the two paths' texts are compared.
    for (int p = 1; p <= combustiveis; ++p)
        for (int d = 0; d < dias; ++d)
            c.Execute(QStringLiteral("INSERT INTO Lmc (Cd_PessoaUsuaria, Cd_Produto, Dt_Lmc, No_Pagina, Ds_Precos, "
                                     "Qt_EstAbeTanq1, Qt_TotEstAbertura, Qt_VendaDia, Qt_EstoqueEscritural, "
                                     "Vl_VendasDia, Ds_Observacao1) VALUES (1, %1, %2, %3, '5,99', 15000.5, 15000.5, "
                                     "%4, 12000.25, 17965.5, 'DESCARGA')")
                          .arg(p)
                          .arg(DALModulo::DateSemHoraToSql(primeiroDia.addDays(d)))
                          .arg(p * 100 + d)
                          .arg(3000 + d * 10.5));
    const QString dia = DALModulo::DateSemHoraToSql(primeiroDia);
    for (int n = 1; n <= cupons; ++n) {
        c.Execute(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                                 "Dt_Movimento, Cd_Caixa, Tp_Venda, Vl_Total, Vl_TotalLiquido) "
                                 "VALUES (1, 1, %1, %2, %2, %3, %4, 30, 30)")
                      .arg(n)
                      .arg(dia)
                      .arg(turno)
                      .arg(n % 5 == 0 ? 11 : 21));
        // The product is 101 + n % 20: coupon 19 sells 120 and coupon 20 sells 101, so even the
        // small size's 20 coupons touch every shop product. The price cycles through 5, 6 and 7.
        c.Execute(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                 "Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitVenda) "
                                 "VALUES (1, 1, %1, %2, 1, %3, 2, %4)")
                      .arg(n)
                      .arg(dia)
                      .arg(101 + n % 20)
                      .arg(5 + n % 3));
        c.Execute(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Cd_Caixa, Cd_TipoRecebimento, "
                                 "Tp_DocDebito, No_Sangria, Vl_Recebimento) VALUES (1, %1, %2, 5, 20, %3, 30)")
                      .arg(n)
                      .arg(turno)
                      .arg(n % 10));
    }
    // Committed here because both plain paths open connections of their own, which cannot count on
    // seeing pending rows.
    c.CommitTrans();
}

// The base constructor has already created the tables and installed the viewer when this body
// runs, so it only adds rows and the shift's data. That data is generated once here, and neither
// summary benchmark repeats it in its timed loop.
struct Banco : BancoDeRelatorios {
    Banco()
    {
        VOSistema& vo = sistema.ObVO();
        const auto aberta = colchete();
        preencher(aberta->conexao());
        DALCaixa dal;
        dal.setObVOSistema(&vo);
        dal.ObVO().Cd_PessoaUsuaria = 1;
        dal.ObVO().Cd_Caixa = turno;
        dal.GerarDadosParaResumoDeCaixa();
    }
};

// Built on the first call, which each benchmark makes before its timed loop, and then shared by
// all four. An object at namespace scope would be built before main, with no Qt application
// running yet.
Banco& banco()
{
    static Banco b;
    return b;
}

// The texts each path gave, by what they are, to be compared at the end.
std::map<std::string, QStringList> textos;

void BM_LivroDoCombustivel(benchmark::State& state)
{
    RLLmc lmc;
    lmc.setObBOSistema(banco().sistema);
    for (auto _ : state)
        lmc.ImprimirLmcTodosCombustiveis(primeiroDia, primeiroDia.addDays(dias - 1), true);
    // Null until a report has been shown, hence read only after the loop. The viewer keeps the
    // last report alone, so these are the texts of one run.
    const Documento& d = *banco().visualizador.ultimo;
    for (const char* c : {"Nm_Produto", "Dt_Lmc", "Qt_VendaDia", "No_Pagina"})
        textos[std::string("lmc.") + c] = doControle(d, QLatin1String(c));
}

// The same rows by one query, and their texts drawn one page a row.
void BM_LivroAMao(benchmark::State& state)
{
    VOSistema& vo = banco().sistema.ObVO();
    QTemporaryDir pasta;
    // The order by fuel name and day is part of the comparison, since the texts are matched
    // position by position. BETWEEN takes both ends, so the last day is the first plus dias - 1: 1
    // to 31 December at full size.
    const QString sql = QStringLiteral("SELECT Produto.Nm_Produto, Lmc.* FROM Lmc INNER JOIN Produto"
                                       " ON Lmc.Cd_PessoaUsuaria = Produto.Cd_PessoaUsuaria"
                                       " AND Lmc.Cd_Produto = Produto.Cd_Produto"
                                       " WHERE Lmc.Dt_Lmc BETWEEN %1 AND %2 ORDER BY Produto.Nm_Produto, Lmc.Dt_Lmc")
                            .arg(DALModulo::DateSemHoraToSql(primeiroDia),
                                 DALModulo::DateSemHoraToSql(primeiroDia.addDays(dias - 1)));
    // The form's own texts, drawn on every page as the layout's are.
    QStringList formulario;
    for (const Secao& s : RelLmc1().secoes)
        for (const Controle& c : s.controles)
            if (c.tipo == Controle::Tipo::Rotulo)
                formulario << c.legenda;
    for (auto _ : state) {
        // Fresh lists in each iteration; kept outside the loop, they would pile up every
        // iteration's rows and no longer match the one report.
        QStringList produtos, datas, vendas, paginas;
        pdfAMao(vo, sql, pasta.filePath(QStringLiteral("a-mao.pdf")), [&](db::Recordset& rs, PdfAMao& arquivo, int n) {
            // The first page is there once the painter begins, so pages are added from the second
            // row on; otherwise the file would open with a blank one.
            if (n > 0)
                arquivo.pdf.newPage();
            int y = 800;
            for (const QString& t : formulario)
                arquivo.painter.drawText(QRect(800, y += 60, 6000, 240), Qt::AlignLeft, t);
            produtos << rs.valor(QStringLiteral("Nm_Produto")).paraString();
            datas << FormatoBR::data(rs.valor(QStringLiteral("Dt_Lmc")).paraData(), QStringLiteral("dd/mm/yyyy"));
            vendas << FormatoBR::numero(rs.valor(QStringLiteral("Qt_VendaDia")).paraDouble(), QStringLiteral("###,###,##0.0##"));
            paginas << rs.valor(QStringLiteral("No_Pagina")).paraString();
            for (int i = 0; i < rs.FieldCount(); ++i)
                arquivo.painter.drawText(QRect(7000, 800 + i * 100, 4000, 240), Qt::AlignRight,
                                         rs.Fields(i).Value().ehNull() ? QString() : rs.Fields(i).Value().paraString());
        });
        textos["base.Nm_Produto"] = produtos;
        textos["base.Dt_Lmc"] = datas;
        textos["base.Qt_VendaDia"] = vendas;
        textos["base.No_Pagina"] = paginas;
    }
}

// The connection is opened inside the loop, as in BM_ResumoAMao, so both paths pay for it each
// time, while the layout is built once outside. No PDF is written: the work stops at the page
// model.
void BM_ResumoDoCaixa(benchmark::State& state)
{
    VOSistema& vo = banco().sistema.ObVO();
    const Layout layout = RelCaixa14();
    Documento d;
    for (auto _ : state) {
        DataEnvironment1 dados(vo);
        dados.abrir(vo.StringConexaoDataReport());
        d = Paginador(layout, Relogio::atual().agora()).paginar(dados.executar(QStringLiteral("Caixa14_Grouping"), {}));
    }
    textos["resumo.Nm_Item"] = doControle(d, QStringLiteral("Nm_Item"));
}

void BM_ResumoAMao(benchmark::State& state)
{
    VOSistema& vo = banco().sistema.ObVO();
    const QString sql = TabelaDePreparo(QStringLiteral("TempRelCaixa14"), DialetoSql::de(vo.ConnectionDb().motor()), vo).ler();
    for (auto _ : state) {
        db::Connection conexao;
        conexao.setConnectionString(vo.StringConexaoDataReport());
        conexao.Open();
        db::Recordset rs;
        rs.Open(sql, &conexao, db::adOpenStatic, db::adLockReadOnly);
        // Every value of every row, as the report takes them.
        QList<QList<Variant>> linhas;
        QStringList itens;
        for (; !rs.Eof(); rs.MoveNext()) {
            QList<Variant> linha;
            for (int i = 0; i < rs.FieldCount(); ++i)
                linha << rs.Fields(i).Value();
            const Variant item = rs.valor(QStringLiteral("Nm_Item"));
            // A null name is kept as an empty text, not skipped, so that positions still line up
            // with the page model's.
            itens << (item.ehNull() ? QString() : item.paraString());
            linhas << linha;
        }
        textos["resumoBase.Nm_Item"] = itens;
    }
}

// main pairs these functions by name for the ratios; renaming one means changing its string there
// too.
BENCHMARK(BM_LivroDoCombustivel)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_LivroAMao)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_ResumoDoCaixa)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_ResumoAMao)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

}  // namespace

int main(int argc, char** argv)
{
    const auto concordam = [] {
        // The sizes are checked because two empty lists would compare equal. The book must give 31
        // * 4 = 124 names, or 3 * 2 = 6 at the small size, and the summary more than 400 / 20 = 20
        // items, or more than 1. A benchmark that did not run leaves an empty list and so fails
        // the check.
        bool iguais = textos["lmc.Nm_Produto"].size() == dias * combustiveis && textos["resumo.Nm_Item"].size() > cupons / 20;
        for (const char* c : {"Nm_Produto", "Dt_Lmc", "Qt_VendaDia", "No_Pagina"})
            iguais &= textos[std::string("lmc.") + c] == textos[std::string("base.") + c];
        return iguais && textos["resumo.Nm_Item"] == textos["resumoBase.Nm_Item"];
    };
    return EntradaDeRelatorios::executar(
        argc, argv, concordam, {{"BM_LivroDoCombustivel", "BM_LivroAMao"}, {"BM_ResumoDoCaixa", "BM_ResumoAMao"}}, 3);
}

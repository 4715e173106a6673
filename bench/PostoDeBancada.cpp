/*
 * Fills a bench station's tables with rows computed from the size and the date, with nothing
 * random. The constructor lays out fuels, pipe systems, tanks and nozzles in memory; cadastrar
 * writes them as registers, and escreverDias then writes one transaction per day through the
 * virtual escreverDia. Every row goes out as SQL text through executar, in batches where inserir
 * builds the statement. Codes, totalisers and counters live in the object and run on from day to
 * day, so one object writes the registers first and then its days in date order.
 */
#include "PostoDeBancada.h"

#include "Connection.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Recordset.h"

#include <cmath>

namespace {

// Rows per INSERT: both engines take far more, and fewer statements are
// what makes a year of days quick to write.
constexpr int LinhasPorInstrucao = 250;

QString numero(double valor) { return DialetoSql::number(valor); }

// Zero stands for "no shift" in memory and becomes Null in the column.
QString nuloSeZero(int32_t valor) { return valor ? QString::number(valor) : QStringLiteral("Null"); }

// Rounds to the nearest cent, halves away from zero: 5.49 * 0.8 = 4.392 becomes 4.39.
double centavos(double valor) { return std::round(valor * 100) / 100; }

// What a purchase unloads into each tank of its fuel.
double descarregado(const PostoDeBancada::Tanque& t) { return 5000.0 * t.tipoDeMedida; }

// A freshly opened recordset already at its end had no rows, so nothing needs to be fetched.
bool haLinha(db::Connection& conexao, const QString& sql)
{
    db::Recordset rs;
    rs.Open(sql, &conexao, db::adOpenStatic, db::adLockReadOnly);
    return !rs.Eof();
}

}  // namespace

// Only builds the layout; the database is not touched until cadastrar. The fuel and system counts
// are divisors here, so both must be at least 1 when there are systems and nozzles to share out.
PostoDeBancada::PostoDeBancada(db::Connection& conexao, int32_t empresa, const TamanhoDoPosto& tamanho)
    : m_conexao(conexao), m_empresa(empresa), m_tamanho(tamanho)
{
    // Codes run from 1 without gaps; preco and compraDoDia compute with them on that basis.
    for (int c = 1; c <= m_tamanho.combustiveis; ++c)
        m_combustiveis.push_back({c, QStringLiteral("COMBUSTIVEL %1").arg(c)});
    for (int s = 1; s <= m_tamanho.sistemas; ++s) {
        // Fuels in turn: with four of them, system 4 carries fuel 4 and system 5 would carry fuel
        // 1 again.
        const int32_t produto = (s - 1) % m_tamanho.combustiveis + 1;
        m_sistemas.push_back({static_cast<uint8_t>(s), produto});
        for (int t = 0; t < m_tamanho.tanquesPorSistema; ++t) {
            // Numbers run on across the systems: with two tanks each, system 3 has tanks 5 and 6.
            // The number is kept in a uint8_t, so the station's tanks must stay within 255.
            const int numeroDoTanque = (s - 1) * m_tamanho.tanquesPorSistema + t + 1;
            m_tanques.push_back({static_cast<uint8_t>(numeroDoTanque), static_cast<uint8_t>(s), produto,
                                 static_cast<uint8_t>(t % 2 + 1)});
        }
    }
    for (int b = 1; b <= m_tamanho.bicos; ++b) {
        // A nozzle takes its fuel from its system, so the two agree: with four systems, nozzle 7
        // hangs on system 3, sells that system's fuel and has the address "07".
        const SistemaDeTubulacao& sistema = m_sistemas[(b - 1) % m_sistemas.size()];
        m_bicos.push_back({static_cast<uint8_t>(b), QStringLiteral("%1").arg(b, 2, 10, QLatin1Char('0')),
                           sistema.produto, sistema.codigo});
    }
    // Both vectors share their index with m_bicos; escreverAbastecimentos relies on it.
    m_encerrantes.assign(m_bicos.size(), 0);
    m_contadores.assign(m_bicos.size(), 0);
}

// Products go before the systems, tanks and nozzles that name their codes, and one transaction
// holds them all.
void PostoDeBancada::cadastrar()
{
    m_conexao.BeginTrans();
    escreverEmpresa();
    escreverCombustiveis();
    escreverTanques();
    escreverBicos();
    if (m_tamanho.notasFiscais)
        escreverCodigosDasNotas();
    m_conexao.CommitTrans();
}

// The derived class's rows join the same transaction, since escreverDia is virtual. Zero days
// write nothing.
void PostoDeBancada::escreverDias(const QDate& primeiro, int dias)
{
    for (int d = 0; d < dias; ++d) {
        m_conexao.BeginTrans();
        escreverDia(primeiro.addDays(d));
        m_conexao.CommitTrans();
    }
}

// Fuel 3 on the 20th: 5.49 + 0.60 + 0.10 = 6.19.
double PostoDeBancada::preco(int32_t produto, const QDate& dia) const
{
    // To the cent, as the till stores money: a price written with a double's
    // tail would not match the same price as money.
    return centavos(5.49 + 0.3 * (produto - 1) + (dia.day() >= 16 ? 0.1 : 0));
}

int32_t PostoDeBancada::compraDoDia(const QDate& dia) const
{
    // The Julian day runs on over month and year ends, so the alternation never slips. Odd days
    // buy nothing; with four fuels, day 2460000 gives 1230000 % 4 + 1, fuel 1, and day 2460002
    // gives fuel 2. Each fuel thus comes round every eight days.
    const qint64 n = dia.toJulianDay();
    return n % 2 ? 0 : static_cast<int32_t>(n / 2 % m_tamanho.combustiveis + 1);
}

void PostoDeBancada::escreverDia(const QDate& dia)
{
    // The order settles the ledger codes: a purchase takes its code before the losses and gains
    // take theirs. Swapping the last two calls would renumber the stock card.
    escreverAbastecimentos(dia);
    escreverCompra(dia);
    escreverPerdasESobras(dia);
}

int32_t PostoDeBancada::caixaDoAbastecimento(const QDateTime&) const { return 0; }

void PostoDeBancada::executar(const QString& sql) { m_conexao.Execute(sql); }

// Each entry of linhas is one parenthesised row. 600 rows become statements of 250, 250 and 100;
// an empty list sends none. Both texts go into a single arg call, so a percent sign inside a row
// is not taken for a placeholder.
void PostoDeBancada::inserir(const QString& tabelaEColunas, const QStringList& linhas)
{
    for (qsizetype i = 0; i < linhas.size(); i += LinhasPorInstrucao)
        executar(QStringLiteral("INSERT INTO %1 VALUES %2")
                     .arg(tabelaEColunas, linhas.mid(i, LinhasPorInstrucao).join(QStringLiteral(", "))));
}

void PostoDeBancada::escreverEmpresa()
{
    if (!haLinha(m_conexao, QStringLiteral("SELECT 1 FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = %1").arg(m_empresa)))
        executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (%1)").arg(m_empresa));
}

void PostoDeBancada::escreverCombustiveis()
{
    QStringList produtos;
    for (const Combustivel& c : m_combustiveis)
        produtos << QStringLiteral("(%1, %2, %3, 1, 1, 'L')")
                        .arg(m_empresa)
                        .arg(c.produto)
                        .arg(DialetoSql::de(m_conexao.motor()).text(c.nome));
    inserir(QStringLiteral("Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Fl_VendBomba, Cd_Unidade)"),
            produtos);
    QStringList sistemas;
    for (const SistemaDeTubulacao& s : m_sistemas)
        sistemas << QStringLiteral("(%1, %2, %3)").arg(m_empresa).arg(s.codigo).arg(s.produto);
    inserir(QStringLiteral("SisTubulacao (Cd_PessoaUsuaria, Cd_SisTubulacao, Cd_Produto)"), sistemas);
}

// The strapping tables are shared by every company: a second station in the
// same database finds them written.
void PostoDeBancada::escreverTanques()
{
    // Capacity is 15000 or 30000 litres by measure type. The strapping below reaches the same
    // figure at its default 250 cm (250 * 60 * 1 = 15000), so a change to either factor or to
    // medidasPorTanque parts the two.
    QStringList tanques;
    for (const Tanque& t : m_tanques)
        tanques << QStringLiteral("(%1, %2, %3, %4, %5, %6)")
                       .arg(m_empresa)
                       .arg(t.numero)
                       .arg(t.sistema)
                       .arg(t.produto)
                       .arg(t.tipoDeMedida)
                       .arg(15000 * t.tipoDeMedida);
    inserir(QStringLiteral("Tanque (Cd_PessoaUsuaria, No_Tanque, Cd_SisTubulacao, Cd_Produto, Tp_MedidaTanque, "
                           "Qt_Capacidade)"),
            tanques);
    for (uint8_t tipo : {1, 2}) {
        // Checked type by type: a type already present keeps its rows, whatever medidasPorTanque
        // says here.
        if (haLinha(m_conexao, QStringLiteral("SELECT 1 FROM MedidaTanque WHERE Tp_MedidaTanque = %1").arg(tipo)))
            continue;
        QStringList medidas;
        for (int cm = 1; cm <= m_tamanho.medidasPorTanque; ++cm)
            medidas << QStringLiteral("(%1, %2, %3)").arg(tipo).arg(cm).arg(numero(cm * 60.0 * tipo));
        inserir(QStringLiteral("MedidaTanque (Tp_MedidaTanque, Qt_Centimetros, Qt_Litros)"), medidas);
    }
}

void PostoDeBancada::escreverBicos()
{
    // The initial totaliser of 0 matches m_encerrantes, which also starts at 0, so the first
    // dispensing's reading equals its litres.
    QStringList bicos;
    for (const Bico& b : m_bicos)
        bicos << QStringLiteral("(%1, %2, '%3', %4, %5, 0)")
                     .arg(m_empresa)
                     .arg(b.codigo)
                     .arg(b.endereco)
                     .arg(b.produto)
                     .arg(b.sistema);
    inserir(QStringLiteral("Bomba (Cd_PessoaUsuaria, Cd_Bomba, De_EnderecoLogicoBico, Cd_Produto, Cd_SisTubulacao, "
                           "No_EncerranteInicial)"),
            bicos);
}

// Only returns the statements, in the order to run them; the caller executes them. Of the three,
// just the series row depends on the company.
QStringList PostoDeBancada::codigosDasNotas(int32_t empresa)
{
    return {QStringLiteral("INSERT INTO TipoNF (Cd_TipoNF, Ds_TipoNF, Cd_Modelo, Ds_Serie, Cd_SubSerie, Tp_Emissao, "
                           "Tp_Numeracao, Ic_PermitirCompra, Ic_PermitirVenda) VALUES "
                           "(%1, 'NOTA FISCAL DE ENTRADA', 1, '1', 0, 1, 1, 1, 0), "
                           "(%2, 'NOTA FISCAL DE VENDA', 1, '1', 0, 2, 2, 0, 1)")
                .arg(tipoDeEntrada)
                .arg(tipoDeVenda),
            QStringLiteral("INSERT INTO SerieNF (Cd_PessoaUsuaria, Cd_Serie, Tp_Emissao, Tp_Numeracao, "
                           "Ic_PermitirVenda) VALUES (%1, 1, 2, 2, 1)")
                .arg(empresa),
            QStringLiteral("INSERT INTO CFOP (Cd_Cfop, Ds_Cfop) VALUES "
                           "(%1, 'Compra de combustivel para comercializacao'), "
                           "(%2, 'Venda de mercadoria adquirida de terceiros'), "
                           "(%3, 'Venda de combustivel a consumidor final'), "
                           "(%4, 'Venda de mercadoria adquirida de terceiros'), "
                           "(%5, 'Venda de combustivel a consumidor final')")
                .arg(cfopDaCompra)
                .arg(cfopMercadoriaNoEstado)
                .arg(cfopCombustivelNoEstado)
                .arg(cfopMercadoriaForaDoEstado)
                .arg(cfopCombustivelForaDoEstado)};
}

void PostoDeBancada::escreverCodigosDasNotas()
{
    for (const QString& sql : codigosDasNotas(m_empresa))
        executar(sql);
    // State, city, address, person: each row is written after the one whose code it carries. The
    // supplier lives at the in-state address.
    inserir(QStringLiteral("UF (Cd_UF, Ds_SiglaUF, Nm_UF)"),
            {QStringLiteral("(35, 'SP', 'SAO PAULO')"), QStringLiteral("(33, 'RJ', 'RIO DE JANEIRO')")});
    inserir(QStringLiteral("Cidade (Cd_Cidade, Nm_Cidade, Cd_UF)"),
            {QStringLiteral("(10, 'SANTOS', 35)"), QStringLiteral("(20, 'NITEROI', 33)")});
    inserir(QStringLiteral("Logradouro (Cd_Logradouro, Nm_Logradouro, Cd_Cidade)"),
            {QStringLiteral("(%1, 'RUA DO POSTO', 10)").arg(logradouroNoEstado),
             QStringLiteral("(%1, 'RUA DA BAIA', 20)").arg(logradouroForaDoEstado)});
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_CgcCpf, Cd_IEstRg, Cd_Logradouro) VALUES "
                            "(%1, 'DISTRIBUIDORA', '33000167000101', '110042490114', %2)")
                 .arg(fornecedor)
                 .arg(logradouroNoEstado));
}

// From 06:00 on, one dispensing every few minutes, the nozzles in turn.
void PostoDeBancada::escreverAbastecimentos(const QDate& dia)
{
    // Holds one day only. The entries point into m_bicos, which must not change after the
    // constructor.
    m_abastecimentos.clear();
    const int total = m_tamanho.abastecimentosPorDia;
    // Whole seconds over 17 hours: 61200 / 250 = 244, so the last of 250 ends at 22:52:36. The
    // division rounds down, which keeps the day's end times before 23:00.
    const int passo = total > 0 ? (17 * 3600) / total : 0;
    QStringList linhas;
    for (int n = 0; n < total; ++n) {
        const size_t b = static_cast<size_t>(n) % m_bicos.size();
        const Bico& bico = m_bicos[b];
        Abastecimento a{};
        a.codigo = proximoAbastecimento();
        a.bico = &bico;
        a.termino = Data::civil(dia, QTime(6, 0).addSecs(n * passo));
        // Varied yet repeatable, from 10 to just under 50 litres: n = 6 gives 10 + 2 + 0.5 = 12.5.
        // Quarter litres are exact in a double, so the totalisers gather no rounding error.
        a.litros = 10 + (n * 7 % 40) + 0.25 * (n % 4);
        a.preco = preco(bico.produto, dia);
        a.total = centavos(a.litros * a.preco);
        // Advanced before it is recorded, so the reading includes this dispensing. Calibrations
        // move it too.
        m_encerrantes[b] += a.litros;
        a.encerrante = m_encerrantes[b];
        // The box's counter turns over as a real one does.
        m_contadores[b] = static_cast<int16_t>(m_contadores[b] % 32767 + 1);
        // Runs from 1 to 32767 and then back to 1; 0 is only the state before the first
        // dispensing.
        a.contador = m_contadores[b];
        // Asked while the row is being built, before the rest of the day is written; an override
        // has just the end time to go by.
        a.caixa = caixaDoAbastecimento(a.termino);
        // At 50, the calibrations are n = 49, 99 and so on, five in a day of 250; 0 turns them
        // off.
        a.afericao = m_tamanho.afericaoACada > 0 && n % m_tamanho.afericaoACada == m_tamanho.afericaoACada - 1;
        linhas << QStringLiteral("(%1, %2, '%3', %4, %5, %6, %7, %8, %9, %10, %11, 0)")
                      .arg(m_empresa)
                      .arg(a.codigo)
                      .arg(bico.endereco, DialetoSql::dateTime(a.termino), numero(a.litros), numero(a.preco),
                           numero(a.total), numero(a.encerrante))
                      .arg(a.contador)
                      .arg(DialetoSql::boolean(a.afericao), nuloSeZero(a.caixa));
        m_abastecimentos.push_back(a);
    }
    inserir(QStringLiteral("Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, De_EnderecoLogicoBico, Dt_Termino, "
                           "Qt_Litros, Vl_Preco, Vl_Total, No_EncerranteFechamento, No_Contador, Ic_Afericao, Cd_Caixa, "
                           "Ic_Baixado)"),
            linhas);
}

// The invoice, issued the day before, unloads into every tank of the fuel;
// its stock-card row carries the litres of all of them.
void PostoDeBancada::escreverCompra(const QDate& dia)
{
    const int32_t produto = compraDoDia(dia);
    if (!produto)
        return;
    const int32_t entrada = proximaEntrada();
    const QDateTime entrega = Data::civil(dia);
    // Taken early because the item row names it, although the ledger row itself is written last.
    const int32_t lancamento = proximoLancamentoCardex();
    const double unitario = centavos(preco(produto, dia) * 0.8);
    double litros = 0;
    // With the default layout a fuel has one tank of each type: 5000 + 10000 = 15000 litres.
    for (const Tanque& t : m_tanques)
        if (t.produto == produto)
            litros += descarregado(t);
    const double total = m_tamanho.notasFiscais ? centavos(litros * unitario) : 0;
    // Written with the invoices off as well, then with a total of 0 and a Null operation code. The
    // eighth value fills both total columns.
    executar(QStringLiteral("INSERT INTO NotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Nota, Cd_Fornecedor, Cd_TipoNF, "
                            "Dt_Emissao, Dt_Entrega, Vl_Total, Ic_Concluido, Cd_Cfop, Vl_TotProd) "
                            "VALUES (%1, %2, %3, %4, %5, %6, %7, %8, 1, %9, %8)")
                 .arg(m_empresa)
                 .arg(entrada)
                 .arg(1000 + entrada)
                 .arg(fornecedor)
                 .arg(tipoDeEntrada)
                 .arg(DialetoSql::date(entrega.addDays(-1)), DialetoSql::date(entrega), numero(total),
                      m_tamanho.notasFiscais ? QStringLiteral("'%1 '").arg(cfopDaCompra) : QStringLiteral("Null")));
    if (m_tamanho.notasFiscais)
        executar(QStringLiteral("INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, Cd_ProdutoItem, "
                                "Qt_UnidadeItem, Vl_UnitNota, Vl_UnitFinal, Vl_TotalItem, Cd_CfopItem, Cd_Cfop, "
                                "No_SitTributaria, Tx_Icms, Vl_CredIcms, Vl_IcmsStItem, Vl_IpiItem, Tx_IPI, "
                                "Cd_LancamentoCardex) VALUES (%1, %2, 1, %3, %4, %5, %5, %6, '%7', %7, '060', 0, 0, 0, 0, "
                                "0, %8)")
                     .arg(m_empresa)
                     .arg(entrada)
                     .arg(produto)
                     .arg(numero(litros), numero(unitario), numero(total))
                     .arg(cfopDaCompra)
                     .arg(lancamento));
    QStringList descargas;
    for (const Tanque& t : m_tanques) {
        if (t.produto != produto)
            continue;
        // The same function as in the sum above, so the unloadings add up to the litres of the
        // invoice and of the ledger.
        const double volume = descarregado(t);
        descargas << QStringLiteral("(%1, %2, %3, %4, %5)")
                         .arg(m_empresa)
                         .arg(entrada)
                         .arg(t.numero)
                         .arg(produto)
                         .arg(numero(volume));
    }
    // A fuel with no tank, possible when there are fewer systems than fuels, leaves the list empty
    // and no statement is sent.
    inserir(QStringLiteral("Descarga (Cd_PessoaUsuaria, No_Entrada, No_Tanque, Cd_ProdutoDescarga, Qt_UnidadeDescarga)"),
            descargas);
    // The document is the invoice number, 1000 + entrada, as in NotaEntrada.
    executar(QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, No_Tipo, "
                            "Nm_Doc, Qt_Unidade, Vl_Unitario) VALUES (%1, %2, %3, %4, 10, '%5', %6, %7)")
                 .arg(m_empresa)
                 .arg(lancamento)
                 .arg(produto)
                 .arg(DialetoSql::date(entrega))
                 .arg(1000 + entrada)
                 .arg(numero(litros), numero(unitario)));
}

// One gain (11) or loss (21) of each fuel a day, alternating.
void PostoDeBancada::escreverPerdasESobras(const QDate& dia)
{
    // The type alone tells gain from loss; the quantity is always positive. On the 5th, fuel 1 (5
    // + 1, even) loses 2.5 and fuel 2 (5 + 2, odd) gains 3.5. From a 31st to the 1st the parity
    // stays odd, so the same type comes twice running.
    QStringList linhas;
    for (const Combustivel& c : m_combustiveis)
        linhas << QStringLiteral("(%1, %2, %3, %4, %5, 'INVENTARIO', %6, 0)")
                      .arg(m_empresa)
                      .arg(proximoLancamentoCardex())
                      .arg(c.produto)
                      .arg(DialetoSql::date(Data::civil(dia)))
                      .arg((dia.day() + c.produto) % 2 ? 11 : 21)
                      .arg(numero(1.5 + c.produto));
    inserir(QStringLiteral("Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, No_Tipo, Nm_Doc, "
                           "Qt_Unidade, Vl_Unitario)"),
            linhas);
}

// ANALYZE without a table name covers the whole current database. On another engine this does
// nothing.
void PostoDeBancada::atualizarEstatisticas(db::Connection& conexao)
{
    if (conexao.motor() == db::Motor::PostgreSQL)
        conexao.Execute(QStringLiteral("ANALYZE"));
}
